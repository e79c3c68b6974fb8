// The FC Input Select and Active Area Size pages through the page engine and the scripted server:
// assignments, names and the keyboard, the 4K board's rows, the groups of four inputs by model,
// their sizes and the row each page starts on.
#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#if SW_ME_COUNT == 4
#include "build4/unit_config.h"
#endif
#include "tests/pages/setup_switcher/input_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace input_test;

constexpr uint32_t kFcSelect = 0x73320003, kActiveArea = 0x73320004;
// Number of rows in the right list and upper end of its knob. Both values stay below 99, which a
// later test reports as a primary that does not exist.
constexpr int32_t kPrimaries = build::FourMe ? 48 : 80;
// Channels count from 1 in the item name, while list rows count from 0: row 2 is Assign(3).
std::string Assign(int32_t channel) { return In("FC Input Select@" + std::to_string(channel) + "@Assign"); }
// Groups count from 0 within their own kind. The Premium groups follow the 36 Primary ones in the
// list, so Premium 0 is row 36.
std::string Size(const std::string& kind, int32_t k) { return In("4K Active Size@" + kind + "@" + std::to_string(k)); }

class InputFcSelect : public InputPageTest {
 protected:
  void SetUp() override {
    InputPageTest::SetUp();
    BoardFc[0] = 1;
  }
  // The server's source list names crosspoint n.
  void SourceName(int32_t n, const std::string& name) {
    // The first field is the crosspoint and the third its name. The FC channels sit at crosspoints
    // 165 to 180 here, so 167 names channel 3.
    Report("Engineering Setup@Panel@Xpt Assign@Source@List", std::to_string(n) + ",x," + name + ",x");
  }
  void SelectChannel(int32_t row) { TouchListRow(150, 76, row); }
};

TEST_F(InputFcSelect, SetAssignsThePrimaryChosenOnTheRightToTheChannelOnTheLeft) {
  ASSERT_EQ(Request(kFcSelect), kFcSelect);
  std::vector<std::string> adds;
  for (int32_t n = 1; n <= 16; ++n) adds.push_back("add " + Assign(n));
  // Comparing the whole vector pins the order as well as the count: one add for each channel from
  // 1 to 16, and no other item under this prefix.
  EXPECT_EQ(Starting(Sent(), "add " + In("FC Input Select")), adds);
  EXPECT_EQ(List_GetRowCount(2), kPrimaries);
  EXPECT_EQ(KnobWithId(2)->maximum, kPrimaries);
  SelectChannel(2);
  EXPECT_EQ(KnobWithId(1)->value, 3);
  // The right list is reached by its knob too.
  ASSERT_EQ(NB_PutVar(2, 12), 0);
  // The knob counts primaries from 1 and the list rows from 0, so 12 lands on row 11, and Set
  // below sends 12 again.
  EXPECT_EQ(List_GetCurrentRow(2), 11);
  // Drops the traffic so far, so that the comparison below sees only what the Set key sends.
  Sent();
  TouchButton(51);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + Assign(3) + "#12"});
  Show(0x73310000);
  EXPECT_EQ(Starting(Sent(), "remove " + In("FC Input Select")).size(), 16u);
}

