// The M/E Misc Transition, Video Process and Key Priority pages through the program's own page
// table and the scripted server: entry commands, button sets, model rules, clip selection and the
// key priority groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/buttons.h"
#include "components/knobs.h"
#include "core/page_tables.h"
#include "pages/operation/me_family.h"
#include "pages/operation/me_misc.h"
#include "pages/operation/me_misc_pages.h"
#include "tests/pages/operation/me_page_harness.h"

namespace {

using namespace me_test;

constexpr const char* kMe1 = "M/E-1@Misc@Transition@";
constexpr const char* kMe1Sub = "M/E-1 SUB@Misc@Transition@";

// Slot centres of the operation-page grid.
int32_t SlotX(int32_t slot) { return 112 + 98 * ((slot & 15) - 1) + 42; }
int32_t SlotY(int32_t slot) { return ME_GRID_ROW_Y[(slot >> 4) - 1] + 33; }

class MeMiscTest : public MePageTest {
 protected:
  void EnableMp2OnMe1() {
    Mp2Flag[0] = Mp2Flag[1] = 1;
    MeMp2Flag[1] = 1;  // M/E-1
  }
  // The panel's first row works M/E-1 on the given side (0 main, 1 sub).
  static void PanelWorks(int32_t bank, int32_t side) {
    PanelMeAssign[0] = bank;
    PanelMp2Assign[0] = side;
  }
};

TEST_F(MeMiscTest, TransitionEntryAndTypePressesOnBothSides) {
  struct Case {
    const char* name;
    uint32_t page;
    bool clips;
    const char* prefix;
  };
  const Case cases[] = {
      {"main side with clips", 0x11710000, true, kMe1},
      {"SUB side with clips", 0x15710000, true, kMe1Sub},
      {"main side without clips", 0x11710000, false, kMe1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnableMp2OnMe1();
    NewFrameMemoryMode = c.clips ? 1 : 0;
    ASSERT_EQ(Show(c.page), c.page);
    const std::string prefix = c.prefix;
    EXPECT_TRUE(Has(Sent(), "add " + prefix + "Next Transition"));
    Push(prefix + "Next Transition#x");
    const std::vector<std::string> reads = Starting(Sent(), "read " + prefix + "Transition Type@");
    EXPECT_EQ(reads, (std::vector<std::string>{
                         "read " + prefix + "Transition Type@Mix", "read " + prefix + "Transition Type@Nam",
                         "read " + prefix + "Transition Type@Super Mix",
                         "read " + prefix + "Transition Type@Preset Color Mix",
                         "read " + prefix + "Transition Type@Wipe", "read " + prefix + "Transition Type@DME Wipe"}));
    Touch(540, 300);  // Wipe
    std::vector<std::string> expected;
    if (c.clips) expected.push_back("put " + prefix + "Clip Transition Type#Off");
    expected.push_back("put " + prefix + "Transition Type@Wipe#true");
    EXPECT_EQ(Starting(Sent(), "put "), expected);
    Show(0x11730000);
    EXPECT_TRUE(Has(Sent(), "remove " + prefix + "Next Transition"));
  }
}

TEST_F(MeMiscTest, AClipTransitionTurnsTheTypesOffAndEmptiesTheKnobColumn) {
  NewFrameMemoryMode = 1;
  ASSERT_EQ(Show(0x11710000), 0x11710000u);
  Push({std::string(kMe1) + "Transition Type@Mix#true", std::string(kMe1) + "Transition Type@Wipe#false"});
  EXPECT_EQ(BT_GetState(17), BT_STATE_ON);
  Touch(SlotX(17), SlotY(17));  // selects Mix and shows its rate knob
  ASSERT_EQ(BT_GetSelected(), 17);
  ASSERT_FALSE(KnobLabels().empty());

  Push(std::string(kMe1) + "Clip Transition Type#FM5&6");
  EXPECT_EQ(BT_GetState(35), BT_STATE_ON);
  for (int32_t id : {17, 18, 19, 20, 21, 22, 33, 34, 36}) EXPECT_EQ(BT_GetState(id), BT_STATE_OFF) << id;
  EXPECT_EQ(BT_GetSelected(), -1);
  EXPECT_TRUE(KnobLabels().empty());

  Push(std::string(kMe1) + "Clip Transition Type#Off");
  EXPECT_EQ(BT_GetState(17), BT_STATE_ON);
  EXPECT_EQ(BT_GetState(35), BT_STATE_OFF);

  // The clip buttons of FM5&6 and FM7&8 follow whether a switcher is present.
  EXPECT_EQ(BT_GetInhibit(35), 0);
  ActiveSwrCount = 1;
  Tick();
  EXPECT_EQ(BT_GetInhibit(35), 1);
  EXPECT_EQ(BT_GetInhibit(36), 1);
  EXPECT_EQ(BT_GetInhibit(34), 0);
  Sent();
  Touch(SlotX(35), SlotY(35));
  EXPECT_TRUE(Starting(Sent(), "put ").empty());
}

// Each clip button puts its clip as the next transition and nothing else.
TEST_F(MeMiscTest, AClipButtonPutsItsClipAndNothingElse) {
  NewFrameMemoryMode = 1;
  ASSERT_EQ(Show(0x11710000), 0x11710000u);
  const std::pair<int32_t, const char*> clips[] = {{33, "FM1&2"}, {34, "FM3&4"}, {35, "FM5&6"}, {36, "FM7&8"}};
  for (const auto& c : clips) {
    SCOPED_TRACE(c.second);
    Sent();
    Touch(SlotX(c.first), SlotY(c.first));
    EXPECT_EQ(Starting(Sent(), "put "),
              std::vector<std::string>{std::string("put ") + kMe1 + "Clip Transition Type#" + c.second});
  }
}

TEST_F(MeMiscTest, TheMainPageIsGreyWhileThePanelWorksOnlyTheSubSide) {
  NewFrameMemoryMode = 1;
  EnableMp2OnMe1();
  PanelWorks(1, 2);  // both sides: nothing grey
  ASSERT_EQ(Show(0x11710000), 0x11710000u);
  EXPECT_EQ(BT_GetInhibit(17), 0);
  // The page engine sends a request for the main page to the SUB side while the panel works only
  // that one; the page's own rule greys it when it is entered all the same.
  PanelWorks(1, 1);
  MeMiscTransition_Create(1);
  for (int32_t id : {17, 18, 19, 20, 21, 22, 33, 34, 50, 51}) EXPECT_EQ(BT_GetInhibit(id), 1) << id;
  EXPECT_EQ(BT_GetInhibit(35), 0);  // they follow the switcher instead
  EXPECT_EQ(BT_GetInhibit(36), 0);
  // (swmenu4's page lookup shows the main page, grey.)
  const uint32_t shown = Show(0x11710000);
  EXPECT_EQ(shown, build::FourMe ? 0x11710000u : 0x15710000u);
  EXPECT_EQ(BT_GetInhibit(17), shown == 0x11710000u ? 1 : 0);
  // The SUB page is grey while the panel works only the main side.
  PanelWorks(1, 0);
  MeMiscTransition2_Create(1);
  EXPECT_EQ(BT_GetInhibit(17), 1);
  EXPECT_EQ(BT_GetInhibit(33), 1);
}

TEST_F(MeMiscTest, TheSplitModelTakesTheUtilityBusFillOfTheBanksItRemoves) {
  NewFrameMemoryMode = 1;
  Model(kSplit);
  MeSplitConfig.mode = 3;
  ASSERT_EQ(Show(0x11710000), 0x11710000u);
  EXPECT_EQ(LabelOf(50), "Utility1\nBus");
  EXPECT_EQ(BT_GetInhibit(50), 0);
  ASSERT_EQ(Show(0x14710000), 0x14710000u);
  EXPECT_EQ(LabelOf(50), "Utility2\nBus") << "PGM/PST";
  Sent();
  ASSERT_EQ(Show(0x12710000), 0x12710000u);
  EXPECT_EQ(BT_GetInhibit(50), 1);
  EXPECT_TRUE(Has(Sent(), "put M/E-2@Misc@Transition@Preset Color Mix Fill#Flat Color"));
  EXPECT_EQ(LabelOf(50), "Utility2\nBus");
  MeSplitConfig.mode = 4;
  ASSERT_EQ(Show(0x12710000), 0x12710000u);
  EXPECT_TRUE(Has(Sent(), "put M/E-2@Misc@Transition@Preset Color Mix Fill#Flat Color"));
  EXPECT_EQ(LabelOf(50), build::FourMe ? "Utility1\nBus" : "Utility2\nBus");

  // The single system names the bus without its number.
  Model(256);
  ASSERT_EQ(Show(0x11710000), 0x11710000u);
  EXPECT_EQ(LabelOf(50), "Utility\nBus");
}

TEST_F(MeMiscTest, PgmPstCarriesFtbBelowTheTypesOrBelowTheClips) {
  NewFrameMemoryMode = 0;
  ASSERT_EQ(Show(0x14710000), 0x14710000u);
  ASSERT_NE(ButtonOf(49), nullptr);
  EXPECT_EQ(ButtonOf(49)->y0, 360);
  EXPECT_EQ(ButtonOf(33), nullptr);
  NewFrameMemoryMode = 1;
  ASSERT_EQ(Show(0x14710000), 0x14710000u);
  EXPECT_EQ(ButtonOf(49)->y0, 448);
  EXPECT_NE(ButtonOf(33), nullptr);
  Touch(SlotX(49), SlotY(49));
  EXPECT_EQ(KnobLabels(), (std::vector<std::string>{"Transition\nRate"}));
  EXPECT_TRUE(Starting(Sent(), "put ").empty());
}

TEST_F(MeMiscTest, ThePresetColorMixFillPicksTheKnobsOfItsButton) {
  NewFrameMemoryMode = 1;
  ASSERT_EQ(Show(0x11710000), 0x11710000u);
  Push({"M/E-1@Misc@Transition@Preset Color Mix Fill#Flat Color"});
  EXPECT_STREQ(PresetColorMixFill, "Flat Color");
  EXPECT_EQ(BT_GetInhibit(20), 0);
  Touch(SlotX(20), SlotY(20));
  EXPECT_EQ(KnobLabels().size(), 4u);
  Push({"M/E-1@Misc@Transition@Preset Color Mix Fill#Util2 Bus and more"});
  EXPECT_STREQ(PresetColorMixFill, "Util2 Bus a");  // 11 characters are kept
}

// Enters the Video Process page code for a bank as the page engine would, for the models whose
// page lookup leads elsewhere.
void EnterVideoProcess(const char* bank) {
  static const char* title[PAGE_TITLE_PARTS] = {};
  title[0] = bank, title[1] = "Misc", title[2] = "Video Process";
  CurrentTitle = title;
  BT_Create(MeMiscVideoProcessButtons, 0);
  MeMiscVideoProcess_Create(1);
}

TEST_F(MeMiscTest, VideoProcessButtonsFollowTheModel) {
  // swmenu4 has Video Process pages on M/E-3 and M/E-4 only.
  const uint32_t page = build::FourMe ? 0x13720000 : 0x11720000;
  const uint32_t other = build::FourMe ? 0x81720000 : 0x12720000;
  Model(256);
  ASSERT_EQ(Show(page), page);
  EXPECT_EQ(CaptionOf(33), "Utility");
  EXPECT_EQ(CaptionOf(34), "Utility");
  for (int32_t id : {35, 36, 37, 38}) EXPECT_EQ(BT_GetInhibit(id), BT_HIDDEN) << id;

  // Utility3 only on a bank that runs MP2.
  Model(0);
  Mp2Flag[0] = Mp2Flag[1] = 1;
  MeMp2Flag[build::FourMe ? 3 : 1] = 1;
  ASSERT_EQ(Show(page), page);
  EXPECT_EQ(BT_GetInhibit(37), 0);
  EXPECT_EQ(CaptionOf(33), "@Utility1");
  ASSERT_EQ(Show(other), other);
  EXPECT_EQ(BT_GetInhibit(37), BT_HIDDEN);

  // The split model: M/E-2 loses its buses, M/E-1 its second and third utility, M/E-3 its page.
  Model(kSplit);
  MeSplitConfig.mode = 3;
  MeMp2Flag[1] = 1;
  EnterVideoProcess("M/E-2");
  for (int32_t id : {33, 34, 35, 36}) EXPECT_EQ(BT_GetInhibit(id), 1) << id;
  EnterVideoProcess("M/E-1");
  EXPECT_EQ(BT_GetInhibit(33), 0);
  for (int32_t id : {35, 36, 37, 38}) EXPECT_EQ(BT_GetInhibit(id), 1) << id;
  EnterVideoProcess("M/E-3");
  for (int32_t id : {33, 34, 35, 36, 37, 38}) EXPECT_EQ(BT_GetInhibit(id), BT_HIDDEN) << id;
  EnterVideoProcess("PGM/PST");
  EXPECT_EQ(BT_GetInhibit(35), 0);
  EXPECT_EQ(BT_GetInhibit(37), BT_HIDDEN);  // PGM/PST runs no MP2
  MeSplitConfig.mode = 4;
  EnterVideoProcess("M/E-3");
  for (int32_t id : {33, 34, 35, 36}) EXPECT_EQ(BT_GetInhibit(id), 1) << id;
}

TEST_F(MeMiscTest, TheLowerGroupSelectorNamesTheOtherGroupHigher) {
  ASSERT_EQ(Show(0x13730000), 0x13730000u);
  EXPECT_TRUE(Has(Sent(), "add M/E-3@Misc@Key Priority@Key Group"));
  Tick();
  EXPECT_EQ(LabelOf(17), "Key5");  // Key5-8 shown at the first visit
  // The Key Group value names the higher group: Key5-8 puts the shown group in the higher row.
  struct Case {
    const char* group;
    int32_t caption, shown_selector, other_selector;
  };
  for (const Case& c : {Case{"Key5-8", 1, 82, 97}, Case{"Key1-4", 5, 98, 81}}) {
    SCOPED_TRACE(c.group);
    Push(std::string("M/E-3@Misc@Key Priority@Key Group#") + c.group);
    Tick();
    EXPECT_EQ(CaptionOf(17), "Priority" + std::to_string(c.caption));
    EXPECT_EQ(BT_GetState(c.shown_selector), BT_STATE_OTHER);
    EXPECT_EQ(BT_GetState(c.other_selector), BT_STATE_ON);
  }
  Sent();
  Touch(150, 305);                 // 97: Lower Group, Key1-4
  EXPECT_EQ(Starting(Sent(), "put "), (std::vector<std::string>{"put M/E-3@Misc@Key Priority@Key Group#Key5-8"}));
  Push("M/E-3@Misc@Key Priority@Key Group#Key5-8");
  Tick();
  EXPECT_EQ(LabelOf(17), "Key1");
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t c = 0; c < 4; ++c)
      EXPECT_EQ(CaptionOf(16 * (r + 1) + c + 1), "Priority" + std::to_string(r + 5)) << r << c;
  EXPECT_EQ(BT_GetState(97), BT_STATE_OTHER);
  EXPECT_EQ(BT_GetState(82), BT_STATE_ON);
  EXPECT_EQ(BT_GetState(81), BT_STATE_OFF);
  EXPECT_EQ(BT_GetState(98), BT_STATE_OFF);
  // The Next Key Priority page uses its own items.
  ASSERT_EQ(Show(0x13740000), 0x13740000u);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "remove M/E-3@Misc@Key Priority@Key Group"));
  EXPECT_TRUE(Has(sent, "add M/E-3@Misc@Next Key Priority@Key Group"));
  EXPECT_EQ(MeMiscKeyPriority_Select(2, 0), -1);
}

