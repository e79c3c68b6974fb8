// The Processor Status page (swmenu5; it has no page record, so a test record opens it): its rows,
// Ethernet requests and version fetches, the network diagram, its animation and demonstration mode.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "pages/maintenance/all_page_display_mode.h"
#include "tests/pages/maintenance/unit_link_harness.h"
#include "tests/support/screen.h"

#if SW_ME_COUNT == 5

namespace {

constexpr const char* kNoticeRequest = "put Info@Self Diagnosis Notice@";

int32_t RowOf(const char* name) {
  for (int32_t i = 0; i < ProcStatus.table.count; ++i)
    if (std::string(ProcStatus.table.rows[i].name) == name) return i;
  return -1;
}
bool Exists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

}  // namespace

class ProcessorStatusPage : public UnitLinkPageTest {
 protected:
  void SetUp() override {
    UnitLinkPageTest::SetUp();
    ProcStatusDemoSwitch = 0;
  }
  void TearDown() override {
    ProcStatusDemoSwitch = 0;
    UnitLinkPageTest::TearDown();
  }
  // A class-1 panel (the narrow box and segment 42) on SWR1 with DME slots, the page shown and its
  // presence recomputed.
  void Enter(std::initializer_list<int32_t> dmes, int32_t panel_model = 1) {
    System(false, panel_model);
    Slots(1, dmes);
    ProcStatus.first_entry = 0;
    ShowProcessorStatus();
    Tick(10);
  }
};

TEST_F(ProcessorStatusPage, OnlyARecordOfItsOwnOpensIt) {
  Show(0x99990000);
  ASSERT_EQ(CurrentPageId, 0x99990000u);
  CreatePage(PROCESSOR_STATUS_PAGE);
  EXPECT_EQ(CurrentPageId, 0x99990000u);
}

TEST_F(ProcessorStatusPage, EntryAsksEachActiveUnitForItsEthernetNoticeInSlotOrder) {
  System();
  Slots(1, {2, 1, 3, 4});
  Sent();
  ShowProcessorStatus();
  const std::vector<std::string> once = {"put Info@Self Diagnosis Notice@SWR1@Ethernet#true",
                                         "put Info@Self Diagnosis Notice@DME2@Ethernet#true",
                                         "put Info@Self Diagnosis Notice@DME1@Ethernet#true",
                                         "put Info@Self Diagnosis Notice@DME3@Ethernet#true",
                                         "put Info@Self Diagnosis Notice@DME4@Ethernet#true"};
  std::vector<std::string> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());  // the one-shot request of the run follows
  EXPECT_EQ(Starting(Sent(), kNoticeRequest), twice);
  Show(0x74310001);
  ShowProcessorStatus();
  EXPECT_EQ(Starting(Sent(), kNoticeRequest), once);
}

TEST_F(ProcessorStatusPage, EntryDeletesTheOldCopyAndFetchesEachVersionFile) {
  System();
  Slots(1, {});
  DeviceFile("/var/tmp/version/SWR1", "old");
  ShowProcessorStatus();
  EXPECT_FALSE(Exists(root_.At("/var/tmp/version/SWR1")));
  ASSERT_TRUE(RunJobs());
  EXPECT_EQ(FileCommands("SWR001D001:VERSION.DAT,MYHOST:/var/tmp/version/SWR1").size(), 1u);
}

TEST_F(ProcessorStatusPage, WithoutTheServerEveryUnitBoxIsAbsent) {
  System();
  Push("CONNECT@Status#NG");
  ProcStatus.first_entry = 0;
  EthStatus.unit_hidden_mask = 0;
  ShowProcessorStatus();
  EXPECT_EQ(EthStatus.unit_hidden_mask & 0x3FC, 0x3FC);

  // And when the connection goes while the page is shown.
  Push("CONNECT@Status#OK");
  Enter({1});
  ASSERT_EQ(EthStatus.unit_hidden_mask & 0x3FC, 0x3FC & ~((1u << 2) | (1u << 4)));
  Push("CONNECT@Status#NG");
  Tick(10);
  EXPECT_EQ(EthStatus.unit_hidden_mask & 0x3FC, 0x3FC);
  EXPECT_EQ(CountColour(200, 300, 263, 348, PROC_BACKGROUND), 64 * 49);  // the SWR1 box
}

