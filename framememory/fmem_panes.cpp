// Panes A, B and C of the frame-memory file pages: loading a pane from its device, the rows of the
// Register device, the per-switcher cells of a row, the row display and the selected block.
#include <cstdio>
#include <cstring>

#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/region.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "framememory/fm_model.h"
#include "framememory/fmem_file.h"

// Name a pane's folder starts with and falls back to. It is also the first entry of the folder
// lists, so code 1 in SetPaneFolder selects it.
const char* const FMEM_DEFAULT_FOLDER = "DEFAULT";

namespace {

constexpr int32_t kLogDebug = 0, kLogCells = 10, kLogWarn = 3;
constexpr int32_t kNameColumn = 1, kExtColumn = 2;
// Pane C: the pair, ext, ancillary and info columns, then the unit names of map rows 0-3.
constexpr int32_t kPairColumnC = 2, kExtColumnC = 3;
// A FourMe build has no Ext column, so this column and those after it move one place to the left.
// The constants have to shift together to leave no gap.
constexpr int32_t kAncColumnC = build::FourMe ? 3 : 4;
constexpr int32_t kInfoColumnC = build::FourMe ? 4 : 5;
constexpr int32_t kUnitColumnC = build::FourMe ? 5 : 6;
constexpr int32_t kUnitRowsC = 4;
constexpr int32_t kSelectBlockMode = 3;
constexpr uint8_t kShown = 0, kGreyed = 1;

// Storage that FmemFile_SetUpPanes attaches to the panes. The rows themselves last for the whole
// run; the cells hung on them are allocated and freed.
FmemFileRow g_rows[FMEM_PANES][FMEM_PANE_ROWS];
FmemDirEntry g_folder_entries[FMEM_PANES][3][FMEM_FOLDER_ENTRIES];

// Panes A and C draw on list 1, pane B on list 2.
int32_t ListOf(int32_t pane) { return pane == FMEM_PANE_B ? 2 : 1; }
bool ValidPane(int32_t pane) { return pane >= 0 && pane < FMEM_PANES; }
// Relies on the file devices having consecutive values from HDD to network. FmemFile_FolderList
// uses the same order to index a pane's three folder lists.
bool IsFileDevice(int32_t device) { return device >= FMEM_DEVICE_HDD && device <= FMEM_DEVICE_NETWORK; }
bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Empties one row completely, its shown fields included. The next pointer is read before the cell
// is freed, and number serves the log line alone.
void FreeCells(FmemFileRow& row, int32_t number) {
  for (FmemFileCell* c = row.cells; c;) {
    FmemFileCell* next = c->next;
    Log(kLogDebug, kLogCells, "cell removed (no=%d main=%u sub=%u dev=%u)", number, c->main, c->sub, c->dev);
    MemFree(c);
    c = next;
  }
  row.cells = nullptr;
  row.name[0] = '\0';
  row.info[0] = '\0';
  row.group = row.pair = 0;
  row.flag = row.bank2 = 0;
}

// Frees every cell of the current rows and empties the list.
void ClearRows(int32_t pane) {
  FmemPane& p = FmemPanes[pane];
  // Covers the whole table instead of stopping at row_count, because that count is set apart from
  // the rows; for Register it comes from the model's entry count.
  for (int32_t r = 0; r < FMEM_PANE_ROWS; ++r)
    if (p.rows[r].cells || p.rows[r].name[0]) FreeCells(p.rows[r], r);
  if (!FmemFile_Quiet) List_Clear(ListOf(pane));
}

void NumberRows(int32_t pane) {
  const FmemPane& p = FmemPanes[pane];
  if (FmemFile_Quiet) return;
  for (int32_t r = 0; r < p.row_count; ++r) List_SetCell(ListOf(pane), 0, r, NumString(r + 1));
}

// Rows beyond the table are refused once per load, with a log line.
bool RowFits(int32_t pane, int32_t row) {
  if (row >= 0 && row < FMEM_PANE_ROWS) return true;
  if (row == FMEM_PANE_ROWS) Log(kLogWarn, kLogCells, "pane %d: more than %d rows, the rest is not shown", pane, FMEM_PANE_ROWS);
  return false;
}

void CopyName(char (&out)[FMEM_TEXT_SIZE], const char* name) { SafeStrCopy(out, name ? name : "", sizeof out); }

}  // namespace

