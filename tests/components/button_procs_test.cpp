// The class procedure variants: key priority, the version gate, the condition rules of the key,
// DME and Global Effect buttons, corner pinning and split knobs, M/E jumps, region pull-downs and
// the drawing variants.
#include "components/button_procs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/settings.h"
#include "kit/boxes.h"
#include "kit/text.h"
#include "pages/effect/dme_spot_lighting.h"
#include "tests/components/button_support.h"
#include "tests/components/frame_support.h"

namespace {

using Lines = std::vector<std::string>;

// The same id appears as the unshifted jump target in MeJumpAddsTheBankOffsetOnly, where bank
// M/E-1 adds nothing to it.
constexpr uint32_t kPage = 0x11730000;
// The page the variant tests show; only its title counts.
constexpr uint32_t kAnyPage = 0x11120000;

// Takes the row by value and returns the changed copy, so it can wrap Row() inside a table
// initializer. It replaces the whole set of procedures that Row() filled in with BT_GENERIC.
ButtonRecord WithProcs(ButtonRecord r, ButtonClassProcs procs) {
  r.procs = procs;
  return r;
}

// ---- Key priority ---------------------------------------------------------------------------------

class KeyPriorityTest : public ButtonTest {
 protected:
  // The 16 buttons 16 x position + key, and a button at position 5 (id 80).
  void UseTable(ButtonClassProcs procs, const char* bank = "M/E-1") {
    // The installed page record keeps the bare pointer rows_.data(), and each row keeps the
    // c_str() of its label. The rows are therefore complete before UsePage() runs; adding a row
    // afterwards could move them away from under the page.
    rows_.clear();
    for (int32_t pos = 1; pos <= 4; ++pos)
      for (int32_t key = 1; key <= 4; ++key) {
        // The index runs from 1 * 4 + 1 = 5 to 4 * 4 + 4 = 20, inside the 24 entries. The array
        // never grows, so the c_str() pointers taken for the rows stay valid.
        labels_[pos * 4 + key] = "Key" + std::to_string(key);
        rows_.push_back(WithProcs(Row(16 * pos + key, labels_[pos * 4 + key].c_str(), BT_TOGGLE,
                                      100 + (key - 1) * 98, 100 + (pos - 1) * 88, {"Test@Priority#*"}),
                                  procs));
      }
    // Id 80 is 16 * 5 + 0: a position past the four real ones, with the same item path. It serves
    // as the stray lit button in the first test.
    rows_.push_back(WithProcs(Row(80, "Five", BT_TOGGLE, 500, 100, {"Test@Priority#*"}), procs));
    // The zero row ends the table and has to stay last.
    rows_.push_back(kTableEnd);
    UsePage(kPage, {bank, "Misc", "Key Priority"}, rows_.data());
    Show(kPage);
    // Drops the lines that building the page sent, so that the next Sent() returns what the test's
    // own press caused.
    Sent();
  }
  // Touches ten pixels inside the top left corner of a key, with the same spacing as UseTable().
  // Press(1, 3) lands on (306, 110), inside the key that starts at (296, 100).
  void Press(int32_t pos, int32_t key) { Touch(100 + (key - 1) * 98 + 10, 100 + (pos - 1) * 88 + 10); }

