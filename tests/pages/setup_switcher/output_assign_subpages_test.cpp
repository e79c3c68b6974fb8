// The Output Assign sub-pages and Active Area Size through the page engine and the scripted
// server: FC Output Assign (outputs 15-16 or 17-22 for FC outputs 1 and 2), Simple P/P Re-Entry
// Assign (a primary for outputs carrying a P/P signal) and the 4K output groups' active size.
// swmenu4 has none of these pages.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/graphics.h"
#include "core/predicates.h"
#include "tests/pages/setup_switcher/output_harness.h"
#include "tests/support/pixel_probes.h"

namespace {

using namespace output_test;

constexpr uint32_t kFcOutputAssign = 0x73330007, kReEntry = 0x73330008, kActiveArea = 0x73330013;
const std::string kFcOut = Output("FC Adjust@Output Assign@");

class OutputAssignSubpages : public OutputPageTest {
 protected:
  void SetUp() override {
    OutputPageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has none of these pages";
  }
  std::vector<std::string> Puts() { return SentAbout("put "); }
  // A key pressed and its flash over (a momentary key takes no second press during its flash).
  void Press(int32_t id) {
    TouchButton(id);
    Settle();
  }
  // A touch on row `row` of the list whose left edge is x (header at y 76).
  void TouchRowOf(int32_t x, int32_t row) { TouchListRow(x + 20, 76, row); }
};

// swmenu4 has no record of these pages: the page lookup finds none, even where swmenu5 opens them.
TEST_F(OutputPageTest, Swmenu4HasNoFcOutputAssignReEntryAssignOrActiveAreaSizePage) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu5 has the three pages";
  BoardFc[0] = BoardOut[0] = 1;
  for (int32_t model : {64, 256, 2048}) {
    Target(model, true);
    for (uint32_t page : {kFcOutputAssign, kReEntry, kActiveArea})
      EXPECT_EQ(FindPage(page), nullptr) << std::hex << page << std::dec << " on " << model;
  }
}

// ---- FC Output Assign ---------------------------------------------------------------------------

TEST_F(OutputAssignSubpages, FcOutputAssignIsOfferedOnlyToFcSwitchersOutside3d) {
  Target(64, true);
  BoardFc[0] = 1;
  EXPECT_EQ(Request(kFcOutputAssign), kFcOutputAssign);
  const std::vector<std::string> sent = SentAbout(kOutput);
  EXPECT_EQ(Starting(sent, "add "), (std::vector<std::string>{"add " + Output("Source"), "add " + Output("Assign"),
                                                              "add " + kFcOut + "0", "add " + kFcOut + "1"}));
  Target(256, true);
  EXPECT_EQ(FindPage(kFcOutputAssign), nullptr);
  Target(64, true);
  ThreeDMode = 1;
  EXPECT_EQ(FindPage(kFcOutputAssign), nullptr);
  ThreeDMode = 0;
  BoardFc[0] = 0;
  EXPECT_EQ(FindPage(kFcOutputAssign), nullptr);
  BoardFc[0] = 1;
  EXPECT_NE(FindPage(kFcOutputAssign), nullptr);
}

TEST_F(OutputAssignSubpages, FcOutputAssignModesAndSet) {
  Target(64, true);
  BoardFc[0] = 1;
  Show(kFcOutputAssign);
  // FC outputs 3 and 4 sit on outputs 39 and 40 for good.
  EXPECT_EQ(CellOf(1, 1, 2), "39");
  EXPECT_EQ(CellOf(1, 1, 3), "40");
  Sent();
  TouchButton(50);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kFcOut + "0#2", "put " + kFcOut + "1#3"}));
  TouchButton(49);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kFcOut + "0#0", "put " + kFcOut + "1#1"}));

  Source(7, "Cam7");
  Source(8, "Cam8");
  for (int32_t o : {15, 16, 17, 18, 20}) Assign(o, o == 16 ? 8 : 7);
  Report(kFcOut + "0", "0");
  Report(kFcOut + "1", "1");
  EXPECT_EQ(CellOf(1, 1, 0), "15");
  EXPECT_EQ(CellOf(1, 2, 1), "Cam8");
  EXPECT_TRUE(BT_IsOn(49));
  EXPECT_FALSE(BT_IsOn(50));
  EXPECT_TRUE(Greyed(51));
  EXPECT_TRUE(RowGrey(2, 0));
  EXPECT_TRUE(RowGrey(2, 5));
  EXPECT_EQ(CellOf(2, 1, 3), "Cam7");  // output 20

  Report(kFcOut + "0", "2");
  Report(kFcOut + "1", "3");
  EXPECT_TRUE(BT_IsOn(50));
  EXPECT_FALSE(Greyed(51));
  EXPECT_FALSE(RowGrey(2, 0));
  TouchRowOf(100, 1);
  TouchRowOf(448, 3);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kFcOut + "1#5"});
  // Rows 3 and 4 are FC outputs 3 and 4, fixed on outputs 39 and 40: Set goes grey there.
  TouchRowOf(100, 2);
  EXPECT_TRUE(Greyed(51));
  // Out of range FC outputs and values change nothing.
  Report(kFcOut + "4", "3");
  Report(kFcOut + "0", "8");
  EXPECT_EQ(CellOf(1, 1, 0), "17");
}

