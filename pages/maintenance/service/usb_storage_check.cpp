// USB Storage Check: write, read back and compare 5 MiB copies until the storage is nearly full.
#include "pages/maintenance/service/usb_storage_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/platform/disk_space.h"
#include "core/platform/path_root.h"
#include "core/services.h"
#include "core/storage.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/maintenance/service/service_keys.h"
#if SW_ME_COUNT == 4
#include "build4/ui_unit4.h"
#endif

UsbCheckState UsbCheck = {};

namespace {

#define USB_CHECK "LOCAL@USB Storage Check"
constexpr const char* kPatternFile = "/var/tmp/usbcheck.a";
constexpr const char* kReadBackFile = "/var/tmp/usbcheck.b";
constexpr const char* kFolder = "__uSBcHK";
constexpr const char* kTitle = "USB Storage Check";
constexpr const char* kUsbFolders = "/mnt/usb/";
constexpr const char* kMountTable = "/proc/mounts";
constexpr int32_t kRows = build::FourMe ? 7 : 6;
constexpr int32_t kLogCategory = 10;

bool RealFreeKb(const char* device_path, int64_t* kb) {
  DiskUsage usage;
  if (!Disk_Usage(device_path, &usage)) return false;
  *kb = static_cast<int64_t>(usage.available_bytes / 1024u);
  return true;
}
uint8_t* RealAllocate(size_t bytes) { return static_cast<uint8_t*>(MemAlloc(bytes)); }
const UsbCheckOps kRealOps = {RealFreeKb, RealAllocate};
UsbCheckOps g_ops = kRealOps;

// The pattern's block, from the counted heap while the page is shown.
struct PatternFree {
  void operator()(uint8_t* block) const { MemFree(block); }
};
std::unique_ptr<uint8_t[], PatternFree> g_pattern;
char g_path_text[IMPORT_PATH_SIZE];
char g_values[kRows][IMPORT_PATH_SIZE];

bool Running() { return UsbCheck.action != USB_CHECK_STOP; }

// The test folder and a copy in it, as device paths.
std::string Folder() {
  std::string path = UsbCheck_Path();
  if (path.empty() || path.back() != '/') path += '/';
  return path + kFolder;
}
std::string CopyPath(int32_t n) {
  char name[16];
  std::snprintf(name, sizeof name, "/%08d.tmp", n);
  return Folder() + name;
}

// The free space of the checked folder; false (free 0) when it cannot be read.
bool MeasureFree() {
  int64_t kb = 0;
  const bool ok = g_ops.free_kb && g_ops.free_kb(UsbCheck_Path(), &kb);
  UsbCheck.free_kb = ok ? static_cast<int32_t>(kb > INT32_MAX ? INT32_MAX : (kb < 0 ? 0 : kb)) : 0;
  if (!ok) Log(2, kLogCategory, "usbcheck: free space of %s cannot be read", UsbCheck_Path());
  return ok;
}

void RemoveFolder() {
  std::error_code ec;
  std::filesystem::remove_all(DevicePath(Folder().c_str()), ec);
  if (ec) Log(2, kLogCategory, "usbcheck: %s not removed: %s", Folder().c_str(), ec.message().c_str());
}

bool UnderUsbFolders(const char* path) {
  const size_t n = std::strlen(kUsbFolders);
  return std::strncmp(path, kUsbFolders, n) == 0 && path[n] != '\0';
}

// The folder unmounted after every step, null when none: only the USB stick. swmenu4 in SSD mode
// checks its own data partition, and swmenu5's import path may lie on the data partition or the file
// server's folder: unmounted, those would take every later write of the panel (the setup-lock
// record, saved files, imports) into the bare mount point on the root disk, where it is lost to
// the partition that is mounted again over it.
const char* UnmountedFolder() {
#if SW_ME_COUNT == 4
  if (UsbCheckSsd) return nullptr;
#endif
  const char* path = UsbCheck_Path();
  return UnderUsbFolders(path) ? path : nullptr;
}

// After every write, read and compare step the stick is unmounted, so that the read-back comes
// from the stick and not from the page cache (a faulty stick would pass); the automounter mounts it
// again at the next access.
void Unmount() {
  const char* folder = UnmountedFolder();
  if (!folder) return;
  const std::string real = DevicePath(folder);
  const char* argv[] = {"umount", real.c_str(), nullptr};
  Exec_Run(argv, nullptr);
}

// A mount point of the kernel's table, with its octal escapes (\040 for a blank ...) undone.
std::string MountPoint(const std::string& field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    if (c == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3' && field[i + 2] >= '0' &&
        field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7') {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
      i += 3;
    } else {
      out += c;
    }
  }
  return out;
}

