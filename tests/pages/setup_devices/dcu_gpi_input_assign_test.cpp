// Engineering Setup > DCU > GPI Input Assign: subscriptions, the select buttons, the Aux override
// round trip, the level list and its knob, and the feeding port of an input.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/graphics.h"
#include "core/settings.h"
#include "pages/setup_devices/dcu/dcu_gpi_model.h"
#include "tests/pages/setup_devices/gpi_harness.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace gpi_test;

const std::string kAssign = DCU_GPI_INPUT_ASSIGN;
const std::string kIn1 = "Engineering Setup@DCU1@Input Config";

class DcuGpiInputAssign : public DcuGpiPageTest {
 protected:
  void Enter() {
    Show(DCU_GPI_INPUT_ASSIGN_PAGE);
    Sent();
  }
  void Input(int32_t row) { TouchRowOf(1, 110, 76, 8, row); }
  void Action(int32_t row) { TouchRowOf(2, 490, 76, 8, row); }
  static double KnobMax(int32_t id) {
    const KnobObject* k = KnobWithId(id);
    return k ? k->maximum : -1;
  }
  int32_t RowNamed(const std::string& name) {
    for (int32_t i = 0; i < List_GetRowCount(2); ++i)
      if (CellOf(2, 1, i) == name) return i;
    return -1;
  }
};

TEST_F(DcuGpiInputAssign, EntrySubscribesInOrderAndExitRemovesTheThreeGroups) {
  Show(DCU_GPI_INPUT_ASSIGN_PAGE);
  std::vector<std::string> lines;
  for (const std::string& l : Sent())
    if (l.find("Panel@Common") == std::string::npos && (StartsWith(l, "add ") || StartsWith(l, "read "))) lines.push_back(l);
  ASSERT_EQ(lines.size(), 256u);
  EXPECT_EQ(lines[0], "read Engineering Setup@Panel@Xpt Assign@Source@List");
  EXPECT_EQ(lines[1], "add Engineering Setup@System@Format@List");
  EXPECT_EQ(lines[2], "add " + kIn1 + "@1");
  EXPECT_EQ(lines[205], "add Engineering Setup@DCU2@Input Config@102");
  EXPECT_EQ(lines[206], "add " + kAssign + "@1");
  EXPECT_EQ(lines.back(), "add " + kAssign + "@50");
  Show(DCU_INPUT_CONFIG_PAGE);
  EXPECT_EQ(Starting(Sent(), "remove " + kAssign + "@").size(), 50u);
}

TEST_F(DcuGpiInputAssign, AuxOverrideSentAndShownBack) {
  Enter();
  Input(3);
  Press(180, 370);  // SCU2
  Press(112, 460);  // _RISING
  const int32_t row = RowNamed("Aux ? O'ride Src ?");
  ASSERT_GE(row, 0);
  Action(row);
  Knob(4, 3);
  Knob(5, 145);
  Sent();
  TouchButton(38);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@4#0x02,0x02,0x001D,0x0091,0x0603"});
  Push(kAssign + "@4#0x02,0x02,0x001D,0x0091,0x0603");
  EXPECT_EQ(CellOf(1, 3, 3), "Aux 3 O'ride Src 145");
  EXPECT_EQ(KnobValue(4), 3);
  EXPECT_EQ(KnobValue(5), 145);
}

// The Action knob of a level input reaches the first 33 rows of the level list, and every row the
// compact models offer; an input whose trigger is none of the five counts no Sub rows.
TEST_F(DcuGpiInputAssign, TheActionKnobReachesTheLevelListByModelAndHlSetFollowsTheTrigger) {
  Enter();
  Input(0);
  Press(112, 370);  // SCU1
  Press(316, 460);  // _LEVEL
  ASSERT_EQ(CellOf(2, 1, 0), "Simul");
  const int32_t shown = build::FourMe ? 34 : 35;
  EXPECT_EQ(List_GetRowCount(2), shown);
  Action(1);
  EXPECT_EQ(KnobMax(2), 33);
  EXPECT_FALSE(Greyed(54));
  Target(build::FourMe ? 2048 : 1024);
  Press(112, 460);  // _RISING
  Press(316, 460);  // _LEVEL
  Action(1);
  ASSERT_LT(List_GetRowCount(2), 33);
  EXPECT_EQ(KnobMax(2), List_GetRowCount(2));
  Target(0);
  const int32_t mp2 = Mp2Flag[0];
  Mp2Flag[0] = 1;
  Input(7);
  Push(kAssign + "@8#0x07,0x01,0x0002,0x0000,0x0210");  // an unknown trigger, M/E1 Cut
  EXPECT_EQ(CellOf(1, 3, 7), "M/E1 Cut");
  EXPECT_EQ(KnobMax(2), build::FourMe ? 102 : 216 - 12);
  Mp2Flag[0] = mp2;
  Input(0);
  Press(316, 460);  // _LEVEL
  Press(384, 460);  // NOP
  EXPECT_TRUE(Greyed(54));
  // A missing target and trigger.
  Input(5);
  Sent();
  TouchButton(38);
  EXPECT_EQ(BoxText(), "Please set Target, Trigger Type.");
  EXPECT_TRUE(Puts().empty());
}

