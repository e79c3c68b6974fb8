// The transition module model and the Transition Module1, Module2 and Module3 pages through the page
// engine and the scripted server.
#include <cstring>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/listeners.h"
#include "kit/scrollbar.h"
#include "pages/setup_panel/config.h"
#include "pages/setup_panel/modules_transition.h"
#include "tests/pages/setup_panel/module_keys.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace {

using namespace panel_test;

constexpr uint32_t kModule1 = 0x73210009, kModule2 = 0x73210033, kModule3 = 0x73210034;
const std::string kTm1 = Cfg("Program Button@Transition Module1@");
const std::string kTm2 = Cfg("Program Button@Transition Module2@");
const std::string kTm3 = Cfg("Program Button@Transition Module3@");

// KY Unit Config values of each module type.
constexpr const char* kType1 = "3C08000000000000";
constexpr const char* kType2 = "103C000000000000";
constexpr const char* kType3 = "1000000000000000";

class TransModuleTest : public PanelPageTest {
 protected:
  void SetUp() override {
    PanelPageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has its own Transition Module page";
  }
  // The rows' banks and sides that the pages take into the shared Config model go back.
  void TearDown() override {
    PanelPageTest::TearDown();
    PnlConfig = config_;
  }
  void Row(int32_t r, const std::string& bank, const char* codes) {
    static const char* kRows[] = {"1st Row", "2nd Row", "3rd Row", "4th Row", "Ext1", "Ext2", "Ext3"};
    Report({{Cfg(std::string("M/E Assign@") + kRows[r]), bank},
            {Cfg("Compact Key Module Assign@KY Unit Config@" + std::to_string(r)), codes}});
  }
  // Multi Program 2 available on every bank.
  static void Mp2On() {
    SwrModelType = 1024;
    for (int32_t bank = 0; bank <= 5; ++bank) SetMp2(bank);
  }
  void TouchMe(int32_t m) {
    static const int32_t kX[] = {476, 546, 616};
    Touch(kX[m % 3], m < 3 ? 119 : 169);
  }
  void TouchSub() { Touch(589, 215); }
  // A touch on a button and the ticks that end its flash.
  void Press(int32_t id) {
    TouchButton(id);
    Settle();
  }
  static int32_t Current() { return PnlTransModule.current_me; }
  void Side(const char* row, const char* side) {
    Report(Cfg(std::string("MP2 Main/Sub Assign@Main/Sub Assign@") + row), side);
  }

 private:
  const PanelConfigModel config_ = PnlConfig;
};

// ---- The model ------------------------------------------------------------------------------------

// The key groups: Transition Type keys 0-5, PTN LIMIT / LIMIT SET / KF keys 16-18, the rest group 1.
TEST_F(TransModuleTest, KeyGroupsOfTheTwentyOneKeys) {
  for (int32_t k = 0; k <= 20; ++k) {
    const int32_t want = k <= 5 ? 0 : (k >= 16 && k <= 18 ? 2 : 1);
    EXPECT_EQ(PnlTransModule_ButtonGroup(k), want) << k;
  }
  EXPECT_EQ(PnlTransModule_ButtonGroup(-1), -1);
  EXPECT_EQ(PnlTransModule_ButtonGroup(21), -1);
}

