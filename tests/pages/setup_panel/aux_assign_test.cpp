// The Aux Assign, RTR Mode Setting, Source Table Assign, Table Assign and Level Button Assign pages
// through the page engine and the scripted server, in both programs.
#include <string>
#include <vector>

#include "components/knobs.h"
#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/setup_panel/eng_panel.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace {

using namespace panel_test;

// Drives five setup pages as an operator would: Show opens a page, Report or Push feeds it server
// lines, and knobs, rows and buttons are then worked. Results are read from list cells and their
// grey attribute, from button states, from the put, add and remove lines sent to the server, and
// from the LOCAL posts. Sent, Puts and PostsOf consume what they return, so a call whose result is
// dropped clears earlier traffic before the step under test. Rows count from 0, while knob values
// and most numbers on the wire count from 1.
constexpr uint32_t kAuxAssign = 0x73230000, kRtrMode = 0x73230001, kSourceTable = 0x73230002,
                   kTableAssign = 0x73230003, kLevelButton = 0x73230004;
// The paths nest: a search for kAux also finds the items of the deeper router pages, and one for
// kRtr finds those under kSrc and kLevel.
const std::string kAux = "Engineering Setup@Panel@Aux Assign";
const std::string kRtr = kAux + "@RTR Mode Set";
const std::string kSrc = kRtr + "@Source Table Assign";
const std::string kLevel = kRtr + "@Level Button Assign@Level Assign";

class AuxPages : public PanelListsPageTest {
 protected:
  // The lines of the page code's own items (the shift-mode buttons subscribe theirs).
  static std::vector<std::string> PageItems(const std::vector<std::string>& lines, const std::string& head) {
    // The filter goes by text, so it would also drop the page's own items on Source Table Assign,
    // whose names contain "Shift Mode". A check of that page has to use Starting directly.
    std::vector<std::string> out;
    for (const std::string& l : Starting(lines, head))
      if (l.find("Shift Mode") == std::string::npos) out.push_back(l);
    return out;
  }
  // The LOCAL posts since the last call that name the item.
  std::vector<std::string> PostsOf(const std::string& item) {
    // The item is matched anywhere in the line. Clearing Handled() discards posts that did not
    // match too, so two calls in a row cannot split one batch between two items.
    std::vector<std::string> out = Containing(LocalPosts(), item);
    Handled().clear();
    return out;
  }
};

class AuxAssign : public AuxPages {
 protected:
  void SetUp() override {
    AuxPages::SetUp();
    // A skip raised in SetUp also keeps the test body from running, so the tests on this fixture
    // need no build check of their own.
    if (build::FourMe) GTEST_SKIP() << "swmenu4's Router Remote page only jumps to RTR Mode";
  }
  void Buses(const std::vector<std::string>& names) {
    // All names go out in a single Push, in order; repeated calls add to the same list until KILL
    // or a new Show.
    std::vector<std::string> lines;
    for (const std::string& n : names) lines.push_back(kAux + "@Bus#" + n);
    Push(lines);
  }
};

TEST_F(AuxAssign, TheBusListSkipsWhatTheAuxRowCannotTakeAndKillEmptiesIt) {
  Show(kAuxAssign);
  EXPECT_EQ(PageItems(Sent(), "add " + kAux),
            (std::vector<std::string>{"add " + kAux + "@Assign", "add " + kAux + "@Bus", "add " + kAux + "@Inhibit"}));
  // Two of the seven names get a row: AUX48 and CCR2. AUX49, CCR3, MON3, the empty name and the
  // repeated AUX48 are passed over without leaving a gap, so CCR2 is number 2 and the knob's
  // maximum is 2.
  Buses({"AUX48", "AUX49", "CCR2", "CCR3", "MON3", "", "AUX48"});
  EXPECT_EQ(List_GetRowCount(2), 2);
  EXPECT_EQ(CellOf(2, 0, 0), "1");
  EXPECT_EQ(CellOf(2, 1, 0), "AUX48");
  EXPECT_EQ(CellOf(2, 1, 1), "CCR2");
  EXPECT_EQ(KnobWithId(2)->maximum, 2);
  // Three outcomes for a reported bus: MON3 is not usable here and blanks the cell to one space,
  // AUX48 is shown, and the line with a third field is ignored, leaving the cell as it was.
  Report({{kAux + "@Assign", "7,MON3"}, {kAux + "@Assign", "8,AUX48"}, {kAux + "@Assign", "9,AUX1,x"}});
  EXPECT_EQ(CellOf(1, 1, 6), " ");
  EXPECT_EQ(CellOf(1, 1, 7), "AUX48");
  EXPECT_EQ(CellOf(1, 1, 8), "");
  Buses({"KILL"});
  EXPECT_EQ(List_GetRowCount(2), 0);
  // KILL empties the rows but leaves the knob's maximum at its last value, 2, instead of dropping
  // it to 0.
  EXPECT_EQ(KnobWithId(2)->maximum, 2);
  // The first name after it is the marked bus again: Set puts it.
  Buses({"AUX5"});
  // Knob 1 marks the delegation button: value 8 is row 7, and the put carries the 8.
  Knob(1, 8);
  Sent();
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAux + "@Assign#8,AUX5"});
  Show(0x73210000);
  EXPECT_EQ(PageItems(Sent(), "remove " + kAux), (std::vector<std::string>{"remove " + kAux + "@Assign",
                                                                         "remove " + kAux + "@Bus",
                                                                         "remove " + kAux + "@Inhibit"}));
}

