// The Global Effect layouts and Combiner Priority pages: the combine members and layouts of the
// page lookup against the menu's tables, the rebuild on a combine change, and the priority buttons
// of every layout following the Auto, Mix and Depth reports.
#include <string>
#include <vector>

#include "tests/pages/effect/global_effect_harness.h"

namespace {

using namespace ge_test;

// Drives the menu's own combine, lookup and combiner code through the fixture pages and checks
// what comes back. Some tests push combine flags or install units and ask the page lookup which
// layout it picks. Others enter a layout directly, push Auto, Mix and Depth reports, and compare
// the complete list of greyed button ids, or touch a button and compare the put it sends. Combiner
// state and settings outlive a page change, so a test that visits several layouts has to set or
// release them itself before the next one.
class GeCombinerPages : public GePageTest {};

TEST_F(GeCombinerPages, EveryFixtureRecordBuildsWithItsTabAndTheIdsAreUnique) {
  InstallUnits({{1}}, false, 0x01);  // an active unit: the 3D Mode pages need one
  for (const FixturePage& p : ge_table_.Pages()) {
    // The full layout id is requested, so the current page and the shown layout must be the same
    // number. A request for a general page such as 0x42110000 keeps that number as the current
    // page while Shown() gives the layout picked, such as 0x42110600.
    RequestedPageId = p.id;
    Pass(0);
    ASSERT_EQ(CurrentPageId, p.id) << std::hex << p.id;
    EXPECT_EQ(Shown(), p.id) << std::hex << p.id;
    EXPECT_EQ(HF_SelectedTab, p.tab) << std::hex << p.id;
    Tick(200);
  }
  for (const FixturePage& p : ge_table_.Pages()) {
    const PageRecord* r = FindPage_Plain(0, p.id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r, FindPage_Plain(0, p.id));
    // The count includes the page itself, so 1 means unique; a second record with the same id
    // would give 2.
    int32_t same = 0;
    for (const FixturePage& q : ge_table_.Pages()) same += q.id == p.id;
    EXPECT_EQ(same, 1) << std::hex << p.id;
  }
}

// The members of a group from the combine flags of its channels 2, 3, 4, with the Combiner
// Priority layout (by members, and channel 3 for all four) and the Brick layout they give.
struct MemberRow {
  int32_t c2, c3, c4;
  // One entry for each channel of the group in order, 1 when a combiner includes it.
  int32_t members[4];
  // Added to the group's base: 0x0300 gives 0x42110300 for Ch1-Ch4 and 0x42210300 for Ch5-Ch8.
  uint32_t combiner;  // low 16 bits of the layout
  // 0x0100 when three or more channels share one combiner, otherwise 0x0200. Flags 1,0,1 have four
  // members but two separate combiners, hence 0x0200.
  uint32_t brick;
};
// A channel's flag joins it to the channel before it, so channel 3 alone gives members 2 and 3.
// Flags 1,0,1 and 1,1,1 both give four members; channel 3's flag tells two combiners (0x0600) from
// one (0x0700). With no flag there are no members, yet the layout is the one for the first two
// channels, 0x0100.
constexpr MemberRow kMemberTable[] = {
    {0, 0, 0, {0, 0, 0, 0}, 0x0100, 0x0200}, {1, 0, 0, {1, 1, 0, 0}, 0x0100, 0x0200},
    {0, 1, 0, {0, 1, 1, 0}, 0x0300, 0x0200}, {0, 0, 1, {0, 0, 1, 1}, 0x0500, 0x0200},
    {1, 1, 0, {1, 1, 1, 0}, 0x0200, 0x0100}, {0, 1, 1, {0, 1, 1, 1}, 0x0400, 0x0100},
    {1, 0, 1, {1, 1, 1, 1}, 0x0600, 0x0200}, {1, 1, 1, {1, 1, 1, 1}, 0x0700, 0x0100},
};

TEST_F(GeCombinerPages, TheMembersAndLayoutsOfTheMenusTablesAgreeWithTheDispatcherAndTheLookup) {
  for (int32_t group = 0; group < 2; ++group) {
    const int32_t first = group == 0 ? 1 : 5;
    const uint32_t base = group == 0 ? 0x42110000 : 0x42210000;
    const uint32_t brick = group == 0 ? 0x42120000 : 0x42220000;
    // Points at the live table, so each comparison below reads what the latest reports left there.
    const int32_t* members = group == 0 ? CombineGroup1 : CombineGroup2;
    for (const MemberRow& row : kMemberTable) {
      const std::string what =
          "group " + std::to_string(group) + " flags " + std::to_string(row.c2) + std::to_string(row.c3) +
          std::to_string(row.c4);
      // All three flags are reported for each row, on or off, so no row depends on the one before.
      // In the second group first is 5, so these are channels 6, 7 and 8.
      Combine({first + 1}, row.c2 != 0);
      Combine({first + 2}, row.c3 != 0);
      Combine({first + 3}, row.c4 != 0);
      EXPECT_EQ(std::vector<int32_t>(members, members + 4), std::vector<int32_t>(row.members, row.members + 4))
          << what;
      EXPECT_EQ(Layout(base), base + row.combiner) << what;
      EXPECT_EQ(Layout(brick), brick + row.brick) << what;
    }
    // The last row leaves all three flags on. They are cleared so that the check after the loop
    // starts with channels 2 and 4 off.
    Combine({first + 1, first + 2, first + 3}, false);
  }
  // The first channel's own flag plays no part.
  Combine({1, 3});
  // Channel 3 brings in 2 and 3. If channel 1's flag counted, the first member would be 1 too.
  EXPECT_EQ(std::vector<int32_t>(CombineGroup1, CombineGroup1 + 4), (std::vector<int32_t>{0, 1, 1, 0}));
  EXPECT_EQ(Layout(0x42110000), 0x42110300u);
}

TEST_F(GeCombinerPages, TheUnitsAnd3DModeChooseTheLayoutsBeforeTheMembers) {
  struct Case {
    const char* what;
    // The general page id that is asked for, and the layout id the lookup must answer with; 0
    // means the request is refused.
    uint32_t request, layout;
    Unit dme1;
    bool four_channels = false;
    bool three_d = false;
    bool function129 = false;
  };
  const Unit m64mode6 = {1, 6, 64};
  // No combine flag is set in this test, so a row that falls through to the members ends in 0x0100
  // for Combiner Priority and 0x0200 for Brick. The first row sets both 3D mode and four channels
  // to show that 3D mode wins. DME1 6 lifts the four-channel layout for Ch1-Ch4 but not for
  // Ch5-Ch8, and model 64 in mode 6 does the same for Brick.
  std::vector<Case> cases = {
      {"3D mode", 0x42110000, 0x42111000, {1}, true, true},
      {"four channels, DME1 not 6", 0x42110000, 0x42110900, {1}, true},
      {"four channels, DME1 6: by members", 0x42110000, 0x42110100, {6}, true},
      {"DME1 5", 0x42110000, 0x42110800, {5}},
      {"Ch5-Ch8 in 3D mode", 0x42210000, 0x42211000, {1}, false, true},
      {"Ch5-Ch8 on four channels", 0x42210000, 0x42210800, {6}, true},
      {"Brick in 3D mode", 0x42120000, 0x42120400, {1}, false, true},
      {"Brick on four channels", 0x42120000, 0x42120300, {1}, true},
      {"Brick on four channels, model 64 mode 6: by flags", 0x42120000, 0x42120200, m64mode6, true},
      {"Ch5-Ch8 Brick on four channels", 0x42220000, 0x42220300, m64mode6, true},
      {"Shadow in 3D mode", 0x42130000, 0x42130300, {1}, false, true},
      {"Shadow on four channels, DME1 not 6", 0x42130000, 0x42130200, {1}, true},
      {"Shadow on four channels, DME1 6", 0x42130000, 0x42130000, {6}, true},
      {"Shadow with DME1 5", 0x42130000, 0x42130100, {5}},
      {"Shadow", 0x42130000, 0x42130000, {1}},
      {"Ch5-Ch8 Shadow on four channels", 0x42230000, 0x42230100, {1}, true},
      {"3D Mode page", 0x42160000, 0x42160000, {1}},
      {"3D Mode page in 3D mode", 0x42260000, 0x42260200, {1}, false, true},
      {"3D Mode page on four channels", 0x42160000, 0x42160100, {1}, true},
      {"Combine Gp Select in 3D mode", 0x42170000, 0x42170200, {1}, false, true},
      {"Combine Gp Select with function 129", 0x42170000, 0x42170100, {1}, false, false, true},
      {"Combine Gp Select", 0x42170000, 0x42170000, {1}},
      {"Ch5-Ch8 Combine Gp Select, model 64 mode 6", 0x42270000, 0x42270100, m64mode6},
      {"Ch5-Ch8 Combine Gp Select in 3D mode", 0x42270000, 0x42270300, {1}, false, true},
  };
  if (build::FourMe) {
    // In this build setting 7 picks the same Combiner Priority and Shadow layouts as 3D mode,
    // while Brick and Combine Gp Select have no layout for it and are refused.
    cases.push_back({"DME1 7", 0x42110000, 0x42111000, {7}});
    cases.push_back({"Shadow with DME1 7", 0x42130000, 0x42130300, {7}});
    cases.push_back({"Brick with DME1 7", 0x42120000, 0, {7}});
    cases.push_back({"Combine Gp Select with DME1 7", 0x42170000, 0, {7}});
  } else {
    cases.push_back({"DME1 7: by members", 0x42110000, 0x42110100, {7}});
  }
  for (const Case& c : cases) {
    // Units, 3D mode and function 129 are all written for each case, including the off values, so
    // the order of the rows does not matter.
    InstallUnits({c.dme1, {1}}, c.four_channels, 0x01);
    ThreeDMode = c.three_d ? 1 : 0;
    SYS_ProcessorStatus[3] = c.function129 ? 1 : 0;
    EXPECT_EQ(Layout(c.request), c.layout) << c.what;
  }
}

TEST_F(GeCombinerPages, ACombineChangeRebuildsTheShownPageWithItsNewLayout) {
  // Flags 2 and 4 without 3 make two combiners, layout 0x0600.
  Combine({2, 4});
  EXPECT_EQ(Show(0x42110000), 0x42110000u);
  EXPECT_EQ(Shown(), 0x42110600u);
  EXPECT_EQ(RequestedPageId, 0u);
  Combine({3});
  // The report itself posts the request, under the general page id and not the layout id, so that
  // the lookup runs again. The screen changes in the Pass that follows, now with 2, 3 and 4 set:
  // 0x0700.
  EXPECT_EQ(RequestedPageId, 0x42110000u);
  Pass();
  EXPECT_EQ(CurrentPageId, 0x42110000u);
  EXPECT_EQ(Shown(), 0x42110700u);
  // The same value again, or a flag of the other group, requests nothing.
  Combine({3});
  // This flag stays set although the shown page ignores it, and it counts once the Ch5-Ch8 page is
  // shown below.
  Combine({6});
  EXPECT_EQ(RequestedPageId, 0u);
  // The Ch5-Ch8 pages follow their own group.
  Show(0x42210000);
  EXPECT_EQ(Shown(), 0x42210100u);
  // Joined to the flag of channel 6 from above, this makes 5, 6 and 7 one combiner, so the layout
  // moves from 0x0100 to 0x0200.
  Combine({7});
  EXPECT_EQ(RequestedPageId, 0x42210000u);
  Pass();
  EXPECT_EQ(Shown(), 0x42210200u);
}

// Auto, Mix and Depth as the server reports them for one page's items.
std::string Report(const std::string& head, const char* word, const char* value) {
  // With the head used below, Mix and true this gives "Global Effect@Ch1-Ch4@Combiner
  // Priority@Mix#true".
  return head + word + "#" + value;
}

TEST_F(GeCombinerPages, TheDepthReportDecidesForAUnitWithDepthAndTheMixReportForOthers) {
  const std::string head = "Global Effect@Ch1-Ch4@Combiner Priority@";
  // Rank 1 is on buttons 17 and 18, rank 2 one row of 16 further on, at 33 and 34.
  const std::vector<int32_t> priority = {17, 18, 33, 34};
  Settings({1});
  Enter(0x42110100);
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{});
  Push({Report(head, "Auto", "false"), Report(head, "Mix", "true")});
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{});  // not before the Depth report
  // Depth is false, but its arrival applies the Mix true stored before it, and that makes the
  // combiner busy.
  Push(Report(head, "Depth", "false"));
  EXPECT_EQ(GreyedIds(), priority);
  // For a unit with Depth a Mix report is stored without touching the buttons; they are freed by
  // the next Depth report.
  Push(Report(head, "Mix", "false"));
  EXPECT_EQ(GreyedIds(), priority);
  Push(Report(head, "Depth", "false"));
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{});
  // A value that is neither word changes nothing.
  Push({Report(head, "Auto", "true"), Report(head, "Depth", "on")});
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{});
  // The Auto true pushed together with the bad Depth value was kept, so the first valid Depth
  // report greys the buttons.
  Push(Report(head, "Depth", "false"));
  EXPECT_EQ(GreyedIds(), priority);

  // Setting 3: no Depth button; the Mix report decides.
  GeCombiner = GeCombinerState{};
  Settings({3});
  Enter(0x42110100);
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{21});
  Push(Report(head, "Mix", "true"));
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{17, 18, 21, 33, 34}));
  // Mix is still true from the report before, so neither an Auto nor a Depth report may free the
  // buttons here.
  Push({Report(head, "Auto", "false"), Report(head, "Depth", "false")});
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{17, 18, 21, 33, 34}));
  Push(Report(head, "Mix", "false"));
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{21});

  // Setting 5 (7 in swmenu4), the layout requested directly: Depth is hidden and its reports ignored.
  std::vector<int32_t> no_depth = {5};
  if (build::FourMe) no_depth.push_back(7);
  for (int32_t setting : no_depth) {
    GeCombiner = GeCombinerState{};
    Settings({setting});
    Enter(0x42110100);
    EXPECT_EQ(HiddenIds(), std::vector<int32_t>{21}) << setting;
    Push({Report(head, "Auto", "false"), Report(head, "Depth", "true"), Report(head, "Mix", "false")});
    // The Depth true must not even be stored, or it could make the combiner busy later.
    EXPECT_EQ(GeCombiner.group[0].depth, 0) << setting;
    EXPECT_EQ(GreyedIds(), std::vector<int32_t>{}) << setting;
  }
  // swmenu5's setting 7 has a Depth button, greyed.
  if (!build::FourMe) {
    Settings({7});
    Enter(0x42110100);
    EXPECT_EQ(HiddenIds(), std::vector<int32_t>{});
    EXPECT_EQ(GreyedIds(), std::vector<int32_t>{21});
  }
}

