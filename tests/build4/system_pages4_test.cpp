// swmenu4's System page pieces: the panel's Unit Config page with its restart, the FC Config of the
// switcher's form, the Format page's unused FC row and the Install/Unit Config page's buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "build4/system_pages4.h"
#include "build4/unit_config.h"
#include "components/button_ops.h"
#include "components/panes.h"
#include "core/app.h"
#include "core/pages.h"
#include "pages/setup_system/install.h"
#include "tests/pages/setup_system/install_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using page_test::ButtonOf;
using page_test::Has;

// One request number serves several forms: the page that opens depends on the unit selected on the
// Install page, PNL1 giving the panel's form and SWR1 the switcher's.
constexpr uint32_t kUnitConfigRequest = 0x73160008;
const std::string kHznPut = "put Engineering Setup@Panel@Operation@HZN Type#";
const std::string kReboot = "put File@Download@ControlPanel@Reboot#true";
const std::string kFcItem = "Engineering Setup@System@Install@Unit Config@FC Config";
constexpr int32_t kBtnClear = 53, kBtnExecute = 54;

// Fixture for the Install pages that starts each test from panel type 0 and FC configuration 1 ("4
// In 2 Out"). Both are globals, so TearDown restores them as well.
class System4 : public InstallPageTest {
 protected:
  void SetUp() override {
    InstallPageTest::SetUp();
    HznTypeIndex = 0;
    FcConfigWord = 1;
  }
  void TearDown() override {
    HznTypeIndex = 0;
    FcConfigWord = 1;
    InstallPageTest::TearDown();
  }
  // The unit has to be selected before Show, since the selection decides which form the request
  // opens.
  void PanelForm() {
    Units(2048, 0);
    Install_SelectUnit("PNL1");
    Show(kUnitConfigRequest);
  }
  static int32_t Inhibit(int32_t id) { return BT_GetInhibit(id); }
  // A button that is not on the page gives -1, which fails a comparison with 0 or 1 instead of
  // reading through a null pointer.
  static int32_t Undecided(int32_t id) { return ButtonOf(id) ? ButtonOf(id)->undecided : -1; }
};

TEST_F(System4, PanelFormShowsTheTypeAndMarksAChoice) {
  HznTypeIndex = 0;
  PanelForm();
  ASSERT_EQ(Page_CurrentRecord()->id, PNL_UNIT_CONFIG_PAGE);
  EXPECT_EQ(Cell(1, 0, 0), "PNL1");
  EXPECT_EQ(Cell(1, 1, 0), "HZN-3890");
  EXPECT_TRUE(BT_IsOn(33));
  // Execute is available on opening, before any choice, so the current type can be sent again.
  EXPECT_EQ(Inhibit(kBtnExecute), BT_RELEASED);

  TouchButton(35);  // HZN-9000
  EXPECT_EQ(Cell(1, 1, 0), "HZN-9000");
  // Attribute 3 marks a cell whose value is chosen but not yet executed; 0 is the normal look.
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 3);
  EXPECT_EQ(Undecided(35), 1);
  EXPECT_EQ(Inhibit(kBtnClear), BT_RELEASED);
  EXPECT_EQ(Inhibit(kBtnExecute), BT_RELEASED);
  // Choosing the value the panel already has counts as no choice: the mark goes, and Clear and
  // Execute are greyed.
  TouchButton(33);  // back to the panel's own
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 0);
  EXPECT_EQ(Inhibit(kBtnClear), BT_GREYED);
  EXPECT_EQ(Inhibit(kBtnExecute), BT_GREYED);

  // Clear takes a choice back.
  TouchButton(36);
  TouchButton(kBtnClear);
  EXPECT_EQ(Cell(1, 1, 0), "HZN-3890");
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 0);
  EXPECT_EQ(Undecided(36), 0);
  EXPECT_EQ(Inhibit(kBtnClear), BT_GREYED);
  EXPECT_EQ(Inhibit(kBtnExecute), BT_GREYED);

  // The server's value while the page is open, exactly one of the four names.
  Report("Engineering Setup@Panel@Operation@HZN Type", "HZN-9073");
  EXPECT_EQ(HznTypeIndex, 3);
  EXPECT_EQ(Cell(1, 1, 0), "HZN-9073");
  // The trailing blank makes this no valid name, so the type stays at 3.
  Report("Engineering Setup@Panel@Operation@HZN Type", "HZN-3840 ");
  EXPECT_EQ(HznTypeIndex, 3);
}

