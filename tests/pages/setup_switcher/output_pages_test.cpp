// The Output and Output Assign pages through the page engine and the scripted server: the
// subscriptions, the source labels of the output list, the outputs 3D pairing and 4K linking fix,
// the greying by Aux Mix and Inhibit values, and the commands of Output Assign.
#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_switcher/output_harness.h"

namespace {

using namespace output_test;

constexpr uint32_t kOutputTab = 0x73330000, kOutputPage = 0x73330200;
constexpr uint32_t kAssignKey = 0x73330001, kAssignPage = 0x73330201;

class OutputPages : public OutputPageTest {};

TEST_F(OutputPages, EntrySubscribesTheModelItemsAndLeavingRemovesThem) {
  EXPECT_EQ(Request(kOutputTab), kOutputPage);
  const std::vector<std::string> adds = Starting(SentAbout(kOutput), "add ");
  std::vector<std::string> expected = {"add " + Output("Source"), "add " + Output("Assign")};
  if (build::FourMe) {
    expected.push_back("add " + Output("FC Output Select@1@Assign"));
    expected.push_back("add " + Output("FC Output Select@2@Assign"));
  } else {
    expected.push_back("add " + Output("Inhibit"));
    for (int32_t n = 1; n <= 47; n += 2) expected.push_back("add " + Output("Aux Mix@" + std::to_string(n) + "@Aux Mix Enable"));
  }
  EXPECT_EQ(adds, expected);
  EXPECT_EQ(List_GetRowCount(1), SW_OUTPUTS);
  EXPECT_EQ(CellOf(1, 0, SW_OUTPUTS - 1), std::to_string(SW_OUTPUTS));
  Show(0x73310000);
  std::vector<std::string> removes = Starting(SentAbout(kOutput), "remove ");
  ASSERT_EQ(removes.size(), expected.size());
  EXPECT_EQ(removes[0], "remove " + Output("Source"));
  if (!build::FourMe) return;
  // swmenu4's compact switcher has Aux Mix: its twelve pairs AUX1/2 .. AUX23/24 are followed too.
  Target(2048);
  Request(kOutputTab);
  for (int32_t n = 1; n <= 23; n += 2)
    expected.push_back("add " + Output("Aux Mix@" + std::to_string(n) + "@Aux Mix Enable"));
  EXPECT_EQ(Starting(SentAbout(kOutput), "add "), expected);
}

TEST_F(OutputPages, SourceLabelsFollowTheCatalogueAndMultiProgram) {
  Show(kOutputPage);
  Source(2337, "M/E-1 PVW");
  Assign(7, 2337);
  EXPECT_EQ(CellOf(1, 1, 6), "M/E-1 PVW");
  SetMp2(1);
  Show(kOutputPage);
  Source(2337, "M/E-1 PVW");
  Assign(7, 2337);
  EXPECT_EQ(CellOf(1, 1, 6), "M/E-1 PVW1");
  // A known code updates in place; a new one appends.
  Source(2337, "Renamed");
  EXPECT_EQ(SwOutputs.count[0], 1);
  EXPECT_EQ(CellOf(1, 1, 6), "Renamed");
  Source(50, "Other");
  EXPECT_EQ(SwOutputs.count[0], 2);
  // KILL empties the tables and leaves the cells.
  Report(Output("Source"), "KILL");
  EXPECT_EQ(SwOutputs.count[0], 0);
  EXPECT_EQ(SwOutputs.count[1], 0);
  EXPECT_EQ(CellOf(1, 1, 6), "Renamed");
  Source(60, "First");
  EXPECT_STREQ(SwOutputs.sources[0][0].code, "60");
  // Each bank's six preview codes, and only those, take the mark while the bank runs MP2.
  struct Case {
    int32_t code;
    const char* label;
    const char* stored;
  };
  auto stored = [](int32_t code) {
    for (int32_t j = 0; j < SwOutputs.count[0]; ++j)
      if (SwOutputs.sources[0][j].code == std::to_string(code)) return std::string(SwOutputs.sources[0][j].label);
    return std::string("(none)");
  };
  for (int32_t bank : {0, 1, 2}) SetMp2(bank);
  for (const Case& c : {Case{2080, "P/P PVW", "P/P PVW1"}, {2085, "P/P PVW", "P/P PVW1"},
                        {2086, "P/P PVW", "P/P PVW"}, {2341, "M/E-1 PVW", "M/E-1 PVW1"},
                        {2342, "M/E-1 PVW", "M/E-1 PVW"}, {2335, "M/E-1 PVW", "M/E-1 PVW"},
                        {2597, "M/E-2 PVW", "M/E-2 PVW1"}, {2592, "M/E-1 PVW", "M/E-1 PVW"}}) {
    Source(c.code, c.label);
    EXPECT_EQ(stored(c.code), c.stored) << c.code;
  }
}

TEST_F(OutputPages, MalformedValuesAndAFullTableAreRefused) {
  Show(kOutputPage);
  Sources(SW_SOURCE_ENTRIES);
  EXPECT_EQ(SwOutputs.count[0], SW_SOURCE_ENTRIES);
  int32_t t = 0, j = 0;
  EXPECT_EQ(SwOutput_ParseSourceValue("9999,Extra,1", &t, &j), -2);
  EXPECT_EQ(SwOutputs.count[0], SW_SOURCE_ENTRIES);
  EXPECT_EQ(SwOutput_ParseSourceValue("101,Src1", &t, &j), -1);
  int32_t o = 0;
  uint32_t kind = 0;
  for (const char* bad : {"0,2337,1", "49,2337,1", "7,2337", "x,2337,1"}) {
    const std::string value = std::string(bad);
    const int32_t result = SwOutput_ParseAssignValue(value.c_str(), &o, &kind);
    if (build::FourMe && value == "49,2337,1") { EXPECT_EQ(result, -2); }
    EXPECT_LT(result, 0) << bad;
  }
  EXPECT_EQ(SwOutput_ParseAssignValue("33,2337,1", &o, &kind), build::FourMe ? -2 : 0);
  EXPECT_EQ(SwOutput_ApplyInhibitValue("3"), -1);
  EXPECT_EQ(SwOutput_ApplyInhibitValue("0,true"), -2);
  EXPECT_EQ(SwOutput_OnAuxMixEnableValue("a@b@c", "true"), -1);
}

// The outputs that 3D pairing fixes, by the CCR configuration's pairing.
TEST_F(OutputPages, ThreeDPairingFixesOutputs) {
  ThreeDMode = 1;
  CcrConfigPairing = 2;
  Show(kOutputPage);
  Source(500, "Cam");
  Assign(2, 500);
  EXPECT_EQ(CellOf(1, 1, 1), "--");
  EXPECT_TRUE(RowGrey(1, 1));
  EXPECT_STREQ(SwOutputs.rows[1].code, "0");
  Assign(1, 500);
  EXPECT_EQ(CellOf(1, 1, 0), "Cam");
  EXPECT_FALSE(RowGrey(1, 0));
  if (!build::FourMe) {
    CcrConfigPairing = 21;
    struct Case {
      int32_t output;
      bool fixed;
    };
    for (Case c : {Case{22, true}, {24, true}, {25, true}, {44, true}, {46, true}, {48, true}, {21, false},
                   {23, false}, {45, false}, {2, false}})
      EXPECT_EQ(SwOutput_3dPairState(c.output - 1) == 2, c.fixed) << c.output;
  }
  // A Re-Entry source 31..(54; swmenu4 46) greys its output; model 512 reserves 23..38.
  CcrConfigPairing = 2;
  Show(kOutputPage);
  Sources(60);
  Assign(1, 131);
  EXPECT_EQ(CellOf(1, 1, 0), "Src31");
  EXPECT_TRUE(RowGrey(1, 0));
  Assign(1, 130);
  EXPECT_FALSE(RowGrey(1, 0));
  Assign(1, build::FourMe ? 147 : 155);
  EXPECT_FALSE(RowGrey(1, 0));
  SetupTargetModelType = 512;
  Assign(1, 123);
  EXPECT_TRUE(RowGrey(1, 0));
  Assign(1, 139);
  EXPECT_FALSE(RowGrey(1, 0));
  // A 3D source label "DME Monitor Video" is cut; an Aux Bus source keeps it whole.
  Source(700, "DME Monitor Video");
  Assign(3, 700);
  EXPECT_EQ(CellOf(1, 1, 2), "DME Monitor");
  Source(701, "DME Monitor Video", 9);
  Assign(5, 701, 9);
  EXPECT_EQ(CellOf(1, 1, 4), "DME Monitor Video");
}

TEST_F(OutputPages, FourKModeLinksSixOfEveryEightOutputs) {
  FourK();
  Show(kOutputPage);
  Source(500, "Cam");
  for (int32_t o = 1; o <= SW_OUTPUTS; ++o) Assign(o, 500);
  for (int32_t o = 1; o <= SW_OUTPUTS; ++o) {
    const bool linked = !build::FourMe && (o - 1) % 8 >= 2;
    EXPECT_EQ(CellOf(1, 1, o - 1), linked ? "--" : "Cam") << o;
    EXPECT_EQ(RowGrey(1, o - 1), linked) << o;
  }
}

TEST_F(OutputPages, AuxMixAndInhibitGreyRows) {
  Show(kOutputPage);
  Source(900, "AUX2", 9);
  Source(901, "AUX22", 9);
  Assign(5, 900, 9);
  Assign(6, 901, 9);
  Report(Output("Aux Mix@1@Aux Mix Enable"), "true");
  EXPECT_FALSE(RowGrey(1, 4));
  Tick();
  EXPECT_TRUE(RowGrey(1, 4));
  EXPECT_FALSE(RowGrey(1, 5));
  Report(Output("Aux Mix@1@Aux Mix Enable"), "false");
  Tick();
  EXPECT_FALSE(RowGrey(1, 4));
  Report(Output("Inhibit"), "3,true");
  EXPECT_TRUE(RowGrey(1, 2));
  Report(Output("Inhibit"), "3,false");
  EXPECT_FALSE(RowGrey(1, 2));
  if (!build::FourMe) {
    FourKMode = 1;
    Target(2, true);
    Report(Output("Inhibit"), "3,false");
    EXPECT_TRUE(RowGrey(1, 2));
    // A 4K-linked output on an AUX source stays grey with its pair's Aux Mix off.
    Assign(3, 900, 9);
    Report(Output("Aux Mix@1@Aux Mix Enable"), "false");
    Tick();
    EXPECT_TRUE(RowGrey(1, 2));
  }
}

TEST_F(OutputPages, KeysFollowTheSwitcherAndFourKMode) {
  Show(kOutputPage);
  if (!build::FourMe) { EXPECT_EQ(BT_GetInhibit(21), BT_HIDDEN); }
  EXPECT_TRUE(Greyed(54));
  BoardFc[0] = 1;
  Show(kOutputPage);
  EXPECT_FALSE(Greyed(54));
  ThreeDMode = 1;
  Show(kOutputPage);
  EXPECT_TRUE(Greyed(54));
  ThreeDMode = 0;
  Target(2, true);
  Show(kOutputPage);
  EXPECT_TRUE(Greyed(54));
  if (!build::FourMe) {
    EXPECT_TRUE(Greyed(21));
    FourKMode = 1;
    Show(kOutputPage);
    EXPECT_EQ(BT_GetInhibit(21), BT_RELEASED);
  } else {
    EXPECT_EQ(BT_GetInhibit(36), BT_HIDDEN);
  }
}

TEST_F(OutputPages, EachKeyJumpsToItsOwnOutputPage) {
  BoardFc[0] = 1;
  std::vector<std::pair<int32_t, uint32_t>> jumps = {{49, 0x73330001}, {50, 0x73330002}, {51, 0x73330003},
                                                     {52, 0x73330004}, {53, 0x73330005}, {54, 0x73330006},
                                                     {38, 0x73330009}};
  if (build::FourMe) {
    Target(2048);
    jumps.push_back({36, 0x73330012});
    jumps.push_back({37, 0x73330011});
  } else {
    jumps.push_back({37, 0x73330012});
  }
  for (const auto& [id, page] : jumps) {
    Show(kOutputPage);
    ASSERT_FALSE(Greyed(id)) << id;
    RequestedPageId = 0;
    TouchButton(id);
    EXPECT_EQ(RequestedPageId, page) << id;
  }
  if (build::FourMe) return;
  FourK();
  Show(kOutputPage);
  RequestedPageId = 0;
  TouchButton(21);
  EXPECT_EQ(RequestedPageId, 0x73330013u);
}

TEST_F(OutputPages, WithoutASwitcherTheFcOutputsNameTheirConverters) {
  BoardFc[0] = 1;
  BoardOut[0] = 1;
  if (build::FourMe) Target(2048);  // swmenu4: only its compact systems have the first output pair
  Show(kOutputPage);
  EXPECT_EQ(CellOf(1, 0, 0), "1 (FC1)");
  EXPECT_EQ(CellOf(1, 0, 1), "2 (FC2)");
  EXPECT_EQ(CellOf(1, 0, 2), "3");
  EXPECT_EQ(CellOf(1, 0, 24), "25");
  if (!build::FourMe) {
    BoardOut[1] = 1;
    Show(kOutputPage);
    EXPECT_EQ(CellOf(1, 0, 23), "24");
    EXPECT_EQ(CellOf(1, 0, 24), "25 (FC3)");
    EXPECT_EQ(CellOf(1, 0, 25), "26 (FC4)");
    EXPECT_EQ(CellOf(1, 0, 26), "27");
  }
  // With a switcher the numbers are plain.
  Target(build::FourMe ? 2048 : 2, true);
  Show(kOutputPage);
  EXPECT_EQ(CellOf(1, 0, 0), "1");
  EXPECT_EQ(CellOf(1, 0, 24), "25");
}

TEST_F(OutputPages, TheChosenOutputIsKeptBetweenVisits) {
  Show(kOutputPage);
  Knob(1, SW_OUTPUTS);
  EXPECT_EQ(SwOutputs.selected, SW_OUTPUTS - 1);
  Show(0x73310000);
  Show(kOutputPage);
  EXPECT_EQ(List_GetCurrentRow(1), SW_OUTPUTS - 1);
  EXPECT_EQ(KnobWithId(1)->value, SW_OUTPUTS);
  Knob(1, SW_OUTPUTS + 1);
  EXPECT_EQ(SwOutputs.selected, SW_OUTPUTS - 1);
}

class OutputAssign : public OutputPageTest {
 protected:
  // Output 5 current, fed from Re-Entry source 3 (code 103); Aux Bus sources 901..904.
  void Enter() {
    SwOutputs.selected = 4;
    EXPECT_EQ(Request(kAssignKey), kAssignPage);
    Sources(6);
    Sources(4, 9);
    Assign(5, 103);
    Tick();
    Sent();
  }
};

TEST_F(OutputAssign, SetAssignsTheChosenSourceOfTheMode) {
  Enter();
  Knob(1, 5);
  EXPECT_EQ(List_GetCurrentRow(2), 2);
  List(2, 3);
  List_SetCurrentRow(2, 3);
  TouchButton(51);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Output("Assign") + "#5,104,1"});
  Settle();  // the Set flash ends
  TouchButton(50);
  EXPECT_EQ(List_GetRowCount(2), 4);
  EXPECT_EQ(CellOf(2, 1, 0), "Src1");
  List_SetCurrentRow(2, 1);
  TouchButton(51);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Output("Assign") + "#5,902,9"});
}

