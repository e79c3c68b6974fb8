// The File@Single machinery: panes A, B and C with their devices, directories, rows and cells, the
// selection by list, knob and ALL, the copies between the panes through the device file library
// with their completion, and the renaming and deleting of files on the storage devices.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "components/buttons.h"
#include "components/frame.h"
#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/region.h"
#include "components/reglist.h"
#include "core/build_config.h"
#include "core/deferred.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/storage.h"
#include "core/text.h"
#include "files/file_all.h"
#include "files/file_single.h"
#include "framememory/fm_model.h"
#include "framememory/fmem_file.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"

// A pane's state is split in two: this table holds its place (device, label, directory), while
// FileSinglePanes holds its rows and position. A file search or the category's builder fills the
// row cells, and copies, renames and deletes turn those cells back into paths. In remembered,
// device d uses slot d - 1, so a store returns to its last directory when it is chosen again.
// Panes A and B start on different devices, which makes the first copy a save or a load.
FilePane FilePaneState[FILE_PANES] = {
    {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}},
    {FMEM_DEVICE_HDD, build::FourMe ? "Local Disk" : "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}},
    {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}},
};

// The remembered directories stay with the receiving pane; just the current place is taken over.
// The Detail keys use this to point pane C at what pane A or B shows.
void FilePane_TakePlace(FilePane* to, const FilePane& from) {
  to->device = from.device;
  to->label = from.label;
  SafeStrCopy(to->directory, from.directory, sizeof to->directory);
}

namespace {
// Fixed storage for the rows of the three panes; the cells hanging on them come from the heap and
// are released by FreeRowCells.
FilePaneRow g_rows[FILE_PANES][FILE_PANE_ROWS];
}  // namespace

FileSinglePane FileSinglePanes[FILE_PANES] = {
    {1, 1, 0, 0, 0, g_rows[0]}, {1, 1, 0, 0, 0, g_rows[1]}, {1, 1, 0, 0, 0, g_rows[2]}};
// One count serves the three panes, whereas the first row is kept per pane. A copy therefore pairs
// row first_row + k of one side with first_row + k of the other, for k below this count.
int32_t FileSingle_SelCount = 1;
// Upper limit of the count: the shorter of the two lists on the A/B page, the row count of pane C
// on page B. It can be 0 with an empty list, which is why the users of it lift the count back to
// 1.
int32_t FileSingle_SelMax = 1;
int32_t FileSingle_Category = 0;
// Fills a pane that is on the Register device, where no file search runs. SetCategory installs it
// from the page description, and it may be null.
FileListBuilder FileSingle_ListBuilder = nullptr;
// The one request list shared by copy, rename and delete. It outlives its job so that
// FileSingle_CheckResults can read the states, and FileSingle_DropStaleRequests frees it before
// the next operation. If it is still set after that call, a job is running on it.
File_RequestList FileSingle_Requests = nullptr;
// Work left for the tick handlers. FileSingle_DrawRange clears the entry by pane number, so the
// range indices have to equal the pane indices.
int32_t FileSingle_Redraw[4] = {};

namespace {

constexpr int32_t kLogCells = 10, kLogDebug = 0, kLogWarn = 3, kLogCopy = 20, kLogRemove = 2;
constexpr int32_t kFatalIcon = 2, kAlertIcon = 1;
// Column 2 has two uses: the number of usable cells on panes A and B, the detail text on pane C.
// The eight unit columns, 3 to 10, exist on pane C.
constexpr int32_t kNameColumn = 1, kCountColumn = 2, kDetailColumn = 2, kUnitColumnC = 3, kUnitColumnsC = 8;
constexpr uint8_t kShown = 0, kGreyed = 1;
constexpr uint32_t kWhite = 0xFFFFFF, kGrey = 0x464646, kRangeGround = 0x100E18;
constexpr int32_t kScrollTouch = 0, kScrollKnob = 1, kScrollCount = 2, kScrollRefresh = 3;
constexpr int32_t kRenameMax = 8;
// Button numbers of the A/B page. Page B counts its own buttons from 1 again, so 3 and 4 mean
// Rename and Delete there.
constexpr int32_t kButtonDeviceA = 1, kButtonDirA = 2, kButtonDeviceB = 3, kButtonDirB = 4, kButtonLtoR = 5,
                  kButtonRtoL = 6;
constexpr int32_t kButtonRename = 3, kButtonDelete = 4;

bool g_page_b = false;   // page B is on screen
bool g_shown = false;    // a File@Single page is on screen
// Ids of the open device popups, 0 when none is open. LMSG_PANEQUIT carries the id back, and that
// is how an answer finds its pane; g_dir_pane and g_delete_pane work the same way.
int32_t g_device_pane[FILE_PANES] = {};
int32_t g_dir_pane[FILE_PANES] = {};
int32_t g_delete_pane = 0;
// Four devices and the -1 terminator use at most five of these entries.
PaneEntry g_device_entries[6];
PaneEntry g_dir_entries[FMEM_HDD_DIRS + 1];
// First letter of the frame memory file name, taken off before the keyboard opens and put back
// when the typed text arrives.
char g_fm_letter = 'M';

// The destination's earlier files of the running copy, and the list that removes them after it.
std::vector<std::string> g_stale;
// The pane whose list is read again once the removals end; it is noted when the copy starts.
int32_t g_stale_pane = -1;
// Kept apart from FileSingle_Requests, so the removals can run while the copy's own results stay
// readable.
File_RequestList g_removals = nullptr;

bool ValidPane(int32_t pane) { return pane >= 0 && pane < FILE_PANES; }
// Panes A and C share list 1, because page B replaces the A/B page on screen.
int32_t ListOf(int32_t pane) { return pane == FILE_PANE_B ? 2 : 1; }
// Devices in this range have a directory list and a slot in remembered. The Register device and a
// panel unit have neither, so this test has to pass before device - 1 is used as an index.
bool IsStore(int32_t device) { return device >= FILE_DEVICE_HDD && device <= FILE_DEVICE_NETWORK; }
bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
int32_t Cat() { return FileSingle_Category; }

// The successor is read before the cell is freed. Name and detail are emptied too, since they were
// taken from cells that no longer exist.
void FreeRowCells(FilePaneRow& row, int32_t number) {
  for (FileCell* c = row.cells; c;) {
    FileCell* next = c->next;
    Log(kLogDebug, kLogCells, "cell removed (no=%d main=%d sub=%d dev=%u)", number, c->main, c->sub, c->unit);
    MemFree(c);
    c = next;
  }
  row.cells = nullptr;
  row.name[0] = '\0';
  row.detail[0] = '\0';
}

// The unit id of device 4's panel record, null when the pane is not on it.
const char* StorageUnit(int32_t pane) {
  if (FilePaneState[pane].device != FILE_DEVICE_UNIT) return nullptr;
  // The unit number is checked against the count in use and against the size of the table, and a
  // number outside either gives null like a pane on another device.
  const int32_t u = FileSinglePanes[pane].unit;
  return u >= 0 && u < PnlRecordCount && u < DEVICE_RECORDS ? PnlRecords[u].id : nullptr;
}

// Null when the page brings no hooks, so the uses of this pointer test it first; Hooks() gives a
// non-null reference instead.
const FileCategoryHooks* g_hooks = nullptr;  // of the category page on screen

// The category's own path builder takes precedence over the common one. Callers treat a negative
// result as no path and leave that file out.
int32_t MakePath(const RegFileKey& key, int32_t pane, char* out) {
  const FilePane& fp = FilePaneState[pane];
  if (g_hooks && g_hooks->make_path) return g_hooks->make_path(key, out, fp.device, fp.directory, FILE_PATH_SIZE, StorageUnit(pane));
  return RegFile_MakePath(key, out, fp.device, fp.directory, FILE_PATH_SIZE, StorageUnit(pane));
}

// With coded set, only the index bits of the unit are kept. Existing files are looked up with the
// unit as it was found, while the destination of a copy or rename is built in the coded form,
// whatever form the source had.
RegFileKey KeyOf(const FileCell& c, int32_t number, bool coded) {
  RegFileKey key{};
  key.number = number;
  key.main = c.main;
  key.sub = c.sub;
  key.unit = coded ? (c.unit & FILE_UNIT_INDEX) : c.unit;
  key.extra = c.extra;
  SafeStrCopy(key.name, c.name, sizeof key.name);
  return key;
}

// A shadowed cell is a second file for a register cell that already has one in the coded form;
// counting it would show and copy the same cell twice.
bool CellUsable(const FileCell& c) { return !c.unavailable && !c.shadowed; }

// Moves a pane off the PWON_LD directory of the hard disk. The remembered directory is changed as
// well, otherwise choosing the device again would bring PWON_LD back. With the flag set, the move
// is left out while GL_AutoLoad is nonzero.
bool PwonLdToSystem(int32_t pane, bool only_without_auto_load) {
  FilePane& fp = FilePaneState[pane];
  if (fp.device != FILE_DEVICE_HDD || !Same(fp.directory, "PWON_LD")) return false;
  if (only_without_auto_load && GL_AutoLoad != 0) return false;
  SafeStrCopy(fp.directory, "SYSTEM", sizeof fp.directory);
  SafeStrCopy(fp.remembered[FILE_DEVICE_HDD - 1], "SYSTEM", sizeof fp.remembered[0]);
  return true;
}

void MarkRanges() {
  FileSingle_Redraw[FILE_REDRAW_RANGE_A] = FileSingle_Redraw[FILE_REDRAW_RANGE_B] = 1;
  FileSingle_Redraw[FILE_REDRAW_RANGE_C] = 1;
  if (g_page_b) FileSingle_Redraw[FILE_REDRAW_DETAIL] = 1;
}

}  // namespace

// With 0, the row data can still be built, but FileList_UpdateRow and FileSingle_ClearPane leave
// the list on screen untouched.
int32_t FileSingle_ShowPanes(int32_t on) {
  g_shown = on != 0;
  g_page_b = false;
  return 0;
}

const char* FileSingle_DeviceLabel(int32_t device) { return FmemFile_DeviceLabel(device); }

int32_t FileSingle_IsDirName(const char* name) { return FmemFile_IsListableName(name); }

int32_t FileSingle_ClearPane(int32_t pane) {
  if (!ValidPane(pane)) return -1;
  FileSinglePane& p = FileSinglePanes[pane];
  // Walks the full row table and not just row_count, because an earlier category or device may
  // have filled rows beyond the present count.
  for (int32_t r = 0; r < FILE_PANE_ROWS; ++r)
    if (p.rows[r].cells || p.rows[r].name[0]) FreeRowCells(p.rows[r], r);
  if (g_shown) List_Clear(ListOf(pane));
  return 0;
}

