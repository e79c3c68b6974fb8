// The Snapshot > Master Snapshot pages: the registers taken from the register store with one
// "read" for a missing one, the list values, the views, the Edit page's Assign, SS Reg knob,
// Store and Undo and its ALL keys, the single range commands of Lock, Copy, Move, Swap and
// Delete, the Recall of the Lock page with ALL on, the records with their side column and tab, and
// every list page's register knobs, scroll bars and ALL keys as the screen shows them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "components/list.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/graphics.h"
#include "core/settings.h"
#include "kit/boxes.h"
#include "tests/pages/registers/whole_regs_harness.h"

namespace {

using namespace whole_regs_test;

// Looked for as a part of the sent lines, so a check counts the reads without naming the register
// that one is for.
constexpr char kReadList[] = "read Snapshot@Master Snapshot@Store/Recall@List";
// The id TouchBoxKey takes for the Yes key of a question box.
constexpr int32_t kBoxYes = 16;
const ListRecord& kList = MasterSnapshotRegisterLists[0];

// The Store command of register n with the fields' values (the others empty).
std::string StoreLine(int32_t n, const std::map<int32_t, int32_t>& fields) {
  // A comma goes before each field, empty ones included, so the field count of the command never
  // changes. A field given as 0 would print "0"; to expect an empty field, leave it out of the
  // map.
  std::string line = "put Snapshot@Master Snapshot@Store/Recall@Edit@Store#" + std::to_string(n);
  for (int32_t f = 0; f < MASTER_SNAPSHOT_FIELDS; ++f)
    line += "," + (fields.count(f) ? std::to_string(fields.at(f)) : "");
  return line;
}

// Adds ways to bring the register store and the Edit page to a known state, and to read the edit
// copy, its marks and its drawn cells. Cells are named by row and column of a grid eight columns
// wide, and fields by their MS_FIELD index.
class MasterSnapshotPages : public WholeRegPageTest {
 protected:
  // Every register but `missing` (0: none) reported while another page is shown: the register
  // store files them for the master pages.
  void FillStore(int32_t missing) {
    Open(0x63000000);
    std::vector<std::string> lines;
    for (int32_t n = 1; n <= MASTER_SNAPSHOT_REGISTERS; ++n)
      if (n != missing) lines.push_back(MasterLine(n, "m" + std::to_string(n)));
    // All the lines go in one push. The Sent() after it drops what this page sent, so that a
    // test's first Sent() holds the lines of the page it opens next.
    Push(lines);
    Sent();
  }
  // Register n as the server reports it to the Store page, then the Edit page with it.
  void Edit(int32_t n, const std::string& lock, const std::map<int32_t, int32_t>& fields) {
    // The order matters: the Edit page works on a copy that later reports don't change, so the
    // report and the current register must both be in place before that page opens. The current
    // register counts from 0, so register 4 is stored as 3.
    Open(kMasterStore);
    Push(MasterLine(n, "reg" + std::to_string(n), "", lock, fields));
    MasterSnapshotState.current = n - 1;
    Open(kMasterEdit);
    Sent();
  }
  // The pixels of a grid cell below its label, where its value is drawn.
  static std::vector<RgbColor> ValueArea(int32_t row, int32_t column) {
    // Cells are 70 px apart across and 50 px down, starting at 120,120. For row 0, column 2 the
    // corner is 260,120 and the pixels read are x 270 to 317 and y 140 to 158. They are taken in
    // the same order for any cell, so two results are equal when the two cells show the same
    // picture.
    std::vector<RgbColor> pixels;
    const int32_t x = 120 + 70 * column, y = 120 + 50 * row;
    for (int32_t py = y + 20; py < y + 39; ++py)
      for (int32_t px = x + 10; px < x + 58; ++px) pixels.push_back(Probe(px, py));
    return pixels;
  }
  // A field of the open edit copy: a positive value is an assigned register, a negative one is a
  // register unassigned but remembered, and 0 is no register.
  static int32_t Value(int32_t field) { return MasterSnapshotState.edit.edit.fields[field]; }
  static bool Selected(int32_t row, int32_t column) {
    return MasterSnapshotState.edit.grid.selected[row * 8 + column] != 0;
  }
};

// Rows count from 0 and registers from 1, so row 48 is register 49 and row 49 is the missing
// register 50.
TEST_F(MasterSnapshotPages, TheStorePageTakesTheStoreAndReadsOnlyForAMissingRegister) {
  FillStore(50);
  Open(kMasterStore);
  std::vector<std::string> sent = Sent();
  EXPECT_EQ(Containing(sent, kReadList).size(), 1u) << "one read for register 50";
  EXPECT_TRUE(Has(sent, "add Snapshot@Master Snapshot@Store/Recall@Current Register"));
  EXPECT_EQ(CellOf(1, 1, 48), "m49") << "taken from the store";
  EXPECT_EQ(CellOf(1, 1, 49), "");
  // The key stays grey until the server reports a current register; register 50's own report below
  // doesn't release it.
  EXPECT_EQ(Inhibit(49), BT_GREYED);

  Push(MasterLine(50, "fifty"));
  EXPECT_EQ(CellOf(1, 1, 49), "fifty");
  Push("Snapshot@Master Snapshot@Store/Recall@Current Register#50");
  EXPECT_EQ(KnobValue(1), 50);
  EXPECT_EQ(Inhibit(49), BT_RELEASED);
  // Leaving for the Lock page ends the Current Register subscription, and by now register 50 has
  // been filed too, so no read goes out.
  Open(kMasterLock);
  sent = Sent();
  EXPECT_TRUE(Has(sent, "remove Snapshot@Master Snapshot@Store/Recall@Current Register"));
  EXPECT_TRUE(Containing(sent, kReadList).empty()) << "the store holds every register now";
}

// Walks the list line by line through what one report can change: the text columns, the row's grey
// attribute, the field columns, and then reports that must leave the table alone or be cut to fit.
TEST_F(MasterSnapshotPages, ListValuesOfTheBuildsPartCountAreTaken) {
  Open(kMasterStore);
  // The lock text when there is one, else the exist text.
  Push(MasterLine(3, "three", "E", "L"));
  EXPECT_EQ(CellOf(1, 2, 2), "L");
  Push(MasterLine(4, "four", "E", ""));
  EXPECT_EQ(CellOf(1, 2, 3), "E");
  EXPECT_EQ(List_GetCellAttr(1, 0, 3), 1) << "an empty register's row is grey";
  Push(MasterLine(5, "five", "", "", {{MS_FIELD_ME1, 12}, {MS_FIELD_ME2, 0}}));
  EXPECT_EQ(CellOf(1, 3, 4), "12");
  EXPECT_EQ(CellOf(1, 4, 4), "") << "0 shows empty";
  EXPECT_EQ(List_GetCellAttr(1, 0, 4), 0);

  // One part less is refused; so is a number outside 1-99.
  const std::string line = MasterLine(6, "six");
  // Copied as a string, so that the comparison after the push is with the old text and not with
  // the table itself.
  const std::string before = MasterSnapshotTable[5].name;
  // Cutting the line at its last comma drops exactly one part. 0 and 100 are the numbers just
  // outside the range at each end.
  Push({line.substr(0, line.rfind(',')), MasterLine(0, "zero"), MasterLine(100, "hundred")});
  EXPECT_EQ(std::string(MasterSnapshotTable[5].name), before);
  // Texts too long for the table are cut: the name to 11 characters, "six-long-na", and the lock
  // text to 3, "Loc".
  Push(MasterLine(6, "six-long-name", "E", "Lock", {{MS_FIELD_CARRIED, 9}}));
  EXPECT_EQ(std::string(MasterSnapshotTable[5].name), "six-long-na");
  EXPECT_EQ(std::string(MasterSnapshotTable[5].le), "Loc");
  EXPECT_EQ(MasterSnapshotTable[5].fields[MS_FIELD_CARRIED], 9);
}

TEST_F(MasterSnapshotPages, TheViewsShowTheirFields) {
  // With MP2 set, a Sub column stands beside ME1's, so ME1_SUB is read from column 4.
  SetMp2(1);
  Open(kMasterStore);
  Push(MasterLine(1, "one", "", "",
                  {{MS_FIELD_ME1, 2}, {MS_FIELD_ME1_SUB, 3}, {MS_FIELD_DME1 + 3, 4}, {MS_FIELD_RTR, 5}}));
  Tick();
  EXPECT_TRUE(TitleShows(kList, 3, "ME1"));
  EXPECT_TRUE(TitleShows(kList, 4, "Sub"));
  EXPECT_EQ(CellOf(1, 3, 0), "2");
  EXPECT_EQ(CellOf(1, 4, 0), "3");
  // The view keys' positions in their row, counted from 0; swmenu4's DME and RTR views come one
  // key earlier. Keys are 70 px apart from x 130, so DME is touched at x 275 there and at 345
  // otherwise.
  const int32_t dme = build::FourMe ? 2 : 3, misc = build::FourMe ? 3 : 4;
  Touch(130 + 70 * dme + 5, 380);
  Tick();
  EXPECT_TRUE(ShowsImage(130 + 70 * dme, 370, IMG_PSELm_on));
  EXPECT_TRUE(ShowsTextOver(410, 80, "DME", 3, 0xB4FFC8, 0x100E18));
  // The DME columns start at column 3, so DME1 + 3 is shown in column 6 under the title "4".
  EXPECT_TRUE(TitleShows(kList, 6, "4"));
  EXPECT_EQ(CellOf(1, 6, 0), "4");
  Touch(130 + 70 * misc + 5, 380);
  EXPECT_TRUE(TitleShows(kList, 3, "RTR"));
  EXPECT_EQ(CellOf(1, 3, 0), "5");

  // DME1's half model greys the titles of DME3 and DME4.
  GL_DmeModel[0] = 5;
  // The RTR view is showing at this point, so the touch brings the DME view back with the new
  // model already set.
  Touch(130 + 70 * dme + 5, 380);
  Tick();
  EXPECT_TRUE(TitleShows(kList, 5, "3", 0x787878));
  EXPECT_TRUE(TitleShows(kList, 6, "4", 0x787878));
  EXPECT_TRUE(TitleShows(kList, 7, "5"));
}

// Takes one selection of three cells through unassign, restore, knob, Store and Undo. ME1 and ME2
// start with registers and ME3 with 0, so each step is seen on both kinds of cell, while ME1_SUB
// stays out of the selection and must keep its 3.
TEST_F(MasterSnapshotPages, AssignUnassignsAndRestoresAndTheKnobSetsTheSelection) {
  Edit(4, "", {{MS_FIELD_ME1, 12}, {MS_FIELD_ME2, 7}, {MS_FIELD_ME1_SUB, 3}, {MS_FIELD_CARRIED, 9}});
  EXPECT_EQ(Inhibit(49), BT_GREYED) << "no focus";
  TouchCell(0, 0);
  TouchCell(0, 1);
  TouchCell(0, 2);  // ME3, 0
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign#true"));
  EXPECT_EQ(KnobLabel(3), "SS Reg");
  // The knob shows ME1's 12, although the cell touched last holds 0.
  EXPECT_EQ(KnobValue(3), 12);

  // Unassigning turns the sign: 12 becomes -12 and 7 becomes -7, which keeps the number for the
  // next touch of the key. 0 has nothing to keep and stays 0.
  TouchButton(49);
  EXPECT_EQ(Value(MS_FIELD_ME1), -12);
  EXPECT_EQ(Value(MS_FIELD_ME2), -7);
  EXPECT_EQ(Value(MS_FIELD_ME3), 0);
  EXPECT_EQ(KnobWithId(3), nullptr) << "the focus holds no register";
  Tick();
  EXPECT_EQ(ValueArea(0, 0), ValueArea(0, 2)) << "an unassigned cell shows empty, as a cell of 0";
  // The unassigned values go out empty; field 25 as received; the Sub fields also without MP2.
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{StoreLine(4, {{MS_FIELD_ME1_SUB, 3}, {MS_FIELD_CARRIED, 9}})});
  EXPECT_EQ(StoreLine(4, {}), "put Snapshot@Master Snapshot@Store/Recall@Edit@Store#4" + Commas(MASTER_SNAPSHOT_FIELDS));

