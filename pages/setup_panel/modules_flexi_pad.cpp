// The Flexi Pad Module page (the UNDO key's assignment) and the Multi Function Module jump page.
#include "pages/setup_panel/modules_flexi_pad.h"

#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Shows the current assignment of one key in a one-row list and offers two buttons whose paths
// carry the new value after the "#". The buttons change nothing in the list themselves: the
// Setting cell follows the reported value that arrives at the page proc. The second button table
// only jumps to other pages.
#define FLEXI_UNDO "Engineering Setup@Panel@Config@Program Button@Flexi Pad Module@UNDO Button Assign@0"

namespace {
constexpr const char* kUndoCaption = "UNDO Button Assign";
constexpr int32_t kSettingSize = 32;  // 31 characters
char g_setting[kSettingSize] = "";
}  // namespace

const ListRecord FlexiPadModuleLists[] = {
    {1, 2, 1, 100, 76, {"Item", "Setting"}, {160, 160}, {1, 999}, 0, 1, 1, 76, 207, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord FlexiPadModuleButtons[] = {
    PnlButton(17, BT_SELECT, "UNDO", kUndoCaption, FLEXI_UNDO "#UNDO"),
    PnlButton(18, BT_SELECT, "MACRO", kUndoCaption, FLEXI_UNDO "#MACRO"),
    PNL_BUTTONS_END,
};
const PageProcPair FlexiPadModulePair = {EsPnlConfigPgmBtnFlexiPadModule_Proc, EsPnlConfigPgmBtnFlexiPadModule_Create};

const ButtonRecord MultiFunctionModuleButtons[] = {
    PnlButton(17, BT_JUMP, "Mode Sel\nAssign", nullptr, "#73210021"),
    PnlButton(18, BT_JUMP, "Eff Edit\nAssign", nullptr, "#73210022"),
    PnlButton(19, BT_JUMP, "Macro Edit\nAssign", nullptr, "#73210023"),
    PNL_BUTTONS_END,
};

int32_t EsPnlConfigPgmBtnFlexiPadModule_Create(int32_t on) {
  if (!on) return 1;
  // The text outlives the page, so it is blanked on each opening and the cell stays empty until a
  // report arrives.
  g_setting[0] = '\0';
  List_SetCell(1, 0, 0, "UNDO Button");
  List_SetCell(1, 1, 0, g_setting);
  // On a locked page both assignment buttons, 17 and 18, are inhibited while the list still
  // follows reports.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18});
  return 0;
}

int32_t EsPnlConfigPgmBtnFlexiPadModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // The whole path must match, so reports for other items leave the cell alone.
  if (code == MSG_ITEM && sw::Equals(sw::Text(a), FLEXI_UNDO)) {
    SafeStrCopy(g_setting, sw::Text(b), kSettingSize);
    List_SetCell(1, 1, 0, g_setting);
    List_Refresh(1);
  }
  return 0;
}
