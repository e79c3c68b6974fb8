// The bank DME wipe pages through the page engine and the scripted server: the 2ch and 3ch pattern
// pages and their modifiers, Edge/Direction, and Remove From Begin; the records of every DME wipe
// page.
#include <map>

#include "components/dme_pattern.h"
#include "core/build_config.h"
#include "core/page_ids.h"
#include "core/page_record.h"
#include "core/page_tables.h"
#include "pages/operation/dme_wipe_edge.h"
#include "pages/operation/dme_wipe_modify.h"
#include "pages/operation/dme_wipe_patterns.h"
#include "tests/pages/operation/dme_wipe_harness.h"

namespace {

using namespace dme_test;

// ---- Records ----

TEST(DmeWipeRecords, EveryBankSideAndKeyHasItsPages) {
  int32_t key = 0, bank = 0;
  for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r) {
    const uint32_t low = r->id & 0x000FFFFF;
    const uint32_t top_nibble = r->id >> 28;
    if (top_nibble != 1 && top_nibble != 8) continue;
    if (low >= 0x60003 && low <= 0x60007) ++key;
    if (low == 0x60104 || low == 0x60204) ++key;
    if ((r->id & 0x00F00000) == 0x00600000 && ((r->id >> 16) & 0xF) >= 1 && ((r->id >> 16) & 0xF) <= 5) ++bank;
  }
  EXPECT_EQ(key, build::FourMe ? 244 : 292);
  EXPECT_EQ(bank, build::FourMe ? 76 : 91);

  // The 2ch variant has a main side only, the PGM/PST layouts a record of their own.
  EXPECT_NE(FindPage_Plain(0, 0x11620100), nullptr);
  EXPECT_EQ(FindPage_Plain(0, 0x15620100), nullptr);
  EXPECT_NE(FindPage_Plain(0, 0x14610200), nullptr);
  EXPECT_NE(FindPage_Plain(0, 0x14460204), nullptr);
  EXPECT_EQ(FindPage_Plain(0, 0x11160204), nullptr);
  EXPECT_EQ(FindPage_Plain(0, 0x86640000) != nullptr, !build::FourMe);

  // A pattern-select sub-page: the selector with its descriptor, returning to the adjust page.
  const PageRecord* select = FindPage_Plain(0, 0x15460004);
  ASSERT_NE(select, nullptr);
  EXPECT_STREQ(select->title[1], "Key8");
  EXPECT_STREQ(select->title[4], "1ch Pattern Select");
  EXPECT_EQ(select->comp[0].argument, 0x15460003u);
  bool selector = false;
  for (const PageComponent& c : select->comp)
    if (c.kind == KIND_DME_PATTERN) selector = c.descriptor == &DmePatternRecords[0];
  EXPECT_TRUE(selector);

  const PageRecord* remove = FindPage_Plain(0, 0x18650001);
  ASSERT_NE(remove, nullptr);
  EXPECT_EQ(remove->comp[0].argument, 0x18650000u);
  EXPECT_STREQ(remove->title[0], "PGM/PST");
  EXPECT_STREQ(remove->title[3], "Remove From Begin");
}

// ---- 2ch and 3ch ----

class DmeWipeBankTest : public DmeWipePageTest {};

