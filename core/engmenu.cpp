// The engineering menu (page 9999): its button rows, the version lines of its information component
// (kind 14) and the actions of its buttons: log copy to the USB stick, extended log, panel operation
// log, full detail info, disk format and reboot. Every device command goes to the device shell
// runner, which runs nothing on this platform.
#include "core/engmenu.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "components/buttons.h"
#include "components/panes.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/platform/path_root.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/storage.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/text.h"

int32_t SYS_DetailInfoFullDisp = 0;
int32_t SYS_ScreenCapture = 0;

namespace {

constexpr const char* kLogGroup = "@Log";

constexpr ButtonRecord Row(int32_t id, const char* label, const char* caption, int32_t type, int32_t x0,
                           int32_t y0, int32_t x1, int32_t y1, const char* item) {
  return ButtonRecord{id,  label, caption, type, x0, y0, x1, y1, BT_GENERIC,
                      {item, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
                      KNOB_NONE, 0};
}

}  // namespace

const ButtonRecord EngMenu_Buttons[] = {
    Row(33, "Log\nSampling", kLogGroup, BT_MOMENTARY, 112, 360, 196, 425,
        "LOCAL@Vexa Engineering Menu@Log Sampling#*"),
    Row(34, "GUI\nExt Log", kLogGroup, BT_TOGGLE, 210, 360, 294, 425,
        "LOCAL@Vexa Engineering Menu@Log Extension#*"),
    // The same key in swmenu4, whose handler has no panel operation log: there the key changes nothing.
    Row(35, "Panel\nExt Log", kLogGroup, BT_TOGGLE, 308, 360, 392, 425,
        "LOCAL@Vexa Engineering Menu@Panel Operation Log#*"),
    Row(36, "Detail Info\nFull Disp.", nullptr, BT_TOGGLE, 406, 360, 490, 425,
        "LOCAL@Vexa Engineering Menu@Detail Info Full Disp#*"),
    Row(49, "HDD Fmt\nby force", nullptr, BT_MOMENTARY, 112, 448, 196, 513,
        "LOCAL@Vexa Engineering Menu@HDD Format#*"),
    Row(54, "Reboot\nPanel", nullptr, BT_MOMENTARY, 602, 448, 686, 513,
        "LOCAL@Vexa Engineering Menu@Conf Reboot#*"),
    ButtonRecord{},
};

namespace {

constexpr int32_t kLogCategory = 16;
constexpr int32_t kCommandCategory = 10;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr int32_t kInfoX = 110;
constexpr int32_t kVersionFileLineSize = 1024;  // the first line of /proc/version, 1023 characters
constexpr int32_t kRebootFlushes = 300;         // 300 x 9 ms: the reboot item leaves before the reboot
constexpr uint32_t kRebootFlushWaitMs = 9;
constexpr size_t kCommandSize = 512;

constexpr const char* kShortLog = "/var/log2/md2.log";
constexpr int32_t kShortLogLimit = 1000000;
// The extended log lives on the data disk with ten generations of 10000000 bytes.
constexpr const char* kExtendedLog = build::FourMe ? "/mnt/sys/log/md2.log" : "/mnt/data/log/md2.log";
constexpr int32_t kExtendedLogLimit = 10000000;

constexpr const char* kRebootCommand = "/sbin/reboot -f";
constexpr const char* kFormatQuestion =
    "This operation will cause all data to be\nerased in the HDD,\nand System must be rebooted after the "
    "\ncompletion of HDD format.\n\nContinue?";
constexpr const char* kFormatFailure =
    build::FourMe ? "Failure.\n\nLocal disk device is busy.\nIn order to complete local disk format,\nSystem "
                    "needs to be restarted and formatted\nagain.\nSystem will be restarted, then please "
                    "\nexecute local disk format again."
                  : "Failure.\n\nHDD device is busy.\nIn order to complete HDD format,\nSystem needs to be "
                    "restarted and formatted\nagain.\nSystem will be restarted, then please \nexecute HDD "
                    "format again.";

bool LogIsExtended() { return std::strncmp(GL_LogFileName, "/var", 4) != 0; }

void PostState(const char* item, int32_t on) {
  char line[128];
  std::snprintf(line, sizeof line, "LOCAL@Vexa Engineering Menu@%s#%s", item, on ? "true" : "false");
  Local_Post(line);
}

int32_t Reboot(int32_t category) {
  Net_SendCommand("put File@Download@ControlPanel@Reboot#true");
  for (int32_t i = 0; i < kRebootFlushes; ++i) {
    send_client_command();
    Clock_Delay(kRebootFlushWaitMs);
  }
  Log(9, category, "Execute: %s", kRebootCommand);
  RunShellCommand(kRebootCommand);
  return 0;
}

int32_t RebootAnswer(intptr_t) { return EngMenu_Reboot(); }
int32_t FormatAnswer(intptr_t) { return EngMenu_RunHddFormat(); }

void LogSampling() {
  Usb_Auto_Scan();
  Net_SendCommandF("put File@Upload@ControlPanel#1007,00,%slog/KEYLOG.PKL", GL_ImportDataPath);
  // swmenu4 has no hardware-clock reading.
  if constexpr (!build::FourMe) HwClock_Read();
  char command[kCommandSize];
  std::snprintf(command, sizeof command,
                build::FourMe ? "./script/logbackup.sh %slog/" : "/usr/sbin/logbackup %slog/", GL_ImportDataPath);
  Log(9, kLogCategory, "Execute: %s", command);
  const int32_t result = RunShellCommand(command);
  if (result != 0) {
    static char message[64];
    std::snprintf(message, sizeof message, "Error occurred!! [code = %d]", result);
    Box_Open(BOX_MESSAGE, "Log Sampling", 2, BoxArg(message), 0, 0);
  }
}

void ToggleLogExtension() {
  if (LogIsExtended()) {
    SafeStrCopy(GL_LogFileName, kShortLog, GL_LogFileNameSize);
    LogInit(GL_LogFileName, kShortLogLimit);
    PostState("Log Extension", 0);
  } else {
    SafeStrCopy(GL_LogFileName, kExtendedLog, GL_LogFileNameSize);
    LogInit(GL_LogFileName, kExtendedLogLimit);
    PostState("Log Extension", 1);
  }
}

void TogglePanelOperationLog() {
  if (PanelOperationLog) {
    PanelOperationLog = 0;
    Net_SendCommand("put Info@System Setup Data@Panel Operation Log#2");
  } else {
    PanelOperationLog = 1;
    Net_SendCommand("put Info@System Setup Data@Panel Operation Log#1");
  }
  PostState("Panel Operation Log", PanelOperationLog);
  Net_SendCommand("put Engineering Setup@System@Network Config@Define#true");
}

void ToggleDetailInfo() {
  SYS_DetailInfoFullDisp = SYS_DetailInfoFullDisp ? 0 : 1;
  PostState("Detail Info Full Disp", SYS_DetailInfoFullDisp);
  const int32_t pane = OpenProgressPopup("Detail Info", "Wait for a moment...", 0);
  Page_Redraw();
  Version_Collect();
  ClosePopup(pane);
}

}  // namespace

#if SW_ME_COUNT != 4
// swmenu4 draws its own version lines.
namespace {

// The kernel's name and version with its build number and date, without the compiler part.
void DrawKernelLine() {
  FILE* file = std::fopen(DevicePath("/proc/version").c_str(), "rb");
  if (!file) return;
  char line[kVersionFileLineSize] = "";
  const bool read = std::fgets(line, sizeof line, file) != nullptr;
  std::fclose(file);
  if (!read) return;
  char shown[2 * kVersionFileLineSize];
  const char* open = std::strchr(line, '(');
  const char* hash = std::strchr(line, '#');
  if (open && hash) {
    std::snprintf(shown, sizeof shown, "%.*s%s", static_cast<int>(open - line), line, hash);
  } else {
    SafeStrCopy(shown, line, sizeof shown);
  }
  Draw_TextUpd(kInfoX, 150, shown, 6, kWhite);
}

}  // namespace

int32_t EngMenu_Create() {
  char line[256];
  std::snprintf(line, sizeof line, "MenuDesk2 :  %s / %s", SYS_BuildDate, SYS_BuildTime);
  Draw_TextUpd(kInfoX, 100, line, 8, kWhite);

  struct stat st;
  if (stat(DevicePath("/usr/local/sbin/DeskLinkd").c_str(), &st) != 0) {
    SafeStrCopy(line, "DeskLinkd :  ???", sizeof line);
  } else {
    char when[64] = "";
    const time_t modified = st.st_mtime;
    if (!ctime_r(&modified, when)) when[0] = '\0';
    std::snprintf(line, sizeof line, "DeskLinkd :  %s", when);
  }
  Draw_TextUpd(kInfoX, 125, line, 8, kWhite);

  DrawKernelLine();

  PostState("Log Extension", LogIsExtended());
  PostState("Panel Operation Log", PanelOperationLog);
  PostState("Detail Info Full Disp", SYS_DetailInfoFullDisp);
  return 0;
}
#endif

int32_t EngMenu_Handle(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  if (code != LMSG_BTNSEL || a == 0) return 0;
  const char* path = reinterpret_cast<const char*>(a);
  if (std::strcmp(path, "LOCAL@Vexa Engineering Menu@Log Sampling") == 0) {
    LogSampling();
  } else if (std::strcmp(path, "LOCAL@Vexa Engineering Menu@Log Extension") == 0) {
    ToggleLogExtension();
  } else if (!build::FourMe && std::strcmp(path, "LOCAL@Vexa Engineering Menu@Panel Operation Log") == 0) {
    TogglePanelOperationLog();
  } else if (build::FourMe && std::strcmp(path, "LOCAL@Vexa Engineering Menu@Screen Capture") == 0) {
    SYS_ScreenCapture = SYS_ScreenCapture ? 0 : 1;
    PostState("Screen Capture", SYS_ScreenCapture);
  } else if (std::strcmp(path, "LOCAL@Vexa Engineering Menu@Detail Info Full Disp") == 0) {
    ToggleDetailInfo();
  } else if (std::strcmp(path, "LOCAL@Vexa Engineering Menu@Quit") == 0) {
    App_Exit(0);
  } else if (std::strcmp(path, "LOCAL@Vexa Engineering Menu@Reboot") == 0) {
    Reboot(kLogCategory);
  } else if (std::strcmp(path, "LOCAL@Vexa Engineering Menu@HDD Format") == 0) {
    EngMenu_ConfirmHddFormat();
  }
  return 0;
}

int32_t EngMenu_ConfirmHddFormat() {
  Box_Open(BOX_QUESTION, "HDD Initialize", 1, BoxArg(kFormatQuestion), BoxArg(FormatAnswer), 0);
  return 0;
}

int32_t EngMenu_RunHddFormat() {
  Box_Open(BOX_MESSAGE, "HDD Format", 0, BoxArg("Formatting..."), 0, 0);
  Log(5, kCommandCategory, "%s", "Execute Command: install-hd");
  int32_t result = RunShellCommand("/usr/sbin/install-hd");
  Log(5, kCommandCategory, "Returned Value: [%d]", result);
  Box_Close();
  if (result == 0) {
    Box_Open(BOX_MESSAGE, "HDD Format", 0, BoxArg("Success!!\n\nSystem will be restarted."), BoxArg(RebootAnswer), 0);
  } else {
    Log(5, kCommandCategory, "%s", "Execute Command: destroy-hd");
    Box_Open(BOX_MESSAGE, build::FourMe ? "Local Disk Format" : "HDD Format", 2, BoxArg(kFormatFailure),
             BoxArg(RebootAnswer), 0);
    result = RunShellCommand("/usr/sbin/destroy-hd");
  }
  Version_Collect();
  return result;
}

int32_t EngMenu_Reboot() { return Reboot(kCommandCategory); }
