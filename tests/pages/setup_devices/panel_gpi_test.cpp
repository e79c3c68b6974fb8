// The Panel > Device Interface GPI pages: GPI Input, its H/L Set pages and GPI Output, through the
// page engine and the scripted server, in both programs.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/graphics.h"
#include "core/pages.h"
#include "tests/pages/setup_devices/gpi_harness.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace gpi_test;

const std::string kFc = PNL_GPI_FC_FORMAT;
constexpr int32_t kPortListX = 110, kPickerX = 500, kListY = 76;
// The target buttons' corners by program: M/E-1, M/E-2, M/E-3 (swmenu5), P/P, Common/Setup.
constexpr int32_t kMe2X = 180, kCommonX = build::FourMe ? 384 : 520;
constexpr int32_t kTargetY = 370, kTriggerY = 460;

std::string In(int32_t port, const std::string& value) { return kGpiIn + "@" + std::to_string(port) + "#" + value; }
std::string Out(int32_t port, const std::string& value) { return kGpiOut + "@" + std::to_string(port) + "#" + value; }

class GpiInput : public GpiPageTest {
 protected:
  void Enter() {
    Show(PNL_GPI_INPUT_PAGE);
    Sent();
  }
  void SelectPort(int32_t row) { TouchListRow(kPortListX, kListY, row); }
  void Pick(int32_t row) { TouchListRow(kPickerX, kListY, row); }
  void ActionSet() { TouchButton(38); }
  // The page's own lines among those sent.
  static std::vector<std::string> PageLines(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.find("GPI Input") != std::string::npos || l.find("Source@List") != std::string::npos ||
          l.find("System@Format@List") != std::string::npos)
        out.push_back(l);
    return out;
  }
};

TEST_F(GpiInput, EntrySubscribesInOrderShowsBlankPortsAndExitRemoves) {
  // Enter from another page: a test before may have left this one shown.
  Show(PNL_GPI_OUTPUT_PAGE);
  Sent();
  Show(PNL_GPI_INPUT_PAGE);
  std::vector<std::string> want = {"read Engineering Setup@Panel@Xpt Assign@Source@List"};
  for (int32_t i = 1; i <= 8; ++i) want.push_back("add " + kGpiIn + "@" + std::to_string(i));
  want.push_back("add Engineering Setup@System@Format@List");
  EXPECT_EQ(PageLines(Sent()), want);
  for (int32_t i = 0; i < 8; ++i) {
    EXPECT_EQ(CellOf(1, 0, i), std::to_string(i + 1));
    EXPECT_EQ(CellOf(1, 1, i), " ");
  }
  Show(PNL_GPI_OUTPUT_PAGE);
  std::vector<std::string> removes;
  for (int32_t i = 1; i <= 8; ++i) removes.push_back("remove " + kGpiIn + "@" + std::to_string(i));
  removes.push_back("remove Engineering Setup@System@Format@List");
  EXPECT_EQ(Starting(PageLines(Sent()), "remove "), removes);
}

TEST_F(GpiInput, AuxOverrideRoundTripAndSourceNames) {
  Enter();
  Push(In(3, "0x02,0x001D,0x000C,0x0603"));
  EXPECT_EQ(CellOf(1, 1, 2), "Aux 3 O'ride Src 12");
  EXPECT_EQ(CellOf(1, 2, 2), "_RISING");
  SelectPort(2);
  EXPECT_EQ(KnobValue(4), 3);
  EXPECT_EQ(KnobValue(5), 12);
  ActionSet();
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(3, "0x02,0x001D,0x000C,0x0603")});
  Push("Engineering Setup@Panel@Xpt Assign@Source@List#150,x,Name,y");
  Knob(5, 150);
  EXPECT_EQ(CellOf(3, 0, 0), "150 (PREM6)");
  EXPECT_EQ(CellOf(3, 1, 0), "Name");
  EXPECT_EQ(List_GetCellAttr(3, 1, 0), 0) << "the Aux override's source is not grey";
  Knob(4, 7);
  ActionSet();
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(3, "0x02,0x001D,0x0096,0x0607")});
  // Out-of-range sources and port values are refused and change nothing.
  Push({"Engineering Setup@Panel@Xpt Assign@Source@List#181,x,Far,y", In(9, "0x02,0x0002,0x0000,0x0210"),
        kGpiIn + "@3@x#0x02,0x0002,0x0000,0x0210", In(3, "0x02,0x0002,0x0000")});
  EXPECT_EQ(CellOf(1, 1, 2), "Aux 3 O'ride Src 12");
}

// A value whose fields select no list leaves the port as it was; a hidden action is found only as
// its list's end, whose name is empty.
TEST_F(GpiInput, ValuesOfNoListAreRefusedAndHiddenActionsShowNoName) {
  Enter();
  Push(In(1, "0x02,0x0002,0x0000,0x0210"));
  Push({In(1, "0x02,0x0002,0x0000,0x0F10"), In(1, "0x01,0x0000,0x0000,0x0210"), In(1, "0x00,0x0099,0x0000,0x0000")});
  EXPECT_EQ(CellOf(1, 1, 0), "M/E-1 Cut");
  EXPECT_EQ(CellOf(1, 2, 0), "_RISING");
  SelectPort(0);
  ActionSet();
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, "0x02,0x0002,0x0000,0x0210")});
  Push(In(2, "0x02,0x0102,0x0000,0x0000"));  // Custom 3
  EXPECT_EQ(CellOf(1, 1, 1), "");
  EXPECT_EQ(CellOf(1, 2, 1), "_RISING");
}

TEST_F(GpiInput, ANopPortShowsItsActionGrey) {
  Enter();
  Push({In(1, "0x00,0x0002,0x0000,0x0210"), In(2, "0x02,0x0002,0x0000,0x0210")});
  EXPECT_EQ(CellOf(1, 2, 0), "NOP");
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 1);
  EXPECT_EQ(List_GetCellAttr(1, 1, 1), 0);
  Push(In(1, "0x04,0x0002,0x0000,0x0210"));
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 0);
}

