// The KFX Fx Modify page through the page engine and the scripted server: entry and leave, effect
// names from the server, the knob table of a touched effect, knob values both ways, the channel
// change and the knob messages that must send nothing.
#include "pages/operation/kfx_modify.h"
#include "tests/pages/operation/operation_page_support.h"

namespace {

// Follows an effect from its name on the server to the raw value a knob sends. A name report
// releases the effect's button at the next tick and subscribes its five knobs, and touching the
// button loads the assigned knobs into the knob table. From then on value reports move the shown
// knobs, and knob messages go back as raw numbers scaled by the assigned range. An effect's code
// is also its button id, so 0x11 is button 17. A channel change blanks the buttons and starts the
// subscriptions again.
constexpr uint32_t kPage = 0x52110000;
const std::string kAssign = "KFX@Fx@Modify@Button Assign@";

// Gives the 18 codes 0x11 to 0x16, 0x21 to 0x26 and 0x31 to 0x36, in the order in which the page
// subscribes them. The tests compare whole lists, so the order matters.
std::vector<std::string> Codes() {
  std::vector<std::string> out;
  for (int row = 1; row <= 3; ++row)
    for (int column = 1; column <= 6; ++column) out.push_back("0x" + std::to_string(row) + std::to_string(column));
  return out;
}

class KfxFxModify : public OperationPageTest {
 protected:
  // The message carries the address of the parameter, which is valid only until this call returns.
  void PutKnob(int32_t knob, double value) {
    DispatchMessage(LMSG_KNOBFVAR, knob, reinterpret_cast<intptr_t>(&value), 1, 0);
  }
};

TEST_F(KfxFxModify, EntryReadsTheChannelAndSubscribesEveryEffect) {
  Show(kPage);
  std::vector<std::string> expected = {"read KFX@Fx@Channel@Selected", "read KFX@Fx@Channel@Reference"};
  for (const std::string& code : Codes()) expected.push_back("add " + kAssign + code);
  expected.push_back("add " + kAssign + "all");
  EXPECT_EQ(Containing(Sent(), "KFX@Fx@"), expected);
  for (const std::string& code : Codes()) {
    // The digits of the code are read as hexadecimal: 0x21 gives button 33, not 21.
    const int32_t id = std::stoi(code.substr(2), nullptr, 16);
    EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << code;
    EXPECT_EQ(LabelOf(id), " ");
  }

  ASSERT_EQ(CreatePage(0x52120000), 0);
  const std::vector<std::string> removed = Containing(Sent(), "remove KFX@Fx@Modify@");
  // The sweep removes the common item and then 11 items for each of the 18 effects: its name and
  // an Assign and a Value for five knobs, 199 in all. It does not depend on which effects had been
  // named.
  ASSERT_EQ(removed.size(), 1u + 18u * 11u);
  EXPECT_EQ(removed[0], "remove " + kAssign + "all");
  EXPECT_EQ(removed[1], "remove " + kAssign + "0x11");
  EXPECT_EQ(removed[2], "remove KFX@Fx@Modify@Knob@0x11@0x01@Assign");
  EXPECT_EQ(removed[3], "remove KFX@Fx@Modify@Knob@0x11@0x01@Value");
  EXPECT_EQ(removed.back(), "remove KFX@Fx@Modify@Knob@0x36@0x05@Value");
}

TEST_F(KfxFxModify, AnAssignedNameLabelsAndReleasesItsButtonAndSubscribesItsKnobs) {
  Show(kPage);
  Sent();
  Report(kAssign + "0x21", "Spin?Zoom");
  Tick();
  // A question mark in a server name stands for a line break. Knob labels follow the same rule, as
  // Fine?Tune shows further down.
  EXPECT_EQ(LabelOf(33), "Spin\nZoom");
  EXPECT_EQ(BT_GetInhibit(33), BT_RELEASED);
  std::vector<std::string> expected;
  for (int k = 1; k <= 5; ++k) {
    expected.push_back("add KFX@Fx@Modify@Knob@0x21@0x0" + std::to_string(k) + "@Assign");
    expected.push_back("add KFX@Fx@Modify@Knob@0x21@0x0" + std::to_string(k) + "@Value");
  }
  EXPECT_EQ(Containing(Sent(), "KFX@Fx@Modify@Knob"), expected);

  // A name is cut to 21 characters; an empty value unassigns; "all" greys every effect.
  Report(kAssign + "0x22", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  Tick();
  EXPECT_EQ(LabelOf(34), "ABCDEFGHIJKLMNOPQRSTU");
  Report(kAssign + "0x22", "");
  Tick();
  EXPECT_EQ(BT_GetInhibit(34), BT_GREYED);
  EXPECT_EQ(LabelOf(34), " ");
  Report(kAssign + "all", "x");
  EXPECT_EQ(BT_GetInhibit(33), BT_RELEASED);  // at the next tick
  Tick();
  EXPECT_EQ(BT_GetInhibit(33), BT_GREYED);
}

TEST_F(KfxFxModify, ATouchedEffectShowsItsAssignedKnobsAndSendsTurnsAsRawValues) {
  Show(kPage);
  Report({{kAssign + "0x11", "Size"},
          {"KFX@Fx@Modify@Knob@0x11@0x03@Assign", "0,100,Size,2"},
          {"KFX@Fx@Modify@Knob@0x11@0x05@Assign", "-1,1,Fine?Tune,4"},
          {"KFX@Fx@Modify@Knob@0x11@0x04@Assign", "0,10,,2"}});
  Tick();
  TouchButton(17);
  EXPECT_EQ(BT_GetState(17), BT_STATE_ON);
  const KnobObject* size = KnobWithId(3);
  ASSERT_NE(size, nullptr);
  // Assigned knobs are packed from the start of the table while their ids keep the knob number:
  // knob 3 takes entry 0 and knob 5 takes entry 1. The path follows the entry, the id follows the
  // knob.
  EXPECT_EQ(&NBObjects[0], size);
  EXPECT_STREQ(size->path, "Panel@Common@Knob0");
  EXPECT_EQ(size->format, 2u);
  EXPECT_EQ(size->minimum, 0);
  EXPECT_EQ(size->maximum, 100);
  EXPECT_EQ(size->step, 4);
  EXPECT_STREQ(size->label, "Size");
  const KnobObject* fine = KnobWithId(5);
  ASSERT_NE(fine, nullptr);
  EXPECT_EQ(&NBObjects[1], fine);
  EXPECT_STREQ(fine->path, "Panel@Common@Knob1");
  EXPECT_EQ(fine->format, 4u);
  EXPECT_STREQ(fine->label, "Fine\nTune");
  EXPECT_EQ(NBObjects[2].id, -1);  // knob 4 has no label
  EXPECT_STREQ(NB_GetTitle(), "Size");

  Report("KFX@Fx@Modify@Knob@0x11@0x03@Value", "32768");
  // Raw values run from 0 to 65535 over the assigned range, so 32768 * 100 / 65535 = 50.0008. The
  // report reaches the shown knob without a tick.
  EXPECT_NEAR(size->held_value, 50.0008, 1e-4);
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", size->held_value);
  EXPECT_STREQ(text, "50.00");

  Sent();
  PutKnob(3, 25);
  PutKnob(5, 0);
  // Fractions are cut off, not rounded: 25 of 0 to 100 is 16383.75 and goes out as 16383, and 0 in
  // -1 to 1 is 32767.5 and goes out as 32767.
  EXPECT_EQ(Containing(Sent(), "put "),
            (std::vector<std::string>{"put KFX@Fx@Modify@Knob@0x11@0x03@Value#16383",
                                      "put KFX@Fx@Modify@Knob@0x11@0x05@Value#32767"}));

  // A new range under the shown knob scales the turn by that range, past 65535 as well.
  Report("KFX@Fx@Modify@Knob@0x11@0x03@Assign", "0,1,Size,2");
  PutKnob(3, 50);
  // With the range now 0 to 1, a turn to 50 gives 50 * 65535 = 3276750.
  EXPECT_EQ(Containing(Sent(), "put "), std::vector<std::string>{"put KFX@Fx@Modify@Knob@0x11@0x03@Value#3276750"});
}

TEST_F(KfxFxModify, KnobMessagesWithoutAnEffectOrWithASingleValueRangeSendNothing) {
  Show(kPage);
  // Minimum and maximum are equal, so the range has no width to divide by when a turn is scaled.
  // The knob is still shown, but its turns must not be sent.
  Report({{kAssign + "0x12", "Flat"}, {"KFX@Fx@Modify@Knob@0x12@0x01@Assign", "5,5,Flat,0"}});
  Tick();
  Sent();
  // No effect has been touched yet, so the knob number belongs to no item.
  PutKnob(1, 5);
  TouchButton(18);
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->step, 10);
  // A fourth field of 0 is stored as format 16, whereas 2 and 4 are stored as they are in the test
  // above.
  EXPECT_EQ(KnobWithId(1)->format, 16u);
  PutKnob(1, 5);
  PutKnob(2, 5);   // not assigned
  PutKnob(9, 5);   // no such knob
  EXPECT_TRUE(Containing(Sent(), "put ").empty());
}

TEST_F(KfxFxModify, KnobItemsOfAnotherShapeAreIgnored) {
  Show(kPage);
  Report(kAssign + "0x13", "Rot");
  // Knob texts are 0x01..0x05: "0x13" names no knob, not knob 3.
  for (const char* path : {"KFX@Fx@Modify@Knob@0x13@0x06@Assign", "KFX@Fx@Modify@Knob@0x13@0x00@Assign",
                           "KFX@Fx@Modify@Knob@0x13@0x13@Assign",
                           "KFX@Fx@Modify@Knob@0x1@0x01@Assign", "KFX@Fx@Modify@Knob@0x13",
                           "KFX@Fx@Modify@Knob@0x17@0x01@Assign", "KFX@Fx@Modify@Knob@Assign"})
    Report(path, "0,10,Bad,2");
  Report("KFX@Fx@Modify@Knob@0x13@0x02@Assign", "0,10,Three");  // three fields
  Tick();
  TouchButton(19);
  // Button 19 is effect 0x13. An empty first entry proves that none of the malformed reports
  // assigned it a knob.
  EXPECT_EQ(NBObjects[0].id, -1);
}

TEST_F(KfxFxModify, ANewChannelSelectionBlanksTheEffectsAndSubscribesThemAgain) {
  Show(kPage);
  Report(kAssign + "0x31", "Page");
  Tick();
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  Sent();
  Report("KFX@Fx@Channel@Selected", "0010");
  Tick();
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
  EXPECT_EQ(LabelOf(49), " ");
  const std::vector<std::string> sent = Sent();
  // The count would be 19 if the common item were added as well. That item is read again instead.
  EXPECT_EQ(Containing(sent, "add " + kAssign).size(), 18u);
  EXPECT_TRUE(Has(sent, "read KFX@Fx@Modify@Button Assign@all"));
}

}  // namespace
