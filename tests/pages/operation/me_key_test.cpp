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

// The fixture adds no state of its own, so the tests work on what MePageTest and me_test supply.
// Show gives back the page id now shown, and a test goes on only if that is the id it asked for.
// In these ids the second hex digit is the bank and the third the key: 0x12310000 is M/E-2 Key3. A
// bank digit of 5 to 8 means the same banks with keys from 5 up, so 0x17210000 is M/E-3 Key6.
class MeKeyPages : public MePageTest {};

// Builds the twelve expected lines, two flags for each of six key types. The order matters because
// the tests compare whole vectors: Clean Mode comes before Key Position within a type, so the list
// starts with "add M/E-1@Key1@Type@Clean Mode@Luminance" and then the Key Position line of
// Luminance.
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
  // Both flags are matched by prefix and kept in the order they were sent, so a line sent in the
  // wrong place fails the comparison just as a missing one does.
  std::vector<std::string> out;
  for (const std::string& l : sent)
    if (StartsWith(l, word + " " + key + "@Type@Clean Mode@") || StartsWith(l, word + " " + key + "@Type@Key Position@"))
      out.push_back(l);
  // Six key types times two flags; this has to change together with the type list in FlagItems.
  constexpr size_t kOwn = 12;
  // With three status box lines in front there are 15 matches and the first three are dropped. The
  // size check is needed because with fewer than twelve matches the end iterator would step back
  // past the beginning; a short list is returned as it is and then fails the comparison.
  if (out.size() > kOwn) out.erase(out.begin(), out.end() - kOwn);
  return out;
}

// Follows one page visit in order: the subscriptions on entry, the values coming in, the touch
// that answers them, a change of key type, and the unsubscription on leaving. The later steps
// depend on the values pushed by the earlier ones.
TEST_F(MeKeyPages, TypePageSubscribesTheFlagsOfEveryTypeAndPutsTheNegatedCleanMode) {
  ASSERT_EQ(Show(0x11110000), 0x11110000u);
  // Sent hands over the lines since the last call and empties the log, so this check also uses up
  // the entry's traffic.
  EXPECT_EQ(FlagLines(Sent(), "add", "M/E-1@Key1"), FlagItems("add", "M/E-1@Key1"));

  // Only the flag of the key type in use counts. Luminance is set and its Clean Mode is false, so
  // one LOCAL line with false is posted and nothing yet for Key Position.
  Push({"M/E-1@Key1@Type@Key Type#Luminance", "M/E-1@Key1@Type@Clean Mode@Luminance#false"});
  EXPECT_EQ(LocalPosts(), std::vector<std::string>{"LOCAL@M/E@Key@Type@Clean Mode#false"});
  // Empties the log so that the put looked for next can come only from the touch.
  Sent();
  // The point lies on button 33, Clean Mode. The server's value is false, so the touch has to send
  // true.
  Touch(150, 390);
  EXPECT_TRUE(Has(Sent(), "put M/E-1@Key1@Type@Clean Mode@Luminance#true"));

  // The first Key Position value ends the entry; from then on a key type lights both flags.
  Push({"M/E-1@Key1@Type@Clean Mode@Luminance#true", "M/E-1@Key1@Type@Key Position@Luminance#true"});
  // Discards the posts of the two values, so that the empty list expected after the unknown key
  // type means that this value posted nothing.
  LocalPosts();
  // Remembered before the unknown key type arrives, to show that the button does not change with
  // it.
  const int32_t clean_state = ButtonOf(33)->state;
  EXPECT_EQ(clean_state, BT_STATE_ON);
  // A key type outside the known names is ignored as a whole: no LOCAL line, the type index still
  // on Luminance, and the lamp of button 33 as before.
  Push("M/E-1@Key1@Type@Key Type#Sepia");
  EXPECT_TRUE(LocalPosts().empty());
  EXPECT_STREQ(MeKeyTypeNames[MeKeyTypeIndex], "Luminance");
  EXPECT_EQ(ButtonOf(33)->state, clean_state);
  // No flag value for Linear has been pushed, so both flags come out as false although those of
  // Luminance are true. The lamps therefore follow the new type and do not keep the old one's
  // state.
  Push("M/E-1@Key1@Type@Key Type#Linear");
  EXPECT_EQ(LocalPosts(), (std::vector<std::string>{"LOCAL@M/E@Key@Type@Clean Mode#false",
                                                    "LOCAL@M/E@Key@Type@Key Position#false"}));

  // Going to the Edge page has to take back the same twelve subscriptions in the same order as
  // they were added.
  ASSERT_EQ(Show(0x11120000), 0x11120000u);
  EXPECT_EQ(FlagLines(Sent(), "remove", "M/E-1@Key1"), FlagItems("remove", "M/E-1@Key1"));
}

