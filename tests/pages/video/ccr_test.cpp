// The CCR1/CCR2 pages through the page engine and the scripted server: the CCR Unity question with
// its wait and 134 re-reads, the section Unity keys, the button tables and inhibits by model, 3D
// mode and the unit's CCR configuration, and the knob sets chosen at selection.
#include <string>
#include <vector>

#include "components/side_column.h"
#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/maintenance/all_page_display.h"
#include "tests/pages/video/video_page_support.h"

namespace {

// The largest model number of the build: 2048 when build::FourMe is set, 1024 otherwise. Tests
// that use it go through UseModel, because 2048 also needs the All Page Display flag.
constexpr int32_t kBig = build::FourMe ? 2048 : 1024;
// The path starts with "16@" and not "CCR@", so a read of this item is never counted by
// PutsAndReads.
constexpr const char* kCcrConfig = "16@Engineering Setup@System@Install@Unit Config@CCR Config";

// Left edge of a page tab. Ids count from 1 and the tabs lie 86 apart, so tab 4 starts at 100 + 86
// * 3 = 358 and tab 7 at 616. Tests add a few pixels to land inside the tab.
int32_t TabX(int32_t id) { return 100 + 86 * (id - 1); }

// The CCR area's side keys and their targets as the program starts: once a page of a key's kind
// is shown, the key remembers that page instead. They are read before the first test runs, once
// every table is built (the page records are not all built at compile time).
std::vector<uint32_t> kSideTargetsAtStart;
class SideTargetsAtStart : public ::testing::Environment {
 public:
  void SetUp() override {
    // The first CCR page stands for the whole area here. Its component list mixes several kinds,
    // and the descriptor may be cast to SideRecord only once the kind is known to be KIND_SIDE.
    for (const PageComponent& c : CcrPages[0].comp) {
      if (c.kind != KIND_SIDE) continue;
      const SideRecord* side = static_cast<const SideRecord*>(c.descriptor);
      // The side table carries no count: the first record with an id below 1 ends it.
      for (int32_t i = 0; side[i].id >= 1; ++i) kSideTargetsAtStart.push_back(side[i].target);
    }
  }
};
// GoogleTest takes ownership of the environment, hence the plain new. The pointer itself is not
// used; its initialization registers the reader while the program's statics are built, and SetUp
// then runs ahead of the first test.
[[maybe_unused]] ::testing::Environment* const kSideTargetsReader =
    ::testing::AddGlobalTestEnvironment(new SideTargetsAtStart);

// Fixture for the CCR pages. It adds the model choice with its display flag, and a filter that
// keeps just the lines a Unity key is judged by.
class Ccr : public VideoPageTest {
 protected:
  void TearDown() override {
    // The flag is a global, so it is cleared here even if a failed ASSERT left the test early;
    // otherwise the next test would start with it on.
    AllPageDisplayOn = 0;
    VideoPageTest::TearDown();
  }
  // The model on the switcher; swmenu4's page lookup refuses the CCR pages on its largest model,
  // which the All Page Display utility still shows.
  void UseModel(int32_t model) {
    Model(model, true);
    // This switches the flag on and never off. A loop that goes on to other models after kBig has
    // to clear it at the end of the case.
    if (build::FourMe && model == 2048) AllPageDisplayOn = 1;
  }
  // The page's Unity put and what follows it.
  std::vector<std::string> PutsAndReads() { return StartingAny(Sent(), {"put ", "read CCR@", "MD2WAIT"}); }
};

TEST_F(Ccr, EachSideKeyLeadsToItsCorrectorsPagesOrCopySwap) {
  // In table order: CCR1, CCR2, then the two "Copy/Swap" keys, which sit at positions 3 and 5. The
  // model decides which of those two is enabled.
  EXPECT_EQ(kSideTargetsAtStart, (std::vector<uint32_t>{0x24110000, 0x24210000, 0x24310000, 0x24510000}));
  // Only the kind is fixed once a key remembers a page: CCR1 and CCR2 from each other's pages.
  for (const uint32_t page : {0x24210000u, 0x24120000u}) {
    Show(page);
    // The key pressed is the one of the other corrector: key 1 from the CCR2 page, key 2 from the
    // CCR1 page.
    const int32_t key = page == 0x24210000u ? 1 : 2;
    // Clearing the request first makes sure that the value checked below comes from this touch and
    // not from an earlier one.
    RequestedPageId = 0;
    // Side keys start at x 3, y 73 and lie 65 apart; the added 20 lands inside the key. Key 2 is
    // touched at (23, 158).
    Touch(3 + 20, 73 + 65 * (key - 1) + 20);
    // The shift drops the low 20 bits, which tell the remembered page, and keeps area and
    // corrector: 0x24110000 becomes 0x241, which is 0x240 + 1. Comparing the full id would make
    // the result depend on the pages shown before.
    EXPECT_EQ(RequestedPageId >> 20, 0x240u + static_cast<uint32_t>(key)) << key;
  }
}

TEST_F(Ccr, CcrUnityAsksThenWaitsAndReadsEveryGroupUnderTheClipPagesOwnSections) {
  // The two read lines that differ between models: where the clip pages are combined, both clip
  // groups lie under one shared section name.
  struct Case {
    int32_t model;
    const char* rgb_first;
    const char* yuv_first;
  };
  const Case cases[] = {
      {2, "read CCR@CCR1@RGB Clip@RGB Clip Adjust@Dark@All", "read CCR@CCR1@YUV Clip@YUV Clip Adjust@Luminance@White"},
      {512, "read CCR@CCR1@YUV Clip/RGB Clip@RGB Clip Adjust@Dark@All",
       "read CCR@CCR1@YUV Clip/RGB Clip@YUV Clip Adjust@Luminance@White"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    UseModel(c.model);
    Show(0x24110000);
    // Taking the lines and dropping them leaves out what showing the page has sent, so the checks
    // below see the key's own traffic.
    Sent();
    TouchButton(18);
    ExpectPane("CCR", "This operation will cause CCR1 data to be cleared.\n\nContinue?");
    TouchPaneKey(2);  // No
    Settle();
    // Refusing must send neither the put nor a read.
    EXPECT_TRUE(PutsAndReads().empty());

    // Delays are recorded from here on, so the check at the end sees just the wait that follows
    // Yes.
    clock_.ClearDelays();
    TouchButton(18);
    TouchPaneKey(1);  // Yes
    Settle();
    const std::vector<std::string> lines = PutsAndReads();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "put CCR@CCR1@Input Process@CCR@Unity#true");
    // PutsAndReads keeps MD2WAIT lines too, so a wait sent to the server as a line would raise
    // this count to 136.
    EXPECT_EQ(lines.size(), 135u);  // the put and 134 reads, no wait line
    EXPECT_EQ(Starting(lines, "read ").size(), 134u);
    EXPECT_EQ(lines[1], "read CCR@CCR1@Primary CCR@Primary Mask@Mask 1@Box@Top");
    EXPECT_TRUE(Has(lines, c.rgb_first));
    EXPECT_TRUE(Has(lines, c.yuv_first));
    // The put goes under Input Process, but the clip reads must not follow it there; they stay
    // under the clip pages' sections.
    EXPECT_TRUE(Containing(lines, "@Input Process@RGB Clip Adjust@").empty());
    // Comparing the whole list proves one single wait of 500, longer than the 300 of a section
    // Unity key.
    EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>{500});
  }
}

