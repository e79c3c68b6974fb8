// The Snapshot Attribute page: an entry's columns, toggles and knob tables, the attribute
// commands for the range, the greying by region class, the Xpt Hold jump, the temporary duration,
// the clip marks and the register notices it turns on only while it is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "core/pages.h"
#include "tests/pages/registers/snapshot_harness.h"

namespace {

using namespace snapshot_test;

// Rows count from 0 below the header, so row 4 of this list is register 5, in TouchRow and CellOf
// alike.
const ListRecord& kList = SnapshotAttributeLists[0];

// Adds a message counter to the page fixture by chaining a handler into listener slot 3. The
// counter and the saved handler are function statics because a plain function pointer has no
// object to reach them through, so they outlive a single test.
class SnapshotAttribute : public SnapshotPageTest {
 protected:
  // LMSG_REGISTER notices seen by the listeners from here on.
  void CountNotices() {
    // The old handler must be saved before the slot is overwritten. Call this once per test: a
    // second call with Counting still installed would save Counting as its own successor and
    // recurse without end.
    Next() = receivers_.listeners[3];
    Notices() = 0;
    receivers_.listeners[3] = Counting;
    Dispatch_InstallReceivers(&receivers_);
  }
  static int32_t& Notices() {
    static int32_t n = 0;
    return n;
  }

 private:
  static MessageHandler& Next() {
    static MessageHandler next = nullptr;
    return next;
  }
  // Passes each message on unchanged, so whatever held the slot before still gets it; an empty
  // slot answers 0.
  static int32_t Counting(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
    if (code == LMSG_REGISTER) ++Notices();
    return Next() ? Next()(code, a, b, c, d) : 0;
  }
};

TEST_F(SnapshotAttribute, AnEntryShowsItsHoldAndAttributesAndSetsTheRange) {
  Model(512, true);
  Open(kAttribute);
  ChooseRegions({Code("M/E-1")});
  // After number, name and flag come hold, dissolve duration, auto transition and GPI port, shown
  // in columns 3 to 6. The empty sixth field means auto transition is off.
  Push(Entry("M/E-1", "5,REG5,X,A1U1D2,30,,3"));
  EXPECT_EQ(CellOf(1, 3, 4), " A 1 U1 D2");
  EXPECT_EQ(CellOf(1, 4, 4), "30");
  EXPECT_EQ(CellOf(1, 5, 4), "");
  EXPECT_EQ(CellOf(1, 6, 4), "3");
  // One touch sets both ends of the range to register 5, hence the "5,5" in the commands below.
  TouchRow(kList, 4);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Attribute@Effect Dissolve#true"));
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Attribute@Auto Transition#false"));
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Attribute@GPI Output#true"));
  EXPECT_EQ(BT_GetState(50), BT_STATE_ON);
  EXPECT_EQ(BT_GetState(51), BT_STATE_OFF);
  EXPECT_EQ(BT_GetState(52), BT_STATE_ON);
  EXPECT_EQ(KnobLabel(3), "Eff Diss\nDuration");
  EXPECT_EQ(KnobValue(3), 30);
  EXPECT_EQ(KnobLabel(4), "GPI Out Port");
  EXPECT_EQ(KnobValue(4), 3);
  EXPECT_EQ(KnobLabel(5), "Temp Dur");

  // Drops the lines sent so far, so that each Puts() below sees just the command of the step
  // before it.
  Sent();
  // A toggle sends the opposite of the stored entry. No reply is pushed here, so the entry keeps
  // its 30 and the later touch of key 50 sends false again.
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Effect Dissolve#2,5,5,false"});
  // GPI carries a port number instead of a flag: off is "null", and switching it on from an empty
  // field sends port 1, as the end of this test shows.
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Attribute@GPI#2,5,5,null"});
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Auto Transition#2,5,5,true"});
  TurnKnob(3, 45);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Duration#2,5,5,45"});
  TurnKnob(4, 6);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Attribute@GPI#2,5,5,6"});
  TurnKnob(4, 8);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Attribute@GPI#2,5,5,8"}) << "the last port";
  // A count of 3 from register 5 ends the range at 5 + 3 - 1 = 7.
  TurnKnob(2, 3);
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Effect Dissolve#2,5,7,false"})
      << "for the range, by the first register";

  // A dissolve field starting with 'n' is off: only the GPI knob is left.
  Handled().clear();
  Push(Entry("M/E-1", "5,REG5,X,A1U1D2,none,,3"));
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Attribute@Effect Dissolve#false"));
  EXPECT_EQ(KnobLabel(3), "");
  EXPECT_EQ(KnobLabel(4), "GPI Out Port");
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Effect Dissolve#2,5,7,true"});
  Push(Entry("M/E-1", "5,REG5,X,,,,"));
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Attribute@GPI#2,5,7,1"});
  EXPECT_EQ(KnobLabel(4), "") << "table 0";
}

TEST_F(SnapshotAttribute, TheRegionClassGreysWhatItDoesNotUse) {
  Open(kAttribute);
  EXPECT_TRUE(Has(Sent(), "add Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration"));
  TouchButton(49);
  EXPECT_EQ(RequestedPageId, 0x63210001u);
  // Cleared so that the next check cannot pass on the id left by this touch.
  RequestedPageId = 0;

  ChooseRegions({Code("RTR")});
  // Kept in a variable because reading the sent lines empties them and two checks need the same
  // batch.
  const std::vector<std::string> change = Sent();
  EXPECT_TRUE(Has(change, "remove Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration"));
  EXPECT_TRUE(Containing(change, "add Snapshot@Snapshot@Attribute@").empty()) << "none for the router";
  for (int32_t key : {50, 51, 52}) EXPECT_EQ(BT_GetInhibit(key), BT_GREYED) << key;
  EXPECT_NE(KnobWithId(1), nullptr);
  EXPECT_NE(KnobWithId(2), nullptr);
  EXPECT_EQ(KnobWithId(5), nullptr) << "knob table 4: Register and Num only";
  // The greyed columns' titles.
  EXPECT_TRUE(ShowsText(480, 155, "Diss", 3, 0x787878, 2));
  EXPECT_TRUE(ShowsText(533, 155, "AT", 3, 0x787878, 2));
  EXPECT_TRUE(ShowsText(573, 155, "GPI", 3, 0x787878, 2));
  TouchButton(49);
  EXPECT_EQ(RequestedPageId, 0x63210101u);
  RequestedPageId = 0;

  // DME1 keeps the dissolve key alone, while User1 below gets GPI back but still has no auto
  // transition.
  ChooseRegions({Code("DME1")});
  EXPECT_EQ(BT_GetInhibit(50), BT_RELEASED);
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(52), BT_GREYED);
  ChooseRegions({Code("User1")});
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(52), BT_RELEASED);
  EXPECT_TRUE(ShowsText(613, 155, "Clip", 3, 0xB4FFC8, 2)) << "the Clip column is a User region's";
  // Discards the subscription changes made by choosing regions, leaving just what closing the page
  // sends.
  Sent();
  Open(kLock);
  EXPECT_TRUE(Has(Sent(), "remove Snapshot@Snapshot@Attribute@User1@Temporary Duration"));
}