TEST_F(ProcessorStatusPage, AnswersOfTheVersionFetchSetTheDataLink) {
  System();
  Slots(1, {1});
  UnitFile("SWR001D001", "VERSION.DAT", "SWR version");
  ShowProcessorStatus();
  ASSERT_TRUE(RunJobs());
  const UnitLinkRow& swr = ProcStatus.table.rows[RowOf("SWR1")];
  EXPECT_EQ(swr.data_state, 1);
  EXPECT_STREQ(swr.data_text, "Connected");
  EXPECT_FALSE(Exists(root_.At("/var/tmp/version/SWR1")));
  const UnitLinkRow& dme = ProcStatus.table.rows[RowOf("DME1")];  // no file: NG
  EXPECT_EQ(dme.data_state, 0);
  EXPECT_STREQ(dme.data_text, "Not Connected");

  const UnitLinkTable before = ProcStatus.table;
  ProcStatus_OnVersionFetched(0, 0, "OK");
  ProcStatus_OnVersionFetched(0, ProcStatus.table.count, "OK");
  EXPECT_EQ(std::memcmp(&before, &ProcStatus.table, sizeof before), 0);
}

TEST_F(ProcessorStatusPage, VersionFilesAreFetchedAgainEveryFifteenSecondsExceptInDemonstration) {
  System();
  Slots(1, {1});
  ShowProcessorStatus();
  // The jobs run in passes that take no time: the 15 s are the ticks below, however long the
  // server takes to answer.
  ASSERT_TRUE(RunJobs(0));
  const size_t first = FileCommands("Transfer@Transfer").size();
  ASSERT_EQ(first, 2u);
  Ticks(14900, 100);
  ASSERT_TRUE(RunJobs(0));
  EXPECT_EQ(FileCommands("Transfer@Transfer").size(), first);
  Ticks(100, 100);
  ASSERT_TRUE(RunJobs(0));
  EXPECT_EQ(FileCommands("Transfer@Transfer").size(), 2 * first);
  EthStatus.demo = 1;
  Ticks(15000, 100);
  ASSERT_TRUE(RunJobs(0));
  EXPECT_EQ(FileCommands("Transfer@Transfer").size(), 2 * first);
}

TEST_F(ProcessorStatusPage, AUnitIdThatLeavesItsFolderStartsNoFetch) {
  System();
  Unit(SwrRecords, &SwrRecordCount, "SWR", 1, "SWR001D001/../x");
  Slots(1, {});
  ShowProcessorStatus();
  ASSERT_TRUE(RunJobs());
  EXPECT_TRUE(FileCommands("Transfer@Transfer").empty());
  const UnitLinkRow& swr = ProcStatus.table.rows[RowOf("SWR1")];
  EXPECT_STREQ(swr.version_file, "");
  EXPECT_STREQ(swr.data_text, "Not Connected");
}