  // The second touch turns the signs back, -12 to 12 and -7 to 7. With an assigned register under
  // the focus again, the SS Reg knob can be turned below.
  TouchButton(49);
  EXPECT_EQ(Value(MS_FIELD_ME1), 12);
  EXPECT_EQ(Value(MS_FIELD_ME2), 7);
  EXPECT_EQ(Value(MS_FIELD_ME3), 1) << "a zero becomes 1";
  Tick();
  EXPECT_NE(ValueArea(0, 0), ValueArea(0, 2));
  // The knob writes its value to all three selected cells, whatever each of them held before.
  TurnKnob(3, 20);
  for (int32_t f : {MS_FIELD_ME1, MS_FIELD_ME2, MS_FIELD_ME3}) EXPECT_EQ(Value(f), 20) << f;
  EXPECT_EQ(Value(MS_FIELD_ME1_SUB), 3);

  // Store, then Undo: the contents before the Store, as the server reported them.
  TouchButton(52);
  const std::string edited =
      StoreLine(4, {{MS_FIELD_ME1, 20}, {MS_FIELD_ME2, 20}, {MS_FIELD_ME3, 20}, {MS_FIELD_ME1_SUB, 3}, {MS_FIELD_CARRIED, 9}});
  EXPECT_EQ(Puts(), std::vector<std::string>{edited});
  TouchButton(53);
  // Two Stores have gone out with no new report from the server between them. Undo sends 12 and 7
  // again and ME3 empty, not the values of the first Store.
  EXPECT_EQ(Puts(), std::vector<std::string>{StoreLine(
                        4, {{MS_FIELD_ME1, 12}, {MS_FIELD_ME2, 7}, {MS_FIELD_ME1_SUB, 3}, {MS_FIELD_CARRIED, 9}})});
  PostButton("LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Master Snapshot@Store/Recall@Edit@Recall#4"});
}