FmemPane FmemPanes[FMEM_PANES] = {};
int32_t FmemFile_Kind = FMEM_KIND_STILL;
// One block length serves all panes. ClampCount holds it between 1 and FmemFile_SelMax, and at 1
// when there are no rows.
int32_t FmemFile_SelCount = 1;
int32_t FmemFile_SelMax = 1;
int32_t FmemFile_RegFolderInUse = 0;
// Called by FmemFile_LoadPane and FmemFile_RefreshList to fill the rows of a Register pane. If it
// is null, no rows are built but the counts are still set.
FmemRowBuilder FmemFile_RowBuilder = FmemFile_BuildRegisterRows;
int32_t FmemFile_FindPane = 0, FmemFile_FindPaneId = 0, FmemFile_FindBusy = 0, FmemFile_FindReopen = 0;
char FmemFile_FindText[9] = "";
File_RequestList FmemFile_Requests = nullptr;
// While this is nonzero, rows and cells are still built, but the row, numbering and selection code
// skips its list and knob calls.
int32_t FmemFile_Quiet = 0;

// The panes' start state: folder "DEFAULT", folder lists of HDD on pane B, Register on A and C.
// Called by the first static set-up that needs the panes (the lists' one may come first).
void FmemFile_SetUpPanes() {
  // Later calls return at once. FmemFile_ResetLists calls this each time it runs, and the folder
  // and owner a pane has by then must not be put back to the start state.
  static bool done = false;
  if (done) return;
  done = true;
  for (int32_t i = 0; i < FMEM_PANES; ++i) {
    FmemPane& p = FmemPanes[i];
    SafeStrCopy(p.folder, FMEM_DEFAULT_FOLDER, sizeof p.folder);
    p.folder_owner = i == FMEM_PANE_B ? FMEM_DEVICE_HDD : FMEM_DEVICE_REGISTER;
    SafeStrCopy(p.folder_owner_dir, "SYSTEM", sizeof p.folder_owner_dir);
    p.rows = g_rows[i];
    for (int32_t d = 0; d < 3; ++d) {
      p.folders[d].entries = g_folder_entries[i][d];
      p.folders[d].capacity = FMEM_FOLDER_ENTRIES;
    }
  }
}

namespace {
struct PaneSetUp {
  PaneSetUp() { FmemFile_SetUpPanes(); }
} g_set_up;
}  // namespace

const char* FmemFile_DeviceLabel(int32_t device) {
  switch (device) {
    case FMEM_DEVICE_REGISTER: return "Register";
    case FMEM_DEVICE_HDD: return build::FourMe ? "Local Disk" : "HDD";
    case FMEM_DEVICE_MEMORY_CARD: return build::FourMe ? "Removable\nDisk" : "Memory\nCard";
    case FMEM_DEVICE_NETWORK: return "Network";
    default: return "";
  }
}

// Gives null for Register, whose folders are in the shared FmemRegisterFolders, so callers have to
// treat that device separately.
FmemDirList* FmemFile_FolderList(int32_t pane, int32_t device) {
  if (!ValidPane(pane) || !IsFileDevice(device)) return nullptr;
  return &FmemPanes[pane].folders[device - FMEM_DEVICE_HDD];
}

// Drops the found records, the views and the row cells. The folder, the current row and the find
// job are kept, and FmemFile_LoadPane deals with those itself.
int32_t FmemFile_FreePane(int32_t pane) {
  if (!ValidPane(pane)) return -1;
  FmemFile_FreeFiles(pane);
  ClearRows(pane);
  FmemPanes[pane].row_count = 0;
  return 0;
}

