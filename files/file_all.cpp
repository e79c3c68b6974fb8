// The all-category file operations: the save, load and copy of each category of the category
// table into the shared request list, the load searches and their count, the FTP interface entry
// points with their result files, and the File@All completion with its repeat marks.
#include <cstdio>
#include <cstring>

#include "components/panes.h"
#include "components/region.h"
#include "components/reglist.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/platform/clock.h"
#include "core/platform/path_root.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "files/file_all.h"
#include "macros/menu_macro.h"

// Saves, loads and copies whole register categories by turning them into file requests on the
// shared list FileSingle_Requests. The save and copy functions of a FileAllCategoryTable row add
// their requests directly, while its load function only starts a directory search and counts it in
// AllLoadCount. Found paths come back through OnLoadFound, and the end of the last search either
// starts the transfer (FTP) or arms the start timer. FileSingle_Category is the state they all
// share: it must be set before a category directory is named or a request is added. The FTP entry
// points run the whole table and write the request results to a file when the transfer has ended.
int32_t FileAll_SaveDevice = FILE_DEVICE_HDD;
char FileAll_SaveDir[FILE_DIR_SIZE] = "SYSTEM";
int32_t FileAll_CopySrcDevice = FILE_DEVICE_HDD, FileAll_CopyDstDevice = FILE_DEVICE_HDD;
char FileAll_CopySrcDir[FILE_DIR_SIZE] = "SYSTEM", FileAll_CopyDstDir[FILE_DIR_SIZE] = "SYSTEM";
// Non-zero makes the end of each category's search delete the registers of that category, where
// its row has a way to do so.
uint32_t FileAll_ClearBeforeLoad = 0;
// Searches started and not yet ended. LoadRow raises it, FileAll_LoadSearchDone lowers it, and the
// load goes on when it reaches 0.
int32_t AllLoadCount = 0;
int32_t FileAll_ProgressPane = 0;
int32_t FileAll_StartTimer = 0;
int32_t FileAll_StartWait = 0;
int32_t FileAll_RepeatLoad = 0, FileAll_RepeatSave = 0;
int32_t FileAll_RepeatLoadTimer = 0, FileAll_RepeatSaveTimer = 0;
int32_t FileAll_FrameMemLoad = 0;

