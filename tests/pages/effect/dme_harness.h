// Harness of the DME menu page tests: the page tests' fixture (tests/pages/page_harness.h) with a
// fixture record table of every DME page under test (the program's table holds none), the DME
// units written as unit records that the device structure builds the active lists from (so a
// reference change from the server keeps them), and the inhibit states of the page's buttons.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "components/button_ops.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "pages/effect/dme_edge.h"
#include "pages/effect/dme_frame.h"
#include "pages/effect/dme_input_output.h"
#include "pages/effect/dme_light_trail.h"
#include "pages/effect/dme_non_linear.h"
#include "pages/effect/dme_spot_lighting.h"
#include "pages/effect/dme_video_modify.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/pages/page_harness.h"

namespace dme_test {

using namespace page_test;

// ---- The fixture records ------------------------------------------------------------------------------

constexpr KnobRecord kNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};

// A full grid of plain buttons, for a page whose record gives buttons the page code greys but the
// descriptors do not name.
struct FullGrid {
  ButtonRecord rows[19];
  FullGrid() : rows{} {
    int32_t n = 0;
    for (int32_t row = 1; row <= 3; ++row)
      for (int32_t col = 1; col <= 6; ++col) {
        const int32_t id = 16 * row + col;
        rows[n++] = BT_GridButton(id, id, BT_SELECT_ONLY, "Button", nullptr, {{nullptr}}, KNOB_SELECT_ONLY);
      }
  }
};
inline const ButtonRecord* WindGrid() {
  static FullGrid grid;
  return grid.rows;
}

struct FixturePage {
  uint32_t id;
  std::vector<const char*> title;
  uint32_t side;
  const TabRecord* tabs;
  int32_t tab;
  const ButtonRecord* buttons;
  const PageProcPair* pair;
  const ListRecord* lists = nullptr;
  const KnobRecord* knobs = kNoKnobs;
  const SideRecord* side_table = DmeSide;
};

