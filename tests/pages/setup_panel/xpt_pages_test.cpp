// The pages of the Xpt Assign family after the top page: Main, V/K Pair Assign (band, Set,
// Insert, modes, 3D), Table Button Assign, Src Name/LCD Color, Mixer Xpt Assign, Table Copy, Name
// Export and Side Flags Button Assign.
#include <string>
#include <vector>

#include "components/panes.h"
#include "core/build_config.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/xpt_pages.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/pages/setup_panel/xpt_harness.h"

namespace {

using namespace xpt_test;
using home_test::LooksLike;

constexpr uint32_t kTableButton = 0x73220001, kPair = 0x73220005, kSrcName = 0x73220006, kTableCopy = 0x73220008,
                   kNameExport = 0x73220009, kSideFlags = 0x73220010, kMixer = 0x73220011;

class XptPages : public XptPageTest {
 protected:
  // Long enough for a momentary button's flash to end, so that it takes the next touch.
  static constexpr int32_t kFlashOver = 1000;
};

// ---- Main, V/K Pair Assign --------------------------------------------------------------------------

// Video and Key switch their own signal; switching off the only signal that is on turns to the other.
TEST_F(XptPages, VideoAndKeyPutTheNextAssignMode) {
  struct Case {
    const char* mode;  // 1 video only, 2 key only, 3 both
    int32_t button;    // 33 Video, 34 Key
    const char* sent;
  };
  const Case cases[] = {{"3", 33, "2"}, {"1", 33, "2"}, {"2", 33, "3"},
                        {"3", 34, "1"}, {"2", 34, "1"}, {"1", 34, "3"}};
  Show(kPair);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.button));
    Report("Info@Operation Setup Data@V/K Pair Assign", c.mode);
    Tick(kFlashOver);
    Sent();
    TouchButton(c.button);
    EXPECT_EQ(Puts(), std::vector<std::string>{std::string("put Info@Operation Setup Data@V/K Pair Assign#") + c.sent});
  }
}

TEST_F(XptPages, TheBandFollowsTheSideFlagsAndXptShiftStates) {
  struct Case {
    const char* side_flags;
    const char* shift;
    int32_t first, last;
  };
  const std::string on = std::to_string(XPT_SIDE_FLAGS_ON);
  const Case cases[] = {
      {on.c_str(), "Main,Hold", 23, 44},
      {"0", "Main,Off", 25, 48},
      {on.c_str(), "Main,Off", 24, 46},
      {"0", "Main,Lock", 24, 46},
  };
  for (const Case& c : cases) {
    Show(kPair);
    Report({{Xpt("Side Flags Button Assign"), c.side_flags}, {Xpt("Xpt Shift Mode"), c.shift}});
    // A shift value of a sub table is not this page's.
    Report(Xpt("Xpt Shift Mode"), std::string(c.shift).find("Off") != std::string::npos ? "Sub 3,Hold" : "Sub 3,Off");
    Report(kMeOutputAssign, "M/E-1,PGM1,PVW,PGM2,CLEAN,K-PVW1,SUB CLEAN");
    EXPECT_EQ(RowsWith(4, XPT_PAIRS), Span(c.first, c.last)) << c.side_flags << " " << c.shift;
  }
  // The band is drawn on its own ground.
  List_SetTopRow(1, 20);
  Tick();
  EXPECT_EQ(Probe(390, 96 + 22 * (25 - 20) + 11), 0x14323Cu);
}

TEST_F(XptPages, SetTakesTheSourceRowForTheSignalsOfTheAssignMode) {
  Show(kPair);
  Report({{Xpt("Assign"), "12,3,40"}, {"Info@Operation Setup Data@V/K Pair Assign", "1"}});
  EXPECT_EQ(CellOf(1, 2, 11), "3");
  Knob(1, 12);
  Knob(3, 5);
  Sent();
  TouchButton(35);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Assign#12,5,40")}));
  // Video pressed with only video on switches to key only.
  TouchButton(33);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Info@Operation Setup Data@V/K Pair Assign#2"}));

  Report("Info@Operation Setup Data@V/K Pair Assign", "3");
  TouchButton(36);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Insert VK#12,5,5"), "put " + Xpt("Insert@Main@Assign#12,12")}));
  Report("Info@Operation Setup Data@V/K Pair Assign", "2");
  TouchButton(37);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Delete K#12")}));
}

