// The numeric keypads: the decimal keypad (plain, time code, knob keypads with the Trim key), the
// hexadecimal keypad and the single-digit keypad.
#include "kit/keypads.h"

#include <SDL/SDL_keysym.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/knobs.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/text.h"
#include "core/timecode.h"
#include "kit/halt.h"
#include "kit/palette.h"
#include "kit/text.h"

namespace {

// Runs three keypads on the shared BoxCurrent state. The open methods choose a key table, limits
// and handlers, save the screen and draw the panel. Presses shift characters in from the right of
// box.entry, and the finish methods read the entry and deliver the value. Callbacks run while the
// keypad is still open, and CallBack tells whether another box took over, in which case the finish
// method must leave the screen alone. Without a callback the decimal keypad writes to the edited
// knob, and its arrow keys change that knob at once.
constexpr int32_t kOffScreen = -99999;  // PC-key rows of the plain table
constexpr int32_t kKeypadX = 400;
constexpr int32_t kKeypadY = 110;
constexpr int32_t kHexY = 50;
// The saved area has to cover the whole panel with room for kShadow: the plain panel is 248 x 378
// in a save of 270 x 400, and the one with a slider 248 x 408 in 270 x 430.
constexpr int32_t kSaveW = 270;
constexpr int32_t kSaveH = 400;
constexpr int32_t kSaveKnobH = 430;
constexpr int32_t kPaletteLeft = 280;  // the palette panel lies left of the keypad
// The palette's 280 pixels plus the keypad's 270, so one save covers both.
constexpr int32_t kPaletteSaveW = 550;
constexpr int32_t kHexSaveH = 520;
constexpr int32_t kPanelX1 = 247;
constexpr int32_t kPanelY1 = 377;
constexpr int32_t kPanelKnobY1 = 407;
constexpr int32_t kHexPanelY1 = 497;
constexpr int32_t kShadow = 9;
constexpr int32_t kFieldX = 17;
constexpr int32_t kFieldY = 74;
constexpr int32_t kPitch = 12;
constexpr int32_t kHexPitch = 13;
constexpr int32_t kTimecodeSize = 16;
constexpr int32_t kTypedLimit = 10;  // the arrow keys step only while fewer are typed

// The limits may come in falling order, such as 10 ... 0, so range checks go through Lower and
// Upper and not through minimum and maximum directly.
double Lower() { return BoxCurrent.minimum < BoxCurrent.maximum ? BoxCurrent.minimum : BoxCurrent.maximum; }
double Upper() { return BoxCurrent.minimum < BoxCurrent.maximum ? BoxCurrent.maximum : BoxCurrent.minimum; }

// Limits travel as pointer-sized words; a null one becomes "", which std::atof reads as 0.
const char* Text(intptr_t word) {
  const char* text = reinterpret_cast<const char*>(word);
  return text ? text : "";
}

// Tells which table is open, not which mode is on: the mode key changes box.mode and leaves
// box.keys as it is.
bool PlainTable() { return BoxCurrent.keys == BoxNumPadPlainKeys; }

void DrawTitle(int32_t x, int32_t y) {
  Draw_Text(BoxCurrent.x + x, BoxCurrent.y + y, BoxCurrent.title, 8, BOX_WHITE);
}

void DrawRange(const char* line) { Draw_Text(BoxCurrent.x + 30, BoxCurrent.y + 55, line, 4, BOX_WHITE); }

// Numbers typed in a time-code mode read HH:MM:SS:FF: the digits move left through these places.
constexpr int32_t kTimecodePlaces[8] = {0, 1, 3, 4, 6, 7, 9, 10};

// Moves the digits one place left around the separators and drops the leftmost. A colon is set
// once a digit stands to its left: typing 1, 2, 3 into a blank entry shows "1:23" at the right
// end, and eight digits fill it as "01:02:03:04".
void TimecodeShiftIn(char ch) {
  char* e = BoxCurrent.entry;
  for (int32_t i = 0; i < 7; ++i) e[kTimecodePlaces[i]] = e[kTimecodePlaces[i + 1]];
  e[10] = ch;
  if (e[1] != ' ') e[2] = ':';
  if (e[4] != ' ') e[5] = ':';
  if (e[7] != ' ') e[8] = ':';
}

// Counts what was typed in box.typed, which Backspace and the arrow keys test.
void TypeCharacter(char ch) {
  if (BoxCurrent.mode != 0)
    TimecodeShiftIn(ch);
  else
    BoxEntry_ShiftIn(BOX_DECIMAL_PLACES, ch);
  ++BoxCurrent.typed;
}

// Reads by the current mode, since that is how the digits were laid out, not by mode_at_open. The
// sign is kept apart in box.sign and is left to the caller.
double ReadEntry() {
  return BoxCurrent.mode != 0 ? Timecode_Parse(BoxCurrent.entry) : std::atof(BoxCurrent.entry);
}

// The arrow-key step for the edited knob's display format; 0 for formats without a step.
double ArrowStep(uint32_t format) {
  switch (format) {
    case 1:
    case 2: return 0.1;
    case 4: return 0.001;
    case 16: return 1.0;
    default: return 0.0;
  }
}

void FormatArrowValue(char* text, size_t size, double value, uint32_t format) {
  switch (format) {
    case 16: std::snprintf(text, size, "%-ld", static_cast<long>(value)); break;
    case 2: std::snprintf(text, size, "%.2f", value); break;
    case 4: std::snprintf(text, size, "%.4f", value); break;
    default: std::snprintf(text, size, "%.1f", value); break;
  }
}

// Draws before blanking, so the refused text stays visible in its colour while the entry is
// already empty for the next key.
void Refuse() {
  BoxNumPad_DrawEntry(BOX_REFUSED);
  BoxEntry_Blank(BoxCurrent.kind == BOX_HEXPAD ? BOX_HEX_PLACES : BOX_DECIMAL_PLACES);
  BoxCurrent.sign = 0;
}

// Steps the edited knob without waiting for Enter. Up and Down move one step and Right and Left
// ten: for format 4 that is 0.001 and 0.01, for format 16 it is 1 and 10. Nothing happens in a
// time-code mode, without a knob, or for a format without a step.
void ArrowKey(int32_t group) {
  KnobObject* knob = BoxCurrent.knob;
  if (BoxCurrent.mode != 0 || !knob) return;
  const double step = ArrowStep(knob->format);
  if (step == 0.0) return;
  if (BoxCurrent.typed < 0 || BoxCurrent.typed >= kTypedLimit) return;
  // A blank entry starts from the knob's value as text, otherwise from what the field shows, so
  // repeated steps add up.
  double value = BoxEntry_IsBlank(BOX_DECIMAL_PLACES) ? std::atof(BoxCurrent.knob_text)
                                                      : std::atof(BoxCurrent.entry);
  double delta = 0.0;
  switch (group) {
    case 0x80: delta = step; break;
    case 0x90: delta = -step; break;
    case 0xA0: delta = 10 * step; break;
    default: delta = -10 * step; break;
  }
  value = BoxNumPad_StepValue(value, delta);
  char text[BOX_ENTRY_SIZE];
  FormatArrowValue(text, sizeof text, value, knob->format);
  int32_t count = 0;
  while (text[count] && text[count] != ' ' && count < kTypedLimit) ++count;
  // The stepped text counts as typed, so Backspace can shorten it.
  BoxCurrent.typed = count;
  BoxEntry_SetRight(BOX_DECIMAL_PLACES, text);
  BoxNumPad_DrawEntry(BOX_WHITE);
  BoxNumPad_ApplyToKnob();
}

// Hands the accepted value to the callback while the box is still open; false when the callback
// opened another box, which then owns the screen.
bool CallBack(intptr_t value) {
  // The number is taken before the call, because the callback may reuse BoxCurrent. The callback
  // must not be null; callers test it first.
  const uint32_t generation = BoxCurrent.generation;
  BoxCurrent.callback(value);
  return BoxCurrent.generation == generation;
}

}  // namespace

