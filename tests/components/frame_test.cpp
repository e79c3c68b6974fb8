// The page frame on the test screen: what its keys show (compared with the drawing kit's own
// drawing), what their touches request after the 150 ms flash, the Lock Item key and the
// setup-lock file in the temporary root, the KFX reference step and the All Page Display keys.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "components/frame.h"
#include "components/panes.h"
#include "components/region.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/setup_index.h"
#include "core/dispatch_state.h"
#include "core/settings.h"
#include "framememory/fm_model.h"
#include "pages/maintenance/diagnosis.h"
#include "kit/boxes.h"
#include "macros/menu_macro.h"
#include "tests/components/frame_support.h"
#include "tests/core/link_support.h"
#include "tests/core/page_support.h"
#include "tests/support/fixtures.h"

namespace {

constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kBackground = 0x45425B;

class Frame : public testing::Test {
 protected:
  void SetUp() override {
    ResetPageModel();
    screen_.LoadGraphics();
    Page_InstallKinds(nullptr);
  }
  void TearDown() override {
    Page_InstallTable(nullptr);
    ResetPageModel();
  }
  // A page of the standard frame only.
  FixtureTable& Std(uint32_t id, std::vector<const char*> title) {
    return table_.Add(id, title, {{KIND_FRAME, FRAME_STD, 0}});
  }
  void Show(uint32_t id) {
    table_.Install();
    ASSERT_EQ(CreatePage(id), 0);
    RequestedPageId = 0;
  }

