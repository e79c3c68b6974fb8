// The Simple P/P Re-Entry Assign page: its two lists, keys and knobs, then the page code. Each of
// outputs 1-24 that carries one of the eight P/P signals takes a re-entry primary, "No Assign" or
// "Primary 1" .. "Primary 49" (item ReEntryAssign@0..23, value 0..49).
#include <cstdio>
#include <cstring>

#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/output_subpages.h"
#include "pages/setup_switcher/sw_output.h"
#include "pages/setup_system/eng_setup.h"

// Shows a list of outputs beside a list of primaries and sends the pairing chosen with Set or
// Clear. Init adds the items and fills both lists; values then arrive through Proc and OnValue.
// The source of an output lives in the SwOutputs table shared with the other output pages:
// OnAssign has it stored there, and OnSource searches it for the outputs that carry a reported
// source and marks those on a P/P signal eligible. A list touch and the output knob both move
// g.current, on which Set, Clear and their inhibits act.
#define SW_REENTRY SW_OUTPUT "@ReEntryAssign@"
#define REENTRY_LOCAL "LOCAL@ReEntry Assign@"

const ListRecord SwitcherReEntryAssignLists[] = {
    {1, 3, 15, 100, 76, {"Out#", "Output", "Re-Entry"}, {60, 135, 75}, {1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 430,
     0},
    {2, 2, 15, 455, 76, {"Src#", "Source"}, {60, 135}, {1, 1}, 0, 1, 0, 76, 430, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord SwitcherReEntryAssignButtons[] = {
    SwButtonIn(51, 51, BT_MOMENTARY, "Set", nullptr, REENTRY_LOCAL "Set#*"),
    SwButtonIn(52, 52, BT_MOMENTARY, "Clear", nullptr, REENTRY_LOCAL "Clear#*"),
    SW_BUTTONS_END,
};
// The output knob counts from 1 while its list rows count from 0. The source knob starts at 0, "No
// Assign", and equals its row.
const KnobRecord SwitcherReEntryAssignKnobs[] = {
    {1, "Output No", 16, 1, 24, "Panel@Common@Knob0", 7},
    {2, "Source No", 16, 0, 49, "Panel@Common@Knob1", 7},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherReEntryAssignPair = {SwitcherReEntryAssignPage_Proc, SwitcherReEntryAssignPage_Init};

namespace {

using sw::Text;

constexpr int32_t kOutputs = 24, kPrimaries = 50, kFcOutputs = 4;
constexpr const char* kEligible[] = {"P/P PGM1", "P/P PGM2", "P/P PGM3",   "P/P PGM4",
                                     "P/P PVW",  "P/P CLEAN", "P/P K-PVW1", "P/P K-PVW2"};

// Init clears eligible and assigned but leaves fc alone. primary holds the texts shown in both
// lists, so they are kept here and not in a local buffer.
struct ReEntryState {
  bool eligible[kOutputs];
  bool assigned[kOutputs];
  char primary[kPrimaries][12];
  int32_t fc[kFcOutputs] = {-1, -1, -1, -1};  // last FC output assignment (0..7), kept for the run
  int32_t current;
};
ReEntryState g;

// The whole label must match, case included: "P/P PGM1" passes, a longer name that begins the same
// way does not.
bool Eligible(const char* label) {
  for (const char* name : kEligible)
    if (std::strcmp(label, name) == 0) return true;
  return false;
}

// On a locked page the inhibit set by Init stands. Whether the output has a primary is not asked
// here; OnButton tests that for Clear.
void SetClearState() {
  if (EngSetup_PageLocked()) return;
  SwButtons_Inhibit({51, 52}, g.eligible[g.current] ? 0 : 1);
}

// The shared parser keeps the whole source code, as the Output pages do, and records every
// output's source in the shared table; this page shows outputs 1-24.
void OnAssign(const char* value) {
  int32_t i = 0;
  uint32_t kind = 0;
  // Outputs from 25 on have no row on this page.
  if (SwOutput_ParseAssignValue(value, &i, &kind) != 0 || i >= kOutputs) return;
  if (const char* label = SwOutput_SourceLabel(i)) List_SetCell(1, 1, i, label);
  List_Refresh(1);
}

void OnSource(const char* value) {
  int32_t t = 0, j = 0;
  if (SwOutput_ParseSourceValue(value, &t, &j) != 0) return;
  const SwSourceEntry& e = SwOutputs.sources[t][j];
  // Several outputs can carry the same source, so the loop does not stop at the first match.
  for (int32_t i = 0; i < kOutputs; ++i) {
    const SwOutputRow& r = SwOutputs.rows[i];
    if (r.kind != static_cast<uint32_t>(t) || std::strcmp(r.code, e.code) != 0) continue;
    List_SetCell(1, 1, i, e.label);
    if (Eligible(e.label)) {
      List_SetRowAttr(1, i, 0);
      g.eligible[i] = true;
    }
  }
  List_Refresh(1);
  SetClearState();
}

// The number after the prefix is the row and the value is the primary: @4 with value 12 puts
// "Primary 12" on row 4, which is output 5.
void OnReEntry(const char* path, const char* value) {
  int32_t n = 0, k = 0;
  if (!Num_Read("Re-Entry Assign output", path + std::strlen(SW_REENTRY), 0, kOutputs - 1, &n)) return;
  if (!Num_Read("Re-Entry Assign primary", value, 0, kPrimaries - 1, &k)) return;
  List_SetCell(1, 2, n, g.primary[k]);
  List_Refresh(1);
  // Lets OnButton skip a Clear for an output that has no primary.
  g.assigned[n] = k != 0;
  if (n == g.current) SetClearState();
}

void OnFcOutput(const char* path, const char* value) {
  const char* at = std::strstr(path, "Output Assign@");
  int32_t i = 0, v = 0;
  if (!at || !Num_Read("FC output", at + std::strlen("Output Assign@"), 0, kFcOutputs - 1, &i)) return;
  if (!Num_Read("FC output assignment", value, 0, 7, &v)) return;
  // Value 0 means output 15. A 2 for FC output 0 gives output 17, list row 16, with the text "17
  // (FC1)".
  g.fc[i] = v;
  // Outputs 15 to 22 first get their plain numbers back, so an output that an FC has left loses
  // its suffix.
  for (int32_t o = 15; o <= 22; ++o) {
    SwOutputRow& r = SwOutputs.rows[o - 1];
    std::snprintf(r.number, sizeof r.number, "%d", o);
    List_SetCell(1, 0, o - 1, r.number);
  }
  if (Board_HasFc(1) && Board_HasOut(1)) {
    for (int32_t fc = 0; fc < 2; ++fc) {
      // Still -1 while that FC output has not been reported.
      if (g.fc[fc] < 0) continue;
      SwOutputRow& r = SwOutputs.rows[g.fc[fc] + 15 - 1];
      std::snprintf(r.number, sizeof r.number, "%d (FC%d)", g.fc[fc] + 15, fc + 1);
      List_SetCell(1, 0, g.fc[fc] + 15 - 1, r.number);
    }
  }
  List_Refresh(1);
}

void OnValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  if (std::strcmp(path, SW_OUTPUT_ASSIGN) == 0) OnAssign(value);
  else if (std::strcmp(path, SW_OUTPUT_SOURCE) == 0) OnSource(value);
  else if (sw::StartsWith(path, SW_REENTRY)) OnReEntry(path, value);
  else if (std::strstr(path, "FC Adjust@Output Assign")) OnFcOutput(path, value);
}

// Set sends the first marked primary, -1 when none is marked.
void OnButton(const char* path) {
  if (std::strcmp(path, REENTRY_LOCAL "Set") == 0) {
    Net_SendCommandF("put " SW_REENTRY "%d#%d", g.current, List_GetFirstSelectedRow(2));
  } else if (std::strcmp(path, REENTRY_LOCAL "Clear") == 0) {
    if (g.assigned[g.current]) Net_SendCommandF("put " SW_REENTRY "%d#0", g.current);
  }
}

// Entry passes "add" and exit "remove". Sharing one list keeps the two in step, so an item added
// on entry is also removed on exit.
void Items(const char* verb) {
  Net_SendCommandF("%s " SW_OUTPUT_SOURCE, verb);
  Net_SendCommandF("%s " SW_OUTPUT_ASSIGN, verb);
  for (int32_t i = 0; i < 2; ++i) Net_SendCommandF("%s " SW_OUTPUT "@FC Adjust@Output Assign@%d", verb, i);
  for (int32_t n = 0; n < kOutputs; ++n) Net_SendCommandF("%s " SW_REENTRY "%d", verb, n);
}

}  // namespace

int32_t SwitcherReEntryAssignPage_Init(int32_t on) {
  if (!on) {
    Items("remove");
    return 1;
  }
  Items("add");
  for (int32_t i = 0; i < kOutputs; ++i) {
    SwOutputRow& r = SwOutputs.rows[i];
    std::snprintf(r.number, sizeof r.number, "%d", i + 1);
    // Drops the codes other pages left in the shared table. Otherwise a Source value could match
    // an old code before this output's Assign value arrives.
    SafeStrCopy(r.code, "0", sizeof r.code);
    List_SetCell(1, 0, i, r.number);
    // Attribute 1 stays until OnSource finds a P/P signal on the output.
    List_SetRowAttr(1, i, 1);
    g.eligible[i] = g.assigned[i] = false;
  }
  for (int32_t k = 0; k < kPrimaries; ++k) {
    if (k == 0) SafeStrCopy(g.primary[k], "No Assign", sizeof g.primary[k]);
    else std::snprintf(g.primary[k], sizeof g.primary[k], "Primary %d", k);
    List_SetCell(2, 0, k, NumString(k));
    List_SetCell(2, 1, k, g.primary[k]);
  }
  Blit_SurfaceUpd(423, 240, Graphics_Image(IMG_hidariya));
  // Starts on the current output of the shared table. One outside the first 24 has no row here, so
  // the page falls back to the first.
  const int32_t assign = SwOutputs.assign_current;
  g.current = assign >= 0 && assign < kOutputs ? assign : 0;
  List_SetCurrentRow(1, g.current);
  NB_SetVar(1, g.current + 1);
  NB_SetVar(2, 0);
  // Only an output on a P/P signal takes a primary, and every output starts ineligible: Set and
  // Clear start grey, not live for an output no Source value has shown to carry one.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({51, 52});
  else SetClearState();
  return 0;
}

int32_t SwitcherReEntryAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(Text(a), Text(b));
      break;
    case LMSG_BTNSEL: OnButton(Text(a)); break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < kOutputs) {
        // A touch sets the knob here, and the knob branch below sets the list row, so both show
        // the same output.
        g.current = static_cast<int32_t>(b);
        NB_SetVar(1, static_cast<double>(b + 1));
        SetClearState();
      } else if (a == 2 && b >= 0 && b < kPrimaries) {
        NB_SetVar(2, static_cast<double>(b));
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= kOutputs) {
        g.current = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(1, g.current);
        SetClearState();
      } else if (a == 2 && b >= 0 && b < kPrimaries) {
        List_SetCurrentRow(2, static_cast<int32_t>(b));
      }
      break;
    default: break;
  }
  return 0;
}
