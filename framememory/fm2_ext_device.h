// Frame Mem > External Device of the folder/clip edition: backup of the first switcher's frame
// memory to a DDR/VTR deck and restore from it (pairs 107 and 108 of the page-procedure table).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t FM2_DEV_NAME_SIZE = 9;  // the File Name Data text: 8 characters
constexpr int32_t FM2_DEV_ERROR_SIZE = 256;

// Button states kept for the whole run are 1 on, 2 off (BT_STATE_ON / BT_STATE_OFF).
struct Fm2DevState {
  int32_t backupClipStill, backupExtClip;
  int32_t restoreClipStill, restoreExtClip, restoreAppend, restoreReplace;
  int32_t output;       // FM output taken at the start of an operation
  int32_t remaining;    // remaining percentage of the running step
  int32_t cancelled;    // the operator cancelled: no completion message follows
  int32_t waitCounter;  // ms spent preparing a backup; -1 = not preparing
  int32_t preparingPane, confirmPane, executingPane, waitPane;
  char fileNameData[FM2_DEV_NAME_SIZE];  // both pages show it in list 1
  int32_t postProcessing;  // the switcher is finishing a run: its end brings the completion message
};
extern Fm2DevState Fm2Dev;

extern const ButtonRecord Fm2DevBackupButtons[];
extern const ButtonRecord Fm2DevRestoreButtons[];
extern const ListRecord Fm2DevBackupLists[];
extern const ListRecord Fm2DevRestoreLists[];
extern const PageProcPair Fm2DevBackupPair;   // pair 107
extern const PageProcPair Fm2DevRestorePair;  // pair 108
int32_t Fm2DevBackup_Create(int32_t on);
int32_t Fm2DevBackup_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2DevRestore_Create(int32_t on);
int32_t Fm2DevRestore_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// The text of a switcher's DDR/VTR result code (at most 255 characters); the icon kind: 1 for a
// warning, 2 for an error.
int32_t Fm2Dev_ErrorText(int32_t code, char* out, int32_t size);
