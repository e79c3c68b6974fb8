// Engineering Setup > System > Install/Unit Config > M/E Split: how each mix board of the largest
// switcher is split into M/Es, previewed by the server ("pre") and applied with a reboot ("normal");
// and what the page shares with the pages that change the M/E layout behind its back.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"

// 1 when the last Logical M/E Assign value named another case than the one before it; the M/E
// Split page resets its edits on entry while it is set, and clears it. 0 at start.
extern uint32_t SYS_LogicalMeChanged;

constexpr int32_t ME_SPLIT_BOARDS = 5;
constexpr int32_t ME_SPLIT_SHOWN_BOARDS = 3;
struct MeSplitEdit {
  int32_t value;  // 1..4 M/Es, 255 "Disable", 0 none
  char mask[10];  // one '0'/'1' per logical M/E: "P/P", "M/E1" ...
};
extern MeSplitEdit MeSplitEdits[ME_SPLIT_BOARDS];

extern const ListRecord MeSplitLists[];
extern const ButtonRecord MeSplitButtons[];
extern const PageProcPair MeSplitPair;
int32_t SystemMeSplitPage_Init(int32_t on);
int32_t SystemMeSplitPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
