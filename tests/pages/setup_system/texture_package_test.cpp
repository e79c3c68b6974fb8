// The Texture Package page through the page engine and the scripted server's file service over the
// device root: the directory pull-down, the bitmap listing and its errors, the pattern slots and
// their layout, Make Package with its files and failures, and a package read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/listeners.h"
#include "pages/setup_system/texture_package.h"
#include "tests/pages/setup_system/install_harness.h"
#include "tests/support/file_service.h"
#include "tests/support/log_echo.h"
#include "tests/support/setup_lock.h"

namespace {

// Drives the Texture Package page from its controls: a test writes bitmap headers and package
// files under a stick folder, opens the page, picks the folder, and assigns images to pattern
// slots. Knob 1 carries the pattern number, knob 2 the image's row, and keys 51, 52 and 54 select,
// delete and make the package. Listing and package work run as jobs, so the helpers drain the jobs
// before a test reads the lists, the global TexturePackage state, the screen pixels or the files
// written. Results are checked in four places: list cells, capacity count, sent requests and
// device files.
const std::string kUsb = "/mnt/usb/usb1/";
const std::string kTex = kUsb + "TEX/";
constexpr int32_t kPaneYes = 1;

// The 54 bytes of a BMP's file and information headers.
std::string BmpHeader(uint32_t width, uint32_t height, int bits = 24) {
  std::string h(54, '\0');
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) h[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  h[0] = 'B';
  h[1] = 'M';
  put32(2, 54);
  put32(10, 54);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  h[26] = 1;
  h[28] = static_cast<char>(bits);
  return h;
}

// Fixture that points the global import path at the stick for one test. TexturePackage is global
// as well, so values left by one test would otherwise reach the next.
class TexturePackageTest : public InstallPageTest {
 protected:
  void SetUp() override {
    InstallPageTest::SetUp();
    // The path is saved before it is overwritten, since TearDown has no other copy to restore
    // from.
    SafeStrCopy(saved_import_, GL_ImportDataPath, sizeof saved_import_);
    SafeStrCopy(GL_ImportDataPath, "/mnt/usb/usb1", sizeof GL_ImportDataPath);
    // A busy mark or a chosen slot left over from an earlier test is cleared here, so each test
    // begins with slot 0, pattern 101.
    TexturePackage.listing_busy = 0;
    TexturePackage.current_slot = 0;
    // An otherwise unused file, so that the stick's folder exists even when a test adds nothing to
    // it.
    DeviceFile(kUsb + "keep", "");
  }
  void TearDown() override {
    SafeStrCopy(GL_ImportDataPath, saved_import_, sizeof GL_ImportDataPath);
    InstallPageTest::TearDown();
  }
  // The page queues its directory listing as a job; running the jobs and then one tick lets the
  // result arrive and be drawn before anything is checked.
  void Enter() {
    Show(TEXTURE_PACKAGE_PAGE);
    ASSERT_TRUE(RunJobs());
    Tick();
  }
  // The Dir pull-down's entry of a directory name.
  void ChooseDir(const std::string& name) {
    // Pull-down entries are numbered from 1, so directory index 0 is sent as id 1, and -1 stays
    // free to mean that the name was not offered. The choice is posted as the pane's quit message,
    // then the popup is closed, and only then do the jobs that list the folder run. A failed
    // ASSERT leaves this helper but not the calling test.
    TouchButton(1);
    Settle();
    const PaneRecord* pane = TopPane();
    ASSERT_NE(pane, nullptr);
    int32_t id = -1;
    for (int32_t i = 0; i < TexturePackage.dir_count; ++i)
      if (name == TexturePackage.dirs[i]) id = i + 1;
    ASSERT_GT(id, 0) << name;
    DispatchMessage(LMSG_PANEQUIT, GetTopPopup(), id, 0, 0);
    ClosePopup(GetTopPopup());
    ASSERT_TRUE(RunJobs());
    Tick();
  }
  void Bitmap(const std::string& name, uint32_t w, uint32_t h, int bits = 24) {
    DeviceFile(kTex + name, BmpHeader(w, h, bits));
  }
  // The usual folder: four good bitmaps and two that are refused.
  void UsualFolder() {
    Bitmap("BIG.bmp", 1024, 1024);
    Bitmap("X.bmp", 100, 100);
    Bitmap("W.bmp", 300, 200);
    Bitmap("abc.BMP", 100, 100);
    Bitmap("E8.bmp", 100, 100, 8);
    Bitmap("abcdefghi.bmp", 100, 100);
  }
  // A missing text becomes an empty string, because constructing std::string from a null pointer
  // is undefined.
  std::string TopText() {
    const char* t = Popup_Text(GetTopPopup());
    return t ? t : "";
  }
  std::string TopTitle() {
    const PaneRecord* p = TopPane();
    return p && p->title ? p->title : "";
  }
  void CloseAll() {
    while (GetTopPopup() != 0) ClosePopup(GetTopPopup());
  }
  // Joins the name and the size in units with a space, so one row reads like "W.bmp 8" and a whole
  // list can be compared at once.
  std::vector<std::string> ListNames(int32_t list) {
    std::vector<std::string> out;
    for (int32_t r = 0; r < List_GetRowCount(list); ++r) out.push_back(CellOf(list, 1, r) + " " + CellOf(list, 2, r));
    return out;
  }
  // Returns the zero-based row, or -1 when the file is not listed. SelectInto adds 1, so a missing
  // file puts 0 on knob 2.
  int32_t FileRow(const std::string& name) {
    for (int32_t i = 0; i < TexturePackage.files; ++i)
      if (name == TexturePackage.file[i].name) return i;
    return -1;
  }
  // The file of list 2 into the slot of pattern number n.
  void SelectInto(const std::string& file, int32_t n) {
    // Both knobs must be set before the key is touched, because Select acts on the slot and file
    // that are current at that moment. Knob 1 takes the pattern number itself (101 for slot 0),
    // knob 2 the row counted from 1.
    Knob(1, n);
    Knob(2, FileRow(file) + 1);
    TouchButton(51);
    Settle();
  }
  // For packages expected to pass the page's check: the confirmation is asserted first, since a
  // failed check shows an error under the same title. Tests of a failing check touch key 54
  // themselves. The conversion and the file writing happen in the jobs run after Yes.
  void MakePackage() {
    TouchButton(54);
    ASSERT_EQ(TopTitle(), "Make Package");
    ASSERT_EQ(TopText(), "Are you sure?");
    TouchPaneKey(kPaneYes);
    ASSERT_TRUE(RunJobs());
  }
  static void Knob(int32_t id, int32_t value) { DispatchMessage(LMSG_KNOBVAR, id, value, 1, 0); }
  static bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
  // Must remain an array, not a pointer: SetUp passes its sizeof as the copy limit.
  char saved_import_[IMPORT_PATH_SIZE];
};

TEST_F(TexturePackageTest, AnEmptyStickGivesEmptyListsAndTheWholeCapacity) {
  Enter();
  EXPECT_EQ(LabelOf(1), "/");
  // No folder to offer: the Dir key opens no pull-down.
  EXPECT_EQ(TexturePackage.dir_count, 0);
  TouchButton(1);
  Settle();
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_EQ(List_GetRowCount(2), 0);
  EXPECT_EQ(CellOf(1, 1, 0), "");
  // Row 63 is the last of 64 slots, and its number is 101 + 63 = 164.
  EXPECT_EQ(CellOf(1, 0, 63), "164");
  EXPECT_TRUE(ShowsText(104, 104, "The rest of the capacity :", 3, 0xB4FFC8));
  EXPECT_TRUE(ShowsText(262, 104, "64", 3, 0xFFFFFF));
  // The memory drawing starts at (108, 334) with cells 22 pixels apart: the corner and x = 130 lie
  // on white lines, while (120, 345) falls inside the first, empty cell.
  EXPECT_EQ(Probe(108, 334), 0xFFFFFFu);
  EXPECT_EQ(Probe(120, 345), 0x000000u);
  EXPECT_EQ(Probe(108 + 22, 400), 0xFFFFFFu);

  CreatePage(0x73160000);
  // The lock is taken before the page is shown again, and the keys are read after that. Select,
  // Delete and Make Package go grey, while the Dir key stays usable for browsing.
  ScopedSetupLock lock(TEXTURE_PACKAGE_PAGE);
  Show(TEXTURE_PACKAGE_PAGE);
  EXPECT_TRUE(Greyed(51) && Greyed(52) && Greyed(54));
  EXPECT_FALSE(Greyed(1));
}

TEST_F(TexturePackageTest, TheListingShowsGoodBitmapsInByteOrderAndTheFirstErrorOnly) {
  UsualFolder();
  DeviceFile(kTex + "sub/deep.bmp", BmpHeader(100, 100));
  DeviceFile(kUsb + "OTHER/keep", "");
  // Adds entries for the parent, the folder itself and the import path to the listing, so the page
  // has to sort out more than plain subfolders.
  server_.WithFileService([](FileService& f) {
    f.AddListingEntry("Access@ListDir", "/mnt/usb/usb1/../,Thu Jan 02 12:34:56 2014");
    f.AddListingEntry("Access@ListDir", "/mnt/usb/usb1/./,Thu Jan 02 12:34:56 2014");
    f.AddListingEntry("Access@ListDir", "/mnt/usb/usb1/,Thu Jan 02 12:34:56 2014");
  });
  Enter();
  // The folders the library reports, the import path itself as "/", the listing's own "." and ".."
  // left out.
  std::vector<std::string> dirs(TexturePackage.dirs, TexturePackage.dirs + TexturePackage.dir_count);
  // Sorted because this test does not depend on the order in which the folders are reported.
  std::sort(dirs.begin(), dirs.end());
  EXPECT_EQ(dirs, (std::vector<std::string>{"/", "OTHER", "TEX"}));
  ChooseDir("TEX");
  EXPECT_EQ(LabelOf(1), "TEX");
  // Byte order puts capitals before small letters, so abc.BMP comes after X.bmp. The number is the
  // units an image takes: 1024 by 1024 fills all 64, 100 by 100 takes 1, and 300 by 200 takes 8,
  // which agrees with sides rounded up to 512 and 256, or 4 by 2 cells.
  EXPECT_EQ(ListNames(2), (std::vector<std::string>{"BIG.bmp 64", "W.bmp 8", "X.bmp 1", "abc.BMP 1"}));
  EXPECT_EQ(CellOf(2, 0, 3), "4");
  EXPECT_EQ(TopTitle(), "Loading Texture Pattern");
  const std::string text = TopText();
  // Two files are refused, one for its name and one for its 8-bit depth. Either may be met first,
  // so both texts are accepted, but closing the pane must not uncover a second one.
  const bool name = text == "Target File: abcdefghi.bmp\nFailed to load target bmp file. / Illegal Name.\n"
                            "This operation is canceled.\n";
  const bool size = text == "Target File: E8.bmp\nFailed to load target bmp file. / Illegal Size.\n"
                            "This operation is canceled.\n";
  EXPECT_TRUE(name || size) << text;
  ClosePopup(GetTopPopup());
  EXPECT_EQ(GetTopPopup(), 0);
}

TEST_F(TexturePackageTest, SelectLaysOutThePatternsAndRefusesWhatDoesNotFit) {
  UsualFolder();
  Enter();
  ChooseDir("TEX");
  CloseAll();
  SelectInto("BIG.bmp", 101);
  EXPECT_EQ(CellOf(1, 1, 0), "BIG.bmp");
  EXPECT_EQ(TexturePackage.remaining, 0);
  EXPECT_TRUE(ShowsTextOver(262, 104, "0", 3, 0xFFFFFF, 0x000000));
  // With a 64-unit pattern in place, a point far from the first cell also shows the current
  // colour.
  EXPECT_EQ(Probe(200, 400), 0xE48B1Bu);  // the current slot's pattern

  // One unit is asked for while none remain. The refusal must leave slot 102 empty and the count
  // at 0.
  SelectInto("X.bmp", 102);
  EXPECT_EQ(TopTitle(), "Texture Pattern");
  EXPECT_EQ(TopText(), "This oparation is cancelled, because capacity is full.\nPlease clear texture pattern.\n");
  CloseAll();
  EXPECT_EQ(CellOf(1, 1, 1), "");
  EXPECT_EQ(TexturePackage.remaining, 0);

  // The image of the current slot: nothing; of another slot: it moves.
  SelectInto("BIG.bmp", 101);
  EXPECT_EQ(GetTopPopup(), 0);
  SelectInto("BIG.bmp", 103);
  EXPECT_EQ(CellOf(1, 1, 0), "");
  EXPECT_EQ(CellOf(1, 1, 2), "BIG.bmp");
  // Delete as the button posts it, without the touch's tick.
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Texture@Delete"), reinterpret_cast<intptr_t>("*"),
                  0, 0);
  EXPECT_EQ(CellOf(1, 1, 2), "");
  // The count changes as soon as Delete is handled, but the label is redrawn only by the next
  // tick; hence the same text is looked for before and after Tick.
  EXPECT_EQ(TexturePackage.remaining, 64);
  EXPECT_FALSE(ShowsText(262, 104, "64", 3, 0xFFFFFF));
  Tick();
  EXPECT_TRUE(ShowsText(262, 104, "64", 3, 0xFFFFFF));
  SelectInto("W.bmp", 101);
  SelectInto("X.bmp", 102);
  // W takes 8 units and X takes 1, which leaves 55.
  EXPECT_EQ(TexturePackage.remaining, 64 - 8 - 1);
  EXPECT_EQ(CellOf(1, 2, 0), "8");
}

