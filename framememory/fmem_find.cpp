// The name search of the frame-memory file panes: a match in the rows a pane shows, then folder by
// folder through the pane's device, each folder read into a staging copy that is handed to the
// pane only when it holds a match; an exact search that finds nothing is repeated as a search for
// names that contain the text.
#include <cstring>
#include <utility>

#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/region.h"
#include "core/listeners.h"
#include "core/settings.h"
#include "core/text.h"
#include "framememory/fm_model.h"
#include "framememory/fmem_file.h"

// Finds a row by name in the pane that FmemFile_FindPane selects. Register folders are built and
// searched within one call, while device folders are listed by a File_Find job, so there the walk
// pauses after each start and FmemFind_OnStagedEnd resumes it. That function searches the staged
// rows and then either commits them to the pane or clears them and starts the next folder.
// g_search carries the start row, direction, match mode and folder position from step to step, and
// g_staged holds the folder under test.
int32_t FmemFind_StagedJob = 0;
int32_t FmemFind_FoundRow = -1;

namespace {

constexpr size_t kPathSize = 256;  // 255 characters

struct Search {
  // Can lie just outside the rows: FmemFind_Step passes -1 before row 0 and row_count after the
  // last row, and then the first scan of the shown rows is skipped.
  int32_t start = 0;
  int32_t contains = 0;
  // 1 walks rows and folders upwards, 0 downwards.
  int32_t direction = 1;
  int32_t folder_index = 0;
  // Used by the device walk only; arriving here again means that every other folder was read.
  int32_t start_folder = 0;
};
Search g_search;

// The staging copy: a pane's contents that no list shows.
FmemFileRow g_staged_rows[FMEM_PANE_ROWS];
// The rows pointer is exchanged by every swap, so after a commit it is the pane's former array.
// Reach the staged rows through g_staged.rows, not through g_staged_rows.
FmemPane g_staged = [] {
  FmemPane p{};
  p.rows = g_staged_rows;
  return p;
}();

bool ValidPane(int32_t pane) { return pane >= 0 && pane < FMEM_PANES; }
bool IsFileDevice(int32_t device) { return device >= FMEM_DEVICE_HDD && device <= FMEM_DEVICE_NETWORK; }
int32_t Pane() { return FmemFile_FindPane; }
int32_t ListOf(int32_t pane) { return pane == FMEM_PANE_B ? 2 : 1; }

// Exchanges pointers and counts, not row data. The folder name is not among them, so it stays with
// its pane.
void SwapContents(FmemPane& a, FmemPane& b) {
  std::swap(a.rows, b.rows);
  std::swap(a.files, b.files);
  std::swap(a.file_count, b.file_count);
  std::swap(a.file_capacity, b.file_capacity);
  std::swap(a.views, b.views);
  std::swap(a.view_count, b.view_count);
  std::swap(a.row_count, b.row_count);
  std::swap(a.current_row, b.current_row);
}

// Runs fn with the staging copy in the pane's place and every list write held back.
template <class Fn>
void WithStaged(int32_t pane, Fn fn) {
  // The shared row-building functions address FmemPanes[pane], so the swap makes them fill the
  // staging copy instead. The flag covers both swaps. It returns to 0, not to its earlier value,
  // and a nested call for the same pane would swap the shown contents back in, so fn must not call
  // WithStaged.
  FmemFile_Quiet = 1;
  SwapContents(FmemPanes[pane], g_staged);
  fn();
  SwapContents(FmemPanes[pane], g_staged);
  FmemFile_Quiet = 0;
}

bool Matches(const FmemFileRow& row) {
  // An unnamed row is an empty slot and no match in either mode.
  if (!row.name[0]) return false;
  return g_search.contains ? Str_ContainsNoCase(row.name, FmemFile_FindText) != 0
                           : Str_CaseCompare(row.name, FmemFile_FindText) == 0;
}

// The pane's own rows from `from` to `to` (inclusive, either direction); the first match or -1.
int32_t SearchShown(int32_t pane, int32_t from, int32_t to) {
  const FmemPane& p = FmemPanes[pane];
  const int32_t step = from <= to ? 1 : -1;
  // The bounds test also ends the scan at once for an empty pane or a start outside the rows.
  for (int32_t r = from; r >= 0 && r < p.row_count; r += step) {
    if (Matches(p.rows[r])) return r;
    if (r == to) break;
  }
  return -1;
}

// A match in the shown rows: 2 when it is the current row (nothing changes), else 1.
int32_t TakeShownMatch(int32_t pane, int32_t row) {
  // Closed before the comparison, so the search is over even when the match is the current row.
  FmemFind_CloseFindPopup();
  if (row == FmemPanes[pane].current_row) return 2;
  FmemFile_SetCurrentRow(pane, row);
  return 1;
}

const FmemDirList* FolderListOf(int32_t pane) {
  const int32_t device = FilePaneState[pane].device;
  return device == FMEM_DEVICE_REGISTER ? &FmemRegisterFolders : FmemFile_FolderList(pane, device);
}

// Wraps at both ends: with 4 folders, forward from 3 gives 0 and backward from 0 gives 3.
int32_t StepFolder(int32_t index, int32_t n) {
  if (n < 1) return 0;
  if (g_search.direction) return index + 1 >= n ? 0 : index + 1;
  return index - 1 < 0 ? n - 1 : index - 1;
}

// Every other folder was read: the part of the shown rows not searched at the start, then the
// contains search, or the end.
int32_t AfterAllFolders(int32_t pane) {
  const FmemPane& p = FmemPanes[pane];
  const int32_t row = g_search.direction ? SearchShown(pane, 0, g_search.start - 1)
                                         : SearchShown(pane, p.row_count - 1, g_search.start + 1);
  // SearchShown tests its first row before it looks at the end. A forward search from row 0 asks
  // for 0 to -1 and still tests row 0, which was searched at the start; this comparison drops such
  // a hit.
  if (row >= 0 && (g_search.direction ? row < g_search.start : row > g_search.start)) return TakeShownMatch(pane, row);
  if (!g_search.contains) {
    // The repeat sets contains to 1, so it can happen only once; a second fruitless round reaches
    // the popup close below.
    FmemFind_Search(g_search.start, g_search.direction, 1);
    return 0;
  }
  FmemFind_CloseFindPopup();
  return 0;
}

int32_t KindCount(int32_t slot) {
  switch (FmemFile_Kind) {
    case FMEM_KIND_CLIP: return FMCtrl_FolderClipCount(slot);
    case FMEM_KIND_EXT_CLIP: return FMCtrl_FolderExtClipCount(slot);
    case FMEM_KIND_ALL: return FMCtrl_FolderStillCountAll(slot);
    default: return FMCtrl_FolderStillCount(slot);
  }
}

}  // namespace

