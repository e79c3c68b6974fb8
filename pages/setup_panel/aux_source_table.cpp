// The RTR source table pages: Source Table Assign (each table's cross-point shift behaviour) and
// Table Assign (each table's router source and inhibit per source button). Tables are 0-based on
// the wire and 1-based on the buttons and in the lists.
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

#define TABLE_LOCAL "LOCAL@" PNL_SOURCE_TABLE

namespace {

// The table of a value and the fields after it, exactly `fields` of them: the table 0..4, or -1.
template <size_t N>
int32_t TableOf(const char* value, char (&buffer)[N], char** f, int32_t fields) {
  int32_t t = 0;
  if (!listener::SplitExactly(value, buffer, f, fields) || !Num_Read("RTR source table", f[0], 0, RTR_TABLES - 1, &t))
    return -1;
  return t;
}

// ---- Source Table Assign ------------------------------------------------------------------------

struct SourceTable {
  char number[4];
  char mode[AUX_NAME_TEXT];    // "Hold", "Lock", "Off"
  char expand[AUX_NAME_TEXT];  // "No Assign", "Key Button"
};
SourceTable g_tables[RTR_TABLES];
int32_t g_table = 0;

void PostShiftMode() {
  const char* mode = g_tables[g_table].mode;
  Local_PostF(TABLE_LOCAL "@Xpt Shift Mode#%s",
              std::strcmp(mode, "Off") == 0 ? "Off" : std::strcmp(mode, "Lock") == 0 ? "Lock" : "Hold");
}
void PostExpand() {
  Local_PostF(TABLE_LOCAL "@Ex Xpt Shift Mode#%s",
              std::strcmp(g_tables[g_table].expand, "Key Button") == 0 ? "Key Button" : "No Assign");
}
void ShowTable() {
  Local_PostF(TABLE_LOCAL "@Table#%d", g_table + 1);
  PostShiftMode();
  PostExpand();
}

void ChooseTable(int32_t t) {
  if (t < 0 || t >= RTR_TABLES) return;
  if (t != g_table) {
    g_table = t;
    ShowTable();
  }
  List_SetCurrentRow(1, g_table);
}

void OnTableValue(const char* path, const char* value) {
  const bool shift = sw::Equals(path, PNL_SOURCE_TABLE "@Xpt Shift Mode");
  if (!shift && !sw::Equals(path, PNL_SOURCE_TABLE "@Ex Xpt Shift Mode")) return;
  char buffer[NET_LINE_SIZE];
  char* f[2];
  const int32_t t = TableOf(value, buffer, f, 2);
  if (t < 0) return;
  char* text = shift ? g_tables[t].mode : g_tables[t].expand;
  SafeStrCopy(text, f[1], AUX_NAME_TEXT);
  List_SetCell(1, shift ? 1 : 2, t, text);
  List_Refresh(1);
  if (t == g_table) shift ? PostShiftMode() : PostExpand();
}

void OnTableButton(const char* path, const char* value) {
  if (sw::Equals(path, TABLE_LOCAL "@Table")) {
    int32_t v = 0;
    if (Num_Read(nullptr, value, 1, RTR_TABLES, &v)) ChooseTable(v - 1);
    return;
  }
  const bool shift = sw::Equals(path, TABLE_LOCAL "@Xpt Shift Mode");
  if (!shift && !sw::Equals(path, TABLE_LOCAL "@Ex Xpt Shift Mode")) return;
  const int32_t t = List_GetFirstSelectedRow(1);
  if (t < 0 || t >= RTR_TABLES) return;
  Net_SendCommandF("put " PNL_SOURCE_TABLE "@%s#%d,%s", shift ? "Xpt Shift Mode" : "Ex Xpt Shift Mode", t, value);
}

// ---- Table Assign -------------------------------------------------------------------------------

struct TableEntry {
  char number[4];
  char name[AUX_NAME_TEXT];
  int32_t name_index;  // 0-based, -1 none
  bool inhibit;
};
TableEntry g_entries[RTR_TABLES][RTR_SOURCES];
AuxName g_name_entries[RTR_NAMES];
AuxNameList g_names = {g_name_entries, RTR_NAMES, 0};
int32_t g_assign_table = 0, g_source_row = 0, g_name_row = 0;

void PostInhibit() {
  Local_PostF(TABLE_LOCAL "@Table Assign@Inhibit#%s", BoolString(g_entries[g_assign_table][g_source_row].inhibit));
}

void ShowEntry(int32_t s) {
  const TableEntry& e = g_entries[g_assign_table][s];
  List_SetCell(1, 0, s, e.number);
  List_SetCell(1, 1, s, e.name);
  List_SetRowAttr(1, s, e.inhibit ? 1 : 0);
}

void ShowAssigned(int32_t t, int32_t s) {
  if (t != g_assign_table) return;
  ShowEntry(s);
  List_Refresh(1);
  if (List_IsRowSelected(1, s)) PostInhibit();
}

void OnName(const char* value) {
  const int32_t i = AuxNames_Report(g_names, value, 2, 2);
  if (i < 0) return;
  for (int32_t t = 0; t < RTR_TABLES; ++t) {
    for (int32_t s = 0; s < RTR_SOURCES; ++s) {
      TableEntry& e = g_entries[t][s];
      if (e.name_index != i) continue;
      SafeStrCopy(e.name, g_name_entries[i].name, AUX_NAME_TEXT);
      if (t == g_assign_table) ShowEntry(s);
    }
  }
  List_Refresh(1);
}

void OnAssignValue(const char* path, const char* value) {
  const bool a_list = sw::Equals(path, PNL_SOURCE_TABLE "@Table Assign@A-List");
  if (!a_list && !sw::Equals(path, PNL_SOURCE_TABLE "@Table Assign@Assign")) return;
  char buffer[NET_LINE_SIZE];
  char* f[4];
  const int32_t t = TableOf(value, buffer, f, 4);
  int32_t s = 0;
  if (t < 0 || !Num_Read("Table Assign source button", f[1], 1, RTR_SOURCES, &s)) return;
  TableEntry& e = g_entries[t][s - 1];
  if (a_list) {
    SafeStrCopy(e.name, f[2], AUX_NAME_TEXT);
    // The name's number follows its first three characters; only 1..1024 name an entry.
    int32_t n = 0;
    e.name_index = std::strlen(f[2]) > 3 && Num_Read("Table Assign A-List name number", f[2] + 3, 1, RTR_NAMES, &n)
                       ? n - 1
                       : -1;
  } else {
    int32_t n = 0;
    if (!Num_Read("Table Assign name number", f[2], 1, RTR_NAMES, &n)) return;
    if (e.name_index != n - 1 || e.name[0] == '\0') {
      e.name_index = n - 1;
      SafeStrCopy(e.name, n - 1 < g_names.count ? g_name_entries[n - 1].name : "", AUX_NAME_TEXT);
    }
  }
  e.inhibit = std::strcmp(f[3], "true") == 0;
  ShowAssigned(t, s - 1);
}

void ShowAssignTable() {
  for (int32_t s = 0; s < RTR_SOURCES; ++s) ShowEntry(s);
  List_Refresh(1);
}

void ChooseAssignTable(int32_t t) {
  if (t < 0 || t >= RTR_TABLES || t == g_assign_table) return;
  g_assign_table = t;
  g_source_row = 0;
  NB_SetVar(1, 1);
  List_SetCurrentRow(1, 0);
  ShowAssignTable();
  Local_PostF(TABLE_LOCAL "@Table Assign@Table#%d", t + 1);
  PostInhibit();
}

void OnAssignButton(const char* path, const char* value) {
  if (sw::Equals(path, TABLE_LOCAL "@Table Assign@Table")) {
    int32_t v = 0;
    if (Num_Read(nullptr, value, 1, RTR_TABLES, &v)) ChooseAssignTable(v - 1);
    return;
  }
  const int32_t s = List_GetFirstSelectedRow(1);
  if (s < 0 || s >= RTR_SOURCES) return;
  const TableEntry& e = g_entries[g_assign_table][s];
  if (sw::Equals(path, TABLE_LOCAL "@Table Assign@Set")) {
    const int32_t n = List_GetFirstSelectedRow(2);
    if (n < 0 || n >= g_names.count) return;
    Net_SendCommandF("put " PNL_SOURCE_TABLE "@Table Assign@Assign#%d,%d,%d,%s", g_assign_table, s + 1, n + 1,
                     BoolString(e.inhibit));
  } else if (sw::Equals(path, TABLE_LOCAL "@Table Assign@Inhibit")) {
    // A source that no name number assigns has nothing the put could keep: nothing is sent.
    if (e.name_index < 0) return;
    Net_SendCommandF("put " PNL_SOURCE_TABLE "@Table Assign@Assign#%d,%d,%d,%s", g_assign_table, s + 1,
                     e.name_index + 1, e.inhibit ? "false" : "true");
  }
}

void SubscribeAssign(const char* word) {
  for (const char* item : {"@A-List", "@List", "@Assign"})
    Net_SendCommandF("%s " PNL_SOURCE_TABLE "@Table Assign%s", word, item);
}

#define TABLE_BUTTON(N, PATH) \
  PnlButton(32 + N, BT_SELECT, "Source\nTable " #N, "Source Table Select", TABLE_LOCAL PATH "@Table#" #N)
#define TABLE_BUTTONS(PATH)                                                                           \
  TABLE_BUTTON(1, PATH), TABLE_BUTTON(2, PATH), TABLE_BUTTON(3, PATH), TABLE_BUTTON(4, PATH), \
      TABLE_BUTTON(5, PATH)

}  // namespace

const ButtonRecord SourceTableAssignButtons[] = {
    TABLE_BUTTONS(""),
    PnlButton(38, BT_JUMP, "Table\nAssign", nullptr, "#73230003"),
#if SW_ME_COUNT == 5
    PnlButton(49, BT_SELECT, "Hold", "Xpt Shift Mode", TABLE_LOCAL "@Xpt Shift Mode#Hold"),
    PnlButton(50, BT_SELECT, "Lock", "Xpt Shift Mode", TABLE_LOCAL "@Xpt Shift Mode#Lock"),
    PnlButton(51, BT_SELECT, "Off", "Xpt Shift Mode", TABLE_LOCAL "@Xpt Shift Mode#Off"),
    PnlButton(52, BT_SELECT, "No Assign", "Expand Xpt Shift Assign", TABLE_LOCAL "@Ex Xpt Shift Mode#No Assign"),
    PnlButton(53, BT_SELECT, "Key\nButton", "Expand Xpt Shift Assign", TABLE_LOCAL "@Ex Xpt Shift Mode#Key Button"),
#endif
    PNL_BUTTONS_END,
};
const ListRecord SourceTableAssignLists[] = {
    {1, 3, 5, 100, 76, {"Source Table No", "Xpt Shift Mode", "Expand Xpt Shift Assign"}, {180, 180, 239},
     {1, 1, LIST_SEPARATOR_NONE}, 0, 1, 1, 76, 254, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SourceTableAssignPair = {EsPnlAuxAssignRtrModeSrcTableAssign_Proc,
                                            EsPnlAuxAssignRtrModeSrcTableAssign_Create};

int32_t EsPnlAuxAssignRtrModeSrcTableAssign_Create(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " PNL_SOURCE_TABLE "@Ex Xpt Shift Mode");
    Net_SendCommand("remove " PNL_SOURCE_TABLE "@Xpt Shift Mode");
    return 1;
  }
  Net_SendCommand("add " PNL_SOURCE_TABLE "@Ex Xpt Shift Mode");
  Net_SendCommand("add " PNL_SOURCE_TABLE "@Xpt Shift Mode");
  for (int32_t t = 0; t < RTR_TABLES; ++t) {
    SourceTable& row = g_tables[t];
    std::snprintf(row.number, sizeof row.number, "%d", t + 1);
    row.mode[0] = row.expand[0] = '\0';
    List_SetCell(1, 0, t, row.number);
    List_SetCell(1, 1, t, row.mode);
    List_SetCell(1, 2, t, row.expand);
  }
  g_table = 0;
  Local_PostF(TABLE_LOCAL "@Table#%d", 1);
  List_SetCurrentRow(1, 0);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 35, 36, 37, 49, 50, 51, 52, 53});
  return 0;
}

