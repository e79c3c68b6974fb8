// The favourites pages in the running program: the Shortcut page, Group Edit, Button Edit and
// Menu Macro Set, driven by touches, with the server's echoes as the only change to the tables.
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "pages/operation/favorites.h"
#include "pages/operation/home.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/support/macro_files.h"

namespace {

using home_test::ButtonOf;
using home_test::Has;
using home_test::LabelOf;
using home_test::LooksLike;
using home_test::Shown;
using home_test::TopPane;
using page_test::BoxPixels;

constexpr const char kGroup[] = "Info@Operation Setup Data@Group Name@";
constexpr const char kShortcut[] = "Info@Operation Setup Data@Shortcut Name@";
constexpr const char kSram[] = "Info@Operation Setup Data@SRAM Map KeyCode#true";
constexpr uint32_t kShortcutPage = 0x00210000, kGroupEditPage = 0x00220000, kButtonEditPage = 0x00230000,
                   kMacroSetPage = 0x00230001;

std::string Shortcut(int g, const std::string& value) { return kShortcut + std::to_string(g) + "#" + value; }
std::string Group(int g, const std::string& value) { return kGroup + std::to_string(g) + "#" + value; }
std::string PutShortcut(int g, const std::string& value) { return "put " + Shortcut(g, value); }
std::string PutGroup(int g, const std::string& value) { return "put " + std::string(kGroup) + std::to_string(g) + "#," + value; }

// The centre of a button of the page on screen.
void Centre(int32_t id, int32_t* x, int32_t* y) {
  const Button* b = ButtonOf(id);
  ASSERT_NE(b, nullptr) << "no button " << id;
  *x = (b->x0 + b->x1) / 2;
  *y = (b->y0 + b->y1) / 2;
}

class FavoritePages : public home_test::ProgramTest {
 protected:
  void TouchButton(int32_t id) {
    int32_t x = 0, y = 0;
    Centre(id, &x, &y);
    Touch(x, y);
    Pass(3);
  }
  // The code text drawn above a favourite button at (x, y).
  static bool CodeTextShows(int32_t x, int32_t y, const char* text) {
    return LooksLike(x, y - 14, x + 84, y - 3, [&] {
      Fill_Rect(x, y - 14, x + 84, y - 3, 0x100E18);
      Draw_Text(x, y - 14, text, 3, 0xFFFFFF);
    });
  }
};

TEST_F(FavoritePages, ShortcutPageShowsTheGroupTheServerReports) {
  Start();
  Touch(40, 160);  // the side column's "Favorites"
  Pass(2);
  ASSERT_EQ(CurrentPageId, kShortcutPage);
  PaneRecord* pane = TopPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_STREQ(pane->title, "Internal Error:Application Software");
  EXPECT_EQ(pane->word[0], 2);
  TouchPaneKey(1);
  EXPECT_EQ(GetTopPopup(), 0);
  // One message a run: not again on an edit page, nor on the Shortcut page.
  Show(kGroupEditPage);
  EXPECT_EQ(GetTopPopup(), 0);
  Show(kShortcutPage);
  EXPECT_EQ(GetTopPopup(), 0);

  Push({Group(1, "Studio|A"), Shortcut(1, "1,0,00220000,4,Edit|Grp")});
  Pass(3);
  EXPECT_TRUE(ShowsImage(112, 260, IMG_OKINI_5_p0));
  EXPECT_EQ(LabelOf(1), "Edit\nGrp");
  EXPECT_TRUE(CodeTextShows(112, 260, "0022"));
  EXPECT_TRUE(LooksLike(104, 215, 595, 232, [] {
    Favorites_DrawTitledFrame(235, 109, 590, 513, "Studio A", 0x787878);
  }));
  for (int32_t id = 2; id <= 15; ++id) EXPECT_EQ(BT_GetInhibit(id), BT_HIDDEN) << id;
  Touch(150, 290);
  Pass(2);
  EXPECT_EQ(CurrentPageId, kGroupEditPage);
}

TEST_F(FavoritePages, GroupSelectChangesTheCurrentGroup) {
  Start();
  Push({kSram, Group(7, "Seven"), Shortcut(7, "3,0,00220000,1,Third"), Shortcut(1, "1,0,00220000,1,First")});
  Show(kShortcutPage);
  EXPECT_EQ(BT_GetInhibit(1), BT_RELEASED);
  EXPECT_EQ(BT_GetInhibit(3), BT_HIDDEN);
  Touch(240, 180);  // group 7: second row, second key
  Pass(3);
  EXPECT_EQ(FavoriteCurrentGroup, 6);
  EXPECT_EQ(BT_GetInhibit(1), BT_HIDDEN);
  EXPECT_EQ(BT_GetInhibit(3), BT_RELEASED);
  EXPECT_EQ(LabelOf(3), "Third");
  EXPECT_TRUE(ShowsImage(215, 160, IMG_PSEL_on));
  EXPECT_TRUE(ShowsImage(120, 105, IMG_PSEL_off));
}

TEST_F(FavoritePages, ButtonEditRenamesColoursCopiesAndPastes) {
  Start();
  Push({kSram, Shortcut(1, "1,0,00220000,4,Old")});
  Show(kButtonEditPage);
  EXPECT_EQ(FavoriteCurrentButton, 0);
  Sent();
  TouchButton(50);  // Rename
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "ReName");
  EXPECT_STREQ(BoxCurrent.entry, "Old");
  AnswerKeyboard("New");
  // A rename and a colour send the button alone; only a paste names the unnamed group first.
  EXPECT_EQ(Sent(), std::vector<std::string>{PutShortcut(1, "1,0,00220000,4,New")});

