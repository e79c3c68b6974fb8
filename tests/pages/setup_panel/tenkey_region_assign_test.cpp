// The 10 Key Region Assign page through the page engine and the scripted server: the entry commands
// and lists of each panel class, the key records from Set values, Set on the Flexi Pad, All Select
// mode with its Select items, the ten-key module's exports, and the setup lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/graphics.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/ten_key.h"
#include "pages/setup_panel/tenkey_region_assign.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/pages/setup_panel/panel_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace panel_test;
using home_test::LooksLike;

const std::string kPage = "Engineering Setup@Panel@Config@10 Key Region Assign";
constexpr RgbColor kBackground = 0x100E18, kWhite = 0xFFFFFF, kAmber = 0xE48B1B, kCurrentInk = 0x00DDD4;

std::string Set(int32_t n, const std::string& value) { return kPage + "@Set@" + std::to_string(n) + "#" + value; }
std::string Wdr(const std::string& value) { return "put " + kPage + "@Wdr#" + value; }
std::vector<std::string> Reads(int32_t first, int32_t last) {
  std::vector<std::string> lines;
  for (int32_t n = first; n <= last; ++n) lines.push_back("read " + kPage + "@Set@" + std::to_string(n));
  return lines;
}

// A key face: the image with the caption centred in the key.
bool ShowsFace(const TenKeyBox& b, int32_t image, const char* caption, RgbColor ink) {
  return LooksLike(b.left, b.top, b.right - 1, b.bottom - 1, [&] {
    Blit_Surface(b.left, b.top, Graphics_Image(image));
    Draw_TextCentered(b.left + 1, b.top - 1, b.right - 2, b.bottom - 1, caption, 3, ink);
  });
}
// The band above a key: the number in white, the count in amber.
bool ShowsBand(const TenKeyBox& b, const char* number, const char* count) {
  const int32_t top = b.top - 14;
  return LooksLike(b.left, top, b.right, b.top - 1, [&] {
    Fill_Rect(b.left, top, b.right, b.top - 1, kBackground);
    Draw_TextCentered(b.left, top, b.right - 25, b.top, number, 3, kWhite);
    Draw_TextCentered(b.left, top, b.right + 20, b.top, "(   )", 3, kAmber);
    Draw_TextCentered(b.left, top, b.right + 20, b.top, count, 3, kAmber);
  });
}

class TenKeyTest : public PanelPageTest {
 protected:
  void SetUp() override {
    PanelPageTest::SetUp();
    TenKeyPadArea = 0;
    TenKeyRegionAssign = {22, 1, 1, 1, 0, 0, 0, 0, false, false, false};
    for (TenKeyButton& r : TenKeyRecord) {
      r = TenKeyButton{};
      for (int32_t& code : r.code) code = TENKEY_NO_REGION;
    }
    PnlModelType = 1;
    // A 10 Key Region Assign page an earlier test left would announce itself on leaving.
    Leave();
    Sent();
  }
  void Enter() {
    Show(TENKEY_REGION_ASSIGN_PAGE);
    Settle();
  }
  // Config sends nothing of this page's.
  void Leave() { Show(0x73210000); }
  // A touch on a key, then its redraw at the next tick.
  void TouchKey(const TenKeyBox& b) {
    clock_.Advance(kTouchGapMs);
    DispatchMessage(MSG_PRESS, b.left + 10, b.top + 10, 1, 0);
    DispatchMessage(MSG_RELEASE, b.left + 10, b.top + 10, 0, 0);
    Tick();
  }
  std::vector<std::string> Selects(const std::vector<std::string>& lines) { return Containing(lines, "@Select@"); }
  static int32_t KnobMax(int32_t id) {
    const KnobObject* k = KnobWithId(id);
    return k ? static_cast<int32_t>(k->maximum) : -1;
  }
  static std::vector<std::string> RegionRows() {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < List_GetRowCount(2); ++r) rows.push_back(CellOf(2, 1, r));
    return rows;
  }
};

bool Lists(const std::vector<std::string>& rows, const std::string& name) {
  for (const std::string& r : rows)
    if (r == name) return true;
  return false;
}