TEST_F(ProcessorStatusPage, ProcessorAndInitialReadItemsChangeTheirSlotsRow) {
  System();
  Slots(1, {1});
  ShowProcessorStatus();
  Push({"Info@Processor Status@1#OK->NG", "Info@Processor Status@7#NG", "Info@Processor Status@0#NG"});
  EXPECT_EQ(ProcStatus.table.rows[RowOf("SWR1")].ctrl_state, 0);
  EXPECT_EQ(ProcStatus.table.rows[RowOf("DME1")].ctrl_state, 1);
  EXPECT_EQ(ProcStatus.table.rows[0].ctrl_state, 1);
  for (const char* end : {"2,end", "9,end", "x,end"}) {  // no row carries the second switcher; no slot 9
    ProcStatus.presence_dirty = 0;
    Push(std::string("Info@Initial Read Status#") + end);
    EXPECT_EQ(ProcStatus.presence_dirty, 1) << end;
  }
  struct Phase {
    const char* value;
    const char* text;
  } phases[] = {{"3,start", "Initializing"}, {"3,end", "Connected"}, {"3,process", "Initializing"},
                {"3,other", "Initializing"}};
  for (const Phase& p : phases) {
    Push(std::string("Info@Initial Read Status#") + p.value);
    EXPECT_STREQ(ProcStatus.table.rows[RowOf("DME1")].ctrl_text, p.text) << p.value;
  }
}

TEST_F(ProcessorStatusPage, TheRightTrunkShortensToTheTopmostDmeAndFeedsOnlyItsBranches) {
  Enter({1, 2, 3});
  ASSERT_EQ(ProcDiagram_Alternate(3), 27);
  bool started[4] = {};
  for (int i = 0; i < 200; ++i) {
    Tick(100);
    for (int32_t n = 8; n <= 11; ++n)
      if (ProcSegments[n].flag == MARKER_RUNNING) started[n - 8] = true;
  }
  EXPECT_TRUE(started[0]);
  EXPECT_TRUE(started[1]);
  EXPECT_TRUE(started[2]);
  EXPECT_FALSE(started[3]);
  EXPECT_EQ(Probe(412, 120), PROC_BACKGROUND);  // the long trunk is not drawn
  EXPECT_GT(CountColour(410, 150, 415, 310, 0xFFFFFF), 700);
}

// The lines' states by what is present (every switcher here has function 31: all four DME slots
// are the first switcher's): a line is animated (2) when both its ends are there, else hidden.
TEST_F(ProcessorStatusPage, EachLineIsShownWhenBothItsEndsArePresent) {
  struct Case {
    bool second;
    std::initializer_list<int32_t> dmes;
    std::vector<std::pair<int32_t, int32_t>> states;  // segment, state
  } cases[] = {
      {false, {1, 2}, {{0, 2},  {42, 0}, {12, 2}, {18, 2}, {20, 2}, {43, 2}, {13, 0}, {19, 0}, {21, 0}, {44, 0},
                       {14, 2}, {15, 2}, {16, 0}, {17, 0}, {8, 2},  {9, 2},  {10, 0}, {11, 0}, {22, 2}, {23, 2},
                       {24, 0}, {25, 0}, {1, 0},  {2, 0},  {3, 2},  {4, 2},  {5, 2},  {6, 2},  {7, 2}}},
      {false, {1, 3}, {{14, 2}, {15, 0}, {16, 2}, {17, 0}, {8, 2}, {9, 0}, {10, 2}, {11, 0},
                       {22, 2}, {23, 0}, {24, 2}, {25, 0}}},
      {false, {}, {{3, 0}, {4, 0}, {12, 0}, {13, 0}, {14, 0}, {8, 0}, {22, 0}, {18, 2}, {20, 2}, {5, 2}, {7, 2}}},
      {true, {1}, {{13, 0}, {19, 2}, {21, 2}, {44, 2}, {12, 2}, {14, 2}}},
  };
  for (const Case& c : cases) {
    DualProcMode = c.second ? 1 : 0;
    System(c.second, 1);
    Slots(1, c.dmes);
    ProcStatus.first_entry = 0;
    ShowProcessorStatus();
    EXPECT_TRUE(RunJobs());  // the version fetches end: no line is held steady for its scan
    Tick(10);
    for (const auto& [segment, state] : c.states)
      EXPECT_EQ(ProcSegments[segment].state, state) << "segment " << segment << (c.second ? " with SWR2" : "");
  }
  DualProcMode = 0;
}

