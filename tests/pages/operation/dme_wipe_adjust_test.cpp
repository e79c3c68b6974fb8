// The key DME wipe pages through the page engine and the scripted server: DME Wipe Adjust (entry,
// pattern classes, crop rules, defaults, edge control, 4:3 crop, rebuilds) and Remove From Begin.

#include "core/page_record.h"
#include "core/text.h"
#include "pages/operation/dme_wipe_adjust.h"
#include "tests/pages/operation/dme_wipe_harness.h"

namespace {

using namespace dme_test;

constexpr uint32_t kAdjust = 0x11160003;
const std::string kBase = "M/E-1@Key1@Transition@DME Wipe Adjust";
const std::string kPattern = kBase + "@Pattern Select@Pattern";

class KeyDmeWipeTest : public DmeWipePageTest {
 protected:
  // The page shown with a pattern reported, and the lines of both taken.
  void ShowWithPattern(uint32_t page, const std::string& pattern_path, const std::string& pattern) {
    ASSERT_EQ(Show(page), page);
    Push(pattern_path + "#" + pattern);
    Sent();
    LocalPosts();
  }
  // Crop selected on M/E-1 Key1 with channel 1's crop on and the sides reported.
  void CropSelected(const std::string& pattern, int left, int right) {
    ShowWithPattern(kAdjust, kPattern, pattern);
    TouchButton(36);
    Push({kBase + "@Crop Mode@Crop@1#true", kBase + "@Crop Mode@Crop@2#true", kBase + "@Crop Mode@Crop@3#true",
          kBase + "@Crop Mode@Crop@Left@1#" + std::to_string(left),
          kBase + "@Crop Mode@Crop@Right@1#" + std::to_string(right)});
    ASSERT_EQ(BT_GetSelected(), 36);
    Sent();
  }
  // "<word> <item>" of channel 1's four border (five soft border) knob items.
  static std::vector<std::string> EdgeItems(const char* word, bool soft) {
    std::vector<std::string> out;
    for (const char* p : soft ? std::vector<const char*>{"Width", "Soft", "Lum", "Sat", "Hue"}
                              : std::vector<const char*>{"Width", "Lum", "Sat", "Hue"})
      out.push_back(std::string(word) + " " + kBase + (soft ? "@Edge2@Soft Border@" : "@Edge2@Border@") + p + "@1");
    return out;
  }
};

TEST_F(KeyDmeWipeTest, EntrySubscribesAndInhibitsThreeChannels) {
  ASSERT_EQ(Show(kAdjust), kAdjust);
  const auto sent = Sent();
  EXPECT_TRUE(Has(sent, "read Engineering Setup@System@Format@DME Aspect"));
  EXPECT_TRUE(Has(sent, "add M/E-1@Key1@Processed Key@DME Status"));
  EXPECT_TRUE(Has(sent, "add " + kPattern));
  EXPECT_EQ(InhibitOf(19), BT_GREYED);
  // The page builds the full button table over the record's first rows.
  for (int32_t id : {36, 37, 38, 49, 50}) EXPECT_NE(ButtonOf(id), nullptr) << id;
}

// Pattern classes of the key page: channel count, what is added, what the Crop Mode buttons do.
TEST_F(KeyDmeWipeTest, PatternClassesSetChannelsAndCropButtons) {
  struct Case {
    const char* pattern;
    int channels;  // -1: no subscription change
    bool mosaic;
  };
  const Case cases[] = {{"1702", -1, true}, {"1701", -1, true}, {"7021", 1, false}, {"1021", 1, false},
                        {"2621", 2, false}, {"3601", 3, false}, {"4001", -1, false}, {"7702", -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    ASSERT_EQ(Show(0x11150000), 0x11150000u);
    ASSERT_EQ(Show(kAdjust), kAdjust);
    Sent();
    LocalPosts();
    Push(kPattern + "#" + c.pattern);
    const auto added = Starting(Sent(), "add " + kBase + "@");
    std::vector<std::string> wanted;
    for (int n = 1; n <= c.channels; ++n) {
      wanted.push_back("add " + kBase + "@Crop Mode@Crop@" + std::to_string(n));
      wanted.push_back("add " + kBase + "@Edge2@Border@" + std::to_string(n));
      wanted.push_back("add " + kBase + "@Edge2@Soft Border@" + std::to_string(n));
    }
    EXPECT_EQ(added, wanted);
    if (c.mosaic) {
      EXPECT_EQ(Inhibited({36, 37, 38}), (std::vector<int32_t>{36, 37, 38}));
      EXPECT_TRUE(Has(LocalPosts(), "LOCAL@DME Wipe Adjust@Crop Mode@Crop#false"));
    } else {
      EXPECT_EQ(Inhibited({36, 38}), std::vector<int32_t>{});
      EXPECT_EQ(InhibitOf(37), BT_GREYED);
    }
    if (c.channels > 0) {
      EXPECT_EQ(KeyDmeWipeState.count, c.channels);
    }
  }
}

TEST_F(KeyDmeWipeTest, TwoChannelPatternOnAnotherKeyAndTheCropSelection) {
  const std::string base = "M/E-2@Key3@Transition@DME Wipe Adjust";
  ASSERT_EQ(Show(0x12360003), 0x12360003u);
  Push(base + "@Pattern Select@Pattern#2621");
  const auto added = Sent();
  for (const char* n : {"1", "2"}) {
    EXPECT_TRUE(Has(added, "add " + base + "@Crop Mode@Crop@" + n)) << n;
    EXPECT_TRUE(Has(added, "add " + base + "@Edge2@Border@" + n)) << n;
    EXPECT_TRUE(Has(added, "add " + base + "@Edge2@Soft Border@" + n)) << n;
  }

  // The Crop touch switches crop on for both channels and adds channel 1's sides.
  TouchButton(36);
  auto sent = Sent();
  EXPECT_TRUE(Has(sent, "put " + base + "@Crop Mode@Crop@1#true"));
  EXPECT_TRUE(Has(sent, "put " + base + "@Crop Mode@Crop@2#true"));
  EXPECT_TRUE(Has(sent, "add " + base + "@Crop Mode@Crop@Top@1"));
  EXPECT_TRUE(Has(sent, "add " + base + "@Crop Mode@Crop@Bottom@1"));

  // With Crop selected a new pattern switches crop on where it is off.
  Push({base + "@Crop Mode@Crop@1#true", base + "@Crop Mode@Crop@2#false", base + "@Pattern Select@Pattern#2622"});
  sent = SentWord("put");
  EXPECT_EQ(sent, std::vector<std::string>{"put " + base + "@Crop Mode@Crop@2#true"});

  // Leaving removes the pattern, the DME status, the per-channel items and the knob items.
  ASSERT_EQ(Show(0x12360004), 0x12360004u);
  const auto removed = SentWord("remove");
  for (const std::string& line :
       {"remove " + base + "@Pattern Select@Pattern", std::string("remove M/E-1@Key1@Processed Key@DME Status"),
        "remove " + base + "@Crop Mode@Crop@1", "remove " + base + "@Edge2@Border@1",
        "remove " + base + "@Edge2@Soft Border@1", "remove " + base + "@Crop Mode@Crop@2",
        "remove " + base + "@Edge2@Border@2", "remove " + base + "@Edge2@Soft Border@2",
        "remove " + base + "@Crop Mode@Crop@Top@1", "remove " + base + "@Crop Mode@Crop@Left@1",
        "remove " + base + "@Crop Mode@Crop@Right@1", "remove " + base + "@Crop Mode@Crop@Bottom@1"})
    EXPECT_TRUE(Has(removed, line)) << line;
}

TEST_F(KeyDmeWipeTest, PanelKnobCropRuleMovesThePairUntilItMeets) {
  struct Case {
    int left, right;
    const char* clicks;
    std::vector<std::string> puts;
  };
  const std::string left = "put " + kBase + "@Crop Mode@Crop@Left@1#";
  const std::string right = "put " + kBase + "@Crop Mode@Crop@Right@1#";
  const Case cases[] = {
      {-40, 40, "3", {left + "diff76.00", right + "diff-76.00"}},
      {0, 0, "3", {left + "diff76.00"}},
      {0, 0, "-3", {left + "diff-76.00", right + "diff76.00"}},
      {0, 0, "25", {left + "diff11536.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clicks);
    CropSelected("1021", c.left, c.right);
    Push(std::string("Panel@Common@Knob0#") + c.clicks);
    EXPECT_EQ(SentWord("put"), c.puts);
    ASSERT_EQ(Show(0x11150000), 0x11150000u);
    Sent();
  }
}

TEST_F(KeyDmeWipeTest, PanelKnobOnTheSidePageNamesOneSideOnly) {
  CropSelected("1021", 0, 0);
  Touch(750, 90);  // the knob column's page key
  ASSERT_EQ(NB_GetPage(), 1);
  Push("Panel@Common@Knob3#1");
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + kBase + "@Crop Mode@Crop@Bottom@1#diff8.00"});
  // Knob 4 has no side.
  Push("Panel@Common@Knob4#1");
  EXPECT_TRUE(SentWord("put").empty());
}

TEST_F(KeyDmeWipeTest, AbsoluteAndValueCropRules) {
  CropSelected("1021", 0, 0);
  const std::string crop = "put " + kBase + "@Crop Mode@Crop@";
  // H and All act only at or below zero, V at or above: both of these put zeros.
  KnobVarExact(1, 20);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{crop + "Right@1#0.00", crop + "Left@1#0.00"}));
  KnobVarExact(2, -30);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{crop + "Bottom@1#0.00", crop + "Top@1#0.00"}));
  KnobVarExact(3, -30);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{crop + "Right@1#30.00", crop + "Left@1#-30.00",
                                                       crop + "Bottom@1#-30.00", crop + "Top@1#30.00"}));
  // The rounded form (c = 1) is not a pointer and is ignored.
  DispatchMessage(LMSG_KNOBVAR, 3, 20, 1, 0);
  EXPECT_TRUE(SentWord("put").empty());
  // The value rule, and the side knobs of page 1 with an id that names no side.
  KnobFvar(3, 20);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{crop + "Left@1#-20.00", crop + "Right@1#20.00",
                                                       crop + "Top@1#20.00", crop + "Bottom@1#-20.00"}));
  KnobFvar(0x12, -12.5);
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{crop + "Left@1#-12.50"});
  KnobFvar(0x15, 5);
  EXPECT_TRUE(SentWord("put").empty());
}

