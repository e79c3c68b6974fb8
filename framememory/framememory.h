// The frame-memory model and file-transfer services that the core calls.
#pragma once
#include <cstdint>

#include "framememory/file_jobs.h"
#include "framememory/fm_model.h"

// Freeze watch: while armed, queuing a freeze command sets FM_FreezeSent for the freeze listener.
extern int32_t FM_FreezeWatch;
extern int32_t FM_FreezeSent;
// Input hold of the frame-memory pages: while set, or while FM_InputHoldPane is open, presses,
// releases, motion and wheel messages stop before the page components.
extern int32_t FM_InputHold;
extern int32_t FM_InputHoldPane;
// Field Invert: bit b set while block b (registers 128b .. 128b + 127) waits for the switcher's
// report. Shared by the Field Invert pages of both page editions; non-zero means an inversion runs.
extern int32_t FM_FieldInvertPending;

int32_t FMClip_Init();
int32_t FMStill_MapWheel(int32_t* x, int32_t* y, int32_t button);
int32_t FMClip_MapWheel(int32_t* x, int32_t* y, int32_t button);

// Store after freeze: the frame-memory page's setting (1 = store each freeze into a new still).
extern int32_t FM_StoreAfterFreeze;
const char* FMClip_NewStillName();          // the next unused automatic still name ("image000" ...), null if none fits

// External HDD backup and restore.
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
int32_t AutoLoad_Finish(int32_t line, intptr_t argument);  // the transfer's completion; 1 errors listed
// Forgets every search, collected request and started load (the transfer list only when no job
// holds it).
int32_t AutoLoad_Reset();
extern int32_t AutoLoad_JobId;  // id of the auto-load find job (operation code 64)

// Kinds 12 (stills) and 16 (clips); null tears the panel down.
int32_t FMStill_Create(const void* descriptor, uint32_t argument);
int32_t FMStill_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FMClip_Create(const void* descriptor, uint32_t argument);
int32_t FMClip_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// 1 when the stills (clips) panel uses its outputs in pairs.
int32_t FMStill_GetPairMode();
int32_t FMClip_GetPairMode();
// True when an active switcher can drive the external HDD.
int32_t FmHdd_IsAvailable();
// Set by the external-HDD pages: while set, page requests are not sent to the busy placeholders
// during an HDD operation.
extern int32_t FmHdd_PanelReleased;
