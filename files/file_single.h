// The File@Single pages: one register category at a time between two panes (page A) or on one
// pane with its details (page B). The pane state, the rows and cells, the directory lists, the
// copies through the device file library, the register file names, the register rename and delete
// commands, and the category pages built on them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/page_record.h"
#include "files/file_panes.h"
#include "framememory/file_jobs.h"

struct ButtonRecord;
struct ListRecord;
struct KnobRecord;
struct PageProcPair;

constexpr int32_t FILE_PANE_A = 0, FILE_PANE_B = 1, FILE_PANE_C = 2;
constexpr int32_t FILE_NAME_SIZE = 16;    // 15 characters
constexpr int32_t FILE_DETAIL_SIZE = 20;  // 19 characters
constexpr int32_t FILE_PANE_ROWS = 11334;
constexpr int32_t FILE_PATH_SIZE = 128;   // every register file reference
constexpr uint32_t FILE_UNIT_NAMED = 0x100;   // the file lies in a directory named by the unit's id
constexpr uint32_t FILE_UNIT_INDEX = 0xFF;
constexpr uint32_t FILE_ERROR_PAGE = 0x99000000u;

enum FileDevice : int32_t {
  FILE_DEVICE_REGISTER = 0,
  FILE_DEVICE_HDD = 1,
  FILE_DEVICE_MEMORY_CARD = 2,
  FILE_DEVICE_NETWORK = 3,
  FILE_DEVICE_UNIT = 4,   // another unit's disk
  FILE_DEVICE_FTP = 5,    // the FTP interface folder (File@All only)
};
// Pull-down codes of the devices; a code of FILE_CODE_UNIT + 0x100 or more names a unit.
constexpr int32_t FILE_CODE_REGISTER = 0x100, FILE_CODE_HDD = 0x200, FILE_CODE_CARD = 0x300,
                  FILE_CODE_NETWORK = 0x400, FILE_CODE_UNIT = 0x400;

// ---- Register file names ---------------------------------------------------------------------
struct RegFileKey {
  int32_t number;  // register index (the pane row)
  int32_t main;    // region-map row
  int32_t sub;     // region-map column, or the unit-dependent position
  uint32_t unit;   // bits 0-7 the unit index, bits 8-11 FILE_UNIT_NAMED
  uint32_t extra;
  char name[FILE_NAME_SIZE];
};
// The reference of the key's file on a device and directory, for the category on screen. -1 (out
// empty, logged) when the key cannot name a file: a register name with '/', a control character or
// made only of dots on a storage device, a unit that is not active, or a unit id too short for the
// coded directory, or a reference too long for size.
int32_t RegFile_MakePath(const RegFileKey& key, char* out, int32_t device, const char* directory, size_t size,
                         const char* storage_unit = nullptr);
// Reads a found file's path back into a key (terminators are written into the path); 0, or the
// negative code of what did not match.
int32_t RegFile_ParsePath(char* path, RegFileKey* key);
int32_t RegFile_RegisterCount(int32_t category);
int32_t RegFile_HasKindDir(int32_t category);
// 1 when a register name may stand as a path component: no '/' or control character, not dots only.
int32_t RegFile_NameFitsPath(const char* name);
// Frame-memory register names and their file form, each in a buffer of its own (31 characters).
const char* RegFile_FmNameFromFile(const char* file);
const char* RegFile_FmNameToFile(const char* shown);

// ---- Panes, rows and cells -------------------------------------------------------------------
struct FileCell {
  int32_t main, sub;
  uint32_t unit;
  char name[FILE_NAME_SIZE];
  char detail[FILE_DETAIL_SIZE];
  uint32_t unavailable;
  uint32_t extra;
  uint32_t shadowed;
  FileCell* next;
};
struct FilePaneRow {
  char name[FILE_NAME_SIZE];
  char detail[FILE_DETAIL_SIZE];
  FileCell* cells;
};
// What a pane holds beside its device and directory (FilePaneState).
struct FileSinglePane {
  int32_t first_number;  // 1, or 101 / 201 / 301 on the DME effect pages
  int32_t row_count;
  int32_t first_row;     // first selected row
  int32_t find_job;
  int32_t unit;          // the panel unit record of device 4
  FilePaneRow* rows;     // FILE_PANE_ROWS
};
extern FileSinglePane FileSinglePanes[FILE_PANES];

using FileListBuilder = int32_t (*)(int32_t pane);
using FileDetailDrawer = int32_t (*)();
extern int32_t FileSingle_SelCount;
extern int32_t FileSingle_SelMax;
extern int32_t FileSingle_Category;
extern FileListBuilder FileSingle_ListBuilder;
extern File_RequestList FileSingle_Requests;
enum FileRedraw : int32_t { FILE_REDRAW_RANGE_A = 0, FILE_REDRAW_RANGE_B = 1, FILE_REDRAW_RANGE_C = 2, FILE_REDRAW_DETAIL = 3 };
extern int32_t FileSingle_Redraw[4];