  TouchButton(54);  // Color Set
  PaneRecord* pane = TopPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->type, static_cast<uint32_t>(PANE_IMAGE_LIST));
  EXPECT_EQ(pane->current, 5);
  TouchPaneKey(3);
  EXPECT_EQ(Sent(), std::vector<std::string>{PutShortcut(1, "1,0,00220000,2,Old")});

  TouchButton(52);  // Copy
  Touch(250, 150);  // the hidden, empty second position
  Pass(3);
  EXPECT_EQ(FavoriteCurrentButton, 1);
  for (int32_t id : {50, 51, 52, 54}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  EXPECT_EQ(BT_GetInhibit(53), BT_RELEASED);
  EXPECT_EQ(LabelOf(53), "Paste\n[0022]");
  Sent();
  TouchButton(53);  // Paste
  EXPECT_EQ(Sent(), (std::vector<std::string>{PutGroup(1, "Group Name|#1"), PutShortcut(1, "2,0,00220000,4,Old")}));
  // None of it changed the tables: that is the echo's job.
  EXPECT_STREQ(FavoriteTable[0][0].name, "Old");
  EXPECT_EQ(FavoriteTable[0][0].colour, 4u);
  EXPECT_EQ(FavoriteTable[0][1].code, 0u);
  EXPECT_STREQ(FavoriteGroupNames[0], "");
}

