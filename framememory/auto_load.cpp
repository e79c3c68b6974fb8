// Power-on auto load: the PWON_LD tree of this host is searched per unit for register files and
// frame-memory stills, turned into transfer requests, and loaded when the server says so.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "components/panes.h"
#include "components/region.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "framememory/fmem_file.h"
#include "framememory/framememory.h"

// Finds the files to auto load per unit, turns them into transfer requests and loads them on
// demand. AutoLoad_DataExist starts the searches for one unit, whose results fill g_collected.
// When g_searches falls to zero, SearchDone reports whether the unit has data. AutoLoad_Start then
// moves that unit's requests to g_transfer and starts the transfer, and AutoLoad_Finish reports
// errors and puts stills into their folders. A switcher unit also runs a frame-memory search
// folder by folder, fed through AutoLoad_CollectFmFile and AutoLoad_LoadFmFolders. All of this
// shares the file-level state below, so one round of searches runs at a time.
int32_t AutoLoad_JobId = 0;

namespace {

constexpr int32_t kLogCategory = 26;
constexpr int32_t kUnitRows = 7;
constexpr int32_t kFolderNames = 40;
constexpr int32_t kFolderNameSize = 16;
// Counts slot 0, the default folder, so at most 11 named folders are searched although g_folders
// can hold 39 of them.
constexpr int32_t kFoldersSearched = 12;
constexpr int32_t kEntryNameSize = 16;
constexpr int32_t kFmRegionKind = 23;
constexpr int32_t kExternalUnit = 256;  // units named by their whole id, not by an active index
constexpr uint32_t kErrorListPage = 0x99000000;
constexpr const char* kNoticeTitle = "Power ON Auto Load";
constexpr const char* kNoticeText =
    "Auto load process started.\nTo display the file progress, see File menu.\n\n"
    "Operation in some menus are inhibited\nduring auto load.";

// One loadable unit. The directory is both the folder name searched under PWON_LD and the text
// AutoLoad_Start looks for in a request's source. data_exist is set once a request has been
// collected and cleared by AutoLoad_Start; started stays set from there until AutoLoad_Finish.
struct UnitRow {
  const char* name;
  const char* directory;
  int32_t data_exist;
  int32_t started;
};
// The row index travels through the searches as the callback argument. PNL must stay in row 0,
// because SearchDone starts the panel's load by testing for that row.
UnitRow g_units[kUnitRows] = {
    {"PNL", "CTRLCPU", 0, 0},       {"SWR1", "SWR000D001", 0, 0}, {"SWR2", "SWR000D002", 0, 0},
    {"DME1", "DME000D001", 0, 0},   {"DME2", "DME000D002", 0, 0}, {"DME3", "DME000D003", 0, 0},
    {"DME4", "DME000D004", 0, 0},
};

// Searches of the current round that have not ended yet. The whole frame-memory part counts as
// one, however many folders it goes through.
int32_t g_searches = 0;
// Requests found but not yet started, possibly of several units. They wait here until
// AutoLoad_Start picks out those of its unit.
File_RequestList g_collected = nullptr;
File_RequestList g_transfer = nullptr;
int32_t g_notice = 0;

// Frame-memory part.
struct FmEntry {
  int32_t main;   // found register index, -1 none
  int32_t sub;
  // Nonzero for an "FMEX" file, zero for "FMEM". The two banks are numbered separately when the
  // stills are loaded.
  int32_t bank2;
  // Index into g_folders. Zero means the still came from FRAMEMEM and not from a folder below
  // FMEMFOL.
  uint16_t folder;
  // Set once both the M and the S file are known, so that a third file of the same name cannot
  // overwrite either number.
  uint16_t paired;
  int32_t key;    // the files are ".SFA"
  int32_t region_row;
  int32_t region_column;
  int32_t unit;
  char name[kEntryNameSize];  // "M" or "S" and the image name
};
char g_folders[kFolderNames][kFolderNameSize];
// Slot 0 is reserved for "Default", so the count never falls below 1 and the named folders start
// at slot 1.
int32_t g_folder_count = 1;
int32_t g_folders_left = 0;
int32_t g_folder_index = 0;
// The unit whose frame memory is being searched, or -1 when none is. The frame-memory entry points
// ignore calls while it is -1.
int32_t g_fm_row = -1;
// Kept sorted by image name without the leading letter. LoadFmEntries relies on this order to find
// duplicates by comparing neighbours.
std::vector<FmEntry> g_entries;

struct FoundFile {
  int32_t number;  // 0-based register
  int32_t row, column;
  int32_t unit;
  char name[kEntryNameSize];
};

int32_t FindRow(const char* unit) {
  for (int32_t i = 0; i < kUnitRows; ++i)
    if (std::strcmp(g_units[i].name, unit) == 0) return i;
  return -1;
}

bool Model5() { return GL_DmeModel[0] == 5; }

// ---- Units ---------------------------------------------------------------------------------------

// The unit of a PWON_LD unit directory (see the header of this file); -1 none.
int32_t UnitOfDirectory(const char* dir) {
  if (std::strcmp(dir, "CTRLCPU") == 0) return 0;
  const bool swr = std::strncmp(dir, "SWR", 3) == 0, dme = std::strncmp(dir, "DME", 3) == 0;
  if (!swr && !dme) return -1;
  const int32_t active = swr ? ActiveSwrCount : ActiveDmeCount;
  DeviceRecord* const* list = swr ? ActiveSwr : ActiveDme;
  // A coded name carries the unit code from its seventh character on. "SWR000D002" is compared as
  // "D002" with the same part of each active unit's id, and the result is the active index. A
  // directory without "000D" has to equal a whole recorded id and gives 256 plus the record index,
  // so 258 is record 2.
  if (std::strncmp(dir + 3, "000D", 4) == 0) {
    for (int32_t i = 0; i < active && i < DEVICE_RECORDS; ++i)
      if (list[i] && std::strlen(list[i]->id) >= 6 && std::strcmp(list[i]->id + 6, dir + 6) == 0) return i;
    return -1;
  }
  const int32_t count = swr ? SwrRecordCount : DmeRecordCount;
  const DeviceRecord* records = swr ? SwrRecords : DmeRecords;
  for (int32_t i = 0; i < count && i < DEVICE_RECORDS; ++i)
    if (std::strcmp(records[i].id, dir) == 0) return kExternalUnit + i;
  return -1;
}

// The DME assignment position (0..3) that unit is the DME of, -1 none.
int32_t DmeAssignment(int32_t unit) {
  if (unit < 0 || unit >= kExternalUnit) return -1;
  for (int32_t p = 0; p < DME_POSITIONS; ++p)
    if (DmeSlotIndex[p] == unit) return p;
  return -1;
}

// Takes the low eight bits of the unit as an active index. For panel 0 with no active record it
// falls back to the first known panel record, so panel files still get a target.
const DeviceRecord* UnitRecord(char kind, int32_t unit) {
  const int32_t u = unit & 255;
  switch (kind) {
    case 'P':
      if (u < ActivePnlCount && u < DEVICE_RECORDS && ActivePnl[u]) return ActivePnl[u];
      return u == 0 && PnlRecordCount > 0 ? &PnlRecords[0] : nullptr;
    case 'S': return Device_ActiveSwr(u);
    case 'D': return Device_ActiveDme(u);
    default: return nullptr;
  }
}

// ---- Register files ------------------------------------------------------------------------------

bool HasKindDirectory(int32_t kind) {
  const char* name = Region_GetName(kind);
  return name && (std::strcmp(name, "EFFECT") == 0 || std::strcmp(name, "SNAPSHOT") == 0);
}

// The register number of a file number for a kind; -1 when it does not fit.
int32_t RegisterOfNumber(int32_t kind, int32_t number) {
  // The range kinds accept their own hundred only: for kind 8, file number 150 gives register 49,
  // while 100 or 200 gives -1. Kind 22 keeps its number. The other kinds count from 1 in the file
  // name, so number 0 also becomes -1 and is refused by the caller.
  switch (kind) {
    case 8: case 9: case 36: case 43: return number >= 101 && number <= 199 ? number - 101 : -1;
    case 10: case 11: case 37: case 44: return number >= 201 && number <= 299 ? number - 201 : -1;
    case 12: case 38: case 45: return number >= 301 && number <= 399 ? number - 301 : -1;
    case 22: return number;
    default: return number - 1;
  }
}

// The file number back from the register: +1, +101, +201 or +301.
int32_t FileNumber(int32_t kind, int32_t reg) {
  // Must stay the exact inverse of RegisterOfNumber, or a file would be loaded into another
  // register than the one it was saved from. Kind 8 with register 49 gives 150 again.
  switch (kind) {
    case 8: case 9: case 36: case 43: return reg + 101;
    case 10: case 11: case 37: case 44: return reg + 201;
    case 12: case 38: case 45: return reg + 301;
    case 22: return reg;
    default: return reg + 1;
  }
}

// Splits "<dir>/<unit dir>[/<kind dir>]/<name>.<device>_<number>.<tag>" for a kind; 0 or the
// negative step that failed.
int32_t ParseRegisterFile(int32_t kind, const char* path, FoundFile* out, char* device, char* tag) {
  // Works on a copy and cuts it from the right, because the image or register name may itself
  // contain dots and underscores. The order of the cuts is therefore fixed: tag, number, device,
  // name, optional kind directory, unit directory.
  char buffer[FILE_REQUEST_TEXT];
  SafeStrCopy(buffer, path, sizeof buffer);
  char* dot = std::strrchr(buffer, '.');
  if (!dot) return -1;
  SafeStrCopy(tag, dot + 1, kEntryNameSize);
  *dot = '\0';
  char* underscore = std::strrchr(buffer, '_');
  if (!underscore) return -2;
  int32_t number = 0;
  if (!Num_Read(nullptr, underscore + 1, 0, 9999, &number)) return -2;
  *underscore = '\0';
  char* dev_dot = std::strrchr(buffer, '.');
  if (!dev_dot) return -3;
  SafeStrCopy(device, dev_dot + 1, kEntryNameSize);
  *dev_dot = '\0';
  char* slash = std::strrchr(buffer, '/');
  if (!slash) return -4;
  SafeStrCopy(out->name, slash + 1, sizeof out->name);
  *slash = '\0';
  if (HasKindDirectory(kind)) {
    slash = std::strrchr(buffer, '/');
    if (!slash) return -5;
    *slash = '\0';
  }
  slash = std::strrchr(buffer, '/');
  if (!slash) return -5;
  out->unit = UnitOfDirectory(slash + 1);
  if (out->unit < 0) return -6;

  out->row = out->column = -1;
  // The first map cell whose device and tag both match wins, ignoring case. The cell found is that
  // of the base unit; the region code below then decides how far the column moves for the actual
  // unit.
  for (int32_t r = 0; r < RegionMap_RowCount(kind) && out->row < 0; ++r)
    for (int32_t c = 0; c < REGION_MAP_COLUMNS; ++c) {
      const char* d = RegionMap_GetDevice(kind, r, c);
      const char* t = RegionMap_GetTag(kind, r, c);
      if (d && t && Str_CaseCompare(d, device) == 0 && Str_CaseCompare(t, tag) == 0) {
        out->row = r;
        out->column = c;
        break;
      }
    }
  if (out->row < 0) return -7;

  const int32_t code = RegionMap_GetCode(kind, out->row, out->column);
  const int32_t dme = DmeAssignment(out->unit);
  // Shifts the column to the unit's own place in the map. Codes 896 to 1023 and 1152 to 1279 move
  // by the unit index. With four DME channels, codes 288 and 289 move two columns per assignment
  // position, so column 1 at position 2 becomes 5; without them, positions 1 and 3 move by 4.
  // Codes 1792 to 1795 move by the position itself. A DME without a position, such as one named by
  // its whole id, is not moved.
  if ((code >= 896 && code <= 1023) || (code >= 1152 && code <= 1279)) {
    out->column += out->unit & 255;
  } else if (code >= 288 && code <= 295) {
    if (Swr_HasFourDmeChannels()) {
      if (code > 289) return -10;
      if (dme >= 1) out->column += 2 * dme;
    } else if (Model5() && out->unit < kExternalUnit && (code == 290 || code == 291) && (dme == 0 || dme == 2)) {
      return -9;
    } else if (dme == 1 || dme == 3) {
      out->column += 4;
    }
  } else if (code >= 1024 && code <= 1025 && (dme == 1 || dme == 3)) {
    out->column = 1;
  } else if (code >= 1792 && code <= 1795 && dme >= 1) {
    out->column += dme;
  }
  // A column pushed off the map names no device: the file is skipped.
  if (out->column >= REGION_MAP_COLUMNS || !RegionMap_GetDevice(kind, out->row, out->column)) return -11;

  const int32_t reg = RegisterOfNumber(kind, number);
  // The range kinds starting at 101 report -100 instead of -8. TryKind treats both as no match.
  if (reg < 0) return kind == 8 || kind == 9 || kind == 36 || kind == 43 ? -100 : -8;
  out->number = reg;
  return 0;
}

// The link past a request list's last entry, where more requests join it.
FileRequest** ListEnd(File_RequestList* list) {
  // Returns the address of the link, not of the last entry, so an empty list needs no special
  // case: writing through the result then sets the list head itself.
  FileRequest** tail = list;
  while (*tail) tail = &(*tail)->next;
  return tail;
}

// True when the request went into the collected list.
bool AddRequest(int32_t kind, const char* path, const FoundFile& f) {
  // The first letter of the tag selects which type of unit receives the file. The width of the
  // number depends on the tag as well: register 2 becomes "03" for SKS, "003" for SWS and "0003"
  // for a tag that is not listed here.
  const char* tag = RegionMap_GetTag(kind, f.row, f.column);
  const char* device = Swr_HasFourDmeChannels() ? RegionMap_GetDeviceAt(kind, f.row, f.column)
                                                : RegionMap_GetDevice(kind, f.row, f.column);
  if (!tag || !device) return false;
  const DeviceRecord* unit = UnitRecord(tag[0], f.unit);
  if (!unit) return false;
  const int32_t number = FileNumber(kind, f.number);
  const char* format = "%04d";
  if (tag[0] == 'S') {
    if (std::strcmp(tag, "SKS") == 0) format = "%02d";
    else if (!std::strcmp(tag, "SWS") || !std::strcmp(tag, "SDS") || !std::strcmp(tag, "SSS") ||
             !std::strcmp(tag, "SKF") || !std::strcmp(tag, "SFM"))
      format = "%03d";
  }
  char digits[16];
  std::snprintf(digits, sizeof digits, format, number);
  char source[FILE_REQUEST_TEXT], target[FILE_REQUEST_TEXT];
  std::snprintf(source, sizeof source, "MYHOST:%s", path);
  std::snprintf(target, sizeof target, "%s:%s_%s.%s", unit->id, device, digits, tag);
  return FileReq_Add(&g_collected, source, target) == 0;
}

// Tries a file as one kind and drops it silently if the name, device, tag or register range does
// not fit. The caller may therefore offer the same file to several kinds in turn. lo and hi are
// 0-based registers, both included.
void TryKind(int32_t kind, int32_t lo, int32_t hi, int32_t row, const char* path) {
  FoundFile f{};
  char device[kEntryNameSize], tag[kEntryNameSize];
  if (ParseRegisterFile(kind, path, &f, device, tag) != 0) return;
  if (f.number < lo || f.number > hi) return;
  // Only a request is data: a file of an absent unit, or one no File@ command can carry, is not.
  if (AddRequest(kind, path, f)) g_units[row].data_exist = 1;
}

void SearchDone(int32_t row);

// The order is shared with kCategoryNames, kFoundCallbacks and the lock flags from kFirstLockFlag
// on, all of which are indexed by these values. A new category has to be added at the same place
// in each of them.
enum Category : int32_t { EFFECT, SNAPSHOT, WSNAP, DSNAP, KSNAP, SHOTBOX, MACRO, MACROATC, CATEGORIES };
constexpr const char* kCategoryNames[CATEGORIES] = {"EFFECT", "SNAPSHOT", "WSNAP", "DSNAP",
                                                     "KSNAP",  "SHOTBOX",  "MACRO", "MACROATC"};
constexpr int32_t kFirstLockFlag = 4;  // the file-load lock flag of EFFECT; the others follow

// The EFFECT kinds of the third to fifth tries: [0] with a model-64 DME in mode 6, [1] with four DME
// channels, [2] otherwise (and [3] with DME model setting 5).
constexpr int32_t kEffectKinds[3][4] = {{43, 36, 8, 9}, {44, 37, 10, 11}, {45, 38, 12, 12}};

void OnRegisterFile(Category category, int32_t row, const char* path) {
  if (row < 0 || row >= kUnitRows) return;
  const bool m5 = Model5();
  switch (category) {
    case EFFECT: {
      // An EFFECT file name does not tell its kind, so the kinds are tried one after another.
      // Register 119 (file number 120) is beyond the 0 to 98 of the first try but inside the 99 to
      // 249 of kind 35, and number 120 is also register 19 of kind 8. The device and tag in the
      // name decide which of them matches.
      TryKind(m5 ? 7 : 4, 0, 98, row, path);
      TryKind(35, 99, 249, row, path);
      for (int32_t t = 0; t < 3; ++t) {
        // With DME model setting 5 there is no fifth try, so the last column of the third row in
        // kEffectKinds is not read.
        if (t == 2 && m5) break;
        const int32_t* k = kEffectKinds[t];
        const int32_t kind = Dme_IsModel64Mode6() ? k[0] : Swr_HasFourDmeChannels() ? k[1] : m5 ? k[3] : k[2];
        TryKind(kind, 0, 98, row, path);
      }
      break;
    }
    case SNAPSHOT: TryKind(m5 ? 16 : 13, 0, 98, row, path); break;
    case WSNAP: TryKind(17, 0, 9, row, path); break;
    case DSNAP: TryKind(18, 0, 9, row, path); break;
    case KSNAP: TryKind(19, 0, 3, row, path); break;
    case SHOTBOX: TryKind(20, 0, 98, row, path); break;
    case MACRO: TryKind(21, 0, 249, row, path); break;
    case MACROATC: TryKind(22, 0, 0, row, path); break;
    default: break;
  }
}

// The search callback receives the unit row but not the category, so each category gets its own
// instance. A null path marks the end of the search and must reach SearchDone exactly once per
// counted search, or the round never reports a result.
template <Category C>
int32_t OnFound(int32_t, intptr_t argument, const char* path, const char*) {
  const int32_t row = static_cast<int32_t>(argument);
  if (!path) SearchDone(row);
  else OnRegisterFile(C, row, path);
  return 0;
}
constexpr FileFindCallback kFoundCallbacks[CATEGORIES] = {
    OnFound<EFFECT>, OnFound<SNAPSHOT>, OnFound<WSNAP>, OnFound<DSNAP>,
    OnFound<KSNAP>,  OnFound<SHOTBOX>,  OnFound<MACRO>, OnFound<MACROATC>,
};

// ---- Frame memory --------------------------------------------------------------------------------

void InsertFolder(const char* name) {
  // Keeps slots 1 and up in case-insensitive order and leaves slot 0 alone. With Default, A, C in
  // place, B goes to slot 2 and C moves to 3. When the table is full, a name that sorts last is
  // ignored, and a name that sorts earlier pushes the last one out.
  int32_t at = g_folder_count;
  for (int32_t i = 1; i < g_folder_count; ++i)
    if (Str_CaseCompare(g_folders[i], name) > 0) {
      at = i;
      break;
    }
  if (at >= kFolderNames) return;
  if (g_folder_count < kFolderNames) ++g_folder_count;
  for (int32_t i = g_folder_count - 1; i > at; --i) std::memcpy(g_folders[i], g_folders[i - 1], kFolderNameSize);
  SafeStrCopy(g_folders[at], name, kFolderNameSize);
}

std::string FolderListing() { return std::string(GL_RegistDataPath) + "user/root/PWON_LD/FMEMFOL/"; }

// Passes no callback: the files of this search arrive through AutoLoad_CollectFmFile and its end
// through AutoLoad_LoadFmFolders. The job id is kept for the running search and is 0 when none was
// started.
int32_t StartFmSearch(const char* directory) {
  const int32_t line = File_Find(directory, "*.*.*", FileFindCallback(nullptr), 0);
  AutoLoad_JobId = line > 0 ? line : 0;
  return line;
}

// A folder search that could not start ends the frame-memory part at once.
void SearchFmFolder(int32_t f) {
  char dir[FILE_REQUEST_TEXT];
  if (f == 0)
    std::snprintf(dir, sizeof dir, "MYHOST:/mnt/data/user/root/PWON_LD/FRAMEMEM/%s/", g_units[g_fm_row].directory);
  else
    std::snprintf(dir, sizeof dir, "MYHOST:/mnt/data/user/root/PWON_LD/FMEMFOL/%s/%s/", g_folders[f],
                  g_units[g_fm_row].directory);
  if (StartFmSearch(dir) < 0) {
    Log(2, kLogCategory, "AutoLoad: frame memory search of %s could not start", dir);
    g_entries.clear();
    SearchDone(g_fm_row);
  }
}

int32_t OnFmFolder(int32_t, intptr_t, const char* path, const char*) {
  if (g_fm_row < 0) return 0;
  // The end of the listing starts the search of slot 0. The number of folders is fixed here, after
  // all names have been sorted in, because the slot numbers must not change once entries refer to
  // them.
  if (!path) {
    g_folders_left = std::min(g_folder_count, kFoldersSearched);
    SearchFmFolder(0);
    return 0;
  }
  const std::string prefix = FolderListing();
  const size_t length = std::strlen(path);
  // Accepts directories directly reported below the listing prefix, recognised by their trailing
  // slash, and cuts off both. The prefix carries no "MYHOST:", unlike the path given to
  // File_ListDir.
  if (std::strncmp(path, prefix.c_str(), prefix.size()) != 0 || length <= prefix.size() + 1 || path[length - 1] != '/')
    return 0;
  char name[FILE_REQUEST_TEXT];
  Str_CopyBounded(name, path + prefix.size(), sizeof name, length - prefix.size() - 1);
  // A name of 16 or more characters would be cut in its slot, and the path built from it later
  // would point to another folder.
  if (!FmemFile_IsListableName(name) || std::strlen(name) >= static_cast<size_t>(kFolderNameSize)) {
    Log(2, kLogCategory, "AutoLoad: folder \"%s\" ignored", name);
    return 0;
  }
  InsertFolder(name);
  return 0;
}

void FindFmFolders(int32_t row) {
  g_fm_row = row;
  SafeStrCopy(g_folders[0], "Default", kFolderNameSize);
  g_folder_count = 1;
  const std::string dir = "MYHOST:" + FolderListing();
  // If the listing cannot start, its end is signalled by hand, so that the default folder is still
  // searched and the round can finish.
  if (File_ListDir(dir.c_str(), OnFmFolder, row) < 0) OnFmFolder(0, row, nullptr, nullptr);
}

const char* Rest(const FmEntry& e) { return e.name + 1; }

// Parses "<...>/<unit dir>/<M|S><name>.<FMEM|FMEX>[_]<n>.<SFM|SFA>"; -1 when it does not fit.
int32_t ParseFmFile(const char* path, FmEntry* e, int32_t* number) {
  char buffer[FILE_REQUEST_TEXT];
  SafeStrCopy(buffer, path, sizeof buffer);
  char* dot = std::strrchr(buffer, '.');
  if (!dot) return -1;
  char ext[8];
  SafeStrCopy(ext, dot + 1, sizeof ext);
  *dot = '\0';
  char* kind_dot = std::strrchr(buffer, '.');
  if (!kind_dot) return -1;
  const char* store = kind_dot + 1;
  if (std::strncmp(store, "FMEM", 4) != 0 && std::strncmp(store, "FMEX", 4) != 0) return -1;
  e->bank2 = store[3] == 'X';
  // Numbers up to 999 are written with an underscore and larger ones without, so both "FMEM_012"
  // and "FMEM1000" are read. The first gives index 11, the second 999.
  const char* digits = store[4] == '_' ? store + 5 : store + 4;
  int32_t n = 0;
  if (!Num_Read(nullptr, digits, 0, 9999, &n)) return -1;
  *kind_dot = '\0';
  char* slash = std::strrchr(buffer, '/');
  if (!slash || (slash[1] != 'M' && slash[1] != 'S') || !slash[2]) return -1;
  SafeStrCopy(e->name, slash + 1, sizeof e->name);
  *slash = '\0';
  slash = std::strrchr(buffer, '/');
  if (!slash || std::strncmp(slash + 1, "SWR", 3) != 0) return -1;
  e->unit = UnitOfDirectory(slash + 1);
  if (e->unit < 0) return -1;
  e->key = std::strcmp(ext, "SFA") == 0;
  // A key file is looked up under the SFM tag, so it shares the map position of the fill; the key
  // flag is what brings the SFA ending back in MakeFmPath.
  if (e->key) SafeStrCopy(ext, "SFM", sizeof ext);
  e->region_row = -1;
  for (int32_t r = 0; r < RegionMap_RowCount(kFmRegionKind) && e->region_row < 0; ++r)
    for (int32_t c = 0; c < REGION_MAP_COLUMNS; ++c) {
      const char* d = RegionMap_GetDevice(kFmRegionKind, r, c);
      const char* t = RegionMap_GetTag(kFmRegionKind, r, c);
      if (d && t && std::strcmp(d, "FMEM") == 0 && std::strcmp(t, ext) == 0) {
        e->region_row = r;
        e->region_column = c;
        break;
      }
    }
  if (e->region_row < 0 || n - 1 < 0) return -1;
  // The second bank needs extended capacity. Without it the file is left out here, before it can
  // take part in the numbering.
  if (e->bank2 && !FMCtrl_IsExtendedCapacity()) return -1;
  *number = n - 1;
  return 0;
}

// The source (found number) or target (new index) of an entry's side; -1 when its position is no
// frame-memory one.
int32_t MakeFmPath(const FmEntry& e, int32_t side, int32_t number, bool source, char* out, size_t size) {
  const char* tag = RegionMap_GetTag(kFmRegionKind, e.region_row, e.region_column);
  if (!tag || std::strcmp(tag, "SFM") != 0) return -1;
  const DeviceRecord* swr = e.unit < kExternalUnit ? Device_ActiveSwr(e.unit)
                            : e.unit - kExternalUnit < SwrRecordCount ? &SwrRecords[e.unit - kExternalUnit]
                                                                       : nullptr;
  if (!swr) return -1;
  char head[2 * FILE_REQUEST_TEXT + GL_RegistDataPathSize];
  if (source) {
    char folder[FILE_REQUEST_TEXT] = "FRAMEMEM";
    if (e.folder != 0) std::snprintf(folder, sizeof folder, "FMEMFOL/%s", g_folders[e.folder]);
    char unit_dir[DEVICE_ID_SIZE + 8];
    if (e.unit < kExternalUnit) std::snprintf(unit_dir, sizeof unit_dir, "SWR000%s", std::strlen(swr->id) >= 6 ? swr->id + 6 : "");
    else SafeStrCopy(unit_dir, swr->id, sizeof unit_dir);
    std::snprintf(head, sizeof head, "MYHOST:%suser/root/PWON_LD/%s/%s/%c%s.", GL_RegistDataPath, folder, unit_dir,
                  side == 0 ? 'M' : 'S', Rest(e));
  } else {
    std::snprintf(head, sizeof head, "%s:", swr->id);
  }
  // The index is 0-based and the file number is 1-based. Index 11 gives "FMEM_012" and index 999
  // gives "FMEM1000", the same two forms that ParseFmFile reads.
  const int32_t n = number + 1;
  const int written = std::snprintf(out, size, n <= 999 ? "%s%s_%03d.%s" : "%s%s%04d.%s", head,
                                    e.bank2 ? "FMEX" : "FMEM", n, e.key ? "SFA" : "SFM");
  // A cut path would name another file.
  return written > 0 && static_cast<size_t>(written) < size ? 0 : -1;
}

int32_t LoadFmEntries() {
  const int32_t row = g_fm_row;
  // Every way out of this function calls SearchDone, because the frame-memory part holds one count
  // in g_searches and the unit's answer waits for it.
  if (g_entries.empty()) {
    SearchDone(row);
    return -1;
  }
  // The sorted order puts equal names next to each other. The comparison uses the name alone, so
  // the same name in another bank, as a key or in another folder also stops the frame-memory load.
  // Register files already collected are not affected.
  for (size_t i = 1; i < g_entries.size(); ++i)
    if (std::strcmp(Rest(g_entries[i - 1]), Rest(g_entries[i])) == 0) {
      Log(2, kLogCategory, "AutoLoad: image name %s found twice, frame memory not loaded", Rest(g_entries[i]));
      g_entries.clear();
      SearchDone(row);
      return -1;
    }
  // The requests first: the switcher's frame memory is emptied only for stills that can go.
  const int32_t used = std::min(g_folder_count, kFoldersSearched);
  File_RequestList fm = nullptr;
  // Next free index for each bank. It advances only when a request was added, so the loaded stills
  // are numbered without gaps: a pair followed by a single still in the first bank becomes
  // FMEM_001, FMEM_002 and FMEM_003, whatever numbers the files had.
  int32_t next[FM_BANKS] = {0, 0};
  for (int32_t f = 0; f < used; ++f)
    for (const FmEntry& e : g_entries) {
      if (e.folder != f) continue;
      for (int32_t side = 0; side < 2; ++side) {
        const int32_t found = side == 0 ? e.main : e.sub;
        if (found < 0) continue;
        char source[FILE_REQUEST_TEXT], target[FILE_REQUEST_TEXT];
        int32_t& index = next[e.bank2 ? 1 : 0];
        if (MakeFmPath(e, side, found, true, source, sizeof source) != 0 ||
            MakeFmPath(e, side, index, false, target, sizeof target) != 0 || FileReq_Add(&fm, source, target) != 0)
          continue;
        ++index;
      }
    }
  if (!fm) {
    Log(2, kLogCategory, "AutoLoad: no frame memory file can be loaded");
    g_entries.clear();
    SearchDone(row);
    return -1;
  }
  Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
  // Starts at slot 1, so the folder in slot 0 is not deleted.
  for (int32_t slot = 1; slot < FMCtrl_FolderCount(); ++slot)
    Net_SendCommandF("put Frame Mem@Folder@Delete#%d", FMCtrl_GetFolderNumber(slot));
  // Folder k receives the name from slot k. AutoLoad_Finish uses the same index as the target
  // folder when it moves the stills, so the two loops must keep the same numbering and limit.
  for (int32_t k = 1; k < used; ++k) {
    // The switcher keeps eight characters of a folder name; it is cleaned as a typed name is (a
    // comma would add a field to the command).
    char name[FM_FOLDER_NAME_SIZE];
    SafeStrCopy(name, g_folders[k], FM_FOLDER_NAME_MAX + 1);
    Name_Sanitize(name);
    Net_SendCommandF("put Frame Mem@Folder@Rename#%d,%s", k, name);
  }
  *ListEnd(&g_collected) = fm;
  // Has to be set before SearchDone, which may send the unit's answer at once from this flag.
  g_units[row].data_exist = 1;
  SearchDone(row);
  return 0;
}

// Ends one search and answers for the unit when it was the last. With the count already at zero it
// answers directly, which AutoLoad_DataExist uses when no search could be started. The panel, row
// 0, starts its load from here; the other units wait for their own AutoLoad_Start call.
void SearchDone(int32_t row) {
  if (row < 0 || row >= kUnitRows) return;
  if (g_searches > 0) --g_searches;
  if (g_searches != 0) return;
  Net_SendCommandF("put Info@Auto Load@Data Exist@%s#%s", g_units[row].name, g_units[row].data_exist ? "true" : "false");
  if (row == 0 && g_units[0].data_exist) AutoLoad_Start("PNL");
}

}  // namespace