inline std::vector<FixturePage> FixturePages() {
  const char* E = "Edge";
  const char* V = "Video Modify";
  const char* L = "Light/Trail";
  const char* S = "Spot Lighting";
  const char* I = "Input/Output";
  const char* X = "Enhanced Video Modify";
  std::vector<FixturePage> p = {
      {0x41110100, {"DME", E, "Border/Crop"}, DME_SIDE_EDGE, DmeEdgeTabs, 1, DmeBorderCropButtons,
       &DmeBorderCropPagePair},
      {0x41110200, {"DME", E, "Border/Crop"}, DME_SIDE_EDGE, DmeEdgeTabs, 1, DmeBorderCropFillButtons,
       &DmeBorderCropFillPagePair},
      {0x41130000, {"DME", E, "Key Border"}, DME_SIDE_EDGE, DmeEdgeTabs, 3, DmeKeyBorderButtons, &DmeKeyBorderPagePair},
      {0x41140000, {"DME", E, "Art Edge"}, DME_SIDE_EDGE, DmeEdgeTabs, 4, DmeArtEdgeButtons, &DmeArtEdgePagePair},
      {0x41150000, {"DME", E, "Flex Shadow"}, DME_SIDE_EDGE, DmeEdgeTabs, 5, DmeFlexShadowButtons,
       &DmeFlexShadowPagePair},
      {0x41160000, {"DME", E, "Wipe Crop"}, DME_SIDE_EDGE, DmeEdgeTabs, 6, DmeWipeCropButtons, &DmeWipeCropPagePair},
      {0x41160001, {"DME", E, "Wipe Crop", "Pattern Select"}, DME_SIDE_EDGE, DmeEdgeTabs, 6, nullptr, nullptr},
      {0x41170000, {"DME", E, "Color Mix"}, DME_SIDE_EDGE, DmeEdgeTabs, 7, DmeColorMixButtons, &DmeColorMixPagePair},
      {0x41210100, {"DME", V, "Defocus/Blur"}, DME_SIDE_VIDEO_MODIFY, DmeVideoModifyTabs, 1, DmeDefocusBlurButtons,
       &DmeDefocusBlurPagePair},
      {0x41210200, {"DME", V, "Defocus/Blur"}, DME_SIDE_VIDEO_MODIFY, DmeVideoModifyTabs, 1,
       DmeDefocusBlurModesButtons, &DmeDefocusBlurModesPagePair},
      {0x41230000, {"DME", V, "Color Modify"}, DME_SIDE_VIDEO_MODIFY, DmeVideoModifyTabs, 3, DmeColorModifyButtons,
       &DmeColorModifyPagePair},
      {0x41240000, {"DME", V, "Mosaic"}, DME_SIDE_VIDEO_MODIFY, DmeVideoModifyTabs, 4, DmeMosaicButtons,
       &DmeMosaicEffectPagePair},
      {0x41270000, {"DME", V, "Mask"}, DME_SIDE_VIDEO_MODIFY, DmeVideoModifyTabs, 7, DmeMaskButtons, &DmeMaskPagePair,
       DmeMaskLists},
      {0x41270001, {"DME", V, "Mask", "Mask"}, DME_SIDE_VIDEO_MODIFY, DmeVideoModifyTabs, 7, nullptr,
       &DmeMaskSubPagePair},
      {0x41310000, {"DME", "Freeze", "Freeze"}, DME_SIDE_FREEZE, DmeFreezeTabs, 1, DmeFreezeButtons,
       &DmeFreezePagePair},
      {0x41410000, {"DME", "Non Linear"}, DME_SIDE_NON_LINEAR, DmeNonLinearTabs, 1, nullptr, &DmeNonLinearPagePair},
      {0x41420000, {"DME", "Non Linear/Corner Pin", "Corner Pinning"}, DME_SIDE_NON_LINEAR, DmeNonLinearTabs, 2,
       DmeCornerPinningButtons, &DmeCornerPinningPagePair},
      {0x41510000, {"DME", L, "Lighting"}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 1, DmeLightingButtons,
       &DmeLightingPagePair},
      {0x41520000, {"DME", L, "Trail"}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 2, DmeTrailButtons, &DmeTrailPagePair},
      {0x41530000, {"DME", L, "Motion Decay"}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 3, DmeMotionDecayButtons,
       &DmeMotionDecayPagePair},
      {0x41540000, {"DME", L, "KF Strobe"}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 4, DmeKfStrobeButtons,
       &DmeKfStrobePagePair},
      {0x41550000, {"DME", L, "Wind"}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 5, WindGrid(), &DmeWindPagePair},
      {0x41560000, {"DME", L, S}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 6, DmeSpotLightingButtons,
       &DmeSpotLightingPagePair},
      {0x41560001, {"DME", L, S, "Texture Ptn Select"}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 6,
       DmeTexturePtnSelectButtons, &DmeTexturePtnSelectPagePair, DmeTexturePtnSelectLists, DmeTexturePtnSelectKnobs},
      {0x41560002, {"DME", L, S, "Copy/Swap"}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 6, DmeLightCopySwapButtons,
       &DmeLightCopySwapPagePair, DmeLightCopySwapLists, DmeLightCopySwapKnobs},
      {0x41560003, {"DME", L, S, "Light 1"}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 6, DmeLightButtons[0],
       &DmeLight1PagePair},
      {0x41560004, {"DME", L, S, "Light 1", "Light Color Adjust"}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 6,
       DmeLightColorAdjustButtons, &DmeLight1ColorAdjustPagePair},
      {0x41560005, {"DME", L, S, "Light 2"}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 6, DmeLightButtons[1],
       &DmeLight2PagePair},
      {0x41560006, {"DME", L, S, "Light 2", "Light Color Adjust"}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 6,
       DmeLightColorAdjustButtons, &DmeLight2ColorAdjustPagePair},
      {0x41560007, {"DME", L, S, "Light 3"}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 6, DmeLightButtons[2],
       &DmeLight3PagePair},
      {0x41560008, {"DME", L, S, "Light 3", "Light Color Adjust"}, DME_SIDE_LIGHT_TRAIL, DmeLightTrailTabs, 6,
       DmeLightColorAdjustButtons, &DmeLight3ColorAdjustPagePair},
      {0x41610100, {"DME", I, "Bkgd"}, DME_SIDE_INPUT_OUTPUT, DmeInputOutputTabs, 1, DmeBkgdButtons, &DmeBkgdPagePair},
      {0x41610200, {"DME", I, "Bkgd"}, DME_SIDE_INPUT_OUTPUT, DmeInputOutputTabs, 1, DmeBkgdFillButtons,
       &DmeBkgdPagePair},
      {0x41620000, {"DME", I, "Video/Key"}, DME_SIDE_INPUT_OUTPUT, DmeInputOutputTabs, 2, DmeVideoKeyButtons,
       &DmeVideoKeyPagePair},
      {0x41630000, {"DME", I, "Process"}, DME_SIDE_INPUT_OUTPUT, DmeInputOutputTabs, 3, DmeProcessButtons,
       &DmeProcessPagePair},
      {0x41640200, {"DME", I, "Graphic"}, DME_SIDE_INPUT_OUTPUT, DmeInputOutputTabs, 4, DmeGraphicsButtons,
       &DmeGraphicsPagePair},
      {0x41710000, {"DME", X, "Sketch"}, DME_SIDE_ENHANCED, DmeEnhancedTabs, 1, DmeSketchButtons, &DmeSketchPagePair},
      {0x41720000, {"DME", X, "Metal"}, DME_SIDE_ENHANCED, DmeEnhancedTabs, 2, DmeMetalButtons, &DmeMetalPagePair},
      {0x41730000, {"DME", X, "Dim & Fade"}, DME_SIDE_ENHANCED, DmeEnhancedTabs, 3, DmeDimFadeButtons,
       &DmeDimFadePagePair},
      {0x41740000, {"DME", X, "Glow"}, DME_SIDE_ENHANCED, DmeEnhancedTabs, 4, DmeGlowButtons, &DmeGlowPagePair},
      // Short Global Effect records of the groups a Corner Pinning jump reaches: the frame, side column
      // and tab rows only.
      {0x42110100, {"Global Effect", "Ch1-Ch4", "Combiner Priority"}, GE_SIDE_CH1_CH4, GeCh1Ch4Tabs, 1, nullptr,
       nullptr, nullptr, kNoKnobs, GlobalEffectSide},
      {0x42210100, {"Global Effect", "Ch5-Ch8", "Combiner Priority"}, GE_SIDE_CH5_CH8, GeCh5Ch8Tabs, 1, nullptr,
       nullptr, nullptr, kNoKnobs, GlobalEffectSide},
  };
  // One adjustment page per type (the type button only), the records of the grid's sub-pages.
  for (const NonLinearType& t : NonLinearTypeTable) {
    if (t.label[0] == '\0') continue;
    p.push_back({t.sub_page, {"DME", "Non Linear", t.value}, DME_SIDE_NON_LINEAR, DmeNonLinearTabs, 1, nullptr,
                 &DmeNonLinearTypePagePair});
  }
  return p;
}

