// The processed-key DME boxes (groups of four and pairs) of the key set and the DME Status
// tables, fed by the scripted server (real fonts, so that channel numbers differ).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/predicates.h"
#include "kit/text.h"
#include "pages/status/dme_status_boxes.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"
#include "tests/pages/status/render_check.h"
#include "tests/pages/status/status_harness.h"

namespace {

using st_test::DrawnAs;
using st_test::PixelRect;
using st_test::Slot;
using st_test::StatusHarness;
using st_test::TestPage;

// The value holds eight pairs of digits, one per channel from 1 to 8, optionally followed by a
// word of error flags. A pair names the bank and its user: "10" is M/E-1 Key1, "02" is P/P DSK3,
// and "FF" leaves the channel free. User digit 8 is the bank's background transition.
constexpr const char* kStatus = "M/E-1@Key1@Processed Key@DME Status#";
constexpr int32_t kProcKeySlot = 8;  // row 97 or 98, whichever is built
constexpr int32_t X = 300, Y = 165;  // its corner
constexpr RgbColor kGrey = 0x808080;

// Chooses which processed-key box the page gets: with an active DME the slot holds the pair box,
// without one the group box. Count and pointer change together, so a count of 0 never leaves a
// stale record in the first place. Call it before the page is shown.
void SetOkDmeSlot(bool ok) {
  ActiveDmeCount = ok ? 1 : 0;
  ActiveDme[0] = ok ? &DmeRecords[0] : nullptr;
}

// Puts five test pages beside the harness's own: two processed-key pages and the three forms of
// the DME Status table. Tests of the key box go through ShowWith; the table tests show their page
// and push by hand, because they add the table's items first.
class DmeStatusBoxesTest : public StatusHarness {
 protected:
  DmeStatusBoxesTest() : StatusHarness(true) {}
  void SetUp() override {
    StatusHarness::SetUp();
    // The configuration listeners follow the server too (M/E configuration for the MP2 rule).
    receivers_.listeners[3] = GlobalListeners;
    // Installed after entry 3 has been filled, so the dispatcher receives a table that already
    // holds the configuration listeners.
    Dispatch_InstallReceivers(&receivers_);
    for (const TestPage* p : {&key1_, &key5_mp2_, &table_, &table_sub_, &table_small_}) AddPage(*p);
  }
  void TearDown() override {
    // These are globals of the program and outlive a test. Tests that set an active DME or a
    // switcher model leave them as they are and rely on this reset, without which the next test
    // could get another box.
    SetOkDmeSlot(false);
    SwrModelType = 0;
    ActiveSwrCount = 0;
    StatusHarness::TearDown();
  }
  PixelRect Box() const { return {X, Y, X + 99, Y + 89}; }
  // The processed-key box after the page is shown and the lines are pushed.
  void ShowWith(const TestPage& page, const std::vector<std::string>& lines) {
    // The page is shown first, so its slots exist when the values arrive, and a single Tick then
    // draws the result of all lines together.
    Show(page);
    PushAll(lines);
    Tick();
  }
  TestPage key1_{0x11150000, "M/E-1@Key1@Processed Key", KeyStatusSet};
  TestPage key5_mp2_{0x15150000, "M/E-1@Key5@Processed Key", KeyStatusSet};
  // The three table pages share one title path and differ in id and row set. Their ids end in
  // 0000, 0100 and 0200, like those of the page records checked at the end.
  TestPage table_{0x33110000, "Status@DME Status", DmeStatusPageSet};
  TestPage table_sub_{0x33110100, "Status@DME Status", DmeStatusPageSetSub};
  TestPage table_small_{0x33110200, "Status@DME Status", DmeStatusPageSetSmall};
};

// One state of the group box: the lines that lead to it and the parts expected over the frame. A
// null text or a square of 0 means that the part must be absent.
struct LookCase {
  const char* name;
  std::vector<std::string> lines;
  const char* centre;  // mode word, or null
  const char* bottom;
  const char* wide;    // wide label, or null
  int32_t square;      // channel of a plain square, 0 for none
};

// The middle place of the box, 48 by 36 pixels, with the channel number in an 11 by 14 cell at its
// lower right corner.
void DrawSquare(int32_t n) {
  Draw_Rect(X + 26, Y + 36, X + 73, Y + 71, ST_WHITE);
  Draw_TextCentered(X + 63, Y + 58, X + 73, Y + 71, std::to_string(n).c_str(), 3, ST_WHITE);
}

TEST_F(DmeStatusBoxesTest, TheGroupBoxShowsTheKeysChannelsModeWordAndErrors) {
  const STBox box = {1, X, Y, X + 99, Y + 89};
  const std::string combine2 = "Global Effect@Ch1-Ch4@Combine@Ch2#";
  const std::string priority = "Global Effect@Ch1-Ch4@Combiner Priority@";
  // The cases run in order on one harness, so the Resizer#true of one is taken back by the next.
  // "10FF10..." gives channels 1 and 3 to the key with nothing joining them, hence the flags 1010
  // for channels 1 to 4. "11FF..." belongs to Key2, so Key1 is Off. A lone "1" is not a whole pair
  // and counts for no channel.
  const LookCase cases[] = {
      {"one channel: a square", {combine2 + "false", kStatus + std::string("10FFFFFFFFFFFFFF")}, nullptr, nullptr,
       nullptr, 1},
      {"a lone channel 3 of the key", {kStatus + std::string("FFFF10FFFFFFFFFF")}, nullptr, nullptr, nullptr, 3},
      {"two combined channels in Mix",
       {combine2 + "true", priority + "Auto#false", priority + "Mix#true", kStatus + std::string("1010FFFFFFFFFFFF")},
       "Mix", "1 2", nullptr, 0},
      {"channels 1 and 3: the error label over the flags",
       {kStatus + std::string("10FF10FFFFFFFFFF")}, nullptr, nullptr, "Error(1) 1010", 0},
      {"the resizer wins over the channels",
       {"M/E-1@Key1@Processed Key@Resizer#true", kStatus + std::string("10FFFFFFFFFFFFFF")}, nullptr, nullptr,
       "Resizer", 0},
      {"no channel on the key", {"M/E-1@Key1@Processed Key@Resizer#false", kStatus + std::string("11FFFFFFFFFFFFFF")},
       nullptr, nullptr, "Off", 0},
      {"a value cut short leaves the channels free", {kStatus + std::string("1")}, nullptr, nullptr, "Off", 0},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    ShowWith(key1_, c.lines);
    // With no active DME the slot must hold the group box; a different renderer would make the
    // picture below meaningless.
    ASSERT_EQ(Slot(kProcKeySlot).renderer, ST_RenderProcKeyDme);
    EXPECT_TRUE(DrawnAs(Box(), [&] {
      ST_DrawFrame(&box, 1, "Proc Key");  // lit on the Processed Key tab
      if (c.centre) ST_DrawCenterLabel(&box, c.centre, 0);
      if (c.bottom) ST_DrawBottomLabel(&box, c.bottom, 0);
      if (c.wide) ST_DrawWideLabel(&box, c.wide, 0);
      if (c.square) DrawSquare(c.square);
    }));
  }
}

// The mode word over the list of the combined channels, for every list of both groups.
TEST_F(DmeStatusBoxesTest, TheModeWordNamesTheCombinedChannels) {
  const STBox box = {1, X, Y, X + 99, Y + 89};
  // A combine flag joins its channel to the one before it. Status "FF1010..." with flags "010"
  // sets Combine for Ch3 and gives the list "2 3". Four channels have six runs of two or more
  // neighbours, so the two groups make twelve cases.
  struct Case {
    const char* status;       // the eight channel pairs; "10" is the page's M/E-1 Key1
    const char* combined;     // combine flags of the group's channels 2, 3, 4 ('1' set)
    const char* group;        // "Ch1-Ch4" or "Ch5-Ch8"
    const char* mode;         // the one of Auto, Mix, Depth that is "true"
    const char* list;
  } cases[] = {
      {"1010FFFFFFFFFFFF", "100", "Ch1-Ch4", "Auto", "1 2"},
      {"FF1010FFFFFFFFFF", "010", "Ch1-Ch4", "Depth", "2 3"},
      {"FFFF1010FFFFFFFF", "001", "Ch1-Ch4", "Mix", "3 4"},
      {"101010FFFFFFFFFF", "110", "Ch1-Ch4", "Mix", "1 2 3"},
      {"FF101010FFFFFFFF", "011", "Ch1-Ch4", "Auto", "2 3 4"},
      {"10101010FFFFFFFF", "111", "Ch1-Ch4", "Depth", "1 2 3 4"},
      {"FFFFFFFF1010FFFF", "100", "Ch5-Ch8", "Mix", "5 6"},
      {"FFFFFFFFFF1010FF", "010", "Ch5-Ch8", "Auto", "6 7"},
      {"FFFFFFFFFFFF1010", "001", "Ch5-Ch8", "Depth", "7 8"},
      {"FFFFFFFF101010FF", "110", "Ch5-Ch8", "Mix", "5 6 7"},
      {"FFFFFFFFFF101010", "011", "Ch5-Ch8", "Mix", "6 7 8"},
      {"FFFFFFFF10101010", "111", "Ch5-Ch8", "Auto", "5 6 7 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    std::vector<std::string> lines;
    // Both groups are written in full for each case, so no flag of the case before survives. The
    // group not under test has all its flags and modes false, and a box that read the wrong group
    // would miss the mode word.
    for (const char* group : {"Ch1-Ch4", "Ch5-Ch8"}) {
      const int first = std::string(group) == "Ch1-Ch4" ? 1 : 5;
      const bool this_group = std::string(group) == c.group;
      // The three flags belong to the second, third and fourth channel of the group: Ch2 to Ch4
      // when first is 1, Ch6 to Ch8 when it is 5.
      for (int k = 0; k < 3; ++k)
        lines.push_back(std::string("Global Effect@") + group + "@Combine@Ch" + std::to_string(first + 1 + k) + "#" +
                        (this_group && c.combined[k] == '1' ? "true" : "false"));
      // Brick must be off, because it would replace the mode word and the list by the brick
      // picture.
      lines.push_back(std::string("Global Effect@") + group + "@Brick@Brick#false");
      for (const char* mode : {"Auto", "Mix", "Depth"})
        lines.push_back(std::string("Global Effect@") + group + "@Combiner Priority@" + mode + "#" +
                        (this_group && std::string(mode) == c.mode ? "true" : "false"));
    }
    lines.push_back(kStatus + std::string(c.status) + " 0");
    ShowWith(key1_, lines);
    EXPECT_TRUE(DrawnAs(Box(), [&] {
      ST_DrawFrame(&box, 1, "Proc Key");
      ST_DrawCenterLabel(&box, c.mode, 0);
      ST_DrawBottomLabel(&box, c.list, 0);
    }));
  }
}

// The case table above draws its error label with ST_DrawWideLabel itself. Here the label is
// rebuilt from plain text calls, so a change in that function's layout shows up too.
TEST_F(DmeStatusBoxesTest, TheErrorLabelReadsErrorOverTheFourFlags) {
  ShowWith(key1_, {kStatus + std::string("10FF10FFFFFFFFFF")});
  // The wide label's two lines: "Error(1)" up to the blank, "1010" after it.
  const int32_t font = 3, p = 8;
  // The label is as wide as its longer line plus half of p, which is 4.
  const int32_t w = std::max(Text_Width("Error(1)", font), Text_Width("1010", font)) + p / 2;
  // The label is centred in the box but kept 5 pixels from its edges. With w = 60, left is (98 -
  // 60) / 2 = 19 and right is 79.
  const int32_t left = std::max(5, (99 - 1 - w) / 2), right = std::min(left + w, 99 - 5);
  const STBox box = {1, X, Y, X + 99, Y + 89};
  EXPECT_TRUE(DrawnAs(Box(), [&] {
    ST_DrawFrame(&box, 1, "Proc Key");
    // The lines are staggered by p = 8: the upper one ends 8 pixels before the right edge and the
    // lower one starts 8 pixels after the left. With left 19 and right 79 they span 19 to 71 and
    // 27 to 79.
    Draw_TextCentered(X + left, Y + 32, X + right - p, Y + 44, "Error(1)", font, ST_WHITE);
    Draw_TextCentered(X + left + p, Y + 44, X + right, Y + 56, "1010", font, ST_WHITE);
  }));
}

// Checked by single pixels, each chosen to lie in one square only or in a known overlap. Priority1
// names the front channel and Priority2 the one behind it.
TEST_F(DmeStatusBoxesTest, PriorityStacksShowTheFrontChannelAndItsShadow) {
  // Group Ch1-Ch4: the front of a shadowed pair stays outlined, its shadow grey behind it.
  ShowWith(key1_, {"Global Effect@Ch1-Ch4@Combine@Ch2#true", "Global Effect@Ch1-Ch4@Combiner Priority@Priority1#Ch2",
                   "Global Effect@Ch1-Ch4@Combiner Priority@Priority2#Ch1",
                   "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow#true", kStatus + std::string("1010FFFFFFFFFFFF")});
  EXPECT_EQ(Probe(X + 26, Y + 50), ST_WHITE);  // the middle square 26,36-73,71, outlined
  EXPECT_EQ(Probe(X + 50, Y + 36), ST_WHITE);
  EXPECT_EQ(Probe(X + 73, Y + 40), ST_WHITE);
  // Inside the outline and clear of the number's cell at the lower right, so black here means the
  // square is not filled.
  EXPECT_EQ(Probe(X + 40, Y + 50), ST_BLACK);
  // The middle square ends at x = 73 and y = 71. The points at x = 85 and y = 78 lie beyond it and
  // see only the back square.
  EXPECT_EQ(Probe(X + 85, Y + 60), kGrey);     // the back square's L
  EXPECT_EQ(Probe(X + 50, Y + 78), kGrey);
  EXPECT_EQ(Probe(X + 60, Y + 60), ST_BLACK);  // hidden behind the middle square
  // This point lies in the foremost place, which starts at 8,26. A pair with a shadow leaves that
  // place empty and uses the two behind it.
  EXPECT_EQ(Probe(X + 12, Y + 30), ST_BLACK);  // no front square

  // Group Ch5-Ch8 (key 5 on the MP2 side): the same stack with the front channel filled.
  ShowWith(key5_mp2_, {"Global Effect@Ch5-Ch8@Combine@Ch6#true", "Global Effect@Ch5-Ch8@Combiner Priority@Priority1#Ch6",
                       "Global Effect@Ch5-Ch8@Combiner Priority@Priority2#Ch5",
                       "Global Effect@Ch5-Ch8@Shadow@Ch1 Shadow#true", kStatus + std::string("FFFFFFFF1414FFFF")});
  // The same point was black for group Ch1-Ch4. The pairs "14" are M/E-1 Key5, the key of this
  // page, on channels 5 and 6.
  EXPECT_EQ(Probe(X + 40, Y + 50), ST_WHITE);
  EXPECT_EQ(Probe(X + 85, Y + 60), kGrey);

  // A priority text too short to name a channel leaves its place empty.
  ShowWith(key1_, {"Global Effect@Ch1-Ch4@Combine@Ch2#true", "Global Effect@Ch1-Ch4@Combiner Priority@Priority1#C",
                   "Global Effect@Ch1-Ch4@Combiner Priority@Priority2#Ch1",
                   "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow#true", kStatus + std::string("1010FFFFFFFFFFFF")});
  // This was the left edge of the middle square in the first stack. "C" has no digit after "Ch",
  // so nothing may be drawn there, while the shadow behind still is.
  EXPECT_EQ(Probe(X + 26, Y + 50), ST_BLACK);
  EXPECT_EQ(Probe(X + 85, Y + 60), kGrey);
  EXPECT_EQ(Probe(X + 50, Y + 78), kGrey);  // now the front one: a whole grey square
  EXPECT_EQ(Probe(X + 60, Y + 60), kGrey);
}

// Members 1111 of group Ch1-Ch4 (two pairs, or a chain of four) and four channels on the key: the
// combiner items of the key's pair, the frame alone, the four-channel shadow rule and the brick.
TEST_F(DmeStatusBoxesTest, FourCombinedChannelsShowTheirPairsCombinerTheChainOrTheBrick) {
  const STBox box = {1, X, Y, X + 99, Y + 89};
  const std::string g = "Global Effect@Ch1-Ch4@";
  // Every item the cases touch is first set to a neutral value, so a case needs to list only what
  // differs and does not depend on the one before.
  std::vector<std::string> base;
  for (const char* item : {"Combine@Ch2", "Combine@Ch3", "Combine@Ch4", "Brick@Brick", "Shadow@Ch1 Shadow",
                           "Shadow@Ch2 Shadow", "Shadow@Ch3 Shadow", "Shadow@Ch1+Ch2 Shadow"})
    base.push_back(g + item + "#false");
  // The three prefixes give nine items: the group's own modes and those of Combiner1 and
  // Combiner2.
  for (const char* set : {"", "Combiner1 ", "Combiner2 "})
    for (const char* mode : {"Auto", "Mix", "Depth"})
      base.push_back(g + "Combiner Priority@" + set + mode + "#false");
  // The default order is the channel order: Priority1 is Ch1, up to Priority4 with Ch4.
  for (int32_t p = 1; p <= 4; ++p)
    base.push_back(g + "Combiner Priority@Priority" + std::to_string(p) + "#Ch" + std::to_string(p));
  // Without the flag of Ch3 the four channels fall into the pairs 1-2 and 3-4. With it, as in the
  // next list, they form one chain.
  const std::vector<std::string> pairs = {g + "Combine@Ch2#true", g + "Combine@Ch4#true"};
  const std::vector<std::string> chain = {g + "Combine@Ch2#true", g + "Combine@Ch3#true", g + "Combine@Ch4#true"};
  // The first list is taken by value, so base itself stays unchanged from case to case.
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* status;
    std::function<void()> draw;  // beyond the frame
  };
  // Several cases set a second item that must lose. In the first, the group's own Auto is true as
  // well, yet the word must be Combiner1's Mix. In the brick case Auto and Mix are both true and
  // Mix is shown. ST_DrawPriorityStack takes its places from front to back, a channel number plus
  // a mark, with 0 for an empty place.
  const Case cases[] = {
      {"channels 1-2 of two pairs: Combiner1's mode",
       with(pairs, {g + "Combiner Priority@Auto#true", g + "Combiner Priority@Combiner1 Mix#true"}), "1010FFFFFFFFFFFF",
       [&] {
         ST_DrawCenterLabel(&box, "Mix", 0);
         ST_DrawBottomLabel(&box, "1 2", 0);
       }},
      {"channels 1-2 of two pairs: Combiner1's priorities, shadowed",
       with(pairs, {g + "Combiner Priority@Combiner1 Priority1#Ch2", g + "Combiner Priority@Combiner1 Priority2#Ch1",
                    g + "Shadow@Ch1 Shadow#true"}),
       "1010FFFFFFFFFFFF", [&] { ST_DrawPriorityStack(&box, 1, 0, 2 + ST_CH_FRONT, 1 + ST_CH_SHADOW, 0); }},
      {"channels 3-4 of two pairs: Combiner2's mode",
       with(pairs, {g + "Combiner Priority@Mix#true", g + "Combiner Priority@Combiner2 Depth#true"}), "FFFF1010FFFFFFFF",
       [&] {
         // The group's own Mix is true too, so Depth proves that the word comes from Combiner2.
         ST_DrawCenterLabel(&box, "Depth", 0);
         ST_DrawBottomLabel(&box, "3 4", 0);
       }},
      {"channels 3-4 of a chain of four: the frame alone", with(chain, {g + "Combiner Priority@Combiner2 Depth#true"}),
       "FFFF1010FFFFFFFF", [] {}},
      {"four channels, Ch1 and Ch3 Shadow: channels 2 and 4 grey",
       with(chain, {g + "Shadow@Ch1 Shadow#true", g + "Shadow@Ch3 Shadow#true"}), "10101010FFFFFFFF",
       [&] { ST_DrawPriorityStack(&box, 1, 1 + ST_CH_FRONT, 2 + ST_CH_SHADOW, 3, 4 + ST_CH_SHADOW); }},
      {"the same with Ch1+Ch2 Shadow: channels 3 and 4 grey",
       with(chain, {g + "Shadow@Ch1 Shadow#true", g + "Shadow@Ch3 Shadow#true", g + "Shadow@Ch1+Ch2 Shadow#true"}),
       "10101010FFFFFFFF", [&] { ST_DrawPriorityStack(&box, 1, 1 + ST_CH_FRONT, 2, 3 + ST_CH_SHADOW, 4 + ST_CH_SHADOW); }},
      {"four channels with Brick: the brick of four with its mode word",
       with(chain, {g + "Brick@Brick#true", g + "Combiner Priority@Auto#true", g + "Combiner Priority@Mix#true"}),
       "10101010FFFFFFFF", [&] { ST_DrawBrick4(&box, 1, 1, "Mix"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lists are pushed in this order, so a case's "true" comes after the base's "false" for
    // the same item and is the value that stands.
    ShowWith(key1_, with(with(base, c.lines), {kStatus + std::string(c.status) + " 0"}));
    EXPECT_TRUE(DrawnAs(Box(), [&] {
      ST_DrawFrame(&box, 1, "Proc Key");
      c.draw();
    }));
  }
}

// Mix is true here, yet the expected picture has no mode word, unlike the brick of four.
TEST_F(DmeStatusBoxesTest, ThreeChannelsWithBrickDrawTheBrickWithoutModeWord) {
  ShowWith(key1_, {"Global Effect@Ch1-Ch4@Combine@Ch2#true", "Global Effect@Ch1-Ch4@Combine@Ch3#true",
                   "Global Effect@Ch1-Ch4@Brick@Brick#true", "Global Effect@Ch1-Ch4@Combiner Priority@Mix#true",
                   kStatus + std::string("101010FFFFFFFFFF")});
  const STBox box = {1, X, Y, X + 99, Y + 89};
  EXPECT_TRUE(DrawnAs(Box(), [&] {
    ST_DrawFrame(&box, 1, "Proc Key");
    // The brick has three faces, one for each channel: 1 on top, 3 at the side, 2 in front. The
    // front face is the usual 48 by 36 square, and the other two slant 20 pixels up and to the
    // right.
    Draw_SlantBoxH(X + 36, Y + 26, X + 16, Y + 46, 48, ST_WHITE);
    Draw_TextCentered(X + 16, Y + 26, X + 83, Y + 46, "1", 3, ST_WHITE);
    Draw_SlantBoxV(X + 83, Y + 26, X + 63, Y + 46, 36, ST_WHITE);
    Draw_TextCentered(X + 63, Y + 26, X + 83, Y + 81, "3", 3, ST_WHITE);
    Draw_Rect(X + 16, Y + 46, X + 63, Y + 81, ST_WHITE);
    Draw_TextCentered(X + 16, Y + 46, X + 63, Y + 81, "2", 3, ST_WHITE);
  }));
}

// A combine flag is read when the box is drawn but does not cause the drawing. The new flag
// therefore shows only after another item, here the mode, has the box redrawn.
TEST_F(DmeStatusBoxesTest, TheGroupBoxIsNotRedrawnByACombineChangeAlone) {
  ShowWith(key1_, {"Global Effect@Ch1-Ch4@Combine@Ch2#false", kStatus + std::string("1010FFFFFFFFFFFF")});
  // The picture is kept as raw pixels, because the test asks only whether it changed, not what it
  // shows.
  const std::vector<RgbColor> before = st_test::Take(Box());
  Push("Global Effect@Ch1-Ch4@Combine@Ch2#true");
  Tick();
  EXPECT_EQ(st_test::Take(Box()), before);
  Push("Global Effect@Ch1-Ch4@Combiner Priority@Depth#true");
  Tick();
  EXPECT_NE(st_test::Take(Box()), before);
}

TEST_F(DmeStatusBoxesTest, ThePairBoxFollowsThePairCombineAndKeepsThePriorityNumbers) {
  // The active DME must be set before the page is shown, for it decides that the slot gets the
  // pair box.
  SetOkDmeSlot(true);
  const STBox box = {1, X, Y, X + 99, Y + 89};
  // The resizer does not hide the channels here.
  ShowWith(key1_, {"M/E-1@Key1@Processed Key@Resizer#true", kStatus + std::string("10FFFFFFFFFFFFFF")});
  ASSERT_EQ(Slot(kProcKeySlot).renderer, ST_RenderProcKeyDmePair);
  EXPECT_TRUE(DrawnAs(Box(), [&] {
    ST_DrawFrame(&box, 1, "Proc Key");
    DrawSquare(1);
  }));
  // A pair combine change alone redraws the box (the dispatcher marks it).
  Push("Global Effect@Ch1-Ch2@Combiner Priority@Depth#true");
  Tick();
  // The Tick before this has already used up the mode change, so a redraw after the next one can
  // come only from the combine flag.
  Push("Global Effect@Ch1-Ch2@Combine@Ch2#true");
  Tick();
  // The status still gives the key channel 1 alone. The "1 2" comes from the pair's combine flag,
  // not from the channels in the status.
  EXPECT_TRUE(DrawnAs(Box(), [&] {
    ST_DrawFrame(&box, 1, "Proc Key");
    ST_DrawCenterLabel(&box, "Depth", 0);
    ST_DrawBottomLabel(&box, "1 2", 0);
  }));
  // Pair Ch5-Ch6: its priority texts are drawn as they stand.
  ShowWith(key1_, {"Global Effect@Ch5-Ch6@Combine@Ch2#true", "Global Effect@Ch5-Ch6@Combiner Priority@Priority1#Ch1",
                   "Global Effect@Ch5-Ch6@Combiner Priority@Priority2#Ch2",
                   kStatus + std::string("FFFFFFFF1010FFFF")});
  // The key has channels 5 and 6, but the priority texts say Ch1 and Ch2, and those are the
  // numbers drawn.
  EXPECT_TRUE(DrawnAs(Box(), [&] {
    ST_DrawFrame(&box, 1, "Proc Key");
    Fill_Rect(X + 8, Y + 26, X + 55, Y + 61, ST_WHITE);  // front: channel 1, filled
    Draw_TextCentered(X + 8 + 37, Y + 26 + 22, X + 55, Y + 61, "1", 3, ST_BLACK);
    // Only the part of the rear square that the front one leaves visible is drawn. The square is
    // 26,36 to 73,71 and the front covers it up to 55,61, so the top edge starts at 55 and the
    // left edge at 61.
    Draw_HLine(X + 55, Y + 36, 18, ST_WHITE);  // channel 2 behind it, outlined
    Draw_VLine(X + 73, Y + 36, 36, ST_WHITE);
    Draw_HLine(X + 26, Y + 71, 48, ST_WHITE);
    Draw_VLine(X + 26, Y + 61, 10, ST_WHITE);
    Draw_TextCentered(X + 26 + 37, Y + 36 + 22, X + 73, Y + 71, "2", 3, ST_WHITE);
  }));
}

// ---- The DME Status tables --------------------------------------------------------------------------

constexpr int32_t TX = 200, TY = 165;
// The header takes 26 pixels and each of the eight rows 25. Row 7 starts at 165 + 26 + 175 = 366
// and ends at 390, which fits the table's height of 226. Rows count from 0, so channel 1 is row 0.
int32_t RowTop(int32_t n) { return TY + 26 + 25 * n; }

// Every item of the table box with a harmless value (swmenu4 waits for all of them).
std::vector<std::string> AllItems(const StatusBoxDef& row, const char* value) {
  std::vector<std::string> lines;
  // Null and empty places are passed over, since they name no item to which a value could be sent.
  for (int32_t i = 0; i < ST_ITEMS; ++i)
    if (row.items[i] && row.items[i][0]) lines.push_back(std::string(row.items[i]) + "#" + value);
  return lines;
}

TEST_F(DmeStatusBoxesTest, TheTableColoursFreeUsedAndFlaggedChannels) {
  // The flag word may follow the pairs after a blank or a comma, and both forms must give the same
  // table.
  for (const char* separator : {" ", ","}) {
    SCOPED_TRACE(std::string("separator '") + separator + "'");
    Show(table_);
    std::vector<std::string> lines = AllItems(DmeStatusPageSet[0], "Cut");
    // Channel 1 is M/E-1 Key1, channel 5 is M/E-2 Key1 and channel 8 is M/E-5 Key1. The flag word
    // is decimal with one bit per channel: 129 = 128 + 1 flags channels 8 and 1.
    lines.push_back(kStatus + std::string("10FFFFFF20FFFF50") + separator + "129");
    PushAll(lines);
    Tick();
    const bool five = build::MeCount == 5;
    // The probes lie 2 pixels inside a row, under its top line and left of the text. Channel 1 is
    // both in use and flagged, so the flag's colour must win.
    EXPECT_EQ(Probe(TX + 2, RowTop(0) + 2), 0xFF5A6Eu);          // channel 1, flagged
    EXPECT_EQ(Probe(TX + 2, RowTop(1) + 2), 0x005A6Eu);          // free
    EXPECT_EQ(Probe(TX + 2, RowTop(4) + 2), 0x00C8F0u);          // channel 5 in use
    // With four M/Es the digit 5 names no bank, so channel 8 counts as free and keeps the free
    // colour although its flag is set.
    EXPECT_EQ(Probe(TX + 2, RowTop(7) + 2), five ? 0xFF5A6Eu : 0x005A6Eu);  // M/E-5 only in swmenu5
    EXPECT_EQ(Probe(TX + 2, RowTop(1)), 0x146E82u);              // free row lines
    EXPECT_EQ(Probe(TX + 2, RowTop(1) + 24), 0x00465Au);
    EXPECT_EQ(Probe(TX + 2, RowTop(4)), 0x14DCF0u);              // used row lines
    EXPECT_EQ(Probe(TX + 58, RowTop(4) + 10), 0x006E96u);        // separators
    EXPECT_EQ(Probe(TX + 59, RowTop(4) + 10), 0x32F0FFu);
    EXPECT_EQ(Probe(TX + 2, TY + 2), 0x003241u);                 // the header
    // The column titles, each in its header cell between the separators.
    const struct {
      // The cells leave out the two-pixel separators: the first ends at 57, the lines are at 58
      // and 59, and the next cell starts at 60.
      const char* title;
      int32_t left, right;
    } titles[] = {{"DME", 0, 57}, {"Bank", 60, 137}, {"Key", 140, 217}, {"Type", 220, 399}};
    for (const auto& t : titles) {
      EXPECT_TRUE(DrawnAs({TX + t.left, TY, TX + t.right, TY + 25}, [&] {
        Fill_Rect(TX + t.left, TY, TX + t.right, TY + 25, 0x003241);
        Draw_Text(TX + t.left + 4, TY + 4, t.title, 8, 0xB4FFC8);
      })) << t.title;
    }
  }
}

TEST_F(DmeStatusBoxesTest, TheTableNamesBankKeyAndDmeWipeOfEachChannel) {
  // The last bank depends on the build, so the test names it from MeCount and uses the matching
  // digit in the status.
  const std::string last_bank = build::MeCount == 5 ? "M/E-5" : "M/E-4";
  const char last_digit = build::MeCount == 5 ? '5' : '4';
  struct Case {
    const char* name;
    const char* key_transition;  // of the last bank
    const char* off_type;
    const char* type;            // shown
  };
  const Case cases[] = {
      {"separate ON and OFF transitions read the OFF type", "Independ", "DME Wipe", "DME Wipe"},
      {"with a shared transition the OFF type does not count", "Same", "DME Wipe", "Processed Key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(table_);
    std::vector<std::string> lines = AllItems(DmeStatusPageSet[0], "Cut");
    lines.push_back("Engineering Setup@Switcher@Transition@Key Transition@" + last_bank + "#" + c.key_transition);
    // Only the OFF type of this key is set to DME Wipe, as AllItems gives "Cut" to the table's
    // items. The type shown thus tells whether the OFF item was read.
    lines.push_back(last_bank + "@Key1@Transition@OFF Transition Type#" + c.off_type);
    lines.push_back("PGM/PST@DSK3@Transition@ON Transition Type#DME Wipe");
    lines.push_back("M/E-2@Misc@Transition@Transition Type#DME Wipe");
    // The seven pairs before the last put P/P DSK3 on channel 1 and the background of M/E-2 on
    // channel 3. With digit 5 the whole value is "02FF28FFFFFFFF50 0".
    std::string status = "02FF28FFFFFFFF" + std::string(1, last_digit) + "0 0";
    lines.push_back(kStatus + status);
    PushAll(lines);
    Tick();
    // The zeroed rows stand for free channels, so only the used ones are filled in. Index 0 is
    // channel 1.
    DmeChannelRows rows = {};
    rows.bank[0] = "P/P", rows.key[0] = "DSK3", rows.type[0] = "DME Wipe";
    // A background transition belongs to the bank and not to a key, so its key column shows "---".
    rows.bank[2] = "M/E-2", rows.key[2] = "---", rows.type[2] = "DME Wipe";
    rows.bank[7] = last_bank == "M/E-5" ? "M/E-5" : "M/E-4", rows.key[7] = "Key1", rows.type[7] = c.type;
    const STBox box = {1, TX, TY, 600, 391};
    EXPECT_TRUE(DrawnAs({TX, TY, TX + 400, TY + 226}, [&] { ST_DrawDmeChannelTable(0, &box, &rows); }));
  }
}

TEST_F(DmeStatusBoxesTest, ModelFiveLeavesChannelsThreeAndFourOutAndTheSubTableNamesSubSides) {
  Show(table_);
  std::vector<std::string> lines = AllItems(DmeStatusPageSet[0], "Cut");
  // The status below puts M/E-1 Key1 to Key5 on channels 1 to 5. With model 5, rows 2 and 3, which
  // are channels 3 and 4, must look free all the same.
  lines.push_back("Engineering Setup@DME@Model@DME1#5");
  lines.push_back(kStatus + std::string("1011121314FFFFFF 0"));
  PushAll(lines);
  Tick();
  EXPECT_EQ(Probe(TX + 2, RowTop(1) + 2), 0x00C8F0u);
  EXPECT_EQ(Probe(TX + 2, RowTop(2) + 2), 0x005A6Eu);
  EXPECT_EQ(Probe(TX + 2, RowTop(3) + 2), 0x005A6Eu);
  EXPECT_EQ(Probe(TX + 2, RowTop(4) + 2), 0x00C8F0u);

  // The Sub table keeps them and knows the Sub side's background transition (user digit 9).
  Show(table_sub_);
  lines = AllItems(DmeStatusPageSetSub[0], "Cut");
  lines.push_back("M/E-1 SUB@Misc@Transition@Transition Type#DME Wipe");
  lines.push_back(kStatus + std::string("1911121314FFFFFF 0"));
  PushAll(lines);
  Tick();
  // Channel 1 has the pair "19", the background of M/E-1's Sub side. Channels 2 to 5 are Key2 to
  // Key5, whose items say "Cut", so they read Processed Key.
  DmeChannelRows rows = {};
  rows.bank[0] = "M/E-1 Sub", rows.key[0] = "---", rows.type[0] = "DME Wipe";
  for (int32_t n = 1; n <= 4; ++n) {
    static const char* const kKeys[] = {"", "Key2", "Key3", "Key4", "Key5"};
    rows.bank[n] = "M/E-1", rows.key[n] = kKeys[n], rows.type[n] = "Processed Key";
  }
  // The Sub table is 420 pixels wide to the plain table's 400 and starts 8 pixels further left.
  // The first argument of the drawing call is 1 for it and 0 for the other tables.
  const STBox box = {1, 192, TY, 618, 391};
  EXPECT_TRUE(DrawnAs({192, TY, 192 + 420, TY + 226}, [&] { ST_DrawDmeChannelTable(1, &box, &rows); }));
}

// The small table of a single system with a switcher: its own item places, no DSK3 and DSK4 of
// P/P, and the keys it has no items for (M/E-5 too) named as processed keys.
TEST_F(DmeStatusBoxesTest, TheSmallTableReadsItsOwnItemsAndNamesTheKeysItHasNoneFor) {
  // Set before the page is shown; the fixture's TearDown puts both back to 0.
  SwrModelType = ST_SINGLE_SYSTEM_TYPE;
  ActiveSwrCount = 1;
  Show(table_small_);
  std::vector<std::string> lines = AllItems(DmeStatusPageSetSmall[0], "Cut");
  // Separate ON and OFF transitions make the OFF type of M/E-4 Key2 count, and the OFF type is the
  // one set to DME Wipe below.
  lines.push_back("Engineering Setup@Switcher@Transition@Key Transition@M/E-4#Independ");
  // DSK1 is set to DME Wipe although the status names DSK3, so its type must not turn up in the
  // P/P row.
  for (const char* item : {"PGM/PST@DSK1@Transition@ON Transition Type", "M/E-1@Key2@Transition@ON Transition Type",
                           "M/E-4@Key2@Transition@OFF Transition Type", "M/E-4@Misc@Transition@Transition Type"})
    lines.push_back(std::string(item) + "#DME Wipe");
  // P/P DSK3, M/E-1 Key2, M/E-4 Key2 and its background, M/E-5 Key1 and its background, M/E-1 Key6.
  lines.push_back(kStatus + std::string("02114148505815FF 0"));
  PushAll(lines);
  Tick();
  DmeChannelRows rows = {};
  // The entries follow the pairs 02, 11, 41, 48, 50, 58 and 15 of the status. DSK3 has no item in
  // this table, so its key name is null and its type falls back to Processed Key.
  const struct {
    const char *bank, *key, *type;
  } expected[7] = {{"P/P", nullptr, "Processed Key"},  {"M/E-1", "Key2", "DME Wipe"}, {"M/E-4", "Key2", "DME Wipe"},
                   {"M/E-4", "---", "DME Wipe"},       {"M/E-5", "Key1", "Processed Key"},
                   {"M/E-5", "---", "Processed Key"}, {"M/E-1", "Key6", "Processed Key"}};
  for (int32_t n = 0; n < 7; ++n) {
    // With four M/Es the pairs 50 and 58 name no bank, so their rows stay zeroed and count as
    // free.
    if (!build::FourMe || std::string(expected[n].bank) != "M/E-5")
      rows.bank[n] = expected[n].bank, rows.key[n] = expected[n].key, rows.type[n] = expected[n].type;
  }
  const STBox box = {1, TX, TY, 600, 391};
  EXPECT_TRUE(DrawnAs({TX, TY, TX + 400, TY + 226}, [&] { ST_DrawDmeChannelTable(0, &box, &rows); }));
}

TEST_F(DmeStatusBoxesTest, SwMenu4WaitsForEveryItemOfTheTable) {
  // Only the four-M/E build waits for all items; the other would already have drawn at the first
  // check.
  if (!build::FourMe) GTEST_SKIP() << "swmenu5 draws the table from the first value";
  Show(table_);
  Push(kStatus + std::string("10FFFFFFFFFFFFFF 0"));
  Tick();
  // The header pixel tells whether the table was drawn at all. One status value is not enough, and
  // the same pixel takes the header colour once the remaining items have come.
  EXPECT_EQ(Probe(TX + 2, TY + 2), ST_BLACK);
  PushAll(AllItems(DmeStatusPageSet[0], "Cut"));
  Tick();
  EXPECT_EQ(Probe(TX + 2, TY + 2), 0x003241u);
}

// The Sub table waits too for the Sub transition item of each bank that runs MP2.
TEST_F(DmeStatusBoxesTest, SwMenu4SubTableWaitsForTheSubItemOfEachMp2Bank) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu5 draws the table from the first value";
  // The flag and the configuration text are both set before the page is shown, and the ASSERT
  // confirms that M/E-1 really counts as running MP2. Entry 0 of the flags belongs to M/E-1.
  Mp2Flag[0] = 1;
  Push("Engineering Setup@Switcher@Config@M/E Config@M/E-1#Multi Program 2");
  ASSERT_EQ(IsMp2OnMe(1), 1);
  Show(table_sub_);
  // The items come from the plain table on purpose: they lack the Sub side's transition type, so
  // exactly that one is still awaited at the first probe.
  std::vector<std::string> lines = AllItems(DmeStatusPageSet[0], "Cut");
  lines.push_back(kStatus + std::string("10FFFFFFFFFFFFFF 0"));
  PushAll(lines);
  Tick();
  EXPECT_EQ(Probe(192 + 2, TY + 2), ST_BLACK);
  Push("M/E-1 SUB@Misc@Transition@Transition Type#Cut");
  Tick();
  EXPECT_EQ(Probe(192 + 2, TY + 2), 0x003241u);
  // The fixture's own TearDown does not reset these two, so the test takes them back itself.
  Push("Engineering Setup@Switcher@Config@M/E Config@M/E-1#Standard");
  Mp2Flag[0] = 0;
}

}  // namespace

namespace {

// Returns the row set of the page's first status component, or null when it has none. The
// descriptor is untyped, and the kind is what makes the cast valid, so test it first. The record
// itself must not be null.
const StatusBoxDef* SetOf(const PageRecord* r) {
  for (const PageComponent& c : r->comp)
    if (c.kind == KIND_STATUS) return static_cast<const StatusBoxDef*>(c.descriptor);
  return nullptr;
}

// Asks for the same page id three times and expects a different record each time, depending on the
// system's state. It is a plain TEST without the harness, so it sets and clears the globals
// itself.
TEST(DmeStatusRecords, TheStatusPageShowsTheTableThatFitsTheSystem) {
  KnownSwitcherModel model;  // no compact switcher
  // No test table is installed, so the records found below do not come from AddPage.
  Page_InstallTable(nullptr);
  const PageRecord* plain = FindPage(0x33110000);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(SetOf(plain), DmeStatusPageSet);
  EXPECT_STREQ(plain->title[1], "DME Status");
  // The MP2 flag of one bank is enough to turn the request for 0x33110000 into the Sub page with
  // its own id.
  Mp2Flag[0] = 1;
  const PageRecord* sub = FindPage(0x33110000);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->id, 0x33110100u);
  EXPECT_EQ(SetOf(sub), DmeStatusPageSetSub);
  // Cleared before the switcher values are set, so the third lookup sees only the condition it is
  // about.
  Mp2Flag[0] = 0;
  SwrModelType = 256;
  ActiveSwrCount = 1;
  const PageRecord* small = FindPage(0x33110000);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->id, 0x33110200u);
  EXPECT_EQ(SetOf(small), DmeStatusPageSetSmall);
  // No TearDown follows a plain TEST, so values left here would reach the tests that run after it.
  SwrModelType = 0;
  ActiveSwrCount = 0;
}

}  // namespace
