// The page-number boxes through the dispatcher: page numbers and their refusals, area keys and
// Home, the user page lists and their files, the initial page entry and the favourite keypad.
#include <SDL/SDL_keysym.h>

#include <filesystem>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "kit/page_jump.h"
#include "pages/maintenance/all_page_display_mode.h"
#include "pages/operation/favorites.h"
#include "tests/kit/box_support.h"

namespace {

constexpr int32_t kEnter = 32, kClose = 240, kDot = 26;
constexpr int32_t kKeypadShift = build::FourMe ? -54 : 0;

class PageJump : public BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    Device_SetModelTypes(0, 1, 0, 0);
    TopMenuMode = 0;
    RequestedPageId = 0;
  }
  void Open() {
    ASSERT_EQ(Box_Open(BOX_PAGE_JUMP, "Page", 0, 0, 0, 0), 0);
    Tick();
  }
  // Types a page number with the keypad keys.
  void Type(const char* number) {
    for (const char* p = number; *p; ++p) TouchKey(*p == '.' ? kDot : 16 + (*p - '0'));
  }
  // Types a number and Enter; true when the box took it (closed).
  bool Enter(const char* number) {
    Type(number);
    TouchKey(kEnter);
    return Box_GetOpenKind() == 0;
  }
  int32_t RedInEntry() const {
    return CountColour(BoxCurrent.x + 375 + kKeypadShift, 225, BoxCurrent.x + 605 + kKeypadShift, 279, 0xFF0000);
  }
  uint32_t TopMenuPage(const char* name) const {
    uint32_t id = 0;
    EXPECT_EQ(TopMenu_Lookup(name, &id), 1) << name;
    return id;
  }
};

TEST_F(PageJump, APageNumberRequestsItsPage) {
  Open();
  EXPECT_EQ(BoxCurrent.x, 140);
  EXPECT_TRUE(Enter("7311"));
  EXPECT_EQ(RequestedPageId, 0x73110000u);
}

TEST_F(PageJump, MalformedAndUnknownNumbersAreRefused) {
  Open();
  for (const char* number : {"10000", "0", "0.5", "7311.", "7311.0", "1234"}) {
    EXPECT_FALSE(Enter(number)) << number;
    EXPECT_GT(RedInEntry(), 0) << number;
    EXPECT_EQ(Entry(), "           ") << number;
  }
  EXPECT_EQ(RequestedPageId, 0u);
  // An invalid entry blocks an area key too; a cancel closes whatever is typed.
  Type("0.5");
  TouchKey(0x124);
  EXPECT_EQ(Box_GetOpenKind(), BOX_PAGE_JUMP);
  Type("0.5");
  EXPECT_EQ(Box_Close(), 0);
  EXPECT_EQ(Box_GetOpenKind(), 0);
}

TEST_F(PageJump, HiddenNumbersPassAtTheThirdTry) {
  Open();
  EXPECT_FALSE(Enter("4682"));
  EXPECT_FALSE(Enter("4682"));
  EXPECT_TRUE(Enter("4682"));
  EXPECT_EQ(RequestedPageId, 0x46820000u);

  // Closing resets the count; 2683.1 is always refused and counts too.
  RequestedPageId = 0;
  Open();
  EXPECT_FALSE(Enter("4682"));
  TouchKey(kClose);
  Open();
  EXPECT_FALSE(Enter("4682"));
  EXPECT_FALSE(Enter("2683.1"));
  EXPECT_FALSE(Enter("2683.1"));
  EXPECT_FALSE(Enter("4682"));
  EXPECT_EQ(Box_GetOpenKind(), BOX_PAGE_JUMP);
  EXPECT_EQ(RequestedPageId, 0u);
}

