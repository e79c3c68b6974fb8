// The numeric keypads: decimal (plain, time code, knob keypads), hexadecimal and single digit.
#pragma once
#include <cstdint>

#include "kit/boxes.h"

constexpr int32_t BOX_DECIMAL_PLACES = 11;  // decimal and digit keypads, page-number boxes
constexpr int32_t BOX_HEX_PLACES = 14;

// The 16 keys the decimal keypads and the page-number boxes share, in table order: the decimal
// keypad's layout moved by (DX, DY), with the disabled flag of six of them.
#define BOX_DECIMAL_KEYS(DX, DY, TRIM_DIS, MINUS_DIS, TC_DIS, DOT_DIS, ENTER_DIS, CLEAR_DIS)         \
  BoxRow(16, "0", 0, (DX) + 17, (DY) + 310), BoxRow(17, "1", 0, (DX) + 17, (DY) + 251),             \
      BoxRow(18, "2", 0, (DX) + 71, (DY) + 251), BoxRow(19, "3", 0, (DX) + 125, (DY) + 251),        \
      BoxRow(20, "4", 0, (DX) + 17, (DY) + 192), BoxRow(21, "5", 0, (DX) + 71, (DY) + 192),         \
      BoxRow(22, "6", 0, (DX) + 125, (DY) + 192), BoxRow(23, "7", 0, (DX) + 17, (DY) + 133),        \
      BoxRow(24, "8", 0, (DX) + 71, (DY) + 133), BoxRow(25, "9", 0, (DX) + 125, (DY) + 133),        \
      BoxRow(26, ".", 0, (DX) + 71, (DY) + 310, DOT_DIS),                                           \
      BoxRow(32, "Enter", 1, (DX) + 125, (DY) + 310, ENTER_DIS),                                    \
      BoxRow(48, "Trim", 0, (DX) + 179, (DY) + 251, TRIM_DIS),                                      \
      BoxRow(64, "Clear", 0, (DX) + 179, (DY) + 192, CLEAR_DIS),                                    \
      BoxRow(80, "-", 0, (DX) + 179, (DY) + 133, MINUS_DIS), BoxRow(96, "TC", 0, (DX) + 179, (DY) + 74, TC_DIS)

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
