// The frame-memory category of the File@All page (New Frame Memory Mode): folder by folder saves
// with fresh numbers, loads that list the storage place's folders, search each, pair main and sub
// files, refuse duplicate names and rebuild the folders on the switcher, and directory copies.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "components/button_ops.h"
#include "components/panes.h"
#include "components/region.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/log.h"
#include "core/net.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "files/file_all.h"
#include "framememory/fm_model.h"
#include "framememory/fmem_file.h"

// Fills the File@Single request queue with path pairs for frame-memory files; the transfers run
// elsewhere. Save and copy queue in one pass, but a load is a chain: FileAllFm_Load starts the
// folder listing, its end starts the first search, and each search end seen by FileAllFm_OnMessage
// starts the next folder or finishes. One search runs at a time, and g_folder_index tells which
// folder the files merged into g_files belong to. Every path goes through FileAllFm_MakePath,
// which reads folder names from FileAllFm_Folders, so that table must be filled first.
FileAllFmFolder FileAllFm_Folders[FILE_ALL_FM_FOLDERS];
int32_t FileAllFm_FolderCount = 1;

namespace {

constexpr int32_t kClearKey = 8, kErrorIcon = 2, kClearWaitMs = 5000;
constexpr int32_t kLogFile = 20, kLogWarn = 3;
constexpr int32_t kFmKind = 23;
constexpr int32_t kPathSize = 256, kLoadPathSize = 128;

// One still as found on storage. The record itself holds the first switcher's files and second
// those of another switcher; main and sub both at -1 mean nothing was found for the first switcher
// yet.
struct FmItem {
  int32_t main, sub;  // file numbers (0-based), -1 none
  uint32_t ext;       // 1 ext clip "FMEX"
  // folder is an index into FileAllFm_Folders; paired turns 1 once main and sub have both arrived,
  // so a third file cannot join.
  uint16_t folder, paired;
  uint32_t sfa;
  // unit keeps the whole word from the found path, including the bits above FILE_UNIT_INDEX that
  // decide how the source directory is spelled.
  uint32_t row, column, unit;
  char name[FILE_NAME_SIZE];
  FmItem* second;  // the files of switchers other than the first (owned)
};

FmItem* g_files = nullptr;
int32_t g_file_count = 0;
int32_t g_file_capacity = 0;
constexpr int32_t kFileGrowStep = 256;
int32_t g_folder_index = 0;
// 0 when no search runs; messages are matched against this job number.
int32_t g_search_job = 0;
int32_t g_listing = 0;
int32_t g_listing_job = 0;
char g_listed[kPathSize] = "";  // what a listed folder path begins with

// The first letter is M for main or S for sub, so "MCLIP" and "SCLIP" compare equal here. The view
// points into the given buffer and must not outlive it.
std::string_view AfterLetter(const char* name) { return name[0] ? std::string_view(name + 1) : std::string_view(); }

// Row 0 is fixed as DEFAULT and stands for the FRAMEMEM directory, so named folders start at row
// 1.
void ResetFolders() {
  std::memset(FileAllFm_Folders, 0, sizeof FileAllFm_Folders);
  SafeStrCopy(FileAllFm_Folders[0].name, "DEFAULT", sizeof FileAllFm_Folders[0].name);
  FileAllFm_FolderCount = 1;
}

// The FRAMEMEM or FMEMFOL directory of a place ("" for a device without a path rule).
int32_t PlaceDir(char* out, size_t size, int32_t device, const char* directory, const char* dir) {
  // Just the bare "FMEMFOL" takes the folder rule; "FMEMFOL/NEWS" falls through to the general
  // rule, where FTP is passed as device -1.
  if (std::strcmp(dir, "FMEMFOL") == 0) return FileAll_FolderDirPath(out, size, device, directory);
  return FileAll_PlacePath(out, size, device == FILE_DEVICE_FTP ? -1 : device, directory, dir, true);
}

// Ext-clip marks the frame-memory keys carry in their extra word: bit 0 ext, bits 8-15 folder, bit 16 SFA.
uint32_t Extra(uint32_t ext, int32_t folder, uint32_t sfa) {
  // For example, an ext clip in folder 3 without SFA gives 0x301.
  return (ext & 1) | (static_cast<uint32_t>(folder & 0xFF) << 8) | ((sfa & 1) << 16);
}

// Bit 0 of CcrConfigFlag decides the ending: set turns ".SFM" into ".SFA", clear does the reverse.
// A path that already has the wanted ending stays as it is.
void FixExtension(char* path) {
  const bool sfa = (CcrConfigFlag & 1) != 0;
  if (char* at = std::strstr(path, sfa ? ".SFM" : ".SFA")) at[3] = sfa ? 'A' : 'M';
}

// Slots are 0 normal and 2 ext for the first switcher, 1 and 3 for all other switchers together.
// The value before the increment is returned, so numbering starts at 0, written as "_001".
int32_t NextNumber(int32_t counters[4], bool ext, int32_t unit) { return counters[(ext ? 2 : 0) + (unit > 0 ? 1 : 0)]++; }

}  // namespace