  TempRoot root_;
  TestScreen screen_;
  FixtureTable table_;
};

TEST_F(Frame, PageKeyShowsTheNumberAndTheSubPageOnlyWhenThereIsOne) {
  Std(0x73310002, {"Engineering Setup", "Switcher", "Config", "PGM Config"}).Add(0x73310000, {"Engineering Setup"},
                                                                                {{KIND_FRAME, FRAME_STD, 0}});
  Show(0x73310002);
  auto key = [](bool sub) {
    return [sub] {
      Picture(IMG_PG_off2, 3, 6);
      Draw_Text(8, 12, "Page", 2, kWhite);
      Draw_Text(12, 33, "7331", 9, kWhite);
      if (sub) Draw_Text(58, 36, ".2", 7, kWhite);
      Frame_RedrawLamps();
    };
  };
  EXPECT_EQ(DiffFromDrawing(3, 6, 88, 63, key(true)), 0);
  EXPECT_GT(DiffFromDrawing(3, 6, 88, 63, key(false)), 0);
  ASSERT_EQ(CreatePage(0x73310000), 0);
  EXPECT_EQ(DiffFromDrawing(3, 6, 88, 63, key(false)), 0);
}

// Every frame row paints the background, the work area, its two black edges at the top and left
// and its two-grey bevel at the right and bottom, each line over the ones before it; the rows
// between the top keys and the bottom keys hold nothing else.
TEST_F(Frame, EveryRowPaintsTheWorkAreaWithItsBorderAndBevel) {
  const std::pair<uint32_t, const FrameRecord*> rows[] = {
      {0x32110000, FRAME_STD}, {0x61110000, FRAME_TIMELINE}, {0x71110000, FRAME_REGION}};
  for (const auto& [page, row] : rows) table_.Add(page, {"Misc"}, {{KIND_FRAME, row, 0}});
  for (const auto& [page, row] : rows) {
    Show(page);
    EXPECT_EQ(DiffFromDrawing(0, 64, 799, 530, [] {
                Fill_Rect(0, 0, 799, 599, kBackground);
                Fill_Rect(97, 73, 702, 526, 0x100E18);
                Draw_VLine(97, 73, 454, 0x000000);
                Draw_VLine(98, 73, 454, 0x000000);
                Draw_HLine(97, 73, 606, 0x000000);
                Draw_HLine(97, 74, 606, 0x000000);
                Draw_VLine(702, 74, 453, 0x646464);
                Draw_VLine(701, 75, 451, 0x505050);
                Draw_HLine(98, 526, 605, 0x646464);
                Draw_HLine(99, 525, 603, 0x505050);
              }),
              0)
        << std::hex << page;
  }
}

TEST_F(Frame, PrevWithoutAPreviousPageAndBackAtTheStartOfTheHistory) {
  Std(0x32110000, {"Misc", "Enable", "Port Enable"});
  Show(0x32110000);
  // The faces start on the Home page; redraw the frame as it shows a page without a previous one.
  PreviousPageId = 0;
  Frame_Draw(0);
  EXPECT_EQ(DiffFromDrawing(710, 547, 790, 599, [] {
              Picture(IMG_PRV_off, 710, 547);
              Draw_Text(720, 555, "Prev", 4, kWhite);
            }),
            0);
  EXPECT_EQ(DiffFromDrawing(374, 6, 440, 63, [] {
              Fill_Rect(374, 6, 440, 63, kBackground);
              Picture(IMG_BACK_dis, 389, 6);
            }),
            0);
  Touch(400, 30);
  Ticks(200);
  EXPECT_EQ(RequestedPageId, 0u);
}

TEST_F(Frame, BackAndPrevShowAndRequestTheirPages) {
  Std(0x32110000, {"Misc"}).Add(0x32120003, {"Misc"}, {{KIND_FRAME, FRAME_STD, 0}});
  Show(0x32110000);
  ASSERT_EQ(CreatePage(0x32120003), 0);
  RequestedPageId = 0;
  EXPECT_EQ(DiffFromDrawing(374, 6, 440, 63, [] {
              Fill_Rect(374, 6, 440, 63, kBackground);
              Picture(IMG_BACK_off, 389, 6);
              Draw_Text(394, 52, "3211", 4, kWhite);
            }),
            0);
  EXPECT_EQ(DiffFromDrawing(710, 547, 790, 599, [] {
              Picture(IMG_PRV_off, 710, 547);
              Draw_Text(720, 555, "Prev", 4, kWhite);
              Draw_Text(740, 575, "3211", 2, kWhite);
            }),
            0);
  Touch(750, 570);
  Ticks(140);
  EXPECT_EQ(RequestedPageId, 0u);
  Ticks(10);
  EXPECT_EQ(RequestedPageId, 0x32110000u);
  RequestedPageId = 0;
  Touch(400, 30);
  Ticks(150);
  EXPECT_EQ(RequestedPageId, 0x32110000u);
  EXPECT_EQ(History_Index(1), 0);
}

// A frame key touched on one page and still flashing when another page is built does not act
// there: Prev would lead back to the page it was touched on.
TEST_F(Frame, AKeyTouchedOnOnePageDoesNotActOnTheNext) {
  Std(0x32110000, {"Misc"}).Add(0x32120003, {"Misc"}, {{KIND_FRAME, FRAME_STD, 0}});
  Show(0x32110000);
  ASSERT_EQ(CreatePage(0x32120003), 0);
  Touch(750, 570);  // Prev
  ASSERT_EQ(CreatePage(0x32110000), 0);
  RequestedPageId = 0;
  Ticks(200);
  EXPECT_EQ(RequestedPageId, 0u);
}

TEST_F(Frame, PageKeyOpensTheNumberBoxExceptInDefaultRecall) {
  Std(0x11110000, {"M/E-1", "Key1", "Type"});
  table_.Add(0x61110000, {"Key Frame", "Time Line"}, {{KIND_FRAME, FRAME_TIMELINE, 0}});
  Show(0x11110000);
  Frame_SetDefaultRecall(1);
  Touch(40, 30);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  Frame_SetDefaultRecall(0);
  Touch(40, 30);
  EXPECT_EQ(Box_GetOpenKind(), 1);
  // A page build closes the box.
  ASSERT_EQ(CreatePage(0x61110000), 0);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  ClearKindMask(0);
  // The time line frame honours the page key in Default Recall mode too.
  Frame_SetDefaultRecall(1);
  Touch(40, 30);
  EXPECT_EQ(Box_GetOpenKind(), 1);
  Box_Close();
  ClearKindMask(0);
}

TEST_F(Frame, TitleTouchRequestsTheTopPageOfTheAreaAfterItsFlash) {
  Std(0x73310002, {"Engineering Setup", "Switcher", "Config", "PGM Config"});
  Show(0x73310002);
  Touch(200, 30);
  Ticks(100);
  EXPECT_EQ(RequestedPageId, 0u);
  Ticks(50);
  EXPECT_EQ(RequestedPageId, 0x73000000u);
}

TEST_F(Frame, MainSubKeyGoesToTheOtherSideOfTheBank) {
  // M/E-1 runs MP2 with one panel row on its main side and one on its sub side.
  Mp2Flag[0] = 1;
  MeMp2Flag[1] = 1;
  PanelMeAssign[0] = PanelMeAssign[1] = 1;
  PanelMp2Assign[0] = 0;
  PanelMp2Assign[1] = 1;
  Std(0x11510000, {"M/E-1", "Wipe", "Main Pattern"}).Add(0x15510000, {"M/E-1", "Wipe", "Main Pattern"},
                                                         {{KIND_FRAME, FRAME_STD, 0}});
  Show(0x11510000);
  ASSERT_EQ(Page_HasMp2Switch(), 1);
  ASSERT_EQ(Me_CurrentMp2Mode(), 2);
  Touch(330, 30);
  Ticks(150);
  EXPECT_EQ(RequestedPageId, 0x15510000u);
  ASSERT_EQ(CreatePage(0x15510000), 0);
  RequestedPageId = 0;
  Touch(330, 30);
  Ticks(150);
  EXPECT_EQ(RequestedPageId, 0x11510000u);
}

// The KEY1-4/KEY5-8 key beside the title of a key page leads to the other four keys of the bank
// when it has more than four; otherwise it shows both halves grey and its place is the title key's.
TEST_F(Frame, TheKeyHalfKeyLeadsToTheOtherFourKeysOfTheBank) {
  constexpr RgbColor kGreen = 0x00FF00, kGrey = 0x787878;
  Std(0x11310000, {"M/E-1", "Key3", "Type"}).Add(0x15310000, {"M/E-1", "Key7", "Type"}, {{KIND_FRAME, FRAME_STD, 0}});
  const struct {
    uint32_t page;
    int32_t keys;
    RgbColor first, second;
    uint32_t requested;
  } cases[] = {{0x11310000, 8, kGreen, kGrey, 0x15310000},
               {0x15310000, 8, kGrey, kGreen, 0x11310000},
               {0x11310000, 4, kGrey, kGrey, 0x11000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + " " + std::to_string(c.keys));
    MeKeyCount[0] = c.keys;  // M/E-1
    Show(c.page);
    EXPECT_EQ(DiffFromDrawing(299, 6, 370, 63, [&] {
                Picture(IMG_TIT_off_short_r, 299, 6);
                Draw_Text(303, 20, "KEY1-4", 7, c.first);
                Draw_Text(303, 38, "KEY5-8", 7, c.second);
              }),
              0);
    Touch(330, 30);
    Ticks(140);
    EXPECT_EQ(RequestedPageId, 0u);
    Ticks(10);
    EXPECT_EQ(RequestedPageId, c.requested);
  }
}

// While the menu-macro editor runs: the top-right key opens the editor page at once, the
// bottom-left key (on a page without Default Recall or Lock Item) after its flash, and the Prev
// place is the editor's insert key, whose touch requests no page.
TEST_F(Frame, TheMacroEditorKeysOfTheFrame) {
  const int32_t auto_insert = MenuMacroAutoInsert;
  MenuMacroEditorOn = 1;
  MenuMacroAutoInsert = 0;
  Std(0x32110000, {"Misc", "Enable"});
  Show(0x32110000);
  EXPECT_EQ(DiffFromDrawing(4, 531, 87, 595, [] {
              Picture(IMG_NBA_off, 4, 531);
              Draw_Text(15, 545, "Menu\nMacro\nEdit", 3, kWhite);
            }),
            0);
  EXPECT_EQ(DiffFromDrawing(710, 547, 790, 599, [] {
              Picture(IMG_MMCR_Ins_off, 710, 547);
              Draw_Text(714, 556, "Menu Macro\nInsert After", 3, kWhite);
            }),
            0);
  Touch(750, 570);
  Ticks(150);
  EXPECT_EQ(RequestedPageId, 0u);
  Touch(540, 30);
  EXPECT_EQ(RequestedPageId, 0x71440002u);
  RequestedPageId = 0;
  Touch(40, 560);
  Ticks(140);
  EXPECT_EQ(RequestedPageId, 0u);
  Ticks(10);
  EXPECT_EQ(RequestedPageId, 0x71440002u);
  MenuMacroAutoInsert = auto_insert;
}

TEST_F(Frame, BottomLeftKeyTogglesDefaultRecallOnAnMePage) {
  Std(0x11110000, {"M/E-1", "Key1", "Type"});
  Show(0x11110000);
  Touch(40, 560);
  EXPECT_EQ(Frame_IsDefaultRecall(), 1);
  DispatchMessage(MSG_TICK, 10, 0, 0, 0);
  EXPECT_EQ(DiffFromDrawing(4, 531, 87, 595, [] {
              Picture(IMG_NBA_on, 4, 531);
              Draw_Text(16, 546, "Default\nRecall", 3, 0x000000);
            }),
            0);
  Touch(40, 560);
  EXPECT_EQ(Frame_IsDefaultRecall(), 0);
  // In Default Recall mode the title and history keys take no touch.
  Touch(40, 560);
  Touch(200, 30);
  Ticks(200);
  EXPECT_EQ(RequestedPageId, 0u);
}

// The title bar's two path lines by the rules of the title parts: the second line (orange) with
// the deeper parts, the first (white, 5 pixels higher when there is a second) with parts 1 and 2.
TEST_F(Frame, TheTitleLinesFollowThePartsOfTheTitle) {
  constexpr RgbColor kOrange = 0xE48B1B;
  const char* rtr = build::FourMe ? "RTR Mode" : "RTR Mode Setting";
  struct Case {
    const char* what;
    uint32_t id;
    std::vector<const char*> title;
    const char* l1;
    const char* l2;       // null: none
    const char* mark;     // the orange mark behind the first line, null: none
    int32_t mark_x;
    int32_t swr_model, setup_target_model;
    bool short_image;     // key pages have the KEY1-4/KEY5-8 key beside a short title
    int32_t switchers = 0;
    int32_t dme1_model = 0;
    bool mp2 = false;     // MP2 runs on every bank, so that the MP2 sides of the banks open
    bool five_only = false;  // pages that only swmenu5 has
  } cases[] = {
      // The rules read the title's parts; the pages are Misc pages unless the id itself counts.
      {"one deeper part", 0x32110000, {"Misc", "Enable", "Port Enable"}, "> Enable > Port Enable", nullptr, nullptr, 0,
       0, 0, false},
      {"two deeper parts", 0x32110001, {"Misc", "Enable", "Port Enable", "Port 1", "Detail"},
       "> Enable > Port Enable", "> Port 1 > Detail", nullptr, 0, 0, 0, false},
      {"the Re-Entry Assign page names itself only", 0x32130005,
       {"Engineering Setup", "Switcher", "Config", "Video", "Simple P/P Re-Entry Assign"}, "> Switcher > Config",
       "> Simple P/P Re-Entry Assign", nullptr, 0, 0, 0, false},
      {"link table adjust", 0x32130006,
       {"Engineering Setup", "Switcher", "Config", "Link", "Bus", "Table", "Link Table Adjust"},
       "> Switcher > Config", "> Table > Link Table Adjust", "> External Bus Link", 216, 0, 0, false},
      {"link/program button", 0x32130007,
       {"Engineering Setup", "Switcher", "Config", "Link/Program Button", "Button 1", "Sub"}, "> Switcher > Config",
       "> Button 1 > Sub", "> Link/Program Button", 216, 0, 0, false},
      {"RTR mode", 0x32130009, {"Engineering Setup", "Switcher", "Config", rtr, "Level 1"}, "> Switcher > Config",
       "> Level 1", build::FourMe ? "> RTR Mode" : "> RTR Mode Setting", build::FourMe ? 270 : 240, 0, 0, false},
      {"DME SDI I/F", 0x32130010, {"Engineering Setup", "Switcher", "Device", "Interface", "DME SDI I/F"},
       "> Switcher > Device", "> Interface > DME SDI I/F", nullptr, 0, 0, 0, false},
      {"DME SDI I/F of target type 256", 0x32130010,
       {"Engineering Setup", "Switcher", "Device", "Interface", "DME SDI I/F"}, "> Switcher > Device",
       "> DME SDI I/F", nullptr, 0, 0, 256, false},
      // Page 7333.8 opens for a target of type 256 with a switcher.
      {"page 7333.8 shows three parts", 0x73330008, {"Engineering Setup", "Switcher", "Config", "Re-Entry"},
       "> Switcher > Config > Re-Entry", "> Re-Entry", nullptr, 0, 0, 256, false, 1},
      // Edge > Matte Adjust is named the edge pattern page on the key 3 and 4 tabs of a type-256
      // switcher only.
      {"edge matte adjust of another switcher type", 0x11320002,
       {"M/E-1", "Key3", "Edge", "Matte Adjust", "Mix Ptn Select"}, "> Key3 > Edge",
       "> Matte Adjust > Mix Ptn Select", nullptr, 0, 0, 0, true},
      {"edge matte pattern select on type 256", 0x11320002,
       {"M/E-1", "Key3", "Edge", "Matte Adjust", "Mix Ptn Select"}, "> Key3 > Edge",
       "> Edge Pattern Adjust > Pattern Select", nullptr, 0, 256, 0, true},
      {"edge matte adjust on type 256", 0x11420002, {"M/E-1", "Key4", "Edge", "Matte Adjust", "Chroma"},
       "> Key4 > Edge", "> Edge Pattern Adjust", nullptr, 0, 256, 0, true},
      {"edge matte adjust of another tab on type 256", 0x11520002,
       {"M/E-1", "Wipe", "Edge", "Matte Adjust", "Mix Ptn Select"}, "> Wipe > Edge",
       "> Matte Adjust > Mix Ptn Select", nullptr, 0, 256, 0, false},
      // The pattern and modify pages of the banks name their second part themselves.
      {"a bank's pattern page", 0x15510000, {"Misc", "Key1", "Wipe"}, "> Key1 > Pattern", nullptr, nullptr, 0, 0, 0,
       false, 0, 0, true},
      {"a bank's modify page", 0x85550000, {"Misc", "Key1", "Mod"}, "> Key1 > Modify", nullptr, nullptr, 0, 0, 0,
       false, 0, 0, true},
      {"the M/E-5 pattern page", 0x86510000, {"Misc", "Key1", "Wipe"},
       "> Key1 > Pattern", nullptr, nullptr, 0, 0, 0, false, 0, 0, true, true},
      {"the M/E-5 modify page", 0x86550000, {"Misc", "Key1", "Mod"},
       "> Key1 > Modify", nullptr, nullptr, 0, 0, 0, false, 0, 0, true, true},
      // A DME1 of model 5 pairs its channels on the 421x pages.
      {"the channel pair of a model-5 DME", 0x42110800, {"Misc", "Ch1", "Location"},
       build::FourMe ? "> Ch1-Ch2 > Location" : "> Ch1 - Ch2 > Location", nullptr, nullptr, 0, 0, 0, false, 0, 5},
      {"another DME model names the channel", 0x42110800, {"Misc", "Ch1", "Location"}, "> Ch1 > Location", nullptr,
       nullptr, 0, 0, 0, false, 0, 4},
      {"a model-5 DME off the 421x pages", 0x42310000, {"Misc", "Ch1", "Location"}, "> Ch1 > Location", nullptr,
       nullptr, 0, 0, 0, false, 0, 5},
  };
  const int32_t dme1_model = GL_DmeModel[0];
  for (const Case& c : cases) {
    if (c.five_only && build::FourMe) continue;
    SCOPED_TRACE(c.what);
    ResetPageModel();
    GL_DmeModel[0] = c.dme1_model;
    Mp2Flag[0] = c.mp2 ? 1 : 0;
    for (int32_t& on : MeMp2Flag) on = c.mp2 ? 1 : 0;
    SwrModelType = c.swr_model;
    SetupTargetModelType = c.setup_target_model;
    ActiveSwrCount = c.switchers;
    FixtureTable table;
    table.Add(c.id, c.title, {{KIND_FRAME, FRAME_STD, 0}});
    table.Install();
    ASSERT_EQ(CreatePage(c.id), 0);
    const int32_t l1_y = c.l2 ? 32 : 37;
    const int32_t right = c.short_image ? 298 : 373;
    EXPECT_EQ(DiffFromDrawing(89, 6, right, 63, [&] {
                Picture(c.short_image ? IMG_TIT_off_short_l2 : IMG_TIT_off2, 89, 6);
                Draw_Text(97, 11, c.title[0], 9, kWhite);
                if (c.l2) Draw_Text(99, 46, c.l2, 4, kOrange);
                Draw_Text(99, l1_y, c.l1, 4, kWhite);
                if (c.mark) Draw_Text(c.mark_x, l1_y, c.mark, 4, kOrange);
              }),
              0);
  }
  GL_DmeModel[0] = dme1_model;
  Mp2Flag[0] = 0;
  for (int32_t& on : MeMp2Flag) on = 0;
  Page_InstallTable(nullptr);
}

// The title key leads to the error pages while the self-diagnosis indicator is raised.
TEST_F(Frame, TheTitleKeyOpensTheErrorPagesWhileTheIndicatorIsRaised) {
  Std(0x32110000, {"Misc", "Enable", "Port Enable"});
  Show(0x32110000);
  const int32_t on = SelfDiag_IndicatorOn, count = SelfDiag_ErrorCount;
  const struct {
    int32_t indicator, errors;
    uint32_t page;
  } cases[] = {{1, 2, 0x74110000}, {1, 0, 0x74120000}, {0, 2, 0x32000000}};
  for (const auto& c : cases) {
    SelfDiag_IndicatorOn = c.indicator;
    SelfDiag_ErrorCount = c.errors;
    RequestedPageId = 0;
    Touch(200, 30);
    Ticks(150);
    EXPECT_EQ(RequestedPageId, c.page) << c.indicator << " " << c.errors;
  }
  SelfDiag_IndicatorOn = on;
  SelfDiag_ErrorCount = count;
}

// The bottom-left key by the menu area: Default Recall on the areas that recall defaults, except
// the MP2 side and the Key Frame path sub-pages; no key elsewhere.
TEST_F(Frame, TheDefaultRecallKeyStandsOnTheAreasThatRecallDefaults) {
  Mp2Flag[0] = 1;  // the Key Frame path sub-pages and the Key Assign pages need the MP2 feature
  const struct {
    uint32_t id;
    std::vector<const char*> title;
    bool recall;
  } cases[] = {
      {0x23110000, {"Aux", "Bus"}, true},
      {0x24110000, {"CCR", "Primary"}, true},
      {0x32110000, {"Misc", "Enable"}, false},
      {0x61130016, {"Key Frame", "Path"}, true},
      {0x61130017, {"Key Frame", "Path"}, false},
      {0x61130020, {"Key Frame", "Path"}, false},
      {0x61130121, {"Key Frame", "Path"}, true},
      {0x61130118, {"Key Frame", "Path"}, false},  // the layout byte does not count
      {0x11750000, {"M/E-1", "Misc", "Key Assign"}, true},
      {0x13750000, {"M/E-3", "Misc", "Key Assign"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    FixtureTable table;
    table.Add(c.id, c.title, {{KIND_FRAME, FRAME_STD, 0}});
    table.Install();
    ASSERT_EQ(CreatePage(c.id), 0);
    Touch(40, 560);
    EXPECT_EQ(Frame_IsDefaultRecall(), c.recall ? 1 : 0);
    Frame_SetDefaultRecall(0);
  }
  Page_InstallTable(nullptr);
}

// The channel numbers of the DME and Global Effect titles: selected orange, the reference green,
// the others dim; a Global Effect of a DME1 of model 5 leaves channels out.
TEST_F(Frame, TheChannelNumbersShowTheSelectedAndTheReferenceChannels) {
  constexpr RgbColor kOrange = 0xE48B1B, kGreen = 0x00FF50, kDim = 0x323049;
  const int32_t channel = SYS_DMEChannel;
  const struct {
    const char* area;
    int32_t model, dme_units;
    std::vector<int32_t> shown;
  } cases[] = {{"DME", 0, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
               {"Global Effect", 5, 1, {1, 2}},
               {"Global Effect", 5, 2, {1, 2, 5, 6, 7, 8}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.area) + " " + std::to_string(c.dme_units));
    ResetPageModel();
    GL_DmeModel[0] = c.model;
    ActiveDmeCount = c.dme_units;
    SYS_DMEChannel = 0b00100011;
    SYS_DMEReference = 0b00000010;
    FixtureTable table;
    // The numbers follow the title's area; the page's own id does not count.
    table.Add(0x32110000, {c.area, "Ch1", "Location"}, {{KIND_FRAME, FRAME_STD, 0}});
    table.Install();
    ASSERT_EQ(CreatePage(0x32110000), 0);
    EXPECT_EQ(DiffFromDrawing(240, 6, 373, 30, [&] {
                // The bar drawn again with the numbers that are shown; any other would not match.
                Picture(IMG_TIT_off2, 89, 6);
                Draw_Text(97, 11, c.area, 9, kWhite);
                for (int32_t n : c.shown) {
                  const int32_t bit = 1 << (n - 1);
                  RgbColor colour = (SYS_DMEChannel & bit) ? kOrange : kDim;
                  if (bit == SYS_DMEReference) colour = kGreen;
                  Draw_Text(225 + 16 * n, 11, std::to_string(n).c_str(), 9, colour);
                }
              }),
              0);
  }
  SYS_DMEChannel = channel;
  Page_InstallTable(nullptr);
}

// The frame-memory store count is red below its limit: 2 with a switcher, else 1 (not paired).
TEST_F(Frame, TheStoreCountIsRedBelowItsLimit) {
  constexpr RgbColor kRed = 0xFF0000, kGreen = 0x00FF50;
  const int32_t stored = FmStoreNumber[0];
  const struct {
    int32_t switchers, count;
    RgbColor colour;
  } cases[] = {{1, 1, kRed}, {1, 2, kGreen}, {0, 0, kRed}, {0, 1, kGreen}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.switchers) + " " + std::to_string(c.count));
    ResetPageModel();
    ActiveSwrCount = c.switchers;
    FmStoreNumber[0] = c.count;
    FixtureTable table;
    table.Add(0x21110000, {"Frame Memory", "Still", "Store"}, {{KIND_FRAME, FRAME_STD, 0}});
    table.Install();
    ASSERT_EQ(CreatePage(0x21110000), 0);
    EXPECT_EQ(DiffFromDrawing(325, 13, 345, 35, [&] {
                Picture(IMG_TIT_off2, 89, 6);
                Draw_Text(325, 13, std::to_string(c.count).c_str(), 8, c.colour);
              }),
              0);
  }
  FmStoreNumber[0] = stored;
  Page_InstallTable(nullptr);
}

// With the new frame memory of extended capacity the bar also counts the second store, red below
// 1 unpaired; swmenu4 shows no second count.
TEST_F(Frame, TheExtendedCapacityShowsTheSecondStoreCount) {
  constexpr RgbColor kRed = 0xFF0000, kGreen = 0x00FF50, kDim = 0x323049, kWhite = 0xFFFFFF;
  const int32_t stored[2] = {FmStoreNumber[0], FmStoreNumber[1]};
  const int32_t mode = NewFrameMemoryMode;
  ASSERT_EQ(FMCtrl_ExtendedCapacityMsg("1"), 0);
  for (int32_t second : {0, 1}) {
    SCOPED_TRACE(second);
    ResetPageModel();
    NewFrameMemoryMode = 1;
    FmStoreNumber[0] = 1;
    FmStoreNumber[1] = second;
    FixtureTable table;
    // The new frame memory's pages.
    table.Add(0x25110000, {"Frame Memory", "Still", "Store"}, {{KIND_FRAME, FRAME_STD, 0}});
    table.Install();
    ASSERT_EQ(CreatePage(0x25110000), 0);
    EXPECT_EQ(DiffFromDrawing(89, 6, 373, 63, [&] {
                Picture(IMG_TIT_off2, 89, 6);
                Draw_Text(97, 11, "Frame Memory", 9, kWhite);
                Draw_Text(99, 37, "> Still > Store", 4, kWhite);
                Draw_Text(250, 17, "Auto Store", 4, kDim);
                Draw_Text(325, 13, "1", 8, kGreen);
                if (!build::FourMe) {
                  Draw_Text(298, 42, "Ext", 4, kWhite);
                  Draw_Text(325, 38, std::to_string(second).c_str(), 8, second < 1 ? kRed : kGreen);
                }
              }),
              0);
  }
  ASSERT_EQ(FMCtrl_ExtendedCapacityMsg("0"), 0);
  NewFrameMemoryMode = mode;
  FmStoreNumber[0] = stored[0];
  FmStoreNumber[1] = stored[1];
  Page_InstallTable(nullptr);
}

// ---- Lock Item ------------------------------------------------------------------------------------

std::string LockRecord(uint32_t lock_on, std::vector<uint32_t> ids) {
  SetupLockRecord r = {};
  std::memcpy(r.password, "pass-word-0123456789", SETUP_LOCK_PASSWORD_SIZE);  // no terminator
  r.lock_on = lock_on;
  r.count = static_cast<uint32_t>(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) r.ids[i] = ids[i];
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

uint32_t Word(const std::string& bytes, size_t at) {
  uint32_t w = 0;
  std::memcpy(&w, bytes.data() + at, sizeof w);
  return w;
}

class LockItemKey : public Frame {
 protected:
  void SetUp() override {
    Frame::SetUp();
    path_ = root_.At(SETUP_LOCK_FILE);
    Std(0x73310102, {"Engineering Setup", "Switcher", "Config", "PGM Config"});
    Std(0x73110000, {"Engineering Setup", "System", "Network Config"});
    Std(0x11750000, {"M/E-1", "Misc", "Key Assign"});
    table_.Install();
  }
  void Start(uint32_t lock_on, std::vector<uint32_t> locked) {
    original_ = LockRecord(lock_on, locked);
    WriteFile(path_, original_);
    ::chmod(path_.c_str(), 0644);
    ASSERT_EQ(BuildEngineeringPageIndex(), 0);
  }
  std::string path_;
  std::string original_;
};

TEST_F(LockItemKey, ATouchTogglesThePageAndRewritesTheRecord) {
  Start(0, {});
  ASSERT_EQ(CreatePage(0x73310102), 0);
  Touch(40, 560);
  const std::string written = ReadFile(path_);
  ASSERT_EQ(written.size(), 796u);
  EXPECT_EQ(written.substr(0, SETUP_LOCK_PASSWORD_SIZE), original_.substr(0, SETUP_LOCK_PASSWORD_SIZE));
  EXPECT_EQ(Word(written, 20), 0u);
  EXPECT_EQ(Word(written, 24), 1u);
  EXPECT_EQ(Word(written, 28), 0x73310002u);
  struct stat st;
  ASSERT_EQ(::stat(path_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(LockItem_IsLocked(LockItem_Find(0x73310002)), 1);
  Ticks(150);
  Touch(40, 560);
  EXPECT_EQ(ReadFile(path_), original_);
  EXPECT_EQ(LockItem_IsLocked(LockItem_Find(0x73310002)), 0);
}

TEST_F(LockItemKey, AnUnwritableDiskReportsAndShowsTheErrorList) {
  Start(0, {});
  ASSERT_EQ(CreatePage(0x73110000), 0);
  RequestedPageId = 0;
  // /mnt/data is no folder any more.
  std::filesystem::remove_all(root_.At("/mnt/data"));
  WriteFile(root_.At("/mnt/data"), "not a folder");
  ErrorList_Clear();
  AddErrorEntry("%s", "an older error");
  Touch(40, 560);
  EXPECT_EQ(RequestedPageId, 0x99000000u);
  EXPECT_EQ(ErrorList_Count(), 1);
  // The flag keeps its new state.
  EXPECT_EQ(LockItem_IsLocked(LockItem_Find(0x73110000)), 1);
}

TEST_F(LockItemKey, WithTheSetupLockOnATouchOnlyRedrawsTheKey) {
  Start(1, {});
  ASSERT_EQ(CreatePage(0x73110000), 0);
  Touch(40, 560);
  Ticks(150);
  EXPECT_EQ(ReadFile(path_), original_);
  EXPECT_EQ(LockItem_IsLocked(LockItem_Find(0x73110000)), 0);
}

TEST_F(LockItemKey, AKeyAssignPageOfALockedPgmConfigShowsOnlyTheLock) {
  Mp2Flag[0] = 1;
  const std::vector<std::pair<uint32_t, const char*>> pages = {
      {0x11750000, "M/E-1"}, {0x12750000, "M/E-2"}, {0x13750000, "M/E-3"}, {0x14750000, "PGM/PST"},
      {0x81750000, "M/E-4"}};
  for (const auto& p : pages) Std(p.first, {p.second, "Misc", "Key Assign"});
  if (!build::FourMe) Std(0x82750000, {"M/E-5", "Misc", "Key Assign"});
  table_.Install();
  Start(1, {0x73310002});
  std::vector<uint32_t> ids;
  for (const auto& p : pages) ids.push_back(p.first);
  if (!build::FourMe) ids.push_back(0x82750000);
  for (uint32_t id : ids) {
    SCOPED_TRACE(id);
    ASSERT_EQ(CreatePage(id), 0);
    EXPECT_EQ(DiffFromDrawing(4, 531, 87, 595, [] {
                Picture(IMG_NBA_off, 4, 531);
                Picture(IMG_lock_on_button, 35, 555);
              }),
              0);
    Touch(40, 560);
    EXPECT_EQ(ReadFile(path_), original_);
    EXPECT_EQ(Frame_IsDefaultRecall(), 0);
  }
}

// Page 7317.1 is an Engineering Setup page without a Lock Item key.
TEST_F(LockItemKey, TheSetupLockPageItselfHasNoLockItemKey) {
  Std(0x73170001, {"Engineering Setup", "System", "Setup Lock"});
  table_.Install();
  Start(0, {});
  ASSERT_EQ(CreatePage(0x73170001), 0);
  Touch(40, 560);
  Ticks(200);
  EXPECT_EQ(ReadFile(path_), original_);
  // Its neighbour in the list has one.
  ASSERT_EQ(CreatePage(0x73110000), 0);
  Touch(40, 560);
  Ticks(200);
  EXPECT_NE(ReadFile(path_), original_);
}

TEST_F(LockItemKey, TheRecordHoldsAtMost192LockedPages) {
  FixtureTable many;
  std::vector<uint32_t> ids;
  for (uint32_t i = 0; i < 193; ++i) {
    many.Add(0x73110000 + i + 1, {"Engineering Setup", "System", "Page"}, {{KIND_FRAME, FRAME_STD, 0}});
    if (i < 192) ids.push_back(0x73110000 + i + 1);
  }
  many.Install();
  Start(0, ids);
  ASSERT_EQ(LockItem_CountLocked(), 192);
  ASSERT_EQ(CreatePage(0x73110000 + 193), 0);
  std::string echo = LogEcho([] { Touch(40, 560); });
  EXPECT_NE(echo.find("Setup lock list is full"), std::string::npos) << echo;
  EXPECT_EQ(LockItem_CountLocked(), 192);
  EXPECT_EQ(ReadFile(path_), original_);
}

// ---- KFX reference and All Page Display ----------------------------------------------------------

TEST_F(Frame, KfxTitleTouchStepsTheReferenceAmongTheSelectedChannels) {
  ScriptedMenuServer server;
  ConnectChannels(server);
  Std(0x52110000, {"KFX", "Fx", "Modify"});
  Show(0x52110000);
  send_client_command();
  server.ClearLines();
  KfxFxSelectedMask = 0b0101;
  KfxFxReferenceMask = 0b0100;
  Touch(200, 30);
  send_client_command();
  EXPECT_TRUE(server.WaitForLine("put KFX@Fx@Channel@Reference#00000001"));
  KfxFxSelectedMask = 0;
  const int32_t queued = Net_TextQueueCount();
  EXPECT_EQ(Frame_StepKfxReference(), -1);
  EXPECT_EQ(Net_TextQueueCount(), queued);
}

TEST_F(Frame, AllPageDisplayModeKeysCountATouchOnce) {
  Std(0x26830000, {"Diag", "All Page Display", "Mode"});
  Show(0x26830000);
  AllPageDispMode = 8;
  Touch(720, 45);
  EXPECT_EQ(AllPageDisplayOn, 1);
  EXPECT_EQ(AllPageDispMode, 0);
  struct Step {
    int32_t mode, x, y, result;
  };
  const Step steps[] = {{8, 770, 45, 16}, {8, 720, 20, 9}, {16, 720, 45, 8}, {16, 670, 45, 20},
                        {0, 670, 45, 0},  {2, 770, 20, 8}, {8, 600, 45, 8}};
  for (const Step& s : steps) {
    AllPageDispMode = s.mode;
    Frame_AllPageDispKey(s.x, s.y);
    EXPECT_EQ(AllPageDispMode, s.result) << s.mode << " " << s.x << "," << s.y;
  }
}

TEST_F(Frame, RegionFrameShowsItsAreaAndOpensTheRegionPopupAfterItsFlash) {
  table_.Add(0x71110000, {"File", "Effect", "Load"}, {{KIND_FRAME, FRAME_REGION, 0}});
  Show(0x71110000);
  Frame_SetRegionKind(1);
  DispatchMessage(MSG_TICK, 10, 0, 0, 0);
  EXPECT_EQ(Probe(600, 34), 0x323246u);
  EXPECT_EQ(Probe(565, 20), 0x323246u);
  ASSERT_EQ(GetTopPopup(), 0);
  Touch(600, 30);
  Ticks(140);
  EXPECT_EQ(GetTopPopup(), 0);
  Ticks(10);
  const int32_t pane = GetTopPopup();
  EXPECT_NE(pane, 0);
  ClosePopup(pane);
}

// The region area puts each unit's label by its row number, five places a line: on every snapshot
// kind "DME" (row 2) is the third of the upper line and the fourth place stays empty. The wipe and
// DME snapshot kinds with Sub regions of the four-M/E build show the banks on the upper line and
// their Sub rows (numbered 5-9) under them, 8 further left in the smaller font.
TEST_F(Frame, RegionAreaPutsEachSnapshotUnitInItsPlace) {
  table_.Add(0x71110000, {"File", "Snapshot", "Load"}, {{KIND_FRAME, FRAME_REGION, 0}});
  Show(0x71110000);
  struct Place {
    const char* unit;  // null: an empty place
    int32_t x0, y0;    // the place's corner between the grid lines (x 565, 622, 679, 736; y 34)
    int32_t font = 5, dx = 11;
  };
  const std::vector<Place> snapshot = {{"M/E", 509, 8},   {"USR", 566, 8},   {"DME", 623, 8},   {nullptr, 680, 8},
                                       {"MTR", 737, 8},   {"RTR", 509, 35},  {nullptr, 566, 35}, {nullptr, 623, 35},
                                       {nullptr, 680, 35}, {nullptr, 737, 35}};
  const std::vector<Place> banks_and_subs =
      build::FourMe ? std::vector<Place>{{"ME1", 509, 8},        {"ME2", 566, 8},        {"ME3", 623, 8},
                                         {"ME4", 680, 8},        {"P/P", 737, 8},        {"ME1S", 509, 35, 3, 3},
                                         {"ME2S", 566, 35, 3, 3}, {"ME3S", 623, 35, 3, 3}, {"ME4S", 680, 35, 3, 3},
                                         {"P/PS", 737, 35, 3, 3}}
                    : std::vector<Place>{{"ME1", 509, 8},   {"ME2", 566, 8},    {"ME3", 623, 8},    {"ME4", 680, 8},
                                         {"ME5", 737, 8},   {"P/P", 509, 35},   {nullptr, 566, 35}, {nullptr, 623, 35},
                                         {nullptr, 680, 35}, {nullptr, 737, 35}};
  auto area = [](const Place& p, RgbColor colour) {
    return [p, colour] {
      Picture(IMG_KF_off2, 508, 6);
      Draw_HLine(510, 34, 283, 0x323246);
      for (int32_t i = 0; i < 4; ++i) Draw_VLine(565 + 57 * i, 8, 54, 0x323246);
      // The label right of the place's left edge, at y 15 on the upper line and 43 on the lower.
      if (p.unit) Draw_Text(p.x0 + p.dx, p.y0 == 8 ? 15 : 43, p.unit, p.font, colour);
    };
  };
  const std::vector<std::pair<int32_t, const std::vector<Place>*>> kinds = {
      {13, &snapshot}, {14, &snapshot}, {15, &snapshot}, {16, &snapshot}, {27, &snapshot}, {29, &snapshot},
      {30, &banks_and_subs}, {31, &banks_and_subs}};
  for (const auto& [kind, places] : kinds) {
    Frame_SetRegionKind(kind);
    Ticks(10);
    for (const Place& p : *places) {
      // Selected, available or neither: the place is right in one of the three colours.
      bool shown = false;
      for (RgbColor colour : {0x00DDD4u, 0xFFFFFFu, 0x282832u})
        shown = shown || DiffFromDrawing(p.x0, p.y0, p.x0 + 55, p.y0 + 25, area(p, colour)) == 0;
      EXPECT_TRUE(shown) << "kind " << kind << " place at " << p.x0 << "," << p.y0 << " "
                         << (p.unit ? p.unit : "empty");
    }
  }
}

// The server's HDD busy items light the HDD lamp for the switcher of the frame-memory region
// selected: "16@" for SWR1, "32@" for SWR2, picked by the selected code's low bit.
TEST_F(Frame, TheHddBusyItemsLightTheLampForTheSelectedSwitcher) {
  Std(0x32110000, {"Misc"});
  Show(0x32110000);
  static DeviceRecord swr1, swr2;
  std::strcpy(swr1.name, "SWR1");
  std::strcpy(swr2.name, "SWR2");
  ActiveSwr[0] = &swr1;
  ActiveSwr[1] = &swr2;
  ActiveSwrCount = 2;
  ASSERT_EQ(Region_Rebuild(23), 0);
  RegionEntry* cells = Region_Table(23)->entries;
  ASSERT_EQ(cells[1].id, 897);
  const struct {
    int32_t selected;  // the cell selected, -1 none
    const char* item;
    bool lit;
  } kCases[] = {
      {-1, "16@Frame Mem@External HDD@Busy", false}, {0, "16@Frame Mem@External HDD@Busy", true},
      {0, "32@Frame Mem@External HDD@Busy", false},  {1, "32@Frame Mem@External HDD@Busy", true},
      {1, "16@Frame Mem@External HDD@Busy", false},
  };
  for (const auto& c : kCases) {
    Frame_SetHddLamp(0);
    for (int32_t i = 0; i < 2; ++i) cells[i].state = i == c.selected ? 2 : 1;
    DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>(c.item), reinterpret_cast<intptr_t>("true"),
                    Path_Checksum(c.item), 0);
    EXPECT_EQ(Probe(60, 18), c.lit ? 0xFF0000u : 0x323049u) << c.selected << " " << c.item;
    if (!c.lit) continue;
    DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>(c.item), reinterpret_cast<intptr_t>("false"),
                    Path_Checksum(c.item), 0);
    EXPECT_EQ(Probe(60, 18), 0x323049u) << c.item;
  }
}

TEST_F(Frame, LampsShowFileBusyAndHdd) {
  Std(0x32110000, {"Misc"});
  Show(0x32110000);
  EXPECT_EQ(Probe(75, 18), 0x323049u);
  Frame_SetBusyLamp(1);
  EXPECT_EQ(Probe(75, 18), 0x00FF00u);
  Frame_SetFileLamp(1);
  EXPECT_EQ(Probe(75, 18), 0xFF0000u);
  Frame_SetHddLamp(1);
  EXPECT_EQ(Probe(60, 18), 0xFF0000u);
  Frame_SetFileLamp(0);
  Frame_SetBusyLamp(0);
  Frame_SetHddLamp(0);
  EXPECT_EQ(Probe(75, 18), 0x323049u);
  EXPECT_EQ(Probe(60, 18), 0x323049u);
}

}  // namespace
