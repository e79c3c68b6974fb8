// Frame Mem > File of the folder/clip edition: local backup and restore of the frame memory.
// A backup fetches every used register file of both banks and the unit's control tables (SFC:
// the file name of each register) and folder tables (SFF: folder names, the folder of each
// register) into /mnt/data/FrameMemory/<unit id>/. A restore clears the switcher's frame memory
// and folders, copies each saved file to "<table name>.<file>" and sends it back under its
// register number, then renames the folders and moves the stills into them. The menu server's
// file service does every fetch, copy and removal; the panel only reads the saved tables.
#include "framememory/fm2_local_backup.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include "components/panes.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/platform/path_root.h"
#include "core/storage.h"
#include "core/text.h"
#include "framememory/fm_clip.h"
#include "framememory/fm_thumb_pages.h"
#include "framememory/framememory.h"

const PageProcPair Fm2RestorePair = {Fm2Restore_Proc, Fm2Restore_Create};

uint32_t Fm2Restore_Map[FM2_RESTORE_UNITS][FM2_BANKS][FM2_CTRL_ENTRIES];

namespace {

constexpr int32_t kLogCategory = 22;
constexpr int32_t kTableLogCategory = 27;
constexpr int32_t kNameChars = 9;        // of a control-table entry's name
constexpr int32_t kFolders = 12;         // folders 1 .. 11 are restored; 0 is the default folder
constexpr int32_t kUnitFolderChars = 10; // "SWR000D001"
constexpr size_t kPathSize = 256;
constexpr const char* kBackupRoot = "/mnt/data/FrameMemory/";
constexpr const char* kHost = "MYHOST:";

const char* const kPlayingText =
    build::FourMe ? "Files currently used for playback cannot be\n            restored.\n            Are you sure you "
                    "want to restore the FM files?"
                  : "Files currently used for playback cannot be\n\t\t\trestored.\n\t\t\tAre you sure you want to "
                    "restore the FM files?";

// The saved tables of the last restore, behind their headers.
uint8_t g_ctrl[FM2_RESTORE_UNITS][FM2_BANKS][FM2_CTRL_TABLE_SIZE];
bool g_ctrl_read[FM2_RESTORE_UNITS][FM2_BANKS];
uint8_t g_folders[FM2_FOLDER_TABLE_SIZE];

int32_t g_restore_pane = 0, g_backup_pane = 0, g_transfer_pane = 0;
// One list per direction, so that a restore never joins a running backup's job.
File_RequestList g_backup = nullptr;
File_RequestList g_restore = nullptr;
File_RequestList g_stale = nullptr;  // old backup files, removed once a new backup is whole

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// A list no job holds any more (its submission failed) is emptied before it is filled again.
void FreeIdleList(File_RequestList* list) {
  for (const FileJob* job = File_FirstJob(); job; job = job->next)
    if (!job->removed && job->list == list) return;
  FileReq_FreeList(list);
}

const char* BankPrefix(int32_t bank) { return bank == 0 ? "FMEM" : "FMEX"; }

// "FMEM_007" for register number 7, "FMEM1001" above 999.
void RegisterFileStem(int32_t bank, int32_t number, char* out, size_t size) {
  std::snprintf(out, size, number > 999 ? "%s%04d" : "%s_%03d", BankPrefix(bank), number);
}

// A saved register file's name: FMEM_ddd or FMEMdddd (bank 1), FMEX_ddd or FMEXdddd (bank 2),
// then ".SFM" or ".SFA" (case ignored). Sets the bank, the register number and the extension.
bool ParseRegisterFile(const char* name, int32_t* bank, int32_t* number, const char** ext) {
  if (std::strncmp(name, "FMEM", 4) == 0) *bank = 0;
  else if (std::strncmp(name, "FMEX", 4) == 0) *bank = 1;
  else return false;
  const char* digits = name[4] == '_' ? name + 5 : name + 4;
  const size_t count = name[4] == '_' ? 3 : 4;
  if (std::strlen(digits) != count + 4) return false;
  const char* dot = digits + count;
  if (Str_CaseCompare(dot, ".SFM") != 0 && Str_CaseCompare(dot, ".SFA") != 0) return false;
  char text[5];
  Str_CopyBounded(text, digits, sizeof text, count);
  for (const char* p = text; *p; ++p)
    if (*p < '0' || *p > '9') return false;
  if (!Num_Read("saved register number", text, 1, FM2_CTRL_ENTRIES, number)) return false;
  *ext = dot;
  return true;
}

// A control-table name becomes part of a local path and of commands: no '/', no control
// character, not empty and not made only of dots.
bool UsableTableName(const char* name) {
  bool only_dots = true;
  for (const char* p = name; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '/' || c < 0x20 || c == 0x7F) return false;
    if (c != '.') only_dots = false;
  }
  return name[0] && !only_dots;
}

