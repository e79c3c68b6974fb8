// The Router page: how SWR1 and SWR2 see the external router matrix (size, source and destination
// ranges, level), the alias name group and the tally load from USB.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text.h"
#include "pages/setup_dme_router/router_tally/router_tally.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Keeps one record per device with what the server last sent, shows both in list 2 and turns
// button presses and knob turns into put commands for the selected device. An edit goes out as a
// complete matrix value; the stored record changes when a matrix value arrives from the server.
// The selected device decides which record the knobs show and which ranges they get. Knob 1 stands
// for either the source start or the alias group, and the selected button tells the two apart.
#define RT_ROUTER "Engineering Setup@Router/Tally@Router"
#define RT_ROUTER_LOCAL "LOCAL@" RT_ROUTER

namespace {

constexpr const char* kMatrixItem = RT_ROUTER "@Matrix";
constexpr const char* kAliasItem = RT_ROUTER "@Name Grop Assign";
// While this button is selected, knob 1 is the group number, so matrix code must neither read nor
// re-range it.
constexpr int32_t kAliasButton = 36;
constexpr int32_t kAddressLast = 1024;
// The server-side root of the tally table on the USB stick: sent as it stands.
constexpr const char* kTallyLoadRoot = build::FourMe ? "/mnt/usb/usb1/" : "/mnt/usb/usb1";

struct RouterMatrixRecord {
  char device[17];
  char size[8];
  char source[10];       // "first-last", or "Undefined" for a server "65535" or "0"
  char destination[10];  // likewise
  char level[4];
};
// Only the device names are written on entry; the other fields keep their last received texts
// between visits. List 2 points at these fields.
RouterMatrixRecord g_records[2];
int32_t g_selected = 0;  // 0 SWR1, 1 SWR2
// Written by the server's value and by the alias knob; the Set button sends whichever came last.
// The list shows g_alias_text instead, which follows the server alone.
int32_t g_alias = 0;     // 0..7
char g_alias_text[3];

struct MatrixSize {
  const char* size;
  int32_t sources, destinations;
};
constexpr MatrixSize kSizes[] = {
    {"320x348", 320, 348}, {"272x274", 272, 274}, {"182x256", 182, 256}, {"136x138", 136, 138}, {"128x128", 128, 128},
};
const MatrixSize* SizeOf(const char* size) {
  for (const MatrixSize& s : kSizes)
    if (std::strcmp(s.size, size) == 0) return &s;
  return nullptr;
}

// The highest start still lets the whole block end at 1024: for 320 sources it is 1025 - 320 =
// 705, and 705-1024 is 320 addresses. A size not in the table, such as the empty text before the
// first value, leaves the ranges as they are.
void SetKnobRanges(const char* size) {
  if (const MatrixSize* s = SizeOf(size)) {
    NB_SetRange(1, 1, kAddressLast + 1 - s->sources);
    NB_SetRange(2, 1, kAddressLast + 1 - s->destinations);
  }
}

// N is the size of the field itself, so the copy is limited to it. The longest range within the
// address space, such as "1000-1024", takes 9 characters and the terminator, which fills the 10
// bytes.
template <size_t N>
void PutRange(char (&range)[N], const char* text) {
  SafeStrCopy(range, std::strcmp(text, "65535") == 0 || std::strcmp(text, "0") == 0 ? "Undefined" : text, N);
}

// The leading decimal digits of a text, limited to lo..hi; false when it starts with none.
bool LeadingNumber(const char* text, int32_t lo, int32_t hi, int32_t* out) {
  // Reading stops at the first character that is no digit, so "129-448" gives 129, while
  // "Undefined" gives false and the caller leaves its knob alone.
  char digits[16];
  size_t n = 0;
  while (n + 1 < sizeof digits && text[n] >= '0' && text[n] <= '9') {
    digits[n] = text[n];
    ++n;
  }
  digits[n] = '\0';
  if (n == 0) return false;
  int64_t v = 0;
  if (!Num_Read(nullptr, digits, 0, INT64_MAX, &v)) v = hi;
  *out = static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
  return true;
}

// The list keeps pointers to the record fields, so one call on entry is enough and later changes
// need just a List_Refresh.
void PointCells() {
  for (int32_t row = 0; row < 2; ++row) {
    const RouterMatrixRecord& r = g_records[row];
    List_SetCell(2, 0, row, r.device);
    List_SetCell(2, 1, row, r.size);
    List_SetCell(2, 2, row, r.source);
    List_SetCell(2, 3, row, r.destination);
    List_SetCell(2, 4, row, r.level);
  }
}

// The size is passed separately so that a Matrix Size press can send a new size with the stored
// ranges and level without touching the record.
void SendMatrix(const RouterMatrixRecord& r, const char* size) {
  Net_SendCommandF("put %s#%s,%s,%s,%s,%s", kMatrixItem, r.device, size, r.source, r.destination, r.level);
}

// Returns -1 for a value without exactly five fields and -2 for an unknown device; in both cases
// no record is changed.
int32_t Router_OnMatrixValue(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[5];
  if (!listener::SplitExactly(value, buffer, f, 5)) return -1;
  const int32_t index = sw::Equals(f[0], "SWR1") ? 0 : sw::Equals(f[0], "SWR2") ? 1 : -1;
  if (index < 0) return -2;
  RouterMatrixRecord& r = g_records[index];
  // Compared before the copy below overwrites the old size; afterwards the two texts would be
  // equal and the knob ranges would not follow.
  const bool size_change = index == g_selected && std::strcmp(r.size, f[1]) != 0;
  SafeStrCopy(r.size, f[1], sizeof r.size);
  PutRange(r.source, f[2]);
  PutRange(r.destination, f[3]);
  SafeStrCopy(r.level, f[4], sizeof r.level);
  if (index == g_selected) Local_PostF(RT_ROUTER_LOCAL "@Matrix Size#%s", r.size);
  if (size_change && Page_GetSavedButton() != kAliasButton) SetKnobRanges(r.size);
  List_Refresh(2);
  return 0;
}

// Makes a device current for the list, the buttons and the knobs. The knob ranges are set from the
// size before the knob values. A field that gives no number leaves its knob where it was.
int32_t Router_SelectDevice(const char* name) {
  int32_t index = -1;
  if (sw::Equals(name, "SWR1")) index = 0;
  else if (sw::Equals(name, "SWR2")) index = 1;
  if (index < 0) return -1;
  g_selected = index;
  List_SetCurrentRow(2, index);
  const RouterMatrixRecord& r = g_records[index];
  Local_PostF(RT_ROUTER_LOCAL "@Device#%s", name);
  Local_PostF(RT_ROUTER_LOCAL "@Matrix Size#%s", r.size);
  SetKnobRanges(r.size);
  int32_t v = 0;
  if (LeadingNumber(r.source, 1, kAddressLast, &v)) NB_SetVar(1, v);
  if (LeadingNumber(r.destination, 1, kAddressLast, &v)) NB_SetVar(2, v);
  // A level text is read as a number whatever it begins with (no digits read 0, held at 1).
  if (r.level[0] != '\0') {
    const int32_t level = Ini_ToInt(r.level);
    NB_SetVar(3, level < 1 ? 1 : (level > 8 ? 8 : level));
  }
  return 0;
}

// Builds the range on a copy, so the list keeps showing the server's state. With 128 sources, knob
// 1 at 200 sends "200-327"; at 1000 the block would pass 1024, so the start falls back to 897 and
// "897-1024" goes out. A size not in the table counts as 128.
void Router_SendMatrixRange(int32_t knob, int32_t value) {
  RouterMatrixRecord copy = g_records[g_selected];
  const MatrixSize* s = SizeOf(copy.size);
  const int32_t count = !s ? 128 : knob == 1 ? s->sources : s->destinations;
  if (knob == 3) {
    std::snprintf(copy.level, sizeof copy.level, "%d", value < 1 ? 1 : (value > 8 ? 8 : value));
  } else {
    int32_t start = value < 1 ? 1 : value;
    if (start + count > kAddressLast) start = kAddressLast + 1 - count;
    char range[24];
    std::snprintf(range, sizeof range, "%d-%d", start, start + count - 1);
    // Both range fields have the same size, so sizeof copy.source holds for the destination as
    // well.
    SafeStrCopy(knob == 1 ? copy.source : copy.destination, range, sizeof copy.source);
  }
  SendMatrix(copy, copy.size);
}

// The group is the value read as a number whatever it begins with: no digits read group 0.
void OnAliasValue(const char* value) {
  const int32_t n = Ini_ToInt(value);
  if (n < 0 || n > 7) {
    Log(5, NUM_LOG_CATEGORY, "Name Grop Assign: [%s] refused, not a group in 0..7", value);
    return;
  }
  g_alias = n;
  std::snprintf(g_alias_text, sizeof g_alias_text, "%d", n);
  List_Refresh(3);
}

// Server items and local button paths arrive here with the path in a and the value in b; for a
// knob message a is the knob number and b its value.
int32_t RouterPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = sw::Text(a);
  switch (code) {
    case MSG_ITEM:
      if (sw::Equals(path, kMatrixItem)) Router_OnMatrixValue(sw::Text(b));
      else if (sw::Equals(path, kAliasItem)) OnAliasValue(sw::Text(b));
      break;
    case LMSG_BTNSEL:
      if (sw::Equals(path, RT_ROUTER_LOCAL "@Device")) {
        Router_SelectDevice(sw::Text(b));
      } else if (sw::Equals(path, RT_ROUTER_LOCAL "@Matrix Size")) {
        SendMatrix(g_records[g_selected], sw::Text(b));
      } else if (sw::Equals(path, RT_ROUTER_LOCAL "@Tally Load")) {
        Net_SendCommandF("put " RT_ROUTER "@Tally Load#%s", kTallyLoadRoot);
      } else if (sw::Equals(path, RT_ROUTER_LOCAL "@Alias Name Gp@Gp No")) {
        NB_SetVar(1, g_alias);
      } else if (sw::Equals(path, RT_ROUTER_LOCAL "@Alias Name Gp@Set")) {
        Net_SendCommandF("put %s#%d", kAliasItem, g_alias);
      }
      break;
    case LMSG_KNOBVAR:
      if (BT_GetSelected() == kAliasButton) {
        // A turn only stores the choice; it reaches the server when Set is pressed.
        if (a == 1 && b >= 0 && b <= 7) g_alias = static_cast<int32_t>(b);
      } else {
        Router_SendMatrixRange(static_cast<int32_t>(a), static_cast<int32_t>(b));
      }
      break;
    default: break;
  }
  return 0;
}