TEST_F(TenKeyTest, EntryAnnouncesThePanelReadsEveryKeyAndListsTheClassRegions) {
  SwrModelType = 256;
  Enter();
  std::vector<std::string> wanted = {Wdr("false")};
  for (const std::string& read : Reads(1, 22)) wanted.push_back(read);
  EXPECT_EQ(Containing(Sent(), kPage), wanted);
  const std::vector<std::string> rows = RegionRows();
  EXPECT_EQ(rows.size(), build::FourMe ? 35u : 36u);
  EXPECT_EQ(rows.front(), "M/E1");
  EXPECT_EQ(rows.back(), "MACRO");
  EXPECT_FALSE(Lists(rows, "DME3") || Lists(rows, "DME4") || Lists(rows, "MASTER") || Lists(rows, "No Assign"));
  EXPECT_EQ(CellOf(2, 0, 0), "1");
  EXPECT_EQ(KnobMax(2), build::FourMe ? 35 : 36);
  EXPECT_TRUE(Hidden(53) && Hidden(54));
  EXPECT_EQ(CellOf(1, 0, 3), "4");
  EXPECT_EQ(CellOf(1, 1, 0), "No Assign");
  Leave();
  EXPECT_EQ(Containing(Sent(), kPage), std::vector<std::string>{Wdr("false")});

  // With MP2 the SUB rows follow each bank.
  SwrModelType = 2;
  Mp2Flag[0] = 1;
  Enter();
  const std::vector<std::string> mp2 = RegionRows();
  EXPECT_EQ(mp2.size(), build::FourMe ? 42u : 44u);
  EXPECT_EQ(mp2[1], "M/E1 SUB");
  EXPECT_TRUE(Lists(mp2, "P/P SUB") && Lists(mp2, "DME3"));
  EXPECT_EQ(KnobMax(2), build::FourMe ? 38 : 44);
  Leave();
  Sent();

  // The 12-key panel.
  Mp2Flag[0] = 0;
  PnlModelType = 8;
  Enter();
  wanted = {Wdr("true")};
  for (const std::string& read : Reads(1, 12)) wanted.push_back(read);
  EXPECT_EQ(Containing(Sent(), kPage), wanted);
  EXPECT_FALSE(Lists(RegionRows(), "MASTER"));
}

// swmenu4's compact switcher (model 2048) has the Flexi Pad's pad and lists neither the third and
// fourth M/E and DME nor any SUB region; other programs and switchers keep the 22-key pad.
TEST_F(TenKeyTest, TheCompactSwitcherOfTheFourMeProgramHasTheFlexiPadAndFewerRegions) {
  SwrModelType = 2048;
  Mp2Flag[0] = Mp2Flag[1] = 1;
  Enter();
  EXPECT_EQ(Containing(Sent(), "@Wdr#"), std::vector<std::string>{Wdr(build::FourMe ? "1000ERegSel" : "false")});
  const std::vector<std::string> rows = RegionRows();
  for (const char* gone : {"DME3", "DME4", "M/E3", "M/E4", "M/E1 SUB", "P/P SUB"})
    EXPECT_EQ(Lists(rows, gone), !build::FourMe) << gone;
  EXPECT_TRUE(Lists(rows, "M/E2") && Lists(rows, "DME2"));
  EXPECT_EQ(Lists(rows, "MASTER"), build::FourMe);
}

TEST_F(TenKeyTest, SetValuesFillTheKeyAndBadValuesChangeNothing) {
  Enter();
  const TenKeyBox& key3 = TenKeyLayout22.box[2];
  Push(Set(3, "M/E1,No Assign,No Assign,No Assign"));
  Settle();
  EXPECT_TRUE(ShowsFace(key3, IMG_PSELs_off, "M/E\n  1", kWhite));
  EXPECT_TRUE(ShowsBand(key3, "3", "1"));
  EXPECT_EQ(TenKeyRecord[2].code[0], 1);
  EXPECT_EQ(TenKeyRecord[2].count, 1);

  // Key 23 is none: nothing changes. A fifth field stays in the fourth part, which names no region.
  Push(Set(23, "DME2,No Assign,No Assign,No Assign"));
  Settle();
  EXPECT_STREQ(TenKeyRecord[2].name[0], "M/E1");
  Push(Set(3, "DME2,DME3,No Assign,No Assign,GPI"));
  Settle();
  EXPECT_STREQ(TenKeyRecord[2].name[0], "DME2");
  EXPECT_STREQ(TenKeyRecord[2].name[1], "DME3");
  EXPECT_STREQ(TenKeyRecord[2].name[3], "No Assign");
  EXPECT_TRUE(ShowsBand(key3, "3", "2"));
  Push(Set(3, "M/E1,No Assign,No Assign,No Assign"));
  Settle();

  // In a value with a name outside the table, a region beyond code 108 (MASTER) is emptied here.
  Push(Set(5, "MASTER,BOGUS,No Assign,No Assign"));
  Settle();
  EXPECT_STREQ(TenKeyRecord[4].name[0], "No Assign");
  EXPECT_EQ(TenKeyRecord[4].count, 0);
  // A name outside the table keeps the slot's region.
  Push(Set(3, "BOGUS,DME2,No Assign,No Assign"));
  Settle();
  EXPECT_STREQ(TenKeyRecord[2].name[0], "M/E1");
  EXPECT_STREQ(TenKeyRecord[2].name[1], "DME2");
  EXPECT_EQ(TenKeyRecord[2].code[1], 33);
  EXPECT_TRUE(ShowsBand(key3, "3", "1"));

  // The current key (1) lists its slots; touching key 3 lists key 3's.
  TouchKey(key3);
  EXPECT_EQ(CellOf(1, 1, 0), "M/E1");
  EXPECT_EQ(CellOf(1, 1, 1), "DME2");
  EXPECT_TRUE(ShowsFace(key3, IMG_PSELs_on, "M/E\n  1", kCurrentInk));
}

