// The M/E Snapshot page through the page engine, the register-list store and the scripted server:
// entry items, store, recall, delete and rename of the panel's bank, the current register's hold
// items, attributes and knobs, Bank Sel, the inactive side, key labels; and the snapshot regions.
#include "pages/operation/me_snapshot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "components/frame.h"
#include "core/build_config.h"
#include "core/page_ids.h"
#include "core/page_tables.h"
#include "pages/operation/me_misc.h"
#include "tests/pages/operation/wipe_harness.h"

namespace {

using namespace wipe_test;

// Fixture for the page tests. A test shows the page, feeds it server items with Push or touches
// it, then reads the lines sent and the LOCAL posts. Those two logs are emptied before a step
// whose effect is checked, so leftovers from an earlier step would spoil the comparison.
class MeSnapshot : public WipePageTest {
 protected:
  // Shows M/E-1's page with an empty bank 0 and takes the entry's lines and posts.
  void ShowMe1() {
    ASSERT_EQ(Show(0x11770000), 0x11770000u);
    // The tick comes before the two logs are emptied, so whatever the entry and its first tick
    // send is gone before the test's own steps begin.
    Tick();
    Sent();
    LocalPosts();
  }
  // The keyboard's answer: its text entered and Enter touched.
  void AnswerKeyboard(const char* text) {
    // An ASSERT in a helper returns from the helper only, and the calling test runs on.
    ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
    // The text goes straight into the open box instead of being typed, so the box's own length
    // limit plays no part here. The cursor is measured from the copied entry, not from the
    // argument, and so still fits if the copy was cut short.
    SafeStrCopy(BoxCurrent.entry, text, sizeof BoxCurrent.entry);
    BoxCurrent.cursor = static_cast<int32_t>(std::strlen(BoxCurrent.entry));
    // The key table ends at the first id below 1. Enter is recognised by the hex digit E in bits 8
    // to 11 of its id, whatever the other bits hold. Key positions are relative to the box. The
    // loop returns right after the touch, so the table is not read again once Enter has been
    // handled.
    for (BoxButtonDef* row = BoxCurrent.keys; row && row->id >= 1; ++row) {
      if ((row->id & 0xF00) != 0xE00) continue;
      Touch(BoxCurrent.x + row->x + 2, BoxCurrent.y + row->y + 2);
      return;
    }
    FAIL() << "no Enter key";
  }
};

// As the checks below use them: the page ground around the keys, the fill of a key whose register
// exists, and the colour laid over the keys at strength 200 on an inactive side.
constexpr RgbColor kGround = 0x949294;
constexpr RgbColor kExisting = 0xE48B1B;
constexpr RgbColor kDark = 0x100E18;

// Both corners are inclusive: x 121 to 192 is 72 pixels and y 267 to 341 is 75, which is why the
// picture checks compare areas of 72 by 75.
struct Key {
  int32_t x0, y0, x1, y1;
};
// Keys 0..9 of the keypad (register bank x 10 + key + 1).
constexpr Key kKeys[10] = {{121, 267, 192, 341}, {216, 267, 287, 341}, {311, 267, 382, 341}, {121, 177, 192, 251},
                           {216, 177, 287, 251}, {311, 177, 382, 251}, {121, 87, 192, 161},  {216, 87, 287, 161},
                           {311, 87, 382, 161},  {121, 357, 192, 431}};
// Presses and releases at the same point, 30 pixels in from the corner. The register hit depends
// on the bank shown: key 1 is register 2 in bank 0 and register 92 in bank 9.
void PressKey(int32_t k) {
  DispatchMessage(MSG_PRESS, kKeys[k].x0 + 30, kKeys[k].y0 + 30, 1, 0);
  DispatchMessage(MSG_RELEASE, kKeys[k].x0 + 30, kKeys[k].y0 + 30, 0, 0);
}

// A register list value of the store: number, name, status and empty attributes.
std::string Register(const char* region, int32_t n, const char* name, const char* status) {
  // The four commas after the status leave four empty fields: hold list, dissolve duration, auto
  // transition and GPI port. Register 2 gives "2,LOCKED,L,,,,".
  return std::string("Snapshot@Snapshot@Attribute@") + region + "@List#" + std::to_string(n) + "," + name + "," + status +
         ",,,,";
}

// The hold item of list position i on the grid (four per row): its top-left corner.
struct Point {
  int32_t x, y;
};
Point HoldItem(int32_t row, int32_t column) {
  // The grid pitch comes from the size of the idle image plus a gap of 6 across and 4 down, so the
  // positions follow the image. Row 1, column 2 lies two image widths and 12 pixels right of x
  // 414.
  SDL_Surface* idle = Graphics_Image(IMG_PDs_p0o0);
  return {414 + column * (idle->w + 6), 156 + row * (idle->h + 4)};
}
// The image a hold item shows, by a pixel away from its name.
bool HoldShows(Point at, int32_t image) {
  // One pixel decides, so this works only while the idle and the held image differ at offset 2,2.
  return Probe(at.x + 2, at.y + 2) == ImagePixel(Graphics_Image(image), 2, 2);
}

// Draws the expected key and compares it with the screen. The upper line is centred in pixel rows
// 0 to 37 and the lower in 38 to 74, both in size 7, whereas a single line uses size 9 over the
// full height.
bool KeyShowsTwoLines(int32_t k, const char* line1, const char* line2) {
  const Key& key = kKeys[k];
  return ShowsLike(key.x0, key.y0, 72, 75, kExisting, [&](int32_t sx, int32_t sy) {
    Draw_TextCentered(sx, sy, sx + 71, sy + 37, line1, 7, 0x000000);
    Draw_TextCentered(sx, sy + 38, sx + 71, sy + 74, line2, 7, 0x000000);
  });
}
// The defaults describe an existing register. An empty one is checked with a black fill and text
// in the ground colour.
bool KeyShowsOneLine(int32_t k, const char* label, RgbColor fill = kExisting, RgbColor text = 0x000000) {
  const Key& key = kKeys[k];
  return ShowsLike(key.x0, key.y0, 72, 75, fill,
                   [&](int32_t sx, int32_t sy) { Draw_TextCentered(sx, sy, sx + 71, sy + 74, label, 9, text); });
}

TEST_F(MeSnapshot, EntrySubscribesTheRegionAndStoreDeletesFirst) {
  ASSERT_EQ(Show(0x11770000), 0x11770000u);
  std::vector<std::string> entry;
  // Other traffic of the entry is dropped, but the lines kept must match exactly, in order and
  // spacing: some carry two blanks after the verb.
  for (const std::string& l : Sent())
    if (l.find("Snapshot") != std::string::npos) entry.push_back(l);
  EXPECT_EQ(entry, (std::vector<std::string>{
                       "add Panel@Bank@Snapshot@M/E-1", "add  Snapshot@Snapshot@Misc@M/E-1@Current Register",
                       "read  Snapshot@Snapshot@Misc@M/E-1@Current Register",
                       "add Engineering Setup@Panel@Operation@Flexi Pad Mode@Snapshot/Effect Display",
                       "read Snapshot@Snapshot@Attribute@M/E-1@List"}));
  // Only register 2 is known to the store from here on; register 1 stays unlisted.
  Push(Register("M/E-1", 2, "LOCKED", "L"));
  Tick();
  LocalPosts();

  Touch(150, 480);  // Store
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@M/E-X@Misc@Snapshot@Store#true"));
  // Key 0 of bank 0 is register 0 x 10 + 0 + 1 = 1. The delete goes out before the store even
  // though that register was never listed, and the key press also ends Store mode.
  PressKey(0);
  EXPECT_EQ(Starting(Sent(), "put "), (std::vector<std::string>{"put Snapshot@Snapshot@Delete#2,1,1",
                                                                 "put Snapshot@Snapshot@Misc@M/E-1@Store#1"}));
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@M/E-X@Misc@Snapshot@Store#false"));

  Touch(150, 480);
  // Drops the post that switched the mode on, so the check below sees only what the key press
  // causes.
  LocalPosts();
  PressKey(1);
  EXPECT_TRUE(Starting(Sent(), "put ").empty()) << "register 2 is locked";
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@M/E-X@Misc@Snapshot@Store#false"));

  // No mode: an existing register is recalled, an empty one is not.
  PressKey(1);
  // Key 2 is register 3, which is empty. Both presses are checked together: the single Recall#2
  // shows that the locked register is recalled and the empty one is passed over.
  PressKey(2);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put Snapshot@Snapshot@Misc@M/E-1@Recall#2"});

  // Delete: an empty register does nothing, a locked one only ends the mode.
  Push(Register("M/E-1", 3, "THREE", "X"));
  Touch(250, 480);  // Delete
  // Key 3 is the empty register 4. Delete mode survives this press, since the next key deletes
  // register 3 without Delete being touched again.
  PressKey(3);
  EXPECT_TRUE(Starting(Sent(), "put ").empty());
  LocalPosts();
  PressKey(2);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put Snapshot@Snapshot@Delete#2,3,3"});
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@M/E-X@Misc@Snapshot@Delete#false"));
  Touch(250, 480);
  // The locked register 2 is not deleted, yet the mode ends, unlike after a press on an empty
  // register.
  PressKey(1);
  EXPECT_TRUE(Starting(Sent(), "put ").empty());
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@M/E-X@Misc@Snapshot@Delete#false"));
}

TEST_F(MeSnapshot, CurrentRegisterShowsItsHoldItemsAttributesAndKnobs) {
  ShowMe1();
  // The fields are number, name, status, hold list, dissolve duration, auto transition and GPI
  // port. "U23" reads as U2 followed by 3, so Util 2 and Key 3 are held and Key 2 is not. The
  // empty sixth field leaves Auto Transition off.
  Push({"Snapshot@Snapshot@Attribute@M/E-1@List#5,REG5,X,U23,30,,3",
        "Snapshot@Snapshot@Misc@M/E-1@Current Register#5"});
  Ticks(20);
  EXPECT_TRUE(HoldShows(HoldItem(1, 2), IMG_PDs_p0o1)) << "Key 3";
  EXPECT_TRUE(HoldShows(HoldItem(1, 1), IMG_PDs_p0o0)) << "Key 2: its digit was Util 2's";
  EXPECT_TRUE(HoldShows(HoldItem(0, 0), IMG_PDs_p0o0)) << "BKGD A";
  if constexpr (!build::FourMe) { EXPECT_TRUE(HoldShows(HoldItem(3, 2), IMG_PDs_p0o1)) << "Util 2"; }
  const std::vector<std::string> lamps = LocalPosts();
  EXPECT_TRUE(Has(lamps, "LOCAL@M/E-X@Misc@Snapshot@Attribute@Effect Dissolve#true"));
  EXPECT_TRUE(Has(lamps, "LOCAL@M/E-X@Misc@Snapshot@Attribute@Auto Transition#false"));
  EXPECT_TRUE(Has(lamps, "LOCAL@M/E-X@Misc@Snapshot@Attribute@GPI Output#true"));
  EXPECT_EQ(KnobLabels(), (std::vector<std::string>{"Eff Diss\nDuration", "GPI Out Port"}));
  ASSERT_NE(KnobWithId(3), nullptr);
  ASSERT_NE(KnobWithId(4), nullptr);
  // The knobs start at the register's own values, the 30 and the 3 of the list item.
  EXPECT_EQ(KnobWithId(3)->held_value, 30.0);
  EXPECT_EQ(KnobWithId(4)->held_value, 3.0);
  EXPECT_EQ(KnobWithId(3)->minimum, 0.0);
  EXPECT_EQ(KnobWithId(3)->maximum, 999.0);
  EXPECT_EQ(KnobWithId(4)->minimum, 1.0);
  EXPECT_EQ(KnobWithId(4)->maximum, 8.0);
  // Register 5 is key 4 of bank 0. The pixel is taken one in from the corner, clear of the label.
  EXPECT_EQ(Probe(kKeys[4].x0 + 1, kKeys[4].y0 + 1), 0x33FF66u) << "the current register's key";

  Sent();
  const Point bkgd_a = HoldItem(0, 0);
  // In Default Recall mode the keypad and the hold items take no touch.
  Frame_SetDefaultRecall(1);
  // Without the mode, this press would recall register 5 and the next would change its hold list.
  PressKey(4);
  Press(bkgd_a.x + 2, bkgd_a.y + 2);
  Frame_SetDefaultRecall(0);
  EXPECT_TRUE(Starting(Sent(), "put ").empty());
  Press(bkgd_a.x + 2, bkgd_a.y + 2);
  // The press adds A to what is already held and sends the whole list, in the page's order and not
  // as received: U2 and 3 plus A become "A3U2". The four-M/E build has no Util 2, so its token
  // drops out.
  EXPECT_EQ(Starting(Sent(), "put "),
            std::vector<std::string>{build::FourMe ? "put Snapshot@Snapshot@Attribute@Xpt Hold#2,5,5,A3"
                                                   : "put Snapshot@Snapshot@Attribute@Xpt Hold#2,5,5,A3U2"});
  NB_PutVar(3, 45);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Duration#2,5,5,45"});
  NB_PutVar(4, 8);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put Snapshot@Snapshot@Attribute@GPI#2,5,5,8"});

  // The attribute buttons send the opposite of what they show.
  Touch(450, 390);  // Effect Dissolve, lit
  Touch(550, 390);  // Auto Transition, dark
  // GPI has no plain off value: switching it off sends "null", while the other two attributes send
  // true or false.
  Touch(650, 390);  // GPI Output, lit
  EXPECT_EQ(Starting(Sent(), "put "),
            (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Effect Dissolve#2,5,5,false",
                                      "put Snapshot@Snapshot@Attribute@Auto Transition#2,5,5,true",
                                      "put Snapshot@Snapshot@Attribute@GPI#2,5,5,null"}));