TEST_F(Ccr, ASectionUnityWaitsAndReadsItsOwnGroupOnly) {
  Show(0x24230000);
  Sent();
  clock_.ClearDelays();
  Press(20);
  std::vector<std::string> lines = PutsAndReads();
  // One put and 18 reads: six colours with Lum, Sat and Hue each.
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[0], "put CCR@CCR2@Secondary CCR@2nd CCR@Unity#true");
  EXPECT_EQ(lines[1], "read CCR@CCR2@Secondary CCR@2nd CCR Adj@Blue@Lum");
  EXPECT_EQ(lines[18], "read CCR@CCR2@Secondary CCR@2nd CCR Adj@Magenta@Hue");
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>{300});

  // The combined clip page keeps its own section for its two Unity keys.
  UseModel(build::FourMe ? 512 : 1024);
  Show(0x24170000);
  // The page is asked for by its plain id, and on a combining model the record with 0x100 added is
  // opened. The model set above is 512 in the FourMe build because 1024 does not combine there.
  ASSERT_EQ(Page_CurrentRecord()->id, 0x24170100u);
  Sent();
  Press(22);
  lines = PutsAndReads();
  // One put and eight reads: Dark and White, each with All, Red, Green and Blue.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "put CCR@CCR1@YUV Clip/RGB Clip@RGB Clip@Unity#true");
  EXPECT_EQ(lines[1], "read CCR@CCR1@YUV Clip/RGB Clip@RGB Clip Adjust@Dark@All");
  EXPECT_EQ(lines[8], "read CCR@CCR1@YUV Clip/RGB Clip@RGB Clip Adjust@White@Blue");
  // No lines need dropping before this press, since PutsAndReads has already taken those of the
  // key before.
  Press(20);
  lines = PutsAndReads();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "put CCR@CCR1@YUV Clip/RGB Clip@YUV Clip@Unity#true");
  EXPECT_EQ(lines[6], "read CCR@CCR1@YUV Clip/RGB Clip@YUV Clip Adjust@Chroma@V Nega");

  // Spot CCR/Output has three section keys, each with its own group.
  Model(2, true);
  Show(0x24160000);
  Sent();
  Press(34);
  lines = PutsAndReads();
  // One put and 13 reads: three for Spot CCR, three for Sample Mark, four for Key Adjust and three
  // for Window.
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "put CCR@CCR1@Spot CCR/Output@Spot CCR@Unity#true");
  EXPECT_EQ(lines[13], "read CCR@CCR1@Spot CCR/Output@Window@Hue");
}

