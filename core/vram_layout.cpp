// VRAM layout packer for the texture pattern pages.
#include "core/vram_layout.h"

#include <cstdio>
#include <utility>

namespace {

constexpr int32_t kGridSide = 8;
constexpr int32_t kSmallSide = 4;
constexpr int32_t kFree = 0;
constexpr int32_t kTaken = 1;      // taken, or outside the usable square
constexpr int32_t kNoFit = -1;     // free, but no remaining block fitted here

// Request indexes to try at a position, by its parity; index 0 holds the smallest block and 15 the
// largest. The repetitions are part of the order.
constexpr int32_t kProbeEvenEven[] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
constexpr int32_t kProbeOddEven[] = {3, 2, 1, 15, 11, 14, 7, 13, 10, 3, 12, 6, 9, 2, 8, 5, 1, 4, 0};
constexpr int32_t kProbeEvenOdd[] = {12, 8, 4, 15, 14, 11, 13, 7, 10, 12, 3, 9, 6, 8, 2, 5, 4, 1, 0};
constexpr int32_t kProbeOddOdd[] = {0, 12, 8, 4, 15, 14, 11, 13, 7, 10, 12, 3, 9, 6, 8, 2, 5, 4, 1, 0};

using Grid = int32_t[kGridSide][kGridSide];  // [x][y]

// Exchange sort by (first, second) key, ascending.
template <typename Less>
void SortRequests(VramRequest* requests, Less less) {
  for (int32_t i = 0; i < VRAM_REQUESTS; ++i)
    for (int32_t j = i + 1; j < VRAM_REQUESTS; ++j)
      if (less(requests[j], requests[i])) std::swap(requests[i], requests[j]);
}

bool Fits(const Grid& grid, int32_t x, int32_t y, const VramRequest& r) {
  if (static_cast<int64_t>(x) + r.size_x > kGridSide) return false;
  if (static_cast<int64_t>(y) + r.size_y > kGridSide) return false;
  for (int32_t i = x; i < x + r.size_x; ++i)
    for (int32_t j = y; j < y + r.size_y; ++j)
      if (grid[i][j] == kTaken) return false;
  return true;
}

void Mark(Grid& grid, int32_t side, int32_t x, int32_t y, const VramRequest& r) {
  for (int32_t i = x; i < x + r.size_x; ++i) {
    for (int32_t j = y; j < y + r.size_y; ++j) {
      if (i >= side)
        std::printf("\nError! Vram Size Over. VramSize = %d, X = %d, sizeX = %d\n", side, x, r.size_x);
      if (j >= side)
        std::printf("\nError! Vram Size Over. VramSize = %d, Y = %d, sizeY = %d\n", side, y, r.size_y);
      if (grid[i][j] == kTaken)
        std::printf("\nError! Double LayOut. (X/Y) = (%d/%d), sizeX = %d, sizeY = %d\n", x, y,
                    r.size_x, r.size_y);
      grid[i][j] = kTaken;
    }
  }
}

// The next position: the first row whose first free cell lies at an odd y, else the first row with
// a free cell at all. False when no cell is free.
bool NextPosition(const Grid& grid, int32_t side, int32_t* x, int32_t* y) {
  int32_t any_x = -1, any_y = -1;
  for (int32_t i = 0; i < side; ++i) {
    for (int32_t j = 0; j < side; ++j) {
      if (grid[i][j] != kFree) continue;
      if (j % 2 == 1) {
        *x = i;
        *y = j;
        return true;
      }
      if (any_x < 0) {
        any_x = i;
        any_y = j;
      }
      break;
    }
  }
  if (any_x < 0) return false;
  *x = any_x;
  *y = any_y;
  return true;
}

template <size_t N>
int32_t Choose(const Grid& grid, const VramRequest* requests, int32_t x, int32_t y,
               const int32_t (&probe)[N]) {
  for (int32_t index : probe) {
    const VramRequest& r = requests[index];
    if (r.remaining > 0 && Fits(grid, x, y, r)) return index;
  }
  return -1;
}

}  // namespace

int32_t VramLayout_Pack(VramPlacement* placements, VramRequest* requests, int32_t small) {
  if (!placements || !requests) return 0;
  const int32_t side = small ? kSmallSide : kGridSide;

  SortRequests(requests, [](const VramRequest& a, const VramRequest& b) {
    return a.size_x != b.size_x ? a.size_x < b.size_x : a.size_y < b.size_y;
  });
  int64_t total = 0;
  for (int32_t i = 0; i < VRAM_REQUESTS; ++i) {
    requests[i].remaining = requests[i].count;
    total += requests[i].count;
  }

  Grid grid;
  for (int32_t i = 0; i < kGridSide; ++i)
    for (int32_t j = 0; j < kGridSide; ++j) grid[i][j] = (i < side && j < side) ? kFree : kTaken;

  int32_t placed = 0;
  int32_t x = 0, y = 0;
  while (total > 0) {
    int32_t chosen;
    if (x % 2 == 0)
      chosen = (y % 2 == 0) ? Choose(grid, requests, x, y, kProbeEvenEven)
                            : Choose(grid, requests, x, y, kProbeEvenOdd);
    else
      chosen = (y % 2 == 0) ? Choose(grid, requests, x, y, kProbeOddEven)
                            : Choose(grid, requests, x, y, kProbeOddOdd);

    if (chosen < 0) {
      grid[x][y] = kNoFit;
    } else {
      VramRequest& r = requests[chosen];
      Mark(grid, side, x, y, r);
      placements[placed++] = {x, y, r.size_y, r.size_x};
      --r.remaining;
      --total;
    }
    if (total > 0 && !NextPosition(grid, side, &x, &y)) break;
  }

  SortRequests(requests, [](const VramRequest& a, const VramRequest& b) {
    return a.size_y != b.size_y ? a.size_y < b.size_y : a.size_x < b.size_x;
  });
  return placed;
}
