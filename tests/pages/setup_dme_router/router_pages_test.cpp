// The Router, External Box Assign, Group Tally, Serial Tally and Source Assign pages through the
// page engine and the scripted server, in both programs.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/paths.h"
#include "kit/boxes.h"
#include "tests/pages/setup_dme_router/router_tally_harness.h"

namespace {

using namespace router_tally_test;

constexpr uint32_t kRouter = 0x73610000, kExtBox = 0x73610001, kGroupTally = 0x73620000, kSerial = 0x73670000,
                   kSourceAssign = 0x73670001;
const std::string kMatrix = Rt("Router@Matrix");
const std::string kBox = Rt("Router@External Box Assign@External Box ");
const std::string kGroup = Rt("Group Tally@Tally Group");
constexpr int32_t kYesKey = 16, kNoKey = 32;

using RouterPages = RouterTallyPageTest;

TEST_F(RouterPages, RouterKnobsSendTheSelectedSwitchersMatrixWithOneRangeMoved) {
  Show(kRouter);
  EXPECT_EQ(Starting(Sent(), "add "), (std::vector<std::string>{"add " + kMatrix, "add " + Rt("Router@Name Grop Assign")}));
  Report(kMatrix, "SWR1,320x348,1-320,1-348,1");
  TouchButton(33);
  EXPECT_EQ(KnobWithId(1)->maximum, 705);
  EXPECT_EQ(KnobWithId(2)->maximum, 677);
  Sent();
  Knob(1, 800);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMatrix + "#SWR1,320x348,705-1024,1-348,1"});
  Knob(3, 12);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMatrix + "#SWR1,320x348,1-320,1-348,8"});
  Report(kMatrix, "SWR2,64x64,17-80,17-144,2");
  EXPECT_EQ(Cell(2, 3, 1), "17-144");
  EXPECT_EQ(KnobWithId(1)->maximum, 705);  // another switcher's value leaves the knobs
  TouchButton(34);
  EXPECT_EQ(KnobWithId(2)->value, 17);
  Knob(1, 1000);  // a size not in the table counts 128 addresses
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMatrix + "#SWR2,64x64,897-1024,17-144,2"});
}

TEST_F(RouterPages, AnUndefinedRangeIsKeptAndSentAsUndefined) {
  Show(kRouter);
  Report(kMatrix, "SWR1,136x138,65535,1-138,3");
  EXPECT_EQ(Cell(2, 2, 0), "Undefined");
  TouchButton(33);
  Sent();
  Knob(2, 0);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMatrix + "#SWR1,136x138,Undefined,1-138,3"});
  Report(kMatrix, "SWR1,136x138,1-136,0,3");
  EXPECT_EQ(Cell(2, 3, 0), "Undefined");
  TouchButton(53);  // 128x128
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMatrix + "#SWR1,128x128,1-136,Undefined,3"});
}

TEST_F(RouterPages, TallyLoadAndAliasGroupAndTheSizeKeys) {
  Show(kRouter);
  Report(kMatrix, "SWR1,136x138,1-136,1-138,1");
  Sent();
  TouchButton(38);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Router@Tally Load#") +
                                             (build::FourMe ? "/mnt/usb/usb1/" : "/mnt/usb/usb1")});
  TouchButton(36);
  Knob(1, 3);
  TouchButton(37);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Router@Name Grop Assign#3")});
  Report(Rt("Router@Name Grop Assign"), "5");
  EXPECT_EQ(Cell(3, 1, 0), "5");
  Report(Rt("Router@Name Grop Assign"), "8");
  EXPECT_EQ(Cell(3, 1, 0), "5");
  if (build::FourMe) {
    EXPECT_EQ(ButtonOf(49), nullptr);
    EXPECT_EQ(LabelOf(52), "136x138\n(Standard)");
    EXPECT_EQ(ButtonOf(52)->x0, 112);
    EXPECT_EQ(ButtonOf(53)->x0, 210);
  } else {
    EXPECT_EQ(LabelOf(49), "320x348\n(Standard)");
  }
  TouchButton(53);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMatrix + "#SWR1,128x128,1-136,1-138,1"});
}

