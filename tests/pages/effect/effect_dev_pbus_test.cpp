// The DEV/PBUS Effect 1-250 pages: the DEV/PBUS pane's mask, the 250 registers of the one-list
// pages with their DEV and PBUS marks and detail panel, and the two-list pages' region pairing,
// Merge and commands.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "components/button_ops.h"
#include "kit/boxes.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_dev_pbus.h"
#include "tests/pages/effect/effect_harness.h"

namespace {

using namespace effect_test;

// Exercises the DEV/PBUS pages for registers 1-250 by operating lists, knobs and pane keys and
// comparing the commands sent. The one-list pages act on a set of regions, sent as a hexadecimal
// mask, and on a register range; the two-list pages name one source and one target region instead.
// Region choice and range live in state shared between pages, so several steps rely on what an
// earlier page left. Rows count from 0 and registers from 1.
constexpr uint32_t kLock = 0x62620000, kCopyMerge = 0x62630000, kSwap = 0x62650000, kDelete = 0x62660000,
                   kRename = 0x62670000;
const ListRecord& kList = Effect199SingleLists[0];
constexpr uint32_t kPbus = 0x140, kDev1 = 0x130;

using DevPbus = EffectPageTest;

TEST_F(DevPbus, TheOneListPagesActOnTheChosenDevicesAndTwoHundredFiftyRegisters) {
  Open(kLock);
  EXPECT_EQ(LabelOf(1), "DEV1\netc...");
  EXPECT_TRUE(Has(Sent(), "read Effect@Effect@Attribute@List@Dev1"));
  TouchButton(49);
  // Dev1 is bit 28 of the mask and the twelve devices run to bit 39, which leaves bit 40 for the
  // P-Bus; all thirteen are chosen on entry.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Lock@Lock#000001FFF0000000,1,1,true"});
  TurnKnob(3, 10);
  // Row 245 is register 246, and ten registers from there would end at 255, so the start moves
  // back to 241 to finish at 250.
  TouchRow(kList, 245);
  EXPECT_EQ(Marked(1), Rows(240, 249));
  EXPECT_EQ(KnobValue(1), 241);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Lock@Lock#000001FFF0000000,241,250,true"});
  TouchAll(kList);
  EXPECT_EQ(DevPbusState.range_count, 250);
  EXPECT_EQ(KnobValue(3), 250);
  EXPECT_EQ(Marked(1).size(), 250u);
  // A second touch on All goes back to a single register.
  TouchAll(kList);
  EXPECT_EQ(DevPbusState.range_count, 1);

  // The columns: no Eff Diss, the DEV and PBUS marks only.
  Push({Stored("Dev1", 5, "five", false, true, 45), Stored("P-Bus", 5, "bus")});
  Tick();
  // The report for Dev1 carried Effect Dissolve with 45, yet the column stays empty on these
  // pages.
  EXPECT_EQ(CellOf(1, 3, 4), "");
  EXPECT_TRUE(TitleShows(kList, 3, nullptr));
  EXPECT_TRUE(TitleShows(kList, 7, "DEV"));
  EXPECT_TRUE(TitleShows(kList, 8, "PBUS"));
  EXPECT_TRUE(TitleShows(kList, 4, nullptr));
  EXPECT_EQ(CellOf(1, 7, 4), "DEV");
  EXPECT_EQ(CellOf(1, 8, 4), "PBUS");
  // Attribute 0 is the lit mark and 1 the greyed one, as the choices below show.
  EXPECT_EQ(List_GetCellAttr(1, 8, 4), 0);
  EXPECT_EQ(List_GetCellAttr(1, 7, 4), 0);

  // A group mark is greyed while none of its regions is chosen, and lights again with them.
  ChooseRegions({Code("Dev1")});
  EXPECT_EQ(List_GetCellAttr(1, 8, 4), 1) << "P-Bus not chosen";
  EXPECT_EQ(List_GetCellAttr(1, 7, 4), 0) << "a device chosen";
  ChooseRegions({Code("P-Bus")});
  EXPECT_EQ(List_GetCellAttr(1, 8, 4), 0) << "P-Bus chosen again";
  EXPECT_EQ(List_GetCellAttr(1, 7, 4), 1) << "no device chosen";

  // A register of Dev3 numbered 250 is taken, 251 refused.
  ChooseRegions({Code("Dev3")});
  EXPECT_EQ(LabelOf(1), "DEV3");
  Push(Entry("Dev3", "250,,x,,,"));
  EXPECT_EQ(CellOf(1, 1, 249), "x");
  Push(Entry("Dev3", "251,,y,,,"));
  EXPECT_EQ(CellOf(1, 1, 249), "x");
  EffectRegisterRow rows[EFFECT_ROW_TABLE_SIZE] = {};
  EXPECT_EQ(EffDevPbus_ParseEntry("251,,y,,,", rows), -1);
  // An accepted entry returns its row index, 249 for register 250, while a refused one returns -1.
  EXPECT_EQ(EffDevPbus_ParseEntry("250,E,z,,D,45", rows), 249);
  EXPECT_STREQ(rows[249].diss, "") << "no Effect Dissolve here";

  Open(kDelete);
  // Dev3 is still chosen from the Lock page, hence the mask with bit 30 alone.
  TouchRow(kList, 9);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Effect 1-250 Delete");
  Sent();
  TouchBoxKey(16);  // Yes
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Delete@Delete#0000000040000000,10,10"});

  Open(kRename);
  TurnKnob(1, 200);
  TouchButton(49);
  AnswerKeyboard("a b");
  // The space typed in the name goes out as an underscore.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Rename@Rename#0000000040000000,200,a_b"});

  ChooseRegions({});
  EXPECT_EQ(LabelOf(1), "Not\nSelected");
  // With no region chosen the rename is still sent, with an empty mask.
  TouchButton(49);
  AnswerKeyboard("n");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Rename@Rename#0000000000000000,200,n"});
}

TEST_F(DevPbus, TheDetailPanelMarksTheDevicesAndThePbus) {
  Open(kLock);
  std::vector<uint32_t> chosen = {kPbus};
  // Device n has the code 0x130 + n - 1, so 0x139 is DEV10, 0x131 is DEV2 and 0x13B is DEV12.
  for (uint32_t code = kDev1; code <= 0x13B; ++code)
    if (code != 0x139 && code != 0x131) chosen.push_back(code);  // no DEV10; DEV2 last: shown
  chosen.push_back(0x131);
  ChooseRegions(chosen);
  EXPECT_EQ(LabelOf(1), "DEV2\netc...");
  Push({Stored("Dev2", 7, "seven"), Stored("Dev10", 7, "ten")});
  TouchRow(kList, 6);
  Tick();
  EXPECT_TRUE(ShowsText(340, 133, "DEV", 2, 0xE48B1B));
  EXPECT_TRUE(ShowsText(385, 133, "2", 2, 0xFFFFFF));
  EXPECT_TRUE(ShowsText(505, 133, "10", 2, 0x464646)) << "DEV10 is not chosen";
  EXPECT_EQ(CountColour(310, 100, 697, 125, 0xFFFFFF), 0) << "no line but the devices'";
  Push(Stored("Dev2", 7, "seven", true));
  Tick();
  EXPECT_TRUE(ShowsText(385, 133, "2", 2, 0xFF0000)) << "locked";

  Push(Stored("P-Bus", 8, "eight"));
  TouchRow(kList, 7);
  Tick();
  // Register 8 is stored on the P-Bus only, so the device line gives way to the PBUS mark.
  EXPECT_TRUE(ShowsText(450, 133, "PBUS", 2, 0xFFFFFF));
  EXPECT_FALSE(ShowsText(340, 133, "DEV", 2, 0xE48B1B));
}

TEST_F(DevPbus, TheTwoListPagesPairDevicesAndThePbusAndCopyByName) {
  Open(kCopyMerge);
  EXPECT_EQ(LabelOf(1), "DEV1");
  EXPECT_EQ(LabelOf(2), "DEV1");
  EXPECT_TRUE(TitleShows(Effect199PairLists[0], 3, nullptr));
  EXPECT_TRUE(TitleShows(Effect199PairLists[1], 3, nullptr));
  TouchButton(1);
  TouchPaneKey(static_cast<int32_t>(kPbus));
  EXPECT_EQ(LabelOf(1), "P-Bus");
  EXPECT_EQ(LabelOf(2), "P-Bus") << "P-Bus faces only P-Bus";
  TouchButton(2);
  // The pairing works from either side: a device chosen on the right pulls the left off the P-Bus.
  TouchPaneKey(0x134);
  EXPECT_EQ(LabelOf(1), "DEV5");
  EXPECT_EQ(LabelOf(2), "DEV5");

  TurnKnob(3, 2);
  // Button 51 is available for a single register only, and toggling button 50 with two registers
  // must not release it.
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED);
  TouchButton(50);
  EXPECT_EQ(BT_GetState(50), BT_STATE_ON);
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED) << "also after W/o Name";
  TouchButton(50);
  TurnKnob(3, 1);
  EXPECT_EQ(BT_GetInhibit(51), BT_RELEASED);

  TouchButton(1);
  TouchPaneKey(0x132);
  EXPECT_EQ(LabelOf(2), "DEV5") << "Dev regions face any Dev region";
  TouchButton(2);
  TouchPaneKey(0x136);
  TurnKnob(1, 1);
  TurnKnob(3, 2);
  TurnKnob(2, 5);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Copy/Merge@Copy#Dev3,1,2,Dev7,5,false"});
  // Two registers starting at 250 would run past the end, so the start is held at 249.
  TurnKnob(1, 250);
  EXPECT_EQ(KnobValue(1), 249) << "the range ends at register 250";

  Open(kSwap);
  EXPECT_EQ(Starting(Sent(), "read "), (std::vector<std::string>{"read Effect@Effect@Attribute@List@Dev3",
                                                                  "read Effect@Effect@Attribute@List@Dev7"}));
  Push(Stored("Dev7", 249, "far"));
  EXPECT_EQ(CellOf(2, 1, 248), "far");
  // Regions, range 249-250 and target 5 all carry over from the Copy page.
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Swap@Swap#Dev3,249,250,Dev7,5,false"});
}

