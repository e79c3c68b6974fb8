// Transition Module: the subscriptions, the bank buttons the panel rows allow, Set/Clear/Default for
// the selected bank's module, the keys' labels from the server's values and the value paths refused.
#include <string>
#include <vector>

#include "build4/trans_module4.h"
#include "pages/setup_panel/config.h"
#include "pages/setup_panel/modules_transition.h"
#include "tests/build4/panel4_harness.h"
#include "tests/pages/setup_devices/gpi_harness.h"
#include "tests/pages/setup_panel/module_keys.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace gpi_test;

const std::string kTm = "Engineering Setup@Panel@Config@Program Button@Transition Module1";
const std::string kMeAssign = "Engineering Setup@Panel@Config@M/E Assign@";
// The ink tells a bank button's state together with its image: grey for one that cannot be picked,
// white for one that can, black for the selected one.
constexpr RgbColor kGrey = 0x808080, kWhite = 0xFFFFFF, kBlack = 0x000000, kSelectedInk = 0x00DDD4;

struct Box {
  int32_t x0, y0, x1, y1;
};
const Box kBankBoxes[3] = {{448, 97, 512, 143}, {518, 97, 582, 143}, {588, 97, 652, 143}};
const char* const kBankNames[3] = {"M/E-1", "M/E-2", "P/P"};
const Box kPosition6 = {112, 96, 158, 142};

// Fixture for the Transition Module page. It starts with no bank selected and freshly initialised
// panel rows, so a test decides by its own pushes which banks are held.
class PanelTransModule4Test : public panel4_test::SettledPageTest<GpiPageTest> {
 protected:
  void SetUp() override {
    SettledPageTest::SetUp();
    // The selection is a global shared with other panel pages, so a value left by another test
    // would change what this page opens with.
    PanelBankSelected = PNL_BANK_NONE;
    PnlConfig_InitRows();
  }
  // Opens the page and discards its subscription traffic, so that later checks see only what
  // touches cause. The ASSERT leaves only this helper; the calling test goes on after a failure.
  void Open() {
    Show(PNL_TRANS_MODULE_PAGE);
    ASSERT_EQ(CurrentPageId, PNL_TRANS_MODULE_PAGE);
    Sent();
  }
  static bool BankShows(int32_t bank, int32_t image, RgbColor ink) {
    const Box& b = kBankBoxes[bank];
    return panel_test::ShowsKey(b.x0, b.y0, b.x1, b.y1, image, kBankNames[bank], ink);
  }
  // Position 6, selected at every open.
  static bool Position6Shows(const char* label) {
    const Box& b = kPosition6;
    return panel_test::ShowsKey(b.x0, b.y0, b.x1, b.y1, IMG_PSELs_on, label, kSelectedInk, 2, 2, -2, -2);
  }
  void TouchBank(int32_t bank) { Touch(kBankBoxes[bank].x0 + 20, kBankBoxes[bank].y0 + 20); }
};