// A level and an alias group are read as numbers whatever they begin with: a text without digits
// reads level 1 and group 0; a group outside 0..7 is refused.
TEST_F(RouterPages, LevelAndAliasValuesReadAsNumbersWhateverTheyBeginWith) {
  Show(kRouter);
  const std::pair<const char*, int32_t> levels[] = {{"x", 1}, {"3x", 3}, {"-2", 1}, {"+4", 4}, {"12", 8}};
  for (const auto& l : levels) {
    Report(kMatrix, std::string("SWR1,136x138,1-136,1-138,") + l.first);
    TouchButton(33);
    ASSERT_NE(KnobWithId(3), nullptr);
    EXPECT_EQ(KnobWithId(3)->valid, 1u) << l.first;
    EXPECT_EQ(KnobWithId(3)->value, l.second) << l.first;
  }
  const std::pair<const char*, const char*> groups[] = {{"5", "5"}, {"abc", "0"}, {"6x", "6"}, {"9", "6"}, {"-1", "6"}};
  for (const auto& g : groups) {
    Report(Rt("Router@Name Grop Assign"), g.first);
    EXPECT_EQ(Cell(3, 1, 0), g.second) << g.first;
  }
  Report(Rt("Router@Name Grop Assign"), "abc");
  TouchButton(36);
  EXPECT_EQ(KnobWithId(1)->value, 0);
  Sent();
  TouchButton(37);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Router@Name Grop Assign#0")});
}

TEST_F(RouterPages, ALockedRouterPageGreysItsEditingKeys) {
  ScopedSetupLock lock(kRouter);
  Show(kRouter);
  const std::vector<int32_t> greyed = build::FourMe ? std::vector<int32_t>{33, 34, 36, 37, 38, 52, 53}
                                                    : std::vector<int32_t>{33, 34, 36, 37, 38, 49, 50, 51, 52, 53};
  EXPECT_EQ(GreyedOf({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53}), greyed);
}

TEST_F(RouterPages, SerialTallyShowsTypesAndToggledListsAreSentWhole) {
  Show(kSerial);
  const std::vector<std::string> adds = Starting(Containing(Sent(), kRt), "add ");
  ASSERT_EQ(adds.size(), 11u);
  EXPECT_EQ(adds[0], "add " + Rt("Serial Tally@Tally Type@DCU1 Port1"));
  EXPECT_EQ(adds[1], "add " + Rt("Serial Tally@Tally Data Size@DCU1 Port1"));
  EXPECT_EQ(adds[8], "add " + Rt("Serial Tally@Tally Type@SCU Editor Panel Port"));
  EXPECT_EQ(adds[10], "add " + kGroup);
  const std::string type = Rt("Serial Tally@Tally Type@DCU1 Port1");
  Report(type, "0,5,0,9");
  EXPECT_EQ(Cell(1, 2, 0), "R3");
  EXPECT_EQ(Cell(1, 3, 0), "R5");
  EXPECT_EQ(Cell(1, 4, 0), "-");
  EXPECT_EQ(Cell(1, 5, 0), "-");
  Report(type, "3,17,2,0");  // R2 into slot 1, then the walk stops: slot 2 keeps R5
  EXPECT_EQ(Cell(1, 2, 0), "R2");
  EXPECT_EQ(Cell(1, 3, 0), "R5");
  EXPECT_EQ(Cell(1, 4, 0), "-");
  Sent();
  TouchButton(35);  // R1 joins the types the port now holds
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + type + "#3,9,1,0"});
  Report(type, "3,0,0,0");
  EXPECT_TRUE(On(36));  // R2
  Sent();
  TouchButton(37);  // R3
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + type + "#3,5,0,0"});
  TouchButton(36);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + type + "#0,0,0,0"});
  TouchButton(34);
  EXPECT_EQ(LabelOf(52), "G6");
  EXPECT_FALSE(On(36));  // the key reads R6 now, and R2 is the type assigned
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + type + "#3,12,0,0"});
  Report(type, "3,12,0,0");
  EXPECT_TRUE(On(52));  // G6
  EXPECT_FALSE(On(36));
  Report(type, "1,2,3,4");
  TouchButton(53);  // a fifth type
  EXPECT_EQ(Puts(), std::vector<std::string>{});
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Serial Tally@Tally Data Size@DCU1 Port1#256")});
  Report(Rt("Serial Tally@Tally Data Size@DCU2 Port1"), "128");
  EXPECT_EQ(Cell(1, 1, 2), "128 Bit");
}