TEST_F(AuxAssign, Model256ShowsUtility1WithoutItsNumberAndGreysUtility2) {
  Target(256);
  Show(kAuxAssign);
  // The shortened text is for display alone. The put further down still carries the full "ME1 UTIL
  // 1", the name the server knows.
  Buses({"ME1 UTIL 1", "ME1 UTIL 2", "AUX1"});
  EXPECT_EQ(CellOf(2, 1, 0), "ME1 UTIL");
  EXPECT_EQ(List_GetCellAttr(2, 1, 1), 1);
  EXPECT_EQ(List_GetCellAttr(2, 1, 2), 0);
  Knob(1, 4);
  TouchRowOf(2, 460, 76, 15, 0);
  Sent();
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAux + "@Assign#4,ME1 UTIL 1"});
  // This bus is appended as the fourth, hence row 3 below. Delegation 4 stays marked from the
  // earlier knob turn.
  Buses({"PP UTIL 1"});
  TouchRowOf(2, 460, 76, 15, 3);
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAux + "@Assign#4,PP UTIL 1"});
  // Row 1 is the greyed ME1 UTIL 2, which takes Set (button 52) with it; row 2, AUX1, gives Set
  // back.
  TouchRowOf(2, 460, 76, 15, 1);
  EXPECT_TRUE(Greyed(52));
  TouchRowOf(2, 460, 76, 15, 2);
  EXPECT_FALSE(Greyed(52));
  // With no current row there is no bus to send, so Set must stay silent even though it is not
  // grey.
  List_SetCurrentRow(2, -1);
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
  // A delegation button's reported bus takes the same cut, and its grey.
  Report({{kAux + "@Assign", "3,ME2 UTIL 1"}, {kAux + "@Assign", "5,PP UTIL 2"}});
  EXPECT_EQ(CellOf(1, 1, 2), "ME2 UTIL");
  EXPECT_EQ(List_GetCellAttr(1, 1, 2), 0);
  EXPECT_EQ(CellOf(1, 1, 4), "PP UTIL 2");
  EXPECT_EQ(List_GetCellAttr(1, 1, 4), 1);
}