// Touched rows choose the slot (shown orange in the memory at the next tick, its number on knob 1)
// and the file that Select puts there.
TEST_F(TexturePackageTest, TouchedRowsChooseTheSlotAndTheFileOfSelect) {
  Bitmap("X.bmp", 100, 100);
  Bitmap("W.bmp", 300, 200);
  Enter();
  ChooseDir("TEX");
  CloseAll();
  SelectInto("X.bmp", 101);
  SelectInto("W.bmp", 102);
  Tick();
  // Gives the colour inside the first cell of a slot's pattern. The 5 extra pixels keep the probe
  // off the cell's border: cell (1, 0) is read at (135, 339).
  const auto inside = [](const TexturePatternSlot& s) {
    return Probe(108 + 22 * static_cast<int32_t>(s.cell_x) + 5, 334 + 22 * static_cast<int32_t>(s.cell_y) + 5);
  };
  EXPECT_EQ(inside(TexturePackage.slot[0]), 0x4D4D4Du);
  EXPECT_EQ(inside(TexturePackage.slot[1]), 0xE48B1Bu);

  // An empty slot: neither pattern is current.
  TouchListRow(150, 126, 2);
  EXPECT_EQ(TexturePackage.current_slot, 2);
  EXPECT_EQ(KnobWithId(1)->value, 103);
  Tick();
  EXPECT_EQ(inside(TexturePackage.slot[1]), 0x4D4D4Du);

  TouchListRow(150, 126, 0);
  EXPECT_EQ(TexturePackage.current_slot, 0);
  EXPECT_EQ(KnobWithId(1)->value, 101);
  Tick();
  EXPECT_EQ(inside(TexturePackage.slot[0]), 0xE48B1Bu);
  EXPECT_EQ(inside(TexturePackage.slot[1]), 0x4D4D4Du);

  // Slot 0 is still current here, so Select replaces X with W there. W was in slot 1, and since an
  // image sits in one slot at a time, that slot is emptied.
  TouchListRow(480, 126, FileRow("W.bmp"));
  EXPECT_EQ(KnobWithId(2)->value, FileRow("W.bmp") + 1);
  TouchButton(51);
  Settle();
  EXPECT_EQ(CellOf(1, 1, 0), "W.bmp");
  EXPECT_EQ(CellOf(1, 1, 1), "");
}

