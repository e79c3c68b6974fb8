// The Unit Config forms in both programs: the switcher form's settings from the configuration
// word, edits, Clear and Execute with its reboot; the CCR Config / FM Data form; the File Auto
// Convert form; the model predicates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "pages/maintenance/all_page_display.h"
#include "pages/setup_system/install.h"
#include "pages/setup_system/unit_config.h"
#include "tests/pages/setup_system/install_harness.h"
#include "tests/support/setup_lock.h"

namespace {

constexpr uint32_t kUnitConfigRequest = 0x73160008;
const std::string kWord = "Engineering Setup@System@Install@Unit Config@CCR Config";
constexpr int32_t kPaneYes = 1;
constexpr int32_t kBtnClear = 53, kBtnExecute = 54;

class UnitConfig : public InstallPageTest {
 protected:
  void SwitcherForm(int32_t model, const char* unit = "SWR1") {
    Units(model, 0);
    Install_SelectUnit(unit);
    Show(kUnitConfigRequest);
  }
  // SWR1 of model 1024 at 1080p, where its DME interface is chosen, on the switcher form.
  void SwitcherFormAt1080p() {
    Units(1024, 0);
    SwrRecords[0].format = FORMAT_1080P;
    DeviceStructure();
    Install_SelectUnit("SWR1");
    Show(kUnitConfigRequest);
  }
  static int32_t Inhibit(int32_t id) { return BT_GetInhibit(id); }
};

TEST_F(UnitConfig, TheSwitcherFormShowsTheWordAndCollectsEdits) {
  SwitcherForm(build::FourMe ? 2048 : 1024);
  EXPECT_EQ(Page_CurrentRecord()->id, 0x73160308u);
  EXPECT_TRUE(Has(Sent(), "add 16@" + kWord));
  Report("16@" + kWord, "44");
  if (build::FourMe) {
    EXPECT_EQ(Cell(1, 0, 0), "SWR1");
    EXPECT_EQ(Cell(1, 2, 0), "On");
    return;  // this build's form edits FC Config and FM Ancillary
  }
  EXPECT_EQ(Row(1, 0, 5), (std::vector<std::string>{"SWR1", "Dual Link Mode", "On", "1-21 Mode", "2 units"}));
  EXPECT_EQ(Inhibit(kBtnClear), BT_GREYED);
  EXPECT_EQ(Inhibit(kBtnExecute), BT_GREYED);
  EXPECT_TRUE(page_test::Has(LocalPosts(), "LOCAL@Unit Config@Max Number of DME#1"));
  TouchButton(52);  // "4 units"
  EXPECT_EQ(Cell(1, 4, 0), "4 units");
  EXPECT_EQ(List_GetCellAttr(1, 4, 0), 3);
  EXPECT_EQ(Inhibit(kBtnClear), BT_RELEASED);
  EXPECT_EQ(Inhibit(kBtnExecute), BT_RELEASED);
  TouchButton(51);  // back to "2 units"
  EXPECT_EQ(Cell(1, 4, 0), "2 units");
  EXPECT_EQ(List_GetCellAttr(1, 4, 0), 0);
  EXPECT_EQ(Inhibit(kBtnClear), BT_GREYED);
  EXPECT_EQ(Inhibit(kBtnExecute), BT_GREYED);
  // Clear takes the reported values back.
  TouchButton(52);
  TouchButton(kBtnClear);
  EXPECT_EQ(Cell(1, 4, 0), "2 units");
  EXPECT_EQ(Inhibit(kBtnExecute), BT_GREYED);
  // A word of the other switcher is not this form's.
  Report("32@" + kWord, "0");
  EXPECT_EQ(Cell(1, 1, 0), "Dual Link Mode");
  // The M/E Split key is this model's; FM Ancillary is shown, not changed (function 31).
  EXPECT_EQ(Inhibit(49), BT_RELEASED);
  EXPECT_EQ(Inhibit(37), BT_GREYED);
  EXPECT_EQ(Inhibit(33), BT_GREYED);  // not at 1080p
}

TEST_F(UnitConfig, ExecuteWritesTheShownWordToBothSwitchersAndDrains) {
  if (build::FourMe) GTEST_SKIP() << "this build's form has no Max Number of DME";
  Units(1024, 0);
  Switcher(2, 1024);
  PanelAssign[1].second = 2;
  DualProcMode = 1;
  DeviceStructure();
  ASSERT_EQ(ActiveSwrCount, 2);
  Install_SelectUnit("SWR1");
  Show(kUnitConfigRequest);
  Report("16@" + kWord, "1");  // Spot CCR off, "4 units"
  TouchButton(51);             // "2 units": 1 | 32
  Sent();
  TouchButton(kBtnExecute);
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_EQ(std::string(Popup_Text(GetTopPopup())), "This operation will cause the system to\nreboot.\n\nContinue?");
  clock_.ClearDelays();
  TouchPaneKey(kPaneYes);
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(100, 9));
  EXPECT_NE(InitPopupId, 0);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "put 16@" + kWord + "#33"));
  EXPECT_TRUE(Has(sent, "put 32@" + kWord + "#33"));
  DualProcMode = 0;
}