bool AtOrBelow(const std::string& folder, const std::string& mount) {
  if (mount == "/" || folder == mount) return true;
  return folder.size() > mount.size() && folder.compare(0, mount.size(), mount) == 0 && folder[mount.size()] == '/';
}

// Whether the folder lies on a medium mounted under the USB folders: the mount that holds it (the
// deepest of the kernel's table at or above it) is below /mnt/usb/, where the automounter's own
// folder is not. The folder is looked at first, which has the automounter mount the stick again.
bool OnMountedStick(const char* path) {
  std::string folder = DevicePath(path);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  struct stat st;
  stat(folder.c_str(), &st);
  std::ifstream table(DevicePath(kMountTable));
  if (!table) {
    Log(2, kLogCategory, "usbcheck: the mount table %s cannot be read", kMountTable);
    return false;
  }
  std::string holder, line;
  while (std::getline(table, line)) {
    char device[256], point[4096];
    if (std::sscanf(line.c_str(), "%255s %4095s", device, point) != 2) continue;
    std::string mount = MountPoint(point);
    while (mount.size() > 1 && mount.back() == '/') mount.pop_back();
    // A later entry at the same point is mounted over the earlier one.
    if (AtOrBelow(folder, mount) && mount.size() >= holder.size()) holder = mount;
  }
  const std::string usb = DevicePath(kUsbFolders);
  return holder.size() > usb.size() && holder.compare(0, usb.size(), usb) == 0;
}

void ShowError() { OpenMessagePopup(kTitle, 2, "Error, This USB Storage can not be used."); }

void EndCheck() {
  UsbCheck.action = USB_CHECK_STOP;
  UsbCheck.step_due = 0;
  UsbCheck.job = -1;
}

void Fail(const char* kind) {
  UsbCheck.errors += 1;
  SafeStrCopy(UsbCheck.last_error, kind, sizeof UsbCheck.last_error);
  if (UsbCheck.non_stop) {
    UsbCheck.action = USB_CHECK_WRITE;
    UsbCheck.step_due = 1;
    return;
  }
  EndCheck();
  UsbCheck_Refresh();
  ShowError();
}

bool CurrentCompletion(int32_t line, int32_t action) {
  if (UsbCheck.action != action || CurrentPageId != SECRET_USB_CHECK_PAGE || line != UsbCheck.job) return false;
  UsbCheck.job = -1;
  return true;
}

// A copy's completion ends its step: the stick is flushed and unmounted whatever the result.
void EndCopyStep() {
  sync();
  Unmount();
  UsbCheck_Refresh();
}

int32_t OnWritten(int32_t line, intptr_t, const char* text) {
  if (!CurrentCompletion(line, USB_CHECK_WRITE)) return 0;
  if (!MeasureFree()) {
    EndCheck();
    UsbCheck_Refresh();
    ShowError();
  } else if (text && text[0] == 'O') {
    UsbCheck.action = USB_CHECK_READ;
    UsbCheck.step_due = 1;
  } else {
    Fail("Write");
  }
  EndCopyStep();
  return 0;
}

int32_t OnRead(int32_t line, intptr_t, const char* text) {
  if (!CurrentCompletion(line, USB_CHECK_READ)) return 0;
  if (text && text[0] == 'O') {
    UsbCheck.action = USB_CHECK_COMPARE;
    UsbCheck.step_due = 1;
  } else {
    Fail("Read");
  }
  EndCopyStep();
  return 0;
}

// The read-back file against the pattern file, by the system's compare program (run directly).
bool ReadBackMatches() {
  const std::string pattern = DevicePath(kPatternFile), read_back = DevicePath(kReadBackFile);
  const char* argv[] = {build::FourMe ? "diff" : "cmp", pattern.c_str(), read_back.c_str(), nullptr};
  return Exec_Run(argv, nullptr) == 0;
}

void Copy(const std::string& source, const std::string& destination, FileReplyCallback done, const char* kind) {
  UsbCheck.job = File_CopyFile(source.c_str(), destination.c_str(), done, 0);
  if (UsbCheck.job < 0) Fail(kind);
}

