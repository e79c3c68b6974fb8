// The production hardware-clock reader: the RTC's date and time files, shown in local time.
#include "core/platform/rtc.h"

#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <string>

#include "tests/support/fixtures.h"

namespace {

std::string ReadClock() {
  char line[255] = "";
  EXPECT_EQ(Rtc_ReadLine(line, sizeof line), 0);
  return line;
}

}  // namespace

TEST(Rtc, ShowsTheRtcTimeInLocalTimeWithItsOffset) {
  TempRoot root;
  WriteFile(root.At("/sys/class/rtc/rtc0/date"), "2014-03-26\n");
  WriteFile(root.At("/sys/class/rtc/rtc0/time"), "00:54:51\n");
  struct Case { const char* tz; const char* want; } cases[] = {
      {"UTC0", "2014-03-26 00:54:51.000000+00:00"},
      {"JST-9", "2014-03-26 09:54:51.000000+09:00"},
      {"EST5", "2014-03-25 19:54:51.000000-05:00"},
      {"IST-5:30", "2014-03-26 06:24:51.000000+05:30"},
  };
  for (const auto& c : cases) {
    ScopedEnv tz("TZ", c.tz);
    EXPECT_EQ(ReadClock(), c.want) << c.tz;
  }
  tzset();
}

TEST(Rtc, FallsBackToTheSystemClockWithoutAReadableRtc) {
  TempRoot root;
  ScopedEnv tz("TZ", "UTC0");
  WriteFile(root.At("/sys/class/rtc/rtc0/date"), "garbage\n");
  WriteFile(root.At("/sys/class/rtc/rtc0/time"), "00:54:51\n");
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char year[8];
  std::strftime(year, sizeof year, "%Y", &utc);
  std::string line = ReadClock();
  EXPECT_TRUE(std::regex_match(line, std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.000000\+00:00)")))
      << line;
  EXPECT_EQ(line.substr(0, 4), year);
  tzset();
}

TEST(Rtc, TestReadersReplaceTheHardware) {
  static const RtcOps kFixed = {[](char* dst, size_t size) {
    snprintf(dst, size, "%s", "fixed");
    return 0;
  }};
  Rtc_Install(&kFixed);
  EXPECT_EQ(ReadClock(), "fixed");
  Rtc_Install(nullptr);
  char small[8];
  EXPECT_EQ(Rtc_ReadLine(small, sizeof small), 0);
  EXPECT_EQ(std::string(small).size(), 7u);  // cut to the buffer
}
