// The button component through the page engine, the dispatcher and the scripted menu server:
// create and subscription, the read flag, presses, values and inhibit, selection with the knob
// column, and drawing.
#include "components/buttons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "components/frame.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/log.h"
#include "kit/text.h"
#include "tests/components/button_support.h"
#include "tests/support/log_echo.h"

namespace {

using Lines = std::vector<std::string>;

// A table of n small toggles on their own paths, "Test@B1" ...
struct SmallTable {
  // All the strings are pushed before the second loop takes the first c_str(), so no later growth
  // of this vector can move a short string that a row was built from. Keep the two loops apart.
  std::vector<std::string> items;
  std::vector<ButtonRecord> rows;
  explicit SmallTable(int n) {
    items.reserve(n);
    for (int i = 0; i < n; ++i) items.push_back("Test@B" + std::to_string(i + 1) + "#");
    for (int i = 0; i < n; ++i) {
      // The grid is eight buttons wide with a pitch of 60 pixels. Button 10 (i = 9) starts at
      // 160,140, and the 33rd (i = 32) at 100,320, alone in the fifth line.
      ButtonRecord r = Row(i + 1, "B", BT_TOGGLE, 100 + (i % 8) * 60, 80 + (i / 8) * 60, {items[i].c_str()});
      // A side of 50 on a pitch of 60 leaves gaps of 10, so a touch 5 pixels inside a corner can
      // meet one button only.
      r.x1 = r.x0 + 50;
      r.y1 = r.y0 + 50;
      rows.push_back(r);
    }
    // The table is handed over as a bare pointer without a count, so this end row must come last.
    rows.push_back(kTableEnd);
  }
};

constexpr uint32_t kPage = 0x11110000;
constexpr uint32_t kOtherPage = 0x11120000;

// ---- Create and subscription --------------------------------------------------------------------

TEST_F(ButtonTest, ThirtyTwoRowsBuildQuietlyAndAThirtyThirdIsLeftOut) {
  for (int n : {32, 33}) {
    SmallTable table(n);
    UsePage(kPage, {"M/E-1", "Key1", "Type"}, table.rows.data());
    // The capture starts after the page is installed, and debug mode is on only around Show, so
    // the counted text comes from building the page and its first drawing.
    testing::internal::CaptureStdout();
    GL_DebugMode = 1;
    Show(kPage);
    GL_DebugMode = 0;
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Occurrences(log, "Buffer overflow for BT Objects!!"), n == 33 ? 1 : 0) << n;
    const Lines adds = Only(Sent(), "add");
    // Both runs expect 32: with 33 rows only the extra one is dropped, and the rest of the table
    // is still subscribed.
    EXPECT_EQ(adds.size(), 32u);
    EXPECT_EQ(std::count(adds.begin(), adds.end(), "add Test@B33"), 0);
    if (n == 33) {
      const ButtonRecord& last = table.rows[32];
      // This is the place of the dropped row, 105,325. No put may follow, because a row that was
      // left out must not react to touches either.
      Touch(last.x0 + 5, last.y0 + 5);
      EXPECT_TRUE(Only(Sent(), "put").empty());
    }
    CreatePage(kOtherPage);  // (not in the table: the buttons stay)
  }
}

