// The favourites model: ten groups of fifteen shortcut buttons mirrored from the server's
// operation setup data, their wire format and the puts that change them.
#include "pages/operation/favorites.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/listener_support.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "macros/menu_macro.h"

// Mirrors the server's favourites and turns user actions into put commands. Incoming values enter
// through Favorites_SetGroupName and Favorites_ParseShortcut, which take one-based numbers and
// fill these zero-based tables; the put functions read the tables and send, but leave them
// untouched. A stored button therefore shows up locally once the server reports it back. The macro
// and page puts work on the button picked by FavoriteCurrentGroup and FavoriteCurrentButton, which
// must be set first. A button counts as empty when its code is 0, whatever its other fields hold.
FavoriteButton FavoriteTable[FAV_GROUPS][FAV_BUTTONS];
char FavoriteGroupNames[FAV_GROUPS][FAV_NAME_LENGTH + 1];
int32_t FavoriteCurrentGroup = 0;
int32_t FavoriteCurrentButton = 0;
uint32_t FavoriteDefaultColour = 0;

namespace {

constexpr const char kGroupNamePath[] = "Info@Operation Setup Data@Group Name@";
constexpr const char kShortcutPath[] = "Info@Operation Setup Data@Shortcut Name@";
constexpr const char kDefaultGroupName[] = "Group Name|#";
constexpr int32_t kShortcutFields = 5;
constexpr int32_t kValueSize = 1024;
constexpr int32_t kLogCategory = 12;

// One pending flag, not a counter: several requests before the next Favorites_TakeRefresh merge
// into one.
int32_t g_refresh = 0;

bool GroupIndexOk(int32_t g) { return g >= 0 && g < FAV_GROUPS; }
bool ButtonIndexOk(int32_t b) { return b >= 0 && b < FAV_BUTTONS; }

// The current button of the current group, or null when the indexes are off the table.
FavoriteButton* Current() {
  if (!GroupIndexOk(FavoriteCurrentGroup) || !ButtonIndexOk(FavoriteCurrentButton)) return nullptr;
  return &FavoriteTable[FavoriteCurrentGroup][FavoriteCurrentButton];
}

// The name a page button gets from a record: the last non-empty title part, or "" when the first
// part is empty.
void RecordName(const PageRecord& r, char* out, size_t size) {
  out[0] = '\0';
  // An empty first part means no name at all, even if later parts hold text.
  if (!r.title[0] || r.title[0][0] == '\0') return;
  for (int32_t i = 0; i < PAGE_TITLE_PARTS; ++i)
    if (r.title[i] && r.title[i][0] != '\0') Str_CopyBounded(out, r.title[i], size, FAV_NAME_LENGTH);
}

}  // namespace

// "Group Name|#3" becomes two lines in mode 0, "Group Name #3" in mode 1 and "Group Name#3" in
// mode 2. The write position never passes the read position, so in and out may be the same buffer.
int32_t Text_ReplaceBars(int32_t mode, const char* in, char* out) {
  if (!in || !out) return -1;
  char* o = out;
  for (const char* p = in; *p; ++p) {
    if (*p != '|') *o++ = *p;
    else if (mode == 0) *o++ = '\n';
    else if (mode == 1) *o++ = ' ';
  }
  *o = '\0';
  return 0;
}

// Page 0x11540001 gives "1154. 1", the low byte padded with a blank to two places, and 0x11540000
// gives just "1154". Bits 8 to 15 of a page id are not shown. Macro code 0x23 gives "MMCR 23",
// because the hexadecimal digits already read as the decimal register.
int32_t Favorites_FormatCode(uint32_t type, uint32_t code, char* out, size_t size) {
  if (!out || size == 0) return -1;
  // snprintf bounds a server code above 0xFF that would not fit the eight characters.
  if (type == FAV_TYPE_MACRO) std::snprintf(out, size, "MMCR %x", code);
  else if ((code & 0xFF) != 0) std::snprintf(out, size, "%04X.%2X", code >> 16, code & 0xFF);
  else std::snprintf(out, size, "%04X", code >> 16);
  return 0;
}

int32_t Favorites_MacroRegister(uint32_t code) {
  // Both digits must be decimal: 0x1A fails on its low digit, 0xA0 on the upper bound.
  if (code > 0x99 || (code & 0xF) > 9) return -1;
  // 0x23 gives 2 * 10 + 3 = 23. Code 0 yields register 0, which the range test below refuses.
  const int32_t reg = static_cast<int32_t>((code >> 4) * 10 + (code & 0xF));
  return reg >= 1 && reg <= MENU_MACRO_REGISTERS ? reg : -1;
}

