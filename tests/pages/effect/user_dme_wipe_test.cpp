// The user DME wipe families: the group layouts with their labels, kinds and masks, the one-list
// pages (Attribute, Lock, Delete, Rename) with the family's register numbers and detail panel, and
// the two-list pages' commands once per chosen group.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "components/button_ops.h"
#include "core/devices.h"
#include "kit/boxes.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/user_dme_wipe.h"
#include "tests/pages/effect/effect_harness.h"

namespace {

using namespace effect_test;

// The third digit from the left names the family, 3 for 101-199 and 4 for 201-299, and the fourth
// names the page, so Lock is 2 in both.
constexpr uint32_t kAttribute1xx = 0x62310000, kLock1xx = 0x62320000, kCopy1xx = 0x62330000, kMove1xx = 0x62340000,
                   kAttribute2xx = 0x62410000, kLock2xx = 0x62420000, kDelete2xx = 0x62460000,
                   kRename2xx = 0x62470000;
const ListRecord& kList = Effect199SingleLists[0];
const UserDmeWipeFamily& k1xx = UserDmeWipeFamilies[0];
const UserDmeWipeFamily& k2xx = UserDmeWipeFamilies[1];
const UserDmeWipeFamily& k3xx = UserDmeWipeFamilies[2];

class UserDmeWipe : public EffectPageTest {
 protected:
  // The region kind of the open pane.
  static intptr_t PaneKind() { return TopPane() ? TopPane()->word[0] : -1; }
  // The first DME of model 64 in mode 6: three groups.
  static void ThreeGroups(bool on) {
    // Both values are globals that the layout depends on, so the test that switches them on also
    // switches them off.
    ActiveDme[0]->model_type = on ? 64 : 0;
    DmeMode[0] = on ? 6 : 0;
  }
  std::string LockLine(const char* mask, int32_t first, int32_t last, bool lock = true) {
    // The mask is 16 hex digits, followed by the first and last register and the new lock state.
    return std::string("put Effect@Effect@Lock@Lock#") + mask + "," + std::to_string(first) + "," +
           std::to_string(last) + (lock ? ",true" : ",false");
  }
};

// The layout follows from the switcher count, the DME models and the DME mode, which are changed
// here step by step. Each change is followed by a new Open or a direct evaluation, because label,
// pane kind and mask must all be read from the same layout.
TEST_F(UserDmeWipe, TheGroupsOfEachLayoutLabelTheRegionButtonAndMakeTheMask) {
  Open(kLock1xx);
  EXPECT_TRUE(Starting(Sent(), "read ").empty()) << "the family reads no lists";
  EXPECT_EQ(LabelOf(1), "DME 1-2ch\netc...");
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{LockLine("000000000FFFF000", 101, 101)});
  TouchButton(1);
  EXPECT_EQ(PaneKind(), 36);
  // The key chosen last leads the label: 0x700 comes after 0x702, so "DME 1-2ch" stands first. The
  // first and third of the four groups leave 3333 where all four gave FFFF.
  ChooseInPane({0x702, 0x700});
  EXPECT_EQ(LabelOf(1), "DME 1-2ch\nDME 5-6ch");
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{LockLine("0000000003333000", 101, 101)});
  ChooseRegions({0x700, 0x701, 0x703});
  EXPECT_EQ(LabelOf(1), "DME 7-8ch\netc...") << "the shown group first";
  EXPECT_EQ(UserDmeWipeStates[0].shown, 3);

  // Two groups without a switcher's four DME channels.
  ActiveSwrCount = 0;
  Open(kLock1xx);
  EXPECT_EQ(LabelOf(1), "DME 1-4ch\nDME 5-8ch");
  TouchButton(1);
  EXPECT_EQ(PaneKind(), 8);
  ChooseInPane({0x401});
  EXPECT_EQ(LabelOf(1), "DME 5-8ch");
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{LockLine("000000000F0F0000", 101, 101)});

  // DME1's half model: the first group of 101-199 and 201-299 is "DME 1-2ch", not that of 301-399.
  for (int32_t model : build::FourMe ? std::vector<int32_t>{5, 7} : std::vector<int32_t>{5}) {
    SCOPED_TRACE(model);
    GL_DmeModel[0] = model;
    struct Want {
      const UserDmeWipeFamily* family;
      int32_t kind;
      const char* label;
    };
    for (const Want& w : {Want{&k1xx, 9, "DME 1-2ch\nDME 5-8ch"}, Want{&k2xx, 11, "DME 1-2ch\nDME 5-8ch"},
                          Want{&k3xx, 12, "DME 1-4ch\nDME 5-8ch"}}) {
      EXPECT_EQ(UserDmeWipe_RegionKind(*w.family), w.kind);
      // The label is evaluated directly for each family, without opening its page; the switcher
      // count is still 0, so these are two-group layouts.
      int32_t shown = 0;
      UserDmeWipe_Evaluate(*w.family, &shown);
      EXPECT_STREQ(UserDmeWipeStates[w.family->index].label, w.label);
    }
  }
  Open(kLock1xx);
  EXPECT_EQ(LabelOf(1), "DME 1-2ch\nDME 5-8ch");
  GL_DmeModel[0] = 0;

  // Three groups with the first DME of model 64 in mode 6.
  ThreeGroups(true);
  Open(kLock1xx);
  TouchButton(1);
  EXPECT_EQ(PaneKind(), 43);
  // The third key of this layout is group 3, not 2, since the first key covers "DME 1-4ch" as one
  // group. Two chosen groups already give "etc..." here, where the four-group layout names both.
  // Together they make the same mask as "DME 5-8ch".
  ChooseInPane({0x701, 0x702});
  EXPECT_EQ(LabelOf(1), "DME 7-8ch\netc...");
  EXPECT_EQ(UserDmeWipeStates[0].shown, 3);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{LockLine("000000000F0F0000", 101, 101)});
  ChooseRegions({0x700});
  EXPECT_EQ(LabelOf(1), "DME 1-4ch");
  ThreeGroups(false);
}

