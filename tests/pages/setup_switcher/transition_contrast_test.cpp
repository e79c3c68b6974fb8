// Engineering Setup > Switcher > Transition as an operator sees it once the server has reported
// Transition Preview "One Time" and Bus Toggle "true" for M/E-1: measured on the screen as drawn,
// the lit keys stand apart from the idle ones, the greyed Split Fader from both, every label reads
// on its key, the current tab and side key are lit and the list's scroll keys show their arrows.
// Contrast is WCAG 2: relative luminance of sRGB, (L1 + 0.05) / (L2 + 0.05).
#include <cstring>
#include <map>
#include <string>

#include "components/side_column.h"
#include "components/tabs.h"
#include "core/build_config.h"
#include "kit/scrollbar.h"
#include "pages/setup_switcher/transition_key.h"
#include "tests/pages/setup_switcher/switcher_harness.h"
#include "tests/support/contrast.h"

namespace {

using namespace switcher_test;

// A key as the screen shows it, inside its inclusive rectangle.
struct KeyOnScreen {
  int32_t x0, y0, x1, y1;
  // Its body: the commonest colour within its edge.
  RgbColor Body() const {
    std::map<RgbColor, int32_t> count;
    for (int32_t y = y0 + 3; y <= y1 - 3; ++y)
      for (int32_t x = x0 + 3; x <= x1 - 3; ++x) ++count[Probe(x, y)];
    RgbColor body = 0;
    int32_t most = 0;
    for (const auto& [colour, n] : count)
      if (n > most) most = n, body = colour;
    return body;
  }
  // Pixels of exactly that colour within its edge (the fully covered pixels of a label).
  int32_t Pixels(RgbColor colour) const { return CountColour(x0 + 3, y0 + 3, x1 - 3, y1 - 3, colour); }
  // Its inside that stands 3:1 from the body, as a share.
  double InkShare() const {
    const RgbColor body = Body();
    int32_t inside = 0, ink = 0;
    for (int32_t y = y0 + 1; y < y1; ++y)
      for (int32_t x = x0 + 1; x < x1; ++x) {
        ++inside;
        if (Contrast(Probe(x, y), body) >= 3.0) ++ink;
      }
    return inside ? static_cast<double>(ink) / inside : 0;
  }
};

constexpr uint32_t kTransitionPage = 0x73340000;
const std::string kTrans = "Engineering Setup@Switcher@Transition";
constexpr RgbColor kBlack = 0x000000, kWhite = 0xFFFFFF, kGreyed = 0x808080;
// The button ids of the page.
constexpr int32_t kOneTime = 33, kNormal = 34, kSame = 35, kBusToggle = 37, kSplitFader = 38, kPresetColorMix = 53;
// The tab row from (100, 531), 86 pixels a tab and 69 rows; the side keys from (3, 73), 65 apart.
KeyOnScreen Tab(int32_t id) { return {100 + 86 * (id - 1), 531, 100 + 86 * id - 1, 599}; }
KeyOnScreen SideKey(int32_t position) { return {3, 73 + 65 * (position - 1), 93, 73 + 65 * position - 1}; }

class TransitionContrast : public SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    std::memset(TransitionBankTable, 0, sizeof TransitionBankTable);
    std::memset(MeMp2Flag, 0, sizeof MeMp2Flag);
    Model(1024);
  }
  static KeyOnScreen Key(int32_t id) {
    const Button* b = ButtonOf(id);
    EXPECT_NE(b, nullptr) << id;
    return b ? KeyOnScreen{b->x0, b->y0, b->x1, b->y1} : KeyOnScreen{0, 0, 0, 0};
  }
  // The contrast of a label colour with the key's body as drawn; 0 when no pixel of the key has it.
  static double LabelContrast(const KeyOnScreen& key, RgbColor label) {
    return key.Pixels(label) > 0 ? Contrast(key.Body(), label) : 0;
  }
  void Figure(const std::string& name, double value) { RecordProperty(name, std::to_string(value)); }
};

