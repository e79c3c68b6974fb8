// Stand-ins for the favourites' setters until the Home pages are built.
#include <cstdint>

#include "core/standin.h"
#include "core/standin_trace.h"
#include "pages/operation/favorites.h"

STANDIN int32_t Favorites_SetGroupName(int32_t n, const char* text) {
  StandinTrace("Favorites_SetGroupName(%d,%s)", n, StandinText(text));
  return 0;
}
STANDIN int32_t Favorites_ParseShortcut(int32_t n, const char* value) {
  StandinTrace("Favorites_ParseShortcut(%d,%s)", n, StandinText(value));
  return 0;
}