// Page 0x15110000 stands for M/E-1 Key5: the bank digit 5 is bank 1 on the second side, and key
// digit 1 becomes key 5. Subscriptions and puts must both use that name.
TEST_F(MeKeyPages, MpSideKeyPagesNeverTakeSub) {
  ASSERT_EQ(Show(0x15110000), 0x15110000u);
  const std::vector<std::string> sent = Sent();
  EXPECT_EQ(FlagLines(sent, "add", "M/E-1@Key5"), FlagItems("add", "M/E-1@Key5"));
  EXPECT_TRUE(Has(sent, "add M/E-1@Key5@Type@Key Type"));
  // Looks through the whole entry traffic, not just the flag lines, and prints the offending line
  // on failure.
  for (const std::string& l : sent) EXPECT_EQ(l.find(" SUB"), std::string::npos) << l;
  Touch(150, 300);
  EXPECT_TRUE(Has(Sent(), "put M/E-1@Key5@Type@Key Type#Luminance"));
}

// Each row pushes one value, touches one button and checks two results: the page asked for and
// what the jump did to KeySignalSide.
TEST_F(MeKeyPages, PatternAndFillJumpsLandOnTheBankAndKeyOfThePage) {
  // Differs from 0 and 1, the sides that the jumps set, so a jump that leaves KeySignalSide alone
  // can be told from one that writes a side.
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
  // The page is shown once for all rows, so pushed values add up: the two fill rows run with the
  // key type still at Luminance from the row before.
  ASSERT_EQ(Show(0x17210000), 0x17210000u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Push(c.value);
    // Set again before each touch, since the row before may have written a side.
    KeySignalSide = kUntouched;
    EXPECT_EQ(TouchAndRequest(c.x, c.y), c.page);
    EXPECT_EQ(KeySignalSide, c.side);
  }
  // The M/E-5 case is left to the builds outside the four-M/E family. Bank digits there start with
  // 8: 0x86310000 is M/E-5 Key7, and the jump keeps the upper half and changes only the page
  // number, giving 0x86310003.
  if constexpr (!build::FourMe) {
    ASSERT_EQ(Show(0x86310000), 0x86310000u);
    Push("M/E-5@Key7@Type@Key Type#Luminance");
    EXPECT_EQ(TouchAndRequest(640, 390), 0x86310003u);
  }
}

// Button 35 needs two touches when its flag is already on: the first selects it and brings the
// knobs, the second switches the flag off. In the button table test below the flag starts as
// false, and there the one touch already sends true.
TEST_F(MeKeyPages, KeyPositionFirstTouchOnlySelectsAndBindsTheTypesKnobs) {
  ASSERT_EQ(Show(0x11110000), 0x11110000u);
  Push({"M/E-1@Key1@Type@Key Type#Luminance", "M/E-1@Key1@Type@Key Position@Luminance#true"});
  EXPECT_EQ(ButtonOf(35)->state, BT_STATE_ON);
  // Drops the traffic of entry and values, so the add and put lines checked next belong to the
  // touch.
  Sent();
  Touch(350, 390);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Starting(sent, "put ").empty()) << "the first touch only selects";
  EXPECT_EQ(BT_GetSelected(), 35);
  // The knob items end in the key type in use, so they can be bound only once that type is known;
  // hence the type is pushed before the touch.
  EXPECT_EQ(KnobLabels(), (std::vector<std::string>{"H Phase", "Left", "Right"}));
  for (const char* knob : {"H Phase", "Left", "Right"})
    EXPECT_TRUE(Has(sent, std::string("add M/E-1@Key1@Type@Key Position@") + knob + "@Luminance")) << knob;
  // The flag was pushed as true, so the second touch sends its negation, false.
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
    // Button 21 is Wipe Pattern. The compact model hides it and moves button 22 into its place:
    // the left edge goes from 602 to 504, one column of 98, and the width stays 84.
    EXPECT_EQ(BT_GetInhibit(21), compact ? BT_HIDDEN : BT_RELEASED);
    const Button* b22 = ButtonOf(22);
    EXPECT_EQ(b22->x0, compact ? 504 : 602);
    EXPECT_EQ(b22->x1, compact ? 588 : 686);
    EXPECT_EQ(b22->y0, 272);
    EXPECT_EQ(b22->y1, 337);

    Push("M/E-1@Key1@Type@Key Type#Luminance");
    // On model 8 button 38 changes its label with the key type, because it leads to the signal or
    // to the pattern. The compact model keeps the pattern label and greys the button while the
    // type has no pattern.
    EXPECT_EQ(LabelOf(38), compact ? "Pattern\nSelect" : "Signal\nSelect");
    if (compact) { EXPECT_EQ(BT_GetInhibit(38), BT_GREYED); }
    Push("M/E-1@Key1@Type@Key Type#Wipe Pattern");
    EXPECT_EQ(LabelOf(38), "Pattern\nSelect");
    EXPECT_EQ(BT_GetInhibit(38), BT_RELEASED);

    Push("M/E-1@Key1@Type@Key Fill#Key Bus");
    // The fill button follows the same scheme: model 8 relabels it for Key Bus, the compact model
    // keeps "Matte\nAdjust" and greys it until the fill is Matte.
    EXPECT_EQ(LabelOf(51), compact ? "Matte\nAdjust" : "Signal\nSelect");
    if (compact) { EXPECT_EQ(BT_GetInhibit(51), BT_GREYED); }
    Push("M/E-1@Key1@Type@Key Fill#Matte");
    EXPECT_EQ(LabelOf(51), "Matte\nAdjust");
    EXPECT_EQ(BT_GetInhibit(51), BT_RELEASED);
    // A fill that is neither Key Bus nor Matte gets the matte label on both models.
    Push("M/E-1@Key1@Type@Key Fill#Neither");
    EXPECT_EQ(LabelOf(51), "Matte\nAdjust");
  }
}

