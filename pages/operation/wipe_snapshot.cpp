// The Wipe Snapshot and DME Wipe Snapshot pages: their per bank-side button tables, then the page
// code both share: ten registers drawn as a keypad of boxes, the bank's current pattern, and
// recall, store and delete with one touch.
#include "pages/operation/wipe_snapshot.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/frame.h"
#include "components/reglist.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/operation/me_snapshot.h"

// ---- Button tables ------------------------------------------------------------------------------------

namespace {

// Both kinds of page use these identifiers, so Create and DrawRegisters can inhibit Store or
// Delete without asking which kind is showing.
enum : int32_t { kBtnStore = 49, kBtnDelete = 51, kBtnOther = 54 };

constexpr size_t kButtonTextSize = 48;
// The button records keep pointers into these buffers, so the texts must live as long as the
// tables. Among the wipe lamps, "LOCAL@P/P Sub@Wipe@WipeSS@Delete#*" takes 34 characters of the
// 48.
struct SideTexts {
  char store[kButtonTextSize];
  char del[kButtonTextSize];
  char jump[12];  // "#" and eight hexadecimal digits
};
struct SnapshotTexts {
  SideTexts side[ME_PAGE_BANKS][ME_SIDES];
};

// Adds text at out[n] and moves n on, so that calls can be chained. Text that does not fit is cut:
// the loop stops with one place left for the terminator, which is written on every call, even for
// an empty text.
constexpr void Append(char* out, size_t& n, size_t size, const char* text) {
  for (; *text && n + 1 < size; ++text) out[n++] = *text;
  out[n] = '\0';
}

// The region of a bank side as the Snapshot@ items name it.
constexpr void AppendRegion(char* out, size_t& n, size_t size, int32_t row, int32_t side) {
  // The row after the last M/E bank, row == build::MeCount, has no bank name here and goes by
  // "P/P".
  Append(out, n, size, row == build::MeCount ? "P/P" : MeBankName(row));
  if (side) Append(out, n, size, " Sub");
}

// Writes the highest digit first by shifting 28, 24, down to 0 bits: 0x11670000 becomes
// "#11670000". With the terminator that is ten bytes, so out must hold at least ten.
constexpr void AppendPage(char* out, uint32_t page) {
  constexpr char kHex[] = "0123456789ABCDEF";
  out[0] = '#';
  for (int32_t i = 0; i < 8; ++i) out[1 + i] = kHex[(page >> (28 - 4 * i)) & 0xF];
  out[9] = '\0';
}

// The wipe page's lamps name the region; the DME page's are the same on every bank side.
constexpr SnapshotTexts BuildTexts(bool dme) {
  SnapshotTexts t{};
  for (int32_t row = 0; row < ME_PAGE_BANKS; ++row) {
    for (int32_t side = 0; side < ME_SIDES; ++side) {
      SideTexts& s = t.side[row][side];
      // n is the write position within one text and goes back to 0 before each new one; without
      // that the Delete text would be appended at the Store text's length.
      size_t n = 0;
      if (dme) {
        Append(s.store, n, kButtonTextSize, "LOCAL@DME Wipe Snapshot@Store#*");
        n = 0;
        Append(s.del, n, kButtonTextSize, "LOCAL@DME Wipe Snapshot@Delete#*");
      } else {
        Append(s.store, n, kButtonTextSize, "LOCAL@");
        AppendRegion(s.store, n, kButtonTextSize, row, side);
        Append(s.store, n, kButtonTextSize, "@Wipe@WipeSS@Store#*");
        n = 0;
        Append(s.del, n, kButtonTextSize, "LOCAL@");
        AppendRegion(s.del, n, kButtonTextSize, row, side);
        Append(s.del, n, kButtonTextSize, "@Wipe@WipeSS@Delete#*");
      }
      // The jump crosses over: the DME table leads to the wipe page and the wipe table to the DME
      // page, on the same bank and side.
      AppendPage(s.jump, MePage_Of(dme ? 0x11570000u : 0x11670000u, MeBankTop(row), side, 0));
    }
  }
  return t;
}

// These stay at namespace scope because the button tables below hold pointers into them; a
// temporary passed to BuildTables would leave those pointers dangling.
constexpr SnapshotTexts kWipeTexts = BuildTexts(false);
constexpr SnapshotTexts kDmeTexts = BuildTexts(true);

constexpr MeItems Item(const char* item0) { return MeItems{{item0}}; }

// Fills one button row per bank side from the prepared texts. The reference t must name an object
// with static storage, since its character arrays are pointed to and not copied.
constexpr MeSnapshotButtonTables BuildTables(const SnapshotTexts& t, bool dme) {
  MeSnapshotButtonTables b{};
  for (int32_t row = 0; row < ME_PAGE_BANKS; ++row) {
    for (int32_t side = 0; side < ME_SIDES; ++side) {
      const SideTexts& s = t.side[row][side];
      ButtonRecord* r = b.table[row][side];
      r[0] = MeButton(kBtnStore, 49, BT_TOGGLE, "Store", nullptr, Item(s.store));
      r[1] = MeButton(kBtnDelete, 51, BT_TOGGLE, "Delete", nullptr, Item(s.del));
      r[2] = MeButton(kBtnOther, 54, BT_JUMP, dme ? "Wipe\nSnapshot" : "DME Wipe\nSnapshot", nullptr, Item(s.jump));
      // The end record closes each row, so a button added to a row has to go in before it.
      r[3] = ME_BUTTONS_END;
    }
  }
  return b;
}

}  // namespace

