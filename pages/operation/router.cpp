// Router control: the shared router state and its item formats, the Router Control page and the
// Change Xpt page (drawn and touched by its own code).
#include "pages/operation/router.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/log.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/operation/favorites.h"

// ---- Descriptors ----------------------------------------------------------------------------------

SideRecord RouterSideTable[] = {
    {1, "Router\nControl", 0x51110000, nullptr},
    {0, nullptr, 0, nullptr},
};

// The single tab carries the same number, 0x51110000, as the entry in RouterSideTable, so the two
// have to be changed together.
const TabRecord RouterTabs[] = {
    {1, "Router\nControl", 0x51110000, {}},
    {0, nullptr, 0, {}},
};

// A macro rather than a constant so that the button table can join "#0" to "#3" to it as literals.
// PostLevel and the LMSG_BTNSEL case use the same text through kLocalLevel, which keeps buttons,
// posts and comparisons in step.
#define RTR_LEVEL_ITEM "LOCAL@Router@Router Control@Aux Bus RTR Crtl@Level"

// The captions count levels from 1 while the item values count from 0: "Level 3" carries "#2".
// That value is what Router.level holds and what is sent with the put.
const ButtonRecord RouterControlButtons[] = {
    {49, "Change\nXpt", nullptr, BT_JUMP, 112, 448, 196, 513, BT_GENERIC, {"#51110001"}, KNOB_NONE, 0},
    {51, "Level 1", "Level Button No", BT_SELECT, 308, 448, 392, 513, BT_GENERIC, {RTR_LEVEL_ITEM "#0"}, KNOB_NONE, 0},
    {52, "Level 2", "Level Button No", BT_SELECT, 406, 448, 490, 513, BT_GENERIC, {RTR_LEVEL_ITEM "#1"}, KNOB_NONE, 0},
    {53, "Level 3", "Level Button No", BT_SELECT, 504, 448, 588, 513, BT_GENERIC, {RTR_LEVEL_ITEM "#2"}, KNOB_NONE, 0},
    {54, "Level 4", "Level Button No", BT_SELECT, 602, 448, 686, 513, BT_GENERIC, {RTR_LEVEL_ITEM "#3"}, KNOB_NONE, 0},
    {0},
};

