// The Input list page through the page engine and the scripted server: the rows and items by
// model, Through Mode, the FC frame delay and its knob, the buttons to the other Input pages and
// the row kept between visits.
#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_switcher/input_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace input_test;

constexpr uint32_t kPage = 0x73320000;
constexpr int32_t kListY = 76, kVisible = 15;

class InputList : public InputPageTest {
 protected:
  void SelectRow(int32_t row) { TouchRow(150, kListY, kVisible, row); }
  static void TurnKnob(int32_t id, int32_t value) { ASSERT_EQ(NB_PutVar(id, value), 0) << "knob " << id; }
};

TEST_F(InputList, EntryReadsEveryRowAndAddsTheFrameDelaysFromZeroToTheChannelCount) {
  ASSERT_EQ(Request(kPage), 0x73320200u);
  const std::vector<std::string> sent = InputLines();
  EXPECT_EQ(Starting(sent, "read ").front(), "read " + In("List"));
  EXPECT_TRUE(Has(sent, "add " + In("Matte Illeg Color Limit")));  // the key subscribes its own item
  EXPECT_EQ(Starting(sent, "read " + In("")).size(), 1u + 180u);
  EXPECT_TRUE(Has(sent, "read " + In("180@Through Mode")));
  std::vector<std::string> adds;
  for (int32_t i = 0; i <= 16; ++i) adds.push_back("add " + FcAdjust("Frame Delay@" + std::to_string(i)));
  EXPECT_EQ(Starting(sent, "add " + FcAdjust("Frame Delay@")), adds);
  EXPECT_TRUE(Has(sent, "add " + In("1@Through Mode")));
  EXPECT_EQ(List_GetRowCount(1), 180);
  EXPECT_EQ(CellOf(1, 0, 144), "145 (PREM1)");
  EXPECT_EQ(CellOf(1, 0, 164), "165 (FC1)");
  EXPECT_EQ(CellOf(1, 3, 164), "--");

  Show(0x73310000);
  const std::vector<std::string> left = InputLines();
  EXPECT_TRUE(Has(left, "remove " + In("List")));
  EXPECT_TRUE(Has(left, "remove " + In("1@Through Mode")));
  EXPECT_EQ(Starting(left, "remove " + FcAdjust("Frame Delay@")).size(), 17u);
}

TEST_F(InputList, Model1024Has88RowsWithTheFcRowsOnCrosspoints165To172) {
  Target(1024);
  Request(kPage);
  const std::vector<std::string> sent = InputLines();
  EXPECT_EQ(List_GetRowCount(1), 88);
  EXPECT_EQ(CellOf(1, 0, 80), "81 (FC1)");
  EXPECT_EQ(CellOf(1, 0, 87), "88 (FC8)");
  EXPECT_TRUE(Has(sent, "read " + In("165@Through Mode")));
  EXPECT_FALSE(Has(sent, "read " + In("81@Through Mode")));
  const std::vector<std::string> adds = Starting(sent, "add " + FcAdjust("Frame Delay@"));
  ASSERT_EQ(adds.size(), 9u);
  EXPECT_EQ(adds.back(), "add " + FcAdjust("Frame Delay@8"));
  // The list value names crosspoints: 165 is row 81, 100 has no row.
  ListRow(165, "FC-One", "true");
  EXPECT_EQ(CellOf(1, 1, 80), "FC-One");
  EXPECT_EQ(CellOf(1, 2, 80), "Enable");
  ListRow(100, "None");
  for (int32_t r = 0; r < 88; ++r) EXPECT_NE(CellOf(1, 1, r), "None");
}

TEST_F(InputList, FourMeModel2048Has56RowsWithoutPremRows) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu4's model";
  Target(2048);
  Request(kPage);
  EXPECT_EQ(List_GetRowCount(1), 56);
  EXPECT_EQ(CellOf(1, 0, 47), "48");
  EXPECT_EQ(CellOf(1, 0, 48), "49 (FC1)");
  const std::vector<std::string> sent = InputLines();
  EXPECT_TRUE(Has(sent, "read " + In("165@Through Mode")));
  const std::vector<std::string> adds = Starting(sent, "add " + FcAdjust("Frame Delay@"));
  ASSERT_EQ(adds.size(), 9u);
  EXPECT_EQ(adds.back(), "add " + FcAdjust("Frame Delay@8"));
}

