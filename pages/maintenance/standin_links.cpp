// Stand-ins for the self-diagnosis refresh and All Page Display that
// start-up and the main loop call, until the maintenance pages are built.
#include <cstdint>

#include "core/standin.h"
#include "core/standin_trace.h"
#include "pages/maintenance/all_page_display.h"
#include "pages/maintenance/diagnosis.h"

STANDIN int32_t SelfDiag_RefreshAll() {
  StandinTrace("SelfDiag_RefreshAll()");
  return 0;
}
STANDIN int32_t SelfDiag_IndicatorRaised() { return 0; }
STANDIN int32_t AllPageDisplayOn = 0;
STANDIN int32_t AllPageDisp_Tick() { return 0; }