TEST_F(TransModuleTest, UnitConfigCodesGiveTheModuleTypeAndTheListFollowsIt) {
  struct Case {
    const char* codes;
    int32_t type;
  };
  for (const Case& c : {Case{kType2, 2}, Case{kType1, 1}, Case{kType3, 3}, Case{"5555555555555555", 0},
                        Case{"14", 0}, Case{"", 0}}) {
    SCOPED_TRACE(c.codes);
    EXPECT_EQ(PnlTransModule_KindOfCodes(c.codes), c.type);
  }
  Show(kModule1);
  Row(0, "M/E-1", kType2);
  EXPECT_EQ(PnlTransModule_MeModuleKind(0), 2);
  EXPECT_EQ(List_GetRowCount(1), 40);  // no MAIN, SUB without MP2
  Row(1, "M/E-1", kType3);
  EXPECT_EQ(PnlTransModule_MeModuleKind(0), 2);
  Row(0, "No Assign", kType2);
  EXPECT_EQ(PnlTransModule_MeModuleKind(0), 3);
  EXPECT_EQ(List_GetRowCount(1), 11);
  EXPECT_EQ(CellOf(1, 1, 0), "MIX");
  EXPECT_EQ(CellOf(1, 1, 10), "KF");
  // Rows outside the table change nothing.
  Report(Cfg("Compact Key Module Assign@KY Unit Config@7"), kType1);
  EXPECT_EQ(PnlTransModule_MeModuleKind(0), 3);

  Mp2On();
  Show(kModule1);
  Row(0, "M/E-1", kType1);
  EXPECT_EQ(List_GetRowCount(1), 42);
  EXPECT_EQ(CellOf(1, 1, 34), "MAIN");
}

TEST_F(TransModuleTest, ReportsWriteTheirBankAndOutOfRangeNumbersChangeNothing) {
  Mp2On();
  Show(kModule1);
  Row(0, "M/E-1", kType1);
  Report(kTm1 + "Transtype@07@3", "MIX");
  EXPECT_EQ(PnlTransModule.bank[TM_BANK_SUB][0].code[3], 18);
  EXPECT_EQ(PnlTransModule.bank[TM_BANK_MAIN][0].code[3], 0);
  Report(kTm1 + "Transtype@00@20", "PST COLOR MIX");
  EXPECT_EQ(PnlTransModule.bank[TM_BANK_MAIN][5].code[20], 21);
  Report(kTm1 + "Transtype@01@0", "KEY SNAPSHOT");
  EXPECT_STREQ(PnlTransModule_ButtonLabel(0), "K-SS");
  const TransModuleModel before = PnlTransModule;
  Report({{kTm1 + "Transtype@12@0", "MIX"},
          {kTm1 + "Transtype@01@21", "MIX"},
          {kTm1 + "Transtype@1@0", "MIX"},
          {kTm1 + "Transtype@01@0x", "MIX"},
          {kTm1 + "Limit@6", "Inhibit"},
          {kTm1 + "Norm@-1", "Inhibit"}});
  EXPECT_EQ(std::memcmp(&before.bank, &PnlTransModule.bank, sizeof before.bank), 0);
  Report({{kTm1 + "Limit@1", "Inhibit"}, {kTm1 + "Norm@0", "Main/Sub"}, {kTm1 + "Norm@1", "Other"}});
  const int32_t bank = PnlTransModule.current_bank;
  EXPECT_EQ(PnlTransModule.bank[bank][0].limit, 3);
  EXPECT_EQ(PnlTransModule.bank[bank][5].norm, 2);
  EXPECT_EQ(PnlTransModule.bank[bank][0].norm, 0);
  // An unknown name stores NO ASSIGN, whose label is empty.
  Report(kTm1 + "Transtype@01@0", "SOMETHING");
  EXPECT_STREQ(PnlTransModule_ButtonLabel(0), "");
  EXPECT_STREQ(PnlTransModule_ButtonLabel(21), " ");
}

TEST_F(TransModuleTest, ItemIndexWrapsPPToZeroAndTheSubSideAddsSix) {
  struct Case {
    int32_t me, side, n;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{5, 0, 0}, Case{4, 1, 5}, Case{5, 1, 0}, Case{5, 2, 6}, Case{4, 2, 11}}) {
    PnlTransModule.current_me = c.me;
    PnlTransModule.side = c.side;
    EXPECT_EQ(PnlTransModule_ItemIndex(), c.n) << c.me << " " << c.side;
  }
}

// ---- Transition Module1 ---------------------------------------------------------------------------

