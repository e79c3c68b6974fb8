// swmenu4's own services: its version files and summary, the engineering menu's version lines, the
// USB import folder pick, the unit-configuration listeners and the compact-switcher answers.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "build4/build4.h"
#include "build4/key_flags.h"
#include "build4/unit_config.h"
#include "build4/versions4.h"
#include "components/list.h"
#include "core/devices.h"
#include "core/engmenu.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/model_items.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/storage.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/pages/page_harness.h"

namespace {

using page_test::PageTest;

// Fixture whose tests can read back what the code logged: SetUp points the log at a file below the
// test root, opens it and turns on all categories, and Logged searches that file.
class Services4 : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    // The name is set before LogInit because LogInit is handed this same global buffer.
    SafeStrCopy(GL_LogFileName, "/var/log/md2.log", GL_LogFileNameSize);
    LogInit(GL_LogFileName, 1000000);
    Log_SetAllCategories(1);
  }
  // The match runs from the "] " that ends a log line's prefix to the newline, so the whole
  // message has to be equal; a longer message that merely begins with the text does not count. The
  // file is read again on each call.
  bool Logged(const std::string& line) const {
    return ReadFile(root_.At("/var/log/md2.log")).find("] " + line + "\n") != std::string::npos;
  }
  // As a member, it is built before SetUp runs, so the level is already in the environment when
  // LogInit is called.
  ScopedEnv level_{"MD2LOGLEVEL", "0"};
};

TEST_F(Services4, VersionFilesFillTheTableAndTheSummary) {
  ShellRecorder shell;
  WriteFile(root_.At("/root/version_app.dat"), "V1.23.4 #b567 (2014/03/26)\n");
  std::string fpga = "BOARD-A:2.00 #x1\nBARE\n";
  WriteFile(root_.At("/root/version_fpga.dat"), fpga);
  // The folder is made here because the mkdir that Version_Collect issues goes to the recorder;
  // without it the MENU file would have nowhere to be written.
  std::filesystem::create_directories(root_.At("/var/tmp/version2"));
  EXPECT_EQ(Version_Collect(), 0);

  // The pointer is taken once and used again after later Version_Collect calls, so the test relies
  // on the table being refilled in place.
  const VersionInfoRow* rows = VersionInfoTable.rows;
  // Three fixed rows (application, Linux, boot) plus one for each of the two FPGA lines. A missing
  // version file still keeps its row, with "--" as its text.
  EXPECT_EQ(VersionInfoTable.count, 5);
  EXPECT_STREQ(rows[0].key, "HZN3800/9000-UI-APP");
  EXPECT_STREQ(rows[0].full, "V1.23.4 #b567 (2014/03/26)");
  // The short text drops the '#' tag but keeps the date, while the full text keeps the line as
  // read.
  EXPECT_EQ(std::string(rows[0].short_value).find("#b567"), std::string::npos);
  EXPECT_NE(std::string(rows[0].short_value).find("(2014/03/26)"), std::string::npos);
  EXPECT_STREQ(VersionInfoTable.number, "1.23.4");
  EXPECT_STREQ(VersionInfoTable.build, "2014/03/26");
  EXPECT_STREQ(rows[1].key, "HZN3800/9000-UI-LINUX");
  EXPECT_STREQ(rows[1].full, "--");
  EXPECT_STREQ(rows[2].full, "--");
  EXPECT_STREQ(SYS_VersionBoot, "--");
  // An FPGA line is split at its ':' into key and text. "BARE" has no colon, so all of it is the
  // key and the text is empty, not the "--" of a missing file.
  EXPECT_STREQ(rows[3].key, "HZN3800/9000-BOARD-A");
  EXPECT_STREQ(rows[3].full, "2.00 #x1");
  EXPECT_STREQ(rows[4].key, "HZN3800/9000-BARE");
  EXPECT_STREQ(rows[4].full, "");

  EXPECT_TRUE(page_test::Has(shell.Commands(), "/bin/mkdir -p /var/tmp/version2"));
  const std::string menu = ReadFile(root_.At("/var/tmp/version2/MENU"));
  // rfind with position 0 tests for a prefix: the summary opens with the bare application version,
  // then has one "key: text" line per row in table order.
  EXPECT_EQ(menu.rfind("V1.23.4 #b567 (2014/03/26)\nHZN3800/9000-UI-APP: V1.23.4 #b567 (2014/03/26)\n"
                       "HZN3800/9000-UI-LINUX: --\n", 0),
            0u)
      << menu;

  // A long FPGA file stops at the table's end; long fields are cut to their size.
  fpga.clear();
  // Three rows are taken before the first FPGA line, so F0 lands in row 3 and F252 in row 255, the
  // last one. F253 to F299 find no room and are dropped.
  for (int i = 0; i < 300; ++i) fpga += "F" + std::to_string(i) + ":1\n";
  WriteFile(root_.At("/root/version_fpga.dat"), fpga);
  WriteFile(root_.At("/root/version_app.dat"), "V" + std::string(200, '9') + " (" + std::string(100, 'x') + ")\n");
  Version_Collect();
  EXPECT_EQ(VersionInfoTable.count, VERSION_INFO_ROWS);
  EXPECT_STREQ(rows[VERSION_INFO_ROWS - 1].key, "HZN3800/9000-F252");
  // A length of size minus one shows that the cut text fills its field and still has its
  // terminating zero.
  EXPECT_EQ(std::strlen(VersionInfoTable.number), VERSION_NUMBER_SIZE - 1);
  EXPECT_EQ(std::strlen(VersionInfoTable.build), VERSION_BUILD_SIZE - 1);

  // The version number ends at a '#' too: a tag in front of the version is cut, the next one is not.
  WriteFile(root_.At("/root/version_app.dat"), "#r2 V3.4#5 (2015/01/02)\n");
  Version_Collect();
  EXPECT_STREQ(VersionInfoTable.number, "3.4");
  EXPECT_STREQ(VersionInfoTable.build, "2015/01/02");

  // A line without a date in parentheses has an empty build text.
  WriteFile(root_.At("/root/version_app.dat"), "V3.5 #r3\n");
  Version_Collect();
  EXPECT_STREQ(VersionInfoTable.number, "3.5");
  // The build text of the collection before was "2015/01/02", so this also shows that an old date
  // does not survive a new collection.
  EXPECT_STREQ(VersionInfoTable.build, "");
}