// The lock is treated differently by the two keys: Store stops at an Error pane and sends nothing,
// while Assign shows a Warning and still turns 5 into -5. Each pane is answered with its key 1
// before the test goes on.
TEST_F(MasterSnapshotPages, ALockedRegisterRefusesStoreAndWarnsOfAssign) {
  Edit(8, "L", {{MS_FIELD_ME1, 5}});
  TouchButton(52);
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_STREQ(TopPane()->title, "Error");
  TouchPaneKey(1);
  EXPECT_TRUE(Puts().empty());
  TouchCell(0, 0);
  TouchButton(49);
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_STREQ(TopPane()->title, "Warning");
  TouchPaneKey(1);
  EXPECT_EQ(Value(MS_FIELD_ME1), -5) << "the edit copy still changes";
}

TEST_F(MasterSnapshotPages, TheAllKeysSelectTheirCells) {
  // Both layouts are run in one test, so the sides and the split are reset before each round, and
  // MP2 is set before the Edit page opens.
  for (bool mp2 : {false, true}) {
    ResetSidesAndSplit();
    if (mp2) SetMp2(1);
    Edit(1, "", {});
    Touch(545, 325);
    EXPECT_TRUE(ShowsImage(540, 320, IMG_PDs_enter_off)) << "the flash is over";
    // Fetched after the page has opened, because the switcher banks take one row more with MP2. A
    // position with field -1 is an empty place and must never be selected.
    const WholeRegCells& cells = MasterSnapshot_CurrentCells();
    for (int32_t row = 0; row < 4; ++row)
      for (int32_t column = 0; column < 8; ++column) {
        // Switcher cells are the first six columns of row 0, and of row 1 too with MP2, then the
        // whole row after them: row 1 without MP2, row 2 with it.
        const bool swr = (row == 0 || (mp2 && row == 1)) ? column < 6 : row == (mp2 ? 2 : 1);
        EXPECT_EQ(Selected(row, column), swr && cells[row * 8 + column].field >= 0) << mp2 << row << column;
      }
    EXPECT_FALSE(Selected(0, 6)) << "RTR is no switcher bank";
    // The first ALL key is touched again before the second one at x 615. That one must select all
    // 32 positions that have a field, the RTR cell included; position 13, for instance, is row 1,
    // column 5.
    Touch(545, 325);
    Touch(615, 325);
    for (int32_t p = 0; p < 32; ++p) EXPECT_EQ(Selected(p / 8, p % 8), cells[p].field >= 0) << mp2 << p;
  }
}

