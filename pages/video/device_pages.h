// The Device menu's pages: their descriptor tables and page code, which the Device area's page
// records name.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// DDR/VTR > Cueup&Play (0x53310000).
extern const ButtonRecord DeviceCueupPlayButtons[];
// In C++ a const object at namespace scope is private to its file unless an extern declaration has
// been seen first. The file that defines one of these tables must therefore include this header,
// or the page records will not link.
extern const ListRecord DeviceCueupPlayLists[];
extern const KnobRecord DeviceCueupPlayKnobs[];
extern const PageProcPair DeviceCueupPlayPair;
int32_t DeviceCueupPlayPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DeviceCueupPlayPage_Init(int32_t on);

// DDR/VTR > Timeline (0x53320000) and its Rewind Action page (0x53320001).
extern const ButtonRecord DeviceDdrVtrTimelineButtons[];
extern const ListRecord DeviceDdrVtrTimelineLists[];
extern const ButtonRecord DeviceDdrVtrRewindActionButtons[];
extern const ListRecord DeviceDdrVtrRewindActionLists[];
// One knob table serves both DDR/VTR Timeline pages, so a change to it shows on the Rewind Action
// page too.
extern const KnobRecord DeviceDdrVtrTimelineKnobs[];
extern const PageProcPair DeviceDdrVtrTimelinePair;
extern const PageProcPair DeviceDdrVtrRewindActionPair;
int32_t DeviceDdrVtrTimelinePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DeviceDdrVtrTimelinePage_Init(int32_t on);
int32_t DeviceDdrVtrRewindActionPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DeviceDdrVtrRewindActionPage_Init(int32_t on);

// DDR/VTR > File List (0x53330000).
extern const ButtonRecord DeviceFileListButtons[];
extern const ListRecord DeviceFileListLists[];
extern const KnobRecord DeviceFileListKnobs[];
extern const PageProcPair DeviceFileListPair;
int32_t DeviceFileListPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DeviceFileListPage_Init(int32_t on);

// GPI Timeline (0x53110000) and its Rewind Action page (0x53110001).
extern const ButtonRecord DeviceGpiTimelineButtons[];
extern const ButtonRecord DeviceGpiRewindActionButtons[];
// The arrays are declared without a bound, so sizeof cannot be used on them here. A reader has to
// stop at the empty record that closes the table.
extern const ListRecord DeviceGpiTimelineLists[];
extern const ListRecord DeviceGpiRewindActionLists[];
extern const KnobRecord DeviceGpiTimelineKnobs[];
// The GPI Rewind Action page has its own table because knob 1 bears another label. The ranges are
// the same as on the Timeline page.
extern const KnobRecord DeviceGpiRewindActionKnobs[];
extern const PageProcPair DeviceGpiTimelinePair;
extern const PageProcPair DeviceGpiRewindActionPair;
// Returns 0 for each message, handled or not, and ignores c and d.
int32_t DeviceGpiTimelinePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// A nonzero on enters the page and returns 0; zero leaves it and returns 1. The other three Init
// functions of the GPI and P-Bus pages do the same.
int32_t DeviceGpiTimelinePage_Init(int32_t on);
int32_t DeviceGpiRewindActionPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DeviceGpiRewindActionPage_Init(int32_t on);

// P-Bus Timeline (0x53210000) and its Rewind Action page (0x53210001).
extern const ButtonRecord DevicePbusTimelineButtons[];
extern const ButtonRecord DevicePbusRewindActionButtons[];
extern const ListRecord DevicePbusTimelineLists[];
extern const ListRecord DevicePbusRewindActionLists[];
// Used by both P-Bus pages, as their ID and action ranges are equal.
extern const KnobRecord DevicePbusTimelineKnobs[];
extern const PageProcPair DevicePbusTimelinePair;
extern const PageProcPair DevicePbusRewindActionPair;
int32_t DevicePbusTimelinePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DevicePbusTimelinePage_Init(int32_t on);
int32_t DevicePbusRewindActionPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DevicePbusRewindActionPage_Init(int32_t on);
