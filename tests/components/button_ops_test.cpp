// The operations pages call on single buttons: absent ids, inhibit and hiding with the selection,
// values set by the page with the Undecided mark, rebinding items, moved rectangles.
#include "components/button_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/devices.h"
#include "tests/components/button_support.h"

namespace {

using Lines = std::vector<std::string>;

constexpr uint32_t kPage = 0x11110000;
const KnobRecord kKnobs[] = {{1, "Gain", 2, 0, 100, "Test@Knob", 0}, {0, nullptr, 0, 0, 0, nullptr, 0}};

TEST_F(ButtonTest, AnAbsentIdChangesNothing) {
  const ButtonRecord table[] = {Row(1, "A", BT_TOGGLE, 100, 100, {"Test@A#"}), kTableEnd};
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);
  Report("Test@A", "true");
  EXPECT_EQ(BT_GetState(7), -1);
  EXPECT_EQ(BT_GetInhibit(7), -1);
  EXPECT_EQ(BT_IsOn(7), 0);
  EXPECT_EQ(BT_SetState(7, BT_STATE_OFF), -1);
  EXPECT_EQ(BT_ChangeItem(7, 0, "Test@B#"), -1);
  EXPECT_EQ(BT_AddItem(7, 0, "Test@B#"), -1);
  EXPECT_EQ(BT_SetInhibit(7, 1), 0);
  EXPECT_EQ(BT_SetHidden(7, 1), 0);
  EXPECT_EQ(BT_SetLabel(7, "X"), 0);
  EXPECT_EQ(BT_SetLabel(1, nullptr), -1);
  EXPECT_EQ(BT_SetValue(nullptr, 0), -1);
  EXPECT_EQ(BT_ChangeItem(1, 8, "Test@B#"), -1);
  EXPECT_EQ(BT_IsOn(1), 1);
  EXPECT_EQ(BT_GetInhibit(1), BT_RELEASED);
  EXPECT_TRUE(Sent().size() == 1u);  // the add of the create
}

TEST_F(ButtonTest, InhibitAndHidingWithTheSelection) {
  const ButtonRecord table[] = {
      Row(1, "Knobs", BT_TOGGLE, 100, 100, {"Test@K#"}, KnobTable(kKnobs)),
      Row(2, "Free", BT_TOGGLE, 200, 100, {"Test@F#"}, KNOB_SELECT_ONLY), kTableEnd};
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);

  // A hidden button released by BT_SetInhibit is shown and pressable.
  BT_SetHidden(1, 1);
  Sent();
  Touch(120, 120);
  EXPECT_TRUE(Only(Sent(), "put").empty());
  BT_SetInhibit(1, 0);
  EXPECT_EQ(BT_GetInhibit(1), BT_RELEASED);
  Touch(120, 120);
  EXPECT_EQ(Only(Sent(), "put"), (Lines{"put Test@K#true"}));

  // Greying the selected table-link button deselects it and empties the knob column.
  ASSERT_EQ(BT_GetSelected(), 1);
  PageCodeLog().clear();
  BT_SetInhibit(1, 1);
  EXPECT_EQ(BT_GetSelected(), -1);
  EXPECT_EQ(PageCodeOf(LMSG_KNOBCREATE).size(), 1u);

  // The selectable-without-knobs button stays selected when greyed, but not when hidden.
  Touch(220, 120);
  ASSERT_EQ(BT_GetSelected(), 2);
  BT_SetInhibit(2, 1);
  EXPECT_EQ(BT_GetSelected(), 2);
  BT_SetHidden(2, 1);
  EXPECT_EQ(BT_GetSelected(), -1);

  BT_SetInhibitAll(0);
  EXPECT_EQ(BT_GetInhibit(1), BT_RELEASED);
  EXPECT_EQ(BT_GetInhibit(2), BT_HIDDEN);
}