// Under the setup lock the H/L Set pages keep their keys grey and send nothing, both as they open
// on a port whose value is known and when the port's value comes again.
TEST_F(GpiInput, TheSetupLockKeepsTheHlSetKeysGrey) {
  ScopedSetupLock lock(PNL_GPI_HL_SET_PAGE);
  struct Case {
    int32_t row;
    uint32_t page;
    std::string value;
    std::vector<int32_t> keys;
  };
  for (const Case& c : {Case{0, PNL_GPI_HL_SET_PAGE, "0x01,0x1003,0x1004,0xF001", {49, 50}},
                        Case{1, PNL_GPI_HL_FORMAT_PAGE, "0x01,0x1087,0x1080,0xF001", {49, 50, 51, 52}}}) {
    SCOPED_TRACE(c.page);
    Enter();
    Push(In(c.row + 1, c.value));
    SelectPort(c.row);
    RequestedPageId = c.page;
    Pass();
    ASSERT_EQ(CurrentPageId, c.page);
    for (const bool again : {false, true}) {
      SCOPED_TRACE(again);
      if (again) Push(In(c.row + 1, c.value));
      Sent();
      for (int32_t key : c.keys) {
        EXPECT_TRUE(Greyed(key)) << key;
        TouchButton(key);
      }
      EXPECT_TRUE(Puts().empty());
    }
  }
}

// The numbers the operator set follow a picked action into the list of another trigger; picking
// the port's own action again takes the port's number back.
TEST_F(GpiInput, PickedNumbersFollowTheActionAcrossTriggersAndPicks) {
  Enter();
  Push(In(1, "0x02,0x0002,0x0000,0x0210"));
  SelectPort(0);
  Press(kCommonX, kTargetY);
  ASSERT_EQ(CellOf(2, 1, 0), "Master SS ? Rcl");
  Knob(5, 7);
  Press(248, kTriggerY);  // either edge: the Common list without the Aux override
  ASSERT_EQ(CellOf(2, 1, 0), "Master SS ? Rcl");
  ActionSet();
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, "0x04,0x001A,0x0007,0x0000")});

  Push(In(2, "0x02,0x0010,0x0005,0x0000"));
  SelectPort(1);
  ASSERT_EQ(CellOf(2, 1, 1), "SS ? Rcl");
  ASSERT_EQ(List_GetCurrentRow(2), 1);
  Pick(0);
  Pick(1);
  ActionSet();
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(2, "0x02,0x0010,0x0005,0x0000")});
}

// "Simul" and "Panel Status" send their fixed pairs; "Simul" is not offered on the 512 and 1024
// switchers.
TEST_F(GpiInput, SimulAndPanelStatusSendTheirFixedPairs) {
  GL_EmergencyMode = 1;
  struct Case {
    int32_t model;
    std::vector<std::string> names;  // the Common level list after "System Aspect"
  };
  const Case cases[] = {{2, {"Simul", "Level Enable", "Panel Status"}},
                        {512, {"Level Enable", "Panel Status"}},
                        {1024, {"Level Enable", "Panel Status"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    Target(c.model);
    Enter();
    Push(In(1, "0x01,0x0000,0x0000,0x0000"));
    SelectPort(0);
    Press(kCommonX, kTargetY);
    std::vector<std::string> names;
    for (int32_t r = 2; r < List_GetRowCount(2) - 1; ++r) names.push_back(CellOf(2, 1, r));
    EXPECT_EQ(names, c.names);
  }
  Target(2);
  Enter();
  Push(In(1, "0x01,0x0000,0x0000,0x0000"));
  SelectPort(0);
  Press(kCommonX, kTargetY);
  Pick(2);
  ActionSet();
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, "0x01,0x1002,0x1001,0x0000")});
  Pick(4);
  ActionSet();
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, "0x01,0x1100,0x1101,0x0000")});
}

TEST_F(GpiInput, MissingFieldsOpenTheBoxAndSendNothing) {
  Enter();
  // A fresh page offers no rows: a target button on a port whose trigger never came picks nothing.
  SelectPort(1);
  Press(kMe2X, kTargetY);
  EXPECT_EQ(List_GetRowCount(2), 0);
  ActionSet();
  EXPECT_EQ(BoxTitle(), "GPI Input");
  EXPECT_EQ(BoxText(), "Please Set Target, Trigger Type.");
  EXPECT_TRUE(Puts().empty());
  Box_Close();
  Settle();
  Push(In(1, "0x02,0x0002,0x0000,0x0210"));
  EXPECT_EQ(CellOf(1, 1, 0), "M/E-1 Cut");
  // Such a port selects no list, so list 2 keeps the rows it showed; the trigger is still missing.
  SelectPort(0);
  SelectPort(1);
  Press(kMe2X, kTargetY);
  EXPECT_GT(List_GetRowCount(2), 0);
  EXPECT_EQ(CellOf(2, 1, 0), "Cut");
  ActionSet();
  EXPECT_EQ(BoxText(), "Please Set Trigger Type.");
  EXPECT_TRUE(Puts().empty());
  Box_Close();

  Push(In(1, "0x02,0x0011,0x0000,0x0412"));
  EXPECT_EQ(CellOf(1, 1, 0), "M/E-3 K2 SS 0 Rcl");
  SelectPort(0);
  ActionSet();
  EXPECT_EQ(BoxText(), "Please Set Reg No.");
  EXPECT_TRUE(Puts().empty());
  Box_Close();
  Settle();  // the Action Set flash held back while the box was open
  Knob(5, 4);
  ActionSet();
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, "0x02,0x0011,0x0004,0x0412")});
  Push(In(1, "0x02,0x0011,0x0004,0x0412"));
  EXPECT_EQ(CellOf(1, 1, 0), "M/E-3 K2 SS 4 Rcl");
}

// Edits left unsent on one visit are gone on the next: the port shown blank is the one checked.
TEST_F(GpiInput, EntryForgetsTheEditsOfTheLastVisit) {
  Enter();
  Push(In(2, "0x02,0x0002,0x0000,0x0210"));
  SelectPort(1);
  Press(kMe2X, kTargetY);
  ASSERT_GT(List_GetRowCount(2), 0);
  Show(PNL_GPI_OUTPUT_PAGE);
  Enter();
  EXPECT_EQ(CellOf(1, 1, 1), " ");
  ActionSet();
  EXPECT_EQ(BoxTitle(), "GPI Input");
  EXPECT_EQ(BoxText(), "Please Set Target, Trigger Type.");
  EXPECT_TRUE(Puts().empty());
}