BoxButtonDef BoxNumPadTcKeys[] = {BOX_DECIMAL_KEYS(0, 0, 1, 0, 0, 0, 0, 0),
                                  BoxRow(240, "Close", 2, 175, 10), BOX_ROWS_END};
// The extra rows give the PC keys ids that BoxNumPad_OnPress can handle without showing a button.
// The high hex digit selects the action: 112 is 0x70, Backspace, and 128 to 176 are the four
// arrows.
BoxButtonDef BoxNumPadPlainKeys[] = {BOX_DECIMAL_KEYS(0, 0, 1, 0, 1, 0, 0, 0),
                                     BoxRow(112, "BS", 0, kOffScreen, kOffScreen, 1),
                                     BoxRow(128, "UP", 0, kOffScreen, kOffScreen, 1),
                                     BoxRow(144, "DOWN", 0, kOffScreen, kOffScreen, 1),
                                     BoxRow(160, "RIGHT", 0, kOffScreen, kOffScreen, 1),
                                     BoxRow(176, "LEFT", 0, kOffScreen, kOffScreen, 1),
                                     BoxRow(240, "Close", 2, 175, 10),
                                     BOX_ROWS_END};
BoxButtonDef BoxDigitPadKeys[] = {BOX_DECIMAL_KEYS(0, 0, 1, 1, 1, 1, 1, 1),
                                  BoxRow(240, "Close", 2, 175, 10), BOX_ROWS_END};
