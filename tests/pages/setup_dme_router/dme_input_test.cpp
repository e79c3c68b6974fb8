// The DME Input and TBC Center pages and their layout lookup through the page engine and the
// scripted server, in both programs.
#include <algorithm>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_dme_router/dme_harness.h"

namespace {

using namespace dme_setup_test;

constexpr uint32_t kInput = 0x73410000, kTbc = 0x73410001;
const std::string kIn = "Engineering Setup@DME@Input@";
const std::string kTbcItems = kIn + "TBC Center@";

using DmePages = DmeSetupPageTest;

TEST_F(DmePages, TbcCenterLookupServesTheLayoutAndRefusesDedicatedModel4Pairs) {
  Units(false, 64, 6);
  EXPECT_EQ(Request(kTbc), 0x73410201u);
  Units(true);
  EXPECT_EQ(Request(kInput), kInput);
  EXPECT_EQ(Request(kTbc), 0x73410101u);
  Units(false);
  Request(kInput);
  GL_DmeModel[0] = GL_DmeModel[1] = 4;
  GL_DmeSdiIF[0] = GL_DmeSdiIF[1] = 0;
  EXPECT_EQ(Request(kTbc), kInput);  // refused: the Input page stays
}

TEST_F(DmePages, InputEntrySubscribesCropAndPhaseAndCropKnobsFollowTheAspect) {
  Show(kInput);
  std::vector<std::string> adds;
  for (const std::string& l : Starting(Containing(Sent(), kIn), "add "))
    if (l.find("Matte") == std::string::npos) adds.push_back(l);
  ASSERT_EQ(adds.size(), 18u);
  EXPECT_EQ(adds[0], "add " + kIn + "DME1 Initial Crop@16:9@All@Top");
  EXPECT_EQ(adds[15], "add " + kIn + "DME2 Initial Crop@4:3@All@Bottom");
  EXPECT_EQ(adds[16], "add " + kIn + "System Phase@DME1 Phase");
  EXPECT_EQ(adds[17], "add " + kIn + "System Phase@DME2 Phase");

  TouchButton(37);  // DME1 4:3
  TouchButton(34);  // DME1 Initial Crop
  ASSERT_NE(KnobWithId(4), nullptr);
  EXPECT_STREQ(NB_GetTitle(), "Initial Crop\n4:3");
  EXPECT_EQ(KnobWithId(1)->minimum, -3);
  EXPECT_EQ(KnobWithId(2)->maximum, 4);
  EXPECT_EQ(KnobWithId(4)->maximum, 3);
  EXPECT_STREQ(KnobWithId(1)->path, (kIn + "DME1 Initial Crop@4:3@All@Top").c_str());
  EXPECT_TRUE(On(34));
  TouchButton(50);  // DME2 Initial Crop switches DME1's off
  EXPECT_FALSE(On(34));
  EXPECT_TRUE(On(50));
  EXPECT_STREQ(KnobWithId(1)->path, (kIn + "DME2 Initial Crop@16:9@All@Top").c_str());
  TouchButton(50);
  EXPECT_EQ(KnobWithId(1), nullptr);
  EXPECT_FALSE(On(50));

  // Values show only for the aspect the DME shows.
  Report({{kIn + "DME1 Initial Crop@4:3@All@Left", "0.5"}, {kIn + "DME1 Initial Crop@16:9@All@Left", "1.25"},
          {kIn + "System Phase@DME2 Phase", "12.3456789"}});
  EXPECT_EQ(Cell(1, 2, 0), "0.5");
  EXPECT_EQ(Cell(2, 1, 1), "12.3456");
}

TEST_F(DmePages, UnityPutsAndAsksAgainAndPhaseCoversCropUntilPressedAgain) {
  Show(kInput);
  TouchButton(36);  // 16:9
  Sent();
  TouchButton(35);
  EXPECT_EQ(Containing(Sent(), kIn), (std::vector<std::string>{"put " + kIn + "DME1 Initial Crop@16:9@All@Unity#true",
                                                               "add " + kIn + "DME1 Initial Crop@16:9@All@Top",
                                                               "add " + kIn + "DME1 Initial Crop@16:9@All@Left",
                                                               "add " + kIn + "DME1 Initial Crop@16:9@All@Right",
                                                               "add " + kIn + "DME1 Initial Crop@16:9@All@Bottom"}));
  TouchButton(34);
  TouchButton(17);  // System Phase
  EXPECT_STREQ(KnobWithId(2)->path, (kIn + "System Phase@DME2 Phase").c_str());
  TouchButton(34);  // the crop comes back
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_STREQ(KnobWithId(1)->path, (kIn + "DME1 Initial Crop@16:9@All@Top").c_str());
  Show(0x73430000);
  Show(kInput);
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_STREQ(KnobWithId(1)->path, (kIn + "DME1 Initial Crop@16:9@All@Top").c_str());
}

// The DME1-wide layout shows DME1, DME3 and DME4: their items, their phase knobs, and the keys the
// lock greys (System Phase and the three DME rows; TBC Center still jumps).
TEST_F(DmePages, TheDme1WideInputLayoutServesDmes134) {
  Units(false, 64, 6);
  ASSERT_EQ(Request(kInput), 0x73410200u);
  std::vector<std::string> adds;
  for (const std::string& l : Starting(Containing(Sent(), kIn), "add "))
    if (l.find("Matte") == std::string::npos) adds.push_back(l);
  ASSERT_EQ(adds.size(), 27u);
  EXPECT_EQ(adds[8], "add " + kIn + "DME3 Initial Crop@16:9@All@Top");
  EXPECT_EQ(adds[23], "add " + kIn + "DME4 Initial Crop@4:3@All@Bottom");
  EXPECT_EQ(adds[24], "add " + kIn + "System Phase@DME1 Phase");
  EXPECT_EQ(adds[26], "add " + kIn + "System Phase@DME4 Phase");
  EXPECT_TRUE(Containing(adds, "DME2").empty());
  TouchButton(1);  // System Phase
  EXPECT_EQ(KnobWithId(2), nullptr);
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_STREQ(KnobWithId(3)->path, (kIn + "System Phase@DME3 Phase").c_str());
  EXPECT_STREQ(KnobWithId(4)->label, "DME4 Phase");
  TouchButton(2);  // DME1's crop replaces the phase knobs, a second touch switches it off
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(std::string(KnobWithId(1)->path).rfind(kIn + "DME1 Initial Crop@", 0), 0u) << KnobWithId(1)->path;
  TouchButton(2);
  EXPECT_EQ(KnobWithId(1), nullptr);
  {
    ScopedSetupLock lock(kInput);
    Request(kInput);
    EXPECT_EQ(GreyedOf({1, 2, 6, 7, 34, 38, 50, 54}), (std::vector<int32_t>{1, 2, 6, 34, 38, 50, 54}));
  }
}

// The four-DME layout, served while a DME unit answers to processor status: DMEs 1 to 4 with their
// items and phase knobs, one DME's crop knobs at a time over all four, each row's aspect and Matte
// keys for its own DME, the removes of what entry added, and the lock on System Phase and the four
// rows (TBC Center still jumps).
TEST_F(DmePages, TheFourDmeInputLayoutServesDmes1To4) {
  Units(true, 1);
  Report("Info@Processor Status@3", "OK");
  ASSERT_EQ(Request(kInput), 0x73410100u);
  std::vector<std::string> adds;
  for (const std::string& l : Starting(Containing(Sent(), kIn), "add "))
    if (l.find("Matte") == std::string::npos) adds.push_back(l);
  std::vector<std::string> expected;
  for (int32_t n = 1; n <= 4; ++n)
    for (const char* aspect : {"16:9", "4:3"})
      for (const char* side : {"Top", "Left", "Right", "Bottom"})
        expected.push_back("add " + kIn + "DME" + std::to_string(n) + " Initial Crop@" + aspect + "@All@" + side);
  for (int32_t n = 1; n <= 4; ++n) expected.push_back("add " + kIn + "System Phase@DME" + std::to_string(n) + " Phase");
  EXPECT_EQ(adds, expected);

  TouchButton(1);  // System Phase
  for (int32_t n = 1; n <= 4; ++n) {
    ASSERT_NE(KnobWithId(n), nullptr) << n;
    EXPECT_STREQ(KnobWithId(n)->path, (kIn + "System Phase@DME" + std::to_string(n) + " Phase").c_str());
  }
  TouchButton(34);  // DME3 Initial Crop
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_STREQ(KnobWithId(1)->path, (kIn + "DME3 Initial Crop@16:9@All@Top").c_str());
  EXPECT_TRUE(On(34));
  EXPECT_EQ(BT_GetSelected(), 34);
  TouchButton(2);  // DME1's crop switches DME3's off
  EXPECT_FALSE(On(34));
  EXPECT_TRUE(On(2));
  EXPECT_EQ(BT_GetSelected(), 2);
  EXPECT_STREQ(KnobWithId(4)->path, (kIn + "DME1 Initial Crop@16:9@All@Bottom").c_str());
  Sent();
  TouchButton(21);  // DME2 4:3, its crop knobs off: the 4:3 items are asked for
  EXPECT_EQ(Starting(Containing(Sent(), kIn), "add "),
            (std::vector<std::string>{"add " + kIn + "DME2 Initial Crop@4:3@All@Top", "add " + kIn + "DME2 Initial Crop@4:3@All@Left",
                                      "add " + kIn + "DME2 Initial Crop@4:3@All@Right",
                                      "add " + kIn + "DME2 Initial Crop@4:3@All@Bottom"}));
  EXPECT_TRUE(On(21));
  EXPECT_STREQ(KnobWithId(1)->path, (kIn + "DME1 Initial Crop@16:9@All@Top").c_str());
  for (const auto& m : std::vector<std::pair<int32_t, int32_t>>{{6, 1}, {22, 2}, {38, 3}, {54, 4}}) {
    Sent();
    TouchButton(m.first);
    const std::vector<std::string> puts = Starting(Sent(), "put ");
    ASSERT_EQ(puts.size(), 1u) << m.first;
    EXPECT_EQ(puts[0].rfind("put " + kIn + "DME" + std::to_string(m.second) + " Matte Illegal Color Limit#", 0), 0u)
        << puts[0];
  }

  Show(0x73430000);
  std::vector<std::string> removes;
  for (const std::string& l : Starting(Containing(Sent(), kIn), "remove "))
    if (l.find("Matte") == std::string::npos) removes.push_back(l);
  std::vector<std::string> expected_removes;
  for (int32_t n = 1; n <= 4; ++n) {
    for (size_t i = 0; i < 8; ++i) expected_removes.push_back("remove" + expected[8 * (n - 1) + i].substr(3));
    expected_removes.push_back("remove" + expected[32 + n - 1].substr(3));
  }
  // The knob column's own removes of the items its knobs were bound to come first.
  ASSERT_GE(removes.size(), expected_removes.size());
  EXPECT_EQ(std::vector<std::string>(removes.end() - static_cast<std::ptrdiff_t>(expected_removes.size()), removes.end()),
            expected_removes);

  ScopedSetupLock lock(kInput);
  ASSERT_EQ(Request(kInput), 0x73410100u);
  std::vector<int32_t> keys = {1, 7};
  for (int32_t n = 0; n < 4; ++n)
    for (int32_t k = 2; k <= 6; ++k) keys.push_back(16 * n + k);
  std::vector<int32_t> greyed = keys;
  greyed.erase(greyed.begin() + 1);  // TBC Center
  EXPECT_EQ(GreyedOf(keys), greyed);
  TouchButton(7);
  EXPECT_EQ(RequestedPageId, kTbc);
}

TEST_F(DmePages, ALockedInputPageGreysItsEditingKeysButStillJumps) {
  ScopedSetupLock lock(kInput);
  Show(kInput);
  EXPECT_EQ(GreyedOf({17, 18, 34, 35, 36, 37, 38, 50, 51, 52, 53, 54}),
            (std::vector<int32_t>{17, 34, 35, 36, 37, 38, 50, 51, 52, 53, 54}));
  TouchButton(18);
  Pass();
  EXPECT_EQ(CurrentPageId, kTbc);
}

TEST_F(DmePages, TbcCenterWithoutDme1ShowsDme2AndItsChannels) {
  DmeModel(1, 5);
  DmeModel(2, 3);
  Show(kTbc);
  EXPECT_EQ(List_GetRowCount(1), 1);
  EXPECT_EQ(Cell(1, 0, 0), "DME2 (Ch5-Ch8)");
  EXPECT_EQ(List_GetRowCount(2), 4);
  EXPECT_EQ(Cell(2, 0, 2), "3");
  EXPECT_EQ(Cell(2, 1, 2), "Ch7");
  EXPECT_EQ(KnobWithId(1)->maximum, 4);
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTbcItems + "Video/Key@DME2#1H"});
  Knob(1, 3);
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTbcItems + "External Video@Ch7#1H"});
  Knob(1, 8);  // no fifth channel row: the third stays chosen
  EXPECT_EQ(List_GetCurrentRow(2), 2);
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTbcItems + "External Video@Ch7#1H"});
  Report({{kTbcItems + "External Video@Ch7", "0.5H"}, {kTbcItems + "External Video@Ch8", "2H"}});
  EXPECT_EQ(Cell(2, 2, 2), "0.5H");
  EXPECT_EQ(Cell(2, 2, 3), " ");
  EXPECT_TRUE(On(53));
  // Another channel's value changes its row only; the keys keep showing the chosen channel's.
  Report(kTbcItems + "External Video@Ch8", "1H");
  EXPECT_EQ(Cell(2, 2, 3), "1H");
  EXPECT_TRUE(On(53));
  EXPECT_FALSE(On(54));
}

