// The Panel Operation settings list pages (Operation, Flexi Pad Mode, Sensitivity, Next Trans All),
// the Custom Button pages and the Macro and Search Dial pages, through the page engine and the
// scripted server.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/page_tables.h"
#include "kit/scrollbar.h"
#include "tests/pages/setup_panel/operation_harness.h"

namespace {

using namespace operation_test;

// Checks what the panel's settings pages show and send. A test opens a page with Show, feeds item
// values in with Report or presses keys with TouchButton, then reads list cells, greyed or lit
// buttons and the lines that went out. Sent and Puts hand over the lines since the last call, so a
// call whose result is dropped clears the entry traffic before the step under test. build::FourMe
// picks between two sets of expected rows, keys and pages. A touch sends a put or asks for a page,
// while lamps and cells follow the values reported back.
constexpr uint32_t kOperation = 0x73260000, kFlexiPad = 0x73260003, kSensitivity = 0x73260005,
                   kNextTransAll = 0x73260011, kCustomButton = 0x73260004, kMacro = 0x73260006,
                   kSearchDial = 0x73260010, kEffectMode = 0x73260002, kButtonTally = 0x73260009;

// Adds nothing to OperationPanelTest: helpers and start state come from there, and the empty class
// only gives these tests a suite name.
class PanelOperation : public OperationPanelTest {};

// Row 0 is one cell made of two items, the tally mode and the tally type. The type is kept even
// while the mode hides it, so R5 sent during Independ appears as System R5 once the mode returns,
// with no second report of the type.
TEST_F(PanelOperation, EntrySubscribesTallyAndKeyRowAndRowZeroShowsTheTally) {
  Show(kOperation);
  const std::vector<std::string> sent = Sent();
  for (const char* item : {"Button Tally", "Button Tally@Tally Type", "Key Row Operation@Key Row Mode"})
    EXPECT_TRUE(Has(sent, "add " + Op(item))) << item;
  // swmenu4 shows neither the key row mode nor the main split fader.
  const std::vector<std::string> captions =
      build::FourMe ? std::vector<std::string>{"Button Tally", "Trans Rate Display", "Source/Dest Name",
                                               "Name Display Mode"}
                    : std::vector<std::string>{"Button Tally",      "Key Row Mode",      "Trans Rate Display",
                                               "Source/Dest Name", "Name Display Mode", "Main Split Fader"};
  ASSERT_EQ(List_GetRowCount(1), static_cast<int32_t>(captions.size()));
  for (size_t r = 0; r < captions.size(); ++r) EXPECT_EQ(CellOf(1, 0, static_cast<int32_t>(r)), captions[r]) << r;
  const int32_t source_dest = build::FourMe ? 2 : 3;

  Report({{Op("Button Tally"), "System"}, {Op("Button Tally@Tally Type"), "R3"}});
  EXPECT_EQ(CellOf(1, 1, 0), "System R3");
  Report(Op("Button Tally"), "Independ");
  EXPECT_EQ(CellOf(1, 1, 0), "Independ");
  // A type while independent shows nothing until the mode is System again.
  Report(Op("Button Tally@Tally Type"), "R5");
  EXPECT_EQ(CellOf(1, 1, 0), "Independ");
  Report(Op("Button Tally"), "System");
  EXPECT_EQ(CellOf(1, 1, 0), "System R5");

  // The item's text ends in No. but the cell shows Num. The same value greys the Name Display Mode
  // keys 36 and 38, and 37 where it exists, while 35, the key of this very setting, stays usable.
  // Sw'er Local frees 36 again.
  Report(Op("Source/Dest Name"), "S-Bus Type+No.");
  EXPECT_EQ(CellOf(1, 1, source_dest), "S-Bus Type+Num");
  for (int32_t id : {36, 38}) EXPECT_TRUE(Greyed(id)) << id;
  if (!build::FourMe) { EXPECT_TRUE(Greyed(37)); }
  EXPECT_FALSE(Greyed(35));
  Report(Op("Source/Dest Name"), "Sw'er Local");
  EXPECT_EQ(CellOf(1, 1, source_dest), "Sw'er Local");
  EXPECT_FALSE(Greyed(36));
  // Leaving removes the three items no button carries.
  Sent();
  Show(kFlexiPad);
  const std::vector<std::string> removes = Starting(Sent(), "remove ");
  for (const char* item : {"Button Tally", "Button Tally@Tally Type", "Key Row Operation@Key Row Mode"})
    EXPECT_TRUE(Has(removes, "remove " + Op(item))) << item;
}

// Overlong values prove that the text is cut and that the length differs by row: 15 characters for
// Key Row Mode and Name Display Mode, 11 for Trans Rate Display and 7 for Main Split Fader, where
// Right and more becomes Right a.
TEST_F(PanelOperation, TopPageRowsShowTheirItemsCut) {
  struct Case {
    std::string item, value;
    int32_t row;  // -1: a row this program does not show
    std::string shown;
  };
  const bool four = build::FourMe;
  const std::vector<Case> cases = {
      {"Key Row Operation@Key Row Mode", "Key Deleg/AUX and more", four ? -1 : 1, "Key Deleg/AUX a"},
      {"Trans Rate Display", "Timecode and more", four ? 1 : 2, "Timecode an"},
      {"Name Display Mode", "4 Character and more", four ? 3 : 4, "4 Character and"},
      {"Main Split Fader", "Right and more", four ? -1 : 5, "Right a"},
  };
  Show(kOperation);
  for (const Case& c : cases) {
    Report(Op(c.item), c.value);
    // Compares two truths, so the text has to stand in its own row and in no other. With row -1
    // the right side is false for all rows, which demands that the value shows nowhere.
    for (int32_t r = 0; r < List_GetRowCount(1); ++r)
      EXPECT_EQ(CellOf(1, 1, r) == c.shown, r == c.row) << c.item << " row " << r;
  }
}

TEST_F(PanelOperation, FourMeTopPageJumpsToItsKeyAuxFunctionPage) {
  Show(kOperation);
  if (build::FourMe) {
    EXPECT_EQ(LabelOf(18), "Key/AUX/\nFunction\nAssign");
    EXPECT_EQ(ButtonOf(52), nullptr);
    EXPECT_EQ(ButtonOf(37), nullptr);
    EXPECT_EQ(ButtonOf(38)->x0, 504);
  } else {
    EXPECT_EQ(LabelOf(18), "Key Row\nOperation");
    EXPECT_EQ(LabelOf(33), "Sw'er\nLocal");
  }
}

// Every key of the top page: a jump key asks for its page, a setting key puts its value.
TEST_F(PanelOperation, TopPageKeysOpenTheirPageOrPutTheirSetting) {
  // One key and its expected effect. A zero page selects the put branch, where setting must hold a
  // text because the item name is built from it; with a page given, setting is not read.
  struct Key {
    int32_t id;
    uint32_t page;        // 0: a setting key
    const char* setting;  // the put's item and value under the Operation item
  };
  const bool four = build::FourMe;
  std::vector<Key> keys = {
      {17, 0x73260009, nullptr},
      {18, four ? 0x73260013u : 0x73260012u, nullptr},
      {19, 0, "Trans Rate Display#Frame"},
      {20, 0, "Trans Rate Display#Timecode"},
      {21, 0, "S-Bus Name Link#true"},
      {22, 0x73260002, nullptr},
      {33, 0, "Source/Dest Name#Sw'er Local"},
      {34, 0, "Source/Dest Name#S-Bus Description"},
      {35, 0, "Source/Dest Name#S-Bus Type+No."},
      {49, 0x73260003, nullptr},
      {50, 0x73260004, nullptr},
      {51, 0x73260005, nullptr},
      {54, 0x73260006, nullptr},
  };
  if (!four) {
    keys.push_back({37, 0, "Name Display Mode#2 Character"});
    keys.push_back({52, 0, "Main Split Fader#Left"});
    keys.push_back({53, 0, "Main Split Fader#Right"});
  }
  keys.push_back({36, 0, "Name Display Mode#Auto"});
  keys.push_back({38, 0, "Name Display Mode#4 Character"});
  for (const Key& k : keys) {
    SCOPED_TRACE(k.id);
    // The page is opened anew for each key, the entry lines are dropped and the request is zeroed,
    // so what is found after the touch comes from that touch.
    Show(kOperation);
    Sent();
    RequestedPageId = 0;
    TouchButton(k.id);
    if (k.page) {
      EXPECT_EQ(RequestedPageId, k.page);
      EXPECT_EQ(Puts(), std::vector<std::string>{});
    } else {
      EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op(k.setting)});
    }
  }
  RequestedPageId = 0;
}