// Model 1024 takes utility buses away by its M/E split; other models and splits keep them.
TEST_F(AuxAssign, TheSplitOfModel1024GreysTheBusesItTakes) {
  // The grey flag is the expected result in three places: the bus row, the delegation row
  // reporting that bus, and the Set button while the bus is marked.
  struct Case {
    int32_t model, split;
    const char* name;
    bool grey;
  } cases[] = {
      {1024, 3, "ME1 UTIL 2", true}, {1024, 3, "ME2 UTIL 1", true},  {1024, 3, "PP UTIL 2", false},
      {1024, 3, "ME3 UTIL 1", false}, {1024, 4, "PP UTIL 2", true},  {1024, 4, "ME3 UTIL 2", true},
      {1024, 4, "ME2 UTIL 1", true}, {1024, 4, "ME1 UTIL 1", false}, {1024, 1, "ME2 UTIL 1", false},
      {512, 4, "ME2 UTIL 1", false}, {256, 1, "DME UTIL1", true},    {256, 1, "DME UTIL3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.model << " split " << c.split << " " << c.name);
    // Model and split are set before Show, so the page is built and the buses are judged under the
    // case's own configuration.
    Target(c.model);
    MeSplitConfig.mode = c.split;
    Show(kAuxAssign);
    // AUX1 fills row 0, so the bus under test is in row 1 in each round. That also shows that Show
    // starts the list afresh.
    Buses({"AUX1", c.name});
    // Only model 256 cuts the utility 1 names.
    EXPECT_EQ(CellOf(2, 1, 1), c.name);
    EXPECT_EQ(List_GetCellAttr(2, 1, 1), c.grey ? 1 : 0);
    Report(kAux + "@Assign", std::string("2,") + c.name);
    EXPECT_EQ(CellOf(1, 1, 1), c.name);
    EXPECT_EQ(List_GetCellAttr(1, 1, 1), c.grey ? 1 : 0);
    TouchRowOf(2, 460, 76, 15, 1);
    EXPECT_EQ(Greyed(52), c.grey);
  }
}

TEST_F(AuxAssign, InhibitFollowsTheReportsOfTheMarkedDelegation) {
  Show(kAuxAssign);
  Report(kAux + "@Inhibit", "4,false");
  Knob(1, 4);
  PostsOf(kAux);
  // Delegation 4 is the marked one, so its report does two things: it greys row 3 and posts the
  // flag locally for the Inhibit button.
  Report(kAux + "@Inhibit", "4,true");
  EXPECT_EQ(List_GetCellAttr(1, 1, 3), 1);
  EXPECT_EQ(PostsOf(kAux), std::vector<std::string>{"LOCAL@" + kAux + "@Inhibit#true"});
  Sent();
  // Inhibit sends the opposite of the reported flag: true was reported, so the put is 4,false;
  // after the false report it is 4,true.
  TouchButton(53);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAux + "@Inhibit#4,false"});
  Report(kAux + "@Inhibit", "4,false");
  EXPECT_EQ(List_GetCellAttr(1, 1, 3), 0);
  TouchButton(53);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAux + "@Inhibit#4,true"});
  // A touched delegation row lights Inhibit by its own flag.
  Report(kAux + "@Inhibit", "9,true");
  TouchRowOf(1, 120, 76, 15, 8);
  EXPECT_TRUE(On(53));
  TouchRowOf(1, 120, 76, 15, 3);
  EXPECT_FALSE(On(53));
}

// A delegation row is grey while its button is inhibited or its bus cannot be used; a report of
// the one keeps the grey of the other (the Inhibit values come after the Assign values).
TEST_F(AuxAssign, ARowStaysGreyWhileItsInhibitOrItsBusTakesIt) {
  Target(256);
  Show(kAuxAssign);
  // The bus makes row 3 grey first, and the later Inhibit false must not clear it. The next report
  // tries the reverse order on row 4: a usable bus must not clear the grey of an inhibit.
  Report({{kAux + "@Assign", "4,PP UTIL 2"}, {kAux + "@Inhibit", "4,false"}});
  EXPECT_EQ(List_GetCellAttr(1, 1, 3), 1);
  Report({{kAux + "@Inhibit", "5,true"}, {kAux + "@Assign", "5,AUX1"}});
  EXPECT_EQ(List_GetCellAttr(1, 1, 4), 1);
  Report(kAux + "@Inhibit", "5,false");
  EXPECT_EQ(List_GetCellAttr(1, 1, 4), 0);
}

TEST_F(AuxAssign, TheLockedPageKeepsItsJumpAlone) {
  ScopedSetupLock lock(kAuxAssign);
  Show(kAuxAssign);
  // Button 54 is the jump to the RTR Mode page. It changes no setting, so the lock leaves it
  // usable.
  EXPECT_EQ(GreyedOf({49, 50, 51, 52, 53, 54}), (std::vector<int32_t>{49, 50, 51, 52, 53}));
}

