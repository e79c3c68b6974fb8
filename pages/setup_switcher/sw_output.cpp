// The switcher output model: parsing the four output items, the fixed-output rules and the
// "Output" column of list 1.
#include "pages/setup_switcher/sw_output.h"

#include <cstdio>
#include <cstring>

#include "components/list.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"

#if SW_ME_COUNT == 4
#include "build4/output_rows4.h"
#endif

// Joins output assignments with source labels, which may arrive in either order, and shows the
// result in list 1 or, for source values on the Aux Mix page, in aux_mix_rows. SwOutputs holds the
// shared state: a row keeps the code and kind of its source, and the kind picks the table in which
// that code is looked up. An assign value searches the sources known so far, and a source value
// searches the outputs already assigned to it. The 3D, 4K and inhibit rules then decide which rows
// are grey or show "--".
const SwPreviewRange SwOutputPreviews[SW_PREVIEW_BANKS] = {
    {2080, 0, "P/P PVW"},   {2336, 1, "M/E-1 PVW"}, {2592, 2, "M/E-2 PVW"},
    {2848, 3, "M/E-3 PVW"}, {3104, 4, "M/E-4 PVW"}, {3360, 5, "M/E-5 PVW"},
};
SwOutputTable SwOutputs;

namespace {

constexpr size_t kValueSize = 1024;

bool OnAuxMixPage() { return CurrentPageId == SW_AUX_MIX_PAGE; }

// The table a source of that type belongs to.
uint32_t KindOfType(int32_t type) {
  // With FourMe, type 1 uses table 0 and types other than 1 and 9 use table 2; without it those
  // all share table 0. Assign and source values must use the same mapping, or a code would be
  // looked up in the wrong table.
  if (type == 9) return 1;
  if (build::FourMe && type != 1) return 2;
  return 0;
}

void ShowCell(int32_t i, const char* text) { List_SetCell(1, 1, i, text); }
// The attribute is set, not merged with the one before, so a caller has to join its reasons for
// greying into one flag.
void GreyRow(int32_t i, bool grey) { List_SetRowAttr(1, i, grey ? 1 : 0); }

bool Fixed(int32_t i) { return SwOutput_3dPairState(i) != 0 || SwOutput_Is4kLinkedOutput(i); }

void StoreLabel(SwSourceEntry& e, const char* code, const char* label) {
  // Starts below all the preview ranges, so a code that cannot be read falls through to the plain
  // copy.
  int32_t n = -1;
  Num_Read(nullptr, code, 0, 65535, &n);
  for (const SwPreviewRange& p : SwOutputPreviews) {
    if (n < p.first || n > p.first + 5) continue;
    // A bank covers six codes. Code 2338 lies in 2336 to 2341, so when IsMp2OnMe(1) is 1 the label
    // "M/E-1 PVW" is stored as "M/E-1 PVW1". A label that differs from the bank's name is kept as
    // it came.
    if (IsMp2OnMe(p.bank) == 1 && std::strcmp(label, p.name) == 0) {
      std::snprintf(e.label, sizeof e.label, "%s1", p.name);
      return;
    }
  }
  SafeStrCopy(e.label, label, sizeof e.label);
}

void SetAuxMixPageRow(int32_t i, const char* name, int32_t state) {
  SafeStrCopy(SwOutputs.aux_mix_rows[i].name, name, sizeof SwOutputs.aux_mix_rows[i].name);
  SwOutputs.aux_mix_rows[i].state = state;
}

// swmenu4 labels an output's row by the link code it carries.
void LabelRow(int32_t i) {
#if SW_ME_COUNT == 4
  int32_t code = -1;
  Num_Read(nullptr, SwOutputs.rows[i].code, 0, INT32_MAX, &code);
  SwitcherOutput_LabelRow(i, code);
#else
  (void)i;
#endif
}

}  // namespace

bool SwOutput_3dMode() { return ThreeDMode == 1; }
bool SwOutput_4kMode() { return !build::FourMe && ActiveSwrCount >= 1 && FourKMode != 0; }

