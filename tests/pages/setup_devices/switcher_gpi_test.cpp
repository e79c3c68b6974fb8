// The switcher's GPI Input, H/L Set, Format form and GPI Output pages through the page engine and
// the scripted server, in both programs.
#include <algorithm>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "kit/boxes.h"
#include "pages/setup_devices/gpi/switcher_gpi.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

const std::string kIn = SW_GPI_INPUT;
const std::string kOut = SW_GPI_OUTPUT;
const std::string kFc = SW_GPI_FC_FORMAT;
// The page buttons: targets M/E-1, M/E-2 ... P/P, Common, then the five triggers.
constexpr int32_t kMe1 = 0, kMe2 = 1, kCommon = GPI_IN_TARGET_BUTTONS - 1;
constexpr int32_t kRising = GPI_IN_TARGET_BUTTONS, kLevel = kRising + 3;
constexpr int32_t kStatus = kLevel;  // the output page's fourth trigger
constexpr int32_t kOutAction = build::FourMe ? 2 : 1;  // the output list's columns after "Port"

std::string Trigger(int32_t port, const std::string& word) {
  return kIn + "@Trigger Type@" + std::to_string(port) + "#" + word;
}
std::string Action(int32_t port, int32_t slot, const std::string& value, bool region = false) {
  return kIn + (region ? "@Action Type Region@" : "@Action Type@") + std::to_string(port) + "@" +
         std::to_string(slot) + "#" + value;
}

class SwGpi : public SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    SwGpiInRow = 0;
    ThreeDMode = 0;
  }
  void TearDown() override {
    Box_Close();
    SwitcherPageTest::TearDown();
  }
  void Touch(int32_t x, int32_t y) override {
    SwitcherPageTest::Touch(x, y);
    Settle();
  }
  void Enter(uint32_t page = SW_GPI_INPUT_PAGE) {
    Show(page);
    Sent();
  }
  // A touch on a page-drawn target or trigger button.
  void Press(int32_t button) { Touch(SwGpiPageButtons[button].x0 + 1, SwGpiPageButtons[button].y0 + 1); }
  // The slot row of the GPI Input page, by the Port and No knobs.
  void Slot(int32_t port, int32_t slot) {
    Knob(1, port);
    Knob(2, slot);
    Tick();
  }
  static std::string BoxText() { return Box_GetOpenKind() == BOX_MESSAGE ? BoxCurrent.text : ""; }
  static std::string BoxTitle() { return Box_GetOpenKind() == BOX_MESSAGE ? BoxCurrent.title : ""; }
  static std::vector<std::string> Column(int32_t list, int32_t column) {
    std::vector<std::string> out;
    for (int32_t r = 0; r < List_GetRowCount(list); ++r) out.push_back(CellOf(list, column, r));
    return out;
  }
  static double KnobMax(int32_t id) {
    const KnobObject* k = KnobWithId(id);
    return k ? k->maximum : -1;
  }
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
};

// ---- GPI Input ----

TEST_F(SwGpi, EntrySubscribesEveryPortAndSlotAndLeavingRemovesThem) {
  Show(SW_GPI_INPUT_PAGE);
  std::vector<std::string> want;
  for (int32_t p = 1; p <= 8; ++p) want.push_back(kIn + "@Trigger Type@" + std::to_string(p));
  for (int32_t p = 1; p <= 8; ++p)
    for (int32_t s = 1; s <= 8; ++s) {
      const std::string at = std::to_string(p) + "@" + std::to_string(s);
      want.push_back(kIn + "@Action Type@" + at);
      want.push_back(kIn + "@Action Type Region@" + at);
    }
  const std::vector<std::string> lines = Containing(Sent(), kIn);
  std::vector<std::string> adds;
  for (const std::string& w : want) adds.push_back("add " + w);
  EXPECT_EQ(Starting(lines, "add "), adds);
  EXPECT_EQ(CellOf(1, 0, 8), "2");
  EXPECT_EQ(CellOf(1, 0, 9), " ");
  EXPECT_EQ(CellOf(1, 1, 9), "2");
  Show(SW_DEVICE_INTERFACE_PAGE);
  std::vector<std::string> removes;
  for (const std::string& w : want) removes.push_back("remove " + w);
  EXPECT_EQ(Starting(Containing(Sent(), kIn), "remove "), removes);
}

TEST_F(SwGpi, TriggerValuesFillThePortsSlotsAndMarkTheTrigger) {
  Enter();
  Slot(3, 2);
  Push(Trigger(3, "Level"));
  for (int32_t r = 16; r < 24; ++r) EXPECT_STREQ(SwGpiInSlots[r].trigger, "_LEVEL") << r;
  EXPECT_EQ(CellOf(1, 3, 16), "_LEVEL");
  EXPECT_NE(CellOf(1, 3, 17), "_LEVEL");
  EXPECT_EQ(SwGpiPageButtons[kLevel].selected, 1);
  EXPECT_FALSE(Greyed(54));
  Push(Trigger(3, "No Operation"));
  for (int32_t r = 16; r < 24; ++r) EXPECT_EQ(List_GetCellAttr(1, 2, r), 1) << r;
  EXPECT_EQ(List_GetCellAttr(1, 2, 24), 0);
  EXPECT_TRUE(Greyed(54));
  // A path with a slot, a port out of range and an unknown word change nothing.
  Push({kIn + "@Trigger Type@4@1#Level", Trigger(9, "Level"), Trigger(4, "Sideways")});
  EXPECT_STREQ(SwGpiInSlots[24].trigger, " ");
}

TEST_F(SwGpi, TargetButtonsOfferTheShownEntriesOfTheirList) {
  Enter();
  Push(Trigger(1, "Rising Edge"));
  Press(kMe2);
  const std::vector<std::string> names = Column(2, 1);
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names[0], "Cut");
  for (const std::string& n : names) EXPECT_NE(n.rfind("Sub ", 0), 0u) << n;
  Press(kLevel);
  EXPECT_EQ(CellOf(2, 1, 0), "Aspect");
  Press(kRising);
  Press(kCommon);
  EXPECT_EQ(List_GetRowCount(2), 91);
  EXPECT_EQ(KnobMax(3), 91);
}

