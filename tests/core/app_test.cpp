// The main loop in this process: start-up against the scripted server and launcher, passes stepped
// with the injected clock, the input rules of a pass and the staged start-up.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "components/list.h"
#include "components/panes.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/control_link.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/platform/rtc.h"
#include "core/screen_saver.h"
#include "core/services.h"
#include "core/startup_commands.h"
#include "kit/draw.h"
#include "kit/boxes.h"
#include "tests/core/link_support.h"
#include "tests/support/fixtures.h"
#include "tests/support/in_process.h"
#include "tests/support/macro_files.h"
#include "tests/support/scripted_peers.h"

namespace {

class MainLoop : public InProcessProgramTest {
 protected:
  void SetUp() override {
    Prepare("LogFileName=/var/log/md2.log\nChatteringTime=130\n");
    port_ = std::to_string(server_.Port());
  }

  void Start(std::vector<std::string> args) { ASSERT_EQ(StartWithArgs(args), 0); }
  void StartWithFixturePages() {
    Page_InstallTable(FixturePages());
    Page_InstallKinds(RecordingKinds());
    StartProgram();
    SkipStartupPane();
    RequestedPageId = 0x11110000;
    App_Pass();
    ASSERT_EQ(CurrentPageId, 0x11110000u);
    Dispatch_InstallReceivers(&kRecordingReceivers);
    App_Pass();  // finds the queue empty
  }

