// Stand-ins for the DME Wipe and Misc tab rows of the banks, which the snapshot pages' records name.
#include "core/standin.h"
#include "pages/operation/dme_wipe.h"
#include "pages/operation/me_misc.h"

STANDIN extern const TabRecord MeDmeWipeTabs[] = {
    {1, "1ch", 0x11610000, {}},
    {2, "2ch", 0x11620000, {}},
    {3, "3ch", 0x11630000, {}},
    {4, "Edge\n/Direction", 0x11640000, {}},
    {5, "Modify", 0x11650000, {}},
    {7, "DME Wipe\nSnapshot", 0x11670000, {}},
    {0, nullptr, 0, {}},
};

STANDIN extern const TabRecord MeMiscTabs[] = {
    {1, "Transition", 0x11710000, {}},
    {2, "Video\nProcess", 0x11720000, {}},
    {3, "Key\nPriority", 0x11730000, {}},
    {4, "Next Key\nPriority", 0x11740000, {}},
    {5, "Key\nAssign", 0x11750000, {}},
    {7, "Snapshot", 0x11770000, {}},
    {0, nullptr, 0, {}},
};