// Ends the busy state of a search. The id is zeroed after the close, so a second call closes
// nothing.
int32_t FmemFind_CloseFindPopup() {
  if (FmemFile_FindPaneId) ClosePopup(FmemFile_FindPaneId);
  FmemFile_FindPaneId = 0;
  FmemFile_FindReopen = 1;
  FmemFile_FindBusy = 0;
  return 0;
}

int32_t FmemFind_OnSearchText(const char* text) {
  SafeStrCopy(FmemFile_FindText, text ? text : "", sizeof FmemFile_FindText);
  if (!FmemFile_FindText[0]) {
    FmemFile_FindReopen = 1;
    return -1;
  }
  // Set before the search starts, because a match in the shown rows closes the popup and clears
  // this flag within the call.
  FmemFile_FindBusy = 1;
  FmemFind_Search(0, 1, 0);
  return 0;
}

int32_t FmemFind_Step(int32_t direction) {
  if (!FmemFile_FindText[0] || !ValidPane(Pane())) return -1;
  FmemFile_FindBusy = 1;
  SetFindPopupBusy(1);
  const int32_t current = FmemPanes[Pane()].current_row;
  // Starting beside the current row keeps it from being found again: from row 4 the search begins
  // at 5 or 3. Stepping looks for names that contain the text from the outset.
  FmemFind_Search(direction ? current + 1 : current - 1, direction ? 1 : 0, 1);
  return 0;
}

