// The Link pages of Engineering Setup > Switcher through the page engine and the scripted server:
// the internal bus links with their bus and table pages, the GPI links, and the M/E and key
// transition links, in both programs.
#include <functional>
#include <string>
#include <vector>

#include "components/tabs.h"
#include "core/build_config.h"
#include "pages/setup_switcher/link_pages.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

constexpr uint32_t kLinkMenu = 0x73360000, kIntBusLink = 0x73360001, kBusSelect = 0x73360002,
                   kTableSelect = 0x73360003, kGpiLink = 0x73360004, kGpiAdjust = 0x73360005, kMeLink = 0x73360006,
                   kKeyLink = 0x73360007;
const std::string kIbl = "Engineering Setup@Switcher@Link@Internal Bus Link";
const std::string kAssign = kIbl + "@Link Bus Assign";
const std::string kTableAssign = kIbl + "@Link Table Assign";
const std::string kBusList = kIbl + "@Master Bus List";
const std::string kExternalList = "Engineering Setup@Panel@Config@External Bus Link@Master Bus List";
const std::string kSourceList = "Engineering Setup@Panel@Xpt Assign@Source@List";
const std::string kPairAssign = "Engineering Setup@Panel@Xpt Assign@Assign";
const std::string kGpi = "Engineering Setup@Switcher@Link@GPI Link";
const std::string kMeItem = "Engineering Setup@Switcher@Link@M/E Link@Set@";
const std::string kKeyItem = "Engineering Setup@Switcher@Link@Key Link@Set@";
// Each sum is a key position in the question box plus 2, so that the touch falls inside the key
// and not on its edge.
constexpr int32_t kYesX = 300 + 2, kNoX = 410 + 2, kBoxKeyY = 388 + 2;

// Starts each test on model 2, registered, with empty link tables and the first link and port
// current. The helpers below write the server's list lines in the field order the pages read.
class LinkPages : public SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    Target(2, true);
    // The tables are globals that pages fill and later pages reuse, so they are cleared for each
    // test. The memset is valid only while their element types stay plain data.
    std::memset(InternalBusLinkTable, 0, sizeof InternalBusLinkTable);
    std::memset(LinkTables, 0, sizeof LinkTables);
    std::memset(GpiLinkPort, 0, sizeof GpiLinkPort);
    // Both current values count from 0, while the knobs and the item paths count from 1: 2 here
    // means link 3.
    InternalBusLinkCurrent = 0;
    GpiLinkCurrentPort = 0;
  }
  // Each touch waits out the flash of the one before, as an operator's does.
  void Touch(int32_t x, int32_t y) override {
    SwitcherPageTest::Touch(x, y);
    Settle();
  }
  static std::vector<std::string> Row(int32_t list, int32_t row, int32_t columns) {
    std::vector<std::string> out;
    for (int32_t c = 0; c < columns; ++c) out.push_back(CellOf(list, c, row));
    return out;
  }
  static bool GreyCell(int32_t list, int32_t column, int32_t row) { return List_GetCellAttr(list, column, row) == 1; }
  // Bus numbers count from 1 and list rows from 0, so the bus reported as 20 is looked for in row
  // 19.
  void Bus(int32_t n, const std::string& name) { Report(kBusList, std::to_string(n) + "," + name); }
  // Pair p shows source s: its video source s, its key source s + 1.
  void Pair(int32_t p, int32_t s) {
    Report(kPairAssign, std::to_string(p) + "," + std::to_string(s) + "," + std::to_string(s + 1));
  }
  // The name is the third field. The letters around it only fill the fields that the tests do not
  // look at.
  void Source(int32_t s, const std::string& name) { Report(kSourceList, std::to_string(s) + ",x," + name + ",y"); }
  void Puts(const std::vector<std::string>& want) { EXPECT_EQ(SentAbout("put "), want); }
};

TEST_F(LinkPages, LinkMenuLeadsToTheFourLinkPages) {
  Show(kLinkMenu);
  // The menu shows no link data, so entering it must send no line that mentions a link.
  EXPECT_TRUE(Containing(Sent(), "Link").empty());
  const std::vector<std::pair<int32_t, uint32_t>> jumps = {
      {49, kIntBusLink}, {50, kGpiLink}, {51, kMeLink}, {52, kKeyLink}};
  for (const auto& j : jumps) {
    TouchButton(j.first);
    EXPECT_EQ(RequestedPageId, j.second) << j.first;
    // Cleared after each jump, so that a button that requests nothing cannot pass on the page its
    // predecessor asked for.
    RequestedPageId = 0;
  }
  EXPECT_EQ(LabelOf(49), "Internal\nBus Link");
  EXPECT_EQ(LabelOf(52), "Key Trans\nLink");
}

TEST_F(LinkPages, InternalBusLinkShowsTheLinksAndClearsOne) {
  Show(kIntBusLink);
  EXPECT_EQ(Starting(SentAbout(kIbl), "add "), std::vector<std::string>{"add " + kAssign});
  // The fields are link, master bus, linked bus and table. A 0 means none: it shows as "--" for a
  // bus and "-" for a table.
  Report(kAssign, "3,0,0,0");
  EXPECT_EQ(Row(1, 2, 4), (std::vector<std::string>{"3", "--", "--", "-"}));
  Bus(17, "M/E-1 Program");
  Report(kAssign, "3,17,0,2");
  EXPECT_EQ(Row(1, 2, 4), (std::vector<std::string>{"3", "M/E-1 Program", "--", "2"}));
  // Out of range, five fields, a table of 9, a link of 65: nothing changes.
  const std::string too_far = build::FourMe ? "253" : "283";
  Report({{kAssign, "3," + too_far + ",0,0"},
          {kAssign, "3,0,0,2,1"},
          {kAssign, "3,0,0,9"},
          {kAssign, "65,0,0,0"},
          {kAssign, "3,x,0,0"}});
  // A bad field makes the page drop the whole value. Row 3 keeps both its master name and its
  // table, even where the other fields of the report were valid zeros.
  EXPECT_EQ(Row(1, 2, 4), (std::vector<std::string>{"3", "M/E-1 Program", "--", "2"}));
  // With Multi Program 2 the buses run to 300 (swmenu4 113); switcher model 256 has none.
  Mp2Flag[0] = 1;
  // The flag alone does not open the extra buses: with model 256 the same number is still refused.
  SwrModelType = 256;
  Report(kAssign, "4," + too_far + ",0,0");
  EXPECT_EQ(CellOf(1, 1, 3), "--");
  SwrModelType = 2;
  const int32_t last = build::FourMe ? 113 : 300;
  Report({{kAssign, "4," + std::to_string(last + 1) + ",0,0"}, {kAssign, "5," + std::to_string(last) + ",0,0"}});
  EXPECT_EQ(CellOf(1, 1, 3), "--");
  // Checks the table instead of the cell, because this test has reported no name for that bus.
  EXPECT_EQ(InternalBusLinkTable[4].master, last);
  // Link 3 is cleared and stays current on the two sub-pages.
  Knob(1, 3);
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  Sent();
  TouchButton(52);
  // The put names only the link number. The server does not answer here, so link 3 keeps its old
  // buses and table, which the table page below still shows.
  Puts({"put " + kIbl + "@Clear#3"});
  Show(kBusSelect);
  EXPECT_EQ(CellOf(1, 0, 0), "3");
  EXPECT_EQ(KnobWithId(1)->value, 3);
  Show(kTableSelect);
  EXPECT_EQ(Row(1, 0, 4), (std::vector<std::string>{"3", "M/E-1 Program", "--", "2"}));
  EXPECT_EQ(KnobWithId(3)->value, 2);
  Show(kLinkMenu);
  EXPECT_TRUE(Has(Sent(), "remove " + kTableAssign));
}

