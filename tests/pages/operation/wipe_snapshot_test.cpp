// The Wipe Snapshot and DME Wipe Snapshot pages through the page engine and the scripted server:
// entry subscriptions and the delayed current-register read, recall with the pressed look, store
// and delete modes with their lamps, the veiled inactive side, pattern pictures, user effect
// names and the pattern keypad.
#include "pages/operation/wipe_snapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/dispatch_state.h"
#include "core/page_tables.h"
#include "pages/operation/me_snapshot.h"
#include "tests/pages/operation/wipe_harness.h"

namespace {

using namespace wipe_test;

// Checks the register keypad of the wipe and DME wipe snapshot pages from both ends: the pixels it
// draws and the lines it sends. A test enters a page with Show, feeds it server values with Push,
// lets Tick redraw, then presses a box and compares. The keypad geometry and the drawing
// comparisons are shared helpers, so a change of layout is made in one place. Sent and LocalPosts
// hand out only what came since their previous call, so a bare call to either throws away earlier
// lines before the step under test.
class WipeSnapshot : public WipePageTest {};

// The page colour seen around the register boxes. It shows through at a box's corner while the box
// is drawn shifted.
constexpr RgbColor kGround = 0x949294;
// Serves twice: as the ground of the current pattern box and as the colour blended over an
// inactive side.
constexpr RgbColor kDark = 0x100E18;

// Both corners belong to the box, so x1 - x0 is 71 for a box 72 pixels wide.
struct Box {
  int32_t x0, y0, x1, y1;
};
// The box of a register (1..10) on the keypad: 7 8 9 / 4 5 6 / 1 2 3 / 10.
Box RegisterBox(int32_t r) {
  // Counts boxes from the top left, row by row, while registers count from the bottom row up.
  // Register 7 gives (2 - 2) * 3 + 0 = 0, register 5 gives 4 and register 1 gives 6. Register 10
  // needs its own case because the formula would give -3, an index before the arrays.
  const int32_t box = r == 10 ? 9 : (2 - (r - 1) / 3) * 3 + (r - 1) % 3;
  const int32_t xs[] = {262, 357, 452}, ys[] = {87, 177, 267, 357};
  // Register 7 comes out as 262, 87 to 333, 161, and register 10 as the first box of the fourth
  // row, 262, 357 to 333, 431.
  return {xs[box % 3], ys[box / 3], xs[box % 3] + 71, ys[box / 3] + 74};
}
int32_t CentreX(const Box& b) { return (b.x0 + b.x1) / 2; }
int32_t CentreY(const Box& b) { return (b.y0 + b.y1) / 2; }

// The centre pixel of a pattern picture drawn at (x0 + 5, y0 + dy) of a box.
bool ShowsPicture(const Box& b, int32_t dy, int32_t pattern) {
  SDL_Surface* picture = Graphics_Pattern(pattern);
  // A pattern without a picture counts as not shown, so the expectation fails instead of reading a
  // null surface.
  if (!picture) return false;
  return Probe(b.x0 + 5 + picture->w / 2, b.y0 + dy + picture->h / 2) == ImagePixel(picture, picture->w / 2, picture->h / 2);
}

// What a box shows: on a ground, an optional picture at (5, dy) and a number at y 60, or a name.
bool BoxShows(const Box& b, RgbColor ground, int32_t picture, int32_t dy, const char* number) {
  // Draws the expected content with the program's own routines at sx, sy and compares the whole 72
  // x 75 area, so a stray pixel anywhere in the box fails.
  return ShowsLike(b.x0, b.y0, 72, 75, ground, [&](int32_t sx, int32_t sy) {
    if (picture > 0) Blit_Surface(sx + 5, sy + dy, Graphics_Pattern(picture));
    // The text is centred, so the number must be passed exactly as the page writes it: the leading
    // space in " 12" moves the digits.
    Draw_TextCentered(sx, sy + 60, sx + 71, sy + 60 + Font_Height(5) - 1, number, 5, 0xFFFFFF);
  });
}
bool BoxShowsName(const Box& b, RgbColor ground, const char* name) {
  // A name is centred over the full height in font 7, so this fits only names that the page keeps
  // on one line.
  return ShowsLike(b.x0, b.y0, 72, 75, ground,
                   [&](int32_t sx, int32_t sy) { Draw_TextCentered(sx, sy, sx + 71, sy + 74, name, 7, 0xFFFFFF); });
}

TEST_F(WipeSnapshot, RecallSendsTheRegisterAndItsPatternWithAPressedLook) {
  // Show returns the page on screen after the pass, so equality proves that the page was really
  // built.
  ASSERT_EQ(Show(0x12570000), 0x12570000u);
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED) << "nothing to delete yet";
  // In a List value the field after the name gives the register's state: X is stored, L is locked
  // and E is empty. The pattern comes separately, as "register,pattern".
  Push({"Snapshot@Wipe Snapshot@M/E-2@List#7,REG7,X", "Snapshot@Wipe Snapshot@M/E-2@Pattern Attribute#7,12"});
  Tick();
  EXPECT_EQ(BT_GetInhibit(51), BT_RELEASED);
  const Box b = RegisterBox(7);
  EXPECT_TRUE(ShowsPicture(b, 3, 12));
  EXPECT_EQ(Probe(b.x0, b.y0), 0x000000u);