// Looks up the pane's folder by name, ignoring case, and counts its entries of the current kind. A
// name no longer present changes the pane: its folder becomes DEFAULT and index 0 is reported. The
// result is still 0, and with no folders at all the count is 0. Both output pointers may be null.
int32_t FmemFile_FindRegisterFolder(int32_t pane, int32_t* folder_index, int32_t* entries) {
  if (!ValidPane(pane)) return -1;
  FmemPane& p = FmemPanes[pane];
  const int32_t n = FMCtrl_FolderCount();
  int32_t index = -1;
  for (int32_t slot = 0; slot < n && index < 0; ++slot) {
    const FmFolder* f = FMCtrl_GetNamedFolder(slot);
    if (f && Str_CaseCompare(f->name, p.folder) == 0) index = slot;
  }
  if (index < 0) {
    SafeStrCopy(p.folder, FMEM_DEFAULT_FOLDER, sizeof p.folder);
    index = 0;
  }
  int32_t count = 0;
  if (n > 0) {
    switch (FmemFile_Kind) {
      case FMEM_KIND_CLIP: count = FMCtrl_FolderClipCount(index); break;
      case FMEM_KIND_EXT_CLIP: count = FMCtrl_FolderExtClipCount(index); break;
      case FMEM_KIND_ALL: count = FMCtrl_FolderStillCountAll(index); break;
      default: count = FMCtrl_FolderStillCount(index); break;
    }
  }
  if (folder_index) *folder_index = index;
  if (entries) *entries = count;
  return 0;
}

// Makes one row per register entry that lies in the folder and belongs to the wanted bank, in
// model order. Entries beyond the row table end the building with a log line. Old cells must have
// been cleared before.
int32_t FmemFile_BuildRegisterRows(int32_t pane, int32_t folder_index) {
  if (!ValidPane(pane)) return -1;
  const int32_t number = FMCtrl_GetFolderNumber(folder_index);
  const bool clips = FmemFile_Kind == FMEM_KIND_CLIP || FmemFile_Kind == FMEM_KIND_EXT_CLIP;
  const int32_t count = clips ? FMCtrl_ClipCount() : FMCtrl_StillCount();
  // All: the bank-1 stills, then the bank-2 stills.
  const int32_t passes = FmemFile_Kind == FMEM_KIND_ALL ? 2 : 1;
  int32_t row = 0;
  for (int32_t pass = 0; pass < passes; ++pass) {
    // True for the Ext Clip kind and for the second pass of All, so the first pass of All takes
    // the entries that are not ext.
    const int32_t want_ext = FmemFile_Kind == FMEM_KIND_EXT_CLIP || pass == 1;
    for (int32_t i = 0; i < count; ++i) {
      int32_t folder, ext, pair, ancillary;
      char name[FMEM_TEXT_SIZE];
      if (clips) {
        const FmClipEntry* c = FMCtrl_GetClip(i);
        if (!c) continue;
        folder = c->folder;
        ext = FMCtrl_ClipIsExt(i);
        pair = FMCtrl_ClipHasPair(i);
        ancillary = FMCtrl_GetClipAncillary(i);
        SafeStrCopy(name, FMCtrl_GetClipName(i), sizeof name);
      } else {
        const FmStillEntry* s = FMCtrl_GetStill(i);
        if (!s) continue;
        folder = s->folder;
        ext = FMCtrl_StillIsExt(i);
        pair = FMCtrl_StillHasPair(i);
        ancillary = FMCtrl_GetStillAncillary(i);
        SafeStrCopy(name, FMCtrl_GetStillName(i), sizeof name);
      }
      // Both sides are reduced to true or false, since an ext value other than 1 would not compare
      // equal to want_ext.
      if (folder != number || (ext != 0) != (want_ext != 0)) continue;
      if (!RowFits(pane, row)) return 0;
      // Gives the row a cell for each active switcher, at map row 0 and the column of its index.
      // FmemFile_AddCell turns down columns the map has no code for.
      for (int32_t u = 0; u < ActiveSwrCount && u < FMEM_SWITCHER_SLOTS; ++u) {
        FmemCellDesc d{};
        d.row = row;
        d.index = static_cast<uint32_t>(i);
        d.bank2 = ext ? 1 : 0;
        d.group = clips ? FMEM_GROUP_CLIP : FMEM_GROUP_STILL;
        d.pair = pair ? 1 : 0;
        d.flag = ancillary == 1;
        d.main = 0;
        d.sub = static_cast<uint32_t>(u);
        d.dev = static_cast<uint32_t>(u);
        d.name = name;
        FmemFile_AddCell(pane, d, "");
      }
      // Advances per matching entry even if no cell was accepted, so row numbers follow the
      // entries rather than the cells.
      ++row;
    }
  }
  return 0;
}

