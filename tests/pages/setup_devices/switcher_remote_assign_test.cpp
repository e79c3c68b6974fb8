// The switcher's Device Interface menu and Remote Assign pages through the page engine and the
// scripted server, in both programs.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "pages/setup_devices/switcher/remote_assign.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

// The last of these is the Remote Assign page number plus 0x100, a variant of that page with its
// own layout but a shared lock entry.
constexpr uint32_t kMenu = 0x73370000, kRemoteAssign = 0x73370001, kXsf = 0x73370101;
// Ends in "@" so that a port name can be appended directly. With "#" and a value after the port it
// forms the tail of a put line.
const std::string kRemote = "Engineering Setup@Switcher@Device Interface@Remote Assign@";

// Tests open a page with Show, feed server values in with Report, work keys, rows and knobs, then
// read either the screen state or the lines the page sent. Sent() hands over the lines and empties
// the log, so a bare Sent() call throws away what came before the step under test.
class SwRemoteAssign : public SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    // Set again for each test, so a test that turns the mode off does not have to restore it for
    // the next one.
    NewFrameMemoryMode = 1;
  }
  void Touch(int32_t x, int32_t y) override {
    SwitcherPageTest::Touch(x, y);
    Settle();
  }
  // A std::string cannot be built from a null pointer, so a cell with no text reads as "". That
  // differs from the single space the pages show for an unset value.
  static std::string Cell(int32_t list, int32_t column, int32_t row) {
    const char* text = List_GetCell(list, column, row);
    return text ? text : "";
  }
  // Takes the whole log and keeps the puts, so other lines sent since the last read are lost to
  // later checks.
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
};

TEST_F(SwRemoteAssign, TheMenuShowsEachPortsChoice) {
  Show(kMenu);
  const std::vector<std::string> adds = Starting(Containing(Sent(), kRemote), "add ");
  if (build::FourMe) {
    EXPECT_EQ(adds, (std::vector<std::string>{"add " + kRemote + "REMOTE1", "add " + kRemote + "REMOTE2"}));
    // The list of the menu and Remote Assign pages has a row for each of the two ports.
    EXPECT_EQ(SwDevIfMenuLists[0].visible_rows, 2);
    EXPECT_EQ(SwDevIfMenuLists[0].bar_bottom, 76 + 3 * LIST_ROW_HEIGHT - 1);
    EXPECT_EQ(LabelOf(21), "DME SDI\nInterface");
    EXPECT_EQ(ButtonOf(21)->y0, 448);
    TouchButton(21);
    EXPECT_EQ(RequestedPageId, 0x73370007u);
    RequestedPageId = 0;
  } else {
    ASSERT_EQ(adds.size(), 4u);
    EXPECT_EQ(adds[3], "add " + kRemote + "REMOTE4");
    EXPECT_EQ(SwDevIfMenuLists[0].visible_rows, 4);
  }
  // The reports arrive in the opposite order to the rows, which shows that a value is placed by
  // its path. "Nothing" is not one of the known choices, so its cell holds one space and not the
  // reported text.
  Report({{kRemote + "REMOTE2", "No Assign"}, {kRemote + "REMOTE1", "Nothing"}});
  EXPECT_EQ(Cell(1, 1, 1), "No Assing (for SWR)");
  EXPECT_EQ(Cell(1, 1, 0), " ");
  Show(0x73310000);
  // Leaving the menu must send one remove for each add, two or four depending on the program.
  EXPECT_EQ(Starting(Containing(Sent(), kRemote), "remove ").size(), adds.size());
}

