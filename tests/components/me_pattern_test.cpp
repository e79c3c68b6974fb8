// The M/E wipe-pattern selector on a test page through the page engine, the dispatcher and the
// scripted menu server: subscription, touches, the pressed look, groups, reported patterns and
// their knobs, dimming and the missing-picture log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "components/frame.h"
#include "components/knobs.h"
#include "components/me_pattern.h"
#include "core/devices.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/settings.h"
#include "tests/components/pane_support.h"

using namespace pane_test;

namespace {

// Each test opens a page from a small page table, drives the selector by touches, by reported
// server lines or by direct calls, and then checks three outputs: the command lines sent to the
// server, the messages the probe page code recorded, and the pixels on screen. Drawing is checked
// after a tick, so a change is followed by Tick before the screen is read. Sent() hands over the
// lines gathered since its last call, so a bare call discards earlier traffic before the step
// under test. The pages share one selector record, and the page titles decide which item it
// subscribes to.
constexpr const char* kItem = "M/E-1@Wipe@Main Pattern@Pattern";
// Group 2 holds this number in cell 13. SetUp leaves its picture out, which makes page creation
// log the missing file.
constexpr int32_t kMissingPattern = 162;

// The "~" stands for the path made of the page's titles: on the first page "~@Pattern" becomes
// kItem, on the mask page it becomes "Color Corrector@Mask@Mask Ptn Select@Pattern".
const MePatternRecord kRecord = {1, "~@Pattern", nullptr, "Pattern"};
// Every page carries the probe pair, because Report waits until the probe has seen the server's
// marker line. Page 0x11110000 has no selector and serves to leave the others.
const PageRecord kPages[] = {
    {0x11510000, {"M/E-1", "Wipe", "Main Pattern"},
     {{KIND_WIPE_PATTERN, &kRecord, 0}, {KIND_PAGE_CODE, &kProbePair, 0}}},
    {0x12510000, {"M/E-2", "Wipe", "Main Pattern"},
     {{KIND_WIPE_PATTERN, &kRecord, 0}, {KIND_PAGE_CODE, &kProbePair, 0}}},
    {0x15510000, {"M/E-1", "Wipe", "Main Pattern"},
     {{KIND_WIPE_PATTERN, &kRecord, 0}, {KIND_PAGE_CODE, &kProbePair, 0}}},
    {0x11530000, {"M/E-1", "Wipe", "Sub Pattern"},
     {{KIND_WIPE_PATTERN, &kRecord, 0}, {KIND_PAGE_CODE, &kProbePair, 0}}},
    {0x11110000, {"M/E-1", "Key1", "Probe"}, {{KIND_PAGE_CODE, &kProbePair, 0}}},
    {0x24220002, {"Color Corrector", "Mask", "Mask Ptn Select"},
     {{KIND_WIPE_PATTERN, &kRecord, 0}, {KIND_PAGE_CODE, &kProbePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

// Top-left corner of cell c in a grid of six columns, 90 pixels apart across and 80 down. Cell 9
// is column 3 of row 1, so it starts at (408, 165).
int32_t CellX(int32_t c) { return 138 + 90 * (c % 6); }
int32_t CellY(int32_t c) { return 85 + 80 * (c / 6); }

class WipePattern : public PaneTest {
 protected:
  void SetUp() override {
    // The base brings up the screen and the server link first; the pictures and model settings
    // below build on that.
    PaneTest::SetUp();
    // The pictures are read from the working folder, as the program reads them at start-up; one
    // pattern picture is left out on purpose.
    namespace fs = std::filesystem;
    const fs::path from = fs::path(AssetDir()) / "graphics";
    const fs::path to = fs::path(work_.Path()) / "graphics";
    // Kept relative to the graphics folder, so it can be compared directly with each entry's
    // relative path in the loop.
    const fs::path missing = fs::path("ptn") / (std::to_string(kMissingPattern) + ".bmp");
    fs::create_directories(to);
    // The iterator yields a folder before its contents, so each folder exists by the time links
    // are made inside it. Folders are real and files are links, which lets one picture be absent
    // without copying or changing the assets.
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
      const fs::path relative = fs::relative(entry.path(), from);
      if (entry.is_directory()) fs::create_directories(to / relative);
      else if (relative != missing) fs::create_symlink(entry.path(), to / relative);
    }
    // Must follow the linking, since the pictures are looked up in the working folder at this
    // moment.
    Graphics_LoadAll();
    // These globals outlive a test, so each test starts from model 0, M/E-1 without MP2 and split
    // mode 1. A test that needs another model sets it before showing the page.
    SwrModelType = 0;
    Mp2Flag[0] = 0;
    MeSplitConfig.mode = 1;
  }
  // Shows the selector page, with what its creation logged.
  std::string ShowSelector() {
    GL_DebugMode = 1;
    testing::internal::CaptureStdout();
    // A failed assertion inside Show returns from Show alone, so the capture below is still ended
    // and debug mode still goes off. Tests that depend on the page being open therefore check
    // CurrentPageId themselves.
    Show(kPages, 0x11510000);
    std::string log = testing::internal::GetCapturedStdout();
    GL_DebugMode = 0;
    return log;
  }
  // Empties the sent lines as it reads them, so a second call sees just what came after the first.
  // Knob items lie below the pattern item and contain "Pattern" too, so they would also pass this
  // filter.
  std::vector<std::string> PatternLines() {
    std::vector<std::string> out;
    for (const std::string& line : Sent())
      if (line.find("Pattern") != std::string::npos) out.push_back(line);
    return out;
  }
  static bool TabShows(int32_t g, const char* label, bool shown) {
    // Six tabs to a row: tab 1 starts at (215, 410), which is why a touch at (230, 420) hits it,
    // and tab 6 wraps to (120, 465).
    const int32_t x = 120 + 95 * (g % 6), y = 410 + 55 * (g / 6);
    return ShowsLike(x, y, 84, 46, 0, [&](int32_t sx, int32_t sy) {
      // The expected tab is drawn with the same picture and font in the scratch corner and
      // compared pixel by pixel: black text on the lit picture, white on the unlit one.
      Blit_Surface(sx, sy, Graphics_Image(shown ? IMG_PSEL_on : IMG_PSEL_off));
      Draw_Text(sx + 10, sy + 10, label, 3, shown ? 0x000000 : 0xFFFFFF);
    });
  }
  // Compares the strip holding the cell's number. The text must be padded to three characters, as
  // in "  1", and the ground must be the cell's current fill, or the comparison fails even with
  // the right digits.
  static bool NumberShows(int32_t c, const char* text, RgbColor colour, RgbColor ground) {
    return ShowsLike(CellX(c) + 23, CellY(c) + 57, 40, Font_Height(5), ground,
                     [&](int32_t sx, int32_t sy) { Draw_Text(sx, sy, text, 5, colour); });
  }

  // As a fixture member it is constructed before SetUp runs and destroyed after TearDown, so the
  // folder exists for the whole test.
  ScopedWorkDir work_;
};

TEST_F(WipePattern, SubscribesAndSendsTheTouchedPatternWithAPressedLook) {
  const std::string log = ShowSelector();
  EXPECT_NE(log.find("Can't load pattern: graphics/ptn/162.bmp"), std::string::npos) << log;
  EXPECT_EQ(log.find("Can't load pattern: graphics/ptn/1.bmp"), std::string::npos);
  EXPECT_EQ(PatternLines(), std::vector<std::string>{std::string("add ") + kItem});
  EXPECT_EQ(Probe(CellX(0), CellY(0)), 0x000000u);  // the frame, not pressed
  EXPECT_TRUE(NumberShows(0, "  1", 0xFFFFFF, 0x000000));

  // Cell 0 starts at (138, 85), so this point lies inside it.
  Press(150, 100);
  Release(150, 100);
  // The command is already out before any tick has run; the ticks below concern the pressed look
  // alone.
  EXPECT_EQ(PatternLines(), std::vector<std::string>{std::string("put ") + kItem + "#1"});
  Tick(10);
  EXPECT_EQ(Probe(CellX(0), CellY(0)), 0x100E18u) << "drawn 2 pixels down and right";
  // A cell covers offsets 0 to 69 across and 0 to 72 down. Shifted by 2, its last pixel lands on
  // (71, 74), so this corner turns black while the unshifted corner shows the ground; after
  // release the two swap.
  EXPECT_EQ(Probe(CellX(0) + 71, CellY(0) + 74), 0x000000u);
  // With the ticks of 10 ms before and after, this makes 160 ms, the time Touch also allows for a
  // key's flash to end.
  Ticks(140);
  Tick(10);
  EXPECT_EQ(Probe(CellX(0), CellY(0)), 0x000000u);
  EXPECT_EQ(Probe(CellX(0) + 71, CellY(0) + 74), 0x100E18u);
  EXPECT_EQ(MePattern_Selected(), -1) << "the selection shows when the server reports it";

  // Leaving the page unsubscribes the item.
  Show(kPages, 0x11110000);
  EXPECT_EQ(PatternLines(), std::vector<std::string>{std::string("remove ") + kItem});
}

TEST_F(WipePattern, TabsChooseTheGroupAndEmptyCellsSendNothing) {
  ShowSelector();
  EXPECT_TRUE(TabShows(0, "Standard", true));
  EXPECT_TRUE(TabShows(1, "Enhanced", false));
  EXPECT_TRUE(TabShows(6, "Random\n/Dust", false));
  Sent();
  Touch(230, 420);  // tab 1
  Tick(10);
  if (build::FourMe) {
    EXPECT_EQ(MePattern_ShownGroup(), 0) << "no touchable tabs in the four-M/E build";
    // Where the tabs take no touch, the group is set by call so that the checks below hold for
    // both builds.
    MePattern_SetGroup(1);
    Tick(10);
  }
  EXPECT_EQ(MePattern_ShownGroup(), 1);
  EXPECT_TRUE(TabShows(1, "Enhanced", true));
  EXPECT_TRUE(TabShows(0, "Standard", false));
  EXPECT_TRUE(NumberShows(4, "300", 0xFFFFFF, 0x000000));
  // Group 1 fills cells 0 to 8, so cell 9 is the first empty one and must be black over its full
  // 70 by 73 pixels.
  EXPECT_EQ(CountOther(CellX(9), CellY(9), CellX(9) + 69, CellY(9) + 72, 0x000000), 0) << "an empty cell";
  Touch(CellX(9) + 30, CellY(9) + 30);
  EXPECT_TRUE(PatternLines().empty());
  // An empty cell is a valid index and gives 0, while 24 is refused with -1 although the table has
  // a 25th entry: selection covers the 24 shown cells. The single line expected after the next
  // touch also proves that these calls sent nothing.
  EXPECT_EQ(MePattern_Select(9), 0);
  EXPECT_EQ(MePattern_Select(24), -1);
  EXPECT_EQ(MePattern_Select(-1), -1);
  Touch(CellX(3) + 30, CellY(3) + 30);
  EXPECT_EQ(PatternLines(), std::vector<std::string>{std::string("put ") + kItem + "#49"});
}

TEST_F(WipePattern, ReportedPatternShowsItsGroupAndKnobs) {
  ShowSelector();
  Sent();
  // Remembers the log length so that ProbeOf counts just the messages caused by the next report.
  size_t from = ProbeLog().size();
  Report(std::string(kItem) + "#304");  // group 0 keeps 304 in its hidden 25th cell
  Tick(10);
  EXPECT_EQ(MePattern_ShownGroup(), 1);
  EXPECT_EQ(MePattern_Selected(), 304);
  // One pixel inside the cell shows the selection fill. 0xC07216 marks a pattern without knobs in
  // the column; 0x168F8B, seen below for 200, marks one with its knobs shown.
  EXPECT_EQ(Probe(CellX(8) + 1, CellY(8) + 1), 0xC07216u);  // selected, without knobs of its own
  auto created = ProbeOf(LMSG_KNOBCREATE, from);
  ASSERT_EQ(created.size(), 1u) << "once for the one shown cell that holds it";
  EXPECT_EQ(created[0].text, "");  // the record has no knobs: the column is emptied
  EXPECT_TRUE(TabShows(1, "Enhanced", true));

  from = ProbeLog().size();
  Report(std::string(kItem) + "#200");
  Tick(10);
  EXPECT_EQ(MePattern_ShownGroup(), 3);
  EXPECT_EQ(Probe(CellX(0) + 1, CellY(0) + 1), 0x168F8Bu);
  created = ProbeOf(LMSG_KNOBCREATE, from);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].text, "200");
  EXPECT_STREQ(NBObjects[0].label, "H Tile No");
  EXPECT_STREQ(NBObjects[1].label, "V Tile No");
  EXPECT_EQ(NBObjects[0].minimum, 2);
  EXPECT_EQ(NBObjects[1].maximum, 18);
  const std::vector<std::string> sent = Sent();
  // The knob's item is the selector's item, the pattern number and the knob's own name. That name
  // ends in a dot, "H Tile No.", although the label on screen does not.
  EXPECT_NE(std::find(sent.begin(), sent.end(), std::string("add ") + kItem + "@200@H Tile No."), sent.end());

  // The same number again, or 0: nothing.
  from = ProbeLog().size();
  ReportLines({std::string(kItem) + "#200", std::string(kItem) + "#0"});
  EXPECT_TRUE(ProbeOf(LMSG_KNOBCREATE, from).empty());

  // A number no cell holds marks nothing and shows group 0; the knob column stays.
  Report(std::string(kItem) + "#999");
  Tick(10);
  EXPECT_EQ(MePattern_ShownGroup(), 0);
  EXPECT_TRUE(ProbeOf(LMSG_KNOBCREATE, from).empty());
  EXPECT_STREQ(NBObjects[0].label, "H Tile No");
  for (int32_t c = 0; c < 24; ++c) EXPECT_EQ(Probe(CellX(c) + 1, CellY(c) + 1), 0x000000u) << c;

  // Other items are not the selector's.
  Report("M/E-2@Wipe@Main Pattern@Pattern#5");
  // Still 999: a reported number is kept as the selection even when no cell holds it, and a report
  // for M/E-2 does not replace it.
  EXPECT_EQ(MePattern_Selected(), 999);

  // The shown group outlives the selector.
  Report(std::string(kItem) + "#270");
  Tick(10);
  Show(kPages, 0x11110000);
  EXPECT_EQ(MePattern_ShownGroup(), 6);
  Show(kPages, 0x11510000);
  EXPECT_EQ(MePattern_ShownGroup(), 6);
  // The group is kept across pages but the selection is not; it stays -1 until the server reports
  // again.
  EXPECT_EQ(MePattern_Selected(), -1);
}

TEST_F(WipePattern, SystemType256HasNoTabsAndOnlyMarksTheSelection) {
  SwrModelType = 256;
  // Spans both tab rows: the second starts at y 465 and is 46 pixels high, so it ends at 510.
  const std::vector<RgbColor> before = Area(120, 410, 700, 510);
  ShowSelector();
  EXPECT_EQ(Area(120, 410, 700, 510), before) << "no tabs";
  const size_t from = ProbeLog().size();
  Report(std::string(kItem) + "#200");
  Tick(10);
  EXPECT_EQ(MePattern_Selected(), 200);
  // Pattern 200 belongs to group 3, yet on this model a report does not switch the shown group.
  EXPECT_EQ(MePattern_ShownGroup(), 0);
  EXPECT_TRUE(ProbeOf(LMSG_KNOBCREATE, from).empty());
  Touch(230, 420);
  EXPECT_EQ(MePattern_ShownGroup(), 0);
}

// The four-M/E build draws no tabs on model 2048 either; there the selector starts from the group
// shown before and still follows the reported pattern with its knobs.
TEST_F(WipePattern, FourMeModel2048HasNoTabsButKeepsItsGroupAndKnobs) {
  if (!build::FourMe) GTEST_SKIP() << "a four-M/E model";
  ShowSelector();
  MePattern_SetGroup(3);
  Tick(10);
  Show(kPages, 0x11110000);
  SwrModelType = 2048;
  // Clears what the first selector page drew here, so the baseline below holds no tab pixels.
  Fill_Rect(120, 410, 700, 510, 0x000000);
  const std::vector<RgbColor> before = Area(120, 410, 700, 510);
  ShowSelector();
  Tick(10);
  EXPECT_EQ(Area(120, 410, 700, 510), before) << "no tabs";
  EXPECT_EQ(MePattern_ShownGroup(), 3);
  const size_t from = ProbeLog().size();
  Report(std::string(kItem) + "#270");
  Tick(10);
  EXPECT_EQ(MePattern_ShownGroup(), 6);
  const auto created = ProbeOf(LMSG_KNOBCREATE, from);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].text, "270");
  EXPECT_EQ(Area(120, 410, 700, 510), before) << "still no tabs";
}