TEST_F(PanelOperation, FlexiPadModeKeysPutTheirSetting) {
  const std::vector<std::pair<int32_t, std::string>> keys = {
      {33, "Wipe/DME Auto Delegation#true"},
      {49, "Wipe/DME Display#Pattern"},
      {50, "Wipe/DME Display#Register Name"},
      {51, "Snapshot/Effect Display#Register No."},
      {52, "Snapshot/Effect Display#Register Name"},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.first);
    Show(kFlexiPad);
    Sent();
    TouchButton(k.first);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Flexi Pad Mode@" + k.second)});
  }
}

// While page is open, a report of value for item must put shown into column 1 of row.
struct ListCase {
  uint32_t page;
  std::string item;
  std::string value;
  int32_t row;
  std::string shown;
};

// Pins how reported values are converted. The word true is matched by exact case, so TRUE shows
// Disable, while Auto Trans/Take Key On Stats turns a lower-case enable into Enable. Plain texts
// are cut by row: Lock and more to 7 characters, Register Name and more to 15.
TEST_F(PanelOperation, SettingsRowsFollowTheirRules) {
  std::vector<ListCase> cases = {
      {kFlexiPad, "Flexi Pad Mode@Wipe/DME Auto Delegation", "true", 0, "Enable"},
      {kFlexiPad, "Flexi Pad Mode@Wipe/DME Auto Delegation", "TRUE", 0, "Disable"},
      {kFlexiPad, "Flexi Pad Mode@Snapshot/Effect Display", "Register Name and more", 2, "Register Name a"},
      {kSensitivity, "Sensitivity@Trackball Fine Mode", "1/8", 1, "1/8"},
      {kSensitivity, "Sensitivity@Double Click", "Normal", build::FourMe ? 2 : 4, "Normal"},
      {kCustomButton, "Custom Button@Trans Pvw", "Lock and more", 4, "Lock an"},
      {kMacro, "Macro@Attached Button Indication", "true", build::FourMe ? 4 : 5, "On"},
      {kMacro, "Macro@Attached Button Indication", "false", build::FourMe ? 4 : 5, "Off"},
      {kEffectMode, "Effect Mode@Recall Mode", "Recall&Rewind and more", 0, "Recall&Rewind a"},
      {kEffectMode, "Effect Mode@1st KF Auto Insert", "true", build::FourMe ? 1 : 2, "Enable"},
      {kEffectMode, "Effect Mode@Effect Auto Save@DEV1", "false", build::FourMe ? 3 : 4, "Disable"},
  };
  if (!build::FourMe) {
    cases.push_back({kCustomButton, "Custom Button@Auto Trans/Take Key On Stats", "Disable", 3, "Disable"});
    cases.push_back({kCustomButton, "Custom Button@Auto Trans/Take Key On Stats", "enable", 3, "Enable"});
    cases.push_back({kEffectMode, "Effect Mode@Edit Enable Auto Off", "true", 1, "Enable"});
  }
  for (const ListCase& c : cases) {
    Show(c.page);
    Report(Op(c.item), c.value);
    EXPECT_EQ(CellOf(1, 1, c.row), c.shown) << c.item << "#" << c.value;
  }
}