void SwOutput_InitRows() {
  // FC names appear only without an active switcher. With both output boards the rows read "1
  // (FC1)", "2 (FC2)", "25 (FC3)" and "26 (FC4)", the last two from n - 22.
  const bool fc = ActiveSwrCount == 0 && Board_HasFc(0) && Board_HasOut(1);
  const bool fc2 = fc && Board_HasOut(2);
  for (int32_t i = 0; i < SW_OUTPUTS; ++i) {
    SwOutputRow& r = SwOutputs.rows[i];
    const int32_t n = i + 1;
    if (fc && (n == 1 || n == 2))
      std::snprintf(r.number, sizeof r.number, "%d (FC%d)", n, n);
    else if (fc2 && (n == 25 || n == 26))
      std::snprintf(r.number, sizeof r.number, "%d (FC%d)", n, n - 22);
    else
      std::snprintf(r.number, sizeof r.number, "%d", n);
    SafeStrCopy(r.code, "0", sizeof r.code);
    if (!OnAuxMixPage()) List_SetCell(1, 0, i, r.number);
  }
#if SW_ME_COUNT == 4
  OutputRows_Reset();
#endif
}

void SwOutput_ClearSources() {
  for (int32_t t = 0; t < SW_SOURCE_TABLES; ++t) {
    // A count of 0 is what empties a table. The old codes and labels stay in memory, so readers
    // must stop at the count.
    SwOutputs.count[t] = 0;
    for (int32_t j = 0; j < SW_SOURCE_ENTRIES; ++j)
      std::snprintf(SwOutputs.sources[t][j].number, sizeof SwOutputs.sources[t][j].number, "%d", j + 1);
  }
}

void SwOutput_ClearAuxMix() {
  for (int32_t i = 0; i < SW_AUX_MIX_SLOTS; ++i) {
    SwOutputs.aux_mix[i].enabled = 0;
    // Slots have the even names: slot 0 is AUX2, slot 1 is AUX4. SwOutput_OnAuxMixEnableValue and
    // SwOutput_RefreshAuxMixGreying find a slot by this text.
    std::snprintf(SwOutputs.aux_mix[i].name, sizeof SwOutputs.aux_mix[i].name, "AUX%d", 2 * i + 2);
  }
  SwOutputs.redraw = 0;
}

// "5,2338,1" gives output 4 with code 2338 in table 0. Returns -1 for a wrong number of fields and
// -2 for a bad output number; in both cases the row and the out parameters are left alone.
int32_t SwOutput_ParseAssignValue(const char* value, int32_t* output, uint32_t* kind) {
  char text[kValueSize];
  SafeStrCopy(text, value ? value : "", sizeof text);
  char* field[4] = {};
  if (Split_Commas(text, field, 4) != 3) return -1;
  int32_t n = 0;
  if (!Num_Read("Output Assign output", field[0], 1, SW_OUTPUTS, &n)) return -2;
  int32_t type = 0;
  Num_Read(nullptr, field[2], INT32_MIN, INT32_MAX, &type);
  SwOutputRow& r = SwOutputs.rows[n - 1];
  SafeStrCopy(r.code, field[1], sizeof r.code);
  r.kind = KindOfType(type);
  *output = n - 1;
  *kind = r.kind;
  return 0;
}