TEST_F(PageJump, SystemTypeDecidesWhichCcrPagesAreHidden) {
  const int32_t refusing_type = build::FourMe ? 2048 : 1024;
  for (int32_t type : {512, refusing_type}) {
    Device_SetModelTypes(0, type, 0, 0);
    Open();
    EXPECT_FALSE(Enter("2414")) << type;
    EXPECT_GT(RedInEntry(), 0) << type;
  }
  // (swmenu4's page lookup has no CCR pages on type 2048, so 2451 is shown passing on 512.)
  Device_SetModelTypes(0, 512, 0, 0);
  EXPECT_TRUE(Enter("2451"));
  Device_SetModelTypes(0, 4, 0, 0);
  Open();
  EXPECT_FALSE(Enter("2451"));
  EXPECT_TRUE(Enter("2414"));
  EXPECT_EQ(RequestedPageId, 0x24140000u);
  // Without the key module only swmenu5 hides 7321.20.
  Open();
  EXPECT_EQ(Enter("7321.20"), build::FourMe);
}

TEST_F(PageJump, AreaKeysAndHomePostTopMenuAfterClosing) {
  Open();
  Touch(319 + 2, 166 + 2);  // "CCR"
  EXPECT_EQ(Box_GetOpenKind(), 0);
  // The dispatcher refuses TopMenu while a box is open: the request shows it came after closing.
  EXPECT_EQ(RequestedPageId, TopMenuPage("CCR"));
  Open();
  Touch(90, 107);
  EXPECT_EQ(RequestedPageId, TopMenuPage("Top"));
  Open();
  Touch(142, 159);
  EXPECT_EQ(Box_GetOpenKind(), 0);
}

TEST_F(PageJump, TheMeRowAndTheKeypadFollowTheBuild) {
  Open();
  ASSERT_NE(Box_FindRow(0x113), nullptr);
  EXPECT_STREQ(Box_FindRow(0x111)->label, "M/E\n  1");
  if (build::FourMe) {
    EXPECT_STREQ(Box_FindRow(0x113)->label, "P/P");
    EXPECT_EQ(Box_FindRow(0x114)->disabled, 1u);
    EXPECT_EQ(Box_FindRow(0x116), nullptr);
    EXPECT_EQ(Box_FindRow(16)->x, 321);
    EXPECT_EQ(Box_FindRow(kClose)->x, 479);
    EXPECT_EQ(SavedRect.w, 644);
  } else {
    EXPECT_STREQ(Box_FindRow(0x113)->label, "M/E\n  3");
    EXPECT_STREQ(Box_FindRow(0x116)->label, "P/P");
    EXPECT_EQ(Box_FindRow(16)->x, 375);
    EXPECT_EQ(SavedRect.w, 698);
  }
  Touch(BoxCurrent.x + 17 + 2 * 54 + 2, 107 + 2);  // the third M/E key
  EXPECT_EQ(RequestedPageId, TopMenuPage("M/E-3"));  // swmenu4's "P/P" too, but on a compact switcher
  if (build::FourMe) {
    Device_SetModelTypes(0, 2048, 0, 0);
    RequestedPageId = 0;
    Open();
    Touch(BoxCurrent.x + 17 + 2 * 54 + 2, 107 + 2);
    EXPECT_EQ(RequestedPageId, TopMenuPage("PGM/PST"));
    // The single-M/E compact model, whatever type the switcher reports.
    Device_SetModelTypes(0, 1, 0, 0);
    CompactModelFlags[0] = 1;
    RequestedPageId = 0;
    Open();
    Touch(BoxCurrent.x + 17 + 2 * 54 + 2, 107 + 2);
    CompactModelFlags[0] = 0;
    EXPECT_EQ(RequestedPageId, TopMenuPage("PGM/PST"));
  }
}

TEST_F(PageJump, AddFavoriteGreysWhenTheGroupIsFullAndAddsRecordablePages) {
  for (int b = 1; b <= 15; ++b) Favorites_ParseShortcut(1, (std::to_string(b) + ",0,00220000,0,Page").c_str());
  Open();
  EXPECT_EQ(Box_FindRow(128)->disabled, 1u);
  Box_Close();
  Favorites_ParseShortcut(1, "2,0,0,0,");  // the server empties button 2
  Open();
  EXPECT_EQ(Box_FindRow(128)->disabled, 0u);
  Sent();
  TouchKey(128);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "put Info@Operation Setup Data@Group Name@1#,Group Name|#1",
                        "put Info@Operation Setup Data@Shortcut Name@1#2,0,73110000,0,Engineering Setup"}));
}

