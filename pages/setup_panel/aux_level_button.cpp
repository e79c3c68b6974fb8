// The Level Button Assign page: the router levels (1..8) each of the panel's four level buttons
// switches in RTR mode.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_panel/aux_assign.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

#define LEVEL_ITEM PNL_RTR_MODE "@Level Button Assign"
#define LEVEL_LOCAL "LOCAL@" LEVEL_ITEM

namespace {

struct LevelButton {
  char number[4];
  char level[RTR_LEVELS][4];
  uint32_t mask;  // bit k: level k + 1 assigned
};
LevelButton g_buttons[RTR_LEVEL_BUTTONS];
int32_t g_current = 0;

void ShowMasks() {
  for (int32_t b = 0; b < RTR_LEVEL_BUTTONS; ++b) {
    for (int32_t k = 0; k < RTR_LEVELS; ++k) {
      const bool on = (g_buttons[b].mask >> k) & 1u;
      List_SetCellAttr(1, k + 1, b, on ? 0 : 1);
      if (b == g_current) Local_PostF(LEVEL_LOCAL "@Level%d#%s", k + 1, BoolString(on));
    }
  }
  List_Refresh(1);
}

void ChooseButton(int32_t b) {
  g_current = b;
  List_SetCurrentRow(1, b);
  Local_PostF(LEVEL_LOCAL "@LvlBtn#%d", b + 1);
  ShowMasks();
}

void OnValue(const char* path, const char* value) {
  if (!sw::Equals(path, LEVEL_ITEM "@Level Assign")) return;
  char buffer[NET_LINE_SIZE];
  char* f[2];
  int32_t b = 0;
  if (!listener::SplitExactly(value, buffer, f, 2) || !Num_Read("Level Assign button", f[0], 1, RTR_LEVEL_BUTTONS, &b))
    return;
  // A mask that is no number assigns no level.
  uint32_t mask = 0;
  Num_ReadOr0("Level Assign mask", f[1], 0, UINT32_MAX, &mask);
  g_buttons[b - 1].mask = mask;
  ShowMasks();
}

void OnButton(const char* path, const char* value) {
  if (sw::Equals(path, LEVEL_LOCAL "@LvlBtn")) {
    int32_t v = 0;
    if (Num_Read(nullptr, value, 1, RTR_LEVEL_BUTTONS, &v) && v - 1 != g_current) ChooseButton(v - 1);
    return;
  }
  for (int32_t k = 1; k <= RTR_LEVELS; ++k) {
    char item[NET_LINE_SIZE];
    std::snprintf(item, sizeof item, LEVEL_LOCAL "@Level%d", k);
    if (!sw::Equals(path, item)) continue;
    const int32_t b = List_GetFirstSelectedRow(1);
    if (b < 0 || b >= RTR_LEVEL_BUTTONS) return;
    g_current = b;
    Net_SendCommandF("put " LEVEL_ITEM "@Level Assign#%d,%u", b + 1, g_buttons[b].mask ^ (1u << (k - 1)));
    return;
  }
}

#define LVL_SELECT(N) \
  PnlButton(16 + N, BT_SELECT, "Level " #N, "Level Button Select", LEVEL_LOCAL "@LvlBtn#" #N)
#define LVL_ASSIGN(ID, N) PnlButton(ID, BT_TOGGLE, #N, "Level Assign", LEVEL_LOCAL "@Level" #N "#*")

}  // namespace

const ButtonRecord LevelButtonAssignButtons[] = {
    LVL_SELECT(1),     LVL_SELECT(2),     LVL_SELECT(3),     LVL_SELECT(4),     LVL_ASSIGN(33, 1), LVL_ASSIGN(34, 2),
    LVL_ASSIGN(35, 3), LVL_ASSIGN(36, 4), LVL_ASSIGN(49, 5), LVL_ASSIGN(50, 6), LVL_ASSIGN(51, 7), LVL_ASSIGN(52, 8),
    PNL_BUTTONS_END,
};
const ListRecord LevelButtonAssignLists[] = {
    {1, 9, 4, 100, 76, {"Level Button No", "Level", "Assign", " ", " ", " ", " ", " ", " "},
     {175, 53, 53, 53, 53, 53, 53, 53, 53}, {1, LIST_SEPARATOR_NONE}, 0, 1, 1, 76, 254, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair LevelButtonAssignPair = {EsPnlAuxAssignRtrModeLevelBtnAssign_Proc,
                                            EsPnlAuxAssignRtrModeLevelBtnAssign_Create};

int32_t EsPnlAuxAssignRtrModeLevelBtnAssign_Create(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " LEVEL_ITEM "@Level Assign");
    return 1;
  }
  Net_SendCommand("add " LEVEL_ITEM "@Level Assign");
  for (int32_t b = 0; b < RTR_LEVEL_BUTTONS; ++b) {
    LevelButton& row = g_buttons[b];
    std::snprintf(row.number, sizeof row.number, "%d", b + 1);
    List_SetCell(1, 0, b, row.number);
    for (int32_t k = 0; k < RTR_LEVELS; ++k) {
      std::snprintf(row.level[k], sizeof row.level[k], "%d", k + 1);
      List_SetCell(1, k + 1, b, row.level[k]);
    }
    row.mask = 0;
  }
  g_current = 0;
  List_SetCurrentRow(1, 0);
  Local_PostF(LEVEL_LOCAL "@LvlBtn#%d", 1);
  ShowMasks();
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52});
  return 0;
}

int32_t EsPnlAuxAssignRtrModeLevelBtnAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < RTR_LEVEL_BUTTONS) ChooseButton(static_cast<int32_t>(b));
      break;
    case LMSG_BTNSEL: OnButton(sw::Text(a), sw::Text(b)); break;
    default: break;
  }
  return 0;
}
