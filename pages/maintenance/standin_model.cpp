// Stand-ins for the self-diagnosis and All Page Display services until the
// maintenance pages are built.
#include <cstdint>

#include "core/standin.h"
#include "core/standin_trace.h"
#include "pages/maintenance/all_page_display.h"
#include "pages/maintenance/diagnosis.h"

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

TRACE_TWO_TEXTS(SelfDiag_OnSwrNotice)
TRACE_TWO_TEXTS(SelfDiag_OnDmeNotice)
TRACE_TWO_TEXTS(SelfDiag_OnPnlNotice)
TRACE_TWO_TEXTS(SelfDiag_OnKfxStatus)
TRACE_ONE_TEXT(SelfDiag_FetchSwrStatusFile)
TRACE_ONE_TEXT(SelfDiag_FetchDmeStatusFile)
STANDIN int32_t SelfDiag_FetchPnlStatusFile(int32_t n) {
  StandinTrace("SelfDiag_FetchPnlStatusFile(%d)", n);
  return 0;
}
TRACE_ONE_TEXT(ProcStatus_OnSwrEthernet)
TRACE_ONE_TEXT(ProcStatus_OnDmeEthernet)
TRACE_ONE_TEXT(ProcStatus_OnPnlEthernet)
TRACE_ONE_TEXT(AllPageDisp_SetMemoryCount)

STANDIN int32_t AllPageDisp_Simulating = 0;
STANDIN int32_t AllPageDisp_SimMp2 = 0;
