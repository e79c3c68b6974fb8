// Page-id and MP2 queries: bank side, key tabs, the MP2 switch and the setup-lock test.
#pragma once
#include <cstdint>

// 0 (not a bank page, or a key/DSK page), 1 (bank page, main side), 2 (MP2 side); 0 = current page.
int32_t PageId_Category(uint32_t page_id);
