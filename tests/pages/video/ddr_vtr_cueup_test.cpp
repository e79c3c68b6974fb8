// The Device > DDR/VTR > Cueup&Play page through the page engine and the scripted server: the
// subscriptions, the shown values, the time-code keypad with its trims, the play mode, and the
// device carried between the DDR/VTR pages and from a server page jump.
#include "tests/pages/video/device_harness.h"

namespace {

using namespace device_test;

const std::string kBase = "Device@DDR/VTR@Cueup&Play@";
const std::vector<std::string> kItems = {"Current Status", "Current Time", "Start TC", "Stop TC", "Delay", "Mode"};
const std::vector<int32_t> kWidths = {35, 35, 85, 80, 80, 80, 80, 70};
constexpr int32_t kListX = 100, kListY = 76;

std::string Item(const std::string& name, int32_t n) { return kBase + name + "@" + std::to_string(n); }

class CueupPlay : public DevicePageTest {
 protected:
  // The selected device's keypad answer: the lines it sent.
  std::vector<std::string> Sends() { return Starting(Sent(), "put " + kBase); }
};

TEST_F(CueupPlay, EntryAndLeavingSubscribeTheSeventyTwoItemsInDeviceOrder) {
  Show(kCueupPlay);
  std::vector<std::string> expected = {"put " + kBase + "Tally Back#true"};
  for (int32_t n = 1; n <= 12; ++n)
    for (const std::string& item : kItems) expected.push_back("add " + Item(item, n));
  for (int32_t n = 1; n <= 12; ++n) expected.push_back("read " + Item("Mode", n));
  EXPECT_EQ(Containing(Sent(), "Cueup&Play@"), expected);
  EXPECT_EQ(expected[1], "add Device@DDR/VTR@Cueup&Play@Current Status@1");

  Show(kGpiTimeline);
  std::vector<std::string> removed = {"put " + kBase + "Tally Back#false"};
  for (int32_t n = 1; n <= 12; ++n)
    for (const std::string& item : kItems) removed.push_back("remove " + Item(item, n));
  EXPECT_EQ(Containing(Sent(), "Cueup&Play@"), removed);
}

TEST_F(CueupPlay, TheRegColumnShowsTheEffectOfEachDeviceRegion) {
  TimelineRegions[DevRegion(2)].effect_number = 5;
  Show(kCueupPlay);
  EXPECT_EQ(CellOf(1, 1, 1), "5");
  EXPECT_EQ(CellOf(1, 1, 0), "0");
  SendEffect(3, 7);
  EXPECT_EQ(CellOf(1, 1, 2), "7");
  SendEffect(12, 42);
  EXPECT_EQ(CellOf(1, 1, 11), "42");
  // No device 13: its values change no row.
  Report({{Item("Current Status", 13), "Rec"}, {Item("Start TC", 13), "1000000"}, {Item("Mode", 0), "Loop"}});
  EXPECT_EQ(List_GetRowCount(1), 12);
  for (int32_t r = 0; r < 12; ++r) {
    EXPECT_EQ(CellOf(1, 2, r), "") << r;
    EXPECT_EQ(CellOf(1, 4, r), "") << r;
    EXPECT_EQ(CellOf(1, 7, r), "") << r;
  }
}

TEST_F(CueupPlay, ValuesShowTimeCodesDelayAndTheRecordingStatus) {
  Show(kCueupPlay);
  Report({{Item("Start TC", 3), "FFFFFFFF"},
          {Item("Current Time", 3), "1001000"},
          {Item("Stop TC", 3), "81000000"},
          {Item("Delay", 3), "0"},
          {Item("Delay", 4), "1005"},
          {Item("Current Status", 3), "Rec"},
          {Item("Current Status", 4), "Play"}});
  EXPECT_EQ(CellOf(1, 4, 2), "--");
  EXPECT_EQ(CellOf(1, 3, 2), "01:00:10:00");
  EXPECT_EQ(CellOf(1, 5, 2), "-01:00:00:00");
  EXPECT_EQ(CellOf(1, 6, 2), "");
  EXPECT_EQ(CellOf(1, 6, 3), "10:05");
  EXPECT_GT(CellPixels(kListX, kListY, kWidths, 2, 2, kRedText), 0);
  EXPECT_EQ(CellPixels(kListX, kListY, kWidths, 2, 3, kRedText), 0);
  Report(Item("Current Status", 3), "Stop");
  EXPECT_EQ(CellOf(1, 2, 2), "Stop");
  EXPECT_EQ(CellPixels(kListX, kListY, kWidths, 2, 2, kRedText), 0);
  EXPECT_GT(CellPixels(kListX, kListY, kWidths, 2, 2, kWhiteText), 0);
  // A time code that is no number changes nothing.
  Report(Item("Current Time", 3), "xyz");
  EXPECT_EQ(CellOf(1, 3, 2), "01:00:10:00");
}

TEST_F(CueupPlay, SetOpensTheKeypadAndSendsThePackedTimeCode) {
  Show(kCueupPlay);
  DispatchMessage(LMSG_LISTSEL, 1, 3, 1, 0);
  Sent();
  TouchButton(33);
  ASSERT_TRUE(TimecodeKeypadOpen("Start TC"));
  EnterTimecode("01001000");
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(Sends(), std::vector<std::string>{"put " + Item("Start TC", 4) + "#1001000"});

  TouchButton(35);
  ASSERT_TRUE(TimecodeKeypadOpen("Stop TC"));
  EnterTimecode("2000");
  EXPECT_EQ(Sends(), std::vector<std::string>{"put " + Item("Stop TC", 4) + "#2000"});
  TouchButton(37);
  ASSERT_TRUE(TimecodeKeypadOpen("Delay"));
  EnterTimecode("105");
  EXPECT_EQ(Sends(), std::vector<std::string>{"put " + Item("Delay", 4) + "#105"});
  // The delay keypad takes no more than a minute less a frame.
  TouchButton(37);
  EnterTimecode("10000");
  EXPECT_TRUE(Sends().empty());
  EXPECT_TRUE(TimecodeKeypadOpen("Delay"));
  TouchBoxKey(kKeyClose);

  TouchButton(34);
  TouchButton(36);
  TouchButton(38);
  EXPECT_EQ(Sends(), (std::vector<std::string>{"put " + Item("Start TC", 4) + "#FFFFFFFF",
                                               "put " + Item("Stop TC", 4) + "#FFFFFFFF",
                                               "put " + Item("Delay", 4) + "#0"}));
}

TEST_F(CueupPlay, ATrimAddsToTheShownTimeCodeWithinOneDay) {
  Show(kCueupPlay);
  Report({{Item("Start TC", 1), "1000000"},
          {Item("Stop TC", 1), "FFFFFFFF"},
          {Item("Delay", 1), "1000"},
          {Item("Start TC", 2), "23595929"},
          {Item("Start TC", 3), "25000000"},
          {Item("Start TC", 4), "80000500"}});
  Sent();
  struct Case {
    int32_t device;
    int32_t button;
    std::string digits;
    bool negative;
    std::string sent;  // empty: nothing
  };
  const std::vector<Case> cases = {
      {0, 33, "100", true, "Start TC@1#595900"},     // 01:00:00:00 less a second
      {0, 33, "1000000", false, "Start TC@1#2000000"},
      {0, 35, "500", false, "Stop TC@1#500"},        // "--" counts as 0
      {0, 37, "105", false, "Delay@1#1105"},         // the delay's SS:FF
      {0, 35, "1", true, ""},                        // below 00:00:00:00
      {1, 33, "1", false, ""},                       // reaches 24 hours
      {1, 33, "1", true, "Start TC@2#23595928"},
      {2, 33, "1", false, ""},                       // the cell reads as no time code
      {3, 33, "1000", false, "Start TC@4#500"},      // -00:00:05:00 and ten seconds
      {3, 33, "100", true, ""},                      // still below 00:00:00:00
  };
  for (const Case& c : cases) {
    DispatchMessage(LMSG_LISTSEL, 1, c.device, 1, 0);
    Sent();
    TouchButton(c.button);
    TrimTimecode(c.digits, c.negative);
    EXPECT_EQ(Box_GetOpenKind(), 0) << c.digits;
    const std::vector<std::string> expected =
        c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{"put " + kBase + c.sent};
    EXPECT_EQ(Sends(), expected) << c.device << " " << c.button << " " << c.digits;
  }
}

TEST_F(CueupPlay, ModeButtonsToggleTheStoredModeAndFollowTheServer) {
  Show(kCueupPlay);
  DispatchMessage(LMSG_LISTSEL, 1, 1, 1, 0);
  Report(Item("Mode", 2), "Loop");
  EXPECT_EQ(CellOf(1, 7, 1), "Loop");
  Sent();
  TouchButton(49);
  EXPECT_EQ(Sends(), std::vector<std::string>{"put " + Item("Mode", 2) + "#Grayout_Normal"});
  TouchButton(50);
  EXPECT_EQ(Sends(), std::vector<std::string>{"put " + Item("Mode", 2) + "#Grayout_Recue"});

  struct Case {
    std::string value;
    std::string cell;
    std::string lamp;
    int32_t greyed;
  };
  const std::vector<Case> cases = {
      {"Grayout_Loop", "Loop", "Loop", 1},
      {"Normal", "", "null", 0},
      {"Recue", "Recue", "Recue", 0},
      {"Grayout", "", "null", 1},       // no mode after the mark
      {"Grayout_", "", "null", 1},
      {"GrayoutLoop", "Loop", "Loop", 1},
  };
  for (const Case& c : cases) {
    Handled().clear();
    Report(Item("Mode", 2), c.value);
    Tick();
    EXPECT_EQ(CellOf(1, 7, 1), c.cell) << c.value;
    EXPECT_EQ(LocalPosts(), std::vector<std::string>{"LOCAL@Device@VTR@VTR@Mode#" + c.lamp}) << c.value;
    EXPECT_EQ(BT_GetInhibit(49), c.greyed) << c.value;
    EXPECT_EQ(BT_GetInhibit(50), c.greyed) << c.value;
  }
  // Another device's mode fills its cell and leaves the lamps alone.
  Handled().clear();
  Report(Item("Mode", 5), "Grayout_Recue");
  EXPECT_EQ(CellOf(1, 7, 4), "Recue");
  EXPECT_TRUE(LocalPosts().empty());
  EXPECT_EQ(BT_GetInhibit(49), 1);

  // A new visit forgets the modes: before the server answers, Loop is a press on an unlit key.
  Show(kTimeline);
  Show(kCueupPlay);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Sends(), std::vector<std::string>{"put " + Item("Mode", 2) + "#Grayout_Loop"});
}