// Edits left unsent on one visit are gone on the next: the input shown blank is the one checked.
TEST_F(DcuGpiInputAssign, EntryForgetsTheEditsOfTheLastVisit) {
  Enter();
  Input(3);
  Press(180, 370);  // SCU2
  Press(112, 460);  // _RISING
  ASSERT_GT(List_GetRowCount(2), 0);
  Show(DCU_INPUT_CONFIG_PAGE);
  Enter();
  EXPECT_EQ(CellOf(1, 3, 3), " ");
  TouchButton(38);
  EXPECT_EQ(BoxTitle(), "GPI Input");
  EXPECT_EQ(BoxText(), "Please set Target, Trigger Type.");
  EXPECT_TRUE(Puts().empty());
}

TEST_F(DcuGpiInputAssign, TheRegNoKnobRunsByTheActionsArgumentKind) {
  Enter();
  Input(1);
  Press(112, 370);  // SCU1
  Press(248, 460);  // _ANY
  struct Case {
    const char* action;
    int32_t max;
  };
  for (const Case& c : {Case{"Master SS ? Rcl", 99}, Case{"SS ? Rcl", 99}, Case{"M/E1 K1 SS ? Rcl", 4},
                        Case{"Effect ? Rcl", 399}, Case{"Shotbox ? Rcl", 99}, Case{"Macro ? Rcl", 250}}) {
    const int32_t row = RowNamed(c.action);
    ASSERT_GE(row, 0) << c.action;
    Knob(2, row + 1);
    const KnobObject* reg = KnobWithId(5);
    ASSERT_NE(reg, nullptr) << c.action;
    EXPECT_STREQ(reg->label, "Reg No");
    EXPECT_EQ(reg->maximum, c.max) << c.action;
  }
}

TEST_F(DcuGpiInputAssign, TheSelectButtonsSendAndMarkTheirTriggerAndTarget) {
  // The targets, then the triggers left to right, and the codes each stands for.
  struct Case {
    int32_t x, y;
    const char* value;  // an input value of that target or trigger
  };
  const std::vector<Case> targets = {{112, 370, "0x04,0x01,0x0009,0x0000,0x0000"},
                          {180, 370, "0x04,0x02,0x0009,0x0000,0x0000"},
                          {248, 370, "0x04,0x03,0x0009,0x0000,0x0000"}};
  const std::vector<Case> triggers = {{112, 460, "0x02,0x01,0x0009,0x0000,0x0000"},
                           {180, 460, "0x03,0x01,0x0009,0x0000,0x0000"},
                           {248, 460, "0x04,0x01,0x0009,0x0000,0x0000"},
                           {384, 460, "0x00,0x01,0x0009,0x0000,0x0000"}};
  Enter();
  Input(1);
  for (const std::vector<Case>* group : {&targets, &triggers}) {
    for (const Case& c : *group) {
      Push(kAssign + "@2#" + c.value);
      Tick();
      for (const Case& other : *group)
        EXPECT_EQ(ShowsImage(other.x, other.y, IMG_PSELm_on), other.x == c.x) << c.value << " at " << other.x;
      // From KF Run of SCU1 on either edge the button sends its code.
      Push(kAssign + "@2#0x04,0x01,0x0009,0x0000,0x0000");
      Press(c.x, c.y);
      Sent();
      TouchButton(38);
      EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@2#" + c.value});
    }
  }
}

TEST_F(DcuGpiInputAssign, HlSetOpensTheFormatFormForTheSystemAndSwitcherFormats) {
  Enter();
  struct Case {
    const char* value;
    const char* text;
    uint32_t page;
  };
  const Case cases[] = {{"0x01,0x01,0x1087,0x1080,0xF001", "System Format", DCU_GPI_HL_FORMAT_PAGE},
                        {"0x01,0x02,0x1087,0x1080,0xF000", "SWR Format", DCU_GPI_HL_FORMAT_PAGE},
                        {"0x01,0x03,0x1004,0x1003,0xF000", "SWR Aspect", DCU_GPI_HL_SET_PAGE},
                        {"0x01,0x01,0x1006,0x1005,0xF001", "Level Enable", DCU_GPI_HL_SET_PAGE}};
  for (const Case& c : cases) {
    Show(DCU_GPI_INPUT_ASSIGN_PAGE);
    Input(2);
    Push(kAssign + "@3#" + c.value);
    ASSERT_EQ(CellOf(1, 3, 2), c.text);
    ASSERT_FALSE(Greyed(54)) << c.text;
    RequestedPageId = 0;
    TouchButton(54);
    EXPECT_EQ(RequestedPageId, c.page) << c.text;
    RequestedPageId = 0;
  }
  // A Panel Status input has no H and L to set.
  Push(kAssign + "@3#0x01,0x01,0x1100,0x1101,0x0000");
  ASSERT_EQ(CellOf(1, 3, 2), "Panel Status");
  EXPECT_TRUE(Greyed(54));
  TouchButton(37);
  EXPECT_EQ(RequestedPageId, 0x73250000u);
  RequestedPageId = 0;
}

