// swmenu4's pieces of the Engineering Setup > Switcher pages on a compact switcher: the Input
// page's FC button, the Config page's BKGD DME Wipe/Key1 choice, the PGM Config bank rows and the
// Input FC Adjust lock of a fixed converter.
#include <algorithm>

#include "build4/switcher_pages4.h"
#include "build4/unit_config.h"
#include "components/button_ops.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "tests/pages/setup_switcher/input_harness.h"

namespace {

using namespace input_test;

constexpr uint32_t kInputPage = 0x73320000;

class SwitcherPages4 : public InputPageTest {
 protected:
  void SetUp() override {
    InputPageTest::SetUp();
    Target(2048);
  }
  void TearDown() override {
    FcConfigWord = 0;
    InputPageTest::TearDown();
  }
  bool FcGreyFor(int32_t input) {
    EXPECT_EQ(NB_PutVar(1, input), 0);
    EXPECT_EQ(List_GetCurrentRow(1), input - 1);
    return Greyed(55);
  }
};

TEST_F(SwitcherPages4, TheFcConfigurationDecidesTheFcButtonOfTheFcInputs) {
  BoardFc[0] = 1;
  struct Case {
    int32_t fc_config, input;
    bool grey;
  };
  for (const Case& c : {Case{1, 53, true}, Case{0, 53, false}, Case{1, 56, true}, Case{0, 56, false},
                        Case{1, 49, false}, Case{0, 52, false}, Case{1, 52, false}, Case{0, 1, true},
                        Case{0, 48, true}}) {
    FcConfigWord = c.fc_config;
    Request(kInputPage);
    EXPECT_EQ(FcGreyFor(c.input), c.grey) << c.fc_config << " input " << c.input;
  }
  // Without an FC board the button is grey for every input.
  BoardFc[0] = 0;
  FcConfigWord = 0;
  Request(kInputPage);
  EXPECT_TRUE(FcGreyFor(49));
  EXPECT_TRUE(FcGreyFor(53));
}

// ---- Config: BKGD DME Wipe/Key1 ---------------------------------------------------------------------

constexpr uint32_t kConfigPage = 0x73310000;
const std::string kWipeKey = "Engineering Setup@Switcher@Config@BKGD DME Wipe/Key1";
const std::string kWipeKeyLocal = "LOCAL@" + kWipeKey;

// The page's list rows are the banks M/E-1 .. M/E-4, P/P; only M/E-1, M/E-2 and P/P have the choice.
TEST_F(SwitcherPages4, TheWipeKeyChoiceIsPutForItsThreeBanksOnlyAndFollowsTheirValues) {
  for (auto& v : SwitcherWipeKeySelect) SafeStrCopy(v, "Key1", sizeof v);
  ASSERT_EQ(Request(kConfigPage), kConfigPage);
  Report({{kWipeKey + "@M/E-2", "BKGD DME Wipe"}, {kWipeKey + "@P/P", "Key1"}, {kWipeKey + "@M/E-4", "BKGD DME Wipe"}});
  EXPECT_STREQ(SwitcherWipeKeySelect[1], "BKGD DME Wipe");
  EXPECT_STREQ(SwitcherWipeKeySelect[0], "Key1");
  EXPECT_STREQ(SwitcherWipeKeySelect[2], "Key1");
  Sent();
  struct Case {
    int32_t row;
    std::vector<std::string> puts;
  };
  for (const Case& c : {Case{0, {"put " + kWipeKey + "@M/E-1#BKGD DME Wipe"}},
                        Case{1, {"put " + kWipeKey + "@M/E-2#BKGD DME Wipe"}}, Case{2, {}}, Case{3, {}},
                        Case{4, {"put " + kWipeKey + "@P/P#BKGD DME Wipe"}}}) {
    List_SetCurrentRow(1, c.row);
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(kWipeKeyLocal.c_str()),
                    reinterpret_cast<intptr_t>("BKGD DME Wipe"), 0, 0);
    EXPECT_EQ(Starting(Sent(), "put "), c.puts) << "row " << c.row;
  }
  // The page's own buttons 35 and 36 (the M/E Config modes) keep their lamps.
  Report(Config("M/E Config@M/E-2"), "Multi Program 2");
  const int32_t mode_state = BT_GetState(36);
  List_SetCurrentRow(1, 1);
  EXPECT_EQ(SwitcherConfigPage_ShowWipeKeySelect(), 0);
  EXPECT_EQ(BT_GetState(36), mode_state);
  // Buttons that offer the choice are lit for the bank of the current row.
  static const ButtonRecord kChoice[] = {
      SwButton(35, BT_SELECT_ONLY, "BKGD DME\nWipe", "BKGD DME Wipe/Key1", "LOCAL@Test@BKGD DME Wipe/Key1#BKGD DME Wipe"),
      SwButton(36, BT_SELECT_ONLY, "Key1", "BKGD DME Wipe/Key1", "LOCAL@Test@BKGD DME Wipe/Key1#Key1"),
      SW_BUTTONS_END,
  };
  BT_Create(kChoice, 0);
  for (int32_t row : {1, 0}) {
    List_SetCurrentRow(1, row);
    SwitcherConfigPage_ShowWipeKeySelect();
    EXPECT_EQ(BT_IsOn(35), row == 1) << row;
    EXPECT_EQ(BT_IsOn(36), row == 0) << row;
  }
  Report(kWipeKey + "@M/E-1", "BKGD DME Wipe");
  EXPECT_EQ(BT_IsOn(35), 1);
  EXPECT_EQ(BT_IsOn(36), 0);
  List_SetCurrentRow(1, 3);
  EXPECT_EQ(SwitcherConfigPage_ShowWipeKeySelect(), -1);
  EXPECT_EQ(BT_IsOn(35), 1) << "the M/E-4 row changes nothing";
}

