// The program's copy of the switcher's frame memory: the registers of both banks, the still list
// that pairs main (fill) and sub (key) files, the clip list, the twelve folders and the registers'
// half-size thumbnails. Fed by the menu server's frame-memory items; every change is posted as
// LMSG_FMCTRLCHANGE or LMSG_FMFOLDERCHANGE.
#pragma once
#include <cstddef>
#include <cstdint>

struct SDL_Surface;

// Register ids: 0 .. SYS_FmemRegMax - 1 name bank 1 ("FMEM" files), FM_BANK2_BASE + n register n
// of bank 2 ("FMEX", only with Extended Capacity). On the wire registers are numbered from 1.
constexpr int32_t FM_BANK2_BASE = 16384;
constexpr int32_t FM_BANKS = 2;
constexpr int32_t FM_NAME_SIZE = 12;  // a register's name buffer
constexpr int32_t FM_NAME_MAX = 9;    // characters of it that are used: "M" or "S" and the rest
constexpr int32_t FM_FOLDER_SLOTS = 12;
constexpr int32_t FM_FOLDER_NAME_SIZE = 12;
constexpr int32_t FM_FOLDER_NAME_MAX = 8;
constexpr int32_t FM_ANCILLARY_UNKNOWN = 255;  // a clip's ancillary value before the switcher reports it
// What a LMSG_FMCTRLCHANGE (a = register id or clip index, b = what, c = bank) reports.
enum FmChange : int32_t {
  FM_CHANGE_FILE = 0,       // the register's file, name or folder
  FM_CHANGE_THUMBNAIL = 1,
  FM_CHANGE_ANCILLARY = 2,  // a = clip index
};

struct FmRegister {
  int32_t used;              // 1 when the register holds a file
  char name[FM_NAME_SIZE];   // as the switcher reports it, e.g. "Mimage001"; kept when unused
  SDL_Surface* thumbnail;    // half size, owned
  int32_t fetch_handle;      // the thumbnail fetch under way, 0 none
  int32_t pending;           // a thumbnail is wanted but not yet requested
  int32_t retries;           // failed fetches of the current thumbnail
  int32_t folder;            // folder number, 0 the default folder
  int32_t scheduled;         // used while thumbnail requests are chosen
};
// Registers per bank as the last "Max Register" reported; both banks have this size.
extern int32_t SYS_FmemRegMax;
// Bank 1 and bank 2, SYS_FmemRegMax records each (null while the count is 0).
extern FmRegister* FmRegisterTable[FM_BANKS];

// One still: the main file M<name> and the sub file S<name> of one name (-1 where absent).
struct FmStillEntry {
  int32_t main;
  int32_t sub;
  int32_t folder;
};
// One clip: the frames <M|S><clip name><4 digits> of each channel in frame order.
struct FmClipEntry {
  int32_t* main_frames;
  int32_t main_count;
  int32_t main_current;
  int32_t* sub_frames;
  int32_t sub_count;
  int32_t sub_current;
  int32_t folder;
  int32_t ancillary;  // FM_ANCILLARY_UNKNOWN until reported
};
struct FmFolder {
  char name[FM_FOLDER_NAME_SIZE];
  int32_t number;
  uint8_t kind;  // 0 the default folder, 1 the others
};

