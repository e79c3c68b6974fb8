// The M/E page family: the generated records of every pair, their titles and components, the bank
// and key of the page on screen, jumps, side availability and the sample pair.
#include "pages/operation/me_family.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "components/list.h"
#include "components/panes.h"
#include "components/status_boxes.h"
#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/operation/hsl_to_rgb.h"
#include "pages/operation/key_transition.h"
#include "pages/operation/me_key.h"
#include "pages/operation/processed_key.h"
#include "pages/setup_panel/xpt_pages.h"
#include "pages/status/catalogue.h"
#include "tests/pages/operation/me_page_harness.h"

namespace {

using namespace me_test;

// Checks the M/E pages at two levels. The record tests walk the page table without showing a page
// and compare counts, titles and components. The page tests set up the bank state, show or fake a
// current page and look at the page that gets requested, the selected rows or the inactive flag.
// Both rest on the page id: the top byte gives bank and side, the next digit the key or area, and
// the one after it the tab. Tests that read the program's own table install nullptr first, so that
// a table from another test cannot change the result.
constexpr int32_t kPerPair = build::FourMe ? 40 : 48;

// Joins the title parts with @ and stops at the first null part, since shorter titles leave the
// rest of the array empty.
std::string Title(const PageRecord* r) {
  std::string t;
  for (const char* part : r->title) {
    if (!part) break;
    if (!t.empty()) t += "@";
    t += part;
  }
  return t;
}

// Returns the first component of the kind, or nullptr if the record has none. Callers that
// dereference the result directly rely on the record having it.
const PageComponent* Component(const PageRecord* r, int32_t kind) {
  for (const PageComponent& c : r->comp)
    if (c.kind == kind) return &c;
  return nullptr;
}

// Counts records by the address of the procedure pair in their page code, so two pairs with equal
// contents would still be counted apart.
int32_t RecordsOf(const PageProcPair* pair) {
  int32_t n = 0;
  for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r) {
    const PageComponent* code = Component(r, KIND_PAGE_CODE);
    if (code && code->descriptor == pair) ++n;
  }
  return n;
}

// A pair has a record for each bank and each of its eight keys: six banks give 48, and the build
// without M/E-5 has five banks and 40. Processed Key has twice as many because its two layouts
// have records of their own.
TEST(MeFamilyRecords, EveryPairHasOneRecordPerBankSideAndKey) {
  Page_InstallTable(nullptr);
  struct Pair {
    const char* name;
    const PageProcPair* pair;
    int32_t records;
  } pairs[] = {
      {"Type", &MeKeyTypePair, kPerPair},
      {"Chroma Adjust", &MeKeyChromaAdjustPair, kPerPair},
      {"Matte Adjust", &MeKeyMatteAdjustPair, kPerPair},
      {"Edge", &MeKeyEdgePair, kPerPair},
      {"Edge Matte Adjust", &MeKeyEdgeMatteAdjustPair, kPerPair},
      {"Zabton Adjust", &MeKeyZabtonAdjustPair, kPerPair},
      {"Sub Mask", &MeKeySubMaskPair, kPerPair},
      {"Processed Key, both layouts", &MeProcKeyPair, 2 * kPerPair},
      {"Monitor", &MeProcKeyMonitorPair, kPerPair},
      {"Resizer Process", &MeProcKeyResizerPair, kPerPair},
      {"Border/Crop", &MeProcKeyBorderCropPair, kPerPair},
      {"Enhanced Effect", &MeProcKeyEnhancedPair, kPerPair},
      {"Mask", &MeProcKeyMaskPair, kPerPair},
      {"Rotation", &MeProcKeyRotationPair, kPerPair},
      {"Key Transition ON", &MeKeyTransitionPair, kPerPair},
      {"Key Transition ON/OFF", &MeKeyTransition2Pair, kPerPair},
      {"Signal Select", &KeySignalSelectPair, kPerPair},
      {"Type > Signal Select", &KeyTypeSignalSelectPair, kPerPair},
      {"HSL to RGB", &HslToRgbPair, 1},
  };
  for (const Pair& p : pairs) EXPECT_EQ(RecordsOf(p.pair), p.records) << p.name;

  std::set<uint32_t> ids;
  int32_t n = 0;
  for (const PageRecord* r = MeKeyPages; r->id != PAGE_TABLE_END; ++r, ++n) {
    // The insert reports false for an id already in the set, so a duplicate page id fails here.
    // Ids starting with 0x82 or 0x86 belong to M/E-5.
    EXPECT_TRUE(ids.insert(r->id).second) << std::hex << r->id;
    if (build::FourMe) { EXPECT_TRUE((r->id >> 24) != 0x82 && (r->id >> 24) != 0x86) << std::hex << r->id; }
  }
  // Seventeen pairs count once and Processed Key twice, which gives the factor 19. HSL to RGB adds
  // the single page: 19 * 48 + 1 = 913, or 761 with five banks.
  EXPECT_EQ(n, 19 * kPerPair + 1);
}

