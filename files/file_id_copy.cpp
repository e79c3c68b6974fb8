// The Unit ID Copy and Group ID Copy pages: the unit directories of two storage places listed per
// unit or group id, category by category, and the copy of one id's directories to another id.
#include <cstdio>
#include <cstring>

#include "components/buttons.h"
#include "components/button_ops.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/region.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/page_record.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/storage.h"
#include "core/text.h"
#include "files/file_all.h"
#include "framememory/fmem_file.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

// Shows two storage places side by side, with one list row per unit or group id, and copies the
// selected source id's directories over the selected target id. Scanning a side queues its
// category directories for one background listing, whose replies arrive as file status messages
// and become cells under the matching row. Region access then decides which cells and rows are
// available. Both pages run the same code and share all the state here, told apart by the page
// record that each Init and Proc call selects first. A confirmed copy removes the target
// directories, queues the copies, and rescans both sides when the copy status arrives.
constexpr int32_t kMaxRows = 17;
constexpr int32_t kColumns = 12;
constexpr int32_t kUnitNameLength = 10;  // "SWR000D001"
// Upper bound on the frame-memory folders remembered from the source; the listing callback ignores
// further ones once the table is full.
constexpr int32_t kFolders = 40;
constexpr int32_t kErrorIcon = 2, kConfirmIcon = 1;
// Map column whose switcher cells also have directories inside the frame-memory folders, so a copy
// of this column repeats its work for each listed folder.
constexpr int32_t kFrameMemColumn = 9;
constexpr uint32_t kWhite = 0xFFFFFF, kGrey = 0x464646, kHeaderText = 0xB4FFC8;

// One unit directory found under an id. The row is 0 for names starting with SWR and 1 for DME,
// the column is the region map column of its category, and available caches the last access check
// made by Evaluate. Cells come from MemAlloc and belong to their list row until FreeSide.
struct IdCell {
  int32_t row, column;
  char name[FILE_NAME_SIZE];
  bool available;
  IdCell* next;
};
// The label is kept as well as put in the list because DrawHeader prints it again for the selected
// row.
struct IdRow {
  char label[FILE_NAME_SIZE];
  IdCell* cells;
};

// What differs between the two pages. The row label format must take exactly one integer and the
// removal log format four, since both are passed straight to the formatting calls.
struct IdCopyPage {
  int32_t category;
  // Must not exceed kMaxRows, the size of the per-side row table.
  int32_t rows;
  const char* row_label;
  int32_t first_id;        // the id of row 0
  int32_t id_at, id_length;  // where the id stands in a unit directory name (0-based)
  const char* removed_log;
  const char* title;
};
const IdCopyPage kUnit = {24, 4, "Unit ID %d", 1, 7, 3, "unit id copy cell removed (no=%d main=%d sub=%d dev=%d)",
                          "Unit ID Copy"};
const IdCopyPage kGroup = {25, 17, "Group ID %d", 0, 3, 3,
                           "group id copy cell removed (no=%d main=%d sub=%d dev=%d)", "Group ID Copy"};

// Read by nearly every helper below, so it has to be set before any of them runs; Init and Proc do
// this on entry.
const IdCopyPage* g_page = &kUnit;
IdRow g_sides[2][kMaxRows];
// Selected row of each side, counted from 0; the knobs show the same selection counted from 1.
int32_t g_current[2] = {};
// Marks a header that needs drawing. The next tick draws it and clears the mark, so several
// changes between two ticks cost one redraw.
bool g_header[2] = {};
File_RequestList g_id_list = nullptr;
// Number of the running id listing, 0 when none; status messages carrying another number are
// ignored.
int32_t g_id_job = 0;
// Popup handles are 0 while no popup is awaited. Proc drops quit messages with a zero pane, so an
// idle handle cannot match one.
int32_t g_confirm_pane = 0;
int32_t g_device_pane[2] = {}, g_dir_pane[2] = {};
char g_folders[kFolders][FILE_NAME_SIZE];
int32_t g_folder_count = 0;
int32_t g_folder_job = 0;
char g_folder_prefix[FILE_PATH_SIZE * 2] = "";

