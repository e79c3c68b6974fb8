// Engineering Setup > DCU > Input Config and Output Config: the subscriptions of both DCUs' ports,
// the GPI and range commands, the port values and the port that feeds each DCU GPI.
#include <string>
#include <vector>

#include "pages/setup_devices/dcu/dcu_pages.h"
#include "tests/pages/setup_devices/gpi_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace gpi_test;

// Drives the Input Config and Output Config pages by touch, knob and pushed values, then checks
// the lines sent, the cells shown and the port texts kept in DcuGpiInputs and DcuGpiOutputs. Key
// 50 switches between GPI and range mode, 51 sends No Assign over a range, 52 sends one GPI
// assignment, and 53 and 54 select DCU1 and DCU2. Output ports are numbered across slots 2 to 6
// with 54 ports each, so the number sent is (slot - 2) * 54 + port. Several tests end by going
// back to DCU1 and range mode, so that the next page shown starts from there.
const std::string kIn1 = "Engineering Setup@DCU1@Input Config", kIn2 = "Engineering Setup@DCU2@Input Config";
const std::string kOut1 = "Engineering Setup@DCU1@Output Config", kOut2 = "Engineering Setup@DCU2@Output Config";

class DcuPortConfig : public GpiPageTest {
 protected:
  void ListRow(int32_t list, int32_t row) {
    const int32_t x = list == 1 ? 110 : 470;
    TouchRowOf(list, x, 76, 15, row);
  }
  // The page's own port lines among those sent.
  static std::vector<std::string> PortLines(const std::vector<std::string>& lines, const std::string& verb) {
    std::vector<std::string> out;
    for (const std::string& l : Starting(lines, verb + " Engineering Setup@DCU")) out.push_back(l);
    return out;
  }
  // Puts the page in the mode (GPI or range) by its mode key.
  void GpiMode(bool gpi) {
    // Key 50 toggles, so it is pressed only when the mode differs; an extra press would leave the
    // wanted mode. In GPI mode it is also the selected button, which is how the mode is read.
    if ((BT_GetSelected() == 50) != gpi) TouchButton(50);
  }
};

TEST_F(DcuPortConfig, BothPagesSubscribeEveryPortOfBothDcusAndTheTabsSwitch) {
  Show(DCU_INPUT_CONFIG_PAGE);
  std::vector<std::string> lines = PortLines(Sent(), "add");
  ASSERT_EQ(lines.size(), 204u);
  EXPECT_EQ(lines.front(), "add " + kIn1 + "@1");
  EXPECT_EQ(lines[101], "add " + kIn1 + "@102");
  EXPECT_EQ(lines.back(), "add " + kIn2 + "@102");
  Show(DCU_OUTPUT_CONFIG_PAGE);
  const std::vector<std::string> sent = Sent();
  const std::vector<std::string> removes = PortLines(sent, "remove");
  ASSERT_EQ(removes.size(), 204u);
  // Cutting the three letters of "add" keeps the space and the path, so each remove must match its
  // add in the same order.
  for (size_t i = 0; i < removes.size(); ++i) EXPECT_EQ(removes[i], "remove" + lines[i].substr(3));
  lines = PortLines(sent, "add");
  // Five slots of 54 ports make 270 for each of the two DCUs.
  ASSERT_EQ(lines.size(), 540u);
  EXPECT_EQ(lines.back(), "add " + kOut2 + "@270");
  for (uint32_t tab : {DCU_INPUT_CONFIG_PAGE, DCU_GPI_INPUT_ASSIGN_PAGE, DCU_OUTPUT_CONFIG_PAGE,
                       DCU_GPI_OUTPUT_ASSIGN_PAGE, DCU_SERIAL_PORT_ASSIGN_PAGE}) {
    bool found = false;
    for (const TabRecord* t = DcuTabs; t->id; ++t) found = found || t->target == tab;
    EXPECT_TRUE(found) << std::hex << tab;
  }
}

