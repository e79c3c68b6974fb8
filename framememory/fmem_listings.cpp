// The directory and folder lists of the file stores, and the files a pane's find reports: merged
// into one record per register name and grouped into the Still, Clip, Ext Clip and All views.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "components/list.h"
#include "components/region.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "framememory/fm_model.h"
#include "framememory/fmem_file.h"

namespace {

constexpr int32_t kLogCategory = 10, kLogWarn = 3;
constexpr int32_t kRegionRows = 8;
// Both the record array of a pane and its view arrays grow by this many elements. AddToView
// derives from it when a view is full, so the two uses must keep the same value there.
constexpr int32_t kGrowStep = 64;
// A region code within these bounds, both included, makes FmemFile_ParseFoundPath add the unit
// index to the map column. Codes outside them leave the column as the map gives it.
constexpr int32_t kUnitCodeFirst = 896, kUnitCodeLast = 1023;

FmemDirEntry g_hdd[FMEM_HDD_DIRS];
FmemDirEntry g_card[FMEM_CARD_DIRS];
FmemDirEntry g_network[FMEM_NETWORK_DIRS];
FmemDirEntry g_register_folders[FMEM_REGISTER_FOLDERS];

// A listing's callback argument: 0..2 the directory lists (by device - 1), 3 + pane x 3 + device - 1
// a pane's folder list.
constexpr intptr_t kFolderArgs = 3;
// Undoes the packing done by ReadDirs and ReadFolders. Pane 1 with device 2 is sent as 3 + 1 x 3 +
// 2 - 1 = 7; here k is 4, which gives pane 4 / 3 = 1 and device 4 % 3 + 1 = 2. An argument outside
// both ranges gives null, and OnListing then ignores the call.
FmemDirList* ListOfArgument(intptr_t argument) {
  if (argument >= 0 && argument < kFolderArgs) return FmemDirList_Of(static_cast<int32_t>(argument) + 1);
  const intptr_t k = argument - kFolderArgs;
  if (k < 0 || k >= FMEM_PANES * 3) return nullptr;
  return FmemFile_FolderList(static_cast<int32_t>(k / 3), static_cast<int32_t>(k % 3) + 1);
}

void SetEntry(FmemDirEntry& e, const char* name, const char* info) {
  SafeStrCopy(e.name, name, sizeof e.name);
  SafeStrCopy(e.info, info ? info : "", sizeof e.info);
}

// Writes the fixed names without testing capacity, so a list needs room for them. The prefix and
// the listing flag stay as they were; callers handle those themselves.
void ResetList(FmemDirList& list, std::initializer_list<const char*> fixed) {
  list.count = 0;
  for (const char* name : fixed) SetEntry(list.entries[list.count++], name, "");
  // From here on Insert starts its search at this index, so listed names never move ahead of the
  // fixed ones.
  list.fixed = list.count;
}

// Keeps the list sorted (case-insensitive) behind its fixed entries; a full list drops what would
// sort past its end.
void Insert(FmemDirList& list, const char* name, const char* info) {
  // Starts as "append". The loop stops at the first entry that sorts after the name, so a name
  // that compares equal goes behind the one already there.
  int32_t at = list.count;
  for (int32_t i = list.fixed; i < list.count; ++i)
    if (Str_CaseCompare(list.entries[i].name, name) > 0) {
      at = i;
      break;
    }
  // True when the list is full and nothing in it sorts after the new name, which is then the one
  // to drop.
  if (at >= list.capacity) return;
  // In a full list the count stays and the shift overwrites the last entry. With capacity 4, four
  // entries and at = 2, entry 2 moves to 3, the old entry 3 is lost and the new name takes 2.
  if (list.count < list.capacity) ++list.count;
  for (int32_t i = list.count - 1; i > at; --i) list.entries[i] = list.entries[i - 1];
  SetEntry(list.entries[at], name, info);
}

// Receives one path per call, and a null path at the end of the listing. The end call clears the
// listing flag, without which StartListing would refuse this list from then on. Entries that do
// not qualify are skipped with the same return value 0 as accepted ones.
int32_t OnListing(int32_t, intptr_t argument, const char* path, const char* info) {
  FmemDirList* list = ListOfArgument(argument);
  if (!list) return 0;
  if (!path) {
    list->listing = 0;
    return 0;
  }
  const size_t prefix = std::strlen(list->prefix);
  const size_t length = std::strlen(path);
  // Accepts directories below the prefix, recognised by their closing "/". With prefix "/a/" and
  // path "/a/DIR1/" the lengths are 3 and 8 and the name becomes "DIR1/". The prefix itself, or
  // the prefix followed by a single character, yields no entry.
  if (std::strncmp(path, list->prefix, prefix) != 0 || length <= prefix + 1 || path[length - 1] != '/') return 0;
  char name[FMEM_PREFIX_SIZE];
  SafeStrCopy(name, path + prefix, sizeof name);
  // Drops the closing "/". The length test above guarantees at least two characters after the
  // prefix, so there is a last character to remove.
  name[std::strlen(name) - 1] = '\0';
  // A memory-card directory keeps the "/" of its place below the card's root.
  const char* checked = list->slash && name[0] == '/' ? name + 1 : name;
  if (!FmemFile_IsListableName(checked)) {
    Log(kLogWarn, kLogCategory, "listing: entry \"%s\" refused", name);
    return 0;
  }
  char cut[FMEM_TEXT_SIZE];
  SafeStrCopy(cut, name, sizeof cut);
  // Whether this directory is offered is decided by ReadDirs, which adds it as a fixed entry.
  // Taking it from the disk as well would show it twice, or on pages where it is to stay out.
  if (list == &FmemDirHdd && std::strcmp(cut, "PWON_LD") == 0) return 0;
  // For these lists a name already present gets its info text updated instead of a second row. The
  // search begins at 0, so a fixed entry such as "SYSTEM" also picks up the info of the directory
  // found on the device.
  if (list->same_name) {
    for (int32_t i = 0; i < list->count; ++i)
      if (std::strcmp(list->entries[i].name, cut) == 0) {
        SafeStrCopy(list->entries[i].info, info ? info : "", sizeof list->entries[i].info);
        return 0;
      }
  }
  Insert(*list, cut, info);
  return 0;
}

// Allows one listing at a time per list, because the entries arrive later through OnListing and
// two runs would mix in the same array. Returns -1 when the list is busy or the request is
// refused.
int32_t StartListing(FmemDirList& list, intptr_t argument, const char* path) {
  if (list.listing) return -1;
  // Set before the request: an end call arriving before File_ListDir returned would otherwise be
  // overwritten, and the list would stay busy.
  list.listing = 1;
  if (File_ListDir(path, OnListing, argument) < 0) {
    // No end call is expected for a refused request, so the flag is taken back here to let a later
    // read start.
    list.listing = 0;
    return -1;
  }
  return 0;
}

// The File pages of every category share this list; on their 0x7144 and 0x7153 pages the power-on
// directory is not offered. The frame-memory file pages lie elsewhere, so the rule holds for them too.
bool AutoLoadDirectoryShown() {
  // Takes bits 20 to 23 of the page id. For 0x71440000 that is 4 and for 0x71530000 it is 5; both
  // pass the 2 to 5 test, which is why the two groups have to be excluded by name as well.
  const uint32_t digit = CurrentPageId >> 20 & 0xF;
  const uint32_t group = CurrentPageId & 0xFFFF0000u;
  return GL_AutoLoad == 1 && digit >= 2 && digit <= 5 && group != 0x71440000u && group != 0x71530000u;
}

// Resets the device's directory list to its fixed names and starts filling it. The busy test comes
// before the reset, so a running listing keeps its entries. If the request then fails, the list is
// left with the fixed names alone.
int32_t ReadDirs(int32_t device, const char* root, const char* listing_format) {
  FmemDirList* list = FmemDirList_Of(device);
  if (!list || list->listing) return -1;
  if (device == FMEM_DEVICE_HDD) {
    if (AutoLoadDirectoryShown()) ResetList(*list, {"PWON_LD", "SYSTEM"});
    else ResetList(*list, {"SYSTEM"});
  } else if (device == FMEM_DEVICE_NETWORK) {
    ResetList(*list, {"SYSTEM"});
  } else {
    ResetList(*list, {});
  }
  // Must be in place before the listing starts, since OnListing compares each path with it and
  // cuts it off.
  SafeStrCopy(list->prefix, root, sizeof list->prefix);
  // "MYHOST:" takes 7 characters, so a root that fills FMEM_PREFIX_SIZE still fits with its
  // terminator.
  char path[FMEM_PREFIX_SIZE + 8];
  std::snprintf(path, sizeof path, listing_format, root);
  return StartListing(*list, device - 1, path);
}

// Starts the list of a pane's folders below the FMEMFOL directory of dir. For dir "SYSTEM" on the
// network device the prefix becomes "/var/nfs/user/root/SYSTEM/FMEMFOL/". FmemFile_FolderList
// gives null for a bad pane or device, so the pane index is valid once that test is passed.
int32_t ReadFolders(int32_t pane, int32_t device, const char* dir, const char* root) {
  FmemDirList* list = FmemFile_FolderList(pane, device);
  if (!list || !dir || list->listing) return -1;
  FmemPane& p = FmemPanes[pane];
  std::snprintf(p.folder_path, sizeof p.folder_path, "%s/FMEMFOL", dir);
  // Notes which device and directory the folders belong to. FmemFile_LoadPane compares both on the
  // next load to decide whether the pane's chosen folder still applies. They are recorded even if
  // the listing below cannot start.
  p.folder_owner = device;
  SafeStrCopy(p.folder_owner_dir, dir, sizeof p.folder_owner_dir);
  ResetList(*list, {FMEM_DEFAULT_FOLDER});
  // A folder too long to list keeps DEFAULT alone.
  if (Text_Format(list->prefix, sizeof list->prefix, "listed folder", "%s%s/", root, p.folder_path) < 0) return -1;
  char path[FMEM_PREFIX_SIZE + 8];
  std::snprintf(path, sizeof path, "MYHOST:%s", list->prefix);
  return StartListing(*list, kFolderArgs + pane * 3 + device - 1, path);
}

// Names differ in their first letter by channel, so comparing the rest brings both channels
// together: "SLOGO" and "MLOGO" both give "LOGO". The view points into the given name and is valid
// while that text stays in place.
std::string_view NameAfterLetter(const char* name) { return name[0] ? std::string_view(name + 1) : std::string_view(); }

}  // namespace