TEST_F(TransModuleTest, Module1EntryAndExitQueueTheirSubscriptionsInOrder) {
  Model(256);
  Show(0x73210008);
  Sent();
  Show(kModule1);
  // The knob column's own item aside.
  std::vector<std::string> in;
  for (const std::string& line : Sent())
    if (line != "add Panel@Common@Knob0") in.push_back(line);
  ASSERT_EQ(in.size(), 291u);
  EXPECT_EQ(in[0], "read " + Cfg("M/E Assign@1st Row"));
  EXPECT_EQ(in[7], "add " + kTm1 + "Limit@0");
  EXPECT_EQ(in[8], "add " + kTm1 + "Norm@0");
  EXPECT_EQ(in[19], "add " + kTm1 + "Transtype@00@0");
  EXPECT_EQ(in[19 + 251], "add " + kTm1 + "Transtype@11@20");
  EXPECT_EQ(in[271], "add " + Cfg("Compact Key Module Assign@KY Unit Config@0"));
  EXPECT_EQ(in[278], "read " + Cfg("M/E Assign@1st Row"));
  Show(0x73210008);
  std::vector<std::string> out = Starting(Containing(Sent(), "Engineering Setup@"), "remove ");
  EXPECT_EQ(out.size(), 271u);
  EXPECT_TRUE(Containing(out, "M/E Operation").empty());

  Mp2On();
  Show(kModule1);
  EXPECT_EQ(Containing(Sent(), "Engineering Setup@").size(), 298u);
}

TEST_F(TransModuleTest, Module1SetAndClearAddressTheCurrentMeSideAndKey) {
  Model(256);
  Show(kModule1);
  Row(0, "M/E-1", kType1);
  Row(1, "P/P", kType1);
  Sent();
  EXPECT_EQ(Current(), 0);
  Knob(1, 18);  // MIX
  EXPECT_EQ(List_GetCurrentRow(1), 17);
  Press(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm1 + "Transtype@01@0#MIX"});
  TouchMe(5);
  EXPECT_EQ(Current(), 5);
  Press(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm1 + "Transtype@00@0#NO ASSIGN"});
  // The knob beyond the choices takes the last row.
  Knob(1, 99);
  EXPECT_EQ(List_GetCurrentRow(1), 39);

  Mp2On();
  Show(kModule1);
  Row(0, "M/E-5", kType1);
  Row(1, "P/P", kType1);
  TouchSub();
  EXPECT_EQ(PnlTransModule.side, 2);
  TouchMe(5);
  Sent();
  Press(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm1 + "Transtype@06@0#NO ASSIGN"});
  TouchMe(4);
  Press(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm1 + "Transtype@11@0#NO ASSIGN"});
}

// The Bank Select frame takes in the Main and Sub buttons with MP2; the key groups are framed as far
// as the module has them: Transition Type always, Next Transition and NORM on types 1 and 2, PTN
// LIMIT on type 1.
TEST_F(TransModuleTest, Module1FramesTheKeyGroupsTheModuleHas) {
  struct Case {
    const char* codes;
    bool mp2, next, limit;
  };
  for (const Case& c : {Case{kType1, false, true, true}, Case{kType3, false, false, false},
                        Case{kType2, true, true, false}}) {
    SCOPED_TRACE(c.codes);
    if (c.mp2) Mp2On();
    Show(kModule1);
    Row(0, "M/E-1", c.codes);
    Tick();
    EXPECT_EQ(Probe(436, 150), 0x3C5096u);
    EXPECT_EQ(Probe(500, c.mp2 ? 242 : 194), 0x3C5096u);
    EXPECT_EQ(Probe(184, 220), 0xFFFFFFu);
    EXPECT_EQ(Probe(106, 200) == 0xFFFFFF, c.next);
    EXPECT_EQ(Probe(165, 340) == 0xFFFFFF, c.next);
    EXPECT_EQ(Probe(184, 410) == 0xFFFFFF, c.limit);
  }
}