// One combiner of a layout: what its reports' paths begin with and its priority buttons.
struct CombinerCase {
  // Ends right where the word Auto, Mix or Depth follows. In a layout with two combiners it ends
  // in "Combiner1 " with the space, giving "Combiner1 Auto".
  std::string head;
  std::vector<int32_t> priority;
};
struct LayoutCase {
  uint32_t page;
  std::vector<CombinerCase> combiners;
  std::vector<int32_t> depth;  // the Depth buttons
};

std::vector<LayoutCase> LayoutCases() {
  const std::string g14 = "Global Effect@Ch1-Ch4@Combiner Priority@";
  const std::string g58 = "Global Effect@Ch5-Ch8@Combiner Priority@";
  // Ids run 16 to a grid row, so 17, 33 and 49 lie under each other. Two channels have two ranks,
  // three have three, and the second combiner of a layout starts at column 20. Four channels need
  // four ranks, with rank 1 on 1 to 4.
  const std::vector<int32_t> two = {17, 18, 33, 34}, three = {17, 18, 19, 33, 34, 35, 49, 50, 51};
  const std::vector<int32_t> right = {20, 21, 36, 37};
  const std::vector<int32_t> four = {1, 2, 3, 4, 17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52};
  std::vector<LayoutCase> cases;
  for (const std::string& g : {g14, g58}) {
    const uint32_t base = g == g14 ? 0x42110000 : 0x42210000;
    cases.push_back({base + 0x100, {{g, two}}, {21}});
    cases.push_back({base + 0x200, {{g, three}}, {22}});
    cases.push_back({base + 0x300, {{g, two}}, {21}});
    cases.push_back({base + 0x400, {{g, three}}, {22}});
    cases.push_back({base + 0x500, {{g, two}}, {21}});
    cases.push_back({base + 0x600, {{g + "Combiner1 ", two}, {g + "Combiner2 ", right}}, {51, 54}});
    cases.push_back({base + 0x700, {{g, four}}, {37}});
  }
  // A pair reports under its own channel names, such as "Global Effect@Ch1-Ch2@Combiner
  // Priority@", where the two combiners of a group share the group's path.
  auto pair = [](const char* name) { return std::string("Global Effect@") + name + "@Combiner Priority@"; };
  cases.push_back({0x42110900, {{pair("Ch1-Ch2"), two}, {pair("Ch3-Ch4"), right}}, {51, 54}});
  cases.push_back({0x42210800, {{pair("Ch5-Ch6"), two}, {pair("Ch7-Ch8"), right}}, {51, 54}});
  cases.push_back({kPair56Page, {{pair("Ch5-Ch6"), two}}, {21}});
  return cases;
}