  static void Push(uint8_t type, uint8_t button, uint16_t x, uint16_t y) {
    SDL_Event e = {};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  static void PushKey(SDLKey key) {
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }

  // Offers to the listeners made during one pass.
  std::vector<std::string> Pass() {
    size_t first = Offers().size();
    App_Pass();
    std::vector<std::string> out;
    for (const std::string& o : OffersFrom(first, "listeners"))
      if (o.rfind("listeners 1 ", 0) != 0) out.push_back(o);  // ticks aside
    return out;
  }

  // swmenu4 keeps its log in a fixed place.
  std::string LogPath() const {
    return root_.At(build::FourMe ? "/var/log2/md2.log" : "/var/log/md2.log");
  }

  std::string port_;
};

TEST_F(MainLoop, StartsOnHomeThenBuildsTheStartPageInTheFirstPass) {
  Page_InstallTable(FixturePages());
  Start({"swmenu", "127.0.0.1", "3", port_, "7311"});
  EXPECT_EQ(CurrentPageId, 0x00110000u);
  EXPECT_EQ(StartPageRequest, 0x73110000u);
  EXPECT_TRUE(launcher_.WaitForLine("3:0:00110000:connect"));
  // A request made meanwhile does not take the start page's place.
  RequestedPageId = 0x32110000;
  App_Pass();
  EXPECT_EQ(CurrentPageId, 0x73110000u);
  EXPECT_EQ(StartPageRequest, 0u);
  EXPECT_EQ(RequestedPageId, 0u);
  App_Pass();
  EXPECT_TRUE(launcher_.WaitForLine("3:0:73110000:active"));
  std::vector<std::string> lines = launcher_.Lines();
  EXPECT_EQ(lines[0], "3:0:00110000:connect");
  EXPECT_EQ(lines[1], "3:0:00110000:active");
  char* title = nullptr;
  char* icon = nullptr;
  SDL_WM_GetCaption(&title, &icon);
  EXPECT_STREQ(title, "Vexa QTR-1000 GUI [127.0.0.1]");
  EXPECT_STREQ(icon, "GUI");
  EXPECT_EQ(TimelineFirstEntry, 2);
}

// The Key Frame time line opens on its first entry only when the program starts on it.
TEST_F(MainLoop, StartingOnTheTimeLineMarksItsFirstEntry) {
  Page_InstallTable(FixturePages());
  Start({"swmenu", "127.0.0.1", "3", port_, "6111"});
  EXPECT_EQ(StartPageRequest, 0x61110000u);
  EXPECT_EQ(TimelineFirstEntry, 1);
}

TEST_F(MainLoop, CommandLinesOfEveryLength) {
  struct Case {
    std::vector<std::string> args;
    const char* host;
    const char* panel;
    const char* port;
    uint32_t start;
  } cases[] = {
      {{"swmenu"}, "md2host", "", "", 0},
      {{"swmenu", "10.1.1.1"}, "10.1.1.1", "", "", 0},
      {{"swmenu", "10.1.1.1", "2"}, "md2host", "", "", 0},
      {{"swmenu", "10.1.1.1", "2", "9000"}, "10.1.1.1", "2", "9000", 0},
      {{"swmenu", "10.1.1.1", "2", "9000", "7311", "extra"}, "10.1.1.1", "2", "9000", 0x73110000},
  };
  for (Case& c : cases) {
    SafeStrCopy(NetServerHost, "md2host", sizeof NetServerHost);
    CtlPanelId[0] = NetPortText[0] = '\0';
    RequestedPageId = StartPageRequest = 0;
    std::vector<char*> argv;
    for (std::string& a : c.args) argv.push_back(&a[0]);
    argv.push_back(nullptr);  // as the C runtime hands it over
    App_ReadCommandLine(static_cast<int>(c.args.size()), argv.data());
    EXPECT_STREQ(NetServerHost, c.host) << c.args.size();
    EXPECT_STREQ(CtlPanelId, c.panel) << c.args.size();
    EXPECT_STREQ(NetPortText, c.port) << c.args.size();
    EXPECT_EQ(StartPageRequest, c.start) << c.args.size();
    EXPECT_EQ(RequestedPageId, c.start) << c.args.size();
  }
}

TEST_F(MainLoop, ChatteringLatchAndTickWrap) {
  StartWithFixturePages();
  Push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
  EXPECT_EQ(Pass(), std::vector<std::string>{"listeners 2 100,100,1"});
  uint32_t first_press = LastPressTicks;
  // A second press while the first is latched (the queue has not been found empty) is dropped.
  Push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 101, 100);
  EXPECT_TRUE(Pass().empty());
  EXPECT_EQ(LastPressTicks, first_press);
  EXPECT_EQ(LastTouchX, 100);  // the debug crosshair follows taken touches only
  EXPECT_EQ(LastTouchY, 100);
  Pass();  // the queue is empty: the latch is released
  clock_.Advance(first_press + 100 - clock_.Now());  // the pass does not wait: 10 ms have passed
  Push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 102, 100);
  EXPECT_TRUE(Pass().empty());  // 100 ms after the last press
  EXPECT_EQ(LastPressTicks, first_press + 100);
  Pass();
  clock_.Advance(200);
  Push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 103, 100);
  EXPECT_EQ(Pass(), std::vector<std::string>{"listeners 2 103,100,3"});
  Pass();
  // The tick counter ran backwards: the press is taken.
  LastPressTicks = clock_.Now() + 60;
  Push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 104, 100);
  EXPECT_EQ(Pass(), std::vector<std::string>{"listeners 2 104,100,1"});
  Push(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 104, 101);
  EXPECT_EQ(Pass(), std::vector<std::string>{"listeners 4 104,101,0"});
}

TEST_F(MainLoop, TheTouchThatEndsTheScreenSaverPressesNothing) {
  StartWithFixturePages();
  ScreenSaverStartRequest = 1;  // the saver shows at its next tick
  ASSERT_EQ(ScreenSaverTick(1), 0);
  ASSERT_EQ(ScreenSaver_IsActive(), 1);
  Push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
  EXPECT_TRUE(Pass().empty());
  Pass();
  clock_.Advance(500);
  Push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
  EXPECT_EQ(Pass(), std::vector<std::string>{"listeners 2 100,100,1"});
}

