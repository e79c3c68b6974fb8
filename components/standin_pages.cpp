// Stand-ins for the component kinds that the page engine builds, until their modules are built.
#include <cstdint>

#include "components/dme_pattern.h"
#include "components/list.h"
#include "components/path_editor.h"
#include "components/timeline.h"
#include "core/standin.h"

// Nothing is built or kept: a table gives 0 and null gives 1, the same results ST_Create and
// HF_Create return for a build and a teardown.
STANDIN int32_t List_Create(const ListRecord* table, uint32_t) { return table ? 0 : 1; }
STANDIN int32_t List_Handle(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

STANDIN int32_t Timeline_Create(const void* descriptor, uint32_t) { return descriptor ? 0 : 1; }

// Null gives -1 here, where the list, timeline and path editor creates give 1.
STANDIN int32_t DmePattern_Create(const DmePatternRecord* record, uint32_t) { return record ? 0 : -1; }
STANDIN int32_t DmePattern_Handle(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

STANDIN int32_t PathEdit_Create(const PathEditRecord* table, uint32_t) { return table ? 0 : 1; }
// Ticks, presses and item values all get 0, and a press leaves RequestedPageId unchanged.
STANDIN int32_t PathEdit_Handle(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
