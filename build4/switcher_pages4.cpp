// swmenu4's pieces of the Engineering Setup > Switcher pages on a compact switcher.
#include "build4/switcher_pages4.h"

#include <cstring>
#include <initializer_list>

#include "build4/output_rows4.h"
#include "build4/unit_config.h"
#include "components/button_ops.h"
#include "components/list.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_switcher/me_output_table.h"

char SwitcherWipeKeySelect[SW_WIPE_KEY_BANKS][SW_WIPE_KEY_TEXT + 1] = {"Key1", "Key1", "Key1"};

namespace {
constexpr int32_t kFcButton = 55;
constexpr int32_t kSafeTitleButton = 17;
constexpr const char kSafeTitleItem[] = "Engineering Setup@Switcher@Output@Safe Title";
constexpr int32_t kWipeButton = 35, kKey1Button = 36;
constexpr const char* kWipeKeyBanks[SW_WIPE_KEY_BANKS] = {"M/E-1", "M/E-2", "P/P"};

// The bank of list 1's current row among the three, -1 for another row: the Config list shows
// every bank of the output table, and only these three have the choice.
int32_t WipeKeyBank() {
  const int32_t r = List_GetCurrentRow(1);
  if (r < 0 || r >= SW_BANKS) return -1;
  for (int32_t b = 0; b < SW_WIPE_KEY_BANKS; ++b)
    if (std::strcmp(SwBankNames[r], kWipeKeyBanks[b]) == 0) return b;
  return -1;
}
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

int32_t SwitcherConfigPage_OnWipeKeySelect(const char* path, const char* value) {
  if (!path || !value || !std::strstr(path, SW_WIPE_KEY_ITEM)) return -1;
  for (int32_t b = 0; b < SW_WIPE_KEY_BANKS; ++b) {
    if (!std::strstr(path, kWipeKeyBanks[b])) continue;
    SafeStrCopy(SwitcherWipeKeySelect[b], value, sizeof SwitcherWipeKeySelect[b]);
    SwitcherConfigPage_ShowWipeKeySelect();
    return 0;
  }
  return -1;
}

int32_t SwitcherConfigPage_ShowWipeKeySelect() {
  const int32_t b = WipeKeyBank();
  if (b < 0) return -1;
  // Buttons 35 and 36 of the Config page are its M/E Config keys (DSK, Multi Program 2), which
  // follow the bank's M/E Config value; they are lit here only where they carry this choice.
  for (int32_t id : {kWipeButton, kKey1Button}) {
    const char* caption = BT_GetCaption(id);
    if (!caption || std::strcmp(caption, SW_WIPE_KEY_ITEM + 1) != 0) return 0;
  }
  const char* value = SwitcherWipeKeySelect[b];
  BT_SetState(kWipeButton, std::strcmp(value, "BKGD DME Wipe") == 0 ? BT_STATE_ON : BT_STATE_OFF);
  BT_SetState(kKey1Button, std::strcmp(value, "Key1") == 0 ? BT_STATE_ON : BT_STATE_OFF);
  return 0;
}

int32_t SwitcherConfigPage_PutWipeKeySelect(const char* path, const char* value) {
  const int32_t b = WipeKeyBank();
  if (b < 0 || !path || !value) return -1;
  Net_SendCommandF("put %s@%s#%s", path, kWipeKeyBanks[b], value);
  return 0;
}

int32_t SwitcherPgmConfigPage_CompactBankCount() {
  switch (Board_MeCount()) {
    case 1: return 2;
    case 2: return 3;
    default: return 0;
  }
}

bool SwitcherInputFcAdjustPage_IsFcLocked() {
  return FcConfigWord == 1 && FcChannel_FormatMatches(1) != 0;
}
