// The RTR Mode Setting page: the router destination, source table, inhibit and SS Enable state of
// each of the panel's 128 destination buttons.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_panel/aux_assign.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

namespace {

#define RTR_LOCAL "LOCAL@" PNL_RTR_MODE

struct DestButton {
  char number[4];
  char name[AUX_NAME_TEXT];
  char table[4];
  char ss[8];  // "Enbl" or "Dsbl"
  int32_t name_index;  // 0-based, -1 none
  bool inhibit;
};
DestButton g_dest[RTR_DESTINATIONS];
AuxName g_name_entries[RTR_NAMES];
AuxNameList g_names = {g_name_entries, RTR_NAMES, 0};
int32_t g_current = 0, g_name_row = 0, g_table = 0;
bool g_table_knob = true;

constexpr KnobRecord kTableKnob = {3, "Source\nTable", 16, 1, RTR_TABLES, "Panel@Common@Knob2", 5};

bool Tabled(int32_t d) { return d < RTR_TABLED_DESTINATIONS; }

// A released row of a destination button without a source table keeps its greyed Table cell.
void ShowRowLook(int32_t d) {
  if (g_dest[d].inhibit) {
    List_SetRowAttr(1, d, 1);
  } else if (Tabled(d)) {
    List_SetRowAttr(1, d, 0);
  }
}

void PostInhibit() { Local_PostF(RTR_LOCAL "@Inhibit#%s", BoolString(g_dest[g_current].inhibit)); }
void PostSsEnable() {
  Local_PostF(RTR_LOCAL "@SS Enable#%s", BoolString(std::strcmp(g_dest[g_current].ss, "Enbl") == 0));
}

void SelectDest(int32_t d) {
  g_current = d;
  if (!Tabled(d)) {
    SwButtons_Inhibit({34, 35});
    if (g_table_knob) {
      NB_PopTable();
      g_table_knob = false;
    }
  } else if (!EngSetup_PageLocked()) {
    SwButtons_Inhibit({34, 35}, 0);
    if (!g_table_knob) {
      NB_PushTable(&kTableKnob);
      g_table_knob = true;
      NB_SetVar(3, g_table + 1);
    }
  }
  PostInhibit();
  PostSsEnable();
}

// A value of a destination button and the fields after it, exactly `fields` of them: the 0-based
// button, or -1.
template <size_t N>
int32_t DestOf(const char* value, char (&buffer)[N], char** f, int32_t fields) {
  int32_t d = 0;
  if (!listener::SplitExactly(value, buffer, f, fields) || !Num_Read("RTR Mode destination", f[0], 1, RTR_DESTINATIONS, &d))
    return -1;
  return d - 1;
}

void OnName(const char* value) {
  const int32_t i = AuxNames_Report(g_names, value, 2, 2);
  if (i < 0) return;
  for (int32_t d = 0; d < RTR_DESTINATIONS; ++d) {
    if (g_dest[d].name_index != i) continue;
    SafeStrCopy(g_dest[d].name, g_name_entries[i].name, AUX_NAME_TEXT);
    List_SetCell(1, 1, d, g_dest[d].name);
    ShowRowLook(d);
  }
  List_Refresh(1);
}

void OnValue(const char* path, const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[3];
  if (sw::Equals(path, PNL_RTR_MODE "@List")) {
    OnName(value);
  } else if (sw::Equals(path, PNL_RTR_MODE "@Assign")) {
    const int32_t d = DestOf(value, buffer, f, 3);
    int32_t n = 0;
    if (d < 0 || !Num_Read("RTR Mode name number", f[1], 1, RTR_NAMES, &n)) return;
    DestButton& row = g_dest[d];
    row.name_index = n - 1;
    SafeStrCopy(row.name, n - 1 < g_names.count ? g_name_entries[n - 1].name : "", AUX_NAME_TEXT);
    row.inhibit = std::strcmp(f[2], "true") == 0;
    ShowRowLook(d);
    List_SetCell(1, 1, d, row.name);
    List_Refresh(1);
    if (List_IsRowSelected(1, d)) PostInhibit();
  } else if (sw::Equals(path, PNL_RTR_MODE "@TableSet")) {
    const int32_t d = DestOf(value, buffer, f, 2);
    int32_t t = 0;
    if (d < 0 || !Num_Read("RTR Mode source table", f[1], 1, RTR_TABLES, &t)) return;
    std::snprintf(g_dest[d].table, sizeof g_dest[d].table, "%d", t);
    List_SetCell(1, 2, d, g_dest[d].table);
    List_Refresh(1);
  } else if (sw::Equals(path, PNL_RTR_MODE "@SS Enable")) {
    const int32_t d = DestOf(value, buffer, f, 2);
    if (d < 0) return;
    SafeStrCopy(g_dest[d].ss, std::strcmp(f[1], "true") == 0 ? "Enbl" : "Dsbl", sizeof g_dest[d].ss);
    List_SetCell(1, 3, d, g_dest[d].ss);
    List_Refresh(1);
    if (List_IsRowSelected(1, d)) {
      Local_PostF(RTR_LOCAL "@SS Enable#%s", BoolString(std::strcmp(g_dest[d].ss, "Enbl") == 0));
    }
  }
}

void OnButton(const char* path) {
  const int32_t d = List_GetFirstSelectedRow(1);
  if (d < 0 || d >= RTR_DESTINATIONS) return;
  const DestButton& row = g_dest[d];
  if (sw::Equals(path, RTR_LOCAL "@Set")) {
    const int32_t n = List_GetFirstSelectedRow(2);
    if (n < 0 || n >= g_names.count) return;
    // The inhibit state goes out unchanged.
    Net_SendCommandF("put " PNL_RTR_MODE "@Assign#%d,%d,%s", d + 1, n + 1, BoolString(row.inhibit));
  } else if (sw::Equals(path, RTR_LOCAL "@Inhibit")) {
    Net_SendCommandF("put " PNL_RTR_MODE "@Assign#%d,%d,%s", d + 1, row.name_index + 1, row.inhibit ? "false" : "true");
  } else if (sw::Equals(path, RTR_LOCAL "@TableSet")) {
    Net_SendCommandF("put " PNL_RTR_MODE "@TableSet#%d,%d", d + 1, g_table + 1);
  } else if (sw::Equals(path, RTR_LOCAL "@SS Enable")) {
    Net_SendCommandF("put " PNL_RTR_MODE "@SS Enable#%d,%s", d + 1, std::strcmp(row.ss, "Enbl") == 0 ? "false" : "true");
  }
}

void Subscribe(const char* word) {
  for (const char* item : {"@TableSet", "@List", "@Assign", "@SS Enable"})
    Net_SendCommandF("%s " PNL_RTR_MODE "%s", word, item);
}

}  // namespace