// Every pattern-select page, in each of its layouts, offers the groups of its own descriptor: the
// tab of each slot leads to its group, whose first cell and thirteenth cell (index 12; 0: no
// pattern there) send their patterns. The user programs' registers are filled so that their
// cells can be chosen.
TEST_F(DmeWipeBankTest, EachPatternSelectLayoutOffersItsGroups) {
  struct Probe {
    int32_t first, cell12;
  };
  const std::map<int32_t, Probe> groups = {
      {0x11, {1001, 1025}},   {0x12, {1011, 1048}},   {0x14, {1355, 0}},      {0x15, {1371, 0}},
      {0x16, {1378, 0}},      {0x21, {1301, 1313}},   {0x22, {1201, 0}},      {0x23, {1051, 1068}},
      {0x24, {1391, 1386}},   {0x26, {1901, 1913}},   {0x31, {7001, 7025}},   {0x32, {7201, 0}},
      {0x42, {1011, 1048}},   {0x52, {1011, 0}},      {0x54, {1391, 0}},      {0x121, {2701, 2713}},
      {0x8011, {1001, 1025}}, {0x8012, {1011, 1048}}, {0x8013, {1101, 1135}}, {0x8014, {1355, 0}},
      {0x8015, {1371, 0}},    {0x8016, {1378, 0}},    {0x8021, {1301, 1313}}, {0x8022, {1201, 0}},
      {0x8023, {1051, 1068}}, {0x8024, {1391, 1386}}, {0x8025, {1701, 0}},    {0x8026, {1901, 1913}},
      {0x8043, {1101, 0}},    {0x8054, {1391, 0}},    {0x8111, {2601, 2625}}, {0x8112, {2651, 0}},
      {0x8121, {2701, 2713}}, {0x8122, {2851, 0}},    {0x8123, {2631, 0}},    {0x8124, {2801, 0}},
      {0x8126, {2901, 2913}}, {0x8211, {3601, 0}},    {0x8226, {3901, 3913}},
  };
  struct Case {
    const char* what;
    int32_t model;
    bool switcher;
    uint32_t page, shown;
    const char* item;
    int32_t tab_y;  // the selector's rows: 355 with three rows of cells, 410 with four
    std::vector<int32_t> slots;  // group code per slot, 0 an empty slot
  };
  const std::string key1 = "M/E-1@Key1@Transition@DME Wipe Adjust@Pattern Select@Pattern";
  const std::string dsk1 = "PGM/PST@DSK1@Transition@DME Wipe Adjust@Pattern Select@Pattern";
  const Case cases[] = {
      {"key 1ch", 0, false, 0x11160004, 0x11160004, key1.c_str(), 410,
       {0x11, 0x12, 0, 0x14, 0x15, 0x16, 0x21, 0x22, 0x23, 0x24, 0, 0x26}},
      {"key 1ch 0x0100", 256, false, 0x11160004, 0x11160104, key1.c_str(), 355,
       {0x11, 0x42, 0, 0x14, 0x15, 0x16, 0x21, 0x22, 0x23, 0x54, 0, 0x26, 0x31, 0x32, 0, 0, 0, 0}},
      {"key 1ch 0x0200", 256, true, 0x14160004, 0x14160204, dsk1.c_str(), 355,
       {0x11, 0x52, 0, 0x14, 0x15, 0x16, 0x21, 0x22, 0, 0x54, 0, 0, 0x31, 0x32, 0, 0, 0, 0}},
      {"key 2ch", 0, false, 0x11160005, 0x11160005, key1.c_str(), 410, {0, 0, 0, 0, 0, 0, 0x121, 0, 0, 0, 0, 0}},
      {"bank 1ch", 0, false, 0x11610000, 0x11610000, "M/E-1@DME Wipe@Pattern Select@Pattern", 410,
       {0x8011, 0x8012, 0x8013, 0x8014, 0x8015, 0x8016, 0x8021, 0x8022, 0x8023, 0x8024, 0x8025, 0x8026}},
      {"bank 1ch 0x0100", 256, false, 0x11610000, 0x11610100, "M/E-1@DME Wipe@Pattern Select@Pattern", 355,
       {0x8011, 0x42, 0x8013, 0x8014, 0x8015, 0x8016, 0x8021, 0x8022, 0x8023, 0x8054, 0x8025, 0x8026, 0x31, 0x32, 0,
        0, 0, 0}},
      {"bank 1ch 0x0200", 256, true, 0x14610000, 0x14610200, "PGM/PST@DME Wipe@Pattern Select@Pattern", 355,
       {0x8011, 0x52, 0x8043, 0x8014, 0x8015, 0x8016, 0x8021, 0x8022, 0, 0x8054, 0x8025, 0, 0x31, 0x32, 0, 0, 0,
        0}},
      {"bank 2ch", 0, false, 0x11620000, 0x11620000, "M/E-1@DME Wipe@Pattern Select@Pattern", 410,
       {0x8111, 0x8112, 0, 0, 0, 0, 0x8121, 0x8122, 0x8123, 0x8124, 0, 0x8126}},
      {"bank 2ch 0x0100", 256, false, 0x11620000, 0x11620100, "M/E-1@DME Wipe@Pattern Select@Pattern", 410,
       {0x8111, 0x8112, 0, 0, 0, 0, 0x8121, 0x8122, 0x8123, 0x8124, 0, 0x8126}},
      {"bank 3ch", 0, false, 0x13630000, 0x13630000, "M/E-3@DME Wipe@Pattern Select@Pattern", 410,
       {0x8211, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x8226}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetModel();
    Model(c.model, c.switcher);
    ASSERT_EQ(Show(c.page), c.page);
    ASSERT_EQ(Page_CurrentRecord()->id, c.shown) << "the layout the page engine picks";
    for (const char* reg : {"101", "113", "201", "213", "301", "313"})
      Push(std::string("Effect@Effect@Attribute@List@DME1#") + reg + ",,User,,,");
    Sent();
    for (size_t s = 0; s < c.slots.size(); ++s) {
      SCOPED_TRACE(s);
      const Probe want = c.slots[s] ? groups.at(c.slots[s]) : Probe{0, 0};
      Touch(120 + 95 * static_cast<int32_t>(s % 6) + 10, c.tab_y + 55 * static_cast<int32_t>(s / 6) + 10);
      std::vector<std::string> expected;
      for (int32_t cell : {0, 12}) {
        Touch(138 + 90 * (cell % 5) + 20, 85 + 80 * (cell / 5) + 20);
        const int32_t pattern = cell == 0 ? want.first : want.cell12;
        if (pattern) expected.push_back("put " + std::string(c.item) + "#" + std::to_string(pattern));
      }
      EXPECT_EQ(Containing(Sent(), "Pattern Select@Pattern"), expected);
    }
  }
}

// Every DME wipe page builds, takes a pattern of each channel count and a mosaic, and leaves.
TEST_F(DmeWipeBankTest, EveryRecordBuildsAndTakesPatterns) {
  Mp2(1, 2);
  int32_t pages = 0;
  for (const PageRecord* r = MeDmeWipePages; r->id != PAGE_TABLE_END; ++r, ++pages) {
    SCOPED_TRACE(r->id);
    // swmenu4 refuses the 3ch pages of M/E-1, M/E-2 and PGM/PST.
    if (!FindPage(r->id)) continue;
    ASSERT_EQ(CreatePage(r->id), 0);
    Tick();
    char bank[32];
    std::snprintf(bank, sizeof bank, "%s%s", r->title[0], PageId_Category(r->id) == 2 ? " SUB" : "");
    const std::string key = r->title[1] && std::strcmp(r->title[1], "DME Wipe") != 0
                                ? std::string(r->title[0]) + "@" + r->title[1] + "@Transition@DME Wipe Adjust"
                                : std::string(bank) + "@DME Wipe";
    for (const char* pattern : {"2861", "3601", "1021", "1701", "7001", "x"}) {
      const std::string path = key + "@Pattern Select@Pattern";
      DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>(path.c_str()), reinterpret_cast<intptr_t>(pattern),
                      0, 0);
      Tick();
    }
    Sent();
  }
  EXPECT_EQ(pages, build::FourMe ? 320 : 383);
}

