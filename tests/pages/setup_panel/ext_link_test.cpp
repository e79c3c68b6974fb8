// The External Bus Link, Link Matrix Adjust, Link Bus Adjust and Link Table Adjust pages through
// the page engine and the scripted server, in both programs.
#include <cstring>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/dispatch_state.h"
#include "core/page_tables.h"
#include "kit/boxes.h"
#include "pages/setup_panel/config_ext_link.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace {

using namespace panel_test;

constexpr uint32_t kExtBusLink = 0x73210003, kMatrixAdjust = 0x73210004, kTableAdjust = 0x73210005,
                   kBusAdjust = 0x73210006;
constexpr RgbColor kPendingYellow = 0xFFFF00;

std::string Link(const std::string& rest) { return Cfg("External Bus Link@" + rest); }
const std::string kBusAssign = Link("Ext Link Bus Assign");
const std::string kMatrixAssign = Link("Ext Link Matrix Assign");
const std::string kXptTable = Link("Ext Link Xpt Table Assign");

class ExtLink : public PanelListsPageTest {
 protected:
  void SetUp() override {
    PanelListsPageTest::SetUp();
    std::memset(ExtLinkRows, 0, sizeof ExtLinkRows);
    std::memset(ExtLinkMatrices, 0, sizeof ExtLinkMatrices);
    PnlExtLink_CurrentLink = 0;
    PnlExtLink_CurrentMatrix = 0;
  }
  // The name lists the dispatcher keeps, pushed as the server sends them at start-up.
  void Names(const std::string& list, const std::vector<std::string>& rows) {
    std::vector<std::string> lines;
    for (const std::string& r : rows) lines.push_back(Link(list) + "#" + r);
    Push(lines);
  }
  // Yellow text in a cell of the External Bus Link list (x from its column edges).
  static int32_t YellowIn(int32_t x0, int32_t x1, int32_t row) {
    const int32_t y = 76 + 22 * (row - List_GetTopRow(1) + 1);
    return CountColour(x0, y, x1, y + 21, kPendingYellow);
  }
};

// The knobs of each page of the family: label, range and panel knob item.
TEST_F(ExtLink, EachPageShowsItsKnobs) {
  struct Knob {
    int32_t id;
    const char* label;
    double minimum, maximum;
    const char* item;
  };
  struct Page {
    uint32_t id;
    std::vector<Knob> knobs;
  };
  const double buses = build::FourMe ? 70 : 180;
  const Page pages[] = {
      {kExtBusLink, {{1, "Link No", 1, 64, "Panel@Common@Knob0"}, {2, "Link Matrix", 1, 8, "Panel@Common@Knob1"}}},
      {kMatrixAdjust,
       {{1, "Link Matrix", 1, 8, "Panel@Common@Knob0"},
        {2, "Source", 1, 897, "Panel@Common@Knob1"},
        {3, "Destination", 1, 897, "Panel@Common@Knob2"},
        {4, "Level", 1, 8, "Panel@Common@Knob3"}}},
      {kBusAdjust,
       {{1, "Link No", 1, 64, "Panel@Common@Knob0"},
        {2, "Internal Bus", 1, buses, "Panel@Common@Knob1"},
        {3, "Destination", 1, 128, "Panel@Common@Knob2"}}},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(::testing::Message() << std::hex << p.id);
    Show(p.id);
    for (const Knob& k : p.knobs) {
      const KnobObject* shown = KnobWithId(k.id);
      ASSERT_NE(shown, nullptr) << k.label;
      EXPECT_STREQ(shown->label, k.label);
      EXPECT_EQ(shown->minimum, k.minimum) << k.label;
      EXPECT_EQ(shown->maximum, k.maximum) << k.label;
      EXPECT_STREQ(shown->path, k.item) << k.label;
    }
    EXPECT_EQ(KnobWithId(static_cast<int32_t>(p.knobs.size()) + 1), nullptr);
  }
}

