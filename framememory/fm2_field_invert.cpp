// Frame Mem > Field Invert of the folder/clip edition: every bank-1 still as its main and sub cell;
// the operator selects frames (each touch also recalls the frame on the current FM) and the page
// sends the selection as register bitmaps, one block of 128 registers at a time, following the
// switcher's per-block reports with a progress pane and a time-out. Single mode only.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/deferred.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "framememory/fm2_pages.h"
#include "framememory/fm_model.h"
#include "framememory/framememory.h"
#include "kit/draw.h"

namespace {

constexpr int32_t kLogCategory = 22;
constexpr int32_t kBlocks = 4;
constexpr int32_t kBlockBytes = 16;
constexpr int32_t kBlockRegisters = 128;
constexpr int32_t kTimeoutMs = 420000;
constexpr int32_t kStatusResend = 22, kStatusFrameDone = 1;
constexpr int32_t kFatalIcon = 2;
constexpr uint32_t kLineColour = 0x3C5096;

// State of one inversion run. Start fills it from the selection, SendBlock and OnStatus step
// through the blocks, and the tick in Proc ends the run when the time is up. Which blocks are
// still open is kept outside, as a bit mask in FM_FieldInvertPending.
struct FieldInvertPage {
  // Must stay unchanged while a run is on, because a resend request is answered from it.
  uint8_t bitmap[kBlocks][kBlockBytes];
  int32_t count[kBlocks];
  // Frames reported as done, and frames in the whole run over all blocks.
  int32_t step, total;
  int32_t progress_pane;
  int32_t timeout;  // ms left, 0 idle
};
FieldInvertPage g = {};

FmList* List() { return Fm2Page.view ? Fm2Page.view->list : nullptr; }
bool Pair() { return FMClip_GetPairMode() != 0; }

// Whole percent, rounded down: 1 of 3 frames gives 33. Before any run total is 0, hence the guard
// on the division.
int32_t Progress() { return g.total > 0 ? g.step * 100 / g.total : 0; }

// Sends the block number and its 16 bitmap bytes as 34 hex digits. Resends come through here too.
void SendBlock(int32_t b) {
  char line[80];  // 34 + 2 + 32
  int32_t n = std::snprintf(line, sizeof line, "put Frame Mem@Recall@Field Invert#%02X", b);
  for (int32_t i = 0; i < kBlockBytes; ++i) n += std::snprintf(line + n, sizeof line - n, "%02X", g.bitmap[b][i]);
  Net_SendCommand(line);
  // Each send restarts the full 420000 ms (7 minutes). A frame-done report does not, so the limit
  // covers a whole block.
  g.timeout = kTimeoutMs;
}

// Blocks go out in ascending order: a pending mask of 1010 binary gives 1 first, then 3. The
// result is -1 once the mask is empty.
int32_t LowestPending() {
  for (int32_t b = 0; b < kBlocks; ++b)
    if (FM_FieldInvertPending >> b & 1) return b;
  return -1;
}

// The register of entry r's frame, -1 when the frame does not exist.
int32_t RegisterOf(const FmList* l, int32_t r) {
  if (!FmList_IsRow(l, r)) return -1;
  return FMCtrl_GetStillReg(static_cast<int32_t>(l->rows[r]->index), l->rows[r]->side);
}

void ShowInfo() {
  Fm2_ShowEntryInfo();
  const FmList* l = List();
  char number[16] = " ";
  // Main and sub are neighbouring entries, so entries 4 and 5 both show frame 3. Without a cursor
  // row the blank stays.
  if (l && FmList_IsRow(l, l->cursor)) std::snprintf(number, sizeof number, "%d", l->cursor / 2 + 1);
  Fm2_SetInfo(0, number);
}

void UpdatePageKnob() {
  const FmView* v = Fm2Page.view;
  if (!v || v->columns <= 0) return;
  const int32_t shown = v->list ? v->list->count : 0;
  // Counts the top lines the view can take, rounding a part line up. With 6 columns, 24 visible
  // and 26 entries it is (26 - 24 + 5) / 6 + 1 = 2. A list shorter than the view can give zero or
  // less, so it is raised to 1.
  int32_t rows = (shown - v->visible + v->columns - 1) / v->columns + 1;
  if (rows < 1) rows = 1;
  NB_SetRange(1, 1, rows);
  NB_SetVar(1, v->top / v->columns + 1);
}

void Refill() {
  FmView* v = Fm2Page.view;
  if (!v) return;
  FmList_Free(v->list);
  v->list = FmList_New();
  if (v->list) FmList_BuildStillSides(v->list);
  // An old cursor index could point at a different frame in the rebuilt list.
  if (v->list) v->list->cursor = -1;
  // Comes after the rebuild because the new list may be shorter than the old scroll position.
  FmView_ClampTop(v);
}

}  // namespace