const MeSnapshotButtonTables MeWipeSnapshotButtons = BuildTables(kWipeTexts, false);
const MeSnapshotButtonTables MeDmeWipeSnapshotButtons = BuildTables(kDmeTexts, true);

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

// What the two pages do differently.
struct SnapshotKind {
  // Chooses the lamp paths, the user effect names, the handling of pattern 0 and the extra check
  // on the Sub side.
  bool dme;
  uint32_t page_byte;          // bits 16..23 of every page of the kind
  const char* word;            // the Snapshot@ item word
  const char* pattern_format;  // the bank's pattern item, with the bank name
  const char* pad_minimum;     // shown by the pattern keypad
  const char* pad_maximum;
  int32_t pattern_maximum;     // the highest pattern number taken (DME patterns run to 9999)
  const char* current_format;  // the current pattern box's number
  const char* register_format; // a register box's number
  RgbColor current_fill;       // the current register's box
};
// The initialisers go by position, so a field added to SnapshotKind must be added at the same
// place in both kinds.
constexpr SnapshotKind kWipeKind = {false, 0x57, "Wipe Snapshot", "%s@Wipe@Main Pattern@Pattern", "1", "999",
                                    4000, "%3d", "%3d", 0xE48B1B};
constexpr SnapshotKind kDmeKind = {true, 0x67, "DME Snapshot", "%s@DME Wipe@Pattern Select@Pattern", "1001", "9999",
                                   9999, "%4d", "%d", 0xC07216};

constexpr int32_t kRegisters = 10;
constexpr int32_t kBoxes = 12;
constexpr int32_t kPatternBox = 10;
constexpr int32_t kLabelBox = 11;
constexpr int32_t kFlashMs = 150;
constexpr int32_t kReadCountdownMs = 100;
constexpr size_t kNameSize = 12;    // 11 characters
constexpr size_t kStatusSize = 3;   // 2 characters
constexpr int32_t kPictureLast = 3999;  // the picture table's last pattern

constexpr RgbColor kBoxGround = 0x949294;
constexpr RgbColor kVeil = 0x100E18;
constexpr int32_t kVeilAlpha = 200;
constexpr RgbColor kDark = 0x100E18;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kTitle = 0x00FFFF;
constexpr int32_t kNumberFont = 5;
constexpr int32_t kShortNameFont = 9;
constexpr int32_t kNameFont = 7;
constexpr int32_t kTitleFont = 3;

