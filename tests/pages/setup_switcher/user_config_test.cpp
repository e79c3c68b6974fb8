// The User1-8 Config page through the page engine and the scripted server: the regions by model,
// the users' values, the edits against them with their marks, Clear and Execute.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

// Exercises a page that hands regions to eight users, each server value being a comma-separated
// list of region codes. Reports fill the user column, button touches lay edits over it, and button
// 54 sends one put for each user, built from both. The helpers find a region by name, because its
// row moves when the model hides other regions. A region must be selected before a user button is
// touched, since the button acts on the current row.
constexpr uint32_t kPage = 0x73310004;
constexpr int32_t kListY = 76, kVisible = 11;
// The full list, for the model the fixture starts with; the other models checked below hide some
// of these rows.
constexpr int32_t kRegions = build::FourMe ? 34 : 69;

std::string UserItem(int32_t n) { return Config("User1-8 Config@User" + std::to_string(n)); }

class UserConfig : public SwitcherPageTest {
 protected:
  void SelectRow(int32_t row) { TouchRow(150, kListY, kVisible, row); }
  // Searches the region column from the top and gives -1 when the model does not list the region.
  // UserOf and Assign pass the result straight on, so they need a region that is listed.
  int32_t RowOf(const std::string& region) {
    for (int32_t r = 0; r < List_GetRowCount(1); ++r)
      if (CellOf(1, 1, r) == region) return r;
    return -1;
  }
  std::string UserOf(const std::string& region) { return CellOf(1, 2, RowOf(region)); }
  // Sets the edited user of a region's row with its button.
  void Assign(const std::string& region, int32_t button) {
    SelectRow(RowOf(region));
    TouchButton(button);
  }
  // Narrows the sent messages down to puts of user values, so adds and removes of the same items
  // do not disturb the comparison.
  std::vector<std::string> Puts() { return Starting(SentAbout(Config("User1-8 Config")), "put "); }
};

TEST_F(UserConfig, EntryAddsTheEightUsersAndListsEveryRegionOfTheModel) {
  Show(kPage);
  std::vector<std::string> adds;
  for (int32_t n = 1; n <= 8; ++n) adds.push_back("add " + UserItem(n));
  EXPECT_EQ(Starting(SentAbout(Config("User1-8 Config")), "add "), adds);
  EXPECT_EQ(List_GetRowCount(1), kRegions);
  EXPECT_EQ(KnobWithId(1)->maximum, kRegions);
  // The number column is the row plus 1 and not a fixed number of the region. With Color Bkgd2
  // gone on model 256, AUX1 moves from row 2 to row 1 and its number from 3 to 2.
  EXPECT_EQ(CellOf(1, 0, 2), "3");
  EXPECT_EQ(CellOf(1, 1, 2), "AUX1");
  EXPECT_EQ(CellOf(1, 2, 2), "No Assign");
  EXPECT_GE(RowOf("Monitor1"), 0);
  if (!build::FourMe) {
    EXPECT_EQ(CellOf(1, 1, kRegions - 1), "CCR 2");
    EXPECT_EQ(RowOf("Frame Memory Proc"), 58);
  }
  Target(256);
  Show(kPage);
  EXPECT_EQ(RowOf("Color Bkgd2"), -1);
  EXPECT_EQ(CellOf(1, 1, 1), "AUX1");
  EXPECT_EQ(CellOf(1, 0, 1), "2");
  // These models hide eight regions, Monitor1 among them, which leaves 61 rows, or 26 in swmenu4.
  for (int32_t model : {512, build::FourMe ? 2048 : 1024}) {
    Target(model);
    Show(kPage);
    EXPECT_EQ(RowOf("Monitor1"), -1) << model;
    EXPECT_EQ(List_GetRowCount(1), kRegions - 8) << model;
  }
  // Forgets what the earlier page entries sent, so the eight removes counted next belong to this
  // leaving alone.
  Sent();
  Show(0x73310000);
  EXPECT_EQ(Starting(SentAbout(Config("User1-8 Config")), "remove ").size(), 8u);
}

TEST_F(UserConfig, AUserValueAssignsItsRegionsUpToAnUnknownCode) {
  Show(kPage);
  // Codes 46 to 53 stand for AUX1 to AUX8, as the checks in this test bear out.
  Report(UserItem(1), "46,47");
  EXPECT_EQ(UserOf("AUX1"), "User1");
  EXPECT_EQ(UserOf("AUX2"), "User1");
  // A new value for the user replaces the old one; the codes after an unknown one are not read.
  Report(UserItem(1), "48,999,49");
  // 46 is missing from the new value, so AUX1 is given up. 48 is taken, then 999 ends the reading
  // and 49 never reaches AUX4.
  EXPECT_EQ(UserOf("AUX1"), "No Assign");
  EXPECT_EQ(UserOf("AUX3"), "User1");
  EXPECT_EQ(UserOf("AUX4"), "No Assign");
  Report(UserItem(2), "50,x,51");
  EXPECT_EQ(UserOf("AUX5"), "User2");
  // Text that is no number ends the reading just as an unknown code does.
  EXPECT_EQ(UserOf("AUX6"), "No Assign");
  // Users that do not exist are ignored.
  Report({{Config("User1-8 Config@User9"), "52"}, {Config("User1-8 Config@User"), "52"}});
  EXPECT_EQ(UserOf("AUX7"), "No Assign");
  Report(UserItem(3), "0,53");
  // A leading 0 ends the reading too, so the 53 after it is not assigned.
  EXPECT_EQ(UserOf("AUX8"), "No Assign");
}

