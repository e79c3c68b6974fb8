// swmenu4's pieces of the Engineering Setup > Switcher pages on a compact switcher (type 2048).
#pragma once
#include <cstdint>

// The Input page's FC button (55) for selected input index i: grey without an FC board; released
// for inputs 49-52, for inputs 53-56 only while the FC configuration is "8 In" (0); grey for every
// other input. 0.
int32_t SwitcherInputPage_UpdateFcButton(int32_t fc_config, int32_t input);
// Safe Title page: the output of list 1's current row takes no safe title while it carries an
// output-type source; Safe Title is then switched off on the page and button 17 greyed (1).
// Otherwise button 17 is released unless the setup lock holds the page (0).
int32_t SwitcherSafeTitlePage_ForceOff();