TEST_F(AuxPages, RtrModeSetsDestinationsTablesAndSsEnable) {
  Show(kRtrMode);
  EXPECT_EQ(PageItems(Sent(), "add " + kRtr), (std::vector<std::string>{"add " + kRtr + "@TableSet",
                                                                       "add " + kRtr + "@List",
                                                                       "add " + kRtr + "@Assign",
                                                                       "add " + kRtr + "@SS Enable"}));
  // Destinations 1 to 64 can have a source table and later ones cannot, so the table column turns
  // grey from row 64, destination 65, onward.
  EXPECT_EQ(List_GetCellAttr(1, 2, 63), 0);
  EXPECT_EQ(List_GetCellAttr(1, 2, 64), 1);
  Knob(3, 4);
  // Destination 65 has no source table, so the table buttons go grey and knob 3 is taken off the
  // page. Its value 4 must survive until a destination with a table is marked again.
  Knob(1, 65);
  EXPECT_TRUE(Greyed(34));
  EXPECT_TRUE(Greyed(35));
  EXPECT_EQ(KnobWithId(3), nullptr);
  TouchRow(120, 76, 11, 63);
  EXPECT_FALSE(Greyed(34));
  EXPECT_FALSE(Greyed(35));
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_EQ(KnobWithId(3)->value, 4);
  // The knob comes back as it was: its label, its five tables and the panel's third knob.
  EXPECT_STREQ(KnobWithId(3)->label, "Source\nTable");
  EXPECT_EQ(KnobWithId(3)->minimum, 1);
  EXPECT_EQ(KnobWithId(3)->maximum, 5);
  EXPECT_STREQ(KnobWithId(3)->path, "Panel@Common@Knob2");
  EXPECT_STREQ(KnobWithId(1)->path, "Panel@Common@Knob0");
  EXPECT_EQ(KnobWithId(1)->maximum, 128);
  EXPECT_STREQ(KnobWithId(2)->path, "Panel@Common@Knob1");
  Sent();
  TouchButton(34);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRtr + "@TableSet#64,4"});

  // Assign carries destination, name number and inhibit flag. "3,1,true" therefore shows CAM1 in
  // row 2 and greys its number cell. Table 2 is accepted, and 6 lies outside 1 to 5, so the cell
  // keeps 2.
  Report({{kRtr + "@List", "CAM1"}, {kRtr + "@Assign", "3,1,true"}, {kRtr + "@TableSet", "3,2"},
          {kRtr + "@TableSet", "3,6"}});
  EXPECT_EQ(CellOf(1, 1, 2), "CAM1");
  EXPECT_EQ(CellOf(1, 2, 2), "2");
  EXPECT_EQ(List_GetCellAttr(1, 0, 2), 1);
  Knob(1, 3);
  TouchRowOf(2, 500, 76, 11, 0);
  Sent();
  // Assigning a source keeps the destination's inhibit: the put ends in true because that flag was
  // reported for destination 3.
  TouchButton(33);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRtr + "@Assign#3,1,true"});
  // The No knob marks its name.
  Report(kRtr + "@List", "CAM2");
  Knob(2, 2);
  TouchButton(33);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRtr + "@Assign#3,2,true"});
  // Inhibit works from the reported assignment, not from the marked name. CAM2 is marked, but no
  // report has confirmed it, so the put still carries name 1, with the flag turned to false.
  TouchButton(35);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRtr + "@Assign#3,1,false"});
  PostsOf(kRtr);
  Report(kRtr + "@SS Enable", "3,true");
  EXPECT_EQ(CellOf(1, 3, 2), "Enbl");
  EXPECT_EQ(PostsOf(kRtr), std::vector<std::string>{"LOCAL@" + kRtr + "@SS Enable#true"});
  TouchButton(36);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRtr + "@SS Enable#3,false"});

  // A released inhibit leaves a button without source table grey; KILL numbers names from 1 again.
  Report({{kRtr + "@Assign", "70,1,true"}, {kRtr + "@Assign", "70,1,false"}, {kRtr + "@List", "KILL"},
          {kRtr + "@List", "VTR1"}});
  EXPECT_EQ(List_GetCellAttr(1, 2, 69), 1);
  EXPECT_EQ(List_GetRowCount(2), 1);
  EXPECT_EQ(CellOf(2, 0, 0), "1");
  EXPECT_EQ(CellOf(2, 1, 0), "VTR1");
  // No marked destination: the buttons send nothing.
  List_SetCurrentRow(1, -1);
  for (int32_t id : {33, 34, 35, 36}) TouchButton(id);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
}

