// VRAM layout packer: block placement order on the 4 x 4 and 8 x 8 grids, leftovers, table order.
#include "core/vram_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

struct Packed {
  int32_t placed;
  std::vector<VramPlacement> placements;
  VramRequest requests[VRAM_REQUESTS];
};

// Fills the first entries of a request table (the rest asks for nothing) and packs it.
Packed Pack(std::vector<VramRequest> wanted, int32_t small) {
  Packed p{};
  for (size_t i = 0; i < wanted.size(); ++i) p.requests[i] = wanted[i];
  p.placements.resize(128);
  p.placed = VramLayout_Pack(p.placements.data(), p.requests, small);
  p.placements.resize(p.placed);
  return p;
}

// No placed block leaves the usable square or covers a cell twice.
void ExpectNoOverlap(const Packed& p, int32_t side) {
  int cover[8][8] = {};
  for (const VramPlacement& b : p.placements) {
    ASSERT_GE(b.x, 0);
    ASSERT_GE(b.y, 0);
    ASSERT_LE(b.x + b.size_x, side);
    ASSERT_LE(b.y + b.size_y, side);
    for (int32_t x = b.x; x < b.x + b.size_x; ++x)
      for (int32_t y = b.y; y < b.y + b.size_y; ++y) EXPECT_EQ(++cover[x][y], 1) << x << "," << y;
  }
}

bool SamePlacement(const VramPlacement& a, const VramPlacement& b) {
  return a.x == b.x && a.y == b.y && a.size_y == b.size_y && a.size_x == b.size_x;
}

}  // namespace

TEST(VramLayout, FourSquaresFillTheSmallGridAndTheFifthStays) {
  Packed p = Pack({{2, 2, 5, 0}}, 1);
  ASSERT_EQ(p.placed, 4);
  const VramPlacement want[] = {{0, 0, 2, 2}, {0, 2, 2, 2}, {2, 0, 2, 2}, {2, 2, 2, 2}};
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(SamePlacement(p.placements[i], want[i])) << i << ": " << p.placements[i].x << ","
                                                         << p.placements[i].y;
  // After the call the table is ordered by size Y: the one real request is last.
  EXPECT_EQ(p.requests[15].size_y, 2);
  EXPECT_EQ(p.requests[15].count, 5);
  EXPECT_EQ(p.requests[15].remaining, 1);
}

TEST(VramLayout, ProbeOrderFollowsThePositionParity) {
  // After the large block, the first row's first free cell is at an odd y, whose probe list tries
  // the small blocks again.
  Packed p = Pack({{1, 1, 2, 0}, {2, 2, 1, 0}}, 1);
  ASSERT_EQ(p.placed, 3);
  const VramPlacement want[] = {{0, 0, 2, 2}, {0, 2, 1, 1}, {0, 3, 1, 1}};
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(SamePlacement(p.placements[i], want[i])) << i << ": " << p.placements[i].x << ","
                                                         << p.placements[i].y;
}

TEST(VramLayout, BlocksLargerThanTheGridAreNeverPlaced) {
  Packed p = Pack({{5, 1, 2, 0}, {1, 9, 1, 0}}, 1);
  EXPECT_EQ(p.placed, 0);
  for (const VramRequest& r : p.requests) EXPECT_EQ(r.remaining, r.count);

  Packed big = Pack({{5, 1, 2, 0}}, 0);  // fits the full grid
  EXPECT_EQ(big.placed, 2);
  ExpectNoOverlap(big, 8);
}

TEST(VramLayout, NothingAskedNothingPlaced) {
  Packed p = Pack({}, 0);
  EXPECT_EQ(p.placed, 0);
  for (const VramRequest& r : p.requests) EXPECT_EQ(r.remaining, 0);
}

TEST(VramLayout, TableComesBackOrderedBySizeYThenSizeX) {
  Packed p = Pack({{1, 4, 1, 0}, {4, 1, 1, 0}, {2, 2, 1, 0}, {1, 2, 1, 0}}, 0);
  EXPECT_EQ(p.placed, 4);
  std::vector<std::pair<int32_t, int32_t>> order;
  for (const VramRequest& r : p.requests)
    if (r.count) order.emplace_back(r.size_y, r.size_x);
  const std::vector<std::pair<int32_t, int32_t>> want = {{1, 2}, {1, 4}, {2, 2}, {4, 1}};
  EXPECT_EQ(order, want);
  ExpectNoOverlap(p, 8);
}