// Each port key of both pages chooses its port: on Serial Tally its list row and data size item, on
// Source Assign the port shown and its bit items. swmenu4 names the fifth port "Panel Port" on
// screen and keeps the SCU items.
TEST_F(RouterPages, EachSerialTallyPortKeyChoosesItsPort) {
  struct Port {
    const char* item;
    const char* path;
    const char* name;
  };
  const Port ports[] = {{"DCU1 Port1", "DCU1@Port1", "DCU1 Port1"},
                        {"DCU1 Port2", "DCU1@Port2", "DCU1 Port2"},
                        {"DCU2 Port1", "DCU2@Port1", "DCU2 Port1"},
                        {"DCU2 Port2", "DCU2@Port2", "DCU2 Port2"},
                        {"SCU Editor Panel Port", "SCU@Editor Panel Port",
                         build::FourMe ? "Panel Port" : "SCU Editor Panel Port"}};
  const std::string fifth = build::FourMe ? "Panel Port" : "SCU Editor\nPanel Port";
  Show(kSerial);
  EXPECT_EQ(LabelOf(21), fifth);
  Report(Rt("Serial Tally@Tally Type@DCU1 Port1"), "0,0,0,0");  // the list's rows come with a value
  for (int32_t p = 4; p >= 0; --p) {
    SCOPED_TRACE(ports[p].name);
    TouchButton(17 + p);
    EXPECT_EQ(List_GetCurrentRow(1), p);
    EXPECT_TRUE(On(17 + p));
    Sent();
    TouchButton(49);  // 128 Bit
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Serial Tally@Tally Data Size@") + ports[p].item + "#128"});
  }
  Show(kSourceAssign);
  EXPECT_EQ(LabelOf(37), fifth);
  for (int32_t p = 4; p >= 0; --p) {
    SCOPED_TRACE(ports[p].name);
    TouchButton(33 + p);
    EXPECT_EQ(Cell(1, 0, 0), ports[p].name);
    EXPECT_TRUE(On(33 + p));
    Sent();
    TouchButton(50);  // Clear
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Serial Tally@Source Assign@") + ports[p].path + "@Bit#0,0"});
  }
}

TEST_F(RouterPages, SourceAssignSetsClearsAndConfirmsTheWholeTable) {
  Show(kSerial);  // no data size known yet
  Sent();
  Show(kSourceAssign);
  const std::vector<std::string> adds = Starting(Containing(Sent(), kRt), "add ");
  ASSERT_EQ(adds.size(), 16u);
  EXPECT_EQ(adds[11], "add " + Rt("Serial Tally@Source Assign@DCU1@Port1@List"));
  EXPECT_EQ(adds[15], "add " + Rt("Serial Tally@Source Assign@SCU@Editor Panel Port@List"));
  // Until the port's data size arrives the bit knob runs over 128 bits; the last one stays chosen.
  EXPECT_EQ(KnobWithId(1)->minimum, 1);
  EXPECT_EQ(KnobWithId(1)->maximum, 128);
  Knob(1, 128);
  Report(Rt("Serial Tally@Tally Data Size@DCU1 Port1"), "256");
  EXPECT_EQ(List_GetRowCount(2), 256);
  EXPECT_EQ(List_GetCurrentRow(2), 127);
  EXPECT_EQ(KnobWithId(1)->value, 128);
  const std::string bit = Rt("Serial Tally@Source Assign@DCU1@Port1");
  Knob(1, 5);
  Knob(2, 100);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + bit + "@Bit#4,100"});
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + bit + "@Bit#4,0"});
  Report(bit + "@List", "4,321,CAM321");
  EXPECT_EQ(Cell(2, 1, 4), "321");
  EXPECT_EQ(KnobWithId(2)->value, 321);
  Report(bit + "@List", "4,2000,CAM");
  EXPECT_EQ(Cell(2, 1, 4), "");

  TouchButton(51);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Source Assign Table");
  EXPECT_STREQ(BoxCurrent.text, "This operation will cause Source Assign\nTable to be cleared.\n\nContinue?");
  TouchBoxKey(kNoKey);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
  TouchButton(51);
  TouchBoxKey(kYesKey);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + bit + "@All Clear#"});
  TouchButton(52);
  EXPECT_STREQ(BoxCurrent.text, "Are you sure you want to Default the Source\nAssign Table?");
  TouchBoxKey(kYesKey);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + bit + "@Default#"});

  Knob(1, 201);
  Report(Rt("Serial Tally@Tally Data Size@DCU1 Port1"), "128");
  EXPECT_EQ(List_GetRowCount(2), 128);
  EXPECT_EQ(List_GetCurrentRow(2), 0);
  EXPECT_EQ(KnobWithId(1)->maximum, 128);
  if (build::FourMe) {
    EXPECT_EQ(Cell(1, 0, 0), "DCU1 Port1");
    TouchButton(37);
    EXPECT_EQ(Cell(1, 0, 0), "Panel Port");
    TouchButton(50);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Serial Tally@Source Assign@SCU@Editor Panel Port@Bit#0,0")});
  }
}

