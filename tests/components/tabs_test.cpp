// The bottom tab row through the page engine and the dispatcher: touches, indicator items and the
// commands they send to the scripted server, the short row of the time line, the full row, and the
// model rules of the shared tab tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "components/frame.h"
#include "components/tabs.h"
#include "core/build_config.h"
#include "core/net.h"
#include "core/pages.h"
#include "tests/components/frame_support.h"
#include "tests/core/link_support.h"
#include "tests/core/page_support.h"
#include "tests/support/fixtures.h"

namespace {

constexpr RgbColor kWhite = 0xFFFFFF;

// The key tabs, written for M/E-1 Key1 as every key page shares them.
const TabRecord kKeyTabs[] = {
    {1, "Type", 0x11110000, {"~2@Type@Enable#true"}},
    {2, "Edge", 0x11120000, {"~2@Edge@Enable#true"}},
    {3, "Main\nMask", 0x11130000, {}},
    {4, "Sub\nMask", 0x11140000, {"~2@Sub Mask@Enable#true"}},
    {5, "Processed\nKey", 0x11150000, {}},
    {6, "Transition", 0x11160000, {}},
    {7, "Video\nProcess", 0x11170000, {}},
    {0, nullptr, 0, {}},
};
// Two tabs naming one item.
const TabRecord kSharedItem[] = {
    {1, "One", 0x33110000, {"Status@Shared@Item#on"}},
    {2, "Two", 0x33120000, {"Status@Shared@Item#on"}},
    {0, nullptr, 0, {}},
};
// Nine records against a row that takes eight. The last three share id 7, so it is the number of
// records that overflows, and each has an item of its own so that the subscriptions show how many
// were kept.
const TabRecord kNineRecords[] = {
    {1, "1", 0x33110000, {"Status@T1#x"}}, {2, "2", 0x33110000, {"Status@T2#x"}},
    {3, "3", 0x33110000, {"Status@T3#x"}}, {4, "4", 0x33110000, {"Status@T4#x"}},
    {5, "5", 0x33110000, {"Status@T5#x"}}, {6, "6", 0x33110000, {"Status@T6#x"}},
    {7, "7", 0x33110000, {"Status@T7#x"}}, {7, "8", 0x33110000, {"Status@T8#x"}},
    {7, "9", 0x33110000, {"Status@T9#x"}}, {0, nullptr, 0, {}},
};
const TabRecord kCcrTabs[] = {
    {1, "Input\nProcess", 0x24110000, {}}, {2, "Primary\nCCR", 0x24120000, {}},
    {3, "Secondary\nCCR", 0x24130000, {}}, {4, "RGB Clip", 0x24140000, {}},
    {5, "Luminance\nProcess", 0x24150000, {}}, {6, "Spot CCR\n/Output", 0x24160000, {}},
    {7, "YUV\nClip", 0x24170000, {"~2@YUV Clip@YUV Clip@YUV Clip#true"}}, {0, nullptr, 0, {}},
};
// The CCR row without the tab of id 6. Ids may have gaps: a tab keeps the place of its id, and the
// place left out is blank.
const TabRecord kCcrSixTabs[] = {
    {1, "Input\nProcess", 0x24110000, {}}, {2, "Primary\nCCR", 0x24120000, {}},
    {3, "Secondary\nCCR", 0x24130000, {}}, {4, "RGB Clip", 0x24140000, {}},
    {5, "Luminance\nProcess", 0x24150000, {}}, {7, "YUV\nClip", 0x24170000, {}}, {0, nullptr, 0, {}},
};
const TabRecord kWipeTabs[] = {
    {1, "Main\nPattern", 0x11510000, {}}, {2, "Pattern\nMix", 0x11520000, {}},
    {3, "Sub\nPattern", 0x11530000, {}}, {4, "Edge\n/Direction", 0x11540000, {}},
    {5, "Main\nModify", 0x11550000, {}}, {6, "Sub\nModify", 0x11560000, {}},
    {7, "Wipe\nSnapshot", 0x11570000, {}}, {0, nullptr, 0, {}},
};
const TabRecord kDmeWipeTabs[] = {
    {1, "1ch", 0x11610000, {}}, {2, "2ch", 0x11620000, {}}, {3, "3ch", 0x11630000, {}},
    {4, "Edge\n/Direction", 0x11640000, {}}, {5, "Modify", 0x11650000, {}},
    {7, "DME Wipe\nSnapshot", 0x11670000, {}}, {0, nullptr, 0, {}},
};
const TabRecord kMeMiscTabs[] = {
    {1, "Transition", 0x11710000, {}}, {2, "Video\nProcess", 0x11720000, {}},
    {3, "Key\nPriority", 0x11730000, {}}, {4, "Next Key\nPriority", 0x11740000, {}},
    {5, "Key\nAssign", 0x11750000, {}}, {7, "Snapshot", 0x11770000, {}}, {0, nullptr, 0, {}},
};

// Slots are 86 pixels apart and start at x 100, so tab 3 starts at 272 and tab 7 covers 616 to
// 701.
int32_t SlotX(int32_t id) { return 100 + 86 * (id - 1); }

class TabRow : public testing::Test {
 protected:
  void SetUp() override {
    ResetPageModel();
    screen_.LoadGraphics();
    Page_InstallKinds(nullptr);
    ConnectChannels(server_);
  }
  // The installed table belongs to the fixture, so it is taken out before the fixture is
  // destroyed.
  void TearDown() override {
    Page_InstallTable(nullptr);
    ResetPageModel();
  }
  // Describes a page but does not install it. A test can add several pages first; Show then
  // installs them all, and later ones can be opened with CreatePage alone.
  void Page(uint32_t id, std::vector<const char*> title, const TabRecord* tabs, uint32_t selected = 1) {
    table_.Add(id, title, {{KIND_FRAME, FRAME_STD, 0}, {KIND_TABS, tabs, selected}});
  }
  // Clears the request last, so that a page id found after a touch comes from that touch. A failed
  // assertion here leaves this helper but not the test that called it.
  void Show(uint32_t id) {
    table_.Install();
    ASSERT_EQ(CreatePage(id), 0);
    RequestedPageId = 0;
  }
  // The commands the program sent since the last call.
  std::vector<std::string> Sent() { return sent_.Take(); }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // The slot of tab `id` shows the blank image.
  static bool Blank(int32_t id, int32_t y = 531) {
    const int32_t x = SlotX(id);
    return DiffFromDrawing(x, y, x + 85, 599, [&] { Picture(y == 531 ? IMG_HF_blank : IMG_HFS_blank, x, y); }) == 0;
  }
  // The slot of tab `id` shows an unselected tab with this label.
  static bool Label(int32_t id, const char* label) {
    const int32_t x = SlotX(id);
    return DiffFromDrawing(x, 531, x + 85, 599, [&] {
             Picture(IMG_HF_off, x, 531);
             Draw_Text(x + 8, 539, label, 3, kWhite);
           }) == 0;
  }