TEST_F(System4, PanelExecuteAsksThenPutsTheTypeBeforeTheReboot) {
  PanelForm();
  TouchButton(35);
  // Empties the list of sent lines so that the comparison below holds only what Execute caused.
  Sent();
  TouchButton(kBtnExecute);
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_STREQ(Popup_Text(GetTopPopup()), "This operation will cause the system to\nreboot.\n\nContinue?");
  // Only the waits made after the Yes are to be counted.
  clock_.ClearDelays();
  TouchPaneKey(1);
  EXPECT_NE(InitPopupId, 0);
  // The restart waits in fifty short steps of 9 rather than in one long delay.
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(50, 9));
  const std::vector<std::string> puts = LinesOf(Sent(), {"put"});
  // The whole list is compared, so the order counts: the type must be put before the reboot
  // request, or the restart could overtake it. It also shows that nothing else is put.
  EXPECT_EQ(puts, (std::vector<std::string>{kHznPut + "HZN-9000", kReboot}));

  // A No sends nothing.
  PanelForm();
  TouchButton(36);
  TouchButton(kBtnExecute);
  Sent();
  // Pane key 1 is Yes and key 2 is No.
  TouchPaneKey(2);
  EXPECT_TRUE(LinesOf(Sent(), {"put"}).empty());
}

TEST_F(System4, PanelExecuteAtOnceSendsTheCurrentType) {
  PanelForm();
  TouchButton(36);  // a choice left pending on leaving the page
  // The type changes behind the closed form, without a report, so the form can only show it by
  // reading the index again when it opens.
  HznTypeIndex = 2;
  PanelForm();
  EXPECT_EQ(Cell(1, 1, 0), "HZN-9000");
  Sent();
  TouchButton(kBtnExecute);
  TouchPaneKey(1);
  // The pending choice of button 36 was dropped on reopening; had it survived, another name would
  // be put here.
  EXPECT_TRUE(Has(Sent(), kHznPut + "HZN-9000"));
}

TEST_F(System4, LockedPanelFormGreysItsButtons) {
  // The lock has to exist before the form opens, and it lasts until the end of the test.
  ScopedSetupLock lock(kUnitConfigRequest);
  PanelForm();
  for (int32_t id : {33, 34, 35, 36, kBtnClear, kBtnExecute}) EXPECT_EQ(Inhibit(id), BT_GREYED) << id;
}

TEST_F(System4, SwitcherFormChoosesAndExecutesTheFcConfig) {
  Units(2048, 0);
  Install_SelectUnit("SWR1");
  Sent();
  Show(kUnitConfigRequest);
  ASSERT_EQ(Page_CurrentRecord()->id, 0x73160308u);
  // SetUp left the FC configuration at 1, hence this text before the server has reported anything.
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Unit Config@FC Config#4 In 2 Out"));
  // The form reads the item itself, besides the read that opens every page of this build.
  std::vector<std::string> reads;
  for (const std::string& line : SentWithPageEngine())
    if (line == "read " + kFcItem) reads.push_back(line);
  EXPECT_EQ(reads.size(), 2u);
  Report(kFcItem, "8 In");
  EXPECT_EQ(FcConfigWord, 0);
  EXPECT_EQ(Cell(1, 1, 0), "8 In");
  // Button 33 stands for "8 In" and button 34 for "4 In 2 Out".
  EXPECT_TRUE(BT_IsOn(33));
  TouchButton(34);
  EXPECT_EQ(Cell(1, 1, 0), "4 In 2 Out");
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 3);
  EXPECT_EQ(FcConfigWord, 0);  // nothing changes before Execute
  EXPECT_EQ(Inhibit(kBtnExecute), BT_RELEASED);
  Sent();
  TouchButton(kBtnExecute);
  TouchPaneKey(1);
  EXPECT_TRUE(Has(Sent(), "put " + kFcItem + "#4 In 2 Out"));
}