  // A register without either attribute shows no knobs; no current register greys the buttons.
  Push("Snapshot@Snapshot@Attribute@M/E-1@List#5,REG5,X,,,,");
  EXPECT_TRUE(KnobLabels().empty());
  Push("Snapshot@Snapshot@Misc@M/E-1@Current Register#0");
  // 36 to 38 are the three attribute buttons; register 0 stands for no current register.
  EXPECT_EQ(Inhibited({36, 37, 38}), (std::vector<int32_t>{36, 37, 38}));
  // Without a current register the knobs and the hold items send nothing.
  Sent();
  // With the knob column empty there is no knob to turn, so the knob messages are sent to the page
  // directly to reach its own check for a current register.
  DispatchMessage(LMSG_KNOBVAR, 3, 45, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 4, 8, 1, 0);
  Press(bkgd_a.x + 2, bkgd_a.y + 2);
  EXPECT_TRUE(Starting(Sent(), "put ").empty());
  // Values outside the store's registers are ignored before they index it.
  for (const char* bad : {"100", "-1", "5x"}) Push(std::string("Snapshot@Snapshot@Misc@M/E-1@Current Register#") + bad);
  // The buttons stay grey as register 0 left them. Had "5x" been read as 5, the listed register 5
  // would have become current and they would be usable again.
  EXPECT_EQ(Inhibited({36, 37, 38}), (std::vector<int32_t>{36, 37, 38}));
}

