// The Master Timeline pages: list values and the current register on the Store page, the column
// groups of the list, the Edit page's key grid, Assign, Store and Undo, and the Lock, Copy, Move,
// Swap, Delete and Rename pages' commands.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "components/button_ops.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/predicates.h"
#include "kit/boxes.h"
#include "pages/effect/master_timeline.h"
#include "tests/pages/effect/effect_harness.h"
#include "tests/pages/effect/key_frame_harness.h"
#include "tests/support/pixel_probes.h"

namespace {

using namespace effect_test;

// kStore and kEdit share their upper half and differ in the lowest digit, while each other page
// has an upper half of its own. The tests pass these ids to Open and compare them with
// CurrentPageId.
constexpr uint32_t kStore = 0x62110000, kEdit = 0x62110001, kLock = 0x62120000, kCopy = 0x62130000,
                   kMove = 0x62140000, kSwap = 0x62150000, kDelete = 0x62160000, kRename = 0x62170000;
constexpr char kList[] = "Effect@Master Timeline@Store/Recall@List";
constexpr char kCurrent[] = "Effect@Master Timeline@Store/Recall@Current Register";
constexpr int32_t kMessageOk = 1;  // the OK key of a message pane

// A list value: number, name, the two L/E marks, then the fields' register numbers (the others
// empty), `fields` fields in all.
std::string Value(int32_t n, const std::string& name, const std::string& le, const std::string& le2,
                  const std::map<int32_t, int32_t>& regs = {}, int32_t fields = MT_VALUE_FIELDS) {
  // The four leading parts count towards `fields`, so the loop writes `fields - 4` register slots,
  // each with its comma even when empty. A key in `regs` at or beyond that count is dropped
  // silently. Value(3, "Name", "", "L", {{MT_FIELD_ME1, 5}}) gives "#3,Name,,L,5" followed by the
  // commas of the empty slots.
  std::string v = std::to_string(n) + "," + name + "," + le + "," + le2;
  for (int32_t f = 0; f < fields - 4; ++f) {
    v += ",";
    const auto it = regs.find(f);
    if (it != regs.end()) v += std::to_string(it->second);
  }
  return std::string(kList) + "#" + v;
}

// The Store command of register n with these fields assigned.
std::string StoreLine(int32_t n, const std::map<int32_t, int32_t>& regs) {
  // An unassigned field still takes its comma, so a comparison with this line checks the position
  // of every number as well as its value.
  std::string line = "put Effect@Master Timeline@Store/Recall@Edit@Store#" + std::to_string(n);
  for (int32_t f = 0; f < MT_FIELDS; ++f) {
    line += ",";
    const auto it = regs.find(f);
    if (it != regs.end()) line += std::to_string(it->second);
  }
  return line;
}

class MasterTimeline : public EffectPageTest {
 protected:
  // A press and its release without the ticks that end a flash.
  static void Press(int32_t x, int32_t y) {
    // The tests that watch a flash use this and then tick by themselves, so they control how much
    // time passes between the press and the probe.
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
  }
  // The top-left pixel inside an Edit page key shows the image.
  static bool KeyShows(int32_t row, int32_t key, int32_t image) {
    // Keys are 60 by 40 pixels on a pitch of 70 by 50 that starts at (120, 120). Row 5, key 6
    // begins at (540, 370), so the pixel read there is (542, 372), compared with pixel (2, 2) of
    // the image.
    return Probe(120 + 70 * key + 2, 120 + 50 * row + 2) == ImagePixel(Graphics_Image(image), 2, 2);
  }
  // An unselected key without a number shows its image and the label in orange.
  static bool ShowsUnselectedKey(int32_t row, int32_t key, const char* label) {
    const int32_t x0 = 120 + 70 * key, y0 = 120 + 50 * row;
    // The lambda draws the expected key, image first and label over it, at the same place as the
    // key on the page. Reversing the two calls would cover the label.
    return key_frame_test::Shows(x0, y0, x0 + 59, y0 + 39, [&] {
      Blit_Surface(x0, y0, Graphics_Image(IMG_PDs_p0o0));
      Draw_Text(x0 + 5, y0 + 5, label, 3, 0xE48B1B);
    });
  }
  static bool KeyBlank(int32_t row, int32_t key) {
    // The bounds are inclusive: key 0 runs from x 120 to 179, which is 60 columns. All 2400 pixels
    // must have the background colour, so a single leftover pixel of an image or label makes the
    // key count as not blank.
    return CountColour(120 + 70 * key, 120 + 50 * row, 179 + 70 * key, 159 + 50 * row, 0x232328) == 60 * 40;
  }
  // Field of an Edit page key in the working table.
  static int32_t FieldAt(int32_t row, int32_t key) {
    // The working table depends on MP2, so a test must set that mode before it asks. A negative
    // result means that the place holds no field.
    return (IsMp2Available() ? MasterTimelineMp2Keys : MasterTimelineKeys)[row * MT_KEY_COLUMNS + key].field;
  }
};

// List values and the current register arrive as separate pushes, and a rejected push must leave
// what is already shown untouched. That is why the checks after a bad value look for the previous
// name or knob value instead of an empty cell.
TEST_F(MasterTimeline, TheStorePageTakesListValuesAndFollowsTheCurrentRegister) {
  Open(kStore);
  EXPECT_EQ(Containing(Sent(), "Master Timeline"),
            (std::vector<std::string>{std::string("read ") + kList, std::string("add ") + kCurrent}));
  EXPECT_TRUE(Marked(1).empty()) << "no current row";
  EXPECT_EQ(KnobWithId(1)->valid, 0u) << "knob 1 empty";
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);

