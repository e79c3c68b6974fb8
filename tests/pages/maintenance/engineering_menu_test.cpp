// The Engineering Menu page (9999): the unit table, its data-port answers and the confirmed
// Reboot Panel, in both programs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "components/list.h"
#include "core/build_config.h"
#include "core/storage.h"
#include "core/pages.h"
#include "pages/maintenance/service/engineering_menu.h"
#include "pages/setup_system/hidden_pages.h"
#include "tests/pages/maintenance/unit_link_harness.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"

namespace {

constexpr int32_t kPaneYes = 1, kPaneNo = 2;
constexpr int32_t kRebootButton = 54;

std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (int32_t i = 0; i < EngMenuRows.count; ++i) out.push_back(EngMenuRows.rows[i].name);
  return out;
}
const UnitLinkRow* RowNamed(const std::string& name) {
  for (int32_t i = 0; i < EngMenuRows.count; ++i)
    if (name == EngMenuRows.rows[i].name) return &EngMenuRows.rows[i];
  return nullptr;
}

}  // namespace

class EngineeringMenu : public UnitLinkPageTest {
 protected:
  void TearDown() override {
    DualProcMode = 0;
    UnitLinkPageTest::TearDown();
  }
  // The second switcher drives DMEs 3 and 4 and no DME reports through processors 3..6, so the
  // fifth and sixth slots are the second switcher's.
  void SecondSwitcher(bool dual) {
    DualProcMode = dual ? 1 : 0;
    System(true);
    Slots(1, {});
    Slots(2, {3, 4});
    for (int32_t n = 3; n <= 6; ++n) SYS_ProcessorStatus[n] = 0;
  }
};

TEST_F(EngineeringMenu, EntryReadsTheDataPortSettingsAndNeverEntersTheHistory) {
  Show(ENGINEERING_MENU_PAGE);
  ASSERT_EQ(CurrentPageId, ENGINEERING_MENU_PAGE);
  const std::vector<std::string> reads = Starting(Sent(), "read Info@System Setup Data@FM Data Port Disable@");
  EXPECT_EQ(reads, (std::vector<std::string>{"read Info@System Setup Data@FM Data Port Disable@SWR1",
                                             "read Info@System Setup Data@FM Data Port Disable@SWR2"}));
  EXPECT_EQ(Page_IsRecordable(ENGINEERING_MENU_PAGE), 0);
}

#if SW_ME_COUNT == 5
TEST_F(EngineeringMenu, TheSecondSwitcherHasRowsOnlyInDualOperation) {
  SecondSwitcher(false);
  Show(ENGINEERING_MENU_PAGE);
  EXPECT_EQ(Names(), (std::vector<std::string>{"PNL1", "SWR1"}));

  SecondSwitcher(true);
  Show(ENGINEERING_MENU_PAGE);
  EXPECT_EQ(Names(), (std::vector<std::string>{"PNL1", "SWR1", "SWR2", "DME3", "DME4"}));
  for (int32_t r = 0; r < 5; ++r) EXPECT_EQ(CellOf(1, 1, r), Names()[static_cast<size_t>(r)]) << r;  // every row listed
  EXPECT_STREQ(RowNamed("SWR2")->ctrl_text, "Connected");
  Push("Info@Processor Status@2#OK->NG");
  EXPECT_STREQ(RowNamed("SWR2")->ctrl_text, "Not Connected");
  EXPECT_EQ(CellOf(1, 2, 2), "Not Connected");
  EXPECT_STREQ(RowNamed("DME3")->fm_text, " -- ");
  EXPECT_STREQ(RowNamed("PNL1")->fm_text, " -- ");
}
#else
TEST_F(EngineeringMenu, ADmeSlotHasARowOnlyForAnActiveDmeOfItsNumber) {
  System();
  Slots(1, {1, 2});
  DmeRecordCount = 1;  // DME1 alone is active
  DeviceStructure();
  Show(ENGINEERING_MENU_PAGE);
  EXPECT_EQ(Names(), (std::vector<std::string>{"PNL1", "SWR1", "DME1"}));
  for (int32_t r = 0; r < 3; ++r) EXPECT_EQ(CellOf(1, 1, r), Names()[static_cast<size_t>(r)]) << r;  // every row listed
}
#endif

// A slot's unit that has no active record (the rows do not ask for one) has no id: its row fetches
// the bare ":VERSION.DAT", which no unit answers.
TEST_F(EngineeringMenu, AUnitWithoutARecordFetchesTheBareVersionFile) {
  System(true);
  Slots(1, {1});
  SwrRecordCount = 1;  // SWR2 is assigned but absent
  DualProcMode = 1;
  DeviceStructure();
  Show(ENGINEERING_MENU_PAGE);
  const UnitLinkRow* row = RowNamed("SWR2");
  ASSERT_NE(row, nullptr);
  EXPECT_STREQ(row->version_file, ":VERSION.DAT");
  EXPECT_STREQ(row->data_text, "Scanning");
  ASSERT_TRUE(RunJobs());
  EXPECT_EQ(FileCommands(",:VERSION.DAT,MYHOST:/var/tmp/version/SWR2").size(), 1u);
  EXPECT_STREQ(RowNamed("SWR2")->data_text, "Not Connected");
}

