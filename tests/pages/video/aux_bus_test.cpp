// The Aux > Aux Bus pages through the page engine and the scripted server: the Video Process page's
// subscriptions, bus-CCR mode, the bus knob, Aux Mix pairs, gains and list entries; the CCR page's
// Unity confirmation, the Video Process selector and the kept bus.
#include <algorithm>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/video/video_page_support.h"

namespace {

constexpr uint32_t kVideoProcessPage = 0x23110000;
// swmenu4's CCR page stands in for the Video Process page on a type-2048 switcher.
constexpr uint32_t kCcrPage = build::FourMe ? 0x23110100 : 0x23120000;
constexpr int32_t kListX = 150, kListY = 76;
constexpr int32_t kBusKnob = 0x11;
constexpr const char* kBusCcrSelect = "Engineering Setup@Switcher@Key/Wipe/FM/CCR@Bus CCR Select@Aux@1";

const char* const kSuffixes[] = {"@Video Gain", "@Y Gain", "@C Gain", "@Hue Delay", "@Black Level", "@Video Process",
                                 "@Unity"};

std::vector<std::string> Family(const std::string& word, int32_t bus) {
  std::vector<std::string> lines;
  for (const char* s : kSuffixes) lines.push_back(word + " Aux/Mon@Aux Bus@" + std::to_string(bus) + s);
  return lines;
}
std::string Item(int32_t bus, const char* suffix) { return "Aux/Mon@Aux Bus@" + std::to_string(bus) + suffix; }
std::string AuxMix(int32_t bus) {
  return "Engineering Setup@Switcher@Output@Aux Mix@" + std::to_string(bus) + "@Aux Mix Enable";
}
void Append(std::vector<std::string>* to, const std::vector<std::string>& lines) {
  to->insert(to->end(), lines.begin(), lines.end());
}

// The CCR page's items of a bus in each build.
std::string Assigned(int32_t bus) {
  return build::FourMe ? "Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR@83@AUX" + std::to_string(bus)
                       : "Engineering Setup@Switcher@Key/Wipe/FM/CCR@Bus CCR@Aux@" + std::to_string(bus);
}
std::string Enable(int32_t bus, const std::string& section) {
  if (build::FourMe) return "Aux@Aux Bus@" + section + "@" + section + "@83@AUX" + std::to_string(bus);
  return "Aux@Bus CCR@Aux@" + std::to_string(bus) + "@" + section + "@Enable";
}

class AuxBus : public VideoPageTest {
 protected:
  // The lines of the Video Process page's own items.
  std::vector<std::string> PageLines() {
    std::vector<std::string> out;
    for (const std::string& l : Sent())
      if (l.find("Aux/Mon@Aux Bus") != std::string::npos || l.find("Bus CCR Select") != std::string::npos ||
          l.find("Aux Mix Enable") != std::string::npos)
        out.push_back(l);
    return out;
  }
  // The CCR page with bus-CCR mode on.
  void ShowCcrPage() {
    Show(kCcrPage);
    if (!build::FourMe) Report(kBusCcrSelect, "Enable");
  }
};

TEST_F(AuxBus, VideoProcessEntryReadsEveryBusAndAddsTheFirstAndLeavingRemovesIt) {
  Show(kVideoProcessPage);
  std::vector<std::string> expected;
  if (!build::FourMe) expected.push_back(std::string("add ") + kBusCcrSelect);
  expected.push_back("read Aux/Mon@Aux Bus@List");
  for (int32_t bus = 1; bus <= 48; ++bus) {
    Append(&expected, Family("read", bus));
    if (!build::FourMe && bus % 2 == 1) expected.push_back("add " + AuxMix(bus));
  }
  Append(&expected, Family("add", 1));
  const std::vector<std::string> entry = PageLines();
  EXPECT_EQ(entry, expected);
  EXPECT_EQ(entry[(build::FourMe ? 1 : 2) + 11 * 7 + (build::FourMe ? 0 : 6)],
            "read Aux/Mon@Aux Bus@12@Video Gain");

  Show(0x31110000);
  expected.clear();
  if (!build::FourMe) expected.push_back(std::string("remove ") + kBusCcrSelect);
  expected.push_back("remove Aux/Mon@Aux Bus@List");
  Append(&expected, Family("remove", 1));
  if (!build::FourMe)
    for (int32_t bus = 1; bus <= 47; bus += 2) expected.push_back("remove " + AuxMix(bus));
  EXPECT_EQ(PageLines(), expected);
}

TEST_F(AuxBus, BusCcrModeGreysEveryRowAndLeavesOnlyTheBusKnob) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4's Video Process page has no bus-CCR mode";
  Show(kVideoProcessPage);
  Report(Item(1, "@Video Process"), "true");
  EXPECT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(RowAttr(1, 0), 0);
  EXPECT_FALSE(Greyed(50));

