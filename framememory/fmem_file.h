// The model behind the frame-memory file pages: panes A, B and C with their rows and cells, the
// directory and folder lists of the file stores, the files found in a pane's directory with their
// row views, the copy between panes, and the folder page.
#pragma once
#include <cstddef>
#include <cstdint>

#include "files/file_panes.h"
#include "framememory/file_jobs.h"

constexpr int32_t FMEM_PANE_A = 0, FMEM_PANE_B = 1, FMEM_PANE_C = 2;
constexpr int32_t FMEM_PANES = 3;
constexpr int32_t FMEM_TEXT_SIZE = 16;   // names and directories: 15 characters
constexpr int32_t FMEM_INFO_SIZE = 20;   // info texts: 19 characters
constexpr int32_t FMEM_PANE_ROWS = 11334;
constexpr int32_t FMEM_FOLDER_ENTRIES = 40;
constexpr int32_t FMEM_HDD_DIRS = 200, FMEM_CARD_DIRS = 120, FMEM_NETWORK_DIRS = 200;
constexpr int32_t FMEM_REGISTER_FOLDERS = 12;
constexpr int32_t FMEM_FOLDER_PATH_SIZE = 36;
constexpr int32_t FMEM_PATH_SIZE = 128;  // every path the copy builds
constexpr int32_t FMEM_REGION_KIND = 23;
constexpr uint32_t FMEM_UNIT_WHOLE_ID = 256;  // a unit directory named by the switcher's whole id
constexpr int32_t FMEM_SWITCHER_SLOTS = 2;
constexpr uint32_t FMEM_XPORT_PAGE = 0x71620000u;
constexpr uint32_t FMEM_FILE_ERROR_PAGE = 0x99000000u;
extern const char* const FMEM_DEFAULT_FOLDER;  // "DEFAULT": no folder

// The pull-down codes of the pane devices.
constexpr int32_t FMEM_CODE_REGISTER = 256, FMEM_CODE_HDD = 512, FMEM_CODE_CARD = 768, FMEM_CODE_NETWORK = 1024;
// The device labels ("Local Disk" / "Removable\nDisk" in swmenu4).
const char* FmemFile_DeviceLabel(int32_t device);

// The shown kind: exactly one.
enum FmemKind : int32_t { FMEM_KIND_STILL = 0, FMEM_KIND_CLIP = 1, FMEM_KIND_EXT_CLIP = 2, FMEM_KIND_ALL = 3 };
enum FmemGroup : uint32_t { FMEM_GROUP_STILL = 0, FMEM_GROUP_CLIP = 1, FMEM_GROUP_EXT_CLIP = 2 };

struct FmemDirEntry {
  char name[FMEM_TEXT_SIZE];
  char info[FMEM_INFO_SIZE];
};
// A directory or folder list: sorted behind its fixed entries, at most `capacity` entries.
constexpr int32_t FMEM_PREFIX_SIZE = 256;
struct FmemDirList {
  FmemDirEntry* entries;
  int32_t capacity;
  int32_t count;
  int32_t fixed;     // entries at the head that never move
  int32_t listing;   // a listing is in progress
  int32_t same_name; // 1: a listed name already there (case-sensitive) only updates its info
  int32_t slash;     // 1: names keep the leading "/" of a memory-card directory
  char prefix[FMEM_PREFIX_SIZE];  // what a listed path begins with
};

// One register name found in a file-store directory.
struct FmemFoundFile {
  int32_t main;      // register number - 1 of the "M" file, -1 none
  int32_t sub;       // of the "S" file
  uint32_t bank2;
  uint16_t pair;
  uint32_t sfa;
  uint32_t region_row, region_column, unit;
  char name[FMEM_TEXT_SIZE];  // channel letter and register name
  char info[FMEM_INFO_SIZE];
  FmemFoundFile* second;      // the same name's file of a switcher other than the first (owned)
};
struct FmemRowView {
  uint32_t record;  // index into the file table
  uint32_t frames;
  uint32_t group;   // FmemGroup
};
enum FmemView : int32_t { FMEM_VIEW_STILL = 0, FMEM_VIEW_CLIP = 1, FMEM_VIEW_EXT_CLIP = 2, FMEM_VIEW_ALL = 3, FMEM_VIEWS = 4 };