// The expected screen is painted by hand with the same drawing calls, captured, wiped and then
// compared pixel by pixel with what EngMenu_Create paints.
TEST_F(Services4, TheEngineeringMenuDrawsTheVersionLines) {
  WriteFile(root_.At("/root/version_app.dat"), "V1.23.4 #b567 (2014/03/26)\n");
  WriteFile(root_.At("/root/version_uboot.dat"), "U-Boot 1.1\n");
  Version_Collect();
  // Both pictures start from the same full-screen fill; anything left from earlier drawing would
  // otherwise count as a difference.
  Fill_Rect(0, 0, 799, 599, 0);
  Draw_Text(110, 90, "Application :  V1.23.4 #b567 (2014/03/26)", 8, 0xFFFFFF);
  // No kernel version file was written, so its line shows the placeholder.
  Draw_Text(110, 115, "Kernel :  --", 8, 0xFFFFFF);
  Draw_Text(110, 140, "Boot :  U-Boot 1.1", 8, 0xFFFFFF);
  const std::vector<RgbColor> expected = Snapshot();
  Fill_Rect(0, 0, 799, 599, 0);
  EXPECT_EQ(EngMenu_Create(), 0);
  EXPECT_EQ(DiffCount(expected, Snapshot()), 0);
  EXPECT_TRUE(page_test::Has(page_test::Handled(), "LOCAL@Vexa Engineering Menu@Screen Capture#false"));

  // The three settings, each by its own flag, in this order.
  const std::string log_name = GL_LogFileName;
  // These are globals that outlive the test, so their values are kept here and put back at the
  // end.
  const int32_t detail = SYS_DetailInfoFullDisp, capture = SYS_ScreenCapture;
  struct Case {
    const char* log;
    int32_t detail, capture;
    const char* want[3];
  };
  // Log Extension has no flag of its own here: it is true when the log file lies under
  // /mnt/sys/log. Detail and capture are opposite in both cases, so mixing up the two flags would
  // fail.
  const Case cases[] = {
      {"/var/log/swmenu.log", 0, 1, {"Log Extension#false", "Detail Info Full Disp#false", "Screen Capture#true"}},
      {"/mnt/sys/log/swmenu.log", 1, 0, {"Log Extension#true", "Detail Info Full Disp#true", "Screen Capture#false"}},
  };
  for (const Case& c : cases) {
    SafeStrCopy(GL_LogFileName, c.log, sizeof GL_LogFileName);
    SYS_DetailInfoFullDisp = c.detail;
    SYS_ScreenCapture = c.capture;
    // Only the posts of the next EngMenu_Create may be compared, so those of the previous case are
    // dropped first.
    page_test::Handled().clear();
    EngMenu_Create();
    std::vector<std::string> posts;
    // 28 is the length of the prefix tested in the loop (6 + 21 + 1 characters); what remains is
    // "name#value".
    for (const std::string& l : page_test::Handled())
      if (l.rfind("LOCAL@Vexa Engineering Menu@", 0) == 0) posts.push_back(l.substr(28));
    EXPECT_EQ(posts, (std::vector<std::string>{c.want[0], c.want[1], c.want[2]})) << c.log;
  }
  SafeStrCopy(GL_LogFileName, log_name.c_str(), sizeof GL_LogFileName);
  SYS_DetailInfoFullDisp = detail;
  SYS_ScreenCapture = capture;
}