TEST_F(AuxPages, TheLockedRtrModePageHasNoTableKnob) {
  ScopedSetupLock lock(kRtrMode);
  Show(kRtrMode);
  EXPECT_EQ(KnobWithId(3), nullptr);
  // Row 5 is destination 6, which has a source table and would bring the knob back on an unlocked
  // page.
  TouchRow(120, 76, 11, 5);
  EXPECT_EQ(KnobWithId(3), nullptr);
  for (int32_t id : {33, 34, 35, 36}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_FALSE(Greyed(53));
}

TEST_F(AuxPages, SourceTableAssignPutsTheShiftModeOfTheMarkedTable) {
  Show(kSourceTable);
  // Table numbers count from 0 here, so "2,Lock" lands in row 2. Table 5 is past the last of the
  // five tables, and the line with a third field is dropped, so the Ex column stays empty.
  Report({{kSrc + "@Xpt Shift Mode", "2,Lock"}, {kSrc + "@Xpt Shift Mode", "5,Lock"},
          {kSrc + "@Ex Xpt Shift Mode", "2,Key Button,x"}});
  EXPECT_EQ(CellOf(1, 1, 2), "Lock");
  EXPECT_EQ(CellOf(1, 2, 2), "");
  // A report for the current table lights its buttons.
  PostsOf(kSrc);
  Report(kSrc + "@Xpt Shift Mode", "0,Off");
  EXPECT_EQ(PostsOf(kSrc + "@Xpt Shift Mode#"), std::vector<std::string>{"LOCAL@" + kSrc + "@Xpt Shift Mode#Off"});
  PostsOf(kSrc);
  // Marking a row posts the table number counted from 1, so row 2 gives Table#3, then both modes
  // of that table. A table with no Ex mode reported posts No Assign, which keeps the previous
  // table's button from staying lit.
  TouchRowOf(1, 120, 76, 5, 2);
  EXPECT_EQ(PostsOf(kSrc + "@"), (std::vector<std::string>{"LOCAL@" + kSrc + "@Table#3",
                                                          "LOCAL@" + kSrc + "@Xpt Shift Mode#Lock",
                                                          "LOCAL@" + kSrc + "@Ex Xpt Shift Mode#No Assign"}));
  if (build::FourMe) {
    for (int32_t id : {49, 50, 51, 52, 53}) EXPECT_EQ(ButtonOf(id), nullptr) << id;
    return;
  }
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kSrc + "@Xpt Shift Mode#2,Hold"});
  TouchButton(53);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kSrc + "@Ex Xpt Shift Mode#2,Key Button"});
}

TEST_F(AuxPages, TableAssignShowsOneTableAtATimeAndKeepsTheInhibitOnSourceSet) {
  Show(kTableAssign);
  // Assign carries table (from 0), source, name number and inhibit flag. Both lines concern table
  // index 1 while index 0 is on show, so the list must not change yet.
  Report({{kSrc + "@Table Assign@List", "CAM1"}, {kSrc + "@Table Assign@List", "CAM2"},
          {kSrc + "@Table Assign@Assign", "1,3,2,false"}, {kSrc + "@Table Assign@Assign", "1,1,1,true"}});
  EXPECT_EQ(CellOf(1, 1, 2), "");
  PostsOf(kSrc);
  TouchButton(34);
  EXPECT_EQ(CellOf(1, 1, 2), "CAM2");
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 1);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  EXPECT_EQ(PostsOf(kSrc + "@Table Assign@Table#"),
            std::vector<std::string>{"LOCAL@" + kSrc + "@Table Assign@Table#2"});
  EXPECT_TRUE(On(50));  // source 1 of table 2 is inhibited
  // Table 2 is already shown, so pressing its button again posts nothing.
  TouchButton(34);
  EXPECT_EQ(PostsOf(kSrc + "@Table Assign@Table#"), std::vector<std::string>{});
  // A report for another table changes the store, not the list.
  Report(kSrc + "@Table Assign@Assign", "0,3,1,false");
  EXPECT_EQ(CellOf(1, 1, 2), "CAM2");
  TouchRowOf(2, 460, 76, 11, 1);
  Sent();
  // Read the put as table index 1, source 1, name 2, inhibited: the new name is CAM2 from the
  // marked row, and the flag stays as reported.
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kSrc + "@Table Assign@Assign#1,1,2,true"});
  // Going back to table 1 brings out the CAM1 that was stored while the other table was on show.
  TouchButton(33);
  EXPECT_EQ(CellOf(1, 1, 2), "CAM1");
}

