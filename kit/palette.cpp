// The colour palette panel beside the decimal keypad (twelve user colours kept by the server, the
// Set / Default / Copy / Swap modes, the readout) and the keypad's knob slider.
#include "kit/palette.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/knobs.h"
#include "core/devices.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/halt.h"
#include "kit/keypads.h"
#include "kit/text.h"
#include "pages/operation/hsl_to_rgb.h"

// Runs the twelve-slot colour panel and the value slider that sit around the decimal keypad.
// Palette_OnPress turns a touch into a slot or a mode key and, by mode, either applies the slot to
// the page's three colour knobs or sends the server a new value for it. ColorSelect_OnValue brings
// the server's values into UserColorTable, which drawing, applying, copying and swapping read. The
// Palette record is shared by the whole panel: touches mostly change it and set redraw flags, and
// Palette_Tick later rereads the knobs and paints. Palette_Open must come first, since it captures
// the colour that Cancel returns to. The slider works apart from this, on BoxCurrent.knob.
const PaletteColor PresetColorTable[PALETTE_COLOURS][2] = {
    {{100.0, 0.0, 0.0}, {100.0, 0.0, 0.0}},
    {{92.7, 84.2, 174.7}, {88.6, 94.9, 170.7}},
    {{78.7, 86.1, 282.9}, {70.1, 98.8, 288.6}},
    {{71.5, 100.0, 229.6}, {58.7, 100.0, 231.6}},
    {{28.4, 100.0, 49.6}, {41.3, 100.0, 51.6}},
    {{21.2, 86.1, 102.9}, {29.9, 98.8, 108.6}},
    {{7.2, 84.2, 354.7}, {11.4, 94.9, 350.7}},
    {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
    {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
    {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
    {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
    {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}},
};
// Set, Default and Copy only send a command, so their slot changes here when ColorSelect_OnValue
// receives a value. The one local write outside that handler is the target slot of a swap.
PaletteColor UserColorTable[PALETTE_COLOURS];

namespace {

constexpr const char* kColorSelectPut = "put Info@Operation Setup Data@Color Select@";
constexpr int32_t kComponentSize = 32;  // the edited component's title, up to 31 characters
// Counted in calls of Palette_Tick, not in milliseconds.
constexpr int32_t kCancelFlashTicks = 20;
constexpr int32_t kSliderWidth = 200;
constexpr RgbColor kPressedFill = 0xB4B4B4;
constexpr RgbColor kGreen = 0x00FF00;
constexpr RgbColor kRed = 0xFF0000;

struct PaletteState {
  int32_t mode;       // 0 none, 1 Set, 2 Default, 3 Copy, 4 Swap
  int32_t selection;  // source slot of a copy or swap, -1 none
  int32_t step;       // 0: the next colour touch picks the source, 1: the target
  // Chooses which of the three values Palette_ApplyColor shows in the keypad's entry field.
  char component[kComponentSize];
  // Taken once by Palette_Open. Cancel applies it again, and the readout turns a value green when
  // it differs from this one.
  PaletteColor opening;
  PaletteColor current;
  // A full panel paint includes the mode keys, so this flag takes precedence over redraw_mode_keys
  // in Palette_Tick.
  int32_t redraw_panel;
  int32_t redraw_mode_keys;
  int32_t cancel_flash;
};
PaletteState Palette = {0, -1, 0, "", {0, 0, 0}, {0, 0, 0}, 0, 0, 0};

// Touch areas, half-open: left <= x < right, top <= y < bottom.
struct Span {
  int32_t from, to;
};
// Absolute screen positions with a gap between neighbours, which ColumnAt reports as -1: x = 184
// is column 0, 185 to 194 is no column, 195 is column 1.
constexpr Span kColumns[4] = {{127, 185}, {195, 253}, {263, 321}, {331, 389}};
constexpr Span kUserRows[2] = {{133, 191}, {201, 259}};
constexpr Span kExtraRow = {269, 327};
constexpr Span kModeRow = {345, 389};
constexpr int32_t kCancelX0 = 331, kCancelY0 = 443, kCancelX1 = 389, kCancelY1 = 469;
// Palette_DrawReadout fills this same square from the keypad's origin. The two agree for an origin
// of (400, 110), where 400 - 257 = 143 and 110 + 308 = 418, so moving the keypad means changing
// these constants too.
constexpr int32_t kSwatchX0 = 143, kSwatchY0 = 418, kSwatchX1 = 201, kSwatchY1 = 476;
const char* const kModeLabels[4] = {"Set", "Default", "Copy", "Swap"};

int32_t ColumnAt(int32_t x) {
  for (int32_t c = 0; c < 4; ++c)
    if (kColumns[c].from <= x && x < kColumns[c].to) return c;
  return -1;
}

bool In(const Span& span, int32_t v) { return span.from <= v && v < span.to; }

// The panel belongs to the plain decimal keypad (also while that keypad is being opened).
bool PlainKeypad() { return BoxCurrent.keys == BoxNumPadPlainKeys; }

// Three one-pixel frames just outside the inclusive rectangle, in the raised or pressed look.
void Bevel(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool raised) {
  // Index 0 is the frame next to the rectangle.
  static const RgbColor kRaisedTop[3] = {0xBEBEBE, 0xAFB4B4, 0x879696};
  static const RgbColor kRaisedLeft[3] = {0x879696, 0x91A0A0, 0x828C8C};
  static const RgbColor kRaisedBottomRight[3] = {0x5A5F5F, 0x373C3C, 0x1E1E1E};
  static const RgbColor kPressedTopLeft[3] = {0x5A5F5F, 0x373C3C, 0x1E1E1E};
  static const RgbColor kPressedBottom[3] = {0xBEBEBE, 0xAFB4B4, 0x879696};
  static const RgbColor kPressedRight[3] = {0x879696, 0x91A0A0, 0x828C8C};
  for (int32_t k = 0; k < 3; ++k) {
    // Each frame lies one pixel further out and is two pixels longer. For x0 = 127 and x1 = 184
    // the first starts at 126 and is 60 wide, ending at 185. The drawing order settles the corner
    // pixels: left over top, bottom over left, right over both of its ends.
    const int32_t d = k + 1;
    const int32_t w = x1 - x0 + 1 + 2 * d;
    const int32_t h = y1 - y0 + 1 + 2 * d;
    Draw_HLine(x0 - d, y0 - d, w, raised ? kRaisedTop[k] : kPressedTopLeft[k]);
    Draw_VLine(x0 - d, y0 - d, h, raised ? kRaisedLeft[k] : kPressedTopLeft[k]);
    Draw_HLine(x0 - d, y1 + d, w, raised ? kRaisedBottomRight[k] : kPressedBottom[k]);
    Draw_VLine(x1 + d, y0 - d, h, raised ? kRaisedBottomRight[k] : kPressedRight[k]);
  }
}

// Takes inclusive corners, while the touch areas are half-open, so callers pass the right and
// bottom limits less 1. It doesn't update the screen; the callers do that for their whole area.
void DrawKey(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const char* label, bool pressed) {
  Fill_Rect(x0, y0, x1, y1, pressed ? kPressedFill : BOX_PANEL_COLOUR);
  Bevel(x0, y0, x1, y1, !pressed);
  Draw_TextCentered(x0, y0, x1, y1, label, 3, pressed ? 0x000000 : BOX_WHITE);
}

void DrawUserColour(int32_t slot) {
  const int32_t col = slot % 4;
  // Slots 0 to 7 fill the two user rows and 8 to 11 the extra row. Slot 9 gives column 1 of the
  // extra row, so x runs from 195 to 252 and y from 269 to 326.
  const Span rows = slot < 8 ? kUserRows[slot / 4] : kExtraRow;
  const int32_t x0 = kColumns[col].from, x1 = kColumns[col].to - 1;
  const int32_t y0 = rows.from, y1 = rows.to - 1;
  Bevel(x0, y0, x1, y1, true);
  // The sunken well two to four pixels inside, with its corners cut black.
  static const RgbColor kWellTopLeft[3] = {0x1E1E1E, 0x373C3C, 0x5A5F5F};
  static const RgbColor kWellBottomRight[3] = {0xBEBEBE, 0xAFB4B4, 0x879696};
  for (int32_t k = 0; k < 3; ++k) {
    const int32_t i = 2 + k;
    Draw_HLine(x0 + i, y0 + i, x1 - x0 + 1 - 2 * i, kWellTopLeft[k]);
    Draw_VLine(x0 + i, y0 + i, y1 - y0 + 1 - 2 * i, kWellTopLeft[k]);
    Draw_HLine(x0 + i, y1 - i, x1 - x0 + 1 - 2 * i, kWellBottomRight[k]);
    Draw_VLine(x1 - i, y0 + i, y1 - y0 + 1 - 2 * i, kWellBottomRight[k]);
  }
  Draw_Line(x0 + 2, y0 + 4, x0 + 4, y0 + 2, 0x000000);
  Draw_Line(x1 - 4, y0 + 2, x1 - 2, y0 + 4, 0x000000);
  Draw_Line(x0 + 2, y1 - 4, x0 + 4, y1 - 2, 0x000000);
  Draw_Line(x1 - 4, y1 - 2, x1 - 2, y1 - 4, 0x000000);
  RgbColor rgb = 0;
  // The result is kept apart from rgb because the cell is filled in either case; for an illegal
  // colour the lower strip is then blacked out to carry the warning.
  const bool legal = ColorSelect_ToRgb(UserColorTable[slot], &rgb) == 0;
  Fill_Rect(x0 + 5, y0 + 5, x1 - 5, y1 - 5, rgb);
  if (!legal) {
    Fill_Rect(x0 + 5, y0 + 40, x1 - 5, y1 - 5, 0x000000);
    Draw_TextCentered(x0 + 5, y0 + 40, x1 - 5, y1 - 5, "Illegal", 3, kRed);
  }
  // This frame lies five pixels outside the cell, beyond the bevel, so repainting the cell can't
  // remove it. Only the panel fill in Palette_Draw does, which is why a change of selection asks
  // for a full redraw.
  if (Palette.selection == slot) Draw_Rect(x0 - 5, y0 - 5, x1 + 5, y1 + 5, BOX_WHITE);
}

void DrawSwatch() {
  static const RgbColor kFrame[3] = {0x5A5F5F, 0x373C3C, 0x1E1E1E};
  for (int32_t k = 0; k < 3; ++k) {
    const int32_t d = k + 1;
    Draw_HLine(kSwatchX0 - d, kSwatchY0 - d, kSwatchX1 - kSwatchX0 + 1 + d, kFrame[k]);
    Draw_VLine(kSwatchX0 - d, kSwatchY0 - d, kSwatchY1 - kSwatchY0 + 1 + d, kFrame[k]);
  }
  RgbColor rgb = 0;
  ColorSelect_ToRgb(Palette.current, &rgb);
  Fill_Rect(kSwatchX0, kSwatchY0, kSwatchX1, kSwatchY1, rgb);
  Screen_UpdateRect(kSwatchX0 - 3, kSwatchY0 - 3, kSwatchX1, kSwatchY1);
}

// A press on the active mode's key switches the mode off, and a press on another key changes
// straight to that mode. Palette_OnPress also relies on the first case to end Set, Copy and Swap
// after use.
int32_t Toggle(int32_t mode) {
  if (Palette.mode != mode) {
    Palette.mode = mode;
    Palette.redraw_mode_keys = 1;
  } else {
    Palette.mode = 0;
    Palette.redraw_panel = 1;
  }
  // A source picked for one mode must not carry over into another. Palette.step is not touched
  // here; the mode key branch of Palette_OnPress resets it.
  Palette_ClearSelection();
  return 0;
}

// A slot is addressed as group and index and stored at index + 8 * group: group 1, index 3 is slot
// 11, the last one.
bool SlotGroupValid(int32_t group, int32_t index) {
  if (group == 0) return index >= 0 && index < 8;
  if (group == 1) return index >= 0 && index < 4;
  return false;
}

// The values of the page's Luminance, Saturation and Hue knobs; false when one of them is missing.
bool ReadColourKnobs(PaletteColor* colour) {
  char path[KNOB_PATH_SIZE];
  // The chain stops at the first missing knob, so the colour may be partly written when the result
  // is false. Callers therefore read into a local and use it only on success.
  return NB_FindByLabel("Luminance", path, &colour->lum, sizeof path) >= 0 &&
         NB_FindByLabel("Saturation", path, &colour->sat, sizeof path) >= 0 &&
         NB_FindByLabel("Hue", path, &colour->hue, sizeof path) >= 0;
}

// The knob slider's geometry, from the keypad's origin.
int32_t Sx0() { return BoxCurrent.x + 20; }
// Sx1 - Sx0 has to stay equal to kSliderWidth, because drawing and dragging scale by that
// constant.
int32_t Sx1() { return BoxCurrent.x + 220; }
int32_t Sy0() { return BoxCurrent.y + 380; }
int32_t Sy1() { return BoxCurrent.y + 390; }

}  // namespace

// ---- User colour items ----

const PaletteColor& ColorSelect_Preset(int32_t slot) {
  // The slot is not checked here; it must be 0 to PALETTE_COLOURS - 1.
  return PresetColorTable[slot][Format_IsSD() == 1 ? 1 : 0];
}

int32_t ColorSelect_ToRgb(const PaletteColor& colour, RgbColor* out) {
  return Color_HslToRgb(Format_IsSD() == 1 ? 1 : 0, out, colour.hue, colour.sat, colour.lum);
}

// The value has four comma-separated fields: a definition letter, luminance, saturation and hue.
// With fewer fields the slot keeps its colour and the result is -1.
int32_t ColorSelect_OnValue(int32_t slot, const char* value) {
  constexpr int32_t kFields = 4;
  constexpr size_t kValueSize = 256;
  if (slot < 0 || slot >= PALETTE_COLOURS || !value) return -1;
  char copy[kValueSize];
  // The fields are split in a local buffer because the caller's text is const.
  SafeStrCopy(copy, value, sizeof copy);
  char* field[kFields];
  if (Split_Commas(copy, field, kFields) < kFields) return -1;
  const char own = Format_IsSD() == 1 ? 'S' : 'H';
  const char other = own == 'S' ? 'H' : 'S';
  const double lum = std::atof(field[1]), sat = std::atof(field[2]), hue = std::atof(field[3]);
  // Only a value under the running definition enters the table. While HD runs, "S,50,100,240" is
  // sent back as an H value with the same numbers, and the slot keeps its old colour until an H
  // value arrives.
  if (field[0][0] == own) {
    UserColorTable[slot] = {lum, sat, hue};
  } else if (field[0][0] == other) {
    // Stored under the other definition: stored again under ours, unchanged.
    ColorSelect_Put(slot, lum, sat, hue);
  } else {
    // Any other first letter, or an empty first field, means there is no usable colour, so the
    // factory one is sent.
    ColorSelect_PutDefault(slot);
  }
  return 0;
}

// Slots count from 0 here and from 1 in the item name. Slot 8 with 50, 100, 240 under SD sends
// "put Info@Operation Setup Data@Color Select@9#S,50.00,100.00,240.00". UserColorTable is left
// alone.
int32_t ColorSelect_Put(int32_t slot, double lum, double sat, double hue) {
  char values[96];
  std::snprintf(values, sizeof values, "%.2f,%.2f,%.2f", lum, sat, hue);
  Net_SendCommandF("%s%d#%c,%s", kColorSelectPut, slot + 1, Format_IsSD() == 1 ? 'S' : 'H', values);
  return 0;
}

int32_t ColorSelect_PutDefault(int32_t slot) {
  // Guards the index into the preset table; a slot outside it sends nothing and still returns 0.
  if (slot < 0 || slot >= PALETTE_COLOURS) return 0;
  const PaletteColor& preset = ColorSelect_Preset(slot);
  return ColorSelect_Put(slot, preset.lum, preset.sat, preset.hue);
}

// ---- Palette panel ----

int32_t Palette_Open(const char* edited_component) {
  SafeStrCopy(Palette.component, edited_component ? edited_component : "", sizeof Palette.component);
  Palette.selection = -1;
  Palette.step = 0;
  Palette.redraw_panel = 0;
  Palette.redraw_mode_keys = 0;
  Palette.cancel_flash = 0;
  // 3 sets both bits, so opening and current start equal and the readout starts white. If a knob
  // is missing, both keep their earlier values.
  Palette_ReadKnobs(3);
  return 0;
}

int32_t Palette_ResetMode() {
  Palette.mode = 0;
  return 0;
}

int32_t Palette_ClearTitle() {
  // With an empty title no name matches in Palette_ApplyColor, which then hands an empty text to
  // the entry field.
  Palette.component[0] = '\0';
  return 0;
}

int32_t Palette_MarkRedraw() {
  Palette.redraw_panel = 1;
  return 0;
}

int32_t Palette_GetMode() { return Palette.mode; }
int32_t Palette_GetSelection() { return Palette.selection; }

int32_t Palette_Tick() {
  // The knobs are read before anything is painted, so the swatch and the figures of one tick show
  // the same colour.
  Palette_ReadKnobs(2);
  if (Palette.redraw_panel)
    Palette_Draw();
  else if (Palette.redraw_mode_keys)
    Palette_RedrawModeButtons();
  // Both flags are dropped even when another box is open and the draw calls returned without
  // painting.
  Palette.redraw_panel = 0;
  Palette.redraw_mode_keys = 0;
  Palette_DrawReadout();
  // Cancel sets 20, so the twentieth tick brings the count to 0 and paints the key released, once.
  if (Palette.cancel_flash > 0 && --Palette.cancel_flash == 0) Palette_DrawCancel(0);
  return 0;
}

// which is a bit mask: 1 stores the opening colour, 2 the current one, 3 both. With a knob missing
// neither changes and the result is -1.
int32_t Palette_ReadKnobs(int32_t which) {
  PaletteColor colour = {0, 0, 0};
  if (!ReadColourKnobs(&colour)) return -1;
  if (which & 1) Palette.opening = colour;
  if (which & 2) Palette.current = colour;
  return 0;
}

int32_t Palette_OnPress(int32_t x, int32_t y) {
  int32_t group = -1, index = -1;
  if ((y >= kUserRows[0].from && y <= kUserRows[0].to) ||
      (y >= kUserRows[1].from && y <= kUserRows[1].to)) {
    const int32_t col = ColumnAt(x);
    // The outer test includes each row's end line but In does not, so y = 191 gives row -1 and the
    // touch is dropped. A touch at (270, 205) is column 2, row 1, hence index 6 of group 0.
    const int32_t row = In(kUserRows[0], y) ? 0 : (In(kUserRows[1], y) ? 1 : -1);
    if (col < 0 || row < 0) return 0;
    group = 0;
    index = row * 4 + col;
  } else if (y >= kExtraRow.from && y <= kExtraRow.to) {
    const int32_t col = ColumnAt(x);
    if (col < 0 || !In(kExtraRow, y)) return 0;
    group = 1;
    index = col;
  } else if (y >= kModeRow.from && y <= kModeRow.to) {
    const int32_t col = ColumnAt(x);
    if (col < 0 || !In(kModeRow, y)) return 0;
    switch (col) {
      case 0: Palette_ToggleSet(); break;
      case 1: Palette_ToggleDefault(); break;
      case 2: Palette_ToggleCopy(); break;
      default: Palette_ToggleSwap(); break;
    }
    // A finished copy or swap leaves step at 1. This reset makes the next one begin by picking a
    // source again.
    Palette.step = 0;
    return 0;
  } else {
    if (kCancelX0 <= x && x < kCancelX1 && kCancelY0 <= y && y < kCancelY1) Palette_Cancel();
    return 0;
  }

  switch (Palette.mode) {
    case 0:
      if (group == 0)
        Palette_ApplyUserColor(index);
      else
        Palette_ApplyExtraColor(index);
      break;
    case 1:
      // The mode is 1 here, so the toggle switches it off: Set works for one touch.
      Palette_StoreKnobColor(group, index);
      Palette_ToggleSet();
      break;
    case 2:
      // Default stays on after a touch, so several slots can be reset in a row until its key is
      // pressed again.
      ColorSelect_PutDefault(index + 8 * group);
      Palette.redraw_panel = 1;
      break;
    case 3:
    case 4:
      // Copy and Swap take two touches: the first marks the source and the second acts on the
      // target.
      if (Palette.step == 0) {
        if (group == 0)
          Palette_SelectUser(index);
        else
          Palette_SelectExtra(index);
        Palette.redraw_panel = 1;
        Palette.step = 1;
      } else {
        if (Palette.mode == 3) {
          // The copy has to run before the selection is cleared, since it reads its source from
          // there. The toggle then finds mode 3 active and ends it.
          Palette_CopySelectedTo(group, index);
          Palette_ClearSelection();
          Palette_ToggleCopy();
        } else {
          Palette_SwapSelectedWith(group, index);
          Palette_ClearSelection();
          Palette_ToggleSwap();
        }
        Palette.redraw_panel = 1;
      }
      break;
    default: break;
  }
  return 0;
}

int32_t Palette_ApplyColor(double lum, double sat, double hue) {
  char lum_path[KNOB_PATH_SIZE], sat_path[KNOB_PATH_SIZE], hue_path[KNOB_PATH_SIZE];
  double unused = 0.0;
  const int32_t lum_id = NB_FindByLabel("Luminance", lum_path, &unused, sizeof lum_path);
  const int32_t sat_id = NB_FindByLabel("Saturation", sat_path, &unused, sizeof sat_path);
  const int32_t hue_id = NB_FindByLabel("Hue", hue_path, &unused, sizeof hue_path);
  // All three knobs are required before anything is shown or sent, so a colour is never applied in
  // part because one is absent.
  if (lum_id < 0 || sat_id < 0 || hue_id < 0) return -1;

  char shown[BOX_ENTRY_SIZE] = "";
  // The entry field belongs to the one component being edited, so only that value is shown; with
  // any other title the text stays empty.
  if (std::strcmp(Palette.component, "Luminance") == 0)
    std::snprintf(shown, sizeof shown, "%.2f", lum);
  else if (std::strcmp(Palette.component, "Saturation") == 0)
    std::snprintf(shown, sizeof shown, "%.2f", sat);
  else if (std::strcmp(Palette.component, "Hue") == 0)
    std::snprintf(shown, sizeof shown, "%.2f", hue);
  BoxEntry_SetRight(BOX_DECIMAL_PLACES, shown);
  BoxNumPad_DrawEntry(BOX_WHITE);

  // Looks for where the component name starts in the hue knob's path, so that what precedes it can
  // serve as the base for all three items.
  const char* match = std::strstr(hue_path, "@Luminance");
  if (!match) match = std::strstr(hue_path, "@Saturation");
  if (!match) match = std::strstr(hue_path, "@Hue");
  // A path without a component name offers no base, so the knobs are written by their ids instead.
  if (!match) {
    NB_PutVar(lum_id, lum);
    NB_PutVar(sat_id, sat);
    NB_PutVar(hue_id, hue);
    return 0;
  }
  char base[KNOB_PATH_SIZE];
  // The + 1 is room for the terminator: in "A@B@Hue" the match is at offset 3, the size is 4 and
  // the base becomes "A@B".
  SafeStrCopy(base, hue_path, static_cast<size_t>(match - hue_path) + 1);

  // The luminance path shows which naming the items use: the long names here, otherwise "@Lum" and
  // "@Sat".
  if (std::strstr(lum_path, "@Luminance")) {
    Net_SendCommandF("put %s%s#%.2f", base, "@Luminance", lum);
    Net_SendCommandF("put %s%s#%.2f", base, "@Saturation", sat);
    Net_SendCommandF("put %s%s#%.2f", base, "@Hue", hue);
    return 0;
  }
  // A processor suffix follows the component name. Base "A@B" with "@PROC2" and luminance 50 gives
  // "put A@B@Lum@PROC2#50.00".
  const char* suffix = std::strstr(lum_path, "@PROC1") ? "@PROC1"
                       : std::strstr(lum_path, "@PROC2") ? "@PROC2"
                                                          : nullptr;
  if (suffix) {
    Net_SendCommandF("put %s%s%s#%.2f", base, "@Lum", suffix, lum);
    Net_SendCommandF("put %s%s%s#%.2f", base, "@Sat", suffix, sat);
    Net_SendCommandF("put %s%s%s#%.2f", base, "@Hue", suffix, hue);
    return 0;
  }
  Net_SendCommandF("put %s%s#%.2f", base, "@Lum", lum);
  Net_SendCommandF("put %s%s#%.2f", base, "@Sat", sat);
  Net_SendCommandF("put %s%s#%.2f", base, "@Hue", hue);
  return 0;
}

int32_t Palette_ApplyUserColor(int32_t slot) {
  if (slot < 0 || slot >= 8) return -1;
  const PaletteColor& c = UserColorTable[slot];
  return Palette_ApplyColor(c.lum, c.sat, c.hue);
}

int32_t Palette_ApplyExtraColor(int32_t slot) {
  if (slot < 0 || slot >= 4) return -1;
  // Extra colours are numbered 0 to 3 by the caller and stored after the eight user colours.
  const PaletteColor& c = UserColorTable[8 + slot];
  return Palette_ApplyColor(c.lum, c.sat, c.hue);
}

int32_t Palette_StoreKnobColor(int32_t group, int32_t index) {
  PaletteColor c = {0, 0, 0};
  // Reads the knobs afresh instead of using Palette.current, which is only as recent as the last
  // tick. With a knob missing nothing is stored.
  if (!ReadColourKnobs(&c)) return -1;
  return ColorSelect_Put(index + 8 * group, c.lum, c.sat, c.hue);
}

int32_t Palette_CopySelectedTo(int32_t group, int32_t index) {
  // A source must have been picked: a selection of -1 would index in front of the table.
  if (!SlotGroupValid(group, index) || Palette.selection < 0 || Palette.selection >= PALETTE_COLOURS)
    return -1;
  const PaletteColor& c = UserColorTable[Palette.selection];
  return ColorSelect_Put(index + 8 * group, c.lum, c.sat, c.hue);
}

int32_t Palette_SwapSelectedWith(int32_t group, int32_t index) {
  if (!SlotGroupValid(group, index) || Palette.selection < 0 || Palette.selection >= PALETTE_COLOURS)
    return -1;
  const int32_t target = index + 8 * group;
  // These are copies, not references: the target is overwritten before its former colour is sent
  // to the source slot.
  const PaletteColor former = UserColorTable[target];
  const PaletteColor selected = UserColorTable[Palette.selection];
  // The target has its new colour at the next redraw, while the source slot's entry waits for the
  // server's value.
  UserColorTable[target] = selected;
  ColorSelect_Put(target, selected.lum, selected.sat, selected.hue);
  ColorSelect_Put(Palette.selection, former.lum, former.sat, former.hue);
  return 0;
}

int32_t Palette_SelectUser(int32_t slot) {
  if (slot < 0 || slot >= 8) return -1;
  Palette.selection = slot;
  return 0;
}

int32_t Palette_SelectExtra(int32_t slot) {
  if (slot < 0 || slot >= 4) return -1;
  Palette.selection = 8 + slot;
  return 0;
}

int32_t Palette_ClearSelection() {
  // Without a selection there is no frame to remove, so no redraw is requested.
  if (Palette.selection != -1) {
    Palette.selection = -1;
    Palette.redraw_panel = 1;
  }
  return 0;
}

int32_t Palette_ToggleSet() { return Toggle(1); }
int32_t Palette_ToggleDefault() { return Toggle(2); }
int32_t Palette_ToggleCopy() { return Toggle(3); }
int32_t Palette_ToggleSwap() { return Toggle(4); }

int32_t Palette_Cancel() {
  // The opening colour itself is kept, so Cancel can be used again later in the same session.
  Palette_ApplyColor(Palette.opening.lum, Palette.opening.sat, Palette.opening.hue);
  Palette.cancel_flash = kCancelFlashTicks;
  // Painted at once for immediate feedback; Palette_Tick restores the released look.
  Palette_DrawCancel(1);
  return 0;
}

int32_t Palette_Draw() {
  // The panel's area belongs to other content when a different box is open.
  if (!PlainKeypad()) return 0;
  const int32_t ox = BoxCurrent.x, oy = BoxCurrent.y;
  // Clears beyond the cells so that an old selection frame goes too: the leftmost one starts at
  // 127 - 5 = 122.
  Fill_Rect(122, 115, 395, 400, BOX_PANEL_COLOUR);
  for (int32_t slot = 0; slot < PALETTE_COLOURS; ++slot) DrawUserColour(slot);
  static const RgbColor kSeparator[5] = {0xAFB4B4, 0x91A0A0, 0x828C8C, 0x91A0A0, 0xAFB4B4};
  for (int32_t i = 0; i < 5; ++i) {
    Draw_HLine(ox - 276, oy + 224 + i, 268, kSeparator[i]);
    Draw_HLine(ox - 276, oy + 285 + i, 268, kSeparator[i]);
  }
  Draw_Text(ox - 270, oy + 5, "Color  Palette", 3, BOX_WHITE);
  Palette_DrawModeButtons();
  // With the origin at (400, 110) this update ends at y = 400. The swatch and the Cancel key lie
  // below it and update their own areas.
  Screen_UpdateRect(ox - 280, oy, ox + 256, oy + 290);
  DrawSwatch();
  Palette_DrawCancel(0);
  return 0;
}

int32_t Palette_DrawReadout() {
  const int32_t ox = BoxCurrent.x, oy = BoxCurrent.y;
  // Both text areas are wiped on each call, so old digits and an outdated warning disappear.
  Fill_Rect(ox - 190, oy + 297, ox - 20, oy + 327, BOX_PANEL_COLOUR);
  Fill_Rect(ox - 190, oy + 340, ox - 75, oy + 354, BOX_PANEL_COLOUR);
  RgbColor rgb = 0;
  const bool legal = ColorSelect_ToRgb(Palette.current, &rgb) == 0;
  Fill_Rect(ox - 257, oy + 308, ox - 199, oy + 366, rgb);
  Draw_Text(ox - 190, oy + 300, "     LUM       SAT       HUE ", 3, BOX_WHITE);
  const int32_t cell = Text_Width("000.00", 3);
  const double now[3] = {Palette.current.lum, Palette.current.sat, Palette.current.hue};
  const double then[3] = {Palette.opening.lum, Palette.opening.sat, Palette.opening.hue};
  const int32_t xs[3] = {ox - 170, ox - 118, ox - 64};
  for (int32_t i = 0; i < 3; ++i) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ", now[i]);
    // Right-aligns the figures by subtracting the text's width from the cell. The comparison uses
    // the full values, so 50.001 against 50.000 is green although both print as 50.00.
    Draw_Text(xs[i] + cell - Text_Width(text, 3), oy + 316, text, 3,
              now[i] == then[i] ? BOX_WHITE : kGreen);
  }
  if (!legal) Draw_Text(ox - 190, oy + 340, "** Illegal Color **", 3, kRed);
  Screen_UpdateRect(ox - 190, oy + 297, ox - 20, oy + 327);
  Screen_UpdateRect(ox - 190, oy + 340, ox - 75, oy + 354);
  Screen_UpdateRect(ox - 257, oy + 308, ox - 199, oy + 366);
  return 0;
}

int32_t Palette_DrawModeButtons() {
  // Key k stands for mode k + 1, as mode 0 has no key.
  for (int32_t k = 0; k < 4; ++k)
    DrawKey(kColumns[k].from, kModeRow.from, kColumns[k].to - 1, kModeRow.to - 1, kModeLabels[k],
            Palette.mode == k + 1);
  return 0;
}

int32_t Palette_RedrawModeButtons() {
  if (!PlainKeypad()) return 0;
  Palette_DrawModeButtons();
  Screen_UpdateRect(110, 340, 400, 395);
  return 0;
}

int32_t Palette_DrawCancel(int32_t pressed) {
  DrawKey(kCancelX0, kCancelY0, kCancelX1 - 1, kCancelY1 - 1, "Cancel", pressed != 0);
  // The bevel reaches three pixels out. The last pixel of the key is kCancelX1 - 1, so the right
  // edge to update is kCancelX1 + 2.
  Screen_UpdateRect(kCancelX0 - 3, kCancelY0 - 3, kCancelX1 + 2, kCancelY1 + 2);
  return 0;
}

// ---- Knob slider ----

int32_t KeypadSlider_ThumbX() {
  const KnobObject* knob = BoxCurrent.knob;
  const int32_t sx0 = Sx0();
  if (!knob) return sx0;
  double v = knob->value;
  double pos = sx0;
  if (knob->minimum < knob->maximum) {
    if (v < knob->minimum) v = knob->minimum;
    if (v > knob->maximum) v = knob->maximum;
    // Dividing by the value of one pixel gives the offset. For a range of 0 to 50 a pixel is 0.25,
    // so 12.5 lies 50 pixels from the start.
    pos = sx0 + (v - knob->minimum) / ((knob->maximum - knob->minimum) / kSliderWidth);
  } else if (knob->minimum > knob->maximum) {
    if (v < knob->maximum) v = knob->maximum;
    if (v > knob->minimum) v = knob->minimum;
    // A reversed range runs downwards from left to right: from 100 to 0 a pixel is 0.5, so 75 also
    // lies 50 pixels from the start.
    pos = sx0 + (knob->minimum - v) / ((knob->minimum - knob->maximum) / kSliderWidth);
  }
  // An empty range (minimum = maximum) has no place but the start.
  const int32_t x = static_cast<int32_t>(pos);
  return x < sx0 ? sx0 : x;
}

int32_t KeypadSlider_Draw() {
  if (!BoxCurrent.knob) return -1;
  const int32_t sx0 = Sx0(), sx1 = Sx1(), sy0 = Sy0(), sy1 = Sy1();
  const int32_t pos = KeypadSlider_ThumbX();
  // At either end the thumb overhangs the groove by ten pixels, and its shadow by eleven on the
  // right. The wipe covers that, so no trace of the old position stays.
  Fill_RectUpd(sx0 - 11, sy0 - 5, sx1 + 11, sy1 + 5, BOX_PANEL_COLOUR);
  Draw_VLineUpd(sx0, sy0 - 2, 5, BOX_WHITE);
  Draw_VLineUpd(sx1, sy0 - 2, 5, BOX_WHITE);
  static const RgbColor kGroove[4] = {0x808080, 0x000000, 0xC0C0C0, 0xFFFFFF};
  for (int32_t i = 0; i < 4; ++i) Draw_HLineUpd(sx0, sy0 + 4 + i, kSliderWidth, kGroove[i]);
  Fill_RectUpd(pos - 10, sy0, pos + 10, sy0 + 10, BoxCurrent.dragging ? 0xFFFFC0 : 0xFFC040);
  Draw_VLineUpd(pos - 10, sy0, 11, BOX_WHITE);
  Draw_HLineUpd(pos - 10, sy0, 21, BOX_WHITE);
  Draw_VLineUpd(pos + 10, sy0 + 1, 10, 0x808080);
  Draw_HLineUpd(pos - 9, sy0 + 10, 20, 0x808080);
  Draw_VLineUpd(pos + 11, sy0, 12, 0x000000);
  Draw_HLineUpd(pos - 10, sy0 + 11, 22, 0x000000);
  BoxCurrent.slider_value = BoxCurrent.knob->value;
  return 0;
}

int32_t KeypadSlider_HitThumb(int32_t x, int32_t y) {
  if (!BoxCurrent.knob) return 0;
  const int32_t pos = KeypadSlider_ThumbX();
  // The touch area is larger than the thumb, which is ten pixels to each side, to make it easy to
  // grab.
  return (pos - 20 < x && x < pos + 20 && Sy0() - 20 < y && y < Sy1() + 30) ? 1 : 0;
}

int32_t KeypadSlider_Drag(int32_t x, int32_t y) {
  KnobObject* knob = BoxCurrent.knob;
  if (!knob) return -1;
  const int32_t sx0 = Sx0(), sx1 = Sx1();
  // A drag past either end holds the limit value; y plays no part.
  if (x < sx0) x = sx0;
  if (x > sx1) x = sx1;
  // The inverse of KeypadSlider_ThumbX: 50 pixels into a range of 0 to 50 give 50 * 50 / 200 =
  // 12.5. With minimum equal to maximum the second form yields the minimum.
  const double value = knob->minimum < knob->maximum
                           ? knob->minimum + (x - sx0) * (knob->maximum - knob->minimum) / kSliderWidth
                           : knob->minimum - (x - sx0) * (knob->minimum - knob->maximum) / kSliderWidth;
  // Must be set before drawing, because the thumb's place is computed from the knob's value.
  knob->value = value;
  KeypadSlider_Draw();
  NB_SetVar(knob->id, value);
  NB_PutVar(knob->id, value);
  Value_FormatByCode(BoxCurrent.knob_text, value, knob->format, sizeof BoxCurrent.knob_text);
  // Keeps the count of typed characters in step with the text just written.
  BoxCurrent.typed = static_cast<int32_t>(std::strlen(BoxCurrent.knob_text));
  BoxEntry_SetRight(BOX_DECIMAL_PLACES, BoxCurrent.knob_text);
  BoxNumPad_DrawEntry(BOX_WHITE);
  return 0;
}