TEST_F(UserDmeWipe, WithNoGroupChosenEveryRowIsGreyAndTheMaskEmpty) {
  Push(Stored("DME1", 101, "first"));
  Open(kLock1xx);
  EXPECT_EQ(CellOf(1, 1, 0), "first");
  EXPECT_EQ(CellOf(1, 4, 0), "DME");
  EXPECT_EQ(CellPixels(kList, 1, 0, 0x787878), 0);
  // The register stays listed, but no chosen group holds it, so its text turns grey. The one-list
  // pages still send their command, with an all-zero mask.
  ChooseRegions({});
  EXPECT_EQ(LabelOf(1), "Not\nSelected");
  EXPECT_GT(CellPixels(kList, 1, 0, 0x787878), 0);
  EXPECT_EQ(CellPixels(kList, 1, 0, 0xFFFFFF), 0);
  EXPECT_EQ(CellPixels(kList, 4, 0, 0xFFFFFF), 0) << "the DME mark is grey too";
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{LockLine("0000000000000000", 101, 101)});
}

TEST_F(UserDmeWipe, ATwoGroupLayoutAfterFourGroupsShowsOneOfItsOwnGroups) {
  Push(Stored("DME5", 102, "fifth"));
  Open(kLock1xx);
  // This leaves group 3 as the shown one, a number that the two-group layout opened next does not
  // have.
  ChooseRegions({0x700, 0x703});
  ASSERT_EQ(UserDmeWipeStates[0].shown, 3);
  // Without the switcher the family has two groups; neither key is the current one.
  ActiveSwrCount = 0;
  const RegionTable* two = Region_Table(8);
  // Both entries are set to 1 so that the pane offers no current key, and the page must pick a
  // shown group by itself.
  two->entries[0].state = two->entries[1].state = 1;
  Open(kLock1xx);
  EXPECT_EQ(UserDmeWipeStates[0].shown, 1) << "group 3 is not one of the two";
  EXPECT_EQ(LabelOf(1), "DME 5-8ch\nDME 1-4ch");
  Push(Stored("DME5", 102, "fifth"));
  EXPECT_EQ(CellOf(1, 1, 1), "fifth") << "the second group's list";
}

