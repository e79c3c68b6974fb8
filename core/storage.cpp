// USB and file-server storage. Everything here reads the device's files under /proc, /dev, /etc
// and /mnt (through the device path root) and hands its commands to the device shell runner, which
// runs nothing on this platform. The one command that must really run, the file server's rpcinfo
// test, is executed directly with an argument vector, never through a shell.
#include "core/storage.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/platform/path_root.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "files/file_panes.h"
#include "framememory/framememory.h"

int32_t NfsMounted = 0;
int32_t SwrDataPortStatus[SWR_DATA_PORTS] = {};

namespace {

constexpr int32_t kLogCategory = 11;
constexpr int32_t kUsbPorts = 9;  // sda .. sdi, usb0 .. usb8
constexpr size_t kStorageLineSize = 256;

// ---- Direct execution ----------------------------------------------------------------------------

constexpr size_t kExecOutputLimit = 65536;
constexpr uint32_t kExecTimeLimitMs = 15000;
constexpr int kExecPollMs = 100;

constexpr long kHighestInheritedFile = 4096;

// The program's file as execvp would find it on the PATH, looked up before the fork so that the
// child only makes calls that are safe there.
std::string FindProgram(const char* name) {
  if (std::strchr(name, '/')) return name;
  const char* path = std::getenv("PATH");
  std::string folders = path && *path ? path : "/bin:/usr/bin";
  size_t start = 0;
  while (start <= folders.size()) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string candidate = folders.substr(start, end - start);
    candidate = (candidate.empty() ? std::string(".") : candidate) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

int ExecReal(const char* const* argv, std::string* output) {
  if (!argv || !argv[0]) return -1;
  const std::string program = FindProgram(argv[0]);
  if (program.empty()) return -1;
  long highest = sysconf(_SC_OPEN_MAX);
  if (highest < 0 || highest > kHighestInheritedFile) highest = kHighestInheritedFile;
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid < 0) {
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    return -1;
  }
  if (pid == 0) {
    // The child: standard output into the pipe, no input, none of the program's sockets.
    dup2(pipe_fds[1], STDOUT_FILENO);
    const int null_fd = open("/dev/null", O_RDONLY);
    if (null_fd >= 0) dup2(null_fd, STDIN_FILENO);
    for (int fd = 3; fd < highest; ++fd) close(fd);
    execv(program.c_str(), const_cast<char* const*>(argv));
    _exit(127);
  }
  close(pipe_fds[1]);
  const uint32_t start = Clock_Ticks();
  bool stopped = false;
  for (;;) {
    pollfd p = {pipe_fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, kExecPollMs);
    if (ready < 0 && errno != EINTR) break;
    if (ready > 0) {
      char buffer[1024];
      const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
      if (n == 0) break;
      if (n < 0 && errno != EINTR) break;
      if (n > 0 && output && output->size() < kExecOutputLimit)
        output->append(buffer, static_cast<size_t>(n));
    }
    // A program that does not end in time is stopped, so that the menu never hangs on it.
    if (Clock_Ticks() - start > kExecTimeLimitMs) {
      kill(pid, SIGKILL);
      stopped = true;
      break;
    }
  }
  close(pipe_fds[0]);
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, stopped ? 0 : WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return -1;
    if (done == 0) {
      if (Clock_Ticks() - start > kExecTimeLimitMs) {
        kill(pid, SIGKILL);
        stopped = true;
      } else {
        poll(nullptr, 0, kExecPollMs);
      }
    }
  }
  if (stopped || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

const ExecOps kExecReal = {ExecReal};
const ExecOps* g_exec = &kExecReal;

}  // namespace

int Exec_Run(const char* const* argv, std::string* output) { return g_exec->run(argv, output); }
void Exec_Install(const ExecOps* ops) { g_exec = ops ? ops : &kExecReal; }

// ---- SCSI disks and the import path (swmenu5) ----------------------------------------------------

// swmenu4 finds its USB stick by its own means and has no SCSI list.
#if SW_ME_COUNT != 4
namespace {

constexpr size_t kScsiLineSize = 256;  // a line of /proc/scsi/scsi holds at most 255 characters
constexpr int32_t kScsiKeys = 9;
constexpr const char* kScsiKey[kScsiKeys] = {"Host: ", "Channel: ", "Id: ",  "Lun: ", "Vendor: ",
                                             "Model: ", "Rev: ",     "Type: ", "ANSI SCSI revision: "};
enum ScsiKeyIndex { KEY_HOST = 0, KEY_LUN = 3, KEY_VENDOR = 4, KEY_MODEL = 5 };

ScsiDevice* NewScsiNode() { return static_cast<ScsiDevice*>(MemCalloc(1, sizeof(ScsiDevice))); }

void FreeText(char** text) {
  if (*text) MemFree(*text);
  *text = nullptr;
}

// A counted copy without its trailing blanks.
char* TrimmedCopy(const char* value) {
  size_t n = std::strlen(value);
  while (n > 0 && (value[n - 1] == ' ' || value[n - 1] == '\t' || value[n - 1] == '\n' || value[n - 1] == '\r'))
    --n;
  char* copy = static_cast<char*>(MemAlloc(n + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, value, n);
  copy[n] = '\0';
  return copy;
}

int32_t HostNumber(const char* value) {
  const char* scsi = std::strstr(value, "scsi");
  return scsi ? std::atoi(scsi + 4) : 0;
}

}  // namespace

void Usb_FreeList(ScsiDevice** head) {
  if (!head) return;
  ScsiDevice* node = *head;
  while (node) {
    ScsiDevice* next = node->next;
    FreeText(&node->mount);
    FreeText(&node->vendor);
    FreeText(&node->model);
    MemFree(node);
    node = next;
  }
  *head = nullptr;
}

int32_t Usb_ScanScsi(ScsiDevice** head) {
  if (!head) return 0;
  Usb_FreeList(head);
  *head = NewScsiNode();
  if (!*head) return 0;
  FILE* file = std::fopen(DevicePath("/proc/scsi/scsi").c_str(), "rb");
  if (!file) return 0;

  ScsiDevice* current = *head;
  bool any_host = false;
  char line[kScsiLineSize];
  while (std::fgets(line, sizeof line, file)) {
    // Each value runs up to the next key of the line.
    char* found[kScsiKeys] = {};
    for (int32_t k = 0; k < kScsiKeys; ++k) found[k] = std::strstr(line, kScsiKey[k]);
    const char* value[kScsiKeys] = {};
    for (int32_t k = 0; k < kScsiKeys; ++k)
      if (found[k]) value[k] = found[k] + std::strlen(kScsiKey[k]);
    for (int32_t k = 0; k < kScsiKeys; ++k)
      if (found[k]) *found[k] = '\0';

    if (value[KEY_HOST]) {
      if (any_host) {
        ScsiDevice* node = NewScsiNode();
        if (!node) break;
        current->next = node;
        current = node;
      }
      any_host = true;
      current->host = HostNumber(value[KEY_HOST]);
    }
    if (value[KEY_LUN]) current->lun = std::atoi(value[KEY_LUN]);
    if (value[KEY_VENDOR]) {
      FreeText(&current->vendor);
      current->vendor = TrimmedCopy(value[KEY_VENDOR]);
    }
    if (value[KEY_MODEL]) {
      FreeText(&current->model);
      current->model = TrimmedCopy(value[KEY_MODEL]);
    }
  }
  std::fclose(file);
  if (!any_host) {
    Usb_FreeList(head);
    return 0;
  }

  int32_t count = 0;
  for (ScsiDevice* node = *head; node; node = node->next, ++count) {
    node->attached = 1;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/scsi/usb-storage-%d/%d", node->host, node->host);
    FILE* status = std::fopen(DevicePath(path).c_str(), "rb");
    if (!status) continue;
    char text[kStorageLineSize];
    while (std::fgets(text, sizeof text, status))
      if (std::strstr(text, "Attached: No")) node->attached = 0;
    std::fclose(status);
  }
  return count;
}

int32_t Usb_Auto_Scan() {
  if (!UsbAutoScan) return 0;
  ScsiDevice* list = nullptr;
  Usb_ScanScsi(&list);

  bool still_valid = false;
  int32_t i = 0;
  for (ScsiDevice* node = list; node && i < kUsbPorts && !still_valid; node = node->next, ++i) {
    if (!node->attached) continue;
    node->mount = static_cast<char*>(MemCalloc(1, USB_MOUNT_FOLDER_SIZE));
    if (!node->mount) {
      node->attached = 0;
      continue;
    }
    char disk[32], partition[32], dos[32], usb[32];
    std::snprintf(disk, sizeof disk, "/dev/sd%c", 'a' + i);
    std::snprintf(partition, sizeof partition, "/dev/sd%c1", 'a' + i);
    std::snprintf(dos, sizeof dos, "/mnt/usb/dos%d", i);
    std::snprintf(usb, sizeof usb, "/mnt/usb/usb%d", i);
    if (File_Exists(disk) && Dir_Exists(dos)) {
      std::snprintf(node->mount, USB_MOUNT_FOLDER_SIZE, "/mnt/usb/dos%d/", i);
    } else if (File_Exists(partition) && Dir_Exists(usb)) {
      std::snprintf(node->mount, USB_MOUNT_FOLDER_SIZE, "/mnt/usb/usb%d/", i);
    } else {
      std::snprintf(node->mount, USB_MOUNT_FOLDER_SIZE, "/mnt/usb/usb%d/", i);
      node->attached = 0;
    }
    if (node->attached && std::strcmp(node->mount, GL_ImportDataPath) == 0) still_valid = true;
  }

  int32_t moved = 0;
  if (!still_valid) {
    i = 0;
    for (ScsiDevice* node = list; node && i < kUsbPorts; node = node->next, ++i) {
      if (!node->attached || !node->mount) continue;
      SafeStrCopy(GL_ImportDataPath, node->mount, IMPORT_PATH_SIZE);
      Net_SendCommandF("put Info@Operation Setup Data@Import Path#%s", GL_ImportDataPath);
      Log(3, kLogCategory, "Usb_Auto_Scan() GL_ImportDataPath=%s", GL_ImportDataPath);
      moved = 1;
      break;
    }
  }
  Usb_FreeList(&list);
  return moved;
}
#endif

// ---- USB mount and media tables ------------------------------------------------------------------

namespace {

constexpr size_t kAutoMiscLineSize = 80;  // a line of /etc/auto.misc is read up to 79 characters
constexpr const char* kAutoMisc = "/etc/auto.misc";

UsbMountEntry g_mount_table[USB_TABLE_ENTRIES];
UsbMountEntry g_media_table[USB_TABLE_ENTRIES];

// Control bytes are compared as signed bytes, so every byte from 0x80 up counts as one.
bool IsBlankOrControl(char c) { return static_cast<signed char>(c) <= ' '; }

// The first word of a line (up to the first blank or control byte).
void FirstWord(const char* line, char* word, size_t size) {
  size_t n = 0;
  while (line[n] && !IsBlankOrControl(line[n])) ++n;
  if (n >= size) n = size - 1;
  std::memcpy(word, line, n);
  word[n] = '\0';
}

bool MediumPresent(const char* device) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    FILE* file = std::fopen(DevicePath(device).c_str(), "rb");
    bool present = false;
    if (file) {
      present = std::fgetc(file) != EOF;
      std::fclose(file);
    }
    Log(1, kLogCategory, present ? "USB media check (%s): Exist" : "USB media check (%s): None", device);
    if (present) return true;
  }
  return false;
}

int32_t Df(const char* folder, const char* log_format) {
  char command[128];
  std::snprintf(command, sizeof command, "/bin/df --block-size=1024 %s", folder);
  Log(1, kLogCategory, log_format, command);
  return RunShellCommandToFile(command, GL_TempFile);
}

// The data line (the second) of df's output; false when there is none.
bool ReadDfLine(UsbMountEntry* entry) {
  FILE* file = std::fopen(DevicePath(GL_TempFile).c_str(), "rb");
  if (!file) return false;
  char line[kStorageLineSize];
  bool ok = std::fgets(line, sizeof line, file) && std::fgets(line, sizeof line, file);
  std::fclose(file);
  if (!ok) return false;
  char device[USB_DEVICE_TEXT_SIZE] = "";
  char folder[USB_FOLDER_TEXT_SIZE] = "";
  char size[24] = "", used[24] = "", available[24] = "";
  if (std::sscanf(line, "%23s %23s %23s %23s %*s %31s", device, size, used, available, folder) < 5) return false;
  // Sizes in KB; one beyond what the entry holds shows as the most it holds.
  auto kilobytes = [](const char* text, int32_t* out) {
    int64_t n = 0;
    if (!Num_Read("USB mount size", text, 0, INT64_MAX, &n)) return false;
    *out = static_cast<int32_t>(n > INT32_MAX ? INT32_MAX : n);
    return true;
  };
  int32_t size_kb = 0, used_kb = 0, available_kb = 0;
  if (!kilobytes(size, &size_kb) || !kilobytes(used, &used_kb) || !kilobytes(available, &available_kb))
    return false;
  SafeStrCopy(entry->device, device, sizeof entry->device);
  entry->size = size_kb;
  entry->used = used_kb;
  entry->available = available_kb;
  SafeStrCopy(entry->mount, folder, sizeof entry->mount);
  return true;
}

}  // namespace