// Rebuilds a pane from its place: numbering, row count, then contents. A Register pane is filled
// by the builder during this call; any other device starts greyed and fills later, as the search
// reports its files to RouteFind.
int32_t FileSingle_RefreshPane(int32_t pane) {
  if (!ValidPane(pane)) return -1;
  FileSinglePane& p = FileSinglePanes[pane];
  FilePane& fp = FilePaneState[pane];
  PwonLdToSystem(pane, true);
  // The upper half of the page id selects the number printed for row 0. On a page 0x7123xxxx row 4
  // reads 205. Knob values use these printed numbers, cell keys use the row index.
  switch (CurrentPageId & 0xFFFF0000u) {
    case 0x71220000u: p.first_number = 101; break;
    case 0x71230000u: p.first_number = 201; break;
    case 0x71240000u: p.first_number = 301; break;
    default: p.first_number = 1; break;
  }
  FileSingle_ClearPane(pane);
  // Forgetting the old job makes its late reports match no pane, so files of the previous
  // directory do not land in the new list.
  p.find_job = 0;
  const int32_t list = ListOf(pane);
  int32_t rows = RegFile_RegisterCount(Cat());
  if (fp.device == FILE_DEVICE_REGISTER) {
    if (Cat() == 40) rows = 1;
  } else {
    // A store can hold more files than the register has places: a count of 1 becomes 10 rows, 20
    // becomes 99, and 100 stays 100 as long as FILE_PANE_ROWS allows it.
    if (rows == 1) rows = 10;
    else if (rows < 99) rows = 99;
  }
  if (rows > FILE_PANE_ROWS) rows = FILE_PANE_ROWS;
  if (rows < 0) rows = 0;
  p.row_count = rows;
  List_SetRowCount(list, rows);
  if (fp.device == FILE_DEVICE_REGISTER) {
    if (FileSingle_ListBuilder) FileSingle_ListBuilder(pane);
  } else {
    const char* name = Region_GetName(Cat());
    // A category without a region name would otherwise hand a null pointer to the formatter.
    if (!name) name = "";
    // A folder that would not fit is not searched (Text_Format leaves it empty).
    char folder[256] = "";
    switch (fp.device) {
      case FILE_DEVICE_HDD:
        Text_Format(folder, sizeof folder, "folder path", "MYHOST:%suser/root/%s/%s/", GL_RegistDataPath,
                    fp.directory, name);
        break;
      case FILE_DEVICE_MEMORY_CARD:
        Text_Format(folder, sizeof folder, "folder path", "MYHOST:%s%s/%s/", GL_ImportDataPath, fp.directory, name);
        break;
      case FILE_DEVICE_NETWORK:
        Text_Format(folder, sizeof folder, "folder path", "MYHOST:/var/nfs/user/root/%s/%s/", fp.directory, name);
        break;
      default:
        // Without a valid panel unit the folder stays empty, and the pane shows greyed rows with
        // no search started.
        if (StorageUnit(pane))
          Text_Format(folder, sizeof folder, "folder path", "%s:%suser/root/%s/%s/", StorageUnit(pane),
                      GL_RegistDataPath, fp.directory, name);
        break;
    }
    // The found files come back as LMSG_FILESTATUS messages that carry this job id, hence no
    // callback.
    if (folder[0]) p.find_job = File_Find(folder, "*.*.*", static_cast<FileFindCallback>(nullptr), 0);
    // A failed start is stored as 0, the value for no search, which RouteFind ignores.
    if (p.find_job < 0) p.find_job = 0;
    // Reads the directory names again, from which the directory popup is built and its answer
    // looked up.
    switch (fp.device) {
      case FILE_DEVICE_HDD: FmemDirList_ReadHdd(); break;
      case FILE_DEVICE_MEMORY_CARD: FmemDirList_ReadCard(); break;
      case FILE_DEVICE_NETWORK: FmemDirList_ReadNetwork(); break;
      default: break;
    }
  }
  // The first row is limited before the count, so at least one row remains after it. With 10 rows,
  // first row 8 and count 5, the count falls to 2. With no rows the difference is 0 and the count
  // is set to 1.
  if (p.row_count <= p.first_row) p.first_row = p.row_count > 0 ? p.row_count - 1 : 0;
  if (p.row_count < p.first_row + FileSingle_SelCount) FileSingle_SelCount = p.row_count - p.first_row;
  if (FileSingle_SelCount < 1) FileSingle_SelCount = 1;
  for (int32_t r = 0; r < p.row_count; ++r) {
    List_SetCell(list, 0, r, NumString(p.first_number + r));
    // Greyed until a file turns up; FileList_UpdateRow lifts the grey when the row has a usable
    // cell.
    if (fp.device != FILE_DEVICE_REGISTER) List_SetRowAttr(list, r, kGreyed);
  }
  return 0;
}

// ---- Cells -------------------------------------------------------------------------------------

int32_t FileList_AddCell(int32_t pane, const RegFileKey& key, const char* detail) {
  if (!ValidPane(pane)) return -1;
  if (RegionMap_GetCode(Cat(), key.main, key.sub) == 0) return -2;
  FileSinglePane& p = FileSinglePanes[pane];
  if (key.number < 0 || key.number >= p.row_count) return -1;
  FilePaneRow& row = p.rows[key.number];
  // Bits beyond the index mark a unit taken from a name; without them the unit is in the coded
  // form.
  const bool named = (key.unit & ~FILE_UNIT_INDEX) != 0;
  uint32_t shadowed = 0;
  FileCell* found = nullptr;
  FileCell** tail = &row.cells;
  // One pass finds the cell to reuse, settles the shadowing and leaves tail at the last link. The
  // coded form wins in either order: arriving second it shadows the named cell, and a named cell
  // arriving second is stored shadowed.
  for (FileCell* c = row.cells; c; c = c->next) {
    if (c->main == key.main && c->sub == key.sub) {
      const bool c_named = (c->unit & ~FILE_UNIT_INDEX) != 0;
      if (!named && c_named) c->shadowed = 1;
      if (named && !c_named) shadowed = 1;
      if (c->unit == key.unit) found = c;
    }
    tail = &c->next;
  }
  FileCell* cell = found;
  if (!cell) {
    cell = static_cast<FileCell*>(MemAlloc(sizeof(FileCell)));
    if (!cell) {
      Log(kLogWarn, kLogCells, "cell add: no memory");
      return -1;
    }
    // The cleared next pointer ends the chain before the cell is linked in.
    std::memset(cell, 0, sizeof *cell);
    *tail = cell;
    Log(kLogDebug, kLogCells, "cell add (no=%d main=%d sub=%d dev=%u)", key.number, key.main, key.sub, key.unit);
  }
  cell->main = key.main;
  cell->sub = key.sub;
  cell->unit = key.unit;
  SafeStrCopy(cell->name, key.name, sizeof cell->name);
  SafeStrCopy(cell->detail, detail ? detail : "", sizeof cell->detail);
  // A provisional value: FileList_UpdateRow below works it out again for the rows it evaluates.
  cell->unavailable = 0;
  cell->extra = key.extra;
  cell->shadowed = shadowed;
  FileList_UpdateRow(pane, key.number);
  return 0;
}

// Takes one cell off a row. A pane number outside the table means pane C, and a cell that is not
// there is no error.
int32_t FileList_RemoveCell(int32_t pane, const RegFileKey& key) {
  if (pane < 0) pane = FILE_PANE_C;
  if (pane > FILE_PANE_B) pane = FILE_PANE_C;
  if (key.number < 0 || key.number >= FILE_PANE_ROWS) return 0;
  FilePaneRow& row = FileSinglePanes[pane].rows[key.number];
  // Walking the links instead of the cells lets the first cell be unlinked like the others,
  // without a separate case.
  for (FileCell** at = &row.cells; *at; at = &(*at)->next) {
    FileCell* c = *at;
    if (c->main != key.main || c->sub != key.sub || c->unit != key.unit) continue;
    Log(kLogDebug, kLogCells, "cell removed (no=%d main=%d sub=%d dev=%u)", key.number, c->main, c->sub, c->unit);
    *at = c->next;
    MemFree(c);
    break;
  }
  // Rows past the current count are not in the list on screen, though their cells may still be in
  // the table.
  if (key.number < FileSinglePanes[pane].row_count) FileList_UpdateRow(pane, key.number);
  return 0;
}

// Receives the keys of existing cells when the pane given is FILE_PANE_COLLECT, so a builder's
// walk can gather registers without changing a pane.
FileCellSink FileList_Collector = nullptr;

// The common entry for reporting one register cell: an existing one is added to the row, an absent
// one removed, so repeated calls keep a row in step with the store.
int32_t FileList_ApplyCell(int32_t pane, int32_t index, int32_t main, int32_t sub, int32_t unit, const char* name,
                           bool exists, uint32_t extra) {
  // Refused before the cast, which would turn a negative unit into a very large number.
  if (unit < 0) return -1;
  RegFileKey key{};
  key.number = index;
  key.main = main;
  key.sub = sub;
  key.unit = static_cast<uint32_t>(unit);
  key.extra = extra;
  SafeStrCopy(key.name, name ? name : "", sizeof key.name);
  // Tested before the pane functions, because this value stands for no row table. Absent cells are
  // not reported to the collector.
  if (pane == FILE_PANE_COLLECT) return exists && FileList_Collector ? FileList_Collector(key) : 0;
  return exists ? FileList_AddCell(pane, key, "") : FileList_RemoveCell(pane, key);
}

// The first unshadowed match decides. A nonzero extra counts as locked, but not on an unavailable
// cell.
int32_t FileList_CellLocked(const FilePaneRow& row, int32_t main, int32_t sub) {
  for (const FileCell* c = row.cells; c; c = c->next)
    if (!c->shadowed && c->main == main && c->sub == sub) return !c->unavailable && c->extra != 0 ? 1 : 0;
  return 0;
}

int32_t FileList_CountCells(const FilePaneRow& row) {
  int32_t n = 0;
  for (const FileCell* c = row.cells; c; c = c->next) n += CellUsable(*c);
  return n;
}

// Returns 1 as soon as one usable cell matches, -1 when the matches are unavailable, and 0 when
// there is none. FileSingleB_DrawMark takes the same three values.
int32_t FileList_CellState(const FilePaneRow& row, int32_t main, int32_t sub) {
  int32_t state = 0;
  for (const FileCell* c = row.cells; c; c = c->next) {
    if (c->shadowed || c->main != main || c->sub != sub) continue;
    if (!c->unavailable) return 1;
    state = -1;
  }
  return state;
}

namespace {

// Pane C's unit columns: 0 none, 1 available, -1 only unavailable cells of the map rows.
int32_t MapRowState(const FilePaneRow& row, int32_t map_row) {
  int32_t state = 0;
  for (const FileCell* c = row.cells; c; c = c->next) {
    if (c->shadowed || c->main != map_row) continue;
    if (!c->unavailable) return 1;
    state = -1;
  }
  return state;
}

// State -1 still prints the unit name, but greyed, so the operator sees that a file exists which
// cannot be used now. State 0 empties the cell.
void SetUnitColumn(int32_t list, int32_t column, int32_t r, int32_t state, const char* unit) {
  List_SetCell(list, column, r, state != 0 && unit ? unit : "");
  List_SetCellAttr(list, column, r, state == 1 ? kShown : kGreyed);
}

void UpdateUnitColumns(const FilePaneRow& row, int32_t r) {
  const int32_t list = 1;
  // Emptied first, because the branches below write just the columns their map uses.
  for (int32_t k = 0; k < kUnitColumnsC; ++k) SetUnitColumn(list, kUnitColumnC + k, r, 0, nullptr);
  if (Cat() == 35) {
    // This category uses columns 6 and 7 for map rows 0 and 1. FileSingleB_RefreshControls puts
    // the titles at k = 3 and 4, which are the same columns.
    for (int32_t k = 0; k < 2; ++k) SetUnitColumn(list, 6 + k, r, MapRowState(row, k), RegionMap_GetRowUnit(Cat(), k));
    return;
  }
  const int32_t map_rows = RegionMap_RowCount(Cat());
  if (map_rows > kUnitColumnsC) {
    // Ten map rows: column k stands for rows k and k + 5.
    const int32_t half = map_rows / 2;
    for (int32_t k = 0; k < half; ++k) {
      const int32_t a = MapRowState(row, k), b = MapRowState(row, k + half);
      // A shared column is available when either row is. For example, 0 and -1 give -1, while -1
      // and 1 give 1.
      const int32_t state = a == 1 || b == 1 ? 1 : (a == -1 || b == -1 ? -1 : 0);
      SetUnitColumn(list, kUnitColumnC + k, r, state, RegionMap_GetRowUnit(Cat(), k));
    }
    return;
  }
  for (int32_t k = 0; k < map_rows; ++k)
    SetUnitColumn(list, kUnitColumnC + k, r, MapRowState(row, k), RegionMap_GetRowUnit(Cat(), k));
}

}  // namespace

