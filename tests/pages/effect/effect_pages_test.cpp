// The Effect area's records: frame, side column and tab row of every family's pages and of the
// Status page, the register notices switched with the page, and one detail redraw a tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/page_code.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/graphics.h"
#include "components/frame.h"
#include "core/pages.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_dev_pbus.h"
#include "pages/effect/effect_regs.h"
#include "tests/pages/effect/effect_harness.h"
#include "tests/support/pixel_probes.h"

namespace {

using namespace effect_test;

// Counts the register notices the listeners see, then hands every message on.
int32_t g_notices = 0;
// The listener function SetUp found in place, kept so that CountingListeners can forward to it.
// While it is null, the counting function answers 0 itself.
MessageHandler g_listeners = nullptr;
// Only LMSG_REGISTER is counted, and before forwarding, so a notice counts even when the page that
// gets it ignores it. The arguments and the result pass through unchanged, which keeps the pages
// working as they do in the program.
int32_t CountingListeners(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (code == LMSG_REGISTER) ++g_notices;
  return g_listeners ? g_listeners(code, a, b, c, d) : 0;
}

class EffectPages : public EffectPageTest {
 protected:
  void SetUp() override {
    EffectPageTest::SetUp();
    g_notices = 0;
    // The old function must be saved before it is replaced. In the other order CountingListeners
    // would store itself and call itself without end.
    g_listeners = ProgramListeners();
    ProgramListeners() = CountingListeners;
  }
  // Whether the side column's key at a position shows the lit key image.
  static bool SideKeyLit(int32_t position) {
    // One pixel decides: the screen at (2, 2) inside the key against the same pixel of the lit
    // image. Positions count from 1 and the keys are 65 pixels apart, so position 2 is probed at
    // (5, 140).
    SDL_Surface* on = Graphics_Image(IMG_VF_on);
    constexpr int32_t kX0 = 3, kY0 = 73, kPitch = 65;
    return Probe(kX0 + 2, kY0 + kPitch * (position - 1) + 2) == ImagePixel(on, 2, 2);
  }
};

TEST_F(EffectPages, EffectPagesHaveTheSideColumnAndTheirOwnTab) {
  struct Page {
    uint32_t id;
    int32_t tab;
  };
  // The page ids step by 0x10000 a tab, so tab 3 is 0x62230000.
  const std::vector<Page> pages = {{0x62210000, 1}, {0x62220000, 2}, {0x62230000, 3}, {0x62240000, 4},
                                   {0x62250000, 5}, {0x62260000, 6}, {0x62270000, 7}};
  for (const Page& p : pages) {
    SCOPED_TRACE(p.id);
    Open(p.id);
    const PageRecord* r = Page_CurrentRecord();
    ASSERT_NE(r, nullptr);
    // The kinds are gathered into one vector so that a mismatch prints the whole component order,
    // not a single slot.
    const std::vector<int32_t> kinds = {r->comp[0].kind, r->comp[1].kind, r->comp[2].kind, r->comp[3].kind,
                                        r->comp[4].kind, r->comp[5].kind, r->comp[6].kind};
    EXPECT_EQ(kinds, (std::vector<int32_t>{KIND_FRAME, KIND_SIDE, KIND_TABS, KIND_LIST, KIND_BUTTONS, KIND_KNOBS,
                                           KIND_PAGE_CODE}));
    EXPECT_EQ(HF_SelectedTab, p.tab);
    EXPECT_STREQ(VFObjects[1].label, "Effect\n1-99");
    EXPECT_TRUE(SideKeyLit(2));
    EXPECT_FALSE(SideKeyLit(1));
  }
  // Tabs are 86 pixels wide from x = 100. This touch lands at x = 282, ten pixels into the third
  // tab, hence page 0x62230000 below.
  Touch(100 + 2 * 86 + 10, 560);  // the "Copy/\nMerge" tab
  EXPECT_EQ(RequestedPageId, 0x62230000u);

  Open(0x62000000);
  const PageRecord* status = Page_CurrentRecord();
  // The Status page belongs to no family: it keeps the side column, but no component is a tab row
  // and none of the six keys is lit.
  for (const PageComponent& c : status->comp) EXPECT_NE(c.kind, KIND_TABS);
  EXPECT_EQ(status->comp[1].kind, KIND_SIDE);
  for (int32_t position = 1; position <= 6; ++position) EXPECT_FALSE(SideKeyLit(position)) << position;
}

TEST_F(EffectPages, TheFamiliesPagesHaveTheSideColumnAndTheirOwnTab) {
  // The side column's entries lead to each family's first page.
  Open(0x62000000);
  // Position 2, the 1-99 family, has its tabs checked in the test above. Position 6 leads to
  // 0x62620000, a tab 2 page, because that family's pages start at tab 2.
  const std::vector<std::pair<int32_t, uint32_t>> entries = {
      {1, 0x62110000}, {3, 0x62310000}, {4, 0x62410000}, {5, 0x62510000}, {6, 0x62620000}};
  for (const auto& e : entries) {
    // Cleared before each touch, so that a key which does nothing cannot pass on the id requested
    // by the key before it.
    RequestedPageId = 0;
    Touch(3 + 20, 73 + 65 * (e.first - 1) + 20);
    EXPECT_EQ(RequestedPageId, e.second) << e.first;
  }
  RequestedPageId = 0;

  struct Page {
    uint32_t id;
    int32_t side, tab;
  };
  // Tab 1 of this family has two pages, 0x62110000 and 0x62110001, and both light the same side
  // key and tab.
  std::vector<Page> pages = {{0x62110000, 1, 1}, {0x62110001, 1, 1}};
  for (int32_t tab = 2; tab <= 7; ++tab) pages.push_back({0x62110000u + 0x10000u * (tab - 1), 1, tab});
  // The three families on side keys 3 to 5 lie 0x100000 apart. For f = 1 and tab 3 the id is
  // 0x62410000 + 0x20000 = 0x62430000 on side key 4.
  for (int32_t f = 0; f < 3; ++f)
    for (int32_t tab = 1; tab <= 7; ++tab) pages.push_back({0x62310000u + 0x100000u * f + 0x10000u * (tab - 1), 3 + f, tab});
  for (int32_t tab = 2; tab <= 7; ++tab) pages.push_back({0x62600000u + 0x10000u * tab, 6, tab});
  // 2 pages of tab 1 and 6 further tabs of the first family, 3 * 7 of the next three and 6 of the
  // last make 35. The count guards the loops above against silently building too few pages.
  ASSERT_EQ(pages.size(), 35u);
  for (const Page& p : pages) {
    SCOPED_TRACE(p.id);
    Open(p.id);
    const PageRecord* r = Page_CurrentRecord();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->comp[0].kind, KIND_FRAME);
    EXPECT_EQ(r->comp[1].kind, KIND_SIDE);
    EXPECT_EQ(r->comp[2].kind, KIND_TABS);
    EXPECT_EQ(HF_SelectedTab, p.tab);
    for (int32_t position = 1; position <= 6; ++position) EXPECT_EQ(SideKeyLit(position), position == p.side) << position;
  }
  // The loop's last page, 0x62670000, is still open here, so these two checks are about the last
  // family's tab row and frame.
  EXPECT_EQ(Page_CurrentRecord()->comp[2].descriptor, DevPbusTabs);
  EXPECT_EQ(Page_CurrentRecord()->comp[0].descriptor, FRAME_STD);

