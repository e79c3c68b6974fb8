// The Master Timeline Edit page: its buttons and knobs, then its code: one master timeline
// register's region-to-effect assignment edited on a 6 x 8 grid of region keys (Assign, the
// Effect Reg knob) and stored whole, with one step of Undo.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/effect/effect_regs.h"
#include "pages/effect/master_timeline.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

const ButtonRecord MasterTimelineEditButtons[] = {
    {49, "Assign", nullptr, BT_TOGGLE, 112, 448, 196, 513, BT_GENERIC,
     {"LOCAL@Effect@Master Timeline@Store/Recall@Edit@Assign#*"}, KNOB_NONE, 0},
    {52, "Store", "@Store", BT_MOMENTARY, 406, 448, 490, 513, BT_GENERIC,
     {"LOCAL@Effect@Master Timeline@Store/Recall@Edit@Store@Store#*"}, KNOB_NONE, 0},
    {53, "Undo", "@Store", BT_MOMENTARY, 504, 448, 588, 513, BT_GENERIC,
     {"LOCAL@Effect@Master Timeline@Store/Recall@Edit@Store@Undo#*"}, KNOB_NONE, 0},
    {},
};

const PageProcPair MasterTimelineEditPagePair = {MasterTimelineEditPage_Proc, MasterTimelineEditPage_Init};

// ---- State and key tables ------------------------------------------------------------------------------

MasterTimelineEditState MasterTimelineEdit = [] {
  // Zeroing covers the timers, selection and registers. The fields set below are those whose start
  // value is not 0.
  MasterTimelineEditState s{};
  // 0 is a real field (ME1), so "none selected" has to be -1.
  s.first = -1;
  // Both redraw flags start raised so that the first tick paints the whole page.
  s.header_redraw = 1;
  s.grid_redraw = 1;
  return s;
}();