TEST_F(WipePattern, WrongMp2SideDimsEveryCellAndRefusesTouches) {
  ShowSelector();
  Sent();
  ASSERT_EQ(CurrentPageId, 0x11510000u);
  // While the page shows, M/E-1 turns to MP2 with every panel row assigned to it operating its
  // Sub side: the main-side page is the wrong side (mode 1).
  Mp2Flag[0] = 1;
  MeMp2Flag[1] = 1;
  // The loop variable is a reference so the arrays themselves are overwritten. With the rest at
  // 255, row 0 alone decides which side M/E-1 is operated on.
  for (int32_t& row : PanelMeAssign) row = 255;
  for (int32_t& side : PanelMp2Assign) side = 255;
  PanelMeAssign[0] = 1;
  PanelMp2Assign[0] = 1;
  // Confirms the setup gives the wrong-side mode, so a failure below points at the selector.
  ASSERT_EQ(Me_CurrentMp2Mode(), 1);
  // Setting the flags draws nothing by itself. Choosing the group already shown still redraws the
  // grid, and that is when the cells take their dimmed look.
  MePattern_SetGroup(0);  // the grid is drawn again
  Tick(10);
  EXPECT_TRUE(NumberShows(0, "  1", 0x787878, 0x000000));
  EXPECT_TRUE(NumberShows(23, " 24", 0x787878, 0x000000));
  Touch(150, 100);
  EXPECT_TRUE(PatternLines().empty());

  // The main side again: the cells are live.
  PanelMp2Assign[0] = 0;
  MePattern_SetGroup(0);
  Tick(10);
  EXPECT_TRUE(NumberShows(0, "  1", 0xFFFFFF, 0x000000));
  Touch(150, 100);
  EXPECT_EQ(PatternLines(), std::vector<std::string>{std::string("put ") + kItem + "#1"});
}