// Builds the register form "<id>:FMEM_005.SFM" or the storage form
// "<base>SWR0001/MCLIP.FMEM_005.SFM" for key number 4. The still name appears only in the storage
// form. A key that breaks a rule returns -1 and leaves out empty, and callers skip that file.
int32_t FileAllFm_MakePath(const RegFileKey& key, char* out, int32_t device, const char* directory, size_t size) {
  if (size) out[0] = '\0';
  const int32_t folder = static_cast<int32_t>(key.extra >> 8 & 0xFF);
  const bool ext = (key.extra & 1) != 0, sfa = (key.extra >> 16 & 1) != 0;
  char category[FILE_NAME_SIZE + 8];
  if (folder == 0) SafeStrCopy(category, "FRAMEMEM", sizeof category);
  else if (folder < FILE_ALL_FM_FOLDERS) std::snprintf(category, sizeof category, "FMEMFOL/%s", FileAllFm_Folders[folder].name);
  else return -1;
  char base[kPathSize] = "";
  if (device != FILE_DEVICE_REGISTER && PlaceDir(base, sizeof base, device, directory, category) < 0) return -1;
  // The region given by main and sub must be one tagged "SFM"; other regions get no path.
  const char* tag = RegionMap_GetTag(kFmKind, key.main, key.sub);
  if (!tag || std::strcmp(tag, "SFM") != 0) return -1;
  const uint32_t u = key.unit & FILE_UNIT_INDEX;
  if (static_cast<int32_t>(u) >= ActiveSwrCount || !ActiveSwr[u]) return -1;
  const char* id = ActiveSwr[u]->id;
  char unit[FILE_NAME_SIZE + 8];
  // Without bits above the index, the directory is "SWR000" plus the id from its seventh character
  // on, hence the length check. With such bits set, or for the register, the id is used whole.
  if (device != FILE_DEVICE_REGISTER && (key.unit & ~FILE_UNIT_INDEX) == 0) {
    if (std::strlen(id) < 7) return -1;
    std::snprintf(unit, sizeof unit, "SWR000%s", id + 6);
  } else {
    SafeStrCopy(unit, id, sizeof unit);
  }
  char name[FILE_NAME_SIZE];
  SafeStrCopy(name, key.name, sizeof name);
  if (device == FILE_DEVICE_MEMORY_CARD) Name_SanitizeKeepDot(name);
  if (device != FILE_DEVICE_REGISTER && !RegFile_NameFitsPath(name)) return -1;
  char number[16];
  // Key numbers count from 0 and names from 1. The field stays four characters wide up to 9999:
  // 998 gives "_999", 999 gives "1000".
  if (key.number + 1 > 999) std::snprintf(number, sizeof number, "%04d", key.number + 1);
  else std::snprintf(number, sizeof number, "_%03d", key.number + 1);
  if (device == FILE_DEVICE_REGISTER)
    std::snprintf(out, size, "%s:%s%s.%s", unit, ext ? "FMEX" : "FMEM", number, sfa ? "SFA" : "SFM");
  else
    std::snprintf(out, size, "%s%s/%s.%s%s.%s", base, unit, name, ext ? "FMEX" : "FMEM", number, sfa ? "SFA" : "SFM");
  return 0;
}