TEST_F(OutputAssignSubpages, FcOutputAssignNamesMp2PreviewsByItsOwnCodes) {
  Target(64, true);
  BoardFc[0] = 1;
  SetMp2(1);
  Show(kFcOutputAssign);
  Report(Output("Assign"), "17,85,1");
  Report(Output("Source"), "85,M/E-1 PVW,1");
  EXPECT_EQ(CellOf(2, 1, 0), "M/E-1 PVW1");
  Report(Output("Assign"), "18,86");
  Report(Output("Assign"), "18,86,1,4");
  EXPECT_EQ(CellOf(2, 1, 1), " ");
}

TEST_F(OutputAssignSubpages, FcOutputAssignLockedKeepsItsKeysGrey) {
  Target(64, true);
  BoardFc[0] = 1;
  ScopedSetupLock lock(kFcOutputAssign);
  Show(kFcOutputAssign);
  EXPECT_EQ(GreyedOf({49, 50, 51}), (std::vector<int32_t>{49, 50, 51}));
  Report(kFcOut + "0", "2");
  Report(kFcOut + "1", "3");
  EXPECT_TRUE(Greyed(51));
}

// ---- Simple P/P Re-Entry Assign -----------------------------------------------------------------

class ReEntryAssign : public OutputAssignSubpages {
 protected:
  void Enter(int32_t current) {
    Target(256, true);
    SwOutputs.assign_current = current;
    Show(kReEntry);
  }
  const std::string kItem = Output("ReEntryAssign@");
};

TEST_F(ReEntryAssign, SubscribesEveryOutputAndRefusesOtherModels) {
  Target(256, true);
  EXPECT_EQ(Request(kReEntry), kReEntry);
  const std::vector<std::string> all = Sent();
  const std::vector<std::string> sent = Containing(all, kOutput);
  EXPECT_EQ(Starting(sent, "add ").size(), 4u + 24u);
  EXPECT_EQ(Starting(sent, "add ").back(), "add " + kItem + "23");
  EXPECT_EQ(CellOf(2, 1, 0), "No Assign");
  EXPECT_EQ(CellOf(2, 1, 49), "Primary 49");
  // The panel's first two knobs pick the output and the primary.
  EXPECT_EQ(Containing(all, "Panel@Common@"),
            (std::vector<std::string>{"add Panel@Common@Knob0", "add Panel@Common@Knob1"}));
  struct Knob {
    int32_t id;
    const char* label;
    double minimum, maximum;
  };
  for (const Knob& k : {Knob{1, "Output No", 1, 24}, Knob{2, "Source No", 0, 49}}) {
    const KnobObject* shown = KnobWithId(k.id);
    ASSERT_NE(shown, nullptr) << k.id;
    EXPECT_STREQ(shown->label, k.label);
    EXPECT_EQ(shown->minimum, k.minimum) << k.label;
    EXPECT_EQ(shown->maximum, k.maximum) << k.label;
  }
  Target(64, true);
  EXPECT_EQ(FindPage(kReEntry), nullptr);
}

