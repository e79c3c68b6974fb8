// Stand-ins for the component kinds, the region tables and the selected button that the page
// engine and the page frame call, until their modules are built.
#include <cstdint>

#include "components/buttons.h"
#include "components/dme_pattern.h"
#include "components/list.h"
#include "components/me_pattern.h"
#include "components/path_editor.h"
#include "components/regions.h"
#include "components/timeline.h"
#include "core/standin.h"

// The answer of the stand-in BT_GetSelected; tests of the page engine set it.
STANDIN int32_t StandinSelectedButton = -1;

STANDIN int32_t BT_Create(const ButtonRecord* table, uint32_t) { return table ? 0 : 1; }
STANDIN int32_t BT_Handle(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
STANDIN int32_t BT_GetSelected() { return StandinSelectedButton; }

STANDIN int32_t MePattern_Create(const void* descriptor, uint32_t) { return descriptor ? 0 : 1; }
STANDIN int32_t MePattern_Handle(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

STANDIN int32_t List_Create(const ListRecord* table, uint32_t) { return table ? 0 : 1; }
STANDIN int32_t List_Handle(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

STANDIN int32_t Timeline_Create(const void* descriptor, uint32_t) { return descriptor ? 0 : 1; }

STANDIN int32_t DmePattern_Create(const DmePatternRecord* record, uint32_t) { return record ? 0 : -1; }
STANDIN int32_t DmePattern_Handle(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

STANDIN int32_t PathEdit_Create(const PathEditRecord* table, uint32_t) { return table ? 0 : 1; }
STANDIN int32_t PathEdit_Handle(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

STANDIN int32_t Region_Rebuild(int32_t) { return 0; }
STANDIN int32_t Region_GetState(int32_t, int32_t) { return 0; }
STANDIN int32_t RegionMap_RowCount(int32_t) { return 0; }
STANDIN int32_t RegionMap_GetCode(int32_t, int32_t, int32_t) { return 0; }
STANDIN int32_t RegionMap_GetRowNumber(int32_t, int32_t) { return 0; }
STANDIN const char* RegionMap_GetRowUnit(int32_t, int32_t) { return ""; }
STANDIN int32_t OpenRegionPopup(int32_t, int32_t) { return 0; }