// Character keys type the first character of their label, so a label change changes the input. The
// other ids differ from the decimal tables: Enter is 48 here and 32 there, Clear 80 and 64, minus
// 96 and 80.
BoxButtonDef BoxHexPadKeys[] = {
    BoxRow(16, "0", 0, 17, 430),   BoxRow(17, "1", 0, 17, 371),     BoxRow(18, "2", 0, 71, 371),
    BoxRow(19, "3", 0, 125, 371),  BoxRow(20, "4", 0, 17, 312),     BoxRow(21, "5", 0, 71, 312),
    BoxRow(22, "6", 0, 125, 312),  BoxRow(23, "7", 0, 17, 253),     BoxRow(24, "8", 0, 71, 253),
    BoxRow(25, "9", 0, 125, 253),  BoxRow(26, "A", 0, 17, 194),     BoxRow(27, "B", 0, 71, 194),
    BoxRow(28, "C", 0, 125, 194),  BoxRow(29, "D", 0, 17, 135),     BoxRow(30, "E", 0, 71, 135),
    BoxRow(31, "F", 0, 125, 135),  BoxRow(32, "00", 0, 71, 430),    BoxRow(48, "Enter", 1, 125, 430),
    BoxRow(64, "Trim", 0, 179, 371, 1), BoxRow(80, "Clear", 0, 179, 312), BoxRow(96, "-", 0, 179, 253, 1),
    BoxRow(112, "TC", 0, 179, 135, 1),  BoxRow(240, "Close", 2, 175, 10), BOX_ROWS_END};

// ---- Decimal keypad ----