// The three selectors the lower Key1-4 one leaves: the Key Group item names the higher group. A
// Key Group of Key1-4 with Key1-4 shown puts it in the higher row.
TEST_F(MeMiscTest, TheHigherGroupSelectorNamesItsOwnGroupHigher) {
  ASSERT_EQ(Show(0x13730000), 0x13730000u);
  Tick();
  const std::pair<int32_t, const char*> presses[] = {{81, "Key1-4"}, {82, "Key5-8"}, {98, "Key1-4"}};
  for (const auto& p : presses) {
    SCOPED_TRACE(p.first);
    Sent();
    TouchButton(p.first);
    EXPECT_EQ(Starting(Sent(), "put "),
              std::vector<std::string>{std::string("put M/E-3@Misc@Key Priority@Key Group#") + p.second});
  }
  TouchButton(81);  // Key1-4 shown
  Push("M/E-3@Misc@Key Priority@Key Group#Key1-4");
  Tick();
  EXPECT_EQ(LabelOf(17), "Key1");
  EXPECT_EQ(CaptionOf(17), "Priority1");
  EXPECT_EQ(CaptionOf(68), "Priority4");
  EXPECT_EQ(BT_GetState(81), BT_STATE_OTHER);
  EXPECT_EQ(BT_GetState(98), BT_STATE_ON);
  EXPECT_EQ(BT_GetState(82), BT_STATE_OFF);
  EXPECT_EQ(BT_GetState(97), BT_STATE_OFF);
}

