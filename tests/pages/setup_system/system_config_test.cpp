// The unit assignment model through the System Config page (swmenu5): the server's values, the
// operator's edits, Clear, and Execute's apply sequence with its blocking wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/net.h"
#include "core/settings.h"
#include "kit/boxes.h"
#include "pages/setup_system/system_config.h"
#include "pages/setup_system/unit_assign.h"
#include "tests/pages/setup_system/setup_harness.h"

namespace {

constexpr uint32_t kSystemConfig = 0x73120000;
constexpr int32_t kYes = 16, kNo = 32;

class SystemConfig : public SetupPageTest {
 protected:
  void SetUp() override {
    SetupPageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has no System Config pages";
  }
  // SWR1 of a model type driven by this panel, the page shown.
  void ShowWith(int32_t model_type, bool driven = true) {
    Switcher(1, model_type);
    Drive(driven ? 1 : 0);
    Show(kSystemConfig);
    Sent();
  }
};

TEST_F(SystemConfig, EntryReadsTheAssignmentAndTheServersRowsFillTheLists) {
  Switcher(1, 256);
  Show(kSystemConfig);
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "read Engineering Setup@System@System Config@Panel Assign",
                        "read Engineering Setup@System@System Config@Switcher Assign",
                        "read Engineering Setup@System@System Config@System Operation Mode@PNL1",
                        "read Engineering Setup@System@System Config@Setup Target",
                        "read Engineering Setup@System@System Config@S-Bus Remote",
                        "read Info@System Setup Data@FM Data Port Disable@SWR1",
                        "read Info@System Setup Data@FM Data Port Disable@SWR2"}));
  PanelAssignValue("1,1,0,false,true,false");
  EXPECT_EQ(Row(1, 0, 6), (std::vector<std::string>{"PNL1", "SWR1", "--", "Tally", "?", "?"}));
  OperationModeValue("PNL1", "Single Proc 3G");
  EXPECT_EQ(Cell(1, 4, 0), "Single Proc");
  EXPECT_EQ(Marks(1, 0, 6), (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
  // Malformed values change nothing; a fifth panel finds no row.
  PanelAssignValue("1,2,0,false,true");
  PanelAssignValue("x,2,0,false,true,false");
  PanelAssignValue("1,300,0,false,true,false");
  for (const char* v : {"2,0,0,false,false,false", "3,0,0,false,false,false", "4,0,0,false,false,false",
                        "5,1,0,false,false,false"})
    PanelAssignValue(v);
  EXPECT_EQ(UnitAssign.panel_count, 4);
  EXPECT_EQ(List_GetRowCount(1), 4);
  EXPECT_EQ(Cell(1, 1, 0), "SWR1");
  EXPECT_EQ(Cell(1, 0, 3), "PNL4");
}

TEST_F(SystemConfig, AServerValueKeepsTheOperatorsEditAndLeavesItMarked) {
  ShowWith(256);
  PanelAssignValue("1,1,0,false,true,false");
  SafeStrCopy(UnitAssign.panel[0].first, "SWR2", UNIT_ASSIGN_TEXT);
  PanelAssign_MarkChanges();
  PanelAssignValue("1,0,0,false,true,false");
  EXPECT_EQ(Cell(1, 1, 0), "SWR2");
  EXPECT_STREQ(UnitAssign.panel_reported[0].first, "--");
  EXPECT_EQ(Marks(1, 0, 3), (std::vector<int32_t>{0, 3, 0}));
  // An unchanged cell follows the server.
  PanelAssignValue("1,0,0,false,false,false");
  EXPECT_EQ(Cell(1, 3, 0), "");
}

TEST_F(SystemConfig, SwitcherRowsShowTheirDmesByLayout) {
  struct Case {
    int32_t model;
    const char* value;
    std::vector<std::string> row;  // name, DMEs (four on the large layout), FM Data Port
  };
  const Case cases[] = {
      {256, "1,1,2", {"SWR1", "DME1", "DME2", "--"}},
      {1024, "1,1,2", {"SWR1", "DME1", "DME2", "--", "--", "--"}},
      {1024, "1,1,2,3,4", {"SWR1", "DME1", "DME2", "DME3", "DME4", "--"}},
      {1024, "1,1,9,3,4", {"SWR1", "DME1", "--", "DME3", "DME4", "--"}},
      {512, "2,1,2,3,4", {"SWR2", "DME1", "DME2", "--", "--", "--"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    UnitAssign_Reset();
    ShowWith(c.model);
    SwitcherAssignValue(c.value);
    EXPECT_EQ(Row(2, 0, static_cast<int32_t>(c.row.size())), c.row);
  }
}

// The values are cut into at most their fields, the last keeping the rest of the value; a value
// of another count, or of no switcher, is dropped.
TEST_F(SystemConfig, TheServersValuesAreCutIntoTheirFields) {
  ShowWith(256);
  struct Case {
    const char* value;
    bool taken;
    std::vector<std::string> dmes;  // SWR1's reported DMEs when taken
  };
  const Case switchers[] = {
      {"1,1", false, {}},
      {"1,1,2,3", false, {}},
      {"0,1,2", false, {}},
      {"1,1,2,3,4,5", true, {"DME1", "DME2", "DME3", "DME4"}},  // the last field "4,5" reads as 4
  };
  for (const Case& c : switchers) {
    SCOPED_TRACE(c.value);
    UnitAssign_Reset();
    SwitcherAssignValue(c.value);
    ASSERT_EQ(UnitAssign.swr_count, c.taken ? 1 : 0);
    if (!c.taken) continue;
    const UnitSwitcherRow& r = UnitAssign.swr_reported[0];
    EXPECT_EQ((std::vector<std::string>{r.dme[0], r.dme[1], r.dme[2], r.dme[3]}), c.dmes);
  }

  UnitAssign_Reset();
  PanelAssignValue("1,2,0,false,true");
  EXPECT_EQ(UnitAssign.panel_count, 0);
  PanelAssignValue("1,2,0,false,true,false,spare");
  ASSERT_EQ(UnitAssign.panel_count, 1);
  EXPECT_EQ(Row(1, 0, 4), (std::vector<std::string>{"PNL1", "SWR2", "--", "Tally"}));

  // The FM Data Port value names its switcher by the path part after the item.
  SwitcherAssignValue("1,1,2");
  Report(std::string(kFmDataPortPath) + "SWR1", "1,1,1");
  EXPECT_STREQ(UnitAssign.swr_reported[0].fm, "--");
  Report(std::string(kFmDataPortPath) + "SWR1@Spare", "1,1");
  EXPECT_STREQ(UnitAssign.swr_reported[0].fm, "Enable");
}

// A switcher's data port shows "Enable" while any of the low seven bits of its word is set.
TEST_F(SystemConfig, TheDataPortIsEnabledByAnyOfTheLowSevenBitsOfItsWord) {
  struct Case {
    int32_t word;
    const char* shown;
  };
  for (const Case& c : {Case{0x01, "Enable"}, Case{0x40, "Enable"}, Case{0x7F, "Enable"}, Case{0x80, "--"},
                        Case{0, "--"}}) {
    SCOPED_TRACE(c.word);
    UnitAssign_Reset();
    FmDataPortSetting[0] = c.word;
    ShowWith(256);
    SwitcherAssignValue("1,1,2");
    EXPECT_EQ(Cell(2, 3, 0), c.shown);
  }
  FmDataPortSetting[0] = 0;
}

// Dual Simul needs no switcher active, a setup target other than model 256 and no 3D mode; with a
// switcher active only the large models keep Single Proc.
TEST_F(SystemConfig, TheOperationModesAreGreyedByTheActiveSwitcherTheTargetAnd3d) {
  struct Case {
    int32_t model;
    bool active;
    int32_t target;
    int32_t three_d;
    int32_t single_grey, dual_grey;
  };
  const Case cases[] = {
      {256, true, 256, 0, 1, 1},  {1024, true, 1024, 0, 0, 1}, {512, true, 512, 0, 0, 1},
      {256, false, 256, 0, 0, 1}, {512, false, 512, 0, 0, 0},  {512, false, 512, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.model) + (c.active ? " active" : "") + (c.three_d ? " 3D" : ""));
    ShowWith(c.model, c.active);
    SetupTargetModelType = c.target;
    ThreeDMode = c.three_d;
    Show(kSystemConfig);
    EXPECT_EQ(BT_GetInhibit(33), c.single_grey);
    EXPECT_EQ(BT_GetInhibit(36), c.dual_grey);
  }
  ThreeDMode = 0;
}

// The mode buttons edit the operation mode of the touched panel row, marked while it differs from
// the reported one; nothing is sent before Execute.
TEST_F(SystemConfig, TheModeButtonsEditTheTouchedPanelsOperationMode) {
  SetupTargetModelType = 512;
  ShowWith(512, false);
  PanelAssignValue("1,0,0,false,true,false");
  PanelAssignValue("2,0,0,false,false,false");
  OperationModeValue("PNL1", "Single Proc");
  OperationModeValue("PNL2", "Single Proc");
  ASSERT_EQ(BT_GetInhibit(36), 0);
  TouchListRow(150, 76, 1);
  ASSERT_EQ(UnitAssign.current_panel, 1);
  Sent();
  TouchButton(36);
  EXPECT_EQ(Cell(1, 4, 1), "Dual Simul");
  EXPECT_EQ(List_GetCellAttr(1, 4, 1), 3);
  EXPECT_EQ(Cell(1, 4, 0), "Single Proc");
  EXPECT_EQ(BT_IsOn(36), 1);
  Settle();
  TouchButton(33);
  EXPECT_EQ(Cell(1, 4, 1), "Single Proc");
  EXPECT_EQ(List_GetCellAttr(1, 4, 1), 0);
  EXPECT_EQ(BT_IsOn(33), 1);
  EXPECT_TRUE(Starting(Sent(), "put ").empty());
}

// Before an assign page is entered a Switcher Assign value replaces the edit row; once one was
// entered it only updates the reported row, and the operator's row stays, marked where it differs.
// A switcher new to the model takes the reported row all the same.
TEST_F(SystemConfig, OnceAnAssignPageWasEnteredASwitcherValueLeavesTheEditRowAlone) {
  ShowWith(256);
  SwitcherAssignValue("1,1,2");
  SafeStrCopy(UnitAssign.swr[0].dme[1], "--", UNIT_ASSIGN_TEXT);
  SwitcherAssignValue("1,3,4");
  EXPECT_EQ(Row(2, 0, 3), (std::vector<std::string>{"SWR1", "DME3", "DME4"})) << "no assign page entered yet";
  Show(0x73120002);  // Switcher Assign
  ASSERT_EQ(UnitAssign.pages_entered, 1);
  Show(kSystemConfig);
  SafeStrCopy(UnitAssign.swr[0].dme[1], "--", UNIT_ASSIGN_TEXT);
  SwitcherAssignValue("1,1,4");
  EXPECT_EQ(Row(2, 0, 3), (std::vector<std::string>{"SWR1", "DME3", "--"}));
  EXPECT_STREQ(UnitAssign.swr_reported[0].dme[0], "DME1");
  EXPECT_EQ(Marks(2, 0, 3), (std::vector<int32_t>{0, 3, 3}));
  SwitcherAssignValue("2,2,0");
  EXPECT_EQ(Row(2, 1, 3), (std::vector<std::string>{"SWR2", "DME2", "--"}));
  EXPECT_EQ(Marks(2, 1, 3), (std::vector<int32_t>{0, 0, 0}));
}

TEST_F(SystemConfig, ClearDropsEveryEditAndTheExtraRow) {
  ShowWith(256);
  PanelAssignValue("1,1,0,false,true,false");
  SwitcherAssignValue("1,1,2");
  SafeStrCopy(UnitAssign.panel[0].second, "SWR2", UNIT_ASSIGN_TEXT);
  SafeStrCopy(UnitAssign.panel[0].master, "", UNIT_ASSIGN_MASTER_TEXT);
  UnitAssign.swr[1] = {"SWR2", {"--", "--", "--", "--"}, "--"};
  UnitAssign.swr_extra = 1;
  SystemConfig_FillLists();
  EXPECT_EQ(PanelAssign_MarkChanges(), 1);
  EXPECT_EQ(SwitcherAssign_MarkChanges(), 1);
  TouchButton(53);
  EXPECT_EQ(UnitAssign_SwitcherRows(), 1);
  EXPECT_EQ(Marks(1, 0, 6), (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Marks(2, 0, 4), (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(Cell(1, 2, 0), "--");
  EXPECT_EQ(Cell(1, 3, 0), "Tally");
}

TEST_F(SystemConfig, SetupTargetPressesNeverSendAnEmptyMask) {
  DualProcMode = 1;
  ShowWith(256, false);
  Report(kSetupTargetPath, "1");
  EXPECT_EQ(SetupTargetMask, 1);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Engineering Setup@System@System Config@Setup Target@System1#true"));
  EXPECT_TRUE(Has(Handled(), "LOCAL@Engineering Setup@System@System Config@Setup Target@System2#false"));
  // Both keys are usable in dual mode without a switcher.
  ASSERT_EQ(BT_GetInhibit(37), 0);
  TouchButton(37);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  TouchButton(38);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Engineering Setup@System@System Config@Setup Target#3"});
}

TEST_F(SystemConfig, AModelChangeRebuildsThePageWithTheOtherLayout) {
  ShowWith(256);
  Report(kSwitcherAssignPath, "1,1,2");
  EXPECT_EQ(RequestedPageId, 0u);
  SwrRecords[0].model_type = 512;
  DeviceStructure();
  Report(kSwitcherAssignPath, "1,1,2");
  EXPECT_EQ(RequestedPageId, kSystemConfig);
  RequestedPageId = 0;
  Show(kSystemConfig);
  EXPECT_EQ(UnitAssign.large, 1);
  EXPECT_STREQ(List_GetCell(2, 5, 0), "--");  // the six-column layout
}

// ---- Apply ----

class SystemConfigApply : public SystemConfig {
 protected:
  // SWR1 with DME1 and DME2 and its data port enabled, PNL1 its tally master in Single Proc.
  void Assigned(bool fm_enabled) {
    ShowWith(256);
    Report(std::string(kFmDataPortPath) + "SWR1", fm_enabled ? "1,1" : "0,1");
    PanelAssignValue("1,1,0,false,true,false");
    SwitcherAssignValue("1,1,2");
    OperationModeValue("PNL1", "Single Proc");
    Sent();
  }
};

TEST_F(SystemConfigApply, YesSendsTheAssignmentAndWaitsWhileTheSystemRestarts) {
  Assigned(true);
  TouchButton(54);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "System Config");
  EXPECT_EQ(std::string(BoxCurrent.text).rfind(
                "Please confirm no other client(PNL, System\nManager) is connecting to FM Data Port.", 0),
            0u);

  // At each 98 ms pass: the lines still queued and the pane's text.
  std::vector<int32_t> queued;
  std::string pane_text;
  clock_.OnDelay([&](uint32_t ms) {
    if (ms != 98) return;
    queued.push_back(Net_TextQueueCount());
    if (queued.size() == 1 && Popup_Text(GetTopPopup())) pane_text = Popup_Text(GetTopPopup());
  });
  clock_.ClearDelays();
  GL_InitialReadPopupDisable = 0;
  TouchBoxKey(kYes);
  clock_.OnDelay(nullptr);
  EXPECT_EQ(GL_InitialReadPopupDisable, 0);
  EXPECT_EQ(pane_text, "Configuring now...");
  EXPECT_EQ(GetTopPopup(), 0);
  // The first start-up block is queued in pass 200, the second in pass 400.
  ASSERT_EQ(queued.size(), 550u);
  EXPECT_EQ(queued[198], 0);
  EXPECT_GT(queued[199], 0);
  EXPECT_EQ(queued[398], 0);
  EXPECT_GT(queued[399], 0);
  // The first block's queued pause aside, 550 x 98 ms and then 100 x 9 ms.
  std::vector<uint32_t> delays = clock_.Delays();
  delays.erase(std::remove(delays.begin(), delays.end(), 2000u), delays.end());
  std::vector<uint32_t> expected(550, 98);
  expected.insert(expected.end(), 100, 9);
  EXPECT_EQ(delays, expected);

  const std::vector<std::string> sent = Sent();
  const std::vector<std::string> head = {
      "put Info@System Setup Data@FM Data Port Disable@SWR1#1,1",
      "put Engineering Setup@System@Network Config@Define#true",
      "put Engineering Setup@System@System Config@Panel Assign#1,1,0,false,true,false",
      "put Engineering Setup@System@System Config@Switcher Assign#1,1,2,0,0",
      "put Engineering Setup@System@System Config@Execute#true",
      "put Info@Status Report#true"};  // the first start-up block
  ASSERT_GE(sent.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + head.size()), head);
  const std::vector<std::string> tail = {
      "put Engineering Setup@System@System Config@System Operation Mode@PNL1#Single Proc",
      "put Engineering Setup@System@System Config@Setup Target#1",
      "read Info@System Setup Data@FM Data Port Disable@SWR1",
      "read Info@System Setup Data@FM Data Port Disable@SWR2",
      "read Engineering Setup@System@System Config@Panel Assign",
      "read Engineering Setup@System@System Config@Switcher Assign",
      "read Engineering Setup@System@System Config@System Operation Mode@PNL1",
      "remove Engineering Setup@System@System Config@S-Bus Remote"};
  EXPECT_EQ(std::vector<std::string>(sent.end() - tail.size(), sent.end()), tail);
  EXPECT_EQ(UnitAssign.swr_count, 0);  // the server's answers rebuild the switcher rows
  EXPECT_EQ(UnitAssign.pages_entered, 0);
}

TEST_F(SystemConfigApply, WithoutAnEnabledDataPortTheBoxOnlyWarnsOfTheRebootAndNoSendsNothing) {
  Assigned(false);
  TouchButton(54);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.text, "This operation will cause the system to\nreboot.\n\nContinue?");
  TouchBoxKey(kNo);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(SystemConfigApply, TheAssignmentPutsFollowTheEditedRows) {
  ShowWith(256, false);
  PanelAssignValue("1,2,0,false,false,false");
  SwitcherAssignValue("2,1,3");
  // A switcher row whose switcher went on Panel Assign has no data port to disable.
  UnitAssign.swr[1] = {"", {"", "", "", ""}, ""};
  UnitAssign.swr_extra = 1;
  Sent();
  clock_.OnDelay([](uint32_t) {});
  SystemConfig_Apply();
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "put Engineering Setup@System@System Config@Switcher Assign#2,3,0,1,0"));
  EXPECT_TRUE(Has(sent, "put Info@System Setup Data@FM Data Port Disable@SWR2#0,1"));
  EXPECT_TRUE(Containing(sent, "FM Data Port Disable@SWR0").empty());
  EXPECT_TRUE(Containing(sent, "put Engineering Setup@System@System Config@S-Bus Remote").empty());
}

// A large switcher's panel in Single Proc on SWR1 runs "Single Proc 3G" at 1080p.
TEST_F(SystemConfigApply, SingleProcOfALargeSwitcherAt1080pIsPutAs3g) {
  struct Case {
    int32_t model, format;
    const char* mode;
  };
  for (const Case& c : {Case{1024, FORMAT_1080P, "Single Proc 3G"}, Case{512, FORMAT_1080P, "Single Proc 3G"},
                        Case{1024, FORMAT_1080I, "Single Proc"}, Case{256, FORMAT_1080P, "Single Proc"}}) {
    SCOPED_TRACE(std::to_string(c.model) + " " + std::to_string(c.format));
    UnitAssign_Reset();
    Switcher(1, c.model);
    SwrRecords[0].format = c.format;
    ShowWith(c.model);
    PanelAssignValue("1,1,0,false,true,false");
    OperationModeValue("PNL1", "Single Proc");
    Sent();
    clock_.OnDelay([](uint32_t) {});
    SystemConfig_Apply();
    clock_.OnDelay(nullptr);
    EXPECT_EQ(Containing(Sent(), "System Operation Mode@PNL1#"),
              std::vector<std::string>{std::string("put ") + kOperationModePath + "PNL1#" + c.mode});
  }
}

TEST_F(SystemConfigApply, WithoutPanelRowsNoSBusRemoteIsPut) {
  ShowWith(256, false);
  Report(kSBusRemotePath, "Mode1");
  SystemConfig_Apply();
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Containing(sent, "put Engineering Setup@System@System Config@S-Bus Remote").empty());
  EXPECT_TRUE(Containing(sent, "put Engineering Setup@System@System Config@Panel Assign").empty());
}

}  // namespace