// A DME I/F Type chosen before the switcher's word arrives stays chosen when it arrives: marked
// while it differs from the word, settled once the word holds it.
TEST_F(UnitConfig, AChoiceMadeBeforeTheWordArrivesStaysChosen) {
  if (build::FourMe) GTEST_SKIP() << "this build's form has no DME I/F Type";
  SwitcherFormAt1080p();
  ASSERT_EQ(Inhibit(34), BT_RELEASED);
  TouchButton(34);  // "Dual Link Mode"
  Report("16@" + kWord, "0");
  EXPECT_EQ(Cell(1, 1, 0), "Dual Link Mode");
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 3);
  EXPECT_EQ(Inhibit(kBtnExecute), BT_RELEASED);
  Report("16@" + kWord, "8");
  EXPECT_EQ(Cell(1, 1, 0), "Dual Link Mode");
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 0);
  EXPECT_EQ(Inhibit(kBtnExecute), BT_GREYED);
  Report("16@" + kWord, "0");  // nothing pending any more: the form follows the word
  EXPECT_EQ(Cell(1, 1, 0), "3G Mode");
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 0);
}

// Locked, the form greys every setting, Max Number of DME included, and takes no press; a choice
// kept from a visit before the lock does not bring Clear and Execute back. M/E Split, a page jump,
// stays usable.
TEST_F(UnitConfig, ALockedFormChangesNothingAndExecutesNothing) {
  if (build::FourMe) GTEST_SKIP() << "this build's form has no DME I/F Type or Max Number of DME";
  SwitcherFormAt1080p();
  TouchButton(34);  // "Dual Link Mode", not executed
  ScopedSetupLock lock(0x73160008);
  Show(kUnitConfigRequest);
  for (int32_t id : {33, 34, 35, 36, 37, 51, 52, kBtnClear, kBtnExecute}) EXPECT_EQ(Inhibit(id), BT_GREYED) << id;
  EXPECT_EQ(Inhibit(49), BT_RELEASED);
  Report("16@" + kWord, "0");
  EXPECT_EQ(Inhibit(kBtnClear), BT_GREYED);
  EXPECT_EQ(Inhibit(kBtnExecute), BT_GREYED);
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Unit Config@Max Number of DME"),
                  reinterpret_cast<intptr_t>("1"), 0, 0);
  EXPECT_EQ(Cell(1, 4, 0), "4 units");
  EXPECT_EQ(Inhibit(kBtnExecute), BT_GREYED);
}

// The lock greys the form's keys also when the row names no active switcher (the form then shows
// nothing else); without the lock they stay usable there.
TEST_F(UnitConfig, TheLockGreysTheFormsKeysAlsoWithoutItsSwitcher) {
  const std::vector<int32_t> keys = build::FourMe ? std::vector<int32_t>{33, 34, 37, kBtnClear, kBtnExecute}
                                                  : std::vector<int32_t>{33, 34, 35, 36, 37, kBtnClear, kBtnExecute};
  Units(1024, 0);
  Install_SelectUnit("SWR2");  // not active
  Show(kUnitConfigRequest);
  ASSERT_EQ(Page_CurrentRecord()->id, 0x73160308u);
  EXPECT_EQ(Inhibit(37), BT_RELEASED);
  ScopedSetupLock lock(0x73160008);
  Show(kUnitConfigRequest);
  for (int32_t id : keys) EXPECT_EQ(Inhibit(id), BT_GREYED) << id;
}

// A DME I/F Type left chosen on a model that has it is not shown on a form without the setting.
TEST_F(UnitConfig, AKeptChoiceShowsOnlyWhereTheFormOffersIt) {
  if (build::FourMe) GTEST_SKIP() << "this build's form has no DME I/F Type";
  SwitcherFormAt1080p();
  TouchButton(34);  // "Dual Link Mode", not executed
  SwitcherForm(1);
  Report("16@" + kWord, "0");
  EXPECT_EQ(Cell(1, 1, 0), "");
  EXPECT_EQ(Inhibit(kBtnExecute), BT_GREYED);
}