  TempRoot root_;
  TestScreen screen_;
  ScriptedMenuServer server_;
  // Built from the server, so it has to be declared after it: members are constructed in the order
  // of their declaration.
  SentCommands sent_{server_};
  FixtureTable table_;
};

TEST_F(TabRow, ATouchRequestsTheTabsPageForTheBankAndKeyOfThePage) {
  Page(0x13210000, {"M/E-3", "Key2", "Type"}, kKeyTabs);
  Show(0x13210000);
  // The record of tab 3 says 0x11130000, written for M/E-1 Key1. The page is Key2 of M/E-3, so
  // those digits are replaced and the request is 0x13230000.
  Touch(SlotX(3) + 10, 560);
  EXPECT_EQ(RequestedPageId, 0x13230000u);
  // x 700 is still inside: slot 6, the tab with id 7 (swmenu4 has no Video Process tab).
  RequestedPageId = 0;
  Touch(700, 560);
  EXPECT_EQ(RequestedPageId, build::FourMe ? 0u : 0x13270000u);
  RequestedPageId = 0;
  // One pixel above the row and one past its right end: y 530 and x 701 both lie outside the touch
  // area.
  Touch(700, 530);
  Touch(701, 560);
  EXPECT_EQ(RequestedPageId, 0u);
  // The selected tab requests its page again.
  Touch(SlotX(1) + 10, 560);
  EXPECT_EQ(RequestedPageId, 0x13210000u);
  RequestedPageId = 0;
  // While default recall is on, the row takes no touches, not even on a tab that is otherwise
  // enabled.
  Frame_SetDefaultRecall(1);
  Touch(SlotX(2) + 10, 560);
  EXPECT_EQ(RequestedPageId, 0u);
}

TEST_F(TabRow, ItemsAreSubscribedLightTheirTabAndAreRemovedAtTeardown) {
  Page(0x13210000, {"M/E-3", "Key2", "Type"}, kKeyTabs);
  // Added before Show, because that is what installs the table. The page has no tab row, so
  // opening it later tears the row down and brings out the removes.
  table_.Add(0x33110000, {"Status"}, {{KIND_FRAME, FRAME_STD, 0}});
  Show(0x13210000);
  std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "add M/E-3@Key2@Type@Enable"));
  EXPECT_TRUE(Has(sent, "add M/E-3@Key2@Edge@Enable"));
  EXPECT_TRUE(Has(sent, "add M/E-3@Key2@Sub Mask@Enable"));

  const int32_t x = SlotX(2) + 8;
  EXPECT_NE(Probe(x, 584), 0xE48B1Bu);
  server_.SendText("M/E-3@Key2@Edge@Enable#true\n");
  // The value travels through the scripted server, so its arrival has to be waited for. Each round
  // polls the network and then ticks, as the indicator is painted by the tick.
  ASSERT_TRUE(WaitUntil([x] {
    NetPoll();
    DispatchMessage(MSG_TICK, 10, 0, 0, 0);
    return Probe(x, 585) == 0xC86E05u;
  }));
  // The indicator is 70 pixels wide, from 8 pixels inside the slot. The checks pin its lighter
  // rows 584 and 586, the darker row between them, and the first pixel past its right end. The
  // Type tab has an item of its own and must stay dark.
  EXPECT_EQ(Probe(x, 584), 0xE48B1Bu);
  EXPECT_EQ(Probe(x, 585), 0xC86E05u);
  EXPECT_EQ(Probe(x + 69, 586), 0xE48B1Bu);
  EXPECT_NE(Probe(x + 70, 584), 0xE48B1Bu);
  EXPECT_NE(Probe(SlotX(1) + 8, 584), 0xE48B1Bu);
  // Another value puts the line out.
  const std::string path = "M/E-3@Key2@Edge@Enable";
  DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>(path.c_str()), reinterpret_cast<intptr_t>("false"), 0, 0);
  DispatchMessage(MSG_TICK, 10, 0, 0, 0);
  EXPECT_NE(Probe(x, 584), 0xE48B1Bu);

  ASSERT_EQ(CreatePage(0x33110000), 0);
  sent = Sent();
  EXPECT_TRUE(Has(sent, "remove M/E-3@Key2@Type@Enable"));
  EXPECT_TRUE(Has(sent, "remove M/E-3@Key2@Edge@Enable"));
  EXPECT_TRUE(Has(sent, "remove M/E-3@Key2@Sub Mask@Enable"));
}