// Corners in screen pixels. The touch test in OnPress leaves out x1 and y1, so the first box takes
// x from 262 to 332.
struct Box {
  int32_t x0, y0, x1, y1;
};
// Left and right edge of each column; kRowY gives the top and bottom of each row. The gaps between
// boxes belong to no box, and a touch there does nothing.
constexpr int32_t kColumnX[3][2] = {{262, 333}, {357, 428}, {452, 523}};
constexpr int32_t kRowY[4][2] = {{87, 161}, {177, 251}, {267, 341}, {357, 431}};
// Counts boxes from left to right, then down. Box 7 is column 7 % 3 = 1 and row 7 / 3 = 2, which
// gives {357, 267, 428, 341}; kBoxRegister makes it register 2.
constexpr Box BoxAt(int32_t i) {
  return {kColumnX[i % 3][0], kRowY[i / 3][0], kColumnX[i % 3][1], kRowY[i / 3][1]};
}
// Boxes 0..9 read like a numeric keypad.
constexpr int32_t kBoxRegister[kRegisters] = {7, 8, 9, 4, 5, 6, 1, 2, 3, 10};
constexpr Box kCurrentBox = {138, 121, 209, 195};
// The white frame stands five pixels outside kCurrentPanel on each side, so filling the panel over
// it leaves a border.
constexpr Box kCurrentFrame = {111, 90, 241, 210};
constexpr Box kCurrentPanel = {116, 95, 236, 205};
constexpr Box kInactiveVeil = {109, 79, 629, 440};
constexpr int16_t kSaveX = 100, kSaveY = 70;
constexpr uint16_t kSaveW = 530, kSaveH = 370;

// One register as last reported. Its place in SnapshotPage::slot is the box it is drawn in, while
// number is the register number used in commands, so the two must not be mixed up: slot[0] holds
// register 7.
struct Slot {
  int32_t number;
  char name[kNameSize];
  int32_t pattern;  // -1 unknown
  // Milliseconds the box stays drawn as pressed; 0 means released.
  int32_t timer;
  // A leading 'E' marks an empty register and an 'L' anywhere marks a locked one.
  char status[kStatusSize];
};

// State of one page between messages. Create builds the paths and resets the registers; the
// message handlers change the rest and mostly set redraw rather than draw at once. display_mode
// and current_pattern are not reset on entry and keep their last value until a new report arrives.
struct SnapshotPage {
  const SnapshotKind* kind;
  char region[ME_REGION_NAME_SIZE];
  // The region's bits, sent in hexadecimal with each store, delete and recall; 0 when the page has
  // no region.
  uint32_t mask;
  char bank[ME_REGION_NAME_SIZE];
  char pattern_path[ME_PATH_SIZE];
  char attribute_path[ME_PATH_SIZE];
  char list_path[ME_PATH_SIZE];
  char current_path[ME_PATH_SIZE];
  int32_t display_mode;  // 0 pattern pictures, 1 register names
  int32_t current_pattern;
  int32_t current_slot;  // -1 none
  // Armed modes. OnButton switches one off when the other goes on, so both are never set together.
  int32_t store, del;
  // Asks the next tick to draw the registers, which merges several reports into one drawing but
  // also ends an armed mode.
  int32_t redraw;
  // Milliseconds until the current register is read. While it runs, attribute reports do not
  // select a current register.
  int32_t countdown;
  int32_t inactive;
  Slot slot[kRegisters];
};
// One object for each kind, reused by every bank and side; Create must run on entry to point it at
// the bank shown.
SnapshotPage g_wipe = {&kWipeKind, "", 0, "", "", "", "", "", 0, -1, -1, 0, 0, 0, 0, 0, {}};
SnapshotPage g_dme = {&kDmeKind, "", 0, "", "", "", "", "", 0, -1, -1, 0, 0, 0, 0, 0, {}};

constexpr const char* kFlexiDisplay = "Engineering Setup@Panel@Operation@Flexi Pad Mode@Wipe/DME Display";

bool Empty(const Slot& s) { return s.status[0] == 'E'; }
bool Locked(const Slot& s) { return std::strchr(s.status, 'L') != nullptr; }

// Whole decimal number in first..last, else -1 (first is at least 0).
int32_t Number(const char* text, int32_t first, int32_t last) {
  // strtol would accept leading blanks and a sign, so the first character must be a digit. Null
  // and empty texts fail here too.
  if (!text || text[0] < '0' || text[0] > '9') return -1;
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  // Trailing characters make the text invalid, so "12a" gives -1. A number too large for long
  // comes back from strtol as LONG_MAX, which is above last and is refused as well.
  if (*end != '\0' || n < first || n > last) return -1;
  return static_cast<int32_t>(n);
}

