// The folder/clip edition's kit: folder tab rows and automatic still names, over the register model.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "core/devices.h"
#include "core/dispatch_state.h"
#include "framememory/fm_clip.h"
#include "framememory/framememory.h"
#include "tests/framememory/fm_harness.h"
#include "kit/draw.h"
#include "kit/scrollbar.h"
#include "kit/text.h"
#include "tests/support/pixel_probes.h"

namespace {

class FmClipKit : public fm_test::FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(50);
    FmFolderTabs_FreeAll();
    FMClip_SetStillNameBaseText("image000");
    for (FmOutputState& o : FmClipOutputs) o = FmOutputState{"", "Blk", 0, 0};
    FmClipSelected = 0;
    PostedMessages().clear();
  }
  void TearDown() override {
    FmFolderTabs_FreeAll();
    FMCtrl_SetRegMax(0);
    FmTest::TearDown();
  }
  // Folders 1..n named f1..fn.
  static void Folders(int32_t n) {
    std::string value;
    for (int32_t k = 1; k <= n; ++k) value += (k > 1 ? "," : "") + std::to_string(k) + ",f" + std::to_string(k);
    FMCtrl_FolderNameSenseMsg(value.c_str());
  }
  static int32_t FolderChanges() {
    int32_t n = 0;
    for (const PostedMessage& m : PostedMessages()) n += m.code == LMSG_FMFOLDERCHANGE;
    return n;
  }
};

TEST_F(FmClipKit, MorePagesBetweenTheFirstSevenFoldersAndTheRest) {
  Folders(8);  // Default and eight: nine slots
  ASSERT_EQ(FMCtrl_FolderCount(), 9);
  PostedMessages().clear();
  FmFolderTabs* row = FmFolderTabs_Create(200, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->selected, 0);
  FmFolderTabs_Draw(row, 10);
  EXPECT_TRUE(ShowsImage(115, 200, IMG_PSELm_on));
  EXPECT_TRUE(ShowsImage(185, 200, IMG_PSELm_off));

  EXPECT_EQ(FmFolderTabs_PressAt(625, 210), 1);  // More >
  FmFolderTabs_Draw(row, 100);
  EXPECT_EQ(row->first, 0) << "the press look lasts 150 ms";
  FmFolderTabs_Draw(row, 60);
  EXPECT_EQ(row->first, 7);
  EXPECT_EQ(FolderChanges(), 0);

  // The first tab now shows slot 7; the selected tab posts nothing.
  FmFolderTabs_PressAt(120, 210);
  ASSERT_EQ(FolderChanges(), 1);
  EXPECT_EQ(PostedMessages().back().b, 7);
  FmFolderTabs_PressAt(120, 210);
  EXPECT_EQ(FolderChanges(), 1);
  FmFolderTabs_PressAt(330, 210);  // a tab beyond the folders
  EXPECT_EQ(FolderChanges(), 1);

  FmFolderTabs_PressAt(625, 210);  // More <
  FmFolderTabs_Draw(row, 150);
  EXPECT_EQ(row->first, 0);

  // A row for a folder beyond the seventh starts on the second page; a third row is refused.
  EXPECT_NE(FmFolderTabs_Create(300, 8), nullptr);
  EXPECT_EQ(FmFolderTabs_Get(1)->first, 7);
  EXPECT_EQ(FmFolderTabs_Create(400, 0), nullptr);
  EXPECT_EQ(FmFolderTabs_SetMark(row, 3), 3);
}