namespace {

constexpr int32_t kLogFile = 20, kLogInfo = 5, kLogWarn = 3;
constexpr int32_t kFlushCount = 100, kFlushWaitMs = 9;
constexpr int32_t kClearWaitMs = 5000;
constexpr int32_t kPathSize = 256, kLoadPathSize = 128, kSearchPathSize = 1024;
constexpr int32_t kProgressMarks = 31;

// Caps the active count at the size of the record table. A negative count passes through, and the
// loops over it then run zero times.
int32_t Switchers() { return ActiveSwrCount < DEVICE_RECORDS ? ActiveSwrCount : DEVICE_RECORDS; }
int32_t Dmes() { return ActiveDmeCount < DEVICE_RECORDS ? ActiveDmeCount : DEVICE_RECORDS; }

// Fields not set here stay zero through the value initialisation, and a null name becomes an empty
// one.
RegFileKey Key(int32_t number, int32_t main, int32_t sub, uint32_t unit, const char* name) {
  RegFileKey key{};
  key.number = number;
  key.main = main;
  key.sub = sub;
  key.unit = unit;
  SafeStrCopy(key.name, name ? name : "", sizeof key.name);
  return key;
}

// ---- Save ---------------------------------------------------------------------------------------

int32_t Collect(const RegFileKey& key) { return FileAll_AddSaveRequest(key); }

// Runs a register store builder into the save: its category, then every existing register.
void SaveStore(int32_t index) {
  const FileStoreBuild& b = FileStoreBuilds[index];
  // A store without a choose function keeps the category its caller has set; SaveKsnap therefore
  // sets 19 before it calls.
  if (b.choose) FileSingle_Category = b.choose();
  // The builder hands its registers to this hook. It is set only around the build, so that a later
  // build outside a save does not add save requests.
  FileList_Collector = Collect;
  b.build(FILE_PANE_COLLECT);
  FileList_Collector = nullptr;
}

// One file per switcher over three columns of map row 0 (SETUP, USRSETUP).
void SaveSwitcherColumns(const char* name) {
  // Switcher 1 takes columns 3, 4 and 5, all with unit 1, so two switchers give six requests.
  for (int32_t u = 0; u < Switchers(); ++u)
    for (int32_t k = 0; k < 3; ++k) FileAll_AddSaveRequest(Key(0, 0, 3 * u + k, static_cast<uint32_t>(u), name));
}

// Rows 0 and 1 follow the number of active switchers and DMEs. Rows 2 to 7 follow the region map
// instead, where a cell with code 0 has no file to save.
int32_t SaveSetup() {
  // Must stay ahead of the scan of rows 2 to 7, which reads the map.
  Region_Rebuild(0);
  FileSingle_Category = 0;
  SaveSwitcherColumns("SETUP");
  for (int32_t d = 0; d < Dmes(); ++d) FileAll_AddSaveRequest(Key(0, 1, d, static_cast<uint32_t>(d), "SETUP"));
  for (int32_t row = 2; row <= 7; ++row)
    for (int32_t column = 0; column < 12; ++column)
      if (RegionMap_GetCode(0, row, column) != 0) FileAll_AddSaveRequest(Key(0, row, column, 0, "SETUP"));
  return 0;
}
// Row 0 holds one column per switcher here, not three as for SETUP, so the column equals the unit
// number.
int32_t SaveInitStat() {
  FileSingle_Category = 1;
  for (int32_t u = 0; u < Switchers(); ++u) FileAll_AddSaveRequest(Key(0, 0, u, static_cast<uint32_t>(u), "INITSTAT"));
  for (int32_t d = 0; d < Dmes(); ++d) FileAll_AddSaveRequest(Key(0, 1, d, static_cast<uint32_t>(d), "INITSTAT"));
  FileAll_AddSaveRequest(Key(0, 2, 0, 0, "INITSTAT"));
  return 0;
}
// Row and column stay 0 for every switcher; the unit alone tells the files apart.
int32_t SaveUnitFile(int32_t category, const char* name) {
  FileSingle_Category = category;
  for (int32_t u = 0; u < Switchers(); ++u) FileAll_AddSaveRequest(Key(0, 0, 0, static_cast<uint32_t>(u), name));
  return 0;
}
int32_t SaveKeyMem() { return SaveUnitFile(2, "KEYMEM"); }
int32_t SaveVprocMem() { return SaveUnitFile(3, "VPROCMEM"); }
// One table row covers several stores. A store's choose function may switch FileSingle_Category,
// so the requests of this row can be made under different categories.
int32_t SaveEffect() {
  SaveStore(FILE_STORE_EFFECT);
  SaveStore(FILE_STORE_EFFECT_HIGH);
  SaveStore(FILE_STORE_DME1XX);
  SaveStore(FILE_STORE_DME2XX);
  // CatDme3xx makes the same model test for the load; the two must change together.
  if (GL_DmeModel[0] != 5) SaveStore(FILE_STORE_DME3XX);
  return 0;
}
// The comma runs the store, which returns nothing, and then yields the 0 that the table's function
// type needs.
int32_t SaveSnapshot() { return SaveStore(FILE_STORE_SNAPSHOT), 0; }
int32_t SaveWsnap() { return SaveStore(FILE_STORE_WSNAP), 0; }
int32_t SaveDsnap() { return SaveStore(FILE_STORE_DSNAP), 0; }
int32_t SaveKsnap() {
  FileSingle_Category = 19;
  SaveStore(FILE_STORE_KSNAP);
  return 0;
}
// Only existing registers are saved. The key number is the 0-based index, the same numbering as
// the ranges of the load rules.
int32_t SaveShotbox() {
  FileSingle_Category = 20;
  for (int32_t i = 0; i < REGLIST_SHOTBOX_REGISTERS; ++i)
    if (RegList_ShotboxExist(0, i)) FileAll_AddSaveRequest(Key(i, 0, 0, 0, RegList_ShotboxName(0, i)));
  return 0;
}
int32_t SaveMacro() {
  FileSingle_Category = 21;
  for (int32_t i = 0; i < REGLIST_MACRO_REGISTERS; ++i)
    if (RegList_MacroExist(0, i)) FileAll_AddSaveRequest(Key(i, 0, 0, 0, RegList_MacroName(0, i)));
  return 0;
}
int32_t SaveMacroAtc() {
  FileSingle_Category = 22;
  FileAll_AddSaveRequest(Key(0, 0, 0, 0, "MACROATC"));
  return 0;
}
// Menu macros have their own path builder, so this does not go through FileAll_AddSaveRequest. The
// limit of 99 registers agrees with the load rule, which accepts 0 to 98.
int32_t SaveMenuMacro() {
  FileSingle_Category = 33;
  for (int32_t i = 0; i < MENU_MACRO_REGISTERS && i < 99; ++i) {
    if (MenuMacroInfo[i].empty) continue;
    const RegFileKey key = Key(i, 0, 0, 0, MenuMacroInfo[i].name);
    char from[kPathSize], to[kPathSize];
    // Both paths must be made before the request is queued. A register that fails here is skipped
    // and the others are still saved.
    if (MenuMacroFile_MakePath(key, from, FILE_DEVICE_REGISTER, "", sizeof from) < 0 ||
        MenuMacroFile_MakePath(key, to, FileAll_SaveDevice, FileAll_SaveDir, sizeof to) < 0)
      continue;
    FileReq_Add(&FileSingle_Requests, from, to);
  }
  return 0;
}
int32_t SaveUsrSetup() {
  Region_Rebuild(41);
  FileSingle_Category = 41;
  SaveSwitcherColumns("USRSETUP");
  return 0;
}

// ---- Load ---------------------------------------------------------------------------------------

struct LoadRule {
  int32_t (*category)();  // the category a found file is read under
  int32_t first, last;    // accepted register numbers (0-based)
};

int32_t CatSetup() { return 0; }
int32_t CatInitStat() { return 1; }
int32_t CatKeyMem() { return 2; }
int32_t CatVprocMem() { return 3; }
int32_t CatDevPbus() { return 35; }
int32_t CatKsnap() { return 19; }
int32_t CatShotbox() { return 20; }
int32_t CatMacro() { return 21; }
int32_t CatMacroAtc() { return 22; }
int32_t CatMenuMacro() { return 33; }
int32_t CatUsrSetup() { return 41; }
// Categories taken from a store's choose function are the ones SaveStore uses, so a save and a
// load agree on them. The stores named in these functions must have a choose function.
int32_t CatEffect() { return FileStoreBuilds[FILE_STORE_EFFECT].choose(); }
int32_t CatDme1xx() { return FileStoreBuilds[FILE_STORE_DME1XX].choose(); }
int32_t CatDme2xx() { return FileStoreBuilds[FILE_STORE_DME2XX].choose(); }
// -1 makes OnLoadFound pass over this rule.
int32_t CatDme3xx() { return GL_DmeModel[0] != 5 ? FileStoreBuilds[FILE_STORE_DME3XX].choose() : -1; }
int32_t CatSnapshot() { return FileStoreBuilds[FILE_STORE_SNAPSHOT].choose(); }
int32_t CatWsnap() { return FileStoreBuilds[FILE_STORE_WSNAP].choose(); }
int32_t CatDsnap() { return FileStoreBuilds[FILE_STORE_DSNAP].choose(); }

// A row is found by its index, so the rows must stand in the order of FileAllCategoryTable. Only
// the first rule_count rules are filled in; the rest hold null functions and must not be called.
struct LoadCategory {
  LoadRule rules[5];
  int32_t rule_count;
  const char* clear;      // the delete command of Clear Before Load, null none
  const char* clear_mp2;  // its MP2 form
};

// By table row: how the found files are read, and what Clear Before Load sends at the search end.
const LoadCategory kLoads[FILE_ALL_CATEGORIES] = {
    {{{CatSetup, 0, 0}}, 1, nullptr, nullptr},
    {{{CatInitStat, 0, 0}}, 1, nullptr, nullptr},
    {{{CatKeyMem, 0, 0}}, 1, nullptr, nullptr},
    {{{CatVprocMem, 0, 0}}, 1, nullptr, nullptr},
    {{{CatEffect, 0, 98}, {CatDevPbus, 99, 249}, {CatDme1xx, 0, 98}, {CatDme2xx, 0, 98}, {CatDme3xx, 0, 98}},
     5,
     "put Register@All Delete@Effect#true",
     "put Register@All Delete@Effect@MP2#true"},
    {{{CatSnapshot, 0, 98}}, 1, "put Register@All Delete@Snapshot#true", "put Register@All Delete@Snapshot@MP2#true"},
    {{{CatWsnap, 0, 9}}, 1, "put Register@All Delete@Wipe Snapshot#true", "put Register@All Delete@Wipe Snapshot@MP2#true"},
    {{{CatDsnap, 0, 9}},
     1,
     "put Register@All Delete@DME Wipe Snapshot#true",
     "put Register@All Delete@DME Wipe Snapshot@MP2#true"},
    {{{CatKsnap, 0, 3}}, 1, "put Register@All Delete@Key Snapshot#true", nullptr},
    {{{CatShotbox, 0, 98}}, 1, "put Register@All Delete@Shotbox#true", nullptr},
    {{{CatMacro, 0, 249}}, 1, "put Register@All Delete@Macro#true", nullptr},
    {{{CatMacroAtc, 0, 0}}, 1, nullptr, nullptr},
    {{{CatMenuMacro, 0, 98}}, 1, nullptr, nullptr},
    {{{CatUsrSetup, 0, 0}}, 1, nullptr, nullptr},
};

// Called by the search with each found path, and with a null path at its end; row is the value
// LoadRow gave to File_Find.
int32_t OnLoadFound(int32_t, intptr_t row, const char* path, const char*) {
  if (row < 0 || row >= FILE_ALL_CATEGORIES) return 0;
  const LoadCategory& l = kLoads[row];
  if (!path) {
    // The deletes go out at the end of the search, ahead of the transfer, and do not depend on any
    // file having been found.
    if (FileAll_ClearBeforeLoad) {
      // Row 12 is MENUMACRO, which is cleared by a direct call and so has no command in its row.
      // The number must follow if the table is reordered.
      if (row == 12) MenuMacro_DeleteAll();
      else if (l.clear) Net_SendCommand(l.clear_mp2 && IsMp2Available() ? l.clear_mp2 : l.clear);
    }
    return FileAll_LoadSearchDone();
  }
  // A file is tried under each rule in turn, with no stop at the first match. In the EFFECT row, a
  // file parsed as number 120 is refused by the 0..98 rules and accepted by the 99..249 one.
  for (int32_t k = 0; k < l.rule_count; ++k) {
    const int32_t category = l.rules[k].category();
    if (category < 0) continue;
    // Set before the request is added, because FileAll_AddLoadRequest picks its path builder by
    // this category.
    FileSingle_Category = category;
    char copy[FILE_PATH_SIZE * 2];
    // Each rule parses a fresh copy, so path stays whole for the later rules and for the request
    // itself.
    SafeStrCopy(copy, path, sizeof copy);
    RegFileKey key{};
    if (RegFile_ParsePath(copy, &key) < 0) continue;
    if (key.number < l.rules[k].first || key.number > l.rules[k].last) continue;
    FileAll_AddLoadRequest(key, path);
  }
  return 0;
}

// A row's load: the search of its category directory (the first rule's category names it).
int32_t LoadRow(int32_t row) {
  // EFFECT has five rules but only one search, in the directory of its first category.
  FileSingle_Category = kLoads[row].rules[0].category();
  char directory[kSearchPathSize];
  FileAll_LoadDirPath(directory, sizeof directory);
  // A device without a place has nothing to search, and a search that did not start would never
  // end: neither is counted, so the load's start does not wait for it.
  if (!directory[0]) return 0;
  if (File_Find(directory, "*.*.*", OnLoadFound, row) < 0) return 0;
  // Balanced by the null-path call at the end of this search, which leads to
  // FileAll_LoadSearchDone.
  ++AllLoadCount;
  return 0;
}

// The table's load functions take no argument, so the row number is built into a separate function
// for each row.
template <int32_t Row>
int32_t Load() {
  if (Row == 0) Region_Rebuild(0);
  if (Row == FILE_ALL_USRSETUP_ROW) Region_Rebuild(41);
  return LoadRow(Row);
}

// ---- Copy ---------------------------------------------------------------------------------------

template <int32_t Row>
int32_t Copy() {
  if (Row == 0) Region_Rebuild(0);
  // The copy takes a row's first category only, since that is the one that names the directory.
  FileSingle_Category = kLoads[Row].rules[0].category();
  char from[kPathSize], to[kPathSize];
  // The whole category directory is a single request. The source ends in the category's name and a
  // slash, while the target is the directory above, without that name.
  FileAll_CopySourcePath(from, sizeof from);
  FileAll_CopyTargetPath(to, sizeof to);
  // Text_Format and an unknown device both leave an empty path on failure, so testing the first
  // character covers both cases.
  if (!from[0] || !to[0]) return 0;
  FileReq_Add(&FileSingle_Requests, from, to);
  return 0;
}

// Without a name the result is empty, and FileAll_PlacePath then leaves out the separator too.
const char* CategoryName() {
  const char* name = Region_GetName(FileSingle_Category);
  return name ? name : "";
}

}  // namespace