// One message has to light both tabs, so the search for the path must go on after its first match.
TEST_F(TabRow, TwoTabsNamingOneItemBothLightFromOneValue) {
  Page(0x33110000, {"Status"}, kSharedItem);
  Show(0x33110000);
  const std::string path = "Status@Shared@Item";
  DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>(path.c_str()), reinterpret_cast<intptr_t>("on"), 0, 0);
  DispatchMessage(MSG_TICK, 10, 0, 0, 0);
  EXPECT_EQ(Probe(SlotX(1) + 8, 584), 0xE48B1Bu);
  EXPECT_EQ(Probe(SlotX(2) + 8, 584), 0xE48B1Bu);
}

TEST_F(TabRow, ANullTableShowsNoRowAndSendsNothing) {
  table_.Add(0x22110000, {"Color Bkgd"}, {{KIND_FRAME, FRAME_STD, 0}, {KIND_TABS, nullptr, 0}});
  Show(0x22110000);
  for (const std::string& line : Sent()) EXPECT_NE(line.rfind("add ", 0), 0u) << line;
  // The whole area of the row must be plain background; even blank tab images would count as a
  // difference.
  EXPECT_EQ(CountOther(100, 531, 701, 599, 0x45425B), 0);
}

TEST_F(TabRow, ANinthRecordIsDroppedWithOneLogLine) {
  Page(0x33110000, {"Status"}, kNineRecords);
  table_.Install();
  // The page is created inside the capture instead of through Show, so that the log line written
  // while the row is built ends up in the echo.
  std::string echo = LogEcho([] { ASSERT_EQ(CreatePage(0x33110000), 0); });
  size_t first = echo.find("Buffer overflow for HF Objects!!");
  EXPECT_NE(first, std::string::npos) << echo;
  // The search starts one character after the first hit, so a second copy of the line would be
  // found.
  EXPECT_EQ(echo.find("Buffer overflow for HF Objects!!", first + 1), std::string::npos);
  int adds = 0;
  for (const std::string& line : Sent())
    if (line.rfind("add Status@T", 0) == 0) ++adds;
  EXPECT_EQ(adds, 8);
}

