// The wipe boxes on the Wipe pages: pictures, the position cursor and the row boxes, compared with
// the kit's drawing of their expected look (real fonts).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"
#include "tests/pages/status/status_harness.h"

namespace {

using st_test::Slot;
using st_test::StatusHarness;
using st_test::TestPage;

// Opens a status page through the harness, pushes "path#value" lines as the switcher would report
// them, lets a tick render the boxes and then reads the screen back. Single pixels are checked
// with Probe, and whole boxes with LooksLike, whose lambda draws the expected look into the same
// rectangle using the ST_ drawing calls. Slot indexes find a box on the open page, so they hold
// only after Show. The model type and split mode are globals that the tests write directly, and
// the fixture puts them back after each test.
constexpr int32_t kMainPattern = 0, kMainPosition = 1, kDirection = 2, kPatternMix = 3, kSubPattern = 4,
                  kSubPosition = 5, kMainMod = 6, kMainModulation = 7, kEdge = 8, kEdgeFill = 9, kSubMod = 10,
                  kSubModulation = 11;
// The same index as kPatternMix: the MP2 page has a shorter box set, and its slot 3 holds the
// Modify box.
constexpr int32_t kMp2Modify = 3;
// A background colour other than black, so that a box painted black would still count as drawn.
constexpr RgbColor kUntouched = 0x203040;
// The expected last row of several boxes: a label made of blanks, as distinct from a null label or
// an empty one.
const char* const kTwentyBlanks = "                    ";

// Takes the id and corners from the live slot, so the expected drawing lands exactly where the
// page put the box. Call it after Show, once the slots belong to the page under test.
STBox BoxOf(int32_t slot) {
  const STObject& o = Slot(slot);
  return STBox{o.id, o.x1, o.y1, o.x2, o.y2};
}

// A row box: frame (with its highlight and title), then the rows.
void DrawRows(const STBox* s, int32_t highlight, const char* title, const std::vector<const char*>& labels,
              uint32_t dims) {
  // The frame goes first and the rows are drawn over it. The same highlight value goes to both, so
  // a lit box has a lit frame and lit rows.
  ST_DrawFrame(s, highlight, title);
  StatusRowTable t = {};
  // The count comes straight from the list with no bound checked here; callers pass three or four
  // rows.
  t.n = static_cast<uint32_t>(labels.size());
  t.highlight = static_cast<uint32_t>(highlight);
  for (size_t i = 0; i < labels.size(); ++i) {
    t.labels[i] = labels[i];
    // Bit i dims row i, counted from the top: 0x8 dims the fourth row alone, 0x5 the first and the
    // third.
    t.dim[i] = (dims >> i) & 1;
  }
  ST_DrawTextRows(s, &t);
}

class WipeBoxesTest : public StatusHarness {
 protected:
  WipeBoxesTest() : StatusHarness(true) {}
  void TearDown() override {
    // Model type 0 and split mode 1 are what tests that set neither run with. A value left over
    // from a single-system or split case would change the boxes of the next test.
    SwrModelType = 0;
    MeSplitConfig.mode = 1;
    StatusHarness::TearDown();
  }
};

TEST_F(WipeBoxesTest, ThePositionCursorStandsAtTheWipePosition) {
  Show(pages_.me1_wipe_modify);
  // From the box's centre (250, 119), 200 units are half the inner frame: 24 pixels across and 18
  // down. H -200 gives x = 250 - 24 = 226, and V 200 moves up, to y = 119 - 18 = 101.
  PushAll({"M/E-1@Wipe@Main Modify@Position@Position#true", "M/E-1@Wipe@Main Modify@Position@Position@H Position#-200",
           "M/E-1@Wipe@Main Modify@Position@Position@V Position#200"});
  Tick();
  // The cursor square round (226, 101), the top-left corner of the 48 x 36 frame.
  for (auto [x, y] : {std::pair{225, 100}, {227, 100}, {225, 102}, {227, 102}}) EXPECT_EQ(Probe(x, y), ST_WHITE);
  // The cursor square covers x 225 to 227 and y 100 to 102, so the pixels one step to the left and
  // one step above must still be black.
  EXPECT_EQ(Probe(224, 100), 0u);
  EXPECT_EQ(Probe(225, 99), 0u);
  EXPECT_EQ(Probe(202, 77), ST_FRAME_HIGHLIGHT);

  PushAll({"M/E-1@Wipe@Main Modify@Position@Position@H Position#0", "M/E-1@Wipe@Main Modify@Position@Position@V Position#0",
           "M/E-1@Wipe@Main Modify@Position@Auto Center#true"});
  Tick();
  // With H and V at 0 the cursor is centred on (250, 119), and these are its four corners.
  for (auto [x, y] : {std::pair{249, 118}, {251, 118}, {249, 120}, {251, 120}}) EXPECT_EQ(Probe(x, y), ST_WHITE);
  EXPECT_EQ(Probe(248, 118), 0u);
  // The old cursor's corner is black again: a move has to redraw the box, not just add a second
  // cursor.
  EXPECT_EQ(Probe(225, 100), 0u);
  // The expected look here is the bottom label alone, so the last four arguments limit the
  // comparison to the label's part of the box and keep the frame and cursor out of it.
  EXPECT_TRUE(LooksLike(BoxOf(kMainPosition), [](const STBox* s) { ST_DrawBottomLabel(s, "Auto Center", 0); }, 3,
                        66, 96, 86));

  // Position off: the box is dimmed below its title.
  Push("M/E-1@Wipe@Main Modify@Position@Position#false");
  Tick();
  // The first point is on the centred cursor and the second on the corner of the inner frame, so
  // both are shown to be dimmed and not erased.
  EXPECT_EQ(Probe(249, 118), Dimmed(ST_WHITE));
  EXPECT_EQ(Probe(226, 101), Dimmed(ST_WHITE));
}

// A position beyond -200..200 would put the cursor lines outside the box onto its neighbours: the
// box keeps its last cursor instead.
TEST_F(WipeBoxesTest, APositionOutsideTheRangeKeepsTheLastCursor) {
  Show(pages_.me1_wipe_modify);
  PushAll({"M/E-1@Wipe@Main Modify@Position@Position#true", "M/E-1@Wipe@Main Modify@Position@Position@H Position#0",
           "M/E-1@Wipe@Main Modify@Position@Position@V Position#0"});
  Tick();
  // Without a cursor here to begin with, the later check that it stayed would prove nothing.
  ASSERT_EQ(Probe(249, 118), ST_WHITE);
  // At 24 pixels for 200 units, 1000 would put the cursor 120 pixels right of the centre, at x =
  // 370, which is inside the stretch scanned below.
  Push("M/E-1@Wipe@Main Modify@Position@Position@H Position#1000");
  Tick();
  EXPECT_EQ(Probe(249, 118), ST_WHITE);
  // Row 118 is the top edge of the cursor square while V stays 0, so a cursor drawn too far right
  // would cross this scan.
  for (int32_t x = 300; x < 800; ++x) ASSERT_NE(Probe(x, 118), ST_WHITE) << x;
}

TEST_F(WipeBoxesTest, PatternBoxesShowThePictureAndItsNumber) {
  Show(pages_.me1_wipe_modify);
  PushAll({"M/E-1@Wipe@Main Pattern@Pattern#12", "M/E-1@Wipe@Sub Pattern@Pattern#5",
           "M/E-1@Wipe@Pattern Mix@Pattern Mix#null"});
  Tick();
  // Checks the picture by its name. The comparison below fetches its expected picture through
  // Graphics_Pattern, the number lookup, so the two checks reach the picture by different routes.
  EXPECT_EQ(AtProbePoint("ptn/12", 120, 95), PictureProbe("ptn/12"));
  EXPECT_TRUE(LooksLike(BoxOf(kMainPattern), [](const STBox* s) {
    ST_DrawFrame(s, 0, "Main Pattern");
    ST_DrawCenterImage(s, Graphics_Pattern(12), nullptr);
    ST_DrawBottomLabel(s, "12", 0);
  }));
  // The sub pattern is dimmed while the pattern mix is off.
  EXPECT_TRUE(LooksLike(BoxOf(kSubPattern), [](const STBox* s) {
    ST_DrawFrame(s, 0, "Sub Pattern");
    ST_DrawCenterImage(s, Graphics_Pattern(5), nullptr);
    ST_DrawBottomLabel(s, "5", 0);
    // The dimming comes last so that it covers the picture and the number as well as the frame.
    ST_DrawDim(s, 0);
  }));
}

TEST_F(WipeBoxesTest, TheMp2SideTitlesThePatternAndLightsItsModifyBox) {
  // M/E-1 runs its second program, so its MP2-side pages open.
  Mp2Flag[0] = 1;
  MeMp2Flag[1] = 1;
  // The flags must be set before this call, because they decide whether the MP2 side's page opens.
  Show(pages_.me1_wipe_mp2);
  // Confirms that slot 3 really is the MP2 Modify box before its look is compared.
  EXPECT_EQ(Slot(kMp2Modify).renderer, ST_RenderWipeModifyMp2);
  // The values come from the "M/E-1 SUB" bank; lines for plain "M/E-1" belong to the main side.
  PushAll({"M/E-1 SUB@Wipe@Main Pattern@Pattern#12", "M/E-1 SUB@Wipe@Main Modify@Rotation#Angle",
           "M/E-1 SUB@Wipe@Main Modify@Multi#false"});
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kMainPattern), [](const STBox* s) {
    ST_DrawFrame(s, 0, "Pattern");
    ST_DrawCenterImage(s, Graphics_Pattern(12), nullptr);
    ST_DrawBottomLabel(s, "12", 0);
  }));
  // Two pixels in from the box corner (100, 165), where the frame line takes the highlight colour.
  EXPECT_EQ(Probe(102, 167), ST_FRAME_HIGHLIGHT);
  // 0x4 dims the third row, Multi, which was reported false. Aspect was not reported and stays
  // lit.
  EXPECT_TRUE(LooksLike(BoxOf(kMp2Modify),
                        [](const STBox* s) { DrawRows(s, 1, "Modify", {"Rot Angle", "Aspect", "Multi"}, 0x4); }));
}

