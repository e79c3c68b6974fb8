// Frame Mem > Edit and Reposition/Lock of the thumbnail edition on test records: the Store
// dialogue, availability from the processor items, and the binding to the selected processor.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "components/button_ops.h"
#include "kit/boxes.h"
#include "tests/framememory/fm_stills_harness.h"

namespace {

using page_test::ButtonOf;
using page_test::Has;
using page_test::KnobWithId;

// Tests push items as if the processors had reported them, then check the buttons, knobs, boxes
// and commands that result. Select counts outputs from 0 while item paths count from 1, so
// Select(1) stands for FM2 and PROC2. Pair mode is the main fork: with it on, a store covers both
// processors and the pair's shared items go to PROC1, while the single processor's items keep
// following the selection. Most checks therefore compare whole paths, where the target number
// shows which rule was applied.
class EditPages : public fm_test::StillsTest {
 protected:
  void SetUp() override {
    StillsTest::SetUp();
    // Format 4 has fields, so the Field key is not greyed for its format unless a test changes
    // this.
    SwrRecords[0].format = 4;
    Show(fm_test::kTestPanelPage);
    Select(0);
  }
  // p counts from 1, as in the paths. The mode item is pushed as true even when enable is false,
  // so keys greyed after Freeze(1, false) are greyed by the enable item and not by a missing
  // freeze.
  void Freeze(int32_t p, bool enable, const char* mode = "Frame") {
    Push({"Frame Mem@Edit@Freeze@Freeze Enable@PROC" + std::to_string(p) + (enable ? "#true" : "#false"),
          std::string("Frame Mem@Edit@Freeze@Freeze@") + mode + "@PROC" + std::to_string(p) + "#true"});
  }
  // A button that is not on the page gives -1 instead of a null access, so the check fails and the
  // test run goes on.
  static int32_t Inhibit(int32_t id) { return ButtonOf(id) ? ButtonOf(id)->inhibit : -1; }
  // Path and value are joined with #, the same form as pushed items, so one comparison covers both
  // the target and the value a button stands for.
  static std::string Item(int32_t id, int32_t item = 0) {
    const ::Button* b = ButtonOf(id);
    return b ? std::string(b->item[item].path) + "#" + b->item[item].value : "";
  }
  // Answers the open keyboard with the text (the keyboard's own result call).
  void Store(const std::string& name) {
    TouchButton(53);
    ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
    AnswerKeyboard(name);
  }
  // The text is read only while a box is open, so text left behind by a closed box cannot satisfy
  // a check.
  static std::string BoxText() { return Box_GetOpenKind() ? BoxCurrent.text : ""; }
};

// A pair takes a main and a sub name, so image001 clears Mimage001 and Simage001 first. The
// deletes must come before the store: sent after it, they would remove the new stills. The store
// command names only the main and fills both fields behind it.
TEST_F(EditPages, StoreInPairModeDeletesBothNamesThenStores) {
  Show(FM_FREEZE_PAGE);
  Pair(true);
  Freeze(1, true);
  ASSERT_EQ(Inhibit(53), BT_RELEASED);
  TouchButton(53);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "File Name");
  EXPECT_STREQ(BoxCurrent.entry, "image001");
  Sent();
  AnswerKeyboard("image001");
  while (Net_TextQueueCount() > 0) send_client_command();
  EXPECT_EQ(FmSent(), (std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@Single#Mimage001",
                                                "put Frame Mem@File@Delete Thumbnail@Single#Simage001",
                                                "put Frame Mem@Edit@Freeze@StoreV3#Mimage001,0,0"}));
}

// A single store clears and writes the main name only, even from processor 2. The first field
// after the name stays empty and the second holds 0, where the pair store fills both.
TEST_F(EditPages, StoreOnProcessorTwoOutsidePairMode) {
  Select(1);
  Show(FM_FREEZE_PAGE);
  Freeze(2, true);
  Sent();
  // This goes straight to the step that handles a typed name, without opening the keyboard.
  FmEdit_StoreTyped("image001");
  while (Net_TextQueueCount() > 0) send_client_command();
  EXPECT_EQ(FmSent(), (std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@Single#Mimage001",
                                                "put Frame Mem@Edit@Freeze@StoreV3#Mimage001,,0"}));
}