int32_t SwOutput_ApplyAssignValue(const char* value, int32_t* output, uint32_t* kind) {
  const int32_t parsed = SwOutput_ParseAssignValue(value, output, kind);
  if (parsed < 0) return parsed;
  const int32_t i = *output;
  SwOutputRow& r = SwOutputs.rows[i];
  // Stays null while the source is not known. The row has its code by then, so
  // SwOutput_ApplySourceValue can fill in the label when the source arrives.
  const char* label = nullptr;
  for (int32_t j = 0; j < SwOutputs.count[r.kind]; ++j) {
    const SwSourceEntry& e = SwOutputs.sources[r.kind][j];
    if (std::strcmp(e.code, r.code) != 0) continue;
    ShowCell(i, e.label);
    SafeStrCopy(SwOutputs.shown[i], e.label, sizeof SwOutputs.shown[i]);
    label = e.label;
  }
  if (build::FourMe) {
    LabelRow(i);
    // The mark below greys the row again while it still carries an output-type source.
    if (!SwOutput_3dMode()) GreyRow(i, false);
  }
  if (SwOutput_3dMode()) {
    // The state depends on the code just stored, so it is asked for after parsing. State 2
    // overrides the assignment: the code goes back to "0" and the row shows a grey "--". State 1
    // keeps the label and only greys the row.
    const int32_t s = SwOutput_3dPairState(i);
    if (s == 2) {
      SafeStrCopy(r.code, "0", sizeof r.code);
      ShowCell(i, "--");
      GreyRow(i, true);
      SwOutput_MarkNamed(i, "--");
      return 0;
    }
    GreyRow(i, s == 1);
  }
  if (SwOutput_Is4kLinkedOutput(i)) {
    SafeStrCopy(r.code, "0", sizeof r.code);
    ShowCell(i, "--");
    GreyRow(i, true);
  }
  SwOutput_MarkNamed(i, label);
  return 0;
}

int32_t SwOutput_OnAssignValue(const char* value) {
  int32_t output = 0;
  uint32_t kind = 0;
  if (SwOutput_ApplyAssignValue(value, &output, &kind) < 0) return -1;
  // SwOutput_Is4kRestrictedSource picks its rule by selected_kind, so a new assignment of the
  // selected output has to update it.
  if (output == SwOutputs.selected) SwOutputs.selected_kind = kind;
  return 0;
}

int32_t SwOutput_ParseSourceValue(const char* value, int32_t* table, int32_t* entry) {
  // KILL empties the tables through their counts. The result 1 tells the caller that table and
  // entry were not set.
  if (value && std::strcmp(value, "KILL") == 0) {
    for (int32_t& c : SwOutputs.count) c = 0;
    return 1;
  }
  char text[kValueSize];
  SafeStrCopy(text, value ? value : "", sizeof text);
  char* field[4] = {};
  if (Split_Commas(text, field, 4) != 3) return -1;
  int32_t type = 0;
  Num_Read(nullptr, field[2], INT32_MIN, INT32_MAX, &type);
  const int32_t t = static_cast<int32_t>(KindOfType(type));
  char code[sizeof SwSourceEntry{}.code];
  // The code is cut to the stored size before the search. Otherwise an overlong code would never
  // equal its own stored copy and would take a new entry each time.
  SafeStrCopy(code, field[0], sizeof code);
  int32_t& count = SwOutputs.count[t];
  int32_t j = 0;
  while (j < count && std::strcmp(SwOutputs.sources[t][j].code, code) != 0) ++j;
  // j stops at the matching entry or at count, the next free place. A known code can thus still be
  // updated in a full table, while a new one is dropped.
  if (j >= SW_SOURCE_ENTRIES) {
    Log(5, 11, "Output Source: table %d full, [%s] dropped", t, code);
    return -2;
  }
  if (j >= count) count = j + 1;
  SwSourceEntry& e = SwOutputs.sources[t][j];
  std::snprintf(e.number, sizeof e.number, "%d", j + 1);
  SafeStrCopy(e.code, code, sizeof e.code);
  StoreLabel(e, code, field[1]);
  *table = t;
  *entry = j;
  return 0;
}