// The MP2 side's Modify box lights on the Main Modify pages of the MP2 side only.
TEST_F(WipeBoxesTest, TheMp2ModifyBoxLightsOnTheMp2MainModifyPagesOnly) {
  // Both added pages use the MP2 box set, so the Modify box is also present on the Edge/Direction
  // page and just its highlight should differ.
  static const TestPage me4_modify{0x85550000, "M/E-4@Wipe@Main Modify", WipeStatusSetMp2};
  static const TestPage me1_edge{0x15540000, "M/E-1@Wipe@Edge/Direction", WipeStatusSetMp2};
  AddPage(me4_modify);
  AddPage(me1_edge);
  Mp2Flag[0] = 1;
  MeMp2Flag[1] = 1;
  // The index is the M/E number: 1 for M/E-1 and 4 for M/E-4, the two banks whose second program
  // is opened here.
  MeMp2Flag[4] = 1;
  const struct {
    const TestPage* page;
    const char* bank;
    int32_t lit;
  } cases[] = {{&pages_.me1_wipe_mp2, "M/E-1 SUB", 1}, {&me4_modify, "M/E-4 SUB", 1}, {&me1_edge, "M/E-1 SUB", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page->record.id);
    // Wipes the previous case's drawing, so that a box which draws nothing cannot pass on old
    // pixels.
    screen_.Clear(0);
    Show(*c.page);
    Push(std::string(c.bank) + "@Wipe@Main Modify@Rotation#Speed");
    Tick();
    EXPECT_TRUE(LooksLike(BoxOf(kMp2Modify), [&](const STBox* s) {
      DrawRows(s, c.lit, "Modify", {"Rot Speed", "Aspect", "Multi"}, 0);
    }));
  }
}