// A reported port marks the target button of its list, and only that one; "No Action" marks none.
TEST_F(GpiInput, AReportedPortMarksTheTargetOfItsList) {
  struct Case {
    int32_t x;  // the target button, 0 for none
    std::string value;
  };
  std::vector<std::pair<int32_t, const char*>> banks = {{112, "02"}, {kMe2X, "03"}};
  if (!build::FourMe) banks.insert(banks.end(), {{248, "04"}, {316, "0A"}, {384, "0B"}});
  banks.push_back({build::FourMe ? 248 : 452, "01"});  // P/P
  std::vector<Case> cases;
  for (const auto& b : banks) cases.push_back({b.first, "0x02,0x0002,0x0000,0x" + std::string(b.second) + "10"});
  cases.push_back({kCommonX, "0x02,0x0009,0x0000,0x0000"});  // KF Run
  cases.push_back({0, "0x02,0x0000,0x0000,0x0000"});
  const int32_t targets = build::FourMe ? 4 : 7;
  const int32_t xs[] = {112, kMe2X, 248, build::FourMe ? kCommonX : 316, 384, 452, 520};
  Enter();
  for (const Case& c : cases) {
    Push(In(1, c.value));
    SelectPort(0);
    Tick();
    for (int32_t i = 0; i < targets; ++i)
      EXPECT_EQ(ShowsImage(xs[i], kTargetY, IMG_PSELm_on), xs[i] == c.x) << c.value << " at " << xs[i];
  }
}

TEST_F(GpiInput, ActionKnobShowsThePickedRowAlsoWhenItHoldsNoEntry) {
  Enter();
  // A port whose trigger never came offers no rows; the picked row is still the first.
  SelectPort(1);
  ASSERT_EQ(List_GetRowCount(2), 0);
  EXPECT_FALSE(KnobEmpty(2));
  EXPECT_EQ(KnobValue(2), 1);
  Push(In(2, "0x02,0x0011,0x0000,0x0412"));
  EXPECT_EQ(CellOf(1, 1, 1), "M/E-3 K2 SS 0 Rcl");
  const int32_t row = List_GetCurrentRow(2);
  ASSERT_GE(row, 0);
  EXPECT_EQ(KnobValue(2), row + 1);
}

TEST_F(GpiInput, EachTriggerButtonStandsForItsTrigger) {
  // The trigger buttons left to right, the code each sends and a port value of that trigger.
  struct Case {
    int32_t x;
    const char* code;
    const char* value;
  };
  const Case cases[] = {
      {112, "0x02", "0x02,0x0002,0x0000,0x0210"}, {180, "0x03", "0x03,0x0002,0x0000,0x0210"},
      {248, "0x04", "0x04,0x0002,0x0000,0x0210"}, {316, "0x01", "0x01,0x1087,0x1080,0xF001"},
      {384, "0x00", "0x00,0x0002,0x0000,0x0210"},
  };
  Enter();
  // A port's trigger marks its button, and only that one.
  for (const Case& c : cases) {
    Push(In(1, c.value));
    SelectPort(0);
    Tick();
    for (const Case& other : cases)
      EXPECT_EQ(ShowsImage(other.x, kTriggerY, IMG_PSELm_on), other.x == c.x) << c.value << " at " << other.x;
  }
  // From an M/E-1 Cut on a rising edge, each button sends its trigger: the edges and NOP keep the
  // Cut, the level moves to the bank's "No Action".
  for (const Case& c : cases) {
    Push(In(1, "0x02,0x0002,0x0000,0x0210"));
    SelectPort(0);
    Press(c.x, kTriggerY);
    ActionSet();
    const std::string rest = std::string(c.code) == "0x01" ? ",0x0000,0x0000,0x0000" : ",0x0002,0x0000,0x0210";
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, c.code + rest)}) << c.x;
  }
}

// H/L Set opens its page for every port but a "Panel Status" one, also before any value came.
TEST_F(GpiInput, HlSetIsGreyedOnlyForAPanelStatusPort) {
  // "Panel Status" is offered in emergency mode; its shown flag is put back afterwards.
  const int32_t emergency = GL_EmergencyMode;
  uint32_t shown[GPI_LEVEL_ENTRIES];
  for (int32_t i = 0; i < GPI_LEVEL_ENTRIES; ++i) shown[i] = GpiLevelCatalogue[i].shown;
  GL_EmergencyMode = 1;
  Enter();
  EXPECT_FALSE(Greyed(54));
  struct Case {
    const char* value;
    const char* text;
    bool greyed;
  };
  const Case cases[] = {
      {"0x02,0x0002,0x0000,0x0210", "M/E-1 Cut", false},
      {"0x00,0x0002,0x0000,0x0210", "M/E-1 Cut", false},
      {"0x01,0x1087,0x1080,0xF001", "System Format", false},
      {"0x01,0x1003,0x1004,0xF001", "System Aspect", false},
      {"0x01,0x1100,0x1101,0x0000", "Panel Status", true},
  };
  for (const Case& c : cases) {
    Push(In(4, c.value));
    SelectPort(3);
    EXPECT_EQ(CellOf(1, 1, 3), c.text);
    EXPECT_EQ(Greyed(54), c.greyed) << c.value;
  }
  // A level port on another row than the selected leaves the selected one's state.
  Push(In(5, "0x01,0x1087,0x1080,0xF001"));
  EXPECT_TRUE(Greyed(54));
  // An edge port opens the H/L Set page, which offers it nothing to set.
  Push(In(4, "0x02,0x0002,0x0000,0x0210"));
  TouchButton(54);
  EXPECT_EQ(RequestedPageId, PNL_GPI_HL_SET_PAGE);
  Pass();
  ASSERT_EQ(CurrentPageId, PNL_GPI_HL_SET_PAGE);
  EXPECT_TRUE(Greyed(49));
  EXPECT_TRUE(Greyed(50));
  GL_EmergencyMode = emergency;
  for (int32_t i = 0; i < GPI_LEVEL_ENTRIES; ++i) GpiLevelCatalogue[i].shown = shown[i];
}