// These initializers carry no entry names. The fixed ones are written by ListSetUp below during
// static initialisation.
FmemDirList FmemDirHdd = {g_hdd, FMEM_HDD_DIRS, 1, 1, 0, 1, 0, ""};
FmemDirList FmemDirCard = {g_card, FMEM_CARD_DIRS, 0, 0, 0, 0, build::FourMe ? 0 : 1, ""};
FmemDirList FmemDirNetwork = {g_network, FMEM_NETWORK_DIRS, 1, 1, 0, 1, 0, ""};
FmemDirList FmemRegisterFolders = {g_register_folders, FMEM_REGISTER_FOLDERS, 1, 1, 0, 0, 0, ""};

namespace {
// Stands after the four lists so that they exist when it runs. It reaches the panes through
// FmemFile_ResetLists, which sets them up itself, because the order of static initialisation
// between source files is not fixed.
struct ListSetUp {
  ListSetUp() { FmemFile_ResetLists(); }
} g_list_set_up;
}  // namespace

// Brings the directory, register and pane folder lists back to their fixed entries. Clearing the
// listing flags also frees a list whose end call has not come, so a new read is accepted.
void FmemFile_ResetLists() {
  // Has to come first: it gives the pane folder lists their entry arrays, and ResetList below
  // writes into them.
  FmemFile_SetUpPanes();
  for (FmemDirList* l : {&FmemDirHdd, &FmemDirCard, &FmemDirNetwork}) l->listing = 0;
  ResetList(FmemDirHdd, {"SYSTEM"});
  ResetList(FmemDirCard, {});
  ResetList(FmemDirNetwork, {"SYSTEM"});
  ResetList(FmemRegisterFolders, {FMEM_DEFAULT_FOLDER});
  for (int32_t pane = 0; pane < FMEM_PANES; ++pane)
    for (int32_t device = FMEM_DEVICE_HDD; device <= FMEM_DEVICE_NETWORK; ++device) {
      FmemDirList* l = FmemFile_FolderList(pane, device);
      l->listing = 0;
      ResetList(*l, {FMEM_DEFAULT_FOLDER});
    }
}