TEST_F(WipeBoxesTest, OnAPageOutsideTheBanksThePatternBoxHasNoFrame) {
  Show(pages_.misc_wipe);
  Push("Misc@Wipe@Main Pattern@Pattern#12");
  Tick();
  // The box corner, then the point two pixels in where a framed box has its frame line; both stay
  // black.
  EXPECT_EQ(Probe(100, 75), 0u);
  EXPECT_EQ(Probe(102, 77), 0u);
  EXPECT_TRUE(LooksLike(BoxOf(kMainPattern), [](const STBox* s) {
    ST_DrawCenterImage(s, Graphics_Pattern(12), nullptr);
    ST_DrawBottomLabel(s, "12", 0);
  }));
}

TEST_F(WipeBoxesTest, TheEdgeBoxDarkensOnlyItsSplitLabelWhileSplitIsOff) {
  Show(pages_.me1_wipe_edge);
  PushAll({"M/E-1@Wipe@Edge/Direction@Edge#Soft Border", "M/E-1@Wipe@Edge/Direction@Split#false"});
  Tick();
  EXPECT_EQ(AtProbePoint("edge_soft_border_02", 320, 185), PictureProbe("edge_soft_border_02"));
  EXPECT_TRUE(LooksLike(BoxOf(kEdge), [](const STBox* s) {
    ST_DrawFrame(s, 1, "Edge");
    ST_DrawCenterImage(s, Graphics_Image(IMG_edge_soft_border_02), nullptr);
    ST_DrawBottomLabel(s, "Split", 0);
    // Only a strip at the bottom is darkened, leaving the picture as it is, unlike ST_DrawDim over
    // a whole box. For a box from y 165 to 254 the strip runs from 235 to 251, three pixels inside
    // the lower edge.
    Fill_RectAlpha(s->x1 + 3, s->y1 + 70, s->x2 - 3, s->y2 - 3, 0, 200);
  }));
  struct Case {
    const char* edge;
    const char* picture;
    GraphicsImageId id;
  };
  // "null" is the report for no edge and has a picture of its own. With Split on, the label is
  // drawn without the dark strip.
  for (const Case& c : {Case{"Soft", "edge_soft_02", IMG_edge_soft_02}, Case{"Border", "edge_border_02", IMG_edge_border_02},
                        Case{"null", "edge_off_02", IMG_edge_off_02}}) {
    SCOPED_TRACE(c.edge);
    PushAll({std::string("M/E-1@Wipe@Edge/Direction@Edge#") + c.edge, "M/E-1@Wipe@Edge/Direction@Split#true"});
    Tick();
    EXPECT_EQ(AtProbePoint(c.picture, 320, 185), PictureProbe(c.picture));
    EXPECT_TRUE(LooksLike(BoxOf(kEdge), [&](const STBox* s) {
      ST_DrawFrame(s, 1, "Edge");
      ST_DrawCenterImage(s, Graphics_Image(c.id), nullptr);
      ST_DrawBottomLabel(s, "Split", 0);
    }));
  }
  // The single system has no split.
  SwrModelType = 256;
  // The loop's last case left the edge at "null", so the off picture is expected. Split goes from
  // true to false, yet neither the label nor the dark strip may appear.
  Push("M/E-1@Wipe@Edge/Direction@Split#false");
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kEdge), [](const STBox* s) {
    ST_DrawFrame(s, 1, "Edge");
    ST_DrawCenterImage(s, Graphics_Image(IMG_edge_off_02), nullptr);
  }));
}

