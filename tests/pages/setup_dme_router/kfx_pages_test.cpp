// Engineering Setup > KFX: Config, Input and Output of the listed KFX units.
#include <string>
#include <vector>

#include "kit/scrollbar.h"
#include "pages/setup_dme_router/kfx/kfx_pages.h"
#include "tests/pages/setup_devices/dcu_serial_harness.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace dcu_serial_test;

// A setting's path is this prefix, the selection and the unit; a message adds its value after a
// number sign, as in "@SCU Select@KFX1#SCU3".
const std::string kConfig = "Engineering Setup@KFX@Config";

class KfxPages : public DcuSerialTest {};

// KFX1's row is current at first, so the keys act on it until knob 1 moves the row. Knob 1 counts
// units from 1 while list rows count from 0.
TEST_F(KfxPages, ConfigReadsTheSelectionsAndSendsTheKeys) {
  ListKfx({"KFX1", "KFX2"});
  Show(KFX_CONFIG_PAGE);
  // Listing the units rebuilds the unit lists, which may send reads of their own.
  const std::vector<std::string> reads = Starting(Sent(), "read " + kConfig);
  // Four units by two selections give eight reads, though only two units are listed: the SCU
  // selections start at KFX1 and the SWR selections end at KFX4.
  ASSERT_EQ(reads.size(), 8u);
  EXPECT_EQ(reads[0], "read " + kConfig + "@SCU Select@KFX1");
  EXPECT_EQ(reads[7], "read " + kConfig + "@SWR Select@KFX4");
  // SCU9 is no SCU the page accepts, so KFX2's SCU cell stays blank while its SWR2 is taken.
  Push({kConfig + "@SCU Select@KFX1#SCU3", kConfig + "@SCU Select@KFX2#SCU9", kConfig + "@SWR Select@KFX2#SWR2"});
  EXPECT_EQ(CellOf(1, 3, 0), "SCU3");
  EXPECT_EQ(CellOf(1, 3, 1), " ");
  EXPECT_EQ(CellOf(1, 4, 1), "SWR2");
  // The SCU key lit here is 16 plus the SCU's number: SCU3 lights 19, and SCU4 below lights 20.
  EXPECT_TRUE(On(19));
  Push({kConfig + "@SCU Select@KFX1#SCU4"});
  EXPECT_TRUE(On(20));
  TouchButton(18);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kConfig + "@SCU Select@KFX1#SCU2"});
  Knob(1, 2);
  EXPECT_TRUE(On(34));
  TouchButton(33);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kConfig + "@SWR Select@KFX2#SWR1"});
  // The name stays in the panel and shows on the panel's device assignment page.
  TouchButton(21);
  // Twenty letters are typed and the first sixteen, A to P, are kept; nothing goes to the server.
  AnswerKeyboard("ABCDEFGHIJKLMNOPQRST");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(CellOf(1, 2, 1), "ABCDEFGHIJKLMNOP");
  Show(PNL_DCU_SERIAL_ASSIGN_PAGE);
  // The second unit is row 1 of the assignment list, or row 5 in swmenu4, where the units sit four
  // rows further down.
  EXPECT_EQ(CellOf(1, 3, (build::FourMe ? 4 : 0) + 1), "ABCDEFGHIJKLMNOP");
  Show(KFX_CONFIG_PAGE);
  Knob(1, 2);
  TouchButton(22);
  EXPECT_EQ(CellOf(1, 2, 1), "KFX2");
}

// KFX3 first stands in the second row. Listing KFX2 moves it to the third, and its name and both
// selections must follow the unit, not the row.
TEST_F(KfxPages, AUnitListedAgainKeepsItsRowAndItsNumber) {
  ListKfx({"KFX1", "KFX3"});
  Show(KFX_CONFIG_PAGE);
  Push({kConfig + "@SCU Select@KFX3#SCU2", kConfig + "@SWR Select@KFX3#SWR1"});
  Knob(1, 2);
  TouchButton(21);
  AnswerKeyboard("THIRD");
  Show(DCU_SERIAL_PORT_ASSIGN_PAGE);
  ListKfx({"KFX1", "KFX2", "KFX3"});
  Show(KFX_CONFIG_PAGE);
  EXPECT_EQ(CellOf(1, 0, 0), "1");
  EXPECT_EQ(CellOf(1, 0, 1), "2");
  // KFX3 keeps the number 2 it had as the second unit, so KFX2 and KFX3 both read 2.
  EXPECT_EQ(CellOf(1, 0, 2), "2");
  EXPECT_EQ(CellOf(1, 1, 2), "KFX3");
  EXPECT_EQ(CellOf(1, 2, 2), "THIRD");
  EXPECT_EQ(CellOf(1, 3, 2), "SCU2");
  EXPECT_EQ(CellOf(1, 4, 2), "SWR1");
  EXPECT_EQ(CellOf(1, 2, 1), "KFX2");
}

