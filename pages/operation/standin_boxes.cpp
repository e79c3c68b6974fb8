// Stand-ins for the favourites that the page-number boxes store into, until the Home pages are built.
#include <cstdint>

#include "core/standin.h"
#include "core/standin_boxes.h"
#include "pages/operation/favorites.h"

STANDIN int32_t StandinFavoritesEmpty = 15;

STANDIN int32_t Favorites_CountEmpty() { return StandinFavoritesEmpty; }
STANDIN int32_t Favorites_AddCurrentPage() {
  StandinBoxCall("Favorites_AddCurrentPage()");
  return 0;
}
STANDIN int32_t Favorites_PutPageButton(uint32_t page_id) {
  StandinBoxCall("Favorites_PutPageButton(%08X)", page_id);
  return 0;
}
STANDIN int32_t Favorites_PutMacroButton(int32_t macro_register) {
  StandinBoxCall("Favorites_PutMacroButton(%X)", macro_register);
  return 0;
}