// Every section Unity key of the separate pages: its put under the page's section, then after the
// wait exactly its own group's reads, in their order.
TEST_F(Ccr, EachSectionUnityKeyPutsItsSectionAndReadsItsGroup) {
  // The head is joined to each tail as it stands, so it has to end with "@".
  const auto reads = [](const std::string& head, const std::vector<std::string>& tails) {
    std::vector<std::string> out;
    for (const std::string& t : tails) out.push_back("read " + head + t);
    return out;
  };
  // Pairs every control with every colour, the control changing slowest: Black@All, Black@Red and
  // so on before White@All. The tests compare whole lists, so this order matters.
  const auto colours = [](const std::vector<std::string>& controls, const std::vector<std::string>& colours) {
    std::vector<std::string> out;
    for (const std::string& c : controls)
      for (const std::string& k : colours) out.push_back(c + "@" + k);
    return out;
  };
  const std::vector<std::string> gains = {"V Gain", "Y Gain", "C Gain", "Hue", "Black"};
  const std::vector<std::string> bounds = {"Over B", "Mid B", "Dark Mid", "Under D"};
  // The Luminance Process group is put together from four parts in reading order: 4 levels, 4
  // softs, 4 Y Modify items and 3 * 6 adjustments, 30 reads in all.
  std::vector<std::string> luminance = reads("CCR@CCR2@Luminance Process@Bound@Level@", bounds);
  for (const auto& part : {reads("CCR@CCR2@Luminance Process@Bound@Soft@", bounds),
                           reads("CCR@CCR2@Luminance Process@Mode@Y Modify@", {"White", "Black", "Y Lift", "Y Dark"}),
                           reads("CCR@CCR2@Luminance Process@Lum Proc Adj@",
                                 colours({"Dark", "Mid", "Bright"},
                                         {"Tint Lum", "Sat", "Hue", "Col Lum", "C Gain", "Hue Delay"}))})
    luminance.insert(luminance.end(), part.begin(), part.end());
  struct Case {
    uint32_t page;
    int32_t key;
    std::string put;
    std::vector<std::string> reads;
  };
  const Case cases[] = {
      {0x24110000, 20, "put CCR@CCR1@Input Process@Input Process@Unity#true",
       reads("CCR@CCR1@Input Process@Input Process@Input Process@", gains)},
      {0x24220000, 20, "put CCR@CCR2@Primary CCR@Primary CCR@Unity#true",
       reads("CCR@CCR2@Primary CCR@Primary CCR Adjust@",
             colours({"Black", "White", "Gamma", "Knee"}, {"All", "Red", "Green", "Blue"}))},
      {0x24140000, 20, "put CCR@CCR1@RGB Clip@RGB Clip@Unity#true",
       reads("CCR@CCR1@RGB Clip@RGB Clip Adjust@", colours({"Dark", "White"}, {"All", "Red", "Green", "Blue"}))},
      {0x24250000, 20, "put CCR@CCR2@Luminance Process@Lum Proc@Unity#true", luminance},
      {0x24160000, 20, "put CCR@CCR1@Spot CCR/Output@Out Proc@Unity#true",
       reads("CCR@CCR1@Spot CCR/Output@Out Proc@Out Proc@", gains)},
      {0x24260000, 22, "put CCR@CCR2@Spot CCR/Output@Outer Proc@Unity#true",
       reads("CCR@CCR2@Spot CCR/Output@Outer Proc@Outer Proc@", gains)},
      {0x24170000, 20, "put CCR@CCR1@YUV Clip@YUV Clip@Unity#true",
       reads("CCR@CCR1@YUV Clip@YUV Clip Adjust@", {"Luminance@White", "Luminance@Dark", "Chroma@U Posi",
                                                    "Chroma@U Nega", "Chroma@V Posi", "Chroma@V Nega"})},
  };
  // Model 2 has separate clip pages, so the record opened has the very id that was asked for, as
  // the ASSERT in the loop demands.
  Model(2, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.put);
    Show(c.page);
    ASSERT_EQ(Page_CurrentRecord()->id, c.page);
    Sent();
    clock_.ClearDelays();
    Press(c.key);
    std::vector<std::string> expected = {c.put};
    expected.insert(expected.end(), c.reads.begin(), c.reads.end());
    // Equality of the whole list catches a read too many or out of order, which a search for
    // single lines would let pass.
    EXPECT_EQ(PutsAndReads(), expected);
    EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>{300});
  }
}

