// The wall-time seam: conversions to UTC and local time, 64-bit dates, the test calendar that runs
// on with the ticks, and the stamps of the log, the error list and the maintenance log that read it.
#include "core/platform/clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/build_config.h"
#include "core/log.h"
#include "tests/support/fixtures.h"

namespace {

std::string Show(const std::tm& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return text;
}

}  // namespace

TEST(WallClock, ConvertsCalendarSecondsBothWays) {
  const struct Case {
    int64_t seconds;
    const char* utc;
  } cases[] = {
      {0, "1970-01-01 00:00:00"},
      {-1, "1969-12-31 23:59:59"},
      {1395795291, "2014-03-26 00:54:51"},
      {2147483648LL, "2038-01-19 03:14:08"},  // past the 32-bit limit
      {4102444800LL, "2100-01-01 00:00:00"},
  };
  for (const Case& c : cases) {
    std::tm t{};
    ASSERT_TRUE(Clock_ToUtc(c.seconds, &t)) << c.seconds;
    EXPECT_EQ(Show(t), c.utc) << c.seconds;
    int64_t back = 12345;
    ASSERT_TRUE(Clock_FromUtc(t, &back)) << c.utc;
    EXPECT_EQ(back, c.seconds) << c.utc;
  }
  // Fields beyond their range carry over, as a knob-set date may need.
  std::tm carried{};
  carried.tm_year = 2014 - 1900;
  carried.tm_mon = 1;  // February
  carried.tm_mday = 30;
  int64_t s = 0;
  ASSERT_TRUE(Clock_FromUtc(carried, &s));
  std::tm shown{};
  Clock_ToUtc(s, &shown);
  EXPECT_EQ(Show(shown), "2014-03-02 00:00:00");
  EXPECT_FALSE(Clock_ToUtc(0, nullptr));
  EXPECT_FALSE(Clock_FromUtc(carried, nullptr));
}

TEST(WallClock, LocalTimeFollowsTheZoneSetting) {
  const struct Case {
    const char* tz;
    const char* local;
  } cases[] = {
      {"UTC0", "2014-03-26 00:54:51"},
      {"JST-9", "2014-03-26 09:54:51"},
      {"EST5", "2014-03-25 19:54:51"},
  };
  for (const Case& c : cases) {
    ScopedEnv tz("TZ", c.tz);
    std::tm t{};
    ASSERT_TRUE(Clock_ToLocal(1395795291, &t)) << c.tz;
    EXPECT_EQ(Show(t), c.local) << c.tz;
  }
  tzset();
}

TEST(WallClock, TheTestCalendarRunsOnWithTheTicks) {
  {
    TestClock clock;
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    const int64_t system = Clock_WallSeconds();  // unset: the system's calendar
    EXPECT_GE(system, before);
    EXPECT_LE(system, before + 5);

    clock.SetCalendarUtc(2014, 3, 26, 23, 59, 58);
    EXPECT_EQ(Clock_WallSeconds(), 1395878398);
    clock.Advance(999);
    EXPECT_EQ(Clock_WallSeconds(), 1395878398);
    clock.Advance(1);
    EXPECT_EQ(Clock_WallSeconds(), 1395878399);
    Clock_Delay(1500);  // a blocking wait moves the calendar too
    std::tm t{};
    Clock_ToUtc(Clock_WallSeconds(), &t);
    EXPECT_EQ(Show(t), "2014-03-27 00:00:00");
    EXPECT_EQ(clock.Calendar(), Clock_WallSeconds());
  }
  // The production clock is back: the system's calendar again.
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  EXPECT_GE(Clock_WallSeconds(), now);
  EXPECT_LE(Clock_WallSeconds(), now + 5);
}

TEST(WallClock, LogAndMaintenanceStampsReadTheSeam) {
  TempRoot root;
  ScopedEnv level("MD2LOGLEVEL", nullptr);
  ScopedEnv tz("TZ", "JST-9");  // the stamps stay UTC
  TestClock clock;
  clock.SetCalendarUtc(2031, 7, 4, 5, 6, 7);
  ASSERT_EQ(LogInit("/var/log2/md2.log", 1000000), 0);
  EXPECT_EQ(Log(0, 10, "%s", "stamped"), 0);
  EXPECT_NE(ReadFile(root.At("/var/log2/md2.log")).find("[Jul 04 05:06:07][ 10] stamped\n"),
            std::string::npos);

  clock.Advance(61000);
  EXPECT_EQ(MaintenanceLog("SWR1", " %s", "fan"), 0);
  const char* maintenance =
      build::FourMe ? "/mnt/sys/log/maintenance.log" : "/mnt/data/log/maintenance.log";
  EXPECT_NE(ReadFile(root.At(maintenance)).find("[Jul 04 05:07:08] [SWR1] fan\n"), std::string::npos)
      << ReadFile(root.At(maintenance));

  ErrorList_Clear();
  EXPECT_EQ(AddErrorEntry("%s", "Macro file open failure!"), 0);
  ErrorList_Dump();
  EXPECT_EQ(ReadFile(root.At("/var/log/md2err.log")), "[05:07:08] Macro file open failure!\n");
  ErrorList_Clear();
  tzset();
}
