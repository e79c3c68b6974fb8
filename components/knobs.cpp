// The knob column (component kind 5): up to ten knobs on knob pages of five, changed by wheel, drag
// and keypad, sending server items or posting page-local changes to the page code.
#include "components/knobs.h"

#include <SDL/SDL.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "components/frame.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/text.h"
#include "core/timecode.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"

// The list of knobs ends at the first slot whose id is -1. Every walk here stops there or at
// NB_MAX_KNOBS, so code that fills slot n has to close slot n + 1. With ten knobs the mark lands
// in slot 10, so NB_SLOTS must exceed NB_MAX_KNOBS. The initializer makes the list start out
// empty.
KnobObject NBObjects[NB_SLOTS] = {{-1}};
// Set when OpenKeypad runs. It points at a slot and not at a particular knob: removing an earlier
// slot or building a new table changes what it shows. The code here finds the edited knob again by
// the id in g.edited.
KnobObject* NB_EditedKnob = nullptr;

namespace {

constexpr int32_t kLogCategory = 6;
constexpr const char* kOverflowLine = "Buffer overflow for NB Objects!!\n";

constexpr int32_t kTitleSize = 256;
constexpr int32_t kValueTextSize = 256;  // a value as drawn
constexpr int32_t kSendTextSize = 64;    // a value as sent
constexpr int32_t kRangeTextSize = 16;   // a range text of the keypad box
constexpr int32_t kHoldMs = 500;
constexpr int32_t kHeaderFlashMs = 150;
constexpr int32_t kPageMemorySize = 256;

// Screen layout (inclusive corners).
constexpr int32_t kColumnX0 = 706;
constexpr int32_t kColumnX1 = 799;
constexpr int32_t kColumnY0 = 73;
constexpr int32_t kColumnY1 = 545;
constexpr int32_t kPageKeyX1 = 792;
constexpr int32_t kPageKeyY1 = 120;
constexpr int32_t kRowsY0 = 127;
constexpr int32_t kRowsY1 = 534;
constexpr int32_t kRowPitch = 82;
constexpr int32_t kRowZone = 81;     // a row's middle-button zone is y0..y0 + 81
constexpr int32_t kRowHeight = 79;   // the rectangle a row updates
constexpr int32_t kBarX = 714;
constexpr int32_t kBarWidth = 80;
constexpr int32_t kValueRight = 790;

constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kBarGround = 0x006464;
constexpr RgbColor kCursor = 0x00FFFF;
constexpr RgbColor kValidText = 0x78FFFF;
constexpr RgbColor kInvalidText = 0x3C7878;
constexpr RgbColor kCounterText = 0xC8C8C8;

constexpr const char kPanelKnobPrefix[] = "Panel@Common@Knob";
// Must equal the length of the text above, since StartsWith compares exactly this many characters;
// the same holds for the two lengths below.
constexpr size_t kPanelKnobPrefixLen = 17;
constexpr const char kLocalPrefix[] = "LOCAL";
constexpr size_t kLocalPrefixLen = 5;
constexpr const char kLocalItemPrefix[] = "LOCAL@";
constexpr size_t kLocalItemPrefixLen = 6;

enum class PathKind { PanelKnob, Local, Server };

struct PageMemoryEntry {
  const KnobRecord* table;
  int32_t page;
};

// State that outlives a single message. Pages count from 0. The field edited holds a knob id while
// dragged holds a row position 1..5, and 0 means none for both. header_flash is the milliseconds
// left, and quiet and skip_removal are one-shot flags that NB_Create clears when it uses them.
struct ColumnState {
  int32_t shown_page = 0;
  int32_t last_page = 0;
  int32_t edited = 0;
  int32_t dragged = 0;
  // Written by OpenKeypad and NB_AddEditValue with the value the keypad edit has reached.
  double keypad_value = 0.0;
  char title[kTitleSize] = "";
  int32_t header_dirty = 0;
  int32_t header_flash = 0;
  int32_t rows_dirty = 0;
  PageMemoryEntry memory[kPageMemorySize] = {};
  int32_t memory_count = 0;
  int32_t memory_current = -1;  // the entry of the table shown, -1 when it has none
  int32_t quiet = 0;
  int32_t skip_removal = 0;
  uint32_t last_up = 0;
  uint32_t last_down = 0;
  ScreenRect touch = {0, 0, -1, -1};  // empty until the first build
};
ColumnState g;

void WarpWithSdl(int32_t x, int32_t y) {
  SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
}
// Replaceable through NB_SetPointerWarp, so a drag can start without SDL moving the pointer.
NB_PointerWarp g_warp = WarpWithSdl;

// ---- Knob helpers ----

bool StartsWith(const char* text, const char* prefix, size_t n) {
  return std::strncmp(text, prefix, n) == 0;
}

// Decides who owns a value. PanelKnob values are kept here and posted to the page code, Local ones
// are posted and left for the page code to set, and Server ones are sent as commands. The prefix
// must stand at the start, so "LOCAL@Panel@Common@Knob1" is Local and not PanelKnob.
PathKind KindOf(const char* path) {
  if (StartsWith(path, kPanelKnobPrefix, kPanelKnobPrefixLen)) return PathKind::PanelKnob;
  if (StartsWith(path, kLocalPrefix, kLocalPrefixLen)) return PathKind::Local;
  return PathKind::Server;
}

// The item that "add" and "remove" name for a path, or null for none: a "LOCAL@" path names the
// rest after "LOCAL@", other "LOCAL" paths and empty paths nothing.
const char* SubscribedItem(const char* path) {
  if (path[0] == '\0') return nullptr;
  if (StartsWith(path, kLocalItemPrefix, kLocalItemPrefixLen)) return path + kLocalItemPrefixLen;
  if (StartsWith(path, kLocalPrefix, kLocalPrefixLen)) return nullptr;
  return path;
}

// The item that value messages are matched against.
const char* MatchedItem(const char* path) {
  return StartsWith(path, kLocalItemPrefix, kLocalItemPrefixLen) ? path + kLocalItemPrefixLen : path;
}

void Subscribe(const KnobObject& k) {
  if (const char* item = SubscribedItem(k.path)) Net_SendCommandF("add %s", item);
}
void Unsubscribe(const KnobObject& k) {
  if (const char* item = SubscribedItem(k.path)) Net_SendCommandF("remove %s", item);
}
// The stack and the physical-knob bindings leave every "LOCAL" path alone.
bool IsServerSubscribed(const KnobObject& k) {
  return k.path[0] != '\0' && !StartsWith(k.path, kLocalPrefix, kLocalPrefixLen);
}

// An id packs the position in its low four bits and the knob page in the next four: 0x12 (18) is
// position 2 on page 1, the second page. AtPosition builds the same number as 1 * 16 + 2.
int32_t PositionOf(int32_t id) { return id & 0x0F; }
int32_t PageOf(int32_t id) { return (id >> 4) & 0x0F; }
bool OnShownPage(const KnobObject& k) { return PageOf(k.id) == g.shown_page; }
// Positions count from 1, so position 3 starts at 127 + 82 * 2 = 291.
int32_t RowY(int32_t position) { return kRowsY0 + kRowPitch * (position - 1); }
bool ValidPosition(int32_t position) { return position >= 1 && position <= NB_ROWS; }

int32_t Count() {
  int32_t n = 0;
  while (n < NB_MAX_KNOBS && NBObjects[n].id != -1) ++n;
  return n;
}

// The last match wins, so a pushed knob with the id of an earlier one covers it for drawing
// updates and input until it is popped.
KnobObject* FindLast(int32_t id) {
  KnobObject* found = nullptr;
  for (int32_t i = 0; i < NB_MAX_KNOBS && NBObjects[i].id != -1; ++i)
    if (NBObjects[i].id == id) found = &NBObjects[i];
  return found;
}

KnobObject* FindFirst(int32_t id) {
  for (int32_t i = 0; i < NB_MAX_KNOBS && NBObjects[i].id != -1; ++i)
    if (NBObjects[i].id == id) return &NBObjects[i];
  return nullptr;
}

// The knob of the shown knob page at a position 1..5.
KnobObject* AtPosition(int32_t position) { return FindLast(g.shown_page * 16 + position); }

// Values are rounded half away from zero everywhere; out-of-range values saturate.
int32_t RoundHalfAway(double v) {
  // Adding 0.5 before floor, or subtracting it before ceil, makes 2.5 become 3 and -2.5 become -3.
  // The range checks come before the cast because casting an out-of-range double to int32_t is
  // undefined behaviour.
  const double r = v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
  if (!(r >= static_cast<double>(INT32_MIN))) return INT32_MIN;  // also NaN
  if (r > static_cast<double>(INT32_MAX)) return INT32_MAX;
  return static_cast<int32_t>(r);
}

// Cuts toward zero, unlike RoundHalfAway: 12.9 gives frame 12 in a time code, not 13. The first
// test is written negated so that NaN also ends up at INT32_MIN.
int32_t TruncToInt(double v) {
  if (!(v >= static_cast<double>(INT32_MIN))) return INT32_MIN;
  if (v > static_cast<double>(INT32_MAX)) return INT32_MAX;
  return static_cast<int32_t>(v);
}

// A table row may run backwards, with minimum greater than maximum, so limits are compared through
// Lower and Upper and not read directly from the fields.
double Lower(const KnobObject& k) { return k.minimum < k.maximum ? k.minimum : k.maximum; }
double Upper(const KnobObject& k) { return k.minimum < k.maximum ? k.maximum : k.minimum; }
double Clamp(const KnobObject& k, double v) {
  if (v < Lower(k)) return Lower(k);
  if (v > Upper(k)) return Upper(k);
  return v;
}

// The bar fraction of a value, 0 for an empty range.
double Fraction(const KnobObject& k, double v) {
  if (k.maximum == k.minimum) return 0.0;
  // The signed division also handles backward ranges: minimum 100, maximum 0 and value 75 give -25
  // / -100 = 0.25, so minimum is at the left end of the bar either way.
  double f = (v - k.minimum) / (k.maximum - k.minimum);
  if (f < 0.0) f = 0.0;
  if (f > 1.0) f = 1.0;
  return f;
}

// Formats 1, 2 and 4 are the number of decimals, 16 is a rounded integer and 32 a time code. Any
// other format gives an empty text. The same text is used for drawing and for "put" commands.
void FormatValue(char* out, size_t size, double v, uint32_t format) {
  switch (format) {
    case 1: std::snprintf(out, size, "%.1f", v); break;
    case 2: std::snprintf(out, size, "%.2f", v); break;
    case 4: std::snprintf(out, size, "%.4f", v); break;
    case 16: std::snprintf(out, size, "%d", RoundHalfAway(v)); break;
    case 32: SafeStrCopy(out, Timecode_Format(TruncToInt(v), 3), size); break;
    default: out[0] = '\0'; break;
  }
}

// The keypad's range texts: time codes as whole frame counts.
void FormatRange(char* out, size_t size, double v, uint32_t format) {
  if (format == 16 || format == 32)
    std::snprintf(out, size, "%d", RoundHalfAway(v));
  else
    FormatValue(out, size, v, format);
}

// During a hold, value is the operator's target and held_value the last value known from outside.
// Drawing uses the latter, while the wheel goes on from value, so quick turns add up without
// waiting for the server's replies.
double ShownValue(const KnobObject& k) { return k.hold ? k.held_value : k.value; }

// The value text as the knob draws it.
void ValueText(const KnobObject& k, char* out, size_t size) {
  // A text set with NB_SetStrVar is used just for time code knobs whose minimum is below zero;
  // other knobs ignore it and format their number.
  if (k.format == 32 && k.minimum < 0 && k.value_text)
    SafeStrCopy(out, k.value_text, size);
  else
    FormatValue(out, size, ShownValue(k), k.format);
}

void Post(uint32_t code, intptr_t a, intptr_t b, intptr_t c) {
  // What the page queues for a page knob's value follows from the knob, not from the operator's
  // command: the menu-macro recorder keeps out of it.
  const bool value = code == LMSG_KNOBVAR || code == LMSG_KNOBFVAR;
  const int32_t held = MenuMacroRecordHold;
  // The old state is saved and put back, not simply cleared, so a Post made while the recorder is
  // already held, for instance from inside another handler, does not release it early.
  if (value) MenuMacroRecordHold = 1;
  DispatchMessage(code, a, b, c, 0);
  if (value) MenuMacroRecordHold = held;
}

// A change of a page-local knob: the rounded value, then the exact one.
void PostChange(const KnobObject& k, double v) {
  // The page code may rebuild the column while it handles the first message.
  const int32_t id = k.id;
  Post(LMSG_KNOBVAR, id, RoundHalfAway(v), 1);
  // The second message carries the address of the parameter v, which is gone once this function
  // returns, so a receiver has to read the number during the dispatch.
  Post(LMSG_KNOBFVAR, id, reinterpret_cast<intptr_t>(&v), 1);
}

// Fills a slot with a fresh knob that has no valid value yet. The label pointer is borrowed, so
// the text must outlive the slot. The caller sets g.title first when the path depends on it, and
// closes the next slot afterwards.
void SetUp(KnobObject& k, const KnobRecord& row) {
  k.id = row.id;
  k.label = row.label;
  k.format = row.format;
  k.minimum = row.minimum;
  k.maximum = row.maximum;
  k.step = row.step;
  k.redraw = 1;
  Path_ExpandSubst(k.path, row.path ? row.path : "", g.title, sizeof k.path);
  // ValueMessage compares this checksum before the path, so it must be computed again whenever the
  // path changes, and over the part without "LOCAL@" because that is how items are named in
  // messages.
  k.path_checksum = Path_Checksum(MatchedItem(k.path));
  k.value = 0.0;
  k.valid = 0;
  k.held_value = 0.0;
  k.hold = 0;
  k.hold_timer = 0;
  k.value_text = nullptr;
}

void Close(int32_t n) {
  NBObjects[n].id = -1;
  NBObjects[n].path[0] = '\0';
}

void BlankRow(int32_t position) {
  if (!ValidPosition(position)) return;
  Blit_SurfaceUpd(kColumnX0, RowY(position), Graphics_Image(IMG_NB_blank));
}

void BlankAllRows() {
  for (int32_t p = 1; p <= NB_ROWS; ++p) BlankRow(p);
}

// Removes slot i, moving the knobs after it up.
void RemoveSlot(int32_t i) {
  const int32_t n = Count();
  for (int32_t j = i; j + 1 < n; ++j) NBObjects[j] = NBObjects[j + 1];
  Close(n - 1);
}

// ---- Page-id rules ----

struct PageRules {
  bool dme_wipe;    // page-local H/V knobs post the exact value only
  bool crop_limit;  // crop knobs keep their sign
};

// Both rules match only ids beginning with hex 1, so the M/E-4 and M/E-5 pages (0x8...) are not
// among them.
PageRules RulesOf(uint32_t page) {
  PageRules r;
  // The masks drop hex digits from the comparison. 0xF00FFFFF ignores the second and third digit,
  // so 0x10260003 becomes 0x10060003 and matches; 0xF0FFFFFF ignores the second digit alone.
  r.dme_wipe = (page & 0xF00FFFFFu) == 0x10060003u || (page & 0xF0FFFFFFu) == 0x10650000u;
  // Besides the masked family, the single page id 0x41110000 takes the crop limit, compared in
  // full.
  r.crop_limit = page == 0x41110000u || (page & 0xF00FFFFFu) == 0x10050002u;
  return r;
}

// On the crop pages an H or All value above 0 becomes 0, and so does a V value below 0: an H knob
// dragged to 5 sends 0, one dragged to -5 sends -5. Other pages and paths pass through unchanged.
double CropLimit(const KnobObject& k, double v) {
  if (!RulesOf(CurrentPageId).crop_limit) return v;
  if ((std::strstr(k.path, "@Border/Crop@Crop@H") || std::strstr(k.path, "@Border/Crop@Crop@All")) &&
      v > 0)
    return 0;
  if (std::strstr(k.path, "@Border/Crop@Crop@V") && v < 0) return 0;
  return v;
}

bool IsDmeWipeException(const KnobObject& k) {
  if (!RulesOf(CurrentPageId).dme_wipe || !k.label) return false;
  if ((std::strcmp(k.label, "H") == 0 || std::strcmp(k.label, "All") == 0) && k.minimum == -100)
    return true;
  return std::strcmp(k.label, "V") == 0 && k.minimum == 100;
}

// The three branches of an operator change (wheel or drag) to the value v.
void ApplyOperatorChange(KnobObject& k, double v, bool crop) {
  switch (KindOf(k.path)) {
    case PathKind::PanelKnob:
      k.value = v;
      k.valid = 1;
      if (k.hold) k.hold_timer = kHoldMs;
      k.redraw = 1;
      PostChange(k, v);
      return;
    case PathKind::Local:
      if (IsDmeWipeException(k)) {
        // Here KNOBVAR carries the address of the exact value and 0 as its third argument, whereas
        // PostChange sends a rounded integer with 1. A receiver tells the two forms apart by that
        // argument.
        Post(LMSG_KNOBVAR, k.id, reinterpret_cast<intptr_t>(&v), 0);
        return;
      }
      PostChange(k, v);
      return;
    case PathKind::Server: {
      if (crop) v = CropLimit(k, v);
      char text[kSendTextSize];
      FormatValue(text, sizeof text, v, k.format);
      Net_SendCommandF("put %s#%s", k.path, text);
      Net_SendCommandF("read %s", k.path);
      // The old value is saved just at the start of a hold. Doing it on each change would
      // overwrite held_value, which ValueMessage keeps up to date meanwhile, with the operator's
      // own target. Example: at 10 the wheel asks for 11; the knob shows 10 until the server
      // reports 11, and after 500 ms without further changes value takes over held_value.
      if (!k.hold) {
        k.hold = 1;
        k.held_value = k.value;
      }
      k.hold_timer = kHoldMs;
      k.value = v;
      k.valid = 1;
      k.redraw = 1;
      return;
    }
  }
}

// Takes a row counted from 0, unlike the positions elsewhere. Wheel up moves toward minimum and
// wheel down toward maximum for the decimal formats; integers and time codes step by -1 and +1.
int32_t WheelStep(int32_t row, bool up) {
  Log(1, kLogCategory, up ? "wheelup(%d) called." : "wheeldown(%d) called.", row);
  KnobObject* k = AtPosition(row + 1);
  if (!k) return -1;
  uint32_t& previous = up ? g.last_up : g.last_down;
  uint32_t now = Clock_Ticks();
  // Two turns within the same tick, or a tick counter that has gone back, would give a zero or
  // wrapped difference below. Forcing the difference to 1 caps the factor at 10.
  if (now <= previous) now = previous + 1;
  const double factor = 10.0 / static_cast<double>(now - previous);
  double step;
  if (k->format == 16 || k->format == 32)
    step = up ? -1.0 : 1.0;
  else
    step = (up ? k->minimum - k->maximum : k->maximum - k->minimum) / 100.0 * factor;
  ApplyOperatorChange(*k, Clamp(*k, k->value + step), !up);
  previous = now;
  return 0;
}

// ---- Drawing ----

void DrawKnob(KnobObject& k) {
  const int32_t position = PositionOf(k.id);
  // A knob on another page drops its request instead of keeping it. This loses nothing, because
  // NextKnobPage marks all knobs again when the page changes.
  if (!OnShownPage(k) || !ValidPosition(position)) {
    k.redraw = 0;
    return;
  }
  const int32_t y0 = RowY(position);
  const bool edited = g.edited != 0 && k.id == g.edited;
  Blit_Surface(kColumnX0, y0, Graphics_Image(edited ? IMG_NB_on : IMG_NB_off));
  if (k.label) Draw_Text(720, y0 + 10, k.label, 3, kWhite);
  Fill_Rect(kBarX, y0 + 35, kBarX + kBarWidth, y0 + 44, kBarGround);
  if (g.dragged == position) {
    Draw_HLine(kBarX, y0 + 34, kBarWidth, kCursor);
    Draw_HLine(kBarX, y0 + 45, kBarWidth, kCursor);
  }
  double v = ShownValue(k);
  if (k.valid && k.minimum != k.maximum) {
    // Rounded as in the value text, so the marker and the printed integer agree.
    if (k.format == 16) v = RoundHalfAway(v);
    const int32_t pos = static_cast<int32_t>(kBarWidth * Fraction(k, v) + 0.5);
    // Draws a glow on both sides of the marker. The shade falls from 146 at distance 2 to 100 at
    // distance 25, which is the 0x64 of kBarGround, so it fades into the bar without an edge. The
    // tests keep the lines inside the bar.
    for (int32_t d = 2; d <= 25; ++d) {
      const uint32_t shade = static_cast<uint32_t>(150 - 2 * d);
      const RgbColor colour = (shade << 8) | shade;
      if (pos - d >= 0) Draw_VLine(kBarX + pos - d, y0 + 35, 10, colour);
      if (pos + d <= kBarWidth) Draw_VLine(kBarX + pos + d, y0 + 35, 10, colour);
    }
    if (pos >= 1) Draw_VLine(kBarX - 1 + pos, y0 + 35, 10, kCursor);
    if (pos <= kBarWidth - 1) Draw_VLine(kBarX + 1 + pos, y0 + 35, 10, kCursor);
    Draw_VLine(kBarX + pos, y0 + 35, 10, kCursor);
  }
  char text[kValueTextSize];
  ValueText(k, text, sizeof text);
  // Only the low 16 bits of the extent are taken as the width; the text is then right-aligned at
  // kValueRight.
  const int32_t width = Text_Extent(text, 7) & 0xFFFF;
  Draw_Text(kValueRight - width, y0 + 50, text, 7, k.valid ? kValidText : kInvalidText);
  Screen_UpdateRect(kColumnX0, y0, kColumnX1, y0 + kRowHeight);
  k.redraw = 0;
}

void DrawHeader() {
  g.header_dirty = 0;
  if (g.last_page > 0) {
    Blit_SurfaceUpd(kColumnX0, kColumnY0, Graphics_Image(g.header_flash ? IMG_NBS_on : IMG_NBS_off));
    char counter[24];
    std::snprintf(counter, sizeof counter, "%d/%d", g.shown_page + 1, g.last_page + 1);
    Draw_TextUpd(766, 104, counter, 5, kCounterText);
  } else {
    Blit_SurfaceUpd(kColumnX0, kColumnY0, Graphics_Image(IMG_NBS_blank));
  }
  // Drawn after the background, which would otherwise cover it.
  Draw_TextUpd(713, 83, g.title, 4, kWhite);
}

void Tick(int32_t elapsed) {
  // Must come before the knob loop: blanking afterwards would wipe the rows just drawn.
  if (g.rows_dirty) {
    BlankAllRows();
    for (int32_t i = 0; i < NB_ROWS && NBObjects[i].id != -1; ++i) NBObjects[i].redraw = 1;
    g.rows_dirty = 0;
  }
  for (int32_t i = 0; i < NB_MAX_KNOBS && NBObjects[i].id != -1; ++i) {
    KnobObject& k = NBObjects[i];
    if (k.hold && k.hold_timer > 0) {
      k.hold_timer -= elapsed;
      if (k.hold_timer <= 0) {
        k.hold_timer = 0;
        // The hold ends by accepting the outside value, so a server that limited or refused the
        // change wins over what the operator asked for.
        k.value = k.held_value;
        k.hold = 0;
        k.redraw = 1;
      }
    }
    if (k.redraw) DrawKnob(k);
  }
  if (g.header_dirty) DrawHeader();
  // Counted down after drawing, so the lit header is seen for at least one tick. When the time
  // runs out the header is marked dirty and the next tick draws it unlit.
  if (g.header_flash != 0) {
    g.header_flash -= elapsed;
    if (g.header_flash <= 0) {
      g.header_flash = 0;
      g.header_dirty = 1;
    }
  }
}

// ---- Input ----

bool Inside(const ScreenRect& r, int32_t x, int32_t y) {
  return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
}

// The row position 1..5 under a touch or wheel turn, 0 outside the rows.
int32_t RowAt(int32_t x, int32_t y) {
  if (x < kColumnX0 || x > kColumnX1 || y < kRowsY0 || y > kRowsY1) return 0;
  // Each row owns 82 lines, gaps included: y 208 still gives row 1 and y 209 gives row 2. The
  // limit at 534 keeps the result at 5 or below.
  return (y - kRowsY0) / kRowPitch + 1;
}

// The row whose middle-button zone (y0..y0 + 81) holds the point, 0 for none.
int32_t ZoneAt(int32_t x, int32_t y) {
  if (x < kColumnX0 || x > kColumnX1) return 0;
  // This zone reaches slightly lower than RowAt for the last row: row 5 starts at 455 and its zone
  // ends at 536, while RowAt stops at 534.
  for (int32_t p = 1; p <= NB_ROWS; ++p)
    if (y >= RowY(p) && y <= RowY(p) + kRowZone) return p;
  return 0;
}

bool ContainsPanelCommon(const KnobObject& k) { return std::strstr(k.path, "Panel@Common@") != nullptr; }

void NextKnobPage() {
  if (g.last_page == 0) return;
  // Wraps round: with last_page 2 the key goes 0, 1, 2, 0. The new page is also stored in the
  // memory entry, so building the same table again opens it there.
  g.shown_page = g.shown_page >= g.last_page ? 0 : g.shown_page + 1;
  g.header_dirty = 1;
  g.header_flash = kHeaderFlashMs;
  for (int32_t i = 0; i < NB_MAX_KNOBS && NBObjects[i].id != -1; ++i) NBObjects[i].redraw = 1;
  BlankAllRows();
  if (g.memory_current >= 0) g.memory[g.memory_current].page = g.shown_page;
  // Posted last, when the column state is complete, as the receiver may act on the column.
  Post(LMSG_KNOBPAGE, g.shown_page, 0, 0);
}

void OpenKeypad(KnobObject& k) {
  // Read before g.edited is overwritten, because the test depends on a knob having been edited
  // already. An open box is relabelled for the new knob instead of being opened a second time.
  const bool box_open = g.edited != 0 && Box_GetOpenKind() != 0;
  g.edited = k.id;
  k.redraw = 1;
  g.keypad_value = ShownValue(k);
  ValueText(k, BoxInitialValue, BOX_INITIAL_VALUE_SIZE);
  char minimum[kRangeTextSize];
  char maximum[kRangeTextSize];
  FormatRange(minimum, sizeof minimum, k.minimum, k.format);
  FormatRange(maximum, sizeof maximum, k.maximum, k.format);
  const intptr_t mode = k.format == 32 ? 2 : 0;
  NB_EditedKnob = &k;
  if (box_open) {
    Box_SetRange(k.label, minimum, maximum, mode, 0);
  } else {
    const intptr_t first = k.format == 32 ? RoundHalfAway(k.value) : 0;
    Box_Open(BOX_KNOBPAD, k.label, BoxArg(minimum), BoxArg(maximum), mode, first);
  }
}

void TouchKnob(int32_t position) {
  // The knob edited before is marked first, so it loses its highlight at the next tick even when
  // the touched row turns out to be empty.
  if (KnobObject* previous = g.edited ? FindLast(g.edited) : nullptr) previous->redraw = 1;
  KnobObject* k = AtPosition(position);
  if (!k) return;
  if (Frame_IsDefaultRecall()) {
    if (ContainsPanelCommon(*k))
      Post(LMSG_KNOBDEFAULT, k->id, 0, 0);
    else
      Net_SendCommandF("default %s", k->path);
    // Default recall serves one touch and is then switched off. A touch on a row without a knob
    // returns earlier and leaves it on.
    Frame_SetDefaultRecall(0);
    return;
  }
  OpenKeypad(*k);
}

void PressHandling(int32_t x, int32_t y, int32_t button) {
  // With MouseSliderControl set, button 3 opens the keypad and the other buttons drag; without it
  // the roles are swapped. A pending default recall blocks dragging in the first mode, so the
  // touch reaches TouchKnob and recalls the default.
  const bool slider = MouseSliderControl ? (button != 3 && !Frame_IsDefaultRecall()) : button == 3;
  const int32_t position = RowAt(x, y);
  if (position == 0) return;
  KnobObject* k = AtPosition(position);
  if (slider && k) {
    g.dragged = position;
    // Puts the pointer on the marker so that the first motion does not make the value jump. At a
    // fraction of 0.25 this is 714 + 20 = 734, which drag turns back into 20 / 80. The y is the
    // middle of the bar, 40 lines below the top of the row.
    const int32_t px = kBarX + static_cast<int32_t>(kBarWidth * Fraction(*k, k->value) + 0.5);
    g_warp(px, 167 + kRowPitch * (position - 1));
    return;
  }
  TouchKnob(position);
}

void Press(int32_t x, int32_t y, int32_t button) {
  // Before the first build the rectangle is empty, so no press gets past this test.
  if (!Inside(g.touch, x, y)) return;
  if (button == 2) {
    const int32_t position = ZoneAt(x, y);
    KnobObject* k = position ? AtPosition(position) : nullptr;
    if (!k) return;
    if (ContainsPanelCommon(*k)) {
      Post(LMSG_KNOBDEFAULT, k->id, 0, 0);
    } else {
      Net_SendCommandF("default %s", k->path);
      Net_SendCommandF("read %s", k->path);
    }
    return;
  }
  if (button != 3 && x >= kColumnX0 && x <= kPageKeyX1 && y >= kColumnY0 && y <= kPageKeyY1) {
    NextKnobPage();
    return;
  }
  PressHandling(x, y, button);
}

void Release() {
  if (g.dragged == 0) return;
  // Marked so that the next tick removes the two cursor lines around the bar.
  if (KnobObject* k = AtPosition(g.dragged)) k->redraw = 1;
  g.dragged = 0;
}

// Visits all knobs without stopping at a match, since several may show the same item. The checksum
// sorts out most mismatches cheaply, but the string comparison decides, as different paths can
// share a checksum.
void ValueMessage(const char* path, const char* value, int32_t checksum) {
  for (int32_t i = 0; i < NB_MAX_KNOBS && NBObjects[i].id != -1; ++i) {
    KnobObject& k = NBObjects[i];
    if (k.path_checksum != checksum) continue;
    if (StartsWith(k.path, kLocalItemPrefix, kLocalItemPrefixLen)) {
      if (std::strcmp(k.path + kLocalItemPrefixLen, path) != 0) continue;
      // A physical panel knob moved: the page code gets the scaled delta.
      if (StartsWith(path, kPanelKnobPrefix, kPanelKnobPrefixLen) && OnShownPage(k)) {
        // The message holds a movement, not a position: "3" with a step of 0.5 posts 1.5. The
        // knob's own value is left alone here and changes when the page code sets it.
        double delta = std::atof(value) * k.step;
        Post(LMSG_KNOBDIFF, k.id, reinterpret_cast<intptr_t>(&delta), 0);
      }
      continue;
    }
    if (StartsWith(k.path, kPanelKnobPrefix, kPanelKnobPrefixLen)) continue;
    if (std::strcmp(k.path, path) != 0) continue;
    if (k.hold)
      k.held_value = std::atof(value);
    else
      k.value = std::atof(value);
    k.valid = 1;
    k.redraw = 1;
  }
}

// When the range of the knob being edited changes, the open keypad shows the new range.
void RelabelKeypad(const KnobObject& k) {
  if (g.edited == 0 || k.id != g.edited || Box_GetOpenKind() == 0) return;
  char minimum[kRangeTextSize];
  char maximum[kRangeTextSize];
  FormatRange(minimum, sizeof minimum, k.minimum, k.format);
  FormatRange(maximum, sizeof maximum, k.maximum, k.format);
  Box_SetRange(k.label, minimum, maximum, k.format == 32 ? 2 : 0, 0);
}

// Takes the value as it is, so limiting it is up to the caller. Unlike ApplyOperatorChange it
// starts no hold and applies no crop limit.
int32_t PutValue(KnobObject& k, double v) {
  switch (KindOf(k.path)) {
    case PathKind::PanelKnob:
      k.value = v;
      k.valid = 1;
      k.redraw = 1;
      PostChange(k, v);
      break;
    case PathKind::Local:
      PostChange(k, v);
      break;
    case PathKind::Server: {
      // The knob shows the new value when the server reports the item.
      char text[kSendTextSize];
      FormatValue(text, sizeof text, v, k.format);
      Net_SendCommandF("put %s#%s", k.path, text);
      break;
    }
  }
  return 0;
}

int32_t Push(const KnobRecord* record, bool unique) {
  if (!record) return -1;
  Log(3, kLogCategory, unique ? "NB_PushTable2(%d) called." : "NB_PushTable(%d) called.", record->id);
  const int32_t n = Count();
  if (unique) {
    for (int32_t i = 0; i < n; ++i) {
      const KnobObject& k = NBObjects[i];
      // Both labels must exist to count as equal, so knobs without a label are not recognised as
      // duplicates and are pushed again.
      if (k.id == record->id && k.label && record->label && std::strcmp(k.label, record->label) == 0)
        return -1;
    }
  }
  if (n >= NB_MAX_KNOBS) return -1;
  KnobObject& k = NBObjects[n];
  SetUp(k, *record);
  // SetUp has just overwritten the old end mark, so a new one is needed before anything walks the
  // list.
  Close(n + 1);
  if (IsServerSubscribed(k)) Net_SendCommandF("add %s", k.path);
  return 0;
}

void Pop(int32_t i) {
  KnobObject& k = NBObjects[i];
  if (IsServerSubscribed(k)) Net_SendCommandF("remove %s", k.path);
  BlankRow(PositionOf(k.id));
  RemoveSlot(i);
}

}  // namespace