int32_t RouterPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommandF("remove %s", kMatrixItem);
    Net_SendCommandF("remove %s", kAliasItem);
    return 1;
  }
  Net_SendCommandF("add %s", kMatrixItem);
  Net_SendCommandF("add %s", kAliasItem);
  SafeStrCopy(g_records[0].device, "SWR1", sizeof g_records[0].device);
  SafeStrCopy(g_records[1].device, "SWR2", sizeof g_records[1].device);
  PointCells();
  List_SetCurrentRow(2, 0);
  Local_PostF(RT_ROUTER_LOCAL "@Device#%s", g_selected == 1 ? "SWR2" : "SWR1");
  // Emptied so that the setting column stays blank until the server's group arrives, rather than
  // showing one kept from the last visit.
  g_alias_text[0] = '\0';
  List_SetCell(3, 0, 0, "Alias Name Gp No");
  List_SetCell(3, 1, 0, g_alias_text);
  // Brings back the knob values that belong to the button saved for this page; any other button
  // leaves the knobs alone.
  switch (Page_GetSavedButton()) {
    case 33: Router_SelectDevice("SWR1"); break;
    case 34: Router_SelectDevice("SWR2"); break;
    case kAliasButton: NB_SetVar(1, g_alias); break;
    default: break;
  }
  // Button 35 is left out of the list, so the jump to External Box Assign is not inhibited on a
  // locked page.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 36, 37, 38, 49, 50, 51, 52, 53});
  return 0;
}