// The row with the empty name ends the walks of the FTP functions and must stay last. The position
// of a row, the number in its Load and Copy functions and its entry in kLoads have to agree.
FileAllCategory FileAllCategoryTable[FILE_ALL_CATEGORIES + 1] = {
    {"SETUP", 1, SaveSetup, Load<0>, Copy<0>},
    {"INITSTAT", 1, SaveInitStat, Load<1>, Copy<1>},
    {"KEYMEM", 1, SaveKeyMem, Load<2>, Copy<2>},
    {"VPROCMEM", 1, SaveVprocMem, Load<3>, Copy<3>},
    {"EFFECT", 1, SaveEffect, Load<4>, Copy<4>},
    {"SNAPSHOT", 1, SaveSnapshot, Load<5>, Copy<5>},
    {"WSNAP", 1, SaveWsnap, Load<6>, Copy<6>},
    {"DSNAP", 1, SaveDsnap, Load<7>, Copy<7>},
    {"KSNAP", 1, SaveKsnap, Load<8>, Copy<8>},
    {"SHOTBOX", 1, SaveShotbox, Load<9>, Copy<9>},
    {"MACRO", 1, SaveMacro, Load<10>, Copy<10>},
    {"MACROATC", 1, SaveMacroAtc, Load<11>, Copy<11>},
    {"MENUMACRO", 1, SaveMenuMacro, Load<12>, Copy<12>},
    {"USRSETUP", 1, SaveUsrSetup, Load<13>, Copy<13>},
    {"", 0, nullptr, nullptr, nullptr},
};