// A request of page 9900 restarts the saver's idle countdown (and so ends a showing saver), found
// or not; the lookup of any other page leaves the saver alone.
TEST_F(MainLoop, TheLookupOfPage9900WakesTheScreenSaver) {
  StartWithFixturePages();
  ScreenSaverStartRequest = 1;
  ASSERT_EQ(ScreenSaverTick(1), 0);
  ASSERT_EQ(ScreenSaver_IsActive(), 1);
  FindPage(0x32110000);
  EXPECT_EQ(ScreenSaver_IsActive(), 1);
  FindPage(0x99000000);
  EXPECT_EQ(ScreenSaver_IsActive(), 0);
}

TEST_F(MainLoop, AWheelTurnEndsTheScreenSaverAndPressesNothing) {
  StartWithFixturePages();  // a page without a list: no hook takes the step
  ScreenSaverStartRequest = 1;
  ASSERT_EQ(ScreenSaverTick(1), 0);
  ASSERT_EQ(ScreenSaver_IsActive(), 1);
  Push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN, 100, 100);
  EXPECT_EQ(Pass(), std::vector<std::string>{"listeners 400 100,100,0"});
  EXPECT_EQ(ScreenSaver_IsActive(), 0);
  Push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN, 100, 100);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"listeners 400 100,100,0", "listeners 2 100,100,0"}));
}

TEST_F(MainLoop, WheelOverAListBecomesAPressOnItsArrow) {
  StartWithFixturePages();
  // A list on the page (x 250..649, y 150..391) with its scroll bar at x 652 from y 150 to 399.
  static const ListRecord kList[] = {
      {1, 1, 10, 250, 150, {"Name"}, {400}, {LIST_SEPARATOR_NONE}, 0, 0, 0, 150, 400, 0},
      {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
  };
  ASSERT_EQ(List_Create(kList, 0), 0);
  Push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 300, 200);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"listeners 200 300,200,0", "listeners 2 652,150,0"}));
  // The reversed wheel turns up into down: the press goes to the down arrow.
  MouseWheelDirection = 1;
  Push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 300, 200);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"listeners 400 300,200,0", "listeners 2 652,399,0"}));
  // Off the list and its bar no hook moves the point: the press lands where the wheel turned.
  Push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 100, 500);
  EXPECT_EQ(Pass(), (std::vector<std::string>{"listeners 400 100,500,0", "listeners 2 100,500,0"}));
  // Wheel presses do not latch.
  Push(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN, 300, 200);
  EXPECT_EQ(Pass().size(), 2u);
  MouseWheelDirection = 0;
}

TEST_F(MainLoop, AtMostNineMotionsAPass) {
  StartWithFixturePages();
  for (uint16_t i = 0; i < 12; ++i) Push(SDL_MOUSEMOTION, 0, i, 5);
  std::vector<std::string> first = Pass();
  ASSERT_EQ(first.size(), 9u);
  EXPECT_EQ(first[0], "listeners 10 0,5,0");
  EXPECT_EQ(first[8], "listeners 10 8,5,0");
  EXPECT_EQ(Pass().size(), 3u);
}

TEST_F(MainLoop, RequestsWaitForTheBoxAndThePaneAndQuitEndsAfterThePass) {
  StartWithFixturePages();
  RequestedPageId = 0x32110000;
  BoxCurrent.kind = BOX_NUMPAD;
  App_Pass();
  EXPECT_EQ(CurrentPageId, 0x11110000u);
  BoxCurrent.kind = 0;
  int32_t pane = OpenMessagePopup("Message", 0, "text");
  App_Pass();
  EXPECT_EQ(CurrentPageId, 0x11110000u);
  ClosePopup(pane);

  SDL_Event quit = {};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  size_t first = Offers().size();
  EXPECT_EQ(App_Pass(), 1);
  EXPECT_EQ(CurrentPageId, 0x32110000u);
  EXPECT_EQ(OffersFrom(first, "listeners 1 10,").size(), 1u);  // the pass's own tick
  testing::internal::CaptureStdout();
  App_End();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("UsedMemPtr = "), std::string::npos);
  EXPECT_TRUE(launcher_.WaitForLine("3:0:32110000:quit"));
}

