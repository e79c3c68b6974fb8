// The bottom tab row (component kind 3): its tab objects, creation with the model rules of the
// shared tab tables, drawing, touches and the indicator items that light a tab.
#include "components/tabs.h"

#include <cstring>

#include "components/frame.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_rules.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"

#if SW_ME_COUNT == 4
#include "build4/key_flags.h"
#endif

int32_t HF_SelectedTab = 0;
int32_t HF_ShortRow = 0;

namespace {

// Eight tabs and the end slot; a full row logs this line and drops the rest.
struct TabObject {
  int32_t id;
  const char* label;
  uint32_t target;
  char path[HF_ITEMS][HF_PATH_SIZE];
  char value[HF_ITEMS][HF_PATH_SIZE];
  uint32_t lit[HF_ITEMS];
  int32_t redraw;
  int32_t enabled;
};
TabObject g_tabs[HF_TABS + 1];
constexpr const char* kOverflow = "Buffer overflow for HF Objects!!\n";

constexpr int32_t kLogCategory = 3;
constexpr int32_t kSlots = 7;
constexpr int32_t kSlotWidth = 86;
constexpr int32_t kRowX = 100;
constexpr int32_t kRowY = 531;
constexpr int32_t kShortRowY = 556;
constexpr int32_t kUnderlineX = 8;
constexpr int32_t kUnderlineLength = 70;
constexpr RgbColor kUnderline = 0xE48B1B;
constexpr RgbColor kUnderlineMid = 0xC86E05;
constexpr RgbColor kSelectedText = 0x000000;
constexpr RgbColor kText = 0xFFFFFF;
// The touch rectangle of the row, the same for the short row.
struct Rect {
  int32_t x0, y0, x1, y1;
};
constexpr Rect kTouch = {100, 531, 700, 595};

// The shared tab tables that the model rules know, recognised by the page their first tab leads
// to, which every table of the family shares (the targets are written for M/E-1 Key1).
enum class Family { Other, Key, Wipe, DmeWipe, MeMisc, Ccr };
Family FamilyOf(const TabRecord* table) {
  if (table[0].id < 1) return Family::Other;
  switch (table[0].target) {
    case 0x11110000: return Family::Key;
    case 0x11510000: return Family::Wipe;
    case 0x11610000: return Family::DmeWipe;
    case 0x11710000: return Family::MeMisc;
    case 0x24110000: return Family::Ccr;
    default: return Family::Other;
  }
}

constexpr int32_t kBig = build::FourMe ? 2048 : 1024;
bool CcrClipModel() { return SwrModelType == 512 || SwrModelType == kBig; }

int32_t BuiltCount() {
  int32_t n = 0;
  while (n < HF_TABS && g_tabs[n].id >= 1) ++n;
  return n;
}

// The model rules address the tabs by their place in the row.
void DisablePlace(int32_t place, int32_t count) {
  if (place >= count) return;
  g_tabs[place].enabled = 0;
  g_tabs[place].redraw = 1;
}
void LabelPlace(int32_t place, int32_t count, const char* label) {
  if (place >= count) return;
  g_tabs[place].label = label;
  g_tabs[place].redraw = 1;
}

void KeyRules(int32_t count) {
  enum { kEdge = 1, kSubMask = 3, kProcessedKey = 4, kVideoProcess = 6 };
  const uint32_t key_digit = (CurrentPageId >> 20) & 0xF;
  if constexpr (!build::FourMe) {
    if (SwrModelType != 256) return;
    DisablePlace(kSubMask, count);
    if (key_digit == 3 || key_digit == 4) DisablePlace(kEdge, count);
  } else {
    DisablePlace(kSubMask, count);
    DisablePlace(kVideoProcess, count);
#if SW_ME_COUNT == 4
    // Only a compact switcher's key without processed-key pages loses its Edge tab; every other
    // key keeps it and names the Processed Key tab with its resizer.
    int32_t row = -1, key = 0;
    if (SwrModelType == 2048 && PageRules_KeyFlagPlace(CurrentPageId, &row, &key) &&
        MeKeyFlagTable[row][key - 1] == 0) {
      DisablePlace(kEdge, count);
      return;
    }
    if (kEdge < count) {
      g_tabs[kEdge].enabled = 1;
      g_tabs[kEdge].redraw = 1;
    }
    LabelPlace(kProcessedKey, count, "Processed\nKey /\nResizer");
#endif
  }
}

void WipeRules(int32_t count) {
  enum { kPatternMix = 1, kSubPattern = 2, kSubModify = 5 };
  const bool rule = SwrModelType == 256 || (build::FourMe && SwrModelType == 2048);
  if (!rule) return;
  DisablePlace(kPatternMix, count);
  DisablePlace(kSubPattern, count);
  DisablePlace(kSubModify, count);
}

void DmeWipeRules(int32_t count) {
  enum { k2ch = 1, k3ch = 2, kEdgeDirection = 3 };
  if (SwrModelType != 256) return;
  // swmenu4's rule takes the Edge/Direction tab where swmenu5's takes 3ch.
  DisablePlace(build::FourMe ? kEdgeDirection : k3ch, count);
  if (((CurrentPageId >> 24) & 0xF) == 4 && ActiveSwrCount >= 1) DisablePlace(k2ch, count);
}

void MeMiscRules(int32_t count) {
  enum { kKeyAssign = 4 };
  constexpr int32_t kKeyAssignId4 = 5;
  if (IsMp2Available()) return;
  if (build::FourMe) HF_SetEnable(kKeyAssignId4, 0);
  else DisablePlace(kKeyAssign, count);
}

void CcrRules(int32_t count) {
  enum { kRgbClip = 3, kYuvClip = 6 };
  constexpr int32_t kFullRow = 7;
  if (CcrClipModel()) {
    DisablePlace(kRgbClip, count);
    if (count == kFullRow) LabelPlace(kYuvClip, count, "YUV Clip /\nRGB Clip");
  } else if (count == kFullRow) {
    LabelPlace(kYuvClip, count, "YUV Clip");
  }
}

void ApplyModelRules(Family family) {
  const int32_t count = BuiltCount();
  switch (family) {
    case Family::Key: KeyRules(count); break;
    case Family::Wipe: WipeRules(count); break;
    case Family::DmeWipe: DmeWipeRules(count); break;
    case Family::MeMisc: MeMiscRules(count); break;
    case Family::Ccr: CcrRules(count); break;
    case Family::Other: break;
  }
}

// The YUV Clip tab of the CCR row reads the clip items of the model in place of its data's first
// two; the table itself is left as it stands.
const char* CcrItem(const TabRecord& record, int32_t i) {
  constexpr int32_t kYuvClipId = 7;
  if (record.id != kYuvClipId || i > 1) return record.items[i];
  if (CcrClipModel())
    return i == 0 ? "~2@YUV Clip/RGB Clip@YUV Clip@YUV Clip#true" : "~2@YUV Clip/RGB Clip@RGB Clip@RGB Clip#true";
  return i == 0 ? "~2@YUV Clip@YUV Clip@YUV Clip#true" : nullptr;
}

void BuildTab(TabObject& tab, const TabRecord& record, bool ccr) {
  tab.id = record.id;
  tab.label = record.label;
  tab.target = record.target;
  PageId_Adjust(&tab.target);
  for (int32_t i = 0; i < HF_ITEMS; ++i) {
    tab.path[i][0] = '\0';
    tab.value[i][0] = '\0';
    tab.lit[i] = 0;
    const char* item = ccr ? CcrItem(record, i) : record.items[i];
    if (!item) continue;
    char text[HF_PATH_SIZE];
    SafeStrCopy(text, item, sizeof text);
    char* value = const_cast<char*>(Path_Value(text));
    if (value > text && value[-1] == '#') value[-1] = '\0';
    Path_Expand(tab.path[i], text, sizeof tab.path[i]);
    SafeStrCopy(tab.value[i], value, sizeof tab.value[i]);
    Net_SendCommandF("add %s", tab.path[i]);
  }
  tab.redraw = 1;
  tab.enabled = 1;
}

int32_t RowY() { return HF_ShortRow ? kShortRowY : kRowY; }

bool AnyLit(const TabObject& tab) {
  for (uint32_t lit : tab.lit)
    if (lit) return true;
  return false;
}

void DrawTab(TabObject& tab, bool update) {
  const int32_t x = kRowX + kSlotWidth * (tab.id - 1);
  const int32_t y = RowY();
  if (tab.enabled) {
    const bool selected = tab.id == HF_SelectedTab;
    const int32_t image = HF_ShortRow ? (selected ? IMG_HFS_on : IMG_HFS_off) : (selected ? IMG_HF_on : IMG_HF_off);
    Blit_Surface(x, y, Graphics_Image(image));
    if (tab.label) Draw_Text(x + 8, y + 8, tab.label, 3, selected ? kSelectedText : kText);
    if (AnyLit(tab)) {
      Draw_HLine(x + kUnderlineX, 584, kUnderlineLength, kUnderline);
      Draw_HLine(x + kUnderlineX, 585, kUnderlineLength, kUnderlineMid);
      Draw_HLine(x + kUnderlineX, 586, kUnderlineLength, kUnderline);
    }
  } else {
    Blit_Surface(x, y, Graphics_Image(HF_ShortRow ? IMG_HFS_blank : IMG_HF_blank));
  }
  if (update) Screen_UpdateRect(x, y, x + kSlotWidth - 1, 599);
  tab.redraw = 0;
}

void DrawAll() {
  const int32_t blank = HF_ShortRow ? IMG_HFS_blank : IMG_HF_blank;
  for (int32_t s = 0; s < kSlots; ++s) Blit_Surface(kRowX + kSlotWidth * s, RowY(), Graphics_Image(blank));
  for (int32_t i = 0; i < HF_TABS && g_tabs[i].id >= 1; ++i) DrawTab(g_tabs[i], false);
}

void TearDown() {
  // The end mark first: a message posted while the items go finds no tab.
  const int32_t count = BuiltCount();
  g_tabs[0].id = -1;
  for (int32_t t = 0; t < count; ++t)
    for (int32_t i = 0; i < HF_ITEMS; ++i)
      if (g_tabs[t].path[i][0]) Net_SendCommandF("remove %s", g_tabs[t].path[i]);
}

}  // namespace

