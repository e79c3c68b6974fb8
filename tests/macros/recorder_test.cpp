// The menu-macro recorder: the record filter on every queued line, events grouped by touch through
// the main loop, the working list's limits, the display form of a text and the status box.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "components/knobs.h"
#include "core/app.h"
#include "core/devices.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/pages/page_harness.h"
#include "tests/pages/status/render_check.h"
#include "tests/support/log_echo.h"
#include "tests/support/macro_files.h"

namespace {

using Events = std::vector<std::vector<std::string>>;

Events WorkList() { return macro_test::Texts(MenuMacroState.work_list); }
// The pending event is a single global event, not a list, hence the address. It goes on taking
// commands when the working list refuses them.
Events Pending() { return macro_test::Texts(&MenuMacroPending); }

// The editor on in Auto Insert mode: every action becomes an event of the working list.
void EditorAutoInsert() {
  // Sets the globals directly instead of opening the editor's page, so recording into the working
  // list can be tested from any page.
  MenuMacroEditorOn = 1;
  MenuMacroAutoInsert = 1;
  MenuMacroState.current_register = 1;
}

// ---- Record filter ----------------------------------------------------------------------------------

const PageRecord kFilterPages[] = {
    {0x25120000, {"Frame Mem", "File"}, {}},
    {0x33000000, {"Status"}, {}},
    {PAGE_TABLE_END, {}, {}},
};

struct FilterCase {
  const char* line;  // as queued, without its line end
  // The page on show when the line is queued. Some lines are refused or recorded by the page they
  // come from.
  uint32_t page;
  int32_t unrestrict;
  // -1 refuses the line, 0 records it, and 1 is the answer for a pause line, which is recorded
  // too.
  int32_t result;
};

// The Delete Thumbnail line stands here twice: it passes on its own page, 0x25120000, and is
// refused on the status page. The lines with Unrestrict on show that it lifts refusals, but not
// the one for SubMenuSite.
const FilterCase kFilterCases[] = {
    {"put TopMenu@SubMenuSite#1", 0x33000000, 0, -1},
    {"put Engineering Setup@Switcher@Input@Phase#1", 0x33000000, 0, 0},
    {"put Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format#1", 0x33000000, 0, -1},
    {"put Engineering Setup@System@Format#1", 0x33000000, 0, -1},
    {"default Engineering Setup@System@X", 0x33000000, 0, 0},
    {"read A@B", 0x33000000, 0, -1},
    {"add A@B", 0x33000000, 0, -1},
    {"remove A@B", 0x33000000, 0, -1},
    {"Event@Pause Set#1.0", 0x33000000, 0, 1},
    {"put Frame Mem@File@Delete Thumbnail@Single#Mx", 0x25120000, 0, 0},
    {"put Frame Mem@File@Delete Thumbnail@Single#Mx", 0x33000000, 0, -1},
    {"put File@X#1", 0x33000000, 1, 0},
    {"put Engineering Setup@System@X#1", 0x33000000, 1, 0},
    {"put TopMenu@SubMenuSite#1", 0x33000000, 1, -1},
    {"put Info@Menu Macro@Run#3", 0x33000000, 0, -1},
    {"put Frame Mem@Clip@Rename#1", 0x33000000, 0, -1},
};

class RecordFilter : public page_test::PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    NewFrameMemoryMode = 1;  // as the program runs: the 0x25 pages are the frame-memory pages
    Page_InstallTable(kFilterPages);
  }
};

