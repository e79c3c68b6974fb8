// The Key Frame > Timeline Assign page through the page engine: the priority and region lists,
// Insert, Delete, Default and Display on the timeline, the Active Region mode, and the table
// written when the page is left; and the timeline's region display order of both builds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "components/list.h"
#include "components/timeline.h"
#include "pages/effect/key_frame_dme_user_pgm.h"
#include "pages/effect/key_frame_timeline_assign.h"
#include "tests/pages/effect/key_frame_harness.h"

namespace key_frame_test {
namespace {

constexpr RgbColor kWhite = 0xFFFFFF, kGrey = 0x787878;

int32_t RegionIndex(const char* name) {
  for (int32_t i = 0; i < TIMELINE_REGIONS; ++i)
    if (std::strcmp(Timeline_GetRegionName(i), name) == 0) return i;
  ADD_FAILURE() << "no region " << name;
  return 0;
}

std::vector<std::string> Column(int32_t list, int32_t column) {
  std::vector<std::string> out;
  for (int32_t row = 0; row < List_GetRowCount(list); ++row) out.push_back(CellOf(list, column, row));
  return out;
}
using Texts = std::vector<std::string>;

// The middle of a row of list 1 (x 100) or list 2 (x 420), rows under the 22-pixel header.
int32_t RowY(int32_t row) { return 76 + 22 * (row + 1) + 11; }

class TimelineAssignTest : public KeyFramePageTest {
 protected:
  // M/E-1, M/E-2, DME1 and DEV1 enabled; the page builds the priority list from them.
  void ShowPage() {
    for (const char* name : {"DEV1", "M/E-1", "DME1", "M/E-2"}) Timeline_SetRegionEnable(RegionIndex(name), 1);
    ASSERT_EQ(Show(KF_TIMELINE_ASSIGN_PAGE), KF_TIMELINE_ASSIGN_PAGE);
    Tick();
    Sent();
  }
  void TouchPriorityRow(int32_t row) { Touch(150, RowY(row)); }
  void TouchRegionRow(int32_t row) { Touch(470, RowY(row)); }
};

TEST(TimelineRegionOrder, EachMeWithItsSubThenTheRest) {
  std::vector<int32_t> want = build::FourMe ? std::vector<int32_t>{0, 44, 1, 45, 2, 46, 3, 47, 4, 48}
                                            : std::vector<int32_t>{0, 45, 1, 46, 2, 47, 3, 48, 4, 49, 5, 50};
  const int32_t first_sub = build::FourMe ? 44 : 45, macro = build::FourMe ? 49 : 51;
  for (int32_t i = build::MeCount + 1; i < first_sub; ++i) want.push_back(i);
  for (int32_t i = macro; i < TIMELINE_REGIONS; ++i) want.push_back(i);
  EXPECT_EQ(std::vector<int32_t>(TimelineRegionOrder.begin(), TimelineRegionOrder.end()), want);

  Timeline_Init();
  std::vector<std::string> names;
  for (int32_t i : TimelineRegionOrder) names.push_back(Timeline_GetRegionName(i));
  const std::vector<std::string> head = {"M/E-1", "M/E-1 Sub", "M/E-2", "M/E-2 Sub"};
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4), head);
  const int32_t pp = 2 * build::MeCount;
  EXPECT_EQ(names[pp], "P/P");
  EXPECT_EQ(names[pp + 1], "P/P Sub");
  EXPECT_EQ(names[pp + 2], "USER1");
  EXPECT_EQ(names[pp + 10], "DME1");
  EXPECT_EQ(names[pp + 18], "DME1 GLB");
  EXPECT_EQ(names[pp + 26], "DEV1");
  EXPECT_EQ(std::vector<std::string>(names.begin() + pp + 38, names.begin() + pp + 42),
            std::vector<std::string>({"P-BUS", "GPI", "RTR", "MACRO"}));
  EXPECT_EQ(names[63], "");
}