// The top byte picks the bank and one half of its keys. 0x11 holds Key1 to Key4 of M/E-1 and 0x15
// holds Key5 to Key8, so the key digit 1 in 0x15110000 means Key5. PGM/PST uses 0x14 and 0x18 and
// calls its keys DSK.
TEST(MeFamilyRecords, TitlesNameBankKeyAndTab) {
  Page_InstallTable(nullptr);
  struct Case {
    uint32_t id;
    const char* title;
  } cases[] = {
      {0x12320001, "M/E-2@Key3@Edge@Matte Adjust"},
      {0x18110000, "PGM/PST@DSK5@Type"},
      {0x14410000, "PGM/PST@DSK4@Type"},
      {0x15110000, "M/E-1@Key5@Type"},
      {0x81150100, "M/E-4@Key1@Processed Key"},
      {0x13160200, "M/E-3@Key1@Transition"},
      {0x11250006, "M/E-1@Key2@Processed Key@Roatation"},
      {0x11450006, "M/E-1@Key4@Processed Key@Roatation"},
      {0x11150006, "M/E-1@Key1@Processed Key@Rotation"},
      {0x12250006, "M/E-2@Key2@Processed Key@Rotation"},
      {0x27490000, "HSL to RGB"},
  };
  for (const Case& c : cases) {
    const PageRecord* r = FindPage_Plain(0, c.id);
    ASSERT_NE(r, nullptr) << std::hex << c.id;
    EXPECT_EQ(Title(r), c.title);
  }
  // The top byte 0x86 is the second half of M/E-5 and the digit 4 its fourth key, hence Key8.
  const PageRecord* me5 = FindPage_Plain(0, 0x86410000);
  if (build::FourMe) {
    EXPECT_EQ(me5, nullptr);
  } else {
    ASSERT_NE(me5, nullptr);
    EXPECT_EQ(Title(me5), "M/E-5@Key8@Type");
  }
}