  // Members rather than locals of UseTable(), because the shown page goes on pointing into both
  // after that method returns.
  std::vector<ButtonRecord> rows_;
  std::string labels_[24];
};

// The two sets share their drawing and differ in press and update, which have to agree on where
// the four digits stand in the value: in front of the other group here, behind it in kPriority2.
constexpr ButtonClassProcs kPriority1 = {BT_PressKeyPriority, BT_DrawKeyPriority, BT_UpdateKeyPriority};
constexpr ButtonClassProcs kPriority2 = {BT_PressKeyPriority2, BT_DrawKeyPriority, BT_UpdateKeyPriority2};

// Digit n of the value is the position of key n, so "2,3,1,4" puts key 1 second, key 2 third and
// key 3 first. A press gives the key its new position, closes the gap it left and passes the other
// group's text through unchanged.
TEST_F(KeyPriorityTest, PressMovesTheKeyAndShiftsTheOthers) {
  UseTable(kPriority1);
  Report("Test@Priority", "1,2,3,4,ABCDEFG");
  for (int32_t key = 1; key <= 4; ++key) EXPECT_EQ(BT_IsOn(16 * key + key), 1) << key;
  EXPECT_EQ(BT_IsOn(16 + 2), 0);

  // Key 3 goes from position 3 to 1, so keys 1 and 2 each move back by one and key 4 stays:
  // 1,2,3,4 becomes 2,3,1,4.
  Press(1, 3);
  EXPECT_EQ(Only(Sent(), "put"), (Lines{"put Test@Priority#2,3,1,4,ABCDEFG"}));

  // A lit button beyond the four positions takes no part.
  EXPECT_EQ(BT_SetState(80, BT_STATE_ON), 0);
  // The result is the same as before because a press sends the new order without relighting the
  // keys. The lit buttons still show the reported 1,2,3,4 until the server reports something else.
  Press(1, 3);
  EXPECT_EQ(Only(Sent(), "put"), (Lines{"put Test@Priority#2,3,1,4,ABCDEFG"}));

  // Again counted from the reported 1,2,3,4: key 1 goes to position 4 and keys 2, 3 and 4 move up
  // to 1, 2 and 3. Had the earlier presses changed the lit keys, the result would be 4,2,1,3.
  Press(4, 1);
  EXPECT_EQ(Only(Sent(), "put"), (Lines{"put Test@Priority#4,1,2,3,ABCDEFG"}));
}

TEST_F(KeyPriorityTest, ShortValues) {
  UseTable(kPriority1);
  // Exactly seven characters is the shortest value accepted. There is no second group to pass on,
  // yet the line sent still carries the comma before it and so ends in "4,".
  Report("Test@Priority", "1,2,3,4");
  Press(1, 3);
  EXPECT_EQ(Only(Sent(), "put"), (Lines{"put Test@Priority#2,3,1,4,"}));

  // Shorter than 7 characters: no button changes.
  Report("Test@Priority", "4,3");
  // The lit keys are still those of the earlier 1,2,3,4; a value that is too short neither moves
  // nor clears them.
  for (int32_t key = 1; key <= 4; ++key) EXPECT_EQ(BT_IsOn(16 * key + key), 1) << key;
}

TEST_F(KeyPriorityTest, AKeyNoLitButtonHoldsKeepsItsReceivedPosition) {
  UseTable(kPriority1);
  // Keys 3 and 4 both claim position 3 and nobody holds position 4. Key 1 is pressed where it
  // already stands, so nothing shifts and the duplicate digit goes back as it came.
  Report("Test@Priority", "1,2,3,3,ABCDEFG");
  Press(1, 1);
  EXPECT_EQ(Only(Sent(), "put"), (Lines{"put Test@Priority#1,2,3,3,ABCDEFG"}));
}

TEST_F(KeyPriorityTest, SecondTableKeepsTheFirstGroupInFront) {
  UseTable(kPriority2);
  // Here the seven characters of the other group come first and this table's digits start after
  // the comma that follows them. The press has to rewrite the tail and leave the head alone.
  Report("Test@Priority", "ABCDEFG,1,2,3,4");
  for (int32_t key = 1; key <= 4; ++key) EXPECT_EQ(BT_IsOn(16 * key + key), 1) << key;
  Press(1, 3);
  EXPECT_EQ(Only(Sent(), "put"), (Lines{"put Test@Priority#ABCDEFG,2,3,1,4"}));
}

// The rows still carry the labels "Key1" to "Key4"; the bank name in the page title is what makes
// the drawing write "DSK" and the key number instead.
TEST_F(KeyPriorityTest, PgmPstLabelsAreDsks) {
  UseTable(kPriority1, "PGM/PST");
  Report("Test@Priority", "1,2,3,4,1,2,3,4");
  Tick(10);
  // Key 2 at position 1 is off: white "DSK2" on the toggle image.
  const std::vector<RgbColor> shown = Snapshot();
  // Paints the expected key over the live screen and compares with the snapshot taken before. If
  // the program had drawn it the same way, painting it again changes no pixel. Key 2 at position 1
  // starts at x = 100 + 98 = 198.
  Blit_Surface(198, 100, Graphics_Image(IMG_TGL_p0o0));
  Draw_Text(208, 112, "DSK2", 3, 0xFFFFFF);
  ScreenRect box;
  EXPECT_EQ(DiffCount(shown, Snapshot(), &box), 0);
}

// ---- The version gate -----------------------------------------------------------------------------

TEST_F(ButtonTest, NextVersionGatesTheGpiOutputButtons) {
  // The update is the generic one, so the greying checked below has to come from the gated press
  // or draw.
  constexpr ButtonClassProcs kGated = {BT_PressIfNextVersion, BT_DrawIfNextVersion, BT_DefaultUpdate};
  const ButtonRecord table[] = {WithProcs(Row(1, "Test\nFire", BT_MOMENTARY, 100, 100, {"Test@Fire#"}), kGated),
                                kTableEnd};
  ScopedWorkDir dir;
  for (const char* version : {"1", "2"}) {
    WriteFile(dir.Path() + "/md2.ini", std::string("NextVersion=") + version + "\n");
    // The capture keeps what Ini_Load() prints out of the test log; the text itself is thrown
    // away.
    testing::internal::CaptureStdout();
    Ini_Load();
    testing::internal::GetCapturedStdout();
    // The page is built again after each load of the settings, so the key starts without the
    // hidden or greyed state of the previous round.
    UsePage(kAnyPage, {"Engineering Setup", "DME", "Device Interface"}, table);
    Show(kAnyPage);
    Sent();
    Touch(120, 120);
    const bool open = version[0] == '2';
    EXPECT_EQ(BT_GetInhibit(1), open ? BT_RELEASED : BT_GREYED) << version;
    EXPECT_EQ(ShowsImage(100, 100, IMG_EXE_dis), !open) << version;
    // A closed gate must also swallow the press: with version 1 the touch may send no put line at
    // all.
    EXPECT_EQ(Only(Sent(), "put"), open ? Lines{"put Test@Fire#true"} : Lines{}) << version;
    // The gate greys a key but does not bring back one that the page has hidden.
    BT_SetHidden(1, 1);
    Tick(0);
    Tick(0);
    EXPECT_EQ(BT_GetInhibit(1), BT_HIDDEN) << version;
    // The whole face of the key has to be one plain colour, so nothing of the hidden key may be
    // left on the screen, not even its greyed image.
    EXPECT_EQ(CountOther(100, 100, 184, 165, 0x100E18), 0) << version;
  }
}

// ---- Condition rules ------------------------------------------------------------------------------

constexpr ButtonClassProcs WithUpdate(ButtonUpdateProc update) {
  // Swaps in the update alone, so the tests below exercise one condition rule with the generic
  // press and draw around it.
  return {BT_DefaultPress, BT_DefaultDraw, update};
}

// In each rule mN stands for "item N has its wanted value", and a rule that holds greys the key
// unless its text says otherwise. An expected 1 means greyed, 0 released.
TEST_F(ButtonTest, ConditionRulesOfTheVariants) {
  struct Step {
    // Values reported together before one check. Those a step does not name keep what an earlier
    // step gave them: the third key drop step sends C3 alone and greys the key because C2 is still
    // "y" from the second.
    std::vector<std::pair<std::string, std::string>> values;
    int32_t inhibit;
  };
  struct Case {
    const char* what;
    ButtonUpdateProc update;
    std::vector<Step> steps;
  } cases[] = {
      {"key drop: m1, or m2 and m3, or m4", BT_UpdateKeyDrop,
       {{{{"Test@C1", "y"}}, 1}, {{{"Test@C1", "n"}, {"Test@C2", "y"}}, 0}, {{{"Test@C3", "y"}}, 1},
        {{{"Test@C2", "n"}, {"Test@C3", "n"}, {"Test@C4", "y"}}, 1}}},
      {"matte adjust: m1 and (m2 or m3) and (m4 or m5)", BT_UpdateMatteAdjust,
       {{{{"Test@C1", "y"}, {"Test@C3", "y"}}, 0}, {{{"Test@C5", "y"}}, 1}, {{{"Test@C1", "n"}}, 0}}},
      {"graphic: m1 and m2", BT_UpdateGraphic,
       {{{{"Test@C1", "y"}}, 0}, {{{"Test@C2", "y"}}, 1}, {{{"Test@C2", "n"}}, 0}}},
      {"key edge: chroma key with an edge", BT_UpdateKeyEdge,
       {{{{"Test@C1", "true"}}, 0}, {{{"Test@C2", "Chroma"}}, 1}, {{{"Test@C1", "false"}}, 0}}},
      {"light pattern: released only for a bar without a pattern", BT_UpdateLightPattern,
       {{{{"Test@C1", "true"}}, 1}, {{{"Test@C2", "null"}}, 0}, {{{"Test@C2", "x"}}, 1}}},
      {"DME wipe position", BT_UpdateDmeWipePosition,
       {{{{"Test@C1", "1031"}}, 0}, {{{"Test@C1", "1030"}}, 1}, {{{"Test@C1", "7205"}}, 0},
        {{{"Test@C1", "1394"}}, 0}, {{{"Test@C1", "1395"}}, 1}, {{{"Test@C1", "7201"}}, 0},
        {{{"Test@C1", "7200"}}, 1}, {{{"Test@C1", "7000"}}, 1}, {{{"Test@C1", "7031"}}, 0}}},
      {"DME wipe size", BT_UpdateDmeWipeSize,
       {{{{"Test@C1", "1031"}}, 1}, {{{"Test@C1", "1222"}}, 0}, {{{"Test@C1", "1999"}}, 0}}},
      {"DME wipe adjust: m1 and m2", BT_UpdateDmeWipeAdjust,
       {{{{"Test@C1", "y"}, {"Test@C2", "y"}}, 1}, {{{"Test@C2", "n"}}, 0}}},
      {"freeze timing: item 3 true", BT_UpdateFreezeTiming,
       {{{{"Test@C3", "true"}}, 1}, {{{"Test@C3", "false"}}, 0}}},
  };
  // The wipe numbers sit on both sides of the limits: for the position, 1030 greys and 1031
  // releases, 1394 releases and 1395 greys, 7200 greys and 7201 releases. Moving a limit by one
  // breaks a step.
  for (const Case& c : cases) {
    // Each case gets a fresh page, so no value from the previous rule remains. The edge, pattern,
    // freeze and wipe number rules compare the received text itself, which is why their steps send
    // words or numbers other than the "y" in the items.
    const ButtonRecord table[] = {
        WithProcs(Row(1, "V", BT_TOGGLE, 100, 100,
                      {"Test@Lit#", "Test@C1#y", "Test@C2#y", "Test@C3#y", "Test@C4#y", "Test@C5#y"}),
                  WithUpdate(c.update)),
        kTableEnd};
    UsePage(0x11120000, {"M/E-1", "Key1", "Edge"}, table);
    Show(0x11120000);
    int n = 0;
    for (const Step& s : c.steps) {
      Report(s.values);
      EXPECT_EQ(BT_GetInhibit(1), s.inhibit) << c.what << " step " << n;
      ++n;
    }
    // Item 0 stays generic, except for the DME Wipe Adjust jump.
    Report("Test@Lit", "true");
    // Reporting item 0 checks that a special update still lights the key the generic way;
    // BT_UpdateDmeWipeAdjust is the one rule here that leaves it dark.
    EXPECT_EQ(BT_IsOn(1), c.update == BT_UpdateDmeWipeAdjust ? 0 : 1) << c.what;
  }
}

// The freeze timing buttons follow the reference DME: its model and its mode.
TEST_F(ButtonTest, FreezeTimingGreysByTheReferenceDmesModelAndMode) {
  // The reference, model and mode are program globals that outlive this test, so they are saved
  // here and put back at the end.
  const int32_t kept_model = GL_DmeModel[0], kept_mode = DmeMode[0], kept_ref = SYS_DMEReference;
  const ButtonRecord table[] = {
      WithProcs(Row(1, "Frame", BT_SELECT, 100, 100, {"Test@Freeze#Frame", "Test@C1#y", "Test@C2#y", "Test@C3#y"}),
                WithUpdate(BT_UpdateFreezeTiming)),
      kTableEnd};
  UsePage(kAnyPage, {"DME", "Video Modify", "Freeze"}, table);
  Show(kAnyPage);
  // With this reference the update looks at entry 0 of both arrays, the entry that the loop fills
  // in.
  SYS_DMEReference = 0x01;
  struct Case {
    int32_t model, mode, inhibit;
  };
  // Model 2 is the model of bits 4; model 7 is swmenu4's model of bits 128 (swmenu5's of bits 32),
  // which greys the timing in modes 3 and 5 there only.
  const int32_t bits128 = build::FourMe ? BT_GREYED : BT_RELEASED;
  for (const Case& c : {Case{2, 3, BT_GREYED}, Case{2, 5, BT_GREYED}, Case{2, 4, BT_RELEASED},
                        Case{2, 6, BT_RELEASED}, Case{7, 4, BT_RELEASED}, Case{7, 3, bits128},
                        Case{7, 6, BT_RELEASED}, Case{7, 5, bits128}}) {
    GL_DmeModel[0] = c.model;
    DmeMode[0] = c.mode;
    // The model and mode are set directly, so a report is needed to make the update look at them.
    // Neither "a" nor "b" is the "y" that item 1 asks for, so the expected greying comes from the
    // model and mode.
    Report("Test@C1", c.mode % 2 ? "a" : "b");
    EXPECT_EQ(BT_GetInhibit(1), c.inhibit) << "model " << c.model << " mode " << c.mode;
  }
  GL_DmeModel[0] = kept_model;
  DmeMode[0] = kept_mode;
  SYS_DMEReference = kept_ref;
}

// The button learns its group from the channel named in its path, not from the page title: the
// title says Ch1-Ch4, yet the rows naming Ch5 and Ch8 follow channels 5 to 8.
TEST_F(ButtonTest, ShadowSourceFollowsTheCombineGroup) {
  const ButtonRecord table[] = {
      WithProcs(Row(1, "Video", BT_SELECT, 100, 100,
                    {"Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow Source#Video", "Test@C1#y", "Test@C2#y"}),
                WithUpdate(BT_UpdateShadowSource)),
      WithProcs(Row(2, "Video", BT_SELECT, 200, 100,
                    {"Global Effect@Ch5-Ch8@Shadow@Ch5 Shadow Source#Video", "Test@C1#y", "Test@C2#y"}),
                WithUpdate(BT_UpdateShadowSource)),
      // A path that names Ch8 alone belongs to the second group too.
      WithProcs(Row(3, "Video", BT_SELECT, 300, 100, {"Global Effect@Shadow@Ch8 Source#Video", "Test@C1#y", "Test@C2#y"}),
                WithUpdate(BT_UpdateShadowSource)),
      kTableEnd};
  UsePage(kAnyPage, {"Global Effect", "Ch1-Ch4", "Shadow"}, table);
  Show(kAnyPage);
  // Channels 2-4 combined, 6-8 not: the first group needs both conditions, the second one.
  for (int ch = 0; ch < GLOBAL_EFFECT_CHANNELS; ++ch) GlobalEffectCombine[ch] = ch >= 1 && ch <= 3;
  // One condition is enough for the rows of channels 5 to 8, whose channels are not combined; the
  // Ch1 row stays released until the second condition holds as well.
  Report("Test@C1", "y");
  EXPECT_EQ(BT_GetInhibit(1), BT_RELEASED);
  EXPECT_EQ(BT_GetInhibit(2), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(3), BT_GREYED);
  Report("Test@C2", "y");
  EXPECT_EQ(BT_GetInhibit(1), BT_GREYED);
}

// ---- Knob-building presses and updates ------------------------------------------------------------

struct ShownKnob {
  std::string label;
  double minimum, maximum;
};
// Copies the column into plain values, so a result stays readable after a later report rebuilds
// the knobs. The column ends at the first knob with id -1, and a missing label is read as an empty
// text.
std::vector<ShownKnob> Knobs() {
  std::vector<ShownKnob> out;
  for (const KnobObject& k : NBObjects) {
    if (k.id == -1) break;
    out.push_back({k.label ? k.label : "", k.minimum, k.maximum});
  }
  return out;
}

// Two values decide the column: pinning must be on, and the selected corner says which knobs are
// built. A report of either one rebuilds it without a touch.
TEST_F(ButtonTest, CornerPinningBuildsItsColumnByCorner) {
  constexpr ButtonClassProcs kCorner = WithUpdate(BT_UpdateCornerPinning);
  const ButtonRecord table[] = {
      WithProcs(Row(17, "Corner\nPinning", BT_TOGGLE, 100, 100, {"Test@Pinning#"}), kCorner),
      WithProcs(Row(33, "Top\nLeft", BT_SELECT, 200, 100, {"Test@Corner#TopLeft"}), kCorner),
      WithProcs(Row(51, "All", BT_SELECT, 300, 100, {"Test@Corner#All"}), kCorner),
      WithProcs(Row(50, "Bottom\nRight", BT_SELECT, 400, 100, {"Test@Corner#BottomRight"}), kCorner),
      kTableEnd};
  UsePage(kAnyPage, {"DME", "Non-Linear/Corner Pin", "Corner Pinning"}, table);
  Show(kAnyPage);
  // The limits checked below, -8 for Pos X and 6 for the second knob, belong to these two
  // settings. They are set before the reports because the update builds the knobs while a report
  // is handled.
  DmeRefIsHd = 0;
  DmeRefAspect = 0;
  PageCodeLog().clear();
  Report("Test@Pinning", "true");
  Report("Test@Corner", "TopLeft");
  auto knobs = Knobs();
  // Has to stop the test when it fails, since the lines below index four knobs.
  ASSERT_EQ(knobs.size(), 4u);
  EXPECT_EQ(knobs[0].label, "Pos X");
  EXPECT_EQ(knobs[0].minimum, -8);
  EXPECT_EQ(knobs[1].maximum, 6);
  EXPECT_EQ(knobs[2].label, "Density");
  EXPECT_EQ(knobs[3].label, "Zoom");
  EXPECT_EQ(knobs[3].minimum, 1);
  EXPECT_EQ(knobs[3].maximum, 16);
  Report("Test@Corner", "BottomRight");
  // The item name after the last '@' shows which corner the knob controls. The labels are alike
  // for each corner, so they could not tell a column left over from TopLeft.
  const std::string pos_x = NBObjects[0].path;
  EXPECT_EQ(pos_x.substr(pos_x.rfind('@') + 1), "BottomRightPosX");
  EXPECT_EQ(Knobs().size(), 4u);
  // The title given to the knob column is the label of the pinning button, line break included,
  // not that of the corner.
  EXPECT_EQ(PageCodeOf(LMSG_KNOBCREATE).back().b, "Corner\nPinning");

  // The All corner has no zoom.
  Report("Test@Corner", "All");
  EXPECT_EQ(Knobs().size(), 3u);

  PageCodeLog().clear();
  // The corner is still All at this point; switching pinning off empties the column by itself.
  Report("Test@Pinning", "false");
  EXPECT_TRUE(Knobs().empty());
}

// A press on a mode key does its normal put in any case, but builds knobs only while the Split
// button is the selected one. V opens the Page Turn column and H the Roll column.
TEST_F(ButtonTest, SplitModeBuildsThePageTurnKnobsWhileSplitIsSelected) {
  const ButtonRecord table[] = {
      Row(17, "Split", BT_TOGGLE, 100, 100, {"Test@Split#"}, KNOB_SELECT_ONLY),
      WithProcs(Row(18, "V", BT_SELECT, 200, 100, {"Test@Split Mode#V"}),
                {BT_PressPageTurnSplit, BT_DefaultDraw, BT_DefaultUpdate}),
      WithProcs(Row(19, "H", BT_SELECT, 300, 100, {"Test@Roll Mode#H"}),
                {BT_PressRollSplit, BT_DefaultDraw, BT_DefaultUpdate}),
      kTableEnd};
  UsePage(kAnyPage, {"DME", "Non-Linear/Corner Pin", "Page Turn"}, table);
  Show(kAnyPage);
  PageCodeLog().clear();
  // The mode key is touched before Split is selected: the value goes out and no knob column is
  // created.
  Touch(220, 120);
  EXPECT_TRUE(PageCodeOf(LMSG_KNOBCREATE).empty());
  EXPECT_EQ(Only(Sent(), "put"), (Lines{"put Test@Split Mode#V"}));

  Touch(120, 120);
  // The rest of the test depends on this selection, so it stops here if the touch did not select
  // Split.
  ASSERT_EQ(BT_GetSelected(), 17);
  Touch(220, 120);
  auto knobs = Knobs();
  ASSERT_EQ(knobs.size(), 3u);
  // The third knob is where the two columns differ: -0.5 to 0 for the page turn, while its lower
  // limit is -8 for the roll.
  EXPECT_EQ(knobs[2].minimum, -0.5);
  EXPECT_EQ(knobs[2].maximum, 0);
  EXPECT_EQ(PageCodeOf(LMSG_KNOBCREATE).back().b, "Page Turn");

  Report("Test@Roll Mode", "H");
  // Split is not touched again; the selection made above still counts after the V key was pressed.
  Touch(320, 120);
  knobs = Knobs();
  ASSERT_EQ(knobs.size(), 3u);
  EXPECT_EQ(knobs[2].minimum, -8);
  EXPECT_EQ(PageCodeOf(LMSG_KNOBCREATE).back().b, "Roll");
}

// ---- Jumps and pull-downs -----------------------------------------------------------------------

TEST_F(ButtonTest, MeJumpAddsTheBankOffsetOnly) {
  // The items hold target page ids as hexadecimal text, written for bank M/E-1. The press adds an
  // offset taken from the bank name in the page title.
  const ButtonRecord table[] = {
      WithProcs(Row(37, "Key\nPriority", BT_JUMP, 100, 100, {"#11730000"}),
                {BT_PressMeJump, BT_DefaultDraw, BT_DefaultUpdate}),
      WithProcs(Row(38, "Pattern\nSelect", BT_JUMP, 200, 100, {"#11160002"}),
                {BT_PressMeJump2, BT_DefaultDraw, BT_DefaultUpdate}),
      kTableEnd};
  const std::pair<const char*, uint32_t> banks[] = {
      {"M/E-1", 0x11730000}, {"M/E-3", 0x13730000}, {"M/E-4", 0x81730000}, {"PGM/PST", 0x14730000},
      // swmenu4 has no fifth bank: its name offsets nothing.
      {"M/E-5", build::FourMe ? 0x11730000u : 0x82730000u}};
  for (const auto& bank : banks) {
    UsePage(kAnyPage, {bank.first, "Key2", "Type"}, table);
    Show(kAnyPage);
    // Cleared for each bank, so that a press which requests nothing cannot pass with the id left
    // by the one before.
    RequestedPageId = 0;
    Touch(120, 120);
    EXPECT_EQ(RequestedPageId, bank.second) << bank.first;
    Touch(220, 120);
    // Takes the bank's offset from the first target and applies it to the second. For M/E-3 it is
    // 0x13730000 - 0x11730000 = 0x02000000, so the jump goes to 0x13160002.
    EXPECT_EQ(RequestedPageId, bank.second - 0x11730000 + 0x11160002) << bank.first;
  }
}

TEST_F(ButtonTest, RegionPulldownOnlyRefreshes) {
  const ButtonRecord table[] = {
      WithProcs(Row(1, "Region", BT_LOCAL_TAB, 100, 100, {"LOCAL@Effect@Attribute@Region#*"}), BT_REGION_KEY_PROCS),
      kTableEnd};
  UsePage(kAnyPage, {"Effect", "Attribute"}, table);
  Show(kAnyPage);
  // Show() has already run the page code, so its entries must go before the exact counts below.
  PageCodeLog().clear();
  Touch(120, 120);
  EXPECT_EQ(PageCodeOf(MSG_TICK).size(), 1u);
  // The path ends in plain "Region", which is not one of the pull-down names, so no box may open;
  // the press ends in a redraw pass and one selection message to the page code.
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(PageCodeOf(LMSG_BTNSEL).size(), 1u);
  Tick(10);
  EXPECT_TRUE(ShowsImage(100, 100, IMG_TAB_p1));
}

// The region tab's update does nothing: a value of its condition item neither greys it nor asks
// for a redraw, where the generic update greys a tab of the same items.
TEST_F(ButtonTest, TheRegionTabIgnoresItsItemValues) {
  // Both tabs have the same items and differ in their procedures. The generic one is the
  // counter-check: it proves that the value did arrive and would grey a tab that listens.
  const ButtonRecord table[] = {
      WithProcs(Row(1, "Region", BT_LOCAL_TAB, 100, 100, {"LOCAL@Effect@Attribute@Region#*", "Test@Cond#true"}),
                BT_REGION_KEY_PROCS),
      Row(2, "Region", BT_LOCAL_TAB, 200, 100, {"LOCAL@Effect@Attribute@Region#*", "Test@Cond#true"}), kTableEnd};
  UsePage(kAnyPage, {"Effect", "Attribute"}, table);
  Show(kAnyPage);
  Tick(10);
  const std::vector<RgbColor> before = Snapshot();
  const char* path = "Test@Cond";
  // Hands the item straight to the dispatcher with its path checksum, instead of going through the
  // scripted server.
  DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>("true"), Path_Checksum(path), 0);
  Tick(10);
  EXPECT_EQ(BT_GetInhibit(1), 0);
  EXPECT_EQ(BT_GetInhibit(2), BT_GREYED);
  ScreenRect changed{};
  EXPECT_GT(DiffCount(before, Snapshot(), &changed), 0);
  // Something must have changed, and nothing left of x = 200. The region tab ends at 184, so the
  // change belongs to the generic tab alone.
  EXPECT_GE(changed.x0, 200);
}