// A trunk is drawn shortened to the topmost unit it reaches: the DATA trunk to the topmost DME
// (or switcher), the right CTRL trunk to the topmost DME.
TEST_F(ProcessorStatusPage, TheTrunksEndAtTheirTopmostUnit) {
  struct Case {
    std::initializer_list<int32_t> dmes;
    int32_t data_top, ctrl_top;  // 0: no CTRL trunk
  } cases[] = {{{}, 335, 0}, {{1}, 265, 250}, {{1, 2}, 215, 200}, {{1, 2, 3}, 165, 150}, {{1, 2, 3, 4}, 115, 100}};
  for (const Case& c : cases) {
    Enter(c.dmes);
    Ticks(100);
    const int32_t top = c.data_top;
    EXPECT_EQ(CountColour(105, 100, 110, top - 1, PROC_BACKGROUND), 6 * (top - 100)) << top;
    EXPECT_GE(CountColour(105, top, 110, 510, 0x0000FF), 6 * (511 - top - 10)) << top;  // but a marker
    if (c.ctrl_top == 0) continue;
    EXPECT_EQ(CountColour(410, 95, 415, c.ctrl_top - 1, PROC_BACKGROUND), 6 * (c.ctrl_top - 95)) << c.ctrl_top;
    EXPECT_GE(CountColour(410, c.ctrl_top, 415, 310, 0xFFFFFF), 6 * (311 - c.ctrl_top - 10)) << c.ctrl_top;
  }
}

// A marker running up a trunk starts each branch as it passes it: the right CTRL trunk's branches
// at a quarter, a half, three quarters and 20 pixels before its end; the DATA trunk's by height.
TEST_F(ProcessorStatusPage, ATrunksMarkerStartsEachBranchAsItPassesIt) {
  Enter({1, 2, 3, 4});
  ASSERT_TRUE(RunJobs());  // the version fetches end: the DATA lines animate
  ASSERT_EQ(ProcDiagram_Alternate(3), -1);
  ASSERT_EQ(ProcDiagram_Alternate(7), -1);
  std::map<int32_t, int32_t> started;  // branch: the trunk's marker position when it first started
  for (int i = 0; i < 1200 && started.size() < 10; ++i) {
    Ticks(100);
    for (int32_t n : {8, 9, 10, 11, 20, 21, 22, 23, 24, 25})
      if (!started.count(n) && ProcSegments[n].flag == MARKER_RUNNING)
        started[n] = n < 20 ? ProcSegments[3].position : ProcStatus.data_position[2];
  }
  const std::map<int32_t, int32_t> wanted = {{8, 60},   {9, 110},  {10, 160}, {11, 200}, {21, 100},
                                             {20, 160}, {22, 240}, {23, 280}, {24, 340}, {25, 380}};
  EXPECT_EQ(started, wanted);
}

TEST_F(ProcessorStatusPage, AFaultyDcuLinkHidesTheBoxAndItsLine) {
  Enter({1});
  PnlNotice("DCU1,0000");
  Ticks(100);
  EXPECT_LT(CountColour(330, 440, 396, 465, PROC_BACKGROUND), 67 * 26);
  EXPECT_GT(CountColour(375, 395, 380, 435, 0xFFFF00) + CountColour(375, 395, 380, 435, 0x00FF00), 0);
  PnlNotice("DCU1,0001");
  Ticks(100);  // the redraw erases the line at once, before any blink
  EXPECT_EQ(CountColour(375, 395, 380, 435, PROC_BACKGROUND), 6 * 41);
  Ticks(1000);
  EXPECT_EQ(CountColour(330, 440, 396, 465, PROC_BACKGROUND), 67 * 26);
  EXPECT_EQ(CountColour(375, 395, 380, 435, PROC_BACKGROUND), 6 * 41);
}

