// Page-id classification: bank and MP2 side, key tabs, the MP2 main/sub switch of the title bar,
// the side the panel operates for a bank, and the setup-operation lock of a page.
#include "core/page_ids.h"

#include <cstdio>
#include <cstring>

#include "core/build_config.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/predicates.h"

int32_t CurrentLockItemIndex;

namespace {

uint32_t OrCurrent(uint32_t page_id) { return page_id != 0 ? page_id : CurrentPageId; }
uint32_t TopByte(uint32_t page_id) { return page_id >> 24; }

// Top bytes of the bank pages: main side 0x11-0x14 (M/E-1..M/E-3, PGM/PST) and 0x81.. (M/E-4,
// M/E-5); the MP2 side carries 4 more.
constexpr uint32_t kLastHighBankMain = build::FourMe ? 0x81 : 0x82;

bool IsMainBankTop(uint32_t top) {
  return (top >= 0x11 && top <= 0x14) || (top >= 0x81 && top <= kLastHighBankMain);
}
bool IsMp2BankTop(uint32_t top) {
  return (top >= 0x15 && top <= 0x18) || (top >= 0x85 && top <= kLastHighBankMain + 4);
}

// Bank (0 PGM/PST, 1.. M/E) of a bank page's top byte, either side; -1 for another page.
int32_t BankOfTop(uint32_t top) {
  if (!IsMainBankTop(top) && !IsMp2BankTop(top)) return -1;
  const uint32_t main = IsMp2BankTop(top) ? top - 4 : top;
  switch (main) {
    case 0x11: return 1;
    case 0x12: return 2;
    case 0x13: return 3;
    case 0x14: return 0;
    case 0x81: return 4;
    case 0x82: return 5;
    default: return -1;
  }
}

int32_t BankOfTitle(const char* part) {
  if (part == nullptr) return -1;
  if (std::strcmp(part, "PGM/PST") == 0) return 0;
  for (int32_t n = 1; n <= build::MeCount; n++) {
    char name[8];
    std::snprintf(name, sizeof name, "M/E-%d", n);
    if (std::strcmp(part, name) == 0) return n;
  }
  return -1;
}

// The panel rows' MP2 sides for one bank.
int32_t Mp2ModeOfBank(int32_t bank) {
  if (bank < 0) return -1;
  if (IsMp2OnMe(bank) == 0) return -1;
  uint32_t bits = 0;
  for (int32_t row = 0; row < PANEL_ROWS; row++) {
    if (PanelMeAssign[row] != bank) continue;
    switch (PanelMp2Assign[row]) {
      case 0: bits |= 1; break;
      case 1: bits |= 2; break;
      case 2: bits |= 4; break;
      default: break;
    }
  }
  if (bits == 0) return -1;
  if (bits == 1) return 0;
  if (bits == 2) return 1;
  return 2;
}

// Sub-pages (low 24 bits) whose title bar carries the MP2 main/sub switch.
constexpr uint32_t kMp2SwitchPages[] = {
    0x510000, 0x540000, 0x550000, 0x570000,  // Wipe: Main Pattern, Edge/Direction, Modify, Snapshot
    0x610000, 0x620000, 0x630000, 0x640000,  // DME Wipe: 1ch, 2ch, 3ch, Edge/Direction
    0x650000, 0x650001, 0x670000,            // DME Wipe: Modify, Remove From Begin, DME Wipe SS
    0x710000, 0x760000, 0x760001, 0x770000,  // Misc: Transition, two without a page, Snapshot
};

}  // namespace

int32_t PageId_KeyCategory(uint32_t page_id) {
  const uint32_t id = OrCurrent(page_id);
  const uint32_t tab = (id >> 20) & 0xF;
  if (tab < 1 || tab > 4) return 0;
  const uint32_t top = TopByte(id);
  if ((top >= 0x11 && top <= 0x14) || (top >= 0x81 && top <= 0x84)) return 1;
  if ((top >= 0x15 && top <= 0x18) || (top >= 0x85 && top <= 0x88)) return 2;
  return 0;
}

int32_t PageId_Category(uint32_t page_id) {
  const uint32_t id = OrCurrent(page_id);
  if (PageId_KeyCategory(id) != 0) return 0;
  const uint32_t top = TopByte(id);
  if (IsMainBankTop(top)) return 1;
  if (IsMp2BankTop(top)) return 2;
  return 0;
}

int32_t PageId_InRange2x(uint32_t page_id) {
  const uint32_t top = TopByte(OrCurrent(page_id));
  return (top >= 0x20 && top <= 0x2F) ? 1 : 0;
}

int32_t Page_HasMp2Switch() {
  if (IsMp2Available() != 1) return 0;
  const uint32_t top = TopByte(CurrentPageId);
  if (!IsMainBankTop(top) && !IsMp2BankTop(top)) return 0;
  return PageId_InList(kMp2SwitchPages, CurrentPageId & 0xFFFFFF) ? 1 : 0;
}

int32_t Me_CurrentMp2Mode() {
  if (IsMp2Available() == 0) return 0;
  const char* part = Page_TitlePart(0);
  return Mp2ModeOfBank(BankOfTitle(part));
}

int32_t PageId_Mp2Mode(uint32_t page_id) {
  if (IsMp2Available() == 0) return 0;
  return Mp2ModeOfBank(BankOfTop(TopByte(page_id)));
}

int32_t PageId_ChecksMp2Side(uint32_t page_id) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%08x", OrCurrent(page_id));
  const char* low = digits + 6;
  const bool bank_key_page = (digits[0] == '1' || digits[0] == '8') && digits[2] >= '1' &&
                             digits[2] <= '4';
  if (!bank_key_page) return 1;
  const bool pattern_select =
      (digits[3] == '6' && (std::strcmp(low, "02") == 0 || std::strcmp(low, "04") == 0 ||
                            std::strcmp(low, "05") == 0 || std::strcmp(low, "06") == 0)) ||
      (digits[3] == '2' && std::strcmp(low, "02") == 0) ||
      (digits[3] == '3' && std::strcmp(low, "01") == 0);
  return pattern_select ? 0 : 1;
}

int32_t SetupLock_IsItemLocked(uint32_t page_id) {
  const int32_t index = LockItem_Find(page_id);
  if (index < 0) return 0;
  if (LockItem_IsLocked(index) && SetupLock_IsOn()) {
    CurrentLockItemIndex = index;
    return 1;
  }
  return 0;
}

int32_t SetupLock_PageLocked() { return SetupLock_IsItemLocked(CurrentPageId & ~0x0000FF00u); }