TEST_F(CueupPlay, SelectingADeviceReadsItsModeAndMovesKnobAndRow) {
  Show(kCueupPlay);
  Sent();
  TouchListRow(150, kListY, 4);
  EXPECT_EQ(Containing(Sent(), "Mode@"), std::vector<std::string>{"read " + Item("Mode", 5)});
  EXPECT_EQ(KnobWithId(1)->value, 5);
  DispatchMessage(LMSG_KNOBVAR, 1, 9, 1, 0);
  EXPECT_EQ(Containing(Sent(), "Mode@"), std::vector<std::string>{"read " + Item("Mode", 9)});
  EXPECT_EQ(List_GetCurrentRow(1), 8);
  // Out of the table: nothing.
  DispatchMessage(LMSG_KNOBVAR, 1, 13, 1, 0);
  DispatchMessage(LMSG_LISTSEL, 1, 12, 1, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CueupPlay, TheSelectedDeviceFollowsTheOperatorAndAServerPageJump) {
  // A first entry without a jump takes the last device.
  EXPECT_EQ(RequestedDmeIndex, -1);
  DdrVtrLastDevice = 6;
  Show(kCueupPlay);
  EXPECT_EQ(List_GetCurrentRow(1), 6);
  EXPECT_EQ(KnobWithId(1)->value, 7);

  Show(kTimeline);
  DispatchMessage(LMSG_KNOBVAR, 1, 5, 1, 0);
  Show(kCueupPlay);
  EXPECT_EQ(List_GetCurrentRow(1), 4);

  // A page jump carries DEV3 once: the launcher's "Page" line as the main loop hands it on.
  Show(kFileList);
  DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>("Page"), reinterpret_cast<intptr_t>("5331,D3"), 0, 0);
  EXPECT_EQ(RequestedDmeIndex, 2);
  Pass(0);
  ASSERT_EQ(CurrentPageId, kCueupPlay);
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  EXPECT_EQ(RequestedDmeIndex, -1);
  Show(kTimeline);
  EXPECT_EQ(List_GetCurrentRow(1), 2);

  // The File List page ignores a jump's device.
  RequestedDmeIndex = 8;
  Show(kFileList);
  EXPECT_EQ(KnobWithId(1)->value, 3);
  EXPECT_EQ(RequestedDmeIndex, 8);
}

// The DDR/VTR pages' tabs lead to Cueup&Play, Timeline and File List.
TEST_F(CueupPlay, TheTabsLeadToTheThreeDdrVtrPages) {
  Show(kCueupPlay);
  const uint32_t targets[] = {0x53310000, 0x53320000, 0x53330000};
  for (int32_t tab = 1; tab <= 3; ++tab) {
    RequestedPageId = 0;
    Touch(100 + 86 * (tab - 1) + 5, 560);
    EXPECT_EQ(RequestedPageId, targets[tab - 1]) << tab;
  }
  RequestedPageId = 0;
}

}  // namespace