TEST_F(PageJump, PcKeysTypeIntoTheJumpBox) {
  Open();
  PcKey(SDLK_7);
  PcKey(SDLK_KP3);
  PcKey(SDLK_1);
  PcKey(SDLK_1);
  PcKey(SDLK_BACKSPACE);  // not a key of the jump box
  PcKey(SDLK_KP_ENTER);
  EXPECT_EQ(RequestedPageId, 0x73110000u);
}

TEST_F(PageJump, TheShutdownResultAsksFirst) {
  Open();
  BoxPageJump_OnFinish(2);
  EXPECT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Shutdown");
}

class UserLists : public PageJump {
 protected:
  void SetUp() override {
    PageJump::SetUp();
    std::filesystem::create_directories(root_.At("/mnt/data/TopMenu"));
    TopMenuMode = 1;
  }
  std::string ListFile(int n) const { return root_.At("/mnt/data/TopMenu/user_date" + std::to_string(n) + ".usa"); }
  void TouchTab(int k) { Touch(100, 113 + 55 * k + 5); }
  void TouchModeTab() { Touch(100, 470); }
  void TouchMe1() { Touch(163 + 17 + 2, 90 + 17 + 2); }
  TempRoot root_;
};

TEST_F(UserLists, SetStoresTheCurrentPageAndTheKeyJumpsToIt) {
  Open();
  EXPECT_EQ(BoxCurrent.x, 163);
  TouchTab(1);
  TouchModeTab();
  CurrentPageId = 0x73210020;
  TouchMe1();  // "Set" on the empty M/E-1 key
  const std::string bytes = ReadFile(ListFile(1));
  ASSERT_EQ(bytes.size(), 696u);
  // The colours are the nibbles of the untouched colour byte 0xFF.
  EXPECT_EQ(bytes.substr(0, 6), std::string("\x20\x00\x21\x73\x0F\x0F", 6));
  EXPECT_EQ(std::string(bytes.c_str() + 6), "7321");
  EXPECT_EQ(Box_GetOpenKind(), BOX_PAGE_JUMP);

  CurrentPageId = 0x73110000;
  TouchMe1();  // filled: "Set" does nothing
  EXPECT_EQ(ReadFile(ListFile(1)), bytes);

  TouchModeTab();  // back to jump mode with list 1
  TouchMe1();
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(RequestedPageId, 0x73210020u);
}

// "Set" labels the key with the high part while the page id's lowest digit is 0, else with the
// high part and the low byte.
TEST_F(UserLists, SetLabelsTheKeyWithThePageNumber) {
  const struct {
    uint32_t page;
    const char* label;
  } kCases[] = {{0x73110000, "7311"}, {0x73210020, "7321"}, {0x73210021, "7321.21"},
                {0x00220105, "  22.5"}, {0x00220001, "  22.1"}};
  Open();
  TouchTab(1);
  TouchModeTab();
  for (const auto& c : kCases) {
    CurrentPageId = c.page;
    TouchTab(0);  // "Set"
    TouchMe1();
    EXPECT_EQ(std::string(ReadFile(ListFile(1)).c_str() + 6), c.label) << std::hex << c.page;
    TouchTab(4);  // "Delete" empties the key for the next case
    TouchMe1();
  }
}

