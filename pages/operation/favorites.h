// Favourites of the Home page: groups of page and macro buttons kept by the server.
#pragma once
#include <cstdint>

int32_t Favorites_SetGroupName(int32_t n, const char* text);
int32_t Favorites_ParseShortcut(int32_t n, const char* value);