// Queues the copy of one register from the register device to the save place. Nothing is queued
// unless both paths could be made: -1 means the source path or the queueing failed, -2 the target
// path.
int32_t FileAll_AddSaveRequest(const RegFileKey& key) {
  char from[kPathSize], to[kPathSize];
  if (RegFile_MakePath(key, from, FILE_DEVICE_REGISTER, "", sizeof from) < 0) return -1;
  if (RegFile_MakePath(key, to, FileAll_SaveDevice, FileAll_SaveDir, sizeof to) < 0) return -2;
  if (FileReq_Add(&FileSingle_Requests, from, to) < 0) return -1;
  // Category 0, SETUP, also takes version files along with each of its requests.
  if (FileSingle_Category == 0) FileSingle_AddVersionFiles(from, to);
  return 0;
}

// Builds "place/directory/name/", where an empty name also drops its separator. On the hard disk,
// "SYSTEM" with "SETUP" and a slash gives "user/root/SYSTEM/SETUP/" after the data path, and with
// an empty name "user/root/SYSTEM/". A path that does not fit comes back empty with -1, never cut
// short.
int32_t FileAll_PlacePath(char* out, size_t size, int32_t device, const char* directory, const char* name, bool slash) {
  const char* tail = slash ? "/" : "";
  const char* sep = name && name[0] ? "/" : "";
  const char* n = name ? name : "";
  switch (device) {
    // GL_RegistDataPath is joined without a separator, so it has to end in its own slash.
    case FILE_DEVICE_HDD:
      return Text_Format(out, size, "file path", "MYHOST:%suser/root/%s%s%s%s", GL_RegistDataPath, directory, sep, n,
                         tail);
    case FILE_DEVICE_MEMORY_CARD:
      return Text_Format(out, size, "file path", "MYHOST:%s%s%s%s%s", GL_ImportDataPath, directory, sep, n, tail);
    case FILE_DEVICE_NETWORK:
      return Text_Format(out, size, "file path", "MYHOST:/var/nfs/user/root/%s%s%s%s", directory, sep, n, tail);
    case FILE_DEVICE_FTP:
      return Text_Format(out, size, "file path", "MYHOST:%s/%s%s%s%s", FILE_FTP_ROOT, directory, sep, n, tail);
    default:
      // An unknown device gives an empty path and -1, which the callers treat as having no place.
      if (size) out[0] = '\0';
      return -1;
  }
}