TEST_F(Ccr, TheButtonTablesTabsAndSideKeysFollowTheModel) {
  UseModel(512);
  Show(0x24120000);
  EXPECT_EQ(LabelOf(49), "Mask");
  // The combining models have one button more here: "Pri/Sec\nMask Invrt" takes 52 and "Mask
  // 2\nAdjust" moves to 54. With the other table the latter is at 53 and button 54 does not exist.
  EXPECT_EQ(LabelOf(52), "Pri/Sec\nMask Invrt");
  EXPECT_EQ(LabelOf(54), "Mask 2\nAdjust");
  EXPECT_EQ(VFObjects[2].enabled, 0);  // "Copy/Swap" at position 3
  EXPECT_EQ(VFObjects[3].enabled, 1);
  EXPECT_TRUE(ShowsText(TabX(7) + 8, 531 + 8, "YUV Clip /", 3, 0xFFFFFF));
  Touch(TabX(4) + 5, 560);
  EXPECT_EQ(RequestedPageId, 0u);  // the RGB Clip tab is disabled
  Touch(TabX(7) + 5, 560);
  // The tab asks for the plain page id even on a combining model; the change to the combined
  // record happens when the page is shown.
  EXPECT_EQ(RequestedPageId, 0x24170000u);
  Show(RequestedPageId);
  RequestedPageId = 0;
  EXPECT_EQ(Page_CurrentRecord()->id, 0x24170100u);
  EXPECT_EQ(LabelOf(21), "RGB\nClip");
  Show(0x24130000);
  EXPECT_EQ(LabelOf(50), "Mask 1");
  EXPECT_EQ(LabelOf(52), "Pri/Sec\nMask Invrt");

  UseModel(256);
  Show(0x24120000);
  EXPECT_EQ(LabelOf(49), "Mask 1");
  EXPECT_EQ(LabelOf(51), "Mask\nInvert");
  EXPECT_EQ(LabelOf(53), "Mask 2\nAdjust");
  EXPECT_EQ(ButtonOf(54), nullptr);
  EXPECT_EQ(VFObjects[2].enabled, 1);
  EXPECT_EQ(VFObjects[3].enabled, 0);  // "Copy/Swap" at position 5
  Show(0x24170000);
  EXPECT_EQ(Page_CurrentRecord()->id, 0x24170000u);

  // The tabs of a CCR2 page lead to CCR2's pages.
  Show(0x24230000);
  RequestedPageId = 0;
  Touch(TabX(1) + 5, 560);
  // The same tab position gives 0x24110000's counterpart for CCR2: the target takes its corrector
  // from the page on show.
  EXPECT_EQ(RequestedPageId, 0x24210000u);
  RequestedPageId = 0;

  // The mask jumps lead to the corrector's own Mask Adjust page, which returns to its parent.
  Show(0x24220000);
  Press(52);
  EXPECT_EQ(RequestedPageId, 0x24220001u);
  Show(0x24220001);
  RequestedPageId = 0;
  Press(22);
  EXPECT_EQ(RequestedPageId, 0x24220002u);
  Show(0x24220002);
  EXPECT_TRUE(Has(Sent(), "add CCR@CCR2@Primary CCR@Mask 1 Adjust@Mask Ptn Select@Pattern"));

  UseModel(kBig);
  Show(0x24150000);
  // On the build's largest model Luminance Process hides 49 to 53, which is why the 3D case for
  // that model lists no greyed ids in that range.
  for (int32_t id = 49; id <= 53; ++id) EXPECT_TRUE(Hidden(id)) << id;
}

// The models that combine the corrector's pages (512 and the build's largest) take the second
// button tables, lose the RGB Clip tab and Copy/Swap key 3 and open the combined clip page, all four
// together: in swmenu4 model 1024 is one of the others.
TEST_F(Ccr, OneModelRuleChoosesTheTablesTabSideKeyAndClipPage) {
  struct Case {
    int32_t model;
    bool combined;
  };
  // Without FourMe, kBig is itself 1024, so that model is checked twice and must combine both
  // times. With FourMe the largest is 2048 and 1024 keeps separate pages.
  const Case cases[] = {{512, true}, {kBig, true}, {1024, !build::FourMe}, {256, false}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    UseModel(c.model);
    Show(0x24120000);
    EXPECT_EQ(LabelOf(49), c.combined ? "Mask" : "Mask 1");
    EXPECT_EQ(VFObjects[2].enabled, c.combined ? 0 : 1);  // "Copy/Swap" at position 3
    EXPECT_EQ(VFObjects[3].enabled, c.combined ? 1 : 0);  // "Copy/Swap" at position 5
    RequestedPageId = 0;
    // Touches the "Copy/Swap" key that is enabled for the model: the factor 4 is position 5, at y
    // 353, and 2 is position 3, at y 223.
    Touch(3 + 20, 73 + 65 * (c.combined ? 4 : 2) + 20);
    EXPECT_EQ(RequestedPageId, c.combined ? 0x24510000u : 0x24310000u);
    RequestedPageId = 0;
    Touch(TabX(4) + 5, 560);
    // A disabled tab makes no request, so the cleared 0 must still be there on a combining model.
    EXPECT_EQ(RequestedPageId, c.combined ? 0u : 0x24140000u);
    RequestedPageId = 0;
    // The All Page Display utility that shows swmenu4's CCR pages on its largest model opens
    // every id as it is asked.
    if (!AllPageDisplayOn) {
      Show(0x24170000);
      EXPECT_EQ(Page_CurrentRecord()->id, c.combined ? 0x24170100u : 0x24170000u);
    }
    // Without this the models after kBig would keep the flag in the FourMe build and skip the clip
    // page check above.
    AllPageDisplayOn = 0;
  }
}

