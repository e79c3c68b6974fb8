// The Aux Mix page of swmenu5 through the page engine and the scripted server, and the row
// functions both programs share, on a fixture page with list 1 and the two page knobs.
#include "core/build_config.h"
#include "pages/operation/misc_aux_mix.h"
#include "tests/pages/operation/operation_page_support.h"

namespace {

constexpr uint32_t kPage = 0x32320000;
constexpr int32_t kListX = 150, kListY = 78;

// The server keeps one transition rate per bus pair, under the pair's odd bus: zero-based row r
// stands for buses 2r + 1 and 2r + 2, so row 0 is bus 1, row 5 is bus 11 and row 23 is bus 47.
std::string RatePath(int32_t bus) {
  return "Engineering Setup@Switcher@Output@Aux Mix@" + std::to_string(bus) + "@Transition Rate";
}

class MiscAuxMix : public OperationPageTest {
 protected:
  void SetUp() override {
    OperationPageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has an Aux Mix page of its own";
  }
};

TEST_F(MiscAuxMix, EntrySubscribesEveryOddBusAndValuesFillTheirRows) {
  Show(kPage);
  std::vector<std::string> expected;
  // Stepping by two from 1 to 47 gives 24 paths, one per row. The whole vector is compared, so a
  // missing, extra or reordered subscription fails.
  for (int32_t bus = 1; bus <= 47; bus += 2) expected.push_back("add " + RatePath(bus));
  EXPECT_EQ(Containing(Sent(), "@Aux Mix@"), expected);
  EXPECT_EQ(CellOf(1, 0, 23), "24");
  EXPECT_EQ(CellOf(1, 1, 23), "Aux");
  EXPECT_EQ(CellOf(1, 2, 23), "47");

  // Bus 49 would be row 24, one past the end, and the last path has no rate level. Bus 0 matters
  // because (0 - 1) / 2 truncates to 0 in C++, so a careless row formula would overwrite row 0
  // with "9"; the check of row 0 below would show it.
  Report({{RatePath(47), "30"}, {RatePath(1), "12345"}, {RatePath(49), "9"}, {RatePath(0), "9"},
          {"Engineering Setup@Switcher@Output@Aux Mix@5", "9"}});
  EXPECT_EQ(CellOf(1, 3, 23), "30");
  EXPECT_EQ(CellOf(1, 3, 0), "1234");  // four characters
  // The knob takes the rate as cut to four characters, 1234 and not 12345.
  EXPECT_EQ(KnobWithId(2)->held_value, 1234);

  // Opening another page closes this one, which has to give back each subscription it made, in the
  // order it made them.
  ASSERT_EQ(CreatePage(0x32310000), 0);
  expected.clear();
  for (int32_t bus = 1; bus <= 47; bus += 2) expected.push_back("remove " + RatePath(bus));
  std::vector<std::string> removed;
  for (const std::string& l : Containing(Sent(), "@Aux Mix@"))
    if (StartsWith(l, "remove ")) removed.push_back(l);
  EXPECT_EQ(removed, expected);
#if SW_ME_COUNT != 4  // swmenu4's page pair is its own
  EXPECT_EQ(MiscAuxMixPage_Init(0), -1);
#endif
}

TEST_F(MiscAuxMix, KnobTwoPutsTheSelectedBusRateWithinItsRange) {
  Show(kPage);
  Report(RatePath(11), "75");
  // Row 5 is the sixth pair: knob 1 shows the one-based number 6, and knob 2 takes the rate
  // reported for bus 2 * 5 + 1 = 11.
  TouchListRow(kListX, kListY, 5);
  EXPECT_EQ(MiscAuxMixCurrentRow, 5);
  EXPECT_EQ(KnobWithId(1)->value, 6);
  EXPECT_EQ(KnobWithId(2)->value, 75);
  // Empties the record of sent lines, so that the comparison below sees just what the knob
  // messages cause.
  Sent();
  DispatchMessage(LMSG_KNOBVAR, 2, 120, 1, 0);
  // 1000 and -1 lie just outside 0..999. They must be dropped and not clamped, since a clamped
  // value would add a second put.
  DispatchMessage(LMSG_KNOBVAR, 2, 1000, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 2, -1, 1, 0);
  EXPECT_EQ(Containing(Sent(), "Aux Mix"),
            std::vector<std::string>{"put " + RatePath(11) + "#120"});
}

// The two knobs: the row number 1..24 and the rate 0..999, whole numbers on the first two panel
// knobs.
TEST_F(MiscAuxMix, TheKnobsAreTheRowNumberAndTheRateOnThePanelKnobs) {
  Show(kPage);
  const struct {
    int32_t id;
    const char* label;
    double minimum, maximum;
    const char* path;
  } knobs[] = {
      {1, "No", 1, 24, "Panel@Common@Knob0"},
      {2, "Transition\nRate", 0, 999, "Panel@Common@Knob1"},
  };
  for (const auto& k : knobs) {
    SCOPED_TRACE(k.id);
    const KnobObject* knob = KnobWithId(k.id);
    // An assertion, not an expectation, because the lines below dereference the pointer.
    ASSERT_NE(knob, nullptr);
    EXPECT_STREQ(knob->label, k.label);
    EXPECT_EQ(knob->format, 16u);
    EXPECT_EQ(knob->minimum, k.minimum);
    EXPECT_EQ(knob->maximum, k.maximum);
    EXPECT_STREQ(knob->path, k.path);
  }
}

TEST_F(MiscAuxMix, KnobOneMovesTheSelectionAndShowsItsRate) {
  Show(kPage);
  Report(RatePath(47), "30");
  // The knob counts from 1 and the list from 0, so 24 selects row 23, whose rate was reported
  // above.
  DispatchMessage(LMSG_KNOBVAR, 1, 24, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 23);
  EXPECT_EQ(MiscAuxMixCurrentRow, 23);
  EXPECT_EQ(KnobWithId(2)->value, 30);
  // 25 and 0 are the first values past either end; both leave row 23 selected.
  DispatchMessage(LMSG_KNOBVAR, 1, 25, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 1, 0, 1, 0);
  EXPECT_EQ(MiscAuxMixCurrentRow, 23);
  // The selection survives a visit elsewhere.
  ASSERT_EQ(CreatePage(0x32310000), 0);
  Show(kPage);
  EXPECT_EQ(List_GetCurrentRow(1), 23);
  EXPECT_EQ(KnobWithId(1)->value, 24);
}

// ---- The shared row functions on a fixture page (both programs) ----

const ListRecord kRowsList[] = {
    {1, 4, 12, 100, 78, {"No", "Bus", "Mix", "Rate"}, {30, 70, 70, 70}, {1, 1, 1, 1}, 0, 1, 0, 78, 364, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}};
// The upper limit of knob 1 is the row count itself, so its range follows AUX_MIX_ROWS.
const KnobRecord kRowsKnobs[] = {{1, "No", 16, 1, AUX_MIX_ROWS, "Panel@Common@Knob0", 1},
                                 {2, "Rate", 16, 0, 999, "Panel@Common@Knob1", 1},
                                 {0, nullptr, 0, 0, 0, nullptr, 0}};

// Installs a one-page table holding just list 1 and the two knobs, so that the row functions can
// be called directly and give the same results in either program.
class AuxMixRows : public OperationPageTest {
 protected:
  void SetUp() override {
    OperationPageTest::SetUp();
    // Value-initialising the record first leaves no indeterminate field among those not assigned
    // below.
    table_[0] = PageRecord{};
    table_[0].id = 0x32320000;
    table_[0].title[0] = "Misc";
    table_[0].comp[0] = {KIND_LIST, kRowsList, 0};
    table_[0].comp[1] = {KIND_KNOBS, kRowsKnobs, 0};
    table_[1] = PageRecord{};
    table_[1].id = PAGE_TABLE_END;
    Page_InstallTable(table_);
    Show(0x32320000);
    // MiscAuxMixRows is global and outlives a test, so numbers and rates are set afresh here;
    // otherwise a rate left by an earlier test could show up in this one.
    for (int32_t r = 0; r < AUX_MIX_ROWS; ++r) {
      std::snprintf(MiscAuxMixRows[r].number, sizeof MiscAuxMixRows[r].number, "%d", r + 1);
      MiscAuxMixRows[r].rate[0] = '\0';
    }
  }
  void TearDown() override {
    // The engine lets go of the table before the base class tears down and before table_ is
    // destroyed with the fixture.
    Page_InstallTable(nullptr);
    OperationPageTest::TearDown();
  }
  PageRecord table_[2];
};

TEST_F(AuxMixRows, RatesLandInTheRowOfTheirPairAndShowOnKnobTwo) {
  // Rows and buses are derived from AUX_MIX_ROWS: with 24 rows, last is 23, its bus is 2 * 23 + 1
  // = 47, and the first bus refused is 2 * 23 + 3 = 49.
  const int32_t last = AUX_MIX_ROWS - 1;
  EXPECT_EQ(MiscAuxMixPage_RefreshRows(), 0);
  EXPECT_EQ(List_GetRowCount(1), AUX_MIX_ROWS);
  EXPECT_EQ(MiscAuxMixPage_SelectRow(last), 0);
  EXPECT_EQ(MiscAuxMixPage_OnRateValue(RatePath(2 * last + 1).c_str(), "30"), 0);
  EXPECT_EQ(CellOf(1, 3, last), "30");
  EXPECT_EQ(KnobWithId(2)->held_value, 30);
  // Three kinds of path are refused: a bus past the last pair, a path that stops at the bus
  // number, and one that goes on after the rate level.
  EXPECT_EQ(MiscAuxMixPage_OnRateValue(RatePath(2 * last + 3).c_str(), "9"), -1);
  EXPECT_EQ(MiscAuxMixPage_OnRateValue("Engineering Setup@Switcher@Output@Aux Mix@1", "9"), -1);
  EXPECT_EQ(MiscAuxMixPage_OnRateValue((RatePath(1) + "@More").c_str(), "9"), -1);
  // Row 0 is not selected now, so this rate goes to its cell; knob 2 shows 7 once SelectRow(0) is
  // called below.
  EXPECT_EQ(MiscAuxMixPage_OnRateValue(RatePath(1).c_str(), "7"), 0);
  EXPECT_EQ(CellOf(1, 3, 0), "7");

  EXPECT_EQ(MiscAuxMixPage_SelectRow(AUX_MIX_ROWS), -1);
  EXPECT_EQ(MiscAuxMixPage_SelectRow(-1), -1);
  EXPECT_EQ(MiscAuxMixPage_SelectRow(0), 0);
  EXPECT_EQ(KnobWithId(2)->value, 7);
  // swmenu4's copy moves knob 1 with the selection.
  if (build::FourMe) { EXPECT_EQ(KnobWithId(1)->value, 1); }

  // KnobSelectRow takes the one-based knob value, unlike SelectRow: here AUX_MIX_ROWS is valid and
  // means the last row, while 0 is refused.
  EXPECT_EQ(MiscAuxMixPage_KnobSelectRow(AUX_MIX_ROWS + 1), -1);
  EXPECT_EQ(MiscAuxMixPage_KnobSelectRow(0), -1);
  EXPECT_EQ(MiscAuxMixPage_KnobSelectRow(AUX_MIX_ROWS), 0);
  EXPECT_EQ(List_GetCurrentRow(1), last);
  EXPECT_EQ(MiscAuxMixCurrentRow, last);
  EXPECT_EQ(KnobWithId(2)->value, 30);
  EXPECT_EQ(MiscAuxMixPage_DrawRow(AUX_MIX_ROWS), -1);
}

}  // namespace
