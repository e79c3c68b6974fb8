// swmenu4's Key/Wipe/FM/CCR pieces through the page engine and the scripted server: the CCR page of
// the 24 AUX buses with their Aux Mix pairs and the setup lock, and the Key Auto Drop keys of a
// single-M/E compact switcher.
#include "build4/build4.h"
#include "build4/key_ccr4.h"
#include "core/listeners.h"
#include "pages/setup_switcher/transition_key.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

constexpr uint32_t kCcrPage = 0x73350003, kKeyAutoDropPage = 0x73350002;
constexpr int32_t kListX = 150, kListY = 76;
const std::string kCcr = "Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR@83@AUX";
const std::string kAuxMix = "Engineering Setup@Switcher@Output@Aux Mix@";

std::string Ccr(int32_t n) { return kCcr + std::to_string(n); }
std::string AuxMix(int32_t n) { return kAuxMix + std::to_string(n) + "@Aux Mix Enable"; }

class KeyCcr4 : public SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    Target(2048, true);
    for (KeyCcrAux& aux : KeyCcrAuxTable) aux = KeyCcrAux{};
  }
};

TEST_F(KeyCcr4, OpeningSubscribesEveryAuxAndEachPairThenClosingRemovesThem) {
  Show(kCcrPage);
  std::vector<std::string> expected;
  for (int32_t n = 1; n <= 24; ++n) {
    expected.push_back("add " + Ccr(n));
    if (n % 2 == 1) expected.push_back("add " + AuxMix(n));
  }
  const std::vector<std::string> sent = Sent();
  std::vector<std::string> adds = Containing(sent, kCcr);
  EXPECT_EQ(adds.size(), 24u);
  EXPECT_EQ(Containing(sent, "@Aux Mix Enable").size(), 12u);
  std::vector<std::string> both;
  for (const std::string& l : sent)
    if (l.find(kCcr) != std::string::npos || l.find("@Aux Mix Enable") != std::string::npos) both.push_back(l);
  EXPECT_EQ(both, expected);
  EXPECT_EQ(CellOf(1, 0, 23), "24");
  EXPECT_EQ(CellOf(1, 1, 23), "AUX24");
  EXPECT_EQ(KnobWithId(1)->value, 1);

  EXPECT_EQ(SwitcherKeyCcrPage_Init(0), 1);
  for (std::string& l : expected) l.replace(0, 3, "remove");
  both.clear();
  for (const std::string& l : Sent())
    if (l.find(kCcr) != std::string::npos || l.find("@Aux Mix Enable") != std::string::npos) both.push_back(l);
  EXPECT_EQ(both, expected);
}

TEST_F(KeyCcr4, DisableShowsBlankAndTheButtonPutsTheOtherState) {
  Show(kCcrPage);
  Report({{Ccr(1), "Enable"}, {Ccr(2), "Disable"}});
  EXPECT_EQ(CellOf(1, 2, 0), "Enable");
  EXPECT_EQ(CellOf(1, 2, 1), " ");
  EXPECT_EQ(BT_GetState(50), BT_STATE_ON);
  Sent();
  Touch(252, 480);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Ccr(1) + "#Disable"});
  Knob(1, 2);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  EXPECT_EQ(BT_GetState(50), BT_STATE_OFF);
  Touch(252, 480);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Ccr(2) + "#Enable"});
  // Every opening starts at AUX 1.
  Show(0x73310000);
  Show(kCcrPage);
  Report({{Ccr(1), "Enable"}, {Ccr(2), "Disable"}});
  EXPECT_EQ(KnobWithId(1)->value, 1);
  Sent();
  Settle();
  Touch(252, 480);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Ccr(1) + "#Disable"});
}

TEST_F(KeyCcr4, AMixedPairGreysItsSecondBusAndOutOfRangePairsChangeNothing) {
  Show(kCcrPage);
  Report(AuxMix(1), "true");
  EXPECT_EQ(KeyCcrAuxTable[1].pair, 1);
  TouchRow(kListX, kListY, 15, 1);
  EXPECT_EQ(KnobWithId(1)->value, 2);
  EXPECT_TRUE(Greyed(50));
  Knob(1, 1);
  EXPECT_FALSE(Greyed(50));
  Report(AuxMix(1), "false");
  EXPECT_EQ(KeyCcrAuxTable[1].pair, 0);
  // The last pair, AUX 23 and 24.
  Report(AuxMix(23), "true");
  EXPECT_EQ(KeyCcrAuxTable[22].pair, 1);
  EXPECT_EQ(KeyCcrAuxTable[23].pair, 1);
  EXPECT_EQ(List_GetCellAttr(1, 1, 23), 1);
  EXPECT_EQ(List_GetCellAttr(1, 1, 22), 0);
  Report(AuxMix(23), "false");

  // Bus numbers outside 1..23, other shapes and unknown AUX names change nothing.
  Report({{AuxMix(24), "true"}, {AuxMix(0), "true"}, {AuxMix(-1), "true"}, {kAuxMix + "3", "true"},
          {Ccr(25), "Enable"}, {Ccr(0), "Enable"}, {kCcr + "3@x", "Enable"}});
  for (const KeyCcrAux& aux : KeyCcrAuxTable) {
    EXPECT_EQ(aux.pair, 0) << aux.name;
    EXPECT_STREQ(aux.ccr, "") << aux.name;
  }
}

