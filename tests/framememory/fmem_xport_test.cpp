// The XPort page on its test record 0x71620000: exported image names and destinations, the busy
// mark until the completion, the work folder removed before an import, the register names of
// imported images with their conflicts and limits, and the move into the register folder shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "components/list.h"
#include "core/build_config.h"
#include "tests/framememory/fmem_pages_harness.h"

namespace {

using fmem_test::FmemPagesTest;
using fmem_test::kXPort;

class FmemXPortPage : public FmemPagesTest {
 protected:
  void SetUp() override {
    FmemPagesTest::SetUp();
    // The state the tests start from: the card as the store, type 0, which gives TIF files, and
    // "/(root)", which stands for the top of the card and adds nothing to a path.
    SafeStrCopy(GL_ImportDataPath, kCard, IMPORT_PATH_SIZE);
    FmemXPort.device = FMEM_DEVICE_MEMORY_CARD;
    FmemXPort.type = 0;
    SafeStrCopy(FmemXPort.directory, "/(root)", sizeof FmemXPort.directory);
    // The mount point is made here because a test that puts no image on the card would otherwise
    // have no folder there to list.
    std::filesystem::create_directories(root_.At("/mnt/usb/usb1"));
  }
  // The builds differ in the trailing slash of the card's path, as they do in the leading slash of
  // a directory.
  static constexpr const char* kCard = build::FourMe ? "/mnt/usb/usb1/" : "/mnt/usb/usb1";
  // Follows the linked list from its head, so the result also shows the order in which the page
  // keeps the images.
  static std::vector<std::string> Images() {
    std::vector<std::string> out;
    for (const FmemImageNode* n = FmemXPort.images; n; n = n->next) out.push_back(n->name);
    return out;
  }
  // The image files put on the card, the page shown with them listed, all of them selected.
  void WithImages(const std::vector<std::string>& files) {
    for (const std::string& f : files) Put("/mnt/usb/usb1/" + f);
    ASSERT_NO_FATAL_FAILURE(Open(kXPort));
    // The row count must match before the selection is made, so a test that uses this helper may
    // pass only names that the page accepts.
    ASSERT_EQ(FmemXPort.image_rows, static_cast<int32_t>(files.size()));
    List_SelectRange(2, 0, FmemXPort.image_rows, 0);
  }
  std::string Message() {
    const std::string text = TopText();
    ClosePopup(GetTopPopup());
    return text;
  }
};

TEST_F(FmemXPortPage, AStillGoesOutAsTheMainAndSecondChannelFilesOfTheType) {
  // Register 1 becomes MLOGO and register 2 SLOGO, which the pane shows as one row.
  Stills({"LOGO"}, true);
  ASSERT_NO_FATAL_FAILURE(Open(kXPort));
  EXPECT_EQ(FilePaneState[0].device, FMEM_DEVICE_REGISTER);
  EXPECT_EQ(BT_GetInhibit(7), 1) << "Export greyed while the switcher has four DME channels";
  ASSERT_EQ(FmemPanes[0].row_count, 1);
  ASSERT_EQ(List_IsRowSelected(1, 0), 1);
  const std::string dir = build::FourMe ? "DIR" : "/DIR";
  SafeStrCopy(FmemXPort.directory, dir.c_str(), sizeof FmemXPort.directory);
  ASSERT_EQ(XPort_Export(), 0);
  // One row gives two requests: the main channel takes the plain name and the second channel the
  // same name with .SUB behind the type's ending.
  EXPECT_EQ(Destinations(), (std::vector<std::string>{"MYHOST:/mnt/usb/usb1/DIR/LOGO.TIF",
                                                      "MYHOST:/mnt/usb/usb1/DIR/LOGO.TIF.SUB"}));
  EXPECT_EQ(File_IsBusy(kXPort), 1);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(File_IsBusy(kXPort), 0) << "the completion clears the busy marks";

  // With "/(root)" the files land directly below the mount point and the marker text does not
  // enter the path.
  SafeStrCopy(FmemXPort.directory, "/(root)", sizeof FmemXPort.directory);
  ASSERT_EQ(XPort_Export(), 0);
  EXPECT_EQ(Destinations(),
            (std::vector<std::string>{"MYHOST:/mnt/usb/usb1/LOGO.TIF", "MYHOST:/mnt/usb/usb1/LOGO.TIF.SUB"}));
  ASSERT_TRUE(RunUntilIdle());
}

TEST_F(FmemXPortPage, BlanksAndDotsBecomeUnderscoresAndAClipGivesAFilePerFrameAndChannel) {
  // The leading M is dropped before the name is cleaned, so "MA B.C" becomes A_B_C; the dot of
  // .TIF is added afterwards and stays.
  Register(1, "MA B.C");
  ASSERT_NO_FATAL_FAILURE(Open(kXPort));
  ASSERT_EQ(XPort_Export(), 0);
  EXPECT_EQ(Destinations(), std::vector<std::string>{"MYHOST:/mnt/usb/usb1/A_B_C.TIF"});
  ASSERT_TRUE(RunUntilIdle());

  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(50);
  int32_t n = 1;
  // Three frames with a main and a sub each fill registers 1 to 6. They show as a single clip row,
  // which then exports as six files.
  for (const char* f : {"MCL0000", "SCL0000", "MCL0001", "SCL0001", "MCL0002", "SCL0002"}) Register(n++, f);
  ASSERT_EQ(FmemXPort_SelectKind(1), 0);
  ASSERT_EQ(FmemXPort_SelectKind(1), -1) << "already Clip";
  ASSERT_EQ(FmemXPort_SelectKind(2), -1) << "no extended capacity";
  ASSERT_EQ(FmemPanes[0].row_count, 1);
  SafeStrCopy(FmemXPort.directory, "/(root)", sizeof FmemXPort.directory);
  // Type 3 gives PNG where type 0 gave TIF. The frame number is part of the register name and so
  // keeps the files of one clip apart.
  FmemXPort.type = 3;
  ASSERT_EQ(XPort_Export(), 0);
  EXPECT_EQ(Destinations(), (std::vector<std::string>{
                                "MYHOST:/mnt/usb/usb1/CL0000.PNG", "MYHOST:/mnt/usb/usb1/CL0000.PNG.SUB",
                                "MYHOST:/mnt/usb/usb1/CL0001.PNG", "MYHOST:/mnt/usb/usb1/CL0001.PNG.SUB",
                                "MYHOST:/mnt/usb/usb1/CL0002.PNG", "MYHOST:/mnt/usb/usb1/CL0002.PNG.SUB"}));
  ASSERT_TRUE(RunUntilIdle());

  ActiveSwrCount = 0;
  // Going by way of page A makes the next Open a fresh entry to the XPort page, where the button's
  // state is worked out again for no switcher.
  ASSERT_NO_FATAL_FAILURE(Open(fmem_test::kPageA));
  ASSERT_NO_FATAL_FAILURE(Open(kXPort));
  EXPECT_EQ(BT_GetInhibit(7), 0) << "no switcher: no four DME channels";
}

TEST_F(FmemXPortPage, ImportEmptiesTheWorkFolderAndMovesTheNewRegistersIntoTheFolderShown) {
  // A leftover in the work folder, there to show that the confirmation removes the whole folder
  // before the question is even answered.
  Put("/mnt/data/XPORT/L9_1.SFM");
  FMCtrl_FolderNameSenseMsg("1,NEWS");
  ASSERT_NO_FATAL_FAILURE(WithImages({"LOGO.TIF", "LOGO.TIF.SUB"}));
  EXPECT_EQ(Images(), (std::vector<std::string>{"LOGO.TIF", "LOGO.TIF.SUB"}));
  // Names from the card that would make odd paths or File@ fields are not listed.
  for (const char* bad : {"MYHOST:/mnt/usb/usb1/..", "MYHOST:/mnt/usb/usb1/A\x01.TIF", "NOSLASH"})
    EXPECT_EQ(FmemXPort_OnFoundImage(bad, ""), -1) << bad;
  // The refused names left the count as it was, so the import below still works on two images.
  EXPECT_EQ(FmemXPort.image_rows, 2);
  // The code counts from 1 and the folder in use from 0: code 2 selects folder 1, the NEWS
  // announced above.
  ASSERT_EQ(FmemXPort_SetFolder(2), 0);  // NEWS
  ASSERT_EQ(FmemFile_RegFolderInUse, 1);
  ASSERT_EQ(XPort_ImportConfirm(), 0);
  EXPECT_FALSE(std::filesystem::exists(root_.At("/mnt/data/XPORT")));
  EXPECT_EQ(TopText(), "If the image file includes 2nd channel, two \nframe memory images will be created.");
  char name[16];
  // The register name is M or S, S for a .SUB file, followed by the image name without its
  // endings.
  FmemXPort_ImageRegisterName("LOGO.TIF.SUB", name, sizeof name);
  EXPECT_STREQ(name, "SLOGO");
  // The name part is cut to eight characters: LOGOLONG1 loses its last one and becomes MLOGOLONG.
  FmemXPort_ImageRegisterName("LOGOLONG1.TIF", name, sizeof name);
  EXPECT_STREQ(name, "MLOGOLONG");
  Sent();
  // Key 1 accepts the question and starts the import; the destinations are now a switcher unit,
  // not a file path.
  TouchPaneKey(1);
  EXPECT_EQ(Destinations(), (std::vector<std::string>{"SWR000D001", "SWR000D001"}));
  EXPECT_EQ(File_IsBusy(kXPort), 1);
  ASSERT_TRUE(RunUntilIdle());
  const std::vector<std::string> lines = Sent();
  EXPECT_FALSE(page_test::Starting(lines, "put File@Frame Memory@Import#L").empty());
  // The import counters start at 1: the first image takes the first free register, its second
  // channel the next, and the following image the one after them.
  std::vector<std::string> puts;
  for (const std::string& l : page_test::Starting(lines, "put File@Frame Memory@PutV3#L"))
    puts.push_back(l.substr(l.rfind(',') + 1));
  // Two images lead to three puts: LOGO.TIF fills registers 1 and 2 and LOGO.TIF.SUB register 3.
  EXPECT_EQ(puts, (std::vector<std::string>{"SWR000D001:FMEM_001.SF2", "SWR000D001:FMEM_002.SF2",
                                            "SWR000D001:FMEM_003.SF2"}));
  // The last field is the register folder, 1 for NEWS, and the name is the one built from the
  // image, so both channels are moved.
  EXPECT_TRUE(page_test::Has(lines, "put Frame Mem@Folder@Move Still#0,SLOGO,1"));
  EXPECT_TRUE(page_test::Has(lines, "put Frame Mem@Folder@Move Still#0,MLOGO,1"));
  EXPECT_EQ(File_IsBusy(0), 0);
  EXPECT_EQ(ErrorList_Count(), 0);
}

TEST_F(FmemXPortPage, DuplicateRegisterNamesRefuseTheWholeImport) {
  // The two names differ only in their ninth character, so both become MLOGOLONG.
  ASSERT_NO_FATAL_FAILURE(WithImages({"LOGOLONG1.TIF", "LOGOLONG2.TIF"}));
  XPort_Import(1);
  EXPECT_EQ(Message(),
            "Following operation is not permitted.\n  - Loading to WORK AREA.\n  - Loading that will cause duplicate\n"
            "    register name.");
  // Nothing is left queued, not even the first of the two images, although it alone would have had
  // a name of its own.
  EXPECT_EQ(FmemFile_Requests, nullptr);
  // Now the name is also held by a register, not just repeated within the selection. The message
  // gains a first line about skipped requests, yet still no request is made.
  Register(9, "MLOGOLONG");
  XPort_Import(1);
  EXPECT_EQ(Message(),
            "Some requests are skipped. \nFollowing operation is not permitted.\n  - Loading to WORK AREA.\n"
            "  - Loading that will cause duplicate\n    register name.");
  EXPECT_EQ(FmemFile_Requests, nullptr);
  Sent();
  EXPECT_TRUE(page_test::Starting(Sent(), "put File@").empty());
}

TEST_F(FmemXPortPage, ItsPullDownsOpenAtTheirPlaces) {
  ASSERT_NO_FATAL_FAILURE(Open(kXPort));
  EXPECT_EQ(page_test::LabelOf(5), build::FourMe ? "Removable\nDisk" : "Memory\nCard");
  // Each entry is a button and the position at which its pane must open.
  ExpectPanesOpenAt({{1, 400, 130}, {3, 310, 175}, {5, 400, 170}});
}

TEST_F(FmemXPortPage, AOneImageClipIsRefusedAndAnImportWithoutFreeRegistersTakesRegister9998) {
  ASSERT_NO_FATAL_FAILURE(WithImages({"LOGO.TIF"}));
  // Kind 1 is Clip, and a single image is too few frames for one, so the import stops with a
  // message and queues nothing.
  ASSERT_EQ(FmemXPort_SelectKind(1), 0);
  XPort_Import(1);
  EXPECT_EQ(Message(), "Cannot create the clip file, because the\nnumber of selected files is insufficient.");
  EXPECT_EQ(FmemFile_Requests, nullptr);

  ASSERT_EQ(FmemXPort_SelectKind(0), 0);
  // The capacity becomes one register, which MBUSY then occupies, so the search for a free one
  // finds none.
  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(1);
  Register(1, "MBUSY");
  Sent();
  // The import is not refused for want of space: it returns 0, its request goes out and the page
  // is busy as usual.
  ASSERT_EQ(XPort_Import(1), 0);
  EXPECT_EQ(Destinations(), (std::vector<std::string>{"SWR000D001"}));
  EXPECT_EQ(File_IsBusy(kXPort), 1);
  ASSERT_TRUE(RunUntilIdle());
  std::vector<std::string> puts;
  for (const std::string& l : page_test::Starting(Sent(), "put File@Frame Memory@PutV3#L"))
    puts.push_back(l.substr(l.rfind(',') + 1));
  // Register 9998 counts from 0, so it is written as FMEM9999.
  EXPECT_EQ(puts, (std::vector<std::string>{"SWR000D001:FMEM9999.SF2"}));
}

}  // namespace

