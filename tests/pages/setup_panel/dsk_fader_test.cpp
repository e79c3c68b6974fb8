// The DSK Fader Assign and Fader Assign pages through the page engine and the scripted server: the
// module cells from the server's values, the selection puts, the inhibited module's look and the
// current cell kept between the two pages.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace {

using namespace panel_test;

constexpr uint32_t kDsk = 0x73210001, kFader = 0x73210030;
constexpr int32_t kListY = 76;
// The left edge of each column: "DSK Fader" 90, four "KeyN Assign" 95, "Fader" 80.
constexpr int32_t kColumnX[6] = {100, 190, 285, 380, 475, 570};

std::string Dsk(const std::string& rest) { return Cfg("DSK Fader Assign@" + rest); }
std::string ButtonAssign(const std::string& module, const std::string& key) {
  return Dsk("Button Assign@" + module + "@" + key);
}

class DskFader : public PanelPageTest {
 protected:
  void SetUp() override {
    PanelPageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "no DSK fader pages in this build";
  }
  void TouchCell(int32_t row, int32_t column) { TouchListRow(kColumnX[column] + 20, kListY, row); }
  // Pixels of a colour in the module-name cell of a row.
  static size_t NameCellPixels(int32_t row, RgbColor colour) {
    const int32_t y = kListY + 22 * (row + 1);
    return ExactPixels(kColumnX[0] + 1, y + 1, kColumnX[1] - 2, y + 20, colour).size();
  }
};

TEST_F(DskFader, EntryAddsTheFortyItemsAndCellsShowTheReportedAssignments) {
  Show(kDsk);
  const std::vector<std::string> adds = Starting(Containing(Sent(), Dsk("")), "add ");
  ASSERT_EQ(adds.size(), 40u);
  EXPECT_EQ(adds[0], "add " + ButtonAssign("1st Module", "Key1"));
  EXPECT_EQ(adds[39], "add " + Dsk("DSK Fader Inhibit@4th Module"));
  Report(ButtonAssign("1st Module", "Key2"), "M/E-2,Key5");
  EXPECT_EQ(CellOf(1, 2, 0), "M/E2 Key5");
  // Buttons 1-4 have a column each; 5-8 are kept, not shown.
  Report({{ButtonAssign("3rd Module", "Key4"), "P/P,DSK2"}, {ButtonAssign("3rd Module", "Key5"), "M/E-1,Key1"}});
  EXPECT_EQ(CellOf(1, 4, 2), "P/P DSK2");
  EXPECT_EQ(CellOf(1, 5, 2), " ");
  Report(Dsk("Fader Assign@1st Module"), "Key2");
  EXPECT_EQ(CellOf(1, 5, 0), "M/E2 Key5");
  for (const char* value : {"All", "Disable"}) {
    Report(Dsk("Fader Assign@1st Module"), value);
    EXPECT_EQ(CellOf(1, 5, 0), value);
  }
  Report(Dsk("Fader Assign@1st Module"), "Key4");
  EXPECT_EQ(CellOf(1, 5, 0), " ");
  // Exactly two fields, a known module, key and bank.
  Report({{ButtonAssign("1st Module", "Key2"), "M/E-2,Key5,Key6"},
          {ButtonAssign("1st Module", "Key2"), "M/E-9,Key1"},
          {ButtonAssign("5th Module", "Key2"), "M/E-1,Key1"}});
  EXPECT_EQ(CellOf(1, 2, 0), "M/E2 Key5");
  // Leaving removes the forty items.
  Show(0x73210000);
  const std::vector<std::string> removes = Starting(Containing(Sent(), Dsk("")), "remove ");
  ASSERT_EQ(removes.size(), 40u);
  EXPECT_EQ(removes[0], "remove " + ButtonAssign("1st Module", "Key1"));
  EXPECT_EQ(removes[39], "remove " + Dsk("DSK Fader Inhibit@4th Module"));
}