TEST_F(GeCombinerPages, EveryLayoutGreysTheBusyCombinersPriorityButtonsOnly) {
  // Four units, each with Depth, so that both pairs of the Ch5-Ch8 layout are served and no button
  // is greyed on entry.
  InstallUnits({{1}, {1}, {1}, {1}}, true, 0x01);
  Settings({1, 1, 1, 1});
  for (const LayoutCase& l : LayoutCases()) {
    Enter(l.page);
    EXPECT_EQ(GreyedIds(), std::vector<int32_t>{}) << std::hex << l.page;
    for (const CombinerCase& c : l.combiners) {
      // Depth comes last because its report makes the decision for these units. Auto alone is
      // enough to make the combiner busy.
      Push({Report(c.head, "Auto", "true"), Report(c.head, "Mix", "false"), Report(c.head, "Depth", "false")});
      // The whole list is compared, so a button of the other combiner or a Depth button greyed by
      // mistake would fail here.
      EXPECT_EQ(GreyedIds(), Sorted(c.priority)) << std::hex << l.page << " " << c.head;
      // Frees the combiner again before the next one is tested; several layouts share the same
      // report paths, so a busy state left behind could reach them.
      Push({Report(c.head, "Auto", "false"), Report(c.head, "Depth", "false")});
      EXPECT_EQ(GreyedIds(), std::vector<int32_t>{}) << std::hex << l.page << " " << c.head;
    }
  }
}

