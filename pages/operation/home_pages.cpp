// The page records of the Home menu area (0x00): the Top Menu List and the favourites pages.
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/operation/home.h"

// Written by the side column while the program runs: the memory of the last page of each key.
SideRecord HomeSideTable[] = {
    {1, "Top Menu\nList", 0x00110000, nullptr},
    {2, "Favorites", 0x00210000, nullptr},
    {0, nullptr, 0, nullptr},
};

// Each record gives a page's id, its title path and the components it is built from, and the
// PAGE_TABLE_END record closes the table, so a new page goes above it. The number in a KIND_SIDE
// entry is the key number from HomeSideTable: 1 for Top Menu List, 2 for every favourites page.
// The number in a KIND_TABS entry runs 1 to 3 over Shortcut, Group Edit and Button Edit. Menu
// Macro Set has no tab of its own: it repeats tab 3, and its FRAME_SUB entry names 0x00230000, the
// Button Edit page it belongs to.
const PageRecord HomePages[] = {
    {0x00110000, {"Home", "Top Menu List"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_SIDE, HomeSideTable, 1},
      {KIND_LIST, TopMenuListLists, 0},
      {KIND_BUTTONS, TopMenuListButtons, 0},
      {KIND_KNOBS, TopMenuListKnobs, 0},
      {KIND_PAGE_CODE, &TopMenuListPagePair, 0}}},
    {0x00210000, {"Home", "Favorites", "Shortcut"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_SIDE, HomeSideTable, 2},
      {KIND_TABS, FavoritesTabs, 1},
      {KIND_BUTTONS, FavoritesShortcutButtons, 0},
      {KIND_PAGE_CODE, &FavoritesShortcutPagePair, 0}}},
    {0x00220000, {"Home", "Favorites", "Group Edit"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_SIDE, HomeSideTable, 2},
      {KIND_TABS, FavoritesTabs, 2},
      {KIND_BUTTONS, FavoritesGroupEditButtons, 0},
      {KIND_PAGE_CODE, &FavoritesGroupEditPagePair, 0}}},
    {0x00230000, {"Home", "Favorites", "Button Edit"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_SIDE, HomeSideTable, 2},
      {KIND_TABS, FavoritesTabs, 3},
      {KIND_BUTTONS, FavoritesButtonEditButtons, 0},
      {KIND_PAGE_CODE, &FavoritesButtonEditPagePair, 0}}},
    {0x00230001, {"Home", "Favorites", "Button Edit", "Menu Macro Set"},
     {{KIND_FRAME, FRAME_SUB, 0x00230000},
      {KIND_SIDE, HomeSideTable, 2},
      {KIND_TABS, FavoritesTabs, 3},
      {KIND_BUTTONS, FavoritesMenuMacroSetButtons, 0},
      {KIND_LIST, FavoritesMenuMacroSetLists, 0},
      {KIND_KNOBS, FavoritesMenuMacroSetKnobs, 0},
      {KIND_PAGE_CODE, &FavoritesMenuMacroSetPagePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};