TEST_F(ExtLink, ALinkRowShowsItsBusMatrixAndRouterDestinationAndItsButtonsPutIt) {
  Names("Master Bus List", {"17,AUX1"});
  Names("S-BUS Dst Name List", {"103,VTR3"});
  Sent();
  Show(kExtBusLink);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "add " + kBusAssign));
  EXPECT_TRUE(Has(sent, "add " + kMatrixAssign));
  Report({{kBusAssign, "5,2,17,3,2"}, {kMatrixAssign, "2,1,101,1"}});
  EXPECT_EQ(CellOf(1, 0, 4), "5");
  EXPECT_EQ(CellOf(1, 1, 4), "AUX1");
  EXPECT_EQ(CellOf(1, 2, 4), "2");
  EXPECT_EQ(CellOf(1, 3, 4), "103");
  EXPECT_EQ(CellOf(1, 4, 4), "VTR3");
  // Unreported links: no matrix, linked or destination yet.
  EXPECT_EQ(CellOf(1, 0, 63), "64");
  EXPECT_EQ(CellOf(1, 3, 63), " ");

  TouchRow(120, 76, 15, 4);
  EXPECT_EQ(KnobWithId(1)->value, 5);
  EXPECT_EQ(KnobWithId(2)->value, 2);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBusAssign + "#5,2,17,3,2"});
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Link("Clear") + "#5"});
  // Leaving removes both items.
  Show(0x73210000);
  const std::vector<std::string> removes = Starting(Sent(), "remove " + Link(""));
  EXPECT_TRUE(Has(removes, "remove " + kBusAssign));
  EXPECT_TRUE(Has(removes, "remove " + kMatrixAssign));
}

TEST_F(ExtLink, AChosenMatrixIsPendingUntilReportedAndOnlyWellFormedValuesCount) {
  Show(kExtBusLink);
  Report({{kBusAssign, "5,2,17,3,2"}, {kBusAssign, "6,3,0,1,3"}, {kMatrixAssign, "2,1,101,1"}});
  Knob(1, 5);
  EXPECT_EQ(List_GetCurrentRow(1), 4);
  Knob(2, 3);
  EXPECT_EQ(CellOf(1, 2, 4), "3");
  for (int32_t c : {2, 3, 4}) EXPECT_EQ(List_GetCellAttr(1, c, 4), 3) << c;
  // Unmarked, the pending cells read in yellow.
  List_SetCurrentRow(1, -1);
  Tick();
  EXPECT_GT(YellowIn(331, 379, 4), 0);
  EXPECT_EQ(List_GetCellAttr(1, 1, 4), 0);
  // Turning back to the reported matrix ends the mark; so does the next report.
  Knob(2, 2);
  EXPECT_EQ(List_GetCellAttr(1, 2, 4), 0);
  Knob(2, 4);
  Report(kBusAssign, "5,2,17,3,2");
  Tick();
  for (int32_t c : {2, 3, 4}) EXPECT_EQ(List_GetCellAttr(1, c, 4), 0) << c;
  EXPECT_EQ(YellowIn(331, 379, 4), 0);
  EXPECT_EQ(KnobWithId(2)->value, 2);

  // A matrix report shows again the rows that use that matrix.
  Report(kMatrixAssign, "3,1,300,1");
  EXPECT_EQ(CellOf(1, 3, 5), "300");
  EXPECT_EQ(CellOf(1, 4, 5), "Undefined");  // router destination 300 has no name
  EXPECT_EQ(CellOf(1, 3, 4), "103");
  // A link of matrix 0 shows "-" and "Undefined"; a matrix beyond 8 blanks.
  Report({{kBusAssign, "7,0,0,0,0"}, {kBusAssign, "8,9,0,1,9"}});
  EXPECT_EQ(CellOf(1, 1, 6), "Undefined");
  EXPECT_EQ(CellOf(1, 2, 6), "-");
  EXPECT_EQ(CellOf(1, 4, 6), "Undefined");
  EXPECT_EQ(CellOf(1, 2, 7), " ");
  EXPECT_EQ(CellOf(1, 4, 7), " ");

  // Six fields, a first field that is no number, a link beyond 64: nothing changes. A field cannot
  // hold a comma, so no put can echo one.
  for (const char* bad : {"5,4,17,3,4,9", "x5,4,17,3,4", "65,4,17,3,4"}) {
    Report(kBusAssign, bad);
    EXPECT_EQ(CellOf(1, 2, 4), "2") << bad;
  }
  Report(kMatrixAssign, "2,1,101,1,7");
  EXPECT_STREQ(ExtLinkMatrices[1].level, "1");
}

TEST_F(ExtLink, TheLockedPageOffersTheLinkKnobAlone) {
  ScopedSetupLock lock(kExtBusLink);
  Show(kExtBusLink);
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(2), nullptr);
  EXPECT_TRUE(Greyed(49));
  EXPECT_TRUE(Greyed(54));
  EXPECT_FALSE(Greyed(50));
  EXPECT_FALSE(Greyed(52));
}

