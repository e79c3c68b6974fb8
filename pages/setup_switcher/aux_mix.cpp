// The Output Aux Mix page: its two lists, keys and knobs, then the page code. An AUX mix joins the
// buses AUX(2k+1) and AUX(2k+2) on an output pair (the first output of the pair shows the odd
// bus). Set marks a pair pending (yellow) on the page only; Execute sends every pending row; Clear
// drops them and reads the server's state again.
#include <cstdio>
#include <cstring>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/output_subpages.h"
#include "pages/setup_switcher/sw_output.h"
#include "pages/setup_system/eng_setup.h"

#if SW_ME_COUNT == 4
#include "build4/output_rows4.h"
#endif

// Shows and edits AUX mixes through a page-side copy of the output rows. Server values pass
// through the SwOutput model calls into g.rows; after each one the labels and mixes are also
// saved, and Fill redraws both lists from the copy. The keys work on g.rows too, and Execute is
// the one that turns rows into put commands. Rows are tied to a mix by their label text, "AUX1"
// and so on, so the labels must be in place before mix values can find their rows.
#define AUX_MIX_LOCAL "LOCAL@Engineering Setup@Switcher@Aux Mix@"

namespace {
// An output pair holds one mix, so there are half as many mixes as outputs.
constexpr int32_t kOutputs = build::FourMe ? 24 : 48;
constexpr int32_t kMixes = build::FourMe ? 12 : 24;  // mix row kMixes is "Disable"
}  // namespace