// A hold list of one token selects that item alone: the two-character tokens are read before the
// letters and digits, so that their digits select nothing else.
TEST_F(MeSnapshot, EachHoldTokenSelectsItsItemAlone) {
  ShowMe1();
  // Row 0 holds the backgrounds, rows 1 and 2 the keys, row 3 DME 2nd Video and the utilities. U2
  // must stay last, because the four-M/E build leaves it out simply by counting one item less.
  const struct {
    const char* token;
    int32_t row, column;
  } items[] = {
      {"A", 0, 0}, {"B", 0, 1}, {"1", 1, 0}, {"2", 1, 1}, {"3", 1, 2},  {"4", 1, 3},  {"5", 2, 0},
      {"6", 2, 1}, {"7", 2, 2}, {"8", 2, 3}, {"D2", 3, 0}, {"U1", 3, 1}, {"U2", 3, 2},
  };
  // swmenu4 has no Util 2; Util 3 is not offered on the main side.
  const size_t count = build::FourMe ? 12 : 13;
  for (size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(items[i].token);
    Push({std::string("Snapshot@Snapshot@Attribute@M/E-1@List#5,REG5,X,") + items[i].token + ",,,",
          "Snapshot@Snapshot@Misc@M/E-1@Current Register#5"});
    Ticks(20);
    // Each token is checked against the whole grid: D2 must light row 3, column 0 and leave Key 2
    // dark, and U1 must leave Key 1 dark.
    for (size_t j = 0; j < count; ++j)
      EXPECT_EQ(HoldShows(HoldItem(items[j].row, items[j].column), IMG_PDs_p0o1), i == j) << items[j].token;
    // Pressed on a register that holds nothing, the item sends its token alone.
    Push("Snapshot@Snapshot@Attribute@M/E-1@List#5,REG5,X,,,,");
    Ticks(20);
    Sent();
    const Point at = HoldItem(items[i].row, items[i].column);
    Press(at.x + 2, at.y + 2);
    EXPECT_EQ(Starting(Sent(), "put "),
              std::vector<std::string>{std::string("put Snapshot@Snapshot@Attribute@Xpt Hold#2,5,5,") + items[i].token});
    // Clears the current register, so that pushing 5 in the next round is a change again.
    Push("Snapshot@Snapshot@Misc@M/E-1@Current Register#0");
  }
}

