// The system halt behind the "Shutdown" confirmation, the reserved file names and the formatter of
// knob values by display format code.
#include "kit/halt.h"

#include <climits>
#include <cstdio>

#include "core/build_config.h"
#include "core/log.h"
#include "core/platform/clock.h"
#include "core/services.h"
#include "core/text.h"
#include "core/timecode.h"
#include "kit/boxes.h"

namespace {

constexpr int32_t kLogCategory = 18;
constexpr const char* kHaltText = "The menu is going down for system halt\nnow...";
constexpr int32_t kProgressSteps = 100;
constexpr uint32_t kProgressStepMs = 10;
constexpr const char* kDataDiskError = "/var/log/.datadiskerror";

const char* const kReservedNames[] = {
    "CON",  "PRN",  "AUX",  "CLOCK$", "NUL",  "COM0", "COM1", "COM2", "COM3",
    "COM4", "COM5", "COM6", "COM7",   "COM8", "COM9", "LPT0", "LPT1", "LPT2",
    "LPT3", "LPT4", "LPT5", "LPT6",   "LPT7", "LPT8", "LPT9",
};

// Rounded half away from zero, held inside the int range.
int RoundedInt(double value) {
  const double rounded = value >= 0 ? value + 0.5 : value - 0.5;
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}

int TruncatedInt(double value) {
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

int32_t System_Halt(intptr_t) {
  Box_Open(BOX_PROGRESS, "Shutdown", BoxArg(kHaltText), 0, 0, 0);
  // The loop runs inside the confirmation's event handling: nothing else is handled meanwhile.
  for (int32_t i = 0; i < kProgressSteps; ++i) {
    Box_SetProgress(kHaltText, i);
    Clock_Delay(kProgressStepMs);
  }
  // Device commands like every other: the device shell runner takes them (it only logs them where
  // the menu does not run on the device), so no command line reaches a real shell.
  if constexpr (build::FourMe) {
    RunShellCommand("./script/logbackup2.sh /mnt/sys/log/shutdown");
    RunShellCommand("/sbin/shutdown -h now");
  } else {
    if (!File_Exists(kDataDiskError)) {
      HwClock_Read();
      Log(5, kLogCategory, "system(\"logbackup2 /mnt/data/logs\" called.");
      const int32_t ret = RunShellCommand("logbackup2 /mnt/data/logs");
      Log(5, kLogCategory, "ret = %d", ret);
    }
    RunShellCommand("/usr/sbin/shalt");
  }
  return 0;
}

int32_t IsReservedFileName(const char* name) {
  if (!name) return 0;
  for (const char* reserved : kReservedNames)
    if (Str_CaseCompare(name, reserved) == 0) return 1;
  return 0;
}

int32_t Value_FormatByCode(char* buffer, double value, uint32_t code, size_t size) {
  if (!buffer || size == 0) return 0;
  switch (code) {
    case 1: std::snprintf(buffer, size, "%.1f", value); break;
    case 2: std::snprintf(buffer, size, "%.2f", value); break;
    case 4: std::snprintf(buffer, size, "%.4f", value); break;
    case 16: std::snprintf(buffer, size, "%d", RoundedInt(value)); break;
    case 32:
      if constexpr (build::FourMe)
        SafeStrCopy(buffer, Timecode_Format(TruncatedInt(value), 3), size);
      else
        // Split so that no "??(" trigraph warning arises.
        std::snprintf(buffer, size, "??:??:?" "?(%f)", value);
      break;
    default: break;
  }
  return 0;
}