TEST_F(InputList, ThroughModeTogglesTheCurrentRowAndIsGreyOnFcRows) {
  Request(kPage);
  ListRow(12, "Cam 12", "false");
  EXPECT_EQ(CellOf(1, 1, 11), "Cam 12");
  EXPECT_EQ(CellOf(1, 2, 11), "Disable");
  SelectRow(11);
  std::vector<std::string> sent = InputLines();
  EXPECT_TRUE(Has(sent, "remove " + In("1@Through Mode")));
  EXPECT_TRUE(Has(sent, "add " + In("12@Through Mode")));
  TouchButton(50);
  EXPECT_EQ(Starting(InputLines(), "put "), std::vector<std::string>{"put " + In("12@Through Mode#true")});
  Report(In("12@Through Mode"), "true");
  EXPECT_EQ(CellOf(1, 2, 11), "Enable");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@" + In("Through Mode#true")));
  TouchButton(50);
  EXPECT_EQ(Starting(InputLines(), "put "), std::vector<std::string>{"put " + In("12@Through Mode#false")});
  EXPECT_FALSE(Greyed(50));
  SelectRow(170);
  EXPECT_TRUE(Greyed(50));
  // Paths of the FC Mode items and unknown rows change nothing.
  Report(In("FC Mode@12@Through Mode"), "false");
  Report(In("999@Through Mode"), "false");
  EXPECT_EQ(CellOf(1, 2, 11), "Enable");
  // A crosspoint past the last input has no row to take it.
  Report(In("200@Through Mode"), "true");
  EXPECT_EQ(List_GetRowCount(1), 180);
}

// Every value but a frame delay lights Through Mode by the current row again; a row chosen by knob
// waits for its own item's answer, while a touched one lights at once.
TEST_F(InputList, ThroughModeLampFollowsEveryValueAndTheTouchedRow) {
  const std::string lamp = "LOCAL@" + In("Through Mode#");
  // The lamp posts handled right after the value (before the next value), or since the last call.
  auto lamps = [&](const std::string& after = "") {
    std::vector<std::string> out;
    bool in = after.empty();
    for (const std::string& h : Handled()) {
      if (!after.empty() && !StartsWith(h, "LOCAL@")) in = h == after;
      if (in && StartsWith(h, lamp)) out.push_back(h);
    }
    Handled().clear();
    return out;
  };
  FcFormatMatch[0] = 1;
  Request(kPage);
  ListRow(1, "Cam 1", "true");
  ListRow(12, "Cam 12", "false");
  lamps();
  Report(In("Matte Illeg Color Limit"), "true");
  EXPECT_EQ(lamps(In("Matte Illeg Color Limit#true")), std::vector<std::string>{lamp + "true"});
  Report(FcAdjust("Frame Delay@0"), "3");
  EXPECT_TRUE(lamps(FcAdjust("Frame Delay@0#3")).empty());
  TurnKnob(1, 12);
  EXPECT_TRUE(lamps().empty());
  Report(In("12@Through Mode"), "false");
  EXPECT_EQ(lamps(In("12@Through Mode#false")), std::vector<std::string>{lamp + "false"});
  SelectRow(0);
  EXPECT_EQ(lamps(), std::vector<std::string>{lamp + "true"});
}

TEST_F(InputList, TheFrameDelayOfTheCurrentFcRowBringsItsKnob) {
  FcFormatMatch[0] = 1;
  Request(kPage);
  SelectRow(164);
  EXPECT_EQ(KnobWithId(2), nullptr);
  Report(FcAdjust("Frame Delay@0"), "3");
  EXPECT_EQ(CellOf(1, 3, 164), "3");
  ASSERT_NE(KnobWithId(2), nullptr);
  EXPECT_EQ(KnobWithId(2)->value, 3);
  EXPECT_EQ(KnobWithId(1)->maximum, 180);
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Input@Frame Delay#true"));
  Sent();
  TurnKnob(2, 5);
  EXPECT_EQ(Starting(InputLines(), "put "), std::vector<std::string>{"put " + FcAdjust("Frame Delay@0#5")});
  // A delay turn that reaches a row without a converter channel puts nothing.
  SelectRow(163);
  DispatchMessage(LMSG_KNOBVAR, 2, 4, 1, 0);
  EXPECT_TRUE(Starting(InputLines(), "put ").empty());
  SelectRow(164);
  Report(FcAdjust("Frame Delay@0"), "0");
  EXPECT_EQ(CellOf(1, 3, 164), "Disable");
  EXPECT_EQ(KnobWithId(2), nullptr);
  // Channel 4 is in FC group 2, which runs another format; 16 is no channel.
  Report(FcAdjust("Frame Delay@4"), "2");
  Report(FcAdjust("Frame Delay@16"), "2");
  EXPECT_EQ(CellOf(1, 3, 168), "--");
  FcFormatMatch[1] = 1;
  Report(FcAdjust("Frame Delay@4"), "2");
  EXPECT_EQ(CellOf(1, 3, 168), "2");
}

TEST_F(InputList, ALockedPageShowsTheDelayWithoutItsKnob) {
  FcFormatMatch[0] = 1;
  ScopedSetupLock lock(kPage);
  Request(kPage);
  SelectRow(164);
  Report(FcAdjust("Frame Delay@0"), "3");
  EXPECT_EQ(CellOf(1, 3, 164), "3");
  EXPECT_EQ(KnobWithId(2), nullptr);
  EXPECT_TRUE(Greyed(50));
  EXPECT_TRUE(Greyed(52));
}