// Both pages show only what the server reported since their entry: what was kept from the last
// visit may have changed meanwhile, and a "-" before the first value would claim no tally types.
TEST_F(RouterPages, SerialTallyListsWaitForTheServersValuesOnEveryEntry) {
  const std::string type = Rt("Serial Tally@Tally Type@DCU1 Port1");
  const std::string size = Rt("Serial Tally@Tally Data Size@DCU1 Port1");
  const std::string bits = Rt("Serial Tally@Source Assign@DCU1@Port1@List");
  Show(kSourceAssign);
  EXPECT_FALSE(On(33));  // the port key lights with the port's first value
  Report(type, "1,0,0,0");
  EXPECT_TRUE(On(33));
  Report(size, "256");
  Report(bits, "0,12,CAM12");
  EXPECT_EQ(Cell(1, 0, 0), "DCU1 Port1");
  EXPECT_EQ(Cell(2, 1, 0), "12");

  Show(kRouter);
  Show(kSourceAssign);
  EXPECT_EQ(Cell(1, 0, 0), "");
  EXPECT_EQ(List_GetRowCount(2), 0);
  EXPECT_EQ(KnobWithId(2)->value, 12);  // Set offers the address bit 1 was last known with
  Report(size, "256");
  EXPECT_EQ(Cell(1, 0, 0), "DCU1 Port1");
  EXPECT_EQ(List_GetRowCount(2), 256);
  EXPECT_EQ(Cell(2, 1, 0), "12");

  Show(kSerial);
  for (int32_t column : {0, 1, 2}) EXPECT_EQ(Cell(1, column, 0), "") << column;
  Report(type, "0,5,0,0");
  EXPECT_EQ(Cell(1, 2, 0), "R3");
  EXPECT_EQ(Cell(1, 0, 4), build::FourMe ? "Panel Port" : "SCU Editor Panel Port");
  EXPECT_EQ(Cell(1, 2, 4), "-");
}

TEST_F(RouterPages, GroupTallyBuildsTheNextValueFromThePressedGroup) {
  Show(kGroupTally);
  EXPECT_TRUE(Has(Sent(), "add " + kGroup));
  Report(kGroup, "Gp1-3");
  EXPECT_TRUE(On(35));
  EXPECT_FALSE(On(36));
  TouchButton(34);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kGroup + "#Gp1"});
  TouchButton(36);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kGroup + "#Gp1-4"});
  Report(kGroup, "Gp1-2");
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kGroup + "#Gp6"});
  TouchButton(53);  // All Group Enable on
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kGroup + "#Gp1-26"});
  Report(kGroup, "Gp0");
  for (int32_t id : {33, 34, 35, 36, 49, 50, 51, 52}) EXPECT_FALSE(On(id)) << id;
  Show(kRouter);
  EXPECT_TRUE(Has(Sent(), "remove " + kGroup));
}