// The upper limit 897 is 1025 - 128, the start limit of the smallest matrix; SetKnobRanges lowers
// it for larger ones.
constexpr KnobRecord kMatrixKnobs[] = {
    {1, "Source", 16, 1, 897, "Panel@Common@Knob0", 10},
    {2, "Destination", 16, 1, 897, "Panel@Common@Knob1", 10},
    {3, "Level", 16, 1, 8, "Panel@Common@Knob2", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
constexpr KnobRecord kAliasKnobs[] = {
    {1, "Gp No", 16, 0, 7, "Panel@Common@Knob0", 20},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

// SLOT and ID are separate because the shorter set of sizes moves up: 136x138 keeps ID 52 but sits
// in slot 49 there.
#define RT_SIZE(SLOT, ID, LABEL, SIZE) \
  SwButtonIn(SLOT, ID, BT_SELECT, LABEL, "Matrix Size", RT_ROUTER_LOCAL "@Matrix Size#" SIZE)

}  // namespace

// The paths must match the ones RouterPage_Proc compares, and a size after the "#" must match a
// row of kSizes for the knob ranges to follow it.
const ButtonRecord RouterButtons[] = {
    SwButton(33, BT_SELECT, "SWR1", "Device", RT_ROUTER_LOCAL "@Device#SWR1", KnobTable(kMatrixKnobs)),
    SwButton(34, BT_SELECT, "SWR2", "Device", RT_ROUTER_LOCAL "@Device#SWR2", KnobTable(kMatrixKnobs)),
    SwButton(35, BT_JUMP, "External\nBox Assign", nullptr, "#73610001"),
    SwButton(36, BT_SELECT_ONLY, "Gp No", "Alias Name Gp", RT_ROUTER_LOCAL "@Alias Name Gp@Gp No#*",
             KnobTable(kAliasKnobs)),
    SwButton(37, BT_MOMENTARY, "Set", "Alias Name Gp", RT_ROUTER_LOCAL "@Alias Name Gp@Set#*"),
    SwButton(38, BT_MOMENTARY, "Tally Load", nullptr, RT_ROUTER_LOCAL "@Tally Load"),
#if SW_ME_COUNT == 5
    RT_SIZE(49, 49, "320x348\n(Standard)", "320x348"),
    RT_SIZE(50, 50, "272x274", "272x274"),
    RT_SIZE(51, 51, "182x256", "182x256"),
    RT_SIZE(52, 52, "136x138", "136x138"),
    RT_SIZE(53, 53, "128x128", "128x128"),
#else
    RT_SIZE(49, 52, "136x138\n(Standard)", "136x138"),
    RT_SIZE(50, 53, "128x128", "128x128"),
#endif
    SW_BUTTONS_END,
};
const ListRecord RouterLists[] = {
    {2, 5, 4, 100, 76, {"Device", "Matrix Size", "Source", "Destination", "Level"}, {90, 110, 110, 110, 60},
     {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 185, 0},
    {3, 2, 1, 100, 200, {"Item", "Setting"}, {200, 100}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 200, 243, 0},
    RT_LISTS_END,
};
const PageProcPair RouterTallyRouterPagePair = {RouterPage_Proc, RouterPage_Init};