// A button named after a pull-down opens that pull-down's grid, centred, with its first entry.
TEST_F(ButtonTest, EachPulldownOpensItsGrid) {
  // The name that picks the grid is the item path in front of '#'; the label is "Region" in each
  // case.
  struct Case {
    const char* name;
    int32_t columns, rows;
    const char* first;
  };
  for (const Case& c : {Case{"Storage L", 1, 2, "HDD"}, Case{"Storage R", 1, 2, "HDD"},
                        Case{"Directory L", 1, 8, "System"}, Case{"Directory R", 1, 8, "System"},
                        Case{"Effect Region1", 5, 5, "M/E-1"}, Case{"Effect Region2", 5, 5, "M/E-1"},
                        Case{"Region All1", 5, 4, "M/E-1"}, Case{"Region All2", 5, 4, "M/E-1"},
                        Case{"Region ME1", 1, 4, "M/E-1"}, Case{"Region ME2", 1, 4, "M/E-1"},
                        Case{"Key All1", 1, 4, "Key1"}, Case{"Key All2", 1, 4, "Key1"}}) {
    SCOPED_TRACE(c.name);
    // The row keeps a pointer into this string, so it must live as long as the page of this round.
    const std::string item = std::string(c.name) + "#*";
    const ButtonRecord table[] = {
        WithProcs(Row(1, "Region", BT_LOCAL_TAB, 100, 100, {item.c_str()}), BT_REGION_KEY_PROCS), kTableEnd};
    UsePage(kAnyPage, {"Effect", "Attribute"}, table);
    Show(kAnyPage);
    Touch(120, 120);
    ASSERT_EQ(Box_GetOpenKind(), BOX_PULLDOWN);
    // Cells are 89 x 40 pixels on an 800 x 600 screen, with integer division. Five columns by four
    // rows give x = (800 - 445) / 2 = 177 and y = (600 - 160) / 2 = 220.
    EXPECT_EQ(BoxCurrent.x, (800 - 89 * c.columns) / 2);
    EXPECT_EQ(BoxCurrent.y, (600 - 40 * c.rows) / 2);
    // The key list has no count; it ends at the first id below 1.
    int32_t cells = 0;
    while (BoxCurrent.keys[cells].id >= 1) ++cells;
    EXPECT_EQ(cells, c.columns * c.rows);
    EXPECT_STREQ(BoxCurrent.keys[0].label, c.first);
    // The box is closed before the next round, so each touch starts with no box open and the kind
    // checked is the one it opened.
    Box_Close();
  }
}