  Sent();
  Press(290, 120);
  // The recall goes first and the pattern second. The 4 goes with M/E-2; the M/E-1 page sends 2 in
  // the same place.
  EXPECT_EQ(Starting(Sent(), "put "), (std::vector<std::string>{"put Snapshot@Wipe Snapshot@Recall#4,7",
                                                                 "put M/E-2@Wipe@Main Pattern@Pattern#12"}));
  Tick();
  EXPECT_EQ(Probe(b.x0, b.y0), kGround) << "drawn 2 pixels right and down";
  EXPECT_EQ(Probe(b.x1 + 2, b.y1 + 2), 0x000000u);
  // With the 10 ms tick before it this makes 140 ms, still inside the pressed time; the next 30 ms
  // bring it to 170, past the end.
  Ticks(130);
  EXPECT_EQ(Probe(b.x0, b.y0), kGround) << "for 150 ms";
  Ticks(30);
  EXPECT_EQ(Probe(b.x0, b.y0), 0x000000u);
  EXPECT_EQ(Probe(b.x1 + 2, b.y1 + 2), kGround);

  // An empty register recalls nothing; the label box does nothing.
  Press(CentreX(RegisterBox(1)), CentreY(RegisterBox(1)));
  Press(480, 400);
  EXPECT_TRUE(Starting(Sent(), "put ").empty());
  // A register whose pattern was not reported yet is recalled without a pattern put.
  Push("Snapshot@Wipe Snapshot@M/E-2@List#8,REG8,X");
  Press(CentreX(RegisterBox(8)), CentreY(RegisterBox(8)));
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put Snapshot@Wipe Snapshot@Recall#4,8"});
  // A reported pattern 0 is the register's own and goes with the recall.
  Push("Snapshot@Wipe Snapshot@M/E-2@Pattern Attribute#8,0");
  // Lets the pressed look of the last recall run out before the same register is pressed again.
  Ticks(200);
  Sent();
  Press(CentreX(RegisterBox(8)), CentreY(RegisterBox(8)));
  EXPECT_EQ(Starting(Sent(), "put "), (std::vector<std::string>{"put Snapshot@Wipe Snapshot@Recall#4,8",
                                                                 "put M/E-2@Wipe@Main Pattern@Pattern#0"}));
}

