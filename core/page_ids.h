// Page-id and MP2 queries: bank side, key tabs, the MP2 switch and the setup-lock test.
#pragma once
#include <cstddef>
#include <cstdint>

// True when the page id is one of the list's.
template <size_t N>
bool PageId_InList(const uint32_t (&ids)[N], uint32_t page_id) {
  for (uint32_t v : ids)
    if (v == page_id) return true;
  return false;
}

// 0 (not a bank page, or a key/DSK page), 1 (bank page, main side), 2 (MP2 side); 0 = current page.
int32_t PageId_Category(uint32_t page_id);
// 1 keys 1-4, 2 keys 5-8 (key and DSK tabs of a bank page), else 0; 0 = current page.
int32_t PageId_KeyCategory(uint32_t page_id);
// 1 for the 0x20-0x2F area (frame memory); 0 = current page.
int32_t PageId_InRange2x(uint32_t page_id);
// 1 when the title bar of the current page shows the MP2 main/sub switch.
int32_t Page_HasMp2Switch();

// MP2 side the panel operates for a bank: 0 Main, 1 Sub, 2 both, -1 none or not an MP2 bank page.
int32_t Me_CurrentMp2Mode();
int32_t PageId_Mp2Mode(uint32_t page_id);
// 0 on the key pattern-select pages (a pattern touch need not match the bank's MP2 side), else 1;
// 0 = current page.
int32_t PageId_ChecksMp2Side(uint32_t page_id);

// 1 when the page's lock item is locked and the setup-operation lock is on; remembers the item.
int32_t SetupLock_IsItemLocked(uint32_t page_id);
extern int32_t CurrentLockItemIndex;  // the last lock item found locked, read by the page frame
// 1 when the page on screen (a layout variant counts as its base page) is locked by the setup lock.
int32_t SetupLock_PageLocked();