TEST(MeFamilyRecords, ComponentsFollowTheBankSideAndKey) {
  Page_InstallTable(nullptr);
  const PageRecord* r = FindPage_Plain(0, 0x12320001);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->comp[0].kind, KIND_FRAME);
  EXPECT_EQ(r->comp[0].argument, 0x12320000u);  // returns to the key's own Edge page
  const PageComponent* side = Component(r, KIND_SIDE);
  ASSERT_NE(side, nullptr);
  // Rows count from zero with M/E-1 first, so M/E-2 is row 1.
  EXPECT_EQ(side->descriptor, MeBank_SideTable(BankRow(1)));
  EXPECT_EQ(side->argument, 3u);
  const PageComponent* tabs = Component(r, KIND_TABS);
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->descriptor, MeKeyTabs);
  EXPECT_EQ(tabs->argument, static_cast<uint32_t>(ME_TAB_EDGE));
  EXPECT_EQ(Component(r, KIND_STATUS)->descriptor, KeyStatusSet);
  // The page code comes last, after the components it drives.
  int32_t last = 0;
  while (last + 1 < PAGE_COMPONENTS && r->comp[last + 1].kind >= 1) ++last;
  EXPECT_EQ(r->comp[last].kind, KIND_PAGE_CODE);

  // The rotation layout: keys 3 and 4 of the main side have their own table.
  EXPECT_EQ(Component(FindPage_Plain(0, 0x11350100), KIND_BUTTONS)->descriptor, MeProcKeyRotationLayout34);
  EXPECT_EQ(Component(FindPage_Plain(0, 0x11150100), KIND_BUTTONS)->descriptor, MeProcKeyRotationLayout);
  // The key digit is 3 here too, but under 0x15 it means Key7, which uses the ordinary layout.
  EXPECT_EQ(Component(FindPage_Plain(0, 0x15350100), KIND_BUTTONS)->descriptor, MeProcKeyRotationLayout);

  // The PGM/PST column names its keys DSK.
  const SideRecord* pgm = MeBank_SideTable(ME_ROW_PGM);
  EXPECT_STREQ(pgm[0].label, "DSK1");
  EXPECT_STREQ(pgm[4].label, "Wipe");
  EXPECT_EQ(pgm[6].target, 0x14710000u);
}

TEST(MeFamilyTitles, BanksAndKeysOfTitleParts) {
  // Starts from a value that no bank has, so a call that returns true without writing the row
  // fails the next check.
  BankRow row = BankRow(-1);
  EXPECT_TRUE(MeTitle_BankRow("PGM/PST", &row));
  EXPECT_EQ(row, ME_ROW_PGM);
  EXPECT_TRUE(MeTitle_BankRow("M/E-4", &row));
  EXPECT_EQ(MeRow(row), 3);
  EXPECT_EQ(MeTitle_BankRow("M/E-5", &row), !build::FourMe);
  EXPECT_FALSE(MeTitle_BankRow("Misc", &row));
  EXPECT_FALSE(MeTitle_BankRow(nullptr, &row));
  BankIndex bank = BankIndex(-1);
  EXPECT_TRUE(MeTitle_BankIndex("PGM/PST", &bank));
  EXPECT_EQ(MeIndex(bank), 0);
  EXPECT_TRUE(MeTitle_BankIndex("M/E-3", &bank));
  // The index counts PGM/PST as 0, so 3 is M/E-3, whereas row 3 above is M/E-4. The two types must
  // not be mixed.
  EXPECT_EQ(MeIndex(bank), 3);
  struct Key {
    const char* part;
    int32_t key;
    const char* partner;
  } keys[] = {{"Key1", 0, "Key2"}, {"DSK8", 7, "DSK7"}, {"Key3", 2, "Key4"}, {"Key9", -1, ""},
              {"Key10", -1, ""},   {"Wipe", -1, ""},    {"DSK", -1, ""}};
  // Keys are numbered from zero and paired as 1 with 2, 3 with 4 and so on: DSK8 is key 7 and its
  // partner is DSK7. Parts that name no key from 1 to 8 give -1 and an empty partner, not a null
  // pointer.
  for (const Key& k : keys) {
    EXPECT_EQ(MeTitle_Key(k.part), k.key) << k.part;
    EXPECT_STREQ(MeKey_Partner(k.part), k.partner) << k.part;
  }
}

class MeFamilyPages : public MePageTest {};