TEST_F(WipeSnapshot, StoreAndDeleteModesOnTheMp2SideOfPgmPst) {
  // The bank mask of P/P Sub depends on the build: with four M/Es it lies one bit lower.
  const std::string mask = build::FourMe ? "400000" : "800000";
  Mp2Bank(0, Side::Both);
  ASSERT_EQ(Show(0x18570000), 0x18570000u);
  Push({"Snapshot@Wipe Snapshot@P/P Sub@List#1,ONE,X", "Snapshot@Wipe Snapshot@P/P Sub@List#2,TWO,L"});
  Tick();
  LocalPosts();
  Sent();

  Touch(150, 480);  // Store
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@P/P Sub@Wipe@WipeSS@Store#true"));
  Press(CentreX(RegisterBox(1)), CentreY(RegisterBox(1)));
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put Snapshot@Wipe Snapshot@Store#" + mask + ",1"});
  Ticks(200);
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@P/P Sub@Wipe@WipeSS@Store#false")) << "the redraw ends the mode";

  // Store on a locked register only ends the mode.
  Touch(150, 480);
  Press(CentreX(RegisterBox(2)), CentreY(RegisterBox(2)));
  EXPECT_TRUE(Starting(Sent(), "put ").empty());
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@P/P Sub@Wipe@WipeSS@Store#false"));

  Touch(350, 480);  // Delete
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@P/P Sub@Wipe@WipeSS@Delete#true"));
  // Delete mode treats the two refusals differently: an empty register leaves the mode on, so the
  // locked one can be pressed without touching Delete again, and that press ends it.
  Press(CentreX(RegisterBox(3)), CentreY(RegisterBox(3)));
  EXPECT_TRUE(Starting(Sent(), "put ").empty()) << "an empty register";
  EXPECT_TRUE(LocalPosts().empty()) << "delete mode stays on";
  Press(CentreX(RegisterBox(2)), CentreY(RegisterBox(2)));
  EXPECT_TRUE(Starting(Sent(), "put ").empty()) << "a locked register";
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@P/P Sub@Wipe@WipeSS@Delete#false"));

  // The locked register ended the mode, so it has to be switched on again before register 1 can be
  // deleted.
  Touch(350, 480);
  Press(CentreX(RegisterBox(1)), CentreY(RegisterBox(1)));
  EXPECT_EQ(Starting(Sent(), "put "),
            std::vector<std::string>{"put Snapshot@Wipe Snapshot@Delete#" + mask + ",1,1"});
  // Switching store on ends delete mode.
  Touch(150, 480);
  // Kept in a variable because a second LocalPosts call would no longer return the lines that both
  // checks need.
  const std::vector<std::string> lamps = LocalPosts();
  EXPECT_TRUE(Has(lamps, "LOCAL@P/P Sub@Wipe@WipeSS@Store#true"));
  EXPECT_TRUE(Has(lamps, "LOCAL@P/P Sub@Wipe@WipeSS@Delete#false"));
}

TEST_F(WipeSnapshot, InactiveSideIsVeiledAndIgnoresTouches) {
  Mp2Bank(1, Side::Both);
  ASSERT_EQ(Show(0x11570000), 0x11570000u);
  Push("Snapshot@Wipe Snapshot@M/E-1@List#7,REG7,X");
  Tick();
  // Gives the panel row to the Sub side after the main side page was built. The page is then
  // entered again so that its entry meets the new assignment.
  PanelMp2Assign[0] = static_cast<int32_t>(Side::Sub);
  Reenter();
  // The rectangle spans 100 to 629 across and 70 to 439 down, which takes in the current pattern
  // frame and every register box.
  EXPECT_EQ(SavedRect.x, 100);
  EXPECT_EQ(SavedRect.y, 70);
  EXPECT_EQ(SavedRect.w, 530);
  EXPECT_EQ(SavedRect.h, 370);
  // The exact blend also shows that the veil was laid once; a second layer would bring the colour
  // nearer to kDark.
  EXPECT_EQ(Probe(111, 90), Blend(0xFFFFFF, kDark, 200)) << "the current pattern frame under the veil";
  EXPECT_EQ(Probe(290, 120), Blend(0x000000, kDark, 200)) << "a register box under the veil";
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED);
  // On an active side a stored register releases the Delete button, as the recall test shows, so
  // this push tries to undo the greying.
  Push("Snapshot@Wipe Snapshot@M/E-1@List#7,REG7,X");
  Tick();
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED) << "stays greyed while the side is inactive";
  Sent();
  Press(290, 120);
  // On an active side this point opens the pattern keypad.
  Press(390, 400);
  EXPECT_TRUE(Starting(Sent(), "put ").empty());
  EXPECT_EQ(Box_GetOpenKind(), 0);
}