TEST_F(ReEntryAssign, PpOutputsTakeAPrimary) {
  Enter(2);
  EXPECT_TRUE(RowGrey(1, 2));
  EXPECT_TRUE(Greyed(51));
  Report(Output("Assign"), "3,12,1");
  Report(Output("Source"), "12,P/P CLEAN,1");
  EXPECT_EQ(CellOf(1, 1, 2), "P/P CLEAN");
  EXPECT_FALSE(RowGrey(1, 2));
  EXPECT_EQ(GreyedOf({51, 52}), std::vector<int32_t>{});
  Sent();
  // Set with no primary marked sends -1.
  List_SetCurrentRow(2, -1);
  Press(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kItem + "2#-1"});
  TouchListRow(475, 76, 5);
  Press(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kItem + "2#5"});
  // Clear only while a primary is assigned.
  Press(52);
  EXPECT_TRUE(Puts().empty());
  Report(kItem + "2", "5");
  EXPECT_EQ(CellOf(1, 2, 2), "Primary 5");
  Press(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kItem + "2#0"});
  Report(kItem + "24", "5");
  Report(kItem + "1", "50");
  EXPECT_EQ(CellOf(1, 2, 1), "(null)");
}

TEST_F(ReEntryAssign, EachPpSignalMakesItsOutputEligible) {
  Enter(0);
  // Every drawn pixel of the arrow (its corner colour is the transparent one) sits at 423, 240.
  SDL_Surface* arrow = Graphics_Image(IMG_hidariya);
  ASSERT_NE(arrow, nullptr);
  const RgbColor clear = SurfaceColourAt(arrow, 0, 0);
  int32_t drawn = 0, misplaced = 0;
  for (int32_t y = 0; y < arrow->h; ++y)
    for (int32_t x = 0; x < arrow->w; ++x) {
      const RgbColor c = SurfaceColourAt(arrow, x, y);
      if (c == clear) continue;
      ++drawn;
      if (Probe(423 + x, 240 + y) != c) ++misplaced;
    }
  EXPECT_GT(drawn, 0);
  EXPECT_EQ(misplaced, 0);
  const char* kPp[] = {"P/P PGM1", "P/P PGM2", "P/P PGM3",   "P/P PGM4",
                       "P/P PVW",  "P/P CLEAN", "P/P K-PVW1", "P/P K-PVW2"};
  for (int32_t o = 0; o < 8; ++o) {
    Report(Output("Assign"), std::to_string(o + 1) + "," + std::to_string(o + 11) + ",1");
    Report(Output("Source"), std::to_string(o + 11) + "," + kPp[o] + ",1");
    EXPECT_FALSE(RowGrey(1, o)) << kPp[o];
  }
  Report(Output("Assign"), "9,19,1");
  Report(Output("Source"), "19,P/P PGM5,1");
  EXPECT_TRUE(RowGrey(1, 8));
}

TEST_F(ReEntryAssign, OutputsOnBankSignalsStayGrey) {
  Enter(0);
  Report(Output("Assign"), "1,20,1");
  Report(Output("Source"), "20,M/E-1 PGM,1");
  EXPECT_EQ(CellOf(1, 1, 0), "M/E-1 PGM");
  EXPECT_TRUE(RowGrey(1, 0));
  EXPECT_EQ(GreyedOf({51, 52}), (std::vector<int32_t>{51, 52}));
}

TEST_F(ReEntryAssign, FcOutputsNameTheirOutputs) {
  BoardFc[0] = 1;
  BoardOut[0] = 1;
  Enter(0);
  Report(Output("FC Adjust@Output Assign@0"), "2");
  EXPECT_EQ(CellOf(1, 0, 16), "17 (FC1)");
  EXPECT_EQ(CellOf(1, 0, 14), "15");
  Report(Output("FC Adjust@Output Assign@0"), "0");
  EXPECT_EQ(CellOf(1, 0, 16), "17");
  EXPECT_EQ(CellOf(1, 0, 14), "15 (FC1)");
}

TEST_F(ReEntryAssign, LockedKeepsSetAndClearGrey) {
  ScopedSetupLock lock(kReEntry);
  Enter(0);
  Report(Output("Assign"), "1,12,1");
  Report(Output("Source"), "12,P/P PGM1,1");
  EXPECT_FALSE(RowGrey(1, 0));
  EXPECT_EQ(GreyedOf({51, 52}), (std::vector<int32_t>{51, 52}));
}

// ---- The lists' column lines and the knobs' step, FC Output Assign and Re-Entry Assign ----------

