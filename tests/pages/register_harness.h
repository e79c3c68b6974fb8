// The register page tests' common fixture (Effect and Snapshot register pages): the page tests'
// fixture (tests/pages/page_harness.h) with a switcher and four DME units active, region kinds
// back to their first states, region choices made by touching the real region pane's keys, list
// rows, ALL keys and knobs touched and turned, widget messages posted as the components post
// them, the lists' marks, cell pixels and column titles read back, and the register knobs and the
// lists' scroll bars and ALL keys as the screen shows them. The register-list store keeps what a test
// pushes for the rest of its process, so the tests rely on ctest's process a test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/region.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/settings.h"
#include "kit/scrollbar.h"
#include "kit/text.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/pages/page_harness.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/screen.h"

namespace page_test {

// Region kinds back to their first states: the first key current, every other chosen.
inline void ResetRegionKinds(std::initializer_list<int32_t> kinds) {
  for (int32_t kind : kinds) {
    const RegionTable* t = Region_Table(kind);
    for (int32_t i = 0; i < t->cols * t->rows; ++i) t->entries[i].state = i == 0 ? 2 : 1;
  }
}

// One knob of a register page: id, label, item, the last register and the value it shows on entry.
struct RegisterKnob {
  int32_t id;
  std::string label, path;
  int32_t registers;
  int32_t value;
};

// Where a list of a register page sits on screen: its id, the x of its scroll bar, the bar's top
// and bottom, and whether the list has an ALL key (its top 5 px below the bar, its left edge 52 px
// left of the bar's).
struct RegisterListFrame {
  int32_t list;
  int32_t bar_x, bar_top, bar_bottom;
  bool all_key;
};
// Register pages, each with the frames of its lists.
using RegisterListPages = std::vector<std::pair<uint32_t, std::vector<RegisterListFrame>>>;

class RegisterPageTest : public PageTest {
 protected:
  void SetUp() override {
    ResetSystemModel();
    PageTest::SetUp();
    ResetSwitcher();
    ActiveSwrCount = 1;
    for (int32_t n = 1; n <= 4; ++n) AddActiveDme(n);
    GL_DmeModel[0] = 0;
  }

  // Shows a page (built by the page engine) and gives it a tick.
  void Open(uint32_t id) {
    ASSERT_EQ(Show(id), id) << std::hex << id;
    Tick();
  }

  // Whether a region key of the top pane is on.
  static bool AnyKeyOn() {
    for (const PaneButtonRecord* k = TopPane()->keys; k && k->id >= 0; ++k)
      if (k->id > 0 && k->id < PANE_KEY_OK && k->selected) return true;
    return false;
  }
  static bool HasAllKey() {
    int32_t x = 0, y = 0;
    return PaneKeyPoint(PANE_KEY_ALL, &x, &y);
  }
  // Every region key of the open pane off: ALL while any is on, or, on a pane without ALL (the
  // DME group panes), touches of the chosen keys (a touch makes a chosen key the current one, a
  // touch on the current one takes it out).
  void ClearPane() {
    if (HasAllKey()) {
      if (AnyKeyOn()) TouchPaneKey(PANE_KEY_ALL);
      return;
    }
    for (int guard = 0; AnyKeyOn() && guard < 100; ++guard)
      for (const PaneButtonRecord* k = TopPane()->keys; k && k->id >= 0; ++k)
        if (k->id > 0 && k->id < PANE_KEY_OK && k->selected) {
          TouchPaneKey(k->id);
          break;
        }
  }
  // The chosen regions of the open multiple-choice region pane: every key off, then the keys
  // touched in order (the last touched is the current one), then OK.
  void ChooseInPane(const std::vector<uint32_t>& codes) {
    ASSERT_NE(TopPane(), nullptr) << "no region pane";
    ClearPane();
    for (uint32_t code : codes) TouchPaneKey(static_cast<int32_t>(code));
    TouchPaneKey(PANE_KEY_OK);
    ASSERT_EQ(TopPane(), nullptr) << "the pane is still open";
  }
  // Every key of the open multiple-choice pane chosen, then OK.
  void ChooseAllInPane() {
    ASSERT_NE(TopPane(), nullptr) << "no region pane";
    ClearPane();
    if (HasAllKey()) {
      TouchPaneKey(PANE_KEY_ALL);
    } else {
      std::vector<int32_t> ids;
      for (const PaneButtonRecord* k = TopPane()->keys; k && k->id >= 0; ++k)
        if (k->id > 0 && k->id < PANE_KEY_OK) ids.push_back(k->id);
      for (int32_t id : ids) TouchPaneKey(id);
    }
    TouchPaneKey(PANE_KEY_OK);
  }
  // The region pane of a one-list page opened with the region button (id 1), the regions chosen.
  void ChooseRegions(const std::vector<uint32_t>& codes) {
    TouchButton(1);
    ChooseInPane(codes);
  }
  // The single-choice pane of a region key of a two-list page, one region touched.
  void PickRegion(int32_t key, uint32_t code) {
    TouchButton(key);
    ASSERT_NE(TopPane(), nullptr) << "no region pane";
    TouchPaneKey(static_cast<int32_t>(code));
    ASSERT_EQ(TopPane(), nullptr) << "the pane is still open";
  }