TEST_F(DmeWipeBankTest, ModifiersFollowThePatternOnTheMp2Side) {
  Mp2(1, 2);
  ASSERT_EQ(Show(0x15620000), 0x15620000u);
  EXPECT_TRUE(Has(Sent(), "add M/E-1 SUB@DME Wipe@Pattern Select@Pattern"));
  Push("M/E-1 SUB@DME Wipe@Pattern Select@Pattern#2861");
  const std::string m = "M/E-1 SUB@DME Wipe@PatternModifier@1@2861@";
  EXPECT_EQ(Containing(Sent(), "PatternModifier"),
            (std::vector<std::string>{"add " + m + "0", "add " + m + "1", "add " + m + "2", "add " + m + "4"}));
  // The selector brought the rotation table; a value shows on its knob.
  Push(m + "1#-12.5");
  ASSERT_NE(KnobWithId(2), nullptr);
  EXPECT_DOUBLE_EQ(KnobWithId(2)->value, -12.5);
  // A value of another pattern, an index outside 0..9 or another shape is ignored.
  Push({"M/E-1 SUB@DME Wipe@PatternModifier@1@2862@0#50", m + "10#50", m + "0@1#50"});
  EXPECT_FALSE(KnobWithId(1)->valid);
  Push("M/E-1 SUB@DME Wipe@Pattern Select@Pattern#2601");
  EXPECT_EQ(Containing(Sent(), "PatternModifier"),
            (std::vector<std::string>{"remove " + m + "0", "remove " + m + "1", "remove " + m + "2", "remove " + m + "4"}));

  // With DME Wipe Sub Enable off the MP2 side drops its modifier items.
  Push("M/E-1 SUB@DME Wipe@Pattern Select@Pattern#2852");
  EXPECT_EQ(Containing(Sent(), "PatternModifier"),
            std::vector<std::string>{"add M/E-1 SUB@DME Wipe@PatternModifier@1@2852@4"});
  Push("Engineering Setup@Switcher@Config@DME Wipe Sub Enable#false");
  EXPECT_EQ(Containing(Sent(), "PatternModifier"),
            std::vector<std::string>{"remove M/E-1 SUB@DME Wipe@PatternModifier@1@2852@4"});
}

// Each pattern of the modifier table, at both ends of its range and just outside them, subscribes
// the indexes of its row and no other.
TEST_F(DmeWipeBankTest, EveryModifierRowSubscribesItsIndexesAtBothEnds) {
  ASSERT_EQ(Show(0x11620000), 0x11620000u);
  const std::vector<int32_t> brick = {0, 1, 2, 3, 4}, none = {};
  const std::pair<int32_t, std::vector<int32_t>> cases[] = {
      {2800, none},  {2801, brick}, {2804, brick}, {2805, none},         {2810, none},
      {2811, brick}, {2814, brick}, {2815, none},  {2850, none},         {2851, {4}},
      {2854, {4}},   {2855, none},  {2860, none},  {2861, {0, 1, 2, 4}}, {2864, {0, 1, 2, 4}},
      {2865, none},  {3600, none},  {3601, {0, 1, 2, 3, 4, 5, 6, 8, 9}},  {3602, none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    Push("M/E-1@DME Wipe@Pattern Select@Pattern#" + std::to_string(c.first));
    std::vector<std::string> want;
    for (int32_t i : c.second)
      want.push_back("add M/E-1@DME Wipe@PatternModifier@1@" + std::to_string(c.first) + "@" + std::to_string(i));
    EXPECT_EQ(Containing(Containing(Sent(), "PatternModifier"), "add "), want);
  }
}

TEST_F(DmeWipeBankTest, MainSideKeepsItsModifiersWhenSubEnableGoesOff) {
  ASSERT_EQ(Show(0x11620000), 0x11620000u);
  Push("M/E-1@DME Wipe@Pattern Select@Pattern#2803");
  EXPECT_EQ(Containing(Sent(), "PatternModifier").size(), 5u);
  Push("Engineering Setup@Switcher@Config@DME Wipe Sub Enable#false");
  EXPECT_TRUE(Containing(Sent(), "PatternModifier").empty());
  // Leaving removes the stored pattern's items and forgets the pattern.
  ASSERT_EQ(Show(0x11640000), 0x11640000u);
  EXPECT_EQ(Containing(Sent(), "remove M/E-1@DME Wipe@PatternModifier@1@2803@").size(), 5u);
  EXPECT_STREQ(DmeWipe2chState.pattern, "");
}

TEST_F(DmeWipeBankTest, ThreeChannelBrickKnobsAndPanelKnobsByKnobPage) {
  // swmenu4 has no 3ch page for M/E-1.
  const uint32_t page = build::FourMe ? 0x13630000 : 0x11630000;
  const std::string bank = build::FourMe ? "M/E-3" : "M/E-1";
  const std::string m = bank + "@DME Wipe@PatternModifier@1@3601@";
  ASSERT_EQ(Show(page), page);
  Push(bank + "@DME Wipe@Pattern Select@Pattern#3601");
  EXPECT_EQ(Containing(Sent(), "PatternModifier").size(), 9u);
  ASSERT_NE(KnobWithId(0x14), nullptr);

  // Knob page 0: indexes 0..4 on knobs 1..5, the others not shown.
  Push({m + "2#40", m + "5#3"});
  EXPECT_DOUBLE_EQ(KnobWithId(3)->value, 40);
  EXPECT_FALSE(KnobWithId(0x11)->valid);
  KnobFvar(4, 1.5);
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + m + "3#1.50"});

  Touch(750, 90);  // the knob column's page key
  ASSERT_EQ(NB_GetPage(), 1);
  KnobFvar(0x14, 12.5);
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + m + "8#12.50"});
  // Page 1's Height is page 0's item.
  KnobFvar(0x13, 7);
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + m + "2#7.00"});
  Push("Panel@Common@Knob2#-2");
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + m + "2#diff-32.00"});
  Push("Panel@Common@Knob0#1");
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + m + "5#diff8.00"});
  Push({m + "2#41", m + "6#2.5"});
  EXPECT_DOUBLE_EQ(KnobWithId(0x13)->value, 41);
  EXPECT_DOUBLE_EQ(KnobWithId(0x12)->value, 2.5);
  KnobDefault(0x15);
  EXPECT_EQ(SentWord("default"), std::vector<std::string>{"default " + m + "9"});
  // A panel knob above 4 names no modifier.
  Push("Panel@Common@Knob5#1");
  EXPECT_TRUE(SentWord("put").empty());
}

