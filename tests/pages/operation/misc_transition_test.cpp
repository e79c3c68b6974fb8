// The Misc > Transition > Key/ME/FTB page through the page engine and the scripted server: its
// subscriptions, bank selection with the two button sets, the rate cells, the FTB rate, the clip
// rule of "Transition" and the key rules of the small switchers.
#include "core/build_config.h"
#include "pages/operation/misc_transition.h"
#include "tests/pages/operation/operation_page_support.h"

namespace {

constexpr uint32_t kPage = 0x32310000;
constexpr int32_t kListY = 76;

// The banks swmenu5 and swmenu4 show, by their item names.
std::vector<std::string> Banks() {
  if (build::FourMe) return {"M/E-1", "M/E-2", "PGM/PST"};
  return {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "PGM/PST"};
}

std::vector<std::string> ClipLines(const std::string& word) {
  std::vector<std::string> out;
  for (const std::string& bank : Banks()) {
    out.push_back(word + " " + bank + "@Misc@Transition@Clip Transition Type");
    out.push_back(word + " " + bank + " SUB@Misc@Transition@Clip Transition Type");
  }
  return out;
}

std::vector<std::string> RateLines(const std::string& word) {
  std::vector<std::string> out;
  const std::string mix = "@Misc@Transition@Transition Type@Mix@Transition Rate";
  std::vector<std::string> mes = Banks();
  mes.pop_back();
  for (const std::string& me : mes) {
    out.push_back(word + " " + me + mix);
    out.push_back(word + " " + me + " SUB" + mix);
  }
  auto keys = [&](const std::string& bank) {
    for (int k = 1; k <= 8; ++k) {
      out.push_back(word + " " + bank + "@Key" + std::to_string(k) + "@Transition@ON Transition Type@Mix@Transition Rate");
      out.push_back(word + " " + bank + "@Key" + std::to_string(k) + "@Transition@OFF Transition Type@Mix@Transition Rate");
    }
  };
  for (const std::string& me : mes) keys(me);
  out.push_back(word + " PGM/PST" + mix);
  out.push_back(word + " PGM/PST SUB" + mix);
  out.push_back(word + " PGM/PST@Misc@Transition@FTB@Transition Rate");
  keys("PGM/PST");
  return out;
}

std::vector<std::string> PageLines(const std::vector<std::string>& sent) {
  std::vector<std::string> out;
  for (const std::string& l : sent)
    if (l.find("Transition Rate") != std::string::npos || l.find("Clip Transition Type") != std::string::npos)
      out.push_back(l);
  return out;
}

const std::string kKey3On = "@Key3@Transition@ON Transition Type@Mix@Transition Rate";

class MiscTransition : public OperationPageTest {};

TEST_F(MiscTransition, EntrySubscribesClipTypesThenRatesAndLeavingRemovesThemInReverseGroups) {
  Show(kPage);
  std::vector<std::string> expected = ClipLines("add");
  for (const std::string& l : RateLines("add")) expected.push_back(l);
  const std::vector<std::string> sent = PageLines(Sent());
  EXPECT_EQ(sent, expected);
  if (!build::FourMe) {
    EXPECT_EQ(RateLines("add").size(), 109u);
    EXPECT_EQ(sent.back(), "add PGM/PST@Key8@Transition@OFF Transition Type@Mix@Transition Rate");
  }

  ASSERT_EQ(CreatePage(0x32210000), 0);
  std::vector<std::string> removed;
  for (const std::string& l : PageLines(Sent()))
    if (StartsWith(l, "remove ")) removed.push_back(l);
  expected = RateLines("remove");
  for (const std::string& l : ClipLines("remove")) expected.push_back(l);
  EXPECT_EQ(removed, expected);
}

TEST_F(MiscTransition, AnIndependentBankShowsSixButtonsAndBindsItsOwnKeyRates) {
  Report("Engineering Setup@Switcher@Transition@Key Transition@M/E-2", "Independ");
  Show(kPage);
  EXPECT_EQ(ButtonIds(), (std::vector<int32_t>{49, 50, 53, 54}));  // M/E-1 keeps "Same"
  EXPECT_EQ(LabelOf(49), "Key\nK1 - K4");
  EXPECT_EQ(CellOf(1, 1, 2), "Key(On)");
  EXPECT_EQ(CellOf(1, 1, 3), "Key(Off)");
  EXPECT_EQ(CellOf(1, 1, 0), "Key");
  EXPECT_EQ(CellOf(1, 0, 2), "M/E-2");

  // The second row of M/E-2 counts as its first. No tick yet: swmenu4 rebuilds the buttons at
  // once, swmenu5 at the next tick.
  const int32_t row3 = kListY + 22 * 4 + 10;
  DispatchMessage(MSG_PRESS, 150, row3, 1, 0);
  DispatchMessage(MSG_RELEASE, 150, row3, 0, 0);
  EXPECT_EQ(List_IsRowSelected(1, 2), 1);
  EXPECT_EQ(List_IsRowSelected(1, 3), 1);
  EXPECT_EQ(List_IsRowSelected(1, 0), 0);
  EXPECT_EQ(ButtonIds(), build::FourMe ? (std::vector<int32_t>{49, 50, 51, 52, 53, 54})
                                       : (std::vector<int32_t>{49, 50, 53, 54}));
  Tick();
  EXPECT_EQ(ButtonIds(), (std::vector<int32_t>{49, 50, 51, 52, 53, 54}));
  EXPECT_EQ(LabelOf(49), "Key (On)\nK1 - K4");
  EXPECT_EQ(LabelOf(52), "Key (Off)\nK5 - K8");
  EXPECT_EQ(LabelOf(54), "FTB");

  Sent();
  TouchButton(49);
  std::vector<std::string> reads;
  for (const std::string& l : Sent())
    if (StartsWith(l, "read M/E-")) reads.push_back(l);
  EXPECT_EQ(reads, (std::vector<std::string>{
                       "read M/E-2@Key1@Transition@ON Transition Type@Mix@Transition Rate",
                       "read M/E-2@Key2@Transition@ON Transition Type@Mix@Transition Rate",
                       "read M/E-2@Key3@Transition@ON Transition Type@Mix@Transition Rate",
                       "read M/E-2@Key4@Transition@ON Transition Type@Mix@Transition Rate"}));
  ASSERT_NE(KnobWithId(4), nullptr);
  EXPECT_STREQ(KnobWithId(4)->path, "M/E-2@Key4@Transition@ON Transition Type@Mix@Transition Rate");

  // Key-off rates of an independent bank are shown.
  Report("M/E-2@Key1@Transition@OFF Transition Type@Mix@Transition Rate", "12");
  EXPECT_EQ(CellOf(1, 2, 3), "12");

  // A mode change that a later rate value reveals relabels the rows and keeps them so.
  Report("Engineering Setup@Switcher@Transition@Key Transition@M/E-1", "Independ");
  Report("M/E-1" + kKey3On, "7");
  Report("M/E-1" + kKey3On, "8");
  EXPECT_EQ(CellOf(1, 1, 0), "Key(On)");
  EXPECT_EQ(CellOf(1, 1, 1), "Key(Off)");
}

TEST_F(MiscTransition, RateCellsFollowTheServerWithinTheTableRules) {
  Show(kPage);
  Report("M/E-2" + kKey3On, "45");
  EXPECT_EQ(CellOf(1, 4, 2), "45");
  // A bank whose keys follow the background shows no key-off rate.
  Report("M/E-1@Key1@Transition@OFF Transition Type@Mix@Transition Rate", "12");
  EXPECT_EQ(CellOf(1, 2, 1), " ");
  // A SUB rate without MP2 is blank; a main rate lands in "Trans".
  Report({{"M/E-1 SUB@Misc@Transition@Transition Type@Mix@Transition Rate", "30"},
          {"M/E-1@Misc@Transition@Transition Type@Mix@Transition Rate", "1234"}});
  EXPECT_EQ(CellOf(1, 11, 0), " ");
  EXPECT_EQ(CellOf(1, 10, 0), "123");  // three characters
  // Key9 would land on the Mix columns: ignored, as are paths of other shapes.
  Report({{"M/E-1@Key9@Transition@ON Transition Type@Mix@Transition Rate", "77"},
          {"M/E-1@Key0@Transition@ON Transition Type@Mix@Transition Rate", "77"},
          {"M/E-1@Key12@Transition@ON Transition Type@Mix@Transition Rate", "77"},
          {"M/E-1@Key3@Transition@ON Transition Type@Mix", "77"},
          {"Misc@Key3@Transition@ON Transition Type@Mix@Transition Rate", "77"}});
  for (int32_t row = 0; row < 2; ++row)
    for (int32_t column = 2; column < 12; ++column) EXPECT_NE(CellOf(1, column, row), "77") << column;
}

TEST_F(MiscTransition, ASubRateShowsWhereTheBankRunsMp2) {
  SetMp2(1);  // M/E-1
  Show(kPage);
  Report("M/E-1 SUB@Misc@Transition@Transition Type@Mix@Transition Rate", "30");
  EXPECT_EQ(CellOf(1, 11, 0), "30");
  Report("PGM/PST SUB@Misc@Transition@Transition Type@Mix@Transition Rate", "31");
  EXPECT_EQ(CellOf(1, 11, build::FourMe ? 4 : 10), " ");
}

TEST_F(MiscTransition, TheFtbRateIsDrawnBesideItsHeaderOnlyWhenItChanges) {
  Show(kPage);
  Report("PGM/PST@Misc@Transition@FTB@Transition Rate", "60");
  UpdateRecorder updates;
  Tick();
  EXPECT_EQ(Probe(157, 387), 0x005A6Eu);
  EXPECT_GT(CountColour(159, 391, 216, 407, 0xFFFFFF), 0);
  EXPECT_EQ(Probe(154, 390), 0x003246u);
  EXPECT_EQ(Probe(155, 390), 0x328CA0u);
  const UpdateRect ftb = {153, 386, 65, 22};
  auto updated = [&] {
    for (const UpdateRect& r : updates.Rects())
      if (r == ftb) return true;
    return false;
  };
  EXPECT_TRUE(updated());
  updates.Clear();
  Report("PGM/PST@Misc@Transition@FTB@Transition Rate", "60");
  Tick();
  EXPECT_FALSE(updated());
  // Only the PGM/PST main item carries the FTB rate.
  Report("M/E-1@Misc@Transition@FTB@Transition Rate", "70");
  Tick();
  EXPECT_FALSE(updated());
}

TEST_F(MiscTransition, AClipTransitionOnEitherSideGreysTransition) {
  Show(kPage);
  Tick();
  EXPECT_EQ(BT_GetInhibit(53), 0);
  Report("M/E-1 SUB@Misc@Transition@Clip Transition Type", "Wipe");
  Tick();
  EXPECT_EQ(BT_GetInhibit(53), 1);
  Report("M/E-1@Misc@Transition@Clip Transition Type", "Mix");
  Report("M/E-1 SUB@Misc@Transition@Clip Transition Type", "Off");
  Tick();
  EXPECT_EQ(BT_GetInhibit(53), 1);
  Report("M/E-1@Misc@Transition@Clip Transition Type", "Off");
  Tick();
  EXPECT_EQ(BT_GetInhibit(53), 0);
  // Another bank's clip leaves the current bank's button alone.
  Report("M/E-2@Misc@Transition@Clip Transition Type", "Wipe");
  Tick();
  EXPECT_EQ(BT_GetInhibit(53), 0);
}

TEST_F(MiscTransition, ASwitcherGreysKeysFiveToEight) {
  ActiveSwrCount = 1;
  Show(kPage);
  Tick();
  EXPECT_EQ(BT_GetInhibit(50), 1);
  EXPECT_EQ(BT_GetInhibit(49), 0);
}

// Marked (current bank) cells are filled 0x00C8F0, greyed ones 0x8C8C8C.
RgbColor CellFill(int32_t column, int32_t row) {
  static const int32_t kWidths[] = {55, 62, 42, 42, 42, 42, 42, 42, 42, 42, 55, 42};
  int32_t x = 100;
  for (int32_t c = 0; c < column; ++c) x += kWidths[c];
  return Probe(x + 35, kListY + 22 * (row + 1) + 19);
}

// Both programs grey the keys of a small switcher by the same rules.
TEST_F(MiscTransition, ABankOfTwoKeysGreysTheOthersAndLeavesTheirKnobsUnbound) {
  SwrModelType = 1024;
  MeKeyCount[0] = 2;  // M/E-1
  Show(kPage);
  Tick();
  for (int32_t row = 0; row < 2; ++row) {
    EXPECT_EQ(CellFill(3, row), 0x00C8F0u) << row;  // K2
    for (int32_t column = 4; column <= 9; ++column) EXPECT_EQ(CellFill(column, row), 0x8C8C8Cu) << column;
  }
  EXPECT_EQ(BT_GetInhibit(50), 1);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Containing(Sent(), "read M/E-1@Key").size(), 2u);
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_STREQ(KnobWithId(3)->path, "LOCAL");
  EXPECT_STREQ(KnobWithId(4)->path, "LOCAL");
}

