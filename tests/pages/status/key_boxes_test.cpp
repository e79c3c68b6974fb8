// The key boxes on the key pages: each box is compared with the kit's drawing of what it should
// show (real fonts), and images are told apart by the generated pictures' colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "build4/key_flags.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/graphics.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"
#include "tests/pages/status/status_harness.h"

namespace {

using st_test::Slot;
using st_test::StatusHarness;
using st_test::TestPage;

// The numbers are the slot indexes given to Slot(). On the screen the boxes stand side by side,
// 100 pixels wide: the tests probe slot 0 at x 100 to 199, slot 2 at 300 to 399 and slot 4 at 500
// to 599, with rows 75 to 164.
constexpr int32_t kType = 0, kParams = 1, kEdge = 2, kMainMask = 3, kSubMask = 4, kVideo = 5, kFill = 6,
                  kSource = 7;
// Tests that expect a box to be missing clear the screen to this colour before Show. CountOther
// then counts the pixels that differ from it, so 0 means that nothing was drawn there.
constexpr RgbColor kUntouched = 0x203040;
// The split system type of the other program (swmenu5 splits on 1024, swmenu4 on 2048).
constexpr int32_t kOtherSplitType = build::FourMe ? 1024 : 2048;

// swmenu4 shows the Edge box of M/E-2 Key3 on type 2048 only while the key has processed-key pages.
void GiveKeyProcessedKeyPages(int32_t flag) {
  // Indexes count from zero, so row 1 is M/E-2 and column 2 is Key3. In swmenu5 the call does
  // nothing, but the statement is still compiled because this is not a template, so the table must
  // be declared in both programs.
  if constexpr (build::FourMe) MeKeyFlagTable[1][2] = flag;
}

// Takes the rectangle from the page's own object, so the expected drawing lands where the real box
// is. A wrong position would therefore move both; the fixed coordinates in the Probe and
// CountOther checks are what pin the place.
STBox BoxOf(int32_t slot) {
  const STObject& o = Slot(slot);
  return STBox{o.id, o.x1, o.y1, o.x2, o.y2};
}

// Adds to the harness what several tests share: the reset of the system type and a small set of
// crosspoint names.
class KeyBoxesTest : public StatusHarness {
 protected:
  KeyBoxesTest() : StatusHarness(true) {}
  void TearDown() override {
    // SwrModelType is a global that some tests set to choose a system. Without this reset the next
    // test would run on the system chosen here.
    SwrModelType = 0;
    StatusHarness::TearDown();
  }
  // Crosspoint source names as the panel's list reports them, and button 3's sources.
  void PushSourceNames() {
    // Source 3 is CAM 3 and source 5 is KEY 5. The Assign line gives button 3 the pair 3 and 5, so
    // the same button can lead to CAM 3 as a fill and to KEY 5 as a key source.
    PushAll({"Engineering Setup@Panel@Xpt Assign@Source@List#3,x,CAM 3,y",
             "Engineering Setup@Panel@Xpt Assign@Source@List#5,x,KEY 5,y",
             "Engineering Setup@Panel@Xpt Assign@Assign#3,3,5"});
  }
};

TEST_F(KeyBoxesTest, AChromaKeyInvertedShowsCrkOnAWhiteSquareAndTheMixModeUninverted) {
  Show(pages_.me2_key3);
  PushAll({"M/E-2@Key3@Type@Key Type#Chroma", "M/E-2@Key3@Type@Key Invert#true",
           "M/E-2@Key3@Type@Chroma Adjust@Mix Mode#Additive Mix"});
  Tick();
  // (126, 101) and (173, 136) are opposite corners of the square. (127, 102) lies one pixel inside
  // it, so it is white only if the square is filled and not just outlined.
  EXPECT_EQ(Probe(126, 101), ST_WHITE);
  EXPECT_EQ(Probe(173, 136), ST_WHITE);
  EXPECT_EQ(Probe(127, 102), ST_WHITE);
  // Two pixels in from the box corner (100, 75) lies the frame, whose colour tells whether the box
  // is lit. The lit and plain checks elsewhere use the same offset.
  EXPECT_EQ(Probe(102, 77), ST_FRAME_HIGHLIGHT);
  EXPECT_TRUE(LooksLike(BoxOf(kType), [](const STBox* s) {
    ST_DrawFrame(s, 1, "Type");
    ST_DrawCenterLabel(s, "CRK", 1);
    ST_DrawBottomLabel(s, "Add Mix", 0);
  }));
  // On the key's Edge tab the Type box is not lit.
  Show(pages_.me2_key3_edge);
  EXPECT_EQ(Probe(102, 77), ST_FRAME_PLAIN);
}

// One row of the Type box table: what is pushed, and what the box must then show in its middle and
// on its bottom line.
struct TypeCase {
  const char* name;
  std::vector<std::string> values;  // after the key type
  const char* type;
  const char* centre;               // null: a picture
  const char* bottom;
  int32_t invert;
  const char* picture;              // manifest name of the picture, null for none
};

// The rows cover the choice of the box's middle. Luminance, linear and colour vector keys show
// letters, and pattern keys show a picture with the pattern number below it. The linear row pushes
// the luminance clean mode and expects no "Clean", so one type's clean mode must not leak into
// another. Pattern 7012 has no picture but still shows its number.
TEST_F(KeyBoxesTest, TheTypeBoxByKeyType) {
  const TypeCase cases[] = {
      {"luminance clean", {"M/E-2@Key3@Type@Clean Mode@Luminance#true"}, "Luminance", "LUM", "Clean", 0, nullptr},
      {"linear, clean mode of its own", {"M/E-2@Key3@Type@Clean Mode@Luminance#true"}, "Linear", "LIN", nullptr, 0,
       nullptr},
      {"colour vector clean", {"M/E-2@Key3@Type@Clean Mode@Color Vector#true"}, "Color Vector", "CVK", "Clean", 0,
       nullptr},
      {"wipe pattern inverted", {"M/E-2@Wipe@Main Pattern@Pattern#12", "M/E-2@Key3@Type@Key Invert#true"},
       "Wipe Pattern", nullptr, "12", 1, "ptn/12"},
      {"key wipe pattern", {"M/E-2@Key3@Transition@Wipe Adjust@Pattern Select@Pattern#5"}, "Key Wipe Pattern",
       nullptr, "K 5", 0, "ptn/5"},
      {"a pattern number past the pictures", {"M/E-2@Wipe@Main Pattern@Pattern#7012"}, "Wipe Pattern", nullptr,
       "7012", 0, nullptr},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The screen is blanked for each row, so pixels left by the row before cannot pass for this
    // row's picture or label.
    screen_.Clear(0);
    Show(pages_.me2_key3_edge);
    std::vector<std::string> lines = c.values;
    // The key type goes last, so the box has to use values that arrived before the type that
    // selects them.
    lines.push_back(std::string("M/E-2@Key3@Type@Key Type#") + c.type);
    PushAll(lines);
    Tick();
    SDL_Surface* picture = nullptr;
    if (c.picture) {
      // Skips the four characters of "ptn/" and reads the rest as the number, so "ptn/12" gives
      // pattern 12.
      picture = Graphics_Pattern(std::atoi(c.picture + 4));
      // (120, 95) is 20 pixels right of and below the box corner, where the picture's border
      // colour is expected. The Edge and Sub Mask checks use the same inset at x 320 and 520.
      EXPECT_EQ(AtProbePoint(c.picture, 120, 95), PictureProbe(c.picture));
      EXPECT_EQ(Probe(120, 95), Picture(c.picture)->border);
    }
    EXPECT_TRUE(LooksLike(BoxOf(kType), [&](const STBox* s) {
      ST_DrawFrame(s, 0, "Type");
      // Inversion follows the main content: with letters it applies to the centre label and the
      // bottom line stays plain, and with a pattern it applies to the number.
      if (c.centre) {
        ST_DrawCenterLabel(s, c.centre, c.invert);
        ST_DrawBottomLabel(s, c.bottom, 0);
      } else {
        if (picture) ST_DrawCenterImage(s, picture, nullptr);
        ST_DrawBottomLabel(s, c.bottom, c.invert);
      }
    }));
  }
}

TEST_F(KeyBoxesTest, AnUnknownKeyTypeLeavesTheFrameOnly) {
  Show(pages_.me2_key3_edge);
  // The wipe pattern number is pushed as well, to show that an unknown type does not fall back to
  // the pattern display.
  PushAll({"M/E-2@Key3@Type@Key Type#Something Else", "M/E-2@Wipe@Main Pattern@Pattern#12"});
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kType), [](const STBox* s) { ST_DrawFrame(s, 0, "Type"); }));
  EXPECT_TRUE(LooksLike(BoxOf(kParams), [](const STBox* s) { ST_DrawFrame(s, 0, nullptr); }));
}