// Pages outside the File@Single pairs that show pane A or B in their lists (XPort): on 1 the
// panes' rows are drawn into lists 1 and 2.
int32_t FileSingle_ShowPanes(int32_t on);
// The device labels ("Local Disk" / "Removable\nDisk" in swmenu4).
const char* FileSingle_DeviceLabel(int32_t device);
int32_t FileSingle_RefreshPane(int32_t pane);
int32_t FileSingle_ClearPane(int32_t pane);
int32_t FileSingle_RefreshButtons();
int32_t FileSingleB_RefreshControls();
int32_t FileSingleB_RefreshButtons();
int32_t FileSingle_ApplyLoadLock(int32_t lock_index);
int32_t FileList_AddCell(int32_t pane, const RegFileKey& key, const char* detail);
int32_t FileList_UpdateRow(int32_t pane, int32_t row);
int32_t FileList_UpdateAll(int32_t pane);
int32_t FileList_CountCells(const FilePaneRow& row);
int32_t FileList_CellState(const FilePaneRow& row, int32_t main, int32_t sub);
int32_t FileList_OnFound(const char* path, const char* detail, int32_t pane);
// The current row of pane C (its first selected row), null when it has none.
const FilePaneRow* FileSingle_CurrentRowC();

// Devices and directories.
int32_t FileSingle_OpenDevicePopup(int32_t pane);
int32_t FileSingle_SetDevice(int32_t pane, int32_t code);
int32_t FileSingle_OpenDirPopup(int32_t pane);
int32_t FileSingle_SetDir(int32_t pane, int32_t answer);
// 1 when the name may be a directory: not empty, no '/', '\' or control character, not dots only.
int32_t FileSingle_IsDirName(const char* name);

// The pull-down of HDD, Memory Card and (while the file server is mounted) Network, Register first
// when asked; the pane's id.
int32_t FileStore_OpenDevicePopup(bool with_register, int32_t x, int32_t y);
// The directory pane of a storage device's list, the current one marked; 0 when the list is empty.
int32_t FileStore_OpenDirPopup(int32_t device, int32_t x, int32_t y, const char* current);
// The listed directory a directory pane's answer names; null outside the list or for a name that
// cannot be a directory.
const char* FileStore_DirAnswer(int32_t device, int32_t answer);

// Selection (rows 0-based, knob values as shown).
int32_t FileSingle_OnListTouch(int32_t pane, int32_t row);
int32_t FileSingle_OnKnob(int32_t knob, int32_t value);
int32_t FileSingle_OnAllKey(int32_t list);
int32_t FileSingle_DrawRange(int32_t pane);

// Copies and their completion.
int32_t FileSingle_CopyLtoR();
int32_t FileSingle_CopyRtoL();
int32_t FileSingle_CheckResults();
// Frees the request list when no job of the file library holds it any more.
int32_t FileSingle_DropStaleRequests();

// Files of pane C on a storage device.
int32_t FileSingle_RenameFiles();
int32_t FileSingle_OnRenameText(const char* text);
int32_t FileSingle_DeleteFiles();
int32_t FileSingle_OnDeleteAnswer(int32_t answer);

// Page B's header (the detail drawers call it) and the unit-name marks under it.
int32_t FileSingleB_DrawHeader();
int32_t FileSingleB_DrawMark(int32_t x, int32_t y, const char* text, int32_t state);
int32_t FileSingleB_FinishDetail();
// A strip label: grey for state -1, red for a locked register while pane C is on Register, else
// white; nothing for state 0 (false).
bool FileSingleB_DrawMarkColour(int32_t x, int32_t y, const char* text, int32_t state, bool locked);

// ---- Register rename and delete (pane C on Register) ---------------------------------------
int32_t FileReg_OpenRename();
int32_t FileReg_OpenDelete();
int32_t FileReg_OnRenameText(const char* text);
int32_t FileReg_OnDeleteAnswer(int32_t answer);
// The masks of the groups: the text (at most 32 characters) into out, the mask value returned.
uint32_t FileReg_EffectMask(int32_t kind, char* out, size_t size);
uint32_t FileReg_DmeEffectMask(int32_t kind, char* out, size_t size);
uint32_t FileReg_SnapshotMask(int32_t kind, char* out, size_t size);
uint32_t FileReg_WipeSnapshotMask(int32_t kind, char* out, size_t size);
uint32_t FileReg_KeySnapshotMask(int32_t kind, char* out, size_t size);