// Returns 0 when a search ran or is under way, and -1 for a bad pane or device or when the match
// is already the current row.
int32_t FmemFind_Search(int32_t start, int32_t direction, int32_t contains) {
  const int32_t pane = Pane();
  if (!ValidPane(pane)) return -1;
  const int32_t device = FilePaneState[pane].device;
  if (device != FMEM_DEVICE_REGISTER && !IsFileDevice(device)) return -1;
  // Drops whatever an earlier walk left in the staging copy, so its rows cannot mix with the first
  // folder of this one.
  FmemFind_ClearStaged();
  FmemFind_FoundRow = -1;
  g_search.start = start;
  g_search.direction = direction ? 1 : 0;
  g_search.contains = contains ? 1 : 0;
  const FmemPane& p = FmemPanes[pane];
  if (start >= 0 && start < p.row_count) {
    const int32_t row = SearchShown(pane, start, direction ? p.row_count - 1 : 0);
    if (row >= 0) return TakeShownMatch(pane, row) == 2 ? -1 : 0;
  }
  if (device == FMEM_DEVICE_REGISTER) {
    FmemFind_SearchRegisterFolders();
    return 0;
  }
  // A folder that the list does not hold (it is being read again) starts the walk at "DEFAULT".
  const FmemDirList* list = FolderListOf(pane);
  int32_t start_folder = 0;
  for (int32_t i = 0; list && i < list->count; ++i)
    if (std::strcmp(list->entries[i].name, FmemPanes[pane].folder) == 0) {
      start_folder = i;
      break;
    }
  // Both start equal; FmemFind_NextFolder steps before it compares, so the walk does not end on
  // its first call.
  g_search.start_folder = g_search.folder_index = start_folder;
  FmemFind_NextFolder();
  return 0;
}

// Returns 1 while a listing job is running; the walk then continues from FmemFind_OnStagedEnd.
int32_t FmemFind_NextFolder() {
  const int32_t pane = Pane();
  if (!ValidPane(pane) || !IsFileDevice(FilePaneState[pane].device)) return -1;
  const FmemDirList* list = FolderListOf(pane);
  const int32_t n = list ? list->count : 0;
  g_search.folder_index = StepFolder(g_search.folder_index, n);
  // With a single folder the step lands on the start folder at once, so nothing is listed.
  if (n < 1 || g_search.folder_index == g_search.start_folder) return AfterAllFolders(pane);
  if (FmemFind_LoadStagedFolder(g_search.folder_index) < 0) {
    // Without a job no end call will follow, so the search has to finish here.
    FmemFind_CloseFindPopup();
    return 0;
  }
  return 1;
}

int32_t FmemFind_SearchRegisterFolders() {
  const int32_t pane = Pane();
  if (!ValidPane(pane) || FilePaneState[pane].device != FMEM_DEVICE_REGISTER) return -1;
  const int32_t n = FmemRegisterFolders.count;
  g_search.folder_index = FmemFile_RegFolderInUse;
  // Takes n - 1 steps, which leaves out the folder in use: with 4 folders and folder 2 in use, a
  // forward search reads 3, 0 and 1.
  for (int32_t i = 0; i < n - 1; ++i) {
    g_search.folder_index = StepFolder(g_search.folder_index, n);
    if (FmemFind_BuildStagedRegisterRows(pane, g_search.folder_index) == 1) return 1;
  }
  return AfterAllFolders(pane);
}

