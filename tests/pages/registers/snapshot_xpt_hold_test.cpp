// The Snapshot Xpt Hold pages, opened with the Attribute page's Xpt Hold key: the buses listed by
// region class and switcher configuration with their hold marks, the ON and OFF keys that send the
// region's whole hold text for the selected rows, the router's destination and level matrix with
// the router level pane, and the title and knobs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/region.h"
#include "core/listeners.h"
#include "pages/registers/snapshot_hold.h"
#include "tests/pages/registers/snapshot_harness.h"

namespace {

using namespace snapshot_test;

constexpr uint32_t kBusPage = 0x63210001, kRouterPage = 0x63210101;
const ListRecord& kBusList = SnapshotXptHoldLists[0];
const ListRecord& kRouterList = SnapshotRouterXptHoldLists[0];
// What follows the prefix is mask, first register, last register and the hold text, which Holds
// returns as one string.
constexpr const char* kHoldPut = "put Snapshot@Snapshot@Attribute@Xpt Hold#";

// Keys per bank on a split system (as the M/E Split value gives them): split 3 gives M/E-1 and
// M/E-2 two keys, M/E-3 and up none and P/P four.
void SetSplit(int32_t split) {
  MeSplitConfig.mode = split;
  // Every bank starts at eight keys, so the count left by an earlier case is undone; split values
  // other than 3, such as 4, keep eight.
  for (int32_t& n : MeKeyCount) n = 8;
  if (split == 3) {
    MeKeyCount[0] = MeKeyCount[1] = 2;
    for (int32_t b = 2; b < BANK_COUNT - 1; ++b) MeKeyCount[b] = 0;
    MeKeyCount[BANK_COUNT - 1] = 4;
  }
}

class SnapshotXptHold : public SnapshotPageTest {
 protected:
  // The Xpt Hold page of a region's register, opened from the Attribute page.
  void OpenHold(const char* region, int32_t number) {
    // Region and register are chosen on the Attribute page because the Hold page takes both over
    // from it; key 49 there opens the page.
    ChooseOnAttributePage({Code(region)});
    TurnKnob(1, number);
    TouchButton(49);
    Pass();
    Tick();
    const bool router = std::string(region) == "RTR";
    ASSERT_EQ(CurrentPageId, router ? kRouterPage : kBusPage);
    Sent();
    Handled().clear();
  }
  static std::vector<std::string> Column(int32_t column) {
    std::vector<std::string> cells;
    for (int32_t r = 0; r < List_GetRowCount(1); ++r) cells.push_back(CellOf(1, column, r));
    return cells;
  }
  // The Plural key below the list's scroll bar.
  void TouchPlural(const ListRecord& list) {
    int32_t w = 0;
    for (int32_t c = 0; c < list.columns; ++c) w += list.widths[c];
    Touch(list.x + w - 90, list.bar_bottom + 20);
  }
  // The hold texts sent since the last call.
  std::vector<std::string> Holds() {
    std::vector<std::string> out;
    // Sent is emptied by this, including lines that do not carry a hold text; those are lost to
    // later checks.
    for (const std::string& line : Starting(Sent(), kHoldPut)) out.push_back(line.substr(std::string(kHoldPut).size()));
    return out;
  }
};

std::vector<std::string> Names(std::initializer_list<const char*> names) {
  return std::vector<std::string>(names.begin(), names.end());
}
// Two backgrounds, the keys, one or two utility rows and DME 2nd Video, in list order: four keys
// and two utilities make 2 + 4 + 2 + 1 = 9 rows.
std::vector<std::string> BankRows(int32_t keys, bool two_utilities) {
  std::vector<std::string> rows = {"BKGD A", "BKGD B"};
  for (int32_t k = 1; k <= keys; ++k) rows.push_back("Key " + std::to_string(k));
  rows.push_back("Util 1");
  if (two_utilities) rows.push_back("Util 2");
  rows.push_back("DME 2nd Video");
  return rows;
}

TEST_F(SnapshotXptHold, BankRowsMarkTheHeldBusesAndOnSendsTheWholeHoldText) {
  Model(512, false);  // no function 31
  // The last argument is the hold text, one code per held bus: A is BKGD A and 1 is Key 1, so rows
  // 0 and 2 are marked.
  Push(Stored("M/E-1", 5, "REG5", "", "A1"));
  OpenHold("M/E-1", 5);
  const std::vector<std::string> rows = BankRows(8, !build::FourMe);
  EXPECT_EQ(Column(1), rows);
  EXPECT_EQ(CellOf(1, 0, 0), "1");
  EXPECT_EQ(CellOf(1, 2, 0), "ON");
  EXPECT_EQ(CellOf(1, 2, 1), "");
  EXPECT_EQ(CellOf(1, 2, 2), "ON");
  EXPECT_EQ(BT_GetInhibit(52), BT_GREYED) << "RTR Level Select is the router's";
  EXPECT_EQ(KnobWithId(3)->maximum, static_cast<double>(rows.size()));

  const int32_t dme2nd = static_cast<int32_t>(rows.size()) - 1;
  TouchRow(kBusList, dme2nd);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#OFF"));
  EXPECT_EQ(BT_GetState(51), BT_STATE_ON);
  EXPECT_EQ(KnobValue(3), dme2nd + 1);
  TouchButton(50);
  // The line carries everything that is to be held, not just the change: A1 from the store plus D2
  // for the touched row. Leaving A1 out would free both buses.
  EXPECT_EQ(Holds(), std::vector<std::string>{"2,5,5,A1D2"});
  EXPECT_EQ(CellOf(1, 2, dme2nd), "") << "the marks wait for the list value";
  Handled().clear();
  // Only when the list entry arrives do the marks change; the touch alone left them as they were.
  Push(Stored("M/E-1", 5, "REG5", "", "A1D2"));
  EXPECT_EQ(CellOf(1, 2, dme2nd), "ON");
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#ON"));
  EXPECT_EQ(BT_GetState(50), BT_STATE_ON);
  EXPECT_EQ(BT_GetState(51), BT_STATE_OFF);
  // Another register's value leaves the marks alone.
  Push(Stored("M/E-1", 6, "REG6", "", "B"));
  EXPECT_EQ(CellOf(1, 2, 1), "");

  // OFF clears the selected row's hold only.
  TouchRow(kBusList, 0);
  TouchButton(51);
  // A1D2 without row 0's A leaves 1D2.
  EXPECT_EQ(Holds(), std::vector<std::string>{"2,5,5,1D2"});
}

TEST_F(SnapshotXptHold, OneUtilityBusShowsUtilDimsUtil2AndNeverWritesIt) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4's banks list no Util 2";
  Model(256, false);
  Push(Stored("M/E-2", 5, "REG5", "", "U1U2"));
  OpenHold("M/E-2", 5);
  // Eight keys put the utilities in rows 10 and 11. Util 2 stays listed with its stored mark,
  // although it is dimmed.
  EXPECT_EQ(CellOf(1, 1, 10), "Util");
  EXPECT_EQ(CellOf(1, 2, 11), "ON");
  EXPECT_EQ(List_GetCellAttr(1, 1, 11), 1) << "Util 2 dimmed";
  EXPECT_EQ(List_GetCellAttr(1, 1, 10), 0);
  TouchRow(kBusList, 11);
  EXPECT_EQ(BT_GetInhibit(50), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED);
  TouchRow(kBusList, 0);
  EXPECT_EQ(BT_GetInhibit(50), BT_RELEASED);
  TouchButton(50);
  // U2 was held in the store and is left out of the text, although row 0 was the one touched; A is
  // added and U1 is kept.
  EXPECT_EQ(Holds(), std::vector<std::string>{"4,5,5,AU1"});
}

