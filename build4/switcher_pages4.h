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

// The Config page's BKGD DME Wipe/Key1 choice of the banks M/E-1, M/E-2 and P/P; a selected list
// row of another bank (M/E-3, M/E-4) shows and sends nothing.
constexpr int32_t SW_WIPE_KEY_BANKS = 3;
constexpr int32_t SW_WIPE_KEY_TEXT = 16;
#define SW_WIPE_KEY_ITEM "@BKGD DME Wipe/Key1"
extern char SwitcherWipeKeySelect[SW_WIPE_KEY_BANKS][SW_WIPE_KEY_TEXT + 1];  // "Key1" at start
// A value of a path containing "@BKGD DME Wipe/Key1": the first bank the path names takes it, then
// the buttons are refreshed. 0, or -1 for another path or one naming no bank.
int32_t SwitcherConfigPage_OnWipeKeySelect(const char* path, const char* value);
// Buttons 35 ("BKGD DME Wipe") and 36 ("Key1") lit for the bank of list 1's current row, when the
// page carries them (group caption "BKGD DME Wipe/Key1"). 0, or -1 for a row of another bank.
int32_t SwitcherConfigPage_ShowWipeKeySelect();
// A LOCAL "@BKGD DME Wipe/Key1" button's path without "LOCAL@": the put for the bank of list 1's
// current row. 0, or -1 for a row of another bank.
int32_t SwitcherConfigPage_PutWipeKeySelect(const char* path, const char* value);

// The PGM Config pages' bank rows on a compact switcher: 2 with one M/E board (M/E-1, P/P), 3 with
// two, else 0 (no limit).
int32_t SwitcherPgmConfigPage_CompactBankCount();

// The Input FC Adjust page greys its adjust buttons while the FC configuration is "4 In 2 Out" and
// format converter 1 matches the system format.
bool SwitcherInputFcAdjustPage_IsFcLocked();