TEST_F(OutputAssignSubpages, FcOutputAndReEntryListsDrawTheirColumnLinesAndTheirKnobsStepBySeven) {
  struct Case {
    uint32_t page;
    int32_t model;
    int32_t x;
    std::vector<int32_t> widths;
    std::vector<int32_t> separated;  // the columns a line follows in the header
  };
  const Case cases[] = {
      {kFcOutputAssign, 64, 100, {80, 50, 130}, {0, 1}},
      {kFcOutputAssign, 64, 448, {50, 150}, {0}},
      {kReEntry, 256, 100, {60, 135, 75}, {0, 1}},
      {kReEntry, 256, 455, {60, 135}, {0, 1}},
  };
  BoardFc[0] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.page << std::dec << " list at " << c.x);
    Target(c.model, true);
    ASSERT_EQ(Request(c.page), c.page);
    EXPECT_EQ(HeaderSeparatorColumns(c.x, 76, c.widths), c.separated);
    for (int32_t id : {1, 2}) {
      const KnobObject* knob = KnobWithId(id);
      ASSERT_NE(knob, nullptr) << id;
      EXPECT_EQ(knob->step, 7) << id;
    }
  }
}

// ---- Active Area Size ---------------------------------------------------------------------------

TEST_F(OutputAssignSubpages, ActiveAreaSizeOnPairsOfReEntryGroups) {
  SwOutputs.selected = 9;  // output 10: group 3
  Show(kActiveArea);
  EXPECT_EQ(List_GetCurrentRow(1), 3);
  EXPECT_EQ(Starting(SentAbout(kOutput), "add ").size(), 2u + 12u);
  EXPECT_EQ(CellOf(1, 1, 1), " 2,  4,  6,  8");
  EXPECT_EQ(CellOf(1, 1, 2), " 9, 11, 13, 15");
  List(1, 0);
  Report(Output("Source"), "5,RE5,9");
  Report(Output("Assign"), "1,5,9");
  EXPECT_TRUE(RowGrey(1, 0));
  EXPECT_TRUE(Greyed(49));
  Report(Output("Assign"), "2,5,9");
  EXPECT_FALSE(RowGrey(1, 0));
  EXPECT_TRUE(RowGrey(1, 1));
  EXPECT_EQ(GreyedOf({49, 50}), std::vector<int32_t>{});
  List(1, 1);
  EXPECT_EQ(GreyedOf({49, 50}), (std::vector<int32_t>{49, 50}));
  List(1, 0);
  Sent();
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Output("4K Active Size@0#4096x2160")});
  Report(Output("4K Active Size@0"), "4096x2160");
  EXPECT_TRUE(BT_IsOn(50));
  EXPECT_EQ(CellOf(1, 3, 0), "4096x2160");
  // A source named again is renamed in place, for the outputs on it and for later assignments.
  Report(Output("Source"), "5,NEW5,9");
  EXPECT_EQ(CellOf(1, 2, 0), "NEW5");
  EXPECT_EQ(CellOf(1, 2, 1), "NEW5");
  Report(Output("Assign"), "9,5,9");
  EXPECT_EQ(CellOf(1, 2, 2), "NEW5");
  // Other types, high codes and bad values make no usable group.
  Report(Output("Assign"), "2,5,1");
  EXPECT_TRUE(RowGrey(1, 0));
  Report(Output("Assign"), "2,12,9");
  EXPECT_TRUE(RowGrey(1, 0));
  Report(Output("Assign"), "49,5,9");
  Report(Output("Assign"), "2,5");
  Report(Output("4K Active Size@12"), "3840x2160");
  EXPECT_TRUE(RowGrey(1, 0));
}

TEST_F(OutputAssignSubpages, ActiveAreaSizeSeparatesItsFirstThreeColumnsAndItsKnobStepsBySeven) {
  Show(kActiveArea);
  constexpr RgbColor kHeaderSeparator = 0x00141E;
  // The header row: a separator at the right edge of "No", "Out#" and "Output", none after the last.
  for (int32_t x : {100 + 50 - 1, 100 + 50 + 130 - 1, 100 + 50 + 130 + 140 - 1}) EXPECT_EQ(Probe(x, 80), kHeaderSeparator) << x;
  EXPECT_NE(Probe(100 + 430 - 1, 80), kHeaderSeparator);
  const KnobObject* no = KnobWithId(1);
  ASSERT_NE(no, nullptr);
  EXPECT_EQ(no->step, 7);
}

TEST_F(OutputAssignSubpages, ActiveAreaSizeLockedKeepsTheSizesGrey) {
  ScopedSetupLock lock(kActiveArea);
  Show(kActiveArea);
  Report(Output("Source"), "5,RE5,9");
  Report(Output("Assign"), "1,5,9");
  Report(Output("Assign"), "2,5,9");
  EXPECT_FALSE(RowGrey(1, 0));
  EXPECT_EQ(GreyedOf({49, 50}), (std::vector<int32_t>{49, 50}));
}

}  // namespace