TEST_F(LinkPages, LinkBusSelectGreysTheBusesThatCannotBeLinked) {
  Mp2Flag[0] = 1;
  Bus(20, "M/E-2 Sub Program");
  Bus(21, "M/E-2 Utility 2");
  Bus(22, "M/E-1 Trans PGM");
  Bus(23, "M/E-1 Key1 as Key");
  Bus(24, "M/E-1 Key1 Source as Key");
  Show(kBusSelect);
  // M/E-2 is not in Multi Program 2 yet, so its Sub Program bus is greyed and its Utility 2 bus is
  // free. Once the bank's mode is reported, the two change places.
  EXPECT_TRUE(GreyCell(2, 1, 19));
  EXPECT_FALSE(GreyCell(2, 1, 20));
  Knob(2, 20);
  // The greyed state of the chosen bus carries over to the Set key, so a bus that cannot be linked
  // cannot be sent either.
  EXPECT_TRUE(Greyed(51));
  Report("Engineering Setup@Switcher@Config@M/E Config@M/E-2", "Multi Program 2");
  // The greyed rows are worked out when the page is shown, so the new bank mode is followed by
  // another Show.
  Show(kBusSelect);
  EXPECT_FALSE(GreyCell(2, 1, 19));
  EXPECT_TRUE(GreyCell(2, 1, 20));
  EXPECT_FALSE(Greyed(51));  // bus 20 is kept
  // Trans PGM cannot be the linked bus; an "as Key" bus without "Source" cannot be the master.
  struct Case {
    int32_t button, bus;
    bool grey;
  } cases[] = {{50, 22, true}, {49, 22, false}, {49, 23, true}, {49, 24, false}, {50, 23, false}};
  // Button 49 chooses the master side and 50 the linked side. Bus 23 is refused as master and
  // accepted as linked, and bus 22 the reverse, so the check must look at both the name and the
  // side.
  for (const Case& c : cases) {
    TouchButton(c.button);
    Knob(2, c.bus);
    EXPECT_EQ(Greyed(51), c.grey) << c.button << " " << c.bus;
  }
  // The last case touched button 50, so the cursor of the link list stands in the linked bus
  // column.
  EXPECT_EQ(List_GetCurrentColumn(1), 2);
  // Without Multi Program 2 nothing is greyed, whatever an earlier visit worked out.
  Mp2Flag[0] = 0;
  Show(kBusSelect);
  TouchButton(49);
  Knob(2, 21);
  EXPECT_FALSE(GreyCell(2, 1, 20));
  EXPECT_FALSE(Greyed(51));
}

TEST_F(LinkPages, LinkBusSelectSetsTheBusesAndTheTable) {
  Bus(17, "M/E-1 Program");
  Show(kIntBusLink);
  Report(kAssign, "3,0,0,2");
  Knob(1, 3);
  Show(kBusSelect);
  TouchButton(49);
  Knob(2, 17);
  EXPECT_EQ(List_GetCurrentRow(2), 16);
  Sent();
  TouchButton(51);
  // A put always carries the whole link. Only the master changes here; the linked bus 0 and table
  // 2 are repeated from the stored values.
  Puts({"put " + kAssign + "#3,17,0,2"});
  Report(kAssign, "3,17,0,2");
  EXPECT_EQ(CellOf(1, 1, 0), "M/E-1 Program");
  Knob(3, 4);
  TouchButton(53);
  // No answer follows this put, so the stored table stays 2. The next put, which sets the linked
  // bus, therefore ends in 2 and not in 4.
  Puts({"put " + kAssign + "#3,17,0,4"});
  TouchButton(50);
  Knob(2, 5);
  TouchButton(51);
  Puts({"put " + kAssign + "#3,17,5,2"});
  // A value for another link changes only the table.
  Report(kAssign, "4,1,1,1");
  EXPECT_EQ(CellOf(1, 0, 0), "3");
}

TEST_F(LinkPages, LinkBusSelectWithoutMp2HidesTheSubNamesAndWhenLockedKeepsTwoKnobs) {
  Bus(30, "M/E-3 Sub PGM");
  Bus(31, "M/E-3 Program");
  Show(kBusSelect);
  EXPECT_EQ(CellOf(2, 1, build::FourMe ? 29 : 29), "");
  EXPECT_EQ(CellOf(2, 1, 30), "M/E-3 Program");
  // Bus 30 has its name blanked but keeps its row, so it can still be chosen and the numbers of
  // later buses do not shift.
  Knob(2, 30);
  EXPECT_FALSE(Greyed(51));
  EXPECT_EQ(KnobWithId(2)->maximum, build::FourMe ? 113 : 282);
  EXPECT_EQ(List_GetRowCount(2), build::FourMe ? 113 : 282);
  ScopedSetupLock lock(kBusSelect);
  Show(kBusSelect);
  EXPECT_NE(KnobWithId(1), nullptr);
  EXPECT_NE(KnobWithId(2), nullptr);
  // Under the lock, the knobs that choose the link and the bus stay for looking around, while the
  // table knob, which serves a setting, is not made.
  EXPECT_EQ(KnobWithId(3), nullptr);
  EXPECT_EQ(GreyedOf({49, 50, 51, 53}), (std::vector<int32_t>{49, 50, 51, 53}));
}