TEST_F(UserDmeWipe, TheOneListPagesNumberTheirRegistersFromTheFamilysBase) {
  // Register 201 is held by DME1 with Effect Dissolve on and a time of 45, 202 is empty in DME1
  // but held by DME5, and 203 is only in DME5. The marks and greys below rest on these three
  // cases.
  Push({Stored("DME1", 201, "fx", false, true, 45), Stored("DME5", 202, "plain"), Empty("DME1", 202),
        Stored("DME5", 203, "other")});
  Open(kAttribute2xx);
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON) << "Effect Dissolve on";
  ASSERT_NE(KnobWithId(4), nullptr);
  EXPECT_EQ(KnobValue(4), 45);
  EXPECT_EQ(KnobWithId(1)->minimum, 201);
  EXPECT_EQ(KnobWithId(1)->maximum, 299);
  EXPECT_EQ(KnobValue(1), 201);
  EXPECT_EQ(CellOf(1, 0, 0), "201");
  EXPECT_EQ(CellOf(1, 3, 0), "45");
  Tick();
  EXPECT_TRUE(TitleShows(kList, 4, "DME"));
  EXPECT_TRUE(ShowsText(320, 84, "201:  fx", 3, 0xB4FFC8));
  EXPECT_TRUE(ShowsText(330, 103, "DME 1-2ch", 2, 0xFFFFFF));
  Sent();
  TurnKnob(4, 30);
  EXPECT_EQ(Puts(),
            std::vector<std::string>{"put Effect@Effect@Attribute@Effect Dissolve#000000000FFFF000,201,201,true,30"});
  // The command carries 45 and not the 30 just sent: no push has reported the new time, so the
  // register's stored value is still used.
  TouchButton(49);
  EXPECT_EQ(Puts(),
            std::vector<std::string>{"put Effect@Effect@Attribute@Effect Dissolve#000000000FFFF000,201,201,false,45"});
  TouchRow(kList, 1);
  EXPECT_EQ(KnobWithId(4), nullptr) << "register 202 has no Effect Dissolve";
  EXPECT_EQ(BT_GetState(49), BT_STATE_OFF);
  EXPECT_EQ(CellOf(1, 2, 1), "e") << "empty in DME1, held by DME5";
  Tick();
  EXPECT_TRUE(ShowsText(510, 103, "DME 5-6ch", 2, 0xFFFFFF));
  // With only DME1's group chosen, register 203 loses its one holder and turns grey, while 201
  // keeps its colour.
  ChooseRegions({0x700});
  Tick();
  EXPECT_TRUE(ShowsText(510, 103, "DME 5-6ch", 2, 0x464646)) << "a group not chosen";
  EXPECT_GT(CellPixels(kList, 0, 2, 0x787878), 0) << "held by no chosen group";
  EXPECT_EQ(CellPixels(kList, 0, 2, 0xFFFFFF), 0);
  EXPECT_EQ(CellPixels(kList, 0, 0, 0x787878), 0);
  // All groups are chosen again, which the FFFF masks of the pages below rely on.
  TouchButton(1);
  ChooseAllInPane();

  Open(kLock2xx);
  TurnKnob(3, 10);
  // Ten rows cannot start at row 95 of 99, so the start becomes row 89, which is register 201 + 89
  // = 290. Turning the knob to 299 below meets the same limit.
  TouchRow(kList, 95);
  EXPECT_EQ(Marked(1), Rows(89, 98));
  EXPECT_EQ(KnobValue(1), 290);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{LockLine("000000000FFFF000", 290, 299)});
  TurnKnob(1, 299);
  EXPECT_EQ(KnobValue(1), 290) << "pulled back";
  // The messages are posted directly because 300 and 200 lie just outside the knob's range of
  // 201-299.
  Post(LMSG_KNOBVAR, 1, 300);
  Post(LMSG_KNOBVAR, 1, 200);
  EXPECT_EQ(UserDmeWipeStates[1].first, 89) << "numbers outside the family";
  TouchAll(kList);
  EXPECT_EQ(KnobValue(1), 201);
  EXPECT_EQ(KnobValue(3), 99);
  TouchAll(kList);
  EXPECT_EQ(UserDmeWipeStates[1].count, 1);
  // Only DME1's copy is reported as locked, yet that turns the button on, and the next touch
  // unlocks the register in every chosen group.
  Push(Stored("DME1", 201, "fx", true));
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);
  Tick();
  EXPECT_TRUE(ShowsText(330, 103, "DME 1-2ch", 2, 0xFF0000)) << "a locked group's label is red";
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{LockLine("000000000FFFF000", 201, 201, false)});

  Open(kDelete2xx);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "User DME Wipe 201-299 Delete");
  Sent();
  TouchBoxKey(16);  // Yes
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Delete@Delete#000000000FFFF000,201,201"});

  Open(kRename2xx);
  TurnKnob(1, 205);
  EXPECT_EQ(List_GetCurrentRow(1), 4);
  TouchButton(49);
  // Two spaces are a valid name and become "__".
  AnswerKeyboard("  ");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Rename@Rename#000000000FFFF000,205,__"});
  // A register name is no path: dots alone are cleaned to underscores and sent.
  for (const auto& [typed, sent] : {std::pair{".", "_"}, std::pair{"...", "___"}}) {
    TouchButton(49);
    AnswerKeyboard(typed);
    const std::string rename = std::string("put Effect@Effect@Rename@Rename#000000000FFFF000,205,") + sent;
    EXPECT_EQ(Puts(), std::vector<std::string>{rename}) << typed;
  }
  PostButton("LOCAL@Effect@Rename@Recall");
  // This command has a space after its comma, unlike the others, and the comparison is exact.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Recall@Recall#000000000FFFF000, 205"});
}

