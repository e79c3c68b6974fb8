// The first listeners of the chain: processor and connection state, the "Initial Read" and "File
// Processing" panes, and the panel's power-on auto-load check.
#include "core/listeners.h"

#include <gtest/gtest.h>

#include <string>

#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/pages.h"
#include "core/settings.h"
#include "core/standin_trace.h"
#include "core/startup_commands.h"
#include "components/panes.h"
#include "framememory/framememory.h"
#include "tests/core/model_link.h"
#include "tests/support/fixtures.h"

namespace {

constexpr const char* kSwrProgress = "INFORMATION@SWR File Process Progress#";
constexpr const char* kDmeProgress = "INFORMATION@DME File Process Progress#";
constexpr const char* kInitialRead = "Info@Initial Read Status#";

std::vector<std::string> NewCalls(size_t* mark) {
  std::vector<std::string> calls = StandinCallsFrom(*mark);
  *mark = StandinModel().calls.size();
  return calls;
}

}  // namespace

TEST(ProcessorStatus, FollowsProcessorsAndTheConnection) {
  ModelLink link;
  for (int32_t flag : SYS_ProcessorStatus) EXPECT_EQ(flag, 1);
  link.Feed("CONNECT@Status#NG");
  for (int32_t flag : SYS_ProcessorStatus) EXPECT_EQ(flag, 0);

  // Processors outside 1..6 change nothing.
  link.Feed({"Info@Processor Status@7#OK", "Info@Processor Status@0#OK", "Info@Processor Status@x#OK"});
  for (int32_t flag : SYS_ProcessorStatus) EXPECT_EQ(flag, 0);

  size_t mark = StandinModel().calls.size();
  link.Feed({"Info@Processor Status@1#NG->OK", "Info@Processor Status@3#NG"});
  EXPECT_EQ(SYS_ProcessorStatus[1], 1);
  EXPECT_EQ(SYS_ProcessorStatus[3], 0);
  link.Feed("Info@Processor Status@3#OK");
  EXPECT_EQ(SYS_ProcessorStatus[3], 1);
  link.Feed({"Info@Processor Status@3#busy", "Info@Processor Status@1#OK->NG"});
  EXPECT_EQ(SYS_ProcessorStatus[3], 1);
  EXPECT_EQ(SYS_ProcessorStatus[1], 0);
  // A DME coming up reads its register lists again; swmenu4 does not.
  EXPECT_EQ(CountOf(NewCalls(&mark), "Register_RefreshDME()"), build::FourMe ? 0 : 1);
}

TEST(ProcessorStatus, ConnectionRunsTheStartUpBlocks) {
  ModelLink link;
  const std::string log = EchoedLog([&] { link.Feed("CONNECT@Status#OK"); });
  EXPECT_EQ(SYS_ProcessorStatus[0], 1);
  const size_t first = log.find("InitialCommand0() Called.");
  const size_t second = log.find("InitialCommand1() Called.");
  if (build::FourMe) {
    // swmenu4 runs them from its start-up timer.
    EXPECT_EQ(first, std::string::npos);
    EXPECT_EQ(second, std::string::npos);
  } else {
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
  }
  EXPECT_EQ(log.find("InitialCommand2() Called."), std::string::npos);
}

TEST(InitialRead, PaneFollowsTheReadingUnits) {
  ModelLink link;
  size_t mark = StandinModel().calls.size();
  link.Feed({std::string(kInitialRead) + "0,s", std::string(kInitialRead) + "3,p"});
  std::vector<std::string> calls = NewCalls(&mark);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rfind("OpenMessagePopup(Initial Read,0,Initializing now...)->", 0), 0u);
  const int32_t pane = GetTopPopup();
  ASSERT_NE(pane, 0);

  // Malformed reports change nothing.
  link.Feed({std::string(kInitialRead) + "0,e,x", std::string(kInitialRead) + "7,e",
             std::string(kInitialRead) + "0", std::string(kInitialRead) + "x,e"});
  EXPECT_TRUE(IsPopupOpen(pane));

  link.Feed(std::string(kInitialRead) + "0,e");
  EXPECT_TRUE(IsPopupOpen(pane));  // unit 3 still reads
  link.Feed(std::string(kInitialRead) + "3,e");
  EXPECT_FALSE(IsPopupOpen(pane));
  calls = NewCalls(&mark);
  EXPECT_EQ(CountOf(calls, "ClosePopup(" + std::to_string(pane) + ")"), 1);
  // swmenu4 arms its timed start-up blocks when unit 0 has read.
  EXPECT_EQ(StartupBlocksArmed, build::FourMe ? 1 : 0);
}

TEST(InitialRead, HeldBackPaneStaysAwayForThatPeriod) {
  ModelLink link;
  size_t mark = StandinModel().calls.size();
  CurrentPageId = 0x99990000;  // the engineering menu
  link.Feed(std::string(kInitialRead) + "1,s");
  CurrentPageId = 0x73110000;
  link.Feed(std::string(kInitialRead) + "2,s");
  EXPECT_EQ(CountPrefix(NewCalls(&mark), "OpenMessagePopup("), 0);
  link.Feed({std::string(kInitialRead) + "1,e", std::string(kInitialRead) + "2,e"});

  // A box open at the start of the next period holds the pane back too.
  StandinModel().box_open_kind = 4;
  link.Feed(std::string(kInitialRead) + "1,s");
  StandinModel().box_open_kind = 0;
  link.Feed({std::string(kInitialRead) + "1,e", std::string(kInitialRead) + "0,s"});
  EXPECT_EQ(CountPrefix(NewCalls(&mark), "OpenMessagePopup(Initial Read"), 1);
}

