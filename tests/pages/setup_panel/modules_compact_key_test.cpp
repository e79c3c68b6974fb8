// The Compact Key Module Assign and Ext Port pages through the page engine and the scripted server.
#include <string>
#include <vector>

#include "components/frame.h"
#include "core/build_config.h"
#include "pages/setup_panel/modules_compact_key.h"
#include "tests/pages/setup_panel/module_keys.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace {

using namespace panel_test;

// Drives the compact key pages with touches, knob turns and server reports, then checks the lines
// sent, the shared PnlCompactKey state and the pixels drawn. Modules are numbered by row and
// position: rows 0 to 3 belong to the Assign page, rows 4 to 6 to Ext Port, with four positions
// each. A test reports unit codes so that a row has modules, selects one, and drains the sent
// lines before a press so that Puts holds that press alone. Reports change counts and labels; a
// put does not. The transition page uses the same numbering, with twelve keys to a module.
constexpr uint32_t kAssign = 0x73210015, kExtPort = 0x73210032;
const std::string kCk = Cfg("Compact Key Module Assign@");

class CompactKeyTest : public PanelPageTest {
 protected:
  // The skip follows the base SetUp because gtest still runs TearDown for a skipped test, which
  // then finds a complete fixture.
  void SetUp() override {
    PanelPageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has no compact key module pages";
  }
  // The codes hold two characters per module position, and the leading pairs other than 00 make up
  // the row's modules: "143A140000000000" gives three.
  void Unit(int32_t r, const std::string& codes) { Report(kCk + "KY Unit Config@" + std::to_string(r), codes); }
  // A touch on module position p of the page's row i.
  void TouchCell(int32_t i, int32_t p) { Touch(200 + 50 * p, 150 + 50 * i); }
  void Press(int32_t id) {
    TouchButton(id);
    Settle();
  }
  // Returns a copy of the text, so a value taken before a report can be compared with the cell
  // after it.
  static std::string Cell(int32_t r, int32_t p) { return PnlCompactKey.cell[r][p]; }
  // The page built after one that leaves nothing subscribed, so that its own lines can be counted.
  void ShowAfresh(uint32_t id) {
    Show(0x73210008);
    Sent();
    Show(id);
  }
  static void Mp2On() {
    SwrModelType = 1024;
    for (int32_t bank = 0; bank <= 5; ++bank) SetMp2(bank);
  }
};