  // Register n is row n - 1, so register 3 shows in row 2. Column 1 is the name, column 2 the L/E
  // marks and column 3 the first register column of the group on display.
  Push(Value(3, "Name", "", "L", {{MT_FIELD_ME1, 5}}));
  EXPECT_EQ(CellOf(1, 1, 2), "Name");
  EXPECT_EQ(CellOf(1, 2, 2), "L");
  EXPECT_EQ(CellOf(1, 3, 2), "5") << "ME1";
  // A value that is one field short is refused as a whole: the name stays as it was.
  Push(Value(3, "Short", "", "", {{MT_FIELD_ME1, 6}}, MT_VALUE_FIELDS - 1));
  EXPECT_EQ(CellOf(1, 1, 2), "Name") << "a field too few";
  for (const char* n : {"0", "100", "x"}) {
    std::string v = Value(3, "Foreign", "", "");
    // The search finds "#3,", and adding 1 steps over the '#', so only the digit is replaced. 0
    // and 100 are the nearest numbers outside 1-99, and "x" is no number at all.
    v.replace(v.find("#3,") + 1, 1, n);
    Push(v);
    EXPECT_EQ(CellOf(1, 1, 2), "Name") << n;
  }
  // MT_FIELDS - 1 is the last slot of the table and MT_FIELDS the first one past it. The different
  // numbers 9 and 123 show that the surplus field neither lands in the last slot nor shifts the
  // others.
  Push(Value(3, "Long", "", "", {{MT_FIELD_ME1, 7}, {MT_FIELDS - 1, 9}, {MT_FIELDS, 123}}, MT_VALUE_FIELDS + 1));
  EXPECT_EQ(CellOf(1, 1, 2), "Long") << "a field more is taken";
  EXPECT_EQ(MasterTimelineTable[2].reg[MT_FIELDS - 1], 9) << "the field after the last is ignored";
  EXPECT_EQ(CellOf(1, 2, 2), "");

  Push(Value(4, "Empty", "E", ""));
  EXPECT_GT(CellPixels(MasterTimelineStoreLists[0], 1, 3, 0x787878), 0) << "an empty register's row is dimmed";
  EXPECT_EQ(CellPixels(MasterTimelineStoreLists[0], 1, 3, 0xFFFFFF), 0);
  // Row 2 is the control: a register without the E mark has no grey pixel in its name cell.
  EXPECT_EQ(CellPixels(MasterTimelineStoreLists[0], 1, 2, 0x787878), 0);