TEST_F(TenKeyTest, FlexiPadAreasAndTheMasterRule) {
  KeyModule43Flag = 1;
  Enter();
  std::vector<std::string> wanted = {Wdr("1000ERegSel")};
  for (const std::string& read : Reads(1, 7)) wanted.push_back(read);
  EXPECT_EQ(Containing(Sent(), kPage), wanted);
  EXPECT_FALSE(Hidden(53) || Hidden(54));
  EXPECT_TRUE(Lists(RegionRows(), "MASTER"));
  Push(Set(9, "DME1,No Assign,No Assign,No Assign"));
  Settle();
  EXPECT_EQ(TenKeyRecord[1].code[0], TENKEY_NO_REGION);

  TouchButton(54);
  Settle();
  wanted = {Wdr("1000EMemRcl")};
  for (const std::string& read : Reads(8, 22)) wanted.push_back(read);
  EXPECT_EQ(Containing(Sent(), kPage), wanted);
  EXPECT_TRUE(On(54));
  Push(Set(9, "DME1,No Assign,No Assign,No Assign"));
  Settle();
  EXPECT_STREQ(TenKeyRecord[1].name[0], "DME1");
  EXPECT_TRUE(ShowsFace(TenKeyLayout15.box[1], IMG_PSELs_flexi_off, "DME\n   1", kWhite));

  // Back to the region keys: MASTER into row 1 of key 3 empties its other rows.
  TouchButton(53);
  Settle();
  Push(Set(3, "DME1,DME2,GPI,RTR"));
  Settle();
  Sent();
  TouchKey(TenKeyLayout7.box[2]);
  int32_t master = -1;
  for (int32_t r = 0; r < List_GetRowCount(2); ++r)
    if (CellOf(2, 1, r) == "MASTER") master = r;
  ASSERT_GE(master, 0);
  Knob(2, master + 1);
  Knob(1, 1);
  Settle();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPage + "@Set@3#MASTER,No Assign,No Assign,No Assign"});
  Push(Set(3, "MASTER,No Assign,No Assign,No Assign"));
  Settle();
  EXPECT_FALSE(Greyed(49));
  for (int32_t row = 2; row <= 4; ++row) {
    Knob(1, row);
    EXPECT_TRUE(Greyed(49)) << row;
  }
  Knob(1, 1);
  EXPECT_FALSE(Greyed(49));
  // Touched again, the current key of the Flexi Pad keeps the Button Assign row.
  Knob(1, 3);
  TouchKey(TenKeyLayout7.box[2]);
  EXPECT_EQ(TenKeyRegionAssign.assign_row, 2);
  // A Set value keeps MASTER on the Flexi Pad even when another name is unknown.
  Push(Set(4, "MASTER,BOGUS,No Assign,No Assign"));
  Settle();
  EXPECT_STREQ(TenKeyRecord[3].name[0], "MASTER");
  EXPECT_EQ(TenKeyRecord[3].count, 1);
}

// Clear puts the current key's four regions with "No Assign" in the touched Button Assign row; Set
// puts the touched region there; the other slots go as the server reported them.
TEST_F(TenKeyTest, ClearAndSetChangeTheTouchedSlotOfTheCurrentKey) {
  Enter();
  Push(Set(4, "M/E1,DME2,GPI,RTR"));
  Settle();
  TouchKey(TenKeyLayout22.box[3]);
  Settle();
  TouchListRow(460, 76, 1);
  EXPECT_EQ(KnobWithId(1)->value, 2);
  Sent();
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPage + "@Set@4#M/E1,No Assign,GPI,RTR"});

  const std::vector<std::string> regions = RegionRows();
  int32_t user1 = -1;
  for (size_t r = 0; r < regions.size(); ++r)
    if (regions[r] == "USER1") user1 = static_cast<int32_t>(r);
  ASSERT_GE(user1, 0);
  List_SetTopRow(2, user1);
  TouchListRow(460, 220, user1 - List_GetTopRow(2));
  TouchListRow(460, 76, 2);
  Settle();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPage + "@Set@4#M/E1,DME2,USER1,RTR"});
}

