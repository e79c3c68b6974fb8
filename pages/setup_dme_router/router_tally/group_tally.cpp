// The Group Tally page: which of the eight tally groups are active. The server keeps one value of
// up to two contiguous ranges, one in groups 1-4 and one in groups 5-8; the page shows it on the
// group buttons and builds the next value from a pressed group.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/paths.h"
#include "pages/setup_dme_router/router_tally/router_tally.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

#define RT_GROUP "Engineering Setup@Router/Tally@Group Tally"
#define RT_GROUP_ITEM RT_GROUP "@Tally Group"
#define RT_GROUP_SELECT "LOCAL@" RT_GROUP "@Group Select"

namespace {

uint32_t g_mask = 0;        // bit k-1: group k
bool g_all_groups = false;  // All Group Enable: both halves go into a sent value

constexpr int32_t kLogCategory = 10;
constexpr int32_t kGroupButtons[8] = {33, 34, 35, 36, 49, 50, 51, 52};

void ShowMask() {
  for (int32_t k = 0; k < 8; ++k) BT_SetState(kGroupButtons[k], (g_mask >> k) & 1u ? BT_STATE_ON : BT_STATE_OFF);
}

void SetAllGroups(bool on) {
  g_all_groups = on;
  Local_PostF(RT_GROUP_SELECT "#%s", on ? "true" : "false");
}

// One group digit: 1..8, 0 for '0' where it is allowed, -1 otherwise.
int32_t Group(char c, bool zero_allowed) {
  if (c >= '1' && c <= '8') return c - '0';
  return c == '0' && zero_allowed ? 0 : -1;
}
bool AddOne(uint32_t& mask, char c) {
  const int32_t g = Group(c, true);
  if (g < 0) return false;
  if (g > 0) mask |= 1u << (g - 1);
  return true;
}
bool AddRange(uint32_t& mask, char first, char last) {
  const int32_t a = Group(first, false), b = Group(last, false);
  if (a < 0 || b < 0) return false;
  for (int32_t g = a; g <= b; ++g) mask |= 1u << (g - 1);
  return true;
}

void AllGroupsOn() {
  if (!g_all_groups) SetAllGroups(true);
}

// Groups are taken in the order they are read: a bad digit stops the value with the groups read
// before it in the mask and the buttons as they were.
int32_t GroupTally_ParseValue(const char* value) {
  const size_t length = std::strlen(value);
  g_mask = 0;
  bool ok = true;
  switch (length) {
    case 3: ok = AddOne(g_mask, value[2]); break;
    case 5: ok = AddRange(g_mask, value[2], value[4]); break;
    case 4:
      AllGroupsOn();
      ok = AddOne(g_mask, value[2]) && AddOne(g_mask, value[3]);
      break;
    case 6:
      AllGroupsOn();
      ok = value[3] != '-' ? AddOne(g_mask, value[2]) && AddRange(g_mask, value[3], value[5])
                           : AddRange(g_mask, value[2], value[4]) && AddOne(g_mask, value[5]);
      break;
    case 8:
      AllGroupsOn();
      ok = AddRange(g_mask, value[2], value[4]) && AddRange(g_mask, value[5], value[7]);
      break;
    default: Log(5, kLogCategory, "Tally Group: [%s] is no selection, no group lit", value); break;
  }
  if (!ok) {
    Log(5, kLogCategory, "Tally Group: [%s] has a bad group, read up to it", value);
    return -1;
  }
  ShowMask();
  return 0;
}

struct HalfRange {
  int32_t count;  // 0 no group, -1 not contiguous
  int32_t first, last;
};
HalfRange GroupTally_HalfRange(int32_t half) {
  const uint32_t bits = (g_mask >> (4 * half)) & 0xFu;
  HalfRange r{0, 0, 0};
  if (bits == 0) return r;
  int32_t lo = 0;
  while (!((bits >> lo) & 1u)) ++lo;
  int32_t hi = lo;
  while (hi + 1 < 4 && ((bits >> (hi + 1)) & 1u)) ++hi;
  if ((bits >> (hi + 1)) != 0) return {-1, 0, 0};
  return {hi - lo + 1, 4 * half + lo + 1, 4 * half + hi + 1};
}

// A part of a sent value: "a" for one group, "a-b" for a range, "" for none.
std::string Part(const HalfRange& r) {
  if (r.count <= 0) return "";
  if (r.first == r.last) return std::to_string(r.first);
  return std::to_string(r.first) + "-" + std::to_string(r.last);
}

HalfRange GroupTally_ToggleInHalf(const HalfRange& present, int32_t n) {
  if (present.count <= 0) return {0, 0, 0};
  int32_t a = present.first, b = present.last;
  if (a == n && b == n) return {0, 0, 0};
  if (a - 1 == n) a = n;
  else if (a == n) a = a + 1;
  if (b == n) b = b - 1;
  else if (b + 1 == n) b = b + 1;
  if (a - 1 > n || b + 1 < n) a = b = n;
  if (a < n && n < b) b = n - 1;
  return {b - a + 1, a, b};
}

void SendValue(const HalfRange& lower, const HalfRange& upper) {
  std::string parts = Part(lower) + Part(upper);
  Net_SendCommandF("put " RT_GROUP_ITEM "#Gp%s", parts.empty() ? "0" : parts.c_str());
}

void GroupTally_SendGroups(const char* value) {
  if (g_mask == 0) {
    Net_SendCommandF("put " RT_GROUP_ITEM "#%s", value);
    return;
  }
  const int32_t n = std::strlen(value) == 3 ? Group(value[2], false) : -1;
  if (n < 1) return;
  const int32_t half = n <= 4 ? 0 : 1;
  const HalfRange present = GroupTally_HalfRange(half);
  const HalfRange pressed = present.count == 0 ? HalfRange{1, n, n} : GroupTally_ToggleInHalf(present, n);
  HalfRange other = GroupTally_HalfRange(1 - half);
  if (!g_all_groups || other.count < 0) other = {0, 0, 0};
  if (half == 0) SendValue(pressed, other);
  else SendValue(other, pressed);
}

void GroupTally_ToggleAllGroup() {
  if (!g_all_groups) {
    SetAllGroups(true);
    return;
  }
  SetAllGroups(false);
  const HalfRange lower = GroupTally_HalfRange(0), upper = GroupTally_HalfRange(1);
  if (lower.count != 0 && upper.count != 0) SendValue(lower.count > 0 ? lower : HalfRange{0, 0, 0}, {0, 0, 0});
}

int32_t GroupTallyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = sw::Text(a);
  if (code == MSG_ITEM && std::strstr(path, RT_GROUP_ITEM)) {
    GroupTally_ParseValue(sw::Text(b));
  } else if (code == LMSG_BTNSEL) {
    if (sw::Equals(path, "LOCAL@" RT_GROUP_ITEM)) GroupTally_SendGroups(sw::Text(b));
    else if (sw::Equals(path, RT_GROUP_SELECT)) GroupTally_ToggleAllGroup();
  }
  return 0;
}

