// The key pages through the page engine and the scripted server: the Type page's subscriptions,
// LOCAL buttons and jumps, the Key Position knobs, the layouts of the switcher models and the M/E
// split, and the Edge page's Zabton rule.
#include "pages/operation/me_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "tests/pages/operation/me_page_harness.h"

namespace {

using namespace me_test;

class MeKeyPages : public MePageTest {};

std::vector<std::string> FlagItems(const std::string& word, const std::string& key) {
  std::vector<std::string> out;
  for (const char* type : {"Luminance", "Linear", "Chroma", "Color Vector", "Wipe Pattern", "Key Wipe Pattern"}) {
    out.push_back(word + " " + key + "@Type@Clean Mode@" + type);
    out.push_back(word + " " + key + "@Type@Key Position@" + type);
  }
  return out;
}

// The page code's own lines of the flags: the last twelve, after those of the status boxes that
// show three of the Clean Mode flags.
std::vector<std::string> FlagLines(const std::vector<std::string>& sent, const std::string& word,
                                   const std::string& key) {
  std::vector<std::string> out;
  for (const std::string& l : sent)
    if (StartsWith(l, word + " " + key + "@Type@Clean Mode@") || StartsWith(l, word + " " + key + "@Type@Key Position@"))
      out.push_back(l);
  constexpr size_t kOwn = 12;
  if (out.size() > kOwn) out.erase(out.begin(), out.end() - kOwn);
  return out;
}

TEST_F(MeKeyPages, TypePageSubscribesTheFlagsOfEveryTypeAndPutsTheNegatedCleanMode) {
  ASSERT_EQ(Show(0x11110000), 0x11110000u);
  EXPECT_EQ(FlagLines(Sent(), "add", "M/E-1@Key1"), FlagItems("add", "M/E-1@Key1"));

  Push({"M/E-1@Key1@Type@Key Type#Luminance", "M/E-1@Key1@Type@Clean Mode@Luminance#false"});
  EXPECT_EQ(LocalPosts(), std::vector<std::string>{"LOCAL@M/E@Key@Type@Clean Mode#false"});
  Sent();
  Touch(150, 390);
  EXPECT_TRUE(Has(Sent(), "put M/E-1@Key1@Type@Clean Mode@Luminance#true"));

  // The first Key Position value ends the entry; from then on a key type lights both flags.
  Push({"M/E-1@Key1@Type@Clean Mode@Luminance#true", "M/E-1@Key1@Type@Key Position@Luminance#true"});
  LocalPosts();
  const int32_t clean_state = ButtonOf(33)->state;
  EXPECT_EQ(clean_state, BT_STATE_ON);
  Push("M/E-1@Key1@Type@Key Type#Sepia");
  EXPECT_TRUE(LocalPosts().empty());
  EXPECT_STREQ(MeKeyTypeNames[MeKeyTypeIndex], "Luminance");
  EXPECT_EQ(ButtonOf(33)->state, clean_state);
  Push("M/E-1@Key1@Type@Key Type#Linear");
  EXPECT_EQ(LocalPosts(), (std::vector<std::string>{"LOCAL@M/E@Key@Type@Clean Mode#false",
                                                    "LOCAL@M/E@Key@Type@Key Position#false"}));

  ASSERT_EQ(Show(0x11120000), 0x11120000u);
  EXPECT_EQ(FlagLines(Sent(), "remove", "M/E-1@Key1"), FlagItems("remove", "M/E-1@Key1"));
}

TEST_F(MeKeyPages, MpSideKeyPagesNeverTakeSub) {
  ASSERT_EQ(Show(0x15110000), 0x15110000u);
  const std::vector<std::string> sent = Sent();
  EXPECT_EQ(FlagLines(sent, "add", "M/E-1@Key5"), FlagItems("add", "M/E-1@Key5"));
  EXPECT_TRUE(Has(sent, "add M/E-1@Key5@Type@Key Type"));
  for (const std::string& l : sent) EXPECT_EQ(l.find(" SUB"), std::string::npos) << l;
  Touch(150, 300);
  EXPECT_TRUE(Has(Sent(), "put M/E-1@Key5@Type@Key Type#Luminance"));
}

TEST_F(MeKeyPages, PatternAndFillJumpsLandOnTheBankAndKeyOfThePage) {
  constexpr int32_t kUntouched = 7;
  struct Case {
    const char* what;
    const char* value;
    int32_t x, y;
    uint32_t page;
    int32_t side;
  } cases[] = {
      {"wipe pattern: the bank's main pattern page", "M/E-3@Key6@Type@Key Type#Wipe Pattern", 640, 390, 0x13510000,
       kUntouched},
      {"key wipe pattern", "M/E-3@Key6@Type@Key Type#Key Wipe Pattern", 640, 390, 0x17260002, kUntouched},
      {"luminance: the key source", "M/E-3@Key6@Type@Key Type#Luminance", 640, 390, 0x17210003, 1},
      {"key bus fill: the fill", "M/E-3@Key6@Type@Key Fill#Key Bus", 350, 480, 0x17210003, 0},
      {"matte fill", "M/E-3@Key6@Type@Key Fill#Matte", 350, 480, 0x17210002, kUntouched},
  };
  ASSERT_EQ(Show(0x17210000), 0x17210000u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Push(c.value);
    KeySignalSide = kUntouched;
    EXPECT_EQ(TouchAndRequest(c.x, c.y), c.page);
    EXPECT_EQ(KeySignalSide, c.side);
  }
  if constexpr (!build::FourMe) {
    ASSERT_EQ(Show(0x86310000), 0x86310000u);
    Push("M/E-5@Key7@Type@Key Type#Luminance");
    EXPECT_EQ(TouchAndRequest(640, 390), 0x86310003u);
  }
}

TEST_F(MeKeyPages, KeyPositionFirstTouchOnlySelectsAndBindsTheTypesKnobs) {
  ASSERT_EQ(Show(0x11110000), 0x11110000u);
  Push({"M/E-1@Key1@Type@Key Type#Luminance", "M/E-1@Key1@Type@Key Position@Luminance#true"});
  EXPECT_EQ(ButtonOf(35)->state, BT_STATE_ON);
  Sent();
  Touch(350, 390);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Starting(sent, "put ").empty()) << "the first touch only selects";
  EXPECT_EQ(BT_GetSelected(), 35);
  EXPECT_EQ(KnobLabels(), (std::vector<std::string>{"H Phase", "Left", "Right"}));
  for (const char* knob : {"H Phase", "Left", "Right"})
    EXPECT_TRUE(Has(sent, std::string("add M/E-1@Key1@Type@Key Position@") + knob + "@Luminance")) << knob;
  Touch(350, 390);
  EXPECT_TRUE(Has(Sent(), "put M/E-1@Key1@Type@Key Position@Luminance#false"));
}