// The MP2 side's Main Pattern page offers the first group only.
TEST_F(WipePattern, Mp2SideMainPatternPageOffersOnlyTheFirstTab) {
  ShowSelector();
  // Starts from group 3 so that finding group 0 on the MP2 page proves the change, since the shown
  // group otherwise carries over between pages.
  MePattern_SetGroup(3);
  Tick(10);
  Mp2Flag[0] = 1;  // M/E-1 runs MP2, so its Sub side's pages open
  MeMp2Flag[1] = 1;
  Show(kPages, 0x15510000);
  ASSERT_EQ(CurrentPageId, 0x15510000u);
  Tick(10);
  EXPECT_EQ(MePattern_ShownGroup(), 0);
  EXPECT_TRUE(TabShows(0, "Standard", true));
  Press(230, 420);  // where tab 1 stands on the main side
  // Checked while the finger is still down, before the release.
  EXPECT_EQ(MePattern_ShownGroup(), 0);
  Release(230, 420);
  Mp2Flag[0] = 0;
  MeMp2Flag[1] = 0;
}

TEST_F(WipePattern, SplitModeTakesPatternsAway) {
  SwrModelType = build::FourMe ? 2048 : 1024;
  MeSplitConfig.mode = 3;
  ShowSelector();
  ASSERT_EQ(CurrentPageId, 0x11510000u);
  Sent();
  MePattern_SetGroup(2);
  Tick(10);
  // Cells are judged one by one: 162 is dimmed while its neighbour 160 in the same group stays
  // live. The number is drawn although 162 has no picture.
  EXPECT_TRUE(NumberShows(13, "162", 0x787878, 0x000000));
  EXPECT_TRUE(NumberShows(12, "160", 0xFFFFFF, 0x000000));
  // The return value 0 shows that the call is accepted; the next line discards whatever it sent.
  EXPECT_EQ(MePattern_Select(12), 0);  // the selector's own call is not refused
  Sent();
  Touch(CellX(13) + 30, CellY(13) + 30);
  EXPECT_TRUE(PatternLines().empty());
  MePattern_SetGroup(6);
  Tick(10);
  Touch(CellX(0) + 30, CellY(0) + 30);
  EXPECT_EQ(PatternLines(), std::vector<std::string>{std::string("put ") + kItem + "#270"});

  struct Page {
    uint32_t id;
    int32_t group;
    bool refused;
  };
  // On M/E-2's Main Pattern page group 6 is refused but group 0 works, whereas the Sub Pattern
  // page refuses even group 0. Group 6 was accepted on M/E-1's main page just above, so the
  // outcome depends on page and group together.
  for (const Page& page : {Page{0x12510000, 6, true}, Page{0x12510000, 0, false}, Page{0x11530000, 0, true}}) {
    // The four-M/E page engine does not open this fixture page on a split model-2048 system.
    if (build::FourMe && page.id == 0x11530000) continue;
    Show(kPages, page.id);
    ASSERT_EQ(CurrentPageId, page.id);
    // The group is set for each case because the one shown last would carry over to the next page.
    MePattern_SetGroup(page.group);
    Tick(10);
    Sent();
    Touch(CellX(0) + 30, CellY(0) + 30);
    EXPECT_EQ(PatternLines().empty(), page.refused) << std::hex << page.id << " group " << page.group;
    EXPECT_TRUE(NumberShows(0, page.group == 6 ? "270" : "  1", page.refused ? 0x787878 : 0xFFFFFF, 0x000000));
  }
}

