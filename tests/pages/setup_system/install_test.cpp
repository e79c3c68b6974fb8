// The Install/Unit Config page in both programs: the version table from the units' version files
// and the KFX version items, the button rules by the selected row, Detail Information and the
// older Install page's search of the removable disk.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "components/button_ops.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/engmenu.h"
#include "core/listeners.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/setup_index.h"
#include "kit/boxes.h"
#include "pages/setup_system/install.h"
#include "pages/setup_system/maintenance.h"
#include "pages/setup_system/unit_config.h"
#include "tests/pages/setup_system/install_harness.h"
#include "tests/support/log_echo.h"

namespace {

// The pages here share the upper half 0x7316 of their id, and the lower half picks the page: 0 for
// the unit list, 1 for its details, 5 for the older page.
constexpr uint32_t kInstallPage = 0x73160000;
constexpr uint32_t kDetailPage = 0x73160001;
constexpr uint32_t kOldInstallPage = 0x73160005;
constexpr int32_t kBtnDetail = 33, kBtnUnitConfig = 35, kBtnTexture = 36;
// Both the list page and the detail page read this one item. The number before the comma in its
// value tells them apart: 0 carries the version itself, 1 and up a detail row.
const char* const kKfxItem = "Engineering Setup@System@Install@KFX Version@KFX1";

// Names() reads the drawn list while RowOf() searches the version table, so Cell(1, 1, RowOf(x))
// holds only as long as table row and list row agree. Rows are looked up by name because the
// "Menu" row of one build moves the other rows down by one.
class Install : public InstallPageTest {
 protected:
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (int32_t r = 0; r < List_GetRowCount(1); ++r) out.push_back(Cell(1, 0, r));
    return out;
  }
  int32_t RowOf(const std::string& name) {
    for (int32_t r = 0; r < InstallVersionCount; ++r)
      if (name == InstallVersions[r].name) return r;
    return -1;
  }
  // Turns the knob as a user would. Knob values count from 1, so table row 3 is sent as 4. The
  // page must have been shown first, since the row comes from its table. A failed ASSERT leaves
  // only this helper, and the calling test runs on.
  void Select(const std::string& name) {
    const int32_t r = RowOf(name);
    ASSERT_GE(r, 0) << name;
    DispatchMessage(LMSG_KNOBVAR, 1, r + 1, 1, 0);
  }
  static bool Grey(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
};

TEST_F(Install, WithoutUnitsOnlyTheMenuRowWithTheProgramsOwnVersion) {
  NoUnits();
  Show(kInstallPage);
  if (build::FourMe) {
    EXPECT_EQ(List_GetRowCount(1), 0);  // no "Menu" row in this build
    // The fixture set -1 before the page opened; with no row to fall back to, it must stay.
    EXPECT_EQ(InstallSelectedRow, -1);
    return;
  }
  ASSERT_EQ(Names(), (std::vector<std::string>{"Menu"}));
  // regex_match has to cover the whole cell. The day takes no leading zero and no padding blank:
  // "(Mar 5 2024 09:07:03)" fits, "(Mar 05 2024 09:07:03)" does not.
  const std::regex shown("Version " + std::string(SYS_ProgVersion) +
                         R"( \([A-Z][a-z]{2} [1-9][0-9]? [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\))");
  EXPECT_TRUE(std::regex_match(Cell(1, 1, 0), shown)) << Cell(1, 1, 0);
  const KnobObject* knob = page_test::KnobWithId(1);
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(knob->minimum, 1);
  EXPECT_EQ(knob->maximum, 1);
  EXPECT_EQ(UnitConfig_SelectedRow(), std::string("Menu"));
  // The Menu row requests no copy; its details are the four parts of the menu program.
  Show(kDetailPage);
  ASSERT_EQ(List_GetRowCount(1), 4);
  const std::vector<std::string> parts = {"BNT1070-MENU-GUI", "BNT1070-MENU-IF", "BNT1070-MENU-FCV", "BNT1070-MENU-KERNEL"};
  const std::vector<std::string> versions = {SYS_VersionGui, SYS_VersionIf, SYS_VersionFcv, SYS_VersionKernel};
  for (int32_t r = 0; r < 4; ++r) EXPECT_EQ(Row(1, r, 3), (std::vector<std::string>{"Menu", parts[r], versions[r]}));
}

TEST_F(Install, EveryActiveUnitIsListedAndItsVersionFileCopied) {
  Units();
  // The files must be in place before the page opens, because showing it is what requests the
  // copies. DME1 gets no file on purpose, to take the failing path further down.
  UnitFile("SWR001D001", "VERSION.DAT", "V1.20#b12 (x)\nSCU: V1\n");
  UnitFile("PNL001D001", "VERSION.SCU", "V3.00\n");
  UnitFile("PNL001D001", "VERSION.DC1", "V4.00\n");
  UnitFile("PNL001D001", "VERSION.DC2", "V5.00\n");
  std::vector<std::string> sent;
  const std::string log = LogEcho([&] {
    Show(kInstallPage);
    ASSERT_TRUE(RunJobs());
    sent = Sent();
  });
  // One panel gives three rows, PNL1, DCU1 and DCU2, each filled from its own file in the same
  // unit folder.
  std::vector<std::string> rows = {"PNL1", "DCU1", "DCU2", "SWR1", "DME1", "KFX1"};
  if (!build::FourMe) rows.insert(rows.begin(), "Menu");
  EXPECT_EQ(Names(), rows);
  for (const char* copy : {"PNL001D001:VERSION.SCU,MYHOST:/var/tmp/version/PNL1",
                           "PNL001D001:VERSION.DC1,MYHOST:/var/tmp/version/DCU1",
                           "PNL001D001:VERSION.DC2,MYHOST:/var/tmp/version/DCU2",
                           "SWR001D001:VERSION.DAT,MYHOST:/var/tmp/version/SWR1",
                           "DME001D001:VERSION.DAT,MYHOST:/var/tmp/version/DME1"})
    EXPECT_EQ(Containing(sent, copy).size(), 1u) << copy;
  EXPECT_TRUE(Has(sent, "read Engineering Setup@System@Install@KFX Version@KFX1"));
  // The items are added up to KFX4 although only KFX1 is active and listed.
  EXPECT_TRUE(Has(sent, "add Engineering Setup@System@Install@KFX Version@KFX4"));
  EXPECT_NE(log.find("Version Information: SWR1 = V1.20#b12 (x)"), std::string::npos);
  EXPECT_NE(log.find("Can't get version file: DME1"), std::string::npos);
  // The list cuts the part from '#' up to the next blank, so "V1.20#b12 (x)" becomes "V1.20 (x)",
  // while the log keeps the full line.
  EXPECT_EQ(Cell(1, 1, RowOf("SWR1")), "V1.20 (x)");
  EXPECT_EQ(Cell(1, 1, RowOf("DCU2")), "V5.00");
  EXPECT_EQ(Cell(1, 1, RowOf("DME1")), "");

  // This global switches the cut off. It goes back to 0 before the detail part below, which
  // expects "V2.01" from "V2.01#b7".
  SYS_DetailInfoFullDisp = 1;
  Show(kInstallPage);
  ASSERT_TRUE(RunJobs());
  SYS_DetailInfoFullDisp = 0;
  EXPECT_EQ(Cell(1, 1, RowOf("SWR1")), "V1.20#b12 (x)");
  EXPECT_NE(Sent(), std::vector<std::string>{});

  // Detail Information of the switcher: the lines after the first of the copied file.
  UnitFile("SWR001D001", "VERSION.DAT", "V1.20#b12 (x)\nSCU Firmware  :  V2.01#b7\n\n: no name\nFPGA:V9\n");
  Show(kInstallPage);
  ASSERT_TRUE(RunJobs());
  Select("SWR1");
  Show(kDetailPage);
  ASSERT_TRUE(RunJobs());
  // Five lines go in and two rows come out: the first line is the unit's version, the blank line
  // is skipped, and ": no name" has nothing before its colon.
  ASSERT_EQ(List_GetRowCount(1), 2);
  EXPECT_EQ(Row(1, 0, 3), (std::vector<std::string>{"SWR1", "SCUFirmware", "V2.01"}));
  EXPECT_EQ(Row(1, 1, 3), (std::vector<std::string>{"SWR1", "FPGA", "V9"}));
}

TEST_F(Install, UnitNamesThatNameNoLocalFileGetNoCopy) {
  Units();
  // The unit's name becomes the last part of the local path, so "../x" would turn
  // /var/tmp/version/../x into /var/tmp/x, outside the version folder.
  std::snprintf(SwrRecords[0].name, sizeof SwrRecords[0].name, "%s", "../x");
  DeviceStructure();
  std::string log = LogEcho([&] { Show(kInstallPage); });
  EXPECT_NE(log.find("names no local file"), std::string::npos);
  EXPECT_TRUE(Containing(Sent(), "MYHOST:/var/tmp/version/../x").empty());
  for (const char* bad : {"", "..", "...", "a/b", "a\tb", "../x"}) EXPECT_FALSE(Install_NameIsFileSafe(bad)) << bad;
  for (const char* good : {"SWR1", "DCU2", "KFX4", "PNL12"}) EXPECT_TRUE(Install_NameIsFileSafe(good)) << good;
}

TEST_F(Install, KfxVersionsFillTheirRowAndTheDetailRows) {
  Units();
  Show(kInstallPage);
  ASSERT_TRUE(RunJobs());
  const int32_t kfx = RowOf("KFX1");
  // On the list page only number 0 sets the version. Number 2 belongs to the detail page, and a
  // value that does not start with a number is dropped, so the cell still reads V2.10 at the end.
  Report(kKfxItem, "0,V2.10");
  EXPECT_EQ(Cell(1, 1, kfx), "V2.10");
  Report(kKfxItem, "0, V2.11");  // the blank after the comma is the value's, not the version's
  EXPECT_EQ(Cell(1, 1, kfx), "V2.11");
  Report(kKfxItem, "0,V2.10");
  Report(kKfxItem, "2,ignored on this page");
  Report(kKfxItem, "no number,V9");
  EXPECT_EQ(Cell(1, 1, kfx), "V2.10");

  Select("KFX1");
  Show(kDetailPage);
  EXPECT_TRUE(Has(Sent(), "read Engineering Setup@System@Install@KFX Version@KFX1"));
  // The number is the row counted from 1. "3,Name : V1.0" fills row index 2 and makes the count 3,
  // leaving rows 0 and 1 blank; sending it again adds nothing. "#3" is no number, 0 is the
  // version, 4 has no name and 257 is out of range, so none of these changes the count.
  Report(kKfxItem, "#3,Name : V1.0");
  Report(kKfxItem, "3,Name : V1.0");
  Report(kKfxItem, "0,x");
  Report(kKfxItem, "3,Name : V1.0");
  Report(kKfxItem, "4,: no name");
  Report(kKfxItem, "257,Far: V1");
  ASSERT_EQ(List_GetRowCount(1), 3);
  EXPECT_EQ(InstallDetailCount, 3);
  EXPECT_EQ(Row(1, 2, 3), (std::vector<std::string>{"KFX1", "Name", "V1.0"}));
  EXPECT_EQ(Row(1, 0, 3), (std::vector<std::string>{"", "", ""}));
}

TEST_F(Install, TheButtonsFollowTheSelectedRow) {
  Units(1024);
  Switcher(2, 1);
  // The copy brings DME1's name and id along, so both are replaced before DeviceStructure() runs
  // on the records.
  DmeRecords[1] = DmeRecords[0];
  std::snprintf(DmeRecords[1].name, sizeof DmeRecords[1].name, "DME2");
  std::snprintf(DmeRecords[1].id, sizeof DmeRecords[1].id, "DME001D002");
  DmeRecordCount = 2;
  SwitcherAssign[1][1] = 2;
  DeviceStructure();
  ActiveDme[0]->model_type = 64;
  GL_DmeModel[1] = 0;
  Show(kInstallPage);
  Select("SWR1");
  EXPECT_FALSE(Grey(kBtnUnitConfig));  // DME I/F Type and FM Ancillary
  EXPECT_FALSE(Grey(kBtnDetail));
  EXPECT_TRUE(Grey(kBtnTexture));
  // The released keys lead to their pages.
  for (const std::pair<int32_t, uint32_t>& jump : std::vector<std::pair<int32_t, uint32_t>>{
           {kBtnDetail, 0x73160001}, {kBtnUnitConfig, 0x73160008}, {54, 0x73160010}}) {
    // Cleared in each round, so that a button which requests nothing fails instead of passing on
    // the id left by the one before.
    RequestedPageId = 0;
    TouchButton(jump.first);
    EXPECT_EQ(RequestedPageId, jump.second) << jump.first;
  }
  RequestedPageId = 0;
  Select("DME1");
  // A model-64 DME; swmenu4 greys the built-in DME of model 128 instead.
  EXPECT_EQ(Grey(kBtnDetail), !build::FourMe);
  if (build::FourMe) {
    ActiveDme[0]->model_type = 128;
    // Writing the model straight into the record does not touch the buttons; they are worked out
    // again here. Model 64 is put back because the texture key below depends on it.
    Install_RefreshButtons();
    EXPECT_TRUE(Grey(kBtnDetail));
    ActiveDme[0]->model_type = 64;
    Install_RefreshButtons();
  }
  EXPECT_FALSE(Grey(kBtnTexture));  // model 64
  EXPECT_TRUE(Grey(kBtnUnitConfig));
  TouchButton(kBtnTexture);
  EXPECT_EQ(RequestedPageId, 0x73160009u);
  RequestedPageId = 0;
  Select("DME2");
  // DME2's model is still 0, which leaves the texture key grey. The report stores 2 at index 1,
  // the unit number less one, and selecting the row again releases the key.
  EXPECT_TRUE(Grey(kBtnTexture));
  Report("Engineering Setup@DME@Model@DME2", "2");
  Select("DME2");
  EXPECT_EQ(GL_DmeModel[1], 2);
  EXPECT_FALSE(Grey(kBtnTexture));
  if (!build::FourMe) {
    Select("Menu");
    // On the Menu row the Unit Config key follows the target model type instead of a unit: grey
    // for 4, released for 2.
    SetupTargetModelType = 4;
    Install_RefreshButtons();
    EXPECT_TRUE(Grey(kBtnUnitConfig));
    SetupTargetModelType = 2;
    Install_RefreshButtons();
    EXPECT_FALSE(Grey(kBtnUnitConfig));
  } else {
    Select("PNL1");
    EXPECT_FALSE(Grey(kBtnUnitConfig));  // this build's panel form
  }
  // A selection left beyond the rows falls back to the first row; the knob runs over the rows.
  InstallSelectedRow = 40;
  Show(kInstallPage);
  EXPECT_EQ(InstallSelectedRow, 0);
  EXPECT_EQ(page_test::KnobWithId(1)->maximum, InstallVersionCount);
}

TEST_F(Install, DetailLinesSplitAtTheFirstColon) {
  char name[256], version[256];
  // The name loses all its blanks, inner ones too, while the version loses only those in front.
  // With true the '#' part is cut as well: "V1.02#b3 (2014)" gives "V1.02 (2014)".
  ASSERT_TRUE(Install_SplitDetailLine("  Main CPU  :  V1.02#b3 (2014)", true, name, sizeof name, version, sizeof version));
  EXPECT_STREQ(name, "MainCPU");
  EXPECT_STREQ(version, "V1.02 (2014)");
  ASSERT_TRUE(Install_SplitDetailLine("FPGA:V1.02#b3", false, name, sizeof name, version, sizeof version));
  EXPECT_STREQ(version, "V1.02#b3");
  EXPECT_FALSE(Install_SplitDetailLine("  : V1", true, name, sizeof name, version, sizeof version));
}

// A copied version file without a line leaves the version "--"; a blank first line is an empty
// version.
TEST_F(Install, AnEmptyVersionFileShowsTwoDashes) {
  Units();
  // An empty file is still copied, unlike a missing one, which leaves the cell blank and logs a
  // failure. In the panel's file the blank first line counts as the version, so V3.00 on the
  // second line is not used.
  UnitFile("SWR001D001", "VERSION.DAT", "");
  UnitFile("PNL001D001", "VERSION.SCU", "\nV3.00\n");
  Show(kInstallPage);
  ASSERT_TRUE(RunJobs());
  EXPECT_EQ(Cell(1, 1, RowOf("SWR1")), "--");
  EXPECT_EQ(Cell(1, 1, RowOf("PNL1")), "");
}

// Only the line end ends a version line: tabs and bytes from 0x80 are text like any other.
TEST_F(Install, VersionLinesKeepTheirTabsAndHighBytes) {
  Units();
  // A plain char may be signed, which makes 0xb5 negative and easy to mistake for a control
  // character. The carriage return goes with the line end. Blanks and tabs right after the colon
  // are dropped, but the tab inside "V2\tx" stays.
  UnitFile("SWR001D001", "VERSION.DAT", "V1.20\tA\xb5\r\nName:\tV1\r\nCPU \xb5 : \t V2\tx\xe9\n");
  Show(kInstallPage);
  ASSERT_TRUE(RunJobs());
  EXPECT_EQ(Cell(1, 1, RowOf("SWR1")), "V1.20\tA\xb5");
  Select("SWR1");
  Show(kDetailPage);
  ASSERT_TRUE(RunJobs());
  ASSERT_EQ(List_GetRowCount(1), 2);
  EXPECT_EQ(Row(1, 0, 3), (std::vector<std::string>{"SWR1", "Name", "V1"}));
  EXPECT_EQ(Row(1, 1, 3), (std::vector<std::string>{"SWR1", "CPU\xb5", "V2\tx\xe9"}));
}

TEST_F(Install, TheOlderPageListsTheInstallFilesOfTheImportPath) {
  // One build searches a fixed path and the other takes GL_ImportDataPath, so the files go where
  // the running build looks.
  const std::string folder = build::FourMe ? "/mnt/usb/usb1" : "/mnt/usb/usb2";
  SafeStrCopy(GL_ImportDataPath, (folder + "/").c_str(), sizeof GL_ImportDataPath);
  // The two files differ in depth, in the case of the file name and keyword, and in the order of
  // their lines, and both must be read. "OTHER" is ignored, and install.cfg.old is left out
  // because the whole file name has to match.
  DeviceFile(folder + "/pkg/SWR/INSTALL.CFG", "TITLE QTR1000X Full\nversion V1.23\nTARGET SWR\nOTHER x\n");
  DeviceFile(folder + "/b/install.cfg", "TARGET DME\nVERSION 2.0\nTITLE RKH1000\n");
  DeviceFile(folder + "/b/install.cfg.old", "TARGET PNL\n");
  ShellRecorder shell;
  Show(kOldInstallPage);
  EXPECT_TRUE(Has(Sent(), "read Engineering Setup@System@Network Config@List"));
  EXPECT_TRUE(shell.Commands().empty());  // the search is a walk of the folder, no command runs
  ASSERT_EQ(List_GetRowCount(1), 2);
  // The file under b comes first although pkg was written first. The columns are target, version
  // and title, whatever the order in the file.
  EXPECT_EQ(Row(1, 0, 3), (std::vector<std::string>{"DME", "2.0", "RKH1000"}));
  EXPECT_EQ(Row(1, 1, 3), (std::vector<std::string>{"SWR", "V1.23", "QTR1000X Full"}));
  EXPECT_EQ(Box_GetOpenKind(), 0);
  TouchButton(54);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_NE(std::string(BoxCurrent.text).find("It will take approximately XX minutes."), std::string::npos);
  TouchBoxKey(16);  // Yes starts nothing
  EXPECT_EQ(Box_GetOpenKind(), 0);
  // The record was already emptied by the Sent() check after the page opened, so this covers just
  // the button and the Yes key.
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(shell.Commands().empty());
}

TEST_F(Install, TheOlderPageSearchesOnlyTheRemovableDisk) {
  DeviceFile("/mnt/data/install.cfg", "TARGET SWR\n");
  DeviceFile("/mnt/usb/usb1/x/install.cfg", "TARGET SWR\n");
  // In turn: a path that climbs out through "..", a folder elsewhere, a path without its leading
  // slash, a folder that merely begins with the same letters, and no path at all. The install.cfg
  // files written above exist, so a count of 0 shows that the folder was not walked.
  for (const char* path : {"/mnt/usb/usb1/../../mnt/data/", "/mnt/data/", "mnt/usb/usb1", "/mnt/usbx/", ""}) {
    if (build::FourMe) break;  // this build searches its fixed path
    SafeStrCopy(GL_ImportDataPath, path, sizeof GL_ImportDataPath);
    const std::string log = LogEcho([&] { Show(kOldInstallPage); });
    EXPECT_EQ(InstallCfgCount, 0) << path;
    EXPECT_NE(log.find("not searched"), std::string::npos) << path;
    ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE) << path;
    EXPECT_EQ(std::string(BoxCurrent.text), "Not Found.\n\nThe software package does not exist\non the removable disk.");
    // Closed so that the next round sees the box of its own page and not this one.
    Box_Close();
  }
  SafeStrCopy(GL_ImportDataPath, "/mnt/usb/usb3/", sizeof GL_ImportDataPath);
  Show(kOldInstallPage);
  // usb3 is an allowed path but holds no file, giving 0 and the message box. The fixed-path build
  // finds usb1/x/install.cfg whatever the setting.
  EXPECT_EQ(InstallCfgCount, build::FourMe ? 1 : 0);
  EXPECT_EQ(Box_GetOpenKind(), build::FourMe ? 0 : BOX_MESSAGE);
  EXPECT_TRUE(Install_PathIsUnder("/mnt/usb", "/mnt/usb"));
  // Dots within a name are allowed; only a part that is exactly ".." is refused, even where, as in
  // "/mnt/usb/usb1/..", it would end at the root itself. "/mnt/usb2" fails because the root must
  // be followed by a slash or the end.
  EXPECT_TRUE(Install_PathIsUnder("/mnt/usb/usb1/a..b/", "/mnt/usb"));
  EXPECT_FALSE(Install_PathIsUnder("/mnt/usb/usb1/..", "/mnt/usb"));
  EXPECT_FALSE(Install_PathIsUnder("/mnt/usb2", "/mnt/usb"));
}

