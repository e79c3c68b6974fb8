// Knob column through the dispatcher: wheel steps and the hold, knob pages, page-local knobs,
// defaults, the keypad and the slider, the drawing, and the programming interface, with the
// scripted menu server receiving what the column sends.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "kit/boxes.h"
#include "tests/components/column_support.h"

namespace {

using Lines = std::vector<std::string>;

// A row with id 0 ends a knob table, so this one is empty: the pages below bring no knobs of their
// own, and the tests build their columns with NB_Create or NB_CreateQuiet.
const KnobRecord kNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};

#define KNOB_PAGE(id, ...) \
  {id, {__VA_ARGS__}, {{KIND_KNOBS, kNoKnobs, 0}, {KIND_PAGE_CODE, &kRecordingPair, 0}}}
// The strings after an id are the page's place in the menu tree. A knob path that begins with "~"
// takes them as its prefix: on 0x11110000 "~@Other" becomes "M/E-1@Key1@Type@Other". The
// PAGE_TABLE_END row closes the table.
const PageRecord kPages[] = {
    KNOB_PAGE(0x11110000, "M/E-1", "Key1", "Type"),
    KNOB_PAGE(0x11160003, "M/E-1", "Key1", "Transition", "DME Wipe Adjust"),
    KNOB_PAGE(0x81160003, "M/E-4", "Key1", "Transition", "DME Wipe Adjust"),
    KNOB_PAGE(0x11150002, "M/E-1", "Key1", "Processed Key", "Border/Crop"),
    KNOB_PAGE(0x81150002, "M/E-4", "Key1", "Processed Key", "Border/Crop"),
    {PAGE_TABLE_END, {}, {}},
};
#undef KNOB_PAGE

// What the "~" path of kGain expands to while 0x11110000 is shown. With another page shown before
// NB_Create, or other names in kPages, the expected commands no longer match.
constexpr const char* kGainPath = "M/E-1@Key1@Type@Key Type@Luminance@Gain";
// The range spans 200 units, the figure behind the step sums in the tests: 1 % is 2.00. Format 2
// prints two decimals, and the {0} row ends the table.
const KnobRecord kGain[] = {{1, "Gain", 2, -100, 100, "~@Key Type@Luminance@Gain", 0}, {0}};

// Rows are 82 pixels apart, so the knob at position 2 starts at 209 and the one at position 3 at
// 291.
constexpr int32_t kRow1Y = 127;  // y0 of the knob at position 1

std::string Put(const char* path, const char* value) { return std::string("put ") + path + "#" + value; }
std::string Read(const char* path) { return std::string("read ") + path; }

// Sent() hands over the commands since its last call and empties the list. A bare Sent() in a test
// therefore discards setup traffic, and leaving one out makes the next comparison see too many
// lines.
class KnobTest : public ColumnTest {
 protected:
  // The page table has to be in place before Show can find the id. The last line drops what
  // opening the page sent, so a test starts with an empty list.
  void SetUp() override {
    ColumnTest::SetUp();
    UsePages(kPages);
    Show(0x11110000);
    Sent();
  }
  // Row 0 is hit at y 150, row 1 at 232. Wheel down steps towards the second bound of the record,
  // so it raises a knob with a range of -100 to 100 and lowers one with a reversed range.
  void WheelDown(int32_t row = 0) { DispatchMessage(MSG_WHEELDOWN, 750, kRow1Y + 23 + 82 * row, 0, 0); }
  void WheelUp(int32_t row = 0) { DispatchMessage(MSG_WHEELUP, 750, kRow1Y + 23 + 82 * row, 0, 0); }
};

// ---- Wheel and hold ----

TEST_F(KnobTest, WheelStepScalesWithTheNotchIntervalAndHoldsTheOperatorsValue) {
  // Creating the column subscribes with "add" and nothing more; the knob has no valid value until
  // Report plays the server's answer.
  NB_Create(kGain, "Gain");
  EXPECT_EQ(Sent(), Lines{std::string("add ") + kGainPath});
  Report(kGainPath, "10");

  // The step is 10 divided by the interval in ms, in percent of the range. 10 / 5000 = 0.002 % of
  // 200 is 0.004, so the held value is 10.004 although the text reads 10.00; 10 ms later 1 % adds
  // 2 and gives 12.004.
  SetClock(5000);  // the first notch comes 5000 ms after the start: 0.002 % of the range
  WheelDown();
  EXPECT_EQ(Sent(), (Lines{Put(kGainPath, "10.00"), Read(kGainPath)}));
  Pass(10);  // 10 ms later: 1 % of the range
  WheelDown();
  EXPECT_EQ(Sent(), (Lines{Put(kGainPath, "12.00"), Read(kGainPath)}));

  // The server's answer is shown, the next notch still counts from the operator's value.
  Report(kGainPath, "11");
  Tick(0);
  EXPECT_TRUE(TextShownEndingAt(790, kRow1Y + 50, "11.00", 7, 0x78FFFF));
  Pass(10);
  // 12.004 + 2 = 14.004, not 11 + 2: a report during the hold changes what is drawn but does not
  // pull the operator back in the middle of a turn.
  WheelDown();
  EXPECT_EQ(Sent(), (Lines{Put(kGainPath, "14.00"), Read(kGainPath)}));

  // 500 ms after the last notch the knob starts from the last reported value.
  Pass(510);
  // The slow notch adds little: 10 / 510 % of 200 is about 0.039, so 11 becomes 11.039 and prints
  // as 11.04.
  WheelDown();
  EXPECT_EQ(Sent(), (Lines{Put(kGainPath, "11.04"), Read(kGainPath)}));
}

