// VRAM layout packer: places rectangular blocks on the 8 x 8 (or 4 x 4) cell grid of the video
// memory, in a fixed order so that the same requests always give the same layout.
#pragma once
#include <cstdint>

constexpr int32_t VRAM_REQUESTS = 16;  // entries of a request table

struct VramRequest {
  int32_t size_y;     // extent along the grid's second index
  int32_t size_x;     // extent along the first index
  int32_t count;      // blocks of this size wanted
  int32_t remaining;  // written by the packer: blocks that could not be placed
};

struct VramPlacement {
  int32_t x, y;  // cell of the block's first corner
  int32_t size_y, size_x;
};

// Places the blocks of the 16 requests; small non-zero selects the 4 x 4 grid. placements must hold
// as many entries as the counts add up to. On return the requests are ordered by size Y, then size
// X. Returns the number of blocks placed.
int32_t VramLayout_Pack(VramPlacement* placements, VramRequest* requests, int32_t small);