TEST_F(WipeSnapshot, EntryOfPgmPstSubscribesTheRegionAndReadsTheCurrentRegisterLater) {
  ASSERT_EQ(Show(0x14570000), 0x14570000u);
  std::vector<std::string> entry;
  // Building the page sends other lines too, so only the snapshot, pattern and display mode lines
  // are kept. Their order is compared as well.
  for (const std::string& l : Sent())
    if (!StartsWith(l, "remove ") && (l.find("Snapshot@") != std::string::npos ||
                                      l.find("Pattern") != std::string::npos || l.find("Flexi Pad") != std::string::npos))
      entry.push_back(l);
  EXPECT_EQ(entry, (std::vector<std::string>{"add Snapshot@Wipe Snapshot@P/P@Pattern Attribute",
                                             "add PGM/PST@Wipe@Main Pattern@Pattern",
                                             "read Snapshot@Wipe Snapshot@P/P@List",
                                             "read Engineering Setup@Panel@Operation@Flexi Pad Mode@Wipe/DME Display"}));
  // The read is due between 90 and 110 ms after entry. The further 200 ms show that it is sent
  // once and not repeated.
  Ticks(90);
  EXPECT_TRUE(Starting(Sent(), "read Snapshot@").empty());
  Ticks(20);
  Ticks(200);
  EXPECT_EQ(Starting(Sent(), "read Snapshot@"),
            std::vector<std::string>{"read Snapshot@Wipe Snapshot@P/P@Current Register"});

  const Box current = {138, 121, 209, 195};
  // 4000 is the highest number accepted: it is shown as text without a picture, while 4001 leaves
  // the earlier 12 in place.
  Push("PGM/PST@Wipe@Main Pattern@Pattern#4000");
  EXPECT_TRUE(BoxShows(current, kDark, 0, 4, "4000")) << "the picture table ends at 3999";
  Push("PGM/PST@Wipe@Main Pattern@Pattern#12");
  EXPECT_TRUE(BoxShows(current, kDark, 12, 4, " 12"));
  Push("PGM/PST@Wipe@Main Pattern@Pattern#4001");
  EXPECT_TRUE(BoxShows(current, kDark, 12, 4, " 12")) << "out of range: kept";

  // The register names in name mode, and the pattern keypad.
  Push({"Snapshot@Wipe Snapshot@P/P@List#5,abcdef,X",
        "Engineering Setup@Panel@Operation@Flexi Pad Mode@Wipe/DME Display#Register Name"});
  Tick();
  const Box five = RegisterBox(5);
  // The name is put in capitals and split after four characters, the first part in the upper half
  // of the box and the rest in the lower.
  EXPECT_TRUE(ShowsLike(five.x0, five.y0, 72, 75, 0x000000, [](int32_t sx, int32_t sy) {
    Draw_TextCentered(sx, sy, sx + 71, sy + 37, "ABCD", 7, 0xFFFFFF);
    Draw_TextCentered(sx, sy + 38, sx + 71, sy + 74, "EF", 7, 0xFFFFFF);
  }));
  Sent();
  Touch(390, 400);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_STREQ(BoxCurrent.title, "Pattern");
  // The keypad's range is narrower than the display's: 1 to 999 may be typed, though the server's
  // values are shown up to 4000.
  EXPECT_EQ(BoxCurrent.minimum, 1.0);
  EXPECT_EQ(BoxCurrent.maximum, 999.0);
  TypeNumber("25");
  EXPECT_TRUE(Has(Sent(), "put PGM/PST@Wipe@Main Pattern@Pattern#25"));
}