// Both forms hide and show alike; only BT_SetHidden redraws the other buttons and the group frames
// (also for an absent id), BT_SetHiddenQuick the button itself alone.
TEST_F(ButtonTest, SetHiddenRedrawsEverythingAndSetHiddenQuickOnlyItsButton) {
  const ButtonRecord table[] = {Row(1, "A", BT_TOGGLE, 100, 120, {"Test@A#"}, KNOB_SELECT_ONLY, 0, "Group"),
                                Row(2, "B", BT_TOGGLE, 300, 120, {"Test@B#"}), kTableEnd};
  using HideOp = int32_t (*)(int32_t, int32_t);
  struct Case {
    const char* name;
    HideOp op;
    int32_t id, on;
    int32_t inhibit;       // button 1's afterwards
    bool face_shown;       // button 1 is drawn (else the work area fills its place)
    RgbColor frame;        // the group frame's left line
    bool others_redrawn;   // the mark over button 2 is drawn over
  };
  constexpr RgbColor kMark = 0xFF00FF, kFrame = 0x3C5096, kWorkArea = 0x100E18;
  const Case cases[] = {
      {"hide", BT_SetHidden, 1, 1, BT_HIDDEN, false, kWorkArea, true},
      {"hide quick", BT_SetHiddenQuick, 1, 1, BT_HIDDEN, false, kMark, false},
      {"show", BT_SetHidden, 1, 0, BT_RELEASED, true, kFrame, true},
      {"show quick", BT_SetHiddenQuick, 1, 0, BT_RELEASED, true, kMark, false},
      {"absent", BT_SetHidden, 99, 1, BT_RELEASED, true, kFrame, true},
      {"absent quick", BT_SetHiddenQuick, 99, 1, BT_RELEASED, true, kMark, false},
  };
  constexpr int32_t kFrameX = 96, kFrameY = 150, kFaceX = 142, kFaceY = 150, kOtherX = 325, kOtherY = 175;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UsePage(kPage, {"M/E-1"}, table);
    Show(kPage);
    EXPECT_EQ(Probe(kFrameX, kFrameY), kFrame);
    if (!c.on) {
      BT_SetHidden(1, 1);
      Tick(0);
      EXPECT_EQ(Probe(kFrameX, kFrameY), kWorkArea);
    }
    BT_Select(1);
    Tick(0);
    Fill_Rect(kFrameX, kFrameY - 5, kFrameX, kFrameY + 5, kMark);
    Fill_Rect(kOtherX - 5, kOtherY - 5, kOtherX + 5, kOtherY + 5, kMark);
    EXPECT_EQ(c.op(c.id, c.on), 0);
    // The group frames' redraw clears their area and asks every button to draw at the next tick.
    Tick(0);
    Tick(0);
    EXPECT_EQ(BT_GetInhibit(1), c.inhibit);
    EXPECT_EQ(BT_GetSelected(), c.inhibit == BT_HIDDEN ? -1 : 1);
    EXPECT_EQ(Probe(kFaceX, kFaceY) != kWorkArea, c.face_shown);
    EXPECT_EQ(Probe(kFrameX, kFrameY), c.frame);
    EXPECT_EQ(Probe(kOtherX, kOtherY) != kMark, c.others_redrawn);
    // A hidden button takes no touch; a shown one does.
    Sent();
    Touch(kFaceX, kFaceY);
    EXPECT_EQ(Only(Sent(), "put"), c.inhibit == BT_HIDDEN ? Lines{} : Lines{"put Test@A#true"});
    Tick(200);
  }
}

TEST_F(ButtonTest, SetValueLightsAndMarksUndecided) {
  const ButtonRecord table[] = {Row(1, "Sel", BT_SELECT, 100, 100, {"Test@P#true"}), kTableEnd};
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);
  EXPECT_EQ(BT_SetValue("Test@P#true", 1), 0);
  Tick(10);
  EXPECT_EQ(BT_IsOn(1), 1);
  EXPECT_GT(CountColour(115, 150, 184, 165, 0xFFFF00), 0);
  EXPECT_EQ(Probe(102, 102), ImagePixel(IMG_TGL_p0o1, 2, 2));

  BT_SetValue("Test@P#false", 1);
  Tick(10);
  EXPECT_EQ(BT_GetState(1), BT_STATE_OFF);
  EXPECT_EQ(CountColour(115, 150, 184, 165, 0xFFFF00), 0);
}

// An update procedure that sets another button's value while the first call still walks the
// buttons.
int32_t NestingUpdate(Button& b, int32_t item, const char* path, const char* value) {
  BT_SetValue("Test@Other#x", 0);
  return BT_DefaultUpdate(b, item, path, value);
}

TEST_F(ButtonTest, NestedSetValueKeepsTheOuterText) {
  ButtonRecord first = Row(1, "A", BT_SELECT, 100, 100, {"Test@P#v"});
  first.procs.update = NestingUpdate;
  const ButtonRecord table[] = {first, Row(2, "B", BT_SELECT, 200, 100, {"Test@P#v"}),
                                Row(3, "C", BT_SELECT, 300, 100, {"Test@Other#x"}), kTableEnd};
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);
  BT_SetValue("Test@P#v", 0);
  EXPECT_EQ(BT_IsOn(1), 1);
  EXPECT_EQ(BT_IsOn(2), 1);
  EXPECT_EQ(BT_IsOn(3), 1);
}

TEST_F(ButtonTest, ChangeItemRemovesOnlyServerItems) {
  const ButtonRecord table[] = {Row(1, "A", BT_TOGGLE, 100, 100, {"LOCAL@Test@A#"}), kTableEnd};
  UsePages({{kPage, {"M/E-1", "Key1"}, table}, {0x11120000, {"M/E-1", "Key1"}, nullptr}});
  Show(kPage);
  EXPECT_TRUE(Only(Sent(), "add").empty());
  EXPECT_EQ(BT_ChangeItem(1, 0, "~2@Server#"), 0);
  EXPECT_EQ(Sent(), (Lines{"add M/E-1@Key1@Server"}));
  EXPECT_EQ(BT_GetState(1), BT_STATE_NONE);
  EXPECT_EQ(BT_ChangeItem(1, 0, "Test@Next#"), 0);
  EXPECT_EQ(Sent(), (Lines{"remove M/E-1@Key1@Server", "add Test@Next"}));
  Report("Test@Next", "true");
  EXPECT_EQ(BT_IsOn(1), 1);
  // What it is bound to now goes at the next create.
  Show(0x11120000);
  EXPECT_EQ(Only(Sent(), "remove"), (Lines{"remove Test@Next"}));
}

