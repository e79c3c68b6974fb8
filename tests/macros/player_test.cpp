// The menu-macro player against the scripted server: a register started by the server's report,
// one event per tick with the interval or the event's pause between, stops, the starting command,
// the lines it adds (DME channels, position reads) and the starts it refuses.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framememory/file_jobs.h"
#include "macros/menu_macro.h"
#include "tests/pages/page_harness.h"
#include "tests/support/macro_files.h"

namespace {

using macro_test::EventTexts;
using macro_test::OneTextEvents;

class Player : public page_test::PageTest {
 protected:
  // Ticks of 10 ms until `ticks` have run; each line the server got, with the tick it went out in.
  std::vector<std::pair<int, std::string>> TickAndWatch(int ticks) {
    std::vector<std::pair<int, std::string>> out;
    for (int t = 1; t <= ticks; ++t) {
      Tick(10);
      for (const std::string& line : Sent()) out.emplace_back(t, line);
    }
    return out;
  }
  // Ticks until the playback has ended, and the wait after its last step.
  void PlayOut() {
    for (int i = 0; i < 1000 && (MenuMacroPlaying || MenuMacroState.wait); ++i) Tick(10);
  }
};

TEST_F(Player, TheServersReportPlaysOneEventAnIntervalApart) {
  EXPECT_EQ(MenuMacroInterval[6], 500);  // every register starts with the default interval
  macro_test::LoadRegister(root_, 7, OneTextEvents({"put P#1\n", "put P#2\n", "put P#3\n"}), 500);
  Push("Info@Menu Macro@Run#7");
  EXPECT_EQ(MenuMacroPlaying, 1);
  EXPECT_EQ(MenuMacroState.current_register, 7);
  EXPECT_EQ(MenuMacroState.selected_register, 7);
  Sent();
  const auto lines = TickAndWatch(150);
  EXPECT_EQ(lines, (std::vector<std::pair<int, std::string>>{{1, "put P#1"}, {51, "put P#2"}, {101, "put P#3"}}));
  EXPECT_EQ(MenuMacroPlaying, 1);  // the step after the last event ends it
  Tick(10);
  EXPECT_EQ(MenuMacroPlaying, 0);
  EXPECT_EQ(MenuMacroState.run_position, 1);
  EXPECT_EQ(MenuMacroPending.count, 0);  // nothing of it was recorded
  // The server's echo of a running playback does not start it twice.
  EXPECT_EQ(MenuMacro_Run(7), 0);
  EXPECT_EQ(MenuMacro_Run(7), -1);
}

// With the Pause Time option an event without a pause of its own waits the pause time, not the
// register's interval.
TEST_F(Player, ThePauseTimeOptionReplacesTheInterval) {
  macro_test::LoadRegister(root_, 7, OneTextEvents({"put P#1\n", "put P#2\n"}), 500);
  MenuMacroState.pause_time_wait = 1;
  MenuMacroState.pause_time = 1.2;
  ASSERT_EQ(MenuMacro_Run(7), 0);
  Sent();
  EXPECT_EQ(TickAndWatch(130), (std::vector<std::pair<int, std::string>>{{1, "put P#1"}, {121, "put P#2"}}));
  PlayOut();
  MenuMacroState.pause_time_wait = 0;
  MenuMacroState.pause_time = 0.5;
}

TEST_F(Player, AStopKeepsTheRunPosition) {
  macro_test::LoadRegister(root_, 7, OneTextEvents({"put P#1\n", "put P#2\n", "put P#3\n"}), 500);
  ASSERT_EQ(MenuMacro_Run(7), 0);
  Sent();
  Tick(10);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put P#1"});
  MenuMacro_Stop();
  Tick(10);
  EXPECT_EQ(MenuMacroPlaying, 0);
  EXPECT_EQ(MenuMacroState.run_position, 2);
  EXPECT_TRUE(TickAndWatch(60).empty());
}

TEST_F(Player, StartsAtTheEventOfTheStartingCommand) {
  const std::vector<EventTexts> events = {
      {0, 0, {"put A#1\n", "put A#2\n", "put A#3\n"}},
      {0, 0, {"put B#1\n", "put B#2\n"}},
      {0, 0, {"put C#1\n", "put C#2\n", "put C#3\n", "put C#4\n"}},
  };
  macro_test::LoadRegister(root_, 3, events);
  MenuMacroState.current_register = 3;
  MenuMacro_StartPlayback(1, 5);
  EXPECT_EQ(MenuMacroState.run_position, 6);
  Sent();
  Tick(10);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put C#1", "put C#2", "put C#3", "put C#4"}));
  EXPECT_EQ(MenuMacroState.run_position, 10);
  // A starting command beyond the register's count builds nothing: the playback ends at once.
  PlayOut();
  MenuMacro_StartPlayback(1, 10);
  EXPECT_EQ(MenuMacroState.run_list, nullptr);
  Tick(10);
  EXPECT_EQ(MenuMacroPlaying, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Player, AnEventsPauseIsItsWaitWhateverTheInterval) {
  struct Case {
    const char* pause;
    int second_at;  // the tick the next event goes out in
  } cases[] = {
      {"Event@Pause Set#2.5\n", 251},
      {"Event@Pause Set#-5\n", 51},  // no wait of its own: the interval
      {"Event@Pause Set#x\n", 51},
  };
  for (const Case& c : cases) {
    const std::vector<EventTexts> events = {{0, 0, {"put A#1\n", c.pause}}, {0, 0, {"put B#1\n"}}};
    macro_test::LoadRegister(root_, 4, events, 500);
    ASSERT_EQ(MenuMacro_Run(4), 0);
    Sent();
    EXPECT_EQ(TickAndWatch(c.second_at), (std::vector<std::pair<int, std::string>>{{1, "put A#1"}, {c.second_at, "put B#1"}}))
        << c.pause;
    PlayOut();
  }
}

TEST_F(Player, TheDmeChannelsOfTheEventGoFirst) {
  struct Case {
    const char* held_ref;  // the program's reference and selected channels
    const char* held_sel;
    std::vector<std::string> sent;
  } cases[] = {
      {"00000001", "000000C0", {"put Info@DME@RefCH#000000AB", "put DME@Wipe@X#1"}},
      {"000000AB", "000000C0", {"put DME@Wipe@X#1"}},
      {"000000AB", "00000000", {"put Info@DME@SelCH#000000C0", "put DME@Wipe@X#1"}},
  };
  macro_test::LoadRegister(root_, 2, {{0xAB, 0xC0, {"put DME@Wipe@X#1\n"}}});
  for (const Case& c : cases) {
    Push({std::string("Info@DME@RefCH#") + c.held_ref, std::string("Info@DME@SelCH#") + c.held_sel});
    ASSERT_EQ(MenuMacro_Run(2), 0);
    Sent();
    Tick(10);
    EXPECT_EQ(Sent(), c.sent) << c.held_ref << " " << c.held_sel;
    PlayOut();
  }
}

TEST_F(Player, LinesAsTheyReachTheServer) {
  const std::string long_command = "put A@B#" + std::string(592, 'v');  // 600 characters
  const std::vector<EventTexts> events = {
      {0, 0, {"put Frame Mem@A@Position#1,2\n", "default Frame Mem@A@Position\n", long_command + "\n", "\n"}},
  };
  macro_test::LoadRegister(root_, 9, events);
  ASSERT_EQ(MenuMacro_Run(9), 0);
  Sent();
  Tick(10);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Frame Mem@A@Position#1,2", "read Frame Mem@A@Position",
                                              "default Frame Mem@A@Position", long_command}));
  EXPECT_EQ(server_.TextBytes().find("\n\n"), std::string::npos);  // no empty line
}

TEST_F(Player, NoStartWhileTheEditorIsOnOrAFileJobRuns) {
  macro_test::LoadRegister(root_, 5, OneTextEvents({"put P#1\n"}));
  Sent();
  MenuMacroEditorOn = 1;
  EXPECT_EQ(MenuMacro_Run(5), -1);
  MenuMacroEditorOn = 0;
  File_SetBusy(0x71410000, 1);
  EXPECT_EQ(MenuMacro_Run(5), 0);
  EXPECT_EQ(MenuMacroPlaying, 0);
  File_SetBusy(0x71410000, 0);
  EXPECT_EQ(MenuMacro_Run(0), -1);
  EXPECT_EQ(MenuMacro_Run(100), -1);
  Tick(10);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