TEST_F(Ccr, ThreeDModeAndTheCcrConfigGreyTheirButtons) {
  struct Case {
    const char* name;
    int32_t model;
    int32_t three_d;
    uint32_t page;
    const char* ccr_config;  // null: none reported
    std::vector<int32_t> greyed;
  };
  // Ids takes pairs of first and last id, both included, so {22, 22} is one button. In 3D the CCR2
  // pages are greyed and the CCR1 pages are not. The configuration counts by model and page: "0"
  // greys Secondary CCR on model 2 but not on 512, "1" greys part of Spot CCR/Output, and text
  // that is no number acts like "0".
  const std::vector<Case> cases = {
      {"Primary CCR2 in 3D", 2, 1, 0x24220000, nullptr, Ids({{17, 20}, {33, 36}, {49, 53}})},
      {"Primary CCR2 in 3D, model 512", 512, 1, 0x24220000, nullptr, Ids({{17, 20}, {33, 36}, {49, 54}})},
      {"Primary CCR1 in 3D", 2, 1, 0x24120000, nullptr, {}},
      {"Input Process CCR2 in 3D", 2, 1, 0x24210000, nullptr, Ids({{17, 20}})},
      {"Mask 1 Adjust CCR2 in 3D", 2, 1, 0x24220001, nullptr, Ids({{19, 20}, {22, 22}, {33, 37}})},
      {"Mask 2 Adjust CCR1 in 3D", 2, 1, 0x24120003, nullptr, {}},
      {"Mask 2 Adjust CCR2 in 3D", 2, 1, 0x24220003, nullptr, Ids({{19, 20}, {22, 22}, {33, 37}})},
      {"Mask 2 Adjust CCR2 out of 3D", 2, 0, 0x24220003, nullptr, {}},
      {"Secondary CCR2 in 3D", 2, 1, 0x24230000, nullptr, Ids({{17, 20}, {33, 38}, {49, 53}})},
      {"RGB Clip CCR2 in 3D", 2, 1, 0x24240000, nullptr, Ids({{17, 20}, {33, 34}})},
      {"Luminance Process CCR2 in 3D", 2, 1, 0x24250000, nullptr, Ids({{17, 22}, {33, 38}, {49, 53}})},
      {"Luminance Process CCR2 in 3D, big model", kBig, 1, 0x24250000, nullptr, Ids({{17, 22}, {33, 38}})},
      {"Spot CCR/Output CCR2 in 3D, model 512", 512, 1, 0x24260000, nullptr, Ids({{17, 22}, {33, 38}, {49, 54}})},
      {"YUV Clip CCR2 in 3D", 2, 1, 0x24270000, nullptr, Ids({{17, 20}, {33, 34}})},
      {"YUV Clip/RGB Clip CCR2 in 3D", 512, 1, 0x24270000, nullptr, Ids({{17, 22}, {35, 38}})},
      {"Secondary CCR, CCR Config 0, model 2", 2, 0, 0x24130000, "0", Ids({{17, 20}, {33, 38}, {49, 53}})},
      {"Secondary CCR, CCR Config 0, model 512", 512, 0, 0x24130000, "0", {}},
      {"Secondary CCR, CCR Config 1, model 2", 2, 0, 0x24130000, "1", {}},
      {"Secondary CCR, CCR Config not a number, model 2", 2, 0, 0x24130000, "x", Ids({{17, 20}, {33, 38}, {49, 53}})},
      {"Spot CCR/Output, CCR Config 1, model 2", 2, 0, 0x24160000, "1", Ids({{21, 22}, {33, 38}, {49, 53}})},
      {"Spot CCR/Output, CCR Config 3, model 64", 64, 0, 0x24160000, "3", {}},
      {"Spot CCR/Output, CCR Config 0, model 2", 2, 0, 0x24160000, "0", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseModel(c.model);
    // Set in every case, on or off, so that a 3D case cannot affect the configuration cases after
    // it.
    ThreeDMode = c.three_d;
    Show(c.page);
    if (c.ccr_config) {
      // The page has to ask for the configuration by itself before the test answers; a greying
      // that never asked would not be noticed otherwise.
      EXPECT_TRUE(Has(Sent(), std::string("read ") + kCcrConfig));
      Report(kCcrConfig, c.ccr_config);
    }
    // The complete list is compared, so a button greyed by mistake fails the case as much as one
    // left active.
    EXPECT_EQ(GreyedIds(), c.greyed);
    AllPageDisplayOn = 0;
  }
}

// Each Mask Adjust page of CCR2 is reached from its own jump key of the Primary CCR page, sets its
// own mask's items and leads to its own pattern selector.
TEST_F(Ccr, EachMaskAdjustPageOfCcr2WorksOnItsOwnMask) {
  struct Case {
    int32_t jump;  // the Primary CCR page's key
    uint32_t page, pattern_page;
    const char* mask;
  };
  // The page ids go in pairs: 1 and 2 are mask 1's adjust and pattern pages, 3 and 4 those of mask
  // 2. Mixing up the masks would show in the ids and in the item paths.
  const Case cases[] = {{52, 0x24220001, 0x24220002, "Mask 1 Adjust"}, {53, 0x24220003, 0x24220004, "Mask 2 Adjust"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    const std::string adjust = std::string("CCR@CCR2@Primary CCR@") + c.mask;
    Show(0x24220000);
    RequestedPageId = 0;
    Press(c.jump);
    EXPECT_EQ(RequestedPageId, c.page);
    Show(RequestedPageId);
    ASSERT_EQ(CurrentPageId, c.page);
    EXPECT_EQ(TitlePath(), adjust);
    EXPECT_TRUE(Has(Sent(), "add " + adjust + "@Mask Source"));

    Report(adjust + "@Mask Source", "Pattern");
    EXPECT_FALSE(Greyed(22));
    EXPECT_FALSE(Greyed(33));
    Press(19);
    EXPECT_TRUE(Has(Sent(), "put " + adjust + "@Mask Source#Box"));
    ASSERT_NE(KnobWithId(1), nullptr);
    // The knobs must have moved to the Box items by now, before the test reports the Box source
    // below.
    EXPECT_STREQ(KnobWithId(1)->path, (adjust + "@Mask Source@Box@Top").c_str());
    Report(adjust + "@Mask Source", "Box");
    EXPECT_TRUE(Greyed(22));
    EXPECT_TRUE(Greyed(33));
    EXPECT_TRUE(Greyed(37));

    // Key 22 leads to the pattern selector and is greyed while the source is Box, so the source
    // goes back to Pattern before the press.
    Report(adjust + "@Mask Source", "Pattern");
    RequestedPageId = 0;
    Press(22);
    EXPECT_EQ(RequestedPageId, c.pattern_page);
    Show(RequestedPageId);
    RequestedPageId = 0;
    EXPECT_TRUE(Has(Sent(), "add " + adjust + "@Mask Ptn Select@Pattern"));
  }
}

TEST_F(Ccr, KnobSetsAreChosenAtSelectionByTheModeAndTheMaskSource) {
  Model(2, true);
  Show(0x24150000);
  Report("CCR@CCR1@Luminance Process@Mode", "Tint");
  Press(36);
  ASSERT_EQ(BT_GetSelected(), 36);
  const std::string dark = "CCR@CCR1@Luminance Process@Lum Proc Adj@Dark@";
  // KnobWithId gives null for a knob that is not in the set. The ASSERT ends the test there
  // instead of letting the lines below follow a null pointer.
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_STREQ(KnobWithId(1)->label, "Luminance");
  EXPECT_STREQ(KnobWithId(1)->path, (dark + "Tint Lum").c_str());
  EXPECT_STREQ(KnobWithId(2)->label, "Saturation");
  EXPECT_STREQ(KnobWithId(2)->path, (dark + "Sat").c_str());
  EXPECT_STREQ(KnobWithId(3)->label, "Hue");
  EXPECT_STREQ(KnobWithId(3)->path, (dark + "Hue").c_str());
  // The hue range runs downwards, with the minimum above the maximum. Code that sorts the two or
  // expects minimum < maximum would break this knob.
  EXPECT_EQ(KnobWithId(3)->minimum, 359.99);
  EXPECT_EQ(KnobWithId(3)->maximum, 0);
  // Button 36 stays selected and is not pressed again: the new mode alone has to replace the knob
  // set.
  Report("CCR@CCR1@Luminance Process@Mode", "Color Modify");
  EXPECT_STREQ(KnobWithId(1)->path, (dark + "Col Lum").c_str());
  EXPECT_STREQ(KnobWithId(2)->label, "C Gain");
  EXPECT_STREQ(KnobWithId(2)->path, (dark + "C Gain").c_str());
  EXPECT_STREQ(KnobWithId(3)->label, "Hue Delay");
  EXPECT_STREQ(KnobWithId(3)->path, (dark + "Hue Delay").c_str());
  Report("CCR@CCR1@Luminance Process@Mode", "Y Modify");
  EXPECT_TRUE(Greyed(36));

  Show(0x24120000);
  // The source is reported ahead of the press, since the set is picked from it when the button is
  // selected.
  Report("CCR@CCR1@Primary CCR@Mask 1 Adjust@Mask Source", "Box");
  Sent();
  Press(49);
  EXPECT_TRUE(Has(Sent(), "put CCR@CCR1@Primary CCR@Primary Mask#Mask 1"));
  const std::string mask = "CCR@CCR1@Primary CCR@Primary Mask@Mask 1@";
  // For the Box source a knob's label is also the last part of its path, so one table serves both
  // checks.
  const char* const box[] = {"Top", "Left", "Right", "Bottom", "Soft"};
  for (int32_t k = 1; k <= 5; ++k) {
    ASSERT_NE(KnobWithId(k), nullptr) << k;
    EXPECT_STREQ(KnobWithId(k)->label, box[k - 1]);
    EXPECT_STREQ(KnobWithId(k)->path, (mask + "Box@" + box[k - 1]).c_str());
  }
  Report("CCR@CCR1@Primary CCR@Mask 1 Adjust@Mask Source", "Pattern");
  EXPECT_STREQ(KnobWithId(1)->path, (mask + "Pattern@Size").c_str());
  EXPECT_STREQ(KnobWithId(2)->path, (mask + "Pattern@Soft").c_str());
  // The Pattern set has a gap: knobs 1 and 2 are size and softness, 3 is empty, and 5 picks the
  // pattern from 1 to 24.
  EXPECT_EQ(KnobWithId(3), nullptr);
  ASSERT_NE(KnobWithId(5), nullptr);
  EXPECT_STREQ(KnobWithId(5)->label, "Pattern");
  EXPECT_STREQ(KnobWithId(5)->path, (mask + "Pattern@Pattern").c_str());
  EXPECT_EQ(KnobWithId(5)->minimum, 1);
  EXPECT_EQ(KnobWithId(5)->maximum, 24);

  // Sample Mark keeps its labels as the switcher spells them.
  Show(0x24160000);
  Press(35);
  EXPECT_STREQ(KnobWithId(1)->label, "Positoin H");
  EXPECT_STREQ(KnobWithId(2)->label, "Positoin V");
}

// The re-read groups, typed out line by line; clip: the section the clip pages' reads lie under.
std::vector<std::string> ReadsOf(const std::string& head, const std::vector<std::string>& tails) {
  std::vector<std::string> out;
  for (const std::string& t : tails) out.push_back("read " + head + t);
  return out;
}
// The first list changes slowest: Blue@Lum, Blue@Sat, Blue@Hue, then Cyan@Lum. Swapping the
// arguments would change both the paths and the order.
std::vector<std::string> Crossed(const std::vector<std::string>& firsts, const std::vector<std::string>& seconds) {
  std::vector<std::string> out;
  for (const std::string& f : firsts)
    for (const std::string& s : seconds) out.push_back(f + "@" + s);
  return out;
}
// Adds at the end of the first vector in place. The two must be different vectors, since insert
// does not accept a range from the vector it fills.
void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}
// Shared by Input Process, Out Proc and Outer Proc, whose groups have the same five items.
const std::vector<std::string> kGains = {"V Gain", "Y Gain", "C Gain", "Hue", "Black"};
std::vector<std::string> SecondaryReads(const std::string& ccr) {
  return ReadsOf("CCR@" + ccr + "@Secondary CCR@2nd CCR Adj@",
                 Crossed({"Blue", "Cyan", "Green", "Yellow", "Red", "Magenta"}, {"Lum", "Sat", "Hue"}));
}
// The section is passed in because it depends on the model: "RGB Clip" on its own page, "YUV
// Clip/RGB Clip" on the combined one. The rest of the path is the same.
std::vector<std::string> RgbClipReads(const std::string& ccr, const std::string& clip) {
  return ReadsOf("CCR@" + ccr + "@" + clip + "@RGB Clip Adjust@",
                 Crossed({"Dark", "White"}, {"All", "Red", "Green", "Blue"}));
}
std::vector<std::string> YuvClipReads(const std::string& ccr, const std::string& clip) {
  return ReadsOf("CCR@" + ccr + "@" + clip + "@YUV Clip Adjust@",
                 {"Luminance@White", "Luminance@Dark", "Chroma@U Posi", "Chroma@U Nega", "Chroma@V Posi",
                  "Chroma@V Nega"});
}
// One Unity key covers four sub-groups, and their order here is the order expected on the wire.
std::vector<std::string> SpotReads(const std::string& ccr) {
  const std::string spot = "CCR@" + ccr + "@Spot CCR/Output@";
  std::vector<std::string> out = ReadsOf(spot + "Spot CCR@Spot CCR@", {"Lum", "Sat", "Hue"});
  Append(out, ReadsOf(spot + "Auto@Sample Mark@", {"Pos H", "Pos V", "Size"}));
  Append(out, ReadsOf(spot + "Key Adjust@", {"Lum", "Sat", "Hue", "Gain"}));
  Append(out, ReadsOf(spot + "Window@", {"Lum", "Sat", "Hue"}));
  return out;
}
// All ten groups in the order the CCR Unity answer reads them.
std::vector<std::string> CcrUnityReads(const std::string& ccr, const std::string& rgb, const std::string& yuv) {
  const std::string c = "CCR@" + ccr + "@";
  // The total is 134: masks 2 * 7, mask adjusts 2 * 7, input gains 5, primary 16, secondary 18,
  // RGB clip 8, luminance 30, the two output groups 5 each, spot 13 and YUV clip 6.
  std::vector<std::string> out;
  // Box and Pattern items are read for both masks whatever the mask source is, all of mask 1
  // before mask 2.
  for (const char* mask : {"Mask 1", "Mask 2"}) {
    Append(out, ReadsOf(c + "Primary CCR@Primary Mask@" + mask + "@Box@", {"Top", "Left", "Right", "Bottom", "Soft"}));
    Append(out, ReadsOf(c + "Primary CCR@Primary Mask@" + mask + "@Pattern@", {"Size", "Soft"}));
  }
  for (const char* adjust : {"Mask 1 Adjust", "Mask 2 Adjust"})
    Append(out, ReadsOf(c + "Primary CCR@" + adjust + "@",
                        {"Position@Pos H", "Position@Pos V", "Multi@H Multi", "Multi@V Multi", "Aspect@Aspect",
                         "Rotation@Angle@Angle", "Rotation@Speed@Speed"}));
  Append(out, ReadsOf(c + "Input Process@Input Process@Input Process@", kGains));
  Append(out, ReadsOf(c + "Primary CCR@Primary CCR Adjust@",
                      Crossed({"Black", "White", "Gamma", "Knee"}, {"All", "Red", "Green", "Blue"})));
  Append(out, SecondaryReads(ccr));
  Append(out, RgbClipReads(ccr, rgb));
  const std::vector<std::string> bounds = {"Over B", "Mid B", "Dark Mid", "Under D"};
  Append(out, ReadsOf(c + "Luminance Process@Bound@Level@", bounds));
  Append(out, ReadsOf(c + "Luminance Process@Bound@Soft@", bounds));
  Append(out, ReadsOf(c + "Luminance Process@Mode@Y Modify@", {"White", "Black", "Y Lift", "Y Dark"}));
  Append(out, ReadsOf(c + "Luminance Process@Lum Proc Adj@",
                      Crossed({"Dark", "Mid", "Bright"}, {"Tint Lum", "Sat", "Hue", "Col Lum", "C Gain", "Hue Delay"})));
  Append(out, ReadsOf(c + "Spot CCR/Output@Out Proc@Out Proc@", kGains));
  Append(out, ReadsOf(c + "Spot CCR/Output@Outer Proc@Outer Proc@", kGains));
  Append(out, SpotReads(ccr));
  // The YUV clip group comes last, far from the RGB one, even when both lie under the same
  // combined section.
  Append(out, YuvClipReads(ccr, yuv));
  return out;
}

// The CCR group's Unity key of every page asks about the page's own corrector; Yes puts the Unity
// item under Input Process, waits, and reads the ten groups in their order.
TEST_F(Ccr, EveryPagesCcrUnityKeyAsksForItsCorrectorAndReadsEveryGroupInOrder) {
  struct Case {
    uint32_t page;
    int32_t model;
    const char* ccr;
  };
  const Case cases[] = {
      {0x24210000, 2, "CCR2"},   {0x24120000, 2, "CCR1"}, {0x24230000, 2, "CCR2"}, {0x24140000, 2, "CCR1"},
      {0x24250000, 2, "CCR2"},   {0x24160000, 2, "CCR1"}, {0x24270000, 2, "CCR2"}, {0x24170000, 512, "CCR1"},
      {0x24270000, 512, "CCR2"},
  };
  for (const Case& c : cases) {
    // The stream goes to hex for the page id and back to decimal, so that a failure names the
    // model in the form used in the table.
    SCOPED_TRACE(testing::Message() << std::hex << c.page << " model " << std::dec << c.model);
    UseModel(c.model);
    Show(c.page);
    // 512 is the one combining model in this table. A case for another such model needs this test
    // widened, or the wrong sections are expected.
    const bool combined = c.model == 512;
    ASSERT_EQ(Page_CurrentRecord()->id, combined ? c.page + 0x100 : c.page);
    Sent();
    clock_.ClearDelays();
    Press(18);
    ExpectPane("CCR", (std::string("This operation will cause ") + c.ccr + " data to be cleared.\n\nContinue?").c_str());
    TouchPaneKey(1);  // Yes
    Settle();
    std::vector<std::string> expected = {std::string("put CCR@") + c.ccr + "@Input Process@CCR@Unity#true"};
    Append(expected, CcrUnityReads(c.ccr, combined ? "YUV Clip/RGB Clip" : "RGB Clip",
                                   combined ? "YUV Clip/RGB Clip" : "YUV Clip"));
    EXPECT_EQ(PutsAndReads(), expected);
    // One wait of 500 on every page, whichever corrector is asked about.
    EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>{500});
  }
}

