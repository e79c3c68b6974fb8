// The popup box framework: the kind table, opening and closing, the save-under, key drawing and
// the events the dispatcher hands to the open box.
#include "kit/boxes.h"

#include <SDL/SDL.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "components/knobs.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/page_record.h"
#include "core/platform/clock.h"
#include "core/text.h"
#include "kit/keyboard.h"
#include "kit/keypads.h"
#include "kit/message_boxes.h"
#include "kit/page_jump.h"
#include "kit/palette.h"
#include "kit/text.h"

// Runs the one popup box over the page, with its state in BoxCurrent. Box_Open cancels the
// previous box, masks the page's ticks and touches, lets the kind's opener set the box up, and
// then sizes the keys. After that Box_Event drives it: a press starts a key's flash and calls the
// kind's handler, while ticks draw the marked keys and run the flashes down. A finish can be armed
// to run when a flash ends, so the user sees the key go down before the box closes.
// Box_CloseScreen ends it by restoring the screen and lifting the masks.
char BoxInitialValue[BOX_INITIAL_VALUE_SIZE];
BoxState BoxCurrent;

namespace {

constexpr int32_t kLogCategory = 18;
constexpr uint32_t kBoxHiddenCodes = MSG_TICK | MSG_PRESS | MSG_RELEASE;
constexpr int32_t kLabelChars = 15;  // a key shows the first 15 characters of its label
constexpr int32_t kShadowAlpha = 140;
constexpr const char* kColorSelectPrefix = "Info@Operation Setup Data@Color Select@";
// Must equal the prefix's length (5 + 21 + 13 characters): Box_Event compares this many and reads
// the number right after them.
constexpr size_t kColorSelectPrefixLength = 39;
constexpr RgbColor kLabelDisabled = 0x8C9696;
constexpr RgbColor kLabelShutdown = 0xE48B1B;
constexpr RgbColor kLabelDark = 0x000000;

// The images of one image kind: idle, pressed and disabled looks (-1 = none) and the label font.
struct BoxImageSet {
  int32_t off, on, dis;
  int32_t font;
};

// Indexed by BoxImageKind, so the order must follow that enum. A disabled key whose set has -1 as
// its third image is not drawn at all.
const BoxImageSet kImageSets[BOXIMG_KIND_COUNT] = {
    {IMG_10K_key_off, IMG_10K_key_on, IMG_10K_key_dis, 7},
    {IMG_10K_enter_off, IMG_10K_enter_on, -1, 7},
    {IMG_10K_close_off, IMG_10K_close_on, -1, 7},
    {IMG_10K_key_off, IMG_10K_key_on, IMG_10K_key_dis, 3},
    {IMG_KYB_arrow_off, IMG_KYB_arrow_on, -1, 7},
    {IMG_KYB_back_off, IMG_KYB_back_on, -1, 7},
    {IMG_KYB_caps_off, IMG_KYB_caps_on, -1, 7},
    {IMG_KYB_close_off, IMG_KYB_close_on, -1, 7},
    {IMG_KYB_enter_off, IMG_KYB_enter_on, -1, 7},
    {IMG_KYB_key_off, IMG_KYB_key_on, -1, 7},
    {IMG_KYB_shift_off, IMG_KYB_shift_on, -1, 7},
    {IMG_KYB_space_off, IMG_KYB_space_on, -1, 7},
    {IMG_BOX_up_off, IMG_BOX_up_on, -1, 7},
    {IMG_BOX_down_off, IMG_BOX_down_on, -1, 7},
    {IMG_BOX_key_off, IMG_BOX_key_on, -1, 7},
    {-1, -1, -1, 7},
    {-1, -1, -1, 7},
    {-1, -1, -1, 7},
    {IMG_PD_p0o0, IMG_PD_p1o1, -1, 4},
    {IMG_PATHSEL_xpt_enable_off, IMG_PATHSEL_xpt_enable_on, -1, 7},
    {IMG_PATHSEL_xpt_disable_off, IMG_PATHSEL_xpt_disable_on, -1, 7},
    {IMG_PATHSEL_hue_off_off, IMG_PATHSEL_hue_off_on, -1, 7},
    {IMG_PATHSEL_hue_step_off, IMG_PATHSEL_hue_step_on, -1, 7},
    {IMG_PATHSEL_hue_cw_off, IMG_PATHSEL_hue_cw_on, -1, 7},
    {IMG_PATHSEL_hue_ccw_off, IMG_PATHSEL_hue_ccw_on, -1, 7},
    {IMG_PATHSEL_hue_long_off, IMG_PATHSEL_hue_long_on, -1, 7},
    {IMG_PATHSEL_hue_short_off, IMG_PATHSEL_hue_short_on, -1, 7},
    {IMG_PATHSEL_curve_off_off, IMG_PATHSEL_curve_off_on, -1, 7},
    {IMG_PATHSEL_curve_step_off, IMG_PATHSEL_curve_step_on, -1, 7},
    {IMG_PATHSEL_curve_linear_off, IMG_PATHSEL_curve_linear_on, -1, 7},
    {IMG_PATHSEL_curve_scurve_off, IMG_PATHSEL_curve_scurve_on, -1, 7},
    {IMG_PATHSEL_curve_spline_off, IMG_PATHSEL_curve_spline_on, -1, 7},
};

// An image kind beyond the table is read as BOXIMG_NONE, so a bad value in a row gives an undrawn
// key and not a read past the end.
const BoxImageSet& ImageSet(uint32_t image) {
  return kImageSets[image < BOXIMG_KIND_COUNT ? image : BOXIMG_NONE];
}

// The image whose size gives a row its corners: image kinds 15..17 take 10K_key's size.
SDL_Surface* SizingImage(uint32_t image) {
  // These kinds have no image of their own; without a borrowed size their rows could never be
  // touched.
  if (image >= BOXIMG_NONE && image < BOXIMG_GRID_CELL) return Graphics_Image(IMG_10K_key_off);
  return Graphics_Image(ImageSet(image).off);
}

// Corners, latches, timers and redraw marks of the open table. A row whose image was not loaded
// becomes a key of no size, so nothing can touch it.
void PrepareRows() {
  for (BoxButtonDef* row = BoxCurrent.keys; row && row->id >= 1; ++row) {
    if (SDL_Surface* image = SizingImage(row->image)) {
      // Corners are inclusive: a key at x = 10 with an image 40 wide ends at 49.
      row->x2 = row->x + image->w - 1;
      row->y2 = row->y + image->h - 1;
    } else {
      row->x2 = row->x - 1;
      row->y2 = row->y - 1;
    }
    // Box_Open zeroes the mode before the opener runs, so a non-zero mode here was set while
    // opening, and the key must show it from the first draw.
    row->latched = (row->label && std::strcmp(row->label, "TC") == 0 && BoxCurrent.mode != 0);
    if (row->image == BOXIMG_KYB_CAPS) row->latched = BoxCurrent.caps_lock ? 1 : 0;
    // A row may still carry a flash from an earlier opening of the same table, so the timer starts
    // again from zero.
    row->timer = 0;
    row->redraw = 1;
  }
}

bool RowHit(const BoxButtonDef* row, int32_t x, int32_t y) {
  return BoxCurrent.x + row->x <= x && x <= BoxCurrent.x + row->x2 && BoxCurrent.y + row->y <= y &&
         y <= BoxCurrent.y + row->y2;
}

void Tick() {
  const uint32_t now = Clock_Ticks();
  // After the tick counter wraps, only the time since zero is counted: from 4294967290 to 10 gives
  // 10 ms. The few milliseconds before the wrap are dropped.
  if (now < BoxCurrent.last_tick) BoxCurrent.last_tick = 0;
  const uint32_t passed = now - BoxCurrent.last_tick;
  // A larger gap would turn negative as a signed number and lengthen the flashes instead of ending
  // them.
  const int32_t elapsed = passed > static_cast<uint32_t>(INT32_MAX) ? INT32_MAX
                                                                     : static_cast<int32_t>(passed);
  BoxCurrent.last_tick = now;

  const int32_t kind = BoxCurrent.kind;
  for (BoxButtonDef* row = BoxCurrent.keys; row && row->id >= 1; ++row) {
    // Drawing comes before the countdown, so even a tick later than the whole flash shows the
    // pressed look once. With ticks of 60 ms a flash goes 150, 90, 30, 0, and the tick after that
    // draws the idle look.
    if (row->redraw) {
      if (kind == BOX_PAGE_JUMP)
        BoxPageJump_DrawRow(row);
      else
        Box_DrawKey(row);
    }
    if (row->timer > 0) {
      row->timer -= elapsed;
      if (row->timer <= 0) {
        row->timer = 0;
        row->redraw = 1;
        // The first flash to run out fires the armed finish, whichever row it belongs to. It is
        // disarmed before the call, because the finish may open another box that arms its own.
        if (BoxCurrent.armed_finish) {
          BoxFinishHandler finish = BoxCurrent.armed_finish;
          const intptr_t result = BoxCurrent.armed_result;
          BoxCurrent.armed_finish = nullptr;
          finish(result);
          return;  // the finish has closed the box
        }
      }
    }
  }

  if (kind == BOX_PAGE_JUMP) BoxPageJump_Tick();
  // Follows a knob value that changed by other means than the thumb; during a drag the drag itself
  // does the drawing.
  if (kind == BOX_NUMPAD && BoxNumPad_HasSlider() && !BoxCurrent.dragging &&
      BoxCurrent.knob->value != BoxCurrent.slider_value)
    KeypadSlider_Draw();
  // Tests the live kind and not the copy taken above, so a box closed during this tick gets no
  // palette tick.
  if (BoxCurrent.kind != 0 && !BoxCurrent.palette_hidden) Palette_Tick();
}

int32_t Touch(int32_t x, int32_t y) {
  const int32_t kind = BoxCurrent.kind;
  if (kind == BOX_PAGE_JUMP && BoxPageJump_PreTouch(x, y)) return 1;
  // The palette sees the press first but does not consume it; the keys are still searched.
  if (!BoxCurrent.palette_hidden) Palette_OnPress(x, y);
  // Where keys overlap, the first enabled row in table order takes the touch.
  for (BoxButtonDef* row = BoxCurrent.keys; row && row->id >= 1; ++row) {
    if (row->disabled || !RowHit(row, x, y)) continue;
    row->timer = BOX_KEY_FLASH_MS;
    row->redraw = 1;
    // The handler may finish the box and even open the next one: the row is not touched again.
    if (kind == BOX_PAGE_JUMP)
      BoxPageJump_TouchRow(row);
    else if (BoxCurrent.press)
      BoxCurrent.press(row);
    return 1;
  }
  // A touch outside the keys dismisses these two kinds. It is reported as consumed, so it does not
  // also act on the page beneath. The pull-down's result is a label pointer, so 0 carries no
  // label.
  if (kind == BOX_PULLDOWN || kind == BOX_PATH_SELECT) {
    BoxCurrent.palette_hidden = 1;
    Palette_ResetMode();
    if (BoxCurrent.finish) BoxCurrent.finish(0);
    return 1;
  }
  if (kind == BOX_NUMPAD && BoxNumPad_HasSlider() && KeypadSlider_HitThumb(x, y)) {
    // From here motion messages move the thumb until the release clears the flag; the press itself
    // is still reported as not consumed.
    BoxCurrent.dragging = 1;
    KeypadSlider_Draw();
  }
  return 0;
}

// Turns a PC key into a row id and hands that row to the box's press handler, which also reaches
// rows placed off screen. Kinds without a mapping keep -1 and ignore the key. No flash is started
// here, unlike in Touch.
void Key(int32_t symbol, int32_t modifiers) {
  int32_t id = -1;
  switch (BoxCurrent.kind) {
    case BOX_KEYBOARD: id = BoxKeyboard_MapKey(symbol, modifiers); break;
    case BOX_PAGE_JUMP: id = BoxPageJump_MapKey(symbol); break;
    case BOX_NUMPAD: id = BoxNumPad_MapKey(symbol); break;
    default: break;
  }
  if (id < 1) return;
  BoxButtonDef* row = Box_FindRow(id);
  if (row && BoxCurrent.press) BoxCurrent.press(row);
}

}  // namespace