// The Frame and Field keys only read their processor's item; Off and Undo move their subscription
// from the old processor to the new one.
TEST_F(EditPages, FrameAndFieldReadTheirItemOffAndUndoMoveTheirSubscription) {
  Show(FM_FREEZE_PAGE);
  // Drops the traffic of opening the page, so the list below holds only what the change of
  // processor caused.
  Sent();
  Touch(150, 200);  // FM2: processor 2
  const std::vector<std::string> sent = Sent();
  // Both halves matter: a missing read would leave the key on the old processor's state, while an
  // add or a remove would mean that the key holds a subscription.
  for (const char* key : {"Frame", "Field"}) {
    const std::string item = std::string("Frame Mem@Edit@Freeze@Freeze@") + key + "@PROC";
    EXPECT_TRUE(Has(sent, "read " + item + "2")) << key;
    EXPECT_FALSE(Has(sent, "add " + item + "2")) << key;
    EXPECT_FALSE(Has(sent, "remove " + item + "1")) << key;
  }
  for (const char* key : {"Off", "Undo"}) {
    const std::string item = std::string("Frame Mem@Edit@Freeze@Freeze@") + key + "@PROC";
    EXPECT_TRUE(Has(sent, "remove " + item + "1")) << key;
    EXPECT_TRUE(Has(sent, "add " + item + "2")) << key;
  }
}

// In pair mode the store goes to the pair whatever output of it is selected.
TEST_F(EditPages, StoreInPairModeFromTheSecondOutputStoresThePair) {
  Pair(true);
  Select(1);
  Show(FM_FREEZE_PAGE);
  Sent();
  FmEdit_StoreTyped("image001");
  while (Net_TextQueueCount() > 0) send_client_command();
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Edit@Freeze@StoreV3#Mimage001,0,0"));
  Pair(false);
}

TEST_F(EditPages, StoreRefusals) {
  Show(FM_FREEZE_PAGE);
  Still(1, "Mtaken");
  Sent();
  // Mtaken is already on record, so the typed name is refused although it lacks the letter.
  FmEdit_StoreTyped("taken");
  EXPECT_EQ(std::string(BoxCurrent.title), "Invalid Name");
  EXPECT_EQ(BoxText(), "The file exists already...");
  FmEdit_StoreTyped("");
  EXPECT_EQ(BoxText(), "Empty...");
  Pair(true);
  // Room for two registers with one used leaves one, but a pair store needs two, so it is refused
  // even though the name new is free.
  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(2);
  Still(1, "Mx");  // one free register left
  FmEdit_StoreTyped("new");
  EXPECT_EQ(std::string(BoxCurrent.title), "Store");
  EXPECT_EQ(BoxText(), "Cannot be executed.\nStore Register is full.");
  EXPECT_TRUE(page_test::Starting(FmSent(), "put ").empty());
}

TEST_F(EditPages, NoFreeImageNumberRefusesTheStoreAtOnce) {
  Show(FM_FREEZE_PAGE);
  // Fills registers 1 to 1000 with Mimage000 to Mimage999. Main names alone are enough to use up
  // the numbers from which a default name such as image001 is made.
  for (int32_t n = 0; n <= 999; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "Mimage%03d", n);
    Still(n + 1, name);
  }
  Freeze(1, true);
  // The refusal comes before the keyboard, since there is no name left to offer.
  TouchButton(53);
  EXPECT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_EQ(BoxText(), "Cannot be executed.\nStore Register is full.");
}