TEST_F(MainLoop, LauncherMessagesOnePerPass) {
  StartWithFixturePages();
  ASSERT_TRUE(launcher_.WaitForLine("3:0:11110000:active"));
  ASSERT_TRUE(SendToProgram(launcher_, "Alive\r\nTopMenu#Misc\r\n"));
  size_t first = Offers().size();
  App_Pass();
  EXPECT_TRUE(launcher_.WaitForLine("3:0:11110000:alive"));
  EXPECT_EQ(CurrentPageId, 0x11110000u);
  App_Pass();  // the jump is dispatched as the item TopMenu and built in the same pass
  EXPECT_EQ(CurrentPageId, 0x32110000u);
  EXPECT_STREQ(CtlCaptionA, "Misc");
  EXPECT_TRUE(OffersFrom(first, "listeners item TopMenu").empty());
  App_Pass();
  EXPECT_TRUE(launcher_.WaitForLine("3:0:32110000:active"));

  ASSERT_TRUE(SendToProgram(launcher_, "TopMenu\r\n"));
  EXPECT_EQ(Pass(), std::vector<std::string>{});  // an empty name is taken and requests nothing
  EXPECT_EQ(RequestedPageId, 0u);
  ASSERT_TRUE(SendToProgram(launcher_, "Something#else\r\n"));
  EXPECT_EQ(Pass(), std::vector<std::string>{"listeners item Something#else"});
}

TEST_F(MainLoop, F10SavesTheScreenUnderTheImportPath) {
  StartWithFixturePages();
  CurrentPageId = 0x73110000;
  std::string folder = root_.At("/mnt/usb/usb1");
  std::filesystem::create_directories(folder);
  for (int n = 1; n <= 9; ++n) {
    PushKey(SDLK_F10);
    App_Pass();
    std::string name = "/menuss_7311_00_" + std::to_string(n) + ".bmp";
    EXPECT_TRUE(FileExists(folder + name) || FileExists(folder + "/" + name)) << n;
  }
  PushKey(SDLK_F10);
  App_Pass();
  EXPECT_FALSE(FileExists(folder + "/menuss_7311_00_10.bmp"));
  EXPECT_FALSE(FileExists(folder + "//menuss_7311_00_10.bmp"));
}

// The percent a progress pane shows (the pane engine keeps it in the pane's first word).
int32_t ProgressOf(int32_t pane) {
  PaneRecord* record = Popup_Find(pane);
  return record ? static_cast<int32_t>(record->word[0]) : -1;
}