TEST_F(SnapshotXptHold, TheSwitcherConfigurationHidesTheBusesABankLacks) {
  struct Case {
    const char* what;
    int32_t system_type;
    int32_t split;
    bool function31;
    const char* region;
    std::vector<std::string> rows;
    int32_t keys = -1;  // the region's bank key count when not the split's
  };
  const std::vector<Case> cases =
      build::FourMe
          ? std::vector<Case>{
                {"split 3, M/E-2: its two keys", 2048, 3, false, "M/E-2", BankRows(2, false)},
                {"split 3, P/P: four keys", 2048, 3, true, "P/P", BankRows(4, false)},
                {"function 31 hides nothing", 512, 1, true, "M/E-1", BankRows(8, false)},
            }
          : std::vector<Case>{
                {"split 3, M/E-2: two keys, no utilities", 1024, 3, false, "M/E-2",
                 Names({"BKGD A", "BKGD B", "Key 1", "Key 2"})},
                {"split 3, M/E-1: no Util 2, no DME 2nd Video", 1024, 3, false, "M/E-1",
                 Names({"BKGD A", "BKGD B", "Key 1", "Key 2", "Util 1"})},
                {"split 3, P/P: keys 5-8 only", 1024, 3, false, "P/P", BankRows(4, true)},
                {"1024 unsplit with eight keys", 1024, 1, false, "M/E-3", BankRows(8, true)},
                {"1024 unsplit with four keys: no keys 5-8", 1024, 1, false, "M/E-3", BankRows(4, true), 4},
                {"split 4, P/P: no Util 2, no DME 2nd Video", 1024, 4, false, "P/P",
                 Names({"BKGD A", "BKGD B", "Key 1", "Key 2", "Key 3", "Key 4", "Key 5", "Key 6", "Key 7", "Key 8",
                        "Util 1"})},
                {"split 4, M/E-3: no utilities", 1024, 4, false, "M/E-3",
                 Names({"BKGD A", "BKGD B", "Key 1", "Key 2", "Key 3", "Key 4", "Key 5", "Key 6", "Key 7", "Key 8"})},
                {"function 31: no keys 5-8", 512, 1, true, "M/E-1", BankRows(4, true)},
            };
  for (const Case& c : cases) {
    Model(c.system_type, c.function31);
    SetSplit(c.split);
    // The index from Snapshot_FindRegion also counts the banks in MeKeyCount. This must follow
    // SetSplit, which sets the counts back to eight.
    if (c.keys >= 0) MeKeyCount[Snapshot_FindRegion(c.region)] = c.keys;
    OpenHold(c.region, 5);
    EXPECT_EQ(Column(1), c.rows) << c.what;
    EXPECT_EQ(KnobWithId(3)->maximum, static_cast<double>(c.rows.size())) << c.what;
  }
}

