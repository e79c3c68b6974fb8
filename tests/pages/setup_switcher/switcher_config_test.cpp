// The Switcher Config page and its M/E Output Assign sub-page through the page engine and the
// scripted server: entry and leave commands, the bank output list with its model rules, the M/E
// Config buttons, the two confirmations, the System Phase box, the setup lock and the output cells.
#include <ios>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "pages/setup_switcher/me_output_table.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

constexpr uint32_t kConfigPage = 0x73310000;
constexpr uint32_t kOutputAssignPage = 0x73310001;
constexpr int32_t kBanks = build::FourMe ? 5 : 6;
constexpr int32_t kConfigListY = build::FourMe ? 123 : 105;
constexpr int32_t kConfigRows = build::FourMe ? 3 : 6;
constexpr int32_t kPp = kBanks - 1;
const std::vector<std::string> kBankNames = build::FourMe
                                                ? std::vector<std::string>{"M/E-1", "M/E-2", "M/E-3", "M/E-4", "P/P"}
                                                : std::vector<std::string>{"M/E-1", "M/E-2", "M/E-3", "M/E-4",
                                                                           "M/E-5", "P/P"};

class SwitcherConfig : public SwitcherPageTest {
 protected:
  void SelectBank(int32_t row) { TouchRow(140, kConfigListY, kConfigRows, row); }
  // The x of an output column's cells on the M/E Output Assign list (Bank 70, outputs 80 wide).
  static int32_t OutputX(int32_t column) { return 100 + 70 + 80 * (column - 1) + 20; }
  void SelectCell(int32_t row, int32_t column) { TouchListRow(OutputX(column), 100, row); }
  static bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
  static bool Hidden(int32_t id) { return BT_GetInhibit(id) == BT_HIDDEN || BT_GetInhibit(id) == -1; }
};

TEST_F(SwitcherConfig, EntryReadsTheBanksAndAddsThePhaseAndTimingWhichLeavingRemoves) {
  Show(kConfigPage);
  const std::vector<std::string> sent = SentAbout(kConfig);
  std::vector<std::string> expected = {"add " + Config("Switching Timing")};
  const std::string word = build::FourMe ? "add " : "read ";
  for (const std::string& bank : kBankNames) expected.push_back(word + Config("M/E Config@" + bank));
  if (build::FourMe)
    for (const std::string& bank : kBankNames) expected.push_back("add " + Config("BKGD DME Wipe/Key1@" + bank));
  expected.push_back(word + Config("M/E Output Assign@List"));
  expected.push_back("add " + Config("System Phase@Phase"));
  expected.push_back(word + Config("DME Wipe Sub Enable"));
  expected.push_back(word + Config("MP2 Re-Entry"));
  // What the page before it sent on leaving comes first.
  size_t first = 0;
  while (first < sent.size() && sent[first] != expected[0]) ++first;
  ASSERT_GE(sent.size(), first + expected.size());
  EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<long>(first),
                                     sent.begin() + static_cast<long>(first + expected.size())),
            expected);

  Show(kOutputAssignPage);
  const std::vector<std::string> removes = Starting(SentAbout(kConfig), "remove ");
  EXPECT_TRUE(Has(removes, "remove " + Config("System Phase@Phase")));
  EXPECT_TRUE(Has(removes, "remove " + Config("Switching Timing")));
  EXPECT_EQ(Has(removes, "remove " + Config("M/E Output Assign@List")), build::FourMe);
  // swmenu4 removes every item it added.
  for (const std::string& bank : kBankNames) {
    EXPECT_EQ(Has(removes, "remove " + Config("M/E Config@" + bank)), build::FourMe) << bank;
    EXPECT_EQ(Has(removes, "remove " + Config("BKGD DME Wipe/Key1@" + bank)), build::FourMe) << bank;
  }
  EXPECT_EQ(Has(removes, "remove " + Config("DME Wipe Sub Enable")), build::FourMe);
  EXPECT_EQ(Has(removes, "remove " + Config("MP2 Re-Entry")), build::FourMe);
}

