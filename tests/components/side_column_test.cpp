// Side column through the page engine and the dispatcher: the memory of the page left in each
// area per bank, key side and key, the MP2-side keys, Default Recall, the model rules, the Main/Sub
// indicator and the item underline.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "components/buttons.h"
#include "components/frame.h"
#include "components/side_column.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "pages/maintenance/all_page_display.h"
#include "tests/components/column_support.h"
#include "tests/components/frame_support.h"

namespace {

using Lines = std::vector<std::string>;

// Bank tables as the M/E and PGM/PST page data hold them; the column rewrites their targets.
SideRecord kMe1Side[] = {{1, "Key1", 0x11110000, nullptr}, {2, "Key2", 0x11210000, nullptr},
                         {3, "Key3", 0x11310000, nullptr}, {4, "Key4", 0x11410000, nullptr},
                         {5, "Wipe", 0x11510000, nullptr}, {6, "DME Wipe", 0x11610000, nullptr},
                         {7, "Misc", 0x11710000, nullptr}, {0, nullptr, 0, nullptr}};
SideRecord kMe2Side[] = {{1, "Key1", 0x12110000, nullptr}, {2, "Key2", 0x12210000, nullptr},
                         {3, "Key3", 0x12310000, nullptr}, {4, "Key4", 0x12410000, nullptr},
                         {5, "Wipe", 0x12510000, nullptr}, {6, "DME Wipe", 0x12610000, nullptr},
                         {7, "Misc", 0x12710000, nullptr}, {0, nullptr, 0, nullptr}};
SideRecord kPgmSide[] = {{1, "DSK1", 0x14110000, nullptr}, {2, "DSK2", 0x14210000, nullptr},
                         {3, "DSK3", 0x14310000, nullptr}, {4, "DSK4", 0x14410000, nullptr},
                         {5, "Wipe", 0x14510000, nullptr}, {6, "DME Wipe", 0x14610000, nullptr},
                         {7, "Misc", 0x14710000, nullptr}, {0, nullptr, 0, nullptr}};
// CCR1, CCR2 and the Copy/Swap key at position 3 or 5.
SideRecord kCcrSide[] = {{1, "CCR1", 0x24110000, nullptr}, {2, "CCR2", 0x24210000, nullptr},
                         {3, "Copy/Swap", 0x31110000, nullptr}, {5, "Copy/Swap", 0x31110000, nullptr},
                         {0, nullptr, 0, nullptr}};
SideRecord kItemSide[] = {{1, "Flag", 0x72110000, "Test@Side@Flag#On"},
                          {2, "Key1", 0x72120000, nullptr}, {0, nullptr, 0, nullptr}};

#define SIDE_PAGE(id, table, lit, ...) \
  {id, {__VA_ARGS__}, {{KIND_SIDE, table, lit}, {KIND_PAGE_CODE, &kRecordingPair, 0}}}
const PageRecord kPages[] = {
    SIDE_PAGE(0x11110000, kMe1Side, 1, "M/E-1", "Key1", "Type"),
    SIDE_PAGE(0x11310000, kMe1Side, 3, "M/E-1", "Key3", "Type"),
    SIDE_PAGE(0x12320000, kMe2Side, 3, "M/E-2", "Key3", "Edge"),
    SIDE_PAGE(0x12510000, kMe2Side, 5, "M/E-2", "Wipe", "Main Pattern"),
    SIDE_PAGE(0x15110000, kMe1Side, 1, "M/E-1", "Key5", "Type"),
    SIDE_PAGE(0x14110000, kPgmSide, 1, "PGM/PST", "DSK1", "Type"),
    SIDE_PAGE(0x24110000, kCcrSide, 1, "CCR", "CCR1", "Primary"),
    SIDE_PAGE(0x72110000, kItemSide, 1, "User Setup", "Flag"),
    SIDE_PAGE(0x11320000, kMe1Side, 3, "M/E-1", "Key3", "Edge"),
    SIDE_PAGE(0x81110000, kMe1Side, 1, "M/E-4", "Key1", "Type"),
    SIDE_PAGE(0x11640000, kMe1Side, 6, "M/E-1", "DME Wipe", "Edge/Direction"),
#if SW_ME_COUNT == 5
    SIDE_PAGE(0x82110000, kMe1Side, 1, "M/E-5", "Key1", "Type"),
#endif
    {PAGE_TABLE_END, {}, {}},
};
#undef SIDE_PAGE

int32_t EntryY(int32_t position) { return 73 + 65 * (position - 1); }
int32_t TouchY(int32_t position) { return EntryY(position) + 20; }

class SideTest : public ColumnTest {
 protected:
  void SetUp() override {
    ColumnTest::SetUp();
    UsePages(kPages);
  }
  // The output-assignment reads among the lines sent since the previous call.
  Lines AssignReads() {
    Lines out;
    for (const std::string& line : Sent())
      if (line.rfind("read Engineering Setup@Switcher@Config@", 0) == 0) out.push_back(line);
    return out;
  }
  uint32_t TouchAt(int32_t position) {
    RequestedPageId = 0;
    Press(40, TouchY(position));
    return RequestedPageId;
  }
};

// The pages of the banks (ids beginning with 1 or 8) read the output assignment lists.
TEST_F(SideTest, BankPagesReadTheOutputAssignment) {
  const Lines reads = {"read Engineering Setup@Switcher@Config@M/E Output Assign@List",
                       "read Engineering Setup@Switcher@Config@PGM Config@List"};
  for (uint32_t page : {0x11110000u, 0x81110000u, 0x72110000u}) {
    Sent();
    Show(page);
    EXPECT_EQ(AssignReads(), page == 0x72110000u ? Lines{} : reads) << std::hex << page;
  }
  Show(0x11110000);
}

TEST_F(SideTest, KeysReturnToThePageLeftPerBankAndKey) {
  Show(0x11310000);  // M/E-1 Key3: its own Type page
  Show(0x12320000);  // M/E-2 Key3: the Edge page, left for the Wipe area
  Sent();
  Show(0x12510000);
  EXPECT_EQ(AssignReads(), (Lines{"read Engineering Setup@Switcher@Config@M/E Output Assign@List",
                                  "read Engineering Setup@Switcher@Config@PGM Config@List"}));
  EXPECT_EQ(TouchAt(3), 0x12320000u);
  EXPECT_EQ(TouchAt(5), 0x12510000u);  // the lit key names the page on screen

  Show(0x11110000);
  EXPECT_EQ(TouchAt(3), 0x11310000u);
  EXPECT_EQ(TouchAt(2), 0x11210000u);  // no page left yet: the key's first tab
  EXPECT_TRUE(TextShownAt(11, EntryY(3) + 8, "Key3", 3, 0xFFFFFF));
}

TEST_F(SideTest, Mp2SideKeysReadKey5ToKey8AndLeadToTheirPages) {
  Show(0x15110000);
  const char* labels[] = {"Key5", "Key6", "Key7", "Key8"};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_STREQ(VFObjects[i].label, labels[i]);
    EXPECT_EQ(*VFObjects[i].target >> 24, 0x15u) << i;
  }
  EXPECT_STREQ(VFObjects[4].label, "Wipe");
  EXPECT_TRUE(TextShownAt(11, EntryY(2) + 8, "Key6", 3, 0xFFFFFF));
  EXPECT_EQ(TouchAt(3), 0x15310000u);

