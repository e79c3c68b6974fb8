// The one seam for time: every read of the millisecond tick count, every delay and every read of
// the calendar (wall) time goes through here.
//
// Wall time is counted in calendar seconds since 1970-01-01 00:00:00 UTC, as a 64-bit number, so
// no date the panel can show or stamp overflows. Whatever shows or stamps the time of day (the log
// lines, the error list, the maintenance log, the clock rows of the setup pages, the hardware-clock
// fallback) reads it with Clock_WallSeconds and breaks it down with Clock_ToUtc or Clock_ToLocal;
// nothing calls time() or the C library's broken-down conversions itself. Tests set the calendar
// through TestClock (tests/support/fixtures.h), and it then runs on with the test's ticks.
#pragma once
#include <cstdint>
#include <ctime>

struct ClockOps {
  uint32_t (*ticks)();           // milliseconds since start (SDL_GetTicks in production)
  void (*delay)(uint32_t ms);    // SDL_Delay in production
  // Calendar seconds since 1970-01-01 00:00:00 UTC (the system clock in production); null keeps
  // the system clock, so an ops table that only replaces ticks and delays leaves the calendar alone.
  int64_t (*wall_seconds)();
};

uint32_t Clock_Ticks();
void Clock_Delay(uint32_t ms);
// Installs other operations (tests); null restores the production ones.
void Clock_Install(const ClockOps* ops);

// The calendar time now, in seconds since 1970-01-01 00:00:00 UTC.
int64_t Clock_WallSeconds();
// Breaks calendar seconds down into UTC / into the local time of the TZ setting. false (and *out
// left zeroed) when the time cannot be shown as a std::tm.
bool Clock_ToUtc(int64_t seconds, std::tm* out);
bool Clock_ToLocal(int64_t seconds, std::tm* out);
// The calendar seconds of a broken-down UTC time (fields out of their range are carried over, as
// timegm does; tm_wday, tm_yday and tm_isdst are ignored). false when the result cannot be had.
bool Clock_FromUtc(const std::tm& utc, int64_t* seconds);