TEST_F(SwitcherConfig, TheBankListShowsTheOutputsAndModel256ShowsNoFifthOrSixth) {
  Show(kConfigPage);
  for (int32_t r = 0; r < kBanks; ++r) EXPECT_EQ(CellOf(1, 0, r), kBankNames[r]);
  Report(Config("M/E Output Assign@List"), "M/E-2,PGM1,PVW,CLEAN,SUB CLEAN,K-PVW1,K-PVW2");
  EXPECT_EQ(CellOf(1, 2, 1), "PVW");
  EXPECT_EQ(CellOf(1, 4, 1), "SUB CLE");
  // A bank that runs MP2 shows its first preview as PVW1.
  SetMp2(1);
  Report(Config("M/E Output Assign@List"), "M/E-1,PGM1,PVW,CLEAN,N/A,N/A,N/A");
  EXPECT_EQ(CellOf(1, 2, 0), "PVW1");
  Report(Config("M/E Output Assign@List"), "M/E-2,PGM1,PVW,CLEAN,SUB CLEAN,K-PVW1,K-PVW2");
  EXPECT_EQ(CellOf(1, 2, 1), "PVW");
  if (!build::FourMe) {
    EXPECT_EQ(CellOf(1, 6, 1), "K-PVW2");
  }
  // Another field count, or a bank the table lacks, changes nothing.
  Report({{Config("M/E Output Assign@List"), "M/E-2,X,X,X,X,X"},
          {Config("M/E Output Assign@List"), "M/E-2,X,X,X,X,X,X,X"},
          {Config("M/E Output Assign@List"), "M/E-9,X,X,X,X,X,X"}});
  EXPECT_EQ(CellOf(1, 1, 1), "PGM1");

  Target(256);
  Show(kConfigPage);
  Report(Config("M/E Output Assign@List"), "M/E-1,PGM1,PGM2,PGM3,PGM4,CLEAN,PVW");
  EXPECT_EQ(MeOutputTable[0].output[3], std::string("PGM4"));
  EXPECT_EQ(MeOutputTable[0].output[4], std::string("--"));
  EXPECT_EQ(MeOutputTable[0].output[5], std::string("--"));
}

TEST_F(SwitcherConfig, ModelRulesHideTheButtonsTheSwitcherDoesNotOffer) {
  // Model 256 as setup target while the main switcher offers MP2: every MP2 button exists and hides.
  SetupTargetModelType = 256;
  SetMp2(1);
  Show(kConfigPage);
  for (int32_t id : {19, 35, 36, 38, 54}) EXPECT_EQ(BT_GetInhibit(id), BT_HIDDEN) << id;
  EXPECT_EQ(BT_GetInhibit(33), BT_RELEASED);
  // No switcher: no 3D Config; model 4: no Side Flags.
  EXPECT_TRUE(Hidden(20));
  EXPECT_EQ(BT_GetInhibit(53), BT_RELEASED);
  Target(4);
  Show(kConfigPage);
  EXPECT_EQ(BT_GetInhibit(53), BT_HIDDEN);
  // swmenu4 keeps both keys too, though it has neither page to open.
  Target(2, true);
  Show(kConfigPage);
  EXPECT_EQ(BT_GetInhibit(20), BT_GREYED);  // 3D mode off
  EXPECT_EQ(BT_GetInhibit(52), BT_RELEASED);
  EXPECT_EQ(BT_GetInhibit(18), BT_GREYED);  // the switcher has its switching timing fixed
}