namespace {

// SetEffectRegister repeats the range 1 to 399, so both have to change together.
constexpr KnobRecord kEffectRegKnob = {3, "Effect Reg", 16, 1, 399, "Panel@Common@Knob2", 7};
// These are the ids of the Assign and Undo records in MasterTimelineEditButtons; the inhibits go
// wrong if the two drift apart.
constexpr int32_t kAssignButton = 49, kUndoButton = 53;
constexpr int32_t kFlashMs = 150;
constexpr char kAssignItem[] = "LOCAL@Effect@Master Timeline@Store/Recall@Edit@Assign";
constexpr char kAssignLocked[] =
    "This operation will be cancelled, because the\nregister is locked.\n\nPlease change the register status to be\n"
    "unlocked first.";
constexpr char kStoreLocked[] =
    "This operation is cancelled, because the\nregister is locked.\n\nPlease change the register status to be\n"
    "unlocked first.";

MasterTimelineEditState& E() { return MasterTimelineEdit; }
// Asks IsMp2Available on each call, as PrepareKeys does, so drawing and presses work on the table
// that was prepared. MasterTimelineEditPage_Init has to run PrepareKeys before anything reads the
// grid.
MasterTimelineKeyTable& Grid() { return IsMp2Available() ? MasterTimelineMp2Keys : MasterTimelineKeys; }
int32_t Current() { return MasterTimelineShared.current; }

// Takes the keys of these fields out of a table (no region: blank, no touch).
void Blank(MasterTimelineKeyTable& table, std::initializer_list<int32_t> fields) {
  // Only the field is cleared. The label stays in the table, but HasRegion then fails for the key,
  // so DrawKey paints it blank and a press on it is ignored.
  for (MasterTimelineKey& k : table)
    for (int32_t f : fields)
      if (k.field == f) k.field = -1;
}

// The key tables for this system: banks out of use with 1080p or in 3D mode, the DME channels a
// DME in mode 6 without function 129 or in 3D mode lacks, DME3 and DME4 with DME1's half model.
void PrepareKeys() {
  const bool banks_out = Swr_SingleAt1080p() || ThreeDMode;
  const bool dmes_out = Dme_Mode6WithoutFunction129() || ThreeDMode;
  const bool model512 = SwrModelType == 512;
  // The DME fields are consecutive from 12, so DME3 is 14, DME4 is 15, DME7 is 18 and DME8 is 19.
  constexpr int32_t kDme3 = MT_FIELD_DME1 + 2, kDme4 = MT_FIELD_DME1 + 3, kDme7 = MT_FIELD_DME1 + 6,
                    kDme8 = MT_FIELD_DME1 + 7;
  if (IsMp2Available()) {
    // Starts again from the defaults, so keys blanked under an earlier system setup do not stay
    // blank.
    MasterTimelineKeyTable& t = MasterTimelineMp2Keys = MasterTimelineMp2KeysDefault;
    // Model 512 gives up ME2 and ME3, other models ME3 and ME4. With MP2 the Sub keys of the same
    // banks go with them.
    if (banks_out && model512) Blank(t, {MT_FIELD_ME2, MT_FIELD_ME3, MT_FIELD_ME2_SUB, MT_FIELD_ME3_SUB});
    else if (banks_out) Blank(t, {MT_FIELD_ME3, MT_FIELD_ME4, MT_FIELD_ME3_SUB, MT_FIELD_ME4_SUB});
    if (dmes_out) Blank(t, {kDme3, kDme4, kDme7, kDme8});
    return;
  }
  MasterTimelineKeyTable& t = MasterTimelineKeys = MasterTimelineKeysDefault;
  // The half-model layout is finished here and returns; the bank and DME rules below are not
  // applied on top of it.
  if (EffectRegs_Dme1HalfModel()) {
    Blank(t, {kDme3, kDme4});
    if (build::FourMe) {
      // swmenu4's first row then offers ME1, ME2 and P/P only.
      const MasterTimelineKey me1 = t[0], me2 = t[1], pp = t[4], pbus = t[6], gpi = t[7];
      const MasterTimelineKey none = {-1, ""};
      // The whole row is built from copies before the table is written, because keys move within
      // it: P/P goes from place 4 to 2, PBUS from 6 to 5 and GPI from 7 to 6.
      const MasterTimelineKey row[MT_KEY_COLUMNS] = {me1, me2, pp, none, none, pbus, gpi, none};
      for (int32_t k = 0; k < MT_KEY_COLUMNS; ++k) t[k] = row[k];
    }
    return;
  }
  if (banks_out && model512) Blank(t, {MT_FIELD_ME2, MT_FIELD_ME3});
  else if (banks_out) Blank(t, {MT_FIELD_ME3, MT_FIELD_ME4});
  if (dmes_out) Blank(t, {kDme3, kDme4, kDme7, kDme8});
}

// Makes a fresh working copy of the current register. Edits not yet stored are dropped, the
// selection is cleared, and Undo closes until the next Store. It leaves the Assign lamp and the
// knob alone, so the caller has to follow with MasterTimelineEdit_UpdateAssign. Current() must
// already be 0 to 98.
void LoadRegister() {
  E().edit = MasterTimelineTable[Current()];
  std::memset(E().selected, 0, sizeof E().selected);
  std::memset(E().flash, 0, sizeof E().flash);
  E().stored = 0;
  E().header_redraw = 1;
  E().grid_redraw = 1;
}

bool HasRegion(int32_t key) {
  const int32_t f = Grid()[key].field;
  // The upper bound also protects the reg array. With swmenu4's 41 fields, a key naming ME5 (41)
  // or ME5 Sub (42) counts as having no region.
  return f >= 0 && f < MT_FIELDS;
}

// Sends the register whole, with one comma per field in field order. A field that is 0 or negative
// goes out as nothing after its comma, so later fields keep their place: register 5 with 12, 0,
// -7, 30 begins "#5,12,,,30". The number kept behind a negative value therefore never reaches the
// server.
void SendStore(const MasterTimelineRegister& r) {
  // Large enough for the longest command: 43 fields of at most 12 characters come to 516, plus the
  // item path and the register number.
  char line[1024];
  std::snprintf(line, sizeof line, "put Effect@Master Timeline@Store/Recall@Edit@Store#%d", Current() + 1);
  for (int32_t f = 0; f < MT_FIELDS; ++f) {
    char field[16] = ",";
    if (r.reg[f] > 0) std::snprintf(field, sizeof field, ",%d", r.reg[f]);
    SafeStrCat(line, field, sizeof line);
  }
  Net_SendCommand(line);
}

// The switcher keys of the grid (SWR ALL): the first row's banks and P/P, then the users' row
// (with MP2 the Sub row's banks and P/P before it).
bool IsSwitcherKey(int32_t key) {
  // Works by position, not by field: key 13 is row 1, place 5, a switcher key with MP2, while key
  // 14 is not. Blanked keys are counted too.
  const int32_t row = key / MT_KEY_COLUMNS, k = key % MT_KEY_COLUMNS;
  // In swmenu4 the count of 5 also fits the half-model row, where places 3 and 4 are blank and
  // PBUS begins at place 5.
  const int32_t banks = build::FourMe ? 5 : 6;
  if (row == 0) return k < banks;
  if (!IsMp2Available()) return row == 1;
  return (row == 1 && k < 6) || row == 2;
}

// ---- Drawing ----

constexpr RgbColor kBlankKey = 0x232328, kOrange = 0xE48B1B;
constexpr int32_t kKeyX = 120, kKeyY = 120, kKeyPitchX = 70, kKeyPitchY = 50;
constexpr int32_t kSwrAllX = 540, kAllX = 610, kAllY = 370;

// The last row stops at 6 because SWR ALL and ALL stand in places 6 and 7: 120 + 70 * 6 = 540, 120
// + 70 * 7 = 610, and 120 + 50 * 5 = 370 for the top.
int32_t KeysInRow(int32_t row) { return row == MT_KEY_ROWS - 1 ? 6 : MT_KEY_COLUMNS; }

// Shows the working copy, not the table, so name and lock are those of the moment the register was
// loaded or undone.
void DrawHeader() {
  Fill_Rect(120, 80, 680, 110, 0x00323C);
  char title[48];
  std::snprintf(title, sizeof title, "%d: %.11s", Current() + 1, E().edit.name);
  Draw_Text(125, 87, title, 8, 0xFFFFFF);
  Draw_Text(550, 90, "Lock", 4, E().edit.le[0] == 'L' ? 0xFFFFFF : 0x000000);
  Screen_UpdateRect(120, 80, 680, 110);
  E().header_redraw = 0;
}

void DrawKey(int32_t row, int32_t k) {
  const int32_t key = row * MT_KEY_COLUMNS + k;
  const int32_t x0 = kKeyX + kKeyPitchX * k, y0 = kKeyY + kKeyPitchY * row;
  const int32_t x1 = x0 + 59, y1 = y0 + 39;
  // A key without a region is painted over, which also removes whatever was drawn there before.
  if (!HasRegion(key)) {
    Fill_Rect(x0, y0, x1, y1, kBlankKey);
    Screen_UpdateRect(x0, y0, x1, y1);
    return;
  }
  const bool on = E().selected[key] != 0, flashing = E().flash[key] > 0;
  // Two independent states pick one of four images: selected or not, and pressed in while the
  // flash timer runs.
  const int32_t image = on ? (flashing ? IMG_PDs_p1o1 : IMG_PDs_p0o1) : (flashing ? IMG_PDs_p1o0 : IMG_PDs_p0o0);
  Blit_Surface(x0, y0, Graphics_Image(image));
  // The text moves one pixel right and down with the pressed-in image.
  const int32_t p = flashing ? 1 : 0;
  const MasterTimelineKey& entry = Grid()[key];
  char label[24];
  const bool sub_row = IsMp2Available() && row == 1;
  std::snprintf(label, sizeof label, sub_row ? "%s" : "%s:", entry.label);
  Draw_Text(125 + kKeyPitchX * k + p, 125 + kKeyPitchY * row + p, label, 3, on ? 0x000000 : kOrange);
  const int32_t n = E().edit.reg[entry.field];
  // An unassigned field shows no number, even when a negative value still remembers one.
  if (n > 0) Draw_Text(132 + kKeyPitchX * k + p, 140 + kKeyPitchY * row + p, NumString(n), 5, on ? 0x000000 : 0xFFFFFF);
  Screen_UpdateRect(x0, y0, x1, y1);
}

void DrawAllKey(int32_t x0, int32_t timer, const char* text, int32_t tx, int32_t ty) {
  const bool flashing = timer > 0;
  Blit_Surface(x0, kAllY, Graphics_Image(flashing ? IMG_PDs_enter_on : IMG_PDs_enter_off));
  Draw_Text(tx + (flashing ? 1 : 0), ty + (flashing ? 1 : 0), text, 3, 0xFFFFFF);
  Screen_UpdateRect(x0, kAllY, x0 + 59, kAllY + 39);
}

void DrawGrid() {
  for (int32_t row = 0; row < MT_KEY_ROWS; ++row)
    for (int32_t k = 0; k < KeysInRow(row); ++k) DrawKey(row, k);
  DrawAllKey(kSwrAllX, E().swr_all_flash, "SWR\nALL", 554, 378);
  DrawAllKey(kAllX, E().all_flash, "ALL", 627, 385);
  E().grid_redraw = 0;
}

// Every running flash timer drops by the elapsed time; one that ends redraws the grid.
void RunTimers(int32_t ms) {
  // A timer at 0 is idle and left alone. With ticks of 40 ms, a flash of 150 goes 110, 70, 30,
  // -10; the last is set to 0 and asks for the redraw that releases the key.
  auto run = [&](int32_t& timer) {
    if (timer <= 0) return;
    timer -= ms;
    if (timer < 1) {
      timer = 0;
      E().grid_redraw = 1;
    }
  };
  for (int32_t& t : E().flash) run(t);
  run(E().swr_all_flash);
  run(E().all_flash);
}

// ---- Operations ----

void Assign() {
  MasterTimelineRegister& r = E().edit;
  if (r.le[0] == 'L')
    OpenMessagePopup("Warning", 1, kAssignLocked);
  // The first selected key decides the direction for the whole selection, so a mixed selection
  // ends up uniform. With 12, 0, -7 selected in that order, the first is assigned, so the result
  // is -12, 0, -7.
  const bool unassign = E().first >= 0 && r.reg[E().first] > 0;
  for (int32_t key = 0; key < MT_KEYS; ++key) {
    if (!E().selected[key] || !HasRegion(key)) continue;
    int32_t& n = r.reg[Grid()[key].field];
    // Unassigning flips the sign, so assigning again brings back the same number; a field that
    // never had one starts at 1. For example -12, 0, 5 becomes 12, 1, 5.
    if (unassign && n > 0) n = -n;
    else if (!unassign && n <= 0) n = n == 0 ? 1 : -n;
  }
  E().grid_redraw = 1;
  // The first key's sign may have changed, and that decides whether the Effect Reg knob is up.
  MasterTimelineEdit_UpdateAssign();
}

void Store() {
  if (E().edit.le[0] == 'L') {
    OpenMessagePopup("Error", 2, kStoreLocked);
    return;
  }
  // Taken from the table, which still holds the last reported contents; the working copy already
  // carries the edits. The table itself is not written here but follows when the server reports
  // the register.
  E().undo = MasterTimelineTable[Current()];
  E().stored = 1;
  SendStore(E().edit);
  MasterTimelineEdit_UpdateAssign();
}

// Undo stores the contents before the last Store whatever the lock says; the server decides.
void Undo() {
  // The saved contents are sent and shown first, and only then replaced by the table's contents.
  // Once the server's report has arrived, a second Undo thus brings back what the first one took
  // away: Store of B over A, Undo gives A, Undo again gives B.
  SendStore(E().undo);
  E().edit = E().undo;
  E().undo = MasterTimelineTable[Current()];
  E().header_redraw = 1;
  E().grid_redraw = 1;
  MasterTimelineEdit_UpdateAssign();
}

void SetEffectRegister(int32_t value) {
  // Turns are ignored while the knob is not up. A value of at least 1 keeps the first selected
  // field assigned, so the Assign state needs no update afterwards.
  if (!E().assign || value < 1 || value > 399) return;
  // Every selected key takes the value, including unassigned ones, whose remembered numbers are
  // replaced.
  for (int32_t key = 0; key < MT_KEYS; ++key)
    if (E().selected[key] && HasRegion(key)) E().edit.reg[Grid()[key].field] = value;
  E().grid_redraw = 1;
}

}  // namespace

