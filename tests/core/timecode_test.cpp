// Time codes: parsing and formatting frame counts at the current rate, and the packed BCD words.
#include "core/timecode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t kInvalid = 9999999;

class TimecodeTest : public ::testing::Test {
 protected:
  void TearDown() override { TimecodeFps = 30; }
};

}  // namespace

TEST_F(TimecodeTest, RateStartsAtThirty) {
  EXPECT_EQ(TimecodeFps, 30);
  EXPECT_EQ(Timecode_Parse("01:00"), 30);
}

TEST_F(TimecodeTest, ParseChecksEveryFieldAtTwentyFive) {
  TimecodeFps = 25;
  struct Case { const char* text; int32_t want; } cases[] = {
      {"01:00", 25},
      {"00:25", kInvalid},       // frames must stay below the rate
      {"24", 24},
      {"25", kInvalid},
      {"59:24", 59 * 25 + 24},
      {"60:00", kInvalid},
      {"1:02:03", 1 * 25 * 60 + 2 * 25 + 3},
      {"1:60:03", kInvalid},
      {"-1:02:03:04", -93079},   // -(90000 + 3000 + 75 + 4)
      {"23:59:59:24", 23 * 90000 + 59 * 1500 + 59 * 25 + 24},
      {"24:00:00:00", kInvalid},
      {"-24:00:00:00", kInvalid},  // the error code carries no sign
      {"1:2:3:4:5", 90000 + 2 * 1500 + 3 * 25 + 4},  // the fourth field stops at its ":"
      {"", 0},
      {" 7", 7},
      {"1x:2", 27},              // each field is read as atoi reads it
      {"00:00:00:00:00:00:01", 0},  // only the first 15 characters count
  };
  for (const auto& c : cases) EXPECT_EQ(Timecode_Parse(c.text), c.want) << c.text;
  EXPECT_EQ(Timecode_Parse(nullptr), 0);
}

TEST_F(TimecodeTest, FormatPrintsOneToFourFieldsOfTheAbsoluteValue) {
  TimecodeFps = 25;
  struct Case { int32_t frames; int32_t fields; const char* want; } cases[] = {
      {-93079, 4, "-01:02:03:04"},
      {93079, 2, "03:04"},           // seconds wrap at 60
      {93079, 3, "02:03:04"},
      {93079, 1, "04"},
      {0, 4, "00:00:00:00"},
      {25 * 3600 * 30, 4, "30:00:00:00"},  // hours are not wrapped
      {-1, 2, "-00:01"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(Timecode_Format(c.frames, c.fields), c.want) << c.frames << "/" << c.fields;

  std::string previous = Timecode_Format(26, 2);
  EXPECT_STREQ(Timecode_Format(99, 5), previous.c_str());  // no such field count: unchanged
  EXPECT_STREQ(Timecode_Format(99, 0), previous.c_str());
  // The most negative count has an absolute value as well.
  EXPECT_EQ(Timecode_Format(INT32_MIN, 4)[0], '-');
}

TEST_F(TimecodeTest, FormatHexShowsTheMaskedBcdBytes) {
  struct Case { uint32_t packed; int32_t fields; const char* want; } cases[] = {
      {0x80012345, 3, "-01:23:05"},   // frames keep 6 bits: 0x45 & 0x3F
      {0x23595929, 4, "23:59:59:29"},
      {0x00000110, 2, "01:10"},
      {0x00000110, 1, "10"},
      {0xC0FFFFFF, 4, "-00:7F:7F:3F"},
  };
  for (const auto& c : cases)
    EXPECT_STREQ(Timecode_FormatHex(c.packed, c.fields), c.want) << std::hex << c.packed;
  for (int32_t fields : {1, 2, 3, 4, 7})
    EXPECT_STREQ(Timecode_FormatHex(0xFFFFFFFF, fields), "--") << fields;

  std::string previous = Timecode_FormatHex(0x00000110, 2);
  EXPECT_STREQ(Timecode_FormatHex(0x00000120, 9), previous.c_str());
}

TEST_F(TimecodeTest, ParseHexPlacesTheFieldsFromTheLowByteUp) {
  struct Case { const char* text; uint32_t want; } cases[] = {
      {"-00:00:01:10", 0x80000110},
      {"23:59:59:29", 0x23595929},   // no range check
      {"01:10", 0x00000110},
      {"7", 0x00000007},
      {"-5", 0x80000005},
      {"1:2:3:4:5", 0x01020304},
      {"1FF:10", 0x0000FF10},        // a field keeps to its own byte
  };
  for (const auto& c : cases) EXPECT_EQ(Timecode_ParseHex(c.text), c.want) << c.text;
}