TEST_F(SnapshotXptHold, KeysHiddenForFunction31KeepTheirHoldOtherHiddenBusesAreSentFree) {
  Model(512, true);
  Push(Stored("M/E-1", 5, "REG5", "", "A5"));
  OpenHold("M/E-1", 5);
  if (!build::FourMe) {
    ASSERT_EQ(List_GetRowCount(1), 9);
    EXPECT_EQ(CellOf(1, 1, 6), "Util 1");
  }
  TouchRow(kBusList, 1);
  TouchButton(50);
  // Key 5 has no row in the larger build with function 31, but its stored 5 is sent again;
  // dropping it would free a bus the user cannot see.
  EXPECT_EQ(Holds(), std::vector<std::string>{"2,5,5,AB5"});

  if (build::FourMe) return;
  // A split bank's missing keys and utility buses go out as not held.
  Model(1024, false);
  SetSplit(3);
  Push(Stored("M/E-2", 5, "REG5", "", "A5U1D2"));
  OpenHold("M/E-2", 5);
  TouchRow(kBusList, 1);
  TouchButton(50);
  // With split 3 M/E-2 has two keys and no utility rows, so 5, U1 and D2 all go from the text, and
  // only A and the touched B remain.
  EXPECT_EQ(Holds(), std::vector<std::string>{"4,5,5,AB"});
}

TEST_F(SnapshotXptHold, SubSidesAreSentOnlyWhileASecondProgramRuns) {
  Model(512, false);
  SetMp2(1);
  Push(Stored("M/E-1 Sub", 5, "SUB5", "", ""));
  OpenHold("M/E-1 Sub", 5);
  const std::vector<std::string> five = Names({"Key 2", "Key 3", "Key 4", "Key 5", "Key 6", "Key 7", "Key 8", "Util 1",
                                               "Util 2", "Util 3", "DME 2nd Video"});
  EXPECT_EQ(Column(1), build::FourMe ? BankRows(8, false) : five);
  // Key 2 is row 0 where the Sub list begins with it, and row 3 where BKGD A, BKGD B and Key 1
  // come first.
  TouchRow(kBusList, build::FourMe ? 3 : 0);  // "Key 2"
  TouchButton(50);
  EXPECT_EQ(Holds(), std::vector<std::string>{build::FourMe ? "800000,5,5,2" : "1000000,5,5,2"});
  EXPECT_EQ(BT_GetInhibit(52), BT_GREYED);

  // MP2 ends with the Hold page already open, so the Sub side has to be checked when the key is
  // touched, not just on entry.
  Mp2Flag[0] = Mp2Flag[1] = 0;
  TouchButton(50);
  EXPECT_TRUE(Holds().empty()) << "no Sub side without MP2";
}

