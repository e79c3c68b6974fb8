// Stand-ins for the still names, external-HDD messages and auto-load services the listeners call,
// until their frame-memory parts are built.
#include <cstdint>

#include "core/standin.h"
#include "core/standin_trace.h"
#include "framememory/framememory.h"

STANDIN int32_t FM_StoreAfterFreeze = 0;
STANDIN const char* FMClip_NewStillName() { return "image000"; }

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

STANDIN int32_t AutoLoad_DataExist(const char* unit) {
  StandinTrace("AutoLoad_DataExist(%s)", StandinText(unit));
  return StandinModel().auto_load_answer;
}
STANDIN int32_t AutoLoad_Start(const char* unit) {
  StandinTrace("AutoLoad_Start(%s)", StandinText(unit));
  return 0;
}
STANDIN int32_t AutoLoad_CollectFmFile(intptr_t c, intptr_t d) {
  StandinTrace("AutoLoad_CollectFmFile(%ld,%ld)", static_cast<long>(c), static_cast<long>(d));
  return 0;
}
STANDIN int32_t AutoLoad_LoadFmFolders() {
  StandinTrace("AutoLoad_LoadFmFolders()");
  return 0;
}
STANDIN int32_t AutoLoad_JobId = 0;
