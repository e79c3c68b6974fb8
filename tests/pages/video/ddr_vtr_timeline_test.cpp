// The Device > DDR/VTR > Timeline page and its Rewind Action page through the page engine and the
// scripted server: subscriptions, actions and their parameter columns, the speed knob, Fit, the
// row dimming by the timeline's regions, the serial ports shown per device, and the Rewind
// Action page's own items and commands.
#include "tests/pages/video/device_harness.h"

namespace {

using namespace device_test;

// The page prefixes here end in "@", so an item name is appended directly and N adds "@" and the
// number: N(kTl + "Speed", 3) gives "Device@DDR/VTR@Timeline@Speed@3".
const std::string kTl = "Device@DDR/VTR@Timeline@";
const std::string kCp = "Device@DDR/VTR@Cueup&Play@";
const std::string kDcu1 = "Engineering Setup@DCU1@Serial Port Assign@";
const std::string kDcu2 = "Engineering Setup@DCU2@Serial Port Assign@";
const std::string kAssign = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@";
const std::string kPanel = "Engineering Setup@Panel@Device Interface@Serial Port Assign@Assignment@";
// Column widths of list 1 on the Timeline page. CellPixels adds them up from kListX to find a
// cell, so they must match the drawn list or the probe counts another cell's pixels.
const std::vector<int32_t> kWidths = {35, 35, 75, 80, 80, 80, 80, 70};
constexpr int32_t kListX = 100, kListY = 76;

std::string N(const std::string& path, int32_t n) { return path + "@" + std::to_string(n); }
// Port indexes count from 0 across the units: DCU1 port p is p - 1 and DCU2 port p is 29 + p, so
// index 31 is DCU2 port 2. The panel's four ports start at 144.
std::string Assign(int32_t port) { return kAssign + std::to_string(port) + "@Device Assign"; }

// The serial-port items, as both pages subscribe them.
std::vector<std::string> PortItems(const std::string& verb) {
  // The order matters, because the entry test compares the whole vector: by item, then DCU, then
  // port, with the assignments after them. That makes 3 * 2 * 30 + 60 = 240 lines, and 12 more
  // with build::FourMe.
  std::vector<std::string> out;
  for (const char* item : {"SCU Select", "Device Type Set", "Name Set"})
    for (const std::string& dcu : {kDcu1, kDcu2})
      for (int32_t p = 1; p <= 30; ++p) out.push_back(verb + " " + N(dcu + item, p));
  for (int32_t i = 0; i < 60; ++i) out.push_back(verb + " " + Assign(i));
  if (build::FourMe) {
    for (const char* item : {"Device Type Set", "Name"})
      for (int32_t p = 1; p <= 4; ++p) out.push_back(verb + " " + N(kPanel + item, p));
    for (int32_t i = 144; i < 148; ++i) out.push_back(verb + " " + Assign(i));
  }
  return out;
}

class DdrVtrTimeline : public DevicePageTest {
 protected:
  // Reading through Sent() uses the lines up, so a result covers just what went out since the last
  // Puts(), Sent() or PageLines().
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
  // Device n's row: action, times and speed as the server reports them.
  void Row(int32_t n, const std::string& action, const std::string& start, const std::string& stop,
           const std::string& speed, const std::string& base = "Device@DDR/VTR@Timeline@") {
    Report({{N(base + "Start TC", n), start}, {N(base + "Stop TC", n), stop}, {N(base + "Speed", n), speed}});
    // The action goes to the Timeline's item whatever the base is, so a test of the Rewind Action
    // page has to report "Rewind@Action" itself.
    Report(N(kTl + "Action", n), action);
  }
  // Columns 3 to 7 hold the action, its time, the second action, its time and the speed. The row
  // counts from 0, so row 2 is device 3.
  std::vector<std::string> Params(int32_t row) {
    std::vector<std::string> out;
    for (int32_t c = 3; c <= 7; ++c) out.push_back(CellOf(1, c, row));
    return out;
  }
};

TEST_F(DdrVtrTimeline, EntryAndLeavingSubscribeThePortsTheTallyAndTheDeviceItems) {
  Show(kTimeline);
  const std::vector<std::string> sent = PageLines();
  std::vector<std::string> expected = PortItems("add");
  expected.push_back("add " + kTl + "Tally Back");
  expected.push_back("add " + kCp + "Tally Back");
  // The adds run device by device, eight items each, not item by item. The two Tally Back puts
  // follow only after the last add.
  for (int32_t n = 1; n <= 12; ++n)
    for (const std::string& item : {kCp + "Current Status", kCp + "Current Time", kTl + "Current File",
                                    kTl + "File Name", kTl + "Action", kTl + "Start TC", kTl + "Stop TC",
                                    kTl + "Speed"})
      expected.push_back("add " + N(item, n));
  expected.push_back("put " + kTl + "Tally Back#true");
  expected.push_back("put " + kCp + "Tally Back#true");
  EXPECT_EQ(sent, expected);

  Show(kGpiTimeline);
  const std::vector<std::string> left = PageLines();
  std::vector<std::string> removed = PortItems("remove");
  removed.push_back("put " + kTl + "Tally Back#false");
  removed.push_back("put " + kCp + "Tally Back#false");
  // Fatal, because the next line takes the first removed.size() lines of left and must not run
  // past its end.
  ASSERT_GT(left.size(), removed.size());
  // Only the start is compared: the removes of the device items and the lines of the page being
  // entered come after it.
  EXPECT_EQ(std::vector<std::string>(left.begin(), left.begin() + static_cast<long>(removed.size())), removed);
  EXPECT_TRUE(Has(left, "remove " + N(kTl + "Speed", 12)));
}

TEST_F(DdrVtrTimeline, ActionsFillTheParameterColumnsAndTheLitActionClearsIt) {
  Show(kTimeline);
  DispatchMessage(LMSG_LISTSEL, 1, 2, 1, 0);
  // Time codes are digits without leading zeros: "1001000" reads as 01001000, shown as
  // 01:00:10:00. FFFFFFFF stands for no value, so the speed column stays empty and the Stop pair
  // is shown.
  Row(3, "Start", "1000000", "1001000", "FFFFFFFF");
  EXPECT_EQ(Params(2), (std::vector<std::string>{"Start", "01:00:00:00", "Stop", "01:00:10:00", ""}));
  EXPECT_EQ(CellOf(3, 1, 1), "01:00:00:00");
  EXPECT_EQ(CellOf(3, 1, 2), "01:00:10:00");
  // The speed is hexadecimal tenths of a percent with 0x800000 as the minus sign: 0x1F4 is 500, so
  // 8001F4 is -50%. A set speed takes the place of the Stop pair.
  Report(N(kTl + "Speed", 3), "8001F4");
  EXPECT_EQ(Params(2), (std::vector<std::string>{"Start", "01:00:00:00", "", "", "-50%"}));
  EXPECT_EQ(CellOf(3, 1, 3), "-50%");
  EXPECT_EQ(KnobWithId(2)->value, -50);
  Report(N(kTl + "Speed", 3), "1F4");
  // A positive speed carries a blank where the minus sign would stand.
  EXPECT_EQ(CellOf(1, 7, 2), " 50%");
  Report(N(kTl + "Action", 3), "Cueup");
  EXPECT_EQ(Params(2), (std::vector<std::string>{"Cueup", "01:00:00:00", "", "", ""}));
  // Start must be the reported action again, since the touch of button 34 below relies on it being
  // lit.
  Report(N(kTl + "Action", 3), "Start");

  Handled().clear();
  Tick();
  // Drops the lines sent so far, so that Puts() returns what the touch alone sends.
  Sent();
  TouchButton(34);
  // Touching the action that is already set sends "No Assign" instead of repeating it. The
  // scripted server does not answer by itself, so the test reports the new value before it checks
  // the row.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + N(kTl + "Action", 3) + "#No Assign"});
  Report(N(kTl + "Action", 3), "No Assign");
  EXPECT_EQ(Params(2), (std::vector<std::string>{"-", "", "", "", ""}));
  // A cleared action is posted locally as "null", while a set one goes by its name, as "Stop" does
  // below.
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Device@VTR@Timeline@Action#null"));
  TouchButton(35);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + N(kTl + "Action", 3) + "#Stop"});
  Report(N(kTl + "Action", 3), "Stop");
  EXPECT_EQ(Params(2), (std::vector<std::string>{"Stop", "", "", "", ""}));
  EXPECT_EQ(LocalPosts().back(), "LOCAL@Device@VTR@Timeline@Action#Stop");
  Tick();
  EXPECT_EQ(BT_IsOn(35), 1);
}