// Adds a cell to a row, or updates the one with the same map position and unit. Returns -2 for a
// position without a code in the region map, and -1 for a bad pane or row or when memory runs out.
// The texts are copied into the cell.
int32_t FmemFile_AddCell(int32_t pane, const FmemCellDesc& d, const char* info) {
  if (!ValidPane(pane) || d.row < 0 || d.row >= FMEM_PANE_ROWS) return -1;
  if (RegionMap_GetCode(FMEM_REGION_KIND, static_cast<int32_t>(d.main), static_cast<int32_t>(d.sub)) == 0) return -2;
  FmemFileRow& row = FmemPanes[pane].rows[d.row];
  const bool whole_id = (d.dev & FMEM_UNIT_WHOLE_ID) != 0;
  uint32_t shadowed = 0;
  FmemFileCell* found = nullptr;
  FmemFileCell** tail = &row.cells;
  for (FmemFileCell* c = row.cells; c; c = c->next) {
    if (c->main == d.main && c->sub == d.sub) {
      // Decides between two cells at one map position, one from a short directory name and one
      // from a whole id. The short one wins in either order of arrival: it shadows a whole-id cell
      // already there, and a whole-id cell that comes later starts out shadowed.
      const bool c_whole = (c->dev & FMEM_UNIT_WHOLE_ID) != 0;
      if (!whole_id && c_whole) c->shadowed = 1;
      if (whole_id && !c_whole) shadowed = 1;
      // The loop goes on after a match, because cells further along may still need shadowing and
      // tail must reach the end of the chain.
      if (c->dev == d.dev) found = c;
    }
    tail = &c->next;
  }
  FmemFileCell* cell = found;
  if (!cell) {
    cell = static_cast<FmemFileCell*>(MemAlloc(sizeof(FmemFileCell)));
    if (!cell) return -1;
    // Also ends the chain, since the cleared next pointer makes this the last cell.
    std::memset(cell, 0, sizeof *cell);
    *tail = cell;
    Log(kLogDebug, kLogCells, "cell add (no=%d main=%u sub=%u dev=%u)", d.row, d.main, d.sub, d.dev);
  }
  cell->main = d.main;
  cell->sub = d.sub;
  cell->dev = d.dev;
  cell->index = d.index;
  cell->bank2 = d.bank2;
  cell->group = d.group;
  cell->pair = d.pair;
  cell->flag = d.flag;
  CopyName(cell->name, d.name);
  SafeStrCopy(cell->info, info ? info : "", sizeof cell->info);
  // Provisional; FmemFile_ShowRow below sets it again from the state of the cell's region unless
  // the cell is shadowed.
  cell->hidden = 0;
  cell->shadowed = shadowed;
  FmemFile_ShowRow(FmemPanes[pane].rows, d.row, pane);
  return 0;
}

int32_t FmemFile_CountShownCells(const FmemFileRow* row) {
  int32_t n = 0;
  for (const FmemFileCell* c = row ? row->cells : nullptr; c; c = c->next) n += !c->hidden && !c->shadowed;
  return n;
}