TEST_F(TransitionContrast, LitIdleAndGreyedKeysReadApartWithTheirLabels) {
  Show(kTransitionPage);
  Report({{kTrans + "@Transition Preview@M/E-1", "One Time"}, {kTrans + "@Bus Toggle@M/E-1", "true"}});
  Tick(10);
  ASSERT_EQ(BT_IsOn(kOneTime), 1);
  ASSERT_EQ(BT_IsOn(kBusToggle), 1);

  const RgbColor normal = Key(kNormal).Body();
  struct Lit {
    const char* name;
    int32_t id;
  };
  for (const Lit& lit : {Lit{"one_time", kOneTime}, Lit{"bus_toggle", kBusToggle}}) {
    SCOPED_TRACE(lit.name);
    const KeyOnScreen key = Key(lit.id);
    const double apart = Contrast(key.Body(), normal), label = LabelContrast(key, kBlack);
    Figure(std::string(lit.name) + "_vs_normal", apart);
    Figure(std::string(lit.name) + "_label", label);
    EXPECT_GE(apart, 3.0);
    EXPECT_GE(Contrast(key.Body(), Key(kSame).Body()), 3.0);
    EXPECT_GE(label, 4.5);  // black on a lit key
  }
  for (const Lit& idle : {Lit{"normal", kNormal}, Lit{"same", kSame}, Lit{"preset_color_mix", kPresetColorMix}}) {
    SCOPED_TRACE(idle.name);
    const double label = LabelContrast(Key(idle.id), kWhite);
    Figure(std::string(idle.name) + "_label", label);
    EXPECT_GE(label, 4.5);  // white on an idle key
  }
  if (!build::FourMe) {
    // Bus Toggle on greys Split Fader.
    ASSERT_TRUE(Greyed(kSplitFader));
    const KeyOnScreen split = Key(kSplitFader);
    const double apart = Contrast(split.Body(), normal), label = LabelContrast(split, kGreyed);
    Figure("split_fader_vs_normal", apart);
    Figure("split_fader_label", label);
    EXPECT_GE(apart, 1.5);
    EXPECT_GE(label, 4.5);
  }
}

TEST_F(TransitionContrast, TheCurrentTabAndSideKeyAreLit) {
  Show(kTransitionPage);
  Tick(10);
  ASSERT_GE(HF_SelectedTab, 1);
  const KeyOnScreen current = Tab(HF_SelectedTab);
  const KeyOnScreen other = Tab(HF_SelectedTab == 1 ? 2 : 1);
  Figure("tab_vs_other_tab", Contrast(current.Body(), other.Body()));
  Figure("tab_label", LabelContrast(current, kBlack));
  Figure("other_tab_label", LabelContrast(other, kWhite));
  EXPECT_GE(Contrast(current.Body(), other.Body()), 3.0);
  EXPECT_GE(LabelContrast(current, kBlack), 4.5);
  EXPECT_GE(LabelContrast(other, kWhite), 4.5);

  int32_t switcher = 0, system = 0;
  for (const SideObject& s : VFObjects) {
    if (s.id == -1) break;
    if (s.label && std::strcmp(s.label, "Switcher") == 0) switcher = s.id & 0x0F;
    if (s.label && std::strcmp(s.label, "System") == 0) system = s.id & 0x0F;
  }
  ASSERT_GT(switcher, 0);
  ASSERT_GT(system, 0);
  const KeyOnScreen lit = SideKey(switcher), idle = SideKey(system);
  Figure("side_key_vs_other", Contrast(lit.Body(), idle.Body()));
  Figure("side_key_label", LabelContrast(lit, kBlack));
  EXPECT_GE(Contrast(lit.Body(), idle.Body()), 3.0);
  EXPECT_GE(LabelContrast(lit, kBlack), 4.5);
  EXPECT_GE(LabelContrast(idle, kWhite), 4.5);
}

TEST_F(TransitionContrast, TheListsScrollKeysShowTheirArrows) {
  Show(kTransitionPage);
  Tick(10);
  const ScrollBarRecord bar = ScrollBar_Get(0);
  ASSERT_EQ(bar.used, 1);
  const KeyOnScreen up = {bar.up_x0, bar.up_y0, bar.up_x1, bar.up_y1};
  const KeyOnScreen down = {bar.down_x0, bar.down_y0, bar.down_x1, bar.down_y1};
  Figure("scroll_up_ink", up.InkShare());
  Figure("scroll_down_ink", down.InkShare());
  EXPECT_GE(up.InkShare(), 0.10);
  EXPECT_GE(down.InkShare(), 0.10);
  // The arrows point the way they scroll: near its tip an arrow is narrower than across its head.
  const RgbColor body = up.Body();
  auto ink_in_row = [&](const KeyOnScreen& k, int32_t y) {
    int32_t n = 0;
    for (int32_t x = k.x0 + 1; x < k.x1; ++x) n += Contrast(Probe(x, y), body) >= 3.0 ? 1 : 0;
    return n;
  };
  const int32_t mid = (up.y0 + up.y1) / 2;
  EXPECT_LT(ink_in_row(up, up.y0 + 7), ink_in_row(up, mid));
  EXPECT_LT(ink_in_row(down, down.y1 - 7), ink_in_row(down, (down.y0 + down.y1) / 2));
}

}  // namespace