  Report(kBusCcrSelect, "Enable");
  for (int32_t row = 0; row < 48; ++row) ASSERT_EQ(RowAttr(1, row), 1) << row;
  EXPECT_TRUE(Greyed(50));
  EXPECT_TRUE(Greyed(51));
  EXPECT_NE(KnobWithId(1), nullptr);  // the knob set stays until the next row touch

  Report(Item(2, "@Video Process"), "true");
  TouchListRow(kListX, kListY, 1);
  EXPECT_EQ(KnobWithId(1), nullptr);
  ASSERT_NE(KnobWithId(kBusKnob), nullptr);
  EXPECT_EQ(KnobWithId(kBusKnob)->value, 2);

  Report(kBusCcrSelect, "Disable");
  EXPECT_EQ(RowAttr(1, 0), 0);
  EXPECT_FALSE(Greyed(50));
}

TEST_F(AuxBus, TheBusKnobResubscribesAndKeepsTheKnobSetWhileTheButtonsFollowTheBus) {
  Show(kVideoProcessPage);
  Report(Item(1, "@Video Process"), "true");
  ASSERT_NE(KnobWithId(1), nullptr);
  Sent();
  LocalPosts();
  Handled().clear();

  DispatchMessage(LMSG_KNOBVAR, kBusKnob, 5, 1, 0);
  std::vector<std::string> expected = Family("remove", 1);
  Append(&expected, Family("add", 5));
  EXPECT_EQ(PageLines(), expected);
  EXPECT_EQ(List_GetCurrentRow(1), 4);
  EXPECT_NE(KnobWithId(1), nullptr);  // bus 5 has no video process, but the set is not rebuilt
  EXPECT_EQ(LocalPosts(), std::vector<std::string>{"LOCAL@Aux/Mon@Aux Bus@Video Process#false"});

  DispatchMessage(LMSG_KNOBVAR, kBusKnob, 49, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, kBusKnob, 0, 1, 0);
  EXPECT_TRUE(PageLines().empty());

  // The gains and the two buttons act on the bus of the current row.
  double gain = 12.5;
  DispatchMessage(LMSG_KNOBFVAR, 2, reinterpret_cast<intptr_t>(&gain), 1, 0);
  DispatchMessage(LMSG_KNOBDEFAULT, 5, 0, 0, 0);
  Press(50);
  Press(51);
  EXPECT_EQ(PageLines(), (std::vector<std::string>{"put Aux/Mon@Aux Bus@5@Y Gain#12.50",
                                                   "default Aux/Mon@Aux Bus@5@Black Level",
                                                   "put Aux/Mon@Aux Bus@5@Video Process#true",
                                                   "put Aux/Mon@Aux Bus@5@Unity#true"}));

  // The same bus again is subscribed again; a row touch rebuilds the knob set for the row's state.
  DispatchMessage(LMSG_KNOBVAR, kBusKnob, 5, 1, 0);
  expected = Family("remove", 5);
  Append(&expected, Family("add", 5));
  EXPECT_EQ(PageLines(), expected);
  TouchListRow(kListX, kListY, 5);
  EXPECT_EQ(KnobWithId(1), nullptr);
  expected = Family("remove", 5);
  Append(&expected, Family("add", 6));
  EXPECT_EQ(PageLines(), expected);
}