int32_t FileAll_FolderDirPath(char* out, size_t size, int32_t device, const char* directory) {
  if (device == FILE_DEVICE_MEMORY_CARD)
    return Text_Format(out, size, "file path", "MYHOST:%s/%s/FMEMFOL/", GL_ImportDataPath, directory);
  // FTP is turned into -1, a device FileAll_PlacePath does not know, so this folder has no path
  // there.
  return FileAll_PlacePath(out, size, device == FILE_DEVICE_FTP ? -1 : device, directory, "FMEMFOL", true);
}

int32_t FileAll_LoadDirPath(char* out, size_t size) {
  // FourMe builds have no FTP place to load from. The comma empties the path before -1 is
  // returned, so out needs room for at least one character.
  if (build::FourMe && FileAll_SaveDevice == FILE_DEVICE_FTP) return out[0] = '\0', -1;
  return FileAll_PlacePath(out, size, FileAll_SaveDevice, FileAll_SaveDir, CategoryName(), true);
}

int32_t FileAll_AddLoadRequest(const RegFileKey& found, const char* found_path) {
  char from[kLoadPathSize], to[kLoadPathSize];
  std::snprintf(from, sizeof from, "MYHOST:%s", found_path);
  RegFileKey key = found;
  // Only the index bits of the unit are kept for the register path.
  key.unit &= FILE_UNIT_INDEX;
  // Category 33 is the menu macros, which need their own path builder here as in SaveMenuMacro.
  const int32_t made = FileSingle_Category == 33 ? MenuMacroFile_MakePath(key, to, FILE_DEVICE_REGISTER, "", sizeof to)
                                                 : RegFile_MakePath(key, to, FILE_DEVICE_REGISTER, "", sizeof to);
  if (made < 0) return -1;
  return FileReq_Add(&FileSingle_Requests, from, to);
}