// With MP2 a row working one side of its M/E lets that M/E be picked on that side alone; the M/E
// button names the side, and the side buttons take that M/E to its own bank.
TEST_F(TransModuleTest, Module1Mp2SidesOfThePanelRowsDecideWhichMesCanBePicked) {
  Mp2On();
  Show(kModule1);
  Row(0, "M/E-1", kType1);
  Row(1, "M/E-2", kType1);
  struct Case {
    const char* side;
    uint32_t mask;
  };
  for (const Case& c : {Case{"Main", 1}, Case{"Main&Sub", 3}, Case{"No Assign", 0}, Case{"Sub", 2}}) {
    Side("1st Row", c.side);
    EXPECT_EQ(PnlTransModule.mp2_mask[0], c.mask) << c.side;
  }
  EXPECT_EQ(PnlTransModule.mp2_mask[1], 0u);
  // Main side: M/E-1 is worked on its Sub side only.
  Tick();
  EXPECT_TRUE(ShowsKey(444, 96, 508, 142, IMG_PSELm_dis, "M/E-1\n Main", 0x808080));
  EXPECT_TRUE(ShowsKey(514, 96, 578, 142, IMG_PSELm_off, "M/E-2", 0xFFFFFF));
  TouchMe(1);
  EXPECT_EQ(Current(), 1);
  TouchMe(0);
  EXPECT_EQ(Current(), 1);
  // Sub on an M/E without a side of its own keeps the Main bank.
  TouchSub();
  EXPECT_EQ(PnlTransModule.side, 2);
  EXPECT_EQ(PnlTransModule.current_bank, TM_BANK_MAIN);
  TouchMe(0);
  EXPECT_EQ(Current(), 0);
  TouchSub();
  EXPECT_EQ(PnlTransModule.current_bank, TM_BANK_SUB);
  Tick();
  EXPECT_TRUE(ShowsKey(444, 96, 508, 142, IMG_PSELm_on, "M/E-1\n Sub", 0x000000));
  Sent();
  Press(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm1 + "Transtype@07@0#NO ASSIGN"});
}

TEST_F(TransModuleTest, Module1TypeThreeDrawsFourKeysAndSendsTheMovedKeyNumbers) {
  Show(kModule1);
  Row(0, "M/E-2", kType3);
  Report(kTm1 + "Transtype@02@4", "WIPE");
  Tick();
  EXPECT_EQ(Current(), 1);
  // Position 2 shows key 4's function; keys 4, 5 and the next-transition keys are not drawn.
  EXPECT_TRUE(ShowsKey(322, 168, 368, 214, IMG_PSELs_off, "WIPE", 0xFFFFFF));
  EXPECT_FALSE(ShowsKey(322, 168, 368, 214, IMG_PSELs_off, "NAM", 0xFFFFFF));
  EXPECT_EQ(Probe(260, 250), 0x100E18u);
  EXPECT_EQ(Probe(120, 100), 0x100E18u);
  EXPECT_NE(Probe(330, 175), 0x100E18u);
  Touch(345, 190);
  EXPECT_EQ(PnlTransModule.current_key, 2);
  Sent();
  Knob(1, 1);
  Press(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm1 + "Transtype@02@4#MIX"});
  Press(51);
  EXPECT_EQ(Puts().size(), 19u);
  // Key 4's own box takes no touch on this module.
  Touch(279, 263);
  EXPECT_EQ(PnlTransModule.current_key, 2);

  Row(1, "M/E-1", kType1);
  KeyModule43Flag = 1;
  TouchMe(0);
  Press(51);
  const std::vector<std::string> defaults = Puts();
  ASSERT_EQ(defaults.size(), 20u);
  EXPECT_EQ(defaults[3], "put " + kTm1 + "Transtype@01@3#KF");
  EXPECT_EQ(defaults.back(), "put " + kTm1 + "Transtype@01@17#LIMIT SET");
  // An M/E without a module takes no touch.
  TouchMe(3);
  EXPECT_EQ(Current(), 0);
}

