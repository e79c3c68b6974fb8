// The Menu Panel page through the page engine, the scroll bar and the scripted server: the window of
// five key rows, the labels of the menu keys and Set.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "kit/scrollbar.h"
#include "tests/pages/setup_panel/modules_harness.h"

namespace {

using namespace modules_test;

constexpr uint32_t kMenuPanel = 0x73210019;
const std::string kBase = Pgm("Menu Panel@Set@");

constexpr ModKeyBox SlotBox(int32_t s) {
  return s < 10 ? ModKeyBox{112 + 58 * (s % 5), 94 + 73 * (s / 5), 158 + 58 * (s % 5), 140 + 73 * (s / 5)}
                : ModKeyBox{170 + 58 * ((s - 10) % 4), 240 + 73 * ((s - 10) / 4), 216 + 58 * ((s - 10) % 4),
                            286 + 73 * ((s - 10) / 4)};
}
ModKeyBox Band(int32_t s) {
  const ModKeyBox b = SlotBox(s);
  return {b.x0, b.y0 - 14, b.x1, b.y0};
}
// A key as the window draws it (label centred in the slot) or as a single key redraw does.
Face InWindow(int32_t s, const char* label) { return {SlotBox(s), IMG_PSELs_off, SlotBox(s), label, MODKEY_INK}; }
Face Redrawn(int32_t s, const char* label) {
  const ModKeyBox b = SlotBox(s);
  return {b, IMG_PSELs_off, {b.x0 - 5, b.y0, b.x1 + 5, b.y1}, label, MODKEY_INK};
}

class MenuPanel : public ModulePageTest {};

TEST_F(MenuPanel, EntrySubscribesTheKeysAndTheWindowScrollsByKnobAndScrollBar) {
  Show(kMenuPanel);
  const std::vector<std::string> adds = Adds("Menu Panel@Set@");
  ASSERT_EQ(adds.size(), 38u);
  EXPECT_EQ(adds.front(), "add " + kBase + "0");
  EXPECT_EQ(adds.back(), "add " + kBase + "37");
  const ScrollBarRecord bar = ScrollBar_Get(0);
  EXPECT_EQ(bar.used, 1);
  EXPECT_EQ(bar.x, 402);
  EXPECT_EQ(bar.y, 76);
  const int32_t entries = build::FourMe ? 41 : 45;
  EXPECT_EQ(List_GetRowCount(2), entries);
  EXPECT_EQ(CellOf(2, 1, entries - 1), "Prefs16");
  EXPECT_EQ(CellOf(2, 1, 9), build::FourMe ? "STATS" : "AUX");
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_EQ(KnobWithId(3)->maximum, entries);
  EXPECT_TRUE(ShowsNumber(Band(21), "22"));

  // Rows C-G at p = 2: the first four keys from slot 1, slots 0 and 5 empty.
  Knob(1, 3);
  EXPECT_TRUE(ShowsNumber(Band(1), "11"));
  EXPECT_TRUE(ShowsNumber(Band(6), "15"));
  EXPECT_TRUE(ShowsNumber(Band(21), "30"));
  for (int32_t s : {0, 5}) {
    const ModKeyBox b = SlotBox(s);
    EXPECT_TRUE(Blank({b.x0, b.y0 - 14, b.x1, b.y1})) << s;
  }
  EXPECT_EQ(ScrollBar_Get(0).position, 2);

  // The down arrow steps one row at a time up to rows E-I, the Scroll knob following.
  Knob(1, 1);
  const ScrollBarRecord arrows = ScrollBar_Get(0);
  for (int32_t step = 1; step <= 5; ++step) {
    Touch(arrows.down_x0 + 5, arrows.down_y0 + 5);
    const int32_t p = step < 4 ? step : 4;
    EXPECT_EQ(ScrollBar_Get(0).position, p) << step;
    EXPECT_EQ(KnobWithId(1)->value, p + 1) << step;
  }
  EXPECT_TRUE(ShowsNumber(Band(21), "38"));
  EXPECT_TRUE(ShowsNumber(Band(1), "19"));
}

TEST_F(MenuPanel, ValuesLabelTheKeysInAndOutsideTheWindowAndSetPutsTheMenuName) {
  Show(kMenuPanel);
  Report(kBase + "7", "AUX/MON");
  EXPECT_TRUE(Shows(Redrawn(7, "AUX")));
  Report(kBase + "7", "XYZ");
  EXPECT_TRUE(Shows(Redrawn(7, "AUX")));
  Report({{kBase + "7", "SPACE_1"}, {kBase + "38", "HOME"}, {kBase + "x", "HOME"}});
  EXPECT_TRUE(Shows(Redrawn(7, "")));
  Report(kBase + "8", "SUB MENU SITE");
  EXPECT_TRUE(Shows(Redrawn(8, " SUB\nMENU\n SITE")));
  Report(kBase + "8", "NO ASSIGN");
  EXPECT_TRUE(Shows(Redrawn(8, "")));

  // Key 30 is outside rows A-E: it shows its label once the window reaches it (slot 14 at E-I).
  Report(kBase + "30", "KEY FRAME");
  Knob(1, 5);
  EXPECT_TRUE(Shows(InWindow(14, "  KEY\nFRAME")));

  Knob(1, 1);
  const ModKeyBox key20 = SlotBox(20);
  TouchKey(key20);
  EXPECT_TRUE(Shows({key20, IMG_PSELs_on, {key20.x0 - 3, key20.y0 + 2, key20.x1 + 5, key20.y1}, "", MODKEY_SELECTED_INK}));
  Knob(3, 1);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "20#TOP"});
  Settle();
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "20#NO ASSIGN"});
  Settle();
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "Default#NO ASSIGN"});
  Show(0x73210000);
  EXPECT_EQ(Starting(Containing(Sent(), "Menu Panel@Set@"), "remove ").size(), 38u);
}

}  // namespace