int32_t BoxNumPad_Open(int32_t kind, const char* title, intptr_t minimum, intptr_t maximum,
                       intptr_t mode, intptr_t callback) {
  BoxState& box = BoxCurrent;
  SafeStrCopy(box.title, title ? title : "", sizeof box.title);
  box.keys = mode != 0 ? BoxNumPadTcKeys : BoxNumPadPlainKeys;
  // The key tables keep their state between openings, so the Trim row is set anew at each one. It
  // is enabled for BOX_KNOBPAD alone, except for the two titles below on the plain table.
  BoxButtonDef* trim = Box_FindRow(48);
  if (trim) {
    trim->disabled = 1;
    if (kind == BOX_KNOBPAD) {
      const bool no_trim = std::strcmp(box.title, "No (PGM)") == 0 ||
                           std::strcmp(box.title, "No (K-PVW)") == 0;
      trim->disabled = (PlainTable() && no_trim) ? 1 : 0;
    }
  }
  box.minimum = std::atof(Text(minimum));
  box.maximum = std::atof(Text(maximum));
  // The mode key may change box.mode later; mode_at_open keeps the form in which the callback
  // expects its value.
  box.mode = box.mode_at_open = static_cast<int32_t>(mode);
  box.x = kKeypadX;
  box.y = kKeypadY;
  // Mode 2 drops the callback, which sends the result to the edited knob in BoxNumPad_OnFinish.
  box.callback = mode == 2 ? nullptr : reinterpret_cast<BoxCallback>(callback);
  box.press = BoxNumPad_OnPress;
  box.finish = BoxNumPad_OnFinish;

  box.knob = NB_EditedKnob;
  // Cleared first because Value_FormatByCode writes nothing for a format code it does not know.
  box.knob_text[0] = '\0';
  box.dragging = 0;
  if (box.knob) Value_FormatByCode(box.knob_text, box.knob->value, box.knob->format, sizeof box.knob_text);

  // The initial value is a suggestion: fresh makes the first digit replace it, while Enter accepts
  // it as it stands. With typed at 0, Backspace leaves it alone.
  BoxEntry_SetRight(BOX_DECIMAL_PLACES, BoxInitialValue);
  box.fresh = 1;
  box.sign = 0;
  box.typed = 0;
  Box_LetKnobsTick();

  // Here 0 means yes. The palette is decided before the save below, because it sets how wide an
  // area must be remembered.
  if (BoxNumPad_IsColorSelectKnob(box.title) == 0) {
    box.palette_hidden = 0;
    Palette_Open(box.title);
    BoxNumPad_ReadColorSelect();
  }

  const bool slider = PlainTable() && box.knob;
  const int32_t save_h = box.knob ? kSaveKnobH : kSaveH;
  // Must run before the first drawing. With the palette, the area starts at 400 - 280 = 120 and
  // runs 550 pixels, up to the same right edge as the keypad alone.
  if (box.palette_hidden)
    Screen_SaveRect(box.x, box.y, kSaveW, save_h);
  else
    Screen_SaveRect(box.x - kPaletteLeft, box.y, kPaletteSaveW, save_h);
  Box_DrawPanel(box.x, box.y, box.x + kPanelX1, box.y + (slider ? kPanelKnobY1 : kPanelY1), kShadow);
  BoxNumPad_DrawEntry(BOX_WHITE);
  DrawTitle(20, 15);
  if (box.mode == 0) {
    char line[BOX_TITLE_SIZE];
    std::snprintf(line, sizeof line, "%s ... %s", Text(minimum), Text(maximum));
    DrawRange(line);
  }
  Screen_UpdateSavedRect();
  if (!box.palette_hidden) Palette_Draw();
  if (slider) KeypadSlider_Draw();
  return 0;
}

// Serves the three keypads; the hexadecimal one has its own field image and a wider pitch, 13
// instead of 12.
int32_t BoxNumPad_DrawEntry(RgbColor colour) {
  if (BoxCurrent.kind == BOX_HEXPAD || BoxCurrent.keys == BoxHexPadKeys)
    BoxEntry_Draw(IMG_16K_input, kFieldX, kFieldY, kHexPitch, colour);
  else
    BoxEntry_Draw(IMG_10K_input, kFieldX, kFieldY, kPitch, colour);
  return 0;
}

int32_t BoxNumPad_HasSlider() {
  return BoxCurrent.kind == BOX_NUMPAD && PlainTable() && BoxCurrent.knob ? 1 : 0;
}

// Returns 0 for yes and -1 for no. Yes needs the three labels to be found, a title equal to one of
// them, and a current page outside kColourPages. The path and value from the lookup are not used.
int32_t BoxNumPad_IsColorSelectKnob(const char* title) {
  static const char* const kLabels[3] = {"Luminance", "Saturation", "Hue"};
  static const uint32_t kColourPages[4] = {0x24150000, 0x24250000, 0x24160000, 0x24260000};
  char path[KNOB_PATH_SIZE];
  double value = 0.0;
  for (const char* label : kLabels)
    if (NB_FindByLabel(label, path, &value, sizeof path) < 0) return -1;
  if (!title) return -1;
  bool colour_title = false;
  for (const char* label : kLabels) colour_title = colour_title || std::strcmp(title, label) == 0;
  if (!colour_title) return -1;
  for (uint32_t page : kColourPages)
    if (CurrentPageId == page) return -1;
  return 0;
}