// The menu host's and the LAN lines' labels sit on label boxes, as the units' do; a LAN label
// whose line is not there is erased, box and all.
TEST_F(ProcessorStatusPage, TheLabelsSitOnTheirBoxes) {
  struct Label {
    const char* what;
    int32_t x, y;  // inside the box, left of and above the text (a second row for two lines)
    bool with_dme, without_dme;
  } labels[] = {{"Menu", 591, 306, true, true},        {"left CTRL LAN", 146, 276, true, false},
                {"its second row", 146, 303, true, false}, {"right CTRL LAN", 366, 276, true, false},
                {"CTRL LAN", 266, 346, true, true},    {"DATA LAN", 136, 486, true, true}};
  for (bool dme : {true, false}) {
    if (dme) Enter({1});
    else Enter({});
    for (const Label& l : labels)
      EXPECT_EQ(Probe(l.x, l.y), (dme ? l.with_dme : l.without_dme) ? PROC_LABEL_BOX : PROC_BACKGROUND)
          << l.what << (dme ? " with a DME" : " without");
  }
  // No DCU answers yet: the PERIPH LAN label is not there; it comes with the first DCU.
  EXPECT_EQ(Probe(386, 406), PROC_BACKGROUND);
  PnlNotice("DCU1,0000");
  Tick(10);
  EXPECT_EQ(Probe(386, 406), PROC_LABEL_BOX);
}

TEST_F(ProcessorStatusPage, AClassZeroPanelKeepsTheWideBox) {
  Enter({1}, 0);
  EXPECT_EQ(EthStatus.unit_hidden_mask & 3u, 2u);
  EXPECT_NE(Probe(490, 350), PROC_BACKGROUND);  // inside the wide picture, outside the narrow one
}

// With the narrow panel, a switcher whose control link fails loses its line to the panel (43, which
// vanishes when faulty) at the next redraw of the lines.
TEST_F(ProcessorStatusPage, ALinkRedrawErasesALineThatTurnedFaulty) {
  Enter({1}, 4);
  ASSERT_EQ(EthStatus.unit_hidden_mask & 3u, 1u);  // the narrow box
  Ticks(100);
  ASSERT_GT(CountColour(270, 330, 370, 335, 0xFFFFFF), 0);
  Push("Info@Processor Status@1#NG");
  SwrNotice("SWR1,DME1,0000");  // any notice redraws the lines
  Ticks(100);
  EXPECT_EQ(CountColour(270, 330, 370, 335, PROC_BACKGROUND), 101 * 6);
}

TEST_F(ProcessorStatusPage, StepsRunEveryHundredMillisecondsAndBlinksEverySecond) {
  Enter({1});
  while (ProcStatus.timer_step != 0) Tick(10);
  auto data_marker = [] { return ProcStatus.data_phase * 100000 + ProcStatus.data_position[0]; };
  const int32_t marker = data_marker();
  Ticks(90);
  EXPECT_EQ(data_marker(), marker);
  Ticks(10);
  EXPECT_NE(data_marker(), marker);
  while (ProcStatus.timer_blink != 0) Tick(10);
  const int32_t blink = ProcStatus.blink;
  Ticks(990);
  EXPECT_EQ(ProcStatus.blink, blink);
  Ticks(10);
  EXPECT_NE(ProcStatus.blink, blink);
}

// The DATA marker starts its round again at each entry: its first run is along the bottom line,
// not on from where it was when the page was left (down the line from the menu host, or up the
// left trunk).
TEST_F(ProcessorStatusPage, EntryStartsTheDataMarkerAgain) {
  Enter({1});
  constexpr RgbColor kMarker = 0x00FF00;
  struct Left {
    int32_t phase, segment, position;
  } cases[] = {{0, 0, 60}, {2, 2, 100}};
  for (const Left& left : cases) {
    for (int i = 0; i < 400 && !(ProcStatus.data_phase == left.phase &&
                                 ProcStatus.data_position[left.segment] == left.position);
         ++i)
      Ticks(100);
    ASSERT_EQ(ProcStatus.data_phase, left.phase);
    ASSERT_EQ(ProcStatus.data_position[left.segment], left.position);
    Show(0x74310001);
    ShowProcessorStatus();
    for (int step = 0; step < 3; ++step) {
      Ticks(100);
      EXPECT_EQ(CountColour(615, 385, 620, 515, kMarker), 0) << left.phase << " step " << step;  // from the host
      EXPECT_EQ(CountColour(105, 115, 110, 510, kMarker), 0) << left.phase << " step " << step;  // the left trunk
    }
    EXPECT_EQ(CountColour(594, 510, 604, 515, kMarker), 11 * 6) << left.phase;  // 20 pixels along the bottom
  }
}