// Looks up by register number, not by box. The -1 that Number returns for bad text matches no
// slot, so callers can pass its result straight in and test for null.
Slot* SlotOf(SnapshotPage& p, int32_t number) {
  for (Slot& s : p.slot)
    if (s.number == number) return &s;
  return nullptr;
}

void Veil(const Box& b) { Fill_RectAlpha(b.x0, b.y0, b.x1, b.y1, kVeil, kVeilAlpha); }

// ---- Drawing ----------------------------------------------------------------------------------------

// A register name: more than four characters take two lines.
void DrawName(const Box& b, int32_t o, const char* name) {
  const size_t length = std::strlen(name);
  if (length > 4) {
    // Four characters and the terminator. "SUNSET" is drawn as "SUNS" above "ET"; the longest
    // name, 11 characters, leaves seven for the lower line.
    char first[5];
    SafeStrCopy(first, name, sizeof first);
    const int32_t mid = (b.y0 + b.y1) / 2;
    Draw_TextCentered(b.x0 + o, b.y0 + o, b.x1 + o, mid + o, first, kNameFont, kWhite);
    Draw_TextCentered(b.x0 + o, mid + 1 + o, b.x1 + o, b.y1 + o, name + 4, kNameFont, kWhite);
  } else {
    Draw_TextCentered(b.x0 + o, b.y0 + o, b.x1 + o, b.y1 + o, name, length <= 2 ? kShortNameFont : kNameFont,
                      kWhite);
  }
}

// Numbers outside the picture table, the unknown -1 among them, give null, and DrawPattern then
// shows the number without a picture.
SDL_Surface* Picture(int32_t n) { return n >= 1 && n <= kPictureLast ? Graphics_Pattern(n) : nullptr; }

// The DME unit whose user effects the reference channels use: 0 for the low nibble, 1 for the
// next; -1 when neither has a channel, so that no unit is guessed.
int32_t RefUnit() {
  // The low nibble is tested first, so a mask of 0x12 gives unit 0 and 0x30 gives unit 1.
  if (DmeRefChMask & 0x0F) return 0;
  if (DmeRefChMask & 0xF0) return 1;
  return -1;
}

// The name of the user DME wipe effect a pattern number stands for, or null.
const char* UserEffectName(int32_t n) {
  const int32_t unit = RefUnit();
  if (unit < 0) return nullptr;
  // The last two digits count effects from 01 while the lists count from 0: 1901 is entry 0 and
  // 1999 is entry 98. A number with no stored effect gives null and is drawn like any other
  // pattern.
  if (n >= 1901 && n <= 1999)
    return RegList_Effect1xxExist(unit, n - 1901) ? RegList_Effect1xxName(unit, n - 1901) : nullptr;
  if (n >= 2901 && n <= 2999)
    return RegList_Effect2xxExist(unit, n - 2901) ? RegList_Effect2xxName(unit, n - 2901) : nullptr;
  if (n >= 3901 && n <= 3999)
    return RegList_Effect3xxExist(unit, n - 3901) ? RegList_Effect3xxName(unit, n - 3901) : nullptr;
  return nullptr;
}

// The content of a pattern number in a box: the name of the user effect it recalls (DME page), or
// its picture and number.
void DrawPattern(const SnapshotPage& p, const Box& b, int32_t o, int32_t picture_dy, int32_t n,
                 const char* format) {
  SDL_Surface* picture = Picture(n);
  if (p.kind->dme) {
    if (const char* name = UserEffectName(n)) {
      DrawName(b, o, name);
      return;
    }
    // These numbers borrow the picture of the pattern 6000 lower, so 7001 shows picture 1001; the
    // number printed below it is still 7001.
    if (n >= 7001 && n <= 7999) picture = Picture(n - 6000);
  }
  if (picture) Blit_Surface(b.x0 + o + 5, b.y0 + o + picture_dy, picture);
  char number[16];
  std::snprintf(number, sizeof number, format, n);
  const int32_t y = b.y0 + o + 60;
  Draw_TextCentered(b.x0 + o, y, b.x1 + o, y + Font_Height(kNumberFont) - 1, number, kNumberFont, kWhite);
}