// Pushes the parameters of all key types once, then changes nothing but the key type. The box must
// pick its rows from values it already holds.
TEST_F(KeyBoxesTest, TheParameterBoxListsTheValuesOfTheKeyType) {
  struct Case {
    const char* type;
    std::vector<std::pair<const char*, const char*>> rows;  // label, item after "@Key Type@"
  } cases[] = {
      {"Luminance", {{" C", "Luminance@Clip"}, {" G", "Luminance@Gain"}, {" D", "Luminance@Density"}}},
      {"Linear", {{" C", "Linear@Clip"}, {" G", "Linear@Gain"}, {" D", "Linear@Density"}}},
      {"Chroma", {{" C", "Chroma@Clip"}, {" G", "Chroma@Gain"}, {" D", "Chroma@Density"}, {" H", "Chroma@Hue"}}},
      {"Color Vector",
       {{"YC", "Color Vector@Y Clip"}, {"YG", "Color Vector@Y Gain"}, {"CC", "Color Vector@C Clip"},
        {"CG", "Color Vector@C Gain"}}},
      {"Wipe Pattern", {{"Si", "Wipe Pattern@Size"}, {"So", "Wipe Pattern@Soft"}, {" D", "Wipe Pattern@Density"}}},
      {"Key Wipe Pattern",
       {{"Si", "Key Wipe Pattern@Size"}, {"So", "Key Wipe Pattern@Soft"}, {" D", "Key Wipe Pattern@Density"}}},
  };
  Show(pages_.me2_key3);
  // Every parameter holds a value of its own, so that a row reading another item shows.
  std::vector<std::string> lines;
  // The row table below keeps c_str() pointers into these strings, so the vector must not grow
  // once the tables are being built. It is filled completely in the first loop.
  std::vector<std::string> values;
  int n = 0;
  for (const Case& c : cases)
    for (const auto& row : c.rows) {
      values.push_back(std::to_string(++n) + ".00");
      lines.push_back(std::string("M/E-2@Key3@Type@Key Type@") + row.second + "#" + values.back());
    }
  PushAll(lines);
  // n now serves as the running offset into values. Luminance takes indexes 0 to 2 and linear 3 to
  // 5, so chroma starts at first = 6 and expects 7.00 to 10.00. Both loops must walk the cases in
  // the same order.
  n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Push(std::string("M/E-2@Key3@Type@Key Type#") + c.type);
    Tick();
    const int first = n;
    n += static_cast<int>(c.rows.size());
    EXPECT_TRUE(LooksLike(BoxOf(kParams), [&](const STBox* s) {
      ST_DrawFrame(s, 1, nullptr);
      StatusRowTable t = {};
      t.n = static_cast<uint32_t>(c.rows.size());
      // The table is highlighted together with the frame, because the parameter box belongs to the
      // Type tab shown here.
      t.highlight = 1;
      for (size_t i = 0; i < c.rows.size(); ++i) {
        t.labels[i] = c.rows[i].first;
        t.values[i] = values[first + i].c_str();
      }
      ST_DrawValueTable(s, &t);
    }));
  }
}