// Works out a row's texts from its cells and draws them. A cell in a region of state 2 supplies
// name, info and marks; with several of those, the last in the chain wins. Has to run again
// whenever cells or region states change.
int32_t FmemFile_ShowRow(FmemFileRow* rows, int32_t r, int32_t pane) {
  if (!rows || !ValidPane(pane) || r < 0 || r >= FMEM_PANE_ROWS) return -1;
  FmemFileRow& row = rows[r];
  // Group, pair and flag are not cleared here and may be left from an earlier cell. The drawing of
  // the marks therefore depends on named as well.
  row.name[0] = '\0';
  row.info[0] = '\0';
  row.bank2 = 0;
  for (FmemFileCell* c = row.cells; c; c = c->next) {
    if (c->shadowed) continue;
    const int32_t code = RegionMap_GetCode(FMEM_REGION_KIND, static_cast<int32_t>(c->main), static_cast<int32_t>(c->sub));
    const int32_t state = code ? Region_GetState(FMEM_REGION_KIND, code) : 0;
    // State 0 or a missing code hides the cell. A cell in state 1 counts as shown but gives the
    // row no name.
    c->hidden = code == 0 || state == 0;
    if (code && state == 2) {
      SafeStrCopy(row.name, c->name, sizeof row.name);
      SafeStrCopy(row.info, c->info, sizeof row.info);
      row.group = c->group;
      row.pair = c->pair;
      row.flag = c->flag;
      row.bank2 = c->bank2;
    }
  }
  // The row data above is brought up to date even in quiet mode; just the drawing is left out.
  if (FmemFile_Quiet) return 0;
  const int32_t list = ListOf(pane);
  const bool named = row.name[0] != '\0';
  if (pane != FMEM_PANE_C) {
    List_SetCell(list, kNameColumn, r, row.name);
    if (!build::FourMe) List_SetCell(list, kExtColumn, r, named && row.bank2 ? "Ext" : "");
  } else {
    List_SetCell(list, kNameColumn, r, row.name);
    List_SetCell(list, kPairColumnC, r, named && row.pair ? "P" : "");
    if (!build::FourMe) List_SetCell(list, kExtColumnC, r, named && row.bank2 ? "Ext" : "");
    List_SetCell(list, kAncColumnC, r, named && row.flag ? "A" : "");
    List_SetCell(list, kInfoColumnC, r, named ? row.info : "");
    // Pane C shows a unit name for each of the first four map rows that has a cell. It is greyed
    // when all of those cells are hidden or shadowed, and blank when there are none.
    for (int32_t i = 0; i < kUnitRowsC; ++i) {
      bool any = false, shown = false;
      for (const FmemFileCell* c = row.cells; c; c = c->next) {
        if (static_cast<int32_t>(c->main) != i) continue;
        any = true;
        shown = shown || (!c->hidden && !c->shadowed);
      }
      const char* unit = RegionMap_GetRowUnit(FMEM_REGION_KIND, i);
      List_SetCell(list, kUnitColumnC + i, r, any && unit ? unit : "");
      List_SetCellAttr(list, kUnitColumnC + i, r, shown ? kShown : kGreyed);
    }
  }
  // The whole row turns grey once none of its cells is shown.
  List_SetRowAttr(list, r, FmemFile_CountShownCells(&row) < 1 ? kGreyed : kShown);
  return 0;
}

