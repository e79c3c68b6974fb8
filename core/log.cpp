// The levelled, categorised log file with rotation, the in-memory error list and the maintenance log.
#include "core/log.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include "components/list.h"
#include "core/build_config.h"
#include "core/platform/clock.h"
#include "core/platform/path_root.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"

namespace {

constexpr size_t kLogPathSize = 256;
constexpr int32_t kDefaultSizeLimit = 1000000;
constexpr int32_t kCategoryCount = 1024;
constexpr size_t kTextSize = 4096;
constexpr size_t kStampSize = 64;  // "[Mon dd hh:mm:ss][category] " of any category
// A format this long could not leave room for its arguments; it is logged as a marker instead.
constexpr size_t kTooLongFormat = 4032;
constexpr const char* kTooLongText = "<<< TOO LONG OUTPUT!!! >>>";
constexpr int32_t kShortGenerations = 2;
constexpr int32_t kLongGenerations = 10;
constexpr int32_t kMaintenanceGenerations = 10;
// Below this the unit's RAM disk is too small to keep ten old logs.
constexpr int32_t kLargeRamSize = 32768;
constexpr const char* kDataDiskPrefix = "/mnt/data/";
constexpr size_t kDataDiskPrefixLength = 10;
constexpr const char* kRamSizeFile = "/var/log2/.ramsize.tmp";
constexpr const char* kErrorLogFile = "/var/log/md2err.log";
constexpr int32_t kErrorListList = 1;  // the list widget that shows the error list
constexpr int32_t kErrorListSize = 12000;
constexpr size_t kErrorTimeSize = 12;

// Where the maintenance log lives differs between the families.
constexpr const char* kMaintenanceDir = build::FourMe ? "/mnt/sys/log" : "/mnt/data/log";
constexpr const char* kMaintenanceMakeDir =
    build::FourMe ? "/bin/mkdir -p /mnt/sys/log" : "/bin/mkdir -p /mnt/data/log";
constexpr const char* kMaintenanceFile =
    build::FourMe ? "/mnt/sys/log/maintenance.log" : "/mnt/data/log/maintenance.log";

}  // namespace