// The first number of each record is the list id that the page code uses as kDestList and
// kLevelList. The column order is fixed by the List_SetCell calls in ShowDestinations and
// ShowLevelAssign, so a moved column has to be moved there too.
const ListRecord RouterControlLists[] = {
    {1, 4, 15, 100, 76, {"Dest Btn #", " Protect", "Dest Name", "Src Name"}, {70, 60, 120, 120},
     {LIST_SEPARATOR_NONE}, 0, 1, 0, 98, 428, 0},
    // All four rows show at once: a table without a scroll bar.
    {2, 2, 4, 530, 76, {"Lvl Btn #", "Level Assign"}, {70, 90}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {0},
};

// The knob holds the destination button number, counted from 1, and its id is kDestKnob.
// RouterControl_Proc keeps it equal to Router.current and to the selected list row plus one.
const KnobRecord RouterControlKnobs[] = {
    {1, "Dest Btn No", 16, 1, RTR_DEST_SHOWN, "Panel@Common@Knob0", 1},
    {0},
};

const PageProcPair RouterControlPagePair = {RouterControl_Proc, RouterControl_Create};
const PageProcPair ChangeXptPagePair = {ChangeXptPage_Proc, ChangeXptPage_Init};

// ---- Router state ---------------------------------------------------------------------------------

namespace {

using listener::ParseDecimalIn;

// The item paths serve twice: the pages send them after "add" or "remove", and Router_OnValue
// matches incoming paths against them. Those ending in "@" or "TBL " are prefixes that a number
// follows, so their last character matters.
constexpr const char kAssign[] = "Engineering Setup@Panel@Aux Assign@RTR Mode Set@Assign";
constexpr const char kTableAssign[] =
    "Engineering Setup@Panel@Aux Assign@RTR Mode Set@Source Table Assign@Table Assign@Assign";
constexpr const char kTableSet[] = "Engineering Setup@Panel@Aux Assign@RTR Mode Set@TableSet";
constexpr const char kLevelAssign[] =
    "Engineering Setup@Panel@Aux Assign@RTR Mode Set@Level Button Assign@Level Assign";
constexpr const char kProtect[] = "Router@Router Control@Protect Status";
constexpr const char kLevel[] = "Router@Router Control@Level";
constexpr const char kNameMode[] = "Engineering Setup@Panel@Operation@Name Display Mode";
constexpr const char kXpt[] = "Router@Router Control@Xpt Select@";
constexpr const char kDestName[] = "Router@Router Control@Dest Name@";
constexpr const char kSrcName[] = "Router@Router Control@Src Name@";
constexpr const char kSrcBtnName[] = "Router@Router Control@Src Btn Name@TBL ";
constexpr const char kLocalLevel[] = RTR_LEVEL_ITEM;
// Sixteen digits in groups of four give four groups, and the 16 bits of each group cover 16
// buttons, 64 in all.
constexpr int32_t kProtectDigits = 16, kProtectGroup = 4, kProtectGroupButtons = 16;
constexpr int32_t kValueSize = 1024;
constexpr int32_t kLogCategory = 12;

// Fallback names, filled by Router_ListText. Until it has run they are empty strings, so a page
// must call it before it shows any name.
char g_out_names[RTR_NUMBERS][RTR_NAME_SIZE];
char g_in_names[RTR_NUMBERS][RTR_NAME_SIZE];

// The current button and the crosspoints count from 1 and are used as "n - 1" to index arrays and
// work out pages. Left at zero, Router.current would index element -1, so both start at 1 before
// any value has arrived.
RouterState InitialRouter() {
  RouterState r{};
  r.current = 1;
  for (int32_t& x : r.xpt) x = 1;
  return r;
}

const char* Text(intptr_t p) { return reinterpret_cast<const char*>(p); }

// A decimal number within lo..hi.

// Splits a copy of the value into n fields, the last keeping any further commas; false for fewer.
struct Fields {
  // The fields are cut inside this private copy, so the caller's value stays untouched. The
  // pointers in f refer to this buffer and are good only as long as the Fields object lives.
  char text[kValueSize];
  char* f[8];
};
// A null value is split as an empty string. n may not exceed the eight slots of f.
bool Split(const char* value, int32_t n, Fields* out) {
  SafeStrCopy(out->text, value ? value : "", sizeof out->text);
  return Split_Commas(out->text, out->f, n) == n;
}

// Value "button,destination,disabled". "3,17,true" gives dest[2] destination 17 and disables it;
// any third field other than exactly "true" enables it. All numbers are checked before the first
// write, so a rejected value leaves the state as it was.
int32_t OnAssign(const char* value) {
  Fields v;
  int32_t button = 0, destination = 0;
  if (!Split(value, 3, &v) || !ParseDecimalIn(v.f[0], 1, RTR_BUTTONS, &button) ||
      !ParseDecimalIn(v.f[1], 1, RTR_NUMBERS, &destination))
    return RTR_CHANGED_NONE;
  RouterDestButton& d = Router.dest[button - 1];
  d.destination = destination;
  d.disabled = std::strcmp(v.f[2], "true") == 0;
  return RTR_CHANGED_TABLES;
}

// Value "table,button,source,disabled". The table counts from 0 here, unlike in OnTableSet, while
// button and source count from 1: "0,5,12,false" stores source 12 in source[0][4].
int32_t OnTableAssign(const char* value) {
  Fields v;
  int32_t table = 0, button = 0, source = 0;
  if (!Split(value, 4, &v) || !ParseDecimalIn(v.f[0], 0, RTR_TABLES - 1, &table) ||
      !ParseDecimalIn(v.f[1], 1, RTR_BUTTONS, &button) || !ParseDecimalIn(v.f[2], 1, RTR_NUMBERS, &source))
    return RTR_CHANGED_NONE;
  RouterSourceButton& s = Router.source[table][button - 1];
  s.source = source;
  s.disabled = std::strcmp(v.f[3], "true") == 0;
  return RTR_CHANGED_TABLES;
}

// Value "button,table" with the table counted from 1, so it is stored less one: "4,2" makes
// dest[3].table 1, the index that Router.source and the source button names use.
int32_t OnTableSet(const char* value) {
  Fields v;
  int32_t button = 0, table = 0;
  if (!Split(value, 2, &v) || !ParseDecimalIn(v.f[0], 1, RTR_BUTTONS, &button) ||
      !ParseDecimalIn(v.f[1], 1, RTR_TABLES, &table))
    return RTR_CHANGED_NONE;
  Router.dest[button - 1].table = table - 1;
  return RTR_CHANGED_TABLES;
}

// The mask is a decimal number with one bit per level, bit 0 being level 1. Sixteen bits are
// accepted and kept, though ShowLevelAssign shows the lowest eight.
int32_t OnLevelAssign(const char* value) {
  Fields v;
  int32_t button = 0, mask = 0;
  if (!Split(value, 2, &v) || !ParseDecimalIn(v.f[0], 1, RTR_LEVEL_BUTTONS, &button) ||
      !ParseDecimalIn(v.f[1], 0, 0xFFFF, &mask))
    return RTR_CHANGED_NONE;
  Router.level_mask[button - 1] = mask;
  return RTR_CHANGED_LEVEL_ASSIGN;
}

// Sixteen hexadecimal digits; the last four hold buttons 1-16, the first four 49-64.
int32_t OnProtect(const char* value) {
  const size_t digits = static_cast<size_t>(kProtectDigits);
  // Length and digits are checked before anything is stored, so the conversions below cannot meet
  // a bad character and the protect flags are never half updated.
  if (!value || std::strlen(value) != digits || std::strspn(value, "0123456789abcdefABCDEF") != digits) {
    Log(3, kLogCategory, "Protect Status [%.32s] is not %d hexadecimal digits", value ? value : "",
        kProtectDigits);
    return RTR_CHANGED_NONE;
  }
  for (int32_t g = 0; g < kProtectDigits / kProtectGroup; ++g) {
    char digits[kProtectGroup + 1];
    Str_CopyN(digits, value + g * kProtectGroup, kProtectGroup);
    const unsigned long bits = std::strtoul(digits, nullptr, 16);
    // The leftmost group belongs to the highest buttons. Group 0 gives (4 - 1 - 0) * 16 = 48,
    // which is button 49; group 3 gives 0. A value ending in "0005" has bits 0 and 2 set in group
    // 3 and so protects buttons 1 and 3.
    const int32_t first = (kProtectDigits / kProtectGroup - 1 - g) * kProtectGroupButtons;
    for (int32_t k = 0; k < kProtectGroupButtons; ++k) Router.dest[first + k].protect = (bits >> k) & 1;
  }
  return RTR_CHANGED_TABLES;
}

int32_t OnLevel(const char* value) {
  int32_t level = 0;
  if (!ParseDecimalIn(value, 0, RTR_LEVEL_BUTTONS - 1, &level)) return RTR_CHANGED_NONE;
  Router.level = level;
  return RTR_CHANGED_LEVEL;
}

// Only the first character counts: '2' gives mode 1, '4' gives mode 2, and anything else, an empty
// value included, gives mode 0. CellName turns the mode into the shape of the text.
int32_t OnNameMode(const char* value) {
  const char first = value ? value[0] : '\0';
  Router.name_mode = first == '2' ? 1 : (first == '4' ? 2 : 0);
  return RTR_CHANGED_TABLES;
}

// "TBL <t>@<b>": a table 1..5 and a button 1..128.
int32_t OnSrcBtnName(const char* rest, const char* value) {
  char copy[32];
  SafeStrCopy(copy, rest, sizeof copy);
  char* at = std::strchr(copy, '@');
  int32_t table = 0, button = 0;
  if (!at) return RTR_CHANGED_NONE;
  *at = '\0';
  if (!ParseDecimalIn(copy, 1, RTR_TABLES, &table) || !ParseDecimalIn(at + 1, 1, RTR_BUTTONS, &button))
    return RTR_CHANGED_NONE;
  SafeStrCopy(Router.src_btn_name[table - 1][button - 1], value ? value : "", RTR_NAME_SIZE);
  // The flag, not the text, tells that a name has come. An empty name that was received is
  // therefore shown as blank instead of giving way to the "IN|" fallback.
  Router.src_btn_name_received[table - 1][button - 1] = 1;
  return RTR_CHANGED_TABLES;
}

}  // namespace

RouterState Router = InitialRouter();

int32_t Router_ListText() {
  // The texts depend on nothing but the number: written once, not again on every page opening.
  static bool written = false;
  if (written) return 0;
  written = true;
  for (int32_t i = 0; i < RTR_NUMBERS; ++i) {
    std::snprintf(g_out_names[i], RTR_NAME_SIZE, "OUT|%04d", i + 1);
    std::snprintf(g_in_names[i], RTR_NAME_SIZE, "IN|%04d", i + 1);
  }
  return 0;
}

// A received name wins; otherwise the name of the assigned output is used, so a button assigned to
// destination 5 shows "OUT|0005". A button with no assignment yet has destination 0 and gives an
// empty string. The result points into shared storage and is not to be freed.
const char* Router_DestName(int32_t n) {
  if (n < 1 || n > RTR_DEST_SHOWN) return "";
  if (Router.dest_name_received[n - 1]) return Router.dest_name[n - 1];
  const int32_t d = Router.dest[n - 1].destination;
  return d >= 1 && d <= RTR_NUMBERS ? g_out_names[d - 1] : "";
}

// Here t counts from 0 and s from 1. The choice follows Router_DestName: the received name first,
// then the "IN|" name of the assigned source, then an empty string.
const char* Router_SourceButtonName(int32_t t, int32_t s) {
  if (t < 0 || t >= RTR_TABLES || s < 1 || s > RTR_BUTTONS) return "";
  if (Router.src_btn_name_received[t][s - 1]) return Router.src_btn_name[t][s - 1];
  const int32_t n = Router.source[t][s - 1].source;
  return n >= 1 && n <= RTR_NUMBERS ? g_in_names[n - 1] : "";
}

// Both pages pass each incoming item through here, so they share one state. The result tells the
// caller which part to refresh; RTR_CHANGED_NONE means the path was unknown or the value was
// rejected, and nothing was stored. A flag reports an accepted value, even one equal to the old.
int32_t Router_OnValue(const char* path, const char* value) {
  if (!path) return RTR_CHANGED_NONE;
  if (!value) value = "";
  if (std::strcmp(path, kAssign) == 0) return OnAssign(value);
  if (std::strcmp(path, kTableAssign) == 0) return OnTableAssign(value);
  if (std::strcmp(path, kTableSet) == 0) return OnTableSet(value);
  if (std::strcmp(path, kLevelAssign) == 0) return OnLevelAssign(value);
  if (std::strcmp(path, kProtect) == 0) return OnProtect(value);
  if (std::strcmp(path, kLevel) == 0) return OnLevel(value);
  if (std::strcmp(path, kNameMode) == 0) return OnNameMode(value);
  int32_t n = 0;
  const char* rest = nullptr;
  if (listener::HasPrefix(path, kXpt, &rest)) {
    int32_t source = 0;
    // The crosspoint picks a source page: only source buttons 1..128 are taken.
    if (!ParseDecimalIn(rest, 1, RTR_DEST_SHOWN, &n) || !ParseDecimalIn(value, 1, RTR_BUTTONS, &source))
      return RTR_CHANGED_NONE;
    Router.xpt[n - 1] = source;
    return RTR_CHANGED_TABLES;
  }
  if (listener::HasPrefix(path, kDestName, &rest)) {
    if (!ParseDecimalIn(rest, 1, RTR_DEST_SHOWN, &n)) return RTR_CHANGED_NONE;
    SafeStrCopy(Router.dest_name[n - 1], value, RTR_NAME_SIZE);
    Router.dest_name_received[n - 1] = 1;
    return RTR_CHANGED_TABLES;
  }
  if (listener::HasPrefix(path, kSrcName, &rest)) {
    // These names are indexed by destination button, not by source number: entry n - 1 is the
    // source name shown in the row of destination button n.
    if (!ParseDecimalIn(rest, 1, RTR_DEST_SHOWN, &n)) return RTR_CHANGED_NONE;
    SafeStrCopy(Router.src_name[n - 1], value, RTR_NAME_SIZE);
    return RTR_CHANGED_TABLES;
  }
  if (listener::HasPrefix(path, kSrcBtnName, &rest)) return OnSrcBtnName(rest, value);
  return RTR_CHANGED_NONE;
}

namespace {

// Posts the stored level under the item name that the four Level buttons carry. The buffer has
// room for the name, the '#' and any 32-bit number.
void PostLevel() {
  char text[sizeof kLocalLevel + 16];
  std::snprintf(text, sizeof text, "%s#%d", kLocalLevel, Router.level);
  Local_Post(text);
}

// Compares before narrowing, so an out-of-range message argument cannot wrap into a valid number.
// A list row of -1 arrives as 0 and becomes button 1, which keeps "Router.current - 1" a valid
// index.
int32_t ClampButton(intptr_t n) {
  return n < 1 ? 1 : (n > RTR_DEST_SHOWN ? RTR_DEST_SHOWN : static_cast<int32_t>(n));
}

}  // namespace

// ---- Router Control page ----------------------------------------------------------------------------

namespace {

constexpr int32_t kDestList = 1, kLevelList = 2, kDestKnob = 1;
constexpr const char* kControlItems[] = {kTableAssign, kTableSet, kLevelAssign, kAssign};
constexpr const char* kPerButtonItems[] = {kXpt, kDestName, kSrcName};
constexpr const char* kControlTail[] = {kLevel, kProtect};
constexpr const char kLock[] = "_CL_Lock";
constexpr int32_t kLevelTextSize = 9;

// Set when the destination table is out of date and cleared by the next tick, which redraws it. A
// burst of items, such as the answers after opening, thus costs one redraw per tick instead of one
// per item.
int32_t g_dest_list_due = 0;
char g_level_text[RTR_LEVEL_BUTTONS][kLevelTextSize];

// The word is "add" or "remove". Opening and closing run the same lists, so every item added here
// is also removed.
void ControlItems(const char* word) {
  for (const char* item : kControlItems) Net_SendCommandF("%s %s", word, item);
  for (int32_t n = 1; n <= RTR_DEST_SHOWN; ++n)
    for (const char* item : kPerButtonItems) Net_SendCommandF("%s %s%d", word, item, n);
  for (const char* item : kControlTail) Net_SendCommandF("%s %s", word, item);
}

void ShowLevelAssign() {
  for (int32_t b = 0; b < RTR_LEVEL_BUTTONS; ++b) {
    // Each text has eight places, level 1 leftmost, with a '-' for a level that is not assigned.
    // Mask 5 has bits 0 and 2 set and reads "1-3-----".
    for (int32_t k = 0; k < kLevelTextSize - 1; ++k)
      g_level_text[b][k] = (Router.level_mask[b] >> k) & 1 ? static_cast<char>('1' + k) : '-';
    g_level_text[b][kLevelTextSize - 1] = '\0';
    List_SetCell(kLevelList, 1, b, g_level_text[b]);
    List_SetCellAttr(kLevelList, 1, b, 0);
  }
  List_Refresh(kLevelList);
}

void ShowDestinations() {
  for (int32_t r = 0; r < RTR_DEST_SHOWN; ++r) {
    const int32_t n = r + 1;
    const RouterDestButton& d = Router.dest[r];
    List_SetCell(kDestList, 0, r, NumString(n));
    List_SetCell(kDestList, 1, r, d.protect ? kLock : "");
    List_SetCell(kDestList, 2, r, Router_DestName(n));
    List_SetCell(kDestList, 3, r, Router.src_name[r]);
    // Disabled buttons stay in the table and differ by row attribute only, so row r is always
    // button r + 1.
    List_SetRowAttr(kDestList, r, d.disabled ? 1 : 0);
  }
  NB_SetVar(kDestKnob, Router.current);
  List_SetCurrentRow(kDestList, Router.current - 1);
  List_Refresh(kDestList);
}

}  // namespace

int32_t RouterControl_Create(int32_t on) {
  if (!on) {
    ControlItems("remove");
    return 1;
  }
  ControlItems("add");
  Router_ListText();
  PostLevel();
  // The button numbers never change, so they are written once per opening, and ShowLevelAssign
  // fills only the second column.
  for (int32_t b = 0; b < RTR_LEVEL_BUTTONS; ++b) List_SetCell(kLevelList, 0, b, NumString(b + 1));
  ShowLevelAssign();
  g_dest_list_due = 1;
  return 0;
}

int32_t RouterControl_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const int32_t changed = Router_OnValue(Text(a), Text(b));
      if (changed & RTR_CHANGED_LEVEL_ASSIGN) ShowLevelAssign();
      if (changed & RTR_CHANGED_LEVEL) PostLevel();
      if (changed & RTR_CHANGED_TABLES) g_dest_list_due = 1;
      break;
    }
    case MSG_TICK:
      if (g_dest_list_due) {
        g_dest_list_due = 0;
        ShowDestinations();
      }
      break;
    case LMSG_LISTSEL:
      if (a == kDestList) {
        // The list counts rows from 0 and the knob counts buttons from 1. Whichever control moved,
        // the other is set to match, so list, knob and Router.current agree.
        Router.current = ClampButton(b + 1);
        NB_SetVar(kDestKnob, Router.current);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == kDestKnob) {
        Router.current = ClampButton(b);
        List_SetCurrentRow(kDestList, Router.current - 1);
      }
      break;
    case LMSG_BTNSEL: {
      int32_t level = 0;
      if (a && std::strcmp(Text(a), kLocalLevel) == 0 && ParseDecimalIn(Text(b), 0, RTR_LEVEL_BUTTONS - 1, &level))
        Net_SendCommandF("put Router@Router Control@Level#%d", level);
      break;
    }
    default: break;
  }
  return 0;
}

