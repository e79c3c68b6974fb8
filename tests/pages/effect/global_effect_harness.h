// Harness of the Global Effect menu page tests: the DME page fixture (dme_harness.h) with a
// fixture record table of every Global Effect page (the program's table holds none), frame-only
// records for the layouts that have no page code (so the page lookup's answer can be read back),
// and the combine state reset.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "pages/effect/dme_frame.h"
#include "pages/effect/global_effect_3d_mode.h"
#include "pages/effect/global_effect_brick.h"
#include "pages/effect/global_effect_combine_gp.h"
#include "pages/effect/global_effect_combiner.h"
#include "pages/effect/global_effect_shadow.h"
#include "tests/pages/effect/dme_harness.h"

namespace ge_test {

using namespace dme_test;

// Test ids for the pairs that the page lookup never picks.
constexpr uint32_t kPair56Page = 0x42210801;        // Combiner Priority, pair Ch5-Ch6 alone
constexpr uint32_t kShadowCh5Page = 0x42230101;     // Shadow, pair Ch5-Ch6 alone
constexpr uint32_t kBrickDescriptorPage = 0x42120101;  // Brick with the descriptor's own Brick button
constexpr uint32_t kCombineGp3DPage = 0x42170001;      // six groups, entered in 3D mode
constexpr uint32_t kCombineGpOddTitlePage = 0x42170002;  // six groups under a title of no group

// The Brick buttons with a LOCAL Brick button in place of the descriptor's "~@Brick#*".
struct LocalBrickButtons {
  ButtonRecord rows[16];
  explicit LocalBrickButtons(const char* local) : rows{} {
    int32_t n = 0;
    for (const ButtonRecord* b = GeBrickButtons; b->id >= 1 && n < 15; ++b) rows[n++] = *b;
    rows[0].item[0] = local;
  }
};
inline const ButtonRecord* LocalBrick14() {
  static LocalBrickButtons buttons("LOCAL@Global Effect@Ch1-Ch4@Brick@Brick#*");
  return buttons.rows;
}
inline const ButtonRecord* LocalBrick58() {
  static LocalBrickButtons buttons("LOCAL@Global Effect@Ch5-Ch8@Brick@Brick#*");
  return buttons.rows;
}

inline std::vector<FixturePage> GlobalEffectPages() {
  struct Group {
    const char* name;
    uint32_t side;
    const TabRecord* tabs;
  };
  const Group g14 = {"Ch1-Ch4", GE_SIDE_CH1_CH4, GeCh1Ch4Tabs};
  const Group g58 = {"Ch5-Ch8", GE_SIDE_CH5_CH8, GeCh5Ch8Tabs};
  const Group odd = {"Ch1-Ch4x", GE_SIDE_CH1_CH4, GeCh1Ch4Tabs};  // cut to 7 characters it would read "Ch1-Ch4"
  auto page = [](uint32_t id, const Group& g, const char* tab_title, int32_t tab, const ButtonRecord* buttons,
                 const PageProcPair* pair, const ListRecord* lists = nullptr) {
    FixturePage p{id, {"Global Effect", g.name, tab_title}, g.side, g.tabs, tab, buttons, pair, lists};
    p.side_table = GlobalEffectSide;
    return p;
  };
  const char* CP = "Combiner Priority";
  const char* B = "Brick";
  const char* S = "Shadow";
  const char* D = "3D Mode";
  const char* C = "Combine Gp Select";
  std::vector<FixturePage> p = {
      page(0x42110100, g14, CP, 1, GeCombinerCh12Buttons, &GeCombinerCh12PagePair),
      page(0x42110200, g14, CP, 1, GeCombinerCh123Buttons, &GeCombinerCh123PagePair),
      page(0x42110300, g14, CP, 1, GeCombinerCh23Buttons, &GeCombinerCh23PagePair),
      page(0x42110400, g14, CP, 1, GeCombinerCh234Buttons, &GeCombinerCh234PagePair),
      page(0x42110500, g14, CP, 1, GeCombinerCh34Buttons, &GeCombinerCh34PagePair),
      page(0x42110600, g14, CP, 1, GeCombinerTwoButtons, &GeCombinerTwoPagePair),
      page(0x42110700, g14, CP, 1, GeCombinerCh1234Buttons, &GeCombinerCh1234PagePair),
      page(0x42110900, g14, CP, 1, GeCombinerPairsButtons, &GeCombinerPairsPagePair),
      page(0x42210100, g58, CP, 1, GeCombinerCh56Buttons, &GeCombinerCh56PagePair),
      page(0x42210200, g58, CP, 1, GeCombinerCh567Buttons, &GeCombinerCh567PagePair),
      page(0x42210300, g58, CP, 1, GeCombinerCh67Buttons, &GeCombinerCh67PagePair),
      page(0x42210400, g58, CP, 1, GeCombinerCh678Buttons, &GeCombinerCh678PagePair),
      page(0x42210500, g58, CP, 1, GeCombinerCh78Buttons, &GeCombinerCh78PagePair),
      page(0x42210600, g58, CP, 1, GeCombinerTwo58Buttons, &GeCombinerTwo58PagePair),
      page(0x42210700, g58, CP, 1, GeCombinerCh5678Buttons, &GeCombinerCh5678PagePair),
      page(0x42210800, g58, CP, 1, GeCombinerPairs58Buttons, &GeCombinerPairs58PagePair),
      page(kPair56Page, g58, CP, 1, GeCombinerPair56Buttons, &GeCombinerPair56PagePair),
      page(0x42120100, g14, B, 2, LocalBrick14(), &GeBrickPagePair),
      page(kBrickDescriptorPage, g14, B, 2, GeBrickButtons, &GeBrickPagePair),
      page(0x42120200, g14, B, 2, GeBrickButtons, &GeBrickOffPagePair),
      page(0x42220100, g58, B, 2, LocalBrick58(), &GeBrick58PagePair),
      page(0x42220200, g58, B, 2, GeBrickButtons, &GeBrickOff58PagePair),
      page(0x42130000, g14, S, 3, GeShadowButtons, &GeShadowPagePair),
      page(0x42130200, g14, S, 3, GeShadowPairsButtons, &GeShadowPairsPagePair),
      page(0x42230000, g58, S, 3, GeShadow58Buttons, &GeShadow58PagePair),
      page(0x42230100, g58, S, 3, GeShadowPairs58Buttons, &GeShadowPairs58PagePair),
      page(kShadowCh5Page, g58, S, 3, GeShadowCh5Buttons, &GeShadowCh5PagePair),
      page(0x42160000, g14, D, 6, Ge3DModeButtons, &Ge3DModePagePair, Ge3DModeLists),
      page(0x42160200, g14, D, 6, Ge3DModeButtons, &Ge3DModePagePair, Ge3DModeLists),
      page(0x42260000, g58, D, 6, Ge3DMode58Buttons, &Ge3DMode58PagePair, Ge3DMode58Lists),
      page(0x42260200, g58, D, 6, Ge3DMode58Buttons, &Ge3DMode58PagePair, Ge3DMode58Lists),
      page(0x42170000, g14, C, 7, GeCombineGpSelectButtons, &GeCombineGpSelectPagePair),
      page(kCombineGp3DPage, g14, C, 7, GeCombineGpSelectButtons, &GeCombineGpSelectPagePair),
      page(kCombineGpOddTitlePage, odd, C, 7, GeCombineGpSelectButtons, &GeCombineGpSelectPagePair),
      page(0x42170100, g14, C, 7, GeCombineGpSelectPairsButtons, &GeCombineGpSelectPairsPagePair),
      page(0x42270000, g58, C, 7, GeCombineGpSelect58Buttons, &GeCombineGpSelectPagePair),
      page(0x42270100, g58, C, 7, GeCombineGpSelectPairs58Buttons, &GeCombineGpSelectPairsPagePair),
  };
  // The channel-1-only Shadow layout (DME1 of setting 5) has the short tab row.
  FixturePage ch1 = page(0x42130100, g14, S, 3, GeShadowCh1Buttons, &GeShadowCh1PagePair);
  ch1.tabs = GeCh1Ch4ShortTabs;
  p.push_back(ch1);
  // Layouts without page code: the frame, side column and tab row only.
  const struct {
    uint32_t id;
    const Group* g;
    const char* title;
    int32_t tab;
  } kBare[] = {{0x42110800, &g14, CP, 1}, {0x42111000, &g14, CP, 1}, {0x42211000, &g58, CP, 1},
               {0x42120300, &g14, B, 2},  {0x42120400, &g14, B, 2},  {0x42220300, &g58, B, 2},
               {0x42220400, &g58, B, 2},  {0x42130300, &g14, S, 3},  {0x42230300, &g58, S, 3},
               {0x42160100, &g14, D, 6},  {0x42260100, &g58, D, 6},  {0x42170200, &g14, C, 7},
               {0x42270300, &g58, C, 7}};
  for (const auto& b : kBare) p.push_back(page(b.id, *b.g, b.title, b.tab, nullptr, nullptr));
  return p;
}

class GePageTest : public DmePageTest {
 protected:
  void SetUp() override {
    DmePageTest::SetUp();
    Page_InstallTable(ge_table_.Table());
    std::memset(GlobalEffectCombine, 0, sizeof GlobalEffectCombine);
    std::memset(CombineGroup1, 0, sizeof CombineGroup1);
    std::memset(CombineGroup2, 0, sizeof CombineGroup2);
    std::memset(DmePairCombine, 0, sizeof DmePairCombine);
    std::memset(DmeModelValueCopy, 0, sizeof DmeModelValueCopy);
    std::memset(GL_DmeSdiIFCopy, 0, sizeof GL_DmeSdiIFCopy);
    ThreeDMode = 0;
    GeCombiner = GeCombinerState{};
    GeShadowCombine[0] = GeShadowCombine[1] = 0;
  }
  // The system state the cases set (3D mode, function 129, the units) is not left to later tests.
  void TearDown() override {
    ThreeDMode = 0;
    for (int32_t& s : SYS_ProcessorStatus) s = 0;
    InstallUnits({}, false, 0);
    DmePageTest::TearDown();
  }

