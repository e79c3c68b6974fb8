// The software keyboard: 57 keys, a cursor, Shift for one character and Caps Lock for letters;
// names that would make bad file names are refused on the pages whose names become files.
#include "kit/keyboard.h"

#include <SDL/SDL.h>

#include <cstring>

#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/pages.h"
#include "core/text.h"
#include "kit/halt.h"
#include "kit/text.h"

namespace {

// Runs the on-screen keyboard on the shared BoxCurrent state. BoxKeyboard_Open fills that state,
// registers the key table with its press and finish handlers, and paints the panel.
// BoxKeyboard_MapKey turns a PC key into a key id, and BoxKeyboard_OnPress edits box.entry at
// box.cursor and repaints the field through BoxKeyboard_DrawText. Enter and Close end in
// BoxKeyboard_OnFinish, which closes the box before it hands the text to the callback. The ids tie
// the key table, kPairs and BoxKeyboard_MapKey together, so a change in one must be matched in the
// others.
constexpr int32_t kOriginX = 4;
constexpr int32_t kOriginY = 90;
constexpr int32_t kDefaultLength = 16;
constexpr int32_t kFieldX = 226, kFieldY = 30;
constexpr int32_t kTextX = 230, kTextY = 40;
// The cursor has to lie inside the field, because BoxKeyboard_DrawText updates just that area:
// panel rows 36 to 59 fall within the fallback field's rows 30 to 69.
constexpr int32_t kCursorY = 36, kCursorLength = 24;
constexpr RgbColor kCursor = 0xFF0000;
constexpr int32_t kShiftId = 768;

// Pair k of the key with id 256 + k: the character with Shift, the character without.
const char kPairs[64][2] = {
    {'~', '`'}, {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'},  {'%', '5'}, {'^', '6'}, {'&', '7'},
    {'*', '8'}, {'(', '9'}, {')', '0'}, {'_', '-'}, {'+', '='},  {' ', ' '}, {' ', ' '}, {' ', ' '},
    {'q', 'Q'}, {'w', 'W'}, {'e', 'E'}, {'r', 'R'}, {'t', 'T'},  {'y', 'Y'}, {'u', 'U'}, {'i', 'I'},
    {'o', 'O'}, {'p', 'P'}, {'{', '['}, {'}', ']'}, {'|', '\\'}, {' ', ' '}, {' ', ' '}, {' ', ' '},
    {'a', 'A'}, {'s', 'S'}, {'d', 'D'}, {'f', 'F'}, {'g', 'G'},  {'h', 'H'}, {'j', 'J'}, {'k', 'K'},
    {'l', 'L'}, {':', ';'}, {'"', '\''}, {' ', ' '}, {' ', ' '}, {' ', ' '}, {' ', ' '}, {' ', ' '},
    {'z', 'Z'}, {'x', 'X'}, {'c', 'C'}, {'v', 'V'}, {'b', 'B'},  {'n', 'N'}, {'m', 'M'}, {'<', ','},
    {'>', '.'}, {'?', '/'}, {' ', ' '}, {' ', ' '}, {' ', ' '},  {' ', ' '}, {' ', ' '}, {' ', ' '},
};

// Caps Lock lasts from one opening to the next; it lives outside the box state's reset.
int32_t CapsLock = 0;

// Closes the gap from the right and zeroes the last place, where the move leaves a copy. With a
// maximum of 4, "ABCD" and the cursor at 1, the entry becomes "ACD".
void RemoveAtCursor() {
  BoxState& box = BoxCurrent;
  if (box.cursor >= box.max_length) return;
  std::memmove(box.entry + box.cursor, box.entry + box.cursor + 1,
               static_cast<size_t>(box.max_length - 1 - box.cursor));
  box.entry[box.max_length - 1] = '\0';
}

// Inserts pair k at the cursor without growing past the maximum. With a maximum of 4, "ABCD" and
// the cursor at 1, typing X gives "AXBC". With the cursor at the maximum nothing is inserted, and
// the text is redrawn in BOX_FULL.
void InsertCharacter(int32_t k) {
  BoxState& box = BoxCurrent;
  if (box.cursor >= box.max_length) {
    BoxKeyboard_DrawText(BOX_FULL);
    return;
  }
  bool shift = box.shift != 0;
  // Letter pairs hold the small letter in the Shift place, so a plain press types a capital. Caps
  // Lock flips the choice for letters alone: Q plain, q with either Shift or Caps Lock, Q with
  // both.
  if (box.caps_lock && kPairs[k][0] >= 'a' && kPairs[k][0] <= 'z') shift = !shift;
  // The characters up to the place before the maximum length move right; the last one falls off.
  std::memmove(box.entry + box.cursor + 1, box.entry + box.cursor,
               static_cast<size_t>(box.max_length - 1 - box.cursor));
  box.entry[box.cursor] = shift ? kPairs[k][0] : kPairs[k][1];
  ++box.cursor;
  BoxKeyboard_DrawText(BOX_WHITE);
}

// Changes just the look of the Shift key; box.shift decides which character is typed.
void LatchShiftKey(uint32_t latched) {
  if (BoxButtonDef* shift = Box_FindRow(kShiftId)) {
    shift->latched = latched;
    shift->timer = 0;
    shift->redraw = 1;
  }
}

}  // namespace

// Character ids run in blocks of 16 per keyboard row (256, 272, 288, 304), and the low byte
// indexes kPairs: 273 gives k = 17, the W pair. Labels are display text here and do not decide
// what is typed. For the other keys the id's third hex digit from the right selects the case in
// BoxKeyboard_OnPress.
BoxButtonDef BoxKeyboardKeys[] = {
    BoxRow(256, "~\n`", 9, 12, 91),      BoxRow(257, "!\n1", 9, 66, 91),   BoxRow(258, "@\n2", 9, 120, 91),
    BoxRow(259, "#\n3", 9, 174, 91),     BoxRow(260, "$\n4", 9, 228, 91),  BoxRow(261, "%\n5", 9, 282, 91),
    BoxRow(262, "^\n6", 9, 336, 91),     BoxRow(263, "&\n7", 9, 390, 91),  BoxRow(264, "*\n8", 9, 444, 91),
    BoxRow(265, "(\n9", 9, 498, 91),     BoxRow(266, ")\n0", 9, 552, 91),  BoxRow(267, "_\n-", 9, 606, 91),
    BoxRow(268, "+\n=", 9, 660, 91),
    BoxRow(272, "Q", 9, 78, 151),        BoxRow(273, "W", 9, 132, 151),    BoxRow(274, "E", 9, 186, 151),
    BoxRow(275, "R", 9, 240, 151),       BoxRow(276, "T", 9, 294, 151),    BoxRow(277, "Y", 9, 348, 151),
    BoxRow(278, "U", 9, 402, 151),       BoxRow(279, "I", 9, 456, 151),    BoxRow(280, "O", 9, 510, 151),
    BoxRow(281, "P", 9, 564, 151),       BoxRow(282, "{\n[", 9, 618, 151), BoxRow(283, "}\n]", 9, 672, 151),
    BoxRow(284, "|\n\\", 9, 726, 151),
    BoxRow(288, "A", 9, 90, 211),        BoxRow(289, "S", 9, 144, 211),    BoxRow(290, "D", 9, 198, 211),
    BoxRow(291, "F", 9, 252, 211),       BoxRow(292, "G", 9, 306, 211),    BoxRow(293, "H", 9, 360, 211),
    BoxRow(294, "J", 9, 414, 211),       BoxRow(295, "K", 9, 468, 211),    BoxRow(296, "L", 9, 522, 211),
    BoxRow(297, ":\n;", 9, 576, 211),    BoxRow(298, "\"\n'", 9, 630, 211),
    BoxRow(304, "Z", 9, 102, 271),       BoxRow(305, "X", 9, 156, 271),    BoxRow(306, "C", 9, 210, 271),
    BoxRow(307, "V", 9, 264, 271),       BoxRow(308, "B", 9, 318, 271),    BoxRow(309, "N", 9, 372, 271),
    BoxRow(310, "M", 9, 426, 271),       BoxRow(311, "<\n,", 9, 480, 271), BoxRow(312, ">\n.", 9, 534, 271),
    BoxRow(313, "?\n/", 9, 588, 271),
    BoxRow(512, "Caps\nLock", BOXIMG_KYB_CAPS, 11, 211),
    BoxRow(768, "Shift", BOXIMG_KYB_SHIFT, 12, 271),
    BoxRow(319, "Space", BOXIMG_KYB_SPACE, 170, 331),
    BoxRow(1024, "Del", BOXIMG_KYB_KEY, 588, 331),
    BoxRow(1280, "Left", BOXIMG_KYB_ARROW, 654, 331),
    BoxRow(1536, "Right", BOXIMG_KYB_ARROW, 717, 331),
    BoxRow(1792, "BS", BOXIMG_KYB_BACK, 714, 91),
    BoxRow(2048, "Clear", BOXIMG_KYB_KEY, 534, 331),
    BoxRow(3584, "Enter", BOXIMG_KYB_ENTER, 684, 211),
    BoxRow(3840, "Close", BOXIMG_KYB_CLOSE, 718, 15),
    BOX_ROWS_END,
};

int32_t BoxKeyboard_Open(const char* title, intptr_t text, intptr_t callback, intptr_t max_length,
                         intptr_t masked) {
  BoxState& box = BoxCurrent;
  SafeStrCopy(box.title, title ? title : "", sizeof box.title);
  box.keys = BoxKeyboardKeys;
  box.press = BoxKeyboard_OnPress;
  box.finish = BoxKeyboard_OnFinish;
  box.shift = 0;
  // The key table and BoxCurrent outlive one opening, so the lock state is taken from CapsLock and
  // not reset like Shift.
  box.caps_lock = CapsLock;
  box.x = kOriginX;
  box.y = kOriginY;
  // Zero or less gives 16, and anything above 31 gives 31, so 0 becomes 16 and 50 becomes 31.
  box.max_length = max_length <= 0 ? kDefaultLength
                   : max_length > BOX_KEYBOARD_MAX ? BOX_KEYBOARD_MAX
                                                   : static_cast<int32_t>(max_length);
  // The whole entry is zeroed first: editing relies on the places behind the text being zero.
  std::memset(box.entry, 0, sizeof box.entry);
  if (const char* initial = reinterpret_cast<const char*>(text))
    Str_CopyBounded(box.entry, initial, sizeof box.entry, static_cast<size_t>(box.max_length));
  box.cursor = static_cast<int32_t>(std::strlen(box.entry));
  box.callback = reinterpret_cast<BoxCallback>(callback);
  box.masked = masked != 0;
  // The save has to come before the panel is drawn, or it would remember the panel instead of the
  // screen under it.
  Screen_SaveRect(0, box.y, 800, box.y + 440);
  Box_DrawPanel(box.x, box.y, box.x + 789, box.y + 423, 9);
  BoxKeyboard_DrawText(BOX_WHITE);
  Draw_Text(box.x + 20, box.y + 20, box.title, 8, BOX_WHITE);
  Screen_UpdateRect(0, box.y, 799, 599);
  return 0;
}

// Repaints the field first, which wipes the old text and the old cursor line, then draws the text,
// the cursor and updates the field's area. Works on a copy, so the stars do not reach box.entry.
int32_t BoxKeyboard_DrawText(RgbColor colour) {
  const BoxState& box = BoxCurrent;
  char shown[BOX_ENTRY_SIZE];
  SafeStrCopy(shown, box.entry, sizeof shown);
  // A password typed for a lock is shown as stars, not in the clear, to whoever stands by the
  // panel; every other text is shown as typed.
  if (box.masked)
    for (char* p = shown; *p; ++p) *p = '*';
  const int32_t fx = box.x + kFieldX, fy = box.y + kFieldY;
  if (SDL_Surface* field = Graphics_Image(IMG_KYB_input2))
    Blit_Surface(fx, fy, field);
  else
    Fill_Rect(fx, fy, fx + 339, fy + 39, 0x000000);
  Draw_Text(box.x + kTextX, box.y + kTextY, shown, 9, colour);
  char before[BOX_ENTRY_SIZE];
  // Copies the characters left of the cursor plus the terminator to measure where the cursor goes:
  // at cursor 3, "ABCDE" gives "ABC". It measures the shown text, so in a masked box the cursor
  // lines up with the stars.
  SafeStrCopy(before, shown, static_cast<size_t>(box.cursor) + 1);
  const int32_t cx = box.x + kTextX + (before[0] ? Text_Width(before, 9) : 0);
  Draw_VLine(cx, box.y + kCursorY, kCursorLength, kCursor);
  SDL_Surface* field = Graphics_Image(IMG_KYB_input2);
  const int32_t w = field ? field->w : 340, h = field ? field->h : 40;
  Screen_UpdateRect(fx, fy, fx + w - 1, fy + h - 1);
  return 0;
}

// Compares the page id's top 8 bits with kAreas, then its top 12 bits with kTop12. 0x21000000
// matches by area; 0x54100000 matches as 0x541, while 0x54200000 matches neither list.
int32_t BoxKeyboard_IsFileNamePage(uint32_t page_id) {
  static const uint32_t kAreas[] = {0x21, 0x25, 0x62, 0x63, 0x64, 0x71};
  static const uint32_t kTop12[] = {0x541, 0x543};
  for (uint32_t area : kAreas)
    if ((page_id >> 24) == area) return 1;
  for (uint32_t top : kTop12)
    if ((page_id >> 20) == top) return 1;
  return 0;
}

int32_t BoxKeyboard_OnPress(BoxButtonDef* row) {
  BoxState& box = BoxCurrent;
  switch (row->id & 0xF00) {
    case 0x100: InsertCharacter(row->id & 0xFF); break;
    case 0x200:
      // Both copies change together: box.caps_lock serves this box, CapsLock the next opening.
      box.caps_lock = CapsLock = !box.caps_lock;
      row->latched = box.caps_lock;
      row->timer = 0;
      row->redraw = 1;
      break;
    case 0x300:
      box.shift = !box.shift;
      row->latched = box.shift;
      row->timer = 0;
      row->redraw = 1;
      return 0;  // Shift applies to the next key
    case 0x400:
      RemoveAtCursor();
      BoxKeyboard_DrawText(BOX_WHITE);
      break;
    case 0x500:
      if (box.cursor > 0) --box.cursor;
      BoxKeyboard_DrawText(BOX_WHITE);
      break;
    case 0x600:
      // Stops at the terminating zero, so the cursor cannot leave the typed text.
      if (box.entry[box.cursor] != '\0' && box.cursor < box.max_length) ++box.cursor;
      BoxKeyboard_DrawText(BOX_WHITE);
      break;
    case 0x700:
      // Backspace is a step left followed by Del's removal: "ABC" with the cursor at 2 becomes
      // "AC" with the cursor at 1.
      if (box.cursor > 0) {
        --box.cursor;
        RemoveAtCursor();
      }
      BoxKeyboard_DrawText(BOX_WHITE);
      break;
    case 0x800:
      box.cursor = 0;
      std::memset(box.entry, 0, sizeof box.entry);
      BoxKeyboard_DrawText(BOX_WHITE);
      break;
    case 0xE00:
      // A reserved name keeps the box open with its text in BOX_REFUSED, so the user can edit it.
      if (BoxKeyboard_IsFileNamePage(CurrentPageId) && IsReservedFileName(box.entry)) {
        BoxKeyboard_DrawText(BOX_REFUSED);
        break;
      }
      // Returns at once, because the callback may have opened another box in BoxCurrent and the
      // Shift release below would then write into that box's state.
      BoxKeyboard_OnFinish(0);
      return 0;
    case 0xF00: BoxKeyboard_OnFinish(1); return 0;
    default: break;
  }
  // Keys that leave the box open use up a pending Shift, including those that type nothing.
  if (box.shift) {
    box.shift = 0;
    LatchShiftKey(0);
  }
  return 0;
}

// Result 0 accepts the text, which may be empty; another result closes without calling back. The
// callback pointer is also read before the close, and the call comes last so that a box opened by
// it is not closed again here. The static copy holds until the next finish overwrites it.
int32_t BoxKeyboard_OnFinish(intptr_t result) {
  // The callback may open the next box, which reuses the entry: it gets a copy.
  static char text[BOX_ENTRY_SIZE];
  SafeStrCopy(text, BoxCurrent.entry, sizeof text);
  BoxCallback callback = BoxCurrent.callback;
  Box_CloseScreen();
  if (result == 0 && callback) callback(BoxArg(text));
  return 0;
}

// The position of a character in its line gives the id: 'w' is at 1 in kLine2, so 273, and ';' is
// at 9 in kLine3, so 297. The order of these strings must therefore follow the key table.
int32_t BoxKeyboard_MapKey(int32_t symbol, int32_t modifiers) {
  if (modifiers & KMOD_SHIFT) LatchShiftKey(1);
  static const char kLine1[] = "1234567890-=";
  static const char kLine2[] = "qwertyuiop[]\\";
  static const char kLine3[] = "asdfghjkl;'";
  static const char kLine4[] = "zxcvbnm,./";
  if (symbol == SDLK_BACKQUOTE) return 256;
  // SDL gives printable keys their ASCII codes. Backspace, Return and similar keys are also below
  // 128 but stand in none of the lines, so they go on to the switch.
  if (symbol > 0 && symbol < 128) {
    const char ch = static_cast<char>(symbol);
    if (const char* p = std::strchr(kLine1, ch); p && ch) return 257 + static_cast<int32_t>(p - kLine1);
    if (const char* p = std::strchr(kLine2, ch); p && ch) return 272 + static_cast<int32_t>(p - kLine2);
    if (const char* p = std::strchr(kLine3, ch); p && ch) return 288 + static_cast<int32_t>(p - kLine3);
    if (const char* p = std::strchr(kLine4, ch); p && ch) return 304 + static_cast<int32_t>(p - kLine4);
  }
  BoxState& box = BoxCurrent;
  switch (symbol) {
    case SDLK_SPACE: return 319;
    case SDLK_BACKSPACE: return 1792;
    case SDLK_CLEAR: return 2048;
    case SDLK_RETURN: return 3584;
    case SDLK_ESCAPE: return 3840;
    case SDLK_DELETE: return 1024;
    case SDLK_LEFT: return 1280;
    case SDLK_RIGHT: return 1536;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return kShiftId;
    case SDLK_HOME:
      box.cursor = 0;
      BoxKeyboard_DrawText(BOX_WHITE);
      return -1;
    case SDLK_END: {
      // Finds the last character that is not a space: "AB" followed by two spaces puts the cursor
      // at 2. With nothing but spaces, or no text, the cursor stays where it is.
      int32_t last = -1;
      for (int32_t i = 0; box.entry[i] && i < box.max_length; ++i)
        if (box.entry[i] != ' ') last = i;
      if (last >= 0) box.cursor = last + 1;
      BoxKeyboard_DrawText(BOX_WHITE);
      return -1;
    }
    default: return -1;
  }
}