const ButtonRecord RtrModeButtons[] = {
    PnlButton(33, BT_MOMENTARY, "Dest\nSet", nullptr, RTR_LOCAL "@Set#*"),
    PnlButton(34, BT_MOMENTARY, "Source\nTable Set", nullptr, RTR_LOCAL "@TableSet#*"),
    PnlButton(35, BT_TOGGLE, "Inhibit", nullptr, RTR_LOCAL "@Inhibit#*"),
    PnlButton(36, BT_TOGGLE, "SS Enable", nullptr, RTR_LOCAL "@SS Enable#*"),
#if SW_ME_COUNT == 5
    PnlButton(49, BT_SELECT, "Hold", "Dest Shift Mode", "~@Dest Shift Mode#Hold"),
    PnlButton(50, BT_SELECT, "Lock", "Dest Shift Mode", "~@Dest Shift Mode#Lock"),
    PnlButton(51, BT_SELECT, "Off", "Dest Shift Mode", "~@Dest Shift Mode#Off"),
    PnlButton(52, BT_JUMP, "Source\nTable\nAssign", nullptr, "#73230002"),
#else
    PnlButton(52, BT_JUMP, "Table\nAssign", nullptr, "#73230003"),
#endif
    PnlButton(53, BT_JUMP, "Level\nButton\nAssign", nullptr, "#73230004"),
    PNL_BUTTONS_END,
};
const ListRecord RtrModeLists[] = {
    {1, 4, 11, 100, 76, {"Dest No", "Destination", "Table", "SS Enable"}, {60, 100, 40, 80},
     {1, 1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 339, 0},
    {2, 2, 11, 488, 76, {"No", "Destination"}, {60, 100}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 339, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord RtrModeKnobs[] = {
    {1, "Dest No", 16, 1, RTR_DESTINATIONS, "Panel@Common@Knob0", 5},
    {2, "No", 16, 1, RTR_NAMES, "Panel@Common@Knob1", 5},
    kTableKnob,
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair RtrModePair = {PanelAuxRtrModeSettingPage_Proc, PanelAuxRtrModeSettingPage_Init};

int32_t PanelAuxRtrModeSettingPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  Subscribe("add");
  for (int32_t d = 0; d < RTR_DESTINATIONS; ++d) {
    DestButton& row = g_dest[d];
    std::snprintf(row.number, sizeof row.number, "%d", d + 1);
    row.name[0] = row.table[0] = row.ss[0] = '\0';
    row.name_index = -1;
    row.inhibit = false;
    List_SetCell(1, 0, d, row.number);
    List_SetCell(1, 1, d, row.name);
    List_SetCell(1, 2, d, row.table);
    List_SetCell(1, 3, d, row.ss);
  }
  g_current = g_name_row = g_table = 0;
  g_names.count = 0;
  g_table_knob = true;
  Blit_SurfaceUpd(444, 190, Graphics_Image(IMG_hidariya));
  if (EngSetup_PageLocked()) {
    SwButtons_Inhibit({33, 34, 35, 36, 49, 50, 51});
    NB_PopTable();
    g_table_knob = false;
  }
  NB_SetVar(1, 1);
  NB_SetVar(2, 1);
  NB_SetVar(3, 1);
  for (int32_t d = RTR_TABLED_DESTINATIONS; d < RTR_DESTINATIONS; ++d) List_SetCellAttr(1, 2, d, 1);
  List_Refresh(1);
  return 0;
}

int32_t PanelAuxRtrModeSettingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 && v >= 0 && v < RTR_DESTINATIONS) {
        NB_SetVar(1, v + 1);
        SelectDest(v);
      } else if (a == 2) {
        NB_SetVar(2, v + 1);
        g_name_row = v;
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && v >= 1 && v <= RTR_DESTINATIONS) {
        List_SetCurrentRow(1, v - 1);
        SelectDest(v - 1);
      } else if (a == 2 && v >= 1 && v <= g_names.count) {
        g_name_row = v - 1;
        List_SetCurrentRow(2, g_name_row);
      } else if (a == 3 && v >= 1 && v <= RTR_TABLES) {
        g_table = v - 1;
      }
      break;
    case LMSG_BTNSEL: OnButton(sw::Text(a)); break;
    default: break;
  }
  return 0;
}
