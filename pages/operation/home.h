// The Home menu area: the Top Menu List page and the favourites pages, with the descriptors their
// page records name.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/build_config.h"
#include "core/page_record.h"

// ---- Top Menu List (0x00110000) ---------------------------------------------------------------

// One group button of the Top Menu List; the rectangle is inclusive; an empty menu name only
// lights the button.
struct TopMenuGroup {
  int32_t x0, y0, x1, y1;
  const char* label;
  const char* menu;
  int32_t slot;  // the group's place in the five-M/E table, which the inhibit rules name
};
// The four-M/E build has no M/E-5 group.
constexpr int32_t TOP_MENU_GROUPS = build::FourMe ? 29 : 30;
constexpr int32_t TOP_MENU_NONE = 255;
extern const TopMenuGroup (&TopMenuGroupTable)[TOP_MENU_GROUPS];

int32_t TopMenuListPage_Init(int32_t on);
int32_t TopMenuListPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// 1 when the group is greyed and cannot be pressed.
int32_t TopMenu_IsInhibited(int32_t group);
// Draws all groups, that one lit (TOP_MENU_NONE: none).
int32_t TopMenu_Highlight(int32_t group);
int32_t TopMenu_DrawGroups();
int32_t TopMenu_Shutdown();

extern const PageProcPair TopMenuListPagePair;
extern const ButtonRecord TopMenuListButtons[];
extern const KnobRecord TopMenuListKnobs[];
extern const ListRecord TopMenuListLists[];

// The Home side column ("Top Menu\nList", "Favorites"); the column rewrites its targets.
extern SideRecord HomeSideTable[];

// ---- Favourites pages (0x00210000, 0x00220000, 0x00230000, 0x00230001) -----------------------

int32_t FavoritesShortcutPage_Init(int32_t on);
int32_t FavoritesShortcutPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FavoritesGroupEditPage_Init(int32_t on);
int32_t FavoritesGroupEditPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FavoritesButtonEditPage_Init(int32_t on);
int32_t FavoritesButtonEditPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FavoritesMenuMacroSetPage_Init(int32_t on);
int32_t FavoritesMenuMacroSetPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// The favourite button whose number 1..15 the text holds: its page is requested or its macro
// played.
int32_t Favorites_Jump(const char* text);
// The titled frame of the favourites pages (clears, draws and updates it).
int32_t Favorites_DrawTitledFrame(int32_t y0, int32_t x0, int32_t x1, int32_t y1, const char* title,
                                  uint32_t colour);

extern const PageProcPair FavoritesShortcutPagePair;
extern const PageProcPair FavoritesGroupEditPagePair;
extern const PageProcPair FavoritesButtonEditPagePair;
extern const PageProcPair FavoritesMenuMacroSetPagePair;
extern const TabRecord FavoritesTabs[];
extern const ButtonRecord FavoritesShortcutButtons[];
extern const ButtonRecord FavoritesGroupEditButtons[];
extern const ButtonRecord FavoritesButtonEditButtons[];
extern const ButtonRecord FavoritesMenuMacroSetButtons[];
extern const ListRecord FavoritesMenuMacroSetLists[];
extern const KnobRecord FavoritesMenuMacroSetKnobs[];