// Each box lights on the tab of the key page its settings are made on, on either side of the
// banks' top nibble (M/E-1..3 and PGM/PST 1, M/E-4 and M/E-5 8).
TEST_F(KeyBoxesTest, EachBoxLightsOnItsOwnTab) {
  // In these ids the second hex digit gives the M/E within its bank group, the third the key and
  // the fourth the tab: 2 is Edge, 3 Main Mask, 4 Sub Mask and 7 Video Process. So 0x1233 is the
  // Main Mask tab of M/E-2 Key3, and 0x8133 the same tab on M/E-4.
  static const TestPage tabs[] = {
      {0x12330000, "M/E-2@Key3@Main Mask", KeyStatusSet}, {0x12340000, "M/E-2@Key3@Sub Mask", KeyStatusSet},
      {0x12370000, "M/E-2@Key3@Video Process", KeyStatusSet}, {0x81330000, "M/E-4@Key3@Main Mask", KeyStatusSet},
      {0x81320000, "M/E-4@Key3@Edge", KeyStatusSet}};
  for (const TestPage& t : tabs) AddPage(t);
  struct Case {
    const TestPage* page;
    std::vector<int32_t> lit;  // the slots whose frame is lit
    bool swmenu5_only;         // swmenu4 opens no Sub Mask or Video Process page of a key
  } cases[] = {
      {&pages_.me2_key3, {kType, kParams, kFill, kSource}, false},
      {&pages_.me2_key3_edge, {kEdge}, false},
      {&tabs[0], {kMainMask}, false},
      {&tabs[1], {kSubMask}, true},
      {&tabs[2], {kVideo}, true},
      {&tabs[3], {kMainMask}, false},
      {&tabs[4], {kEdge}, false},
  };
  for (const Case& c : cases) {
    if (build::FourMe && c.swmenu5_only) continue;
    SCOPED_TRACE(c.page->parts.back() + " " + c.page->parts.front());
    Show(*c.page);
    // Values for every box, which draws only from its values.
    const std::string bank = c.page->parts[0];
    // The item names start with the page's own M/E. With a fixed "M/E-2" the boxes of the M/E-4
    // pages would get no values.
    PushAll({bank + "@Key3@Type@Key Type#Luminance", bank + "@Key3@Edge@Edge#Normal",
             bank + "@Key3@Main Mask@Mask Type#Normal", bank + "@Key3@Main Mask@Mask Source#Box",
             bank + "@Key3@Sub Mask@Mask Type#Normal", bank + "@Key3@Sub Mask@Mask Source#Wipe",
             bank + "@Key3@Video Process@Video Process#true", bank + "@Key3@Type@Key Fill#Matte",
             bank + "@Key3@Type@Key Source#Self"});
    Tick();
    // All eight slots are probed on each page, so a box that lights on a foreign tab fails just as
    // one that stays dark on its own.
    for (int32_t slot : {kType, kParams, kEdge, kMainMask, kSubMask, kVideo, kFill, kSource}) {
      const bool lit = std::find(c.lit.begin(), c.lit.end(), slot) != c.lit.end();
      EXPECT_EQ(Probe(Slot(slot).x1 + 2, Slot(slot).y1 + 2), lit ? ST_FRAME_HIGHLIGHT : ST_FRAME_PLAIN)
          << "slot " << slot;
    }
  }
}