// Draws at once instead of setting redraw, so a new current pattern does not end an armed Store or
// Delete. The dark fill removes the old picture, and the veil is laid on again because the fill
// wiped it out.
void DrawCurrentPattern(const SnapshotPage& p) {
  const Box& b = kCurrentBox;
  Fill_Rect(b.x0, b.y0, b.x1, b.y1, kDark);
  DrawPattern(p, b, 0, 4, p.current_pattern, p.kind->current_format);
  if (p.inactive) Veil(b);
  Screen_UpdateRect(b.x0, b.y0, b.x1, b.y1);
}

// Posts both lamps together, so that switching one mode on also shows the other going off. The
// paths must match the item texts of BuildTexts up to the '#'.
void PostLamps(const SnapshotPage& p) {
  char line[ME_PATH_SIZE];
  if (p.kind->dme) {
    std::snprintf(line, sizeof line, "LOCAL@DME Wipe Snapshot@Store#%s", BoolString(p.store));
    Local_Post(line);
    std::snprintf(line, sizeof line, "LOCAL@DME Wipe Snapshot@Delete#%s", BoolString(p.del));
    Local_Post(line);
  } else {
    std::snprintf(line, sizeof line, "LOCAL@%s@Wipe@WipeSS@Store#%s", p.region, BoolString(p.store));
    Local_Post(line);
    std::snprintf(line, sizeof line, "LOCAL@%s@Wipe@WipeSS@Delete#%s", p.region, BoolString(p.del));
    Local_Post(line);
  }
}

void DrawRegisters(SnapshotPage& p) {
  bool any = false;
  for (int32_t i = 0; i < kRegisters; ++i) {
    const Box b = BoxAt(i);
    const Slot& s = p.slot[i];
    // Clears four pixels beyond the box, enough to remove what a pressed box, shifted by two
    // pixels, left behind.
    Fill_Rect(b.x0, b.y0, b.x1 + 4, b.y1 + 4, kBoxGround);
    const int32_t o = s.timer > 0 ? 2 : 0;
    Fill_Rect(b.x0 + o, b.y0 + o, b.x1 + o, b.y1 + o, i == p.current_slot ? p.kind->current_fill : 0x000000);
    if (!Empty(s)) {
      any = true;
      if (p.display_mode == 1) DrawName(b, o, s.name);
      else if (s.pattern >= 1) DrawPattern(p, b, o, 3, s.pattern, p.kind->register_format);
    }
    if (p.inactive) Fill_RectAlpha(b.x0, b.y0, b.x1 + 4, b.y1 + 4, kVeil, kVeilAlpha);
    Screen_UpdateRect(b.x0, b.y0, b.x1 + 4, b.y1 + 4);
  }
  // Delete is offered while at least one register is filled. Deleting the last one brings a list
  // report, and the drawing that follows inhibits the button.
  BT_SetInhibit(kBtnDelete, !p.inactive && any ? 0 : 1);
  p.redraw = 0;
  // The modes last until the registers are drawn again.
  p.store = 0;
  p.del = 0;
  // The lamps are posted after the modes are cleared, so they go out along with them.
  PostLamps(p);
}

void DrawLayout() {
  Fill_Rect(kCurrentFrame.x0, kCurrentFrame.y0, kCurrentFrame.x1, kCurrentFrame.y1, kWhite);
  Fill_Rect(kCurrentPanel.x0, kCurrentPanel.y0, kCurrentPanel.x1, kCurrentPanel.y1, kDark);
  Draw_TextCentered(kCurrentPanel.x0, kCurrentPanel.y0 + 3, kCurrentPanel.x1,
                    kCurrentPanel.y0 + 2 + Font_Height(kTitleFont), "Current Pattern No", kTitleFont, kTitle);
  // All twelve boxes get the background; the registers, the pattern selector and the label are
  // then laid over it.
  for (int32_t i = 0; i < kBoxes; ++i) {
    const Box b = BoxAt(i);
    Blit_Surface(b.x0 - 10, b.y0 - 7, Graphics_Image(IMG_wipe_back));
  }
  const Box sel = BoxAt(kPatternBox);
  Blit_Surface(sel.x0, sel.y0, Graphics_Image(IMG_wipe_pattern_sel));
  const Box label = BoxAt(kLabelBox);
  Draw_TextCentered(label.x0, label.y0, label.x1, label.y1, "Pattern\nNo", kTitleFont, kWhite);
  for (int32_t i = 0; i < kRegisters; ++i) {
    const Box b = BoxAt(i);
    Fill_Rect(b.x0, b.y0, b.x1, b.y1, 0x000000);
  }
  Screen_UpdateAll();
}