int32_t MasterTimelineEdit_UpdateAssign() {
  E().first = -1;
  // Scans in grid order, so the leading key is the one nearest the top left, not the one pressed
  // first.
  for (int32_t key = 0; key < MT_KEYS && E().first < 0; ++key)
    if (E().selected[key] && HasRegion(key)) E().first = Grid()[key].field;
  bool on = false;
  if (E().first < 0) {
    BT_SetInhibit(kAssignButton, 1);
  } else {
    BT_SetInhibit(kAssignButton, 0);
    on = E().edit.reg[E().first] > 0;
  }
  char item[96];
  std::snprintf(item, sizeof item, "%s#%s", kAssignItem, BoolString(on));
  Local_Post(item);
  // The knob table is pushed or popped only when the state changes, which keeps pushes and pops
  // paired however often this runs.
  if (on != (E().assign != 0)) {
    if (E().assign) NB_PopTable();
    if (on) NB_PushTable(&kEffectRegKnob);
    E().assign = on ? 1 : 0;
  }
  // Set on every call, because another key may have become the first while the knob stayed up.
  if (E().assign) NB_SetVar(kEffectRegKnob.id, E().edit.reg[E().first]);
  BT_SetInhibit(kUndoButton, E().stored ? 0 : 1);
  return 0;
}