// In 3D mode the colour corrector's mask patterns are out of use: the cells are dimmed, and a
// selected pattern with knobs of its own shows its selection without them.
TEST_F(WipePattern, ThreeDModeDimsTheColourCorrectionPatternsAndDropsTheirKnobs) {
  constexpr const char* kMaskItem = "Color Corrector@Mask@Mask Ptn Select@Pattern";
  ThreeDMode = 1;
  Show(kPages, 0x24220002);
  ASSERT_EQ(CurrentPageId, 0x24220002u);
  Report(std::string(kMaskItem) + "#200");
  Tick(10);
  EXPECT_EQ(MePattern_ShownGroup(), 3);
  // The dimmed cell takes the fill of a pattern without knobs, although 200 has knobs of its own
  // outside 3D mode.
  EXPECT_EQ(Probe(CellX(0) + 1, CellY(0) + 1), 0xC07216u) << "selected, dimmed";
  EXPECT_TRUE(NumberShows(0, "200", 0x787878, 0xC07216));
  // An id of -1 ends the knob list, so finding it in the first entry means the column is empty.
  EXPECT_EQ(NBObjects[0].id, -1) << "the pattern's own knobs are taken away";

  ThreeDMode = 0;
  // No new report is needed: the selection is still 200, and the redraw gives it the live colours
  // again.
  MePattern_SetGroup(3);
  Tick(10);
  EXPECT_EQ(Probe(CellX(0) + 1, CellY(0) + 1), 0x168F8Bu);
  EXPECT_TRUE(NumberShows(0, "200", 0xFFFFFF, 0x168F8B));
}

