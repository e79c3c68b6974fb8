// The DME Non-Linear/Corner Pin pages: the grid of the 30 non-linear type cells with their
// pictures, the adjustment sub-page of each type, and Corner Pinning.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

struct SDL_Surface;

// One cell of the type grid, in grid order (6 columns, 5 rows).
struct NonLinearType {
  const char* label;  // under the picture ("\n" breaks lines); empty: a blank cell
  const char* stem;   // picture file name without ".bmp"
  const char* value;  // the value of "DME@Non Linear@Type" for this cell
  uint32_t sub_page;  // the type's adjustment page
  uint32_t flags;     // bit 0: not offered on units of model bit 32
  int32_t x0, y0, x1, y1;  // inclusive, set when the pictures are loaded
  SDL_Surface* image;      // in the screen format, null when not loaded
  int32_t selected;        // the type is the current one
  int32_t dirty;           // drawn at the next tick
  int32_t flash;           // ms left of the pressed look
};
constexpr int32_t DME_NON_LINEAR_CELLS = 30;
constexpr uint32_t DME_NON_LINEAR_NOT_ON_BITS_32 = 1;
extern NonLinearType NonLinearTypeTable[DME_NON_LINEAR_CELLS];

extern const ButtonRecord DmeCornerPinningButtons[];  // 0x41420000

extern const PageProcPair DmeNonLinearPagePair;      // 0x41410000
extern const PageProcPair DmeNonLinearTypePagePair;  // 0x41410001 ... 0x41410029, 0x414100ee
extern const PageProcPair DmeCornerPinningPagePair;  // 0x41420000

int32_t DmeNonLinearPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeNonLinearPage_Init(int32_t on);
int32_t DmeNonLinearTypePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeNonLinearTypePage_Init(int32_t on);
int32_t DmeCornerPinningPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeCornerPinningPage_Init(int32_t on);

// The pictures go (at exit, or for a test); the next entry of the grid loads them again.
void DmeNonLinear_FreePictures();