TEST_F(OutputAssign, SetWithoutASourceRowSendsNothing) {
  SwOutputs.selected = 4;
  Show(kAssignPage);
  Sent();
  TouchButton(51);
  EXPECT_TRUE(SentAbout("put ").empty());
}

// The Source No knob runs over the shown kind's sources: 1..0 while that kind has none.
TEST_F(OutputAssign, TheSourceKnobRunsOverTheShownKindsSources) {
  SwOutputs.selected = 4;
  Show(kAssignPage);
  Sources(3);
  ASSERT_NE(KnobWithId(2), nullptr);
  EXPECT_EQ(KnobWithId(2)->maximum, 3);
  TouchButton(50);  // Aux Bus: no sources yet
  EXPECT_EQ(KnobWithId(2)->minimum, 1);
  EXPECT_EQ(KnobWithId(2)->maximum, 0);
  Knob(2, 1);
  EXPECT_EQ(List_GetRowCount(2), 0);
  Settle();
  TouchButton(49);
  EXPECT_EQ(KnobWithId(2)->maximum, 3);
}

TEST_F(OutputAssign, InhibitSendsTheOppositeOfTheOutputsFlag) {
  Enter();
  Report(Output("Inhibit"), "5,true");
  Sent();
  TouchButton(52);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Output("Inhibit") + "#5,false"});
}