TEST_F(PanelTransModule4Test, OpeningAndClosingSubscribeTheModulesInOrder) {
  Show(PNL_TRANS_MODULE_PAGE);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "add Panel@Common@Knob0"));
  // The page reads every row of the panel after the rows the panel config reads itself.
  const std::vector<std::string> reads = Starting(sent, "read " + kMeAssign);
  // The panel config reads some of these rows first, so only the last seven reads are compared.
  // The size check keeps end() - 7 inside the vector.
  ASSERT_GE(reads.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(reads.end() - 7, reads.end()),
            (std::vector<std::string>{"read " + kMeAssign + "1st Row", "read " + kMeAssign + "2nd Row",
                                      "read " + kMeAssign + "3rd Row", "read " + kMeAssign + "4th Row",
                                      "read " + kMeAssign + "Ext1", "read " + kMeAssign + "Ext2",
                                      "read " + kMeAssign + "Ext3"}));
  std::vector<std::string> adds;
  for (const std::string& l : Starting(sent, "add ")) {
    // Leaves out adds that belong to other parts, such as the knob's.
    if (l.find(kTm) != std::string::npos || l.find("KY Unit Config") != std::string::npos) adds.push_back(l);
  }
  std::vector<std::string> want;
  // The order is fixed: Limit and Norm alternate for each of 5 modules (10 lines), then 21 key
  // positions for each module (105), then 7 unit configurations, 122 in all.
  for (int m = 0; m < 5; ++m) {
    want.push_back("add " + kTm + "@Limit@" + std::to_string(m));
    want.push_back("add " + kTm + "@Norm@" + std::to_string(m));
  }
  for (int m = 0; m < 5; ++m)
    for (int p = 0; p < 21; ++p) want.push_back("add " + kTm + "@Transtype@0" + std::to_string(m) + "@" + std::to_string(p));
  for (int n = 0; n < 7; ++n)
    want.push_back("add Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@" + std::to_string(n));
  EXPECT_EQ(adds, want);
  Show(PNL_GPI_OUTPUT_PAGE);
  const std::vector<std::string> removes = Starting(Sent(), "remove Engineering Setup@Panel@Config@");
  // Leaving the page must remove as many items as were added, 122; the count is compared, not the
  // order.
  EXPECT_EQ(removes.size(), want.size());
}

TEST_F(PanelTransModule4Test, BanksFollowThePanelRowsAndTheModuleCodeFollowsTheBank) {
  Open();
  // No panel row holds a bank yet, so all three buttons are greyed.
  for (int32_t bank = 0; bank < 3; ++bank) EXPECT_TRUE(BankShows(bank, IMG_PSELm_dis, kGrey)) << bank;
  // A bank no row holds cannot be picked: P/P (module 0) stays selected.
  TouchBank(0);
  // Button 49 is Set, which puts the function picked in the list; button 50 is Clear, which puts
  // NO ASSIGN. In the item path the first number is the module (00 for P/P, 01 for M/E-1, 02 for
  // M/E-2) and the second is the key position.
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm + "@Transtype@00@6#BKGD"});

  Push(kMeAssign + "1st Row#M/E-1");
  Pass();
  EXPECT_TRUE(BankShows(0, IMG_PSELm_on, kBlack)) << "the selection moves to a bank a row holds";
  EXPECT_TRUE(BankShows(1, IMG_PSELm_dis, kGrey));
  // M/E-2 is held by no row yet, so this touch is ignored and the put below still goes to module
  // 01.
  TouchBank(1);
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm + "@Transtype@01@6#NO ASSIGN"});

  Push(kMeAssign + "2nd Row#M/E-2");
  Pass();
  EXPECT_TRUE(BankShows(1, IMG_PSELm_off, kWhite));
  TouchBank(1);
  Pass();
  EXPECT_TRUE(BankShows(1, IMG_PSELm_on, kBlack));
  EXPECT_TRUE(BankShows(0, IMG_PSELm_off, kWhite));
  // The chosen position is kept when the bank changes: the puts after this one all name position
  // 4.
  Touch(300, 280);  // position 4
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm + "@Transtype@02@4#NO ASSIGN"});
  // M/E-2's row gives it up: the selection moves on to M/E-1.
  Push(kMeAssign + "2nd Row#No Assign");
  // The bank was lost without any touch on a bank button, yet Clear already writes to the new
  // bank's module.
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm + "@Transtype@01@4#NO ASSIGN"});
  // No row holds a bank: the selection is none, whose module code is 0, as P/P's.
  Push(kMeAssign + "1st Row#No Assign");
  Pass();
  for (int32_t bank = 0; bank < 3; ++bank) EXPECT_TRUE(BankShows(bank, IMG_PSELm_dis, kGrey)) << bank;
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm + "@Transtype@00@4#BKGD"});
}

