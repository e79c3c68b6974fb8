// The Prefs/Utility page: the panel's 16 user buttons, their actions, and the jumps to the two
// larger assignment pages.
#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/predicates.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/prefs.h"

// Describes the Prefs/Utility page as data and hands its behaviour to the shared prefs functions.
// The PrefsPage record ties together the item base, the row storage and the layout. Button presses
// come back as LOCAL items under that same base, which is how the shared code recognises them.
// Create picks the button table, then enters or leaves the page, and Proc passes messages on.
#define PNL_PREFS "Engineering Setup@Panel@Prefs/Utility"
// Joins string literals, so ITEM must be a literal too; the part after # is the value sent with
// the item.
#define PNL_PREFS_LOCAL(ITEM) "LOCAL@" PNL_PREFS "@" ITEM

namespace {

constexpr int32_t kButtons = 16;
// One record per button; the page record's count must not exceed this size, since the shared code
// indexes the rows up to it.
PrefsButtonRow g_rows[kButtons];

constexpr const char* kActionCaption = "Action";

// The texts after "Action#" must match the labels in KindOfAction letter for letter, or the press
// is ignored. Ids 33 to 38 are also the ones the shared code inhibits on a locked page.
#define PREFS_ACTION_BUTTONS                                                                                  \
  PnlButton(33, BT_SELECT_CLEAR, "Menu\nShortcut", kActionCaption, PNL_PREFS_LOCAL("Action#Menu Shortcut")),  \
      PnlButton(34, BT_SELECT_CLEAR, "Utility\nCommand", kActionCaption,                                      \
                PNL_PREFS_LOCAL("Action#Utility Command")),                                                   \
      PnlButton(35, BT_SELECT_CLEAR, "Macro\nRecall", kActionCaption, PNL_PREFS_LOCAL("Action#Macro Recall")), \
      PnlButton(36, BT_SELECT_CLEAR, "Shotbox\nRecall", kActionCaption,                                       \
                PNL_PREFS_LOCAL("Action#Shotbox Recall")),                                                    \
      PnlButton(37, BT_MOMENTARY, "Action Set", nullptr, PNL_PREFS_LOCAL("Set#*")),                           \
      PnlButton(38, BT_MOMENTARY, "Clear", nullptr, PNL_PREFS_LOCAL("Clear#*")),                              \
      PnlButton(49, BT_JUMP, "Utility\nModule\nAssign", nullptr, "#73240001")

constexpr const char* kKeyBusLabel = build::FourMe ? "Xpt Module\nSrc/Reg\nBtn Assign" : "Key2/4 Bus\nButton\nAssign";

// The WDR-6000 panels have no key bus rows: no jump to their page.
const ButtonRecord kButtonsWithKeyBus[] = {
    PREFS_ACTION_BUTTONS,
    PnlButton(50, BT_JUMP, kKeyBusLabel, nullptr, "#73240002"),
    PnlButton(51, BT_TOGGLE, "Reg Name\nDisplay", nullptr, PNL_PREFS_LOCAL("Reg Name Display#*")),
    PNL_BUTTONS_END,
};
const ButtonRecord kButtonsWithoutKeyBus[] = {
    PREFS_ACTION_BUTTONS,
    PnlButton(51, BT_TOGGLE, "Reg Name\nDisplay", nullptr, PNL_PREFS_LOCAL("Reg Name Display#*")),
    PNL_BUTTONS_END,
};
#undef PREFS_ACTION_BUTTONS

}  // namespace

// One bank of 16 with a stride of 16 makes item number and button index the same. The name length
// of 0 turns off the Name column, keyboard and label items.
PrefsPage PrefsUtilityPage = {
    PREFS_UTILITY_PAGE, PNL_PREFS, 0, 1, kButtons, kButtons, 0, 384, 166, PREFS_BASE_COMMANDS, PREFS_BASE_NAMES,
    g_rows, PREFS_ACTION_NONE, 0, 0, 0, {},
};

// List 1 holds the buttons and list 2 the choices. The second title of list 2 is empty because it
// changes with the chosen action.
const ListRecord PrefsUtilityLists[] = {
    {1, 2, 11, 100, 76, {"No", "Action"}, {30, 185}, {1, 999}, 0, 1, 0, 76, 339, 0},
    {2, 2, 11, 428, 76, {"No", ""}, {35, 185}, {1, 999}, 0, 1, 0, 76, 339, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Matches the base knob ShowKnobs builds for a page without names.
const KnobRecord PrefsUtilityKnobs[] = {
    {1, "No", 16, 1, kButtons, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair PrefsUtilityPair = {EsPnlPrefsUtility_Proc, EsPnlPrefsUtility_Create};

int32_t EsPnlPrefsUtility_Create(int32_t on) {
  if (!on) return PnlPrefs_Leave(PrefsUtilityPage);
  // The buttons must exist before PnlPrefs_Enter, which inhibits some of them on a locked page.
  BT_Create(PnlModel_Is4or8or16or32() ? kButtonsWithoutKeyBus : kButtonsWithKeyBus, 0);
  // swmenu4 has no Utility Module Assign page for these systems.
  if (build::FourMe && (PnlModelType == 1024 || SetupTargetModelType == 2048)) BT_SetHidden(49, 1);
  return PnlPrefs_Enter(PrefsUtilityPage);
}

int32_t EsPnlPrefsUtility_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return PnlPrefs_Proc(PrefsUtilityPage, code, a, b, c);
}