TEST_F(ButtonTest, EachPathIsAddedOnceAndRemovedAtTheNextCreate) {
  NewFrameMemoryMode = 0;
  const ButtonRecord table[] = {
      Row(1, "A", BT_TOGGLE, 100, 100, {"Test@Shared#", "Test@Cond#x"}),
      Row(2, "B", BT_SELECT, 200, 100, {"Test@Shared#On"}),
      Row(3, "L", BT_TOGGLE, 300, 100, {"LOCAL@Test@Local#", "Test@Cond#y"}),
      Row(4, "T", BT_LOCAL_TAB, 400, 100, {"Test@TabItem#", "Test@TabCond#z"}),
      Row(5, "R", BT_TOGGLE, 500, 100, {"Test@Resizer Mode#", "Test@Rszr Combine#a"}),
      Row(6, "E", BT_TOGGLE, 100, 200, {"~2@Edge#"}),
      kTableEnd};
  // The second page has a null button table, so showing it only tears down what the first page's
  // buttons had set up.
  UsePages({{kPage, {"M/E-1", "Key1", "Type"}, table}, {kOtherPage, {"M/E-1", "Key1", "Edge"}, nullptr}});
  Show(kPage);
  // Shared and Cond each stand in two rows but are added once, in order of first appearance. The
  // LOCAL path, both paths of the local tab and the two resizer paths of row 5 are not added.
  // "~2@" is replaced by the first two title parts, which gives M/E-1@Key1@Edge.
  EXPECT_EQ(Only(Sent(), "add"), (Lines{"add Test@Shared", "add Test@Cond", "add M/E-1@Key1@Edge"}));

  Show(kOtherPage);
  // The comparison is exact, order included. Row 5's two paths appear here although the create
  // sent no add for them, while the LOCAL and local tab paths stay out of both lists.
  EXPECT_EQ(Only(Sent(), "remove"),
            (Lines{"remove Test@Shared", "remove Test@Cond", "remove Test@Resizer Mode",
                   "remove Test@Rszr Combine", "remove M/E-1@Key1@Edge"}));
}

// The "Resizer" toggle of the processed-key pages: item 0 "~3@Resizer#*", item 1 "~3@Rotation#",
// read flag 2.
TEST_F(ButtonTest, ReadFlagFollowsEachProgramsRule) {
  // The mode is set here because other tests in this file set it differently; no test should rely
  // on the value left by an earlier one.
  NewFrameMemoryMode = 1;
  const ButtonRecord resizer = Row(16, "Resizer", BT_TOGGLE, 100, 100, {"~3@Resizer#*", "~3@Rotation#"},
                                   KNOB_NONE, 2);
  const ButtonRecord first[] = {resizer, Row(17, "X", BT_TOGGLE, 200, 100, {"Test@X#"}), kTableEnd};
  // The same record is moved to x 300, still 84 wide, so that only its position on the screen and
  // in the table differs between the two pages.
  ButtonRecord third_row = resizer;
  third_row.x0 = 300;
  third_row.x1 = 384;
  const ButtonRecord third[] = {Row(17, "X", BT_TOGGLE, 100, 100, {"Test@X#"}),
                                Row(18, "Y", BT_TOGGLE, 200, 100, {"Test@Y#"}), third_row, kTableEnd};
  const std::vector<const char*> title = {"M/E-1", "Key1", "Processed Key"};
  UsePages({{kPage, title, first}, {kOtherPage, title, third}});

  Show(kPage);
  // Sent() is taken after each Show, so each list holds the traffic of one create. The removes for
  // the first page therefore turn up in at_third.
  const Lines at_first = Sent();
  Show(kOtherPage);
  const Lines at_third = Sent();
  const std::string r0 = "M/E-1@Key1@Processed Key@Resizer", r1 = "M/E-1@Key1@Processed Key@Rotation";
  // With FourMe the flag picks the item: Rotation is read and Resizer is added, whether the row
  // comes first or third. Without it the row's place matters: as the first row both items are
  // added, as the third both are read.
  if (build::FourMe) {
    EXPECT_EQ(Only(at_first, "add"), (Lines{"add " + r0, "add Test@X"}));
    EXPECT_EQ(Only(at_first, "read"), (Lines{"read " + r1}));
    EXPECT_EQ(Only(at_third, "read"), (Lines{"read " + r1}));
    EXPECT_EQ(std::count(at_third.begin(), at_third.end(), "add " + r0), 1);
  } else {
    EXPECT_EQ(Only(at_first, "add"), (Lines{"add " + r0, "add " + r1, "add Test@X"}));
    EXPECT_TRUE(Only(at_first, "read").empty());
    EXPECT_EQ(Only(at_third, "read"), (Lines{"read " + r0, "read " + r1}));
  }
  // What the first page had added goes at the second create, and nothing that was only read.
  if (build::FourMe) EXPECT_EQ(Only(at_third, "remove"), (Lines{"remove " + r0, "remove Test@X"}));
  else EXPECT_EQ(Only(at_third, "remove"), (Lines{"remove " + r0, "remove " + r1, "remove Test@X"}));
}