int32_t SwOutput_ApplySourceValue(const char* value, int32_t* table, int32_t* entry) {
  const int32_t parsed = SwOutput_ParseSourceValue(value, table, entry);
  if (parsed != 0) return parsed;
  const int32_t t = *table;
  SwSourceEntry& e = SwOutputs.sources[t][*entry];
  const bool pairs = SwOutput_3dMode();
  // Ending the text at index 11 leaves "DME Monitor". It is done before the loop so that the
  // outputs get the short label.
  if (pairs && t == 0 && std::strcmp(e.label, "DME Monitor Video") == 0) e.label[11] = '\0';
  for (int32_t i = 0; i < SW_OUTPUTS; ++i) {
    const SwOutputRow& r = SwOutputs.rows[i];
    // One source can feed several outputs, so the loop goes on after a match. The kind is compared
    // too, since a code is looked up only within its own table.
    if (r.kind != static_cast<uint32_t>(t) || std::strcmp(r.code, e.code) != 0) continue;
    const int32_t s = pairs ? SwOutput_3dPairState(i) : 0;
    const bool linked = !pairs && SwOutput_Is4kLinkedOutput(i);
    const char* shown = s == 2 ? "--" : e.label;
    if (OnAuxMixPage()) {
      // swmenu4 too: its Aux Mix page fixes no 3D pair on an assign value of its own, but the
      // pairs of a source value are fixed here in both programs.
      if (s == 2 || linked) SetAuxMixPageRow(i, "--", 1);
      else SetAuxMixPageRow(i, e.label, s != 0 || r.inhibited ? 1 : 0);
    } else {
      ShowCell(i, linked ? "--" : shown);
      SafeStrCopy(SwOutputs.shown[i], shown, sizeof SwOutputs.shown[i]);
      GreyRow(i, s != 0 || linked || r.inhibited);
    }
    LabelRow(i);
    SwOutput_MarkNamed(i, shown);
  }
  return 0;
}

void SwOutput_OnSourceValue(const char* value) {
  int32_t table = 0, entry = 0;
  SwOutput_ApplySourceValue(value, &table, &entry);
}

// "5,true" greys output 5 and returns 4. As 0 is the first output, errors have to be told by a
// negative result. Any text but "true" clears the flag, yet a row fixed by a 3D or 4K rule stays
// grey.
int32_t SwOutput_ApplyInhibitValue(const char* value) {
  char text[kValueSize];
  SafeStrCopy(text, value ? value : "", sizeof text);
  char* field[3] = {};
  if (Split_Commas(text, field, 3) != 2) return -1;
  int32_t n = 0;
  if (!Num_Read("Output Inhibit output", field[0], 1, SW_OUTPUTS, &n)) return -2;
  const int32_t i = n - 1;
  SwOutputRow& r = SwOutputs.rows[i];
  r.inhibited = std::strcmp(field[1], "true") == 0 ? 1 : 0;
  const bool grey = r.inhibited || Fixed(i);
  GreyRow(i, grey);
  if (OnAuxMixPage()) SwOutputs.aux_mix_rows[i].state = grey ? 1 : 0;
  return i;
}

void SwOutput_OnInhibitValue(const char* value) { SwOutput_ApplyInhibitValue(value); }

int32_t SwOutput_OnAuxMixEnableValue(const char* path, const char* value) {
  char text[kValueSize];
  SafeStrCopy(text, path ? path : "", sizeof text);
  char* part[8] = {};
  if (Split_Path(text, part, 8) < 6) return -1;
  int32_t n = 0;
  if (!Num_Read("Aux Mix pair", part[4], 1, 2 * SW_AUX_MIX_SLOTS, &n)) return 0;
  char name[16];  // "AUX" and any number: a name longer than a slot's matches none
  // Pair 1 becomes AUX2 and pair 3 becomes AUX4. An even pair gives an odd name, which matches
  // none of the names set by SwOutput_ClearAuxMix, so it changes nothing.
  std::snprintf(name, sizeof name, "AUX%d", n + 1);
  for (SwAuxMixSlot& slot : SwOutputs.aux_mix)
    if (std::strcmp(slot.name, name) == 0) slot.enabled = value && std::strcmp(value, "true") == 0 ? 1 : 0;
  return 0;
}

void SwOutput_RefreshAuxMixGreying() {
  for (int32_t i = 0; i < SW_OUTPUTS; ++i) {
    // Rows that show no slot's name keep the greying they have; a matching row is grey while its
    // slot is enabled or a 3D or 4K rule fixes it.
    if (!std::strstr(SwOutputs.shown[i], "AUX")) continue;
    for (const SwAuxMixSlot& slot : SwOutputs.aux_mix) {
      if (std::strcmp(slot.name, SwOutputs.shown[i]) != 0) continue;
      GreyRow(i, slot.enabled || Fixed(i));
      break;
    }
  }
}