TEST_F(SwGpi, SideFlagsAreOfferedBySwitcherModelAndSecondProgram) {
  struct Case {
    int32_t model;
    bool mp2;
    bool bkgd, util;
  };
  for (const Case& c : {Case{2, true, false, false}, Case{16, false, true, false}, Case{32, true, true, true},
                        Case{64, false, true, false}, Case{128, true, true, true}, Case{256, true, false, false},
                        Case{512, true, true, true}, Case{1024, true, true, true}}) {
    Target(c.model);
    if (c.mp2) SetMp2(0);
    else Mp2Flag[0] = Mp2Flag[1] = 0;
    Enter();
    Push(Trigger(1, "Level"));
    Press(kMe1);
    const std::vector<std::string> names = Column(2, 1);
    auto has = [&](const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    EXPECT_EQ(has("Bkgd A Side Flags"), c.bkgd) << c.model;
    EXPECT_EQ(has("Sub Util 2 Side Flags"), c.util) << c.model;
  }
}

TEST_F(SwGpi, ActionSetSendsTheTriggerWordThenTheAction) {
  Enter();
  Push(Trigger(2, "Rising Edge"));
  Slot(2, 3);
  Press(kMe2);
  Knob(3, 7);  // Cut, Auto Trans, K1 Cut, K1 Auto Trans, K2 Cut, K2 Auto Trans, K3 Cut
  TouchButton(38);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Trigger(2, "Rising Edge"), "put " + Action(2, 3, "18,513,2,0")}));
}

TEST_F(SwGpi, ActionSetRefusesAnIllegalRegisterAndAMissingTrigger) {
  Enter();
  Push({Trigger(1, "Rising Edge"), Action(1, 1, "0,0000000000000002,0,100", true)});
  EXPECT_EQ(CellOf(1, 2, 0), "M/E-1 SS 100 Rcl");
  TouchButton(38);
  EXPECT_EQ(BoxTitle(), "GPI Input");
  EXPECT_EQ(BoxText(), "Reg No. Illegal.");
  Box_Close();
  Slot(2, 1);
  Press(kMe2);
  EXPECT_EQ(List_GetRowCount(2), 0);
  TouchButton(38);
  EXPECT_EQ(BoxText(), "Please Set Trigger Type.");
  EXPECT_TRUE(Puts().empty());
  // Values of the wrong shape are refused.
  Push({Action(1, 2, "16,257,0"), kIn + "@Action Type@1@9#16,257,0,0", kIn + "@Action Type@1#16,257,0,0"});
  EXPECT_EQ(SwGpiInSlots[1].entry, nullptr);
}

// Edits left unsent on one visit are gone on the next: until the server's values arrive the slot or
// port shown blank is the one Action Set checks, and nothing is sent.
TEST_F(SwGpi, EntryForgetsTheEditsOfTheLastVisit) {
  struct Case {
    uint32_t page;
    const char* title;
  };
  for (const Case& c : {Case{SW_GPI_INPUT_PAGE, "GPI Input"}, Case{SW_GPI_OUTPUT_PAGE, "GPI Output"}}) {
    SCOPED_TRACE(c.title);
    Enter(c.page);
    if (c.page == SW_GPI_INPUT_PAGE) Slot(2, 3);
    Press(kMe2);
    Press(kRising);
    ASSERT_GT(List_GetRowCount(2), 0);
    Show(SW_DEVICE_INTERFACE_PAGE);
    Enter(c.page);
    EXPECT_EQ(CellOf(1, c.page == SW_GPI_INPUT_PAGE ? 2 : kOutAction, c.page == SW_GPI_INPUT_PAGE ? 10 : 0), " ");
    TouchButton(38);
    EXPECT_EQ(BoxTitle(), c.title);
    EXPECT_EQ(BoxText(), "Please Set Target, Trigger Type.");
    EXPECT_TRUE(Puts().empty());
    Box_Close();
  }
}

// The Port knob keeps the slot number and the No knob the port.
TEST_F(SwGpi, PortAndNoKnobsMoveAlongTheSlotList) {
  Enter();
  Slot(2, 3);
  ASSERT_EQ(List_GetCurrentRow(1), 10);
  Knob(1, 4);
  EXPECT_EQ(List_GetCurrentRow(1), 26);
  Knob(2, 8);
  EXPECT_EQ(List_GetCurrentRow(1), 31);
  EXPECT_EQ(SwGpiInRow, 31);
}

// Each entry starts on port 1 slot 1, also after a visit that ended on another slot: that slot's
// values no longer load it, and Action Set checks the first slot.
TEST_F(SwGpi, EntryStartsOnTheFirstSlot) {
  Enter();
  Slot(2, 3);
  ASSERT_EQ(List_GetCurrentRow(1), 10);
  Show(SW_DEVICE_INTERFACE_PAGE);
  Enter();
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  EXPECT_EQ(SwGpiInRow, 0);
  Push({Trigger(2, "Rising Edge"), Action(2, 3, "16,513,0,0")});
  EXPECT_EQ(CellOf(1, 2, 10), "M/E-2 Cut");
  TouchButton(38);
  EXPECT_EQ(BoxText(), "Please Set Target, Trigger Type.");
  EXPECT_TRUE(Puts().empty());
}

// A reported slot or port marks the target button of its list, and only that one; "No Action"
// marks none.
TEST_F(SwGpi, AReportedActionMarksItsTargetButton) {
  struct Case {
    int32_t button;  // -1 for none
    std::string trigger, action;
  };
  std::vector<std::pair<int32_t, int32_t>> buses = {{kMe1, 257}, {kMe2, 513}};  // M/E-b: (b + 1) << 8 | 1
  if (!build::FourMe) buses.insert(buses.end(), {{2, 769}, {3, 1025}, {4, 1281}});
  buses.push_back({kCommon - 1, 1});  // P/P
  for (uint32_t page : {SW_GPI_INPUT_PAGE, SW_GPI_OUTPUT_PAGE}) {
    const bool input = page == SW_GPI_INPUT_PAGE;
    const std::string base = input ? kIn : kOut;
    const std::string edge = input ? "Rising Edge" : "Positive Pulse,0x0A,0x01";
    std::vector<Case> cases;
    for (const auto& b : buses) cases.push_back({b.first, edge, "16," + std::to_string(b.second) + ",0,0"});
    if (input) cases.push_back({kCommon, edge, "32,0,0,0"});  // FM Src1 Field Freeze
    else cases.push_back({kCommon, "Tally,0x00,0x00", "48,0,0,0"});  // Error Make
    cases.push_back({-1, edge, "0,0,0,0"});
    Enter(page);
    for (const Case& c : cases) {
      SCOPED_TRACE((input ? "input " : "output ") + c.trigger + " " + c.action);
      Push({base + "@Trigger Type@1#" + c.trigger, base + "@Action Type@1@1#" + c.action});
      for (int32_t i = 0; i < GPI_IN_TARGET_BUTTONS; ++i)
        EXPECT_EQ(SwGpiPageButtons[i].selected, i == c.button ? 1 : 0) << i;
    }
  }
}