// The page jumps to the Config sub-pages; Side Flags is hidden on models 1, 2, 4 and 8 only.
TEST_F(SwitcherConfig, TheJumpKeysLeadToTheConfigSubPages) {
  struct Jump {
    int32_t key;
    uint32_t page;
  };
  Target(16);
  Show(kConfigPage);
  const std::vector<Jump> jumps = {{18, 0x73310008}, {21, 0x73310006}, {22, 0x73310004}, {49, 0x73310001},
                                   {50, 0x73310002}, {51, 0x73310003}, {52, 0x73310005}, {53, 0x73310007}};
  for (const Jump& j : jumps) {
    RequestedPageId = 0;
    TouchButton(j.key);
    EXPECT_EQ(RequestedPageId, j.page) << j.key;
  }
  for (const int32_t model : {1, 2, 4, 8, 16, 256}) {
    Target(model);
    Show(kConfigPage);
    const bool hidden = model == 1 || model == 2 || model == 4 || model == 8;
    EXPECT_EQ(BT_GetInhibit(53), hidden ? BT_HIDDEN : BT_RELEASED) << model;
  }
  // 3D Config in 3D mode with a switcher active; Logical M/E Assign is then greyed.
  Target(16, true);
  ThreeDMode = 1;
  Show(kConfigPage);
  EXPECT_EQ(BT_GetInhibit(52), BT_GREYED);
  RequestedPageId = 0;
  TouchButton(20);
  EXPECT_EQ(RequestedPageId, 0x73310009u);
  ThreeDMode = 0;
}

// swmenu4 has no Logical M/E Assign, 3D Config, 3D link or Key Config page, and no 4K form of FC
// Adjust: its keys to them open nothing.
TEST_F(SwitcherConfig, OnlySwmenu5HasTheLogicalMe3dAndKeyConfigPages) {
  for (const uint32_t id : {0x73310005u, 0x73310009u, 0x73310010u, 0x73310012u, 0x73310013u, 0x73320102u})
    EXPECT_EQ(FindPage_Plain(0, id) != nullptr, !build::FourMe) << std::hex << id;
}

TEST_F(SwitcherConfig, ALockedPageGreysItsEditingButtonsAndOffersNoKnob) {
  SetMp2(1);
  Show(kConfigPage);
  EXPECT_NE(KnobWithId(1), nullptr);
  EXPECT_STREQ(KnobWithId(1)->label, "Phase");
  EXPECT_STREQ(KnobWithId(1)->path, "Engineering Setup@Switcher@Config@System Phase@Phase");
  EXPECT_EQ(KnobWithId(1)->minimum, -32);
  EXPECT_EQ(KnobWithId(1)->maximum, 96);
  {
    ScopedSetupLock lock(kConfigPage);
    Show(kConfigPage);
    EXPECT_EQ(KnobWithId(1), nullptr);
    for (int32_t id : {33, 34, 35, 19, 36, 38, 54}) EXPECT_TRUE(Greyed(id)) << id;
    for (int32_t id : {49, 50, 51, 21, 22}) EXPECT_EQ(BT_GetInhibit(id), BT_RELEASED) << id;
    // A bank touch only lights the mode.
    Report(Config("M/E Config@P/P"), "Standard");
    Handled().clear();
    SelectBank(kPp);
    EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Engineering Setup@Switcher@Config@M/E Config#Standard"));
    EXPECT_TRUE(Greyed(35));
    TouchButton(49);
    EXPECT_EQ(RequestedPageId, kOutputAssignPage);
  }
}

TEST_F(SwitcherConfig, TheBankRowChoosesWhichModesCanBeSetAndTheModeIsPutForIt) {
  Target(2, true);
  SetMp2(2);
  Show(kConfigPage);
  EXPECT_TRUE(Greyed(35));
  Report({{Config("M/E Config@M/E-2"), "Multi Program 2"}, {Config("M/E Config@P/P"), "DSK"}});
  SelectBank(kPp);
  EXPECT_EQ(BT_GetInhibit(35), BT_RELEASED);
  EXPECT_TRUE(Greyed(36));
  EXPECT_EQ(BT_IsOn(35), 1);
  SelectBank(1);
  EXPECT_TRUE(Greyed(35));
  EXPECT_EQ(BT_GetInhibit(36), BT_RELEASED);
  EXPECT_EQ(BT_IsOn(36), 1);
  // The value of the row shown lights its mode at once.
  Report(Config("M/E Config@M/E-2"), "Multi Program");
  EXPECT_EQ(BT_IsOn(34), 1);
  Sent();
  TouchButton(34);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Config("M/E Config@M/E-2#Multi Program")});
  // Without an active switcher P/P may take Multi Program 2 as well.
  Target(2);
  Show(kConfigPage);
  SelectBank(kPp);
  EXPECT_EQ(BT_GetInhibit(35), BT_RELEASED);
  EXPECT_EQ(BT_GetInhibit(36), BT_RELEASED);
}