TEST_F(KfxPages, InputShowsTheAssignmentOfEachUnitsSwitcher) {
  ListKfx({"KFX1", "KFX2"});
  Show(KFX_INPUT_PAGE);
  const std::vector<std::string> sent = Sent();
  EXPECT_EQ(Starting(sent, "read " + kConfig + "@SWR Select@").size(), 4u);
  const std::vector<std::string> adds = Starting(sent, "add Engineering Setup@KFX@Input@");
  // Four units, four inputs and two switchers make 32 items, listed or not. The switcher changes
  // fastest, then the input, then the unit, so KFX4 IN4 SWR2 is item 24 + 6 + 1 = 31.
  ASSERT_EQ(adds.size(), 32u);
  EXPECT_EQ(adds[0], "add Engineering Setup@KFX@Input@KFX1@IN1@SWR1");
  EXPECT_EQ(adds[1], "add Engineering Setup@KFX@Input@KFX1@IN1@SWR2");
  EXPECT_EQ(adds[31], "add Engineering Setup@KFX@Input@KFX4@IN4@SWR2");
  EXPECT_EQ(Starting(sent, "read Engineering Setup@KFX@Input@").size(), 32u);
  Push({kConfig + "@SWR Select@KFX2#SWR2", "Engineering Setup@KFX@Input@KFX2@IN3@SWR2#5",
        "Engineering Setup@KFX@Input@KFX2@IN3@SWR1#7", "Engineering Setup@KFX@Input@KFX2@IN3@SWR2#99"});
  // KFX2 In3 is row 4 + 2 = 6, numbered 7. Its unit is on SWR2, so it shows that switcher's 5 and
  // not SWR1's 7; the 99 is past the last source and is dropped.
  EXPECT_EQ(CellOf(1, 0, 6), "7");
  EXPECT_EQ(CellOf(1, 1, 6), "KFX2 In3");
  EXPECT_EQ(CellOf(1, 2, 6), "SWR2");
  EXPECT_EQ(CellOf(1, 3, 6), "Aux5");
  // A switcher name not in the table, and a path of more parts, change nothing.
  Push({kConfig + "@SWR Select@KFX2#SWR3", "Engineering Setup@KFX@Input@KFX2@IN3@SWR2@More#9"});
  EXPECT_EQ(CellOf(1, 2, 6), "SWR2");
  EXPECT_EQ(CellOf(1, 3, 6), "Aux5");
  EXPECT_EQ(KnobWithId(1)->maximum, 8);
  // The list has one row more than the knob's maximum because sources count from 0, so a source's
  // value is also its row.
  EXPECT_EQ(List_GetRowCount(2), build::FourMe ? 33 : 49);
  EXPECT_EQ(KnobWithId(2)->maximum, build::FourMe ? 32 : 48);
  Knob(1, 7);
  Knob(2, 5);
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Engineering Setup@KFX@Input@KFX2@IN3@SWR2#5"});
  Show(KFX_CONFIG_PAGE);
  EXPECT_EQ(Starting(Sent(), "remove Engineering Setup@KFX@Input@").size(), 32u);
}

// The source list is checked on a new entry to the page after each model change. Premium1 moves
// with the model, from 81 to 145, but 20 sources run from it to the end in both cases: 81 to 100
// and 145 to 164.
TEST_F(KfxPages, OutputSourcesFollowTheSwitcherModel) {
  ListKfx({"KFX1"});
  SwrModelType = 1024;
  Show(KFX_OUTPUT_PAGE);
  EXPECT_EQ(Starting(Sent(), "add Engineering Setup@KFX@Output@").size(), 16u);
  if (!build::FourMe) {
    EXPECT_EQ(List_GetRowCount(2), 101);
    EXPECT_EQ(CellOf(2, 1, 81), "Premium1");
    EXPECT_EQ(KnobWithId(2)->maximum, 100);
  }
  SwrModelType = 2;
  Show(KFX_CONFIG_PAGE);
  Show(KFX_OUTPUT_PAGE);
  EXPECT_EQ(List_GetRowCount(2), 165);
  EXPECT_EQ(CellOf(2, 1, 145), "Premium1");
  if (build::FourMe) {
    SwrModelType = 2048;
    Show(KFX_CONFIG_PAGE);
    Show(KFX_OUTPUT_PAGE);
    EXPECT_EQ(List_GetRowCount(2), 49);
    EXPECT_EQ(KnobWithId(2)->maximum, 48);
  }
  EXPECT_EQ(CellOf(1, 1, 1), "KFX1 Out2");
}

