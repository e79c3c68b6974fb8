// Stand-in for the Misc tab row of the banks, which the snapshot pages' records name.
#include "core/standin.h"
#include "pages/operation/me_misc.h"

STANDIN extern const TabRecord MeMiscTabs[] = {
    {1, "Transition", 0x11710000, {}},
    {2, "Video\nProcess", 0x11720000, {}},
    {3, "Key\nPriority", 0x11730000, {}},
    {4, "Next Key\nPriority", 0x11740000, {}},
    {5, "Key\nAssign", 0x11750000, {}},
    {7, "Snapshot", 0x11770000, {}},
    {0, nullptr, 0, {}},
};