TEST_F(SwGpi, EachTriggerWordAndButtonStandsForItsTrigger) {
  // The server's words and the trigger buttons left to right.
  struct Case {
    int32_t button;
    const char* word;
    const char* keyword;
  };
  const Case cases[] = {{kRising, "Rising Edge", "_RISING"},
                        {kRising + 1, "Falling Edge", "_FALLING"},
                        {kRising + 2, "Any Edge", "_ANY"},
                        {kLevel, "Level", "_LEVEL"},
                        {kLevel + 1, "No Operation", "NOP"}};
  Enter();
  Slot(4, 1);
  for (const Case& c : cases) {
    Push(Trigger(4, c.word));
    EXPECT_EQ(CellOf(1, 3, 24), c.keyword);
    for (const Case& other : cases)
      EXPECT_EQ(SwGpiPageButtons[other.button].selected, other.button == c.button ? 1 : 0) << c.word;
  }
  // From an M/E-1 Cut on a rising edge each button sends its word first.
  for (const Case& c : cases) {
    Push({Trigger(4, "Rising Edge"), Action(4, 1, "16,257,0,0")});
    ASSERT_EQ(CellOf(1, 2, 24), "M/E-1 Cut");
    Press(c.button);
    TouchButton(38);
    const std::vector<std::string> puts = Puts();
    ASSERT_FALSE(puts.empty()) << c.word;
    EXPECT_EQ(puts[0], "put " + Trigger(4, c.word));
  }
}

TEST_F(SwGpi, LevelSlotsSendTheirDefaultsWhenNoChoiceIsSet) {
  Target(2, true);
  Enter();
  struct Case {
    const char* value;  // an Action Type value on a level slot
    const char* sent;
  };
  const Case cases[] = {{"50,99,99,0", "50,4,4,0"}, {"50,3,4,0", "50,3,4,0"}, {"51,0,0,0", "51,0,0,0"},
                        {"51,1,0,0", "51,1,0,0"},   {"64,257,2,0", "64,257,2,0"}};
  for (const Case& c : cases) {
    Push({Trigger(1, "Level"), Action(1, 1, c.value)});
    TouchButton(38);
    EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Trigger(1, "Level"), "put " + Action(1, 1, c.sent)}))
        << c.value;
  }
}

TEST_F(SwGpi, RegisterKnobRangeAndIllegalRegistersByArgumentKind) {
  Enter();
  Push(Trigger(1, "Rising Edge"));
  Press(kMe1);
  // Cut, Auto Trans, K1 Cut, K1 Auto Trans ... K8 Auto Trans, SS ? Rcl, K1 SS ? Rcl ... K8 SS ? Rcl,
  // Effect ? Rcl
  struct Case {
    int32_t row;
    const char* name;
    int32_t max;
  };
  for (const Case& c : {Case{18, "SS ? Rcl", 99}, Case{19, "K1 SS ? Rcl", 4}, Case{27, "Effect ? Rcl", 99}}) {
    ASSERT_EQ(CellOf(2, 1, c.row), c.name);
    Knob(3, c.row + 1);
    EXPECT_EQ(KnobMax(4), c.max) << c.name;
  }
  Knob(3, 19);
  for (const int32_t reg : {100, 200, 300}) {
    Knob(4, reg);
    TouchButton(38);
    EXPECT_EQ(BoxText(), "Reg No. Illegal.") << reg;
    EXPECT_TRUE(Puts().empty());
    Box_Close();
    Settle();
  }
  Knob(4, 99);
  TouchButton(38);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Trigger(1, "Rising Edge"),
                                              "put " + Action(1, 1, "0,0000000000000002,0,99", true)}));
}

// ---- H/L Set ----

TEST_F(SwGpi, HlSetSendsAspectAndLevelEnableChoices) {
  Enter();
  Push({Trigger(1, "Level"), Action(1, 1, "32,0000000000000004,0,0", true), Action(1, 2, "51,0,0,0")});
  EXPECT_EQ(CellOf(1, 2, 0), "M/E-2 Aspect");
  Enter(SW_GPI_HL_SET_PAGE);
  EXPECT_EQ(Column(4, 1), (std::vector<std::string>{"4:3", "16:9"}));
  EXPECT_EQ(CellOf(2, 1, 0), "16:9");
  Knob(2, 2);
  TouchButton(49);
  TouchButton(50);
  const std::string region = kIn + "@Action Type Region@1@1#";
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + region + "32,0000000000000004,0,0",
                                              "put " + region + "33,0000000000000004,0,0"}));
  SwGpiInRow = 1;
  Enter(SW_GPI_HL_SET_PAGE);
  EXPECT_EQ(Column(4, 1), (std::vector<std::string>{"Disable", "Enable"}));
  Knob(2, 2);
  TouchButton(49);
  TouchButton(50);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Action(1, 2, "51,0,0,0"), "put " + Action(1, 2, "51,1,0,0")}));
}

TEST_F(SwGpi, HlSetOfSideFlagsShowsOffAndOnAndSetsNothing) {
  Target(16);
  Enter();
  Push({Trigger(1, "Level"), Action(1, 3, "64,257,1,0")});
  EXPECT_EQ(CellOf(1, 2, 2), "M/E-1 Bkgd A Side Flags");
  SwGpiInRow = 2;
  Enter(SW_GPI_HL_SET_PAGE);
  EXPECT_EQ(CellOf(2, 1, 0), "Off");
  EXPECT_EQ(CellOf(2, 2, 0), "On");
  EXPECT_TRUE(Greyed(49));
  EXPECT_TRUE(Greyed(50));
}

