// Engineering Setup > KFX > Config: the SCU and the switcher each listed KFX unit works with, and
// the display name the panel keeps for it; the KFX tab row.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_dme_router/kfx/kfx_pages.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

const TabRecord KfxTabs[] = {
    {1, "Config", KFX_CONFIG_PAGE, {}},
    {2, "Input", KFX_INPUT_PAGE, {}},
    {3, "Output", KFX_OUTPUT_PAGE, {}},
    {0, nullptr, 0, {}},
};

KfxConfigRow KfxConfigRows[KFX_UNITS];
int32_t KfxConfigRowCount = 0;

namespace {

#define KFX_CONFIG "Engineering Setup@KFX@Config"
#define KFX_CONFIG_LOCAL "LOCAL@" KFX_CONFIG
const char* const kUnits[KFX_UNITS] = {"KFX1", "KFX2", "KFX3", "KFX4"};
int32_t g_current;

bool OneOf(const char* value, std::initializer_list<const char*> texts) {
  for (const char* t : texts)
    if (std::strcmp(value, t) == 0) return true;
  return false;
}

void BuildRows() {
  KfxConfigRowCount = Kfx_RebuildRows(
      KfxConfigRows, KfxConfigRowCount, [](const KfxConfigRow& r) { return r.device; },
      [](KfxConfigRow& r, int32_t i, const char* unit) {
        std::snprintf(r.no, sizeof r.no, "%d", i + 1);
        SafeStrCopy(r.device, unit, sizeof r.device);
        SafeStrCopy(r.name, unit, sizeof r.name);
        SafeStrCopy(r.scu, " ", sizeof r.scu);
        SafeStrCopy(r.swr, " ", sizeof r.swr);
      });
  NB_SetRange(1, 1, KfxConfigRowCount > 0 ? KfxConfigRowCount : 1);
}

void Fill() {
  for (int32_t i = 0; i < KfxConfigRowCount; ++i) {
    const KfxConfigRow& r = KfxConfigRows[i];
    List_SetCell(1, 0, i, r.no);
    List_SetCell(1, 1, i, r.device);
    List_SetCell(1, 2, i, r.name);
    List_SetCell(1, 3, i, r.scu);
    List_SetCell(1, 4, i, r.swr);
  }
  List_SetRowCount(1, KfxConfigRowCount);
  List_Refresh(1);
}

void LightButtons() {
  if (g_current < 0 || g_current >= KfxConfigRowCount) return;
  const KfxConfigRow& r = KfxConfigRows[g_current];
  if (OneOf(r.scu, {"SCU1", "SCU2", "SCU3", "SCU4"})) Local_PostF(KFX_CONFIG_LOCAL "@SCU Select#%s", r.scu);
  if (OneOf(r.swr, {"SWR1", "SWR2"})) Local_PostF(KFX_CONFIG_LOCAL "@SWR Select#%s", r.swr);
}

void SelectRow(int32_t row) {
  g_current = row >= 0 && row < KfxConfigRowCount ? row : 0;
  List_SetCurrentRow(1, g_current);
  NB_SetVar(1, g_current + 1);
  LightButtons();
}

int32_t RowOf(const char* unit) {
  for (int32_t i = 0; i < KfxConfigRowCount && i < KFX_UNITS; ++i)
    if (std::strcmp(KfxConfigRows[i].device, unit) == 0) return i;
  return -1;
}

void OnValue(const char* path, const char* value) {
  const char* unit = nullptr;
  const bool scu = listener::HasPrefix(path, KFX_CONFIG "@SCU Select@", &unit);
  if (!scu && !listener::HasPrefix(path, KFX_CONFIG "@SWR Select@", &unit)) return;
  const int32_t row = RowOf(unit);
  if (row < 0) return;
  KfxConfigRow& r = KfxConfigRows[row];
  if (scu && OneOf(value, {"SCU1", "SCU2", "SCU3", "SCU4"})) SafeStrCopy(r.scu, value, sizeof r.scu);
  else if (!scu && OneOf(value, {"SWR1", "SWR2"})) SafeStrCopy(r.swr, value, sizeof r.swr);
  else return;
  Fill();
  LightButtons();
}

int32_t OnNameEntered(intptr_t text) {
  if (g_current < 0 || g_current >= KfxConfigRowCount) return 0;
  SafeStrCopy(KfxConfigRows[g_current].name, reinterpret_cast<const char*>(text), KFX_NAME_MAX + 1);
  Fill();
  return 0;
}

void OnButton(const char* path, const char* value) {
  if (KfxConfigRowCount < 1 || g_current < 0 || g_current >= KfxConfigRowCount) return;
  const KfxConfigRow& r = KfxConfigRows[g_current];
  if (std::strcmp(path, KFX_CONFIG_LOCAL "@SCU Select") == 0) {
    if (std::strncmp(value, "SCU", 3) == 0)
      Net_SendCommandF("put " KFX_CONFIG "@SCU Select@%s#%s", r.device, value);
  } else if (std::strcmp(path, KFX_CONFIG_LOCAL "@SWR Select") == 0) {
    if (std::strncmp(value, "SWR", 3) == 0)
      Net_SendCommandF("put " KFX_CONFIG "@SWR Select@%s#%s", r.device, value);
  } else if (std::strcmp(path, KFX_CONFIG_LOCAL "@Name@Set") == 0) {
    Box_Open(BOX_KEYBOARD, "Name", BoxArg(r.name), BoxArg(OnNameEntered), KFX_NAME_MAX, 0);
  } else if (std::strcmp(path, KFX_CONFIG_LOCAL "@Name@Clear") == 0) {
    SafeStrCopy(KfxConfigRows[g_current].name, r.device, sizeof r.name);
    Fill();
  }
}

}  // namespace