// The mode value lights the Assign keys; the panel's pressed button chooses the pair and its
// Inhibit lamp; the shift keys put the Main table's mode.
TEST_F(XptPages, PairPageFollowsTheModeThePanelButtonAndPutsTheMainShiftModes) {
  struct Mode {
    const char* value;
    bool video, key;
  };
  const Mode modes[] = {{"2", false, true}, {"3", true, true}, {"1", true, false}, {"7", true, false}};
  Show(kPair);
  for (const Mode& m : modes) {
    Report("Info@Operation Setup Data@V/K Pair Assign", m.value);
    EXPECT_EQ(On(33), m.video) << m.value;
    EXPECT_EQ(On(34), m.key) << m.value;
  }
  Report(Xpt("Inhibit"), "40,true");
  Report(Xpt("Button No"), "39");
  EXPECT_EQ(KnobValue(1), 40);
  EXPECT_TRUE(On(49));
  Report(Xpt("Button No"), "0");
  EXPECT_EQ(KnobValue(1), 1);
  EXPECT_FALSE(On(49));
  for (const auto& k : std::vector<std::pair<int32_t, std::string>>{{50, "Hold"}, {51, "Lock"}, {52, "Off"}}) {
    Tick(kFlashOver);
    Sent();
    TouchButton(k.first);
    EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Xpt Shift Mode#Main,") + k.second}));
  }
}

// An Assign value re-marks its row only after this visit's Set: the band of a new shift state
// reaches row 47 then.
TEST_F(XptPages, AnAssignValueReMarksItsRowOnlyAfterSet) {
  Show(kPair);
  Report({{Xpt("Side Flags Button Assign"), "0"}, {Xpt("Xpt Shift Mode"), "Main,Lock"}});
  Report(kMeOutputAssign, "M/E-1,PGM1,PVW,PGM2,CLEAN,K-PVW1,SUB CLEAN");
  ASSERT_EQ(Attr(1, 46) & 4, 0);
  Report(Xpt("Xpt Shift Mode"), "Main,Off");
  Report(Xpt("Assign"), "47,3,40");
  EXPECT_EQ(Attr(1, 46) & 4, 0);
  Knob(1, 47);
  Knob(3, 3);
  TouchButton(35);
  Report(Xpt("Assign"), "47,3,40");
  EXPECT_EQ(Attr(1, 46) & 4, 4);
}

TEST_F(XptPages, TheMainTableFollowsInsertAndDeleteUpToPair128) {
  Show(kPair);
  Sent();
  PnlXptPair_SendInsertDelete(true, 3, 128, 5, 0, 0);
  PnlXptPair_SendInsertDelete(true, 3, 129, 5, 0, 0);
  PnlXptPair_SendInsertDelete(false, 1, 128, 5, 0, 0);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Insert VK#128,5,5"), "put " + Xpt("Insert@Main@Assign#128,128"),
                                              "put " + Xpt("Insert VK#129,5,5"), "put " + Xpt("Delete V#128"),
                                              "put " + Xpt("Delete@Main@Assign#128,128")}));
}

TEST_F(XptPages, InsertAndDeleteStopAtPair121OnThePairAndMixerPages) {
  for (uint32_t page : {kPair, kMixer}) {
    Show(page);
    Knob(1, 121);
    EXPECT_TRUE(Greyed(36)) << std::hex << page;
    EXPECT_TRUE(Greyed(37));
    EXPECT_FALSE(Greyed(35));
    Knob(1, 120);
    EXPECT_FALSE(Greyed(36)) << std::hex << page;
    EXPECT_FALSE(Greyed(37));
  }
  EXPECT_FALSE(Greyed(38));
}

