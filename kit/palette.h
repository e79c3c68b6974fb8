// The colour palette panel and the knob slider of the decimal keypad, the user colour items and
// the factory colour table.
#pragma once
#include <cstdint>

#include "kit/draw.h"

constexpr int32_t PALETTE_COLOURS = 12;

// Luminance %, saturation %, hue in degrees.
struct PaletteColor {
  double lum, sat, hue;
};
// Factory colours by definition: [colour][0 HD, 1 SD].
extern const PaletteColor PresetColorTable[PALETTE_COLOURS][2];
// The user colours as the server last reported them.
extern PaletteColor UserColorTable[PALETTE_COLOURS];

// User colour items "Info@Operation Setup Data@Color Select@<n>".
int32_t ColorSelect_OnValue(int32_t slot, const char* value);
int32_t ColorSelect_Put(int32_t slot, double lum, double sat, double hue);
int32_t ColorSelect_PutDefault(int32_t slot);
// The factory colour of a slot for the running definition (HD or SD).
const PaletteColor& ColorSelect_Preset(int32_t slot);
// A colour for the screen under the running definition; -1 when it is not displayable.
int32_t ColorSelect_ToRgb(const PaletteColor& colour, RgbColor* out);

// Palette panel.
int32_t Palette_Open(const char* edited_component);  // keeps the title, reads the opening colour
int32_t Palette_ResetMode();                          // mode none, at every box opening
int32_t Palette_ClearTitle();
int32_t Palette_MarkRedraw();
int32_t Palette_Tick();
int32_t Palette_ReadKnobs(int32_t which);
int32_t Palette_OnPress(int32_t x, int32_t y);
int32_t Palette_ApplyColor(double lum, double sat, double hue);
int32_t Palette_ApplyUserColor(int32_t slot);
int32_t Palette_ApplyExtraColor(int32_t slot);
int32_t Palette_StoreKnobColor(int32_t group, int32_t index);
int32_t Palette_CopySelectedTo(int32_t group, int32_t index);
int32_t Palette_SwapSelectedWith(int32_t group, int32_t index);
int32_t Palette_SelectUser(int32_t slot);
int32_t Palette_SelectExtra(int32_t slot);
int32_t Palette_ClearSelection();
int32_t Palette_ToggleSet();
int32_t Palette_ToggleDefault();
int32_t Palette_ToggleCopy();
int32_t Palette_ToggleSwap();
int32_t Palette_Cancel();
int32_t Palette_Draw();
int32_t Palette_DrawReadout();
int32_t Palette_DrawModeButtons();
int32_t Palette_RedrawModeButtons();
int32_t Palette_DrawCancel(int32_t pressed);
// Mode 0 none, 1 Set, 2 Default, 3 Copy, 4 Swap; the selected slot (-1 none).
int32_t Palette_GetMode();
int32_t Palette_GetSelection();

// Knob slider of the plain decimal keypad.
int32_t KeypadSlider_Draw();
int32_t KeypadSlider_HitThumb(int32_t x, int32_t y);
int32_t KeypadSlider_Drag(int32_t x, int32_t y);
// Where the thumb sits for the edited knob's value.
int32_t KeypadSlider_ThumbX();
