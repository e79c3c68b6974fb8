// The All Page Display driver, its strip keys and its Mode page, on a small page table of the
// test's own (the Mode page has no record in the programs).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "components/frame.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/page_tables.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/storage.h"
#include "pages/maintenance/all_page_display.h"
#include "pages/maintenance/all_page_display_mode.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"

namespace {

constexpr uint32_t kA = 0x71000001, kB = 0x71000002;
const PageRecord kPages[] = {
    {kA, {"A"}, {}},
    {kB, {"B"}, {}},
    {ALL_PAGE_DISPLAY_MODE_PAGE, {"All Page Display Mode"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_BUTTONS, AllPageDisplayModeButtons, 0},
      {KIND_KNOBS, AllPageDisplayModeKnobs, 0},
      {KIND_PAGE_CODE, &AllPageDisplayModePagePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

std::vector<std::vector<std::string>>& ExecCalls() {
  static std::vector<std::vector<std::string>> calls;
  return calls;
}
int RecordExec(const char* const* argv, std::string* output) {
  std::vector<std::string> call;
  for (const char* const* a = argv; *a; ++a) call.push_back(*a);
  ExecCalls().push_back(call);
  if (output) *output = "top output\n";
  return 0;
}
const ExecOps kExec = {RecordExec};

}  // namespace

class AllPageDisplay : public OperationPageTest {
 protected:
  void SetUp() override {
    OperationPageTest::SetUp();
    DeviceRecords_Init();
    DeviceStructure();
    Page_InstallTable(kPages);
    AllPageDisp = AllPageDispState{30, 1, 15, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    AllPageDisplayOn = 0;
    AllPageDispMode = 0;
    AllPageDisp_Simulating = 0;
    CrosshairDebug = GridDebug = 0;
    TopMenuMode = ProcStatusDemoSwitch = 0;
    RequestedPageId = 0;
    ExecCalls().clear();
  }
  void TearDown() override {
    Exec_Install(nullptr);
    AllPageDisplayOn = 0;
    AllPageDisp_Simulating = 0;
    CrosshairDebug = GridDebug = 0;
    Page_InstallTable(nullptr);
    OperationPageTest::TearDown();
  }
  // One main-loop pass: the pending page built, the tick, the driver; what it requested with the
  // switcher model in force.
  void DriverPass(std::vector<std::pair<uint32_t, int32_t>>* requested = nullptr) {
    if (RequestedPageId != 0) {
      const uint32_t id = RequestedPageId;
      RequestedPageId = 0;
      CreatePage(id);
    }
    Tick(10);
    ++PassCount;
    if (AllPageDisplayOn) AllPageDisp_Tick();
    if (requested && RequestedPageId != 0) requested->push_back({RequestedPageId, SwrModelType});
  }
  std::vector<std::pair<uint32_t, int32_t>> RunToEnd(int passes = 5000) {
    std::vector<std::pair<uint32_t, int32_t>> requested;
    for (int i = 0; i < passes && AllPageDisplayOn; ++i) DriverPass(&requested);
    return requested;
  }
  void Start() {
    AllPageDisplayOn = 1;
    AllPageDispMode = APD_RUNNING;
  }
};

TEST_F(AllPageDisplay, EveryRecordIsShownUnderEachEnabledConfigurationInOrder) {
  AllPageDisp.mode_mask = 0b0101;
  AllPageDisp.interval = 1;
  Start();
  const std::vector<std::pair<uint32_t, int32_t>> wanted = {
      {kA, 1}, {kA, 4}, {kB, 1}, {kB, 4}, {ALL_PAGE_DISPLAY_MODE_PAGE, 1}, {ALL_PAGE_DISPLAY_MODE_PAGE, 4},
      {ALL_PAGE_DISPLAY_MODE_PAGE, 4}};  // the last: the run's end back on the Mode page
  std::vector<std::pair<uint32_t, int32_t>> requested = RunToEnd();
  ASSERT_FALSE(requested.empty());
  requested.back().second = 4;  // the models are restored as the run ends
  EXPECT_EQ(requested, wanted);
}

// A run shows each record under the enabled configurations alone, from the lowest (configuration 0
// too may be off), and walks the table once per loop; an endless run does not end.
TEST_F(AllPageDisplay, ARunUsesTheEnabledConfigurationsAndItsLoops) {
  constexpr uint32_t kMode = ALL_PAGE_DISPLAY_MODE_PAGE;
  struct Case {
    uint32_t mask;
    int32_t loops;
    std::vector<std::pair<uint32_t, int32_t>> wanted;  // the last request, back on the Mode page, aside
  } cases[] = {
      {0b0110, 1, {{kA, 1}, {kA, 4}, {kB, 1}, {kB, 4}, {kMode, 1}, {kMode, 4}}},
      {0b0100, 1, {{kA, 4}, {kB, 4}, {kMode, 4}}},
      {0b0001, 2, {{kA, 1}, {kB, 1}, {kMode, 1}, {kA, 1}, {kB, 1}, {kMode, 1}}},
  };
  for (const Case& c : cases) {
    AllPageDisp = AllPageDispState{1, c.loops, c.mask, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Start();
    std::vector<std::pair<uint32_t, int32_t>> requested = RunToEnd();
    EXPECT_EQ(AllPageDisplayOn, 0) << c.mask;
    ASSERT_FALSE(requested.empty()) << c.mask;
    EXPECT_EQ(requested.back().first, kMode) << c.mask;
    requested.pop_back();
    EXPECT_EQ(requested, c.wanted) << c.mask;
  }
  AllPageDisp = AllPageDispState{1, 1, 0b0001, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // endless
  Start();
  EXPECT_GT(RunToEnd(100).size(), 30u);
  EXPECT_EQ(AllPageDisplayOn, 1);
  AllPageDisplayOn = 0;
}

// Each configuration the driver shows a page under: the panel and switcher models and the MP2
// answer of the configuration, and the DME model chosen on the Mode page.
TEST_F(AllPageDisplay, EachConfigurationSimulatesItsModels) {
  struct Shown {
    int32_t panel, switcher, dme, mp2;
    bool operator==(const Shown& o) const {
      return panel == o.panel && switcher == o.switcher && dme == o.dme && mp2 == o.mp2;
    }
  };
  const int32_t kDmes[4] = {1, 2, 4, 8};
  for (int32_t dme = 0; dme < 4; ++dme) {
    AllPageDisp = AllPageDispState{1, 1, 15, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    AllPageDisp.dme_index = dme;
    Start();
    std::vector<Shown> shown;
    for (int i = 0; i < 100 && AllPageDisplayOn && shown.size() < 4; ++i) {
      RequestedPageId = 0;
      DriverPass();
      if (RequestedPageId == kA) shown.push_back({PnlModelType, SwrModelType, DmeModelType, IsMp2Available()});
    }
    const std::vector<Shown> wanted = {{1, 1, kDmes[dme], 0}, {1, 1, kDmes[dme], 1}, {4, 4, kDmes[dme], 0},
                                       {4, 4, kDmes[dme], 1}};
    EXPECT_TRUE(shown == wanted) << "DME index " << dme;
    RunToEnd();
  }
}

// The strip's texts: the page and configuration, the loops and memory counts, the interval.
TEST_F(AllPageDisplay, TheStripShowsThePageTheLoopsAndTheInterval) {
  Show(ALL_PAGE_DISPLAY_MODE_PAGE);
  AllPageDisp.loops_left = 2;
  AllPageDisp.loops = 3;
  AllPageDisp.memory_count = 7;
  AllPageDisp.interval = 25;
  AllPageDisp_DrawInfo(1);
  char title[64], loop[64];
  std::snprintf(title, sizeof title, "All Page Disp: id: %08x / Mode : 1000", CurrentPageId);
  std::snprintf(loop, sizeof loop, "Loop: 002/003 / MC: 00007 : %05d ", static_cast<int>(UsedMemPtr));
  EXPECT_TRUE(ShowsText(400, 8, title, 3, 0xFFFFFF, 0));
  EXPECT_TRUE(ShowsText(400, 20, loop, 3, 0xFFFFFF, 0));
  EXPECT_TRUE(ShowsText(620, 20, "/ msec: 25 ", 3, 0xFFFFFF, 0));
  AllPageDisp.endless = 1;
  AllPageDisp_DrawInfo(1);
  std::snprintf(loop, sizeof loop, "Loop: Endless / MC: 00007 : %05d ", static_cast<int>(UsedMemPtr));
  EXPECT_TRUE(ShowsText(400, 20, loop, 3, 0xFFFFFF, 0));
}

// The Mode page shows the state it keeps at entry, and each aid key toggles its own flag.
TEST_F(AllPageDisplay, TheModePageShowsItsStateAndTogglesTheAids) {
  AllPageDisp.dme_index = 2;
  AllPageDisp.endless = 1;
  Show(ALL_PAGE_DISPLAY_MODE_PAGE);
  EXPECT_TRUE(Has(Handled(), "LOCAL@All Page Display Mode@DME#3"));
  EXPECT_TRUE(Has(Handled(), "LOCAL@All Page Display Mode@Endless Loop#true"));
  EXPECT_TRUE(Has(Handled(), "LOCAL@Top Menu@Mode#false"));
  struct Aid {
    int32_t key;
    int32_t* flag;
    const char* item;
    bool requests_the_page;
  } aids[] = {{50, &TopMenuMode, "LOCAL@Top Menu@Mode", false},
              {51, &CrosshairDebug, "LOCAL@Edit Menu@Mode@Corsor", true},
              {52, &GridDebug, "LOCAL@Edit Menu@Mode@Disp", true},
              {49, &AllPageDisp.endless, "LOCAL@All Page Display Mode@Endless Loop", false}};
  for (const Aid& a : aids) {
    const int32_t before = *a.flag;
    Handled().clear();
    RequestedPageId = 0;
    TouchButton(a.key);
    EXPECT_EQ(*a.flag, before ? 0 : 1) << a.item;
    EXPECT_TRUE(Has(Handled(), std::string(a.item) + (before ? "#false" : "#true"))) << a.item;
    EXPECT_EQ(RequestedPageId, a.requests_the_page ? ALL_PAGE_DISPLAY_MODE_PAGE : 0u) << a.item;
  }
  // The Processor Status demonstration switch; swmenu4, which has no such page, keeps it off.
  Handled().clear();
  TouchButton(53);
  EXPECT_EQ(ProcStatusDemoSwitch, build::FourMe ? 0 : 1);
  EXPECT_EQ(Has(Handled(), "LOCAL@Menu7431@Mode@Demo#true"), !build::FourMe);
  RequestedPageId = 0;
  CrosshairDebug = GridDebug = 0;
  ProcStatusDemoSwitch = 0;
}

TEST_F(AllPageDisplay, WithTheDefaultsOnePassEndsBackOnTheModePageWithTheRealModels) {
  PnlModelType = 16;
  SwrModelType = 64;
  DmeModelType = 32;
  Start();
  const std::vector<std::pair<uint32_t, int32_t>> requested = RunToEnd();
  EXPECT_EQ(AllPageDisplayOn, 0);
  ASSERT_EQ(requested.size(), 3u * 4u + 1u);
  EXPECT_EQ(requested.back().first, ALL_PAGE_DISPLAY_MODE_PAGE);
  EXPECT_EQ(PnlModelType, 16);
  EXPECT_EQ(SwrModelType, 64);
  EXPECT_EQ(DmeModelType, 32);
  EXPECT_EQ(AllPageDisp_Simulating, 0);
}

TEST_F(AllPageDisplay, WhileRunningPagesAreFoundByExactIdAndMp2IsSimulated) {
  Page_InstallTable(nullptr);
  SwrRecords[0].model_type = 1;
  PanelAssign[1].main = 1;
  DeviceStructure();
  ASSERT_EQ(ActiveSwrCount, 1);
  AllPageDisp.mode_mask = 0b0010;  // MP2 alone
  AllPageDisp.interval = 1;
  Start();
  DriverPass();
  EXPECT_EQ(FindPage(0x73430000), FindPage_Plain(0, 0x73430000));
  EXPECT_EQ(IsMp2Available(), 1);
  EXPECT_EQ(IsMp2OnMe(1), 1);
}

TEST_F(AllPageDisplay, RwAndFfChangeTheIntervalWhileRunningAndStepWhileStopped) {
  Start();
  struct Case {
    int32_t interval, key, wanted;
  };
  for (const Case& c : {Case{10, APD_RW, 5}, Case{5, APD_RW, 5}, Case{990, APD_FF, 995}, Case{994, APD_FF, 994},
                        Case{995, APD_FF, 995}}) {
    AllPageDisp.interval = c.interval;
    AllPageDispMode = APD_RUNNING | c.key;
    DriverPass();
    EXPECT_EQ(AllPageDisp.interval, c.wanted) << c.interval;
    EXPECT_EQ(AllPageDispMode, APD_RUNNING);
  }
  AllPageDisp.mode_mask = 0b0001;
  AllPageDisp.record_index = 0;
  AllPageDispMode = APD_STOPPED | APD_RW;  // back at the first display: stays there
  std::vector<std::pair<uint32_t, int32_t>> requested;
  DriverPass(&requested);
  AllPageDispMode = APD_STOPPED | APD_FF;
  DriverPass(&requested);
  DriverPass(&requested);
  AllPageDispMode = APD_STOPPED | APD_RW;
  DriverPass(&requested);
  DriverPass(&requested);
  ASSERT_EQ(requested.size(), 3u);
  EXPECT_EQ(requested[0].first, kA);
  EXPECT_EQ(requested[1].first, kB);
  EXPECT_EQ(requested[2].first, kA);
  EXPECT_EQ(AllPageDispMode, APD_STOPPED);
}

// With several configurations RW goes to the display before the one on screen: the previous
// enabled configuration of its page, else the last enabled one of the page before, and never
// before the first display.
TEST_F(AllPageDisplay, RwWhileStoppedStepsBackThroughTheEnabledConfigurations) {
  AllPageDisp.mode_mask = 0b0101;  // "1000" (switcher model 1) and "6000" (model 4)
  AllPageDisplayOn = 1;
  std::vector<std::pair<uint32_t, int32_t>> requested;
  for (int32_t key : {APD_FF, APD_FF, APD_FF, APD_RW, APD_RW, APD_RW}) {
    AllPageDispMode = APD_STOPPED | key;
    DriverPass(&requested);
    DriverPass();  // the page is built
  }
  const std::vector<std::pair<uint32_t, int32_t>> wanted = {{kA, 1}, {kA, 4}, {kB, 1}, {kA, 4}, {kA, 1}, {kA, 1}};
  EXPECT_EQ(requested, wanted);
}

TEST_F(AllPageDisplay, SnapRunsTopDirectlyAndKeepsItsOutputUnderTheDeviceRoot) {
  Exec_Install(&kExec);
  ShellRecorder shell;
  Start();
  DriverPass();  // the first display: A
  AllPageDispMode = APD_STOPPED | APD_SNAP;
  AllPageDisp.record_index = 0;
  DriverPass();
  ASSERT_EQ(ExecCalls().size(), 1u);
  EXPECT_EQ(ExecCalls()[0], (std::vector<std::string>{"/usr/bin/top", "-n1", "-b"}));
  EXPECT_EQ(ReadFile(root_.At("/var/log2/71000001.log")), "top output\n");
  EXPECT_TRUE(shell.Commands().empty());
  EXPECT_EQ(AllPageDispMode & APD_SNAP, 0);
}

TEST_F(AllPageDisplay, AStripTouchOnTheModePageStartsAndEndsARun) {
  Show(ALL_PAGE_DISPLAY_MODE_PAGE);
  Touch(560, 30);  // in the strip, on no key
  EXPECT_EQ(AllPageDisplayOn, 1);
  DriverPass();
  EXPECT_EQ(AllPageDisplayOn, 0);
  EXPECT_EQ(RequestedPageId, ALL_PAGE_DISPLAY_MODE_PAGE);
}

TEST_F(AllPageDisplay, TheStripShowsTheKeysAndTheMemoryTexts) {
  Show(ALL_PAGE_DISPLAY_MODE_PAGE);
  AllPageDisplayOn = 1;
  AllPageDispMode = APD_STOPPED;
  Touch(770, 45);  // RUN
  EXPECT_EQ(AllPageDispMode, APD_RUNNING);
  AllPageDispMode = APD_STOPPED;
  Touch(720, 45);  // STOP
  EXPECT_EQ(AllPageDispMode, 0);
  AllPageDisplayOn = 0;

  AllPageDispMode = APD_STOPPED;
  AllPageDisp_DrawInfo(0);
  EXPECT_GT(CountColour(700, 35, 746, 59, 0xFF0000), 0);
  EXPECT_TRUE(ShowsText(400, 32, build::FourMe ? "MemTotal:     --- kB" : "MemTotal:\t--- kB", 3, 0xFFFFFF));
  AllPageDispMode = APD_RUNNING;
  WriteFile(root_.At("/proc/meminfo"), "MemTotal:  2048 kB\nMemFree:  512 kB\nActive:  256 kB\n");
  AllPageDisp_DrawInfo(0);
  EXPECT_EQ(CountColour(700, 35, 746, 59, 0xFF0000), 0);
  EXPECT_TRUE(ShowsText(400, 32, "MemTotal:  2048 kB", 3, 0xFFFFFF));
}

// While a popup dialog is open the driver does nothing at all: no request, no step.
TEST_F(AllPageDisplay, AnOpenPopupDialogHoldsTheDriver) {
  AllPageDisp.interval = 1;
  Start();
  const int32_t pane = OpenMessagePopup("Note", 0, "held");
  ASSERT_NE(pane, 0);
  Sent();
  std::vector<std::pair<uint32_t, int32_t>> requested;
  DriverPass(&requested);
  EXPECT_TRUE(requested.empty());
  EXPECT_TRUE(page_test::Starting(Sent(), "put Option@Debug@").empty());
  ClosePopup(pane);
  DriverPass(&requested);
  EXPECT_EQ(requested.size(), 1u);
  AllPageDisplayOn = 0;
}

// Every pass of a run asks the server for its memory count, which the strip shows.
TEST_F(AllPageDisplay, EveryPassAsksForTheMemoryCount) {
  Start();
  Sent();
  DriverPass();
  EXPECT_EQ(page_test::Starting(Sent(), "put Option@Debug@"), std::vector<std::string>{"put Option@Debug@Memory count#"});
  AllPageDisplayOn = 0;
}

TEST_F(AllPageDisplay, TheModePageKeepsOneConfigurationAndStartsTheDriver) {
  AllPageDisp.mode_mask = 0b0100;
  Show(ALL_PAGE_DISPLAY_MODE_PAGE);
  EXPECT_TRUE(Has(Handled(), "LOCAL@All Page Display Mode@select@2#true"));
  EXPECT_EQ(Has(Handled(), "LOCAL@Menu7431@Mode@Demo#false"), !build::FourMe);
  Handled().clear();
  TouchButton(19);  // select@2, the only one
  EXPECT_EQ(AllPageDisp.mode_mask, 0b0100u);
  EXPECT_TRUE(Starting(Handled(), "LOCAL@All Page Display Mode@select@").empty());
  TouchButton(17);
  EXPECT_EQ(AllPageDisp.mode_mask, 0b0101u);
  for (const char* v : {"0", "5"}) {
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@All Page Display Mode@DME"),
                    reinterpret_cast<intptr_t>(v), 0, 0);
    EXPECT_EQ(AllPageDisp.dme_index, 0) << v;
  }
  TouchButton(36);
  EXPECT_EQ(AllPageDisp.dme_index, 3);
  DispatchMessage(LMSG_KNOBVAR, 1, 7, 0, 0);
  EXPECT_EQ(AllPageDisp.interval, 7);
  TouchButton(54);  // Push START
  EXPECT_EQ(AllPageDisplayOn, 1);
  EXPECT_EQ(AllPageDispMode, APD_RUNNING);
}

TEST_F(AllPageDisplay, TheCursorAidDrawsACrosshairThroughTheTouch) {
  Show(ALL_PAGE_DISPLAY_MODE_PAGE);
  Handled().clear();
  TouchButton(51);
  EXPECT_EQ(CrosshairDebug, 1);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Edit Menu@Mode@Corsor#true"));
  EXPECT_EQ(RequestedPageId, ALL_PAGE_DISPLAY_MODE_PAGE);
  LastTouchX = 300;  // where the main loop saw the last touch
  LastTouchY = 450;
  Tick(10);
  EXPECT_EQ(Probe(300, 200), 0xFF0000u);
  EXPECT_EQ(Probe(150, 450), 0xFF0000u);
}
