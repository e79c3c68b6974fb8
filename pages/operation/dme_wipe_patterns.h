// The bank DME wipe pattern pages: the DME Wipe tab row and the 2ch and 3ch pages' pattern modifiers.
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/tabs.h"
#include "core/page_record.h"
#include "pages/operation/dme_wipe.h"

// Tabs of the DME Wipe tab row MeDmeWipeTabs.
enum MeDmeWipeTab : uint32_t {
  ME_DME_WIPE_TAB_1CH = 1,
  ME_DME_WIPE_TAB_2CH = 2,
  ME_DME_WIPE_TAB_3CH = 3,
  ME_DME_WIPE_TAB_EDGE_DIRECTION = 4,
  ME_DME_WIPE_TAB_MODIFY = 5,
  ME_DME_WIPE_TAB_SNAPSHOT = 7,
};

// What the 2ch and 3ch pages keep between visits.
constexpr size_t DME_WIPE_PREFIX_SIZE = 16;
constexpr size_t DME_WIPE_PATTERN_SIZE = 8;
struct DmeWipe2chStateRecord {
  char prefix[DME_WIPE_PREFIX_SIZE];    // the bank, " SUB" after it on the MP2 side
  char pattern[DME_WIPE_PATTERN_SIZE];  // the last pattern text reported; empty after leaving
};
extern DmeWipe2chStateRecord DmeWipe2chState;

// The modifier indexes a pattern carries, ascending, ended by -1 (none: the first entry is -1).
const int32_t* DmeWipe_ModifierIndexes(int32_t pattern);

int32_t MeDmeWipe2ch_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeDmeWipe2ch_Create(int32_t on);
extern const PageProcPair MeDmeWipe2chPair;
