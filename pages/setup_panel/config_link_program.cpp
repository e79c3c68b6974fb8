// The Link/Program Button page: jump buttons to the module pages and the link pages.
#include "pages/setup_panel/config_link_program.h"

#include "components/button_ops.h"
#include "core/predicates.h"
#include "pages/setup_panel/eng_panel.h"

namespace {
constexpr ButtonRecord Jump(int32_t id, const char* label, const char* page, const char* caption = nullptr) {
  return PnlButton(id, BT_JUMP, label, caption, page);
}
constexpr const char* kLinkCaption = "@Link";
}  // namespace

const ButtonRecord LinkProgramButtons[] = {
    Jump(17, "Transition\nModule1", "#73210009"),
    Jump(18, "Transition\nModule2", "#73210033"),
    Jump(19, "Transition\nModule3", "#73210034"),
    Jump(20, "Flexi Pad\nModule", "#73210010"),
    Jump(21, "DSK/FTB\nModule", "#73210014"),
    Jump(22, "Multi\nFunction\nModule", "#73210020"),
    Jump(33, "Compact\nKey Trans\nModule", "#73210025"),
    Jump(34, "Key\nControl\nModule", "#73210028"),
    Jump(35, "Xpt\nModule", "#73210012"),
    Jump(36, "Fade To\nBlack\nModule", "#73210013"),
    Jump(37, "Device\nControl\nModule", "#73210016"),
    Jump(38, "Joystick /\nTrackball\nModule", "#73210017"),
    Jump(49, "Menu Panel", "#73210019"),
    Jump(50, "WDR-6000\nKey Deleg", "#73210035"),
    Jump(53, "External\nBus Link", "#73210003", kLinkCaption),
    Jump(54, "Key Trans\nLink", "#73210002", kLinkCaption),
    PNL_BUTTONS_END,
};
const PageProcPair LinkProgramPair = {EsPnlConfigLinkProgramButton_Proc, EsPnlConfigLinkProgramButton_Init};

int32_t EsPnlConfigLinkProgramButton_Init(int32_t on) {
  if (!on) return -1;
  // The WDR-6000 panels have no compact key transition or Xpt module, and only they delegate keys.
  if (PnlModel_Is4or8or16or32()) {
    BT_SetHidden(33, 1);
    BT_SetHidden(35, 1);
  } else {
    BT_SetHidden(50, 1);
  }
  if (!Panel_HasKeyModule43()) BT_SetHidden(22, 1);
  return 0;
}

int32_t EsPnlConfigLinkProgramButton_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