TEST_F(XptPages, ThreeDModeGreysTheRightEyeInputsAndNamesTheDmeMonitorAlsoWhenLocked) {
  ThreeDMode = 1;
  CcrConfigPairing = 2;
  Show(kPair);
  EXPECT_TRUE(Has(Sent(), "put " + Xpt("Source@Name#95,DME|MON")));
  std::vector<int32_t> grey;
  for (int32_t i = 0; i < 90; ++i)
    if (Attr(2, i) & 1) grey.push_back(i);
  std::vector<int32_t> odd;
  for (int32_t i = 1; i <= 79; i += 2) odd.push_back(i);
  EXPECT_EQ(grey, odd);
  Knob(3, 4);  // row index 3
  EXPECT_TRUE(Greyed(35));
  EXPECT_TRUE(Greyed(36));
  Knob(3, 3);
  EXPECT_FALSE(Greyed(35));
  EXPECT_FALSE(Greyed(36));

  // The lock greys the operator's buttons; the entry still names the DME monitor.
  ScopedSetupLock lock(kPair);
  Show(kPair);
  EXPECT_TRUE(Has(Sent(), "put " + Xpt("Source@Name#95,DME|MON")));
  EXPECT_TRUE(Greyed(35));
}

// Default Recall asks first; Yes recalls the Main and the Sub defaults, No nothing.
TEST_F(XptPages, DefaultRecallAsksAndYesRecallsTheDefaults) {
  Show(kPair);
  Sent();
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    Tick(kFlashOver);
    TouchButton(38);
    EXPECT_EQ(PaneTitle(), "Default");
    EXPECT_EQ(PaneText(), build::FourMe ? "Are you sure you want to return the Default  state?"
                                        : "Are you sure you want to Default the Button Table?");
    TouchPaneKey(yes ? kYes : kNo);
    const std::vector<std::string> recalls = {"put " + Xpt("Main Default Recall#true"),
                                              "put " + Xpt("Sub Default Recall#0")};
    EXPECT_EQ(Puts(), yes ? recalls : std::vector<std::string>{});
  }
}

// In 3D mode with a switcher the page follows each input's L/R exchange: the partner of the
// current input is shown while its exchange is on, and a right-eye input takes none.
TEST_F(XptPages, ThreeDExchangeShowsThePartnerOfTheCurrentInput) {
  Target(2, true);
  ThreeDMode = 1;
  CcrConfigPairing = 21;
  const std::string exchange = "Engineering Setup@Switcher@Config@3D Config@Input Link@L/R Input Exchange@";
  Show(kPair);
  const std::vector<std::string> adds = Starting(Containing(Sent(), exchange), "add ");
  ASSERT_EQ(adds.size(), 164u);
  EXPECT_EQ(adds.front(), "add " + exchange + "1");
  EXPECT_EQ(adds.back(), "add " + exchange + "164");
  const auto shows_partner = [](const char* text) {
    return LooksLike(554, 76, 700, 92, [text] {
      Fill_Rect(554, 76, 700, 92, 0x000000);
      Draw_TextClip(558, 78, 116, text, 3, 0xFFFFFF);
    });
  };
  const auto shows_none = [] {
    return LooksLike(554, 76, 700, 92, [] {
      Fill_Rect(554, 76, 700, 92, 0x100E18);
      Fill_Rect(554, 76, 590, 92, 0x000000);
    });
  };
  Knob(3, 7);
  EXPECT_TRUE(shows_none());
  Report(exchange + "7", "true");
  EXPECT_TRUE(shows_partner("3D Exchange= 27"));
  Report(exchange + "7", "false");
  EXPECT_TRUE(shows_none());
  Report({{exchange + "8", "true"}, {exchange + "21", "true"}});
  Knob(3, 8);
  EXPECT_TRUE(shows_partner("3D Exchange= 28"));
  Knob(3, 21);  // a right-eye input of the blocks of 20
  EXPECT_TRUE(shows_none());
  Show(kTableCopy);
  EXPECT_EQ(Starting(Containing(Sent(), exchange), "remove ").size(), 164u);
}

