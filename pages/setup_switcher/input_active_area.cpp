// The Input Active Area Size page: its list, keys and knob, then the page code that keeps one row
// per 4K input group and sends the size of the current group.
#include "pages/setup_switcher/input_active_area.h"

#include <cstdio>
#include <cstring>

#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/input_table.h"
#include "pages/setup_system/eng_setup.h"

// Keeps one list row per group of four inputs and lets the operator give the current group one of
// two active sizes. Groups are numbered through the kinds in order, and the code converts between
// that running number and the kind and index used in item names. Entry works out the group counts,
// subscribes to the size items and fills the list; values then update the rows, and a size key
// sends a put for the group held in g.current. The list and the knob both select the group and
// keep each other in step.
#define SW_ACTIVE_SIZE "Engineering Setup@Switcher@Input@4K Active Size"

const ListRecord SwitcherInputActiveAreaLists[] = {
    {1, 4, 15, 100, 76, {"No", "Src No", "Source Name", "Active Area Size"}, {50, 130, 140, 110},
     {LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 428, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord SwitcherInputActiveAreaButtons[] = {
    SwButton(49, BT_SELECT, "3840x2160", "Active Area Size", "LOCAL@" SW_ACTIVE_SIZE "@Active Size#3840x2160"),
    SwButton(50, BT_SELECT, "4096x2160", "Active Area Size", "LOCAL@" SW_ACTIVE_SIZE "@Active Size#4096x2160"),
    SW_BUTTONS_END,
};
const KnobRecord SwitcherInputActiveAreaKnobs[] = {
    {1, "No", 16, 1, 41, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {

constexpr int32_t kList = 1;
// The largest total SetupGroups gives: 36 primary and 5 premium groups.
constexpr int32_t kMaxGroups = 41;
constexpr int32_t kPrimaryInputs = 144, kPremiumInputs = 20;  // inputs 1-144, 145-164, then 165-180

// The three kinds of group in list order, each with its item.
enum GroupKind : int32_t { KIND_PRIMARY = 0, KIND_PREMIUM = 1, KIND_FC = 2, KINDS = 3 };
// Each item ends in @ so that the group's index within its kind can be added directly, and so that
// OnValue can read that index right after the prefix.
constexpr const char* kKindItems[KINDS] = {SW_ACTIVE_SIZE "@Primary@", SW_ACTIVE_SIZE "@Premium@",
                                           SW_ACTIVE_SIZE "@FC@"};

// The number field holds two digits and the terminator, enough for 41.
struct GroupRow {
  char number[3];
  char inputs[32];
  char name[32];
  char size[16];
};
struct ActiveAreaState {
  GroupRow rows[kMaxGroups];  // names and sizes stay between visits
  int32_t count[KINDS];
  int32_t current;
};
ActiveAreaState g;

const char* Text(intptr_t word) { return word ? reinterpret_cast<const char*>(word) : ""; }
int32_t Total() { return g.count[KIND_PRIMARY] + g.count[KIND_PREMIUM] + g.count[KIND_FC]; }
// Adds up the kinds before this one. With 36 primary groups the first premium group is row 36.
int32_t FirstOf(int32_t kind) {
  int32_t first = 0;
  for (int32_t k = 0; k < kind; ++k) first += g.count[k];
  return first;
}

// The counts drive every loop and range on the page, so this must run before any of them. A kind
// with count 0, as FC has here, gets no rows and no items.
void SetupGroups() {
  const bool compact = SetupTargetModelType == 1024;
  g.count[KIND_PRIMARY] = compact ? 20 : 36;
  g.count[KIND_PREMIUM] = compact ? 0 : 5;
  g.count[KIND_FC] = 0;
}

void Items(const char* verb) {
  for (int32_t kind = 0; kind < KINDS; ++kind)
    for (int32_t k = 0; k < g.count[kind]; ++k) Net_SendCommandF("%s %s%d", verb, kKindItems[kind], k);
}

// Posts the current group's size under the item the two keys carry, so the text has to match a
// key's value such as 3840x2160.
void UpdateKey() {
  Local_PostF("LOCAL@" SW_ACTIVE_SIZE "@Active Size#%s", g.rows[g.current].size);
}

void FillRows() {
  for (int32_t gr = 0; gr < Total() && gr < kMaxGroups; ++gr) {
    GroupRow& row = g.rows[gr];
    std::snprintf(row.number, sizeof row.number, "%d", gr + 1);
    // Groups follow one another without gaps across kinds: row 36 shows inputs 145 to 148.
    const int32_t first = 4 * gr + 1;
    std::snprintf(row.inputs, sizeof row.inputs, "%2d, %2d, %2d, %2d", first, first + 1, first + 2, first + 3);
    List_SetCell(kList, 0, gr, row.number);
    List_SetCell(kList, 1, gr, row.inputs);
    List_SetCell(kList, 2, gr, row.name);
    List_SetCell(kList, 3, gr, row.size);
  }
  List_Refresh(kList);
}

// The group whose first input is n (1-based), -1 for none.
int32_t GroupOfFirstInput(int32_t n) {
  // Only a group's first input names it; the other three are ignored. Input 149 is premium index
  // 1, which is row 37 when there are 36 primary groups.
  if ((n - 1) % 4 != 0) return -1;
  int32_t kind = -1, k = 0;
  if (n - 1 < kPrimaryInputs) {
    kind = KIND_PRIMARY;
    k = (n - 1) / 4;
  } else if (n - 1 < kPrimaryInputs + kPremiumInputs) {
    kind = KIND_PREMIUM;
    k = (n - 145) / 4;
  } else {
    kind = KIND_FC;
    k = (n - 165) / 4;
  }
  // A model with fewer groups has no row for the higher inputs: with 20 primary groups, input 81
  // gives index 20 and so -1.
  return k < g.count[kind] ? FirstOf(kind) + k : -1;
}

void OnListValue(const char* value) {
  SwInputListValue v;
  if (!SwInput_ReadListValue(value, &v)) return;
  const int32_t group = GroupOfFirstInput(v.number);
  if (group < 0) return;
  SafeStrCopy(g.rows[group].name, v.name, sizeof g.rows[group].name);
  List_Refresh(kList);
}

void OnSizeValue(int32_t kind, const char* number, const char* value) {
  int32_t k = 0;
  // The count is tested first because an empty kind would give the range 0 to -1.
  if (g.count[kind] == 0 || !Num_Read("Active Area group", number, 0, g.count[kind] - 1, &k)) return;
  const int32_t group = FirstOf(kind) + k;
  SafeStrCopy(g.rows[group].size, value, sizeof g.rows[group].size);
  List_Refresh(kList);
  // The value may belong to the current group, so the keys are brought up to date on each one.
  UpdateKey();
}

void OnSizeKey(const char* value) {
  const int32_t group = g.current;
  for (int32_t kind = 0; kind < KINDS; ++kind) {
    // Turns the running number back into kind and index. Group 37 is past the 36 primary groups
    // and becomes premium index 1. The row itself changes only when the value arrives in
    // OnSizeValue.
    const int32_t k = group - FirstOf(kind);
    if (k >= 0 && k < g.count[kind]) {
      Net_SendCommandF("put %s%d#%s", kKindItems[kind], k, value);
      return;
    }
  }
}

void OnValue(const char* path, const char* value) {
  if (std::strcmp(path, "Engineering Setup@Switcher@Input@List") == 0) {
    OnListValue(value);
    return;
  }
  for (int32_t kind = 0; kind < KINDS; ++kind) {
    const size_t length = std::strlen(kKindItems[kind]);
    if (std::strncmp(path, kKindItems[kind], length) == 0) {
      OnSizeValue(kind, path + length, value);
      return;
    }
  }
}

void Select(int32_t group) {
  g.current = group;
  UpdateKey();
}

}  // namespace

const PageProcPair SwitcherInputActiveAreaPair = {SwitcherInputActiveAreaPage_Proc, SwitcherInputActiveAreaPage_Init};

int32_t SwitcherInputActiveAreaPage_Init(int32_t on) {
  // Also needed on leaving, because Items goes by the counts to remove what was added.
  SetupGroups();
  if (!on) {
    Items("remove");
    return 1;
  }
  // The input list is read once for the names and not added, so there is nothing to remove for it
  // on leaving.
  Net_SendCommand("read Engineering Setup@Switcher@Input@List");
  Items("add");
  FillRows();
  // Opens on the group that holds the shared current input: 0-based row 9 lies in group 2, inputs
  // 9 to 12. A row beyond the model's groups falls back to the first.
  g.current = SwInputCurrentRow / 4;
  if (g.current < 0 || g.current >= Total()) g.current = 0;
  List_SetCurrentRow(kList, g.current);
  // The knob table allows 41; the range is cut to the groups this model has.
  NB_SetRange(1, 1, Total());
  NB_SetVar(1, g.current + 1);
  UpdateKey();
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50});
  return 0;
}

int32_t SwitcherInputActiveAreaPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL:
      // Each control moves the other: a list touch sets the knob, counting from 1, and the knob
      // below sets the list row.
      if (a == kList && b >= 0 && b < Total()) {
        Select(static_cast<int32_t>(b));
        NB_SetVar(1, static_cast<double>(b + 1));
      }
      break;
    case LMSG_BTNSEL:
      if (std::strcmp(Text(a), "LOCAL@" SW_ACTIVE_SIZE "@Active Size") == 0) OnSizeKey(Text(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= Total()) {
        List_SetCurrentRow(kList, static_cast<int32_t>(b) - 1);
        Select(static_cast<int32_t>(b) - 1);
      }
      break;
    default: break;
  }
  return 0;
}