TEST_F(MeFamilyPages, JumpsAddTheBankAndKeyOfThePageOnScreen) {
  ASSERT_EQ(Show(0x17210000), 0x17210000u);
  MePage_Jump(0x11110003);
  // The bank byte 0x17 and the key digit 2 come from the page on screen, the tab and the last
  // digits from the argument.
  EXPECT_EQ(RequestedPageId, 0x17210003u);
  MePage_BankJump(0x11510000);
  // A bank jump keeps the area of the argument and takes the bank alone. From the key half 0x17 it
  // goes to 0x13, the main side of M/E-3.
  EXPECT_EQ(RequestedPageId, 0x13510000u);
  RequestedPageId = 0;
  if constexpr (!build::FourMe) {
    ASSERT_EQ(Show(0x86310000), 0x86310000u);
    MePage_Jump(0x11110003);
    EXPECT_EQ(RequestedPageId, 0x86310003u);
    RequestedPageId = 0;
  }
  // Entering a key page builds the key's status boxes.
  int32_t boxes = 0;
  while (boxes < ST_MAX_BOXES && STObjects[boxes].id != -1) ++boxes;
  EXPECT_GE(boxes, 12);
}

TEST_F(MeFamilyPages, BankPagesAreInactiveOnTheSideTheMp2ModeDoesNotGive) {
  static const char* const kTitle[PAGE_TITLE_PARTS] = {"M/E-1", "Wipe", "Main Pattern"};
  Model(8, true);
  Mp2Flag[0] = Mp2Flag[1] = 1;
  MeMp2Flag[1] = 1;
  PanelMeAssign[0] = 1;
  // The title and the page id are set by hand because the check works on the current page's state
  // and no page needs to be built.
  CurrentTitle = kTitle;
  struct Case {
    int32_t panel_side;  // 0 Main, 1 Sub, 2 Main&Sub
    uint32_t page;
    int32_t inactive;
  } cases[] = {{1, 0x11510000, 1}, {1, 0x15510000, 0}, {0, 0x11510000, 0},
               {0, 0x15510000, 1}, {2, 0x11510000, 0}, {2, 0x15510000, 0}};
  // 0x11 pages are the main side and 0x15 pages the sub side. A page is inactive when the panel is
  // assigned to the opposite side, and the assignment Main&Sub leaves both active.
  for (const Case& c : cases) {
    PanelMp2Assign[0] = c.panel_side;
    CurrentPageId = c.page;
    EXPECT_EQ(MePage_SideInactive(), c.inactive) << c.panel_side << " " << std::hex << c.page;
  }
  CurrentPageId = 0x11110000;  // key pages have no side of their own
  // With the panel on Sub a main-side area page would be inactive, so the 0 below comes from the
  // page being a key page.
  PanelMp2Assign[0] = 1;
  EXPECT_EQ(MePage_SideInactive(), 0);
}

// The sample pair on a test-built page with a list and a button.
const ListRecord kSampleList[] = {{1, 1, 10, 100, 76, {"No"}, {80}, {LIST_SEPARATOR_NONE}, 0, 0, 0, 0, 0, 0}, {}};
// The two buttons differ in their LOCAL item, and the test relies on that: Push Me opens the
// popups and selects rows, Other only selects rows.
const ButtonRecord kSampleButtons[] = {
    MeButton(49, 49, BT_MOMENTARY, "Push Me", nullptr, {{"LOCAL@Sample@Push Me#true"}}),
    MeButton(50, 50, BT_MOMENTARY, "Other", nullptr, {{"LOCAL@Sample@Other#true"}}),
    ME_BUTTONS_END,
};