TEST_F(SwRemoteAssign, EachMenuKeyOpensItsPage) {
  // Key 21 is the one that differs between the programs: it opens 0x73370007 in the FourMe build
  // and 0x73370006 in the other.
  const std::vector<std::pair<int32_t, uint32_t>> keys = {
      {17, 0x73370001}, {18, 0x73370002}, {19, 0x73370004}, {20, 0x73370005},
      {21, build::FourMe ? 0x73370007u : 0x73370006u}, {22, 0x73370008}};
  for (const auto& k : keys) {
    Show(kMenu);
    // An ASSERT, since a touch on some other page would say nothing about the menu's keys.
    ASSERT_EQ(CurrentPageId, kMenu);
    // Cleared before the touch so that the number read afterwards can only come from this key, and
    // cleared again below so no request is left over for the next round.
    RequestedPageId = 0;
    TouchButton(k.first);
    EXPECT_EQ(RequestedPageId, k.second) << k.first;
    RequestedPageId = 0;
  }
}

TEST_F(SwRemoteAssign, EachRemoteAssignKeyPutsItsPortsChoice) {
  struct Key {
    int32_t id;
    const char* port;
    const char* value;
  };
  // Each value serves twice: it is the label expected on the key and the text expected after "#"
  // in the put.
  std::vector<Key> keys = {{17, "REMOTE1", "Editor A"}, {18, "REMOTE1", "Editor B"}, {19, "REMOTE1", "AUX"},
                           {20, "REMOTE2", "Editor A"}, {21, "REMOTE2", "Editor B"}, {22, "REMOTE2", "AUX"}};
  // Only the larger program has keys for REMOTE3 and REMOTE4. Each of those ports offers one
  // choice more than the first two, DME1 on REMOTE3 and DME2 on REMOTE4.
  if (!build::FourMe) {
    for (const Key& k : std::vector<Key>{{33, "REMOTE3", "Editor A"}, {34, "REMOTE3", "Editor B"},
                                         {35, "REMOTE3", "AUX"},      {36, "REMOTE3", "DME1"},
                                         {49, "REMOTE4", "Editor A"}, {50, "REMOTE4", "Editor B"},
                                         {51, "REMOTE4", "AUX"},      {52, "REMOTE4", "DME2"}})
      keys.push_back(k);
  }
  Show(kRemoteAssign);
  Sent();
  for (const Key& k : keys) {
    EXPECT_EQ(LabelOf(k.id), k.value) << k.id;
    TouchButton(k.id);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRemote + k.port + "#" + k.value}) << k.id;
  }
}

TEST_F(SwRemoteAssign, EachChoiceShowsItsLabelAndTheXsfListOffersThemAll) {
  // The order is part of the test: entry i must be row i of list 2, numbered i + 1, and that
  // number is also the knob value that picks it. "DME1" at index 4 is therefore knob value 5.
  const std::vector<std::pair<std::string, std::string>> choices = {
      {"No Assign", "No Assing (for SWR)"}, {"Editor A", "Editor A (for SWR)"}, {"Editor B", "Editor B (for SWR)"},
      {"AUX", "AUX (for SWR)"},             {"DME1", "DME1 (for SWR)"},         {"DME2", "DME2 (for SWR)"},
      {"Common", "Common (for DME)"},       {"Ch1", "Ch1 (for DME)"},           {"Ch2", "Ch2 (for DME)"},
      {"Ch3", "Ch3 (for DME)"},             {"Ch4", "Ch4 (for DME)"}};
  Show(kXsf);
  for (size_t i = 0; i < choices.size(); ++i) {
    Report(kRemote + "REMOTE2", choices[i].first);
    EXPECT_EQ(Cell(1, 1, 1), choices[i].second);
    EXPECT_EQ(Cell(2, 0, static_cast<int32_t>(i)), std::to_string(i + 1));
    EXPECT_EQ(Cell(2, 1, static_cast<int32_t>(i)), choices[i].second);
  }
  // The knob shows the choice kept from the last visit, counted from 1.
  Knob(1, 5);
  Show(kMenu);
  Show(kXsf);
  // Knob value 5 and row 4 are the same choice, as the knob counts from 1 and the rows from 0.
  EXPECT_EQ(KnobWithId(1)->value, 5);
  EXPECT_EQ(List_GetCurrentRow(2), 4);
}

