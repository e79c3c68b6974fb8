// The System Maintenance page.
#if SW_ME_COUNT == 4
#include "build4/maintenance4.h"
#endif
#include "pages/setup_system/maintenance.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <ctime>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/engmenu.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/platform/disk_space.h"
#include "core/platform/path_root.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/storage.h"
#include "core/text.h"
#include "framememory/file_jobs.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/install.h"

// Shows the panel's clock, its USB storage and its disks, and runs the USB refresh, USB driver
// reload, import path choice and disk formats. Init fills the three lists, and after that
// SystemMaintenancePage_Proc turns ticks, buttons, knobs and closed popups into calls of the
// helpers. The file jobs answer through callbacks that write MaintenanceUsb and flags in g_page,
// and the next tick rebuilds the USB list from them. Format needs the device name that a refresh
// line brings, so a refresh has to come before it.
MaintenanceUsbRecord MaintenanceUsb[MAINTENANCE_USB_RECORDS];
int32_t MaintenanceUsbCount = 0;

namespace {
// OnButton compares these with strcmp against the whole text it receives, so they carry no "#*" as
// the button table's items do; a text that still had the suffix would match none of them.
constexpr const char* kRefreshItem = "LOCAL@Engineering Setup@System@Maintenance@Refresh";
constexpr const char* kPrimaryItem = "LOCAL@Engineering Setup@System@Maintenance@Primary";
constexpr const char* kFormatItem = "LOCAL@Engineering Setup@System@Maintenance@Format";
constexpr const char* kSetTimeItem = "LOCAL@Engineering Setup@System@Maintenance@SetTime";
constexpr const char* kReloadItem = "LOCAL@Engineering Setup@System@Maintenance@Reload USB Driver";
constexpr const char* kHddFormatItem = "LOCAL@Engineering Setup@System@Maintenance@HDD Format";
}  // namespace