TEST_F(KeyDmeWipeTest, CropDefaultsFollowTheKnobAndTheCropOfEachChannel) {
  CropSelected("2621", 0, 0);
  Push(kBase + "@Crop Mode@Crop@2#false");
  Sent();
  KnobDefault(3);
  const std::string d = "default " + kBase + "@Crop Mode@Crop@";
  EXPECT_EQ(SentWord("default"), (std::vector<std::string>{d + "Top@1", d + "Left@1", d + "Right@1", d + "Bottom@1"}));
  KnobDefault(1);
  EXPECT_EQ(SentWord("default"), (std::vector<std::string>{d + "Left@1", d + "Right@1"}));
  KnobDefault(0x14);
  EXPECT_EQ(SentWord("default"), std::vector<std::string>{d + "Bottom@1"});
  KnobDefault(5);
  KnobDefault(0x15);
  EXPECT_TRUE(SentWord("default").empty());
}

TEST_F(KeyDmeWipeTest, EdgeControlSwitchesTheBorderOnAndOffForEveryChannel) {
  ShowWithPattern(kAdjust, kPattern, "2621");
  TouchButton(49);
  ASSERT_EQ(BT_GetSelected(), 49);
  const std::string e = kBase + "@Edge2@";
  auto sent = Sent();
  EXPECT_EQ(Starting(sent, "put "), (std::vector<std::string>{"put " + e + "Border@1#true", "put " + e + "Soft Border@1#false",
                                                              "put " + e + "Border@2#true", "put " + e + "Soft Border@2#false"}));
  EXPECT_EQ(Starting(sent, "add " + kBase), (std::vector<std::string>{"add " + e + "Border@Width@1", "add " + e + "Border@Lum@1",
                                                              "add " + e + "Border@Sat@1", "add " + e + "Border@Hue@1"}));

  Push({e + "Border@1#true", e + "Soft Border@1#false", e + "Border@2#true", e + "Soft Border@2#false"});
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@DME Wipe Adjust@Edge#Border"));
  // An edge value shows on its knob while an edge button is selected.
  Push(e + "Border@Lum@1#42.5");
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_DOUBLE_EQ(KnobWithId(3)->value, 42.5);
  Sent();

  TouchButton(49);
  sent = Sent();
  EXPECT_EQ(Starting(sent, "put "), (std::vector<std::string>{"put " + e + "Border@1#false", "put " + e + "Soft Border@1#false",
                                                              "put " + e + "Border@2#false", "put " + e + "Soft Border@2#false"}));
  EXPECT_EQ(Starting(sent, "remove " + kBase),
            (std::vector<std::string>{"remove " + e + "Border@Width@1", "remove " + e + "Border@Lum@1",
                                      "remove " + e + "Border@Sat@1", "remove " + e + "Border@Hue@1"}));
  Push({e + "Border@1#false", e + "Soft Border@1#false"});
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@DME Wipe Adjust@Edge#null"));
}