int32_t GroupTallyPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " RT_GROUP_ITEM);
    return 1;
  }
  Net_SendCommand("add " RT_GROUP_ITEM);
  SetAllGroups(false);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 35, 36, 37, 49, 50, 51, 52, 53});
  return 0;
}

#define RT_GROUP_BUTTON(ID, N) \
  SwButton(ID, BT_SELECT, "Group" #N, "Tally Group", "LOCAL@" RT_GROUP_ITEM "#Gp" #N)

}  // namespace

const ButtonRecord GroupTallyButtons[] = {
    RT_GROUP_BUTTON(33, 1), RT_GROUP_BUTTON(34, 2), RT_GROUP_BUTTON(35, 3), RT_GROUP_BUTTON(36, 4),
    RT_GROUP_BUTTON(49, 5), RT_GROUP_BUTTON(50, 6), RT_GROUP_BUTTON(51, 7), RT_GROUP_BUTTON(52, 8),
    SwButton(37, BT_TOGGLE, "SBus Tally\nEnable", nullptr, "~@S-Bus Tally#*"),
    SwButton(53, BT_TOGGLE, "All Group\nEnable", nullptr, RT_GROUP_SELECT "#*"),
    SW_BUTTONS_END,
};
const PageProcPair RouterTallyGroupTallyPagePair = {GroupTallyPage_Proc, GroupTallyPage_Init};
