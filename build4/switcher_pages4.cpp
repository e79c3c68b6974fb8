// swmenu4's pieces of the Engineering Setup > Switcher pages on a compact switcher.
#include "build4/switcher_pages4.h"

#include "build4/output_rows4.h"
#include "components/button_ops.h"
#include "components/list.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/predicates.h"

namespace {
constexpr int32_t kFcButton = 55;
constexpr int32_t kSafeTitleButton = 17;
constexpr const char kSafeTitleItem[] = "Engineering Setup@Switcher@Output@Safe Title";
}  // namespace

int32_t SwitcherInputPage_UpdateFcButton(int32_t fc_config, int32_t input) {
  int32_t grey = 1;
  if (!Board_HasFc(0)) grey = 1;
  else if (input >= 48 && input <= 51) grey = 0;
  else if (input >= 52 && input <= 55) grey = fc_config == 0 ? 0 : 1;
  BT_SetInhibit(kFcButton, grey);
  return 0;
}

int32_t SwitcherSafeTitlePage_ForceOff() {
  if (OutputRow_IsNamed(List_GetCurrentRow(1))) {
    Local_PostF("LOCAL@%s@Safe Title#false", kSafeTitleItem);
    BT_SetInhibit(kSafeTitleButton, 1);
    return 1;
  }
  if (!SetupLock_PageLocked()) BT_SetInhibit(kSafeTitleButton, 0);
  return 0;
}
