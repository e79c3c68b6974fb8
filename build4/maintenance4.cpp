// swmenu4's USB refresh and local disk format of the System Maintenance page.
#include "build4/maintenance4.h"

#include <cstdio>

#include "core/log.h"
#include "core/services.h"
#include "core/storage.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/maintenance.h"

namespace {

// Refreshes the USB records shown on the maintenance page and carries out a local disk format
// through a chain of boxes. The refresh copies the mount table entry by entry and redraws the list
// at the end. For the format, the question hands over to the run, and the run's success message
// hands over to the restart, so each step starts only from the box before it.
constexpr int32_t kLogCategory = 10;
constexpr int32_t kInfoIcon = 0, kAlertIcon = 1, kFatalIcon = 2;
constexpr const char* kScanText = "Scanning USB storage device...";
constexpr int32_t kRestartPasses = 300;
constexpr uint32_t kRestartMs = 9;

int32_t RestartAnswer(intptr_t) { return SsdFormat_Restart(); }

}  // namespace

int32_t Usb_Refresh() {
  Page_Redraw();
  Box_Open(BOX_PROGRESS, "USB Refresh", BoxArg(kScanText), 0, 0, 0);
  const UsbMountEntry* entries = Usb_CheckMedia();
  for (int32_t i = 0; i < MAINTENANCE_USB_RECORDS; ++i) {
    // i x 100 / 32: the bar shows 96 % at the last entry, never 100 %.
    Box_SetProgress(kScanText, i * 100 / MAINTENANCE_USB_RECORDS);
    // Without a table, or past its last entry, the loop still turns so that the bar moves on, and
    // those records keep what they held.
    if (!entries || i >= USB_TABLE_ENTRIES) continue;
    const UsbMountEntry& e = entries[i];
    MaintenanceUsbRecord& r = MaintenanceUsb[i];
    SafeStrCopy(r.mount, e.mount, sizeof r.mount);
    SafeStrCopy(r.device, e.device, sizeof r.device);
    // The three figures are written only for a device path that starts with '/'.
    if (e.device[0] == '/') {
      std::snprintf(r.size, sizeof r.size, "%d", e.size);
      std::snprintf(r.used, sizeof r.used, "%d", e.used);
      std::snprintf(r.free, sizeof r.free, "%d", e.available);
    }
  }
  Box_Close();
  // The list is drawn from the records, so this has to follow the loop.
  Maintenance_RefreshUsbList();
  return 0;
}

int32_t SsdFormat_Ask() {
  return Box_Open(BOX_QUESTION, "Format", kAlertIcon,
                  BoxArg("This operation will cause all data to be\nerased in the local disk,\nand system will be "
                         "rebooting after the \ncompletion of local disk format.\n\nContinue?"),
                  BoxArg(SsdFormat_Run), 0);
}

int32_t SsdFormat_Run(intptr_t) {
  Box_Open(BOX_MESSAGE, "Format", kInfoIcon, BoxArg("Formatting..."), 0, 0);
  const int32_t result = RunShellCommand("/app/jig/script/ssd_format.sh");
  Box_Close();
  // Any result but 0 ends here with a message that has no callback, so the restart cannot be
  // reached after a failed format.
  if (result != 0) Box_Open(BOX_MESSAGE, "Format", kFatalIcon, BoxArg("Failure..."), 0, 0);
  else Box_Open(BOX_MESSAGE, "Format", kInfoIcon, BoxArg("Success!!\n\nSystem will be restarted."), BoxArg(RestartAnswer), 0);
  return 0;
}

int32_t SsdFormat_Restart(intptr_t) {
  // 300 x 9 ms gives about 2.7 s. The wait has to come first, because a forced reboot skips the
  // orderly shutdown and would drop what is still queued.
  EngSetup_Drain(kRestartPasses, kRestartMs);
  const char* command = "/sbin/reboot -f";
  Log(9, kLogCategory, "Execute: %s", command);
  return RunShellCommand(command);
}