const uint8_t* Entry(int32_t unit, int32_t bank, int32_t i) {
  return g_ctrl[unit][bank] + 4 + static_cast<size_t>(i) * FM_CTRL_ENTRY_SIZE;
}
bool Stored(int32_t unit, int32_t bank, int32_t i) { return Entry(unit, bank, i)[12] == 1; }
void EntryName(int32_t unit, int32_t bank, int32_t i, char (&out)[kNameChars + 1]) {
  Str_CopyBounded(out, reinterpret_cast<const char*>(Entry(unit, bank, i)), sizeof out, kNameChars);
}

// The active switcher at index u whose id may name a local folder; null otherwise.
const DeviceRecord* BackupUnit(int32_t u) {
  const DeviceRecord* unit = Device_ActiveSwr(u);
  if (!unit) return nullptr;
  if (!Fm_IsUnitFolderId(unit->id)) {
    Log(2, kLogCategory, "frame memory backup: unit id \"%s\" names no backup folder", unit->id);
    return nullptr;
  }
  return unit;
}

// Reads at most `size` bytes behind the 48-byte header of a saved table into `out` (cleared first);
// false when the file cannot be opened.
bool ReadSavedTable(const DeviceRecord* unit, const char* file, uint8_t* out, size_t size) {
  std::memset(out, 0, size);
  if (!unit || !Fm_IsUnitFolderId(unit->id)) return false;
  char path[kPathSize];
  std::snprintf(path, sizeof path, "%s%s/%s", kBackupRoot, unit->id, file);
  FILE* f = std::fopen(DevicePath(path).c_str(), "rb");
  if (!f) {
    Log(2, kLogCategory, "frame memory restore: %s cannot be opened", path);
    return false;
  }
  size_t got = 0;
  if (std::fseek(f, FM_CTRL_HEADER, SEEK_SET) == 0) got = std::fread(out, 1, size, f);
  if (got < size) Log(2, kLogCategory, "frame memory restore: %s is short (%zu of %zu bytes)", path, got, size);
  std::fclose(f);
  return true;
}

bool ReadCtrlTable(int32_t unit, int32_t bank) {
  const char* file = bank == 0 ? "restore.DEV_0000.SFC" : "restore.DEV_0001.SFC";
  g_ctrl_read[unit][bank] = ReadSavedTable(Device_ActiveSwr(unit), file, g_ctrl[unit][bank], FM2_CTRL_TABLE_SIZE);
  return g_ctrl_read[unit][bank];
}

void ClearMaps() {
  for (auto& unit : Fm2Restore_Map)
    for (auto& map : unit)
      for (uint32_t& m : map) m = FM_RESTORE_NONE;
  std::memset(g_ctrl, 0, sizeof g_ctrl);
  std::memset(g_ctrl_read, 0, sizeof g_ctrl_read);
}

