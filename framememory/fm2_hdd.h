// Frame Mem > External Device of the folder/clip edition: the external-HDD Format and Backup/Restore
// pages and the disk state that page lookup, the side column and the external-HDD listener share.
#pragma once
#include <cstdint>

#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr uint32_t FM2_HDD_BACKUP_PAGE = 0x25620000;  // the one page the external-HDD busy state knows
constexpr int32_t FM2_HDD_PARTITIONS = 15;
constexpr int32_t FM2_HDD_NAME_SIZE = 12;
constexpr int32_t FM2_HDD_FILE_TEXT_SIZE = 16;
constexpr int32_t FM2_HDD_MODEL_SIZE = 84;
constexpr int32_t FM2_HDD_RESULT_SIZE = 512;

struct HddPartitionEntry {
  char name[FM2_HDD_NAME_SIZE];
  char directory[FM2_HDD_NAME_SIZE];
  char fileText[FM2_HDD_FILE_TEXT_SIZE];
  int32_t fileCount[2];  // bank 1 and bank 2; -1 = not reported
};

// One set shared by the Format and Backup/Restore pages; it survives leaving the pages.
struct Fm2HddState {
  int32_t backupPage;
  int32_t unitCount;
  int32_t regionKind;
  int32_t unitState[2];  // 0 none, 1 available, 2 selected
  int32_t unitCode[2];
  int32_t currentUnit;  // 16, 32 or 0
  char modelName[FM2_HDD_MODEL_SIZE];
  int32_t modelKnown, modelRedraw;
  int32_t partitionCount, partitionsKnown;
  int32_t currentPartition;
  int32_t remaining[2];
  int32_t lastWasBackup;
  char resultText[FM2_HDD_RESULT_SIZE];
  int32_t resultKind[2];
  int32_t refreshStatusError;
  int32_t messagePane, progressPane;
  int32_t formatPane, restoreReplacePane, restoreAppendPane, backupReplacePane, backupAppendPane;
};
extern Fm2HddState Fm2Hdd;
extern HddPartitionEntry HddPartitions[FM2_HDD_PARTITIONS];
// The finished operation of the shared words: 0 restore, 1 backup.
extern int32_t FmHdd_FinishedOp;

// The pages' keys are those of the thumbnail edition's External HDD pages: FmHddFormatButtons and
// FmHddBackupButtons (framememory/fm_thumb_pages.h).
extern const ListRecord Fm2HddLists[];
extern const KnobRecord Fm2HddKnobs[];
extern const PageProcPair Fm2HddFormatPair;  // pair 105
extern const PageProcPair Fm2HddBackupPair;  // pair 106
int32_t Fm2HddFormat_Create(int32_t on);
int32_t Fm2HddFormat_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Fm2HddBackup_Create(int32_t on);
int32_t Fm2HddBackup_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// The text of a result code for unit 1 or 2 (at most 255 characters); the icon kind.
int32_t Fm2Hdd_ErrorText(int32_t code, int32_t unit, char* out, int32_t size);