// The last colour opens the colour list one past its keys: the last key is framed in white, no key
// is shown selected and Cancel still answers no colour.
TEST_F(FavoritePages, ColorSetOfTheLastColourFramesTheLastKey) {
  Start();
  Push({kSram, Shortcut(1, "1,0,00220000,7,Old")});
  Show(kButtonEditPage);
  TouchButton(54);  // Color Set
  PaneRecord* pane = TopPane();
  ASSERT_NE(pane, nullptr);
  ASSERT_EQ(pane->type, static_cast<uint32_t>(PANE_IMAGE_LIST));
  Pass(3);
  for (const PaneButtonRecord* k = pane->keys; k->id >= 0; ++k) {
    EXPECT_EQ(k->selected, 0u) << k->id;
    if (k->id < 1 || k->id > 8) continue;
    EXPECT_EQ(Probe(pane->x + k->x - 5, pane->y + k->y + 20) == 0xFFFFFFu, k->id == 8) << k->id;
  }
  Sent();
  TouchPaneKey(PANE_KEY_OK);
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(FavoritePages, ButtonEditSelectionFramesAndClear) {
  Start();
  Push({kSram, Group(1, "One"), Shortcut(1, "6,1,23,0,Mac")});
  Show(kButtonEditPage);
  Touch(130, 240);  // position 6: second row, first column
  Pass(3);
  EXPECT_EQ(FavoriteCurrentButton, 5);
  EXPECT_EQ(Probe(112 - 4, 116 + 91 - 3), Shown(0xFFFFFF));  // the current position's frame is white
  EXPECT_EQ(Probe(112 - 4, 116 - 3), Shown(0x100E18));
  EXPECT_EQ(BT_GetInhibit(54), BT_GREYED);  // no colour for a macro button
  EXPECT_EQ(BT_GetInhibit(50), BT_RELEASED);
  EXPECT_EQ(LabelOf(53), "Paste");
  EXPECT_EQ(BT_GetInhibit(53), BT_GREYED);
  EXPECT_TRUE(CodeTextShows(112, 130 + 91, "MMCR 23"));
  Sent();
  TouchButton(51);  // Clear
  EXPECT_EQ(Sent(), std::vector<std::string>{PutShortcut(1, "6,0,00000000,0,")});
}

TEST_F(FavoritePages, GroupEditRenamesClearsCopiesAndPastes) {
  Start();
  Push({kSram, Group(2, "Two"), Shortcut(2, "4,0,00220000,3,Four")});
  Show(kGroupEditPage);
  Touch(230, 120);  // group 2
  Pass(3);
  EXPECT_EQ(FavoriteCurrentGroup, 1);
  EXPECT_EQ(BT_GetInhibit(51), BT_RELEASED);
  EXPECT_EQ(BT_GetInhibit(53), BT_GREYED);  // nothing copied yet
  EXPECT_EQ(Probe(215 - 3, 105 - 3), Shown(0xFFFFFF));
  EXPECT_EQ(Probe(120 - 3, 105 - 3), Shown(0x100E18));
  Sent();
  TouchButton(50);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  AnswerKeyboard("");
  EXPECT_EQ(Sent(), std::vector<std::string>{PutGroup(2, "Group Name|#2")});

  TouchButton(52);  // Copy
  EXPECT_EQ(BT_GetInhibit(53), BT_RELEASED);
  Touch(420, 120);  // group 4, unnamed
  Pass(3);
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(52), BT_GREYED);
  TouchButton(53);  // Paste
  std::vector<std::string> want = {PutGroup(4, "Two")};
  for (int b = 1; b <= 15; ++b)
    want.push_back(PutShortcut(4, b == 4 ? "4,0,00220000,3,Four" : std::to_string(b) + ",0,00000000,0,"));
  EXPECT_EQ(Sent(), want);

  Touch(230, 120);
  Pass(3);
  TouchButton(51);  // Clear
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Group Name Clear");
  TouchBoxKey(32);  // No
  EXPECT_TRUE(Sent().empty());
  TouchButton(51);
  TouchBoxKey(16);  // Yes
  want = {PutGroup(2, "")};
  for (int b = 1; b <= 15; ++b) want.push_back(PutShortcut(2, std::to_string(b) + ",0,00000000,0,"));
  EXPECT_EQ(Sent(), want);
  EXPECT_STREQ(FavoriteGroupNames[1], "");  // the clear is the one local change
}

// The clear question as the box would show it for a name.
std::string ClearQuestionFor(const std::string& name) {
  const std::string head = "This operation will cause all data of the ";
  const std::string tail = " group to be cleared.";
  if (Text_Width((name + tail).c_str(), 4) < 281) return head + "\n\"" + name + "\"" + tail + "\n\nContinue?";
  if (Text_Width(name.c_str(), 4) > 280) {
    size_t cut = 1;
    for (size_t n = 1; n <= name.size() && n <= 24; ++n)
      if (Text_Width(name.substr(0, n).c_str(), 4) < 280) cut = n;
    return head + "\n\"" + name.substr(0, cut) + "\n" + name.substr(cut) + "\"" + tail + "\n\nContinue?";
  }
  return head + "\n\"" + name + "\"\n" + tail + "\n\nContinue?";
}