TEST_F(GpiInput, LevelPortsSendTheirDefaultsAndTheUnitFormat) {
  Target(1024);
  Enter();
  Push(In(1, "0x01,0x0000,0x0000,0x0000"));
  Press(kCommonX, kTargetY);
  ASSERT_EQ(CellOf(2, 1, 0), "System Format");
  ASSERT_EQ(CellOf(2, 1, 1), "System Aspect");
  EXPECT_EQ(CellOf(2, 1, 2), "Level Enable") << "Simul is not offered on model 1024";
  Pick(1);
  ActionSet();
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, "0x01,0x1004,0x1003,0xF001")});
  Pick(0);
  ActionSet();
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, "0x01,0x1088,0x1088,0xF001")});
  // The first known pair of the panel's switcher and its two DMEs gives the format.
  PanelSwitcher(1);
  SwitcherAssign[1][1] = 2;
  Push({"Engineering Setup@System@Format@List#DME2,25/50,1080PsF,x,y",
        "Engineering Setup@System@Format@List#DME3,24,1080PsF,x,y"});
  ActionSet();
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, "0x01,0x108F,0x108F,0xF001")});
  Push("Engineering Setup@System@Format@List#SWR1,25/50,1080i,x,y");
  ActionSet();
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, "0x01,0x1087,0x1087,0xF001")});
}

TEST_F(GpiInput, SystemFormatGreysActionSetOnASwitcherWithFourDmeChannels) {
  Target(128, true);
  Enter();
  Push(In(1, "0x01,0x0000,0x0000,0x0000"));
  Press(kCommonX, kTargetY);
  ASSERT_EQ(CellOf(2, 1, 0), "System Format");
  Pick(0);
  EXPECT_TRUE(Greyed(38));
  ActionSet();
  EXPECT_TRUE(Puts().empty());
  Pick(1);
  EXPECT_FALSE(Greyed(38));
  // Once the setup target is a 512 or 1024 switcher, the next change releases it.
  Pick(0);
  ASSERT_TRUE(Greyed(38));
  Target(512, true);
  Pick(1);
  Pick(0);
  EXPECT_FALSE(Greyed(38));
}

TEST_F(GpiInput, HlSetOpensTheFormOfThePortsAction) {
  Enter();
  Push({In(1, "0x01,0x1087,0x1080,0xF001"), In(2, "0x01,0x1003,0x1004,0xF001")});
  EXPECT_EQ(CellOf(1, 1, 0), "System Format");
  SelectPort(0);
  TouchButton(54);
  EXPECT_EQ(RequestedPageId, PNL_GPI_HL_FORMAT_PAGE);
  RequestedPageId = 0;
  SelectPort(1);
  TouchButton(54);
  EXPECT_EQ(RequestedPageId, PNL_GPI_HL_SET_PAGE);
  Pass();
  ASSERT_EQ(CurrentPageId, PNL_GPI_HL_SET_PAGE);
  Sent();
  EXPECT_EQ(CellOf(4, 1, 0), "4:3");
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(2, "0x01,0x1003,0x1004,0xF001")});
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(2, "0x01,0x1004,0x1003,0xF001")});
  Push(In(2, "0x01,0x1087,0x1080,0xF001"));
  EXPECT_EQ(RequestedPageId, PNL_GPI_HL_FORMAT_PAGE);
}

TEST_F(GpiInput, HlSetSendsEachChoiceWithItsComplement) {
  struct Case {
    const char* port;  // the port's value
    int32_t choice;    // the row of list 4
    int32_t key;       // H Set 49, L Set 50
    const char* sent;
  };
  const Case cases[] = {
      {"0x01,0x1003,0x1004,0xF001", 0, 49, "0x01,0x1003,0x1004,0xF001"},
      {"0x01,0x1003,0x1004,0xF001", 0, 50, "0x01,0x1004,0x1003,0xF001"},
      {"0x01,0x1003,0x1004,0xF001", 1, 49, "0x01,0x1004,0x1003,0xF001"},
      {"0x01,0x1005,0x1006,0xF001", 0, 49, "0x01,0x1006,0x1005,0xF001"},
      {"0x01,0x1005,0x1006,0xF001", 0, 50, "0x01,0x1005,0x1006,0xF001"},
      {"0x01,0x1005,0x1006,0xF001", 1, 49, "0x01,0x1005,0x1006,0xF001"},
      {"0x01,0x1005,0x1006,0xF001", 1, 50, "0x01,0x1006,0x1005,0xF001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.port) + " row " + std::to_string(c.choice) + " key " + std::to_string(c.key));
    Enter();
    Push(In(1, c.port));
    SelectPort(0);
    RequestedPageId = PNL_GPI_HL_SET_PAGE;
    Pass();
    ASSERT_EQ(CurrentPageId, PNL_GPI_HL_SET_PAGE);
    Sent();
    Knob(2, c.choice + 1);
    TouchButton(c.key);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, c.sent)});
  }
}

// The H/L Set page follows the port's action: out of the level choices it empties its lists and
// greys its keys, back in them it offers the choices with its keys usable again.
TEST_F(GpiInput, HlSetPageFollowsThePortsActionOutOfAndBackIntoTheLevelChoices) {
  Enter();
  Push(In(1, "0x01,0x1003,0x1004,0xF001"));
  SelectPort(0);
  RequestedPageId = PNL_GPI_HL_SET_PAGE;
  Pass();
  ASSERT_EQ(CurrentPageId, PNL_GPI_HL_SET_PAGE);
  Push(In(1, "0x02,0x0002,0x0000,0x0210"));
  EXPECT_EQ(List_GetRowCount(4), 0);
  EXPECT_TRUE(Greyed(49));
  EXPECT_TRUE(Greyed(50));
  EXPECT_EQ(KnobWithId(2), nullptr);
  Push(In(1, "0x01,0x1006,0x1005,0xF001"));
  EXPECT_EQ(CellOf(4, 1, 0), "Disable");
  EXPECT_FALSE(Greyed(49));
  EXPECT_FALSE(Greyed(50));
  ASSERT_NE(KnobWithId(2), nullptr);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, "0x01,0x1006,0x1005,0xF001")});
}

// The Aux override's source knob runs over the cross-point sources: compact on the 1024 switcher,
// in both programs.
TEST_F(GpiInput, AuxSourceKnobRunsOverTheSwitchersSources) {
  struct Case {
    int32_t model;
    double max;
  };
  for (const Case& c : {Case{0, 180}, Case{1024, 88}, Case{2048, 180}}) {
    Target(c.model);
    Enter();
    Push(In(3, "0x02,0x001D,0x000C,0x0603"));
    SelectPort(2);
    ASSERT_NE(KnobWithId(5), nullptr) << c.model;
    EXPECT_EQ(KnobWithId(5)->maximum, c.max) << c.model;
  }
}