TEST_F(RouterPages, ATwoPartValueSwitchesAllGroupEnableOnAndOffSendsTheLowerHalf) {
  Show(kGroupTally);
  Report(kGroup, "Gp1-45-8");
  for (int32_t id : {33, 34, 35, 36, 49, 50, 51, 52}) EXPECT_TRUE(On(id)) << id;
  EXPECT_TRUE(On(53));
  Report(kGroup, "Gp2-36");
  Sent();
  TouchButton(53);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kGroup + "#Gp2-3"});
  EXPECT_FALSE(On(53));
  Report(kGroup, "Gp5-8");
  TouchButton(53);
  TouchButton(35);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kGroup + "#Gp35-8"});
  // With one half only, turning All Group Enable off leaves the selection as it is.
  Report(kGroup, "Gp2-3");
  Sent();
  TouchButton(53);
  EXPECT_FALSE(On(53));
  EXPECT_EQ(Puts(), std::vector<std::string>{});
}

// A bad group stops the server's value: the groups read before it are the selection the next press
// builds on, a two-part value has already switched All Group Enable on, and the buttons stay lit as
// they were.
TEST_F(RouterPages, ABadGroupKeepsTheGroupsReadBeforeItAndLeavesTheButtons) {
  struct Case {
    const char* bad;
    int32_t group;  // pressed next
    const char* sent;
    bool all_on;
  };
  const Case cases[] = {{"Gp1-9", 3, "Gp3", false}, {"Gp3x", 6, "Gp36", true}, {"Gp2-3x", 6, "Gp2-36", true}};
  const int32_t keys[9] = {0, 33, 34, 35, 36, 49, 50, 51, 52};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bad);
    Show(kRouter);
    Show(kGroupTally);
    Report(kGroup, "Gp1-2");
    Report(kGroup, c.bad);
    for (int32_t id : {33, 34}) EXPECT_TRUE(On(id)) << id;
    for (int32_t id : {35, 36, 49, 50, 51, 52}) EXPECT_FALSE(On(id)) << id;
    EXPECT_EQ(On(53), c.all_on);
    Sent();
    TouchButton(keys[c.group]);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kGroup + "#" + c.sent});
  }
}

// Every value message on the item is read, the page's own local form of it too.
TEST_F(RouterPages, ALocalValueOfTheSelectionIsReadLikeTheServers) {
  Show(kGroupTally);
  Local_Post(("LOCAL@" + kGroup + "#Gp2-3").c_str());
  for (int32_t id : {34, 35}) EXPECT_TRUE(On(id)) << id;
  EXPECT_FALSE(On(33));
}

// A pressed group moves the range of its half: an empty half takes the group, a range grows by an
// adjacent group, loses an end group, jumps to a group apart from it or is cut below a group
// inside it; a half that is not one range yields none. The other half goes along only with All
// Group Enable and while it is one range; an empty mask sends the pressed value itself.
TEST_F(RouterPages, EachPressedGroupMovesTheRangeOfItsHalf) {
  struct Case {
    const char* value;  // the server's selection
    bool all;           // All Group Enable pressed on first
    int32_t group;
    const char* sent;
  };
  const Case cases[] = {
      {"Gp0", false, 3, "Gp3"},       {"Gp1-2", false, 1, "Gp2"},     {"Gp1-3", false, 3, "Gp1-2"},
      {"Gp2-3", false, 1, "Gp1-3"},   {"Gp2", false, 3, "Gp2-3"},     {"Gp2", false, 4, "Gp4"},
      {"Gp2", false, 2, "Gp0"},       {"Gp6-8", false, 7, "Gp6"},     {"Gp5-6", false, 8, "Gp8"},
      {"Gp1-26", false, 7, "Gp1-26-7"}, {"Gp14", false, 2, "Gp0"},  {"Gp14", false, 6, "Gp6"},
      {"Gp3", true, 6, "Gp36"},       {"Gp3", false, 6, "Gp6"},
  };
  const int32_t keys[9] = {0, 33, 34, 35, 36, 49, 50, 51, 52};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " group " + std::to_string(c.group));
    Show(kRouter);
    Show(kGroupTally);
    Report(kGroup, c.value);
    if (c.all) TouchButton(53);
    Sent();
    TouchButton(keys[c.group]);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kGroup + "#" + c.sent});
  }
}