// The server's value is no choice: executing another setting puts back the FC Config reported.
TEST_F(System4, SwitcherFormExecutesTheReportedFcConfigWhenNoneWasChosen) {
  Units(2048, 0);
  Install_SelectUnit("SWR1");
  Show(kUnitConfigRequest);
  // The word was 1 from SetUp, so the "8 In" expected at the end can only come from this report.
  Report(kFcItem, "8 In");
  // Touching another setting is what makes Execute worth pressing; the FC Config itself stays
  // untouched.
  TouchButton(37);  // FM Ancillary
  ASSERT_EQ(Inhibit(kBtnExecute), BT_RELEASED);
  Sent();
  TouchButton(kBtnExecute);
  TouchPaneKey(1);
  EXPECT_TRUE(Has(Sent(), "put " + kFcItem + "#8 In"));
}

TEST_F(System4, FormatPageGreysTheUnusedFcRow) {
  Units(2048, 0);
  for (int32_t fc : {0, 1}) {
    SCOPED_TRACE(fc);
    // Set before Show so that the page is built with the configuration under test.
    FcConfigWord = fc;
    Show(0x73130300);
    SystemFormatPage_GreyFcRow();
    // Configuration 0 greys row 2 and configuration 1 greys row 1. The other row must keep
    // attribute 0, so exactly one of the two is grey.
    EXPECT_EQ(List_GetCellAttr(2, 0, fc == 0 ? 2 : 1), 1);
    EXPECT_EQ(List_GetCellAttr(2, 0, fc == 0 ? 1 : 2), 0);
  }
}

TEST_F(System4, InstallPageOffersUnitConfigByUnit) {
  struct Case {
    int32_t model;
    const char* unit;
    int32_t unit_config;
  } cases[] = {
      {2048, "PNL1", BT_RELEASED}, {2048, "SWR1", BT_RELEASED}, {1, "SWR1", BT_GREYED},
      {2048, "DME1", BT_GREYED},   {2048, "DCU1", BT_GREYED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.model));
    Units(c.model, 0);
    Install_SelectUnit(c.unit);
    Show(0x73160000);
    // The unit is selected once more after Show, so the refresh works on it whatever selection
    // opening the page left.
    Install_SelectUnit(c.unit);
    Install_RefreshButtons();
    EXPECT_EQ(Inhibit(35), c.unit_config);
  }
  // The second switcher has the form as the first has it.
  Units(2048, 0);
  Switcher(2, 2048);
  PanelAssign[1].second = 2;
  // The second switcher becomes active only once it is assigned to the panel, dual mode is on and
  // DeviceStructure has worked out the units again; the ASSERT stops the test if that did not
  // happen.
  DualProcMode = 1;
  DeviceStructure();
  ASSERT_EQ(ActiveSwrCount, 2);
  Show(0x73160000);
  Install_SelectUnit("SWR2");
  Install_RefreshButtons();
  EXPECT_EQ(Inhibit(35), BT_RELEASED);
  PanelAssign[1].second = 0;
  DualProcMode = 0;
  // Resetting the two settings is not enough: the structure derived from them has to be rebuilt
  // too, or later tests would still see two switchers.
  DeviceStructure();
  // A built-in DME (model type 128) has no Detail Information of its own.
  for (const auto& [model, detail] : {std::pair{128, BT_GREYED}, std::pair{4, BT_RELEASED}}) {
    // The record is cleared on each pass so that nothing of the previous model remains in it.
    DmeRecords[0] = DeviceRecord{};
    std::snprintf(DmeRecords[0].name, sizeof DmeRecords[0].name, "DME1");
    DmeRecords[0].model_type = model;
    DmeRecordCount = 1;
    Install_SelectUnit("DME1");
    Install_RefreshButtons();
    // On the Install page button 33 is Detail Information; on the unit forms the same number is a
    // choice button.
    EXPECT_EQ(Inhibit(33), detail) << model;
  }
  DmeRecordCount = 0;
  DmeRecords[0] = DeviceRecord{};
}

}  // namespace