const UsbMountEntry* Usb_ListMountPoints() {
  std::memset(g_mount_table, 0, sizeof g_mount_table);
  FILE* file = FileOpen(kAutoMisc, "rb");
  if (!file) return g_mount_table;
  int32_t n = 0;
  char line[kAutoMiscLineSize];
  while (n < USB_TABLE_ENTRIES && std::fgets(line, sizeof line, file)) {
    if (line[0] == '#' || IsBlankOrControl(line[0])) continue;
    char word[kAutoMiscLineSize];
    FirstWord(line, word, sizeof word);
    // The folder is cut to 31 characters.
    SafeStrCopy(g_mount_table[n].mount, "/mnt/usb/", sizeof g_mount_table[n].mount);
    SafeStrCat(g_mount_table[n].mount, word, sizeof g_mount_table[n].mount);
    ++n;
  }
  FileClose(file);
  return g_mount_table;
}

const UsbMountEntry* Usb_CheckMedia() {
  std::memset(g_media_table, 0, sizeof g_media_table);
  FILE* file = FileOpen(kAutoMisc, "rb");
  if (!file) return g_media_table;

  bool present[kUsbPorts];
  for (int32_t i = 0; i < kUsbPorts; ++i) {
    char device[16];
    std::snprintf(device, sizeof device, "/dev/sd%c", 'a' + i);
    present[i] = MediumPresent(device);
  }

  int32_t n = 0;
  char line[kAutoMiscLineSize];
  while (n < USB_TABLE_ENTRIES && std::fgets(line, sizeof line, file)) {
    char name[kAutoMiscLineSize];
    FirstWord(line, name, sizeof name);
    const bool usb = std::strncmp(name, "usb", 3) == 0;
    const bool dos = std::strncmp(name, "dos", 3) == 0;
    if (std::strlen(name) != 4 || !(usb || dos) || name[3] < '0' || name[3] >= '0' + kUsbPorts) continue;
    const int32_t port = name[3] - '0';
    char folder[USB_FOLDER_TEXT_SIZE];
    std::snprintf(folder, sizeof folder, "/mnt/usb/%.4s", name);

    bool mounted = false;
    if (present[port]) {
      if (usb) {
        // A stick that is mounted as its "dos" folder is not mounted under this name.
        Log(1, kLogCategory, "%s", "USB scan : usb");
        char dos_folder[USB_FOLDER_TEXT_SIZE];
        std::snprintf(dos_folder, sizeof dos_folder, "/mnt/usb/dos%d", port);
        if (Df(dos_folder, "USB scan check (%s)") != 0) mounted = Df(folder, "USB media check (%s)") == 0;
      } else {
        Log(1, kLogCategory, "%s", "USB scan : dos");
        mounted = Df(folder, "USB scan check (%s)") == 0;
      }
    }

    UsbMountEntry& entry = g_media_table[n];
    if (!mounted) {
      SafeStrCopy(entry.mount, folder, sizeof entry.mount);
      SafeStrCopy(entry.device, present[port] ? "==" : "--", sizeof entry.device);
      ++n;
    } else if (ReadDfLine(&entry)) {
      ++n;
    } else {
      std::memset(&entry, 0, sizeof entry);
    }
    std::remove(DevicePath(GL_TempFile).c_str());
  }
  FileClose(file);
  return g_media_table;
}