// ---- Edge/Direction ----

const std::string kEdge3 = "M/E-3@DME Wipe@Edge/Direction@Edge@";

TEST_F(DmeWipeBankTest, EdgeDirectionEntryAndPatternClasses) {
  ASSERT_EQ(Show(0x13640000), 0x13640000u);
  const auto sent = Sent();
  for (const char* line : {"add M/E-3@DME Wipe@Pattern Select@Pattern", "add M/E-3@DME Wipe@Edge/Direction@Pattern Limit",
                           "add M/E-3@DME Wipe@Edge/Direction@Pattern Limit Release"})
    EXPECT_TRUE(Has(sent, line)) << line;

  struct Case {
    const char* pattern;
    int channels;
    std::vector<int32_t> inhibited;  // of 33..37
  };
  const Case cases[] = {
      {"1021", 1, {36, 37}}, {"7021", 1, {36, 37}},     {"2601", 2, {37}},
      {"3601", 3, {}},       {"1702", -1, {33, 34, 35, 36, 37}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    Push(std::string("M/E-3@DME Wipe@Pattern Select@Pattern#") + c.pattern);
    EXPECT_EQ(Inhibited({33, 34, 35, 36, 37}), c.inhibited);
    const auto added = Containing(SentWord("add"), kEdge3);
    if (c.channels < 0) {
      EXPECT_TRUE(added.empty());
      EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Edge/Direction@Edge#false"));
      continue;
    }
    EXPECT_EQ(added.size(), static_cast<size_t>(2 * c.channels));
    EXPECT_EQ(DmeEdgeDirState.count, c.channels);
  }
  // 7702 is a number of its own here: one channel, not the mosaic.
  Push("M/E-3@DME Wipe@Pattern Select@Pattern#7702");
  EXPECT_EQ(InhibitOf(35), BT_RELEASED);
}

TEST_F(DmeWipeBankTest, ChannelSelectKeepsOneChannelAndTheLowestCurrent) {
  ASSERT_EQ(Show(0x13640000), 0x13640000u);
  Push("M/E-3@DME Wipe@Pattern Select@Pattern#2601");
  Sent();
  LocalPosts();
  TouchButton(36);
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Edge/Direction@Ch Select@2nd Ch#false"));
  EXPECT_EQ(DmeEdgeDirState.current, 0);
  EXPECT_TRUE(Has(SentWord("add"), "add " + kEdge3 + "Border@1"));
  TouchButton(35);
  const auto lamps = LocalPosts();
  EXPECT_TRUE(Has(lamps, "LOCAL@Edge/Direction@Ch Select@1st Ch#false"));
  EXPECT_TRUE(Has(lamps, "LOCAL@Edge/Direction@Ch Select@2nd Ch#true"));
  EXPECT_EQ(DmeEdgeDirState.current, 1);
  EXPECT_EQ(DmeEdgeDirState.selected[0], 0);
  EXPECT_EQ(DmeEdgeDirState.selected[1], 1);
  EXPECT_TRUE(Has(SentWord("add"), "add " + kEdge3 + "Soft Border@2"));
}

TEST_F(DmeWipeBankTest, EdgeTouchesGoToTheSelectedChannels) {
  ASSERT_EQ(Show(0x13640000), 0x13640000u);
  Push("M/E-3@DME Wipe@Pattern Select@Pattern#2601");
  TouchButton(36);  // channel 2 off
  Sent();
  TouchButton(33);
  ASSERT_EQ(BT_GetSelected(), 33);
  auto sent = Sent();
  EXPECT_EQ(Starting(sent, "put "), (std::vector<std::string>{"put " + kEdge3 + "Border@1#true", "put " + kEdge3 + "Soft Border@1#false"}));
  EXPECT_EQ(Containing(Starting(sent, "add "), kEdge3),
            (std::vector<std::string>{"add " + kEdge3 + "Border@Width@1", "add " + kEdge3 + "Border@Lum@1",
                                      "add " + kEdge3 + "Border@Sat@1", "add " + kEdge3 + "Border@Hue@1"}));
  Push({kEdge3 + "Border@1#true", kEdge3 + "Soft Border@1#false", kEdge3 + "Border@Width@1#12"});
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Edge/Direction@Edge#Border"));
  EXPECT_DOUBLE_EQ(KnobWithId(1)->value, 12);
  KnobFvar(5, 180);
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + kEdge3 + "Border@Hue@1#180.00"});
  Push("Panel@Common@Knob0#-1");
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + kEdge3 + "Border@Width@1#diff-8.00"});
  KnobDefault(3);
  EXPECT_EQ(SentWord("default"), std::vector<std::string>{"default " + kEdge3 + "Border@Lum@1"});
  // Leaving removes the knob items and each channel's edge items.
  ASSERT_EQ(Show(0x13650000), 0x13650000u);
  const auto removed = Containing(SentWord("remove"), "M/E-3@DME Wipe@Edge/Direction");
  for (const std::string& line : {"remove " + kEdge3 + "Border@Width@1", "remove " + kEdge3 + "Border@1",
                                  "remove " + kEdge3 + "Soft Border@2",
                                  std::string("remove M/E-3@DME Wipe@Edge/Direction@Pattern Limit")})
    EXPECT_TRUE(Has(removed, line)) << line;
  EXPECT_EQ(DmeEdgeDirState.edge.border[0], 0);
}