int32_t FmemFind_LoadStagedFolder(int32_t folder_index) {
  const int32_t pane = Pane();
  if (!ValidPane(pane)) return -1;
  const FilePane& fp = FilePaneState[pane];
  const FmemDirList* list = FolderListOf(pane);
  if (!list || folder_index < 0 || folder_index >= list->count) return -1;
  const char* folder = list->entries[folder_index].name;
  // The default folder is the region's category directory itself; the others lie under FMEMFOL.
  const bool whole = std::strcmp(folder, FMEM_DEFAULT_FOLDER) == 0;
  const char* category = Region_GetName(FMEM_REGION_KIND) ? Region_GetName(FMEM_REGION_KIND) : "FRAMEMEM";
  constexpr const char* kWhat = "find: folder path";
  char root[kPathSize];
  // Text_Format reports success as 0, so this start value and a failed root both skip the second
  // format and end in -1.
  int32_t made = -1;
  switch (fp.device) {
    case FMEM_DEVICE_HDD:
      made = Text_Format(root, sizeof root, kWhat, "MYHOST:%suser/root/%s/", GL_RegistDataPath, fp.directory);
      break;
    case FMEM_DEVICE_MEMORY_CARD:
      made = Text_Format(root, sizeof root, kWhat, "MYHOST:%s%s/", GL_ImportDataPath, fp.directory);
      break;
    case FMEM_DEVICE_NETWORK:
      made = Text_Format(root, sizeof root, kWhat, "MYHOST:/var/nfs/user/root/%s/", fp.directory);
      break;
    default: return -1;
  }
  char path[kPathSize];
  if (made == 0) {
    made = whole ? Text_Format(path, sizeof path, kWhat, "%s%s/", root, category)
                 : Text_Format(path, sizeof path, kWhat, "%sFMEMFOL/%s/", root, folder);
  }
  if (made != 0) return -1;
  const int32_t job = File_Find(path, "*.*.*", static_cast<FileFindCallback>(nullptr), 0);
  if (job <= 0) return -1;
  FmemFind_StagedJob = job;
  return 0;
}

int32_t FmemFind_OnStagedFile(const char* path, const char* info) {
  const int32_t pane = Pane();
  if (!ValidPane(pane) || !path) return -1;
  int32_t result = 0;
  WithStaged(pane, [&] { result = FmemFile_OnFoundFile(path, info, pane); });
  return result;
}

int32_t FmemFind_OnStagedEnd() {
  // Cleared first, because FmemFind_NextFolder below may store the id of a new job.
  FmemFind_StagedJob = 0;
  const int32_t pane = Pane();
  if (!ValidPane(pane)) return -1;
  WithStaged(pane, [&] { FmemFile_OnFindEnd(pane); });
  FmemFind_SearchStaged();
  if (FmemFind_FoundRow < 0) {
    FmemFind_ClearStaged();
    return FmemFind_NextFolder();
  }
  return FmemFind_CommitStaged(pane);
}

int32_t FmemFind_BuildStagedRegisterRows(int32_t pane, int32_t folder_index) {
  if (!ValidPane(pane)) return 0;
  WithStaged(pane, [&] {
    FmemFile_BuildRegisterRows(pane, folder_index);
    const int32_t rows = KindCount(folder_index);
    // The count is set here from the folder's count for the current kind, capped at the size of
    // the row array.
    FmemPanes[pane].row_count = rows < FMEM_PANE_ROWS ? rows : FMEM_PANE_ROWS;
  });
  FmemFind_SearchStaged();
  if (FmemFind_FoundRow < 0) {
    FmemFind_ClearStaged();
    return 0;
  }
  FmemFind_CommitStaged(pane);
  return 1;
}

int32_t FmemFind_SearchStaged() {
  FmemFind_FoundRow = -1;
  const int32_t n = g_staged.row_count;
  for (int32_t k = 0; k < n; ++k) {
    const int32_t r = g_search.direction ? k : n - 1 - k;
    // A name match alone is not enough: the row must also have at least one shown cell, or the
    // pane would be handed a row with nothing to see.
    if (Matches(g_staged.rows[r]) && FmemFile_CountShownCells(&g_staged.rows[r]) >= 1) {
      FmemFind_FoundRow = r;
      break;
    }
  }
  return FmemFind_FoundRow;
}

int32_t FmemFind_ClearStaged() {
  // The pane only lends its place for the swap; its own contents return untouched, so pane A
  // serves when none is valid.
  const int32_t pane = ValidPane(Pane()) ? Pane() : FMEM_PANE_A;
  WithStaged(pane, [&] { FmemFile_FreePane(pane); });
  g_staged.current_row = 0;
  return 0;
}

