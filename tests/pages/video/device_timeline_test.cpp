// The Device > GPI Timeline and P-Bus Timeline pages and their Rewind Action pages through the page
// engine and the scripted server: subscriptions, the shown assignments, the port or action knob,
// Set with its one-port-one-output rule, All OFF and Test Fire, Direct Store, the P-Bus names of
// this panel and the Trigger mode that locks the P-Bus pages.
#include "tests/pages/video/device_harness.h"

namespace {

using namespace device_test;

// The "@" before the number belongs to the path here, since this file's N adds none: N(kGpi + "GPI
// Output Assign@", 1) ends in "Assign@1".
const std::string kGpi = "Device@GPI Timeline@";
const std::string kPbus = "Device@P-BUS Timeline@";
const std::string kControl = "Engineering Setup@Panel@Device Interface@P-Bus Control";
const std::vector<int32_t> kPbusWidths = {50, 120, 120};
constexpr int32_t kListX = 100, kListY = 76;

std::string N(const std::string& path, int32_t n) { return path + std::to_string(n); }
// The id stands inside the path, before "@Name Set", and counts from 0, while the action items
// count from 1.
std::string Name(int32_t panel, int32_t id) {
  return "Engineering Setup@DCU@Serial Port Assign@P-Bus@" + std::to_string(panel) + "@" + std::to_string(id) +
         "@Name Set";
}

class DeviceTimeline : public DevicePageTest {
 protected:
  // Each call uses up the lines sent so far, so a later check does not see them again.
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
};

TEST_F(DeviceTimeline, GpiEntryAndLeavingSubscribeTheEightOutputs) {
  Show(kGpiTimeline);
  // Tally Back goes out before the subscriptions here, whereas the DDR/VTR pages send it after
  // theirs.
  std::vector<std::string> expected = {"put " + kGpi + "Tally Back#true"};
  for (int32_t n = 1; n <= 8; ++n) expected.push_back("add " + N(kGpi + "GPI Output Assign@", n));
  EXPECT_EQ(PageLines(), expected);
  EXPECT_TRUE(ShowsImage(385, 150, IMG_hidariya));
  Show(kGpiRewind);
  // Leaving turns the tally off before the removes, and only then does the new page subscribe. The
  // Rewind Action page sends no Tally Back of its own, which the exact comparison confirms.
  std::vector<std::string> moved = {"put " + kGpi + "Tally Back#false"};
  for (int32_t n = 1; n <= 8; ++n) moved.push_back("remove " + N(kGpi + "GPI Output Assign@", n));
  for (int32_t n = 1; n <= 8; ++n) moved.push_back("add " + N(kGpi + "Rewind Action@Set@", n));
  EXPECT_EQ(PageLines(), moved);
}

TEST_F(DeviceTimeline, GpiAssignmentsShowTheirPortAndSetKeepsOnePortToOneOutput) {
  Show(kGpiTimeline);
  // A value is a unit and a port: "DCU,12" shows as DCU-12, and OFF drops its number. "SCU"
  // without a port leaves the cell empty, and output 9 is ignored, so the list keeps its eight
  // rows.
  Report({{N(kGpi + "GPI Output Assign@", 1), "DCU,12"},
          {N(kGpi + "GPI Output Assign@", 2), "SCU,3"},
          {N(kGpi + "GPI Output Assign@", 3), "OFF,0"},
          {N(kGpi + "GPI Output Assign@", 4), "SCU"},
          {N(kGpi + "GPI Output Assign@", 9), "SCU,1"}});
  EXPECT_EQ(CellOf(1, 1, 0), "DCU-12");
  EXPECT_EQ(CellOf(1, 1, 1), "SCU-3");
  EXPECT_EQ(CellOf(1, 1, 2), "OFF");
  EXPECT_EQ(CellOf(1, 1, 3), "");
  EXPECT_EQ(List_GetRowCount(1), 8);

  // SCU port 3 on output 5: output 2 already has it.
  DispatchMessage(LMSG_LISTSEL, 1, 4, 1, 0);
  DispatchMessage(LMSG_LISTSEL, 2, 1, 1, 0);
  // Fatal, because the next line reads through the pointer; with the OFF row selected there is no
  // knob 3.
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_STREQ(KnobWithId(3)->label, "SCU\nPort No");
  // The knob changes the choice shown in list 2; nothing is assigned until Set (49) is touched.
  DispatchMessage(LMSG_KNOBVAR, 3, 3, 1, 0);
  EXPECT_EQ(CellOf(2, 1, 1), "SCU-3");
  Sent();
  TouchButton(49);
  EXPECT_TRUE(Puts().empty());
  // The refused Set sends nothing and moves the selection to the output that holds the port: row
  // 1, which is output 2 on the knob.
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  EXPECT_EQ(KnobWithId(1)->value, 2);
  DispatchMessage(LMSG_KNOBVAR, 3, 9, 1, 0);  // beyond the SCU ports
  DispatchMessage(LMSG_KNOBVAR, 3, 4, 1, 0);
  // Back to output 5, as the refused Set moved the selection away from it.
  DispatchMessage(LMSG_KNOBVAR, 1, 5, 1, 0);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + N(kGpi + "GPI Output Assign@", 5) + "#SCU,4"});

  // The OFF row has no port knob.
  DispatchMessage(LMSG_KNOBVAR, 2, 1, 1, 0);
  EXPECT_EQ(KnobWithId(3), nullptr);
  EXPECT_EQ(List_GetCurrentRow(2), 0);
  TouchButton(49);
  // Output 3 is already OFF, yet this Set goes out: the rule of one port to one output does not
  // apply to OFF.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + N(kGpi + "GPI Output Assign@", 5) + "#OFF,0"});

  TouchButton(50);
  std::vector<std::string> all_off;
  // All OFF sends a line for each of the eight outputs, including those that are OFF already.
  for (int32_t n = 1; n <= 8; ++n) all_off.push_back("put " + N(kGpi + "GPI Output Assign@", n) + "#OFF,0");
  EXPECT_EQ(Puts(), all_off);
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kGpi + "Test Fire@GPI#true"});
}

