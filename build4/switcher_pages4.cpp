// swmenu4's pieces of the Engineering Setup > Switcher pages on a compact switcher.
#include "build4/switcher_pages4.h"

#include "components/button_ops.h"
#include "core/predicates.h"

namespace {
constexpr int32_t kFcButton = 55;
}  // namespace

int32_t SwitcherInputPage_UpdateFcButton(int32_t fc_config, int32_t input) {
  int32_t grey = 1;
  if (!Board_HasFc(0)) grey = 1;
  else if (input >= 48 && input <= 51) grey = 0;
  else if (input >= 52 && input <= 55) grey = fc_config == 0 ? 0 : 1;
  BT_SetInhibit(kFcButton, grey);
  return 0;
}
