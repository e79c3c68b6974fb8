// The DME 3D parameter boxes on test-built DME pages: the small box of the active 3D group chosen
// by the reference mode, and the Local table (real fonts).
#include <gtest/gtest.h>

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

constexpr const char* kReference = "DME@Status@3D Param@Mode Status@Reference#";
constexpr RgbColor kOrange = 0xE48B1B;

class Dme3dBoxesTest : public StatusHarness {
 protected:
  Dme3dBoxesTest() : StatusHarness(true) {}
  void SetUp() override {
    StatusHarness::SetUp();
    AddPage(params_);
  }
  TestPage params_{0x41130000, "DME@Ch1@Status", Dme3dParamSet};
};

TEST_F(Dme3dBoxesTest, TheLocalTargetBoxShowsTheReferencedGroupWithAlignedSigns) {
  Show(pages_.dme_location);
  Push(kReference + std::string("41,2,0"));  // Local Target, group Loc Size
  ASSERT_EQ(Slot(0).renderer, ST_RenderDme3dLocalTarget);
  PushAll({"DME@Status@3D Param@Local@Target Loc/Size@X#-1.00", "DME@Status@3D Param@Local@Target Loc/Size@Y#2.00",
           "DME@Status@3D Param@Local@Target Loc/Size@Z#0.50"});
  Tick();
  EXPECT_TRUE(DrawnAs({100, 75, 199, 164}, [] {
    Draw_Rect(100, 75, 199, 164, ST_OUTER_FRAME);
    Draw_Text(105, 83, "Local Target", 3, kOrange);
    Draw_Text(109, 100, "Loc Size", 3, 0x28B9AA);
    Draw_Text(113, 115, "X=-1.00", 3, ST_WHITE);
    Draw_Text(113, 130, "Y=  2.00", 3, ST_WHITE);
    Draw_Text(113, 145, "Z=  0.50", 3, ST_WHITE);
  }));

  // A group code that the box's table does not hold: the empty square.
  Push(kReference + std::string("41,10,0"));
  Push("DME@Status@3D Param@Local@Target Location@X#1.00");
  Tick();
  EXPECT_TRUE(DrawnAs({100, 75, 199, 164}, [] { ST_DrawEmptySquare(100, 75); }));
}

TEST_F(Dme3dBoxesTest, TheLocalTableListsTwelveRowsOfXYZ) {
  Show(params_);
  PushAll({"DME@Status@3D Param@Local@Aspect@X#1.50", "DME@Status@3D Param@Local@Target Loc/Size@Z#-3.00"});
  Tick();
  const int32_t x = 100, y = 75;
  // Row 1 (Aspect) lies on the plain ground, row 11 (Target Loc/Size) too; their X and Z columns.
  EXPECT_TRUE(DrawnAs({x + 170, y + 16 + 21, x + 260, y + 16 + 33}, [&] {
    Draw_Text(x + 170, y + 16 + 21, "1.50", 3, ST_WHITE);
  }));
  EXPECT_TRUE(DrawnAs({x + 370, y + 176 + 21, x + 460, y + 176 + 33}, [&] {
    Draw_Text(x + 370, y + 176 + 21, "-3.00", 3, ST_WHITE);
  }));
  EXPECT_EQ(Probe(x + 5, y + 18), ST_OUTER_FRAME);  // the stripe of row 0
  EXPECT_EQ(Probe(x + 5, y + 5), ST_BLACK);
}

}  // namespace