// A button with an item bound by BT_ReadItem keeps all its items subscribed for good: neither the
// rebinding nor the next create removes what it had added.
TEST_F(ButtonTest, ReadItemReadsOnceAndItsButtonsItemsAreNeverRemoved) {
  const ButtonRecord table[] = {
      Row(1, "A", BT_TOGGLE, 100, 100, {"Test@A#", "Test@A Cond#x"}),
      Row(2, "B", BT_TOGGLE, 200, 100, {"Test@B#"}), kTableEnd};
  UsePages({{kPage, {"M/E-1"}, table}, {kOtherPage, {"M/E-1"}, nullptr}});
  Show(kPage);
  Sent();
  // Row 1 was built with items 0 and 1, so index 2 binds a further item. It is read once and never
  // added.
  EXPECT_EQ(BT_ReadItem(1, 2, "Test@Once#"), 0);
  EXPECT_EQ(Sent(), (Lines{"read Test@Once"}));
  // This replaces the condition "Test@A Cond#x". The exact match on the next line also shows that
  // no remove is sent for the old path.
  EXPECT_EQ(BT_ReadItem(1, 1, "Test@Once Too#"), 0);
  EXPECT_EQ(Sent(), (Lines{"read Test@Once Too"}));
  // A LOCAL path is accepted with the same result 0, but nothing goes to the server for it.
  EXPECT_EQ(BT_ReadItem(1, 3, "LOCAL@Test@Own#"), 0);
  EXPECT_TRUE(Sent().empty());
  Show(kOtherPage);
  // Only row 2's path is removed. Test@A and Test@A Cond had been added as well, but they belong
  // to the button that BT_ReadItem touched.
  EXPECT_EQ(Only(Sent(), "remove"), (Lines{"remove Test@B"}));
  EXPECT_EQ(BT_ReadItem(99, 1, "Test@X#"), -1);
}

// ---- Presses --------------------------------------------------------------------------------------

TEST_F(ButtonTest, GenericPressByType) {
  struct Case {
    int32_t type;
    // The items end in "#V", so for BT_SELECT_CLEAR a reported "V" means lit and the press puts
    // null, while "W" leaves it unlit and the press puts V. The toggles ignore V and put the
    // opposite of their state.
    const char* lit_by;  // value reported before the touch, or null
    Lines sent;
    // True when the page code gets a MSG_TICK during the touch itself; the test runs no tick of
    // its own after it.
    bool immediate_tick;
  } cases[] = {
      {BT_TOGGLE, nullptr, {"put Test@P#true"}, false},
      {BT_TOGGLE, "true", {"put Test@P#false"}, false},
      {BT_SELECT, nullptr, {"put Test@P#V"}, false},
      {BT_SELECT_CLEAR, "V", {"put Test@P#null"}, false},
      {BT_SELECT_CLEAR, "W", {"put Test@P#V"}, false},
      {BT_MOMENTARY, nullptr, {"put Test@P#true"}, true},
      {BT_TOGGLE_EXEC, "true", {"put Test@P#false"}, false},
      {BT_SELECT_ONLY, nullptr, {}, false},
      {BT_LOCAL_TAB, nullptr, {}, true},
      {BT_PULLDOWN, nullptr, {}, true},
      {BT_PULLDOWN_LEFT, nullptr, {}, true},
      {BT_ARROW_RIGHT, nullptr, {}, true},
      {BT_ARROW_LEFT, nullptr, {}, true},
      {BT_FIND, nullptr, {}, false},
  };
  for (const Case& c : cases) {
    const ButtonRecord table[] = {Row(1, "P", c.type, 100, 100, {"Test@P#V"}), kTableEnd};
    UsePage(kPage, {"M/E-1"}, table);
    Show(kPage);
    if (c.lit_by) Report("Test@P", c.lit_by);
    // Drops the create's adds, and the next line drops the ticks already seen, so both checks
    // below count only what the touch caused.
    Sent();
    PageCodeLog().clear();
    Touch(120, 120);
    EXPECT_EQ(Only(Sent(), "put"), c.sent) << "type " << c.type;
    EXPECT_EQ(PageCodeOf(MSG_TICK).size(), c.immediate_tick ? 1u : 0u) << "type " << c.type;
  }
}