// Every entry numbers and names each row of both lists afresh: the FC channels by their own
// crosspoints' names with no primary yet, the primaries by theirs.
TEST_F(InputFcSelect, EntryNumbersAndNamesEveryRowOfBothLists) {
  std::vector<std::pair<std::string, std::string>> names;
  for (int32_t i = 0; i < 16; ++i)
    names.push_back({"Engineering Setup@Panel@Xpt Assign@Source@List", std::to_string(165 + i) + ",x,FC " + std::to_string(i + 1) + ",x"});
  // A primary's list number is not assumed to be its crosspoint: Xpt_FromCompact gives the number
  // under which the server reports the name.
  for (int32_t p = 1; p <= kPrimaries; ++p)
    names.push_back({"Engineering Setup@Panel@Xpt Assign@Source@List",
                     std::to_string(Xpt_FromCompact(p)) + ",x,Src " + std::to_string(p) + ",x"});
  Report(names);
  Request(kFcSelect);
  // Fills the primary cell of channel 3 before the page is left. Without this value the empty
  // cells expected after the second entry would prove nothing about clearing.
  Report(Assign(3), "12");
  ASSERT_EQ(CellOf(1, 2, 2), "12");
  Show(0x73310000);
  Request(kFcSelect);
  ASSERT_EQ(List_GetRowCount(1), 16);
  for (int32_t i = 0; i < 16; ++i) {
    EXPECT_EQ(CellOf(1, 0, i), std::to_string(i + 1)) << "channel " << i + 1;
    EXPECT_EQ(CellOf(1, 1, i), "FC " + std::to_string(i + 1)) << "channel " << i + 1;
    EXPECT_EQ(CellOf(1, 2, i), "") << "channel " << i + 1;
    EXPECT_EQ(CellOf(1, 3, i), "") << "channel " << i + 1;
  }
  ASSERT_EQ(List_GetRowCount(2), kPrimaries);
  for (int32_t p = 1; p <= kPrimaries; ++p) {
    EXPECT_EQ(CellOf(2, 0, p - 1), std::to_string(p)) << "primary " << p;
    EXPECT_EQ(CellOf(2, 1, p - 1), "Src " + std::to_string(p)) << "primary " << p;
  }
}

TEST_F(InputFcSelect, AnAssignValueShowsThePrimaryAndFollowsItsName) {
  SourceName(12, "Cam 12");
  Request(kFcSelect);
  EXPECT_EQ(CellOf(2, 1, 11), "Cam 12");
  Report(Assign(3), "12");
  EXPECT_EQ(CellOf(1, 2, 2), "12");
  EXPECT_EQ(CellOf(1, 3, 2), "Cam 12");
  // One rename has to reach two places: the primary's own row on the right, and the row of the
  // channel it is assigned to on the left.
  SourceName(12, "Studio");
  EXPECT_EQ(CellOf(2, 1, 11), "Studio");
  EXPECT_EQ(CellOf(1, 3, 2), "Studio");
  // The FC input's own crosspoint names the channel.
  SourceName(167, "Conv 3");
  EXPECT_EQ(CellOf(1, 1, 2), "Conv 3");
  // Unassigned or unknown primaries show empty cells; channels outside the list change nothing.
  for (const char* value : {"0", "99", "x"}) {
    // A valid primary goes in first on each pass, so the empty cells must come from the bad value
    // and not from the pass before.
    Report(Assign(3), "12");
    Report(Assign(3), value);
    EXPECT_EQ(CellOf(1, 2, 2), "") << value;
    EXPECT_EQ(CellOf(1, 3, 2), "") << value;
  }
  // 17 and 0 are the first numbers beyond either end of channels 1 to 16.
  Report(Assign(17), "12");
  Report(Assign(0), "12");
  EXPECT_EQ(List_GetRowCount(1), 16);
}

TEST_F(InputFcSelect, TheFcNameIsSentWithoutCommasAndCutTo16Characters) {
  Request(kFcSelect);
  SelectChannel(1);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  // Commas separate the fields of the value, here the crosspoint and the name, so one typed into
  // the name goes out as an underscore. Row 1 is channel 2, hence crosspoint 166.
  AnswerKeyboard("A,B");
  EXPECT_EQ(Starting(Sent(), "put "),
            std::vector<std::string>{"put Engineering Setup@Panel@Xpt Assign@Source@Name#166,A_B"});
  TouchButton(49);
  AnswerKeyboard("ABCDEFGHIJKLMNOPQRS");
  const std::vector<std::string> puts = Starting(Sent(), "put ");
  ASSERT_EQ(puts.size(), 1u);
  // The limit counts the name alone, without the "166," before it: 19 typed letters are cut after
  // the sixteenth, P.
  EXPECT_EQ(puts[0].substr(puts[0].find('#') + 1), "166,ABCDEFGHIJKLMNOP");
}