// In 4K mode (a server value) the large models grey the inputs that follow the first of their group,
// and Set and Insert with them; other models grey none.
TEST_F(XptPages, FourKModeGreysTheLinkedInputsOfTheLargeModels) {
  struct Case {
    int32_t model;
    std::vector<int32_t> grey, usable;  // list 2 row indexes
  };
  const std::vector<Case> cases = {
      {512, {1, 2, 3, 179, 185, 195, 200, 203, 235}, {0, 4, 176, 180, 184, 196, 204, 207}},
      {1024, {1, 87, 93, 103, 108, 111, 151}, {0, 4, 88, 92, 104, 112, 115}},
      {2, {}, {1, 2, 3, 87, 93}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    Target(c.model, true);
    Report("Engineering Setup@System@Format@4K Mode", "SQD");
    Show(kPair);
    for (int32_t i : c.grey) {
      ASSERT_LT(i, PnlXpt.source_count);
      EXPECT_EQ(Attr(2, i) & 1, build::FourMe ? 0 : 1) << i;
    }
    for (int32_t i : c.usable) EXPECT_EQ(Attr(2, i) & 1, 0) << i;
    if (!c.grey.empty()) {
      Knob(3, c.grey.front() + 1);
      EXPECT_EQ(Greyed(35), !build::FourMe);
      EXPECT_EQ(Greyed(36), !build::FourMe);
    }
    Knob(3, c.usable.front() + 1);
    EXPECT_FALSE(Greyed(35));
    EXPECT_FALSE(Greyed(36));
    Report("Engineering Setup@System@Format@4K Mode", "Off");
  }
}

// ---- Mixer Xpt Assign ---------------------------------------------------------------------------------

// The mixer row chosen by a touch or the knob goes with Set, Insert and Delete.
TEST_F(XptPages, MixerSetInsertAndDeleteCarryTheChosenMixerRow) {
  Show(kMixer);
  Knob(1, 7);
  Knob(3, 13);
  EXPECT_EQ(List_GetCurrentRow(2), 12);
  Sent();
  TouchButton(35);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Mixer Xpt Assign#7,12,0")}));
  List_SetTopRow(2, 0);
  TouchListRow(570, 96, 4);
  EXPECT_EQ(KnobValue(3), 5);
  TouchButton(36);
  TouchButton(37);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Mixer Xpt Assign#7,4,1"),
                                              "put " + Xpt("Mixer Xpt Assign#7,4,2")}));
  // A knob value outside the 256 rows chooses none.
  Knob(3, 257);
  Tick(kFlashOver);
  TouchButton(35);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Mixer Xpt Assign#7,4,0")}));
}

TEST_F(XptPages, MixerSetAndClearCarryThePairAndTheMixerRow) {
  Show(kMixer);
  Knob(1, 7);
  Sent();
  TouchButton(35);
  TouchButton(38);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Mixer Xpt Assign#7,0,0"), "put " + Xpt("Mixer Xpt Assign#7,-1,0")}));
  Report(Xpt("Mixer Xpt Assign"), "7,12");
  EXPECT_EQ(CellOf(1, 5, 6), "12");
  Report({{Xpt("Mixer Xpt Assign"), "7,256"}, {Xpt("Mixer Xpt Assign"), "301,1"}});
  EXPECT_EQ(CellOf(1, 5, 6), "12");
  Report(Xpt("Mixer Xpt Assign"), "7,-1");
  EXPECT_EQ(CellOf(1, 5, 6), "");
}

TEST_F(XptPages, MixerEntryBandsTheRowsOfItsRowWidthWhateverTheShiftStates) {
  Report("Info@Xpt Button Count", "12");
  PnlXpt.xpt_shift = 0;
  Show(kMixer);
  EXPECT_EQ(RowsWith(4, XPT_PAIRS), Span(12, 22));
}

// ---- Table Button Assign ------------------------------------------------------------------------------