TEST_F(ButtonTest, MomentaryFlashLastsLongerOnTheCopySwapExecutePage) {
  for (uint32_t page : {kPage, 0x31160000u}) {
    const ButtonRecord table[] = {Row(1, "Go", BT_MOMENTARY, 100, 100, {"Test@Go#"}), kTableEnd};
    UsePage(page, {page == kPage ? "M/E-1" : "Copy/Swap"}, table);
    Show(page);
    Touch(120, 120);
    Pass(10);
    EXPECT_TRUE(ShowsImage(100, 100, IMG_EXE_p1o1));
    // Counted from the touch, this reaches 150 ms and the next pass 160. By then the short flash
    // is over and redrawn, while the long one still shows.
    Pass(140);
    Pass(10);
    EXPECT_EQ(ShowsImage(100, 100, IMG_EXE_p0o0), page == kPage) << std::hex << page;
    // The long flash lasts its whole second; an ended flash is drawn at the tick after its end.
    Pass(830);
    // This is 991 ms after the touch, so the long flash must still be lit. The two passes of 10
    // reach 1011: one ends the flash, the other draws the button off.
    Pass(1);
    EXPECT_EQ(ShowsImage(100, 100, IMG_EXE_p1o1), page != kPage) << std::hex << page;
    Pass(10);
    Pass(10);
    EXPECT_TRUE(ShowsImage(100, 100, IMG_EXE_p0o0));
  }
}

TEST_F(ButtonTest, PageJumpsAndLocalItems) {
  const ButtonRecord table[] = {
      Row(1, "Rel", BT_JUMP, 100, 100, {"#+11730000"}),
      Row(2, "Abs", BT_JUMP, 200, 100, {"#11730000"}),
      Row(3, "Local", BT_TOGGLE, 300, 100, {"LOCAL@Test@Local#Go"}),
      Row(4, "Under", BT_SELECT, 300, 100, {"Test@Under#U"}),
      kTableEnd};
  UsePage(0x12110000, {"M/E-2", "Key1", "Type"}, table);
  Show(0x12110000);
  Sent();
  // Cleared so that the first check cannot pass on a page id requested earlier.
  RequestedPageId = 0;
  Touch(120, 120);
  // With "+" the target takes over the current page's M/E: 11730000 asked for from 0x12110000
  // becomes 0x12730000. Without it the number is used as written.
  EXPECT_EQ(RequestedPageId, 0x12730000u);
  Touch(220, 120);
  EXPECT_EQ(RequestedPageId, 0x11730000u);

  // The LOCAL button and the one under it are both handled.
  PageCodeLog().clear();
  Touch(320, 120);
  // A LOCAL item goes to the page code instead of the server, split at its '#': the path in a, the
  // value in b.
  const auto posts = PageCodeOf(LMSG_BTNSEL);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].a, "LOCAL@Test@Local");
  EXPECT_EQ(posts[0].b, "Go");
  EXPECT_EQ(posts[0].c, 0);
  EXPECT_EQ(Only(Sent(), "put"), (Lines{"put Test@Under#U"}));
}

// The press-skipped flag, and a momentary LOCAL button touched again during its flash.
TEST_F(ButtonTest, LocalPostsCarryThePressSkippedFlag) {
  static const KnobRecord knobs[] = {{1, "Gain", 2, 0, 100, "Test@Knob", 0}, {0, nullptr, 0, 0, 0, nullptr, 0}};
  const ButtonRecord table[] = {
      Row(1, "Sel", BT_TOGGLE, 100, 100, {"LOCAL@Test@Sel#"}, KnobTable(knobs)),
      Row(2, "Go", BT_MOMENTARY, 200, 100, {"LOCAL@Test@Go#"}), kTableEnd};
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);
  // Lights the button from inside the program, with no server report. It must be lit before the
  // first touch, or that touch would not be the one that only selects.
  Local_Post("LOCAL@Test@Sel#true");
  ASSERT_EQ(BT_IsOn(1), 1);
  PageCodeLog().clear();
  Touch(120, 120);  // lit, with knobs, not selected: selected without its press
  Touch(120, 120);  // selected: pressed
  auto posts = PageCodeOf(LMSG_BTNSEL);
  ASSERT_EQ(posts.size(), 2u);
  // c is 1 when the touch only selected the button and 0 when it was really pressed. Page code
  // that acts on this message has to tell them apart.
  EXPECT_EQ(posts[0].c, 1);
  EXPECT_EQ(posts[1].c, 0);

  PageCodeLog().clear();
  Touch(220, 120);
  Pass(10);
  // The flash is still running 10 ms after the first touch, so this one posts nothing. After 200
  // ms more it has ended, and the next touch posts again.
  Touch(220, 120);
  EXPECT_EQ(PageCodeOf(LMSG_BTNSEL).size(), 1u);
  Pass(200);
  Touch(220, 120);
  EXPECT_EQ(PageCodeOf(LMSG_BTNSEL).size(), 2u);
}