  // A touch on a row of a list (scrolled to it first when it is out of view).
  void TouchRow(const ListRecord& list, int32_t row) {
    List_SetTopRow(list.id, row);
    const int32_t top = List_GetTopRow(list.id);
    ASSERT_GE(row, top);
    ASSERT_LT(row, top + list.visible_rows);
    Touch(list.x + 10, list.y + LIST_ROW_HEIGHT * (row - top + 1) + 10);
  }
  // A touch on the ALL key below a list's scroll bar.
  void TouchAll(const ListRecord& list) {
    int32_t w = 0;
    for (int32_t c = 0; c < list.columns; ++c) w += list.widths[c];
    Touch(list.x + w - 30, list.bar_bottom + 20);
  }
  // A knob value entered (as the keypad enters it).
  static void TurnKnob(int32_t id, int32_t value) { ASSERT_EQ(NB_PutVar(id, value), 0) << "knob " << id; }
  static double KnobValue(int32_t id) {
    const KnobObject* k = KnobWithId(id);
    return k ? k->value : -1;
  }
  static std::string KnobLabel(int32_t id) {
    const KnobObject* k = KnobWithId(id);
    return k && k->label ? k->label : "";
  }
  // The rows of a list that are marked.
  static std::vector<int32_t> Marked(int32_t list) {
    std::vector<int32_t> rows;
    for (int32_t r = 0; r < List_GetRowCount(list); ++r)
      if (List_IsRowSelected(list, r)) rows.push_back(r);
    return rows;
  }
  static std::vector<int32_t> Rows(int32_t first, int32_t last) {
    std::vector<int32_t> rows;
    for (int32_t r = first; r <= last; ++r) rows.push_back(r);
    return rows;
  }
  // Pixels of a colour in a cell of a list row, drawn in view (scrolled there and ticked).
  int32_t CellPixels(const ListRecord& list, int32_t column, int32_t row, RgbColor colour) {
    List_SetTopRow(list.id, row);
    Tick();
    const int32_t top = List_GetTopRow(list.id);
    if (row < top || row >= top + list.visible_rows) return -1;
    const int32_t x = ColumnX(list, column);
    const int32_t y = list.y + LIST_ROW_HEIGHT * (row - top + 1);
    return CountColour(x + 1, y + 1, x + list.widths[column] - 2, y + LIST_ROW_HEIGHT - 2, colour);
  }

  // The left edge of a list column.
  static int32_t ColumnX(const ListRecord& list, int32_t column) {
    int32_t x = list.x;
    for (int32_t c = 0; c < column; ++c) x += list.widths[c];
    return x;
  }
  // Whether a list column's title reads text in that colour (as the list draws titles), or, for
  // no text, whether the title cell holds no title-coloured pixel.
  static bool TitleShows(const ListRecord& list, int32_t column, const char* text, RgbColor colour = 0xB4FFC8) {
    const int32_t x = ColumnX(list, column), w = list.widths[column];
    if (!text) return CountColour(x + 1, list.y + 1, x + w - 2, list.y + LIST_ROW_HEIGHT - 2, colour) == 0;
    return ShowsText(x + (w < 30 ? 2 : 4), list.y + 5, text, 3, colour, 3);
  }

  // ---- The knob column and the lists' frames, as the screen shows them ----

  // The knob column from x 706: row p (bits 0-3 of the id) from y 127 + 82 (p - 1), on the knob's
  // box picture; the value text ends at x 790, 50 px below the row's top, in font 7 and the colour
  // of a known value.
  static constexpr int32_t kKnobColumnX = 706;
  static int32_t KnobRowY(int32_t id) { return 127 + 82 * ((id & 15) - 1); }
  static bool KnobShows(int32_t id, const std::string& text) {
    const int32_t w = Text_Extent(text.c_str(), 7) & 0xFFFF;
    const RgbColor ground = ImagePixel(Graphics_Image(IMG_NB_off), 40, 55);
    return ShowsTextOver(790 - w, KnobRowY(id) + 50, text.c_str(), 7, 0x78FFFF, ground);
  }
  static void WheelDownOn(int32_t id) { DispatchMessage(MSG_WHEELDOWN, 750, KnobRowY(id) + 23, 0, 0); }

  // The page, just opened, shows exactly these register knobs: each with its label, item, range
  // 1..registers and entry value drawn as a whole register number; then a wheel notch down on
  // each in turn takes it one register on, and the column draws the new number.
  void ExpectRegisterKnobs(uint32_t page, const std::vector<RegisterKnob>& knobs) {
    Open(page);
    int32_t count = 0;
    while (count < NB_MAX_KNOBS && NBObjects[count].id != -1) ++count;
    EXPECT_EQ(count, static_cast<int32_t>(knobs.size())) << std::hex << page;
    for (const RegisterKnob& want : knobs) {
      SCOPED_TRACE(Trace(page, "knob", want.id));
      const KnobObject* k = KnobWithId(want.id);
      ASSERT_NE(k, nullptr);
      EXPECT_EQ(KnobLabel(want.id), want.label);
      EXPECT_STREQ(k->path, want.path.c_str());
      EXPECT_EQ(k->minimum, 1);
      EXPECT_EQ(k->maximum, want.registers);
      EXPECT_EQ(KnobValue(want.id), want.value);
      EXPECT_TRUE(KnobShows(want.id, std::to_string(want.value)));
    }
    for (const RegisterKnob& want : knobs) {
      SCOPED_TRACE(Trace(page, "wheel on knob", want.id));
      const int32_t before = static_cast<int32_t>(KnobValue(want.id));
      WheelDownOn(want.id);
      Tick();
      EXPECT_EQ(KnobValue(want.id), before + 1);
      EXPECT_TRUE(KnobShows(want.id, std::to_string(before + 1)));
    }
  }