TEST_F(Install, TheFormsShareOneLockEntryAndMaintenanceHasItsOwn) {
  int entries = 0;
  // Counted by hand, because LockItem_Find returns a single index and would not show a second
  // entry with the same id.
  for (int32_t i = 0; i < SYS_LockItemCount; ++i)
    if (LockItems[i].id == 0x73160008u) ++entries;
  EXPECT_EQ(entries, 1);
  const int32_t form = LockItem_Find(0x73160008);
  ASSERT_GE(form, 0);
  EXPECT_STREQ(LockItems[form].number, "7316.8");
  const int32_t maintenance = LockItem_Find(SYSTEM_MAINTENANCE_PAGE);
  ASSERT_GE(maintenance, 0);
  EXPECT_STREQ(LockItems[maintenance].number, "7316.12");
  EXPECT_EQ(LockItems[maintenance].available, 1u);
  // A locked page greys its editing keys; its page jumps stay.
  SetupLockData.lock_on = 1;
  // The page's own flag is set together with the general lock_on switch. The unit is then chosen
  // directly, since the form depends on the selected unit and the list page is not opened here.
  LockItems[form].locked = 1;
  LockItems[maintenance].locked = 1;
  Units(1024, 0);
  Install_SelectUnit("SWR1");
  Show(0x73160008);
  for (int32_t id : {build::FourMe ? 33 : 35, 37, 53, 54}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;
  Show(SYSTEM_MAINTENANCE_PAGE);
  for (int32_t id : {33, 34, 35, 36, 37, 49}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;
  EXPECT_EQ(page_test::KnobWithId(1), nullptr);  // no clock knobs
  // lock_on is global, so it is switched off again before the test ends.
  SetupLockData.lock_on = 0;
}

}  // namespace