TEST_F(PanelTransModule4Test, DefaultSetAndTheKnobPutTheSelectedFunctions) {
  Open();
  // This touch hits Default, which puts one function for each of the nineteen keys in the order
  // they are drawn, starting with position 6.
  Touch(350, 480);
  const std::vector<std::string> puts = Puts();
  ASSERT_EQ(puts.size(), 19u);
  EXPECT_EQ(puts.front(), "put " + kTm + "@Transtype@00@6#BKGD");
  EXPECT_EQ(puts[12], "put " + kTm + "@Transtype@00@3#PST COLOR MIX");
  EXPECT_EQ(puts.back(), "put " + kTm + "@Transtype@00@20#TRANS PVW");

  TouchRowOf(1, 500, 163, 15, 20);
  // The list row and the knob are tied together: touching a row moves the knob, and the next Set
  // uses the function found there.
  EXPECT_EQ(KnobValue(1), 21);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm + "@Transtype@00@6#PST COLOR MIX"});
  Knob(1, 38);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm + "@Transtype@00@6#TRANS PVW"});
  // Knob values count from 1 and list rows from 0, so knob 38 is row 37.
  EXPECT_EQ(List_GetCurrentRow(1), 37);
}

// Each of the nineteen keys drawn as the module puts its own position; Default puts every key shown.
TEST_F(PanelTransModule4Test, EachKeyPutsItsPositionAndDefaultPutsTheWholeLayout) {
  Open();
  struct Key {
    int32_t x0, y0, position;
  };
  // Listed row by row as drawn. The position numbers do not follow the screen, and 2 and 18 have
  // no key, which is why 21 positions are subscribed but only 19 can be touched.
  const Key keys[] = {{112, 96, 6},   {170, 96, 7},   {228, 96, 8},   {286, 96, 9},   {344, 96, 10},
                      {112, 168, 11}, {170, 168, 19}, {228, 168, 16}, {286, 168, 17}, {344, 168, 12},
                      {112, 261, 0},  {170, 261, 1},  {228, 261, 3},  {286, 261, 4},  {344, 261, 5},
                      {112, 354, 13}, {170, 354, 14}, {228, 354, 15}, {286, 354, 20}};
  // The function stays the same for all keys, so only the position differs between the expected
  // puts.
  Knob(1, 1);  // BKGD
  for (const Key& k : keys) {
    // Half of a key's 46-pixel width and height, so the touch lands in its middle.
    Touch(k.x0 + 23, k.y0 + 23);
    TouchButton(49);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm + "@Transtype@00@" + std::to_string(k.position) + "#BKGD"})
        << k.x0 << "," << k.y0;
  }
  TouchButton(51);
  // Same order as the keys above. Positions 16 and 17 are put as NO ASSIGN, so Default also clears
  // what was set there.
  const std::vector<std::pair<int32_t, const char*>> layout = {
      {6, "BKGD"},      {7, "KEY1"},          {8, "KEY2"},  {9, "KEY3"},  {10, "KEY4"},
      {11, "KEY PRIORITY"}, {19, "PRIOR SET"}, {16, "NO ASSIGN"}, {17, "NO ASSIGN"}, {12, "ALL"},
      {0, "MIX"},       {1, "NAM"},           {3, "PST COLOR MIX"}, {4, "WIPE"}, {5, "DME"},
      {13, "NORM"},     {14, "NORM/REVERSE"}, {15, "REVERSE"}, {20, "TRANS PVW"}};
  std::vector<std::string> want;
  for (const auto& [position, name] : layout)
    want.push_back("put " + kTm + "@Transtype@00@" + std::to_string(position) + "#" + name);
  EXPECT_EQ(Puts(), want);
}