// Derives what a row shows from its cells and the state of their regions, then writes it to the
// list if a page is on screen. It has to run after a cell or a region selection changes, since the
// counts and the copy functions read the unavailable flags it sets.
int32_t FileList_UpdateRow(int32_t pane, int32_t r) {
  if (!ValidPane(pane) || r < 0 || r >= FILE_PANE_ROWS) return -1;
  FilePaneRow& row = FileSinglePanes[pane].rows[r];
  row.name[0] = '\0';
  row.detail[0] = '\0';
  const int32_t cat = Cat();
  // Rows from index 99 on are evaluated for three categories only. For the others such a row has
  // no name, shows no count and stays greyed.
  const bool evaluated = r < 99 || cat == 21 || cat == 23 || cat == 35;
  // A cell is unavailable when the map has no code for it, when its region state is 0, or, in
  // category 40, when it has no name. Cells in state 2 supply the row's name and detail; with
  // several of them the last in the chain stands.
  for (FileCell* c = row.cells; c && evaluated; c = c->next) {
    if (c->shadowed) continue;
    const int32_t code = RegionMap_GetCode(cat, c->main, c->sub);
    const int32_t state = code ? Region_GetState(cat, code) : 0;
    c->unavailable = code == 0 || state == 0 || (cat == 40 && !c->name[0]);
    if (!c->unavailable && state == 2) {
      SafeStrCopy(row.name, c->name, sizeof row.name);
      SafeStrCopy(row.detail, c->detail, sizeof row.detail);
    }
  }
  // Second chance for category 0: no cell supplied a name and exactly one is usable. If region
  // 0x200 is in state 2 and that cell has code 0x204, its name is used. The count relies on the
  // flags the loop above has just set.
  if (evaluated && cat == 0 && !row.name[0] && FileList_CountCells(row) == 1 && Region_GetState(0, 0x200) == 2) {
    for (const FileCell* c = row.cells; c; c = c->next)
      if (CellUsable(*c) && RegionMap_GetCode(0, c->main, c->sub) == 0x204) {
        SafeStrCopy(row.name, c->name, sizeof row.name);
        SafeStrCopy(row.detail, c->detail, sizeof row.detail);
      }
  }
  // The row data is complete here, so a hidden pane can still be counted and copied from.
  if (!g_shown) return 0;
  const int32_t count = evaluated ? FileList_CountCells(row) : 0;
  const int32_t list = ListOf(pane);
  List_SetCell(list, kNameColumn, r, row.name);
  if (pane != FILE_PANE_C) {
    List_SetCell(list, kCountColumn, r, count > 0 ? NumString(count) : "");
  } else {
    List_SetCell(list, kDetailColumn, r, row.detail);
    UpdateUnitColumns(row, r);
  }
  List_SetRowAttr(list, r, count > 0 ? kShown : kGreyed);
  // Rename and Delete depend on the cells of the selected rows, which may just have changed.
  if (pane == FILE_PANE_C && g_page_b) FileSingleB_RefreshButtons();
  return 0;
}

// Run when the region selection changes: the cells stay as found, and their availability, names
// and counts are worked out again without a new search.
int32_t FileList_UpdateAll(int32_t pane) {
  if (!ValidPane(pane)) return -1;
  for (int32_t r = 0; r < FileSinglePanes[pane].row_count; ++r) FileList_UpdateRow(pane, r);
  if (pane == FILE_PANE_C) FileSingle_Redraw[FILE_REDRAW_DETAIL] = 1;
  return 0;
}

// Turns one search report into a cell. A path that does not parse gives -1; a file the category's
// map does not know is dropped by FileList_AddCell, and the result is still 0.
int32_t FileList_OnFound(const char* path, const char* detail, int32_t pane) {
  if (!path || !ValidPane(pane)) return -1;
  char copy[FILE_REQUEST_TEXT * 2];
  SafeStrCopy(copy, path, sizeof copy);
  RegFileKey key{};
  if (RegFile_ParsePath(copy, &key) < 0) return -1;
  FileList_AddCell(pane, key, detail);
  if (pane == FILE_PANE_C) FileSingle_Redraw[FILE_REDRAW_DETAIL] = 1;
  return 0;
}

// The detail area and the rename work on this one row, even when several are selected. Null when
// the list is empty.
const FilePaneRow* FileSingle_CurrentRowC() {
  const FileSinglePane& c = FileSinglePanes[FILE_PANE_C];
  if (c.first_row < 0 || c.first_row >= c.row_count) return nullptr;
  return &c.rows[c.first_row];
}

// ---- Devices and directories -------------------------------------------------------------------

int32_t FileStore_OpenDevicePopup(bool with_register, int32_t x, int32_t y) {
  int32_t n = 0;
  if (with_register) g_device_entries[n++] = {FILE_CODE_REGISTER, "Register", 0};
  g_device_entries[n++] = {FILE_CODE_HDD, FileSingle_DeviceLabel(FILE_DEVICE_HDD), 0};
  g_device_entries[n++] = {FILE_CODE_CARD, FileSingle_DeviceLabel(FILE_DEVICE_MEMORY_CARD), 0};
  if (NfsMounted) g_device_entries[n++] = {FILE_CODE_NETWORK, FileSingle_DeviceLabel(FILE_DEVICE_NETWORK), 0};
  g_device_entries[n] = {-1, nullptr, 0};
  return OpenPullDownPopup(g_device_entries, x, y);
}

// An entry's answer is its index plus one, so 0 stands for no choice. The limit on n leaves the
// last array place for the terminator. A result of 0 means there was nothing to open.
int32_t FileStore_OpenDirPopup(int32_t device, int32_t x, int32_t y, const char* current) {
  const FmemDirList* dirs = IsStore(device) ? FmemDirList_Of(device) : nullptr;
  if (!dirs || dirs->count == 0) return 0;
  int32_t n = 0;
  for (; n < dirs->count && n < FMEM_HDD_DIRS; ++n) g_dir_entries[n] = {n + 1, dirs->entries[n].name, 0};
  g_dir_entries[n] = {-1, nullptr, 0};
  return OpenDirectoryPopup(g_dir_entries, x, y, current);
}

// Reverses the numbering of the popup: answer 1 is entry 0. A leading slash is passed over for the
// name check, but the name is returned with it.
const char* FileStore_DirAnswer(int32_t device, int32_t answer) {
  const FmemDirList* dirs = IsStore(device) ? FmemDirList_Of(device) : nullptr;
  if (!dirs || answer < 1 || answer > dirs->count) return nullptr;
  const char* name = dirs->entries[answer - 1].name;
  return FileSingle_IsDirName(name[0] == '/' ? name + 1 : name) ? name : nullptr;
}

int32_t FileSingle_OpenDevicePopup(int32_t pane) {
  if (!ValidPane(pane)) return -1;
  bool offer_register = pane == FILE_PANE_C;
  // Panes A and B get the Register entry only while the other one is on a store, so the popup does
  // not lead to both being on the Register device. 1 - pane is the other pane. Categories 24 and
  // 25 do not offer it here.
  if (pane != FILE_PANE_C && Cat() != 24 && Cat() != 25) offer_register = IsStore(FilePaneState[1 - pane].device);
  g_device_pane[pane] = FileStore_OpenDevicePopup(offer_register, pane == FILE_PANE_B ? 460 : 110, 130);
  return 0;
}

// Applies a device popup's answer and reads the pane again. An unknown code, such as that of a
// closed popup, returns -1 before anything changes, and the callers then skip their button update.
int32_t FileSingle_SetDevice(int32_t pane, int32_t code) {
  if (!ValidPane(pane)) return -1;
  FilePane& fp = FilePaneState[pane];
  if (code == FILE_CODE_REGISTER) {
    if (Cat() == 24) return -1;
    fp.device = FILE_DEVICE_REGISTER;
    fp.label = "Register";
  } else if (code == FILE_CODE_HDD || code == FILE_CODE_CARD || code == FILE_CODE_NETWORK) {
    // Device codes lie 0x100 apart: a code of 0x200 gives device 1, whose directory is kept in
    // remembered[0].
    const int32_t device = code / 0x100 - 1;
    fp.device = device;
    fp.label = FileSingle_DeviceLabel(device);
    SafeStrCopy(fp.directory, fp.remembered[device - 1], sizeof fp.directory);
    if (device == FILE_DEVICE_MEMORY_CARD) Usb_Auto_Scan();
  } else if (code >= FILE_CODE_UNIT + 0x100) {
    const int32_t unit = code - FILE_CODE_UNIT;
    // Checked before the pane is touched, so a refused unit leaves its device, label and list as
    // they were.
    if (unit >= PnlRecordCount || unit >= DEVICE_RECORDS) {
      Log(kLogWarn, kLogCells, "device code 0x%X names no panel unit, refused", code);
      return -1;
    }
    fp.device = FILE_DEVICE_UNIT;
    fp.label = PnlRecords[unit].name;
    FileSinglePanes[pane].unit = unit;
    // A panel unit has no slot in remembered and starts in SYSTEM.
    SafeStrCopy(fp.directory, "SYSTEM", sizeof fp.directory);
  } else {
    return -1;
  }
  FileSingle_RefreshPane(pane);
  return 0;
}

int32_t FileSingle_OpenDirPopup(int32_t pane) {
  if (!ValidPane(pane) || !IsStore(FilePaneState[pane].device)) return -1;
  const int32_t id = FileStore_OpenDirPopup(FilePaneState[pane].device, pane == FILE_PANE_B ? 560 : 210, 130,
                                            FilePaneState[pane].directory);
  if (id == 0) return -1;
  // Stored after the test for 0, so a popup that did not open does not overwrite the id.
  g_dir_pane[pane] = id;
  return 0;
}

int32_t FileSingle_SetDir(int32_t pane, int32_t answer) {
  if (!ValidPane(pane) || !IsStore(FilePaneState[pane].device)) return -1;
  FilePane& fp = FilePaneState[pane];
  const char* name = FileStore_DirAnswer(fp.device, answer);
  if (!name) return -1;
  SafeStrCopy(fp.directory, name, sizeof fp.directory);
  // Kept per device as well, so switching to another device and back returns to this directory.
  SafeStrCopy(fp.remembered[fp.device - 1], name, sizeof fp.remembered[0]);
  FileSingle_RefreshPane(pane);
  return 0;
}

// ---- Selection ---------------------------------------------------------------------------------