TEST_F(DcuGpiInputAssign, ActionSetRefusesTheFormatsAndSimulWhileASwitcherIsActive) {
  const std::vector<std::string> refused = {"Simul", "System Format", "SWR Format", "DME Ch1-Ch4 Format",
                                            "DME Ch5-Ch8 Format"};
  for (const int32_t model : {2, 512, build::FourMe ? 2048 : 1024}) {
    SCOPED_TRACE(model);
    Target(model, true);
    Enter();
    Input(0);
    Press(112, 370);  // SCU1
    Press(316, 460);  // _LEVEL
    // A press leaves the button as it is; start the knob off the first row so each row is a turn.
    Knob(2, 2);
    for (int32_t row = 0; row < List_GetRowCount(2); ++row) {
      Knob(2, row + 1);
      const std::string name = CellOf(2, 1, List_GetCurrentRow(2));
      bool want = false;
      for (const std::string& r : refused) want = want || (model == 2 && r == name);
      EXPECT_EQ(Greyed(38), want) << name;
    }
  }
}

// With no switcher active, Action Set keeps the state the last action row gave it.
TEST_F(DcuGpiInputAssign, WithNoActiveSwitcherActionSetKeepsItsState) {
  Target(2, true);
  Enter();
  Input(0);
  Press(112, 370);  // SCU1
  Press(316, 460);  // _LEVEL
  Knob(2, 2);
  Knob(2, 1);
  ASSERT_EQ(CellOf(2, 1, List_GetCurrentRow(2)), "Simul");
  ASSERT_TRUE(Greyed(38));
  Target(2, false);
  Knob(2, 2);
  ASSERT_EQ(CellOf(2, 1, List_GetCurrentRow(2)), "Custom 1");
  EXPECT_TRUE(Greyed(38));
  Target(2, true);
  Knob(2, 3);
  EXPECT_FALSE(Greyed(38));
  Target(2, false);
  Knob(2, 1);
  EXPECT_FALSE(Greyed(38));
}

// The Aux override's source knob: compact on the 1024 switcher (2048 in swmenu4).
TEST_F(DcuGpiInputAssign, AuxSourceKnobRunsOverTheSwitchersSources) {
  struct Case {
    int32_t model;
    double max;
  };
  const std::vector<Case> cases = {
      {0, 180}, {1024, build::FourMe ? 180.0 : 88.0}, {2048, build::FourMe ? 56.0 : 180.0}};
  for (const Case& c : cases) {
    Target(c.model);
    Enter();
    Push(kAssign + "@4#0x02,0x02,0x001D,0x0091,0x0603");
    Input(3);
    ASSERT_NE(KnobWithId(5), nullptr) << c.model;
    EXPECT_EQ(KnobWithId(5)->maximum, c.max) << c.model;
  }
}

TEST_F(DcuGpiInputAssign, NopInputsShowTheirTargetAndActionGrey) {
  Enter();
  Push({kAssign + "@1#0x00,0x01,0x0009,0x0000,0x0000", kAssign + "@2#0x02,0x01,0x0009,0x0000,0x0000"});
  for (int32_t column : {2, 3}) {
    EXPECT_EQ(List_GetCellAttr(1, column, 0), 1) << column;
    EXPECT_EQ(List_GetCellAttr(1, column, 1), 0) << column;
  }
  EXPECT_EQ(CellOf(1, 4, 0), "NOP");
}

TEST_F(DcuGpiInputAssign, TwoPortsFeedingOneInputLeaveTheRemainingPortShown) {
  Enter();
  Push({kIn1 + "@12#0x03", kIn1 + "@20#0x03", kIn1 + "@20#0xFF"});
  EXPECT_EQ(CellOf(1, 1, 2), "1-12");
}

TEST_F(DcuGpiInputAssign, SetupLockInhibitsTheSelectButtons) {
  ScopedSetupLock lock(DCU_GPI_INPUT_ASSIGN_PAGE);
  Show(DCU_GPI_INPUT_ASSIGN_PAGE);
  Tick();
  EXPECT_TRUE(ShowsImage(112, 370, IMG_PSELm_dis));
  Press(112, 370);
  Tick();
  EXPECT_TRUE(ShowsImage(112, 370, IMG_PSELm_dis));
  EXPECT_TRUE(Greyed(38));
  EXPECT_EQ(KnobWithId(5), nullptr);
}

}  // namespace