TEST_F(Services4, UsbScanTakesTheFirstPortWhoseDfAnswers) {
  const int32_t scan = UsbAutoScan;
  UsbAutoScan = 1;
  SafeStrCopy(GL_ImportDataPath, "/mnt/usb/usb1/", IMPORT_PATH_SIZE);
  {
    // No port answers: all nine are asked and the path stays.
    ShellRecorder shell(1);
    // Sent returns the lines gathered so far and empties the list, so this call discards earlier
    // traffic and the check below sees only the scan's own.
    Sent();
    Usb_Auto_Scan();
    std::vector<std::string> asked;
    for (int32_t port = 0; port <= 8; ++port) asked.push_back("/bin/df /mnt/usb/usb" + std::to_string(port));
    EXPECT_EQ(shell.Commands(), asked);
    EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb1/");
    EXPECT_TRUE(Sent().empty());
  }
  {
    // The runner answers every line, but only a port whose mount folder is there is taken: the
    // first of them, from port 0 to 8 (port 9 is never asked).
    ShellRecorder shell(0);
    std::filesystem::create_directories(root_.At("/mnt/usb/usb9"));
    Usb_Auto_Scan();
    // A df that answers is not enough: none of ports 0 to 8 has a folder yet, so the scan goes
    // through all nine and leaves the path alone.
    EXPECT_EQ(shell.Commands().size(), 9u);
    EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb1/");
    EXPECT_TRUE(Sent().empty());
    std::filesystem::create_directories(root_.At("/mnt/usb/usb2"));
    std::filesystem::create_directories(root_.At("/mnt/usb/usb8"));
    Usb_Auto_Scan();
    // The scan stops at its first hit. Port 2 is the last one asked although the folder of port 8
    // exists as well.
    EXPECT_EQ(shell.Commands().back(), "/bin/df /mnt/usb/usb2");
    EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb2/");
    // The put goes out when a port was found; the scans without a hit above sent nothing.
    EXPECT_EQ(Sent(), std::vector<std::string>{"put Info@Operation Setup Data@Import Path#/mnt/usb/usb2/"});
    EXPECT_TRUE(Logged("Usb_Auto_Scan() start GL_ImportDataPath=/mnt/usb/usb1/"));
    EXPECT_TRUE(Logged("Usb_Auto_Scan() end GL_ImportDataPath=/mnt/usb/usb2/"));
    std::filesystem::remove(root_.At("/mnt/usb/usb2"));
    std::filesystem::remove(root_.At("/mnt/usb/usb8"));
    std::filesystem::remove(root_.At("/mnt/usb/usb9"));
  }
  {
    ShellRecorder shell(0);
    UsbAutoScan = 0;
    // The block before left the path at usb2, so it is set back to have a known value that a
    // disabled scan must not touch.
    SafeStrCopy(GL_ImportDataPath, "/mnt/usb/usb1/", IMPORT_PATH_SIZE);
    Sent();
    Usb_Auto_Scan();
    EXPECT_TRUE(shell.Commands().empty());
    EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb1/");
    EXPECT_TRUE(Sent().empty());
  }
  UsbAutoScan = scan;
}