// ---- Values, inhibit and selection ------------------------------------------------------------------

const KnobRecord kKnobs[] = {{1, "Gain", 2, 0, 100, "Test@Knob@Gain", 0}, {0, nullptr, 0, 0, 0, nullptr, 0}};
// This column belongs to the page record and not to a button. Its path shows whether a create
// built the page's own knobs or those of the selected button.
const KnobRecord kRecordKnobs[] = {{1, "Own", 2, 0, 100, "Test@Record Knob", 0},
                                   {0, nullptr, 0, 0, 0, nullptr, 0}};

TEST_F(ButtonTest, ValuesLightAndConditionsGrey) {
  const ButtonRecord table[] = {
      Row(1, "T", BT_TOGGLE, 100, 100, {"Test@P#", "Test@Mode#Off,Idle"}),
      Row(2, "E", BT_TOGGLE, 200, 100, {"Test@Q#", "Test@Empty#"}), kTableEnd};
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);
  Report("Test@P", "true");
  Tick(10);
  EXPECT_TRUE(ShowsImage(100, 100, IMG_TGL_p0o1));

  // The second item is a condition whose pattern lists values separated by commas. "Idle" is one
  // of them and greys the button; "On" further down is not and releases it.
  Report("Test@Mode", "Idle");
  Tick(10);
  // Greying keeps the lit state, so the image is the disabled form of a lit toggle, and releasing
  // it shows the lit image again without a new value for Test@P.
  EXPECT_TRUE(ShowsImage(100, 100, IMG_TGL_o1_dis));
  Sent();
  Touch(120, 120);
  EXPECT_TRUE(Only(Sent(), "put").empty());

  Report("Test@Mode", "On");
  Tick(10);
  EXPECT_TRUE(ShowsImage(100, 100, IMG_TGL_p0o1));

  // An empty pattern never greys.
  for (const char* v : {"", "x", "true"}) {
    Report("Test@Empty", v);
    EXPECT_EQ(BT_GetInhibit(2), BT_RELEASED) << v;
  }
}

TEST_F(ButtonTest, DeselectionEmptiesTheKnobColumnUnlessSelectableWithoutKnobs) {
  const ButtonRecord table[] = {
      Row(1, "Gain", BT_TOGGLE, 100, 100, {"Test@P#", "Test@Mode#Idle"}, KnobTable(kKnobs)),
      Row(2, "Free", BT_TOGGLE, 200, 100, {"Test@F#"}, KNOB_SELECT_ONLY), kTableEnd};
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);

  // Greying the selected button deselects it.
  Touch(120, 120);
  ASSERT_EQ(BT_GetSelected(), 1);
  PageCodeLog().clear();
  Report("Test@Mode", "Idle");
  // The deselection happens while the value is being dispatched; no tick is needed in between.
  EXPECT_EQ(BT_GetSelected(), -1);
  auto created = PageCodeOf(LMSG_KNOBCREATE);
  ASSERT_FALSE(created.empty());
  EXPECT_EQ(created.back().b, "");
  // Releases the button again, since the touch below could not select it while it is greyed.
  Report("Test@Mode", "On");

  // A lit table-link button turned off is deselected.
  Touch(120, 120);
  // The button has to be lit first, because it is the change from on to off that deselects it.
  Report("Test@P", "true");
  ASSERT_EQ(BT_GetSelected(), 1);
  PageCodeLog().clear();
  Report("Test@P", "false");
  EXPECT_EQ(BT_GetSelected(), -1);
  EXPECT_EQ(BT_GetState(1), BT_STATE_OFF);
  EXPECT_FALSE(PageCodeOf(LMSG_KNOBCREATE).empty());

  // The selectable-without-knobs one stays selected.
  Touch(220, 120);
  Report("Test@F", "true");
  ASSERT_EQ(BT_GetSelected(), 2);
  Report("Test@F", "false");
  EXPECT_EQ(BT_GetSelected(), 2);
}

