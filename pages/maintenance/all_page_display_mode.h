// The All Page Display Mode page's display aids for the service staff.
#pragma once
#include <cstdint>

// "LOCAL@Top Menu@Mode": the page-number jump box shows the user page lists while set.
extern int32_t TopMenuMode;