  // With DME1 model 5 the family 301-399 is refused.
  EXPECT_NE(FindPage(0x62510000), nullptr);
  GL_DmeModel[0] = 5;
  EXPECT_EQ(FindPage(0x62510000), nullptr);
  EXPECT_NE(FindPage(0x62410000), nullptr);
}

TEST_F(EffectPages, EveryPageTakesRegisterNoticesWhileItIsShown) {
  for (uint32_t id : {0x62000000u, 0x62210000u, 0x62220000u, 0x62230000u, 0x62240000u, 0x62250000u, 0x62260000u,
                      0x62270000u}) {
    SCOPED_TRACE(id);
    Open(id);
    // Zeroed after Open, so that only the notice of the value pushed next is counted.
    g_notices = 0;
    Push(Stored("M/E-1", 20, "twenty"));
    EXPECT_EQ(g_notices, 1);
    // Leaving the area must switch the notices off again. A page that stayed registered would
    // still count the same push here.
    Open(0x52110000);  // a page of another area
    g_notices = 0;
    Push(Stored("M/E-1", 20, "twenty"));
    EXPECT_EQ(g_notices, 0);
  }
  // The DEV/PBUS and user DME wipe families.
  for (uint32_t id : {0x62620000u, 0x62630000u, 0x62670000u, 0x62310000u, 0x62330000u, 0x62570000u}) {
    SCOPED_TRACE(id);
    Open(id);
    g_notices = 0;
    // One notice comes for each value, not for each push or list: two of these three values belong
    // to the same region.
    Push({Stored("Dev1", 200, "dev"), Stored("DME1", 120, "wipe"), Stored("DME1", 320, "wipe")});
    EXPECT_EQ(g_notices, 3);
    Open(0x52110000);
    g_notices = 0;
    Push(Stored("Dev1", 200, "dev"));
    EXPECT_EQ(g_notices, 0);
  }
}