TEST_F(XptPages, TableButtonAssignOpensItsSubTableAndFollowsTheButtonAndTheTableKnob) {
  Show(kTableButton);
  // Both programs label the jump to the source names alike.
  ASSERT_NE(ButtonOf(34), nullptr);
  EXPECT_STREQ(ButtonOf(34)->label, "Src Name/\nLCD Color");
  const std::vector<std::string> entry = Sent();
  EXPECT_TRUE(Has(entry, "put " + Xpt("Button Enable#true")));
  EXPECT_TRUE(Has(entry, "add " + Xpt("Table1 Button Assign@Assign/Inhibit")));
  Knob(2, 121);
  EXPECT_TRUE(Greyed(36));
  EXPECT_TRUE(Greyed(37));
  Knob(2, 120);
  EXPECT_FALSE(Greyed(36));
  EXPECT_FALSE(Greyed(37));
  Report(Xpt("Button No"), "0");
  EXPECT_EQ(KnobValue(2), 1);
  EXPECT_EQ(List_GetCurrentRow(1), 0);

  Knob(1, 3);
  Sent();
  Knob(1, 5);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"remove " + Xpt("Table3 Button Assign@Assign/Inhibit"),
                                              "read " + Xpt("Xpt Shift Mode"), "read " + Xpt("Display Shift Mode"),
                                              "add " + Xpt("Table5 Button Assign@Assign/Inhibit")}));
  Report(Xpt("Table5 Button Assign@Assign/Inhibit"), "1,40,true");
  EXPECT_EQ(CellOf(1, 1, 0), "40");
  TouchButton(49);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Table5 Button Assign@Inhibit#1,false")}));
  // A value of another table changes nothing.
  Report(Xpt("Table3 Button Assign@Assign/Inhibit"), "1,41,false");
  EXPECT_EQ(CellOf(1, 1, 0), "40");
  // Delete and the shift modes of the sub table.
  const std::vector<std::pair<int32_t, std::string>> keys = {{37, "Delete@Table5@Assign#1,1"},
                                                             {50, "Xpt Shift Mode#Sub 5,Hold"},
                                                             {51, "Xpt Shift Mode#Sub 5,Lock"},
                                                             {52, "Xpt Shift Mode#Sub 5,Off"}};
  for (const auto& k : keys) {
    Tick(kFlashOver);
    Sent();
    TouchButton(k.first);
    EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt(k.second)})) << k.first;
  }
  Tick(kFlashOver);

  TouchButton(38);
  EXPECT_EQ(PaneTitle(), "Default");
  EXPECT_EQ(PaneText(), build::FourMe ? "Are you sure you want to return the default   state?"
                                      : "Are you sure you want to Default the Button Table?");
  TouchPaneKey(kYes);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Sub Default Recall#5")}));
  EXPECT_EQ(ButtonOf(53) != nullptr, !build::FourMe);

  Show(kSrcName);
  EXPECT_TRUE(Has(Sent(), "put " + Xpt("Button Enable#false")));
}

// The current button's value lights the Inhibit lamp; a pair's new sources reach every button that
// selects it; the button chosen here is the pair the Main, V/K Pair Assign page opens with.
TEST_F(XptPages, TableButtonAssignFollowsItsButtonsAndHandsTheButtonOnAsThePair) {
  Show(kTableButton);
  Knob(2, 7);
  Report(Xpt("Table1 Button Assign@Assign/Inhibit"), "7,12,true");
  EXPECT_TRUE(On(49));
  Report(Xpt("Table1 Button Assign@Assign/Inhibit"), "7,12,false");
  EXPECT_FALSE(On(49));
  // Another button's value leaves the lamp to the current one.
  Report(Xpt("Table1 Button Assign@Assign/Inhibit"), "9,12,true");
  EXPECT_FALSE(On(49));

  Report(Xpt("Source@List"), "3,CAM 3,CAM3,Orange");
  Report(Xpt("Assign"), "12,3,3");
  for (int32_t row : {6, 8}) {
    EXPECT_EQ(CellOf(1, 2, row), "CAM3") << row;
    EXPECT_EQ(CellOf(1, 3, row), "3") << row;
  }

  Tick(kFlashOver);
  TouchButton(38);
  TouchPaneKey(kNo);
  EXPECT_TRUE(Containing(Puts(), "Default Recall").empty());

  Show(kPair);
  EXPECT_EQ(KnobValue(1), 7);
  EXPECT_EQ(List_GetCurrentRow(1), 6);
}

// List 3 names the sub table; Set and Insert put the current button and pair into it.
TEST_F(XptPages, TableButtonAssignNamesItsTableAndSetsAndInsertsIntoIt) {
  Show(kTableButton);
  EXPECT_EQ(CellOf(3, 0, 0), "1");
  EXPECT_EQ(CellOf(3, 1, 0), "Table1");
  Knob(1, 12);
  EXPECT_EQ(CellOf(3, 0, 0), "12");
  EXPECT_EQ(CellOf(3, 1, 0), "Table12");
  Knob(2, 7);
  Knob(3, 9);
  const std::vector<std::pair<int32_t, std::string>> keys = {{35, "Table12 Button Assign@Assign#7,9"},
                                                             {36, "Insert@Table12@Assign#7,9"}};
  for (const auto& k : keys) {
    Tick(kFlashOver);
    Sent();
    TouchButton(k.first);
    EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt(k.second)})) << k.first;
  }
}

