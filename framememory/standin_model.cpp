// Stand-ins for the external-HDD messages the listeners call, until their frame-memory parts are
// built.
#include <cstdint>

#include "core/standin.h"
#include "core/standin_trace.h"
#include "framememory/framememory.h"

STANDIN int32_t FmHdd_ProgressMsg(int32_t direction, const char* path, const char* value) {
  StandinTrace("FmHdd_ProgressMsg(%d,%s,%s)", direction, StandinText(path), StandinText(value));
  return 0;
}
STANDIN int32_t FmHdd_StatusMsg(const char* path, const char* value) {
  StandinTrace("FmHdd_StatusMsg(%s,%s)", StandinText(path), StandinText(value));
  return 0;
}
STANDIN FmHddPendingMsg* FmHdd_PendingList = nullptr;
STANDIN int32_t FmHdd_Running = 0;