// One row box and its expected look. The values are complete "path#value" lines, a null title
// draws no title, a null row has no label, and dims uses one bit for each row as in DrawRows.
struct RowsCase {
  const char* name;
  int32_t slot;
  std::vector<std::string> values;  // items of M/E-1's wipe, on its Main Modify page
  int32_t highlight;
  const char* title;
  std::vector<const char*> rows;
  uint32_t dims;
};

TEST_F(WipeBoxesTest, RowBoxesNameTheSettingsAndDimTheOnesThatAreOff) {
  const std::string main = "M/E-1@Wipe@Main Modify@", sub = "M/E-1@Wipe@Sub Modify@";
  const std::string mix = "M/E-1@Wipe@Pattern Mix@", dir = "M/E-1@Wipe@Edge/Direction@";
  // In the modulation text H, V and F have fixed places, and one that is off leaves a blank: H
  // with F gives "Mod : H   F", V alone "Mod :   V  ". Normal and Reverse both true match no
  // direction, so that row has no label. An unknown pattern mix falls back to "Mix" with all three
  // rows dimmed (0x7). Most rows stay lit until a false arrives, but Dust Mix and an unset Pairing
  // are dim from the start.
  const RowsCase cases[] = {
      {"rotation speed, no pairing", kMainMod, {main + "Rotation#Speed"}, 1, "Main Mod",
       {"Rot Speed", "Aspect", "Multi", "Pairing :  "}, 0x8},
      {"V pairing, aspect off", kMainMod, {main + "Rotation#Magnitude", main + "Aspect#false", main + "Pairing#V"}, 1,
       "Main Mod", {"Rot Mag", "Aspect", "Multi", "Pairing : V"}, 0x2},
      {"no rotation", kMainMod, {main + "Rotation#Off", main + "Pairing#H"}, 1, "Main Mod",
       {"Rotation", "Aspect", "Multi", "Pairing : H"}, 0x1},
      {"modulation H and fringe", kMainModulation,
       {main + "Modulation@H#true", main + "Modulation@V#false", main + "Modulation@Fringe#true", main + "Spring#false",
        main + "Spiral#true"},
       1, nullptr, {"Mod : H   F", "Spring", "Spiral", kTwentyBlanks}, 0x2},
      {"no modulation", kMainModulation, {main + "Modulation@H#false", main + "Spiral#false"}, 1, nullptr,
       {"Modulation", "Spring", "Spiral", kTwentyBlanks}, 0x5},
      {"direction normal", kDirection,
       {dir + "Direction@Normal#true", dir + "Direction@Reverse#false", dir + "Direction@Normal/Reverse#false",
        dir + "Pattern Limit#true"},
       0, "Direction", {"Normal", "Norm/Rev", "Pattern Limit"}, 0x2},
      {"direction reverse", kDirection, {dir + "Direction@Normal#false", dir + "Direction@Reverse#true"}, 0,
       "Direction", {"Reverse", "Norm/Rev", "Pattern Limit"}, 0x0},
      {"direction unknown", kDirection, {dir + "Direction@Normal#true", dir + "Direction@Reverse#true"}, 0,
       "Direction", {nullptr, "Norm/Rev", "Pattern Limit"}, 0x0},
      {"morphing with dust mix and full link", kPatternMix,
       {mix + "Pattern Mix#Morphing", mix + "Dust Mix#true", mix + "Main/Sub Link#Full"}, 0, "Pattern Mix",
       {"Morphing", "Dust Mix", "Full Link"}, 0x0},
      {"plus Nam", kPatternMix, {mix + "Pattern Mix#+ Nam"}, 0, "Pattern Mix", {"+ Nam", "Dust Mix", nullptr}, 0x2},
      {"minus Nam with dust mix", kPatternMix, {mix + "Pattern Mix#- Nam", mix + "Dust Mix#true"}, 0,
       "Pattern Mix", {"- Nam", "Dust Mix", nullptr}, 0x0},
      {"mix", kPatternMix, {mix + "Pattern Mix#Mix", mix + "Main/Sub Link#Semi"}, 0, "Pattern Mix",
       {"Mix", "Dust Mix", "Semi Link"}, 0x2},
      {"an unknown pattern mix", kPatternMix, {mix + "Pattern Mix#Blend", mix + "Main/Sub Link#Semi"}, 0,
       "Pattern Mix", {"Mix", "Dust Mix", "Semi Link"}, 0x7},
      {"sub modify", kSubMod, {sub + "Rotation#Angle", sub + "Multi#false", sub + "Pairing#H"}, 0, "Sub Mod",
       {"Rot Angle", "Aspect", "Multi", "Pairing : H"}, 0x4},
      {"sub modulation", kSubModulation, {sub + "Modulation@V#true", sub + "Spring#true"}, 0, nullptr,
       {"Mod :   V  ", "Spring", "Spiral", kTwentyBlanks}, 0x0},
  };
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    screen_.Clear(0);
    // Opening the page again has to forget the earlier values: the second case reports Aspect
    // false, and the third reports no Aspect and expects it lit.
    Show(pages_.me1_wipe_modify);
    PushAll(c.values);
    Tick();
    EXPECT_TRUE(LooksLike(BoxOf(c.slot), [&](const STBox* s) { DrawRows(s, c.highlight, c.title, c.rows, c.dims); }));
  }
}