// The Inhibit key lights by the server's Inhibit value of the chosen output, and only by that.
TEST_F(OutputAssign, TheChosenOutputsInhibitValueLightsTheInhibitKey) {
  Enter();
  struct Case {
    const char* value;
    bool lit;
  };
  for (const Case& c : {Case{"5,true", true}, {"6,false", true}, {"5,false", false}, {"6,true", false}}) {
    Report(Output("Inhibit"), c.value);
    EXPECT_EQ(BT_IsOn(52) == 1, c.lit) << c.value;
  }
}

TEST_F(OutputAssign, AnAuxBusOutputSwitchesTheMode) {
  Enter();
  Assign(8, 903, 9);
  Handled().clear();
  Knob(1, 8);
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@" + Output("Output Assign") + "#Aux"));
  EXPECT_EQ(List_GetRowCount(2), 4);
  EXPECT_EQ(List_GetCurrentRow(2), 2);
  EXPECT_EQ(KnobWithId(2)->value, 3);
}

// A touch on an output's row makes it the output the keys act on: the mode of its source's kind
// with that source current, the knobs, the Inhibit lamp and the Set key's greying follow it.
TEST_F(OutputAssign, AnOutputRowTouchChoosesTheOutputItsKindAndSource) {
  ThreeDMode = 1;
  CcrConfigPairing = 2;  // the even outputs are fixed
  Enter();
  Assign(7, 903, 9);
  Assign(3, 102);
  Report(Output("Inhibit"), "7,true");
  struct Case {
    int32_t output;
    const char* mode;
    int32_t sources, source_row;
    bool inhibited, set_grey;
    std::string set;  // the Set put, "" none
  } cases[] = {
      {7, "Aux", 4, 2, true, false, "7,903,9"},
      {3, "Re-Entry", 6, 1, false, false, "3,102,1"},
      {4, "Re-Entry", 6, 0, false, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    Handled().clear();
    TouchRow(120, 76, 15, c.output - 1);
    EXPECT_TRUE(Has(LocalPosts(), "LOCAL@" + Output("Output Assign") + "#" + c.mode));
    EXPECT_TRUE(Has(LocalPosts(), "LOCAL@" + Output("Inhibit") + (c.inhibited ? "#true" : "#false")));
    EXPECT_EQ(List_GetRowCount(2), c.sources);
    EXPECT_EQ(List_GetCurrentRow(2), c.source_row);
    ASSERT_NE(KnobWithId(1), nullptr);
    EXPECT_EQ(KnobWithId(1)->value, c.output);
    EXPECT_EQ(KnobWithId(2)->value, c.source_row + 1);
    EXPECT_EQ(Greyed(51), c.set_grey);
    Sent();
    Settle();
    TouchButton(51);
    EXPECT_EQ(SentAbout("put "), c.set.empty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{"put " + Output("Assign") + "#" + c.set});
    Settle();
    TouchButton(52);
    EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Output("Inhibit") + "#" + std::to_string(c.output) +
                                                          (c.inhibited ? ",false" : ",true")});
    Settle();
  }
}