TEST_F(SwGpi, HlSetOpensTheFormatFormOutside3dMode) {
  Target(2, true);
  Enter();
  Push({Trigger(1, "Level"), Action(1, 1, "50,3,4,0")});
  EXPECT_EQ(CellOf(1, 2, 0), "Format");
  EXPECT_STREQ(SwGpiInSlots[0].high->name, "1080i/50");
  EXPECT_STREQ(SwGpiInSlots[0].low->name, "1080i/59.94");
  TouchButton(54);
  EXPECT_EQ(RequestedPageId, SW_GPI_HL_FORMAT_PAGE);
  RequestedPageId = 0;
  ThreeDMode = 1;  // the reference switcher's 3D Mode
  TouchButton(54);
  EXPECT_EQ(RequestedPageId, SW_GPI_HL_SET_PAGE);
  RequestedPageId = 0;
}

TEST_F(SwGpi, FormatFormSubscribesTheConvertersAndSetsTheSlotsFormat) {
  Target(2, true);
  Enter();
  Push({Trigger(1, "Level"), Action(1, 1, "50,4,99,0")});
  Show(SW_GPI_HL_FORMAT_PAGE);
  auto own = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.find(kIn) != std::string::npos || l.find(kFc) != std::string::npos) out.push_back(l);
    return out;
  };
  const std::vector<std::string> adds = Starting(own(Sent()), "add ");
  ASSERT_EQ(adds.size(), 387u);
  EXPECT_EQ(adds[0], "add " + kIn + "@Trigger Type@1");
  EXPECT_EQ(adds[3], "add " + kFc + "@Input1-4@1@1");
  EXPECT_EQ(adds[386], "add " + kFc + "@Output3-4@8@8");
  EXPECT_EQ(CellOf(2, 0, 0), "SWR");
  // 480i/59.94, its FS form, 576i/50, its FS form, 720P/50, 720P/59.94, 1080i/50
  EXPECT_EQ(CellOf(4, 1, 6), "1080i/50");
  Knob(2, 7);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Action(1, 1, "50,3,4,0")});
  Show(SW_GPI_INPUT_PAGE);
  EXPECT_EQ(Starting(own(Sent()), "remove ").size(), 387u);
}

TEST_F(SwGpi, FormatFormShowsTheConvertersOfItsPortAndSlot) {
  Target(2, true);
  Enter();
  Push({Trigger(2, "Level"), Action(2, 3, "50,3,4,0")});
  SwGpiInRow = 10;
  Enter(SW_GPI_HL_FORMAT_PAGE);
  EXPECT_EQ(Column(3, 1), (std::vector<std::string>{"FC Input1-4", "FC Input5-8", "FC Input9-12", "FC Input13-16",
                                                    "FC Output1-2", "FC Output3-4"}));
  EXPECT_EQ(CellOf(3, 2, 0), " ----- ");
  Push(kFc + "@Input1-4@2@3#128,4");
  EXPECT_EQ(CellOf(3, 2, 0), build::FourMe ? " ----- " : "480i/59.94(FS)");
  EXPECT_EQ(CellOf(3, 3, 0), "1080i/59.94");
  Push(kFc + "@Input1-4@2@3#3,3");
  EXPECT_EQ(CellOf(3, 2, 0), "1080i/50");
  EXPECT_EQ(List_GetCellAttr(3, 2, 0), 2);
  EXPECT_EQ(List_GetCellAttr(3, 3, 0), 2);
  Push({kFc + "@Input1-4@2@3#5", kFc + "@Input1-4@2@9#5,5", kFc + "@Input1-4@2@4#5,5"});
  EXPECT_EQ(CellOf(3, 2, 0), "1080i/50");
}

TEST_F(SwGpi, FormatFormIgnoresConverterValuesOnceItsSlotLostItsEntry) {
  Target(2, true);
  Enter();
  Push({Trigger(2, "Level"), Action(2, 3, "50,3,4,0")});
  SwGpiInRow = 10;
  Enter(SW_GPI_HL_FORMAT_PAGE);
  Push(kFc + "@Input1-4@2@3#3,3");
  ASSERT_EQ(CellOf(3, 2, 0), "1080i/50");
  // An action no list offers unbinds the slot: the form clears and stops following values.
  Push(Action(2, 3, "999,0,0,0"));
  ASSERT_EQ(SwGpiInSlots[10].entry, nullptr);
  EXPECT_EQ(List_GetRowCount(3), 0);
  EXPECT_TRUE(Greyed(51));
  Push({kFc + "@Input1-4@2@3#4,4", kFc + "@Output1-2@2@3#2,2"});
  EXPECT_EQ(List_GetRowCount(3), 0);
  EXPECT_EQ(List_GetRowCount(4), 0);
}

class SwGpiFormatForm : public SwGpi {
 protected:
  // Port 1 slot 1 on Format with the high and low codes given, the form on screen.
  void EnterForm(const std::string& high_low) {
    Enter();
    Push({Trigger(1, "Level"), Action(1, 1, "50," + high_low + ",0")});
    Enter(SW_GPI_HL_FORMAT_PAGE);
    ASSERT_EQ(CurrentPageId, SW_GPI_HL_FORMAT_PAGE);
  }
  // Picks the shown choice of that name and the converter list row.
  void Choose(const std::string& name, int32_t converter_row) {
    int32_t row = -1;
    for (int32_t i = 0; i < List_GetRowCount(4); ++i)
      if (CellOf(4, 1, i) == name) row = i;
    ASSERT_GE(row, 0) << name;
    Knob(1, converter_row + 1);
    Knob(2, row + 1);
  }
};