// A channel turned on with Border (Soft Border) selected gets the border (soft border) where it is
// off; the items are those of the current channel.
TEST_F(DmeWipeBankTest, ChannelSelectWithAnEdgeSelectedSwitchesThatEdgeOnAndAddsItsItems) {
  struct Case {
    int32_t button;
    std::vector<std::string> reported;  // channel 1's edge on, channel 2's off
    std::vector<std::string> puts;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {33,
       {kEdge3 + "Border@1#true", kEdge3 + "Soft Border@1#false", kEdge3 + "Border@2#false"},
       {"put " + kEdge3 + "Border@2#true", "put " + kEdge3 + "Soft Border@2#false"},
       {"Border@Width@1", "Border@Lum@1", "Border@Sat@1", "Border@Hue@1"}},
      {34,
       {kEdge3 + "Border@1#true", kEdge3 + "Soft Border@1#true", kEdge3 + "Soft Border@2#false"},
       {"put " + kEdge3 + "Border@2#true", "put " + kEdge3 + "Soft Border@2#true"},
       {"Soft Border@Width@1", "Soft Border@Soft@1", "Soft Border@Lum@1", "Soft Border@Sat@1", "Soft Border@Hue@1"}},
  };
  const DmeEdgeDirStateRecord initial = DmeEdgeDirState;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_EQ(Show(0x13650000), 0x13650000u);
    DmeEdgeDirState = initial;
    ASSERT_EQ(Show(0x13640000), 0x13640000u);
    BT_Deselect();  // the page would bring back the button selected in the case before
    Push("M/E-3@DME Wipe@Pattern Select@Pattern#2601");
    TouchButton(36);  // channel 2 off
    TouchButton(c.button);
    ASSERT_EQ(BT_GetSelected(), c.button);
    Push(c.reported);
    Sent();
    TouchButton(36);  // channel 2 on again; channel 1 stays current
    const auto sent = Sent();
    EXPECT_EQ(Starting(sent, "put "), c.puts);
    std::vector<std::string> removed, added = {"add " + kEdge3 + "Border@1", "add " + kEdge3 + "Soft Border@1"};
    for (const std::string& i : c.items) {
      removed.push_back("remove " + kEdge3 + i);
      added.push_back("add " + kEdge3 + i);
    }
    EXPECT_EQ(Containing(Starting(sent, "remove "), kEdge3), removed);
    EXPECT_EQ(Containing(Starting(sent, "add "), kEdge3), added);
  }
}

TEST_F(DmeWipeBankTest, FlatColorOnASplitBankPutsTheMatteOnce) {
  Model(ME_MODEL_SPLIT, true);
  MeSplitConfig.mode = 3;
  ASSERT_EQ(Show(0x12640000), 0x12640000u);
  const Button* flat = ButtonOf(51);
  ASSERT_NE(flat, nullptr);
  EXPECT_STREQ(flat->label, "Flat Color");
  if (build::FourMe) {
    // swmenu4's split model shows button 51 on PGM/PST only, whichever table the bank took; its
    // Flat Color is reached on the MP2 side.
    EXPECT_EQ(flat->inhibit, BT_HIDDEN);
    ResetModel();
    Model(0, true);
    Mp2(2, 2);
    ASSERT_EQ(Show(0x11110000), 0x11110000u);
    ASSERT_EQ(Show(0x16640000), 0x16640000u);
    ASSERT_NE(ButtonOf(51), nullptr);
    EXPECT_STREQ(ButtonOf(51)->label, "Flat Color");
  }
  EXPECT_EQ(InhibitOf(51), BT_RELEASED);
  const std::string bank = build::FourMe ? "M/E-2 SUB" : "M/E-2";
  Sent();
  TouchButton(51);
  ASSERT_EQ(BT_GetSelected(), 51);
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_EQ(std::string(KnobWithId(3)->path), bank + "@Wipe@Edge/Direction@Edge Fill@Matte@Hue");
  TouchButton(51);
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + bank + "@Wipe@Edge/Direction@Edge Fill#Matte"});
}