  Push(std::string(kCurrent) + "#3");
  EXPECT_EQ(Marked(1), Rows(2, 2));
  EXPECT_EQ(KnobValue(1), 3);
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  Push(std::string(kCurrent) + "#120");
  EXPECT_EQ(KnobValue(1), 3) << "outside 0-99";
  // 0 is accepted, unlike 120, and means that there is no current register: the mark goes, the
  // knob becomes invalid and button 49 is greyed again.
  Push(std::string(kCurrent) + "#0");
  EXPECT_TRUE(Marked(1).empty());
  EXPECT_EQ(KnobWithId(1)->valid, 0u);
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);

  TouchRow(MasterTimelineStoreLists[0], 6);
  EXPECT_EQ(KnobValue(1), 7);
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  // Sent is called for its side effect here: it empties the captured lines, so that the next Puts
  // holds the Recall command alone.
  Sent();
  PostButton("LOCAL@Effect@Master Timeline@Store@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Master@Effect@Recall@Recall#7"});
  // Opening another page leaves the Store page, which must take back the "add" it sent on entry.
  Open(0x52110000);
  EXPECT_TRUE(Has(Sent(), std::string("remove ") + kCurrent));
}

TEST_F(MasterTimeline, TheGroupTabsChooseTheColumnsOfTheList) {
  const std::string five = Value(5, "five", "", "", {{MT_FIELD_DME1, 11}, {MT_FIELD_DME1 + 3, 14}, {MT_FIELD_DME1 + 7, 18}});
  Open(kStore);
  Push(five);
  // Tabs are 70 pixels apart from x 110, and the touch lands 5 pixels inside one: 110 + 70 * 2 + 5
  // = 255 for group 2, or 325 for group 3 in the build with one more bank.
  const int32_t dme_tab_x = build::FourMe ? 255 : 325;
  Touch(dme_tab_x, 380);
  EXPECT_EQ(MasterTimelineShared.group, build::FourMe ? 2 : 3);
  Tick();
  for (int32_t k = 0; k < 8; ++k) EXPECT_TRUE(TitleShows(MasterTimelineStoreLists[0], 3 + k, std::to_string(k + 1).c_str(), 0xB4FFC8)) << k;
  // The eight DME fields fill columns 3 to 10, so DME1 + 3 lands in column 6 and DME1 + 7 in
  // column 10. Column 11 must then be empty.
  EXPECT_EQ(CellOf(1, 3, 4), "11");
  EXPECT_EQ(CellOf(1, 6, 4), "14");
  EXPECT_EQ(CellOf(1, 10, 4), "18");
  EXPECT_EQ(CellOf(1, 11, 4), "");
  EXPECT_TRUE(ShowsText(410, 80, "DME", 3, 0xB4FFC8, 3));
  EXPECT_EQ(Probe(300, 83), 0xB4FFC8u) << "the bracket";
  EXPECT_EQ(Probe(dme_tab_x, 372), ImagePixel(Graphics_Image(IMG_PSELm_on), dme_tab_x - (110 + 70 * MasterTimelineShared.group), 2));

  const int32_t groups = build::FourMe ? 6 : 7;  // the last column group's tab is Misc
  Touch(110 + 70 * (groups - 1) + 5, 380);
  Tick();
  EXPECT_TRUE(TitleShows(MasterTimelineStoreLists[0], 3, "PBUS", 0xB4FFC8));
  EXPECT_TRUE(TitleShows(MasterTimelineStoreLists[0], 5, "MCRO", 0xB4FFC8));
  EXPECT_EQ(Probe(300, 83), 0x100E18u) << "no caption";

  // DME1's half model (5, and in swmenu4 also 7) takes DME3 and DME4 out.
  for (int32_t model : build::FourMe ? std::vector<int32_t>{5, 7} : std::vector<int32_t>{5}) {
    SCOPED_TRACE(model);
    // The model is set before Open because the page adapts the shared key table when it is
    // entered. Register 5 still has 14 for DME4 from the push above, yet its cell must be empty
    // and its title grey.
    GL_DmeModel[0] = model;
    Open(kLock);
    Touch(dme_tab_x, 380);
    Tick();
    EXPECT_EQ(CellOf(1, 3, 4), "11");
    EXPECT_EQ(CellOf(1, 6, 4), "") << "DME4";
    EXPECT_TRUE(TitleShows(MasterTimelineStoreLists[0], 5, "3", 0x787878));
    EXPECT_TRUE(TitleShows(MasterTimelineStoreLists[0], 6, "4", 0x787878));
    EXPECT_TRUE(TitleShows(MasterTimelineStoreLists[0], 7, "5", 0xB4FFC8));
    Open(0x52110000);
    // Row 2, key 2 is DME3, one of the two fields taken out. Leaving the page has to restore it,
    // or the next page and the next pass of this loop would start from a reduced table.
    EXPECT_EQ(MasterTimelineKeys[2 * MT_KEY_COLUMNS + 2].field, MT_FIELD_DME1 + 2) << "the table is back";
  }
}