// The More tab names the way it pages; a row set to a folder shows the page of that folder's tab.
TEST_F(FmClipKit, MoreNamesItsWayAndAChosenFolderBringsItsPage) {
  Folders(8);
  // A tab's pixels, 60 x 46 from (x, y).
  const auto tab = [](int32_t x, int32_t y) {
    std::vector<RgbColor> out;
    for (int32_t py = 0; py < 46; ++py)
      for (int32_t px = 0; px < 60; ++px) out.push_back(Probe(x + px, y + py));
    return out;
  };
  // The reference: the tab drawn once with that label away from the row.
  const auto label = [&tab](const char* text) {
    Blit_Surface(0, 400, Graphics_Image(IMG_PSELm_off));
    Draw_Text(9, 418, text, 3, 0xE48B1B);
    return tab(0, 400);
  };
  const auto forward = label("More >"), back = label("More <");
  ASSERT_NE(forward, back);
  const auto shown = [&tab] { return tab(620, 200); };
  FmFolderTabs* row = FmFolderTabs_Create(200, 0);
  ASSERT_NE(row, nullptr);
  FmFolderTabs_Draw(row, 10);
  EXPECT_EQ(shown(), forward);
  FmFolderTabs_SetFolder(row, 8);
  EXPECT_EQ(row->first, 7);
  EXPECT_EQ(row->selected, 8);
  FmFolderTabs_Draw(row, 10);
  EXPECT_EQ(shown(), back);
  EXPECT_TRUE(ShowsImage(185, 200, IMG_PSELm_on)) << "slot 8 in the second tab";
  FmFolderTabs_SetFolder(row, 2);
  EXPECT_EQ(row->first, 0);
  EXPECT_EQ(row->selected, 2);
}

TEST_F(FmClipKit, TheMarkUnderlinesItsFoldersTabOnlyWhileItIsShown) {
  Folders(8);
  FmFolderTabs* row = FmFolderTabs_Create(200, 0);
  ASSERT_NE(row, nullptr);
  FmFolderTabs_Draw(row, 10);
  const RgbColor plain3 = Probe(335, 238), plain1 = Probe(195, 238);  // tabs 3 and 1, mark rows
  EXPECT_EQ(FmFolderTabs_SetMark(row, 3), 3);
  FmFolderTabs_Draw(row, 10);
  EXPECT_EQ(Probe(335, 238), 0xE48B1Bu);
  EXPECT_EQ(Probe(335, 239), 0xC86E05u);
  EXPECT_EQ(Probe(335, 240), 0xE48B1Bu);
  EXPECT_EQ(FmFolderTabs_SetMark(row, 8), 8);  // on the second page of tabs
  FmFolderTabs_Draw(row, 10);
  EXPECT_EQ(Probe(335, 238), plain3);
  EXPECT_EQ(Probe(195, 238), plain1);
  FmFolderTabs_PressAt(625, 210);  // More >
  FmFolderTabs_Draw(row, 150);
  ASSERT_EQ(row->first, 7);
  EXPECT_EQ(Probe(195, 238), 0xE48B1Bu) << "slot 8 in the second tab";
}

TEST_F(FmClipKit, WithSevenFoldersMoreIgnoresTouches) {
  Folders(6);
  FmFolderTabs* row = FmFolderTabs_Create(200, 0);
  EXPECT_EQ(FmFolderTabs_Press(row, -1), 0);
  EXPECT_EQ(row->more_timer, 0);
  FmFolderTabs_Draw(row, 10);
  EXPECT_EQ(Probe(625, 210), 0x100E18u);
}

TEST_F(FmClipKit, NextStillNames) {
  struct Case {
    const char* base;
    const char* used;  // a register name already in use, or null
    const char* want;
  };
  const Case cases[] = {
      {"image000", nullptr, "image001"}, {"image000", "Simage001", "image002"}, {"clip99", nullptr, "clip100"},
      {"abcdefgh", nullptr, "abcdefg1"}, {"abc", nullptr, "abc1"},               {"x99999999", nullptr, "00000000"},
      {"123456789", nullptr, "123456790"},  // a counter past 99999999 counts on
  };
  int32_t reg = 1;
  ActiveSwrCount = 0;  // without a switcher: no short names
  for (const Case& c : cases) {
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(50);
    if (c.used) FMCtrl_FileNameSenseMsg((std::to_string(reg) + ",81," + c.used).c_str());
    FMClip_SetStillNameBaseText(c.base);
    EXPECT_STREQ(FMClip_NewStillName(), c.want) << c.base;
  }
  // A switcher with four DME channels stores "A"/"B" halves: names are a character shorter.
  ActiveSwrCount = 1;
  FMClip_SetStillNameBaseText("image000");
  EXPECT_STREQ(FMClip_NewStillName(), "imag001");
  // Either half of either file takes the name; a long base is cut to seven characters.
  const std::pair<const char*, const char*> short_cases[] = {
      {"2,81,Mimag001B", "imag002"}, {"3,81,Simag002B", "imag003"}, {"4,81,Simag003A", "imag004"},
      {"5,81,Mimag004A", "imag005"},
  };
  for (const auto& [used, want] : short_cases) {
    FMCtrl_FileNameSenseMsg(used);
    EXPECT_STREQ(FMClip_NewStillName(), want) << used;
  }
  FMClip_SetStillNameBaseText("abcdefgh");
  EXPECT_STREQ(FMClip_NewStillName(), "abcdef1");
  ActiveSwrCount = 0;
}