TEST_F(InputFcSelect, TheAltBoardLeavesOnlyTheFirstChannelOfEachGroup) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no 4K board";
  // Channels 1-8 are the first switcher's, 9-16 the second's; each board leaves its own.
  for (const auto& [first, second] : std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {true, true}}) {
    SCOPED_TRACE(std::string(first ? "first" : "") + (second ? " second" : ""));
    // Both flags are written on each pass, so no board carries over from the previous combination.
    BoardFcAlt[0] = first ? 1 : 0;
    BoardFcAlt[1] = second ? 1 : 0;
    Request(kFcSelect);
    for (int32_t row = 0; row < 16; ++row) {
      // With only the first board, rows 1 to 3 and 5 to 7 are grey, rows 0 and 4 stay normal, and
      // rows 8 to 15 are untouched.
      const bool grey = (row < 8 ? first : second) && row % 4 != 0;
      EXPECT_EQ(List_GetCellAttr(1, 0, row), grey ? 1 : 0) << row;
      EXPECT_EQ(List_GetCellAttr(1, 3, row), grey ? 1 : 0) << row;
    }
    Show(0x73310000);
  }
}

TEST_F(InputFcSelect, EntryStartsOnTheChannelOfTheInputListsFcRow) {
  // The input list's row counts from 0 and its FC rows start at 164 here, so 166 is the third
  // channel. Row 10 below is no FC row and falls back to the first channel.
  SwInputCurrentRow = 166;
  Request(kFcSelect);
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  EXPECT_EQ(KnobWithId(1)->value, 3);
  SwInputCurrentRow = 10;
  Request(kFcSelect);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  Target(1024);
  // On this model the FC rows start at 80, so row 82 again gives the third channel.
  SwInputCurrentRow = 82;
  Request(kFcSelect);
  EXPECT_EQ(List_GetRowCount(1), 8);
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  EXPECT_EQ(KnobWithId(1)->maximum, 8);
}

TEST_F(InputFcSelect, ALockGreysFcNameAndSetButLeavesTheWayToXptAssign) {
  {
    ScopedSetupLock lock(kFcSelect);
    Request(kFcSelect);
    EXPECT_TRUE(Greyed(49));
    EXPECT_TRUE(Greyed(51));
    EXPECT_FALSE(Greyed(54));
  }
  Request(kFcSelect);
  EXPECT_FALSE(Greyed(49));
  EXPECT_FALSE(Greyed(51));
  // Cleared first, so that the id read below can only come from the touch on the button.
  RequestedPageId = 0;
  TouchButton(54);
  EXPECT_EQ(RequestedPageId, 0x73220000u);
}

TEST_F(InputFcSelect, ThePageIsRefusedOnModel512) {
  Target(512);
  EXPECT_NE(Request(kFcSelect), kFcSelect);
}

#if SW_ME_COUNT == 4
// swmenu4: a compact switcher whose converters run "4 In 2 Out" offers its first four channels only.
TEST_F(InputFcSelect, FourIn2OutLeavesACompactSwitcherFourChannels) {
  const int32_t kept = FcConfigWord;
  struct Case {
    int32_t model, fc_config, rows, usable;
  };
  // The limit needs both conditions: model 2048 with the word at 0 keeps all eight channels, and
  // model 256 keeps sixteen even with the word at 1. The list keeps its full row count in each
  // case; only the usable range shrinks.
  for (const Case& c : {Case{2048, 1, 8, 4}, Case{2048, 0, 8, 8}, Case{256, 1, 16, 16}}) {
    SCOPED_TRACE(std::to_string(c.model) + " " + std::to_string(c.fc_config));
    Target(c.model);
    FcConfigWord = c.fc_config;
    ASSERT_EQ(Request(kFcSelect), kFcSelect);
    EXPECT_EQ(List_GetRowCount(1), c.rows);
    EXPECT_EQ(KnobWithId(1)->maximum, c.usable);
    SelectChannel(3);
    EXPECT_EQ(KnobWithId(1)->value, 4);
    // Row 4 is the fifth channel. With four usable, the touch leaves the knob at 4 and Set sends
    // nothing; with eight, the knob moves to 5 and one put goes out.
    SelectChannel(4);
    Sent();
    TouchButton(51);
    EXPECT_EQ(Starting(Sent(), "put ").size(), c.usable > 4 ? 1u : 0u);
    EXPECT_EQ(KnobWithId(1)->value, c.usable > 4 ? 5 : 4);
    Settle();
  }
  // The configuration reported while the page is shown takes effect at once, either way: the knob's
  // range, and whether the fifth channel takes a touch and Set.
  Target(2048);
  FcConfigWord = 0;
  Request(kFcSelect);
  for (const auto& [config, usable] : std::vector<std::pair<std::string, int32_t>>{{"4 In 2 Out", 4}, {"8 In", 8}}) {
    SCOPED_TRACE(config);
    // Starts from channel 1, so a refused touch on the fifth channel shows as a knob still at 1.
    SelectChannel(0);
    Report("Engineering Setup@System@Install@Unit Config@FC Config", config);
    EXPECT_EQ(KnobWithId(1)->maximum, usable);
    SelectChannel(4);
    EXPECT_EQ(KnobWithId(1)->value, usable > 4 ? 5 : 1);
    Sent();
    TouchButton(51);
    EXPECT_EQ(Starting(Sent(), "put "), usable > 4 ? std::vector<std::string>{"put " + Assign(5) + "#1"}
                                                   : std::vector<std::string>{});
    Settle();
  }
  FcConfigWord = kept;
}
#endif