TEST_F(SwitcherConfig, Model1024InSplitModeThreeGreysDskMp2AndLogicalMe) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no M/E split";
  Target(1024, true);
  SetMp2(1);
  Split("3,255,255,255,255");
  ASSERT_EQ(MeSplitConfig.mode, 3);
  Show(kConfigPage);
  for (int32_t id : {35, 36, 52}) EXPECT_TRUE(Greyed(id)) << id;
  SelectBank(kPp);
  for (int32_t id : {35, 36, 52}) EXPECT_TRUE(Greyed(id)) << id;
}

// On entry the second and third boards' split counts too, besides the overall mode: split in three
// or four, DSK, Multi Program 2 and Logical M/E Assign are greyed.
TEST_F(SwitcherConfig, Model1024EntryGreysDskMp2AndLogicalMeForASplitSecondOrThirdBoard) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no M/E split";
  struct Case {
    const char* boards;
    bool greyed;
  };
  const std::vector<Case> cases = {{"1,3,255,255,255", true},
                                   {"1,255,4,255,255", true},
                                   {"1,255,255,3,255", false},
                                   {"1,2,2,255,255", false}};
  Target(1024, true);
  SetMp2(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boards);
    Split(c.boards);
    ASSERT_EQ(MeSplitConfig.mode, 1);
    Show(kConfigPage);
    for (int32_t id : {36, 52}) EXPECT_EQ(Greyed(id), c.greyed) << id;
    EXPECT_TRUE(Greyed(35));  // DSK waits for the P/P row in any case
  }
}

TEST_F(SwitcherConfig, DmeWipeSubEnableAsksBeforeSwitchingOnAndSwitchesOffAtOnce) {
  SetMp2(1);
  Show(kConfigPage);
  Report(Config("DME Wipe Sub Enable"), "false");
  EXPECT_EQ(BT_IsOn(54), 0);
  Sent();
  TouchButton(54);
  EXPECT_EQ(PaneTitle(), "DME Wipe Sub Enable");
  EXPECT_EQ(PaneText(),
            "<This note is applied only for Sub region>\n\n\t\t\t\t\t\tThis operation enables a function of recalling\n"
            "\t\t\t\t\t\tDME wipe in a Snapshot/Effect in the Sub\n\t\t\t\t\t\tregion.\n\t\t\t\t\t\tPlease note it "
            "will cause a picture flash in\n\t\t\t\t\t\t1 frame on recalling the Snapshot/Effect.\n\n\t\t\t\t\t\tAre "
            "you sure you want to continue this\n\t\t\t\t\t\toperation?");
  EXPECT_TRUE(SentAbout("put ").empty());
  TouchPaneKey(kNo);
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_TRUE(SentAbout("put ").empty());
  TouchButton(54);
  TouchPaneKey(kYes);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Config("DME Wipe Sub Enable#true")});
  Report(Config("DME Wipe Sub Enable"), "true");
  EXPECT_EQ(BT_IsOn(54), 1);
  TouchButton(54);
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Config("DME Wipe Sub Enable#false")});
}