TEST_F(DdrVtrTimeline, TheSpeedKnobSetsFitAndClearsAndTheTimeCodesGoOut) {
  Show(kTimeline);
  // Row 4 is device 5, the number that ends the items below.
  DispatchMessage(LMSG_LISTSEL, 1, 4, 1, 0);
  Sent();
  // Turning the knob only sets the value; button 36 sends it. -50 becomes 500 = 0x1F4 with the
  // sign bit, and 150 becomes 1500 = 0x5DC. The refused 201 leaves 150 in place, so 5DC goes out
  // twice.
  DispatchMessage(LMSG_KNOBVAR, 2, -50, 1, 0);
  TouchButton(36);
  DispatchMessage(LMSG_KNOBVAR, 2, 150, 1, 0);
  TouchButton(36);
  DispatchMessage(LMSG_KNOBVAR, 2, 201, 1, 0);  // beyond the knob: the code stays
  TouchButton(36);
  TouchButton(38);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + N(kTl + "Speed", 5) + "#8001F4",
                                             "put " + N(kTl + "Speed", 5) + "#5DC",
                                             "put " + N(kTl + "Speed", 5) + "#5DC",
                                             "put " + N(kTl + "Speed", 5) + "#FFFFFFFF"}));

  // Fit and Cueup wait for the time codes.
  EXPECT_EQ(BT_GetInhibit(37), 1);
  EXPECT_EQ(BT_GetInhibit(33), 1);
  // Fit is still inhibited, so this touch sends nothing. The Puts() below proves it by holding a
  // single Speed Fit line.
  TouchButton(37);
  Report(N(kTl + "Start TC", 5), "1000000");
  EXPECT_EQ(BT_GetInhibit(37), 1);
  // Cueup (33) needs the start time alone, while Fit (37) needs both times.
  EXPECT_EQ(BT_GetInhibit(33), 0);
  Report(N(kTl + "Stop TC", 5), "1001000");
  EXPECT_EQ(BT_GetInhibit(37), 0);
  TouchButton(37);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Device@DDR/VTR@Timeline@Speed Fit#5"});
  // FFFFFFFF empties the stop time, which inhibits Fit again.
  Report(N(kTl + "Stop TC", 5), "FFFFFFFF");
  EXPECT_EQ(BT_GetInhibit(37), 1);

  TouchButton(49);
  ASSERT_TRUE(TimecodeKeypadOpen("Start TC"));
  // A trim is relative: 01:00:00:00 less one second and no frames is 00:59:59:00, sent as "595900"
  // without its leading zeros.
  TrimTimecode("100", true);
  TouchButton(51);
  ASSERT_TRUE(TimecodeKeypadOpen("Stop TC"));
  EnterTimecode("1002000");
  // Buttons 50 and 52 clear the start and stop time by sending FFFFFFFF; 54 fires device 5.
  TouchButton(50);
  TouchButton(52);
  TouchButton(54);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + N(kTl + "Start TC", 5) + "#595900",
                                             "put " + N(kTl + "Stop TC", 5) + "#1002000",
                                             "put " + N(kTl + "Start TC", 5) + "#FFFFFFFF",
                                             "put " + N(kTl + "Stop TC", 5) + "#FFFFFFFF",
                                             "put " + kTl + "Test Fire@VTR/DDR@5#true"}));
}