TEST_F(WipePattern, DefaultRecallModeIgnoresTouches) {
  ShowSelector();
  Sent();
  Frame_SetDefaultRecall(1);
  Touch(150, 100);
  Touch(230, 420);
  EXPECT_TRUE(PatternLines().empty());
  EXPECT_EQ(MePattern_ShownGroup(), 0);
  // Switched off again so the mode does not carry over into later tests.
  Frame_SetDefaultRecall(0);
}

TEST_F(WipePattern, TheTableHoldsEveryGroup) {
  struct Group {
    int32_t group, first, last_shown, count;
  };
  // A last_shown of 0 means cell 23 is empty and its check is skipped. Numbers within a group may
  // have gaps: group 3 runs from 200 to 235 but has just 24 entries.
  for (const Group& g : {Group{0, 1, 24, 25}, Group{1, 26, 0, 9}, Group{2, 100, 0, 20}, Group{3, 200, 235, 24},
                         Group{4, 236, 263, 24}, Group{5, 264, 0, 10}, Group{6, 270, 0, 5}}) {
    int32_t n = 0;
    for (int32_t c = 0; c < ME_PATTERN_CELLS; ++c) n += MePattern_CellNumber(g.group, c) != 0;
    EXPECT_EQ(n, g.count) << g.group;
    EXPECT_EQ(MePattern_CellNumber(g.group, 0), g.first);
    if (g.last_shown) { EXPECT_EQ(MePattern_CellNumber(g.group, 23), g.last_shown) << g.group; }
  }
  EXPECT_EQ(MePattern_CellNumber(0, 24), 304);
  EXPECT_EQ(MePattern_CellNumber(2, 13), 162);
  // Group 7 is one past the last group and reads as 0, the same answer as an empty cell.
  EXPECT_EQ(MePattern_CellNumber(7, 0), 0);
}

