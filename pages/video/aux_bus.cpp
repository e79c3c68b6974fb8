// The Aux > Aux Bus pages: the button, list and knob tables, then the Video Process page's code,
// then the CCR page's code with the item family of each build.
#include "pages/video/aux_bus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/operation/me_family.h"
#include "pages/video/ccr_adjust.h"

// ---- Tables ------------------------------------------------------------------------------------------

const ButtonRecord AuxVpButtons[] = {
    MeButton(50, 50, BT_TOGGLE, "Video\nProcess", nullptr, {{"LOCAL@Aux/Mon@Aux Bus@Video Process"}}),
    MeButton(51, 51, BT_MOMENTARY, "Unity", nullptr, {{"LOCAL@Aux/Mon@Aux Bus@Unity"}}),
    ME_BUTTONS_END,
};

// Every item is a LOCAL one: the page code sends the bus's commands and posts the lamps.
const ButtonRecord AuxCcrButtons[] = {
    MeButton(17, 17, BT_TOGGLE, "CCR", "CCR", {{"LOCAL@Aux@Aux Bus@CCR@CCR#*"}}),
    MeButton(18, 18, BT_MOMENTARY, "Unity", "CCR", {{"LOCAL@Aux@Aux Bus@CCR@Unity#*"}}),
    MeButton(33, 33, BT_TOGGLE, "Video\nProcess", "Video Process",
             {{"LOCAL@Aux@Aux Bus@Video Process@Video Process#*"}}, KNOB_SELECT_ONLY),
    MeButton(34, 34, BT_MOMENTARY, "Unity", "Video Process", {{"LOCAL@Aux@Aux Bus@Video Process@Unity#*"}}),
    MeButton(35, 35, BT_TOGGLE, "Primary\nCCR", "Primary CCR", {{"LOCAL@Aux@Aux Bus@Primary CCR@Primary CCR#*"}}),
    MeButton(36, 36, BT_MOMENTARY, "Unity", "Primary CCR", {{"LOCAL@Aux@Aux Bus@Primary CCR@Unity#*"}}),
    MeButton(37, 37, BT_TOGGLE, "RGB\nClip", "RGB Clip", {{"LOCAL@Aux@Aux Bus@RGB Clip@RGB Clip#*"}}),
    MeButton(38, 38, BT_MOMENTARY, "Unity", "RGB Clip", {{"LOCAL@Aux@Aux Bus@RGB Clip@Unity#*"}}),
    MeButton(49, 49, BT_SELECT_ONLY, "Black", "Primary CCR Adjust",
             {{"LOCAL@Aux@Aux Bus@Primary CCR Adjust@Black#*"}}, KNOB_SELECT_ONLY),
    MeButton(50, 50, BT_SELECT_ONLY, "White", "Primary CCR Adjust",
             {{"LOCAL@Aux@Aux Bus@Primary CCR Adjust@White#*"}}, KNOB_SELECT_ONLY),
    MeButton(51, 51, BT_SELECT_ONLY, "Gamma", "Primary CCR Adjust",
             {{"LOCAL@Aux@Aux Bus@Primary CCR Adjust@Gamma#*"}}, KNOB_SELECT_ONLY),
    MeButton(52, 52, BT_SELECT_ONLY, "Knee", "Primary CCR Adjust",
             {{"LOCAL@Aux@Aux Bus@Primary CCR Adjust@Knee#*"}}, KNOB_SELECT_ONLY),
    MeButton(53, 53, BT_SELECT_ONLY, "Dark", "RGB Clip Adjust", {{"LOCAL@Aux@Aux Bus@RGB Clip Adjust@Dark#*"}},
             KNOB_SELECT_ONLY),
    MeButton(54, 54, BT_SELECT_ONLY, "White", "RGB Clip Adjust", {{"LOCAL@Aux@Aux Bus@RGB Clip Adjust@White#*"}},
             KNOB_SELECT_ONLY),
    ME_BUTTONS_END,
};

// The bottom of each list is its top plus one more pitch than its visible rows: 76 + 22 * 16 = 428
// for the Video Process list and 76 + 22 * 12 = 340 for the CCR list. A change of the row count
// moves the bottom with it.
constexpr int32_t kListRowPitch = 22;
constexpr int32_t kListY = 76;
constexpr int32_t kVpVisibleRows = 15;
constexpr int32_t kCcrVisibleRows = 11;

