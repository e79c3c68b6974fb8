// The favourites pages under Home@Favorites: Shortcut, Group Edit, Button Edit and Menu Macro Set,
// their descriptors and their page code. Every change is a put; the tables follow the echo.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "components/button_procs.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "pages/operation/favorites.h"
#include "pages/operation/home.h"

// ---- Descriptors ----------------------------------------------------------------------------------

const TabRecord FavoritesTabs[] = {
    {1, "Shortcut", 0x00210000, {}},
    {2, "Group Edit", 0x00220000, {}},
    {3, "Button Edit", 0x00230000, {}},
    {0, nullptr, 0, {}},
};

namespace {

constexpr ButtonClassProcs kFavoriteProcs = {BT_DefaultPress, BT_DrawFavorite, BT_DefaultUpdate};
constexpr int32_t kFavX0 = 112, kFavPitchX = 98, kFavW = 84, kFavH = 65, kFavPitchY = 91;
constexpr int32_t kShortcutFavY0 = 260, kButtonEditFavY0 = 130;
// A macro, not a constant, because FAV_ROWS joins it with "#1" to "#15" as adjacent string
// literals.
#define FAV_JUMP "LOCAL@Utility@Menu Shortcut@Shortcut@Jump"

// The favourite button n (1..15) of a page whose first row is at y0.
constexpr ButtonRecord Favorite(int32_t n, const char* item, int32_t y0) {
  // Five to a row: n = 8 gives column 2 and row 1, so x = 112 + 98 * 2 = 308 and y = y0 + 91. FavX
  // and FavY repeat this layout for an index from 0, so both have to change together.
  const int32_t c = (n - 1) % 5, r = (n - 1) / 5;
  const int32_t x = kFavX0 + kFavPitchX * c, y = y0 + kFavPitchY * r;
  return {n, "", nullptr, BT_JUMP, x, y, x + kFavW - 1, y + kFavH - 1, kFavoriteProcs, {item}, KNOB_NONE, 0};
}
// The text of item before the # is the path that a page's LMSG_BTNSEL case compares, and the rest
// is the value; a jump key to a page has just the # and a page id.
constexpr ButtonRecord Key(int32_t id, const char* label, int32_t type, int32_t x, int32_t y, const char* item) {
  return {id, label, nullptr, type, x, y, x + 84, y + 65, BT_GENERIC, {item}, KNOB_NONE, 0};
}
#define FAV_ROWS(y0)                                                                          \
  Favorite(1, FAV_JUMP "#1", y0), Favorite(2, FAV_JUMP "#2", y0), Favorite(3, FAV_JUMP "#3", y0),       \
      Favorite(4, FAV_JUMP "#4", y0), Favorite(5, FAV_JUMP "#5", y0), Favorite(6, FAV_JUMP "#6", y0),   \
      Favorite(7, FAV_JUMP "#7", y0), Favorite(8, FAV_JUMP "#8", y0), Favorite(9, FAV_JUMP "#9", y0),   \
      Favorite(10, FAV_JUMP "#10", y0), Favorite(11, FAV_JUMP "#11", y0),                             \
      Favorite(12, FAV_JUMP "#12", y0), Favorite(13, FAV_JUMP "#13", y0),                             \
      Favorite(14, FAV_JUMP "#14", y0), Favorite(15, FAV_JUMP "#15", y0)

}  // namespace

// Ids 1..15 are tied to the table: button i + 1 stands for entry i of the current group. The other
// keys keep clear of that range, and 54 has to equal kStopButton.
const ButtonRecord FavoritesShortcutButtons[] = {
    FAV_ROWS(kShortcutFavY0),
    Key(16, "Group\nEdit", BT_JUMP, 602, 272, "#00220000"),
    Key(17, "Button\nEdit", BT_JUMP, 602, 360, "#00230000"),
    Key(54, "MenuMacro\nStop", BT_MOMENTARY, 602, 448, "LOCAL@MenuMacro@Stop#*"),
    {0},
};

const ButtonRecord FavoritesGroupEditButtons[] = {
    Key(16, "Shortcut", BT_JUMP, 602, 272, "#00210000"),
    Key(50, "Rename", BT_MOMENTARY, 210, 448, "LOCAL@Top Menu@Group Name@Rename#*"),
    Key(51, "Clear", BT_MOMENTARY, 308, 448, "LOCAL@Top Menu@Group Name@Clear#*"),
    Key(52, "Copy", BT_MOMENTARY, 406, 448, "LOCAL@Top Menu@Group Name@Copy#*"),
    Key(53, "Paste", BT_MOMENTARY, 504, 448, "LOCAL@Top Menu@Group Name@Paste#*"),
    {0},
};

// Ids hold for one page alone: 54 is Color Set here and MenuMacro Stop on the Shortcut page. 49 to
// 54 have to match the constants that UpdateButtonEditButtons inhibits by.
const ButtonRecord FavoritesButtonEditButtons[] = {
    FAV_ROWS(kButtonEditFavY0),
    Key(18, "Shortcut", BT_JUMP, 602, 272, "#00210000"),
    Key(38, "MenuMacro\nSet", BT_JUMP, 602, 360, "#00230001"),
    Key(49, "Page Set", BT_MOMENTARY, 112, 448, "LOCAL@Top Menu@Page Name@Page Set#*"),
    Key(50, "Rename", BT_MOMENTARY, 210, 448, "LOCAL@Top Menu@Page Name@Rename#*"),
    Key(51, "Clear", BT_MOMENTARY, 308, 448, "LOCAL@Top Menu@Page Name@Clear#*"),
    Key(52, "Copy", BT_MOMENTARY, 406, 448, "LOCAL@Top Menu@Page Name@Copy#*"),
    Key(53, "Paste", BT_MOMENTARY, 504, 448, "LOCAL@Top Menu@Page Name@Paste#*"),
    Key(54, "Color Set", BT_MOMENTARY, 602, 448, "LOCAL@Top Menu@Page Name@Color Set#*"),
    {0},
};