TEST_F(SwRemoteAssign, CommonIsTheFirstDmeChoiceTheSetSwaps) {
  Show(kXsf);
  // REMOTE2 is reported twice and the later value counts, so it holds "Editor B" when the Set key
  // is used below.
  Report({{kRemote + "REMOTE1", "Common"}, {kRemote + "REMOTE2", "AUX"}, {kRemote + "REMOTE2", "Editor B"}});
  // The last argument is the row, counted from 0, so this selects REMOTE2.
  TouchRow(150, 76, 4, 1);
  Sent();
  // "DME2 (for SWR)" is the switcher's own: only the selected remote's line.
  Knob(1, 6);
  TouchButton(36);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRemote + "REMOTE2#DME2"});
  // Choice 7 is "Common", which REMOTE1 holds, so the two remotes trade: REMOTE2 gets "Common" and
  // REMOTE1 gets what REMOTE2 had. That is still "Editor B", because the earlier put of DME2 was
  // never reported back and the page works from reported values.
  Knob(1, 7);
  TouchButton(36);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kRemote + "REMOTE1#Editor B", "put " + kRemote + "REMOTE2#Common"}));
  // A selected remote that holds no known choice has none to hand over: its line alone.
  Show(kMenu);
  // The new entry starts without the values reported before. Only REMOTE1 is reported afterwards,
  // so REMOTE2 has nothing to give in exchange for "Ch1", which is choice 8.
  Show(kXsf);
  Report(kRemote + "REMOTE1", "Ch1");
  TouchRow(150, 76, 4, 1);
  Knob(1, 8);
  Sent();
  TouchButton(36);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRemote + "REMOTE2#Ch1"});
}

TEST_F(SwRemoteAssign, WithoutNewFrameMemoryModeTheEditorKeyIsHiddenAndItsPageRefused) {
  NewFrameMemoryMode = 0;
  // The menu has to be the current page first, because the refusal below is recognised by the page
  // staying there.
  Request(kMenu);
  EXPECT_EQ(BT_GetInhibit(22), BT_HIDDEN);
  // Asks for the page by number, without the key, so hiding key 22 is not the only thing that
  // keeps it closed.
  Request(0x73370008);
  EXPECT_EQ(CurrentPageId, kMenu);
}

TEST_F(SwRemoteAssign, Model256ShowsRemote3And4AsTheFirstTwo) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has REMOTE1 and REMOTE2 only";
  // The model is set before the page is shown, so that the entry subscribes and lays out for it.
  Target(256);
  Show(kMenu);
  EXPECT_EQ(Starting(Containing(Sent(), kRemote), "add "),
            (std::vector<std::string>{"add " + kRemote + "REMOTE3", "add " + kRemote + "REMOTE4"}));
  Report(kRemote + "REMOTE3", "AUX");
  EXPECT_EQ(List_GetRowCount(1), 2);
  // The row is named after its position while its value comes from REMOTE3, so names on screen and
  // names in the paths differ by two here.
  EXPECT_EQ(Cell(1, 0, 0), "REMOTE1 Assign");
  EXPECT_EQ(Cell(1, 1, 0), "AUX (for SWR)");
  Show(kRemoteAssign);
  EXPECT_EQ(BT_GetInhibit(17), BT_HIDDEN);
  // Key 33 still belongs to REMOTE3 and only its caption changes. REMOTE1's own key 17 is hidden.
  EXPECT_STREQ(ButtonOf(33)->caption, "Remote1");
  Show(kXsf);
  // No row is touched first, so the Set applies to the first row, and its put must name REMOTE3
  // although the row says REMOTE1.
  Knob(1, 2);
  TouchButton(36);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRemote + "REMOTE3#Editor A"});
}