// With an edge button selected a new pattern switches that edge on where it is off, and its items
// of the current channel come again.
TEST_F(KeyDmeWipeTest, ANewPatternSwitchesTheSelectedEdgeOnWhereItIsOff) {
  const std::string e = kBase + "@Edge2@";
  struct Case {
    int32_t button;
    std::vector<std::string> reported;  // channel 1's edge on, channel 2's off
    std::vector<std::string> puts;
    bool soft;
  };
  const Case cases[] = {
      {49,
       {"Border@1#true", "Soft Border@1#false", "Border@2#false", "Soft Border@2#false"},
       {"put " + e + "Border@2#true", "put " + e + "Soft Border@2#false"},
       false},
      {50,
       {"Border@1#true", "Soft Border@1#true", "Border@2#true", "Soft Border@2#false"},
       {"put " + e + "Border@2#true", "put " + e + "Soft Border@2#true"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_EQ(Show(0x11150000), 0x11150000u);
    ASSERT_EQ(Show(kAdjust), kAdjust);
    BT_Deselect();  // the page would bring back the button selected in the case before
    Push(kPattern + "#2621");
    TouchButton(c.button);
    ASSERT_EQ(BT_GetSelected(), c.button);
    std::vector<std::string> values;
    for (const std::string& v : c.reported) values.push_back(e + v);
    Push(values);
    Sent();
    Push(kPattern + "#2622");
    const auto sent = Sent();
    EXPECT_EQ(Starting(sent, "put "), c.puts);
    EXPECT_EQ(Containing(Starting(sent, "remove "), e), EdgeItems("remove", c.soft));
    std::vector<std::string> added = {"add " + e + "Border@1", "add " + e + "Soft Border@1", "add " + e + "Border@2",
                                      "add " + e + "Soft Border@2"};
    for (const std::string& item : EdgeItems("add", c.soft)) added.push_back(item);
    EXPECT_EQ(Containing(Starting(sent, "add "), e), added);
  }
}

TEST_F(KeyDmeWipeTest, SoftBorderKnobsAndPanelKnobsGoToEveryChannel) {
  ShowWithPattern(kAdjust, kPattern, "2621");
  TouchButton(50);
  ASSERT_EQ(BT_GetSelected(), 50);
  const std::string e = kBase + "@Edge2@Soft Border@";
  auto sent = Sent();
  EXPECT_TRUE(Has(sent, "put " + kBase + "@Edge2@Border@2#true"));
  EXPECT_TRUE(Has(sent, "put " + e + "2#true"));
  EXPECT_EQ(Starting(sent, "add " + kBase), (std::vector<std::string>{"add " + e + "Width@1", "add " + e + "Soft@1", "add " + e + "Lum@1",
                                                              "add " + e + "Sat@1", "add " + e + "Hue@1"}));
  KnobFvar(2, 12.345);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{"put " + e + "Soft@1#12.35", "put " + e + "Soft@2#12.35"}));
  Push("Panel@Common@Knob4#-1");
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{"put " + e + "Hue@1#diff-8.00", "put " + e + "Hue@2#diff-8.00"}));
  KnobDefault(1);
  EXPECT_EQ(SentWord("default"), (std::vector<std::string>{"default " + e + "Width@1", "default " + e + "Width@2"}));
  // A panel knob beyond the five parameters names none.
  Push("Panel@Common@Knob7#1");
  EXPECT_TRUE(SentWord("put").empty());
}