class GpiFormatForm : public GpiInput {
 protected:
  // Port 1 on Format with the codes given, the Format form on screen.
  void EnterForm(const std::string& high_low = "0x1087,0x1080") {
    Enter();
    Push(In(1, "0x01," + high_low + ",0xF001"));
    SelectPort(0);
    RequestedPageId = PNL_GPI_HL_FORMAT_PAGE;
    Pass();
    ASSERT_EQ(CurrentPageId, PNL_GPI_HL_FORMAT_PAGE);
  }
  void Converter(int32_t row) { TouchListRow(110, 230, row); }
  void Choice(int32_t row) { TouchListRow(490, kListY, row); }
  // The choice row of a shown format name, -1 when none.
  static int32_t ChoiceRow(const std::string& name) {
    for (int32_t i = 0; i < List_GetRowCount(4); ++i)
      if (CellOf(4, 1, i) == name) return i;
    return -1;
  }
};

TEST_F(GpiFormatForm, SubscribesTheConvertersThenThePortAndRemovesInReverse) {
  EnterForm();
  const std::vector<std::string> lines = Sent();
  const std::vector<std::string> adds = Starting(lines, "add " + kFc + "@");
  EXPECT_EQ(adds.size(), 48u);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Starting(lines, "add ").back(), "add " + kGpiIn + "@1");
  EXPECT_EQ(Containing(adds, "@Input13-16@8").size(), 1u);
  Show(PNL_GPI_OUTPUT_PAGE);
  std::vector<std::string> removes;
  for (const std::string& l : Starting(Sent(), "remove "))
    if (l.find("Panel@Common") == std::string::npos) removes.push_back(l);
  ASSERT_GE(removes.size(), 49u);
  EXPECT_EQ(removes[0], "remove " + kGpiIn + "@1");
  EXPECT_EQ(Starting(removes, "remove " + kFc + "@").size(), 48u);
}

// The server answers the form's add with the port's value: the form refills its choices from it
// and keeps the one picked.
TEST_F(GpiFormatForm, APortReportWhileShownKeepsTheChoicesOffered) {
  EnterForm();
  auto names = [] {
    std::vector<std::string> out;
    for (int32_t i = 0; i < List_GetRowCount(4); ++i) out.push_back(CellOf(4, 1, i));
    return out;
  };
  const std::vector<std::string> offered = names();
  ASSERT_GT(offered.size(), 2u);
  const int32_t row = ChoiceRow("1080i/50");
  ASSERT_GT(row, 0);
  Choice(row);
  for (const char* value : {"0x01,0x1087,0x1080,0xF001", "0x01,0x1088,0x1081,0xF001"}) {
    SCOPED_TRACE(value);
    Push(In(1, value));
    Tick();
    EXPECT_EQ(names(), offered);
    EXPECT_EQ(List_GetCurrentRow(4), row);
    EXPECT_EQ(KnobValue(2), row + 1);
    Sent();
    TouchButton(49);
    const std::string low = std::string(value).substr(12, 6);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, "0x01,0x1087," + low + ",0xF001")});
  }
}

TEST_F(GpiFormatForm, ConverterSetsValuesAndRedPairs) {
  EnterForm();
  Sent();
  Converter(1);
  const int32_t row = ChoiceRow("1080i/50");
  ASSERT_GE(row, 0);
  Choice(row);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFc + "@Input5-8@1#0x1087,0x1080"});
  Push({kFc + "@Input13-16@1#0x1087,0x1087", kFc + "@Input1-4@1#0x1087,0x1087,0x1"});
  EXPECT_EQ(CellOf(3, 2, 3), "1080i/50");
  EXPECT_EQ(CellOf(3, 3, 3), "1080i/50");
  EXPECT_EQ(List_GetCellAttr(3, 2, 3), 2);
  EXPECT_EQ(List_GetCellAttr(3, 3, 3), 2);
  EXPECT_EQ(CellOf(3, 2, 0), " ----- ") << "a value with three fields is ignored";
}

TEST_F(GpiFormatForm, FrameDelayReleasesOnlyTheConverterSideThePortCanDelay) {
  EnterForm("0x1087,0x1080");
  Sent();
  Converter(0);
  const int32_t row = ChoiceRow("Frame Delay");
  ASSERT_GE(row, 0);
  Choice(row);
  EXPECT_TRUE(Greyed(49));
  EXPECT_TRUE(Greyed(50));
  EXPECT_FALSE(Greyed(51));
  EXPECT_TRUE(Greyed(52));
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFc + "@Input1-4@1#0x1087,0x1080"});
  // A port whose low format can be delayed releases L Set, which copies that format.
  Push(In(1, "0x01,0x1082,0x1088,0xF001"));
  EXPECT_FALSE(Greyed(51));
  EXPECT_FALSE(Greyed(52));
  Sent();
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFc + "@Input1-4@1#0x1087,0x1088"});
}

TEST_F(GpiFormatForm, FsAndFrameDelayReleaseOnlyTheConverterKeysOfTheInputRows) {
  struct Case {
    int32_t model;
    const char* choice;
    int32_t row;
    std::vector<int32_t> greyed;  // of 49-52
  };
  // The port's own formats are 1080i/50 (delayable) and 480i/59.94 (not). The input converters are
  // the first four rows of the full form and the first two of the compact one.
  const std::vector<Case> cases = {
      {0, "480i/59.94(with FS)", 0, {49, 50}},    {0, "576i/50(with FS)", 3, {49, 50}},
      {0, "480i/59.94(with FS)", 4, {49, 50, 51, 52}}, {1024, "576i/50(with FS)", 1, {49, 50}},
      {1024, "480i/59.94(with FS)", 2, {49, 50, 51, 52}}, {0, "Frame Delay", 3, {49, 50, 52}},
      {0, "Frame Delay", 5, {49, 50, 51, 52}},   {1024, "Frame Delay", 2, {49, 50, 51, 52}},
      {0, "720P/50", 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.choice) + " on row " + std::to_string(c.row) + " of model " + std::to_string(c.model));
    Target(c.model);
    EnterForm("0x1087,0x1080");
    Knob(1, c.row + 1);
    Knob(2, ChoiceRow(c.choice) + 1);
    std::vector<int32_t> greyed;
    for (int32_t id : {49, 50, 51, 52})
      if (Greyed(id)) greyed.push_back(id);
    EXPECT_EQ(greyed, c.greyed);
    Show(PNL_GPI_OUTPUT_PAGE);
  }
}