// The list's and the knob's selection calls take the 24 buses only and leave the selection alone
// for anything else.
TEST_F(KeyCcr4, TheSelectionCallsTakeTheTwentyFourBusesOnly) {
  Show(kCcrPage);
  struct Case {
    bool by_list;  // the knob's call (a knob value) or the list's (a row)
    int32_t arg, result, row;
  };
  const Case cases[] = {{false, 23, 0, 23}, {false, 24, -1, 23}, {false, -1, -1, 23}, {true, 5, 0, 4},
                        {true, 0, -1, 4},    {true, 25, -1, 4},   {true, 24, 0, 23}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.by_list ? BusCcr_SelectAuxByList(c.arg) : BusCcr_SelectAuxByKnob(c.arg), c.result) << c.arg;
    // The list's call shows the row on the knob, the knob's call moves the list.
    EXPECT_EQ(c.by_list ? List_GetCurrentRow(1) : KnobWithId(1)->value - 1, c.row) << c.arg;
  }
  Sent();
  Touch(252, 480);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Ccr(24) + "#Enable"});
}

TEST_F(KeyCcr4, TheSetupLockGreysTheButton) {
  ScopedSetupLock lock(kCcrPage);
  Show(kCcrPage);
  EXPECT_TRUE(Greyed(50));
  Report(AuxMix(1), "false");
  EXPECT_TRUE(Greyed(50));
}

TEST_F(KeyCcr4, ASingleMeCompactSwitcherShowsFourKeysOfMe1AndOfPgmPst) {
  MeBoardFlags[0] = 1;
  MeBoardFlags[1] = 0;
  Show(kKeyAutoDropPage);
  for (int32_t e = 0; e < KEY_AUTO_DROP_CELLS; ++e) {
    const KeyAutoDropCell& cell = KeyAutoDropCells[e];
    const int32_t row = e / 8, k = e % 8;
    const bool laid = (row == 0 || row == 2) && k < 4;
    ASSERT_EQ(cell.x1 >= cell.x0, laid) << e;
    if (!laid) continue;
    EXPECT_EQ(cell.x0, 192 + 55 * k) << e;
    EXPECT_EQ(cell.y0, row == 0 ? 133 : 293) << e;
    EXPECT_EQ(cell.x1 - cell.x0, 45) << e;  // the grid's boxes carry their edge
    EXPECT_EQ(cell.y1 - cell.y0, 45) << e;
  }
}

// Two M/E boards add M/E-2's four keys at y 213 and give PGM/PST all eight keys.
TEST_F(KeyCcr4, ATwoMeCompactSwitcherAddsMe2AndEightPgmPstKeys) {
  MeBoardFlags[0] = 1;
  MeBoardFlags[1] = 1;
  Show(kKeyAutoDropPage);
  for (int32_t e = 0; e < KEY_AUTO_DROP_CELLS; ++e) {
    const KeyAutoDropCell& cell = KeyAutoDropCells[e];
    const int32_t row = e / 8, k = e % 8;
    const bool laid = (row == 0 && k < 4) || (row == 1 && k < 4) || row == 2;
    ASSERT_EQ(cell.x1 >= cell.x0, laid) << e;
    if (!laid) continue;
    EXPECT_EQ(cell.x0, 192 + 55 * k) << e;
    EXPECT_EQ(cell.y0, row == 0 ? 133 : row == 1 ? 213 : 293) << e;
  }
}

// A switcher that reports no M/E boards still has the four PGM/PST keys and M/E-1's four.
TEST_F(KeyCcr4, WithoutReportedBoardsThePgmPstRowKeepsFourKeys) {
  Target(1024, true);
  MeBoardFlags[0] = 0;
  MeBoardFlags[1] = 0;
  ASSERT_EQ(Board_MeCount(), 0);
  Show(kKeyAutoDropPage);
  Tick(10);
  for (int32_t e = 0; e < KEY_AUTO_DROP_CELLS; ++e) {
    const int32_t row = e / 8, k = e % 8;
    EXPECT_EQ(KeyAutoDropCells[e].x1 >= KeyAutoDropCells[e].x0, row != 1 && k < 4) << e;
  }
  Sent();
  DispatchMessage(MSG_PRESS, KeyAutoDropCells[16].x0 + 5, KeyAutoDropCells[16].y0 + 5, 1, 0);
  EXPECT_EQ(SentAbout("put "),
            std::vector<std::string>{"put Engineering Setup@Switcher@Key/Wipe@DSK Auto Drop@DSK Auto Drop@DSK1#true"});
}

}  // namespace
