// The numeric keypads: decimal (plain, time code, knob keypads), hexadecimal and single digit.
#pragma once
#include <cstdint>

#include "kit/boxes.h"

constexpr int32_t BOX_DECIMAL_PLACES = 11;  // decimal and digit keypads, page-number boxes
constexpr int32_t BOX_HEX_PLACES = 14;

// The key tables (written at run time: disabled, corners, latches, flashes).
extern BoxButtonDef BoxNumPadTcKeys[];
extern BoxButtonDef BoxNumPadPlainKeys[];
extern BoxButtonDef BoxHexPadKeys[];
extern BoxButtonDef BoxDigitPadKeys[];

// Decimal keypad (kinds 2 and 13): minimum and maximum texts, mode, callback.
int32_t BoxNumPad_Open(int32_t kind, const char* title, intptr_t minimum, intptr_t maximum,
                       intptr_t mode, intptr_t callback);
int32_t BoxNumPad_OnPress(BoxButtonDef* row);
int32_t BoxNumPad_OnFinish(intptr_t result);
// The key id of a PC key while the plain table is open, -1 for none.
int32_t BoxNumPad_MapKey(int32_t symbol);
// 1 while the plain table edits a knob (the knob slider is shown).
int32_t BoxNumPad_HasSlider();
int32_t BoxNumPad_DrawEntry(RgbColor colour);
// 0 when the keypad types one of the three colour knobs of a colour page, else -1.
int32_t BoxNumPad_IsColorSelectKnob(const char* title);
int32_t BoxNumPad_ReadColorSelect();
double BoxNumPad_StepValue(double value, double delta);
int32_t BoxNumPad_ApplyToKnob();

// Hexadecimal keypad (kind 10): integer range, callback(int).
int32_t BoxHexPad_Open(const char* title, intptr_t minimum, intptr_t maximum, intptr_t callback);
int32_t BoxHexPad_OnPress(BoxButtonDef* row);
int32_t BoxHexPad_OnFinish(intptr_t result);

// Single-digit keypad (kind 14): range texts (only shown), callback(pointer to int).
int32_t BoxDigitPad_Open(const char* title, intptr_t minimum, intptr_t maximum, intptr_t callback);
int32_t BoxDigitPad_OnPress(BoxButtonDef* row);
int32_t BoxDigitPad_OnFinish(intptr_t result);