TEST_F(DdrVtrTimeline, RowsOfRegionsTheEffectDoesNotUseAreDimmedOnTheTimelineOnly) {
  SendEffect(2, 14, 6);
  // Set directly, as SendEffect gives only the effect and its key frame count. It is what makes
  // the "3" of "3/6", and it outlasts the second effect, giving "3/8".
  TimelineRegions[DevRegion(2)].current_key_frame = 3;
  // The fifth byte holds DEV1 to DEV8 from the low bit up: 0x01 is DEV1 alone, 0x03 adds DEV2. Row
  // 1 is DEV2, so it is grey at first.
  SendInUse({0, 0, 0, 0, 0x01});  // DEV1
  Show(kTimeline);
  EXPECT_EQ(CellOf(1, 1, 1), "14");
  EXPECT_EQ(CellOf(1, 2, 1), "3/6");
  EXPECT_GT(CellPixels(kListX, kListY, kWidths, 0, 1, kGreyText), 0);
  EXPECT_EQ(CellPixels(kListX, kListY, kWidths, 0, 1, kWhiteText), 0);
  // The effect now uses DEV2 as well, and DEV2's region runs another effect.
  SendInUse({0, 0, 0, 0, 0x03});
  EXPECT_EQ(CellPixels(kListX, kListY, kWidths, 0, 1, kGreyText), 0);
  SendEffect(2, 15, 8);
  EXPECT_EQ(CellOf(1, 1, 1), "15");
  EXPECT_EQ(CellOf(1, 2, 1), "3/8");
  // DEV2 is out of use again, which would dim its row on the Timeline; the Rewind Action page must
  // still draw it white.
  SendInUse({0, 0, 0, 0, 0x01});

  Show(kRewind);
  EXPECT_EQ(CellOf(1, 1, 1), "15");
  // The third column is 0 wide on this page, so the columns after it keep their indexes: the
  // action is column 3 on both pages.
  EXPECT_EQ(CellPixels(kListX, kListY, {40, 40, 0, 80, 80, 85, 80, 75, 70}, 0, 1, kGreyText), 0);
  EXPECT_GT(CellPixels(kListX, kListY, {40, 40, 0, 80, 80, 85, 80, 75, 70}, 0, 1, kWhiteText), 0);
}