TEST(InitialRead, SettingKeepsThePaneAway) {
  ScopedWorkDir dir;
  WriteFile(dir.Path() + "/md2.ini", "InitialReadPopupDisable=1\n");
  testing::internal::CaptureStdout();
  ASSERT_EQ(Ini_Load(), 0);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(GL_InitialReadPopupDisable, 1);
  ModelLink link;
  size_t mark = StandinModel().calls.size();
  link.Feed({std::string(kInitialRead) + "0,s", std::string(kInitialRead) + "0,e"});
  const std::vector<std::string> calls = NewCalls(&mark);
  EXPECT_EQ(CountPrefix(calls, "OpenMessagePopup("), 0);
  EXPECT_EQ(CountPrefix(calls, "ClosePopup("), 0);
}

TEST(FileProcessing, ProgressOfAllUnitsInOnePane) {
  ModelLink link;
  size_t mark = StandinModel().calls.size();
  CurrentPageId = 0x73110000;
  link.Feed({std::string(kSwrProgress) + "SWR1,1,FFFF", std::string(kDmeProgress) + "DME1,1,8000"});
  std::vector<std::string> calls = NewCalls(&mark);
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0].rfind("OpenProgressPopup(File Processing,,1)->", 0), 0u);
  const int32_t pane = GetTopPopup();
  EXPECT_EQ(calls.back(), "SetPopupProgress(" + std::to_string(pane) + ",25,)");
  EXPECT_EQ(FileProcessingActive, 1);

  // A lower step of the same unit is dropped; wrong forms are ignored.
  link.Feed({std::string(kSwrProgress) + "SWR1,0,1", std::string(kSwrProgress) + "SWR3,5,1",
             std::string(kSwrProgress) + "SWR1,5", "INFORMATION@PNL File Process Progress#1,2,3"});
  EXPECT_TRUE(NewCalls(&mark).empty());

  link.Feed({std::string(kSwrProgress) + "SWR1,2,0", std::string(kDmeProgress) + "DME1,2,0"});
  calls = NewCalls(&mark);
  EXPECT_EQ(CountOf(calls, "ClosePopup(" + std::to_string(pane) + ")"), 1);
  EXPECT_FALSE(IsPopupOpen(pane));
  EXPECT_EQ(FileProcessingActive, 0);

  // After a unit finished any step is taken again; on the file page there is no Cancel key; an
  // amount beyond 65535ths keeps the percentage within 0..100.
  CurrentPageId = 0x71610000;
  link.Feed(std::string(kSwrProgress) + "SWR1,0,7FFFFFFF");
  calls = NewCalls(&mark);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].rfind("OpenProgressPopup(File Processing,,0)->", 0), 0u);
  EXPECT_EQ(calls[1], "SetPopupProgress(" + std::to_string(GetTopPopup()) + ",0,)");
  link.Feed("INFORMATION@PNL File Process Progress#1,FFFFFFFFFFFFFFFF");
  calls = NewCalls(&mark);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], "SetPopupProgress(" + std::to_string(GetTopPopup()) + ",0,)");
}

TEST(AutoLoad, PanelCheckRunsOncePerConnectionWhenBothAreKnown) {
  ModelLink link;
  size_t mark = StandinModel().calls.size();
  link.Feed({"CONNECT@Status#OK", "Info@Operation Setup Data@Auto Load#true"});
  EXPECT_EQ(GL_AutoLoad, 1);
  NewCalls(&mark);
  ModelLink::Tick();
  ModelLink::Tick();
  EXPECT_EQ(CountOf(NewCalls(&mark), "AutoLoad_DataExist(PNL)"), 1);

  // A search still running (1) is asked again at every tick.
  link.Feed("CONNECT@Status#OK");
  StandinModel().auto_load_answer = 1;
  ModelLink::Tick();
  ModelLink::Tick();
  EXPECT_EQ(CountOf(NewCalls(&mark), "AutoLoad_DataExist(PNL)"), 2);
  StandinModel().auto_load_answer = 3;
  ModelLink::Tick();
  ModelLink::Tick();
  EXPECT_EQ(CountOf(NewCalls(&mark), "AutoLoad_DataExist(PNL)"), 1);

  // A lost connection forgets the setting.
  link.Feed("CONNECT@Status#NG");
  EXPECT_EQ(GL_AutoLoad, -1);
  link.Feed({"Info@Operation Setup Data@Auto Load#false", "CONNECT@Status#OK"});
  ModelLink::Tick();
  EXPECT_EQ(CountOf(NewCalls(&mark), "AutoLoad_DataExist(PNL)"), 0);
}

TEST(AutoLoad, UnitRequestsAndFindJobMessages) {
  ModelLink link;
  size_t mark = StandinModel().calls.size();
  link.Feed({"Info@Auto Load@Data Exist@SWR1#x", "Info@Auto Load@Start@DME2#x"});
  std::vector<std::string> calls = NewCalls(&mark);
  EXPECT_EQ(CountOf(calls, "AutoLoad_DataExist(SWR1)"), 1);
  EXPECT_EQ(CountOf(calls, "AutoLoad_Start(DME2)"), 1);

  AutoLoad_JobId = 7;
  DispatchMessage(LMSG_FILESTATUS, 64, 7, 11, 12);
  DispatchMessage(LMSG_FILESTATUS, 64, 8, 11, 12);
  DispatchMessage(LMSG_FILESTATUS, 32, 7, 11, 12);
  DispatchMessage(LMSG_FILEJOBEND, 64, 7, 0, 0);
  DispatchMessage(LMSG_FILEJOBEND, 64, 6, 0, 0);
  calls = NewCalls(&mark);
  EXPECT_EQ(CountOf(calls, "AutoLoad_CollectFmFile(11,12)"), 1);
  EXPECT_EQ(CountOf(calls, "AutoLoad_LoadFmFolders()"), 1);
}