// On the Edit page button 49 is Assign, 52 is Store and 53 is Undo. The steps build on each other:
// edits stay in a working copy until Store sends the whole register, and Undo depends on both the
// Stores made and the values the server has reported, so their order matters.
TEST_F(MasterTimeline, TheEditPageAssignsStoresAndUndoes) {
  Open(kStore);
  Push(Value(3, "three", "", "", {{MT_FIELD_ME1, 5}}));
  Push(std::string(kCurrent) + "#3");
  TouchButton(49);
  Pass(0);
  ASSERT_EQ(CurrentPageId, kEdit);
  Tick();
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED) << "no key selected";
  EXPECT_EQ(KnobWithId(3), nullptr);
  EXPECT_EQ(BT_GetInhibit(53), BT_GREYED) << "no Store yet";
  Sent();
  TouchButton(52);
  // Register 3, then 5 for ME1, then MT_FIELDS - 1 commas for the empty fields. Written out this
  // way it also shows that ME1 is the first field, which StoreLine alone would not reveal.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Master Timeline@Store/Recall@Edit@Store#3,5" +
                                             std::string(MT_FIELDS - 1, ',')});
  EXPECT_EQ(BT_GetInhibit(53), BT_RELEASED);

  // The first touch on a key selects it; (150, 140) is row 0, key 0. Knob 3 exists only while the
  // selection has an assigned number, so it appears here with ME1's 5 and disappears once Assign
  // is switched off.
  Touch(150, 140);  // ME1
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_STREQ(KnobWithId(3)->label, "Effect Reg");
  EXPECT_EQ(KnobWithId(3)->minimum, 1);
  EXPECT_EQ(KnobWithId(3)->maximum, 399);
  EXPECT_EQ(KnobValue(3), 5);
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);
  TouchButton(49);
  EXPECT_EQ(KnobWithId(3), nullptr) << "unassigned";
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{StoreLine(3, {})});
  TouchButton(49);
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{StoreLine(3, {{MT_FIELD_ME1, 5}})}) << "the number comes back";
  TurnKnob(3, 120);
  Tick();
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{StoreLine(3, {{MT_FIELD_ME1, 120}})});
  // Without this push the table would still hold 5 for ME1. The first Undo sends the 5 from before
  // the Store and keeps the reported 120 in its place, and that is what the second Undo sends.
  Push(Value(3, "three", "", "", {{MT_FIELD_ME1, 120}}));  // the server reports the Store
  TouchButton(53);
  EXPECT_EQ(Puts(), std::vector<std::string>{StoreLine(3, {{MT_FIELD_ME1, 5}})}) << "Undo: the contents before";
  TouchButton(53);
  EXPECT_EQ(Puts(), std::vector<std::string>{StoreLine(3, {{MT_FIELD_ME1, 120}})})
      << "a second Undo goes back to what the server held before the first";

  // Touching a selected key deselects it, so the Assign below acts on ME2 alone and ME1 keeps its
  // 120. A field that never had a number starts at 1.
  Touch(150, 140);  // ME1 off
  Touch(220, 140);  // ME2, never assigned
  TouchButton(49);
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{StoreLine(3, {{MT_FIELD_ME1, 120}, {MT_FIELD_ME2, 1}})});

  // A locked register: Store refuses with an error, Assign warns and still edits.
  Push(Value(4, "four", "L", ""));
  TurnKnob(1, 4);
  Tick();
  EXPECT_EQ(BT_GetInhibit(53), BT_GREYED) << "a new register has no Undo";
  // The lock stops the command, not the editing: Store opens a pane and sends nothing, while
  // Assign further down changes the working copy once its pane is answered.
  TouchButton(52);
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_STREQ(TopPane()->title, "Error");
  TouchPaneKey(kMessageOk);
  EXPECT_TRUE(Puts().empty());
  Touch(150, 140);
  TouchButton(49);
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_STREQ(TopPane()->title, "Warning");
  TouchPaneKey(kMessageOk);
  EXPECT_EQ(MasterTimelineEdit.edit.reg[MT_FIELD_ME1], 1);
  TouchButton(53);
  EXPECT_TRUE(Puts().empty()) << "no Store was made";
}