// The open box's pixels (above the page's buttons, whose flash shows below it).
TEST_F(FavoritePages, ClearQuestionKeepsTheQuotedNameInsideTheBox) {
  Start();
  Push(kSram);
  Show(kGroupEditPage);
  // The generated font 4 is narrower than the panel's: no 24-character name passes 280 pixels, so
  // only the layouts for a name that fits with the tail and one that does not are reachable here.
  const std::string wide(24, 'W');
  ASSERT_GT(Text_Width((wide + " group to be cleared.").c_str(), 4), 280);
  for (const std::string& name : {std::string("Short|One"), wide}) {
    Push(Group(1, name));
    Pass(2);
    TouchButton(51);
    ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION) << name;
    const std::vector<RgbColor> shown = BoxPixels();
    TouchBoxKey(32);
    // The same box opened with the question as it should read looks the same.
    std::string bars = name;
    for (char& c : bars)
      if (c == '|') c = ' ';
    const std::string want = ClearQuestionFor(bars);
    if (name == wide) {
      EXPECT_NE(want.find("\"\n group to be cleared."), std::string::npos) << "the tail keeps its blank";
    }
    Box_Open(BOX_QUESTION, "Group Name Clear", 1, BoxArg(want.c_str()), 0, 0);
    Pass();
    EXPECT_TRUE(BoxPixels() == shown) << name;
    Box_Close();
    // A question laid out otherwise looks different.
    const std::string other = "This operation will cause all data of the \"" + bars + "\" group to be cleared.";
    Box_Open(BOX_QUESTION, "Group Name Clear", 1, BoxArg(other.c_str()), 0, 0);
    Pass();
    EXPECT_FALSE(BoxPixels() == shown) << name;
    Box_Close();
    Pass();
  }
}

TEST_F(FavoritePages, MenuMacroSetAssignsARegisterAndTheShortcutPlaysIt) {
  Start();
  // Register 23 holds two events a long interval apart.
  macro_test::LoadRegister(root_, 23, macro_test::OneTextEvents({"put A@B#1\n", "put A@B#2\n"}), 60000);
  Push({kSram, Group(1, "G1")});
  Show(kButtonEditPage);
  TouchButton(38);  // "MenuMacro\nSet"
  Pass(2);
  ASSERT_EQ(CurrentPageId, kMacroSetPage);
  EXPECT_STREQ(List_GetCell(1, 1, 22), "MMCR23");
  EXPECT_STREQ(List_GetCell(1, 2, 22), " ");
  EXPECT_STREQ(List_GetCell(1, 2, 21), "E");
  EXPECT_STREQ(List_GetCell(2, 0, 0), "Menu Macro Register");
  EXPECT_STREQ(List_GetCell(2, 1, 0), "");
  EXPECT_EQ(BT_GetInhibit(54), BT_GREYED);
  Touch(150, 80 + 22 * 3 + 11);  // list 1, row 2
  Pass(2);
  EXPECT_EQ(NBObjects[0].value, 3.0);
  NB_PutVar(1, 23);  // the knob to register 23: list 1 follows
  Pass(2);
  EXPECT_EQ(List_GetCurrentRow(1), 22);
  Sent();
  TouchButton(53);  // Set
  Pass(3);
  EXPECT_EQ(home_test::Starting(Sent(), "put Info@"), std::vector<std::string>{PutShortcut(1, "1,1,00000023,0,MMCR23")});
  ASSERT_EQ(CurrentPageId, kButtonEditPage);
  EXPECT_EQ(FavoriteCurrentButton, 0);  // back from Menu Macro Set, the button stays
  Push(Shortcut(1, "1,1,00000023,0,MMCR23"));
  Pass(3);
  EXPECT_STREQ(FavoriteTable[0][0].code_text, "MMCR 23");
  EXPECT_TRUE(CodeTextShows(112, 130, "MMCR 23"));

  Show(kShortcutPage);
  Pass(3);
  EXPECT_EQ(BT_GetInhibit(1), BT_RELEASED);
  EXPECT_EQ(BT_GetInhibit(54), BT_GREYED);  // nothing plays
  Sent();
  TouchButton(1);
  EXPECT_EQ(MenuMacroState.current_register, 23);  // the register plays: its first event went out
  EXPECT_EQ(MenuMacroPlaying, 1);
  EXPECT_TRUE(Has(Sent(), "put A@B#1"));
  Pass(3);
  EXPECT_EQ(BT_GetInhibit(1), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(54), BT_RELEASED);
  MenuMacro_SelectRegister(23);  // the register is emptied meanwhile
  MenuMacroState.range_count = 1;
  MenuMacro_DeleteRange();
  TouchButton(54);
  EXPECT_EQ(MenuMacroPlaying, 0);  // stopped before its second event
  EXPECT_EQ(MenuMacroState.run_position, 2);
  EXPECT_FALSE(Has(Sent(), "put A@B#2"));
  Pass(3);
  EXPECT_EQ(BT_GetInhibit(1), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(54), BT_GREYED);
}