bool IsStore(int32_t device) { return device >= FILE_DEVICE_HDD && device <= FILE_DEVICE_NETWORK; }
int32_t ListOf(int32_t side) { return side + 1; }

// Walks all kMaxRows rows, not just those of the current page, so nothing is left behind whichever
// page filled the table. The next link is read before the cell is freed.
void FreeSide(int32_t side) {
  for (int32_t r = 0; r < kMaxRows; ++r) {
    for (IdCell* c = g_sides[side][r].cells; c;) {
      IdCell* next = c->next;
      Log(0, 10, g_page->removed_log, r, c->row, c->column, 0);
      MemFree(c);
      c = next;
    }
    g_sides[side][r].cells = nullptr;
  }
}

int32_t Code(int32_t row, int32_t column) {
  return RegionMap_GetCode(g_page->category, row, column);
}

// A row is released by any available cell, the DME EFFECT and SNAPSHOT directories (map columns 4
// and 5) included: counting only the first four DME columns would grey a row whose directories the
// copy takes.
void Evaluate(int32_t side) {
  for (int32_t r = 0; r < g_page->rows; ++r) {
    bool any = false;
    for (IdCell* c = g_sides[side][r].cells; c; c = c->next) {
      const int32_t code = Code(c->row, c->column);
      // A map code of 0 means the cell has no region, and it stays unavailable without asking for
      // a state.
      c->available = code != 0 && Region_GetState(g_page->category, code) == 2;
      any = any || c->available;
    }
    List_SetRowAttr(ListOf(side), r, any ? 0 : 1);
  }
  // The header greys its SWR and DME marks by availability, so it has to follow every evaluation.
  g_header[side] = true;
}

// Resets a side to its empty look: labels from the pane state, every row greyed, and the first row
// selected in both list and knob. It touches no cells, which SideScan replaces afterwards.
void SideSetUp(int32_t side) {
  const FilePane& p = FilePaneState[side];
  BT_SetLabel(side == 0 ? 1 : 3, p.label);
  BT_SetLabel(side == 0 ? 2 : 4, p.directory);
  BT_SetLabel(5, "Copy");
  Draw_HLineUpd(209, 99, 11, kWhite);
  Draw_HLineUpd(559, 99, 11, kWhite);
  const int32_t list = ListOf(side);
  List_SetRowCount(list, g_page->rows);
  for (int32_t r = 0; r < g_page->rows; ++r) {
    IdRow& row = g_sides[side][r];
    std::snprintf(row.label, sizeof row.label, g_page->row_label, g_page->first_id + r);
    List_SetCell(list, 0, r, NumString(r + 1));
    List_SetCell(list, 1, r, row.label);
    List_SetRowAttr(list, r, 1);
  }
  // The knob record allows 1 to 17, so the range is narrowed here to the page's rows, for example
  // 1 to 4 on the unit page.
  NB_SetRange(side + 1, 1, g_page->rows);
  g_current[side] = 0;
  List_SetCurrentRow(list, 0);
  NB_SetVar(side + 1, 1);
  g_header[side] = true;
}

