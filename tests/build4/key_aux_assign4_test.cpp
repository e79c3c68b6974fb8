// Engineering Setup > Panel > Operation > Key/AUX/Function Assign: the Bank Select buttons that
// follow the panel rows, the delegation buttons' functions as the server reports them, Set and
// Default Recall, the single-M/E rule and the setup lock.
#include <string>
#include <vector>

#include "build4/key_aux_assign4.h"
#include "build4/trans_module4.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "tests/build4/panel4_harness.h"
#include "tests/pages/setup_devices/gpi_harness.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace gpi_test;

const std::string kKa = PNL_KEY_AUX_FUNCTION_ITEM;
const std::string kMeAssign = "Engineering Setup@Panel@Config@M/E Assign@";
// These are the key codes TouchBoxKey takes to answer an open question box.
constexpr int32_t kBoxYes = 16, kBoxNo = 32;
// The left edges of the three bank buttons. The index doubles as the bank number that Bank and
// BankShows take, and for M/E-2 it is also the value the page keeps in PanelBankSelected, 1.
constexpr int32_t kBankX[] = {120, 190, 260};  // M/E-1, M/E-2, P/P

// The bank here is spelled as in the item path, "M/E1", while the row values pushed by Rows spell
// it "M/E-1". Button("M/E1", 3) gives the path ending in "@M/E1@3".
std::string Button(const std::string& bank, int n) { return kKa + "@" + bank + "@" + std::to_string(n); }

class KeyAuxAssign4 : public panel4_test::SettledPageTest<GpiPageTest> {
 protected:
  void SetUp() override {
    SettledPageTest::SetUp();
    Model(2048, true);
    // The selected bank is a global that the Transition Module page uses too, so a choice left by
    // an earlier test would otherwise decide which bank this one opens with.
    PanelBankSelected = PNL_BANK_NONE;
  }
  // The banks of the panel rows 1st-3rd ("No Assign" for none).
  void Rows(const std::string& r1, const std::string& r2, const std::string& r3) {
    // All three rows go in one push, so the page judges the new set as a whole and not a mixture
    // of old and new rows.
    Push({kMeAssign + "1st Row#" + r1, kMeAssign + "2nd Row#" + r2, kMeAssign + "3rd Row#" + r3});
    Pass();
  }
  void Open() {
    Show(PNL_KEY_AUX_FUNCTION_ASSIGN_PAGE);
    // A fatal assertion in a helper leaves only the helper; the test that called it runs on.
    ASSERT_EQ(CurrentPageId, PNL_KEY_AUX_FUNCTION_ASSIGN_PAGE);
  }
  void Bank(int b) { Touch(kBankX[b] + 30, 120); }
  static bool BankShows(int b, int32_t image) { return ShowsImage(kBankX[b], 97, image); }
};