// ---- Entry and leaving --------------------------------------------------------------------------------

int32_t Create(SnapshotPage& p, int32_t on) {
  if (!on) {
    // Uses the paths stored on entry, so exactly the items that were added are removed.
    Net_SendCommandF("remove %s", p.attribute_path);
    Net_SendCommandF("remove %s", p.pattern_path);
    return 1;
  }
  const MeSnapshotRegionRow* region = MeSnapshot_PageRegion(p.region, sizeof p.region);
  p.mask = region ? region->mask : 0;
  const int32_t category = PageId_Category(0);
  // The bank's pattern item goes by the bank's own name on both sides (PGM/PST@..., PGM/PST SUB@...),
  // as the wipe pages subscribe it, not by the region name P/P.
  SafeStrCopy(p.bank, MePage_Bank(), sizeof p.bank);
  // Category 2 is the Sub side here. The path then reads, for example, "PGM/PST SUB@Wipe@Main
  // Pattern@Pattern".
  if (category == 2) SafeStrCat(p.bank, " SUB", sizeof p.bank);
  std::snprintf(p.pattern_path, sizeof p.pattern_path, p.kind->pattern_format, p.bank);
  std::snprintf(p.attribute_path, sizeof p.attribute_path, "Snapshot@%s@%s@Pattern Attribute", p.kind->word,
                p.region);
  std::snprintf(p.list_path, sizeof p.list_path, "Snapshot@%s@%s@List", p.kind->word, p.region);
  std::snprintf(p.current_path, sizeof p.current_path, "Snapshot@%s@%s@Current Register", p.kind->word, p.region);
  p.inactive = MePage_SideInactive();
  // A DME page on the Sub side is also inactive while the Sub DME wipe is not enabled, whatever
  // MePage_SideInactive says.
  if (p.kind->dme && category == 2 && !DmeWipeSubEnable) p.inactive = 1;
  DrawLayout();

  for (int32_t i = 0; i < kRegisters; ++i) {
    Slot& s = p.slot[i];
    s.number = kBoxRegister[i];
    s.name[0] = '\0';
    // Every register counts as empty until its list report arrives, so an early touch recalls and
    // deletes nothing.
    SafeStrCopy(s.status, "E", sizeof s.status);
    s.pattern = -1;
    s.timer = 0;
  }
  p.current_slot = -1;
  p.store = 0;
  p.del = 0;
  p.redraw = 0;
  p.countdown = kReadCountdownMs;

  Net_SendCommandF("add %s", p.attribute_path);
  Net_SendCommandF("add %s", p.pattern_path);
  Net_SendCommandF("read %s", p.list_path);
  Net_SendCommandF("read %s", kFlexiDisplay);

  // No register is known to be filled yet; DrawRegisters lifts this once a list report shows one.
  BT_SetInhibit(kBtnDelete, 1);
  if (p.inactive) {
    BT_SetInhibit(kBtnStore, 1);
    if (((CurrentPageId >> 16) & 0xFF) == p.kind->page_byte) {
      // Saved before the veil is drawn, so the copy holds the unveiled picture.
      Screen_SaveRect(kSaveX, kSaveY, kSaveW, kSaveH);
      Veil(kInactiveVeil);
      Screen_UpdateRect(kInactiveVeil.x0, kInactiveVeil.y0, kInactiveVeil.x1, kInactiveVeil.y1);
    }
  }
  return 0;
}

// ---- Messages ---------------------------------------------------------------------------------------

SnapshotPage* g_keypad_page = nullptr;  // the page whose pattern keypad is open