namespace {

void ShowSelection(int32_t pane, int32_t mode) {
  const FileSinglePane& p = FileSinglePanes[pane];
  if (p.row_count > 0) List_SelectRange(ListOf(pane), p.first_row, FileSingle_SelCount, mode);
}

// Keeps the whole selection inside the list. With 99 rows and a count of 10 the last possible
// start is 89, so a touch on row 95 selects rows 89 to 98. A count larger than the list gives a
// negative start, which becomes 0.
void SetFirstRow(int32_t pane, int32_t r) {
  FileSinglePane& p = FileSinglePanes[pane];
  const int32_t last = p.row_count - FileSingle_SelCount;
  p.first_row = r > last ? last : r;
  if (p.first_row < 0) p.first_row = 0;
}

// Common end of the selection changes. The drawing itself waits for the tick; on page B the
// buttons and the category's selected hook follow at once.
void AfterChange() {
  MarkRanges();
  if (!g_page_b) return;
  FileSingleB_RefreshButtons();
  if (g_hooks && g_hooks->selected) g_hooks->selected(FileSinglePanes[FILE_PANE_C].first_row);
}

// Knob 1 moves the pane in list 1 of the page on screen, knob 2 exists for pane B alone, and -1
// refuses the rest. Knob 3, the count, is handled before this is called.
int32_t KnobPane(int32_t knob) {
  if (knob == 1) return g_page_b ? FILE_PANE_C : FILE_PANE_A;
  if (knob == 2 && !g_page_b) return FILE_PANE_B;
  return -1;
}

// Moves the start up when the selection would pass the end of the list: 10 rows, start 8 and count
// 5 give start 5.
void PullBack(int32_t pane) {
  FileSinglePane& p = FileSinglePanes[pane];
  if (p.first_row + FileSingle_SelCount > p.row_count) p.first_row = p.row_count - FileSingle_SelCount;
  if (p.first_row < 0) p.first_row = 0;
}

}  // namespace

int32_t FileSingle_OnListTouch(int32_t pane, int32_t r) {
  if (!ValidPane(pane)) return -1;
  FileSinglePane& p = FileSinglePanes[pane];
  if (r < 0 || r >= p.row_count) return -1;
  SetFirstRow(pane, r);
  ShowSelection(pane, kScrollTouch);
  // The knob gets the row really taken, which can lie above the touched one, as the printed
  // number.
  NB_SetVar(pane == FILE_PANE_B ? 2 : 1, p.first_number + p.first_row);
  AfterChange();
  return 0;
}

int32_t FileSingle_OnKnob(int32_t knob, int32_t v) {
  if (knob == 3) {
    if (v < 1 || v > FileSingle_SelMax) return -1;
    // The count applies to both panes of the A/B page, so each is pulled back and shown again, and
    // its ALL mark is taken off.
    FileSingle_SelCount = v;
    const int32_t first = g_page_b ? FILE_PANE_C : FILE_PANE_A, last = g_page_b ? FILE_PANE_C : FILE_PANE_B;
    for (int32_t pane = first; pane <= last; ++pane) {
      PullBack(pane);
      List_SetAll(ListOf(pane), 0);
      ShowSelection(pane, kScrollCount);
    }
    AfterChange();
    return 0;
  }
  const int32_t pane = KnobPane(knob);
  if (pane < 0) return -1;
  FileSinglePane& p = FileSinglePanes[pane];
  // The knob speaks in printed numbers. With first number 201 and 99 rows it accepts 201 to 299,
  // and 205 is row index 4.
  if (v < p.first_number || v > p.first_number + p.row_count - 1) return -1;
  SetFirstRow(pane, v - p.first_number);
  ShowSelection(pane, kScrollKnob);
  AfterChange();
  return 0;
}

int32_t FileSingle_OnAllKey(int32_t list) {
  // The state of the list that was pressed decides for the page's lists, which are then set alike.
  // Switching ALL off leaves one row selected at the current position.
  const bool all = List_IsAll(list) != 0;
  const int32_t first = g_page_b ? FILE_PANE_C : FILE_PANE_A, last = g_page_b ? FILE_PANE_C : FILE_PANE_B;
  FileSingle_SelCount = all ? FileSingle_SelMax : 1;
  // FileSingle_SelMax can be 0 when a list is empty.
  if (FileSingle_SelCount < 1) FileSingle_SelCount = 1;
  for (int32_t pane = first; pane <= last; ++pane) {
    if (all) FileSinglePanes[pane].first_row = 0;
    else PullBack(pane);
    List_SetAll(ListOf(pane), all ? 1 : 0);
    ShowSelection(pane, kScrollCount);
    NB_SetVar(pane == FILE_PANE_B ? 2 : 1, FileSinglePanes[pane].first_number + FileSinglePanes[pane].first_row);
  }
  NB_SetVar(3, FileSingle_SelCount);
  AfterChange();
  return 0;
}

int32_t FileSingle_DrawRange(int32_t pane) {
  if (!ValidPane(pane)) return -1;
  const FileSinglePane& p = FileSinglePanes[pane];
  const int32_t x = pane == FILE_PANE_B ? 470 : 120;
  char text[32];
  const int32_t first = p.first_number + p.first_row;
  if (FileSingle_SelCount <= 1) std::snprintf(text, sizeof text, "%d", first);
  else std::snprintf(text, sizeof text, "%d ... %d", first, first + FileSingle_SelCount - 1);
  Fill_Rect(x, 130, x + 100, 149, kRangeGround);
  Draw_Text(x, 130, text, 7, kWhite);
  Screen_UpdateRect(x, 130, x + 100, 149);
  FileSingle_Redraw[pane] = 0;
  return 0;
}

// ---- Buttons -----------------------------------------------------------------------------------

namespace {
// Keeps an empty list from giving a knob an upper limit below its lower one.
int32_t AtLeastOne(int32_t n) { return n > 0 ? n : 1; }
// The lower limit comes last, so a maximum of 0 still leaves a count of 1.
void ClampCount() {
  if (FileSingle_SelCount > FileSingle_SelMax) FileSingle_SelCount = FileSingle_SelMax;
  if (FileSingle_SelCount < 1) FileSingle_SelCount = 1;
}
void SetPaneKnob(int32_t knob, int32_t pane) {
  const FileSinglePane& p = FileSinglePanes[pane];
  NB_SetRange(knob, p.first_number, p.first_number + AtLeastOne(p.row_count) - 1);
  NB_SetVar(knob, p.first_number + p.first_row);
}
}  // namespace

// Brings the A/B page in line with its panes. It belongs after both have been refreshed, because
// the limit comes from their row counts; then the count is clamped, the starts are pulled back,
// and only then do the knobs and lists receive the values.
int32_t FileSingle_RefreshButtons() {
  const FilePane& a = FilePaneState[FILE_PANE_A];
  const FilePane& b = FilePaneState[FILE_PANE_B];
  BT_SetInhibit(kButtonDirA, a.device == FILE_DEVICE_REGISTER ? 1 : 0);
  BT_SetInhibit(kButtonDirB, b.device == FILE_DEVICE_REGISTER ? 1 : 0);
  BT_SetLabel(kButtonDeviceA, a.label);
  BT_SetLabel(kButtonDirA, a.directory);
  BT_SetLabel(kButtonDeviceB, b.label);
  BT_SetLabel(kButtonDirB, b.directory);
  // The words follow the Register side: away from it is Save, towards it is Load, and between two
  // stores it is Copy. Category 42 says Export and Import when pane A is on the Register.
  const char* to_right = "Copy";
  const char* to_left = "Copy";
  if (a.device == FILE_DEVICE_REGISTER) {
    to_right = Cat() == 42 ? "Export" : "Save";
    to_left = Cat() == 42 ? "Import" : "Load";
  } else if (b.device == FILE_DEVICE_REGISTER) {
    to_right = "Load";
    to_left = "Save";
  }
  BT_SetLabel(kButtonLtoR, to_right);
  BT_SetLabel(kButtonRtoL, to_left);
  const FileSinglePane& pa = FileSinglePanes[FILE_PANE_A];
  const FileSinglePane& pb = FileSinglePanes[FILE_PANE_B];
  // The shorter list limits the count, since the rows are copied in pairs.
  FileSingle_SelMax = pa.row_count < pb.row_count ? pa.row_count : pb.row_count;
  ClampCount();
  PullBack(FILE_PANE_A);
  PullBack(FILE_PANE_B);
  SetPaneKnob(1, FILE_PANE_A);
  SetPaneKnob(2, FILE_PANE_B);
  NB_SetRange(3, 1, AtLeastOne(FileSingle_SelMax));
  NB_SetVar(3, FileSingle_SelCount);
  ShowSelection(FILE_PANE_A, kScrollRefresh);
  ShowSelection(FILE_PANE_B, kScrollRefresh);
  const int32_t all = FileSingle_SelCount >= FileSingle_SelMax ? 1 : 0;
  List_SetAll(1, all);
  List_SetAll(2, all);
  MarkRanges();
  Draw_HLineUpd(189, 99, 11, kWhite);
  Draw_HLineUpd(539, 99, 11, kWhite);
  return 0;
}

// The page B counterpart of FileSingle_RefreshButtons, with one pane and the titles of the unit
// columns in addition.
int32_t FileSingleB_RefreshControls() {
  const FilePane& c = FilePaneState[FILE_PANE_C];
  BT_SetInhibit(2, c.device == FILE_DEVICE_REGISTER ? 1 : 0);
  BT_SetLabel(1, c.label);
  BT_SetLabel(2, c.directory);
  FileSingle_SelMax = FileSinglePanes[FILE_PANE_C].row_count;
  ClampCount();
  PullBack(FILE_PANE_C);
  SetPaneKnob(1, FILE_PANE_C);
  NB_SetRange(3, 1, AtLeastOne(FileSingle_SelMax));
  NB_SetVar(3, FileSingle_SelCount);
  ShowSelection(FILE_PANE_C, kScrollRefresh);
  List_SetAll(1, FileSingle_SelCount >= FileSingle_SelMax ? 1 : 0);
  FileSingle_Redraw[FILE_REDRAW_RANGE_C] = FileSingle_Redraw[FILE_REDRAW_DETAIL] = 1;
  const int32_t map_rows = RegionMap_RowCount(Cat());
  // A map of more than eight rows is folded in half, as in UpdateUnitColumns; ten rows give five
  // titles, taken from the first half.
  const int32_t shown = map_rows > kUnitColumnsC ? map_rows / 2 : map_rows;
  for (int32_t k = 0; k < kUnitColumnsC; ++k) {
    const char* title = "";
    if (Cat() == 35) title = k == 3 || k == 4 ? RegionMap_GetRowUnit(Cat(), k - 3) : "";
    else if (k < shown) title = RegionMap_GetRowUnit(Cat(), k);
    List_SetColumnTitle(1, kUnitColumnC + k, title ? title : "");
  }
  Draw_HLineUpd(189, 99, 11, kWhite);
  FileSingleB_RefreshButtons();
  return 0;
}