TEST_F(MeSnapshot, RenameAndBankSel) {
  ShowMe1();
  Push(Register("M/E-1", 1, "ONE", "X"));
  Touch(350, 480);  // Rename
  PressKey(0);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Name");
  EXPECT_EQ(BoxCurrent.max_length, 8);
  AnswerKeyboard("A B");
  // The blank is sent as an underscore, and unlike Delete the item names the register once.
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put Snapshot@Snapshot@Rename#2,1,A_B"});
  Touch(350, 480);
  PressKey(0);
  // The letter after the tab is lost as well; otherwise "X" would have been sent as the name.
  AnswerKeyboard("\tX");
  EXPECT_TRUE(Starting(Sent(), "put ").empty()) << "nothing is left of the name";
  Touch(350, 480);
  PressKey(0);
  AnswerKeyboard("...");
  // Dots are replaced one for one, so a name made of nothing else is still sent.
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put Snapshot@Snapshot@Rename#2,1,___"});
  // A register that became locked meanwhile keeps its name.
  Touch(350, 480);
  PressKey(0);
  // The lock arrives while the keyboard is open, after the key press was accepted, so the status
  // has to be looked at again on Enter.
  Push(Register("M/E-1", 1, "ONE", "L"));
  AnswerKeyboard("NEW");
  EXPECT_TRUE(Starting(Sent(), "put ").empty());

  Touch(450, 480);  // Bank Sel
  ASSERT_EQ(Box_GetOpenKind(), BOX_DIGITPAD);
  EXPECT_STREQ(BoxCurrent.title, "Bank Sel");
  EXPECT_EQ(BoxCurrent.minimum, 0.0);
  EXPECT_EQ(BoxCurrent.maximum, 9.0);
  TouchBoxKey(25);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put Panel@Bank@Snapshot@M/E-1#9"});

  // Bank 9 holds registers 91 to 99 on keys 0 to 8. Key 9 would be register 100, which does not
  // exist.
  Push({Register("M/E-1", 91, "NINETY1", "X"), "Panel@Bank@Snapshot@M/E-1#9"});
  Tick();
  EXPECT_TRUE(KeyShowsTwoLines(0, "NINE", "TY1"));
  EXPECT_TRUE(KeyShowsOneLine(8, "99", 0x000000, kGround)) << "an empty register shows its number";
  // The area reaches 4 pixels past the key to the right and below, so nothing drawn around the key
  // may remain from the bank shown before.
  EXPECT_EQ(CountOther(kKeys[9].x0, kKeys[9].y0, kKeys[9].x1 + 4, kKeys[9].y1 + 4, kGround), 0)
      << "the tenth key of bank 9 is an empty background";
  Touch(150, 480);  // Store
  // The press on the missing tenth key neither stores nor ends Store mode: the next press, on key
  // 8, stores register 99.
  PressKey(9);
  PressKey(8);
  EXPECT_EQ(Starting(Sent(), "put "), (std::vector<std::string>{"put Snapshot@Snapshot@Delete#2,99,99",
                                                                 "put Snapshot@Snapshot@Misc@M/E-1@Store#99"}));
  // Bank 10 is above the highest bank, 9. The page keeps bank 9, as key 0 still carries the name
  // of register 91.
  Push("Panel@Bank@Snapshot@M/E-1#10");
  Tick();
  EXPECT_TRUE(KeyShowsTwoLines(0, "NINE", "TY1")) << "no such bank";
}