TEST_F(PanelTransModule4Test, TranstypeValuesLabelTheKeysAndBadPathsChangeNothing) {
  Open();
  Push(kTm + "@Transtype@00@6#BKGD");
  Pass();
  EXPECT_TRUE(Position6Shows("BKGD"));
  // Module 00 is kept in the last slot of the main bank, not the first. Function code 1 is BKGD
  // and 0 is NO ASSIGN.
  EXPECT_EQ(PnlTransModule.bank[TM_BANK_MAIN][TM_SLOTS - 1].code[6], 1);
  // Too short for the module and key numbers, a module or key out of range, no digits.
  Push({kTm + "@Transtype@0#KEY1", kTm + "@Transtype@00#KEY1", kTm + "@Transtype@00@#KEY1",
        kTm + "@Transtype@05@6#KEY1", kTm + "@Transtype@00@21#KEY1", kTm + "@Transtype@0x@6#KEY1",
        kTm + "@Transtype@00@6x#KEY1", kTm + "@Transtype@#KEY1", kTm + "@Limit@#Inhibit", kTm + "@Norm@9#Inhibit"});
  // Eight of the lines above ask for KEY1. If one were taken by mistake, for instance "00@6x" read
  // as position 6, the label and the code checked next would change.
  Pass();
  EXPECT_TRUE(Position6Shows("BKGD"));
  EXPECT_EQ(PnlTransModule.bank[TM_BANK_MAIN][TM_SLOTS - 1].code[6], 1);
  // A name of no function is NO ASSIGN, whose key has no label.
  Push(kTm + "@Transtype@00@6#BACKGROUND");
  Pass();
  // An unknown name is not ignored like a bad path: it overwrites the BKGD that was stored.
  EXPECT_EQ(PnlTransModule.bank[TM_BANK_MAIN][TM_SLOTS - 1].code[6], 0);
  EXPECT_TRUE(Position6Shows(""));
  Push(kTm + "@Limit@0#Inhibit");
  // Limit items fill a field of their own in the same slot; "Inhibit" is stored as 3.
  EXPECT_EQ(PnlTransModule.bank[TM_BANK_MAIN][TM_SLOTS - 1].limit, 3);
}

TEST_F(PanelTransModule4Test, TheSetupLockGreysSetClearAndDefault) {
  // The lock must be in force before the page opens, since no later event in this test would grey
  // the buttons.
  ScopedSetupLock lock(PNL_TRANS_MODULE_PAGE);
  Open();
  for (int32_t id : {49, 50, 51}) EXPECT_TRUE(Greyed(id)) << id;
}

// The selection after the rows changed, in the order P/P, M/E-1, M/E-2.
TEST(PanelBank4Settle, KeepsAHeldBankElsePicksTheFirstHeld) {
  // rows gives the bank each panel row holds and selected the current choice. A bank that is still
  // held is kept.
  struct Case {
    int32_t rows[3];
    int32_t selected, want;
  };
  // The third case shows that the fixed bank order decides, not the row order: P/P is in the last
  // row but is picked before M/E-1 and M/E-2. The fourth finds bank 1 although only the middle row
  // holds one, and with no bank held the result is none.
  const Case cases[] = {
      {{0, 1, PNL_BANK_PP}, 1, 1},
      {{0, 1, PNL_BANK_NONE}, PNL_BANK_PP, 0},
      {{1, 0, PNL_BANK_PP}, PNL_BANK_NONE, PNL_BANK_PP},
      {{PNL_BANK_NONE, 1, PNL_BANK_NONE}, 0, 1},
      {{PNL_BANK_NONE, PNL_BANK_NONE, PNL_BANK_NONE}, 0, PNL_BANK_NONE},
  };
  for (const Case& c : cases) EXPECT_EQ(PanelBank_Settle(c.rows, c.selected), c.want) << c.selected;
}

// Key/AUX/Function Assign keeps P/P as bank 2: this page makes it its module row 4 when it opens.
TEST_F(PanelTransModule4Test, TheOtherPagesPpBecomesModuleRowFour) {
  // Set before Open, because the conversion happens while the page opens.
  PanelBankSelected = PNL_BANK_PP;
  Open();
  EXPECT_EQ(PanelBankSelected, PNL_TRANS_MODULE_PP_ROW);
  TouchButton(49);
  // Row 4 is the page's internal number; the item sent to the server still names module 00.
  EXPECT_EQ(Puts().front().rfind("put " + kTm + "@Transtype@00@", 0), 0u);
}

}  // namespace