// ---- Column ----

int32_t NB_Create(const KnobRecord* table, const char* title) {
  if (g.skip_removal) {
    g.skip_removal = 0;
  } else {
    // Runs before the slots are refilled, because the "remove" commands need the old paths.
    for (int32_t i = 0; i < NB_MAX_KNOBS && NBObjects[i].id != -1; ++i) Unsubscribe(NBObjects[i]);
  }
  if (!table || table == reinterpret_cast<const KnobRecord*>(-1)) {
    Close(0);
    return 1;
  }

  // The title first: the knobs' item paths substitute it for '$'.
  if (title != g.title) SafeStrCopy(g.title, title ? title : "", sizeof g.title);
  g.last_page = 0;
  int32_t n = 0;
  // A table ends at the first row with an id below 1. Rows beyond NB_MAX_KNOBS are logged and
  // dropped, and the build goes on with the first ten.
  for (const KnobRecord* row = table; row->id >= 1; ++row) {
    if (n >= NB_MAX_KNOBS) {
      Log(9, kLogCategory, "%s", kOverflowLine);
      break;
    }
    SetUp(NBObjects[n], *row);
    if (PageOf(row->id) > g.last_page) g.last_page = PageOf(row->id);
    ++n;
  }
  Close(n);
  g.edited = 0;
  g.dragged = 0;
  g.shown_page = 0;

  g.memory_current = -1;
  // Remembered pages are kept for tables with more than one knob page and looked up by the table's
  // address, not its contents. last_page must be final by now because it limits the stored page: 2
  // is dropped for 0 when the table now ends at page 1.
  if (g.last_page > 0) {
    int32_t found = -1;
    for (int32_t i = 0; i < g.memory_count && found < 0; ++i)
      if (g.memory[i].table == table) found = i;
    if (found >= 0) {
      // The same table with other contents may have fewer pages now.
      const int32_t page = g.memory[found].page;
      g.shown_page = page <= g.last_page ? page : 0;
    } else {
      // Storing the 256th table leaves the memory empty for the next search.
      found = g.memory_count;
      g.memory[found] = {table, 0};
      g.memory_count = (g.memory_count + 1) % kPageMemorySize;
    }
    g.memory_current = found;
  }

  g.header_dirty = 1;
  g.rows_dirty = 1;
  g.touch = {kColumnX0, kColumnY0, kColumnX1, kColumnY1};

  if (g.quiet) {
    // A quiet build sends no "add", so the next build has to skip its "remove" commands as well;
    // otherwise it would cancel subscriptions this column did not make.
    g.quiet = 0;
    g.skip_removal = 1;
  } else {
    for (int32_t i = 0; i < n; ++i) Subscribe(NBObjects[i]);
  }
  // Sent last so that a page that sets values or ranges in reply finds the new knobs in place.
  Post(LMSG_KNOBCREATE, BT_GetSelected(), reinterpret_cast<intptr_t>(g.title), 0);
  return 0;
}