void Step() {
  switch (UsbCheck.action) {
    case USB_CHECK_WRITE:
      UsbCheck.count += 1;
      UsbCheck.write_started = Clock_Ticks();
      // With the stick unmounted and not mounted again (pulled out, or mounted by hand), the copy
      // would land in the bare mount point on the panel's own disk, and the check would pass that
      // disk as the stick.
      if (UnmountedFolder() && !OnMountedStick(UnmountedFolder())) {
        Log(2, kLogCategory, "usbcheck: %s is on no mounted USB medium, the write is refused", UsbCheck_Path());
        Fail("Write");
        break;
      }
      Copy(std::string("MYHOST:") + kPatternFile, "MYHOST:" + CopyPath(UsbCheck.count), OnWritten, "Write");
      break;
    case USB_CHECK_READ:
      Copy("MYHOST:" + CopyPath(UsbCheck.count), std::string("MYHOST:") + kReadBackFile, OnRead, "Read");
      break;
    case USB_CHECK_COMPARE: {
      const bool same = ReadBackMatches();
      UsbCheck.speed_ms = static_cast<int32_t>(Clock_Ticks() - UsbCheck.write_started);
      if (same) {
        UsbCheck.action = USB_CHECK_WRITE;
        UsbCheck.step_due = 1;
      } else {
        Fail("Compare");
      }
      Unmount();
      if (!MeasureFree()) {
        if (!Running()) break;
        EndCheck();
        UsbCheck_Refresh();
        ShowError();
        return;
      }
      if (UsbCheck.free_kb < USB_CHECK_LOW_KB) {
        RemoveFolder();
        MeasureFree();
        // A failed compare has ended a normal check with its error: no "OK" follows it for a
        // full stick, which would report the failed storage as usable.
        if (!UsbCheck.non_stop && same) {
          EndCheck();
          UsbCheck_Refresh();
          OpenMessagePopup(kTitle, 0, "OK, This USB Storage can be used.");
        }
      }
      break;
    }
    default: break;
  }
  UsbCheck_Refresh();
}

// The pattern (byte i holds i modulo 256) in memory and in its file. A pattern that cannot be made
// is only logged: the check's own write or compare then fails.
void MakePattern() {
  g_pattern.reset(g_ops.allocate ? g_ops.allocate(USB_CHECK_PATTERN_BYTES) : nullptr);
  if (!g_pattern) {
    Log(2, kLogCategory, "usbcheck: no memory for the %d-byte pattern", USB_CHECK_PATTERN_BYTES);
    return;
  }
  for (int32_t i = 0; i < USB_CHECK_PATTERN_BYTES; ++i) g_pattern[i] = static_cast<uint8_t>(i % 256);
  std::error_code ec;
  std::filesystem::create_directories(DevicePath("/var/tmp"), ec);
  FILE* f = std::fopen(DevicePath(kPatternFile).c_str(), "wb");
  const bool written = f && std::fwrite(g_pattern.get(), 1, USB_CHECK_PATTERN_BYTES, f) ==
                                static_cast<size_t>(USB_CHECK_PATTERN_BYTES);
  if ((f && std::fclose(f) != 0) || !written)
    Log(2, kLogCategory, "usbcheck: the pattern file %s cannot be written", kPatternFile);
}

void Start(bool non_stop) {
  if (!UsbCheck.usable) return;
  UsbCheck.action = USB_CHECK_WRITE;
  UsbCheck.step_due = 1;
  UsbCheck.non_stop = non_stop ? 1 : 0;
  UsbCheck_Refresh();
}

void OnButton(const char* path) {
  if (std::strcmp(path, USB_CHECK "@Start") == 0) {
    Start(false);
  } else if (std::strcmp(path, USB_CHECK "@Start (Non Stop)") == 0) {
    Start(true);
  } else if (std::strcmp(path, USB_CHECK "@Stop") == 0) {
    if (Running()) EndCheck();
    UsbCheck_Refresh();
  }
#if SW_ME_COUNT == 4
  // The SSD key waits for the check to end: switched in the middle, the check would read back and
  // compare on the other disk and clean up there, leaving its copies on the disk it wrote. The
  // free space shown is measured again for the disk now named.
  else if (std::strcmp(path, USB_CHECK "@SSD") == 0 && !Running()) {
    UsbStorageCheckPage_ToggleSsd();
    MeasureFree();
    UsbCheck_Refresh();
  }
#endif
}

const char* ActionText(int32_t action) {
  switch (action) {
    case USB_CHECK_STOP: return "Stop";
    case USB_CHECK_WRITE: return "Write";
    case USB_CHECK_READ: return "Read";
    case USB_CHECK_COMPARE: return "Compare";
    default: return "Unknown";
  }
}

}  // namespace

void UsbCheck_Install(const UsbCheckOps* ops) { g_ops = ops ? *ops : kRealOps; }

