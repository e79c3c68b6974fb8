// Frame Mem > File of the folder/clip edition (pair 102): the frame memory of every active switcher
// backed up to the panel's disk, one folder per unit under /mnt/data/FrameMemory/, with its control
// and folder tables, and restored from there with its folders. The page's keys are the thumbnail
// edition's FmRestoreButtons (framememory/fm_thumb_pages.h): the same two keys.
#pragma once
#include <cstdint>

#include "core/page_record.h"

constexpr int32_t FM2_CTRL_ENTRIES = 5667;                            // registers a control table describes
constexpr int32_t FM2_CTRL_TABLE_SIZE = 4 + FM2_CTRL_ENTRIES * 13;    // 73675 behind the 48-byte header
constexpr int32_t FM2_FOLDER_NAMES_AT = 16;                           // of the folder table: name of folder n
constexpr int32_t FM2_FOLDER_NAME_SIZE = 8;                           // at 16 + 8 n, not terminated at 8
constexpr int32_t FM2_FOLDER_OF_REGISTER_AT = 112;                    // folder number of register i at 112 + i
constexpr int32_t FM2_FOLDER_TABLE_SIZE = 112 + FM2_CTRL_ENTRIES;     // 5779 behind the header
constexpr int32_t FM2_RESTORE_UNITS = 2;
constexpr int32_t FM2_BANKS = 2;

extern const PageProcPair Fm2RestorePair;  // pair 102
// Saved file i of a unit's bank goes back to register map[i] (0-based; FM_RESTORE_NONE: not
// restored). [0][0] is the first unit's bank 1, [0][1] its bank 2, [1][..] the second unit's.
extern uint32_t Fm2Restore_Map[FM2_RESTORE_UNITS][FM2_BANKS][FM2_CTRL_ENTRIES];
int32_t Fm2Restore_Create(int32_t on);
int32_t Fm2Restore_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Build the maps from the saved control tables: 0, or -1 when a table is missing.
int32_t restore_createdb_single_2();
int32_t restore_createdb_dual_2();
int32_t Fm2_BackupFiles(int32_t answer);
int32_t Fm2_RestoreFiles(int32_t answer);
// The restore search's callback per found file; a null path ends the search.
int32_t Fm2_CopyFiles(int32_t line, intptr_t tag, const char* path, const char* date);
// The completion of the restore transfers: folder names and the stills moved into their folders.
int32_t Fm2_RestoreFolders(int32_t line, intptr_t argument);