int32_t NB_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  const int32_t x = static_cast<int32_t>(a);
  const int32_t y = static_cast<int32_t>(b);
  switch (code) {
    case MSG_TICK: Tick(static_cast<int32_t>(a)); break;
    case MSG_PRESS: Press(x, y, static_cast<int32_t>(c)); break;
    case MSG_RELEASE: Release(); break;
    case MSG_MOTION: {
      // Picks the held flag for the button that starts a drag in the current mode, matching the
      // choice in PressHandling.
      const intptr_t held = MouseSliderControl ? c : d;
      if (held && g.dragged) drag(x);
      break;
    }
    case MSG_WHEELUP:
    case MSG_WHEELDOWN: {
      const int32_t position = RowAt(x, y);
      if (position == 0) break;
      if (code == MSG_WHEELUP)
        wheelup(position - 1);
      else
        wheeldown(position - 1);
      break;
    }
    case MSG_ITEM:
      if (a && b) ValueMessage(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b),
                               static_cast<int32_t>(c));
      break;
    default: break;
  }
  return 0;
}

int32_t wheelup(int32_t row) { return WheelStep(row, true); }
int32_t wheeldown(int32_t row) { return WheelStep(row, false); }

int32_t drag(int32_t x) {
  KnobObject* k = g.dragged ? AtPosition(g.dragged) : nullptr;
  if (!k) return -1;
  Log(1, kLogCategory, "drag(%d) called.", x);
  // The inverse of the bar position: x 754 is 40 / 80, the middle of the range. Positions left or
  // right of the bar go past the range and are brought back by Clamp.
  const double v = k->minimum + (k->maximum - k->minimum) * (x - kBarX) / kBarWidth;
  ApplyOperatorChange(*k, Clamp(*k, v), true);
  return 0;
}