// Sends twelve read requests, numbered 1 to 12, and does not wait here for answers.
int32_t BoxNumPad_ReadColorSelect() {
  constexpr int32_t kUserColours = 12;
  for (int32_t i = 1; i <= kUserColours; ++i)
    Net_SendCommandF("%s%d", "read Info@Operation Setup Data@Color Select@", i);
  return 0;
}

// A positive delta moves towards the maximum even when the limits fall: with 10 ... 0, a value of
// 5 and a delta of 1 give 4. The result is held in the range, so with 0 ... 10 a step from 9.95 by
// 0.1 ends at 10.
double BoxNumPad_StepValue(double value, double delta) {
  const double result = BoxCurrent.minimum < BoxCurrent.maximum ? value + delta : value - delta;
  if (result < Lower()) return Lower();
  if (result > Upper()) return Upper();
  return result;
}

// Limits the value to the range instead of refusing it as Enter does. Returns -1 when no knob is
// being edited.
int32_t BoxNumPad_ApplyToKnob() {
  KnobObject* knob = BoxCurrent.knob;
  if (!knob) return -1;
  double v = std::atof(BoxCurrent.entry);
  if (BoxCurrent.sign) v = -v;
  if (v < Lower()) v = Lower();
  if (v > Upper()) v = Upper();
  knob->value = v;
  if (BoxNumPad_HasSlider()) KeypadSlider_Draw();
  NB_SetVar(knob->id, v);
  NB_PutVar(knob->id, v);
  return 0;
}

int32_t BoxNumPad_OnPress(BoxButtonDef* row) {
  BoxState& box = BoxCurrent;
  const int32_t group = row->id & 0xF0;
  // Enter, Trim, Backspace and the arrows work on the initial value; other keys wipe it. Pressing
  // minus first therefore clears the field, and the sign applies to what is typed next.
  const bool keeps_entry = group == 0x30 || group == 0x20 || group == 0x70 ||
                           (group >= 0x80 && group <= 0xB0);
  if (box.fresh && !keeps_entry) {
    box.fresh = 0;
    BoxEntry_Blank(BOX_DECIMAL_PLACES);
  }
  switch (group) {
    case 0x10:
      if (box.mode != 0 && row->id == 26) {
        // Labelled "00" in the time-code modes: two zeros.
        TypeCharacter('0');
        TypeCharacter('0');
      } else {
        TypeCharacter(row->label ? row->label[0] : ' ');
      }
      BoxNumPad_DrawEntry(BOX_WHITE);
      break;
    case 0x20: BoxNumPad_OnFinish(0); break;
    case 0x30: BoxNumPad_OnFinish(2); break;
    case 0x40:
      BoxEntry_Blank(BOX_DECIMAL_PLACES);
      box.typed = 0;
      box.sign = 0;
      BoxNumPad_DrawEntry(BOX_WHITE);
      break;
    case 0x50:
      box.sign = !box.sign;
      BoxNumPad_DrawEntry(BOX_WHITE);
      break;
    case 0x60: {
      // The entry is emptied because decimal and time-code digits sit in different places and
      // would be misread after the switch.
      box.mode = box.mode ? 0 : 1;
      row->latched = box.mode != 0;
      BoxEntry_Blank(BOX_DECIMAL_PLACES);
      box.sign = 0;
      row->timer = 0;
      row->redraw = 1;
      if (BoxButtonDef* dot = Box_FindRow(26)) dot->redraw = 1;  // "." becomes "00" and back
      BoxNumPad_DrawEntry(BOX_WHITE);
      break;
    }
    case 0x70:
      if (box.typed > 0) {
        --box.typed;
        // Moves the entry one place right, dropping its last character: "12.5" becomes "12." in
        // decimal mode.
        std::memmove(box.entry + 1, box.entry, BOX_DECIMAL_PLACES - 1);
        box.entry[0] = ' ';
        BoxNumPad_DrawEntry(BOX_WHITE);
      }
      break;
    case 0x80:
    case 0x90:
    case 0xA0:
    case 0xB0: ArrowKey(group); break;
    case 0xF0:
      BoxEntry_Blank(BOX_DECIMAL_PLACES);
      BoxNumPad_OnFinish(1);
      break;
    default: break;
  }
  return 0;
}