// ---- Finish --------------------------------------------------------------------------------------

int32_t AutoLoad_Finish(int32_t, intptr_t) {
  // Runs when the transfer list is finished. All started units are reported as ended together,
  // because they share one transfer list.
  for (UnitRow& u : g_units) {
    if (!u.started) continue;
    Net_SendCommandF("put Info@Auto Load@Start@%s#false", u.name);
    u.started = 0;
  }
  File_SetBusy(0, 0);
  FreeXferText();
  RequestedPageId = CurrentPageId;
  ErrorList_Clear();
  const int32_t used = std::min(g_folder_count, kFoldersSearched);
  for (const FileRequest* r = g_transfer; r; r = r->next) {
    if (r->state == FILE_REQUEST_FAILED) {
      AddErrorEntry("%s", r->result);
      continue;
    }
    // Moving into a folder applies to finished .SFM files. Failed requests were turned into error
    // entries above, and other files are passed over.
    const size_t length = std::strlen(r->source);
    if (r->state != FILE_REQUEST_DONE || length < 4 || std::strcmp(r->source + length - 4, ".SFM") != 0) continue;
    const char* file = std::strrchr(r->source, '/');
    if (!file) continue;
    char name[kEntryNameSize];
    Str_CopyBounded(name, file + 1, sizeof name, std::strcspn(file + 1, "."));
    int32_t folder = -1;
    // The folder is recovered from the source path, since the target names a register and no
    // folder. A still from FRAMEMEM has no such part, keeps folder -1 and is not moved.
    if (const char* under = std::strstr(r->source, "FMEMFOL/")) {
      under += 8;
      char folder_name[kFolderNameSize];
      Str_CopyBounded(folder_name, under, sizeof folder_name, std::strcspn(under, "/"));
      for (int32_t k = 1; k < used; ++k)
        if (std::strcmp(g_folders[k], folder_name) == 0) folder = k;
    }
    // The last character of the unit directory, the folder just above the file.
    const char last = file > r->source ? file[-1] : '\0';
    int32_t position = -1;
    char unit_name[DEVICE_NAME_SIZE];
    // The last digit of the unit directory gives the switcher name: "SWR000D001" ends in 1 and
    // becomes "SWR1". If that switcher is active at position 0, the command is addressed to 16, at
    // position 1 to 32.
    std::snprintf(unit_name, sizeof unit_name, "SWR%c", last);
    for (int32_t i = 0; i < ActiveSwrCount && i < DEVICE_RECORDS; ++i)
      if (ActiveSwr[i] && std::strcmp(ActiveSwr[i]->name, unit_name) == 0) position = i;
    if (folder >= 0 && position >= 0)
      Net_SendCommandF("put %d@Frame Mem@Folder@Move Still#0,%s,%d", (position + 1) * 16, name, folder);
  }
  if (ErrorList_Count() > 0) {
    RequestedPageId = kErrorListPage;
    return 1;
  }
  return 0;
}