int32_t FileSingleB_RefreshButtons() {
  if (g_hooks && g_hooks->page_b_keys) return g_hooks->page_b_keys();
  const int32_t cat = Cat();
  const bool on_register = FilePaneState[FILE_PANE_C].device == FILE_DEVICE_REGISTER;
  int32_t rename_off = 0, delete_off = 0;
  // The category, or registers that offer neither operation, switch both keys off whatever is
  // selected. Categories 26 to 31 also need IsMp2Available().
  if (cat == 24 || cat == 25 || (on_register && (cat < 4 || (cat >= 20 && cat <= 25) || cat > 39)) ||
      (!IsMp2Available() && cat >= 26 && cat <= 31)) {
    rename_off = delete_off = 1;
  } else {
    const FileSinglePane& c = FileSinglePanes[FILE_PANE_C];
    // Rename looks at the first selected row, which is the one it works on. Delete is released as
    // soon as one row in the selection has a usable cell.
    rename_off = !FileSingle_CurrentRowC() || FileList_CountCells(*FileSingle_CurrentRowC()) == 0;
    delete_off = 1;
    for (int32_t k = 0; k < FileSingle_SelCount && c.first_row + k < c.row_count; ++k)
      if (FileList_CountCells(c.rows[c.first_row + k]) > 0) delete_off = 0;
  }
  BT_SetInhibit(kButtonRename, rename_off);
  BT_SetInhibit(kButtonDelete, delete_off);
  return 0;
}

namespace {
// The copy key the Src Patch Link greys (0 none): the File Load Lock step does not release it.
int32_t g_src_greyed = 0;
void Release(int32_t key, bool keeps) {
  if (!keeps && key != g_src_greyed) BT_SetInhibit(key, 0);
}
}  // namespace

// Greys the copy key that leads into the Register device: R to L when pane A is on it, L to R when
// pane B is. An index outside the table counts as not locked. The other key is released unless
// keeps is set or the Src Patch Link holds it.
int32_t FileSingle_ApplyLoadLock(int32_t lock_index) {
  const bool flag = lock_index >= 0 && lock_index < FILE_LOAD_LOCK_FLAGS && FileLoadLockMask[lock_index] != 0;
  const bool keeps = build::FourMe && (lock_index == 4 || lock_index == 5 || lock_index == 8);
  if (flag && FilePaneState[FILE_PANE_A].device == FILE_DEVICE_REGISTER) {
    BT_SetInhibit(kButtonRtoL, 1);
    Release(kButtonLtoR, keeps);
  } else if (flag && FilePaneState[FILE_PANE_B].device == FILE_DEVICE_REGISTER) {
    BT_SetInhibit(kButtonLtoR, 1);
    Release(kButtonRtoL, keeps);
  } else {
    Release(kButtonLtoR, keeps);
    Release(kButtonRtoL, keeps);
  }
  return 0;
}

// ---- Src Patch Link ----------------------------------------------------------------------------

int32_t FileAll_SrcPatchLink = 0;

// Also fed back into SrcPatchLink_Apply to apply the present setting again after the panes have
// changed.
const char* SrcPatchLink_Text() { return FileAll_SrcPatchLink ? "true" : "false"; }

// Sets the link from a received value and greys the copy key that leads out of the Register
// device. FileSingle_ApplyLoadLock has to follow: the false branch frees both copy keys, including
// one the lock had greyed.
int32_t SrcPatchLink_Apply(const char* value) {
  constexpr int32_t kSrcPatchKey = 9;
  const bool a_register = Same(FilePaneState[FILE_PANE_A].label ? FilePaneState[FILE_PANE_A].label : "", "Register");
  const bool b_register = Same(FilePaneState[FILE_PANE_B].label ? FilePaneState[FILE_PANE_B].label : "", "Register");
  // Cleared first, so the lock step can release the key of the side that was greyed before.
  g_src_greyed = 0;
  if (value && Same(value, "true")) {
    if (a_register) g_src_greyed = kButtonLtoR;
    else if (b_register) g_src_greyed = kButtonRtoL;
    if (g_src_greyed) BT_SetInhibit(g_src_greyed, 1);
    FileAll_SrcPatchLink = 1;
  } else {
    BT_SetInhibit(kButtonLtoR, 0);
    BT_SetInhibit(kButtonRtoL, 0);
    FileAll_SrcPatchLink = 0;
  }
  // The link key is usable only while one of the two panes is on the Register device.
  BT_SetInhibit(kSrcPatchKey, a_register || b_register ? 0 : 1);
  Local_PostF("LOCAL@File@All@Src Patch Link#%s", SrcPatchLink_Text());
  return 0;
}

// Just sends the request. The setting changes when the value comes back through OnValue, so the
// page shows what was really accepted.
int32_t SrcPatchLink_Toggle() {
  return Net_SendCommandF("put File@Src Patch Link#%s", FileAll_SrcPatchLink ? "Off" : "On");
}

// Brings the progress popup back when the page is opened during a transfer of its own, and hands
// the new popup id to the file library.
int32_t FileSingle_ShowBusyProgress() {
  if (!File_IsBusy(CurrentPageId)) return 0;
  Page_Redraw();
  const int32_t pane = OpenXferPopup(1);
  File_ReplaceProgressPopup(pane);
  File_SetProgressPopup(pane);
  return 0;
}

// ---- Copies ------------------------------------------------------------------------------------

namespace {

// Jobs know their list by address. A job marked removed no longer counts as holding it.
bool ListHeldByJob(const File_RequestList* list) {
  for (const FileJob* j = File_FirstJob(); j; j = j->next)
    if (!j->removed && j->list == list) return true;
  return false;
}

// The file part of a reference: after its last '/' or, on the Register device, its ':'.
char* FilePart(char* path) {
  char* slash = std::strrchr(path, '/');
  char* colon = std::strrchr(path, ':');
  char* at = slash > colon ? slash : colon;
  return at ? at + 1 : path;
}

void ReplaceFilePart(char* path, const char* part, size_t size) {
  char* at = FilePart(path);
  *at = '\0';
  SafeStrCat(path, part, size);
}

// Looks for another register of the same name on the destination. The row being written is left
// out, because its present name is about to be replaced.
bool FmNameInUse(int32_t pane, int32_t row, const char* name) {
  if (FilePaneState[pane].device != FILE_DEVICE_REGISTER) return false;
  const FileSinglePane& p = FileSinglePanes[pane];
  const int32_t last = SYS_FmemRegMax < p.row_count ? SYS_FmemRegMax : p.row_count;
  for (int32_t r = 0; r < last; ++r)
    if (r != row && Same(p.rows[r].name, name)) return true;
  return false;
}

// Compares with the earlier rows of the same selection. The destination list does not show them
// yet, so FmNameInUse cannot find two selected files with one name. The sub number has to match
// too, since one register may have a file for each.
bool FmRepeatInSelection(const FileSinglePane& s, int32_t k, const FileCell& cell) {
  for (int32_t e = 0; e < k; ++e)
    for (const FileCell* c = s.rows[s.first_row + e].cells; c; c = c->next)
      if (CellUsable(*c) && c->sub == cell.sub && Same(c->name, cell.name)) return true;
  return false;
}

}  // namespace

// Adds the version file that goes with certain setup files, in the same two folders. For example,
// a copy of PNL_0000.PST also takes VERSION.SCU along and stores it as VERSION.PNL. Other file
// names add nothing.
int32_t FileSingle_AddVersionFiles(const char* source, const char* destination) {
  char part[FILE_PATH_SIZE];
  {
    char copy[FILE_PATH_SIZE];
    SafeStrCopy(copy, source, sizeof copy);
    SafeStrCopy(part, FilePart(copy), sizeof part);
  }
  struct Companion {
    const char* file;
    const char* from;
    const char* to;
  };
  static const Companion kCompanions[] = {{"PNL_0000.PST", "VERSION.SCU", "VERSION.PNL"},
                                          {"DEV_0000.SST", "VERSION.DAT", "VERSION.SWR"},
                                          {"DEV_0000.DST", "VERSION.DAT", "VERSION.DME"}};
  char from[FILE_PATH_SIZE], to[FILE_PATH_SIZE];
  SafeStrCopy(to, destination, sizeof to);
  if (Same(part, "GUI_0000.PST")) {
    ReplaceFilePart(to, "VERSION.GUI", sizeof to);
    // Copied on its own, not through FileSingle_Requests, so its outcome is not among the results
    // of the copy.
    File_CopyFile("MYHOST:/var/tmp/version2/MENU", to, static_cast<FileReplyCallback>(nullptr), 0);
    return 0;
  }
  for (const Companion& c : kCompanions) {
    if (!Same(part, c.file)) continue;
    SafeStrCopy(from, source, sizeof from);
    ReplaceFilePart(from, c.from, sizeof from);
    ReplaceFilePart(to, c.to, sizeof to);
    FileReq_Add(&FileSingle_Requests, from, to);
  }
  return 0;
}