FmemDirList* FmemDirList_Of(int32_t device) {
  switch (device) {
    case FMEM_DEVICE_HDD: return &FmemDirHdd;
    case FMEM_DEVICE_MEMORY_CARD: return &FmemDirCard;
    case FMEM_DEVICE_NETWORK: return &FmemDirNetwork;
    default: return nullptr;
  }
}

// Listed names become parts of store paths and File@ command fields: a name with a path separator,
// a control character (a line end would split the command) or only dots ("..") would reach
// another folder or another command.
int32_t FmemFile_IsListableName(const char* name) {
  if (!name || !name[0]) return 0;
  // Names made of dots alone are refused whatever their length, while "a..b" passes because a
  // single other character clears this flag.
  bool dots_only = true;
  for (const char* p = name; *p; ++p) {
    // Where char is signed, bytes from 0x80 up would be negative and fall under the 0x20 test, so
    // names with non-ASCII characters would be refused without the cast.
    const unsigned char ch = static_cast<unsigned char>(*p);
    if (ch == '/' || ch == '\\' || ch < 0x20 || ch == 0x7F) return 0;
    if (ch != '.') dots_only = false;
  }
  return dots_only ? 0 : 1;
}

// A root that would not fit is not listed (-1, logged).
int32_t FmemDirList_ReadHdd() {
  char root[FMEM_PREFIX_SIZE];
  if (Text_Format(root, sizeof root, "listed folder", "%suser/root/", GL_RegistDataPath) < 0) return -1;
  return ReadDirs(FMEM_DEVICE_HDD, root, "MYHOST:%s");
}
// The import path goes in without a "/" behind it. When it ends without one, the listed names
// begin with "/", and FmemFile_LoadPane, which joins path and directory directly, depends on that.
int32_t FmemDirList_ReadCard() { return ReadDirs(FMEM_DEVICE_MEMORY_CARD, GL_ImportDataPath, "MYHOST:%s"); }
int32_t FmemDirList_ReadNetwork() { return ReadDirs(FMEM_DEVICE_NETWORK, "/var/nfs/user/root/", "MYHOST:%s"); }