TEST_F(KeyAuxAssign4, ABankPanelRowsHoldIsPickedAndSetPutsTheFunctionForTheButton) {
  Open();
  EXPECT_TRUE(BankShows(0, IMG_PSELm_dis)) << "no row holds a bank before the values come";
  Sent();
  Rows("P/P", "M/E-1", "No Assign");
  EXPECT_TRUE(BankShows(2, IMG_PSELm_on)) << "P/P selected first";
  EXPECT_TRUE(BankShows(0, IMG_PSELm_off));
  EXPECT_TRUE(BankShows(1, IMG_PSELm_dis));
  std::vector<std::string> adds = Starting(Sent(), "add " + kKa);
  ASSERT_FALSE(adds.empty());
  // The last subscription being button 24 of P/P shows that the bank picked by the page itself is
  // the one whose items are asked for.
  EXPECT_EQ(adds.back(), "add " + Button("P/P", 24));

  Bank(1);  // M/E-2: no row holds it
  Pass();
  EXPECT_TRUE(BankShows(2, IMG_PSELm_on));
  // A bank that no row holds must neither take the selection nor cause new subscriptions.
  EXPECT_TRUE(Starting(Sent(), "add " + kKa).empty());
  Bank(0);
  Pass();
  EXPECT_TRUE(BankShows(0, IMG_PSELm_on));
  adds = Starting(Sent(), "add " + kKa);
  ASSERT_EQ(adds.size(), 24u);
  EXPECT_EQ(adds.front(), "add " + Button("M/E1", 1));

  Push({Button("M/E1", 1) + "#AUX3", Button("M/E1", 2) + "#XPT HOLD"});
  // CellOf takes list, column and row, the last two from zero. Column 0 is the number and column 1
  // the function, so button 2 is read at row 1.
  EXPECT_EQ(CellOf(1, 0, 0), "1");
  EXPECT_EQ(CellOf(1, 1, 0), "AUX3");
  EXPECT_EQ(CellOf(1, 1, 1), "XPT HOLD");
  EXPECT_EQ(CellOf(2, 1, 59), "NO ASSIGN");
  // Knob values count from one: knob 1 picks the button and knob 2 the function, here button 1 and
  // KEY1.
  Knob(1, 1);
  Knob(2, 1);
  Touch(448, 480);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Button("M/E1", 1) + "#KEY1"});
  // The last button with function 55 of list 2: 11 entries up to EDPVW, 24 AUX entries, then the
  // twentieth of the rest, MCRO ATTCH ENBL.
  Knob(1, 24);
  Knob(2, 55);
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Button("M/E1", 24) + "#MCRO ATTCH ENBL"});

  // The row that held the selected bank goes: P/P, the first bank left, is picked.
  Rows("P/P", "No Assign", "M/E-2");
  EXPECT_TRUE(BankShows(2, IMG_PSELm_on));
  EXPECT_TRUE(BankShows(0, IMG_PSELm_dis));
  Rows("No Assign", "No Assign", "M/E-2");
  EXPECT_TRUE(BankShows(1, IMG_PSELm_on));

  Show(PNL_GPI_OUTPUT_PAGE);
  // Three banks of 24 buttons make the 72 removals.
  EXPECT_EQ(Starting(Sent(), "remove " + kKa).size(), 72u) << "every bank's 24 items";
}

// A row touched in either list is shown by the knob of its list and is what Set puts; another bank
// picked empties list 1 until its own values come.
TEST_F(KeyAuxAssign4, RowsTouchedMoveTheirKnobsAndAnotherBankEmptiesTheButtonList) {
  Open();
  Rows("M/E-1", "M/E-2", "No Assign");
  Bank(0);
  Pass();
  Push({Button("M/E1", 3) + "#AUX3", Button("M/E1", 6) + "#FMS1"});
  ASSERT_EQ(CellOf(1, 1, 5), "FMS1");
  // Rows are touched by an index from zero, so row 2 of list 2 turns its knob to 3, and row 5 of
  // list 1 turns its knob to 6.
  TouchRowOf(2, 500, 158, 12, 2);
  EXPECT_EQ(KnobValue(2), 3);
  TouchRowOf(1, 150, 158, 12, 5);
  EXPECT_EQ(KnobValue(1), 6);
  Sent();
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Button("M/E1", 6) + "#KEY3"});
  Bank(1);
  // Checked before the pass on purpose: the names of M/E-1's buttons must be gone at once, or they
  // would stand as M/E-2's until the new subscriptions are answered.
  EXPECT_EQ(List_GetRowCount(1), 0);
  Pass();
  EXPECT_EQ(Starting(Sent(), "add " + kKa).front(), "add " + Button("M/E2", 1));
}

