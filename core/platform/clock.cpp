// Production clock: SDL's tick count and delay, and the system's calendar time.
#include "core/platform/clock.h"

#include <SDL.h>

#include <limits>

namespace {

uint32_t SdlTicks() { return SDL_GetTicks(); }
void SdlDelay(uint32_t ms) { SDL_Delay(ms); }
int64_t SystemSeconds() {
  struct timespec now {};
  if (clock_gettime(CLOCK_REALTIME, &now) != 0) return 0;
  return static_cast<int64_t>(now.tv_sec);
}

const ClockOps kSdlClock = {SdlTicks, SdlDelay, SystemSeconds};
const ClockOps* g_clock = &kSdlClock;

// time_t is 64 bits on the platforms the program is built for; on a narrower one a far date is
// refused rather than wrapped.
bool FitsTimeT(int64_t seconds) {
  return seconds >= static_cast<int64_t>(std::numeric_limits<time_t>::min()) &&
         seconds <= static_cast<int64_t>(std::numeric_limits<time_t>::max());
}

}  // namespace

uint32_t Clock_Ticks() { return g_clock->ticks(); }
void Clock_Delay(uint32_t ms) { g_clock->delay(ms); }
void Clock_Install(const ClockOps* ops) { g_clock = ops ? ops : &kSdlClock; }

int64_t Clock_WallSeconds() {
  return g_clock->wall_seconds ? g_clock->wall_seconds() : SystemSeconds();
}

bool Clock_ToUtc(int64_t seconds, std::tm* out) {
  if (!out) return false;
  *out = std::tm{};
  if (!FitsTimeT(seconds)) return false;
  const time_t t = static_cast<time_t>(seconds);
  if (gmtime_r(&t, out)) return true;
  *out = std::tm{};
  return false;
}

bool Clock_ToLocal(int64_t seconds, std::tm* out) {
  if (!out) return false;
  *out = std::tm{};
  if (!FitsTimeT(seconds)) return false;
  const time_t t = static_cast<time_t>(seconds);
  tzset();  // a TZ changed since the last call is followed
  if (localtime_r(&t, out)) return true;
  *out = std::tm{};
  return false;
}

bool Clock_FromUtc(const std::tm& utc, int64_t* seconds) {
  if (!seconds) return false;
  std::tm copy = utc;
  const time_t t = timegm(&copy);
  if (t == static_cast<time_t>(-1)) {
    // -1 is also 1969-12-31 23:59:59; tell it apart from a failure by converting back.
    std::tm back{};
    if (!gmtime_r(&t, &back) || back.tm_year != copy.tm_year || back.tm_yday != copy.tm_yday ||
        back.tm_hour != copy.tm_hour || back.tm_min != copy.tm_min || back.tm_sec != copy.tm_sec)
      return false;
  }
  *seconds = static_cast<int64_t>(t);
  return true;
}