TEST_F(SwGpiFormatForm, FsAndFrameDelayChoicesReleaseOnlyTheConverterKeysTheyFit) {
  struct Case {
    int32_t model;
    const char* high_low;  // the slot's own formats
    const char* choice;
    int32_t converter_row;
    std::vector<int32_t> greyed;  // of 49-52
  };
  // 1080i/50 and 1080i/59.94 can be delayed; 480i/59.94 cannot, 720P/50 can. The input converters
  // are the first four rows of the full form and the first two of the compact one.
  const int32_t compact = build::FourMe ? 2048 : 1024;
  const std::vector<Case> cases = {
      {2, "3,4", "480i/59.94(with FS)", 0, {49, 50}},
      {2, "3,4", "576i/50(with FS)", 3, {49, 50}},
      {2, "3,4", "480i/59.94(with FS)", 4, {49, 50, 51, 52}},
      {compact, "3,4", "480i/59.94(with FS)", 1, {49, 50}},
      {compact, "3,4", "576i/50(with FS)", 2, {49, 50, 51, 52}},
      {2, "3,4", "Frame Delay", 0, {49, 50}},
      {2, "3,4", "Frame Delay", 3, {49, 50}},
      {2, "0,11", "Frame Delay", 1, {49, 50, 51}},
      {2, "2,0", "Frame Delay", 2, {49, 50, 52}},
      {2, "3,4", "Frame Delay", 5, {49, 50, 51, 52}},
      {compact, "3,4", "Frame Delay", 2, {49, 50, 51, 52}},
      {2, "3,4", "1080i/50", 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.choice) + " on row " + std::to_string(c.converter_row) + " of model " +
                 std::to_string(c.model) + ", slot " + c.high_low);
    Target(c.model, true);
    EnterForm(c.high_low);
    Choose(c.choice, c.converter_row);
    EXPECT_EQ(GreyedOf({49, 50, 51, 52}), c.greyed);
    Show(SW_GPI_INPUT_PAGE);
  }
}

TEST_F(SwGpiFormatForm, FrameDelayCopiesTheSlotsOwnFormatIntoTheConverter) {
  Target(2, true);
  EnterForm("11,2");  // 720P/50, 720P/59.94
  Push(kFc + "@Input5-8@1@1#5,6");
  Choose("Frame Delay", 1);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFc + "@Input5-8@1@1#11,6"});
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFc + "@Input5-8@1@1#11,2"});
  // Another choice goes in as itself; a side without a valid code yet goes as 4.
  Choose("1080PsF/25", 0);
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFc + "@Input1-4@1@1#4,8"});
  Choose("1080PsF/25", 5);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFc + "@Output3-4@1@1#8,4"});
  // A slot without its own high format has nothing for Frame Delay to copy.
  Push(Action(1, 1, "50,99,2,0"));
  ASSERT_EQ(SwGpiInSlots[0].high, nullptr);
  Choose("Frame Delay", 1);
  TouchButton(51);
  EXPECT_TRUE(Puts().empty());
}

TEST_F(SwGpi, ASlotWhoseActionChangesMovesBetweenTheHlPages) {
  Target(2, true);
  Enter();
  Push({Trigger(1, "Level"), Action(1, 1, "32,0000000000000004,0,0", true)});
  Enter(SW_GPI_HL_SET_PAGE);
  ASSERT_EQ(Column(4, 1), (std::vector<std::string>{"4:3", "16:9"}));
  // Aspect to Aspect keeps the page and the choice row.
  Knob(2, 2);
  Push(Action(1, 1, "33,0000000000000004,0,0", true));
  EXPECT_EQ(RequestedPageId, 0u);
  EXPECT_EQ(List_GetCurrentRow(4), 1);
  EXPECT_EQ(CellOf(2, 1, 0), "4:3");
  // To Level Enable: the page stays, with its choices and the first row.
  Push(Action(1, 1, "51,0,0,0"));
  EXPECT_EQ(RequestedPageId, 0u);
  EXPECT_EQ(Column(4, 1), (std::vector<std::string>{"Disable", "Enable"}));
  EXPECT_EQ(List_GetCurrentRow(4), 0);
  // To Format: the form, in 3D mode too.
  ThreeDMode = 1;
  Push(Action(1, 1, "50,3,4,0"));
  EXPECT_EQ(RequestedPageId, SW_GPI_HL_FORMAT_PAGE);
  RequestedPageId = 0;
  ThreeDMode = 0;
  // The form gives an Aspect slot and a slot of another action back to the H/L page.
  Enter(SW_GPI_HL_FORMAT_PAGE);
  ASSERT_EQ(CurrentPageId, SW_GPI_HL_FORMAT_PAGE);
  Push(Action(1, 1, "50,3,3,0"));
  EXPECT_EQ(RequestedPageId, 0u);
  Push(Action(1, 1, "32,0000000000000002,0,0", true));
  EXPECT_EQ(RequestedPageId, SW_GPI_HL_SET_PAGE);
  RequestedPageId = 0;
  Push(Action(1, 1, "50,3,4,0"));
  Enter(SW_GPI_HL_FORMAT_PAGE);
  Push(Action(1, 1, "64,257,1,0"));
  ASSERT_NE(SwGpiInSlots[0].entry, nullptr);
  EXPECT_EQ(RequestedPageId, SW_GPI_HL_SET_PAGE);
  RequestedPageId = 0;
}

// The Format choices leave out 1080i/60 and 1080PsF/30, offer Frame Delay, and the 1080P formats
// only while a switcher unit is active.
TEST_F(SwGpi, FormatChoicesOfferThe1080PFormatsWithAnActiveSwitcher) {
  for (const bool active : {false, true}) {
    SCOPED_TRACE(active);
    Target(2, active);
    Enter();
    Push({Trigger(1, "Level"), Action(1, 1, "50,3,4,0")});
    Enter(SW_GPI_HL_FORMAT_PAGE);
    const std::vector<std::string> names = Column(4, 1);
    auto has = [&](const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    EXPECT_EQ(has("1080P/50"), active);
    EXPECT_EQ(has("1080P/59.94"), active);
    EXPECT_FALSE(has("1080i/60"));
    EXPECT_FALSE(has("1080PsF/30"));
    EXPECT_TRUE(has("Frame Delay"));
  }
}

// In 3D mode a Format slot is set on the H/L Set page; its own values keep it there.
TEST_F(SwGpi, A3dFormatSlotStaysOnTheHlSetPage) {
  Target(2, true);
  Enter();
  Push({Trigger(1, "Level"), Action(1, 1, "50,3,4,0")});
  ThreeDMode = 1;
  TouchButton(54);
  ASSERT_EQ(RequestedPageId, SW_GPI_HL_SET_PAGE);
  Pass();
  ASSERT_EQ(CurrentPageId, SW_GPI_HL_SET_PAGE);
  Push({Trigger(1, "Level"), Action(1, 1, "50,3,4,0"), Action(1, 1, "50,7,4,0")});
  EXPECT_EQ(RequestedPageId, 0u);
  EXPECT_EQ(CellOf(2, 1, 0), "1080PsF/24");
  EXPECT_EQ(CellOf(4, 1, 6), "1080i/50");
  Sent();
  Knob(2, 7);
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Action(1, 1, "50,7,3,0")});
  ThreeDMode = 0;
}

