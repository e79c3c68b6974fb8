// The Key Frame > Region Select page: its buttons, key layouts and region code map, then the page
// code: the key records read from the 10 Key Region Assign items, touches on the keys and the
// detail buttons, the Flexi Pad switch and the in-use flags from the timeline.
#include "pages/effect/key_frame_region_select.h"

#include <cstring>

#include "components/button_ops.h"
#include "components/timeline.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_panel/ten_key.h"

// ---- Buttons ------------------------------------------------------------------------------------------

namespace {
constexpr int32_t kFlexiRegionSel = 49, kFlexiMemoryRecall = 50;
constexpr ButtonRecord FlexiButton(int32_t id, const char* label, int32_t x, const char* item) {
  return {id, label, "Flexi Pad Module", BT_SELECT, x, 448, x + 84, 513, BT_GENERIC, {item}, KNOB_NONE, 0};
}
}  // namespace

const ButtonRecord KeyFrameRegionSelectButtons[] = {
    FlexiButton(kFlexiRegionSel, "Region Sel\nBtn Area", 112, "LOCAL@Key Frame@Region Select@FlexiPadSel#Region Sel"),
    FlexiButton(kFlexiMemoryRecall, "Mem Rcl\nBtn Area", 210,
                "LOCAL@Key Frame@Region Select@FlexiPadSel#Memory Recall"),
    {54, build::FourMe ? "Setup>PNL\nRegion Btn Assign" : "Setup>PNL\n10Key Reg Assign", nullptr, BT_JUMP, 602, 448,
     686, 513, BT_GENERIC, {"#73210007"}, KNOB_NONE, 0},
    {},
};
const PageProcPair KeyFrameRegionSelectPage = {KeyFrameRegionSelectPage_Proc, KeyFrameRegionSelectPage_Init};

// ---- Layouts ------------------------------------------------------------------------------------------

namespace {

constexpr KeyRect Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) { return {top, left, right, bottom}; }

const KeyRect kSmallDetail[KF_DETAIL_RECTS] = {
    Rect(528, 94, 574, 140),
    Rect(439, 203, 485, 250), Rect(497, 203, 543, 250), Rect(555, 203, 601, 250), Rect(613, 203, 659, 250),
    Rect(439, 313, 485, 359), Rect(497, 313, 543, 359), Rect(555, 313, 601, 359), Rect(613, 313, 659, 359),
};
const KeyRect kLargeDetail[KF_DETAIL_RECTS] = {
    Rect(521, 94, 577, 150),
    Rect(422, 213, 478, 269), Rect(486, 213, 542, 269), Rect(550, 213, 606, 269), Rect(614, 213, 672, 269),
    Rect(422, 319, 478, 375), Rect(486, 319, 542, 375), Rect(550, 319, 606, 375), Rect(614, 319, 672, 375),
};

}  // namespace

// The keys are those of the panel's pads.
const KeyFrameRegionLayout KeyFrameRegionLayout22 = {22, TenKeyLayout22.box, false, kSmallDetail};
const KeyFrameRegionLayout KeyFrameRegionLayout12 = {12, TenKeyLayout12.box, false, kSmallDetail};
const KeyFrameRegionLayout KeyFrameRegionLayout7 = {7, TenKeyLayout7.box, false, kSmallDetail};
const KeyFrameRegionLayout KeyFrameRegionLayout15 = {15, TenKeyLayout15.box, true, kLargeDetail};

// ---- Region codes -------------------------------------------------------------------------------------

#define KF_CODES8(PANEL, TIMELINE)                                                                     \
  {PANEL, TIMELINE}, {PANEL + 1, TIMELINE + 1}, {PANEL + 2, TIMELINE + 2}, {PANEL + 3, TIMELINE + 3}, \
      {PANEL + 4, TIMELINE + 4}, {PANEL + 5, TIMELINE + 5}, {PANEL + 6, TIMELINE + 6}, {PANEL + 7, TIMELINE + 7}