TEST_F(TexturePackageTest, MakePackageWritesTheListAndTheInstallFileAndReadsThemBack) {
  // The title line of INSTALL.CFG carries the current date, so the clock is fixed to make the
  // file's text predictable.
  clock_.SetCalendarUtc(2014, 3, 7, 10, 0, 0);
  Bitmap("X.bmp", 100, 100);
  DeviceFile(kUsb + "OTHER/keep", "");
  Enter();
  ChooseDir("TEX");
  SelectInto("X.bmp", 101);
  // Discards the requests recorded so far, so the count below covers only what Make Package sends.
  Sent();
  MakePackage();
  const std::vector<std::string> texture = Containing(Sent(), "put File@Frame Memory@Texture#L");
  ASSERT_EQ(texture.size(), 1u);
  EXPECT_NE(texture[0].find(",MYHOST:/mnt/usb/usb1/TEX/X.bmp,MYHOST:/mnt/usb/usb1/TEX/X.zsp"), std::string::npos);
  EXPECT_TRUE(FileExists(root_.At(kTex + "X.zsp")));
  // For a 100 by 100 image the size column holds 7, since 2 to the 7th is 128, the first power of
  // two that holds 100. The stored side is 130, two pixels more than that.
  EXPECT_EQ(ReadFile(root_.At(kTex + "bmap_usr.lst")),
            "# Bitmap User List\n"
            "# bmp_pat_num  ,file name    , sizex_bit , sizey_bit , sizex , sizey , basex , basey\n"
            "  101          ,X.zsp        , 7         , 7         , 130   , 130   , 0     , 0   \n");
  const std::string title = build::FourMe ? "TITLE   User Texture Package [TEX] (Mar.7.2014)\nVERSION   ---\nTARGET    RKH\n"
                                          : "TITLE\tUser Texture Package [TEX] (Mar.7.2014)\nVERSION\t---\nTARGET\tRKH\n";
  EXPECT_EQ(ReadFile(root_.At(kTex + "INSTALL.CFG")),
            "#\n# Install Package for RKH User Texture\n#\n\n" + title +
                "\n# SpotLight Phape Patterns\n\n"
                "PUT  bmap_usr.lst  /proc/CONFIG/ALT20/bmap_usr.lst\n"
                "PUT  X.zsp         /proc/CONFIG/ALT20/X.zsp\n");

  // Another directory, then TEX again: the package is read back.
  ChooseDir("OTHER");
  EXPECT_EQ(CellOf(1, 1, 0), "");
  ChooseDir("TEX");
  // The list file names X.zsp, yet the slot shows X.bmp again: reading back turns the converted
  // name into the image's name. The one unit it takes leaves 63.
  EXPECT_EQ(CellOf(1, 1, 0), "X.bmp");
  EXPECT_EQ(TexturePackage.slot[0].cell_x, 0u);
  EXPECT_EQ(TexturePackage.remaining, 63);

  // With no used slot nothing is asked.
  TouchButton(52);
  TouchButton(54);
  EXPECT_EQ(GetTopPopup(), 0);
}