// The hold lasts 500 ms from each notch: a notch 490 ms after the last still counts from the
// operator's value.
TEST_F(KnobTest, TheHoldLastsFiveHundredMillisecondsFromTheLastNotch) {
  NB_Create(kGain, "Gain");
  Report(kGainPath, "10");
  SetClock(5000);
  WheelDown();
  Pass(10);
  WheelDown();
  EXPECT_EQ(Sent(), (Lines{std::string("add ") + kGainPath, Put(kGainPath, "10.00"), Read(kGainPath),
                           Put(kGainPath, "12.00"), Read(kGainPath)}));
  Report(kGainPath, "11");
  // Still inside the hold: 12.004 plus 10 / 490 % of 200, about 0.041, gives 12.045 and prints as
  // 12.04. Had the hold ended, the base would be 11 and the text 11.04, which is what the notch
  // after 510 ms shows.
  Pass(490);
  WheelDown();
  EXPECT_EQ(Sent(), (Lines{Put(kGainPath, "12.04"), Read(kGainPath)}));
  Pass(510);
  WheelDown();
  EXPECT_EQ(Sent(), (Lines{Put(kGainPath, "11.04"), Read(kGainPath)}));
}

// One knob shown alone on a page, the value the server reports for it, and the notches then turned
// on it.
struct WheelCase {
  const char* name;
  uint32_t page;
  KnobRecord knob;
  const char* reported;
  bool up;
  int32_t notches;      // 10 ms apart (1 ms for the integer case)
  int32_t interval_ms;
  const char* last_put;  // the value text of the last "put"
};

// The crop rows show a bound at 0 inside the knob's own range. It acts on wheel down: V wheeled up
// from 0 reaches -2.00, and on the M/E-4 page H passes 0 and reaches 2.00. Kinds 16 and 32 step by
// one unit whatever the interval, so 30 frames, shown as 00:01:00, become 00:01:01.
TEST_F(KnobTest, WheelStepLimitsAndFormats) {
  const WheelCase cases[] = {
      {"range end keeps the bound", 0x11110000, {1, "G", 2, -100, 100, "Test@G", 0}, "100", false, 2, 10, "100.00"},
      {"integer steps by one however fast", 0x11110000, {1, "R", 16, 0, 999, "Test@R", 0}, "10", false, 3, 1, "13"},
      {"reversed range grows on wheel up", 0x11110000, {1, "Hue", 2, 100, 0, "Test@Hue", 0}, "50", true, 2, 10, "51.00"},
      {"crop H stays at 0 or below", 0x11150002, {1, "H", 2, -100, 100, "~@Border/Crop@Crop@H", 0}, "0", false, 2, 10, "0.00"},
      {"crop All stays at 0 or below", 0x41110000, {1, "All", 2, -100, 100, "DME@Border/Crop@Crop@All", 0}, "0", false, 2, 10, "0.00"},
      {"crop V stays at 0 or above", 0x11150002, {1, "V", 2, 100, -100, "~@Border/Crop@Crop@V", 0}, "0", false, 2, 10, "0.00"},
      {"crop limit ignores wheel up", 0x11150002, {1, "V", 2, -100, 100, "~@Border/Crop@Crop@V", 0}, "0", true, 2, 10, "-2.00"},
      {"crop limit not on M/E-4", 0x81150002, {1, "H", 2, -100, 100, "~@Border/Crop@Crop@H", 0}, "0", false, 2, 10, "2.00"},
      {"time code steps by one frame", 0x11110000, {1, "T", 32, 0, 9000, "Test@T", 0}, "30", false, 1, 10, "00:01:01"},
  };
  // The clock moves on by 10000 ms per case, so the first notch comes seconds after the preceding
  // case and its percentage step is tiny. The second carries the result: 50 in the reversed range
  // goes to about 50.001, then to 51.001, sent as 51.00.
  uint32_t clock = 5000;
  for (const WheelCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.page == 0x41110000) {
      // The page engine opens a variant of the DME top page, never 0x41110000 itself; the rule
      // still names it.
      Show(0x11110000);
      CurrentPageId = c.page;
    } else {
      // The processed-key pages exist on the switcher models that have processed keys.
      SwrModelType = (c.page & 0x000FFFFF) == 0x00050002 ? 64 : 0;
      Show(c.page);
    }
    const KnobRecord table[] = {c.knob, {0}};
    NB_Create(table, "");
    // The path comes from NBObjects because "~" is already expanded there, while the record still
    // holds the short form.
    Report(NBObjects[0].path, c.reported);
    Sent();
    clock += 10000;
    SetClock(clock);
    std::string last;
    for (int32_t n = 0; n < c.notches; ++n) {
      if (n) Pass(c.interval_ms);
      c.up ? WheelUp() : WheelDown();
      const Lines lines = Sent();
      // A notch sends one put and one read even when a bound keeps the value where it was.
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[1], Read(NBObjects[0].path));
      last = lines[0];
    }
    EXPECT_EQ(last, Put(NBObjects[0].path, c.last_put));
    Pass(600);  // the hold runs out before the next case
  }
}

