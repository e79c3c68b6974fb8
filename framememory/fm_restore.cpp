// File > Backup/Restore of the thumbnail edition: the frame-memory files of every active switcher
// are backed up into a folder per unit on the panel's disk with the unit's control table, and
// restored from there under the names the table gives them.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/platform/path_root.h"
#include "core/text.h"
#include "framememory/fm_thumb_pages.h"
#include "framememory/framememory.h"

// Backs up the frame-memory files and control tables of up to two active switchers into a folder
// per unit, and restores them. A button opens a confirm pane, and the pane's result starts the
// work. A restore first turns the tables into register maps, then clears the frame memory and
// starts a file search, whose callback Fm_CopyFiles queues the files and starts the queue on a
// null path. A backup queues the files of the used registers and then the tables, and OnBackupDone
// removes outdated files. Both use the one list g_requests, which is freed before it is filled
// anew.
const ButtonRecord FmRestoreButtons[] = {
    {17, "Restore", nullptr, BT_MOMENTARY, 112, 272, 196, 337, BT_GENERIC, {"LOCAL@Frame Mem@File@Restore@Restore#*"},
     KNOB_NONE, 0},
    {19, "Backup", nullptr, BT_MOMENTARY, 308, 272, 392, 337, BT_GENERIC, {"LOCAL@Frame Mem@File@Restore@Backup#*"},
     KNOB_NONE, 0},
    {},
};
const PageProcPair FmRestorePair = {FmRestore_Proc, FmRestore_Create};

// Indexed by the register a backup file came from, counted from 0; the value is the register it
// goes to, or FM_RESTORE_NONE. This map serves the first unit, Restore_TransDB2 the second.
uint32_t Restore_TransDB1[FM_CTRL_ENTRIES];
uint32_t Restore_TransDB2[FM_CTRL_ENTRIES];