// The 24 lines are 4 unit items, 16 module items (4 rows by 4 positions) and 4 M/E reads, in that
// order. A module item ends in its row digit and position digit, so @33 is the last one at index 4
// + 15.
TEST_F(CompactKeyTest, EntrySubscribesTheMainRowsAndReportsFillTheTable) {
  ShowAfresh(kAssign);
  const std::vector<std::string> in = Containing(Sent(), "Engineering Setup@");
  ASSERT_EQ(in.size(), 24u);
  EXPECT_EQ(in[0], "add " + kCk + "KY Unit Config@0");
  EXPECT_EQ(in[4], "add " + kCk + "Module Assign@00");
  EXPECT_EQ(in[8], "add " + kCk + "Module Assign@10");
  EXPECT_EQ(in[19], "add " + kCk + "Module Assign@33");
  EXPECT_EQ(in[20], "read " + Cfg("M/E Assign@1st Row"));
  EXPECT_EQ(List_GetRowCount(1), 8);
  EXPECT_EQ(CellOf(1, 1, 5), "Key3,4");

  Unit(3, "1400000000000000");
  Unit(1, "143A140000000000");
  Tick();
  EXPECT_EQ(PnlCompactKey.module_count[1], 3);
  // The selection is 4 * row + position, and it lands on the first row that has a module: row 1
  // gives 4, although row 3 was reported earlier.
  EXPECT_EQ(PnlCompactKey.selected, 4);
  EXPECT_TRUE(ShowsKey(191, 182, 237, 228, IMG_PSELs_on, "N/A", 0x00DDD4, 1, 1, 1, 1));
  EXPECT_TRUE(ShowsKey(291, 182, 337, 228, IMG_PSELs_off, "N/A", 0xFFFFFF, 1, 1, 1, 1));
  // Row 1 has three modules, so the place of position 3, which would start at x 341, keeps the
  // background.
  EXPECT_EQ(Probe(350, 200), 0x100E18u);

  Report(kCk + "Module Assign@21", "Key4,Key3");
  // The pair is accepted in either order and shown with the lower key first.
  EXPECT_EQ(Cell(2, 1), "Key3,4");
  Report({{kCk + "Module Assign@21", "Key4,Key3,Key2"},
          {kCk + "Module Assign@21", "Key4,Key5"},
          {kCk + "Module Assign@71", "Key1,Key2"},
          {kCk + "Module Assign@24", "Key1,Key2"}});
  // None of the four reports may change the cell: three keys, two keys that form no pair, a row
  // beyond the table and a position beyond the row.
  EXPECT_EQ(Cell(2, 1), "Key3,4");
  Report(Cfg("M/E Assign@2nd Row"), "P/P");
  // P/P is held as bank 5, and rows count from 0, so the 2nd Row is entry 1.
  EXPECT_EQ(PnlCompactKey.row_me[1], 5);
  Tick();
  EXPECT_TRUE(ShowsMeCell(136, 180, 188, 230, "P/P"));
  // A value naming no bank leaves the row's M/E.
  Report(Cfg("M/E Assign@2nd Row"), "M/E-9");
  Tick();
  EXPECT_TRUE(ShowsMeCell(136, 180, 188, 230, "P/P"));
}

TEST_F(CompactKeyTest, SetClearAndDefaultAddressTheSelectedModule) {
  Show(kAssign);
  Unit(1, "143A140000000000");
  Unit(2, "1414000000000000");
  TouchCell(1, 2);
  EXPECT_EQ(PnlCompactKey.selected, 6);
  // The knob counts from 1, so 6 picks list row 5, shown as "Key3,4" but sent with both names in
  // full.
  Knob(1, 6);
  Sent();
  Press(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCk + "Module Assign@12#Key3,Key4"});
  Press(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCk + "Module Assign@12#No Assign,No Assign"});
  Press(51);
  // Default addresses the whole main page through the item 0F instead of the selected module, and
  // it leaves the selection where it was, as the check after the next touch shows.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCk + "Module Assign@0F#Default,Default"});
  // Position 2 of a row of two modules takes no touch.
  TouchCell(2, 2);
  EXPECT_EQ(PnlCompactKey.selected, 6);
  // A report that drops the selected module leaves the selection there: Set and Clear still
  // address it.
  Unit(1, "0000000000000000");
  Press(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCk + "Module Assign@12#Key3,Key4"});
  Press(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCk + "Module Assign@12#No Assign,No Assign"});
}

// With no module fitted the selection stays on the page's start cell, and Set and Clear address it.
TEST_F(CompactKeyTest, WithoutAModuleSetAndClearAddressTheStartCell) {
  struct Case {
    uint32_t page;
    const char* item;
  };
  // The start cell is position 0 of the page's bottom row: row 3 on Assign, row 6 on Ext Port.
  for (const Case& c : {Case{kAssign, "30"}, Case{kExtPort, "60"}}) {
    Show(c.page);
    Knob(1, 2);
    Sent();
    EXPECT_FALSE(Greyed(49)) << std::hex << c.page;
    EXPECT_FALSE(Greyed(50));
    Press(49);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCk + "Module Assign@" + c.item + "#PP Key3,PP Key4"});
    Press(50);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCk + "Module Assign@" + c.item + "#No Assign,No Assign"});
  }
}