// An edge type with its optional angle, and the manifest name of the picture it must give. The
// angle is pushed only when position_item is set.
struct EdgeCase {
  const char* name;
  const char* edge;
  const char* position_item;  // the angle item of the edge type, or null
  const char* angle;
  const char* picture;
};

// The angle picks the nearest of the 45 degree steps. 22.5 is halfway between 0 and 45 and still
// gets picture 01, while 22.6 already gets 05; 360 comes round to 01, and 200 is nearest to 180. A
// shadow at 100 borrows a drop border picture, but at 45 it has its own. An unknown edge type
// falls back to edge_normal.
TEST_F(KeyBoxesTest, TheEdgePictureFollowsTheEdgeTypeAndItsAngle) {
  const EdgeCase cases[] = {
      {"drop border at 22.5", "Drop Border", "Drop Border", "22.5", "edge_drop_border_01"},
      {"drop border at 22.6", "Drop Border", "Drop Border", "22.6", "edge_drop_border_05"},
      {"drop border at 360", "Drop Border", "Drop Border", "360", "edge_drop_border_01"},
      {"drop border at 200", "Drop Border", "Drop Border", "200", "edge_drop_border_03"},
      {"shadow at 100", "Shadow", "Shadow", "100", "edge_drop_border_02"},
      {"shadow at 45", "Shadow", "Shadow", "45", "edge_shadow_01"},
      {"emboss at 300", "Emboss", "Emboss", "300", "edge_emboss_08"},
      {"border", "Border", nullptr, nullptr, "edge_border"},
      {"outline", "Outline", nullptr, nullptr, "edge_outline"},
      {"an unknown edge", "Glow", nullptr, nullptr, "edge_normal"},
  };
  Show(pages_.me2_key3);
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = {std::string("M/E-2@Key3@Edge@Edge#") + c.edge};
    if (c.position_item)
      lines.push_back(std::string("M/E-2@Key3@Edge@Edge@") + c.position_item + "@Position#" + c.angle);
    PushAll(lines);
    Tick();
    // The screen is not cleared between the rows, so this also shows that the new picture replaces
    // the one drawn for the row before.
    EXPECT_EQ(AtProbePoint(c.picture, 320, 95), PictureProbe(c.picture));
    EXPECT_EQ(Probe(320, 95), Picture(c.picture)->border);
  }
}

