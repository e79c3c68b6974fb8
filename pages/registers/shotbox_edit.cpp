// The Shotbox Edit page: its buttons, then its code: one shotbox register edited on a 6 x 8 grid
// of region cells (a snapshot "S" or effect "E" register assigned with the Snapshot and Effect
// keys and the knob they bring), Auto Run, and the register stored, undone or recalled.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/registers/shotbox_pages.h"
#include "pages/registers/shotbox_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

#define SHOTBOX_EDIT_KEY(id, type, label, caption, item) \
  BT_GridButton(id, id, type, label, caption, {{"LOCAL@Shotbox@Register@Store/Recall@Edit@" item}})
// Snapshot and Effect share the item "Assign" and differ in the value after the #, which the page
// code reads to tell them apart. Ids 49, 50 and 53 are repeated below for inhibiting the keys.
const ButtonRecord ShotboxEditButtons[] = {
    SHOTBOX_EDIT_KEY(49, BT_SELECT_CLEAR, "Snapshot", "Assign", "Assign#Snapshot"),
    SHOTBOX_EDIT_KEY(50, BT_SELECT_CLEAR, "Effect", "Assign", "Assign#Effect"),
    SHOTBOX_EDIT_KEY(51, BT_TOGGLE, "Auto Run", nullptr, "Auto Run#*"),
    SHOTBOX_EDIT_KEY(52, BT_MOMENTARY, "Store", "@Store", "Store@Store#*"),
    SHOTBOX_EDIT_KEY(53, BT_MOMENTARY, "Undo", "@Store", "Store@Undo#*"),
    SHOTBOX_EDIT_KEY(54, BT_MOMENTARY, "Recall", nullptr, "Recall#*"),
    {},
};
#undef SHOTBOX_EDIT_KEY

const PageProcPair ShotboxEditPagePair = {ShotboxEditPage_Proc, ShotboxEditPage_Init};

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

constexpr WholeRegGrid kGrid = {SHOTBOX_GRID_ROWS, 6, 370, 4};
// Both knobs use id 3 and the same panel knob, so at most one of them may be pushed at a time;
// knob_mode records which. Their ranges differ: 1 to 99 for snapshots, 1 to 399 for effects.
constexpr KnobRecord kSnapshotKnob = {3, "Snapshot", 16, 1, 99, "Panel@Common@Knob2", 7};
constexpr KnobRecord kEffectKnob = {3, "Effect", 16, 1, 399, "Panel@Common@Knob2", 7};
constexpr int32_t kSnapshotKey = 49, kEffectKey = 50, kUndoKey = 53;
constexpr int32_t kModeNone = 0, kModeSnapshot = 1, kModeEffect = 2;
constexpr char kItem[] = "LOCAL@Shotbox@Register@Store/Recall@Edit@";

ShotboxEditState& E() { return ShotboxState.edit; }
int32_t Current() { return ShotboxState.current; }
const WholeRegCells& Cells() { return Shotbox_CurrentCells(); }

bool IsItem(intptr_t path, const char* key) {
  char item[96];
  std::snprintf(item, sizeof item, "%s%s", kItem, key);
  return EffectRegs_IsPath(path, item);
}
// Posts a value for one of this page's local items, for example "Assign" with "Snapshot", so that
// the keys show the state of the edit copy.
void Post(const char* key, const char* value) {
  char item[96];
  std::snprintf(item, sizeof item, "%s%s#%s", kItem, key, value);
  Local_Post(item);
}

// Gives an empty string for a field outside the register. The refresh relies on this: with a focus
// of -1 it reads a first character of '\0' and finds no mode.
const char* FieldText(int32_t field) {
  return field >= 0 && field < SHOTBOX_FIELDS ? E().edit.fields[field] : "";
}

// The selected cells with a field, each as its field.
template <class Visit>
void ForSelected(Visit visit) {
  // Passes the field's index and not its text, because the visitors also need its entry in
  // ShotboxFieldTable, which says whether it takes a snapshot, an effect or both.
  for (int32_t p = 0; p < WHOLE_GRID_CELLS; ++p) {
    const int32_t field = Cells()[p].field;
    if (E().grid.selected[p] && field >= 0 && field < SHOTBOX_FIELDS) visit(field);
  }
}

// The SWR ALL key's cells: the banks and P/P of the first row and the rows below them up to the
// users (the Sub row and the users with MP2, the users without).
bool IsSwitcherCell(int32_t row, int32_t column) {
  // Only row 0 is limited by column, to 5 or 6 cells depending on the build; row 1 counts whole,
  // and so does row 2 when MP2 is available.
  constexpr int32_t kBanks = build::FourMe ? 5 : 6;
  if (row == 0) return column < kBanks;
  return row == 1 || (row == 2 && IsMp2Available());
}