// Lists the frame-memory folders of the source place.
void ListFolders() {
  const FilePane& a = FilePaneState[FILE_PANE_A];
  // One listing at a time, because the callback fills the shared prefix, table and count.
  if (g_folder_job > 0) return;
  g_folder_count = 0;
  if (FileAll_FolderDirPath(g_folder_prefix, sizeof g_folder_prefix, a.device, a.directory) < 0) return;
  g_folder_job = File_ListDir(g_folder_prefix, [](int32_t, intptr_t, const char* path, const char*) -> int32_t {
    // A null path marks the end of the listing and frees the slot for the next one.
    if (!path) {
      g_folder_job = 0;
      return 0;
    }
    // Listed paths are compared from the first slash of the prefix on, so whatever stands before
    // that slash does not take part in the match.
    const char* listed = std::strchr(g_folder_prefix, '/');
    const size_t n = listed ? std::strlen(listed) : 0;
    if (!n || std::strncmp(path, listed, n) != 0 || g_folder_count >= kFolders) return 0;
    char name[FILE_NAME_SIZE * 2];
    SafeStrCopy(name, path + n, sizeof name);
    const size_t len = std::strlen(name);
    // Only direct subdirectories count. After the prefix, "ABC/" is reduced to "ABC" and goes on
    // to the name check, "ABC" is dropped for lack of the final slash, and "ABC/X/" is dropped for
    // the slash inside.
    if (len < 2 || name[len - 1] != '/') return 0;
    name[len - 1] = '\0';
    if (std::strchr(name, '/') || !FileSingle_IsDirName(name)) return 0;
    SafeStrCopy(g_folders[g_folder_count++], name, FILE_NAME_SIZE);
    return 0;
  }, 0);
  if (g_folder_job < 0) g_folder_job = 0;
}

// Drops the side's old cells and queues its category directories, but starts no id listing; the
// caller does that with StartIdList, so that Init can gather both sides into one job.
void SideScan(int32_t side) {
  FreeSide(side);
  const FilePane& p = FilePaneState[side];
  if (IsStore(p.device)) {
    for (int32_t c = 0; c < kColumns; ++c) {
      if (Code(0, c) == 0) continue;
      char path[FILE_PATH_SIZE * 2];
      if (FileAll_PlacePath(path, sizeof path, p.device, p.directory, RegionMap_GetDevice(g_page->category, 0, c), true) == 0)
        FileReq_Add(&g_id_list, path, "");
    }
    switch (p.device) {
      case FILE_DEVICE_HDD: FmemDirList_ReadHdd(); break;
      case FILE_DEVICE_MEMORY_CARD: FmemDirList_ReadCard(); break;
      default: FmemDirList_ReadNetwork(); break;
    }
    // Only the source's folders are listed, since a copy takes its folder names from there and
    // applies them to both sides.
    if (side == 0 && NewFrameMemoryMode) ListFolders();
  }
  // Rows stay grey until a listed directory gives them an available cell.
  for (int32_t r = 0; r < g_page->rows; ++r) List_SetRowAttr(ListOf(side), r, 1);
}

// The end of the id listing. It copies nothing, so there are no results to check here; the file
// layer ends a listing without calling it anyway.
int32_t ListDone(int32_t, intptr_t) {
  FileReq_FreeList(&g_id_list);
  g_id_job = 0;
  return 0;
}

void StartIdList() {
  if (!g_id_list) return;
  const int32_t job = File_IdCopyList(&g_id_list, ListDone, 0);
  // A failed start is stored as 0, which the status handler never accepts as a job.
  g_id_job = job > 0 ? job : 0;
}

// The place of a side inside a listed path; "" when the side has none, or one too long to match.
void Place(int32_t side, char* out, size_t size) {
  const FilePane& p = FilePaneState[side];
  switch (p.device) {
    case FILE_DEVICE_HDD:
      Text_Format(out, size, "place path", "%suser/root/%s/", GL_RegistDataPath, p.directory);
      break;
    case FILE_DEVICE_MEMORY_CARD: Text_Format(out, size, "place path", "%s%s/", GL_ImportDataPath, p.directory); break;
    case FILE_DEVICE_NETWORK: Text_Format(out, size, "place path", "/var/nfs/user/root/%s/", p.directory); break;
    default: out[0] = '\0'; break;
  }
}

// The id in a unit directory name, -1 when the name is too short or holds no number there.
int32_t IdOf(const char* name) {
  // The name "SWR000D001" gives unit id 1 from characters 7 to 9 and group id 0 from characters 3
  // to 5. The length check guarantees that those positions exist, and TargetName relies on it too.
  if (std::strlen(name) < static_cast<size_t>(kUnitNameLength)) return -1;
  char digits[4];
  Str_CopyBounded(digits, name + g_page->id_at, sizeof digits, static_cast<size_t>(g_page->id_length));
  int32_t id = -1;
  if (!Num_Read(nullptr, digits, 0, 999, &id)) return -1;
  return id;
}