int32_t MasterTimelineEdit_Press(int32_t x, int32_t y) {
  // The ALL keys overlap the last row's keys 6 and 7: they are tested first.
  if (y >= kAllY && y < kAllY + 39) {
    // Both tests are half open and 60 pixels wide, so x = 600 to 609, the gap's start included,
    // hits neither key.
    const bool swr = x >= kSwrAllX && x < kSwrAllX + 60, all = x >= kAllX && x < kAllX + 60;
    if (swr || all) {
      // One selected key in the group is enough to make the press clear it; only a group with none
      // selected is selected in full.
      bool any = false;
      for (int32_t key = 0; key < MT_KEYS; ++key)
        if ((all || IsSwitcherKey(key)) && E().selected[key]) any = true;
      // Blank keys are marked as well. That has no effect, since the code that uses the selection
      // also asks HasRegion.
      for (int32_t key = 0; key < MT_KEYS; ++key)
        if (all || IsSwitcherKey(key)) E().selected[key] = any ? 0 : 1;
      (swr ? E().swr_all_flash : E().all_flash) = kFlashMs;
      E().grid_redraw = 1;
      MasterTimelineEdit_UpdateAssign();
      return 1;
    }
  }
  for (int32_t row = 0; row < MT_KEY_ROWS; ++row) {
    for (int32_t k = 0; k < MT_KEY_COLUMNS; ++k) {
      const int32_t x0 = kKeyX + kKeyPitchX * k, y0 = kKeyY + kKeyPitchY * row;
      // Keys are 60 by 40 on a pitch of 70 by 50, so a press in a gap matches nothing. For example
      // (195, 175) falls in place 1 of row 1, which is key 9.
      if (x < x0 || x >= x0 + 60 || y < y0 || y >= y0 + 40) continue;
      const int32_t key = row * MT_KEY_COLUMNS + k;
      if (!HasRegion(key)) return 0;
      E().flash[key] = kFlashMs;
      E().selected[key] = !E().selected[key];
      E().grid_redraw = 1;
      MasterTimelineEdit_UpdateAssign();
      return 1;
    }
  }
  return 0;
}

