// Harness of the Effect register page tests: the page tests' fixture (tests/pages/page_harness.h)
// with a switcher and four DME units active, the Effect region panes back to their first states,
// register list values pushed by the server, region choices made by touching the real pane's keys
// and the pages' state read back. The register-list store keeps what a test pushes for the rest of
// its process, so the tests rely on ctest's process a test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/region.h"
#include "components/reglist.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/settings.h"
#include "pages/effect/effect_regs.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/pages/page_harness.h"
#include "tests/support/screen.h"

namespace effect_test {

using namespace page_test;

// A register list value of a region: "Effect@Effect@Attribute@List@<region>#<value>".
inline std::string Entry(const std::string& region, const std::string& value) {
  return "Effect@Effect@Attribute@List@" + region + "#" + value;
}
// A stored register: "<n>,,<name>,<L>,<D>,<duration>".
inline std::string Stored(const std::string& region, int32_t n, const std::string& name, bool locked = false,
                          bool dissolve = false, int32_t duration = 30) {
  return Entry(region, std::to_string(n) + ",," + name + "," + (locked ? "L" : "") + "," + (dissolve ? "D" : "") +
                           "," + std::to_string(duration));
}
inline std::string Empty(const std::string& region, int32_t n) {
  return Entry(region, std::to_string(n) + ",E," + std::to_string(n) + ",,,30");
}

// The Effect region kinds back to their first states: the first key current, every other chosen.
inline void ResetEffectRegionKinds() {
  for (int32_t kind : {5, 6, 26}) {
    const RegionTable* t = Region_Table(kind);
    for (int32_t i = 0; i < t->cols * t->rows; ++i) t->entries[i].state = i == 0 ? 2 : 1;
  }
}

// The Effect pages' shared state as the program starts with it.
inline void ResetEffectState() {
  static const EffectPageState initial = EffectState;
  EffectState = initial;
}

class EffectPageTest : public PageTest {
 protected:
  void SetUp() override {
    ResetEffectState();
    ResetSystemModel();
    PageTest::SetUp();
    ResetSwitcher();
    ActiveSwrCount = 1;
    for (int32_t n = 1; n <= 4; ++n) AddActiveDme(n);
    GL_DmeModel[0] = 0;
    ResetEffectRegionKinds();
  }

  // Whether a region key of the top pane is on.
  static bool AnyKeyOn() {
    for (const PaneButtonRecord* k = TopPane()->keys; k && k->id >= 0; ++k)
      if (k->id > 0 && k->id < PANE_KEY_OK && k->selected) return true;
    return false;
  }
  // The chosen regions of the open multiple-choice region pane: every key off (ALL touched while
  // any is on), then the keys touched in order (the last touched is the shown one), then OK.
  void ChooseInPane(const std::vector<uint32_t>& codes) {
    ASSERT_NE(TopPane(), nullptr) << "no region pane";
    if (AnyKeyOn()) TouchPaneKey(PANE_KEY_ALL);
    for (uint32_t code : codes) TouchPaneKey(static_cast<int32_t>(code));
    TouchPaneKey(PANE_KEY_OK);
    ASSERT_EQ(TopPane(), nullptr) << "the pane is still open";
  }
  // Every key of the open multiple-choice pane chosen (ALL until all are on), then OK.
  void ChooseAllInPane() {
    ASSERT_NE(TopPane(), nullptr) << "no region pane";
    if (AnyKeyOn()) TouchPaneKey(PANE_KEY_ALL);
    TouchPaneKey(PANE_KEY_ALL);
    TouchPaneKey(PANE_KEY_OK);
  }
  // The code of a region by its name.
  static uint32_t Code(const char* name) {
    const int32_t row = EffectRegs_RowOfName(name);
    EXPECT_GE(row, 0) << name;
    return row >= 0 ? EffectRegionTable[row].code : 0;
  }
  // The lines sent since the last call that begin with "put ".
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }

  // Shows a page (built by the page engine) and gives it a tick.
  void Open(uint32_t id) {
    ASSERT_EQ(Show(id), id) << std::hex << id;
    Tick();
  }
  // The region pane of the single-list pages opened with the region button, the regions chosen.
  void ChooseRegions(const std::vector<uint32_t>& codes) {
    TouchButton(1);
    ChooseInPane(codes);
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
    int32_t x = list.x;
    for (int32_t c = 0; c < column; ++c) x += list.widths[c];
    const int32_t y = list.y + LIST_ROW_HEIGHT * (row - top + 1);
    return CountColour(x + 1, y + 1, x + list.widths[column] - 2, y + LIST_ROW_HEIGHT - 2, colour);
  }
  // A widget message as a component posts it.
  static void Post(uint32_t code, intptr_t a, intptr_t b = 0, intptr_t c = 0) { DispatchMessage(code, a, b, c, 0); }
  static void PostButton(const char* path) {
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>("*"), 0, 0);
  }
};

}  // namespace effect_test
