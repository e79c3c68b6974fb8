// What every DME page shares: each fixture record builds, a reference change rebuilds the page
// with the new unit's inhibitions, the page lookup's layouts and refusals, and the Home top-menu
// rows of the two menus that lead to no page.
#include <set>
#include <string>
#include <vector>

#include "core/graphics.h"
#include "core/paths.h"
#include "tests/pages/effect/dme_harness.h"
#include "tests/support/pixel_probes.h"

namespace {

using namespace dme_test;

class DmeFrame : public DmePageTest {};

// Walks the whole fixture table twice: first building each page through the page loop, then
// looking each id up directly.
TEST_F(DmeFrame, EveryFixtureRecordBuildsWithItsSideColumnAndTabRow) {
  GL_DmeModel[0] = 1;  // model bit 2: every layout request lands on a record
  SYS_DMEReference = 0x01;
  for (const FixturePage& p : table_.Pages()) {
    RequestedPageId = p.id;
    Pass(0);
    // The current id must equal the requested one, so the record was built as it stands and not
    // exchanged for another layout of the same page. A failure stops the test, since the tab check
    // would then read the wrong page.
    ASSERT_EQ(CurrentPageId, p.id) << std::hex << p.id;
    EXPECT_EQ(HF_SelectedTab, p.tab) << std::hex << p.id;
    Tick(200);
  }
  // The ids are unique: each id finds its own record.
  for (const FixturePage& p : table_.Pages()) {
    // FindPage_Plain takes the id as given, without the layout choice that FindPage makes. The
    // frame is expected first because FixtureTable puts it in component 0 of its records.
    const PageRecord* r = FindPage_Plain(0, p.id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->comp[0].kind, KIND_FRAME);
  }
}

// Takes one page through three references: a unit with the full set, a unit of model bit 1, and
// none. The greyed buttons must follow each time without the operator leaving the page.
TEST_F(DmeFrame, AReferenceChangeRebuildsThePageWithTheNewUnitsInhibitions) {
  struct Case {
    uint32_t page;
    // Buttons expected grey once the reference unit gives model bit 1; with the other two
    // references the list must be empty.
    std::vector<int32_t> greyed_on_bit_1;
  };
  const Case cases[] = {
      {0x41130000, {17, 18, 19}},
      {0x41140000, Join({Span(17, 22), Span(33, 38), Span(49, 51)})},
  };
  for (const Case& c : cases) {
    // Models and reference arrive as server reports, so the change takes the message path that
    // asks for the rebuild. Setting 2 gives model bit 4 on both units, and reference 01 lies in
    // the low nibble, which is DME1.
    Push({"Engineering Setup@DME@Model@DME1#2", "Engineering Setup@DME@Model@DME2#2", "Info@DME@RefCH#01"});
    Enter(c.page);
    EXPECT_EQ(Greyed(), std::vector<int32_t>{}) << std::hex << c.page;
    // DME2 (channels 5-8) is of model bit 1.
    Push({"Engineering Setup@DME@Model@DME2#0", "Info@DME@RefCH#10"});
    // The change asks for the page already shown; the buttons are rebuilt only in the Pass that
    // follows, so the greyed list is read after it.
    EXPECT_EQ(RequestedPageId, c.page);
    Pass();
    EXPECT_EQ(CurrentPageId, c.page);
    EXPECT_EQ(Greyed(), c.greyed_on_bit_1) << std::hex << c.page;
    // No reference channel: no model rule.
    Push("Info@DME@RefCH#0");
    // Dropping the reference must ask for a rebuild as well, or the buttons greyed for DME2 would
    // stay grey.
    EXPECT_EQ(RequestedPageId, c.page);
    Pass();
    EXPECT_EQ(Greyed(), std::vector<int32_t>{}) << std::hex << c.page;
  }
}

// Model settings 0-7 and the model bit each gives in this build.
struct Setting {
  // The value held in GL_DmeModel for a unit.
  int32_t setting;
  // What Dme_RefModelBits returns when the reference unit has that setting.
  int32_t bits;
};
// The bit is not simply 1 shifted by the setting: setting 3 gives 16 and setting 4 gives 8.
// Without FourMe, setting 7 shares bit 32 with setting 5.
constexpr Setting kSettings[] = {{0, 1}, {1, 2}, {2, 4}, {3, 16}, {4, 8}, {5, 32}, {6, 64},
                                 {7, build::FourMe ? 128 : 32}};

// The id of the record that FindPage picks for a request, which may be another than the one asked
// for; 0 stands for a refused request.
uint32_t Layout(uint32_t request) {
  const PageRecord* r = FindPage(request);
  return r ? r->id : 0;
}

// Requests the general page ids and checks which layout record answers, for each model setting and
// then without a reference.
TEST_F(DmeFrame, TheLayoutOfBorderCropAndBkgdFollowsTheReferenceModelBit) {
  SYS_DMEReference = 0x01;
  for (const Setting& s : kSettings) {
    GL_DmeModel[0] = s.setting;
    // Checks the table's bit first, because the expected layouts below are worked out from it.
    ASSERT_EQ(Dme_RefModelBits(), s.bits);
    // Settings 1, 2 and 6 give these bits, in either build.
    const bool full = s.bits == 2 || s.bits == 4 || s.bits == 64;
    // The two builds split differently. With FourMe only settings 7 and 4 take the plain
    // Border/Crop, so setting 0 (bit 1) gets the full Border/Crop 0x41110200 but still the plain
    // Bkgd 0x41610100.
    const bool plain_top = build::FourMe ? (s.bits == 128 || s.bits == 8) : !full;
    EXPECT_EQ(Layout(0x41110000), plain_top ? 0x41110100u : 0x41110200u) << s.setting;
    EXPECT_EQ(Layout(0x41610000), full ? 0x41610200u : 0x41610100u) << s.setting;
    // Graphic has a single layout here, so the model must not matter.
    EXPECT_EQ(Layout(0x41640000), 0x41640200u) << s.setting;
  }
  // No reference channel: the plain layouts (swmenu4's Border/Crop takes its full one).
  SYS_DMEReference = 0;
  EXPECT_EQ(Layout(0x41110000), build::FourMe ? 0x41110200u : 0x41110100u);
  EXPECT_EQ(Layout(0x41610000), 0x41610100u);
}

// The separate modes need a reference unit on SDI with setting 2, 4 or 6, and function 130 off.
// This is not the full set of Border/Crop: setting 4 counts here and setting 1 does not.
TEST_F(DmeFrame, DefocusBlurTakesSeparateModesForAnSdiUnitOfTheFullModels) {
  struct Case {
    const char* what;
    int32_t reference;
    int32_t dme1, dme2;
    int32_t sdi1, sdi2;
    bool function130;
    uint32_t layout;
  };
  // References 0x01 and 0x02 both select DME1, 0x10 selects DME2. In the row "DME2 setting 6 not
  // on SDI", DME1 would qualify by itself, which shows that only the reference unit is looked at.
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
    // Writes the models and the reference; the SDI flags and the function status are set
    // separately for each case, so none is carried over from the case before.
    InstallUnits({{c.dme1}, {c.dme2}}, false, c.reference);
    GL_DmeSdiIF[0] = c.sdi1;
    GL_DmeSdiIF[1] = c.sdi2;
    SYS_ProcessorStatus[3] = c.function130 ? 1 : 0;
    EXPECT_EQ(Layout(0x41210000), c.layout) << c.what;
  }
  if (build::FourMe) {
    // Setting 7 gives bit 128 in this build, and that bit does not bring the separate modes even
    // on SDI.
    InstallUnits({{7}}, false, 0x01);
    GL_DmeSdiIF[0] = 1;
    EXPECT_EQ(Layout(0x41210000), 0x41210100u) << "model bit 128";
  }
}

