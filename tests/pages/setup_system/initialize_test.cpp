// The Initialize page: Reset and All Clear marks with the units marked together, the reported
// start-up settings beside them, and Execute: the other units first, the panels last, the menu
// macros cleared after a panel's All Clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/pages.h"
#include "kit/boxes.h"
#include "macros/menu_macro.h"
#include "pages/setup_system/initialize.h"
#include "tests/pages/setup_system/format_harness.h"
#include "tests/support/fixtures.h"
#include "tests/support/macro_files.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace format_test;

constexpr uint32_t kInitializePage = 0x73150000;
constexpr const char* kMarkPost = "LOCAL@Engineering Setup@System@Initialize@Initialize#";
constexpr const char* kInitializePut = "put Engineering Setup@System@Initialize@Initialize#";
constexpr const char* kAllClearText = "This operation will cause all data to be\ninitialized.\n\nContinue?";
constexpr const char* kRebootText = "This operation will cause the system to\nreboot.\n\nContinue?";
// The rows: PNL1, SWR1, SWR2, DME1, DME3.
constexpr int32_t kPnl1 = 0, kSwr1 = 1, kSwr2 = 2, kDme1 = 3, kDme3 = 4;

class InitializePage : public FormatPageTest {
 protected:
  void SetUp() override {
    FormatPageTest::SetUp();
    Initialize = InitializeTable{};
    // PNL1, SWR1 with DME1 (model 64; 128 in swmenu4), SWR2 with DME3 (model 2), KFX1.
    SetUnits(Units{{1, 2}, {1, 3}, 1, 1024, {build::FourMe ? 128 : 64, 2}});
  }
  void SelectRow(int32_t row) { TouchListRow(130, 76, row); }
  void MarkRow(int32_t row, int32_t button) {
    SelectRow(row);
    TouchButton(button);
    Settle();
  }
  static std::vector<std::string> MarkTexts() {
    std::vector<std::string> out;
    for (int32_t row = 0; row < Initialize.count; ++row) out.push_back(Cell(1, 4, row));
    return out;
  }
  static std::vector<int32_t> MarkAttrs() {
    std::vector<int32_t> out;
    for (int32_t row = 0; row < Initialize.count; ++row) out.push_back(Mark(1, 4, row));
    return out;
  }
};

TEST_F(InitializePage, MarkingASwitcherMarksTheOtherSwitcherAndItsBuiltInDme) {
  Show(kInitializePage);
  const std::vector<std::string> adds = Starting(Sent(), "add Engineering Setup@System@Start Up@");
  EXPECT_EQ(adds.size(), 21u);
  ASSERT_EQ(Initialize.count, 5);
  Report("Engineering Setup@System@Start Up@Resume@SWR2", "Custom");
  EXPECT_EQ(Cell(1, 1, kSwr2), "Custom");

  MarkRow(kSwr1, 33);
  if (build::FourMe) {
    // SWR1 and the DME1 of model 128 share their mark with every panel row.
    EXPECT_EQ(MarkTexts(), (std::vector<std::string>{"Reset", "Reset", "Reset", "Reset", ""}));
    EXPECT_EQ(MarkAttrs(), (std::vector<int32_t>{3, 3, 3, 3, 0}));
  } else {
    EXPECT_EQ(MarkTexts(), (std::vector<std::string>{"", "Reset", "Reset", "Reset", ""}));
    EXPECT_EQ(MarkAttrs(), (std::vector<int32_t>{0, 3, 3, 3, 0}));
  }
  EXPECT_TRUE(BT_IsOn(33));

  // The knob moves the row but not the lit button.
  DispatchMessage(LMSG_KNOBVAR, 1, 5, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), kDme3);
  EXPECT_TRUE(BT_IsOn(33));
  DispatchMessage(LMSG_KNOBVAR, 1, 6, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), kDme3);

  Handled().clear();
  MarkRow(kSwr1, 33);  // the same button again takes the marks away
  EXPECT_EQ(MarkTexts(), std::vector<std::string>(5, ""));
  EXPECT_EQ(MarkAttrs(), std::vector<int32_t>(5, 0));
  EXPECT_TRUE(Has(LocalPosts(), std::string(kMarkPost) + "null"));
  EXPECT_FALSE(BT_IsOn(33));
  EXPECT_FALSE(BT_IsOn(34));

  MarkRow(kDme3, 34);  // DME3 of model 2 goes alone
  EXPECT_EQ(MarkTexts(), (std::vector<std::string>{"", "", "", "", "All Clear"}));
  SelectRow(kPnl1);
  EXPECT_FALSE(BT_IsOn(34)) << "an unmarked row lights neither button";
  SelectRow(kDme3);
  EXPECT_TRUE(BT_IsOn(34));
}

