// The Utility Module Assign and Key2/4 Bus Button Assign pages: one page design built twice, banks
// of buttons with an action and a name each.
#include "core/build_config.h"
#include "core/listeners.h"
#include "core/settings.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/prefs.h"

// Describes two pages to the code they share through prefs.h. Each has a PrefsPage record with its
// own row storage, and both use the same list table and button macro. The Create methods first set
// what depends on the settings, then hand the record to PnlPrefs_Enter, or to PnlPrefs_Leave when
// on is 0. The Proc methods pass messages on with the record of their page.
#define PNL_UTILITY_MODULE "Engineering Setup@Panel@Prefs/Utility@Utility Module Assign"
#define PNL_KEY_BUS "Engineering Setup@Panel@Prefs/Utility@Key2 Bus Button Assign"

namespace {

constexpr int32_t kModuleBanks = 4, kModuleButtons = 24;
constexpr int32_t kKeyBusBanks = 5, kKeyBusStride = 32, kKeyBusDefault = 24;
constexpr int32_t kModuleNameLength = 8, kKeyBusNameLength = 4;

PrefsButtonRow g_module_rows[kModuleBanks * kModuleButtons];
// Sized for the full 32 buttons a bank, 160 rows in all, so it holds whatever count KeyBusButtons
// returns.
PrefsButtonRow g_key_bus_rows[kKeyBusBanks * kKeyBusStride];

constexpr const char* kActionCaption = "Action";

// BASE must be a string literal, since it is joined to the texts around it at compile time. Both
// pages get the same button ids and differ only in their item paths.
#define PREFS_ASSIGN_BUTTONS(BASE)                                                                          \
  {PnlButton(33, BT_SELECT_CLEAR, "Menu\nShortcut", kActionCaption, "LOCAL@" BASE "@Action#Menu Shortcut"), \
   PnlButton(34, BT_SELECT_CLEAR, "Utility\nCommand", kActionCaption, "LOCAL@" BASE "@Action#Utility Command"), \
   PnlButton(35, BT_SELECT_CLEAR, "Macro\nRecall", kActionCaption, "LOCAL@" BASE "@Action#Macro Recall"),   \
   PnlButton(36, BT_SELECT_CLEAR, "Shotbox\nRecall", kActionCaption, "LOCAL@" BASE "@Action#Shotbox Recall"), \
   PnlButton(37, BT_MOMENTARY, "Action Set", nullptr, "LOCAL@" BASE "@Set#*"),                              \
   PnlButton(38, BT_MOMENTARY, "Clear", nullptr, "LOCAL@" BASE "@Clear#*"),                                 \
   PnlButton(49, BT_JUMP_KEY, "Name", nullptr, "LOCAL@" BASE "@Name#*"),                                    \
   PnlButton(51, BT_TOGGLE, "Reg Name\nDisplay", nullptr, "LOCAL@" BASE "@Reg Name Display#*"),             \
   PNL_BUTTONS_END}

// N of the key bus rows: the panel's cross-point button count, within the 32 numbers of a bank.
int32_t KeyBusButtons() {
  // A count of 0 or less gives 24, and 40 is cut to 32. A larger N would run into the item numbers
  // of the next bank and past the end of g_key_bus_rows.
  if (XptButtonCount <= 0) return kKeyBusDefault;
  return XptButtonCount > kKeyBusStride ? kKeyBusStride : XptButtonCount;
}

}  // namespace

