// The Key Snapshot Attribute page: the Recall Mode subscription of the current key (kept across a
// key chosen in its single-choice pane), the lamps lit by the server's values only, the Recall
// Mode commands, and the key the Lock page and the Attribute page share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pages/registers/snapshot_family_harness.h"

namespace {

using namespace snapshot_family_test;

using KeySnapshotAttribute = SnapshotFamilyTest;
constexpr char kMode[] = "Snapshot@Key Snapshot@Attribute@Recall Mode";

std::vector<std::string> ModeLines(const std::vector<std::string>& lines) { return Containing(lines, "Recall Mode"); }

TEST_F(KeySnapshotAttribute, RecallModeFollowsTheCurrentKeyAndTheServer) {
  Open(kKeyLock);
  ChooseRegions({0x23});
  Open(kKeyAttribute);
  EXPECT_EQ(LabelOf(1), "M/E2 Key3");
  EXPECT_EQ(ModeLines(Sent()), std::vector<std::string>{std::string("add ") + kMode + "#0000000000040000"});
  PickRegion(1, 0x08);
  EXPECT_EQ(LabelOf(1), "P/P Key8");
  EXPECT_EQ(ModeLines(Sent()), (std::vector<std::string>{std::string("remove ") + kMode + "#0000000000040000",
                                                          std::string("add ") + kMode + "#0000000000000080"}));

  Push(std::string(kMode) + "#0000000000000080,true,false,false");
  EXPECT_TRUE(Has(Handled(), "LOCAL@Key Snapshot@Attribute@Recall Mode@XPT#true"));
  EXPECT_TRUE(Has(Handled(), "LOCAL@Key Snapshot@Attribute@Recall Mode@Modifier#false"));
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);
  EXPECT_NE(BT_GetState(50), BT_STATE_ON);
  EXPECT_NE(BT_GetState(51), BT_STATE_ON);
  Handled().clear();
  Push({std::string(kMode) + "#0000000000040000,false,true,true", std::string(kMode) + "#0000000000000080,false,true",
        std::string(kMode) + "#0000000000000080,false,true,true,true"});
  EXPECT_TRUE(Containing(Handled(), "LOCAL@").empty()) << "another key's value or another field count";
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);

  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{std::string("put ") + kMode + "#0000000000000080,false,false,false"});
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON) << "the lamp waits for the server";
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{std::string("put ") + kMode + "#0000000000000080,true,false,true"});
  Push(std::string(kMode) + "#0000000000000080,false,true,false");
  EXPECT_NE(BT_GetState(49), BT_STATE_ON);
  EXPECT_EQ(BT_GetState(50), BT_STATE_ON);
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{std::string("put ") + kMode + "#0000000000000080,false,false,false"});

  // Recall, which no record carries, through the page's own item, with the mask of the keys chosen
  // in the Lock page's pane (the single-choice pick chose none).
  TurnKnob(1, 3);
  PostButton("LOCAL@Key Snapshot@Attribute@Recall Mode@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Key Snapshot@Attribute@Recall#0000000000040000, 3"});

  Open(kKeyRename);
  EXPECT_EQ(ModeLines(Sent()), std::vector<std::string>{std::string("remove ") + kMode + "#0000000000000080"});
}

// A pane result that is no key of the table keeps the key: its Recall Mode item is removed and
// added again.
TEST_F(KeySnapshotAttribute, APaneResultOfNoKeyKeepsTheKey) {
  Open(kKeyAttribute);
  PickRegion(1, 0x08);
  Sent();
  TouchButton(1);
  ASSERT_NE(TopPane(), nullptr);
  TopPane()->result = 0x160;  // the router's code
  Settle();
  ASSERT_EQ(TopPane(), nullptr);
  EXPECT_EQ(LabelOf(1), "P/P Key8");
  EXPECT_EQ(ModeLines(Sent()), (std::vector<std::string>{std::string("remove ") + kMode + "#0000000000000080",
                                                          std::string("add ") + kMode + "#0000000000000080"}));
}

TEST_F(KeySnapshotAttribute, TheLockPageTakesItsKeyFromTheMultipleChoiceStates) {
  Open(kKeyAttribute);
  EXPECT_EQ(LabelOf(1), "M/E1 Key1");
  EXPECT_EQ(Containing(Sent(), "@List"),
            std::vector<std::string>{"read Snapshot@Key Snapshot@Attribute@M/E-1@Key1@List"});
  PickRegion(1, 0x08);
  EXPECT_EQ(Containing(Sent(), "@List"), std::vector<std::string>{"read Snapshot@Key Snapshot@Attribute@P/P@Key8@List"});
  Push(Key("P/P@Key8", 2, "pp8two"));
  EXPECT_EQ(CellOf(1, 1, 1), "pp8two");
  TouchRow(KeySnapshotRenameLists[0], 1);
  EXPECT_EQ(KnobValue(1), 2);
  Tick();
  EXPECT_TRUE(ShowsText(320, 84, "2:  pp8two", 3, 0xB4FFC8, 2));
  EXPECT_TRUE(ShowsTextOver(build::FourMe ? 330 : 515, 133, "P/P Key", 2, 0xE48B1B, kStripGround));

  // The single-choice pick leaves kind 19's states: the Lock page's key is still M/E-1 Key1.
  Open(kKeyLock);
  EXPECT_EQ(LabelOf(1), "M/E1 Key1\netc...");
  EXPECT_EQ(CellOf(1, 1, 1), "");
  Open(kKeyAttribute);
  EXPECT_EQ(LabelOf(1), "M/E1 Key1");
  EXPECT_TRUE(Has(Sent(), std::string("add ") + kMode + "#0000000000000100"));
  EXPECT_EQ(KnobValue(1), 2) << "the family's first register";
}

}  // namespace