TEST_F(AuxBus, AuxMixPairsGreyTheSecondBusAndGainsFillTheirCells) {
  Show(kVideoProcessPage);
  Report({{Item(1, "@Video Process"), "true"}, {Item(4, "@Video Process"), "true"}, {AuxMix(3), "true"}});
  if (build::FourMe) {
    EXPECT_EQ(CellOf(1, 2, 2), "");  // no Aux Mix field
    EXPECT_EQ(RowAttr(1, 3), 0);
  } else {
    EXPECT_EQ(CellOf(1, 2, 2), "AUX3/4 Mix");
    EXPECT_EQ(CellOf(1, 2, 3), "AUX3/4 Mix");
    EXPECT_EQ(RowAttr(1, 3), 1);  // the second bus of the pair, although its process is on
    Report(AuxMix(4), "true");    // an even bus names no pair
    EXPECT_EQ(CellOf(1, 2, 4), " ");
    EXPECT_EQ(CellOf(1, 2, 5), " ");
    Report(AuxMix(3), "false");
    EXPECT_EQ(CellOf(1, 2, 3), "");
    EXPECT_EQ(RowAttr(1, 3), 0);
  }

  // A gain of another bus fills its cell only; one of the current bus also the knob.
  ASSERT_NE(KnobWithId(3), nullptr);
  Report(Item(7, "@C Gain"), "33.5");
  EXPECT_EQ(CellOf(1, 5, 6), "33.5");
  EXPECT_EQ(KnobWithId(3)->hold, 0u);
  Report(Item(1, "@C Gain"), "44.25");
  EXPECT_EQ(CellOf(1, 5, 0), "44.25");
  EXPECT_EQ(KnobWithId(3)->held_value, 44.25);
  Report({{Item(49, "@C Gain"), "1"}, {Item(0, "@C Gain"), "1"}, {"Aux/Mon@Aux Bus@x@C Gain", "1"}});
  EXPECT_EQ(CellOf(1, 5, 47), " ");

  // List entries split into eight parts, the last one keeping any further fields; swmenu4 takes
  // the gains from parts 4 to 8.
  Report({{"Aux/Mon@Aux Bus@List", "5,k,Name5,a,b,c,d"},
          {"Aux/Mon@Aux Bus@List", "6,k,Name6,a,b,c,d,e,f"},
          {"Aux/Mon@Aux Bus@List", "49,k,Name49,a,b,c,d,e"},
          {"Aux/Mon@Aux Bus@List", "8,k8,Name8,1.5,2.5,3.5,4.5,5.5"}});
  EXPECT_EQ(CellOf(1, 1, 4), " ");
  EXPECT_EQ(CellOf(1, 1, 5), "Name6");
  EXPECT_EQ(CellOf(1, 7, 5), build::FourMe ? "e,f" : " ");
  EXPECT_EQ(CellOf(1, 1, 7), "Name8");
  EXPECT_EQ(AuxVpRows[7].list_key, std::string("k8"));
  EXPECT_EQ(CellOf(1, 3, 7), build::FourMe ? "1.5" : " ");
  EXPECT_EQ(CellOf(1, 7, 7), build::FourMe ? "5.5" : " ");
}

TEST_F(AuxBus, TheCcrPageKeepsThePairRuleAndGreysAnUnavailableBus) {
  ShowCcrPage();
  Report(AuxMix(3), "true");
  EXPECT_EQ(RowAttr(1, 2), 0);  // the first bus of the pair keeps its CCR
  EXPECT_EQ(RowAttr(1, 3), 1);
  EXPECT_EQ(RowAttr(1, 2, 2), 1);  // its CCR is off: the section cells are grey
  DispatchMessage(LMSG_KNOBVAR, kBusKnob, 4, 1, 0);
  EXPECT_EQ(GreyedIds(), Ids({{17, 18}, {33, 38}, {49, 54}}));
  DispatchMessage(LMSG_KNOBVAR, kBusKnob, 3, 1, 0);
  EXPECT_EQ(GreyedIds(), Ids({{33, 38}, {49, 54}}));  // available, CCR off
  Report(AuxMix(4), "true");
  EXPECT_EQ(RowAttr(1, 4), 0);
}