// Returns 0 when searches were started, 1 when busy so that the caller has to ask again, 2 while
// the auto-load setting is unknown, 3 when it is off, 4 when data is already waiting and -1 for an
// unknown unit. In cases 3 and 4 the answer is sent immediately; after 0 it follows from
// SearchDone.
int32_t AutoLoad_DataExist(const char* unit) {
  Log(3, kLogCategory, "AutoLoad_DataExist(%s) called.", unit);
  const int32_t row = FindRow(unit);
  if (row < 0) return -1;
  if (GL_AutoLoad == -1) {
    Log(3, kLogCategory, "but, waiting for GL_AutoLoad tally...");
    return 2;
  }
  if (GL_AutoLoad == 0) {
    Net_SendCommandF("put Info@Auto Load@Data Exist@%s#false", unit);
    return 3;
  }
  if (g_searches > 0) {
    Log(3, kLogCategory, "but, finding now...");
    return 1;
  }
  if (g_units[row].data_exist) {
    Log(3, kLogCategory, "but, already data exist...");
    Net_SendCommandF("put Info@Auto Load@Data Exist@%s#true", unit);
    return 4;
  }
  // File activity blocks a search unless it comes from auto load itself, so a second unit can be
  // searched while the first is still loading. In the same way the auto-load notice does not count
  // as an open popup below.
  bool any_started = false;
  for (const UnitRow& u : g_units) any_started = any_started || u.started;
  if (!any_started && File_IsBusy(0)) return 1;
  const int32_t top = GetTopPopup();
  if (top != 0 && top != g_notice) return 1;

  g_searches = 0;
  for (int32_t c = 0; c < CATEGORIES; ++c) {
    // A locked category is not searched at all, so its files neither count as data nor get loaded.
    if (FileLoadLockMask[kFirstLockFlag + c]) continue;
    char dir[FILE_REQUEST_TEXT];
    std::snprintf(dir, sizeof dir, "MYHOST:/mnt/data/user/root/PWON_LD/%s/%s/", kCategoryNames[c], g_units[row].directory);
    if (File_Find(dir, "*.*.*", kFoundCallbacks[c], row) > 0) ++g_searches;
  }
  if (std::strncmp(unit, "SWR", 3) != 0) {
    // Every category locked: nothing will answer, so answer now.
    if (g_searches == 0) SearchDone(row);
    return 0;
  }
  g_entries.clear();
  g_folder_index = 0;
  // Counted before the listing starts, because a failing search can reach SearchDone from within
  // FindFmFolders.
  ++g_searches;
  FindFmFolders(row);
  return 0;
}

