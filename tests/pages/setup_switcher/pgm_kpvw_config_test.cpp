// The PGM Config and K-PVW Config pages through the page engine and the scripted server: their row
// tables (order, replacement, "KILL", limits), the in-use test against the bank output table, the
// button tables and knobs by row, the key-group tabs and the puts.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

constexpr uint32_t kPgmPage = 0x73310002;
constexpr uint32_t kKpvwPage = 0x73310003;
constexpr int32_t kListY = 76;

std::string PgmRow(const std::string& name, const std::string& background = "Clean",
                   const std::string& keys = "Enable,Disable,Disable,Enable,Disable,Disable,Disable,Disable") {
  return name + "," + background + "," + keys;
}
std::string KpvwRow(const std::string& name, const std::string& mode = "Video", const std::string& background = "Clean",
                    const std::string& keys = "Link,On,Off,Link,Off,On,Link,Off") {
  return name + "," + mode + "," + background + "," + keys;
}

class ProgramRows : public SwitcherPageTest {
 protected:
  void PushPgm(const std::vector<std::string>& rows) {
    std::vector<std::string> lines;
    for (const std::string& r : rows) lines.push_back(Config("PGM Config@List#") + r);
    Push(lines);
  }
  void PushKpvw(const std::vector<std::string>& rows) {
    std::vector<std::string> lines;
    for (const std::string& r : rows) lines.push_back(Config("K-PVW Config@List#") + r);
    Push(lines);
  }
  void Outputs(const std::string& row) { Report(Config("M/E Output Assign@List"), row); }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int32_t r = 0; r < List_GetRowCount(1); ++r) names.push_back(CellOf(1, 0, r));
    return names;
  }
  void SelectRow(int32_t row) { TouchListRow(200, kListY, row); }
  static bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
};

// ---- PGM Config ------------------------------------------------------------------------------------------

TEST_F(ProgramRows, PgmConfigOpensItsMp2LayoutWhileMp2IsAvailable) {
  EXPECT_EQ(Request(kPgmPage), kPgmPage);
  EXPECT_EQ(LabelOf(17), "Clean");
  EXPECT_EQ(ButtonOf(19), nullptr);
  EXPECT_EQ(Starting(SentAbout(kConfig), "read "),
            (std::vector<std::string>{"read " + Config("M/E Output Assign@List"), "read " + Config("PGM Config@List")}));
  SetMp2(2);
  EXPECT_EQ(Request(kPgmPage), 0x73310102u);
  EXPECT_EQ(LabelOf(22), "Utility 3");
}

TEST_F(ProgramRows, PgmRowsAreKeptSortedReplacedInPlaceAndEmptiedByKill) {
  Show(kPgmPage);
  PushPgm({PgmRow("M/E-2 PGM1"), PgmRow("P/P PGM2"), PgmRow("M/E-1 PGM2"), PgmRow("DSK PGM1"), PgmRow("M/E-1 PGM1")});
  EXPECT_EQ(Names(), (std::vector<std::string>{"DSK PGM1", "P/P PGM2", "M/E-1 PGM1", "M/E-1 PGM2", "M/E-2 PGM1"}));
  EXPECT_EQ(CellOf(1, 2, 2), "Enbl");
  EXPECT_EQ(CellOf(1, 3, 2), "Dsbl");
  PushPgm({PgmRow("M/E-1 PGM2", "Utility2", "Disable,Enable,Enable,Enable,Enable,Enable,Enable,Enable")});
  EXPECT_EQ(List_GetRowCount(1), 5);
  EXPECT_EQ(CellOf(1, 1, 3), "Utility2");
  EXPECT_EQ(CellOf(1, 9, 3), "Enbl");
  // Short names, names of no bank, bad numbers and other field counts are dropped.
  PushPgm({PgmRow("M/E-1"), PgmRow("P/P"), PgmRow("M/E-1 PGM0"), PgmRow("AUX1 PGM1"), "M/E-3 PGM1,Clean,Enable"});
  EXPECT_EQ(List_GetRowCount(1), 5);
  PushPgm({"KILL"});
  EXPECT_EQ(List_GetRowCount(1), 0);
  PushPgm({PgmRow("M/E-3 PGM4")});
  EXPECT_EQ(Names(), std::vector<std::string>{"M/E-3 PGM4"});
}