// The Source No knob marks its source and lights the Inhibit lamp by that source's own flag.
TEST_F(AuxPages, TheSourceKnobLightsTheInhibitOfItsSource) {
  Show(kTableAssign);
  Report({{kSrc + "@Table Assign@List", "CAM1"},
          {kSrc + "@Table Assign@Assign", "0,3,1,true"},
          {kSrc + "@Table Assign@Assign", "0,2,1,false"}});
  PostsOf(kSrc);
  struct {
    int32_t source;
    // Source 1 never had a report and counts as not inhibited. Ending on source 3 proves the lamp
    // comes back on, and leaves that source marked for the put below.
    const char* inhibit;
  } const turns[] = {{3, "true"}, {2, "false"}, {1, "false"}, {3, "true"}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.source);
    ASSERT_EQ(NB_PutVar(1, turn.source), 0);
    EXPECT_EQ(List_GetCurrentRow(1), turn.source - 1);
    EXPECT_EQ(PostsOf(kSrc + "@Table Assign@Inhibit#"),
              std::vector<std::string>{"LOCAL@" + kSrc + "@Table Assign@Inhibit#" + turn.inhibit});
    EXPECT_EQ(On(50), std::string(turn.inhibit) == "true");
  }
  Sent();
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kSrc + "@Table Assign@Assign#0,3,1,false"});
}

// One A-List report and the put that Inhibit should then make from it.
struct AListCase {
  const char* name;
  const char* put;  // "" when Inhibit sends nothing
};

class TableAssignAList : public AuxPages, public ::testing::WithParamInterface<AListCase> {};

TEST_P(TableAssignAList, TheNameNumberIsTheNameIndex) {
  const AListCase& c = GetParam();
  Show(kTableAssign);
  // An A-List report gives the name itself instead of a number, and no name list is loaded here.
  // The number must come from the digits in the name: CAM12 gives 12, so Inhibit puts 0,4,12,true.
  Report(kSrc + "@Table Assign@A-List", std::string("0,4,") + c.name + ",false");
  EXPECT_EQ(CellOf(1, 1, 3), c.name);
  Knob(1, 4);
  Sent();
  TouchButton(50);
  const std::vector<std::string> want =
      *c.put ? std::vector<std::string>{"put " + kSrc + "@Table Assign@Assign#" + c.put} : std::vector<std::string>{};
  EXPECT_EQ(Puts(), want);
}

// Names without a usable number are still shown but send nothing: no digits, zero, a minus sign,
// or a number too large such as 99999. The cases are labelled by index because test names may not
// contain characters such as "-".
INSTANTIATE_TEST_SUITE_P(Names, TableAssignAList,
                         ::testing::Values(AListCase{"CAM12", "0,4,12,true"}, AListCase{"CAM1024", "0,4,1024,true"},
                                           AListCase{"CAM", ""}, AListCase{"CAM0", ""}, AListCase{"CAM99999", ""},
                                           AListCase{"CAM-5", ""}),
                         [](const ::testing::TestParamInfo<AListCase>& info) { return std::to_string(info.index); });

TEST_F(AuxPages, LevelButtonAssignTogglesALevelOfTheMarkedButton) {
  Show(kLevelButton);
  EXPECT_TRUE(Has(Sent(), "add " + kLevel));
  // The second field is a bit mask with level 1 in the lowest bit: 5 is 1 + 4, so levels 1 and 3
  // of button 2 are on. The line for button 3 has an extra field and is ignored, so its row stays
  // grey throughout.
  Report({{kLevel, "2,5"}, {kLevel, "3,5,1"}, {kLevel, "5,255"}, {kLevel, "4,x"}});
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(List_GetCellAttr(1, k, 1), k == 1 || k == 3 ? 0 : 1) << k;
  for (int32_t k = 1; k <= 8; ++k) EXPECT_EQ(List_GetCellAttr(1, k, 2), 1) << k;
  TouchRowOf(1, 200, 76, 4, 1);
  EXPECT_TRUE(On(33));
  EXPECT_FALSE(On(34));
  EXPECT_TRUE(On(35));
  Sent();
  // Button 52 is level 8, worth 128, so the mask 5 becomes 133. No report follows, so the next
  // press starts from 5 again and removing level 1 gives 4, not 132.
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kLevel + "#2,133"});
  TouchButton(33);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kLevel + "#2,4"});
  PostsOf(kRtr);
  // The first press marks level button 3, which is row 2, and posts its number; the second finds
  // it already marked and posts nothing.
  TouchButton(19);
  TouchButton(19);
  EXPECT_EQ(PostsOf("@LvlBtn#"), std::vector<std::string>{"LOCAL@" + kRtr + "@Level Button Assign@LvlBtn#3"});
  EXPECT_EQ(List_GetCurrentRow(1), 2);
}