// The state takes the current register from the table. Current() must be in range by then.
void Load() { E().Load(ShotboxTable[Current()]); }

// Shows the edit copy and not the stored register, so Auto Run changes colour as soon as its key
// is pressed. Both words are drawn in black when off.
void DrawHeader() {
  const ShotboxRegister& r = E().edit;
  Fill_Rect(120, 80, 680, 110, 0x00323C);
  char title[48];
  std::snprintf(title, sizeof title, "%d: %.31s", Current() + 1, r.name);
  Draw_Text(125, 87, title, 8, 0xFFFFFF);
  Draw_Text(550, 90, "Lock", 4, Shotbox_IsLocked(r) ? 0xFFFFFF : 0x000000);
  Draw_Text(600, 90, "Auto Run", 4, Shotbox_AutoRunOn(r) ? 0xFFFFFF : 0x000000);
  Screen_UpdateRect(120, 80, 680, 110);
  E().header_redraw = 0;
}

void Assign(const char* key) {
  ShotboxRegister& r = E().edit;
  // A locked register is only warned of: the edit copy still changes.
  if (Shotbox_IsLocked(r)) WholeReg_WarnAssignLocked();
  // The first character of a field tells its kind: 'S', 'E', or '\0' for an unassigned one. The
  // focused field's letter decides whether a key assigns or clears.
  const char focus = E().focus >= 0 ? r.fields[E().focus][0] : '\0';
  if (std::strcmp(key, "Snapshot") == 0 && focus != 'S') {
    // With E012 in focus and S045 also selected, Snapshot turns E012 into S001 and leaves S045
    // alone, provided the first field may hold a snapshot. Fields that may not are skipped.
    // Pressing Snapshot with S045 in focus takes the last branch and clears the whole selection,
    // effects included.
    ForSelected([&](int32_t f) {
      if (ShotboxFieldTable[f].snapshot && r.fields[f][0] != 'S') SafeStrCopy(r.fields[f], "S001", SHOTBOX_FIELD_SIZE);
    });
  } else if (std::strcmp(key, "Effect") == 0 && focus != 'E') {
    ForSelected([&](int32_t f) {
      if (ShotboxFieldTable[f].effect && r.fields[f][0] != 'E') SafeStrCopy(r.fields[f], "E001", SHOTBOX_FIELD_SIZE);
    });
  } else {
    // The lit key pressed again.
    ForSelected([&](int32_t f) { r.fields[f][0] = '\0'; });
  }
  E().grid.redraw = 1;
  ShotboxEdit_Refresh();
}

void SetRegisterKnob(int32_t value) {
  const int32_t mode = E().knob_mode;
  // With no mode this picks the effect record, but the next line returns before it matters.
  const KnobRecord& knob = mode == kModeSnapshot ? kSnapshotKnob : kEffectKnob;
  if (mode == kModeNone || value < knob.minimum || value > knob.maximum) return;
  const char letter = mode == kModeSnapshot ? 'S' : 'E';
  ShotboxRegister& r = E().edit;
  // Rewrites only fields that already carry the mode's letter: in a mixed selection, turning the
  // Snapshot knob to 7 writes S007 over the snapshots and leaves effects and empty fields as they
  // are.
  ForSelected([&](int32_t f) {
    const bool allowed = mode == kModeSnapshot ? ShotboxFieldTable[f].snapshot : ShotboxFieldTable[f].effect;
    if (allowed && r.fields[f][0] == letter) std::snprintf(r.fields[f], SHOTBOX_FIELD_SIZE, "%c%03d", letter, value);
  });
  E().grid.redraw = 1;
}

// Nothing is sent when the state's Store returns false. The lock is read from the edit copy, and
// the register number sent is 1-based.
void Store() {
  if (!E().Store(ShotboxTable[Current()], Shotbox_IsLocked(E().edit))) return;
  Shotbox_SendStore(Current() + 1, E().edit);
  ShotboxEdit_Refresh();
}

void Undo() {
  Shotbox_SendStore(Current() + 1, E().Undo(ShotboxTable[Current()]));
  ShotboxEdit_Refresh();
}

}  // namespace