// A switcher and its DME of model 64 are marked together, from either row; a switcher's mark goes
// to the other switcher too, but not on to that one's built-in DME.
TEST_F(InitializePage, TheBuiltInPartnersOfBothSwitchersShareTheirMarks) {
  struct Case {
    std::vector<int32_t> dme_models;  // DME1, DME3
    int32_t row;
    std::vector<std::string> marks;  // PNL1, SWR1, SWR2, DME1, DME3
  };
  const Case cases[] = {
      {{2, 64}, kSwr2, {"", "Reset", "Reset", "", "Reset"}},
      {{2, 64}, kDme3, {"", "", "Reset", "", "Reset"}},
      {{64, 64}, kDme1, {"", "Reset", "", "Reset", ""}},
      {{2, 2}, kSwr2, {"", "Reset", "Reset", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Initialize = InitializeTable{};
    SetUnits(Units{{1, 2}, {1, 3}, 0, 1024, c.dme_models});
    Show(kInitializePage);
    ASSERT_EQ(Initialize.count, 5);
    MarkRow(c.row, 33);
    EXPECT_EQ(MarkTexts(), c.marks);
  }
}

TEST_F(InitializePage, ExecuteSendsTheOtherUnitsFirstAndClearsTheMenuMacrosAfterThePanel) {
  ShellRecorder shell;
  macro_test::LoadRegister(root_, 4, macro_test::OneTextEvents({"put R#4\n"}), 500, "Four");
  ASSERT_TRUE(FileExists(root_.At("/mnt/data/Menu_Macro_tmp")));
  Show(kInitializePage);
  MarkRow(kSwr1, 33);
  MarkRow(kPnl1, 34);
  EXPECT_EQ(MarkTexts(), (std::vector<std::string>{"All Clear", "Reset", "Reset", "Reset", ""}));
  TouchButton(54);
  EXPECT_STREQ(BoxCurrent.title, "Initialize");
  EXPECT_EQ(BoxText(), kAllClearText);

  Sent();
  clock_.ClearDelays();
  std::vector<std::string> before_wait;
  std::string pane_text;
  bool first = true;
  clock_.OnDelay([&](uint32_t) {
    if (!first) return;
    first = false;
    before_wait = Sent();
    const char* text = Popup_Text(GetTopPopup());
    pane_text = text ? text : "";
  });
  TouchBoxKey(kYes);
  clock_.OnDelay(nullptr);
  EXPECT_EQ(Starting(before_wait, kInitializePut),
            (std::vector<std::string>{std::string(kInitializePut) + "Reset,SWR1", std::string(kInitializePut) + "Reset,SWR2",
                                      std::string(kInitializePut) + "Reset,DME1"}));
  EXPECT_EQ(pane_text, "Initializing now...");
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(build::FourMe ? 10 : 100, 9));
  EXPECT_EQ(Puts(), std::vector<std::string>{std::string(kInitializePut) + "All Clear,PNL1"});

  char name[16];
  MenuMacro_GetName(4, name, sizeof name);
  EXPECT_STREQ(name, "MMCR4");
  EXPECT_EQ(MenuMacro_IsEmpty(4), 1);
  EXPECT_FALSE(FileExists(root_.At("/mnt/data/Menu_Macro_tmp")));
  // No reboot: the only shell line is the menu-macro folder's removal.
  EXPECT_EQ(shell.Commands(), std::vector<std::string>{"/bin/rm -rf /mnt/data/Menu_Macro_tmp"});
  EXPECT_EQ(MarkTexts(), std::vector<std::string>(5, ""));
  EXPECT_TRUE(Has(LocalPosts(), std::string(kMarkPost) + "null"));
}

TEST_F(InitializePage, ResetMarksAskForARebootAndNoMarkAsksNothing) {
  Show(kInitializePage);
  TouchButton(54);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  MarkRow(kDme3, 33);
  TouchButton(54);
  EXPECT_EQ(BoxText(), kRebootText);
  Sent();
  TouchBoxKey(kNo);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
  EXPECT_EQ(Cell(1, 4, kDme3), "Reset") << "No keeps the marks";
}

TEST_F(InitializePage, WithoutUnitsTheKnobRunsOneToZeroAndNothingIsMarkedOrAsked) {
  ActiveUnitCount = 0;
  Show(kInitializePage);
  ASSERT_EQ(Initialize.count, 0);
  const KnobObject* knob = page_test::KnobWithId(1);
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(knob->minimum, 1);
  EXPECT_EQ(knob->maximum, 0);
  for (int32_t v : {0, 1, 2}) DispatchMessage(LMSG_KNOBVAR, 1, v, 1, 0);
  EXPECT_EQ(Initialize.current, 0);
  Sent();
  TouchButton(33);
  Settle();
  TouchButton(54);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
}

TEST_F(InitializePage, ALockedPageGreysItsButtonsAndTheKnobStillMoves) {
  ScopedSetupLock lock(kInitializePage);
  Show(kInitializePage);
  for (int32_t id : {33, 34, 54}) EXPECT_EQ(Inhibit(id), 1) << id;
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), kSwr1);
  (void)kDme1;
}

}  // namespace
