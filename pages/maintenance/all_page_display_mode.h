// The All Page Display Mode page's display aids for the service staff.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "core/page_record.h"

// "LOCAL@Top Menu@Mode": the page-number jump box shows the user page lists while set.
extern int32_t TopMenuMode;

// "LOCAL@Menu7431@Mode@Demo": the Processor Status page's legend switches demonstration mode.
extern int32_t ProcStatusDemoSwitch;

// The page (0x26830000; no record in either program): the driver's configurations, DME model,
// endless loop, interval and loops, START, and the four display aids.
extern const ButtonRecord AllPageDisplayModeButtons[];
extern const KnobRecord AllPageDisplayModeKnobs[];
extern const PageProcPair AllPageDisplayModePagePair;
int32_t AllPageDisplayModePage_Init(int32_t on);
int32_t AllPageDisplayModePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