// NB_SetDispVar changes the shown value, NB_SetVar the shown and the operator's. After
// NB_SetVar(1, 30) a quick notch gives 32; once the hold has run out the knob restarts from 30,
// because no report confirmed the 32, and a slow step makes it 30.04.
TEST_F(KnobTest, DisplayValuesFromPageCodeAndTheHold) {
  NB_Create(kGain, "Gain");
  Report(kGainPath, "10");
  SetClock(5000);
  WheelDown();
  Sent();

  // Shown only: the next notch starts from the operator's 10.004.
  EXPECT_EQ(NB_SetDispVar(1, 50), 0);
  Tick(0);
  EXPECT_TRUE(TextShownEndingAt(790, kRow1Y + 50, "50.00", 7, 0x78FFFF));
  Pass(10);
  WheelDown();
  EXPECT_EQ(Sent()[0], Put(kGainPath, "12.00"));

  // Both values; the hold still ends 500 ms after the last notch.
  EXPECT_EQ(NB_SetVar(1, 30), 0);
  Pass(10);
  WheelDown();
  EXPECT_EQ(Sent()[0], Put(kGainPath, "32.00"));
  Pass(500);
  Pass(10);
  WheelDown();
  EXPECT_EQ(Sent()[0], Put(kGainPath, "30.04"));

  // Without a hold the shown value becomes the working value when the 500 ms have passed.
  const KnobRecord other[] = {{1, "Gain", 2, -100, 100, "Test@Other", 0}, {0}};
  NB_Create(other, "");
  EXPECT_EQ(NB_SetDispVar(1, 40), 0);
  Tick(0);
  EXPECT_TRUE(TextShownEndingAt(790, kRow1Y + 50, "40.00", 7, 0x78FFFF));
  Pass(500);
  // The long wait keeps the step out of the text: at 5500 ms or more it is below 0.004, so 40
  // still prints as 40.00.
  Pass(5000);
  Sent();
  WheelDown();
  EXPECT_EQ(Sent()[0], "put Test@Other#40.00");
}

// ---- Drawing ----

TEST_F(KnobTest, RowShowsBarCursorAndValueOnlyOnceValid) {
  NB_Create(kGain, "Gain");
  Tick(0);
  const int32_t bar_y = kRow1Y + 40;
  // 754 is where the cursor for 0 would stand, halfway along the 80 pixel bar that starts at 714.
  // The row already shows a dim 0.00, so a cursor drawn from the number alone would appear here.
  EXPECT_EQ(Probe(754, bar_y), 0x006464u);  // no cursor before a value is known
  EXPECT_TRUE(TextShownEndingAt(790, kRow1Y + 50, "0.00", 7, 0x3C7878));

  UpdateRecorder updates;
  // (10 + 100) / 200 = 0.55, and 0.55 of 80 pixels is 44. The cursor covers 757 to 759; beside it
  // green and blue fall by 2 per pixel of distance from 758 and stop at 100, reached 25 pixels
  // away.
  Report(kGainPath, "10");  // 55 % of the bar: cursor at 714 + 44
  Tick(0);
  EXPECT_EQ(Probe(758, bar_y), 0x00FFFFu);
  EXPECT_EQ(Probe(757, bar_y), 0x00FFFFu);
  EXPECT_EQ(Probe(759, bar_y), 0x00FFFFu);
  EXPECT_EQ(Probe(756, bar_y), 0x009292u);  // 150 - 2 x 2
  EXPECT_EQ(Probe(758 + 25, bar_y), 0x006464u);  // 150 - 2 x 25 = 100 = 0x64
  EXPECT_EQ(Probe(758 + 30, bar_y), 0x006464u);
  EXPECT_TRUE(TextShownEndingAt(790, kRow1Y + 50, "10.00", 7, 0x78FFFF));
  EXPECT_NE(std::find(updates.Rects().begin(), updates.Rects().end(), UpdateRect{706, kRow1Y, 94, 80}),
            updates.Rects().end());

  // An empty range shows no bar, only the text.
  const KnobRecord flat[] = {{1, "Flat", 2, 5, 5, "Test@Flat", 0}, {0}};
  NB_Create(flat, "");
  NB_SetVar(1, 5);
  Tick(0);
  EXPECT_EQ(CountColour(714, kRow1Y + 35, 794, kRow1Y + 44, 0x00FFFF), 0);
  EXPECT_TRUE(TextShownEndingAt(790, kRow1Y + 50, "5.00", 7, 0x78FFFF));
}

// ---- Knob pages ----