TEST_F(DcuPortConfig, GpiSetAndRangeNoAssignSendTheirPorts) {
  Show(DCU_INPUT_CONFIG_PAGE);
  GpiMode(true);
  // Rows count from 0: row 4 is port 5 and row 11 is GPI 12, sent as 0x0C.
  ListRow(1, 4);
  ListRow(2, 11);
  Sent();
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kIn1 + "@5#0x0C"});
  GpiMode(false);
  // Touching row 2 starts the range at port 3, and the To knob ends it at 5. Each port in between
  // gets its own put with 0xFF, both ends included.
  ListRow(1, 2);
  Knob(2, 5);
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kIn1 + "@3#0xFF", "put " + kIn1 + "@4#0xFF",
                                              "put " + kIn1 + "@5#0xFF"}));
  // "To No" below "From No" pulls it down.
  Knob(2, 2);
  EXPECT_EQ(KnobValue(1), 2);
  // The push works the other way too: From raised above To takes To along, so the range never runs
  // backwards.
  Knob(1, 9);
  EXPECT_EQ(KnobValue(2), 9);
}

TEST_F(DcuPortConfig, ToNoMakesTheRangesLastRowCurrentAndFromNoItsFirst) {
  Show(DCU_INPUT_CONFIG_PAGE);
  GpiMode(false);
  Knob(1, 3);
  Knob(2, 8);
  EXPECT_EQ(List_GetCurrentRow(1), 7);
  // Ports 3 to 8 are rows 2 to 7, so rows 1 and 8 just outside must stay unselected.
  for (int32_t row : {1, 2, 7, 8}) EXPECT_EQ(List_IsRowSelected(1, row) != 0, row >= 2 && row <= 7) << row;
  Knob(1, 5);
  EXPECT_EQ(List_GetCurrentRow(1), 4);
  Knob(2, 2);  // below From No: pulls it down, and the row it names is current
  EXPECT_EQ(KnobValue(1), 2);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  Knob(1, 1);
  Knob(2, 1);
}

// Entry, each mode change and each DCU change post the mode key's item and put the keys by mode.
TEST_F(DcuPortConfig, TheKeysFollowEveryModeAndDcuChange) {
  struct Page {
    uint32_t id;
    std::string mode_item;
  };
  for (const Page& page : {Page{DCU_INPUT_CONFIG_PAGE, "LOCAL@Engineering Setup@DCU@Input Config@Parallel Input Assign@GPI Input#"},
                           Page{DCU_OUTPUT_CONFIG_PAGE,
                                "LOCAL@Engineering Setup@DCU@Output Config@Parallel Output Assign@GPI Output#"}}) {
    SCOPED_TRACE(page.mode_item);
    Handled().clear();
    Show(page.id);
    EXPECT_TRUE(Has(Handled(), page.mode_item)) << "entry";
    GpiMode(false);
    // Clearing before each step makes the item prove that this very step posted it.
    Handled().clear();
    GpiMode(true);
    EXPECT_TRUE(Has(Handled(), page.mode_item)) << "mode change";
    Handled().clear();
    TouchButton(54);
    EXPECT_TRUE(Has(Handled(), page.mode_item)) << "DCU change";
    EXPECT_EQ(BT_GetSelected(), 50) << "GPI mode keeps its key selected over the DCU keys";
    EXPECT_TRUE(Greyed(51));
    EXPECT_FALSE(Greyed(52));
    TouchButton(53);
    GpiMode(false);
  }
}

