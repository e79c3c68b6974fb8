// The DME combiner trail diagrams and output boxes of the Global Effect sets, shown on test-built
// pages and fed by the scripted server (real fonts).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "pages/status/dme_status_boxes.h"
#include "kit/text.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"
#include "tests/pages/status/render_check.h"
#include "tests/pages/status/status_harness.h"

namespace {

using st_test::DrawnAs;
using st_test::PixelRect;
using st_test::StatusHarness;
using st_test::TestPage;

// The upper diagram (100,75-499,254) and its offsets.
constexpr int32_t DX = 100 + 40, DY = 75;
// Top line of diagram row r: the base picture starts 29 below the diagram's top, the first row 8
// further down, and rows are 28 apart. RowY(0) is 112 and RowY(2) is 168. It serves the upper
// diagram; for the lower one the tests add 180.
int32_t RowY(int32_t r) { return DY + 29 + 8 + 28 * r; }

const std::string kGroup1 = "Global Effect@Ch1-Ch4@";

// A test picks one of the pages, sends server lines for it and then compares pixels. The pages
// belong to the fixture and are added once in SetUp, so a test may show them several times.
class CombinerBoxesTest : public StatusHarness {
 protected:
  CombinerBoxesTest() : StatusHarness(true) {}
  void SetUp() override {
    StatusHarness::SetUp();
    for (const TestPage* p : {&quads_, &quads_own_, &pairs_, &dual_pre_, &dual_}) AddPage(*p);
  }
  // Members of group Ch1-Ch4 from the combine flags of channels 2 to 4.
  std::vector<std::string> Combine(bool k2, bool k3, bool k4) {
    auto flag = [](bool on) { return std::string(on ? "true" : "false"); };
    // A line is a path, a # and the value. The flag of channel n joins it to channel n - 1, so
    // (true, false, true) gives the two pairs 1 + 2 and 3 + 4.
    return {kGroup1 + "Combine@Ch2#" + flag(k2), kGroup1 + "Combine@Ch3#" + flag(k3),
            kGroup1 + "Combine@Ch4#" + flag(k4)};
  }
  // The page is shown first, then the values arrive, then one Tick runs, and the pixels are
  // checked after that. A test that shows its page again sends false for an item that was on and
  // would change the picture, like Depth in the upper pairs test.
  void ShowWith(const TestPage& page, std::vector<std::string> lines) {
    Show(page);
    PushAll(lines);
    Tick();
  }
  // White pixels of the right-hand label of diagram row r.
  static int32_t RightLabel(int32_t r) { return CountColour(DX + 324, RowY(r), DX + 349, RowY(r) + 24, ST_WHITE); }