TEST_F(ProcessorStatusPage, FaultyStyleTwoLinesBlinkRed) {
  Enter({1});
  ASSERT_TRUE(RunJobs());  // the version fetches end
  DmeNotice("DME1,QTR1,0000");  // reported: segment 14 no longer waits; the switcher's side is faulty
  Tick(10);
  ASSERT_NE(EthStatus.link_fault_mask & (1u << 14), 0u);
  ASSERT_EQ(ProcSegments[14].state, 2);
  EthStatus.link_fault_mask |= 1u << 20;  // SWR1's DATA branch
  auto colours = [&](int32_t x, int32_t y) {
    std::vector<RgbColor> seen;
    for (int s = 0; s < 4; ++s) {
      while (ProcStatus.timer_blink != 0 || ProcStatus.blink != s % 2) Tick(100);
      Tick(100);  // an animation step in this phase
      seen.push_back(Probe(x, y));
    }
    return seen;
  };
  const std::vector<RgbColor> dme_branch = colours(200, 252);
  EXPECT_EQ(dme_branch, (std::vector<RgbColor>{0xFFFFFF, 0xFF0000, 0xFFFFFF, 0xFF0000}));
  const std::vector<RgbColor> data_branch = colours(150, 337);
  EXPECT_EQ(data_branch, (std::vector<RgbColor>{0x0000FF, 0xFF0000, 0x0000FF, 0xFF0000}));
  ProcSegments[14].state = 1;
  const std::vector<RgbColor> steady = colours(200, 252);
  EXPECT_EQ(steady, (std::vector<RgbColor>(4, 0xFFFFFF)));
}

TEST_F(ProcessorStatusPage, TheDataScanningLabelShowsWhileVersionFilesAreFetched) {
  Enter({1});
  Ticks(100);
  ASSERT_NE(ProcStatus.data_scan_mask, 0u);
  EXPECT_EQ(Probe(507, 257), 0xFFFF00);
  ASSERT_TRUE(RunJobs());  // NG answers: no longer scanning
  Ticks(100);
  EXPECT_EQ(ProcStatus.data_scan_mask, 0u);
  EXPECT_EQ(Probe(507, 257), PROC_BACKGROUND);
}

// Leaving for another page ends the scans.
TEST_F(ProcessorStatusPage, LeavingThePageEndsTheScans) {
  Enter({1});
  Ticks(100);
  ASSERT_NE(ProcStatus.data_scan_mask, 0u);
  Show(0x74310001);
  EXPECT_EQ(ProcStatus.data_scan_mask, 0u);
  EXPECT_EQ(ProcStatus.ctrl_scan_mask, 0u);
}