// ---- Change Xpt page --------------------------------------------------------------------------------

namespace {

constexpr const char* kXptItems[] = {kNameMode, kTableSet, kTableAssign, kAssign, kLevel};
constexpr const char* kXptPerButton[] = {kXpt, kDestName};

constexpr RgbColor kBackground = 0x100E18;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kBlack = 0x000000;
constexpr RgbColor kGrey = 0x787878;
constexpr RgbColor kLineGrey = 0xB4B4B4;
constexpr RgbColor kLevelBand = 0x45425B;
constexpr RgbColor kLevelCaption = 0x00DDD4;
constexpr int32_t kFont = 3, kSmallFont = 9, kLevelFont = 5;
constexpr int32_t kFlashMs = 150;

// Both grids share the eight columns. kBand is the strip above each cell that holds its button
// number.
constexpr int32_t kColumns = 8, kCellX0 = 105, kCellPitch = 75, kCellW = 60, kCellH = 46, kBand = 14;
constexpr int32_t kDestRowY[2] = {139, 207};
constexpr int32_t kSourceRowY[3] = {340, 408, 476};
constexpr int32_t kDestCells = 16, kSourceCells = 24;
constexpr int32_t kLockSize = 18;

constexpr const char* kDestTabLabels[RTR_DEST_PAGES] = {" 1-16", "17-32", "33-48", "49-64"};
constexpr const char* kSourceTabLabels[RTR_SOURCE_PAGES] = {" 1-24", "25-48", "49-72", "73-96", "97-120",
                                                            "121-128"};
constexpr int32_t kTabPitch = 100, kTabW = 90, kTabH = 46;
constexpr int32_t kDestTabX = 305, kDestTabY = 80, kSourceTabX = 105, kSourceTabY = 280;

// Touches and items do not draw at once: they set marked, and the next tick redraws tabs and
// cells. flash_cell is -1 while no cell flashes, and flash_ms is the time the flash has left.
struct XptState {
  int32_t marked = 0;
  int32_t flash_cell = -1;  // 0..15 destination, 16..39 source
  int32_t flash_ms = 0;
};
XptState g_xpt;

struct Cell {
  int32_t x0, y0, x1, y1;
};
// Cells 0 to 15 are the two destination rows and 16 to 39 the three source rows. Cell 27 is source
// place 11, that is column 3 of the second row, so its corner is x = 105 + 75 * 3 = 330, y = 408.
Cell CellOf(int32_t i) {
  const bool dest = i < kDestCells;
  const int32_t j = dest ? i : i - kDestCells;
  const int32_t x0 = kCellX0 + kCellPitch * (j % kColumns);
  const int32_t y0 = dest ? kDestRowY[j / kColumns] : kSourceRowY[j / kColumns];
  return {x0, y0, x0 + kCellW, y0 + kCellH};
}

RouterDestButton& CurrentDest() { return Router.dest[Router.current - 1]; }
int32_t CurrentTable() {
  const int32_t t = CurrentDest().table;
  return t >= 0 && t < RTR_TABLES ? t : 0;
}
// Each destination button has its own source page, and the reference lets callers set it. It
// follows Router.current, so a new destination must be selected before this is called.
int32_t& CurrentSourcePage() { return Router.source_page[Router.current - 1]; }

// At most one table's button names are subscribed at a time, because each table means one item per
// source button. If the current table is already subscribed nothing is sent; otherwise the old
// table is removed before the new one is added.
void SubscribeSourceNames() {
  const int32_t t = CurrentTable();
  if (Router.subscribed[t]) return;
  for (int32_t k = 0; k < RTR_TABLES; ++k) {
    if (!Router.subscribed[k]) continue;
    for (int32_t s = 1; s <= RTR_BUTTONS; ++s) Net_SendCommandF("remove %s%d@%d", kSrcBtnName, k + 1, s);
    Router.subscribed[k] = 0;
  }
  for (int32_t s = 1; s <= RTR_BUTTONS; ++s) Net_SendCommandF("add %s%d@%d", kSrcBtnName, t + 1, s);
  Router.subscribed[t] = 1;
}

void XptItems(const char* word) {
  for (const char* item : kXptItems) Net_SendCommandF("%s %s", word, item);
  for (int32_t n = 1; n <= RTR_DEST_SHOWN; ++n)
    for (const char* item : kXptPerButton) Net_SendCommandF("%s %s%d", word, item, n);
  Net_SendCommandF("%s %s", word, kProtect);
}

// The name as the cell shows it, by the name display mode; *font is the font to draw it in.
void CellName(const char* name, char* out, size_t size, int32_t* font) {
  constexpr size_t kPart = 4, kShort = 2;
  char text[RTR_NAME_SIZE];
  SafeStrCopy(text, name ? name : "", sizeof text);
  char lines[RTR_NAME_SIZE];
  Text_ReplaceBars(0, text, lines);
  *font = kFont;
  // Mode 1 shows the first two characters, mode 2 the first line cut to four, and mode 0 two lines
  // of up to four. Bars are line breaks by now, so "OUT|0012" gives "OU", "OUT" or "OUT" above
  // "0012".
  if (Router.name_mode == 1) {
    Str_CopyBounded(out, lines, size, kShort);
    *font = kSmallFont;
    return;
  }
  const size_t first = std::strcspn(lines, "\n");
  if (Router.name_mode == 2) {
    Str_CopyBounded(out, lines, size, first < kPart ? first : kPart);
  } else if (first <= kPart && lines[first] == '\n') {
    // A break within the first four: that line, the break and up to four of the next.
    const char* next = lines + first + 1;
    const size_t rest = std::strcspn(next, "\n");
    std::snprintf(out, size, "%.*s\n%.*s", static_cast<int>(first), lines,
                  static_cast<int>(rest < kPart ? rest : kPart), next);
  } else if (first > kPart) {
    // A long first line is broken after its fourth character: "CAMERA1" becomes "CAME" above
    // "RA1". Text after the name's own line break is dropped, since the second line ends there.
    const char* next = lines + kPart;
    const size_t rest = std::strcspn(next, "\n");
    std::snprintf(out, size, "%.*s\n%.*s", static_cast<int>(kPart), lines,
                  static_cast<int>(rest < kPart ? rest : kPart), next);
  } else {
    SafeStrCopy(out, lines, size);
  }
  // A single line of at most two characters also takes kSmallFont, whatever the mode.
  if (std::strchr(out, '\n') == nullptr && std::strlen(out) <= kShort) *font = kSmallFont;
}

void DrawCellFace(const Cell& c, int32_t image, const char* name, RgbColor colour) {
  Blit_Surface(c.x0, c.y0, Graphics_Image(image));
  char shown[RTR_NAME_SIZE + 2];
  int32_t font = kFont;
  CellName(name, shown, sizeof shown, &font);
  Draw_TextMonoCentered(c.x0 + 1, c.y0 - 1, c.x1 - 2, c.y1 - 1, shown, font, colour);
}

void ClearCell(const Cell& c) { Fill_Rect(c.x0 - 1, c.y0 - kBand, c.x1 + 1, c.y1 + 1, kBackground); }

// n is a button number, 1..RTR_BUTTONS.
void DrawNumber(const Cell& c, const char* format, int32_t n) {
  if (n < 1 || n > RTR_BUTTONS) return;
  char text[8];
  std::snprintf(text, sizeof text, format, n);
  Draw_TextCentered(c.x0, c.y0 - kBand, c.x1, c.y0 - 1, text, kFont, kWhite);
}

void DrawDestCell(int32_t i) {
  const Cell c = CellOf(i);
  // Page 2, cell 5 is button 2 * 16 + 5 + 1 = 38.
  const int32_t n = Router.dest_page * kDestCells + i + 1;
  const RouterDestButton& d = Router.dest[n - 1];
  ClearCell(c);
  DrawNumber(c, "%2d", n);
  int32_t image = IMG_PSELm_off;
  RgbColor colour = kWhite;
  // The order of the tests sets the precedence: disabled beats the flash, and the flash beats the
  // mark of the current button. Protection does not alter the face here; it adds the lock
  // afterwards.
  if (d.disabled) {
    image = n == Router.current ? IMG_PSELm_an_dis : IMG_PSELm_dis;
    colour = kGrey;
  } else if (g_xpt.flash_cell == i) {
    image = IMG_PSELm_on;
    colour = kBlack;
  } else if (n == Router.current) {
    image = IMG_PSELm_off_an;
    colour = kBlack;
  }
  DrawCellFace(c, image, Router_DestName(n), colour);
  if (d.protect) {
    Fill_Rect(c.x0, c.y0 - kLockSize, c.x0 + kLockSize - 1, c.y0 - 1, kBackground);
    Blit_Surface(c.x0, c.y0 - kLockSize, Graphics_Image(IMG_lock_on_button_bk));
  }
}

void DrawSourceCell(int32_t i) {
  const Cell c = CellOf(i);
  const int32_t s = CurrentSourcePage() * kSourceCells + (i - kDestCells) + 1;
  ClearCell(c);
  // The last page starts at source 121, so only its first eight cells hold a button. The cell is
  // cleared before this return, which wipes what the previous page drew there.
  if (s > RTR_BUTTONS) return;
  DrawNumber(c, "%3d", s);
  const RouterDestButton& d = CurrentDest();
  const int32_t t = CurrentTable();
  const RouterSourceButton& src = Router.source[t][s - 1];
  const int32_t xpt = Router.xpt[Router.current - 1];
  int32_t image = IMG_PSELm_off;
  RgbColor colour = kWhite;
  // A disabled or protected destination greys every source, and the crosspoint is then not marked.
  // For a source that is itself disabled the crosspoint mark remains, in its disabled form.
  if (d.disabled || d.protect) {
    image = IMG_PSELm_dis;
    colour = kGrey;
  } else if (src.disabled) {
    image = s == xpt ? IMG_PSELm_an_dis : IMG_PSELm_dis;
    colour = kGrey;
  } else if (g_xpt.flash_cell == i) {
    image = IMG_PSELm_on;
    colour = kBlack;
  } else if (s == xpt) {
    image = IMG_PSELm_off_an;
    colour = kBlack;
  }
  DrawCellFace(c, image, Router_SourceButtonName(t, s), colour);
}

// A tab shows its image inside its own box only.
void DrawTab(int32_t x, int32_t y, const char* label, bool shown) {
  SDL_Surface* image = Graphics_Image(shown ? IMG_PD_p1o1 : IMG_PD_p1o0);
  Fill_Rect(x, y, x + kTabW - 1, y + kTabH - 1, kBackground);
  Blit_Surface(x, y, image);
  if (image) {
    const int32_t w = image->w, h = image->h;
    // If the image is larger than the box, the surplus is painted over after the blit: first the
    // strip below, across the full image width, then the strip to the right. DrawTabsAndGrid draws
    // from left to right, so a tab that this strip touches is drawn afterwards.
    if (h > kTabH) Fill_Rect(x, y + kTabH, x + w - 1, y + h - 1, kBackground);
    if (w > kTabW) Fill_Rect(x + kTabW, y, x + w - 1, y + kTabH - 1, kBackground);
  }
  Draw_TextCentered(x, y, x + kTabW - 1, y + kTabH - 1, label, kFont, shown ? kBlack : kWhite);
}

void DrawTabsAndGrid() {
  for (int32_t k = 0; k < RTR_DEST_PAGES; ++k)
    DrawTab(kDestTabX + kTabPitch * k, kDestTabY, kDestTabLabels[k], k == Router.dest_page);
  for (int32_t k = 0; k < RTR_SOURCE_PAGES; ++k)
    DrawTab(kSourceTabX + kTabPitch * k, kSourceTabY, kSourceTabLabels[k], k == CurrentSourcePage());
  for (int32_t i = 0; i < kDestCells; ++i) DrawDestCell(i);
  for (int32_t i = kDestCells; i < kDestCells + kSourceCells; ++i) DrawSourceCell(i);
}

void DrawCaptionsAndLevel() {
  Draw_Text(110, 110, "Destination Select", kFont, kWhite);
  Draw_Text(110, 265, "Source Select", kFont, kWhite);
  constexpr RgbColor kLines[] = {kLineGrey, kLineGrey, kWhite, kWhite, kLineGrey, kLineGrey};
  // The divider starts at y = 255. The lower destination row clears down to 207 + 46 + 1 = 254, so
  // redrawing the cells on a tick leaves it intact; moving the rows needs this checked again.
  for (int32_t i = 0; i < 6; ++i) Draw_HLine(100, 255 + i, 590, kLines[i]);
  Fill_Rect(110, 85, 290, 100, kLevelBand);
  Draw_Text(112, 87, "Level Button No :", kLevelFont, kLevelCaption);
  char level[24];
  std::snprintf(level, sizeof level, "Level %d", static_cast<int>(Router.level) + 1);
  Draw_Text(240, 87, level, kLevelFont, kWhite);
}

void UpdateArea() { Screen_UpdateRect(100, 75, 700, 525); }

bool StrictlyInside(const Cell& c, intptr_t x, intptr_t y) { return x > c.x0 && x < c.x1 && y > c.y0 && y < c.y1; }

void TouchDest(int32_t i) {
  const int32_t n = Router.dest_page * kDestCells + i + 1;
  if (!Router.dest[n - 1].disabled) {
    // The selection has to change first, because the next two lines work on the current
    // destination. The source page then jumps to the one holding its crosspoint: source 50 gives
    // (50 - 1) / 24 = 2, the tab "49-72".
    Router.current = n;
    CurrentSourcePage() = (Router.xpt[n - 1] - 1) / kSourceCells;
    SubscribeSourceNames();
  }
}

// Returns false for an empty cell, which ignores the touch.
bool TouchSource(int32_t i) {
  const int32_t s = CurrentSourcePage() * kSourceCells + (i - kDestCells) + 1;
  if (s > RTR_BUTTONS) return false;
  // A protected destination's sources are drawn greyed but still take a touch; only a disabled
  // destination or source refuses it.
  if (CurrentDest().disabled || Router.source[CurrentTable()][s - 1].disabled) return true;
  // Router.xpt is not changed here. The crosspoint mark moves when the Xpt Select item arrives and
  // Router_OnValue stores it.
  Net_SendCommandF("put Router@Router Control@Xpt Select@%d#%d", Router.current, s);
  return true;
}

void OnPress(intptr_t x, intptr_t y) {
  // Cells are tested before tabs, and the first hit ends the search. A touch on a cell's edge does
  // not count, and one that hits neither cell nor tab changes nothing.
  for (int32_t i = 0; i < kDestCells + kSourceCells; ++i) {
    if (!StrictlyInside(CellOf(i), x, y)) continue;
    if (i < kDestCells) TouchDest(i);
    else if (!TouchSource(i)) return;
    g_xpt.flash_cell = i;
    g_xpt.flash_ms = kFlashMs;
    g_xpt.marked = 1;
    return;
  }
  for (int32_t k = 0; k < RTR_DEST_PAGES; ++k) {
    const int32_t x0 = kDestTabX + 1 + kTabPitch * k;
    if (x >= x0 && x <= x0 + 88 && y >= 81 && y <= 119) {
      Router.dest_page = k;
      g_xpt.marked = 1;
      return;
    }
  }
  for (int32_t k = 0; k < RTR_SOURCE_PAGES; ++k) {
    const int32_t x0 = kSourceTabX + 1 + kTabPitch * k;
    if (x >= x0 && x <= x0 + 88 && y >= 281 && y <= 319) {
      CurrentSourcePage() = k;
      g_xpt.marked = 1;
      return;
    }
  }
}

}  // namespace