namespace {

// Ends a copy in a fixed order: read the lists again, evaluate the results, drop the busy state,
// then remove leftovers. FileSingle_CheckResults tests the busy state to decide on the page
// change, so it has to run before that state is cleared.
int32_t CopyDone(int32_t source, int32_t destination) {
  if (g_shown) {
    FileSingle_RefreshPane(destination);
    FileSingle_RefreshPane(source);
    if (!g_page_b) FileSingle_RefreshButtons();
  }
  FileSingle_CheckResults();
  if (File_IsBusy(0)) {
    File_SetBusy(0, 0);
    FreeXferText();
  }
  // The destination row ends up like the source: its earlier files the copy did not write go,
  // once every request has ended well. They are not removed with "rm -f" before the transfer: the
  // shell runner removes nothing here, so an old file of the same register would stay beside the
  // new one and be listed and loaded in its place; and removing first would lose the destination
  // when the transfer fails.
  bool all_ok = FileSingle_Requests != nullptr;
  std::vector<std::string> written;
  for (const FileRequest* r = FileSingle_Requests; r; r = r->next) {
    if (r->state != FILE_REQUEST_DONE) all_ok = false;
    written.push_back(r->destination);
  }
  // While an earlier removal still uses its list, the list cannot be freed or refilled, and the
  // leftovers are left in place.
  if (all_ok && !g_stale.empty() && !ListHeldByJob(&g_removals)) {
    FileReq_FreeList(&g_removals);
    for (const std::string& path : g_stale) {
      bool kept = false;
      for (const std::string& w : written) kept = kept || w == path;
      // A path the copy has just written holds the new file.
      if (kept) continue;
      if (FileReq_Add(&g_removals, path.c_str(), "") == 0)
        Log(kLogRemove, kLogCopy, "/bin/rm -f %s", path.size() > 7 ? path.c_str() + 7 : path.c_str());
    }
    if (g_removals) {
      const int32_t pane = g_stale_pane;
      File_RemoveList(&g_removals,
                      [](int32_t, intptr_t arg) -> int32_t {
                        // The operator may have left the page by then, so the list is read again
                        // only if one is on screen.
                        if (g_shown && ValidPane(static_cast<int32_t>(arg))) FileSingle_RefreshPane(static_cast<int32_t>(arg));
                        return 0;
                      },
                      pane);
    }
  }
  // Cleared after a failure as well, so the next copy does not remove files noted for this one.
  g_stale.clear();
  return 0;
}

int32_t CopyLtoRDone(int32_t, intptr_t) { return CopyDone(FILE_PANE_A, FILE_PANE_B); }
int32_t CopyRtoLDone(int32_t, intptr_t) { return CopyDone(FILE_PANE_B, FILE_PANE_A); }

// Builds one request per usable cell of the selected rows, then starts the job that fits the two
// devices. The cells are turned into paths before anything runs, so the lists may be rebuilt
// during the transfer.
int32_t Copy(int32_t s_index, int32_t d_index) {
  FileSingle_DropStaleRequests();
  if (FileSingle_Requests) {
    Log(kLogWarn, kLogCopy, "copy: the previous copy still runs");
    return -1;
  }
  const FilePane& s_pane = FilePaneState[s_index];
  const FilePane& d_pane = FilePaneState[d_index];
  const FileSinglePane& s = FileSinglePanes[s_index];
  const FileSinglePane& d = FileSinglePanes[d_index];
  // Source and destination are the same place, so there is nothing to do.
  if (s_pane.device == d_pane.device && Same(s_pane.directory, d_pane.directory) && s.first_row == d.first_row) return 0;
  const int32_t cat = Cat();
  const bool to_register = d_pane.device == FILE_DEVICE_REGISTER;
  g_stale.clear();
  g_stale_pane = d_index;
  int32_t skipped = 0;
  for (int32_t k = 0; k < FileSingle_SelCount; ++k) {
    const int32_t sr = s.first_row + k, dr = d.first_row + k;
    if (sr >= s.row_count || dr >= d.row_count) break;
    // An empty source row leaves the destination row as it is; its files are not noted for
    // removal.
    if (FileList_CountCells(s.rows[sr]) == 0) continue;
    if (!to_register) {
      for (const FileCell* c = d.rows[dr].cells; c; c = c->next) {
        // Shadowed cells are noted as well, unlike in the copy below, because their files would
        // remain beside the new one. Unavailable cells are outside the copy and keep their files.
        if (c->unavailable) continue;
        char path[FILE_PATH_SIZE];
        if (MakePath(KeyOf(*c, dr, false), d_index, path) == 0 && std::strncmp(path, "MYHOST:", 7) == 0)
          g_stale.emplace_back(path);
      }
    }
    for (const FileCell* c = s.rows[sr].cells; c; c = c->next) {
      if (!CellUsable(*c)) continue;
      // Frame memory registers need distinct names. A file that would repeat one is counted and
      // left out, while the rest of the selection is still loaded.
      if (cat == 23 && to_register && (FmNameInUse(d_index, dr, c->name) || FmRepeatInSelection(s, k, *c))) {
        ++skipped;
        continue;
      }
      char from[FILE_PATH_SIZE], to[FILE_PATH_SIZE];
      // The source path keeps the unit as found, the destination path takes the coded form and the
      // destination's row number. If either cannot be built, just this file is passed over.
      if (MakePath(KeyOf(*c, sr, false), s_index, from) < 0 || MakePath(KeyOf(*c, dr, true), d_index, to) < 0) {
        Log(kLogWarn, kLogCopy, "copy: register %d skipped", sr + 1);
        continue;
      }
      if (cat == 42 && s_index == FILE_PANE_B) {
        // Copies from pane B in category 42 change the extension of the destination: a name ending
        // in .SUN is written as .SUP.
        if (char* sun = std::strstr(to, ".SUN")) {
          *sun = '\0';
          SafeStrCat(to, ".SUP", sizeof to);
        }
      }
      if (FileReq_Add(&FileSingle_Requests, from, to) < 0) continue;
      // Skipped when the category builds its own paths.
      if (s_pane.device == FILE_DEVICE_REGISTER && cat == 0 && !(g_hooks && g_hooks->make_path))
        FileSingle_AddVersionFiles(from, to);
    }
  }
  if (skipped > 0) {
    static char text[160];
    std::snprintf(text, sizeof text, "%s",
                  "Some requests are skipped. \nFollowing operation is not permitted.\n  - Loading that will cause "
                  "duplicate\n    register name.");
    OpenMessagePopup("File Frame Memory", kFatalIcon, text);
  }
  if (!FileSingle_Requests) {
    g_stale.clear();
    // Nothing was selected that could be copied, so no job starts and no completion will come.
    return 0;
  }
  const FileListCallback done = s_index == FILE_PANE_A ? CopyLtoRDone : CopyRtoLDone;
  if (g_hooks && g_hooks->frame_memory_copy) {
    if (s_index == FILE_PANE_B) {
      std::printf(" ********  DevA : %d / DevB : %d \n", FilePaneState[FILE_PANE_A].device, FilePaneState[FILE_PANE_B].device);
      std::printf(" *** ListSelA : %d / ListSelB : %d / ListNum : %d \n", FileSinglePanes[FILE_PANE_A].first_row,
                  FileSinglePanes[FILE_PANE_B].first_row, FileSingle_SelCount);
    }
    // The Register side decides the direction; with neither pane on it the frame memory files are
    // copied from store to store.
    const int32_t direction = s_pane.device == FILE_DEVICE_REGISTER ? FILE_FM_FROM_REGISTER
                              : to_register                         ? FILE_FM_TO_REGISTER
                                                                    : FILE_FM_COPY;
    File_TransferFrameMemory(direction, &FileSingle_Requests, done, 0);
  } else if (s_pane.device == FILE_DEVICE_REGISTER || to_register) {
    // Set before the transfer starts and cleared by CopyDone. A plain copy between two stores does
    // not use the busy state.
    File_SetBusy(CurrentPageId, 1);
    File_TransferList(&FileSingle_Requests, done, 0);
  } else {
    File_CopyList(&FileSingle_Requests, done, 0);
  }
  return 0;
}

}  // namespace

int32_t FileSingle_DropStaleRequests() {
  // A list without a job has finished or was never started, such as a delete still waiting for its
  // answer. A held list is left alone, and the caller sees from it that it must not begin.
  if (FileSingle_Requests && !ListHeldByJob(&FileSingle_Requests)) FileReq_FreeList(&FileSingle_Requests);
  return 0;
}

int32_t FileSingle_CopyLtoR() { return Copy(FILE_PANE_A, FILE_PANE_B); }
int32_t FileSingle_CopyRtoL() { return Copy(FILE_PANE_B, FILE_PANE_A); }

namespace {

// A frame-memory still loaded by File@All goes into the folder its file came from.
void MoveLoadedStill(const FileRequest& r) {
  char file[FILE_REQUEST_TEXT];
  const char* slash = std::strrchr(r.source, '/');
  SafeStrCopy(file, slash ? slash + 1 : r.source, sizeof file);
  // Cut at the first dot, so the command gets the bare name.
  if (char* dot = std::strchr(file, '.')) *dot = '\0';
  int32_t folder = -1;
  if (const char* fol = std::strstr(r.source, "FMEMFOL/")) {
    char name[FILE_NAME_SIZE];
    // Steps over the eight characters of "FMEMFOL/"; the folder name runs to the next slash or to
    // the end of the text.
    const char* start = fol + 8;
    const char* end = std::strchr(start, '/');
    Str_CopyBounded(name, start, sizeof name, end ? static_cast<size_t>(end - start) : std::strlen(start));
    const int32_t n = FileAllFm_FolderCount < FILE_ALL_FM_SEARCHED ? FileAllFm_FolderCount : FILE_ALL_FM_SEARCHED;
    // The search starts at 1, so entry 0 is not taken as a target.
    for (int32_t i = 1; i < n; ++i)
      if (Same(FileAllFm_Folders[i].name, name)) folder = i;
  }
  // The unit directory is the last one above the file.
  char dir[FILE_REQUEST_TEXT];
  SafeStrCopy(dir, r.source, sizeof dir);
  if (char* last = std::strrchr(dir, '/')) *last = '\0';
  const size_t n = std::strlen(dir);
  // A file from outside a known folder stays where it was loaded.
  if (folder < 0 || n == 0) return;
  char switcher[8];
  // The last character of the directory names the unit. For a source ending in
  // "FMEMFOL/AB/X1/PIC.EXT" the folder is AB, the file PIC and the unit SWR1.
  std::snprintf(switcher, sizeof switcher, "SWR%c", dir[n - 1]);
  for (int32_t u = 0; u < ActiveSwrCount && u < DEVICE_RECORDS; ++u)
    if (ActiveSwr[u] && Same(ActiveSwr[u]->name, switcher))
      Net_SendCommandF("put %d@Frame Mem@Folder@Move Still#0,%s,%d", (u + 1) * 16, file, folder);
}

}  // namespace

// Reads the states left in FileSingle_Requests and decides what comes next. It has to run while
// the list still exists, that is, before FileSingle_DropStaleRequests.
int32_t FileSingle_CheckResults() {
  ErrorList_Clear();
  for (const FileRequest* r = FileSingle_Requests; r; r = r->next) {
    if (r->state == FILE_REQUEST_FAILED) {
      AddErrorEntry("%s", r->result);
      // A failed transfer ends the repeated load and save, so the timers below are not started
      // again. FILE_REQUEST_OTHER does the same without an entry in the error list.
      FileAll_RepeatLoad = FileAll_RepeatSave = 0;
    } else if (r->state == FILE_REQUEST_OTHER) {
      FileAll_RepeatLoad = FileAll_RepeatSave = 0;
    } else if (r->state == FILE_REQUEST_DONE && FileAll_FrameMemLoad) {
      MoveLoadedStill(*r);
    } else if (r->state == FILE_REQUEST_DONE) {
      if (std::strstr(r->source, "MYHOST:") && std::strstr(r->source, ".GUI_") && std::strstr(r->source, ".PST") &&
          std::strstr(r->destination, "PNL") && std::strstr(r->destination, ":GUI_") &&
          std::strstr(r->destination, ".PST"))
        Net_SendCommand("put Info@Operation Setup Data@SRAM Map KeyCode#true");
    }
  }
  // Errors take precedence over going back to the page. Without an error and without a busy state
  // the page request is left alone.
  if (ErrorList_Count() > 0) RequestedPageId = FILE_ERROR_PAGE;
  else if (File_IsBusy(0)) RequestedPageId = CurrentPageId;
  if (FileAll_RepeatLoad) FileAll_RepeatLoadTimer = GL_ContinuousLoad;
  if (FileAll_RepeatSave) FileAll_RepeatSaveTimer = GL_ContinuousLoad;
  return 0;
}

// ---- Files of pane C ---------------------------------------------------------------------------

namespace {

// Shared end of rename and delete. The results are evaluated even if the operator has left page B;
// the list is read again only there.
int32_t FilesDone(int32_t, intptr_t) {
  if (g_shown && g_page_b) {
    FileSingle_RefreshPane(FILE_PANE_C);
    FileSingleB_RefreshControls();
  }
  FileSingle_CheckResults();
  return 0;
}

int32_t OnRenameTyped(intptr_t text) { return FileSingle_OnRenameText(reinterpret_cast<const char*>(text)); }

}  // namespace

int32_t FileSingle_RenameFiles() {
  const FilePaneRow* row = FileSingle_CurrentRowC();
  if (!row) return -1;
  // Static because the keyboard stays open after this function has returned.
  static char start[32];
  if (Cat() == 23) {
    // A frame memory register is edited by its file name without the first letter; a file A123
    // would offer "123" and keep "A" aside. The typed text therefore cannot change that letter.
    const char* file = RegFile_FmNameToFile(row->name);
    g_fm_letter = file[0];
    SafeStrCopy(start, file + 1, sizeof start);
  } else {
    SafeStrCopy(start, row->name, sizeof start);
  }
  Box_Open(BOX_KEYBOARD, "File Name", BoxArg(start), BoxArg(OnRenameTyped), kRenameMax, 0);
  return 0;
}