TEST_F(MasterTimeline, TheAllKeysSelectTheirKeysAndFlash) {
  Open(kEdit);
  // (545, 375) is row 5, key 6, the key that selects the banks and users; (615, 375) beside it is
  // key 7, which selects every key that has a field.
  Press(545, 375);
  Tick();
  EXPECT_TRUE(KeyShows(5, 6, IMG_PDs_enter_on));
  for (int32_t key = 0; key < MT_KEYS; ++key) {
    const int32_t row = key / MT_KEY_COLUMNS, k = key % MT_KEY_COLUMNS;
    const bool swr = (row == 0 && k < (build::FourMe ? 5 : 6)) || row == 1;
    EXPECT_EQ(MasterTimelineEdit.selected[key] != 0, swr) << key;
  }
  EXPECT_TRUE(KeyShows(0, 0, IMG_PDs_p0o1)) << "selected";
  // The ticks add up: the 10 ms of the Tick above and 130 here make 140, just before the flash
  // ends. The next 10 reach 150, and one more tick lets the key be redrawn.
  Tick(130);
  EXPECT_TRUE(KeyShows(5, 6, IMG_PDs_enter_on)) << "140 ms";
  Tick(10);
  Tick();
  EXPECT_TRUE(KeyShows(5, 6, IMG_PDs_enter_off)) << "150 ms";
  // A second press of the same key clears the selection it made.
  Press(545, 375);
  Tick(200);
  for (int32_t key = 0; key < MT_KEYS; ++key) EXPECT_EQ(MasterTimelineEdit.selected[key], 0) << key;

  Press(615, 375);
  Tick();
  EXPECT_TRUE(KeyShows(5, 7, IMG_PDs_enter_on));
  for (int32_t key = 0; key < MT_KEYS; ++key) {
    if (FieldAt(key / MT_KEY_COLUMNS, key % MT_KEY_COLUMNS) < 0) continue;
    EXPECT_NE(MasterTimelineEdit.selected[key], 0) << key;
  }
  // The selection is cleared first because DME1 is still selected from the press before; pressing
  // its key directly would switch it off instead of on.
  Press(615, 375);
  Press(160, 240);  // DME1, row 2
  Tick();
  EXPECT_TRUE(KeyShows(2, 0, IMG_PDs_p1o1)) << "pressed: flashing and selected";
  Tick(200);
  Tick();
  EXPECT_TRUE(KeyShows(2, 0, IMG_PDs_p0o1));
}