// The key labelled Clear sends the Exit item; its handler empties the favourite button and goes
// back to Button Edit. Its id 54 is kMacroClearButton.
const ButtonRecord FavoritesMenuMacroSetButtons[] = {
    Key(53, "Set", BT_MOMENTARY, 504, 448, "LOCAL@Top Menu@Macro Set@Set#*"),
    Key(54, "Clear", BT_MOMENTARY, 602, 448, "LOCAL@Top Menu@Macro Set@Exit#*"),
    {0},
};

// List 1 is filled from the macro registers when the page opens; list 2 has the single row that
// ShowButtonRegister rewrites.
const ListRecord FavoritesMenuMacroSetLists[] = {
    {1, 3, 14, 105, 80, {"No.", "Name", ""}, {40, 120, 40}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 102, 410, 0},
    {2, 2, 1, 450, 200, {}, {150, 60}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {0},
};

// The limits 1 and 99 agree with the range that g_macro_register keeps; the knob counts from 1
// while list rows count from 0.
const KnobRecord FavoritesMenuMacroSetKnobs[] = {
    {1, "Menu Macro\nRegister", 16, 1, 99, "Panel@Common@Knob0", 1},
    {0},
};

const PageProcPair FavoritesShortcutPagePair = {FavoritesShortcutPage_Proc, FavoritesShortcutPage_Init};
const PageProcPair FavoritesGroupEditPagePair = {FavoritesGroupEditPage_Proc, FavoritesGroupEditPage_Init};
const PageProcPair FavoritesButtonEditPagePair = {FavoritesButtonEditPage_Proc, FavoritesButtonEditPage_Init};
const PageProcPair FavoritesMenuMacroSetPagePair = {FavoritesMenuMacroSetPage_Proc,
                                                    FavoritesMenuMacroSetPage_Init};

// ---- Shared page code -------------------------------------------------------------------------------

namespace {

constexpr RgbColor kBackground = 0x100E18;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kBlack = 0x000000;
constexpr RgbColor kGroupSelectColour = 0x3C5096;
constexpr RgbColor kGroupFrameColour = 0x787878;
constexpr RgbColor kTitleTabInside = 0x231E28;
constexpr int32_t kLabelFont = 3;
constexpr int32_t kQuestionFont = 4;

constexpr const char kGroupNamePrefix[] = "Info@Operation Setup Data@Group Name";
// The length of the prefix without its closing zero, so strncmp accepts whatever follows, such as
// "@3". It has to change with the text above; the same holds for the 39 of the shortcut prefix.
constexpr size_t kGroupNameCompare = 36;
constexpr const char kShortcutPrefix[] = "Info@Operation Setup Data@Shortcut Name";
constexpr size_t kShortcutCompare = 39;
// Three fixed parts and the group number: in "Info@Operation Setup Data@Group Name@3" the number
// is parts[3].
constexpr int32_t kSetupPathParts = 4;

constexpr const char kJumpPath[] = FAV_JUMP;
constexpr const char kStopPath[] = "LOCAL@MenuMacro@Stop";
constexpr int32_t kStopButton = 54;

constexpr uint32_t kButtonEditPage = 0x00230000;
constexpr uint32_t kMacroSetPage = 0x00230001;

// Group select: two rows of five keys.
constexpr int32_t kGroupX0 = 120, kGroupPitch = 95, kGroupW = 85, kGroupH = 47;
// Indexed by k / 5, so keys 0..9 fit and a larger k would read past the end.
constexpr int32_t kGroupRowY[2] = {105, 160};
constexpr int32_t kGroupInset = 5;

struct Rect {
  int32_t x0, y0, x1, y1;
};
// The corners are inclusive. k = 7 gives column 2 of the lower row: x 310..394 and y 160..206.
Rect GroupRect(int32_t k) {
  const int32_t x = kGroupX0 + kGroupPitch * (k % 5), y = kGroupRowY[k / 5];
  return {x, y, x + kGroupW - 1, y + kGroupH - 1};
}
bool Inside(const Rect& r, intptr_t x, intptr_t y) { return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1; }

// Refresh flags of the page on screen.
struct Flags {
  // data asks for a full redraw, buttons for the inhibit states alone. Handlers just set them; a
  // later MSG_TICK clears them and does the work, so several values arriving between two ticks
  // cost one redraw.
  int32_t data = 0;
  int32_t buttons = 0;
  int32_t second_step = 0;  // the data flag's second step is due at the next tick
};

int32_t g_entry_message_shown = 0;

// The internal-error message appears at most once per run, whichever page shows it first.
void EntryMessage(const char* title, const char* text) {
  // Both messages share this one flag, so whichever comes first keeps the other from appearing
  // too. A nonzero SramMapKeyCode suppresses them without using the flag up.
  if (SramMapKeyCode || g_entry_message_shown) return;
  g_entry_message_shown = 1;
  OpenMessagePopup(title, 2, text);
}
void ShortcutEntryMessage() {
  EntryMessage("Internal Error:Application Software",
               " You cannot operate this menu normally.\nPlease make sure the panel software and\n"
               "   change the version 7.10 or later.");
}
void EditEntryMessage() {
  EntryMessage("Internal Error:Panel Application",
               "Due to mismatch the panel application\n  software, you cannot operate this\n"
               "  menu normally. Please make sure\n  software version, and install\n"
               "  application software again.");
}

const char* Text(intptr_t p) { return reinterpret_cast<const char*>(p); }

// Feeds a group name or shortcut value into the tables as the listener does; true when it was one.
bool FeedSetupValue(const char* path, const char* value) {
  // False means that nothing was handed to the tables: a null path, another item, a wrong number
  // of parts or a group number that Num_Read refuses.
  if (!path) return false;
  const bool group = std::strncmp(path, kGroupNamePrefix, kGroupNameCompare) == 0;
  const bool shortcut = !group && std::strncmp(path, kShortcutPrefix, kShortcutCompare) == 0;
  if (!group && !shortcut) return false;
  char copy[BT_TEXT_SIZE];
  // Split_Path gets a copy, as path is const, and parts point into that buffer, which therefore
  // has to outlive their use.
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[kSetupPathParts + 1];
  if (Split_Path(copy, parts, kSetupPathParts + 1) != kSetupPathParts) return false;
  int32_t n = 0;
  if (!Num_Read("Favorites group number", parts[3], 0, INT32_MAX, &n)) return false;
  if (group) Favorites_SetGroupName(n, value);
  else Favorites_ParseShortcut(n, value);
  return true;
}

// The name of a group as shown: its own, or the default one.
void GroupDisplayName(int32_t g, char* out, size_t size) {
  if (FavoriteGroupNames[g][0] != '\0') SafeStrCopy(out, FavoriteGroupNames[g], size);
  else Favorites_DefaultGroupName(g, out, size);
}
// The current group's name on one line (bars as blanks), as titles and questions show it.
void CurrentGroupTitle(char (&shown)[FAV_NAME_LENGTH + 1]) {
  char name[FAV_NAME_LENGTH + 1];
  GroupDisplayName(FavoriteCurrentGroup, name, sizeof name);
  // Mode 1 turns bars into blanks for one-line texts; mode 0, used for captions and key labels,
  // turns them into line breaks.
  Text_ReplaceBars(1, name, shown);
}

// A reference into the live table, not a snapshot, so its fields change when an echo updates the
// entry or a new value is fed in. Both indexes have to be in range before the call.
FavoriteButton& CurrentButton() { return FavoriteTable[FavoriteCurrentGroup][FavoriteCurrentButton]; }
// Code 0 marks an empty position, which is why clearing is a shortcut put with zeros and an empty
// name.
bool IsUsed(const FavoriteButton& b) { return b.code != 0; }

// The favourite button's position on a page whose first row is at y0.
int32_t FavX(int32_t i) { return kFavX0 + kFavPitchX * (i % 5); }
int32_t FavY(int32_t i, int32_t y0) { return y0 + kFavPitchY * (i / 5); }

// Captions (names with bars as line breaks) live as long as the buttons show them.
char g_captions[FAV_BUTTONS][FAV_NAME_LENGTH + 1];

// The code text sits 14 pixels above its button. Each strip of 85 by 12 is filled first, so that a
// shorter text or an empty position leaves nothing of the former group behind.
void DrawCodeTexts(int32_t y0) {
  constexpr int32_t kAbove = 14, kClearW = 85, kClearH = 12;
  const int32_t g = FavoriteCurrentGroup;
  for (int32_t i = 0; i < FAV_BUTTONS; ++i) {
    const int32_t x = FavX(i), y = FavY(i, y0) - kAbove;
    Fill_Rect(x, y, x + kClearW - 1, y + kClearH - 1, kBackground);
    const FavoriteButton& b = FavoriteTable[g][i];
    if (IsUsed(b)) Draw_Text(x, y, b.code_text, kLabelFont, kWhite);
    Screen_UpdateRect(x, y, x + kClearW - 1, y + kClearH - 1);
  }
}

void SetCaptions() {
  for (int32_t i = 0; i < FAV_BUTTONS; ++i) {
    // Converted into a buffer of its own, because the table has to keep the bars: they go back out
    // with the name when the button is copied or recoloured.
    Text_ReplaceBars(0, FavoriteTable[FavoriteCurrentGroup][i].name, g_captions[i]);
    BT_SetLabel(i + 1, g_captions[i]);
  }
}

void DrawGroupFrame(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  char shown[FAV_NAME_LENGTH + 1];
  CurrentGroupTitle(shown);
  // The frame function takes y0 before x0, unlike the drawing calls around it.
  Favorites_DrawTitledFrame(y0, x0, x1, y1, shown, kGroupFrameColour);
}

void DrawGroupLabel(int32_t k, const Rect& r, RgbColor colour) {
  char name[FAV_NAME_LENGTH + 1];
  char shown[FAV_NAME_LENGTH + 1];
  GroupDisplayName(k, name, sizeof name);
  Text_ReplaceBars(0, name, shown);
  // Inside the inset a key of 85 by 47 leaves 75 by 37 pixels for the wrapped text.
  Draw_TextWrap(r.x0 + kGroupInset, r.y0 + kGroupInset, r.x1 - r.x0 + 1 - 2 * kGroupInset,
                r.y1 - r.y0 + 1 - 2 * kGroupInset, shown, kLabelFont, colour, 0);
}

// The frame ends with a screen update of x 112..593 and y 82..214, which takes in both key rows.
// It is drawn after the keys so that this update covers them as well.
void DrawGroupSelectFrame() { Favorites_DrawTitledFrame(102, 117, 588, 209, "Group Select", kGroupSelectColour); }

// The Shortcut page's look: the current group lit.
void DrawGroupSelect() {
  for (int32_t k = 0; k < FAV_GROUPS; ++k) {
    const Rect r = GroupRect(k);
    const bool lit = k == FavoriteCurrentGroup;
    Blit_Surface(r.x0, r.y0, Graphics_Image(lit ? IMG_PSEL_on : IMG_PSEL_off));
    DrawGroupLabel(k, r, lit ? kBlack : kWhite);
  }
  DrawGroupSelectFrame();
}

// The Group Edit page's look: all keys alike, the current one framed in white.
void DrawGroupSelectEdit() {
  for (int32_t k = 0; k < FAV_GROUPS; ++k) {
    const Rect r = GroupRect(k);
    Blit_Surface(r.x0, r.y0, Graphics_Image(IMG_PSEL_off));
    DrawGroupLabel(k, r, kWhite);
    // Frames in the background colour wipe the white one off the key that was current before.
    Draw_Rect(r.x0 - 3, r.y0 - 3, r.x1 + 3, r.y1 + 3, k == FavoriteCurrentGroup ? kWhite : kBackground);
  }
  DrawGroupSelectFrame();
}

// A press on a group select key makes that group current.
bool PressGroupSelect(intptr_t x, intptr_t y) {
  for (int32_t k = 0; k < FAV_GROUPS; ++k) {
    if (!Inside(GroupRect(k), x, y)) continue;
    // Changes the selection alone, with no put and no drawing; the caller sets its data flag and
    // the tick redraws. The edges of a key count as part of it, and a press in the gaps between
    // keys selects nothing.
    FavoriteCurrentGroup = k;
    return true;
  }
  return false;
}

bool IsPath(intptr_t a, const char* path) { return a && std::strcmp(Text(a), path) == 0; }

// Empty buttons hidden, used ones shown; with greying, a macro button is grey while its register
// is empty or a macro plays.
void ShowButtons(bool grey_macros) {
  for (int32_t i = 0; i < FAV_BUTTONS; ++i) {
    const FavoriteButton& b = FavoriteTable[FavoriteCurrentGroup][i];
    if (!IsUsed(b)) {
      BT_SetHidden(i + 1, 1);
      continue;
    }
    bool grey = false;
    if (grey_macros && b.type == FAV_TYPE_MACRO) {
      const int32_t reg = Favorites_MacroRegister(b.code);
      // A register below 1 is tested first, so MenuMacro_IsEmpty is not asked about a code that
      // names no register.
      grey = reg < 1 || MenuMacro_IsEmpty(reg) || MenuMacroPlaying;
    }
    // Releasing a button also shows it again, so a position hidden as empty comes back once it is
    // filled.
    BT_SetInhibit(i + 1, grey ? 1 : 0);
  }
}

}  // namespace

int32_t Favorites_DrawTitledFrame(int32_t y0, int32_t x0, int32_t x1, int32_t y1, const char* title,
                                  uint32_t colour) {
  const int32_t tw = Text_Width(title ? title : "", kLabelFont);
  // The strip is cleared over the full width first, since the former title may have been longer.
  Fill_Rect(x0 - 4, y0 - 18, x1 + 4, y0 - 3, kBackground);
  Fill_Rect(x0 - 4, y0 - 9, x1 + 4, y0 - 3, colour);
  Draw_VLine(x0 - 4, y0 - 2, y1 - y0 + 5, colour);
  Draw_VLine(x1 + 4, y0 - 2, y1 - y0 + 5, colour);
  Draw_HLine(x0 - 4, y1 + 2, x1 - x0 + 9, colour);
  Fill_Rect(x0 + 7, y0 - 17, x0 + 12 + tw, y0 - 4, colour);
  // The inside starts one pixel further in at the left, top and right but ends at the same bottom
  // row, so the tab gets a border on three sides and stands on the last row of the coloured bar.
  Fill_Rect(x0 + 8, y0 - 16, x0 + 11 + tw, y0 - 4, kTitleTabInside);
  if (title) Draw_Text(x0 + 10, y0 - 15, title, kLabelFont, kWhite);
  Screen_UpdateRect(x0 - 5, y0 - 20, x1 + 5, y1 + 5);
  return 0;
}

int32_t Favorites_Jump(const char* text) {
  if (!text) return -1;
  int32_t n = 0;
  // The text is the button number from 1, hence n - 1 for the table. A number outside
  // 1..FAV_BUTTONS returns -1, while an empty button is accepted and does nothing.
  if (!Num_Read("Favorites button", text, 1, FAV_BUTTONS, &n)) return -1;
  const FavoriteButton& b = FavoriteTable[FavoriteCurrentGroup][n - 1];
  if (!IsUsed(b)) return 0;
  if (b.type == FAV_TYPE_MACRO) {
    const int32_t reg = Favorites_MacroRegister(b.code);
    if (reg >= 1 && reg <= MENU_MACRO_REGISTERS) MenuMacro_Run(reg);
  } else {
    // The code of a page button is the page id itself; a macro button's code first has to go
    // through Favorites_MacroRegister.
    RequestedPageId = b.code;
  }
  return 0;
}

// ---- Shortcut page ----------------------------------------------------------------------------------

namespace {

Flags g_shortcut;
// The playing state last seen by this page; a difference starts a redraw, as macro buttons are
// grey and Stop is released while a macro plays.
int32_t g_shortcut_playing = 0;

void ShortcutDraw() {
  DrawCodeTexts(kShortcutFavY0);
  SetCaptions();
  DrawGroupFrame(109, 235, 590, 513);
  DrawGroupSelect();
}

}  // namespace

int32_t FavoritesShortcutPage_Init(int32_t on) {
  if (!on) return 1;
  // Discards a pending refresh, because data = 1 below brings a full draw anyway.
  Favorites_TakeRefresh();
  ShowButtons(false);
  g_shortcut = Flags{};
  g_shortcut.data = 1;
  g_shortcut_playing = MenuMacroPlaying;
  ShortcutEntryMessage();
  return 0;
}

int32_t FavoritesShortcutPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  Flags& f = g_shortcut;
  switch (code) {
    case MSG_ITEM:
      if (FeedSetupValue(Text(a), Text(b))) f.data = 1;
      break;
    case MSG_TICK:
      if (Favorites_TakeRefresh()) f.data = 1;
      if (MenuMacroPlaying != g_shortcut_playing) {
        g_shortcut_playing = MenuMacroPlaying;
        f.data = 1;
      }
      // One change takes two ticks: the first sets the hidden and inhibit states, the second draws
      // code texts, captions and frames. If data is set again in between, the drawing is finished
      // first and the next tick starts another pair.
      if (f.second_step) {
        f.second_step = 0;
        ShortcutDraw();
      } else if (f.data) {
        f.data = 0;
        ShowButtons(true);
        BT_SetInhibit(kStopButton, MenuMacroPlaying ? 0 : 1);
        f.second_step = 1;
      }
      break;
    case MSG_PRESS:
      if (PressGroupSelect(a, b)) f.data = 1;
      break;
    case LMSG_BTNSEL:
      // For a favourite button b is the text after the #, "1" to "15", which is what
      // Favorites_Jump reads.
      if (IsPath(a, kJumpPath)) Favorites_Jump(Text(b));
      else if (IsPath(a, kStopPath)) MenuMacro_Stop();
      break;
    default: break;
  }
  return 0;
}