TEST_F(RecordFilter, EveryQueuedLinePassesTheFilter) {
  for (const FilterCase& c : kFilterCases) {
    // The page must be on show before the filter is asked, because the answer can depend on it.
    ASSERT_EQ(Show(c.page), c.page) << c.line;
    MenuMacroUnrestrict = c.unrestrict;
    // The filter is given the line with its line end and Net_SendCommand without it. The stored
    // text has it again, which is why the last comparison uses this form.
    const std::string line = std::string(c.line) + "\n";
    EXPECT_EQ(MenuMacro_Filter(line.c_str()), c.result) << c.line;
    // The same line is then queued for real. Comparing the pending event before and after shows
    // that the queue obeys the filter's answer.
    const Events before = Pending();
    Net_SendCommand(c.line);
    const Events after = Pending();
    if (c.result < 0) {
      EXPECT_EQ(after, before) << c.line;
    } else {
      ASSERT_FALSE(after.empty()) << c.line;
      // No touch comes between these lines, so they may gather in one pending event; the newest
      // text is its last.
      EXPECT_EQ(after[0].back(), line) << c.line;
    }
  }
}

// Each of the 46 excluded fragments refuses a put line that holds it (a fragment without "put " also
// further into the path); with Unrestrict on they are recorded but for the SubMenuSite one.
TEST_F(RecordFilter, EveryExcludedFragmentIsRefused) {
  // Fragments that begin with "put " are matched at the start of a line, the others anywhere in
  // it.
  const char* const kFragments[] = {
      "Engineering Setup@System", "Frame Mem@External HDD", "put Device@DDR/VTR@File List",
      "put Engineering Setup@System", "put Engineering Setup@Panel@Maintenance", "put File@", "put Frame Mem@File",
      "put Frame Mem@Folder", "put Info@Active Indicator@", "put Info@Operation Setup Data@SRAM Map KeyCode",
      "put Info@Operation Setup Data@Group Name", "put Info@Operation Setup Data@Shortcut Name",
      "put Info@Status Report", "put Info@System Setup Data", "put Info@Initial Read Status",
      "put Info@Menu Macro@Report", "put Info@Self Diagnosis Notice@", "put Info@Menu Macro@Run",
      "put Info@Auto Load@", "put Info@Operation Setup Data@Screen Saver", "put Info@Operation Setup Data@Touch Buzz",
      "put Info@Operation Setup Data@Initial Menu Set", "put Info@Operation Setup Data@Import Path", "put Macro@",
      "put Option@Debug", "put Register@All Delete@Effect", "put TopMenu@SubMenuSite", "put 16@Frame Mem@Status",
      "put 32@Frame Mem@Status", "put Device@GPI Timeline@Tally Back", "put Device@P-BUS Timeline@Tally Back",
      "put Device@DDR/VTR@Cueup&Play@Tally Back", "Device@DDR/VTR@Timeline@Tally Back",
      "Engineering Setup@DME@Device Interface@DME2 GPI Input@GPI Enable",
      "Info@Operation Setup Data@Timeline Region Display", "Info@Operation Setup Data@Timeline Region Priority",
      "Engineering Setup@Panel@Config@10 Key Region Assign@Wdr", "Engineering Setup@Panel@Xpt Assign@Button Enable",
      "Frame Mem@Clip@Delete", "Frame Mem@Clip@Rename", "Info@Operation Setup Data@Auto Load",
      "Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format",
      "Engineering Setup@Switcher@Output@FC Adjust@FC Signal Format", "Frame Mem@Clip@Auto Extract",
      "put Info@Operation Setup Data@Mouse Wheel Direction", "put Info@Operation Setup Data@Mouse Slider Control"};
  // Stops the build when a fragment is added or dropped without the count being changed too.
  static_assert(sizeof kFragments / sizeof kFragments[0] == 46, "the 46 fragments");
  ASSERT_EQ(Show(0x33000000), 0x33000000u);
  for (const char* f : kFragments) {
    const bool put = std::strncmp(f, "put ", 4) == 0;
    // A fragment without "put " is moved behind another path element: "Frame Mem@Clip@Delete" is
    // tried as "put Test@Frame Mem@Clip@Delete@X#1".
    const std::string line = (put ? std::string(f) : "put Test@" + std::string(f)) + "@X#1\n";
    MenuMacroUnrestrict = 0;
    EXPECT_EQ(MenuMacro_Filter(line.c_str()), -1) << line;
    MenuMacroUnrestrict = 1;
    // With Unrestrict on the same lines give 0, apart from the SubMenuSite one, which stays at -1.
    EXPECT_EQ(MenuMacro_Filter(line.c_str()), std::strstr(f, "TopMenu@SubMenuSite") ? -1 : 0) << line;
  }
  MenuMacroUnrestrict = 0;
  EXPECT_EQ(MenuMacro_Filter("put Test@Info@Self Diagnosis Notice@X#1\n"), 0);  // a put fragment at the start only
}