// Key 49 is inhibited by that literal number in Start and UpdateButtons, and Proc compares the
// paths without their "#*" tail, so a change here must be made there too.
const ButtonRecord Fm2FieldInvertButtons[] = {
    {49, "Field\nInvert", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@Recall@Field Invert@Field Invert#*"}, KNOB_NONE, 0},
    {54, "Select\nAll", nullptr, BT_TOGGLE, 602, 448, 686, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@Recall@Field Invert@Select All#*"}, KNOB_NONE, 0},
    {},
};
const KnobRecord Fm2FieldInvertKnobs[] = {
    {1, "Row", 16, 1, 1, "LOCAL@Frame Mem@Recall@Field Invert@Row", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair Fm2FieldInvertPair = {Fm2FieldInvert_Proc, Fm2FieldInvert_Create};

// Entries without a frame are passed over, so gaps do not stop the Select All key from showing on.
// An empty or absent list counts as not selected.
int32_t Fm2FieldInvert_AllSelected() {
  const FmList* l = List();
  if (!l || l->count <= 0) return 0;
  for (int32_t r = 0; r < l->count; ++r)
    if (RegisterOf(l, r) >= 0 && !l->rows[r]->selected) return 0;
  return 1;
}

int32_t Fm2FieldInvert_AnySelected() {
  const FmList* l = List();
  for (int32_t r = 0; l && r < l->count; ++r)
    if (l->rows[r]->selected) return 1;
  return 0;
}

// Call after each change of the selection: both keys are derived from the list rather than kept.
int32_t Fm2FieldInvert_UpdateButtons() {
  Local_PostF("LOCAL@Frame Mem@Recall@Field Invert@Select All#%s", BoolString(Fm2FieldInvert_AllSelected()));
  BT_SetInhibit(49, Fm2FieldInvert_AnySelected() ? 0 : 1);
  return 0;
}

int32_t Fm2FieldInvert_Refresh() {
  // In pair mode the keys are left as they are; only the redraw is requested.
  if (!Pair()) Fm2FieldInvert_UpdateButtons();
  if (FmList* l = List()) l->redraw_all = 1;
  return 0;
}

int32_t Fm2FieldInvert_SelectAll() {
  FmList* l = List();
  if (l && l->count > 0) {
    if (!Fm2FieldInvert_AllSelected()) {
      // The cursor is put back after the call, so selecting all does not move the frame shown in
      // the info.
      const int32_t cursor = l->cursor;
      FmList_SelectAll(l, 1, 0);
      l->cursor = cursor;
    } else {
      FmList_SelectAll(l, 0, 0);
    }
  }
  Fm2FieldInvert_UpdateButtons();
  ShowInfo();
  return 0;
}

int32_t Fm2FieldInvert_ToggleEntry(int32_t n) {
  FmList* l = List();
  if (Pair() || !FmList_IsRow(l, n)) return -1;
  // The cursor is about to move, so the row it leaves needs a redraw to lose its mark.
  if (FmList_IsRow(l, l->cursor)) l->rows[l->cursor]->redraw = 1;
  const bool on = !l->rows[n]->selected;
  FmList_SelectCursor(l, n, on ? 1 : 0, on ? 1 : 0);
  Fm2FieldInvert_UpdateButtons();
  return 0;
}

// In pair mode the odd FM of the pair is addressed and the first character of the name is replaced
// by M: with fm at 3 the command goes to FM3, in single mode to FM4. The empty-name check keeps
// name + 1 inside the string.
int32_t Fm2FieldInvert_Recall(const char* name) {
  if (!name || !name[0]) return -1;
  if (Pair()) return Net_SendCommandF("put Frame Mem@Recall@Recall Thumbnail@FM%d#M%s", (Fm2Page.fm & ~1) + 1, name + 1);
  return Net_SendCommandF("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s", Fm2Page.fm + 1, name);
}

int32_t Fm2FieldInvert_Start() {
  // The inhibit on key 49 is not enough: a touch during a run calls UpdateButtons, which can free
  // the key again. Passing here would wipe bitmaps that are still being sent.
  if (FM_FieldInvertPending != 0) return -1;
  std::memset(g.bitmap, 0, sizeof g.bitmap);
  std::memset(g.count, 0, sizeof g.count);
  g.step = g.total = 0;
  const FmList* l = List();
  for (int32_t r = 0; l && r < l->count; ++r) {
    if (!l->rows[r]->selected) continue;
    const int32_t reg = RegisterOf(l, r);
    if (reg < 0) continue;
    if (reg >= kBlocks * kBlockRegisters) {
      // The bitmaps cover registers 0-511 only.
      Log(2, kLogCategory, "Field Invert: register %d is beyond the bitmaps, left out", reg);
      continue;
    }
    // Register 300 falls in block 2 at position 44, which is byte 5, bit 4 (0x10). Taking reg % 8
    // directly works because 128 is a multiple of 8.
    const int32_t b = reg / kBlockRegisters;
    g.bitmap[b][reg % kBlockRegisters / 8] |= static_cast<uint8_t>(1u << (reg % 8));
    ++g.count[b];
  }
  int32_t mask = 0;
  for (int32_t b = 0; b < kBlocks; ++b) {
    if (g.count[b] > 0) mask |= 1 << b;
    g.total += g.count[b];
  }
  // With nothing usable selected this stores 0, so the next press is not refused as a run in
  // progress.
  FM_FieldInvertPending = mask;
  if (mask == 0) return -1;
  BT_SetInhibit(49, 1);
  g.progress_pane = OpenProgressPopup("Field Invert", "", 0);
  SetPopupProgress(g.progress_pane, 0, "");
  AppendPopupText(g.progress_pane, "Inverting now...");
  // Only the first block goes out here; OnStatus sends each following one when its predecessor
  // ends.
  SendBlock(LowestPending());
  return 0;
}

// The high byte is the block and the low byte the status: 0x0116 is block 1 with status 22, a
// resend request. Unreadable values and blocks above 3 are refused before they can index the
// bitmaps.
int32_t Fm2FieldInvert_OnStatus(const char* value) {
  int32_t word = 0;
  if (!Num_ReadHex("Field Invert status", value, 0, 0xFFFF, &word)) return -1;
  const int32_t b = word >> 8, status = word & 0xFF;
  if (b >= kBlocks) return -1;
  if (status == kStatusResend) {
    SendBlock(b);
    return 0;
  }
  if (status == kStatusFrameDone) {
    ++g.step;
    if (g.progress_pane) SetPopupProgress(g.progress_pane, Progress(), "");
    return 0;
  }
  // Any status other than the two above ends the block.
  FM_FieldInvertPending &= ~(1 << b);
  const int32_t next = LowestPending();
  if (next >= 0) {
    // The end of a block counts as one more step; for the last block the bar is set straight to
    // 100 instead.
    ++g.step;
    if (g.progress_pane) SetPopupProgress(g.progress_pane, Progress(), "");
    SendBlock(next);
    return 0;
  }
  // Stops the countdown, or the tick would later report a time-out for a finished run.
  g.timeout = 0;
  if (g.progress_pane) SetPopupProgress(g.progress_pane, 100, "");
  Fm2FieldInvert_UpdateButtons();
  if (g.progress_pane) ClosePopup(g.progress_pane);
  g.progress_pane = 0;
  return 0;
}

int32_t Fm2FieldInvert_ShowInfo() {
  ShowInfo();
  return 0;
}

int32_t Fm2FieldInvert_UpdatePageKnob() {
  UpdatePageKnob();
  return 0;
}

namespace {

// A run of file changes refills the view once, at the pass's tick.
void RefillAll() {
  // The list comes first, since the info, the knob range and the keys are all read from it.
  Refill();
  ShowInfo();
  UpdatePageKnob();
  Fm2FieldInvert_Refresh();
}
DeferredWork g_refill = {RefillAll, 0, 0};

}  // namespace

int32_t Fm2FieldInvert_Create(int32_t on) {
  // Done on entry and on exit alike, so no refill left waiting runs against a view that is being
  // replaced or freed.
  Deferred_Cancel(&g_refill);
  if (!on) {
    Net_SendCommand("remove Frame Mem@Recall@Field Invert");
    Fm2_FreeAll();
    return 1;
  }
  Fm2_EnterHook();
  Fm2_TakeCurrentFm();
  // The answer arrives in Proc, which switches pair mode off if it is on.
  Net_SendCommand("read Frame Mem@Recall@Recall Thumbnail@Pair");
  Net_SendCommand("add Frame Mem@Recall@Field Invert");
  Fm2Page.view = Fm2_NewView({625, 150, 273, 6, 4, 114, 150, 84, 70});
  if (FmView* v = Fm2Page.view) {
    FmList_BuildStillSides(v->list);
    FmView_Open(v);
    v->list->cursor = -1;
  }
  ShowInfo();
  UpdatePageKnob();
  Fm2FieldInvert_UpdateButtons();
  // Lines fall at x 274 and 442, and at y 213, 283 and 353. The steps 168 (twice 84) and 70 follow
  // the numbers given to Fm2_NewView and must change with them.
  for (int32_t i = 0; i < 2; ++i) Draw_VLineUpd(114 + 168 * (i + 1) - 8, 146, 275, kLineColour);
  for (int32_t j = 0; j < 3; ++j) Draw_HLineUpd(110, 150 + 70 * (j + 1) - 7, 497, kLineColour);
  return 0;
}

int32_t Fm2FieldInvert_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  if (Deferred_Take(&g_refill, code, code == LMSG_FMCTRLCHANGE && b == FM_CHANGE_FILE)) return 0;
  switch (code) {
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      const char* value = reinterpret_cast<const char*>(b);
      if (!path) break;
      if (std::strcmp(path, "Frame Mem@Recall@Recall Thumbnail@Pair") == 0) {
        if (value && value[0] == 't') Net_SendCommand("put Frame Mem@Recall@Recall Thumbnail@Pair#false");
      } else if (std::strcmp(path, "Frame Mem@Recall@Field Invert") == 0) {
        // OnStatus may set the keys from the list, so a waiting refill is carried out first.
        Deferred_Flush(&g_refill);
        Fm2FieldInvert_OnStatus(value);
      }
      break;
    }
    case MSG_PANETICK:
      if (g.timeout > 0) {
        g.timeout -= static_cast<int32_t>(a);
        if (g.timeout <= 0) {
          g.timeout = 0;
          // Gives up all open blocks, which lets Start accept a new run.
          FM_FieldInvertPending = 0;
          Fm2FieldInvert_UpdateButtons();
          if (g.progress_pane) ClosePopupOnTick(g.progress_pane);
          g.progress_pane = 0;
          OpenMessagePopup("Field Invert", kFatalIcon, "Time out.");
        }
      }
      break;
    case LMSG_BTNSEL: {
      const char* path = reinterpret_cast<const char*>(a);
      if (!path) break;
      if (std::strcmp(path, "LOCAL@Frame Mem@Recall@Field Invert@Field Invert") == 0) Fm2FieldInvert_Start();
      else if (std::strcmp(path, "LOCAL@Frame Mem@Recall@Field Invert@Select All") == 0) Fm2FieldInvert_SelectAll();
      break;
    }
    case LMSG_KNOBVAR:
      if (a == 1 && Fm2Page.view) {
        FmView_SetTopLine(Fm2Page.view, static_cast<int32_t>(b));
        // Reads the position back from the view, so the knob shows the line actually reached.
        UpdatePageKnob();
      }
      break;
    case LMSG_SBSEL: UpdatePageKnob(); break;
    case LMSG_FMPAIRCHANGE:
    case LMSG_FMOUTCHANGE: Fm2FieldInvert_Refresh(); break;
    case LMSG_FMSELCHANGE:
      Fm2_OnFmSelect(static_cast<int32_t>(a));
      Fm2FieldInvert_Refresh();
      break;
    case LMSG_FMREGSEL: {
      // The still-side view's touch: a = entry, b = register, c = its file name.
      const char* name = reinterpret_cast<const char*>(c);
      if (!name) break;
      // The recall is sent in pair mode too, where ToggleEntry then refuses the selection.
      Fm2FieldInvert_Recall(name);
      Fm2FieldInvert_ToggleEntry(static_cast<int32_t>(a));
      ShowInfo();
      break;
    }
    case LMSG_PANEQUIT:
      // The run goes on without its pane; a zero id makes the later progress and close calls skip
      // it.
      if (a != 0 && a == g.progress_pane) g.progress_pane = 0;
      break;
    default: break;
  }
  return 0;
}

// Test access: the time-out left.
int32_t Fm2FieldInvert_TimeoutLeft() { return g.timeout; }
