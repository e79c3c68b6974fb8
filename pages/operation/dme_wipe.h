// The DME wipe pages of every bank: the DME Wipe tab row.
#pragma once

#include "components/tabs.h"

// The DME Wipe tab row (targets written for M/E-1; the tab row adjusts them to the bank and side).
extern const TabRecord MeDmeWipeTabs[];
