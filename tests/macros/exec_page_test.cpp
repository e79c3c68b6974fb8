// The Register Exec page: choosing and recalling a register, Run with the server's put and the
// events after it, the server's own run while the page is shown, the keys while it plays, the
// playing row, Stop and Rewind with their icons, the register list's marks and intervals, the
// progress line and the file-busy keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/list.h"
#include "framememory/file_jobs.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"
#include "tests/components/frame_support.h"
#include "tests/pages/page_harness.h"
#include "tests/support/macro_files.h"
#include "tests/support/macro_pages.h"

namespace {

using macro_test::OneTextEvents;
using Lines = std::vector<std::string>;

constexpr int32_t kRecallRun = 1, kRecall = 2, kEdit = 3, kRewind = 49, kRun = 50, kStop = 51;

class ExecPage : public page_test::PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    Page_InstallTable(macro_test::Pages());
    macro_test::LoadRegister(root_, 12, OneTextEvents({"put E#1\n", "put E#2\n", "put E#3\n"}));
    ASSERT_EQ(Show(MENU_MACRO_EXEC_PAGE), MENU_MACRO_EXEC_PAGE);
    Sent();
  }
  void TearDown() override {
    PageTest::TearDown();
    Page_InstallTable(nullptr);
  }
  // A press and release on a key without the ticks after it: what the next tick does is seen.
  void Press(int32_t id) {
    const Button* b = page_test::ButtonOf(id);
    ASSERT_NE(b, nullptr) << id;
    DispatchMessage(MSG_PRESS, b->x0 + 10, b->y0 + 10, 1, 0);
    DispatchMessage(MSG_RELEASE, b->x0 + 10, b->y0 + 10, 0, 0);
  }
  // A touch on a row of list 1 (registers) or list 3 (commands), scrolled into view first.
  void TouchRow(int32_t list, int32_t row) {
    const int32_t x = list == 1 ? 100 : 345, y = list == 1 ? 98 : 250;
    List_SetTopRow(list, row);
    Touch(x + 10, macro_test::RowY(y, 0));
  }
  // Ticks of 10 ms until a line is sent (at most `ticks`); the lines of that tick.
  Lines TickUntilSent(int ticks = 100) {
    for (int i = 0; i < ticks; ++i) {
      Tick(10);
      Lines lines = Sent();
      if (!lines.empty()) return lines;
    }
    return {};
  }
  static bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
  static std::string Cell(int32_t list, int32_t column, int32_t row) {
    const char* text = List_GetCell(list, column, row);
    return text ? text : "";
  }
};

TEST_F(ExecPage, ChoosingARegisterRelabelsTheRecallKeysAndRecallMakesItCurrent) {
  TouchRow(1, 11);
  EXPECT_EQ(page_test::LabelOf(kRecallRun), "Recall &\nRun 12");
  EXPECT_EQ(page_test::LabelOf(kRecall), "Recall\n 12");
  EXPECT_EQ(MenuMacroState.selected_register, 12);
  EXPECT_EQ(MenuMacroState.current_register, 0);
  EXPECT_TRUE(Greyed(kRun));  // no current register: nothing to run
  MenuMacroState.run_position = 3;
  TouchButton(kRecall);
  EXPECT_EQ(MenuMacroState.current_register, 12);
  EXPECT_EQ(MenuMacroState.run_position, 1);
  EXPECT_FALSE(Greyed(kRun));
  EXPECT_FALSE(Greyed(kRewind));
  EXPECT_TRUE(Greyed(kStop));
  // List 2 shows the current register, the run position and the interval; list 3 its commands.
  EXPECT_EQ(Cell(2, 0, 0), "Current Menu Macro Register");
  EXPECT_EQ((Lines{Cell(2, 0, 1), Cell(2, 1, 1), Cell(2, 2, 1)}), (Lines{"12", "1/3", "0.5 Sec"}));
  EXPECT_EQ((Lines{Cell(3, 0, 0), Cell(3, 1, 0), Cell(3, 2, 0)}), (Lines{"  1", "  1", "E#1\n"}));
  EXPECT_EQ(List_GetRowCount(3), 3);
  // The knob chooses a register too.
  DispatchMessage(LMSG_KNOBVAR, 1, 5, 1, 0);
  Tick();
  EXPECT_EQ(MenuMacroState.selected_register, 5);
  EXPECT_EQ(List_GetCurrentRow(1), 4);
  EXPECT_EQ(MenuMacroState.current_register, 12);
}