namespace {

TEST_F(FmemXPortPage, EachImageGoesToEveryAvailableSwitcherWithTheBankFlag) {
  Active(2);
  // State 0 takes the second switcher out although two are active, so one image makes one request.
  States({2, 0});  // SWR2 unavailable in the region pane
  ASSERT_NO_FATAL_FAILURE(WithImages({"LOGO.TIF"}));
  ASSERT_EQ(XPort_Import(1), 0);
  EXPECT_EQ(Destinations(), std::vector<std::string>{"SWR000D001"});
  ASSERT_NE(FmemFile_Requests, nullptr);
  EXPECT_EQ(FmemFile_Requests->parameter, 0);
  // The first import has to finish before the second starts, or its requests would still be in the
  // queue that is compared next.
  ASSERT_TRUE(RunUntilIdle());
  // State 1 is available but not selected, and that is enough: the one image now makes a request
  // for either switcher.
  States({2, 1});
  List_SelectRange(2, 0, 1, 0);
  ASSERT_EQ(XPort_Import(1), 0);
  EXPECT_EQ(Destinations(), (std::vector<std::string>{"SWR000D001", "SWR000D002"}));
}

}  // namespace

namespace {

// Each found image goes in front of the first listed name above it, or to the end (so a name met
// again is listed again at the end); list 2 shows the new order from the new row on.
TEST_F(FmemXPortPage, FoundImagesAreListedInNameOrderAndTheImageKnobFollows) {
  ASSERT_NO_FATAL_FAILURE(Open(kXPort));
  ASSERT_EQ(FmemXPort.image_rows, 0);
  // The first three arrive out of order: A goes in front of B, and C behind both.
  for (const char* name : {"B.TIF", "A.TIF", "C.TIF", "B.TIF"})
    ASSERT_EQ(FmemXPort_OnFoundImage((std::string("MYHOST:/mnt/usb/usb1/") + name).c_str(), name), 0) << name;
  const std::vector<std::string> want = {"A.TIF", "B.TIF", "C.TIF", "B.TIF"};
  EXPECT_EQ(Images(), want);
  // List 2 carries the name in both columns, and both must move when a name is put in between.
  for (int32_t r = 0; r < 4; ++r) {
    EXPECT_STREQ(List_GetCell(2, 0, r), want[static_cast<size_t>(r)].c_str()) << r;
    EXPECT_STREQ(List_GetCell(2, 1, r), want[static_cast<size_t>(r)].c_str()) << r;
  }
  // The knob counts from 1 and the rows from 0, so 3 selects row 2; in the other direction,
  // choosing row 1 in the list sets the knob to 2.
  DispatchMessage(LMSG_KNOBVAR, 4, 3, 0, 0);
  EXPECT_EQ(FmemXPort.image_row, 2);
  EXPECT_EQ(List_GetCurrentRow(2), 2);
  DispatchMessage(LMSG_LISTSEL, 2, 1, 0, 0);
  EXPECT_EQ(page_test::KnobWithId(4)->value, 2);
  // Four images are listed, so 5 is out of range and the row stays where the list selection left
  // it.
  DispatchMessage(LMSG_KNOBVAR, 4, 5, 0, 0);
  EXPECT_EQ(FmemXPort.image_row, 1) << "past the images";
}

TEST_F(FmemXPortPage, TheCountKnobPullsTheBlockBackAndAllTakesEveryRow) {
  Stills({"S1", "S2", "S3", "S4", "S5"});
  ASSERT_NO_FATAL_FAILURE(Open(kXPort));
  ASSERT_EQ(FmemPanes[0].row_count, 5);
  DispatchMessage(LMSG_LISTSEL, 1, 3, 0, 0);
  ASSERT_EQ(FmemPanes[0].current_row, 3);
  // Four rows from row 3 would run past the last row, 4, so the start is pulled back to 5 - 4 = 1.
  // Knob 1 shows that row counted from 1, as 2, and row 0 stays unmarked.
  DispatchMessage(LMSG_KNOBVAR, 2, 4, 0, 0);
  EXPECT_EQ(FmemFile_SelCount, 4);
  EXPECT_EQ(FmemPanes[0].current_row, 1);
  EXPECT_EQ(page_test::KnobWithId(1)->value, 2);
  for (int32_t r = 0; r < 5; ++r) EXPECT_EQ(List_IsRowSelected(1, r), r >= 1 ? 1 : 0) << r;
  EXPECT_EQ(FmemXPort_OnCountKnob(6), -1) << "more than the rows";

  // The list's own All mark is set first and the message then tells the page to read it: the block
  // becomes all five rows and starts at row 0.
  List_SetAll(1, 1);
  DispatchMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
  EXPECT_EQ(FmemFile_SelCount, 5);
  EXPECT_EQ(FmemPanes[0].current_row, 0);
  EXPECT_EQ(page_test::KnobWithId(2)->value, 5);
  for (int32_t r = 0; r < 5; ++r) EXPECT_EQ(List_IsRowSelected(1, r), 1) << r;
  // Taking All away does not restore the earlier count of 4; the block falls back to one row.
  List_SetAll(1, 0);
  DispatchMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
  EXPECT_EQ(FmemFile_SelCount, 1);
  EXPECT_EQ(page_test::KnobWithId(2)->value, 1);
}

// The kind falls back to Still when the switcher no longer reports extended capacity; the kind
// row shows the fallback.
TEST_F(FmemXPortPage, AKindFallbackRedrawsTheKindRow) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4's XPort page has no Ext Clip";
  // Kind 2 needs the extended capacity, so it is reported before the page is opened and the kind
  // chosen.
  FMCtrl_ExtendedCapacityMsg("1");
  ASSERT_NO_FATAL_FAILURE(Open(kXPort));
  ASSERT_EQ(FmemXPort_SelectKind(2), 0);
  Tick();
  // The lit image at x 238 marks the Ext Clip choice and the one at x 100 marks Still; a tick is
  // needed before the pixels follow a change.
  ASSERT_TRUE(ShowsImage(238, 76, IMG_PSELm_on));
  FMCtrl_ExtendedCapacityMsg("0");
  // After the capacity is withdrawn this message makes the page check its kind again, and the tick
  // after it draws the row.
  DispatchMessage(LMSG_FMFOLDERCHANGE, 0, 0, 0, 0);
  Tick();
  EXPECT_EQ(FmemFile_Kind, FMEM_KIND_STILL);
  EXPECT_TRUE(ShowsImage(100, 76, IMG_PSELm_on));
  // The old mark must be gone as well, otherwise two kinds would look chosen at once.
  EXPECT_FALSE(ShowsImage(238, 76, IMG_PSELm_on));
}

}  // namespace