// ---- PGM Config: the bank rows of a compact switcher -----------------------------------------------

TEST_F(SwitcherPages4, APgmConfigPageOfACompactSwitcherShowsTheRowsOfItsBanks) {
  const std::vector<std::string> rows = {"M/E-1 PGM1", "M/E-2 PGM1", "M/E-3 PGM1", "P/P PGM1", "DSK PGM2"};
  struct Case {
    int32_t boards;
    std::vector<std::string> shown;
  };
  for (const Case& c : {Case{1, {"DSK PGM2", "P/P PGM1", "M/E-1 PGM1"}},
                        Case{2, {"DSK PGM2", "P/P PGM1", "M/E-1 PGM1", "M/E-2 PGM1"}}}) {
    MeBoardFlags[0] = 1;
    MeBoardFlags[1] = c.boards == 2 ? 1 : 0;
    EXPECT_EQ(SwitcherPgmConfigPage_CompactBankCount(), c.boards + 1);
    Request(0x73310002);
    std::vector<std::string> lines;
    for (const std::string& r : rows) lines.push_back(Config("PGM Config@List#") + r + ",Clean,Enable,Disable,Disable,Disable,Disable,Disable,Disable,Disable");
    Push(lines);
    std::vector<std::string> names;
    for (int32_t r = 0; r < List_GetRowCount(1); ++r) names.push_back(CellOf(1, 0, r));
    std::sort(names.begin(), names.end());
    std::vector<std::string> shown = c.shown;
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(names, shown) << c.boards << " boards";
  }
  Target(1024);
  MeBoardFlags[0] = MeBoardFlags[1] = 0;
  EXPECT_EQ(SwitcherPgmConfigPage_CompactBankCount(), 0);
}

// Keys 5-8 of the M/E-1 row: hidden on a single-M/E compact switcher, grey with two M/E boards; the
// count of boards comes from the switcher's model when no board has reported.
TEST_F(SwitcherPages4, PgmConfigKeysFiveToEightFollowTheCompactSwitchersMeBoards) {
  struct Case {
    int32_t board1, board2, single_me;
    int32_t me1_keys;  // keys 5-8 on the M/E-1 row: BT_GREYED or BT_HIDDEN
  };
  for (const Case& c : {Case{0, 0, 1, BT_HIDDEN}, Case{0, 0, 0, BT_GREYED}, Case{1, 0, 0, BT_HIDDEN},
                        Case{1, 1, 0, BT_GREYED}}) {
    MeBoardFlags[0] = c.board1;
    MeBoardFlags[1] = c.board2;
    CompactModelFlags[0] = c.single_me;
    Request(0x73310002);
    Report({{Config("M/E Output Assign@List"), "M/E-1,PGM1,PVW,CLEAN,K-PVW1,N/A,N/A"},
            {Config("M/E Output Assign@List"), "P/P,PGM1,PGM2,PVW,CLEAN,N/A,N/A"}});
    const std::string keys = ",Clean,Enable,Disable,Disable,Disable,Disable,Disable,Disable,Disable";
    Push({Config("PGM Config@List#") + "P/P PGM1" + keys, Config("PGM Config@List#") + "M/E-1 PGM1" + keys});
    ASSERT_EQ(CellOf(1, 0, 1), "M/E-1 PGM1");
    const std::string trace = std::to_string(c.board1) + std::to_string(c.board2) + std::to_string(c.single_me);
    DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
    for (int32_t id : {49, 50, 51, 52}) EXPECT_EQ(BT_GetInhibit(id), c.me1_keys) << trace << " key button " << id;
    DispatchMessage(LMSG_KNOBVAR, 1, 1, 1, 0);
    for (int32_t id : {49, 50, 51, 52}) EXPECT_EQ(BT_GetInhibit(id), BT_RELEASED) << trace << " P/P, " << id;
  }
  MeBoardFlags[0] = MeBoardFlags[1] = 0;
  CompactModelFlags[0] = 0;
}

// ---- Input FC Adjust: a converter fixed by the FC configuration -----------------------------------

TEST_F(SwitcherPages4, InputFcAdjustGreysItsAdjustButtonsWhileConverter1IsFixed) {
  BoardFc[0] = BoardFc[1] = 1;
  struct Case {
    int32_t fc_config, match;
    bool locked;
  };
  for (const Case& c : {Case{1, 1, true}, Case{1, 0, false}, Case{0, 1, false}}) {
    FcConfigWord = c.fc_config;
    ASSERT_EQ(Request(0x73320002), 0x73320002u);
    // 480i on converter group 1 of a 1080i system; the converter's match is set by hand so that
    // the group shown still converts.
    Report(kFcFormat, "4,1,0,0,1,0,0,1,0,0,1,0,0,1,0,0,1,0,0,1,0");
    FcFormatMatch[0] = c.match;
    EXPECT_EQ(SwitcherInputFcAdjustPage_IsFcLocked(), c.locked);
    Tick(10);
    Report({{FcAdjust("Convert Mode@0"), "Frame"}, {FcAdjust("Aspect Type@0"), "Edge Crop"}});
    int32_t grey = 0, present = 0;
    for (int32_t id : {18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53}) {
      if (!ButtonOf(id)) continue;
      ++present;
      grey += Greyed(id) ? 1 : 0;
    }
    ASSERT_GT(present, 0);
    EXPECT_EQ(grey == present, c.locked) << c.fc_config << "," << c.match << " grey " << grey << " of " << present;
  }
  FcFormatMatch[0] = 0;
}

}  // namespace