// The current channel's crop on/off: its lamp, and the side items following the Crop button; the
// sides' values on the knobs that show them while they are subscribed, their integers always.
TEST_F(KeyDmeWipeTest, CropOnOffLampsSubscriptionsAndTheSidesOnTheKnobs) {
  ShowWithPattern(kAdjust, kPattern, "2621");
  TouchButton(36);
  ASSERT_EQ(BT_GetSelected(), 36);
  Sent();
  LocalPosts();
  const std::string crop = kBase + "@Crop Mode@Crop@";
  Push({crop + "Top@1#60", crop + "Left@1#-35.5", crop + "Right@1#35.5", crop + "Bottom@1#-60"});
  const std::pair<int32_t, double> shown[] = {{0x11, 60}, {0x12, -35.5}, {0x13, 35.5}, {0x14, -60},
                                              {1, -35.5},  {2, 60},      {3, -35.5}};
  for (const auto& k : shown) {
    ASSERT_NE(KnobWithId(k.first), nullptr) << k.first;
    EXPECT_DOUBLE_EQ(KnobWithId(k.first)->value, k.second) << k.first;
  }

  // Another channel's crop changes its flag only.
  Push(crop + "2#false");
  EXPECT_EQ(KeyDmeWipeState.crop_on[1], 0);
  EXPECT_TRUE(Containing(LocalPosts(), "Crop Mode@Crop#").empty());
  EXPECT_TRUE(SentWord("remove").empty());

  const std::vector<std::string> sides = {crop + "Top@1", crop + "Left@1", crop + "Right@1", crop + "Bottom@1"};
  auto lines = [&](const std::string& word) {
    std::vector<std::string> out;
    for (const std::string& s : sides) out.push_back(word + " " + s);
    return out;
  };
  // Off: the lamp (which deselects the button) and the sides dropped; a side value still keeps its
  // integer.
  Push(crop + "1#false");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@DME Wipe Adjust@Crop Mode@Crop#false"));
  EXPECT_EQ(Containing(SentWord("remove"), kBase), lines("remove"));
  Push(crop + "Left@1#-12.9");
  EXPECT_EQ(KeyDmeWipeState.sides[DME_CROP_LEFT], -12);
  // On again: the lamp selects the button touched last, and the sides come back.
  Push(crop + "1#true");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@DME Wipe Adjust@Crop Mode@Crop#true"));
  ASSERT_EQ(BT_GetSelected(), 36);
  EXPECT_EQ(Containing(SentWord("add"), kBase), lines("add"));
}

