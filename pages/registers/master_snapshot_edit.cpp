// The Master Snapshot Edit page: its buttons, then its code: one master snapshot register's
// region-to-snapshot assignment edited on a 4 x 8 grid of region cells (Assign, the SS Reg knob)
// and stored whole, with one step of Undo.
#include <cstdio>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/registers/master_snapshot.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

#define MS_EDIT_KEY(id, type, label, caption, item) \
  BT_GridButton(id, id, type, label, caption, {{"LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@" item}})
// The item path built here for each key must match the prefix in kItem plus the key text that the
// page code compares, or a press is ignored. Ids 49 and 53 are repeated below as kAssignKey and
// kUndoKey. The empty record ends the table.
const ButtonRecord MasterSnapshotEditButtons[] = {
    MS_EDIT_KEY(49, BT_TOGGLE, "Assign", nullptr, "Assign#*"),
    MS_EDIT_KEY(52, BT_MOMENTARY, "Store", "@Store", "Store@Store#*"),
    MS_EDIT_KEY(53, BT_MOMENTARY, "Undo", "@Store", "Store@Undo#*"),
    {},
};
#undef MS_EDIT_KEY

const PageProcPair MasterSnapshotEditPagePair = {MasterSnapshotEditPage_Proc, MasterSnapshotEditPage_Init};

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

constexpr WholeRegGrid kGrid = {MASTER_SNAPSHOT_GRID_ROWS, WHOLE_GRID_COLUMNS, 320, 5};
// Pushed over the page's knobs only while the focused field is assigned, and popped again when it
// is not.
constexpr KnobRecord kRegisterKnob = {3, "SS Reg", 16, 1, MASTER_SNAPSHOT_REGISTERS, "Panel@Common@Knob2", 7};
constexpr int32_t kAssignKey = 49, kUndoKey = 53;
constexpr char kItem[] = "LOCAL@Snapshot@Master Snapshot@Store/Recall@Edit@";

MasterSnapshotEditState& E() { return MasterSnapshotState.edit; }
// 0-based, while knob 1, the title and the server commands use this number plus 1.
int32_t Current() { return MasterSnapshotState.current; }
const WholeRegCells& Cells() { return MasterSnapshot_CurrentCells(); }

// The prefix takes 49 of the 96 bytes, so a key of up to 46 characters fits; snprintf would cut a
// longer one and the comparison would then fail.
bool IsItem(intptr_t path, const char* key) {
  char item[96];
  std::snprintf(item, sizeof item, "%s%s", kItem, key);
  return EffectRegs_IsPath(path, item);
}

// Values below 1 show as blank. A negative value is an unassigned field that still remembers its
// number: -12 draws nothing but comes back as 12 when Assign is pressed.
const char* FieldText(int32_t field) {
  if (field < 0 || field >= MASTER_SNAPSHOT_FIELDS) return "";
  const int32_t n = E().edit.fields[field];
  return n >= 1 ? NumString(n) : "";
}

// The value of each selected cell with a field.
template <class Visit>
void ForSelected(Visit visit) {
  // The visitor gets a reference into the edit copy, so writing to it changes the register being
  // edited. Cells without a field, or with one outside the register, are passed over even when
  // selected.
  for (int32_t p = 0; p < WHOLE_GRID_CELLS; ++p) {
    const int32_t field = Cells()[p].field;
    if (E().grid.selected[p] && field >= 0 && field < MASTER_SNAPSHOT_FIELDS) visit(E().edit.fields[field]);
  }
}

// The SWR ALL key's cells: the banks and P/P of row 0, with MP2 their Sub cells, and the users.
bool IsSwitcherCell(int32_t row, int32_t column) {
  // With MP2, columns 0 to 5 of rows 0 and 1 and the whole of row 2 belong to the key; without it,
  // columns 0 to 5 of row 0 and the whole of row 1.
  const bool mp2 = IsMp2Available() != 0;
  if (row == 0 || (mp2 && row == 1)) return column < 6;
  return row == (mp2 ? 2 : 1);
}

// Current() indexes the table directly, so it must already be a valid register; Init and the knob
// 1 handler see to that before they call this.
void Load() { E().Load(MasterSnapshotTable[Current()]); }

// The background is filled first because the text is painted over it. "Lock" is drawn either way,
// in white when the register is locked and in black when not. Clearing header_redraw last keeps
// the next tick from painting it again.
void DrawHeader() {
  Fill_Rect(120, 80, 680, 110, 0x00323C);
  char title[48];
  std::snprintf(title, sizeof title, "%d: %.31s", Current() + 1, E().edit.name);
  Draw_Text(125, 87, title, 8, 0xFFFFFF);
  Draw_Text(550, 90, "Lock", 4, E().edit.le[0] == 'L' ? 0xFFFFFF : 0x000000);
  Screen_UpdateRect(120, 80, 680, 110);
  E().header_redraw = 0;
}

// Writes the number into all selected fields, also those that were unassigned, so the whole
// selection ends up on the same register. The value is at least 1, so the focused field stays
// assigned and no refresh is needed.
void SetRegisterKnob(int32_t value) {
  if (!E().assign || value < 1 || value > MASTER_SNAPSHOT_REGISTERS) return;
  ForSelected([&](int32_t& n) { n = value; });
  E().grid.redraw = 1;
}