// The list tabs 1 to 5 (x 93 to 150, tab k at y 113 + 55 k to 156 + 55 k) answer at their corners:
// the first M/E key then jumps to the first entry of that list.
TEST_F(UserLists, EachListTabAnswersToItsCorners) {
  const uint32_t kPages[USER_PAGE_LISTS] = {0x73110000, 0x73210020, 0x63110000, 0x24510000, 0x32110000};
  for (int n = 1; n <= USER_PAGE_LISTS; ++n) {
    UserPageEntry list[USER_PAGE_SLOTS] = {};
    list[0] = {kPages[n - 1], 0xFF, 0xFF, "page"};
    UserDate_Write(n, list);
  }
  for (int k = 1; k <= USER_PAGE_LISTS; ++k)
    for (int corner = 0; corner < 2; ++corner) {
      SCOPED_TRACE(k * 10 + corner);
      RequestedPageId = 0;
      Open();
      TouchTab(0);  // the tab is kept from the last opening
      Touch(corner ? 150 : 93, corner ? 156 + 55 * k : 113 + 55 * k);
      TouchMe1();
      EXPECT_EQ(Box_GetOpenKind(), 0);
      EXPECT_EQ(RequestedPageId, kPages[k - 1]);
    }
}

TEST_F(UserLists, DeleteAndColourChangeTheFilledEntry) {
  UserPageEntry list[USER_PAGE_SLOTS] = {};
  list[0] = {0x73110000, 0xFF, 0xFF, "7311"};
  UserDate_Write(2, list);
  Open();
  TouchTab(2);
  TouchModeTab();
  TouchTab(5);  // "COLOR", then once more to open the palette
  TouchTab(5);
  Touch(256 + 2, 133 + 2);  // key colour 1
  Touch(314 + 2, 339 + 2);  // text colour 6
  TouchMe1();  // covered by the palette: nothing
  EXPECT_EQ(ReadFile(ListFile(2)).substr(4, 2), std::string("\xFF\xFF", 2));
  TouchTab(0);  // another tab closes the palette
  TouchTab(5);
  TouchMe1();
  std::string bytes = ReadFile(ListFile(2));
  ASSERT_EQ(bytes.size(), 696u);
  EXPECT_EQ(bytes.substr(4, 2), std::string("\x01\x06", 2));
  TouchTab(4);  // "Delete"
  TouchMe1();
  bytes = ReadFile(ListFile(2));
  EXPECT_EQ(bytes.substr(0, 7), std::string("\0\0\0\0\xFF\xFF\0", 7));
}

// The palette's "Color\nDefault" key (331, 473)-(388, 498) answers at its corners with the default
// colours (the preview key back to the panel colour) and stays lit for 20 ticks.
TEST_F(UserLists, ColorDefaultAnswersAtItsCornersAndFlashesFor20Ticks) {
  Open();
  TouchTab(1);
  TouchModeTab();
  TouchTab(5);  // "COLOR", then once more to open the palette
  TouchTab(5);
  for (int corner = 0; corner < 2; ++corner) {
    SCOPED_TRACE(corner);
    Settle();
    Touch(256 + 2, 133 + 2);  // key colour 1
    ASSERT_NE(Probe(199, 441), BOX_PANEL_COLOUR);
    Touch(corner ? 388 : 331, corner ? 498 : 473);  // its press and one tick
    EXPECT_EQ(Probe(199, 441), BOX_PANEL_COLOUR);
    for (int i = 0; i < 18; ++i) Tick();
    EXPECT_EQ(Probe(332, 474), 0xB4B4B4u);
    Tick();
    EXPECT_EQ(Probe(332, 474), BOX_PANEL_COLOUR);
  }
  TouchTab(0);  // closes the palette
}

// Entering edit mode starts at "Set"; an opening with the lists off puts the tab back on "Top".
TEST_F(UserLists, EditModeStartsAtSetAndTheListsOffResetTheTab) {
  UserPageEntry list[USER_PAGE_SLOTS] = {};
  list[0] = {0x73110000, 0xFF, 0xFF, "7311"};
  UserDate_Write(1, list);
  Open();
  TouchTab(1);
  TouchModeTab();
  TouchTab(4);  // "Delete", then out and back in: "Set" again, which leaves a filled entry
  TouchModeTab();
  TouchModeTab();
  TouchMe1();
  EXPECT_EQ(ReadFile(ListFile(1)).substr(0, 4), std::string("\x00\x00\x11\x73", 4));
  TouchModeTab();
  Box_Close();

  TopMenuMode = 0;
  Open();
  Box_Close();
  TopMenuMode = 1;
  Open();
  TouchMe1();  // "Top": the M/E-1 key opens its menu area, not the list's entry
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(RequestedPageId, TopMenuPage("M/E-1"));
}

