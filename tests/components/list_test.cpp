// The list widget through the page engine and the dispatcher: touches in single, cell, plural and
// block mode, the Plural/Block and ALL keys, drags, scroll arrows, the API's limits and drawing.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "components/list.h"
#include "core/settings.h"
#include "core/graphics.h"
#include "kit/scrollbar.h"
#include "pages/setup_panel/dsk_fader_assign.h"
#include "tests/components/data_widgets_support.h"

namespace data_widgets {
namespace {

// Three columns of 100 px at (100, 80), ten visible rows (to y 321); the scroll bar from y 80 to 330.
constexpr ListRecord List(int32_t id, int32_t single, int32_t page_marks, int32_t cell_mode = 0,
                          int32_t block = 0, int32_t visible = 10) {
  return {id, 3, visible, 100, 80, {"Alpha", "Beta", "Gamma"}, {100, 100, 100}, {1, 1, 999},
          cell_mode, single, page_marks, 80, 330, block};
}
constexpr ListRecord kEnd = {0};

const ListRecord kSingle[] = {List(1, 1, 0), kEnd};
const ListRecord kCellMode[] = {List(1, 1, 0, 1), kEnd};
const ListRecord kFree[] = {List(1, 0, 0), kEnd};
const ListRecord kBlock[] = {List(1, 0, 0, 0, 1), kEnd};
const ListRecord kHeaderOnly[] = {List(1, 1, 0, 0, 0, 0), kEnd};
// Two lists side by side: list 2 at x 450.
const ListRecord kTwo[] = {List(1, 1, 0),
                           {2, 1, 10, 450, 80, {"One"}, {100}, {999}, 0, 1, 0, 80, 330, 0},
                           kEnd};
// Five records: the fifth has no object to go to.
const ListRecord kFive[] = {List(1, 1, 0), List(2, 1, 0), List(3, 1, 0), List(4, 1, 0), List(5, 1, 0), kEnd};

#define LIST_PAGE(id, table) \
  {id, {"Misc", "List"}, {{KIND_LIST, table, 0}, {KIND_PAGE_CODE, &kRecordingPair, 0}}}
// A narrow column of 29 px beside one of 30 px.
const ListRecord kNarrow[] = {
    {1, 3, 10, 100, 80, {"A", "B", "C"}, {29, 30, 100}, {999}, 0, 1, 0, 80, 330, 0}, kEnd};

const PageRecord kPages[] = {
    LIST_PAGE(0x32E10000, kSingle), LIST_PAGE(0x32E20000, kCellMode), LIST_PAGE(0x32E30000, kFree),
    LIST_PAGE(0x32E40000, kBlock),  LIST_PAGE(0x32E50000, kHeaderOnly), LIST_PAGE(0x32E60000, kTwo),
    LIST_PAGE(0x32E70000, kFive), LIST_PAGE(0x32E80000, kNarrow),
    // The fader assign pages of the panel setup: the label of the current row greys with the row.
    {0x73210001, {"Engineering Setup", "Panel", "DSK Fader Assign"},
     {{KIND_LIST, kCellMode, 0}, {KIND_PAGE_CODE, &kRecordingPair, 0}}},
    {0x73210030, {"Engineering Setup", "Panel", "Fader Assign"},
     {{KIND_LIST, kCellMode, 0}, {KIND_PAGE_CODE, &kRecordingPair, 0}}},
    {0x73210002, {"Engineering Setup", "Panel", "Other"}, {{KIND_LIST, kCellMode, 0}, {KIND_PAGE_CODE, &kRecordingPair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

// Where visible row r of a list at y 80 is touched, and the x of column c.
constexpr int32_t RowY(int32_t r) { return 80 + 22 * (r + 1) + 8; }
constexpr int32_t ColumnX(int32_t c) { return 100 + 100 * c + 50; }
// The keys below the scroll bar (bottom 330): Plural x 290..337, ALL x 350..397, y 335..369.
constexpr int32_t kPluralX = 300, kAllX = 360, kKeyY = 350;
constexpr int32_t kPluralKeyX = 290, kAllKeyX = 350, kKeyTop = 335;

const char* const kTexts[] = {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9",
                              "r10", "r11", "r12", "r13", "r14", "r15", "r16", "r17", "r18", "r19"};

// How many pixels of an image the screen shows as they are, with the image's corner at (x, y).
int32_t ImageMatches(int32_t image_id, int32_t x, int32_t y) {
  SDL_Surface* image = Graphics_Image(image_id);
  if (!image) return -1;
  int32_t same = 0;
  for (int32_t j = 0; j < image->h; ++j)
    for (int32_t i = 0; i < image->w; ++i) same += Probe(x + i, y + j) == ImagePixel(image, i, j);
  return same;
}
int32_t ImageArea(int32_t image_id) {
  SDL_Surface* image = Graphics_Image(image_id);
  return image ? image->w * image->h : 0;
}

class ListTest : public DataWidgetTest {
 protected:
  void Open(uint32_t id, int32_t rows, int32_t list = 1) {
    UsePages(kPages);
    Show(id);
    for (int32_t r = 0; r < rows; ++r) List_SetCell(list, 0, r, kTexts[r]);
    Tick(10);
  }
  // Touches with the double-touch time of the previous release behind them.
  void Touch(int32_t x, int32_t y) {
    Pass(200);
    Press(x, y);
  }
  std::vector<int32_t> Marked(int32_t rows, int32_t list = 1) {
    std::vector<int32_t> out;
    for (int32_t r = 0; r < rows; ++r)
      if (List_IsRowSelected(list, r)) out.push_back(r);
    return out;
  }
};

TEST_F(ListTest, SingleModeMarksTheTouchedRowAndReportsIt) {
  Open(0x32E10000, 5);
  EXPECT_EQ(Marked(5), std::vector<int32_t>{0});

  size_t from = SeenMessages().size();
  Touch(ColumnX(0), RowY(0));  // the marked row: nothing changes
  EXPECT_EQ(WidgetCodes(from), std::vector<uint32_t>{LMSG_LISTAREASEL});

  from = SeenMessages().size();
  Touch(ColumnX(1), RowY(3));
  auto sel = SeenOf(LMSG_LISTSEL, from);
  ASSERT_EQ(sel.size(), 1u);
  EXPECT_EQ(sel[0].a, 1);
  EXPECT_EQ(sel[0].b, 3);
  EXPECT_EQ(sel[0].c, 1);
  EXPECT_EQ(sel[0].d, 0);
  EXPECT_EQ(Marked(5), std::vector<int32_t>{3});
  EXPECT_EQ(SeenOf(LMSG_LISTAREASEL, from).size(), 1u);

  from = SeenMessages().size();
  Touch(ColumnX(0), RowY(7));  // beyond the filled rows
  EXPECT_EQ(WidgetCodes(from), std::vector<uint32_t>{LMSG_LISTAREASEL});
  EXPECT_EQ(Marked(5), std::vector<int32_t>{3});
}

TEST_F(ListTest, CellModeTouchOnTheLabelColumnMarksTheCurrentColumnsCell) {
  Open(0x32E20000, 5);
  EXPECT_EQ(List_GetCurrentColumn(1), 1);
  Touch(ColumnX(0), RowY(2));
  EXPECT_EQ(List_GetCurrentColumn(1), 1);
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  EXPECT_EQ(List_IsRowSelected(1, 2), 1);
  // A touch on column 2 makes it the current column.
  Touch(ColumnX(2), RowY(4));
  EXPECT_EQ(List_GetCurrentColumn(1), 2);
  EXPECT_EQ(List_IsRowSelected(1, 4), 1);
  EXPECT_EQ(List_IsRowSelected(1, 2), 0);
}

TEST_F(ListTest, AListWithoutVisibleRowsDrawsItsHeaderAndReportsOnlyTheArea) {
  Open(0x32E50000, 3);
  EXPECT_EQ(Probe(190, 82), 0x003241u);
  EXPECT_NE(Probe(190, 110), 0x005A6Eu);
  size_t from = SeenMessages().size();
  Touch(ColumnX(1), 90);
  EXPECT_EQ(WidgetCodes(from), std::vector<uint32_t>{LMSG_LISTAREASEL});
  from = SeenMessages().size();
  Touch(ColumnX(1), RowY(0));
  EXPECT_TRUE(WidgetCodes(from).empty());
}

TEST_F(ListTest, PluralAndAllKeysFlashAndAllMarksEveryRow) {
  Open(0x32E30000, 8);
  EXPECT_EQ(List_IsPlural(1), 0);
  size_t from = SeenMessages().size();
  Touch(kPluralX, kKeyY);
  EXPECT_EQ(SeenOf(LMSG_LISTFLASH, from).size(), 1u);
  EXPECT_EQ(List_IsPlural(1), 1);
  from = SeenMessages().size();
  Touch(kAllX, kKeyY);
  EXPECT_EQ(SeenOf(LMSG_LISTFLASH, from).size(), 1u);
  EXPECT_EQ(List_IsAll(1), 1);
  EXPECT_EQ(Marked(8).size(), 8u);
  // ALL again clears every mark; the Plural key drawn on shows LST_on.
  Touch(kAllX, kKeyY);
  EXPECT_TRUE(Marked(8).empty());
  Tick(10);
  // Most of each key is its image: the Plural key on, the ALL key off.
  EXPECT_GT(ImageMatches(IMG_LST_on, kPluralKeyX, kKeyTop), ImageArea(IMG_LST_on) * 3 / 4);
  EXPECT_GT(ImageMatches(IMG_LST_off, kAllKeyX, kKeyTop), ImageArea(IMG_LST_off) * 3 / 4);
  EXPECT_GT(CountColour(kPluralKeyX + 8, kKeyTop + 13, kPluralKeyX + 47, kKeyTop + 30, 0xFFFFFF), 0);
}

TEST_F(ListTest, AQuickSecondTouchKeepsTheDragValueAndADragPaintsIt) {
  Open(0x32E30000, 10);
  Touch(kPluralX, kKeyY);
  Touch(ColumnX(0), RowY(2));
  EXPECT_EQ(Marked(10), std::vector<int32_t>{2});
  Press(ColumnX(0), RowY(2));  // within 150 ms of the release: the value stays 1
  EXPECT_EQ(Marked(10), std::vector<int32_t>{2});
  Touch(ColumnX(0), RowY(2));  // later: the touch toggles
  EXPECT_TRUE(Marked(10).empty());

  Pass(200);
  DispatchMessage(MSG_PRESS, ColumnX(0), RowY(4), 1, 0);
  const size_t from = SeenMessages().size();
  Motion(ColumnX(1), RowY(5));
  Motion(ColumnX(2), RowY(6));
  Motion(ColumnX(2), RowY(8), 0);  // without the left button nothing is painted
  DispatchMessage(MSG_RELEASE, ColumnX(2), RowY(6), 0, 0);
  EXPECT_EQ(Marked(10), (std::vector<int32_t>{4, 5, 6}));
  EXPECT_EQ(SeenOf(LMSG_LISTSEL, from).size(), 2u);
}

// The double-touch time counts from the last release whatever page is shown: a touch on the new
// page within it takes the value of the touch before, and later it takes its own cell's.
TEST_F(ListTest, AQuickTouchOnTheNextPageKeepsTheValueOfTheTouchBefore) {
  Open(0x32E10000, 5);
  Touch(ColumnX(0), RowY(0));  // the marked row: its value 0 is refused in a single-mode list
  Open(0x32E60000, 5);         // at once
  const size_t from = SeenMessages().size();
  Press(ColumnX(0), RowY(3));
  EXPECT_EQ(Marked(5), std::vector<int32_t>{0});
  EXPECT_TRUE(SeenOf(LMSG_LISTSEL, from).empty());
  Pass(200);
  Touch(ColumnX(0), RowY(3));
  EXPECT_EQ(Marked(5), std::vector<int32_t>{3});
  EXPECT_EQ(SeenOf(LMSG_LISTSEL, from).size(), 1u);
}

TEST_F(ListTest, BlockModeKeepsOneContiguousBlock) {
  Open(0x32E40000, 10);
  Tick(10);
  EXPECT_GT(ImageMatches(IMG_LST_off, kPluralKeyX, kKeyTop), ImageArea(IMG_LST_off) * 3 / 4);
  Touch(kPluralX, kKeyY);
  auto paint = [&](int32_t first, int32_t last) {
    Pass(200);
    DispatchMessage(MSG_PRESS, ColumnX(0), RowY(first), 1, 0);
    for (int32_t r = first + 1; r <= last; ++r) Motion(ColumnX(0), RowY(r));
    DispatchMessage(MSG_RELEASE, ColumnX(0), RowY(last), 0, 0);
  };
  paint(2, 4);
  EXPECT_EQ(Marked(10), (std::vector<int32_t>{2, 3, 4}));
  Touch(ColumnX(0), RowY(8));  // away from the block: only the new row
  EXPECT_EQ(Marked(10), std::vector<int32_t>{8});
  paint(2, 4);
  EXPECT_EQ(Marked(10), (std::vector<int32_t>{2, 3, 4}));
  Touch(ColumnX(0), RowY(3));  // unmarking inside the block keeps the list's first block
  EXPECT_EQ(Marked(10), std::vector<int32_t>{2});
}

TEST_F(ListTest, SelectRangePlacesTheTopRowByMode) {
  Open(0x32E30000, 20);
  struct Case {
    int32_t mode, top_before, top;
  } cases[] = {{1, 0, 3}, {2, 0, 0}, {0, 4, 4}, {3, 0, 1}};
  for (const Case& c : cases) {
    List_SetTopRow(1, c.top_before);
    ASSERT_EQ(List_SelectRange(1, 5, 3, c.mode), 0);
    EXPECT_EQ(Marked(20), (std::vector<int32_t>{5, 6, 7})) << c.mode;
    EXPECT_EQ(List_GetTopRow(1), c.top) << c.mode;
  }
}

TEST_F(ListTest, CurrentRowBelowZeroHidesTheMarksOfEveryListUntilTheNextPress) {
  Open(0x32E60000, 5);
  for (int32_t r = 0; r < 5; ++r) List_SetCell(2, 0, r, kTexts[r]);
  List_SetCurrentRow(2, 2);
  Tick(10);
  const int32_t list2_row2 = 80 + 22 * 3 + 10;
  EXPECT_EQ(Probe(540, list2_row2), 0x00C8F0u);

  EXPECT_EQ(List_SetCurrentRow(1, -1), 1);
  EXPECT_TRUE(Marked(5, 1).empty());
  List_Refresh(2);
  Tick(10);
  EXPECT_EQ(Probe(540, list2_row2), 0x005A6Eu);  // still marked, drawn as not
  EXPECT_EQ(List_IsRowSelected(2, 2), 1);
  Touch(ColumnX(0), RowY(4));
  List_Refresh(2);
  Tick(10);
  EXPECT_EQ(Probe(540, list2_row2), 0x00C8F0u);
}

TEST_F(ListTest, CurrentRowOnAnEmptyListMarksRowZero) {
  Open(0x32E30000, 0);
  EXPECT_EQ(List_SetCurrentRow(1, 0), 0);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  EXPECT_EQ(List_GetTopRow(1), 0);
  List_SetRowCount(1, 1);
  EXPECT_EQ(List_IsRowSelected(1, 0), 1);
}

TEST_F(ListTest, PluralAllAndSelectByTextFromThePageCode) {
  Open(0x32E30000, 6);
  const size_t from = SeenMessages().size();
  EXPECT_EQ(List_SelectRowByText(1, "r4"), 0);  // plural off: marked like a touch
  EXPECT_EQ(Marked(6), std::vector<int32_t>{4});
  EXPECT_EQ(List_SetAll(1, 1), 0);
  EXPECT_EQ(List_IsPlural(1), 1);
  EXPECT_EQ(Marked(6).size(), 6u);
  List_SelectRowByText(1, "r2");  // plural on: nothing
  EXPECT_EQ(Marked(6).size(), 6u);
  EXPECT_EQ(List_SetPlural(1, 0), 0);  // off: only the current row stays marked
  EXPECT_EQ(List_IsAll(1), 0);
  EXPECT_EQ(Marked(6), std::vector<int32_t>{4});
  EXPECT_TRUE(WidgetCodes(from).empty());  // the page code's own calls post nothing
  EXPECT_EQ(List_SetAll(7, 1), -1);
  // A clear ends ALL but keeps plural on.
  List_SetAll(1, 1);
  EXPECT_EQ(List_Clear(1), 0);
  EXPECT_EQ(List_IsAll(1), 0);
  EXPECT_EQ(List_IsPlural(1), 1);
}

TEST_F(ListTest, ColumnAttributeOneGreysTheTitleAndAnyOtherRestoresIt) {
  Open(0x32E10000, 3);
  ASSERT_EQ(List_SetColumnAttr(1, 2, 1), 0);
  Tick(10);
  EXPECT_TRUE(TextShownAt(304, 85, "Gamma", 3, 0x787878));
  List_SetColumnAttr(1, 2, 0);
  Tick(10);
  EXPECT_TRUE(TextShownAt(304, 85, "Gamma", 3, 0xB4FFC8));
}

TEST_F(ListTest, OutOfRangeRowsColumnsAndListsAreRefused) {
  Open(0x32E10000, 3);
  EXPECT_EQ(List_SetCell(1, 0, LIST_MAX_ROWS, "x"), -2);
  EXPECT_EQ(List_SetCell(1, LIST_MAX_COLUMNS, 0, "x"), -2);
  EXPECT_EQ(List_GetRowCount(1), 3);
  EXPECT_EQ(List_GetCell(1, LIST_MAX_COLUMNS, 0), nullptr);
  EXPECT_EQ(List_GetCell(1, 0, LIST_MAX_ROWS), nullptr);
  EXPECT_EQ(List_SetRowCount(1, LIST_MAX_ROWS + 1), -2);
  EXPECT_EQ(List_SetRowCount(1, -1), -2);
  EXPECT_EQ(List_SetCurrentColumn(1, LIST_MAX_COLUMNS), -2);
  EXPECT_EQ(List_SetCurrentColumn(1, -1), -2);
  EXPECT_EQ(List_GetCurrentColumn(1), 1);
  EXPECT_EQ(List_SetCell(1, LIST_MAX_COLUMNS - 1, LIST_MAX_ROWS - 1, "last"), 0);
  EXPECT_STREQ(List_GetCell(1, LIST_MAX_COLUMNS - 1, LIST_MAX_ROWS - 1), "last");
  EXPECT_EQ(List_GetRowCount(1), LIST_MAX_ROWS);
  // Lists that do not exist.
  EXPECT_EQ(List_SetCell(9, 0, 0, "x"), -1);
  EXPECT_EQ(List_GetRowCount(2), -1);
  EXPECT_EQ(List_GetFirstSelectedRow(2), -2);
  EXPECT_EQ(List_IsPlural(2), 0);
  // Attribute calls name rows and columns of the list itself.
  EXPECT_EQ(List_SetCellAttr(1, 3, 0, 1), -2);
  EXPECT_EQ(List_SetRowAttr(1, LIST_MAX_ROWS, 1), -2);
  EXPECT_EQ(List_SelectRow(1, -1, 1), -2);
}

TEST_F(ListTest, AFifthRecordIsIgnoredAndLogged) {
  GL_DebugMode = 1;
  testing::internal::CaptureStdout();
  Open(0x32E70000, 0);
  const std::string out = testing::internal::GetCapturedStdout();
  GL_DebugMode = 0;
  EXPECT_NE(out.find("Buffer overflow for LIST Objects!!"), std::string::npos);
  for (int32_t id = 1; id <= 4; ++id) EXPECT_EQ(List_GetRowCount(id), 0) << id;
  EXPECT_EQ(List_GetRowCount(5), -1);
}


TEST_F(ListTest, CellsAreDrawnByMarkAttributeAndSymbol) {
  Open(0x32E10000, 4);
  List_SetCell(1, 1, 1, "red");
  List_SetCellAttr(1, 1, 1, 2);
  List_SetCell(1, 2, 2, "_CL_Lock");
  Tick(10);
  const int32_t row0 = 80 + 22, row1 = 80 + 44, row2 = 80 + 66;
  EXPECT_EQ(Probe(180, row0 + 10), 0x00C8F0u);   // row 0 marked, attribute 0
  EXPECT_EQ(Probe(180, row1 + 10), 0x005A6Eu);   // not marked
  EXPECT_GT(CountColour(200, row1 + 1, 299, row1 + 20, 0xFF0000), 0);
  ASSERT_GT(ImageArea(IMG_lock_on_list), 0);
  EXPECT_EQ(ImageMatches(IMG_lock_on_list, 300 + 10, row2 + 2), ImageArea(IMG_lock_on_list));
}

TEST_F(ListTest, ARebuiltOrClearedListKeepsNothingOfItsRowsHoweverFarTheyWent) {
  const int32_t last = LIST_MAX_ROWS - 1;
  for (bool rebuilt : {true, false}) {
    SCOPED_TRACE(rebuilt ? "the page built again" : "List_Clear");
    Open(0x32E30000, 6);
    ASSERT_EQ(List_SetCell(1, 0, last, "far"), 0);
    ASSERT_EQ(List_SetCellAttr(1, 1, last - 1, 2), 0);
    ASSERT_EQ(List_SetRowAttr(1, 5, 2), 0);
    ASSERT_EQ(List_SelectRow(1, last - 2, 1), 0);
    ASSERT_EQ(List_SetRowCount(1, 10), 0);  // the rows beyond stay in the tables
    if (rebuilt) {
      Show(0x32E10000);
      Show(0x32E30000);
    } else {
      ASSERT_EQ(List_Clear(1), 0);
    }
    ASSERT_EQ(List_SetRowCount(1, LIST_MAX_ROWS), 0);
    for (int32_t r : {0, 5, last - 2, last - 1, last}) {
      EXPECT_EQ(List_GetCell(1, 0, r), nullptr) << r;
      EXPECT_EQ(List_IsRowSelected(1, r), 0) << r;
    }
    // Text in the cells that had a red attribute is drawn in the plain colours.
    List_SetCell(1, 1, last - 1, "plain");
    List_SetTopRow(1, last - 1);
    Tick(10);
    EXPECT_EQ(CountColour(200, 80 + 23, 299, 80 + 42, 0xFF0000), 0);
  }
}

TEST_F(ListTest, TheUpArrowOnTheFirstRowKeepsItAndReportsItAgain) {
  Open(0x32E10000, 5);
  const ScrollBarRecord bar = ScrollBar_Get(0);
  EXPECT_EQ(bar.used, 1);
  EXPECT_EQ(bar.x, 402);
  EXPECT_EQ(bar.y, 80);
  EXPECT_EQ(bar.height, 250);
  const size_t from = SeenMessages().size();
  Touch(bar.up_x0 + 5, bar.up_y0 + 5);
  auto sel = SeenOf(LMSG_LISTSEL, from);
  ASSERT_EQ(sel.size(), 1u);
  EXPECT_EQ(sel[0].b, 0);
  EXPECT_EQ(sel[0].c, 1);
  EXPECT_EQ(Marked(5), std::vector<int32_t>{0});
  // The down arrow moves the mark.
  Touch(bar.down_x0 + 5, bar.down_y0 + 5);
  EXPECT_EQ(Marked(5), std::vector<int32_t>{1});
}

TEST_F(ListTest, TheWheelHookMovesAPointOverTheListOntoItsArrows) {
  Open(0x32E10000, 20);
  const ScrollBarRecord bar = ScrollBar_Get(0);
  int32_t x = 150, y = 150;
  EXPECT_EQ(List_WheelToArrow(&x, &y, SDL_BUTTON_WHEELUP), 1);
  EXPECT_EQ(x, bar.up_x0);
  EXPECT_EQ(y, bar.up_y0);
  x = 150, y = 150;
  EXPECT_EQ(List_WheelToArrow(&x, &y, SDL_BUTTON_WHEELDOWN), 1);
  EXPECT_EQ(x, bar.up_x0);
  EXPECT_EQ(y, bar.down_y1);
  x = 50, y = 50;
  EXPECT_EQ(List_WheelToArrow(&x, &y, SDL_BUTTON_WHEELUP), 0);
  EXPECT_EQ(x, 50);
}

// The arrows move the current row with a margin of two rows above and below it; the top row
// follows only when the row comes that close to an edge.
TEST_F(ListTest, TheArrowsKeepTwoRowsOfMarginAroundTheCurrentRow) {
  Open(0x32E10000, 20);
  ASSERT_EQ(List_SetCurrentRow(1, 19), 0);
  ASSERT_EQ(List_GetTopRow(1), 10);
  // Upwards from the last row: the top row stays at 10 down to row 12, then keeps two rows above.
  for (int32_t row = 18; row >= 0; --row) {
    DispatchMessage(LMSG_SBSEL, 1, 0, -1, 0);
    ASSERT_EQ(List_GetCurrentRow(1), row);
    const int32_t top = row >= 12 ? 10 : std::max(0, row - 2);
    EXPECT_EQ(List_GetTopRow(1), top) << "row " << row;
  }
  // Downwards: the top row stays at 0 up to row 7, then keeps two rows below (at most 10).
  for (int32_t row = 1; row <= 19; ++row) {
    DispatchMessage(LMSG_SBSEL, 2, 0, 1, 0);
    ASSERT_EQ(List_GetCurrentRow(1), row);
    const int32_t top = row <= 7 ? 0 : std::min(10, row - 7);
    EXPECT_EQ(List_GetTopRow(1), top) << "row " << row;
  }
}

// A touch on the track centres the row it stands for.
TEST_F(ListTest, TheTrackCentresItsRow) {
  Open(0x32E10000, 20);
  const struct {
    int32_t position, top;
  } cases[] = {{12, 7}, {3, 0}, {6, 1}, {19, 10}, {25, 10}};
  for (const auto& c : cases) {
    DispatchMessage(LMSG_SBSEL, 0, 0, c.position, 0);
    EXPECT_EQ(List_GetTopRow(1), c.top) << c.position;
    EXPECT_EQ(List_GetCurrentRow(1), std::min(c.position, 19)) << c.position;
  }
}

// On the two fader assign pages the label of the current row is grey while the page greys its row.
TEST_F(ListTest, TheFaderAssignPagesGreyTheCurrentLabel) {
  const struct {
    uint32_t page;
    int32_t inhibited;
    RgbColor label;
  } cases[] = {{0x73210001, 1, 0x8C8C8C}, {0x73210030, 1, 0x8C8C8C}, {0x73210030, 0, 0x00FFFF},
               {0x73210002, 1, 0x00FFFF}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    DskFaderInhibitShown = c.inhibited;
    Open(c.page, 3);
    EXPECT_GT(CountColour(100, 102, 199, 123, c.label), 0);
  }
  DskFaderInhibitShown = 0;
}

// A column narrower than 30 px starts its text 2 px in from its edge, a wider one 4 px.
TEST_F(ListTest, NarrowColumnsStartTheirTextCloserToTheEdge) {
  UsePages(kPages);
  Show(0x32E80000);
  List_SetCell(1, 0, 1, "W");
  List_SetCell(1, 1, 1, "W");
  Tick(10);
  const int32_t y0 = 80 + 44;  // row 1, not marked
  auto first_text_column = [&](int32_t x0, int32_t x1) {
    for (int32_t x = x0; x <= x1; ++x)
      for (int32_t y = y0 + 2; y < y0 + 20; ++y)
        if (Probe(x, y) != 0x005A6Eu) return x - x0;
    return -1;
  };
  const int32_t narrow = first_text_column(100, 128), wide = first_text_column(129, 158);
  ASSERT_GE(narrow, 0);
  EXPECT_EQ(wide - narrow, 2);
}

}  // namespace
}  // namespace data_widgets