TEST_F(KnobTest, KnobPagesCountAndAreRememberedPerTable) {
  // The high digit of an id is the knob page, the low digit the position on it: 0x15 is the fifth
  // knob of the second page. The column takes ten knobs, so C1 and C2, which would open a third
  // page, are dropped and the counter reads 1/2.
  static const KnobRecord twelve[] = {
      {0x01, "A1", 2, 0, 1, "LOCAL", 0}, {0x02, "A2", 2, 0, 1, "LOCAL", 0},
      {0x03, "A3", 2, 0, 1, "LOCAL", 0}, {0x04, "A4", 2, 0, 1, "LOCAL", 0},
      {0x05, "A5", 2, 0, 1, "LOCAL", 0}, {0x11, "B1", 2, 0, 1, "LOCAL", 0},
      {0x12, "B2", 2, 0, 1, "LOCAL", 0}, {0x13, "B3", 2, 0, 1, "LOCAL", 0},
      {0x14, "B4", 2, 0, 1, "LOCAL", 0}, {0x15, "B5", 2, 0, 1, "LOCAL", 0},
      {0x21, "C1", 2, 0, 1, "LOCAL", 0}, {0x22, "C2", 2, 0, 1, "LOCAL", 0},
      {0}};
  const int32_t debug = GL_DebugMode;
  GL_DebugMode = 1;
  testing::internal::CaptureStdout();
  NB_Create(twelve, "Twelve");
  std::fflush(stdout);
  const std::string echo = testing::internal::GetCapturedStdout();
  GL_DebugMode = debug;
  EXPECT_NE(echo.find("Buffer overflow for NB Objects!!\n"), std::string::npos);
  EXPECT_EQ(NBObjects[10].id, -1);
  EXPECT_EQ(NBObjects[9].id, 0x15);

  Tick(0);
  EXPECT_TRUE(TextShownAt(766, 104, "1/2", 5, 0xC8C8C8));
  // The index taken before the press limits SeenOf to messages posted after it. NB_GetPage counts
  // pages from 0, the drawn counter from 1.
  const size_t from = SeenByPageCode().size();
  Press(750, 100);
  Tick(0);
  EXPECT_EQ(NB_GetPage(), 1);
  EXPECT_TRUE(TextShownAt(766, 104, "2/2", 5, 0xC8C8C8));
  const auto pages = SeenOf(LMSG_KNOBPAGE, from);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].a, 1);

  // A different table in between shows that the remembered page goes with its table and is not
  // simply the page shown last.
  NB_Create(kGain, "Gain");
  NB_Create(twelve, "Twelve");
  Tick(0);
  EXPECT_EQ(NB_GetPage(), 1);
  EXPECT_TRUE(TextShownAt(766, 104, "2/2", 5, 0xC8C8C8));
  Press(750, 100);  // back to the first page after the last
  EXPECT_EQ(NB_GetPage(), 0);
}

// Page code may fill one table anew: a remembered knob page that the table no longer has would show
// a counter past the last page over empty rows, so the column starts at the first page then.
TEST_F(KnobTest, ARememberedPageTheTableNoLongerHasStartsAtTheFirst) {
  // The table is changed in place further down: turning 0x21 into 0x12 moves C from the third page
  // to position 2 of the second, so page index 2 is gone.
  static KnobRecord built[] = {{0x01, "A", 2, 0, 1, "LOCAL", 0}, {0x11, "B", 2, 0, 1, "LOCAL", 0},
                               {0x21, "C", 2, 0, 1, "LOCAL", 0}, {0}};
  NB_Create(built, "Built");
  Press(750, 100);
  Press(750, 100);
  ASSERT_EQ(NB_GetPage(), 2);
  built[2].id = 0x12;  // now two knob pages
  NB_Create(built, "Built");
  Tick(0);
  EXPECT_EQ(NB_GetPage(), 0);
  EXPECT_TRUE(TextShownAt(766, 104, "1/2", 5, 0xC8C8C8));
}

// ---- Page-local knobs ----

TEST_F(KnobTest, PanelKnobDeltaReachesThePageCodeOnlyWhileItsPageIsShown) {
  // A LOCAL@ prefix before a panel path is left off in the subscription. The last field scales the
  // reported movement: 3 x 0.5 = 1.5. Knob 0x11 sits on the second page, so the report before the
  // press posts nothing.
  const KnobRecord table[] = {{1, "A", 2, 0, 10, "LOCAL@Panel@Common@Knob1", 1},
                              {0x11, "B", 2, 0, 10, "LOCAL@Panel@Common@Knob2", 0.5},
                              {0}};
  NB_Create(table, "");
  EXPECT_EQ(Sent(), (Lines{"add Panel@Common@Knob1", "add Panel@Common@Knob2"}));
  size_t from = SeenByPageCode().size();
  Report("Panel@Common@Knob2", "3");
  EXPECT_TRUE(SeenOf(LMSG_KNOBDIFF, from).empty());

  Press(750, 100);
  from = SeenByPageCode().size();
  Report("Panel@Common@Knob2", "3");
  const auto diffs = SeenOf(LMSG_KNOBDIFF, from);
  ASSERT_EQ(diffs.size(), 1u);
  EXPECT_EQ(diffs[0].a, 0x11);
  EXPECT_DOUBLE_EQ(diffs[0].number, 1.5);
  EXPECT_EQ(NBObjects[1].valid, 0u);  // the delta is not a value of the knob
}

