// The M/E wipe-pattern selector (component kind 6): a grid of pattern pictures in seven groups,
// following the pattern the server reports and loading the knobs of that pattern.
#pragma once
#include <cstdint>

struct KnobRecord;

// The descriptor of a kind-6 component.
struct MePatternRecord {
  uint32_t tabs;             // 1: the seven group tabs are shown and can be touched
  const char* path;          // item of the selected pattern number ("~@Pattern"), expanded
  const KnobRecord* knobs;   // knobs of a selected pattern that has none of its own; null empties
  const char* title;         // title of that knob column
};

constexpr int32_t ME_PATTERN_GROUPS = 7;
constexpr int32_t ME_PATTERN_CELLS = 25;   // per group; the grid shows the first 24
constexpr int32_t ME_PATTERN_ALL_CELLS_ARGUMENT = 4116;

int32_t MePattern_Create(const void* descriptor, uint32_t argument);
int32_t MePattern_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Shows group g (0..6) at the next tick.
int32_t MePattern_SetGroup(int32_t group);
// Sends the pattern of a grid cell of the shown group: 0 (nothing sent for an empty cell), -1 for
// a cell outside the grid.
int32_t MePattern_Select(int32_t cell);

// Read by tests and the page code: the shown group, the selected pattern (-1 none), the pattern
// number of a cell of a group (0 empty or outside).
int32_t MePattern_ShownGroup();
int32_t MePattern_Selected();
int32_t MePattern_CellNumber(int32_t group, int32_t cell);