// Unlike the one-list pages, these send no mask: each chosen group gets its own line with its DME
// name on both the source and destination side. Buttons 1 and 2 show one common choice, so
// changing it through either updates both labels.
TEST_F(UserDmeWipe, TheTwoListPagesSendOneCommandPerChosenGroup) {
  Open(kCopy1xx);
  TouchButton(1);
  EXPECT_EQ(PaneKind(), 36);
  ChooseInPane({0x702, 0x700});
  EXPECT_EQ(LabelOf(1), "DME 1-2ch\nDME 5-6ch");
  EXPECT_EQ(LabelOf(2), "DME 1-2ch\nDME 5-6ch");
  EXPECT_EQ(KnobWithId(1)->minimum, 101);
  TurnKnob(1, 101);
  TurnKnob(3, 5);
  TurnKnob(2, 111);
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED) << "Merge with a count of 5";
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Effect@Effect@Copy/Merge@Copy#DME1,101,105,DME1,111,false",
                                              "put Effect@Effect@Copy/Merge@Copy#DME5,101,105,DME5,111,false"}));
  // Merge takes a single register, so its command has no last register and no name flag.
  TurnKnob(3, 1);
  EXPECT_EQ(BT_GetInhibit(51), BT_RELEASED);
  TouchButton(51);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Effect@Effect@Copy/Merge@Merge#DME1,101,DME1,111",
                                              "put Effect@Effect@Copy/Merge@Merge#DME5,101,DME5,111"}));

  TouchButton(50);
  EXPECT_EQ(BT_GetState(50), BT_STATE_ON);
  Open(0x62230000);
  EXPECT_EQ(BT_GetState(50), BT_STATE_ON) << "one W/o Name for the effect copy pages";
  Open(kMove1xx);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Effect@Effect@Move@Move#DME1,101,101,DME1,111,true",
                                              "put Effect@Effect@Move@Move#DME5,101,101,DME5,111,true"}));

  // 161 is row 60, and 50 registers from there would pass the end. The destination is pulled back
  // to row 99 - 50 = 49, register 150.
  TurnKnob(2, 161);
  TurnKnob(3, 50);
  EXPECT_EQ(UserDmeWipeStates[0].destination_first, 49);
  EXPECT_EQ(KnobValue(2), 150);
  TouchAll(Effect199PairLists[1]);
  EXPECT_EQ(Marked(1), Rows(0, 98));
  EXPECT_EQ(Marked(2), Rows(0, 98));
  EXPECT_EQ(KnobValue(1), 101);
  EXPECT_EQ(KnobValue(2), 101);
  EXPECT_EQ(KnobValue(3), 99);

  Push(Stored("DME1", 103, "third"));
  EXPECT_EQ(CellOf(1, 1, 2), "third");
  EXPECT_EQ(CellOf(2, 1, 2), "third");
  TouchButton(2);
  ChooseInPane({});
  EXPECT_EQ(LabelOf(1), "Not\nSelected");
  EXPECT_EQ(LabelOf(2), "Not\nSelected");
  TouchButton(49);
  EXPECT_TRUE(Puts().empty()) << "no group, no command";
}