// Each fact a bus's CCR depends on, taken away and given back: the bus's Bus CCR assignment, and in
// swmenu5 the buses' bus-CCR mode. The row greys and, on the current bus, so do all fourteen keys.
TEST_F(AuxBus, EachCcrConditionGreysTheRowAndTheCurrentBusKeysAndFreesThemAgain) {
  const int32_t bus = 5, other = 8;
  const std::vector<int32_t> all = Ids({{17, 18}, {33, 38}, {49, 54}});
  const std::vector<int32_t> ccr_on = Ids({{49, 54}});  // Primary CCR and RGB Clip are off
  struct Case {
    std::string path, off, on;
    std::vector<int32_t> rows;  // the rows that grey
  };
  std::vector<Case> cases = {
      {Assigned(bus), "Disable", "Enable", {bus - 1}},
      {Assigned(other), "Disable", "Enable", {other - 1}},
  };
  if (!build::FourMe) cases.push_back({kBusCcrSelect, "Disable", "Enable", {bus - 1, other - 1, 0, 10}});
  ShowCcrPage();
  Report({{Assigned(bus), "Enable"}, {Enable(bus, "CCR"), "On"}, {Assigned(other), "Enable"}});
  DispatchMessage(LMSG_KNOBVAR, kBusKnob, bus, 1, 0);
  ASSERT_EQ(GreyedIds(), ccr_on);
  for (const Case& c : cases) {
    const bool current = std::find(c.rows.begin(), c.rows.end(), bus - 1) != c.rows.end();
    Report(c.path, c.off);
    for (int32_t row : {0, bus - 1, other - 1, 10}) {
      const bool greys = std::find(c.rows.begin(), c.rows.end(), row) != c.rows.end();
      EXPECT_EQ(RowAttr(1, row), greys ? 1 : 0) << c.path << " row " << row;
    }
    EXPECT_EQ(GreyedIds(), current ? all : ccr_on) << c.path;
    Report(c.path, c.on);
    for (int32_t row : c.rows) EXPECT_EQ(RowAttr(1, row), 0) << c.path << " row " << row;
    EXPECT_EQ(GreyedIds(), ccr_on) << c.path;
  }
}

TEST_F(AuxBus, CcrUnityAsksFirstAndTheVideoProcessSelectorShowsItsKnobsBeforeSwitching) {
  const int32_t bus = build::FourMe ? 20 : 40;
  ShowCcrPage();
  Report({{Assigned(bus), "Enable"}, {Enable(bus, "CCR"), "On"}, {Enable(bus, "Video Process"), "On"}});
  DispatchMessage(LMSG_KNOBVAR, kBusKnob, bus, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), bus - 1);
  EXPECT_EQ(GreyedIds(), Ids({{49, 54}}));  // Primary CCR and RGB Clip are off
  Sent();

  TouchButton(18);
  ExpectPane("CCR", "This operation will cause Aux Bus data to be\ncleared.\n\nContinue?");
  TouchPaneKey(2);  // No
  Settle();          // the Unity key's flash runs on once the pane is gone
  EXPECT_TRUE(Starting(Sent(), "put ").empty());
  TouchButton(18);
  TouchPaneKey(1);  // Yes
  const std::string unity = build::FourMe ? "put Aux@Aux Bus@CCR@Unity@83@AUX20#true"
                                          : "put Aux@Bus CCR@Aux@40@CCR@Unity#true";
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{unity});

  // The lit Video Process selector: the first touch selects it and binds the knobs.
  ASSERT_EQ(ButtonOf(33)->state, BT_STATE_ON);
  ASSERT_NE(BT_GetSelected(), 33);
  Press(33);
  EXPECT_EQ(BT_GetSelected(), 33);
  const std::string gain = build::FourMe ? "Aux@Aux Bus@Video Process Knob@V Gain@83@AUX20"
                                         : "Aux@Bus CCR@Aux@40@Video Process Adjust@V Gain";
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_STREQ(KnobWithId(1)->path, gain.c_str());
  EXPECT_STREQ(KnobWithId(5)->path, build::FourMe ? "Aux@Aux Bus@Video Process Knob@Black@83@AUX20"
                                                  : "Aux@Bus CCR@Aux@40@Video Process Adjust@Black");
  std::vector<std::string> lines = Sent();
  EXPECT_TRUE(Has(lines, "add " + gain));
  EXPECT_TRUE(Starting(lines, "put ").empty());
  Press(33);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + Enable(bus, "Video Process") + "#Off"});

  // A primary CCR adjustment names the control and its colour.
  Report(Enable(bus, "Primary CCR"), "On");
  Press(50);
  EXPECT_STREQ(KnobWithId(4)->path, build::FourMe ? "Aux@Aux Bus@Primary CCR Adjust@White@All@83@AUX20"
                                                  : "Aux@Bus CCR@Aux@40@Primary CCR Adjust@White All");
  EXPECT_EQ(KnobWithId(5), nullptr);

  // The CCR page comes back on its bus; the Video Process page always starts at bus 1.
  Show(kVideoProcessPage);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  TouchListRow(kListX, kListY, 6);
  Show(kCcrPage);
  EXPECT_EQ(List_GetCurrentRow(1), bus - 1);
  EXPECT_EQ(KnobWithId(kBusKnob)->value, bus);
  EXPECT_EQ(BT_GetSelected(), -1);
  Show(kVideoProcessPage);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
}