void Box_DrawPanel(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t shadow) {
  static const RgbColor kTop[3] = {0xBEBEBE, 0xAFB4B4, 0x879696};
  static const RgbColor kLeft[3] = {0xAFB4B4, 0x91A0A0, 0x828C8C};
  static const RgbColor kBottomRight[3] = {0x1E1E1E, 0x373C3C, 0x5A5F5F};
  Fill_ShadowAlpha(x0 + shadow, y0 + shadow, x1 + shadow, y1 + shadow, x0, y0, x1, y1, 0x000000,
                   kShadowAlpha);
  Fill_Rect(x0, y0, x1, y1, BOX_PANEL_COLOUR);
  // Three nested frames make the raised edge, each one pixel further in: a panel 100 wide gets
  // lines of 100, 98 and 96. The dark lines come last and so cover the shared corners at the lower
  // left and upper right.
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t w = x1 - x0 + 1 - 2 * i;
    const int32_t h = y1 - y0 + 1 - 2 * i;
    Draw_HLine(x0 + i, y0 + i, w, kTop[i]);
    Draw_VLine(x0 + i, y0 + i, h, kLeft[i]);
    Draw_HLine(x0 + i, y1 - i, w, kBottomRight[i]);
    Draw_VLine(x1 - i, y0 + i, h, kBottomRight[i]);
  }
}