TEST_F(UserConfig, AnEditIsMarkedAndUndecidedUntilTheServerAnswers) {
  Show(kPage);
  Report(UserItem(1), "46,47");
  SelectRow(RowOf("AUX1"));
  EXPECT_EQ(BT_IsOn(33), 1);
  // A lit button is undecided only while an edit differs from the server's value; this assignment
  // came from the server.
  EXPECT_EQ(ButtonOf(33)->undecided, 0);
  Assign("AUX3", 34);
  EXPECT_EQ(UserOf("AUX3"), "User2");
  EXPECT_EQ(BT_IsOn(34), 1);
  EXPECT_EQ(ButtonOf(34)->undecided, 1);
  Tick();
  // The changed cell is marked (on the selected row: its fill).
  const int32_t y = kListY + 22 * (RowOf("AUX3") + 1);
  EXPECT_GT(CountColour(265, y + 1, 364, y + 20, 0xA0E632), 0);
  // The region column of the same row must stay unmarked, which shows that the mark belongs to the
  // changed cell and not to the whole row.
  EXPECT_EQ(CountColour(165, y + 1, 264, y + 20, 0xA0E632), 0);
  // Assigning a user sends nothing by itself; the puts wait for Execute.
  EXPECT_TRUE(Puts().empty());
  Report(UserItem(2), "48");
  // The report now agrees with the edit, since 48 is AUX3, so the button is decided and the mark
  // goes with the next drawing.
  EXPECT_EQ(ButtonOf(34)->undecided, 0);
  Tick();
  EXPECT_EQ(CountColour(265, y + 1, 364, y + 20, 0xA0E632), 0);
}

TEST_F(UserConfig, ExecuteSendsEveryUserAndClearDropsTheEdits) {
  Show(kPage);
  Report(UserItem(1), "46,47");
  Report(UserItem(3), "48");
  if (!build::FourMe) {
    // Two regions add three codes to User1's value, 102,103,104, because Frame Memory Proc has two
    // codes.
    Assign("Frame Memory Proc", 33);
    Assign("CCR 1", 33);
  }
  Assign("AUX3", 35);
  Assign("Color Bkgd1", 49);
  Sent();
  TouchButton(54);
  // All eight users are sent, in order, whether edited or not. A user without regions gets "0",
  // not an empty value. AUX3 was given to User3, who already had it, so that value stays "48".
  std::vector<std::string> expected = {
      "put " + UserItem(1) + (build::FourMe ? "#46,47" : "#46,47,102,103,104"),
      "put " + UserItem(2) + "#0",
      "put " + UserItem(3) + "#48",
      "put " + UserItem(4) + "#0",
      "put " + UserItem(5) + "#106",
      "put " + UserItem(6) + "#0",
      "put " + UserItem(7) + "#0",
      "put " + UserItem(8) + "#0"};
  EXPECT_EQ(Puts(), expected);
  TouchButton(38);
  // The edited region falls back to no user, while AUX3 and AUX1 keep the users the server
  // reported.
  EXPECT_EQ(UserOf("Color Bkgd1"), "No Assign");
  EXPECT_EQ(UserOf("AUX3"), "User3");
  EXPECT_EQ(UserOf("AUX1"), "User1");
  for (int32_t r = 0; r < kRegions; ++r) EXPECT_EQ(CellOf(1, 1, r).empty(), false);
}

TEST_F(UserConfig, FrameMemoryProcTakesBothItsCodes) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 lists no frame memories";
  Show(kPage);
  Report(UserItem(4), "103,110");
  EXPECT_EQ(UserOf("Frame Memory Proc"), "User4");
  EXPECT_EQ(UserOf("Frame Memory 1"), "User4");
  // A hidden region's code is unknown to the page.
  Target(512);
  Show(kPage);
  Report(UserItem(5), "94,46");
  // Model 512 hides the region of code 94, so reading stops at once and the 46 behind it is not
  // assigned.
  EXPECT_EQ(UserOf("AUX1"), "No Assign");
}

TEST_F(UserConfig, TheKnobMovesTheRowAndALockedPageGreysItsButtons) {
  Show(kPage);
  Report(UserItem(6), "47");
  DispatchMessage(LMSG_KNOBVAR, 1, 4, 1, 0);
  // Knob value 4 is row 3, and the lamp of User6 shows that this row holds code 47. The value one
  // past the last row, sent next, leaves the row where it is.
  EXPECT_EQ(List_GetCurrentRow(1), 3);
  EXPECT_EQ(BT_IsOn(50), 1);
  DispatchMessage(LMSG_KNOBVAR, 1, kRegions + 1, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 3);
  ScopedSetupLock lock(kPage);
  // The page is opened again because the lock was taken while it was already up.
  Show(kPage);
  for (int32_t id : {33, 36, 38, 49, 53, 54}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;
}

}  // namespace