TEST_F(PanelOperation, SettingsButtonsPutTheirItems) {
  Show(kSensitivity);
  Sent();
  TouchButton(18);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Sensitivity@Trackball Normal Mode#x2")});
  EXPECT_EQ(ButtonOf(54) != nullptr, !build::FourMe);
  if (build::FourMe) { EXPECT_EQ(ButtonOf(18)->y0, 360); }

  Show(kNextTransAll);
  Sent();
  // With nothing reported by the test yet, the key asks for true; after a report of true the same
  // key asks for false.
  TouchButton(17);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Custom Button@Next Trans All@Bkgd#true")});
  Report(Op("Custom Button@Next Trans All@Bkgd"), "true");
  TouchButton(17);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Custom Button@Next Trans All@Bkgd#false")});
}

// The keys that the setup lock must grey on a page, and those it must leave usable.
struct LockCase {
  uint32_t page;
  std::vector<int32_t> locked;
  std::vector<int32_t> free;
};

TEST_F(PanelOperation, SetupLockedPagesGreyTheirListedButtons) {
  std::vector<LockCase> cases = {
      {kOperation, {19, 20, 21, 33, 34, 35, 36, 38}, {17, 18, 22, 49, 50, 51, 54}},
      {kFlexiPad, {33, 49, 50, 51, 52}, {}},
      {kSensitivity, {17, 18, 19, 20, 21, 22, 49, 50, 51}, {}},
      {kNextTransAll, {17, 18, 19, 20, 21, 33, 34, 35, 36, 37}, {}},
      {kCustomButton, {33, 34, 35, 36, 37, 38, 49, 50, 53}, {}},
      {kMacro, {17, 18, 21, 22, 33, 34, 35, 36, 37}, {}},
      {kEffectMode, {33, 34, 36, 49, 50, 51, 52, 53, 54}, {}},
      {kButtonTally, {33, 34, 35, 36, 37, 49, 50, 51, 52, 54}, {}},
  };
  // The extra keys are added by position in the table: 0 is Operation, 2 Sensitivity, 5 Macro and
  // 6 Effect Mode. A case inserted further up would shift these numbers; the Search Dial case goes
  // at the end and does not.
  if (!build::FourMe) {
    cases[0].locked.insert(cases[0].locked.end(), {37, 52, 53});
    cases[2].free.push_back(54);
    cases[5].locked.insert(cases[5].locked.end(), {19, 20});
    cases.push_back({kSearchDial, {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50}, {}});
    cases[6].locked.push_back(35);
  }
  for (const LockCase& c : cases) {
    // The lock is in force before the page opens and ends with the loop body, so it does not reach
    // the next page. The check after the loop confirms this: Flexi Pad Mode's key 33 is free
    // again.
    ScopedSetupLock lock(c.page);
    Show(c.page);
    EXPECT_EQ(GreyedOf(c.locked), c.locked) << std::hex << c.page;
    EXPECT_TRUE(GreyedOf(c.free).empty()) << std::hex << c.page;
  }
  Show(kFlexiPad);
  EXPECT_FALSE(Greyed(33));
}