// ---- File server ---------------------------------------------------------------------------------

namespace {

constexpr size_t kNfsCommandSize = 256;
constexpr const char* kNfsMakeDir = "/bin/mkdir -p /var/nfs";
constexpr const char* kNfsUnmount = "/bin/umount /var/nfs";

bool InSet(char c, const char* extra) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         (c != '\0' && std::strchr(extra, c) != nullptr);
}

// The mount options of md2.ini: a list of name=value words.
bool NfsOption_IsAcceptable(const char* option) {
  const size_t n = std::strlen(option);
  if (n == 0 || option[0] == '-') return false;
  for (size_t i = 0; i < n; ++i)
    if (!InSet(option[i], "=,._-")) return false;
  return true;
}

int32_t MountStep(const char* command) {
  Log(5, kLogCategory, "NFS Mount: %s", command);
  const int32_t result = RunShellCommand(command);
  Log(5, kLogCategory, "NFS Mount: --> %d", result);
  return result;
}

// The server offers NFS over UDP when a line of its rpcinfo list names both. The log names the
// test as the device runs it; the two greps are done here on rpcinfo's output.
int32_t RpcInfoStep(const char* address) {
  Log(5, kLogCategory, "NFS Mount: rpcinfo -p %s | grep udp | grep nfs", address);
  const char* const argv[] = {"rpcinfo", "-p", address, nullptr};
  std::string output;
  Exec_Run(argv, &output);
  int32_t result = 1;
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(start, end - start);
    if (line.find("udp") != std::string::npos && line.find("nfs") != std::string::npos) {
      result = 0;
      break;
    }
    start = end + 1;
  }
  Log(5, kLogCategory, "NFS Mount: --> %d", result);
  return result;
}