TEST_F(GpiFormatForm, HSetWithoutALowFormatSendsTheNoFormatCode) {
  EnterForm("0x1087,0x0000");
  Sent();
  Knob(2, ChoiceRow("1080i/50") + 1);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + In(1, "0x01,0x1087,0x1088,0xF001")});
}

// Converter values name their port by its number: one past the eight ports is no port.
TEST_F(GpiFormatForm, AConverterValueOfAPortPastTheEightChangesNothing) {
  EnterForm();
  Push({kFc + "@Input5-8@1#0x1081,0x1082", kFc + "@Input5-8@12#0x1087,0x1087", kFc + "@Input5-8@0#0x1087,0x1087"});
  EXPECT_EQ(CellOf(3, 2, 1), "576i/50");
  EXPECT_EQ(CellOf(3, 3, 1), "720P/50");
}

TEST_F(GpiFormatForm, TheCompactSwitcherHasFourConverterRows) {
  Target(1024);
  EnterForm();
  Sent();
  EXPECT_EQ(CellOf(3, 1, 2), "FC Output1-2");
  EXPECT_EQ(CellOf(3, 1, 3), "FC Output3-4");
  EXPECT_EQ(List_GetRowCount(3), 4);
  Converter(2);
  Choice(ChoiceRow("720P/50"));
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFc + "@Output1-2@1#0x1080,0x1082"});
}

class GpiOutput : public GpiPageTest {
 protected:
  void Enter() {
    Show(PNL_GPI_OUTPUT_PAGE);
    Sent();
  }
  void SelectPort(int32_t row) { TouchListRow(110, kListY, row); }
  void Pick(int32_t row) { TouchListRow(kPickerX, kListY, row); }
  static constexpr int32_t kCol = build::FourMe ? 1 : 0;  // swmenu4's tally column after "Port"
};

TEST_F(GpiOutput, PortRowsShowTriggerTimingAndWidth) {
  Enter();
  Push({Out(2, "0x02,0x0011,0x0001,0x0019,0x0001,0x0212"), Out(3, "0x01,0x0002,0x0000,0x0019,0x0001,0x0213")});
  EXPECT_EQ(CellOf(1, 1 + kCol, 1), "M/E-1 K2 SS 1 Rcl");
  EXPECT_EQ(CellOf(1, 2 + kCol, 1), "_RISING");
  EXPECT_EQ(CellOf(1, 3 + kCol, 1), "F2");
  EXPECT_EQ(CellOf(1, 4 + kCol, 1), "25");
  EXPECT_EQ(CellOf(1, 1 + kCol, 2), "M/E-1 K3 On");
  EXPECT_EQ(CellOf(1, 2 + kCol, 2), "Status");
  EXPECT_EQ(CellOf(1, 3 + kCol, 2), " ");
  EXPECT_EQ(CellOf(1, 4 + kCol, 2), " ");
}

TEST_F(GpiOutput, EachTriggerButtonSendsAndMarksItsTrigger) {
  // Left to right: rising, falling, either edge, Status, NOP.
  struct Case {
    int32_t x;
    const char* value;  // a port value of that trigger
    const char* sent;   // Action Set from an M/E-1 K2 SS 1 Rcl pulse of width 25 on F2
  };
  const Case cases[] = {
      {112, "0x02,0x0011,0x0001,0x0019,0x0001,0x0212", "0x02,0x0011,0x0001,0x0019,0x0001,0x0212"},
      {180, "0x03,0x0011,0x0001,0x0019,0x0001,0x0212", "0x03,0x0011,0x0001,0x0019,0x0001,0x0212"},
      {248, "0x04,0x0011,0x0001,0x0019,0x0001,0x0212", "0x04,0x0011,0x0001,0x0000,0x0001,0x0212"},
      {316, "0x01,0x0002,0x0000,0x0000,0x0000,0x0212", "0x01,0x0002,0x0000,0x0000,0x0000,0x0211"},
      {384, "0x00,0x0011,0x0001,0x0019,0x0001,0x0212", "0x00,0x0011,0x0001,0x0000,0x0000,0x0212"},
  };
  Enter();
  for (const Case& c : cases) {
    Push(Out(1, c.value));
    SelectPort(0);
    Tick();
    for (const Case& other : cases)
      EXPECT_EQ(ShowsImage(other.x, kTriggerY, IMG_PSELm_on), other.x == c.x) << c.value << " at " << other.x;
  }
  for (const Case& c : cases) {
    Push(Out(1, cases[0].value));
    SelectPort(0);
    Press(c.x, kTriggerY);
    // Status moves to the bank's Status list: its "K1 On" is the ninth row.
    if (c.x == 316) Pick(8);
    TouchButton(38);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Out(1, c.sent)}) << c.x;
  }
}

TEST_F(GpiOutput, EachTargetButtonOffersItsList) {
  // The targets left to right, the first action each offers on a rising edge and its target.
  struct Case {
    int32_t x;
    const char* first;
    const char* sent;
  };
  std::vector<Case> cases = {{112, "K1 SS ? Rcl", "0x02,0x0011,0x0001,0x0019,0x0001,0x0211"},
                             {180, "K1 SS ? Rcl", "0x02,0x0011,0x0001,0x0019,0x0001,0x0311"}};
  if (!build::FourMe) {
    cases.push_back({248, "K1 SS ? Rcl", "0x02,0x0011,0x0001,0x0019,0x0001,0x0411"});
    cases.push_back({316, "K1 SS ? Rcl", "0x02,0x0011,0x0001,0x0019,0x0001,0x0A11"});
    cases.push_back({384, "K1 SS ? Rcl", "0x02,0x0011,0x0001,0x0019,0x0001,0x0B11"});
  }
  cases.push_back({build::FourMe ? 248 : 452, "DSK1 SS ? Rcl", "0x02,0x0011,0x0001,0x0019,0x0001,0x0111"});
  cases.push_back({build::FourMe ? 384 : 520, "KF Run", "0x02,0x0009,0x0000,0x0019,0x0001,0x0000"});
  Enter();
  for (const Case& c : cases) {
    // A rising port on "No Action", which is no target's list.
    Push(Out(1, "0x02,0x0000,0x0000,0x0019,0x0001,0x0000"));
    SelectPort(0);
    Press(c.x, kTargetY);
    EXPECT_EQ(CellOf(2, 1, 0), c.first) << c.x;
    if (std::string(c.first).find('?') != std::string::npos) Knob(5, 1);
    TouchButton(38);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Out(1, c.sent)}) << c.x;
  }
}

