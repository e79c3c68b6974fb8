// The Switcher tab row of the Engineering Setup > Switcher pages.
#include "pages/setup_switcher/eng_switcher.h"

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