const char* const MonthAbbrev[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

namespace {

char g_log_path[kLogPathSize] = "";
int32_t g_size_limit = kDefaultSizeLimit;
int32_t g_generations = build::FourMe ? kLongGenerations : kShortGenerations;
int32_t g_level = 0;
// Kept as "off" bits, so that every category is on from the start, before LogInit as after it.
unsigned char g_category_off[kCategoryCount / 8];
char g_text[kTextSize];  // shared by Log, AddErrorEntry and MaintenanceLog

char* g_error_times[kErrorListSize];
char* g_error_messages[kErrorListSize];
int32_t g_error_count = 0;
void* (*g_error_alloc)(size_t) = MemAlloc;

// Formats into the shared buffer, cut to its size.
void Log_Format(const char* format, va_list args) {
  if (!format) format = "";
  if (std::strlen(format) >= kTooLongFormat) {
    SafeStrCopy(g_text, kTooLongText, sizeof g_text);
    return;
  }
  std::vsnprintf(g_text, sizeof g_text, format, args);
}

// Every stamp (log lines, the error list, the maintenance log) reads the program's wall clock.
std::tm Log_UtcNow() {
  std::tm utc{};
  Clock_ToUtc(Clock_WallSeconds(), &utc);
  return utc;
}

const char* Log_MonthName(const std::tm& t) {
  return (t.tm_mon >= 0 && t.tm_mon < 12) ? MonthAbbrev[t.tm_mon] : "???";
}

std::string Log_Generation(const std::string& path, int32_t n) {
  return path + "." + std::to_string(n);
}

// The dropped oldest generations, still held open: the kernel gives back a file's cached pages
// when its last name and descriptor go, which for a full generation takes longer than a page build
// may. The names are gone at once; the files are let go after the pass's work (Log_ReleaseRotated).
constexpr int kHeldDrops = 4;
int g_held_drops[kHeldDrops] = {-1, -1, -1, -1};

void HoldDroppedGeneration(const std::string& oldest) {
  int* slot = std::find(std::begin(g_held_drops), std::end(g_held_drops), -1);
  if (slot == std::end(g_held_drops)) {
    Log_ReleaseRotated();  // rotations without a pass between them: let the earlier ones go now
    slot = std::begin(g_held_drops);
  }
  // A reference to the file, not an opening of it: nothing is read, and a name that is no plain
  // file (a pipe, a device) is not opened either.
  *slot = open(oldest.c_str(), O_PATH | O_CLOEXEC | O_NOFOLLOW);
}

// P.(G-2) -> P.(G-1) ... P -> P.0; the oldest generation is dropped. Failures are ignored. Each
// name is cleared before the rename onto it: a rename onto an existing file makes the file system
// write the renamed file out first, which for a full generation takes longer than a page build may.
// A name the previous rename moved away is clear already.
void Log_Rotate(const std::string& path, int32_t generations) {
  HoldDroppedGeneration(Log_Generation(path, std::max(generations - 1, 0)));
  bool cleared = false;
  for (int32_t i = generations - 1; i >= 1; --i) {
    const std::string to = Log_Generation(path, i);
    if (!cleared) std::remove(to.c_str());
    cleared = std::rename(Log_Generation(path, i - 1).c_str(), to.c_str()) == 0;
  }
  const std::string first = Log_Generation(path, 0);
  if (!cleared) std::remove(first.c_str());
  std::rename(path.c_str(), first.c_str());
}

// A log file kept open for appending between lines. Every line is handed to the kernel with one
// write before the call returns, so a crash of the program loses no line that was logged. The
// descriptor stays valid only while the file at the path is still the one it opened: a file
// removed, renamed or replaced from outside is noticed before the next line and that line opens the
// path anew. The kernel tells of such a change, or of a write by another program, through a watch
// on the file and its folder, which raises a signal when it has something to tell; a line with
// nothing told asks the kernel nothing but the write. Only after a change (or without a watch) is
// the path looked up.
struct LogFile {
  int fd = -1;
  std::string path;  // as opened (with the device root)
  uint32_t device_major = 0, device_minor = 0;
  uint64_t inode = 0;
  uint64_t size = 0;  // on disk: as the last look-up found it, plus what was written since
  int watch_fd = -1;  // the change watch; -1 when the kernel gave none (the path is looked up)
  int file_wd = -1, folder_wd = -1;  // its watches on the file and on the folder, -1 when none
  bool watched = false;  // the watch is set on the file now open
  bool signalled = false;  // the watch raises SIGIO when it has something to tell
  int32_t signals_seen = 0;  // the count of watch signals when the watch was last read
};

// The identity and size of a file, from its path or (with an empty path) from a descriptor. Only
// these are asked for: a status that includes the time stamps makes the kernel give every following
// write a fine time stamp of its own, which costs each log line an update of the file's inode.
bool FileIdentity(int dir_fd, const char* path, int flags, struct statx* st) {
  return statx(dir_fd, path, flags, STATX_TYPE | STATX_INO | STATX_SIZE, st) == 0;
}

bool SameFile(const LogFile& file, const struct statx& st) {
  return st.stx_ino == file.inode && st.stx_dev_major == file.device_major &&
         st.stx_dev_minor == file.device_minor;
}

LogFile g_log_file;
LogFile g_maintenance_file;

constexpr uint32_t kFileChanges = IN_ATTRIB | IN_MOVE_SELF | IN_DELETE_SELF | IN_CLOSE_WRITE;

// The watches raise SIGIO at the thread that logs when they have something to tell; the handler
// only counts. A line written while the count stands still asks the kernel nothing. Where the
// signal cannot be had (another part of the process handles SIGIO), every line reads its watch.
volatile std::sig_atomic_t g_watch_signals = 0;

void LogWatch_OnSignal(int) { g_watch_signals = g_watch_signals + 1; }

bool LogWatch_SignalReady() {
  static int state = 0;  // 0 not tried, 1 ready, -1 not to be had
  if (state == 0) {
    struct sigaction current {};
    struct sigaction counting {};
    counting.sa_handler = LogWatch_OnSignal;
    sigemptyset(&counting.sa_mask);
    counting.sa_flags = SA_RESTART;
    const bool free = sigaction(SIGIO, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
                      current.sa_handler == SIG_DFL;
    state = free && sigaction(SIGIO, &counting, nullptr) == 0 ? 1 : -1;
  }
  return state == 1;
}

bool LogWatch_RaiseSignal(int watch_fd) {
  if (!LogWatch_SignalReady()) return false;
  f_owner_ex owner{F_OWNER_TID, static_cast<pid_t>(syscall(SYS_gettid))};
  const int flags = fcntl(watch_fd, F_GETFL);
  return flags >= 0 && fcntl(watch_fd, F_SETOWN_EX, &owner) == 0 &&
         fcntl(watch_fd, F_SETFL, flags | O_ASYNC) == 0;
}

// Reads away every change the watch has reported. True when it reported one since the last call.
bool LogWatch_Drain(LogFile* file) {
  file->signals_seen = g_watch_signals;
  bool changed = false;
  alignas(inotify_event) char events[1024];
  while (read(file->watch_fd, events, sizeof events) > 0) changed = true;
  return changed;
}

// Takes the watches off the file and its folder. The watch itself stays open for the next file:
// closing it makes the kernel wait until nothing can still be using it, which takes milliseconds,
// and the rotation of a full log would pay that in the middle of a page build.
void LogWatch_Clear(LogFile* file) {
  if (file->watch_fd >= 0) {
    if (file->file_wd >= 0) inotify_rm_watch(file->watch_fd, file->file_wd);
    if (file->folder_wd >= 0) inotify_rm_watch(file->watch_fd, file->folder_wd);
  }
  file->file_wd = -1;
  file->folder_wd = -1;
  file->watched = false;
}

// Watches the file now open and its folder for removal, renaming and a change of links, and the
// file for another writer (told when it closes the file). Without a watch every line looks the
// path up.
void LogWatch_Set(LogFile* file) {
  LogWatch_Clear(file);
  if (file->watch_fd < 0) {
    file->watch_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (file->watch_fd < 0) return;
    file->signalled = LogWatch_RaiseSignal(file->watch_fd);
  }
  const std::string folder = std::filesystem::path(file->path).parent_path().string();
  file->file_wd = inotify_add_watch(file->watch_fd, file->path.c_str(), kFileChanges);
  if (!folder.empty()) file->folder_wd = inotify_add_watch(file->watch_fd, folder.c_str(), IN_MOVE_SELF | IN_DELETE_SELF);
  const bool set = file->file_wd >= 0 && (folder.empty() || file->folder_wd >= 0);
  // The watch must sit on the file the descriptor holds, not on one put at the path meanwhile.
  struct statx st;
  if (!set || !FileIdentity(AT_FDCWD, file->path.c_str(), 0, &st) || !SameFile(*file, st)) {
    // No watch for this file: its lines look the path up until the file is opened anew, which
    // tries a watch again (not every line).
    LogWatch_Clear(file);
    close(file->watch_fd);
    file->watch_fd = -1;
    file->signalled = false;
    return;
  }
  // What the watches taken off told (and the kernel's word that they are gone) is read away here.
  LogWatch_Drain(file);
  file->watched = true;
}

void LogFile_Close(LogFile* file) {
  if (file->fd >= 0) close(file->fd);
  file->fd = -1;
  LogWatch_Clear(file);
}

bool LogFile_Open(LogFile* file, const std::string& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct statx st;
  if (!FileIdentity(fd, "", AT_EMPTY_PATH, &st)) {
    close(fd);
    return false;
  }
  file->fd = fd;
  file->path = path;
  file->device_major = st.stx_dev_major;
  file->device_minor = st.stx_dev_minor;
  file->inode = st.stx_ino;
  file->size = st.stx_size;
  LogWatch_Set(file);
  return true;
}

// True when the open descriptor is still the file at the path, as far as the watch tells without a
// look-up: nothing reported since the last line.
bool LogFile_Unchanged(LogFile* file, const std::string& path) {
  if (file->fd < 0 || !file->watched || file->path != path) return false;
  if (file->signalled && file->signals_seen == g_watch_signals) return true;
  if (!LogWatch_Drain(file)) return true;
  file->watched = false;  // the look-up decides, and sets the watch anew
  return false;
}

// The size of the file at the path as it stands on disk, whoever wrote it, or -1 when no file is
// there. Closes the descriptor when the file at the path is not the one it holds. With the watch
// quiet the descriptor is that file, and nobody else has written to it.
int64_t LogFile_Check(LogFile* file, const std::string& path) {
  if (LogFile_Unchanged(file, path)) return static_cast<int64_t>(file->size);
  if (file->fd >= 0 && file->path != path) LogFile_Close(file);
  struct statx st;
  if (!FileIdentity(AT_FDCWD, path.c_str(), 0, &st)) {
    LogFile_Close(file);
    return -1;
  }
  if (file->fd >= 0 && !SameFile(*file, st)) LogFile_Close(file);
  file->size = st.stx_size;
  // Still the same file after a change the watch told of (its mode or links, say): watch it anew.
  if (file->fd >= 0 && file->watch_fd >= 0 && !file->watched) LogWatch_Set(file);
  return static_cast<int64_t>(st.stx_size);
}

// Rotates the file at the configured path when it has reached the size limit, then makes sure the
// descriptor is open on the file now at that path. False when the path is empty or the file cannot
// be opened.
bool LogFile_Prepare(LogFile* file, const char* configured_path, int32_t generations) {
  if (!configured_path || !configured_path[0]) {
    LogFile_Close(file);
    return false;
  }
  const std::string path = DevicePath(configured_path);
  const int64_t size = LogFile_Check(file, path);
  if (size >= static_cast<int64_t>(std::max<int32_t>(g_size_limit, 0))) {
    Log_Rotate(path, generations);
    LogFile_Close(file);
  }
  return file->fd >= 0 || LogFile_Open(file, path);
}

// Hands the parts of one line to the kernel in one write (more only when the kernel takes part of
// it, as on a full disk). A failed write closes the descriptor, so the next line opens the file anew.
void LogFile_Write(LogFile* file, iovec* parts, int count) {
  while (count > 0) {
    const ssize_t n = writev(file->fd, parts, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      LogFile_Close(file);
      return;
    }
    size_t done = static_cast<size_t>(n);
    file->size += done;
    while (count > 0 && done >= parts->iov_len) {
      done -= parts->iov_len;
      ++parts;
      --count;
    }
    if (count > 0) {
      parts->iov_base = static_cast<char*>(parts->iov_base) + done;
      parts->iov_len -= done;
    }
  }
}

iovec LinePart(const char* text, size_t length) { return {const_cast<char*>(text), length}; }
iovec LinePart(const char* text) { return LinePart(text, std::strlen(text)); }

}  // namespace

int32_t LogInit(const char* name, int32_t size_limit) {
  // The next lines open the files anew (the engineering menu switches the log over this way).
  LogFile_Close(&g_log_file);
  LogFile_Close(&g_maintenance_file);
  SafeStrCopy(g_log_path, name ? name : "", sizeof g_log_path);
  g_size_limit = size_limit;
  Log_SetAllCategories(1);
  if (const char* env = std::getenv("MD2LOGLEVEL")) g_level = Ini_ToInt(env);

  if (build::FourMe) {
    g_generations = kLongGenerations;
  } else if (std::strncmp(GL_LogFileName, kDataDiskPrefix, kDataDiskPrefixLength) == 0) {
    g_generations = kLongGenerations;
  } else if (Log_ReadRamSize() < kLargeRamSize && GL_DebugMode == 0) {
    g_generations = kShortGenerations;
  } else {
    g_generations = kLongGenerations;
  }

  RunShellCommand(kMaintenanceMakeDir);
  // The device shell runs nothing here, so the folder the maintenance log needs is made natively:
  // one level, inside the data disk's mount point, which a machine without that disk lacks.
  std::error_code ignored;
  std::filesystem::create_directory(DevicePath(kMaintenanceDir), ignored);

  Log(65535, -1, "%s", "");
  Log(65535, -1, "%s", "=== <<< START LOG >>> ==================================");
  Log(65535, -1, "%s", "");
  return 0;
}

int32_t Log(int32_t level, int32_t category, const char* format, ...) {
  if (level < g_level) return 1;
  if (!Log_IsCategoryOn(category)) return 2;
  const bool open = LogFile_Prepare(&g_log_file, g_log_path, g_generations);

  va_list args;
  va_start(args, format);
  Log_Format(format, args);
  va_end(args);
  std::tm t = Log_UtcNow();

  if (GL_DebugMode) std::printf("%s\n", g_text);
  if (!g_log_path[0]) return 1;
  if (!open) return -1;
  char stamp[kStampSize];
  std::snprintf(stamp, sizeof stamp, "[%3s %02d %02d:%02d:%02d][%3d] ", Log_MonthName(t), t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec, static_cast<int>(category));
  iovec parts[] = {LinePart(stamp), LinePart(g_text), LinePart("\n", 1)};
  LogFile_Write(&g_log_file, parts, 3);
  return 0;
}

int32_t Log_Raw(int32_t level, const char* text) {
  if (level < g_level) return 1;
  const bool open = LogFile_Prepare(&g_log_file, g_log_path, g_generations);
  if (!text) text = "";
  if (GL_DebugMode) std::printf("%s\n", text);
  if (!open) return 0;
  iovec parts[] = {LinePart(text), LinePart("\n", 1)};
  LogFile_Write(&g_log_file, parts, 2);
  return 0;
}

int32_t Log_SetLevel(int32_t level) {
  g_level = level;
  return 0;
}

int32_t Log_SetCategory(int32_t category, int32_t on) {
  if (category < 0 || category >= kCategoryCount) return -1;
  unsigned char bit = static_cast<unsigned char>(1u << (category % 8));
  if (on)
    g_category_off[category / 8] &= static_cast<unsigned char>(~bit);
  else
    g_category_off[category / 8] |= bit;
  return 0;
}

int32_t Log_SetAllCategories(int32_t on) {
  std::memset(g_category_off, on ? 0x00 : 0xFF, sizeof g_category_off);
  return 0;
}

int32_t Log_IsCategoryOn(int32_t category) {
  // Categories outside the mask (the start banner's -1) are always written.
  if (category < 0 || category >= kCategoryCount) return 1;
  return ((g_category_off[category / 8] >> (category % 8)) & 1) ? 0 : 1;
}

void Log_ReleaseRotated() {
  for (int& fd : g_held_drops) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

int32_t Log_FileSize(const char* path) {
  if (!path || !path[0]) return -1;
  FILE* file = std::fopen(DevicePath(path).c_str(), "rb");
  if (!file) return -1;
  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  std::fclose(file);
  if (size < 0) return -1;
  return size > INT32_MAX ? INT32_MAX : static_cast<int32_t>(size);
}

int32_t Log_ReadRamSize() {
  FILE* file = std::fopen(DevicePath(kRamSizeFile).c_str(), "r");
  if (!file) return -1;
  char text[64];
  size_t n = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  text[n] = '\0';
  return Ini_ToInt(text);
}

int32_t AddErrorEntry(const char* format, ...) {
  if (g_error_count >= kErrorListSize) return -1;
  va_list args;
  va_start(args, format);
  Log_Format(format, args);
  va_end(args);
  std::tm t = Log_UtcNow();

  // Both texts exist before the entry is stored, so a failure leaves neither a block nor a slot.
  size_t length = std::strlen(g_text);
  char* message = static_cast<char*>(g_error_alloc(length + 1));
  char* time_text = static_cast<char*>(g_error_alloc(kErrorTimeSize));
  if (!message || !time_text) {
    MemFree(message);
    MemFree(time_text);
    return -1;
  }
  std::memcpy(message, g_text, length + 1);
  std::snprintf(time_text, kErrorTimeSize, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  g_error_messages[g_error_count] = message;
  g_error_times[g_error_count] = time_text;
  ++g_error_count;
  return 0;
}

int32_t ErrorList_Clear() {
  for (int32_t i = 0; i < g_error_count; ++i) {
    MemFree(g_error_times[i]);
    MemFree(g_error_messages[i]);
    g_error_times[i] = nullptr;
    g_error_messages[i] = nullptr;
  }
  g_error_count = 0;
  return 0;
}

int32_t ErrorList_Count() { return g_error_count; }

void ErrorList_SetAllocator(void* (*alloc)(size_t size)) { g_error_alloc = alloc ? alloc : MemAlloc; }

int32_t ErrorList_Dump() {
  FILE* file = std::fopen(DevicePath(kErrorLogFile).c_str(), "w");
  for (int32_t i = 0; i < g_error_count; ++i) {
    // The list keeps these pointers; the entries stay alive until ErrorList_Clear.
    List_SetCell(kErrorListList, 0, i, g_error_times[i]);
    List_SetCell(kErrorListList, 1, i, g_error_messages[i]);
    if (file) std::fprintf(file, "[%s] %s\n", g_error_times[i], g_error_messages[i]);
  }
  if (file) std::fclose(file);
  return 0;
}

int32_t ErrorList_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) { return 0; }

int32_t MaintenanceLog(const char* tag, const char* format, ...) {
  const bool open = LogFile_Prepare(&g_maintenance_file, kMaintenanceFile, kMaintenanceGenerations);
  va_list args;
  va_start(args, format);
  Log_Format(format, args);
  va_end(args);
  std::tm t = Log_UtcNow();

  if (!open) return -1;
  char stamp[kStampSize];
  std::snprintf(stamp, sizeof stamp, "[%3s %02d %02d:%02d:%02d] [", Log_MonthName(t), t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  iovec parts[] = {LinePart(stamp), LinePart(tag ? tag : ""), LinePart("]", 1), LinePart(g_text),
                   LinePart("\n", 1)};
  LogFile_Write(&g_maintenance_file, parts, 5);
  return 0;
}