// A reported port marks the target button of its list, edge or Status, and only that one; a port
// on "No Action" marks none.
TEST_F(GpiOutput, AReportedPortMarksTheTargetOfItsList) {
  struct Case {
    int32_t x;  // the target button, 0 for none
    std::string value;
  };
  std::vector<Case> cases;
  std::vector<std::pair<int32_t, const char*>> banks = {{112, "02"}, {180, "03"}};
  if (!build::FourMe) banks.insert(banks.end(), {{248, "04"}, {316, "0A"}, {384, "0B"}});
  banks.push_back({build::FourMe ? 248 : 452, "01"});  // P/P
  for (const auto& b : banks) {
    cases.push_back({b.first, "0x02,0x0011,0x0001,0x0019,0x0001,0x" + std::string(b.second) + "11"});
    cases.push_back({b.first, "0x01,0x0002,0x0000,0x0000,0x0000,0x" + std::string(b.second) + "11"});
  }
  cases.push_back({kCommonX, "0x02,0x0009,0x0000,0x0019,0x0001,0x0000"});
  cases.push_back({kCommonX, "0x01,0x0018,0x0000,0x0000,0x0000,0x0000"});
  cases.push_back({0, "0x02,0x0000,0x0000,0x0019,0x0001,0x0000"});
  const int32_t targets = build::FourMe ? 4 : 7;
  const int32_t xs[] = {112, 180, 248, build::FourMe ? 384 : 316, 384, 452, 520};
  Enter();
  for (const Case& c : cases) {
    Push(Out(1, c.value));
    SelectPort(0);
    Tick();
    for (int32_t i = 0; i < targets; ++i)
      EXPECT_EQ(ShowsImage(xs[i], kTargetY, IMG_PSELm_on), xs[i] == c.x) << c.value << " at " << xs[i];
  }
}

TEST_F(GpiOutput, TimingAndWidthShowInTheRowAndOnTheKnobs) {
  Enter();
  // Timing 0, 1, 2 read "F1", "F2", "-", and the Timing knob 1, 2, 3; a width 1..60 is shown.
  Push({Out(1, "0x02,0x0011,0x0001,0x003C,0x0000,0x0212"), Out(2, "0x03,0x0011,0x0001,0x0001,0x0001,0x0212"),
        Out(3, "0x02,0x0011,0x0001,0x003D,0x0002,0x0212"), Out(4, "0x04,0x0011,0x0001,0x0005,0x0002,0x0212")});
  const std::vector<std::pair<std::string, std::string>> rows = {{"F1", "60"}, {"F2", "1"}, {"-", " "}, {"-", " "}};
  for (int32_t r = 0; r < 4; ++r) {
    EXPECT_EQ(CellOf(1, 3 + kCol, r), rows[r].first) << r;
    EXPECT_EQ(CellOf(1, 4 + kCol, r), rows[r].second) << r;
  }
  SelectPort(0);
  EXPECT_EQ(KnobValue(4), 1);
  EXPECT_EQ(KnobValue(3), 60);
  SelectPort(2);
  EXPECT_EQ(KnobValue(4), 3);
  EXPECT_TRUE(KnobEmpty(3)) << "61 is no pulse width";
  // The Timing knob's 3 sends timing 2.
  SelectPort(1);
  Knob(4, 3);
  TouchButton(38);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Out(2, "0x03,0x0011,0x0001,0x0001,0x0002,0x0212")});
}

// A port whose action its list does not offer (an "On" status action on an edge) shows its list,
// and the Action knob its picked row.
TEST_F(GpiOutput, ActionKnobFollowsThePickedRowAlsoWithoutAnAction) {
  Enter();
  Push(Out(1, "0x02,0x0002,0x0000,0x0019,0x0001,0x0212"));
  SelectPort(0);
  EXPECT_EQ(CellOf(2, 1, 0), "K1 SS ? Rcl");
  EXPECT_EQ(KnobValue(2), 1);
}

// A port whose fields select no list (never reported, or an action its trigger has no list for)
// leaves list 2 with the rows it showed, and a row picked there is the one checked.
TEST_F(GpiOutput, APortWithoutAListKeepsTheRowsOffered) {
  Enter();
  Push({Out(1, "0x02,0x0011,0x0001,0x0019,0x0001,0x0212"), Out(3, "0x02,0x0028,0x0000,0x0019,0x0001,0x0000")});
  SelectPort(0);
  ASSERT_EQ(List_GetRowCount(2), 9);
  for (int32_t port : {1, 2}) {
    SelectPort(port);
    EXPECT_EQ(List_GetRowCount(2), 9) << port;
    EXPECT_EQ(CellOf(2, 1, 0), "K1 SS ? Rcl") << port;
  }
  SelectPort(1);
  Pick(1);
  TouchButton(38);
  EXPECT_EQ(BoxTitle(), "GPI Output");
  EXPECT_EQ(BoxText(), "Please Set Trigger Type, Reg No.");
  EXPECT_TRUE(Puts().empty());
}

TEST_F(GpiOutput, PrefsSendTheirNumberAndTestFireTheRow) {
  Enter();
  Push(Out(1, "0x01,0x0018,0x0000,0x0000,0x0000,0x0000"));
  SelectPort(0);
  ASSERT_EQ(CellOf(2, 1, 10), "PREFS 7");
  TouchListRow(kPickerX, kListY, 10);
  TouchButton(38);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Out(1, "0x01,0x001F,0x0007,0x0000,0x0000,0x0000")});
  // The port reported on "PREFS 9" picks that row again.
  Push(Out(1, "0x01,0x001F,0x0009,0x0000,0x0000,0x0000"));
  EXPECT_EQ(CellOf(1, 1 + kCol, 0), "PREFS 9");
  EXPECT_EQ(List_GetCurrentRow(2), 12);
  TouchButton(38);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Out(1, "0x01,0x001F,0x0009,0x0000,0x0000,0x0000")});
  SelectPort(2);
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kGpiOut + "@Test Fire#3"});
}