// The file pages of swmenu4 call the HDD "Local Disk" from the start, and the reset puts back
// that start state, not the other program's name.
void ResetFilePanes() {
  static const int32_t kDevices[FILE_PANES] = {FMEM_DEVICE_REGISTER, FMEM_DEVICE_HDD, FMEM_DEVICE_REGISTER};
  static const char* const kLabels[FILE_PANES] = {"Register", build::FourMe ? "Local Disk" : "HDD", "Register"};
  for (int32_t i = 0; i < FILE_PANES; ++i) {
    FilePane& pane = FilePaneState[i];
    pane.device = kDevices[i];
    pane.label = kLabels[i];
    SafeStrCopy(pane.directory, "SYSTEM", sizeof pane.directory);
    for (auto& dir : pane.remembered) SafeStrCopy(dir, "SYSTEM", sizeof dir);
  }
}

}  // namespace

int32_t Nfs_AddressIsAcceptable(const char* address) {
  const size_t n = std::strlen(address);
  if (n == 0 || n >= NFS_SERVER_SIZE || address[0] == '-') return 0;
  for (size_t i = 0; i < n; ++i)
    if (!InSet(address[i], ".-")) return 0;
  return 1;
}

int32_t Nfs_Mount() {
  const char* option = build::FourMe ? "retrans=5,soft" : GL_NFS_Option;
  // The old export leaves the mount point whatever the new address is, so that a refused address
  // never leaves the previous server mounted while the page shows it unmounted.
  RunShellCommand(kNfsMakeDir);
  RunShellCommand(kNfsUnmount);
  if (!Nfs_AddressIsAcceptable(NfsServerAddress) || !NfsOption_IsAcceptable(option)) {
    Log(9, kLogCategory, "NFS Mount: server [%.40s] or option [%.40s] refused", NfsServerAddress, option);
    NfsMounted = 0;
    return -1;
  }

  char command[kNfsCommandSize];
  std::snprintf(command, sizeof command,
                PnlModel_IsNot148() == 1 ? "/bin/ping -c 1 -w 3 %s" : "/bin/ping -c 1 %s", NfsServerAddress);
  int32_t result = MountStep(command);
  if (result == 0) result = RpcInfoStep(NfsServerAddress);
  if (result == 0) {
    std::snprintf(command, sizeof command, "/bin/mount -t nfs %s:/qtrfiles /var/nfs -o %s", NfsServerAddress,
                  option);
    result = MountStep(command);
  }
  NfsMounted = result == 0 ? 1 : 0;
  return result == 0 ? 0 : -1;
}

