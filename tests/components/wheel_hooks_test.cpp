// The wheel over a list, a path editor and a DME pattern grid through the running main loop: the
// wheel step becomes a press on the component's scroll arrow, which moves it.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/dme_pattern.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/path_editor.h"
#include "core/app.h"
#include "core/control_link.h"
#include "core/devices.h"
#include "core/pages.h"
#include "core/settings.h"
#include "tests/support/fixtures.h"
#include "tests/support/in_process.h"
#include "tests/support/scripted_peers.h"

namespace {

const ListRecord kList[] = {
    {1, 2, 10, 100, 80, {"No", "Name"}, {60, 200}, {1, 999}, 0, 1, 0, 80, 330, 0},
    {0},
};
const PathEditRecord kPath[] = {
    {"M/E-1", 1, 1, 1, 0, "~@All@", 0}, {"A", 1, 1, 1, 0, "~@A@", 0}, {"B", 1, 1, 1, 0, "~@B@", 0},
    {"C", 1, 1, 1, 0, "~@C@", 0},       {"D", 1, 1, 1, 0, "~@D@", 0}, {"E", 1, 1, 1, 0, "~@E@", 0},
    {"F", 1, 1, 1, 0, "~@F@", 0},       {"G", 1, 1, 1, 0, "~@G@", 0}, {"H", 1, 1, 1, 0, "~@H@", 0},
    {"I", 1, 1, 1, 0, "~@I@", 0},       {"J", 1, 1, 1, 0, "~@J@", 0}, {"K", 1, 1, 1, 0, "~@K@", 0},
    {nullptr},
};
const PageRecord kPages[] = {
    {0x32E10000, {"Misc", "List"}, {{KIND_LIST, kList, 0}}},
    {0x61130401, {"Key Frame", "Path", "M/E-1"}, {{KIND_PATH_EDITOR, kPath, 0}}},
    {0x11620000, {"M/E-1", "DME Wipe", "2ch"}, {{KIND_DME_PATTERN, &DmePatternRecords[7], 0}}},
    {0x00110000, {"Top"}, {}},
    {PAGE_TABLE_END, {}, {}},
};

class WheelThroughTheMainLoop : public InProcessProgramTest {
 protected:
  void SetUp() override {
    Prepare("LogFileName=/var/log/md2.log\nChatteringTime=130\n");
    Page_InstallTable(kPages);
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    SkipStartupPane();
  }
  void Go(uint32_t page) {
    RequestedPageId = page;
    App_Pass();
    ASSERT_EQ(CurrentPageId, page);
    App_Pass();
  }
  // A wheel notch as SDL reports it: the button goes down and up again.
  void Wheel(uint8_t button, uint16_t x, uint16_t y) {
    clock_.Advance(200);
    SDL_Event e = {};
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.type = SDL_MOUSEBUTTONDOWN;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    App_Pass();
    App_Pass();
  }
};

TEST_F(WheelThroughTheMainLoop, TheWheelOverAListStepsItsMarkedRow) {
  Go(0x32E10000);
  static const char* const kNames[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
  for (int32_t r = 0; r < 12; ++r) List_SetCell(1, 1, r, kNames[r]);
  List_SetCurrentRow(1, 5);
  Wheel(SDL_BUTTON_WHEELUP, 200, 150);
  EXPECT_EQ(List_GetCurrentRow(1), 4);
  Wheel(SDL_BUTTON_WHEELDOWN, 380, 200);  // over the scroll bar (x 362..407)
  EXPECT_EQ(List_GetCurrentRow(1), 5);
  Wheel(SDL_BUTTON_WHEELDOWN, 600, 500);  // beside the list: nothing
  EXPECT_EQ(List_GetCurrentRow(1), 5);
}

TEST_F(WheelThroughTheMainLoop, TheWheelOverThePathEditorScrollsItsRows) {
  SYS_DMEReference = 0x01;
  Go(0x61130401);
  ASSERT_EQ(PathEdit_RowCount, 12);
  Wheel(SDL_BUTTON_WHEELDOWN, 300, 300);
  EXPECT_EQ(PathEdit_ScrollPos, 1);
  Wheel(SDL_BUTTON_WHEELUP, 300, 300);
  EXPECT_EQ(PathEdit_ScrollPos, 0);
}

TEST_F(WheelThroughTheMainLoop, TheWheelOverTheDmePatternGridScrollsIt) {
  Go(0x11620000);
  // "Page Turn /\nRoll" (slot 6, 47 patterns) has rows enough to scroll.
  DmePattern_Group = 6;
  Go(0x00110000);
  Go(0x11620000);
  Wheel(SDL_BUTTON_WHEELDOWN, 300, 200);
  EXPECT_EQ(DmePattern_Scroll, 5);
  Wheel(SDL_BUTTON_WHEELUP, 300, 200);
  EXPECT_EQ(DmePattern_Scroll, 0);
}

}  // namespace