// A Source value of the shown kind whose code is the current output's becomes the current row,
// whichever kind feeds the output; entering a kind (above) goes by the output's kind instead.
TEST_F(OutputAssign, ASourceValueWithTheOutputsCodeBecomesTheCurrentRow) {
  struct Case {
    int32_t mode_key, code, type;
    int32_t row;  // the current row of list 2 afterwards
  };
  const std::vector<Case> cases = {
      {49, 105, 1, 0},  // another code: the row stays
      {49, 103, 1, 2},  // the output's own Re-Entry source
      {50, 103, 9, 4},  // an Aux Bus source with the code of the output's Re-Entry source
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + "," + std::to_string(c.type));
    Enter();
    TouchButton(c.mode_key);
    List_SetCurrentRow(2, 0);
    NB_SetVar(2, 1);
    Source(c.code, "New", c.type);
    EXPECT_EQ(List_GetCurrentRow(2), c.row);
    ASSERT_NE(KnobWithId(2), nullptr);
    EXPECT_EQ(KnobWithId(2)->value, c.row + 1);
    Settle();
  }
}

TEST_F(OutputAssign, FourKAndLockGreyTheKeys) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no 4K linking";
  FourK();
  Enter();
  Knob(1, 3);
  EXPECT_TRUE(Greyed(51));
  EXPECT_TRUE(Greyed(52));
  Knob(1, 1);
  EXPECT_FALSE(Greyed(52));
  Knob(2, 4);
  EXPECT_TRUE(Greyed(51));
  Knob(2, 3);
  EXPECT_FALSE(Greyed(51));
  // Re-Entry sources 4-14, 19-22, 27-30 .. 59-62 are barred; Aux Bus sources 11-48.
  Sources(62);
  for (int32_t n = 1; n <= 62; ++n) {
    const bool barred = (n >= 4 && n <= 14) || (n >= 19 && (n - 19) % 8 < 4);
    Knob(2, n);
    EXPECT_EQ(Greyed(51), barred) << "Re-Entry " << n;
  }
  TouchButton(50);
  Sources(50, 9);
  for (int32_t n = 1; n <= 50; ++n) {
    Knob(2, n);
    EXPECT_EQ(Greyed(51), n >= 11 && n <= 48) << "Aux Bus " << n;
  }
  ScopedSetupLock lock(kAssignKey);
  Show(kAssignPage);
  Knob(1, 1);
  for (int32_t id : {49, 50, 51, 52}) EXPECT_TRUE(Greyed(id)) << id;
}