TEST_F(PanelOperation, CustomButtonSummarisesNextTransAllAndLeadsToThePanelFamily) {
  Show(kCustomButton);
  // Keeps only the ten Next Trans All items, in sending order, so that the first and last can be
  // checked. The list is used again at the end to find the matching removes.
  const std::vector<std::string> adds = Starting(Containing(Sent(), Op("Custom Button@Next Trans All@")), "add ");
  ASSERT_EQ(adds.size(), 10u);
  EXPECT_EQ(adds.front(), "add " + Op("Custom Button@Next Trans All@Bkgd"));
  EXPECT_EQ(adds.back(), "add " + Op("Custom Button@Next Trans All@Key Priority"));

  std::vector<std::pair<std::string, std::string>> values;
  for (const char* name : {"Bkgd", "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8", "Key Priority"}) {
    const std::string n = name;
    // Three of the ten are true. The summary keeps the items' order, shortens Key2 to K2 and joins
    // the names with a comma and two spaces.
    values.push_back({Op("Custom Button@Next Trans All@" + n), n == "Bkgd" || n == "Key2" || n == "Key Priority" ? "true" : "false"});
  }
  Report(values);
  // Row 0 holds 1st Row Xpt Hold in the swmenu4 build, which moves this row to 1.
  const int32_t row = build::FourMe ? 1 : 0;
  EXPECT_EQ(CellOf(1, 0, row), "Next Trans All");
  EXPECT_EQ(CellOf(1, 1, row), "Bkgd,  K2,  Key Priority");
  Report(Op("Custom Button@Next Trans All@Key9"), "true");
  EXPECT_EQ(CellOf(1, 1, row), "Bkgd,  K2,  Key Priority");

  // Without a switcher there is no New Frame Memory Mode: no Key Source Bus row.
  EXPECT_TRUE(Hidden(51));
  EXPECT_TRUE(Hidden(52));
  EXPECT_EQ(CellOf(1, 0, 5), "Auto Trans/Cut Swap");
  Report(Op("Custom Button@Auto Trans/Cut Swap"), "true");
  EXPECT_EQ(CellOf(1, 1, 5), "Enable");
  Report(Op("Custom Button@Key Source Bus"), "VideoKey");
  EXPECT_EQ(CellOf(1, 1, 5), "Enable");

  // A registered switcher brings the New Frame Memory Mode.
  Model(2, true);
  // The mode is set before the page is opened again. The new row then takes place 5 and pushes
  // Auto Trans/Cut Swap to 6. VideoKey is spelled out as Video & Key, while Key stays as it is.
  NewFrameMemoryMode = 1;
  Show(kCustomButton);
  EXPECT_FALSE(Hidden(51));
  EXPECT_EQ(CellOf(1, 0, 5), "Key Source Bus Select Mode");
  Report(Op("Custom Button@Key Source Bus"), "VideoKey");
  EXPECT_EQ(CellOf(1, 1, 5), "Video & Key");
  Report(Op("Custom Button@Key Source Bus"), "Key");
  EXPECT_EQ(CellOf(1, 1, 5), "Key");
  EXPECT_EQ(CellOf(1, 0, 6), "Auto Trans/Cut Swap");
  // Leaving removes the items the page added.
  Sent();
  Show(kOperation);
  const std::vector<std::string> removes = Starting(Sent(), "remove ");
  for (const std::string& add : adds) EXPECT_TRUE(Has(removes, "remove " + add.substr(4))) << add;
  EXPECT_EQ(Has(removes, "remove " + Op("Custom Button@WDR-6000 Button@Xpt Hold")), build::FourMe);
}