TEST_F(AuxBus, CcrPageSectionKeysSendForTheCurrentBusAndBadPathsAreDropped) {
  ShowCcrPage();
  const int32_t bus = 3;
  Report({{Assigned(bus), "Enable"}, {Enable(bus, "CCR"), "On"}, {Enable(bus, "RGB Clip"), "On"}});
  DispatchMessage(LMSG_KNOBVAR, kBusKnob, bus, 1, 0);
  EXPECT_EQ(CellOf(1, 4, 2), "On");
  EXPECT_EQ(RowAttr(1, 2, 4), 0);
  Sent();
  Press(17);
  Press(34);
  Press(36);
  Press(37);
  Press(38);
  if (build::FourMe) {
    EXPECT_EQ(Starting(Sent(), "put "),
              (std::vector<std::string>{"put Aux@Aux Bus@CCR@CCR@83@AUX3#Off",
                                        "put Aux@Aux Bus@Video Process@Unity@83@AUX3#true",
                                        "put Aux@Aux Bus@Primary CCR@Unity@83@AUX3#true",
                                        "put Aux@Aux Bus@RGB Clip@RGB Clip@83@AUX3#Off",
                                        "put Aux@Aux Bus@RGB Clip@Unity@83@AUX3#true"}));
  } else {
    EXPECT_EQ(Starting(Sent(), "put "),
              (std::vector<std::string>{"put Aux@Bus CCR@Aux@3@CCR@Enable#Off", "put Aux@Bus CCR@Aux@3@Video Process@Unity#true",
                                        "put Aux@Bus CCR@Aux@3@Primary CCR@Unity#true",
                                        "put Aux@Bus CCR@Aux@3@RGB Clip@Enable#Off",
                                        "put Aux@Bus CCR@Aux@3@RGB Clip@Unity#true"}));
  }
  // Buses out of range and paths without the section are dropped.
  Report({{Assigned(0), "Disable"}, {Assigned(99), "Disable"}, {Enable(99, "CCR"), "Off"}});
  if (!build::FourMe) Report("Aux@Bus CCR@Aux@3", "Off");
  EXPECT_EQ(GreyedIds(), Ids({{49, 52}}));
}