// The ids listed in a row must be hidden on the compact model and released on model 8, so each row
// is checked in both directions. The Edge Matte page depends on the key too: key 3 loses buttons
// 17 to 21, while key 1 has an empty list and only has to be shown.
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
  // The loop ends on model 8, so the compact model has to be set again before the labels are read.
  Model(kCompact);
  Show(0x11120000);
  EXPECT_EQ(LabelOf(37), "Edge Matte");
  EXPECT_EQ(CaptionOf(37), "");
  Show(0x11320001);
  // Same page and same button, but the label depends on the key: "Pattern\nSelect" on key 3, where
  // the buttons before it are hidden, and "Mix Pattern\nSelect" on key 1.
  EXPECT_EQ(LabelOf(22), "Pattern\nSelect");
  Show(0x11120001);
  EXPECT_EQ(LabelOf(22), "Mix Pattern\nSelect");
}

TEST_F(MeKeyPages, ModelsWithProcessedKeysTakeTheEdgeTableWithKeyDelay) {
  // Models expected to have the key delay table. The two constants are listed next to the plain
  // numbers because their values depend on the build, and a repeated entry does no harm to the
  // search.
  std::vector<int32_t> second = {64, 128, 512, kCompact, kSplit};
  for (int32_t model : {0, 8, 64, 128, 256, 512, 1024, 2048}) {
    if (model == 1024 && build::FourMe) continue;  // no such model in the four-M/E family
    SCOPED_TRACE(model);
    Model(model);
    const bool delay = std::find(second.begin(), second.end(), model) != second.end();
    ASSERT_EQ(Show(0x11120000), 0x11120000u);
    EXPECT_EQ(LabelOf(49), delay ? "Key Delay\nMode" : "Key Drop");
    // The two tables differ in buttons 49 and 50: with key delay, 49 opens page 0x11120004 and 50
    // does not exist, which ButtonOf reports as null.
    EXPECT_EQ(ButtonOf(50) != nullptr, !delay);
    if (delay) { EXPECT_EQ(TouchAndRequest(150, 480), 0x11120004u); }
  }
}

// The rows tie the split mode to the banks it takes: mode 3 takes M/E-2 but leaves M/E-1, mode 4
// takes M/E-2 and M/E-3, and mode 1 leaves M/E-2 alone. The Utility1 Bus buttons are 36 on the
// Edge page and 20 on Sub Mask.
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
    // Set before the page is shown, so that the page comes up with the split already in force.
    MeSplitConfig.mode = c.split;
    ASSERT_EQ(Show(c.edge), c.edge);
    // swmenu4's split model is its compact one too, which hides the button.
    EXPECT_EQ(BT_GetInhibit(36), build::FourMe ? BT_HIDDEN : c.inhibited ? BT_GREYED : BT_RELEASED);
    if (build::FourMe) continue;
    ASSERT_EQ(Show(c.sub_mask), c.sub_mask);
    EXPECT_EQ(BT_GetInhibit(20), c.inhibited ? BT_GREYED : BT_RELEASED);
    // A mask type releases the mask buttons by their own condition; the next mask source takes the
    // bank's utility bus away again.
    Push({"M/E-2@Key1@Sub Mask@Mask Type#Key Mask", "M/E-2@Key1@Sub Mask@Mask Source#Wipe"});
    // The same result as before the push is expected: the inhibit must survive an update that
    // would otherwise release the button.
    EXPECT_EQ(BT_GetInhibit(20), c.inhibited ? BT_GREYED : BT_RELEASED);
  }
}