TEST_F(Services4, ListenersKeepTheFcConfigAndThePanelType) {
  const std::string fc = "Engineering Setup@System@Install@Unit Config@FC Config#";
  const std::string hzn = "Engineering Setup@Panel@Operation@HZN Type#";
  // The lines run in sequence and each case checks both words, so a listener that wrote the
  // other's word would be noticed. "8 In" gives 0, while "4 In 2 Out" and an empty value give 1.
  // "HZN-9000 " with its trailing blank matches no name and leaves the 3 of the line before.
  struct Case {
    std::string line;
    int32_t fc, hzn;
  } cases[] = {
      {fc + "8 In", 0, 0},        {fc + "4 In 2 Out", 1, 0}, {fc + "8 In", 0, 0}, {fc, 1, 0},
      {hzn + "HZN-9073", 1, 3},   {hzn + "HZN-9000 ", 1, 3}, {hzn + "HZN-3840", 1, 1},
  };
  // Starting from 1 makes the first "8 In" a visible change.
  FcConfigWord = 1;
  HznTypeIndex = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Push(c.line);
    EXPECT_EQ(FcConfigWord, c.fc);
    EXPECT_EQ(HznTypeIndex, c.hzn);
  }
  HznTypeIndex = 0;
}

TEST_F(Services4, CompactSwitcherBoardsAndKeyNames) {
  page_test::ResetSwitcher();
  MeBoardFlags[0] = MeBoardFlags[1] = 0;
  // With no board flag set, the count for model 2048 comes from this model flag: 1 means one M/E,
  // 0 means two.
  CompactModelFlags[0] = 1;
  Model(2048);
  EXPECT_EQ(Board_MeCount(), 1);  // QTR-9000
  CompactModelFlags[0] = 0;
  EXPECT_EQ(Board_MeCount(), 2);  // QTR-3800
  // One reported board overrules the two that the model flag would give, even though it is the
  // second flag that is set.
  MeBoardFlags[1] = 1;
  EXPECT_EQ(Board_MeCount(), 1);
  EXPECT_EQ(Board_HasOut(1), 1);
  EXPECT_EQ(Board_HasOut(0), 1);
  EXPECT_EQ(Board_HasOut(2), 0);
  // Model 16 still counts reported boards, but has no model answer to fall back on: once the flag
  // is cleared the count is 0.
  Model(16);
  EXPECT_EQ(Board_MeCount(), 1);
  MeBoardFlags[1] = 0;
  EXPECT_EQ(Board_MeCount(), 0);
  EXPECT_EQ(Board_HasOut(1), 0);
  EXPECT_EQ(Board_HasOut(2), 0);

  // 9 is none of the results expected below, so an output that still holds 9 was not written.
  int32_t bank = 9, key = 9;
  EXPECT_EQ(MeKeyName_ToIndex("M/E-2", "DSK3", &bank, &key), 0);
  EXPECT_EQ(bank, 1);
  EXPECT_EQ(key, 2);
  // Bank and key are zero-based: "PGM/PST" is bank 2 and "Key6" is key 5.
  EXPECT_EQ(MeKeyName_ToIndex("PGM/PST", "Key6", &bank, &key), 0);
  EXPECT_EQ(bank, 2);
  EXPECT_EQ(key, 5);
  EXPECT_EQ(MeKeyFlagTable[bank][key], 1);
  bank = key = 9;
  // An unknown bank fails and leaves both outputs as they were.
  EXPECT_EQ(MeKeyName_ToIndex("M/E-3", "DME Wipe", &bank, &key), -1);
  EXPECT_EQ(bank, 9);
  EXPECT_EQ(key, 9);
  // A known bank with a key name that has no number still returns 0 and writes the bank, but not
  // the key. Callers therefore have to preset the key if they rely on it.
  EXPECT_EQ(MeKeyName_ToIndex("M/E-1", "K", &bank, &key), 0);
  EXPECT_EQ(bank, 0);
  EXPECT_EQ(key, 9);
  EXPECT_EQ(MeKeyFlagTable[0][2], 0);
  EXPECT_EQ(FontValue(0x12345678u), 0x12345678u);
}

