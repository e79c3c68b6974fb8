// The wipe pages through the page engine and the scripted server: their records for every bank
// and side, the pattern selector's item, the Invert Type knob of Main Modify, and the buttons that
// the bank's MP2 side, the compact model and the M/E split take away.
#include "pages/operation/wipe_pages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "components/frame.h"
#include "components/me_pattern.h"
#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/operation/me_family.h"
#include "pages/status/catalogue.h"
#include "tests/pages/operation/wipe_harness.h"

namespace {

using namespace wipe_test;

// Adds nothing to WipePageTest; the name only groups these tests, while Mp2Bank, Split, ShowUnder,
// Reenter and Inhibited come from the harness class.
class WipePages : public WipePageTest {};

// Returns the first component of the kind, or null when the record has none. Null is a result in
// its own right: the Main Pattern check below expects it for KIND_STATUS.
const PageComponent* Component(const PageRecord* r, int32_t kind) {
  for (const PageComponent& c : r->comp)
    if (c.kind == kind) return &c;
  return nullptr;
}

// Joins the title parts with "@" up to the first null part, so parts "A", "B", null give "A@B".
// The separator is left out while the text is still empty, which keeps the first part free of a
// leading "@".
std::string Title(const PageRecord* r) {
  std::string t;
  for (const char* part : r->title) {
    if (!part) break;
    t += (t.empty() ? "" : "@") + std::string(part);
  }
  return t;
}

// The records of the table whose page code is the pair.
std::vector<const PageRecord*> RecordsOf(const PageProcPair* pair) {
  std::vector<const PageRecord*> out;
  // The table has no stored length; the walk ends at the record whose id is PAGE_TABLE_END, so
  // that record must stay last.
  for (const PageRecord* r = MeWipePages; r->id != PAGE_TABLE_END; ++r) {
    const PageComponent* code = Component(r, KIND_PAGE_CODE);
    // Pairs are compared by address, not by content: a record belongs to a page only when it
    // points at that very pair object.
    if (code && code->descriptor == pair) out.push_back(r);
  }
  return out;
}

// Expected record counts. A page with an MP2 side has two records per bank, so 2 x 5 = 10 or 2 x 6
// = 12; a page without one has a single record per bank. The banks are the M/E banks plus PGM/PST.
constexpr int32_t kBankSides = build::FourMe ? 10 : 12;
constexpr int32_t kMainBanks = build::FourMe ? 5 : 6;

// Derives every expected page id from the M/E-1 id and checks table, title and tab set against it.
// Main Modify of M/E-2 on the MP2 side is 0x11550000 + ((0x12 - 0x11) << 24) + 0x04000000 =
// 0x16550000.
TEST_F(WipePages, EveryPageHasItsRecordsOnTheSidesItExistsOn) {
  struct Page {
    const char* what;
    const PageProcPair* pair;
    uint32_t me1;
    const char* tail;
    bool mp2;
  } pages[] = {
      {"Main Pattern", &MeWipeMainPatternPair, 0x11510000, "Wipe@Main Pattern", true},
      {"Pattern Mix", &MeWipePatternMixPair, 0x11520000, "Wipe@Pattern Mix", false},
      {"Edge/Direction", &MeWipeEdgeDirectionPair, 0x11540000, "Wipe@Edge/Direction", true},
      {"Matte Adjust", &MeWipeEdgeMatteAdjustPair, 0x11540001, "Wipe@Edge/Direction@Matte Adjust", false},
      {"Main Modify", &MeWipeMainModifyPair, 0x11550000, "Wipe@Main Modify", true},
      {"Sub Modify", &MeWipeSubModifyPair, 0x11560000, "Wipe@Sub Modify", false},
  };
  const char* banks[] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5"};
  // Top id bytes in the order of the names above. M/E-1 to M/E-3 run from 0x11 to 0x13, but 0x14
  // belongs to PGM/PST, so M/E-4 and M/E-5 continue at 0x81 and 0x82. The two arrays must stay in
  // step, since one row number indexes both.
  const uint32_t tops[] = {0x11, 0x12, 0x13, 0x81, 0x82};
  for (const Page& p : pages) {
    SCOPED_TRACE(p.what);
    const std::vector<const PageRecord*> records = RecordsOf(p.pair);
    // The count and the id checks below work together: when the number of records equals the
    // number of distinct ids expected and each of those is found, the table can hold neither a
    // stray record nor a duplicate for this pair.
    ASSERT_EQ(static_cast<int32_t>(records.size()), p.mp2 ? kBankSides : kMainBanks);
    std::set<uint32_t> ids;
    for (const PageRecord* r : records) ids.insert(r->id);
    // The loop runs one past the last M/E bank on purpose; row MeCount stands for PGM/PST and must
    // not be used to index the two arrays.
    for (int32_t row = 0; row <= build::MeCount; ++row) {
      const bool pgm = row == build::MeCount;
      const uint32_t top = pgm ? 0x14 : tops[row];
      const std::string bank = pgm ? "PGM/PST" : banks[row];
      for (int32_t side = 0; side < (p.mp2 ? 2 : 1); ++side) {
        const uint32_t id = p.me1 + ((top - 0x11) << 24) + (side ? 0x04000000u : 0u);
        EXPECT_EQ(ids.count(id), 1u) << std::hex << id;
        const PageRecord* r = FindPage_Plain(0, id);
        ASSERT_NE(r, nullptr) << std::hex << id;
        EXPECT_EQ(Title(r), bank + "@" + p.tail);
        const PageComponent* tabs = Component(r, KIND_TABS);
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->descriptor, side ? MeWipeTabsMp2 : MeWipeTabs);
      }
    }
  }
  // 0x82 is the top byte of M/E-5, a bank the four-M/E build does not have, so its Main Modify
  // page must be absent there.
  if constexpr (build::FourMe) { EXPECT_EQ(FindPage_Plain(0, 0x82550000), nullptr); }
  // 0x15520000 is the M/E-1 Pattern Mix id 0x11520000 plus the MP2 offset 0x04000000.
  EXPECT_EQ(FindPage_Plain(0, 0x15520000), nullptr) << "no Pattern Mix on the MP2 side";