// Result 0 is Enter, 2 is Trim and 1 is Close. A blank entry closes without delivering a value. A
// refused value returns -1 and leaves the box, its knob and NB_EditedKnob in place for another
// try.
int32_t BoxNumPad_OnFinish(intptr_t result) {
  BoxState& box = BoxCurrent;
  bool keep = false;
  double kept = 0.0;
  if (!BoxEntry_IsBlank(BOX_DECIMAL_PLACES)) {
    if (result == 0) {
      double v = ReadEntry();
      if (box.sign) v = -v;
      if (v < Lower() || v > Upper()) {
        Refuse();
        return -1;
      }
      if (box.callback) {
        // Callbacks opened in a time-code mode get text, the others a pointer to a double. Both
        // live on this stack frame, so a callback that needs the value later must copy it.
        if (box.mode_at_open != 0) {
          char text[kTimecodeSize];
          SafeStrCopy(text, Timecode_Format(static_cast<int32_t>(v), 4), sizeof text);
          if (!CallBack(BoxArg(text))) return 0;
        } else {
          if (!CallBack(BoxArg(&v))) return 0;
        }
      } else {
        // Without a callback the value is held back and written after the box has closed.
        keep = true;
        kept = v;
      }
    } else if (result == 2) {
      double v = ReadEntry();
      // A trim is an offset, so it is measured against the width of the range before the sign is
      // applied: with 10 ... 30, 20 passes and 25 is refused, for plus and minus alike.
      if (v > Upper() - Lower()) {
        Refuse();
        return -1;
      }
      if (box.sign) v = -v;
      if (!box.callback) {
        // The entry is not blanked, so pressing Trim again adds the same amount once more.
        NB_AddEditValue(v);
        return 0;  // the keypad stays open for the next trim
      }
      if (box.mode_at_open != 0) {
        char text[kTimecodeSize];
        // The leading T marks the text as an offset; Enter sends the time code without it.
        std::snprintf(text, sizeof text, "T%s", Timecode_Format(static_cast<int32_t>(v), 4));
        if (!CallBack(BoxArg(text))) return 0;
      } else {
        if (!CallBack(BoxArg(&v))) return 0;
      }
    }
  }
  // Reached when the keypad really closes. The early returns above skip it, so a box opened by the
  // callback keeps its own state.
  NB_EditedKnob = nullptr;
  box.knob = nullptr;
  Box_CloseScreen();
  if (keep) NB_PutEditValue(kept);
  NB_SetEditKnob(0);
  Palette_ClearTitle();
  return 0;
}

// Answers for the plain table alone. Digits map by distance, so 7 gives 16 + 7 = 23 on both digit
// blocks, and the ids must match the rows of that table.
int32_t BoxNumPad_MapKey(int32_t symbol) {
  if (!PlainTable()) return -1;
  if (symbol >= SDLK_0 && symbol <= SDLK_9) return 16 + (symbol - SDLK_0);
  if (symbol >= SDLK_KP0 && symbol <= SDLK_KP9) return 16 + (symbol - SDLK_KP0);
  switch (symbol) {
    case SDLK_PERIOD:
    case SDLK_KP_PERIOD: return 26;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return 80;
    case SDLK_KP_MULTIPLY: return 48;
    case SDLK_KP_DIVIDE: return BoxCurrent.mode != 0 ? 96 : -1;
    case SDLK_BACKSPACE: return 112;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 32;
    case SDLK_DELETE: return 64;
    case SDLK_UP: return 128;
    case SDLK_DOWN: return 144;
    case SDLK_RIGHT: return 160;
    case SDLK_LEFT: return 176;
    default: return -1;
  }
}