TEST_F(DmeWipeBankTest, MatteButtonVisibilityByModelAndSide) {
  struct Case {
    int32_t model;
    bool switcher;
    int32_t mp2_bank;  // -1 none
    uint32_t page;
    int32_t matte;      // inhibit state of 51
    int32_t third;      // inhibit state of 37 before any pattern
  };
  const int32_t compact_third = BT_HIDDEN;
  const Case cases[] = {
      {0, false, -1, 0x11640000, BT_HIDDEN, BT_RELEASED},  // main side, no MP2
      {0, false, 1, 0x11640000, BT_RELEASED, BT_RELEASED},
      {0, false, 1, 0x15640000, BT_RELEASED, BT_RELEASED},
      {256, true, -1, 0x11640000, BT_HIDDEN, compact_third},
      {256, true, -1, 0x14640000, BT_RELEASED, compact_third},
      {256, false, -1, 0x14640000, BT_HIDDEN, compact_third},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    SCOPED_TRACE(c.model);
    ResetModel();
    Model(c.model, c.switcher);
    if (c.mp2_bank >= 0) Mp2(c.mp2_bank, 2);
    ASSERT_EQ(Show(0x11110000), 0x11110000u);
    ASSERT_EQ(Show(c.page), c.page);
    EXPECT_EQ(InhibitOf(51), c.matte);
    EXPECT_EQ(InhibitOf(37), c.third);
  }
  if (build::FourMe) {
    // swmenu4 hides them on its split model too.
    ResetModel();
    Model(2048, true);
    ASSERT_EQ(Show(0x11640000), 0x11640000u);
    EXPECT_EQ(InhibitOf(37), BT_HIDDEN);
    EXPECT_EQ(InhibitOf(51), BT_HIDDEN);
  }
}

TEST_F(DmeWipeBankTest, HiddenThirdChannelStaysHiddenWhateverThePattern) {
  std::vector<int32_t> models = {256};
  // swmenu4 hides it on its split model too.
  if (build::FourMe) models.push_back(ME_MODEL_SPLIT);
  for (int32_t model : models) {
    for (const char* pattern : {"1001", "2621", "3601", "1702"}) {
      SCOPED_TRACE(model);
      SCOPED_TRACE(pattern);
      ResetModel();
      Model(model, true);
      ASSERT_EQ(Show(0x13640000), 0x13640000u);
      Push(std::string("M/E-3@DME Wipe@Pattern Select@Pattern#") + pattern);
      EXPECT_EQ(InhibitOf(37), BT_HIDDEN);
    }
  }
}

TEST_F(DmeWipeBankTest, CompactModelSubscribesNoThreeChannelPattern) {
  Model(256, true);
  ASSERT_EQ(Show(0x13640000), 0x13640000u);
  Sent();
  Push("M/E-3@DME Wipe@Pattern Select@Pattern#3601");
  EXPECT_TRUE(Containing(SentWord("add"), kEdge3).empty());
  EXPECT_EQ(InhibitOf(37), BT_HIDDEN);
}

TEST_F(DmeWipeBankTest, PatternLimitBindsItsKnobAndToggles) {
  ASSERT_EQ(Show(0x13640000), 0x13640000u);
  Push("M/E-3@DME Wipe@Edge/Direction@Pattern Limit#false");
  Sent();
  TouchButton(20);
  ASSERT_EQ(BT_GetSelected(), 20);
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_STREQ(KnobWithId(1)->path, "M/E-3@DME Wipe@Edge/Direction@Pattern Limit@Pattern Limit");
  // The first touch only selected the button.
  EXPECT_TRUE(Containing(SentWord("put"), "Pattern Limit#").empty());
  TouchButton(20);
  EXPECT_EQ(Containing(SentWord("put"), "Pattern Limit#"),
            std::vector<std::string>{"put M/E-3@DME Wipe@Edge/Direction@Pattern Limit#true"});
  Push("M/E-3@DME Wipe@Edge/Direction@Pattern Limit#true");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Edge/Direction@Pattern Limit#true"));
  TouchButton(20);
  EXPECT_EQ(Containing(SentWord("put"), "Pattern Limit#"),
            std::vector<std::string>{"put M/E-3@DME Wipe@Edge/Direction@Pattern Limit#false"});

  // The release: Independ rebinds the knob to its transition rate.
  TouchButton(22);
  EXPECT_TRUE(Has(SentWord("put"), "put M/E-3@DME Wipe@Edge/Direction@Pattern Limit Release#Independ"));
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_STREQ(KnobWithId(1)->path, "M/E-3@DME Wipe@Edge/Direction@Pattern Limit Release@Independ@Transition Rate");
  Push("M/E-3@DME Wipe@Edge/Direction@Pattern Limit Release#Auto");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Edge/Direction@Pattern Limit Release#Auto"));
}

TEST_F(DmeWipeBankTest, LockedMp2SideWaitsForDmeWipeSubEnable) {
  Mp2(1, 2);
  DmeWipeSubEnable = 0;
  ASSERT_EQ(Show(0x15640000), 0x15640000u);
  EXPECT_EQ(Inhibited({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 51}),
            (std::vector<int32_t>{17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 51}));
  Sent();
  Push("M/E-1 SUB@DME Wipe@Pattern Select@Pattern#2601");
  EXPECT_TRUE(Containing(SentWord("add"), "@Edge@").empty());
  Push("Engineering Setup@Switcher@Config@DME Wipe Sub Enable#true");
  EXPECT_TRUE(Has(Sent(), "read M/E-1 SUB@DME Wipe@Pattern Select@Pattern"));
  EXPECT_EQ(Inhibited({17, 18, 19, 20, 21, 22, 51}), std::vector<int32_t>{});
  Push("M/E-1 SUB@DME Wipe@Pattern Select@Pattern#2601");
  EXPECT_EQ(Containing(SentWord("add"), "M/E-1 SUB@DME Wipe@Edge/Direction@Edge@").size(), 4u);
}