// ---- Group Edit page --------------------------------------------------------------------------------

namespace {

constexpr int32_t kRenameButton = 50, kClearButton = 51, kCopyButton = 52, kPasteButton = 53;
// These paths have to equal the button items up to the #, as IsPath compares the whole text.
constexpr const char kGroupRenamePath[] = "LOCAL@Top Menu@Group Name@Rename";
constexpr const char kGroupClearPath[] = "LOCAL@Top Menu@Group Name@Clear";
constexpr const char kGroupCopyPath[] = "LOCAL@Top Menu@Group Name@Copy";
constexpr const char kGroupPastePath[] = "LOCAL@Top Menu@Group Name@Paste";

// An empty name means that nothing is held; this works because Copy is inhibited for an unnamed
// group. Init does not reset the clipboard, so a copy survives leaving the page.
struct GroupClipboard {
  char name[FAV_NAME_LENGTH + 1];
  FavoriteButton buttons[FAV_BUTTONS];
};
GroupClipboard g_group_clip;
Flags g_group_edit;
// The question stays on screen while the box is open.
char g_clear_question[512];

void UpdateGroupEditButtons() {
  const bool named = FavoriteGroupNames[FavoriteCurrentGroup][0] != '\0';
  BT_SetInhibit(kClearButton, named ? 0 : 1);
  BT_SetInhibit(kCopyButton, named ? 0 : 1);
  BT_SetInhibit(kPasteButton, g_group_clip.name[0] != '\0' ? 0 : 1);
}

int32_t GroupRenameAnswer(intptr_t text) {
  const char* name = Text(text);
  char shown[FAV_NAME_LENGTH + 1];
  // An empty answer puts the default name as a real name, so once it is echoed the group counts as
  // named and can be copied or cleared.
  if (!name || name[0] == '\0') {
    Favorites_DefaultGroupName(FavoriteCurrentGroup, shown, sizeof shown);
    name = shown;
  }
  Favorites_PutGroupName(FavoriteCurrentGroup, name);
  return 0;
}

int32_t GroupClearYes(intptr_t) {
  const int32_t g = FavoriteCurrentGroup;
  // The name is emptied here without waiting for the echo, so the redraw asked for below already
  // shows the default name. The buttons are emptied by one put each.
  FavoriteGroupNames[g][0] = '\0';
  Favorites_PutGroupName(g, "");
  for (int32_t i = 0; i < FAV_BUTTONS; ++i) Favorites_PutShortcut(g, i, 0, 0, 0, "");
  g_group_edit.data = 1;
  return 0;
}

// "This operation will cause all data of the "<name>" group to be cleared." laid out so that the
// quoted name and the tail fit the box's lines.
void BuildClearQuestion(char* out, size_t size) {
  constexpr const char kHead[] = "This operation will cause all data of the ";
  constexpr const char kTail[] = " group to be cleared.";
  constexpr int32_t kLineWidth = 280;
  char shown[FAV_NAME_LENGTH + 1];
  CurrentGroupTitle(shown);
  // sizeof kTail counts the closing zero, so the longest name and the tail fit.
  char both[FAV_NAME_LENGTH + sizeof kTail];
  std::snprintf(both, sizeof both, "%s%s", shown, kTail);
  // Three layouts by width in the question font: name and tail on one line when they fit in 280,
  // the name broken over two lines when it is too wide by itself, and otherwise the tail on a line
  // of its own.
  if (Text_Width(both, kQuestionFont) <= kLineWidth) {
    std::snprintf(out, size, "%s\n\"%s\"%s\n\nContinue?", kHead, shown, kTail);
  } else if (Text_Width(shown, kQuestionFont) > kLineWidth) {
    const size_t length = std::strlen(shown);
    // Ends as the longest start of the name that stays under the line width. Starting from 1 puts
    // at least one character on the first line even if none fits; shown + cut is the rest.
    size_t cut = 1;
    for (size_t n = 1; n <= length && n <= static_cast<size_t>(FAV_NAME_LENGTH); ++n) {
      char head[FAV_NAME_LENGTH + 1];
      Str_CopyBounded(head, shown, sizeof head, n);
      if (Text_Width(head, kQuestionFont) < kLineWidth) cut = n;
    }
    char head[FAV_NAME_LENGTH + 1];
    Str_CopyBounded(head, shown, sizeof head, cut);
    std::snprintf(out, size, "%s\n\"%s\n%s\"%s\n\nContinue?", kHead, head, shown + cut, kTail);
  } else {
    std::snprintf(out, size, "%s\n\"%s\"\n%s\n\nContinue?", kHead, shown, kTail);
  }
}

}  // namespace