// Turns one listed path into a cell. A path ending in "SYSTEM/CAT/SWR000D003/" is split into unit
// "SWR000D003" and category "CAT"; on the unit page it lands in row 2 (id 3 less first id 1), on
// the group page in row 0. Files, other name prefixes, unmapped categories and ids outside the
// page are skipped.
void OnUnitDirectory(const char* path) {
  char copy[FILE_PATH_SIZE * 2];
  SafeStrCopy(copy, path, sizeof copy);
  size_t n = std::strlen(copy);
  if (n < 2 || copy[n - 1] != '/') return;
  copy[--n] = '\0';
  char* unit = std::strrchr(copy, '/');
  if (!unit) return;
  *unit++ = '\0';
  char* category = std::strrchr(copy, '/');
  if (!category) return;
  ++category;
  int32_t row = -1;
  if (Str_CaseCompareN(unit, "SWR", 3) == 0) row = 0;
  else if (Str_CaseCompareN(unit, "DME", 3) == 0) row = 1;
  if (row < 0) return;
  int32_t column = -1;
  for (int32_t c = 0; c < kColumns && column < 0; ++c) {
    const char* device = RegionMap_GetDevice(g_page->category, row, c);
    if (device && device[0] && Str_CaseCompare(device, category) == 0) column = c;
  }
  if (column < 0 || Code(row, column) == 0) return;
  const int32_t id = IdOf(unit);
  const int32_t r = id - g_page->first_id;
  if (id < 0 || r < 0 || r >= g_page->rows) return;
  // Both sides are tried, because the two panes may show the same place and then each needs its
  // own cell.
  for (int32_t side = 0; side < 2; ++side) {
    char place[FILE_PATH_SIZE * 2];
    Place(side, place, sizeof place);
    if (!place[0] || !std::strstr(path, place)) continue;
    // After the walk, tail points at the null link at the end of the chain, so new cells keep
    // their arrival order.
    IdCell** tail = &g_sides[side][r].cells;
    bool reused = false;
    for (IdCell* c = *tail; c; c = c->next) {
      if (c->row == row && c->column == column && std::strcmp(c->name, unit) == 0) reused = true;
      tail = &c->next;
    }
    // The same directory can be reported more than once, for instance when both sides queued it;
    // an equal cell is kept instead of adding a second.
    if (!reused) {
      IdCell* cell = static_cast<IdCell*>(MemAlloc(sizeof(IdCell)));
      if (!cell) return;
      std::memset(cell, 0, sizeof *cell);
      cell->row = row;
      cell->column = column;
      SafeStrCopy(cell->name, unit, sizeof cell->name);
      *tail = cell;
      Log(0, 10, "cell add (no=%d main=%d sub=%d dev=%d)", r, row, column, 0);
    }
    Evaluate(side);
  }
}

void DrawHeader(int32_t side) {
  // The target header is the source header shifted by 350 pixels, the same distance as between the
  // two lists (120 and 470).
  const int32_t dx = side == 0 ? 0 : 350;
  Fill_Rect(120 + dx, 124, 300 + dx, 140, 0x003241);
  Fill_Rect(120 + dx, 140, 300 + dx, 180, 0x081928);
  const IdRow& row = g_sides[side][g_current[side]];
  char text[40];
  std::snprintf(text, sizeof text, "%d:  %s", g_current[side] + 1, row.label);
  Draw_Text(130 + dx, 128, text, 3, kHeaderText);
  int32_t state[2] = {};
  // Per kind, 0 means no cell, -1 only unavailable cells and 1 at least one available cell. Once 1
  // is reached, later unavailable cells cannot lower it, so one available directory draws the mark
  // in white.
  for (const IdCell* c = row.cells; c; c = c->next) state[c->row] = state[c->row] == 1 || c->available ? 1 : -1;
  if (state[0]) Draw_Text(140 + dx, 144, "SWR", 2, state[0] == 1 ? kWhite : kGrey);
  if (state[1]) Draw_Text(180 + dx, 144, "DME", 2, state[1] == 1 ? kWhite : kGrey);
  Screen_UpdateRect(120 + dx, 124, 300 + dx, 180);
}