TEST_F(LinkPages, LinkTableSelectSetsAndInitialisesATable) {
  // The fields are master, linked and table, so link 3 has no buses and uses table 2. The page
  // opens on the current link's table.
  InternalBusLinkTable[2] = {0, 0, 2};
  InternalBusLinkCurrent = 2;
  Show(kTableSelect);
  EXPECT_EQ(Starting(SentAbout(kIbl), "add "), (std::vector<std::string>{"add " + kAssign, "add " + kTableAssign}));
  EXPECT_EQ(KnobWithId(4)->maximum, 300);
  TouchButton(54);
  Settle();
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Init Link Table");
  EXPECT_STREQ(BoxCurrent.text, "This operation will cause Link Table 2 to be\ninitialized.\n\nContinue?");
  Touch(kNoX, kBoxKeyY);
  Settle();
  // No must close the box and send nothing; the same question is then asked again and answered
  // with Yes.
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_TRUE(SentAbout("put ").empty());
  TouchButton(54);
  Settle();
  Touch(kYesX, kBoxKeyY);
  Settle();
  const std::vector<std::string> puts = SentAbout("put ");
  // Initialising maps each pair to itself with one put per pair, from "2,1,1" to "2,300,300". The
  // fields are table, main pair and linked pair.
  ASSERT_EQ(puts.size(), 300u);
  EXPECT_EQ(puts[0], "put " + kTableAssign + "#2,1,1");
  EXPECT_EQ(puts[299], "put " + kTableAssign + "#2,300,300");
  // One entry: main pair 4 to linked pair 9.
  Knob(4, 4);
  Knob(5, 9);
  EXPECT_EQ(List_GetCurrentRow(3), 8);
  TouchButton(51);
  Puts({"put " + kTableAssign + "#2,4,9"});
  Report(kTableAssign, "2,4,9");
  EXPECT_EQ(CellOf(2, 2, 3), "9");
  // "5,4,7" is valid but belongs to a table that is not on screen. Linked pair 301, a value of two
  // fields and table 9 are refused. None of the four may change the cell of table 2.
  Report({{kTableAssign, "5,4,7"}, {kTableAssign, "2,4,301"}, {kTableAssign, "2,4"}, {kTableAssign, "9,4,1"}});
  EXPECT_EQ(CellOf(2, 2, 3), "9");
  Knob(3, 5);
  // The value for table 5 was stored while table 2 was shown, so moving the knob there brings up
  // the 7.
  EXPECT_EQ(CellOf(2, 2, 3), "7");
  TouchButton(49);
  Puts({"put " + kAssign + "#3,0,0,5"});
  // Built again, the page takes the link's table (2): main pair 4 shows linked pair 9 by its name.
  Pair(9, 5);
  Source(5, "Cam5");
  Pass();
  // The put of table 5 was never answered, so the link still has table 2, and the rebuilt page
  // drops the knob's choice and returns to it.
  EXPECT_EQ(KnobWithId(3)->value, 2);
  EXPECT_EQ(CellOf(2, 3, 3), "Cam5");
  EXPECT_EQ(CellOf(2, 3, 8), "");
  // A link without a table opens on table 1.
  InternalBusLinkCurrent = 3;
  Show(kTableSelect);
  EXPECT_EQ(KnobWithId(3)->value, 1);
  // The tables were cleared in SetUp, and a cleared entry shows as linked pair 1, also for main
  // pair 4.
  EXPECT_EQ(CellOf(2, 2, 3), "1");
}

TEST_F(LinkPages, LinkTableSelectNamesThePairsByTheBusesAndRebuildsOnNewNames) {
  Bus(17, "M/E-1 Key1 Source");
  Bus(18, "M/E-2 Key1 as Key");
  Bus(19, "M/E-2 Program");
  Pair(1, 5);
  Source(5, "Cam4");
  Source(6, "Key6");
  // The master's name ends in "Source" behind a key, so the main column shows key sources; the
  // linked Program bus shows video sources. Pair 1 has video source 5 and key source 6, which
  // gives "Key6" on one side and "Cam4" on the other.
  InternalBusLinkTable[0] = {17, 19, 1};
  Show(kTableSelect);
  EXPECT_STREQ(List_GetColumnTitle(2, 1), "Key");
  EXPECT_EQ(CellOf(2, 1, 0), "Key6");
  EXPECT_STREQ(List_GetColumnTitle(2, 3), "Video");
  EXPECT_EQ(CellOf(3, 1, 0), "Cam4");
  // With the Program bus as master and an "as Key" bus as linked, the titles and names swap. List
  // 3 follows the linked bus, as columns 2 and 3 of list 2 do.
  InternalBusLinkTable[0] = {19, 18, 1};
  Show(kTableSelect);
  EXPECT_STREQ(List_GetColumnTitle(2, 1), "Video");
  EXPECT_EQ(CellOf(2, 1, 0), "Cam4");
  EXPECT_STREQ(List_GetColumnTitle(2, 3), "Key");
  EXPECT_STREQ(List_GetColumnTitle(3, 1), "Key");
  EXPECT_EQ(CellOf(2, 3, 0), "Key6");
  Sent();
  Source(5, "Cam5");
  Pass();
  // A rename rebuilds the page in place: it removes both subscriptions before it adds them again,
  // and the page id stays the same.
  EXPECT_EQ(Containing(Sent(), kIbl), (std::vector<std::string>{"remove " + kAssign, "remove " + kTableAssign,
                                                                 "add " + kAssign, "add " + kTableAssign}));
  EXPECT_EQ(CurrentPageId, kTableSelect);
  EXPECT_EQ(CellOf(2, 1, 0), "Cam5");
}