// Gives an open BOX_NUMPAD a new title, range and knob without reopening it; for another kind it
// does nothing. The typed entry stays as it is.
int32_t Box_SetRange(const char* title, const char* minimum, const char* maximum, intptr_t, intptr_t) {
  BoxState& box = BoxCurrent;
  if (box.kind != BOX_NUMPAD) return 0;
  box.minimum = std::atof(minimum ? minimum : "");
  box.maximum = std::atof(maximum ? maximum : "");
  SafeStrCopy(box.title, title ? title : "", sizeof box.title);
  // Erases the old title and range. The area ends at 172 and 70, just short of the Close key at
  // 175 and the entry field at 74.
  Fill_Rect(box.x + 3, box.y + 3, box.x + 172, box.y + 70, BOX_PANEL_COLOUR);
  DrawTitle(20, 15);
  char line[BOX_TITLE_SIZE];
  std::snprintf(line, sizeof line, "%s ... %s", minimum ? minimum : "", maximum ? maximum : "");
  DrawRange(line);
  Screen_UpdateRect(box.x + 3, box.y + 3, box.x + 172, box.y + 70);
  if (PlainTable()) {
    box.knob = NB_EditedKnob;
    box.dragging = 0;
    if (box.knob) {
      Value_FormatByCode(box.knob_text, box.knob->value, box.knob->format, sizeof box.knob_text);
      KeypadSlider_Draw();
    }
  }
  return 0;
}

// ---- Hexadecimal keypad ----

int32_t BoxHexPad_Open(const char* title, intptr_t minimum, intptr_t maximum, intptr_t callback) {
  BoxState& box = BoxCurrent;
  SafeStrCopy(box.title, title ? title : "", sizeof box.title);
  box.keys = BoxHexPadKeys;
  box.minimum = static_cast<int32_t>(minimum);
  box.maximum = static_cast<int32_t>(maximum);
  box.x = kKeypadX;
  box.y = kHexY;
  box.callback = reinterpret_cast<BoxCallback>(callback);
  box.press = BoxHexPad_OnPress;
  box.finish = BoxHexPad_OnFinish;
  box.knob = nullptr;
  BoxEntry_Blank(BOX_HEX_PLACES);
  box.sign = 0;
  Box_LetKnobsTick();
  Screen_SaveRect(box.x, box.y, kSaveW, kHexSaveH);
  Box_DrawPanel(box.x, box.y, box.x + kPanelX1, box.y + kHexPanelY1, kShadow);
  BoxEntry_Draw(IMG_16K_input, kFieldX, kFieldY, kHexPitch, BOX_WHITE);
  DrawTitle(20, 15);
  char line[64];
  // Shows the limits as unsigned 32-bit hexadecimal: 255 appears as FF, and -1 as FFFFFFFF.
  std::snprintf(line, sizeof line, "%X ... %X", static_cast<unsigned>(minimum),
                static_cast<unsigned>(maximum));
  DrawRange(line);
  Screen_UpdateSavedRect();
  return 0;
}

int32_t BoxHexPad_OnPress(BoxButtonDef* row) {
  BoxState& box = BoxCurrent;
  // Trim (0x40) and TC (0x70) have no case and end in the default, which returns without
  // redrawing.
  switch (row->id & 0xF0) {
    case 0x10: BoxEntry_ShiftIn(BOX_HEX_PLACES, row->label ? row->label[0] : ' '); break;
    case 0x20:
      BoxEntry_ShiftIn(BOX_HEX_PLACES, '0');
      BoxEntry_ShiftIn(BOX_HEX_PLACES, '0');
      break;
    case 0x30: BoxHexPad_OnFinish(0); return 0;
    case 0x50:
      BoxEntry_Blank(BOX_HEX_PLACES);
      box.sign = 0;
      break;
    case 0x60: box.sign = !box.sign; break;
    case 0xF0:
      BoxEntry_Blank(BOX_HEX_PLACES);
      BoxHexPad_OnFinish(1);
      return 0;
    default: return 0;
  }
  BoxNumPad_DrawEntry(BOX_WHITE);
  return 0;
}