// The unit directory name of a cell copied to a target row: ten characters, a row being one of the
// page's rows; false for any other row.
bool TargetName(const char* source, int32_t target_row, char* out, size_t size) {
  if (target_row < 0 || target_row >= g_page->rows || target_row >= kMaxRows) return false;
  // Target row 2 turns "SWR000D001" into "SWR000D003" on the unit page, where ids start at 1. On
  // the group page, row 5 turns it into "SWR005D001", keeping the unit part. The source needs at
  // least ten characters.
  if (g_page == &kUnit) std::snprintf(out, size, "%.7s%03d", source, target_row + 1);
  else std::snprintf(out, size, "%.3s%03d%.4s", source, target_row, source + 6);
  return true;
}

// On the unit page, switcher directories take part only when source and target are both among the
// first two rows, unit ids 1 and 2. With source 1 and target 3, only the DME directories are
// copied. The group page has no such limit.
bool SwitchersCopied() { return g_page != &kUnit || (g_current[0] <= 1 && g_current[1] <= 1); }

// The category directory of a side for a cell's column ("" when the cell names none).
bool CategoryDir(int32_t side, int32_t row, int32_t column, char* out, size_t size) {
  const char* device = RegionMap_GetDevice(g_page->category, row, column);
  if (!device || !device[0]) {
    std::printf("swrdme = %d, category = %d\n", row, column);
    return false;
  }
  const FilePane& p = FilePaneState[side];
  return FileAll_PlacePath(out, size, p.device, p.directory, device, true) == 0;
}

// Visits the selected source row's cells in map order and gives each its target name. Copy uses it
// for both the removal and the copy pass, so both follow the same selection rules. Access is asked
// again here instead of relying on the cached available flag.
void ForEachCopied(void (*each)(const IdCell& cell, const char* target)) {
  for (int32_t row = 0; row < 2; ++row)
    for (int32_t c = 0; c < kColumns; ++c) {
      // The map keeps the DME categories side by side: a cell's code names its category.
      const int32_t code = Code(row, c);
      if (code == 0 || (row == 0 && !SwitchersCopied())) continue;
      if (Region_GetState(g_page->category, code) != 2) continue;
      for (const IdCell* cell = g_sides[0][g_current[0]].cells; cell; cell = cell->next) {
        if (cell->row != row || cell->column != c) continue;
        char target[FILE_NAME_SIZE];
        if (TargetName(cell->name, g_current[1], target, sizeof target)) each(*cell, target);
      }
    }
}

// A unit's directory inside a frame-memory folder of a side; -1 (logged) when it would not fit.
int32_t FolderPath(int32_t side, int32_t folder, const char* unit, char* out, size_t size, bool slash) {
  const FilePane& p = FilePaneState[side];
  char dir[FILE_NAME_SIZE * 3];
  if (Text_Format(dir, sizeof dir, "folder path", "FMEMFOL/%s/%s", g_folders[folder], unit) < 0) return -1;
  return FileAll_PlacePath(out, size, p.device, p.directory, dir, slash);
}