// With no bank held by a panel row there is no bank to name: Set and Default Recall put nothing.
TEST_F(KeyAuxAssign4, NoBankHeldPutsNothing) {
  Open();
  // A bank is held first and then taken away, so the empty state is reached from a real selection
  // and a stale bank name would show up in a put.
  Rows("M/E-1", "No Assign", "No Assign");
  Rows("No Assign", "No Assign", "No Assign");
  for (int b = 0; b < 3; ++b) EXPECT_TRUE(BankShows(b, IMG_PSELm_dis)) << b;
  Sent();
  TouchButton(52);
  TouchButton(54);
  // The test accepts either behaviour of Default Recall, with or without a question. If one opens
  // it is answered yes, and still nothing may be sent.
  if (Box_GetOpenKind() == BOX_QUESTION) TouchBoxKey(kBoxYes);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(KeyAuxAssign4, TheBankSelectionIsTheTransitionModulePagesToo) {
  Open();
  Rows("P/P", "M/E-1", "M/E-2");
  Bank(1);
  Pass();
  Show(PNL_TRANS_MODULE_PAGE);
  ASSERT_EQ(CurrentPageId, PNL_TRANS_MODULE_PAGE);
  EXPECT_EQ(PanelBankSelected, 1);
  // The other page stores its own row value for P/P. Opening the assign page has to turn that into
  // PNL_BANK_PP before the value is used to name a bank.
  PanelBankSelected = PNL_TRANS_MODULE_PP_ROW;  // P/P picked there
  Open();
  EXPECT_EQ(PanelBankSelected, PNL_BANK_PP);
  Rows("P/P", "M/E-1", "M/E-2");
  EXPECT_TRUE(BankShows(2, IMG_PSELm_on));
  Knob(1, 1);
  Knob(2, 1);
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Button("P/P", 1) + "#KEY1"});
}

TEST_F(KeyAuxAssign4, DefaultRecallAsksThenPutsNoAssignAndShowsTheDefaultLayoutAtOnce) {
  Open();
  Rows("M/E-1", "No Assign", "No Assign");
  // The knob is moved off 1 so that its return to 1 after the recall can be seen.
  Knob(1, 7);
  TouchButton(54);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Default");
  EXPECT_STREQ(BoxCurrent.text, "Are you sure you want to return the default\nstate?");
  TouchBoxKey(kBoxNo);
  EXPECT_TRUE(Puts().empty());
  TouchButton(54);
  TouchBoxKey(kBoxYes);
  // A single put covers the whole bank, with "Default" standing where a button number would be.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kKa + "@M/E1@Default#NO ASSIGN"});
  EXPECT_EQ(KnobValue(1), 1);
  const char* const layout[24] = {"KEY1",  "KEY2",    "KEY3",  "KEY4", "NO ASSIGN", "NO ASSIGN", "NO ASSIGN", "NO ASSIGN",
                                  "UTIL1", "EXT DME", "EDPVW", "AUX1", "AUX2",      "AUX3",      "AUX4",      "AUX5",
                                  "AUX6",  "AUX7",    "AUX8",  "AUX9", "AUX10",     "FMS1",      "FMS2",      "UTIL/SBOX"};
  // No server value is pushed after the recall, so these names can only come from the page's own
  // default table.
  for (int row = 0; row < 24; ++row) {
    EXPECT_EQ(CellOf(1, 0, row), std::to_string(row + 1));
    EXPECT_EQ(CellOf(1, 1, row), layout[row]) << row;
  }
}