// The refusal applies only without FourMe; with it, the same ids must still be found under type 8.
TEST_F(DmeFrame, DmeModelType8RefusesTheEdgeSpotLightingAndDimFadePages) {
  const uint32_t refused[] = {0x41130000, 0x41160000, 0x41160001, 0x41170000, 0x41550000,
                              0x41560000, 0x41560001, 0x41560008, 0x41730000};
  for (uint32_t id : refused) {
    DmeModelType = 0;
    // Shows first that the record exists, so that the 0 expected under type 8 can only come from
    // the refusal.
    EXPECT_EQ(Layout(id), id) << std::hex << id;
    // The type is still 8 after the last round, so the neighbouring pages below are looked up
    // under it too.
    DmeModelType = 8;
    EXPECT_EQ(Layout(id), build::FourMe ? id : 0u) << std::hex << id;
  }
  // The neighbours stay.
  for (uint32_t id : {0x41210100u, 0x41540000u, 0x41570000u, 0x41720000u, 0x41740000u})
    if (FindPage_Plain(0, id)) { EXPECT_EQ(Layout(id), id) << std::hex << id; }
  // A refused id is refused as one without a record: the page stays.
  DmeModelType = 8;
  // Starts on KF Strobe, a page that type 8 leaves available, to have a page to stay on.
  Enter(0x41540000);
  RequestedPageId = 0x41160001;
  Pass();
  EXPECT_EQ(CurrentPageId, build::FourMe ? 0x41160001u : 0x41540000u);
}