// Choosing another knob button drops the knob items the first one added.
TEST_F(KeyDmeWipeTest, SelectingAnotherKnobButtonDropsTheItemsOfTheFirst) {
  ShowWithPattern(kAdjust, kPattern, "1021");
  const struct {
    int32_t button;
    std::vector<std::string> removed;  // the items of the button selected before
  } steps[] = {
      {36, {}},
      {49,
       {"remove " + kBase + "@Crop Mode@Crop@Top@1", "remove " + kBase + "@Crop Mode@Crop@Left@1",
        "remove " + kBase + "@Crop Mode@Crop@Right@1", "remove " + kBase + "@Crop Mode@Crop@Bottom@1"}},
      {50, EdgeItems("remove", false)},
      {36, EdgeItems("remove", true)},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.button);
    TouchButton(s.button);
    ASSERT_EQ(BT_GetSelected(), s.button);
    EXPECT_EQ(Containing(SentWord("remove"), kBase), s.removed);
  }
}

// The Edge touches by the edge state that channel 1's values set, on a two-channel pattern: what
// each puts to both channels and which knob items it adds or removes.
TEST_F(KeyDmeWipeTest, EdgeTouchesByEdgeState) {
  const std::string e = kBase + "@Edge2@";
  auto put = [&](const char* kind, int n, bool on) {
    return "put " + e + kind + "@" + std::to_string(n) + (on ? "#true" : "#false");
  };
  struct Case {
    const char* what;
    std::vector<bool> values;  // Border 1, Soft Border 1, Border 2, Soft Border 2
    int32_t button;
    int touches;
    std::vector<std::string> puts, added, removed;  // of the last touch
  };
  const Case cases[] = {
      {"border: Border puts it on everywhere", {true, false, true, false}, 49, 1,
       {put("Border", 1, true), put("Soft Border", 1, false), put("Border", 2, true), put("Soft Border", 2, false)},
       EdgeItems("add", false), {}},
      {"soft: Border keeps the borders that are on, soft borders off", {true, true, false, true}, 49, 1,
       {put("Soft Border", 1, false), put("Border", 2, true), put("Soft Border", 2, false)}, EdgeItems("add", false), {}},
      {"border: Soft keeps the border of a soft channel", {true, false, true, true}, 50, 1,
       {put("Border", 1, true), put("Soft Border", 1, true), put("Soft Border", 2, true)}, EdgeItems("add", true), {}},
      {"soft: Soft goes to the channels without it", {true, true, true, false}, 50, 1,
       {put("Border", 2, true), put("Soft Border", 2, true)}, EdgeItems("add", true), {}},
      {"soft being adjusted: Soft switches the edge off", {true, true, true, true}, 50, 2,
       {put("Border", 1, false), put("Soft Border", 1, false), put("Border", 2, false), put("Soft Border", 2, false)},
       {}, EdgeItems("remove", true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Show(0x11150000), 0x11150000u);
    ASSERT_EQ(Show(kAdjust), kAdjust);
    BT_Deselect();  // the page would bring back the button selected in the case before
    Push({kPattern + "#2621", e + "Border@1#" + BoolString(c.values[0]), e + "Soft Border@1#" + BoolString(c.values[1]),
          e + "Border@2#" + BoolString(c.values[2]), e + "Soft Border@2#" + BoolString(c.values[3])});
    for (int t = 0; t < c.touches; ++t) {
      Sent();
      TouchButton(c.button);
    }
    const auto sent = Sent();
    EXPECT_EQ(Starting(sent, "put "), c.puts);
    EXPECT_EQ(Containing(Starting(sent, "add "), e), c.added);
    EXPECT_EQ(Containing(Starting(sent, "remove "), e), c.removed);
  }
}

// Soft Border values of the current channel light the Edge buttons (the lit button, when it was the
// one touched last, is selected again) and open the items of the selected one; Border values and
// another channel's values light nothing.
TEST_F(KeyDmeWipeTest, SoftBorderValuesLightTheEdgeButtonsAndOpenTheSelectedItems) {
  ShowWithPattern(kAdjust, kPattern, "2621");
  const std::string e = kBase + "@Edge2@";
  const std::string lamp = "LOCAL@DME Wipe Adjust@Edge#";
  struct Step {
    int32_t touch;  // 0: none
    std::vector<std::string> values;
    std::vector<std::string> lamps, added, removed;
    int32_t selected;
  };
  const Step steps[] = {
      {49, {}, {}, EdgeItems("add", false), {}, 49},
      // Soft lit: Border no longer selected, its items go.
      {0, {"Border@1#true", "Soft Border@1#true"}, {lamp + "Soft"}, {}, EdgeItems("remove", false), -1},
      {0, {"Soft Border@1#false"}, {lamp + "Border"}, EdgeItems("add", false), {}, 49},
      {0, {"Border@2#true", "Soft Border@2#true"}, {}, {}, {}, 49},
      {0, {"Border@1#false"}, {}, {}, EdgeItems("remove", false), 49},
      {0, {"Soft Border@1#false"}, {lamp + "null"}, {}, {}, -1},
      {50, {}, {}, EdgeItems("add", true), {}, 50},
      {0, {"Border@1#true", "Soft Border@1#false"}, {lamp + "Border"}, {}, EdgeItems("remove", true), -1},
      {0, {"Soft Border@1#true"}, {lamp + "Soft"}, EdgeItems("add", true), {}, 50},
  };
  int step = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(step++);
    Sent();
    LocalPosts();
    if (s.touch) TouchButton(s.touch);
    std::vector<std::string> values;
    for (const std::string& v : s.values) values.push_back(e + v);
    if (!values.empty()) Push(values);
    const auto sent = Sent();
    EXPECT_EQ(Containing(LocalPosts(), lamp), s.lamps);
    EXPECT_EQ(Containing(Starting(sent, "add "), e), s.added);
    EXPECT_EQ(Containing(Starting(sent, "remove "), e), s.removed);
    EXPECT_EQ(BT_GetSelected(), s.selected);
  }
}