TEST_F(EffectPages, AListValueRedrawsTheDetailPanelOnceAtTheNextTick) {
  constexpr RgbColor kMark = 0x123456;
  for (uint32_t id : {0x62000000u, 0x62220000u, 0x62260000u, 0x62270000u, 0x62210000u}) {
    SCOPED_TRACE(id);
    Open(id);
    // The mark covers the panel's place on the screen. As long as (311, 81) keeps the mark's
    // colour, nothing has redrawn the panel.
    Fill_Rect(310, 80, 697, 146, kMark);
    Push(Stored("M/E-1", 1, "one"));
    EXPECT_EQ(Probe(311, 81), kMark) << "nothing drawn before the tick";
    Tick();
    EXPECT_EQ(Probe(311, 81), 0x003241u);
    // Painted over a second time, so that another redraw at the following tick would show by
    // removing the mark.
    Fill_Rect(310, 80, 697, 146, kMark);
    Tick();
    EXPECT_EQ(Probe(311, 81), kMark) << "drawn once";
  }
}

TEST_F(EffectPages, RegisterNoticesOutsideTheTableOrTheRegistersAreIgnored) {
  Push({Stored("M/E-1", 1, "one"), Stored("M/E-1", 99, "last")});
  struct Notice {
    intptr_t row, index;
  };
  // The master timeline's list posts the row after the named regions.
  const std::vector<Notice> notices = {{-1, 0}, {EFFECT_REGIONS, 0}, {1 << 20, 0}, {0, -1}, {0, 99}, {0, 249}};
  for (uint32_t id : {0x62000000u, 0x62210000u, 0x62220000u, 0x62230000u, 0x62270000u}) {
    SCOPED_TRACE(id);
    Open(id);
    // Runs any redraw left from opening the page before the snapshot is taken. Otherwise that
    // redraw would count as a change made by the notices.
    Tick();
    const std::vector<RgbColor> before = Snapshot();
    // The notices go straight to the listeners without a list value behind them, because only the
    // handlers' own bound checks are under test.
    for (const Notice& n : notices) DispatchMessage(LMSG_REGISTER, REGLIST_KIND_EFFECT, n.row, n.index, 0);
    Tick();
    EXPECT_EQ(DiffCount(before, Snapshot()), 0);
  }
  for (uint32_t id : {0x62620000u, 0x62630000u}) {
    SCOPED_TRACE(id);
    Open(id);
    Tick();
    const std::vector<RgbColor> before = Snapshot();
    // These pages take longer register numbers than the 1-99 pages, so the first refused index
    // here is 250, and 99 is no longer among the bad ones.
    for (const Notice& n : std::vector<Notice>{{-1, 0}, {EFFECT_REGIONS, 0}, {0, -1}, {0, 250}})
      DispatchMessage(LMSG_REGISTER, REGLIST_KIND_EFFECT, n.row, n.index, 0);
    Tick();
    EXPECT_EQ(DiffCount(before, Snapshot()), 0);
  }
  // The handlers called directly: they answer a refused notice with 0, except the Status page's
  // handler, which answers -1.
  EXPECT_EQ(EffDevPbus_OnRegister(EFFECT_ROW_DEV1, 250), 0);
  EXPECT_EQ(EffDevPbus_OnPairRegister(EFFECT_REGIONS, 0), 0);
  EXPECT_EQ(EffectRegs_OnRegister(EFFECT_REGIONS, 0), 0);
  EXPECT_EQ(EffectPair_OnRegister(0, 99), 0);
  EXPECT_EQ(EffStatus_OnRegister(-1, 0), -1);
}

TEST_F(EffectPages, EveryTabOfEachFamilyLeadsToItsPage) {
  // The first page id of a family's tab 1; tab t is that page plus 0x10000 * (t - 1).
  struct Family {
    uint32_t first;
    int32_t first_tab;
  };
  // The last family has no tab 1 page. Its base 0x62610000 only anchors the sum, and the loop
  // starts at tab 2, giving 0x62620000.
  const std::vector<Family> families = {{0x62110000, 1}, {0x62210000, 1}, {0x62310000, 1},
                                        {0x62410000, 1}, {0x62510000, 1}, {0x62610000, 2}};
  for (const Family& f : families) {
    for (int32_t tab = f.first_tab; tab <= 7; ++tab) {
      // A different tab's page is opened first, so that the touch falls on a tab that is not
      // selected: page 7 for tabs 1 to 6, page 6 for tab 7.
      const int32_t other = tab == 7 ? 6 : 7;
      Open(f.first + 0x10000u * (other - 1));
      RequestedPageId = 0;
      Touch(100 + (tab - 1) * 86 + 10, 560);
      EXPECT_EQ(RequestedPageId, f.first + 0x10000u * (tab - 1)) << std::hex << f.first << " tab " << tab;
    }
  }
}

}  // namespace