// DME Wipe Sub Enable turned off under an MP2-side page drops its knob items and greys it again.
TEST_F(DmeWipeBankTest, Mp2SideSubEnableOffDropsTheKnobItemsAndGreysThePage) {
  Mp2(1, 2);
  ASSERT_EQ(Show(0x15640000), 0x15640000u);
  const std::string edge = "M/E-1 SUB@DME Wipe@Edge/Direction@Edge@";
  Push("M/E-1 SUB@DME Wipe@Pattern Select@Pattern#2601");
  TouchButton(33);
  ASSERT_EQ(Containing(SentWord("add"), edge + "Border@Width@1").size(), 1u);
  EXPECT_EQ(Inhibited({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 51}), std::vector<int32_t>{37});
  Push("Engineering Setup@Switcher@Config@DME Wipe Sub Enable#false");
  EXPECT_EQ(Containing(SentWord("remove"), edge).size(), 4u);
  EXPECT_EQ(Inhibited({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 51}),
            (std::vector<int32_t>{17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 51}));
}

// ---- Remove From Begin ----

const std::string kTrans1 = "M/E-1@DME Wipe@Modify@Remove From Begin@Crop Trans@";
const std::string kAfter1 = "M/E-1@DME Wipe@Modify@Remove From Begin@Crop After Trans@";

TEST_F(DmeWipeBankTest, RemoveFromBeginPutsAndLamps) {
  ASSERT_EQ(Show(0x11650001), 0x11650001u);
  EXPECT_TRUE(Has(Sent(), "add M/E-1@DME Wipe@Pattern Select@Pattern"));
  Push("M/E-1@DME Wipe@Pattern Select@Pattern#2601");
  EXPECT_EQ(SentWord("add"), (std::vector<std::string>{"add " + kTrans1 + "1", "add " + kAfter1 + "1",
                                                       "add " + kTrans1 + "2", "add " + kAfter1 + "2"}));
  TouchButton(19);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{"put " + kTrans1 + "1#Linear", "put " + kTrans1 + "2#Linear"}));
  LocalPosts();
  Push(kTrans1 + "1#Last 5p");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Crop Trans#Last 5p"));
  EXPECT_EQ(Inhibited({20, 21, 22}), std::vector<int32_t>{});
  Push(kTrans1 + "1#Cut");
  EXPECT_EQ(Inhibited({20, 21, 22}), (std::vector<int32_t>{20, 21, 22}));
  Push(kAfter1 + "1#Last 30p");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Crop After Trans#Last 30p"));
  // No folding here: 7701 is a one-channel pattern, 1701 inhibits every button.
  Push("M/E-1@DME Wipe@Pattern Select@Pattern#7701");
  EXPECT_EQ(SentWord("add"), (std::vector<std::string>{"add " + kTrans1 + "1", "add " + kAfter1 + "1"}));
  Push("M/E-1@DME Wipe@Pattern Select@Pattern#1701");
  EXPECT_EQ(Inhibited({17, 18, 19, 20, 21, 22}), (std::vector<int32_t>{17, 18, 19, 20, 21, 22}));
  EXPECT_TRUE(SentWord("add").empty());
}

// A locked page ignores the Crop Transition values: no lamp, the release row stays greyed.
TEST_F(DmeWipeBankTest, LockedRemoveFromBeginIgnoresCropTransitionValues) {
  Mp2(1, 2);
  DmeWipeSubEnable = 0;
  ASSERT_EQ(Show(0x15650001), 0x15650001u);
  ASSERT_EQ(Inhibited({17, 18, 19, 20, 21, 22}), (std::vector<int32_t>{17, 18, 19, 20, 21, 22}));
  LocalPosts();
  Push("M/E-1 SUB@DME Wipe@Modify@Remove From Begin@Crop Trans@1#Last 5p");
  EXPECT_TRUE(LocalPosts().empty());
  EXPECT_EQ(Inhibited({20, 21, 22}), (std::vector<int32_t>{20, 21, 22}));
}

// System type 1 has no Last 5% release: it stays hidden whenever the page greys or releases the row.
TEST_F(DmeWipeBankTest, RemoveFromBeginOnSystemTypeOneKeepsTheReleaseLast5Hidden) {
  Model(1);
  ASSERT_EQ(Show(0x11650001), 0x11650001u);
  Push("M/E-1@DME Wipe@Pattern Select@Pattern#1021");
  Push(kTrans1 + "1#Last 5p");
  EXPECT_EQ(InhibitOf(20), BT_RELEASED);
  EXPECT_EQ(InhibitOf(21), BT_HIDDEN);
  EXPECT_EQ(InhibitOf(22), BT_RELEASED);
  Push(kTrans1 + "1#Cut");
  EXPECT_EQ(InhibitOf(20), BT_GREYED);
  EXPECT_EQ(InhibitOf(21), BT_HIDDEN);
  Push("M/E-1@DME Wipe@Pattern Select@Pattern#1702");
  EXPECT_EQ(InhibitOf(17), BT_GREYED);
  EXPECT_EQ(InhibitOf(21), BT_HIDDEN);
}