  // Components the family pattern does not give.
  const PageRecord* main_pattern = FindPage_Plain(0, 0x16510000);
  ASSERT_NE(main_pattern, nullptr);
  const PageComponent* selector = Component(main_pattern, KIND_WIPE_PATTERN);
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(selector->descriptor, &MeWipeMainPatternSelector);
  EXPECT_EQ(Component(main_pattern, KIND_STATUS), nullptr);
  const PageRecord* matte = FindPage_Plain(0, 0x12540001);
  ASSERT_NE(matte, nullptr);
  // This check depends on position: the frame has to be the first component of the record, and its
  // argument carries the page to return to.
  EXPECT_EQ(matte->comp[0].descriptor, FRAME_SUB);
  EXPECT_EQ(matte->comp[0].argument, 0x12540000u) << "the frame returns to the bank's Edge/Direction";
  // The status set follows the side: for Main Modify and Edge/Direction alike, the 0x11 page takes
  // the plain set and the 0x15 page, its MP2 counterpart, takes the Mp2 set.
  EXPECT_EQ(Component(FindPage_Plain(0, 0x11550000), KIND_STATUS)->descriptor, WipeStatusSet);
  EXPECT_EQ(Component(FindPage_Plain(0, 0x15550000), KIND_STATUS)->descriptor, WipeStatusSetMp2);
  EXPECT_EQ(Component(FindPage_Plain(0, 0x15540000), KIND_BUTTONS)->descriptor, MeWipeEdgeDirectionMp2Buttons);
  EXPECT_EQ(Component(FindPage_Plain(0, 0x15540000), KIND_STATUS)->descriptor, WipeStatusSetMp2);
  EXPECT_EQ(Component(FindPage_Plain(0, 0x11540000), KIND_STATUS)->descriptor, WipeStatusSet);
  // The page code comes last, so that its entry finds every other component built.
  for (const PageRecord* r = MeWipePages; r->id != PAGE_TABLE_END; ++r) {
    // Finds the last used entry. A kind of 0 or less ends the list, and the bound is tested before
    // the entry is read, so a record that fills all PAGE_COMPONENTS entries is not read past its
    // end.
    int32_t last = 0;
    while (last + 1 < PAGE_COMPONENTS && r->comp[last + 1].kind > 0) ++last;
    EXPECT_EQ(r->comp[last].kind, KIND_PAGE_CODE) << std::hex << r->id;
  }
}