TEST_F(ButtonTest, HiddenButtonIgnoresValuesAndKeepsItsState) {
  const ButtonRecord table[] = {Row(1, "T", BT_TOGGLE, 100, 100, {"Test@P#"}), kTableEnd};
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);
  Report("Test@P", "true");
  BT_SetHidden(1, 1);
  // This value arrives while the button is hidden and is dropped, not kept for later: after
  // unhiding, the state is still on from the "true" before.
  Report("Test@P", "false");
  Tick(10);
  EXPECT_EQ(CountOther(100, 100, 184, 165, 0x100E18), 0);
  BT_SetHidden(1, 0);
  // The group frames are redrawn after the buttons, which then draw again at the next tick.
  Tick(10);
  Tick(10);
  EXPECT_EQ(BT_GetState(1), BT_STATE_ON);
  EXPECT_TRUE(ShowsImage(100, 100, IMG_TGL_p0o1));
}

TEST_F(ButtonTest, SelectionBuildsTheKnobsAndIsRestoredOnReturn) {
  const ButtonRecord table[] = {Row(1, "Gain", BT_TOGGLE, 100, 100, {"Test@P#"}, KnobTable(kKnobs)),
                                kTableEnd};
  UsePages({{kPage, {"M/E-1", "Key1", "Type"}, table, kRecordKnobs},
            {kOtherPage, {"M/E-1", "Key1", "Edge"}, nullptr}});
  Show(kPage);
  // Nothing is selected on the first visit, so the page record's own knob column is built and its
  // path added after the button's.
  EXPECT_EQ(Only(Sent(), "add"), (Lines{"add Test@P", "add Test@Record Knob"}));
  Report("Test@P", "true");

  // The first touch on the lit button selects it and sends nothing; the second sends its command.
  PageCodeLog().clear();
  Touch(120, 120);
  EXPECT_EQ(BT_GetSelected(), 1);
  auto created = PageCodeOf(LMSG_KNOBCREATE);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].b, "Gain");
  Lines sent = Sent();
  EXPECT_TRUE(Only(sent, "put").empty());
  // Selecting the button swaps in its own knob table, which subscribes that knob's path at once.
  EXPECT_EQ(Only(sent, "add"), (Lines{"add Test@Knob@Gain"}));
  Touch(120, 120);
  EXPECT_EQ(Only(Sent(), "put"), (Lines{"put Test@P#false"}));

  // Back on the page: the saved button and its knobs, not the record's own knob column.
  Show(kOtherPage);
  Sent();
  PageCodeLog().clear();
  Show(kPage);
  EXPECT_EQ(BT_GetSelected(), 1);
  sent = Sent();
  // The saved selection is restored as part of the create, so the button's knob path is added
  // exactly once and the record's column is never subscribed, not even briefly.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "add Test@Knob@Gain"), 1);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "add Test@Record Knob"), 0);
}

// A select-only button is selected by touch, but not again when its page is built once more.
TEST_F(ButtonTest, ASelectOnlyButtonIsNotSelectedAgainAtCreate) {
  const ButtonRecord table[] = {Row(1, "Pick", BT_SELECT_ONLY, 100, 100, {"LOCAL@Test@Pick#"}, KNOB_SELECT_ONLY),
                                kTableEnd};
  UsePages({{kPage, {"M/E-1", "Key1", "Type"}, table}, {kOtherPage, {"M/E-1", "Key1", "Edge"}, nullptr}});
  Show(kPage);
  Touch(120, 120);
  EXPECT_EQ(BT_GetSelected(), 1);
  Show(kOtherPage);
  Show(kPage);
  // -1 means that no button is selected.
  EXPECT_EQ(BT_GetSelected(), -1);
}