TEST_F(DevPbus, MoveSendsItsRangeAndTheRecallItemsUseTheDevicesMask) {
  Open(0x62640000);  // Move
  TurnKnob(1, 3);
  TurnKnob(3, 2);
  TurnKnob(2, 200);
  Sent();
  TouchButton(49);
  // Registers 3 and 4 move to 200; the target is given by its first register alone.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Move@Move#Dev1,3,4,Dev1,200,false"});

  // The recall items, which no button carries: Lock and Delete shrink the range to the register.
  const std::string recall = "put Effect@Effect@Recall@Recall#000001FFF0000000, 7";
  for (const auto& [page, item] : {std::pair{kLock, "LOCAL@Effect@Lock@Recall"},
                                   std::pair{kDelete, "LOCAL@Effect@Delete@Recall"}}) {
    Open(page);
    TurnKnob(3, 5);
    // The range is 7 to 11 before the recall, which sends register 7 only and leaves the range at
    // that one register.
    TurnKnob(1, 7);
    Sent();
    PostButton(item);
    EXPECT_EQ(Puts(), std::vector<std::string>{recall}) << item;
    EXPECT_EQ(DevPbusState.range_count, 1) << item;
    EXPECT_EQ(Marked(1), Rows(6, 6)) << item;
  }
  Open(kRename);
  Sent();
  // The register is not set here: 7 is left over from the Delete page.
  PostButton("LOCAL@Effect@Rename@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{recall});
}

}  // namespace
