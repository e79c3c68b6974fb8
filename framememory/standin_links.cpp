// Stand-ins for the frame-memory and file-transfer services the links, the dispatcher and the main
// loop call, until the frame-memory module is built. The file layer keeps its request list and
// transfers nothing, as on this platform.
#include <cstdint>

#include "core/services.h"
#include "core/standin.h"
#include "core/standin_trace.h"
#include "core/text.h"
#include "framememory/framememory.h"

STANDIN int32_t FM_FreezeWatch = 0;
STANDIN int32_t FM_FreezeSent = 0;
STANDIN int32_t FM_InputHold = 0;
STANDIN int32_t FM_InputHoldPane = 0;

STANDIN int32_t FMCtrl_Init() { return 0; }
STANDIN int32_t FMClip_Init() { return 0; }
STANDIN int32_t FMCtrl_Free() { return 0; }
STANDIN int32_t File_HandleMessage(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
STANDIN int32_t FMCtrl_HandleStatus(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
STANDIN int32_t File_IsBusy(uint32_t page_id) { return page_id == 0 ? StandinModel().file_busy : 0; }
STANDIN int32_t File_CloseProgress() { return 0; }
STANDIN int32_t File_OnPageChange() { return 0; }
STANDIN int32_t FmHdd_CloseProgress() { return 0; }
STANDIN int32_t FMStill_MapWheel(int32_t*, int32_t*, int32_t) { return 0; }
STANDIN int32_t FMClip_MapWheel(int32_t*, int32_t*, int32_t) { return 0; }

STANDIN int32_t FileReq_Add(FileRequest** head, const char* source, const char* destination) {
  StandinTrace("FileReq_Add(%s,%s)", StandinText(source), StandinText(destination));
  auto* request = static_cast<FileRequest*>(MemCalloc(1, sizeof(FileRequest)));
  if (!request || !head) return 0;
  SafeStrCopy(request->source, source, sizeof request->source);
  SafeStrCopy(request->destination, destination, sizeof request->destination);
  while (*head) head = &(*head)->next;
  *head = request;
  return 0;
}
STANDIN int32_t File_GetList(FileRequest*, FileListCallback, intptr_t) {
  StandinTrace("File_GetList()");
  return 0;
}