// The single unit's bank: every stored entry comes back under its own number.
void MapSingle(int32_t bank) {
  const char* table = bank == 0 ? "FMCTRLTABLE" : "FMCTRLTABLE_2";
  const char* map = bank == 0 ? "Restore_TransDB1" : "Restore_TransDB1_2";
  for (int32_t i = 0; i < FM2_CTRL_ENTRIES; ++i) {
    char name[kNameChars + 1];
    EntryName(0, bank, i, name);
    Log(1, kTableLogCategory, "%s: %d store=%d fname=%s", table, i, Entry(0, bank, i)[12], name);
    if (!Stored(0, bank, i)) continue;
    Fm2Restore_Map[0][bank][i] = static_cast<uint32_t>(i);
    Log(1, kTableLogCategory, "restore_createdb_single(): %s[%d] = %d", map, i, i);
  }
}

// Two units' bank: only names both hold; the second unit's file takes the first unit's number.
void MapDual(int32_t bank) {
  std::map<std::string, int32_t> first_of[FM2_RESTORE_UNITS];  // name -> first stored entry
  for (int32_t u = 0; u < FM2_RESTORE_UNITS; ++u)
    for (int32_t i = 0; i < FM2_CTRL_ENTRIES; ++i) {
      char name[kNameChars + 1];
      EntryName(u, bank, i, name);
      if (Stored(u, bank, i)) first_of[u].emplace(name, i);
    }
  for (int32_t u = 0; u < FM2_RESTORE_UNITS; ++u)
    for (int32_t i = 0; i < FM2_CTRL_ENTRIES; ++i) {
      char name[kNameChars + 1];
      EntryName(u, bank, i, name);
      if (!Stored(u, bank, i)) continue;
      const auto other = first_of[1 - u].find(name);
      if (other == first_of[1 - u].end()) continue;
      Fm2Restore_Map[u][bank][i] = static_cast<uint32_t>(u == 0 ? i : other->second);
    }
}

int32_t OnCopied(int32_t, intptr_t, const char* text) {
  if (!text || std::strncmp(text, "OK", 2) != 0)
    Log(2, kLogCategory, "frame memory restore: a local copy failed (%s)", text ? text : "no answer");
  return 0;
}

int32_t OnStaleRemoved(int32_t, intptr_t) {
  for (const FileRequest* r = g_stale; r; r = r->next)
    if (r->state != FILE_REQUEST_DONE) Log(2, kLogCategory, "frame memory backup: %s stays (%s)", r->source, r->result);
  return 0;
}

// The backup's completion: only when every file arrived, the saved register files this backup did
// not write (registers emptied since the previous backup) are removed.
int32_t OnBackupDone(int32_t, intptr_t) {
  std::set<std::string> written;
  for (const FileRequest* r = g_backup; r; r = r->next) {
    if (r->state != FILE_REQUEST_DONE) {
      Log(2, kLogCategory, "frame memory backup: %s did not arrive; the previous backup files stay", r->source);
      return 0;
    }
    if (std::strncmp(r->destination, kHost, std::strlen(kHost)) == 0) written.insert(r->destination);
  }
  FreeIdleList(&g_stale);
  for (int32_t u = 0; u < ActiveSwrCount; ++u) {
    const DeviceRecord* unit = BackupUnit(u);
    if (!unit) continue;
    const std::string folder = std::string(kBackupRoot) + unit->id + "/";
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(DevicePath(folder.c_str()), ec)) {
      std::error_code ignored;
      const std::string name = e.path().filename().string();
      int32_t bank = 0, number = 0;
      const char* ext = nullptr;
      if (!e.is_regular_file(ignored) || !ParseRegisterFile(name.c_str(), &bank, &number, &ext)) continue;
      const std::string saved = kHost + folder + name;
      if (!written.count(saved)) FileReq_Add(&g_stale, saved.c_str(), "");
    }
  }
  if (g_stale && File_RemoveList(&g_stale, FileListCallback(OnStaleRemoved), 0) < 0) {
    Log(2, kLogCategory, "frame memory backup: the old files could not be queued for removal");
    FreeIdleList(&g_stale);
  }
  return 0;
}