// Moves from the PGM/PST page to the MP2 page of M/E-2 and checks that the old bank's subscription
// is dropped as the new one is made.
TEST_F(WipePages, MainPatternSelectsTheBanksPatternOnEitherSide) {
  ASSERT_EQ(Show(0x14510000), 0x14510000u);
  EXPECT_TRUE(Has(Sent(), "add PGM/PST@Wipe@Main Pattern@Pattern"));
  // The MP2 set-up has to come before Show, because the page engine moves a request to the side
  // the panel operates.
  Mp2Bank(2, Side::Both);
  ASSERT_EQ(Show(0x16510000), 0x16510000u);
  // Kept in a variable because Sent() hands over the lines gathered since its last call; a second
  // call would no longer find the "add" line.
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "remove PGM/PST@Wipe@Main Pattern@Pattern"));
  EXPECT_TRUE(Has(sent, "add M/E-2 SUB@Wipe@Main Pattern@Pattern"));
}

// Tabs start at x = 100 and are 86 apart; the touches land 40 into a tab. The slot follows the
// page's id digit: 0x54 is slot 3 (x = 398), 0x57 is slot 6 (x = 656). Slot 1, Pattern Mix on the
// main side, requests nothing here, and the other tabs keep their places.
TEST_F(WipePages, Mp2SideTabsStayOnTheMp2Side) {
  Mp2Bank(2, Side::Both);
  ASSERT_EQ(Show(0x16550000), 0x16550000u);
  EXPECT_EQ(TouchAndRequest(100 + 86 * 3 + 40, 560), 0x16540000u) << "Edge/Direction of M/E-2 SUB";
  EXPECT_EQ(TouchAndRequest(100 + 86 * 6 + 40, 560), 0x16570000u) << "Wipe Snapshot of M/E-2 SUB";
  EXPECT_EQ(TouchAndRequest(100 + 86 * 1 + 40, 560), 0u) << "no Pattern Mix tab there";
}

// The page subscribes to the item when it is built, reads it again when Multi builds its knobs,
// and lets one report set the Invert Type knob. Later reports are ignored until the knobs are
// rebuilt, so they cannot move the knob under the operator's hand.
TEST_F(WipePages, Mp2MainModifyFollowsTheServersInvertTypeOnce) {
  Mp2Bank(1, Side::Both);
  ASSERT_EQ(Show(0x15550000), 0x15550000u);
  const std::string item = "M/E-1 SUB@Wipe@Main Modify@Multi@Invert Type";
  EXPECT_TRUE(Has(Sent(), "add " + item));

  Touch(250, 390);
  // Confirms that the touch point really is button 34, Multi; the knob checks that follow mean
  // nothing for another button.
  ASSERT_EQ(BT_GetSelected(), 34);
  EXPECT_TRUE(Has(Sent(), "read " + item));
  EXPECT_EQ(KnobLabels(), (std::vector<std::string>{"H Multi", "V Multi", "Invert Type"}));
  Push(item + "#2");
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_EQ(KnobWithId(3)->value, 2.0);
  Push(item + "#4");
  EXPECT_EQ(KnobWithId(3)->value, 2.0) << "only the first report after the knobs were built moves the knob";

  // One wheel step over the third knob adds 1. The put of 3 also proves that the knob still stood
  // at 2 and that the ignored report of 4 left no trace.
  DispatchMessage(MSG_WHEELDOWN, 750, 320, 0, 0);
  Ticks(20);
  EXPECT_EQ(Starting(Sent(), "put " + item), std::vector<std::string>{"put " + item + "#3"});

  // Building the knobs again reads the item again, and its report moves the knob once more.
  Touch(150, 300);  // Position
  // Position has put its own knobs in the column, so this touch of Multi has to build the three
  // knobs anew. The earlier lines were already taken from Sent(), so the "read" found next is a
  // new one.
  Touch(250, 390);
  EXPECT_TRUE(Has(Sent(), "read " + item));
  Push(item + "#4");
  EXPECT_EQ(KnobWithId(3)->value, 4.0);

  // Leaving for another page must end the subscription made when this one was built.
  ASSERT_EQ(Show(0x15540000), 0x15540000u);
  EXPECT_TRUE(Has(Sent(), "remove " + item));
}