// The panel model decides which family page exists: 8 gives the WDR-6000 page and 2 the
// WDR-3000/1000 page, with key 54 relabelled to match. The swmenu4 build has neither page, so its
// branch returns early after checking the hold row on the Custom Button page itself.
TEST_F(PanelOperation, CustomButtonFamilyButtonFollowsThePanelModel) {
  if (build::FourMe) {
    Show(kCustomButton);
    EXPECT_TRUE(Has(Sent(), "add " + Op("Custom Button@WDR-6000 Button@Xpt Hold")));
    EXPECT_EQ(ButtonOf(54), nullptr);
    EXPECT_EQ(FindPage(0x73260007), nullptr);
    EXPECT_EQ(FindPage(0x73260008), nullptr);
    // The first row's cross-point hold stands in row 0 and on 37/38.
    EXPECT_EQ(CellOf(1, 0, 0), "1st Row Xpt Hold");
    TouchButton(38);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Custom Button@WDR-6000 Button@Xpt Hold#All Bus")});
    Report(Op("Custom Button@WDR-6000 Button@Xpt Hold"), "A/B Bus");
    EXPECT_EQ(CellOf(1, 1, 0), "A/B Bus");
    EXPECT_TRUE(On(37));
    EXPECT_FALSE(On(38));
    // The cell cuts the text to 11 characters, yet key 38 still lights, so the lamp has to
    // tolerate text after All Bus.
    Report(Op("Custom Button@WDR-6000 Button@Xpt Hold"), "All Bus and more");
    EXPECT_EQ(CellOf(1, 1, 0), "All Bus and");
    EXPECT_TRUE(On(38));
    EXPECT_FALSE(On(37));
    return;
  }
  PnlModelType = 8;
  EXPECT_EQ(FindPage(0x73260007), nullptr);
  EXPECT_NE(FindPage(0x73260008), nullptr);
  Show(kCustomButton);
  EXPECT_EQ(LabelOf(54), "WDR-6000\nButton");
  TouchButton(54);
  EXPECT_EQ(RequestedPageId, 0x73260008u);
  // The touch only records the wanted page in RequestedPageId; the change is made during Pass, so
  // CurrentPageId is read after it.
  Pass();
  EXPECT_EQ(CurrentPageId, 0x73260008u);
  Sent();
  TouchButton(19);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Custom Button@WDR-6000 Button@Xpt Hold#A/B Bus")});

  PnlModelType = 2;
  Show(kCustomButton);
  EXPECT_EQ(LabelOf(54), "WDR-3000/\n1000\nButton");
  TouchButton(54);
  EXPECT_EQ(RequestedPageId, 0x73260007u);
  Pass();
  EXPECT_EQ(CurrentPageId, 0x73260007u);
  Sent();
  TouchButton(20);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Custom Button@WDR-1000 Button@Key Bus Xpt Hold#Protect")});
  Report(Op("Custom Button@WDR-1000 Button@FTB"), "Continue");
  EXPECT_EQ(CellOf(1, 1, 0), "Continue");
}