int32_t ChangeXptPage_Init(int32_t on) {
  if (!on) {
    XptItems("remove");
    return 1;
  }
  XptItems("add");
  // With the flags cleared, SubscribeSourceNames sends its adds on each opening. A flag still set
  // from an earlier one would make it return early and request no names.
  for (int32_t& s : Router.subscribed) s = 0;
  SubscribeSourceNames();
  g_xpt = XptState{};
  Router_ListText();
  // The page opens where the current button is visible: button 20 gives (20 - 1) / 16 = 1, the tab
  // "17-32". Both pages must be set before the grid is drawn below.
  Router.dest_page = (Router.current - 1) / kDestCells;
  CurrentSourcePage() = (Router.xpt[Router.current - 1] - 1) / kSourceCells;
  DrawTabsAndGrid();
  DrawCaptionsAndLevel();
  UpdateArea();
  return 0;
}

int32_t ChangeXptPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const int32_t changed = Router_OnValue(Text(a), Text(b));
      if (changed & RTR_CHANGED_TABLES) g_xpt.marked = 1;
      if (changed & RTR_CHANGED_LEVEL) PostLevel();
      break;
    }
    case MSG_TICK:
      // Drawing comes before the countdown, so a flash is shown at least once even if a single
      // tick lasts longer than 150 ms. When the time runs out, marked is set again and the
      // following tick draws the cell in its normal state.
      if (g_xpt.marked) {
        g_xpt.marked = 0;
        DrawTabsAndGrid();
        UpdateArea();
      }
      if (g_xpt.flash_ms > 0) {
        g_xpt.flash_ms -= static_cast<int32_t>(a);
        if (g_xpt.flash_ms <= 0) {
          g_xpt.flash_ms = 0;
          g_xpt.flash_cell = -1;
          g_xpt.marked = 1;
        }
      }
      break;
    case MSG_PRESS:
      OnPress(a, b);
      break;
    default: break;
  }
  return 0;
}