// The values stand in the order of the PrefsPage fields. Stride and buttons per bank are both 24,
// so item number and button index are the same on this page.
PrefsPage UtilityModuleAssignPage = {
    UTILITY_MODULE_ASSIGN_PAGE, PNL_UTILITY_MODULE, 1, kModuleBanks, kModuleButtons, kModuleButtons,
    kModuleNameLength, 430, 200, PREFS_BASE_COMMANDS, PREFS_BASE_NAMES, g_module_rows, PREFS_ACTION_NONE, 0, 0, 0, {},
};
// The 32 buttons per bank are only a start value, replaced on entry, while the stride stays 32.
// With N = 24, button 3 of bank 1 has index 27 but item number 35.
PrefsPage KeyBusButtonAssignPage = {
    KEY_BUS_BUTTON_ASSIGN_PAGE, PNL_KEY_BUS, 2, kKeyBusBanks, kKeyBusStride, kKeyBusStride, kKeyBusNameLength, 430,
    200, PREFS_BASE_COMMANDS, PREFS_BASE_NAMES, g_key_bus_rows, PREFS_ACTION_NONE, 0, 0, 0, {},
};

const ListRecord PrefsAssignLists[] = {
    {1, 3, 11, 100, 76, {"No", "Name", "Action"}, {35, 90, 155}, {1, 999, 0}, 0, 1, 0, 76, 339, 0},
    {2, 2, 11, 458, 76, {"No", ""}, {30, 165}, {1, 999}, 0, 1, 0, 76, 339, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

#if SW_ME_COUNT == 5
// The record UtilityModuleAssignPage exists in every build, but its knobs, buttons and procs only
// in the one with five M/E banks.
const KnobRecord UtilityModuleAssignKnobs[] = {
    {1, "Bank", 16, 1, kModuleBanks, "Panel@Common@Knob0", 1},
    {2, "Button No", 16, 1, kModuleButtons, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const ButtonRecord UtilityModuleAssignButtons[] = PREFS_ASSIGN_BUTTONS(PNL_UTILITY_MODULE);
const PageProcPair UtilityModuleAssignPair = {EsPnlPrefsUtilityModuleAssign_Proc,
                                              EsPnlPrefsUtilityModuleAssign_Create};

int32_t EsPnlPrefsUtilityModuleAssign_Create(int32_t on) {
  PrefsPage& p = UtilityModuleAssignPage;
  if (!on) return PnlPrefs_Leave(p);
  // The key previews are offered only where md2.ini asks for them.
  p.command_rows = GL_UtilCommand ? PREFS_COMMANDS : PREFS_BASE_COMMANDS;
  // Must change together with command_rows, or a preview could be offered whose label row is not
  // sought.
  p.name_rows = GL_UtilCommand ? PREFS_NAMES : PREFS_BASE_NAMES;
  return PnlPrefs_Enter(p);
}

int32_t EsPnlPrefsUtilityModuleAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return PnlPrefs_Proc(UtilityModuleAssignPage, code, a, b, c);
}
#endif

// The record's knobs are those of 32 buttons a bank; the entry builds them for N.
const KnobRecord KeyBusButtonAssignKnobs[] = {
    {1, "Bank", 16, 1, kKeyBusBanks, "Panel@Common@Knob0", 1},
    {2, "Button No", 16, 1, kKeyBusStride, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const ButtonRecord KeyBusButtonAssignButtons[] = PREFS_ASSIGN_BUTTONS(PNL_KEY_BUS);
#undef PREFS_ASSIGN_BUTTONS
const PageProcPair KeyBusButtonAssignPair = {EsPnlPrefsKeyBusButtonAssign_Proc, EsPnlPrefsKeyBusButtonAssign_Create};

int32_t EsPnlPrefsKeyBusButtonAssign_Create(int32_t on) {
  PrefsPage& p = KeyBusButtonAssignPage;
  if (!on) return PnlPrefs_Leave(p);
  // Read again at each entry, before PnlPrefs_Enter uses it. Leaving returns earlier, so
  // PnlPrefs_Leave sees the same N the page was entered with, even if XptButtonCount has changed
  // since.
  p.per_bank = KeyBusButtons();
  return PnlPrefs_Enter(p);
}

int32_t EsPnlPrefsKeyBusButtonAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return PnlPrefs_Proc(KeyBusButtonAssignPage, code, a, b, c);
}