int32_t FmemFolderList_ReadHdd(int32_t pane, const char* dir) {
  char root[FMEM_PREFIX_SIZE];
  if (Text_Format(root, sizeof root, "listed folder", "%suser/root/", GL_RegistDataPath) < 0) return -1;
  return ReadFolders(pane, FMEM_DEVICE_HDD, dir, root);
}
int32_t FmemFolderList_ReadCard(int32_t pane, const char* dir) {
  char root[FMEM_PREFIX_SIZE];
  if (Text_Format(root, sizeof root, "listed folder", "%s/", GL_ImportDataPath) < 0) return -1;
  return ReadFolders(pane, FMEM_DEVICE_MEMORY_CARD, dir, root);
}
int32_t FmemFolderList_ReadNetwork(int32_t pane, const char* dir) {
  return ReadFolders(pane, FMEM_DEVICE_NETWORK, dir, "/var/nfs/user/root/");
}

// Fills the same card or network directory list with the directories below base, behind
// FMEM_XPORT_ROOT_DIR instead of the usual fixed names. The list's former content is replaced. HDD
// is refused, as are a null base and a list that is still being read.
int32_t FmemDirList_ReadImageDirs(int32_t device, const char* base) {
  FmemDirList* list = FmemDirList_Of(device);
  if (!list || !base || device == FMEM_DEVICE_HDD || list->listing) return -1;
  ResetList(*list, {FMEM_XPORT_ROOT_DIR});
  SafeStrCopy(list->prefix, base, sizeof list->prefix);
  char path[FMEM_PREFIX_SIZE + 8];
  std::snprintf(path, sizeof path, "MYHOST:%s", base);
  return StartListing(*list, device - 1, path);
}

// Builds the Register folder list at once from the model, with no file request. The list is shared
// by the panes, while the owner is noted for the given pane alone.
int32_t FmemFolderList_ReadRegister(int32_t pane) {
  if (pane < 0 || pane >= FMEM_PANES) return -1;
  ResetList(FmemRegisterFolders, {FMEM_DEFAULT_FOLDER});
  // Slot 0 is passed over because the fixed DEFAULT entry stands at index 0 for it. Folders beyond
  // the list's capacity are left out.
  for (int32_t slot = 1; slot < FMCtrl_FolderCount() && FmemRegisterFolders.count < FmemRegisterFolders.capacity; ++slot)
    SetEntry(FmemRegisterFolders.entries[FmemRegisterFolders.count++], FMCtrl_GetFolder(slot)->name, "");
  FmemPanes[pane].folder_owner = FMEM_DEVICE_REGISTER;
  SafeStrCopy(FmemPanes[pane].folder_owner_dir, "SYSTEM", sizeof FmemPanes[pane].folder_owner_dir);
  return 0;
}

// ---- Found files ---------------------------------------------------------------------------------