TEST_F(DmeFrame, TheHomeTopMenuRowsOfTheDmeAndGlobalEffectMenusOpenNoPage) {
  // Takes the fixture table out, so lookups go to the program's own table, which has no records
  // for these two menus.
  Page_InstallTable(nullptr);
  Enter(0x32110000);
  for (const char* menu : {"DME", "Global Effect"}) {
    // As a Home top-menu group posts its menu.
    Local_Post((std::string("TopMenu#") + menu).c_str());
    // The row does ask for a page. Without this check, a row that did nothing would also pass the
    // next one, where the Home page has to stay.
    EXPECT_NE(RequestedPageId, 0u) << menu;
    Pass();
    EXPECT_EQ(CurrentPageId, 0x32110000u) << menu;
  }
  // The lookup itself finds nothing for either menu, which is why the requests above leave the
  // page alone.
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
  // The side keys are 65 pixels apart from 73 down, so the seventh key, index 6, starts at 463.
  constexpr int32_t kY = 73 + 65 * 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The units go in before the page is entered, because the side column is built with them in
    // place.
    InstallUnits(c.units, false, 0x01);
    Enter(0x41310000);
    Tick();
    EXPECT_EQ(VFObjects[6].enabled, c.offered ? 1 : 0);
    EXPECT_EQ(ShowsImage(3, kY, IMG_VF_blank), !c.offered);
    // Cleared so that a request seen after the touch can only come from the touch. The point lies
    // 20 pixels below the key's upper edge.
    RequestedPageId = 0;
    Touch(40, kY + 20);
    EXPECT_EQ(RequestedPageId, c.offered ? DmeSide[6].target : 0u);  // the page left in the area
    EXPECT_TRUE(ShowsImage(3, 73 + 65 * 5, IMG_VF_off)) << "Input/Output stays offered";
  }
  InstallUnits({}, false, 0);
}

// Every side key of the two menus: label, area and the active indicator that underlines it (and
// only it) while the page is shown.
TEST_F(DmeFrame, EachSideKeyHasItsLabelAreaAndIndicator) {
  struct Key {
    const SideRecord* table;
    int32_t id;
    const char* label;
    uint32_t area;  // the top twelve bits of the page it leads to
    // Null for the Global Effect keys, which have no indicator.
    const char* item;
  };
  const Key keys[] = {
      {DmeSide, 1, "Edge", 0x411, "Info@Active Indicator@DME@Edge#true"},
      {DmeSide, 2, "Video Modify", 0x412, "Info@Active Indicator@DME@Video Modify#true"},
      {DmeSide, 3, "Freeze", 0x413, "Info@Active Indicator@DME@Freeze#true"},
      {DmeSide, 4, "Non-Linear\n/Corner Pin", 0x414, "Info@Active Indicator@DME@Non-Linear#true"},
      {DmeSide, 5, "Light/Trail", 0x415, "Info@Active Indicator@DME@Light/Trail#true"},
      {DmeSide, 6, "Input/Output", 0x416, "Info@Active Indicator@DME@Input/Output#true"},
      {DmeSide, 7, "Enhanced\nVideo Modify", 0x417, "Info@Active Indicator@DME@Enhanced Video Modify#true"},
      {GlobalEffectSide, 1, "Ch1 - Ch4", 0x421, nullptr},
      {GlobalEffectSide, 2, "Ch5 - Ch8", 0x422, nullptr},
  };
  for (const Key& k : keys) {
    // The ids run from 1 without gaps, so the row sits at id - 1.
    const SideRecord& row = k.table[k.id - 1];
    EXPECT_EQ(row.id, k.id) << k.label;
    EXPECT_STREQ(row.label, k.label);
    // Only the area is compared, as the target changes with the page last visited: 0x41110000 and
    // 0x41160000 both give 0x411.
    EXPECT_EQ(row.target >> 20, k.area) << k.label;
    if (k.item) {
      EXPECT_STREQ(row.item, k.item);
    } else {
      EXPECT_EQ(row.item, nullptr) << k.label;
    }
  }
  // A unit of type 2 keeps the seventh key from being blank, so its indicator can be tested like
  // the others.
  InstallUnits({{1, 1, 2}}, false, 0x01);
  Enter(0x41310000);
  for (const Key& k : keys) {
    // The page shown is a DME page, so the Global Effect keys are not in its side column.
    if (k.table != DmeSide) continue;
    SCOPED_TRACE(k.item);
    const std::string item = k.item;
    // Cuts the value off at '#', so that the same item can be sent as true and as false.
    const std::string path = item.substr(0, item.find('#'));
    Push(path + "#true");
    Tick();
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(VFObjects[i].lit, i == k.id - 1 ? 1 : 0) << i;
    // Put out again before the next key, which expects to be the only one lit.
    Push(path + "#false");
  }
  InstallUnits({}, false, 0);
}

