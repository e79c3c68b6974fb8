// The Panel tab row of the Engineering Setup > Panel pages.
#include "pages/setup_panel/eng_panel.h"

const TabRecord EngPanelTabs[] = {
    {1, "Config", 0x73210000, {}},
    {2, "Xpt Assign", 0x73220000, {}},
    {3, "Aux Assign", 0x73230000, {}},
    {4, "Prefs/\nUtility", 0x73240000, {}},
    {5, "Device\nInterface", 0x73250000, {}},
    {6, "Operation", 0x73260000, {}},
    {7, "Mainte-\n nance", 0x73270000, {}},
    {0, nullptr, 0, {}},
};