TEST_F(SnapshotXptHold, UserAndDmeRegionsWriteTheirFixedForms) {
  Model(build::FourMe ? 2048 : 1024, false);
  OpenHold("User1", 5);
  std::vector<std::string> rows = {"FM 1", "FM 2"};
  for (int32_t a = 1; a <= (build::FourMe ? 24 : 48); ++a) rows.push_back("Aux " + std::to_string(a));
  if (!build::FourMe) rows.insert(rows.end(), {"CCR 1", "CCR 2"});
  EXPECT_EQ(Column(1), rows);
  EXPECT_EQ(BT_GetInhibit(52), BT_GREYED);
  // Several rows at once in plural mode: row 0, marked at entry, is touched off.
  TouchPlural(kBusList);
  ASSERT_EQ(List_IsPlural(1), 1);
  TouchRow(kBusList, 2);  // Aux 1
  if (!build::FourMe) TouchRow(kBusList, 50);  // CCR 1
  TouchRow(kBusList, 0);
  EXPECT_EQ(Marked(1), build::FourMe ? std::vector<int32_t>{2} : (std::vector<int32_t>{2, 50}));
  TouchButton(50);
  // User regions have a fixed-length digit string in place of letters. Aux 1 gives the final 100
  // and CCR 1 adds 1, hence 101.
  EXPECT_EQ(Holds(), std::vector<std::string>{build::FourMe ? "20,5,5,0000000000000000000100"
                                                            : "40,5,5,0000000000000000000101"});

  if (!build::FourMe) {
    // Monitor outputs on the other system types, after FM 1.
    Model(256, false);
    OpenHold("User2", 5);
    ASSERT_EQ(List_GetRowCount(1), 60);
    EXPECT_EQ(CellOf(1, 1, 4), "Mon 3");
    TouchRow(kBusList, 4);
    TouchButton(50);
    EXPECT_EQ(Holds(), std::vector<std::string>{"80,5,5,0004000000000000000000"});
  }

  Push(Stored("DME1", 5, "D5", "", "FvFkBvBk"));
  OpenHold("DME1", 5);
  // The four DME buses share one row and are held or freed together; freed, the text after the
  // last comma is empty.
  EXPECT_EQ(Column(1), Names({"Fv Fk Bv Bk"}));
  EXPECT_EQ(CellOf(1, 2, 0), "ON");
  TouchButton(51);
  const std::string dme1 = build::FourMe ? "2000" : "4000";
  EXPECT_EQ(Holds(), std::vector<std::string>{dme1 + ",5,5,"});
  TouchButton(50);
  EXPECT_EQ(Holds(), std::vector<std::string>{dme1 + ",5,5,FvFkBvBk"});
}