TEST_F(MeSnapshot, InactiveSideDimsEveryKeyAndTakesNoTouch) {
  Mp2Bank(1, Side::Both);
  ASSERT_EQ(Show(0x15770000), 0x15770000u);
  // The panel is moved to the main side only after the SUB page is up, and the page is then
  // entered again, so that it builds itself as the inactive side.
  PanelMp2Assign[0] = static_cast<int32_t>(Side::Main);
  Reenter();
  Tick();
  EXPECT_EQ(Inhibited({36, 37, 38, 49, 50, 51, 52}), (std::vector<int32_t>{36, 37, 38, 49, 50, 51, 52}));
  // An empty key is black before the dimming. The second probe, 3 pixels beyond a key's corner,
  // shows that the dimming also covers the strip around the key.
  EXPECT_EQ(Probe(kKeys[0].x0 + 1, kKeys[0].y0 + 1), Blend(0x000000, kDark, 200));
  EXPECT_EQ(Probe(kKeys[6].x1 + 3, kKeys[6].y1 + 3), Blend(kGround, kDark, 200));
  Sent();
  PressKey(0);
  Touch(150, 480);
  EXPECT_TRUE(Starting(Sent(), "put ").empty());

  // Snapshot here copies the screen's pixels and has nothing to do with a snapshot register.
  const std::vector<RgbColor> before = Snapshot();
  // Register 1 of the main side's region shares its key position with register 1 of "M/E-1 Sub",
  // the region on screen, and must not repaint it.
  Push(Register("M/E-1", 1, "NEW", "X"));
  Tick();
  EXPECT_EQ(DiffCount(before, Snapshot()), 0) << "another region's register";
  Push(Register("M/E-1 Sub", 1, "NEW", "X"));
  Tick();
  // A key repainted on its own must be dimmed again. The overlay comes last, so it darkens the
  // label too, and covers 76 by 79 pixels: the 72 by 75 key and 4 more each way.
  EXPECT_TRUE(ShowsLike(kKeys[0].x0, kKeys[0].y0, 76, 79, kGround, [](int32_t sx, int32_t sy) {
    Fill_Rect(sx, sy, sx + 71, sy + 74, kExisting);
    Draw_TextCentered(sx, sy, sx + 71, sy + 74, "NEW", 9, 0x000000);
    Fill_RectAlpha(sx, sy, sx + 75, sy + 78, kDark, 200);
  }));
}

