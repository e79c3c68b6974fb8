// The Output Active Area Size page: its list, keys and knob, then the page code over its own
// source list and output table. Outputs form twelve groups of four (group 2m: outputs 8m+1, +3,
// +5, +7; group 2m+1: 8m+2, +4, +6, +8); the size is set on the first group of a pair, and only
// while both groups' first outputs carry a re-entry source below code 10.
#include <cstdio>
#include <cstring>

#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/output_subpages.h"
#include "pages/setup_switcher/sw_output.h"
#include "pages/setup_system/eng_setup.h"

// Shows the twelve output groups with their active area sizes and lets two keys change the size of
// the selected group. Init subscribes to the source, assignment and size items and fills the rows.
// Values arriving through the page procedure then update the tables in g, from which RefreshGroup
// derives a group's name and usability. SizeButtons runs after a change of row, size or group to
// show the current size and set the keys. The list and the knob choose the same row, so each moves
// the other.
#define SW_OUT_ACTIVE_SIZE SW_OUTPUT "@4K Active Size"

const ListRecord SwitcherOutActiveAreaLists[] = {
    {1, 4, 12, 100, 76, {"No", "Out#", "Output", "Active Area Size"}, {50, 130, 140, 110}, {1, 1, 1, LIST_SEPARATOR_NONE}, 0, 1,
     0, 76, 364, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The link text before '#' is the path that SizeButtons posts and that the page procedure compares
// on a key press, so all three must change together.
const ButtonRecord SwitcherOutActiveAreaButtons[] = {
    SwButton(49, BT_SELECT, "3840x2160", "Active Area Size", "LOCAL@" SW_OUT_ACTIVE_SIZE "@Active Size#3840x2160"),
    SwButton(50, BT_SELECT, "4096x2160", "Active Area Size", "LOCAL@" SW_OUT_ACTIVE_SIZE "@Active Size#4096x2160"),
    SW_BUTTONS_END,
};
const KnobRecord SwitcherOutActiveAreaKnobs[] = {
    {1, "No", 16, 1, 12, "Panel@Common@Knob0", 7},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherOutActiveAreaPair = {SwitcherOutActiveAreaPage_Proc, SwitcherOutActiveAreaPage_Init};

namespace {

using sw::Equals;
using sw::Text;

constexpr int32_t kList = 1;
constexpr int32_t kGroups = 12;
constexpr int32_t kOutputs = 48;
constexpr int32_t kSources = 256;
constexpr int32_t kReEntryType = 9;

struct GroupRow {
  char number[3];
  char outputs[16];
  char output[32];
  char size[16];
  bool usable;
};
struct SourceEntry {
  int32_t code, type;
  char label[32];
};
struct OutputEntry {
  int32_t code, type;
  char label[32];
};
struct ActiveAreaState {
  GroupRow rows[kGroups];  // kept between visits
  SourceEntry sources[kSources];
  int32_t count;  // sources of this visit
  OutputEntry outputs[kOutputs];
  int32_t current;
  bool started;  // the output table set to "no source" once
};
ActiveAreaState g;

// The first output (0-based) of group gr, and the group whose first output is o (-1 none).
int32_t FirstOutput(int32_t gr) { return 8 * (gr / 2) + gr % 2; }
// Inverse of FirstOutput: o = 9 gives 2 * 1 + 1 = 3, and FirstOutput(3) is 8 + 1 = 9. An output
// such as 10, which is not the first of its group, gives -1.
int32_t GroupOfFirst(int32_t o) { return o >= 0 && o < kOutputs && o % 8 < 2 ? 2 * (o / 8) + o % 8 : -1; }

// Either member of a pair may be passed: groups 6 and 7 both give first = 6.
bool PairUsable(int32_t gr) {
  const int32_t first = gr - gr % 2;
  return g.rows[first].usable && g.rows[first + 1].usable;
}

void SizeButtons() {
  Local_PostF("LOCAL@" SW_OUT_ACTIVE_SIZE "@Active Size#%s", g.rows[g.current].size);
  // A locked page returns before the inhibit call, so arriving values cannot enable the keys
  // again.
  if (EngSetup_PageLocked()) return;
  SwButtons_Inhibit({49, 50}, g.current % 2 == 0 && PairUsable(g.current) ? 0 : 1);
}

void RefreshGroup(int32_t o) {
  const int32_t gr = GroupOfFirst(o);
  if (gr < 0) return;
  const OutputEntry& out = g.outputs[o];
  SafeStrCopy(g.rows[gr].output, out.label, sizeof g.rows[gr].output);
  g.rows[gr].usable = out.type == kReEntryType && out.code < 10;
  const int32_t first = gr - gr % 2;
  // Both rows of the pair are set, because a change in one group can alter the usability of the
  // other. The second row gets attribute 1 in any case, since the size belongs to the first.
  List_SetRowAttr(kList, first, PairUsable(gr) ? 0 : 1);
  List_SetRowAttr(kList, first + 1, 1);
  List_Refresh(kList);
  SizeButtons();
}

// Code, label and type of a Source or Assign value; false unless three fields and two numbers.
bool ReadTriple(const char* value, int32_t* first, char* label, size_t size, int32_t* type, int32_t first_lo,
                int32_t first_hi) {
  // On false *first may already be written, as when the type fails to read, so callers use the
  // results only on true.
  char text[NET_LINE_SIZE];
  char* f[4] = {};
  SafeStrCopy(text, value, sizeof text);
  if (Split_Commas(text, f, 4) != 3) return false;
  if (!Num_Read("Active Area Size value", f[0], first_lo, first_hi, first)) return false;
  if (!Num_Read("Active Area Size type", f[2], INT32_MIN, INT32_MAX, type)) return false;
  if (label) SafeStrCopy(label, f[1], size);
  return true;
}

// A source of a code and type already held is named again in place (its outputs follow at once);
// a new one is appended while fewer than 256 are held.
void OnSource(const char* value) {
  // When the table is full the new source is dropped before the output loop, and no output is
  // renamed.
  int32_t code = 0, type = 0;
  char label[32];
  if (!ReadTriple(value, &code, label, sizeof label, &type, INT32_MIN, INT32_MAX)) return;
  int32_t j = 0;
  while (j < g.count && (g.sources[j].code != code || g.sources[j].type != type)) ++j;
  if (j == g.count) {
    if (g.count >= kSources) return;
    ++g.count;
  }
  g.sources[j] = {code, type, {}};
  SafeStrCopy(g.sources[j].label, label, sizeof g.sources[j].label);
  for (int32_t o = 0; o < kOutputs; ++o) {
    OutputEntry& out = g.outputs[o];
    if (out.code != code || out.type != type) continue;
    SafeStrCopy(out.label, label, sizeof out.label);
    RefreshGroup(o);
  }
}

void OnAssign(const char* value) {
  int32_t n = 0, type = 0;
  // The middle field, a label in a Source value, is the source code here, so it is taken as text
  // and converted separately.
  char code_text[16];
  if (!ReadTriple(value, &n, code_text, sizeof code_text, &type, 1, kOutputs)) return;
  int32_t code = 0;
  if (!Num_Read("Active Area Size code", code_text, INT32_MIN, INT32_MAX, &code)) return;
  OutputEntry& out = g.outputs[n - 1];
  out.code = code;
  out.type = type;
  // The label is copied only if the source is already held; a source that arrives after its
  // assignment names the output through OnSource.
  for (int32_t j = 0; j < g.count; ++j) {
    if (g.sources[j].code != code || g.sources[j].type != type) continue;
    SafeStrCopy(out.label, g.sources[j].label, sizeof out.label);
    break;
  }
  RefreshGroup(n - 1);
}

void OnValue(const char* path, const char* value) {
  if (Equals(path, SW_OUTPUT_SOURCE)) {
    OnSource(value);
  } else if (Equals(path, SW_OUTPUT_ASSIGN)) {
    OnAssign(value);
  } else if (sw::StartsWith(path, SW_OUT_ACTIVE_SIZE "@")) {
    int32_t gr = 0;
    // sizeof counts the terminating null, so the offset is the length plus one and also skips the
    // '@' before the group number.
    if (!Num_Read("Active Area Size group", path + sizeof SW_OUT_ACTIVE_SIZE, 0, kGroups - 1, &gr)) return;
    SafeStrCopy(g.rows[gr].size, value, sizeof g.rows[gr].size);
    List_Refresh(kList);
    SizeButtons();
  }
}

void Items(const char* verb) {
  Net_SendCommandF("%s " SW_OUTPUT_SOURCE, verb);
  Net_SendCommandF("%s " SW_OUTPUT_ASSIGN, verb);
  for (int32_t gr = 0; gr < kGroups; ++gr) Net_SendCommandF("%s " SW_OUT_ACTIVE_SIZE "@%d", verb, gr);
}

void Select(int32_t gr) {
  g.current = gr;
  SizeButtons();
}

}  // namespace

int32_t SwitcherOutActiveAreaPage_Init(int32_t on) {
  if (!on) {
    Items("remove");
    return 1;
  }
  Items("add");
  // Without this the zeroed table would match a source of code 0 and type 0. Later visits keep the
  // assignments they hold, while the source list starts empty each time.
  if (!g.started) {
    for (OutputEntry& out : g.outputs) out = {-1, -1, {}};
    g.started = true;
  }
  g.count = 0;
  for (int32_t gr = 0; gr < kGroups; ++gr) {
    GroupRow& row = g.rows[gr];
    std::snprintf(row.number, sizeof row.number, "%d", gr + 1);
    const int32_t o = FirstOutput(gr) + 1;
    // The text takes 14 characters and a null, within the 16 of the field; the last row reads "42,
    // 44, 46, 48".
    std::snprintf(row.outputs, sizeof row.outputs, "%2d, %2d, %2d, %2d", o, o + 2, o + 4, o + 6);
    List_SetCell(kList, 0, gr, row.number);
    List_SetCell(kList, 1, gr, row.outputs);
    List_SetCell(kList, 2, gr, row.output);
    List_SetCell(kList, 3, gr, row.size);
  }
  g.current = 0;
  for (int32_t gr = 0; gr < kGroups; ++gr) RefreshGroup(FirstOutput(gr));
  const int32_t selected = SwOutputs.selected;
  // Unlike GroupOfFirst this accepts any output of a group: index 13 (output 14) gives 2 * 1 + 1 =
  // 3, the row of outputs 10, 12, 14 and 16.
  g.current = selected >= 0 && selected < kOutputs ? 2 * (selected / 8) + selected % 2 : 0;
  List_SetCurrentRow(kList, g.current);
  NB_SetVar(1, g.current + 1);
  SizeButtons();
  // SizeButtons leaves the inhibit alone on a locked page, so the keys are inhibited here.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50});
  return 0;
}

int32_t SwitcherOutActiveAreaPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a && !std::strstr(Text(a), "LOCAL")) OnValue(Text(a), Text(b));
      break;
    case LMSG_BTNSEL:
      // Only the command is sent; the row keeps its old size until a value for the group reaches
      // OnValue.
      if (Equals(Text(a), "LOCAL@" SW_OUT_ACTIVE_SIZE "@Active Size"))
        Net_SendCommandF("put " SW_OUT_ACTIVE_SIZE "@%d#%s", g.current, Text(b));
      break;
    case LMSG_LISTSEL:
      // List rows count from 0 and the knob from 1, hence the + 1 here and the - 1 in the knob
      // case.
      if (a == kList && b >= 0 && b < kGroups) {
        Select(static_cast<int32_t>(b));
        NB_SetVar(1, static_cast<double>(b + 1));
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= kGroups) {
        List_SetCurrentRow(kList, static_cast<int32_t>(b) - 1);
        Select(static_cast<int32_t>(b) - 1);
      }
      break;
    default: break;
  }
  return 0;
}