int32_t AutoLoad_Start(const char* unit) {
  Log(3, kLogCategory, "AutoLoad_Start(%s) called.", unit);
  const int32_t row = FindRow(unit);
  if (row < 0) return -1;
  UnitRow& u = g_units[row];
  if (!u.data_exist) return 0;
  Net_SendCommandF("put Info@Auto Load@Start@%s#true", unit);
  if (!g_notice || !IsPopupOpen(g_notice)) g_notice = OpenMessagePopup(kNoticeTitle, 0, kNoticeText);

  // Move the unit's requests over, in list order.
  FileRequest** tail = ListEnd(&g_transfer);
  // Walks by link so that an entry can be taken out without knowing its predecessor. After a
  // removal the link already points to the next entry and must not advance. Requests of other
  // units stay in g_collected in their order.
  for (FileRequest** link = &g_collected; *link;) {
    FileRequest* r = *link;
    if (!std::strstr(r->source, u.directory)) {
      link = &r->next;
      continue;
    }
    *link = r->next;
    // Without this the moved request would drag the rest of the collected list into the transfer
    // list.
    r->next = nullptr;
    *tail = r;
    tail = &r->next;
  }
  // Clearing the flag makes a repeated start return without effect and lets AutoLoad_DataExist
  // search the unit again.
  u.data_exist = 0;
  u.started = 1;
  File_SetBusy(0, 1);
  if (File_TransferList(&g_transfer, FileListCallback(AutoLoad_Finish), 0) < 0) Log(2, kLogCategory, "AutoLoad_Start(%s): nothing to transfer", unit);
  File_CloseProgress();
  RequestedPageId = CurrentPageId;
  g_entries.clear();
  return 0;
}