TEST_F(WipeBoxesTest, TheSingleSystemHasNoSubWipeOrModulationBoxesAndThreeModifyRows) {
  SwrModelType = 256;
  // Must come before Show, so that anything a box paints replaces this colour.
  screen_.Clear(kUntouched);
  Show(pages_.me1_wipe_modify);
  // Each box that should be absent gets a value to show, so an empty screen cannot be put down to
  // missing data.
  PushAll({"M/E-1@Wipe@Pattern Mix@Pattern Mix#Mix", "M/E-1@Wipe@Sub Pattern@Pattern#5",
           "M/E-1@Wipe@Sub Modify@Position@Position#true", "M/E-1@Wipe@Main Modify@Modulation@H#true",
           "M/E-1@Wipe@Sub Modify@Rotation#Angle", "M/E-1@Wipe@Sub Modify@Modulation@H#true",
           "M/E-1@Wipe@Main Modify@Rotation#Angle"});
  Tick();
  for (int32_t slot : {kPatternMix, kSubPattern, kSubPosition, kMainModulation, kSubMod, kSubModulation}) {
    const STBox b = BoxOf(slot);
    // Counts the pixels that differ from the cleared colour; a single one means the box drew
    // something.
    EXPECT_EQ(CountOther(b.x1, b.y1, b.x2, b.y2, kUntouched), 0) << "slot " << slot;
  }
  EXPECT_TRUE(LooksLike(BoxOf(kMainMod), [](const STBox* s) {
    ST_DrawFrame(s, 1, "Main Mod");
    StatusRowTable t = {};
    // Three rows, without the Pairing row that the other systems show as their fourth.
    t.n = 3;
    t.highlight = 1;
    t.labels[0] = "Rot Angle";
    t.labels[1] = "Aspect";
    t.labels[2] = "Multi";
    ST_DrawTextRows(s, &t);
  }, 2, 2, 97, 87));
}