// Runs once for each ended search. While others are still running it only redraws the marks; the
// last one moves the load on.
int32_t FileAll_LoadSearchDone() {
  --AllLoadCount;
  if (!build::FourMe) Log(kLogInfo, kLogFile, "+ AllLoadCount = %d", AllLoadCount);
  if (AllLoadCount > 0) {
    FileAll_ShowMarks();
    return 0;
  }
  // An end without a counted search must not leave a negative count, which would upset the next
  // load.
  if (AllLoadCount < 0) AllLoadCount = 0;
#if SW_ME_COUNT != 4
  if (FileAll_SaveDevice == FILE_DEVICE_FTP) {
    ClosePopupOnTick(FileAll_ProgressPane);
    FileAll_ProgressPane = 0;
    // An FTP load starts its transfer at once, without the timer. With nothing to transfer the
    // completion is called directly, so the result file is still written and the clear setting
    // restored.
    if (FileSingle_Requests) File_TransferList(&FileSingle_Requests, FtpIf_AllLoadResult, 0);
    else FtpIf_AllLoadResult(0, 0);
    return 0;
  }
#endif
  FileAll_StartWait = 0;
  // No transfer starts here; the timer is only armed. After a clear it is set to 5000, to leave
  // the delete commands time to work, and otherwise to 1.
  FileAll_StartTimer = FileAll_ClearBeforeLoad ? kClearWaitMs : 1;
  return 0;
}

int32_t FileAll_ShowMarks() {
  // The pane keeps the text's pointer.
  static char marks[kProgressMarks + 1];
  // One mark stands for each search still running: 14 searches give 14 marks, and 40 would give
  // 31, the most the buffer holds.
  const int32_t n = AllLoadCount < 0 ? 0 : AllLoadCount < kProgressMarks ? AllLoadCount : kProgressMarks;
  std::memset(marks, '#', static_cast<size_t>(n));
  marks[n] = '\0';
  return SetPopupProgress(FileAll_ProgressPane, 0, marks);
}

int32_t FileAll_CopySourcePath(char* out, size_t size) {
  return FileAll_PlacePath(out, size, FileAll_CopySrcDevice, FileAll_CopySrcDir, CategoryName(), true);
}
int32_t FileAll_CopyTargetPath(char* out, size_t size) {
  return FileAll_PlacePath(out, size, FileAll_CopyDstDevice, FileAll_CopyDstDir, "", true);
}