TEST_F(MeMiscTest, ABankOfTwoKeysShowsOnlyKeys1To4WithTheOthersGrey) {
  Model(kSplit);
  MeKeyCount[0] = 2;  // M/E-1
  ASSERT_EQ(Show(0x11730000), 0x11730000u);
  Tick();
  EXPECT_EQ(ButtonOf(81), nullptr);
  EXPECT_EQ(LabelOf(17), "Key1");
  for (int32_t r = 1; r <= 4; ++r) {
    EXPECT_EQ(BT_GetInhibit(16 * r + 1), 0);
    EXPECT_EQ(BT_GetInhibit(16 * r + 2), 0);
    EXPECT_EQ(BT_GetInhibit(16 * r + 3), 1);
    EXPECT_EQ(BT_GetInhibit(16 * r + 4), 1);
  }
  // A switcher shows Key1-4 alone too, with every key usable.
  Model(0, true);
  ASSERT_EQ(Show(0x11730000), 0x11730000u);
  Tick();
  EXPECT_EQ(ButtonOf(81), nullptr);
  EXPECT_EQ(BT_GetInhibit(20), 0);
}

TEST(MeMiscRecords, EveryBankHasItsMiscPagesAndTheSubTransitionPage) {
  Page_InstallTable(nullptr);
  int32_t count = 0;
  for (const PageRecord* r = MeMiscPages; r->id != PAGE_TABLE_END; ++r) ++count;
  EXPECT_EQ(count, 6 * (build::MeCount + 1));
  const PageRecord* sub = FindPage_Plain(0, build::FourMe ? 0x85710000 : 0x86710000);
  ASSERT_NE(sub, nullptr);
  EXPECT_STREQ(sub->title[0], build::FourMe ? "M/E-4" : "M/E-5");
  EXPECT_STREQ(sub->title[2], "Transition");
  EXPECT_NE(FindPage_Plain(0, 0x18710000), nullptr);
  EXPECT_EQ(FindPage_Plain(0, 0x15720000), nullptr);
}