// A pattern's place in the texture memory goes to the list file as its cell times 130 pixels.
TEST_F(TexturePackageTest, TheListFilePlacesEachPatternAtItsCellTimes130) {
  Bitmap("X.bmp", 100, 100);
  Bitmap("Y.bmp", 100, 100);
  DeviceFile(kUsb + "OTHER/keep", "");
  Enter();
  ChooseDir("TEX");
  SelectInto("X.bmp", 101);
  SelectInto("Y.bmp", 102);
  MakePackage();
  const std::string list = ReadFile(root_.At(kTex + "bmap_usr.lst"));
  // The second one-unit pattern is laid below the first, at cell (0, 1), so its base is x 0 and y
  // 1 * 130 = 130. Reading back divides again and must return cell_y 1.
  EXPECT_NE(list.find("  102          ,Y.zsp        , 7         , 7         , 130   , 130   , 0     , 130 \n"),
            std::string::npos)
      << list;
  ChooseDir("OTHER");
  ChooseDir("TEX");
  EXPECT_EQ(TexturePackage.slot[1].cell_y, 1u) << "read back from the list file";
}

TEST_F(TexturePackageTest, AFailedConversionRemovesOnlyThisPackagesFiles) {
  Bitmap("X.bmp", 100, 100);
  Enter();
  ChooseDir("TEX");
  SelectInto("X.bmp", 101);
  // These files are written after the folder was chosen, so they are not read in as a package.
  // OLD.zsp belongs to no slot and must survive the clean-up; the list and install files are
  // removed even though they were there before, and the source bitmap stays.
  DeviceFile(kTex + "OLD.zsp", "old");
  DeviceFile(kTex + "bmap_usr.lst", "# old\n");
  DeviceFile(kTex + "INSTALL.CFG", "# old\n");
  // Makes just the next Texture request fail; its answer text must reach the pane unchanged.
  server_.WithFileService([](FileService& f) { f.FailNext("Texture", 1, "NG(Disk full.)"); });
  MakePackage();
  EXPECT_EQ(TopTitle(), "Making Vector File");
  EXPECT_EQ(TopText(), "Target File: MYHOST:/mnt/usb/usb1/TEX/X.bmp\nX.bmp: NG(Disk full.)\nThis operation is canceled.\n");
  EXPECT_TRUE(FileExists(root_.At(kTex + "OLD.zsp")));
  EXPECT_FALSE(FileExists(root_.At(kTex + "bmap_usr.lst")));
  EXPECT_FALSE(FileExists(root_.At(kTex + "INSTALL.CFG")));
  EXPECT_TRUE(FileExists(root_.At(kTex + "X.bmp")));
}