// The initial read of a unit shows in its control column: "Initializing" while it starts and
// runs, "Connected" at its end.
TEST_F(EngineeringMenu, TheInitialReadShowsInTheControlColumn) {
  System();
  Slots(1, {1});
  Show(ENGINEERING_MENU_PAGE);
  struct Phase {
    const char* value;
    const char* text;
  } phases[] = {{"1,start", "Initializing"}, {"1,end", "Connected"}, {"1,process", "Initializing"},
                {"1,other", "Initializing"}};
  for (const Phase& p : phases) {
    Push(std::string("Info@Initial Read Status#") + p.value);
    EXPECT_STREQ(RowNamed("SWR1")->ctrl_text, p.text) << p.value;
    EXPECT_EQ(CellOf(1, 2, 1), p.text) << p.value;
  }
}

TEST_F(EngineeringMenu, SwitcherRowsShowTheirDataPortAnswers) {
  struct Case {
    int status;
    const char* text;
  };
  for (const Case& c : {Case{0, "Not Supported"}, Case{1, "Connected"}, Case{2, "Not Connected"}}) {
    System();
    Slots(1, {1});
    server_.WithFileService([&](FileService& f) { f.SetDataPortStatus("SWR1", c.status); });
    SwrDataPortStatus[0] = -1;
    Show(ENGINEERING_MENU_PAGE);
    EXPECT_STREQ(RowNamed("SWR1")->fm_text, "Scanning");
    ASSERT_TRUE(RunJobs());
    EXPECT_STREQ(RowNamed("SWR1")->fm_text, c.text) << c.status;
    EXPECT_EQ(SwrDataPortStatus[0], c.status);
    EXPECT_STREQ(RowNamed("DME1")->fm_text, " -- ");
    EXPECT_EQ(FileCommands("FM Data Port Status@DME1").size(), 0u);
  }
}

TEST_F(EngineeringMenu, VersionFetchesJudgeTheDataLanAndRepeatEveryFifteenSeconds) {
  System();
  Slots(1, {1});
  Unit(DmeRecords, &DmeRecordCount, "DME", 1, "DME001D001/../x");
  DeviceStructure();
  UnitFile("SWR001D001", "VERSION.DAT", "v");
  Show(ENGINEERING_MENU_PAGE);
  EXPECT_STREQ(RowNamed("SWR1")->data_text, "Scanning");
  ASSERT_TRUE(RunJobs());
  EXPECT_STREQ(RowNamed("SWR1")->data_text, "Connected");
  EXPECT_STREQ(RowNamed("DME1")->data_text, "Not Connected");  // its id leaves its folder: no fetch
  EXPECT_EQ(FileCommands("Transfer@Transfer").size(), 1u);
  EXPECT_EQ(FileCommands("SWR001D001:VERSION.DAT,MYHOST:/var/tmp/version/SWR1").size(), 1u);
  Ticks(15000, 100);
  ASSERT_TRUE(RunJobs());
  EXPECT_EQ(FileCommands("Transfer@Transfer").size(), 2u);
  EXPECT_EQ(FileCommands("FM Data Port Status@SWR1").size(), 2u);
}

// The page holds its six keys only; the hidden engineering pages are reached by their page
// numbers, and a touch anywhere on the video test comes back here.
TEST_F(EngineeringMenu, TheHiddenEngineeringPagesOpenByTheirNumbersNotFromItsKeys) {
  Show(ENGINEERING_MENU_PAGE);
  for (int32_t id : {50, 51, 52}) EXPECT_EQ(ButtonOf(id), nullptr) << id;
  std::vector<uint32_t> pages = {VIDEO_TEST_PAGE, SCREEN_SAVER_SETUP_PAGE};
  if (!build::FourMe) pages.push_back(FLASH_EDITOR_PAGE);
  for (uint32_t page : pages) {
    SCOPED_TRACE(page);
    Show(ENGINEERING_MENU_PAGE);
    RequestedPageId = page;
    Pass();
    EXPECT_EQ(CurrentPageId, page);
  }
  Show(ENGINEERING_MENU_PAGE);
  RequestedPageId = VIDEO_TEST_PAGE;
  Pass();
  // No picture on the USB storage: black over the frame's keys too.
  for (const auto& at : {std::pair<int32_t, int32_t>{40, 30}, {750, 570}, {400, 300}})
    EXPECT_EQ(Probe(at.first, at.second), 0u) << at.first << "," << at.second;
  RequestedPageId = 0;
  Touch(400, 300);
  EXPECT_EQ(RequestedPageId, ENGINEERING_MENU_PAGE);
  Pass();
  if (build::FourMe) {
    EXPECT_EQ(FindPage(FLASH_EDITOR_PAGE), nullptr);
  }
}

TEST_F(EngineeringMenu, RebootPanelAsksFirstAndThenHandsTheRebootOn) {
  ShellRecorder shell;
  Show(ENGINEERING_MENU_PAGE);
  Sent();
  TouchButton(kRebootButton);
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_STREQ(TopPane()->title, "Reboot Panel");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(TopPane()->word[1])),
            "Are you sure you want to reboot\nthe panel and menu?");
  TouchPaneKey(kPaneNo);
  EXPECT_EQ(TopPane(), nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(shell.Commands().empty());

  Settle();
  TouchButton(kRebootButton);
  ASSERT_NE(TopPane(), nullptr);
  clock_.ClearDelays();
  TouchPaneKey(kPaneYes);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put File@Download@ControlPanel@Reboot#true"}));
  const std::vector<uint32_t>& delays = clock_.Delays();
  EXPECT_EQ(std::count(delays.begin(), delays.end(), 9u), 300);
  EXPECT_EQ(shell.Commands(), (std::vector<std::string>{"/sbin/reboot -f"}));
}