TEST_F(UnitConfig, ModelOneOffersNeitherDmeInterfaceNorFmAncillary) {
  if (build::FourMe) GTEST_SKIP() << "this build's form has no DME columns";
  SwitcherForm(1);
  Report("16@" + kWord, "16");
  EXPECT_EQ(List_GetColumnTitle(1, 1), std::string(""));
  EXPECT_EQ(List_GetColumnTitle(1, 2), std::string(""));
  EXPECT_EQ(Cell(1, 1, 0), "");
  EXPECT_EQ(Cell(1, 2, 0), "");
  for (int32_t id : {33, 34, 37, 49}) EXPECT_EQ(Inhibit(id), BT_HIDDEN) << id;
  EXPECT_EQ(Cell(1, 3, 0), "1-2 Mode");
  // A row that names no active switcher subscribes nothing.
  Install_SelectUnit("DME1");
  Sent();
  Show(0x73160308);
  EXPECT_TRUE(Containing(Sent(), kWord).empty());
}

TEST_F(UnitConfig, FileAutoConvertNeedsASwitcherVersionThatHasIt) {
  if (build::FourMe) GTEST_SKIP() << "this build has no Menu row";
  const struct Case {
    const char* version;
    bool usable;
  } cases[] = {{"5.45", true}, {"5.9", true}, {"5.41", false}, {"6.0", false}};
  for (const Case& c : cases) {
    Units(1, 0);
    SafeStrCopy(ActiveSwr[0]->version, c.version, sizeof ActiveSwr[0]->version);
    SetupTargetModelType = 1;
    Install_SelectUnit("Menu");
    Show(kUnitConfigRequest);
    ASSERT_EQ(Page_CurrentRecord()->id, 0x73160208u);
    Report("Info@System Setup Data@File Auto Convert", "0");
    EXPECT_EQ(Cell(1, 0, 0), "Menu");
    EXPECT_EQ(Cell(1, 1, 0), c.usable ? "Off" : "--") << c.version;
    EXPECT_EQ(Inhibit(33), c.usable ? BT_RELEASED : BT_GREYED) << c.version;
  }
  SafeStrCopy(ActiveSwr[0]->version, "5.45", sizeof ActiveSwr[0]->version);
  Show(kUnitConfigRequest);
  Sent();
  TouchButton(33);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "put Info@System Setup Data@File Auto Convert#1"));
  EXPECT_TRUE(Has(sent, "put Engineering Setup@System@Network Config@Define#true"));
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_EQ(std::string(Popup_Text(GetTopPopup())),
            "This change is stored in the non-volatile\nmemory, and it is not saved in the setup file.");
}

// The CCR Config / FM Data form: the page lookup never chooses it, All Page Display opens it as it
// opens every record. FM Data is the switcher's own item, shown by its bit alone and put at once;
// CCR Config and FM Ancillary are collected and executed with the rest of the word.
class UnitConfigCcrForm : public UnitConfig {
 protected:
  void SetUp() override {
    UnitConfig::SetUp();
    Units(16, 0);
    SwrRecords[0].format = FORMAT_1080I;
    DeviceStructure();
    Install_SelectUnit("SWR1");
    AllPageDisplayOn = 1;
    Show(0x73160108);
    AllPageDisplayOn = 0;
  }
  void TearDown() override {
    AllPageDisplayOn = 0;
    UnitConfig::TearDown();
  }
  const std::string fm_data_ = "Engineering Setup@System@Install@Unit Config@FM Data";
};

TEST_F(UnitConfigCcrForm, FmDataShowsItsBitAndIsPutAtOnce) {
  ASSERT_EQ(Page_CurrentRecord()->id, 0x73160108u);
  EXPECT_TRUE(Has(Sent(), "read 16@" + fm_data_));
  Report("16@" + kWord, "0");
  const struct {
    const char* value;
    const char* cell;
    const char* post;  // the value the FM Data keys light by
  } reports[] = {{"2", "Reverse", "2"}, {"0", "Normal", "0"}, {"3", "Reverse", "2"},
                 {"1", "Normal", "0"},  {"6", "Reverse", "2"}};
  for (const auto& r : reports) {
    Handled().clear();
    Report("16@" + fm_data_, r.value);
    EXPECT_EQ(Cell(1, 2, 0), r.cell) << r.value;
    EXPECT_EQ(Containing(LocalPosts(), "LOCAL@Unit Config@FM Data#"),
              std::vector<std::string>{std::string("LOCAL@Unit Config@FM Data#") + r.post})
        << r.value;
    EXPECT_EQ(BT_IsOn(36), std::string(r.post) == "2") << r.value;
    EXPECT_EQ(BT_IsOn(35), std::string(r.post) == "0") << r.value;
  }
  // FM Data takes no part in Clear and Execute.
  EXPECT_EQ(Inhibit(kBtnClear), BT_GREYED);
  EXPECT_EQ(Inhibit(kBtnExecute), BT_GREYED);

  for (const auto& key : {std::make_pair(36, "2"), std::make_pair(35, "0")}) {
    Sent();
    TouchButton(key.first);
    EXPECT_EQ(Containing(Sent(), fm_data_), std::vector<std::string>{"put 16@" + fm_data_ + "#" + key.second});
    ASSERT_NE(page_test::TopPane(), nullptr);
    EXPECT_EQ(std::string(Popup_Text(GetTopPopup())),
              "This change is stored in the non-volatile\nmemory, and it is not saved in the setup file.");
    ClosePopup(GetTopPopup());
  }
}