TEST_F(EditPages, AvailabilityFollowsEnableFormatAndStoreCount) {
  // Starts on a format without fields, so that button 50 stays greyed even when freezing is
  // enabled.
  SwrRecords[0].format = 3;
  Show(FM_FREEZE_PAGE);
  Freeze(1, false);
  for (int32_t id : {49, 50, 51, 52, 53}) EXPECT_EQ(Inhibit(id), BT_GREYED) << id;
  Freeze(1, true);
  EXPECT_EQ(Inhibit(49), BT_RELEASED);
  EXPECT_EQ(Inhibit(50), BT_GREYED);  // 720p has no fields
  EXPECT_EQ(Inhibit(51), BT_RELEASED);
  EXPECT_EQ(Inhibit(52), BT_GREYED);
  // 52 follows the Undo item alone: enabling the freeze did not release it, this push does.
  Push("Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#true");
  EXPECT_EQ(Inhibit(52), BT_RELEASED);
  // A pair store needs a count of at least 2, so 1 greys the Store key and 2 releases it. The
  // count is a plain variable, so pair mode is switched after each write to have the key worked
  // out again.
  FmStoreNumber[0] = 1;
  Pair(true);
  EXPECT_EQ(Inhibit(53), BT_GREYED);
  FmStoreNumber[0] = 2;
  Pair(false);
  Pair(true);
  EXPECT_EQ(Inhibit(53), BT_RELEASED);
  // With no freeze mode true any more there is nothing to switch off, so 51 is greyed.
  Push("Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#false");
  EXPECT_EQ(Inhibit(51), BT_GREYED);
  // The number is out of range and the item must be ignored. If it were applied to processor 1,
  // button 49 would turn grey.
  Push("Frame Mem@Edit@Freeze@Freeze Enable@PROC7#false");  // no such processor
  EXPECT_EQ(Inhibit(49), BT_RELEASED);
  // Field is greyed on the formats without fields: 720p (3) and 1080PsF (5).
  for (const auto& [format, state] :
       {std::pair{3, BT_GREYED}, std::pair{5, BT_GREYED}, std::pair{4, BT_RELEASED}, std::pair{6, BT_RELEASED}}) {
    SwrRecords[0].format = format;
    // Writing the format sends no message, so the freeze items are pushed again to have the keys
    // worked out for it.
    Freeze(1, true);
    EXPECT_EQ(Inhibit(50), state) << format;
  }
}

// The link has to rebind a page that is already open: button 35 moves from PROC2 to PROC1 without
// a new Show, and the four edge knobs it opens follow it, although output 2 stays selected.
TEST_F(EditPages, MaskLinkBindsTheBoxMaskToProcessorOne) {
  Select(1);
  Show(FM_FREEZE_PAGE);
  EXPECT_EQ(Item(35), "Frame Mem@Edit@Freeze@Box Mask@PROC2#*");
  EXPECT_EQ(Item(33), "Frame Mem@Edit@Freeze@Video Process@PROC2#*");
  Push("Frame Mem@Edit@Freeze@Mask Link#true");
  EXPECT_EQ(Item(35), "Frame Mem@Edit@Freeze@Box Mask@PROC1#*");
  TouchButton(35);
  ASSERT_NE(KnobWithId(1), nullptr);
  for (const auto& [knob, edge] : {std::pair{1, "Top"}, std::pair{2, "Left"}, std::pair{3, "Right"},
                                   std::pair{4, "Bottom"}}) {
    ASSERT_NE(KnobWithId(knob), nullptr) << knob;
    EXPECT_EQ(std::string(KnobWithId(knob)->path), std::string("Frame Mem@Edit@Freeze@Box Mask@") + edge + "@PROC1");
  }
  Push("Frame Mem@Edit@Freeze@Mask Link#false");
}

TEST_F(EditPages, SelectionChangeEmptiesTheKnobsAndDeselects) {
  Show(FM_FREEZE_PAGE);
  TouchButton(33);
  ASSERT_EQ(BT_GetSelected(), 33);
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_STREQ(KnobWithId(1)->path, "Frame Mem@Edit@Freeze@Video Process@Video Gain@PROC1");
  // FM3 is on processor 1 just as FM1 is, so the button's path stays the same. The selection and
  // the knobs are still dropped, which shows that the change of output triggers this and not a
  // changed path.
  Push("Frame Mem@Recall@Recall Thumbnail@Select#FM3&4");
  EXPECT_EQ(BT_GetSelected(), -1);
  EXPECT_EQ(KnobWithId(1), nullptr);
  EXPECT_EQ(Item(33), "Frame Mem@Edit@Freeze@Video Process@PROC1#*");
  Touch(150, 200);  // FM4: processor 2
  EXPECT_EQ(Item(33), "Frame Mem@Edit@Freeze@Video Process@PROC2#*");
}

