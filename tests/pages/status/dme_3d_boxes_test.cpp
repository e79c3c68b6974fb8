// The DME 3D parameter boxes on test-built DME pages: the small box of the active 3D group chosen
// by the reference mode, and the Local table (real fonts).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "kit/text.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"
#include "tests/pages/status/render_check.h"
#include "tests/pages/status/status_harness.h"

namespace {

using st_test::DrawnAs;
using st_test::Slot;
using st_test::StatusHarness;
using st_test::TestPage;

// The value after '#' is three comma-separated words: the mode that chooses the box, the group's
// code, and a last word that is 0 in these tests. "41,2,0" therefore asks for box Local Target
// with group Loc Size.
constexpr const char* kReference = "DME@Status@3D Param@Mode Status@Reference#";
constexpr RgbColor kOrange = 0xE48B1B;

// The harness is constructed with true for the real fonts. The fixture adds one page of its own,
// the parameter tables; the small boxes are tested on pages_.dme_location, which comes from the
// harness.
class Dme3dBoxesTest : public StatusHarness {
 protected:
  Dme3dBoxesTest() : StatusHarness(true) {}
  void SetUp() override {
    StatusHarness::SetUp();
    // The base SetUp has to come first, so that the page is added to a harness that is already set
    // up.
    AddPage(params_);
  }
  TestPage params_{0x41130000, "DME@Ch1@Status", Dme3dParamSet};
};

TEST_F(Dme3dBoxesTest, TheLocalTargetBoxShowsTheReferencedGroupWithAlignedSigns) {
  Show(pages_.dme_location);
  Push(kReference + std::string("41,2,0"));  // Local Target, group Loc Size
  // The renderer is read before the first Tick, so the reference value alone must have chosen the
  // box by then. ASSERT ends the test here, since pixels drawn by another renderer would say
  // nothing about this box.
  ASSERT_EQ(Slot(0).renderer, ST_RenderDme3dLocalTarget);
  PushAll({"DME@Status@3D Param@Local@Target Loc/Size@X#-1.00", "DME@Status@3D Param@Local@Target Loc/Size@Y#2.00",
           "DME@Status@3D Param@Local@Target Loc/Size@Z#0.50"});
  Tick();
  // The lambda draws the expected picture with the plain drawing calls, and DrawnAs compares it
  // with the screen inside the rectangle. Both corners belong to it: 100 to 199 and 75 to 164 make
  // 100 by 90 pixels.
  EXPECT_TRUE(DrawnAs({100, 75, 199, 164}, [] {
    Draw_Rect(100, 75, 199, 164, ST_OUTER_FRAME);
    Draw_Text(105, 83, "Local Target", 3, kOrange);
    Draw_Text(109, 100, "Loc Size", 3, 0x28B9AA);
    // A negative value follows the equals sign directly, while a positive one gets two blanks
    // where the minus would stand: "-1.00" gives "X=-1.00" and "2.00" gives "Y=  2.00". That
    // padding keeps the digits in one column.
    Draw_Text(113, 115, "X=-1.00", 3, ST_WHITE);
    Draw_Text(113, 130, "Y=  2.00", 3, ST_WHITE);
    Draw_Text(113, 145, "Z=  0.50", 3, ST_WHITE);
  }));

  // A group code that the box's table does not hold: the empty square.
  Push(kReference + std::string("41,10,0"));
  // The code 10 is hexadecimal, so it means 16, which is Axis Loc in the Local Source box but no
  // group of Local Target. The value pushed here belongs to the Loc XYZ group of this box, and
  // even that must not bring a group back.
  Push("DME@Status@3D Param@Local@Target Location@X#1.00");
  Tick();
  EXPECT_TRUE(DrawnAs({100, 75, 199, 164}, [] { ST_DrawEmptySquare(100, 75); }));
}

TEST_F(Dme3dBoxesTest, TheLocalTableListsTwelveRowsOfXYZ) {
  Show(params_);
  PushAll({"DME@Status@3D Param@Local@Aspect@X#1.50", "DME@Status@3D Param@Local@Target Loc/Size@Z#-3.00"});
  Tick();
  // Row i has its text at y + 16 * i + 21. Row 1 gives 75 + 16 + 21 = 112 and row 11 gives 75 +
  // 176 + 21 = 272. The X column starts at x + 170 and the Z column at x + 370.
  const int32_t x = 100, y = 75;
  // Row 1 (Aspect) lies on the plain ground, row 11 (Target Loc/Size) too; their X and Z columns.
  EXPECT_TRUE(DrawnAs({x + 170, y + 16 + 21, x + 260, y + 16 + 33}, [&] {
    Draw_Text(x + 170, y + 16 + 21, "1.50", 3, ST_WHITE);
  }));
  EXPECT_TRUE(DrawnAs({x + 370, y + 176 + 21, x + 460, y + 176 + 33}, [&] {
    Draw_Text(x + 370, y + 176 + 21, "-3.00", 3, ST_WHITE);
  }));
  // Both probes stand at x = 105, left of the row labels that start at 130, so they meet bare
  // ground and no glyph. The second one lies above row 0, where no stripe may reach.
  EXPECT_EQ(Probe(x + 5, y + 18), ST_OUTER_FRAME);  // the stripe of row 0
  EXPECT_EQ(Probe(x + 5, y + 5), ST_BLACK);
}

// Every group of the four small boxes: the reference mode chooses the box, its second word the
// group, whose X, Y and Z are the box's items 3i to 3i + 2.
TEST_F(Dme3dBoxesTest, EachSmallBoxShowsEveryGroupOfItsTable) {
  struct Group {
    // The codes are single bits, written here in decimal and sent in hexadecimal: 16 goes out as
    // "10" and 128 as "80".
    uint32_t code;
    const char* name;
    const char* items[3];  // after "DME@Status@3D Param@"
  };
  struct Box {
    const char* kind;
    // The first digit tells Local (4) from Global (1), the second Target (1) from Source (2).
    const char* mode;  // the reference's first word
    std::vector<Group> groups;
  };
  // Some groups borrow items. Loc Size of a Source box takes X and Y from Source Location and Z
  // from Size, and Skew takes its Z from Aspect. These rows are therefore written out in full and
  // not built from the group's name.
  const Box boxes[] = {
      {"Local Target", "41",
       {{1, "Loc XYZ", {"Local@Target Location@X", "Local@Target Location@Y", "Local@Target Location@Z"}},
        {2, "Loc Size", {"Local@Target Loc/Size@X", "Local@Target Loc/Size@Y", "Local@Target Loc/Size@Z"}},
        {4, "Rot", {"Local@Target Rotation@X", "Local@Target Rotation@Y", "Local@Target Rotation@Z"}},
        {8, "Spin", {"Local@Target Spin@X", "Local@Target Spin@Y", "Local@Target Spin@Z"}},
        {128, "Pers", {"Local@Perspective@X", "Local@Perspective@Y", "Local@Perspective@Z"}}}},
      {"Local Source", "42",
       {{1, "Loc XYZ", {"Local@Source Location@X", "Local@Source Location@Y", "Local@Source Location@Z"}},
        {2, "Loc Size", {"Local@Source Location@X", "Local@Source Location@Y", "Local@Size@Z"}},
        {4, "Rot", {"Local@Source Rotation@X", "Local@Source Rotation@Y", "Local@Source Rotation@Z"}},
        {8, "Spin", {"Local@Source Spin@X", "Local@Source Spin@Y", "Local@Source Spin@Z"}},
        {16, "Axis Loc", {"Local@Axis Location@X", "Local@Axis Location@Y", "Local@Axis Location@Z"}},
        {32, "Skew", {"Local@Skew@X", "Local@Skew@Y", "Local@Aspect@Z"}},
        {64, "Asp", {"Local@Aspect@X", "Local@Aspect@Y", "Local@Aspect@Z"}}}},
      {"Global Target", "11",
       {{1, "Loc XYZ", {"Global@Target Location@X", "Global@Target Location@Y", "Global@Target Location@Z"}},
        {2, "Loc Size", {"Global@Target Loc/Size@X", "Global@Target Loc/Size@Y", "Global@Target Loc/Size@Z"}},
        {4, "Rot", {"Global@Target Rotation@X", "Global@Target Rotation@Y", "Global@Target Rotation@Z"}},
        {8, "Spin", {"Global@Target Spin@X", "Global@Target Spin@Y", "Global@Target Spin@Z"}},
        {128, "Pers", {"Global@Perspective@X", "Global@Perspective@Y", "Global@Perspective@Z"}}}},
      {"Global Source", "12",
       {{1, "Loc XYZ", {"Global@Source Location@X", "Global@Source Location@Y", "Global@Source Location@Z"}},
        {2, "Loc Size", {"Global@Source Location@X", "Global@Source Location@Y", "Global@Size@Z"}},
        {4, "Rot", {"Global@Source Rotation@X", "Global@Source Rotation@Y", "Global@Source Rotation@Z"}},
        {8, "Spin", {"Global@Source Spin@X", "Global@Source Spin@Y", "Global@Source Spin@Z"}},
        {16, "Axis Loc", {"Global@Axis Location@X", "Global@Axis Location@Y", "Global@Axis Location@Z"}}}},
  };
  Show(pages_.dme_location);
  // The counter runs on over all boxes, so no number is used twice: the first group gets 1.00,
  // 2.00 and 3.00, the next 4.00 to 6.00. A value left over from another group, or an item read
  // from the wrong place, shows as a wrong number.
  int n = 0;
  for (const Box& box : boxes)
    for (const Group& g : box.groups) {
      SCOPED_TRACE(std::string(box.kind) + " " + g.name);
      // Nothing is taken from the box before: every group of every box starts from the frame.
      Push(kReference + std::string("41,0,0"));
      // A 32-bit code has at most eight hexadecimal digits, so it fits with its closing null.
      char code[16];
      std::snprintf(code, sizeof code, "%X", g.code);  // the reference's words are hexadecimal
      // Axis Loc of Local Source gives "42,10,0" here.
      Push(kReference + std::string(box.mode) + "," + code + ",0");
      std::string values[3];
      std::vector<std::string> lines;
      for (int a = 0; a < 3; ++a) {
        values[a] = std::to_string(++n) + ".00";
        lines.push_back(std::string("DME@Status@3D Param@") + g.items[a] + "#" + values[a]);
      }
      PushAll(lines);
      Tick();
      EXPECT_TRUE(DrawnAs({100, 75, 199, 164}, [&] {
        Draw_Rect(100, 75, 199, 164, ST_OUTER_FRAME);
        Draw_Text(105, 83, box.kind, 3, kOrange);
        Draw_Text(109, 100, g.name, 3, 0x28B9AA);
        // The joined string is a temporary that lives until the call has returned, so its c_str()
        // may be passed on directly.
        Draw_Text(113, 115, ("X=  " + values[0]).c_str(), 3, ST_WHITE);
        Draw_Text(113, 130, ("Y=  " + values[1]).c_str(), 3, ST_WHITE);
        Draw_Text(113, 145, ("Z=  " + values[2]).c_str(), 3, ST_WHITE);
      }));
    }
}

// The row labels of the Local and Global tables.
TEST_F(Dme3dBoxesTest, TheTablesLabelTheirRows) {
  // The position in each list is the row number, so the order matters. Global has ten rows to
  // Local's twelve, as it lacks Aspect and Skew.
  const std::vector<const char*> local = {"Size:",           "Aspect:",          "Skew:",
                                          "Source Location:", "Target Location:", "Axis Location:",
                                          "Source Rotation:", "Target Rotation:", "Source Spin:",
                                          "Target Spin:",    "Perspective:",     "Target Loc/Size:"};
  const std::vector<const char*> global = {"Size:",           "Source Location:", "Target Location:",
                                           "Axis Location:",  "Source Rotation:", "Target Rotation:",
                                           "Source Spin:",    "Target Spin:",     "Perspective:",
                                           "Target Loc/Size:"};
  Show(params_);
  PushAll({"DME@Status@3D Param@Local@Aspect@X#1.50", "DME@Status@3D Param@Global@Size@Z#2.00"});
  Tick();
  // The tables stand one above the other. Local's last label ends at 75 + 176 + 33 = 284, above
  // the top of Global at 315.
  const struct {
    int32_t y1;
    const std::vector<const char*>* labels;
  } tables[] = {{75, &local}, {315, &global}};
  for (const auto& t : tables)
    for (size_t i = 0; i < t.labels->size(); ++i) {
      SCOPED_TRACE((*t.labels)[i]);
      const int32_t y = t.y1 + 16 * static_cast<int32_t>(i);
      // The compared strip ends at 265, before Local's X column at 270, so the value pushed for
      // Aspect does not disturb the comparison.
      EXPECT_TRUE(DrawnAs({130, y + 21, 265, y + 33}, [&] {
        // Even rows lie on a stripe and odd ones on the plain ground, so the stripe has to be
        // painted before the text.
        if (i % 2 == 0) Fill_Rect(130, y + 21, 265, y + 33, ST_OUTER_FRAME);
        Draw_Text(130, y + 21, (*t.labels)[i], 3, ST_WHITE);
      }));
    }
}

}  // namespace