class InputActiveArea : public InputPageTest {
 protected:
  void SetUp() override {
    // The skip returns from SetUp at once, so the base set-up does not run and gtest passes over
    // the test body.
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has no Active Area Size page";
    InputPageTest::SetUp();
  }
  void SelectRow(int32_t row) { TouchRow(150, 76, 15, row); }
};

TEST_F(InputActiveArea, TheSizeKeySendsTheGroupsItemAndLightsOnTheAnswer) {
  ASSERT_EQ(Request(kActiveArea), kActiveArea);
  std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "read " + In("List")));
  // 36 Primary groups of four cover inputs 1 to 144, and 5 Premium groups cover 145 to 164, which
  // makes the 41 rows.
  EXPECT_EQ(Starting(sent, "add " + In("4K Active Size@Primary@")).size(), 36u);
  EXPECT_EQ(Starting(sent, "add " + In("4K Active Size@Premium@")).size(), 5u);
  EXPECT_EQ(List_GetRowCount(1), 41);
  EXPECT_EQ(CellOf(1, 1, 0), " 1,  2,  3,  4");
  TouchButton(50);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + Size("Primary", 0) + "#4096x2160"});
  // The touch only sends the request. The key lights when the server reports the size back, so it
  // shows the reported state and not the wish.
  EXPECT_FALSE(BT_IsOn(50));
  Report(Size("Primary", 0), "4096x2160");
  EXPECT_TRUE(BT_IsOn(50));
  EXPECT_EQ(CellOf(1, 3, 0), "4096x2160");
  SelectRow(36);
  EXPECT_EQ(CellOf(1, 0, 36), "37");
  EXPECT_EQ(CellOf(1, 1, 36), "145, 146, 147, 148");
  // The key follows the current row: group 37 has no size yet, so it goes dark although group 1
  // still has 4096x2160.
  EXPECT_FALSE(BT_IsOn(50));
  TouchButton(49);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + Size("Premium", 0) + "#3840x2160"});
  // Groups outside the table are ignored.
  Report(Size("Premium", 5), "3840x2160");
  Report(Size("FC", 0), "3840x2160");
  EXPECT_EQ(CellOf(1, 3, 40), "");
  Show(0x73310000);
  EXPECT_EQ(Starting(Sent(), "remove " + In("4K Active Size")).size(), 41u);
}

TEST_F(InputActiveArea, ALockGreysBothSizeKeys) {
  {
    ScopedSetupLock lock(kActiveArea);
    Request(kActiveArea);
    EXPECT_TRUE(Greyed(49));
    EXPECT_TRUE(Greyed(50));
  }
  Request(kActiveArea);
  EXPECT_FALSE(Greyed(49));
  EXPECT_FALSE(Greyed(50));
}