int32_t FmemFile_ParseFoundPath(char* path, FmemParsedPath* out) {
  if (!path || !out) return -1;
  *out = FmemParsedPath{};
  // The path is taken apart from its end. Each piece is cut off before the next search, since
  // strrchr would otherwise find the same separator again.
  char* ext = std::strrchr(path, '.');
  if (!ext) return -1;
  *ext++ = '\0';
  char* bank = std::strrchr(path, '.');
  if (!bank) return -2;
  *bank = '\0';
  const char* bank_part = bank + 1;  // "FMEM_001", "FMEX1234"
  // Paths of a row's files are made again from bank and number: a file of other bank letters would
  // be copied, renamed or deleted as the FMEM file of its number.
  if (std::strlen(bank_part) < 4 || Str_CaseCompareN(bank_part, "FME", 3) != 0) return -2;
  // The length test above makes index 3 valid. "FMEX1234" gives 1 and "FMEM_001" gives 0.
  out->bank2 = bank_part[3] == 'X' ? 1 : 0;
  char* slash = std::strrchr(path, '/');
  if (!slash) return -4;
  *slash = '\0';
  SafeStrCopy(out->name, slash + 1, sizeof out->name);
  char* unit_dir = std::strrchr(path, '/');
  if (!unit_dir || !unit_dir[1]) return -5;
  ++unit_dir;
  if (Str_CaseCompareN(unit_dir, "SWR", 3) != 0) return -6;
  // First tries the short directory form, "SWR000" plus what follows the sixth character of the
  // id: "ABCDEF12" matches "SWR00012". If no switcher matches, the second loop tries the whole id
  // and marks the unit with FMEM_UNIT_WHOLE_ID. FmemFile_AddCell uses that mark to choose when
  // both forms exist.
  int32_t unit = -1;
  for (int32_t i = 0; i < ActiveSwrCount && unit < 0; ++i) {
    const char* id = ActiveSwr[i] ? ActiveSwr[i]->id : "";
    char own[FMEM_PREFIX_SIZE];
    std::snprintf(own, sizeof own, "SWR000%s", std::strlen(id) > 6 ? id + 6 : "");
    if (Str_CaseCompare(own, unit_dir) == 0) unit = i;
  }
  for (int32_t i = 0; i < ActiveSwrCount && unit < 0; ++i)
    if (ActiveSwr[i] && Str_CaseCompare(ActiveSwr[i]->id, unit_dir) == 0) unit = i + static_cast<int32_t>(FMEM_UNIT_WHOLE_ID);
  if (unit < 0) return -6;
  out->unit = static_cast<uint32_t>(unit);
  out->sfa = Str_CaseCompare(ext, "SFA") == 0;
  // SFA files are looked up under the SFM tag, so both kinds get the same map position and differ
  // in the sfa field.
  const char* tag = out->sfa ? "SFM" : ext;
  bool found = false;
  for (int32_t r = 0; r < kRegionRows && !found; ++r)
    for (int32_t c = 0; c < REGION_MAP_COLUMNS && !found; ++c) {
      const char* device = RegionMap_GetDevice(FMEM_REGION_KIND, r, c);
      const char* t = RegionMap_GetTag(FMEM_REGION_KIND, r, c);
      if (!device || !t || std::strcmp(device, "FMEM") != 0 || Str_CaseCompare(t, tag) != 0) continue;
      found = true;
      out->region_row = static_cast<uint32_t>(r);
      out->region_column = static_cast<uint32_t>(c);
      // One map cell then serves several switchers: with a code inside the range, column 2 and
      // unit 1 give column 3. The mask removes the whole-id mark and leaves the index.
      const int32_t code = RegionMap_GetCode(FMEM_REGION_KIND, r, c);
      if (code >= kUnitCodeFirst && code <= kUnitCodeLast) out->region_column += out->unit & 0xFF;
    }
  if (!found) return -7;
  // The underscore is optional, as in "FMEM_001" and "FMEX1234".
  const char* digits = bank_part + 4;
  if (*digits == '_') ++digits;
  int32_t number = 0;
  if (!Num_Read("found file register", digits, 1, INT32_MAX, &number)) return -8;
  // File names count from 1 and records from 0, so "001" becomes 0. Since numbers below 1 are
  // refused, the result never meets the -1 that stands for a missing channel.
  out->number = number - 1;
  return 0;
}