TEST_F(CompactKeyTest, ExtPortLabelsTheExtensionModulesWithTheirMePairs) {
  ShowAfresh(kExtPort);
  const std::vector<std::string> in = Containing(Sent(), "Engineering Setup@");
  // Three rows make 3 unit items, 12 module items and 3 M/E reads. Item numbering carries on from
  // the main page, so the first module is @40.
  ASSERT_EQ(in.size(), 18u);
  EXPECT_EQ(in[3], "add " + kCk + "Module Assign@40");
  EXPECT_EQ(in[14], "add " + kCk + "Module Assign@63");
  EXPECT_EQ(in[17], "read " + Cfg("M/E Assign@Ext3"));
  EXPECT_EQ(List_GetRowCount(1), 28);
  EXPECT_EQ(CellOf(1, 1, 27), "M/E-5 Key7,8");
  Report(Cfg("M/E Assign@Ext3"), "M/E-2");
  Tick();
  EXPECT_TRUE(ShowsMeCell(136, 230, 188, 280, "M/E2"));

  Unit(5, "3A3A3A0000000000");
  // Row 5 is the second row drawn here, but the selection still uses the table's number: 4 * 5 + 0
  // = 20.
  EXPECT_EQ(PnlCompactKey.selected, 20);
  Report(kCk + "Module Assign@52", "ME3 Key6,ME3 Key5");
  EXPECT_EQ(Cell(5, 2), "M/E-3\nKey5,6");
  // The main rows belong to the other page. The old text is kept for comparison because the shared
  // table may already hold something there.
  const std::string main_row = Cell(2, 1);
  Report(kCk + "Module Assign@21", "Key1,Key2");
  EXPECT_EQ(Cell(2, 1), main_row);
  Tick();
  EXPECT_TRUE(ShowsKey(291, 182, 337, 228, IMG_PSELs_off, "M/E-3\nKey5,6", 0xFFFFFF, 1, 1, 1, 1));
  TouchCell(1, 2);
  EXPECT_EQ(PnlCompactKey.selected, 22);
  Knob(1, 28);
  Sent();
  Press(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCk + "Module Assign@52#ME5 Key7,ME5 Key8"});
  Press(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCk + "Module Assign@F0#Default,Default"});
}

TEST_F(CompactKeyTest, LockedPagesGreyTheirButtonsAndIgnoreTouches) {
  for (uint32_t page : {kAssign, kExtPort}) {
    ScopedSetupLock lock(page);
    Show(page);
    // Two modules go into the page's first row, so the touch on position 1 would move the
    // selection if the lock did not stop it.
    Unit(page == kAssign ? 0 : 4, "1414000000000000");
    for (int32_t id : {49, 50, 51}) EXPECT_TRUE(Greyed(id)) << std::hex << page << " " << id;
    const int32_t before = PnlCompactKey.selected;
    TouchCell(0, 1);
    EXPECT_EQ(PnlCompactKey.selected, before);
  }
}

// The Ext Port page's table as each program draws it on entry.
class ExtPortTable : public PanelPageTest {
 protected:
  // The fixture derives from PanelPageTest, not CompactKeyTest, so that its test also runs in
  // swmenu4.
  void TearDown() override {
    PanelPageTest::TearDown();
    Page_InstallTable(nullptr);
  }
  // Row i's label cell (its lines left out) shows the label, centred, white, in font 3, on the
  // ground of its corner.
  static bool ShowsRowLabel(int32_t i, const char* label) {
    const int32_t y0 = 130 + 50 * i;
    auto grab = [&] {
      std::vector<RgbColor> pixels;
      for (int32_t y = y0 + 1; y < y0 + 50; ++y)
        for (int32_t x = 101; x < 136; ++x) pixels.push_back(Probe(x, y));
      return pixels;
    };
    // The page's pixels are taken first, because the expected cell is then drawn over the same
    // place. An empty label passes only if the cell is one plain colour.
    const std::vector<RgbColor> shown = grab();
    Fill_Rect(101, y0 + 1, 135, y0 + 49, Probe(101, y0 + 1));
    Draw_TextCentered(100, y0, 136, y0 + 50, label, 3, 0xFFFFFF);
    return grab() == shown;
  }
};

