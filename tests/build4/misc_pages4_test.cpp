// swmenu4's Misc pieces through the page engine and the scripted server: the Aux Mix page with its
// mix switch, the Safe Title rows of fixed outputs, and the Side Flags and Group Edit openings.
#include "build4/misc_pages4.h"
#include "components/panes.h"
#include "pages/operation/misc_aux_mix.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/support/setup_lock.h"

namespace {

constexpr uint32_t kAuxMixPage = 0x32320000, kSafeTitlePage = 0x32210000;
constexpr int32_t kListX = 150, kAuxMixListY = 78;

std::string RatePath(int32_t bus) {
  return "Engineering Setup@Switcher@Output@Aux Mix@" + std::to_string(bus) + "@Transition Rate";
}
std::string ModePath(int32_t bus) {
  return "Engineering Setup@Switcher@Output@Aux@" + std::to_string(bus) + "@Aux Cut/Mix Mode Select";
}

class MiscPages4 : public OperationPageTest {
 protected:
  void SetUp() override {
    OperationPageTest::SetUp();
    SwrModelType = 2048;
    MiscAuxMixCurrentRow = 0;
    for (AuxMixRow& row : MiscAuxMixRows) row = AuxMixRow{};
  }
};

TEST_F(MiscPages4, AuxMixOpeningSubscribesRateAndModeOfEachPairAndClosingRemovesThem) {
  Show(kAuxMixPage);
  std::vector<std::string> expected;
  for (int32_t bus = 1; bus <= 23; bus += 2) {
    expected.push_back("add " + RatePath(bus));
    expected.push_back("add " + ModePath(bus));
  }
  EXPECT_EQ(Containing(Sent(), "Engineering Setup@Switcher@Output@Aux"), expected);
  EXPECT_EQ(CellOf(1, 0, 11), "12");
  EXPECT_EQ(CellOf(1, 1, 11), "Aux 23");
  EXPECT_EQ(CellOf(1, 1, 0), "Aux 1");
  EXPECT_EQ(MiscAuxMixPage_Init(0), -1);
  std::vector<std::string> removed;
  for (const std::string& l : Containing(Sent(), "Engineering Setup@Switcher@Output@Aux"))
    removed.push_back(l.substr(l.find(' ') + 1));
  for (std::string& l : expected) l = l.substr(l.find(' ') + 1);
  EXPECT_EQ(removed, expected);
}

TEST_F(MiscPages4, TheModeValueFillsItsRowAndTheButtonTogglesTheServerSetting) {
  Show(kAuxMixPage);
  Report(ModePath(5), "true");
  EXPECT_EQ(CellOf(1, 2, 2), "On");
  // Only "true" mixes: another value that begins like it leaves the pair on cut.
  Report(ModePath(7), "tru");
  EXPECT_EQ(CellOf(1, 2, 3), "");
  EXPECT_EQ(BT_GetState(49), BT_STATE_OFF);  // row 2 is not selected
  TouchListRow(kListX, kAuxMixListY, 2);
  EXPECT_EQ(MiscAuxMixCurrentRow, 2);
  EXPECT_EQ(KnobWithId(1)->value, 3);
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);
  Sent();
  Touch(154, 480);
  EXPECT_EQ(Containing(Sent(), "Aux Cut/Mix"), std::vector<std::string>{"put " + ModePath(5) + "#false"});
  // The lamp follows the server, not the touch.
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);
  Report(ModePath(5), "false");
  EXPECT_EQ(CellOf(1, 2, 2), "");
  EXPECT_EQ(BT_GetState(49), BT_STATE_OFF);
  Touch(154, 480);
  EXPECT_EQ(Containing(Sent(), "Aux Cut/Mix"), std::vector<std::string>{"put " + ModePath(5) + "#true"});
}

TEST_F(MiscPages4, KnobsSelectAndPutTheRateOfTheSelectedPair) {
  Show(kAuxMixPage);
  Report(RatePath(23), "45");
  DispatchMessage(LMSG_KNOBVAR, 1, 11, 1, 0);
  EXPECT_EQ(MiscAuxMixCurrentRow, 10);
  DispatchMessage(LMSG_KNOBVAR, 1, 12, 1, 0);
  EXPECT_EQ(MiscAuxMixCurrentRow, 11);
  EXPECT_EQ(List_GetCurrentRow(1), 11);
  EXPECT_EQ(KnobWithId(2)->value, 45);
  DispatchMessage(LMSG_KNOBVAR, 1, 13, 1, 0);
  EXPECT_EQ(MiscAuxMixCurrentRow, 11);
  Sent();
  DispatchMessage(LMSG_KNOBVAR, 2, 30, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 2, 1000, 1, 0);
  EXPECT_EQ(Containing(Sent(), "Aux Mix@"), std::vector<std::string>{"put " + RatePath(23) + "#30"});
}