// One setup of bank, system type and split mode with its expected rows. A value starting with "@"
// is a crosspoint assignment of the bank; the others are items of its Edge/Direction page.
struct EdgeFillCase {
  const char* name;
  const TestPage* page;  // null: M/E-1's Edge/Direction page
  int32_t system_type;
  int32_t split_mode;
  std::vector<std::string> values;  // after "<bank>@Wipe@Edge/Direction@" (with the bank's prefix)
  std::vector<const char*> rows;
  bool dimmed;
  bool five_me_only;  // swmenu4's split system has no M/E-3
};

TEST_F(WipeBoxesTest, TheEdgeFillBoxNamesTheUtilitySourceOrTheMatte) {
  // Sources 7 and 8 on crosspoint buttons 20 and 21.
  Show(pages_.me1_wipe_edge);
  // Sent once for the whole table, so names and assignments must outlast the page changes below.
  // Button 20 leads to source 7 and the third field of its list entry, "ABC DEFGH IJKLMN". A name
  // of more than eight characters is split here at its last blank, into "ABC DEFGH" and "IJKLMN";
  // "ABCD EFG", with eight, stays on one row, as does a longer name with no blank.
  PushAll({"Engineering Setup@Panel@Xpt Assign@Source@List#7,x,ABC DEFGH IJKLMN,y",
           "Engineering Setup@Panel@Xpt Assign@Source@List#8,x,CAM 8,y",
           "Engineering Setup@Panel@Xpt Assign@Source@List#9,x,ABCDEFGHIJKL,y",
           "Engineering Setup@Panel@Xpt Assign@Assign#20,7,7", "Engineering Setup@Panel@Xpt Assign@Assign#21,8,8",
           "Engineering Setup@Panel@Xpt Assign@Assign#22,9,9",
           "Engineering Setup@Panel@Xpt Assign@Source@List#10,x,ABCD EFG,y",
           "Engineering Setup@Panel@Xpt Assign@Source@List#11,x,ABCD EFGH,y",
           "Engineering Setup@Panel@Xpt Assign@Assign#23,10,10",
           "Engineering Setup@Panel@Xpt Assign@Assign#24,11,11"});
  const int32_t split = ST_SPLIT_SYSTEM_TYPE;
  // Where both utilities are reported, they get different buttons, 20 and 21, so picking the wrong
  // one shows the long name in place of "CAM 8". In split 3, M/E-1 takes Utility 1 and PGM/PST
  // Utility 2; in split 4, PGM/PST takes Utility 1. M/E-2 in split 3 and M/E-3 in split 4 show
  // Utility 2's source under a blank title row, and their matte reads "Flat Color" even when "Mix
  // Color" is reported.
  const EdgeFillCase cases[] = {
      {"a long name over two rows", nullptr, 0, 1, {"Edge Fill#Utility2 Bus", "@UTIL2#20"},
       {"Util 2 : ", "    ABC DEFGH", "        IJKLMN"}, false},
      {"a short name", nullptr, 0, 1, {"Edge Fill#Utility2 Bus", "@UTIL2#21"}, {"Util 2 : ", "CAM 8", kTwentyBlanks},
       false},
      {"a name of eight characters on one row", nullptr, 0, 1, {"Edge Fill#Utility2 Bus", "@UTIL2#23"},
       {"Util 2 : ", "ABCD EFG", kTwentyBlanks}, false},
      {"a name of nine characters over two rows", nullptr, 0, 1, {"Edge Fill#Utility2 Bus", "@UTIL2#24"},
       {"Util 2 : ", "    ABCD", "        EFGH"}, false},
      {"a long name without a blank", nullptr, 0, 1, {"Edge Fill#Utility2 Bus", "@UTIL2#22"},
       {"Util 2 : ", "ABCDEFGHIJKL", kTwentyBlanks}, false},
      {"the single system takes Utility 1", nullptr, 256, 1, {"Edge Fill#Utility2 Bus", "@UTIL1#21", "@UTIL2#20"},
       {"Util : ", "CAM 8", kTwentyBlanks}, false},
      {"matte, edge off", nullptr, 0, 1, {"Edge#null", "Edge Fill#Matte", "Matte Adjust@Edge Matte#Mix Color"},
       {"Mix Color", "", kTwentyBlanks}, true},
      {"split 3 on M/E-1", nullptr, split, 3, {"Edge Fill#Utility2 Bus", "@UTIL1#21", "@UTIL2#20"},
       {"Util 1: ", "CAM 8", kTwentyBlanks}, false},
      {"split 3 on PGM/PST", &pages_.pgm_wipe_edge, split, 3, {"Edge Fill#Utility2 Bus", "@UTIL1#20", "@UTIL2#21"},
       {"Util 2 : ", "CAM 8", kTwentyBlanks}, false},
      {"split 3 on M/E-2", &pages_.me2_wipe_edge, split, 3, {"Edge Fill#Utility2 Bus", "@UTIL1#20", "@UTIL2#21"},
       {" ", "CAM 8", kTwentyBlanks}, false},
      {"split 4 on PGM/PST", &pages_.pgm_wipe_edge, split, 4, {"Edge Fill#Utility2 Bus", "@UTIL1#21", "@UTIL2#20"},
       {"Util 1 : ", "CAM 8", kTwentyBlanks}, false},
      {"split 4 on M/E-3", &pages_.me3_wipe_edge, split, 4, {"Edge Fill#Utility2 Bus", "@UTIL1#20", "@UTIL2#21"},
       {" ", "CAM 8", kTwentyBlanks}, false, true},
      {"the other program's split type keeps the M/E-1 rule", nullptr, build::FourMe ? 1024 : 2048, 3,
       {"Edge Fill#Utility2 Bus", "@UTIL1#20", "@UTIL2#21"}, {"Util 2 : ", "CAM 8", kTwentyBlanks}, false},
      {"split matte on M/E-2", &pages_.me2_wipe_edge, split, 3, {"Edge Fill#Matte", "Matte Adjust@Edge Matte#Mix Color"},
       {"Flat Color", "", kTwentyBlanks}, false},
      {"split 4 matte on M/E-3", &pages_.me3_wipe_edge, split, 4, {"Edge Fill#Matte", "Matte Adjust@Edge Matte#Mix Color"},
       {"Flat Color", "", kTwentyBlanks}, false, true},
  };
  for (const EdgeFillCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (build::FourMe && c.five_me_only) continue;
    // The type and mode are set before Show because the page engine consults them when it opens a
    // page.
    SwrModelType = c.system_type;
    MeSplitConfig.mode = c.split_mode;
    screen_.Clear(0);
    const TestPage& page = c.page ? *c.page : pages_.me1_wipe_edge;
    Show(page);
    const std::string bank = page.parts[0];
    std::vector<std::string> lines;
    // On M/E-1, "@UTIL2#20" becomes "M/E-1@Status@Xpt Assign@UTIL2#20", and "Edge#null" becomes
    // "M/E-1@Wipe@Edge/Direction@Edge#null".
    for (const std::string& v : c.values)
      lines.push_back(v[0] == '@' ? bank + "@Status@Xpt Assign" + v : bank + "@Wipe@Edge/Direction@" + v);
    PushAll(lines);
    Tick();
    EXPECT_TRUE(LooksLike(BoxOf(kEdgeFill), [&](const STBox* s) {
      DrawRows(s, 1, nullptr, c.rows, 0);
      // Dimmed after the rows, so the text darkens too; this is the look while the edge is off.
      if (c.dimmed) ST_DrawDim(s, 1);
    }));
  }
}