int32_t AutoLoad_CollectFmFile(intptr_t c, intptr_t) {
  const char* path = reinterpret_cast<const char*>(c);
  Log(1, kLogCategory, "AutoLoad_CollectFmFile(%s)", path ? path : "(null)");
  if (!path || g_fm_row < 0) return -1;
  FmEntry e{};
  int32_t number = 0;
  if (ParseFmFile(path, &e, &number) != 0) return -1;
  const char letter = e.name[0];
  // Looks for the other half of the still: same name, bank and key flag, but the opposite letter.
  // "MLogo" at index 4 and "SLogo" at index 7 thus become one entry with main 4 and sub 7. A file
  // without a partner stays an entry with one side at -1.
  for (FmEntry& other : g_entries) {
    if (other.paired || other.name[0] == letter || other.bank2 != e.bank2 || other.key != e.key ||
        std::strcmp(Rest(other), Rest(e)) != 0)
      continue;
    if (letter == 'M') other.main = number;
    else other.sub = number;
    other.paired = 1;
    return 0;
  }
  e.main = letter == 'M' ? number : -1;
  e.sub = letter == 'S' ? number : -1;
  // The path itself is not examined for its folder; the file belongs to the folder being searched
  // now. The index may therefore advance only after that folder's search has ended.
  e.folder = static_cast<uint16_t>(g_folder_index);
  size_t at = g_entries.size();
  for (size_t i = 0; i < g_entries.size(); ++i)
    if (std::strcmp(Rest(g_entries[i]), Rest(e)) > 0) {
      at = i;
      break;
    }
  g_entries.insert(g_entries.begin() + static_cast<std::ptrdiff_t>(at), e);
  return 0;
}

int32_t AutoLoad_LoadFmFolders() {
  Log(1, kLogCategory, "AutoLoad_LoadFmFolders()");
  if (g_fm_row < 0) return -1;
  AutoLoad_JobId = 0;
  // Called when one folder's search has ended. With three folders the count goes from 3 to 2 and
  // 1, starting slots 1 and 2, and at 0 the collected entries are loaded.
  if (--g_folders_left >= 1) {
    ++g_folder_index;
    SearchFmFolder(g_folder_index);
    return 0;
  }
  const int32_t result = LoadFmEntries();
  // Cleared after the load, which still needs the row. From here on late files or end signals are
  // ignored.
  g_fm_row = -1;
  return result;
}

int32_t AutoLoad_Reset() {
  for (UnitRow& u : g_units) u.data_exist = u.started = 0;
  g_searches = 0;
  FileReq_FreeList(&g_collected);
  // The transfer list was handed to File_TransferList by address, so it is kept while a file job
  // exists that may still be using it.
  if (!g_transfer || !File_FirstJob()) FileReq_FreeList(&g_transfer);
  g_notice = 0;
  g_entries.clear();
  g_fm_row = -1;
  g_folder_count = 1;
  AutoLoad_JobId = 0;
  return 0;
}