TEST_F(OutputAssign, ThreeDFixedOutputsGreySet) {
  ThreeDMode = 1;
  CcrConfigPairing = 2;
  Enter();
  Knob(1, 2);
  EXPECT_TRUE(Greyed(51));
  Knob(1, 1);
  Sources(40);
  Knob(2, 31);
  EXPECT_TRUE(Greyed(51));
  Knob(2, 30);
  EXPECT_FALSE(Greyed(51));
  EXPECT_TRUE(RowGrey(2, 30));
  // Model 512 reserves sources 23 to 38.
  SetupTargetModelType = 512;
  Show(kAssignPage);
  Knob(1, 1);
  Sources(40);
  for (int32_t n = 21; n <= 40; ++n) {
    const bool reserved = n >= 23 && n <= 38;
    EXPECT_EQ(RowGrey(2, n - 1), reserved) << n;
    Knob(2, n);
    EXPECT_EQ(Greyed(51), reserved) << n;
  }
}

// No key posts Execute; the page still answers it with one Select line per output with a source.
TEST_F(OutputAssign, ExecuteSendsEachAssignedOutputsSourceLabel) {
  Enter();
  Assign(8, 902, 9);
  Sent();
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@Switcher@Output@Execute"),
                  reinterpret_cast<intptr_t>("*"), 0, 0);
  EXPECT_EQ(SentAbout("put "), (std::vector<std::string>{"put Setup@Switcher@Output@Select#(Output:5,Src3)",
                                                          "put Setup@Switcher@Output@Select#(Output:8,Src2)"}));
}