// A Video/Key row shows its own DME's last value, also when the base page's first row moves
// between DME1 and DME2 with DME1's model setting.
TEST_F(DmePages, TbcCenterRowsKeepTheirOwnDmesValuesAcrossVisits) {
  const std::string vk = kTbcItems + "Video/Key@DME";
  DmeModel(1, 3);
  Show(kTbc);
  Report({{vk + "1", "0H"}, {vk + "2", "1H"}});
  DmeModel(1, 5);
  Show(kInput);
  Show(kTbc);
  EXPECT_EQ(Cell(1, 1, 0), "1H");
  Report(vk + "2", "0.5H");
  Show(kInput);
  Show(kTbc);
  EXPECT_EQ(Cell(1, 1, 0), "0.5H");
  DmeModel(1, 3);
  Show(kInput);
  Show(kTbc);
  EXPECT_EQ(Cell(1, 1, 0), "0H");
  EXPECT_EQ(Cell(1, 1, 1), "0.5H");
}

TEST_F(DmePages, TbcCenterGreysADedicatedModel2Row) {
  DmeModel(1, 3);
  DmeModel(2, 2);
  GL_DmeSdiIF[1] = 0;
  Show(kTbc);
  EXPECT_EQ(List_GetCellAttr(1, 0, 1), 1);
  EXPECT_FALSE(Greyed(49));
  TouchRowOf(1, 150, 83, 2, 1);
  EXPECT_EQ(GreyedOf({49, 50, 51}), (std::vector<int32_t>{49, 50, 51}));
  if (build::FourMe) {
    DmeModel(1, 7);
    Show(kTbc);
    EXPECT_EQ(Cell(1, 0, 0), "DME2 (Ch5-Ch8)");
  }
}