// Called by the keypad with the address of a double. The fraction is dropped by the cast, and the
// box is not redrawn here: the new pattern shows when the item reports it.
int32_t OnPatternEntered(intptr_t value) {
  const double* v = reinterpret_cast<const double*>(value);
  if (!v || !g_keypad_page) return 0;
  Net_SendCommandF("put %s#%d", g_keypad_page->pattern_path, static_cast<int32_t>(*v));
  return 0;
}

// The touched box is drawn pressed from the next tick on.
void Flash(SnapshotPage& p, Slot& s) {
  s.timer = kFlashMs;
  p.redraw = 1;
}

// An armed Store comes first, then Delete, then recall. A locked register refuses store and delete
// and cancels the mode. An unlocked one is overwritten by Store without a question, filled or not.
void PressRegister(SnapshotPage& p, Slot& s) {
  const char* word = p.kind->word;
  if (p.store) {
    if (Locked(s)) {
      p.store = 0;
      PostLamps(p);
      return;
    }
    // The mask goes out in hexadecimal and the register in decimal: mask 0x10 and register 7 give
    // "#10,7". Flash asks for a redraw, and that ends the Store mode after one touch.
    Net_SendCommandF("put Snapshot@%s@Store#%x,%d", word, p.mask, s.number);
    Flash(p, s);
  } else if (p.del) {
    // Touching an empty register leaves Delete armed, so another one can be chosen.
    if (Empty(s)) return;
    if (Locked(s)) {
      p.del = 0;
      PostLamps(p);
      return;
    }
    // No Flash here, so the mode stays on until something else asks for a redraw, such as the list
    // report of the emptied register.
    Net_SendCommandF("put Snapshot@%s@Delete#%x,%d,%d", word, p.mask, s.number, s.number);
  } else if (!Empty(s)) {
    Net_SendCommandF("put Snapshot@%s@Recall#%x,%d", word, p.mask, s.number);
    // A register whose pattern has not been reported yet (-1) recalls without a pattern put: the
    // placeholder is no pattern, and sending it would set the bank's pattern to -1.
    if (s.pattern >= 0) Net_SendCommandF("put %s#%d", p.pattern_path, s.pattern);
    Flash(p, s);
  }
}

void OnPress(SnapshotPage& p, int32_t x, int32_t y) {
  if (Frame_IsDefaultRecall() || p.inactive) return;
  for (int32_t i = 0; i < kBoxes; ++i) {
    const Box b = BoxAt(i);
    if (x < b.x0 || x >= b.x1 || y < b.y0 || y >= b.y1) continue;
    if (i < kRegisters) {
      PressRegister(p, p.slot[i]);
    } else if (i == kPatternBox) {
      Page_Redraw();
      // The callback receives just the value, so the page is kept here. Both pages are static
      // objects, which keeps the pointer valid after the page is left.
      g_keypad_page = &p;
      Box_Open(BOX_NUMPAD, "Pattern", BoxArg(p.kind->pad_minimum), BoxArg(p.kind->pad_maximum), 0,
               BoxArg(&OnPatternEntered));
    }
    return;
  }
}

void OnTick(SnapshotPage& p, intptr_t elapsed) {
  // Drawing comes before the timers are counted down. A tick longer than kFlashMs would otherwise
  // end the press before it was ever shown. The release sets redraw again and is drawn on the
  // following tick.
  if (p.redraw) DrawRegisters(p);
  for (Slot& s : p.slot) {
    if (s.timer <= 0) continue;
    s.timer -= static_cast<int32_t>(elapsed);
    if (s.timer <= 0) {
      s.timer = 0;
      p.redraw = 1;
    }
  }
  if (p.countdown > 0) {
    p.countdown -= static_cast<int32_t>(elapsed);
    if (p.countdown <= 0) {
      p.countdown = 0;
      // Sent once per entry, as the countdown is then 0 and is set again in Create alone.
      Net_SendCommandF("read %s", p.current_path);
    }
  }
}