TEST_F(MainLoop, StagedStartup) {
  Page_InstallTable(FixturePages());
  // The first and the last menu-macro register have saved files.
  const auto events = macro_test::OneTextEvents({"put A#1\n"});
  WriteFile(root_.At(macro_test::SavedPath(1)), macro_test::FileText(1, "First", events));
  WriteFile(root_.At(macro_test::SavedPath(99)), macro_test::FileText(99, "Last", events));
  Start({"swmenu", "127.0.0.1", "3", port_});
  int32_t pane = InitPopupId;
  ASSERT_NE(pane, 0);
  ASSERT_EQ(Popup_Find(pane)->type, static_cast<uint32_t>(PANE_PROGRESS));
  EXPECT_STREQ(Popup_Find(pane)->title, "Initialize");
  if (build::FourMe) {
    server_.SendText("Info@Initial Read Status#0,e\n");  // unit 0's initial read ends
    // Taken without a pass, so that the passes below count from the start whatever the load.
    WaitUntil([] {
      NetPoll();
      return StartupBlocksArmed != 0;
    });
    ASSERT_EQ(StartupBlocksArmed, 1);
  }
  // The pass after which each step has run; the log is read only around the thresholds.
  struct Step {
    const char* logged;
    uint32_t pass;
  };
  const std::vector<Step> steps =
      build::FourMe ? std::vector<Step>{{"InitialCommand0() Called.", 101},
                                        {"InitialCommand1() Called.", 301},
                                        {"InitialCommand2() Called.", 2001}}
                    : std::vector<Step>{{"InitialCommand1() Called.", 501},
                                        {"InitialCommand2() Called.", 3001},
                                        {"Register_RefreshDME() Called", 4001}};
  const uint32_t end = build::FourMe ? 3001 : 4501;
  // The progress is the pass count over 45 (over 30 in swmenu4), in per cent.
  const int32_t per_cent_at_900 = build::FourMe ? 30 : 20;
  const uint32_t late_pass = end - 2;
  const int32_t per_cent_late = 99;
  int32_t progress_at_900 = -1, progress_late = -1;
  auto pass = [&] {
    App_Pass();
    if (PassCount == 900) progress_at_900 = ProgressOf(pane);
    if (PassCount == late_pass) progress_late = ProgressOf(pane);
  };
  for (const Step& step : steps) {
    while (PassCount < step.pass - 1) pass();
    EXPECT_EQ(Occurrences(ReadFile(LogPath()), step.logged), 0) << step.logged;
    pass();
    EXPECT_EQ(Occurrences(ReadFile(LogPath()), step.logged), 1) << step.logged;
  }
  EXPECT_EQ(progress_at_900, per_cent_at_900);
  while (PassCount < end - 1) pass();
  EXPECT_EQ(progress_late, per_cent_late);
  EXPECT_EQ(IsPopupOpen(pane), 1);
  EXPECT_TRUE(MenuMacro_IsEmpty(1) && MenuMacro_IsEmpty(99));
  App_Pass();
  EXPECT_EQ(IsPopupOpen(pane), 0);
  EXPECT_EQ(StartupPhaseActive, 0);
  EXPECT_STREQ(MenuMacroRegisters[0].name, "First");  // registers 1 .. 99 are loaded
  EXPECT_STREQ(MenuMacroRegisters[98].name, "Last");
  EXPECT_EQ(macro_test::Texts(MenuMacroRegisters[98].events), (std::vector<std::vector<std::string>>{{"put A#1\n"}}));
  for (int i = 0; i < 600; ++i) App_Pass();
  std::string log = ReadFile(LogPath());
  for (const Step& step : steps) EXPECT_EQ(Occurrences(log, step.logged), 1) << step.logged;
  if (build::FourMe) { EXPECT_EQ(Occurrences(log, "Register_RefreshDME() Called"), 0); }
}

TEST_F(MainLoop, ARestartedPhaseRunsTheBlocksAgain) {
  if (build::FourMe) GTEST_SKIP() << "the four-M/E blocks are armed by the initial read";
  Page_InstallTable(FixturePages());
  Start({"swmenu", "127.0.0.1", "3", port_});
  while (PassCount < 1000) App_Pass();
  // A register file that appears meanwhile is loaded when the restarted phase ends.
  WriteFile(root_.At(macro_test::SavedPath(50)), macro_test::FileText(50, "Later", macro_test::OneTextEvents({"put A#1\n"})));
  InitPopup_Open(0);
  while (PassCount < 4501) App_Pass();
  EXPECT_STREQ(MenuMacroRegisters[49].name, "Later");
  std::string log = ReadFile(LogPath());
  EXPECT_EQ(Occurrences(log, "InitialCommand1() Called."), 2);
  EXPECT_EQ(Occurrences(log, "InitialCommand2() Called."), 1);
  EXPECT_EQ(Occurrences(log, "Register_RefreshDME() Called"), 1);
}