TEST_F(TenKeyTest, DefaultPutsTheDefaultAndRecallsIt) {
  Enter();
  Settle();
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kPage + "@Default#true", "put " + kPage + "@Default Recall#true"}));
}

TEST_F(TenKeyTest, AllSelectShowsAndTogglesTheSelectedRegions) {
  Enter();
  Push(Set(4, "M/E1,DME2,No Assign,No Assign"));
  Settle();
  Sent();
  TouchButton(52);
  Settle();
  const std::vector<std::string> adds = Starting(Selects(Sent()), "add ");
  ASSERT_EQ(adds.size(), build::FourMe ? 37u : 38u);
  EXPECT_EQ(adds.front(), "add " + kPage + "@Select@1");
  EXPECT_TRUE(On(52));
  EXPECT_TRUE(Greyed(49) && Greyed(50));
  for (int32_t row = 0; row < 4; ++row) EXPECT_EQ(List_GetCellAttr(1, 1, row), 1) << row;
  EXPECT_EQ(List_GetCellAttr(2, 1, 0), 1);

  // An unlit key: its four codes put true, pressed for 150 ms.
  const TenKeyBox& key4 = TenKeyLayout22.box[3];
  TouchKey(key4);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kPage + "@Select@1#true", "put " + kPage + "@Select@33#true",
                                               "put " + kPage + "@Select@255#true",
                                               "put " + kPage + "@Select@255#true"}));
  EXPECT_TRUE(ShowsFace(key4, IMG_PSELs_on, "M/E\n  1", kWhite));
  Tick(100);
  EXPECT_TRUE(ShowsFace(key4, IMG_PSELs_on, "M/E\n  1", kWhite));
  Tick(60);
  Tick();
  // The server reported nothing selected: drawn unlit.
  EXPECT_TRUE(ShowsFace(key4, IMG_PSELs_off, "M/E\n  1", kWhite));
  Push(kPage + "@Select@33#true");
  EXPECT_EQ(TenKeyRecord[3].lit, 1);
  EXPECT_TRUE(ShowsFace(key4, IMG_PSELs_org_off, "M/E\n  1", 0x000000));
  // A lit key puts false.
  TouchKey(key4);
  EXPECT_EQ(Puts().front(), "put " + kPage + "@Select@1#false");
  Settle();
  // A Set value in the mode adds its regions and the band shows the key's new count.
  Push(Set(4, "M/E1,DME2,MASTER,No Assign"));
  Settle();
  EXPECT_TRUE(Has(Sent(), "add " + kPage + "@Select@128"));
  EXPECT_TRUE(ShowsBand(key4, "4", "3"));
  // Touched, the All Select key is the current key while it flashes.
  SafeStrCopy(TenKeyRecord[22].name[0], "ALL", sizeof TenKeyRecord[22].name[0]);
  TouchKey(*TenKeyLayout22.all_select);
  EXPECT_EQ(CellOf(1, 1, 0), "ALL");
  EXPECT_TRUE(Selects(Puts()).empty());
  Tick(160);
  Tick();
  EXPECT_FALSE(On(52));
  // Switched off, the mode removes the Select items of the regions it added.
  std::vector<std::string> removes = Starting(Selects(Sent()), "remove ");
  ASSERT_EQ(removes.size(), adds.size());
  for (size_t i = 0; i < adds.size(); ++i) EXPECT_EQ(removes[i], "remove " + adds[i].substr(4));

  // Leaving with the mode on keeps them.
  TouchButton(52);
  Settle();
  Sent();
  Leave();
  EXPECT_TRUE(Selects(Sent()).empty());

  // The All Select key of the pad acts like button 52.
  Enter();
  Sent();
  TouchKey(*TenKeyLayout22.all_select);
  EXPECT_EQ(Starting(Selects(Sent()), "add ").size(), adds.size());
  EXPECT_TRUE(On(52));
  Settle();
  TouchButton(52);
  EXPECT_EQ(Starting(Selects(Sent()), "remove ").size(), adds.size());
  EXPECT_FALSE(Greyed(49));
}

