// The Shotbox Edit page: the Store command and Undo, the locked register's popups, the grid's
// cells with the Snapshot and Effect keys and their knob, the SWR ALL and ALL keys with their
// flashes, and the cells the system takes out of the grid (3D mode, DME1's half model, swmenu4's
// P/P place).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/settings.h"
#include "tests/pages/registers/whole_regs_harness.h"

namespace {

using namespace whole_regs_test;

constexpr int32_t kMessageOk = 1;  // the OK key of a message pane
// Probe reads two pixels inside a cell's corner, as (192, 122) for the cell at (190, 120); this
// colour there means that no cell was drawn.
constexpr RgbColor kNoCell = 0x232328;

// The Store command of register n: its auto-run word and the fields' texts (the others empty).
std::string StoreLine(int32_t n, const std::string& auto_run, const std::map<int32_t, std::string>& fields) {
  std::string line = "put Shotbox@Register@Store/Recall@Edit@Store#" + std::to_string(n) + "," + auto_run;
  // An empty field still gets its comma, so the auto-run word is followed by SHOTBOX_FIELDS commas
  // whatever the map holds.
  for (int32_t f = 0; f < SHOTBOX_FIELDS; ++f) line += "," + (fields.count(f) ? fields.at(f) : "");
  return line;
}

class ShotboxEdit : public WholeRegPageTest {
 protected:
  // Register n as the server reports it to the Store/Recall page, then the Edit page with it.
  void Edit(int32_t n, const std::string& lock = "", const std::map<int32_t, std::string>& fields = {}) {
    // The order matters: the list value must fill the table before the Edit page opens, because
    // that page works on its own copy of the register taken at that moment. The last Sent() drops
    // the opening traffic, so a test sees just what its own touches send.
    Open(kShotboxStore);
    Push(ShotboxLine(n, "reg" + std::to_string(n), lock, "", fields));
    // The current register is held as a row counted from 0, so register 7 is row 6.
    ShotboxState.current = n - 1;
    Open(kShotboxEdit);
    Sent();
  }
  // A press and its release without the ticks that end a flash.
  static void Press(int32_t x, int32_t y) {
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
  }
  static bool CellShows(int32_t row, int32_t column, int32_t image) {
    // Cells lie 70 pixels apart across and 50 down from (120, 120): row 2, column 0 starts at
    // (120, 220), which is why a press at (160, 240) hits DME1.
    return ShowsImage(120 + 70 * column, 120 + 50 * row, image);
  }
  // Selection is kept by place in rows of eight, not by field: row 2, column 1 is index 17.
  static bool Selected(int32_t row, int32_t column) { return ShotboxState.edit.grid.selected[row * 8 + column] != 0; }
  // Reads the page's edit copy, which can differ from the register in ShotboxTable.
  static std::string Field(int32_t field) { return ShotboxState.edit.edit.fields[field]; }
};

// Two Stores with different contents give Undo something to go back to. Each Puts() check covers
// the commands since the check before it, so the order of touches and checks is part of the test.
TEST_F(ShotboxEdit, StoreSendsTheWholeRegisterAndUndoTheContentsBefore) {
  Edit(7, "", {{SHOTBOX_FIELD_ME1, "S012"}, {SHOTBOX_FIELD_ME2_SUB, "S003"}});
  EXPECT_EQ(KnobValue(1), 7);
  EXPECT_EQ(Inhibit(53), BT_GREYED) << "Undo before any Store";
  TouchButton(52);
  // Without MP2 the ME1 Sub-P/P Sub texts are never sent.
  const std::string before = StoreLine(7, "false", {{SHOTBOX_FIELD_ME1, "S012"}});
  // Checks StoreLine itself against a line written out by hand: the ME1 text comes first, and the
  // remaining SHOTBOX_FIELDS - 1 fields give nothing but commas.
  EXPECT_EQ(before, "put Shotbox@Register@Store/Recall@Edit@Store#7,false,S012" + Commas(SHOTBOX_FIELDS - 1));
  EXPECT_EQ(Puts(), std::vector<std::string>{before});

  TouchCell(0, 1);  // ME2
  TouchButton(49);  // Snapshot
  TouchButton(51);  // Auto Run
  EXPECT_TRUE(Has(Handled(), "LOCAL@Shotbox@Register@Store/Recall@Edit@Auto Run#true"));
  TouchButton(52);
  const std::string edited = StoreLine(7, "true", {{SHOTBOX_FIELD_ME1, "S012"}, {SHOTBOX_FIELD_ME2, "S001"}});
  EXPECT_EQ(Puts(), std::vector<std::string>{edited});
  EXPECT_EQ(Inhibit(53), BT_RELEASED);
  // The server reports the stored register; the edit copy stays.
  Push(ShotboxLine(7, "reg7", "", "AR", {{SHOTBOX_FIELD_ME1, "S012"}, {SHOTBOX_FIELD_ME2, "S001"}}));
  // Undo swaps two versions: the first press sends the contents from before the last Store, the
  // second sends the newer ones back. The server's report in between must not disturb either.
  TouchButton(53);
  TouchButton(53);
  EXPECT_EQ(Puts(), (std::vector<std::string>{before, edited})) << "Undo, then Undo again";

  // Recall names the register alone; none of the edited contents go with it.
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Shotbox@Register@Store/Recall@Edit@Recall#7"});

  // With MP2 the Sub fields travel.
  SetMp2(1);
  // The same register as at the start, opened after SetMp2, so the ME2 Sub text that was left out
  // there must now appear in the line.
  Edit(7, "", {{SHOTBOX_FIELD_ME1, "S012"}, {SHOTBOX_FIELD_ME2_SUB, "S003"}});
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{
                        StoreLine(7, "false", {{SHOTBOX_FIELD_ME1, "S012"}, {SHOTBOX_FIELD_ME2_SUB, "S003"}})});
}