TEST_F(DcuPortConfig, EachModeBuildsItsKnobColumnForTheSelectedDcu) {
  // Inside this test the name hides the harness function Knob, so knobs are only inspected here
  // and not turned.
  struct Knob {
    int32_t id;
    const char* label;
    int32_t lo, hi;
  };
  struct Case {
    uint32_t page;
    bool gpi;
    const char* title;  // for DCU2
    std::vector<Knob> knobs;
  };
  const std::vector<Case> cases = {
      {DCU_INPUT_CONFIG_PAGE, false, "DCU2", {{1, "From No", 1, 102}, {2, "To No", 1, 102}}},
      {DCU_INPUT_CONFIG_PAGE, true, "DCU2\nGPI Input", {{1, "Parallel\nInput", 1, 102}, {3, "GPI Input", 1, 50}}},
      {DCU_OUTPUT_CONFIG_PAGE, false, "DCU2",
       {{1, "From Slot", 2, 6}, {2, "From Port", 1, 54}, {3, "To Slot", 2, 6}, {4, "To Port", 1, 54}}},
      {DCU_OUTPUT_CONFIG_PAGE, true, "DCU2\nGPI Output",
       {{1, "Parallel\nOutput Slot", 2, 6}, {2, "Parallel\nOutput Port", 1, 54}, {5, "GPI Output", 1, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Show(c.page);
    // DCU2 is selected before the mode is set, so the title checked has to carry both the DCU and
    // the mode.
    TouchButton(54);
    GpiMode(c.gpi);
    EXPECT_STREQ(NB_GetTitle(), c.title);
    for (const Knob& k : c.knobs) {
      const KnobObject* o = KnobWithId(k.id);
      ASSERT_NE(o, nullptr) << k.label;
      EXPECT_STREQ(o->label, k.label);
      EXPECT_EQ(o->minimum, k.lo) << k.label;
      EXPECT_EQ(o->maximum, k.hi) << k.label;
    }
    TouchButton(53);
    EXPECT_STREQ(NB_GetTitle(), c.gpi ? (c.page == DCU_INPUT_CONFIG_PAGE ? "DCU1\nGPI Input" : "DCU1\nGPI Output")
                                      : "DCU1");
    GpiMode(false);
  }
}

TEST_F(DcuPortConfig, SetupLockKeepsTheKeysGreyThroughModeChanges) {
  // The lock has to be in place before the page is shown, as the keys are first put on entry.
  ScopedSetupLock lock(DCU_INPUT_CONFIG_PAGE);
  Show(DCU_INPUT_CONFIG_PAGE);
  for (int32_t id : {50, 51, 52, 53, 54}) EXPECT_TRUE(Greyed(id)) << id;
  // Posts the mode item straight to the page, since the grey mode key cannot be used for it.
  // Handling this item sets the keys by mode, and must not wake them under the lock.
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@DCU@Input Config@Parallel Input Assign@GPI Input"),
                  reinterpret_cast<intptr_t>(""), 0, 0);
  for (int32_t id : {50, 51, 52, 53, 54}) EXPECT_TRUE(Greyed(id)) << id;
}

TEST_F(DcuPortConfig, PortValuesOfTheOtherDcuShowWhenItIsSelected) {
  Show(DCU_INPUT_CONFIG_PAGE);
  // DCU1 is selected, so the value is kept without being drawn; row 6 changes once DCU2 is chosen.
  Push(kIn2 + "@7#0x80");
  EXPECT_EQ(CellOf(1, 1, 6), "No Assign");
  TouchButton(54);
  EXPECT_EQ(CellOf(1, 1, 6), "Tally Input");
  // A value without "0x" is read as hex too. Port 103 is past the last port and "@1@x" has a path
  // part too many, so both are dropped and row 0 keeps its text.
  Push({kIn2 + "@8#80", kIn2 + "@9#0x81", kIn2 + "@10#0x77", kIn2 + "@103#0x80", kIn2 + "@1@x#0x80"});
  EXPECT_EQ(CellOf(1, 1, 7), "Tally Input");
  EXPECT_EQ(CellOf(1, 1, 8), "Tally Input (Ext Box)");
  EXPECT_EQ(CellOf(1, 1, 9), "No Assign") << "an unknown code keeps the text";
  EXPECT_EQ(CellOf(1, 1, 0), "No Assign");
  TouchButton(53);
}

TEST_F(DcuPortConfig, AGpiFedByTwoPortsKeepsTheRemainingOne) {
  Show(DCU_INPUT_CONFIG_PAGE);
  GpiMode(true);
  Push({kIn1 + "@12#0x03", kIn1 + "@20#0x03"});
  // Both ports feed GPI 3, and the one that came last is shown. Freeing it brings back port 12,
  // and freeing that one leaves the dash and clears the cell attribute.
  EXPECT_EQ(std::string(DcuGpiInputs[2].port_text), "1-20");
  Push(kIn1 + "@20#0xFF");
  EXPECT_EQ(std::string(DcuGpiInputs[2].port_text), "1-12");
  EXPECT_EQ(List_GetCellAttr(2, 1, 2), 1);
  Push(kIn1 + "@12#0xFF");
  EXPECT_EQ(std::string(DcuGpiInputs[2].port_text), " - ");
  EXPECT_EQ(List_GetCellAttr(2, 1, 2), 0);

  Show(DCU_OUTPUT_CONFIG_PAGE);
  GpiMode(true);
  Push(kOut2 + "@71#0x05");
  // Port 71 is 17 ports past the 54 of slot 2, so it reads as DCU2, slot 3, port 17.
  EXPECT_EQ(std::string(DcuGpiOutputs[4].port_text), "2-3.17");
  Push({kOut1 + "@12#0x06", kOut1 + "@20#0x06", kOut1 + "@20#0xFF"});
  EXPECT_EQ(std::string(DcuGpiOutputs[5].port_text), "1-2.12");
  EXPECT_EQ(List_GetCellAttr(2, 1, 5), 1) << "a port still drives the output";
  EXPECT_EQ(CellOf(1, 0, 11), "2");
  EXPECT_EQ(CellOf(1, 1, 11), "12");
  EXPECT_EQ(CellOf(1, 2, 11), "GPI Output 6");
}

TEST_F(DcuPortConfig, OutputRangesRunOverSlots) {
  Show(DCU_OUTPUT_CONFIG_PAGE);
  GpiMode(false);
  Knob(1, 2);
  Knob(2, 53);
  // The range crosses a slot border: slot 2 port 53 is number 53 and slot 3 port 2 is 54 + 2 = 56.
  Knob(3, 3);
  Knob(4, 2);
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kOut1 + "@53#0xFF", "put " + kOut1 + "@54#0xFF",
                                              "put " + kOut1 + "@55#0xFF", "put " + kOut1 + "@56#0xFF"}));
  Knob(3, 2);
  Knob(4, 1);
  EXPECT_EQ(KnobValue(1), 2);
  EXPECT_EQ(KnobValue(2), 1) << "the start follows an end moved before it";
  GpiMode(true);
  Knob(1, 6);
  Knob(2, 54);
  Knob(5, 7);
  Sent();
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kOut1 + "@270#0x07"});
}

