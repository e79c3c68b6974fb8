// Counted files and memory, the device shell runner, versions, disk size and small system services.
#include "core/services.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "components/frame.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/engmenu.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/platform/path_root.h"
#include "core/platform/rtc.h"
#include "core/platform/shell.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/draw.h"

// Wraps C file, memory and shell calls so that open files and live blocks can be counted, and
// builds the version texts, the disk size and the effect numbering beside them. Two counters, one
// for files and one for busy work, drive the lamps of the page frame, so an up call needs its
// matching down call. Reads made inside these services go through OpenDevice directly and leave
// the file counter and its lamp alone. The counters are plain integers without a lock.
int32_t UsedMemPtr = 0;
char SYS_VersionGui[SYS_VersionSize];
char SYS_VersionIf[SYS_VersionSize];
char SYS_VersionFcv[SYS_VersionSize];
char SYS_VersionKernel[SYS_VersionSize];

namespace {

int32_t g_file_counter = 0;
int32_t g_busy_counter = 0;

constexpr int32_t kLogCategory = 11;

std::FILE* OpenDevice(const char* path, const char* mode) {
  return std::fopen(DevicePath(path).c_str(), mode);
}

// Reads the first line of an open file into dst (at most size - 1 characters); false at its end.
bool ReadLine(std::FILE* file, char* dst, size_t size) {
  // fgets keeps the line end in dst and leaves the rest of an overlong line for the next call.
  return std::fgets(dst, static_cast<int>(size), file) != nullptr;
}

// The file lamp of the page frame is lit while any file is open.
void CountFileOpened() {
  ++g_file_counter;
  Frame_SetFileLamp(1);
}
void CountFileClosed() {
  // The clamp absorbs a surplus close. Left at -1, two later opens would count as 1, and the first
  // close would put the lamp out with a file still open.
  if (--g_file_counter <= 0) {
    g_file_counter = 0;
    Frame_SetFileLamp(0);
  }
}

}  // namespace

// ---- Files -------------------------------------------------------------------------------------

FILE* FileOpen(const char* path, const char* mode) {
  // Counted before the open, so the lamp is already lit while a slow device answers; the failure
  // branch takes the count back. A null path or mode ends in that same branch.
  CountFileOpened();
  Log(1, kLogCategory, "FileOpen: %s", path ? path : "");
  std::FILE* file = (path && mode) ? OpenDevice(path, mode) : nullptr;
  if (!file) {
    Log(1, kLogCategory, "FileOpen: Error!!!");
    CountFileClosed();
  } else {
    Log(1, kLogCategory, "FileOpen: Successed");
  }
  Log(3, kLogCategory, "FileOpen(): FileCounter = %d", g_file_counter);
  return file;
}

// Null is accepted and changes no count, so the result of a failed FileOpen, whose count is
// already taken back, can be passed in.
int32_t FileClose(FILE* file) {
  if (file) {
    Log(1, kLogCategory, "FileClose...");
    std::fclose(file);
    CountFileClosed();
  }
  Log(3, kLogCategory, "FileClose(): FileCounter = %d", g_file_counter);
  return 0;
}

// Shares the counter with FileOpen, so the lamp stays lit until both the open files and the jobs
// counted here are gone.
int32_t FileCounterUp() {
  CountFileOpened();
  Log(3, kLogCategory, "FileCounterUp(): FileCounter = %d", g_file_counter);
  return 0;
}

int32_t FileCounterDown() {
  CountFileClosed();
  Log(3, kLogCategory, "FileCounterDown(): FileCounter = %d", g_file_counter);
  return 0;
}

int32_t FileCounter_Get() { return g_file_counter; }

int32_t BusyCounterUp() {
  ++g_busy_counter;
  Frame_SetBusyLamp(1);
  return 0;
}

int32_t BusyCounterDown() {
  if (--g_busy_counter <= 0) {
    g_busy_counter = 0;
    Frame_SetBusyLamp(0);
  }
  return 0;
}

int32_t File_Exists(const char* path) {
  if (!path) return 0;
  // Existence is tested by opening for reading: a file that is there but may not be read counts as
  // missing.
  std::FILE* file = OpenDevice(path, "rb");
  if (!file) return 0;
  std::fclose(file);
  return 1;
}