TEST_F(SwGpi, SmallerFormsAddressTheirConverterRows) {
  const int32_t model = build::FourMe ? 2048 : 1024;
  Target(model, true);
  Enter();
  Push({Trigger(1, "Level"), Action(1, 1, "50,3,4,0")});
  Enter(SW_GPI_HL_FORMAT_PAGE);
  if (build::FourMe) {
    EXPECT_EQ(Column(3, 1), (std::vector<std::string>{"FC Input1-4", "FC Input5-8", "FC Output1-2"}));
    Knob(1, 3);
  } else {
    EXPECT_EQ(List_GetRowCount(3), 4);
    Knob(1, 4);
  }
  Knob(2, 1);  // 480i/59.94
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFc + (build::FourMe ? "@Output1-2" : "@Output3-4") +
                                             "@1@1#4,0"});
}

// The small forms are chosen by a type of their own: swmenu5's by the setup target, swmenu4's by
// the system type, the active switcher's model.
TEST_F(SwGpi, TheFormsRowCountFollowsItsProgramsModelType) {
  struct Case {
    int32_t target, system;
    int32_t rows;
  };
  const std::vector<Case> cases = build::FourMe ? std::vector<Case>{{2, 2048, 3}, {2048, 2, 6}, {2, 2, 6}}
                                                : std::vector<Case>{{1024, 2, 4}, {2, 1024, 6}, {2, 2, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "target " << c.target << ", system " << c.system);
    Target(c.target, true);
    SwrModelType = c.system;
    Enter();
    Push({Trigger(1, "Level"), Action(1, 1, "50,3,4,0")});
    Enter(SW_GPI_HL_FORMAT_PAGE);
    ASSERT_EQ(CurrentPageId, SW_GPI_HL_FORMAT_PAGE);
    EXPECT_EQ(List_GetRowCount(3), c.rows);
    EXPECT_EQ(KnobMax(1), c.rows);
  }
}

// ---- GPI Output ----

TEST_F(SwGpi, OutputRowsShowTriggerTimingAndWidth) {
  Enter(SW_GPI_OUTPUT_PAGE);
  EXPECT_STREQ(SwGpiPageButtons[kCommon].label, "Common");
  EXPECT_STREQ(SwGpiPageButtons[kStatus].label, "Status");
  Push({kOut + "@Trigger Type@1#Positive Pulse,0x0A,0x01", kOut + "@Trigger Type@2#Tally,0x00,0x00",
        kOut + "@Action Type@2@1#21,769,2,0"});
  EXPECT_EQ(CellOf(1, kOutAction + 1, 0), "_RISING");
  EXPECT_EQ(CellOf(1, kOutAction + 2, 0), "F1");
  EXPECT_EQ(CellOf(1, kOutAction + 3, 0), "10");
  EXPECT_EQ(CellOf(1, kOutAction + 1, 1), "Status");
  EXPECT_EQ(CellOf(1, kOutAction + 2, 1), " ");
  EXPECT_EQ(CellOf(1, kOutAction + 3, 1), " ");
  EXPECT_EQ(CellOf(1, kOutAction, 1), "M/E-3 K3 On");
}

TEST_F(SwGpi, OutputActionSetSendsTheTimingAndTestFireThePort) {
  Enter(SW_GPI_OUTPUT_PAGE);
  Push({kOut + "@Trigger Type@1#Positive Pulse,0x0A,0x01", kOut + "@Action Type@1@1#16,257,0,0"});
  EXPECT_EQ(CellOf(1, kOutAction, 0), "M/E-1 Cut");
  Knob(4, 3);
  TouchButton(38);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kOut + "@Trigger Type@1#Positive Pulse,0x0A,0x00",
                                              "put " + kOut + "@Action Type@1@1#16,257,0,0"}));
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kOut + "@Test Fire@1#"});
}

// A port edited on one visit is not sent on the next under port 1, the port shown selected.
TEST_F(SwGpi, OutputEntryEditsThePortShownSelected) {
  Enter(SW_GPI_OUTPUT_PAGE);
  Push({kOut + "@Trigger Type@5#Positive Pulse,0x0A,0x01", kOut + "@Action Type@5@1#16,257,0,0"});
  Knob(1, 5);
  ASSERT_EQ(List_GetCurrentRow(1), 4);
  Enter(SW_GPI_INPUT_PAGE);
  Enter(SW_GPI_OUTPUT_PAGE);
  ASSERT_EQ(List_GetCurrentRow(1), 0);
  TouchButton(38);
  EXPECT_EQ(BoxTitle(), "GPI Output");
  EXPECT_TRUE(Puts().empty());
}

TEST_F(SwGpi, OutputStatusOfCommonOffersTheErrorContacts) {
  Enter(SW_GPI_OUTPUT_PAGE);
  Press(kCommon);
  Press(kStatus);
  EXPECT_EQ(Column(2, 1), (std::vector<std::string>{"Error Make", "Error Break", "No Action"}));
  Press(kRising);
  EXPECT_EQ(Column(2, 1), std::vector<std::string>{"No Action"});
  // A rising edge without a pulse width is refused.
  TouchButton(38);
  EXPECT_EQ(BoxTitle(), "GPI Output");
  EXPECT_EQ(BoxText(), "Please Set Pulse Width, Pulse Timing.");
  EXPECT_TRUE(Puts().empty());
}