TEST_F(KnobTest, PanelKnobIgnoresServerValuesAndPostsItsChanges) {
  // Without the LOCAL@ prefix the panel knob is subscribed too, but reports leave its value alone.
  // The value lives in the column: notches change NBObjects and go to the page code as messages,
  // with no put or read.
  const KnobRecord table[] = {{1, "X", 2, 0, 100, "Panel@Common@Knob0", 0}, {0}};
  NB_Create(table, "");
  EXPECT_EQ(Sent(), Lines{"add Panel@Common@Knob0"});
  Report("Panel@Common@Knob0", "40");
  EXPECT_EQ(NBObjects[0].valid, 0u);
  EXPECT_EQ(NBObjects[0].value, 0.0);

  SetClock(5000);
  WheelDown();
  Pass(10);
  const size_t from = SeenByPageCode().size();
  // The range is 100 here, so the steps are 0.002 and 1. LMSG_KNOBVAR has to come before
  // LMSG_KNOBFVAR, which carries the unrounded 1.002.
  WheelDown();  // 0.002 + 1
  EXPECT_EQ(WidgetCodes(from), (std::vector<uint32_t>{LMSG_KNOBVAR, LMSG_KNOBFVAR}));
  const auto var = SeenOf(LMSG_KNOBVAR, from);
  EXPECT_EQ(var[0].a, 1);
  EXPECT_EQ(var[0].b, 1);
  EXPECT_EQ(var[0].c, 1);
  EXPECT_NEAR(SeenOf(LMSG_KNOBFVAR, from)[0].number, 1.002, 1e-9);
  EXPECT_NEAR(NBObjects[0].value, 1.002, 1e-9);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(KnobTest, DmeWipePagesPostTheExactValueOfTheirHvKnobs) {
  const KnobRecord table[] = {{1, "H", 2, -100, 100, "LOCAL@Panel@Common@Knob0", 0}, {0}};
  // On 0x11160003 a notch is posted as a step from a value that stays 0, so the first notch leaves
  // no trace and the second gives exactly 2.0, 1 % of 200. The M/E-4 page posts the usual pair of
  // messages.
  struct {
    uint32_t page;
    std::vector<uint32_t> codes;
    intptr_t c;
  } cases[] = {
      {0x11160003, {LMSG_KNOBVAR}, 0},
      {0x81160003, {LMSG_KNOBVAR, LMSG_KNOBFVAR}, 1},  // M/E-4 ids begin with 8: not among them
  };
  uint32_t clock = 5000;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.page);
    Show(c.page);
    NB_Create(table, "");
    Sent();
    SetClock(clock += 10000);
    WheelDown();
    Pass(10);
    const size_t from = SeenByPageCode().size();
    WheelDown();
    EXPECT_EQ(WidgetCodes(from), c.codes);
    const auto var = SeenOf(LMSG_KNOBVAR, from);
    ASSERT_EQ(var.size(), 1u);
    EXPECT_EQ(var[0].c, c.c);
    if (c.c == 0) { EXPECT_DOUBLE_EQ(var[0].number, 2.0); }  // the knob's own value stays 0
    EXPECT_TRUE(Sent().empty());
  }
}

// ---- Defaults ----

TEST_F(KnobTest, DefaultsByMiddleButtonAndDefaultRecall) {
  NB_Create(kGain, "Gain");
  Sent();
  // The middle button asks for the default whatever the Default Recall state and leaves that state
  // alone. It is therefore still on for the left press after the loop, which uses it up, sends no
  // read and opens no keypad.
  for (int32_t recall : {0, 1}) {
    Frame_SetDefaultRecall(recall);
    Press(750, 150, 2);
    EXPECT_EQ(Sent(), (Lines{std::string("default ") + kGainPath, Read(kGainPath)}));
  }
  Press(750, 150, 1);  // Default Recall still on
  EXPECT_EQ(Sent(), Lines{std::string("default ") + kGainPath});
  EXPECT_EQ(Frame_IsDefaultRecall(), 0);
  EXPECT_EQ(Box_GetOpenKind(), 0);

  const KnobRecord panel[] = {{1, "P", 2, 0, 1, "Panel@Common@Knob3", 0}, {0}};
  NB_Create(panel, "");
  Sent();
  size_t from = SeenByPageCode().size();
  // For a panel knob both ways post LMSG_KNOBDEFAULT to the page code and send the server nothing.
  Press(750, 150, 2);
  Frame_SetDefaultRecall(1);
  Press(750, 150, 1);
  const auto defaults = SeenOf(LMSG_KNOBDEFAULT, from);
  ASSERT_EQ(defaults.size(), 2u);
  EXPECT_EQ(defaults[0].a, 1);
  EXPECT_TRUE(Sent().empty());
}

// ---- Keypad and slider ----

void TypeKeys(const char* keys) {
  // SDL numbers the digit keys in sequence, so '7' becomes SDLK_0 + 7. A newline stands for
  // Return, which confirms the entry.
  for (const char* k = keys; *k; ++k) {
    const int32_t symbol = *k == '\n' ? SDLK_RETURN : SDLK_0 + (*k - '0');
    DispatchMessage(MSG_KEY, symbol, 0, 0, 0);
  }
}