// The pointer leads into the source table, so a later value for that entry changes the text behind
// it. Null means an output out of range or a source not in its table.
const char* SwOutput_SourceLabel(int32_t i) {
  if (i < 0 || i >= SW_OUTPUTS) return nullptr;
  const SwOutputRow& r = SwOutputs.rows[i];
  if (r.kind >= static_cast<uint32_t>(SW_SOURCE_TABLES)) return nullptr;
  for (int32_t j = 0; j < SwOutputs.count[r.kind]; ++j)
    if (std::strcmp(SwOutputs.sources[r.kind][j].code, r.code) == 0) return SwOutputs.sources[r.kind][j].label;
  return nullptr;
}

bool SwOutput_PairFixed(int32_t i) {
  // Indexes count from 0: pairing 21 fixes outputs 22, 24, 25 to 44, 46 and 48, and other pairings
  // fix the even-numbered outputs.
  if (CcrConfigPairing == 21) return (i >= 24 && i <= 43) || i == 21 || i == 23 || i == 45 || i == 47;
  return i % 2 == 1;
}

int32_t SwOutput_3dPairState(int32_t i) {
  if (!SwOutput_3dMode() || i < 0 || i >= SW_OUTPUTS) return 0;
  int32_t state = 0;
  const bool small = SetupTargetModelType == 512;
  const int32_t first = small ? 22 : 30;
  const int32_t last = small ? 37 : (build::FourMe ? 45 : 53);
  // The bound by count keeps out entries that were left in memory when the table was emptied.
  for (int32_t j = first; j <= last && j < SwOutputs.count[0]; ++j)
    if (std::strcmp(SwOutputs.rows[i].code, SwOutputs.sources[0][j].code) == 0) state = 1;
  // Tested last, so a fixed output gives 2 even when it also carries one of the sources above.
  if (SwOutput_PairFixed(i)) state = 2;
  return state;
}

// In a group of eight the first two outputs stay free: 1, 2, 9 and 10 give 0, while 3 to 8 give 1.
int32_t SwOutput_Is4kLinkedOutput(int32_t i) { return SwOutput_4kMode() && i % 8 != 0 && i % 8 != 1 ? 1 : 0; }

int32_t SwOutput_Is3dReservedSource(int32_t j) {
  if (!SwOutput_3dMode() || j < 0 || j > (build::FourMe ? 53 : 61)) return 0;
  // The ranges below are those of SwOutput_3dPairState counted from 1: entry 31 here is index 30
  // there. The two functions have to change together.
  const int32_t n = j + 1;
  if (SetupTargetModelType == 512) return n >= 23 && n <= 38 ? 1 : 0;
  return n >= 31 && n <= (build::FourMe ? 46 : 54) ? 1 : 0;
}

int32_t SwOutput_Is4kRestrictedSource(int32_t j) {
  if (!SwOutput_4kMode()) return 0;
  const int32_t n = j + 1;
  // The answer depends on the selected output's table as well as on j, so it can change when
  // another output is selected.
  if (SwOutputs.selected_kind == 1) return n >= 11 && n <= 48 ? 1 : 0;
  if (n >= 4 && n <= 14) return 1;
  // Blocks of four, eight apart: 19 to 22, 27 to 30 and so on up to 59 to 62. Entry 23 lies
  // between two blocks and gives 0.
  for (int32_t first = 19; first <= 59; first += 8)
    if (n >= first && n <= first + 3) return 1;
  return 0;
}

// Does nothing unless SW_ME_COUNT is 4, so the callers above need no condition of their own.
void SwOutput_MarkNamed(int32_t output, const char* label) {
#if SW_ME_COUNT == 4
  SwitcherOutput_MarkNamedOutput(output, label);
#else
  (void)output, (void)label;
#endif
}

bool SwOutput_OnOutputTypeSource(int32_t output) {
#if SW_ME_COUNT == 4
  return OutputRow_IsNamed(output);
#else
  (void)output;
  return false;
#endif
}