// ---- Events by touch ------------------------------------------------------------------------------

constexpr uint32_t kTouchPage = 0x32110000;
// The key is a square whose edges count as inside. The tests touch it at 250,250, its middle.
constexpr int32_t kKeyX0 = 200, kKeyY0 = 200, kKeyX1 = 300, kKeyY1 = 300;

// The page procedure is a plain function and can't hold a test's data, so the lines reach it
// through these statics. They outlive a test: each test that touches the key sets the press lines
// itself.
std::vector<std::string>& PressLines() {
  static std::vector<std::string> lines;
  return lines;
}
std::vector<std::string>& ReleaseLines() {
  static std::vector<std::string> lines;
  return lines;
}

bool OnKey(intptr_t x, intptr_t y) { return x >= kKeyX0 && x <= kKeyX1 && y >= kKeyY0 && y <= kKeyY1; }

// A key that queues its lines on press and on release, and a page knob whose value it puts.
int32_t TouchPageProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // For press and release a and b are the position of the touch; for the knob message below they
  // are the knob's id and its new value.
  if (code == MSG_PRESS && OnKey(a, b))
    for (const std::string& l : PressLines()) Net_SendCommand(l.c_str());
  if (code == MSG_RELEASE && OnKey(a, b))
    for (const std::string& l : ReleaseLines()) Net_SendCommand(l.c_str());
  if (code == LMSG_KNOBVAR && a == 1) Net_SendCommandF("put Test@Knob#%d", static_cast<int>(b));
  return 0;
}
int32_t TouchPageInit(int32_t) { return 0; }
const PageProcPair kTouchPagePair = {TouchPageProc, TouchPageInit};
const KnobRecord kTouchKnobs[] = {{1, "Knob", 16, 0, 100, "LOCAL@Test@Knob", 0}, {0}};
const PageRecord kTouchPages[] = {
    {kTouchPage, {"Misc"}, {{KIND_KNOBS, kTouchKnobs, 0}, {KIND_PAGE_CODE, &kTouchPagePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

// Runs the whole program, so TouchCount moves with real presses and releases instead of being
// raised by hand.
class TouchEvents : public home_test::ProgramTest {
 protected:
  // The test's table replaces the installed one after Start and before Show, so that kTouchPage
  // can be found.
  void StartOnTouchPage() {
    Start();
    Page_InstallTable(kTouchPages);
    Show(kTouchPage);
  }
  void TouchKey(int times = 1) {
    for (int i = 0; i < times; ++i) Touch(250, 250);
  }
};

struct TouchCase {
  const char* name;
  std::vector<std::string> press, release;
  int touches;
  bool pause_auto_insert;
  Events work_list;
};

// The numbers run from 0 to n - 1, and the lines have no line end, as Net_SendCommand takes them.
std::vector<std::string> Numbered(const std::string& head, int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) lines.push_back(head + std::to_string(i));
  return lines;
}

// A release's commands come after the count has moved on, so they open the next event and the
// following press joins them. Two touches therefore give three events: the first press, the first
// release with the second press, and the last release.
TEST_F(TouchEvents, TheCommandsOfOneTouchFormOneEvent) {
  // The texts as stored, with line ends. An event holds at most 255 texts, so of 256 commands in
  // one press the last one opens a second event.
  std::vector<std::string> full;
  for (const std::string& l : Numbered("put A#", 256)) full.push_back(l + "\n");
  // A Position line gets a pause of 0.5 although Pause Auto Insert is off. With it on, a pause of
  // the set 1.2 follows the put line and none follows the default line.
  const TouchCase cases[] = {
      {"press and release", {"put A#1", "put A#2"}, {"put R#1"}, 2, false,
       {{"put A#1\n", "put A#2\n"}, {"put R#1\n", "put A#1\n", "put A#2\n"}, {"put R#1\n"}}},
      {"position", {"put A@Position#1,2"}, {}, 1, false, {{"put A@Position#1,2\n", "Event@Pause Set#0.5\n"}}},
      {"pause auto insert", {"put A#1", "default A@B"}, {}, 1, true,
       {{"put A#1\n", "Event@Pause Set#1.2\n", "default A@B\n"}}},
      {"256 texts", Numbered("put A#", 256), {}, 1, false,
       {std::vector<std::string>(full.begin(), full.end() - 1), {full.back()}}},
  };
  StartOnTouchPage();
  for (const TouchCase& c : cases) {
    // The cases share one running program. The old events are freed and the cursor goes back to 0,
    // so that it does not count into a list that is gone.
    MenuMacro_FreeEvents(&MenuMacroState.work_list);
    MenuMacroState.cursor = 0;
    ++TouchCount;  // the last release's action is over
    PressLines() = c.press;
    ReleaseLines() = c.release;
    MenuMacroState.pause_auto_insert = c.pause_auto_insert;
    MenuMacroState.pause_time = 1.2;
    EditorAutoInsert();
    TouchKey(c.touches);
    // Recording into the working list ends before the comparison, so nothing is added between the
    // cases.
    MenuMacroEditorOn = 0;
    EXPECT_EQ(WorkList(), c.work_list) << c.name;
  }
}

TEST_F(TouchEvents, EachRecordedLineIsLogged) {
  StartOnTouchPage();
  PressLines() = {"put A#1"};
  // Read before the touch, because the release raises the count and the log line carries the value
  // that held at the press.
  const int32_t touch = TouchCount;
  TouchKey();
  char expected[128];
  // The page id is padded to eight places, and the line end before the bracket belongs to the
  // recorded text.
  std::snprintf(expected, sizeof expected, "* Macro Event * Page[%8X], TouchCount[%d], Cmd [put A#1\n] ", kTouchPage,
                touch);
  EXPECT_NE(LogText().find(expected), std::string::npos);
  EXPECT_NE(LogText().find("* DME   EVENT * SYS_DMEChannel[0] / SYS_DMEReference[0] "), std::string::npos);
}

TEST_F(TouchEvents, APageKnobsValueIsNotRecorded) {
  StartOnTouchPage();
  PressLines() = {"put A#1"};
  TouchKey();
  const Events before = Pending();
  clock_.Advance(kTouchGapMs);
  PushMouse(SDL_MOUSEBUTTONDOWN, 750, 150, SDL_BUTTON_WHEELUP);  // a turn of knob 1
  Pass(3);
  const std::vector<std::string> sent = Sent();
  // The knob's command does go out, once. It is missing from the pending event alone, so sending
  // and recording are separate here.
  EXPECT_EQ(home_test::Starting(sent, "put Test@Knob#").size(), 1u);
  EXPECT_EQ(Pending(), before);
  // The hold is back at 0 once the knob has been handled; it must not stay set for the commands
  // that follow.
  EXPECT_EQ(MenuMacroRecordHold, 0);
}

// ---- Working list ---------------------------------------------------------------------------------

class WorkingList : public page_test::PageTest {
 protected:
  // One action of its own.
  static void Action(const std::string& line) {
    // Raising the count by hand stands for a new touch, so the line starts an event of its own
    // without the main loop running.
    ++TouchCount;
    Net_SendCommand(line.c_str());
  }
};

TEST_F(WorkingList, HoldsNinetyNineEvents) {
  EditorAutoInsert();
  // 98 events leave room for exactly one more: "put B#1" becomes the 99th and "put C#1" is turned
  // away.
  for (int i = 0; i < 98; ++i) Action("put A#" + std::to_string(i));
  EXPECT_EQ(MenuMacroState.event_count, 98);
  Action("put B#1");
  EXPECT_EQ(MenuMacroState.added, 1);
  EXPECT_EQ(MenuMacroState.event_count, 99);
  Action("put C#1");
  // added speaks for the latest action alone, so it falls back to 0 while the count stays at 99.
  EXPECT_EQ(MenuMacroState.added, 0);
  EXPECT_EQ(MenuMacroState.event_count, 99);
  const Events list = WorkList();
  ASSERT_EQ(list.size(), 99u);
  EXPECT_EQ(list.back(), std::vector<std::string>{"put B#1\n"});
  EXPECT_EQ(Pending(), (Events{{"put C#1\n"}}));  // the pending event still takes the action
}

TEST_F(WorkingList, CommandLimitsRefuseAnAdd) {
  struct Case {
    const char* name;
    // Set by hand as a command count, without events, since the limit goes by the count.
    uint32_t other_commands;  // held by register 2
    // 31 events of 255 commands make 7905, while 31 is far below the 99 events allowed, so it is
    // the command limit that refuses the add.
    int events_of_255;        // already in the working list
    int32_t added;
  } cases[] = {
      {"room", 9998, 0, 1},
      {"all registers full", 9999, 0, 1},
      {"all registers at 10000", 10000, 0, 0},
      {"working list at 7905", 0, 31, 0},
  };
  for (const Case& c : cases) {
    MenuMacro_FreeEvents(&MenuMacroState.work_list);
    MenuMacroState.cursor = 0;
    // With 9999 commands held the add is still taken; with 10000 it is refused.
    MenuMacroRegisters[1].command_count = c.other_commands;
    EditorAutoInsert();
    std::vector<std::string> lines = Numbered("put A#", 255);
    for (int e = 0; e < c.events_of_255; ++e) {
      // One new touch for each batch of 255, so every batch fills one event to its last place.
      ++TouchCount;
      for (const std::string& l : lines) Net_SendCommand(l.c_str());
    }
    Action("put Z#1");
    EXPECT_EQ(MenuMacroState.added, c.added) << c.name;
  }
}

TEST_F(WorkingList, AnEventNeverPassesItsLengthField) {
  EditorAutoInsert();
  ++TouchCount;
  // "put A#" is 6 letters and the filling 994; the line end and the closing zero bring the 1000 to
  // 1002.
  const std::string long_line = "put A#" + std::string(994, 'x');  // 1002 bytes stored
  for (int i = 0; i < 70; ++i) Net_SendCommand(long_line.c_str());
  const Events list = WorkList();
  ASSERT_EQ(list.size(), 2u);
  // 65 texts take 65130 bytes and a 66th would make 66132, past the 65535 that 16 bits hold. The
  // remaining 5 of the 70 open a second event although the touch is the same.
  EXPECT_EQ(list[0].size(), 65u);
  EXPECT_EQ(list[1].size(), 5u);
  // The length counts line ends and closing zeros, and must agree with the count in both events
  // after the split.
  for (const MenuMacroEvent* e = MenuMacroState.work_list; e; e = e->next) EXPECT_EQ(e->length, e->count * 1002);
}

// Refuses every request, so an event can get no room for a text.
void* NoMemory(void*, size_t) { return nullptr; }

TEST_F(WorkingList, WithoutMemoryTheCommandIsDroppedAndLoggedOnce) {
  std::string log = LogEcho([] {
    // The replacement is global. It is taken back inside the same function, so that no later test
    // runs without memory.
    MenuMacro_SetReallocator(NoMemory);
    Action("put A#1");
    Action("put A#2");
    // A failed command leaves no half-made entry behind: the count is still 0.
    EXPECT_EQ(MenuMacroPending.count, 0);
    // With the normal reallocator back the next action is recorded, so the failure leaves nothing
    // blocked.
    MenuMacro_SetReallocator(nullptr);
    Action("put A#3");
  });
  // Two commands are dropped and one line is logged, which keeps a lasting shortage from filling
  // the log.
  EXPECT_EQ(Occurrences(log, "no memory for the pending event"), 1);
  EXPECT_EQ(Pending(), (Events{{"put A#3\n"}}));
}

TEST_F(WorkingList, DisplayFormsOfTheTexts) {
  // One new touch for both lines, so they become texts 1 and 2 of the same pending event.
  ++TouchCount;
  Net_SendCommand("put A@B#1");
  Net_SendCommand("default A@B");
  // Mode 0 gives the text as stored. Mode 1 drops "put " and turns "default A@B" into
  // "A@B#default". The length returned is that of the whole form whatever the offset: from offset
  // 4 the buffer gets "default", yet the answer is 11. An n of 0 or past the last text gives an
  // empty form and 0.
  struct Case {
    int32_t mode, n;
    size_t offset;
    const char* form;
    int32_t length;
  } cases[] = {
      {0, 1, 0, "put A@B#1\n", 10},    {1, 1, 0, "A@B#1\n", 6},  {1, 2, 0, "A@B#default", 11},
      {1, 2, 4, "default", 11},        {1, 2, 20, "", 11},       {0, 2, 0, "default A@B\n", 12},
      {1, 3, 0, "", 0},                {1, 0, 0, "", 0},
  };
  for (const Case& c : cases) {
    // The buffer starts with other text, so the empty results show that the function writes the
    // ending zero even when there is nothing to copy.
    char text[64] = "junk";
    EXPECT_EQ(MenuMacro_GetEventText(c.mode, c.n, &MenuMacroPending, text, c.offset, sizeof text), c.length);
    EXPECT_STREQ(text, c.form);
  }
  Net_SendCommand("Event@Pause Set#2.5");  // a pause stays as it is
  char text[64];
  // The 20 are the 19 letters of the pause and its line end; mode 1 takes nothing off.
  EXPECT_EQ(MenuMacro_GetEventText(1, 1, &MenuMacroPending, text, 0, sizeof text), 20);
  EXPECT_STREQ(text, "Event@Pause Set#2.5\n");
}

// ---- Status box ------------------------------------------------------------------------------------

TEST_F(WorkingList, TheStatusBoxShowsRegisterEventAndRemainingRoom) {
  EditorAutoInsert();
  MenuMacroState.current_register = 7;
  // Register 7 has no name of its own. InitNames gives it MMCR7 and CopyInfo then takes that into
  // the snapshot, so they run in this order.
  MenuMacro_InitNames();
  MenuMacro_CopyInfo();
  for (int i = 0; i < 5; ++i) Action("put A#" + std::to_string(i));
  MenuMacroState.current_command = 3;
  MenuMacro_StatusText();
  // Draws the expected box by hand and compares it within this rectangle. Ground, picture and
  // texts go on in that order because each covers what lies below it. Five commands out of 10000
  // use 0.05%, hence 99.95% remaining.
  EXPECT_TRUE(st_test::DrawnAs({572, 6, 797, 63}, [] {
    Fill_Rect(572, 6, 797, 63, 0x45425B);
    Blit_Surface(572, 6, Graphics_Image(IMG_KF_off_short_r));
    Draw_Text(580, 18, "Menu Macro#:7 ( MMCR7 )", 3, 0xFFFFFF);
    Draw_Text(580, 35, "Evt:   3/  5", 3, 0xFFFFFF);
    Draw_Text(690, 35, "Remain: 99.95%", 3, 0xFFFFFF);
  }));
}

}  // namespace