TEST_F(KfxPages, OutputShowsAndSetsEachUnitsReEntrySource) {
  const std::string out = "Engineering Setup@KFX@Output@";
  ListKfx({"KFX1", "KFX2"});
  SwrModelType = 2;
  Show(KFX_OUTPUT_PAGE);
  const std::vector<std::string> adds = Starting(Sent(), "add " + out);
  ASSERT_EQ(adds.size(), 16u);
  EXPECT_EQ(adds[1], "add " + out + "KFX1@OUT1@SWR2");
  EXPECT_EQ(adds[2], "add " + out + "KFX1@OUT2@SWR1");
  EXPECT_EQ(adds[15], "add " + out + "KFX4@OUT2@SWR2");
  // Only the first assignment lands, in row 2 + 1 = 3. OUT3 does not exist, and 165 is one past
  // the last source, 164, so the OUT1 row stays blank.
  Push({kConfig + "@SWR Select@KFX2#SWR1", out + "KFX2@OUT2@SWR1#145", out + "KFX2@OUT3@SWR1#1",
        out + "KFX2@OUT1@SWR1#165"});
  EXPECT_EQ(CellOf(1, 1, 3), "KFX2 Out2");
  EXPECT_EQ(CellOf(1, 2, 3), "SWR1");
  EXPECT_EQ(CellOf(1, 3, 3), "Premium1");
  EXPECT_EQ(CellOf(1, 3, 2), " ");
  Knob(1, 4);
  Knob(2, 164);
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + out + "KFX2@OUT2@SWR1#164"});
}

// A current row beyond the units listed now goes back to the first row.
TEST_F(KfxPages, ACurrentRowOfAUnitNoLongerListedGoesBackToTheFirst) {
  ListKfx({"KFX1", "KFX2"});
  Show(KFX_INPUT_PAGE);
  // Row 8 is KFX2 In4. With KFX1 alone there are four rows, so the knob returns to 1 and the key
  // below must write to KFX1 IN1.
  Knob(1, 8);
  ListKfx({"KFX1"});
  Show(KFX_CONFIG_PAGE);
  Show(KFX_INPUT_PAGE);
  // The unit's switcher is the last part of the path that the key sends.
  Push({kConfig + "@SWR Select@KFX1#SWR1"});
  EXPECT_EQ(KnobWithId(1)->value, 1);
  Knob(2, 3);
  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Engineering Setup@KFX@Input@KFX1@IN1@SWR1#3"});
}

// The fifth unit gets no row on any page: 4 units give 4 rows on Config, 4 x 4 = 16 on Input and 4
// x 2 = 8 on Output.
TEST_F(KfxPages, FiveUnitsListFourAndTheLockGreysTheKeys) {
  ListKfx({"KFX1", "KFX2", "KFX3", "KFX4", "KFX5"});
  ScopedSetupLock lock(KFX_CONFIG_PAGE);
  Show(KFX_CONFIG_PAGE);
  EXPECT_EQ(List_GetRowCount(1), 4);
  for (int32_t id : {17, 18, 19, 20, 21, 22, 33, 34}) EXPECT_TRUE(Greyed(id)) << id;
  Show(KFX_INPUT_PAGE);
  EXPECT_EQ(List_GetRowCount(1), 16);
  Show(KFX_OUTPUT_PAGE);
  EXPECT_EQ(List_GetRowCount(1), 8);
}

TEST_F(KfxPages, TheTabsOpenTheThreePagesAndTheLockGreysSetOnInputAndOutput) {
  const uint32_t pages[] = {0x73710000, 0x73720000, 0x73730000};
  for (int32_t id = 1; id <= 3; ++id) {
    Show(0x73710000);
    // Cleared for each tab, so a request left from the tab before cannot pass for this one's.
    RequestedPageId = 0;
    // Tabs are 86 pixels apart from x 100, and the touch lands 10 pixels inside: tab 2 is touched
    // at 196.
    Touch(100 + 86 * (id - 1) + 10, 560);
    EXPECT_EQ(RequestedPageId, pages[id - 1]) << "tab " << id;
  }
  for (const uint32_t page : {0x73720000u, 0x73730000u}) {
    // The lock ends with each pass of the loop, so each page is tested under its own lock alone.
    ScopedSetupLock lock(page);
    Show(page);
    EXPECT_TRUE(Greyed(54)) << std::hex << page;
    EXPECT_TRUE(ShowsWholeImage(450, 230, IMG_hidariya)) << std::hex << page;  // from the source to the row
    // The unit list with its scroll bar ends before the arrow, the source list's before the knobs.
    EXPECT_LT(ScrollBar_Get(0).down_x1, 450) << std::hex << page;
    EXPECT_LT(ScrollBar_Get(1).down_x1, 706) << std::hex << page;
  }
}

}  // namespace
