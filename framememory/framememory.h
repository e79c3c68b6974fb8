// The frame-memory model and file-transfer services that the core calls.
#pragma once
#include <cstdint>

struct SDL_Surface;

// Freeze watch: while armed, queuing a freeze command sets FM_FreezeSent for the freeze listener.
extern int32_t FM_FreezeWatch;
extern int32_t FM_FreezeSent;
// Input hold of the frame-memory pages: while set, or while FM_InputHoldPane is open, presses,
// releases, motion and wheel messages stop before the page components.
extern int32_t FM_InputHold;
extern int32_t FM_InputHoldPane;

int32_t FMCtrl_Init();
int32_t FMClip_Init();
int32_t FMCtrl_Free();
int32_t File_HandleMessage(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FMCtrl_HandleStatus(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t File_IsBusy(uint32_t page_id);
int32_t File_CloseProgress();
int32_t File_OnPageChange();
int32_t FmHdd_IsBusy(uint32_t page_id);
int32_t FmHdd_CloseProgress();
int32_t FMStill_MapWheel(int32_t* x, int32_t* y, int32_t button);
int32_t FMClip_MapWheel(int32_t* x, int32_t* y, int32_t button);

// Device file layer: a singly linked list of transfer requests.
constexpr int32_t FILE_REQUEST_TEXT = 128;
constexpr int32_t FILE_REQUEST_DONE = 128;  // state of a request whose transfer has completed
struct FileRequest {
  char source[FILE_REQUEST_TEXT];
  char destination[FILE_REQUEST_TEXT];
  int32_t state;
  FileRequest* next;
};
using FileListCallback = int32_t (*)();
int32_t FileReq_Add(FileRequest** head, const char* source, const char* destination);
int32_t File_GetList(FileRequest* list, FileListCallback callback, intptr_t argument);
// Asks a unit's file service about it; the answer comes to the callback as an item path and value.
using FileCheckCallback = int32_t (*)(const char* path, const char* value);
int32_t File_CheckUnit(const char* unit, FileCheckCallback callback, int32_t user);

// Store after freeze: the frame-memory page's setting (1 = store each freeze into a new still).
extern int32_t FM_StoreAfterFreeze;
int32_t FMCtrl_FindFreeReg(int32_t n);      // the first unused register at or after n, -1 none
const char* FMClip_NewStillName();          // the next unused automatic still name ("image000" ...)
int32_t FMCtrl_ScheduleThumbnails();

// External HDD backup and restore.
int32_t FmHdd_SetBusy(uint32_t page_id, int32_t state);
int32_t FmHdd_ProgressMsg(int32_t direction, const char* path, const char* value);  // 0 restore, 1 backup
int32_t FmHdd_StatusMsg(const char* path, const char* value);
constexpr int32_t FM_HDD_PATH_SIZE = 256;
constexpr int32_t FM_HDD_VALUE_SIZE = 128;
// Messages kept while the external-HDD page is not shown; the page replays them when it opens.
struct FmHddPendingMsg {
  FmHddPendingMsg* next;
  int32_t code;
  char path[FM_HDD_PATH_SIZE];
  char value[FM_HDD_VALUE_SIZE];
};
extern FmHddPendingMsg* FmHdd_PendingList;
extern int32_t FmHdd_Running;  // a backup or restore runs
extern int32_t FmHdd_Finished;  // the running backup or restore has reported its end

// Power-on auto load.
int32_t AutoLoad_DataExist(const char* unit);
int32_t AutoLoad_Start(const char* unit);
int32_t AutoLoad_CollectFmFile(intptr_t c, intptr_t d);
int32_t AutoLoad_LoadFmFolders();
extern int32_t AutoLoad_JobId;  // id of the auto-load find job (operation code 64)

// Kinds 12 (stills) and 16 (clips); null tears the panel down.
int32_t FMStill_Create(const void* descriptor, uint32_t argument);
int32_t FMStill_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FMClip_Create(const void* descriptor, uint32_t argument);
int32_t FMClip_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// 1 when the stills (clips) panel uses its outputs in pairs.
int32_t FMStill_GetPairMode();
int32_t FMClip_GetPairMode();
// 1 when the switcher reported a second register bank.
int32_t FMCtrl_IsExtendedCapacity();
// True when an active switcher can drive the external HDD.
int32_t FmHdd_IsAvailable();
// Set by the external-HDD pages: while set, page requests are not sent to the busy placeholders
// during an HDD operation.
extern int32_t FmHdd_PanelReleased;

// Clip model read by the clip-transition status boxes. Clips hold main (channel 0) and sub
// (channel 1) frames in frame-memory registers.
int32_t FMCtrl_ClipOfFile(const char* name);       // clip of a register file name, -1 none
const char* FMCtrl_GetClipName(int32_t clip);      // static buffer, valid until the next call
int32_t FMCtrl_ClipHasMain(int32_t clip);
int32_t FMCtrl_ClipHasPair(int32_t clip);
int32_t FMCtrl_ClipIsExt(int32_t clip);            // the clip lies in bank 2
int32_t FMCtrl_GetClipFrameCount(int32_t clip, int32_t channel);
int32_t FMCtrl_GetClipFrame(int32_t clip, int32_t channel);   // the current frame, -1 none
int32_t FMCtrl_GetClipFrameReg(int32_t clip, int32_t channel, int32_t frame);  // -1 outside
int32_t FMCtrl_GetClipAncillary(int32_t clip);     // 1 on, -1 outside
SDL_Surface* FMCtrl_GetThumbnailAny(int32_t register_id, int32_t kind);