// A Display Shift Mode key that the sub table's mode lights puts Off; an unlit one puts its mode.
TEST_F(XptPages, TableButtonAssignsDisplayShiftKeysPutOffWhenLit) {
  struct Case {
    const char* reported;  // the Display Shift Mode value on the wire
    int32_t key;
    bool lit;
    const char* put;  // after "Sub 4,"
  };
  const Case cases[] = {
      {"Sub 4,Key5-8 Select", 53, true, "Off"},          {"Sub 4,Key5-8 Select", 54, false, "Shift All Bus"},
      {"Sub 4,Shift All Bus", 54, true, "Off"},          {"Sub 4,Shift All Bus", 53, false, "Key5-8 Select"},
      {"Sub 4,Off", 53, false, "Key5-8 Select"},         {"Sub 4,Off", 54, false, "Shift All Bus"},
      {"Sub 2,Shift All Bus", 54, false, "Shift All Bus"},
  };
  PnlXpt.sub_table = 4;
  Show(kTableButton);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reported) + " key " + std::to_string(c.key));
    if (build::FourMe && c.key == 53) {
      EXPECT_EQ(ButtonOf(53), nullptr);
      continue;
    }
    Report(Xpt("Display Shift Mode"), "Sub 4,Off");
    Report(Xpt("Display Shift Mode"), c.reported);
    EXPECT_EQ(On(c.key), c.lit);
    Tick(kFlashOver);
    Sent();
    TouchButton(c.key);
    EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Display Shift Mode#Sub 4,") + c.put}));
  }
}

TEST_F(XptPages, AnXptShiftValueOfTheOwnSubTableGreysShiftAllBusAndReadsTheTableAgain) {
  Show(kTableButton);
  Report(Xpt("Xpt Shift Mode"), "Sub 2,Hold");
  EXPECT_FALSE(Greyed(54));
  Sent();
  Report(Xpt("Xpt Shift Mode"), "Sub 1,Hold");
  EXPECT_TRUE(Greyed(54));
  EXPECT_TRUE(Has(Sent(), "read " + Xpt("Table1 Button Assign@Assign/Inhibit")));
}

// ---- Src Name/LCD Color ---------------------------------------------------------------------------------

TEST_F(XptPages, SourceNamesOfABlockCountUpTheirLastDigit) {
  Show(kSrcName);
  EXPECT_EQ(Containing(Sent(), "Engineering Setup"),
            (std::vector<std::string>{"read " + Xpt("Source@List"), "read " + kMeOutputAssign}));
  Knob(1, 10);
  Knob(3, 4);
  TouchButton(49);
  EXPECT_EQ(RequestedPageId, 0u);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  AnswerKeyboard("CAM8");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Source@Name#10,CAM8"), "put " + Xpt("Source@Name#11,CAM9"),
                                              "put " + Xpt("Source@Name#12,CAM0"), "put " + Xpt("Source@Name#13,CAM1")}));
  TouchButton(49);
  AnswerKeyboard("VTR");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Source@Name#10,VTR"), "put " + Xpt("Source@Name#11,VTR"),
                                              "put " + Xpt("Source@Name#12,VTR"), "put " + Xpt("Source@Name#13,VTR")}));
  Knob(3, 1);
  TouchButton(49);
  AnswerKeyboard("A,B");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Source@Name#10,A_B")}));
  // Only the comma would break the list: a source name of dots is sent as typed.
  TouchButton(49);
  AnswerKeyboard("..");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Source@Name#10,..")}));
}