// Empties a pane and loads it from its device. Register rows are complete on return. For a file
// device this starts a find and the folder listings; the rows appear later, when
// FmemFile_RouteMessage passes on the end of the find. The result is 0 even if the find could not
// start.
int32_t FmemFile_LoadPane(int32_t pane) {
  if (!ValidPane(pane)) return -1;
  FmemPane& p = FmemPanes[pane];
  FilePane& fp = FilePaneState[pane];
  // With auto load off this directory is not offered in the list, so both the current and the
  // remembered choice go back to "SYSTEM".
  if (fp.device == FMEM_DEVICE_HDD && GL_AutoLoad != 1 && Same(fp.directory, "PWON_LD")) {
    SafeStrCopy(fp.directory, "SYSTEM", sizeof fp.directory);
    SafeStrCopy(fp.remembered[FMEM_DEVICE_HDD - 1], "SYSTEM", sizeof fp.remembered[0]);
  }
  // A folder name applies to the device and directory it was listed for. A pane that goes from HDD
  // "SYSTEM" to HDD "WORK" returns to DEFAULT; for Register the directory does not matter. This
  // has to be worked out before the folder reads below, which overwrite the owner.
  const bool keep = p.folder_owner == fp.device && (!IsFileDevice(fp.device) || Same(p.folder_owner_dir, fp.directory));
  if (!keep) SafeStrCopy(p.folder, FMEM_DEFAULT_FOLDER, sizeof p.folder);
  FmemFile_FreePane(pane);
  // Messages of an earlier find no longer match this pane, so late files of the old folder cannot
  // enter the new list.
  p.find_job = 0;
  if (fp.device == FMEM_DEVICE_REGISTER) {
    int32_t folder_index = 0, entries = 0;
    FmemFile_FindRegisterFolder(pane, &folder_index, &entries);
    FmemFolderList_ReadRegister(pane);
    if (FmemFile_RowBuilder) FmemFile_RowBuilder(pane, folder_index);
    FmemFile_RegFolderInUse = folder_index;
    // Taken from the model's count for the folder and limited to the table, not from the rows the
    // builder made.
    p.row_count = entries < FMEM_PANE_ROWS ? entries : FMEM_PANE_ROWS;
    p.current_row = 0;
    NumberRows(pane);
    FmemFile_UpdateSelection(pane);
    return 0;
  }
  if (!IsFileDevice(fp.device)) return -1;
  // A folder too long to search is not searched (logged); the pane then lists no files.
  char path[FILE_REQUEST_TEXT];
  char root[FILE_REQUEST_TEXT];
  int32_t placed = 0;
  switch (fp.device) {
    case FMEM_DEVICE_HDD:
      placed = Text_Format(root, sizeof root, "pane folder", "MYHOST:%suser/root/%s/", GL_RegistDataPath, fp.directory);
      break;
    case FMEM_DEVICE_MEMORY_CARD:
      placed = Text_Format(root, sizeof root, "pane folder", "MYHOST:%s%s/", GL_ImportDataPath, fp.directory);
      break;
    default:
      placed = Text_Format(root, sizeof root, "pane folder", "MYHOST:/var/nfs/user/root/%s/", fp.directory);
      break;
  }
  const char* kind = Region_GetName(FMEM_REGION_KIND) ? Region_GetName(FMEM_REGION_KIND) : "FRAMEMEM";
  if (placed == 0) {
    // On the network device, "SYSTEM" and a folder "NEWS" give
    // "MYHOST:/var/nfs/user/root/SYSTEM/FMEMFOL/NEWS/". DEFAULT is no directory of that name: it
    // stands for the one named after the region kind, beside FMEMFOL.
    if (keep && !Same(p.folder, FMEM_DEFAULT_FOLDER))
      placed = Text_Format(path, sizeof path, "pane folder", "%sFMEMFOL/%s/", root, p.folder);
    else
      placed = Text_Format(path, sizeof path, "pane folder", "%s%s/", root, kind);
  }
  // The pattern asks for names in three parts, the name, bank and extension that
  // FmemFile_ParseFoundPath splits. No callback is given; the results come as messages that carry
  // this job number. A path that did not fit leaves the job at 0, which matches no message.
  p.find_job = placed == 0 ? File_Find(path, "*.*.*", static_cast<FileFindCallback>(nullptr), 0) : 0;
  // The return values are not used: a list that is still being read refuses a second start and
  // goes on filling from the first.
  switch (fp.device) {
    case FMEM_DEVICE_HDD:
      FmemDirList_ReadHdd();
      FmemFolderList_ReadHdd(pane, fp.directory);
      break;
    case FMEM_DEVICE_MEMORY_CARD:
      FmemDirList_ReadCard();
      FmemFolderList_ReadCard(pane, fp.directory);
      break;
    default:
      FmemDirList_ReadNetwork();
      FmemFolderList_ReadNetwork(pane, fp.directory);
      break;
  }
  return 0;
}

// Rebuilds the rows without a new file search. Found records are regrouped for the current kind,
// while Register panes are read again from the model. The selection returns to the first row.
int32_t FmemFile_RefreshList(int32_t pane) {
  if (!ValidPane(pane)) return -1;
  FmemPane& p = FmemPanes[pane];
  ClearRows(pane);
  if (FilePaneState[pane].device == FMEM_DEVICE_REGISTER) {
    int32_t folder_index = 0, entries = 0;
    FmemFile_FindRegisterFolder(pane, &folder_index, &entries);
    FmemFolderList_ReadRegister(pane);
    if (FmemFile_RowBuilder) FmemFile_RowBuilder(pane, folder_index);
    FmemFile_RegFolderInUse = folder_index;
    p.row_count = entries < FMEM_PANE_ROWS ? entries : FMEM_PANE_ROWS;
  } else {
    FmemFile_BuildFoundRows(pane);
    const int32_t view = FmemFile_KindView();
    p.row_count = p.views[view] ? (p.view_count[view] < FMEM_PANE_ROWS ? p.view_count[view] : FMEM_PANE_ROWS) : 0;
  }
  p.current_row = 0;
  NumberRows(pane);
  FmemFile_UpdateSelection(pane);
  return 0;
}