TEST_F(SwGpi, OutputTriggerWordsAndButtonsStandForTheirTriggers) {
  // The server's words and the trigger buttons left to right; the first line Action Set sends for
  // each from an M/E-1 Cut pulse of width 10 on F1.
  struct Case {
    int32_t button;
    const char* word;
    const char* keyword;
    const char* sent;
  };
  const Case cases[] = {{kRising, "Positive Pulse", "_RISING", "Positive Pulse,0x0A,0x01"},
                        {kRising + 1, "Negative Pulse", "_FALLING", "Negative Pulse,0x0A,0x01"},
                        {kRising + 2, "Toggle", "_ANY", "Toggle,0x00,0x01"},
                        {kStatus, "Tally", "Status", "Tally,0x00,0x00"},
                        {kStatus + 1, "No Operation", "NOP", "No Operation,0x00,0x00"}};
  Enter(SW_GPI_OUTPUT_PAGE);
  for (const Case& c : cases) {
    Push(kOut + "@Trigger Type@1#" + c.word + ",0x0A,0x01");
    EXPECT_EQ(CellOf(1, kOutAction + 1, 0), c.keyword);
    for (const Case& other : cases)
      EXPECT_EQ(SwGpiPageButtons[other.button].selected, other.button == c.button ? 1 : 0) << c.word;
  }
  for (const Case& c : cases) {
    Push({kOut + "@Trigger Type@1#Positive Pulse,0x0A,0x01", kOut + "@Action Type@1@1#16,257,0,0"});
    ASSERT_EQ(CellOf(1, kOutAction, 0), "M/E-1 Cut");
    Press(c.button);
    TouchButton(38);
    const std::vector<std::string> puts = Puts();
    ASSERT_FALSE(puts.empty()) << c.word;
    EXPECT_EQ(puts[0], "put " + kOut + "@Trigger Type@1#" + c.sent);
  }
}

// A port chosen in list 1 or on the Port knob becomes the edited one: its list with its action's
// row current, its target and trigger keys, its pulse and register knobs; an action chosen in list
// 2 or on the Action knob replaces the action and drops the register. Action Set sends the result.
TEST_F(SwGpi, OutputPortsAndActionsChosenByListAndKnob) {
  Enter(SW_GPI_OUTPUT_PAGE);
  Push({kOut + "@Trigger Type@1#Positive Pulse,0x0A,0x01", kOut + "@Action Type@1@1#16,257,0,0",
        kOut + "@Trigger Type@2#Tally,0x00,0x00", kOut + "@Action Type@2@1#21,513,2,0",
        kOut + "@Trigger Type@3#Negative Pulse,0x05,0x02", kOut + "@Action Type Region@3@1#16,0000000000000002,0,5"});
  const auto picked = [] { return CellOf(2, 1, List_GetCurrentRow(2)); };
  const auto pick = [this](int32_t row) {
    ASSERT_GE(row - List_GetTopRow(2), 0);
    TouchListRow(500, 76, row - List_GetTopRow(2));
  };
  struct Port {
    int32_t port;
    bool by_knob;
    const char* action;  // list 2's current row
    int32_t target, trigger;
    int32_t width, timing_knob, reg;  // 0: the knob is empty or not there
  };
  const Port ports[] = {{2, false, "K3 On", kMe2, kStatus, 0, 0, 0},
                        {1, true, "Cut", kMe1, kRising, 10, 1, 0},
                        {3, false, "Effect ? Rcl", kMe1, kRising + 1, 5, 2, 5}};
  for (const Port& p : ports) {
    SCOPED_TRACE(p.port);
    if (p.by_knob) Knob(1, p.port);
    else TouchRow(110, 76, 8, p.port - 1);
    EXPECT_EQ(List_GetCurrentRow(1), p.port - 1);
    EXPECT_EQ(picked(), p.action);
    EXPECT_EQ(SwGpiPageButtons[p.target].selected, 1);
    EXPECT_EQ(SwGpiPageButtons[p.trigger].selected, 1);
    ASSERT_NE(KnobWithId(2), nullptr);
    EXPECT_EQ(KnobWithId(1)->value, p.port);
    EXPECT_EQ(KnobWithId(2)->value, List_GetCurrentRow(2) + 1);
    for (const auto& k : {std::make_pair(3, p.width), std::make_pair(4, p.timing_knob), std::make_pair(5, p.reg)}) {
      const KnobObject* knob = KnobWithId(k.first);
      if (k.second == 0) {
        EXPECT_TRUE(!knob || !knob->valid) << "knob " << k.first;
      } else {
        ASSERT_NE(knob, nullptr) << "knob " << k.first;
        EXPECT_EQ(knob->value, k.second) << "knob " << k.first;
      }
    }
  }
  // Port 3: another action and back to its own drops the register, so Action Set asks for one.
  const int32_t own = List_GetCurrentRow(2);
  pick(own == 0 ? 1 : own - 1);
  pick(own);
  ASSERT_EQ(picked(), "Effect ? Rcl");
  EXPECT_FALSE(KnobWithId(5)->valid);
  TouchButton(38);
  EXPECT_EQ(BoxText(), "Please Set Reg No.");
  Box_Close();
  Settle();
  EXPECT_TRUE(Puts().empty());
  // Port 2: K1 On from the list, then K2 On on the Action knob.
  TouchRow(110, 76, 8, 1);
  ASSERT_EQ(picked(), "K3 On");
  pick(0);
  ASSERT_EQ(picked(), "K1 On");
  TouchButton(38);
  Knob(2, 2);
  ASSERT_EQ(picked(), "K2 On");
  TouchButton(38);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kOut + "@Trigger Type@2#Tally,0x00,0x00",
                                              "put " + kOut + "@Action Type@2@1#21,513,0,0",
                                              "put " + kOut + "@Trigger Type@2#Tally,0x00,0x00",
                                              "put " + kOut + "@Action Type@2@1#21,513,1,0"}));
}

TEST_F(SwGpi, OutputTimingShowsInTheRowAndOnTheKnob) {
  Enter(SW_GPI_OUTPUT_PAGE);
  // Timing 0, 1, 2 read "-", "F1", "F2"; the Timing knob shows 3, 1, 2.
  const std::vector<std::pair<const char*, int32_t>> timings = {{"-", 3}, {"F1", 1}, {"F2", 2}};
  for (int32_t t = 0; t < 3; ++t) {
    Push(kOut + "@Trigger Type@1#Negative Pulse,0x05,0x0" + std::to_string(t));
    EXPECT_EQ(CellOf(1, kOutAction + 2, 0), timings[t].first);
    ASSERT_NE(KnobWithId(4), nullptr);
    EXPECT_EQ(KnobWithId(4)->value, timings[t].second);
  }
}