// The Menu Macro Set page names the button it sets: its group (a named group with its bars as
// blanks, an unnamed one by its default name as stored) and its number.
TEST_F(FavoritePages, MenuMacroSetNamesTheGroupAndButton) {
  struct Case {
    int32_t group;  // index of the current group
    const char* name_shown;
  };
  const Case cases[] = {{0, ": My Group"}, {1, ": Group Name|#2"}};
  Start();
  Push({kSram, Group(1, "My|Group")});
  for (const Case& c : cases) {
    FavoriteCurrentGroup = c.group;
    Show(kButtonEditPage);
    Touch(112 + 98 * 3 + 40, 116 + 91 + 40);  // the position of button 9
    Pass(2);
    ASSERT_EQ(FavoriteCurrentButton, 8);
    TouchButton(38);  // "MenuMacro\nSet"
    Pass(2);
    ASSERT_EQ(CurrentPageId, kMacroSetPage);
    const auto shows = [](int32_t y, const char* text) {
      return LooksLike(550, y, 700, y + 12, [&] {
        Fill_Rect(550, y, 700, y + 12, 0x100E18);
        Draw_Text(550, y, text, 3, 0xFFFFFF);
      });
    };
    EXPECT_TRUE(shows(150, c.name_shown)) << c.name_shown;
    EXPECT_TRUE(shows(170, ": 9")) << c.name_shown;
  }
}

TEST_F(FavoritePages, MacroSetClearEmptiesTheButton) {
  Start();
  Push({kSram, Group(1, "G1"), Shortcut(1, "1,1,00000023,0,Mac")});
  Show(kButtonEditPage);
  TouchButton(38);
  Pass(2);
  ASSERT_EQ(CurrentPageId, kMacroSetPage);
  EXPECT_STREQ(List_GetCell(2, 1, 0), "23");
  EXPECT_EQ(BT_GetInhibit(54), BT_RELEASED);
  Sent();
  TouchButton(54);
  Pass(3);
  EXPECT_EQ(home_test::Starting(Sent(), "put Info@"), std::vector<std::string>{PutShortcut(1, "1,0,00000000,0,")});
  EXPECT_EQ(CurrentPageId, kButtonEditPage);
}

TEST_F(FavoritePages, AShortcutPageButtonRequestsItsPage) {
  Start();
  Push({kSram, Group(1, "G1"), Shortcut(1, "5,0,00230000,2,BtnEdit")});
  Show(kShortcutPage);
  Pass(2);
  EXPECT_TRUE(ShowsImage(112 + 98 * 4, 260, IMG_OKINI_3_p0));
  TouchButton(5);
  Pass(2);
  EXPECT_EQ(CurrentPageId, kButtonEditPage);
}

}  // namespace