// The page key 53 starts hidden, but on swmenu4's 0x73330201, which keeps FC Output Assign.
TEST_F(OutputAssign, ThePageKeyFiftyThreeShowsOnlyOnTheFourMeFirstLayout) {
  struct Case {
    uint32_t page;
    int32_t state;  // BT_GetInhibit(53)
  };
  for (const Case& c : {Case{0x73330201, build::FourMe ? BT_RELEASED : BT_HIDDEN}, Case{0x73330301, BT_HIDDEN},
                        Case{0x73330101, -1}}) {
    SCOPED_TRACE(c.page);
    Show(c.page);
    EXPECT_EQ(BT_GetInhibit(53), c.state);
  }
}

TEST_F(OutputAssign, FourMeHasAThirdSourceKind) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu5 has two source kinds";
  Enter();
  EXPECT_EQ(LabelOf(54), "Output/MV\n/FC/DME");
  // Any type but 1 (Re-Entry) and 9 (Aux Bus) is of the third kind.
  Source(800, "MV1", 5);
  Source(801, "FC Out1", 0);
  Source(802, "Out 3", 3);
  Source(803, "Src", 1);
  TouchButton(54);
  EXPECT_EQ(List_GetRowCount(2), 3);
  EXPECT_EQ(CellOf(2, 1, 0), "MV1");
  EXPECT_EQ(CellOf(2, 1, 2), "Out 3");
}

}  // namespace