TEST_F(ExecPage, RunSendsTheRunPutAtTheNextTickThenTheEventsMarkingEachRow) {
  TouchRow(1, 11);
  TouchButton(kRecall);
  Sent();
  Press(kRun);
  EXPECT_TRUE(Sent().empty());
  Tick(10);
  EXPECT_EQ(Sent(), Lines{"put Info@Menu Macro@Run#12"});
  EXPECT_EQ(MenuMacroPlaying, 1);
  for (int32_t id : {kRecallRun, kRecall, kEdit, kRewind, kRun}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_FALSE(Greyed(kStop));
  // The server's echo arrives while it plays and starts nothing.
  Push("Info@Menu Macro@Run#12");
  for (int32_t row = 0; row < 3; ++row) {
    EXPECT_EQ(TickUntilSent(), Lines{"put E#" + std::to_string(row + 1)}) << row;
    EXPECT_EQ(List_GetCellAttr(3, 0, row), 3) << row;
    if (row > 0) {
      EXPECT_EQ(List_GetCellAttr(3, 0, row - 1), 0) << row;
    }
  }
  EXPECT_TRUE(TickUntilSent(60).empty());
  EXPECT_EQ(MenuMacroPlaying, 0);
  EXPECT_EQ(MenuMacroState.run_position, 1);  // a natural end rewinds
  EXPECT_EQ(List_GetCellAttr(3, 0, 2), 0);
  EXPECT_FALSE(Greyed(kRun));
  EXPECT_TRUE(Greyed(kStop));
}

// The server's run of a register while the page is shown: the page rewinds its list and knobs at
// once and starts the playback at its next tick, without a put of its own (the server already
// knows).
TEST_F(ExecPage, TheServersRunRewindsThePageAndPlaysAtTheNextTickWithoutThePut) {
  TouchRow(1, 11);
  TouchButton(kRecall);
  TouchRow(3, 2);
  double seconds = 1.5;
  DispatchMessage(LMSG_KNOBFVAR, 4, reinterpret_cast<intptr_t>(&seconds), 1, 0);
  Tick();
  ASSERT_EQ(MenuMacroState.run_position, 3);
  Sent();
  Push("Info@Menu Macro@Run#12");
  EXPECT_EQ(MenuMacroPlaying, 0);
  EXPECT_EQ(MenuMacroState.run_position, 1);
  EXPECT_EQ(MenuMacroState.run_interval, 500);
  EXPECT_EQ(List_GetCurrentRow(3), 0);
  EXPECT_EQ(page_test::KnobWithId(3)->value, 1.0);
  EXPECT_EQ(page_test::KnobWithId(4)->value, 0.5);
  Tick(10);
  EXPECT_EQ(MenuMacroPlaying, 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TickUntilSent(), Lines{"put E#1"});
  EXPECT_EQ(List_GetCellAttr(3, 0, 0), 3);
}

TEST_F(ExecPage, StopKeepsTheRunPositionAndRunContinuesFromThere) {
  TouchRow(1, 11);
  TouchButton(kRecallRun);  // recalls and runs
  EXPECT_EQ(MenuMacroState.current_register, 12);
  Lines sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.front(), "put Info@Menu Macro@Run#12");
  EXPECT_EQ(sent.back(), "put E#1");
  Press(kStop);
  Tick(10);
  EXPECT_EQ(MenuMacroPlaying, 0);
  EXPECT_EQ(MenuMacroState.run_position, 2);
  EXPECT_EQ(Cell(2, 1, 1), "2/3");
  Press(kRun);
  EXPECT_EQ(TickUntilSent(), Lines{"put Info@Menu Macro@Run#12"});
  EXPECT_EQ(TickUntilSent(), Lines{"put E#2"});
  Press(kStop);
  Tick(10);
  // Rewind goes back to the first command; a touched row of list 3 picks where to start.
  TouchButton(kRewind);
  EXPECT_EQ(MenuMacroState.run_position, 1);
  TouchRow(3, 2);
  EXPECT_EQ(MenuMacroState.run_position, 3);
  EXPECT_EQ(Cell(2, 1, 1), "3/3");
}