// The two forms' fixed labels, "Start TC " with its blank.
TEST_F(DdrVtrTimeline, TheFormsShowTheirLabels) {
  Show(kTimeline);
  DispatchMessage(LMSG_LISTSEL, 1, 2, 1, 0);
  std::vector<std::string> labels;
  for (int32_t list : {2, 3})
    for (int32_t r = 0; r < 4; ++r) labels.push_back(CellOf(list, 0, r));
  EXPECT_EQ(labels, (std::vector<std::string>{"Port Name", "Current File", "Current TC", "Status", "File Name",
                                              "Start TC ", "Stop TC", "Variable"}));
}

TEST_F(DdrVtrTimeline, EachDeviceShowsTheSerialPortAssignedToItLast) {
  Show(kTimeline);
  DispatchMessage(LMSG_LISTSEL, 1, 2, 1, 0);
  // Port index 31 is DCU2 port 2, and the assigned value counts devices from 0, so "2" is DEV3,
  // the selected row.
  Report({{Assign(31), "2"}, {N(kDcu2 + "Name Set", 2), "VTR A"}, {N(kDcu2 + "SCU Select", 2), "SCU2"}});
  EXPECT_EQ(CellOf(2, 1, 0), "VTR A");
  EXPECT_EQ(CellOf(2, 0, 0), "Port Name");
  EXPECT_EQ(DdrVtrDeviceTable[2].scu, 2u);
  // This type is not taken over and the entry stays " ", whereas "DDR VD9P" below is stored as it
  // came.
  Report(N(kDcu2 + "Device Type Set", 2), "DDR VDCP");
  EXPECT_STREQ(DdrVtrDeviceTable[2].type, " ");
  Report(N(kDcu2 + "Device Type Set", 2), "DDR VD9P");
  EXPECT_STREQ(DdrVtrDeviceTable[2].type, "DDR VD9P");
  EXPECT_EQ(CellOf(2, 1, 0), "VTR A");

  // A second port for DEV3 wins; the first one's later name reaches no device.
  Report({{N(kDcu1 + "Name Set", 7), "Deck 7"}, {Assign(6), "2"}});
  EXPECT_EQ(CellOf(2, 1, 0), "Deck 7");
  Report(N(kDcu2 + "Name Set", 2), "VTR B");
  EXPECT_EQ(CellOf(2, 1, 0), "Deck 7");
  // Releasing the port does not blank the device's name, but cuts the link, so "Deck 8" no longer
  // arrives.
  Report({{Assign(6), "No Assign"}, {N(kDcu1 + "Name Set", 7), "Deck 8"}});
  EXPECT_EQ(CellOf(2, 1, 0), "Deck 7");
  // Ports and devices outside the tables, paths of other shapes.
  Report({{Assign(60), "3"}, {Assign(31), "12"}, {N(kDcu1 + "Name Set", 31), "X"}, {N(kDcu1 + "Name Set@x", 7), "Y"},
          {Assign(143), "3"}});
  EXPECT_EQ(DdrVtrDeviceTable[3].port, DEVICE_NONE);
  EXPECT_EQ(DevicePortTable[31].device, 3u);
  EXPECT_STREQ(DdrVtrDeviceTable[3].name, "");
  // The selected device's form follows a knob turn.
  Report({{Assign(0), "8"}, {N(kDcu1 + "Name Set", 1), "Clip 1"}});
  // Knob 1 counts from 1 and the rows from 0, so 9 selects row 8, the device that "8" assigned.
  DispatchMessage(LMSG_KNOBVAR, 1, 9, 1, 0);
  EXPECT_EQ(CellOf(2, 1, 0), "Clip 1");
  EXPECT_EQ(List_GetCurrentRow(1), 8);
}