// Reads the entry in base 16, so "FF" gives 255, or -255 with the sign set. A value out of range
// is refused and the box stays open; a blank entry closes without a callback.
int32_t BoxHexPad_OnFinish(intptr_t result) {
  BoxState& box = BoxCurrent;
  if (!BoxEntry_IsBlank(BOX_HEX_PLACES) && result == 0) {
    long v = std::strtol(box.entry, nullptr, 16);
    if (box.sign) v = -v;
    const long lower = static_cast<long>(Lower());
    const long upper = static_cast<long>(Upper());
    if (v < lower || v > upper) {
      Refuse();
      return -1;
    }
    // The number travels in the argument word itself, unlike the pointers of the other keypads.
    if (box.callback && !CallBack(static_cast<intptr_t>(v))) return 0;
  }
  Box_CloseScreen();
  NB_SetEditKnob(0);
  return 0;
}

// ---- Single-digit keypad ----

int32_t BoxDigitPad_Open(const char* title, intptr_t minimum, intptr_t maximum, intptr_t callback) {
  BoxState& box = BoxCurrent;
  SafeStrCopy(box.title, title ? title : "", sizeof box.title);
  box.keys = BoxDigitPadKeys;
  box.minimum = std::atof(Text(minimum));
  box.maximum = std::atof(Text(maximum));
  box.x = kKeypadX;
  box.y = kKeypadY;
  box.callback = reinterpret_cast<BoxCallback>(callback);
  box.press = BoxDigitPad_OnPress;
  box.finish = BoxDigitPad_OnFinish;
  box.knob = nullptr;
  BoxEntry_Blank(BOX_DECIMAL_PLACES);
  box.sign = 0;
  // BoxCurrent is shared, so a mode left by an earlier keypad has to be cleared.
  box.mode = 0;
  Box_LetKnobsTick();
  Screen_SaveRect(box.x, box.y, kSaveW, kSaveH);
  Box_DrawPanel(box.x, box.y, box.x + kPanelX1, box.y + kPanelY1, kShadow);
  BoxNumPad_DrawEntry(BOX_WHITE);
  DrawTitle(20, 15);
  char line[BOX_TITLE_SIZE];
  std::snprintf(line, sizeof line, "%s ... %s", Text(minimum), Text(maximum));
  DrawRange(line);
  Screen_UpdateSavedRect();
  return 0;
}

// A digit is accepted the moment it is pressed: it is drawn, then finished, with no Enter needed.
int32_t BoxDigitPad_OnPress(BoxButtonDef* row) {
  switch (row->id & 0xFF0) {
    case 0x10:
      BoxEntry_ShiftIn(BOX_DECIMAL_PLACES, row->label ? row->label[0] : ' ');
      BoxNumPad_DrawEntry(BOX_WHITE);
      BoxDigitPad_OnFinish(0);
      break;
    case 0x20: BoxDigitPad_OnFinish(0); break;
    case 0x40:
      BoxEntry_Blank(BOX_DECIMAL_PLACES);
      BoxCurrent.sign = 0;
      BoxNumPad_DrawEntry(BOX_WHITE);
      break;
    case 0xF0:
      BoxEntry_Blank(BOX_DECIMAL_PLACES);
      BoxDigitPad_OnFinish(1);
      break;
    default: break;
  }
  return 0;
}

// Hands over a pointer to an int32_t, where the decimal keypad passes a double; it is valid during
// the call alone. Enter on a blank entry delivers 0, since std::atoi finds no digits. Close skips
// the callback.
int32_t BoxDigitPad_OnFinish(intptr_t result) {
  int32_t n = std::atoi(BoxCurrent.entry);
  if (result == 0 && BoxCurrent.callback && !CallBack(BoxArg(&n))) return 0;
  Box_CloseScreen();
  return 0;
}
