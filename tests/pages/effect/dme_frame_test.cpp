// What every DME page shares: each fixture record builds, a reference change rebuilds the page
// with the new unit's inhibitions, the page lookup's layouts and refusals, and the Home top-menu
// rows of the two menus that lead to no page.
#include <string>
#include <vector>

#include "core/graphics.h"
#include "core/paths.h"
#include "tests/pages/effect/dme_harness.h"
#include "tests/support/pixel_probes.h"

namespace {

using namespace dme_test;

class DmeFrame : public DmePageTest {};

TEST_F(DmeFrame, EveryFixtureRecordBuildsWithItsSideColumnAndTabRow) {
  GL_DmeModel[0] = 1;  // model bit 2: every layout request lands on a record
  SYS_DMEReference = 0x01;
  for (const FixturePage& p : table_.Pages()) {
    RequestedPageId = p.id;
    Pass(0);
    ASSERT_EQ(CurrentPageId, p.id) << std::hex << p.id;
    EXPECT_EQ(HF_SelectedTab, p.tab) << std::hex << p.id;
    Tick(200);
  }
  // The ids are unique: each id finds its own record.
  for (const FixturePage& p : table_.Pages()) {
    const PageRecord* r = FindPage_Plain(0, p.id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->comp[0].kind, KIND_FRAME);
  }
}

TEST_F(DmeFrame, AReferenceChangeRebuildsThePageWithTheNewUnitsInhibitions) {
  struct Case {
    uint32_t page;
    std::vector<int32_t> greyed_on_bit_1;
  };
  const Case cases[] = {
      {0x41130000, {17, 18, 19}},
      {0x41140000, Join({Span(17, 22), Span(33, 38), Span(49, 51)})},
  };
  for (const Case& c : cases) {
    Push({"Engineering Setup@DME@Model@DME1#2", "Engineering Setup@DME@Model@DME2#2", "Info@DME@RefCH#01"});
    Enter(c.page);
    EXPECT_EQ(Greyed(), std::vector<int32_t>{}) << std::hex << c.page;
    // DME2 (channels 5-8) is of model bit 1.
    Push({"Engineering Setup@DME@Model@DME2#0", "Info@DME@RefCH#10"});
    EXPECT_EQ(RequestedPageId, c.page);
    Pass();
    EXPECT_EQ(CurrentPageId, c.page);
    EXPECT_EQ(Greyed(), c.greyed_on_bit_1) << std::hex << c.page;
    // No reference channel: no model rule.
    Push("Info@DME@RefCH#0");
    EXPECT_EQ(RequestedPageId, c.page);
    Pass();
    EXPECT_EQ(Greyed(), std::vector<int32_t>{}) << std::hex << c.page;
  }
}

// Model settings 0-7 and the model bit each gives in this build.
struct Setting {
  int32_t setting;
  int32_t bits;
};
constexpr Setting kSettings[] = {{0, 1}, {1, 2}, {2, 4}, {3, 16}, {4, 8}, {5, 32}, {6, 64},
                                 {7, build::FourMe ? 128 : 32}};

uint32_t Layout(uint32_t request) {
  const PageRecord* r = FindPage(request);
  return r ? r->id : 0;
}

TEST_F(DmeFrame, TheLayoutOfBorderCropAndBkgdFollowsTheReferenceModelBit) {
  SYS_DMEReference = 0x01;
  for (const Setting& s : kSettings) {
    GL_DmeModel[0] = s.setting;
    ASSERT_EQ(Dme_RefModelBits(), s.bits);
    const bool full = s.bits == 2 || s.bits == 4 || s.bits == 64;
    const bool plain_top = build::FourMe ? (s.bits == 128 || s.bits == 8) : !full;
    EXPECT_EQ(Layout(0x41110000), plain_top ? 0x41110100u : 0x41110200u) << s.setting;
    EXPECT_EQ(Layout(0x41610000), full ? 0x41610200u : 0x41610100u) << s.setting;
    EXPECT_EQ(Layout(0x41640000), 0x41640200u) << s.setting;
  }
  // No reference channel: the plain layouts (swmenu4's Border/Crop takes its full one).
  SYS_DMEReference = 0;
  EXPECT_EQ(Layout(0x41110000), build::FourMe ? 0x41110200u : 0x41110100u);
  EXPECT_EQ(Layout(0x41610000), 0x41610100u);
}

TEST_F(DmeFrame, DefocusBlurTakesSeparateModesForAnSdiUnitOfTheFullModels) {
  struct Case {
    const char* what;
    int32_t reference;
    int32_t dme1, dme2;
    int32_t sdi1, sdi2;
    bool function130;
    uint32_t layout;
  };
  const Case cases[] = {
      {"DME1 setting 4 on SDI", 0x01, 4, 0, 1, 0, false, 0x41210200},
      {"DME1 setting 2 on SDI", 0x02, 2, 0, 1, 0, false, 0x41210200},
      {"DME1 setting 6 not on SDI", 0x01, 6, 0, 0, 1, false, 0x41210100},
      {"DME1 setting 1 on SDI", 0x01, 1, 0, 1, 1, false, 0x41210100},
      {"DME2 setting 6 on SDI", 0x10, 0, 6, 0, 1, false, 0x41210200},
      {"DME2 setting 6 not on SDI", 0x10, 6, 6, 1, 0, false, 0x41210100},
      {"function 130", 0x01, 4, 0, 1, 0, true, 0x41210100},
      // The page lookup takes DME1 without a reference bit, where the nibble rule takes no unit.
      {"no reference bit, DME1 setting 4 on SDI", 0x00, 4, 0, 1, 0, false, 0x41210200},
      {"no reference bit, DME1 setting 0", 0x00, 0, 6, 1, 1, false, 0x41210100},
  };
  for (const Case& c : cases) {
    InstallUnits({{c.dme1}, {c.dme2}}, false, c.reference);
    GL_DmeSdiIF[0] = c.sdi1;
    GL_DmeSdiIF[1] = c.sdi2;
    SYS_ProcessorStatus[3] = c.function130 ? 1 : 0;
    EXPECT_EQ(Layout(0x41210000), c.layout) << c.what;
  }
  if (build::FourMe) {
    InstallUnits({{7}}, false, 0x01);
    GL_DmeSdiIF[0] = 1;
    EXPECT_EQ(Layout(0x41210000), 0x41210100u) << "model bit 128";
  }
}

TEST_F(DmeFrame, DmeModelType8RefusesTheEdgeSpotLightingAndDimFadePages) {
  const uint32_t refused[] = {0x41130000, 0x41160000, 0x41160001, 0x41170000, 0x41550000,
                              0x41560000, 0x41560001, 0x41560008, 0x41730000};
  for (uint32_t id : refused) {
    DmeModelType = 0;
    EXPECT_EQ(Layout(id), id) << std::hex << id;
    DmeModelType = 8;
    EXPECT_EQ(Layout(id), build::FourMe ? id : 0u) << std::hex << id;
  }
  // The neighbours stay.
  for (uint32_t id : {0x41210100u, 0x41540000u, 0x41570000u, 0x41720000u, 0x41740000u})
    if (FindPage_Plain(0, id)) { EXPECT_EQ(Layout(id), id) << std::hex << id; }
  // A refused id is refused as one without a record: the page stays.
  DmeModelType = 8;
  Enter(0x41540000);
  RequestedPageId = 0x41160001;
  Pass();
  EXPECT_EQ(CurrentPageId, build::FourMe ? 0x41160001u : 0x41540000u);
}

TEST_F(DmeFrame, TheHomeTopMenuRowsOfTheDmeAndGlobalEffectMenusOpenNoPage) {
  Page_InstallTable(nullptr);
  Enter(0x32110000);
  for (const char* menu : {"DME", "Global Effect"}) {
    // As a Home top-menu group posts its menu.
    Local_Post((std::string("TopMenu#") + menu).c_str());
    EXPECT_NE(RequestedPageId, 0u) << menu;
    Pass();
    EXPECT_EQ(CurrentPageId, 0x32110000u) << menu;
  }
  EXPECT_EQ(FindPage(0x41110000), nullptr);
  EXPECT_EQ(FindPage(0x42110000), nullptr);
}

// The Enhanced Video Modify key is blank while every DME is of model type 1.
TEST_F(DmeFrame, TheEnhancedVideoModifyKeyWantsADmeBeyondModelType1) {
  struct Case {
    const char* what;
    std::vector<Unit> units;  // setting, mode, model type
    bool offered;
  };
  const Case cases[] = {
      {"no DME", {}, true},
      {"DME1 of type 1", {{1, 1, 1}}, false},
      {"DME1 and DME2 of type 1", {{1, 1, 1}, {1, 1, 1}}, false},
      {"DME2 of type 2", {{1, 1, 1}, {1, 1, 2}}, true},
      {"DME1 of type 4", {{1, 1, 4}, {1, 1, 1}}, true},
  };
  constexpr int32_t kY = 73 + 65 * 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InstallUnits(c.units, false, 0x01);
    Enter(0x41310000);
    Tick();
    EXPECT_EQ(VFObjects[6].enabled, c.offered ? 1 : 0);
    EXPECT_EQ(ShowsImage(3, kY, IMG_VF_blank), !c.offered);
    RequestedPageId = 0;
    Touch(40, kY + 20);
    EXPECT_EQ(RequestedPageId, c.offered ? DmeSide[6].target : 0u);  // the page left in the area
    EXPECT_TRUE(ShowsImage(3, 73 + 65 * 5, IMG_VF_off)) << "Input/Output stays offered";
  }
  InstallUnits({}, false, 0);
}

