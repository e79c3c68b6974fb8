// Region tables: the selectable regions of the region popup and the region maps.
#pragma once
#include <cstdint>

// Code of the first selected entry of region table kind k, 0 when none.
int32_t Region_GetSelected(int32_t kind);