TEST_F(TimelineAssignTest, TheListsShowThePriorityListAndTheEnabledRegions) {
  ShowPage();
  EXPECT_EQ(Column(1, 0), Texts({"1", "2", "3", "4", "5"}));
  EXPECT_EQ(Column(1, 1), Texts({"M/E-1", "M/E-2", "DME1", "DEV1", ""}));
  EXPECT_EQ(Column(1, 2), Texts({"ON", "ON", "ON", "ON", ""}));
  EXPECT_EQ(Column(2, 0), Texts({"1", "2", "3", "4"}));
  EXPECT_EQ(Column(2, 1), Texts({"M/E-1", "M/E-2", "DME1", "DEV1"}));
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->minimum, 1);
  EXPECT_EQ(KnobWithId(1)->maximum, 5);
  EXPECT_EQ(KnobWithId(2)->maximum, 4);
  EXPECT_EQ(KnobWithId(1)->value, 1);
  EXPECT_TRUE(ImageAt(385, 250, IMG_hidariya));
  EXPECT_TRUE(Has(Handled(), "LOCAL@Key Frame@Timeline Assign@Display#true"));
  EXPECT_TRUE(Has(Handled(), "LOCAL@Key Frame@Timeline Assign@Active Region#false"));

  // A row of list 1 moves knob 1 and back.
  TouchPriorityRow(4);
  EXPECT_EQ(KnobWithId(1)->value, 5);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Key Frame@Timeline Assign@Display#false"));
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 0, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  DispatchMessage(LMSG_KNOBVAR, 2, 4, 0, 0);
  EXPECT_EQ(List_GetCurrentRow(2), 3);
  DispatchMessage(LMSG_KNOBVAR, 2, 5, 0, 0);  // beyond the enabled regions
  EXPECT_EQ(List_GetCurrentRow(2), 3);
}

