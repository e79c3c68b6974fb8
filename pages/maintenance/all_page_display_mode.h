// The All Page Display Mode page's display aids for the service staff.
#pragma once
#include <cstdint>

// "LOCAL@Top Menu@Mode": the page-number jump box shows the user page lists while set.
extern int32_t TopMenuMode;

// "LOCAL@Menu7431@Mode@Demo": the Processor Status page's legend switches demonstration mode.
extern int32_t ProcStatusDemoSwitch;