// A lock has two strengths here: Store is refused with an Error and sends nothing, while an
// assignment gets a Warning and still changes the edit copy.
TEST_F(ShotboxEdit, ALockedRegisterRefusesStoreAndWarnsOfAssign) {
  Edit(8, "L", {{SHOTBOX_FIELD_ME1, "S005"}});
  TouchButton(52);
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_STREQ(TopPane()->title, "Error");
  TouchPaneKey(kMessageOk);
  EXPECT_TRUE(Puts().empty());
  TouchCell(0, 1);
  TouchButton(49);
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_STREQ(TopPane()->title, "Warning");
  TouchPaneKey(kMessageOk);
  EXPECT_EQ(Field(SHOTBOX_FIELD_ME2), "S001") << "the edit copy still changes";
  TouchButton(53);
  EXPECT_TRUE(Puts().empty()) << "no Store was made";
}

// With several cells selected, the first one touched has the focus. The knob and the state of the
// Assign keys come from that field, but a key press changes every selected field.
TEST_F(ShotboxEdit, TheAssignKeysAndTheirKnobFollowTheFocus) {
  Edit(1);
  EXPECT_EQ(Inhibit(49), BT_GREYED);
  EXPECT_EQ(Inhibit(50), BT_GREYED);
  Touch(220, 140);  // ME2, empty
  EXPECT_EQ(Inhibit(49), BT_RELEASED);
  TouchButton(49);
  EXPECT_EQ(Field(SHOTBOX_FIELD_ME2), "S001");
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_EQ(KnobLabel(3), "Snapshot");
  EXPECT_EQ(KnobValue(3), 1);
  // The knob's number is written as three digits after the letter, so 20 becomes "S020".
  TurnKnob(3, 20);
  EXPECT_EQ(Field(SHOTBOX_FIELD_ME2), "S020");

  // PBUS takes effects only: the Effect key, pressed with it and ME2 selected, gives both "E001".
  const ShotboxField& pbus = ShotboxFieldTable[SHOTBOX_FIELD_PBUS];
  TouchCell(pbus.row, pbus.column);
  TouchButton(50);
  EXPECT_EQ(Field(SHOTBOX_FIELD_PBUS), "E001");
  EXPECT_EQ(Field(SHOTBOX_FIELD_ME2), "E001");
  EXPECT_EQ(KnobLabel(3), "Effect");
  EXPECT_EQ(KnobWithId(3)->maximum, 399);
  TurnKnob(3, 250);
  EXPECT_EQ(Field(SHOTBOX_FIELD_PBUS), "E250");

  // ME1 is touched first and keeps the focus when the empty ME2 joins it. As ME1 already holds a
  // snapshot, the Snapshot key counts as on, and pressing it switches off: both fields are emptied
  // and knob 3 goes away.
  Edit(2, "", {{SHOTBOX_FIELD_ME1, "S005"}});
  TouchCell(0, 0);
  TouchCell(0, 1);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Shotbox@Register@Store/Recall@Edit@Assign#Snapshot")) << "the focus is ME1";
  EXPECT_EQ(KnobValue(3), 5);
  TouchButton(49);
  EXPECT_EQ(Field(SHOTBOX_FIELD_ME1), "");
  EXPECT_EQ(Field(SHOTBOX_FIELD_ME2), "");
  EXPECT_EQ(KnobWithId(3), nullptr);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Shotbox@Register@Store/Recall@Edit@Assign#null"));
}