int32_t MasterTimelineEditPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t value = static_cast<int32_t>(b);
  switch (code) {
    case MSG_TICK:
      // Changes only raise flags and the drawing waits for the tick, so several changes between
      // two ticks cost one redraw. Timers run after drawing, so a flash that ends here is cleared
      // on the next tick.
      if (E().header_redraw) DrawHeader();
      if (E().grid_redraw) DrawGrid();
      RunTimers(static_cast<int32_t>(a));
      break;
    case MSG_PRESS: MasterTimelineEdit_Press(static_cast<int32_t>(a), value); break;
    case MSG_ITEM:
      // A report updates the table but not the working copy, so it cannot overwrite an edit in
      // progress.
      if (EffectRegs_IsPath(a, "Effect@Master Timeline@Store/Recall@List"))
        MasterTimeline_ParseListValue(listener::ItemValue(b));
      break;
    case LMSG_BTNSEL:
      if (EffectRegs_IsPath(a, kAssignItem)) Assign();
      else if (EffectRegs_IsPath(a, "LOCAL@Effect@Master Timeline@Store/Recall@Edit@Store@Store")) Store();
      else if (EffectRegs_IsPath(a, "LOCAL@Effect@Master Timeline@Store/Recall@Edit@Store@Undo")) Undo();
      else if (EffectRegs_IsPath(a, "LOCAL@Effect@Master Timeline@Store/Recall@Edit@Recall"))
        Net_SendCommandF("put Effect@Master Timeline@Store/Recall@Edit@Recall#%d", Current() + 1);
      break;
    case LMSG_KNOBVAR:
      // The knob counts from 1, the table from 0. Choosing a register reloads it, and edits not
      // yet stored are lost.
      if (a == 1 && value >= 1 && value <= MT_REGISTERS) {
        MasterTimelineShared.current = value - 1;
        LoadRegister();
        MasterTimelineEdit_UpdateAssign();
      } else if (a == kEffectRegKnob.id) {
        SetEffectRegister(value);
      }
      break;
    default: break;
  }
  return 0;
}

int32_t MasterTimelineEditPage_Init(int32_t on) {
  if (!on) {
    // Leaving puts both working tables back to their defaults, whichever of them was in use.
    MasterTimelineKeys = MasterTimelineKeysDefault;
    MasterTimelineMp2Keys = MasterTimelineMp2KeysDefault;
    return 1;
  }
  // Must precede MasterTimelineEdit_UpdateAssign, which reads the prepared grid through HasRegion.
  PrepareKeys();
  // The shared register may still be -1; it has to be a valid index before LoadRegister uses it.
  if (MasterTimelineShared.current < 0) MasterTimelineShared.current = 0;
  NB_SetVar(1, Current() + 1);
  LoadRegister();
  // Forgets a knob left up by an earlier visit. With the selection just cleared, a leftover 1
  // would make the next call pop a knob table that this visit never pushed.
  E().assign = 0;
  MasterTimelineEdit_UpdateAssign();
  return 0;
}