TEST_F(TexturePackageTest, APackageWhosePathsWouldBeCutIsNotMade) {
  // The folder's own path fits its 127 characters; with "MYHOST:" and a name a file's does not.
  const std::string import = kUsb + std::string(98, 'p') + "/";
  SafeStrCopy(GL_ImportDataPath, import.c_str(), sizeof GL_ImportDataPath);
  DeviceFile(import + "TEX/X.bmp", BmpHeader(100, 100));
  Enter();
  ChooseDir("TEX");
  ASSERT_EQ(TexturePackage.dir_path, import + "TEX/");
  SelectInto("X.bmp", 101);
  Sent();
  const std::string log = LogEcho([&] { MakePackage(); });
  EXPECT_TRUE(Containing(Sent(), "File@Frame Memory@Texture").empty());
  EXPECT_EQ(Occurrences(log, "Texture Package file: [MYHOST:" + import + "TEX/"), 1) << log;
  EXPECT_FALSE(FileExists(root_.At(import + "TEX/bmap_usr.lst")));
  EXPECT_FALSE(FileExists(root_.At(import + "TEX/INSTALL.CFG")));
  EXPECT_EQ(GetTopPopup(), 0);
}

TEST_F(TexturePackageTest, AnImportPathTooLongForItsRequestsIsNeverListedCutShort) {
  // Here the import path alone has 14 + 140 + 1 = 155 characters. The page keeps it whole in
  // dir_path but sends no request with it, because a shortened path could name a different folder.
  const std::string import = kUsb + std::string(140, 'q') + "/";
  SafeStrCopy(GL_ImportDataPath, import.c_str(), sizeof GL_ImportDataPath);
  DeviceFile(import + "TEX/X.bmp", BmpHeader(100, 100));
  const std::string log = LogEcho([&] { Enter(); });
  EXPECT_EQ(TexturePackage.dir_path, import);
  for (const std::string& line : Sent()) EXPECT_EQ(line.find(kUsb + "qqqq"), std::string::npos) << line;
  EXPECT_GE(Occurrences(log, "Texture Package folder: [MYHOST:" + kUsb + "qqqq"), 1) << log;
  EXPECT_EQ(TexturePackage.dir_count, 0);  // no folder listed
}