// Uses the save place, which loads share. An index outside the filled rows gives "" and -1.
// SearchFolder does not use this for row 0, whose files lie in FRAMEMEM.
int32_t FileAllFm_FolderPath(char* out, int32_t folder_index, size_t size) {
  if (folder_index < 0 || folder_index >= FileAllFm_FolderCount) return out[0] = '\0', -1;
  char dir[FILE_NAME_SIZE + 8];
  std::snprintf(dir, sizeof dir, "FMEMFOL/%s", FileAllFm_Folders[folder_index].name);
  return PlaceDir(out, size, FileAll_SaveDevice, FileAll_SaveDir, dir);
}

// Frame memory excludes the other categories: selecting it deselects the whole table, forces
// clearing on and inhibits the clear key. Deselecting releases the key but leaves the clear flag
// and the other selections as they are.
int32_t FileAllFm_Toggle() {
  FileAll_FrameMemSelected = !FileAll_FrameMemSelected;
  if (FileAll_FrameMemSelected) {
    FileAll_ClearBeforeLoad = 1;
    BT_SetInhibit(kClearKey, 1);
    for (FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c) c->selected = 0;
  } else {
    BT_SetInhibit(kClearKey, 0);
  }
  return FileAll_PostStates();
}

// Other devices are refused with -1. A return of 0 does not tell whether the removals succeeded,
// since their results are not looked at.
int32_t FileAllFm_ClearTarget(int32_t device, const char* directory) {
  if (device != FILE_DEVICE_HDD && device != FILE_DEVICE_MEMORY_CARD && device != FILE_DEVICE_NETWORK) return -1;
  char path[kPathSize];
  for (const char* dir : {"FRAMEMEM", "FMEMFOL"})
    if (PlaceDir(path, sizeof path, device, directory, dir) == 0)
      File_RemoveDir(path, static_cast<FileReplyCallback>(nullptr), 0);
  return 0;
}

int32_t FileAllFm_Save() {
  FileSingle_Category = kFmKind;
  ResetFolders();
  // Slot 0 is skipped because ResetFolders has already written DEFAULT; folders past the 40 rows
  // are not saved.
  for (int32_t slot = 1; slot < FMCtrl_FolderCount() && FileAllFm_FolderCount < FILE_ALL_FM_FOLDERS; ++slot)
    SafeStrCopy(FileAllFm_Folders[FileAllFm_FolderCount++].name, FMCtrl_GetFolder(slot)->name, FILE_NAME_SIZE);
  for (int32_t f = 0; f < FileAllFm_FolderCount; ++f) {
    // Stills carry the folder's number, while the path key carries the table row f, so the two
    // must not be mixed up.
    const int32_t number = FMCtrl_GetFolderNumber(f);
    // Fresh counters per folder: each folder is a directory of its own, and its file numbers start
    // again at "_001".
    int32_t counters[4] = {};
    for (int32_t k = 0; k < FMCtrl_StillCount(); ++k) {
      const FmStillEntry* still = FMCtrl_GetStill(k);
      if (!still || still->folder != number) continue;
      const bool ext = FMCtrl_StillIsExt(k) != 0;
      char still_name[13];
      SafeStrCopy(still_name, FMCtrl_GetStillName(k), sizeof still_name);
      for (int32_t channel = 0; channel < 2; ++channel) {
        if (channel == 0 ? !FMCtrl_StillHasMain(k) : !FMCtrl_StillHasSub(k)) continue;
        int32_t reg = FMCtrl_GetStillReg(k, channel);
        // Register numbers from 16384 up are folded back, so 16390 becomes 6.
        if (reg >= 16384) reg -= 16384;
        for (int32_t u = 0; u < ActiveSwrCount && u < DEVICE_RECORDS; ++u) {
          RegFileKey key{};
          key.number = reg;
          key.main = 0;
          key.sub = u;
          key.unit = static_cast<uint32_t>(u);
          key.extra = Extra(ext, f, 0);
          std::snprintf(key.name, sizeof key.name, "%c%s", channel == 0 ? 'M' : 'S', still_name);
          char from[kPathSize], to[kPathSize];
          if (FileAllFm_MakePath(key, from, FILE_DEVICE_REGISTER, "", sizeof from) < 0) continue;
          // The source path needs the register number, so the fresh number may replace it only
          // after that path is built. A source that fails uses up no number.
          key.number = NextNumber(counters, ext, u);
          if (FileAllFm_MakePath(key, to, FileAll_SaveDevice, FileAll_SaveDir, sizeof to) < 0) continue;
          FixExtension(from);
          FixExtension(to);
          FileReq_Add(&FileSingle_Requests, from, to);
        }
      }
    }
  }
  return 0;
}