// Walks through the combinations in order: Fine Key alone, Fine Key repeated, Emboss alone, and
// neither. Button 53, Zabton, is released on both models only at the last step.
TEST_F(MeKeyPages, FineKeyHoldsZabtonUntilFineKeyAndEmbossAreBothOff) {
  for (int32_t model : {kCompact, 8}) {
    SCOPED_TRACE(model);
    // swmenu4 holds Zabton on every model; swmenu5 on the compact one only.
    const bool rule = build::FourMe || model == kCompact;
    Model(model);
    ASSERT_EQ(Show(0x11120000), 0x11120000u);
    // Starts from an edge other than Emboss, so that any greying in the next step comes from Fine
    // Key.
    Push("M/E-1@Key1@Edge@Edge#Border");
    Sent();
    Push("M/E-1@Key1@Edge@Fine Key#true");
    EXPECT_EQ(BT_GetInhibit(53), rule ? BT_GREYED : BT_RELEASED);
    // Greying and switching off are separate: swmenu4 also sends false for Zabton, while swmenu5
    // on the compact model only greys the button.
    EXPECT_EQ(Has(Sent(), "put M/E-1@Key1@Edge@Zabton#false"), build::FourMe);
    // Only the change to true takes the zabton off: a repeated true sends nothing.
    Push("M/E-1@Key1@Edge@Fine Key#true");
    EXPECT_FALSE(Has(Sent(), "put M/E-1@Key1@Edge@Zabton#false"));
    Push({"M/E-1@Key1@Edge@Edge#Emboss", "M/E-1@Key1@Edge@Fine Key#false"});
    // Emboss greys Zabton by the button's own condition as well.
    EXPECT_EQ(BT_GetInhibit(53), BT_GREYED);
    // Emboss was pushed before Fine Key went off, so this is the first moment with both off, and
    // the button has to come free.
    Push("M/E-1@Key1@Edge@Edge#Border");
    EXPECT_EQ(BT_GetInhibit(53), BT_RELEASED);
  }
}

// ---- Button and knob tables ---------------------------------------------------------------------