TEST_F(ProgramRows, ThirtySevenDistinctPgmRowsKeepTheFirstThirtySix) {
  Show(kPgmPage);
  std::vector<std::string> rows;
  for (const std::string bank : {"P/P", "M/E-1", "M/E-2", "M/E-4"})
    for (int n = 1; n <= 9; ++n) rows.push_back(PgmRow(bank + " PGM" + std::to_string(n)));
  PushPgm(rows);
  ASSERT_EQ(List_GetRowCount(1), 36);
  // It would sort before the M/E-4 rows and push the last one out.
  PushPgm({PgmRow("M/E-3 PGM5")});
  EXPECT_EQ(List_GetRowCount(1), 36);
  EXPECT_EQ(CellOf(1, 0, 35), "M/E-4 PGM9");
  EXPECT_EQ(CellOf(1, 0, 27), "M/E-4 PGM1");
  // A row already there still takes its new value.
  PushPgm({PgmRow("M/E-4 PGM9", "Utility2")});
  EXPECT_EQ(CellOf(1, 1, 35), "Utility2");
  // The row knob reaches the twentieth row and no further.
  Knob(1, 20);
  EXPECT_EQ(List_GetCurrentRow(1), 19);
  Knob(1, 21);
  EXPECT_EQ(List_GetCurrentRow(1), 19);
}

TEST_F(ProgramRows, AKeyButtonEnablesWhenDarkAndDisablesWhenLit) {
  Show(kPgmPage);
  Outputs("M/E-1,PGM1,PVW,CLEAN,K-PVW1,N/A,N/A");
  PushPgm({PgmRow("M/E-1 PGM1")});
  SelectRow(0);
  EXPECT_EQ(BT_GetInhibit(35), BT_RELEASED);
  EXPECT_EQ(BT_IsOn(35), 0);
  EXPECT_EQ(BT_IsOn(36), 1);
  EXPECT_EQ(BT_IsOn(17), 1);  // Clean
  Sent();
  TouchButton(35);
  TouchButton(36);
  TouchButton(18);
  EXPECT_EQ(SentAbout("put "), (std::vector<std::string>{"put " + Config("PGM Config@Key3@M/E-1 PGM1#Enable"),
                                                         "put " + Config("PGM Config@Key4@M/E-1 PGM1#Disable"),
                                                         "put " + Config("PGM Config@Bkgd@M/E-1 PGM1#Utility2")}));
}

// Each of the eight key buttons shows its own key and sends its own number.
TEST_F(ProgramRows, EachKeyButtonShowsAndTogglesItsOwnKey) {
  Show(kPgmPage);
  Outputs("M/E-1,PGM1,PVW,CLEAN,K-PVW1,N/A,N/A");
  const std::vector<std::string> keys = {"Enable", "Disable", "Disable", "Enable", "Disable", "Enable", "Enable", "Disable"};
  std::string value;
  for (const std::string& k : keys) value += (value.empty() ? "" : ",") + k;
  PushPgm({PgmRow("M/E-1 PGM1", "Clean", value)});
  SelectRow(0);
  const int32_t buttons[8] = {33, 34, 35, 36, 49, 50, 51, 52};
  for (int32_t k = 0; k < 8; ++k) EXPECT_EQ(BT_IsOn(buttons[k]), keys[k] == "Enable" ? 1 : 0) << "Key" << k + 1;
  for (int32_t k = 0; k < 8; ++k) {
    Sent();
    TouchButton(buttons[k]);
    EXPECT_EQ(SentAbout("put "), (std::vector<std::string>{"put " + Config("PGM Config@Key" + std::to_string(k + 1) +
                                                                           "@M/E-1 PGM1#" +
                                                                           (keys[k] == "Enable" ? "Disable" : "Enable"))}));
  }
}