// In pair mode with FM2 selected the pair's items go to processor 1 and the single processor's to
// processor 2, on the Composite and Input Adjust pages alike; Input Adjust's Box Mask ignores the
// mask link, and its Store needs no store register count.
TEST_F(EditPages, CompositePagesBindThePairsAndTheSelectedProcessorsItems) {
  Show(FM_FREEZE_PAGE);
  // The link is on for the whole test, so the PROC2 expected for button 35 on Input Adjust shows
  // that this page disregards it. On the Freeze page the same setting would give PROC1.
  Push("Frame Mem@Edit@Freeze@Mask Link#true");
  Pair(true);
  Select(1);
  struct Bound {
    uint32_t page;
    int32_t button;
    const char* item;
  } items[] = {
      {FM_COMPOSITE_PAGE, 17, "Frame Mem@Edit@Composite@Edit Enable@PROC1#*"},
      {FM_COMPOSITE_PAGE, 19, "Frame Mem@Edit@Composite@Frgd Color@PROC2#*"},
      {FM_COMPOSITE_PAGE, 20, "Frame Mem@Edit@Composite@Bkgd Black@PROC1#*"},
      {FM_COMPOSITE_PAGE, 36, "Frame Mem@Edit@Composite@Type@PROC1#NAM"},
      {FM_COMPOSITE_PAGE, 50, "Frame Mem@Edit@Freeze@Freeze@Field@PROC1#true"},
      {FM_INPUT_ADJUST_PAGE, 17, "Frame Mem@Edit@Composite@Edit Enable@PROC1#*"},
      {FM_INPUT_ADJUST_PAGE, 33, "Frame Mem@Edit@Freeze@Video Process@PROC2#*"},
      {FM_INPUT_ADJUST_PAGE, 34, "Frame Mem@Edit@Freeze@Video Process@Unity@PROC2#*"},
      {FM_INPUT_ADJUST_PAGE, 35, "Frame Mem@Edit@Freeze@Box Mask@PROC2#*"},
      {FM_INPUT_ADJUST_PAGE, 52, "Frame Mem@Edit@Freeze@Freeze@Undo@PROC1#*"},
  };
  for (const Bound& b : items) {
    Show(b.page);
    EXPECT_EQ(Item(b.button), b.item) << std::hex << b.page << " " << std::dec << b.button;
  }
  // Covers what a button opens, not only what it is bound to: a touch must fill the knobs with the
  // selected processor's paths, here PROC2 throughout.
  struct Knobbed {
    uint32_t page;
    int32_t button, knob;
    const char* path;
  } knobs[] = {
      {FM_COMPOSITE_PAGE, 19, 3, "Frame Mem@Edit@Composite@Frgd Color@Hue@PROC2"},
      {FM_COMPOSITE_PAGE, 34, 2, "Frame Mem@Edit@Composite@Type@Ext Key@Key Gain@PROC2"},
      {FM_COMPOSITE_PAGE, 35, 1, "Frame Mem@Edit@Composite@Type@Mix@Mix Rate@PROC2"},
      {FM_INPUT_ADJUST_PAGE, 19, 2, "Frame Mem@Edit@Composite@Frgd Color@Sat@PROC2"},
      {FM_INPUT_ADJUST_PAGE, 33, 5, "Frame Mem@Edit@Freeze@Video Process@Black Level@PROC2"},
      {FM_INPUT_ADJUST_PAGE, 35, 4, "Frame Mem@Edit@Freeze@Box Mask@Bottom@PROC2"},
  };
  for (const Knobbed& k : knobs) {
    SCOPED_TRACE(k.path);
    Show(k.page);
    // The enable goes to PROC1 because in pair mode it belongs to the pair, even though the knobs
    // that open are those of processor 2.
    Push({"Frame Mem@Edit@Composite@Edit Enable@PROC1#true"});
    TouchButton(k.button);
    ASSERT_NE(KnobWithId(k.knob), nullptr);
    EXPECT_STREQ(KnobWithId(k.knob)->path, k.path);
  }

  // With a count of 0 and the same items pushed, the two pages differ only in their own rule:
  // Composite greys Store and Input Adjust leaves it usable.
  FmStoreNumber[0] = 0;
  for (const auto& [page, store] : {std::pair{FM_COMPOSITE_PAGE, BT_GREYED}, std::pair{FM_INPUT_ADJUST_PAGE, BT_RELEASED}}) {
    Show(page);
    Push({"Frame Mem@Edit@Composite@Edit Enable@PROC1#true", "Frame Mem@Edit@Freeze@Freeze@Frame@PROC1#true"});
    EXPECT_EQ(Inhibit(53), store) << std::hex << page;
  }
  // This relies on the loop ending on Input Adjust, where Store is released. With the two pages
  // swapped the touch would meet a greyed key.
  TouchButton(53);
  EXPECT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  Box_Close();
  Show(FM_FREEZE_PAGE);
  Push("Frame Mem@Edit@Freeze@Mask Link#false");
  Pair(false);
}