TEST_F(TimelineAssignTest, WithoutAnEnabledRegionTheRegionKnobRunsOneToZeroAndReachesNothing) {
  ASSERT_EQ(Show(KF_TIMELINE_ASSIGN_PAGE), KF_TIMELINE_ASSIGN_PAGE);
  Tick();
  Sent();
  EXPECT_EQ(List_GetRowCount(2), 0);
  const KnobObject* region = KnobWithId(2);
  ASSERT_NE(region, nullptr);
  EXPECT_EQ(region->minimum, 1);
  EXPECT_EQ(region->maximum, 0);
  const int32_t current = List_GetCurrentRow(2);
  // The panel knob, the wheel over the knob and a touch on the empty list select no region.
  for (int32_t v : {-1, 0, 1, 2}) DispatchMessage(LMSG_KNOBVAR, 2, v, 0, 0);
  constexpr int32_t kSecondKnobY = 127 + 23 + 82;
  for (int i = 0; i < 3; ++i) {
    DispatchMessage(MSG_WHEELUP, 750, kSecondKnobY, 0, 0);
    Tick(100);
    DispatchMessage(MSG_WHEELDOWN, 750, kSecondKnobY, 0, 0);
    Tick(100);
  }
  EXPECT_GE(region->value, 0);
  EXPECT_LE(region->value, 1);
  TouchRegionRow(0);
  EXPECT_EQ(List_GetCurrentRow(2), current);
  TouchButton(52);  // Insert: no region to insert
  EXPECT_EQ(Column(1, 1), Texts({""}));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(TimelineAssignTest, InsertDeleteDisplayAndDefaultEditTheTimeline) {
  ShowPage();
  // DME1 not shown, then inserted at the end: it moves there and is shown again.
  TouchPriorityRow(2);
  TouchButton(51);
  EXPECT_EQ(Column(1, 2), Texts({"ON", "ON", "", "ON", ""}));
  EXPECT_EQ(Timeline_GetRegionDisplay(RegionIndex("DME1")), 1);
  TouchPriorityRow(4);
  TouchRegionRow(2);
  EXPECT_EQ(KnobWithId(2)->value, 3);
  TouchButton(52);
  EXPECT_EQ(Column(1, 1), Texts({"M/E-1", "M/E-2", "DEV1", "DME1", ""}));
  EXPECT_EQ(Column(1, 2), Texts({"ON", "ON", "ON", "ON", ""}));
  // Inserting a listed region at the top moves it.
  TouchPriorityRow(0);
  TouchRegionRow(3);
  TouchButton(52);
  EXPECT_EQ(Column(1, 1), Texts({"DEV1", "M/E-1", "M/E-2", "DME1", ""}));

  // Delete takes the region out; Default brings every enabled region back in the display order.
  TouchPriorityRow(1);
  TouchButton(53);
  EXPECT_EQ(Column(1, 1), Texts({"DEV1", "M/E-2", "DME1", ""}));
  EXPECT_EQ(KnobWithId(1)->maximum, 4);
  TouchPriorityRow(3);
  TouchButton(53);  // the empty row: nothing
  EXPECT_EQ(Column(1, 1), Texts({"DEV1", "M/E-2", "DME1", ""}));
  TouchButton(54);
  EXPECT_EQ(Column(1, 1), Texts({"M/E-1", "M/E-2", "DME1", "DEV1", ""}));
  EXPECT_EQ(Column(1, 2), Texts({"ON", "ON", "ON", "ON", ""}));
  EXPECT_TRUE(Sent().empty());  // the server hears of it when the page is left
}

TEST_F(TimelineAssignTest, ActiveRegionIsSentAndGreysTheDisplayColumn) {
  ShowPage();
  TouchPriorityRow(0);
  const int32_t x0 = 100 + 70 + 110, x1 = x0 + 49, y0 = 76 + 22 * 2, y1 = y0 + 21;  // row 1's Display cell
  ASSERT_GT(CountColour(x0, y0, x1, y1, kWhite), 0);
  EXPECT_EQ(ButtonOf(51)->inhibit, BT_RELEASED);
  TouchButton(49);
  EXPECT_EQ(Sent(), std::vector<std::string>({"put Info@Operation Setup Data@Timeline Display Priority#1"}));
  EXPECT_EQ(TimelineDisplayPriority, 1);
  EXPECT_EQ(ButtonOf(51)->inhibit, BT_GREYED);
  EXPECT_EQ(ButtonOf(49)->state, BT_STATE_ON);
  EXPECT_GT(CountColour(x0, y0, x1, y1, kGrey), 0);
  EXPECT_EQ(CountColour(x0, y0, x1, y1, kWhite), 0);
  // The Display item still follows the selected row.
  Handled().clear();
  TouchPriorityRow(4);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Key Frame@Timeline Assign@Display#false"));
  TouchButton(49);
  EXPECT_EQ(Sent(), std::vector<std::string>({"put Info@Operation Setup Data@Timeline Display Priority#0"}));
  EXPECT_EQ(ButtonOf(51)->inhibit, BT_RELEASED);
}

TEST_F(TimelineAssignTest, LeavingWritesTheDisplayModesAndThePriorityList) {
  ShowPage();
  TouchPriorityRow(3);
  TouchButton(53);  // DEV1 deleted
  ASSERT_EQ(Show(KF_DME_USER_PGM_PAGE), KF_DME_USER_PGM_PAGE);
  const std::vector<std::string> lines = Starting(Sent(), "put ");
  ASSERT_EQ(lines.size(), 128u);
  const std::string display = "put Info@Operation Setup Data@Timeline Region Display#";
  const std::string priority = "put Info@Operation Setup Data@Timeline Region Priority#";
  EXPECT_EQ(lines[0], display + "1,0");
  EXPECT_EQ(lines[1], priority + "1,0");
  const int32_t dev1 = RegionIndex("DEV1"), dme1 = RegionIndex("DME1");
  EXPECT_EQ(lines[2 * dev1], display + std::to_string(dev1 + 1) + ",2");
  EXPECT_EQ(lines[5], priority + "3," + std::to_string(dme1));
  EXPECT_EQ(lines[7], priority + "4,255");
  for (int32_t i = 1; i <= TIMELINE_REGIONS; ++i) {
    EXPECT_TRUE(StartsWith(lines[2 * (i - 1)], display + std::to_string(i) + ",")) << i;
    EXPECT_TRUE(StartsWith(lines[2 * i - 1], priority + std::to_string(i) + ",")) << i;
  }
  EXPECT_EQ(lines[127], priority + "64,255");
}

}  // namespace
}  // namespace key_frame_test
