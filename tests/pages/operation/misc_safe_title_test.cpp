// The Misc > Safe Title page through the page engine and the scripted server: the entry reads, the
// summary texts and row greying, the Safe Title button, the selection with its subscriptions, and
// the rows fixed by the small system and the 3D pairing.
#include "core/build_config.h"
#include "pages/operation/misc_safe_title.h"
#include "tests/pages/operation/operation_page_support.h"

namespace {

constexpr uint32_t kPage = 0x32210000;
constexpr int32_t kOutputs = build::FourMe ? 32 : 48;
constexpr int32_t kListX = 150, kListY = 76;
const std::string kEngineering = "Engineering Setup@Switcher@Output@Safe Title@";

std::string Eng(int32_t n, const std::string& suffix) { return kEngineering + std::to_string(n) + suffix; }
std::string Operation(int32_t n) { return "Misc@Safe Title@" + std::to_string(n) + "@Safe Title"; }

std::vector<std::string> Set(const std::string& word, int32_t n, bool grid) {
  std::vector<std::string> out = {word + " " + Operation(n), word + " " + Eng(n, "@Box1"),
                                  word + " " + Eng(n, "@Box2"), word + " " + Eng(n, "@Cross")};
  if (grid) out.push_back(word + " " + Eng(n, "@Grid"));
  out.push_back(word + " " + Eng(n, "@Safe Title"));
  return out;
}

// A list row's pixels in a colour (rows are 22 pixels below the header at y 76).
int32_t RowPixels(int32_t row, RgbColor colour, int32_t x0 = 100, int32_t x1 = 609) {
  const int32_t y = kListY + 22 * (row + 1);
  return CountColour(x0, y + 1, x1, y + 20, colour);
}
// The summary cell's fill: 0x00C8F0 on the marked row when normal, 0x8C8C8C when grey.
RgbColor SummaryFill(int32_t row) { return Probe(600, kListY + 22 * (row + 1) + 19); }

class MiscSafeTitle : public OperationPageTest {
 protected:
  // Output n offers a Safe Title and its operation item reads `on`.
  void Offer(int32_t n, const std::string& on = "false") {
    Report({{Eng(n, "@Safe Title"), "true"}, {Operation(n), on}});
  }
};

TEST_F(MiscSafeTitle, EntryReadsTheListAndEveryOutputThenAddsTheCurrentOne) {
  SwrModelType = build::FourMe ? 2048 : 1024;
  Show(kPage);
  std::vector<std::string> expected = {"read Engineering Setup@Switcher@Output@Safe Title@List"};
  for (int32_t n = 1; n <= kOutputs; ++n)
    for (const std::string& l : Set("read", n, true)) expected.push_back(l);
  for (const std::string& l : Set("add", 1, true)) expected.push_back(l);
  EXPECT_EQ(Containing(Sent(), "Safe Title@"), expected);

  ASSERT_EQ(CreatePage(0x32310000), 0);
  EXPECT_EQ(Containing(Containing(Sent(), "remove "), "Safe Title@"), Set("remove", 1, true));
}

TEST_F(MiscSafeTitle, ASystemWithoutGridNeverReadsOrNamesIt) {
  SwrModelType = 2;
  Show(kPage);
  EXPECT_TRUE(Containing(Sent(), "@Grid").empty());
  Report({{Eng(3, "@Safe Title"), "true"}, {Eng(3, "@Grid"), "true"}});
  EXPECT_EQ(CellOf(1, 2, 2), "All Off");
}

TEST_F(MiscSafeTitle, TheSummaryNamesTheElementsThatAreOn) {
  SwrModelType = 64;
  Show(kPage);
  Report({{Eng(3, "@Safe Title"), "true"}, {Eng(3, "@Box1"), "true"}, {Eng(3, "@Cross"), "true"},
          {Eng(3, "@Box2"), "false"}, {Eng(3, "@Grid Size"), "true"}, {Eng(3, "@Box1@Width"), "false"}});
  EXPECT_EQ(CellOf(1, 2, 2), "Box1, Cross");
  Report(Eng(3, "@Grid"), "true");
  EXPECT_EQ(CellOf(1, 2, 2), "Box1, Cross, Grid");
  Report({{Eng(3, "@Box1"), "false"}, {Eng(3, "@Cross"), "false"}, {Eng(3, "@Grid"), "false"}});
  EXPECT_EQ(CellOf(1, 2, 2), "All Off");
  // The output list's eighth field is the Cross text; the next element value shows it.
  Report({{kEngineering + "List", "3,Out 3,a,b,c,d,e,true"}, {Eng(3, "@Box2"), "false"}});
  EXPECT_EQ(CellOf(1, 2, 2), "Cross");
  // Numbers outside the outputs are ignored.
  Report({{Eng(kOutputs + 1, "@Box1"), "true"}, {Eng(0, "@Box1"), "true"}});
  EXPECT_EQ(List_GetRowCount(1), kOutputs);
}

TEST_F(MiscSafeTitle, AnOutputWithoutSafeTitleIsDisabledGreyAndLocksTheButton) {
  Show(kPage);
  Report({{Eng(2, "@Safe Title"), "false"}, {kEngineering + "List", "2,PGM 2,a,b,c,d,e,true"}});
  Tick();
  EXPECT_EQ(CellOf(1, 2, 1), "Disable");
  EXPECT_EQ(CellOf(1, 1, 1), "PGM 2");
  EXPECT_GT(RowPixels(1, 0x787878), 0);
  EXPECT_EQ(RowPixels(1, 0xFFFFFF), 0);
  Handled().clear();
  TouchListRow(kListX, kListY, 1);
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Misc@Safe Title@Safe Title#false"));
}

TEST_F(MiscSafeTitle, TheButtonSwitchesTheSelectedOutputAndFollowsTheEcho) {
  Show(kPage);
  Offer(5);
  Sent();
  TouchListRow(kListX, kListY, 4);
  std::vector<std::string> moved = Set("remove", 1, false);
  for (const std::string& l : Set("add", 5, false)) moved.push_back(l);
  EXPECT_EQ(Containing(Sent(), "Safe Title@"), moved);
  EXPECT_EQ(KnobWithId(1)->value, 5);
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  EXPECT_EQ(SummaryFill(4), 0x8C8C8Cu);

  TouchButton(49);
  EXPECT_EQ(Containing(Sent(), "put "), std::vector<std::string>{"put " + Operation(5) + "#true"});
  Handled().clear();
  Report(Operation(5), "true");
  Tick();
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Misc@Safe Title@Safe Title#true"));
  EXPECT_EQ(BT_IsOn(49), 1);
  EXPECT_EQ(SummaryFill(4), 0x00C8F0u);
  TouchButton(49);
  EXPECT_EQ(Containing(Sent(), "put "), std::vector<std::string>{"put " + Operation(5) + "#false"});
}

TEST_F(MiscSafeTitle, KnobOneOnlyMovesOntoOutputsThatOfferASafeTitle) {
  Show(kPage);
  Offer(9);
  Sent();
  DispatchMessage(LMSG_KNOBVAR, 1, 7, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 1, kOutputs + 1, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  EXPECT_TRUE(Containing(Sent(), "add ").empty());
  DispatchMessage(LMSG_KNOBVAR, 1, 9, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 8);
  EXPECT_EQ(Containing(Sent(), "add "), Set("add", 9, false));
}

TEST_F(MiscSafeTitle, TheThreePortSystemFixesOutputs25On) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 greys its rows by output names";
  SwrModelType = 256;
  Show(kPage);
  Offer(30);
  Tick();
  DispatchMessage(LMSG_KNOBVAR, 1, 30, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 29);
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
  Offer(24);
  DispatchMessage(LMSG_KNOBVAR, 1, 24, 1, 0);
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
}

// The rows that the 3D pairing (outputs 22, 24, 25-44, 46 and 48 with the usual pairing) and the 4K
// link (the last six of each eight outputs; swmenu4 has no such rule) fix: the button is grey there
// and released on the rows around them.
TEST_F(MiscSafeTitle, RowsFixedByThe3DPairingAndThe4KLinkGreyTheButton) {
  struct Case {
    int32_t output;
    bool fixed;
  };
  const std::vector<Case> three_d = {{21, false}, {22, true},  {23, false}, {24, true},  {25, true},
                                     {44, true},  {45, false}, {46, true},  {47, false}, {48, true}};
  const std::vector<Case> four_k = {{1, false}, {2, false}, {3, !build::FourMe}, {8, !build::FourMe},
                                    {9, false}, {10, false}, {11, !build::FourMe}, {16, !build::FourMe}};
  const struct {
    const char* what;
    int32_t three_d_mode, four_k_mode, switchers;
    const std::vector<Case>& cases;
  } rules[] = {{"3D pairing", 1, 0, 0, three_d}, {"4K link", 0, 1, 1, four_k}};
  for (const auto& rule : rules) {
    SCOPED_TRACE(rule.what);
    ThreeDMode = rule.three_d_mode;
    FourKMode = rule.four_k_mode;
    ActiveSwrCount = rule.switchers;
    CcrConfigPairing = 1;
    Show(kPage);
    for (const Case& c : rule.cases) {
      if (c.output > kOutputs) continue;
      SCOPED_TRACE(c.output);
      Offer(c.output);
      DispatchMessage(LMSG_KNOBVAR, 1, c.output, 1, 0);
      ASSERT_EQ(List_GetCurrentRow(1), c.output - 1);
      EXPECT_EQ(BT_GetInhibit(49), c.fixed ? BT_GREYED : BT_RELEASED);
    }
  }
}

TEST_F(MiscSafeTitle, ThePairing2In3DModeTakesTheEvenOutputs) {
  ThreeDMode = 1;
  CcrConfigPairing = 2;
  Show(kPage);
  Report({{kEngineering + "List", "2,Out 2,a,b,c,d,e,true"}, {kEngineering + "List", "3,DME Monitor Video,a,b,c,d,e,x"},
          {kEngineering + "List", "4,too,few"}});
  Offer(2);
  EXPECT_EQ(CellOf(1, 1, 1), "--");
  EXPECT_EQ(CellOf(1, 1, 2), "DME Monitor");
  EXPECT_EQ(CellOf(1, 1, 3), " ");
  Tick();
  EXPECT_GT(RowPixels(1, 0x787878), 0);
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
}

}  // namespace