TEST_F(SnapshotXptHold, RouterMatrixTakesTheChosenLevelsAndKeepsTheRest) {
  // Each destination has two hex digits, one bit per level, and destination 1 stands at the end of
  // the text.
  std::string held(SNAPSHOT_HOLD_ROUTER_DIGITS, '0');
  held.back() = '1';  // destination 1, level 1
  Push(Stored("RTR", 5, "R5", "", held));
  OpenHold("RTR", 5);
  ASSERT_EQ(List_GetRowCount(1), 128);
  EXPECT_EQ(CellOf(1, 1, 0), "RTR 1");
  EXPECT_EQ(CellOf(1, 1, 127), "RTR 128");
  EXPECT_EQ(CellOf(1, 0, 127), "128");
  EXPECT_EQ(CellOf(1, 2, 0), "ON");
  EXPECT_EQ(CellOf(1, 3, 0), "");
  EXPECT_EQ(BT_GetInhibit(52), BT_RELEASED);
  EXPECT_EQ(KnobLabel(2), "Destination");
  EXPECT_EQ(KnobWithId(2)->maximum, 128);

  // Levels 1 and 3 chosen in the pane: the other level columns are dimmed.
  TouchButton(52);
  ASSERT_NE(TopPane(), nullptr);
  // The pane starts with all eight levels on and a touch switches one, so touching these six
  // leaves 1 and 3, mask 0x05.
  for (int32_t level : {2, 4, 5, 6, 7, 8}) TouchPaneKey(level);
  TouchPaneKey(PANE_KEY_OK);
  ASSERT_EQ(TopPane(), nullptr);
  // Column 0 is the number and column 1 the name, so level n is in column 1 + n; attribute 1 is
  // dimmed.
  for (int32_t level = 1; level <= 8; ++level)
    EXPECT_EQ(List_GetCellAttr(1, 1 + level, 3), level == 1 || level == 3 ? 0 : 1) << level;

  TouchRow(kRouterList, 3);
  EXPECT_EQ(KnobValue(2), 4);
  TouchButton(50);
  const std::vector<std::string> sent = Holds();
  ASSERT_EQ(sent.size(), 1u);
  const std::string mask = build::FourMe ? "200000" : "400000";
  ASSERT_EQ(sent[0].substr(0, mask.size() + 5), mask + ",5,5,");
  const std::string text = sent[0].substr(mask.size() + 5);
  // 128 destinations at two digits make 256. Read from the right, the last eight are 01 for
  // destination 1, 00 for 2 and 3, and 05 for 4, where level 1 is 0x1 and level 3 is 0x4.
  EXPECT_EQ(text.size(), 256u);
  EXPECT_EQ(text.substr(text.size() - 8), "05000001") << "destination 4 levels 1 and 3, destination 1 kept";
  EXPECT_EQ(text.substr(0, 248), std::string(248, '0'));
  EXPECT_EQ(CellOf(1, 2, 3), "") << "the marks wait for the list value";

  // No row selected, or no level chosen: nothing is sent.
  TouchPlural(kRouterList);
  TouchRow(kRouterList, 3);
  ASSERT_TRUE(Marked(1).empty());
  TouchButton(50);
  EXPECT_TRUE(Holds().empty());
  TouchRow(kRouterList, 3);
  TouchButton(52);
  // ALL clears the levels here, as the 0x05 reached below by touching 1 and 3 confirms.
  TouchPaneKey(PANE_KEY_ALL);
  TouchPaneKey(PANE_KEY_OK);
  TouchButton(51);
  EXPECT_TRUE(Holds().empty());

  // The level mask is kept for the next visit.
  TouchButton(52);
  TouchPaneKey(1);
  TouchPaneKey(3);
  TouchPaneKey(PANE_KEY_OK);
  OpenHold("RTR", 5);
  EXPECT_EQ(RouterLevel_GetMask(), 0x05);
  // Column 3 is level 2, which is off, and column 4 is level 3, which is on.
  EXPECT_EQ(List_GetCellAttr(1, 3, 0), 1);
  EXPECT_EQ(List_GetCellAttr(1, 4, 0), 0);
}

TEST_F(SnapshotXptHold, TitleAndKnobsFollowTheRegister) {
  Model(512, false);
  Push({Stored("M/E-1", 5, "REG5", "", "A"), Stored("M/E-1", 7, "REG7", "", "B")});
  OpenHold("M/E-1", 5);
  EXPECT_EQ(Probe(584, 109), 0x003241u);
  EXPECT_TRUE(ShowsTextOver(205, 87, "M/E-1   #5   REG5", 8, 0xFFFFFF, 0x003241));

  TurnKnob(1, 7);
  Tick();
  EXPECT_EQ(CellOf(1, 2, 0), "");
  EXPECT_EQ(CellOf(1, 2, 1), "ON");
  EXPECT_TRUE(ShowsTextOver(205, 87, "M/E-1   #7   REG7", 8, 0xFFFFFF, 0x003241));
  TouchButton(50);
  // Changing the register keeps the selected row, so ON adds A to the B that register 7 holds.
  EXPECT_EQ(Holds(), std::vector<std::string>{"2,7,7,AB"}) << "row 0, current since entry";

  TurnKnob(3, 4);
  EXPECT_EQ(Marked(1), std::vector<int32_t>{3});
  // The messages are posted directly to get values past the knob's own limits; one above the row
  // count and 0 must both leave row 3 selected.
  Post(LMSG_KNOBVAR, 3, List_GetRowCount(1) + 1);
  Post(LMSG_KNOBVAR, 3, 0);
  EXPECT_EQ(Marked(1), std::vector<int32_t>{3}) << "outside the rows";
  // Register 100 is above the last, 99, so the title must stay at 7.
  Post(LMSG_KNOBVAR, 1, 100);
  Tick();
  EXPECT_TRUE(ShowsTextOver(205, 87, "M/E-1   #7   REG7", 8, 0xFFFFFF, 0x003241));
}

}  // namespace