TEST_F(SwitcherConfig, Mp2FreeReEntryAsksTheSameWay) {
  SetMp2(1);
  Show(kConfigPage);
  Report(Config("MP2 Re-Entry"), "false");
  Sent();
  TouchButton(19);
  EXPECT_EQ(PaneTitle(), "MP2 Free Re-Entry");
  EXPECT_EQ(PaneText(),
            "When this mode is enabled, the limitation of\nre-entry selection is removed. Be aware in\nthis "
            "condition the following could happen:\n- The picture may shift downwards\n- Memory recalls resulting "
            "in cyclic re-entry\n   may not be executed as expected\n- There may be picture disturbance due to\n  "
            " the condition of crosspoint selection\n\nAre you sure you want to continue this\noperation?");
  TouchPaneKey(kNo);
  EXPECT_TRUE(SentAbout("put ").empty());
  TouchButton(19);
  TouchPaneKey(kYes);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Config("MP2 Re-Entry#true")});
  Report(Config("MP2 Re-Entry"), "true");
  EXPECT_EQ(BT_IsOn(19), 1);
  TouchButton(19);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Config("MP2 Re-Entry#false")});
}

TEST_F(SwitcherConfig, TheSystemPhaseAndSwitchingTimingAreDrawnAtTheNextTick) {
  if (build::FourMe) {
    Show(kConfigPage);
    Report({{Config("System Phase@Phase"), "12.50"}, {Config("Switching Timing"), "Field 1"}});
    EXPECT_EQ(CellOf(2, 0, 0), "System Phase");
    EXPECT_EQ(CellOf(2, 1, 0), "12.50");
    EXPECT_EQ(CellOf(3, 0, 0), "Field 1");
    return;
  }
  Show(kConfigPage);
  EXPECT_EQ(Probe(101, 77), 0x003241u);
  EXPECT_EQ(Probe(299, 96), 0x005A6Eu);
  EXPECT_EQ(CountColour(201, 76, 299, 97, 0xFFFFFF), 0);
  Report({{Config("System Phase@Phase"), "12.50"}, {Config("Switching Timing"), "Field 1"}});
  EXPECT_EQ(CountColour(201, 76, 299, 97, 0xFFFFFF), 0) << "drawn before the tick";
  Tick();
  EXPECT_GT(CountColour(201, 76, 299, 97, 0xFFFFFF), 0);
  EXPECT_GT(CountColour(101, 76, 198, 97, 0xB4FFC8), 0);
  EXPECT_EQ(Probe(199, 90), 0x003246u);
  EXPECT_EQ(Probe(200, 90), 0x328CA0u);
  EXPECT_GT(CountColour(481, 76, 580, 97, 0xFFFFFF), 0);
  EXPECT_EQ(Probe(478, 90), 0x003246u);
  EXPECT_EQ(Probe(479, 90), 0x328CA0u);
}

// ---- M/E Output Assign ---------------------------------------------------------------------------------

TEST_F(SwitcherConfig, AnMp2BankShowsPvw1AndItsCellsLightTheirButtons) {
  SetMp2(1);
  Show(kOutputAssignPage);
  EXPECT_TRUE(Has(SentAbout(kConfig), "read " + Config("M/E Output Assign@List")));
  EXPECT_EQ(LabelOf(50), "SUB\nCLEAN");  // the MP2 buttons, since M/E-1 runs MP2
  Report(Config("M/E Output Assign@List"), "M/E-1,PGM1,PVW,CLEAN,SUB CLEAN,N/A,N/A");
  EXPECT_EQ(CellOf(1, 2, 0), "PVW1");
  EXPECT_EQ(CellOf(1, 4, 0), "SUB CLE");
  Handled().clear();
  SelectCell(0, 2);
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Engineering Setup@Switcher@Config@M/E Output Assign#PVW"));
  EXPECT_EQ(BT_IsOn(33), 1);
  SelectCell(0, 4);
  EXPECT_EQ(BT_IsOn(50), 1);
  SelectCell(0, 2);
  Sent();
  TouchButton(34);
  TouchButton(33);
  EXPECT_EQ(SentAbout("put "), (std::vector<std::string>{"put " + Config("M/E Output Assign@M/E-1@Out2#PVW2"),
                                                         "put " + Config("M/E Output Assign@M/E-1@Out2#PVW")}));
  // A bank without MP2 brings the single-program buttons.
  SelectCell(1, 1);
  EXPECT_EQ(LabelOf(37), "N/A");
  EXPECT_EQ(ButtonOf(50), nullptr);
}