int32_t Favorites_SetGroupName(int32_t n, const char* text) {
  if (n < 1 || n > FAV_GROUPS) {
    Log(3, kLogCategory, "Favorites_SetGroupName: no group %d", n);
    return -1;
  }
  // A null text is stored as an empty name, which Favorites_EnsureGroupName treats as unnamed.
  Str_CopyBounded(FavoriteGroupNames[n - 1], text ? text : "", sizeof FavoriteGroupNames[0],
                  FAV_NAME_LENGTH);
  return 0;
}

// With n = 1, the value "2,0,11540001,3,News" fills FavoriteTable[0][1]: button, type, hexadecimal
// code, colour, name. Every check comes before the first write, so a refused value leaves the old
// button as it was.
int32_t Favorites_ParseShortcut(int32_t n, const char* value) {
  if (!value) return -1;
  char text[kValueSize];
  SafeStrCopy(text, value, sizeof text);
  char* f[kShortcutFields];
  if (Split_Commas(text, f, kShortcutFields) != kShortcutFields) return -1;
  // Read as 64 bits so that a huge button number reaches the range test intact; 4294967297
  // narrowed to 32 bits would pass as button 1.
  int64_t button = 0;
  uint32_t type = 0, code = 0, colour = 0;
  if (!Num_Read(nullptr, f[0], 0, INT64_MAX, &button) || !Num_Read(nullptr, f[1], 0, UINT32_MAX, &type) ||
      !Num_ReadHex(nullptr, f[2], 0, UINT32_MAX, &code) || !Num_Read(nullptr, f[3], 0, UINT32_MAX, &colour)) {
    Log(3, kLogCategory, "Favorites_ParseShortcut: bad value [%.64s]", value);
    return -1;
  }
  // The tables hold groups 1..10 and buttons 1..15 only.
  if (n < 1 || n > FAV_GROUPS || button < 1 || button > FAV_BUTTONS) {
    Log(3, kLogCategory, "Favorites_ParseShortcut: no button %lld of group %d",
        static_cast<long long>(button), n);
    return -1;
  }
  FavoriteButton& b = FavoriteTable[n - 1][button - 1];
  // Clearing first lets a value with code 0 empty the button, with no old name, colour or code
  // text left behind.
  b = FavoriteButton{};
  if (code == 0) return 0;
  b.type = type;
  b.code = code;
  b.colour = colour;
  Favorites_FormatCode(b.type, b.code, b.code_text, sizeof b.code_text);
  Str_CopyBounded(b.name, f[4], sizeof b.name, FAV_NAME_LENGTH);
  return 0;
}

int32_t Favorites_GetButtonKind(int32_t button) {
  if (!GroupIndexOk(FavoriteCurrentGroup) || button < 1 || button > FAV_BUTTONS) return 0;
  const FavoriteButton& b = FavoriteTable[FavoriteCurrentGroup][button - 1];
  // The code is tested before the type, since a cleared button also has type FAV_TYPE_PAGE.
  if (b.code == 0) return 0;
  if (b.type == FAV_TYPE_MACRO) return FAV_KIND_MACRO;
  return static_cast<int32_t>(b.colour);
}

int32_t Favorites_CountEmpty() {
  if (!GroupIndexOk(FavoriteCurrentGroup)) return 0;
  int32_t n = 0;
  for (const FavoriteButton& b : FavoriteTable[FavoriteCurrentGroup])
    if (b.code == 0) ++n;
  return n;
}

// Group index 2 gives "Group Name|#3".
int32_t Favorites_DefaultGroupName(int32_t group, char* out, size_t size) {
  if (!out || size == 0) return -1;
  std::snprintf(out, size, "%s%d", kDefaultGroupName, group + 1);
  return 0;
}

int32_t Favorites_PutGroupName(int32_t group, const char* name) {
  if (!GroupIndexOk(group)) return -1;
  char cut[FAV_NAME_LENGTH + 1];
  Str_CopyBounded(cut, name ? name : "", sizeof cut, FAV_NAME_LENGTH);
  return Net_SendCommandF("put %s%d#,%s", kGroupNamePath, group + 1, cut);
}

// Group 0, button 1, page 0x11540001 and colour 3 end the command with "Shortcut
// Name@1#2,0,11540001,3," and the name. The fields after "#" keep the order and number bases that
// Favorites_ParseShortcut reads, so the two must change together.
int32_t Favorites_PutShortcut(int32_t group, int32_t button, uint32_t type, uint32_t code,
                              uint32_t colour, const char* name) {
  if (!GroupIndexOk(group) || !ButtonIndexOk(button)) return -1;
  char cut[FAV_NAME_LENGTH + 1];
  Str_CopyBounded(cut, name ? name : "", sizeof cut, FAV_NAME_LENGTH);
  return Net_SendCommandF("put %s%d#%d,%d,%08lX,%d,%s", kShortcutPath, group + 1, button + 1,
                          static_cast<int>(type), static_cast<unsigned long>(code),
                          static_cast<int>(colour), cut);
}

