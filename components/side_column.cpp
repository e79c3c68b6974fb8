// The side column (component kind 4): area keys that light the current area, remember the page
// left in each area per bank, key side and key, and show the keys' Main/Sub output assignment.
#include "components/side_column.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/frame.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/operation/me_family.h"

SideObject VFObjects[VF_SLOTS] = {{-1}};

namespace {

constexpr int32_t kLogCategory = 2;
constexpr const char* kOverflowLine = "Buffer overflow for VF Objects!!";

constexpr int32_t kX0 = 3;
constexpr int32_t kX1 = 93;
constexpr int32_t kY0 = 73;
constexpr int32_t kY1 = 527;
constexpr int32_t kPitch = 65;
constexpr int32_t kUpdateY1 = 528;
constexpr int32_t kLabelX = 11;
constexpr int32_t kFont = 3;

constexpr RgbColor kBlack = 0x000000;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kMainColour = 0x00DDD4;
constexpr RgbColor kSubColour = 0xE48B1B;
constexpr RgbColor kUnderline[3] = {0xE48B1B, 0xC86E05, 0xE48B1B};

constexpr const char kOutputAssignList[] = "Engineering Setup@Switcher@Config@M/E Output Assign@List";
constexpr const char kPgmConfigList[] = "Engineering Setup@Switcher@Config@PGM Config@List";

constexpr uint32_t kMp2Offset = 0x04000000;
constexpr uint32_t kTabBits = 0x000F0000;  // bits 16-19: the third-level tab
constexpr int32_t kKeyRows = 4;
constexpr int32_t kSides = 2;  // keys 1-4, keys 5-8

// The banks by their main-side top byte, with their configuration numbers (0 PGM/PST, 1.. M/E);
// the MP2 side of each is the main byte plus 4.
struct BankByte {
  uint32_t main;
  int32_t bank;
};
constexpr BankByte kBanks[] = {
    {0x11, 1}, {0x12, 2}, {0x13, 3}, {0x14, 0}, {0x81, 4},
#if SW_ME_COUNT == 5
    {0x82, 5},
#endif
};

struct BankOfPage {
  bool known;
  uint32_t main;  // main-side top byte
  int32_t bank;   // 0 PGM/PST, 1.. M/E
};

BankOfPage BankOf(uint32_t page) {
  const uint32_t top = page >> 24;
  for (const BankByte& b : kBanks)
    if (top == b.main || top == b.main + 4) return {true, b.main, b.bank};
  return {false, 0, -1};
}

// Per bank, key side and key row: bits 16-19 of the page last shown for that key, 0 = none yet.
uint32_t g_key_memory[BANK_COUNT][kSides][kKeyRows] = {};

struct ColumnState {
  int32_t count = 0;
  uint32_t lit_id = 0;
  int32_t side_page = 0;
  uint32_t targets[VF_POSITIONS] = {};
  int32_t touch_set = 0;
};
ColumnState g;

// ---- Table kinds, recognised by their labels ----

bool LabelIs(const SideRecord& row, const char* text) {
  return row.label && std::strcmp(row.label, text) == 0;
}

// The first four rows read name0 + "1" .. name0 + "4".
bool FirstFourAre(const SideRecord* table, int32_t rows, const char* name) {
  if (rows < kKeyRows) return false;
  for (int32_t r = 0; r < kKeyRows; ++r) {
    char label[8];
    std::snprintf(label, sizeof label, "%s%d", name, r + 1);
    if (!LabelIs(table[r], label)) return false;
  }
  return true;
}

enum class TableKind { Other, MeBank, PgmBank };

TableKind KindOf(const SideRecord* table, int32_t rows) {
  if (FirstFourAre(table, rows, "Key")) return TableKind::MeBank;
  if (FirstFourAre(table, rows, "DSK")) return TableKind::PgmBank;
  return TableKind::Other;
}

const char* const kMp2KeyLabels[kKeyRows] = {"Key5", "Key6", "Key7", "Key8"};
const char* const kMp2DskLabels[kKeyRows] = {"DSK5", "DSK6", "DSK7", "DSK8"};

int32_t KeySideIndex(uint32_t side) { return side == 2 ? 1 : 0; }

// The first four keys of a bank table follow the bank of the page on screen, the key side and,
// per key, the tab last shown.
void FollowBank(SideObject& entry, int32_t row, TableKind kind, const BankOfPage& bank) {
  const bool mp2 = LastKeyCategory == 2;
  if (mp2 && entry.id >= 1 && entry.id <= kKeyRows)
    entry.label = (kind == TableKind::PgmBank ? kMp2DskLabels : kMp2KeyLabels)[row];
  uint32_t target = (*entry.target & 0xFFFFu) | (bank.main << 24) |
                    (static_cast<uint32_t>(row + 1) << 20) | 0x10000u;
  if (mp2) target += kMp2Offset;
  const uint32_t memory = g_key_memory[bank.bank][KeySideIndex(LastKeyCategory)][row];
  if (memory != 0) target = (target & ~kTabBits) | memory;
  *entry.target = target;
}

bool SystemTypeIs(int32_t type) { return SystemType == type; }
// The CCR pages of the four-M/E build combine their Copy/Swap page on models 512 and 2048, and the
// CCR column follows the pages it leads to: its Copy/Swap key moves with them.
constexpr int32_t kBigSystem = build::FourMe ? 2048 : 1024;
// The two-channel label of the Global Effect column: the four-M/E build's model 7 DME has two
// channels too.
bool Dme1HasTwoChannelLabel() {
  if (build::FourMe) return DmeModelValue[0] == 5 || DmeModelValue[0] == 7;
  return DmeModelValue[0] == 5;
}

void Disable(int32_t index) {
  if (index < g.count) VFObjects[index].enabled = 0;
}

int32_t IndexOfId(int32_t id) {
  for (int32_t i = 0; i < g.count; ++i)
    if (VFObjects[i].id == id) return i;
  return -1;
}

// Keys that the installed models do not offer.
void ApplyModelRules(const SideRecord* table, int32_t rows, TableKind kind) {
  const int32_t copy3 = IndexOfId(3);
  const int32_t copy5 = IndexOfId(5);
  if (copy3 >= 0 && copy5 >= 0 && LabelIs(table[copy3], "Copy/Swap") &&
      LabelIs(table[copy5], "Copy/Swap")) {
    // One "Copy/Swap" key shows: at position 5 on the large systems, else at 3.
    VF_SetEnable(SystemTypeIs(512) || SystemTypeIs(kBigSystem) ? 3 : 5, 0);
  }
  if (rows >= 2 && LabelIs(table[0], "Color\nBkgd1") && SystemTypeIs(256)) Disable(1);
  if (rows >= 5 && LabelIs(table[4], "User DME\nWipe Effect\n301-399") && DmeModelValue[0] == 5)
    Disable(4);
  if (kind == TableKind::PgmBank && SystemTypeIs(256)) {
    Disable(2);
    Disable(3);
  }
  // DME: a system of model-1 DMEs only has no Enhanced Video Modify area to offer.
  if (rows >= 7 && LabelIs(table[6], "Enhanced\nVideo Modify") && Dme_AllModelsAre(1)) Disable(6);
  // Frame Mem: the External Device area needs a switcher that can drive an external disk.
  if (rows >= 6 && LabelIs(table[5], "External\nDevice") && !FmHdd_IsAvailable()) Disable(5);
  if (rows >= 2 && LabelIs(table[0], "Ch1 - Ch4")) {
    if (Dme1HasTwoChannelLabel()) VFObjects[0].label = "Ch1 - Ch2";
    if (DmeModelValue[0] == 5 && ActiveDmeCount < 2) Disable(1);
  }
}

// ---- Drawing ----

int32_t EntryY(int32_t position) { return kY0 + kPitch * (position - 1); }

void DrawOutputAssign(const SideObject& entry, int32_t y, RgbColor label_colour) {
  // The entry's label names its key as a page title does.
  const int32_t key = MeTitle_Key(entry.label);
  if (key < 0 || !IsMp2Available()) return;
  // A target outside the banks names no output assignment.
  const BankOfPage bank = BankOf(*entry.target);
  if (!bank.known || IsMp2OnMe(bank.bank) != 1) return;
  switch (MeOutputEnable_Get(bank.bank, key)) {
    case ME_OUTPUT_MAIN: Draw_Text(kLabelX, y + 45, "Main", kFont, kMainColour); break;
    case ME_OUTPUT_SUB: Draw_Text(kLabelX, y + 45, "Sub", kFont, kSubColour); break;
    case ME_OUTPUT_MAIN | ME_OUTPUT_SUB:
      Draw_Text(kLabelX, y + 45, "Main", kFont, kMainColour);
      Draw_Text(44, y + 45, "/", kFont, label_colour);
      Draw_Text(51, y + 45, "Sub", kFont, kSubColour);
      break;
    default: break;
  }
}

void DrawEntry(SideObject& entry) {
  const int32_t position = entry.id & 0x0F;
  if (((entry.id >> 4) & 0x0F) != g.side_page || position < 1 || position > VF_POSITIONS) {
    entry.redraw = 0;
    return;
  }
  const int32_t y = EntryY(position);
  if (!entry.enabled) {
    Blit_Surface(kX0, y, Graphics_Image(IMG_VF_blank));
  } else {
    const bool lit = static_cast<uint32_t>(entry.id) == g.lit_id;
    const RgbColor colour = lit ? kBlack : kWhite;
    Blit_Surface(kX0, y, Graphics_Image(lit ? IMG_VF_on : IMG_VF_off));
    if (entry.label) Draw_Text(kLabelX, y + 8, entry.label, kFont, colour);
    DrawOutputAssign(entry, y, colour);
    if (entry.lit)
      for (int32_t i = 0; i < 3; ++i) Draw_HLine(kLabelX, y + 53 + i, 77, kUnderline[i]);
  }
  Screen_UpdateRect(kX0, y, kX1, kUpdateY1);
  entry.redraw = 0;
}

void RedrawAll() {
  for (int32_t i = 0; i < g.count; ++i) VFObjects[i].redraw = 1;
}

// ---- Input ----

void Touch(int32_t x, int32_t y) {
  if (!g.touch_set || x < kX0 || x > kX1 || y < kY0 || y > kY1) return;
  int32_t position = (y - kY0) / kPitch + 1;
  if (position > VF_POSITIONS) position = VF_POSITIONS;
  int32_t index = IndexOfId(position);
  if (index < 0) index = g.count;
  if (index > VF_POSITIONS - 1) index = VF_POSITIONS - 1;
  const uint32_t target = g.targets[index];

  if (Frame_IsDefaultRecall()) {
    // A target of 0 or an unknown id has no record, and so no item to recall.
    if (const PageRecord* record = target ? FindPage(target) : nullptr) {
      const char* area = record->title[0] ? record->title[0] : "";
      const char* part = record->title[1] ? record->title[1] : "";
      Net_SendCommandF("default %s@%s", area, part);
    }
    const int32_t selected = BT_GetSelected();
    if ((target & 0xF0FF0000u) == 0x10640000u && (selected == 33 || selected == 34)) BT_Select(-1);
  }

  if (target == 0 || index >= g.count || !VFObjects[index].enabled) return;
  if (SystemTypeIs(256) && (index == 2 || index == 3) && (target & 0xF00F0000u) == 0x10020000u)
    RequestedPageId = (target & ~kTabBits) + 0x10000u;
  else
    RequestedPageId = target;
}

void ValueMessage(const char* path, const char* value) {
  for (int32_t i = 0; i < g.count; ++i) {
    SideObject& entry = VFObjects[i];
    if (entry.path[0] == '\0' || std::strcmp(entry.path, path) != 0) continue;
    entry.lit = std::strcmp(value, entry.value) == 0 ? 1 : 0;
    entry.redraw = 1;
  }
  // The Main/Sub indicators follow the output assignment.
  if (std::strcmp(path, kOutputAssignList) == 0 || std::strcmp(path, kPgmConfigList) == 0) RedrawAll();
}

void Teardown() {
  for (int32_t i = 0; i < g.count; ++i)
    if (VFObjects[i].path[0] != '\0') Net_SendCommandF("put %s#false", VFObjects[i].path);
  VFObjects[0].id = -1;
  g.count = 0;
  for (uint32_t& t : g.targets) t = 0;
}

}  // namespace