// Both knobs show their value as a whole number; the panel knob turns by the pair's own steps.
TEST_F(MiscPages4, AuxMixKnobsShowIntegersAndStepByTheirOwnRate) {
  Show(kAuxMixPage);
  struct Case {
    int32_t id;
    double minimum, maximum, step;
  };
  for (const Case& c : {Case{1, 1, 12, 13}, Case{2, 0, 999, 7}}) {
    const KnobObject* k = KnobWithId(c.id);
    ASSERT_NE(k, nullptr) << c.id;
    EXPECT_EQ(k->format, 16u) << c.id;
    EXPECT_EQ(k->minimum, c.minimum) << c.id;
    EXPECT_EQ(k->maximum, c.maximum) << c.id;
    EXPECT_EQ(k->step, c.step) << c.id;
  }
}

TEST_F(MiscPages4, ValuesForBusesOutsideThePairsChangeNothing) {
  Show(kAuxMixPage);
  Report({{ModePath(25), "true"}, {ModePath(0), "true"}, {RatePath(25), "9"}, {RatePath(0), "9"},
          {"Engineering Setup@Switcher@Output@Aux@5", "true"}, {ModePath(5) + "@More", "true"}});
  for (int32_t row = 0; row < AUX_MIX_ROWS; ++row) {
    EXPECT_EQ(CellOf(1, 2, row), "") << row;
    EXPECT_EQ(CellOf(1, 3, row), "") << row;
  }
  // The second bus of a pair names its row too, the last pair's bus 24 as well.
  Report({{ModePath(24), "true"}, {RatePath(24), "9"}, {ModePath(6), "true"}});
  EXPECT_EQ(CellOf(1, 2, 11), "On");
  EXPECT_EQ(CellOf(1, 3, 11), "9");
  EXPECT_EQ(CellOf(1, 2, 2), "On");
}

// ---- Safe Title ------------------------------------------------------------------------------------

const std::string kSafeTitle = "Engineering Setup@Switcher@Output@Safe Title@";

class SafeTitle4 : public MiscPages4 {
 protected:
  // Output n is named `name` and offers a Safe Title.
  void Name(int32_t n, const std::string& name) {
    Report({{kSafeTitle + "List", std::to_string(n) + "," + name + ",a,b,c,d,e,x"},
            {kSafeTitle + std::to_string(n) + "@Safe Title", "true"},
            {"Misc@Safe Title@" + std::to_string(n) + "@Safe Title", "false"}});
  }
  void Select(int32_t n) { DispatchMessage(LMSG_KNOBVAR, 1, n, 1, 0); }
};

TEST_F(SafeTitle4, FixedOutputsGreyTheirRowAndTheButtonWhenSelected) {
  Show(kSafeTitlePage);
  Name(1, "Program 1");
  Name(3, "FC Output 1");
  Name(4, "Out 24");
  Name(5, "Program");
  Name(6, "DME Monitor 1");
  Tick();
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);  // row 1 still selected
  Select(3);
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
  Select(5);  // matches none of the names: the page's own rule (offered) holds
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  Select(4);
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
  Select(6);
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
  // A non-matching row the page itself greys (not offered) stays grey.
  Report({{kSafeTitle + "List", "7,Program 2,a,b,c,d,e,x"}, {kSafeTitle + "7@Safe Title", "false"}});
  Select(7);
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
}

// The setup lock changes nothing of it: a matching selected row greys 49, any other leaves the
// page's own rule.
TEST_F(SafeTitle4, UnderTheSetupLockOnlyAMatchingRowGreysTheButton) {
  ScopedSetupLock lock(kSafeTitlePage);
  Show(kSafeTitlePage);
  Name(1, "Program 1");
  Name(2, "Multi Viewer 2");
  Name(3, "Clean");
  Tick();
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  Select(2);
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
  EXPECT_EQ(List_GetCellAttr(1, 0, 1), 1);
  Select(3);
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  EXPECT_EQ(List_GetCellAttr(1, 0, 2), 0);
}

TEST(MiscPieces4, GreyNamedOutputMatchesOnlyWholeNames) {
  for (const char* name : {"Out 25", "Out 1 ", "FC Output", "Multi Viewer 3", "", "out 1"})
    EXPECT_EQ(MiscSafeTitlePage_GreyNamedOutput(0, name), 0) << name;
  EXPECT_EQ(MiscSafeTitlePage_GreyNamedOutput(0, nullptr), 0);
}

// ---- Side Flags and Group Edit openings ------------------------------------------------------------

TEST_F(MiscPages4, SideFlagsOpensGreyingNoButtonAndGroupEditWithoutAMessage) {
  Show(0x32130000);
  for (int32_t id : ButtonIds()) EXPECT_EQ(BT_GetInhibit(id), BT_RELEASED) << id;
  Show(0x00220000);
  Tick();
  EXPECT_EQ(GetTopPopup(), 0);
}

}  // namespace