// A file whose local path would not fit is not fetched (logged).
void AddFetch(const char* source, const char* local) {
  char destination[FILE_REQUEST_TEXT];
  if (Text_Format(destination, sizeof destination, "backup file", "%s%s", kHost, local) == 0)
    FileReq_Add(&g_backup, source, destination);
}

// The register files and tables of every active unit; a unit whose id names no folder is left out.
void AddBackupRequests() {
  const char* ext = CcrConfigFlag ? ".SFA" : ".SFM";
  for (int32_t bank = 0; bank < FM2_BANKS; ++bank)
    for (int32_t r = 0; r < SYS_FmemRegMax; ++r) {
      if (!(bank == 0 ? FMCtrl_IsUsed(r) : FMCtrl2_IsUsed(r))) continue;
      char stem[16];
      RegisterFileStem(bank, r + 1, stem, sizeof stem);
      for (int32_t u = 0; u < ActiveSwrCount; ++u) {
        const DeviceRecord* unit = BackupUnit(u);
        if (!unit) continue;
        char source[FILE_REQUEST_TEXT], local[FILE_REQUEST_TEXT];
        std::snprintf(source, sizeof source, "%s:%s%s", unit->id, stem, ext);
        std::snprintf(local, sizeof local, "%s%s/%s%s", kBackupRoot, unit->id, stem, ext);
        AddFetch(source, local);
      }
    }
  for (const char* kind : {"SFC", "SFF"})
    for (int32_t u = 0; u < ActiveSwrCount; ++u) {
      const DeviceRecord* unit = BackupUnit(u);
      if (!unit) continue;
      for (const char* table : {"DEV_0000", "DEV_0001"}) {
        char source[FILE_REQUEST_TEXT], local[FILE_REQUEST_TEXT];
        std::snprintf(source, sizeof source, "%s:/%s.%s", unit->id, table, kind);
        std::snprintf(local, sizeof local, "%s%s/restore.%s.%s", kBackupRoot, unit->id, table, kind);
        AddFetch(source, local);
      }
    }
}

void CloseTransferPane() {
  if (g_transfer_pane) ClosePopup(g_transfer_pane);
  g_transfer_pane = 0;
}

// The end of the restore search: the collected files go back to the units.
void SubmitRestore() {
  CloseTransferPane();
  if (!g_restore) {
    Fm2_RestoreFolders(0, 0);
    return;
  }
  if (File_RestoreList(&g_restore, Fm2_RestoreFolders, 0) < 0) {
    Log(2, kLogCategory, "frame memory restore: the transfers could not be queued");
    FreeIdleList(&g_restore);
  }
}

// The restored stills of the first unit's bank moved into their folders; a still whose main and sub
// files were both restored moves as a pair.
void MoveStills(int32_t bank) {
  const uint32_t* map = Fm2Restore_Map[0][bank];
  std::map<std::string, int32_t> frames;  // name from its second character on -> mapped entries
  for (int32_t i = 0; i < FM2_CTRL_ENTRIES; ++i) {
    char name[kNameChars + 1];
    EntryName(0, bank, i, name);
    if (map[i] != FM_RESTORE_NONE && UsableTableName(name)) ++frames[name + 1];
  }
  for (int32_t i = 0; i < FM2_CTRL_ENTRIES; ++i) {
    if (map[i] == FM_RESTORE_NONE) continue;
    char name[kNameChars + 1];
    EntryName(0, bank, i, name);
    const int32_t folder = g_folders[FM2_FOLDER_OF_REGISTER_AT + i];
    if (!UsableTableName(name) || folder >= kFolders) {
      Log(2, kLogCategory, "frame memory restore: register %d (\"%s\", folder %d) is not moved", i + 1, name, folder);
      continue;
    }
    Net_SendCommandF("put Frame Mem@Folder@Move Still#%d,%s,%d", frames[name + 1] > 1 ? 1 : 0, name, folder);
    Net_SendCommand("MD2WAIT#1");
  }
}

}  // namespace