// The short row is drawn from y 556 instead of 531, but the touch area keeps its full height: y
// 540 lies above the drawn tab and still selects it. The label keeps its distance of 8 pixels from
// the top, and the selected tab has black text.
TEST_F(TabRow, TheTimeLineRowIsShortYetTakesTheWholeTouchArea) {
  table_.Add(0x61110000, {"Key Frame", "Time Line"}, {{KIND_FRAME, FRAME_TIMELINE, 0}, {KIND_TABS, kSharedItem, 1}});
  Show(0x61110000);
  EXPECT_EQ(HF_ShortRow, 1);
  EXPECT_EQ(DiffFromDrawing(SlotX(1), 556, SlotX(1) + 85, 599, [] {
              Picture(IMG_HFS_on, SlotX(1), 556);
              Draw_Text(SlotX(1) + 8, 564, "One", 3, 0x000000);
            }),
            0);
  EXPECT_TRUE(Blank(3, 556));
  Touch(SlotX(2) + 5, 540);
  EXPECT_EQ(RequestedPageId, 0x33120000u);
}

// ---- Model rules -----------------------------------------------------------------------------------

TEST_F(TabRow, CcrRowOfAClipModelShowsTheCombinedClipTab) {
  // On this model tab 7 stands for both clip pages: it gets its own label and two items in place
  // of the one in its record. Tab 4 is then blank and must not take a touch either.
  SwrModelType = 512;
  Page(0x24110000, {"CCR", "CCR1", "Input Process"}, kCcrTabs);
  Show(0x24110000);
  std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "add CCR@CCR1@YUV Clip/RGB Clip@YUV Clip@YUV Clip"));
  EXPECT_TRUE(Has(sent, "add CCR@CCR1@YUV Clip/RGB Clip@RGB Clip@RGB Clip"));
  EXPECT_FALSE(Has(sent, "add CCR@CCR1@YUV Clip@YUV Clip@YUV Clip"));
  EXPECT_TRUE(Label(7, "YUV Clip /\nRGB Clip"));
  EXPECT_TRUE(Blank(4));
  Touch(SlotX(4) + 5, 560);
  EXPECT_EQ(RequestedPageId, 0u);
}