TEST_F(DeviceTimeline, TheGpiChoicesCarryOverAVisitAndTheRewindPageSendsItsOwn) {
  Show(kGpiTimeline);
  DispatchMessage(LMSG_LISTSEL, 2, 2, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 3, 17, 1, 0);
  DispatchMessage(LMSG_LISTSEL, 1, 6, 1, 0);
  Show(kCueupPlay);
  Show(kGpiTimeline);
  // List 2 keeps the port chosen for the DCU row, and the three knobs come back with the same
  // choices: output 7, row 3 and port 17.
  EXPECT_EQ(CellOf(2, 1, 2), "DCU-17");
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_STREQ(KnobWithId(3)->label, "DCU\nPort No");
  EXPECT_EQ(KnobWithId(3)->value, 17);
  EXPECT_EQ(KnobWithId(2)->value, 3);
  EXPECT_EQ(KnobWithId(1)->value, 7);

  // The Rewind Action page keeps choices of its own.
  Show(kGpiRewind);
  // No knob 3, since this page starts on its OFF row and takes nothing from the DCU-17 chosen on
  // the other page.
  EXPECT_EQ(KnobWithId(3), nullptr);
  EXPECT_EQ(CellOf(2, 1, 1), "SCU-1");
  Report(N(kGpi + "Rewind Action@Set@", 2), "SCU,1");
  EXPECT_EQ(CellOf(1, 1, 1), "SCU-1");
  DispatchMessage(LMSG_KNOBVAR, 2, 2, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 3, 6, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 1, 3, 1, 0);
  Sent();
  TouchButton(49);
  TouchButton(54);
  // This Test Fire carries "#0", where the GPI Timeline page sends "#true".
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + N(kGpi + "Rewind Action@Set@", 3) + "#SCU,6",
                                             "put " + kGpi + "Rewind Action@Test Fire@GPI#0"}));
}

TEST_F(DeviceTimeline, PbusEntryAndLeavingSubscribeTheModeTheNamesAndTheActions) {
  // Set before Show, because the page builds the name paths it subscribes from the panel number.
  OwnPanelNumber = 2;
  Show(kPbusTimeline);
  std::vector<std::string> expected = {"put " + kPbus + "Tally Back#true", "add " + kControl};
  for (int32_t n = 1; n <= 24; ++n) {
    // Names and actions alternate, and their numbers differ by one: output 1 has name id 0 and
    // action item 1.
    expected.push_back("add " + Name(2, n - 1));
    expected.push_back("add " + N(kPbus + "Action Assign@0@", n));
  }
  EXPECT_EQ(PageLines(), expected);
  EXPECT_TRUE(ShowsImage(445, 150, IMG_hidariya));
  Show(kPbusRewind);
  const std::vector<std::string> moved = PageLines();
  EXPECT_EQ(moved[0], "put " + kPbus + "Tally Back#false");
  EXPECT_EQ(moved[1], "remove " + kControl);
  EXPECT_TRUE(Has(moved, "add " + N(kPbus + "Rewind Action@Set@0@0@", 24)));
  // The single Tally Back line is the "false" of the page being left; the Rewind Action page adds
  // none.
  EXPECT_EQ(Containing(moved, "Tally Back").size(), 1u);
}