// Every tab of the two menus' rows: id, label, page and the items that light it.
TEST_F(DmeFrame, EachTabHasItsLabelPageAndIndicators) {
  struct Tab {
    const TabRecord* row;
    int32_t id;
    const char* label;
    uint32_t page;
    std::vector<std::string> items;
  };
  const std::string e = "DME@Edge@", v = "DME@Video Modify@", f = "DME@Freeze@Freeze@Freeze@",
                    l = "DME@Light/Trail@", io = "DME@Input/Output@", x = "DME@Enhanced Video Modify@";
  // Tab 1 of DmeNonLinearTabs is left out here, as its 25 items are checked against the type table
  // at the end.
  const std::vector<Tab> tabs = {
      {DmeEdgeTabs, 1, "Border\n/Crop", 0x41110000, {e + "Border/Crop@Border#true", e + "Border/Crop@Crop#true"}},
      {DmeEdgeTabs, 2, "Beveled\nEdge", 0x41120000, {e + "Beveled Edge@Beveled Edge#true"}},
      {DmeEdgeTabs, 3, "Key Border", 0x41130000, {e + "Key Border@Key Border#true"}},
      {DmeEdgeTabs, 4, "Art Edge", 0x41140000, {e + "Art Edge@Art Edge#true"}},
      {DmeEdgeTabs, 5, "Flex\nShadow", 0x41150000, {e + "Flex Shadow@Flex Shadow#true"}},
      {DmeEdgeTabs, 6, "Wipe Crop", 0x41160000, {e + "Wipe Crop@Wipe Crop#true"}},
      {DmeEdgeTabs, 7, "Color Mix", 0x41170000, {}},
      {DmeVideoModifyTabs, 1, "Defocus\n/Blur", 0x41210000,
       {v + "Defocus/Blur@Defocus#true", v + "Defocus/Blur@Blur#true"}},
      {DmeVideoModifyTabs, 2, "Multi Move", 0x41220000, {v + "Multi Move@Multi Move#true"}},
      {DmeVideoModifyTabs, 3, "Color\nModify", 0x41230000,
       {v + "Color Modify@Sepia#true", v + "Color Modify@Mono#true", v + "Color Modify@Poster/Solar#true",
        v + "Color Modify@Nega Y#true", v + "Color Modify@Nega C#true", v + "Color Modify@Contrast#true"}},
      {DmeVideoModifyTabs, 4, "Mosaic", 0x41240000, {v + "Mosaic@Mosaic#true"}},
      {DmeVideoModifyTabs, 7, "Mask", 0x41270000, {v + "Mask@Mask@Effect Gp1#true", v + "Mask@Mask@Effect Gp2#true"}},
      {DmeFreezeTabs, 1, "Freeze", 0x41310000, {f + "Hard Freeze#true", f + "Time Strobe#true", f + "Film#true"}},
      {DmeNonLinearTabs, 2, "Corner\nPinning", 0x41420000,
       {"DME@Non Linear/Corner Pin@Corner Pinning@Corner Pinning#true"}},
      {DmeLightTrailTabs, 1, "Lighting", 0x41510000, {l + "Lighting@Lighting#true"}},
      {DmeLightTrailTabs, 2, "Trail", 0x41520000, {l + "Trail@Trail#true"}},
      {DmeLightTrailTabs, 3, "Motion\nDecay", 0x41530000, {l + "Motion Decay@Motion Decay#true"}},
      {DmeLightTrailTabs, 4, "KF\nStrobe", 0x41540000, {l + "KF Strobe@KF Strobe#true"}},
      {DmeLightTrailTabs, 5, "Wind", 0x41550000, {l + "Wind@Wind#true"}},
      {DmeLightTrailTabs, 6, "Spot\nLighting", 0x41560000, {l + "Spot Lighting@Spot Lighting#true"}},
      {DmeInputOutputTabs, 1, "Bkgd", 0x41610000, {io + "Bkgd@Bkgd#true"}},
      {DmeInputOutputTabs, 2, "Video/Key", 0x41620000, {}},
      {DmeInputOutputTabs, 3, "Process", 0x41630000, {}},
      {DmeInputOutputTabs, 4, "Graphic", 0x41640000, {io + "Graphic@Graphic#true", io + "Graphic@Monitor Out#true"}},
      {DmeEnhancedTabs, 1, "Sketch", 0x41710000, {x + "Sketch@Sketch#true"}},
      {DmeEnhancedTabs, 2, "Metal", 0x41720000, {x + "Metal@Metal#true"}},
      {DmeEnhancedTabs, 3, "Dim & Fade", 0x41730000, {x + "Dim & Fade@Dim#true", x + "Dim & Fade@Fade#true"}},
      {DmeEnhancedTabs, 4, "Glow", 0x41740000, {x + "Glow@Glow#true"}},
      {GeCh1Ch4Tabs, 1, "Combiner\nPriority", 0x42110000, {}},
      {GeCh1Ch4Tabs, 2, "Brick", 0x42120000, {}},
      {GeCh1Ch4Tabs, 3, "Shadow", 0x42130000, {}},
      {GeCh1Ch4Tabs, 6, "3D Mode", 0x42160000, {}},
      {GeCh1Ch4Tabs, 7, "Combine\nGp Select", 0x42170000, {}},
      {GeCh1Ch4ShortTabs, 1, "Combiner\nPriority", 0x42110000, {}},
      {GeCh1Ch4ShortTabs, 3, "Shadow", 0x42130000, {}},
      {GeCh5Ch8Tabs, 1, "Combiner\nPriority", 0x42210000, {}},
      {GeCh5Ch8Tabs, 2, "Brick", 0x42220000, {}},
      {GeCh5Ch8Tabs, 3, "Shadow", 0x42230000, {}},
      {GeCh5Ch8Tabs, 6, "3D Mode", 0x42260000, {}},
      {GeCh5Ch8Tabs, 7, "Combine\nGp Select", 0x42270000, {}},
  };
  // Searches by id because rows have gaps: the Video Modify row goes from 4 to 7. An id below 1
  // ends a row.
  auto find = [](const TabRecord* row, int32_t id) -> const TabRecord* {
    for (const TabRecord* t = row; t->id >= 1; ++t)
      if (t->id == id) return t;
    return nullptr;
  };
  // Collects the items in record order without the empty places, so a tab that nothing lights
  // gives an empty list.
  auto items = [](const TabRecord& t) {
    std::vector<std::string> out;
    for (const char* item : t.items)
      if (item) out.push_back(item);
    return out;
  };
  for (const Tab& want : tabs) {
    const TabRecord* t = find(want.row, want.id);
    ASSERT_NE(t, nullptr) << want.label;
    EXPECT_STREQ(t->label, want.label);
    EXPECT_EQ(t->target, want.page) << want.label;
    // The order of the items counts here, not only their presence.
    EXPECT_EQ(items(*t), want.items) << want.label;
  }
  // Each row holds those tabs alone.
  for (const TabRecord* row : {DmeEdgeTabs, DmeVideoModifyTabs, DmeFreezeTabs, DmeNonLinearTabs, DmeLightTrailTabs,
                               DmeInputOutputTabs, DmeEnhancedTabs, GeCh1Ch4Tabs, GeCh1Ch4ShortTabs, GeCh5Ch8Tabs}) {
    size_t count = 0;
    for (const TabRecord* t = row; t->id >= 1; ++t) ++count;
    size_t want = 0;
    for (const Tab& tab : tabs) want += tab.row == row ? 1 : 0;
    // The extra one is the Non-Linear tab: its row has one listed tab, Corner Pinning, and must
    // count two.
    EXPECT_EQ(count, want + (row == DmeNonLinearTabs ? 1 : 0)) << row[0].label;
  }
  // The Non-Linear tab lights on every type the grid offers, from Flag to Blind.
  const TabRecord* non_linear = find(DmeNonLinearTabs, 1);
  ASSERT_NE(non_linear, nullptr);
  EXPECT_STREQ(non_linear->label, "Non-Linear");
  EXPECT_EQ(non_linear->target, 0x41410000u);
  const std::vector<std::string> type_items = items(*non_linear);
  std::vector<std::string> types;
  // Builds the expected items from the types themselves, skipping blank places, so a type added to
  // the table without its tab item shows up here.
  for (const NonLinearType& t : NonLinearTypeTable)
    if (t.value[0] != '\0') types.push_back(std::string("DME@Non Linear@Type#") + t.value);
  EXPECT_EQ(types.size(), 25u);
  // Compared as sets, since the tab may list the types in another order. A set hides repeats,
  // which is why the size is checked separately.
  EXPECT_EQ(std::set<std::string>(type_items.begin(), type_items.end()), std::set<std::string>(types.begin(), types.end()));
  EXPECT_EQ(type_items.size(), 25u);
  ASSERT_FALSE(type_items.empty());
  EXPECT_EQ(type_items.front(), "DME@Non Linear@Type#Flag");
  EXPECT_EQ(type_items.back(), "DME@Non Linear@Type#Blind");
}

