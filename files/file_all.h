// The all-category file operations (save, load and copy of every selected category in one run),
// the File@All page that runs them, its frame-memory category, the FTP interface entry points, and
// the other pages of the File menu: XPort, Directory, Unit/Group ID Copy and Field Invert.
#pragma once
#include <cstddef>
#include <cstdint>

#include "files/file_single.h"

struct PageProcPair;
struct ButtonRecord;
struct ListRecord;
struct KnobRecord;

// ---- The category table -----------------------------------------------------------------------
struct FileAllCategory {
  const char* name;  // also the category's directory under a storage directory
  uint32_t selected;
  int32_t (*save)();
  int32_t (*load)();
  int32_t (*copy)();
};
constexpr int32_t FILE_ALL_CATEGORIES = 14;
// 14 rows and an end row whose name is empty.
extern FileAllCategory FileAllCategoryTable[FILE_ALL_CATEGORIES + 1];
constexpr int32_t FILE_ALL_USRSETUP_ROW = 13;

extern int32_t FileAll_SaveDevice;
extern char FileAll_SaveDir[FILE_DIR_SIZE];
extern int32_t FileAll_CopySrcDevice, FileAll_CopyDstDevice;
extern char FileAll_CopySrcDir[FILE_DIR_SIZE], FileAll_CopyDstDir[FILE_DIR_SIZE];
extern uint32_t FileAll_ClearBeforeLoad;
extern int32_t AllLoadCount;
extern int32_t FileAll_ProgressPane;
extern int32_t FileAll_StartTimer;
extern int32_t FileAll_StartWait;
extern uint32_t FileAll_FrameMemSelected;
// The repeat marks of continuous mode and their timers (ms, 0 not armed), and the frame-memory-load
// mark that the completion reads.
extern int32_t FileAll_RepeatLoad, FileAll_RepeatSave;
extern int32_t FileAll_RepeatLoadTimer, FileAll_RepeatSaveTimer;
extern int32_t FileAll_FrameMemLoad;

constexpr const char* FILE_FTP_ROOT = "/tmp/FTPIF";

int32_t FileAll_AddSaveRequest(const RegFileKey& key);
int32_t FileAll_LoadDirPath(char* out, size_t size);
int32_t FileAll_AddLoadRequest(const RegFileKey& key, const char* found_path);
int32_t FileAll_LoadSearchDone();
// One "#" per search still running in the load's progress pane (at most 31).
int32_t FileAll_ShowMarks();
int32_t FileAll_CopySourcePath(char* out, size_t size);
int32_t FileAll_CopyTargetPath(char* out, size_t size);
// The category directory "<place>/<name>" of a save, copy or ID copy place (slash: with a final
// "/"); -1 and "" for a device without a path rule or a path longer than the buffer.
int32_t FileAll_PlacePath(char* out, size_t size, int32_t device, const char* directory, const char* name, bool slash);
// The FMEMFOL directory of a place as the folder listings and the clearing before a save name it:
// on the Memory Card the card's folder and the directory are joined by a "/" of their own.
int32_t FileAll_FolderDirPath(char* out, size_t size, int32_t device, const char* directory);
// Sends the queued commands 100 times, waiting 9 ms after each.
int32_t FileAll_FlushCommands();
#if SW_ME_COUNT != 4
int32_t FtpIf_AllSave();
int32_t FtpIf_AllLoad();
int32_t FtpIf_AllSaveResult(int32_t line, intptr_t argument);
int32_t FtpIf_AllLoadResult(int32_t line, intptr_t argument);
#endif
// The completion of the File@All transfers: the File@Single step, then the repeat marks.
int32_t FileAll_CheckResults(int32_t line, intptr_t argument);

// ---- File@All page ----------------------------------------------------------------------------
int32_t FileAll_Init(int32_t on);
int32_t FileAll_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FileAll_CheckLoadLock();
int32_t FileAll_PostStates();
extern const ButtonRecord FileAllButtons[];
extern const PageProcPair FileAllPair;

// ---- Frame-memory category ---------------------------------------------------------------------
constexpr int32_t FILE_ALL_FM_FOLDERS = 40;
constexpr int32_t FILE_ALL_FM_SEARCHED = 12;
struct FileAllFmFolder {
  char name[FILE_NAME_SIZE];
  char detail[FILE_DETAIL_SIZE];
};
extern FileAllFmFolder FileAllFm_Folders[FILE_ALL_FM_FOLDERS];
extern int32_t FileAllFm_FolderCount;
int32_t FileAllFm_MakePath(const RegFileKey& key, char* out, int32_t device, const char* directory, size_t size);
int32_t FileAllFm_FolderPath(char* out, int32_t folder_index, size_t size);
int32_t FileAllFm_Toggle();
int32_t FileAllFm_Save();
int32_t FileAllFm_ClearTarget(int32_t device, const char* directory);
int32_t FileAllFm_Copy();
int32_t FileAllFm_Load();
// A message of the frame-memory load (found file, search end, folder listing); 1 when taken.
int32_t FileAllFm_OnMessage(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FileAllFm_FreeFiles();

// ---- The other pages -----------------------------------------------------------------------------
int32_t Directory_Init(int32_t on);
int32_t Directory_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t UnitIdCopy_Init(int32_t on);
int32_t UnitIdCopy_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GroupIdCopy_Init(int32_t on);
int32_t GroupIdCopy_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t XPort_Init(int32_t on);
int32_t XPort_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t XPort_BuildStillList(int32_t pane);
extern int32_t XPort_FileType, XPort_Mode, XPort_StillRow, XPort_FileRow;
int32_t FieldInvert_Init(int32_t on);
int32_t FieldInvert_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
extern const PageProcPair XPortPair, DirectoryPair, UnitIdCopyPair, GroupIdCopyPair, FieldInvertPair;
extern const ButtonRecord XPortButtons[], DirectoryButtons[], IdCopyButtons[], FieldInvertButtons[];
extern const ListRecord XPortLists[], DirectoryLists[], IdCopyLists[], FieldInvertLists[];
extern const KnobRecord XPortKnobs[], DirectoryKnobs[], IdCopyKnobs[], FieldInvertKnobs[];