TEST_F(ExtLink, MatrixAdjustPutsTheChosenSourceDestinationAndLevel) {
  Show(kMatrixAdjust);
  EXPECT_TRUE(Has(Sent(), "add " + kMatrixAssign));
  EXPECT_EQ(List_GetRowCount(2), EXT_ROUTER_OFFSET_MAX);
  Knob(1, 2);
  // Matrix 2 is not reported yet: the buttons send nothing.
  for (int32_t id : {49, 50, 51}) TouchButton(id);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
  Report(kMatrixAssign, "2,1,101,1");
  EXPECT_EQ(CellOf(1, 0, 0), "2");
  EXPECT_EQ(CellOf(1, 3, 0), "101");
  EXPECT_EQ(CellOf(1, 5, 0), "1");
  Knob(2, 10);
  EXPECT_EQ(List_GetCurrentRow(2), 9);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMatrixAssign + "#2,10,101,1"});
  TouchRowOf(3, 400, 150, 12, 4);
  EXPECT_EQ(KnobWithId(3)->value, 5);
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMatrixAssign + "#2,1,5,1"});
  Knob(4, 6);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMatrixAssign + "#2,1,101,6"});

  // Destination offset 0 is undefined; the page reopens on its matrix, lists at its offsets.
  Knob(1, 3);
  Report(kMatrixAssign, "3,1,0,1");
  EXPECT_EQ(CellOf(1, 3, 0), " ");
  EXPECT_EQ(CellOf(1, 4, 0), "Undefined");
  Knob(1, 2);
  EXPECT_EQ(List_GetCurrentRow(3), 100);
  Show(kExtBusLink);
  Show(kMatrixAdjust);
  EXPECT_EQ(KnobWithId(1)->value, 2);
  EXPECT_EQ(List_GetCurrentRow(3), 100);
  EXPECT_EQ(KnobWithId(3)->value, 101);
}

// The Link Matrix knob names a matrix only once the server has reported it; turned to a matrix, the
// page takes that matrix's level as reported, and Level Set puts it back unchanged.
TEST_F(ExtLink, MatrixAdjustNamesOnlyAReportedMatrixAndTakesItsLevel) {
  PnlExtLink_CurrentMatrix = 2;
  Show(kMatrixAdjust);
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->valid, 0);
  Report(kMatrixAssign, "3,1,101,9");
  EXPECT_EQ(CellOf(1, 0, 0), "3");
  EXPECT_EQ(KnobWithId(1)->valid, 0);
  Knob(1, 3);
  EXPECT_EQ(KnobWithId(4)->value, 9);
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMatrixAssign + "#3,1,101,9"});
  // Reopened on the reported matrix, the knob names it.
  Sent();
  Show(kExtBusLink);
  EXPECT_EQ(Starting(Sent(), "remove " + Link("")), std::vector<std::string>{"remove " + kMatrixAssign});
  Show(kMatrixAdjust);
  EXPECT_EQ(KnobWithId(1)->valid, 1);
  EXPECT_EQ(KnobWithId(1)->value, 3);
}

TEST_F(ExtLink, TheLockedMatrixPageHasNoLevelKnob) {
  ScopedSetupLock lock(kMatrixAdjust);
  Show(kMatrixAdjust);
  EXPECT_NE(KnobWithId(3), nullptr);
  EXPECT_EQ(KnobWithId(4), nullptr);
  for (int32_t id : {49, 50, 51}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_FALSE(Greyed(53));
}

TEST_F(ExtLink, BusAdjustSetsOrClearsTheMasterBusAndTheLinkedDestination) {
  Names("S-BUS Dst Name List", {"108,VTR8"});
  PnlExtLink_CurrentLink = 4;
  Show(kBusAdjust);
  const int32_t buses = build::FourMe ? 70 : 180;
  EXPECT_EQ(KnobWithId(2)->maximum, buses);
  // Before the link is reported the buttons send nothing.
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
  Report({{kBusAssign, "5,2,17,3,2"}, {kMatrixAssign, "2,1,101,1"}});
  EXPECT_EQ(List_GetCurrentRow(2), 16);
  EXPECT_EQ(CellOf(3, 1, 7), "108");
  EXPECT_EQ(CellOf(3, 2, 7), "VTR8");
  List_SetCurrentRow(2, -1);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBusAssign + "#5,2,0,3,2"});
  Knob(3, 8);
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBusAssign + "#5,2,17,8,2"});
  // The answer to a linked destination keeps the bus list where the operator left it.
  Knob(2, 30);
  Report(kBusAssign, "5,2,17,8,2");
  EXPECT_EQ(List_GetCurrentRow(2), 29);
  Report(kBusAssign, "5,2,17,8,2");
  EXPECT_EQ(List_GetCurrentRow(2), 16);
  Knob(2, 30);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{});  // bus 30 has no name
}

