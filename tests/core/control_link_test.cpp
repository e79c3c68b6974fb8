// The control link against the scripted launcher: the state lines, caption messages, alive, the
// messages left to the dispatcher, and messages split or joined by the stream.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control_link.h"
#include "core/pages.h"
#include "tests/core/link_support.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/screen.h"

namespace {

std::string Caption() {
  char* title = nullptr;
  char* icon = nullptr;
  SDL_WM_GetCaption(&title, &icon);
  return title ? title : "";
}

std::string IconCaption() {
  char* title = nullptr;
  char* icon = nullptr;
  SDL_WM_GetCaption(&title, &icon);
  return icon ? icon : "";
}

class ControlLink : public testing::Test {
 protected:
  void SetUp() override {
    SafeStrCopy(CtlPanelId, "3", sizeof CtlPanelId);
    CurrentPageId = 0x73110000;
    Ctl_Connect("127.0.0.1", launcher_.Port());
    ASSERT_TRUE(launcher_.WaitForLine("3:0:73110000:connect"));
  }

  // The next message the link returns, receiving for up to kWaitLimitMs.
  std::string Next() {
    const char* message = nullptr;
    WaitUntil([&] { return (message = Ctl_Receive()) != nullptr; });
    return message ? message : "<none>";
  }

  TestScreen screen_{false};
  ScriptedLauncher launcher_;
};

TEST_F(ControlLink, StateLinesNameThePanelAndThePage) {
  EXPECT_EQ(Ctl_Send("active"), 20);
  CurrentPageId = 0x00110000;
  Ctl_Send("alive");
  ASSERT_TRUE(launcher_.WaitForLine("3:0:00110000:alive"));
  EXPECT_EQ(launcher_.Bytes(), "3:0:73110000:connect\n3:0:73110000:active\n3:0:00110000:alive\n");
}

TEST_F(ControlLink, ConnectSetsTheCaptionFromItsTwoParts) {
  launcher_.Send("Connect#Studio@Panel 2\r\n");
  std::string message = Next();
  EXPECT_EQ(message, "Connect#Studio@Panel 2");
  EXPECT_EQ(Ctl_HandleLine(message.c_str()), 1);
  EXPECT_EQ(Caption(), "Studio@Panel 2");
  EXPECT_EQ(IconCaption(), "GUI");

  launcher_.Send("Connect#X\r\n");
  message = Next();
  EXPECT_EQ(Ctl_HandleLine(message.c_str()), 1);
  EXPECT_EQ(Caption(), "Studio@Panel 2");
  EXPECT_STREQ(CtlCaptionA, "Studio");
}

TEST_F(ControlLink, MessagesForTheDispatcherAreNotConsumed) {
  struct Case {
    const char* sent;
    const char* message;
    int32_t consumed;
    const char* caption_a;
  } cases[] = {
      {"TopMenu#Misc\r\n", "TopMenu#Misc", 0, "Misc"},
      {"TopMenu\r\n", "TopMenu", 0, "Misc"},
      {"Page#7311.0\r\n", "Page#7311.0", 0, "Misc"},
      {"Something else\n", "Something else", 0, "Misc"},
      {"\r\n", "", 0, "Misc"},  // a line of a lone CR is the empty message
  };
  for (const Case& c : cases) {
    launcher_.Send(c.sent);
    std::string message = Next();
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(Ctl_HandleLine(message.c_str()), c.consumed) << c.message;
    EXPECT_STREQ(CtlCaptionA, c.caption_a) << c.message;
  }
}

TEST_F(ControlLink, AliveIsAnsweredAndJoinedMessagesComeOneAtATime) {
  ASSERT_TRUE(SendToProgram(launcher_, "Alive\r\nTopMenu#Misc\r\n"));
  std::string first = Next();
  EXPECT_EQ(first, "Alive");
  EXPECT_EQ(Ctl_HandleLine(first.c_str()), 1);
  EXPECT_TRUE(launcher_.WaitForLine("3:0:73110000:alive"));
  EXPECT_EQ(Next(), "TopMenu#Misc");
  EXPECT_EQ(Ctl_Receive(), nullptr);
}

TEST_F(ControlLink, AMessageSplitOverTwoReceivesIsWhole) {
  ASSERT_TRUE(SendToProgram(launcher_, "Ali"));
  EXPECT_EQ(Ctl_Receive(), nullptr);
  launcher_.Send("ve\n");
  EXPECT_EQ(Next(), "Alive");
}

// Messages until none is left, each handled as the main loop does; how many "alive" lines went out.
int AnswerAll(ScriptedLauncher& launcher) {
  for (int i = 0; i < 40; ++i)
    if (const char* message = Ctl_Receive()) Ctl_HandleLine(message);
  static int markers = 0;
  const std::string marker = "marker" + std::to_string(++markers);
  Ctl_Send(marker.c_str());
  EXPECT_TRUE(launcher.WaitForLine("3:0:73110000:" + marker));
  int alive = 0;
  for (const std::string& line : launcher.Lines()) alive += line == "3:0:73110000:alive";
  return alive;
}

TEST_F(ControlLink, AMessageTooLongForTheBufferIsDroppedAndTheNextOneAnswered) {
  // 5000 bytes without a line end, then Alive once the launcher has sent them all.
  ASSERT_TRUE(SendToProgram(launcher_, std::string(5000, 'k')));
  std::string log = LogEcho([] {
    for (int i = 0; i < 8; ++i) Ctl_Receive();
  });
  EXPECT_EQ(Occurrences(log, "Ctl_Receive: message without line end dropped at the buffer's limit"), 1) << log;
  ASSERT_TRUE(SendToProgram(launcher_, "Alive\r\n"));
  EXPECT_EQ(AnswerAll(launcher_), 1);

  // A long message ended in the same send: dropped up to its line end, the next message answered.
  ASSERT_TRUE(SendToProgram(launcher_, std::string(1100, 'k') + "Alive\r\nAlive\r\n"));
  EXPECT_EQ(AnswerAll(launcher_), 2);

  // An Alive split over two sends is answered once.
  ASSERT_TRUE(SendToProgram(launcher_, "Al"));
  EXPECT_EQ(Ctl_Receive(), nullptr);
  ASSERT_TRUE(SendToProgram(launcher_, "ive\r\n"));
  EXPECT_EQ(AnswerAll(launcher_), 3);

  // A message that fills the buffer just as nothing more waits ends there: the next send is a
  // message of its own.
  ASSERT_TRUE(SendToProgram(launcher_, std::string(CTL_BUFFER_SIZE - 1, 'k')));
  log = LogEcho([] { EXPECT_EQ(Ctl_Receive(), nullptr); });
  EXPECT_EQ(Occurrences(log, "Ctl_Receive: message without line end dropped at the buffer's limit"), 1) << log;
  ASSERT_TRUE(SendToProgram(launcher_, "Alive\r\n"));
  EXPECT_EQ(AnswerAll(launcher_), 4);
}

TEST(ControlLinkWithoutLauncher, FailsQuietly) {
  RefusingPorts gone;
  ASSERT_NE(gone.Port(), 0);
  EXPECT_EQ(Ctl_Connect("127.0.0.1", gone.Port()), 0);
  EXPECT_LT(Ctl_Send("alive"), 0);
  EXPECT_EQ(Ctl_Receive(), nullptr);
}

}  // namespace