// Every button of every key page, touched once on M/E-2 Key3 after the values that the page code
// decides by: the line it sends or the page it asks for, and its knobs. Ranges and items that the
// knob tables leave to the server are not looked at; the edge widths are the special knobs'.
TEST_F(MeKeyPages, EveryButtonSendsItsItemAndBringsItsKnobs) {
  // Goes with the knobs that count in whole steps, such as Filter from 1 to 9 or Pattern from 1 to
  // 24.
  constexpr uint32_t kInt = 16;
  // The prefix has to name the same bank and key as the page ids below: 0x1231 and 0x1232 are
  // M/E-2 Key3.
  const std::string key = "M/E-2@Key3@";
  const std::string type = key + "Type@", chroma = key + "Type@Chroma Adjust@", matte = key + "Type@Matte Adjust@";
  const std::string edge = key + "Edge@", edge_matte = key + "Edge@Matte Adjust@", zabton = key + "Edge@Zabton Adjust@";
  // swmenu4 has Sub Mask pages on M/E-3 and M/E-4 only.
  const std::string mask = "M/E-3@Key3@Sub Mask@";
  // Wants knobs by label alone: the item stays empty and is not compared.
  const auto any = [](std::initializer_list<const char*> labels) {
    std::vector<KnobWant> out;
    for (const char* l : labels) out.push_back({l, ""});
    return out;
  };
  // The three colour knobs share one path, so "...@Flat Color" gives "...@Flat Color@Luminance",
  // then Saturation and Hue.
  const auto colour = [](const std::string& p) {
    return std::vector<KnobWant>{{"Luminance", p + "@Luminance"}, {"Saturation", p + "@Saturation"}, {"Hue", p + "@Hue"}};
  };
  // A row holds the button, the line it sends, the page it asks for, and its knobs; an empty line
  // or page 0 means none. The results rest on the values pushed for this page: the flags are
  // false, so 33 and 35 send true, and with Luminance and Key Bus both 38 and 51 lead to the
  // signal page 0x12310003.
  const std::vector<ButtonWant> type_rows = {
      // Luminance is the type on air: its touch only selects it.
      {17, "", 0,
       {{"Clip", type + "Key Type@Luminance@Clip", 109.59, -7.31},
        {"Gain", type + "Key Type@Luminance@Gain", -100, 100},
        {"Density", type + "Key Type@Luminance@Density", 0, 100},
        {"Filter", type + "Key Type@Luminance@Filter", 1, 9, kInt}}},
      {18, Put(type + "Key Type", "Linear"), 0,
       {{"Clip", type + "Key Type@Linear@Clip", 109.59, -7.31},
        {"Gain", type + "Key Type@Linear@Gain", -100, 100},
        {"Density", type + "Key Type@Linear@Density", 0, 100},
        {"Filter", type + "Key Type@Linear@Filter", 1, 9, kInt}}},
      {19, Put(type + "Key Type", "Chroma"), 0, {{"Density", type + "Key Type@Chroma@Density", 0, 100}}},
      {20, Put(type + "Key Type", "Color Vector"), 0,
       {{"Y Clip", type + "Key Type@Color Vector@Y Clip", 109.59, -7.31},
        {"Y Gain", type + "Key Type@Color Vector@Y Gain", -100, 100},
        {"C Clip", type + "Key Type@Color Vector@C Clip", 100, 0},
        {"C Gain", type + "Key Type@Color Vector@C Gain", -100, 100},
        {"Density", type + "Key Type@Color Vector@Density", 0, 100},
        {"Y Filter", type + "Key Type@Color Vector@Y Filter", 1, 9, kInt, 0x11},
        {"C Filter", type + "Key Type@Color Vector@C Filter", 1, 9, kInt, 0x12}}},
      {21, Put(type + "Key Type", "Wipe Pattern"), 0,
       {{"Size", type + "Key Type@Wipe Pattern@Size", 0, 100},
        {"Soft", type + "Key Type@Wipe Pattern@Soft", 0, 100},
        {"Density", type + "Key Type@Wipe Pattern@Density", 0, 100}}},
      {22, Put(type + "Key Type", "Key Wipe Pattern"), 0,
       {{"Size", type + "Key Type@Key Wipe Pattern@Size", 0, 100},
        {"Soft", type + "Key Type@Key Wipe Pattern@Soft", 0, 100},
        {"Density", type + "Key Type@Key Wipe Pattern@Density", 0, 100}}},
      {33, Put(type + "Clean Mode@Luminance", "true"), 0, {}},
      {34, Put(type + "Key Invert", "true"), 0, {}},
      {35, Put(type + "Key Position@Luminance", "true"), 0,
       {{"H Phase", type + "Key Position@H Phase@Luminance", -4, 4},
        {"Left", type + "Key Position@Left@Luminance", -4, 4},
        {"Right", type + "Key Position@Right@Luminance", -4, 4}}},
      // Chroma Adjust is grey while the key type is not Chroma.
      {36, "", 0, {}},
      {37, "", 0x12730000, {}},
      {38, "", 0x12310003, {}},
      {49, Put(type + "Key Fill", "Key Bus"), 0, {}},
      {50, Put(type + "Key Fill", "Matte"), 0,
       {{"Luminance", type + "Key Fill@Matte@Luminance", 0, 100},
        {"Saturation", type + "Key Fill@Matte@Saturation", 0, 100},
        {"Hue", type + "Key Fill@Matte@Hue", 359.99, 0}}},
      {51, "", 0x12310003, {}},
      {52, Put(type + "Key Source", "Self"), 0, {}},
      {53, Put(type + "Key Source", "Auto Select"), 0, {}},
      {54, Put(type + "Key Source", "Split"), 0, {}},
  };
  // No values are pushed for this page, so the switches are expected to send true from their
  // initial state. Knobs given without limits are compared by label and item only. Key Position
  // runs from -3 to 3 here, not from -4 to 4 as on the Type page.
  const std::vector<ButtonWant> chroma_rows = {
      {17, Put(chroma + "Auto@Sample Mark", "true"), 0,
       {{"Position H", chroma + "Auto@Sample Mark@H Position", -100, 100},
        {"Position V", chroma + "Auto@Sample Mark@V Position", -100, 100},
        {"Size", chroma + "Auto@Sample Mark@Size", 1, 100}}},
      {18, Put(chroma + "Auto@Auto Start", "true"), 0, {}},
      {19, Put(chroma + "Key Active", "true"), 0,
       {{"Clip", chroma + "Key Active@Clip"}, {"Gain", chroma + "Key Active@Gain"}, {"Hue", chroma + "Key Active@Hue"},
        {"Density", chroma + "Key Active@Density"}, {"Filter", chroma + "Key Active@Filter"}}},
      {20, Put(chroma + "Window", "true"), 0,
       {{"Crop", chroma + "Window@Crop", 100, 0}, {"Angle", chroma + "Window@Angle", 180, 0}}},
      {21, Put(chroma + "Y Balance", "true"), 0,
       {{"Clip", chroma + "Y Balance@Clip"}, {"Gain", chroma + "Y Balance@Gain"},
        {"Luminance", chroma + "Y Balance@Luminance"}}},
      {22, Put(chroma + "Shadow", "true"), 0,
       {{"Luminance", chroma + "Shadow@Luminance"}, {"Gain", chroma + "Shadow@Gain"},
        {"Density", chroma + "Shadow@Density"}, {"Soft", chroma + "Shadow@Soft"}}},
      {33, Put(chroma + "Color Cancel@Color Cancel", "true"), 0,
       {{"Luminance", chroma + "Color Cancel@Color Cancel@Luminance"},
        {"Saturation", chroma + "Color Cancel@Color Cancel@Saturation"},
        {"Hue", chroma + "Color Cancel@Color Cancel@Hue"},
        {"Filter", chroma + "Color Cancel@Color Cancel@Filter"}}},
      {34, Put(chroma + "Color Cancel@Cancel Key", "true"), 0, {}},
      {35, Put(chroma + "Color Cancel@Key Position", "true"), 0,
       {{"H Phase", chroma + "Color Cancel@Key Position@H Phase", -3, 3},
        {"Left", chroma + "Color Cancel@Key Position@Left", -3, 3},
        {"Right", chroma + "Color Cancel@Key Position@Right", -3, 3}}},
      {36, Put(chroma + "Color Cancel@Window", "true"), 0, {}},
      {37, kAnyPut, 0, {}},
      {38, Put(chroma + "FRGD CCR", "true"), 0,
       {{"Video Gain", chroma + "FRGD CCR@Video Gain", -100, 100},
        {"Y Gain", chroma + "FRGD CCR@Y Gain", -100, 100},
        {"C Gain", chroma + "FRGD CCR@C Gain", -100, 100},
        {"Hue", chroma + "FRGD CCR@Hue", -180, 180}}},
      {49, Put(chroma + "Mix Mode", "Normal Mix"), 0, {}},
      {50, Put(chroma + "Mix Mode", "Additive Mix"), 0, {}},
      {51, Put(chroma + "Plane", "true"), 0, {{"Luminance", chroma + "Plane@Luminance"}}},
  };
  // Buttons 35 and 36 lead to the Key Wipe pages because the page's values set Mix Pattern to Key
  // Wipe; another pattern would change both targets.
  const std::vector<ButtonWant> matte_rows = {
      {17, Put(matte + "Fill Matte", "Flat Color"), 0, colour(matte + "Fill Matte@Flat Color")},
      {18, Put(matte + "Fill Matte", "Mix Color"), 0, any({"Size", "Soft"})},
      {19, Put(matte + "Color Invert", "true"), 0, {}},
      {20, "", 0, any({"Luminance", "Saturation", "Hue"})},
      {21, "", 0, any({"Luminance", "Saturation", "Hue"})},
      {33, Put(matte + "Mix Pattern", "Key Wipe"), 0, {}},
      {34, Put(matte + "Mix Pattern", "Edge Pattern"), 0, {}},
      {35, "", 0x12360002, {}},
      {36, "", 0x12360001, {}},
  };
  // The two Edge tables share all rows but those of buttons 49 and 50, so the caller passes the
  // row for 49 and a list that holds the row for 50 or is empty.
  const auto edge_rows = [&](const ButtonWant& key_drop, const std::vector<ButtonWant>& more) {
    std::vector<ButtonWant> rows = {
        {17, Put(edge + "Edge", "Normal"), 0, {}},
        {18, Put(edge + "Edge", "Border"), 0, {}, true},
        {19, Put(edge + "Edge", "Drop Border"), 0, {}, true},
        {20, Put(edge + "Edge", "Shadow"), 0, {}, true},
        {21, Put(edge + "Edge", "Outline"), 0, {}, true},
        {22, Put(edge + "Edge", "Emboss"), 0,
         {{"Width", edge + "Edge@Emboss@Width", 0, 4}, {"Position", edge + "Edge@Emboss@Position", 359.99, 0},
          {"Density", edge + "Edge@Emboss@Density"}}},
        {33, Put(edge + "Soft Edge", "true"), 0, any({"Soft"})},
        {34, Put(edge + "Separate Edge", "true"), 0, {}},
        {35, Put(edge + "Fine Key", "true"), 0,
         {{"Top", edge + "Fine Key@Top", -2, 2}, {"Left", edge + "Fine Key@Left", -2, 2},
          {"Right", edge + "Fine Key@Right", -2, 2}, {"Bottom", edge + "Fine Key@Bottom", -2, 2},
          {"H Phase", edge + "Fine Key@H Phase", -2, 2, 2, 0x11}, {"V Phase", edge + "Fine Key@V Phase", -2, 2, 2, 0x12}}},
        {36, Put(edge + "Edge Fill", "Utility1 Bus"), 0, {}},
        {37, Put(edge + "Edge Fill", "Matte"), 0, {}},
        {38, "", 0x12320001, {}},
        key_drop,
        {51, "", 0, colour(edge + "Emboss@Matte1")},
        {52, "", 0, colour(edge + "Emboss@Matte2")},
        {53, Put(edge + "Zabton", "true"), 0, any({"Size", "Soft", "Density"})},
        {54, "", 0x12320003, {}},
    };
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  };
  // Buttons with an empty line only bring their knobs. Aspect, Angle and Speed are checked by
  // label and range, without the item.
  const std::vector<ButtonWant> edge_matte_rows = {
      {17, Put(edge_matte + "Edge Matte", "Flat Color"), 0, any({"Luminance", "Saturation", "Hue"})},
      {18, Put(edge_matte + "Edge Matte", "Mix Color"), 0,
       {{"Size", ""}, {"Soft", ""}, {"Pattern", edge_matte + "Edge Matte@Mix Color@Pattern", 1, 24, kInt}}},
      {19, Put(edge_matte + "Color Invert", "true"), 0, {}},
      {20, "", 0, any({"Luminance", "Saturation", "Hue"})},
      {21, "", 0, any({"Luminance", "Saturation", "Hue"})},
      {22, "", 0x12320002, {}},
      {33, "", 0,
       {{"H Position", edge_matte + "Position@H Position", -200, 200},
        {"V Position", edge_matte + "Position@V Position", -200, 200}}},
      {34, "", 0,
       {{"H Multi", edge_matte + "Multi@H Multi", 1, 63, kInt},
        {"V Multi", edge_matte + "Multi@V Multi", 1, 63, kInt},
        {"Invert Type", edge_matte + "Multi@Invert Type", 1, 4, kInt}}},
      {35, "", 0, {{"Aspect", "", -100, 100}}},
      {36, Put(edge_matte + "Rotation", "Angle"), 0, {{"Angle", "", -100, 100}}},
      {37, Put(edge_matte + "Rotation", "Speed"), 0, {{"Speed", "", -100, 100}}},
  };
  // As on Matte Adjust, the targets of 21 and 22 hold for Key Wipe, which is pushed before the
  // buttons are touched.
  const std::vector<ButtonWant> zabton_rows = {
      {17, Put(zabton + "Zabton Pattern", "Key Wipe"), 0, {}},
      {18, Put(zabton + "Zabton Pattern", "Edge Pattern"), 0, {}},
      {19, Put(zabton + "Zabton Pattern", "Mask Pattern"), 0, {}},
      {20, "", 0, any({"Luminance", "Saturation", "Hue", "Density"})},
      {21, "", 0x12360002, {}},
      {22, "", 0x12360001, {}},
  };
  // Button 22 leaves the key pages for 0x13510000, the main pattern page of bank 3, which the Wipe
  // Pattern jump of the Type page reaches too.
  const std::vector<ButtonWant> mask_rows = {
      {17, Put(mask + "Mask Type", "Key Mask"), 0, {}},
      {18, Put(mask + "Mask Type", "Bkgd Mask"), 0, {}},
      {19, Put(mask + "Mask Source", "Wipe"), 0, any({"Size", "Soft"})},
      {20, Put(mask + "Mask Source", "Utility1 Bus"), 0, {{"Clip", "", 109.59, -7.31}, {"Gain", ""}}},
      {21, Put(mask + "Mask Invert", "true"), 0, {}},
      {22, "", 0x13510000, {}},
  };
  // One run of the table: the model is set before the page is shown, and the values are pushed
  // after it.
  struct Page {
    uint32_t id;
    int32_t model;
    std::vector<std::string> values;  // what the page code decides by
    std::vector<ButtonWant> rows;
  };
  const std::vector<Page> pages = {
      {0x12310000, 0,
       {type + "Key Type#Luminance", type + "Clean Mode@Luminance#false", type + "Key Position@Luminance#false",
        type + "Key Fill#Key Bus"},
       type_rows},
      {0x12310001, 0, {}, chroma_rows},
      {0x12310002, 0, {matte + "Mix Pattern#Key Wipe"}, matte_rows},
      {0x12320000, 0, {}, edge_rows({49, Put(edge + "Key Drop", "true"), 0, {}}, {{50, Put(edge + "8H Mode", "true"), 0, {}}})},
      // The models with processed keys take the table with the key delay page.
      {0x12320000, 64, {}, edge_rows({49, "", 0x12320004, {}}, {})},
      {0x12320001, 0, {}, edge_matte_rows},
      {0x12320003, 0, {zabton + "Zabton Pattern#Key Wipe"}, zabton_rows},
      {0x13340000, 0, {}, mask_rows},
  };
  for (const Page& p : pages) {
    // Prints the upper half of the id in decimal, so 0x1231 appears as 4657; the page number in
    // the lower half is not part of the trace.
    SCOPED_TRACE(std::to_string(p.id >> 16) + " model " + std::to_string(p.model));
    // Resets before each page, so that neither the model nor the values of one run decide the
    // outcome of the next.
    ResetModel();
    Model(p.model);
    ASSERT_EQ(Show(p.id), p.id);
    if (!p.values.empty()) Push(p.values);
    ExpectButtons(p.rows);
  }
  ResetModel();
  ASSERT_EQ(Show(0x12310000), 0x12310000u);
  // The counterpart of the grey row 36 in type_rows: once the key type is Chroma, the same button
  // opens the Chroma Adjust page.
  Push(type + "Key Type#Chroma");
  const Button* chroma_adjust = ButtonOf(36);
  ASSERT_NE(chroma_adjust, nullptr);
  EXPECT_EQ(TouchAndRequest(chroma_adjust->x0 + 10, chroma_adjust->y0 + 10), 0x12310001u);
}