// Each case sets up the models, opens the page and compares all keys with the default table. The
// last cases expect only DME3 and DME4 to go although ThreeDMode stays 1, so DME1's half model
// takes the place of the 3D blanking.
TEST_F(MasterTimeline, InThreeDModeTheEditPageBlanksTheBanksAndDmeChannelsOutOfUse) {
  struct Case {
    const char* what;
    int32_t model, dme1;
    std::vector<int32_t> blank_fields;
  };
  std::vector<Case> cases = {
      {"3D", 0, 0, {MT_FIELD_ME3, MT_FIELD_ME4, MT_FIELD_DME1 + 2, MT_FIELD_DME1 + 3, MT_FIELD_DME1 + 6, MT_FIELD_DME1 + 7}},
      {"3D on model 512", 512, 0,
       {MT_FIELD_ME2, MT_FIELD_ME3, MT_FIELD_DME1 + 2, MT_FIELD_DME1 + 3, MT_FIELD_DME1 + 6, MT_FIELD_DME1 + 7}},
      {"DME1 model 5", 0, 5, {MT_FIELD_DME1 + 2, MT_FIELD_DME1 + 3}},
  };
  // swmenu4 takes DME1's model 7 for its half model too.
  if (build::FourMe) cases.push_back({"DME1 model 7", 0, 7, {MT_FIELD_DME1 + 2, MT_FIELD_DME1 + 3}});
  ThreeDMode = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model(c.model, true);
    GL_DmeModel[0] = c.dme1;
    Open(kEdit);
    Tick();
    const bool half = c.dme1 == 5 || c.dme1 == 7;
    for (int32_t key = 0; key < MT_KEYS; ++key) {
      // The expectation comes from the default table, because the page has already removed fields
      // from the working one.
      const MasterTimelineKey& d = MasterTimelineKeysDefault[key];
      const int32_t row = key / MT_KEY_COLUMNS, k = key % MT_KEY_COLUMNS;
      // These two places are the ALL keys, which stand for a set of keys and not for one field, so
      // the rule for blank fields does not apply to them.
      if (row == MT_KEY_ROWS - 1 && k >= 6) continue;
      bool blank = d.field < 0;
      for (int32_t f : c.blank_fields) blank = blank || d.field == f;
      if (build::FourMe && half && row == 0) continue;  // swmenu4 rearranges the row
      EXPECT_EQ(KeyBlank(row, k), blank) << key;
      if (!blank) continue;
      Press(125 + 70 * k, 125 + 50 * row);
      EXPECT_EQ(MasterTimelineEdit.selected[key], 0) << "a blank key takes no press";
    }
    if (build::FourMe && half) {
      // In the rearranged row P/P moves up to the third place and the fourth place is left empty.
      EXPECT_EQ(FieldAt(0, 2), MT_FIELD_PP);
      EXPECT_EQ(FieldAt(0, 3), -1);
    }
    // The page has to be left between cases so that the next Open starts from the full table.
    Open(0x52110000);
  }
}

