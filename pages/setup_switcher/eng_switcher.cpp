// The Switcher tab row of the Engineering Setup > Switcher pages.
#include "pages/setup_switcher/eng_switcher.h"

#include "kit/draw.h"

// Each id equals the ENG_SWITCHER_TAB_ constant of the same tab, so renumbering one side means
// changing the other. The row with id 0 and a null label closes the table.
const TabRecord EngSwitcherTabs[] = {
    {1, "Config", 0x73310000, {}},
    {2, "Input", 0x73320000, {}},
    {3, "Output", 0x73330000, {}},
    {4, "Transition", 0x73340000, {}},
    {5, "Key/Wipe/\nFM/CCR", 0x73350000, {}},
    {6, "Link", 0x73360000, {}},
    {7, "Device\nInterface", 0x73370000, {}},
    {0, nullptr, 0, {}},
};

namespace {
constexpr int32_t kSwapX0 = 100, kSwapX1 = 700, kSwapY1 = 520;
constexpr RgbColor kWorkArea = 0x100E18;
}  // namespace

void SwButtons_Swap(const ButtonRecord* table, int32_t y0) {
  Fill_Rect(kSwapX0, y0, kSwapX1, kSwapY1, kWorkArea);
  BT_Create(table, 0);
  Screen_UpdateRect(kSwapX0, y0, kSwapX1, kSwapY1);
}

void SwButtons_Inhibit(std::initializer_list<int32_t> ids, int32_t on) {
  for (int32_t id : ids) BT_SetInhibit(id, on);
}

// With first 14, count 4 and rows 16, the end 18 is past 16 and first becomes 12; a range that
// already fits is left alone.
void SwRange_Limit(SwRange& range, int32_t rows) {
  if (range.first + range.count > rows) range.first = rows - range.count;
}