// List 2 holds the sixty functions in their order; Set puts the value of the one chosen.
TEST_F(KeyAuxAssign4, EveryFunctionIsListedAndPutByItsValue) {
  std::vector<std::string> functions = {"KEY1", "KEY2", "KEY3", "KEY4", "KEY5", "KEY6", "KEY7", "KEY8",
                                        "UTIL1", "EXT DME", "EDPVW"};
  // Eleven fixed names, 24 AUX buses and 25 more names make the sixty. The order matters, since
  // entry n must sit at row n - 1 and be chosen by knob value n.
  for (int aux = 1; aux <= 24; ++aux) functions.push_back("AUX" + std::to_string(aux));
  for (const char* f : {"FMS1", "FMS2", "DME1V", "DME1K", "DME2V", "DME2K", "DME5V", "DME5K", "DME6V", "DME6K",
                        "DME7V", "DME7K", "DME8V", "DME8K", "UTIL/SBOX", "XPT HOLD", "KEY", "PRE MCRO",
                        "POST MCRO", "MCRO ATTCH ENBL", "1ST ROW DSPLY", "2ND ROW DSPLY", "SHIFT", "INH SET",
                        "NO ASSIGN"})
    functions.push_back(f);
  ASSERT_EQ(functions.size(), 60u);
  Open();
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "add Panel@Common@Knob0"));
  EXPECT_TRUE(Has(sent, "add Panel@Common@Knob1"));
  Rows("M/E-2", "No Assign", "No Assign");
  Sent();
  // Button 3 stays selected through the whole loop, which is why the label is read back at row 2
  // each time.
  Knob(1, 3);
  for (int n = 1; n <= 60; ++n) {
    const std::string& f = functions[n - 1];
    EXPECT_EQ(CellOf(2, 0, n - 1), std::to_string(n));
    EXPECT_EQ(CellOf(2, 1, n - 1), f);
    Knob(2, n);
    TouchButton(52);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Button("M/E2", 3) + "#" + f}) << n;
    // The server's value of that function labels the button.
    Push(Button("M/E2", 3) + "#" + f);
    EXPECT_EQ(CellOf(1, 1, 2), f);
  }
}

TEST_F(KeyAuxAssign4, ASingleMeSwitcherGreysKey5To8AndSetSendsNothingForThem) {
  // One M/E board present and the second absent. The flags are set before the page opens so that
  // its first drawing already follows them.
  MeBoardFlags[0] = 1;
  MeBoardFlags[1] = 0;
  Open();
  Rows("M/E-1", "P/P", "No Assign");
  // Ten rows take in the neighbours of the greyed block: KEY5 to KEY8 are rows 4 to 7, while KEY4
  // at row 3 and UTIL1 at row 8 must stay normal.
  for (int row = 0; row < 10; ++row)
    EXPECT_EQ(List_GetCellAttr(2, 1, row), row >= 4 && row <= 7 ? 1 : 0) << row;
  Knob(2, 5);
  TouchButton(52);
  // While a greyed function is chosen, Default Recall is held back too: not even its question
  // opens.
  TouchButton(54);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_TRUE(Puts().empty());
  Knob(2, 9);
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Button("M/E1", 1) + "#UTIL1"});
}

TEST_F(KeyAuxAssign4, ButtonNumbersOutsideTheRowAndUnknownFunctionsChangeNothing) {
  Open();
  Rows("M/E-1", "No Assign", "No Assign");
  Push(Button("M/E1", 24) + "#FMS2");
  ASSERT_EQ(CellOf(1, 1, 23), "FMS2");
  const int rows = List_GetRowCount(1);
  // The cases are numbers just past either end, a path with one part too many, one without a
  // number, a function not in the list, and a path with a foreign prefix. The row count and the
  // last label would betray a stray write.
  Push({Button("M/E1", 25) + "#KEY1", Button("M/E1", 0) + "#KEY1", Button("M/E1", -1) + "#KEY1",
        kKa + "@M/E1@24@1#KEY1", kKa + "@M/E1#KEY1", Button("M/E1", 24) + "#KEY9",
        "LOCAL@" + Button("M/E1", 24) + "#KEY1"});
  EXPECT_EQ(List_GetRowCount(1), rows);
  EXPECT_EQ(CellOf(1, 1, 23), "FMS2");
}

TEST_F(KeyAuxAssign4, TheSetupLockGreysSetAndDefaultRecall) {
  // The lock is taken before the page opens and is released when the test's scope ends.
  ScopedSetupLock lock(PNL_KEY_AUX_FUNCTION_ASSIGN_PAGE);
  Open();
  Rows("M/E-1", "No Assign", "No Assign");
  EXPECT_TRUE(Greyed(52));
  EXPECT_TRUE(Greyed(54));
  // The Set message is sent straight to the page, past the greyed button, so the page's handler
  // must itself refuse it.
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Key Deleg/AUX Assign@Set"),
                  reinterpret_cast<intptr_t>("*"), 0, 0);
  EXPECT_TRUE(Puts().empty());
}

}  // namespace