int32_t FileSingle_OnRenameText(const char* text) {
  char name[32];
  SafeStrCopy(name, text ? text : "", sizeof name);
  // A name with nothing left after the cleaning is refused with a message, and no file is touched.
  if (!Name_Sanitize(name)) {
    OpenMessagePopup("Invalid Name", kFatalIcon, "Empty...");
    return 0;
  }
  const FilePaneRow* row = FileSingle_CurrentRowC();
  if (!row) return -1;
  const bool fm = Cat() == 23;
  char new_name[FILE_NAME_SIZE];
  if (fm) {
    char file[40];
    std::snprintf(file, sizeof file, "%c%s", g_fm_letter, name);
    SafeStrCopy(new_name, RegFile_FmNameFromFile(file), sizeof new_name);
    // The row name is compared as a whole here; in the other categories each cell is compared
    // below, because its name may differ from the row's.
    if (Same(new_name, row->name)) return 0;
  } else {
    SafeStrCopy(new_name, name, sizeof new_name);
  }
  FileSingle_DropStaleRequests();
  if (FileSingle_Requests) return -1;
  const int32_t r = FileSinglePanes[FILE_PANE_C].first_row;
  for (const FileCell* c = row->cells; c; c = c->next) {
    if (!CellUsable(*c) || (!fm && Same(c->name, new_name))) continue;
    // The new path keeps register, main and sub and uses the coded unit, so just the name part and
    // the form of the unit can change.
    RegFileKey to = KeyOf(*c, r, true);
    SafeStrCopy(to.name, new_name, sizeof to.name);
    char old_path[FILE_PATH_SIZE], new_path[FILE_PATH_SIZE];
    if (MakePath(KeyOf(*c, r, false), FILE_PANE_C, old_path) < 0 || MakePath(to, FILE_PANE_C, new_path) < 0) continue;
    FileReq_Add(&FileSingle_Requests, old_path, new_path);
  }
  if (FileSingle_Requests) File_RenameList(&FileSingle_Requests, FilesDone, 0);
  return 0;
}

// Collects the paths first and asks afterwards. The requests wait in FileSingle_Requests without a
// job until FileSingle_OnDeleteAnswer runs or frees them, so the answer applies to what was
// selected when the question was asked.
int32_t FileSingle_DeleteFiles() {
  FileSingle_DropStaleRequests();
  if (FileSingle_Requests) return -1;
  const FileSinglePane& c = FileSinglePanes[FILE_PANE_C];
  for (int32_t k = 0; k < FileSingle_SelCount && c.first_row + k < c.row_count; ++k) {
    const int32_t r = c.first_row + k;
    for (const FileCell* cell = c.rows[r].cells; cell; cell = cell->next) {
      // Shadowed files are deleted too; otherwise the hidden file of the same cell would appear
      // once the other is gone.
      if (cell->unavailable) continue;
      char path[FILE_PATH_SIZE];
      if (MakePath(KeyOf(*cell, r, false), FILE_PANE_C, path) == 0) FileReq_Add(&FileSingle_Requests, path, "");
    }
  }
  if (!FileSingle_Requests) return 0;
  g_delete_pane = OpenConfirmPopup("Delete", kAlertIcon,
                                   "This operation will cause the data to be\ndeleted in the file.\n\nContinue?");
  return 0;
}

int32_t FileSingle_OnDeleteAnswer(int32_t answer) {
  if (answer == 1 && FileSingle_Requests) File_RemoveList(&FileSingle_Requests, FilesDone, 0);
  else FileReq_FreeList(&FileSingle_Requests);
  return 0;
}

// ---- Page B header -----------------------------------------------------------------------------

int32_t FileSingleB_DrawHeader() {
  Fill_Rect(310, 80, 697, 96, 0x003241);
  Fill_Rect(310, 97, 697, 146, 0x081928);
  const FilePaneRow* row = FileSingle_CurrentRowC();
  if (!row) return 0;
  const FileSinglePane& c = FileSinglePanes[FILE_PANE_C];
  char text[40];
  std::snprintf(text, sizeof text, "%d:  %s", c.first_number + c.first_row, row->name);
  Draw_Text(320, 84, text, 3, 0xB4FFC8);
  Draw_Text(450, 84, row->detail, 3, 0xB4FFC8);
  return 0;
}

int32_t FileSingleB_DrawMark(int32_t x, int32_t y, const char* text, int32_t state) {
  if (state == 0 || !text) return 0;
  Draw_Text(x, y, text, 2, state == 1 ? kWhite : kGrey);
  return 0;
}

// Like FileSingleB_DrawMark, with red for a locked cell on the Register device. Grey for an
// unavailable cell goes before red. The result tells whether anything was drawn.
bool FileSingleB_DrawMarkColour(int32_t x, int32_t y, const char* text, int32_t state, bool locked) {
  if (state == 0 || !text) return false;
  const bool on_register = FilePaneState[FILE_PANE_C].device == FILE_DEVICE_REGISTER;
  Draw_Text(x, y, text, 2, state == -1 ? kGrey : (locked && on_register ? 0xFF0000 : kWhite));
  return true;
}

int32_t FileSingleB_FinishDetail() {
  Screen_UpdateRect(310, 80, 697, 146);
  // The tick handler leaves this flag set, so a page's drawer has to end here or it is called
  // again at each tick.
  FileSingle_Redraw[FILE_REDRAW_DETAIL] = 0;
  return 0;
}

// ---- The page pairs ----------------------------------------------------------------------------

namespace {

// Stands in for a page without hooks, so the fields can be tested without a null check on the
// hooks themselves.
const FileCategoryHooks kNoHooks = {nullptr, -1, nullptr, 0, 0, 0, nullptr, nullptr};
const FileCategoryHooks& Hooks(const FileCategoryPage& page) { return page.hooks ? *page.hooks : kNoHooks; }

// Has to run before a pane is refreshed: the row count, the folder name, the builder and the path
// hook are taken from what is set here. A choose hook can replace the page's fixed category.
void SetCategory(const FileCategoryPage& page) {
  g_hooks = page.hooks;
  FileSingle_Category = Hooks(page).choose ? Hooks(page).choose() : page.category;
  FileSingle_ListBuilder = page.builder;
  Frame_SetRegionKind(FileSingle_Category);
}

// Pairs what a page turns on with what it turns off again. The Src Patch Link is added and removed
// by the A/B page alone.
void Enter(const FileCategoryPage& page, int32_t page_b, int32_t on) {
  const FileCategoryHooks& h = Hooks(page);
  if (on) {
    if (h.src_patch_link && !page_b) Net_SendCommand("add File@Src Patch Link");
    if (h.notify) RegList_SetNotify(1);
    if (h.enter) h.enter(page_b, 1);
  } else {
    if (h.notify) RegList_SetNotify(0);
    if (h.enter) h.enter(page_b, 0);
    if (h.src_patch_link && !page_b) Net_SendCommand("remove File@Src Patch Link");
  }
}

// A register of the store changed: the panes on the Register device follow it.
void OnRegister(const FileCategoryPage& page, intptr_t kind, intptr_t region, intptr_t index, int32_t first, int32_t last) {
  const FileCategoryHooks& h = Hooks(page);
  if (!h.update || h.register_kind < 0 || kind != h.register_kind) return;
  // Checked at full width, before the casts below could cut a larger value down to a valid-looking
  // one.
  if (region < 0 || region > 0xFFFF || index < 0 || index > 0xFFFF) return;
  // Panes on a store are passed over, since a register change does not alter their files. The
  // detail is redrawn when the update reports 0 for pane C.
  for (int32_t pane = first; pane <= last; ++pane)
    if (FilePaneState[pane].device == FILE_DEVICE_REGISTER &&
        h.update(pane, static_cast<int32_t>(region), static_cast<int32_t>(index)) == 0 && pane == FILE_PANE_C)
      FileSingle_Redraw[FILE_REDRAW_DETAIL] = 1;
}

void OnFmChange(const FileCategoryPage& page, int32_t first, int32_t last) {
  if (!Hooks(page).fm_change || !page.builder) return;
  for (int32_t pane = first; pane <= last; ++pane)
    if (FilePaneState[pane].device == FILE_DEVICE_REGISTER) page.builder(pane);
  if (last == FILE_PANE_C) FileSingle_Redraw[FILE_REDRAW_DETAIL] = 1;
}

// A run of register-model changes rebuilds the Register panes once, at the pass's tick.
struct FmChangeTarget {
  // Kept from the change message until the tick; the page inits cancel the pending work, so it
  // does not run for a page that has been left.
  const FileCategoryPage* page;
  int32_t first, last;
};
FmChangeTarget g_fm_target = {nullptr, FILE_PANE_A, FILE_PANE_B};
void RebuildFmPanes() {
  if (g_fm_target.page) OnFmChange(*g_fm_target.page, g_fm_target.first, g_fm_target.last);
}
DeferredWork g_fm_rebuild = {RebuildFmPanes, 0, 0};

// The page's handler takes the change with the tick (see Deferred_Take); true when it is done.
bool TakeFmChange(const FileCategoryPage& page, uint32_t code, int32_t first, int32_t last) {
  if (code == LMSG_FMCTRLCHANGE) g_fm_target = {&page, first, last};
  return Deferred_Take(&g_fm_rebuild, code, code == LMSG_FMCTRLCHANGE);
}

// Returns 1 when the value was the link setting, otherwise what the category's value hook answers.
int32_t OnValue(const FileCategoryPage& page, intptr_t a, intptr_t b, int32_t page_b) {
  const char* path = reinterpret_cast<const char*>(a);
  const char* value = reinterpret_cast<const char*>(b);
  if (!path) return 0;
  const FileCategoryHooks& h = Hooks(page);
  if (!page_b && h.src_patch_link && Same(path, "File@Src Patch Link")) {
    SrcPatchLink_Apply(value);
    // SrcPatchLink_Apply may have freed both copy keys, so the lock is put back.
    FileSingle_ApplyLoadLock(page.lock);
    return 1;
  }
  return h.value ? h.value(path, value ? value : "", page_b) : 0;
}

bool IsKey(const char* path, const char* name) {
  char full[64];
  std::snprintf(full, sizeof full, "LOCAL@File@Single@%s", name);
  return Same(path, full);
}

// The order matters: labels and limits first, then the link, then the lock, which respects the key
// the link has greyed. Pages with usersrc take no part in the lock.
void AfterPaneChoice(const FileCategoryPage& page) {
  FileSingle_RefreshButtons();
  if (Hooks(page).src_patch_link) SrcPatchLink_Apply(SrcPatchLink_Text());
  if (!page.usersrc) FileSingle_ApplyLoadLock(page.lock);
}

// Gives a search report to the pane that waits for this job. Job 0 is refused at once because it
// marks a pane without a search, and a job replaced by a newer one matches no pane.
int32_t RouteFind(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d, int32_t first, int32_t last) {
  if ((code != LMSG_FILESTATUS && code != LMSG_FILEJOBEND) || a != FILE_OP_FIND || b == 0) return 0;
  for (int32_t pane = first; pane <= last; ++pane) {
    if (FileSinglePanes[pane].find_job != b) continue;
    if (code == LMSG_FILESTATUS) FileList_OnFound(reinterpret_cast<const char*>(c), reinterpret_cast<const char*>(d), pane);
    else FileSinglePanes[pane].find_job = 0;
    return 1;
  }
  return 0;
}

}  // namespace