namespace {

// Keeps the upper end of a knob range at 1 or more, so an empty pane gives the range 1 to 1.
int32_t AtLeastOne(int32_t n) { return n > 0 ? n : 1; }

// Limits a pane's current row to its rows and marks its block on its list.
void ShowBlock(int32_t pane, int32_t list) {
  FmemPane& p = FmemPanes[pane];
  if (p.row_count > 0 && p.current_row > p.row_count - 1) p.current_row = p.row_count - 1;
  if (p.current_row < 0) p.current_row = 0;
  // The shared block length can exceed this pane's rows. With a length of 10 and 4 rows, 4 is used
  // here and the shared value stays 10.
  const int32_t n = FmemFile_SelCount < p.row_count ? FmemFile_SelCount : p.row_count;
  if (n > 0) List_SelectRange(list, p.current_row, n, kSelectBlockMode);
}

void ClampCount() {
  // The upper limit is applied first. With no rows it gives 0, which the second test raises to 1;
  // in the other order the count would end at 0.
  if (FmemFile_SelCount > FmemFile_SelMax) FmemFile_SelCount = FmemFile_SelMax;
  if (FmemFile_SelCount < 1) FmemFile_SelCount = 1;
}

}  // namespace

// The pages mark their range texts and page B its detail strip where they call this.
int32_t FmemFile_UpdateSelection(int32_t pane) {
  // Brings the block, the knobs and the list marks in line with the row counts. Pane C and the
  // FMEM_XPORT_PAGE page have one list with a row knob and a count knob; otherwise panes A and B
  // are handled together, whichever was passed.
  if (!ValidPane(pane)) return -1;
  if (FmemFile_Quiet) return 0;
  const bool xport = CurrentPageId == FMEM_XPORT_PAGE;
  if (pane == FMEM_PANE_C || xport) {
    // On the transport page pane A is used even if the caller names pane B.
    const int32_t single = pane == FMEM_PANE_C ? FMEM_PANE_C : FMEM_PANE_A;
    const int32_t count_knob = pane == FMEM_PANE_C ? 3 : 2;
    FmemPane& p = FmemPanes[single];
    FmemFile_SelMax = p.row_count;
    // Must come before ShowBlock and the knob values, which use the count it corrects.
    ClampCount();
    NB_SetRange(1, 1, AtLeastOne(p.row_count));
    NB_SetRange(count_knob, 1, AtLeastOne(p.row_count));
    ShowBlock(single, 1);
    List_SetAll(1, FmemFile_SelCount >= FmemFile_SelMax);
    if (p.row_count > 0) {
      NB_SetVar(1, p.current_row + 1);
      NB_SetVar(count_knob, FmemFile_SelCount);
    } else {
      NB_ClearVar(1);
      NB_ClearVar(count_knob);
    }
    return 0;
  }
  FmemPane& a = FmemPanes[FMEM_PANE_A];
  FmemPane& b = FmemPanes[FMEM_PANE_B];
  // The larger pane sets the limit. With 3 rows in A and 10 in B the count may reach 10, and
  // ShowBlock marks at most 3 in A.
  FmemFile_SelMax = a.row_count > b.row_count ? a.row_count : b.row_count;
  ClampCount();
  NB_SetRange(1, 1, AtLeastOne(a.row_count));
  NB_SetRange(2, 1, AtLeastOne(b.row_count));
  NB_SetRange(3, 1, AtLeastOne(FmemFile_SelMax));
  ShowBlock(FMEM_PANE_A, 1);
  ShowBlock(FMEM_PANE_B, 2);
  if (a.row_count > 0) NB_SetVar(1, a.current_row + 1);
  else NB_ClearVar(1);
  if (b.row_count > 0) NB_SetVar(2, b.current_row + 1);
  else NB_ClearVar(2);
  if (a.row_count > 0 || b.row_count > 0) NB_SetVar(3, FmemFile_SelCount);
  else NB_ClearVar(3);
  const int32_t all = FmemFile_SelCount >= FmemFile_SelMax;
  List_SetAll(1, all);
  List_SetAll(2, all);
  return 0;
}