TEST_F(GeCombinerPages, WithoutDepthOnTheServingUnitTheDepthButtonIsGreyedAndMixDecides) {
  InstallUnits({{3}, {3}, {3}, {3}}, true, 0x01);
  Settings({3, 3, 3, 3});
  for (const LayoutCase& l : LayoutCases()) {
    Enter(l.page);
    EXPECT_EQ(GreyedIds(), Sorted(l.depth)) << std::hex << l.page;
    for (const CombinerCase& c : l.combiners) {
      // The Depth buttons stay greyed throughout, so the busy list is those plus the combiner's
      // own priority buttons.
      std::vector<int32_t> busy = l.depth;
      busy.insert(busy.end(), c.priority.begin(), c.priority.end());
      // Mix comes last here, since without Depth it is the Mix report that decides.
      Push({Report(c.head, "Auto", "false"), Report(c.head, "Mix", "true")});
      EXPECT_EQ(GreyedIds(), Sorted(busy)) << std::hex << l.page << " " << c.head;
      Push(Report(c.head, "Mix", "false"));
      EXPECT_EQ(GreyedIds(), Sorted(l.depth)) << std::hex << l.page << " " << c.head;
    }
  }
}

// The item each priority button of a layout puts: {button, path, channel}, rank by rank.
struct PriorityItem {
  int32_t id;
  std::string path;
  int32_t channel;
};
// Ranks first_rank..last_rank of a combiner, one grid row apart, the first starting at button `first`.
std::vector<PriorityItem> Ranks(const std::string& head, int32_t first, const std::vector<int32_t>& channels,
                                int32_t last_rank, int32_t first_rank = 1) {
  // Ranks(g, 17, {1, 2}, 2) gives 17 and 18 for Priority1 with channels 1 and 2, then 33 and 34
  // for Priority2.
  std::vector<PriorityItem> out;
  for (int32_t r = first_rank; r <= last_rank; ++r)
    for (size_t c = 0; c < channels.size(); ++c)
      out.push_back({first + (r - first_rank) * 16 + static_cast<int32_t>(c), head + "Priority" + std::to_string(r),
                     channels[c]});
  return out;
}
std::vector<PriorityItem> Joined(std::vector<PriorityItem> a, const std::vector<PriorityItem>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(GeCombinerPages, EachPriorityButtonPutsItsRankAndChannel) {
  InstallUnits({{1}, {1}, {1}, {1}}, true, 0x01);
  Settings({1, 1, 1, 1});
  struct Case {
    uint32_t page;
    std::vector<PriorityItem> items;
  };
  std::vector<Case> cases;
  for (int32_t group = 0; group < 2; ++group) {
    // 0 or 4: the Ch5-Ch8 buttons put the real channel numbers 5 to 8, not 1 to 4.
    const int32_t o = group * 4;  // channel offset of the group
    const std::string g = group == 0 ? "Global Effect@Ch1-Ch4@Combiner Priority@" : "Global Effect@Ch5-Ch8@Combiner Priority@";
    const uint32_t base = group == 0 ? 0x42110000 : 0x42210000;
    cases.push_back({base + 0x100, Ranks(g, 17, {o + 1, o + 2}, 2)});
    cases.push_back({base + 0x200, Ranks(g, 17, {o + 1, o + 2, o + 3}, 3)});
    cases.push_back({base + 0x300, Ranks(g, 17, {o + 2, o + 3}, 2)});
    cases.push_back({base + 0x400, Ranks(g, 17, {o + 2, o + 3, o + 4}, 3)});
    cases.push_back({base + 0x500, Ranks(g, 17, {o + 3, o + 4}, 2)});
    cases.push_back({base + 0x600, Joined(Ranks(g + "Combiner1 ", 17, {o + 1, o + 2}, 2),
                                          Ranks(g + "Combiner2 ", 20, {o + 3, o + 4}, 2))});
    // One combiner of four: rank 1 in the row above the grid.
    const std::vector<int32_t> all = {o + 1, o + 2, o + 3, o + 4};
    // The second call starts at rank 2 on button 17, so rank 4 lands on 49 to 52.
    cases.push_back({base + 0x700, Joined(Ranks(g, 1, all, 1), Ranks(g, 17, all, 4, 2))});
  }
  // A pair counts its own two channels.
  auto pair = [](const char* name) { return std::string("Global Effect@") + name + "@Combiner Priority@"; };
  auto pairs = [&](const char* left, const char* right) {
    // Button 20 of the Ch3-Ch4 pair therefore puts Priority1 with Ch1, not Ch3.
    return Joined(Ranks(pair(left), 17, {1, 2}, 2), Ranks(pair(right), 20, {1, 2}, 2));
  };
  cases.push_back({0x42110900, pairs("Ch1-Ch2", "Ch3-Ch4")});
  cases.push_back({0x42210800, pairs("Ch5-Ch6", "Ch7-Ch8")});
  cases.push_back({kPair56Page, Ranks(pair("Ch5-Ch6"), 17, {1, 2}, 2)});

  for (const Case& c : cases) {
    Enter(c.page);
    for (const PriorityItem& i : c.items) {
      TouchButton(i.id);
      // Exactly one put is expected for each touch; other commands that were sent are filtered
      // out.
      EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + i.path + "#Ch" + std::to_string(i.channel)})
          << std::hex << c.page << std::dec << " button " << i.id;
    }
  }
}