TEST_F(MainLoop, APassLastsTenMillisecondsAtLeastAndTicksFiveSecondsAtMost) {
  struct Case {
    int32_t elapsed;  // since the mark; below 0 the tick counter ran backwards
    uint32_t delay;   // what the pass waits
    uint32_t tick;
  } cases[] = {{3, 7, 10}, {10, 0, 10}, {25, 0, 25}, {9000, 0, 5000}, {-40, 10, 10}};
  for (const Case& c : cases) {
    uint32_t mark = clock_.Now();
    if (c.elapsed >= 0) clock_.Advance(static_cast<uint32_t>(c.elapsed));
    else mark += static_cast<uint32_t>(-c.elapsed);
    clock_.ClearDelays();
    EXPECT_EQ(App_PacePass(&mark), c.tick) << c.elapsed;
    EXPECT_EQ(clock_.Delays(), c.delay ? std::vector<uint32_t>{c.delay} : std::vector<uint32_t>{}) << c.elapsed;
    EXPECT_EQ(mark, clock_.Now()) << c.elapsed;  // the next pass counts from after the wait
  }
}

TEST_F(MainLoop, TheHardwareClockIsLoggedInTheFirstPassThenHourly) {
  static const RtcOps kClock = {[](char* dst, size_t size) {
    std::snprintf(dst, size, "%s", "2014-03-26 09:54:51");
    return 0;
  }};
  Rtc_Install(&kClock);
  StartWithFixturePages();
  ClockCountdown = 0;  // as a program that has not passed yet
  auto logged = [this] { return Occurrences(ReadFile(LogPath()), "HW CLOCK = 2014-03-26 09:54:51"); };
  const int before = logged();
  App_Pass();
  // Passes of five seconds, the longest tick: the hour is up at the 720th.
  for (int i = 0; i < 719; ++i) {
    clock_.Advance(5000);
    App_Pass();
  }
  EXPECT_EQ(logged() - before, build::FourMe ? 0 : 1);  // swmenu4 logs no clock from its loop
  clock_.Advance(5000);
  App_Pass();
  EXPECT_EQ(logged() - before, build::FourMe ? 0 : 2);
  Rtc_Install(nullptr);
}

TEST_F(MainLoop, TheWindowShownAgainSaysActive) {
  StartWithFixturePages();
  ASSERT_TRUE(launcher_.WaitForLine("3:0:11110000:active"));
  struct Case {
    uint8_t gain, state;
  } cases[] = {{0, SDL_APPACTIVE}, {1, SDL_APPINPUTFOCUS}, {1, SDL_APPACTIVE | SDL_APPMOUSEFOCUS}};
  for (const Case& c : cases) {
    SDL_Event e = {};
    e.type = SDL_ACTIVEEVENT;
    e.active.gain = c.gain;
    e.active.state = c.state;
    SDL_PushEvent(&e);
    App_Pass();
  }
  Ctl_Send("marker");
  ASSERT_TRUE(launcher_.WaitForLine("3:0:11110000:marker"));
  int active = 0;
  for (const std::string& line : launcher_.Lines()) active += line == "3:0:11110000:active";
  EXPECT_EQ(active, 2);  // the page's, and the window's return; a loss or a focus change says nothing
}

// The version text of /usr/local/etc/VERSION: its first line up to a control byte, whole and with
// its build tag cut; without the file "0.00#0". swmenu4 reads no version file.
TEST_F(MainLoop, TheVersionFileGivesTheProgramVersion) {
  struct Case {
    const char* file;  // null: no file
    const char* full;
    const char* shown;
  } cases[] = {
      {"1.23#45 (rc)\r\nsecond line\n", "1.23#45 (rc)", "1.23 (rc)"},
      {"2.00#7\tend\n", "2.00#7", "2.00"},
      {nullptr, "0.00#0", "0.00"},
  };
  for (const Case& c : cases) {
    const std::string path = root_.At("/usr/local/etc/VERSION");
    if (c.file) WriteFile(path, c.file);
    else std::filesystem::remove(path);
    App_RunExitHandlers();  // a start of its own for each case
    InitSystem();
    EXPECT_STREQ(SYS_ProgVersionFull, build::FourMe ? "0.00#0" : c.full) << c.full;
    EXPECT_STREQ(SYS_ProgVersion, build::FourMe ? "0.00#0" : c.shown) << c.full;
  }
}