struct FmemFileCell {
  uint32_t main, sub, dev;  // region row, region column, unit
  uint32_t index;           // Register rows: still or clip index
  uint32_t bank2;
  uint16_t group, pair;
  uint32_t flag;
  char name[FMEM_TEXT_SIZE];
  char info[FMEM_INFO_SIZE];
  uint32_t hidden, shadowed;
  FmemFileCell* next;
};
struct FmemFileRow {
  uint16_t group, pair;
  uint32_t flag;
  uint32_t bank2;  // of the displayed cell: the "Ext" column
  char name[FMEM_TEXT_SIZE];
  char info[FMEM_INFO_SIZE];
  FmemFileCell* cells;
};
// What an added cell describes.
struct FmemCellDesc {
  int32_t row;
  uint32_t index, bank2;
  uint16_t group, pair;
  uint32_t flag;
  uint32_t main, sub, dev;
  const char* name;
};

struct FmemPane {
  char folder[FMEM_TEXT_SIZE];
  int32_t folder_owner;                     // device whose folder list was read last
  char folder_owner_dir[FMEM_TEXT_SIZE];
  char folder_path[FMEM_FOLDER_PATH_SIZE];  // "<directory>/FMEMFOL"
  FmemDirList folders[3];                   // HDD, Memory Card, Network
  int32_t row_count;
  int32_t current_row;
  FmemFileRow* rows;                        // FMEM_PANE_ROWS
  FmemFoundFile* files;
  int32_t file_count;
  int32_t file_capacity;
  FmemRowView* views[FMEM_VIEWS];
  int32_t view_count[FMEM_VIEWS];
  int32_t find_job;
};
extern FmemPane FmemPanes[FMEM_PANES];

// Shared by the panes.
extern int32_t FmemFile_Kind;           // FmemKind
extern int32_t FmemFile_SelCount;       // selected count (block size)
extern int32_t FmemFile_SelMax;
extern FmemDirList FmemDirHdd, FmemDirCard, FmemDirNetwork;
extern FmemDirList FmemRegisterFolders;
extern int32_t FmemFile_RegFolderInUse;  // folder-table slot last built into a Register pane
using FmemRowBuilder = int32_t (*)(int32_t pane, int32_t folder_index);
extern FmemRowBuilder FmemFile_RowBuilder;
// Find pane state (the search itself belongs to the name search).
extern int32_t FmemFile_FindPane, FmemFile_FindPaneId, FmemFile_FindBusy, FmemFile_FindReopen;
extern char FmemFile_FindText[9];
// The request list of the file pages.
extern File_RequestList FmemFile_Requests;