TEST_F(MasterTimeline, WithMp2TheListPairsEachBankWithItsSubAndTheGridHasASubRow) {
  SetMp2(1);
  // The first group's five column pairs: swmenu5's banks, swmenu4's four banks and P/P.
  struct Pair {
    const char* title;
    int32_t field, sub;
  };
  const std::vector<Pair> pairs =
      build::FourMe ? std::vector<Pair>{{"ME1", MT_FIELD_ME1, MT_FIELD_ME1_SUB}, {"ME2", MT_FIELD_ME2, MT_FIELD_ME2_SUB},
                                        {"ME3", MT_FIELD_ME3, MT_FIELD_ME3_SUB}, {"ME4", MT_FIELD_ME4, MT_FIELD_ME4_SUB},
                                        {"P/P", MT_FIELD_PP, MT_FIELD_PP_SUB}}
                    : std::vector<Pair>{{"ME1", MT_FIELD_ME1, MT_FIELD_ME1_SUB}, {"ME2", MT_FIELD_ME2, MT_FIELD_ME2_SUB},
                                        {"ME3", MT_FIELD_ME3, MT_FIELD_ME3_SUB}, {"ME4", MT_FIELD_ME4, MT_FIELD_ME4_SUB},
                                        {"ME5", MT_FIELD_ME5, MT_FIELD_ME5_SUB}};
  // Banks get 10, 11 and so on, their Subs 20, 21 and so on, so that a swapped pair or a shifted
  // column shows up as a wrong number.
  std::map<int32_t, int32_t> regs;
  for (size_t k = 0; k < pairs.size(); ++k) {
    regs[pairs[k].field] = 10 + static_cast<int32_t>(k);
    regs[pairs[k].sub] = 20 + static_cast<int32_t>(k);
  }
  Open(kStore);
  Push(Value(2, "two", "", "", regs));
  Tick();
  for (size_t k = 0; k < pairs.size(); ++k) {
    // Each pair takes two columns after the three fixed ones: the third pair, k = 2, is in columns
    // 7 and 8. Register 2 is row 1.
    const int32_t column = 3 + 2 * static_cast<int32_t>(k);
    SCOPED_TRACE(pairs[k].title);
    EXPECT_TRUE(TitleShows(MasterTimelineStoreLists[0], column, pairs[k].title));
    EXPECT_TRUE(TitleShows(MasterTimelineStoreLists[0], column + 1, "Sub"));
    EXPECT_EQ(CellOf(1, column, 1), std::to_string(10 + k));
    EXPECT_EQ(CellOf(1, column + 1, 1), std::to_string(20 + k));
  }

  // The Edit grid: the Sub row's labels have no colon; SWR ALL takes the banks, their Subs and the users.
  Open(kEdit);
  EXPECT_EQ(FieldAt(1, 0), MT_FIELD_ME1_SUB);
  EXPECT_TRUE(ShowsUnselectedKey(0, 0, "ME1:"));
  EXPECT_TRUE(ShowsUnselectedKey(1, 0, "ME1 Sub"));
  Press(545, 375);
  for (int32_t key = 0; key < MT_KEYS; ++key) {
    const int32_t row = key / MT_KEY_COLUMNS, k = key % MT_KEY_COLUMNS;
    const bool swr = (row == 0 && k < (build::FourMe ? 5 : 6)) || (row == 1 && k < 6) || row == 2;
    EXPECT_EQ(MasterTimelineEdit.selected[key] != 0, swr) << key;
  }

  // In 3D mode the MP2 grid loses the banks out of use and their Sub keys.
  ThreeDMode = 1;
  // The Edit page is already open when the mode changes, so it is left and opened again for the
  // grid to be built in 3D mode.
  Open(0x52110000);
  Open(kEdit);
  for (int32_t field : {MT_FIELD_ME3, MT_FIELD_ME4, MT_FIELD_ME3_SUB, MT_FIELD_ME4_SUB, MT_FIELD_DME1 + 2})
    for (int32_t key = 0; key < MT_KEYS; ++key)
      EXPECT_NE(MasterTimelineMp2Keys[key].field, field) << key;
  // ME2 is still in use and its Sub keeps its place; only the places of the removed banks become
  // blank, without the others moving up.
  EXPECT_EQ(FieldAt(1, 1), MT_FIELD_ME2_SUB);
  EXPECT_TRUE(KeyBlank(1, 2)) << "ME3 Sub";
}

TEST_F(MasterTimeline, LockDeleteAndRenameActOnTheRange) {
  Open(kLock);
  EXPECT_TRUE(Has(Sent(), std::string("read ") + kList));
  Push(Value(1, "one", "", "L"));
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON) << "register 1 is locked";
  // The button follows the first register of the range. Register 1 is locked, so one touch unlocks
  // registers 1 to 3 together, whatever the state of the other two, with one command for each.
  TurnKnob(3, 3);
  TouchButton(49);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Effect@Master Timeline@Lock#1,false",
                                              "put Effect@Master Timeline@Lock#2,false",
                                              "put Effect@Master Timeline@Lock#3,false"}));
  TurnKnob(3, 10);
  // Ten rows from row 95 would run past the last row, 98. The start is pulled back to 99 - 10 =
  // 89, which is register 90.
  TouchRow(MasterTimelineRangeLists[0], 95);
  EXPECT_EQ(Marked(1), Rows(89, 98));
  EXPECT_EQ(KnobValue(1), 90);
  EXPECT_EQ(BT_GetState(49), BT_STATE_OFF);
  TouchAll(MasterTimelineRangeLists[0]);
  EXPECT_EQ(MasterTimelineShared.count, 99);
  EXPECT_EQ(Marked(1), Rows(0, 98));
  TouchAll(MasterTimelineRangeLists[0]);
  EXPECT_EQ(MasterTimelineShared.count, 1);

  // From and the count are shared by these pages, so 6 and 2 set here become the range 6-7 on the
  // Delete page.
  TurnKnob(1, 6);
  TurnKnob(3, 2);
  Open(kDelete);
  EXPECT_EQ(Marked(1), Rows(5, 6)) << "the range carries over";
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Master Timeline Delete");
  Sent();
  TouchBoxKey(32);  // No
  EXPECT_TRUE(Puts().empty());
  TouchButton(49);
  TouchBoxKey(16);  // Yes
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Master Timeline@Delete#6,7"});
  PostButton("LOCAL@Effect@Master Timeline@Delete@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Master@Effect@Recall@Recall#6"});
  EXPECT_EQ(MasterTimelineShared.count, 1);

  Open(kRename);
  Push(Value(6, "six", "", ""));
  EXPECT_EQ(KnobValue(1), 6);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.entry, "six");
  Sent();
  // The space and the dot both become underscores. An empty answer, tried below, sends no command
  // at all.
  AnswerKeyboard("a b.c");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Master Timeline@Rename#6,a_b_c"});
  TouchButton(49);
  AnswerKeyboard("");
  EXPECT_TRUE(Puts().empty());
}