TEST_F(ButtonTest, DefaultRecallStopsTouchesButNotValues) {
  const ButtonRecord table[] = {Row(1, "T", BT_TOGGLE, 100, 100, {"Test@P#"}), kTableEnd};
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);
  Frame_SetDefaultRecall(1);
  Sent();
  Touch(120, 120);
  EXPECT_TRUE(Only(Sent(), "put").empty());
  Report("Test@P", "true");
  // The value is taken although touches are blocked. That is why the touch after the block puts
  // false: the toggle is already on.
  EXPECT_EQ(BT_IsOn(1), 1);
  Frame_SetDefaultRecall(0);
  Touch(120, 120);
  EXPECT_EQ(Only(Sent(), "put"), (Lines{"put Test@P#false"}));
}

// ---- Drawing ----------------------------------------------------------------------------------------

TEST_F(ButtonTest, DebugModeMarksButtonsThatNeverGotAValue) {
  ScopedWorkDir dir;
  // Ini_Load takes no path, so the file has to be in the working directory when it is called.
  WriteFile(dir.Path() + "/md2.ini", "DebugMode=1\n");
  testing::internal::CaptureStdout();
  Ini_Load();
  ASSERT_EQ(GL_DebugMode, 1);
  for (int32_t type = 1; type <= 16; ++type) {
    const ButtonRecord table[] = {Row(1, "", type, 100, 100, {"Test@P#V"}), kTableEnd};
    UsePage(kPage, {"M/E-1"}, table);
    Show(kPage);
    // No value is reported for any type, so the mark depends on the type alone. It is looked for
    // in the lower right corner of the button, and the empty caption keeps text out of the way.
    const bool marked = CountColour(170, 135, 184, 160, 0xFFC800) > 0;
    const bool wanted = type == 1 || type == 2 || type == 3 || type == 5 || type == 8 || type == 13 ||
                        type == 14 || type == 16;
    EXPECT_EQ(marked, wanted) << "type " << type;
  }
  testing::internal::GetCapturedStdout();
  // The flag is global and would otherwise stay on for the tests that follow.
  GL_DebugMode = 0;
}

TEST_F(ButtonTest, SymbolsLabelsAndHiddenButtons) {
  const ButtonRecord table[] = {
      Row(1, "_RISING", BT_TOGGLE, 100, 100, {"Test@A#"}),
      Row(2, "_FOO", BT_TOGGLE, 200, 100, {"Test@B#"}),
      Row(3, "Register", BT_PULLDOWN, 300, 100, {"LOCAL@Test@Reg#"}),
      Row(4, "Gone", BT_TOGGLE, 400, 100, {"Test@D#"}), kTableEnd};
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);
  // Hidden before the tick that follows, so the area checked at the end must hold nothing but
  // background.
  BT_SetHiddenQuick(4, 1);
  Tick(10);
  // The five lines of the rising edge, in the white text of a button that is off.
  for (auto p : {std::pair<int, int>{130, 115}, {154, 115}, {130, 135}, {155, 125}, {120, 135}, {164, 135}})
    EXPECT_EQ(Probe(p.first, p.second), 0xFFFFFFu) << p.first << "," << p.second;
  // An unknown symbol is a text label.
  EXPECT_GT(CountColour(210, 112, 284, 140, 0xFFFFFF), 0);
  EXPECT_NE(Probe(230, 133), 0xFFFFFFu);
  EXPECT_GT(CountColour(310, 106, 384, 140, 0xE48B1B), 0);
  EXPECT_EQ(CountOther(400, 100, 484, 165, 0x100E18), 0);
}

