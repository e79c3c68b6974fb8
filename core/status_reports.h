// Status report writers: the units' hardware status files turned into one text report.
#pragma once
#include <cstdint>

// Both read the switcher, DME, panel (only for panel numbers 1 to 4) and DCU status files in that
// order and write the report file anew; a null name or a file that cannot be opened is skipped.
// WriteA lists the faults only, WriteB every checked item with "Error" or "OK". Result: the number
// of fault lines written, 0 when the report file cannot be created.
int32_t StatusReport_WriteA(int32_t panel, const char* swr1, const char* swr2, const char* dme1,
                            const char* dme2, const char* dme3, const char* dme4, const char* pnl,
                            const char* dcu1, const char* dcu2, const char* report);
int32_t StatusReport_WriteB(int32_t panel, const char* swr1, const char* swr2, const char* dme1,
                            const char* dme2, const char* dme3, const char* dme4, const char* pnl,
                            const char* dcu1, const char* dcu2, const char* report);