TEST_F(DskFader, SelectButtonsPutTheCurrentCellAndKeepTheOtherSide) {
  Show(kDsk);
  Sent();
  TouchButton(22);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + ButtonAssign("1st Module", "Key1") + "#P/P,"});
  Report(ButtonAssign("1st Module", "Key1"), "M/E-1,Key3");
  EXPECT_TRUE(On(17));
  EXPECT_TRUE(On(35));
  TouchButton(22);
  TouchButton(50);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + ButtonAssign("1st Module", "Key1") + "#P/P,Key3",
                                               "put " + ButtonAssign("1st Module", "Key1") + "#M/E-1,Key6"}));
  // A DSK key goes out as the key of its number; a cell without bank sends the bank empty.
  Report(ButtonAssign("2nd Module", "Key3"), "P/P,DSK4");
  TouchCell(1, 3);
  TouchButton(21);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + ButtonAssign("2nd Module", "Key3") + "#M/E-5,Key4"});
  TouchCell(1, 4);
  TouchButton(33);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + ButtonAssign("2nd Module", "Key4") + "#,Key1"});
}

TEST_F(DskFader, InhibitGreysTheModuleAndItsNameCellAndOnlyItsOwnReportsChangeTheLook) {
  Show(kDsk);
  TouchCell(1, 1);
  Tick();
  EXPECT_GT(NameCellPixels(1, 0x00FFFF), 0u);
  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Dsk("DSK Fader Inhibit@2nd Module#ON")});
  for (int32_t id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 49, 50, 51, 52}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_TRUE(On(54));
  EXPECT_EQ(List_GetCellAttr(1, 0, 1), 1);
  Tick();
  EXPECT_EQ(NameCellPixels(1, 0x00FFFF), 0u);
  EXPECT_GT(NameCellPixels(1, 0x8C8C8C), 0u);
  // A fifth module is none; another module's OFF leaves this one's look.
  Report({{Dsk("DSK Fader Inhibit@5th Module"), "ON"}, {Dsk("DSK Fader Inhibit@1st Module"), "OFF"}});
  EXPECT_TRUE(Greyed(17));
  EXPECT_EQ(List_GetCellAttr(1, 0, 1), 1);
  // Another module's own ON and OFF grey and release its row.
  Report(Dsk("DSK Fader Inhibit@3rd Module"), "ON");
  EXPECT_EQ(List_GetCellAttr(1, 0, 2), 1);
  Report(Dsk("DSK Fader Inhibit@3rd Module"), "OFF");
  EXPECT_EQ(List_GetCellAttr(1, 0, 2), 0);
  EXPECT_TRUE(Greyed(17));
  // Pressed again: OFF and the released look.
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Dsk("DSK Fader Inhibit@2nd Module#OFF")});
  EXPECT_FALSE(Greyed(17));
  EXPECT_EQ(DskFaderInhibitShown, 0);
}

TEST_F(DskFader, FaderAssignKeepsTheFaderColumnAndPutsTheModulesChoice) {
  Show(kDsk);
  TouchCell(1, 2);
  Show(kFader);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  EXPECT_EQ(List_GetCurrentColumn(1), 5);
  Report(Dsk("Fader Assign@2nd Module"), "Key3");
  TouchCell(0, 2);
  EXPECT_EQ(List_GetCurrentColumn(1), 5);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  TouchCell(1, 5);
  EXPECT_TRUE(On(20));
  Sent();
  TouchButton(17);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Dsk("Fader Assign@2nd Module#All")});
  Report(Dsk("DSK Fader Inhibit@1st Module"), "ON");
  TouchCell(0, 5);
  for (int32_t id : {17, 18, 19, 20, 21, 22}) EXPECT_TRUE(Greyed(id)) << id;
  TouchCell(1, 5);
  EXPECT_FALSE(Greyed(17));
  Show(kDsk);
  EXPECT_EQ(List_GetCurrentColumn(1), 1);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  EXPECT_EQ(List_GetCellAttr(1, 0, 0), 1);
}

TEST_F(DskFader, TheLockedPagesKeepTheirSettingButtonsGreyAsTheLookChanges) {
  ScopedSetupLock lock(kDsk);
  Show(kDsk);
  Report(Dsk("DSK Fader Inhibit@1st Module"), "OFF");
  TouchCell(1, 2);
  for (int32_t id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 49, 50, 51, 52, 54}) EXPECT_TRUE(Greyed(id)) << id;
  ScopedSetupLock fader_lock(kFader);
  Show(kFader);
  TouchCell(0, 5);
  for (int32_t id : {17, 18, 19, 20, 21, 22}) EXPECT_TRUE(Greyed(id)) << id;
}

}  // namespace