TEST_F(SwRemoteAssign, PortAssignSetSwapsADmeChoiceBetweenRemotes) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4's list has two remotes";
  Show(kXsf);
  Report({{kRemote + "REMOTE1", "Ch2"}, {kRemote + "REMOTE3", "Editor A"}});
  EXPECT_EQ(Cell(2, 1, 8), "Ch2 (for DME)");
  // Row 2 is REMOTE3. Choice 9 is "Ch2", held by REMOTE1, so REMOTE1 takes over REMOTE3's "Editor
  // A".
  TouchRow(150, 76, 4, 2);
  Knob(1, 9);
  Sent();
  TouchButton(36);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kRemote + "REMOTE1#Editor A", "put " + kRemote + "REMOTE3#Ch2"}));
  // "AUX" is one of the switcher's own choices and is not exchanged, so one line goes out.
  Knob(1, 4);
  TouchButton(36);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRemote + "REMOTE3#AUX"});
  TouchButton(49);
  EXPECT_EQ(RequestedPageId, 0x73440000u);
}

TEST_F(SwRemoteAssign, LockedRemoteAssignPagesGreyTheirKeys) {
  {
    // The inner block releases this lock before the second one is taken on the same page below.
    ScopedSetupLock lock(kRemoteAssign);
    Show(kRemoteAssign);
    const std::vector<int32_t> ids = build::FourMe ? std::vector<int32_t>{17, 18, 19, 20, 21, 22}
                                                   : std::vector<int32_t>{17, 18, 19, 20, 21, 22, 33, 34, 35, 36,
                                                                          49, 50, 51, 52};
    EXPECT_EQ(GreyedOf(ids), ids);
  }
  ScopedSetupLock lock(kRemoteAssign);  // the variant shares its base's lock entry
  Show(kXsf);
  // Key 49 opens another page and changes no setting, so the lock leaves it usable.
  EXPECT_EQ(GreyedOf({33, 34, 36, 49}), (std::vector<int32_t>{33, 34, 36}));
}

TEST_F(SwRemoteAssign, DmeTypeOffersAssignedKeysOnlyForAMixedConnection) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no DME Type Setting page";
  const std::string type = "Engineering Setup@Switcher@Device Interface@DME Type Setting@";
  Show(0x73370006);
  EXPECT_TRUE(Has(Sent(), "add " + type + "DME Assigned Key"));
  // One DME dedicated and the other SDI is the mixed case, the one in which keys 33 and 34 are
  // usable. Two SDI types grey them.
  Report({{type + "DME1 Type", "Dedicated"}, {type + "DME2 Type", "SDI"}});
  EXPECT_EQ(GreyedOf({33, 34}), std::vector<int32_t>{});
  EXPECT_EQ(Cell(1, 1, 1), "SDI");
  Report(type + "DME1 Type", "SDI");
  EXPECT_EQ(GreyedOf({33, 34}), (std::vector<int32_t>{33, 34}));
  // A reported value still moves the lit key while both keys are greyed.
  Report(type + "DME Assigned Key", "Up to 3 Keys");
  EXPECT_EQ(ButtonOf(34)->state, BT_STATE_ON);
  // Makes the connection mixed again, since key 33 must be usable for the touch below to send its
  // put.
  Report(type + "DME1 Type", "Dedicated");
  Sent();
  TouchButton(33);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + type + "DME Assigned Key#Up to 2 Keys"});
  Show(kMenu);
  EXPECT_EQ(Containing(Sent(), "DME Assigned Key"), std::vector<std::string>{"remove " + type + "DME Assigned Key"});

  NewFrameMemoryMode = 0;
  Show(0x73370006);
  EXPECT_EQ(BT_GetInhibit(33), BT_HIDDEN);
  EXPECT_EQ(BT_GetInhibit(34), BT_HIDDEN);
  // Looks for the name in lines of any kind, so with the mode off the item may not even be
  // subscribed.
  EXPECT_TRUE(Containing(Sent(), "DME Assigned Key").empty());
  // The type texts stay from the last values but are emptied on an entry with the mode on.
  EXPECT_EQ(Cell(1, 1, 0), "Dedicated");
  EXPECT_EQ(Cell(1, 1, 1), "SDI");
  NewFrameMemoryMode = 1;
  Show(0x73370006);
  EXPECT_EQ(Cell(1, 1, 0), "");
  EXPECT_EQ(Cell(1, 1, 1), "");
}