TEST_F(RouterPages, ExternalBoxAssignSubscribesEveryBoxAndSendsTheChosenSize) {
  Show(kExtBox);
  const std::vector<std::string> adds = Starting(Containing(Sent(), kRt), "add ");
  ASSERT_EQ(adds.size(), 73u);
  EXPECT_EQ(adds[0], "add " + kMatrix);
  EXPECT_EQ(adds[1], "add " + kBox + "1@Src Width");
  EXPECT_EQ(adds[72], "add " + kBox + "12@Level");
  TouchButton(19);  // box 3
  EXPECT_EQ(List_GetCurrentRow(2), 4);
  Sent();
  TouchButton(52);  // 32x1
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kBox + "3@Src Width#32", "put " + kBox + "3@Dst Width#1",
                                               "put " + kBox + "3@Enable#true"}));
  Knob(1, 50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBox + "3@Src Addr#50"});
  Report({{kBox + "3@Enable", "true"}, {kBox + "3@Src Width", "16"}, {kBox + "3@Dst Width", "1"}});
  EXPECT_EQ(Cell(2, 2, 4), "16x1");
  EXPECT_EQ(List_GetCellAttr(2, 3, 4), 0);
  EXPECT_EQ(KnobWithId(1)->maximum, 1009);
  Report(kBox + "3@Src Width", "12");
  EXPECT_EQ(Cell(2, 2, 4), " ");
  EXPECT_EQ(List_GetCellAttr(2, 3, 4), 1);
  Report({{kBox + "12@Src Addr", "77"}, {kMatrix, "SWR1,320x348,0,1-348,9"}});
  EXPECT_EQ(Cell(2, 3, 13), "77");
  EXPECT_EQ(Cell(2, 3, 2), " ");
  EXPECT_EQ(Cell(2, 3, 0), "Undefined");
  EXPECT_EQ(Cell(2, 5, 0), "Undefined");
  TouchRowOf(2, 200, 76, 6, 0);
  EXPECT_EQ(List_GetCurrentRow(2), 4);
  Show(kRouter);
  EXPECT_EQ(Starting(Containing(Sent(), kRt), "remove ").size(), 73u);
}

// The box knobs show the chosen box's source, destination and level, and are empty for a box not
// assigned; the size key of the chosen box lights; the switchers' rows are grey and take only the
// two switchers' matrix values.
TEST_F(RouterPages, ExternalBoxKnobsAndKeysFollowTheChosenBox) {
  Show(kExtBox);
  Report({{kBox + "3@Src Addr", "120"}, {kBox + "3@Dst Addr", "7"}, {kBox + "3@Level", "3"},
          {kBox + "3@Enable", "true"}, {kBox + "3@Src Width", "8"}, {kBox + "3@Dst Width", "1"},
          {kBox + "1@Enable", "false"}, {kBox + "5@Src Width", "8"}});
  EXPECT_TRUE(On(49));
  for (int32_t k = 1; k <= 3; ++k) EXPECT_EQ(KnobWithId(k)->valid, 0u) << k;
  EXPECT_EQ(Cell(2, 2, 6), " ");  // box 5: no Enable yet
  TouchButton(19);                // box 3
  EXPECT_TRUE(On(50));
  EXPECT_FALSE(On(49));
  const double shown[3] = {120, 7, 3};
  for (int32_t k = 1; k <= 3; ++k) EXPECT_EQ(KnobWithId(k)->held_value, shown[k - 1]) << k;
  EXPECT_EQ(KnobWithId(1)->maximum, 1017);

  Report(kMatrix, "SWR3,16x16,1-16,1-16,2");
  EXPECT_EQ(Cell(2, 2, 1), " ");
  for (int32_t row : {0, 1}) EXPECT_EQ(List_GetCellAttr(2, 1, row), 1) << row;
  EXPECT_EQ(List_GetCellAttr(2, 1, 2), 0);
}

TEST_F(RouterPages, ALockedExternalBoxPageHasGreyKeysAndNoKnobs) {
  ScopedSetupLock lock(kExtBox);
  Show(kExtBox);
  const std::vector<int32_t> keys = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53};
  EXPECT_EQ(GreyedOf(keys), keys);
  EXPECT_EQ(KnobWithId(1), nullptr);
}