// Split mode 3 takes M/E-3 away, so the page engine opens none of its pages; the renderer still
// knows the bank: it is drawn here as the page would draw it.
TEST_F(WipeBoxesTest, SplitModeThreeGivesMe3NoMatteText) {
  SwrModelType = ST_SPLIT_SYSTEM_TYPE;
  MeSplitConfig.mode = 3;
  // The renderer takes the bank from the current page, so the id and title are set by hand in
  // place of Show.
  CurrentPageId = pages_.me3_wipe_edge.record.id;
  CurrentTitle = pages_.me3_wipe_edge.record.title;
  STObject& box = STObjects[0];
  // Clears whatever an earlier page left in the slot; value[0] therefore stays empty.
  box = STObject{};
  box.id = 1;
  box.x1 = 400, box.y1 = 165, box.x2 = 499, box.y2 = 254;
  // value[1] is the edge fill and value[2] the matte. The same matte reads "Flat Color" for M/E-3
  // in split mode 4, but here the first row must be blank.
  SafeStrCopy(box.value[1], "Matte", ST_TEXT_SIZE);
  SafeStrCopy(box.value[2], "Flat Color", ST_TEXT_SIZE);
  EXPECT_EQ(ST_RenderWipeEdgeFill(&box), 0);
  EXPECT_TRUE(LooksLike(box, [](const STBox* s) { DrawRows(s, 1, nullptr, {" ", "", kTwentyBlanks}, 0); }));
}