// Opens or closes the A/B page. It returns 1 after closing and 0 after opening.
int32_t FileSingle_PageInit(const FileCategoryPage& page, int32_t on) {
  Deferred_Cancel(&g_fm_rebuild);
  if (!on) {
    // Cleared before g_shown goes false, since FileSingle_ClearPane empties the lists on screen
    // only while it is set.
    FileSingle_ClearPane(FILE_PANE_A);
    FileSingle_ClearPane(FILE_PANE_B);
    g_shown = false;
    g_src_greyed = 0;
    Enter(page, 0, 0);
    return 1;
  }
  // Set before the panes are refreshed, otherwise their rows would be built without reaching the
  // lists.
  g_shown = true;
  g_page_b = false;
  g_src_greyed = 0;
  Enter(page, 0, 1);
  if (!(page.keeps_pwon_ld & FILE_KEEPS_PWON_LD_A)) {
    // Called without the auto load condition. A page that keeps PWON_LD skips this, but
    // FileSingle_RefreshPane still leaves the directory when GL_AutoLoad is 0.
    PwonLdToSystem(FILE_PANE_A, false);
    PwonLdToSystem(FILE_PANE_B, false);
  }
  SetCategory(page);
  if (page.usersrc) {
    FilePane& a = FilePaneState[FILE_PANE_A];
    FilePane& b = FilePaneState[FILE_PANE_B];
    // Such a page fixes pane A to the Register device. Pane B must then be a store and moves to
    // the memory card, in its remembered directory, if it was on the Register too.
    a.device = FILE_DEVICE_REGISTER;
    a.label = "Register";
    if (b.device == FILE_DEVICE_REGISTER) {
      b.device = FILE_DEVICE_MEMORY_CARD;
      b.label = FileSingle_DeviceLabel(FILE_DEVICE_MEMORY_CARD);
      SafeStrCopy(b.directory, b.remembered[FILE_DEVICE_MEMORY_CARD - 1], sizeof b.directory);
    }
    if (page.directions == 2) Draw_Text(358, 225, "To Patch Table\n      Menu", 2, kWhite);
  }
  FileSingle_RefreshPane(FILE_PANE_A);
  FileSingle_RefreshPane(FILE_PANE_B);
  FileSingle_RefreshButtons();
  if (Hooks(page).src_patch_link) SrcPatchLink_Apply(SrcPatchLink_Text());
  if (!page.usersrc) FileSingle_ApplyLoadLock(page.lock);
  if (page.hooks) FileSingle_ShowBusyProgress();
  if (Hooks(page).entered) Hooks(page).entered(0);
  return 0;
}

int32_t FileSingle_PageProc(const FileCategoryPage& page, uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  // Register model changes are gathered and handled once at the tick, so a burst of them does not
  // rebuild the lists over and over.
  if (TakeFmChange(page, code, FILE_PANE_A, FILE_PANE_B)) return 0;
  switch (code) {
    case MSG_TICK:
      // One range is drawn per tick; the other keeps its flag and follows at the next.
      if (FileSingle_Redraw[FILE_REDRAW_RANGE_A]) FileSingle_DrawRange(FILE_PANE_A);
      else if (FileSingle_Redraw[FILE_REDRAW_RANGE_B]) FileSingle_DrawRange(FILE_PANE_B);
      break;
    case LMSG_LISTSEL:
      if (a == 1 || a == 2) FileSingle_OnListTouch(a == 1 ? FILE_PANE_A : FILE_PANE_B, static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a >= 1 && a <= 3) FileSingle_OnKnob(static_cast<int32_t>(a), static_cast<int32_t>(b));
      break;
    case LMSG_LISTFLASH:
      if (a == 1 || a == 2) FileSingle_OnAllKey(static_cast<int32_t>(a));
      break;
    case LMSG_BTNSEL: {
      const char* path = reinterpret_cast<const char*>(a);
      if (!path) break;
      const bool user = page.usersrc != 0;
      if (IsKey(path, "Device A") && !user) FileSingle_OpenDevicePopup(FILE_PANE_A);
      else if (IsKey(path, "Device B")) FileSingle_OpenDevicePopup(FILE_PANE_B);
      else if (Same(path, "LOCAL@File@All@Src Patch Link") && Hooks(page).src_patch_link) SrcPatchLink_Toggle();
      else if (IsKey(path, "Dir A")) FileSingle_OpenDirPopup(FILE_PANE_A);
      else if (IsKey(path, "Dir B")) FileSingle_OpenDirPopup(FILE_PANE_B);
      else if (IsKey(path, "Detail A") || IsKey(path, "Detail B")) {
        const int32_t from = IsKey(path, "Detail A") ? FILE_PANE_A : FILE_PANE_B;
        // Page B opens on what this pane shows: place, position, row count and unit are handed
        // over before the page is requested. The page with the lowest id bit set is the page B of
        // the pair.
        FilePane_TakePlace(&FilePaneState[FILE_PANE_C], FilePaneState[from]);
        FileSinglePanes[FILE_PANE_C].first_row = FileSinglePanes[from].first_row;
        FileSinglePanes[FILE_PANE_C].row_count = FileSinglePanes[from].row_count;
        FileSinglePanes[FILE_PANE_C].unit = FileSinglePanes[from].unit;
        RequestedPageId = CurrentPageId | 1u;
      } else if (IsKey(path, "L to R") && (page.directions & 1)) {
        FileSingle_CopyLtoR();
      } else if (IsKey(path, "R to L") && (page.directions & 2)) {
        FileSingle_CopyRtoL();
      }
      break;
    }
    case LMSG_PANEQUIT:
      // 0 marks a popup that is not open, so it would match the unused ids.
      if (a == 0) break;
      for (int32_t pane = FILE_PANE_A; pane <= FILE_PANE_B; ++pane) {
        if (a == g_device_pane[pane]) {
          // Forgotten before the answer is applied, so a second message with the same id does
          // nothing.
          g_device_pane[pane] = 0;
          if (FileSingle_SetDevice(pane, static_cast<int32_t>(b)) == 0) AfterPaneChoice(page);
        } else if (a == g_dir_pane[pane]) {
          g_dir_pane[pane] = 0;
          if (FileSingle_SetDir(pane, static_cast<int32_t>(b)) == 0) AfterPaneChoice(page);
        }
      }
      break;
    case LMSG_PANEREGION:
      FileList_UpdateAll(FILE_PANE_A);
      FileList_UpdateAll(FILE_PANE_B);
      break;
    case MSG_ITEM:
      OnValue(page, a, b, 0);
      break;
    case LMSG_REGISTER:
      OnRegister(page, a, b, c, FILE_PANE_A, FILE_PANE_B);
      break;
    default:
      RouteFind(code, a, b, c, d, FILE_PANE_A, FILE_PANE_B);
      break;
  }
  return 0;
}

// Opens or closes page B, in the same order as the A/B page: screen flags, hooks, category, then
// the list, then the controls that depend on it.
int32_t FileSingleB_PageInit(const FileCategoryPage& page, int32_t on) {
  Deferred_Cancel(&g_fm_rebuild);
  if (!on) {
    FileSingle_ClearPane(FILE_PANE_C);
    g_shown = false;
    g_page_b = false;
    Enter(page, 1, 0);
    return 1;
  }
  g_shown = true;
  g_page_b = true;
  // The category's enter hook runs before the category is set and the list is built; the entered
  // hook comes when both are ready.
  Enter(page, 1, 1);
  if (!(page.keeps_pwon_ld & FILE_KEEPS_PWON_LD_B)) PwonLdToSystem(FILE_PANE_C, false);
  SetCategory(page);
  FileSingle_RefreshPane(FILE_PANE_C);
  FileSingleB_RefreshControls();
  if (Hooks(page).entered) Hooks(page).entered(1);
  return 0;
}

int32_t FileSingleB_PageProc(const FileCategoryPage& page, uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (TakeFmChange(page, code, FILE_PANE_C, FILE_PANE_C)) return 0;
  switch (code) {
    case MSG_TICK:
      if (FileSingle_Redraw[FILE_REDRAW_RANGE_C]) FileSingle_DrawRange(FILE_PANE_C);
      // The drawer clears the flag itself through FileSingleB_FinishDetail.
      if (FileSingle_Redraw[FILE_REDRAW_DETAIL] && page.drawer) page.drawer();
      break;
    case LMSG_LISTSEL:
      if (a == 1) FileSingle_OnListTouch(FILE_PANE_C, static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1 || a == 3) FileSingle_OnKnob(static_cast<int32_t>(a), static_cast<int32_t>(b));
      break;
    case LMSG_LISTFLASH:
      if (a == 1) FileSingle_OnAllKey(1);
      break;
    case LMSG_BTNSEL: {
      const char* path = reinterpret_cast<const char*>(a);
      if (!path) break;
      const bool on_register = FilePaneState[FILE_PANE_C].device == FILE_DEVICE_REGISTER;
      // The category sees the key first and can take it over by returning true.
      if (Hooks(page).button && Hooks(page).button(path, 1)) break;
      if (IsKey(path, "Device C")) FileSingle_OpenDevicePopup(FILE_PANE_C);
      else if (IsKey(path, "Dir C")) FileSingle_OpenDirPopup(FILE_PANE_C);
      else if (IsKey(path, "Rename"))
        on_register ? (Hooks(page).register_rename ? Hooks(page).register_rename() : FileReg_OpenRename())
                    : FileSingle_RenameFiles();
      else if (IsKey(path, "Delete"))
        on_register ? (Hooks(page).register_delete ? Hooks(page).register_delete() : FileReg_OpenDelete())
                    : FileSingle_DeleteFiles();
      break;
    }
    case LMSG_PANEQUIT:
      if (a == 0) break;
      if (a == g_device_pane[FILE_PANE_C] || a == g_dir_pane[FILE_PANE_C]) {
        // Which popup answered is noted before both ids are cleared; afterwards they could no
        // longer be told apart.
        const bool device = a == g_device_pane[FILE_PANE_C];
        g_device_pane[FILE_PANE_C] = g_dir_pane[FILE_PANE_C] = 0;
        const int32_t result = device ? FileSingle_SetDevice(FILE_PANE_C, static_cast<int32_t>(b))
                                      : FileSingle_SetDir(FILE_PANE_C, static_cast<int32_t>(b));
        // A refused or empty answer leaves the pane and its controls unchanged.
        if (result == 0) {
          if (device && Hooks(page).device_chosen) Hooks(page).device_chosen(static_cast<int32_t>(b));
          if (device && page.usersrc) {
            const int32_t off = Same(FilePaneState[FILE_PANE_C].label, "Register") ? 1 : 0;
            BT_SetInhibit(kButtonRename, off);
            BT_SetInhibit(kButtonDelete, off);
          }
          FileSingleB_RefreshControls();
        }
      } else if (a == g_delete_pane) {
        // Cleared first, then the answer either starts the removal or frees the waiting requests.
        g_delete_pane = 0;
        FileSingle_OnDeleteAnswer(static_cast<int32_t>(b));
      } else if (Hooks(page).pane_quit) {
        // Popups the category opened itself are not known here, so their answers are passed on.
        Hooks(page).pane_quit(a, b);
      }
      break;
    case LMSG_PANEREGION:
      FileList_UpdateAll(FILE_PANE_C);
      break;
    case MSG_ITEM:
      OnValue(page, a, b, 1);
      break;
    case LMSG_REGISTER:
      OnRegister(page, a, b, c, FILE_PANE_C, FILE_PANE_C);
      break;
    default:
      RouteFind(code, a, b, c, d, FILE_PANE_C, FILE_PANE_C);
      break;
  }
  return 0;
}