// Two passes, with the removals flushed before the first copy request is built; mixed together, a
// removal could take away a directory just copied. Target directories are removed only where the
// source has a matching cell, so categories absent from the source keep their target contents.
void Copy() {
  Page_Redraw();
  ForEachCopied([](const IdCell& cell, const char* target) {
    char dir[FILE_PATH_SIZE * 2], path[FILE_PATH_SIZE * 2];
    if (!CategoryDir(FILE_PANE_B, cell.row, cell.column, dir, sizeof dir)) return;
    if (Text_Format(path, sizeof path, "unit path", "%s%s/", dir, target) == 0)
      File_RemoveDir(path, static_cast<FileReplyCallback>(nullptr), 0);
    // Frame-memory units also live inside the folders. The folder names come from the source, so
    // folders that exist only on the target are left alone.
    if (cell.row == 0 && cell.column == kFrameMemColumn && NewFrameMemoryMode)
      for (int32_t f = 0; f < g_folder_count; ++f)
        if (FolderPath(FILE_PANE_B, f, target, path, sizeof path, true) == 0)
          File_RemoveDir(path, static_cast<FileReplyCallback>(nullptr), 0);
  });
  FileAll_FlushCommands();
  FileSingle_DropStaleRequests();
  ForEachCopied([](const IdCell& cell, const char* target) {
    char from_dir[FILE_PATH_SIZE * 2], to_dir[FILE_PATH_SIZE * 2], from[FILE_PATH_SIZE * 2], to[FILE_PATH_SIZE * 2];
    if (!CategoryDir(FILE_PANE_A, cell.row, cell.column, from_dir, sizeof from_dir) ||
        !CategoryDir(FILE_PANE_B, cell.row, cell.column, to_dir, sizeof to_dir))
      return;
    // The source path ends in a slash and the target path does not; the folder requests below keep
    // the same form.
    if (Text_Format(from, sizeof from, "unit path", "%s%s/", from_dir, cell.name) == 0 &&
        Text_Format(to, sizeof to, "unit path", "%s%s", to_dir, target) == 0)
      FileReq_Add(&FileSingle_Requests, from, to);
    if (cell.row == 0 && cell.column == kFrameMemColumn && NewFrameMemoryMode)
      for (int32_t f = 0; f < g_folder_count; ++f)
        if (FolderPath(FILE_PANE_A, f, cell.name, from, sizeof from, true) == 0 &&
            FolderPath(FILE_PANE_B, f, target, to, sizeof to, false) == 0)
          FileReq_Add(&FileSingle_Requests, from, to);
  });
  // With nothing queued no job is started, and so no copy status triggers a rescan.
  if (FileSingle_Requests)
    File_CopyDirList(&FileSingle_Requests, [](int32_t, intptr_t) -> int32_t { return FileSingle_CheckResults(); }, 0);
}

void CopyRequest() {
  bool any = false;
  // A source row without an available cell makes the Copy button do nothing, not even show a
  // popup.
  for (const IdCell* c = g_sides[0][g_current[0]].cells; c && !any; c = c->next) any = c->available;
  if (!any) return;
  const FilePane& a = FilePaneState[FILE_PANE_A];
  const FilePane& b = FilePaneState[FILE_PANE_B];
  // The same place on both sides is refused even when two different ids are selected.
  if (a.device == b.device && std::strcmp(a.directory, b.directory) == 0) {
    OpenMessagePopup("Error", kErrorIcon,
                     "The Source and the target are the same\ndirectory.\n\nPlease change the source or the target\n"
                     "directory.");
    return;
  }
  g_confirm_pane = OpenConfirmPopup(g_page->title, kConfirmIcon,
                                    "This operation will cause the contents of \ntarget directory will be cleared "
                                    "before copying\nfiles.\n\n\nContinue?");
}

// Order matters: the setup resets the selection and labels, the scan drops old cells and queues
// directories, and only then can the listing start. The final evaluation finds no cells yet and
// leaves the rows grey; each arriving directory evaluates the side again.
void Rescan(int32_t side) {
  SideSetUp(side);
  SideScan(side);
  StartIdList();
  Evaluate(side);
}