int32_t NB_CreateQuiet(const KnobRecord* table, const char* title) {
  g.quiet = 1;
  NB_Create(table, title);
  return 0;
}

int32_t NB_ClearTable() {
  // The id 0 ends the table at once, so this is a normal build with no knobs: title, rows and
  // header are cleared too, which a null table does not do.
  static const KnobRecord kEmpty[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
  NB_Create(kEmpty, "");
  return 0;
}

int32_t NB_GetPage() { return g.shown_page; }
char* NB_GetTitle() { return g.title; }

// Changes the drawn title alone; paths that were built from the old title stay as they are.
int32_t NB_SetTitle(const char* text) {
  if (text != g.title) SafeStrCopy(g.title, text ? text : "", sizeof g.title);
  g.header_dirty = 1;
  return 0;
}

// ---- Single knobs ----

int32_t NB_SetVar(int32_t id, double value) {
  Log(1, kLogCategory, "NB_SetVar(%d, %f) called", id, value);
  KnobObject* k = FindLast(id);
  if (!k) return -1;
  k->value = value;
  // Both values are set, so the new one is shown during a hold and survives its end. Nothing is
  // sent or posted.
  k->held_value = value;
  k->valid = 1;
  k->redraw = 1;
  return 0;
}

int32_t NB_SetDispVar(int32_t id, double value) {
  Log(1, kLogCategory, "NB_SetDispVar(%d, %f) called", id, value);
  KnobObject* k = FindLast(id);
  if (!k) return -1;
  k->held_value = value;
  // A running hold keeps its target and its remaining time, so an operator's change in progress is
  // not disturbed; the shown value changes at once in either case.
  if (!k->hold) {
    k->hold = 1;
    k->hold_timer = kHoldMs;
    k->value = value;
  }
  k->valid = 1;
  k->redraw = 1;
  return 0;
}

int32_t NB_SetStrVar(int32_t id, const char* text) {
  Log(1, kLogCategory, "NB_SetStrVar(%d, %s) called", id, text ? text : "");
  KnobObject* k = FindLast(id);
  if (!k) return -1;
  // Stores the pointer without copying, so the text must stay valid while the knob uses it.
  k->value_text = text;
  k->valid = 1;
  k->redraw = 1;
  return 0;
}

int32_t NB_ClearVar(int32_t id) {
  KnobObject* k = FindLast(id);
  if (!k) return -1;
  k->value = 0.0;
  k->valid = 0;
  k->redraw = 1;
  return 0;
}

int32_t NB_SetRange(int32_t id, double minimum, double maximum) {
  KnobObject* k = FindLast(id);
  if (!k) return -1;
  k->minimum = minimum;
  k->maximum = maximum;
  k->redraw = 1;
  RelabelKeypad(*k);
  return 0;
}

int32_t NB_WidenRange(int32_t id, double low, double high) {
  KnobObject* k = FindLast(id);
  if (!k) return -1;
  // Moves limits outward, never inward, in the direction the range runs. A backward range 100..0
  // given low 120 and high -10 becomes 120..-10, and the same range given 80 and 20 stays as it
  // is.
  if (k->maximum >= k->minimum) {
    if (low < k->minimum) k->minimum = low;
    if (high > k->maximum) k->maximum = high;
  } else {
    if (low > k->minimum) k->minimum = low;
    if (high < k->maximum) k->maximum = high;
  }
  k->redraw = 1;
  RelabelKeypad(*k);
  return 0;
}

int32_t NB_SetLabel(int32_t id, const char* text) {
  KnobObject* k = FindLast(id);
  if (!k) return -1;
  k->label = text;
  k->redraw = 1;
  return 0;
}

int32_t NB_ChangeItem(int32_t id, const char* path) {
  KnobObject* k = FindFirst(id);
  if (!k) return -1;
  // Must precede the path change, as it names the old item. The new path is expanded without the
  // title, unlike in SetUp.
  Unsubscribe(*k);
  k->redraw = 1;
  Path_Expand(k->path, path ? path : "", sizeof k->path);
  k->path_checksum = Path_Checksum(MatchedItem(k->path));
  k->value = 0.0;
  k->valid = 0;
  k->held_value = 0.0;
  Subscribe(*k);
  return 0;
}

int32_t NB_ReadItem(int32_t id, const char* path) {
  KnobObject* k = FindLast(id);
  if (!k) return -1;
  k->redraw = 1;
  Path_Expand(k->path, path ? path : "", sizeof k->path);
  k->path_checksum = Path_Checksum(MatchedItem(k->path));
  k->value = 0.0;
  k->valid = 0;
  k->held_value = 0.0;
  Net_SendCommandF("read %s", k->path);
  // The new item is read once and not subscribed, so the next build sends no "remove" commands at
  // all.
  g.skip_removal = 1;
  return 0;
}

// ---- Keypad editing ----

int32_t NB_SetEditKnob(int32_t id) {
  if (KnobObject* previous = g.edited ? FindLast(g.edited) : nullptr) previous->redraw = 1;
  g.edited = id;
  BoxInitialValue[0] = '\0';
  return 0;
}

int32_t NB_PutEditValue(double value) {
  KnobObject* k = g.edited ? FindLast(g.edited) : nullptr;
  if (!k) return -1;
  return PutValue(*k, value);
}

int32_t NB_PutVar(int32_t id, double value) {
  // Lends the id to NB_PutEditValue and puts the old one back, so a keypad open for another knob
  // keeps its target.
  const int32_t kept = g.edited;
  g.edited = id;
  const int32_t result = NB_PutEditValue(value);
  g.edited = kept;
  return result;
}

int32_t NB_AddEditValue(double delta) {
  KnobObject* k = g.edited ? FindLast(g.edited) : nullptr;
  if (!k) return -1;
  // Adds to value, not to the shown value, and stays within the range: 95 + 10 with a maximum of
  // 100 gives 100.
  const double v = Clamp(*k, k->value + delta);
  g.keypad_value = v;
  return PutValue(*k, v);
}

// ---- Knob stack and physical knobs ----

int32_t NB_PushTable(const KnobRecord* record) { return Push(record, false); }
int32_t NB_PushTable2(const KnobRecord* record) { return Push(record, true); }

int32_t NB_PopTable() {
  Log(3, kLogCategory, "NB_PopTable() called.");
  const int32_t n = Count();
  if (n == 0) return -1;
  Pop(n - 1);
  return 0;
}

int32_t NB_PopTable2(const KnobRecord* record) {
  Log(3, kLogCategory, "NB_PopTable2() called.");
  if (!record) return -1;
  // Keeps the last match, so of several equal knobs the one pushed most recently goes.
  int32_t found = -1;
  for (int32_t i = 0; i < NB_MAX_KNOBS && NBObjects[i].id != -1; ++i) {
    const KnobObject& k = NBObjects[i];
    if (k.id == record->id && k.label && record->label && std::strcmp(k.label, record->label) == 0)
      found = i;
  }
  if (found < 0) return -1;
  Pop(found);
  return 0;
}

// Appends to the column instead of replacing it and ties the physical knobs to the new rows on the
// shown page. A full column returns -1 at once; one that fills up midway keeps the rows added so
// far and returns 0.
int32_t NB_AssignTable(const KnobRecord* table) {
  int32_t n = Count();
  if (n >= NB_MAX_KNOBS) return -1;
  for (const KnobRecord* row = table; row && row->id >= 1; ++row) {
    if (n >= NB_MAX_KNOBS) {
      Log(9, kLogCategory, "%s", kOverflowLine);
      break;
    }
    KnobObject& k = NBObjects[n];
    SetUp(k, *row);
    Close(n + 1);
    if (IsServerSubscribed(k)) Net_SendCommandF("add %s", k.path);
    // Physical knobs count from 0, so position 1 is assigned to Knob0 and position 5 to Knob4.
    if (OnShownPage(k) && ValidPosition(PositionOf(k.id)))
      Net_SendCommandF("assign Knob%X#%s", PositionOf(k.id) - 1, k.path);
    if (PageOf(k.id) > g.last_page) g.last_page = PageOf(k.id);
    ++n;
  }
  Close(n);
  return 0;
}

int32_t NB_RemoveKnob(int32_t id) {
  KnobObject* k = FindLast(id);
  if (!k) return -1;
  // Taken before RemoveSlot, after which k refers to the following knob or to a closed slot.
  const int32_t position = PositionOf(k->id);
  if (IsServerSubscribed(*k)) {
    Net_SendCommandF("remove %s", k->path);
    if (OnShownPage(*k) && ValidPosition(position))
      Net_SendCommandF("assign Knob%X#null", position - 1);
  }
  if (OnShownPage(*k)) BlankRow(position);
  RemoveSlot(static_cast<int32_t>(k - NBObjects));
  return 0;
}

// Returns the id of the first knob with this label, or -1. Both outputs are optional, and the
// value is the one on screen, which during a hold differs from the operator's target.
int32_t NB_FindByLabel(const char* label, char* path, double* value, size_t size) {
  if (!label) return -1;
  for (int32_t i = 0; i < NB_MAX_KNOBS && NBObjects[i].id != -1; ++i) {
    const KnobObject& k = NBObjects[i];
    if (!k.label || std::strcmp(k.label, label) != 0) continue;
    if (path && size > 0) SafeStrCopy(path, k.path, size);
    if (value) *value = ShownValue(k);
    return k.id;
  }
  return -1;
}

// Null brings back the SDL warp, so g_warp can be called without a test.
void NB_SetPointerWarp(NB_PointerWarp warp) { g_warp = warp ? warp : WarpWithSdl; }