// An MP2-side key page names its key as the title does (Key5..Key8), without " SUB", and its 4:3
// rule looks for the DME channel of that key.
TEST_F(KeyDmeWipeTest, Mp2SideKeyPageNamesItsKeyWithoutSub) {
  Mp2(1, 2);
  constexpr uint32_t kKey8 = 0x15460003;
  const std::string base = "M/E-1@Key8@Transition@DME Wipe Adjust";
  ASSERT_EQ(Show(kKey8), kKey8);
  EXPECT_TRUE(Has(Sent(), "add " + base + "@Pattern Select@Pattern"));
  // Channel 1 (4:3) is Key1's, channel 2 (16:9) Key8's.
  Push({"M/E-1@Key1@Processed Key@DME Status#1017FFFFFFFFFFFF",
        "Engineering Setup@System@Format@DME Aspect#DME1,4:3,16:9,16:9,16:9", base + "@Pattern Select@Pattern#1021"});
  EXPECT_TRUE(Has(Sent(), "add " + base + "@Crop Mode@Crop@1"));
  EXPECT_EQ(InhibitOf(37), BT_RELEASED);
}

TEST_F(KeyDmeWipeTest, FourThreeCropFollowsTheDmeChannelAspect) {
  ASSERT_EQ(Show(kAdjust), kAdjust);
  Push({"M/E-1@Key1@Processed Key@DME Status#1011FFFFFFFFFFFF|0",
        "Engineering Setup@System@Format@DME Aspect#DME1,4:3,16:9,16:9,16:9", kPattern + "#1021"});
  EXPECT_EQ(KeyDmeWipeState.channels.bank[0], 1);
  EXPECT_EQ(KeyDmeWipeState.channels.user[1], 1);
  EXPECT_EQ(InhibitOf(37), BT_GREYED);
  Push({"Engineering Setup@System@Format@DME Aspect#DME1,16:9,16:9,16:9,16:9", kPattern + "#1021"});
  EXPECT_EQ(InhibitOf(37), BT_RELEASED);
  Sent();
  // The touch crops every channel in use.
  TouchButton(37);
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + kBase + "@Crop Mode@4:3 Crop@1#true"});
}