// The same path as on the MP2 side, but the item carries the plain bank name without "SUB". The
// reported 1 becomes 2 after one wheel step.
TEST_F(WipePages, MainSideMultiOfTheCompactModelPutsInvertTypeOfTheBank) {
  // Special knob 113 gives the main side's Multi the page's own Invert Type knob on this model.
  Model(256);
  ASSERT_EQ(Show(0x13550000), 0x13550000u);
  const std::string item = "M/E-3@Wipe@Main Modify@Multi@Invert Type";
  EXPECT_TRUE(Has(Sent(), "add " + item));
  Touch(250, 390);
  ASSERT_EQ(BT_GetSelected(), 34);
  EXPECT_TRUE(Has(Sent(), "read " + item));
  Push(item + "#1");
  DispatchMessage(MSG_WHEELDOWN, 750, 320, 0, 0);
  Ticks(20);
  EXPECT_EQ(Starting(Sent(), "put " + item), std::vector<std::string>{"put " + item + "#2"});
}

TEST_F(WipePages, SideModelAndSplitRulesTakeButtonsAway) {
  // The thirteen button ids of a main-side Edge/Direction page: 17 to 22, 33 to 36 and 49 to 51.
  const std::vector<int32_t> edge_ids = Join(Join(Range(17, 22), Range(33, 36)), Range(49, 51));

  // A page on the side that the bank's MP2 mode does not give it.
  Mp2Bank(1, Side::Both);
  ASSERT_EQ(Show(0x11540000), 0x11540000u);
  EXPECT_TRUE(Inhibited(edge_ids).empty());
  PanelMp2Assign[0] = static_cast<int32_t>(Side::Sub);
  // The side changed while the page was already shown, so only entering the page code again
  // applies it. With the panel on the Sub side, the main-side page loses all its buttons.
  Reenter();
  EXPECT_EQ(Inhibited(edge_ids), edge_ids);

  // The compact model has no split edge and one utility bus.
  ShowUnder(0x12540000, kCompact);
  // Checked by itself because Inhibited() lists greyed buttons only; a hidden one would not appear
  // in its result.
  EXPECT_EQ(BT_GetInhibit(36), BT_HIDDEN);
  EXPECT_EQ(LabelOf(49), "Utility\nBus");

  // Split 3 greys 49 and 51 on M/E-2, split 4 does so on M/E-3, and button 50 stays live in each
  // case. The split also decides the label of 49: on PGM/PST it reads Utility2 under split 3 and
  // Utility1 under split 4.
  struct Case {
    int32_t split;
    uint32_t page;
    std::vector<int32_t> inhibited;
    const char* label49;
  } cases[] = {
      {3, 0x12540000, {49, 51}, "Utility2\nBus"},
      {3, 0x11540000, {}, "Utility1\nBus"},
      {3, 0x14540000, {}, "Utility2\nBus"},
      {4, 0x13540000, {49, 51}, "Utility2\nBus"},
      {4, 0x14540000, {}, "Utility1\nBus"},
  };
  for (const Case& c : cases) {
    // The trace prints the top byte in decimal, so a failure on page 0x12540000 shows as page 18.
    SCOPED_TRACE(std::to_string(c.split) + " on " + std::to_string(c.page >> 24));
    ShowUnder(c.page, kSplit, c.split);
    EXPECT_EQ(Inhibited({49, 50, 51}), c.inhibited);
    // swmenu4's split model is its compact one too, which names the single utility bus first.
    const std::string expected = build::FourMe && std::strcmp(c.label49, "Utility2\nBus") == 0 ? "Utility\nBus" : c.label49;
    EXPECT_EQ(LabelOf(49), expected);
  }
}