int32_t Nfs_Unmount() {
  Log(5, kLogCategory, "NFS Unmount: %s", kNfsUnmount);
  const int32_t result = RunShellCommand(kNfsUnmount);
  Log(5, kLogCategory, "NFS Unmount: --> %d", result);
  NfsMounted = 0;
  ResetFilePanes();
  return 0;
}

// ---- Frame-memory data ports ---------------------------------------------------------------------

int32_t DataPort_QueryStatus() {
  const int32_t count = SwrRecordCount < SWR_DATA_PORTS ? SwrRecordCount : SWR_DATA_PORTS;
  for (int32_t n = 1; n <= count; ++n) File_CheckUnit(SwrRecords[n - 1].name, DataPort_StatusCallback, n);
  return 0;
}

int32_t DataPort_StatusCallback(const char* path, const char* value, intptr_t) {
  constexpr size_t kPathSize = 256;
  constexpr size_t kValueSize = 128;
  if (!path || !value) return 0;
  char path_copy[kPathSize];
  char value_copy[kValueSize];
  SafeStrCopy(path_copy, path, sizeof path_copy);
  SafeStrCopy(value_copy, value, sizeof value_copy);
  char* parts[4];
  char* values[2];
  if (Split_Path(path_copy, parts, 4) != 4 || Split_Commas(value_copy, values, 2) != 2) return 0;
  const int32_t count = SwrRecordCount < SWR_DATA_PORTS ? SwrRecordCount : SWR_DATA_PORTS;
  for (int32_t i = 0; i < count; ++i) {
    if (std::strcmp(SwrRecords[i].name, parts[3]) != 0) continue;
    SwrDataPortStatus[i] = Ini_ToInt(values[1]);
    break;
  }
  return 0;
}