// A list value for the bank of the selected cell lights the output it now names at once, and on
// model 256 an output the bank has not greys the buttons.
TEST_F(SwitcherConfig, AListValueForTheSelectedCellsBankRelightsItsOutput) {
  Show(kOutputAssignPage);
  Report(Config("M/E Output Assign@List"), "M/E-2,PGM1,PVW,CLEAN,K-PVW1,N/A,N/A");
  SelectCell(1, 1);
  ASSERT_EQ(BT_IsOn(17), 1);
  Handled().clear();
  Report(Config("M/E Output Assign@List"), "M/E-2,PGM3,PVW,CLEAN,K-PVW1,N/A,N/A");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Engineering Setup@Switcher@Config@M/E Output Assign#PGM3"));
  EXPECT_EQ(BT_IsOn(19), 1);
  EXPECT_EQ(BT_IsOn(17), 0);
  // Another bank's value leaves the lamps as they are.
  Handled().clear();
  Report(Config("M/E Output Assign@List"), "M/E-1,PGM2,PVW,CLEAN,K-PVW1,N/A,N/A");
  EXPECT_TRUE(LocalPosts().empty());
  EXPECT_EQ(BT_IsOn(19), 1);
  if (build::FourMe) return;
  Target(256);
  Show(kOutputAssignPage);
  Report(Config("M/E Output Assign@List"), "M/E-2,PGM1,PVW,CLEAN,K-PVW1,N/A,N/A");
  SelectCell(1, 5);
  ASSERT_TRUE(Greyed(17));
  SelectCell(1, 4);
  ASSERT_EQ(BT_GetInhibit(17), BT_RELEASED);
  Report(Config("M/E Output Assign@List"), "M/E-2,PGM1,PVW,CLEAN,--,N/A,N/A");
  for (int32_t id : {17, 20, 33, 36, 37}) EXPECT_TRUE(Greyed(id)) << id;
}

TEST_F(SwitcherConfig, OnModel256AMissingOutputGreysEveryOutputButton) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 shows four outputs";
  Target(256);
  Show(kOutputAssignPage);
  Report(Config("M/E Output Assign@List"), "M/E-1,PGM1,PVW,CLEAN,K-PVW1,N/A,N/A");
  SelectCell(0, 5);
  for (int32_t id : {17, 18, 19, 20, 33, 34, 35, 36, 37}) EXPECT_TRUE(Greyed(id)) << id;
  SelectCell(0, 4);
  for (int32_t id : {17, 18, 19, 20, 33, 34, 35, 36, 37}) EXPECT_EQ(BT_GetInhibit(id), BT_RELEASED) << id;
}

TEST_F(SwitcherConfig, ALockedOutputAssignPageSendsNothing) {
  ScopedSetupLock lock(kOutputAssignPage);
  Show(kOutputAssignPage);
  for (int32_t id : {17, 18, 19, 20, 33, 34, 35, 36, 37}) EXPECT_TRUE(Greyed(id)) << id;
  Report(Config("M/E Output Assign@List"), "M/E-1,PGM1,PVW,CLEAN,K-PVW1,N/A,N/A");
  SelectCell(0, 1);
  EXPECT_TRUE(Greyed(17));
  Sent();
  TouchButton(17);
  EXPECT_TRUE(SentAbout("put ").empty());
  // The MP2 table is greyed whole too.
  SetMp2(1);
  Show(kOutputAssignPage);
  ASSERT_EQ(LabelOf(33), "PVW1");
  for (int32_t id : {17, 18, 19, 20, 33, 34, 49, 50, 51, 52, 53}) EXPECT_TRUE(Greyed(id)) << id;
}

}  // namespace
