// Class procedures of the buttons beyond the generic trio: the variants that replace the press, draw
// or update slot of a row for particular pages, and the symbols drawn in place of a label.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "kit/draw.h"

// Draws the symbol a label beginning with '_' names ("_RISING", "_FALLING", "_ANY", "_LEVEL") in the
// colour; -1 when the label names none (it is then drawn as text).
int32_t BT_DrawSymbol(Button& button, RgbColor colour);

// Press variants.
int32_t BT_PressIfNextVersion(Button& button);
int32_t BT_PressRegionPulldown(Button& button);
int32_t BT_PressKeyPriority(Button& button);
int32_t BT_PressKeyPriority2(Button& button);
int32_t BT_PressMeJump(Button& button);
int32_t BT_PressMeJump2(Button& button);
int32_t BT_PressPageTurnSplit(Button& button);
int32_t BT_PressRollSplit(Button& button);

// Draw variants.
int32_t BT_DrawIfNextVersion(Button& button);
int32_t BT_DrawLightJump(Button& button);
int32_t BT_DrawTransportIcon(Button& button);
int32_t BT_DrawRecordIcon(Button& button);
int32_t BT_DrawMacroTransport(Button& button);
int32_t BT_DrawToggleUndecided(Button& button);
int32_t BT_DrawFavorite(Button& button);
int32_t BT_DrawTab(Button& button);
int32_t BT_DrawKeyPriority(Button& button);

// Update variants.
int32_t BT_UpdateNone(Button& button, int32_t item, const char* path, const char* value);
int32_t BT_UpdateKeyPriority(Button& button, int32_t item, const char* path, const char* value);
int32_t BT_UpdateKeyPriority2(Button& button, int32_t item, const char* path, const char* value);
int32_t BT_UpdateKeyDrop(Button& button, int32_t item, const char* path, const char* value);
int32_t BT_UpdateMatteAdjust(Button& button, int32_t item, const char* path, const char* value);
int32_t BT_UpdateGraphic(Button& button, int32_t item, const char* path, const char* value);
int32_t BT_UpdateFreezeTiming(Button& button, int32_t item, const char* path, const char* value);
int32_t BT_UpdateKeyEdge(Button& button, int32_t item, const char* path, const char* value);
int32_t BT_UpdateDmeWipePosition(Button& button, int32_t item, const char* path, const char* value);
int32_t BT_UpdateDmeWipeSize(Button& button, int32_t item, const char* path, const char* value);
int32_t BT_UpdateDmeWipeAdjust(Button& button, int32_t item, const char* path, const char* value);
int32_t BT_UpdateShadowSource(Button& button, int32_t item, const char* path, const char* value);
int32_t BT_UpdateLightPattern(Button& button, int32_t item, const char* path, const char* value);
int32_t BT_UpdateCornerPinning(Button& button, int32_t item, const char* path, const char* value);

// The region keys (type 8) of the effect and snapshot register pages: the press opens a pull-down
// only for an item of its own table (theirs are the panel's own, so the touch reaches the page),
// the tab look, and an update that does nothing.
constexpr ButtonClassProcs BT_REGION_KEY_PROCS = {BT_PressRegionPulldown, BT_DrawTab, BT_UpdateNone};

// Text slots of the region pull-down grids that other modules fill (entries after the fixed ones).
constexpr int32_t BT_PULLDOWN_TEXT_SIZE = 32;
constexpr int32_t BT_DIRECTORY_SLOTS = 7;     // after "System"
constexpr int32_t BT_EFFECT_REGION_SLOTS = 21;  // after the four banks, 5 x 5 cells
constexpr int32_t BT_REGION_ALL_SLOTS = 16;     // after the four banks, 5 x 4 cells
extern char BT_DirectoryTexts[BT_DIRECTORY_SLOTS][BT_PULLDOWN_TEXT_SIZE];
extern char BT_EffectRegionTexts[BT_EFFECT_REGION_SLOTS][BT_PULLDOWN_TEXT_SIZE];
extern char BT_RegionAllTexts[BT_REGION_ALL_SLOTS][BT_PULLDOWN_TEXT_SIZE];