// The section Unity keys of Secondary CCR, Spot CCR and the combined clip page: the put under the
// page's section, the wait, and exactly the section's group.
TEST_F(Ccr, TheSecondarySpotAndCombinedClipUnityKeysReadTheirWholeGroup) {
  struct Case {
    uint32_t page;
    int32_t model;
    int32_t key;
    std::string put;
    std::vector<std::string> reads;
  };
  // The expected groups come from the same helpers as the full CCR Unity list, so a group changed
  // there changes both expectations together.
  const Case cases[] = {
      {0x24130000, 2, 20, "put CCR@CCR1@Secondary CCR@2nd CCR@Unity#true", SecondaryReads("CCR1")},
      {0x24260000, 2, 34, "put CCR@CCR2@Spot CCR/Output@Spot CCR@Unity#true", SpotReads("CCR2")},
      {0x24270000, 512, 20, "put CCR@CCR2@YUV Clip/RGB Clip@YUV Clip@Unity#true",
       YuvClipReads("CCR2", "YUV Clip/RGB Clip")},
      {0x24270000, 512, 22, "put CCR@CCR2@YUV Clip/RGB Clip@RGB Clip@Unity#true",
       RgbClipReads("CCR2", "YUV Clip/RGB Clip")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.put);
    UseModel(c.model);
    Show(c.page);
    Sent();
    clock_.ClearDelays();
    Press(c.key);
    std::vector<std::string> expected = {c.put};
    Append(expected, c.reads);
    EXPECT_EQ(PutsAndReads(), expected);
    // A section key waits 300 and opens no question, so the press alone is enough here.
    EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>{300});
  }
}

}  // namespace