int32_t Kfx_ListedCount() {
  int32_t count = ActiveKfxCount < KFX_UNITS ? ActiveKfxCount : KFX_UNITS;
  if (count < 0) count = 0;
  for (int32_t i = 0; i < count; ++i)
    if (!ActiveKfx[i]) return i;
  return count;
}

const char* KfxConfig_NameOf(const char* unit) {
  const int32_t row = RowOf(unit);
  return row >= 0 ? KfxConfigRows[row].name : unit;
}

const ButtonRecord KfxConfigButtons[] = {
    BT_GridButton(17, 17, BT_SELECT, "SCU1", "SCU Select", {{KFX_CONFIG_LOCAL "@SCU Select#SCU1"}}),
    BT_GridButton(18, 18, BT_SELECT, "SCU2", "SCU Select", {{KFX_CONFIG_LOCAL "@SCU Select#SCU2"}}),
    BT_GridButton(19, 19, BT_SELECT, "SCU3", "SCU Select", {{KFX_CONFIG_LOCAL "@SCU Select#SCU3"}}),
    BT_GridButton(20, 20, BT_SELECT, "SCU4", "SCU Select", {{KFX_CONFIG_LOCAL "@SCU Select#SCU4"}}),
    BT_GridButton(21, 21, BT_JUMP_KEY, "Set", "Name", {{KFX_CONFIG_LOCAL "@Name@Set#*"}}),
    BT_GridButton(22, 22, BT_MOMENTARY, "Clear", "Name", {{KFX_CONFIG_LOCAL "@Name@Clear"}}),
    BT_GridButton(33, 33, BT_SELECT, "SWR1", "SWR Select", {{KFX_CONFIG_LOCAL "@SWR Select#SWR1"}}),
    BT_GridButton(34, 34, BT_SELECT, "SWR2", "SWR Select", {{KFX_CONFIG_LOCAL "@SWR Select#SWR2"}}),
    {},
};
const ListRecord KfxConfigLists[] = {
    {1, 5, 4, 100, 76, {"No", "Device", "Name", "SCU", "SWR"}, {30, 80, 180, 70, 70}, {1, LIST_SEPARATOR_NONE}, 0,
     1, 0, 76, 185, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord KfxConfigKnobs[] = {
    {1, "No", 16, 1, KFX_UNITS, "Panel@Common@Knob0", 5},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair KfxConfigPair = {KfxConfigPage_Proc, KfxConfigPage_Init};

int32_t KfxConfigPage_Init(int32_t on) {
  if (!on) return 1;  // the items are only read
  for (const char* unit : kUnits) Net_SendCommandF("read " KFX_CONFIG "@SCU Select@%s", unit);
  for (const char* unit : kUnits) Net_SendCommandF("read " KFX_CONFIG "@SWR Select@%s", unit);
  BuildRows();
  Fill();
  if (g_current >= KfxConfigRowCount) g_current = 0;
  SelectRow(g_current);
  if (SetupLock_PageLocked()) SwButtons_Inhibit({17, 18, 19, 20, 21, 22, 33, 34});
  return 0;
}

int32_t KfxConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL:
      if (a == 1) SelectRow(v);
      break;
    case LMSG_KNOBVAR:
      if (a == 1) SelectRow(v >= 1 && v <= KfxConfigRowCount ? v - 1 : 0);
      break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a), listener::ItemValue(b)); break;
    default: break;
  }
  return 0;
}