TEST_F(FmClipKit, TheBaseFollowsTheSelectedOutput) {
  FmClipSelected = 1;
  FmClipOutputs[1] = FmOutputState{"MnewsA", "Fil", 0, 0};
  FMClip_SetStillNameBase(1);  // the switcher has function 31: the "A" goes
  EXPECT_STREQ(FMClip_StillNameBase(), "news");
  EXPECT_STREQ(FMClip_NewStillName(), "news1");
  FmClipOutputs[1] = FmOutputState{"Mclip0002", "Clp", 0, 0};
  FMClip_SetStillNameBase(1);
  EXPECT_STREQ(FMClip_StillNameBase(), "image000");
  FmClipOutputs[1] = FmOutputState{"", "Thr", 0, 0};
  FMClip_SetStillNameBaseText("keep");
  FMClip_SetStillNameBase(1);
  EXPECT_STREQ(FMClip_StillNameBase(), "keep");
}

}  // namespace

namespace {

class FmLists : public FmClipKit {
 protected:
  void TearDown() override {
    FmView_FreeAll();
    FmClipKit::TearDown();
  }
  // Registers 1.. with these names, all in the folder with that number.
  static void Files(std::initializer_list<const char*> names, int32_t folder, int32_t first = 1) {
    int32_t n = first;
    std::string folders;
    for (const char* name : names) {
      FMCtrl_FileNameSenseMsg((std::to_string(n) + ",81," + name).c_str());
      ++n;
    }
    for (int32_t i = 0; i < n - 1; ++i) folders += "00";
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", folder);
    for (int32_t i = first - 1; i < n - 1; ++i) folders.replace(static_cast<size_t>(2 * i), 2, hex);
    // Only the new registers change: rewrite the older ones with their own folders.
    for (int32_t i = 0; i < first - 1; ++i) {
      std::snprintf(hex, sizeof hex, "%02X", FMCtrl_GetRegFolder(i));
      folders.replace(static_cast<size_t>(2 * i), 2, hex);
    }
    FMCtrl_FolderStatusMsg(0, folders.c_str());
  }
  static std::vector<std::string> Names(const FmList* l) {
    std::vector<std::string> out;
    for (int32_t r = 0; r < l->count; ++r) out.push_back(std::string(l->rows[r]->kind ? "C:" : "S:") + FmList_RowName(l, r));
    return out;
  }
  static FmView* GridView() {
    FmView* v = FmView_Create();
    if (!v) return nullptr;
    v->bar = 0;
    v->bar_x = 545;
    v->bar_y = 327;
    v->bar_height = 190;
    v->columns = 5;
    v->rows = 3;
    v->x = 110;
    v->y = 327;
    v->cell_width = 68;
    v->cell_height = 56;
    v->pitch_x = 80;
    v->pitch_y = 66;
    v->thumb_width = 56;
    v->thumb_height = 32;
    v->thumb_x = 5;
    v->thumb_y = 3;
    v->label_x = 5;
    v->label_y = 40;
    v->pair_x = 6;
    v->pair_y = 4;
    v->margin = 2;
    return v;
  }
};

TEST_F(FmLists, FolderListsFinishWithAndWithoutPairs) {
  ActiveSwrCount = 0;
  FMCtrl_FolderNameSenseMsg("1,F1");
  Files({"Mclip0001", "Mclip0002", "Mclip0003", "Mabc", "Sabc", "Mdef"}, 1);
  FmList* l = FmList_New();
  ASSERT_NE(l, nullptr);
  FmList_BuildFolder(l, FM_LIST_BOTH, 0, 1);
  EXPECT_EQ(Names(l), (std::vector<std::string>{"C:clip", "S:abc", "S:clip0001", "S:clip0002", "S:clip0003", "S:def"}));
  EXPECT_EQ(l->cursor, -1);
  FmList_Finish(l, 1);
  EXPECT_EQ(Names(l), (std::vector<std::string>{"S:abc"}));
  FmList_Finish(l, 0);
  EXPECT_EQ(Names(l), (std::vector<std::string>{"C:clip", "S:abc", "S:clip0001", "S:clip0002", "S:clip0003", "S:def"}));
  EXPECT_STREQ(FmList_RowLabel(l, 1), "abc");
  FmList_SetSide(l, 1, 1);
  EXPECT_STREQ(FmList_RowLabel(l, 1), "abc (S)");
  EXPECT_EQ(FmList_GetFrameCount(l, 0), 3);
  FmList_Free(l);

  // An empty list: one line on the bar and neutral answers everywhere.
  FmView* v = GridView();
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(FmView_Open(v), 0);
  EXPECT_EQ(ScrollBar_Get(0).total, 1);
  EXPECT_EQ(FmList_IsRow(v->list, 0), 0);
  EXPECT_STREQ(FmList_RowName(v->list, 0), "");
  EXPECT_EQ(FmList_RowRegister(v->list, 0, 0), -1);
  EXPECT_EQ(FmList_GetFrameCount(v->list, 0), 1);
  EXPECT_EQ(FmList_Select(v->list, 0, 1, 1), -1);
  EXPECT_EQ(FmList_CursorFileName(v->list), nullptr);
  EXPECT_EQ(FmView_Draw(v, 10), 0);
  EXPECT_EQ(FmView_Press(v, 0), -1);
}

// A range selection keeps its length inside the list, moving its start back from the end; the
// rows it names that the list has are selected and the cursor is its start.
TEST_F(FmLists, ARangeSelectionStaysInsideTheList) {
  ActiveSwrCount = 0;
  Files({"Ma", "Mb", "Mc", "Md", "Me"}, 0);
  FmList* l = FmList_New();
  ASSERT_NE(l, nullptr);
  FmList_BuildAll(l, FM_LIST_STILLS);
  ASSERT_EQ(l->count, 5);
  struct Case {
    int32_t first, n, result;
    std::vector<int32_t> selected;
    int32_t cursor;
  };
  const Case cases[] = {
      {1, 2, 0, {0, 1, 1, 0, 0}, 1},
      {4, 3, 0, {0, 0, 1, 1, 1}, 2},   // past the end: moved back
      {-2, 3, 0, {1, 0, 0, 0, 0}, -2},  // before the start: only the rows there are
      {0, 6, -1, {1, 0, 0, 0, 0}, -2},  // longer than the list: nothing changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "," << c.n);
    EXPECT_EQ(FmList_SelectRange(l, c.first, c.n), c.result);
    std::vector<int32_t> selected;
    for (int32_t r = 0; r < l->count; ++r) selected.push_back(l->rows[r]->selected);
    EXPECT_EQ(selected, c.selected);
    EXPECT_EQ(l->cursor, c.cursor);
  }
  FmList_Free(l);
}

// A clip row names its files by their first frame, whichever frame the clip shows.
TEST_F(FmLists, AClipRowsFileNamesAreThoseOfItsFirstFrame) {
  ActiveSwrCount = 0;
  FMCtrl_FolderNameSenseMsg("1,F1");
  Files({"Mclip0001", "Mclip0002", "Mclip0003", "Sclip0001", "Sclip0002", "Sclip0003"}, 1);
  FmList* l = FmList_New();
  ASSERT_NE(l, nullptr);
  FmList_BuildFolder(l, FM_LIST_CLIPS, 0, 1);
  FmList_Finish(l, 0);
  ASSERT_EQ(Names(l), std::vector<std::string>{"C:clip"});
  FmList_SetFrame(l, 0, 2);
  FmList_SelectCursor(l, 0, 1, 1);
  EXPECT_STREQ(FmList_CursorFileName(l), "Mclip0001");
  EXPECT_STREQ(FmList_CursorMainFileName(l), "Mclip0001");
  FmList_SetSide(l, 0, 1);
  EXPECT_STREQ(FmList_CursorFileName(l), "Sclip0001");
  EXPECT_STREQ(FmList_CursorMainFileName(l), "Mclip0001");
  const char* main = nullptr;
  const char* sub = nullptr;
  EXPECT_EQ(FmList_RowFileNames(l, 0, &main, &sub), 0);
  EXPECT_STREQ(main, "Mclip0001");
  EXPECT_STREQ(sub, "Sclip0001");
  FmList_Free(l);
}

// The still-side style shows each file of a still in a cell of its own from the first cell on; a
// still's missing file leaves its cell empty.
TEST_F(FmLists, StillSidesFillTheGridFromItsFirstCell) {
  ActiveSwrCount = 0;
  Files({"Mabc", "Sabc", "Mdef"}, 0);
  FmView* v = GridView();
  ASSERT_NE(v, nullptr);
  FmList_BuildStillSides(v->list);
  FmView_Open(v);
  ASSERT_EQ(v->list->count, 4);  // abc main, abc sub, def main, def sub (none)
  Fill_Rect(100, 320, 540, 520, 0x123456);
  EXPECT_EQ(FmView_DrawSides(10), 0);
  for (int32_t cell = 0; cell < 3; ++cell) EXPECT_TRUE(ShowsImage(110 + 80 * cell, 327, IMG_FMSTILL_up)) << cell;
  EXPECT_EQ(Probe(350 + 30, 327 + 2), 0u) << "def has no sub file: its cell is cleared";
  EXPECT_EQ(Probe(430 + 30, 327 + 2), 0u) << "past the rows";
  PostedMessages().clear();
  EXPECT_EQ(FmView_PressSide(3), -2);
  EXPECT_EQ(FmView_PressSide(1), 1);
  ASSERT_FALSE(PostedMessages().empty());
  EXPECT_STREQ(reinterpret_cast<const char*>(PostedMessages().back().c), "Sabc");
}

TEST_F(FmLists, SearchWrapsThroughTheFoldersAndSkipsTheCursorsOwnFile) {
  ActiveSwrCount = 0;
  FMCtrl_FolderNameSenseMsg("1,A,2,B,3,C");
  Files({"Mabc", "Mdef"}, 1);
  Files({"Mxyz"}, 2, 3);
  Files({"Mabd", "Mzzz"}, 3, 4);
  FmView* v = GridView();
  ASSERT_NE(v, nullptr);
  ASSERT_NE(FmView_Create(), nullptr);
  EXPECT_EQ(FmView_Create(), nullptr) << "two views at most";
  FmView_Open(v);
  FmList_BuildFolder(v->list, FM_LIST_STILLS, 0, 3);
  FmList_Finish(v->list, 0);
  ASSERT_EQ(Names(v->list), (std::vector<std::string>{"S:abd", "S:zzz"}));
  FmList_SelectCursor(v->list, 1, 1, 1);
  // Forward from the last row of the last folder: round to the default folder, then folder A.
  EXPECT_EQ(FmList_Search(v, 1, FM_LIST_STILLS, 3, 0, "ab", 1, 0), 1 + 256);
  EXPECT_EQ(Names(v->list), (std::vector<std::string>{"S:abc", "S:def"}));
  EXPECT_EQ(v->list->cursor, 0);
  // The next match forwards is in this list.
  EXPECT_EQ(FmList_Search(v, 1, FM_LIST_STILLS, 1, 0, "de", 1, 0), 1);
  EXPECT_EQ(v->list->cursor, 1);
  // Only the cursor's own file matches: nothing new, the list stays.
  EXPECT_EQ(FmList_Search(v, 1, FM_LIST_STILLS, 1, 0, "def", 1, 1), -1);
  EXPECT_EQ(Names(v->list), (std::vector<std::string>{"S:abc", "S:def"}));
  EXPECT_EQ(FmList_Search(v, 0, FM_LIST_STILLS, 77, 0, "abc", 1, 0), -1) << "an unknown folder";
}

// The pages search on from the row after the cursor (Next) or before it (Prev): past either end
// of the list the search goes on in the other folders, even when the cursor's own row matches.
TEST_F(FmLists, NextFromTheLastRowAndPrevFromTheFirstGoOnInTheOtherFolders) {
  ActiveSwrCount = 0;
  FMCtrl_FolderNameSenseMsg("1,A,2,B");
  Files({"Mabc", "Mabd"}, 1);
  Files({"Mabx"}, 2, 3);
  struct Case {
    int32_t folder, cursor, start, forward, want;
    const char* found;
  };
  const Case cases[] = {
      {1, 1, 2, 1, 2 + 256, "abx"},   // Next from "abd", the last row of A
      {2, 0, -1, 0, 1 + 256, "abd"},  // Prev from "abx", the first row of B
  };
  for (const Case& c : cases) {
    FmView* v = GridView();
    ASSERT_NE(v, nullptr);
    FmView_Open(v);
    FmList_BuildFolder(v->list, FM_LIST_STILLS, 0, c.folder);
    FmList_Finish(v->list, 0);
    FmList_SelectCursor(v->list, c.cursor, 1, 1);
    EXPECT_EQ(FmList_Search(v, c.start, FM_LIST_STILLS, c.folder, 0, "ab", c.forward, 0), c.want) << c.found;
    EXPECT_STREQ(FmList_RowName(v->list, v->list->cursor), c.found);
    FmView_FreeAll();
  }
}

TEST_F(FmLists, ScrollingAndTheWheel) {
  ActiveSwrCount = 0;
  for (int32_t n = 1; n <= 40; ++n) {
    char name[12];
    std::snprintf(name, sizeof name, "Ms%02d", n);
    FMCtrl_FileNameSenseMsg((std::to_string(n) + ",81," + name).c_str());
  }
  FmView* v = GridView();
  FmList_BuildAll(v->list, FM_LIST_STILLS);
  ASSERT_EQ(v->list->count, 40);
  FmView_Open(v);
  // Track positions count lines from 1: the top of the track and the position below it both
  // show the first line.
  FmView_ScrollMsg(v, 0, 3);
  EXPECT_EQ(v->top, 10);
  FmView_ScrollMsg(v, 2, 1);
  EXPECT_EQ(v->top, 15);
  FmView_ScrollMsg(v, 0, 1);
  EXPECT_EQ(v->top, 0);
  FmView_ScrollMsg(v, 0, 2);
  EXPECT_EQ(v->top, 5);
  FmView_ScrollMsg(v, 0, 0);
  EXPECT_EQ(v->top, 0);
  FmView_ScrollMsg(v, 0, 99);
  EXPECT_EQ(v->top, 25) << "the last three lines";
  FmView_Draw(v, 10);
  // Any scroll message sets the bar by the list the view holds now: a page's rebuilt list.
  FmList* full = v->list;
  v->list = FmList_New();
  FmList_BuildAll(v->list, FM_LIST_STILLS);
  FmList_Finish(v->list, 1);  // pairs only: none of these stills has its sub file
  ASSERT_EQ(v->list->count, 0);
  FmView_ScrollMsg(v, 7, 0);
  EXPECT_EQ(v->top, 0);
  EXPECT_EQ(ScrollBar_Get(0).total, 1);
  FmList_Free(v->list);
  v->list = full;
  FmView_ScrollMsg(v, 0, 99);

  int32_t x = 200, y = 400;
  EXPECT_EQ(FMClip_MapWheel(&x, &y, 4), 1);
  const ScrollBarRecord bar = ScrollBar_Get(0);
  EXPECT_EQ(x, bar.up_x0);
  EXPECT_EQ(y, bar.up_y0);
  x = 50;
  y = 50;
  EXPECT_EQ(FMClip_MapWheel(&x, &y, 5), 0);
  EXPECT_EQ(x, 50);

  // A touch only flashes the card and tells the page.
  PostedMessages().clear();
  EXPECT_EQ(FmView_Press(v, FmView_CellAt(v, 115, 330)), 25);
  ASSERT_FALSE(PostedMessages().empty());
  EXPECT_EQ(PostedMessages().back().code, static_cast<uint32_t>(LMSG_FMREGSEL));
  EXPECT_EQ(v->list->rows[25]->selected, 0);
  FmView_Draw(v, 200);
  EXPECT_EQ(v->list->rows[25]->press, 0);
}

}  // namespace