TEST_F(RouterPages, EachJumpKeyAndBottomTabOpensItsPage) {
  struct Jump {
    uint32_t page;
    int32_t key;
    uint32_t target;
  };
  const Jump jumps[] = {{kRouter, 35, kExtBox},         {kSerial, 22, kSourceAssign},   {0x73630000, 49, 0x73630001},
                        {0x73630000, 50, 0x73630002}, {0x73640000, 49, 0x73640001}, {0x73640000, 50, 0x73640002},
                        {0x73650000, 49, 0x73650001}, {0x73650000, 50, 0x73650002}, {0x73660000, 51, 0x73660001}};
  for (const Jump& j : jumps) {
    Show(j.page);
    RequestedPageId = 0;
    TouchButton(j.key);
    EXPECT_EQ(RequestedPageId, j.target) << std::hex << j.page << " key " << std::dec << j.key;
  }
  const uint32_t tabs[] = {kRouter, kGroupTally, 0x73630000, 0x73640000, 0x73650000, 0x73660000, kSerial};
  for (int32_t id = 1; id <= 7; ++id) {
    Show(kRouter);
    RequestedPageId = 0;
    Touch(100 + 86 * (id - 1) + 10, 560);
    EXPECT_EQ(RequestedPageId, tabs[id - 1]) << "tab " << id;
  }
}

TEST_F(RouterPages, EachBoxKeyChoosesItsBoxAndEachSizeKeySendsItsSize) {
  Show(kExtBox);
  const std::pair<int32_t, const char*> sizes[] = {{53, "4"}, {50, "8"}, {51, "16"}, {52, "32"}};
  for (int32_t n = 1; n <= 12; ++n) {
    TouchButton(n <= 6 ? 16 + n : 26 + n);
    EXPECT_EQ(List_GetCurrentRow(2), n + 1) << n;
    const std::string box = kBox + std::to_string(n);
    Sent();
    TouchButton(49);  // No Assign
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + box + "@Enable#false"}) << n;
    const auto& s = sizes[n % 4];
    TouchButton(s.first);
    EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + box + "@Src Width#" + s.second, "put " + box + "@Dst Width#1",
                                                 "put " + box + "@Enable#true"}))
        << n;
  }
}

TEST_F(RouterPages, TheRouterKnobTablesAndTheLockedGroupTally) {
  Show(kRouter);
  Report(kMatrix, "SWR1,320x348,1-320,1-348,1");
  TouchButton(33);  // SWR1
  const char* const labels[] = {"Source", "Destination", "Level"};
  for (int32_t k = 1; k <= 3; ++k) {
    ASSERT_NE(KnobWithId(k), nullptr) << k;
    EXPECT_STREQ(KnobWithId(k)->label, labels[k - 1]);
    EXPECT_EQ(KnobWithId(k)->minimum, 1) << k;
  }
  EXPECT_EQ(KnobWithId(3)->maximum, 8);
  TouchButton(36);  // Gp No
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_STREQ(KnobWithId(1)->label, "Gp No");
  EXPECT_EQ(KnobWithId(1)->minimum, 0);
  EXPECT_EQ(KnobWithId(1)->maximum, 7);
  ScopedSetupLock lock(kGroupTally);
  Show(kGroupTally);
  const std::vector<int32_t> keys = {33, 34, 35, 36, 37, 49, 50, 51, 52, 53};
  EXPECT_EQ(GreyedOf(keys), keys);
}

TEST_F(RouterPages, SerialTallyTogglesKeepTheAssignedTypesInSlotOrder) {
  Show(kSerial);
  const std::string type = Rt("Serial Tally@Tally Type@DCU1 Port1");
  Report(type, "3,5,7,0");  // R2, R3, R4
  Sent();
  TouchButton(35);  // R1 goes behind them
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + type + "#3,5,7,1"});
  TouchButton(37);  // R3 leaves its slot
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + type + "#3,7,0,0"});
  Report(type, "3,5,7,1");
  TouchButton(54);  // G4 would be a fifth type
  EXPECT_TRUE(Puts().empty());
}

}  // namespace