// Derives the key inhibits, lamps and knob 3 from the selection and the edit copy, so it follows
// each change to the selection, the loaded register or its fields. The one exception is a turn of
// knob 3, which changes the number but not the kind.
int32_t ShotboxEdit_Refresh() {
  bool snapshot = false, effect = false;
  // One selected field that can take a snapshot is enough to free the Snapshot key, and likewise
  // for Effect. With nothing selected both stay inhibited.
  ForSelected([&](int32_t f) {
    snapshot |= ShotboxFieldTable[f].snapshot;
    effect |= ShotboxFieldTable[f].effect;
  });
  BT_SetInhibit(kSnapshotKey, snapshot ? 0 : 1);
  BT_SetInhibit(kEffectKey, effect ? 0 : 1);

  const int32_t first = WholeReg_FirstSelected(kGrid, Cells(), E().grid);
  E().focus = first >= 0 ? Cells()[first].field : -1;
  const char* focus = FieldText(E().focus);
  int32_t mode = kModeNone;
  if (focus[0] == 'S') mode = kModeSnapshot;
  else if (focus[0] == 'E') mode = kModeEffect;
  Post("Assign", mode == kModeSnapshot ? "Snapshot" : mode == kModeEffect ? "Effect" : "null");
  // Going from a snapshot to an effect pops the old knob before the new one is pushed, so the page
  // never stacks two. An unchanged mode touches nothing.
  if (mode != E().knob_mode) {
    if (E().knob_mode != kModeNone) NB_PopTable();
    if (mode != kModeNone) NB_PushTable(mode == kModeSnapshot ? &kSnapshotKnob : &kEffectKnob);
    E().knob_mode = mode;
  }
  int32_t number = 0;
  // Skips the letter and reads the digits, so E012 sets knob 3 to 12. A mode other than none means
  // the field has at least its letter, so focus + 1 stays within the string. If the number can't
  // be read, the knob is left as it was.
  if (E().knob_mode != kModeNone && Num_Read("Shotbox field register", focus + 1, 0, 999, &number))
    NB_SetVar(3, number);
  Post("Auto Run", BoolString(Shotbox_AutoRunOn(E().edit)));
  BT_SetInhibit(kUndoKey, E().undo_valid ? 0 : 1);
  return 0;
}

int32_t ShotboxEditPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t value = static_cast<int32_t>(b);
  switch (code) {
    case MSG_TICK:
      if (E().header_redraw) DrawHeader();
      // Drawing waits for the tick: other handlers just raise the redraw flags, so several changes
      // between two ticks cost one repaint.
      if (E().grid.redraw) WholeReg_DrawGrid(kGrid, Cells(), E().grid, FieldText);
      WholeReg_RunGridTimers(E().grid, static_cast<int32_t>(a));
      break;
    case MSG_PRESS:
      if (WholeReg_GridPress(kGrid, Cells(), E().grid, static_cast<int32_t>(a), value, IsSwitcherCell))
        ShotboxEdit_Refresh();
      break;
    case MSG_ITEM:
      // The table follows the server; the edit copy stays as the operator left it.
      if (EffectRegs_IsPath(a, ShotboxFamily.list_item)) Shotbox_ParseListEntry(listener::ItemValue(b));
      break;
    case LMSG_BTNSEL:
      if (IsItem(a, "Assign")) {
        // The value names the key pressed, "Snapshot" or "Effect"; anything else clears the
        // selected fields.
        Assign(listener::ItemValue(b));
      } else if (IsItem(a, "Auto Run")) {
        // Toggles between "AR" and an empty text in the edit copy alone; the server learns of it
        // with Store. The header shows the state too, hence the redraw.
        SafeStrCopy(E().edit.autoRun, Shotbox_AutoRunOn(E().edit) ? "" : "AR", SHOTBOX_AUTO_RUN_SIZE);
        E().header_redraw = 1;
        ShotboxEdit_Refresh();
      } else if (IsItem(a, "Store@Store")) {
        Store();
      } else if (IsItem(a, "Store@Undo")) {
        Undo();
      } else if (IsItem(a, "Recall")) {
        Shotbox_SendRecall(Current() + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && value >= 1 && value <= SHOTBOX_REGISTERS) {
        // Must change before Load and the refresh, which both work on the current register.
        ShotboxState.current = value - 1;
        Load();
        ShotboxEdit_Refresh();
      } else if (a == 3) {
        SetRegisterKnob(value);
      }
      break;
    default: break;
  }
  return 0;
}

// Leaving the page puts the cells back. On entry a negative current register becomes 0 first,
// because the knob and the table lookup in Load both use it.
int32_t ShotboxEditPage_Init(int32_t on) {
  if (!on) {
    Shotbox_RestoreCells();
    return 1;
  }
  Shotbox_PrepareEditCells();
  if (ShotboxState.current < 0) ShotboxState.current = 0;
  NB_SetVar(1, Current() + 1);
  Load();
  // Makes the refresh start from no pushed knob, so it pushes the right one for the focused field
  // even if the last visit ended in the same mode.
  E().knob_mode = kModeNone;
  ShotboxEdit_Refresh();
  return 0;
}