namespace {

// Starts a record with one file: a name beginning with "S" fills sub, any other main, and -1 marks
// the absent channel. The second pointer is not written, so callers must set or keep it
// themselves.
void FillRecord(FmemFoundFile& r, const FmemParsedPath& f, const char* info) {
  r.main = f.name[0] == 'S' ? -1 : f.number;
  r.sub = f.name[0] == 'S' ? f.number : -1;
  r.bank2 = f.bank2;
  r.pair = 0;
  r.sfa = f.sfa;
  r.region_row = f.region_row;
  r.region_column = f.region_column;
  r.unit = f.unit;
  SafeStrCopy(r.name, f.name, sizeof r.name);
  SafeStrCopy(r.info, info ? info : "", sizeof r.info);
}

// Merges a file into a record of the same name: the other channel, once.
bool TakeChannel(FmemFoundFile& r, const FmemParsedPath& f) {
  if (r.name[0] == f.name[0] || r.bank2 != f.bank2 || r.sfa != f.sfa || r.pair) return false;
  r.pair = 1;
  if (f.name[0] == 'S') r.sub = f.number;
  else r.main = f.number;
  return true;
}

// Makes room for one more record. The new block replaces p.files after it has been obtained, so a
// failure leaves the array and its capacity usable. Pointers into p.files from before the call
// must not be used afterwards.
bool Grow(FmemPane& p) {
  if (p.file_count < p.file_capacity) return true;
  const int32_t capacity = p.file_capacity + kGrowStep;
  void* block = MemRealloc(p.files, sizeof(FmemFoundFile) * static_cast<size_t>(capacity));
  if (!block) {
    Log(kLogWarn, kLogCategory, "found files: no memory for %d records", capacity);
    return false;
  }
  p.files = static_cast<FmemFoundFile*>(block);
  p.file_capacity = capacity;
  return true;
}

}  // namespace

// Adds one found file to a pane. Files of switcher 0 go into the record itself, files of other
// switchers into a record hung on its second pointer. So the main and sub files of "LOGO" on two
// switchers can end up as one entry. Returns 0 when the file was taken and -1 when it was refused
// or memory ran out.
int32_t FmemFile_OnFoundFile(const char* path, const char* info, int32_t pane) {
  if (!path || pane < 0 || pane >= FMEM_PANES) return -1;
  // The parser cuts its text, and the path given here is const.
  char copy[FILE_REQUEST_TEXT * 2];
  SafeStrCopy(copy, path, sizeof copy);
  FmemParsedPath f;
  if (FmemFile_ParseFoundPath(copy, &f) < 0) return -1;
  FmemPane& p = FmemPanes[pane];
  // The mask drops the whole-id mark, so switcher 0 is recognised under either directory form.
  const bool first_unit = (f.unit & 0xFF) == 0;
  const std::string_view name = NameAfterLetter(f.name);
  // The records stand in order of the name without its first letter (equal names as they came), so
  // a found file costs a search of them, not a walk: a listing can find thousands.
  const auto below = [](const FmemFoundFile& r, std::string_view n) { return NameAfterLetter(r.name) < n; };
  // Finds the first of the records with this name; the loop then visits the run of equal names,
  // which stand side by side. In an empty pane both bounds are equal and the loop does not run.
  int32_t i = static_cast<int32_t>(std::lower_bound(p.files, p.files + p.file_count, name, below) - p.files);
  for (; i < p.file_count && NameAfterLetter(p.files[i].name) == name; ++i) {
    FmemFoundFile& r = p.files[i];
    if (first_unit) {
      // This record is a placeholder made by another switcher's file. Its own file has now come,
      // and the second record already attached has to survive the filling.
      if (r.main < 0 && r.sub < 0) {
        FmemFoundFile* second = r.second;
        FillRecord(r, f, info);
        r.second = second;
        return 0;
      }
      if (TakeChannel(r, f)) return 0;
    } else {
      if (!r.second) {
        r.second = static_cast<FmemFoundFile*>(MemAlloc(sizeof(FmemFoundFile)));
        if (!r.second) return -1;
        FillRecord(*r.second, f, info);
        r.second->second = nullptr;
        return 0;
      }
      if (TakeChannel(*r.second, f)) return 0;
    }
  }
  // Room is made before added.second is allocated, so a failure here leaves nothing to free. The
  // name view stays valid across the growth because it points into f, not into the array.
  if (!Grow(p)) return -1;
  FmemFoundFile added{};
  if (first_unit) {
    FillRecord(added, f, info);
  } else {
    // A placeholder keeps a name and bank so that it can be sorted and taken into views, but has
    // no file of its own until one for switcher 0 arrives.
    added.main = added.sub = -1;
    added.bank2 = f.bank2;
    SafeStrCopy(added.name, f.name, sizeof added.name);
    added.second = static_cast<FmemFoundFile*>(MemAlloc(sizeof(FmemFoundFile)));
    if (!added.second) return -1;
    FillRecord(*added.second, f, info);
    added.second->second = nullptr;
  }
  // Searching for the upper bound puts the record behind those of equal name, which keeps them in
  // order of arrival.
  const auto above = [](std::string_view n, const FmemFoundFile& r) { return n < NameAfterLetter(r.name); };
  const int32_t at = static_cast<int32_t>(std::upper_bound(p.files, p.files + p.file_count, name, above) - p.files);
  // Moving records changes their indices, and views store indices. That does no harm during a
  // find, as FmemFile_OnFindEnd builds the views anew afterwards.
  std::memmove(&p.files[at + 1], &p.files[at], sizeof(FmemFoundFile) * static_cast<size_t>(p.file_count - at));
  p.files[at] = added;
  ++p.file_count;
  return 0;
}