// The next create unsubscribes the buttons as page code left them: a rebinding clears the read
// flag, so what the button only read is removed with the rest; a button retyped to a local tab
// keeps its items; one retyped from a local tab gives its items up.
TEST_F(ButtonTest, TheNextCreateUnsubscribesTheButtonsAsTheyAreNow) {
  // The processed keys' Resizer toggle as the third row: item 1 (swmenu5 also item 0) only read.
  const ButtonRecord read_table[] = {Row(1, "X", BT_TOGGLE, 100, 100, {"Test@X#"}),
                                     Row(2, "Y", BT_TOGGLE, 200, 100, {"Test@Y#"}),
                                     Row(16, "Resizer", BT_TOGGLE, 300, 100, {"~3@Resizer#*", "~3@Rotation#"},
                                         KNOB_NONE, 2),
                                     kTableEnd};
  const ButtonRecord plain_table[] = {Row(1, "X", BT_TOGGLE, 100, 100, {"Test@X#"}),
                                      Row(2, "T", BT_LOCAL_TAB, 200, 100, {"Test@Tab#"}), kTableEnd};
  const struct {
    const char* what;
    const ButtonRecord* table;
    void (*change)();
    Lines removed;
  } cases[] = {
      {"rebound after being read", read_table, [] { BT_ChangeItem(16, 0, "Test@New#"); },
       {"remove Test@X", "remove Test@Y", "remove Test@New", "remove M/E-1@Key1@Processed Key@Rotation"}},
      {"retyped to a local tab", plain_table, [] { BT_SetType(1, BT_LOCAL_TAB); }, {}},
      {"retyped from a local tab", plain_table, [] { BT_SetType(2, BT_TOGGLE); },
       {"remove Test@X", "remove Test@Tab"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NewFrameMemoryMode = 1;
    UsePages({{kPage, {"M/E-1", "Key1", "Processed Key"}, c.table}, {0x11120000, {"M/E-1"}, nullptr}});
    Show(kPage);
    c.change();
    Sent();
    Show(0x11120000);
    EXPECT_EQ(Only(Sent(), "remove"), c.removed);
  }
}

// A rebound item is added only when it names a server item; what it adds goes at the next create.
TEST_F(ButtonTest, AddItemAddsOnlyServerPaths) {
  const ButtonRecord table[] = {Row(1, "A", BT_TOGGLE, 100, 100, {"Test@A#"}), kTableEnd};
  UsePages({{kPage, {"M/E-1"}, table}, {0x11120000, {"M/E-1"}, nullptr}});
  Show(kPage);
  Sent();
  const struct {
    const char* text;
    Lines sent;
  } cases[] = {
      {"LOCAL@Test@Own#x", {}},
      {"", {}},
      {"Test@Added#x", {"add Test@Added"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BT_AddItem(1, 1, c.text), 0) << c.text;
    EXPECT_EQ(Sent(), c.sent) << c.text;
  }
  Show(0x11120000);
  EXPECT_EQ(Only(Sent(), "remove"), (Lines{"remove Test@A", "remove Test@Added"}));
}

TEST_F(ButtonTest, MovedButtonsKeepTheCreateBoundingBox) {
  const ButtonRecord table[] = {Row(1, "A", BT_SELECT, 100, 100, {"Test@A#1"}),
                                Row(2, "B", BT_SELECT, 200, 100, {"Test@B#1"}), kTableEnd};
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);
  Sent();
  BT_SetRect(2, 400, 300, 484, 365);
  Touch(420, 320);
  EXPECT_TRUE(Only(Sent(), "put").empty());
  BT_SetRect(2, 150, 100, 234, 165);
  Touch(240, 120);
  Touch(160, 120);
  EXPECT_EQ(Only(Sent(), "put"), (Lines{"put Test@A#1", "put Test@B#1"}));
}

TEST_F(ButtonTest, LabelsGroupsTypesAndLinks) {
  const ButtonRecord table[] = {Row(1, "A", BT_TOGGLE, 100, 120, {"Test@A#"}), kTableEnd};
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);
  static const char kCaption[] = "Group";
  BT_SetGroup(1, kCaption);
  Tick(10);
  EXPECT_EQ(Probe(96, 150), 0x3C5096u);
  BT_SetType(1, BT_MOMENTARY);
  Sent();
  Touch(120, 140);
  EXPECT_EQ(Only(Sent(), "put"), (Lines{"put Test@A#true"}));
  BT_SetLink(1, KnobTable(kKnobs));
  PageCodeLog().clear();
  Pass(200);
  Touch(120, 140);
  EXPECT_EQ(BT_GetSelected(), 1);
  ASSERT_EQ(PageCodeOf(LMSG_KNOBCREATE).size(), 1u);
  EXPECT_EQ(PageCodeOf(LMSG_KNOBCREATE)[0].b, "A");
  BT_Select(-1);
  EXPECT_EQ(BT_GetSelected(), -1);
}

}  // namespace