TEST_F(MasterSnapshotPages, FourMeDmeModel7MovesPPIntoME3sPlace) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu4's grid";
  // Set before the Edit page opens, so that the grid is laid out for this model. Positions count
  // along the rows: 2 is row 0, column 2, and 2 * 8 + 2 is 18 in row 2.
  GL_DmeModel[0] = 7;
  Edit(1, "", {});
  EXPECT_EQ(MasterSnapshotCells[2].field, MS_FIELD_PP);
  for (int32_t p : {3, 4, 2 * 8 + 2, 2 * 8 + 3}) EXPECT_EQ(MasterSnapshotCells[p].field, -1) << p;
  TouchCell(0, 2);
  EXPECT_EQ(MasterSnapshotState.edit.focus, MS_FIELD_PP);
}

// The pages share their registers and count, so Move and Swap send the Copy page's numbers with no
// knob turned again. From 3 with a count of 3 gives the last register 5, and To is 10.
TEST_F(MasterSnapshotPages, RangeCommandsGoAsOneCommand) {
  Open(kMasterCopy);
  TurnKnob(3, 3);
  TurnKnob(1, 3);
  TurnKnob(2, 10);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Master Snapshot@Copy#3,5,10,false"});
  // The W/o Name choice made here is shared as well: Copy sent false before it, and Move and Swap
  // send true.
  TouchButton(50);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Master Snapshot@Copy@W/o Name#true"));
  Open(kMasterMove);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Master Snapshot@Move#3,5,10,true"});
  Open(kMasterSwap);
  EXPECT_TRUE(ShowsImage(385, 250, IMG_ryouya));
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Master Snapshot@Swap#3,5,10,true"});

  // From 20 with a count of 10 runs to 29, both ends included. The command is looked for after the
  // question has been answered with Yes.
  Open(kMasterDelete);
  TurnKnob(3, 10);
  TurnKnob(1, 20);
  Sent();
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Master Snapshot Delete");
  TouchBoxKey(kBoxYes);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Master Snapshot@Delete#20,29"});

  // Register 20 carries over from the Delete page, and the space in the typed name goes out as an
  // underscore.
  Open(kMasterRename);
  Sent();
  TouchButton(49);
  AnswerKeyboard("a b");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Master Snapshot@Rename#20,a_b"});
}