int32_t restore_createdb_single_2() {
  ClearMaps();
  if (!ReadCtrlTable(0, 0)) return -1;
  MapSingle(0);
  if (!ReadCtrlTable(0, 1)) return -1;
  MapSingle(1);
  return 0;
}

int32_t restore_createdb_dual_2() {
  ClearMaps();
  for (int32_t bank = 0; bank < FM2_BANKS; ++bank) {
    const bool first = ReadCtrlTable(0, bank);
    const bool second = ReadCtrlTable(1, bank);
    if (!first || !second) return -1;
    MapDual(bank);
  }
  return 0;
}

int32_t Fm2_BackupFiles(int32_t answer) {
  if (answer != 1) return 1;
  FreeIdleList(&g_backup);
  AddBackupRequests();
  if (!g_backup) return -1;
  if (File_TransferList(&g_backup, FileListCallback(OnBackupDone), 0) < 0) {
    Log(2, kLogCategory, "frame memory backup: the transfers could not be queued");
    FreeIdleList(&g_backup);
    return -1;
  }
  return 0;
}

int32_t Fm2_RestoreFiles(int32_t answer) {
  if (answer != 1 || ActiveSwrCount < 1) return -1;
  CloseTransferPane();
  g_transfer_pane = OpenProgressPopup("Transfer", "", 0);
  SetPopupProgress(g_transfer_pane, 0, "Just a moment, please...");
  const bool dual = ActiveSwrCount >= 2;
  if (dual) restore_createdb_dual_2();
  else restore_createdb_single_2();
  // Without the bank-1 control table nothing could be named: stop before the switcher's frame
  // memory and folders are cleared. A missing bank-2 table only leaves bank 2 out.
  if (!g_ctrl_read[0][0] || (dual && !g_ctrl_read[1][0])) {
    Log(2, kLogCategory, "frame memory restore: no saved control table; nothing is cleared or restored");
    CloseTransferPane();
    return -1;
  }
  Net_SendCommand("put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false");
  Net_SendCommand("put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
  Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
  for (int32_t folder = 1; folder < kFolders; ++folder) Net_SendCommandF("put Frame Mem@Folder@Delete#%d", folder);
  FreeIdleList(&g_restore);
  char directory[kPathSize];
  std::snprintf(directory, sizeof directory, "%s%s", kHost, kBackupRoot);
  if (File_Find(directory, "*.SF?", Fm2_CopyFiles, 0) < 0) {
    Log(2, kLogCategory, "frame memory restore: the search of %s could not be queued", kBackupRoot);
    CloseTransferPane();
    return -1;
  }
  return 0;
}

int32_t Fm2_CopyFiles(int32_t, intptr_t, const char* found, const char*) {
  if (!found) {
    SubmitRestore();
    return 0;
  }
  const size_t length = std::strlen(found);
  if (length < 4 || (Str_CaseCompare(found + length - 4, ".SFM") != 0 && Str_CaseCompare(found + length - 4, ".SFA") != 0))
    return -1;
  char path[FILE_REQUEST_TEXT];
  if (length >= sizeof path) {
    Log(2, kLogCategory, "frame memory restore: %s is too long", found);
    return -1;
  }
  SafeStrCopy(path, found, sizeof path);
  const char* swr = std::strstr(path, "/SWR");
  if (!swr) return -1;
  char unit_folder[kUnitFolderChars + 1];
  Str_CopyBounded(unit_folder, swr + 1, sizeof unit_folder, kUnitFolderChars);
  char* slash = std::strrchr(path, '/');
  int32_t bank = 0, number = 0;
  const char* ext = nullptr;
  if (!ParseRegisterFile(slash + 1, &bank, &number, &ext)) return 0;
  *slash = '\0';
  const char* folder = path;
  const char* file_part = slash + 1;
  // Only the unit's own backup folder is restored (an older copy in a sub-folder is not).
  const size_t root = std::strlen(kBackupRoot);
  if (std::strncmp(folder, kBackupRoot, root) != 0 || !Same(folder + root, unit_folder)) {
    Log(2, kLogCategory, "frame memory restore: %s lies outside the unit's backup folder", found);
    return 0;
  }
  int32_t u = 0;
  while (u < FM2_RESTORE_UNITS && !(Device_ActiveSwr(u) && Same(Device_ActiveSwr(u)->id, unit_folder))) ++u;
  if (u == FM2_RESTORE_UNITS) return 0;
  const uint32_t target = Fm2Restore_Map[u][bank][number - 1];
  if (target == FM_RESTORE_NONE) return 0;
  char name[kNameChars + 1];
  EntryName(u, bank, number - 1, name);
  if (!UsableTableName(name)) {
    Log(2, kLogCategory, "frame memory restore: table name \"%s\" of %s refused", name, file_part);
    return 0;
  }
  char from[FILE_REQUEST_TEXT], local[FILE_REQUEST_TEXT], destination[FILE_REQUEST_TEXT], stem[16];
  if (Text_Format(from, sizeof from, "restored file", "%s%s/%s", kHost, folder, file_part) < 0 ||
      Text_Format(local, sizeof local, "restored file", "%s%s/%s.%s", kHost, folder, name, file_part) < 0)
    return 0;
  RegisterFileStem(bank, static_cast<int32_t>(target) + 1, stem, sizeof stem);
  std::snprintf(destination, sizeof destination, "%s:%s%s", unit_folder, stem, ext);
  // The file service makes the local copy: the device shell runs nothing here, and the request
  // below sends that copy.
  if (File_CopyFile(from, local, OnCopied, 0) < 0) return 0;
  FileReq_Add(&g_restore, local, destination);
  return 0;
}

int32_t Fm2_RestoreFolders(int32_t, intptr_t) {
  const DeviceRecord* first = Device_ActiveSwr(0);
  if (!ReadSavedTable(first, "restore.DEV_0000.SFF", g_folders, sizeof g_folders)) return -1;
  for (int32_t folder = 1; folder < kFolders; ++folder) {
    char name[FM2_FOLDER_NAME_SIZE + 1];
    Str_CopyBounded(name, reinterpret_cast<const char*>(g_folders + FM2_FOLDER_NAMES_AT + folder * FM2_FOLDER_NAME_SIZE),
                    sizeof name, FM2_FOLDER_NAME_SIZE);
    Name_Sanitize(name);  // a name read from the saved table goes into a command: no ',' or '#' in it
    Net_SendCommandF("put Frame Mem@Folder@Rename#%d,%s", folder, name);
  }
  MoveStills(0);
  if (!ReadSavedTable(first, "restore.DEV_0001.SFF", g_folders, sizeof g_folders)) return -1;
  MoveStills(1);
  return 0;
}

int32_t Fm2Restore_Create(int32_t on) {
  if (!on) return 1;
  DataPort_QueryStatus();
  return 0;
}

int32_t Fm2Restore_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_BTNSEL && a) {
    const char* path = reinterpret_cast<const char*>(a);
    if (Same(path, "LOCAL@Frame Mem@File@Restore@Restore"))
      g_restore_pane = OpenConfirmPopup(
          "Restore", 1, FMClip_AnyPlaying() ? kPlayingText : "Are you sure you want to restore the FM files?");
    else if (Same(path, "LOCAL@Frame Mem@File@Restore@Backup"))
      g_backup_pane = OpenConfirmPopup("Backup", 1, "Are you sure you want to backup the FM files?");
    else
      return FmRestore_Proc(code, a, b, 0, 0);  // the external-HDD keys: the same in both editions
  } else if (code == LMSG_PANEQUIT && a != 0) {
    if (a == g_restore_pane) {
      g_restore_pane = 0;
      Fm2_RestoreFiles(static_cast<int32_t>(b));
    } else if (a == g_backup_pane) {
      g_backup_pane = 0;
      Fm2_BackupFiles(static_cast<int32_t>(b));
    }
  }
  return 0;
}