const char* UsbCheck_Path() {
#if SW_ME_COUNT == 4
  // swmenu4 checks its first USB port, not the import path, or the local disk with the SSD key.
  return UsbCheckSsd ? "/mnt/data/" : "/mnt/usb/usb1/";
#else
  return GL_ImportDataPath;
#endif
}

int32_t UsbCheck_Refresh() {
#if SW_ME_COUNT == 4
  Local_PostF("%s@SSD#%s", USB_CHECK, UsbCheckSsd ? "true" : "false");
#endif
  const bool running = Running();
  BT_SetInhibit(49, running || !UsbCheck.usable ? 1 : 0);
  BT_SetInhibit(50, running || !UsbCheck.usable ? 1 : 0);
  BT_SetInhibit(52, running ? 0 : 1);
  int32_t row = 0;
  auto value = [&row](const char* text) {
    SafeStrCopy(g_values[row], text, sizeof g_values[row]);
    List_SetCell(1, 1, row, g_values[row]);
    ++row;
  };
  // Free space, copies and speed run far beyond NumString's table: each is formatted here.
  auto number = [&value](int32_t n) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(n));
    value(text);
  };
  SafeStrCopy(g_path_text, UsbCheck_Path(), sizeof g_path_text);
  value(g_path_text);
  number(UsbCheck.free_kb);
  number(UsbCheck.count);
  char error[48];
  std::snprintf(error, sizeof error, "%d (%s)", UsbCheck.errors, UsbCheck.last_error);
  value(error);
  value(ActionText(UsbCheck.action));
  if (build::FourMe) number(UsbCheck.speed_ms);
  value(UsbCheck.non_stop ? "Non Stop" : "Normal");
  List_SetCellAttr(1, 1, 3, UsbCheck.errors != 0 ? 2 : 0);
  List_SetCellAttr(1, 1, 4, running ? 3 : 0);
  List_Refresh(1);
  if (running) {
    Fill_RectUpd(150, 300, 330, 322, 0xFF0000);
    Draw_TextUpd(155, 302, "Checking now...", 9, 0xFFFFFF);
  } else {
    Fill_RectUpd(150, 300, 330, 322, 0x000000);
  }
  return 0;
}


const ButtonRecord UsbStorageCheckButtons[] = {
    ServiceKey(49, "Start", BT_MOMENTARY, 112, 448, USB_CHECK "@Start#*"),
    ServiceKey(50, "Start\n(Non Stop)", BT_MOMENTARY, 210, 448, USB_CHECK "@Start (Non Stop)#*"),
    ServiceKey(52, "Stop", BT_MOMENTARY, 406, 448, USB_CHECK "@Stop#*"),
#if SW_ME_COUNT == 4
    ServiceKey(54, "SSD", BT_TOGGLE, 602, 448, USB_CHECK "@SSD#*"),
#endif
    {},
};
const ListRecord UsbStorageCheckLists[] = {
    {1, 2, kRows, 150, 100, {"", ""}, {150, 330}, {LIST_SEPARATOR_NONE}, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair UsbStorageCheckPagePair = {UsbStorageCheckPage_Proc, UsbStorageCheckPage_Init};

int32_t UsbStorageCheckPage_Init(int32_t on) {
  if (!on) {
    if (Running()) EndCheck();
    g_pattern.reset();
    return 1;
  }
  // The folder must be one the import path rule allows: it is removed and written to.
  const bool path_ok = ImportPath_IsAcceptable(UsbCheck_Path());
  if (!path_ok) Log(2, kLogCategory, "usbcheck: import path %s refused", UsbCheck_Path());
  MakePattern();
  UsbCheck.usable = path_ok ? 1 : 0;
  if (path_ok) RemoveFolder();
  static const char* const kLabels[] = {"Device", "Free", "Count", "Error", "Action",
#if SW_ME_COUNT == 4
                                        "Speed (msec)",
#endif
                                        "Stop Mode"};
  for (int32_t i = 0; i < kRows; ++i) List_SetCell(1, 0, i, kLabels[i]);
  UsbCheck.action = USB_CHECK_STOP;
  UsbCheck.step_due = 0;
  UsbCheck.count = 0;
  UsbCheck.errors = 0;
  UsbCheck.job = -1;
  UsbCheck.speed_ms = 0;
  SafeStrCopy(UsbCheck.last_error, "No Error", sizeof UsbCheck.last_error);
  const bool free_ok = path_ok && MeasureFree();
  UsbCheck_Refresh();
  if (!free_ok) ShowError();
  return 0;
}

int32_t UsbStorageCheckPage_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (UsbCheck.step_due) {
        UsbCheck.step_due = 0;
        Step();
      }
      break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a)); break;
    default: break;
  }
  return 0;
}