// The fixture table built from FixturePages (or another menu's pages): frame, side column, tab row, buttons, lists, knobs
// and the pair of each page, in that order.
class FixtureTable {
 public:
  FixtureTable() : FixtureTable(FixturePages()) {}
  explicit FixtureTable(std::vector<FixturePage> pages) : pages_(std::move(pages)) {
    for (const FixturePage& f : pages_) {
      PageRecord r{};
      r.id = f.id;
      for (size_t i = 0; i < f.title.size() && i < PAGE_TITLE_PARTS; ++i) r.title[i] = f.title[i];
      int32_t c = 0;
      r.comp[c++] = {KIND_FRAME, FRAME_STD, 0};
      r.comp[c++] = {KIND_SIDE, f.side_table, f.side};
      r.comp[c++] = {KIND_TABS, f.tabs, static_cast<uint32_t>(f.tab)};
      if (f.buttons) r.comp[c++] = {KIND_BUTTONS, f.buttons, 0};
      if (f.lists) r.comp[c++] = {KIND_LIST, f.lists, 0};
      r.comp[c++] = {KIND_KNOBS, f.knobs, 0};
      if (f.pair) r.comp[c++] = {KIND_PAGE_CODE, f.pair, 0};
      records_.push_back(r);
    }
    PageRecord end{};
    end.id = PAGE_TABLE_END;
    records_.push_back(end);
  }
  const PageRecord* Table() const { return records_.data(); }
  const std::vector<FixturePage>& Pages() const { return pages_; }

 private:
  std::vector<FixturePage> pages_;
  std::vector<PageRecord> records_;
};

// ---- DME units --------------------------------------------------------------------------------------------