TEST_F(EditPages, CompositeAndRepositionAvailability) {
  Show(FM_COMPOSITE_PAGE);
  EXPECT_EQ(Inhibit(34), BT_GREYED);
  EXPECT_EQ(Item(33), "Frame Mem@Edit@Composite@Type@PROC1#Ptrn Key");
  Push("Frame Mem@Edit@Composite@Edit Enable@PROC1#true");
  EXPECT_EQ(Inhibit(19), BT_RELEASED);
  Pair(true);
  EXPECT_EQ(Inhibit(34), BT_RELEASED);
  Pair(false);
  Show(FM_REPOSITION_PAGE);
  // Reposition reverses the rule of the Composite page: an enabled composite edit greys 33 and 34
  // here, and switching it off releases them. The keys are read after a Tick, while the other
  // pages in these tests are read right after the push.
  Push("Frame Mem@Edit@Composite@Edit Enable@PROC1#true");
  Tick(10);
  EXPECT_EQ(Inhibit(33), BT_GREYED);
  EXPECT_EQ(Inhibit(34), BT_GREYED);
  Push("Frame Mem@Edit@Composite@Edit Enable@PROC1#false");
  Tick(10);
  EXPECT_EQ(Inhibit(33), BT_RELEASED);
  // Reposition and Lock address outputs (FM1), unlike the edit pages, whose paths end in a
  // processor.
  EXPECT_EQ(Item(35), "Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM1#*");
  TouchButton(33);
  ASSERT_NE(KnobWithId(2), nullptr);
  EXPECT_STREQ(KnobWithId(2)->path, "Frame Mem@Reposition/Lock@Reposition@Reposition@Position V@FM1");
  Show(FM_LOCK_PAGE);
  EXPECT_EQ(Item(33), "Frame Mem@Reposition/Lock@Lock@Lock@FM1#Normal");
}

// In pair mode the Reposition and Lock buttons act on the pair's first output, while the position
// knobs stay on the selected output itself, each over -200..200.
TEST_F(EditPages, RepositionKnobsTakeTheSelectedOutputAndTheButtonsItsPair) {
  Pair(true);
  Select(1);
  // Pair mode must leave the selection on the second output. Otherwise the FM2 expected for the
  // knobs below would have nothing to rest on.
  ASSERT_EQ(FMStill_GetSelected(), 1);
  Show(FM_REPOSITION_PAGE);
  EXPECT_EQ(Item(33), "Frame Mem@Reposition/Lock@Reposition@Reposition@FM1#Normal");
  EXPECT_EQ(Item(34), "Frame Mem@Reposition/Lock@Reposition@Reposition@FM1#Black & White");
  EXPECT_EQ(Item(35), "Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM1#*");
  TouchButton(33);
  // Knob 1 is H and knob 2 is V. Their paths end in FM2 although button 33, which opens them, is
  // bound to FM1.
  for (const auto& [knob, axis] : {std::pair{1, "H"}, std::pair{2, "V"}}) {
    const KnobObject* k = KnobWithId(knob);
    ASSERT_NE(k, nullptr) << knob;
    EXPECT_EQ(std::string(k->path), std::string("Frame Mem@Reposition/Lock@Reposition@Reposition@Position ") + axis + "@FM2");
    EXPECT_EQ(k->minimum, -200) << knob;
    EXPECT_EQ(k->maximum, 200) << knob;
  }
  Show(FM_LOCK_PAGE);
  EXPECT_EQ(Item(33), "Frame Mem@Reposition/Lock@Lock@Lock@FM1#Normal");
  Pair(false);
}

}  // namespace