TEST_F(MeSnapshot, KeyLabelsTakeOneOrTwoLines) {
  ShowMe1();
  // A bar sets the break, as in "AB" and "CDE". Without one, seven characters split after the
  // fourth, while four characters or fewer stay on one line.
  Push({Register("M/E-1", 1, "AB|CDE", "X"), Register("M/E-1", 2, "ABCDEFG", "X"), Register("M/E-1", 3, "ABCD", "X"),
        Register("M/E-1", 4, "12", "X"), Register("M/E-1", 5, "|||A", "X"), Register("M/E-1", 6, "", "X")});
  Tick();
  EXPECT_TRUE(KeyShowsTwoLines(0, "AB", "CDE"));
  EXPECT_TRUE(KeyShowsTwoLines(1, "ABCD", "EFG"));
  EXPECT_TRUE(KeyShowsOneLine(2, "ABCD"));
  EXPECT_TRUE(KeyShowsOneLine(3, "12"));
  EXPECT_TRUE(KeyShowsTwoLines(4, "", "|"));
  EXPECT_TRUE(KeyShowsOneLine(5, "6")) << "a register without a name shows its number";
  Push("Engineering Setup@Panel@Operation@Flexi Pad Mode@Snapshot/Effect Display#Register No.");
  Tick();
  // In this mode even named registers show their numbers, and the fill still marks them as
  // existing.
  EXPECT_TRUE(KeyShowsOneLine(0, "1"));
  EXPECT_TRUE(KeyShowsOneLine(1, "2"));
}