// The pages that name the pairs are built again when a source's name or a pair's sources change,
// so the names follow.
TEST_F(LinkPages, ANewSourceNameOrPairRebuildsThePagesThatNameThePairs) {
  Source(5, "Cam5");
  Source(7, "Cam7");
  struct Case {
    uint32_t page;
    std::string item;  // one item the page subscribes
    int32_t list, column;  // where pair 1's video name shows
  } cases[] = {{kTableSelect, kTableAssign, 3, 1}, {kGpiLink, kGpi + "@Link List@1", 0, 0},
               {kGpiAdjust, kGpi + "@Link List@1", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Pair(1, 5);
    Show(c.page);
    struct Change {
      const char* what;
      std::function<void()> make;
      // The order matters: the first change points pair 1 at source 7, and only then does renaming
      // source 7 alter the name that pair 1 shows.
      const char* name;
    } changes[] = {{"pair", [this] { Pair(1, 7); }, "Cam7"}, {"name", [this] { Source(7, "Cam7b"); }, "Cam7b"}};
    for (const Change& change : changes) {
      SCOPED_TRACE(change.what);
      Sent();
      change.make();
      Pass();
      const std::vector<std::string> sent = Sent();
      EXPECT_TRUE(Has(sent, "remove " + c.item));
      EXPECT_TRUE(Has(sent, "add " + c.item));
      EXPECT_EQ(CurrentPageId, c.page);
      // List 0 marks a page where pair 1 has no fixed cell to look at, so there only the rebuild
      // itself is checked.
      if (c.list) { EXPECT_EQ(CellOf(c.list, c.column, 0), change.name); }
    }
    // Restores the name that the next case expects to see right after its pair change.
    Source(7, "Cam7");
  }
}

TEST_F(LinkPages, GpiLinkListsThePortsAndSwitchesReEntry) {
  Pair(5, 7);
  Source(7, "Cam7");
  Show(kGpiLink);
  const std::vector<std::string> adds = Starting(Containing(Sent(), kGpi), "add ");
  // Eight ports with a link list and a delay each make 16 adds, and the Re-Entry item is the last
  // of the 17.
  ASSERT_EQ(adds.size(), 17u);
  EXPECT_EQ(adds[0], "add " + kGpi + "@Link List@1");
  EXPECT_EQ(adds[1], "add " + kGpi + "@Delay@1");
  EXPECT_EQ(adds[15], "add " + kGpi + "@Delay@8");
  EXPECT_EQ(adds[16], "add " + kGpi + "@Re-Entry Enable");
  struct Case {
    const char* codes;
    const char* text;
  } cases[] = {{"5,8192,12289,0,0,0,0,0", "Cam7, P/P Auto Trans, M/E-1 Cut"},
               {"5,-3,8192,0,0,0,0,0", "Cam7, P/P Auto Trans"},  // a code that names no item is dropped
               {"8448,0,0,0,0,0,0,0", ""},
               {"325,1,0,0,0,0,0,0", ""},
               {build::FourMe ? "305,0,0,0,0,0,0,0" : "301,0,0,0,0,0,0,0", "P/P Auto Trans"}};
  for (const Case& c : cases) {
    Report(kGpi + "@Link List@2", c.codes);
    EXPECT_EQ(CellOf(1, 2, 1), c.text) << c.codes;
  }
  // Seven or nine codes, a port of 9: nothing changes.
  Report({{kGpi + "@Link List@2", "5,0,0,0,0,0,0"}, {kGpi + "@Link List@2", "5,0,0,0,0,0,0,0,0"},
          {kGpi + "@Link List@9", "5,0,0,0,0,0,0,0"}});
  EXPECT_EQ(CellOf(1, 2, 1), "P/P Auto Trans");
  Report({{kGpi + "@Delay@2", "45"}, {kGpi + "@Delay@3", "301"}, {kGpi + "@Delay@4", "300"}, {kGpi + "@Delay@9", "5"}});
  EXPECT_EQ(CellOf(1, 1, 1), "45");
  // 300 is the largest delay taken. 301 leaves port 3 at its cleared 0, and port 9 does not exist.
  EXPECT_EQ(CellOf(1, 1, 2), "0");
  EXPECT_EQ(CellOf(1, 1, 3), "300");
  // With Multi Program 2 the Sub items are named; switcher model 256 has none.
  Mp2Flag[0] = 1;
  SwrModelType = 256;
  Show(kGpiLink);
  // The flag is set, but model 256 has no Sub items, so the same code stays nameless until the
  // model changes.
  Report(kGpi + "@Link List@2", "8448,0,0,0,0,0,0,0");
  EXPECT_EQ(CellOf(1, 2, 1), "");
  SwrModelType = 2;
  Show(kGpiLink);
  Report(kGpi + "@Link List@2", "8448,0,0,0,0,0,0,0");
  EXPECT_EQ(CellOf(1, 2, 1), "P/P Sub Auto Trans");
  Report(kGpi + "@Re-Entry Enable", "Enable");
  EXPECT_EQ(BT_IsOn(50), 1);
  EXPECT_EQ(LabelOf(50), "Re-Entry\nEnabl");
  Sent();
  TouchButton(50);
  Puts({"put " + kGpi + "@Re-Entry Enable#Disable"});
  Report(kGpi + "@Re-Entry Enable", "Disable");
  TouchButton(50);
  Puts({"put " + kGpi + "@Re-Entry Enable#Enable"});
}

TEST_F(LinkPages, GpiItemCodesMapToItemsAndBack) {
  Mp2Flag[0] = 1;
  GpiLink_BuildNames();
  struct Case {
    int32_t code, index;
    const char* name;
  };
  // Auto Trans codes are 8192 plus the bank and Cut codes 12288 plus the bank, with P/P as bank 0
  // and 256 added for Sub. With six banks 8197 is 301 + 5 = 306. In the other program, Auto Trans
  // and Cut alternate bank by bank and P/P comes last.
  const std::vector<Case> cases =
      build::FourMe ? std::vector<Case>{{8193, 301, "M/E-1 Auto Trans"}, {12289, 302, "M/E-1 Cut"},
                                        {8194, 303, "M/E-2 Auto Trans"}, {12290, 304, "M/E-2 Cut"},
                                        {8192, 305, "P/P Auto Trans"},   {12288, 306, "P/P Cut"},
                                        {8448, 311, "P/P Sub Auto Trans"}, {8452, 315, "M/E-4 Sub Auto Trans"},
                                        {12544, 316, "P/P Sub Cut"},     {12548, 320, "M/E-4 Sub Cut"},
                                        {300, 300, nullptr},             {8195, 0, nullptr},
                                        {12549, 0, nullptr},             {-1, 0, nullptr}}
                    : std::vector<Case>{{8192, 301, "P/P Auto Trans"},     {8197, 306, "M/E-5 Auto Trans"},
                                        {12288, 307, "P/P Cut"},           {12293, 312, "M/E-5 Cut"},
                                        {8448, 313, "P/P Sub Auto Trans"}, {8453, 318, "M/E-5 Sub Auto Trans"},
                                        {12544, 319, "P/P Sub Cut"},       {12549, 324, "M/E-5 Sub Cut"},
                                        {324, 324, nullptr},               {325, 0, nullptr},
                                        {12550, 0, nullptr},               {-1, 0, nullptr}};
  for (const Case& c : cases) {
    EXPECT_EQ(GpiLink_CodeToIndex(c.code), c.index) << c.code;
    // Only codes from 8192 up are checked in both directions. A plain number such as 324 is
    // accepted on the way in, but item 324 goes out as 12549.
    if (c.index > 300 && c.code >= 8192) { EXPECT_EQ(GpiLink_IndexToCode(c.index), c.code) << c.index; }
    if (c.name) { EXPECT_STREQ(GpiLinkItemNames[c.index], c.name) << c.index; }
  }
  // Without Multi Program 2 the Sub codes name nothing.
  Mp2Flag[0] = 0;
  EXPECT_EQ(GpiLink_CodeToIndex(8448), 0);
  EXPECT_EQ(GpiLink_CodeToIndex(12544), 0);
  // Codes that name nothing are stored as 0 and the list is still accepted, with later codes kept
  // in their slots. A field that is no number gives -2, and port 0 gives -1.
  EXPECT_EQ(GpiLink_ParseList(2, "8448,12544,3,0,0,0,0,0"), 0);
  EXPECT_EQ(GpiLink_ParseList(2, "8448,x,3,0,0,0,0,0"), -2);
  EXPECT_EQ(GpiLink_ParseList(0, "0,0,0,0,0,0,0,0"), -1);
  EXPECT_EQ(GpiLinkPort[1].slots[2], 3);
  EXPECT_EQ(GpiLinkPort[1].slots[0], 0);
}

TEST_F(LinkPages, GpiLinkAdjustEditsThePortsItemsBusesAndDelay) {
  // The current port counts from 0, so 1 is port 2, whose items the page subscribes.
  GpiLinkCurrentPort = 1;
  Show(kGpiAdjust);
  EXPECT_EQ(Starting(Containing(Sent(), kGpi), "add "),
            (std::vector<std::string>{"add " + kGpi + "@Link List@2", "add " + kGpi + "@Delay@2",
                                      "add " + kGpi + "@Link Bus Select@2"}));
  Report(kGpi + "@Link List@2", "5,8192,12289,3,4,6,7,9");
  EXPECT_EQ(CellOf(1, 1, 1), "P/P Auto Trans");
  Knob(2, 3);
  Knob(3, 20);
  EXPECT_EQ(List_GetCurrentRow(2), 19);
  Sent();
  TouchButton(49);
  // Slot 3 held 12289. Item 20 takes its place and the put lists the codes in ascending order, so
  // 8192 ends up last.
  Puts({"put " + kGpi + "@Link List@2#3,4,5,6,7,9,20,8192"});
  Knob(3, 5);
  TouchButton(49);
  // Item 5 is already in the list, and a duplicate is not sent.
  EXPECT_TRUE(SentAbout("put ").empty());
  Report(kGpi + "@Link List@2", "5,0,0,0,0,0,0,0");
  Knob(2, 4);
  TouchButton(50);
  // Slot 4 is empty, so removing it puts the list unchanged.
  Puts({"put " + kGpi + "@Link List@2#5,0,0,0,0,0,0,0"});
  Knob(3, 9);
  TouchButton(49);
  // Item 9 was aimed at slot 4 but lands right behind the 5: the used codes are packed to the
  // front and the zeros go to the end.
  Puts({"put " + kGpi + "@Link List@2#5,9,0,0,0,0,0,0"});
  // Buses and the delay.
  Knob(4, 5);
  EXPECT_EQ(List_GetCurrentRow(3), 4);
  TouchButton(51);
  TouchButton(53);
  Knob(5, 120);
  TouchButton(54);
  // The three touches each send one line and are compared together, in the order of the touches:
  // this bus, all buses, delay.
  Puts({"put " + kGpi + "@Link Bus Select@2#5,Enable", "put " + kGpi + "@Link Bus Select@All Enable@2#true",
        "put " + kGpi + "@Delay@2#120"});
  Report(kGpi + "@Link Bus Select@2", "5,Disable");
  EXPECT_EQ(CellOf(3, 2, 4), "Disable");
  // A disabled bus has its cell greyed as well as its lamp moved to button 52. Enabling it undoes
  // both.
  EXPECT_TRUE(GreyCell(3, 2, 4));
  EXPECT_EQ(BT_IsOn(52), 1);
  Report(kGpi + "@Link Bus Select@2", "5,Enable");
  EXPECT_EQ(CellOf(3, 2, 4), "Enable");
  EXPECT_FALSE(GreyCell(3, 2, 4));
  EXPECT_EQ(BT_IsOn(51), 1);
  // Another port, a bus out of range, a value of one field: nothing changes.
  Report({{kGpi + "@Link Bus Select@3", "5,Disable"},
          {kGpi + "@Link Bus Select@2", "999,Disable"},
          {kGpi + "@Link Bus Select@2", "5"}});
  EXPECT_EQ(CellOf(3, 2, 4), "Enable");
}

// A touch on a row of each list makes it the slot, the item or the bus the keys act on, and shows
// it on that list's knob.
TEST_F(LinkPages, GpiLinkAdjustListTouchesChooseTheSlotItemAndBus) {
  GpiLinkCurrentPort = 1;
  Show(kGpiAdjust);
  Report({{kGpi + "@Link List@2", "5,9,0,0,0,0,0,0"}, {kGpi + "@Link Bus Select@2", "3,Enable"}});
  const std::string bus_lamp = "LOCAL@" + kGpi + "@GPI Link Adjust@Bus Enable#";
  struct Case {
    int32_t x, y0, row;  // the list's left edge and header, the row touched
    int32_t knob;
    int32_t button;
    std::string put;
    // The first three cases start from the list 5,9: item 4 joins it, slot 2 drops the 9 and slot
    // 1 drops the 5. Bus 3 has a reported value and lights its lamp, while bus 2 has none and
    // posts "null".
    std::string lamp;  // the Bus Enable post the touch makes, "" none
  } cases[] = {
      {420, 115, 3, 3, 49, "@Link List@2#4,5,9,0,0,0,0,0", ""},
      {100, 115, 1, 2, 50, "@Link List@2#5,0,0,0,0,0,0,0", ""},
      {100, 115, 0, 2, 50, "@Link List@2#9,0,0,0,0,0,0,0", ""},
      {100, 290, 2, 4, 52, "@Link Bus Select@2#3,Disable", "Enable"},
      {100, 290, 1, 4, 51, "@Link Bus Select@2#2,Enable", "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.put);
    // Cleared just before the touch, so that a lamp post found afterwards was made by that touch.
    Handled().clear();
    TouchListRow(c.x + 20, c.y0, c.row);
    ASSERT_NE(KnobWithId(c.knob), nullptr);
    EXPECT_EQ(KnobWithId(c.knob)->value, c.row + 1);
    if (!c.lamp.empty()) { EXPECT_TRUE(Has(Handled(), bus_lamp + c.lamp)); }
    Sent();
    TouchButton(c.button);
    Puts({"put " + kGpi + c.put});
  }
}

TEST_F(LinkPages, GpiLinkAdjustMovesToAnotherPort) {
  GpiLinkCurrentPort = 1;
  GpiLinkPort[2].delay = 33;
  Show(kGpiAdjust);
  NB_SetVar(5, 120);  // the knob turned: its value and the page's message
  Knob(5, 120);
  Report(kGpi + "@Link Bus Select@2", "5,Enable");
  Sent();
  Handled().clear();
  Knob(1, 3);
  // The old port's three items are removed before the new port's are added, so the page never
  // follows two ports at once.
  EXPECT_EQ(Containing(Sent(), kGpi),
            (std::vector<std::string>{"remove " + kGpi + "@Link List@2", "remove " + kGpi + "@Delay@2",
                                      "remove " + kGpi + "@Link Bus Select@2", "add " + kGpi + "@Link List@3",
                                      "add " + kGpi + "@Delay@3", "add " + kGpi + "@Link Bus Select@3"}));
  // The bus states belong to port 2 and are blanked on the move. Port 3's states have not been
  // reported yet, which is also why the lamp post says "null".
  EXPECT_EQ(CellOf(3, 2, 4), "");
  EXPECT_EQ(GpiLinkCurrentPort, 2);
  EXPECT_TRUE(Has(Handled(), "LOCAL@" + kGpi + "@GPI Link Adjust@Bus Enable#null"));
  Tick();
  EXPECT_TRUE(ShowsText(105, 82, "GPI Output Port:", 3, 0x00ffff));
  EXPECT_TRUE(ShowsText(220, 80, "3", 7, 0x00ffff));
  EXPECT_TRUE(ShowsText(480, 80, "33", 7, 0xffffff));
  // The header shows port 3's stored 33, but the knob keeps the 120 the operator dialled, and
  // button 54 sends that to the new port.
  EXPECT_EQ(KnobWithId(5)->value, 120);
  Sent();
  TouchButton(54);
  Puts({"put " + kGpi + "@Delay@3#120"});
  // The delay of the port shown is taken; others' and one past 300 are not.
  Report({{kGpi + "@Delay@3", "44"}, {kGpi + "@Delay@2", "55"}, {kGpi + "@Delay@3", "301"}});
  EXPECT_EQ(GpiLinkPort[2].delay, 44);
  EXPECT_EQ(GpiLinkPort[1].delay, 0);
  Tick();
  EXPECT_TRUE(ShowsText(480, 80, "44", 7, 0xffffff));
}

TEST_F(LinkPages, GpiLinkAdjustGreysTheUtilityBusesOfASplit) {
  const int32_t model = build::FourMe ? 2048 : 1024;
  Target(model, true);
  Mp2Flag[0] = Mp2Flag[1] = 1;
  const std::vector<std::string> names = {"M/E-1 Utility 2", "M/E-2 Utility 1", "M/E-2 Utility 2", "P/P Utility 2",
                                          "M/E-3 Utility 1", "M/E-3 Utility 2", "M/E-1 Utility 1"};
  for (size_t i = 0; i < names.size(); ++i) Report(kExternalList, std::to_string(i + 1) + "," + names[i]);
  struct Case {
    const char* boards;
    // The numbers are rows of the names above, counted from 0. Mode 3 greys Utility 2 of M/E-1 and
    // both of M/E-2; mode 4 adds Utility 2 of P/P and both of M/E-3. Utility 1 of M/E-1, row 6,
    // stays free in all three cases.
    std::vector<int32_t> grey;
  } cases[] = {{"2,255,255,255,255", {}},
               {"3,255,255,255,255", {0, 1, 2}},
               {"4,255,255,255,255", {0, 1, 2, 3, 4, 5}}};
  const int32_t rows = build::FourMe ? 70 : 186;
  for (const Case& c : cases) {
    // swmenu4 works its split out on no model of its own: the mode is set as the split gives it.
    if (build::FourMe) MeSplitConfig.mode = c.boards[0] - '0';
    else Split(c.boards);
    Show(kGpiAdjust);
    ASSERT_EQ(List_GetRowCount(3), rows);
    std::vector<int32_t> grey;
    for (int32_t r = 0; r < rows; ++r)
      if (GreyCell(3, 1, r)) grey.push_back(r);
    EXPECT_EQ(grey, c.grey) << c.boards;
  }
  if (!build::FourMe) { EXPECT_EQ(CellOf(3, 1, 180), "M/E-1 Utility 3"); }
  // A split-greyed row shows an Enable greyed too.
  GpiLinkCurrentPort = 0;
  Show(kGpiAdjust);
  // Bus 1 is row 0, greyed by the last case's split. Without a split an Enable cell is not grey,
  // so the grey here comes from the row.
  Report(kGpi + "@Link Bus Select@1", "1,Enable");
  EXPECT_TRUE(GreyCell(3, 2, 0));
  // Another model greys nothing.
  Target(2, true);
  Show(kGpiAdjust);
  EXPECT_FALSE(GreyCell(3, 1, 0));
}

TEST_F(LinkPages, MeLinkSetsMembersAndClearsALink) {
  Mp2Flag[0] = 1;
  Show(kMeLink);
  const std::vector<std::string> adds = Starting(Containing(Sent(), kMeItem), "add ");
  ASSERT_EQ(adds.size(), 8u);
  EXPECT_EQ(adds[7], "add " + kMeItem + "7");
  Knob(1, 1);
  TouchButton(54);
  // The value is first member, second member and the transition-only flag. 255 stands for no
  // member, so clearing a link puts 255 twice and sets the flag.
  Puts({"put " + kMeItem + "0#255,255,1"});
  Report(kMeItem + "0", "255,255,1");
  EXPECT_EQ(Row(1, 0, 4), (std::vector<std::string>{"1", "", "", "On"}));
  EXPECT_TRUE(GreyCell(1, 3, 0));
  // The flag shows On, but it is greyed and its key cannot be used until the link has both
  // members.
  EXPECT_TRUE(Greyed(52));
  struct Case {
    int32_t row;
    int32_t code;
  };
  // Rows 1 to 5 are the M/Es with the same codes, and row 6 is P/P with code 0. The Sub banks
  // follow with 6 added: row 7 gives 7, and row 12, P/P Sub, gives 6.
  const std::vector<Case> cases = build::FourMe ? std::vector<Case>{{1, 1}, {2, 2}, {3, 0}}
                                                : std::vector<Case>{{7, 7}, {6, 0}, {12, 6}, {1, 1}};
  TouchButton(49);
  for (const Case& c : cases) {
    Knob(2, c.row);
    TouchButton(51);
    Puts({"put " + kMeItem + "0#" + std::to_string(c.code) + ",255,1"});
  }
  Report(kMeItem + "0", "1,2,0");
  EXPECT_EQ(Row(1, 0, 4), (std::vector<std::string>{"1", "M/E-1", "M/E-2", ""}));
  EXPECT_FALSE(Greyed(52));
  EXPECT_FALSE(GreyCell(1, 3, 0));
  TouchButton(52);
  TouchButton(50);
  Knob(2, build::FourMe ? 3 : 6);
  TouchButton(51);
  // The first put turns the flag from 0 to 1. It is not answered, so the second put, which makes
  // P/P the second member, goes out with the stored 0 again.
  Puts({"put " + kMeItem + "0#1,2,1", "put " + kMeItem + "0#1,0,0"});
  // A wrong row, field count, code or flag changes nothing.
  Report({{kMeItem + "8", "1,1,1"},
          {kMeItem + "0", "1,2"},
          {kMeItem + "0", build::FourMe ? "3,1,0" : "12,1,0"},
          {kMeItem + "0", "1,1,2"},
          {kMeItem + "0", "1,2,0,0"}});
  EXPECT_EQ(Row(1, 0, 4), (std::vector<std::string>{"1", "M/E-1", "M/E-2", ""}));
  // Switcher model 256 has no Sub banks.
  SwrModelType = 256;
  Show(kMeLink);
  EXPECT_EQ(List_GetRowCount(2), build::FourMe ? 3 : 6);
  EXPECT_EQ(KnobWithId(2)->maximum, build::FourMe ? 3 : 6);
}

// The Only lamp and the Transition Only key follow the current link: its own value, and a move to
// another link; a value for another link leaves them.
TEST_F(LinkPages, MeLinkTransitionOnlyFollowsTheCurrentLink) {
  Show(kMeLink);
  Report({{kMeItem + "0", "255,255,1"}, {kMeItem + "2", "1,2,1"}, {kMeItem + "3", "1,2,0"}});
  struct Step {
    int32_t link;  // knob 1 value, 0 for a touch of list 1's row 3
    bool on, grey;
  } steps[] = {{3, true, false}, {0, false, false}, {1, true, true}, {3, true, false}};
  for (const Step& s : steps) {
    if (s.link) Knob(1, s.link);
    else TouchRow(120, 76, 8, 3);
    SCOPED_TRACE(List_GetCurrentRow(1));
    EXPECT_EQ(BT_IsOn(52), s.on ? 1 : 0);
    EXPECT_EQ(Greyed(52), s.grey);
  }
  // Link 3 is current: another link's value changes nothing, its own turns the lamp and the key.
  Report(kMeItem + "3", "1,255,1");
  EXPECT_EQ(BT_IsOn(52), 1);
  EXPECT_FALSE(Greyed(52));
  Report(kMeItem + "2", "255,2,0");
  EXPECT_EQ(BT_IsOn(52), 0);
  EXPECT_TRUE(Greyed(52));
  Report(kMeItem + "2", "1,2,1");
  EXPECT_EQ(BT_IsOn(52), 1);
  EXPECT_FALSE(Greyed(52));
}

// The character between the item and the row number is not compared; a path that stops there names
// no row.
TEST_F(LinkPages, LinkValuesNameTheRowAfterAnySeparator) {
  struct Case {
    uint32_t page;
    std::string item;
    // Member code 1 means different things on the two pages: M/E-1 on one, and DSK2 on the other,
    // where the DSK codes count from 0.
    std::string name;  // of member code 1
  } cases[] = {{kMeLink, kMeItem, "M/E-1"}, {kKeyLink, kKeyItem, "DSK2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Show(c.page);
    Report(c.item + "4", "255,255,1");
    ASSERT_EQ(CellOf(1, 1, 4), "");
    // Cuts the closing "@" off the item, so that another separator, or nothing, can be put in its
    // place.
    const std::string base = c.item.substr(0, c.item.size() - 1);
    Report({{base + "/4", "1,255,0"}, {base, "2,255,0"}, {base + "@", "2,255,0"}});
    EXPECT_EQ(CellOf(1, 1, 4), c.name);
    Report(c.item + "4", "255,255,1");
    EXPECT_EQ(CellOf(1, 1, 4), "");
  }
}

// Leaving either page removes every link item it added, and nothing else of the link tree.
TEST_F(LinkPages, MeAndKeyLinkLeaveRemoveEveryLink) {
  struct Case {
    uint32_t page;
    std::string item;
    int32_t links;
  } cases[] = {{kMeLink, kMeItem, 8}, {kKeyLink, kKeyItem, 32}};
  for (const Case& c : cases) {
    Show(c.page);
    // Drops the lines of the entry, so that the comparison holds only what leaving sends.
    Sent();
    Show(kLinkMenu);
    std::vector<std::string> want;
    for (int32_t i = 0; i < c.links; ++i) want.push_back("remove " + c.item + std::to_string(i));
    EXPECT_EQ(Starting(SentAbout("Engineering Setup@Switcher@Link"), "remove "), want) << c.item;
  }
}

// The Select lamps follow the selection in force: any value other than "Master" chooses the
// linked member and lights its key, and Set then puts the linked form.
TEST_F(LinkPages, LinkSelectionLampsShowTheSelectionInForce) {
  struct Case {
    uint32_t page;
    // Member row 1 is M/E-1 with code 1 on one page and M/E-1 Key1 with code 8 on the other,
    // because codes 0 to 7 are the DSKs.
    std::string local, item, put;  // the put of member row 1 as the linked member
  } cases[] = {{kMeLink, "LOCAL@M/E Link@Select", kMeItem, "0#1,1,1"},
               {kKeyLink, "LOCAL@Key Link@Select", kKeyItem, "0#1,8,1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.local);
    Show(c.page);
    Report(c.item + "0", "1,255,1");
    Knob(1, 1);
    TouchButton(49);
    EXPECT_EQ(BT_IsOn(49), 1);
    // The message carries the path and the value as pointers turned into integers, so both strings
    // must live through the call. The path belongs to the cases array and the value is a literal.
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(c.local.c_str()), reinterpret_cast<intptr_t>("Other"), 0,
                    0);
    EXPECT_EQ(BT_IsOn(49), 0);
    EXPECT_EQ(BT_IsOn(50), 1);
    Knob(2, 1);
    Sent();
    TouchButton(51);
    Puts({"put " + c.item + c.put});
  }
}

TEST_F(LinkPages, KeyTransitionLinkSetsKeysAndDsks) {
  Show(kKeyLink);
  EXPECT_EQ(Starting(Containing(Sent(), kKeyItem), "add ").size(), 32u);
  EXPECT_EQ(List_GetRowCount(2), build::FourMe ? 16 : 48);
  EXPECT_EQ(KnobWithId(2)->maximum, build::FourMe ? 16 : 48);
  // The M/E keys come first in the list and the DSKs last. DSK1 is row 40 with 48 rows and row 8
  // with 16, which puts DSK3 at knob value 43 or 11.
  const int32_t dsk3 = build::FourMe ? 11 : 43;  // knob value: row + 1
  EXPECT_EQ(CellOf(2, 1, dsk3 - 1), "DSK3");
  Report(kKeyItem + "4", "8,9,1");
  EXPECT_EQ(Row(1, 4, 3), (std::vector<std::string>{"5", "M/E-1 Key1", "M/E-1 Key2"}));
  Knob(1, 5);
  TouchButton(50);
  Knob(2, dsk3);
  TouchButton(51);
  // In the codes the order is the other way round: DSKs are 0 to 7 and the M/E keys start at 8.
  // DSK3 is therefore sent as 2, while the first member keeps its 8.
  Puts({"put " + kKeyItem + "4#8,2,1"});
  Report({{kKeyItem + "4", build::FourMe ? "40,9,1" : "48,9,1"}, {kKeyItem + "32", "1,1,1"}});
  EXPECT_EQ(CellOf(1, 1, 4), "M/E-1 Key1");
  // A code in range that names no key leaves the name (swmenu4 has no keys 12-15).
  if (build::FourMe) {
    Report(kKeyItem + "4", "12,0,1");
    // The value as a whole is accepted, so the second member changes to DSK1 while the first keeps
    // its old name.
    EXPECT_EQ(Row(1, 4, 3), (std::vector<std::string>{"5", "M/E-1 Key1", "DSK1"}));
  } else {
    EXPECT_EQ(CellOf(2, 1, 39), "M/E-5 Key8");
  }
}

TEST_F(LinkPages, SetupLockGreysTheSettingButtons) {
  struct Case {
    uint32_t page;
    std::vector<int32_t> grey;
  } cases[] = {{kIntBusLink, {52}},
               {kTableSelect, {49, 51, 54}},
               {kGpiLink, {50}},
               {kGpiAdjust, {49, 50, 51, 52, 53, 54}},
               {kMeLink, {49, 50, 51, 52, 54}},
               {kKeyLink, {49, 50, 51, 54}}};
  for (const Case& c : cases) {
    // The lock is made inside the loop, so each page is locked only for its own case.
    ScopedSetupLock lock(c.page);
    Show(c.page);
    EXPECT_EQ(GreyedOf({49, 50, 51, 52, 53, 54}), c.grey) << std::hex << c.page;
    // Where a knob serves nothing but a locked setting, it is not made at all.
    if (c.page == kTableSelect) { EXPECT_EQ(KnobWithId(3), nullptr); }
    if (c.page == kGpiAdjust) { EXPECT_EQ(KnobWithId(5), nullptr); }
    if (c.page == kKeyLink) {
      // Choosing another member works out the Set key's state anew, and the lock must still hold
      // it greyed.
      Knob(2, 3);
      EXPECT_TRUE(Greyed(51));
    }
  }
}

TEST_F(LinkPages, TheLinkRecordsStandUnderTheLinkTab) {
  for (uint32_t id : {kLinkMenu, kIntBusLink, kBusSelect, kTableSelect, kGpiLink, kGpiAdjust, kMeLink, kKeyLink}) {
    // Request returns the id it was given when the page is accepted, so this shows that all eight
    // pages can be reached before the tab is checked.
    EXPECT_EQ(Request(id), id) << std::hex << id;
    EXPECT_EQ(HF_SelectedTab, 6) << std::hex << id;
  }
  // swmenu4's lists: 113 buses, 306 items and 70 buses; swmenu5's 324 items and 186 buses with MP2.
  Mp2Flag[0] = 1;
  Show(kBusSelect);
  EXPECT_EQ(List_GetRowCount(2), build::FourMe ? 113 : 300);
  Show(kGpiAdjust);
  EXPECT_EQ(List_GetRowCount(2), build::FourMe ? 306 : 324);
  EXPECT_EQ(KnobWithId(3)->maximum, build::FourMe ? 306 : 324);
  EXPECT_EQ(List_GetRowCount(3), build::FourMe ? 70 : 186);
  // Row 300 is item 301, the first transition item after the 300 pairs. It differs between the
  // programs, in line with their item numbering.
  EXPECT_EQ(CellOf(2, 1, 300), build::FourMe ? "M/E-1 Auto Trans" : "P/P Auto Trans");
}

}  // namespace