TEST_F(ProcessorStatusPage, FivePressesOnTheLegendStartTheDemonstration) {
  Enter({1});
  ProcStatusDemoSwitch = 1;
  for (int i = 0; i < 4; ++i) Touch(600, 150);
  EXPECT_EQ(EthStatus.demo, 0);
  Touch(300, 500);  // outside: the count starts again
  for (int i = 0; i < 4; ++i) Touch(600, 150);
  EXPECT_EQ(EthStatus.demo, 0);
  Touch(600, 150);
  EXPECT_EQ(EthStatus.demo, 1);
  EXPECT_EQ(Probe(507, 227), 0xFF0000);
  EXPECT_GT(CountColour(510, 230, 580, 240, 0xFFFFFF), 0);

  Touch(600, 150);
  EXPECT_EQ(EthStatus.demo, 1);
  Touch(600, 150);  // the seventh
  EXPECT_EQ(EthStatus.demo, 0);
  EXPECT_EQ(Probe(507, 227), PROC_BACKGROUND);

  for (int i = 0; i < 4; ++i) Touch(600, 150);
  ASSERT_EQ(EthStatus.demo, 1);
  const uint16_t hidden = EthStatus.unit_hidden_mask;
  Touch(300, 258);  // inside the DME1 box
  EXPECT_EQ(EthStatus.unit_hidden_mask, hidden ^ (1u << 4));
}

// In demonstration a press on a unit box shows or hides it: the panel box steps through its two
// layouts and absent (narrow, none, wide, narrow), every other box toggles.
TEST_F(ProcessorStatusPage, InTheDemonstrationAPressOnAUnitBoxShowsOrHidesIt) {
  Enter({1});
  ProcStatusDemoSwitch = 1;
  for (int i = 0; i < 5; ++i) Touch(600, 150);
  ASSERT_EQ(EthStatus.demo, 1);
  auto blank = [](const ProcStatusUnitBox& b) {
    return CountColour(b.x0, b.y0, b.x1, b.y1, PROC_BACKGROUND) == (b.x1 - b.x0 + 1) * (b.y1 - b.y0 + 1);
  };
  const ProcStatusUnitBox& narrow = ProcUnitBoxes[BOX_PNL_NARROW];
  ASSERT_EQ(EthStatus.unit_hidden_mask & 3u, 2u);  // the wide layout
  const struct {
    uint32_t bits;
    bool wide_shown, narrow_shown;
  } cycle[] = {{1, false, true}, {3, false, false}, {2, true, false}, {1, false, true}};
  for (const auto& c : cycle) {
    Touch(400, 350);  // inside both layouts: the narrow one takes no press of its own
    Tick(10);
    EXPECT_EQ(EthStatus.unit_hidden_mask & 3u, c.bits);
    EXPECT_EQ(Probe(490, 350) != PROC_BACKGROUND, c.wide_shown) << c.bits;  // the wide picture alone
    EXPECT_EQ(!blank(narrow), c.narrow_shown || c.wide_shown) << c.bits;
  }

  for (int32_t box = BOX_SWR1; box <= BOX_DCU2; ++box) {
    const ProcStatusUnitBox& b = ProcUnitBoxes[box];
    const bool hidden = (EthStatus.unit_hidden_mask >> box & 1u) != 0;
    for (bool now_hidden : {!hidden, hidden}) {
      Touch((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
      Tick(10);
      EXPECT_EQ((EthStatus.unit_hidden_mask >> box & 1u) != 0, now_hidden) << b.name;
      EXPECT_EQ(blank(b), now_hidden) << b.name;
    }
  }

  // A press on a line toggles its fault, and no unit.
  const uint16_t units = EthStatus.unit_hidden_mask;
  for (int32_t n = 0; n < PROC_FAULT_SEGMENTS; ++n) {
    const ProcStatusSegment& line = ProcSegments[n];
    const uint32_t faults = EthStatus.link_fault_mask;
    Touch((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2);
    EXPECT_EQ(EthStatus.link_fault_mask ^ faults, 1u << n) << "segment " << n;
    Touch((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2);
    EXPECT_EQ(EthStatus.link_fault_mask, faults) << "segment " << n;
  }
  EXPECT_EQ(EthStatus.unit_hidden_mask, units);
}

TEST_F(ProcessorStatusPage, WithoutTheSwitchTheLegendIgnoresPresses) {
  Enter({1});
  for (int i = 0; i < 6; ++i) Touch(600, 150);
  EXPECT_EQ(EthStatus.demo, 0);
}

#endif  // SW_ME_COUNT == 5