TEST_F(InputList, TheKnobMovesTheRowWhichSurvivesLeavingThePage) {
  Request(kPage);
  TurnKnob(1, 40);
  EXPECT_EQ(List_GetCurrentRow(1), 39);
  EXPECT_TRUE(Has(InputLines(), "add " + In("40@Through Mode")));
  TurnKnob(1, 181);  // beyond the rows: clamped by the knob, the row stays a real one
  EXPECT_LT(List_GetCurrentRow(1), 180);
  TurnKnob(1, 40);
  Show(0x73310000);
  Sent();
  // On model 1024 a source number beyond its 88 rows stops at the last row; one beyond 180 is no
  // source number.
  Target(1024);
  Request(kPage);
  const std::vector<std::pair<int32_t, int32_t>> cases = {{100, 87}, {5, 4}, {180, 87}, {181, 87}, {0, 87}};
  for (const auto& [number, row] : cases) {
    DispatchMessage(LMSG_KNOBVAR, 1, number, 1, 0);
    EXPECT_EQ(List_GetCurrentRow(1), row) << number;
  }
  EXPECT_TRUE(Has(InputLines(), "add " + In("172@Through Mode")));
  Target(256);
  TurnKnob(1, 40);
  Show(0x73310000);
  Sent();
  Request(kPage);
  EXPECT_EQ(List_GetCurrentRow(1), 39);
  EXPECT_EQ(KnobWithId(1)->value, 40);
  EXPECT_TRUE(Has(InputLines(), "add " + In("40@Through Mode")));
}

TEST_F(InputList, TheButtonsToTheOtherPagesFollowBoardsModesAndModel) {
  Request(kPage);
  // No FC board: FC Adjust and FC Input Select grey; no switcher: Active Area Size hidden.
  EXPECT_TRUE(Greyed(54));
  EXPECT_TRUE(Greyed(55));
  if (!build::FourMe) { EXPECT_TRUE(Hidden(57)); }
  BoardFc[0] = 1;
  Request(kPage);
  EXPECT_FALSE(Greyed(54));
  EXPECT_FALSE(Greyed(55));
  ThreeDMode = 1;
  Request(kPage);
  EXPECT_TRUE(Greyed(54));
  EXPECT_TRUE(Greyed(55));
  ThreeDMode = 0;
  SwrReferenceBB = 0;  // not on black burst: the converter is not usable
  Request(kPage);
  EXPECT_TRUE(Greyed(54));
  Target(512);
  Request(kPage);
  EXPECT_TRUE(Hidden(55));
  if (!build::FourMe) {
    Target(256, true);
    Request(kPage);
    EXPECT_TRUE(Greyed(57));  // 4K mode off
    FourKMode = 1;
    Request(kPage);
    EXPECT_FALSE(Greyed(57));
    EXPECT_FALSE(Hidden(57));
  }
}

TEST_F(InputList, EachButtonToAnotherInputPageJumpsToItsOwnPage) {
  BoardFc[0] = 1;
  const auto jumps = [this](const std::vector<std::pair<int32_t, uint32_t>>& to) {
    for (const auto& [id, page] : to) {
      Request(kPage);
      ASSERT_FALSE(Greyed(id)) << id;
      RequestedPageId = 0;
      TouchButton(id);
      EXPECT_EQ(RequestedPageId, page) << id;
    }
  };
  jumps({{51, 0x73320001}, {54, 0x73320002}, {55, 0x73320003}});
  if (build::FourMe) return;
  // Active Area Size needs a switcher in 4K mode.
  Target(256, true);
  FourKMode = 1;
  jumps({{57, 0x73320004}});
}

TEST_F(InputList, ASourceNameChangeRebuildsThePage) {
  Request(kPage);
  RequestedPageId = 0;
  DispatchMessage(LMSG_XPTSRCNAME, 3, 0, 0, 0);
  EXPECT_EQ(RequestedPageId, kPage);
}

TEST_F(InputList, WithASwitcherFcRowsAreGreyButThoseOfTheAltBoard) {
  Target(256, true);
  if (!build::FourMe) BoardFcAlt[0] = 1;
  Request(kPage);
  EXPECT_EQ(List_GetCellAttr(1, 0, 165), 1);
  EXPECT_EQ(List_GetCellAttr(1, 0, 163), 0);
  EXPECT_EQ(List_GetCellAttr(1, 0, 164), build::FourMe ? 1 : 0);
  EXPECT_EQ(List_GetCellAttr(1, 0, 168), build::FourMe ? 1 : 0);
  EXPECT_EQ(List_GetCellAttr(1, 0, 172), 1);
}

}  // namespace
