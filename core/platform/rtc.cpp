// Production hardware-clock reader: the RTC's date and time files, or the system clock without them.
#include "core/platform/rtc.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/numbers.h"
#include "core/platform/clock.h"
#include "core/platform/path_root.h"

namespace {

// The kernel keeps the RTC in UTC and shows it as "YYYY-MM-DD" and "HH:MM:SS".
constexpr const char* kRtcDate = "/sys/class/rtc/rtc0/date";
constexpr const char* kRtcTime = "/sys/class/rtc/rtc0/time";

bool ReadFirstLine(const char* device_path, char* dst, size_t size) {
  std::FILE* file = std::fopen(DevicePath(device_path).c_str(), "r");
  if (!file) return false;
  bool ok = std::fgets(dst, static_cast<int>(size), file) != nullptr;
  std::fclose(file);
  return ok;
}

// Three numbers of a date or time line, "a<sep>b<sep>c", each within its range.
bool ThreeNumbers(const char* line, char separator, const int64_t (&range)[3][2], int* out[3]) {
  const char* at = line;
  for (int i = 0; i < 3; ++i) {
    int32_t n = 0;
    if (!Num_Read("RTC", at, range[i][0], range[i][1], &n)) return false;
    *out[i] = n;
    at = std::strchr(at, separator);
    if (i < 2 && !at) return false;
    if (at) ++at;
  }
  return true;
}

bool ReadRtc(int64_t* out) {
  char date[32], clock[32];
  if (!ReadFirstLine(kRtcDate, date, sizeof date) || !ReadFirstLine(kRtcTime, clock, sizeof clock))
    return false;
  std::tm t{};
  constexpr int64_t kDate[3][2] = {{1900, 9999}, {1, 12}, {1, 31}};
  constexpr int64_t kTime[3][2] = {{0, 23}, {0, 59}, {0, 60}};
  int* date_fields[3] = {&t.tm_year, &t.tm_mon, &t.tm_mday};
  int* time_fields[3] = {&t.tm_hour, &t.tm_min, &t.tm_sec};
  if (!ThreeNumbers(date, '-', kDate, date_fields) || !ThreeNumbers(clock, ':', kTime, time_fields))
    return false;
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  return Clock_FromUtc(t, out);
}

// Local time with its UTC offset, the way hwclock --show prints it: 2014-03-26 09:54:51.000000+09:00
int ReadHardwareClock(char* dst, size_t size) {
  if (!dst || size == 0) return -1;
  int64_t now = 0;
  if (!ReadRtc(&now)) now = Clock_WallSeconds();
  std::tm local{};
  if (!Clock_ToLocal(now, &local)) return -1;
  char stamp[32], zone[8];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::strftime(zone, sizeof zone, "%z", &local);  // +hhmm
  std::snprintf(dst, size, "%s.000000%.3s:%.2s", stamp, zone, std::strlen(zone) >= 5 ? zone + 3 : "00");
  return 0;
}

const RtcOps kHardwareClock = {ReadHardwareClock};
const RtcOps* g_rtc = &kHardwareClock;

}  // namespace

int Rtc_ReadLine(char* dst, size_t size) { return g_rtc->read_line(dst, size); }
void Rtc_Install(const RtcOps* ops) { g_rtc = ops ? ops : &kHardwareClock; }