// ---- Category pages ------------------------------------------------------------------------
// What a category page pair plugs into the machinery.
// What a category page adds to the machinery.
struct FileCategoryHooks {
  int32_t (*choose)();     // the category at each entry; null: the page's own
  int32_t register_kind;   // the LMSG_REGISTER kind the page follows, -1 none
  // One register of the store (region, index from the message) into a pane; -1 for a region or
  // index outside the page's tables, which changes nothing.
  int32_t (*update)(int32_t pane, int32_t region, int32_t index);
  int32_t src_patch_link;  // 1: the Src Patch Link key and item
  int32_t notify;          // 1: the store's LMSG_REGISTER while the page is shown
  int32_t fm_change;       // 1: LMSG_FMCTRLCHANGE rebuilds the Register panes in place
  int32_t (*enter)(int32_t page_b, int32_t on);  // the page's own item subscriptions
  // A value message; 1 when it was the page's.
  int32_t (*value)(const char* path, const char* value, int32_t page_b);
  // The category's own file names (in place of RegFile_MakePath).
  int32_t (*make_path)(const RegFileKey& key, char* out, int32_t device, const char* directory, size_t size,
                       const char* storage_unit);
  int32_t frame_memory_copy;  // 1: copies go as one frame-memory transfer with a direction, no busy bit
  int32_t (*register_rename)();  // Rename and Delete of page B on the Register device
  int32_t (*register_delete)();
  int32_t (*page_b_keys)();      // page B's keys, in place of the Rename/Delete rule
  int32_t (*selected)(int32_t row);  // page B's selection moved to a row
  int32_t (*entered)(int32_t page_b);  // the last step of an entry
  int32_t (*button)(const char* path, int32_t page_b);  // a key of the page's own; 1 when taken
  int32_t (*pane_quit)(intptr_t pane, intptr_t answer);  // a pane of the page's own closed
  int32_t (*device_chosen)(int32_t code);  // page B: pane C took the device of this pull-down code
};
constexpr int32_t FILE_KEEPS_PWON_LD_A = 1;  // page A (panes A and B)
constexpr int32_t FILE_KEEPS_PWON_LD_B = 2;  // page B (pane C)
constexpr int32_t FILE_KEEPS_PWON_LD = FILE_KEEPS_PWON_LD_A | FILE_KEEPS_PWON_LD_B;
struct FileCategoryPage {
  int32_t category;
  FileListBuilder builder;
  FileDetailDrawer drawer;
  int32_t lock;        // File Load Lock index, -1 none
  int32_t directions;  // bit 0 L to R, bit 1 R to L
  int32_t usersrc;     // 1: the USERSRC pages (pane A held on Register)
  const FileCategoryHooks* hooks;
  // The faces whose entry leaves an HDD pane on "PWON_LD" (FILE_KEEPS_PWON_LD_A, _B); on them only
  // the pane refresh takes it back to "SYSTEM", and only while Auto Load is off.
  int32_t keeps_pwon_ld;
};
int32_t FileSingle_PageInit(const FileCategoryPage& page, int32_t on);
int32_t FileSingle_PageProc(const FileCategoryPage& page, uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FileSingleB_PageInit(const FileCategoryPage& page, int32_t on);
int32_t FileSingleB_PageProc(const FileCategoryPage& page, uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord FileSingleButtons[];
extern const ButtonRecord FileSingleSrcLinkButtons[];  // with the Src Patch Link key (id 9)
extern const ButtonRecord FileSingleExportButtons[];
extern const ButtonRecord FileSingleImportButtons[];
extern const ListRecord FileSingleLists[];
extern const KnobRecord FileSingleKnobs[];
extern const ButtonRecord FileSingleBButtons[];
extern const ListRecord FileSingleBLists[];
extern const KnobRecord FileSingleBKnobs[];

// The pairs (page A, page B) of SETUP, INITSTAT, KEYMEM, VPROCMEM, USRSETUP and USERSRC.
extern const PageProcPair FileSetupPair, FileSetupBPair;
extern const PageProcPair FileInitStatPair, FileInitStatBPair;
extern const PageProcPair FileKeyMemPair, FileKeyMemBPair;
extern const PageProcPair FileVprocMemPair, FileVprocMemBPair;
extern const PageProcPair FileUsrSetupPair, FileUsrSetupBPair;
extern const PageProcPair FileUserSrcExportPair, FileUserSrcExportBPair;
extern const PageProcPair FileUserSrcImportPair, FileUserSrcImportBPair;

// The page pair of a category page (a FileCategoryPage object with linkage).
template <const FileCategoryPage& P>
int32_t FileSingle_ProcA(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  return FileSingle_PageProc(P, code, a, b, c, d);
}
template <const FileCategoryPage& P>
int32_t FileSingle_InitA(int32_t on) {
  return FileSingle_PageInit(P, on);
}
template <const FileCategoryPage& P>
int32_t FileSingle_ProcB(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  return FileSingleB_PageProc(P, code, a, b, c, d);
}
template <const FileCategoryPage& P>
int32_t FileSingle_InitB(int32_t on) {
  return FileSingleB_PageInit(P, on);
}
#define FILE_CATEGORY_PAIRS(Name, page)                                                        \
  const PageProcPair Name##Pair = {FileSingle_ProcA<page>, FileSingle_InitA<page>};          \
  const PageProcPair Name##BPair = {FileSingle_ProcB<page>, FileSingle_InitB<page>};

// The register category pairs.
extern const PageProcPair FileEffectPair, FileEffectBPair, FileEffect1xxPair, FileEffect1xxBPair;
extern const PageProcPair FileEffect2xxPair, FileEffect2xxBPair, FileEffect3xxPair, FileEffect3xxBPair;
extern const PageProcPair FileSnapshotPair, FileSnapshotBPair, FileWipeSnapshotPair, FileWipeSnapshotBPair;
extern const PageProcPair FileDmeSnapshotPair, FileDmeSnapshotBPair, FileKeySnapshotPair, FileKeySnapshotBPair;
extern const PageProcPair FileShotboxPair, FileShotboxBPair, FileDevPbusEffectPair, FileDevPbusEffectBPair;
extern const PageProcPair FileFrameMemPair, FileFrameMemBPair, FileFmNamePair, FileFmNameBPair;
extern const PageProcPair FileMacroPair, FileMacroBPair, FileMacroAtcPair, FileMacroAtcBPair;
extern const PageProcPair FileMenuMacroPair, FileMenuMacroBPair;
extern const ButtonRecord FileMenuMacroBButtons[];
extern const ButtonRecord FileMacroBButtons[];  // with On Line Edit (5) and Off Line Edit (6)
// The path of a menu-macro register file: the engine's export file on the Register device, an MMR
// file in CTRLCPU of MENUMACRO elsewhere; -1 (out empty) for a name that cannot be a file name.
int32_t MenuMacroFile_MakePath(const RegFileKey& key, char* out, int32_t device, const char* directory, size_t size,
                               const char* storage_unit = nullptr);

// Shared by the register category pages.
int32_t FileSingle_ShowBusyProgress();
// The MACRO strip ("PNL", "GUI" for MENUMACRO), red for a locked register on Register.
int32_t FileMacro_DrawDetail();
// 1 (once) when `pane` is the MACRO store step's error pane, which is then forgotten.
int32_t FileMacro_TakeStoreErrorPane(intptr_t pane);
int32_t FileList_RemoveCell(int32_t pane, const RegFileKey& key);
// One register into a pane: its cell added while it exists, removed otherwise (no unit below 0).
int32_t FileList_ApplyCell(int32_t pane, int32_t index, int32_t main, int32_t sub, int32_t unit, const char* name,
                           bool exists, uint32_t extra);
int32_t FileList_CellLocked(const FilePaneRow& row, int32_t main, int32_t sub);
// The collecting pane: FileList_ApplyCell hands an existing register's key to FileList_Collector
// instead of a pane, so the all-category save walks the category builders' own unit rules.
constexpr int32_t FILE_PANE_COLLECT = 3;
using FileCellSink = int32_t (*)(const RegFileKey& key);
extern FileCellSink FileList_Collector;
// The register store builders by the category their page chooses (null: the page's own).
struct FileStoreBuild {
  int32_t (*choose)();
  FileListBuilder build;
};
enum FileStoreBuildIndex : int32_t {
  FILE_STORE_EFFECT, FILE_STORE_EFFECT_HIGH, FILE_STORE_DME1XX, FILE_STORE_DME2XX, FILE_STORE_DME3XX,
  FILE_STORE_SNAPSHOT, FILE_STORE_WSNAP, FILE_STORE_DSNAP, FILE_STORE_KSNAP, FILE_STORE_BUILDS
};
extern const FileStoreBuild FileStoreBuilds[FILE_STORE_BUILDS];
// The SETUP version files of a save request (a second request, or VERSION.GUI copied at once).
int32_t FileSingle_AddVersionFiles(const char* source, const char* destination);
extern int32_t FileAll_SrcPatchLink;
const char* SrcPatchLink_Text();
int32_t SrcPatchLink_Apply(const char* value);
int32_t SrcPatchLink_Toggle();

int32_t FileSetup_BuildList(int32_t pane);
int32_t FileSetup_DrawDetail();