// Once an M/E Output Assign record has named the M/E outputs, the source list names them no more
// while the page is shown.
TEST_F(XptPages, TheOutputRecordsNamesOfTheMeOutputsOutlastTheSourceList) {
  Show(kSrcName);
  const int32_t out = PnlXpt_SourceIndex(205), cam = PnlXpt_SourceIndex(12);
  Report(kMeOutputAssign, "M/E-2,PGM1,PVW,PGM2,CLEAN,K-PVW1,SUB CLEAN");
  Report({{Xpt("Source@List"), "205,ME2 OUT1,ME2O1,Green"}, {Xpt("Source@List"), "12,Camera 12,CAM12,Orange"}});
  EXPECT_EQ(CellOf(1, 1, out), "M/E-2 PGM1");
  EXPECT_EQ(CellOf(1, 2, out), "ME2O1");
  EXPECT_EQ(CellOf(1, 1, cam), "Camera 12");
  Show(kTableCopy);
  Show(kSrcName);
  Report(Xpt("Source@List"), "205,ME2 OUT1,ME2O1,Green");
  EXPECT_EQ(CellOf(1, 1, out), "ME2 OUT1");
}

TEST_F(XptPages, ABlockAtTheEndMovesUpAndTheColourGoesOutWithTheSourceNumber) {
  Show(kSrcName);
  Knob(1, XPT_SOURCES - 2);
  Knob(3, 5);
  EXPECT_EQ(KnobValue(1), XPT_SOURCES - 4);
  if (build::FourMe) return;
  Target(1024);
  Show(kSrcName);
  Knob(1, 81);
  Sent();
  TouchButton(50);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Source@LCD Color#165,Orange")}));
  Report(Xpt("Source@List"), "165,Camera 9,CAM9,Green");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@LCD Color#Green"));
  // The first source takes its colour as well.
  Knob(1, 1);
  Tick(kFlashOver);
  Sent();
  TouchButton(50);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Source@LCD Color#1,Orange")}));
  EXPECT_EQ(CellOf(1, 2, 80), "CAM9");
}

// A colour goes to every source of the block in row order; the ALL key makes every source the
// block and, pressed again, the current row alone.
TEST_F(XptPages, AColourGoesToEverySourceOfTheBlockAndTheAllKeyTakesThemAll) {
  Show(kSrcName);
  Report({{Xpt("Source@List"), "10,Camera 10,CAM10,Green"}, {Xpt("Source@List"), "1,Camera 1,CAM1,Yellow"}});
  Knob(1, 10);
  Knob(3, 3);
  Sent();
  TouchButton(52);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Source@LCD Color#10,Yellow"),
                                              "put " + Xpt("Source@LCD Color#11,Yellow"),
                                              "put " + Xpt("Source@LCD Color#12,Yellow")}));

  const int32_t count = PnlXpt.source_count;
  const auto marked = [count] {
    std::vector<int32_t> rows;
    for (int32_t r = 0; r < count; ++r)
      if (List_IsRowSelected(1, r)) rows.push_back(r);
    return rows;
  };
  // The ALL key stands at the right end of the list, below its scroll bar.
  int32_t width = 0;
  for (int32_t w : XptSrcNameLists[0].widths) width += w;
  const auto touch_all = [&] { Touch(100 + width - 30, 450); };

  Handled().clear();
  touch_all();
  EXPECT_EQ(List_IsAll(1), 1);
  EXPECT_EQ(KnobValue(1), 1);
  EXPECT_EQ(KnobValue(3), count);
  EXPECT_EQ(marked(), Span(0, count - 1));
  // The lamp shows the colour of the row that was current before the key.
  EXPECT_EQ(Containing(LocalPosts(), "LOCAL@LCD Color#"), std::vector<std::string>{"LOCAL@LCD Color#Green"});
  std::vector<std::string> every;
  for (int32_t r = 0; r < count; ++r)
    if (PnlXpt_SourceNumber(r) >= 1)
      every.push_back("put " + Xpt("Source@LCD Color#") + std::to_string(PnlXpt_SourceNumber(r)) + ",Orange");
  Tick(kFlashOver);
  Sent();
  TouchButton(50);
  EXPECT_EQ(Puts(), every);

  Handled().clear();
  touch_all();
  EXPECT_EQ(List_IsAll(1), 0);
  EXPECT_EQ(KnobValue(3), 1);
  EXPECT_EQ(marked(), std::vector<int32_t>{0});
  EXPECT_EQ(Containing(LocalPosts(), "LOCAL@LCD Color#"), std::vector<std::string>{"LOCAL@LCD Color#Yellow"});
  Tick(kFlashOver);
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Source@LCD Color#1,Green")}));
}