TEST_F(DmeFrame, SideColumnAndTabRowsNameTheMenusPages) {
  // The side rows (the targets are the column's memory, rewritten as pages are visited).
  for (int32_t i = 0; i < 7; ++i) {
    EXPECT_EQ(DmeSide[i].id, i + 1);
    EXPECT_EQ(DmeSide[i].target >> 24, 0x41u);
    EXPECT_NE(DmeSide[i].item, nullptr);
  }
  EXPECT_EQ(DmeSide[7].id, 0);
  EXPECT_EQ(GlobalEffectSide[0].target >> 20, 0x421u);
  EXPECT_EQ(GlobalEffectSide[1].target >> 20, 0x422u);
  EXPECT_EQ(GlobalEffectSide[2].id, 0);
  // Every tab of the DME rows leads into its own group.
  for (const TabRecord* row : {DmeEdgeTabs, DmeVideoModifyTabs, DmeFreezeTabs, DmeNonLinearTabs, DmeLightTrailTabs,
                               DmeInputOutputTabs, DmeEnhancedTabs})
    for (const TabRecord* t = row; t->id >= 1; ++t) {
      EXPECT_EQ(t->target & 0xFFF00000u, row[0].target & 0xFFF00000u) << t->label;
      EXPECT_EQ((t->target >> 16) & 0xF, static_cast<uint32_t>(t->id)) << t->label;
    }
  int32_t non_linear_items = 0;
  while (DmeNonLinearTabs[0].items[non_linear_items]) ++non_linear_items;
  EXPECT_EQ(non_linear_items, 25);
  EXPECT_EQ(GeCh1Ch4ShortTabs[0].id, 1);
  EXPECT_EQ(GeCh1Ch4ShortTabs[1].id, 3);
  EXPECT_EQ(GeCh1Ch4ShortTabs[2].id, 0);
}

}  // namespace