// Under the split each bank loses 17 to 20, 33 and 34. Button 21, Dust Mix, goes too on M/E-2 and
// M/E-3 but stays live on the other banks.
TEST_F(WipePages, SplitTakesPatternMixFromEveryBankAndDustMixFromMe2AndMe3) {
  const char* banks[] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5"};
  const uint32_t tops[] = {0x11, 0x12, 0x13, 0x81, 0x82};
  const std::vector<int32_t> mix = Join(Range(17, 20), Range(33, 34));
  for (int32_t row = 0; row <= build::MeCount; ++row) {
    const bool pgm = row == build::MeCount;
    const uint32_t page = ((pgm ? 0x14u : tops[row]) << 24) | 0x520000u;
    const std::string bank = pgm ? "PGM/PST" : banks[row];
    SCOPED_TRACE(bank);
    ShowUnder(page, kSplit, 3);
    const bool dust = bank == "M/E-2" || bank == "M/E-3";
    const std::vector<int32_t> all = Join(Range(17, 21), Range(33, 34));
    EXPECT_EQ(Inhibited(all), dust ? all : mix);
    // Without the split this value would release the Main/Sub Link buttons 33 and 34, as the end
    // of the test shows; the split has to win over it.
    Push(bank + "@Wipe@Pattern Mix@Pattern Mix#Mix");
    EXPECT_EQ(Inhibited(all), dust ? all : mix) << "a mix value does not give the buttons back";
  }

  // Without the split, the Main/Sub Link follows the pattern mix.
  ResetModel();
  ASSERT_EQ(Show(0x11520000), 0x11520000u);
  Push("M/E-1@Wipe@Pattern Mix@Pattern Mix#null");
  // The range also covers ids 22 to 32, for which this page has no buttons, so the check relies on
  // those not being reported as greyed.
  EXPECT_EQ(Inhibited(Range(17, 34)), (std::vector<int32_t>{33, 34}));
  Push("M/E-1@Wipe@Pattern Mix@Pattern Mix#Mix");
  EXPECT_TRUE(Inhibited(Range(17, 34)).empty());
}

TEST_F(WipePages, SubModifyAndMatteAdjustLoseTheirButtonsToTheSplit) {
  // All sixteen buttons of Sub Modify: 17 to 22, 33 to 37 and 49 to 53.
  const std::vector<int32_t> modify = Join(Join(Range(17, 22), Range(33, 37)), Range(49, 53));
  for (int32_t split : {3, 4}) {
    SCOPED_TRACE(split);
    ShowUnder(0x11560000, kSplit, split);
    EXPECT_EQ(Inhibited(modify), modify);
  }
  // The counter-check: with the model reset the same ids are all live, so the greying above comes
  // from the split and not from the page itself.
  ResetModel();
  ASSERT_EQ(Show(0x11560000), 0x11560000u);
  EXPECT_TRUE(Inhibited(modify).empty());

  // Matte Adjust: the flat and mix colours of the banks the split takes away.
  struct Case {
    int32_t split;
    uint32_t page;
    bool taken;
  } cases[] = {{3, 0x12540001, true}, {3, 0x11540001, false}, {4, 0x13540001, true}, {4, 0x14540001, false}};
  for (const Case& c : cases) {
    ShowUnder(c.page, kSplit, c.split);
    // The parentheses around the vector are needed: without them the preprocessor would take the
    // comma in {17, 18} as a separator of macro arguments.
    EXPECT_EQ(Inhibited({17, 18}), c.taken ? (std::vector<int32_t>{17, 18}) : std::vector<int32_t>{})
        << std::hex << c.page;
  }
}