// Sends waiting commands in 100 rounds with a 9 ms pause after each, so the caller is held up for
// about 0.9 seconds.
int32_t FileAll_FlushCommands() {
  for (int32_t i = 0; i < kFlushCount; ++i) {
    send_client_command();
    Clock_Delay(kFlushWaitMs);
  }
  return 0;
}

// The results are checked before the busy mark falls and the transfer text is freed. If the mark
// is already down, the text is left alone.
int32_t FileAll_CheckResults(int32_t, intptr_t) {
  FileSingle_CheckResults();
  if (File_IsBusy(0)) {
    File_SetBusy(0, 0);
    FreeXferText();
  }
  return 0;
}

// ---- FTP interface ------------------------------------------------------------------------------
#if SW_ME_COUNT != 4

namespace {
// The clear setting as it was before an FTP load: FtpIf_AllLoad stores it and FtpIf_AllLoadResult
// puts it back.
uint32_t g_ftp_clear_kept = 0;

// Writes one line per request in list order, each cut to 128 characters, so the requests must
// still be on the list. If the file cannot be opened, nothing is written and no error is reported.
void WriteResults(const char* name) {
  char path[kPathSize];
  std::snprintf(path, sizeof path, "%s/Command/%s", FILE_FTP_ROOT, name);
  FILE* f = std::fopen(DevicePath(path).c_str(), "w");
  if (!f) return;
  for (const FileRequest* r = FileSingle_Requests; r; r = r->next) std::fprintf(f, "%.128s\n", r->result);
  std::fclose(f);
}
}  // namespace

// Returns -1 if requests are still on the list after the stale ones were dropped, because both
// directions share that list.
int32_t FtpIf_AllSave() {
  FileSingle_DropStaleRequests();
  if (FileSingle_Requests) return -1;
  FileAll_SaveDevice = FILE_DEVICE_FTP;
  SafeStrCopy(FileAll_SaveDir, "Export", sizeof FileAll_SaveDir);
  char path[kPathSize];
  std::snprintf(path, sizeof path, "MYHOST:%s/%s", FILE_FTP_ROOT, FileAll_SaveDir);
  // Removes the earlier export, so that registers deleted since then do not remain among the new
  // files.
  File_RemoveDir(path, static_cast<FileReplyCallback>(nullptr), 0);
  // Gives the waiting commands time to go out before the save requests are built.
  FileAll_FlushCommands();
  MenuMacro_CopyInfo();
  for (FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c) c->save();
  if (FileSingle_Requests) File_TransferList(&FileSingle_Requests, FtpIf_AllSaveResult, 0);
  return 0;
}

// Only starts the searches. The transfer follows from FileAll_LoadSearchDone, which recognises
// this load by the FTP device set here.
int32_t FtpIf_AllLoad() {
  FileSingle_DropStaleRequests();
  if (FileSingle_Requests) return -1;
  FileAll_SaveDevice = FILE_DEVICE_FTP;
  SafeStrCopy(FileAll_SaveDir, "Import", sizeof FileAll_SaveDir);
  g_ftp_clear_kept = FileAll_ClearBeforeLoad;
  // An FTP load never clears first: registers with no file in "Import" keep their contents.
  FileAll_ClearBeforeLoad = 0;
  MenuMacro_CopyInfo();
  // Starts from zero, so that a count left by an earlier load cannot hold this one back.
  AllLoadCount = 0;
  for (FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c) c->load();
  if (AllLoadCount > 0) {
    Log(kLogInfo, kLogFile, "+ AllLoadCount = %d", AllLoadCount);
    FileAll_ProgressPane = OpenProgressPopup("Load", "Preparing...", 0);
    FileAll_ShowMarks();
  }
  return 0;
}

int32_t FtpIf_AllSaveResult(int32_t, intptr_t) {
  WriteResults("allsave.res");
  return 0;
}

// Writes the results under "Command" first and then removes the "Import" folder, so the same files
// are not loaded again next time. FileAll_SaveDir must still hold the name set by FtpIf_AllLoad.
int32_t FtpIf_AllLoadResult(int32_t, intptr_t) {
  WriteResults("allload.res");
  char path[kPathSize];
  std::snprintf(path, sizeof path, "MYHOST:%s/%s", FILE_FTP_ROOT, FileAll_SaveDir);
  File_RemoveDir(path, static_cast<FileReplyCallback>(nullptr), 0);
  FileAll_ClearBeforeLoad = g_ftp_clear_kept;
  return 0;
}

#endif