TEST_F(UnitConfigCcrForm, CcrConfigAndFmAncillaryAreExecutedWithTheWord) {
  Report("16@" + kWord, "2");  // Spot CCR, FM Ancillary off; the FM Data bit is not put back
  EXPECT_EQ(Cell(1, 1, 0), "Spot CCR");
  EXPECT_EQ(Cell(1, 3, 0), "Off");
  EXPECT_EQ(Inhibit(kBtnExecute), BT_GREYED);
  TouchButton(34);  // "Secondary CCR"
  EXPECT_EQ(Cell(1, 1, 0), "Secondary CCR");
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 3);
  EXPECT_EQ(Inhibit(kBtnClear), BT_RELEASED);
  EXPECT_EQ(Inhibit(kBtnExecute), BT_RELEASED);
  TouchButton(37);  // FM Ancillary on
  EXPECT_EQ(Cell(1, 3, 0), "On");
  Sent();
  TouchButton(kBtnExecute);
  TouchPaneKey(kPaneYes);
  EXPECT_EQ(Containing(Sent(), "put 16@" + kWord), std::vector<std::string>{"put 16@" + kWord + "#5"});
}

TEST_F(UnitConfig, ModelPredicates) {
  const int32_t top = build::FourMe ? 2048 : 1024;
  const int32_t other_top = build::FourMe ? 1024 : 2048;  // the other program's largest model
  const struct Case {
    int32_t model;
    int32_t format;
    int32_t three_d;
    bool ccr, fm_data, fm_ancillary, dme_if;
  } cases[] = {
      {top, FORMAT_1080I, 0, false, false, true, true},
      {other_top, FORMAT_1080I, 0, true, false, true, false},
      {512, FORMAT_1080P, 0, false, false, true, true},
      {64, FORMAT_1080I, 0, false, true, true, false},
      {64, FORMAT_720P, 0, false, false, true, false},
      {64, FORMAT_720P, 1, false, true, true, false},
      {16, FORMAT_1080PSF, 0, true, true, true, false},
      {1, FORMAT_1080I, 0, true, false, false, false},
      {8, FORMAT_1080I, 0, true, false, false, false},
      {128, FORMAT_1080I, 0, false, true, true, false},
      {128, FORMAT_720P, 0, false, false, true, false},
      {32, FORMAT_1080PSF, 0, true, true, true, false},
      {256, FORMAT_1080I, 0, false, false, true, false},
      {2, FORMAT_1080I, 0, true, false, false, false},
      {4, FORMAT_1080I, 1, true, true, false, false},
  };
  for (const Case& c : cases) {
    Units(c.model, 0);
    ActiveSwr[0]->format = c.format;
    ThreeDMode = c.three_d;
    EXPECT_EQ(UnitConfig_HasCcrConfig(0), c.ccr) << c.model;
    EXPECT_EQ(UnitConfig_HasFmData(0), c.fm_data) << c.model << " " << c.format;
    EXPECT_EQ(UnitConfig_HasFmAncillary(0), c.fm_ancillary) << c.model;
    EXPECT_EQ(UnitConfig_HasDmeIfType(0), c.dme_if) << c.model;
  }
  ThreeDMode = 1;
  for (int32_t n : {-1, -5, 1, 8}) {
    EXPECT_FALSE(UnitConfig_HasCcrConfig(n)) << n;
    EXPECT_FALSE(UnitConfig_HasFmData(n)) << n;
    EXPECT_FALSE(UnitConfig_HasFmAncillary(n)) << n;
    EXPECT_FALSE(UnitConfig_HasDmeIfType(n)) << n;
  }
  ThreeDMode = 0;
  EXPECT_EQ(UnitConfig_Prefix(0), 16);
  EXPECT_EQ(UnitConfig_Prefix(1), 32);
  EXPECT_EQ(UnitConfig_Prefix(2), 0);
}

}  // namespace