// The region tabs clip their label to 83 pixels.
TEST_F(ButtonTest, TheRegionTabClipsItsLabel) {
  const char* label = "Effect Region Number Twelve";
  const ButtonRecord table[] = {
      WithProcs(Row(1, label, BT_LOCAL_TAB, 100, 100, {"LOCAL@Effect@Attribute@Region#*"}), BT_REGION_KEY_PROCS),
      kTableEnd};
  UsePage(kAnyPage, {"Effect", "Attribute"}, table);
  Show(kAnyPage);
  // The width is in the low 16 bits of the result. The test means something only if the label is
  // wider than the clip, hence the stop when it is not.
  ASSERT_GT(Text_Extent(label, 4) & 0xFFFF, 83);
  EXPECT_EQ(DiffFromDrawing(100, 100, 184, 165, [&] {
              Blit_Surface(100, 100, Graphics_Image(IMG_TAB_p0));
              Draw_TextClip(110, 110, 83, label, 4, 0xFFFFFF);
            }),
            0);
}

// ---- The generic draw ---------------------------------------------------------------------------------

// The image and the label of every type by state, greyed flag, press flash, knob link and selection.
TEST_F(ButtonTest, GenericDrawPicksTheImageAndLabelColourByTypeAndState) {
  constexpr RgbColor kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0x808080, kPdGrey = 0x313A41;
  constexpr uint32_t kTally = 0x73250012;  // swmenu4's Tally/GPI Output Config
  // One knob and the closing zero row; it is enough to make a button count as linked, which moves
  // toggles and selects to the image set with a selection mark.
  const KnobRecord knobs[] = {{1, "K", 2, 0, 1, "Test@K", 0}, {0}};
  struct Case {
    const char* what;
    // State 1 is on, 2 off, 3 the third look of a select, and 0 a button without a state.
    int32_t type, state, inhibit;
    bool pressed, linked, selected;
    const char* label;
    int32_t image;
    RgbColor colour;
    uint32_t page = 0;  // the page on screen, when it matters
  };
  const bool four = build::FourMe;
  // In the expected images p follows the press flash, o the state and a the selection; greyed
  // buttons have images of their own. A greyed toggle keeps a black label when lit and turns grey
  // when off.
  const Case cases[] = {
      {"toggle off", BT_TOGGLE, 2, 0, false, false, false, "Wq", IMG_TGL_p0o0, kWhite},
      {"toggle on pressed", BT_TOGGLE, 1, 0, true, false, false, "Wq", IMG_TGL_p1o1, kBlack},
      {"toggle off greyed", BT_TOGGLE, 2, 1, false, false, false, "Wq", IMG_TGL_o0_dis, kGrey},
      {"select state 3 greyed", BT_SELECT, 3, 1, false, false, false, "Wq", IMG_TGL_o2_dis, kBlack},
      {"select state 3 pressed", BT_SELECT_CLEAR, 3, 0, true, false, false, "Wq", IMG_TGL_p1o2, kBlack},
      {"linked select on, selected", BT_SELECT, 1, 0, false, true, true, "Wq", IMG_TGA_p0o1a1, kBlack},
      {"linked select off pressed", BT_SELECT_CLEAR, 2, 0, true, true, false, "Wq", IMG_TGA_p1o0a0, kWhite},
      {"linked toggle on greyed", BT_TOGGLE, 1, 1, false, true, false, "Wq", IMG_TGA_o1_dis, kBlack},
      {"linked toggle off greyed", BT_TOGGLE, 2, 1, false, true, true, "Wq", IMG_TGA_o0_dis, kGrey},
      {"momentary on", BT_MOMENTARY, 1, 0, false, false, false, "Wq", IMG_EXE_p0o1, kBlack},
      {"momentary off pressed", BT_MOMENTARY, 2, 0, true, false, false, "Wq", IMG_EXE_p1o1, kBlack},
      {"momentary greyed", BT_MOMENTARY, 2, 1, false, false, false, "Wq", IMG_EXE_dis, kGrey},
      {"execute toggle off pressed", BT_TOGGLE_EXEC, 2, 0, true, false, false, "Wq", IMG_EXE_p1o0, kWhite},
      {"execute toggle on", BT_TOGGLE_EXEC, 1, 0, false, false, false, "Wq", IMG_EXE_p0o1, kBlack},
      {"jump pressed", BT_JUMP, 0, 0, true, false, false, "Wq", IMG_JMP_p1, kWhite},
      {"ten-key jump greyed", BT_JUMP_10KEY, 0, 1, false, false, false, "Wq", IMG_JMP_10_dis, kGrey},
      {"key jump", BT_JUMP_KEY, 0, 0, false, false, false, "Wq", IMG_JMP_Key_p0, kWhite},
      {"popup jump pressed", BT_JUMP_POPUP, 0, 0, true, false, false, "Wq", IMG_JMP_Pop_p1, kWhite},
      {"find greyed", BT_FIND, 0, 1, false, false, false, "Wq", IMG_JMP_Find_dis, kGrey},
      {"select-only selected", BT_SELECT_ONLY, 0, 0, false, false, true, "Wq", IMG_TGA_p0o1a1, kBlack},
      {"select-only pressed", BT_SELECT_ONLY, 0, 0, true, false, false, "Wq", IMG_TGA_p1o0a0, kWhite},
      {"select-only greyed", BT_SELECT_ONLY, 0, 1, false, false, true, "Wq", IMG_TGA_o0_dis, kGrey},
      {"tab pressed", BT_LOCAL_TAB, 0, 0, true, false, false, "Wq", IMG_TAB_p1, kWhite},
      {"tab greyed", BT_LOCAL_TAB, 0, 1, false, false, false, "Wq", IMG_TAB_dis, kGrey},
      {"pull-down on", BT_PULLDOWN, 1, 0, false, false, false, "Wq", IMG_PD_p0o1, kBlack},
      {"pull-down Register", BT_PULLDOWN, 2, 0, true, false, false, "Register", IMG_PD_p1o0, 0xE48B1B},
      {"pull-down greyed", BT_PULLDOWN, 2, 1, false, false, false, "Wq", IMG_PD_dis, kPdGrey},
      {"left pull-down on pressed", BT_PULLDOWN_LEFT, 1, 0, true, false, false, "Wq", IMG_PDl_p1o1, kBlack},
      {"left pull-down greyed", BT_PULLDOWN_LEFT, 2, 1, false, false, false, "Wq", IMG_PD_dis, kPdGrey},
      {"right arrow on", BT_ARROW_RIGHT, 1, 0, false, false, false, "Wq", IMG_TRR_p0o1, kBlack},
      {"right arrow off pressed", BT_ARROW_RIGHT, 2, 0, true, false, false, "Wq", IMG_TRR_p1o1, kBlack},
      {"right arrow greyed", BT_ARROW_RIGHT, 2, 1, false, false, false, "Wq", IMG_TRR_p0o0, kGrey},
      {"left arrow off", BT_ARROW_LEFT, 2, 0, false, false, false, "Wq", IMG_TRL_p0o0, kWhite},
      // The Tally/GPI Output Config page of swmenu4 lights its select keys by their state.
      {"tally key on, not selected", BT_SELECT_ONLY, 1, 0, false, false, false, "Wq",
       four ? IMG_TGA_p0o1a1 : IMG_TGA_p0o0a0, kBlack, kTally},
      {"tally key off, selected and pressed", BT_SELECT_ONLY, 2, 0, true, false, true, "Wq",
       four ? IMG_TGA_p0o0a0 : IMG_TGA_p1o1a1, four ? kWhite : kBlack, kTally},
      {"tally key off, pressed", BT_SELECT_ONLY, 2, 0, true, false, false, "Wq", IMG_TGA_p1o0a0, kWhite, kTally},
      {"tally key without a state, selected", BT_SELECT_ONLY, 0, 0, false, false, true, "Wq", IMG_TGA_p0o1a1,
       kBlack, kTally},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ButtonRecord table[] = {Row(1, c.label, c.type, 100, 100, {"LOCAL@Test@P#V"},
                                      c.linked ? KnobTable(knobs) : KNOB_NONE),
                                  kTableEnd};
    UsePage(kAnyPage, {"M/E-1", "Key1", "Type"}, table);
    Show(kAnyPage);
    // The single button's fields are set by hand and BT_DefaultDraw() is called directly, so
    // combinations can be drawn that would take several reports and touches to reach.
    Button& b = BTObjects[0];
    b.state = c.state;
    b.inhibit = c.inhibit;
    // A running timer is what makes the drawing show the pressed look.
    b.timer = c.pressed ? 100 : 0;
    BT_Select(c.selected ? 1 : -1);
    // The Tally page is not in the fixture table, so its id is put in place just for the draw and
    // taken back at once.
    const uint32_t shown_page = CurrentPageId;
    if (c.page) CurrentPageId = c.page;
    BT_DefaultDraw(b);
    CurrentPageId = shown_page;
    BT_Select(-1);

    // The label box of the type: margins and font.
    int32_t dy = 12, font = 3;
    if (c.type == BT_LOCAL_TAB) dy = 10, font = 4;
    if (c.type == BT_PULLDOWN) dy = 6, font = 4;
    if (c.type == BT_PULLDOWN_LEFT) font = 4;
    if (c.type == BT_ARROW_RIGHT || c.type == BT_ARROW_LEFT) dy = 30;
    SDL_Surface* image = Graphics_Image(c.image);
    ASSERT_NE(image, nullptr);
    // A pressed label moves one pixel right and down with its face, and the box it wraps in
    // shrinks by the same pixel.
    const int32_t p = c.pressed ? 1 : 0;
    // Draws the expected image and label over the button and counts the pixels that change within
    // its rectangle; none may.
    EXPECT_EQ(DiffFromDrawing(100, 100, 184, 165, [&] {
                Blit_Surface(100, 100, image);
                if (c.type == BT_ARROW_RIGHT || c.type == BT_ARROW_LEFT)
                  Draw_TextCentered(110 + p, 100 + dy + p, 100 + image->w - 11 + p, 100 + image->h - 1 + p, c.label,
                                    font, c.colour);
                else
                  Draw_TextWrap(110 + p, 100 + dy + p, image->w - 10 - p, image->h - dy - p, c.label, font,
                                c.colour, 0);
              }),
              0);
  }
}