// When the state's Store returns false, nothing is sent and the keys stay as they are. Otherwise
// the edit copy goes to the server under its 1-based number, and the refresh brings the Undo key
// in line with undo_valid.
void Store() {
  if (!E().Store(MasterSnapshotTable[Current()], E().edit.le[0] == 'L')) return;
  MasterSnapshot_SendStore(Current() + 1, E().edit);
  MasterSnapshotEdit_Refresh();
}

void Undo() {
  MasterSnapshot_SendStore(Current() + 1, E().Undo(MasterSnapshotTable[Current()]));
  MasterSnapshotEdit_Refresh();
}

}  // namespace

// Brings the keys and knob in line with the selection and the edit copy. It has to run after
// anything that changes the selection, the loaded register, the assigned state or undo_valid.
int32_t MasterSnapshotEdit_Refresh() {
  const int32_t first = WholeReg_FirstSelected(kGrid, Cells(), E().grid);
  // The first selected cell speaks for the whole selection: its field sets the Assign key's lamp
  // and the knob's value. -1 means there is no such cell, and then the Assign key is inhibited.
  E().focus = first >= 0 ? Cells()[first].field : -1;
  bool on = false;
  if (E().focus < 0) {
    BT_SetInhibit(kAssignKey, 1);
  } else {
    BT_SetInhibit(kAssignKey, 0);
    on = E().edit.fields[E().focus] >= 1;
  }
  char item[96];
  std::snprintf(item, sizeof item, "%sAssign#%s", kItem, BoolString(on));
  Local_Post(item);
  // The knob table is pushed or popped only when the state changes, which keeps pushes and pops
  // paired however often this runs.
  if (on != (E().assign != 0)) {
    if (E().assign) NB_PopTable();
    if (on) NB_PushTable(&kRegisterKnob);
    E().assign = on ? 1 : 0;
  }
  if (E().assign) NB_SetVar(kRegisterKnob.id, E().edit.fields[E().focus]);
  BT_SetInhibit(kUndoKey, E().undo_valid ? 0 : 1);
  return 0;
}

int32_t MasterSnapshotEdit_Assign() {
  // A locked register is only warned of: the edit copy still changes.
  if (E().edit.le[0] == 'L') WholeReg_WarnAssignLocked();
  // The focused field alone decides the direction, so a mixed selection moves one way instead of
  // each cell flipping by itself.
  const bool unassign = E().focus >= 0 && E().edit.fields[E().focus] >= 1;
  // With 5, 0 and -7 selected and 5 in focus, the first press gives -5, 0, -7 and the next gives
  // 5, 1, 7. The sign tests also make a second visit to the same field harmless.
  ForSelected([&](int32_t& n) {
    if (unassign && n >= 1) n = -n;
    else if (!unassign && n < 1) n = n == 0 ? 1 : -n;
  });
  E().grid.redraw = 1;
  MasterSnapshotEdit_Refresh();
  return 0;
}

int32_t MasterSnapshotEditPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t value = static_cast<int32_t>(b);
  switch (code) {
    case MSG_TICK:
      if (E().header_redraw) DrawHeader();
      if (E().grid.redraw) WholeReg_DrawGrid(kGrid, Cells(), E().grid, FieldText);
      WholeReg_RunGridTimers(E().grid, static_cast<int32_t>(a));
      break;
    case MSG_PRESS:
      if (WholeReg_GridPress(kGrid, Cells(), E().grid, static_cast<int32_t>(a), value, IsSwitcherCell))
        MasterSnapshotEdit_Refresh();
      break;
    case MSG_ITEM:
      // The table follows the server; the edit copy stays as the operator left it.
      if (EffectRegs_IsPath(a, MasterSnapshotFamily.list_item)) MasterSnapshot_ParseListEntry(listener::ItemValue(b));
      break;
    case LMSG_BTNSEL:
      // These keys act on the edit copy or the current register; Assign changes just the copy,
      // which reaches the server with Store.
      if (IsItem(a, "Assign")) MasterSnapshotEdit_Assign();
      else if (IsItem(a, "Store@Store")) Store();
      else if (IsItem(a, "Store@Undo")) Undo();
      else if (IsItem(a, "Recall"))
        Net_SendCommandF("put Snapshot@Master Snapshot@Store/Recall@Edit@Recall#%d", Current() + 1);
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && value >= 1 && value <= MASTER_SNAPSHOT_REGISTERS) {
        // Set before Load, which finds the table entry through Current(). A knob 1 value outside
        // the register range is ignored.
        MasterSnapshotState.current = value - 1;
        Load();
        MasterSnapshotEdit_Refresh();
      } else if (a == kRegisterKnob.id) {
        SetRegisterKnob(value);
      }
      break;
    default: break;
  }
  return 0;
}

// Entry prepares the edit cells and leaving restores them. The register must be settled before
// Load reads it, and the edit copy loaded before the refresh looks at its fields.
int32_t MasterSnapshotEditPage_Init(int32_t on) {
  if (!on) {
    MasterSnapshot_RestoreCells();
    return 1;
  }
  MasterSnapshot_PrepareEditCells();
  if (MasterSnapshotState.current < 0) MasterSnapshotState.current = 0;
  NB_SetVar(1, Current() + 1);
  Load();
  // Cleared so that the refresh pushes the knob table again if the focused field is assigned, even
  // when the flag was still set from an earlier visit.
  E().assign = 0;
  MasterSnapshotEdit_Refresh();
  return 0;
}