void Box_DrawKey(BoxButtonDef* row) {
  const BoxImageSet& set = ImageSet(row->image);
  const bool pressed = row->timer > 0 || row->latched;
  const int32_t image_id = row->disabled ? set.dis : (pressed ? set.on : set.off);
  SDL_Surface* image = image_id >= 0 ? Graphics_Image(image_id) : nullptr;
  if (!image) return;  // keeps its redraw mark
  const int32_t px = BoxCurrent.x + row->x;
  const int32_t py = BoxCurrent.y + row->y;
  // Skips only keys that lie wholly outside the screen; one that is partly visible is still drawn.
  if (px >= ScreenW || py >= ScreenH || px + image->w <= 0 || py + image->h <= 0) {
    row->redraw = 0;  // the PC-key rows placed off screen
    return;
  }

  char label[kLabelChars + 1];
  SafeStrCopy(label, row->label ? row->label : "", sizeof label);
  // In the time code modes the point key reads "00". Only the local copy changes, so the table's
  // label stays "." for the next opening.
  if (BoxCurrent.kind == BOX_NUMPAD && BoxCurrent.mode != 0 && std::strcmp(label, ".") == 0)
    SafeStrCopy(label, "00", sizeof label);

  RgbColor colour = BOX_WHITE;
  // The order decides: a disabled key is grey whatever its label or image kind.
  if (row->disabled)
    colour = kLabelDisabled;
  else if (row->label && std::strcmp(row->label, "Shut\ndown") == 0)
    colour = kLabelShutdown;
  else if (row->image == BOXIMG_BOX_KEY || (row->image == BOXIMG_GRID_CELL && pressed))
    colour = kLabelDark;

  // The extent packs the height in the upper 16 bits and the width in the lower 16: 0x00100028 is
  // 16 high and 40 wide.
  const int32_t extent = Text_Extent(label, set.font);
  const int32_t text_h = extent >> 16;
  const int32_t text_w = extent & 0xFFFF;
  const int32_t nudge = pressed ? 1 : 0;
  Blit_Surface(px, py, image);
  // Text 40 wide on an image 60 wide starts 10 pixels in, or 11 when pressed, so the label moves
  // with the key.
  Draw_Text(px + (image->w - text_w) / 2 + nudge, py + (image->h - text_h) / 2 + 1 + nudge, label,
            set.font, colour);
  Screen_UpdateRect(px, py, px + image->w - 1, py + image->h - 1);
  row->redraw = 0;
}