// The MP2-side page names the bank with " SUB" and follows DME Wipe Sub Enable; the main side does not.
TEST_F(DmeWipeBankTest, RemoveFromBeginOnTheMp2SideFollowsDmeWipeSubEnable) {
  Mp2(1, 2);
  const std::string sub = "M/E-1 SUB@DME Wipe@";
  ASSERT_EQ(Show(0x15650001), 0x15650001u);
  EXPECT_TRUE(Has(Sent(), "add " + sub + "Pattern Select@Pattern"));
  Push(sub + "Pattern Select@Pattern#1021");
  EXPECT_EQ(SentWord("add"), (std::vector<std::string>{"add " + sub + "Modify@Remove From Begin@Crop Trans@1",
                                                       "add " + sub + "Modify@Remove From Begin@Crop After Trans@1"}));
  EXPECT_EQ(Inhibited({17, 18, 19}), std::vector<int32_t>{});
  Push("Engineering Setup@Switcher@Config@DME Wipe Sub Enable#false");
  EXPECT_EQ(Inhibited({17, 18, 19, 20, 21, 22}), (std::vector<int32_t>{17, 18, 19, 20, 21, 22}));
  Push("Engineering Setup@Switcher@Config@DME Wipe Sub Enable#true");
  EXPECT_TRUE(Has(Sent(), "read " + sub + "Pattern Select@Pattern"));

  ASSERT_EQ(Show(0x11650001), 0x11650001u);
  Push("M/E-1@DME Wipe@Pattern Select@Pattern#1021");
  Push("Engineering Setup@Switcher@Config@DME Wipe Sub Enable#false");
  EXPECT_EQ(Inhibited({17, 18, 19}), std::vector<int32_t>{});
}

TEST_F(DmeWipeBankTest, RemoveFromBeginWithTheOldFrameMemory) {
  NewFrameMemoryMode = 0;
  ASSERT_EQ(Show(0x11650001), 0x11650001u);
  EXPECT_EQ(InhibitOf(21), BT_HIDDEN);
  const Button* off = ButtonOf(22);
  ASSERT_NE(off, nullptr);
  EXPECT_EQ(off->x0, 504);
  EXPECT_EQ(off->y0, 272);
  EXPECT_EQ(off->x1, 588);
  EXPECT_EQ(off->y1, 337);
  // On screen: Off drawn in Last 5%'s place, nothing where Off stood.
  Tick();
  const RgbColor ground = Probe(650, 230);
  EXPECT_GT(CountOther(504, 272, 588, 337, ground), 0);
  EXPECT_EQ(CountOther(602, 272, 686, 337, ground), 0);
  // Releasing the row keeps the hidden Last 5% from covering Off.
  Push({"M/E-1@DME Wipe@Pattern Select@Pattern#1021", kTrans1 + "1#Last 5p"});
  EXPECT_EQ(InhibitOf(20), BT_RELEASED);
  EXPECT_EQ(InhibitOf(22), BT_RELEASED);
  EXPECT_EQ(InhibitOf(21), BT_HIDDEN);
  Sent();
  Touch(540, 300);
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + kAfter1 + "1#Off"});
}

class DmeWipeBankButtons : public me_test::ButtonTableTest<DmeWipePageTest> {};

// Every button of the bank DME wipe Edge/Direction page on both sides of M/E-3 running MP2, touched
// once with a one-channel pattern on: the line it sends or the page it asks for, and its knobs. The
// edge buttons' lines (two per channel) are the edge control tests'.
TEST_F(DmeWipeBankButtons, EveryEdgeDirectionButtonSendsItsItemAndBringsItsKnobs) {
  using me_test::ButtonWant;
  using me_test::kAnyPut;
  using me_test::Put;
  const auto rows = [](const std::string& bank, const ButtonWant& last) {
    const std::string p = bank + "@DME Wipe@Edge/Direction@";
    return std::vector<ButtonWant>{
        {17, Put(p + "Direction@Normal", "true"), 0, {}},
        {18, Put(p + "Direction@Normal/Reverse", "true"), 0, {}},
        {19, Put(p + "Direction@Reverse", "true"), 0, {}},
        // The first touch of Pattern Limit only selects it and binds its knob.
        {20, "", 0, {{"Pattern Limit", p + "Pattern Limit@Pattern Limit", 0, 100}}},
        {21, Put(p + "Pattern Limit Release", "Auto"), 0, {}},
        {22, Put(p + "Pattern Limit Release", "Independ"), 0,
         {{"Transition\nRate", p + "Pattern Limit Release@Independ@Transition Rate", 0, 999, 16}}},
        {33, kAnyPut, 0, BorderKnobs()},
        {34, kAnyPut, 0, SoftBorderKnobs()},
        // One channel: the channel buttons select nothing.
        {35, "", 0, {}},
        {36, "", 0, {}},
        {37, "", 0, {}},
        last,
    };
  };
  Mp2(3, 2);
  struct Side {
    uint32_t page;
    const char* bank;
    ButtonWant last;
  } sides[] = {
      {0x13640000, "M/E-3", {51, "", 0x13540001, {}}},
      // The first touch of Flat Color only selects it.
      {0x17640000, "M/E-3 SUB", {51, "", 0, me_test::ColourKnobs("M/E-3 SUB@Wipe@Edge/Direction@Edge Fill@Matte")}},
  };
  for (const Side& s : sides) {
    SCOPED_TRACE(s.bank);
    ASSERT_EQ(Show(s.page), s.page);
    const std::string p = std::string(s.bank) + "@DME Wipe@";
    Push(p + "Pattern Select@Pattern#1021");
    ExpectButtons(rows(s.bank, s.last));
  }
}

}  // namespace
