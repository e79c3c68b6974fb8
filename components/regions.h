// Region tables: the selectable regions of the region popup and the region maps.
#pragma once
#include <cstdint>

// Code of the first selected entry of region table kind k, 0 when none.
int32_t Region_GetSelected(int32_t kind);

// Rebuilds region table kind k from the active switchers.
int32_t Region_Rebuild(int32_t kind);
// 0 unavailable, 1 available, 2 selected (0 when absent).
int32_t Region_GetState(int32_t kind, int32_t code);
// The region map of a kind: its rows, the code at a cell (columns 0..11, 0 none), each row's unit
// number word and unit name text.
int32_t RegionMap_RowCount(int32_t kind);
int32_t RegionMap_GetCode(int32_t kind, int32_t row, int32_t column);
int32_t RegionMap_GetRowNumber(int32_t kind, int32_t row);
const char* RegionMap_GetRowUnit(int32_t kind, int32_t row);
// Opens the region popup pane of a region table kind (mode 0 from the page frame); its id.
int32_t OpenRegionPopup(int32_t kind, int32_t mode);