int32_t EsPnlAuxAssignRtrModeSrcTableAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnTableValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1) ChooseTable(static_cast<int32_t>(b));
      break;
    case LMSG_BTNSEL: OnTableButton(sw::Text(a), sw::Text(b)); break;
    default: break;
  }
  return 0;
}

const ButtonRecord TableAssignButtons[] = {
    TABLE_BUTTONS("@Table Assign"),
    PnlButton(49, BT_MOMENTARY, "Source\nSet", nullptr, TABLE_LOCAL "@Table Assign@Set#*"),
    PnlButton(50, BT_TOGGLE, "Inhibit", nullptr, TABLE_LOCAL "@Table Assign@Inhibit#*"),
    PNL_BUTTONS_END,
};
const ListRecord TableAssignLists[] = {
    {1, 2, 11, 100, 76, {"Source No", "Source"}, {75, 135}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 339, 0},
    {2, 2, 11, 438, 76, {"No", "Source"}, {75, 135}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 339, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord TableAssignKnobs[] = {
    {1, "Source No", 16, 1, RTR_SOURCES, "Panel@Common@Knob0", 5},
    {2, "No", 16, 1, RTR_NAMES, "Panel@Common@Knob1", 5},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair TableAssignPair = {EsPnlAuxAssignRtrModeSrcTableAssignTableAssign_Proc,
                                      EsPnlAuxAssignRtrModeSrcTableAssignTableAssign_Create};

int32_t EsPnlAuxAssignRtrModeSrcTableAssignTableAssign_Create(int32_t on) {
  if (!on) {
    SubscribeAssign("remove");
    return 1;
  }
  SubscribeAssign("add");
  for (auto& table : g_entries) {
    for (int32_t s = 0; s < RTR_SOURCES; ++s) {
      TableEntry& e = table[s];
      std::snprintf(e.number, sizeof e.number, "%d", s + 1);
      e.name[0] = '\0';
      e.name_index = -1;
      e.inhibit = false;
    }
  }
  g_assign_table = g_source_row = g_name_row = 0;
  g_names.count = 0;
  ShowAssignTable();
  Blit_SurfaceUpd(384, 190, Graphics_Image(IMG_hidariya));
  NB_SetVar(1, 1);
  NB_SetVar(2, 1);
  Local_PostF(TABLE_LOCAL "@Table Assign@Table#%d", 1);
  List_SetCurrentRow(1, 0);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 35, 36, 37, 49, 50});
  return 0;
}

int32_t EsPnlAuxAssignRtrModeSrcTableAssignTableAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t,
                                                            intptr_t) {
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM:
      if (!a) break;
      if (sw::Equals(sw::Text(a), PNL_SOURCE_TABLE "@Table Assign@List")) {
        OnName(sw::Text(b));
      } else {
        OnAssignValue(sw::Text(a), sw::Text(b));
      }
      break;
    case LMSG_LISTSEL:
      if (a == 1 && v >= 0 && v < RTR_SOURCES) {
        NB_SetVar(1, v + 1);
        g_source_row = v;
        PostInhibit();
      } else if (a == 2) {
        NB_SetVar(2, v + 1);
        g_name_row = v;
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && v >= 1 && v <= RTR_SOURCES) {
        g_source_row = v - 1;
        List_SetCurrentRow(1, g_source_row);
        PostInhibit();
      } else if (a == 2 && v >= 1 && v <= RTR_NAMES) {
        g_name_row = v - 1;
        List_SetCurrentRow(2, g_name_row);
      }
      break;
    case LMSG_BTNSEL: OnAssignButton(sw::Text(a), sw::Text(b)); break;
    default: break;
  }
  return 0;
}
