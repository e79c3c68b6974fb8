// The thumbnail edition's Frame Mem pages that the running program reaches through no page record:
// Backup/Restore of the frame-memory files, the External HDD pages and the Status page. Their
// button tables, tabs and page pairs are complete, so a record can open them.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/tabs.h"
#include "core/page_record.h"

// ---- Backup / Restore (File > Backup/Restore) ----------------------------------------------------
constexpr uint32_t FM_RESTORE_PAGE = 0x21450000;
constexpr int32_t FM_CTRL_ENTRIES = 1024;       // registers a control table describes
constexpr int32_t FM_CTRL_ENTRY_SIZE = 13;      // fname[12], store
constexpr int32_t FM_CTRL_HEADER = 48;          // not read
constexpr int32_t FM_CTRL_TABLE_SIZE = 4 + FM_CTRL_ENTRIES * FM_CTRL_ENTRY_SIZE;  // 13316 behind the header
constexpr uint32_t FM_RESTORE_NONE = 0xFFFF;    // a map entry: do not restore

extern const ButtonRecord FmRestoreButtons[];
extern const PageProcPair FmRestorePair;
// Register -> target register of the first and the second active switcher, FM_RESTORE_NONE none.
extern uint32_t Restore_TransDB1[FM_CTRL_ENTRIES];
extern uint32_t Restore_TransDB2[FM_CTRL_ENTRIES];
int32_t FmRestore_Create(int32_t on);
int32_t FmRestore_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t restore_createdb_single();
int32_t restore_createdb_dual();
int32_t Fm_CopyFiles(int32_t line, intptr_t argument, const char* path, const char* date);
int32_t Fm_BackupFiles(int32_t result);
int32_t Fm_Restore(int32_t result);
// 1 for a unit id that may name a local folder: <3 capitals><3 digits>D<3 digits>.
int32_t Fm_IsUnitFolderId(const char* id);

// ---- External HDD (Frame Mem > External HDD) -----------------------------------------------------
// The pages have no record; these ids are theirs should one be made. The tabs keep their targets.
constexpr uint32_t FM_HDD_SELECT_PAGE = 0x21600000;
constexpr uint32_t FM_HDD_FORMAT_PAGE = 0x21610099;
constexpr uint32_t FM_HDD_BACKUP_PAGE = 0x21620099;
constexpr int32_t FM_HDD_PARTITIONS = 16;        // records kept: the list shows them all
constexpr int32_t FM_HDD_PARTITION_BUTTONS = 5;  // buttons 17..21
constexpr int32_t FM_HDD_NAME_SIZE = 12;
constexpr int32_t FM_HDD_MODEL_SIZE = 84;

extern const TabRecord FmHddTabs[];
extern const ButtonRecord FmHddFormatButtons[];
extern const ButtonRecord FmHddBackupButtons[];
extern const ListRecord FmHddLists[];
extern const KnobRecord FmHddKnobs[];
extern const PageProcPair FmJumpPair;
extern const PageProcPair FmHddFormatPair;
extern const PageProcPair FmHddBackupPair;

struct FmHddPartition {
  char partition[FM_HDD_NAME_SIZE];
  char directory[FM_HDD_NAME_SIZE];
};
struct FmHddPageState {
  int32_t kind;           // 0 Format, 1 Backup/Restore
  int32_t units;          // min(active switchers, 2)
  int32_t available[2];
  int32_t code[2];        // 16, 32
  int32_t remaining[2];   // percent left of the running job
  int32_t failed[2];
  int32_t selected_code;  // of the region entry selected first
  int32_t model_known;
  char model[FM_HDD_MODEL_SIZE];
  int32_t partition_count;
  int32_t current;        // 0-based
  FmHddPartition partitions[FM_HDD_PARTITIONS];
  int32_t format_pane, restore_pane, backup_pane, progress_pane;
  int32_t job;            // 0 restore, 1 backup, 2 format
};
extern FmHddPageState FmHddPage;

int32_t FmJump_Create(int32_t on);
int32_t FmJump_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmHddFormat_Create(int32_t on);
int32_t FmHddFormat_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmHddBackup_Create(int32_t on);
int32_t FmHddBackup_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// ---- Status (Frame Mem > Status) -----------------------------------------------------------------
constexpr uint32_t FM_STATUS_PAGE = 0x21700000;
extern const ButtonRecord FmStatusButtons[];
extern const PageProcPair FmStatusPair;
int32_t FmStatus_Create(int32_t on);
int32_t FmStatus_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