  static std::vector<int32_t> Sorted(std::vector<int32_t> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // The ids of the greyed and of the hidden buttons, in id order.
  static std::vector<int32_t> GreyedIds() { return Sorted(Greyed()); }
  static std::vector<int32_t> HiddenIds() { return Sorted(Hidden()); }

  // The layout the page on screen was built from.
  static uint32_t Shown() {
    const PageRecord* r = Page_CurrentRecord();
    return r ? r->id : 0;
  }
  // The layout the page lookup picks for a request, 0 when it refuses it.
  static uint32_t Layout(uint32_t request) {
    const PageRecord* r = FindPage(request);
    return r ? r->id : 0;
  }
  // The DME model settings of DME1..DMEn, in both rows (as the server's Model items set them).
  static void Settings(std::initializer_list<int32_t> settings) {
    int32_t n = 0;
    for (int32_t s : settings) {
      GL_DmeModel[n] = DmeModelValueCopy[n] = s;
      ++n;
    }
  }
  // The SDI I/F setting of DME1 or DME2 (0, 1), in both rows: as the server's item sets it in
  // swmenu5; swmenu4 takes no such item, so there the state is set.
  void SdiIf(int32_t dme, bool sdi) {
    if (build::FourMe) {
      GL_DmeSdiIF[dme] = GL_DmeSdiIFCopy[dme] = sdi ? 1 : 0;
      return;
    }
    Push(std::string("Engineering Setup@Switcher@SDI I/F@DME") + std::to_string(dme + 1) + (sdi ? "#SDI" : "#Analog"));
  }
  // Combine flags of channels 1..8 as the server reports them.
  void Combine(const std::vector<int32_t>& channels, bool on = true) {
    std::vector<std::string> lines;
    for (int32_t ch : channels)
      lines.push_back(std::string(ch <= 4 ? "Global Effect@Ch1-Ch4@Combine@Ch" : "Global Effect@Ch5-Ch8@Combine@Ch") +
                      std::to_string(ch) + (on ? "#true" : "#false"));
    Push(lines);
  }

  FixtureTable ge_table_{GlobalEffectPages()};
};

}  // namespace ge_test