TEST_F(GeCombinerPages, ThePairLayoutsNeedAUnitPerPairAndReadTheCopyRow) {
  // Every button that a missing unit greys, Depth (51 or 54) included. That is more than a busy
  // combiner greys: 19, 35, 22 and 38 are not priority buttons of a pair.
  const std::vector<int32_t> left = {17, 18, 19, 33, 34, 35, 51}, right = {20, 21, 22, 36, 37, 38, 54};
  // One active unit: the Ch3-Ch4 pair is greyed.
  InstallUnits({{1}}, true, 0x01);
  Settings({1, 1});
  Enter(0x42110900);
  EXPECT_EQ(GreyedIds(), right);
  // No unit: both.
  InstallUnits({}, true, 0x01);
  Settings({1, 1});
  Enter(0x42110900);
  EXPECT_EQ(GreyedIds(), Sorted({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 51, 54}));
  // DME2's setting in the copy row, from the server's Model item; the first row plays no part.
  InstallUnits({{1}, {1}}, true, 0x01);
  Push({"Engineering Setup@DME@Model@DME1#1", "Engineering Setup@DME@Model@DME2#4"});
  EXPECT_EQ(DmeModelValueCopy[1], 4);
  Enter(0x42110900);
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{54});
  // The two rows are made to differ: 4 greyed button 54 just above, so a page reading the first
  // row would grey it again.
  DmeModelValueCopy[1] = 2;
  GL_DmeModel[1] = 4;
  Enter(0x42110900);
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{});
  // A Depth report of the Ch3-Ch4 pair acts on its own buttons only.
  Push({"Global Effect@Ch3-Ch4@Combiner Priority@Depth#true"});
  EXPECT_EQ(GreyedIds(), Sorted({20, 21, 36, 37}));
  EXPECT_EQ(GeCombiner.pair[1].depth, 1);
  EXPECT_EQ(GeCombiner.pair[0].depth, 0);

  // Ch5-Ch8: model 64 in mode 6 drives the group with one unit fewer.
  struct Case {
    bool m64mode6;
    int32_t units;
    std::vector<int32_t> greyed;
  };
  const std::vector<int32_t> both = Sorted({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 51, 54});
  // Normally the Ch5-Ch6 pair needs a third unit and Ch7-Ch8 a fourth: two units grey both pairs,
  // three grey the right one, four none. With model 64 in mode 6 the same steps come at one, two
  // and three units.
  const Case cases[] = {
      {true, 1, both}, {true, 2, right}, {true, 3, {}}, {false, 2, both}, {false, 3, right}, {false, 4, {}},
  };
  for (const Case& c : cases) {
    std::vector<Unit> units(c.units, Unit{1});
    if (c.m64mode6) units[0] = Unit{1, 6, 64};
    InstallUnits(units, true, 0x10);
    // Stops the test if the units did not produce the intended mode, since the expected lists
    // would then mean nothing.
    ASSERT_EQ(Dme_IsModel64Mode6(), c.m64mode6 ? 1 : 0);
    Settings({1, 1, 1, 1});
    Enter(0x42210800);
    EXPECT_EQ(GreyedIds(), Sorted(c.greyed)) << c.m64mode6 << " " << c.units;
  }
  // DME3 and DME4 settle the Depth buttons of the Ch5-Ch8 pairs, DME3 that of the Ch5-Ch6 pair alone.
  InstallUnits({{1}, {1}, {1}, {1}}, true, 0x10);
  // DME3's setting 0 greys Depth button 51 of the left pair, while DME4's 6 leaves 54 usable. On
  // the page with the Ch5-Ch6 pair alone the Depth button is 21.
  Settings({1, 1, 0, 6});
  Enter(0x42210800);
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{51});
  Enter(kPair56Page);
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{21});
}

}  // namespace