namespace {
// Takes a position in the folder list counted from 1, so code 1 is the DEFAULT entry. It stores
// the name and does not reload; the next load or refresh uses it.
int32_t SetPaneFolder(int32_t pane, int32_t code) {
  const FmemPane& p = FmemPanes[pane];
  const FmemDirList* list = FilePaneState[pane].device == FMEM_DEVICE_REGISTER
                                ? &FmemRegisterFolders
                                : FmemFile_FolderList(pane, FilePaneState[pane].device);
  if (!list || code < 1 || code > list->count) return -1;
  SafeStrCopy(FmemPanes[pane].folder, list->entries[code - 1].name, sizeof p.folder);
  return 0;
}
}  // namespace

int32_t FmemFile_SetFolder(int32_t code) { return SetPaneFolder(FMEM_PANE_A, code); }
int32_t FmemFile_SetFolderB(int32_t code) { return SetPaneFolder(FMEM_PANE_B, code); }

int32_t FmemFile_SetExtColumn() {
  const bool ext = FMCtrl_IsExtendedCapacity() && !Swr_SingleAt1080p();
  List_SetColumnTitle(1, kExtColumn, ext ? "Ext" : "");
  List_SetColumnTitle(2, kExtColumn, ext ? "Ext" : "");
  // These two kinds include ext entries, so they give way to Still when the Ext column is not
  // offered.
  if (!ext && (FmemFile_Kind == FMEM_KIND_EXT_CLIP || FmemFile_Kind == FMEM_KIND_ALL)) FmemFile_Kind = FMEM_KIND_STILL;
  for (int32_t& m : FmemFile_KindMark) m = 1;
  return 0;
}

int32_t FmemFile_OpenFindPopup(int32_t pane) {
  if (!ValidPane(pane)) return -1;
  static const int32_t kX[FMEM_PANES] = {301, 410, 400};
  FmemFile_FindPane = pane;
  FmemFile_FindPaneId = OpenFindPopup(kX[pane], 445, FmemFile_FindBusy);
  return 0;
}

// Clears the busy value first, because FmemFile_OpenFindPopup hands it to the popup.
int32_t FmemFile_StartFind(int32_t pane) {
  FmemFile_FindBusy = 0;
  return FmemFile_OpenFindPopup(pane);
}

// The argument is a bit mask with bit 0 for the first pane: 5 refreshes panes 0 and 2, provided
// they show Register. Panes on a file device are left alone.
int32_t FmemFile_RefreshRegisterPanes(int32_t panes) {
  for (int32_t pane = 0; pane < FMEM_PANES; ++pane)
    if ((panes >> pane & 1) && FilePaneState[pane].device == FMEM_DEVICE_REGISTER) FmemFile_RefreshList(pane);
  return 0;
}

// Passes listener messages to the panes selected by the bit mask. Changes in the model refresh the
// Register panes. For a find, b holds the job, and c and d hold the path and info of a found file.
// Returns 1 when a pane took a find message, otherwise 0.
int32_t FmemFile_RouteMessage(int32_t panes, uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (code == LMSG_FMCTRLCHANGE || code == LMSG_FMFOLDERCHANGE) return FmemFile_RefreshRegisterPanes(panes);
  // A job of 0 is turned away because panes without a running find hold 0 themselves and would
  // match it.
  if ((code != LMSG_FILESTATUS && code != LMSG_FILEJOBEND) || a != FILE_OP_FIND || b == 0) return 0;
  for (int32_t pane = 0; pane < FMEM_PANES; ++pane) {
    if (!(panes >> pane & 1) || FmemPanes[pane].find_job != b) continue;
    if (code == LMSG_FILESTATUS) {
      FmemFile_OnFoundFile(reinterpret_cast<const char*>(c), reinterpret_cast<const char*>(d), pane);
    } else {
      // The job is over, so it is cleared before the rows are built; a further message with this
      // number finds no pane.
      FmemPanes[pane].find_job = 0;
      FmemFile_OnFindEnd(pane);
    }
    return 1;
  }
  return 0;
}