TEST_F(KeyBoxesTest, TheEdgeFillNamesItsSourceOverThePicture) {
  Show(pages_.me2_key3);
  PushAll({"M/E-2@Key3@Edge@Edge#Outline", "M/E-2@Key3@Edge@Edge Fill#Utility1 Bus"});
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kEdge), [](const STBox* s) {
    ST_DrawFrame(s, 0, "Edge");
    ST_DrawCenterImage(s, Graphics_Image(IMG_edge_outline), "Util 1");
  }));
  // Only the fill changes here. The outline picture must stay, because the box keeps the edge type
  // it was given earlier.
  Push("M/E-2@Key3@Edge@Edge Fill#Matte");
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kEdge), [](const STBox* s) {
    ST_DrawFrame(s, 0, "Edge");
    ST_DrawCenterImage(s, Graphics_Image(IMG_edge_outline), "Matte");
  }));
}

// The system type and three mode switches, with the bottom text they must give; null stands for no
// text.
struct BottomCase {
  const char* name;
  int32_t system_type;
  const char* eight_h;
  const char* key_drop;
  const char* frame_delay;
  const char* bottom;
};

// On the split system and on types 64, 128 and 512, key drop is named before frame delay, and the
// 8H prefix is added while 8H mode is on: with 8H off and both others on, the text is "Key Drop".
// With 8H alone it is "8H Mode". On type 8 the text is "8H Drop" with 8H and key drop on, and
// nothing with 8H off.
TEST_F(KeyBoxesTest, TheEdgeBottomTellsTheKeyDropAndFrameDelayModes) {
  const BottomCase cases[] = {
      {"8H key drop on the split system", ST_SPLIT_SYSTEM_TYPE, "true", "true", "false", "8H Key Drop"},
      {"8H frame delay", 64, "true", "false", "true", "8H Frame Delay"},
      {"8H mode alone", 512, "true", "false", "false", "8H Mode"},
      {"key drop without 8H", 128, "false", "true", "true", "Key Drop"},
      {"frame delay without 8H", 512, "false", "false", "true", "Frame Delay"},
      {"nothing", 64, "false", "false", "false", nullptr},
      {"other systems: 8H drop", 8, "true", "true", "true", "8H Drop"},
      {"other systems without 8H", 8, "false", "true", "true", nullptr},
      {"the other program's split type has no 8H modes", kOtherSplitType, "true", "true", "false", "8H Drop"},
  };
  // The first row runs on the split system, which in swmenu4 is 2048. There the Edge box of this
  // key needs the flag, or there would be no box to compare.
  GiveKeyProcessedKeyPages(1);
  Show(pages_.me2_key3);
  for (const BottomCase& c : cases) {
    SCOPED_TRACE(c.name);
    SwrModelType = c.system_type;
    PushAll({"M/E-2@Key3@Edge@Edge#Border", std::string("M/E-2@Key3@Edge@8H Mode#") + c.eight_h,
             std::string("M/E-2@Key3@Edge@Key Drop#") + c.key_drop,
             std::string("M/E-2@Key3@Edge@Frame Delay#") + c.frame_delay});
    Tick();
    EXPECT_TRUE(LooksLike(BoxOf(kEdge), [&](const STBox* s) {
      ST_DrawFrame(s, 0, "Edge");
      ST_DrawCenterImage(s, Graphics_Image(IMG_edge_border), nullptr);
      ST_DrawBottomLabel(s, c.bottom, 0);
    }));
  }
}

TEST_F(KeyBoxesTest, OnTheSingleSystemKeyThreeHasNoEdgeBoxAndNoKeyHasASubMaskBox) {
  SwrModelType = 256;
  // The clear must come before Show, so that whatever the page draws stands out against the marker
  // colour.
  screen_.Clear(kUntouched);
  Show(pages_.me2_key3);
  PushAll({"M/E-2@Key3@Edge@Edge#Border", "M/E-2@Key3@Sub Mask@Mask Type#Wipe",
           "M/E-2@Key3@Sub Mask@Mask Source#Wipe", "M/E-2@Wipe@Main Pattern@Pattern#12"});
  Tick();
  // These are the full areas of the Edge and Sub Mask boxes. The check on the Type box below
  // guards against a page that passes because it drew nothing at all.
  EXPECT_EQ(CountOther(300, 75, 399, 164, kUntouched), 0);
  EXPECT_EQ(CountOther(500, 75, 599, 164, kUntouched), 0);
  EXPECT_NE(CountOther(100, 75, 199, 164, kUntouched), 0);  // the Type box is drawn
}