const RegionCodeRow RegionCodeMap[REGION_CODE_MAP_ROWS] = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3},            // P/P, M/E1 .. M/E3
    KF_CODES8(4, 8),                           // USER1 .. USER8
    {12, 4}, {13, 5}, {14, 6}, {15, 7},        // P/P SUB, M/E1 SUB .. M/E3 SUB
    {16, 80}, {17, 81},                        // M/E4, M/E4 SUB
#if SW_ME_COUNT == 5
    {18, 82}, {19, 83},                        // M/E5, M/E5 SUB
#endif
    KF_CODES8(32, 16), KF_CODES8(32, 32),      // DME1 .. DME8: the DMEn, then the DMEn GLB regions
    {64, 64}, {65, 65}, {67, 66}, {69, 69},    // P-BUS, GPI, RTR, MACRO
    KF_CODES8(96, 48), {104, 56}, {105, 57}, {106, 58}, {107, 59},  // DEV1 .. DEV12
    {TENKEY_NO_REGION, 255},
};
#undef KF_CODES8

// ---- Page state ---------------------------------------------------------------------------------------

KeyFrameRegionSelectState KfRegionSelect = {TENKEY_CLASS_22, 0, {1, 1}, 1, 1, 0, 0, 0, 0};

namespace {

constexpr const char kSetPrefix[] = "Engineering Setup@Panel@Config@10 Key Region Assign@Set@";
constexpr const char kWdrPut[] = "put Engineering Setup@Panel@Config@10 Key Region Assign@Wdr#%s";
constexpr const char kSetRead[] = "read Engineering Setup@Panel@Config@10 Key Region Assign@Set@%d";
constexpr const char kFlexiPath[] = "LOCAL@Key Frame@Region Select@FlexiPadSel";
constexpr size_t kFlexiTextSize = 16;
constexpr char kFlexiTexts[2][kFlexiTextSize] = {"Region Sel", "Memory Recall"};
constexpr int32_t kMemoryRecallOffset = 7;  // Memory Recall key k is Set item k + 7
constexpr uint8_t kUseRequestCommand = 5;
constexpr uint32_t kUseRequestArgument = 0x200AA;
constexpr int32_t kLimitFlexi = 129, kLimitOther = 108;  // the highest slot code a Set value keeps
constexpr int32_t kValueSize = 1024;

KeyFrameRegionSelectState& S = KfRegionSelect;

bool Flexi() { return S.panel_class == TENKEY_CLASS_FLEXI; }
bool MemoryRecall() { return Flexi() && S.flexi_mode == 1; }

int32_t LayoutKeys() { return KeyFrameRegionSelectPage_Layout().keys; }
int32_t BoundKey(int32_t key, int32_t keys) { return key >= 1 && key <= keys ? key : 1; }

// The region table of the class, and how far a Set value searches it.
const TenKeyRegionRow* RegionTable() { return S.panel_class == TENKEY_CLASS_12 ? TenKeySecondTable : TenKeyFirstTable; }
int32_t SetSearchCount() { return S.panel_class == TENKEY_CLASS_12 ? TenKeySecondCount : TenKeyFirstCount; }

void SendWdr() {
  const char* value = "1000";
  if (S.panel_class == TENKEY_CLASS_12) value = "6000";
  else if (Flexi()) value = S.flexi_mode == 0 ? "1000ERegSel" : "1000EMemRcl";
  Net_SendCommandF(kWdrPut, value);
}

void TakeClassAndLayout() {
  S.panel_class = PnlTenKey_PanelClass();
  TenKeyPanelClass = S.panel_class;
  PnlTenKey_SelectLayout();
}

// The records of the layout's keys before the server's Set values arrive. The region count and
// the slot names go with the codes: a count left from the last visit over codes of 255 would offer
// detail buttons for regions the key no longer holds, and send "No Assign" as a region.
void ResetRecords() {
  const int32_t keys = LayoutKeys();
  for (int32_t k = 1; k <= keys; ++k) {
    TenKeyButton& r = TenKeyRecord[k - 1];
    SafeStrCopy(r.number, NumString(k), sizeof r.number);
    r.count = 0;
    for (int32_t j = 0; j < TENKEY_SLOTS; ++j) {
      r.label[j][0] = '\0';
      SafeStrCopy(r.name[j], "No Assign", sizeof r.name[j]);
      r.code[j] = TENKEY_NO_REGION;
      r.mark[j] = 0;
      r.packed[j] = TENKEY_NO_REGION;
      r.in_use[j] = TENKEY_IN_USE_UNKNOWN;
    }
  }
}

// The Set reads of the layout and the request for the regions-in-use frame.
void RequestRecords() {
  const int32_t keys = LayoutKeys();
  const int32_t offset = MemoryRecall() ? kMemoryRecallOffset : 0;
  for (int32_t k = 1; k <= keys; ++k) Net_SendCommandF(kSetRead, k + offset);
  Net_SendBinCommand(kUseRequestCommand, kUseRequestArgument, nullptr, 0);
}

void PostFlexiMode() {
  char text[NET_LINE_SIZE];
  std::snprintf(text, sizeof text, "%s#%s", kFlexiPath, kFlexiTexts[S.flexi_mode]);
  Local_Post(text);
}

// ---- Set values ---------------------------------------------------------------------------------------

void ParseSet(const char* path, const char* value) {
  int32_t n = 0;
  if (!Num_Read("Region Select key", path + sizeof kSetPrefix - 1, 1, TENKEY_KEYS, &n)) return;
  if (MemoryRecall()) n -= kMemoryRecallOffset;
  if (n < 1 || n > LayoutKeys()) return;
  char copy[kValueSize];
  char* parts[TENKEY_SLOTS];
  // Names beyond the fourth stay in the fourth part, which then names no region.
  SafeStrCopy(copy, value ? value : "", sizeof copy);
  if (Split_Commas(copy, parts, TENKEY_SLOTS) != TENKEY_SLOTS) return;
  const TenKeyRegionRow* table = RegionTable();
  if (!table) return;
  TenKeyButton& r = TenKeyRecord[n - 1];
  int32_t matches = 0, regions = 0;
  for (int32_t e = 0; e <= SetSearchCount() && matches < TENKEY_SLOTS; ++e) {
    for (int32_t j = 0; j < TENKEY_SLOTS; ++j) {
      if (std::strcmp(parts[j], table[e].name) != 0) continue;
      SafeStrCopy(r.label[j], table[e].label, sizeof r.label[j]);
      SafeStrCopy(r.name[j], table[e].name, sizeof r.name[j]);
      r.code[j] = static_cast<int32_t>(table[e].code);
      ++matches;
      if (table[e].code != TENKEY_NO_REGION) ++regions;
    }
  }
  if (matches < TENKEY_SLOTS) {
    // A slot whose part matched nothing keeps a region it held, if its code is one of the class's.
    const int32_t limit = Flexi() ? kLimitFlexi : kLimitOther;
    for (int32_t j = 0; j < TENKEY_SLOTS; ++j) {
      if (r.code[j] >= 0 && r.code[j] <= limit) continue;
      r.label[j][0] = '\0';
      SafeStrCopy(r.name[j], "No Assign", sizeof r.name[j]);
      r.code[j] = TENKEY_NO_REGION;
    }
  }
  r.count = regions;
  int32_t p = 0;
  for (int32_t j = 0; j < TENKEY_SLOTS; ++j)
    if (r.code[j] != TENKEY_NO_REGION) r.packed[p++] = r.code[j];
  S.touch_redraw = S.keys_redraw = 1;
}

// ---- Presses ------------------------------------------------------------------------------------------

bool Inside(const KeyRect& r, int32_t x, int32_t y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// The name of a packed code in the region table, or null when no entry has it or the region is
// unavailable.
const char* AvailableName(int32_t code) {
  const TenKeyRegionRow* table = RegionTable();
  if (!table) return nullptr;
  for (int32_t e = 0; e <= TenKeyFirstCount; ++e) {
    if (static_cast<int32_t>(table[e].code) != code) continue;
    return KeyFrameRegionSelectPage_IsUnavailable(table[e].name) ? nullptr : table[e].name;
  }
  return nullptr;
}

void PressDetail(int32_t n) {
  const TenKeyButton& r = TenKeyRecord[S.selected - 1];
  if (r.count <= 0) return;
  if (n <= 4) {
    const int32_t slot = n - 1;
    if (n > r.count || r.in_use[slot] != 1) return;
    S.touched_key = 0;
    S.touched_button = n;
    if (const char* name = AvailableName(r.packed[slot]))
      Net_SendCommandF("put Key Frame@Region Select@Ref Region Set#%s", name);
    return;
  }
  const int32_t slot = n - 5;
  if (slot + 1 > r.count) return;
  S.touched_key = 0;
  S.touched_button = n;
  if (const char* name = AvailableName(r.packed[slot]))
    Net_SendCommandF("put Key Frame@Region Select@Region Enable@%s#%s", name, r.in_use[slot] == 1 ? "false" : "true");
}

void Press(int32_t x, int32_t y) {
  // The lock item that the setup lock last stopped (remembered by SetupLock_IsItemLocked) guards
  // the keys while it stays locked.
  if (SetupLock_IsOn() && LockItem_IsLocked(CurrentLockItemIndex)) return;
  const KeyFrameRegionLayout& layout = KeyFrameRegionSelectPage_Layout();
  for (int32_t k = 1; k <= layout.keys; ++k) {
    if (!Inside(layout.rect[k - 1], x, y)) continue;
    S.touched_key = k;
    S.touched_button = 0;
    if (Flexi()) S.saved_key[S.flexi_mode] = k;
    S.touch_redraw = 1;
    return;
  }
  for (int32_t n = 1; n < KF_DETAIL_RECTS; ++n)
    if (Inside(layout.detail[n], x, y)) {
      PressDetail(n);
      return;
    }
}

// ---- Flexi Pad, tick ------------------------------------------------------------------------------

void SelectFlexiPad(const char* value) {
  // Only the Flexi Pad panel has the two layouts: on another panel the switch would wipe its keys
  // and read the Flexi Pad's Set items into them.
  if (!Flexi()) return;
  S.flexi_mode = value[0] == 'R' ? 0 : 1;
  PostFlexiMode();
  Fill_RectUpd(107, 74, 692, 432, 0x100E18);
  RequestRecords();
  ResetRecords();
  const int32_t keys = LayoutKeys();
  S.saved_key[S.flexi_mode] = BoundKey(S.saved_key[S.flexi_mode], keys);
  S.selected = S.touched_key = S.saved_key[S.flexi_mode];
  S.touched_button = 0;
  KeyFrameRegionSelectPage_DrawLayout(KeyFrameRegionSelectPage_Layout());
}

void OnTick() {
  const KeyFrameRegionLayout& layout = KeyFrameRegionSelectPage_Layout();
  if (S.touch_redraw) {
    KeyFrameRegionSelectPage_ShowTouch(layout);
    if (Flexi()) KeyFrameRegionSelectPage_DrawFlexiLabels(layout);
    else PnlTenKey_DrawRegions();
    KeyFrameRegionSelectPage_DrawDetail(S.selected);
  }
  if (S.keys_redraw) {
    KeyFrameRegionSelectPage_RedrawKeys(layout);
    S.keys_redraw = 0;
  }
  if (Timeline_RefUnit != S.ref_drawn) {
    KeyFrameRegionSelectPage_DrawDetail(S.selected);
    S.touch_redraw = S.keys_redraw = 1;
  }
}

bool StartsWith(const char* text, const char* head, size_t n) { return std::strncmp(text, head, n) == 0; }

}  // namespace

// ---- Model --------------------------------------------------------------------------------------------

const KeyFrameRegionLayout& KeyFrameRegionSelectPage_Layout() {
  if (S.panel_class == TENKEY_CLASS_12) return KeyFrameRegionLayout12;
  if (S.panel_class == TENKEY_CLASS_FLEXI) return S.flexi_mode == 0 ? KeyFrameRegionLayout7 : KeyFrameRegionLayout15;
  return KeyFrameRegionLayout22;
}

int32_t KeyFrameRegionSelectPage_MapRegionCode(uint32_t timeline_code) {
  for (const RegionCodeRow& row : RegionCodeMap)
    if (row.timeline == timeline_code) return row.panel;
  return -1;
}

int32_t KeyFrameRegionSelectPage_IsUnavailable(const char* text) {
  if (!text) return 0;
  if (Swr_SingleAt1080p() || ThreeDMode) {
    // With model 512 the banks M/E2 and M/E3 go, else M/E3 and M/E4; their SUB regions with them.
    const bool model512 = SwrModelType == 512;
    const char* labels[2] = {model512 ? "M/E\n  2" : "M/E\n  3", model512 ? "M/E\n  3" : "M/E\n  4"};
    const char* names[2] = {model512 ? "M/E2" : "M/E3", model512 ? "M/E3" : "M/E4"};
    for (int32_t i = 0; i < 2; ++i)
      if (StartsWith(text, labels[i], 7) || StartsWith(text, names[i], 4)) return 1;
  }
  if (Dme_Mode6WithoutFunction129() || ThreeDMode) {
    static const char* const kDmes[] = {"DME\n   3", "DME\n   4", "DME3", "DME4", "DME\n   7", "DME\n   8", "DME7", "DME8"};
    for (const char* d : kDmes)
      if (std::strcmp(text, d) == 0) return 1;
  }
  return Flexi() && std::strcmp(text, "MSTR") == 0 ? 1 : 0;
}

int32_t KeyFrameRegionSelectPage_UpdateInUse() {
  // The panel code of each timeline region, found once for all the records.
  int32_t panel[TIMELINE_REGIONS];
  for (int32_t i = 0; i < TIMELINE_REGIONS; ++i) {
    const TimelineRegion* region = Timeline_GetRegion(i);
    panel[i] = region ? KeyFrameRegionSelectPage_MapRegionCode(region->unit_code) : -1;
  }
  for (TenKeyButton& r : TenKeyRecord)
    for (int32_t j = 0; j < TENKEY_SLOTS; ++j) {
      r.in_use[j] = 0;
      if (r.packed[j] == TENKEY_NO_REGION) continue;
      for (int32_t i = 0; i < TIMELINE_REGIONS; ++i)
        if (panel[i] == r.packed[j]) {
          r.in_use[j] = Timeline_IsRegionUsed(i) ? 1 : 0;
          break;
        }
    }
  return 0;
}

// ---- Page code ----------------------------------------------------------------------------------------

int32_t KeyFrameRegionSelectPage_Init(int32_t on) {
  TakeClassAndLayout();
  SendWdr();
  if (!on) return 1;
  RequestRecords();
  ResetRecords();
  // A key of another panel's layout from an earlier visit is no key here.
  const int32_t keys = LayoutKeys();
  if (Flexi()) {
    S.saved_key[0] = BoundKey(S.saved_key[0], KeyFrameRegionLayout7.keys);
    S.saved_key[1] = BoundKey(S.saved_key[1], KeyFrameRegionLayout15.keys);
    S.selected = S.saved_key[S.flexi_mode];
  }
  S.selected = BoundKey(S.selected, keys);
  if (S.touched_key != 0) S.touched_key = BoundKey(S.touched_key, keys);
  KeyFrameRegionSelectPage_DrawLayout(KeyFrameRegionSelectPage_Layout());
  if (Flexi()) {
    PostFlexiMode();
  } else {
    BT_SetHidden(kFlexiRegionSel, 1);
    BT_SetHidden(kFlexiMemoryRecall, 1);
  }
  return 0;
}

int32_t KeyFrameRegionSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(); break;
    case MSG_PRESS: Press(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM:
      if (a && listener::HasPrefix(listener::ItemPath(a), kSetPrefix))
        ParseSet(listener::ItemPath(a), listener::ItemValue(b));
      break;
    case LMSG_BTNSEL:
      if (a && std::strcmp(listener::ItemPath(a), kFlexiPath) == 0) SelectFlexiPad(listener::ItemValue(b));
      break;
    case LMSG_REGSELCHANGE:
      KeyFrameRegionSelectPage_UpdateInUse();
      S.touch_redraw = S.keys_redraw = 1;
      break;
    default: break;
  }
  return 0;
}