// Each layout subscribes the Video/Key item of each DME it shows and the External Video item of
// each channel it shows (the lines end with "#"), and removes the same lines on leaving. A value
// for a DME the layout does not show changes no row.
TEST_F(DmePages, TbcCenterSubscribesTheShownDmesAndChannels) {
  struct Case {
    const char* name;
    int32_t dme1_setting;
    bool switcher;
    int32_t dme_model_type, slot_format;
    uint32_t shown;
    std::vector<int32_t> dmes;
    int32_t first_channel;  // 0: no External Video rows
  };
  std::vector<Case> cases = {{"base", 3, false, 0, 0, kTbc, {1, 2}, 1},
                             {"base without DME1", 5, false, 0, 0, kTbc, {2}, 5},
                             {"DME1 wide", 3, false, 64, 6, 0x73410201, {1, 3, 4}, 1}};
  cases.push_back({"four DMEs", 3, true, 0, 0, 0x73410101, {1, 2, 3, 4}, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DmeModel(1, c.dme1_setting);
    Units(c.switcher, c.dme_model_type, c.slot_format);
    Request(kInput);
    Sent();
    ASSERT_EQ(Request(kTbc), c.shown);
    std::vector<std::string> items;
    for (int32_t d : c.dmes) items.push_back(kTbcItems + "Video/Key@DME" + std::to_string(d) + "#");
    for (int32_t ch = c.first_channel; c.first_channel && ch <= 8; ++ch)
      items.push_back(kTbcItems + "External Video@Ch" + std::to_string(ch) + "#");
    std::vector<std::string> adds, removes;
    for (const std::string& i : items) {
      adds.push_back("add " + i);
      removes.push_back("remove " + i);
    }
    EXPECT_EQ(Starting(Containing(Sent(), kTbcItems), "add "), adds);
    const int32_t rows = List_GetRowCount(1);
    std::vector<std::string> before;
    for (int32_t r = 0; r < rows; ++r) before.push_back(Cell(1, 1, r));
    for (int32_t d = 1; d <= 4; ++d)
      if (std::find(c.dmes.begin(), c.dmes.end(), d) == c.dmes.end())
        Report(kTbcItems + "Video/Key@DME" + std::to_string(d), "0.5H");
    for (int32_t r = 0; r < rows; ++r) EXPECT_EQ(Cell(1, 1, r), before[r]) << r;
    Request(kInput);
    EXPECT_EQ(Starting(Containing(Sent(), kTbcItems), "remove "), removes);
  }
}

// The four-DME layout numbers its rows by channel pair and reads the DME number after "DME" whole;
// the DME1-wide layout greys the External Video keys by the DME of the chosen channel.
TEST_F(DmePages, TbcCenterFourDmeAndDme1WideLayouts) {
  DmeModel(3, 1);
  Units(true);
  ASSERT_EQ(Request(kTbc), 0x73410101u);
  EXPECT_EQ(Cell(1, 0, 0), "DME1 (Ch1-Ch2)");
  EXPECT_EQ(Cell(1, 0, 3), "DME4 (Ch7-Ch8)");
  EXPECT_EQ(List_GetCellAttr(1, 0, 2), 1);
  EXPECT_EQ(List_GetCellAttr(1, 0, 3), 0);
  Report({{kTbcItems + "Video/Key@DME2", "0.5H"}, {kTbcItems + "Video/Key@DME12", "1H"}});
  EXPECT_EQ(Cell(1, 1, 1), "0.5H");
  EXPECT_EQ(Cell(1, 1, 0), " ");  // DME12 is no DME of the page
  TouchRowOf(1, 150, 76, 4, 3);
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kTbcItems + "Video/Key@DME4#1H"});
  for (int32_t dme4 : {4, 3}) {
    Units(false, 64, 6);
    GL_DmeModel[2] = 3;
    GL_DmeModel[3] = dme4;
    ASSERT_EQ(Request(kTbc), 0x73410201u);
    EXPECT_EQ(Cell(1, 0, 2), "DME4 (Ch7-Ch8)");
    Knob(1, 7);
    EXPECT_EQ(GreyedOf({52, 53, 54}).size(), dme4 == 4 ? 3u : 0u) << dme4;
    Knob(1, 5);  // Ch5, DME3
    EXPECT_TRUE(GreyedOf({52, 53, 54}).empty());
    Show(kInput);
  }
}

