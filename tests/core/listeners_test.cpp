// The first listeners of the chain: processor and connection state, the "Initial Read" and "File
// Processing" panes, and the panel's power-on auto-load check.
#include "core/listeners.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "components/panes.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/pages.h"
#include "core/settings.h"
#include "core/startup_commands.h"
#include "framememory/file_jobs.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"
#include "tests/core/model_link.h"
#include "tests/support/fixtures.h"
#include "tests/support/log_echo.h"
#include "tests/support/screen.h"

namespace {

constexpr const char* kSwrProgress = "INFORMATION@SWR File Process Progress#";
constexpr const char* kDmeProgress = "INFORMATION@DME File Process Progress#";
constexpr const char* kInitialRead = "Info@Initial Read Status#";

// The open panes with that title.
std::vector<PaneRecord*> PanesTitled(const char* title) {
  std::vector<PaneRecord*> panes;
  for (PaneRecord* p = Popup_List(); p != nullptr; p = p->next) {
    if (p->title != nullptr && std::strcmp(p->title, title) == 0) panes.push_back(p);
  }
  return panes;
}

bool HasKey(const PaneRecord* pane, const char* label) {
  for (const PaneButtonRecord* key = pane->keys; key != nullptr && key->id >= 0; key++) {
    if (key->label != nullptr && std::strcmp(key->label, label) == 0) return true;
  }
  return false;
}

// A progress pane keeps its percentage in its first word, a message pane its text in the second.
int32_t ProgressOf(const PaneRecord* pane) { return pane != nullptr ? static_cast<int32_t>(pane->word[0]) : -1; }
const char* MessageTextOf(const PaneRecord* pane) { return reinterpret_cast<const char*>(pane->word[1]); }

}  // namespace

TEST(ProcessorStatus, FollowsProcessorsAndTheConnection) {
  ModelLink link;
  for (int32_t flag : SYS_ProcessorStatus) EXPECT_EQ(flag, 1);
  link.Feed("CONNECT@Status#NG");
  for (int32_t flag : SYS_ProcessorStatus) EXPECT_EQ(flag, 0);

  // Processors outside 1..6 change nothing.
  link.Feed({"Info@Processor Status@7#OK", "Info@Processor Status@0#OK", "Info@Processor Status@x#OK"});
  for (int32_t flag : SYS_ProcessorStatus) EXPECT_EQ(flag, 0);

  const std::string log = LogEcho([&] {
    link.Feed({"Info@Processor Status@1#NG->OK", "Info@Processor Status@3#NG"});
    EXPECT_EQ(SYS_ProcessorStatus[1], 1);
    EXPECT_EQ(SYS_ProcessorStatus[3], 0);
    link.Feed("Info@Processor Status@3#OK");
    EXPECT_EQ(SYS_ProcessorStatus[3], 1);
    link.Feed({"Info@Processor Status@3#busy", "Info@Processor Status@1#OK->NG"});
    EXPECT_EQ(SYS_ProcessorStatus[3], 1);
    EXPECT_EQ(SYS_ProcessorStatus[1], 0);
  });
  // A DME coming up reads its register lists again; swmenu4 does not.
  EXPECT_EQ(Occurrences(log, "Register_RefreshDME() Called"), build::FourMe ? 0 : 1);
}

TEST(ProcessorStatus, EachProcessorHasItsOwnFlag) {
  ModelLink link;
  for (int32_t n = 1; n <= 6; ++n) {
    link.Feed("CONNECT@Status#NG");
    link.Feed("Info@Processor Status@" + std::to_string(n) + "#OK");
    for (int32_t i = 0; i < PROCESSOR_FLAGS; ++i) EXPECT_EQ(SYS_ProcessorStatus[i], i == n ? 1 : 0) << n << " " << i;
  }
  // The first switcher going down, or the connection, ends a data-port transfer's hold on the
  // thumbnails; the other processors do not.
  for (int32_t n = 2; n <= 6; ++n) {
    ThumbHold = 1;
    link.Feed("Info@Processor Status@" + std::to_string(n) + "#NG");
    EXPECT_EQ(ThumbHold, 1) << n;
  }
  link.Feed("Info@Processor Status@1#OK->NG");
  EXPECT_EQ(ThumbHold, 0);
  ThumbHold = 1;
  link.Feed("CONNECT@Status#NG");
  EXPECT_EQ(ThumbHold, 0);
}