TEST_F(ButtonTest, GroupFrames) {
  const ButtonRecord table[] = {
      Row(1, "A", BT_TOGGLE, 100, 120, {"Test@A#"}, KNOB_NONE, 0, "Key"),
      Row(2, "B", BT_TOGGLE, 200, 120, {"Test@B#"}, KNOB_NONE, 0, "Key"),
      Row(3, "C", BT_TOGGLE, 400, 120, {"Test@C#"}, KNOB_NONE, 0, "@Key"), kTableEnd};
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);
  // One frame around both "Key" buttons: its top band spans them, its sides stand outside them.
  EXPECT_EQ(Probe(96, 112), 0x3C5096u);
  // The buttons reach from x 100 to 284, and the frame stands 4 pixels outside them, at 96 and
  // 288.
  EXPECT_EQ(Probe(288, 112), 0x3C5096u);
  EXPECT_EQ(Probe(96, 150), 0x3C5096u);
  EXPECT_EQ(Probe(288, 150), 0x3C5096u);
  EXPECT_EQ(Probe(190, 187), 0x3C5096u);
  // This point lies in the gap between the two buttons. A frame line here would mean that each
  // button had got a frame of its own.
  EXPECT_NE(Probe(192, 150), 0x3C5096u);
  // The other marks are left out of the caption too: its tab is as wide as "Key".
  const int32_t key_w = Text_Extent("Key", 3) & 0xFFFF;
  for (const char* caption : {"#Key", "$Key", "%Key", "&Key"}) {
    SCOPED_TRACE(caption);
    const ButtonRecord marked[] = {Row(1, "A", BT_TOGGLE, 100, 320, {"Test@A#"}, KNOB_NONE, 0, caption), kTableEnd};
    UsePage(kOtherPage, {"M/E-1"}, marked);
    Show(kOtherPage);
    // The low 16 bits of the extent are the text width. The tab's last pixel lies 12 plus that
    // width from the button's left edge, and the next one must already be free, so a mark left in
    // the caption would fail the second check.
    EXPECT_EQ(Probe(100 + 12 + key_w, 320 - 15), 0x3C5096u);
    EXPECT_NE(Probe(100 + 13 + key_w, 320 - 15), 0x3C5096u);
  }
  // The loop left the other page on the screen, so the first one is built again before its dimmed
  // group is probed.
  UsePage(kPage, {"M/E-1"}, table);
  Show(kPage);
  // The dimmed group without its '@'.
  EXPECT_EQ(Probe(396, 112), 0x555555u);
  EXPECT_GT(CountColour(410, 105, 440, 118, 0xFFFFFF), 0);
  const int32_t w = Text_Extent("Key", 3) & 0xFFFF;
  EXPECT_EQ(Probe(400 + 12 + w, 105), 0x555555u);
}

TEST_F(ButtonTest, GroupsBeyondTheListGetNoFrame) {
  // The number of groups that get a frame differs between the builds; the test always makes one
  // more than that.
  const int32_t groups = build::FourMe ? 10 : 12;
  static const char* const kCaptions[] = {"G1", "G2", "G3", "G4", "G5", "G6", "G7",
                                          "G8", "G9", "G10", "G11", "G12", "G13"};
  const int32_t n = groups + 1;
  std::vector<std::string> items;
  // As in SmallTable, all strings exist before the rows take pointers to them.
  for (int i = 0; i < n; ++i) items.push_back("Test@G" + std::to_string(i) + "#");
  std::vector<ButtonRecord> rows;
  for (int i = 0; i < n; ++i)
    rows.push_back(Row(i + 1, "", BT_TOGGLE, 100 + (i % 5) * 120, 100 + (i / 5) * 120, {items[i].c_str()},
                       KNOB_NONE, 0, kCaptions[i]));
  rows.push_back(kTableEnd);
  UsePage(kPage, {"M/E-1"}, rows.data());
  testing::internal::CaptureStdout();
  GL_DebugMode = 1;
  Show(kPage);
  GL_DebugMode = 0;
  const std::string log = testing::internal::GetCapturedStdout();
  // One group too many gives one message.
  EXPECT_EQ(Occurrences(log, "Too many button groups"), 1);
  int framed = 0;
  for (int i = 0; i < n; ++i)
    if (Probe(rows[i].x0 - 4, rows[i].y0 + 20) == 0x3C5096u) ++framed;
  EXPECT_EQ(framed, groups);
  // The group left without a frame is the last in the table, so earlier groups keep theirs. With a
  // limit of 10 that is G11, at 100,340 and probed at 96,360.
  EXPECT_NE(Probe(rows[n - 1].x0 - 4, rows[n - 1].y0 + 20), 0x3C5096u);
}

}  // namespace