TEST_F(MasterTimeline, CopyMoveAndSwapSendTheirRangesWhenTheyCan) {
  Open(kCopy);
  TurnKnob(1, 3);
  TurnKnob(3, 3);
  TurnKnob(2, 10);
  Sent();
  TouchButton(49);
  // The command holds the first and last source registers, the first destination and the state of
  // button 50: three registers from 3 are 3-5.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Master Timeline@Copy#3,5,10,false"});
  TurnKnob(2, 3);
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED) << "From = To";
  TouchButton(50);
  EXPECT_EQ(BT_GetState(50), BT_STATE_ON);
  for (uint32_t id : {kMove, kSwap}) {
    Open(id);
    EXPECT_EQ(BT_GetState(50), BT_STATE_ON) << std::hex << id;
  }
  // The Swap page is the one still open. Button 50 is switched off again here, so the Swap command
  // below ends in "false".
  TouchButton(50);

  TurnKnob(1, 1);
  TurnKnob(3, 5);
  TurnKnob(2, 3);
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED) << "1-5 and 3-7 overlap";
  // With 5 registers, 6 is the first destination clear of 1-5, so the button is released.
  TurnKnob(2, 6);
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Master Timeline@Swap#1,5,6,false"});

  Push(Value(2, "two", "E", ""));
  EXPECT_EQ(CellOf(2, 1, 1), "two");
  EXPECT_GT(CellPixels(MasterTimelinePairLists[1], 1, 1, 0x787878), 0) << "dimmed in both lists";
  EXPECT_GT(CellPixels(MasterTimelinePairLists[0], 1, 1, 0x787878), 0);
  TouchAll(MasterTimelinePairLists[1]);
  EXPECT_EQ(Marked(1), Rows(0, 98));
  EXPECT_EQ(Marked(2), Rows(0, 98));
  EXPECT_EQ(KnobValue(2), 1);
}

TEST_F(MasterTimeline, EachTwoListPageSendsItsOwnCommand) {
  // The shared values count from 0 and the commands from 1: from 1 with a count of 3 is 2-4, and
  // to 20 is 21. They are set before Open so that each page starts with the same ranges.
  MasterTimelineShared.from = 1;
  MasterTimelineShared.to = 20;
  MasterTimelineShared.count = 3;
  for (const auto& [page, line] : {std::pair{kCopy, "put Effect@Master Timeline@Copy#2,4,21,false"},
                                   std::pair{kMove, "put Effect@Master Timeline@Move#2,4,21,false"},
                                   std::pair{kSwap, "put Effect@Master Timeline@Swap#2,4,21,false"}}) {
    Open(page);
    Sent();
    TouchButton(49);
    EXPECT_EQ(Puts(), std::vector<std::string>{line}) << std::hex << page;
  }
}

}  // namespace