// The Link No knob moves the page to another link: the bus list to its master bus, the destination
// list to its matrix's window and its linked destination, each part only as far as it is known.
TEST_F(ExtLink, BusAdjustLinkKnobFollowsWhatIsKnownOfTheLink) {
  Names("S-BUS Dst Name List", {"103,VTR3"});
  PnlExtLink_CurrentLink = 4;
  Show(kBusAdjust);
  Report({{kMatrixAssign, "2,1,101,1"},
          {kBusAssign, "5,2,17,3,2"},
          {kBusAssign, "6,x,20,4,x"},
          {kBusAssign, "7,2,0,x,2"},
          {kBusAssign, "8,x,x,x,x"}});
  struct Case {
    int32_t link, bus_row, bus_knob, dest_row, dest_knob;
    const char* number;  // list 3 row 2: destination 103 of matrix 2, or the undefined pair
    const char* name;
  } cases[] = {
      {5, 16, 17, 2, 3, "103", "VTR3"},       // matrix and linked known
      {6, 19, 20, 3, 4, " ", "Undefined"},    // the linked destination alone
      {7, 0, 1, 0, 1, "103", "VTR3"},         // the matrix alone, no master bus
      {8, 0, 1, 0, 1, " ", "Undefined"},      // neither
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    Knob(1, c.link);
    EXPECT_EQ(CellOf(1, 0, 0), std::to_string(c.link));
    EXPECT_EQ(List_GetCurrentRow(2), c.bus_row);
    EXPECT_EQ(KnobWithId(2)->value, c.bus_knob);
    EXPECT_EQ(List_GetCurrentRow(3), c.dest_row);
    EXPECT_EQ(KnobWithId(3)->value, c.dest_knob);
    EXPECT_EQ(CellOf(3, 1, 2), c.number);
    EXPECT_EQ(CellOf(3, 2, 2), c.name);
  }
  // The page reopens on the External Bus Link page's link at its bus and destination.
  Show(kExtBusLink);
  Show(kBusAdjust);
  EXPECT_EQ(CellOf(1, 0, 0), "5");
  EXPECT_EQ(List_GetCurrentRow(2), 16);
  EXPECT_EQ(KnobWithId(2)->value, 17);
  EXPECT_EQ(List_GetCurrentRow(3), 2);
  EXPECT_EQ(KnobWithId(3)->value, 3);
  EXPECT_EQ(CellOf(3, 1, 2), "103");
}

// The parsers store only links 1..64 and matrices 1..8 but name the number of any well-formed value.
TEST_F(ExtLink, TheParsersNameTheNumberOfEveryWellFormedValue) {
  struct Case {
    bool matrix;  // the Matrix Assign parser, else the Bus Assign one
    std::string path;
    const char* value;
    int32_t want;
  } cases[] = {
      {false, kBusAssign, "5,2,17,3,2", 5},      {false, kBusAssign, "65,2,17,3,2", 65},
      {false, kBusAssign, "x5,2,17,3,2", -1},    {false, kBusAssign, "5,2,17,3", -1},
      {false, kMatrixAssign, "5,2,17,3,2", -1},  {true, kMatrixAssign, "2,1,101,1", 1},
      {true, kMatrixAssign, "9,1,101,1", 8},     {true, kMatrixAssign, "0,1,101,1", -1},
      {true, kMatrixAssign, "2,1,101", -1},      {true, kBusAssign, "2,1,101,1", -1},
  };
  for (const Case& c : cases) {
    const int32_t got = c.matrix ? PnlExtLink_ParseMatrixAssign(c.path.c_str(), c.value)
                                 : PnlExtLink_ParseBusAssign(c.path.c_str(), c.value);
    EXPECT_EQ(got, c.want) << c.path << "#" << c.value;
  }
  EXPECT_STREQ(ExtLinkRows[4].master, "17");
  EXPECT_STREQ(ExtLinkMatrices[1].dest, "101");
  for (const ExtLinkMatrix& m : ExtLinkMatrices)
    if (&m != &ExtLinkMatrices[1]) { EXPECT_STREQ(m.number, ""); }
}