TEST_F(ExtPortTable, OnlySwmenu5NumbersTheExtensionRows) {
  // swmenu4 compiles the page's code but has no record of the page: the test gives it one.
  static const PageRecord kFourMeRecord[] = {
      {kExtPort,
       {"Engineering Setup", "Panel", "Config", "Compact Key Module Assign", "Ext Port"},
       {{KIND_FRAME, FRAME_SUB, 0x73210000},
        {KIND_LIST, CompactKeyExtLists, 0},
        {KIND_KNOBS, CompactKeyExtKnobs, 0},
        {KIND_BUTTONS, CompactKeyExtButtons, 0},
        {KIND_PAGE_CODE, &CompactKeyExtPair, 0}}},
      {PAGE_TABLE_END, {}, {}},
  };
  if (build::FourMe) {
    EXPECT_EQ(FindPage(kExtPort), nullptr);
    // The table stays installed after the test body returns, until TearDown, so the array is
    // static.
    Page_InstallTable(kFourMeRecord);
  }
  Show(kExtPort);
  // Without the page on the screen the pixel checks below would say nothing about its table.
  ASSERT_EQ(CurrentPageId, kExtPort);
  const char* const labels[] = {"1", "2", "3"};
  for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(ShowsRowLabel(i, build::FourMe ? "" : labels[i])) << i;
  // The rest of the table is drawn in both.
  EXPECT_EQ(Probe(100, 96), 0xB4B4B4u);
  EXPECT_EQ(Probe(100, 280), 0xB4B4B4u);
  EXPECT_GT(CountColour(101, 97, 135, 127, 0xFFFFFF), 0);  // "Ext"
}

}  // namespace

namespace {

constexpr uint32_t kCkTrans = 0x73210025;
// An item is the two-digit place, then the key: 05@8 is key 8 of place 4 * 1 + 1, which is row 1,
// module 1.
const std::string kCkt = Cfg("Program Button@Compact Key Transition Module@");

class CompactKeyTransTest : public CompactKeyTest {
 protected:
  // The row button has to be touched before the module button. The x step is 70, except for 84
  // between the four main rows and the three Ext rows.
  void PickPlace(int32_t row, int32_t module) {
    static const int32_t kRowX[] = {144, 214, 284, 354, 438, 508, 578};
    Touch(kRowX[row], 119);
    Touch(144 + 70 * module, 205);
  }
};

TEST_F(CompactKeyTransTest, EntryAddsEveryPlaceAndAReportLabelsItsDrawnPosition) {
  ShowAfresh(kCkTrans);
  const std::vector<std::string> in = Containing(Sent(), "Engineering Setup@");
  // Fourteen lines come before the key items, and 28 places by 12 keys add 336.
  ASSERT_EQ(in.size(), 350u);
  EXPECT_EQ(in[1], "read " + Cfg("MP2 Main/Sub Assign@Main/Sub Assign@1st Row"));
  EXPECT_EQ(in[14], "add " + kCkt + "00@0");
  EXPECT_EQ(in.back(), "add " + kCkt + "27@11");
  EXPECT_EQ(List_GetRowCount(1), 15);

  PickPlace(1, 1);
  Report(kCkt + "05@8", "K-SS 3/4");
  EXPECT_TRUE(ShowsKey(118, 311, 164, 357, IMG_PSELs_off, "K-SS\n  3/4", 0xFFFFFF, 0, 0, 2, 1));
  // Places and keys outside the module change nothing.
  Report({{kCkt + "28@0", "MIX"}, {kCkt + "05@12", "MIX"}, {kCkt + "5@8", "MIX"}});
  // Place 28 and key 12 are one past the end, and "5@8" lacks the leading zero a place needs.
  EXPECT_TRUE(ShowsKey(118, 311, 164, 357, IMG_PSELs_off, "K-SS\n  3/4", 0xFFFFFF, 0, 0, 2, 1));
  Report(kCkt + "05@0", "KEY ON");
  EXPECT_TRUE(ShowsKey(176, 255, 222, 301, IMG_PSELs_on, "KEY\nON", 0x00DDD4, 2, 2, 0, -1));

  Sent();
  Press(53);
  const std::vector<std::string> copies = Puts();
  // The copy goes to every one of the 28 places, the source included. Keys follow the drawn
  // positions, so key 8 comes third, and a key without a reported label is sent as NO ASSIGN.
  ASSERT_EQ(copies.size(), 336u);
  EXPECT_EQ(copies[0], "put " + kCkt + "00@0#KEY ON");
  EXPECT_EQ(copies[1], "put " + kCkt + "00@1#NO ASSIGN");
  EXPECT_EQ(copies[2], "put " + kCkt + "00@8#K-SS 3/4");
  EXPECT_EQ(copies.back(), "put " + kCkt + "27@11#NO ASSIGN");
  Touch(141, 334);  // position 2
  Knob(1, 4);
  Press(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCkt + "05@8#CUT"});
  Press(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCkt + "05@8#NO ASSIGN"});
  Press(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCkt + "05@Default#NO ASSIGN"});
  // Default takes the selection back to the first position at once.
  EXPECT_TRUE(ShowsKey(176, 255, 222, 301, IMG_PSELs_on, "KEY\nON", 0x00DDD4, 2, 2, 0, -1));
  // Position 2 still shows K-SS after the puts of CUT and NO ASSIGN, since its label waits for a
  // report.
  EXPECT_TRUE(ShowsKey(118, 311, 164, 357, IMG_PSELs_off, "K-SS\n  3/4", 0xFFFFFF, 0, 0, 2, 1));
}