TEST_F(GpiOutput, TriggerChangesKeepOrMoveTheList) {
  Enter();
  Push(Out(1, "0x02,0x0011,0x0001,0x0019,0x0001,0x0313"));
  SelectPort(0);
  ASSERT_EQ(List_GetCurrentRow(2), 2);
  Press(248, kTriggerY);  // _ANY
  EXPECT_EQ(List_GetCurrentRow(2), 2);
  EXPECT_EQ(CellOf(2, 1, 2), "K3 SS ? Rcl");
  Press(316, kTriggerY);  // Status
  EXPECT_EQ(List_GetCurrentRow(2), 0);
  EXPECT_EQ(CellOf(2, 1, 0), "K1 SS ? Rcl");
  EXPECT_EQ(List_GetRowCount(2), 17);
  // A rising edge with no pulse width.
  Push(Out(4, "0x02,0x0011,0x0001,0x0000,0x0001,0x0313"));
  SelectPort(3);
  TouchButton(38);
  EXPECT_EQ(BoxTitle(), "GPI Output");
  EXPECT_EQ(BoxText(), "Please Set Pulse Width.");
  EXPECT_TRUE(Puts().empty());
}

TEST_F(GpiOutput, SwMenu4ShowsTheTallyConfigRecordsOfKind3) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu4's Tally/GPI Output Config column";
  Show(PNL_GPI_OUTPUT_PAGE);
  const std::vector<std::string> adds =
      Starting(Sent(), "add Engineering Setup@Panel@Device Interface@Tally/GPI Output Config@");
  EXPECT_EQ(adds.size(), 48u);
  const std::string cfg = "Engineering Setup@Panel@Device Interface@Tally/GPI Output Config@";
  Push({cfg + "12#3,2", cfg + "13#1,3", cfg + "49#3,4", cfg + "0#3,5"});
  EXPECT_EQ(CellOf(1, 1, 1), "12");
  EXPECT_EQ(CellOf(1, 1, 2), " ");
  EXPECT_EQ(CellOf(1, 1, 3), " ");
  EXPECT_EQ(CellOf(1, 1, 4), " ");
}

class GpiPageButtons : public GpiPageTest {};

// The column titles each list of the GPI Input, H/L Set, Format form and GPI Output pages draws
// ("" for an untitled column; swmenu4's Output list has its tally column after "Port").
TEST_F(GpiPageButtons, EachListShowsItsColumnTitles) {
  using Titles = std::vector<std::string>;
  const Titles output = build::FourMe ? Titles{"Port", "", "Action", "Trigger", "", ""}
                                      : Titles{"Port", "Action", "Trigger", "", ""};
  const struct {
    uint32_t page;
    int32_t list;
    Titles titles;
  } cases[] = {
      {PNL_GPI_INPUT_PAGE, 1, {"Port", "Action", "Trigger"}},
      {PNL_GPI_INPUT_PAGE, 2, {"No", "Action"}},
      {PNL_GPI_INPUT_PAGE, 3, {"Src No", "Source Name"}},
      {PNL_GPI_HL_SET_PAGE, 1, {"Port", "Action"}},
      {PNL_GPI_HL_SET_PAGE, 2, {"", "H", "L"}},
      {PNL_GPI_HL_SET_PAGE, 4, {"No", "Item"}},
      {PNL_GPI_HL_FORMAT_PAGE, 1, {"Port", "Action"}},
      {PNL_GPI_HL_FORMAT_PAGE, 2, {"", "H", "L"}},
      {PNL_GPI_HL_FORMAT_PAGE, 3, {"No", "Format Converter", "H", "L"}},
      {PNL_GPI_HL_FORMAT_PAGE, 4, {"No", "Item"}},
      {PNL_GPI_HL_FORMAT_ITEM_PAGE, 1, {"Port", "Action"}},
      {PNL_GPI_HL_FORMAT_ITEM_PAGE, 2, {"Item", ""}},
      {PNL_GPI_HL_FORMAT_ITEM_PAGE, 3, {"Item", ""}},
      {PNL_GPI_HL_FORMAT_ITEM_PAGE, 4, {"No", "Item"}},
      {PNL_GPI_OUTPUT_PAGE, 1, output},
      {PNL_GPI_OUTPUT_PAGE, 2, {"No", "Action"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.page << " list " << c.list);
    ASSERT_EQ(Request(c.page), c.page);
    EXPECT_EQ(ColumnTitles(c.list, static_cast<int32_t>(c.titles.size())), c.titles);
  }
}

TEST_F(GpiPageButtons, DrawnAtTheirPlacesByStateAndHitLeftInclusive) {
  Show(PNL_GPI_INPUT_PAGE);
  Tick();
  const std::vector<int32_t> targets = build::FourMe ? std::vector<int32_t>{112, 180, 248, 384}
                                                     : std::vector<int32_t>{112, 180, 248, 316, 384, 452, 520};
  for (int32_t x : targets) EXPECT_TRUE(ShowsImage(x, kTargetY, IMG_PSELm_off)) << x;
  for (int32_t j = 0; j < 5; ++j) EXPECT_TRUE(ShowsImage(112 + 68 * j, kTriggerY, IMG_PSELm_off)) << j;
  if (build::FourMe) {
    EXPECT_FALSE(ShowsImage(316, kTargetY, IMG_PSELm_off));
  }
  Touch(172, 371);
  Tick();
  EXPECT_TRUE(ShowsImage(112, kTargetY, IMG_PSELm_off)) << "the right edge is exclusive";
  Touch(113, 371);
  Tick();
  EXPECT_TRUE(ShowsImage(112, kTargetY, IMG_PSELm_on));
}

TEST_F(GpiPageButtons, SetupLockInhibitsEveryPageButton) {
  for (uint32_t page : {PNL_GPI_INPUT_PAGE, PNL_GPI_OUTPUT_PAGE}) {
    ScopedSetupLock lock(page);
    Show(page);
    Tick();
    for (int32_t j = 0; j < 5; ++j) EXPECT_TRUE(ShowsImage(112 + 68 * j, kTriggerY, IMG_PSELm_dis)) << j;
    EXPECT_TRUE(ShowsImage(112, kTargetY, IMG_PSELm_dis));
    Touch(113, 371);
    Tick();
    EXPECT_TRUE(ShowsImage(112, kTargetY, IMG_PSELm_dis));
    EXPECT_TRUE(Greyed(38));
    if (page == PNL_GPI_OUTPUT_PAGE) {
      EXPECT_TRUE(Greyed(54));
    }
  }
}

}  // namespace