  // A family's seven list pages (Store, Lock, Copy, Move, Swap, Delete, Rename), each opened with
  // the family's current register 5, From 11, To 21 and a count of 2: whole register knobs 1-99
  // (`own` the label of the page's own register knob) as ExpectRegisterKnobs checks them.
  struct ListPages {
    uint32_t store, lock, copy, move, swap, remove, rename;
  };
  template <class State>
  void ExpectListPageKnobs(const ListPages& ids, const std::string& own, State& state) {
    const std::string k0 = "Panel@Common@Knob0", k1 = "Panel@Common@Knob1", k2 = "Panel@Common@Knob2";
    const std::vector<RegisterKnob> one = {{1, own, k0, 99, 5}};
    const std::vector<RegisterKnob> range = {{1, own, k0, 99, 5}, {3, "Num", k2, 99, 2}};
    const std::vector<RegisterKnob> copy = {
        {1, "From Reg", k0, 99, 11}, {2, "To Reg", k1, 99, 21}, {3, "Num", k2, 99, 2}};
    const std::vector<RegisterKnob> swap = {
        {1, "Left Reg", k0, 99, 11}, {2, "Right Reg", k1, 99, 21}, {3, "Num", k2, 99, 2}};
    const std::pair<uint32_t, const std::vector<RegisterKnob>*> pages[] = {
        {ids.store, &one}, {ids.lock, &range},   {ids.copy, &copy},  {ids.move, &copy},
        {ids.swap, &swap}, {ids.remove, &range}, {ids.rename, &one}};
    for (const auto& page : pages) {
      state.current = 4;
      state.count = 2;
      state.from = 10;
      state.to = 20;
      ExpectRegisterKnobs(page.first, *page.second);
    }
  }

  // Each page, opened in turn, shows its lists as ExpectListFrame checks them.
  void ExpectListFrames(const RegisterListPages& pages) {
    for (const auto& page : pages) {
      Open(page.first);
      for (const RegisterListFrame& list : page.second) ExpectListFrame(page.first, list);
    }
  }
  // A list of the page on screen: its scroll bar runs from bar_top to bar_bottom (both arrows
  // drawn there), and its ALL key, when it has one, is drawn 5 px below the bar and answers a
  // touch on its top-left pixel (touched twice, so the marks come back as they were).
  void ExpectListFrame(uint32_t page, const RegisterListFrame& want) {
    SCOPED_TRACE(Trace(page, "list", want.list));
    const ScrollBarRecord bar = ScrollBar_Get(want.list - 1);
    EXPECT_EQ(bar.used, 1);
    EXPECT_EQ(bar.x, want.bar_x);
    EXPECT_EQ(bar.y, want.bar_top);
    EXPECT_EQ(bar.y + bar.height, want.bar_bottom);
    SDL_Surface* down = Graphics_Image(IMG_SB_dw_off);
    ASSERT_NE(down, nullptr);
    // A bar that reaches under the knob column (swmenu4's wide wipe list) is drawn over by it.
    if (want.bar_x + down->w <= kKnobColumnX) {
      EXPECT_TRUE(ShowsWholeImage(want.bar_x, want.bar_top, IMG_SB_up_off));
      EXPECT_TRUE(ShowsWholeImage(want.bar_x, want.bar_bottom - down->h, IMG_SB_dw_off));
    }
    if (!want.all_key) return;
    const int32_t key_x = want.bar_x - 52, key_y = want.bar_bottom + 5;
    EXPECT_TRUE(ShowsImage(key_x, key_y, IMG_LST_off));
    const int32_t all = List_IsAll(want.list);
    Touch(key_x, key_y);
    EXPECT_NE(List_IsAll(want.list), all);
    Touch(key_x, key_y);
    EXPECT_EQ(List_IsAll(want.list), all);
  }
  static std::string Trace(uint32_t page, const char* what, int32_t id) {
    char text[48];
    std::snprintf(text, sizeof text, "page %X %s %d", page, what, id);
    return text;
  }

  // A widget message as a component posts it; a LOCAL button item as the buttons post it.
  static void Post(uint32_t code, intptr_t a, intptr_t b = 0, intptr_t c = 0) { DispatchMessage(code, a, b, c, 0); }
  static void PostButton(const char* path) {
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>("*"), 0, 0);
  }
  // The lines sent since the last call that begin with "put ".
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
};

}  // namespace page_test