// The row is created directly, without a page. The title parts and the page id, from which paths
// and targets are completed, therefore have to be set by hand. The title array is static because
// the global pointer still refers to it after the test.
TEST_F(TabRow, CcrRowOfTheLargestModelToo) {
  SwrModelType = build::FourMe ? 2048 : 1024;
  static const char* const title[PAGE_TITLE_PARTS] = {"CCR", "CCR1", "Input Process"};
  CurrentTitle = title;
  CurrentPageId = 0x24110000;
  ASSERT_EQ(HF_Create(kCcrTabs, 1), 0);
  EXPECT_TRUE(Label(7, "YUV Clip /\nRGB Clip"));
  EXPECT_TRUE(Blank(4));
  EXPECT_TRUE(Has(Sent(), "add CCR@CCR1@YUV Clip/RGB Clip@RGB Clip@RGB Clip"));
}

TEST_F(TabRow, CcrRowOfOtherModelsShowsTheYuvClipTab) {
  Page(0x24110000, {"CCR", "CCR1", "Input Process"}, kCcrTabs);
  Show(0x24110000);
  std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "add CCR@CCR1@YUV Clip@YUV Clip@YUV Clip"));
  EXPECT_FALSE(Has(sent, "add CCR@CCR1@YUV Clip/RGB Clip@RGB Clip@RGB Clip"));
  // The record has a line break in this label, while the row shows it on one line. The text comes
  // from the rule for a full CCR row, not from the table.
  EXPECT_TRUE(Label(7, "YUV Clip"));
  EXPECT_TRUE(Label(4, "RGB Clip"));
}

// With six tabs the label keeps the line break of its record even on a clip model, so the
// relabelling belongs to the full row. Tab 4 is taken away all the same.
TEST_F(TabRow, ACcrRowOfSixTabsKeepsItsLabels) {
  SwrModelType = 512;
  Page(0x24110000, {"CCR", "CCR1", "Input Process"}, kCcrSixTabs);
  Show(0x24110000);
  EXPECT_TRUE(Label(7, "YUV\nClip"));
  EXPECT_TRUE(Blank(4));
}

// On this model the Sub Mask tab is missing for the three keys shown. Edge is still there for Key2
// but gone for Key3 and Key4.
TEST_F(TabRow, KeyTabsOfModel256) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has rules of its own for the key tabs";
  SwrModelType = 256;
  Page(0x11210000, {"M/E-1", "Key2", "Type"}, kKeyTabs);
  Page(0x11310000, {"M/E-1", "Key3", "Type"}, kKeyTabs);
  Page(0x11410000, {"M/E-1", "Key4", "Type"}, kKeyTabs);
  Show(0x11210000);
  EXPECT_TRUE(Blank(4));
  EXPECT_TRUE(Label(2, "Edge"));
  ASSERT_EQ(CreatePage(0x11310000), 0);
  EXPECT_TRUE(Blank(4));
  EXPECT_TRUE(Blank(2));
  EXPECT_TRUE(Label(7, "Video\nProcess"));
  ASSERT_EQ(CreatePage(0x11410000), 0);
  EXPECT_TRUE(Blank(4));
  EXPECT_TRUE(Blank(2));
}

TEST_F(TabRow, KeyTabsOfTheFourMeBuild) {
  if (!build::FourMe) GTEST_SKIP() << "the rules of swmenu4's key tabs";
  Page(0x11210000, {"M/E-1", "Key2", "Type"}, kKeyTabs);
  Show(0x11210000);
  EXPECT_TRUE(Blank(4));
  EXPECT_TRUE(Blank(7));
  EXPECT_TRUE(Label(2, "Edge"));
  EXPECT_TRUE(Label(5, "Processed\nKey /\nResizer"));
  SwrModelType = 2048;
  // Bank 0 and key 1 count from zero and mean M/E-1 Key2, the page shown. Clearing the flag takes
  // Edge away and "Resizer" out of the label of tab 5. The page is created again each time because
  // these rules are applied while the row is built.
  SetMeKeyFlag(0, 1, 0);
  ASSERT_EQ(CreatePage(0x11210000), 0);
  EXPECT_TRUE(Blank(2));
  EXPECT_TRUE(Label(5, "Processed\nKey"));
  SetMeKeyFlag(0, 1, 1);
  ASSERT_EQ(CreatePage(0x11210000), 0);
  EXPECT_TRUE(Label(2, "Edge"));
  EXPECT_TRUE(Label(5, "Processed\nKey /\nResizer"));
}