TEST_F(KeyDmeWipeTest, ResizerPatternsFollowTheBankSwitcherAspect) {
  const std::string pattern = "M/E-3@Key1@Transition@DME Wipe Adjust@Pattern Select@Pattern";
  // The DME channel of M/E-3 Key1 is not 4:3 (the tables stay from one visit to the next) ...
  ASSERT_EQ(Show(0x13160003), 0x13160003u);
  Push({"M/E-1@Key1@Processed Key@DME Status#30FFFFFFFFFFFFFF",
        "Engineering Setup@System@Format@DME Aspect#DME1,16:9,16:9,16:9,16:9", pattern + "#1021"});
  EXPECT_EQ(InhibitOf(37), BT_RELEASED);
  // ... but a resizer pattern looks at the bank's switcher aspect only.
  for (int32_t word : {1, 0}) {
    SCOPED_TRACE(word);
    ASSERT_EQ(Show(0x11150000), 0x11150000u);
    SwrAspect[2] = word;  // M/E-3
    ASSERT_EQ(Show(0x13160003), 0x13160003u);
    Push(pattern + "#7001");
    EXPECT_EQ(InhibitOf(37), word ? BT_RELEASED : BT_GREYED);
  }
}

TEST_F(KeyDmeWipeTest, SwitcherAspectChangeAndDmeReferenceChangeRebuildThePage) {
  ASSERT_EQ(Show(kAdjust), kAdjust);
  SwrAspect[0] = 1;
  RequestedPageId = 0;
  NetPoll();
  server_.SendText(kPattern + "#1021\n");
  WaitUntil([] {
    NetPoll();
    return RequestedPageId != 0;
  });
  EXPECT_EQ(RequestedPageId, kAdjust);
  Pass();
  EXPECT_EQ(CurrentPageId, kAdjust);
  RequestedPageId = 0;
  DispatchMessage(LMSG_DMEREFCHANGE, 1, 0, 0, 0);
  EXPECT_EQ(RequestedPageId, kAdjust);
}

TEST_F(KeyDmeWipeTest, MosaicAfterATwoChannelPatternKeepsTheChannelSetup) {
  ShowWithPattern(kAdjust, kPattern, "2621");
  Push(kPattern + "#1702");
  EXPECT_EQ(KeyDmeWipeState.count, 2);
  // Leaving removes the items of the last channel count.
  ASSERT_EQ(Show(0x11150000), 0x11150000u);
  EXPECT_TRUE(Has(SentWord("remove"), "remove " + kBase + "@Crop Mode@Crop@2"));
}

// ---- Remove From Begin ----

constexpr uint32_t kRemove = 0x11160007;
const std::string kTrans = kBase + "@Remove From Begin@Crop Trans@";
const std::string kAfter = kBase + "@Remove From Begin@Crop After Trans@";

TEST_F(KeyDmeWipeTest, RemoveFromBeginRecordReturnsToTheAdjustPage) {
  const PageRecord* r = FindPage_Plain(0, kRemove);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->comp[0].kind, KIND_FRAME);
  EXPECT_EQ(r->comp[0].argument, kAdjust);
  EXPECT_STREQ(r->title[3], "DME Wipe Adj");
  EXPECT_STREQ(r->title[4], "Remove From Begin");
  const PageRecord* mp2 = FindPage_Plain(0, 0x86460007);
  if (!build::FourMe) {
    ASSERT_NE(mp2, nullptr);
    EXPECT_EQ(mp2->comp[0].argument, 0x86460003u);
    EXPECT_STREQ(mp2->title[1], "Key8");
  } else {
    EXPECT_EQ(mp2, nullptr);
  }
}

TEST_F(KeyDmeWipeTest, RemoveFromBeginLampsAndTheReleaseRow) {
  ASSERT_EQ(Show(kRemove), kRemove);
  EXPECT_TRUE(Has(Sent(), "add " + kPattern));
  Push(kPattern + "#1021");
  EXPECT_EQ(SentWord("add"), (std::vector<std::string>{"add " + kTrans + "1", "add " + kAfter + "1"}));
  LocalPosts();
  Push(kTrans + "1#Last 5p");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Crop Trans#Last 5p"));
  EXPECT_EQ(Inhibited({20, 21, 22}), std::vector<int32_t>{});
  Push(kTrans + "1#Cut");
  EXPECT_EQ(Inhibited({20, 21, 22}), (std::vector<int32_t>{20, 21, 22}));
  // Values of another channel or of a path of another shape change nothing.
  Push({kTrans + "2#Last 5p", kTrans + "9#Last 5p", kTrans + "1@x#Last 5p"});
  EXPECT_EQ(Inhibited({20, 21, 22}), (std::vector<int32_t>{20, 21, 22}));
  Push(kAfter + "1#Off");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Crop After Trans#Off"));
}