int32_t FavoritesGroupEditPage_Init(int32_t on) {
  if (!on) return 1;
  Favorites_TakeRefresh();
  g_group_edit = Flags{};
  g_group_edit.data = 1;
  if (!build::FourMe) EditEntryMessage();  // swmenu4 never shows the mismatch message
  return 0;
}

int32_t FavoritesGroupEditPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  Flags& f = g_group_edit;
  switch (code) {
    case MSG_ITEM:
      if (FeedSetupValue(Text(a), Text(b))) f.data = 1;
      break;
    case MSG_TICK:
      if (Favorites_TakeRefresh()) f.data = 1;
      // One tick is enough here, as this page has no favourite buttons to hide or show first. The
      // full redraw updates the keys too, so it clears both flags.
      if (f.data) {
        f.data = 0;
        f.buttons = 0;
        DrawGroupSelectEdit();
        UpdateGroupEditButtons();
      } else if (f.buttons) {
        f.buttons = 0;
        UpdateGroupEditButtons();
      }
      break;
    case MSG_PRESS:
      if (PressGroupSelect(a, b)) f.data = 1;
      break;
    case LMSG_BTNSEL:
      if (IsPath(a, kGroupRenamePath)) {
        Box_Open(BOX_KEYBOARD, "ReName", BoxArg(FavoriteGroupNames[FavoriteCurrentGroup]),
                 BoxArg(GroupRenameAnswer), FAV_NAME_LENGTH, 0);
      } else if (IsPath(a, kGroupClearPath)) {
        BuildClearQuestion(g_clear_question, sizeof g_clear_question);
        Box_Open(BOX_QUESTION, "Group Name Clear", 1, BoxArg(g_clear_question), BoxArg(GroupClearYes), 0);
      } else if (IsPath(a, kGroupCopyPath)) {
        SafeStrCopy(g_group_clip.name, FavoriteGroupNames[FavoriteCurrentGroup], sizeof g_group_clip.name);
        std::memcpy(g_group_clip.buttons, FavoriteTable[FavoriteCurrentGroup], sizeof g_group_clip.buttons);
        // Copy changes nothing in the tables; the flag is needed just to release Paste.
        f.buttons = 1;
      } else if (IsPath(a, kGroupPastePath) && g_group_clip.name[0] != '\0') {
        const int32_t g = FavoriteCurrentGroup;
        Favorites_PutGroupName(g, g_group_clip.name);
        // Empty positions are sent too, with code 0, so the target group is replaced and not
        // merged. The page follows as the values come back through MSG_ITEM.
        for (int32_t i = 0; i < FAV_BUTTONS; ++i) {
          const FavoriteButton& c = g_group_clip.buttons[i];
          Favorites_PutShortcut(g, i, c.type, c.code, c.colour, c.name);
        }
      }
      break;
    default: break;
  }
  return 0;
}