// Queues up to two requests to the same target path: the category's source directory and the
// FMEMFOL tree. An empty target queues nothing; a missing source drops only its own request.
int32_t FileAllFm_Copy() {
  FileSingle_Category = kFmKind;
  char from[kPathSize], to[kPathSize];
  FileAll_CopyTargetPath(to, sizeof to);
  if (!to[0]) return 0;
  FileAll_CopySourcePath(from, sizeof from);
  if (from[0]) FileReq_Add(&FileSingle_Requests, from, to);
  if (FileAll_PlacePath(from, sizeof from, FileAll_CopySrcDevice, FileAll_CopySrcDir, "FMEMFOL", true) == 0)
    FileReq_Add(&FileSingle_Requests, from, to);
  return 0;
}

// Each item owns its second record, so those go before the array. FinishLoad leaves the list
// standing; the next FileAllFm_Load calls this before collecting again.
int32_t FileAllFm_FreeFiles() {
  for (int32_t i = 0; i < g_file_count; ++i) MemFree(g_files[i].second);
  MemFree(g_files);
  g_files = nullptr;
  g_file_count = 0;
  g_file_capacity = 0;
  return 0;
}

namespace {

void CloseProgress() {
  ClosePopup(FileAll_ProgressPane);
  FileAll_ProgressPane = 0;
}

// Stamps the item with the folder under search, so it must run before g_folder_index moves on. It
// leaves second untouched.
void FillItem(FmItem& item, const FmemParsedPath& f) {
  item.main = f.name[0] == 'S' ? -1 : f.number;
  item.sub = f.name[0] == 'S' ? f.number : -1;
  item.ext = f.bank2;
  item.folder = static_cast<uint16_t>(g_folder_index);
  item.paired = 0;
  item.sfa = f.sfa;
  item.row = f.region_row;
  item.column = f.region_column;
  item.unit = f.unit;
  SafeStrCopy(item.name, f.name, sizeof item.name);
}

// Expects the caller to have matched the names after the letter. With "MCLIP" number 4 held,
// "SCLIP" number 7 completes it as main 4, sub 7; the name, region and unit stay those of the file
// that came first.
bool Pair(FmItem& item, const FmemParsedPath& f) {
  if (item.name[0] == f.name[0] || item.ext != f.bank2 || item.folder != g_folder_index || item.paired) return false;
  item.paired = 1;
  if (f.name[0] == 'S') item.sub = f.number;
  else item.main = f.number;
  return true;
}

FmItem* NewSecond(const FmemParsedPath& f) {
  FmItem* s = static_cast<FmItem*>(MemAlloc(sizeof(FmItem)));
  if (!s) return nullptr;
  std::memset(s, 0, sizeof *s);
  FillItem(*s, f);
  return s;
}

// Adds one found file: it completes an item of the same name if one accepts it, otherwise it
// becomes a new item at its sorted place.
void Merge(const FmemParsedPath& f) {
  const bool first_unit = (f.unit & FILE_UNIT_INDEX) == 0;
  const std::string_view name = AfterLetter(f.name);
  // The items stand in order of the name without its first letter (equal names as they came), so a
  // found file costs a search of them, not a walk.
  const auto below = [](const FmItem& e, std::string_view n) { return AfterLetter(e.name) < n; };
  int32_t i = static_cast<int32_t>(std::lower_bound(g_files, g_files + g_file_count, name, below) - g_files);
  for (; i < g_file_count && AfterLetter(g_files[i].name) == name; ++i) {
    FmItem& e = g_files[i];
    if (first_unit) {
      // An item created for another switcher's file has both numbers at -1. The first switcher's
      // file moves into it, and the second record stays attached.
      if (e.main < 0 && e.sub < 0) {
        FmItem* second = e.second;
        FillItem(e, f);
        e.second = second;
        return;
      }
      if (Pair(e, f)) return;
    } else {
      if (!e.second) {
        e.second = NewSecond(f);
        return;
      }
      if (Pair(*e.second, f)) return;
    }
  }
  if (g_file_count >= g_file_capacity) {
    // g_files is replaced only after success, so a failed growth keeps the files collected so far
    // and leaves out just this one.
    void* block = MemRealloc(g_files, sizeof(FmItem) * static_cast<size_t>(g_file_capacity + kFileGrowStep));
    if (!block) {
      Log(kLogWarn, kLogFile, "all load: no memory for frame-memory file %d", g_file_count + 1);
      return;
    }
    g_files = static_cast<FmItem*>(block);
    g_file_capacity += kFileGrowStep;
  }
  FmItem added{};
  if (first_unit) {
    FillItem(added, f);
  } else {
    // The outer record is a placeholder, but it needs the name for the sort order, which is looked
    // up through it alone.
    added.main = added.sub = -1;
    added.ext = f.bank2;
    added.folder = static_cast<uint16_t>(g_folder_index);
    SafeStrCopy(added.name, f.name, sizeof added.name);
    added.second = NewSecond(f);
  }
  // Inserting behind equal names keeps their order of arrival; the growth step above guarantees
  // the free slot that the move needs.
  const auto above = [](std::string_view n, const FmItem& e) { return n < AfterLetter(e.name); };
  const int32_t at = static_cast<int32_t>(std::upper_bound(g_files, g_files + g_file_count, name, above) - g_files);
  std::memmove(&g_files[at + 1], &g_files[at], sizeof(FmItem) * static_cast<size_t>(g_file_count - at));
  g_files[at] = added;
  ++g_file_count;
}

// Comparing neighbours is enough because the list is sorted by name. Folders are not compared, so
// CLIP in DEFAULT and CLIP in another folder count as duplicates, as do a normal and an ext file
// that could not pair.
bool Duplicates() {
  for (int32_t i = 0; i + 1 < g_file_count; ++i) {
    const FmItem& a = g_files[i];
    const FmItem& b = g_files[i + 1];
    if (a.main >= 0 || a.sub >= 0)
      if ((b.main >= 0 || b.sub >= 0) && AfterLetter(a.name) == AfterLetter(b.name)) return true;
    if (a.second && b.second && AfterLetter(a.second->name) == AfterLetter(b.second->name)) return true;
  }
  return false;
}

// Queues the main and sub files that exist, from their stored numbers to fresh register numbers.
// Unlike in a save, the counters run on across all folders, since the register form has no folder
// in it.
void AddLoad(const FmItem& e, int32_t counters[4], bool first) {
  const int32_t numbers[2] = {e.main, e.sub};
  for (int32_t channel = 0; channel < 2; ++channel) {
    if (numbers[channel] < 0) continue;
    RegFileKey key{};
    key.number = numbers[channel];
    key.main = static_cast<int32_t>(e.row);
    key.sub = static_cast<int32_t>(e.column);
    key.unit = e.unit;
    key.extra = Extra(e.ext, e.folder, e.sfa);
    // The item's name may carry either letter, so it is replaced by the channel's: "SCLIP" gives
    // "MCLIP" for the main file.
    std::snprintf(key.name, sizeof key.name, "%c%.11s", channel == 0 ? 'M' : 'S', e.name[0] ? e.name + 1 : "");
    char from[kLoadPathSize], to[kLoadPathSize];
    if (FileAllFm_MakePath(key, from, FileAll_SaveDevice, FileAll_SaveDir, sizeof from) < 0) continue;
    key.number = counters[(e.ext ? 2 : 0) + (first ? 0 : 1)]++;
    // Only the source path needs the upper unit bits, so they are dropped after it is built.
    key.unit &= FILE_UNIT_INDEX;
    if (FileAllFm_MakePath(key, to, FILE_DEVICE_REGISTER, "", sizeof to) < 0) continue;
    FileReq_Add(&FileSingle_Requests, from, to);
  }
}

void FinishLoad() {
  // Both refusals come before the first delete command, so an empty or duplicate result leaves the
  // switcher's stills alone.
  if (g_file_count == 0) {
    CloseProgress();
    OpenMessagePopup("All Load", kErrorIcon, "No File");
    return;
  }
  if (g_file_count >= 2 && Duplicates()) {
    CloseProgress();
    OpenMessagePopup("All Load", kErrorIcon,
                     "Some requests are skipped.\n    Loading that will cause duplicate\n    file name.");
    return;
  }
  Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
  for (int32_t slot = 1; slot < FMCtrl_FolderCount(); ++slot)
    Net_SendCommandF("put Frame Mem@Folder@Delete#%d", FMCtrl_GetFolderNumber(slot));
  // Named folders get their table row as folder number, the same row the items carry. The limit
  // matches the searches: 12 with DEFAULT, so at most 11 named folders.
  const int32_t folders = std::min(FileAllFm_FolderCount, FILE_ALL_FM_SEARCHED);
  for (int32_t i = 1; i < folders; ++i) Net_SendCommandF("put Frame Mem@Folder@Rename#%d,%s", i, FileAllFm_Folders[i].name);
  int32_t counters[4] = {};
  // The files of the other switchers share one record per name; each goes back to the switcher it
  // came from (the record's unit word), never to every other switcher.
  for (int32_t i = 0; i < g_file_count; ++i) {
    AddLoad(g_files[i], counters, true);
    if (g_files[i].second) AddLoad(*g_files[i].second, counters, false);
  }
  // The timer is armed once all requests are queued; the progress pane is left open on this path.
  FileAll_StartWait = 0;
  FileAll_StartTimer = kClearWaitMs;
}

void SearchFolder() {
  char path[kPathSize];
  if (g_folder_index == 0) {
    FileSingle_Category = kFmKind;
    FileAll_LoadDirPath(path, sizeof path);
  } else {
    FileAllFm_FolderPath(path, g_folder_index, sizeof path);
  }
  g_search_job = path[0] ? File_Find(path, "*.*.*", static_cast<FileFindCallback>(nullptr), 0) : -1;
  if (g_search_job <= 0) {
    g_search_job = 0;
    Log(kLogWarn, kLogFile, "all load: folder %d not searched", g_folder_index);
  }
}

// A listed folder goes into the table behind DEFAULT, sorted without regard to case.
void OnFolderListed(const char* path) {
  // The listed paths are compared from the first "/" on. With "X:/A/FMEMFOL/" in g_listed,
  // "/A/FMEMFOL/NEWS/" leaves "NEWS/".
  const char* listed = std::strchr(g_listed, '/');
  const size_t n = listed ? std::strlen(listed) : 0;
  const char* at = n ? std::strstr(path, listed) : nullptr;
  if (!at || at != path) return;
  char name[FILE_NAME_SIZE * 2];
  SafeStrCopy(name, path + n, sizeof name);
  const size_t len = std::strlen(name);
  // Only entries ending in "/" are folders; plain files and the listed directory itself drop out
  // here.
  if (len < 2 || name[len - 1] != '/') return;
  name[len - 1] = '\0';
  if (std::strchr(name, '/') || !FileSingle_IsDirName(name)) {
    Log(kLogWarn, kLogFile, "all load: folder name refused");
    return;
  }
  int32_t pos = FileAllFm_FolderCount;
  for (int32_t i = 1; i < FileAllFm_FolderCount; ++i)
    if (Str_CaseCompare(FileAllFm_Folders[i].name, name) > 0) {
      pos = i;
      break;
    }
  if (pos >= FILE_ALL_FM_FOLDERS) return;
  // In a full table the last row falls off: with 40 rows and pos 5, rows 5 to 38 move to 6 to 39.
  // The alphabetically first names are kept whatever order they are listed in.
  const int32_t last = std::min(FileAllFm_FolderCount, FILE_ALL_FM_FOLDERS - 1);
  std::memmove(&FileAllFm_Folders[pos + 1], &FileAllFm_Folders[pos], sizeof(FileAllFmFolder) * static_cast<size_t>(last - pos));
  std::memset(&FileAllFm_Folders[pos], 0, sizeof FileAllFm_Folders[pos]);
  SafeStrCopy(FileAllFm_Folders[pos].name, name, FILE_NAME_SIZE);
  if (FileAllFm_FolderCount < FILE_ALL_FM_FOLDERS) ++FileAllFm_FolderCount;
}

// Called with a path for each entry and with null at the end, which starts the searches.
int32_t OnListing(int32_t, intptr_t, const char* path, const char*) {
  if (path) {
    OnFolderListed(path);
    return 0;
  }
  g_listing = 0;
  g_listing_job = 0;
  // Counts the searches still to finish, the current one included; 20 folders give 12.
  AllLoadCount = std::min(FileAllFm_FolderCount, FILE_ALL_FM_SEARCHED);
  g_folder_index = 0;
  SearchFolder();
  if (AllLoadCount >= 1) {
    if (!build::FourMe) Log(5, kLogFile, "+ AllLoadCount = %d", AllLoadCount);
    FileAll_ProgressPane = OpenProgressPopup("Load", "Preparing...", 0);
    FileAll_ShowMarks();
  }
  return 0;
}

}  // namespace