// The first number is the list number that the List_ calls use, and cells are addressed as list,
// column, row. In list 1 row 0 is the current time and row 1 the set time; in list 3 row 0 is the
// first disk and row 1 the network. The record with number 0 ends the table.
const ListRecord MaintenanceLists[] = {
    {1, 2, 2, 100, 76, {"", "Time/Date"}, {70, 230}, {LIST_SEPARATOR_NONE, 0}, 0, 1, 1, 0, 0, 0},
    {2, 6, 5, 100, 150, {"Mount Path", "", "Size[MB]", "Used[MB]", "Free[MB]", "Device"}, {130, 35, 75, 75, 75, 80},
     {LIST_SEPARATOR_NONE, 0, 0, 0, 0, 0}, 0, 1, 0, 150, 282, 0},
    {3, 4, 2, 420, 76, {"Disk", "Size[MB]", "Used[MB]", "Avail[MB]"}, {70, 75, 75, 75},
     {LIST_SEPARATOR_NONE, 0, 0, 0}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The button numbers appear again in kBtnPrimary, kBtnFormat, kBtnHddFormat and kLockedButtons. A
// renumbered button must be changed there too, or the page inhibits the wrong one.
const ButtonRecord MaintenanceButtons[] = {
    EngSetup_GridButton(33, "Refresh", "USB Storage", BT_MOMENTARY, "LOCAL@Engineering Setup@System@Maintenance@Refresh#*"),
    EngSetup_GridButton(34, "Primary", "USB Storage", BT_MOMENTARY, "LOCAL@Engineering Setup@System@Maintenance@Primary#*"),
    EngSetup_GridButton(35, "Format", "USB Storage", BT_MOMENTARY, "LOCAL@Engineering Setup@System@Maintenance@Format#*"),
    EngSetup_GridButton(36, "Reload\nUSB Driver", "USB Storage", BT_MOMENTARY,
                        "LOCAL@Engineering Setup@System@Maintenance@Reload USB Driver#*"),
    EngSetup_GridButton(37, "Set\nTime/Date", nullptr, BT_MOMENTARY, "LOCAL@Engineering Setup@System@Maintenance@SetTime#*"),
    EngSetup_GridButton(49, "HDD\nFormat", nullptr, BT_MOMENTARY, "LOCAL@Engineering Setup@System@Maintenance@HDD Format#*"),
    {},
};
const PageProcPair MaintenancePair = {SystemMaintenancePage_Proc, SystemMaintenancePage_Init};

namespace {

constexpr int32_t kLogCategory = 10;
constexpr int32_t kInfoIcon = 0, kAlertIcon = 1, kFatalIcon = 2;
constexpr int32_t kBtnPrimary = 34, kBtnFormat = 35, kBtnHddFormat = 49;
// Init inhibits these on a locked page; a new button that changes something belongs in this list
// as well.
constexpr int32_t kLockedButtons[] = {17, 33, 34, 35, 36, 37, kBtnHddFormat};
constexpr int32_t kUsbKnobA = 5, kUsbKnobB = 21;
constexpr int32_t kHourKnob = 1, kMinuteKnob = 2, kSecondKnob = 3, kMonthKnob = 17, kDayKnob = 18, kYearKnob = 19;
// Five minutes. RunsOut also uses it as the largest step that one tick may take off a counter.
constexpr int32_t kUsbTimeoutMs = 300000;
constexpr const char* kDataDiskError = "/var/log/.datadiskerror";
constexpr const char* kTmpDiskError = "/var/log/.tmpdiskerror";
constexpr const char* kHardDisk = "/dev/hda";
constexpr const char* kUsbRoot = "/mnt/usb";
constexpr RgbColor kNoteColour = 0xFFC864;
constexpr int32_t kNoteFont = 6;

// The memory-card format of each build: swmenu4 runs its own script and has texts of its own,
// "Fomrat" included.
struct CardFormat {
  const char* title;
  const char* failure_title;
  const char* failure;
};
constexpr CardFormat kCardFormat = build::FourMe
                                       ? CardFormat{"Format", "Disk Fomrat", "Failure.\n\nMake sure of the removable disk."}
                                       : CardFormat{"Disk Format", "Disk Format", "Failure.\n\nMake sure of the memory card."};
constexpr const char* kFourMeFormatScript = "./script/usb_format.sh";
// swmenu4 names its first disk after its local disk, which it always measures.
constexpr const char* kFirstDiskName = build::FourMe ? "Local Disk" : "HDD";

// Numbers 16 apart (1 and 17, 2 and 18, 3 and 19, 5 and 21) name the same panel knob, so the USB
// row has two entries that must be kept equal. The USB range starts as 0 to 0 because SetUsbKnobs
// sets it from the number of rows.
const KnobRecord kTimeDateKnobs[] = {
    {kHourKnob, "Hour", 16, 0, 23, "Panel@Common@Knob0", 1},
    {kMinuteKnob, "Minute", 16, 0, 59, "Panel@Common@Knob1", 1},
    {kSecondKnob, "Second", 16, 0, 59, "Panel@Common@Knob2", 1},
    {kUsbKnobA, "USB", 16, 0, 0, "Panel@Common@Knob4", 1},
    {kMonthKnob, "Month", 16, 1, 12, "Panel@Common@Knob0", 1},
    {kDayKnob, "Day", 16, 1, 31, "Panel@Common@Knob1", 1},
    {kYearKnob, "Year", 16, 1970, 2099, "Panel@Common@Knob2", 1},
    {kUsbKnobB, "USB", 16, 0, 0, "Panel@Common@Knob4", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

// Job and pane numbers are 0 when there is none, and a time-out counter at 0 or below is not
// running. Init sets only the clock and disk texts, so the job, the panes and the counters keep
// their values when the page is entered again.
struct PageState {
  std::tm current;
  std::tm set;
  char current_text[32];
  char set_text[32];
  int64_t shown_second;
  char disk[2][3][16];  // HDD, Network: size, used, available
  int32_t job;
  int32_t progress_pane;
  int32_t reload_pane;
  int32_t reload_timeout;
  int32_t refresh_timeout;
  // Set for each refresh line and taken by the next tick, so several lines that arrive between two
  // ticks cost one rebuild of the list.
  bool usb_changed;
  bool reload_done;
  // The row selected when Format was pressed. FormatConfirmed uses this one, so a selection that
  // moves while the question is open does not change which disk is erased.
  int32_t format_row;
  // The extra 32 characters leave room for the blank and the device path after the configured
  // command.
  char format_command[GL_FormatCommandSize + 32];
};
PageState g_page = {};

bool Same(const char* a, const char* b) { return a && std::strcmp(a, b) == 0; }
template <size_t N>
void Copy(char (&dst)[N], const char* src) {
  SafeStrCopy(dst, src ? src : "", N);
}

// "Mar 26 09:54:51 2014": the date text without the weekday.
void DateText(const std::tm& t, char (&out)[32]) {
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const char* month = t.tm_mon >= 0 && t.tm_mon < 12 ? kMonths[t.tm_mon] : "???";
  std::snprintf(out, sizeof out, "%s %2d %02d:%02d:%02d %d", month, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
                t.tm_year + 1900);
}

// Remembers the second it drew, which lets the tick skip the list until the wall clock moves on.
// The time is shown in UTC.
void ShowCurrent() {
  const int64_t now = Clock_WallSeconds();
  g_page.shown_second = now;
  Clock_ToUtc(now, &g_page.current);
  DateText(g_page.current, g_page.current_text);
  List_SetCell(1, 1, 0, g_page.current_text);
  List_Refresh(1);
}

// The round trip through seconds brings an impossible date back to a real one. When the conversion
// fails, the fields stay as the knobs left them and are shown that way.
void ShowSet() {
  int64_t seconds = 0;
  if (Clock_FromUtc(g_page.set, &seconds)) Clock_ToUtc(seconds, &g_page.set);  // Feb 30 becomes Mar 2
  DateText(g_page.set, g_page.set_text);
  List_SetCell(1, 1, 1, g_page.set_text);
  List_Refresh(1);
}

void SetClockKnobs() {
  NB_SetVar(kHourKnob, g_page.set.tm_hour);
  NB_SetVar(kMinuteKnob, g_page.set.tm_min);
  NB_SetVar(kSecondKnob, g_page.set.tm_sec);
  NB_SetVar(kMonthKnob, g_page.set.tm_mon + 1);
  NB_SetVar(kDayKnob, g_page.set.tm_mday);
  NB_SetVar(kYearKnob, g_page.set.tm_year + 1900);
}

// The import path ends in a slash and a mount path does not, so the slash is added before
// comparing: "/mnt/usb/a" matches the import path "/mnt/usb/a/". The empty mount is sorted out
// first, since it would otherwise compare as "/".
bool IsPrimary(const MaintenanceUsbRecord& r) {
  if (!r.mount[0]) return false;
  char with_slash[40];
  std::snprintf(with_slash, sizeof with_slash, "%s/", r.mount);
  return std::strcmp(with_slash, GL_ImportDataPath) == 0;
}

void SetUsbRow(int32_t row) {
  const MaintenanceUsbRecord& r = MaintenanceUsb[row];
  List_SetCell(2, 0, row, r.mount);
  List_SetCell(2, 1, row, IsPrimary(r) ? "Pr." : "");
  List_SetCell(2, 2, row, r.size);
  List_SetCell(2, 3, row, r.used);
  List_SetCell(2, 4, row, r.free);
  List_SetCell(2, 5, row, r.device);
}

// The count is the place of the last mounted record plus one, not the number of mounts: with
// mounts in records 0 and 2 it is 3, and row 1 is listed empty. Code that takes a row below the
// count must still expect an empty mount.
void CountUsbRows() {
  MaintenanceUsbCount = 0;
  for (int32_t i = 0; i < MAINTENANCE_USB_RECORDS; ++i)
    if (MaintenanceUsb[i].mount[0]) MaintenanceUsbCount = i + 1;
}

void ApplyUsbButtons() {
  // Without this return, every rebuild of the USB list would enable the two buttons again that
  // Init inhibited on a locked page.
  if (EngSetup_PageLocked()) return;
  BT_SetInhibit(kBtnPrimary, MaintenanceUsbCount < 1 ? 1 : 0);
  BT_SetInhibit(kBtnFormat, MaintenanceUsbCount < 1 ? 1 : 0);
}

// The knobs count rows from 1, so knob value 1 is list row 0. With no rows the range collapses to
// 0 to 0 and the value is cleared. Otherwise both knobs go back to 1, matching the row 0 that
// ShowUsbRecords selects.
void SetUsbKnobs() {
  if (MaintenanceUsbCount < 1) {
    for (int32_t k : {kUsbKnobA, kUsbKnobB}) {
      NB_SetRange(k, 0, 0);
      NB_ClearVar(k);
    }
    return;
  }
  for (int32_t k : {kUsbKnobA, kUsbKnobB}) {
    NB_SetRange(k, 1, MaintenanceUsbCount);
    NB_SetVar(k, 1);
  }
}

// Draws only rows below MaintenanceUsbCount, so the count must be up to date before the call. The
// selection returns to the first row each time.
void ShowUsbRecords() {
  List_Clear(2);
  for (int32_t i = 0; i < MaintenanceUsbCount; ++i) SetUsbRow(i);
  List_SetCurrentRow(2, 0);
  SetUsbKnobs();
  ApplyUsbButtons();
  List_Refresh(2);
}

// Writes columns 1 to 3 of one row of the disk list. All three show "--" when the usage cannot be
// read, and also for the first disk, outside swmenu4, while the data disk error file exists; in
// that case the disk is not asked at all.
void MeasureDisk(int32_t row, const char* path) {
  DiskUsage usage;
  const bool flagged = row == 0 && !build::FourMe && File_Exists(kDataDiskError);
  const bool known = !flagged && Disk_Usage(path, &usage);
  const uint64_t values[3] = {usage.size_bytes, usage.used_bytes, usage.available_bytes};
  for (int32_t i = 0; i < 3; ++i) {
    if (known) std::snprintf(g_page.disk[row][i], sizeof g_page.disk[row][i], "%d", Disk_Megabytes(values[i]));
    else Copy(g_page.disk[row][i], "--");
    List_SetCell(3, 1 + i, row, g_page.disk[row][i]);
  }
}

// Closes the progress popup and stops both time-outs, whichever job was running. It only forgets
// the job number, so a job that must be stopped has to be dropped before this call.
void EndUsbJob() {
  if (g_page.progress_pane) ClosePopupOnTick(g_page.progress_pane);
  g_page.progress_pane = 0;
  g_page.job = 0;
  g_page.refresh_timeout = g_page.reload_timeout = 0;
}

// Receives the refresh result piece by piece: a text starting with "OK" ends the job, and other
// texts describe one record as index, device, size, used, free, mount. A text without exactly six
// fields, or with an index outside the table, is ignored and changes nothing.
int32_t Maintenance_OnUsbRefresh(const char* value) {
  if (!value) return 0;
  if (std::strncmp(value, "OK", 2) == 0) {
    EndUsbJob();
    return 0;
  }
  char buffer[256];
  Copy(buffer, value);
  char* f[7] = {};
  if (Split_Commas(buffer, f, 7) != 6) return 0;
  int32_t index = 0, size = 0, used = 0, free_mb = 0;
  if (!Num_Read("USB Refresh index", f[0], 0, MAINTENANCE_USB_RECORDS - 1, &index)) return 0;
  Num_Read("USB Refresh size", f[2], 0, INT32_MAX, &size);
  Num_Read("USB Refresh used", f[3], 0, INT32_MAX, &used);
  Num_Read("USB Refresh free", f[4], 0, INT32_MAX, &free_mb);
  // The record index serves as the progress: the last index of the table gives 100 percent.
  if (g_page.progress_pane) SetPopupProgress(g_page.progress_pane, (index + 1) * 100 / MAINTENANCE_USB_RECORDS, nullptr);
  MaintenanceUsbRecord& r = MaintenanceUsb[index];
  // The old record is emptied first, so that nothing of a device listed there before survives,
  // even when the new line has no mount.
  r = MaintenanceUsbRecord{};
  Log(6, kLogCategory, "%d: D=%s S=%d U=%d F=%d M=%s", index, f[1], size, used, free_mb, f[5]);
  Copy(r.device, f[1]);
  // A size of 0 shows "--" in all three columns, whatever the line says about used and free.
  if (size > 0) {
    std::snprintf(r.size, sizeof r.size, "%d", size);
    std::snprintf(r.used, sizeof r.used, "%d", used);
    std::snprintf(r.free, sizeof r.free, "%d", free_mb);
  } else {
    Copy(r.size, "--");
    Copy(r.used, "--");
    Copy(r.free, "--");
  }
  Copy(r.mount, f[5]);
  // A record without a mount stays in the table but adds no row. The count only grows here; it can
  // shrink when the tick counts again.
  if (r.mount[0]) {
    if (index + 1 > MaintenanceUsbCount) MaintenanceUsbCount = index + 1;
    SetUsbRow(index);
  }
  g_page.usb_changed = true;
  return 0;
}

// Only a status starting with "OK" closes the popup. After any other answer it stays until the
// operator closes it or the time-out runs out.
int32_t Maintenance_OnUsbReload(int32_t, intptr_t, const char* status) {
  g_page.reload_done = true;
  if (status && std::strncmp(status, "OK", 2) == 0) EndUsbJob();
  return 0;
}

// A job number that is not positive is kept as 0, so nothing is dropped later for a job that never
// started. The popup then stays until it is cancelled or the five minutes are over.
void StartRefresh() {
  Page_Redraw();
  g_page.progress_pane = OpenProgressPopup("USB Refresh", "Scanning USB storage device...", 1);
  SetPopupProgress(g_page.progress_pane, 0, "Just a moment, please...");
  const int32_t job = File_UsbRefresh(0, Maintenance_OnUsbRefresh, 0);
  g_page.job = job > 0 ? job : 0;
  g_page.refresh_timeout = kUsbTimeoutMs;
}

// Handed to the "Success!!" box of a format, because the sizes in the list are those from before
// it.
int32_t RefreshAfterFormat(intptr_t) {
#if SW_ME_COUNT == 4
  Usb_Refresh();
#else
  StartRefresh();
#endif
  return 0;
}

void Primary() {
  const int32_t row = List_GetCurrentRow(2);
  if (MaintenanceUsbCount < 1 || row < 0 || row >= MaintenanceUsbCount) return;
  const MaintenanceUsbRecord& r = MaintenanceUsb[row];
  // The mount path comes from the file service and becomes the import path. A row the refresh left
  // without one (rows below the last listed device may be empty) would make the import path "/",
  // and a path outside the USB folders another folder of the panel's own disks: the screenshots and
  // the USB Storage Check's test folder would be written there and every import read from there.
  // Only a USB mount path is taken.
  if (!Install_PathIsUnder(r.mount, kUsbRoot)) {
    Log(5, kLogCategory, "Primary: [%.31s] is no USB mount path, refused", r.mount);
    return;
  }
  char path[IMPORT_PATH_SIZE];
  std::snprintf(path, sizeof path, "%s/", r.mount);
  SafeStrCopy(GL_ImportDataPath, path, sizeof GL_ImportDataPath);
  // Every row is marked again, not just the chosen one, so the "Pr." of the former primary row
  // goes away.
  for (int32_t i = 0; i < MaintenanceUsbCount; ++i) List_SetCell(2, 1, i, IsPrimary(MaintenanceUsb[i]) ? "Pr." : "");
  List_Refresh(2);
  Net_SendCommandF("put Info@Operation Setup Data@Import Path#%s", GL_ImportDataPath);
}

// The device formatted is the one the refresh named for the row (the one the operator sees in its
// Device column), not a letter counted from the row: a row's place need not follow the device
// letters, and the wrong letter erases another disk. A row the refresh has not named is refused.
int32_t FormatConfirmed(intptr_t) {
  const int32_t row = g_page.format_row;
  char device[32];
  // A row outside the table, such as -1 for no selection, gives an empty name, which the device
  // check below refuses.
  const char* name = row >= 0 && row < MAINTENANCE_USB_RECORDS ? MaintenanceUsb[row].device : "";
  if (!Maintenance_DeviceOfPartition(name, device, sizeof device)) {
    Log(5, kLogCategory, "Disk Format: row %d has no device of the USB refresh ([%.23s]), refused", row + 1, name);
    Box_Open(BOX_MESSAGE, kCardFormat.failure_title, kFatalIcon, BoxArg(kCardFormat.failure), 0, 0);
    return 0;
  }
  Box_Open(BOX_MESSAGE, kCardFormat.title, kInfoIcon, BoxArg("Formatting..."), 0, 0);
  // For a row whose device is "sdb1" the command ends in "/dev/sdb": the whole disk is formatted,
  // not the one partition.
  std::snprintf(g_page.format_command, sizeof g_page.format_command, "%s %s",
                build::FourMe ? kFourMeFormatScript : GL_FormatCommand, device);
  Log(5, kLogCategory, "Execute Command: [%s]", g_page.format_command);
  // The call returns only when the command has ended, which is why the "Formatting..." box is
  // opened before it and closed after it. Any result other than 0 counts as failure.
  const int32_t result = RunShellCommand(g_page.format_command);
  Log(5, kLogCategory, "Returned Value: [%d]", result);
  Box_Close();
  if (result != 0) Box_Open(BOX_MESSAGE, kCardFormat.failure_title, kFatalIcon, BoxArg(kCardFormat.failure), 0, 0);
  else Box_Open(BOX_MESSAGE, kCardFormat.title, kInfoIcon, BoxArg("Success!!"), BoxArg(RefreshAfterFormat), 0);
  return 0;
}

int32_t RunInstallScript(const char* script, int32_t result) {
  Log(5, kLogCategory, "system(\"%s\") called.", script);
  result = RunShellCommand(script);
  Log(5, kLogCategory, "ret = %d", result);
  return result;
}

// Each install script runs only when its own error file exists. The start value 777 is not 0, so
// when neither file is there, nothing is run and the box reports a failure instead of a success.
// The restart is attached to the success box only.
int32_t HddFormatConfirmed(intptr_t) {
  Box_Open(BOX_MESSAGE, "HDD Format", kInfoIcon, BoxArg("Formatting..."), 0, 0);
  int32_t result = 777;
  if (File_Exists(kTmpDiskError)) result = RunInstallScript("/usr/sbin/install-var", result);
  if (File_Exists(kDataDiskError)) result = RunInstallScript("/usr/sbin/install-data", result);
  Box_Close();
  if (result != 0)
    Box_Open(BOX_MESSAGE, "HDD Format", kFatalIcon, BoxArg("Failure.\n\nHDD device is busy."), 0, 0);
  else
    Box_Open(BOX_MESSAGE, "HDD Format", kInfoIcon, BoxArg("Success!!\n\nSystem will be restarted."),
             BoxArg(HddFormat_Restart), 0);
  return 0;
}

// Questions put by Box_Open carry the function to run on confirmation, while the reload question
// is a popup whose answer comes back to the page as LMSG_PANEQUIT.
void OnButton(const char* path) {
#if SW_ME_COUNT == 4
  // This build lists the USB storage in one go and formats its own local disk.
  if (Same(path, kRefreshItem)) {
    Usb_Refresh();
    return;
  }
  if (Same(path, kHddFormatItem)) {
    SsdFormat_Ask();
    return;
  }
#endif
  if (Same(path, kRefreshItem)) {
    StartRefresh();
  } else if (Same(path, kPrimaryItem)) {
    Primary();
  } else if (Same(path, kFormatItem)) {
    // Taken now, before the question opens, for FormatConfirmed to use.
    g_page.format_row = List_GetCurrentRow(2);
    Box_Open(BOX_QUESTION, kCardFormat.title, kAlertIcon,
             BoxArg("This operation will cause all data to be\nerased in the memory card.\n\nContinue?"),
             BoxArg(FormatConfirmed), 0);
  } else if (Same(path, kSetTimeItem)) {
    Box_Open(BOX_MESSAGE, "Set Time/Date", kFatalIcon, BoxArg("Not supported this function. (Linux only)"), 0, 0);
  } else if (Same(path, kReloadItem)) {
    g_page.reload_pane = OpenConfirmPopup("Reload USB Driver", kAlertIcon, "Are you sure you want to reload\nUSB Driver?");
  } else if (Same(path, kHddFormatItem)) {
    Box_Open(BOX_QUESTION, "HDD Initialize", kAlertIcon,
             BoxArg("This operation will cause all data to be\nerased in the HDD,\nand System must be rebooted after the "
                    "\ncompletion of HDD format.\n\nContinue?"),
             BoxArg(HddFormatConfirmed), 0);
  }
}

// Runs once the reload question is confirmed. Apart from its own time-out counter it shares the
// job number and the progress popup with the refresh, so EndUsbJob and the cancel branch serve
// both.
void StartReload() {
  Page_Redraw();
  const int32_t job = File_UsbReload(0, Maintenance_OnUsbReload, 0);
  g_page.job = job > 0 ? job : 0;
  g_page.progress_pane = OpenProgressPopup("USB ReLoad", "ReLoad USB storage device...", 1);
  SetPopupProgress(g_page.progress_pane, 0, "Just a moment, please...");
  g_page.reload_timeout = kUsbTimeoutMs;
}

// A time-out counter lowered by the pane's tick; true when it ran out just now.
bool RunsOut(int32_t* counter, intptr_t ms) {
  // A counter that has already run out or was never started returns false, so the time-out is
  // reported once. With 300 ms left, a tick of 500 takes it to -200 and returns true, and the next
  // call returns false. Negative ticks count as 0 so that they cannot lengthen the wait.
  if (*counter <= 0) return false;
  *counter -= static_cast<int32_t>(ms > kUsbTimeoutMs ? kUsbTimeoutMs : (ms < 0 ? 0 : ms));
  return *counter <= 0;
}

void TimeOut(const char* title) {
  // Must come before EndUsbJob, which clears the job number.
  if (g_page.job) File_DropJob(g_page.job);
  EndUsbJob();
  OpenMessagePopup(title, kFatalIcon, "Time out.");
}

// The clock knobs change one field of the set time and then redraw it; month and year are
// converted to the offsets of std::tm. The USB knobs select a list row instead and return before
// the redraw.
void OnKnob(intptr_t knob, intptr_t v) {
  std::tm& s = g_page.set;
  switch (knob) {
    case kHourKnob: s.tm_hour = static_cast<int>(v); break;
    case kMinuteKnob: s.tm_min = static_cast<int>(v); break;
    case kSecondKnob: s.tm_sec = static_cast<int>(v); break;
    case kMonthKnob: s.tm_mon = static_cast<int>(v) - 1; break;
    case kDayKnob: s.tm_mday = static_cast<int>(v); break;
    case kYearKnob: s.tm_year = static_cast<int>(v) - 1900; break;
    case kUsbKnobA:
    case kUsbKnobB:
      if (v >= 1 && v <= MaintenanceUsbCount) {
        List_SetCurrentRow(2, static_cast<int32_t>(v - 1));
        // Copies the value to the twin knob, so both show the same row whichever of them was
        // turned.
        NB_SetVar(knob == kUsbKnobA ? kUsbKnobB : kUsbKnobA, static_cast<double>(v));
      }
      return;
    default: return;
  }
  ShowSet();
}

}  // namespace

// Cuts the partition number off a device name: "sda1" gives "/dev/sda" and "/dev/sdab12" gives
// "/dev/sdab". The name must be "sd", one or two lower-case letters and then nothing but digits,
// so "sd1", "sdabc" and "sda-1" are refused. The result goes into a shell command, so a wider
// pattern here would let other characters reach the shell. When it returns false, device is not
// written.
bool Maintenance_DeviceOfPartition(const char* name, char* device, size_t size) {
  // swmenu4's one-go refresh names the devices by their paths.
  if (name && std::strncmp(name, "/dev/", 5) == 0) name += 5;
  if (!name || std::strncmp(name, "sd", 2) != 0 || size < 8) return false;
  size_t n = 2;
  while (name[n] >= 'a' && name[n] <= 'z') ++n;
  if (n == 2 || n > 4) return false;
  for (size_t d = n; name[d]; ++d)
    if (!std::isdigit(static_cast<unsigned char>(name[d]))) return false;
  std::snprintf(device, size, "/dev/%.*s", static_cast<int>(n), name);
  return true;
}

#if SW_ME_COUNT == 4
int32_t HddFormat_Restart(intptr_t) { return SsdFormat_Restart(); }
#else
int32_t HddFormat_Restart(intptr_t) { return EngMenu_Reboot(); }
#endif

// The records are counted again before they are shown, because ShowUsbRecords draws and sets the
// knob range by that count.
int32_t Maintenance_RefreshUsbList() {
  Usb_Auto_Scan();
  CountUsbRows();
  ShowUsbRecords();
  return 0;
}

// Only a call with on not 0 does anything; leaving the page stops no job and closes no popup here.
int32_t SystemMaintenancePage_Init(int32_t on) {
  if (!on) return 0;
  ShowCurrent();
  List_SetCell(1, 0, 0, "Current");
  List_SetCell(1, 0, 1, "Set");
  // The set time starts as the current one with the seconds at 0, and ShowCurrent has to run first
  // to supply it.
  g_page.set = g_page.current;
  g_page.set.tm_sec = 0;
  ShowSet();
  const bool locked = EngSetup_PageLocked() != 0;
  if (!locked) {
    // The knob table comes before any value: SetClockKnobs here, and SetUsbKnobs through
    // ShowUsbRecords below, fill in the knobs it creates.
    NB_Create(kTimeDateKnobs, "Time/Date");
    SetClockKnobs();
  } else {
    for (int32_t id : kLockedButtons) BT_SetInhibit(id, 1);
    NB_ClearTable();
  }
  List_Clear(2);
  // Forgets the devices and sizes of an earlier visit. Only the mount paths are filled in below,
  // so the other columns stay empty, and Format finds no device name, until a refresh has brought
  // them.
  for (MaintenanceUsbRecord& r : MaintenanceUsb) r = MaintenanceUsbRecord{};
  const UsbMountEntry* mounts = Usb_ListMountPoints();
  // The two tables have sizes of their own, so the loop stops at the end of the shorter one.
  for (int32_t i = 0; i < USB_TABLE_ENTRIES && i < MAINTENANCE_USB_RECORDS; ++i) Copy(MaintenanceUsb[i].mount, mounts[i].mount);
  CountUsbRows();
  ShowUsbRecords();

  Draw_Rect(110, 297, 375, 337, kNoteColour);
  Draw_Text(120, 302, "For displaying device information,\n   press [Refresh] button.", kNoteFont, kNoteColour);

  List_SetCell(3, 0, 0, kFirstDiskName);
  MeasureDisk(0, "/mnt/data");
  // Without the network mount, row 1 is neither named nor measured.
  if (NfsMounted) {
    List_SetCell(3, 0, 1, "Network");
    MeasureDisk(1, "/var/nfs");
  }
  List_Refresh(3);
  // A locked page ends here, so the lines below cannot enable the HDD Format button that was
  // inhibited above.
  if (locked) return 0;
  // The disk must answer before it can be initialized again.
  const bool disk_readable = access(DevicePath(kHardDisk).c_str(), R_OK) == 0;
  // swmenu4 formats its local disk at any time.
  BT_SetInhibit(kBtnHddFormat,
                build::FourMe || (disk_readable && (File_Exists(kTmpDiskError) || File_Exists(kDataDiskError))) ? 0 : 1);
  ApplyUsbButtons();
  return 0;
}

int32_t SystemMaintenancePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (Clock_WallSeconds() != g_page.shown_second) ShowCurrent();
      if (g_page.usb_changed) {
        // Cleared before the rebuild, so a refresh line that arrives later sets it again and gets
        // a rebuild of its own.
        g_page.usb_changed = false;
        Maintenance_RefreshUsbList();
      }
      g_page.reload_done = false;
      break;
    case MSG_PANETICK:
      // The reload is checked first; its time-out zeroes both counters, so one tick cannot report
      // two time-outs.
      if (RunsOut(&g_page.reload_timeout, a)) TimeOut("USB ReLoad");
      if (RunsOut(&g_page.refresh_timeout, a)) TimeOut("USB Refresh");
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a));
      break;
    case LMSG_PANEQUIT:
      // Pane numbers are compared only when they are not 0, because 0 in g_page means that no
      // popup is open. The result 1 confirms the reload question but cancels a running job on the
      // progress popup.
      if (a != 0 && a == g_page.reload_pane) {
        g_page.reload_pane = 0;
        if (b == 1) StartReload();
      } else if (a != 0 && a == g_page.progress_pane && b == 1) {
        // The cancelled job is dropped so that it is not left running without its popup, and both
        // counters are cleared so that no "Time out." message follows.
        if (g_page.job) File_DropJob(g_page.job);
        g_page.job = 0;
        ClosePopup(g_page.progress_pane);
        g_page.progress_pane = 0;
        g_page.refresh_timeout = g_page.reload_timeout = 0;
      }
      break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    case LMSG_LISTSEL:
      // The reverse of the USB knobs in OnKnob: list row 0 sets both knobs to 1. Rows at or past
      // the count are ignored, which keeps the knobs within the range SetUsbKnobs gave them.
      if (a == 2 && b >= 0 && b < MaintenanceUsbCount) {
        NB_SetVar(kUsbKnobA, static_cast<double>(b + 1));
        NB_SetVar(kUsbKnobB, static_cast<double>(b + 1));
      }
      break;
    default: break;
  }
  return 0;
}