int32_t HF_Create(const TabRecord* table, uint32_t selected) {
  if (!table) {
    TearDown();
    return 1;
  }
  const Family family = FamilyOf(table);
  int32_t n = 0;
  for (const TabRecord* record = table; record->id >= 1; ++record) {
    if (n >= HF_TABS) {
      Log(9, kLogCategory, "%s", kOverflow);
      break;
    }
    // The end mark moves along, so that a tab being built is never followed by a stale one.
    g_tabs[n + 1].id = -1;
    BuildTab(g_tabs[n], *record, family == Family::Ccr);
    ++n;
  }
  g_tabs[n].id = -1;
  HF_SelectedTab = static_cast<int32_t>(selected);
  const char* part1 = CurrentTitle && CurrentTitle[0] ? CurrentTitle[1] : nullptr;
  HF_ShortRow = part1 && std::strcmp(part1, "Time Line") == 0 ? 1 : 0;
  ApplyModelRules(family);
  DrawAll();
  return 0;
}

int32_t HF_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      for (int32_t i = 0; i < HF_TABS && g_tabs[i].id >= 1; ++i)
        if (g_tabs[i].redraw) DrawTab(g_tabs[i], true);
      break;
    case MSG_PRESS: {
      if (Frame_IsDefaultRecall()) break;
      if (a < kTouch.x0 || a > kTouch.x1 || b < kTouch.y0 || b > kTouch.y1) break;
      int32_t slot = static_cast<int32_t>((a - kRowX) / kSlotWidth);
      if (slot > kSlots - 1) slot = kSlots - 1;
      for (int32_t i = 0; i < HF_TABS && g_tabs[i].id >= 1; ++i) {
        if (g_tabs[i].id != slot + 1) continue;
        if (g_tabs[i].enabled) RequestedPageId = g_tabs[i].target;
        break;
      }
      break;
    }
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      const char* value = reinterpret_cast<const char*>(b);
      if (!path) break;
      if (!value) value = "";
      for (int32_t t = 0; t < HF_TABS && g_tabs[t].id >= 1; ++t) {
        for (int32_t i = 0; i < HF_ITEMS; ++i) {
          if (!g_tabs[t].path[i][0] || std::strcmp(g_tabs[t].path[i], path) != 0) continue;
          g_tabs[t].lit[i] = std::strcmp(g_tabs[t].value[i], value) == 0 ? 1 : 0;
          g_tabs[t].redraw = 1;
        }
      }
      break;
    }
    default:
      break;
  }
  return 0;
}

int32_t HF_SetEnable(int32_t id, int32_t enabled) {
  for (int32_t i = 0; i < HF_TABS && g_tabs[i].id >= 1; ++i) {
    if (g_tabs[i].id != id) continue;
    g_tabs[i].enabled = enabled ? 1 : 0;
    g_tabs[i].redraw = 1;
  }
  return 0;
}