// The pattern buttons of Matte Adjust and Zabton Adjust lead to the pages of the pattern in use.
TEST_F(MeKeyPages, PatternSelectAndAdjustFollowThePatternInUse) {
  // Touches ten units inside the button's upper left corner. A missing button gives 0xFFFFFFFF,
  // which no row expects, so it cannot pass for a grey one, whose result is 0.
  const auto touch = [this](int32_t id) {
    const Button* b = ButtonOf(id);
    return b ? TouchAndRequest(b->x0 + 10, b->y0 + 10) : 0xFFFFFFFFu;
  };
  // The pattern picks the page family and the button the page within it: Key Wipe leads to 0x1236,
  // Edge Pattern to 0x1232, with 2 for select and 1 for adjust. Mask Pattern has only a select
  // page, 0x12330000, and its adjust button is grey.
  struct Case {
    uint32_t page;
    std::string item;
    const char* pattern;
    int32_t select, adjust;
    uint32_t select_page, adjust_page;  // 0: the button is grey
  } cases[] = {
      {0x12310002, "M/E-2@Key3@Type@Matte Adjust@Mix Pattern", "Key Wipe", 35, 36, 0x12360002, 0x12360001},
      {0x12310002, "M/E-2@Key3@Type@Matte Adjust@Mix Pattern", "Edge Pattern", 35, 36, 0x12320002, 0x12320001},
      {0x12320003, "M/E-2@Key3@Edge@Zabton Adjust@Zabton Pattern", "Key Wipe", 21, 22, 0x12360002, 0x12360001},
      {0x12320003, "M/E-2@Key3@Edge@Zabton Adjust@Zabton Pattern", "Edge Pattern", 21, 22, 0x12320002, 0x12320001},
      {0x12320003, "M/E-2@Key3@Edge@Zabton Adjust@Zabton Pattern", "Mask Pattern", 21, 22, 0x12330000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item + " " + c.pattern);
    ASSERT_EQ(Show(c.page), c.page);
    // Pushed after the page is shown and before either touch, because the targets follow the
    // pattern in force at the moment of the touch.
    Push(c.item + "#" + c.pattern);
    EXPECT_EQ(touch(c.select), c.select_page);
    EXPECT_EQ(touch(c.adjust), c.adjust_page);
  }
}

}  // namespace
