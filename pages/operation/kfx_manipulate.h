// The KFX Fx Manipulate page: what one manipulate slot of the referenced KFX unit is assigned to,
// and the current values of that assignment.
#pragma once
#include <cstdint>

#include "core/page_record.h"

constexpr int32_t KFX_MANIP_ROWS = 12;
constexpr int32_t KFX_MANIP_COLUMNS = 3;
constexpr int32_t KFX_MANIP_VALUE_SIZE = 12;  // 10 characters shown

// One value cell: where its text is drawn, the item name it shows, the text shown.
struct KfxManipCell {
  uint32_t x, y;
  const char* name;  // null for the transform table's three empty cells
  char value[KFX_MANIP_VALUE_SIZE];
};
extern KfxManipCell KfxManipTransform[KFX_MANIP_ROWS][KFX_MANIP_COLUMNS];
extern KfxManipCell KfxManipElements[2][KFX_MANIP_COLUMNS];

extern const PageProcPair KfxFxManipulatePair;

// Entry (on = 1, returns 0) and leaving (on = 0, returns 1).
int32_t KfxFxManipulate_Create(int32_t on);
// Ticks and values; always 0.
int32_t KfxFxManipulate_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

int32_t KfxFxManipulate_Layout();
int32_t KfxFxManipulate_Draw();
int32_t KfxFxManipulate_OnReference(const char* value);
int32_t KfxFxManipulate_OnAssign(const char* path, const char* value);
int32_t KfxFxManipulate_OnParameter(const char* path, const char* value);
int32_t KfxFxManipulate_OnElement(const char* path, const char* value);
// 1 when every character is a digit or '.', the first also '-'.
int32_t KfxFxManipulate_IsNumber(const char* text);