// ---- Layouts of the switcher models ------------------------------------------------------------

TEST_F(MeKeyPages, TypePageLayoutFollowsTheModel) {
  for (int32_t model : {kCompact, 8}) {
    SCOPED_TRACE(model);
    const bool compact = model == kCompact;
    Model(model);
    ASSERT_EQ(Show(0x11110000), 0x11110000u);
    EXPECT_EQ(BT_GetInhibit(21), compact ? BT_HIDDEN : BT_RELEASED);
    const Button* b22 = ButtonOf(22);
    EXPECT_EQ(b22->x0, compact ? 504 : 602);
    EXPECT_EQ(b22->x1, compact ? 588 : 686);
    EXPECT_EQ(b22->y0, 272);
    EXPECT_EQ(b22->y1, 337);

    Push("M/E-1@Key1@Type@Key Type#Luminance");
    EXPECT_EQ(LabelOf(38), compact ? "Pattern\nSelect" : "Signal\nSelect");
    if (compact) { EXPECT_EQ(BT_GetInhibit(38), BT_GREYED); }
    Push("M/E-1@Key1@Type@Key Type#Wipe Pattern");
    EXPECT_EQ(LabelOf(38), "Pattern\nSelect");
    EXPECT_EQ(BT_GetInhibit(38), BT_RELEASED);

    Push("M/E-1@Key1@Type@Key Fill#Key Bus");
    EXPECT_EQ(LabelOf(51), compact ? "Matte\nAdjust" : "Signal\nSelect");
    if (compact) { EXPECT_EQ(BT_GetInhibit(51), BT_GREYED); }
    Push("M/E-1@Key1@Type@Key Fill#Matte");
    EXPECT_EQ(LabelOf(51), "Matte\nAdjust");
    EXPECT_EQ(BT_GetInhibit(51), BT_RELEASED);
    Push("M/E-1@Key1@Type@Key Fill#Neither");
    EXPECT_EQ(LabelOf(51), "Matte\nAdjust");
  }
}