// ---- Button Edit page -------------------------------------------------------------------------------

namespace {

constexpr int32_t kPageSetButton = 49, kColorSetButton = 54;
constexpr const char kPageSetPath[] = "LOCAL@Top Menu@Page Name@Page Set";
constexpr const char kButtonRenamePath[] = "LOCAL@Top Menu@Page Name@Rename";
constexpr const char kButtonClearPath[] = "LOCAL@Top Menu@Page Name@Clear";
constexpr const char kButtonCopyPath[] = "LOCAL@Top Menu@Page Name@Copy";
constexpr const char kButtonPastePath[] = "LOCAL@Top Menu@Page Name@Paste";
constexpr const char kColorSetPath[] = "LOCAL@Top Menu@Page Name@Color Set";
// The popup list answers 1..8 for colours 0..7.
constexpr int32_t kColourKinds = 8;
// Positions: the area of position i reaches from the code text to below the button.
constexpr int32_t kAreaY0 = 116, kAreaW = 84, kAreaH = 79;

struct ButtonClipboard {
  int32_t held;
  FavoriteButton button;  // with its code text
};
ButtonClipboard g_button_clip;
Flags g_button_edit;
int32_t g_colour_pane = 0;
// Static because the button goes on showing it; the 16 extra characters leave room for "Paste",
// the line break, the brackets and the closing zero.
char g_paste_label[FAV_CODE_TEXT_SIZE + 16] = "Paste";

void UpdateButtonEditButtons() {
  const FavoriteButton& b = CurrentButton();
  if (IsUsed(b)) {
    BT_SetInhibit(kRenameButton, 0);
    BT_SetInhibit(kClearButton, 0);
    BT_SetInhibit(kCopyButton, 0);
    // Macro buttons take no colour, so Color Set is released for used page buttons alone;
    // ButtonEditCommand tests the same again.
    BT_SetInhibit(kColorSetButton, b.type == FAV_TYPE_MACRO ? 1 : 0);
  } else {
    BT_SetInhibit(kRenameButton, 1);
    BT_SetInhibit(kClearButton, 1);
    BT_SetInhibit(kCopyButton, 1);
    BT_SetInhibit(kColorSetButton, 1);
  }
  if (g_button_clip.held) {
    std::snprintf(g_paste_label, sizeof g_paste_label, "Paste\n[%s]", g_button_clip.button.code_text);
    BT_SetInhibit(kPasteButton, 0);
  } else {
    SafeStrCopy(g_paste_label, "Paste", sizeof g_paste_label);
    BT_SetInhibit(kPasteButton, 1);
  }
  BT_SetLabel(kPasteButton, g_paste_label);
  BT_SetInhibit(kPageSetButton, 0);
}

void DrawSelectionFrames() {
  for (int32_t i = 0; i < FAV_BUTTONS; ++i) {
    const int32_t x = FavX(i), y = FavY(i, kAreaY0);
    // The frame runs from 3 pixels above the code text, which starts at 116 in the first row, to
    // just below the button. The other positions are drawn in the background colour to wipe the
    // former selection.
    Draw_Rect(x - 4, y - 3, x + 86, y + 82, i == FavoriteCurrentButton ? kWhite : kBackground);
  }
  Screen_UpdateRect(105, 109, 590, 393);
}

void ButtonEditDraw() {
  DrawCodeTexts(kButtonEditFavY0);
  SetCaptions();
  DrawGroupFrame(109, 105, 590, 393);
  DrawSelectionFrames();
  UpdateButtonEditButtons();
}

// Sends the current button with new fields. A rename or a new colour changes a button that is
// there already; a paste fills one and names its group first when the group has no name.
void PutCurrent(uint32_t type, uint32_t code, uint32_t colour, const char* name) {
  Favorites_PutShortcut(FavoriteCurrentGroup, FavoriteCurrentButton, type, code, colour, name);
}

int32_t ButtonRenameAnswer(intptr_t text) {
  const FavoriteButton& b = CurrentButton();
  // Tested again at the answer, since an echo may have emptied the button while the keyboard was
  // open. Type, code and colour are sent back unchanged, as one put carries the whole button.
  if (IsUsed(b)) PutCurrent(b.type, b.code, b.colour, Text(text));
  return 0;
}

bool PressPosition(intptr_t x, intptr_t y) {
  for (int32_t i = 0; i < FAV_BUTTONS; ++i) {
    const int32_t x0 = FavX(i), y0 = FavY(i, kAreaY0);
    // The area is 84 wide at a pitch of 98, so a press in the 14 pixels between columns selects
    // nothing. Position 0 covers x 112..195 and y 116..194.
    if (x < x0 || x >= x0 + kAreaW || y < y0 || y >= y0 + kAreaH) continue;
    FavoriteCurrentButton = i;
    DrawSelectionFrames();
    return true;
  }
  return false;
}

void ButtonEditCommand(intptr_t a) {
  FavoriteButton& b = CurrentButton();
  if (IsPath(a, kPageSetPath)) {
    Box_Open(BOX_PAGE_NUMPAD, "Page Set", 0, 0, 0, 0);
  } else if (IsPath(a, kButtonRenamePath)) {
    if (IsUsed(b))
      Box_Open(BOX_KEYBOARD, "ReName", BoxArg(b.name), BoxArg(ButtonRenameAnswer), FAV_NAME_LENGTH, 0);
  } else if (IsPath(a, kButtonClearPath)) {
    // Sent at once, with no question, unlike the clearing of a group.
    Favorites_PutShortcut(FavoriteCurrentGroup, FavoriteCurrentButton, 0, 0, 0, "");
  } else if (IsPath(a, kButtonCopyPath)) {
    if (IsUsed(b)) {
      g_button_clip.held = 1;
      g_button_clip.button = b;
      g_button_edit.buttons = 1;
    }
  } else if (IsPath(a, kButtonPastePath)) {
    if (g_button_clip.held) {
      const FavoriteButton& c = g_button_clip.button;
      Favorites_EnsureGroupName(FavoriteCurrentGroup);
      PutCurrent(c.type, c.code, c.colour, c.name);
    }
  } else if (IsPath(a, kColorSetPath)) {
    // The popup list counts from 1 and colours from 0, hence the + 1. The id it returns is kept so
    // that LMSG_PANEQUIT can recognise the answer.
    if (IsUsed(b) && b.type != FAV_TYPE_MACRO)
      g_colour_pane = OpenPopupListEx(0, static_cast<int32_t>(b.colour) + 1);
  }
}

}  // namespace

