// The wipe pages of every bank: Main Pattern, Pattern Mix, Edge/Direction and its Matte Adjust,
// Main Modify and Sub Modify; their tab rows, descriptors and pairs.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/me_pattern.h"
#include "components/tabs.h"
#include "core/page_record.h"

// The Wipe tab row (targets written for M/E-1; the tab row adjusts them to the bank). The MP2
// side has its own row: only Main Pattern, Edge/Direction, Main Modify and Wipe Snapshot exist
// there, and its targets carry the MP2-side byte.
extern const TabRecord MeWipeTabs[];
extern const TabRecord MeWipeTabsMp2[];
enum MeWipeTab : uint32_t {
  ME_WIPE_TAB_MAIN_PATTERN = 1,
  ME_WIPE_TAB_PATTERN_MIX = 2,
  ME_WIPE_TAB_SUB_PATTERN = 3,
  ME_WIPE_TAB_EDGE_DIRECTION = 4,
  ME_WIPE_TAB_MAIN_MODIFY = 5,
  ME_WIPE_TAB_SUB_MODIFY = 6,
  ME_WIPE_TAB_SNAPSHOT = 7,
};

extern const MePatternRecord MeWipeMainPatternSelector;
extern const ButtonRecord MeWipePatternMixButtons[];
extern const ButtonRecord MeWipeEdgeDirectionButtons[];
extern const ButtonRecord MeWipeEdgeDirectionMp2Buttons[];
extern const ButtonRecord MeWipeEdgeMatteAdjustButtons[];
extern const ButtonRecord MeWipeMainModifyButtons[];
extern const ButtonRecord MeWipeMainModifyMp2Buttons[];
extern const ButtonRecord MeWipeSubModifyButtons[];

int32_t MeWipeMainPattern_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeWipeMainPattern_Create(int32_t on);
int32_t MeWipePatternMix_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeWipePatternMix_Create(int32_t on);
int32_t MeWipeEdgeDirection_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeWipeEdgeDirection_Create(int32_t on);
int32_t MeWipeEdgeMatteAdjust_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeWipeEdgeMatteAdjust_Create(int32_t on);
int32_t MeWipeMainModify_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeWipeMainModify_Create(int32_t on);
int32_t MeWipeSubModify_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeWipeSubModify_Create(int32_t on);

extern const PageProcPair MeWipeMainPatternPair;
extern const PageProcPair MeWipePatternMixPair;
extern const PageProcPair MeWipeEdgeDirectionPair;
extern const PageProcPair MeWipeEdgeMatteAdjustPair;
extern const PageProcPair MeWipeMainModifyPair;
extern const PageProcPair MeWipeSubModifyPair;