TEST_F(ExtLink, BusAdjustGreysBusesTheSplitTakesAndHidesSubBusesWithoutMp2) {
  Names("Master Bus List", {"3,M/E-1 Sub Program", "5,M/E-1 Utility 2", "6,AUX6"});
  PnlExtLink_CurrentLink = 4;
  Target(1024);
  MeSplitConfig.mode = 4;
  Show(kBusAdjust);
  Report(kBusAssign, "5,2,6,3,2");
  EXPECT_EQ(List_GetCellAttr(2, 1, 4), 1);
  EXPECT_EQ(List_GetCellAttr(2, 1, 5), 0);
  Knob(2, 5);
  EXPECT_TRUE(Greyed(49));
  Knob(2, 6);
  EXPECT_FALSE(Greyed(49));
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBusAssign + "#5,2,6,3,2"});

  // Without the second programs (model 256) the sub buses have no name and cannot be set.
  Target(256);
  MeSplitConfig.mode = 1;
  Show(kExtBusLink);
  Show(kBusAdjust);
  Report(kBusAssign, "5,2,6,3,2");
  EXPECT_EQ(CellOf(2, 1, 2), "");
  EXPECT_EQ(List_GetCellAttr(2, 1, 4), 0);
  EXPECT_EQ(List_GetRowCount(2), build::FourMe ? 70 : 180);
  EXPECT_EQ(KnobWithId(2)->maximum, build::FourMe ? 70 : 180);
  Knob(2, 3);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
}

// With the second programs, a bank's sub buses are taken while the bank runs no second program and
// its Utility 2 while it does; the fifth M/E's buses follow that rule only where there is a fifth
// M/E. Leaving removes both items.
TEST_F(ExtLink, BusAdjustGreysTheBusesTheSecondProgramsTake) {
  const struct {
    const char* name;
    bool grey;
  } buses[] = {
      {"M/E-1 Sub Program", false}, {"M/E-1 Sub Preset", false},  {"M/E-1 Utility 2", true},
      {"M/E-2 Sub Program", true},  {"P/P Sub Preset", true},     {"M/E-2 Utility 2", false},
      {"M/E-2 Utility 1", false},   {"M/E-5 Sub Program", !build::FourMe}, {"M/E-5 Utility 2", false},
  };
  std::vector<std::string> names;
  for (size_t i = 0; i < std::size(buses); ++i) names.push_back(std::to_string(i + 1) + "," + buses[i].name);
  Names("Master Bus List", names);
  Mp2Flag[0] = 1;
  MeMp2Flag[1] = 1;  // M/E-1 runs its second program
  Show(kBusAdjust);
  for (size_t i = 0; i < std::size(buses); ++i)
    EXPECT_EQ(List_GetCellAttr(2, 1, static_cast<int32_t>(i)), buses[i].grey ? 1 : 0) << buses[i].name;
  MeMp2Flag[1] = 0;
  Sent();
  Show(kExtBusLink);
  const std::vector<std::string> removes = Starting(Sent(), "remove " + Link(""));
  EXPECT_EQ(removes, (std::vector<std::string>{"remove " + kBusAssign, "remove " + kMatrixAssign}));
}