// Takes "number,name,status". "7,Sunset,L" sets box 0 to the name "SUNSET" and locked. A report
// with another field count or a register outside 1..10 is dropped without a redraw.
void OnList(SnapshotPage& p, const char* value) {
  char text[ME_PATH_SIZE];
  // A private copy, because Split_Commas is handed a writable buffer and value is const.
  SafeStrCopy(text, value ? value : "", sizeof text);
  char* f[3];
  if (Split_Commas(text, f, 3) != 3) return;
  Slot* s = SlotOf(p, Number(f[0], 1, kRegisters));
  if (!s) return;
  SafeStrCopy(s->name, f[1], sizeof s->name);
  Str_ToUpper(s->name);
  SafeStrCopy(s->status, f[2], sizeof s->status);
  // An emptied DME register gets pattern 0, so the old number does not linger in the slot.
  if (p.kind->dme && Empty(*s)) s->pattern = 0;
  p.redraw = 1;
}

void OnAttribute(SnapshotPage& p, const char* value) {
  char text[ME_PATH_SIZE];
  SafeStrCopy(text, value ? value : "", sizeof text);
  char* f[2];
  if (Split_Commas(text, f, 2) != 2) return;
  Slot* s = SlotOf(p, Number(f[0], 1, kRegisters));
  const int32_t pattern = Number(f[1], 0, p.kind->pattern_maximum);
  if (!s || pattern < 0) return;
  s->pattern = pattern;
  // Entry brings reports that only fill in the patterns, so none is taken as current while the
  // countdown runs. Afterwards the register reported last becomes current: a report "3,120" on the
  // wipe page selects box 8. On the DME page pattern 0 selects none.
  const bool may_be_current = p.countdown <= 0 && (!p.kind->dme || pattern >= 1);
  p.current_slot = may_be_current ? static_cast<int32_t>(s - p.slot) : -1;
  p.redraw = 1;
}

void OnValue(SnapshotPage& p, intptr_t a, const char* value) {
  if (MePath_Is(a, p.pattern_path)) {
    const int32_t n = Number(value, 1, p.kind->pattern_maximum);
    // Text that is no number, 0, or a number above the kind's maximum leaves the shown pattern as
    // it was.
    if (n < 0) return;
    p.current_pattern = n;
    DrawCurrentPattern(p);
  } else if (MePath_Is(a, kFlexiDisplay)) {
    if (value && std::strcmp(value, "Pattern") == 0) p.display_mode = 0;
    else if (value && std::strcmp(value, "Register Name") == 0) p.display_mode = 1;
    // An unknown word keeps the display mode but still causes a drawing.
    p.redraw = 1;
  } else if (MePath_Is(a, p.list_path)) {
    OnList(p, value);
  } else if (MePath_Is(a, p.attribute_path)) {
    OnAttribute(p, value);
  }
}

// Tells the buttons apart by their item path. The jump button's path contains neither word and
// falls through without touching the modes.
void OnButton(SnapshotPage& p, const char* path) {
  if (!path) return;
  if (std::strstr(path, "Store")) {
    p.store = !p.store;
    if (p.store) p.del = 0;
  } else if (std::strstr(path, "Delete")) {
    p.del = !p.del;
    if (p.del) p.store = 0;
  } else {
    return;
  }
  PostLamps(p);
}

// Shared by both pages. The meaning of a and b depends on the code: elapsed milliseconds for a
// tick, coordinates for a press, path and value text for an item, and the path in a for a button.
int32_t Proc(SnapshotPage& p, uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_TICK: OnTick(p, a); break;
    case MSG_PRESS: OnPress(p, static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM: OnValue(p, a, reinterpret_cast<const char*>(b)); break;
    case LMSG_BTNSEL: OnButton(p, reinterpret_cast<const char*>(a)); break;
    default: break;
  }
  return 0;
}

}  // namespace

int32_t MeWipeSnapshot_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_wipe, code, a, b);
}
int32_t MeWipeSnapshot_Create(int32_t on) { return Create(g_wipe, on); }
int32_t MeDmeWipeSnapshot_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_dme, code, a, b);
}
int32_t MeDmeWipeSnapshot_Create(int32_t on) { return Create(g_dme, on); }

const PageProcPair MeWipeSnapshotPair = {MeWipeSnapshot_Proc, MeWipeSnapshot_Create};
const PageProcPair MeDmeWipeSnapshotPair = {MeDmeWipeSnapshot_Proc, MeDmeWipeSnapshot_Create};