TEST_F(KeyBoxesTest, TheMainMaskBoxFillsThePartOfTheSquareThatTheMaskLeaves) {
  Show(pages_.me2_key3);
  PushAll({"M/E-2@Key3@Main Mask@Mask Type#Normal", "M/E-2@Key3@Main Mask@Mask Source#Box",
           "M/E-2@Key3@Main Mask@Mask Source@Box@Top#50", "M/E-2@Key3@Main Mask@Mask Source@Box@Left#-50",
           "M/E-2@Key3@Main Mask@Mask Source@Box@Right#50", "M/E-2@Key3@Main Mask@Mask Source@Box@Bottom#-50"});
  Tick();
  // The middle half of the square 426..473 x 101..136: x 437..461, y 109..127.
  EXPECT_EQ(Probe(449, 118), ST_WHITE);
  EXPECT_EQ(Probe(437, 109), ST_WHITE);
  EXPECT_EQ(Probe(461, 127), ST_WHITE);
  // One pixel beyond each side of the fill the background must show, which catches a rounding slip
  // in any direction.
  EXPECT_EQ(Probe(436, 118), 0u);
  EXPECT_EQ(Probe(462, 118), 0u);
  EXPECT_EQ(Probe(449, 108), 0u);
  EXPECT_EQ(Probe(449, 128), 0u);
  EXPECT_EQ(Probe(426, 101), ST_WHITE);  // the square's outline
  // The whole square: its half sizes are 47/2 and 35/2, so the fill ends at its outline.
  PushAll({"M/E-2@Key3@Main Mask@Mask Source@Box@Top#100", "M/E-2@Key3@Main Mask@Mask Source@Box@Left#-100",
           "M/E-2@Key3@Main Mask@Mask Source@Box@Right#100", "M/E-2@Key3@Main Mask@Mask Source@Box@Bottom#-100"});
  Tick();
  EXPECT_EQ(Probe(449, 118), ST_WHITE);
  // One pixel outside the outline on each side must stay background, so a full-size box does not
  // spill over the square.
  EXPECT_EQ(Probe(425, 118), 0u);
  EXPECT_EQ(Probe(474, 118), 0u);
  EXPECT_EQ(Probe(449, 100), 0u);
  EXPECT_EQ(Probe(449, 137), 0u);
  // Back to the half-size box before inverting. With the full-size one the cut-out would leave no
  // white between box and outline for the probe at (430, 105).
  PushAll({"M/E-2@Key3@Main Mask@Mask Source@Box@Top#50", "M/E-2@Key3@Main Mask@Mask Source@Box@Left#-50",
           "M/E-2@Key3@Main Mask@Mask Source@Box@Right#50", "M/E-2@Key3@Main Mask@Mask Source@Box@Bottom#-50"});
  // Inverted: a white square with the box cut out in the background colour.
  Push("M/E-2@Key3@Main Mask@Mask Invert#true");
  Tick();
  EXPECT_EQ(Probe(449, 118), 0u);
  EXPECT_EQ(Probe(430, 105), ST_WHITE);
  // A bottom edge above the top edge leaves nothing to fill.
  PushAll({"M/E-2@Key3@Main Mask@Mask Invert#false", "M/E-2@Key3@Main Mask@Mask Source@Box@Bottom#60"});
  Tick();
  EXPECT_EQ(Probe(449, 118), 0u);
  EXPECT_TRUE(LooksLike(BoxOf(kMainMask), [](const STBox* s) {
    ST_DrawFrame(s, 0, "Main Mask");
    ST_DrawCenterLabel(s, "", 0);
    ST_DrawBottomLabel(s, "Box", 0);
  }));
}