const ListRecord SwitcherAuxMixLists[] = {
    {1, 3, 15, 100, 76, {"Out#", "Output", "Aux Mix"}, {90, 135, 100}, {1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 430,
     0},
    {2, 2, 15, 521, 76, {"No", "Aux Mix"}, {30, 100}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 430, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord SwitcherAuxMixButtons[] = {
    SwButton(51, BT_MOMENTARY, "Set", nullptr, AUX_MIX_LOCAL "Set#*"),
    SwButton(53, BT_MOMENTARY, "Clear", nullptr, AUX_MIX_LOCAL "Clear#*"),
    SwButton(54, BT_MOMENTARY, "Execute", nullptr, AUX_MIX_LOCAL "Execute#*"),
    SW_BUTTONS_END,
};
const KnobRecord SwitcherAuxMixKnobs[] = {
    {1, "Output No", 16, 1, kOutputs, "Panel@Common@Knob0", 7},
    {2, "Aux Mix", 16, 1, kMixes + 1, "Panel@Common@Knob1", 7},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherAuxMixPair = {SwitcherAuxMixPage_Proc, SwitcherAuxMixPage_Init};

namespace {

using sw::Equals;
using sw::Text;

// Fill hands these numbers straight to List_SetRowAttr, so they are drawing attributes as well as
// states, and the model's Aux Mix rows deliver the same numbers. Renumbering them would change the
// colours.
enum RowState : int32_t { STATE_FREE = 0, STATE_FIXED = 1, STATE_PENDING = 3 };
// No mix value received yet, which Fill shows as a blank. It differs from kMixes, which is an
// explicit Disable.
constexpr int32_t kNoMix = -1;
constexpr int32_t kAuxBuses = 2 * kMixes;

struct AuxMixOutputRow {
  char number[20];
  char label[32];
  // Copies of label and mix taken after each incoming value; Set puts them back when a pending mix
  // is moved to other outputs.
  char saved_label[32];
  int32_t mix, saved_mix;
  int32_t state;
};
struct MixRow {
  char number[4];
  char name[16];
};
struct AuxMixState {
  AuxMixOutputRow rows[kOutputs];
  MixRow mixes[kMixes + 1];
  int32_t output, mix;  // the selections, kept across visits
};
AuxMixState g;

// A loose test that accepts "AUX" anywhere in the text. AuxIndex wants the exact name: "AUX7"
// gives 6, while "AUX1/2 Mix" gives -1.
bool HasAux(const char* label) { return std::strstr(label, "AUX") != nullptr; }
// The AUX index (0-based) whose name the label is, -1 for none.
int32_t AuxIndex(const char* label) {
  char name[8];
  for (int32_t j = 0; j < kAuxBuses; ++j) {
    std::snprintf(name, sizeof name, "AUX%d", j + 1);
    if (std::strcmp(label, name) == 0) return j;
  }
  return -1;
}
void SetLabel(AuxMixOutputRow& r, const char* label) { SafeStrCopy(r.label, label, sizeof r.label); }
void SetAuxLabel(AuxMixOutputRow& r, int32_t j) { std::snprintf(r.label, sizeof r.label, "AUX%d", j + 1); }

bool PairMode3d() { return ThreeDMode == 1 || (SwrFormat == 6 && Swr_SingleAt1080p()); }
// Outputs tied up in a 3D pair or a 4K link are not open to an AUX mix. Four-M/E builds skip the
// question.
bool Fixed(int32_t o) {
  if (build::FourMe) return false;
  return SwOutput_3dPairState(o) != 0 || SwOutput_Is4kLinkedOutput(o);
}

// The same list of items serves "add", "read" and "remove", so leaving the page drops exactly what
// entering it asked for.
void Items(const char* verb) {
  Net_SendCommandF("%s " SW_OUTPUT_ASSIGN, verb);
  Net_SendCommandF("%s " SW_OUTPUT_SOURCE, verb);
  if (!build::FourMe) Net_SendCommandF("%s " SW_OUTPUT_INHIBIT, verb);
  // The enable item of a mix is filed under its odd bus: AUX1/2 under 1, AUX3/4 under 3.
  for (int32_t n = 1; n < kAuxBuses; n += 2) Net_SendCommandF("%s " SW_OUTPUT_AUX_MIX "@%d@Aux Mix Enable", verb, n);
}

// Drops pending edits and known values but leaves the two selections alone. The output numbers
// come from SwOutputs, so that must be set up first.
void Reset() {
  for (int32_t i = 0; i < kOutputs; ++i) {
    AuxMixOutputRow& r = g.rows[i];
    SafeStrCopy(r.number, SwOutputs.rows[i].number, sizeof r.number);
    SetLabel(r, "Undefined");
    SafeStrCopy(r.saved_label, "--", sizeof r.saved_label);
    r.mix = r.saved_mix = kNoMix;
    r.state = STATE_FREE;
  }
  for (int32_t k = 0; k <= kMixes; ++k) {
    MixRow& m = g.mixes[k];
    std::snprintf(m.number, sizeof m.number, "%d", k + 1);
    // Row 0 reads "AUX1/2 Mix" and row 2 "AUX5/6 Mix"; the extra last row is Disable.
    if (k < kMixes) std::snprintf(m.name, sizeof m.name, "AUX%d/%d Mix", 2 * k + 1, 2 * k + 2);
    else SafeStrCopy(m.name, "Disable", sizeof m.name);
  }
}

void Fill() {
  for (int32_t i = 0; i < kOutputs; ++i) {
    const AuxMixOutputRow& r = g.rows[i];
    List_SetCell(1, 0, i, r.number);
    List_SetCell(1, 1, i, r.label);
    // The mix name appears just for outputs that carry an AUX bus; other rows get a blank even if
    // a mix is still stored.
    List_SetCell(1, 2, i, HasAux(r.label) && r.mix >= 0 && r.mix <= kMixes ? g.mixes[r.mix].name : " ");
    List_SetRowAttr(1, i, static_cast<uint8_t>(r.state));
    // Takes the pending colour off the number cell again, so it has to follow the row attribute.
    if (r.state == STATE_PENDING) List_SetCellAttr(1, 0, i, 0);
  }
  for (int32_t i = 0; i + 1 < kOutputs; i += 2) {
    const AuxMixOutputRow& r = g.rows[i];
    // In a pair whose mix is on and not pending, the second output's label gets attribute 1, the
    // number of STATE_FIXED. Disable is left out by the test against kMixes.
    if (HasAux(r.label) && r.state == STATE_FREE && r.mix >= 0 && r.mix < kMixes) List_SetCellAttr(1, 1, i + 1, 1);
  }
  for (int32_t k = 0; k <= kMixes; ++k) {
    List_SetCell(2, 0, k, g.mixes[k].number);
    List_SetCell(2, 1, k, g.mixes[k].name);
  }
  List_Refresh(1);
  List_Refresh(2);
}

// The lock comes first and overrides the rest. Otherwise the keys follow the chosen output, so
// this has to run again whenever the selection changes.
void RefreshKeys() {
  if (EngSetup_PageLocked()) {
    SwButtons_Inhibit({51, 53, 54});
    return;
  }
  if (build::FourMe) return;
  SwButtons_Inhibit({51, 53, 54}, Fixed(g.output) ? 1 : 0);
}

// ---- Values -------------------------------------------------------------------------------------

// swmenu4: the output's label by its link code, and the names of the rows that follow an output,
// from the output rows; an output on an output-type source is marked.
void TakeRowLabels(int32_t o) {
#if SW_ME_COUNT == 4
  constexpr int32_t kUntouched = -1;
  // The model calls below write into shared rows without reporting which. Marking each row
  // beforehand lets the last loop pick out those that were written.
  for (SwAuxMixPageRow& row : SwOutputs.aux_mix_rows) {
    row.state = kUntouched;
    row.name[0] = '\0';
  }
  int32_t code = -1;
  Num_Read(nullptr, SwOutputs.rows[o].code, 0, INT32_MAX, &code);
  SwitcherOutput_LabelRow(o, code);
  SwitcherOutput_MarkNamedOutput(o, g.rows[o].label);
  SafeStrCopy(g.rows[o].number, OutputRows[o].label, sizeof g.rows[o].number);
  for (int32_t i = 0; i < kOutputs; ++i) {
    const SwAuxMixPageRow& row = SwOutputs.aux_mix_rows[i];
    if (row.state == kUntouched) continue;
    // An empty name means the row has a new state but no new label, so the old label stays.
    if (row.name[0]) SetLabel(g.rows[i], row.name);
    g.rows[i].state = row.state;
  }
#else
  (void)o;
#endif
}

void OnAssign(const char* value) {
  int32_t o = 0;
  uint32_t kind = 0;
  if (SwOutput_ParseAssignValue(value, &o, &kind) != 0 || o >= kOutputs) return;
  AuxMixOutputRow& r = g.rows[o];
  const SwOutputRow& shared = SwOutputs.rows[o];
  // The kind picks a source table, and the label is the one whose code equals the output's.
  // Without a match the row keeps its old label.
  if (kind < static_cast<uint32_t>(SW_SOURCE_TABLES)) {
    for (int32_t j = 0; j < SwOutputs.count[kind]; ++j)
      if (std::strcmp(SwOutputs.sources[kind][j].code, shared.code) == 0) SetLabel(r, SwOutputs.sources[kind][j].label);
  }
  // An assignment from the server ends a pending edit on this output; the cases below may still
  // mark it fixed.
  r.state = STATE_FREE;
  if (build::FourMe) {
    TakeRowLabels(o);
    return;
  }
  if (PairMode3d()) {
    const int32_t pair = SwOutput_3dPairState(o);
    // Pair state 2 blanks the output to "--" with code "0". Other non-zero states keep the label
    // but still fix the row.
    if (pair == 2) {
      SafeStrCopy(SwOutputs.rows[o].code, "0", sizeof SwOutputs.rows[o].code);
      SetLabel(r, "--");
      r.state = STATE_FIXED;
      return;
    }
    r.state = pair == 0 ? STATE_FREE : STATE_FIXED;
  }
  if (SwOutput_Is4kLinkedOutput(o)) {
    SafeStrCopy(SwOutputs.rows[o].code, "0", sizeof SwOutputs.rows[o].code);
    SetLabel(r, "--");
    r.state = STATE_FIXED;
  }
}

// The model writes the rows of the outputs on that source into its Aux Mix rows; the rows it
// wrote are those no longer marked.
void SwitcherAuxMixPage_OnSource(const char* value) {
  constexpr int32_t kUntouched = -1;
  for (SwAuxMixPageRow& row : SwOutputs.aux_mix_rows) row.state = kUntouched;
  int32_t t = 0, j = 0;
  SwOutput_ApplySourceValue(value, &t, &j);
  for (int32_t o = 0; o < kOutputs; ++o) {
    const SwAuxMixPageRow& row = SwOutputs.aux_mix_rows[o];
    if (row.state == kUntouched) continue;
    SetLabel(g.rows[o], row.name);
    g.rows[o].state = row.state;
  }
}

void OnInhibit(const char* value) {
  const int32_t o = SwOutput_ApplyInhibitValue(value);
  if (o >= 0 && o < kOutputs) g.rows[o].state = SwOutputs.aux_mix_rows[o].state;
}

void OnEnable(const char* path, const char* value) {
  const char* at = std::strstr(path, "Aux Mix@");
  int32_t n = 0;
  // Even bus numbers are refused, as a mix is filed under its odd bus.
  if (!at || !Num_Read("Aux Mix bus", at + std::strlen("Aux Mix@"), 1, kAuxBuses - 1, &n) || n % 2 == 0) return;
  for (AuxMixOutputRow& r : g.rows) {
    // Rows are found by label, so the assignment has to be known first; Items lists it ahead of
    // the enables. For bus 5 the indexes 4 and 5 match, AUX5 and AUX6, and a value starting with
    // "t" gives mix (5 - 1) / 2 = 2.
    const int32_t j = AuxIndex(r.label);
    if (j != n - 1 && j != n) continue;
    r.mix = value[0] == 't' ? (n - 1) / 2 : kMixes;
    r.state = STATE_FREE;
  }
}

void OnValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL")) return;
  if (Equals(path, SW_OUTPUT_ASSIGN)) OnAssign(value);
  else if (Equals(path, SW_OUTPUT_SOURCE)) SwitcherAuxMixPage_OnSource(value);
  else if (!build::FourMe && Equals(path, SW_OUTPUT_INHIBIT)) OnInhibit(value);
  else if (std::strstr(path, SW_OUTPUT_AUX_MIX) && std::strstr(path, "Aux Mix Enable")) OnEnable(path, value);
  for (AuxMixOutputRow& r : g.rows) {
    SafeStrCopy(r.saved_label, r.label, sizeof r.saved_label);
    r.saved_mix = r.mix;
  }
  Fill();
}

// ---- Keys ---------------------------------------------------------------------------------------

void Set() {
  // Changes page rows alone. Choosing Disable marks the present AUX pair for switching off;
  // choosing a mix puts its two buses on the pair that contains the chosen output.
  const int32_t o = g.output, m = g.mix;
  if (o < 0 || o >= kOutputs || m < 0 || m > kMixes) return;
  if (m == kMixes) {
    const int32_t p = o % 2 == 0 ? o + 1 : o - 1;
    if (p >= kOutputs) return;
    const int32_t j = AuxIndex(g.rows[o].label), k = AuxIndex(g.rows[p].label);
    // Disable needs both outputs to carry the two buses of one mix in order. Output indexes 4 and
    // 5 with AUX7 and AUX8 pass; the same buses swapped are refused.
    if (j < 0 || k < 0 || j % 2 != o % 2 || k != (o % 2 == 0 ? j + 1 : j - 1)) return;
    for (int32_t i : {o, p}) {
      g.rows[i].mix = kMixes;
      g.rows[i].state = STATE_PENDING;
    }
    return;
  }
  const int32_t a = 2 * m, b = 2 * m + 1;  // the AUX indexes of the pair
  for (AuxMixOutputRow& r : g.rows) {
    const int32_t j = AuxIndex(r.label);
    // If this mix is already pending on other outputs, those rows go back to their saved label and
    // mix, so moving it does not leave the earlier choice behind. A row equal to its saved copy
    // needs no undoing.
    if ((j != a && j != b) || r.state != STATE_PENDING) continue;
    if (std::strcmp(r.label, r.saved_label) == 0 && r.mix == r.saved_mix) continue;
    SetLabel(r, r.saved_label);
    r.mix = r.saved_mix;
    r.state = STATE_FREE;
  }
  // Either output of a pair selects the whole pair: index 7 gives first 6, so rows 6 and 7 are
  // set.
  const int32_t first = o - o % 2;
  if (first + 1 >= kOutputs) return;
  SetAuxLabel(g.rows[first], a);
  SetAuxLabel(g.rows[first + 1], b);
  for (int32_t i : {first, first + 1}) {
    g.rows[i].mix = m;
    g.rows[i].state = STATE_PENDING;
  }
}

void Execute() {
  for (int32_t i = 0; i < kOutputs; ++i) {
    const AuxMixOutputRow& r = g.rows[i];
    // HasAux weeds out other labels cheaply; AuxIndex then demands an exact bus name, since its
    // index goes into the command.
    if (r.state != STATE_PENDING || !HasAux(r.label)) continue;
    const int32_t j = AuxIndex(r.label);
    if (j < 0) continue;
    Net_SendCommandF("put " SW_OUTPUT_ASSIGN "#%d,%d,%d", i + 1, j, 9);
    // Both rows of a pair arrive at the same odd bus: AUX5 has index 4 and gives 5, AUX6 has index
    // 5 and also gives 5. The rows stay pending here; the state is cleared when server values come
    // in.
    Net_SendCommandF("put " SW_OUTPUT_AUX_MIX "@%d@Aux Mix Enable#%s", j - j % 2 + 1,
                     r.mix == kMixes ? "false" : "true");
  }
}

void OnButton(const char* path) {
  if (Equals(path, AUX_MIX_LOCAL "Set")) {
    Set();
  } else if (Equals(path, AUX_MIX_LOCAL "Execute")) {
    Execute();
  } else if (Equals(path, AUX_MIX_LOCAL "Clear")) {
    // The rows must be emptied before the read, so that the answers fill clean rows.
    Reset();
    Items("read");
  } else {
    return;
  }
  Fill();
}

// Stores a 0-based choice if it is in range. True tells the caller to copy it to the other
// control; a refused choice leaves lists, knobs and keys as they were.
bool Choose(int32_t list, int32_t row) {
  if (list == 1 && row >= 0 && row < kOutputs) g.output = row;
  else if (list == 2 && row >= 0 && row <= kMixes) g.mix = row;
  else return false;
  RefreshKeys();
  return true;
}

}  // namespace

int32_t SwitcherAuxMixPage_Init(int32_t on) {
  if (!on) {
    Items("remove");
    return 1;
  }
  Items("add");
  // InitRows has to precede Reset, which copies the output numbers, and Fill then draws the rows
  // Reset has prepared.
  SwOutput_InitRows();
  SwOutput_ClearSources();
  Reset();
  Fill();
  // The selections survive from earlier visits and are used as row indexes, so they are checked
  // again before use.
  if (g.output < 0 || g.output >= kOutputs) g.output = 0;
  if (g.mix < 0 || g.mix > kMixes) g.mix = 0;
  List_SetCurrentRow(1, g.output);
  NB_SetVar(1, g.output + 1);
  List_SetCurrentRow(2, g.mix);
  NB_SetVar(2, g.mix + 1);
  RefreshKeys();
  return 0;
}

int32_t SwitcherAuxMixPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(Text(a), Text(b));
      break;
    case LMSG_BTNSEL: OnButton(Text(a)); break;
    case LMSG_LISTSEL:
      // List and knob of a choice share the same id, so a addresses either one. List row 4 sets
      // the knob to 5, and below knob value 5 selects row 4.
      if (Choose(static_cast<int32_t>(a), static_cast<int32_t>(b)))
        NB_SetVar(static_cast<int32_t>(a), static_cast<double>(b + 1));
      break;
    case LMSG_KNOBVAR:
      if (Choose(static_cast<int32_t>(a), static_cast<int32_t>(b) - 1))
        List_SetCurrentRow(static_cast<int32_t>(a), static_cast<int32_t>(b) - 1);
      break;
    default: break;
  }
  return 0;
}