// Only starts the listing and returns 0 in every case, also when the place has no path or a
// listing is still running. g_listed must stay unchanged until the listing ends, as each entry is
// checked against it.
int32_t FileAllFm_Load() {
  FileAllFm_FreeFiles();
  g_folder_index = 0;
  FileSingle_Category = kFmKind;
  if (g_listing) return 0;
  ResetFolders();
  if (PlaceDir(g_listed, sizeof g_listed, FileAll_SaveDevice, FileAll_SaveDir, "FMEMFOL") < 0 || !g_listed[0]) return 0;
  g_listing_job = File_ListDir(g_listed, OnListing, 0);
  g_listing = g_listing_job > 0 ? 1 : 0;
  return 0;
}

int32_t FileAllFm_OnMessage(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  // g_search_job is 0 between searches, so job 0 is refused explicitly; otherwise a stray message
  // could match it.
  if ((code != LMSG_FILESTATUS && code != LMSG_FILEJOBEND) || a != FILE_OP_FIND || b == 0 || b != g_search_job) return 0;
  if (code == LMSG_FILESTATUS) {
    if (!c) return 1;
    char copy[FILE_PATH_SIZE * 2];
    SafeStrCopy(copy, reinterpret_cast<const char*>(c), sizeof copy);
    FmemParsedPath f;
    // Paths that do not parse or have no number are passed over, yet the message still counts as
    // taken.
    if (FmemFile_ParseFoundPath(copy, &f) == 0 && f.number >= 0) Merge(f);
    return 1;
  }
  g_search_job = 0;
  // With three folders the count goes 3, 2, 1, 0: the first two ends each start another search,
  // the third finishes the load.
  --AllLoadCount;
  if (!build::FourMe) Log(5, kLogFile, "+ AllLoadCount = %d", AllLoadCount);
  if (AllLoadCount > 0) {
    FileAll_ShowMarks();
    // Moves on only after the end message, because Merge files everything found under the current
    // index.
    ++g_folder_index;
    SearchFolder();
    return 1;
  }
  AllLoadCount = 0;
  FinishLoad();
  return 1;
}