// The listener: the frame-memory status items (code 8 only); always 0.
int32_t FMCtrl_HandleStatus(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FMCtrl_Init();
int32_t FMCtrl_Free();

// The item handlers, each with the item's value (the block of the path where it has one).
int32_t FMCtrl_SetRegMax(int32_t n);
int32_t FMCtrl_RegisterStatusMsg(int32_t block, const char* value);
int32_t FMCtrl_FileNameSenseMsg(const char* value);
int32_t FMCtrl_FolderStatusMsg(int32_t block, const char* value);
int32_t FMCtrl_FolderNameSenseMsg(const char* value);
int32_t FMCtrl_MoveStillMsg(const char* value);
int32_t FMCtrl_ExtendedCapacityMsg(const char* value);
int32_t FMCtrl_AncillaryMsg(const char* value);

// Calls the later frame-memory parts register for a change of the register count (the panels
// empty their outputs).
using FmModelHook = void (*)();
constexpr int32_t FM_MODEL_HOOKS = 4;
int32_t FMCtrl_AddCountChangeHook(FmModelHook hook);  // -1 when the table is full

// Registers ("outside": negative or not below the count).
int32_t FMCtrl_IsUsed(int32_t n);
int32_t FMCtrl2_IsUsed(int32_t n);
int32_t FMCtrl_IsUsedAny(int32_t id);
const char* FMCtrl_GetName(int32_t n);    // also when unused; null outside
const char* FMCtrl2_GetName(int32_t n);
const char* FMCtrl_GetNameAny(int32_t id);
int32_t FMCtrl_FindName(const char* name);     // first used bank-1 index, -1 none
int32_t FMCtrl_FindNameAny(const char* name);  // bank 1 n, then bank 2 n (as an id), n = 0 up
int32_t FMCtrl_NameExists(const char* name);
int32_t FMCtrl_NameExistsAny(const char* name);
int32_t FMCtrl_NewImageNumber();               // the next number n without Mimage<n>/Simage<n>, -1 none
int32_t FMCtrl_FindFreeReg(int32_t n);         // first unused index at or after n, -1 none
int32_t FMCtrl2_FindFreeReg(int32_t n);
int32_t FMCtrl_IsExtendedCapacity();
int32_t FMCtrl_IsExtRegId(int32_t id);
int32_t FMCtrl_GetRegFolder(int32_t id);       // -1 for an invalid id
// 0 when name is a clip frame (<M|S><clip><4 digits>, 6 characters at least): the clip part and
// the digits into the buffers (either may be null); else -1 with both buffers empty.
int32_t FMCtrl_SplitClipFileName(const char* name, char* clip, char* digits, size_t clip_size,
                                 size_t digits_size);

// Clips.
int32_t FMCtrl_ClipCount();
int32_t FMCtrl_ClipRowCount();                 // clips plus clips with both channels
FmClipEntry* FMCtrl_GetClip(int32_t clip);
const char* FMCtrl_GetClipName(int32_t clip);  // static buffer, valid until the next call
int32_t FMCtrl_FindClip(const char* name);
int32_t FMCtrl_FindClipByFile(const char* name);  // "M<clip>" first main frame, else first sub frame
int32_t FMCtrl_ClipOfFile(const char* name);      // clip of a register file name, -1 none
int32_t FMCtrl_ClipHasPair(int32_t clip);
int32_t FMCtrl_ClipHasMain(int32_t clip);
int32_t FMCtrl_ClipIsExt(int32_t clip);           // the clip lies in bank 2
int32_t FMCtrl_GetClipFrameCount(int32_t clip, int32_t channel);  // channel 0 main, other sub
int32_t FMCtrl_GetClipFrameReg(int32_t clip, int32_t channel, int32_t frame);  // -1 outside
int32_t FMCtrl_GetClipFrame(int32_t clip, int32_t channel);       // the current frame, -1 none
int32_t FMCtrl_SetClipFrame(int32_t clip, int32_t channel, int32_t frame);
int32_t FMCtrl_GetClipMiddleReg(int32_t clip, int32_t channel);
int32_t FMCtrl2_GetClipMiddleReg(int32_t clip, int32_t channel);
int32_t FMCtrl_GetClipAncillary(int32_t clip);    // -1 outside

// Stills.
int32_t FMCtrl_StillCount();
FmStillEntry* FMCtrl_GetStill(int32_t entry);
const char* FMCtrl_GetStillName(int32_t entry);   // without the first letter; "" outside
int32_t FMCtrl_GetStillReg(int32_t entry, int32_t side);  // side 0 main, other sub
int32_t FMCtrl_StillHasPair(int32_t entry);
int32_t FMCtrl_StillHasMain(int32_t entry);
int32_t FMCtrl_StillHasSub(int32_t entry);
int32_t FMCtrl_StillIsExt(int32_t entry);
int32_t FMCtrl_FindStill(const char* name);       // a file name beginning with M or S
const FmFolder* FMCtrl_GetStillFolder(const char* name);  // still name without its letter
int32_t FMCtrl_GetStillAncillary(int32_t entry);
int32_t FMCtrl_UpdateLists(int32_t id);
// What changed in bank 1 since a reader last looked: a counter that rises at every change of a
// register's used flag or name and at every change of the register count, and for each register
// the counter's value at its last change (a change of the count stamps them all). SYS_FmemRegMax
// stamps, null without tables.
uint32_t FMCtrl_FileGeneration();
const uint32_t* FMCtrl_FileStamps();

// Folders (slots 0..11; slot 0 is "Default.").
int32_t FMCtrl_FolderCount();
int32_t FMCtrl_GetFolderNumber(int32_t slot);
int32_t FMCtrl_GetNamedFolderNumber(int32_t slot);
int32_t FMCtrl_FindFolderSlot(int32_t number);
int32_t FMCtrl_FindNamedFolderSlot(int32_t number);
const FmFolder* FMCtrl_GetFolder(int32_t slot);        // an empty record outside
const FmFolder* FMCtrl_GetFolderByNumber(int32_t number);
const FmFolder* FMCtrl_GetNamedFolder(int32_t slot);   // null outside the named slots
int32_t FMCtrl_FolderStillCount(int32_t slot);
int32_t FMCtrl_FolderStillCountAll(int32_t slot);
int32_t FMCtrl_FolderClipCount(int32_t slot);
int32_t FMCtrl_FolderExtClipCount(int32_t slot);
int32_t FMCtrl_FolderNameExists(const char* name);
int32_t FMCtrl_ResetFolders();

// ---- Thumbnails ----------------------------------------------------------------------------------
// Fetched from the first active switcher into the thumbnail folder (a build setting), kept at half
// size; at most FM_THUMB_FETCHES fetches are under way in both banks together.
constexpr int32_t FM_THUMB_FETCHES = 30;
constexpr int32_t FM_THUMB_TRIES = 6;
extern const char* const FM_THUMBNAIL_DIR;  // "/var/tmp/FrameMemory/" (swmenu4 "/mnt/sys/FrameMemory/")
extern int32_t ThumbGetting;   // fetches under way, bank 1
extern int32_t ThumbGetting2;  // bank 2

// 0 fetch started, 1 deferred (pending), -1 no active switcher or n outside.
int32_t FMCtrl_RequestThumbnail(int32_t n);
int32_t FMCtrl2_RequestThumbnail(int32_t n);
// Completion of a fetch: result 'O' fetched, 'C' nothing to copy, other failed.
int32_t FMCtrl_ThumbnailDone(int32_t handle, intptr_t n, const char* result);
int32_t FMCtrl2_ThumbnailDone(int32_t handle, intptr_t n, const char* result);
int32_t FMCtrl_ScheduleThumbnails();
int32_t FMCtrl_ResumeThumbnails();
// mode 0 full size (one shared surface per bank, valid until the next mode-0 call), 1 half size.
SDL_Surface* FMCtrl_GetThumbnail(int32_t n, int32_t mode);
SDL_Surface* FMCtrl2_GetThumbnail(int32_t n, int32_t mode);
SDL_Surface* FMCtrl_GetThumbnailAny(int32_t id, int32_t mode);
int32_t FMCtrl_DeleteThumbnail(int32_t n);
int32_t FMCtrl2_DeleteThumbnail(int32_t n);
int32_t FMCtrl_ReloadThumbnails();
// The bank's full-size surfaces, freed at the end of the run.
void FMCtrl_FreeThumbnailSurfaces();