TEST_F(DeviceTimeline, PbusRowsShowActionsAndThisPanelsNames) {
  OwnPanelNumber = 2;
  Show(kPbusTimeline);
  // Trigger shows its 0, as 0 is a valid trigger number, while OFF drops it. Item 25 and name id
  // 24 lie past the 24 outputs, and the name for panel 1 is not for this panel 2. The long name is
  // cut to eight characters.
  Report({{N(kPbus + "Action Assign@0@", 3), "Recall,12"},
          {N(kPbus + "Action Assign@0@", 1), "Trigger,0"},
          {N(kPbus + "Action Assign@0@", 2), "OFF,0"},
          {N(kPbus + "Action Assign@0@", 25), "Store,1"},
          {Name(2, 4), "Camera Robot"},
          {Name(1, 5), "Other"},
          {Name(2, 24), "Beyond"}});
  EXPECT_EQ(CellOf(1, 2, 2), "Recall-12");
  EXPECT_EQ(CellOf(1, 2, 0), "Trigger-0");
  EXPECT_EQ(CellOf(1, 2, 1), "OFF");
  // The rows are numbered from 0 on this page, though item 3 fills row 2.
  EXPECT_EQ(CellOf(1, 0, 2), "2");
  EXPECT_EQ(CellOf(1, 1, 4), "Camera R");
  EXPECT_EQ(CellOf(1, 1, 5), "");
  EXPECT_EQ(List_GetRowCount(1), 24);

  // Knob 1 counts from 0 here, unlike on the GPI page, so 5 is row 5 and the lines below end in 6.
  DispatchMessage(LMSG_KNOBVAR, 1, 5, 1, 0);
  Sent();
  TouchButton(53);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_STREQ(BoxCurrent.title, "Direct Store");
  TypeNumber("37");
  // On knob 2, 1 is OFF, 2 is Store, 3 is Recall and 4 is Trigger.
  DispatchMessage(LMSG_KNOBVAR, 2, 3, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 3, 12, 1, 0);
  TouchButton(49);
  DispatchMessage(LMSG_KNOBVAR, 2, 4, 1, 0);
  EXPECT_STREQ(KnobWithId(3)->label, "Trigger No");
  // The trigger number starts at 0 and does not take over the 12 set for Recall.
  EXPECT_EQ(KnobWithId(3)->value, 0);
  TouchButton(49);
  DispatchMessage(LMSG_KNOBVAR, 2, 1, 1, 0);
  EXPECT_EQ(KnobWithId(3), nullptr);
  TouchButton(49);
  TouchButton(54);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kPbus + "Direct Store@0@6#37",
                                             "put " + N(kPbus + "Action Assign@0@", 6) + "#Recall,12",
                                             "put " + N(kPbus + "Action Assign@0@", 6) + "#Trigger,0",
                                             "put " + N(kPbus + "Action Assign@0@", 6) + "#OFF,0",
                                             "put " + kPbus + "Test Fire@P-BUS@0#true"}));
  TouchButton(50);
  const std::vector<std::string> all_off = Puts();
  // Fatal, so that index 23 below exists.
  ASSERT_EQ(all_off.size(), 24u);
  EXPECT_EQ(all_off[23], "put " + N(kPbus + "Action Assign@0@", 24) + "#OFF,0");
}

TEST_F(DeviceTimeline, TriggerModeLocksThePbusPagesUntilTimelineComesBack) {
  Show(kPbusTimeline);
  Report(kControl, "Trigger");
  EXPECT_EQ(CellOf(3, 0, 0), "Trigger");
  for (int32_t id : {49, 50, 52, 53, 54}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;
  // The rows are greyed along with the buttons; rows 3 and 2 are probed because CellPixels must
  // not be given the current row.
  EXPECT_GT(CellPixels(kListX, kListY, kPbusWidths, 0, 3, kGreyText), 0);
  EXPECT_GT(CellPixels(480, 100, {50, 120}, 1, 2, kGreyText), 0);
  Sent();
  for (int32_t id : {49, 50, 53, 54}) TouchButton(id);
  // Even a touch the buttons let through is refused.
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Set"),
                  reinterpret_cast<intptr_t>("*"), 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Box_GetOpenKind(), 0);
  // An unknown mode changes nothing, so the page stays locked until "Timeline" is reported.
  Report(kControl, "Other");
  EXPECT_EQ(CellOf(3, 0, 0), "Trigger");
  Report(kControl, "Timeline");
  for (int32_t id : {49, 50, 52, 53, 54}) EXPECT_EQ(BT_GetInhibit(id), BT_RELEASED) << id;
  EXPECT_EQ(CellPixels(kListX, kListY, kPbusWidths, 0, 3, kGreyText), 0);
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPbus + "Test Fire@P-BUS@0#true"});

  Show(kPbusRewind);
  Report(kControl, "Trigger");
  // The lock also works on the Rewind Action page, which has just these three buttons.
  for (int32_t id : {49, 50, 54}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;
}