TEST_F(MeKeyPages, CompactModelHidesAndRelabelsTheSubPages) {
  struct Case {
    const char* what;
    uint32_t page;
    std::vector<int32_t> hidden;
  } cases[] = {
      {"chroma adjust", 0x11110001, {22}},
      {"matte adjust", 0x11110002, {33, 34}},
      {"edge", 0x11120000, {36}},
      {"edge matte adjust of key 3", 0x11320001, {17, 18, 19, 20, 21}},
      {"edge matte adjust of key 1", 0x11120001, {}},
  };
  for (int32_t model : {kCompact, 8}) {
    Model(model);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " on " + std::to_string(model));
      ASSERT_EQ(Show(c.page), c.page);
      for (int32_t id : c.hidden) EXPECT_EQ(BT_GetInhibit(id), model == kCompact ? BT_HIDDEN : BT_RELEASED) << id;
    }
  }
  Model(kCompact);
  Show(0x11120000);
  EXPECT_EQ(LabelOf(37), "Edge Matte");
  EXPECT_EQ(CaptionOf(37), "");
  Show(0x11320001);
  EXPECT_EQ(LabelOf(22), "Pattern\nSelect");
  Show(0x11120001);
  EXPECT_EQ(LabelOf(22), "Mix Pattern\nSelect");
}

TEST_F(MeKeyPages, ModelsWithProcessedKeysTakeTheEdgeTableWithKeyDelay) {
  std::vector<int32_t> second = {64, 128, 512, kCompact, kSplit};
  for (int32_t model : {0, 8, 64, 128, 256, 512, 1024, 2048}) {
    if (model == 1024 && build::FourMe) continue;  // no such model in the four-M/E family
    SCOPED_TRACE(model);
    Model(model);
    const bool delay = std::find(second.begin(), second.end(), model) != second.end();
    ASSERT_EQ(Show(0x11120000), 0x11120000u);
    EXPECT_EQ(LabelOf(49), delay ? "Key Delay\nMode" : "Key Drop");
    EXPECT_EQ(ButtonOf(50) != nullptr, !delay);
    if (delay) { EXPECT_EQ(TouchAndRequest(150, 480), 0x11120004u); }
  }
}

TEST_F(MeKeyPages, SplitModelInhibitsTheUtilityBusOfTheBanksItTakes) {
  struct Case {
    int32_t split;
    uint32_t edge, sub_mask;
    bool inhibited;
  } cases[] = {
      {3, 0x12120000, 0x12140000, true},  {3, 0x11120000, 0x11140000, false},
      {4, 0x12120000, 0x12140000, true},  {4, 0x13120000, 0x13140000, true},
      {1, 0x12120000, 0x12140000, false},
  };
  Model(kSplit);
  for (const Case& c : cases) {
    // swmenu4's model 2048 has no M/E-3 and no Sub Mask pages.
    if (build::FourMe && (c.edge >> 24) == 0x13) continue;
    SCOPED_TRACE(std::to_string(c.split) + " " + std::to_string(c.edge >> 24));
    MeSplitConfig.mode = c.split;
    ASSERT_EQ(Show(c.edge), c.edge);
    // swmenu4's split model is its compact one too, which hides the button.
    EXPECT_EQ(BT_GetInhibit(36), build::FourMe ? BT_HIDDEN : c.inhibited ? BT_GREYED : BT_RELEASED);
    if (build::FourMe) continue;
    ASSERT_EQ(Show(c.sub_mask), c.sub_mask);
    EXPECT_EQ(BT_GetInhibit(20), c.inhibited ? BT_GREYED : BT_RELEASED);
    Push("M/E-2@Key1@Sub Mask@Mask Source#Wipe");
    EXPECT_EQ(BT_GetInhibit(20), c.inhibited ? BT_GREYED : BT_RELEASED);
  }
}

TEST_F(MeKeyPages, FineKeyHoldsZabtonUntilFineKeyAndEmbossAreBothOff) {
  for (int32_t model : {kCompact, 8}) {
    SCOPED_TRACE(model);
    // swmenu4 holds Zabton on every model; swmenu5 on the compact one only.
    const bool rule = build::FourMe || model == kCompact;
    Model(model);
    ASSERT_EQ(Show(0x11120000), 0x11120000u);
    Push("M/E-1@Key1@Edge@Edge#Border");
    Sent();
    Push("M/E-1@Key1@Edge@Fine Key#true");
    EXPECT_EQ(BT_GetInhibit(53), rule ? BT_GREYED : BT_RELEASED);
    EXPECT_EQ(Has(Sent(), "put M/E-1@Key1@Edge@Zabton#false"), build::FourMe);
    Push({"M/E-1@Key1@Edge@Edge#Emboss", "M/E-1@Key1@Edge@Fine Key#false"});
    // Emboss greys Zabton by the button's own condition as well.
    EXPECT_EQ(BT_GetInhibit(53), BT_GREYED);
    Push("M/E-1@Key1@Edge@Edge#Border");
    EXPECT_EQ(BT_GetInhibit(53), BT_RELEASED);
  }
}

}  // namespace