// One DME unit: its model setting (GL_DmeModel), its mode (the record's format, DmeMode) and the
// record's model type.
struct Unit {
  int32_t setting;
  int32_t mode = 1;
  int32_t model_type = 0;
};

// Unit records DME1..DMEn on positions 0..n-1 of switcher 1, with SWR1 active when asked (a
// switcher also makes the DME channels pair up in fours), then the device structure built from
// them; the reference channel is set without a message.
inline void InstallUnits(const std::vector<Unit>& units, bool switcher, int32_t reference) {
  DeviceRecords_Init();
  const int32_t own = (OwnPanelNumber >= 0 && OwnPanelNumber < ASSIGN_ROWS) ? OwnPanelNumber : 0;
  PanelAssign[own].main = 1;
  SwrRecordCount = switcher ? 1 : 0;
  for (int32_t p = 0; p < DME_POSITIONS; ++p) SwitcherAssign[1][p] = p < static_cast<int32_t>(units.size()) ? p + 1 : 0;
  DmeRecordCount = static_cast<int32_t>(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    DeviceRecord& r = DmeRecords[i];
    r = DeviceRecord{};
    std::snprintf(r.name, sizeof r.name, "DME%d", static_cast<int>(i + 1));
    std::snprintf(r.id, sizeof r.id, "DME001D%03d", static_cast<int>(i + 1));
    r.format = units[i].mode;
    r.model_type = units[i].model_type;
    GL_DmeModel[i] = units[i].setting;
  }
  SYS_DMEReference = reference;
  DmeModelType = 0;
  DeviceStructure();
}

// ---- The page tests ---------------------------------------------------------------------------------------

class DmePageTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    Page_InstallTable(table_.Table());
    for (int32_t& s : SYS_ProcessorStatus) s = 0;
    for (int32_t& m : GL_DmeModel) m = 0;
    GL_DmeSdiIF[0] = GL_DmeSdiIF[1] = 0;
    InstallUnits({}, false, 0);
    for (int32_t& on : DmeSpotLightOn) on = 0;
    DmeSpot = DmeSpotState{};
    PatternLastValue = 0;
    DmeNonLinear_FreePictures();
    RequestedPageId = 0;
  }
  void TearDown() override {
    Page_InstallTable(nullptr);
    DmeNonLinear_FreePictures();
    PageTest::TearDown();
  }

  // Builds a page and returns what the server was sent meanwhile.
  std::vector<std::string> Enter(uint32_t id) {
    Sent();
    EXPECT_EQ(Show(id), id) << std::hex << id;
    return Sent();
  }

  // The button ids among `ids` whose inhibit state is `state`.
  static std::vector<int32_t> WithState(std::initializer_list<int32_t> ids, int32_t state) {
    std::vector<int32_t> out;
    for (int32_t id : ids)
      if (BT_GetInhibit(id) == state) out.push_back(id);
    return out;
  }
  // The live buttons that are greyed, hidden, or released, in row order.
  static std::vector<int32_t> Buttons(int32_t state) {
    std::vector<int32_t> out;
    for (int32_t n = 0; n < BTObjectCount; ++n)
      if (BTObjects[n].inhibit == state) out.push_back(BTObjects[n].id);
    return out;
  }
  static std::vector<int32_t> Greyed() { return Buttons(BT_GREYED); }
  static std::vector<int32_t> Hidden() { return Buttons(BT_HIDDEN); }
  static std::vector<int32_t> Span(int32_t first, int32_t last) {
    std::vector<int32_t> out;
    for (int32_t id = first; id <= last; ++id) out.push_back(id);
    return out;
  }
  static std::vector<int32_t> Join(std::initializer_list<std::vector<int32_t>> parts) {
    std::vector<int32_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  }
  static std::vector<int32_t> Grid() { return Join({Span(17, 22), Span(33, 38), Span(49, 54)}); }

  // A knob message as the knob column posts it for a panel knob.
  static void TurnKnob(int32_t id, int32_t value) { DispatchMessage(LMSG_KNOBVAR, id, value, 1, 0); }
  // The title and labels of the knob column.
  static std::vector<std::string> KnobLabels() {
    std::vector<std::string> out;
    for (const KnobObject& k : NBObjects) {
      if (k.id == -1) break;
      out.push_back(k.label ? k.label : "");
    }
    return out;
  }

  FixtureTable table_;
};

}  // namespace dme_test