// Checks how the tables are built: where the rows end, and that a tab's page id agrees with its
// row and its own id.
TEST_F(DmeFrame, SideColumnAndTabRowsNameTheMenusPages) {
  // The side rows (the targets are the column's memory, rewritten as pages are visited).
  for (int32_t i = 0; i < 7; ++i) {
    EXPECT_EQ(DmeSide[i].id, i + 1);
    EXPECT_EQ(DmeSide[i].target >> 24, 0x41u);
    EXPECT_NE(DmeSide[i].item, nullptr);
  }
  // The entry with id 0 ends the column, here after seven keys.
  EXPECT_EQ(DmeSide[7].id, 0);
  EXPECT_EQ(GlobalEffectSide[0].target >> 20, 0x421u);
  EXPECT_EQ(GlobalEffectSide[1].target >> 20, 0x422u);
  EXPECT_EQ(GlobalEffectSide[2].id, 0);
  // Every tab of the DME rows leads into its own group.
  for (const TabRecord* row : {DmeEdgeTabs, DmeVideoModifyTabs, DmeFreezeTabs, DmeNonLinearTabs, DmeLightTrailTabs,
                               DmeInputOutputTabs, DmeEnhancedTabs})
    for (const TabRecord* t = row; t->id >= 1; ++t) {
      // The mask keeps the top twelve bits, the menu and its group, which must match those of the
      // row's first tab.
      EXPECT_EQ(t->target & 0xFFF00000u, row[0].target & 0xFFF00000u) << t->label;
      // The next hex digit is the tab id: 0x41270000 gives 7 for Mask.
      EXPECT_EQ((t->target >> 16) & 0xF, static_cast<uint32_t>(t->id)) << t->label;
    }
  int32_t non_linear_items = 0;
  while (DmeNonLinearTabs[0].items[non_linear_items]) ++non_linear_items;
  EXPECT_EQ(non_linear_items, 25);
  // The short row keeps the ids of the long one, so Shadow is still 3 although it stands second.
  EXPECT_EQ(GeCh1Ch4ShortTabs[0].id, 1);
  EXPECT_EQ(GeCh1Ch4ShortTabs[1].id, 3);
  EXPECT_EQ(GeCh1Ch4ShortTabs[2].id, 0);
}

}  // namespace