// On model 1024 split into three M/Es the rows of M/E-1 and M/E-2 take no Utility2; split into
// four no row does.
TEST_F(ProgramRows, TheMeSplitTakesUtility2FromTheBanksItUses) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no M/E split";
  Target(1024);
  struct Case {
    int32_t mode;
    std::vector<bool> greyed;  // M/E-1, M/E-2, M/E-3
  };
  for (const Case& c : {Case{3, {true, true, false}}, Case{4, {true, true, true}}, Case{1, {false, false, false}}}) {
    SCOPED_TRACE(c.mode);
    MeSplitConfig.mode = c.mode;
    Show(kPgmPage);
    for (const char* bank : {"M/E-1", "M/E-2", "M/E-3"}) Outputs(std::string(bank) + ",PGM1,PVW,CLEAN,K-PVW1,N/A,N/A");
    PushPgm({PgmRow("M/E-1 PGM1"), PgmRow("M/E-2 PGM1"), PgmRow("M/E-3 PGM1")});
    for (int32_t row = 0; row < 3; ++row) {
      SelectRow(row);
      EXPECT_EQ(Greyed(18), c.greyed[row]) << "row " << row;
      EXPECT_FALSE(Greyed(17)) << "row " << row;
    }
  }
  MeSplitConfig.mode = 1;
}