TEST_F(AuxPages, TheLockedLevelPageGreysEveryButton) {
  ScopedSetupLock lock(kLevelButton);
  Show(kLevelButton);
  // Unlike the router pages with a jump button, here 17 to 20, which only choose the level button,
  // are greyed along with the level toggles.
  for (int32_t id : {17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52}) EXPECT_TRUE(Greyed(id)) << id;
}

const PageRecord* Record(uint32_t id) {
  // The table has no length; it ends at the record whose id is PAGE_TABLE_END. An id that is not
  // in the build's table gives nullptr.
  for (const PageRecord* r = EngPanelPages; r->id != PAGE_TABLE_END; ++r)
    if (r->id == id) return r;
  return nullptr;
}
std::vector<std::string> Title(uint32_t id) {
  std::vector<std::string> out;
  const PageRecord* r = Record(id);
  // A missing page yields an empty title, so the comparison fails with a readable difference
  // instead of a null access. Unused title parts are null and are skipped.
  if (r)
    for (const char* part : r->title)
      if (part) out.push_back(part);
  return out;
}

// Leaving a router page removes what its entry added, its shift-mode buttons aside.
TEST_F(AuxPages, LeavingARouterPageRemovesItsItems) {
  const std::string table = kSrc + "@Table Assign";
  const struct {
    uint32_t page;
    std::vector<std::string> items;
  } pages[] = {
      {kRtrMode, {kRtr + "@TableSet", kRtr + "@List", kRtr + "@Assign", kRtr + "@SS Enable"}},
      {kSourceTable, {kSrc + "@Ex Xpt Shift Mode", kSrc + "@Xpt Shift Mode"}},
      {kTableAssign, {table + "@A-List", table + "@List", table + "@Assign"}},
      {kLevelButton, {kLevel}},
  };
  for (const auto& p : pages) {
    Show(p.page);
    Sent();
    Show(0x73210000);
    std::vector<std::string> expected;
    for (const std::string& item : p.items) expected.push_back("remove " + item);
    // PageItems would hide the two Shift Mode items of Source Table Assign, so the lines are taken
    // by prefix. All four pages keep their items under kRtr, and the order of removal is compared
    // too.
    EXPECT_EQ(Starting(Sent(), "remove " + kRtr + "@"), expected) << std::hex << p.page;
  }
}

TEST_F(AuxPages, EachBuildHasItsAuxTabPagesAndButtons) {
  const std::string aux = build::FourMe ? "Router Remote" : "Aux Assign";
  const std::string rtr = build::FourMe ? "RTR Mode" : "RTR Mode Setting";
  EXPECT_EQ(Title(kAuxAssign), (std::vector<std::string>{"Engineering Setup", "Panel", aux}));
  EXPECT_EQ(Title(kTableAssign), (std::vector<std::string>{"Engineering Setup", "Panel", aux, rtr,
                                                           "Source Table Assign", "Table Assign"}));
  EXPECT_EQ(Title(kLevelButton), (std::vector<std::string>{"Engineering Setup", "Panel", aux, rtr,
                                                           "Level Button Assign"}));
  Show(kAuxAssign);
  for (int32_t id : {49, 50, 51, 52, 53}) EXPECT_EQ(ButtonOf(id) != nullptr, !build::FourMe) << id;
  EXPECT_EQ(LabelOf(54), "RTR Mode\nSetting");
  TouchButton(54);
  EXPECT_EQ(RequestedPageId, kRtrMode);
  // Cleared so that the next check sees the jump made by button 52 and not a leftover request.
  RequestedPageId = 0;
  Show(kRtrMode);
  for (int32_t id : {49, 50, 51}) EXPECT_EQ(ButtonOf(id) != nullptr, !build::FourMe) << id;
  EXPECT_EQ(LabelOf(52), build::FourMe ? "Table\nAssign" : "Source\nTable\nAssign");
  TouchButton(52);
  // One build goes straight to Table Assign, the other by way of Source Table Assign, matching the
  // label checked above.
  EXPECT_EQ(RequestedPageId, build::FourMe ? kTableAssign : kSourceTable);
  RequestedPageId = 0;
}

}  // namespace