TEST_F(KeyBoxesTest, MaskBoxesWithAPatternAndTheirOffState) {
  Show(pages_.me2_key3);
  // The two masks take their patterns from different items: the main mask from its own Mask Ptn
  // Select (5), the sub mask with source "Wipe" from the main wipe pattern of the M/E (12).
  // Different numbers make a mix-up visible.
  PushAll({"M/E-2@Key3@Main Mask@Mask Type#null", "M/E-2@Key3@Main Mask@Mask Source#Pattern",
           "M/E-2@Key3@Main Mask@Mask Invert#true", "M/E-2@Key3@Main Mask@Mask Ptn Select@Pattern#5",
           "M/E-2@Key3@Sub Mask@Mask Type#null", "M/E-2@Key3@Sub Mask@Mask Source#Wipe",
           "M/E-2@Wipe@Main Pattern@Pattern#12"});
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kMainMask), [](const STBox* s) {
    ST_DrawFrame(s, 0, "Main Mask");
    ST_DrawCenterImage(s, Graphics_Pattern(5), nullptr);
    ST_DrawBottomLabel(s, "5", 1);
    // The dim has to come last, since it darkens what is already drawn; a label drawn after it
    // would keep full brightness.
    ST_DrawDim(s, 0);
  }));
  // A Sub Mask of type "null" is drawn, then darkened below its title.
  EXPECT_EQ(AtProbePoint("ptn/12", 520, 95), Dimmed(PictureProbe("ptn/12")));
  EXPECT_TRUE(LooksLike(BoxOf(kSubMask), [](const STBox* s) {
    ST_DrawFrame(s, 0, "Sub Mask");
    ST_DrawCenterImage(s, Graphics_Pattern(12), nullptr);
    ST_DrawBottomLabel(s, "12", 0);
    ST_DrawDim(s, 0);
  }));
}

TEST_F(KeyBoxesTest, TheSubMaskNamesTheUtilityOneSource) {
  Show(pages_.me2_key3);
  PushSourceNames();
  PushAll({"M/E-2@Key3@Sub Mask@Mask Type#Normal", "M/E-2@Key3@Sub Mask@Mask Source#Utility1 Bus",
           "M/E-2@Key3@Sub Mask@Mask Invert#true", "M/E-2@Status@Xpt Assign@UTIL1#3"});
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kSubMask), [](const STBox* s) {
    ST_DrawFrame(s, 0, "Sub Mask");
    // Mask Invert applies to the source name, while the bus name on the bottom line stays plain.
    ST_DrawWideLabel(s, "CAM 3", 1);
    ST_DrawBottomLabel(s, "Util 1", 0);
  }));
  // A source number outside 1 to 300 leaves the frame.
  Push("M/E-2@Status@Xpt Assign@UTIL1#301");
  // 301 is the first number past the range. The name and bus label drawn before must vanish, not
  // stay as leftovers.
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kSubMask), [](const STBox* s) { ST_DrawFrame(s, 0, "Sub Mask"); }));
}

// The label is the same in both states, so the darkening alone tells that the process is off.
// Switching it on must redraw the box at full brightness.
TEST_F(KeyBoxesTest, TheVideoProcessBoxIsDimmedWhileItIsOff) {
  Show(pages_.me2_key3);
  Push("M/E-2@Key3@Video Process@Video Process#false");
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kVideo), [](const STBox* s) {
    ST_DrawFrame(s, 0, "Video Proc");
    ST_DrawWideLabel(s, "Key Fill Bus", 0);
    ST_DrawDim(s, 0);
  }));
  Push("M/E-2@Key3@Video Process@Video Process#true");
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kVideo), [](const STBox* s) {
    ST_DrawFrame(s, 0, "Video Proc");
    ST_DrawWideLabel(s, "Key Fill Bus", 0);
  }));
}