TEST_F(CompactKeyTransTest, RowButtonsNameTheirMeAndSide) {
  Show(kCkTrans);
  PickPlace(0, 0);
  Report(Cfg("M/E Assign@3rd Row"), "P/P");
  EXPECT_TRUE(ShowsKey(252, 96, 316, 142, IMG_PSELm_off, "3rd Row\n   (P/P)", 0xFFFFFF, 0, 0, 2, 1));
  Report(Cfg("M/E Assign@1st Row"), "M/E-2");
  EXPECT_TRUE(ShowsKey(112, 96, 176, 142, IMG_PSELm_on, "1st Row\n  (M/E2)", 0x000000, 0, 0, 2, 1));

  // MP2 is switched on before the page is shown again; the row buttons then add the side to the
  // M/E, here S for Sub.
  Mp2On();
  Show(kCkTrans);
  Report({{Cfg("M/E Assign@Ext2"), "M/E-3"}, {Cfg("MP2 Main/Sub Assign@Main/Sub Assign@Ext2"), "Sub"}});
  EXPECT_TRUE(ShowsKey(476, 96, 540, 142, IMG_PSELm_off, "  Ext2\n(M/E3 S)", 0xFFFFFF, 0, 0, 2, 1));
  Report(Cfg("M/E Assign@Ext2"), "No Assign");
  // Without an M/E the second line stays empty and the name loses its padding, even though the
  // side is still Sub.
  EXPECT_TRUE(ShowsKey(476, 96, 540, 142, IMG_PSELm_off, "Ext2\n", 0xFFFFFF, 0, 0, 2, 1));
}

TEST_F(CompactKeyTransTest, LockedPageGreysItsButtonsAndIgnoresTouches) {
  ScopedSetupLock lock(kCkTrans);
  Show(kCkTrans);
  for (int32_t id : {49, 50, 51, 53}) EXPECT_TRUE(Greyed(id)) << id;
  PickPlace(2, 0);
  EXPECT_TRUE(ShowsKey(252, 96, 316, 142, IMG_PSELm_off, "3rd Row\n", 0xFFFFFF, 0, 0, 2, 1));
}

}  // namespace