// Each layout binds its phase knobs to its own DMEs and each Matte Illegal Color Limit key puts its
// DME's item; the bottom tabs open the area's three top pages.
TEST_F(DmePages, EachLayoutsPhaseKnobsAndMatteKeysGoToItsDmesAndTheTabsOpenTheArea) {
  struct Layout {
    bool wide;
    int32_t phase_key;
    std::vector<int32_t> knobs;                      // knob id n is DME n's phase
    std::vector<std::pair<int32_t, int32_t>> matte;  // key, DME
  };
  const Layout layouts[] = {{false, 17, {1, 2}, {{38, 1}, {54, 2}}},
                            {true, 1, {1, 3, 4}, {{6, 1}, {38, 3}, {54, 4}}}};
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.wide ? "DME1 wide" : "base");
    if (l.wide) {
      Units(false, 64, 6);
      ASSERT_EQ(Request(kInput), 0x73410200u);
    } else {
      Show(kInput);
    }
    TouchButton(l.phase_key);
    for (int32_t k : l.knobs) {
      const KnobObject* knob = KnobWithId(k);
      ASSERT_NE(knob, nullptr) << k;
      const std::string dme = "DME" + std::to_string(k);
      EXPECT_EQ(std::string(knob->label), dme + " Phase");
      EXPECT_EQ(knob->minimum, -32) << dme;
      EXPECT_EQ(knob->maximum, 96) << dme;
      EXPECT_STREQ(knob->path, (kIn + "System Phase@" + dme + " Phase").c_str());
    }
    for (const auto& m : l.matte) {
      Sent();
      TouchButton(m.first);
      const std::vector<std::string> puts = Starting(Sent(), "put ");
      ASSERT_EQ(puts.size(), 1u) << m.first;
      EXPECT_EQ(puts[0].rfind("put " + kIn + "DME" + std::to_string(m.second) + " Matte Illegal Color Limit#", 0), 0u)
          << puts[0];
    }
  }
  for (const auto& tab : std::vector<std::pair<int32_t, uint32_t>>{{1, kInput}, {3, 0x73430000}, {4, 0x73440000}}) {
    Show(kInput);
    RequestedPageId = 0;
    Touch(100 + 86 * (tab.first - 1) + 10, 560);
    EXPECT_EQ(RequestedPageId, tab.second) << tab.first;
  }
}

}  // namespace