TEST_F(TransModuleTest, Module1WithoutModulesIgnoresKeysAndButtonsAndItsKnobShowsNoValue) {
  Show(kModule1);
  Sent();
  Touch(213, 191);
  for (int32_t id : {49, 50, 51}) Press(id);
  EXPECT_TRUE(Puts().empty());
  EXPECT_EQ(List_GetRowCount(1), 0);
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_FALSE(KnobWithId(1)->valid);
  // A row without a transition module leaves it so; the first module gives it the choice row.
  Row(0, "M/E-1", "5555555555555555");
  EXPECT_FALSE(KnobWithId(1)->valid);
  Row(1, "M/E-2", kType3);
  EXPECT_TRUE(KnobWithId(1)->valid);
  EXPECT_EQ(KnobWithId(1)->value, 1);
}

// ---- Transition Module2 and Module3 ---------------------------------------------------------------

// Both pages subscribe the keys of every item index (the Sub side's too) and the rows' module types,
// and remove exactly those again.
// The function list of each module page: its column titles and where its scroll bar stands.
TEST_F(TransModuleTest, ModulePagesListTheFunctionsUnderButtonAssign) {
  struct Case {
    uint32_t page;
    int32_t bar_y, bar_bottom;
  };
  for (const Case& c : {Case{kModule1, 260, 438}, Case{kModule2, 180, 445}, Case{kModule3, 180, 445}}) {
    Show(c.page);
    ASSERT_EQ(CurrentPageId, c.page);
    EXPECT_STREQ(List_GetColumnTitle(1, 0), "No") << std::hex << c.page;
    EXPECT_STREQ(List_GetColumnTitle(1, 1), "Button Assign") << std::hex << c.page;
    const ScrollBarRecord bar = ScrollBar_Get(0);
    EXPECT_EQ(bar.used, 1) << std::hex << c.page;
    EXPECT_EQ(bar.x, 438 + 40 + 170 + 2) << std::hex << c.page;
    EXPECT_EQ(bar.y, c.bar_y) << std::hex << c.page;
    EXPECT_EQ(bar.y + bar.height, c.bar_bottom) << std::hex << c.page;
  }
}

TEST_F(TransModuleTest, Module2And3SubscribeTheKeysOfEveryItemIndexAndRemoveThem) {
  struct Case {
    uint32_t page;
    const std::string* base;
    size_t keys;
  };
  for (const Case& c : {Case{kModule2, &kTm2, 11}, Case{kModule3, &kTm3, 8}}) {
    Show(0x73210008);
    Sent();
    Show(c.page);
    const std::vector<std::string> in = Containing(Sent(), "Engineering Setup@");
    ASSERT_GE(in.size(), 8u) << std::hex << c.page;
    EXPECT_EQ(in[0], "read " + Cfg("M/E Assign@1st Row"));
    EXPECT_EQ(in[6], "read " + Cfg("M/E Assign@Ext3"));
    EXPECT_EQ(in[7], "add " + *c.base + "Transtype@00@0");
    EXPECT_EQ(in[7 + 12 * c.keys - 1], "add " + *c.base + "Transtype@11@" + std::to_string(c.keys - 1));
    EXPECT_EQ(in[7 + 12 * c.keys], "add " + Cfg("Compact Key Module Assign@KY Unit Config@0"));
    EXPECT_EQ(Starting(Containing(in, "Transtype@"), "add ").size(), 12 * c.keys);
    Show(0x73210008);
    const std::vector<std::string> out = Starting(Containing(Sent(), "Engineering Setup@"), "remove ");
    EXPECT_EQ(Containing(out, "Transtype@").size(), 12 * c.keys);
    EXPECT_EQ(Containing(out, "KY Unit Config@").size(), 7u);
    EXPECT_EQ(out.size(), 12 * c.keys + 7);
  }
}