BoxButtonDef* Box_FindRow(int32_t id) {
  for (BoxButtonDef* row = BoxCurrent.keys; row && row->id >= 1; ++row)
    if (row->id == id) return row;
  return nullptr;
}

// Kind 0 makes Box_Event ignore further messages and Box_Close return -1. The handlers stay in
// BoxCurrent, so the kind alone tells whether they are valid.
void Box_CloseScreen() {
  Screen_RestoreRect();
  BoxCurrent.kind = 0;
  BoxCurrent.dragging = 0;
  ClearKindMask(0);
}

// Takes the mask off and puts it back without MSG_TICK. Call it after Box_Open has set the masks,
// since that step would hide the ticks again.
void Box_LetKnobsTick() {
  ClearKindMask(KIND_KNOBS);
  SetKindMask(KIND_KNOBS, MSG_PRESS | MSG_RELEASE);
}

// Zeroing the whole buffer first leaves a terminator behind the blanks, which needs places to stay
// below BOX_ENTRY_SIZE.
void BoxEntry_Blank(int32_t places) {
  std::memset(BoxCurrent.entry, 0, sizeof BoxCurrent.entry);
  std::memset(BoxCurrent.entry, ' ', static_cast<size_t>(places));
}

// The leftmost character drops out: "  12" with '3' becomes " 123". Needs places from 1 to
// BOX_ENTRY_SIZE - 1, as the terminator goes to entry[places].
void BoxEntry_ShiftIn(int32_t places, char ch) {
  std::memmove(BoxCurrent.entry, BoxCurrent.entry + 1, static_cast<size_t>(places - 1));
  BoxCurrent.entry[places - 1] = ch;
  BoxCurrent.entry[places] = '\0';
}