TEST_F(MeFamilyPages, SamplePairOpensItsPopupsAndSelectsRowsOfItsList) {
  static const PageRecord kTable[] = {
      {0x11990000,
       {"M/E-1", "Sample"},
       {{KIND_FRAME, FRAME_STD, 0},
        {KIND_LIST, kSampleList, 0},
        {KIND_BUTTONS, kSampleButtons, 0},
        {KIND_PAGE_CODE, &MeSamplePair, 0}}},
      {PAGE_TABLE_END, {}, {}},
  };
  // Replaces the whole page table, so until it is put back the sample page is the only one that
  // can be created.
  Page_InstallTable(kTable);
  ASSERT_EQ(CreatePage(0x11990000), 0);
  EXPECT_EQ(List_GetRowCount(1), 100);
  EXPECT_STREQ(List_GetCell(1, 0, 42), "42");

  Touch(150, 480);
  std::vector<uint32_t> types;
  for (PaneRecord* p = Popup_List(); p; p = p->next) types.push_back(p->type);
  EXPECT_EQ(types, (std::vector<uint32_t>{PANE_PROGRESS, PANE_PULLDOWN, PANE_SELECT, PANE_REGION}));
  // Rows 10 to 16 are selected with both ends included. Checking rows 0 to 19 also catches a range
  // that is one row too long.
  for (int32_t row = 0; row < 20; ++row) EXPECT_EQ(List_IsRowSelected(1, row) != 0, row >= 10 && row <= 16) << row;
  while (GetTopPopup()) ClosePopup(GetTopPopup());

  // Any other LOCAL button of the page selects the rows too, and opens nothing.
  List_SelectRange(1, 0, 1, 0);
  Touch(250, 480);
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_NE(List_IsRowSelected(1, 12), 0);
  // Puts the program's own table back for the tests that follow.
  Page_InstallTable(nullptr);
}

// Every tab of the family's tab rows, touched on a page of M/E-3 Key3 or of M/E-3's areas on both
// sides (the bank runs MP2): the page of the same bank, side and key that the tab leads to.
TEST_F(MeFamilyPages, EveryTabLeadsToItsPageOfTheBankSideAndKey) {
  // Gives M/E-3 both of its sides and assigns the panel to Main&Sub, so neither the 0x13 nor the
  // 0x17 area pages are inactive. The bank arrays are indexed with PGM/PST as 0, so M/E-3 is entry
  // 3.
  Mp2Flag[0] = Mp2Flag[1] = 1;
  MeMp2Flag[3] = 1;
  MeConfigMode[3] = ME_CONFIG_MULTI_PROGRAM_2;
  PanelMeAssign[0] = 3;
  PanelMp2Assign[0] = 2;
  struct Row {
    uint32_t page;
    // A page of 0 means that touching the tab must request nothing.
    std::vector<std::pair<int32_t, uint32_t>> tabs;  // tab number, page it leads to
  } rows[] = {
      // swmenu4's key tab row keeps Sub Mask dark.
      {0x13320000,
       {{1, 0x13310000}, {3, 0x13330000}, {4, build::FourMe ? 0u : 0x13340000u}, {5, 0x13350000}, {6, 0x13360000}}},
      {0x13520000, {{1, 0x13510000}, {4, 0x13540000}, {5, 0x13550000}, {6, 0x13560000}, {7, 0x13570000}}},
      {0x17510000, {{4, 0x17540000}, {5, 0x17550000}, {7, 0x17570000}}},
      {0x13640000, {{1, 0x13610000}, {2, 0x13620000}, {3, 0x13630000}, {5, 0x13650000}, {7, 0x13670000}}},
      {0x17640000, {{1, 0x17610000}, {2, 0x17620000}, {3, 0x17630000}, {5, 0x17650000}, {7, 0x17670000}}},
      {0x13710000, {{2, 0x13720000}, {3, 0x13730000}, {4, 0x13740000}, {5, 0x13750000}, {7, 0x13770000}}},
      {0x17710000, {{7, 0x17770000}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.page >> 16));
    ASSERT_EQ(Show(r.page), r.page);
    // Tabs are 86 pixels apart from x = 100 and are touched 40 pixels in, so tab 4 is touched at
    // 100 + 258 + 40 = 398.
    for (const auto& t : r.tabs) EXPECT_EQ(TouchAndRequest(100 + 86 * (t.first - 1) + 40, 560), t.second) << t.first;
  }
}

}  // namespace