TEST(ProcessorStatus, ConnectionRunsTheStartUpBlocks) {
  ModelLink link;
  const std::string log = LogEcho([&] { link.Feed("CONNECT@Status#OK"); });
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
  TestScreen screen;
  ModelLink link;
  link.Feed({std::string(kInitialRead) + "0,s", std::string(kInitialRead) + "3,p"});
  std::vector<PaneRecord*> panes = PanesTitled("Initial Read");
  ASSERT_EQ(panes.size(), 1u);
  EXPECT_EQ(panes[0]->type, PANE_MESSAGE);
  EXPECT_STREQ(MessageTextOf(panes[0]), "Initializing now...");
  const int32_t pane = static_cast<int32_t>(panes[0]->id);

  // Malformed reports change nothing.
  link.Feed({std::string(kInitialRead) + "0,e,x", std::string(kInitialRead) + "7,e",
             std::string(kInitialRead) + "0", std::string(kInitialRead) + "x,e"});
  EXPECT_TRUE(IsPopupOpen(pane));

  link.Feed(std::string(kInitialRead) + "0,e");
  EXPECT_TRUE(IsPopupOpen(pane));  // unit 3 still reads
  // swmenu4 arms its timed start-up blocks when unit 0 has read.
  EXPECT_EQ(StartupBlocksArmed, build::FourMe ? 1 : 0);
  link.Feed(std::string(kInitialRead) + "3,e");
  EXPECT_FALSE(IsPopupOpen(pane));
  EXPECT_TRUE(PanesTitled("Initial Read").empty());
}

TEST(InitialRead, HeldBackPaneStaysAwayForThatPeriod) {
  TestScreen screen;
  ModelLink link;
  CurrentPageId = 0x99990000;  // the engineering menu
  link.Feed(std::string(kInitialRead) + "1,s");
  CurrentPageId = 0x73110000;
  link.Feed(std::string(kInitialRead) + "2,s");
  EXPECT_TRUE(PanesTitled("Initial Read").empty());
  link.Feed({std::string(kInitialRead) + "1,e", std::string(kInitialRead) + "2,e"});

  // A box open at the start of the next period holds the pane back too.
  Box_Open(BOX_MESSAGE, "Note", 0, reinterpret_cast<intptr_t>("A box"), 0, 0);
  ASSERT_NE(Box_GetOpenKind(), 0);
  link.Feed(std::string(kInitialRead) + "1,s");
  Box_Close();
  ASSERT_EQ(Box_GetOpenKind(), 0);
  link.Feed(std::string(kInitialRead) + "0,s");
  EXPECT_TRUE(PanesTitled("Initial Read").empty());
  link.Feed({std::string(kInitialRead) + "1,e", std::string(kInitialRead) + "0,e",
             std::string(kInitialRead) + "0,s"});
  EXPECT_EQ(PanesTitled("Initial Read").size(), 1u);
}

TEST(InitialRead, SettingKeepsThePaneAway) {
  TestScreen screen;
  ScopedWorkDir dir;
  WriteFile(dir.Path() + "/md2.ini", "InitialReadPopupDisable=1\n");
  testing::internal::CaptureStdout();
  ASSERT_EQ(Ini_Load(), 0);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(GL_InitialReadPopupDisable, 1);
  ModelLink link;
  link.Feed(std::string(kInitialRead) + "0,s");
  EXPECT_TRUE(PanesTitled("Initial Read").empty());
  link.Feed(std::string(kInitialRead) + "0,e");
  EXPECT_EQ(GetTopPopup(), 0);
}

TEST(FileProcessing, ProgressOfAllUnitsInOnePane) {
  TestScreen screen;
  ModelLink link;
  CurrentPageId = 0x73110000;
  link.Feed({std::string(kSwrProgress) + "SWR1,1,FFFF", std::string(kDmeProgress) + "DME1,1,8000"});
  std::vector<PaneRecord*> panes = PanesTitled("File Processing");
  ASSERT_EQ(panes.size(), 1u);
  const int32_t pane = static_cast<int32_t>(panes[0]->id);
  EXPECT_EQ(panes[0]->type, PANE_PROGRESS);
  EXPECT_TRUE(HasKey(panes[0], "Cancel"));
  EXPECT_EQ(ProgressOf(panes[0]), 25);
  EXPECT_EQ(FileProcessingActive, 1);

  // A lower step of the same unit is dropped (taken it would show 75); wrong forms are ignored.
  link.Feed({std::string(kSwrProgress) + "SWR1,0,1", std::string(kSwrProgress) + "SWR3,5,1",
             std::string(kSwrProgress) + "SWR1,5", "INFORMATION@PNL File Process Progress#1,2,3"});
  EXPECT_EQ(ProgressOf(Popup_Find(pane)), 25);

  link.Feed(std::string(kSwrProgress) + "SWR1,2,0");
  EXPECT_EQ(ProgressOf(Popup_Find(pane)), 50);
  link.Feed(std::string(kDmeProgress) + "DME1,2,0");
  EXPECT_FALSE(IsPopupOpen(pane));
  EXPECT_EQ(FileProcessingActive, 0);

  // After a unit finished any step is taken again; on the file page there is no Cancel key; an
  // amount beyond 65535ths keeps the percentage within 0..100.
  CurrentPageId = 0x71610000;
  link.Feed(std::string(kSwrProgress) + "SWR1,0,7FFFFFFF");
  panes = PanesTitled("File Processing");
  ASSERT_EQ(panes.size(), 1u);
  EXPECT_FALSE(HasKey(panes[0], "Cancel"));
  EXPECT_EQ(ProgressOf(panes[0]), 0);
  link.Feed("INFORMATION@PNL File Process Progress#1,FFFFFFFFFFFFFFFF");
  EXPECT_EQ(PanesTitled("File Processing").size(), 1u);
  EXPECT_EQ(ProgressOf(panes[0]), 0);
}