int32_t FavoritesButtonEditPage_Init(int32_t on) {
  if (!on) {
    g_colour_pane = 0;
    return 1;
  }
  // Coming back from Menu Macro Set keeps the selection, so that the button just set is still
  // current; from elsewhere it starts at the first.
  if (PreviousPageId != kMacroSetPage) FavoriteCurrentButton = 0;
  Favorites_TakeRefresh();
  ShowButtons(false);
  g_button_edit = Flags{};
  g_button_edit.data = 1;
  EditEntryMessage();
  return 0;
}

int32_t FavoritesButtonEditPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  Flags& f = g_button_edit;
  switch (code) {
    case MSG_ITEM:
      if (FeedSetupValue(Text(a), Text(b))) f.data = 1;
      break;
    case MSG_TICK:
      if (Favorites_TakeRefresh()) f.data = 1;
      // The same two ticks as on the Shortcut page. ButtonEditDraw updates the keys as well, so a
      // pending buttons flag is dropped.
      if (f.second_step) {
        f.second_step = 0;
        f.buttons = 0;
        ButtonEditDraw();
      } else if (f.data) {
        f.data = 0;
        ShowButtons(false);
        f.second_step = 1;
      } else if (f.buttons) {
        f.buttons = 0;
        UpdateButtonEditButtons();
      }
      break;
    case MSG_PRESS:
      if (PressPosition(a, b)) f.buttons = 1;
      break;
    case LMSG_BTNSEL:
      ButtonEditCommand(a);
      break;
    case LMSG_PANEQUIT:
      // Zero stands for no open list, and the closing of another pane is passed over. b = 3 sends
      // colour 2; a value outside 1..8 changes nothing, and neither does a button that was emptied
      // meanwhile.
      if (g_colour_pane != 0 && a == g_colour_pane) {
        g_colour_pane = 0;
        const FavoriteButton& cur = CurrentButton();
        if (b >= 1 && b <= kColourKinds && IsUsed(cur))
          PutCurrent(cur.type, cur.code, static_cast<uint32_t>(b - 1), cur.name);
      }
      break;
    default: break;
  }
  return 0;
}

