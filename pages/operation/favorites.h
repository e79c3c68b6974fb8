// Favourites of the Home page: groups of page and macro buttons kept by the server.
#pragma once
#include <cstdint>

int32_t Favorites_SetGroupName(int32_t n, const char* text);
int32_t Favorites_ParseShortcut(int32_t n, const char* value);
// The page-number boxes' uses: empty buttons of the current group, and storing into its buttons.
int32_t Favorites_CountEmpty();
int32_t Favorites_AddCurrentPage();
int32_t Favorites_PutPageButton(uint32_t page_id);
int32_t Favorites_PutMacroButton(int32_t macro_register);
// Kind of button n of the current group: 0 empty, 8 menu macro, otherwise its colour number 1..7.
int32_t Favorites_GetButtonKind(int32_t button);