TEST(FileProcessing, EachUnitKeepsItsOwnAmount) {
  TestScreen screen;
  ModelLink link;
  CurrentPageId = 0x73110000;
  // Four units at half, full, full and half: 25 per cent done.
  link.Feed({std::string(kSwrProgress) + "SWR2,1,8000", std::string(kDmeProgress) + "DME1,1,FFFF",
             std::string(kDmeProgress) + "DME3,1,FFFF", std::string(kDmeProgress) + "DME4,1,8000"});
  std::vector<PaneRecord*> panes = PanesTitled("File Processing");
  ASSERT_EQ(panes.size(), 1u);
  EXPECT_EQ(ProgressOf(panes[0]), 25);
  // DME2 and the panel join at full: six units, 17 per cent.
  link.Feed({std::string(kDmeProgress) + "DME2,1,FFFF", "INFORMATION@PNL File Process Progress#1,FFFF"});
  EXPECT_EQ(ProgressOf(panes[0]), 17);
}

TEST(AutoLoad, PanelCheckRunsOncePerConnectionWhenBothAreKnown) {
  ModelLink link;
  // Every category locked: the panel's check answers at once and starts no search.
  for (int32_t flag = 4; flag <= 11; ++flag) FileLoadLockMask[flag] = 1;
  const char* const kCheck = "AutoLoad_DataExist(PNL) called.";
  link.Feed({"CONNECT@Status#OK", "Info@Operation Setup Data@Auto Load#true"});
  EXPECT_EQ(GL_AutoLoad, 1);
  EXPECT_EQ(Occurrences(LogEcho([] {
              ModelLink::Tick();
              ModelLink::Tick();
            }),
                        kCheck),
            1);

  // A busy File page (answer 1) is asked again at every tick; once free the check ends.
  link.Feed("CONNECT@Status#OK");
  File_SetBusy(0, 1);
  EXPECT_EQ(Occurrences(LogEcho([] {
              ModelLink::Tick();
              ModelLink::Tick();
            }),
                        kCheck),
            2);
  File_SetBusy(0, 0);
  EXPECT_EQ(Occurrences(LogEcho([] {
              ModelLink::Tick();
              ModelLink::Tick();
            }),
                        kCheck),
            1);

  // A lost connection forgets the setting.
  link.Feed("CONNECT@Status#NG");
  EXPECT_EQ(GL_AutoLoad, -1);
  link.Feed({"Info@Operation Setup Data@Auto Load#false", "CONNECT@Status#OK"});
  EXPECT_EQ(Occurrences(LogEcho([] { ModelLink::Tick(); }), kCheck), 0);
  for (int32_t flag = 4; flag <= 11; ++flag) FileLoadLockMask[flag] = 0;
}

TEST(AutoLoad, UnitRequestsAndFindJobMessages) {
  ModelLink link;
  GL_AutoLoad = -1;
  std::string log = LogEcho([&link] { link.Feed({"Info@Auto Load@Data Exist@SWR1#x", "Info@Auto Load@Start@DME2#x"}); });
  EXPECT_EQ(Occurrences(log, "AutoLoad_DataExist(SWR1) called."), 1);
  EXPECT_EQ(Occurrences(log, "AutoLoad_Start(DME2) called."), 1);

  static const char kPath[] = "/x/SWR000D001/Mpic.FMEM_001.SFM";
  const intptr_t path = reinterpret_cast<intptr_t>(kPath);
  AutoLoad_JobId = 7;
  log = LogEcho([path] {
    DispatchMessage(LMSG_FILESTATUS, 64, 7, path, 0);
    DispatchMessage(LMSG_FILESTATUS, 64, 8, path, 0);
    DispatchMessage(LMSG_FILESTATUS, 32, 7, path, 0);
    DispatchMessage(LMSG_FILEJOBEND, 64, 7, 0, 0);
    DispatchMessage(LMSG_FILEJOBEND, 64, 6, 0, 0);
  });
  EXPECT_EQ(Occurrences(log, "AutoLoad_CollectFmFile(/x/SWR000D001/Mpic.FMEM_001.SFM)"), 1);
  EXPECT_EQ(Occurrences(log, "AutoLoad_LoadFmFolders()"), 1);
  AutoLoad_JobId = 0;
}