TEST_F(TenKeyTest, AnAreaSwitchInAllSelectModeKeepsItsSelectItems) {
  KeyModule43Flag = 1;
  Enter();
  TouchButton(52);
  Settle();
  const size_t added = Starting(Selects(Sent()), "add ").size();
  ASSERT_EQ(added, build::FourMe ? 38u : 39u);
  TouchButton(54);
  Settle();
  const std::vector<std::string> lines = Sent();
  EXPECT_TRUE(Starting(Selects(lines), "remove ").empty());
  EXPECT_FALSE(On(52));
  EXPECT_EQ(TenKeyRegionAssign.all_select, 0);
}

TEST_F(TenKeyTest, TheModuleExports) {
  struct ClassCase {
    int32_t panel, module43, want;
  };
  for (const ClassCase& c : {ClassCase{4, 0, 1}, {8, 1, 1}, {16, 0, 1}, {32, 0, 1}, {1, 1, 2}, {2, 0, 0}, {0, 0, 0}}) {
    PnlModelType = c.panel;
    KeyModule43Flag = c.module43;
    EXPECT_EQ(PnlTenKey_PanelClass(), c.want) << c.panel << " " << c.module43;
  }

  struct LayoutCase {
    bool mp2;
    int32_t panel_class, first_rows, first_count, second_rows, second_count;
  };
  const int32_t less = build::FourMe ? 1 : 0;  // swmenu4 has no M/E5 row, nor its SUB row
  SwrModelType = 2;
  for (const LayoutCase& c : {LayoutCase{true, 2, 46, 45, 45, 44}, {true, 0, 46, 44, 45, 44},
                              {false, 2, 40, 39, 39, 38}, {false, 1, 40, 38, 39, 38}}) {
    Mp2Flag[0] = c.mp2 ? 1 : 0;
    TenKeyPanelClass = c.panel_class;
    PnlTenKey_SelectLayout();
    const int32_t mp2_less = c.mp2 ? 2 * less : less;
    EXPECT_EQ(TenKeyFirstRows, c.first_rows - mp2_less);
    EXPECT_EQ(TenKeyFirstCount, c.first_count - mp2_less);
    EXPECT_EQ(TenKeySecondRows, c.second_rows - mp2_less);
    EXPECT_EQ(TenKeySecondCount, c.second_count - mp2_less);
    EXPECT_STREQ(TenKeyFirstTable[TenKeyFirstRows - 2].name, "MASTER");
    EXPECT_STREQ(TenKeyFirstTable[TenKeyFirstRows - 1].name, "No Assign");
    EXPECT_STREQ(TenKeySecondTable[TenKeySecondRows - 1].name, "No Assign");
    EXPECT_STREQ(TenKeyFirstTable[1].name, c.mp2 ? "M/E1 SUB" : "M/E2");
  }
  Mp2Flag[0] = 0;

  // The bands of the stored class; class 2 by its area; nothing for another class.
  SafeStrCopy(TenKeyRecord[0].number, "1", sizeof TenKeyRecord[0].number);
  TenKeyRecord[0].count = 3;
  struct DrawCase {
    int32_t panel_class, area;
    const TenKeyLayout* layout;
  };
  for (const DrawCase& c : {DrawCase{0, 0, &TenKeyLayout22}, {1, 0, &TenKeyLayout12}, {2, 0, &TenKeyLayout7},
                            {2, 1, &TenKeyLayout15}}) {
    Fill_Rect(0, 0, 799, 599, 0x000000);
    TenKeyPanelClass = c.panel_class;
    TenKeyPadArea = c.area;
    PnlTenKey_DrawRegions();
    EXPECT_TRUE(ShowsBand(c.layout->box[0], "1", "3")) << c.panel_class << " " << c.area;
  }
  Fill_Rect(0, 0, 799, 599, 0x000000);
  TenKeyPanelClass = 3;
  PnlTenKey_DrawRegions();
  EXPECT_EQ(CountColour(100, 70, 400, 450, 0x000000), 301 * 381);
  TenKeyPanelClass = 0;
  TenKeyPadArea = 0;
}

TEST_F(TenKeyTest, SetupLockGreysTheButtonsAndIgnoresKeyTouches) {
  KeyModule43Flag = 1;
  ScopedSetupLock lock(TENKEY_REGION_ASSIGN_PAGE);
  Enter();
  EXPECT_EQ(GreyedOf({49, 50, 51, 52, 53, 54}), (std::vector<int32_t>{49, 50, 51, 52, 53, 54}));
  EXPECT_EQ(Containing(Sent(), "@Wdr#").size(), 1u);
  TouchKey(TenKeyLayout7.box[2]);
  Settle();
  EXPECT_EQ(TenKeyRegionAssign.current, 1);
  EXPECT_TRUE(Puts().empty());
  // The rows can still be browsed.
  Knob(2, 5);
  EXPECT_EQ(TenKeyRegionAssign.region_row, 4);
}

}  // namespace