TEST_F(DeviceTimeline, ThePbusSelectionStaysAcrossAVisit) {
  Show(kPbusTimeline);
  DispatchMessage(LMSG_LISTSEL, 1, 17, 1, 0);
  DispatchMessage(LMSG_LISTSEL, 2, 1, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 3, 200, 1, 0);
  Show(kGpiTimeline);
  Show(kPbusTimeline);
  EXPECT_EQ(List_GetCurrentRow(1), 17);
  // Row and knob agree at 17, as both count from 0 on this page.
  EXPECT_EQ(KnobWithId(1)->value, 17);
  EXPECT_EQ(CellOf(2, 1, 1), "Store-200");
  EXPECT_EQ(KnobWithId(3)->value, 200);
  Show(kPbusRewind);
  Sent();
  TouchButton(49);
  // The Rewind Action page has its own selection: output 1 and OFF, not row 17 with Store-200.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + N(kPbus + "Rewind Action@Set@0@0@", 1) + "#OFF,0"});
}

// Direct Store asks for a register 1 to 250 in number mode; the Rewind Action page has no Direct
// Store and sends its Set, Test Fire and All OFF on its own items.
TEST_F(DeviceTimeline, TheRewindPageSendsItsOwnLinesAndDirectStoreAsksForOneTo250) {
  Show(kPbusTimeline);
  TouchButton(53);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_EQ(BoxCurrent.minimum, 1);
  EXPECT_EQ(BoxCurrent.maximum, 250);
  EXPECT_EQ(BoxCurrent.mode, 0) << "a number, not a time code";
  Box_Close();

  Show(kPbusRewind);
  // Without 53 there is no way to open Direct Store from this page.
  EXPECT_EQ(ButtonIds(), (std::vector<int32_t>{49, 50, 54}));
  EXPECT_EQ(LabelOf(49), "Rewind\nAction Set");
  // Value 9 is the tenth output, so the Set line ends in "@10"; knob 2 at 2 is Store.
  DispatchMessage(LMSG_KNOBVAR, 1, 9, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 2, 2, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 3, 40, 1, 0);
  Sent();
  TouchButton(49);
  TouchButton(54);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + N(kPbus + "Rewind Action@Set@0@0@", 10) + "#Store,40",
                                             "put " + kPbus + "Rewind Action@Test Fire@P-BUS@0#true"}));
  TouchButton(50);
  std::vector<std::string> all_off;
  for (int32_t n = 1; n <= 24; ++n) all_off.push_back("put " + N(kPbus + "Rewind Action@Set@0@0@", n) + "#OFF,0");
  EXPECT_EQ(Puts(), all_off);
}

// Each port or action row of the GPI and P-Bus pages pushes its own number knob with its range.
TEST_F(DeviceTimeline, EachRowPushesItsNumberKnobWithItsRange) {
  struct Case {
    uint32_t page;
    int32_t row;  // the knob 2 value
    const char* label;
    double minimum, maximum;
  };
  // Row 1, OFF, is left out because it has no number knob. Trigger is the one range that starts at
  // 0.
  const Case cases[] = {
      {kGpiTimeline, 2, "SCU\nPort No", 1, 8},   {kGpiTimeline, 3, "DCU\nPort No", 1, 50},
      {kPbusTimeline, 2, "Store No", 1, 250},    {kPbusTimeline, 3, "Recall No", 1, 250},
      {kPbusTimeline, 4, "Trigger No", 0, 15},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, as the cases share the same lines.
    SCOPED_TRACE(c.label);
    Show(c.page);
    DispatchMessage(LMSG_KNOBVAR, 2, c.row, 1, 0);
    const auto* knob = KnobWithId(3);
    ASSERT_NE(knob, nullptr);
    EXPECT_STREQ(knob->label, c.label);
    EXPECT_EQ(knob->minimum, c.minimum);
    EXPECT_EQ(knob->maximum, c.maximum);
    // The path counts knobs from 0, so knob 3 is "Knob2".
    EXPECT_STREQ(knob->path, "Panel@Common@Knob2");
  }
}

}  // namespace