int32_t Favorites_EnsureGroupName(int32_t group) {
  // An index off the table also returns 0, as there is nothing to name.
  if (!GroupIndexOk(group) || FavoriteGroupNames[group][0] != '\0') return 0;
  char name[FAV_NAME_LENGTH + 1];
  Favorites_DefaultGroupName(group, name, sizeof name);
  return Favorites_PutGroupName(group, name);
}

int32_t Favorites_PutMacroButton(int32_t macro_register) {
  const FavoriteButton* b = Current();
  if (!b) return -1;
  const uint32_t code = static_cast<uint32_t>(macro_register);
  char name[FAV_NAME_LENGTH + 1] = "";
  // A name already on the button survives a change of macro; the macro's own name is looked up
  // only for an unnamed button.
  if (b->name[0] != '\0') {
    SafeStrCopy(name, b->name, sizeof name);
  } else {
    const int32_t reg = Favorites_MacroRegister(code);
    if (reg > 0) MenuMacro_GetName(reg, name, sizeof name);
  }
  Favorites_EnsureGroupName(FavoriteCurrentGroup);
  // Colour 0 is sent because Favorites_GetButtonKind ignores the colour of a macro button.
  return Favorites_PutShortcut(FavoriteCurrentGroup, FavoriteCurrentButton, FAV_TYPE_MACRO, code, 0, name);
}

int32_t Favorites_PutPageButton(uint32_t page_id) {
  const FavoriteButton* b = Current();
  if (!b) return -1;
  char name[FAV_NAME_LENGTH + 1] = "";
  if (b->name[0] != '\0') SafeStrCopy(name, b->name, sizeof name);
  else Favorites_DefaultName(page_id, name, sizeof name);
  // An occupied button keeps its colour when its page is replaced; only an empty one takes the
  // default.
  const uint32_t colour = b->code != 0 ? b->colour : FavoriteDefaultColour;
  Favorites_EnsureGroupName(FavoriteCurrentGroup);
  return Favorites_PutShortcut(FavoriteCurrentGroup, FavoriteCurrentButton, FAV_TYPE_PAGE, page_id, colour,
                               name);
}

int32_t Favorites_AddCurrentPage() {
  if (!GroupIndexOk(FavoriteCurrentGroup)) return -1;
  int32_t empty = -1;
  // Stops at the first empty button, so gaps are filled from the lowest index.
  for (int32_t i = 0; i < FAV_BUTTONS && empty < 0; ++i)
    if (FavoriteTable[FavoriteCurrentGroup][i].code == 0) empty = i;
  if (empty >= 0) {
    char name[FAV_NAME_LENGTH + 1];
    Favorites_DefaultName(CurrentPageId, name, sizeof name);
    Favorites_EnsureGroupName(FavoriteCurrentGroup);
    Favorites_PutShortcut(FavoriteCurrentGroup, empty, FAV_TYPE_PAGE, CurrentPageId, FavoriteDefaultColour,
                          name);
  }
  // The redraw is requested even when the group is full and nothing was sent; the result is 0 in
  // both cases.
  Favorites_RequestRefresh();
  return 0;
}

int32_t Favorites_DefaultName(uint32_t page_id, char* out, size_t size) {
  if (!out || size == 0) return -1;
  // Ends the text at once, so callers can pass an uninitialised buffer and get "" when no record
  // matches.
  out[0] = '\0';
  // The MP2-side Main Pattern and Main Modify wipe pages of M/E-1, M/E-2, M/E-3 and PGM/PST go by
  // the page on screen, whatever page is named.
  switch (CurrentPageId) {
    case 0x15510000: case 0x16510000: case 0x17510000: case 0x18510000:
      SafeStrCopy(out, "Pattern", size);
      return 0;
    case 0x15550000: case 0x16550000: case 0x17550000: case 0x18550000:
      SafeStrCopy(out, "Modify", size);
      return 0;
    default: break;
  }
  const PageRecord* table = Page_Table();
  if (!table) return 0;
  // There is no early exit, so among records with the same id the last one decides the name.
  for (const PageRecord* r = table; r->id != PAGE_TABLE_END; ++r)
    if (r->id == page_id) RecordName(*r, out, size);
  if (out[0] == '\0') {
    // Second pass, reached when the exact id gave no name: bits 8 to 15 of the record id are
    // masked out, so record 0x11540100 answers for page 0x11540000. A page id with any of those
    // bits set cannot match here.
    for (const PageRecord* r = table; r->id != PAGE_TABLE_END; ++r)
      if ((r->id & ~0xFF00u) == page_id) RecordName(*r, out, size);
  }
  return 0;
}

int32_t Favorites_RequestRefresh() {
  g_refresh = 1;
  return 0;
}

int32_t Favorites_TakeRefresh() {
  // Reading also clears, so each request is handed to one caller only.
  const int32_t r = g_refresh;
  g_refresh = 0;
  return r;
}