TEST_F(WipePages, MainModifyHidesWhatTheCompactModelLacksAndGreysAnInactiveSide) {
  ShowUnder(0x11550000, kCompact);
  // These are the buttons from 35 upwards, hidden rather than greyed. Multi, 34, stays usable on
  // the compact model.
  for (int32_t id : Join(Range(35, 37), Range(49, 53))) EXPECT_EQ(BT_GetInhibit(id), BT_HIDDEN) << id;
  EXPECT_EQ(BT_GetInhibit(34), BT_RELEASED);

  ResetModel();
  Mp2Bank(3, Side::Both);
  ASSERT_EQ(Show(0x17550000), 0x17550000u);
  // The page shown is the MP2 side of M/E-3. Giving the panel to the Main side makes it the
  // inactive one, and all eight of its buttons, 17 to 22, 33 and 34, turn grey.
  PanelMp2Assign[0] = static_cast<int32_t>(Side::Main);
  Reenter();
  EXPECT_EQ(Inhibited(Join(Range(17, 22), Range(33, 34))), Join(Range(17, 22), Range(33, 34)));
}

// Every button of every wipe page with buttons, touched once on a fresh page: the line it sends
// or the page it requests, and the knob column it brings (label, item, range and format of each
// knob). The page has no other buttons. Special-knob links are left to the knob builder's tests.
TEST_F(WipePages, EveryButtonSendsItsItemAndBringsItsKnobs) {
  constexpr uint32_t kInt = 16;
  // The path convention differs between these builders: modulation and pairing take a path without
  // a final "@" and add it themselves, while direction, modify and modify_bottom expect a path
  // that already ends in "@".
  const auto modulation = [&](const std::string& p) {
    return std::vector<KnobWant>{{"Amplitude", p + "@Amplitude", 0, 100},
                                 {"Frequency", p + "@Frequency", 0, 100},
                                 {"Speed", p + "@Speed", -100, 100},
                                 {"Shape", p + "@Shape", 1, 3, kInt}};
  };
  const auto pairing = [&](const std::string& p) {
    return std::vector<KnobWant>{{"Width", p + "@Width", 1, 128, kInt},
                                 {"H Offset", p + "@H Offset", -100, 100},
                                 {"V Offset", p + "@V Offset", -100, 100}};
  };
  // The buttons that the Edge/Direction pages of both sides share, under the page's path p.
  const auto direction = [&](const std::string& p) {
    return std::vector<ButtonWant>{
        {17, Put(p + "Direction@Normal", "true"), 0, {}},
        {18, Put(p + "Direction@Normal/Reverse", "true"), 0, {}},
        {19, Put(p + "Direction@Reverse", "true"), 0, {}},
        {20, Put(p + "Pattern Limit", "true"), 0, {{"Pattern Limit", p + "Pattern Limit@Pattern Limit", 0, 100}}},
        {21, Put(p + "Pattern Limit Release", "Auto"), 0, {}},
        {22, Put(p + "Pattern Limit Release", "Independ"), 0,
         {{"Transition\nRate", p + "Pattern Limit Release@Independ@Transition Rate", 0, 999, kInt}}},
        {33, Put(p + "Edge", "Border"), 0, {{"Width", p + "Edge@Border@Width", 0, 100}}},
        {34, Put(p + "Edge", "Soft"), 0, {{"Soft", p + "Edge@Soft@Soft", 0, 100}}},
        {35, Put(p + "Edge", "Soft Border"), 0,
         {{"Width", p + "Edge@Soft Border@Width", 0, 100},
          {"Inner Soft", p + "Edge@Soft Border@Inner Soft", 0, 100},
          {"Outer Soft", p + "Edge@Soft Border@Outer Soft", 0, 100}}},
    };
  };
  // The top rows of Main and Sub Modify, under the page's path p.
  const auto modify = [&](const std::string& p) {
    // Stops at button 33, because 34, Multi, has different knobs on each page; the table below
    // inserts that row itself.
    return std::vector<ButtonWant>{
        {17, Put(p + "Position@Position", "true"), 0,
         {{"Position H", p + "Position@Position@H Position", -200, 200},
          {"Position V", p + "Position@Position@V Position", -200, 200}}},
        {18, Put(p + "Position@Center", "true"), 0, {}},
        {19, Put(p + "Position@Auto Center", "true"), 0, {}},
        {20, Put(p + "Rotation", "Angle"), 0, {{"Angle", p + "Rotation@Angle@Angle", -100, 100}}},
        {21, Put(p + "Rotation", "Speed"), 0, {{"Speed", p + "Rotation@Speed@Speed", -100, 100}}},
        {22, Put(p + "Rotation", "Magnitude"), 0,
         {{"Angle", p + "Rotation@Magnitude@Angle", -100, 100},
          {"Magnitude", p + "Rotation@Magnitude@Magnitude", -200, 200}}},
        {33, Put(p + "Aspect", "true"), 0, {{"Aspect", p + "Aspect@Aspect", -100, 100}}},
    };
  };
  // Button 35 sends no line and instead requests the page multi_adjust, so its caller passes the
  // sub-page id that goes with its own page, such as 0x12550001 for 0x12550000.
  const auto modify_bottom = [&](const std::string& p, uint32_t multi_adjust) {
    return std::vector<ButtonWant>{
        {35, "", multi_adjust, {}},
        {36, Put(p + "Pairing", "H"), 0, pairing(p + "Pairing@H")},
        {37, Put(p + "Pairing", "V"), 0, pairing(p + "Pairing@V")},
        {49, Put(p + "Modulation@H", "true"), 0, modulation(p + "Modulation@H")},
        {50, Put(p + "Modulation@V", "true"), 0, modulation(p + "Modulation@V")},
        {51, Put(p + "Modulation@Fringe", "true"), 0, modulation(p + "Modulation@Fringe")},
        {52, Put(p + "Spring", "true"), 0, {{"Gain", p + "Spring@Gain", -100, 100}}},
        {53, Put(p + "Spiral", "true"), 0,
         {{"Magnitude", p + "Spiral@Magnitude", -100, 100}, {"Wave Speed", p + "Spiral@Wave Speed", -100, 100}}},
    };
  };
  const auto join = [](std::vector<ButtonWant> a, const std::vector<ButtonWant>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };

  // Each path must name the bank of the page id it is used with: "M/E-3" belongs to 0x13540000 and
  // "M/E-1 SUB" to 0x15540000. The pages are spread over several banks so that a fixed bank name
  // in the page code would show.
  const std::string mix = "M/E-1@Wipe@Pattern Mix@";
  const std::string edge = "M/E-3@Wipe@Edge/Direction@";
  const std::string edge_sub = "M/E-1 SUB@Wipe@Edge/Direction@";
  const std::string matte = "PGM/PST@Wipe@Edge/Direction@Matte Adjust@";
  const std::string main = "M/E-2@Wipe@Main Modify@";
  const std::string main_sub = "M/E-1 SUB@Wipe@Main Modify@";
  const std::string sub = "M/E-1@Wipe@Sub Modify@";
  struct Page {
    uint32_t id;
    int32_t mp2_bank;  // a bank that runs MP2 on both sides, -1 none
    std::vector<ButtonWant> rows;
  };
  // On the MP2 Main Modify page the Invert Type knob is bound to Panel@Common@Knob2 and not to the
  // Multi item, since the page code itself carries the value to and from the server, as the Invert
  // Type test above shows.
  const std::vector<Page> pages = {
      {0x11520000, -1,
       {{17, Put(mix + "Pattern Mix", "Mix"), 0, {{"Mix Ratio", mix + "Pattern Mix@Mix@Mix Ratio", 0, 100}}},
        {18, Put(mix + "Pattern Mix", "+ Nam"), 0, {{"Mix Ratio", mix + "Pattern Mix@+ Nam@Mix Ratio", 0, 100}}},
        {19, Put(mix + "Pattern Mix", "- Nam"), 0, {{"Mix Ratio", mix + "Pattern Mix@- Nam@Mix Ratio", 0, 100}}},
        {20, Put(mix + "Pattern Mix", "Morphing"), 0,
         {{"Start", mix + "Pattern Mix@Morphing@Start", -50, 150}, {"End", mix + "Pattern Mix@Morphing@End", -50, 150}}},
        {21, Put(mix + "Dust Mix", "true"), 0,
         {{"Mix Ratio", mix + "Dust Mix@Mix Ratio", 0, 100},
          {"H Size", mix + "Dust Mix@H Size", 0, 100},
          {"V Size", mix + "Dust Mix@V Size", 0, 100},
          {"Flash Rate", mix + "Dust Mix@Flash Rate", 0, 100}}},
        {33, Put(mix + "Main/Sub Link", "Full"), 0, {}},
        {34, Put(mix + "Main/Sub Link", "Semi"), 0, {}}}},
      {0x13540000, -1,
       join(direction(edge),
            {{36, Put(edge + "Split", "true"), 0,
              {{"Split No", edge + "Split@Split No.", 1, 4, kInt}, {"Spacing", edge + "Split@Spacing", 0, 100}}},
             {49, Put(edge + "Edge Fill", "Utility2 Bus"), 0, {}},
             {50, Put(edge + "Edge Fill", "Matte"), 0, ColourKnobs(edge + "Edge Fill@Matte")},
             {51, "", 0x13540001, {}}})},
      {0x15540000, 1, join(direction(edge_sub), {{50, "", 0, ColourKnobs(edge_sub + "Edge Fill@Matte")}})},
      {0x14540001, -1,
       {{17, Put(matte + "Edge Matte", "Flat Color"), 0, ColourKnobs(matte + "Edge Matte@Flat Color")},
        {18, Put(matte + "Edge Matte", "Mix Color"), 0, {}, true},
        {19, Put(matte + "Color Invert", "true"), 0, {}},
        {20, "", 0, ColourKnobs(matte + "Color 1")},
        {21, "", 0, ColourKnobs(matte + "Color 2")},
        {33, "", 0,
         {{"Position H", matte + "Position@H Position", -200, 200},
          {"Position V", matte + "Position@V Position", -200, 200}}},
        {34, Put(matte + "Multi", "true"), 0,
         {{"H Multi", matte + "Multi@H Multi", 1, 63, kInt},
          {"V Multi", matte + "Multi@V Multi", 1, 63, kInt},
          {"Invert Type", matte + "Multi@Invert Type", 1, 4, kInt}}},
        {35, Put(matte + "Aspect", "true"), 0, {{"Aspect", matte + "Aspect@Aspect", -100, 100}}},
        {36, Put(matte + "Rotation", "Angle"), 0, {{"Angle", matte + "Rotation@Angle@Angle", -100, 100}}},
        {37, Put(matte + "Rotation", "Speed"), 0, {{"Speed", matte + "Rotation@Speed@Speed", -100, 100}}},
        {49, Put(matte + "Mix Pattern", "Wipe"), 0, {}},
        {50, Put(matte + "Mix Pattern", "Pattern"), 0, {}},
        {51, "", 0x14540002, {}}}},
      {0x12550000, -1,
       join(join(modify(main), {{34, Put(main + "Multi", "true"), 0, {}, true}}), modify_bottom(main, 0x12550001))},
      {0x15550000, 1,
       join(modify(main_sub), {{34, Put(main_sub + "Multi", "true"), 0,
                                {{"H Multi", main_sub + "Multi@H Multi", 1, 63, kInt},
                                 {"V Multi", main_sub + "Multi@V Multi", 1, 63, kInt},
                                 {"Invert Type", "Panel@Common@Knob2", 1, 4, kInt}}}})},
      {0x11560000, -1,
       join(join(modify(sub), {{34, Put(sub + "Multi", "true"), 0,
                                {{"H Multi", sub + "Multi@H Multi", 1, 63, kInt},
                                 {"V Multi", sub + "Multi@V Multi", 1, 63, kInt},
                                 {"Shift", sub + "Multi@Shift", -100, 100}}}}),
            modify_bottom(sub, 0x11560001))},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(std::to_string(p.id >> 16));
    // Order matters: the reset clears the MP2 set-up left by the page before, as when 0x14540001
    // follows 0x15540000, and the new set-up must be in place before Show picks the side.
    ResetModel();
    if (p.mp2_bank >= 0) Mp2Bank(p.mp2_bank, Side::Both);
    ASSERT_EQ(Show(p.id), p.id);
    ExpectButtons(p.rows);
  }
}

}  // namespace