TEST_F(ProgramRows, ARowWhoseOutputIsNotAssignedIsGreyWithOnlyTheRowKnob) {
  Show(kPgmPage);
  Outputs("P/P,PGM1,PGM2,PVW,CLEAN,N/A,N/A");
  Outputs("M/E-1,PGM1,PVW,CLEAN,K-PVW1,N/A,N/A");
  PushPgm({PgmRow("DSK PGM1"), PgmRow("P/P PGM3"), PgmRow("M/E-1 PGM2")});
  SelectRow(2);
  for (int32_t id : {17, 18, 33, 34, 35, 36, 49, 50, 51, 52}) EXPECT_TRUE(Greyed(id)) << id;
  // A DSK row whose output is not assigned greys its four Bkgd buttons.
  PushPgm({PgmRow("DSK PGM3")});
  SelectRow(1);
  ASSERT_EQ(CellOf(1, 0, 1), "DSK PGM3");
  EXPECT_EQ(LabelOf(20), "Bkgd4");
  for (int32_t id : {17, 18, 19, 20}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_STREQ(KnobWithId(1)->label, "No (PGM)");
  EXPECT_EQ(KnobWithId(2), nullptr);
  EXPECT_GT(CountColour(100, kListY + 22 * 3 + 1, 299, kListY + 22 * 4 - 2, 0x787878), 0);
  // A DSK row in use: its Bkgd buttons and the Bkgd1-4 knobs.
  SelectRow(0);
  EXPECT_EQ(LabelOf(20), "Bkgd4");
  EXPECT_EQ(BT_GetInhibit(17), BT_RELEASED);
  ASSERT_NE(KnobWithId(5), nullptr);
  EXPECT_STREQ(KnobWithId(2)->label, "Bkgd1");
  EXPECT_STREQ(KnobWithId(5)->path, "Engineering Setup@Switcher@Config@PGM Config@Bkgd@Bkgd4@Bkgd4");
  EXPECT_STREQ(NB_GetTitle(), "PGM Config");
  EXPECT_EQ(KnobWithId(1)->value, 1);
  // The knob moves the row for rows 1-20 only.
  DispatchMessage(LMSG_KNOBVAR, 1, 3, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  EXPECT_EQ(KnobWithId(2), nullptr);
  DispatchMessage(LMSG_KNOBVAR, 1, 21, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  EXPECT_EQ(KnobWithId(1)->value, 3);
}

TEST_F(ProgramRows, OnModel256AUtility2BackgroundIsShownAsUtility) {
  Target(256);
  Show(kPgmPage);
  EXPECT_EQ(LabelOf(18), "Utility");
  Outputs("M/E-1,PGM1,PVW,CLEAN,K-PVW1,N/A,N/A");
  Handled().clear();
  PushPgm({PgmRow("M/E-1 PGM1", "Utility2")});
  EXPECT_EQ(CellOf(1, 1, 0), "Utility");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Engineering Setup@Switcher@Config@PGM Config@Bkgd#Utility2"));
  EXPECT_EQ(BT_IsOn(18), 1);
}

TEST_F(ProgramRows, AnMp2RowOnASubBackgroundCannotEnableKeyOne) {
  SetMp2(1);
  Request(kPgmPage);
  Outputs("M/E-1,PGM1,PVW,CLEAN,SUB CLEAN,N/A,N/A");
  PushPgm({PgmRow("M/E-1 PGM1", "Sub Clean")});
  SelectRow(0);
  EXPECT_EQ(LabelOf(18), "Sub Clean");
  EXPECT_TRUE(Greyed(33));
  EXPECT_EQ(BT_GetInhibit(34), BT_RELEASED);
  EXPECT_EQ(BT_IsOn(18), 1);
  // Utility 2 and Utility 3 take Key1 as Sub Clean does; the other backgrounds leave it.
  for (const char* background : {"Utility2", "Utility3", "BkgdA", "Clean"}) {
    PushPgm({PgmRow("M/E-1 PGM1", background)});
    const std::string b = background;
    EXPECT_EQ(Greyed(33), b == "Utility2" || b == "Utility3") << background;
  }
  {
    ScopedSetupLock lock(kPgmPage);
    EXPECT_EQ(Request(kPgmPage), 0x73310102u);
    Outputs("M/E-1,PGM1,PVW,CLEAN,SUB CLEAN,N/A,N/A");
    PushPgm({PgmRow("M/E-1 PGM1")});
    for (int32_t id : {17, 22, 33, 52}) EXPECT_TRUE(Greyed(id)) << id;
  }
}

// ---- K-PVW Config -------------------------------------------------------------------------------------------

TEST_F(ProgramRows, KpvwRowsKeepTheirPlaceAndStopAtThirty) {
  Show(kKpvwPage);
  EXPECT_EQ(Starting(SentAbout(Config("K-PVW Config")), "add "),
            std::vector<std::string>{"add " + Config("K-PVW Config@List")});
  PushKpvw({KpvwRow("M/E-2 K-PVW1"), KpvwRow("M/E-1 K-PVW1", "Key", "Utility2"), KpvwRow("M/E-1 K-PVW2")});
  PushKpvw({KpvwRow("M/E-1 K-PVW1", "Video", "Sub Clean")});
  EXPECT_EQ(Names(), (std::vector<std::string>{"M/E-2 K-PVW1", "M/E-1 K-PVW1", "M/E-1 K-PVW2"}));
  EXPECT_EQ(CellOf(1, 2, 1), "Sub Cln");
  EXPECT_EQ(CellOf(1, 3, 1), "Link");
  std::vector<std::string> more;
  for (int n = 1; n <= 28; ++n) more.push_back(KpvwRow("Row " + std::to_string(n)));
  PushKpvw(more);
  EXPECT_EQ(List_GetRowCount(1), 30);
  EXPECT_EQ(CellOf(1, 0, 29), "Row 27");
  PushKpvw({KpvwRow("Row 29"), KpvwRow("M/E-2 K-PVW1", "Key")});
  EXPECT_EQ(List_GetRowCount(1), 30);
  EXPECT_EQ(CellOf(1, 1, 0), "Key");
  PushKpvw({"KILL"});
  EXPECT_EQ(List_GetRowCount(1), 0);
  Show(0x73310000);
  EXPECT_TRUE(Has(SentAbout(kConfig), "remove " + Config("K-PVW Config@List")));
}

TEST_F(ProgramRows, KpvwModeAndBackgroundRulesAndTheDskKnobs) {
  Show(kKpvwPage);
  Outputs("M/E-1,PGM1,PVW,CLEAN,K-PVW1,N/A,N/A");
  Outputs("P/P,PGM1,PVW,K-PVW1,N/A,N/A,N/A");
  PushKpvw({KpvwRow("M/E-1 K-PVW1", "Key"), KpvwRow("DSK K-PVW1"), KpvwRow("M/E-1 K-PVW2", "Video", "Sub Clean")});
  SelectRow(0);
  EXPECT_TRUE(Greyed(20));
  EXPECT_TRUE(Greyed(21));
  EXPECT_EQ(BT_GetInhibit(17), BT_RELEASED);
  EXPECT_EQ(BT_IsOn(18), 1);
  Sent();
  TouchButton(18);
  TouchButton(37);
  EXPECT_EQ(SentAbout("put "), (std::vector<std::string>{"put " + Config("K-PVW Config@Mode@M/E-1 K-PVW1#Key"),
                                                         "put " + Config("K-PVW Config@Key2@M/E-1 K-PVW1#On")}));
  SelectRow(1);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  EXPECT_EQ(CellOf(1, 0, 1), "DSK K-PVW1");
  EXPECT_EQ(LabelOf(19), "Bkgd1");
  EXPECT_STREQ(NB_GetTitle(), "K-PVW\nConfig");
  EXPECT_STREQ(KnobWithId(3)->label, "Bkgd2");
  EXPECT_EQ(KnobWithId(1)->value, 2);
  // Not assigned: every button grey, only the row knob.
  SelectRow(2);
  for (int32_t id : {17, 18, 20, 21, 33, 36, 54}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_EQ(KnobWithId(2), nullptr);
  EXPECT_STREQ(KnobWithId(1)->label, "No (K-PVW)");
  Outputs("M/E-1,PGM1,PVW,CLEAN,K-PVW1,K-PVW2,N/A");
  PushKpvw({KpvwRow("M/E-1 K-PVW2", "Video", "Sub Clean")});
  for (int32_t id : {33, 34, 35}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_EQ(BT_GetInhibit(36), BT_RELEASED);
  // Only Key1 follows the background: with Key5-Key8 shown its buttons stay free.
  Touch(200, 300);
  ASSERT_EQ(ButtonOf(33)->caption, std::string("Key5"));
  for (int32_t id : {33, 34, 35}) EXPECT_EQ(BT_GetInhibit(id), BT_RELEASED) << id;
}

// Texts longer than their fields are cut to them, in the list and in the lamps posted: the row
// name, mode, background and the eight key values of a K-PVW row, the background of a PGM row.
TEST_F(ProgramRows, RowTextsAreCutToTheirFieldSizes) {
  Show(kKpvwPage);
  Outputs("M/E-1,PGM1,PVW,CLEAN,K-PVW1,N/A,N/A");
  std::string keys;
  for (int32_t k = 1; k <= 8; ++k) keys += std::string(k > 1 ? "," : "") + "Key" + std::to_string(k) + "Value";
  PushKpvw({KpvwRow("M/E-1 K-PVW1 ABCDEFGH", "VideoVideo", "BackgroundBackground", keys)});
  SelectRow(0);
  const std::vector<std::string> cells = {"M/E-1 K-PVW1 AB", "VideoVid", "BackgroundBackg", "Key1Val", "Key2Val",
                                          "Key3Val", "Key4Val", "Key5Val", "Key6Val", "Key7Val", "Key8Val"};
  for (int32_t c = 0; c < static_cast<int32_t>(cells.size()); ++c) EXPECT_EQ(CellOf(1, c, 0), cells[c]) << c;
  const std::vector<std::string> posts = LocalPosts();
  EXPECT_TRUE(Has(posts, "LOCAL@Engineering Setup@Switcher@Config@K-PVW Config@Mode#VideoVid"));
  EXPECT_TRUE(Has(posts, "LOCAL@Engineering Setup@Switcher@Config@K-PVW Config@Bkgd#BackgroundBackg"));
  EXPECT_TRUE(Has(posts, "LOCAL@Engineering Setup@Switcher@Config@K-PVW Config@Key4#Key4Val"));

  Show(kPgmPage);
  PushPgm({PgmRow("M/E-1 PGM1", "BackgroundBackground")});
  EXPECT_EQ(CellOf(1, 1, 0), "BackgroundBackg");
}

// The K-PVW row knob reaches rows 1 to 12 only.
TEST_F(ProgramRows, TheKpvwKnobReachesTheFirstTwelveRows) {
  Show(kKpvwPage);
  std::vector<std::string> rows;
  for (const char* bank : {"M/E-1", "M/E-2", "M/E-3", "M/E-4"})
    for (int32_t n = 1; n <= 2; ++n) rows.push_back(KpvwRow(std::string(bank) + " K-PVW" + std::to_string(n)));
  for (int32_t n = 1; n <= 6; ++n) rows.push_back(KpvwRow("P/P K-PVW" + std::to_string(n)));
  PushKpvw(rows);
  ASSERT_EQ(List_GetRowCount(1), 14);
  Knob(1, 12);
  EXPECT_EQ(List_GetCurrentRow(1), 11);
  Knob(1, 13);
  EXPECT_EQ(List_GetCurrentRow(1), 11);
}

TEST_F(ProgramRows, TheSecondKeyGroupTabShowsKeysFiveToEight) {
  Show(kKpvwPage);
  Outputs("M/E-1,PGM1,PVW,CLEAN,K-PVW1,N/A,N/A");
  PushKpvw({KpvwRow("M/E-1 K-PVW1", "Video", "Clean", "Link,Link,Link,Link,On,Off,On,Off")});
  SelectRow(0);
  EXPECT_EQ(ButtonOf(33)->caption, std::string("Key1"));
  EXPECT_EQ(BT_IsOn(33), 1);
  // The tab of the group shown is lit; the other names its keys in white.
  const RgbColor lit = Probe(108 + 52, 333), dark = Probe(178 + 52, 333);
  EXPECT_NE(lit, dark);
  const int32_t line = Font_Height(4);
  EXPECT_TRUE(ShowsText(186, 301, "Key5-", 4, 0xFFFFFF));
  EXPECT_TRUE(ShowsText(186, 301 + line, "Key8", 4, 0xFFFFFF));
  Handled().clear();
  Touch(200, 300);
  Tick();
  EXPECT_EQ(ButtonOf(33)->caption, std::string("Key5"));
  EXPECT_EQ(Probe(108 + 52, 333), dark);
  EXPECT_EQ(Probe(178 + 52, 333), lit);
  EXPECT_EQ(BT_IsOn(34), 1);  // Key5 "On"
  EXPECT_EQ(BT_IsOn(38), 1);  // Key6 "Off"
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Engineering Setup@Switcher@Config@K-PVW Config@Key8#Off"));
  EXPECT_FALSE(Has(LocalPosts(), "LOCAL@Engineering Setup@Switcher@Config@K-PVW Config@Key1#Link"));
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  Sent();
  TouchButton(52);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Config("K-PVW Config@Key8@M/E-1 K-PVW1#Link")});
  {
    ScopedSetupLock lock(kKpvwPage);
    Show(kKpvwPage);
    PushKpvw({KpvwRow("M/E-1 K-PVW1")});
    Touch(200, 300);
    EXPECT_EQ(ButtonOf(33)->caption, std::string("Key1"));
  }
}

}  // namespace