// ---- Panes ---------------------------------------------------------------------------------------
int32_t FmemFile_LoadPane(int32_t pane);
int32_t FmemFile_RefreshList(int32_t pane);
int32_t FmemFile_FreePane(int32_t pane);
int32_t FmemFile_UpdateSelection(int32_t pane);
int32_t FmemFile_BuildRegisterRows(int32_t pane, int32_t folder_index);
int32_t FmemFile_AddCell(int32_t pane, const FmemCellDesc& d, const char* info);
int32_t FmemFile_ShowRow(FmemFileRow* rows, int32_t row, int32_t pane);
int32_t FmemFile_CountShownCells(const FmemFileRow* row);
int32_t FmemFile_FindRegisterFolder(int32_t pane, int32_t* folder_index, int32_t* entries);
int32_t FmemFile_SetFolder(int32_t code);
int32_t FmemFile_SetFolderB(int32_t code);
int32_t FmemFile_SetExtColumn();
int32_t FmemFile_StartFind(int32_t pane);
int32_t FmemFile_OpenFindPopup(int32_t pane);
// The device's folder list of a pane (null for Register or another device).
FmemDirList* FmemFile_FolderList(int32_t pane, int32_t device);
// The find messages of the panes' find jobs and the model changes that refresh Register panes;
// the file pages call it from their handlers with the panes they show (bit n: pane n). 1 when the
// message belonged to a pane's find.
int32_t FmemFile_RouteMessage(int32_t panes, uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// The Register panes among panes (bit n: pane n) read from the register model again.
int32_t FmemFile_RefreshRegisterPanes(int32_t panes);
// The page-A button labels (the file page A).
int32_t FmemFile_SetButtonLabels();
// The switcher slots of region map row 0 that take part in a copy or an edit (an available region
// entry); 1 when at least one does.
int32_t FmemFile_TakingSlots(int32_t* slots);
// The file of a register that a Register pane's cell names (a bank-2 id as its bank's index).
FmemFoundFile FmemFile_RegisterFile(const FmemFileCell& cell, int32_t id, uint32_t sfa, const char* name);

// ---- Listings and found files --------------------------------------------------------------------
int32_t FmemDirList_ReadHdd();
int32_t FmemDirList_ReadCard();
int32_t FmemDirList_ReadNetwork();
int32_t FmemFolderList_ReadHdd(int32_t pane, const char* dir);
int32_t FmemFolderList_ReadCard(int32_t pane, const char* dir);
int32_t FmemFolderList_ReadNetwork(int32_t pane, const char* dir);
int32_t FmemFolderList_ReadRegister(int32_t pane);
// The XPort page's Memory Card or Network directory list: "/(root)", then the directories listed
// below the device base.
extern const char* const FMEM_XPORT_ROOT_DIR;
int32_t FmemDirList_ReadImageDirs(int32_t device, const char* base);
FmemDirList* FmemDirList_Of(int32_t device);  // the directory list of a file device
// The panes' tables and start state (once; static set-up).
void FmemFile_SetUpPanes();
// The lists at their start state (fixed entries only, nothing in progress).
void FmemFile_ResetLists();
// 1 when the name may be a directory or folder entry: not empty, not dots only, no '/', '\' or
// control character.
int32_t FmemFile_IsListableName(const char* name);

struct FmemParsedPath {
  uint32_t bank2, sfa, region_row, region_column, unit;
  int32_t number;  // register index
  char name[FMEM_TEXT_SIZE];
};
int32_t FmemFile_ParseFoundPath(char* path, FmemParsedPath* out);
int32_t FmemFile_OnFoundFile(const char* path, const char* info, int32_t pane);
int32_t FmemFile_OnFindEnd(int32_t pane);
int32_t FmemFile_BuildFoundRows(int32_t pane);
// Frees the file table (with the second-unit records) and the views.
void FmemFile_FreeFiles(int32_t pane);
// The view of the set kind.
int32_t FmemFile_KindView();

// ---- Copy ----------------------------------------------------------------------------------------
int32_t FmemFile_CopyLtoR();
int32_t FmemFile_CopyRtoL();
int32_t get_regfile_empty(int32_t pane, int32_t start, int32_t bank2, int32_t slot, const char* name);
// The path of a file of a pane's device and folder; -1 (out empty) for a kind or unit that names
// none, a stored file without a name, or a path longer than size (logged).
int32_t FmemFile_MakePath(const FmemFoundFile* file, char* out, int32_t device, const char* directory, int32_t pane,
                          size_t size);
int32_t FmemFile_FixAncillaryExt(char* path);
int32_t FmemFile_StillBlockHasDup(int32_t pane, int32_t first_row, int32_t rows, const char* name, const int32_t* slots);
int32_t FmemFile_AllBlockHasDup(int32_t pane, int32_t first_row, int32_t rows, const char* name, const int32_t* slots);
int32_t FmemFile_ClipHasDup(int32_t pane, int32_t bank2, int32_t first_record, const char* name, const int32_t* slots);
int32_t FmemFile_CopyLtoRDone(int32_t line, intptr_t arg);
int32_t FmemFile_CopyRtoLDone(int32_t line, intptr_t arg);
int32_t FmemFile_MoveStill(int32_t line, intptr_t arg, int32_t into_register);

// ---- Folder page (File@Folder) -------------------------------------------------------------------
struct ButtonRecord;
struct ListRecord;
struct KnobRecord;
struct PageProcPair;
extern const ButtonRecord FmemFolderButtons[];
extern const ListRecord FmemFolderLists[];
extern const KnobRecord FmemFolderKnobs[];
extern const PageProcPair FmemFolderPair;
constexpr int32_t FMEM_RESERVED_NAMES = 29;
extern const char* const FmemFolder_ReservedNames[FMEM_RESERVED_NAMES];

struct FmemFolderState {
  int32_t device;
  const char* label;
  char directory[FMEM_TEXT_SIZE];
  char remembered[FILE_REMEMBERED_DIRS][FMEM_TEXT_SIZE];
  int32_t selected;
  int32_t rows;
  int32_t fill;
  int32_t device_pane, dir_pane, confirm_pane, progress_pane;
};
extern FmemFolderState FmemFolder;

int32_t FmemFolder_Init(int32_t on);
int32_t FmemFolder_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmemFolder_Reload();
int32_t FmemFolder_Refresh();
int32_t FmemFolder_FillList();
int32_t FmemFolder_UpdateButtons();
int32_t FmemFolder_OnListSel(int32_t row);
int32_t FmemFolder_OnRowKnob(int32_t v);
int32_t FmemFolder_OpenDevicePopup();
int32_t FmemFolder_SetDevice(int32_t code);
int32_t FmemFolder_OpenDirPopup();
int32_t FmemFolder_SetDir(int32_t code);
int32_t FmemFolder_New();
int32_t FmemFolder_OnNewName(const char* text);
int32_t FmemFolder_Rename();
int32_t FmemFolder_OnRenameName(const char* text);
int32_t FmemFolder_Delete();
int32_t FmemFolder_OnDeleteAnswer(int32_t result);
int32_t FmemFolder_Sync(int32_t line, intptr_t arg, const char* text);
int32_t FmemFolder_OnDeleteDone(int32_t line, intptr_t arg, const char* text);
// The folder's path on the page's device, "" (-1) when it does not fit or the name is not listable.
int32_t FmemFolder_MakePath(const char* name, char* out, size_t size);

// ---- File pages A and B (File@Single) ------------------------------------------------------------
// Page A and page B are one page pair; page B's id is page A's + 1.
constexpr uint32_t FMEM_FILE_PAGE_A = 0x71510200u;
constexpr uint32_t FMEM_FILE_PAGE_B = FMEM_FILE_PAGE_A + 1;
constexpr int32_t FMEM_KIND_BUTTONS = 4;
extern const ButtonRecord FmemFileButtons[];
extern const ListRecord FmemFileLists[];
extern const KnobRecord FmemFileKnobs[];
extern const PageProcPair FmemFilePair;
extern const ButtonRecord FmemFileBButtons[];
extern const ListRecord FmemFileBLists[];
extern const KnobRecord FmemFileBKnobs[];
extern const PageProcPair FmemFileBPair;

// Kind buttons (pages A, B and XPort): the x of position 0, the redraw marks.
extern int32_t FmemFile_KindBase;
extern int32_t FmemFile_KindMark[FMEM_KIND_BUTTONS];
// Positions on the page (swmenu4: Still, Clip, All).
int32_t FmemFile_KindPositions();
int32_t FmemFile_KindAt(int32_t position);
int32_t FmemFile_DrawKindButton(int32_t position);
int32_t FmemFile_SelectKind(int32_t position);
int32_t FmemFile_ShowBusyProgress();

int32_t FmemFile_Init(int32_t on);
int32_t FmemFile_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmemFile_DrawRangeA();
int32_t FmemFile_DrawRangeB();
int32_t FmemFile_OnListSelA(int32_t row);
int32_t FmemFile_OnListSelB(int32_t row);
int32_t FmemFile_OnRowKnobA(int32_t v);
int32_t FmemFile_OnRowKnobB(int32_t v);
int32_t FmemFile_OnCountKnob(int32_t v);
int32_t FmemFile_OnAllKey(int32_t list_index);
int32_t FmemFile_OpenDevicePopupA();
int32_t FmemFile_OpenDevicePopupB();
int32_t FmemFile_SetDeviceA(int32_t code);
int32_t FmemFile_SetDeviceB(int32_t code);
int32_t FmemFile_OpenDirPopupA();
int32_t FmemFile_OpenDirPopupB();
int32_t FmemFile_SetDirA(int32_t code);
int32_t FmemFile_SetDirB(int32_t code);
int32_t FmemFile_OpenFolderPopupA();
int32_t FmemFile_OpenFolderPopupB();
int32_t FmemFile_DetailA();
int32_t FmemFile_DetailB();
// Range texts waiting for the next tick (panes A, B, C) and page B's detail strip.
extern int32_t FmemFile_RangeMark[FMEM_PANES];
extern int32_t FmemFileB_DetailMark;

int32_t FmemFileB_Init(int32_t on);
int32_t FmemFileB_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmemFileB_SelectKind(int32_t position);
int32_t FmemFileB_SetButtonLabels();
int32_t FmemFileB_SetExtColumn();
int32_t FmemFileB_DrawRange();
int32_t FmemFileB_DrawDetail();
int32_t FmemFileB_OnListSel(int32_t row);
int32_t FmemFileB_OnRowKnob(int32_t v);
int32_t FmemFileB_OnCountKnob(int32_t v);
int32_t FmemFileB_OnAllKey();
int32_t FmemFileB_OpenDevicePopup();
int32_t FmemFileB_SetDevice(int32_t code);
int32_t FmemFileB_OpenDirPopup();
int32_t FmemFileB_SetDir(int32_t code);
int32_t FmemFileB_OpenFolderPopup();
int32_t FmemFileB_SetFolder(int32_t code);
int32_t FmemFileB_Rename();
int32_t FmemFileB_OnRenameName(const char* text);
int32_t FmemFileB_Delete();
int32_t FmemFileB_OnDeleteAnswer(int32_t result);
int32_t FmemFileB_Convert();
int32_t FmemFileB_OnRenameDone(int32_t line, intptr_t arg);
int32_t FmemFileB_OnDeleteDone(int32_t line, intptr_t arg);
int32_t FmemFileB_OnConvertDone(int32_t line, intptr_t arg);

// ---- Name search ---------------------------------------------------------------------------------
int32_t FmemFind_OnSearchText(const char* text);
int32_t FmemFind_Step(int32_t direction);
int32_t FmemFind_Search(int32_t start, int32_t direction, int32_t contains);
int32_t FmemFind_NextFolder();
int32_t FmemFind_SearchRegisterFolders();
int32_t FmemFind_LoadStagedFolder(int32_t folder_index);
int32_t FmemFind_OnStagedFile(const char* path, const char* info);
int32_t FmemFind_OnStagedEnd();
int32_t FmemFind_BuildStagedRegisterRows(int32_t pane, int32_t folder_index);
int32_t FmemFind_SearchStaged();
int32_t FmemFind_ClearStaged();
int32_t FmemFind_CommitStaged(int32_t pane);
int32_t FmemFind_CloseFindPopup();
int32_t FmemFile_SetCurrentRow(int32_t pane, int32_t row);
// The handle of the staged folder read (0 none) and the staged match (-1 none).
extern int32_t FmemFind_StagedJob;
extern int32_t FmemFind_FoundRow;
// The pages' routing of the panes' and the search's messages: the model changes (a thumbnail
// alone changes no row), the panes' find jobs and the staged folder reads. 1 when consumed.
int32_t FmemFile_RoutePageMessage(int32_t panes, uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// While set, the pane functions build rows, cells and views without writing any list or knob
// (the search's staging copy).
extern int32_t FmemFile_Quiet;

// ---- XPort (File@XPort, 0x71620000) --------------------------------------------------------------
constexpr int32_t FMEM_XPORT_TYPES = 4;
constexpr int32_t FMEM_XPORT_DIR_SIZE = 16;
struct FmemImageNode {
  char name[20];
  char info[20];
  char path[FMEM_PATH_SIZE];
  FmemImageNode* next;
};
struct FmemXPortState {
  int32_t type;
  int32_t device;        // FMEM_DEVICE_MEMORY_CARD or FMEM_DEVICE_NETWORK
  const char* label;
  char directory[FMEM_XPORT_DIR_SIZE];
  char remembered_card[FMEM_XPORT_DIR_SIZE];
  char remembered_network[FMEM_XPORT_DIR_SIZE];
  char source[1024];
  int32_t find_jobs[2];
  int32_t finds_ended;
  FmemImageNode* images;
  int32_t image_rows;
  int32_t image_row;
  int32_t type_pane, folder_pane, device_pane, dir_pane, confirm_pane;
};
extern FmemXPortState FmemXPort;
extern const ButtonRecord FmemXPortButtons[];
extern const ButtonRecord FmemXPortButtonsNoFolder[];
extern const ListRecord FmemXPortLists[];
extern const KnobRecord FmemXPortKnobs[];
extern const PageProcPair FmemXPortPair;
extern const char* const FmemXPort_TypeLabels[FMEM_XPORT_TYPES];
// The work folder of an import, removed before each one.
constexpr const char* FMEM_XPORT_WORK_DIR = "/mnt/data/XPORT";

int32_t FmemXPort_Init(int32_t on);
int32_t FileXPort_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FmemXPort_SetButtonLabels();
int32_t FmemXPort_SelectKind(int32_t position);
int32_t XPort_TypeList();
int32_t FmemXPort_SetType(int32_t code);
int32_t FmemXPort_OpenFolderPopup();
int32_t FmemXPort_SetFolder(int32_t code);
int32_t XPort_DeviceList();
int32_t FmemXPort_SetDevice(int32_t code);
int32_t FmemXPort_OpenDirPopup();
int32_t FmemXPort_SetDir(int32_t code);
int32_t FmemXPort_OnListSel(int32_t row);
int32_t FmemXPort_OnRowKnob(int32_t v);
int32_t FmemXPort_OnCountKnob(int32_t v);
int32_t FmemXPort_OnAllKey();
int32_t FmemXPort_OnImageListSel(int32_t row);
int32_t FmemXPort_OnImageKnob(int32_t v);
int32_t FmemXPort_LoadDirList();
int32_t FmemXPort_ReadCardDirs();
int32_t FmemXPort_ReadNetworkDirs();
int32_t FmemXPort_FindImageFiles();
int32_t FmemXPort_OnFoundImage(const char* path, const char* info);
int32_t FmemXPort_InsertImage(const char* name, const char* info, const char* path);
int32_t FmemXPort_OnFindEnd();
int32_t FmemXPort_FreeImageList();
int32_t XPort_Export();
int32_t XPort_ImportConfirm();
int32_t XPort_Import(int32_t answer);
// The register name of an image file ("M"/"S" and at most 8 characters), into out.
int32_t FmemXPort_ImageRegisterName(const char* file, char* out, size_t size);
int32_t FmemXPort_OnExportDone(int32_t line, intptr_t arg);
int32_t FmemXPort_OnImportDone(int32_t line, intptr_t arg);
