// swmenu4's own pieces of the Misc pages that the shared Misc page code calls.
#pragma once
#include <cstdint>

#include "components/buttons.h"

// Greys a Safe Title row (and button 49) whose output name is one of the build's fixed outputs;
// called after a row is drawn and after the button-49 refresh of the selected row. 0.
int32_t MiscSafeTitlePage_GreyNamedOutput(int32_t row, const char* name);
// Posts the selected Aux Mix row's on/off state to the page's Aux Mix button. 0.
int32_t MiscAuxMixPage_PostAuxMix();
// swmenu4's Aux Mix page button (the list, knobs and page pair keep the shared names).
extern const ButtonRecord MiscAuxMixButtons4[];