TEST_F(KnobTest, KeypadEntersAValueOnceAndFollowsTheTouchedKnob) {
  const KnobRecord table[] = {{1, "Gain", 2, -100, 100, "~@Key Type@Luminance@Gain", 0},
                              {2, "Clip", 2, 0, 50, "Test@Clip", 0},
                              {0}};
  NB_Create(table, "");
  Report(kGainPath, "10");
  Sent();
  Press(750, 150);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_STREQ(BoxCurrent.title, "Gain");
  EXPECT_EQ(BoxCurrent.minimum, -100.0);
  EXPECT_EQ(BoxCurrent.maximum, 100.0);
  EXPECT_STREQ(BoxInitialValue, "10.00");
  EXPECT_EQ(NB_EditedKnob, &NBObjects[0]);

  // The keypad hides presses from the knob column; a touch that reaches it re-labels the box.
  NB_Handle(MSG_PRESS, 750, kRow1Y + 82 + 20, 1, 0);
  EXPECT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_STREQ(BoxCurrent.title, "Clip");
  EXPECT_EQ(BoxCurrent.maximum, 50.0);
  NB_Handle(MSG_PRESS, 750, kRow1Y + 20, 1, 0);
  EXPECT_STREQ(BoxCurrent.title, "Gain");

  TypeKeys("25\n");
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(Sent(), Lines{Put(kGainPath, "25.00")});
  Tick(0);
  EXPECT_EQ(NBObjects[0].value, 10.0);  // the knob follows the server's report

  // A panel knob has no report to wait for: the same entry sets the object to 25.0 at once and is
  // posted to the page code.
  const KnobRecord panel[] = {{1, "P", 2, -100, 100, "Panel@Common@Knob1", 0}, {0}};
  NB_Create(panel, "");
  Sent();
  Press(750, 150);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  const size_t from = SeenByPageCode().size();
  TypeKeys("25\n");
  EXPECT_EQ(WidgetCodes(from), (std::vector<uint32_t>{LMSG_KNOBVAR, LMSG_KNOBFVAR}));
  const auto var = SeenOf(LMSG_KNOBVAR, from);
  EXPECT_EQ(var[0].b, 25);
  EXPECT_EQ(var[0].c, 1);
  EXPECT_DOUBLE_EQ(SeenOf(LMSG_KNOBFVAR, from)[0].number, 25.0);
  EXPECT_EQ(NBObjects[0].value, 25.0);
  EXPECT_TRUE(Sent().empty());
}

// The warp hook takes a plain function with no context argument, so the points are kept in a
// static list, which the test empties before use.
std::vector<std::pair<int32_t, int32_t>>& Warps() {
  static std::vector<std::pair<int32_t, int32_t>> warps;
  return warps;
}
void RecordWarp(int32_t x, int32_t y) { Warps().emplace_back(x, y); }

TEST_F(KnobTest, SliderPressWarpsThePointerAndDragsTheValue) {
  Warps().clear();
  NB_SetPointerWarp(RecordWarp);
  MouseSliderControl = 0;
  const KnobRecord table[] = {{1, "Gain", 2, -100, 100, "Test@Gain", 0},
                              {2, "Flat", 2, 5, 5, "Test@Flat", 0},
                              {0}};
  NB_Create(table, "");
  Report("Test@Gain", "10");
  Sent();
  // The press moves the pointer onto the cursor: 758 is 55 % of the bar, and 167 is 40 pixels
  // below the row top at 127. The second row gives 209 + 40 = 249. The press itself sends no
  // value.
  DispatchMessage(MSG_PRESS, 750, 150, 3, 0);
  DispatchMessage(MSG_PRESS, 750, kRow1Y + 82 + 20, 3, 0);  // empty range: the left end
  ASSERT_EQ(Warps().size(), 2u);
  EXPECT_EQ(Warps()[0], std::make_pair(758, 167));
  EXPECT_EQ(Warps()[1], std::make_pair(714, 249));
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_TRUE(Sent().empty());
  DispatchMessage(MSG_RELEASE, 750, 200, 0, 0);

  // Drag with the right button held; the left button drags with the "Left Button" setting.
  DispatchMessage(MSG_PRESS, 750, 150, 3, 0);
  // (754 - 714) / 80 is half the bar, and halfway from -100 to 100 is 0. After the release a
  // motion that still carries the button flag sends nothing, so MSG_RELEASE is what ends the drag.
  DispatchMessage(MSG_MOTION, 754, 150, 0, 1);
  EXPECT_EQ(Sent(), (Lines{"put Test@Gain#0.00", "read Test@Gain"}));
  DispatchMessage(MSG_RELEASE, 754, 150, 0, 0);
  DispatchMessage(MSG_MOTION, 794, 150, 0, 1);
  EXPECT_TRUE(Sent().empty());

  MouseSliderControl = 1;
  DispatchMessage(MSG_PRESS, 750, 150, 1, 0);
  DispatchMessage(MSG_MOTION, 794, 150, 1, 0);
  EXPECT_EQ(Sent(), (Lines{"put Test@Gain#100.00", "read Test@Gain"}));
  DispatchMessage(MSG_RELEASE, 794, 150, 0, 0);
  // The setting and the hook outlive the test and are put back; a hook left behind would go on
  // recording for later tests.
  MouseSliderControl = 0;
  NB_SetPointerWarp(nullptr);
}