  // Back on the main side the same table reads Key1..Key4 again.
  Show(0x11110000);
  EXPECT_STREQ(VFObjects[0].label, "Key1");
  EXPECT_EQ(TouchAt(3), 0x11310000u);
}

TEST_F(SideTest, BankBytesOfThisBuild) {
  if constexpr (build::MeCount == 5) {
    Show(0x82110000);
    EXPECT_EQ(TouchAt(2), 0x82210000u);
  } else {
    // swmenu4 has no M/E-5: a 0x82 page is no bank, and the keys keep their targets.
    Show(0x11110000);
    CurrentPageId = 0x82110000;
    VF_Create(kMe1Side, 1);
    EXPECT_EQ(*VFObjects[1].target, 0x11210000u);
  }
}

TEST_F(SideTest, DefaultRecallTouchRecallsTheAreaAndStillGoesThere) {
  Show(0x11110000);
  Sent();
  Frame_SetDefaultRecall(1);
  EXPECT_EQ(TouchAt(1), 0x11110000u);
  EXPECT_EQ(SentOnly({"default"}), Lines{"default M/E-1@Key1"});

  Show(0x24110000);
  Sent();
  Frame_SetDefaultRecall(1);
  EXPECT_EQ(TouchAt(4), 0u);  // no key at position 4: target 0
  EXPECT_EQ(TouchAt(2), 0x24210000u);  // a target without a page record: nothing to recall
  EXPECT_TRUE(SentOnly({"default"}).empty());
}

// A Default Recall touch on a key that leads to a DME Wipe Edge/Direction page also clears the
// selection of its buttons 33 and 34.
TEST_F(SideTest, DefaultRecallOfTheDmeWipeEdgePageClearsItsSelectedButton) {
  Show(0x11640000);  // the DME Wipe key now leads to its Edge/Direction page
  Show(0x11110000);
  for (int32_t selected : {33, 34, 35}) {
    SCOPED_TRACE(selected);
    BT_Select(selected);
    Frame_SetDefaultRecall(1);
    Sent();
    EXPECT_EQ(TouchAt(6), 0x11640000u);
    EXPECT_EQ(SentOnly({"default"}), Lines{"default M/E-1@DME Wipe"});
    EXPECT_EQ(BT_GetSelected(), selected == 35 ? 35 : -1);
  }
  BT_Select(-1);
  kMe1Side[5].target = 0x11610000;
}