// The lock state of the current register decides for the whole range: 5 is locked, so the key
// sends false for 5 and also for 6, which was never reported as locked.
TEST_F(MasterSnapshotPages, LockSendsOneCommandARegisterAndRecallWithAllSelectsTheFirst) {
  Open(kMasterLock);
  Push(MasterLine(5, "five", "", "L"));
  TurnKnob(3, 2);
  TurnKnob(1, 5);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Master Snapshot@Lock@Lock#true"));
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Snapshot@Master Snapshot@Lock#5,false",
                                              "put Snapshot@Master Snapshot@Lock#6,false"}));

  // Recall takes one register, so with ALL on it falls back to register 1, puts ALL off and brings
  // the marks, both knobs and the shared count down to that one.
  TouchAll(MasterSnapshotRangeLists[0]);
  ASSERT_EQ(List_IsAll(1), 1);
  Sent();
  PostButton("LOCAL@Snapshot@Master Snapshot@Lock@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Master Snapshot@Store/Recall@Recall#1"});
  EXPECT_EQ(List_IsAll(1), 0);
  EXPECT_EQ(Marked(1), Rows(0, 0));
  EXPECT_EQ(List_GetCurrentRow(1), 0) << "register 1's row";
  EXPECT_EQ(KnobValue(1), 1);
  EXPECT_EQ(KnobValue(3), 1);
  EXPECT_EQ(MasterSnapshotState.count, 1);
}