TEST_F(SwRemoteAssign, DmeTypeNamesTheRowsAndKeyGroupsOfFourDmeChannels) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no DME Type Setting page";
  // Saved because the loop overwrites a global. The checks are EXPECTs, so a mismatch still
  // reaches the restore at the end, where an ASSERT would return early.
  const int32_t model = DmeModelValueCopy[0];
  struct Case {
    bool four;
    int32_t dme1_model;
    const char *first, *second, *first_group, *second_group;
  };
  // With four channels a row normally names a pair. The last case shows that the first DME's model
  // value can reduce the first row to "DME1" while the second row keeps its pair.
  const Case cases[] = {
      {false, 2, "DME1", "DME2", "DME1 Type", "DME2 Type"},
      {true, 2, "DME1/DME2", "DME3/DME4", "DME1/DME2 Type", "DME3/DME4 Type"},
      {true, 6, "DME1", "DME3/DME4", "DME1 Type", "DME3/DME4 Type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " " + c.second);
    Target(2, c.four);
    DmeModelValueCopy[0] = c.dme1_model;
    // Going through the menu gives each case a fresh entry to the type page after the model values
    // have changed.
    Show(0x73370000);
    Show(0x73370006);
    EXPECT_EQ(Cell(1, 0, 0), c.first);
    EXPECT_EQ(Cell(1, 0, 1), c.second);
    for (int32_t id : {17, 18}) EXPECT_STREQ(ButtonOf(id)->caption, c.first_group) << id;
    for (int32_t id : {19, 20}) EXPECT_STREQ(ButtonOf(id)->caption, c.second_group) << id;
  }
  DmeModelValueCopy[0] = model;
}

TEST_F(SwRemoteAssign, DmeTypeGreysTheSdiKeysOfFourChannelsOnTheCcrFlag) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no DME Type Setting page";
  const int32_t flag = CcrConfigFlag2;
  const std::string type = "Engineering Setup@Switcher@Device Interface@DME Type Setting@";
  for (const bool four : {false, true}) {
    Target(2, four);
    CcrConfigFlag2 = 1;
    Show(0x73370000);
    Show(0x73370006);
    Report(type + "DME1 Type", "Dedicated");
    // The flag alone greys nothing. It takes four channels as well, and then just the SDI key of
    // each group, 18 and 20, is greyed.
    EXPECT_EQ(GreyedOf({17, 18, 19, 20}), four ? (std::vector<int32_t>{18, 20}) : std::vector<int32_t>{});
  }
  CcrConfigFlag2 = flag;
}

TEST_F(SwRemoteAssign, EditorIfKeysPutTheKeyOffModeAndGreyAtOnceUnderTheLock) {
  Show(0x73370008);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Engineering Setup@Switcher@Config@Editor IF#QTR-1000"});
  ScopedSetupLock lock(0x73370008);
  Show(0x73370008);
  EXPECT_EQ(GreyedOf({49, 50}), (std::vector<int32_t>{49, 50}));
  // Drops the lines from the page entry, so the empty result shows that touching a greyed key
  // sends no put.
  Sent();
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
}