TEST_F(SnapshotAttribute, TemporaryDurationGoesToEverySelectedRegionButTheRouter) {
  Open(kAttribute);
  ChooseRegions({Code("RTR"), Code("User1"), Code("M/E-1")});
  const std::vector<std::string> change = Sent();
  EXPECT_TRUE(Has(change, "add Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration"));
  // The commands follow the order M/E-1, User1, not the order in which the regions were chosen.
  TurnKnob(5, 40);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration#40",
                                              "put Snapshot@Snapshot@Attribute@User1@Temporary Duration#40"}));
  Push({"Snapshot@Snapshot@Attribute@User1@Temporary Duration#70",
        "Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration#25"});
  const KnobObject* k = KnobWithId(5);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->held_value, 25) << "the current region's value only";
  // A value out of range is dropped, not clamped: the knob stays at 25 and does not go to 999.
  Push("Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration#1000");
  EXPECT_EQ(KnobWithId(5)->held_value, 25) << "above 999";
}

TEST_F(SnapshotAttribute, ClipEventsMarkUserRegistersAndNoticesRunOnlyWhileShown) {
  CountNotices();
  Open(kAttribute);
  ChooseRegions({Code("User1")});
  Push(Stored("User1", 6, "u6"));
  EXPECT_EQ(CellOf(1, 7, 5), "");
  Push("Snapshot@Snapshot@Clip Event@User1@List#FM2,6,ON,ON,ON,clip,0,100");
  EXPECT_EQ(CellOf(1, 7, 5), "On") << "the clip event's notice reloads the rows";
  EXPECT_GT(Notices(), 0);
  // Only the first ON has changed to OFF, so that field alone decides the mark.
  Push("Snapshot@Snapshot@Clip Event@User1@List#FM2,6,OFF,ON,ON,clip,0,100");
  EXPECT_EQ(CellOf(1, 7, 5), "");
  Open(kLock);
  // Reset after the page change, so notices raised while leaving are not counted.
  Notices() = 0;
  Push({"Snapshot@Snapshot@Clip Event@User1@List#FM3,6,ON,ON,ON,clip,0,100", Stored("User1", 7, "u7")});
  EXPECT_EQ(Notices(), 0) << "off once the page is left";
}

}  // namespace