// The table as data: every cell of each group, the group's tab label, and for every pattern the
// knobs the column shows when the server reports it.
TEST_F(WipePattern, EveryPatternBringsItsGroupTabAndItsOwnKnobs) {
  // Appends first to last, both included: 200 to 203 gives four cells.
  auto range = [](std::vector<int32_t>* out, int32_t first, int32_t last) {
    for (int32_t n = first; n <= last; ++n) out->push_back(n);
  };
  std::vector<int32_t> cells[ME_PATTERN_GROUPS];
  range(&cells[0], 1, 24);
  cells[0].push_back(304);
  cells[1] = {26, 27, 29, 49, 300, 301, 302, 303, 304};
  range(&cells[2], 100, 107);
  for (int32_t n : {150, 151, 156, 158, 160, 162, 516, 518, 604, 606, 624, 661}) cells[2].push_back(n);
  range(&cells[3], 200, 203), range(&cells[3], 206, 213), range(&cells[3], 224, 235);
  range(&cells[4], 236, 247), range(&cells[4], 250, 257), range(&cells[4], 260, 263);
  // The order matters, because the lists are compared cell by cell: this group shows 264 to 269
  // before 220 to 223.
  range(&cells[5], 264, 269), range(&cells[5], 220, 223);
  range(&cells[6], 270, 274);
  const char* const labels[ME_PATTERN_GROUPS] = {"Standard", "Enhanced", "Rotary", "Mosaic 1",
                                                 "Mosaic 2", "Mosaic 3", "Random\n/Dust"};
  struct Knob {
    const char* label;
    const char* item;
    uint32_t format;
    double minimum, maximum;
  };
  const std::vector<Knob> star = {{"No", "No", 16, 3, 64}, {"Star Rate", "Star Rate", 2, -100, 100}};
  const std::vector<Knob> mosaic = {{"H Tile No", "H Tile No.", 16, 2, 36}, {"V Tile No", "V Tile No.", 16, 2, 18}};
  const std::vector<Knob> row = {{"Start", "Start", 2, -100, 100}, {"Row No", "Row No", 16, 1, 36},
                                 {"Phase", "Phase", 2, -100, 100}};
  const std::vector<Knob> random = {{"H Size", "H Size", 2, 0, 100}, {"V Size", "V Size", 2, 0, 100},
                                    {"Volatility", "Volatility", 2, 0, 100}};
  const std::vector<Knob> dust = {{"H Size", "H Size", 2, 0, 100}, {"V Size", "V Size", 2, 0, 100},
                                  {"Flash Rate", "Flash Rate", 2, 0, 100}};
  auto knobs_of = [&](int32_t n) -> std::vector<Knob> {
    if (n == 26 || n == 27 || n == 29 || n == 49) return star;
    // Must come before the mosaic test, whose range 200 to 269 contains these numbers: 221 has to
    // give Start, Row No and Phase, not the tile counts.
    if (n >= 220 && n <= 223) return row;
    if (n >= 200 && n <= 269) return mosaic;
    if (n >= 270 && n <= 273) return random;
    if (n == 274) return dust;
    return {};
  };

  ShowSelector();
  for (int32_t g = 0; g < ME_PATTERN_GROUPS; ++g) {
    std::vector<int32_t> got;
    for (int32_t c = 0; c < ME_PATTERN_CELLS; ++c)
      if (MePattern_CellNumber(g, c)) got.push_back(MePattern_CellNumber(g, c));
    EXPECT_EQ(got, cells[g]) << "group " << g;
    // Patterns 1-24 and 304: 304 of group 0 sits in the hidden 25th cell, so group 1 shows it.
    for (int32_t n : cells[g]) {
      // Reporting 304 here would show group 1, not 0. It is still covered, as the last entry of
      // group 1.
      if (g == 0 && n == 304) continue;
      Report(std::string(kItem) + "#" + std::to_string(n));
      Tick(10);
      EXPECT_EQ(MePattern_ShownGroup(), g) << n;
      EXPECT_TRUE(TabShows(g, labels[g], true)) << n;
      const std::vector<Knob> want = knobs_of(n);
      size_t shown = 0;
      while (NBObjects[shown].id != -1) ++shown;
      ASSERT_EQ(shown, want.size()) << n;
      for (size_t k = 0; k < want.size(); ++k) {
        const KnobObject& o = NBObjects[k];
        EXPECT_STREQ(o.label, want[k].label) << n;
        EXPECT_EQ(o.format, want[k].format) << n << " " << want[k].label;
        EXPECT_EQ(o.minimum, want[k].minimum) << n << " " << want[k].label;
        EXPECT_EQ(o.maximum, want[k].maximum) << n << " " << want[k].label;
        // The path uses the knob's item name, not its label; the two differ for the tile knobs.
        EXPECT_EQ(std::string(o.path), std::string(kItem) + "@" + std::to_string(n) + "@" + want[k].item) << n;
      }
    }
  }
}

}  // namespace