TEST_F(KeyBoxesTest, FillAndSourceReadTheItemsOfThePagesKeyOnEitherSide) {
  Show(pages_.me1_key6_mp2);  // Key2 on the MP2 side: K6F and K6S
  PushSourceNames();
  // K2F holds 5 and K6F holds 3, so a Fill box that read the item of Key2 would show KEY 5 instead
  // of CAM 3. The KeySrc ending of K6S selects the button's key source.
  PushAll({"M/E-1@Key6@Type@Key Fill#Key Bus", "M/E-1@Status@Xpt Assign@K2F#5",
           "M/E-1@Status@Xpt Assign@K6F#3", "M/E-1@Key6@Type@Key Source#Auto Select",
           "M/E-1@Status@Xpt Assign@K2S#5", "M/E-1@Status@Xpt Assign@K6S#3KeySrc"});
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kFill), [](const STBox* s) {
    ST_DrawFrame(s, 1, "Fill");
    ST_DrawWideLabel(s, "CAM 3", 0);
    ST_DrawBottomLabel(s, "Key Bus", 0);
  }));
  // The key-source map gives button 3's second source.
  EXPECT_TRUE(LooksLike(BoxOf(kSource), [](const STBox* s) {
    ST_DrawFrame(s, 1, "Source");
    ST_DrawWideLabel(s, "KEY 5", 0);
    ST_DrawBottomLabel(s, "Auto Select", 0);
  }));
  // With a matte fill the box names the kind of matte in place of a crosspoint source. A source
  // mode outside the shown three drops the bottom label but keeps the source name.
  PushAll({"M/E-1@Key6@Type@Key Fill#Matte", "M/E-1@Key6@Type@Matte Adjust@Fill Matte#Mix Color",
           "M/E-1@Key6@Type@Key Source#Other"});
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kFill), [](const STBox* s) {
    ST_DrawFrame(s, 1, "Fill");
    ST_DrawWideLabel(s, "Mix Color", 0);
    ST_DrawBottomLabel(s, "Matte", 0);
  }));
  EXPECT_TRUE(LooksLike(BoxOf(kSource), [](const STBox* s) {
    ST_DrawFrame(s, 1, "Source");
    ST_DrawWideLabel(s, "KEY 5", 0);
  }));
}

// The Source box names the source mode when it is one of the three the box shows.
TEST_F(KeyBoxesTest, TheSourceBoxShowsTheModesSelfAutoSelectAndSplit) {
  Show(pages_.me2_key3);
  PushSourceNames();
  Push("M/E-2@Status@Xpt Assign@K3S#3");
  // "Key Bus" is a name the Fill box does show on its bottom line, so its absence here proves that
  // the Source box has a list of its own.
  for (const char* mode : {"Self", "Auto Select", "Split", "Key Bus", ""}) {
    SCOPED_TRACE(mode);
    Push(std::string("M/E-2@Key3@Type@Key Source#") + mode);
    Tick();
    // mode is a plain char pointer, so it is wrapped in std::string to compare the text and not
    // the addresses.
    const bool shown = std::string(mode) == "Self" || std::string(mode) == "Auto Select" ||
                       std::string(mode) == "Split";
    EXPECT_TRUE(LooksLike(BoxOf(kSource), [&](const STBox* s) {
      ST_DrawFrame(s, 1, "Source");
      ST_DrawWideLabel(s, "CAM 3", 0);
      ST_DrawBottomLabel(s, shown ? mode : nullptr, 0);
    }));
  }
}

TEST_F(KeyBoxesTest, SwMenu4RefusesTheEdgeBoxOfAKeyWithoutProcessedKeyPages) {
  if constexpr (!build::FourMe) {
    GTEST_SKIP() << "the key flag table is swmenu4's";
  } else {
  // 2048 is swmenu4's split type, for which the box depends on the key flag. The flag is cleared
  // before Show, so the page starts without the box.
  SwrModelType = 2048;
  GiveKeyProcessedKeyPages(0);
  screen_.Clear(kUntouched);
  Show(pages_.me2_key3);
  Push("M/E-2@Key3@Edge@Edge#Border");
  Tick();
  EXPECT_EQ(CountOther(300, 75, 399, 164, kUntouched), 0);
  // (350, 120) is about the middle of the Edge box. A refused box must ignore the press as well as
  // stay undrawn, so no page is requested.
  Press(350, 120);
  EXPECT_EQ(RequestedPageId, 0u);
  // The flag changes while the page stays on screen, so the box has to appear on the next value
  // without another Show.
  GiveKeyProcessedKeyPages(1);
  Push("M/E-2@Key3@Edge@Edge#Outline");
  Tick();
  EXPECT_EQ(AtProbePoint("edge_outline", 320, 95), PictureProbe("edge_outline"));
  Press(350, 120);
  // The id is that of the Edge tab of M/E-2 Key3, the page the box opens when pressed.
  EXPECT_EQ(RequestedPageId, 0x12320000u);
  // The flag table is global and outlives the fixture, so the entry is cleared again for the tests
  // that follow.
  GiveKeyProcessedKeyPages(0);
  }
}

}  // namespace