void OnPaneQuit(intptr_t pane, intptr_t b) {
  if (pane == g_confirm_pane) {
    g_confirm_pane = 0;
    // Only answer 1 starts the copy; any other way of closing the popup leaves both places
    // untouched.
    if (b == 1) Copy();
    return;
  }
  for (int32_t side = 0; side < 2; ++side) {
    FilePane& fp = FilePaneState[side];
    if (pane == g_device_pane[side]) {
      g_device_pane[side] = 0;
      if (b != FILE_CODE_HDD && b != FILE_CODE_CARD && b != FILE_CODE_NETWORK) return;
      // The answer code carries the device number plus one in units of 0x100, so 0x200 would give
      // device 1. The check above lets only the three storage codes through, which keeps the
      // remembered index in range.
      const int32_t device = static_cast<int32_t>(b) / 0x100 - 1;
      fp.device = device;
      fp.label = FileSingle_DeviceLabel(device);
      // Each device remembers its own directory, so switching back to a device returns to the
      // place last chosen there.
      SafeStrCopy(fp.directory, fp.remembered[device - 1], sizeof fp.directory);
      if (device == FILE_DEVICE_MEMORY_CARD) Usb_Auto_Scan();
      Rescan(side);
    } else if (pane == g_dir_pane[side]) {
      g_dir_pane[side] = 0;
      const char* name = FileStore_DirAnswer(fp.device, static_cast<int32_t>(b));
      // A cancelled or unchanged choice skips the rescan and thereby keeps the current row
      // selection.
      if (!name || std::strcmp(name, fp.directory) == 0) return;
      SafeStrCopy(fp.directory, name, sizeof fp.directory);
      SafeStrCopy(fp.remembered[fp.device - 1], name, sizeof fp.remembered[0]);
      Rescan(side);
    }
  }
}

void OnButton(const char* path) {
  for (int32_t side = 0; side < 2; ++side) {
    char device[48], dir[48];
    std::snprintf(device, sizeof device, "LOCAL@File@Single@Device %c", 'A' + side);
    std::snprintf(dir, sizeof dir, "LOCAL@File@Single@Dir %c", 'A' + side);
    if (std::strcmp(path, device) == 0) {
      g_device_pane[side] = FileStore_OpenDevicePopup(false, side ? 460 : 110, 130);
    } else if (std::strcmp(path, dir) == 0) {
      g_dir_pane[side] = FileStore_OpenDirPopup(FilePaneState[side].device, side ? 560 : 210, 130,
                                                FilePaneState[side].directory);
    }
  }
  if (std::strcmp(path, "LOCAL@File@Single@L to R") == 0) CopyRequest();
}

// Returns 1 after leaving the page, when the cells of both sides are freed, and 0 after entering
// it.
int32_t Init(const IdCopyPage& page, int32_t on) {
  g_page = &page;
  if (!on) {
    FreeSide(0);
    FreeSide(1);
    return 1;
  }
  FileSingle_Category = page.category;
  for (int32_t side = 0; side < 2; ++side) {
    FilePane& fp = FilePaneState[side];
    if (fp.device == FILE_DEVICE_HDD && std::strcmp(fp.directory, "PWON_LD") == 0) {
      SafeStrCopy(fp.directory, "SYSTEM", sizeof fp.directory);
      SafeStrCopy(fp.remembered[FILE_DEVICE_HDD - 1], "SYSTEM", sizeof fp.remembered[0]);
    }
    // The register device is not one of the places these pages can list, so such a pane is moved
    // to the hard disk and its remembered directory.
    if (fp.device == FILE_DEVICE_REGISTER) {
      fp.device = FILE_DEVICE_HDD;
      fp.label = FileSingle_DeviceLabel(FILE_DEVICE_HDD);
      SafeStrCopy(fp.directory, fp.remembered[FILE_DEVICE_HDD - 1], sizeof fp.directory);
    }
  }
  SideSetUp(0);
  SideSetUp(1);
  Page_Redraw();
  SideScan(0);
  SideScan(1);
  // Started once after both scans, so that a single job covers the directories of both sides.
  StartIdList();
  Evaluate(0);
  Evaluate(1);
  Frame_SetRegionKind(page.category);
  return 0;
}

