// Stand-ins for the frame-memory panels, pair modes and external-HDD state that the page
// engine and the page frame read, until the frame-memory module is built.
#include <cstdint>

#include "core/standin.h"
#include "framememory/framememory.h"

STANDIN int32_t FmHdd_PanelReleased = 0;

STANDIN int32_t FMStill_Create(const void* descriptor, uint32_t) { return descriptor ? 0 : 1; }
STANDIN int32_t FMStill_Handle(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
STANDIN int32_t FMStill_GetPairMode() { return 0; }
STANDIN int32_t FmHdd_IsAvailable() { return 1; }