// The Recall items that no key carries: the Store page's recalls the current register (nothing
// while there is none), Delete's then shows that register alone, Rename's recalls its register.
TEST_F(MasterSnapshotPages, TheRecallItemsOfStoreDeleteAndRenameRecallTheCurrentRegister) {
  Open(kMasterStore);
  // A report of 0 means that there is no current register, which must not go out as a recall of
  // register 0.
  Push("Snapshot@Master Snapshot@Store/Recall@Current Register#0");
  Sent();
  PostButton("LOCAL@Master Snapshot@Store@Recall");
  EXPECT_TRUE(Puts().empty()) << "no current register";
  Push("Snapshot@Master Snapshot@Store/Recall@Current Register#12");
  PostButton("LOCAL@Master Snapshot@Store@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Master Snapshot@Store/Recall@Recall#12"});

  Open(kMasterDelete);
  TurnKnob(3, 4);
  TurnKnob(1, 12);
  // Register 12 with a count of 4 marks rows 11 to 14. After the Recall just row 11 is left and
  // the count is 1.
  ASSERT_EQ(Marked(1), Rows(11, 14));
  Sent();
  PostButton("LOCAL@Snapshot@Master Snapshot@Delete@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Master Snapshot@Store/Recall@Recall#12"});
  EXPECT_EQ(Marked(1), Rows(11, 11));
  EXPECT_EQ(List_GetCurrentRow(1), 11);
  EXPECT_EQ(KnobValue(3), 1);
  EXPECT_EQ(MasterSnapshotState.count, 1);

  Open(kMasterRename);
  TurnKnob(1, 30);
  Sent();
  PostButton("LOCAL@Snapshot@Master Snapshot@Rename@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Master Snapshot@Store/Recall@Recall#30"});
}

TEST_F(MasterSnapshotPages, RecordsBuildWithTheirSideKeyAndTabAndTheEditCopyStays) {
  const uint32_t pages[] = {kMasterStore, kMasterEdit,   kMasterLock,  kMasterCopy,
                            kMasterMove,  kMasterSwap,   kMasterDelete, kMasterRename};
  // Matched to the pages by position. Store and Edit share tab 1, so the numbers run to 7 for
  // eight pages.
  const int32_t tabs[] = {1, 1, 2, 3, 4, 5, 6, 7};
  for (int32_t i = 0; i < 8; ++i) {
    Open(pages[i]);
    EXPECT_EQ(HF_SelectedTab, tabs[i]) << std::hex << pages[i];
    EXPECT_STREQ(VFObjects[0].label, "Master\nSnapshot");
    EXPECT_TRUE(ShowsImage(3, 73, IMG_VF_on)) << std::hex << pages[i];
  }
  Edit(2, "", {{MS_FIELD_ME1, 4}});
  // The report reaches the table but not the open copy, so a register changed elsewhere can't
  // overwrite an edit in progress.
  Push(MasterLine(2, "changed", "", "", {{MS_FIELD_ME1, 9}}));
  EXPECT_EQ(MasterSnapshotTable[1].fields[MS_FIELD_ME1], 9);
  EXPECT_EQ(Value(MS_FIELD_ME1), 4) << "the open edit copy";
  EXPECT_STREQ(MasterSnapshotState.edit.edit.name, "reg2");
}

// Every page but Edit brings whole register knobs 1-99 that show its registers on entry and step
// one register a wheel notch.
TEST_F(MasterSnapshotPages, EveryListPageShowsItsRegisterKnobsAsWholeNumbers) {
  // The ids must follow the order of ListPages' members, Delete before Rename. They are plain
  // numbers, so a swapped pair would still compile and would check the wrong knobs.
  ExpectListPageKnobs({kMasterStore, kMasterLock, kMasterCopy, kMasterMove, kMasterSwap, kMasterDelete, kMasterRename},
                      "Master Reg", MasterSnapshotState);
}

TEST_F(MasterSnapshotPages, ScrollBarsAndAllKeysSitBesideTheLists) {
  // Each frame gives the list id, the bar's x, top and bottom, and whether there is an ALL key.
  // Delete's key is thus expected at x 652 - 52 = 600 and y 363 + 5 = 368.
  const RegisterListPages pages = {
      {kMasterStore, {{1, 652, 98, 363, false}}},
      {kMasterDelete, {{1, 652, 98, 363, true}}},
      {kMasterMove, {{1, 332, 86, 373, true}, {2, 652, 86, 373, true}}},
      {kMasterRename, {{1, 652, 98, 363, false}}},
  };
  ExpectListFrames(pages);
}

// 1 is the lowest register and the edge next to 0, which counts as no register: the Assign lamp
// must be lit and the knob must be there.
TEST_F(MasterSnapshotPages, AFocusHoldingRegisterOneIsAssigned) {
  Edit(5, "", {{MS_FIELD_ME1, 1}});
  TouchCell(0, 0);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@Assign#true"));
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_EQ(KnobValue(3), 1);
}

}  // namespace