// Rewind, Run and Stop show their transport icons on the execute key, greyed or not.
TEST_F(ExecPage, TheTransportKeysShowTheirIcons) {
  TouchRow(1, 11);
  TouchButton(kRecall);
  const struct {
    int32_t id, image, dx, dy;
  } kIcons[] = {{kRewind, IMG_icon_rew, 30, 48}, {kRun, IMG_icon_play, 38, 48}, {kStop, IMG_icon_stop, 35, 49}};
  for (const auto& c : kIcons) {
    const Button* b = page_test::ButtonOf(c.id);
    ASSERT_NE(b, nullptr);
    SDL_Surface* icon = Graphics_Image(c.image);
    ASSERT_NE(icon, nullptr);
    const int32_t x = b->x0 + c.dx, y = b->y0 + c.dy;
    EXPECT_EQ(DiffFromDrawing(x, y, x + icon->w - 1, y + icon->h - 1, [&] { Picture(c.image, x, y); }), 0) << c.id;
    EXPECT_GT(DiffFromDrawing(x, y, x + icon->w - 1, y + icon->h - 1, [&] { Picture(IMG_EXE_dis, b->x0, b->y0); }), 0)
        << c.id;
  }
}

TEST_F(ExecPage, EmptyRegistersAndTheIntervalMark) {
  EXPECT_EQ(Cell(1, 2, 4), "E");
  EXPECT_EQ(Cell(1, 3, 4), "0.5 ");
  EXPECT_EQ(List_GetCellAttr(1, 1, 4), 1);
  EXPECT_EQ(Cell(1, 2, 11), " ");
  EXPECT_EQ(List_GetCellAttr(1, 1, 11), 0);
  TouchRow(1, 11);
  TouchButton(kRecall);
  double seconds = 1.5;
  DispatchMessage(LMSG_KNOBFVAR, 4, reinterpret_cast<intptr_t>(&seconds), 1, 0);
  Tick();
  EXPECT_EQ(MenuMacroState.run_interval, 1500);
  EXPECT_EQ(Cell(2, 2, 1), "1.5 Sec");
  EXPECT_EQ(List_GetCellAttr(2, 2, 1), 3);
  seconds = 0.5;
  DispatchMessage(LMSG_KNOBFVAR, 4, reinterpret_cast<intptr_t>(&seconds), 1, 0);
  Tick();
  EXPECT_EQ(List_GetCellAttr(2, 2, 1), 0);
  // An empty current register counts 0/0.
  TouchRow(1, 4);
  TouchButton(kRecall);
  EXPECT_EQ(Cell(2, 1, 1), "0/0");
  EXPECT_TRUE(Greyed(kRun));
  EXPECT_TRUE(Greyed(kRewind));
}

TEST_F(ExecPage, AFileOperationGreysThePlaybackKeys) {
  TouchRow(1, 11);
  TouchButton(kRecall);
  ASSERT_EQ(File_SetBusy(0, 1), 0);
  MenuMacroExec_Refresh(MENU_MACRO_EXEC_KEYS);
  Tick();
  for (int32_t id : {kRecallRun, kRecall, kRewind, kRun, kStop}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_FALSE(Greyed(kEdit));  // the current register is the selected one
  File_SetBusy(0, 0);
}

TEST_F(ExecPage, TheEditKeyOpensTheEditorOnTheSelectedRegister) {
  TouchRow(1, 4);
  const Button* edit = page_test::ButtonOf(kEdit);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->x0, 602);
  EXPECT_EQ(edit->y0, 100);
  EXPECT_EQ(page_test::LabelOf(kEdit), "Menu\nMacro\nEdit");
  DispatchMessage(MSG_PRESS, 612, 110, 1, 0);
  DispatchMessage(MSG_RELEASE, 612, 110, 0, 0);
  EXPECT_EQ(RequestedPageId, MENU_MACRO_EDITOR_REQUEST);
  Pass();
  EXPECT_EQ(CurrentPageId, MENU_MACRO_EDITOR_PAGE);
  EXPECT_EQ(MenuMacroEditorOn, 1);
  EXPECT_EQ(MenuMacroState.current_register, 5);
  // Back on Register Exec the editor limits the keys to the edit key of its register.
  ASSERT_EQ(Show(MENU_MACRO_EXEC_PAGE), MENU_MACRO_EXEC_PAGE);
  for (int32_t id : {kRecallRun, kRecall, kRewind, kRun, kStop}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_FALSE(Greyed(kEdit));
  TouchRow(1, 11);
  EXPECT_TRUE(Greyed(kEdit));
}

}  // namespace