// The start log line names the build: "Mar.26.2014" and "9:54" (swmenu5), the compiler's own
// texts in swmenu4, which logs its version texts instead.
TEST_F(MainLoop, TheStartLogLineNamesTheBuild) {
  Start({"swmenu", "127.0.0.1", "3", port_});
  const std::string log = ReadFile(LogPath());
  if (build::FourMe) {
    EXPECT_TRUE(std::regex_match(SYS_BuildDate, std::regex("[A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}"))) << SYS_BuildDate;
    EXPECT_TRUE(std::regex_match(SYS_BuildTime, std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"))) << SYS_BuildTime;
    EXPECT_NE(log.find("APP  : "), std::string::npos);
    EXPECT_EQ(log.find("Version: "), std::string::npos);
  } else {
    EXPECT_TRUE(std::regex_match(SYS_BuildDate, std::regex("[A-Z][a-z]{2}\\.[1-9][0-9]?\\.[0-9]{4}"))) << SYS_BuildDate;
    EXPECT_TRUE(std::regex_match(SYS_BuildTime, std::regex("(1?[0-9]|2[0-3]):[0-5][0-9]"))) << SYS_BuildTime;
    EXPECT_NE(log.find(std::string("Version: ") + SYS_BuildDate + ", " + SYS_BuildTime + "\n"), std::string::npos);
  }
}

// The conversion itself, on fixed texts: the build's own date and hour test only the forms of the
// day the binary was built.
TEST(BuildTexts, TheCompilersDateAndTimeBecomeTheShownForms) {
  struct Case {
    const char* date;
    const char* time;
    const char* shown_date;
    const char* shown_time;
  } cases[] = {
      {"Mar 26 2014", "19:54:51", "Mar.26.2014", "19:54"},
      {"Mar  6 2014", "09:54:51", "Mar.6.2014", "9:54"},
      {"Jan  1 2025", "00:05:00", "Jan.1.2025", "0:05"},
      {"Dec 10 2023", "10:00:59", "Dec.10.2023", "10:00"},
  };
  for (const Case& c : cases) {
    App_PrepareBuildTexts(c.date, c.time);
    EXPECT_STREQ(SYS_BuildDate, build::FourMe ? c.date : c.shown_date) << c.date;
    EXPECT_STREQ(SYS_BuildTime, build::FourMe ? c.time : c.shown_time) << c.time;
  }
}

// The running program keeps nothing of what it has sent: every command queued passes the
// menu-macro recorder and the send queue, and leaves no block behind.
class LongRun : public InProcessProgramTest {
 protected:
  void SetUp() override { Prepare("LogFileName=/var/log/md2.log\n"); }
};

TEST_F(LongRun, ThousandsOfCommandsAreSentAndLeaveNoMemoryBehind) {
  StartProgram();
  SkipStartupPane();
  for (uint32_t page : {0x11110000u, 0x00110000u, 0x11120000u}) {
    RequestedPageId = page;
    App_Pass();
  }
  // The recorder holds the pending event of the item last put: one block, after one put as after
  // thousands.
  Net_SendCommand("put M/E-1@Key1@Transition@Rate#0");
  for (int i = 0; i < 200 && Net_TextQueueCount() > 0; ++i) App_Pass();
  ASSERT_TRUE(ServerHasAcknowledgedAll(server_));
  const int32_t blocks = UsedMemPtr;
  for (int i = 0; i < 3000; ++i) {
    Net_SendCommandF("put M/E-1@Key1@Transition@Rate#%d", i);
    if (i % 33 == 32) App_Pass();
  }
  for (int i = 0; i < 200 && Net_TextQueueCount() > 0; ++i) App_Pass();
  EXPECT_EQ(Net_TextQueueCount(), 0);
  EXPECT_TRUE(server_.WaitForLine("put M/E-1@Key1@Transition@Rate#2999"));
  ASSERT_TRUE(ServerHasAcknowledgedAll(server_));
  EXPECT_EQ(UsedMemPtr, blocks);
}

}  // namespace