TEST_F(ShotboxEdit, TheAllKeysSelectTheirCellsAndFlash) {
  Edit(1);
  // Press is used instead of a touch helper because the flash has to be caught before time passes.
  Press(545, 375);
  Tick();
  EXPECT_TRUE(ShowsImage(540, 370, IMG_PDs_enter_on));
  for (int32_t row = 0; row < 6; ++row)
    for (int32_t column = 0; column < 8; ++column) {
      // SWR ALL covers the first five places of row 0 on swmenu4, six otherwise, and the whole of
      // row 1. Places without a field stay unselected even inside that area.
      const bool swr = (row == 0 && column < (build::FourMe ? 5 : 6)) || row == 1;
      EXPECT_EQ(Selected(row, column), swr && ShotboxCells[row * 8 + column].field >= 0) << row << column;
    }
  EXPECT_TRUE(CellShows(0, 0, IMG_PDs_p0o1));
  // The plain Tick above counts as 10 ms, so 130 more make 140 and the key still flashes; another
  // 10 reach the 150 at which it ends.
  Tick(130);
  EXPECT_TRUE(ShowsImage(540, 370, IMG_PDs_enter_on)) << "140 ms";
  Tick(10);
  Tick();
  EXPECT_TRUE(ShowsImage(540, 370, IMG_PDs_enter_off)) << "150 ms";
  // A second press of the same key takes the selection away again, checked over the 6 x 8 = 48
  // places.
  Press(545, 375);
  Tick(200);
  for (int32_t p = 0; p < 48; ++p) EXPECT_EQ(ShotboxState.edit.grid.selected[p], 0) << p;

  Press(615, 375);
  Tick();
  EXPECT_TRUE(ShowsImage(610, 370, IMG_PDs_enter_on));
  for (int32_t p = 0; p < 48; ++p) EXPECT_EQ(ShotboxState.edit.grid.selected[p] != 0, ShotboxCells[p].field >= 0) << p;
  // ALL is pressed again to clear the grid, so that DME1 ends up selected and its neighbour DME2
  // does not. In the image names p1 is the flash and o1 the selection.
  Press(615, 375);
  Press(160, 240);  // DME1
  Tick();
  EXPECT_TRUE(CellShows(2, 0, IMG_PDs_p1o1)) << "pressed: flashing and selected";
  Tick(200);
  Tick();
  EXPECT_TRUE(CellShows(2, 0, IMG_PDs_p0o1));
  EXPECT_TRUE(CellShows(2, 1, IMG_PDs_p0o0));

  // With MP2 the Sub row and the users' row below it.
  SetMp2(1);
  Edit(1);
  // The Sub row pushes the users' row down from row 1 to row 2, and SWR ALL has to follow it there
  // without reaching the DME cells in row 3.
  Press(545, 375);
  EXPECT_TRUE(Selected(1, 0) && Selected(2, 7));
  EXPECT_FALSE(Selected(3, 0) || Selected(0, build::FourMe ? 5 : 6));
}

// Cells are taken out by editing the shared cell tables when the page opens, so each change of
// mode needs a new Edit() to show, and leaving the page must restore the tables.
TEST_F(ShotboxEdit, BanksAndChannelsOutOfUseLeaveTheGrid) {
  ThreeDMode = 1;
  Model(512, true);
  Edit(1);
  Tick();
  EXPECT_EQ(Probe(192, 122), kNoCell) << "ME2";
  // A touch where a cell was taken out must not select the place behind it.
  Touch(220, 140);
  EXPECT_FALSE(Selected(0, 1));
  if (!build::FourMe) {
    EXPECT_EQ(Probe(262, 122), kNoCell) << "ME3";
    for (int32_t column : {0, 3, 4}) {
      TouchCell(0, column);
      EXPECT_TRUE(Selected(0, column)) << column;
    }
  }
  EXPECT_EQ(Probe(262, 222), kNoCell) << "DME3 in 3D mode";
  EXPECT_EQ(Probe(542, 222), kNoCell) << "DME7";

  // Nothing here resets ThreeDMode, yet ME2 and DME7 are drawn again: with DME1's half model, DME3
  // and DME4 go instead.
  GL_DmeModel[0] = 5;
  Edit(1);
  Tick();
  EXPECT_EQ(Probe(262, 222), kNoCell) << "DME3";
  EXPECT_EQ(Probe(332, 222), kNoCell) << "DME4";
  EXPECT_NE(Probe(542, 222), kNoCell) << "DME7 stays with the half model";
  EXPECT_NE(Probe(192, 122), kNoCell) << "the banks stay";
  // The model is set back before the Store page opens, since that page also takes DME3 and DME4
  // out of the tables for a half model.
  GL_DmeModel[0] = 0;
  Open(kShotboxStore);
  EXPECT_EQ(ShotboxCells[0 * 8 + 1].field, SHOTBOX_FIELD_ME2) << "leaving gives the tables their templates";
  EXPECT_EQ(ShotboxCells[2 * 8 + 6].field, build::FourMe ? SHOTBOX_FIELD_DME1 + 6 : SHOTBOX_FIELD_DME1 + 6);
}