// A list entry naming a page that no longer exists closes the box and requests nothing.
TEST_F(UserLists, AnEntryOfAnUnknownPageClosesTheBoxAndRequestsNothing) {
  UserPageEntry list[USER_PAGE_SLOTS] = {};
  list[0] = {0x12340000, 0xFF, 0xFF, "1234"};
  UserDate_Write(1, list);
  Open();
  TouchTab(1);
  TouchMe1();
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(RequestedPageId, 0u);
}

TEST_F(UserLists, RenameGoesThroughTheKeyboardAndReopensTheBox) {
  UserPageEntry list[USER_PAGE_SLOTS] = {};
  list[0] = {0x73110000, 0xFF, 0xFF, "7311"};
  UserDate_Write(1, list);
  Open();
  TouchTab(1);
  TouchModeTab();
  TouchTab(1);  // "ReName"
  TouchMe1();
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.entry, "7311");
  if (BoxCurrent.caps_lock) TouchKey(512);
  TouchKey(272);  // "Q"
  TouchKey(3584);
  EXPECT_EQ(Box_GetOpenKind(), BOX_PAGE_JUMP);
  EXPECT_EQ(std::string(ReadFile(ListFile(1)).c_str() + 6), "7311Q");
}

TEST_F(UserLists, ALabelWithoutTerminatorIsCutTo17Characters) {
  std::string bytes(696, '\0');
  bytes.replace(0, 24, std::string("\x00\x00\x11\x73\xFF\xFF", 6) + "ABCDEFGHIJKLMNOPQR");
  WriteFile(ListFile(3), bytes);
  Open();
  EXPECT_STREQ(UserPageLists[2][0].label, "ABCDEFGHIJKLMNOPQ");
  TouchTab(3);
  Settle();
  EXPECT_GT(CountOther(180, 107, 229, 161, BOX_PANEL_COLOUR), 0);
}

TEST_F(PageJump, InitialPageEntrySetsTheStartPage) {
  Box_Open(BOX_NUM_ENTRY, "Initial Page", BoxArg("0001"), BoxArg("9999"), 0, 0);
  Tick();
  Sent();
  EXPECT_FALSE(Enter("9999"));
  EXPECT_FALSE(Enter("0001"));  // passes the lists, unknown page
  EXPECT_EQ(Box_GetOpenKind(), BOX_NUM_ENTRY);
  Offers().clear();
  EXPECT_TRUE(Enter("7311"));
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Info@Operation Setup Data@Initial Menu Set#73110000"});
  EXPECT_FALSE(
      OffersFrom(0, "kind2 item LOCAL@Engineering Setup@Panel@Maintenance@Initial_Menu_Set#73110000").empty());
}

TEST_F(PageJump, FavouriteKeypadStoresPagesAndMacros) {
  Sent();
  Box_Open(BOX_PAGE_NUMPAD, "Page Set", 0, 0, 0, 0);
  Tick();
  EXPECT_TRUE(Enter(".25"));
  Box_Open(BOX_PAGE_NUMPAD, "Page Set", 0, 0, 0, 0);
  EXPECT_TRUE(Enter("7311"));
  Box_Open(BOX_PAGE_NUMPAD, "Page Set", 0, 0, 0, 0);
  EXPECT_FALSE(Enter("1234"));
  // The group has no name yet, so each put names it first.
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "put Info@Operation Setup Data@Group Name@1#,Group Name|#1",
                        "put Info@Operation Setup Data@Shortcut Name@1#1,1,00000025,0,MMCR25",
                        "put Info@Operation Setup Data@Group Name@1#,Group Name|#1",
                        "put Info@Operation Setup Data@Shortcut Name@1#1,0,73110000,0,Engineering Setup"}));
}

}  // namespace