TEST_F(KeyDmeWipeTest, RemoveFromBeginPutsGoToEveryChannelInUse) {
  ASSERT_EQ(Show(kRemove), kRemove);
  Push({kPattern + "#3601", kTrans + "1#Last 5p"});
  Sent();
  TouchButton(20);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{"put " + kAfter + "1#Last 30p", "put " + kAfter + "2#Last 30p",
                                                       "put " + kAfter + "3#Last 30p"}));
  TouchButton(19);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{"put " + kTrans + "1#Linear", "put " + kTrans + "2#Linear",
                                                       "put " + kTrans + "3#Linear"}));
  ASSERT_EQ(Show(kAdjust), kAdjust);
  const auto removed = SentWord("remove");
  EXPECT_TRUE(Has(removed, "remove " + kTrans + "3"));
  EXPECT_TRUE(Has(removed, "remove " + kAfter + "3"));
}

TEST_F(KeyDmeWipeTest, RemoveFromBeginMosaicInhibitsEverythingAndSubscribesNothing) {
  ASSERT_EQ(Show(kRemove), kRemove);
  Sent();
  Push(kPattern + "#1701");
  EXPECT_EQ(Inhibited({17, 18, 19, 20, 21, 22}), (std::vector<int32_t>{17, 18, 19, 20, 21, 22}));
  EXPECT_TRUE(SentWord("add").empty());
  // A resizer mosaic number counts as a mosaic on the key pages.
  Push(kPattern + "#1021");
  EXPECT_EQ(Inhibited({17, 18, 19}), std::vector<int32_t>{});
  Push(kPattern + "#7701");
  EXPECT_EQ(Inhibited({17, 18, 19}), (std::vector<int32_t>{17, 18, 19}));
}

class KeyDmeWipeButtons : public me_test::MePageTest {};

// Every button of the key DME Wipe Adjust and Remove From Begin pages of M/E-2 Key3, touched once
// with a one-channel pattern on: the line it sends or the page it asks for, and its knobs. The edge
// buttons' lines (two per channel) are the edge control tests'.
TEST_F(KeyDmeWipeButtons, EveryButtonSendsItsItemAndBringsItsKnobs) {
  using me_test::ButtonWant;
  using me_test::kAnyPut;
  using me_test::Put;
  const std::string base = "M/E-2@Key3@Transition@DME Wipe Adjust@";
  const std::vector<ButtonWant> adjust = {
      {17, "", 0x12360004, {}},
      {18, "", 0x12360005, {}},
      {19, "", 0, {}},  // greyed by the page: no three-channel pattern for a key
      {20, Put(base + "Direction", "Normal"), 0, {}},
      {21, Put(base + "Normal/Reverse", "true"), 0, {}},
      {22, Put(base + "Direction", "Reverse"), 0, {}},
      {33, Put(base + "Position@Position", "true"), 0,
       {{"H", base + "Position@Position@H", -200, 200}, {"V", base + "Position@Position@V", -200, 200}}},
      {34, Put(base + "Position@Center", "true"), 0, {}},
      {35, Put(base + "Size", "true"), 0, {{"Size", base + "Size@Size", 0, 200}}},
      {36, Put(base + "Crop Mode@Crop@1", "true"), 0, CropKnobs()},
      {37, "", 0, {}},  // no DME channel of the key is known: 4:3 Crop stays grey
      {38, "", 0x12360007, {}},
      {49, kAnyPut, 0, BorderKnobs()},
      {50, kAnyPut, 0, SoftBorderKnobs()},
  };
  const std::vector<ButtonWant> remove = {
      {17, Put(base + "Remove From Begin@Crop Trans@1", "Cut"), 0, {}},
      {18, Put(base + "Remove From Begin@Crop Trans@1", "Last 5p"), 0, {}},
      {19, Put(base + "Remove From Begin@Crop Trans@1", "Linear"), 0, {}},
      {20, Put(base + "Remove From Begin@Crop After Trans@1", "Last 30p"), 0, {}},
      {21, Put(base + "Remove From Begin@Crop After Trans@1", "Last 5p"), 0, {}},
      {22, Put(base + "Remove From Begin@Crop After Trans@1", "Off"), 0, {}},
  };
  ASSERT_EQ(Show(0x12360003), 0x12360003u);
  Push({base + "Pattern Select@Pattern#1021", base + "Crop Mode@Crop@1#false"});
  ExpectButtons(adjust);
  NewFrameMemoryMode = 1;  // the page of the new frame memory
  ASSERT_EQ(Show(0x12360007), 0x12360007u);
  Push({base + "Pattern Select@Pattern#1021", base + "Remove From Begin@Crop Trans@1#Last 5p"});
  ExpectButtons(remove);
}

}  // namespace