TEST_F(TexturePackageTest, APatternWhoseImageIsGoneBecomesCurrentAndIsReported) {
  Bitmap("X.bmp", 100, 100);
  DeviceFile(kTex + "INSTALL.CFG", "#\n");
  // Pattern 103 goes to slot 103 - 101 = 2. The list file is believed when it is read, so GONE.bmp
  // appears in the slot although no such image exists; only the check at Make Package finds that
  // out.
  DeviceFile(kTex + "bmap_usr.lst",
             "# Bitmap User List\n"
             "  101          ,X.zsp        , 7         , 7         , 130   , 130   , 0     , 0   \n"
             "  103          ,GONE.zsp     , 7         , 7         , 130   , 130   , 130   , 0   \n");
  Enter();
  ChooseDir("TEX");
  EXPECT_EQ(CellOf(1, 1, 2), "GONE.bmp");
  Sent();
  TouchButton(54);
  EXPECT_EQ(TopTitle(), "Make Package");
  EXPECT_EQ(TopText(), "Texture file: GONE.bmp\nNot Found.\nThis texture file does not exist on the removable disk.\n");
  // The slot at fault becomes current and its row is selected, so the user can delete it or choose
  // another image at once. No conversion is sent, not even for X.bmp, which does exist.
  EXPECT_EQ(TexturePackage.current_slot, 2);
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  EXPECT_TRUE(Containing(Sent(), "Frame Memory@Texture").empty());
}