// Which hold items take a touch, by side, model and split: an item that is not offered (Util 3 on the
// main side; BKGD A, BKGD B and Key 1 on the MP2 side; Util 2 and 3 on the compact model; keys 5-8
// with a switcher) or that the split takes (the keys above the bank's key count, DME 2nd Video and
// the utilities of the banks it names) sends nothing.
TEST_F(MeSnapshot, HoldItemsTakeATouchOnlyWhereTheSideAndTheModelOfferThem) {
  // A token as it appears in the hold list, with its place on the grid.
  struct Item {
    const char* token;
    int32_t row, column;
  };
  const Item items[] = {{"A", 0, 0},  {"B", 0, 1},  {"1", 1, 0},  {"2", 1, 1},  {"3", 1, 2},
                        {"4", 1, 3},  {"5", 2, 0},  {"6", 2, 1},  {"7", 2, 2},  {"8", 2, 3},
                        {"D2", 3, 0}, {"U1", 3, 1}, {"U2", 3, 2}, {"U3", 3, 3}};
  // One setup and the items expected to answer in it. The tokens in offered must follow the order
  // of the items table, because the joined strings are compared.
  struct Case {
    const char* name;
    uint32_t page;
    const char* region;
    int32_t model, split;
    int32_t bank_row, keys;  // MeKeyCount of the bank row
    bool switcher;
    const char* offered;  // tokens that send, separated by blanks
  };
  // The row of PGM/PST in MeKeyCount comes after those of the numbered banks.
  const int32_t pp = build::MeCount;
  // Under split mode 3, M/E-1 with two keys loses keys 3 to 8, DME 2nd Video and Util 2, leaving
  // "A B 1 2 U1". M/E-3 under mode 4 loses Util 1 as well.
  const Case cases[] = {
      {"main side", 0x11770000, "M/E-1", 64, 1, 0, 8, false, "A B 1 2 3 4 5 6 7 8 D2 U1 U2"},
      {"MP2 side", 0x15770000, "M/E-1 Sub", 64, 1, 0, 8, false, "2 3 4 5 6 7 8 D2 U1 U2 U3"},
      {"a switcher holds keys 5-8", 0x11770000, "M/E-1", 64, 1, 0, 8, true, "A B 1 2 3 4 D2 U1 U2"},
      {"compact model", 0x11770000, "M/E-1", kCompact, 1, 0, 8, false, "A B 1 2 3 4 5 6 7 8 D2 U1"},
      {"split, four keys", 0x11770000, "M/E-1", kSplit, 1, 0, 4, false, "A B 1 2 3 4 D2 U1 U2"},
      {"split mode 3 on M/E-1", 0x11770000, "M/E-1", kSplit, 3, 0, 2, false, "A B 1 2 U1"},
      {"split mode 4 on PGM/PST", 0x14770000, "P/P", kSplit, 4, pp, 2, false, "A B 1 2 U1"},
      {"split mode 4 on M/E-3", 0x13770000, "M/E-3", kSplit, 4, 2, 2, false, "A B 1 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ShowUnder is given only a page, a model and a split, so the MP2 side is set up by hand.
    if (c.page == 0x15770000) {
      ResetModel();
      Model(c.model);
      Mp2Bank(1, Side::Both);
      ASSERT_EQ(Show(c.page), c.page);
    } else {
      ShowUnder(c.page, c.model, c.split);
    }
    // The switcher and the key count are set when the page is already up, so the test relies on
    // the page reading them later than at its entry.
    if (c.switcher) Model(c.model, true);
    MeKeyCount[c.bank_row] = c.keys;
    Push({std::string("Snapshot@Snapshot@Attribute@") + c.region + "@List#5,REG5,X,,,,",
          std::string("Snapshot@Snapshot@Misc@") + c.region + "@Current Register#5"});
    Ticks(20);
    Sent();
    std::string offered;
    for (const Item& item : items) {
      const Point at = HoldItem(item.row, item.column);
      Press(at.x + 2, at.y + 2);
      const std::vector<std::string> puts = Starting(Sent(), "put Snapshot@Snapshot@Attribute@Xpt Hold#");
      // An item that is not offered sends nothing and is left out of the collected list.
      if (puts.empty()) continue;
      EXPECT_EQ(puts.size(), 1u) << item.token;
      // The register holds nothing when an item is pressed, so the text after the last comma is
      // that item's token alone.
      EXPECT_EQ(puts[0].substr(puts[0].rfind(',') + 1), item.token);
      offered += offered.empty() ? item.token : std::string(" ") + item.token;
      Ticks(200);
    }
    // swmenu4's banks have no Util 2 and Util 3.
    std::string want;
    // Splits the list at blanks. The blank is skipped only if there is one, so after the last
    // token the pointer stops on the terminator: "A B" advances by 2, then by 1.
    for (const char* t = c.offered; *t;) {
      const size_t n = std::strcspn(t, " ");
      const std::string token(t, n);
      t += n + (t[n] == ' ' ? 1 : 0);
      if (build::FourMe && (token == "U2" || token == "U3")) continue;
      want += want.empty() ? token : " " + token;
    }
    EXPECT_EQ(offered, want);
  }
}

TEST_F(MeSnapshot, TheCompactModelNamesItsOneUtilityUtil) {
  ShowUnder(0x11770000, kCompact);
  Push({"Snapshot@Snapshot@Attribute@M/E-1@List#5,REG5,X,,,,", "Snapshot@Snapshot@Misc@M/E-1@Current Register#5"});
  Ticks(20);
  const Point at = HoldItem(3, 1);
  SDL_Surface* idle = Graphics_Image(IMG_PDs_p0o0);
  ASSERT_NE(idle, nullptr);
  // Compares the whole item, idle image and name together. The register pushed holds nothing, so
  // the idle image is the right ground in both checks.
  const auto label = [&](const char* name) {
    return ShowsLike(at.x, at.y, idle->w, idle->h, 0x000000, [&](int32_t sx, int32_t sy) {
      Blit_Surface(sx, sy, idle);
      Draw_TextCentered(sx, sy, sx + idle->w - 1, sy + idle->h - 1, name, 3, 0xFFFFFF);
    });
  };
  EXPECT_TRUE(label("Util"));
  ShowUnder(0x11770000, 64);
  Push({"Snapshot@Snapshot@Attribute@M/E-1@List#5,REG5,X,,,,", "Snapshot@Snapshot@Misc@M/E-1@Current Register#5"});
  Ticks(20);
  EXPECT_TRUE(label("Util 1"));
}

TEST_F(MeSnapshot, LeavingRemovesWhatTheEntryAdded) {
  ShowMe1();
  ASSERT_EQ(Show(0x11510000), 0x11510000u);
  // The register list has no line here, since the entry reads it without adding it. The double
  // blank after the verb matches that of the add line.
  const std::vector<std::string> removed = Starting(Sent(), "remove ");
  for (const char* line : {"remove Panel@Bank@Snapshot@M/E-1", "remove  Snapshot@Snapshot@Misc@M/E-1@Current Register",
                           "remove Engineering Setup@Panel@Operation@Flexi Pad Mode@Snapshot/Effect Display"})
    EXPECT_TRUE(Has(removed, line)) << line;
}

TEST(MeSnapshotRegions, EveryBankSideHasItsMaskCodeAndStoreIndex) {
  // What a lookup by region name must give. The number is the same in both builds and does not
  // follow the index: M/E-4 has 264, after P/P Sub at 260.
  struct Row {
    const char* name;
    uint32_t mask;
    uint32_t number;
    int32_t index;
  };
#if SW_ME_COUNT == 4
  // Main sides come first and SUB sides after them in the same order, so a SUB index is its main
  // index plus 5: M/E-1 has 0 and M/E-1 Sub 5.
  const Row rows[] = {{"M/E-1", 0x2, 257, 0},           {"M/E-2", 0x4, 258, 1},           {"M/E-3", 0x8, 259, 2},
                      {"M/E-4", 0x10, 264, 3},          {"P/P", 0x1, 256, 4},             {"M/E-1 Sub", 0x800000, 261, 5},
                      {"M/E-2 Sub", 0x1000000, 262, 6}, {"M/E-3 Sub", 0x2000000, 263, 7}, {"M/E-4 Sub", 0x4000000, 265, 8},
                      {"P/P Sub", 0x400000, 260, 9}};
#else
  // With one bank more, the SUB masks sit one bit higher than in the four-M/E build, and a SUB
  // index is its main index plus 6.
  const Row rows[] = {{"M/E-1", 0x2, 257, 0},           {"M/E-2", 0x4, 258, 1},
                      {"M/E-3", 0x8, 259, 2},           {"M/E-4", 0x10, 264, 3},
                      {"M/E-5", 0x20, 266, 4},          {"P/P", 0x1, 256, 5},
                      {"M/E-1 Sub", 0x1000000, 261, 6}, {"M/E-2 Sub", 0x2000000, 262, 7},
                      {"M/E-3 Sub", 0x4000000, 263, 8}, {"M/E-4 Sub", 0x8000000, 265, 9},
                      {"M/E-5 Sub", 0x10000000, 267, 10}, {"P/P Sub", 0x800000, 260, 11}};
#endif
  int32_t count = 0;
  // Counting up to the end mark also catches a table row that the lookups by name below would
  // never touch.
  for (const MeSnapshotRegionRow* r = MeSnapshotRegion; r->mask != ME_SNAPSHOT_REGION_END; ++r) ++count;
  EXPECT_EQ(count, static_cast<int32_t>(sizeof rows / sizeof rows[0]));
  for (const Row& row : rows) {
    const MeSnapshotRegionRow* r = MeSnapshot_FindRegion(row.name);
    ASSERT_NE(r, nullptr) << row.name;
    EXPECT_EQ(r->mask, row.mask) << row.name;
    EXPECT_EQ(r->number, row.number) << row.name;
    EXPECT_EQ(r->index, row.index) << row.name;
  }
  // The region is called "P/P"; the bank's page title is not accepted, and a null name finds
  // nothing.
  EXPECT_EQ(MeSnapshot_FindRegion("PGM/PST"), nullptr);
  EXPECT_EQ(MeSnapshot_FindRegion(nullptr), nullptr);

  int32_t records = 0;
  for (const PageRecord* p = MeWipePages; p->id != PAGE_TABLE_END; ++p) {
    bool snapshot = false;
    const void* tabs = nullptr;
    // A page's components are all looked at before the tabs are compared, so it does not matter
    // whether the tabs stand before or after the page code.
    for (const PageComponent& c : p->comp) {
      if (c.kind == KIND_PAGE_CODE && c.descriptor == &MeMiscSnapshotPair) snapshot = true;
      if (c.kind == KIND_TABS) tabs = c.descriptor;
    }
    if (!snapshot) continue;
    ++records;
    // Pages of category 2 must carry the MP2 tabs, the others the plain ones.
    EXPECT_EQ(tabs, PageId_Category(p->id) == 2 ? MeMiscTabsMp2 : MeMiscTabs) << std::hex << p->id;
  }
  // Two pages a bank, main and SUB, with PGM/PST counted as a bank: 2 x 5 or 2 x 6.
  EXPECT_EQ(records, build::FourMe ? 10 : 12);
}

}  // namespace
