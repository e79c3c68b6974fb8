// Stand-in for the four-M/E build's Key Auto Drop layout until that build's Key/Wipe/FM/CCR pieces
// are built: the keys of the compact switcher's M/E boards, 45 x 45 at x 192 + 55 k.
#include <cstdint>

#include "build4/build4.h"
#include "core/standin.h"
#include "pages/setup_switcher/transition_key.h"

STANDIN void SwitcherKeyAutoDropPage_BuildButtons() {
  const int32_t boards = Board_MeCount();
  auto row = [](int32_t bank_row, int32_t keys, int32_t y0) {
    for (int32_t k = 0; k < keys; ++k) KeyAutoDrop_LayOut(KeyAutoDropCells[8 * bank_row + k], 192 + 55 * k, y0);
  };
  row(0, 4, 133);
  if (boards == 2) row(1, 4, 213);
  if (boards == 1) row(2, 4, 293);
  if (boards == 2) row(2, 8, 293);
}