TEST_F(WipeBoxesTest, AUtilitySourceOutsideOneTo300LeavesTheFrame) {
  Show(pages_.me1_wipe_edge);
  // Button 300 gets a real source, so the highest accepted number has a name to show.
  PushAll({"Engineering Setup@Panel@Xpt Assign@Source@List#8,x,CAM 8,y",
           "Engineering Setup@Panel@Xpt Assign@Assign#300,8,8"});
  // 0 and 301 lie just outside the range and give the bare frame. 300 is the last accepted number
  // and must draw its rows, which shows that the upper limit is inclusive.
  for (const char* source : {"0", "301", "300"}) {
    SCOPED_TRACE(source);
    screen_.Clear(0);
    Show(pages_.me1_wipe_edge);
    PushAll({"M/E-1@Wipe@Edge/Direction@Edge Fill#Utility2 Bus", std::string("M/E-1@Status@Xpt Assign@UTIL2#") + source});
    Tick();
    if (std::string(source) == "300") {
      EXPECT_TRUE(LooksLike(BoxOf(kEdgeFill),
                            [](const STBox* s) { DrawRows(s, 1, nullptr, {"Util 2 : ", "CAM 8", kTwentyBlanks}, 0); }));
    } else {
      // The frame keeps its highlight but has no rows: neither the utility's title nor a source
      // name is drawn.
      EXPECT_TRUE(LooksLike(BoxOf(kEdgeFill), [](const STBox* s) { ST_DrawFrame(s, 1, nullptr); }));
    }
  }
}

}  // namespace