// P/P has two possible places: column 4 with MP2, where ME3 needs column 2, and column 2 without
// it. ShotboxMp2Cells and ShotboxCells hold the two layouts.
TEST_F(ShotboxEdit, FourMeDrawsPPInME3sPlaceOnlyWhileThatIsFree) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu4's grid";
  SetMp2(1);
  Edit(1);
  Tick();
  EXPECT_EQ(ShotboxMp2Cells[2].field, SHOTBOX_FIELD_ME3);
  EXPECT_EQ(ShotboxMp2Cells[4].field, SHOTBOX_FIELD_PP);
  TouchCell(0, 2);
  TouchCell(0, 4);
  EXPECT_TRUE(Selected(0, 2) && Selected(0, 4));
  EXPECT_EQ(ShotboxState.edit.focus, SHOTBOX_FIELD_ME3);

  ResetSidesAndSplit();
  Edit(1);
  Tick();
  EXPECT_EQ(ShotboxCells[2].field, SHOTBOX_FIELD_PP);
  EXPECT_EQ(Probe(402, 122), kNoCell) << "column 4 has no cell";
  TouchCell(0, 2);
  EXPECT_EQ(ShotboxState.edit.focus, SHOTBOX_FIELD_PP);
}

TEST_F(ShotboxEdit, RecordsBuildWithTheRegisterKeyAndTheirTabAndTheEditCopyStays) {
  const uint32_t pages[] = {kShotboxStore, kShotboxEdit,  kShotboxLock,   kShotboxCopy,
                            kShotboxMove,  kShotboxSwap,  kShotboxDelete, kShotboxRename};
  // Store/Recall and Edit share tab 1, so the tab number is one behind the place in the page list
  // from Edit on.
  const int32_t tabs[] = {1, 1, 2, 3, 4, 5, 6, 7};
  for (int32_t i = 0; i < 8; ++i) {
    Open(pages[i]);
    EXPECT_EQ(HF_SelectedTab, tabs[i]) << std::hex << pages[i];
    EXPECT_STREQ(VFObjects[0].label, "Register");
    EXPECT_TRUE(ShowsImage(3, 73, IMG_VF_on)) << std::hex << pages[i];
  }
  Edit(2, "", {{SHOTBOX_FIELD_ME1, "S004"}});
  // The value reaches row 1 of ShotboxTable, which is register 2, while its Edit page is open; the
  // copy being edited must keep both its old text and its old name.
  Push(ShotboxLine(2, "changed", "", "", {{SHOTBOX_FIELD_ME1, "S009"}}));
  EXPECT_EQ(std::string(ShotboxTable[1].fields[SHOTBOX_FIELD_ME1]), "S009");
  EXPECT_EQ(Field(SHOTBOX_FIELD_ME1), "S004") << "the open edit copy";
  EXPECT_STREQ(ShotboxState.edit.edit.name, "reg2");
}

TEST_F(ShotboxEdit, TheAssignKeysOfferWhatTheSelectedFieldsTake) {
  struct Case {
    int32_t field;
    int32_t snapshot_key, effect_key;  // the inhibit states of keys 49 and 50
  };
  // An M/E takes both kinds, PBUS and GPI take effects, and RTR takes snapshots.
  for (const Case& c : {Case{SHOTBOX_FIELD_ME1, BT_RELEASED, BT_RELEASED}, Case{SHOTBOX_FIELD_PBUS, BT_GREYED, BT_RELEASED},
                        Case{SHOTBOX_FIELD_GPI, BT_GREYED, BT_RELEASED}, Case{SHOTBOX_FIELD_RTR, BT_RELEASED, BT_GREYED}}) {
    // Opening the register afresh drops the selection of the case before, so the keys answer to
    // one field.
    Edit(1);
    const ShotboxField& f = ShotboxFieldTable[c.field];
    TouchCell(f.row, f.column);
    EXPECT_EQ(Inhibit(49), c.snapshot_key) << c.field;
    EXPECT_EQ(Inhibit(50), c.effect_key) << c.field;
  }
}

}  // namespace