TEST_F(DdrVtrTimeline, TheFourBankProgramAlsoTakesThePanelPortsAndCountsRegionsFromTwentyNine) {
  EXPECT_STREQ(TimelineRegions[DevRegion(1)].name, "DEV1");
  EXPECT_STREQ(TimelineRegions[DevRegion(12)].name, "DEV12");
  Show(kTimeline);
  const std::vector<std::string> sent = Sent();
  // Comparing with build::FourMe checks both programs: the line must be there in one and absent in
  // the other.
  EXPECT_EQ(Has(sent, "add " + N(kPanel + "Name", 4)), build::FourMe);
  EXPECT_EQ(Has(sent, "add " + Assign(147)), build::FourMe);
  EXPECT_EQ(DdrVtrDeviceTable[0].region, static_cast<uint32_t>(build::FourMe ? 29 : 30));
  // Index 145 is the panel's second port. Without build::FourMe the report must leave device index
  // 4 with no port.
  Report(Assign(145), "4");
  EXPECT_EQ(DdrVtrDeviceTable[4].port, build::FourMe ? 145u : DEVICE_NONE);
  SendEffect(12, 33);
  EXPECT_EQ(CellOf(1, 1, 11), "33");
}

TEST_F(DdrVtrTimeline, TheRewindActionPageHasItsOwnItemsAndCommands) {
  Show(kRewind);
  const std::vector<std::string> sent = PageLines();
  std::vector<std::string> tail = {"add " + kCp + "Tally Back"};
  for (int32_t n = 1; n <= 12; ++n)
    for (const std::string& item :
         {kCp + "Current Status", kCp + "Current Time", kCp + "Start TC", kCp + "Stop TC", kCp + "Speed", kCp + "Mode",
          kTl + "Rewind@File Name", kTl + "Rewind@Current File", kTl + "Rewind@Action", kTl + "Rewind@File Set"})
      tail.push_back("add " + N(item, n));
  tail.push_back("put " + kCp + "Tally Back#true");
  // The modes are also read once, after the subscriptions and the tally.
  for (int32_t n = 1; n <= 12; ++n) tail.push_back("read " + N(kCp + "Mode", n));
  const std::vector<std::string> ports = PortItems("add");
  // The port lines are checked by number only, as the entry test compares their text. The equal
  // size also keeps the iterator below within sent.
  ASSERT_EQ(sent.size(), ports.size() + tail.size());
  EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<long>(ports.size()), sent.end()), tail);

  DispatchMessage(LMSG_LISTSEL, 1, 6, 1, 0);
  // The "Grayout_" in front of a mode is not shown, "Grayout" alone gives an empty cell, and so
  // does a file name of one blank.
  Report({{N(kTl + "Rewind@Current File", 7), "clip 12"}, {N(kCp + "Mode", 7), "Grayout_Loop"},
          {N(kTl + "Rewind@File Name", 7), " "}});
  EXPECT_EQ(CellOf(2, 1, 1), "clip 12");
  EXPECT_EQ(CellOf(1, 8, 6), "Loop");
  EXPECT_EQ(CellOf(3, 1, 0), "");
  Report(N(kCp + "Mode", 7), "Grayout");
  EXPECT_EQ(CellOf(1, 8, 6), "");
  Report(N(kCp + "Mode", 7), "Recue");
  EXPECT_EQ(CellOf(1, 8, 6), "Recue");
  Report(N(kTl + "Rewind@Action", 7), "No Assign");
  // This page shows "Off" for No Assign, where the Timeline shows "-".
  EXPECT_EQ(CellOf(1, 3, 6), "Off");
  Row(7, "Start", "1000000", "1001000", "FFFFFFFF", kCp);
  Report(N(kTl + "Rewind@Action", 7), "Start");
  EXPECT_EQ(CellOf(1, 5, 6), "Stop");
  Sent();
  // Button 53 sends the reported current file as the file name, hence "clip 12".
  TouchButton(53);
  TouchButton(54);
  DispatchMessage(LMSG_KNOBVAR, 2, 25, 1, 0);
  TouchButton(36);
  // Button numbers differ between the pages: 37 clears the speed here but is Fit on the Timeline,
  // where 38 clears it.
  TouchButton(37);
  // Start is the reported action, so touching it sends "No Assign", as on the Timeline.
  TouchButton(34);
  TouchButton(33);
  TouchButton(49);
  EnterTimecode("2000000");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + N(kTl + "Rewind@File Name", 7) + "#clip 12",
                                             "put " + kTl + "Rewind@Test Fire@VTR/DDR@7#0",
                                             "put " + N(kCp + "Speed", 7) + "#FA",
                                             "put " + N(kCp + "Speed", 7) + "#FFFFFFFF",
                                             "put " + N(kTl + "Rewind@Action", 7) + "#No Assign",
                                             "put " + N(kTl + "Rewind@Action", 7) + "#Cueup",
                                             "put " + N(kCp + "Start TC", 7) + "#2000000"}));
  // The Timeline's own action value does not reach this page.
  Report(N(kTl + "Action", 7), "Stop");
  EXPECT_EQ(CellOf(1, 3, 6), "Start");
}

}  // namespace