// Each adjust key of the CCR page binds its knobs, with their labels and ranges, to its own items
// of the current bus.
TEST_F(AuxBus, EachCcrAdjustKeyShowsItsKnobsOnTheCurrentBus) {
  const int32_t bus = 5;
  const std::string n = std::to_string(bus);
  // A knob's item of the bus: section, control and colour (or gain).
  const auto item = [&](const std::string& section, const std::string& control, const std::string& colour) {
    if (build::FourMe)
      return "Aux@Aux Bus@" + section + "@" + control + (colour.empty() ? "" : "@" + colour) + "@83@AUX" + n;
    return "Aux@Bus CCR@Aux@" + n + "@" + section + "@" + control + (colour.empty() ? "" : " " + colour);
  };
  struct Knob {
    const char* label;
    double minimum, maximum;
    std::string path;
  };
  struct Case {
    int32_t key;
    std::vector<Knob> knobs;
  };
  const auto colours = [&](const char* section, const char* control, double minimum, double maximum) {
    std::vector<Knob> out;
    for (const char* c : {"Red", "Green", "Blue", "All"}) out.push_back({c, minimum, maximum, item(section, control, c)});
    return out;
  };
  const std::string vp = build::FourMe ? "Video Process Knob" : "Video Process Adjust";
  const Case cases[] = {
      {33,
       {{"Video Gain", -200, 200, item(vp, "V Gain", "")},
        {"Y Gain", -200, 200, item(vp, "Y Gain", "")},
        {"C Gain", -200, 200, item(vp, "C Gain", "")},
        {"Hue Delay", -180, 180, item(vp, "Hue", "")},
        {"Black Level", -116.9, 116.9, item(vp, "Black", "")}}},
      {49, colours("Primary CCR Adjust", "Black", -100, 100)},
      {50, colours("Primary CCR Adjust", "White", 0, 200)},
      {51, colours("Primary CCR Adjust", "Gamma", -100, 100)},
      {52, colours("Primary CCR Adjust", "Knee", 20, 75)},
      {53, colours("RGB Clip Adjust", "Dark", -50, 149.99)},
      {54, colours("RGB Clip Adjust", "White", -49.99, 150)},
  };
  ShowCcrPage();
  Report({{Assigned(bus), "Enable"},
          {Enable(bus, "CCR"), "On"},
          {Enable(bus, "Video Process"), "On"},
          {Enable(bus, "Primary CCR"), "On"},
          {Enable(bus, "RGB Clip"), "On"}});
  DispatchMessage(LMSG_KNOBVAR, kBusKnob, bus, 1, 0);
  ASSERT_EQ(GreyedIds(), std::vector<int32_t>{});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Press(c.key);
    ASSERT_EQ(BT_GetSelected(), c.key);
    for (size_t k = 0; k < c.knobs.size(); ++k) {
      const auto* knob = KnobWithId(static_cast<int32_t>(k) + 1);
      ASSERT_NE(knob, nullptr) << k + 1;
      EXPECT_STREQ(knob->label, c.knobs[k].label) << k + 1;
      EXPECT_EQ(knob->minimum, c.knobs[k].minimum) << k + 1;
      EXPECT_EQ(knob->maximum, c.knobs[k].maximum) << k + 1;
      EXPECT_STREQ(knob->path, c.knobs[k].path.c_str()) << k + 1;
    }
    EXPECT_EQ(KnobWithId(static_cast<int32_t>(c.knobs.size()) + 1), nullptr);
  }
}

// The CCR page's list shows eleven buses: a touch below the eleventh row picks no bus.
TEST_F(AuxBus, TheCcrListShowsElevenBuses) {
  ShowCcrPage();
  ASSERT_EQ(List_GetTopRow(1), 0);
  TouchListRow(315, kListY, 10);
  Tick(1000);
  EXPECT_EQ(List_GetCurrentRow(1), 10);
  TouchListRow(315, kListY, 11);
  Tick(1000);
  EXPECT_EQ(List_GetCurrentRow(1), 10);
}

// The tab row of swmenu5's two pages leads from one to the other; swmenu4's pages have none.
TEST_F(AuxBus, TheTabsLeadToTheOtherPage) {
  const auto tab = [&](int32_t id) {
    RequestedPageId = 0;
    Touch(100 + 86 * (id - 1) + 5, 560);
    const uint32_t requested = RequestedPageId;
    RequestedPageId = 0;
    return requested;
  };
  Show(kVideoProcessPage);
  EXPECT_EQ(tab(2), build::FourMe ? 0u : 0x23120000u);
  ShowCcrPage();
  EXPECT_EQ(tab(1), build::FourMe ? 0u : 0x23110000u);
}

}  // namespace