// Every Video Process button of M/E-3 running MP2 (so that Utility3 shows), touched once: the bus
// item it puts and the video process knobs of its bus.
TEST_F(MeMiscTest, EveryVideoProcessButtonSendsItsBusItemAndBringsItsKnobs) {
  Mp2Flag[0] = Mp2Flag[1] = 1;
  MeMp2Flag[3] = 1;
  ASSERT_EQ(Show(0x13720000), 0x13720000u);
  const std::string p = "M/E-3@Misc@Video Process@";
  std::vector<ButtonWant> rows;
  // A Unity button is momentary: it puts "true" whatever value its item carries.
  const struct {
    const char* bus;
    int32_t id;
  } buses[] = {{"Bkgd-A", 17}, {"Bkgd-B", 19}, {"Utility1", 33}, {"Utility2", 35}, {"Utility3", 37}};
  for (const auto& b : buses) {
    const std::string vp = p + b.bus + "@Video Process";
    rows.push_back({b.id, Put(vp, "true"), 0,
                    {{"Video Gain", vp + "@Video Gain", -200, 200},
                     {"Y Gain", vp + "@Y Gain", -200, 200},
                     {"C Gain", vp + "@C Gain", -200, 200},
                     {"Hue Delay", vp + "@Hue Delay", -180, 180},
                     {"Black Level", vp + "@Black Level", -7.31, 109.59}}});
    rows.push_back({b.id + 1, Put(p + b.bus + "@Unity", "true"), 0, {}});
  }
  ExpectButtons(rows);
}

}  // namespace
