// The WDR-6000 Key Deleg page (swmenu5) through the page engine and the scripted server: one keyer a
// button, the group lists and what Set and Default put.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_panel/modules_harness.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace modules_test;

constexpr uint32_t kKeyDeleg = 0x73210035;
const std::string kBase = Pgm("WDR-6000 Key Deleg@");

constexpr ModKeyBox ButtonBox(int32_t b) {
  return {122 + 60 * (b % 4), 117 + 106 * (b / 4), 168 + 60 * (b % 4), 163 + 106 * (b / 4)};
}
Face Unselected(int32_t b, const char* label) { return {ButtonBox(b), IMG_PSELs_off, ButtonBox(b), label, MODKEY_INK}; }
Face Selected(int32_t b, const char* label) {
  const ModKeyBox k = ButtonBox(b);
  return {k, IMG_PSELs_on, {k.x0 + 2, k.y0 + 2, k.x1, k.y1}, label, MODKEY_SELECTED_INK};
}

class KeyDeleg : public ModulePageTest {
 protected:
  void SetUp() override {
    ModulePageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "no such page in this build";
    PnlModelType = 8;
  }
};

TEST_F(KeyDeleg, AKeyerShowsOnOneButtonAndTheTouchedGroupsListSetsIt) {
  Show(kKeyDeleg);
  std::vector<std::string> adds;
  for (int32_t n = 0; n < 4; ++n)
    for (const char* group : {"M/E@", "P/P@"}) adds.push_back("add " + kBase + group + std::to_string(n));
  EXPECT_EQ(Adds("WDR-6000 Key Deleg@"), adds);

  // Default starts from the first M/E button with the KEY list.
  PostButton(51);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kBase + "M/E@Default#NO ASSIGN",
                                               "put " + kBase + "P/P@Default#NO ASSIGN"}));
  EXPECT_EQ(List_GetRowCount(1), 8);
  EXPECT_EQ(CellOf(1, 1, 0), "KEY1");

  Report(kBase + "M/E@0", "KEY3");
  Report(kBase + "M/E@2", "KEY3");
  EXPECT_TRUE(Shows(Unselected(2, "KEY3")));
  EXPECT_TRUE(Shows(Selected(0, "")));
  // No value name, or a button outside 0-3: nothing changes.
  Report({{kBase + "M/E@2", "XYZ"}, {kBase + "M/E@4", "KEY3"}, {kBase + "P/P@9", "DSK1"}});
  EXPECT_TRUE(Shows(Unselected(2, "KEY3")));
  Report({{kBase + "M/E@1", "NO ASSIGN"}, {kBase + "P/P@3", "DSK2"}});
  EXPECT_TRUE(Shows(Unselected(1, "")));
  EXPECT_TRUE(Shows(Unselected(7, "DSK2")));

  // P/P button 2: the DSK list at once, the selection at the next tick.
  Press(260, 240);
  EXPECT_EQ(CellOf(1, 1, 0), "DSK1");
  EXPECT_TRUE(Shows(Selected(0, "")));
  Tick();
  EXPECT_TRUE(Shows(Selected(6, "DSK3")));
  EXPECT_TRUE(Shows(Unselected(0, "")));
  Knob(1, 5);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "P/P@2#DSK5"});
  Settle();
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "P/P@2#NO ASSIGN"});

  Settle();
  TouchButton(51);
  EXPECT_EQ(Puts().size(), 2u);
  EXPECT_EQ(CellOf(1, 1, 0), "KEY1");
  EXPECT_TRUE(Shows(Selected(0, "")));
  EXPECT_TRUE(Shows(Unselected(6, "DSK3")));
}

// Each row of each group's list names its keyer, and Set puts that name.
TEST_F(KeyDeleg, SetPutsEveryNameOfEachGroupsList) {
  Show(kKeyDeleg);
  for (const char* group : {"M/E", "P/P"}) {
    SCOPED_TRACE(group);
    const bool pp = std::string(group) == "P/P";
    if (pp) {
      Press(260, 240);
      Tick();
    }
    ASSERT_EQ(List_GetRowCount(1), 8);
    for (int32_t v = 1; v <= 8; ++v) {
      const std::string name = (pp ? "DSK" : "KEY") + std::to_string(v);
      EXPECT_EQ(CellOf(1, 1, v - 1), name);
      Knob(1, v);
      Sent();
      TouchButton(49);
      EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + group + (pp ? "@2#" : "@0#") + name});
      Settle();
    }
  }
}

// Each group's list keeps its own row, and Set puts the row of the selected button's group.
TEST_F(KeyDeleg, EachGroupKeepsItsListRowForSet) {
  Show(kKeyDeleg);
  PostButton(51);  // the first M/E button and the KEY list
  Knob(1, 6);
  Press(260, 240);  // P/P button 2
  Tick();
  EXPECT_EQ(CellOf(1, 1, 0), "DSK1");
  Knob(1, 3);
  Press(140, 140);  // back to M/E button 0: the KEY list at its row
  Tick();
  EXPECT_EQ(CellOf(1, 1, 0), "KEY1");
  EXPECT_EQ(List_GetCurrentRow(1), 5);
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->value, 6);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "M/E@0#KEY6"});
  Settle();
  Press(260, 240);
  Tick();
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "P/P@2#DSK3"});
}

TEST_F(KeyDeleg, TheLockedPageGreysSetClearDefaultAndTakesNoTouch) {
  Show(kKeyDeleg);
  PostButton(51);  // the first M/E button and the KEY list
  ScopedSetupLock lock(kKeyDeleg);
  Show(kKeyDeleg);
  EXPECT_EQ(GreyedOf({49, 50, 51}), (std::vector<int32_t>{49, 50, 51}));
  Sent();
  for (int32_t id : {49, 50, 51}) PostButton(id);
  EXPECT_TRUE(Puts().empty());
  Press(260, 240);  // P/P button 2
  Tick();
  EXPECT_EQ(CellOf(1, 1, 0), "KEY1");
  EXPECT_TRUE(ShowsImage(ButtonBox(0).x0, ButtonBox(0).y0, IMG_PSELs_on));
  EXPECT_TRUE(ShowsImage(ButtonBox(6).x0, ButtonBox(6).y0, IMG_PSELs_off));
}

}  // namespace