// The range start follows an end moved before it, and the current port stays where it was: the
// start knobs then move each of them by its own slot and port.
TEST_F(DcuPortConfig, OutputStartKnobsMoveTheCurrentPortAndTheRangeStartApart) {
  Show(DCU_OUTPUT_CONFIG_PAGE);
  TouchButton(53);  // DCU1
  GpiMode(false);
  Knob(1, 3);
  Knob(2, 10);
  Knob(3, 3);
  Knob(4, 20);
  // The end moves to 3.5, before the start at 3.10, and pulls the start to 3.5. The current port
  // stays at 3.10.
  Knob(4, 5);
  ASSERT_EQ(KnobValue(2), 5) << "the start takes the end's port";
  // The slot knob moves both: the start to 4.5, which is 108 + 5 = 113, and the current port to
  // 4.10, which is 118. The end at 3.5 now lies before the start and is taken along, so the range
  // is one port.
  Knob(1, 4);
  EXPECT_EQ(KnobValue(2), 5);
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kOut1 + "@113#0xFF"});
  GpiMode(true);
  EXPECT_EQ(KnobValue(1), 4);
  EXPECT_EQ(KnobValue(2), 10);
  Knob(5, 2);
  Sent();
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kOut1 + "@118#0x02"});
}

}  // namespace