bool BoxEntry_IsBlank(int32_t places) {
  // A terminator counts as blank too, so a zeroed entry is also blank.
  for (int32_t i = 0; i < places; ++i)
    if (BoxCurrent.entry[i] != ' ' && BoxCurrent.entry[i] != '\0') return false;
  return true;
}

void BoxEntry_SetRight(int32_t places, const char* text) {
  BoxEntry_Blank(places);
  if (!text) return;
  size_t length = std::strlen(text);
  // Only the last `places` characters fit the entry.
  if (length > static_cast<size_t>(places)) {
    // With 11 places, "123456789012" loses its first character and becomes "23456789012".
    text += length - places;
    length = places;
  }
  // "42" in 5 places lands at index 3, after three blanks.
  std::memcpy(BoxCurrent.entry + places - length, text, length);
}

// All places before the text must be blank, so "14682" does not match "4682". An empty text
// matches only a blank entry. The text must not be null.
int32_t BoxEntry_Equals(int32_t places, const char* text) {
  const size_t length = std::strlen(text);
  if (length > static_cast<size_t>(places)) return 0;
  for (int32_t i = 0; i < places - static_cast<int32_t>(length); ++i)
    if (BoxCurrent.entry[i] != ' ') return 0;
  return std::strncmp(BoxCurrent.entry + places - length, text, length) == 0 ? 1 : 0;
}

void BoxEntry_Draw(int32_t field_image, int32_t fx, int32_t fy, int32_t pitch, RgbColor colour) {
  const int32_t x = BoxCurrent.x + fx;
  const int32_t y = BoxCurrent.y + fy;
  if (SDL_Surface* field = Graphics_Image(field_image)) {
    Blit_SurfaceUpd(x, y, field);
  } else {
    // Without the field image the old text is cleared with the panel colour.
    const int32_t width = 19 + pitch * static_cast<int32_t>(std::strlen(BoxCurrent.entry)) + 4;
    // Covers the text's start offset, one pitch per character and a small margin: 11 characters at
    // pitch 12 clear 19 + 132 + 4 = 155 pixels.
    Fill_RectUpd(x, y, x + width, y + 16 + Font_Height(9) + 4, BOX_PANEL_COLOUR);
  }
  // The sign is kept apart from the entry, in the gap left of the text, so it takes none of the
  // entry's places.
  if (BoxCurrent.sign) Draw_TextUpd(x + 5, y + 14, "-", 9, colour);
  Draw_TextPitchUpd(x + 19, y + 16, pitch, BoxCurrent.entry, 9, colour);
}