TEST_F(WipeSnapshot, DmePagePicturesUserEffectNamesAndRecall) {
  ASSERT_EQ(Show(0x11670000), 0x11670000u);
  Push("Engineering Setup@Panel@Operation@Flexi Pad Mode@Wipe/DME Display#Pattern");
  const Box four = RegisterBox(4);
  Push({"Snapshot@DME Snapshot@M/E-1@List#4,REG4,X", "Snapshot@DME Snapshot@M/E-1@Pattern Attribute#4,12"});
  Tick();
  EXPECT_TRUE(ShowsPicture(four, 3, 12));
  Push("Snapshot@DME Snapshot@M/E-1@List#4,,E");
  Tick();
  // Counts the pixels that are not black, so zero means neither picture nor number is left in the
  // box.
  EXPECT_EQ(CountOther(four.x0, four.y0, four.x1, four.y1, 0x000000), 0) << "an empty register";
  Push("Snapshot@DME Snapshot@M/E-1@List#4,REG4,X");
  Tick();
  EXPECT_EQ(CountOther(four.x0, four.y0, four.x1, four.y1, 0x000000), 0) << "its pattern was cleared";

  // Patterns 7001-7999 show the picture 6000 below; the current register is filled after the
  // entry's read of the current register.
  const Box two = RegisterBox(2);
  Push({"Snapshot@DME Snapshot@M/E-1@List#2,REG2,X", "Snapshot@DME Snapshot@M/E-1@Pattern Attribute#2,7012"});
  Tick();
  // The picture is 7012 - 6000 = 1012, but the number under it stays 7012.
  EXPECT_TRUE(BoxShows(two, 0x000000, 1012, 3, "7012"));
  // Moves past the delayed read of the current register. From then on a pattern attribute also
  // marks its register as the current one, which changes the box's ground.
  Ticks(110);
  Push("Snapshot@DME Snapshot@M/E-1@Pattern Attribute#2,7012");
  Tick();
  EXPECT_EQ(Probe(two.x0 + 1, two.y0 + 1), 0xC07216u);

  // A user DME wipe effect shows the effect's name, looked up on the reference channels' DME.
  DmeRefChMask = 0x1;
  // Pattern 1905 finds its name in entry 105 of the effect list. The list is that of DME1, the
  // unit that reference mask 0x1 leads to.
  Push({"Effect@Effect@Attribute@List@DME1#105,,WAVE,,,30", "Snapshot@DME Snapshot@M/E-1@List#3,REG3,X",
        "Snapshot@DME Snapshot@M/E-1@Pattern Attribute#3,1905"});
  Tick();
  // The attribute came after the entry's read: register 3 is the current one now.
  const Box three = RegisterBox(3);
  constexpr RgbColor kCurrent = 0xC07216;
  EXPECT_TRUE(BoxShowsName(three, kCurrent, "WAVE"));
  DmeRefChMask = 0x0;
  Push("Snapshot@DME Snapshot@M/E-1@Pattern Attribute#3,1905");
  Tick();
  EXPECT_FALSE(BoxShowsName(three, kCurrent, "WAVE")) << "no reference channel: no unit to look in";
  // Without a name the box falls back to the picture and number of 1905, still on the ground of
  // the current register.
  EXPECT_TRUE(BoxShows(three, kCurrent, 1905, 3, "1905"));

  Sent();
  Press(390, 300);
  // The recall sends the register's real pattern 7012, not the picture number 1012.
  EXPECT_EQ(Starting(Sent(), "put "), (std::vector<std::string>{"put Snapshot@DME Snapshot@Recall#2,2",
                                                                 "put M/E-1@DME Wipe@Pattern Select@Pattern#7012"}));
  Ticks(200);
  LocalPosts();
  Touch(150, 480);
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@DME Wipe Snapshot@Store#true"));
  Press(CentreX(RegisterBox(1)), CentreY(RegisterBox(1)));
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put Snapshot@DME Snapshot@Store#2,1"});

  Touch(390, 400);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_EQ(BoxCurrent.minimum, 1001.0);
  EXPECT_EQ(BoxCurrent.maximum, 9999.0);
  TypeNumber("7012");
  EXPECT_TRUE(Has(Sent(), "put M/E-1@DME Wipe@Pattern Select@Pattern#7012"));
}