// Frees one level of second records, which is enough because FmemFile_OnFoundFile sets their own
// second pointer to null. The views go too, since their indices mean nothing without the records.
void FmemFile_FreeFiles(int32_t pane) {
  if (pane < 0 || pane >= FMEM_PANES) return;
  FmemPane& p = FmemPanes[pane];
  for (int32_t i = 0; i < p.file_count; ++i) MemFree(p.files[i].second);
  MemFree(p.files);
  p.files = nullptr;
  p.file_count = p.file_capacity = 0;
  for (int32_t v = 0; v < FMEM_VIEWS; ++v) {
    MemFree(p.views[v]);
    p.views[v] = nullptr;
    p.view_count[v] = 0;
  }
}

int32_t FmemFile_KindView() {
  switch (FmemFile_Kind) {
    case FMEM_KIND_CLIP: return FMEM_VIEW_CLIP;
    case FMEM_KIND_EXT_CLIP: return FMEM_VIEW_EXT_CLIP;
    case FMEM_KIND_ALL: return FMEM_VIEW_ALL;
    default: return FMEM_VIEW_STILL;
  }
}

namespace {

// Appends to a view; a failed growth keeps what was built (false).
bool AddToView(FmemPane& p, int32_t view, uint32_t record, uint32_t frames, uint32_t group) {
  const size_t n = static_cast<size_t>(p.view_count[view]);
  if (n % kGrowStep == 0) {
    void* block = MemRealloc(p.views[view], sizeof(FmemRowView) * (n + kGrowStep));
    if (!block) {
      Log(kLogWarn, kLogCategory, "found files: no memory for view %d", view);
      return false;
    }
    p.views[view] = static_cast<FmemRowView*>(block);
  }
  p.views[view][n] = {record, frames, group};
  ++p.view_count[view];
  return true;
}

bool ClipOf(const FmemFoundFile& r, char (&clip)[FMEM_TEXT_SIZE]) {
  return FMCtrl_SplitClipFileName(r.name, clip, nullptr, sizeof clip, 0) == 0;
}

// Walks the sorted records in runs that share a clip name and adds one entry per run, holding the
// index of its first record and the number of frames. Depends on the record order, because frames
// of one clip have to stand together.
void BuildClipView(FmemPane& p, int32_t view, uint32_t bank2, uint32_t group) {
  int32_t i = 0;
  while (i < p.file_count) {
    char clip[FMEM_TEXT_SIZE];
    while (i < p.file_count && (p.files[i].bank2 != bank2 || !ClipOf(p.files[i], clip))) ++i;
    if (i >= p.file_count) return;
    const int32_t first = i;
    // Counts the first record. A later one with the same name after the letter is the same frame
    // in a separate record and adds nothing.
    uint32_t frames = 1;
    int32_t j = first + 1;
    for (; j < p.file_count; ++j) {
      char other[FMEM_TEXT_SIZE];
      if (!ClipOf(p.files[j], other) || std::strcmp(other, clip) != 0) break;
      // A same-named clip of the other bank is no frame of this one.
      if (p.files[j].bank2 != bank2) continue;
      if (NameAfterLetter(p.files[j].name) != NameAfterLetter(p.files[first].name)) ++frames;
    }
    // A single frame makes no clip entry. Its record can still appear in the views that list
    // records one by one.
    if (frames > 1 && !AddToView(p, view, static_cast<uint32_t>(first), frames, group)) return;
    i = j;
  }
}

}  // namespace

