// Frame Mem > Recall of the thumbnail edition: a touched still goes onto the selected output (Recall
// Thumbnail), the same from a list of pairs (Recall List), and Field Invert, which inverts the
// fields of the marked stills block by block with a progress pane and a time-out.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/tabs.h"
#include "core/build_config.h"
#include "core/deferred.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "framememory/fm_stills.h"
#include "framememory/framememory.h"

// Recalls stills to a switcher output, by touch or from a list of pairs, and inverts the fields of
// marked stills. The three pages share one state with the selected output, which each page reads
// afresh on opening and updates on a selection message. Register-model changes are put off and
// answered by one redo of marks, list or framed entry, so each handler asks its deferred work
// first. Field Invert runs as a small state machine: marked registers become bit blocks, one block
// is sent, and the answers or the time-out decide whether to resend, go on or stop.
const SideRecord FmThumbSide[] = {
    {1, "Recall", FM_RECALL_PAGE, nullptr},
    {2, "Edit", FM_FREEZE_PAGE, nullptr},
    {3, "Reposition\n/Lock", FM_REPOSITION_PAGE, nullptr},
    {4, "File", FM_DELETE_THUMB_PAGE, nullptr},
    {5, "Animation", FM_ANIM_RECORD_PAGE, nullptr},
    {0, nullptr, 0, nullptr},
};

// SetInvertTab passes number 7 to switch Field Invert off, so the two must be changed together.
const TabRecord FmRecallTabs[] = {
    {1, "Recall\n(Thumbnail)", FM_RECALL_PAGE, {}},
    {2, "Recall\n(List)", FM_RECALL_LIST_PAGE, {}},
    {7, "Field Invert", FM_FIELD_INVERT_PAGE, {}},
    {0, nullptr, 0, {}},
};