TEST_F(ExtLink, TableAdjustShowsAndPutsTheRouterSourceOfAMainButton) {
  Names("S-BUS Src Name List", {"204,CAM4"});
  PnlExtLink_CurrentLink = 4;
  Show(kTableAdjust);
  const std::vector<std::string> adds = Starting(Sent(), "add " + Link(""));
  EXPECT_EQ(adds, (std::vector<std::string>{"add " + kBusAssign, "add " + kMatrixAssign, "add " + kXptTable}));
  EXPECT_EQ(List_GetRowCount(2), 300);
  EXPECT_EQ(KnobWithId(1)->maximum, 300);
  // No matrix yet: undefined sources, buttons send nothing.
  EXPECT_EQ(CellOf(3, 2, 0), "Undefined");
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{});

  Report({{kBusAssign, "5,2,17,3,2"}, {kMatrixAssign, "2,200,101,1"}, {kXptTable, "2,12,5"}});
  EXPECT_EQ(CellOf(2, 2, 11), "204");
  EXPECT_EQ(CellOf(2, 3, 11), "CAM4");
  EXPECT_EQ(CellOf(3, 1, 4), "204");
  Report({{kXptTable, "3,12,7"}, {kXptTable, "2,301,7"}, {kXptTable, "2,12,7,1"}});
  EXPECT_EQ(CellOf(2, 2, 11), "204");
  Knob(1, 12);
  TouchRowOf(3, 360, 309, 5, 4);
  EXPECT_EQ(KnobWithId(2)->value, 5);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kXptTable + "#2,12,5"});

  TouchButton(54);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Init Link Table");
  EXPECT_STREQ(BoxCurrent.text, "This operation will cause Link Table to be\ninitialized.\n\nContinue?");
  Touch(412, 390);  // No
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
  TouchButton(54);
  Touch(302, 390);  // Yes
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Link("Ext Link Xpt Table Assign Clear") + "#2"});
}

TEST_F(ExtLink, TableAdjustNamesKeySourcesForAKeyBusAndRebuildsOnNewSourceNames) {
  Names("Master Bus List", {"4,M/E-1 Key1 Source", "140,M/E-1 Key2 Source"});
  Report({{"Engineering Setup@Panel@Xpt Assign@Source@List", "1,1,VID1,0"},
          {"Engineering Setup@Panel@Xpt Assign@Source@List", "2,2,KEY1,0"},
          {"Engineering Setup@Panel@Xpt Assign@Assign", "1,1,2"}});
  PnlExtLink_CurrentLink = 4;
  const int32_t key2 = XptAssignB[1];
  XptAssignB[1] = -1;  // main 2 has no key source
  Show(kTableAdjust);
  XptAssignB[1] = key2;
  EXPECT_STREQ(List_GetColumnTitle(2, 1), "Video");
  Report(kBusAssign, "5,2,4,3,2");
  EXPECT_STREQ(List_GetColumnTitle(2, 1), "Key");
  EXPECT_EQ(CellOf(2, 1, 0), "KEY1");
  EXPECT_EQ(CellOf(2, 1, 1), "Undefined");
  // So is a P/P key source bus.
  Names("Master Bus List", {"6,P/P Key3 Source"});
  Show(kExtBusLink);
  Show(kTableAdjust);
  Report(kBusAssign, "5,2,6,3,2");
  EXPECT_STREQ(List_GetColumnTitle(2, 1), "Key");
  // Above bus 128 a bus is always shown by its video sources.
  Report(kBusAssign, "5,2,140,3,2");
  EXPECT_STREQ(List_GetColumnTitle(2, 1), "Video");
  EXPECT_EQ(CellOf(2, 1, 0), "VID1");

  Sent();
  Report("Engineering Setup@Panel@Xpt Assign@Source@List", "1,1,VID9,0");
  Pass();
  const std::vector<std::string> sent = Containing(Sent(), Link(""));
  EXPECT_EQ(sent, (std::vector<std::string>{"remove " + kBusAssign, "remove " + kMatrixAssign, "remove " + kXptTable,
                                             "add " + kBusAssign, "add " + kMatrixAssign, "add " + kXptTable}));
  EXPECT_EQ(CellOf(2, 1, 0), "VID9");
}

const PageRecord* Record(uint32_t id) {
  for (const PageRecord* r = EngPanelPages; r->id != PAGE_TABLE_END; ++r)
    if (r->id == id) return r;
  return nullptr;
}

TEST(ExtLinkRecords, TheLinkPagesSitBelowConfigWithTheirTitleLevels) {
  const PageRecord* r = Record(kTableAdjust);
  ASSERT_NE(r, nullptr);
  std::vector<std::string> title;
  for (const char* part : r->title)
    if (part) title.push_back(part);
  std::vector<std::string> want = {"Engineering Setup", "Panel", "Config"};
  if (!build::FourMe) want.push_back("Link/Program Button");
  for (const char* part : {"External Bus Link", "Link Matrix Adjust", "Link Table Adjust"}) want.push_back(part);
  EXPECT_EQ(title, want);
  EXPECT_EQ(EXT_MASTER_BUSES, build::FourMe ? 169 : 192);
  for (uint32_t id : {kExtBusLink, kMatrixAdjust, kBusAdjust}) EXPECT_NE(Record(id), nullptr) << std::hex << id;
}

}  // namespace