TEST_F(InputActiveArea, OnlyTheFirstInputOfAGroupNamesItsRow) {
  Request(kActiveArea);
  // Input 6 is the second of the group 5 to 8, which is row 1, so its name is dropped. Input 145
  // opens row (145 - 1) / 4 = 36.
  ListRow(6, "Six");
  EXPECT_EQ(CellOf(1, 2, 1), "");
  ListRow(5, "Five");
  EXPECT_EQ(CellOf(1, 2, 1), "Five");
  ListRow(145, "Prem");
  EXPECT_EQ(CellOf(1, 2, 36), "Prem");
  ListRow(165, "Fc");  // no FC groups
  EXPECT_EQ(List_GetRowCount(1), 41);
}

TEST_F(InputActiveArea, EntryStartsOnTheGroupOfTheInputListsRow) {
  // An input row past the groups (the FC rows, or those of a model with fewer groups) starts on
  // the first group.
  const struct {
    // The starting group is the input row divided by four: 79 gives 19, the last group of model
    // 1024. Row 80 is already past its 80 inputs.
    int32_t model, input_row, group;
  } cases[] = {{2, 170, 0}, {1024, 80, 0}, {1024, 79, 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.model) + " row " + std::to_string(c.input_row));
    Target(c.model);
    SwInputCurrentRow = c.input_row;
    Request(kActiveArea);
    EXPECT_EQ(List_GetCurrentRow(1), c.group);
    EXPECT_EQ(KnobWithId(1)->value, c.group + 1);
    // A size reported for the expected group lights the key only if that group is really the
    // current one, beyond the row and the knob agreeing.
    Report(Size("Primary", c.group), "4096x2160");
    EXPECT_TRUE(BT_IsOn(50));
    Show(0x73310000);
  }
  Target(2);
  SwInputCurrentRow = 9;
  Request(kActiveArea);
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  EXPECT_EQ(CellOf(1, 0, 2), "3");
  EXPECT_EQ(KnobWithId(1)->value, 3);
  // A touched row turns the knob to its number.
  SelectRow(6);
  EXPECT_EQ(KnobWithId(1)->value, 7);
  ASSERT_EQ(NB_PutVar(1, 41), 0);
  EXPECT_EQ(List_GetCurrentRow(1), 40);
  // The page never moves the Input pages' row.
  EXPECT_EQ(SwInputCurrentRow, 9);
}

TEST_F(InputActiveArea, TheKnobMovesTheGroupAndItsSizeKeyFollows) {
  Request(kActiveArea);
  // Premium 1 is row 36 + 1 = 37, numbered 38. The report arrives while the first group is
  // current, so the key must stay dark until the knob gets there.
  Report(Size("Premium", 1), "4096x2160");  // the row with No "38"
  EXPECT_FALSE(BT_IsOn(50));
  ASSERT_EQ(NB_PutVar(1, 38), 0);
  EXPECT_EQ(List_GetCurrentRow(1), 37);
  EXPECT_TRUE(BT_IsOn(50));
  Sent();
  TouchButton(49);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + Size("Premium", 1) + "#3840x2160"});
}

TEST_F(InputActiveArea, Model1024Has20GroupsAndDropsInput145) {
  Target(1024);
  Request(kActiveArea);
  const std::vector<std::string> sent = Sent();
  EXPECT_EQ(Starting(sent, "add " + In("4K Active Size@Primary@")).size(), 20u);
  EXPECT_TRUE(Starting(sent, "add " + In("4K Active Size@Premium@")).empty());
  EXPECT_EQ(List_GetRowCount(1), 20);
  EXPECT_EQ(KnobWithId(1)->maximum, 20);
  ListRow(145, "Prem");
  // Input 77 opens the last group, row 76 / 4 = 19. Input 145 would belong to row 36, beyond the
  // 20 rows, so its name must not turn up in any of them.
  ListRow(77, "Last");
  EXPECT_EQ(CellOf(1, 2, 19), "Last");
  for (int32_t r = 0; r < 20; ++r) EXPECT_NE(CellOf(1, 2, r), "Prem");
}

}  // namespace
