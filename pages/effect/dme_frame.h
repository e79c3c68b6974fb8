// What every page of the DME and Global Effect menus shares: the two side columns, the tab rows of
// every group, the grid buttons they are laid out with, the model tests on the reference DME unit,
// the freeze-timing restriction, the switch-off deselect, the rebuild on a reference change, the
// combine state and LOCAL echoes of the Global Effect pages, and the pattern value the Wipe Crop
// and Mask pages share.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "components/buttons.h"
#include "components/side_column.h"
#include "components/tabs.h"

// ---- Side columns -------------------------------------------------------------------------------------
// The columns remember the page left through each key in these rows (writable, as every side table).
extern SideRecord DmeSide[];
constexpr uint32_t DME_SIDE_EDGE = 1, DME_SIDE_VIDEO_MODIFY = 2, DME_SIDE_FREEZE = 3, DME_SIDE_NON_LINEAR = 4,
                   DME_SIDE_LIGHT_TRAIL = 5, DME_SIDE_INPUT_OUTPUT = 6, DME_SIDE_ENHANCED = 7;
extern SideRecord GlobalEffectSide[];
constexpr uint32_t GE_SIDE_CH1_CH4 = 1, GE_SIDE_CH5_CH8 = 2;

// ---- Tab rows ---------------------------------------------------------------------------------------------
// The tab ids are the tabs' slots from the left, as the rows give them.
extern const TabRecord DmeEdgeTabs[];          // 1-7: Border/Crop ... Color Mix
extern const TabRecord DmeVideoModifyTabs[];   // 1-4, 7: Defocus/Blur ... Mask
extern const TabRecord DmeFreezeTabs[];        // 1
extern const TabRecord DmeNonLinearTabs[];     // 1 Non-Linear, 2 Corner Pinning
extern const TabRecord DmeLightTrailTabs[];    // 1-6: Lighting ... Spot Lighting
extern const TabRecord DmeInputOutputTabs[];   // 1-4: Bkgd ... Graphic
extern const TabRecord DmeEnhancedTabs[];      // 1-4: Sketch ... Glow
extern const TabRecord GeCh1Ch4Tabs[];         // 1-3, 6, 7
extern const TabRecord GeCh1Ch4ShortTabs[];    // 1 and 3 only
extern const TabRecord GeCh5Ch8Tabs[];         // 1-3, 6, 7

// ---- Buttons ----------------------------------------------------------------------------------------------
// A button in its own grid slot (the DME pages' ids are their slots).
constexpr ButtonRecord DmeButton(int32_t id, int32_t type, const char* label, const char* caption,
                                 ButtonItems items, KnobLink link = KNOB_NONE,
                                 ButtonClassProcs procs = BT_GENERIC) {
  return BT_GridButton(id, id, type, label, caption, items, link, procs);
}
// A switch of an item ("~@Border#*").
constexpr ButtonRecord DmeToggle(int32_t id, const char* label, const char* item, const char* condition = nullptr,
                                 const char* caption = nullptr) {
  return DmeButton(id, BT_TOGGLE, label, caption, {{item, condition}});
}
// One value of a choice ("~@Border Fill#Flat Color").
constexpr ButtonRecord DmeChoice(int32_t id, const char* label, const char* caption, const char* item,
                                 const char* condition = nullptr) {
  return DmeButton(id, BT_SELECT, label, caption, {{item, condition}});
}
// A jump to another page ("#41170000").
constexpr ButtonRecord DmeJump(int32_t id, const char* label, const char* target, const char* condition = nullptr,
                               const char* condition2 = nullptr) {
  return DmeButton(id, BT_JUMP, label, nullptr, {{target, condition, condition2}});
}
// A button that only chooses what the knob column adjusts; its knob table comes with the record.
constexpr ButtonRecord DmeAdjust(int32_t id, const char* label, const char* condition = nullptr) {
  return DmeButton(id, BT_SELECT_ONLY, label, nullptr, {{nullptr, condition}}, KNOB_SELECT_ONLY);
}
constexpr ButtonRecord DME_BUTTONS_END = {};

// Greys out (on = 1) or releases (0) each button of a list, or every id from first to last.
void Dme_InhibitEach(std::initializer_list<int32_t> ids, int32_t on = 1);
void Dme_InhibitSpan(int32_t first, int32_t last, int32_t on = 1);
void Dme_HideEach(std::initializer_list<int32_t> ids);
// The eighteen buttons of the grid, 17-22, 33-38, 49-54.
void Dme_InhibitGrid();

// ---- The reference unit --------------------------------------------------------------------------------------
// Model bits 2, 4 and 64 (settings 1, 2, 6): the models with the full effect set.
bool Dme_IsFullSetBits(int32_t bits);
// Model settings 1, 2 and 6.
bool Dme_IsFullSetModel(int32_t setting);
// The model bit of the reference unit is known (a reference channel is set) and is not one of the
// full-set bits: the pages of the full-set models inhibit their buttons.
bool Dme_RefLacksFullSet();
// The model bit of the reference unit is 1 or 16.
bool Dme_RefIsBasic();
// The model setting of the unit the nibble rule picks (channels 1-4: DME1, 5-8: DME2), -1 for none.
int32_t Dme_NibbleUnitModel();
// At least one DME unit is active, the reference channel names a unit and its mode is known: the
// mode rules apply.
bool Dme_RefModeKnown();
// The rule that takes the Frame/Field freeze timing away on the reference unit; 0 while the mode
// rules do not apply.
int32_t DmeEffectRestriction();

// A message's text argument (an item path or value), "" for none.
inline const char* Dme_Text(intptr_t text) { return text != 0 ? reinterpret_cast<const char*>(text) : ""; }
// A message's text argument is that text; false for no text.
inline bool Dme_TextIs(intptr_t text, const char* literal) {
  return text != 0 && std::strcmp(reinterpret_cast<const char*>(text), literal) == 0;
}

// ---- Rules every page repeats ----------------------------------------------------------------------------------
// The knob column of a switched-off effect goes: the column cleared, no button selected.
void Dme_SwitchOffDeselect();
// The page asks for page id again at the next pass (a rebuild when it is the page on screen).
void Dme_RequestPage(uint32_t id);
// LMSG_DMEREFCHANGE requests the page again by its request id (the lookup then picks the layout
// for the new reference unit). 0, what a page proc returns.
int32_t Dme_RebuildOnRefChange(uint32_t code, uint32_t request_id);

// ---- Global Effect -------------------------------------------------------------------------------------------
// Channel n (1..8) is combined with channel n - 1, as the core keeps it from the Combine items.
bool Ge_Combined(int32_t channel);
// Pair p (0 Ch1-Ch2, 1 Ch3-Ch4, 2 Ch5-Ch6, 3 Ch7-Ch8) is combined.
bool Ge_PairCombined(int32_t pair);
// Releases the button when released holds, greys it out otherwise.
void Ge_ReleaseWhen(int32_t id, bool released);
void Ge_ReleaseEachWhen(std::initializer_list<int32_t> ids, bool released);
// Posts the LOCAL item path with "#true" or "#false", so the buttons of that item light or go dark.
void Ge_PostLocal(const char* path, bool on);

// The last value of the Wipe Crop or Mask pattern item: both pages' pattern knobs step over the
// missing pattern numbers from it. Kept for the whole run.
extern int32_t PatternLastValue;
// Reads a pattern value into PatternLastValue; false (nothing changed) for a value that is no
// pattern number.
bool Dme_TakePatternValue(const char* value);
// Knob 5, the pattern knob of both pages.
constexpr int32_t DME_PATTERN_KNOB = 5;