int32_t Proc(const IdCopyPage& page, uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  g_page = &page;
  switch (code) {
    case MSG_TICK:
      // Headers are drawn here only; the other handlers just set the mark.
      for (int32_t side = 0; side < 2; ++side)
        if (g_header[side]) {
          g_header[side] = false;
          DrawHeader(side);
        }
      break;
    case LMSG_LISTSEL:
      // List rows count from 0 and knob values from 1: selecting row 2 sets the knob to 3, and in
      // the knob case below value 3 selects row 2. The range checks keep the row index valid for
      // DrawHeader and the copy.
      if ((a == 1 || a == 2) && b >= 0 && b < page.rows) {
        g_current[a - 1] = static_cast<int32_t>(b);
        NB_SetVar(static_cast<int32_t>(a), static_cast<double>(b + 1));
        g_header[a - 1] = true;
      }
      break;
    case LMSG_KNOBVAR:
      if ((a == 1 || a == 2) && b >= 1 && b <= page.rows) {
        g_current[a - 1] = static_cast<int32_t>(b - 1);
        List_SetCurrentRow(static_cast<int32_t>(a), g_current[a - 1]);
        g_header[a - 1] = true;
      }
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a));
      break;
    case LMSG_PANEQUIT:
      if (a) OnPaneQuit(a, b);
      break;
    case LMSG_PANEREGION:
      // A region change affects access but not the directories found, so the existing cells are
      // evaluated again without a new listing.
      Evaluate(0);
      Evaluate(1);
      break;
    case LMSG_FILESTATUS:
      // Each listed path arrives as its own message. The job number must match, which keeps
      // results of other listings out of the rows.
      if (a == FILE_OP_ID_COPY && b != 0 && b == g_id_job && c) {
        OnUnitDirectory(reinterpret_cast<const char*>(c));
      } else if (a == FILE_OP_COPY_DIR_LIST) {
        Rescan(0);
        Rescan(1);
      }
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace

int32_t UnitIdCopy_Init(int32_t on) { return Init(kUnit, on); }
int32_t UnitIdCopy_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) { return Proc(kUnit, code, a, b, c, d); }
int32_t GroupIdCopy_Init(int32_t on) { return Init(kGroup, on); }
int32_t GroupIdCopy_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  return Proc(kGroup, code, a, b, c, d);
}

// The captions of buttons 1 to 4 are filled in by SideSetUp from the pane state. The paths,
// without their "#*" ending, are the strings OnButton compares, so both places must change
// together.
const ButtonRecord IdCopyButtons[] = {
    {1, "", nullptr, BT_PULLDOWN, 120, 80, 208, 119, BT_GENERIC, {"LOCAL@File@Single@Device A#*"}, KNOB_NONE, 0},
    {2, "", nullptr, BT_PULLDOWN, 220, 80, 308, 119, BT_GENERIC, {"LOCAL@File@Single@Dir A#*"}, KNOB_NONE, 0},
    {3, "", nullptr, BT_PULLDOWN, 470, 80, 558, 119, BT_GENERIC, {"LOCAL@File@Single@Device B#*"}, KNOB_NONE, 0},
    {4, "", nullptr, BT_PULLDOWN, 570, 80, 658, 119, BT_GENERIC, {"LOCAL@File@Single@Dir B#*"}, KNOB_NONE, 0},
    {5, "Copy", nullptr, BT_ARROW_RIGHT, 357, 240, 441, 305, BT_GENERIC, {"LOCAL@File@Single@L to R#*"}, KNOB_NONE, 0},
    {},
};
// List numbers 1 and 2 are the source and target sides plus one, as ListOf computes and the
// selection messages expect.
const ListRecord IdCopyLists[] = {
    {1, 2, 12, 120, 190, {"No", "ID"}, {50, 130}, {LIST_SEPARATOR_NONE}, 0, 0, 0, 190, 430, 1},
    {2, 2, 12, 470, 190, {"No", "ID"}, {50, 130}, {LIST_SEPARATOR_NONE}, 0, 0, 0, 190, 430, 1},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Knob numbers match the list numbers, which lets Proc use the same index arithmetic for both.
const KnobRecord IdCopyKnobs[] = {
    {1, "Source", 16, 1, 17, "Panel@Common@Knob0", 1},
    {2, "Target", 16, 1, 17, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair UnitIdCopyPair = {UnitIdCopy_Proc, UnitIdCopy_Init};
const PageProcPair GroupIdCopyPair = {GroupIdCopy_Proc, GroupIdCopy_Init};
