// swmenu4's pieces of the Engineering Setup > Switcher > Output Assign page on a compact switcher.
#pragma once
#include <cstdint>

// The outputs beyond the compact switcher's own (13-32 on a single-M/E one, else 25-32) take only
// the Output/MV/FC/DME group: for such an output (index n) buttons 49 and 50 are greyed and that
// group selected, for others they are released (not while the setup lock holds the page). 1 and
// nothing done on another system type, else 0.
int32_t SwitcherOutputAssignPage_LimitGroups(int32_t n);