TEST(VramLayout, FullGridMixIsDeterministicAndDisjoint) {
  const std::vector<VramRequest> mix = {
      {4, 4, 2, 0}, {2, 2, 6, 0}, {1, 2, 5, 0}, {2, 1, 4, 0}, {1, 1, 30, 0}};
  Packed a = Pack(mix, 0);
  Packed b = Pack(mix, 0);
  ASSERT_EQ(a.placed, b.placed);
  for (int32_t i = 0; i < a.placed; ++i) EXPECT_TRUE(SamePlacement(a.placements[i], b.placements[i]));
  ExpectNoOverlap(a, 8);

  int32_t cells = 0, left = 0;
  for (const VramPlacement& pl : a.placements) cells += pl.size_x * pl.size_y;
  for (const VramRequest& r : a.requests) left += r.remaining;
  EXPECT_EQ(a.placed + left, 2 + 6 + 5 + 4 + 30);
  EXPECT_LE(cells, 64);

  Packed ones = Pack({{1, 1, 70, 0}}, 0);  // more single cells than the grid holds
  EXPECT_EQ(ones.placed, 64);
  EXPECT_EQ(ones.requests[15].remaining, 6);
  ExpectNoOverlap(ones, 8);
}

// Whole layouts worked through the packing rules: the request each position's parity tries first
// (largest at even/even; 3, 2, 1 at odd/even; 12, 8, 4 at even/odd; the smallest at odd/odd), the
// row whose first free cell is odd before any other, and a cell that nothing fits left free for a
// later block (the first case). Requests {size Y, size X, count}; placements {x, y, size Y,
// size X}; the table after the call, in its order, as {size Y, size X, left over}.
TEST(VramLayout, LayoutsFollowTheProbeListsAndTheRowRule) {
  using Triple = std::array<int32_t, 3>;
  using Quad = std::array<int32_t, 4>;
  struct Case {
    int32_t small;
    std::vector<VramRequest> requests;
    std::vector<Quad> placed;
    std::vector<Triple> table;
  } cases[] = {
      {1,
       {{2, 1, 1, 0}, {5, 3, 2, 0}, {1, 1, 2, 0}, {1, 4, 2, 0}},
       {{0, 0, 1, 4}, {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 2, 1}, {0, 3, 1, 4}},
       {{1, 1, 0}, {1, 4, 0}, {2, 1, 0}, {5, 3, 2}}},
      {0,
       {{1, 1, 2, 0}, {3, 4, 2, 0}, {1, 2, 1, 0}, {2, 2, 1, 0}, {2, 3, 1, 0}, {1, 3, 2, 0},
        {4, 1, 2, 0}, {2, 1, 2, 0}, {1, 4, 1, 0}, {3, 1, 1, 0}, {1, 5, 1, 0}, {5, 3, 1, 0},
        {5, 5, 2, 0}, {4, 5, 2, 0}, {5, 4, 1, 0}, {3, 3, 1, 0}},
       {{0, 0, 5, 5}, {0, 5, 3, 3}, {3, 5, 1, 1}, {4, 5, 1, 2}, {3, 6, 2, 1}, {4, 6, 1, 4},
        {4, 7, 1, 3}, {5, 0, 4, 1}, {5, 4, 1, 3}, {6, 0, 2, 2}, {6, 2, 2, 1}, {6, 5, 1, 1}},
       {{1, 1, 0}, {1, 2, 0}, {1, 3, 0}, {1, 4, 0}, {1, 5, 1}, {2, 1, 0}, {2, 2, 0}, {2, 3, 1},
        {3, 1, 1}, {3, 3, 0}, {3, 4, 2}, {4, 1, 1}, {4, 5, 2}, {5, 3, 1}, {5, 4, 1}, {5, 5, 1}}},
      {0,
       {{3, 1, 2, 0}, {1, 4, 1, 0}, {4, 3, 3, 0}, {3, 2, 1, 0}, {5, 3, 1, 0}, {2, 1, 3, 0},
        {1, 2, 1, 0}, {1, 3, 2, 0}, {1, 5, 2, 0}, {2, 4, 1, 0}, {1, 1, 3, 0}},
       {{0, 0, 1, 5}, {0, 1, 5, 3}, {3, 1, 1, 2}, {0, 6, 1, 5}, {0, 7, 1, 4}, {3, 2, 4, 3},
        {4, 7, 1, 3}, {5, 0, 1, 3}, {5, 1, 1, 1}, {6, 1, 3, 1}, {7, 1, 3, 1}, {5, 6, 1, 1},
        {6, 4, 3, 2}, {7, 7, 1, 1}},
       {{1, 1, 0}, {1, 2, 0}, {1, 3, 0}, {1, 4, 0}, {1, 5, 0}, {2, 1, 3}, {2, 4, 1}, {3, 1, 0},
        {3, 2, 0}, {4, 3, 2}, {5, 3, 0}}},
      {0,
       {{2, 1, 1, 0}, {1, 2, 3, 0}, {2, 2, 1, 0}, {1, 1, 3, 0}, {3, 2, 2, 0}, {3, 3, 2, 0},
        {2, 3, 1, 0}},
       {{0, 0, 3, 3}, {0, 3, 2, 2}, {0, 5, 3, 3}, {2, 3, 2, 3}, {3, 0, 1, 2}, {3, 1, 1, 2},
        {3, 2, 1, 2}, {3, 5, 3, 2}, {5, 0, 3, 2}, {5, 3, 2, 1}, {5, 5, 1, 1}, {6, 3, 1, 1},
        {5, 6, 1, 1}},
       {{1, 1, 0}, {1, 2, 0}, {2, 1, 0}, {2, 2, 0}, {2, 3, 0}, {3, 2, 0}, {3, 3, 0}}},
      {0,
       {{2, 1, 3, 0}, {2, 2, 3, 0}, {3, 1, 1, 0}, {5, 1, 3, 0}, {3, 5, 2, 0}, {3, 4, 3, 0},
        {5, 5, 2, 0}, {1, 2, 2, 0}, {2, 5, 3, 0}, {2, 4, 2, 0}, {4, 3, 1, 0}, {3, 3, 3, 0},
        {5, 4, 1, 0}, {4, 6, 1, 0}, {1, 1, 3, 0}},
       {{0, 0, 4, 6}, {0, 4, 3, 5}, {0, 7, 1, 2}, {2, 7, 1, 2}, {4, 7, 1, 1}, {5, 4, 3, 1},
        {5, 7, 1, 1}, {6, 0, 2, 2}, {6, 2, 2, 2}, {6, 4, 2, 2}, {6, 6, 2, 1}, {7, 6, 2, 1}},
       {{1, 1, 1}, {1, 2, 0}, {2, 1, 1}, {2, 2, 0}, {2, 4, 2}, {2, 5, 3}, {3, 1, 0}, {3, 3, 3},
        {3, 4, 3}, {3, 5, 1}, {4, 3, 1}, {4, 6, 0}, {5, 1, 3}, {5, 4, 1}, {5, 5, 2}}},
      {0,
       {{4, 1, 2, 0}, {2, 2, 3, 0}, {2, 4, 3, 0}, {4, 4, 1, 0}, {1, 1, 2, 0}, {3, 4, 1, 0},
        {1, 2, 2, 0}, {2, 3, 1, 0}, {1, 5, 2, 0}, {2, 5, 2, 0}, {5, 3, 3, 0}, {3, 1, 2, 0},
        {3, 2, 1, 0}, {5, 5, 2, 0}},
       {{0, 0, 5, 5}, {0, 5, 2, 3}, {0, 7, 1, 5}, {3, 5, 2, 5}, {5, 0, 3, 1}, {5, 3, 2, 2},
        {5, 7, 1, 1}, {6, 0, 3, 2}, {6, 7, 1, 1}},
       {{1, 1, 0}, {1, 2, 2}, {1, 5, 1}, {2, 2, 2}, {2, 3, 0}, {2, 4, 3}, {2, 5, 1}, {3, 1, 1},
        {3, 2, 0}, {3, 4, 1}, {4, 1, 2}, {4, 4, 1}, {5, 3, 3}, {5, 5, 1}}},
      {0,
       {{1, 5, 3, 0}, {2, 6, 3, 0}, {1, 2, 3, 0}, {2, 4, 1, 0}, {3, 4, 2, 0}, {1, 6, 2, 0},
        {3, 5, 3, 0}, {5, 5, 2, 0}, {3, 2, 1, 0}, {6, 1, 2, 0}, {1, 3, 3, 0}, {4, 5, 2, 0},
        {1, 1, 3, 0}, {5, 1, 3, 0}, {2, 3, 2, 0}, {6, 5, 1, 0}},
       {{0, 0, 2, 6}, {0, 2, 2, 6}, {0, 4, 2, 6}, {0, 6, 1, 6}, {0, 7, 1, 6}, {6, 0, 3, 2},
        {6, 3, 1, 2}, {6, 4, 1, 2}, {6, 5, 1, 2}, {6, 6, 1, 1}, {6, 7, 1, 1}, {7, 6, 1, 1}},
       {{1, 1, 0}, {1, 2, 0}, {1, 3, 3}, {1, 5, 3}, {1, 6, 0}, {2, 3, 2}, {2, 4, 1}, {2, 6, 0},
        {3, 2, 0}, {3, 4, 2}, {3, 5, 3}, {4, 5, 2}, {5, 1, 3}, {5, 5, 2}, {6, 1, 2}, {6, 5, 1}}},
      {0,
       {{3, 4, 1, 0}, {2, 1, 2, 0}, {4, 4, 1, 0}, {5, 4, 2, 0}, {4, 3, 2, 0}, {1, 1, 2, 0},
        {1, 2, 2, 0}, {1, 3, 3, 0}, {4, 1, 2, 0}, {4, 2, 1, 0}, {4, 5, 2, 0}, {5, 5, 2, 0},
        {3, 5, 2, 0}},
       {{0, 0, 5, 5}, {0, 5, 1, 3}, {3, 5, 1, 3}, {0, 6, 1, 3}, {0, 7, 1, 1}, {1, 7, 1, 1},
        {2, 7, 1, 2}, {3, 6, 1, 2}, {5, 0, 4, 2}, {5, 6, 2, 1}, {6, 4, 4, 1}, {7, 0, 4, 1},
        {7, 4, 2, 1}},
       {{1, 1, 0}, {1, 2, 0}, {1, 3, 0}, {2, 1, 0}, {3, 4, 1}, {3, 5, 2}, {4, 1, 0}, {4, 2, 0},
        {4, 3, 2}, {4, 4, 1}, {4, 5, 2}, {5, 4, 2}, {5, 5, 1}}},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    Packed p = Pack(c.requests, c.small);
    std::vector<Quad> placed;
    for (const VramPlacement& b : p.placements) placed.push_back({b.x, b.y, b.size_y, b.size_x});
    EXPECT_EQ(placed, c.placed);
    std::vector<Triple> table;
    for (const VramRequest& r : p.requests)
      if (r.count) table.push_back({r.size_y, r.size_x, r.remaining});
    EXPECT_EQ(table, c.table);
  }
}

// At the first position (even/even) the largest block still wanted is placed first, by size X and
// then size Y: sixteen sizes, the largest of them given up one after another.
TEST(VramLayout, TheFirstPositionTakesTheLargestBlockStillWanted) {
  for (int32_t largest = 15; largest >= 0; --largest) {
    std::vector<VramRequest> wanted;
    for (int32_t size_x = 4; size_x >= 1; --size_x)
      for (int32_t size_y = 1; size_y <= 4; ++size_y) {
        const int32_t rank = (size_x - 1) * 4 + (size_y - 1);
        wanted.push_back({size_y, size_x, rank <= largest ? 1 : 0, 0});
      }
    Packed p = Pack(wanted, 0);
    ASSERT_FALSE(p.placements.empty());
    EXPECT_EQ(p.placements[0].size_x, largest / 4 + 1) << largest;
    EXPECT_EQ(p.placements[0].size_y, largest % 4 + 1) << largest;
  }
}