TEST_F(UserDmeWipe, SwapSendsOneCommandPerChosenGroup) {
  Open(0x62350000);  // Swap, 101-199
  TurnKnob(1, 101);
  TurnKnob(3, 2);
  TurnKnob(2, 150);
  Sent();
  TouchButton(49);
  std::vector<std::string> want;
  // No choice was made, so all four groups are in use and the commands follow group order.
  for (const char* group : {"DME1", "DME3", "DME5", "DME7"})
    want.push_back(std::string("put Effect@Effect@Swap@Swap#") + group + ",101,102," + group + ",150,false");
  EXPECT_EQ(Puts(), want);
}

TEST_F(UserDmeWipe, NoticesAndValuesOutsideTheFamilyChangeNothing) {
  EffectRegisterRow rows[DME_WIPE_REGISTERS] = {};
  // 201 belongs to the next family and 100 lies just below this one, so both give -1. 199 is the
  // last register and gives row 199 - 101 = 98. The shorter value after it has too few fields and
  // must leave row 98's name as it was.
  EXPECT_EQ(UserDmeWipe_ParseEntry(k1xx, "201,,x,,,", rows), -1);
  EXPECT_EQ(UserDmeWipe_ParseEntry(k1xx, "100,,x,,,", rows), -1);
  EXPECT_EQ(UserDmeWipe_ParseEntry(k1xx, "199,,last,,,", rows), 98);
  EXPECT_EQ(UserDmeWipe_ParseEntry(k1xx, "199,,five", rows), 0);
  EXPECT_STREQ(rows[98].name, "last");
  EXPECT_EQ(UserDmeWipe_OnRegister(k1xx, 0, 99), 0);
  EXPECT_EQ(UserDmeWipePair_OnRegister(k1xx, 0, -1), 0);
  for (uint32_t id : {kAttribute1xx, kLock1xx, kCopy1xx}) {
    SCOPED_TRACE(id);
    Open(id);
    Tick();
    // The screen is copied after a tick, so that drawing still pending from Open is not taken for
    // an effect of the notices. Valid rows are 0 to 98: -1 and 99 are the nearest indexes outside,
    // and 1 << 20 is far beyond.
    const std::vector<RgbColor> before = Snapshot();
    for (intptr_t index : {intptr_t{-1}, intptr_t{99}, intptr_t{1} << 20})
      DispatchMessage(LMSG_REGISTER, REGLIST_KIND_EFFECT_1XX, 0, index, 0);
    Tick();
    EXPECT_EQ(DiffCount(before, Snapshot()), 0);
  }
}

}  // namespace