TEST_F(PanelOperation, MacroMirrorsPutToTheServerAndLightFromIt) {
  Show(kMacro);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "add " + Op("Macro@Attachment Setting Mode")));
  EXPECT_TRUE(Has(sent, "add " + Op("Macro@Attached Button Indication")));
  if (!build::FourMe) {
    // One touch writes the same mode to P/P and the M/Es, four puts in all, P/P first. The lamp
    // follows P/P alone: neither the touch nor a report from M/E-1 lights key 20.
    TouchButton(20);
    const std::vector<std::string> puts = Puts();
    ASSERT_EQ(puts.size(), 4u);
    EXPECT_EQ(puts[0], "put " + Op("Macro@P/P@Flexi Pad Edit Mode#Full Editing"));
    EXPECT_EQ(puts[1], "put " + Op("Macro@M/E-1@Flexi Pad Edit Mode#Full Editing"));
    EXPECT_EQ(puts[3], "put " + Op("Macro@M/E-3@Flexi Pad Edit Mode#Full Editing"));
    EXPECT_FALSE(On(20));
    Report(Op("Macro@M/E-1@Flexi Pad Edit Mode"), "Full Editing");
    EXPECT_FALSE(On(20));
    Report(Op("Macro@P/P@Flexi Pad Edit Mode"), "Full Editing");
    EXPECT_TRUE(On(20));
    EXPECT_EQ(CellOf(1, 1, 1), "Full Editing");
  } else {
    EXPECT_EQ(ButtonOf(19), nullptr);
    EXPECT_EQ(ButtonOf(20), nullptr);
    EXPECT_EQ(CellOf(1, 0, 1), "Attachment Setting Mode");
  }
  Report(Op("Macro@Macro Execution Mode"), "Step");
  EXPECT_TRUE(On(18));
  EXPECT_EQ(CellOf(1, 1, 0), "Step");
  TouchButton(34);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Macro@Macro 2nd Recall Mode#Continue")});
  TouchButton(37);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Macro@Attached Button Indication#true")});
  Report(Op("Macro@Attached Button Indication"), "true");
  EXPECT_TRUE(On(37));
  TouchButton(37);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Macro@Attached Button Indication#false")});
}

TEST_F(PanelOperation, SearchDialMirrorsTheJogSensitivity) {
  if (build::FourMe) {
    EXPECT_EQ(FindPage(kSearchDial), nullptr);
    return;
  }
  Show(kSearchDial);
  EXPECT_TRUE(Has(Sent(), "add " + Op("Sensitivity@Search Dial@SHTL/VAR Dial Range")));
  // The one settings list that marks a row by touch has its scroll bar, from y 76 to 254.
  const ScrollBarRecord bar = ScrollBar_Get(0);
  EXPECT_EQ(bar.used, 1);
  EXPECT_EQ(bar.x, 100 + 290 + 309 + 2);
  EXPECT_EQ(bar.y, 76);
  EXPECT_EQ(bar.y + bar.height, 254);
  Report(Op("Sensitivity@Search Dial@Jog Dial Sensitivity@Push"), "4");
  EXPECT_TRUE(On(36));
  EXPECT_FALSE(On(20));
  EXPECT_EQ(CellOf(1, 1, 1), "4");
  TouchButton(22);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Sensitivity@Search Dial@Jog Dial Sensitivity@Normal#6")});
  // The label's second line is not part of the value: only 6 goes out in the put.
  EXPECT_EQ(LabelOf(22), "6\n(Fast)");
}

}  // namespace