// ---- Menu Macro Set page ----------------------------------------------------------------------------

namespace {

constexpr int32_t kMacroList = 1, kButtonList = 2, kRegisterKnob = 1;
constexpr int32_t kMacroClearButton = 54;
constexpr const char kMacroSetPath[] = "LOCAL@Top Menu@Macro Set@Set";
constexpr const char kMacroExitPath[] = "LOCAL@Top Menu@Macro Set@Exit";

int32_t g_macro_register = 1;  // 1..99
int32_t g_macro_list_due = 0;

// List 2: the register the current button holds.
void ShowButtonRegister() {
  const FavoriteButton& b = CurrentButton();
  // A result below 1, as for an empty button, gives a blank cell and inhibits Clear.
  const int32_t reg = IsUsed(b) ? Favorites_MacroRegister(b.code) : -1;
  List_SetCell(kButtonList, 0, 0, "Menu Macro Register");
  List_SetCell(kButtonList, 1, 0, reg >= 1 ? NumString(reg) : "");
  List_Refresh(kButtonList);
  BT_SetInhibit(kMacroClearButton, reg >= 1 ? 0 : 1);
}

void DrawMacroSetInfo() {
  char shown[FAV_NAME_LENGTH + 1];
  char text[FAV_NAME_LENGTH + 8];
  // A named group shows its bars as blanks; an unnamed one its default name as it is stored.
  const char* name = FavoriteGroupNames[FavoriteCurrentGroup];
  if (name[0] != '\0') Text_ReplaceBars(1, name, shown);
  else Favorites_DefaultGroupName(FavoriteCurrentGroup, shown, sizeof shown);
  std::snprintf(text, sizeof text, ": %s", shown);
  Blit_Surface(380, 180, Graphics_Image(IMG_migiya));
  Draw_Text(450, 150, "Group Name", kLabelFont, kWhite);
  Draw_Text(550, 150, text, kLabelFont, kWhite);
  std::snprintf(text, sizeof text, ": %d", FavoriteCurrentButton + 1);
  Draw_Text(450, 170, "Button No", kLabelFont, kWhite);
  Draw_Text(550, 170, text, kLabelFont, kWhite);
  Screen_UpdateRect(380, 150, 705, 212);
}

// Packs two decimal digits into hex ones: register 45 becomes 4 * 16 + 5 = 69, which is 0x45. It
// holds for 0..99.
int32_t Hex2(int32_t reg) { return (reg / 10) * 16 + reg % 10; }

}  // namespace