TEST_F(MiscTransition, TransitionBindsTheSidesThePanelRowsDrive) {
  SetMp2(1);
  Show(kPage);
  PanelMeAssign[0] = 1;
  PanelMp2Assign[0] = 1;  // Sub only
  Sent();
  TouchButton(53);
  EXPECT_EQ(Containing(Sent(), "read M/E-1"),
            std::vector<std::string>{"read M/E-1 SUB@Misc@Transition@Transition Type@Mix@Transition Rate"});
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->maximum, 0);
  ASSERT_NE(KnobWithId(2), nullptr);
  EXPECT_STREQ(KnobWithId(1)->label, "Transition\nRate");
  EXPECT_STREQ(KnobWithId(2)->label, "Sub Trans\nRate");
  // Both sides: both knobs; no row at all: neither.
  PanelMp2Assign[1] = 0;
  PanelMeAssign[1] = 1;
  TouchButton(54);
  TouchButton(53);
  EXPECT_EQ(Containing(Sent(), "@Misc@Transition@Transition Type@Mix@Transition Rate").size(), 2u);
  PanelMeAssign[0] = PanelMeAssign[1] = PANEL_NO_ASSIGN;
  TouchButton(54);
  TouchButton(53);
  EXPECT_TRUE(Containing(Sent(), "read M/E-1").empty());
  // One row that works both sides binds both.
  PanelMeAssign[0] = 1;
  PanelMp2Assign[0] = 2;  // Main&Sub
  TouchButton(54);
  TouchButton(53);
  EXPECT_EQ(Containing(Sent(), "@Misc@Transition@Transition Type@Mix@Transition Rate").size(), 2u);
  PanelMeAssign[0] = PANEL_NO_ASSIGN;
  // FTB reads the one FTB item.
  TouchButton(54);
  EXPECT_TRUE(Has(Sent(), "read PGM/PST@Misc@Transition@FTB@Transition Rate"));
}

TEST_F(MiscTransition, ABankFlagReadsTheKeyTransitionModeOfTableBanks) {
  Report("Engineering Setup@Switcher@Transition@Key Transition@P/P", "Independ");
  EXPECT_EQ(MiscTransitionPage_BankFlag(5), 1);
  EXPECT_EQ(MiscTransitionPage_BankFlag(0), 0);
  EXPECT_EQ(MiscTransitionPage_BankFlag(6), 0);
  EXPECT_EQ(MiscTransitionPage_BankFlag(-1), 0);
}

}  // namespace