// ---- Programming interface ----

TEST_F(KnobTest, QuietColumnsAndSingleReadsAreNotUnsubscribed) {
  const KnobRecord t[] = {{1, "A", 2, 0, 1, "Test@A", 0}, {0}};
  const KnobRecord u[] = {{1, "B", 2, 0, 1, "Test@B", 0}, {0}};
  // A quiet column subscribes to nothing, so the table that replaces it sends its own add and no
  // remove.
  NB_CreateQuiet(t, "");
  EXPECT_TRUE(Sent().empty());
  NB_Create(u, "");
  EXPECT_EQ(Sent(), Lines{"add Test@B"});

  EXPECT_EQ(NB_ReadItem(1, "Test@C"), 0);
  EXPECT_EQ(Sent(), Lines{"read Test@C"});
  NB_Create(t, "");
  EXPECT_EQ(Sent(), Lines{"add Test@A"});

  // The old path is given up before the new one is subscribed, and "~" is expanded here as it is
  // in a table.
  EXPECT_EQ(NB_ChangeItem(1, "~@Other"), 0);
  EXPECT_EQ(Sent(), (Lines{"remove Test@A", "add M/E-1@Key1@Type@Other"}));
  NB_ClearTable();
  EXPECT_EQ(Sent(), Lines{"remove M/E-1@Key1@Type@Other"});
}

TEST_F(KnobTest, StackedKnobsAndPhysicalKnobBindings) {
  // A single record without an end row: a push takes one knob. Pushing the same record again gives
  // -1 and no second subscription; popping a record that is no longer there, or null, gives -1 as
  // well.
  const KnobRecord extra = {2, "Extra", 2, 0, 1, "Test@X", 0};
  NB_Create(kGain, "Gain");
  Sent();
  EXPECT_EQ(NB_PushTable2(&extra), 0);
  EXPECT_EQ(NB_PushTable2(&extra), -1);
  EXPECT_EQ(Sent(), Lines{"add Test@X"});
  EXPECT_EQ(NB_PopTable2(&extra), 0);
  EXPECT_EQ(NB_PopTable2(&extra), -1);
  EXPECT_EQ(NB_PopTable2(nullptr), -1);
  EXPECT_EQ(Sent(), Lines{"remove Test@X"});

  const KnobRecord two_pages[] = {{1, "A", 2, 0, 1, "Test@A", 0}, {0x12, "B", 2, 0, 1, "Test@B", 0}, {0}};
  NB_Create(two_pages, "");
  Press(750, 100);
  ASSERT_EQ(NB_GetPage(), 1);
  Sent();
  // These join A and B. 0x11 is position 1 of the shown page and is bound to the physical Knob0;
  // 0x02 is on the first page and is subscribed without a binding. Removing 0x11 undoes both its
  // add and its binding.
  const KnobRecord assigned[] = {{0x11, "C", 2, 0, 1, "Test@C", 0}, {0x02, "D", 2, 0, 1, "Test@D", 0}, {0}};
  EXPECT_EQ(NB_AssignTable(assigned), 0);
  EXPECT_EQ(Sent(), (Lines{"add Test@C", "assign Knob0#Test@C", "add Test@D"}));
  EXPECT_EQ(NB_RemoveKnob(0x11), 0);
  EXPECT_EQ(Sent(), (Lines{"remove Test@C", "assign Knob0#null"}));
  EXPECT_EQ(NBObjects[2].id, 0x02);  // the knobs after it moved up
  EXPECT_EQ(NBObjects[3].id, -1);
}

TEST_F(KnobTest, FindByLabelGivesTheShownValueAndUnknownIdsChangeNothing) {
  NB_Create(kGain, "Gain");
  Report(kGainPath, "10");
  SetClock(5000);
  WheelDown();
  Report(kGainPath, "11");
  // 20 bytes hold 19 characters and the closing zero. The value returned is the reported 11, not
  // the operator's 10.004, which is still held.
  char path[20];
  double value = 0;
  EXPECT_EQ(NB_FindByLabel("Gain", path, &value, sizeof path), 1);
  EXPECT_STREQ(path, "M/E-1@Key1@Type@Key");  // cut to the buffer
  EXPECT_EQ(value, 11.0);
  EXPECT_EQ(NB_FindByLabel("None", path, &value, sizeof path), -1);
  Sent();

  EXPECT_EQ(NB_SetVar(9, 1), -1);
  EXPECT_EQ(NB_SetDispVar(9, 1), -1);
  EXPECT_EQ(NB_SetRange(9, 0, 1), -1);
  EXPECT_EQ(NB_ChangeItem(9, "Test@Y"), -1);
  EXPECT_EQ(NB_ReadItem(9, "Test@Y"), -1);
  EXPECT_EQ(NB_RemoveKnob(9), -1);
  EXPECT_EQ(NB_PutVar(9, 1), -1);
  // These two name no knob: they act on the one being edited and give -1 when there is none.
  EXPECT_EQ(NB_PutEditValue(1), -1);
  EXPECT_EQ(NB_AddEditValue(1), -1);
  EXPECT_TRUE(Sent().empty());
}