const ButtonRecord FmRecallButtons[] = {FM_OUTPUT_SELECT_ROW, {}};
const ButtonRecord FmRecallListButtons[] = {
    FM_OUTPUT_SELECT_ROW,
    {49, "Recall", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@Frame Mem@Recall@Recall List@Recall#*"},
     KNOB_NONE, 0},
    {},
};
const ButtonRecord FmFieldInvertButtons[] = {
    {49, "Field\nInvert", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@Recall@Field Invert@Field Invert#*"}, KNOB_NONE, 0},
    {54, "Select\nAll", nullptr, BT_TOGGLE, 602, 448, 686, 513, BT_GENERIC,
     {"LOCAL@Frame Mem@Recall@Field Invert@Select All#*"}, KNOB_NONE, 0},
    {},
};

// Under the outputs view, left of the knob column.
const ListRecord FmPairLists[] = {
    {1, 3, 5, 210, 272, {"No.", "Main", "Sub"}, {60, 150, 150}, {LIST_SEPARATOR_NONE, 0}, 1, 1, 0, 272, 430, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord FmRowKnobs[] = {
    {1, "No.", 16, 1, 1, "LOCAL", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair FmRecallPair = {FmRecall_Proc, FmRecall_Create};
const PageProcPair FmRecallListPair = {FmRecallList_Proc, FmRecallList_Create};
const PageProcPair FmRecallThumbPair = {FmRecallThumb_Proc, FmRecallThumb_Create};

namespace {

constexpr int32_t kLogCategory = 22;
constexpr int32_t kList = 1;
// Four blocks of 16 bytes, one bit per register, cover registers 0 to 511.
constexpr int32_t kBlocks = 4, kBlockBytes = 16, kBlockRegisters = 128;
constexpr int32_t kResend = 0x16, kStep = 1;
constexpr int32_t kFatalIcon = 2;

// selected counts outputs from 0. row outlives the list page, which pulls it back into range when
// it opens again.
struct RecallState {
  int32_t selected;
  int32_t rows, row;
};
RecallState g = {};

// One run, reset as a whole by StartInvert. The bits stay as they are until the run ends, so that
// a block can be sent again.
struct InvertJob {
  uint8_t bits[kBlocks][kBlockBytes];
  int32_t counts[kBlocks];
  int32_t steps, total;
  int32_t timeout;
  int32_t pane;
  int32_t skipped;  // marked registers outside the blocks
};
InvertJob g_job = {};

const char* Path(intptr_t a) { return a ? reinterpret_cast<const char*>(a) : ""; }
bool Is(intptr_t a, const char* path) { return std::strcmp(Path(a), path) == 0; }

// The Field Invert tab: for the system types that have the function, and not for the formats
// below code 4 (480i, 576i, 720p).
void SetInvertTab() {
  static constexpr int32_t kTypes5[] = {1, 2, 16, 32, 64, 128, 512, 1024};
  static constexpr int32_t kTypes4[] = {1, 2, 16, 32, 64, 128, 512, 2048};
  const int32_t* types = build::FourMe ? kTypes4 : kTypes5;
  bool known = false;
  for (int32_t k = 0; k < 8; ++k) known = known || SwrModelType == types[k];
  const DeviceRecord* first = ActiveSwrCount > 0 ? ActiveSwr[0] : nullptr;
  if (!known || (first && first->format < 4)) HF_SetEnable(7, 0);
}

// Outputs pair up as 0 and 1, 2 and 3 and so on, and the result counts from 1: selected 4 and 5
// both give 5.
int32_t PairFirstOutput() { return (g.selected & ~1) + 1; }

// Marks the stills on the selected output, and in pair mode on its partner.
void MarkRecalled() {
  // Index -1 stands for the whole list; the old marks must go before the new ones are set.
  FMStill_SetEntryMarked(-1, 0);
  const char* files[2] = {FMStill_GetOutputFile(g.selected),
                          FMStill_GetPairMode() ? FMStill_GetOutputFile(g.selected ^ 1) : nullptr};
  for (int32_t i = 0; i < FMStill_GetEntryCount(); ++i) {
    const char* name = FMStill_GetEntryName(i);
    if (!name) continue;
    for (const char* f : files)
      if (f && std::strcmp(f, name) == 0) FMStill_SetEntryMarked(i, 1);
  }
}

void RecallFromList() {
  if (g.row < 0 || g.row >= g.rows) return;
  if (FMStill_GetPairMode()) {
    const char* name = FMStill_GetEntryName(2 * g.row);
    if (name) Net_SendCommandF("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s", PairFirstOutput(), name);
    return;
  }
  // Column 0 holds the row number and recalls nothing. Row 3, column 2 is entry 2 * 3 + 2 - 1 = 7.
  const int32_t column = List_GetCurrentColumn(kList);
  if (column < 1 || column > 2) return;
  const char* name = FMStill_GetEntryName(2 * g.row + column - 1);
  if (name) Net_SendCommandF("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s", g.selected + 1, name);
}

void BuildRecallList() {
  g.rows = FmPairList_Build();
  List_SetSelectMode(kList, FMStill_GetPairMode() ? 0 : 1);
  g.row = FmPairList_ShowRow(g.row, g.rows);
}

// ---- Field Invert --------------------------------------------------------------------------------

void UpdateInvertButtons() {
  Local_PostF("LOCAL@Frame Mem@Recall@Field Invert@Select All#%s", BoolString(FmStill_AllMarked()));
  bool any = false;
  for (int32_t i = 0; i < FMStill_GetEntryCount() && !any; ++i) any = FMStill_IsEntryMarked(i) != 0;
  BT_SetInhibit(49, any ? 0 : 1);
}

// Bit b of FM_FieldInvertPending stands for block b. Blocks go out one at a time, lowest first:
// pending bits 1 and 3 give 1, and no bits give -1.
int32_t LowestPending() {
  for (int32_t b = 0; b < kBlocks; ++b)
    if (FM_FieldInvertPending & (1 << b)) return b;
  return -1;
}

void SendBlock(int32_t b) {
  // Two hex digits for the block, two for each byte and the terminator make 35 characters. With
  // only register 130 marked the text is 01, then 04, then fifteen times 00.
  char text[2 + 2 * kBlockBytes + 1];
  std::snprintf(text, sizeof text, "%02X", b);
  for (int32_t k = 0; k < kBlockBytes; ++k) std::snprintf(text + 2 + 2 * k, 3, "%02X", g_job.bits[b][k]);
  Net_SendCommandF("put Frame Mem@Recall@Field Invert#%s", text);
  // Each send, a resend included, starts the clock anew.
  g_job.timeout = FM_INVERT_TIMEOUT_MS;
}

void Progress() {
  const int32_t percent = g_job.total > 0 ? g_job.steps * 100 / g_job.total : 0;
  SetPopupProgress(g_job.pane, percent, nullptr);
}

void ClosePane() {
  const int32_t pane = g_job.pane;
  // The number is cleared before the pane is closed, so a further call finds 0 and does nothing.
  g_job.pane = 0;
  if (pane) ClosePopup(pane);
}

void StartInvert() {
  // A change of marks can release the button during a run, so a second press is stopped here:
  // resetting the job would wipe the bits that a resend needs.
  if (FM_FieldInvertPending) return;
  g_job = InvertJob{};
  for (int32_t i = 0; i < FMStill_GetEntryCount(); ++i) {
    const int32_t r = FMStill_GetEntryReg(i);
    if (r < 0 || !FMStill_IsEntryMarked(i)) continue;
    if (r >= kBlocks * kBlockRegisters) {
      Log(2, kLogCategory, "Field Invert: register %d lies beyond the blocks and is not inverted", r + 1);
      ++g_job.skipped;
      continue;
    }
    // Register 130 falls in block 1 as bit 2, which is byte 0 with the value 0x04. The lowest bit
    // of a byte is its lowest register.
    const int32_t b = r / kBlockRegisters, bit = r % kBlockRegisters;
    g_job.bits[b][bit / 8] = static_cast<uint8_t>(g_job.bits[b][bit / 8] | (1 << (bit % 8)));
    ++g_job.counts[b];
    ++g_job.total;
  }
  for (int32_t b = 0; b < kBlocks; ++b)
    if (g_job.counts[b] > 0) FM_FieldInvertPending |= 1 << b;
  // With nothing marked the run ends quietly; with only registers beyond the blocks marked, the
  // message appears.
  if (!FM_FieldInvertPending) {
    if (g_job.skipped) OpenMessagePopup("Field Invert", kFatalIcon, "Some registers were not inverted.");
    return;
  }
  BT_SetInhibit(49, 1);
  g_job.pane = OpenProgressPopup("Field Invert", "", 0);
  SetPopupProgress(g_job.pane, 0, nullptr);
  AppendPopupText(g_job.pane, "Inverting now...");
  if (g_job.skipped) AppendPopupText(g_job.pane, "\nSome registers are not inverted.");
  SendBlock(LowestPending());
}

void OnInvertAnswer(const char* value) {
  int64_t v = 0;
  if (!Num_ReadHex("Field Invert answer", value, 0, 0xFFFFFFFFLL, &v)) return;
  // The lowest byte is the status and the one above it the block: 0116 asks for block 1 again,
  // 0201 reports one step in block 2.
  const int32_t block = static_cast<int32_t>((v >> 8) & 0xFF), status = static_cast<int32_t>(v & 0xFF);
  // An answer after the time-out, or with no Field Invert of ours running, sends nothing again.
  if (block >= kBlocks || !FM_FieldInvertPending) return;
  if (status == kResend) {
    SendBlock(block);
    return;
  }
  if (status == kStep) {
    ++g_job.steps;
    Progress();
    return;
  }
  // A status other than resend or step ends the block, whatever its value. If others are pending,
  // the end counts as a step and the next block goes out.
  FM_FieldInvertPending &= ~(1 << block);
  if (FM_FieldInvertPending) {
    ++g_job.steps;
    Progress();
    SendBlock(LowestPending());
    return;
  }
  g_job.timeout = 0;
  SetPopupProgress(g_job.pane, 100, nullptr);
  UpdateInvertButtons();
  ClosePane();
  if (g_job.skipped) OpenMessagePopup("Field Invert", kFatalIcon, "Some registers were not inverted.");
}

void OnInvertTick(int32_t ms) {
  if (!FM_FieldInvertPending || g_job.timeout <= 0) return;
  g_job.timeout -= ms;
  if (g_job.timeout > 0) return;
  // The whole run is dropped, and with no block pending OnInvertAnswer ignores an answer that
  // still comes in.
  FM_FieldInvertPending = 0;
  UpdateInvertButtons();
  ClosePane();
  OpenMessagePopup("Field Invert", kFatalIcon, "Time out.");
}

// Outside pair mode the still on the selected output is the framed entry.
void FollowOutput() {
  if (!FMStill_GetPairMode()) {
    // A null file leaves the framed entry as it was. Otherwise the first entry of that name is
    // framed and the search stops.
    const char* file = FMStill_GetOutputFile(g.selected);
    for (int32_t i = 0; file && i < FMStill_GetEntryCount(); ++i) {
      const char* name = FMStill_GetEntryName(i);
      if (name && std::strcmp(name, file) == 0) {
        FmPanel_MarkedEntry.index = i;
        SafeStrCopy(FmPanel_MarkedEntry.name, name, sizeof FmPanel_MarkedEntry.name);
        FMStill_RequestRedraw();
        break;
      }
    }
  }
  UpdateInvertButtons();
}

// A run of register-model changes redoes what each page derives from the panel's list once, at the
// pass's tick, or before the next message the page handles (a value line of a listing excepted).
DeferredWork g_recall_marks = {MarkRecalled, 0, 0};
DeferredWork g_recall_list = {BuildRecallList, 0, 0};
DeferredWork g_invert_follow = {FollowOutput, 0, 0};


}  // namespace

// ---- Helpers of the thumbnail edition ------------------------------------------------------------

bool FmPath_Numbered(const char* path, const char* prefix, int32_t* n) {
  // Reads the number right behind the prefix and does not look at what follows it: with the prefix
  // FM, FM12#x gives 12 and FM alone gives 0. Another start returns false and leaves n untouched.
  const size_t len = std::strlen(prefix);
  if (!path || std::strncmp(path, prefix, len) != 0) return false;
  int32_t v = 0;
  for (const char* d = path + len; *d >= '0' && *d <= '9' && v < 100000; ++d) v = v * 10 + (*d - '0');
  *n = v;
  return true;
}

// Outputs count from 0, so even ones give 1 and odd ones 2: 4 gives 1, 5 gives 2.
int32_t FmThumb_Proc(int32_t selected) { return (selected & 1) + 1; }
int32_t FmThumb_PairProc(int32_t selected) { return FMStill_GetPairMode() ? 1 : FmThumb_Proc(selected); }

int32_t FmStill_AllMarked() {
  const int32_t n = FMStill_GetEntryCount();
  // An empty list does not count as all marked. Entries with a negative register are passed over
  // below.
  if (n == 0) return 0;
  for (int32_t i = 0; i < n; ++i)
    if (FMStill_GetEntryReg(i) >= 0 && !FMStill_IsEntryMarked(i)) return 0;
  return 1;
}

int32_t FmStill_ToggleAll() {
  // One unmarked register is enough to mark everything; only a fully marked list is cleared.
  const int32_t on = FmStill_AllMarked() ? 0 : 1;
  FMStill_SetEntryMarked(-1, on);
  return on;
}

int32_t FmPairList_Build() {
  List_Clear(kList);
  int32_t rows = 0;
  for (int32_t i = 0; i < FMStill_GetEntryCount(); ++i) {
    // Entries fill the rows two by two: entries 6 and 7 become columns 1 and 2 of row 3, which is
    // shown as number 4.
    const int32_t row = i / 2, column = (i & 1) + 1;
    List_SetCell(kList, 0, row, NumString(row + 1));
    const char* name = FMStill_GetEntryName(i);
    if (name) List_SetCell(kList, column, row, name + 1);
    else List_SetCellAttr(kList, column, row, 1);
    if (i & 1) ++rows;
  }
  List_SetRowCount(kList, rows);
  NB_SetRange(1, 1, rows > 1 ? rows : 1);
  return rows;
}

int32_t FmPairList_ShowRow(int32_t row, int32_t rows) {
  // The upper bound comes first: with no rows, row turns -1 and the next check makes it 0. That 0
  // names no existing row, so RecallFromList still compares it with the row count.
  if (row > rows - 1) row = rows - 1;
  if (row < 0) row = 0;
  List_SetCurrentRow(kList, row);
  NB_SetVar(1, row + 1);
  return row;
}

// ---- Recall Thumbnail ----------------------------------------------------------------------------

int32_t FmRecall_RecallThumbnail(const char* name) {
  // In pair mode M replaces the first character of the name, so S001 goes out as M001 to the first
  // output of the pair.
  if (!name || !name[0]) return -1;
  if (FMStill_GetPairMode())
    Net_SendCommandF("put Frame Mem@Recall@Recall Thumbnail@FM%d#M%s", PairFirstOutput(), name + 1);
  else
    Net_SendCommandF("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s", g.selected + 1, name);
  return 0;
}

int32_t FmRecall_Create(int32_t on) {
  // Opening does the work directly and closing must leave none waiting, so it is cancelled in both
  // cases.
  Deferred_Cancel(&g_recall_marks);
  if (!on) return 1;
  SetInvertTab();
  g.selected = FMStill_GetSelected();
  MarkRecalled();
  return 0;
}

int32_t FmRecall_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t c, intptr_t) {
  if (Deferred_Take(&g_recall_marks, code, code == LMSG_FMCTRLCHANGE)) return 0;
  switch (code) {
    case LMSG_FMSELCHANGE:
      g.selected = static_cast<int32_t>(a) & 7;
      MarkRecalled();
      break;
    case LMSG_FMREGSEL: FmRecall_RecallThumbnail(reinterpret_cast<const char*>(c)); break;
    case LMSG_FMOUTCHANGE:
    case LMSG_FMPAIRCHANGE: MarkRecalled(); break;
    default: break;
  }
  return 0;
}

// ---- Recall List ---------------------------------------------------------------------------------

int32_t FmRecallList_Create(int32_t on) {
  Deferred_Cancel(&g_recall_list);
  if (!on) return 1;
  SetInvertTab();
  g.selected = FMStill_GetSelected();
  BuildRecallList();
  return 0;
}

int32_t FmRecallList_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (Deferred_Take(&g_recall_list, code, code == LMSG_FMCTRLCHANGE)) return 0;
  switch (code) {
    case LMSG_LISTSEL:
      if (a == kList && b >= 0 && b < g.rows) {
        // The list already shows the touched row, so only the knob is set. A turned knob goes
        // through FmPairList_ShowRow, which sets both.
        g.row = static_cast<int32_t>(b);
        NB_SetVar(1, g.row + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= g.rows) g.row = FmPairList_ShowRow(static_cast<int32_t>(b) - 1, g.rows);
      break;
    case LMSG_BTNSEL:
      if (Is(a, "LOCAL@Frame Mem@Recall@Recall List@Recall")) RecallFromList();
      break;
    case LMSG_FMPAIRCHANGE: BuildRecallList(); break;
    case LMSG_FMSELCHANGE: g.selected = static_cast<int32_t>(a) & 7; break;
    default: break;
  }
  return 0;
}

// ---- Field Invert --------------------------------------------------------------------------------

int32_t FmRecallThumb_Create(int32_t on) {
  Deferred_Cancel(&g_invert_follow);
  if (!on) {
    Net_SendCommand("remove Frame Mem@Recall@Field Invert");
    return 1;
  }
  g.selected = FMStill_GetSelected();
  // The answer arrives as MSG_ITEM in FmRecallThumb_Proc, which turns pair mode off if it is on.
  Net_SendCommand("read Frame Mem@Recall@Recall Thumbnail@Pair");
  Net_SendCommand("add Frame Mem@Recall@Field Invert");
  FmPanel_MarkedEntry.index = -1;
  FmPanel_MarkedEntry.name[0] = '\0';
  UpdateInvertButtons();
  return 0;
}

int32_t FmRecallThumb_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  if (Deferred_Take(&g_invert_follow, code, code == LMSG_FMCTRLCHANGE)) return 0;
  switch (code) {
    case MSG_ITEM:
      // Waiting work is done before the answer is handled, so that the framed entry and the
      // buttons are up to date by then.
      if (Is(a, "Frame Mem@Recall@Field Invert")) Deferred_Flush(&g_invert_follow);
      if (Is(a, "Frame Mem@Recall@Recall Thumbnail@Pair")) {
        if (b && reinterpret_cast<const char*>(b)[0] == 't')
          Net_SendCommand("put Frame Mem@Recall@Recall Thumbnail@Pair#false");
      } else if (Is(a, "Frame Mem@Recall@Field Invert") && b) {
        OnInvertAnswer(reinterpret_cast<const char*>(b));
      }
      break;
    case LMSG_BTNSEL:
      if (Is(a, "LOCAL@Frame Mem@Recall@Field Invert@Field Invert")) {
        StartInvert();
      } else if (Is(a, "LOCAL@Frame Mem@Recall@Field Invert@Select All")) {
        FmStill_ToggleAll();
        UpdateInvertButtons();
      }
      break;
    case LMSG_FMREGSEL: {
      const char* name = reinterpret_cast<const char*>(c);
      FmRecall_RecallThumbnail(name);
      // Outside pair mode a touch also flips the mark of the framed entry. An index of -1 or an
      // entry without a name changes no mark.
      const int32_t m = FmPanel_MarkedEntry.index;
      if (!FMStill_GetPairMode() && m >= 0 && FMStill_GetEntryName(m)) {
        SafeStrCopy(FmPanel_MarkedEntry.name, FMStill_GetEntryName(m), sizeof FmPanel_MarkedEntry.name);
        FMStill_SetEntryMarked(m, FMStill_IsEntryMarked(m) ? 0 : 1);
      }
      UpdateInvertButtons();
      break;
    }
    case LMSG_FMSELCHANGE:
      g.selected = static_cast<int32_t>(a) & 7;
      FollowOutput();
      break;
    case LMSG_FMPAIRCHANGE:
      // The framed entry is dropped when pair mode changes; outside pair mode FollowOutput then
      // looks for a new one.
      FmPanel_MarkedEntry.index = -1;
      FmPanel_MarkedEntry.name[0] = '\0';
      FollowOutput();
      break;
    case LMSG_FMOUTCHANGE: FollowOutput(); break;
    case MSG_PANETICK: OnInvertTick(static_cast<int32_t>(a)); break;
    default: break;
  }
  return 0;
}