namespace {

constexpr int32_t kLogCategory = 22;
constexpr int32_t kNameChars = 9;   // of a table entry's fname
constexpr int32_t kPathCopy = 128;  // of a found path
constexpr int32_t kUnitFolderChars = 10;
constexpr const char* kBackupRoot = "/mnt/data/FrameMemory/";

uint8_t g_table[2][FM_CTRL_TABLE_SIZE];
int32_t g_restore_pane = 0, g_backup_pane = 0;
File_RequestList g_requests = nullptr;

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Four bytes precede the entries. Within an entry the first nine bytes are the name, and byte 12
// is 1 when the register is stored.
const uint8_t* Entry(int32_t table, int32_t i) { return g_table[table] + 4 + i * FM_CTRL_ENTRY_SIZE; }
bool Stored(int32_t table, int32_t i) { return Entry(table, i)[12] == 1; }
// An entry's file name: its first nine characters.
void EntryName(int32_t table, int32_t i, char (&out)[kNameChars + 1]) {
  std::memcpy(out, Entry(table, i), kNameChars);
  // The nine characters need not end in a null byte, so one is added here.
  out[kNameChars] = '\0';
}
bool SameName(int32_t a, int32_t i, int32_t b, int32_t j) {
  return std::strncmp(reinterpret_cast<const char*>(Entry(a, i)), reinterpret_cast<const char*>(Entry(b, j)),
                      kNameChars) == 0;
}

void ClearTables() {
  // The zero fill matters: ReadTable may leave part or all of a table unfilled, and a byte 12 of
  // zero reads as not stored.
  std::memset(g_table, 0, sizeof g_table);
  for (int32_t i = 0; i < FM_CTRL_ENTRIES; ++i) Restore_TransDB1[i] = Restore_TransDB2[i] = FM_RESTORE_NONE;
}

// Reads the unit's restore.DEV_0000.SFC behind its header into table t; -1 when it cannot be opened.
int32_t ReadTable(const DeviceRecord* unit, int32_t t) {
  // The id becomes part of the path, so its form is checked first.
  if (!unit || !Fm_IsUnitFolderId(unit->id)) return -1;
  char path[256];
  std::snprintf(path, sizeof path, "%s%s/restore.DEV_0000.SFC", kBackupRoot, unit->id);
  FILE* f = std::fopen(DevicePath(path).c_str(), "rb");
  if (!f) {
    Log(2, kLogCategory, "restore: %s cannot be opened", path);
    return -1;
  }
  if (std::fseek(f, FM_CTRL_HEADER, SEEK_SET) == 0) {
    const size_t got = std::fread(g_table[t], 1, sizeof g_table[t], f);
    if (got < sizeof g_table[t]) Log(2, kLogCategory, "restore: %s is short (%zu bytes of entries)", path, got);
  }
  std::fclose(f);
  return 0;
}

// A name from a control table becomes part of a local path: only a plain file name will do.
bool SafeName(const char* name) {
  if (!name[0] || std::strstr(name, "..")) return false;
  for (const char* p = name; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

int32_t NoCompletion(int32_t, intptr_t) { return 0; }

// Copies one found backup file under its table name and queues it for the unit's register.
void RestoreFile(const char* folder, const char* file_part, const DeviceRecord* unit, int32_t table, int32_t r,
                 uint32_t target) {
  char name[kNameChars + 1];
  EntryName(table, r, name);
  if (!SafeName(name)) {
    Log(2, kLogCategory, "restore: table name \"%s\" of register %d refused", name, r + 1);
    return;
  }
  char local[256];
  // For the name ABCDEFGHI, the file FMEM_005.SFM and target 7, the copy is ABCDEFGHI.FMEM_005.SFM
  // in the same folder, and the request sends it to the unit as FMEM_008.SFM.
  const int n = std::snprintf(local, sizeof local, "%s/%s.%s", folder, name, file_part);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof local) return;
  // With an error code copy_file reports a failure instead of throwing; that file is logged and
  // not queued.
  std::error_code ec;
  const std::string from = DevicePath((std::string(folder) + "/" + file_part).c_str());
  std::filesystem::copy_file(from, DevicePath(local), std::filesystem::copy_options::overwrite_existing, ec);
  Log(1, kLogCategory, "restore: copy %s to %s%s", file_part, local, ec ? " failed" : "");
  if (ec) return;
  char source[FILE_REQUEST_TEXT], destination[FILE_REQUEST_TEXT];
  if (Text_Format(source, sizeof source, "restored file", "MYHOST:%s", local) < 0) return;
  std::snprintf(destination, sizeof destination, "%s:FMEM_%03u.SFM", unit->id, target + 1);
  FileReq_Add(&g_requests, source, destination);
}

// Removes the backup files of the registers that are empty now, once the new backup is whole.
int32_t OnBackupDone(int32_t, intptr_t) {
  // One request that did not end as done keeps all the old files, since the new backup may lack a
  // still that the old one has.
  for (const FileRequest* r = g_requests; r; r = r->next)
    if (r->state != FILE_REQUEST_DONE) {
      Log(2, kLogCategory, "backup: %s did not end OK; the old backup files stay", r->source);
      return 0;
    }
  for (int32_t u = 0; u < ActiveSwrCount && u < 2; ++u) {
    const DeviceRecord* unit = Device_ActiveSwr(u);
    if (!unit || !Fm_IsUnitFolderId(unit->id)) continue;
    for (int32_t n = 0; n < SYS_FmemRegMax; ++n) {
      if (FMCtrl_IsUsed(n)) continue;
      char path[256];
      std::snprintf(path, sizeof path, "%s%s/FMEM_%03d.SFM", kBackupRoot, unit->id, n + 1);
      std::error_code ec;
      // The error code is not looked at, as an empty register may have no file to remove.
      std::filesystem::remove(DevicePath(path), ec);
    }
  }
  return 0;
}

}  // namespace

int32_t Fm_IsUnitFolderId(const char* id) {
  // Three capitals, three digits, a D and three digits: ABC123D456 passes, ABC1234567 does not. No
  // slash or dot can pass, so an accepted id names a single folder directly below the backup root.
  if (!id || std::strlen(id) != 10) return 0;
  for (int32_t i = 0; i < 3; ++i)
    if (id[i] < 'A' || id[i] > 'Z') return 0;
  for (int32_t i : {3, 4, 5, 7, 8, 9})
    if (id[i] < '0' || id[i] > '9') return 0;
  return id[6] == 'D' ? 1 : 0;
}

int32_t restore_createdb_single() {
  if (ActiveSwrCount < 1) return -1;
  ClearTables();
  if (ReadTable(Device_ActiveSwr(0), 0) != 0) return -1;
  for (int32_t i = 0; i < FM_CTRL_ENTRIES; ++i) {
    char name[kNameChars + 1];
    EntryName(0, i, name);
    Log(1, kLogCategory, "FMCTRLTABLE: %d store=%d fname=%s", i, Entry(0, i)[12], name);
    if (!Stored(0, i)) continue;
    // With one unit each stored register goes back to its own number.
    Restore_TransDB1[i] = static_cast<uint32_t>(i);
    Log(1, kLogCategory, "restore_createdb_single(): Restore_TransDB1[%d] = %d", i, i);
  }
  return 0;
}

// With two units a still is mapped only when both tables store its name, and both units get it in
// the first unit's register. If the first table has it at 4 and the second at 9,
// Restore_TransDB1[4] and Restore_TransDB2[9] both become 4, which is register 5 in the file
// names. The first match in the other table wins.
int32_t restore_createdb_dual() {
  ClearTables();
  const int32_t first = ReadTable(Device_ActiveSwr(0), 0);
  const int32_t second = ReadTable(Device_ActiveSwr(1), 1);
  for (int32_t i = 0; i < FM_CTRL_ENTRIES; ++i) {
    if (Stored(0, i))
      for (int32_t j = 0; j < FM_CTRL_ENTRIES; ++j)
        if (Stored(1, j) && SameName(0, i, 1, j)) {
          Restore_TransDB1[i] = static_cast<uint32_t>(i);
          break;
        }
    if (Stored(1, i))
      for (int32_t j = 0; j < FM_CTRL_ENTRIES; ++j)
        if (Stored(0, j) && SameName(1, i, 0, j)) {
          Restore_TransDB2[i] = static_cast<uint32_t>(j);
          break;
        }
  }
  if (first != 0 && second != 0) return -2;  // no table at all
  return first == 0 && second == 0 ? 0 : -1;
}

int32_t Fm_Restore(int32_t result) {
  // Result 1 is the confirmed pane; with any other value nothing is read or sent.
  if (result != 1 || ActiveSwrCount < 1) return -1;
  const int32_t built = ActiveSwrCount > 1 ? restore_createdb_dual() : restore_createdb_single();
  // Without a table nothing can be named: stop before the frame memory is cleared.
  if (built == -2 || (ActiveSwrCount == 1 && built != 0)) {
    OpenMessagePopup("Restore", 2, "Cannot read the FM control table.\nNothing is restored.");
    return -1;
  }
  Net_SendCommand("put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false");
  Net_SendCommand("put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
  Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
  FileReq_FreeList(&g_requests);
  if (File_Find("MYHOST:/mnt/data/FrameMemory/", "*.SFM", Fm_CopyFiles, 0) < 0) return -1;
  return 0;
}

int32_t Fm_CopyFiles(int32_t, intptr_t, const char* found, const char*) {
  // A null path ends the search. The queue is started only now, and not at all when it is empty.
  if (!found) {
    if (g_requests) File_RestoreList(&g_requests, NoCompletion, 0);
    return 0;
  }
  char path[kPathCopy];
  // For /mnt/data/FrameMemory/SWR123D456/FMEM_005.SFM, unit_folder becomes SWR123D456, digits 005
  // and r 4, and the path is split into its folder and FMEM_005.SFM. A path that does not fit this
  // pattern is passed over.
  SafeStrCopy(path, found, sizeof path);
  const char* swr = std::strstr(path, "/SWR");
  if (!swr) return 0;
  char unit_folder[kUnitFolderChars + 1];
  Str_CopyBounded(unit_folder, swr + 1, sizeof unit_folder, std::strcspn(swr + 1, "/"));
  // Copies made by RestoreFile have a dot before FMEM_, as in ABCDEFGHI.FMEM_005.SFM, so they are
  // not taken for backup files.
  char* fmem = std::strstr(path, "/FMEM_");
  if (!fmem) return 0;
  char digits[4];
  Str_CopyBounded(digits, fmem + 6, sizeof digits, 3);
  int32_t r = 0;
  if (!Num_Read("restore register", digits, 1, FM_CTRL_ENTRIES, &r)) return 0;
  --r;
  *fmem = '\0';
  const char* folder = path;
  const char* file_part = fmem + 1;
  // The folder must be the unit's own backup folder.
  if (std::strncmp(folder, kBackupRoot, std::strlen(kBackupRoot)) != 0 || !Same(folder + std::strlen(kBackupRoot), unit_folder) ||
      !Fm_IsUnitFolderId(unit_folder) || std::strchr(file_part, '/'))
    return 0;
  for (int32_t u = 0; u < ActiveSwrCount && u < 2; ++u) {
    const DeviceRecord* unit = Device_ActiveSwr(u);
    if (!unit || !Same(unit->id, unit_folder)) continue;
    const uint32_t target = u == 0 ? Restore_TransDB1[r] : Restore_TransDB2[r];
    if (target < FM_RESTORE_NONE) RestoreFile(folder, file_part, unit, u, r, target);
    break;
  }
  return 0;
}

int32_t Fm_BackupFiles(int32_t result) {
  if (result != 1) return -1;
  FileReq_FreeList(&g_requests);
  for (int32_t n = 0; n < SYS_FmemRegMax; ++n) {
    // Registers not in use are left out here; OnBackupDone removes their old files.
    if (!FMCtrl_IsUsed(n)) continue;
    for (int32_t u = 0; u < ActiveSwrCount && u < 2; ++u) {
      const DeviceRecord* unit = Device_ActiveSwr(u);
      if (!unit || !Fm_IsUnitFolderId(unit->id)) continue;
      char source[FILE_REQUEST_TEXT], destination[FILE_REQUEST_TEXT];
      std::snprintf(source, sizeof source, "%s:FMEM_%03d.SFM", unit->id, n + 1);
      std::snprintf(destination, sizeof destination, "MYHOST:%s%s/FMEM_%03d.SFM", kBackupRoot, unit->id, n + 1);
      FileReq_Add(&g_requests, source, destination);
    }
  }
  for (int32_t u = 0; u < ActiveSwrCount && u < 2; ++u) {
    const DeviceRecord* unit = Device_ActiveSwr(u);
    if (!unit || !Fm_IsUnitFolderId(unit->id)) {
      Log(2, kLogCategory, "backup: unit id %s names no backup folder", unit ? unit->id : "(none)");
      continue;
    }
    char source[FILE_REQUEST_TEXT], destination[FILE_REQUEST_TEXT];
    // The control table is saved under the very name that ReadTable opens; without it a restore
    // could not match the files to registers.
    std::snprintf(source, sizeof source, "%s:/DEV_0000.SFC", unit->id);
    std::snprintf(destination, sizeof destination, "MYHOST:%s%s/restore.DEV_0000.SFC", kBackupRoot, unit->id);
    FileReq_Add(&g_requests, source, destination);
  }
  return File_TransferList(&g_requests, FileListCallback(OnBackupDone), 0) < 0 ? -1 : 0;
}

int32_t FmRestore_Create(int32_t on) { return on ? 0 : 1; }

int32_t FmRestore_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_BTNSEL && a) {
    const char* path = reinterpret_cast<const char*>(a);
    if (Same(path, "LOCAL@Frame Mem@File@Restore@Restore"))
      g_restore_pane = OpenConfirmPopup("Restore", 1, "Are you sure you want to restore the FM files?");
    else if (Same(path, "LOCAL@Frame Mem@File@Restore@Backup"))
      g_backup_pane = OpenConfirmPopup("Backup", 1, "Are you sure you want to backup the FM files?");
    else if (Same(path, "LOCAL@Frame Mem@File@Restore@Restore1394"))
      Net_SendCommand("put 16@Frame Mem@External HDD@Restore#1");
    else if (Same(path, "LOCAL@Frame Mem@File@Restore@Backup1394"))
      Net_SendCommand("put 16@Frame Mem@External HDD@Backup#1");
  } else if (code == LMSG_PANEQUIT && a != 0) {
    // Here a is the pane that closed and b its result. Both saved numbers start at 0, which is why
    // a pane number of 0 is turned away first.
    if (a == g_restore_pane) Fm_Restore(static_cast<int32_t>(b));
    else if (a == g_backup_pane) Fm_BackupFiles(static_cast<int32_t>(b));
  }
  return 0;
}