namespace {

const ButtonRecord kGroupButtons[] = {
    {33, "A", nullptr, BT_MOMENTARY, 100, 450, 180, 500, BT_GENERIC, {"LOCAL@Test@A#*"}, KNOB_NONE, 0},
    {49, "B", nullptr, BT_MOMENTARY, 200, 450, 280, 500, BT_GENERIC, {"LOCAL@Test@B#*"}, KNOB_NONE, 0},
    {},
};
const KnobRecord kGroupKnobs[] = {
    {1, "Group", 16, 1, 1, "Panel@Common@Knob0", 1},
    {3, "Frame", 16, 0, 0, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
constexpr uint32_t kGroupPage = 0x25410000;
const PageRecord kGroupPages[] = {
    {kGroupPage, {"Frame Mem", "Animation"}, {{KIND_BUTTONS, kGroupButtons, 0}, {KIND_KNOBS, kGroupKnobs, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

class FmGroups : public FmLists {
 protected:
  void SetUp() override {
    FmLists::SetUp();
    ActiveSwrCount = 0;
    NewFrameMemoryMode = 1;
    Page_InstallTable(kGroupPages);
    Show(kGroupPage);
    FmView* v = GridView();
    v->columns = 2;
    FmView_Open(v);
  }
  void TearDown() override {
    FmGroup_Free();
    NewFrameMemoryMode = 0;
    FmLists::TearDown();
  }
  static double KnobValue(int32_t id) {
    const KnobObject* k = page_test::KnobWithId(id);
    return k ? k->value : -99;
  }
};

TEST_F(FmGroups, NumberedStillsOfAFolderFormRuns) {
  FMCtrl_FolderNameSenseMsg("1,F1");
  Files({"Mimage001", "Mimage002", "Mimage999", "Mimag", "Mimage"}, 1);
  FmGroup_Build(1);
  ASSERT_EQ(FmGroup_Count(), 3);  // imag, image, image001..
  const FmGroup* g = FmGroup_Get(2);
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->count, 3u);
  EXPECT_EQ(g->frames[0].number, 1);
  EXPECT_EQ(g->frames[1].number, 2);
  EXPECT_EQ(g->frames[2].number, 999);  // the highest frame number read
  EXPECT_EQ(FmGroup_FrameCount(0), 1);

  // Knob 1 chooses the group; stepping past the last frame answers -1.
  FmGroup_KnobMsg(1, 3);
  EXPECT_EQ(FmGroup_Current(), 2);
  EXPECT_EQ(FmGroup_StepFrame("1"), 0);
  EXPECT_EQ(FmGroup_StepFrame("1"), 0);
  EXPECT_EQ(FmGroup_StepFrame("1"), -1);
  EXPECT_EQ(FmGroup_Get(2)->current, 2u);
  EXPECT_EQ(KnobValue(3), 999);
  FmGroup_SeekFrame(2);
  EXPECT_EQ(FmGroup_Get(2)->current, 1u);
  EXPECT_EQ(FmGroup_Draw(10), 0);
  EXPECT_EQ(FmGroup_Press(1), -2) << "no sub file";
  EXPECT_EQ(FmGroup_Press(0), 0);
}

TEST_F(FmGroups, FrameNumbersReadFromTheSixthCharacterAndContinueWhereTheyCannot) {
  struct Case {
    std::vector<const char*> names;
    std::vector<std::vector<int32_t>> numbers;  // per group
  };
  const Case cases[] = {
      {{"Mimage001", "Mimage002", "Mimage010"}, {{1, 2, 10}}},
      {{"Mimage003", "Mimage0a"}, {{3, 4}}},                   // 0 after the first frame
      {{"Mimage-5", "Mimage-7", "Mimage007"}, {{0, 1, 7}}},    // out of range: first, then later
      {{"Mimage01", "Mimage1"}, {{1, 1}}},                     // both six characters or more
      {{"Mimag", "Mimage"}, {{0}, {0}}},                       // lengths 4 and 5 differ
  };
  for (const Case& c : cases) {
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(50);
    FMCtrl_FolderNameSenseMsg("1,F1");
    int32_t n = 1;
    for (const char* name : c.names) FMCtrl_FileNameSenseMsg((std::to_string(n++) + ",81," + name).c_str());
    std::string folders(static_cast<size_t>(2 * (n - 1)), '0');
    for (size_t i = 1; i < folders.size(); i += 2) folders[i] = '1';
    FMCtrl_FolderStatusMsg(0, folders.c_str());
    PostedMessages().clear();
    ASSERT_EQ(FmGroup_Build(1), 0) << c.names[0];
    std::vector<std::vector<int32_t>> got;
    for (int32_t g = 0; g < FmGroup_Count(); ++g) {
      got.emplace_back();
      for (uint32_t f = 0; f < FmGroup_Get(g)->count; ++f) got.back().push_back(FmGroup_Get(g)->frames[f].number);
    }
    EXPECT_EQ(got, c.numbers) << c.names[0];
    // The first group is announced with its first frame's main file.
    ASSERT_FALSE(PostedMessages().empty());
    EXPECT_EQ(PostedMessages().back().code, static_cast<uint32_t>(LMSG_FMREGSEL));
    EXPECT_STREQ(reinterpret_cast<const char*>(PostedMessages().back().c), c.names[0]);
  }
}

// The current group's frame is selected by its files: the main file (and in pair mode the sub
// file too), the sub file when there is no main; a change of pair mode only announces.
TEST_F(FmGroups, TheCurrentGroupIsSelectedByItsFiles) {
  FMCtrl_FolderNameSenseMsg("1,F1");
  Files({"Mpic001", "Spic001", "Sxyz001"}, 1);
  ASSERT_EQ(FmGroup_Build(1), 0);
  ASSERT_EQ(FmGroup_Count(), 2);
  struct Case {
    int32_t group, old_mode, new_mode;
    uint8_t main, sub;
    const char* announced;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 0, "Mpic001"}, {0, 1, 1, 1, 1, "Mpic001"}, {0, 0, 1, 0, 0, "Mpic001"},
      {1, 0, 0, 0, 1, "Sxyz001"}, {1, 1, 1, 0, 1, "Sxyz001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group << ": " << c.old_mode << " to " << c.new_mode);
    FmGroup_KnobMsg(1, c.group + 1);
    FmGroup_SetSelected(c.group, 2, 0);
    PostedMessages().clear();
    EXPECT_EQ(FmGroup_SelectCurrent(c.old_mode, c.new_mode), 0);
    EXPECT_EQ(FmGroup_Get(c.group)->main_selected, c.main);
    EXPECT_EQ(FmGroup_Get(c.group)->sub_selected, c.sub);
    ASSERT_FALSE(PostedMessages().empty());
    EXPECT_STREQ(reinterpret_cast<const char*>(PostedMessages().back().c), c.announced);
  }
}

// A scroll track position counts groups from 1 as knob 1 does; arrows step; the top stays inside.
// The group that shows a register's file is redrawn when its thumbnail arrives, sub files too.
TEST_F(FmGroups, ScrollingMovesTheTopGroupAndThumbnailsRedrawTheirGroup) {
  FMCtrl_FolderNameSenseMsg("1,F1");
  Files({"Maaa001", "Mbbb001", "Sbbb001", "Mccc001"}, 1);
  ASSERT_EQ(FmGroup_Build(1), 0);
  ASSERT_EQ(FmGroup_Count(), 3);
  const std::pair<int32_t, int32_t> moves[] = {{0, 2}, {2, 1}, {1, -1}, {0, 99}, {0, 0}};
  const int32_t tops[] = {1, 2, 1, 2, 0};
  for (size_t i = 0; i < std::size(moves); ++i) {
    SCOPED_TRACE(i);
    FmGroup_ScrollMsg(moves[i].first, moves[i].second);
    EXPECT_EQ(FmGroup_Current(), tops[i]);
    EXPECT_EQ(KnobValue(1), tops[i] + 1);
  }
  FmGroup_Draw(10);
  const FmGroup* bbb = FmGroup_Get(1);
  ASSERT_NE(bbb, nullptr);
  ASSERT_EQ(bbb->redraw, 0);
  FmGroup_MarkRegister(FMCtrl_GetStillReg(bbb->frames[0].still, 1));
  EXPECT_EQ(bbb->redraw, 1);
}

TEST_F(FmGroups, NoGroupGreysTheButtons) {
  EXPECT_EQ(FmGroup_Build(1), -1);
  EXPECT_EQ(KnobValue(1), 1);
  EXPECT_EQ(KnobValue(3), 0);
  EXPECT_EQ(page_test::ButtonOf(33)->inhibit, BT_GREYED);
  EXPECT_EQ(page_test::ButtonOf(49)->inhibit, BT_GREYED);
  EXPECT_EQ(FmGroup_StepFrame("1"), -1);
}

}  // namespace