int32_t Box_Open(int32_t kind, const char* title, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  // Must come first: it runs the old box's finish with 1 while that box's state is still whole and
  // restores the screen under it.
  Box_Close();
  ++BoxCurrent.generation;
  // Set before the opener runs, so that an opener calling Box_LetKnobsTick can loosen it for the
  // knobs.
  SetKindMask(0, kBoxHiddenCodes);
  // A finish still armed by the previous box would otherwise fire at the end of this box's first
  // flash.
  BoxCurrent.armed_finish = nullptr;
  BoxCurrent.armed_result = 0;
  BoxCurrent.palette_hidden = 1;
  BoxCurrent.mode = 0;
  BoxCurrent.dragging = 0;
  Palette_ResetMode();
  BoxPageJump_ClosePalette();

  switch (kind) {
    case BOX_PAGE_JUMP: BoxPageJump_Open(title); break;
    case BOX_NUMPAD:
    case BOX_KNOBPAD: BoxNumPad_Open(kind, title, a, b, c, d); break;
    case BOX_KEYBOARD: BoxKeyboard_Open(title, a, b, c, d); break;
    case BOX_MESSAGE:
    case BOX_QUESTION: BoxMessage_Open(kind, title, a, b, c, d); break;
    case BOX_PULLDOWN: BoxPullDown_Open(title, a, b, c, d); break;
    case BOX_PROGRESS: BoxProgress_Open(title, a, b, c, d); break;
    case BOX_SELECT: BoxSelect_Open(title, a, b, c, d); break;
    case BOX_PATH_SELECT: BoxPathSelect_Open(title, a, b, c, d); break;
    case BOX_HEXPAD: BoxHexPad_Open(title, a, b, c); break;
    case BOX_PAGE_NUMPAD: BoxPageNumPad_Open(title); break;
    case BOX_NUM_ENTRY: BoxNumEntry_Open(title); break;
    case BOX_DIGITPAD: BoxDigitPad_Open(title, a, b, d); break;
    default:
      Log(9, kLogCategory, "Can't create window...");
      // Nothing was opened: the page must not stay frozen behind the masks.
      ClearKindMask(0);
      return -1;
  }

  // The kind is stored only after the opener returns, so Box_GetOpenKind still gives 0 while it
  // runs.
  BoxCurrent.kind = kind == BOX_KNOBPAD ? BOX_NUMPAD : kind;
  // The two grid kinds get no corners, latches or redraw marks here; their rows depend on what
  // their openers set.
  if (kind != BOX_PULLDOWN && kind != BOX_SELECT) PrepareRows();
  // Must follow PrepareRows, which clears the latch of each ordinary row.
  if (kind == BOX_PATH_SELECT) BoxPathSelect_LatchRow(d);
  return 0;
}

int32_t Box_Close() {
  if (BoxCurrent.kind == 0) return -1;
  if (BoxCurrent.finish) BoxCurrent.finish(1);
  // The finish usually closes the screen itself; the kind is tested again so that this is not done
  // twice.
  if (BoxCurrent.kind != 0) Box_CloseScreen();  // a cancel always closes
  return 0;
}

int32_t Box_GetOpenKind() { return BoxCurrent.kind; }

// Only a press can be reported as consumed; the other messages give 0 even when the box has acted
// on them.
int32_t Box_Event(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (BoxCurrent.kind == 0) return 0;
  switch (code) {
    case MSG_TICK: Tick(); return 0;
    case MSG_PRESS: return Touch(static_cast<int32_t>(a), static_cast<int32_t>(b));
    case MSG_MOTION:
      if (BoxCurrent.kind == BOX_NUMPAD && BoxCurrent.dragging && BoxNumPad_HasSlider())
        KeypadSlider_Drag(static_cast<int32_t>(a), static_cast<int32_t>(b));
      return 0;
    case MSG_RELEASE:
      if (BoxCurrent.dragging) {
        BoxCurrent.dragging = 0;
        // Redraws the slider once the flag is clear, so the thumb no longer shows as held.
        if (BoxCurrent.kind == BOX_NUMPAD && BoxNumPad_HasSlider()) KeypadSlider_Draw();
      }
      return 0;
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      int32_t n = 0;
      if (path && std::strncmp(path, kColorSelectPrefix, kColorSelectPrefixLength) == 0 &&
          Num_Read("Color Select number", path + kColorSelectPrefixLength, 1, PALETTE_COLOURS, &n)) {
        // Item numbers start at 1 and palette indexes at 0: a path ending in "Color Select@3"
        // updates colour 2. Numbers outside 1 to PALETTE_COLOURS are ignored.
        ColorSelect_OnValue(n - 1, reinterpret_cast<const char*>(b));
        Palette_MarkRedraw();
      }
      return 0;
    }
    case MSG_KEY: Key(static_cast<int32_t>(a), static_cast<int32_t>(b)); return 0;
    default: return 0;
  }
}