TEST_F(TabRow, WipeTabsOfModel256) {
  SwrModelType = 256;
  Page(0x11510000, {"M/E-1", "Wipe", "Main Pattern"}, kWipeTabs);
  Show(0x11510000);
  EXPECT_TRUE(Blank(2));
  EXPECT_TRUE(Blank(3));
  EXPECT_TRUE(Blank(6));
  EXPECT_TRUE(Label(4, "Edge\n/Direction"));
  // Back on another model the tabs return, so the rule blanks them in the row being built and
  // leaves the shared table as it was.
  SwrModelType = 0;
  ASSERT_EQ(CreatePage(0x11510000), 0);
  EXPECT_TRUE(Label(2, "Pattern\nMix"));
  // swmenu4's compact switcher lacks the same tabs; swmenu5 has no such model.
  SwrModelType = 2048;
  ASSERT_EQ(CreatePage(0x11510000), 0);
  EXPECT_EQ(Blank(2), build::FourMe);
  EXPECT_EQ(Blank(3), build::FourMe);
  EXPECT_EQ(Blank(6), build::FourMe);
}

// Tab 4 is the selected one here, so it is checked with Blank; Label would be false for it in any
// case. One of tabs 3 and 4 has to go and the other has to stay, depending on the build.
TEST_F(TabRow, DmeWipeTabsOfModel256) {
  SwrModelType = 256;
  Page(0x11640000, {"M/E-1", "DME Wipe", "Edge/Direction"}, kDmeWipeTabs, 4);
  Page(0x14640000, {"PGM/PST", "DME Wipe", "Edge/Direction"}, kDmeWipeTabs, 4);
  // swmenu4 takes the Edge/Direction tab away in place of 3ch.
  const int32_t taken = build::FourMe ? 4 : 3;
  Show(0x11640000);
  EXPECT_TRUE(Blank(taken));
  EXPECT_FALSE(Blank(build::FourMe ? 3 : 4));
  EXPECT_TRUE(Label(2, "2ch"));
  // With this setting the PGM/PST page loses 2ch as well, a tab that the M/E-1 page above still
  // has.
  OneSwitcher(256);
  ASSERT_EQ(CreatePage(0x14640000), 0);
  EXPECT_TRUE(Blank(taken));
  EXPECT_TRUE(Blank(2));
}

TEST_F(TabRow, KeyAssignTabNeedsMp2) {
  Page(0x11710000, {"M/E-1", "Misc", "Transition"}, kMeMiscTabs);
  Show(0x11710000);
  EXPECT_TRUE(Blank(5));
  // The flag is looked at while the row is built, so the tab appears when the page is created
  // again.
  Mp2Flag[0] = 1;
  ASSERT_EQ(CreatePage(0x11710000), 0);
  EXPECT_TRUE(Label(5, "Key\nAssign"));
}

// The tab is addressed by its id, 2, and the change reaches the screen with the next tick. A
// disabled tab looks blank and ignores touches; enabling it again brings back its label.
TEST_F(TabRow, PageCodeCanDisableATab) {
  Page(0x33110000, {"Status"}, kSharedItem);
  Show(0x33110000);
  HF_SetEnable(2, 0);
  DispatchMessage(MSG_TICK, 10, 0, 0, 0);
  EXPECT_TRUE(Blank(2));
  Touch(SlotX(2) + 5, 560);
  EXPECT_EQ(RequestedPageId, 0u);
  HF_SetEnable(2, 1);
  DispatchMessage(MSG_TICK, 10, 0, 0, 0);
  EXPECT_TRUE(Label(2, "Two"));
}

}  // namespace