int32_t FavoritesMenuMacroSetPage_Init(int32_t on) {
  if (!on) return 1;
  g_macro_register = 1;
  g_macro_list_due = 0;
  MenuMacro_InitNames();
  MenuMacro_CopyInfo();
  for (int32_t i = 0; i < MENU_MACRO_REGISTERS; ++i) {
    const MenuMacroInfoEntry& e = MenuMacroInfo[i];
    List_SetCell(kMacroList, 0, i, NumString(i + 1));
    List_SetCell(kMacroList, 1, i, e.name);
    // Empty wins over locked, so a register with both flags shows E.
    List_SetCell(kMacroList, 2, i, e.empty ? "E" : (e.lock ? "L" : " "));
    if (e.empty) List_SetRowAttr(kMacroList, i, 1);
  }
  List_SetCurrentRow(kMacroList, 0);
  List_Refresh(kMacroList);
  ShowButtonRegister();
  NB_SetVar(kRegisterKnob, g_macro_register);
  DrawMacroSetInfo();
  return 0;
}

int32_t FavoritesMenuMacroSetPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      // Just notes the change; the cell is rewritten at the tick from the table, which this page
      // does not feed itself.
      if (a && std::strncmp(Text(a), kShortcutPrefix, kShortcutCompare) == 0) g_macro_list_due = 1;
      break;
    case MSG_TICK:
      if (g_macro_list_due) {
        g_macro_list_due = 0;
        ShowButtonRegister();
      }
      break;
    case LMSG_LISTSEL:
      if (a == kMacroList && b >= 0 && b < MENU_MACRO_REGISTERS) {
        // List and knob move each other: row 0 is register 1, so a touched row sets the knob to b
        // + 1 and a turned knob selects row b - 1.
        g_macro_register = static_cast<int32_t>(b) + 1;
        NB_SetVar(kRegisterKnob, g_macro_register);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == kRegisterKnob && b >= 1 && b <= MENU_MACRO_REGISTERS) {
        g_macro_register = static_cast<int32_t>(b);
        List_SetCurrentRow(kMacroList, g_macro_register - 1);
      }
      break;
    case LMSG_BTNSEL:
      if (IsPath(a, kMacroSetPath)) {
        // The register goes out in Hex2 form, 12 as 0x12, and the page asks for Button Edit at
        // once, without waiting for the echo; that page redraws when the value arrives.
        Favorites_PutMacroButton(Hex2(g_macro_register));
        RequestedPageId = kButtonEditPage;
      } else if (IsPath(a, kMacroExitPath)) {
        Favorites_PutShortcut(FavoriteCurrentGroup, FavoriteCurrentButton, 0, 0, 0, "");
        RequestedPageId = kButtonEditPage;
      }
      break;
    default: break;
  }
  return 0;
}
