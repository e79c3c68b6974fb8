// The FC Output Assign page: its two lists, keys and knobs, then the page code. FC outputs 1 and 2
// go either to outputs 15 and 16 together or to one each of outputs 17-22 (item value v means
// output v + 15); FC outputs 3 and 4 stay on outputs 39 and 40 and are only shown.
#include <cstdio>
#include <cstring>

#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/output_subpages.h"
#include "pages/setup_switcher/sw_output.h"
#include "pages/setup_system/eng_setup.h"

// Shows where FC outputs 1 to 4 go and lets the operator move the first two. Entry blanks the two
// lists and subscribes to the source, output and FC assignment items; the values come back through
// the page procedure to OnValue, which writes them into g and refreshes the lists. Keys send put
// commands, and an FC row's text changes only when the assigned value arrives. The mode, kept in g
// with the selected rows, is worked out from the two assigned outputs and decides whether the
// choice list and the Set key can be used.
#define SW_FC_OUT_ASSIGN SW_OUTPUT "@FC Adjust@Output Assign"
#define FC_OUT_LOCAL "LOCAL@FC Output Assign@"

const ListRecord SwitcherFcOutputAssignLists[] = {
    {1, 3, 5, 100, 76, {"FC Output", "Out#", "Output"}, {80, 50, 130}, {1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 210,
     0},
    {2, 2, 6, 448, 76, {"Out#", "Output"}, {50, 150}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 232, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Keys 49 and 50 share one item and differ only in the value after the #, which OnButton reads as
// the mode.
const ButtonRecord SwitcherFcOutputAssignButtons[] = {
    SwButton(49, BT_SELECT, "Out# 15-16", "FC Output1-2 Assign", FC_OUT_LOCAL "OutAssign#0"),
    SwButton(50, BT_SELECT, "Out# 17-22", "FC Output1-2 Assign", FC_OUT_LOCAL "OutAssign#1"),
    SwButton(51, BT_MOMENTARY, "Set", nullptr, FC_OUT_LOCAL "Set#*"),
    SW_BUTTONS_END,
};
// Knob 1 spans FC outputs 1 and 2, the two that can be moved. Knob 2 carries the real output
// number, so code that turns it into a row of list 2 subtracts kFirstChoice.
const KnobRecord SwitcherFcOutputAssignKnobs[] = {
    {1, "FC Output", 16, 1, 2, "Panel@Common@Knob0", 7},
    {2, "Output No", 16, 17, 22, "Panel@Common@Knob1", 7},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherFcOutputAssignPair = {SwitcherFcOutputAssignPage_Proc, SwitcherFcOutputAssignPage_Init};

namespace {

using sw::Text;

constexpr int32_t kFcRows = 4, kChoices = 6;
constexpr int32_t kFirstChoice = 17;  // output of choice row 0

struct FcRow {
  char fc[8];
  char output[12];  // an output number, with room for any int
  char name[24];
};
struct ChoiceRow {
  char output[8];
  char name[24];
};
struct FcOutputAssignState {
  FcRow rows[kFcRows];
  ChoiceRow choices[kChoices];
  int32_t mode;  // 0 outputs 15-16, 1 outputs 17-22
  int32_t row, choice;
};
FcOutputAssignState g;

// While this is true ApplyMode leaves keys and row attributes alone, so the inhibits set by the
// page's Init stay in force.
bool Frozen() { return EngSetup_PageLocked() || ThreeDMode; }

// The mode is posted before the Frozen test, so it also goes out on a locked page. The posted text
// equals a key's own item: mode 1 posts OutAssign#1, the item of key 50.
void ApplyMode() {
  Local_PostF(FC_OUT_LOCAL "OutAssign#%d", g.mode);
  if (Frozen()) return;
  // Set has nothing to send in mode 0, where the outputs are fixed as a pair. In mode 1 it is open
  // for the first two FC rows only.
  if (g.mode == 0) BT_SetInhibit(51, 1);
  else BT_SetInhibit(51, g.row == 0 || g.row == 1 ? 0 : 1);
  for (int32_t k = 0; k < kChoices; ++k) List_SetRowAttr(2, k, g.mode == 0 ? 1 : 0);
  List_Refresh(2);
}

// Takes a 1-based output number: 19 gives choice row 2. Numbers outside 17 to 22 and a null label
// are ignored, so callers pass whichever output they have without testing it first.
void NameChoice(int32_t o, const char* label) {
  const int32_t k = o - kFirstChoice;
  if (k < 0 || k >= kChoices || !label) return;
  SafeStrCopy(g.choices[k].name, label, sizeof g.choices[k].name);
  List_Refresh(2);
}

void Fill() {
  for (int32_t n = 0; n < kFcRows; ++n) {
    FcRow& r = g.rows[n];
    std::snprintf(r.fc, sizeof r.fc, "%d", n + 1);
    // Rows 0 and 1 stay blank until their assignment value arrives; rows 2 and 3 have fixed
    // numbers and get them here.
    SafeStrCopy(r.output, n < 2 ? " " : (n == 2 ? "39" : "40"), sizeof r.output);
    // SwOutput_SourceLabel is given the output number less one, so 38 and 39 stand for outputs 39
    // and 40.
    const char* label = n < 2 ? nullptr : SwOutput_SourceLabel(38 + n - 2);
    SafeStrCopy(r.name, label ? label : "Undefined", sizeof r.name);
    List_SetCell(1, 0, n, r.fc);
    List_SetCell(1, 1, n, r.output);
    List_SetCell(1, 2, n, r.name);
  }
  for (int32_t k = 0; k < kChoices; ++k) {
    ChoiceRow& c = g.choices[k];
    std::snprintf(c.output, sizeof c.output, "%d", kFirstChoice + k);
    SafeStrCopy(c.name, " ", sizeof c.name);
    List_SetCell(2, 0, k, c.output);
    List_SetCell(2, 1, k, c.name);
  }
}

// Handles a path ending in the 0-based FC output and a value of 0 to 7. Index 1 with value 4 puts
// output 19 and the name of its source in the second row.
void OnFcOutput(const char* path, const char* value) {
  const char* at = std::strstr(path, "Output Assign@");
  int32_t n = 0, v = 0;
  if (!at || !Num_Read("FC output", at + std::strlen("Output Assign@"), 0, 3, &n)) return;
  if (!Num_Read("FC output assignment", value, 0, 7, &v)) return;
  const int32_t o = v + 15;
  // Without a label for the output the row keeps both its old name and its old number, so the two
  // never come from different assignments.
  if (const char* label = SwOutput_SourceLabel(o - 1)) {
    SafeStrCopy(g.rows[n].name, label, sizeof g.rows[n].name);
    std::snprintf(g.rows[n].output, sizeof g.rows[n].output, "%d", o);
    List_Refresh(1);
  }
  // The mode depends on both rows, so the value for index 0 alone does not decide it. Going from
  // 15 and 16 to 17 and 18, the rows read 17 and 16 after the first value, and only the second
  // completes the pair.
  if (n == 0) return;
  g.mode = std::strcmp(g.rows[0].output, "15") == 0 && std::strcmp(g.rows[1].output, "16") == 0 ? 0 : 1;
  ApplyMode();
}

// The MP2 preview sources of these switcher models are named "... PVW1" while their bank runs
// Multi Program 2, by the codes these models report; the shared parser has renamed the previews of
// the other models' codes already.
struct PreviewRange {
  int32_t first, last, bank;
  const char* name;
};
// The code ranges are inclusive and do not overlap, so a source matches one row at most.
constexpr PreviewRange kPreviews[] = {
    {83, 88, 1, "M/E-1 PVW"}, {91, 96, 2, "M/E-2 PVW"}, {99, 104, 3, "M/E-3 PVW"}, {108, 113, 0, "P/P PVW"}};

void OnSource(const char* value) {
  int32_t t = 0, j = 0;
  if (SwOutput_ParseSourceValue(value, &t, &j) != 0) return;
  SwSourceEntry& e = SwOutputs.sources[t][j];
  // Starts at -1, which lies in none of the preview ranges.
  int32_t code = -1;
  Num_Read(nullptr, e.code, 0, 65535, &code);
  // The label must equal the plain name exactly, so one that already ends in 1 does not get a
  // second 1. The change is made in the shared source table, not in a copy for this page.
  for (const PreviewRange& p : kPreviews)
    if (code >= p.first && code <= p.last && IsMp2OnMe(p.bank) == 1 && std::strcmp(e.label, p.name) == 0)
      std::snprintf(e.label, sizeof e.label, "%s1", p.name);
  // One source can feed several outputs, so the loop runs on after a match. Kind and code must
  // both agree, as the code is compared only within its kind.
  for (int32_t o = kFirstChoice; o < kFirstChoice + kChoices; ++o) {
    const SwOutputRow& r = SwOutputs.rows[o - 1];
    if (r.kind == static_cast<uint32_t>(t) && std::strcmp(r.code, e.code) == 0) NameChoice(o, e.label);
  }
}

// The shared parser keeps the whole source code, as the Output pages do, so that every page of the
// shared table compares the same codes.
void OnAssign(const char* value) {
  int32_t i = 0;
  uint32_t kind = 0;
  if (SwOutput_ParseAssignValue(value, &i, &kind) != 0) return;
  // The parsed index is 0-based: 18 means output 19. Outputs that are not choices are dropped by
  // NameChoice.
  NameChoice(i + 1, SwOutput_SourceLabel(i));
}

void OnValue(const char* path, const char* value) {
  // Local posts, ApplyMode's own among them, and knob items are not switcher values and are
  // dropped first. The FC item is then matched by substring because its path ends in an index.
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  if (std::strstr(path, "FC Adjust@Output Assign")) OnFcOutput(path, value);
  else if (std::strcmp(path, SW_OUTPUT_ASSIGN) == 0) OnAssign(value);
  else if (std::strcmp(path, SW_OUTPUT_SOURCE) == 0) OnSource(value);
}

void OnButton(const char* path, const char* value) {
  if (std::strstr(path, "Set")) {
    // The rows are taken from the lists at the moment of the press, replacing what g held.
    g.row = List_GetCurrentRow(1);
    g.choice = List_GetCurrentRow(2);
    // FC outputs 3 and 4 stay on outputs 39 and 40: only FC outputs 1 and 2 take a choice.
    if (g.row < 0 || g.row > 1 || g.choice < 0 || g.choice >= kChoices) return;
    // Choice row 0 is output 17, which is item value 2, hence the added 2; the last row, 5, gives
    // 7 for output 22.
    Net_SendCommandF("put " SW_FC_OUT_ASSIGN "@%d#%d", g.row, g.choice + 2);
  } else if (std::strstr(path, "OutAssign")) {
    int32_t mode = 0;
    if (!Num_Read("FC Output Assign mode", value, 0, 1, &mode)) return;
    g.mode = mode;
    // Mode 0 sends values 0 and 1 for outputs 15 and 16, mode 1 sends 2 and 3 for outputs 17 and
    // 18. Index 0 goes first because OnFcOutput settles the mode on the value for index 1.
    for (int32_t i = 0; i < 2; ++i) Net_SendCommandF("put " SW_FC_OUT_ASSIGN "@%d#%d", i, 2 * mode + i);
    g.row = 0;
    List_SetCurrentRow(1, 0);
    NB_SetVar(1, 1);
  }
}

// Add and remove share this list so that leaving drops exactly what entry subscribed. FC outputs 3
// and 4 are left out because their outputs are fixed.
void Items(const char* verb) {
  Net_SendCommandF("%s " SW_OUTPUT_SOURCE, verb);
  Net_SendCommandF("%s " SW_OUTPUT_ASSIGN, verb);
  for (int32_t i = 0; i < 2; ++i) Net_SendCommandF("%s " SW_FC_OUT_ASSIGN "@%d", verb, i);
}

}  // namespace

int32_t SwitcherFcOutputAssignPage_Init(int32_t on) {
  if (!on) {
    Items("remove");
    return 1;
  }
  // Fill comes before the subscription, since it blanks the names that the subscribed values then
  // fill in.
  Fill();
  Items("add");
  Blit_SurfaceUpd(414, 129, Graphics_Image(IMG_hidariya));
  // A negative current row means no selection and is taken as the first row.
  g.row = List_GetCurrentRow(1) < 0 ? 0 : List_GetCurrentRow(1);
  NB_SetVar(1, g.row + 1);
  g.choice = List_GetCurrentRow(2) < 0 ? 0 : List_GetCurrentRow(2);
  NB_SetVar(2, g.choice + kFirstChoice);
  // FC outputs 3 and 4 get the same row attribute that ApplyMode gives the choices in mode 0.
  List_SetRowAttr(1, 2, 1);
  List_SetRowAttr(1, 3, 1);
  if (ThreeDMode) BT_SetInhibit(51, 1);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51});
  return 0;
}

int32_t SwitcherFcOutputAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(Text(a), Text(b));
      break;
    case LMSG_BTNSEL: OnButton(Text(a), Text(b)); break;
    case LMSG_LISTSEL:
      // List rows are 0-based while knob 1 counts from 1. A new FC row calls ApplyMode because the
      // Set key depends on the row.
      if (a == 1 && b >= 0 && b < kFcRows) {
        g.row = static_cast<int32_t>(b);
        NB_SetVar(1, static_cast<double>(b + 1));
        ApplyMode();
      } else if (a == 2 && b >= 0 && b < kChoices) {
        g.choice = static_cast<int32_t>(b);
        NB_SetVar(2, static_cast<double>(b + kFirstChoice));
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= kFcRows) {
        List_SetCurrentRow(1, static_cast<int32_t>(b) - 1);
        g.row = static_cast<int32_t>(b) - 1;
      } else if (a == 2 && b >= kFirstChoice && b < kFirstChoice + kChoices) {
        List_SetCurrentRow(2, static_cast<int32_t>(b) - kFirstChoice);
        g.choice = static_cast<int32_t>(b) - kFirstChoice;
      }
      break;
    default: break;
  }
  return 0;
}