// A package read back whose images have grown no longer fits: the check reports it and the rest
// of the capacity counts the units over; deleting a pattern lays the memory out again and the
// count stays exact, so the package can then be made.
TEST_F(TexturePackageTest, AnOverfullCheckKeepsTheExactRestAndADeleteMakesItFit) {
  Bitmap("X.bmp", 1024, 1024);
  Bitmap("Y.bmp", 100, 100);
  DeviceFile(kTex + "INSTALL.CFG", "#\n");
  DeviceFile(kTex + "bmap_usr.lst",
             "  101          ,X.zsp        , 7         , 7         , 130   , 130   , 0     , 0   \n"
             "  102          ,Y.zsp        , 7         , 7         , 130   , 130   , 130   , 0   \n");
  Enter();
  ChooseDir("TEX");
  // The list file claims one cell for each pattern, so 64 - 2 = 62 remain until the check reads
  // the real image sizes.
  ASSERT_EQ(TexturePackage.remaining, 62);
  TouchButton(54);
  EXPECT_EQ(TopTitle(), "Make Package");
  EXPECT_EQ(TopText(), "This oparation is cancelled, because capacity is full.\nPlease clear texture pattern.\n");
  CloseAll();
  // X really takes 64 units and Y takes 1: 64 - 65 = -1. The count has to be signed and must not
  // stop at 0, or deleting Y would give 1 instead of the true 0.
  EXPECT_EQ(TexturePackage.remaining, -1);
  Settle();
  EXPECT_TRUE(ShowsTextOver(262, 104, "-1", 3, 0xFFFFFF, 0x000000));

  // Delete works on the current slot, so 102 is made current first.
  Knob(1, 102);
  TouchButton(52);  // Delete Y
  Settle();
  EXPECT_EQ(TexturePackage.remaining, 0);
  EXPECT_FALSE(TexturePackage.package_overflow);
  EXPECT_FALSE(TexturePackage.package_check);
  EXPECT_EQ(TexturePackage.slot[0].cell_x, 0u);
  TouchButton(54);
  EXPECT_EQ(TopText(), "Are you sure?");
}

TEST_F(TexturePackageTest, BadPackageLinesAreSkipped) {
  Bitmap("X.bmp", 100, 100);
  DeviceFile(kTex + "INSTALL.CFG", "#\n");
  std::string list = "# Bitmap User List\n";
  // Pattern numbers run from 101 to 164. 300 and 100 lie on either side of that range, so neither
  // line may fill a slot or use capacity.
  list += "  300          ,A.zsp        , 7         , 7         , 130   , 130   , 0     , 0   \n";
  list += "  100          ,B.zsp        , 7         , 7         , 130   , 130   , 0     , 0   \n";
  // 910 / 130 is cell 7, and a side of 258 covers 2 cells: 7 + 2 = 9 passes the 8 cells of the
  // memory's width.
  list += "  102          ,C.zsp        , 8         , 7         , 258   , 130   , 910   , 0   \n";
  list += "  104          ,D.zsp        , 11        , 7         , 130   , 130   , 0     , 0   \n";
  // An overlong name does not reject the line: its first 15 characters are kept and the pattern
  // still counts one unit.
  list += "  105          ,ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.zsp, 7 , 7 , 130 , 130 , 0 , 0\n";
  // Patterns 110 to 118 each claim the whole memory from cell (0, 0). Every line is valid by
  // itself, so overlapping patterns are read in and only the capacity shows the excess.
  for (int i = 0; i < 9; ++i)
    list += "  1" + std::to_string(10 + i) + "          ,F" + std::to_string(i) +
            ".zsp       , 10        , 10        , 1026  , 1026  , 0     , 0   \n";
  DeviceFile(kTex + "bmap_usr.lst", list);
  Enter();
  ChooseDir("TEX");
  EXPECT_EQ(CellOf(1, 1, 1), "");  // 102 passes the memory's right edge
  EXPECT_EQ(CellOf(1, 1, 3), "");  // 104 has no size
  EXPECT_EQ(std::string(TexturePackage.slot[4].name), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(CellOf(1, 1, 9), "F0.bmp");
  // Nine patterns of 64 units and the one of pattern 105 give 64 - 576 - 1 = -513; the skipped
  // lines count nothing.
  EXPECT_EQ(TexturePackage.remaining, 64 - 9 * 64 - 1);  // over by what the lines read take
  // No slot may reach past the eighth column after reading, whatever the list file claims.
  for (const TexturePatternSlot& s : TexturePackage.slot) EXPECT_LE(s.cell_x + s.width, 8u);
}

}  // namespace