// Turns the collected records into the four views and then into rows. It belongs after the last
// found file, because the views keep record indices. With no files it updates the selection and
// returns -1.
int32_t FmemFile_OnFindEnd(int32_t pane) {
  if (pane < 0 || pane >= FMEM_PANES) return -1;
  FmemPane& p = FmemPanes[pane];
  for (int32_t v = 0; v < FMEM_VIEWS; ++v) {
    MemFree(p.views[v]);
    p.views[v] = nullptr;
    p.view_count[v] = 0;
  }
  if (p.file_count == 0) {
    FmemFile_UpdateSelection(pane);
    return -1;
  }
  BuildClipView(p, FMEM_VIEW_CLIP, 0, FMEM_GROUP_CLIP);
  BuildClipView(p, FMEM_VIEW_EXT_CLIP, 1, FMEM_GROUP_EXT_CLIP);
  for (int32_t i = 0; i < p.file_count; ++i)
    if (p.files[i].bank2 == 0 && !AddToView(p, FMEM_VIEW_STILL, static_cast<uint32_t>(i), 1, 0)) break;
  // Lists bank 0 completely before bank 1, the same order FmemFile_BuildRegisterRows uses for this
  // kind. When memory runs out both loops stop and the entries made so far remain.
  bool room = true;
  for (uint32_t bank = 0; bank < 2 && room; ++bank)
    for (int32_t i = 0; i < p.file_count && room; ++i)
      if (p.files[i].bank2 == bank) room = AddToView(p, FMEM_VIEW_ALL, static_cast<uint32_t>(i), 1, 0);
  // FmemFile_BuildFoundRows sets the row to 0, so the old one is put back.
  // FmemFile_UpdateSelection limits it to the new rows: row 12 in a pane that now has 5 becomes 4.
  const int32_t current = p.current_row;
  FmemFile_BuildFoundRows(pane);
  p.current_row = current;
  FmemFile_UpdateSelection(pane);
  return 0;
}

// Builds the rows of the view that fits the current kind from records already found. It does not
// remove old cells, so callers empty the rows first. Without records or view the row count becomes
// 0 and the result is -1.
int32_t FmemFile_BuildFoundRows(int32_t pane) {
  if (pane < 0 || pane >= FMEM_PANES) return -1;
  FmemPane& p = FmemPanes[pane];
  const int32_t view = FmemFile_KindView();
  if (!p.files || !p.views[view]) {
    p.row_count = 0;
    return -1;
  }
  int32_t rows = 0;
  for (int32_t k = 0; k < p.view_count[view]; ++k) {
    if (k >= FMEM_PANE_ROWS) {
      Log(kLogWarn, kLogCategory, "pane %d: more than %d rows, the rest is not shown", pane, FMEM_PANE_ROWS);
      break;
    }
    const FmemRowView& e = p.views[view][k];
    const FmemFoundFile& r = p.files[e.record];
    char name[FMEM_TEXT_SIZE];
    // Clip rows show the clip's name, taken from its first frame; other rows show the record name
    // without its channel letter.
    if (e.group != FMEM_GROUP_STILL) ClipOf(r, name);
    else SafeStrCopy(name, r.name[0] ? r.name + 1 : "", sizeof name);
    FmemCellDesc d{};
    d.row = k;
    d.group = static_cast<uint16_t>(e.group);
    d.name = name;
    // The record's own file (a placeholder holds none), then the second switcher's.
    for (const FmemFoundFile* f : {r.main >= 0 || r.sub >= 0 ? &r : nullptr, static_cast<const FmemFoundFile*>(r.second)}) {
      if (!f) continue;
      d.bank2 = f->bank2;
      d.pair = f->pair;
      d.flag = f->sfa;
      // In a cell, main and sub are the row and column of the region map, unlike in a record,
      // where they are the numbers of the two channels.
      d.main = f->region_row;
      d.sub = f->region_column;
      d.dev = f->unit;
      FmemFile_AddCell(pane, d, f->info);
    }
    rows = k + 1;
  }
  p.row_count = rows;
  p.current_row = 0;
  if (!FmemFile_Quiet)
    for (int32_t r = 0; r < rows; ++r) List_SetCell(pane == FMEM_PANE_B ? 2 : 1, 0, r, NumString(r + 1));
  return 0;
}