TEST_F(WipeSnapshot, DmeMp2SideNeedsTheDmeWipeSubEnable) {
  Mp2Bank(1, Side::Both);
  DmeWipeSubEnable = 0;
  ASSERT_EQ(Show(0x15670000), 0x15670000u);
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
  EXPECT_EQ(Probe(111, 90), Blend(0xFFFFFF, kDark, 200));
  DmeWipeSubEnable = 1;
  // Another page is shown in between so that the DME page is left and entered afresh with the
  // enable set.
  ASSERT_EQ(Show(0x15570000), 0x15570000u);
  ASSERT_EQ(Show(0x15670000), 0x15670000u);
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  EXPECT_EQ(Probe(111, 90), 0xFFFFFFu);
  EXPECT_TRUE(Has(Sent(), "add M/E-1 SUB@DME Wipe@Pattern Select@Pattern"));
}

TEST_F(WipeSnapshot, RecordsNameTheirBankSideInTheButtons) {
  struct Case {
    uint32_t page;
    const char* store;
    // The jump leads to the partner page of the same bank side: the top byte stays and 57 and 67
    // change places.
    const char* jump;
  } cases[] = {
      {0x11570000, "LOCAL@M/E-1@Wipe@WipeSS@Store#*", "#11670000"},
      {0x18570000, "LOCAL@P/P Sub@Wipe@WipeSS@Store#*", "#18670000"},
      {0x85570000, "LOCAL@M/E-4 Sub@Wipe@WipeSS@Store#*", "#85670000"},
      {0x16670000, "LOCAL@DME Wipe Snapshot@Store#*", "#16570000"},
      {0x81670000, "LOCAL@DME Wipe Snapshot@Store#*", "#81570000"},
  };
  for (const Case& c : cases) {
    const PageRecord* r = FindPage_Plain(0, c.page);
    ASSERT_NE(r, nullptr) << std::hex << c.page;
    const ButtonRecord* buttons = nullptr;
    for (const PageComponent& comp : r->comp)
      if (comp.kind == KIND_BUTTONS) buttons = static_cast<const ButtonRecord*>(comp.descriptor);
    // Stops the test here if the page has no button component, since the checks below read the
    // records by position.
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons[0].id, 49);
    EXPECT_STREQ(buttons[0].item[0], c.store);
    EXPECT_EQ(buttons[2].id, 54);
    EXPECT_STREQ(buttons[2].item[0], c.jump);
  }
  int32_t wipe = 0, dme = 0;
  for (const PageRecord* r = MeWipePages; r->id != PAGE_TABLE_END; ++r) {
    for (const PageComponent& comp : r->comp) {
      if (comp.kind != KIND_PAGE_CODE) continue;
      // Each comparison adds 0 or 1, so the sums count the page table's uses of each of the two
      // code pairs.
      wipe += comp.descriptor == &MeWipeSnapshotPair;
      dme += comp.descriptor == &MeDmeWipeSnapshotPair;
    }
  }
  EXPECT_EQ(wipe, build::FourMe ? 10 : 12);
  EXPECT_EQ(dme, build::FourMe ? 10 : 12);
}

}  // namespace
