// Stand-ins for the Ethernet status and All Page Display services until the maintenance pages are
// built.
#include <cstdint>

#include "core/standin.h"
#include "core/standin_trace.h"
#include "pages/maintenance/all_page_display.h"
#include "pages/maintenance/diagnosis.h"

// Gives the All Page Display service callable names with no behaviour behind them: the macro turns
// a function name into a body that writes the name and its text argument to the trace and returns
// 0, so callers carry on as after a plain zero result.
#define TRACE_TWO_TEXTS(name)                                                  \
  STANDIN int32_t name(const char* a, const char* b) {                         \
    StandinTrace(#name "(%s,%s)", StandinText(a), StandinText(b));             \
    return 0;                                                                  \
  }
#define TRACE_ONE_TEXT(name)                                                   \
  STANDIN int32_t name(const char* a) {                                        \
    StandinTrace(#name "(%s)", StandinText(a));                                \
    return 0;                                                                  \
  }

TRACE_ONE_TEXT(AllPageDisp_SetMemoryCount)

STANDIN int32_t AllPageDisp_Simulating = 0;
// Like the flag above, it starts at zero.
STANDIN int32_t AllPageDisp_SimMp2 = 0;