int32_t Dir_Exists(const char* path) {
  if (!path) return 0;
  struct stat st;
  return stat(DevicePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 1 : 0;
}

int32_t Dir_Make(const char* path) {
  if (!path) return -1;
  // Makes just the last folder of the path. A missing parent gives -1, and so does a folder that
  // already exists.
  return mkdir(DevicePath(path).c_str(), 0777) == 0 ? 0 : -1;
}

// ---- Memory --------------------------------------------------------------------------------------
// Only blocks that exist are counted, so the count at exit is the number of blocks never freed.

void* MemAlloc(size_t size) {
  void* block = std::malloc(size);
  if (block) ++UsedMemPtr;
  return block;
}

void* MemCalloc(size_t count, size_t size) {
  void* block = std::calloc(count, size);
  if (block) ++UsedMemPtr;
  return block;
}

void* MemRealloc(void* block, size_t size) {
  void* grown = std::realloc(block, size);
  // Resizing a block leaves the count as it is; a null block makes this an allocation. When
  // growing fails, the old block stays allocated and counted, so the caller must keep its old
  // pointer until the result is known.
  if (!block && grown) ++UsedMemPtr;
  return grown;
}

void MemFree(void* block) {
  if (!block) return;
  --UsedMemPtr;
  std::free(block);
}

// ---- Shell and system ------------------------------------------------------------------------------

int32_t RunShellCommand(const char* command_line) { return Shell_Run(command_line, nullptr); }

int32_t RunShellCommandToFile(const char* command_line, const char* output_file) {
  return Shell_Run(command_line, output_file);
}

int32_t HwClock_Read() {
  constexpr size_t kClockLineSize = 255;
  char line[kClockLineSize] = "";
  if (Rtc_ReadLine(line, sizeof line) == 0 && line[0]) Log(10, 14, "HW CLOCK = %s", line);
  return 0;
}

int32_t GetDiskSize(const char* mount_point) {
  constexpr size_t kCommandSize = 256;
  constexpr size_t kDataLineSize = 80;  // the data line is read from its first 79 characters
  char command[kCommandSize];
  std::snprintf(command, sizeof command, "/bin/df --block-size=1024 %s", mount_point ? mount_point : "");
  int32_t available = -1;
  // The output of df travels through the temporary file. A failed command, file or parse leaves
  // available at -1.
  if (RunShellCommandToFile(command, GL_TempFile) == 0) {
    if (std::FILE* file = OpenDevice(GL_TempFile, "r")) {
      char header[kCommandSize], data[kDataLineSize];
      // The fourth column is the free room: "/dev/sda1 1000 400 600 40% /mnt" skips three words
      // and yields "600". The 23 in the scan format leaves one byte for the terminator.
      char field[24] = "";
      int64_t kilobytes = 0;
      // A disk with more room than the result holds shows the most it holds.
      if (ReadLine(file, header, sizeof header) && ReadLine(file, data, sizeof data) &&
          std::sscanf(data, "%*s %*s %*s %23s", field) == 1 &&
          Num_Read("GetDiskSize available", field, 0, INT64_MAX, &kilobytes))
        available = static_cast<int32_t>(kilobytes > INT32_MAX ? INT32_MAX : kilobytes);
      std::fclose(file);
    }
  }
  Log(2, kLogCategory, "GetDiskSize(%s) --> ret = %d [KB]", mount_point ? mount_point : "", available);
  return available;
}

void qtr_sig_alarm(int signal) {
  std::printf("qtr_sig_alarm: signal == [0x%02X] received.\n", signal);
  std::fflush(nullptr);
}

// The product is 32 bits wide, so seconds must lie within 0 to 4294967; a negative value would
// turn into a huge delay.
void Sleep_Seconds(int32_t seconds) { Clock_Delay(static_cast<uint32_t>(seconds) * 1000u); }

int32_t TouchBuzz_Apply() { return 0; }  // the PC has no panel buzzer

int32_t Page_Redraw() {
  // The tick goes out before the screen update, so that what its listeners draw is included.
  DispatchMessage(MSG_TICK, 0, 0, 0, 0);
  Screen_UpdateAll();
  return 0;
}

// ---- Versions ------------------------------------------------------------------------------------

#if SW_ME_COUNT != 4
// swmenu4 reads its unit's own version files instead.
int32_t Version_Collect() {
  constexpr size_t kFcvLineMax = 62;
  constexpr size_t kFcvBufferSize = 64;

  const char* version = SYS_DetailInfoFullDisp ? SYS_ProgVersionFull : SYS_ProgVersion;
  // The date and time are those of compiling this source, so a build that does not recompile it
  // keeps the older stamp.
  std::snprintf(SYS_VersionGui, sizeof SYS_VersionGui, "Version %s (%s %s)", version, __DATE__, __TIME__);
  std::snprintf(SYS_VersionIf, sizeof SYS_VersionIf, "Version %s (%s %s)", version, __DATE__, __TIME__);

  // Set first, so that a missing or empty version file leaves this text standing.
  SafeStrCopy(SYS_VersionFcv, "Not Found.", sizeof SYS_VersionFcv);
  if (std::FILE* file = OpenDevice("/usr/local/etc/VERSION_DG", "r")) {
    char line[kFcvBufferSize] = {};
    if (ReadLine(file, line, kFcvLineMax + 1)) {
      Str_CutAtControl(line);
      SafeStrCopy(SYS_VersionFcv, line, sizeof SYS_VersionFcv);
    }
    std::fclose(file);
  }

  Version_ReadKernel("/", SYS_VersionKernel, sizeof SYS_VersionKernel);

  // Opening for writing creates the file but not its folder, so the folder has to come first.
  RunShellCommand("/bin/mkdir -p /var/tmp/version2");
  std::FILE* out = OpenDevice("/var/tmp/version2/MENU", "w");
  // Without the file the result is still 0, as the SYS_Version texts are already filled.
  if (!out) {
    Log(5, kLogCategory, "Cannot open /var/tmp/version2/MENU...");
    return 0;
  }
  std::fprintf(out, "%s\n", SYS_VersionGui);
  std::fprintf(out, "BNT1070-MENU-GUI:             %s\n", SYS_VersionGui);
  std::fprintf(out, "BNT1070-MENU-IF:              %s\n", SYS_VersionIf);
  std::fprintf(out, "BNT1070-MENU-FCV:             %s\n", SYS_VersionFcv);
  std::fprintf(out, "BNT1070-MENU-KERNEL:          %s\n", SYS_VersionKernel);
  std::fclose(out);
  return 0;
}
#endif

// The prefix is joined without a separator, so it must end in a slash. "Linux version 2.6.30 (gcc)
// #1 Tue Mar 25 10:00:00 JST 2014" becomes "Version 2.6.30#1 (Mar.25.2014 10:00)". On -1 a usable
// dst holds an empty text.
int32_t Version_ReadKernel(const char* prefix, char* dst, size_t size) {
  constexpr size_t kKernelLineSize = 1024;
  constexpr int32_t kFields = 7;
  if (!dst || size == 0) return -1;
  dst[0] = '\0';

  std::string path = std::string(prefix ? prefix : "") + "proc/version";
  std::FILE* file = OpenDevice(path.c_str(), "r");
  if (!file) return -1;
  char line[kKernelLineSize] = "";
  bool read = ReadLine(file, line, sizeof line);
  std::fclose(file);
  if (!read) return -1;

  // Both marks are located before the line is cut up, because the steps below write terminators
  // into it.
  char* paren = std::strchr(line, '(');
  char* hash = std::strchr(line, '#');
  if (!paren || !hash) return -1;

  // "#1 Tue Mar 25 10:00:00 JST 2014": build, weekday, month, day, time, zone, year.
  for (char* p = hash; static_cast<signed char>(*p) >= 0x20; ++p)
    if (*p == ' ') *p = ',';
  char* field[kFields];
  if (Split_Commas(hash, field, kFields) < kFields) return -1;

  // "Linux version 2.6.30 (": the kernel version is the last word in front of the "(".
  if (paren > line)
    paren[-1] = '\0';
  else
    line[0] = '\0';
  char* kernel = std::strrchr(line, ' ');
  kernel = kernel ? kernel + 1 : line;
  // Keeps the leading digits and dots, so "2.6.30-rc1" becomes "2.6.30".
  kernel[std::strspn(kernel, "0123456789.")] = '\0';

  // Drops the seconds, "10:00:00" to "10:00"; the next cut removes whatever trails the year, such
  // as the line end.
  if (std::strlen(field[4]) > 5) field[4][5] = '\0';
  if (std::strlen(field[6]) > 4) field[6][4] = '\0';
  std::snprintf(dst, size, "Version %s%s (%s.%s.%s %s)", kernel, field[0], field[2], field[3],
                field[6], field[4]);
  return 0;
}

// ---- Effect numbers ------------------------------------------------------------------------------
// Effects are numbered in four banks of 99 (1-99, 101-199, 201-299, 301-399) and stored in one
// table without gaps.

int32_t EffectNumber_ToIndex(int32_t number) {
  // Multiples of 100 are the gaps between the banks. 99 gives 98, 101 gives 1 * 99 + 1 - 1 = 99,
  // and 399 gives 395, the last index.
  if (number < 1 || number > 399 || number % 100 == 0) return -1;
  return (number / 100) * 99 + (number % 100) - 1;
}

int32_t EffectIndex_ToNumber(int32_t index) {
  // The inverse of EffectNumber_ToIndex over its 396 indices: 99 gives 100 + 0 + 1 = 101, and 395
  // gives 300 + 98 + 1 = 399.
  if (index < 0 || index > 395) return -1;
  return (index / 99) * 100 + (index % 99) + 1;
}