int32_t VF_Create(const SideRecord* descriptor, uint32_t lit) {
  if (!descriptor) {
    Teardown();
    return 1;
  }
  // The areas declare their tables writable: the target words are the keys' memory.
  SideRecord* table = const_cast<SideRecord*>(descriptor);

  int32_t rows = 0;
  while (table[rows].id >= 1) {
    if (rows >= SIDE_ROWS) {
      Log(9, kLogCategory, "%s", kOverflowLine);
      break;
    }
    ++rows;
  }
  g.count = rows;
  const TableKind kind = KindOf(table, rows);
  const BankOfPage bank = BankOf(CurrentPageId);
  const uint32_t current_side = static_cast<uint32_t>(PageId_KeyCategory(CurrentPageId));

  for (int32_t i = 0; i < rows; ++i) {
    SideRecord& row = table[i];
    SideObject& entry = VFObjects[i];
    entry.id = row.id;
    entry.label = row.label;
    entry.target = &row.target;
    if (kind != TableKind::Other && bank.known && i < kKeyRows) FollowBank(entry, i, kind, bank);
    if (static_cast<uint32_t>(row.id) == lit) {
      *entry.target = CurrentPageId & 0xFFFF0000u;
      if ((current_side == 1 || current_side == 2) && bank.known && i < kKeyRows)
        g_key_memory[bank.bank][KeySideIndex(current_side)][i] = CurrentPageId & kTabBits;
    }
    entry.path[0] = '\0';
    entry.value[0] = '\0';
    if (row.item) {
      char item[VF_TEXT_SIZE];
      SafeStrCopy(item, row.item, sizeof item);
      SafeStrCopy(entry.value, Path_CutValue(item), sizeof entry.value);
      Path_Expand(entry.path, item, sizeof entry.path);
      Net_SendCommandF("put %s#true", entry.path);
    }
    entry.lit = 0;
    entry.redraw = 1;
    entry.enabled = 1;
  }
  VFObjects[rows].id = -1;
  g.lit_id = lit;
  g.side_page = static_cast<int32_t>((lit >> 4) & 0x0F);
  g.touch_set = 1;

  const uint32_t digit = CurrentPageId >> 28;
  if (digit == 1 || digit == 8) {
    Net_SendCommandF("read %s", kOutputAssignList);
    Net_SendCommandF("read %s", kPgmConfigList);
  }
  ApplyModelRules(table, rows, kind);

  for (int32_t i = 0; i < VF_POSITIONS; ++i) {
    const bool shown = i < rows && ((VFObjects[i].id >> 4) & 0x0F) == g.side_page;
    g.targets[i] = shown ? *VFObjects[i].target : 0;
    Blit_Surface(kX0, EntryY(i + 1), Graphics_Image(IMG_VF_blank));
  }
  for (int32_t i = 0; i < rows; ++i) DrawEntry(VFObjects[i]);
  return 0;
}

int32_t VF_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      for (int32_t i = 0; i < g.count; ++i)
        if (VFObjects[i].redraw) DrawEntry(VFObjects[i]);
      break;
    case MSG_PRESS: Touch(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM:
      if (a && b) ValueMessage(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    default: break;
  }
  return 0;
}

int32_t VF_SetEnable(int32_t id, int32_t on) {
  for (int32_t i = 0; i < g.count; ++i) {
    if (VFObjects[i].id != id) continue;
    VFObjects[i].enabled = on ? 1 : 0;
    VFObjects[i].redraw = 1;
  }
  return 0;
}