int32_t FmemFind_CommitStaged(int32_t pane) {
  if (!ValidPane(pane)) return -1;
  FmemFind_CloseFindPopup();
  // The register folder in use is the register folder a Register pane was last built from: the
  // next search of a Register pane starts there and an import into the registers moves its stills
  // into it. A store's folder is none of them: taking its index would start the other pane's
  // register search from a folder it never showed and file imported stills into that folder.
  if (FilePaneState[pane].device == FMEM_DEVICE_REGISTER) FmemFile_RegFolderInUse = g_search.folder_index;
  // The folder setters take codes from 1, so folder index 0 becomes code 1.
  const int32_t code = g_search.folder_index + 1;
  if (pane == FMEM_PANE_A) FmemFile_SetFolder(code);
  else if (pane == FMEM_PANE_B) FmemFile_SetFolderB(code);
  else FmemFileB_SetFolder(code);
  // Frees the old contents while they are still in the pane; after the swap this call would free
  // the rows just found.
  FmemFile_FreePane(pane);
  SwapContents(FmemPanes[pane], g_staged);
  g_staged.row_count = 0;
  g_staged.current_row = 0;
  FmemPane& p = FmemPanes[pane];
  p.current_row = 0;
  // The rows were built with list writes held back, so every cell has to be written now.
  for (int32_t r = 0; r < p.row_count; ++r) {
    List_SetCell(ListOf(pane), 0, r, NumString(r + 1));
    FmemFile_ShowRow(p.rows, r, pane);
  }
  FmemFile_UpdateSelection(pane);
  if (pane == FMEM_PANE_A) FmemFile_RangeMark[FMEM_PANE_B] = 0;
  if (pane == FMEM_PANE_B) FmemFile_RangeMark[FMEM_PANE_A] = 0;
  FmemFile_SetCurrentRow(pane, FmemFind_FoundRow);
  if (pane == FMEM_PANE_C) FmemFileB_SetButtonLabels();
  else FmemFile_SetButtonLabels();
  return 1;
}

int32_t FmemFile_SetCurrentRow(int32_t pane, int32_t row) {
  if (!ValidPane(pane)) return -1;
  FmemPane& p = FmemPanes[pane];
  if (row < 0) row = 0;
  p.current_row = row;
  const int32_t list = ListOf(pane);
  if (pane == FMEM_PANE_C) {
    NB_SetVar(1, row + 1);
    if (row + FmemFile_SelCount > p.row_count) {
      // Keeps the range inside the pane, but never below 1: with 10 rows, row 8 and a count of 5,
      // the count becomes 2.
      FmemFile_SelCount = p.row_count - row < 1 ? 1 : p.row_count - row;
      NB_SetVar(3, FmemFile_SelCount);
      List_SetAll(1, 0);
    }
    List_SelectRange(1, row, FmemFile_SelCount, 1);
    FmemFile_RangeMark[FMEM_PANE_C] = 1;
    FmemFileB_DetailMark = 1;
    return 0;
  }
  const int32_t other = pane == FMEM_PANE_A ? FMEM_PANE_B : FMEM_PANE_A;
  FmemPane& o = FmemPanes[other];
  NB_SetVar(pane == FMEM_PANE_A ? 1 : 2, row + 1);
  // One count serves both panes, so it is cut to what remains in each. With 5 selected, row 7 of
  // 10 leaves 3, and the other pane at row 1 of 3 leaves 2, so the count is 2.
  int32_t count = FmemFile_SelCount;
  if (row + count > p.row_count) count = p.row_count - row;
  if (o.current_row + count > o.row_count) count = o.row_count - o.current_row;
  FmemFile_SelCount = count < 1 ? 1 : count;
  if (o.row_count > 0) List_SelectRange(ListOf(other), o.current_row, FmemFile_SelCount, 2);
  NB_SetVar(3, FmemFile_SelCount);
  List_SetAll(1, 0);
  List_SetAll(2, 0);
  List_SelectRange(list, row, FmemFile_SelCount, 1);
  FmemFile_RangeMark[pane] = 1;
  return 0;
}
