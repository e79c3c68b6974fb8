// The region selector: the region kinds with their keys and states, the region pane (type 5),
// the region maps the file pages name their files by, and the router level pane (type 6).
#pragma once
#include <cstdint>

#include "components/panes.h"
#include "components/regions.h"
#include "core/build_config.h"

// A region key: code (0 an empty cell), label, state 0 not selected, 1 selected, 2 selected and
// the reference region.
using RegionEntry = PaneEntry;

constexpr int32_t REGION_KINDS = 47;
constexpr int32_t REGION_MAX_CELLS = 48;  // 8 x 6, the largest kind
constexpr int32_t REGION_MAP_COLUMNS = 12;
// The four-M/E build's wipe and DME snapshot maps with Sub regions have ten rows.
constexpr int32_t REGION_MAP_ROWS = build::FourMe ? 10 : 8;

// One row of a kind's region map: a unit and, per column, the region code (0 none), the device
// name and the file category tag (null for none).
struct RegionMapRow {
  const char* unit;
  uint32_t number;
  int32_t code[REGION_MAP_COLUMNS];
  const char* device[REGION_MAP_COLUMNS];
  const char* tag[REGION_MAP_COLUMNS];
};

// One region kind: cols x rows entries in row order, its map and its name.
struct RegionTable {
  RegionEntry* entries;
  RegionMapRow* map;
  const char* name;
  int32_t cols, rows;
};

// The table of a kind (0..46), null for any other kind.
const RegionTable* Region_Table(int32_t kind);

// Rebuilds the unit cells of the kind and opens its pane: single non-zero reports one chosen
// code; zero edits the selection and writes it back on OK (LMSG_PANEQUIT b = 1).
int32_t OpenRegionPopup(int32_t kind, int32_t single);
// Fill the run-time cells of a kind from the active switchers and DMEs.
int32_t Region_BuildUnitEntries(int32_t kind);
int32_t Region_Rebuild(int32_t kind);
// State of the first cell with that code (0 when none); code of the first reference cell (0 none).
int32_t Region_GetState(int32_t kind, int32_t code);
int32_t Region_GetSelected(int32_t kind);
const char* Region_GetName(int32_t kind);
// With no switcher active, clears the switcher cells before "DME\n1ch" (moving the reference to
// it when one of them held it).
void Region_FixDmeChannels(int32_t kind);
// 1 for labels beginning with "ME1".."ME5", "PP", "USR1".."USR8".
int32_t Region_IsSwitcherLabel(const char* label);

// Region maps: 0 / null for a row or column outside the map.
int32_t RegionMap_RowCount(int32_t kind);
int32_t RegionMap_GetCode(int32_t kind, int32_t row, int32_t column);
const char* RegionMap_GetDevice(int32_t kind, int32_t row, int32_t column);
const char* RegionMap_GetTag(int32_t kind, int32_t row, int32_t column);
// As RegionMap_GetDevice; on a "DME" row the column is taken modulo 2.
const char* RegionMap_GetDeviceAt(int32_t kind, int32_t row, int32_t column);
// Row and column of the last map cell holding the code (both 0 when none); returns 0.
int32_t RegionMap_FindCode(int32_t kind, int32_t code, int32_t* row, int32_t* column);
const char* RegionMap_GetRowUnit(int32_t kind, int32_t row);
int32_t RegionMap_GetRowNumber(int32_t kind, int32_t row);

// The router levels 1..8.
int32_t OpenRouterLevelPopup(int32_t single);
int32_t RouterLevel_GetMask();             // bit n: level n + 1 has a state other than 0
int32_t RouterLevel_SetMask(int32_t mask);
int32_t RouterLevel_GetState(int32_t id);  // 0 for an id outside 1..8
int32_t RouterLevel_SetState(int32_t id, int32_t state);