// On the single system the keys of the third and fourth row lead from an Edge page to the key's
// first page.
TEST_F(SideTest, TheSingleSystemLeadsTheLowerKeysFromTheirEdgePage) {
  Show(0x11320000);  // Key3 left on its Edge page
  Show(0x11110000);
  EXPECT_EQ(TouchAt(3), 0x11320000u);
  SwrModelType = 256;
  Show(0x11110000);
  EXPECT_EQ(TouchAt(3), 0x11310000u);
  SwrModelType = 0;
  Show(0x11310000);  // Key3 back on its Type page, as the other tests expect it
}

TEST_F(SideTest, ModelRulesDisableKeys) {
  // The "Copy/Swap" key at position 5 on model 512 and the build's largest model (1024 in swmenu5,
  // 2048 in swmenu4), at position 3 on every other: model 1024 is one of the others in swmenu4.
  struct Case {
    int32_t model;
    int32_t shown;  // the position of the key that shows
  };
  const Case cases[] = {{512, 5}, {build::FourMe ? 2048 : 1024, 5}, {1024, build::FourMe ? 3 : 5}, {256, 3}, {2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    SwrModelType = c.model;
    // swmenu4's page lookup refuses the CCR area on model 2048; All Page Display shows it there.
    AllPageDisplayOn = build::FourMe && c.model == 2048;
    Show(0x24110000);
    EXPECT_EQ(VFObjects[2].enabled, c.shown == 3 ? 1 : 0);
    EXPECT_EQ(VFObjects[3].enabled, c.shown == 5 ? 1 : 0);
    EXPECT_EQ(TouchAt(3), c.shown == 3 ? 0x31110000u : 0u);
    EXPECT_EQ(TouchAt(5), c.shown == 5 ? 0x31110000u : 0u);
    AllPageDisplayOn = 0;
  }

  SwrModelType = 256;
  Show(0x14110000);
  EXPECT_EQ(VFObjects[2].enabled, 0);
  EXPECT_EQ(VFObjects[3].enabled, 0);
  EXPECT_FALSE(TextShownAt(11, EntryY(3) + 8, "DSK3", 3, 0xFFFFFF));
  EXPECT_FALSE(TextShownAt(11, EntryY(4) + 8, "DSK4", 3, 0xFFFFFF));
  EXPECT_TRUE(TextShownAt(11, EntryY(2) + 8, "DSK2", 3, 0xFFFFFF));
  EXPECT_EQ(TouchAt(3), 0u);
  SwrModelType = 0;
}

TEST_F(SideTest, ModelRulesOfTheOtherAreaTables) {
  static SideRecord colour[] = {{1, "Color\nBkgd1", 0x22110000, nullptr},
                                {2, "Color\nBkgd2", 0x22210000, nullptr}, {0, nullptr, 0, nullptr}};
  static SideRecord effects[] = {{1, "Master\nTimeline", 0x62110000, nullptr}, {2, "E2", 0x62210000, nullptr},
                                 {3, "E3", 0x62310000, nullptr}, {4, "E4", 0x62410000, nullptr},
                                 {5, "User DME\nWipe Effect\n301-399", 0x62510000, nullptr},
                                 {0, nullptr, 0, nullptr}};
  static SideRecord channels[] = {{1, "Ch1 - Ch4", 0x42110000, nullptr}, {2, "Ch5 - Ch8", 0x42510000, nullptr},
                                  {0, nullptr, 0, nullptr}};
  Show(0x72110000);
  SwrModelType = 256;
  VF_Create(colour, 1);
  EXPECT_EQ(VFObjects[1].enabled, 0);
  SwrModelType = 0;
  VF_Create(colour, 1);
  EXPECT_EQ(VFObjects[1].enabled, 1);

  GL_DmeModel[0] = 5;
  VF_Create(effects, 1);
  EXPECT_EQ(VFObjects[4].enabled, 0);
  VF_Create(channels, 1);  // fewer than two DMEs are active
  EXPECT_STREQ(VFObjects[0].label, "Ch1 - Ch2");
  EXPECT_EQ(VFObjects[1].enabled, 0);
  // The four-M/E build labels model 7's key as model 5's, and keeps its second key.
  GL_DmeModel[0] = 7;
  VF_Create(channels, 1);
  EXPECT_STREQ(VFObjects[0].label, build::FourMe ? "Ch1 - Ch2" : "Ch1 - Ch4");
  EXPECT_EQ(VFObjects[1].enabled, 1);
  GL_DmeModel[0] = 0;
  VF_Create(effects, 1);
  EXPECT_EQ(VFObjects[4].enabled, 1);
}

TEST_F(SideTest, SixteenRowsBuildFifteen) {
  static SideRecord rows[17] = {};
  for (int32_t i = 0; i < 16; ++i) rows[i] = {i < 7 ? i + 1 : 0x10 + i, "Row", 0x72110000, nullptr};
  Show(0x11110000);
  const int32_t debug = GL_DebugMode;
  GL_DebugMode = 1;
  testing::internal::CaptureStdout();
  VF_Create(rows, 1);
  std::fflush(stdout);
  const std::string echo = testing::internal::GetCapturedStdout();
  GL_DebugMode = debug;
  EXPECT_NE(echo.find("Buffer overflow for VF Objects!!"), std::string::npos);
  EXPECT_EQ(VFObjects[14].id, 0x10 + 14);
  EXPECT_EQ(VFObjects[15].id, -1);
}

TEST_F(SideTest, MainSubIndicatorFollowsTheOutputAssignment) {
  Mp2Flag[0] = 1;
  MeMp2Flag[1] = 1;  // M/E-1 runs MP2
  MeOutputEnable[static_cast<int32_t>(Bank_ToRow(BankIndex(1)))][1] = ME_OUTPUT_SUB;  // M/E-1 Key2
  Show(0x11110000);
  EXPECT_TRUE(TextShownAt(11, 183, "Sub", 3, 0xE48B1B));

  MeOutputEnable[static_cast<int32_t>(Bank_ToRow(BankIndex(1)))][1] = ME_OUTPUT_MAIN | ME_OUTPUT_SUB;
  VF_SetEnable(2, 1);
  Tick(0);
  EXPECT_TRUE(TextShownAt(11, 183, "Main", 3, 0x00DDD4));
  EXPECT_TRUE(TextShownAt(51, 183, "Sub", 3, 0xE48B1B));
  // The whole entry as it should look: "Main", a "/" in the label's colour at x 44, then "Sub".
  EXPECT_EQ(DiffFromDrawing(3, EntryY(2), 93, EntryY(2) + 64, [] {
              Blit_Surface(3, EntryY(2), Graphics_Image(IMG_VF_off));
              Draw_Text(11, EntryY(2) + 8, "Key2", 3, 0xFFFFFF);
              Draw_Text(11, EntryY(2) + 45, "Main", 3, 0x00DDD4);
              Draw_Text(44, EntryY(2) + 45, "/", 3, 0xFFFFFF);
              Draw_Text(51, EntryY(2) + 45, "Sub", 3, 0xE48B1B);
            }),
            0);

  // The assignment value redraws every key.
  UpdateRecorder updates;
  Report("Engineering Setup@Switcher@Config@M/E Output Assign@List", "M/E-1,PGM1,PGM2,PGM3,PGM4,Aux,Aux");
  Tick(0);
  std::set<int32_t> redrawn;
  for (const UpdateRect& r : updates.Rects())
    if (r.x == 3 && r.w == 91 && r.y + r.h - 1 == 528) redrawn.insert(r.y);
  EXPECT_EQ(redrawn.size(), 7u);

  // A key whose target lies outside the banks shows no indicator.
  for (auto& row : MeOutputEnable)
    for (uint8_t& code : row) code = ME_OUTPUT_MAIN;
  Show(0x72110000);
  EXPECT_FALSE(TextShownAt(11, EntryY(2) + 45, "Main", 3, 0x00DDD4));
  Mp2Flag[0] = 0;
  MeMp2Flag[1] = 0;
}

TEST_F(SideTest, ItemKeysAreSetWhileShownAndUnderlinedByTheirValue) {
  Show(0x11110000);
  Sent();
  Show(0x72110000);
  EXPECT_EQ(SentOnly({"put"}), (Lines{"put TopMenu@SubMenuSite#false", "put Test@Side@Flag#true"}));
  EXPECT_TRUE(AssignReads().empty());  // not a bank page
  Report("Test@Side@Flag", "On");
  Tick(0);
  const int32_t y = EntryY(1);
  EXPECT_EQ(CountColour(11, y + 53, 87, y + 53, 0xE48B1B), 77);
  EXPECT_EQ(CountColour(11, y + 54, 87, y + 54, 0xC86E05), 77);
  UpdateRecorder updates;
  Report("Test@Side@Flag", "Off");
  Tick(0);
  EXPECT_EQ(VFObjects[0].lit, 0);
  EXPECT_EQ(updates.Rects(), (std::vector<UpdateRect>{{3, y, 91, 528 - y + 1}}));
  Show(0x11110000);
  EXPECT_EQ(SentOnly({"put"}), (Lines{"put TopMenu@SubMenuSite#false", "put Test@Side@Flag#false"}));
}

}  // namespace