TEST_F(SwRemoteAssign, AuxControlSetsTheSelectedBusForEachControlledRemote) {
  const std::string aux = "Engineering Setup@Switcher@Device Interface@AUX Control@";
  Show(0x73370005);
  // One item per bus and remote: 25 buses by 4 remotes is 100, and 49 by 4 is 196. The bus count
  // includes EDIT PVW.
  EXPECT_EQ(Starting(Containing(Sent(), aux), "add ").size(), build::FourMe ? 100u : 196u);
  EXPECT_EQ(KnobWithId(1)->value, 0);
  EXPECT_EQ(Cell(1, 1, 0), "EDIT PVW");
  if (build::FourMe) {
    EXPECT_EQ(List_GetRowCount(1), 25);
    EXPECT_EQ(LabelOf(34), "Remote S2");
    EXPECT_EQ(ButtonOf(35), nullptr);
    return;
  }
  // The remote keys toggle. While one is on, the selected bus's cell in that remote's column
  // carries attribute 3, and it returns to 0 when the key goes off. Remote1 is column 2, after the
  // number and name columns.
  TouchButton(33);
  EXPECT_TRUE(ButtonOf(33)->state == BT_STATE_ON);
  EXPECT_EQ(List_GetCellAttr(1, 2, 0), 3);
  TouchButton(33);
  EXPECT_FALSE(ButtonOf(33)->state == BT_STATE_ON);
  EXPECT_EQ(List_GetCellAttr(1, 2, 0), 0);
  TouchButton(34);
  TouchButton(36);
  Knob(1, 3);
  Sent();
  // A mode key writes to each remote switched on, here Remote2 and Remote4, for the bus on the
  // knob. One touch therefore gives two puts, in remote order.
  TouchButton(50);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + aux + "AUX3@Remote2#Disable", "put " + aux + "AUX3@Remote4#Disable"}));
  // The last two paths are not items of this page, an unknown remote and one with an extra part.
  // The "Disable" arriving last must not replace Remote2's "Enable".
  Report({{aux + "AUX3@Remote2", "Enable"}, {aux + "AUX3@Remote4", "Manual"}, {aux + "AUX3@Remote9", "Enable"},
          {aux + "AUX3@Remote2@Extra", "Disable"}});
  EXPECT_EQ(Cell(1, 3, 3), "Enable");
  // The two controlled remotes hold different modes, so two mode keys are lit at once.
  EXPECT_TRUE(ButtonOf(49)->state == BT_STATE_ON);
  EXPECT_TRUE(ButtonOf(51)->state == BT_STATE_ON);
  EXPECT_FALSE(ButtonOf(50)->state == BT_STATE_ON);
  Target(256);
  Show(0x73370005);
  // The 256 model has two remote columns, so 49 buses give 98 items.
  EXPECT_EQ(Starting(Containing(Sent(), aux), "add ").size(), 98u);
  EXPECT_EQ(LabelOf(35), "Remote1");
  EXPECT_EQ(ButtonOf(35)->x0, 112);
  EXPECT_EQ(LabelOf(36), "Remote2");
  EXPECT_EQ(ButtonOf(36)->x0, 210);
}

// On the 256 switcher the two columns and the keys relabelled "Remote1" and "Remote2" stand for
// Remote3 and Remote4: their items are subscribed and removed, their values shown, their modes put.
TEST_F(SwRemoteAssign, AuxControlOnModel256ActsOnRemote3And4) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4's two columns are Remote1 and Remote2";
  const std::string aux = "Engineering Setup@Switcher@Device Interface@AUX Control@";
  Target(256);
  Show(0x73370005);
  const std::vector<std::string> adds = Starting(Containing(Sent(), aux), "add ");
  ASSERT_EQ(adds.size(), 98u);
  EXPECT_EQ(adds[0], "add " + aux + "EDIT PVW@Remote3");
  EXPECT_EQ(adds[1], "add " + aux + "EDIT PVW@Remote4");
  EXPECT_EQ(adds[97], "add " + aux + "AUX48@Remote4");
  // Remote1 has no column on this model. Its "Enable" must not land in the first remote column,
  // which belongs to Remote3 and stays blank.
  Report({{aux + "AUX3@Remote4", "Manual"}, {aux + "AUX3@Remote1", "Enable"}});
  EXPECT_EQ(Cell(1, 3, 3), "Manual");
  EXPECT_EQ(Cell(1, 2, 3), " ");
  Knob(1, 3);
  TouchButton(36);  // "Remote2"
  EXPECT_EQ(List_GetCellAttr(1, 3, 3), 3);
  EXPECT_TRUE(ButtonOf(51)->state == BT_STATE_ON);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + aux + "AUX3@Remote4#Enable"});
  Show(kMenu);
  std::vector<std::string> removes;
  // Cutting three characters takes off "add" and leaves the space, so "add X" becomes "remove X".
  // The comparison also requires the removes to come in the order of the adds.
  for (const std::string& a : adds) removes.push_back("remove" + a.substr(3));
  EXPECT_EQ(Starting(Containing(Sent(), aux), "remove "), removes);
}