#if SW_ME_COUNT == 4
// swmenu4's rows have no Aux Mix field: the third column stays empty and untitled.
const ListRecord AuxVpLists[] = {
    {1, 8, kVpVisibleRows, 100, kListY, {"No", "Bus", "", "V Gain", "Y Gain", "C Gain", "Hue", "Black"},
     {50, 110, 65, 65, 65, 65, 65, 65}, {1, 1, 1, 1, 1, 1, 1, 1}, 0, 1, 0, kListY,
     kListY + kListRowPitch * (kVpVisibleRows + 1), 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
#else
// Column 2 shows the aux_mix text here. Its width of 100 is taken from the first two columns, so
// the widths still add up to 550 as in the swmenu4 table. AuxVp_ShowRow writes by column index, so
// both tables must keep the gains in columns 3 to 7.
const ListRecord AuxVpLists[] = {
    {1, 8, kVpVisibleRows, 100, kListY, {"No", "Bus", "Aux Mix", "V Gain", "Y Gain", "C Gain", "Hue", "Black"},
     {40, 85, 100, 65, 65, 65, 65, 65}, {1, 1, 1, 1, 1, 1, 1, 1}, 0, 1, 0, kListY,
     kListY + kListRowPitch * (kVpVisibleRows + 1), 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
#endif

// Column 0 is the number, column 1 the name and columns 2 to 4 the three sections. ResetRow fills
// them and AuxCcr_ShowRowAttrs greys them by these indexes, so a new column has to be matched in
// both.
const ListRecord AuxCcrLists[] = {
    {1, 5, kCcrVisibleRows, 305, kListY, {"No", "Bus", "Video Prc", "Prim CCR", "RGB Clip"}, {50, 100, 65, 65, 65},
     {1, 1, 1, 1, 1}, 0, 1, 0, kListY, kListY + kListRowPitch * (kCcrVisibleRows + 1), 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

namespace {

constexpr uint32_t kInteger = 16, kDecimal2 = 2;
// An id outside 1 to 5, so that removing the gain or adjustment knobs leaves the bus knob in
// place.
constexpr int32_t kBusKnob = 0x11;
// Closes each knob table of this page pair; a new knob goes above it.
constexpr KnobRecord kKnobsEnd = {0, nullptr, 0, 0, 0, nullptr, 0};

// The Video Process page's gain set: knobs 1-5 on knob page 0, the bus on knob page 1.
const KnobRecord kVpGainKnobs[] = {
    {1, "Video Gain", kDecimal2, -200, 200, "Panel@Common@Knob0", 0},
    {2, "Y Gain", kDecimal2, -200, 200, "Panel@Common@Knob1", 0},
    {3, "C Gain", kDecimal2, -200, 200, "Panel@Common@Knob2", 0},
    {4, "Hue Delay", kDecimal2, -180, 180, "Panel@Common@Knob3", 0},
    {5, "Black Level", kDecimal2, -7.31, 109.59, "Panel@Common@Knob4", 0},
    {kBusKnob, "AUX Bus", kInteger, 1, AUX_BUSES, "Panel@Common@Knob0", 1},
    kKnobsEnd,
};

}  // namespace

// The reduced set that VpShowKnobs puts up when the current bus has its video process off or
// blocked: the bus can still be changed, but no gain can be turned.
const KnobRecord AuxVpBusKnobs[] = {
    {kBusKnob, "AUX Bus", kInteger, 1, AUX_BUSES, "Panel@Common@Knob0", 1},
    kKnobsEnd,
};
const KnobRecord AuxCcrBusKnobs[] = {
    {kBusKnob, "AUX Bus", kInteger, 1, AUX_CCR_BUSES, "Panel@Common@Knob0", 1},
    kKnobsEnd,
};

const PageProcPair AuxBusVideoProcessPair = {AuxBusVideoProcessPage_Proc, AuxBusVideoProcessPage_Init};
const PageProcPair AuxBusCcrPair = {AuxBusCcrPage_Proc, AuxBusCcrPage_Init};

// Indexed by bus number minus one, so AUX3 is row 2. The same index is the list row.
AuxVideoProcessRow AuxVpRows[AUX_BUSES];
// 1 while the buses are in bus-CCR mode. VpBlocked then blocks all rows of the Video Process page,
// except on swmenu4, which does not use the mode.
int32_t AuxVpBusCcrMode = 0;
AuxCcrRow AuxCcrRows[AUX_CCR_BUSES];
// The CCR page's own record of the chosen bus, zero-based. It outlives a visit, so the page
// reopens on the same bus. The Video Process page has no such variable and asks the list through
// VpRow instead.
int32_t AuxCcrCurrentRow = 0;
int32_t AuxCcrBusCcrMode = 0;

namespace {

constexpr const char* kBusCcrSelect = "Engineering Setup@Switcher@Key/Wipe/FM/CCR@Bus CCR Select@Aux@1";
constexpr const char* kAuxMixPrefix = "Engineering Setup@Switcher@Output@Aux Mix";
constexpr const char* kAuxMixEnable = "Engineering Setup@Switcher@Output@Aux Mix@%d@Aux Mix Enable";
// "Engineering Setup@Switcher@Output@Aux Mix@3@Aux Mix Enable" splits into these six parts, with
// the bus number as the fifth, parts[4].
constexpr int32_t kAuxMixPathParts = 6;

// 'E' ("Enable") puts the buses in bus-CCR mode.
bool BusCcrModeValue(const char* value) { return value && value[0] == 'E'; }
// An exact, case-sensitive comparison that accepts a null text and calls it no match; value itself
// must not be null.
bool Is(const char* text, const char* value) { return text && std::strcmp(text, value) == 0; }
bool StartsWith(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }

// The odd bus n of an Aux Mix Enable path (n and n + 1 form the pair); 0 for another shape.
int32_t AuxMixBus(const char* path, int32_t buses) {
  // The path is copied first because the split works on a writable buffer and the caller's text is
  // const.
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[kAuxMixPathParts];
  if (Split_Path(copy, parts, kAuxMixPathParts) != kAuxMixPathParts) return 0;
  int32_t n = 0;
  // With the path for bus 3 the result is 3, standing for AUX3 and AUX4. An even number such as 4
  // is refused, since a pair is named by its odd bus, and so is a number above the caller's bus
  // count.
  if (!Num_Read("Aux Mix bus", parts[4], 1, buses, &n) || n % 2 == 0) return 0;
  return n;
}

// The word is the command verb, "add" or "remove". n must be the odd bus of a pair, which the
// callers see to by stepping in twos or testing for an odd number.
void SendAuxMixItem(const char* word, int32_t n) {
  char item[NET_LINE_SIZE];
  std::snprintf(item, sizeof item, kAuxMixEnable, n);
  Net_SendCommandF("%s %s", word, item);
}

// ---- Video Process page ---------------------------------------------------------------------------------

constexpr const char* kVpFamily = "Aux/Mon@Aux Bus";
// The seven items of a bus, in this order; the first five are the gains (list columns 3-7, knobs
// 1-5).
constexpr const char* kVpSuffixes[] = {"@Video Gain", "@Y Gain", "@C Gain", "@Hue Delay", "@Black Level",
                                       "@Video Process", "@Unity"};
constexpr int32_t kVpSuffixCount = 7;
// Index of "@Video Process" in kVpSuffixes. It lies just after the gains, so one field number
// tells a gain (below AUX_GAINS) from the switch.
constexpr int32_t kVpVideoProcess = 5;
constexpr int32_t kVpFirstGainColumn = 3;
// A single space marks a cell for which no value has come yet. VpShowKnobs compares with it, to
// avoid showing an unread gain as 0.
constexpr const char* kNoValue = " ";
constexpr int32_t kListFields = 8;
constexpr int32_t kVideoProcessButton = 50, kUnityButton = 51;

// Kept apart from the list's current row because the list has already moved when VpResubscribe
// runs, and the items to remove are those of the old bus.
int32_t g_vp_subscribed = 1;  // the bus whose seven items are added

// Sends one command for each suffix, for example "add Aux/Mon@Aux Bus@3@Y Gain" for bus 3. The bus
// is one-based.
void SendBusFamily(const char* word, int32_t bus) {
  for (const char* suffix : kVpSuffixes) Net_SendCommandF("%s %s@%d%s", word, kVpFamily, bus, suffix);
}

// Falls back to row 0 when the list reports no row or one out of range, so callers can index
// AuxVpRows with the result and form a bus number from it without a check of their own.
int32_t VpRow() {
  const int32_t row = List_GetCurrentRow(1);
  return row >= 0 && row < AUX_BUSES ? row : 0;
}

// Tells whether the bus may not be processed from this page. swmenu4 has neither the mix pairs nor
// the mode, so nothing is blocked there.
bool VpBlocked(int32_t row) {
  if (build::FourMe) return false;
  const AuxVideoProcessRow& r = AuxVpRows[row];
  // The 'A' is the first letter of the "AUX3/4 Mix" text that AuxVp_OnValue writes; an empty or
  // blank field means no mix. With AUX3 and AUX4 mixed, row 2 (3 % 2 is 1) stays usable and row 3
  // (4 % 2 is 0) is blocked. Changing that text's first letter would break this test.
  const bool second_of_pair = r.aux_mix[0] == 'A' && (row + 1) % 2 == 0;
  return second_of_pair || AuxVpBusCcrMode;
}

// Anything but "true" counts as off, including the "Off" that VpResetRows stores before the first
// value arrives.
bool VpOn(int32_t row) { return Is(AuxVpRows[row].video_process, "true"); }

void VpResetRows() {
  for (int32_t r = 0; r < AUX_BUSES; ++r) {
    AuxVideoProcessRow& row = AuxVpRows[r];
    std::snprintf(row.number, sizeof row.number, "%d", static_cast<int>(r + 1));
    SafeStrCopy(row.list_key, kNoValue, sizeof row.list_key);
    SafeStrCopy(row.bus, kNoValue, sizeof row.bus);
    SafeStrCopy(row.aux_mix, kNoValue, sizeof row.aux_mix);
    for (char* gain : row.gain) SafeStrCopy(gain, kNoValue, AUX_FIELD_SIZE);
    SafeStrCopy(row.video_process, "Off", sizeof row.video_process);
  }
}

// Posts the lamp of the current bus and locks both buttons when it is blocked. The lamp follows
// the stored value, not the touch, so it must be called again after a change of bus or value.
void VpShowButtons() {
  const int32_t row = VpRow();
  Local_Post(VpOn(row) ? "LOCAL@Aux/Mon@Aux Bus@Video Process#true" : "LOCAL@Aux/Mon@Aux Bus@Video Process#false");
  const int32_t blocked = VpBlocked(row) ? 1 : 0;
  BT_SetInhibit(kVideoProcessButton, blocked);
  BT_SetInhibit(kUnityButton, blocked);
}

// Rebuilds the whole knob set for the current bus: gains and bus knob when the process is on and
// allowed, otherwise the bus knob alone.
void VpShowKnobs() {
  const int32_t row = VpRow();
  if (VpOn(row) && !VpBlocked(row)) {
    NB_Create(kVpGainKnobs, "");
    // Gain k sits on knob k + 1, so Y Gain, index 1, goes to knob 2. A gain that is still blank is
    // skipped, because atof would turn the space into 0.
    for (int32_t k = 0; k < AUX_GAINS; ++k)
      if (!Is(AuxVpRows[row].gain[k], kNoValue)) NB_SetDispVar(k + 1, std::atof(AuxVpRows[row].gain[k]));
  } else {
    NB_Create(AuxVpBusKnobs, "");
  }
  // Both sets contain the bus knob and both were just created, so its value is set after either
  // branch.
  NB_SetVar(kBusKnob, row + 1);
}

void VpResubscribe() {
  // The order matters: the old bus is removed under its remembered number, then the number is
  // replaced, then the new bus is added. Updating the number first would leave the old bus's items
  // added.
  SendBusFamily("remove", g_vp_subscribed);
  g_vp_subscribed = VpRow() + 1;
  SendBusFamily("add", g_vp_subscribed);
}

void VpShowAll() {
  for (int32_t r = 0; r < AUX_BUSES; ++r) AuxVp_ShowRow(r);
}

// A list entry: number, list key, bus name and five more fields (swmenu4: the five gains).
void VpOnListEntry(const char* value) {
  char copy[NET_LINE_SIZE];
  // A null value becomes an empty text, which does not give eight fields and is dropped at the
  // split.
  SafeStrCopy(copy, value ? value : "", sizeof copy);
  // Further fields stay in the last part, which only swmenu4 shows (as its Black gain).
  char* parts[kListFields];
  if (Split_Commas(copy, parts, kListFields) != kListFields) return;
  int32_t bus = 0;
  // The entry's own number chooses the row, so entries may come in any order. One that is not
  // within 1 to AUX_BUSES changes nothing.
  if (!Num_Read("Aux Bus list entry", parts[0], 1, AUX_BUSES, &bus)) return;
  AuxVideoProcessRow& row = AuxVpRows[bus - 1];
  SafeStrCopy(row.list_key, parts[1], sizeof row.list_key);
  SafeStrCopy(row.bus, parts[2], sizeof row.bus);
  // Only swmenu4 takes the gains from the entry, fields 3 to 7. Elsewhere they come one by one as
  // item values through VpOnItemValue.
  if (build::FourMe)
    for (int32_t k = 0; k < AUX_GAINS; ++k) SafeStrCopy(row.gain[k], parts[3 + k], AUX_FIELD_SIZE);
  AuxVp_ShowRow(bus - 1);
}

// Where the suffix names the item: its second occurrence when the path holds it exactly twice.
const char* SuffixAt(const char* path, const char* suffix) {
  // Searching on from first + 1 finds later occurrences. With one occurrence that one is returned,
  // with two the second, and with three or more the first again.
  const char* first = std::strstr(path, suffix);
  if (!first) return nullptr;
  const char* second = std::strstr(first + 1, suffix);
  if (second && !std::strstr(second + 1, suffix)) return second;
  return first;
}

// The bus number between the '@' before the suffix and the suffix; 0 when there is none.
int32_t BusBefore(const char* path, const char* at) {
  // In "Aux/Mon@Aux Bus@3@Y Gain" the suffix starts at its '@', the walk back stops at the '3',
  // and the length is 1, which gives bus 3. A part that is empty, too long or not a number in
  // range gives 0.
  const char* start = at;
  while (start > path && start[-1] != '@') --start;
  if (start == path) return 0;
  char number[AUX_FIELD_SIZE];
  const size_t length = static_cast<size_t>(at - start);
  if (length == 0 || length >= sizeof number) return 0;
  std::memcpy(number, start, length);
  number[length] = '\0';
  int32_t bus = 0;
  return Num_Read("Aux Bus", number, 1, AUX_BUSES, &bus) ? bus : 0;
}

// Files the value under the bus and field named by the path. Unity is in the family but has no
// stored field, so its values drop out with field still at -1.
void VpOnItemValue(const char* path, const char* value) {
  int32_t field = -1;
  for (int32_t k = 0; k < AUX_GAINS && field < 0; ++k)
    if (std::strstr(path, kVpSuffixes[k])) field = k;
  if (std::strstr(path, kVpSuffixes[kVpVideoProcess])) field = kVpVideoProcess;
  if (field < 0) return;
  // The suffix was found in the path just above, so SuffixAt cannot return null here.
  const int32_t bus = BusBefore(path, SuffixAt(path, kVpSuffixes[field]));
  if (bus == 0) return;
  const int32_t row = bus - 1;
  AuxVideoProcessRow& r = AuxVpRows[row];
  if (field < AUX_GAINS) {
    SafeStrCopy(r.gain[field], value, AUX_FIELD_SIZE);
    List_SetCell(1, kVpFirstGainColumn + field, row, r.gain[field]);
    // Only the current bus has its gains on the knobs; values for other buses stop at the row and
    // its list cell.
    if (row == VpRow()) NB_SetDispVar(field + 1, std::atof(value));
    return;
  }
  // A repeated value ends here, so the knob set is not rebuilt for nothing. A real change greys or
  // ungreys the row and swaps the knob set, which is why more than the cell is redrawn below.
  if (Is(r.video_process, value)) return;
  SafeStrCopy(r.video_process, value, sizeof r.video_process);
  AuxVp_ShowRow(row);
  if (row == VpRow()) {
    VpShowKnobs();
    VpShowButtons();
  }
}

void VpOnKnob(intptr_t knob, intptr_t value) {
  // The knob value is the one-based bus, the list row is one less. The row must be set before
  // VpResubscribe and VpShowButtons, since both ask the list for it.
  if (knob != kBusKnob || value < 1 || value > AUX_BUSES) return;
  List_SetCurrentRow(1, static_cast<int32_t>(value - 1));
  VpResubscribe();
  VpShowButtons();
}

// Guards each use of kVpSuffixes[knob - 1], as the bus knob's id would index past the gains.
bool GainKnob(intptr_t knob) { return knob >= 1 && knob <= AUX_GAINS; }

}  // namespace

int32_t AuxVp_ShowRow(int32_t row) {
  if (row < 0 || row >= AUX_BUSES) return -1;
  const AuxVideoProcessRow& r = AuxVpRows[row];
  List_SetCell(1, 0, row, r.number);
  List_SetCell(1, 1, row, r.bus);
  List_SetCell(1, 2, row, build::FourMe ? "" : r.aux_mix);
  for (int32_t k = 0; k < AUX_GAINS; ++k) List_SetCell(1, kVpFirstGainColumn + k, row, r.gain[k]);
  // Attribute 1 marks a row whose process is off or blocked; the same condition decides in
  // VpShowKnobs whether the gain knobs appear.
  List_SetRowAttr(1, row, !VpOn(row) || VpBlocked(row) ? 1 : 0);
  return 0;
}

int32_t AuxVp_OnValue(const char* path, const char* value) {
  if (!path) return -1;
  if (!value) value = "";
  if (!build::FourMe && StartsWith(path, kBusCcrSelect)) {
    AuxVpBusCcrMode = BusCcrModeValue(value) ? 1 : 0;
    // The mode enters VpBlocked for each row, so the whole list is redrawn and not just the
    // current bus.
    VpShowAll();
    VpShowButtons();
    return 0;
  }
  if (std::strstr(path, "Aux Mix Enable")) {
    if (build::FourMe) return -1;
    const int32_t n = AuxMixBus(path, AUX_BUSES);
    if (n == 0) return -1;
    const bool mixed = Is(value, "true");
    // n is the odd bus, so n - 1 and n are the zero-based rows of the pair: for n = 3, rows 2 and
    // 3 both get "AUX3/4 Mix". The range check below covers an odd bus count, where the last pair
    // has no second row.
    for (int32_t row : {n - 1, n}) {
      if (row >= AUX_BUSES) continue;
      if (mixed) std::snprintf(AuxVpRows[row].aux_mix, AUX_FIELD_SIZE, "AUX%d/%d Mix", n, n + 1);
      else AuxVpRows[row].aux_mix[0] = '\0';
      AuxVp_ShowRow(row);
    }
    return 0;
  }
  if (!std::strstr(path, kVpFamily)) return -1;
  if (std::strstr(path, "@List")) VpOnListEntry(value);
  else VpOnItemValue(path, value);
  return 0;
}

int32_t AuxBusVideoProcessPage_Init(int32_t on) {
  if (!on) {
    if (!build::FourMe) Net_SendCommandF("remove %s", kBusCcrSelect);
    Net_SendCommandF("remove %s@List", kVpFamily);
    // Uses the remembered bus rather than the list's row, because that is the one whose items were
    // added.
    SendBusFamily("remove", g_vp_subscribed);
    if (!build::FourMe)
      for (int32_t n = 1; n <= AUX_BUSES; n += 2) SendAuxMixItem("remove", n);
    return 1;
  }
  if (!build::FourMe) Net_SendCommandF("add %s", kBusCcrSelect);
  Net_SendCommandF("read %s@List", kVpFamily);
  // All buses are read so the list can be filled, but only the current one is added further down.
  // The mix items are added for odd buses alone, one for each pair.
  for (int32_t n = 1; n <= AUX_BUSES; ++n) {
    SendBusFamily("read", n);
    if (!build::FourMe && n % 2 == 1) SendAuxMixItem("add", n);
  }
  VpResetRows();
  g_vp_subscribed = VpRow() + 1;
  SendBusFamily("add", g_vp_subscribed);
  VpShowAll();
  VpShowButtons();
  VpShowKnobs();
  return 0;
}

int32_t AuxBusVideoProcessPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      // Lamps posted through Local_Post carry LOCAL paths; they are the page's own state and must
      // not be taken for values of a bus.
      if (path && !std::strstr(path, "LOCAL")) AuxVp_OnValue(path, reinterpret_cast<const char*>(b));
      break;
    }
    case LMSG_LISTSEL:
      if (a != 1) break;
      VpResubscribe();
      VpShowButtons();
      VpShowKnobs();
      break;
    case LMSG_KNOBVAR: VpOnKnob(a, b); break;
    case LMSG_KNOBFVAR:
      // Here b is the address of a double, not the number itself. Turning knob 2 to 12.5 on row 2
      // sends "put Aux/Mon@Aux Bus@3@Y Gain#12.50".
      if (GainKnob(a) && b)
        Net_SendCommandF("put %s@%d%s#%.2f", kVpFamily, VpRow() + 1, kVpSuffixes[a - 1],
                         *reinterpret_cast<const double*>(b));
      break;
    case LMSG_KNOBDEFAULT:
      if (GainKnob(a)) Net_SendCommandF("default %s@%d%s", kVpFamily, VpRow() + 1, kVpSuffixes[a - 1]);
      break;
    case LMSG_BTNSEL: {
      const char* path = reinterpret_cast<const char*>(a);
      if (!path) break;
      const int32_t bus = VpRow() + 1;
      // The button sends the opposite of the stored state and leaves the row alone. Row, lamp and
      // knobs change when the new value comes back through VpOnItemValue.
      if (std::strstr(path, "@Video Process"))
        Net_SendCommandF("put %s@%d@Video Process#%s", kVpFamily, bus, VpOn(bus - 1) ? "false" : "true");
      else if (std::strstr(path, "@Unity"))
        Net_SendCommandF("put %s@%d@Unity#true", kVpFamily, bus);
      break;
    }
    default: break;
  }
  return 0;
}

// ---- CCR page ----------------------------------------------------------------------------------------------

namespace {

// The bus's CCR switch and its three sections.
constexpr int32_t kSectionCcr = CCR_SECTION_CCR, kSectionVideoProcess = CCR_SECTION_VIDEO_PROCESS,
                  kSectionPrimaryCcr = CCR_SECTION_PRIMARY_CCR, kSectionRgbClip = CCR_SECTION_RGB_CLIP,
                  kSections = CCR_SECTIONS;

// The item family of each build. swmenu5: the bus number follows "Aux@Bus CCR@Aux@" and the
// section's name; swmenu4: the bus number follows "AUX" at the end of each path.
#if SW_ME_COUNT == 4
constexpr const char* kAssignPrefix = "Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR@83@AUX";
// Indexed by section constant, as are the name tables of both builds, so the order of entries must
// follow those constants.
constexpr const char* kEnablePrefixes[kSections] = {
    "Aux@Aux Bus@CCR@CCR@83@AUX", "Aux@Aux Bus@Video Process@Video Process@83@AUX",
    "Aux@Aux Bus@Primary CCR@Primary CCR@83@AUX", "Aux@Aux Bus@RGB Clip@RGB Clip@83@AUX"};
constexpr const char* kUnityNames[kSections] = {"CCR", "Video Process", "Primary CCR", "RGB Clip"};
#else
constexpr const char* kAssignPrefix = "Engineering Setup@Switcher@Key/Wipe/FM/CCR@Bus CCR@Aux@";
constexpr const char* kBusCcrPrefix = "Aux@Bus CCR@Aux@";
constexpr const char* kSectionNames[kSections] = {"CCR", "Video Process", "Primary CCR", "RGB Clip"};
#endif

// For the Primary CCR section of bus 12 this gives "Aux@Aux Bus@Primary CCR@Primary CCR@83@AUX12"
// on swmenu4 and "Aux@Bus CCR@Aux@12@Primary CCR@Enable" on swmenu5. Subscribing and switching
// both use it, so they name the same item.
void FormatEnableItem(char* out, size_t size, int32_t section, int32_t bus) {
#if SW_ME_COUNT == 4
  std::snprintf(out, size, "%s%d", kEnablePrefixes[section], bus);
#else
  std::snprintf(out, size, "%s%d@%s@Enable", kBusCcrPrefix, bus, kSectionNames[section]);
#endif
}
void FormatAssignItem(char* out, size_t size, int32_t bus) { std::snprintf(out, size, "%s%d", kAssignPrefix, bus); }

void SendUnity(int32_t section, int32_t bus) {
#if SW_ME_COUNT == 4
  Net_SendCommandF("put Aux@Aux Bus@%s@Unity@83@AUX%d#true", kUnityNames[section], bus);
#else
  Net_SendCommandF("put %s%d@%s@Unity#true", kBusCcrPrefix, bus, kSectionNames[section]);
#endif
}
// These items take "On" and "Off", unlike the Video Process page's switch, which takes "true" and
// "false".
void SendEnable(int32_t section, int32_t bus, bool on) {
  char item[NET_LINE_SIZE];
  FormatEnableItem(item, sizeof item, section, bus);
  Net_SendCommandF("put %s#%s", item, on ? "On" : "Off");
}

// The bus number at the end of a swmenu4 path after "AUX", or after the swmenu5 prefix up to the
// next '@' (which rule 2 requires); 0 when there is none.
int32_t BusAfter(const char* text, bool needs_at) {
  char number[AUX_FIELD_SIZE];
  // Takes the text up to the next '@' or the end. "12@CCR@Enable" and a bare "12" both give 12,
  // but with needs_at set the bare number is refused.
  size_t length = std::strcspn(text, "@");
  if (needs_at && text[length] != '@') return 0;
  if (length == 0 || length >= sizeof number) return 0;
  std::memcpy(number, text, length);
  number[length] = '\0';
  int32_t bus = 0;
  return Num_Read("Aux Bus CCR bus", number, 1, AUX_CCR_BUSES, &bus) ? bus : 0;
}

// The adjustment knob sets (shared with the input CCR page): knobs 1-5 (or 1-4) appended to the
// record's bus knob and bound to the current bus's items.
void FormatKnobItem(char* out, size_t size, const CcrAdjustSet& set, const char* control, int32_t bus) {
#if SW_ME_COUNT == 4
  std::snprintf(out, size, "Aux@Aux Bus@%s@%s@83@AUX%d", set.group, control, bus);
#else
  std::snprintf(out, size, "%s%d@%s@%s", kBusCcrPrefix, bus, set.group, control);
#endif
}

// The page's buttons: the section switches and Unity keys, and the adjustment selectors.
constexpr int32_t kCcrButtons[] = {17, 18, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54};
constexpr const char* kUnityTitle = "CCR";
constexpr const char* kUnityText = "This operation will cause Aux Bus data to be\ncleared.\n\nContinue?";
constexpr int32_t kAlertIcon = 1;
constexpr intptr_t kPaneYes = 1;

int32_t g_unity_pane = 0;  // the pending CCR Unity confirmation, 0 none

// Indexes without a check: AuxCcrCurrentRow must stay in range, which SelectBus ensures by
// ignoring bad rows and the page's Init by clamping.
AuxCcrRow& Current() { return AuxCcrRows[AuxCcrCurrentRow]; }
bool SectionOn(const AuxCcrRow& r, int32_t section) {
  switch (section) {
    case kSectionCcr: return r.ccr_on != 0;
    case kSectionVideoProcess: return Is(r.video_process, "On");
    case kSectionPrimaryCcr: return Is(r.primary_ccr, "On");
    case kSectionRgbClip: return Is(r.rgb_clip, "On");
    default: return false;
  }
}

// Applies one verb to all items of a bus: assignment, the section switches and, for an odd bus,
// the mix item it shares with the next one. Using it for both "add" and "remove" keeps the two
// matched.
void SubscribeRow(const char* word, int32_t bus) {
  char item[NET_LINE_SIZE];
  FormatAssignItem(item, sizeof item, bus);
  Net_SendCommandF("%s %s", word, item);
  for (int32_t s = 0; s < kSections; ++s) {
    FormatEnableItem(item, sizeof item, s, bus);
    Net_SendCommandF("%s %s", word, item);
  }
  if (bus % 2 == 1) SendAuxMixItem(word, bus);
}

void ResetRow(int32_t row) {
  AuxCcrRow& r = AuxCcrRows[row];
  std::snprintf(r.name, sizeof r.name, "AUX%d", static_cast<int>(row + 1));
  r.video_process[0] = r.primary_ccr[0] = r.rgb_clip[0] = '\0';
  // A row starts as available and assigned, set directly and not through AuxCcr_UpdateAvailable,
  // so it is not greyed before the first assignment, mode or mix value has come.
  r.available = 1;
  r.ccr_on = 0;
  r.aux_mix = 0;
  r.assigned = 1;
  List_SetCell(1, 0, row, NumString(row + 1));
  List_SetCell(1, 1, row, r.name);
  List_SetCell(1, 2, row, r.video_process);
  List_SetCell(1, 3, row, r.primary_ccr);
  List_SetCell(1, 4, row, r.rgb_clip);
}

// Sets a button's lamp by posting its LOCAL item. AuxBusCcrPage_Proc skips paths that start with
// LOCAL, so a lamp is not handled as a bus value.
void PostLamp(const char* item, bool on) {
  char text[NET_LINE_SIZE];
  std::snprintf(text, sizeof text, "%s#%s", item, BoolString(on ? 1 : 0));
  Local_Post(text);
}

void ShowKnobSet(const AuxCcrRow& r) {
  // The selected button decides the set. Nothing is added when it has none, when the bus is
  // unavailable or its CCR is off, or when the set's own section is off. The caller has removed
  // the previous knobs by then.
  const CcrAdjustSet* set = CcrAdjust_ForButton(BT_GetSelected());
  if (!set || !r.available || !r.ccr_on || !SectionOn(r, set->section)) return;
  CcrAdjust_ShowKnobs(*set, FormatKnobItem, AuxCcrCurrentRow + 1);
}

void ShowInhibits(const AuxCcrRow& r) {
  // All locks are lifted first and then put back as the row demands; lifting them last would undo
  // the greying by section.
  for (int32_t id : kCcrButtons) BT_SetInhibit(id, 0);
  if (!r.available) {
    for (int32_t id : kCcrButtons) BT_SetInhibit(id, 1);
    return;
  }
  CcrAdjust_GreySections(r.ccr_on != 0, SectionOn(r, kSectionPrimaryCcr), SectionOn(r, kSectionRgbClip));
}

// The rows a value changed, for the redraw that follows.
struct Changed {
  // -1 matches no row, so a fresh Changed means that nothing was recognised, and CcrOnValue then
  // skips the redraw.
  int32_t first = -1, second = -1;
  bool all = false;
  bool Has(int32_t row) const { return all || row == first || row == second; }
};

Changed OnAssignValue(const char* path, const char* value) {
  Changed changed;
  const int32_t bus = BusAfter(path + std::strlen(kAssignPrefix), false);
  if (bus == 0) return changed;
  // Only the exact word "Enable" assigns the bus. Assignment is one of the inputs to availability,
  // which is therefore worked out again at once.
  AuxCcrRows[bus - 1].assigned = Is(value, "Enable") ? 1 : 0;
  AuxCcr_UpdateAvailable(bus - 1);
  changed.first = bus - 1;
  return changed;
}

// Any value but "On" is stored as an empty text, which shows as a blank cell and reads as off in
// SectionOn. The limit of 4 holds "On" with its terminator.
void SetSectionText(char* text, const char* value) { SafeStrCopy(text, Is(value, "On") ? "On" : "", 4); }

Changed OnSectionValue(int32_t bus, int32_t section, const char* value) {
  Changed changed;
  AuxCcrRow& r = AuxCcrRows[bus - 1];
  switch (section) {
    case kSectionCcr: r.ccr_on = Is(value, "On") ? 1 : 0; break;
    case kSectionVideoProcess: SetSectionText(r.video_process, value); break;
    case kSectionPrimaryCcr: SetSectionText(r.primary_ccr, value); break;
    case kSectionRgbClip: SetSectionText(r.rgb_clip, value); break;
    default: return changed;
  }
  // The row's texts were changed in place and are the same buffers ResetRow gave to the list's
  // cells, so a refresh is asked for instead of setting the cells again. Availability does not
  // depend on the section switches and is left as it is.
  List_Refresh(1);
  changed.first = bus - 1;
  return changed;
}

#if SW_ME_COUNT == 4
Changed OnEnableValue(const char* path, const char* value) {
  for (int32_t s = 0; s < kSections; ++s) {
    if (!StartsWith(path, kEnablePrefixes[s])) continue;
    const int32_t bus = BusAfter(path + std::strlen(kEnablePrefixes[s]), false);
    if (bus != 0) return OnSectionValue(bus, s, value);
  }
  return {};
}
#else
Changed OnEnableValue(const char* path, const char* value) {
  const int32_t bus = BusAfter(path + std::strlen(kBusCcrPrefix), true);
  if (bus == 0) return {};
  // The leading '@' is needed: "@CCR@Enable" is not found in "@Primary CCR@Enable", where a space
  // stands before CCR. Without it, Primary CCR values would land in the bus's CCR switch.
  static const char* const kEnableItems[kSections] = {"@CCR@Enable", "@Video Process@Enable",
                                                      "@Primary CCR@Enable", "@RGB Clip@Enable"};
  for (int32_t s = 0; s < kSections; ++s)
    if (std::strstr(path, kEnableItems[s])) return OnSectionValue(bus, s, value);
  return {};
}
#endif

Changed OnAuxMixValue(const char* path, const char* value) {
  Changed changed;
  const int32_t n = AuxMixBus(path, AUX_CCR_BUSES);
  if (n == 0) return changed;
  for (int32_t row : {n - 1, n}) {
    if (row >= AUX_CCR_BUSES) continue;
    AuxCcrRows[row].aux_mix = Is(value, "true") ? 1 : 0;
    AuxCcr_UpdateAvailable(row);
  }
  changed.first = n - 1;
  // For a last pair without a second row, n equals AUX_CCR_BUSES and matches no row, so it does no
  // harm to report it.
  changed.second = n;
  return changed;
}

#if SW_ME_COUNT != 4
Changed OnBusCcrSelect(const char* value) {
  AuxCcrBusCcrMode = BusCcrModeValue(value) ? 1 : 0;
  // The mode is common to all buses, so each row's availability is worked out again and the change
  // is reported for all of them.
  for (int32_t row = 0; row < AUX_CCR_BUSES; ++row) AuxCcr_UpdateAvailable(row);
  Changed changed;
  changed.all = true;
  return changed;
}
#endif

// Sorts a value by the start of its path, lets the handler store it, then redraws. The handlers
// report the rows they changed, so lamps and knobs are rebuilt only if the current bus is among
// them, while the row attributes are set anew for the whole list.
void CcrOnValue(const char* path, const char* value) {
  if (!value) value = "";
  Changed changed;
  if (StartsWith(path, kAssignPrefix)) changed = OnAssignValue(path, value);
#if SW_ME_COUNT == 4
  else if (StartsWith(path, "Aux@Aux Bus@")) changed = OnEnableValue(path, value);
#else
  else if (StartsWith(path, kBusCcrPrefix)) changed = OnEnableValue(path, value);
  else if (StartsWith(path, kBusCcrSelect)) changed = OnBusCcrSelect(value);
#endif
  else if (StartsWith(path, kAuxMixPrefix)) changed = OnAuxMixValue(path, value);
  else return;
  if (changed.first < 0 && !changed.all) return;
  if (changed.Has(AuxCcrCurrentRow)) AuxCcr_ShowCurrent();
  AuxCcr_ShowRowAttrs();
}

// Shared by the list and the bus knob. It moves neither control, so the caller first sets the
// other one to match.
void SelectBus(int32_t row) {
  if (row < 0 || row >= AUX_CCR_BUSES) return;
  AuxCcrCurrentRow = row;
  AuxCcr_ShowCurrent();
}

// A touch on a button: its command for the current bus.
void CcrOnButton(const char* path, intptr_t only_selected) {
  const AuxCcrRow& r = Current();
  const int32_t bus = AuxCcrCurrentRow + 1;
  struct Toggle {
    const char* path;
    int32_t section;
  };
  static const Toggle kToggles[] = {
      {"LOCAL@Aux@Aux Bus@CCR@CCR", kSectionCcr},
      {"LOCAL@Aux@Aux Bus@Video Process@Video Process", kSectionVideoProcess},
      {"LOCAL@Aux@Aux Bus@Primary CCR@Primary CCR", kSectionPrimaryCcr},
      {"LOCAL@Aux@Aux Bus@RGB Clip@RGB Clip", kSectionRgbClip},
  };
  static const Toggle kUnities[] = {
      {"LOCAL@Aux@Aux Bus@Video Process@Unity", kSectionVideoProcess},
      {"LOCAL@Aux@Aux Bus@Primary CCR@Unity", kSectionPrimaryCcr},
      {"LOCAL@Aux@Aux Bus@RGB Clip@Unity", kSectionRgbClip},
  };
  for (const Toggle& t : kToggles) {
    // The paths are compared whole and carry no "#value" part, so the table entries must leave it
    // out as well.
    if (!Is(path, t.path)) continue;
    // The Video Process selector shows its knobs; a touch that only selected it switches nothing.
    if (t.section == kSectionVideoProcess) {
      AuxCcr_ShowCurrent();
      if (only_selected == 1) return;
    }
    // Sends the opposite of the stored state; the row itself changes when the value returns
    // through OnSectionValue.
    SendEnable(t.section, bus, !SectionOn(r, t.section));
    return;
  }
  for (const Toggle& t : kUnities) {
    if (Is(path, t.path)) {
      SendUnity(t.section, bus);
      return;
    }
  }
  // The CCR Unity sends nothing yet, unlike the section Unity keys above. Its command waits for
  // the pane's answer, LMSG_PANEQUIT in the page's procedure.
  if (Is(path, "LOCAL@Aux@Aux Bus@CCR@Unity")) {
    g_unity_pane = OpenConfirmPopup(kUnityTitle, kAlertIcon, kUnityText);
    return;
  }
  if (StartsWith(path, "LOCAL@Aux@Aux Bus@Primary CCR Adjust@") || StartsWith(path, "LOCAL@Aux@Aux Bus@RGB Clip Adjust@"))
    AuxCcr_ShowCurrent();
}

}  // namespace

// Combines assignment, bus-CCR mode and the pair rule into the available flag. It must run after a
// change to any of the three; it draws nothing itself.
int32_t AuxCcr_UpdateAvailable(int32_t row) {
  if (row < 0 || row >= AUX_CCR_BUSES) return -1;
  AuxCcrRow& r = AuxCcrRows[row];
  // The second bus of a mixed pair (an even bus number, an odd row) has no CCR of its own.
  const bool pair_rule = !r.aux_mix || row % 2 == 0;
  // swmenu4 has no bus-CCR mode to wait for, so this condition holds there at all times.
  const bool mode = build::FourMe || AuxCcrBusCcrMode;
  r.available = r.assigned && mode && pair_rule ? 1 : 0;
  return 0;
}

int32_t AuxCcr_ShowRowAttrs() {
  for (int32_t row = 0; row < AUX_CCR_BUSES; ++row) {
    const AuxCcrRow& r = AuxCcrRows[row];
    // The row is reset first, so marks from an earlier state go away before the present ones are
    // set. An unavailable bus is marked as a whole, one with its CCR off only in the section
    // columns 2 to 4, leaving number and name plain.
    List_SetRowAttr(1, row, 0);
    if (!r.available) List_SetRowAttr(1, row, 1);
    if (!r.ccr_on)
      for (int32_t column = 2; column <= 4; ++column) List_SetCellAttr(1, column, row, 1);
  }
  return 0;
}

int32_t AuxCcr_ShowCurrent() {
  const AuxCcrRow& r = Current();
  PostLamp("LOCAL@Aux@Aux Bus@CCR@CCR", r.ccr_on != 0);
  PostLamp("LOCAL@Aux@Aux Bus@Video Process@Video Process", SectionOn(r, kSectionVideoProcess));
  PostLamp("LOCAL@Aux@Aux Bus@Primary CCR@Primary CCR", SectionOn(r, kSectionPrimaryCcr));
  PostLamp("LOCAL@Aux@Aux Bus@RGB Clip@RGB Clip", SectionOn(r, kSectionRgbClip));
  // Takes off whatever adjustment knobs the last bus or selector left before ShowKnobSet adds the
  // present ones. The bus knob has another id and stays.
  for (int32_t k = 1; k <= AUX_GAINS; ++k) NB_RemoveKnob(k);
  ShowKnobSet(r);
  ShowInhibits(r);
  return 0;
}

int32_t AuxBusCcrPage_Init(int32_t on) {
  if (!on) {
    // No BT_Select(-1) here: the page engine makes the next page's record current before this
    // runs, so it would forget that page's selected button. The selectors here are selectable
    // without knobs, which a new visit never selects again.
    if (!build::FourMe) Net_SendCommandF("remove %s", kBusCcrSelect);
    // Unlike the Video Process page, this one keeps the items of all its buses added during a
    // visit, so leaving has to remove them for each bus.
    for (int32_t bus = 1; bus <= AUX_CCR_BUSES; ++bus) SubscribeRow("remove", bus);
    return 1;
  }
  if (!build::FourMe) Net_SendCommandF("add %s", kBusCcrSelect);
  for (int32_t row = 0; row < AUX_CCR_BUSES; ++row) {
    SubscribeRow("add", row + 1);
    ResetRow(row);
  }
  // The row kept from the last visit is brought into range before it sets the list and the bus
  // knob, and before Current() indexes with it.
  if (AuxCcrCurrentRow < 0) AuxCcrCurrentRow = 0;
  if (AuxCcrCurrentRow > AUX_CCR_BUSES - 1) AuxCcrCurrentRow = AUX_CCR_BUSES - 1;
  List_SetCurrentRow(1, AuxCcrCurrentRow);
  NB_SetVar(kBusKnob, AuxCcrCurrentRow + 1);
  AuxCcr_ShowCurrent();
  AuxCcr_ShowRowAttrs();
  return 0;
}

int32_t AuxBusCcrPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      if (path && !StartsWith(path, "LOCAL")) CcrOnValue(path, reinterpret_cast<const char*>(b));
      break;
    }
    case LMSG_LISTSEL:
      if (a != 1 || b < 0 || b >= AUX_CCR_BUSES) break;
      // List and bus knob follow each other: a list touch sets the knob here, and a knob turn sets
      // the list in the next case. The list gives a zero-based row, the knob a one-based bus.
      NB_SetVar(kBusKnob, static_cast<double>(b + 1));
      SelectBus(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a != kBusKnob || b < 1 || b > AUX_CCR_BUSES) break;
      List_SetCurrentRow(1, static_cast<int32_t>(b - 1));
      SelectBus(static_cast<int32_t>(b - 1));
      break;
    case LMSG_BTNSEL:
      if (a) CcrOnButton(reinterpret_cast<const char*>(a), c);
      break;
    case LMSG_PANEQUIT:
      // Only the pane opened for the CCR Unity counts; others closing meanwhile are ignored. The
      // id is cleared before the command goes out, so one confirmation sends at most one Unity,
      // and an answer other than kPaneYes sends none.
      if (g_unity_pane == 0 || a != g_unity_pane) break;
      g_unity_pane = 0;
      if (b == kPaneYes) SendUnity(kSectionCcr, AuxCcrCurrentRow + 1);
      break;
    default: break;
  }
  return 0;
}