// Keypad steps stay inside the range, reversed ones too; widening moves only the bound it passes.
TEST_F(KnobTest, KeypadStepsStayInsideTheRangeAndWideningOnlyGrowsIt) {
  const KnobRecord table[] = {{1, "N", 2, 0, 10, "Test@N", 0}, {2, "R", 2, 10, 0, "Test@R", 0}, {0}};
  NB_Create(table, "");
  NB_SetVar(1, 8);
  NB_SetVar(2, 3);
  Sent();
  struct Step {
    int32_t knob;
    double delta;
    const char* sent;
  };
  // Nothing is reported between the rows, so each delta counts from the value set above: 8 + 5
  // stops at 10, 8 - 20 at 0, 8 + 1.5 gives 9.5. For the reversed knob 3 - 5 stops at 0 and 3 + 20
  // at 10, so the limits go by size, not by field order.
  for (const Step& s : {Step{1, 5, "put Test@N#10.00"}, Step{1, -20, "put Test@N#0.00"},
                        Step{1, 1.5, "put Test@N#9.50"}, Step{2, -5, "put Test@R#0.00"},
                        Step{2, 20, "put Test@R#10.00"}}) {
    NB_SetEditKnob(s.knob);
    EXPECT_EQ(NB_AddEditValue(s.delta), 0);
    EXPECT_EQ(Sent(), Lines{s.sent}) << s.knob << " " << s.delta;
  }
  NB_SetEditKnob(0);

  struct Widen {
    int32_t knob;
    double low, high, minimum, maximum;
  };
  // The rows build on one another: the first knob goes from 0..10 to -5..10 and then -5..20. For
  // the reversed knob the arguments run the same way as its range: 20 passes the bound 10 and is
  // taken, 5 lies inside and is not.
  for (const Widen& w : {Widen{1, -5, 5, -5, 10}, Widen{1, 2, 20, -5, 20}, Widen{2, 20, 5, 20, 0},
                         Widen{2, 5, -3, 20, -3}}) {
    EXPECT_EQ(NB_WidenRange(w.knob, w.low, w.high), 0);
    const KnobObject& k = NBObjects[w.knob - 1];
    EXPECT_EQ(k.minimum, w.minimum) << w.knob << " " << w.low << ".." << w.high;
    EXPECT_EQ(k.maximum, w.maximum) << w.knob << " " << w.low << ".." << w.high;
  }
  EXPECT_EQ(NB_WidenRange(9, 0, 1), -1);
}

// The text of a signed time-code knob stands for its value; an unsigned one ignores it; a cleared
// knob shows a dim 0 in its format and no bar.
TEST_F(KnobTest, ValueTextsAndClearedKnobs) {
  static const char kText[] = "-00:01:02";
  // A negative minimum makes a time-code knob signed. The unsigned one also answers NB_SetStrVar
  // with 0, but draws its number: 30 frames as 00:01:00.
  const KnobRecord table[] = {{1, "N", 2, 0, 10, "Test@N", 0},
                              {2, "S", 32, -9000, 9000, "Test@S", 0},
                              {3, "U", 32, 0, 9000, "Test@U", 0},
                              {0}};
  NB_Create(table, "");
  EXPECT_EQ(NB_SetStrVar(2, kText), 0);
  EXPECT_EQ(NB_SetStrVar(3, kText), 0);
  EXPECT_EQ(NB_SetVar(3, 30), 0);
  EXPECT_EQ(NB_SetVar(1, 5), 0);
  EXPECT_EQ(NB_ClearVar(1), 0);
  Tick(0);
  EXPECT_TRUE(TextShownEndingAt(790, kRow1Y + 82 + 50, kText, 7, 0x78FFFF));
  EXPECT_TRUE(TextShownEndingAt(790, kRow1Y + 164 + 50, "00:01:00", 7, 0x78FFFF));
  EXPECT_TRUE(TextShownEndingAt(790, kRow1Y + 50, "0.00", 7, 0x3C7878));
  EXPECT_EQ(CountColour(714, kRow1Y + 35, 794, kRow1Y + 44, 0x00FFFF), 0);
  EXPECT_EQ(NB_SetStrVar(9, kText), -1);
  EXPECT_EQ(NB_ClearVar(9), -1);
}

TEST_F(KnobTest, CreationPostsKnobCreateAndTeardownUnsubscribes) {
  const size_t from = SeenByPageCode().size();
  NB_Create(kGain, "Gain");
  const auto created = SeenOf(LMSG_KNOBCREATE, from);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].a, BT_GetSelected());
  EXPECT_EQ(created[0].text, "Gain");
  Sent();
  // Null and the pointer value -1 both stand for no table: the column is emptied, its paths are
  // unsubscribed, 1 is returned and no LMSG_KNOBCREATE is posted. With no knob left, a wheel step
  // gives -1.
  EXPECT_EQ(NB_Create(nullptr, nullptr), 1);
  EXPECT_EQ(Sent(), Lines{std::string("remove ") + kGainPath});
  EXPECT_EQ(NB_Create(reinterpret_cast<const KnobRecord*>(-1), nullptr), 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(SeenOf(LMSG_KNOBCREATE, from).size(), 1u);
  EXPECT_EQ(wheeldown(0), -1);
}

}  // namespace