TEST_F(SwRemoteAssign, AuxControlRowsNumberTheBusesAndTheMarksFollowTheSelection) {
  const std::string aux = "Engineering Setup@Switcher@Device Interface@AUX Control@";
  Show(0x73370005);
  const int32_t buses = build::FourMe ? 25 : 49;
  // EDIT PVW takes row 0, so AUXn sits in row n and the knob value, row and bus number agree.
  for (int32_t b = 0; b < buses; ++b) {
    EXPECT_EQ(Cell(1, 0, b), std::to_string(b));
    EXPECT_EQ(Cell(1, 1, b), b == 0 ? std::string("EDIT PVW") : "AUX" + std::to_string(b));
  }
  Report({{aux + "AUX2@Remote1", "Enable"}, {aux + "AUX5@Remote1", "Manual"}});
  TouchButton(33);
  Knob(1, 2);
  EXPECT_EQ(List_GetCellAttr(1, 2, 2), 3);
  EXPECT_TRUE(ButtonOf(49)->state == BT_STATE_ON);
  // Another bus: the old row loses its mark, the keys show the new bus's mode alone.
  Knob(1, 5);
  EXPECT_EQ(List_GetCellAttr(1, 2, 2), 0);
  EXPECT_EQ(List_GetCellAttr(1, 2, 5), 3);
  EXPECT_FALSE(ButtonOf(49)->state == BT_STATE_ON);
  EXPECT_TRUE(ButtonOf(51)->state == BT_STATE_ON);
  EXPECT_EQ(KnobWithId(1)->value, 5);
}

// swmenu4's 256 and 2048 switchers: two remote columns, Remote1 and Remote2, worked by the two
// Control keys; the other models keep four columns.
TEST_F(SwRemoteAssign, FourMeAuxControlHasTwoRemoteColumnsOnModels256And2048) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu5's 256 switcher is told by AuxControlOnModel256ActsOnRemote3And4";
  const std::string aux = "Engineering Setup@Switcher@Device Interface@AUX Control@";
  for (int32_t model : {256, 2048}) {
    SCOPED_TRACE(model);
    Target(model);
    Show(0x73370005);
    const std::vector<std::string> adds = Starting(Containing(Sent(), aux), "add ");
    // An ASSERT because the lines below index up to adds[49]. The count is 25 buses by 2 remotes.
    ASSERT_EQ(adds.size(), 50u);
    EXPECT_EQ(adds[0], "add " + aux + "EDIT PVW@Remote1");
    EXPECT_EQ(adds[1], "add " + aux + "EDIT PVW@Remote2");
    EXPECT_EQ(adds[49], "add " + aux + "AUX24@Remote2");
    EXPECT_EQ(List_GetColumnTitle(1, 3), std::string("Remote2"));
    EXPECT_EQ(List_GetColumnTitle(1, 4), nullptr);
    // Remote3 has no column here, so only Remote2's value is checked on screen.
    Report({{aux + "AUX3@Remote2", "Manual"}, {aux + "AUX3@Remote3", "Enable"}});
    EXPECT_EQ(Cell(1, 3, 3), "Manual");
    Knob(1, 3);
    TouchButton(34);  // "Remote S2"
    EXPECT_EQ(List_GetCellAttr(1, 3, 3), 3);
    EXPECT_TRUE(ButtonOf(51)->state == BT_STATE_ON);
    Sent();
    TouchButton(50);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + aux + "AUX3@Remote2#Disable"});
    // Leaving the page sends the removes checked next, and lets the second model start from a
    // fresh entry.
    Show(kMenu);
    EXPECT_EQ(Starting(Containing(Sent(), aux), "remove ").size(), 50u);
  }
}

}  // namespace