TEST_F(Services4, TheSwitcherIsTakenForACompactOneUntilItsModelIsKnown) {
  // Start-up: the records' first contents, no switcher model known.
  DeviceRecords_Init();
  Device_SetSwitcherModelKnown(0);
  MeBoardFlags[0] = MeBoardFlags[1] = 0;
  CompactModelFlags[0] = CompactModelFlags[1] = 0;
  struct Case {
    const char* when;
    std::function<void()> step;
    int32_t type, me_count, has_out;
  };
  // The cases are one continuous story, not independent rows: each step works on the records and
  // the model-known state left by the one before, so their order matters.
  const Case cases[] = {
      {"at start", [] {}, 2048, 2, 1},
      // Start-up's device structure makes SWR1 the panel's switcher before its model code came.
      {"switcher of no model yet", [] { DeviceStructure(); }, 2048, 2, 1},
      {"model code read", [this] { Push(std::string(MODEL_CODE_ITEM) + "SWR1#12345QTR1000X"); }, 512, 0, 0},
      // Once a switcher's model is known, a panel without its switcher has no system type.
      {"another unit's switcher",
       [] {
         // With another id in the record the panel no longer finds its switcher. The model was
         // read in the step before, so the type becomes 0 instead of the compact 2048.
         SafeStrCopy(SwrRecords[0].id, "SWR001D002", sizeof SwrRecords[0].id);
         DeviceStructure();
       },
       0, 0, 0},
      {"no switcher record",
       [] {
         SwrRecordCount = 0;
         DeviceStructure();
       },
       0, 0, 0},
      {"start-up again",
       [] {
         DeviceRecords_Init();
         // Forgetting that a model was known is what brings the compact answer back.
         Device_SetSwitcherModelKnown(0);
         DeviceStructure();
       },
       2048, 2, 1},
  };
  for (const Case& c : cases) {
    c.step();
    EXPECT_EQ(SystemType, c.type) << c.when;
    EXPECT_EQ(Board_MeCount(), c.me_count) << c.when;
    EXPECT_EQ(Board_HasOut(1), c.has_out) << c.when;
    EXPECT_EQ(Board_HasOut(2), 0) << c.when;
  }
  // The steps changed the shared device records, so they are put back to their first contents.
  DeviceRecords_Init();
}

TEST_F(Services4, CellAttributesOfAListOfFourteenColumns) {
  static const ListRecord kLists[] = {
      {1, 14, 2, 100, 76, {}, {}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 120, 0},
      {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
  };
  List_Create(kLists, 0);
  List_SetCell(1, 13, 1, "x");
  List_SetCellAttr(1, 13, 1, 3);
  // Arguments are list, column, row. Columns run from 0 to 13, so 13 is the last valid one; a
  // column or row outside the list gives -2, and a list that was not created gives -1.
  EXPECT_EQ(List_GetCellAttr(1, 13, 1), 3);
  EXPECT_EQ(List_GetCellAttr(1, 0, 1), 0);
  EXPECT_EQ(List_GetCellAttr(1, 14, 1), -2);
  EXPECT_EQ(List_GetCellAttr(1, 0, 2), -2);
  EXPECT_EQ(List_GetCellAttr(1, -1, 0), -2);
  EXPECT_EQ(List_GetCellAttr(2, 0, 0), -1);
}

}  // namespace