TEST_F(TransModuleTest, Module2SetsTheSubSideAndFollowsTypeOneModules) {
  Mp2On();
  Show(kModule2);
  Row(0, "M/E-2", kType1);
  Row(1, "M/E-3", kType2);
  Tick();
  EXPECT_EQ(Current(), 1);
  Touch(653, 130);  // Sub
  EXPECT_EQ(PnlTransModule.side, 2);
  Touch(184, 280);  // key 4
  EXPECT_EQ(PnlTransModule.current_key, 4);
  Knob(1, 9);
  Sent();
  Press(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm2 + "Transtype@08@4#MIX"});
  Press(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTm2 + "Transtype@08@4#No Assign"});
  Press(51);
  const std::vector<std::string> defaults = Puts();
  ASSERT_EQ(defaults.size(), 11u);
  EXPECT_EQ(defaults[0], "put " + kTm2 + "Transtype@08@0#KEY1");
  EXPECT_EQ(defaults[10], "put " + kTm2 + "Transtype@08@10#KEY SNAPSHOT STORE");
  // A type-2 M/E can be touched, and the next tick goes back to the type-1 one.
  DispatchMessage(MSG_PRESS, 288, 128, 1, 0);
  DispatchMessage(MSG_RELEASE, 288, 128, 0, 0);
  EXPECT_EQ(Current(), 2);
  Tick();
  EXPECT_EQ(Current(), 1);
  // The reports label the keys of the current side.
  Report(kTm2 + "Transtype@08@4", "KEY MOD ENABLE");
  Tick();
  EXPECT_TRUE(ShowsKey(161, 257, 207, 303, IMG_PSELs_on, "K-MOD\n ENBL", 0x00DDD4, 1, 2));
  Report(kTm2 + "Transtype@08@11", "KEY1");
  EXPECT_EQ(List_GetRowCount(1), 16);
}

TEST_F(TransModuleTest, Module3TakesEightKeysAndTypeTwoModules) {
  Show(kModule3);
  Row(0, "P/P", kType2);
  Tick();
  EXPECT_EQ(Current(), 5);
  Sent();
  Report(kTm3 + "Transtype@05@9", "KEY1 ON");
  Report(kTm3 + "Transtype@00@7", "KEY8 AUTO TRANS");
  Touch(338, 319);  // key 7
  EXPECT_EQ(PnlTransModule.current_key, 7);
  EXPECT_TRUE(ShowsKey(315, 296, 361, 342, IMG_PSELs_on, "KEY8\nAUTO\nTRNS", 0x00DDD4, 2, 2));
  // Only the page's own key items count: a Transtype part further down another path does not.
  Report(kTm3 + "Spare@Transtype@00@7", "KEY1 ON");
  Tick();
  EXPECT_TRUE(ShowsKey(315, 296, 361, 342, IMG_PSELs_on, "KEY8\nAUTO\nTRNS", 0x00DDD4, 2, 2));
  Press(51);
  const std::vector<std::string> defaults = Puts();
  ASSERT_EQ(defaults.size(), 8u);
  EXPECT_EQ(defaults[7], "put " + kTm3 + "Transtype@00@7#KEY4 AUTO TRANS");
  // On a type-3 module only the first row is drawn; its hidden second row still takes a touch.
  Row(0, "P/P", kType3);
  Row(1, "M/E-1", kType3);
  Tick();
  EXPECT_EQ(Probe(340, 330), 0x100E18u);
  Touch(158, 319);
  EXPECT_EQ(PnlTransModule.current_key, 4);
}

TEST_F(TransModuleTest, LockedModulePagesGreySetClearDefaultButStillTakeTouches) {
  for (uint32_t page : {kModule1, kModule2, kModule3}) {
    ScopedSetupLock lock(page);
    Show(page);
    Row(0, "M/E-1", kType1);
    Row(1, "M/E-2", kType1);
    for (int32_t id : {49, 50, 51}) EXPECT_TRUE(Greyed(id)) << std::hex << page << " " << id;
    if (page == kModule1) TouchMe(1);
    else Touch(218, 128);
    EXPECT_EQ(Current(), 1) << std::hex << page;
  }
}

}  // namespace