// A block size from the Num knob ends the ALL state; the block is then the rows from the current one.
TEST_F(XptPages, TheNumKnobEndsTheAllState) {
  Show(kSrcName);
  int32_t width = 0;
  for (int32_t w : XptSrcNameLists[0].widths) width += w;
  Touch(100 + width - 30, 450);  // the ALL key
  ASSERT_EQ(List_IsAll(1), 1);
  ASSERT_EQ(KnobValue(3), PnlXpt.source_count);
  Knob(3, 2);
  EXPECT_EQ(List_IsAll(1), 0);
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Source@LCD Color#1,Green"),
                                              "put " + Xpt("Source@LCD Color#2,Green")}));
}

// ---- Table Copy, Name Export, Side Flags ---------------------------------------------------------------

TEST_F(XptPages, TableCopyAsksFirstAndNeverCopiesATableOntoItself) {
  Show(kTableCopy);
  Knob(1, 15);  // Main
  Knob(2, 3);
  TouchButton(49);
  EXPECT_EQ(PaneTitle(), "Copy");
  TouchPaneKey(kYes);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Table Copy#0,3")}));
  Tick(kFlashOver);
  Knob(1, 3);
  TouchButton(49);
  EXPECT_EQ(GetTopPopup(), 0);
  Tick(kFlashOver);
  Knob(2, 4);
  TouchButton(49);
  EXPECT_NE(GetTopPopup(), 0);
  TouchPaneKey(kNo);
  EXPECT_TRUE(Puts().empty());
}

TEST_F(XptPages, NameExportGoesToTheChosenStationOrToAll) {
  Show(kNameExport);
  EXPECT_EQ(CellOf(1, 1, 0), "1");
  Knob(1, 255);
  EXPECT_EQ(CellOf(1, 1, 0), "All");
  Sent();
  TouchButton(49);
  TouchButton(50);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Name Export@Src#255"), "put " + Xpt("Name Export@Dest#255")}));
}

TEST_F(XptPages, SideFlagsReReadsTheMacroAttachmentsOnlyOnAChangeAfterEntry) {
  Target(256);
  Show(kSideFlags);
  // The value that means on, in the command and on the wire, is the family's own.
  const std::string on = build::FourMe ? "65297" : "65331";
  Report(Xpt("Side Flags Button Assign"), "0");
  EXPECT_FALSE(Has(Sent(), "read Macro@Attachment@List"));
  EXPECT_FALSE(On(17));
  TouchButton(17);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Side Flags Button Assign#") + on}));
  Tick(kFlashOver);
  Report(Xpt("Side Flags Button Assign"), on);
  EXPECT_EQ(Containing(Sent(), "Macro@"), (std::vector<std::string>{"read Macro@Attachment@List"}));
  Tick();
  EXPECT_TRUE(On(17));
  TouchButton(17);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Side Flags Button Assign#0")}));
}

TEST_F(XptPages, ASetupLockedPageGreysEveryButtonThatChangesTheSwitcher) {
  struct Case {
    uint32_t page;
    std::vector<int32_t> buttons;
  };
  const std::vector<int32_t> edit = build::FourMe ? std::vector<int32_t>{35, 36, 37, 38, 49, 50, 51, 52, 54}
                                                  : std::vector<int32_t>{35, 36, 37, 38, 49, 50, 51, 52, 53, 54};
  std::vector<int32_t> pair = edit;
  pair.insert(pair.begin(), {33, 34});
  const Case cases[] = {
      {kTableButton, edit}, {kPair, pair}, {kSrcName, {49, 50, 51, 52}}, {kMixer, {35, 36, 37, 38}},
      {kTableCopy, {49}},   {kNameExport, {49, 50}}, {kSideFlags, {17}},
  };
  Target(256);
  for (const Case& c : cases) {
    ScopedSetupLock lock(c.page);
    Show(c.page);
    EXPECT_EQ(GreyedOf(c.buttons), c.buttons) << std::hex << c.page;
  }
}

}  // namespace