TEST_F(SwGpi, OutputRegionValuesFindTheirBanksList) {
  struct Case {
    const char* mask;
    const char* text;
  };
  std::vector<Case> cases = {{"0000000000000002", "M/E-1 Effect 5 Rcl"}, {"0000000000000004", "M/E-2 Effect 5 Rcl"},
                             {"0000000000000008", "M/E-3 Effect 5 Rcl"}, {"0000000000000100", "M/E-4 Effect 5 Rcl"},
                             {"0000000000000001", "P/P Effect 5 Rcl"}};
  if (!build::FourMe) cases.push_back({"0000000000000200", "M/E-5 Effect 5 Rcl"});
  Enter(SW_GPI_OUTPUT_PAGE);
  Push(kOut + "@Trigger Type@1#Positive Pulse,0x0A,0x01");
  for (const Case& c : cases) {
    Push(kOut + "@Action Type Region@1@1#16," + c.mask + ",0,5");
    EXPECT_EQ(CellOf(1, kOutAction, 0), c.text) << c.mask;
  }
  // FTB is offered on P/P's bus only.
  Push(kOut + "@Action Type@1@1#23,1,0,0");
  EXPECT_EQ(CellOf(1, kOutAction, 0), "P/P FTB Cut");
  Push(kOut + "@Action Type@1@1#23,2,0,0");
  EXPECT_EQ(CellOf(1, kOutAction, 0), " ");
}

// The column titles each list of the GPI Input, H/L Set, Format form and GPI Output pages draws
// ("" for an untitled column; swmenu4's Output list has its tally column after "Port").
TEST_F(SwGpi, EachListShowsItsColumnTitles) {
  using Titles = std::vector<std::string>;
  const Titles output = build::FourMe ? Titles{"Port", "", "Action", "Trigger", "", ""}
                                      : Titles{"Port", "Action", "Trigger", "", ""};
  const struct {
    uint32_t page;
    int32_t list;
    Titles titles;
  } cases[] = {
      {SW_GPI_INPUT_PAGE, 1, {"Port", "No", "Action", "Trigger"}},
      {SW_GPI_INPUT_PAGE, 2, {"No", "Action"}},
      {SW_GPI_HL_SET_PAGE, 1, {"Port", "No", "Action"}},
      {SW_GPI_HL_SET_PAGE, 2, {"", "H", "L"}},
      {SW_GPI_HL_SET_PAGE, 4, {"No", "Item"}},
      {SW_GPI_HL_FORMAT_PAGE, 1, {"Port", "No", "Action"}},
      {SW_GPI_HL_FORMAT_PAGE, 2, {"", "H", "L"}},
      {SW_GPI_HL_FORMAT_PAGE, 3, {"No", "Format Converter", "H", "L"}},
      {SW_GPI_HL_FORMAT_PAGE, 4, {"No", "Item"}},
      {SW_GPI_HL_FORMAT_ITEM_PAGE, 1, {"Port", "No", "Action"}},
      {SW_GPI_HL_FORMAT_ITEM_PAGE, 2, {"Item", ""}},
      {SW_GPI_HL_FORMAT_ITEM_PAGE, 3, {"Item", ""}},
      {SW_GPI_HL_FORMAT_ITEM_PAGE, 4, {"No", "Item"}},
      {SW_GPI_OUTPUT_PAGE, 1, output},
      {SW_GPI_OUTPUT_PAGE, 2, {"No", "Action"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.page << " list " << c.list);
    ASSERT_EQ(Request(c.page), c.page);
    EXPECT_EQ(ColumnTitles(c.list, static_cast<int32_t>(c.titles.size())), c.titles);
  }
}

TEST_F(SwGpi, TheSetupLockInhibitsThePageButtonsAndPresses) {
  for (uint32_t page : {SW_GPI_INPUT_PAGE, SW_GPI_OUTPUT_PAGE}) {
    ScopedSetupLock lock(page);
    Enter(page);
    EXPECT_EQ(SwGpiPageButtons[kMe2].inhibited, 1);
    EXPECT_TRUE(Greyed(38));
    Press(kMe2);
    EXPECT_EQ(SwGpiPageButtons[kMe2].selected, 0);
  }
  // A slot of a register action keeps the knob column without "Reg No" while locked.
  for (const bool locked : {true, false}) {
    ScopedSetupLock lock(SW_GPI_INPUT_PAGE, locked);
    Enter();
    Push({Trigger(1, "Rising Edge"), Action(1, 1, "0,0000000000000002,0,5", true)});
    ASSERT_EQ(CellOf(1, 2, 0), "M/E-1 SS 5 Rcl");
    EXPECT_EQ(KnobWithId(4) != nullptr, !locked) << locked;
  }
}

// Under the setup lock the H/L Set pages keep their keys grey and send nothing, both as they open
// and when the slot's value comes again.
TEST_F(SwGpi, TheSetupLockKeepsTheHlSetKeysGrey) {
  Target(2, true);
  Enter();
  const std::string aspect = Action(1, 1, "32,0000000000000004,0,0", true), format = Action(1, 2, "50,3,4,0");
  Push({Trigger(1, "Level"), aspect, format});
  ScopedSetupLock lock(SW_GPI_HL_SET_PAGE);
  struct Case {
    int32_t row;
    uint32_t page;
    std::string value;
    std::vector<int32_t> keys;
  };
  for (const Case& c :
       {Case{0, SW_GPI_HL_SET_PAGE, aspect, {49, 50}}, Case{1, SW_GPI_HL_FORMAT_PAGE, format, {49, 50, 51, 52}}}) {
    SCOPED_TRACE(c.page);
    SwGpiInRow = c.row;
    Enter(c.page);
    ASSERT_EQ(CurrentPageId, c.page);
    for (const bool again : {false, true}) {
      SCOPED_TRACE(again);
      if (again) Push(c.value);
      Sent();
      for (int32_t key : c.keys) {
        EXPECT_TRUE(Greyed(key)) << key;
        TouchButton(key);
      }
      EXPECT_TRUE(Puts().empty());
    }
  }
}

}  // namespace