// ---- Drawing variants -------------------------------------------------------------------------------

TEST_F(ButtonTest, DrawingVariants) {
  // With these three values Light 1 counts as on and Light 2 as off. They are set before Show(),
  // so the first drawing already sees them.
  DmeSpotLightOn[0] = 1;
  SYS_DMEReference = 0x01;
  GL_DmeModel[0] = 1;
  const ButtonRecord table[] = {
      WithProcs(Row(51, "Rewind", BT_MOMENTARY, 100, 100, {"Test@Rew#"}),
                {BT_DefaultPress, BT_DrawTransportIcon, BT_DefaultUpdate}),
      WithProcs(Row(49, "Light 1", BT_JUMP, 200, 100, {"#41560003"}),
                {BT_DefaultPress, BT_DrawLightJump, BT_DefaultUpdate}),
      WithProcs(Row(50, "Light 2", BT_JUMP, 300, 100, {"#41560005"}),
                {BT_DefaultPress, BT_DrawLightJump, BT_DefaultUpdate}),
      WithProcs(Row(1, "Fav", BT_JUMP, 400, 100, {"#00110000"}),
                {BT_DefaultPress, BT_DrawFavorite, BT_DefaultUpdate}),
      WithProcs(Row(2, "Mode1", BT_SELECT, 500, 100, {"Test@Mode#Mode1"}),
                {BT_DefaultPress, BT_DrawToggleUndecided, BT_DefaultUpdate}),
      kTableEnd};
  UsePage(kAnyPage, {"DME", "Light/Trail", "Spot Lighting"}, table);
  Show(kAnyPage);
  // Lights the select and then greys it, because the mark has to show on the greyed image too; the
  // tick that follows draws both changes.
  BT_SetValue("Test@Mode#Mode1", 1);
  BT_SetInhibit(2, 1);
  Tick(10);
  // The rewind icon in its place on the execute image.
  SDL_Surface* icon = Graphics_Image(IMG_icon_rew);
  ASSERT_NE(icon, nullptr);
  // The icon's first pixel lies 30 to the right and 48 below the corner of the key. The next
  // probe, near the corner, must still show the plain execute image.
  EXPECT_EQ(Probe(130, 148), ImagePixel(IMG_icon_rew, 0, 0));
  EXPECT_EQ(Probe(102, 102), ImagePixel(IMG_EXE_p0o0, 2, 2));
  // Light 1 is on: its marker; light 2 is off.
  EXPECT_EQ(Probe(210, 154), 0xE48B1Bu);
  EXPECT_EQ(Probe(210, 155), 0xC86E05u);
  // The same spot on the key of Light 2, which must not have the marker colour.
  EXPECT_NE(Probe(310, 155), 0xC86E05u);
  // An empty favourite.
  EXPECT_TRUE(ShowsImage(400, 100, IMG_OKINI_1_p0));
  // The undecided mark stays on the greyed panel-assign toggle.
  EXPECT_GT(CountColour(515, 150, 584, 165, 0xFFFF00), 0);
}

}  // namespace