  TestPage quads_{0x42180000, "Global Effect@Ch1-Ch4@Combiner", GlobalEffectSet1};
  // Title and box set equal those of quads_, so a difference in what the two pages draw comes from
  // the page id.
  TestPage quads_own_{0x42110700, "Global Effect@Ch1-Ch4@Combiner", GlobalEffectSet1};
  TestPage pairs_{0x42190000, "Global Effect@Pairs@Combiner", GlobalEffectSet3};
  TestPage dual_pre_{0x421A0000, "Global Effect@Dual@Combiner", GlobalEffectSet6};
  TestPage dual_{0x421B0000, "Global Effect@Dual@Combiner", GlobalEffectSet8};
};

TEST_F(CombinerBoxesTest, TheQuadDiagramDrawsOneOrTwoCombinersAndTheOutputRows) {
  // Channel 3 combined with 2: one combiner over the four rows, one output.
  std::vector<std::string> lines = Combine(true, true, true);
  lines.push_back("1@DME@1@Light/Trail@Trail@Trail#false");
  ShowWith(quads_, lines);
  // The block picture is placed at DX + 103, so this point lies 49 right and 13 down inside it, at
  // (292,125) on the screen.
  EXPECT_EQ(Probe(DX + 103 + 49, RowY(0) + 13), PictureProbe("Combiner_x4"));
  // A label is judged by whether a white pixel lands in its area, which does not depend on exact
  // glyph shapes. Rows 1 to 3 are absorbed into the combiner, so no label may stand beside them.
  EXPECT_GT(RightLabel(0), 0);
  for (int32_t r = 1; r < 4; ++r) EXPECT_EQ(RightLabel(r), 0) << r;
  EXPECT_TRUE(DrawnAs({DX, DY + 162, DX + 319, DY + 174}, [] {
    Draw_TextCentered(DX, DY + 162, DX + 319, DY + 174, "Ch1 + Ch2 + Ch3 + Ch4", 3, ST_WHITE);
  }));

  // Channel 3 not combined: two pairs, "Combiner1" over rows 1-2 and "Combiner2" over rows 3-4.
  lines = Combine(true, false, true);
  lines.push_back("1@DME@1@Light/Trail@Trail@Trail#false");
  ShowWith(quads_, lines);
  EXPECT_EQ(Probe(DX + 103 + 49, RowY(0) + 13), PictureProbe("Combiner_x2"));
  EXPECT_EQ(Probe(DX + 103 + 49, RowY(2) + 13), PictureProbe("Combiner_x2"));
  EXPECT_GT(RightLabel(0), 0);
  EXPECT_EQ(RightLabel(1), 0);
  EXPECT_GT(RightLabel(2), 0);
  EXPECT_EQ(RightLabel(3), 0);
  EXPECT_TRUE(DrawnAs({DX + 111, RowY(0), DX + 200, RowY(0) + 52}, [] {
    // The label lies on top of the block picture, so the expected area is rebuilt from below:
    // base, block, text. Another order would cover the text. The block spans two rows, hence the
    // 53 lines from RowY(0).
    Blit_Surface(DX, DY + 29, Graphics_Image(IMG_Combiner_Base));
    Blit_Surface(DX + 103, RowY(0), Graphics_Image(IMG_Combiner_x2));
    Draw_TextCentered(DX + 111, RowY(0), DX + 200, RowY(0) + 53, "Combiner1", 3, ST_WHITE);
  }));
  ShowWith(quads_, lines);  // the check above drew over the whole base picture
  EXPECT_TRUE(DrawnAs({DX + 111, RowY(2), DX + 200, RowY(2) + 52}, [] {
    Blit_Surface(DX, DY + 29, Graphics_Image(IMG_Combiner_Base));
    Blit_Surface(DX + 103, RowY(0), Graphics_Image(IMG_Combiner_x2));
    Blit_Surface(DX + 103, RowY(2), Graphics_Image(IMG_Combiner_x2));
    Draw_TextCentered(DX + 111, RowY(2), DX + 200, RowY(2) + 53, "Combiner2", 3, ST_WHITE);
  }));
}

// Every member pattern the combine flags of channels 2 to 4 give: the combiner blocks, the rows that
// stay outputs and the combiner's name.
TEST_F(CombinerBoxesTest, TheQuadDiagramNamesEveryCombinationOfTheGroup) {
  // Output rows are the rows outside a block plus the first row of each block. With (true, true,
  // false) the block covers rows 0 to 2, so labels remain at 0 and 3. Three flags give eight
  // cases, and the table holds them all.
  struct Case {
    bool k2, k3, k4;
    std::vector<std::pair<int32_t, const char*>> blocks;  // first row, picture
    std::vector<int32_t> outputs;                         // rows with a right-hand label
    const char* name;
  } cases[] = {
      {false, false, false, {}, {0, 1, 2, 3}, "Off"},
      {true, false, false, {{0, "Combiner_x2"}}, {0, 2, 3}, "Ch1 + Ch2"},
      {false, true, false, {{1, "Combiner_x2"}}, {0, 1, 3}, "Ch2 + Ch3"},
      {false, false, true, {{2, "Combiner_x2"}}, {0, 1, 2}, "Ch3 + Ch4"},
      {true, true, false, {{0, "Combiner_x3"}}, {0, 3}, "Ch1 + Ch2 + Ch3"},
      {false, true, true, {{1, "Combiner_x3"}}, {0, 1}, "Ch2 + Ch3 + Ch4"},
      {true, false, true, {{0, "Combiner_x2"}, {2, "Combiner_x2"}}, {0, 2}, "Ch1 + Ch2 & Ch3 + Ch4"},
      {true, true, true, {{0, "Combiner_x4"}}, {0}, "Ch1 + Ch2 + Ch3 + Ch4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = Combine(c.k2, c.k3, c.k4);
    lines.push_back("1@DME@1@Light/Trail@Trail@Trail#false");
    ShowWith(quads_, lines);
    for (const auto& b : c.blocks) EXPECT_EQ(Probe(DX + 103 + 49, RowY(b.first) + 13), PictureProbe(b.second));
    for (int32_t r = 0; r < 4; ++r) {
      const bool output = std::find(c.outputs.begin(), c.outputs.end(), r) != c.outputs.end();
      // The comparison works both ways: a listed row must have a label and an unlisted one must
      // have none.
      EXPECT_EQ(RightLabel(r) > 0, output) << "row " << r;
    }
    EXPECT_TRUE(DrawnAs({DX, DY + 162, DX + 319, DY + 174}, [&] {
      Draw_TextCentered(DX, DY + 162, DX + 319, DY + 174, c.name, 3, ST_WHITE);
    }));
  }
}

// The pairs diagrams name the pairs that are combined, in both halves of the DME.
TEST_F(CombinerBoxesTest, ThePairsDiagramsNameTheCombinedPairs) {
  // One pair of flags drives both halves, so each diagram must turn the same pattern into its own
  // channel numbers. Pairs are joined with a comma here, whereas the quad diagram puts an
  // ampersand between its two combiners.
  struct Case {
    bool first, second;
    const char* names[2];  // Ch1-Ch4 diagram, Ch5-Ch8 diagram
  } cases[] = {
      {false, false, {"Off", "Off"}},
      {false, true, {"Ch3 + Ch4", "Ch7 + Ch8"}},
      {true, false, {"Ch1 + Ch2", "Ch5 + Ch6"}},
      {true, true, {"Ch1 + Ch2, Ch3 + Ch4", "Ch5 + Ch6, Ch7 + Ch8"}},
  };
  auto flag = [](bool on) { return std::string(on ? "true" : "false"); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names[0]);
    // The item is called Combine@Ch2 in all four pairs, as the channel is counted inside the pair:
    // for Ch7-Ch8 it joins channel 8 to channel 7.
    ShowWith(pairs_, {"Global Effect@Ch1-Ch2@Combine@Ch2#" + flag(c.first),
                      "Global Effect@Ch3-Ch4@Combine@Ch2#" + flag(c.second),
                      "Global Effect@Ch5-Ch6@Combine@Ch2#" + flag(c.first),
                      "Global Effect@Ch7-Ch8@Combine@Ch2#" + flag(c.second), "1@DME@1@Light/Trail@Trail@Trail#false",
                      "2@DME@1@Light/Trail@Trail@Trail#false"});
    for (int32_t half = 0; half < 2; ++half) {
      const int32_t y = DY + 180 * half;
      EXPECT_TRUE(DrawnAs({DX, y + 162, DX + 319, y + 174}, [&] {
        Draw_TextCentered(DX, y + 162, DX + 319, y + 174, c.names[half], 3, ST_WHITE);
      })) << "half " << half;
    }
  }
}

TEST_F(CombinerBoxesTest, AnEffectSitsBeforeTheCombinerOnlyOnModelsWithAPreProcess) {
  // The server says Pre in both cases and the model decides whether that counts. Model 3 shows the
  // effect to the right of the combiner in spite of it, model 1 to the left.
  struct Case {
    const char* model;
    bool pre;
  };
  for (const Case& c : {Case{"3", false}, Case{"1", true}}) {
    SCOPED_TRACE(std::string("DME1 model ") + c.model);
    std::vector<std::string> lines = Combine(false, false, false);
    lines.push_back(std::string("Engineering Setup@DME@Model@DME1#") + c.model);
    lines.push_back("1@DME@1@Light/Trail@Trail@Trail#true");
    lines.push_back("1@DME@1@Light/Trail@Trail@Combine Process#Pre");
    lines.push_back("1@DME@1@Light/Trail@Wind@Wind#true");  // the first effect that is on counts
    ShowWith(quads_, lines);
    if (c.pre) {
      // Both sides are probed, since looking at one would miss an effect drawn twice. With the
      // effect on the left, the right side shows its "off" picture; with the effect on the right,
      // the left side shows the plain base.
      EXPECT_EQ(Probe(DX + 5 + 2, RowY(0) + 13), PictureProbe("Combiner_Trail_Pre"));
      EXPECT_EQ(Probe(DX + 210 + 2, RowY(0) + 13), PictureProbe("Combiner_Trail_Off"));
    } else {
      EXPECT_EQ(Probe(DX + 210 + 2, RowY(0) + 13), PictureProbe("Combiner_Trail_Post"));
      EXPECT_EQ(Probe(DX + 5 + 2, RowY(0) + 13), PictureProbe("Combiner_Base"));
    }
    // The text begins 28 pixels into the effect picture on either side: 5 + 28 = 33 and 210 + 28 =
    // 238.
    const int32_t tx = c.pre ? DX + 33 : DX + 238;
    EXPECT_TRUE(DrawnAs({tx, RowY(0), tx + 48, RowY(0) + 25}, [&] {
      Blit_Surface(DX, DY + 29, Graphics_Image(IMG_Combiner_Base));
      if (c.pre)
        Blit_Surface(DX + 5, RowY(0), Graphics_Image(IMG_Combiner_Trail_Pre));
      else
        Blit_Surface(DX + 210, RowY(0), Graphics_Image(IMG_Combiner_Trail_Post));
      Draw_TextCentered(tx, RowY(0), tx + 48, RowY(0) + 25, "Trail", 3, ST_WHITE);
    }));
  }
}

TEST_F(CombinerBoxesTest, TheGroupPageOfItsOwnDrawsNoDiagramAndNoLaterOutputs) {
  std::vector<std::string> lines = Combine(true, true, true);
  lines.push_back("1@DME@1@Light/Trail@Trail@Trail#false");
  lines.push_back(kGroup1 + "Brick@Brick#false");
  ShowWith(quads_own_, lines);
  // No pixel other than black means that the box was not drawn at all, not even its frame.
  EXPECT_EQ(CountOther(100, 75, 499, 254, ST_BLACK), 0);   // the diagram
  EXPECT_EQ(CountOther(600, 75, 699, 164, ST_BLACK), 0);   // Ch2 Out
  EXPECT_GT(CountOther(500, 75, 599, 164, ST_BLACK), 0);   // Ch1 Out still draws

  // The Ch5-Ch8 group's own page leaves its diagram and later outputs, and draws those of Ch1-Ch4.
  static const TestPage own_5to8{0x42210700, "Global Effect@Ch5-Ch8@Combiner", GlobalEffectSet1};
  AddPage(own_5to8);
  // The checks for black areas need an empty screen, as pixels left by the page shown before would
  // count as drawn.
  screen_.Clear(0);
  // The Ch1-Ch4 values stay in the list, because this page still has to draw that group's diagram
  // and outputs.
  lines.push_back("2@DME@1@Light/Trail@Trail@Trail#false");
  lines.push_back("Global Effect@Ch5-Ch8@Brick@Brick#false");
  ShowWith(own_5to8, lines);
  EXPECT_EQ(CountOther(100, 255, 499, 434, ST_BLACK), 0);  // the Ch5-Ch8 diagram
  EXPECT_EQ(CountOther(600, 255, 699, 344, ST_BLACK), 0);  // Ch6 Out
  EXPECT_GT(CountOther(500, 255, 599, 344, ST_BLACK), 0);  // Ch5 Out
  EXPECT_GT(CountOther(100, 75, 499, 254, ST_BLACK), 0);   // the Ch1-Ch4 diagram
  EXPECT_GT(CountOther(600, 75, 699, 164, ST_BLACK), 0);   // Ch2 Out
}

// The same rectangle as OutRect, here in the type the drawing helpers take and there in the type
// DrawnAs takes. The two must agree, or the expected picture is drawn in one place and compared in
// another.
STBox OutBox(int32_t x, int32_t y) { return STBox{1, x, y, x + 99, y + 89}; }
PixelRect OutRect(int32_t x, int32_t y) { return {x, y, x + 99, y + 89}; }

void ExpectDimmedSquare(int32_t x, int32_t y, const char* title, int32_t n) {
  const STBox b = OutBox(x, y);
  EXPECT_TRUE(DrawnAs(OutRect(x, y), [&] {
    ST_DrawFrame(&b, 0, title);
    Draw_Rect(x + 26, y + 36, x + 73, y + 71, ST_WHITE);
    Draw_TextCentered(x + 63, y + 58, x + 73, y + 71, std::to_string(n).c_str(), 3, ST_WHITE);
    // The dark layer goes on last and covers the square with its number, but not the title. Drawn
    // earlier, it would leave the outline and the number at full brightness.
    Fill_RectAlpha(x + 26, y + 36, x + 73, y + 71, ST_BLACK, 200);
  })) << title;
}

// An output box drawn as its unlit frame and a symbol.
template <typename Symbol>
void ExpectOut(int32_t x, int32_t y, const char* title, Symbol symbol) {
  // The symbol callback gets the box, so the drawing helpers can place themselves inside it. The
  // comparison covers the whole box and not just the symbol, so a stray pixel anywhere in it fails
  // as well.
  const STBox b = OutBox(x, y);
  EXPECT_TRUE(DrawnAs(OutRect(x, y), [&] {
    ST_DrawFrame(&b, 0, title);
    symbol(b);
  })) << title;
}

void ExpectModeStep(int32_t x, int32_t y, const char* title, const char* word, const char* list) {
  ExpectOut(x, y, title, [&](const STBox& b) {
    ST_DrawCenterLabel(&b, word, 0);
    ST_DrawBottomLabel(&b, list, 0);
  });
}

TEST_F(CombinerBoxesTest, OutputBoxesOfTwoPairsAndOfAChainOfFour) {
  const std::string priority = kGroup1 + "Combiner Priority@";
  // Two pairs: Ch1 Out shows Combiner1, Ch3 Out Combiner2, Ch2 and Ch4 Out are taken over.
  std::vector<std::string> lines = Combine(true, false, true);
  // With two combiners the outputs follow the items named Combiner1 and Combiner2, one for each
  // pair; the unnumbered names belong to a single combination.
  lines.push_back(priority + "Combiner1 Mix#true");
  lines.push_back(priority + "Combiner2 Depth#true");
  lines.push_back(kGroup1 + "Brick@Brick#false");
  ShowWith(quads_, lines);
  ExpectModeStep(500, 75, "Ch1 Out", "Mix", "1 2");
  ExpectDimmedSquare(600, 75, "Ch2 Out", 2);
  ExpectModeStep(500, 165, "Ch3 Out", "Depth", "3 4");
  ExpectDimmedSquare(600, 165, "Ch4 Out", 4);

  // A chain of four: Ch1 Out shows the whole chain, the others are taken over.
  lines = Combine(true, true, true);
  // The chain of four goes by the unnumbered Auto. Combiner1 Mix was sent as true for the picture
  // before and is not taken back, yet Ch1 Out must now say Auto.
  lines.push_back(priority + "Auto#true");
  ShowWith(quads_, lines);
  ExpectModeStep(500, 75, "Ch1 Out", "Auto", "1 2 3 4");
  ExpectDimmedSquare(600, 75, "Ch2 Out", 2);
  ExpectDimmedSquare(500, 165, "Ch3 Out", 3);
  ExpectDimmedSquare(600, 165, "Ch4 Out", 4);
}

void ExpectSquare(int32_t x, int32_t y, const char* title, int32_t n) {
  ExpectOut(x, y, title, [&](const STBox& b) { ST_DrawChannelSquare(&b, 1, n); });
}

void ExpectStack(int32_t x, int32_t y, const char* title, int32_t s1, int32_t s2, int32_t s3) {
  ExpectOut(x, y, title, [&](const STBox& b) { ST_DrawPriorityStack(&b, 1, s1, s2, s3, 0); });
}

// What one output box shows: its channel's square (dimmed or not), a mode word over a list, a
// pair stack (the two front codes) or a brick of three from the channel.
struct Look {
  enum Kind { kSquare, kDim, kMode, kStack, kBrick } kind;
  // The tables below fill these fields by position, so their order matters. The mode look uses
  // word and list, the brick look word alone. The slot s1 stands last so that a stack of two can
  // leave it at 0.
  const char* word = nullptr;
  const char* list = nullptr;
  // A slot holds a channel number, with ST_CH_FRONT or ST_CH_SHADOW added for a marked channel, or
  // 0 when it is empty.
  int32_t s2 = 0, s3 = 0;
  int32_t s1 = 0;  // the back slot, taken by the first channel of a stack of three
};

void ExpectLook(int32_t n, const Look& look) {
  // Odd outputs stand on the left and even ones on the right, with 1 and 2 in the upper line: n =
  // 3 gives (500,165). The formula fits channels 1 to 4.
  const int32_t x = n % 2 ? 500 : 600, y = n <= 2 ? 75 : 165;
  const std::string title = "Ch" + std::to_string(n) + " Out";
  switch (look.kind) {
    case Look::kSquare: return ExpectSquare(x, y, title.c_str(), n);
    case Look::kDim: return ExpectDimmedSquare(x, y, title.c_str(), n);
    case Look::kMode: return ExpectModeStep(x, y, title.c_str(), look.word, look.list);
    case Look::kStack: return ExpectStack(x, y, title.c_str(), look.s1, look.s2, look.s3);
    case Look::kBrick:
      // The brick is named by its first channel, so the table need not repeat it: the brick
      // expected in Ch2 Out starts at channel 2.
      return ExpectOut(x, y, title.c_str(), [&](const STBox& b) { ST_DrawBrick3(&b, 1, n + ST_CH_FRONT, look.word); });
  }
}

// The outputs of group Ch1-Ch4 when a combination starts at channel 2 or 3.
TEST_F(CombinerBoxesTest, OutputsTwoAndThreeShowTheCombinationsThatStartThere) {
  const Look square{Look::kSquare}, dim{Look::kDim};
  // The lines are written without the group, which the loop adds. In a combination the first
  // output shows the result and the later ones are dim; a channel outside it keeps its plain
  // square.
  struct Case {
    const char* name;
    bool k2, k3, k4;
    std::vector<std::string> lines;  // the group's items set "true" or to a priority
    Look outputs[4];
  } cases[] = {
      {"channels 2 and 3: Ch2 Out stacks them by Ch2 Shadow", false, true, false,
       {"Combiner Priority@Priority1#Ch3", "Combiner Priority@Priority2#Ch2", "Shadow@Ch2 Shadow#true"},
       {square, {Look::kStack, nullptr, nullptr, 3 + ST_CH_FRONT, 2 + ST_CH_SHADOW}, dim, square}},
      {"channels 2 to 4: the mode word", false, true, true, {"Combiner Priority@Depth#true"},
       {square, {Look::kMode, "Depth", "2 3 4"}, dim, dim}},
      {"channels 2 to 4 with Brick: their brick of three", false, true, true,
       {"Combiner Priority@Depth#true", "Brick@Brick#true"}, {square, {Look::kBrick, "Depth"}, dim, dim}},
      {"channels 3 and 4: Ch3 Out stacks them by Ch3 Shadow", false, false, true,
       {"Combiner Priority@Priority1#Ch4", "Combiner Priority@Priority2#Ch3", "Shadow@Ch3 Shadow#true"},
       {square, square, {Look::kStack, nullptr, nullptr, 4 + ST_CH_FRONT, 3 + ST_CH_SHADOW}, dim}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = Combine(c.k2, c.k3, c.k4);
    // The cases share one page, so the switches are sent as false first and the case's own lines
    // follow. In the opposite order the false would undo what the case turns on.
    for (const char* item : {"Brick@Brick", "Shadow@Ch1 Shadow", "Shadow@Ch2 Shadow", "Shadow@Ch3 Shadow",
                             "Combiner Priority@Auto", "Combiner Priority@Mix", "Combiner Priority@Depth"})
      lines.push_back(kGroup1 + item + "#false");
    for (const std::string& line : c.lines) lines.push_back(kGroup1 + line);
    ShowWith(quads_, lines);
    for (int32_t n = 1; n <= 4; ++n) ExpectLook(n, c.outputs[n - 1]);
  }
}

// The shadow marks of Ch1 Out over three channels and of Ch3 Out over the second pair, and a
// Brick that takes Ch3 Out over.
TEST_F(CombinerBoxesTest, TheFirstAndThirdOutputsMarkTheirShadowsAndABrickDimsTheThird) {
  const Look square{Look::kSquare}, dim{Look::kDim};
  // With three channels the item is Ch2 Shadow but the mark falls on channel 3, which holds
  // Priority2; the three priorities fill s1, s2 and s3 in that order. With two pairs, Ch1 Out has
  // no shadow and its pair takes s1 and s2, while the shadowed pair of Ch3 Out takes s2 and s3.
  struct Case {
    const char* name;
    bool k2, k3, k4;
    std::vector<std::string> lines;
    Look outputs[4];
  } cases[] = {
      {"channels 1 to 3: Ch2 Shadow marks channel 3", true, true, false,
       {"Combiner Priority@Priority1#Ch1", "Combiner Priority@Priority2#Ch3", "Combiner Priority@Priority3#Ch2",
        "Shadow@Ch2 Shadow#true"},
       {{Look::kStack, nullptr, nullptr, 3 + ST_CH_SHADOW, 2, 1 + ST_CH_FRONT}, dim, dim, square}},
      {"two pairs: Ch3 Out stacks Combiner2 by Ch3 Shadow", true, false, true,
       {"Combiner Priority@Combiner1 Priority1#Ch1", "Combiner Priority@Combiner1 Priority2#Ch2",
        "Combiner Priority@Combiner2 Priority1#Ch4", "Combiner Priority@Combiner2 Priority2#Ch3",
        "Shadow@Ch3 Shadow#true"},
       {{Look::kStack, nullptr, nullptr, 2, 0, 1 + ST_CH_FRONT}, dim,
        {Look::kStack, nullptr, nullptr, 4 + ST_CH_FRONT, 3 + ST_CH_SHADOW}, dim}},
      {"channels 3 and 4 under Brick", false, false, true, {"Brick@Brick#true", "Combiner Priority@Depth#true"},
       {square, square, dim, dim}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = Combine(c.k2, c.k3, c.k4);
    // This list also names the Combiner1 and Combiner2 modes, because the two-pair case expects
    // stacks, and a numbered mode that is on would show its word instead.
    for (const char* item : {"Brick@Brick", "Shadow@Ch1 Shadow", "Shadow@Ch2 Shadow", "Shadow@Ch3 Shadow",
                             "Combiner Priority@Auto", "Combiner Priority@Mix", "Combiner Priority@Depth",
                             "Combiner Priority@Combiner1 Auto", "Combiner Priority@Combiner1 Mix",
                             "Combiner Priority@Combiner1 Depth", "Combiner Priority@Combiner2 Auto",
                             "Combiner Priority@Combiner2 Mix", "Combiner Priority@Combiner2 Depth"})
      lines.push_back(kGroup1 + item + "#false");
    for (const std::string& line : c.lines) lines.push_back(kGroup1 + line);
    ShowWith(quads_, lines);
    for (int32_t n = 1; n <= 4; ++n) ExpectLook(n, c.outputs[n - 1]);
  }
}

// The two-channel DME's outputs follow members 1 and 2 of group Ch1-Ch4.
TEST_F(CombinerBoxesTest, TheTwoChannelOutputsShowTheirPairOrTheirOwnChannel) {
  const Look square{Look::kSquare}, dim{Look::kDim};
  // Channel 4 is left uncombined in this test. In the last case channel 2 is joined to 3, so Ch1
  // Out keeps its square while Ch2 Out is dimmed, although channels 1 and 2 are not a pair.
  struct Case {
    const char* name;
    bool k2, k3;
    std::vector<std::string> lines;
    Look outputs[2];
  } cases[] = {
      {"nothing combined", false, false, {}, {square, square}},
      {"the pair in Mix", true, false, {"Combiner Priority@Mix#true"}, {{Look::kMode, "Mix", "1 2"}, dim}},
      {"the pair's priorities, shadowed", true, false,
       {"Combiner Priority@Priority1#Ch2", "Combiner Priority@Priority2#Ch1", "Shadow@Ch1 Shadow#true"},
       {{Look::kStack, nullptr, nullptr, 2 + ST_CH_FRONT, 1 + ST_CH_SHADOW}, dim}},
      {"channel 2 combined with 3 only", false, true, {}, {square, dim}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = Combine(c.k2, c.k3, false);
    lines.push_back("1@DME@1@Light/Trail@Trail@Trail#false");
    for (const char* item : {"Combiner Priority@Auto", "Combiner Priority@Mix", "Shadow@Ch1 Shadow"})
      lines.push_back(kGroup1 + item + "#false");
    for (const std::string& line : c.lines) lines.push_back(kGroup1 + line);
    ShowWith(dual_, lines);
    for (int32_t n = 1; n <= 2; ++n) ExpectLook(n, c.outputs[n - 1]);
  }
}

TEST_F(CombinerBoxesTest, ABrickOfThreeFillsItsTopFaceAndLeavesTheFourthChannel) {
  std::vector<std::string> lines = Combine(true, true, false);
  lines.push_back(kGroup1 + "Brick@Brick#true");
  ShowWith(quads_, lines);
  EXPECT_EQ(Probe(500 + 50, 75 + 30), ST_WHITE);  // the filled top face
  EXPECT_EQ(Probe(500 + 16, 75 + 60), ST_WHITE);  // the front face's left edge
  ExpectDimmedSquare(600, 75, "Ch2 Out", 2);
  ExpectDimmedSquare(500, 165, "Ch3 Out", 3);
  const STBox b = OutBox(600, 165);
  // The same steps as in ExpectDimmedSquare but without the dark layer, because channel 4 is
  // outside the brick and keeps its own output.
  EXPECT_TRUE(DrawnAs(OutRect(600, 165), [&] {
    ST_DrawFrame(&b, 0, "Ch4 Out");
    Draw_Rect(600 + 26, 165 + 36, 600 + 73, 165 + 71, ST_WHITE);
    Draw_TextCentered(600 + 63, 165 + 58, 600 + 73, 165 + 71, "4", 3, ST_WHITE);
  }));
}

TEST_F(CombinerBoxesTest, PairOutputsCountTheUpperPairsPrioritiesWithinTheirDme) {
  ShowWith(pairs_, {"Global Effect@Ch5-Ch6@Combine@Ch2#true", "Global Effect@Ch5-Ch6@Combiner Priority@Depth#true"});
  ExpectModeStep(500, 255, "Ch5 Out", "Depth", "5 6");
  ExpectDimmedSquare(600, 255, "Ch6 Out", 6);

  // Without a mode the stack names channels 5 and 6 for the pair's priorities Ch1 and Ch2.
  ShowWith(pairs_, {"Global Effect@Ch5-Ch6@Combine@Ch2#true", "Global Effect@Ch5-Ch6@Combiner Priority@Depth#false",
                    "2@DME@1@Light/Trail@Trail@Trail#false",
                    "Global Effect@Ch5-Ch6@Combiner Priority@Priority1#Ch2",
                    "Global Effect@Ch5-Ch6@Combiner Priority@Priority2#Ch1"});
  // Priority1 names Ch2 of the pair, which is channel 4 + 2 = 6, and Priority2 names Ch1, which is
  // channel 5. With no shadow the two fill the first and second slots of the stack.
  const STBox b = OutBox(500, 255);
  EXPECT_TRUE(DrawnAs(OutRect(500, 255), [&] {
    ST_DrawFrame(&b, 0, "Ch5 Out");
    ST_DrawPriorityStack(&b, 1, 6 + ST_CH_FRONT, 5, 0, 0);
  }));
  // The pairs diagram: the combined pair is one block, named with its channels.
  EXPECT_EQ(Probe(DX + 103 + 49, RowY(0) + 180 + 13), PictureProbe("Combiner_x2"));
  EXPECT_TRUE(DrawnAs({DX, DY + 180 + 162, DX + 319, DY + 180 + 174}, [] {
    Draw_TextCentered(DX, DY + 180 + 162, DX + 319, DY + 180 + 174, "Ch5 + Ch6", 3, ST_WHITE);
  }));
}

TEST_F(CombinerBoxesTest, TheTwoChannelDiagramAlwaysHonoursThePreBit) {
  // On the quad page model 3 put the effect to the right of the combiner even with Pre; here the
  // same model must give the left picture. The effect is on channel 2, hence row 1.
  ShowWith(dual_pre_, {"Engineering Setup@DME@Model@DME1#3", "1@DME@2@Light/Trail@KF Strobe@KF Strobe#true",
                       "1@DME@2@Light/Trail@KF Strobe@Combine Process#Pre"});
  EXPECT_EQ(Probe(DX + 5 + 2, RowY(1) + 13), PictureProbe("Combiner_Trail_Pre"));
  EXPECT_TRUE(DrawnAs({DX + 33, RowY(1), DX + 81, RowY(1) + 25}, [] {
    // The two-channel diagram has a base picture of its own, so the expected area starts from that
    // one.
    Blit_Surface(DX, DY + 29, Graphics_Image(IMG_Combiner_Base_e));
    Blit_Surface(DX + 5, RowY(1), Graphics_Image(IMG_Combiner_Trail_Pre));
    Draw_TextCentered(DX + 33, RowY(1), DX + 81, RowY(1) + 25, "KF Strb", 3, ST_WHITE);
  }));
}

// Every pairs output box: a pair not combined shows both channels' squares; a combined pair shows
// its mode word or its priorities on the first output (the upper pairs count theirs within their
// DME) and the second output taken over.
TEST_F(CombinerBoxesTest, EveryPairOutputShowsItsPairOrItsOwnChannel) {
  // The priorities are the texts the server sends, front and behind the channels they must lead
  // to. Ch3-Ch4 sends Ch4 for channel 4 but Ch7-Ch8 sends Ch2 for channel 8, so the table states
  // both.
  struct Pair {
    const char* name;
    const char* list;
    const char* priorities[2];
    int32_t front, behind;  // the channels the priorities name
    bool shadow;
  };
  const Pair pairs[] = {
      {"Ch1-Ch2", "1 2", {"Ch2", "Ch1"}, 2, 1, true},
      {"Ch3-Ch4", "3 4", {"Ch4", "Ch3"}, 4, 3, false},
      {"Ch5-Ch6", "5 6", {"Ch1", "Ch2"}, 5, 6, false},
      {"Ch7-Ch8", "7 8", {"Ch2", "Ch1"}, 8, 7, true},
  };
  enum Shows { kSquares, kMix, kPriorities };
  for (Shows shows : {kSquares, kMix, kPriorities}) {
    SCOPED_TRACE(shows);
    std::vector<std::string> lines = {"1@DME@1@Light/Trail@Trail@Trail#false", "2@DME@1@Light/Trail@Trail@Trail#false"};
    for (const Pair& p : pairs) {
      const std::string g = std::string("Global Effect@") + p.name + "@";
      lines.push_back(g + "Combine@Ch2#" + (shows == kSquares ? "false" : "true"));
      // The modes are written out in each round. The Mix round turns its item on, and unless the
      // next round sends false the mode word would stand where the priorities are expected.
      lines.push_back(g + "Combiner Priority@Auto#false");
      lines.push_back(g + "Combiner Priority@Mix#" + (shows == kMix ? "true" : "false"));
      lines.push_back(g + "Combiner Priority@Depth#false");
      // The priorities are sent in all rounds, so the Mix round also shows that a mode goes before
      // them.
      lines.push_back(g + "Combiner Priority@Priority1#" + p.priorities[0]);
      lines.push_back(g + "Combiner Priority@Priority2#" + p.priorities[1]);
      lines.push_back(g + "Shadow@Ch1 Shadow#" + (p.shadow ? "true" : "false"));
    }
    ShowWith(pairs_, lines);
    for (int32_t i = 0; i < 4; ++i) {
      const Pair& p = pairs[i];
      // Each pair stands 90 lines below the one before. Ch5-Ch6 is i = 2, which gives y = 255 and
      // first = 5.
      const int32_t y = 75 + 90 * i, first = 2 * i + 1;
      const std::string titles[2] = {"Ch" + std::to_string(first) + " Out", "Ch" + std::to_string(first + 1) + " Out"};
      SCOPED_TRACE(p.name);
      switch (shows) {
        case kSquares:
          ExpectSquare(500, y, titles[0].c_str(), first);
          ExpectSquare(600, y, titles[1].c_str(), first + 1);
          break;
        case kMix:
          ExpectModeStep(500, y, titles[0].c_str(), "Mix", p.list);
          ExpectDimmedSquare(600, y, titles[1].c_str(), first + 1);
          break;
        case kPriorities:
          ExpectOut(500, y, titles[0].c_str(), [&](const STBox& b) {
            // A shadowed pair moves on by one slot: the first stays empty, the front channel takes
            // the second and the marked channel the third. Ch7-Ch8 gives 0, 8 as front, 7 as
            // shadow. Without a shadow the pair takes the first two slots.
            if (p.shadow)
              ST_DrawPriorityStack(&b, 1, 0, p.front + ST_CH_FRONT, p.behind + ST_CH_SHADOW, 0);
            else
              ST_DrawPriorityStack(&b, 1, p.front + ST_CH_FRONT, p.behind, 0, 0);
          });
          ExpectDimmedSquare(600, y, titles[1].c_str(), first + 1);
          break;
      }
    }
  }
}

// The second DME's two-channel diagram: its own title and channel labels, its combined pair's
// block and name, and an effect before the combiner by its pre bit alone.
TEST_F(CombinerBoxesTest, TheSecondDmesTwoChannelDiagramNamesChannelsFiveAndSix) {
  const int32_t LY = DY + 180;  // the lower diagram
  // RowY is tied to the upper diagram, so this is the same sum for the lower one, 180 lines
  // further down: row_y(0) is 292.
  auto row_y = [&](int32_t r) { return LY + 29 + 8 + 28 * r; };
  ShowWith(dual_pre_, {"Global Effect@Ch5-Ch8@Combine@Ch6#true", "Global Effect@Ch5-Ch8@Combine@Ch7#false",
                       "Global Effect@Ch5-Ch8@Combine@Ch8#false", "Engineering Setup@DME@Model@DME2#3",
                       "2@DME@1@Light/Trail@Trail@Trail#true", "2@DME@2@Light/Trail@Trail@Trail#false",
                       "2@DME@2@Light/Trail@Wind@Wind#true", "2@DME@2@Light/Trail@Wind@Combine Process#Pre"});
  EXPECT_TRUE(DrawnAs({107, LY + 7, 300, LY + 20},
                      [&] { Draw_Text(107, LY + 7, "Combiner Ch5 - Ch6", 3, ST_WHITE); }));
  EXPECT_EQ(Probe(DX + 103 + 49, row_y(0) + 13), PictureProbe("Combiner_x2"));
  // The Trail on channel 5 comes without a Pre value and stays on the right, while the Wind on
  // channel 6 carries Pre and must move to the left although DME2 is model 3. The two rows thus
  // show both placements in one picture.
  EXPECT_EQ(Probe(DX + 210 + 2, row_y(0) + 13), PictureProbe("Combiner_Trail_Post"));
  EXPECT_EQ(Probe(DX + 5 + 2, row_y(1) + 13), PictureProbe("Combiner_Trail_Pre"));
  // The paths call these channels 1 and 2 of the second DME, but the labels must count on from the
  // first one and say Ch5 and Ch6.
  for (int32_t r = 0; r < 2; ++r) {
    const std::string label = "Ch" + std::to_string(5 + r);
    EXPECT_TRUE(DrawnAs({DX - 30, row_y(r), DX - 5, row_y(r) + 25}, [&] {
      Draw_TextCentered(DX - 30, row_y(r), DX - 5, row_y(r) + 25, label.c_str(), 3, ST_WHITE);
    })) << label;
  }
  // Row 0 carries the one output label of the combined pair, named after its first channel.
  EXPECT_TRUE(DrawnAs({DX + 324, row_y(0), DX + 349, row_y(0) + 25}, [&] {
    Draw_TextCentered(DX + 324, row_y(0), DX + 349, row_y(0) + 25, "Ch5", 3, ST_WHITE);
  }));
  EXPECT_TRUE(DrawnAs({DX, LY + 162, DX + 319, LY + 174}, [&] {
    Draw_TextCentered(DX, LY + 162, DX + 319, LY + 174, "Ch5 + Ch6", 3, ST_WHITE);
  }));
}

}  // namespace
