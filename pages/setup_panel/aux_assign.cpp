// The Aux Assign page: the bus of each Aux delegation button, chosen from the buses the switcher
// offers; and the name lists the Aux and RTR pages share.
#include "pages/setup_panel/aux_assign.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Keeps two lists in step with what the switcher reports: the delegation buttons with their buses
// in list 1 and the offered buses in list 2. Entering the page resets the bus texts and subscribes
// to three items, whose values PanelAuxAssignPage_Proc hands to OnAssign, OnBus and OnInhibit.
// List and knob events move g_current, the delegation that Set and Inhibit act on. Those two
// buttons only send requests; the stored bus and inhibit flag change when a value is reported. The
// two AuxNames functions work on the list and widget numbers they are given, so other pages can
// use them.
int32_t AuxNames_Add(AuxNameList& list, const char* name) {
  char cut[AUX_NAME_TEXT];
  // The name is cut before the search because the entries hold cut names; an overlong name
  // compared whole would match nothing and be added again at every report.
  SafeStrCopy(cut, name, AUX_NAME_TEXT);
  for (int32_t i = 0; i < list.count; ++i)
    if (std::strcmp(list.entries[i].name, cut) == 0) return i;
  // The search comes first, so a name already present is still found in a full list.
  if (list.count >= list.capacity) return -1;
  AuxName& e = list.entries[list.count];
  std::snprintf(e.number, sizeof e.number, "%d", list.count + 1);
  SafeStrCopy(e.name, cut, AUX_NAME_TEXT);
  // Entries are reused after the count is reset, so the flag of an earlier name must be cleared.
  e.unavailable = false;
  // The index from before the increment is returned: the first name gives 0 and carries the number
  // 1.
  return list.count++;
}

// Returns the row of the name, new or already present. The result is -1 both for "KILL" and for a
// full list, so a caller just stops there. The value must not be null.
int32_t AuxNames_Report(AuxNameList& list, const char* value, int32_t widget, int32_t knob) {
  if (std::strcmp(value, "KILL") == 0) {
    // Only the count is reset; the old entries are overwritten as names arrive.
    list.count = 0;
    List_Clear(widget);
    List_Refresh(widget);
    return -1;
  }
  const int32_t i = AuxNames_Add(list, value);
  if (i < 0) return -1;
  // The index in the list is also the row in the widget, so entries must keep their order.
  List_SetCell(widget, 0, i, list.entries[i].number);
  List_SetCell(widget, 1, i, list.entries[i].name);
  NB_SetRange(knob, 1, list.count);
  List_Refresh(widget);
  return i;
}

namespace {

#define AUX_LOCAL "LOCAL@" PNL_AUX_ASSIGN

struct Delegation {
  // Room for three digits and the terminator, enough for 128.
  char number[4];
  char bus[AUX_NAME_TEXT];
  bool inhibit;  // kept across visits
};
Delegation g_deleg[AUX_DELEGATIONS];
AuxName g_bus_entries[AUX_BUSES];
AuxNameList g_buses = {g_bus_entries, AUX_BUSES, 0};
// Counts from 0. PostInhibit and OnButton index g_deleg with it unchecked, so every write must
// keep it below AUX_DELEGATIONS.
int32_t g_current = 0;

bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

// The 256-type switcher names its utility 1 buses "... UTIL 1"; the panel shows them "... UTIL".
void CutUtility1(char* name) {
  if (SetupTargetModelType != 256) return;
  char* at = std::strstr(name, "UTIL 1");
  // "ME1 UTIL 1" becomes "ME1 UTIL": the text after the digit, here just the terminator, moves
  // over the blank and the digit. The ranges can overlap, hence memmove.
  if (at) std::memmove(at + 4, at + 6, std::strlen(at + 6) + 1);
}

// Whether a bus can be used depends on the switcher type and, for type 1024, on the split mode.
// Other types and modes refuse nothing.
bool Unavailable(const char* name) {
  if (SetupTargetModelType == 256) {
    // "DME UTIL2" has no blank before its digit, so the "UTIL 2" test misses it and it needs its
    // own entry.
    static const char* const kNone[] = {"DME3V", "DME3K", "DME4V", "DME4K", "DME UTIL1", "DME UTIL2"};
    if (Contains(name, "UTIL 2")) return true;
    for (const char* n : kNone)
      if (std::strcmp(name, n) == 0) return true;
  } else if (SetupTargetModelType == 1024) {
    // The exact comparison refuses "ME1 UTIL 2" but leaves "ME1 UTIL 1", while the partial one
    // refuses both ME2 utility buses.
    if (MeSplitMode == 3) return std::strcmp(name, "ME1 UTIL 2") == 0 || Contains(name, "ME2 UTIL");
    if (MeSplitMode == 4)
      return std::strcmp(name, "ME1 UTIL 2") == 0 || std::strcmp(name, "PP UTIL 2") == 0 || Contains(name, "ME2 UTIL") ||
             Contains(name, "ME3 UTIL");
  }
  return false;
}

// "MON1" .. "MON8": monitor buses the panel's Aux row does not take.
bool IsMonitor(const char* name) {
  // The terminator test keeps out longer names such as "MON10".
  return std::strncmp(name, "MON", 3) == 0 && name[3] >= '1' && name[3] <= '8' && name[4] == '\0';
}
// A name of that prefix followed by a number of at least min.
bool NumberedFrom(const char* name, const char* prefix, int32_t min) {
  const size_t n = std::strlen(prefix);
  int32_t number = 0;
  // With prefix "AUX" and min 49, "AUX48" is false and "AUX49" is true. The digit test keeps a
  // name with a letter or nothing after the prefix from reaching Num_Read.
  return std::strncmp(name, prefix, n) == 0 && name[n] >= '0' && name[n] <= '9' &&
         Num_Read(nullptr, name + n, min, INT32_MAX, &number);
}

// Posts the current delegation's flag on the local path of the Inhibit button, so it has to follow
// each change of g_current.
void PostInhibit() { Local_PostF(AUX_LOCAL "@Inhibit#%s", BoolString(g_deleg[g_current].inhibit)); }

void ApplySetAvailability(int32_t entry) {
  // On a locked page the Set button must stay inhibited; without this test, choosing a usable bus
  // would release it.
  if (EngSetup_PageLocked() || entry < 0 || entry >= g_buses.count) return;
  BT_SetInhibit(52, g_bus_entries[entry].unavailable ? 1 : 0);
}

// A value of a delegation button and one field: the button 1..128, or 0.
template <size_t N>
int32_t DelegationOf(const char* value, char (&buffer)[N], char** f) {
  // Buttons count from 1, which leaves 0 free to mean a refused value.
  int32_t n = 0;
  if (!listener::SplitExactly(value, buffer, f, 2) || !Num_Read("Aux Assign delegation", f[0], 1, AUX_DELEGATIONS, &n))
    return 0;
  return n;
}

void OnAssign(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[2];
  const int32_t n = DelegationOf(value, buffer, f);
  if (n == 0) return;
  Delegation& d = g_deleg[n - 1];
  char name[AUX_NAME_TEXT];
  SafeStrCopy(name, f[1], AUX_NAME_TEXT);
  CutUtility1(name);
  // A monitor bus shows as a blank, but the grey below is decided from the full name.
  SafeStrCopy(d.bus, IsMonitor(name) ? " " : name, AUX_NAME_TEXT);
  // A delegation row is grey while its button is inhibited or its bus cannot be used: neither
  // report clears the grey of the other. Each colouring the row alone would lose the bus's grey to
  // the Inhibit values that follow the Assign values at every entry.
  List_SetRowAttr(1, n - 1, Unavailable(name) || d.inhibit ? 1 : 0);
  List_SetCell(1, 1, n - 1, d.bus);
  List_Refresh(1);
}

void OnBus(const char* value) {
  // The filter keeps "AUX48" and "CCR2" but drops "AUX49" and "CCR3". "KILL" passes it and is
  // handled by AuxNames_Report.
  if (value[0] == '\0' || NumberedFrom(value, "AUX", 49) || NumberedFrom(value, "CCR", 3) || IsMonitor(value)) return;
  char name[AUX_NAME_TEXT];
  SafeStrCopy(name, value, AUX_NAME_TEXT);
  // The name is shortened before it is added, so list 2 and the delegation rows show the same
  // text.
  CutUtility1(name);
  const int32_t i = AuxNames_Report(g_buses, name, 2, 2);
  if (i < 0) return;
  AuxName& e = g_bus_entries[i];
  // This is worked out again for a name already listed, so a repeated report picks up a changed
  // split mode.
  e.unavailable = Unavailable(e.name);
  List_SetRowAttr(2, i, e.unavailable ? 1 : 0);
  // The first bus to arrive marks row 0, giving Set a bus to send before the operator chooses one.
  if (g_buses.count == 1) List_SetCurrentRow(2, 0);
}

void OnInhibit(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[2];
  const int32_t n = DelegationOf(value, buffer, f);
  if (n == 0) return;
  Delegation& d = g_deleg[n - 1];
  // Text other than "true" counts as not inhibited.
  d.inhibit = std::strcmp(f[1], "true") == 0;
  List_SetRowAttr(1, n - 1, d.inhibit || Unavailable(d.bus) ? 1 : 0);
  List_Refresh(1);
  // The button shows one delegation, so a report for another row must not change it.
  if (List_IsRowSelected(1, n - 1)) PostInhibit();
}

void OnButton(const char* path) {
  if (sw::Equals(path, AUX_LOCAL "@Set")) {
    const int32_t entry = List_GetFirstSelectedRow(2);
    // An unmarked list, or a marked row past the buses now known, sends nothing.
    if (entry < 0 || entry >= g_buses.count) return;
    const char* name = g_bus_entries[entry].name;
    // This undoes CutUtility1: "PP UTIL" is sent as "PP UTIL 1", the name the switcher uses. The
    // match is exact, so "PP UTIL 2" gets no suffix.
    const bool util1 = SetupTargetModelType == 256 &&
                       (sw::Equals(name, "PP UTIL") || sw::Equals(name, "ME1 UTIL") || sw::Equals(name, "ME2 UTIL") ||
                        sw::Equals(name, "ME3 UTIL"));
    Net_SendCommandF("put " PNL_AUX_ASSIGN "@Assign#%s,%s%s", g_deleg[g_current].number, name, util1 ? " 1" : "");
  } else if (sw::Equals(path, AUX_LOCAL "@Inhibit")) {
    const Delegation& d = g_deleg[g_current];
    // The opposite of the stored flag is requested; g_deleg itself waits for the report.
    Net_SendCommandF("put " PNL_AUX_ASSIGN "@Inhibit#%s,%s", d.number, d.inhibit ? "false" : "true");
  }
}

// Entering and leaving go through the same three items, so each "add" has its "remove".
void Subscribe(const char* word) {
  for (const char* item : {"@Assign", "@Bus", "@Inhibit"}) Net_SendCommandF("%s " PNL_AUX_ASSIGN "%s", word, item);
}

}  // namespace

const ButtonRecord AuxAssignButtons[] = {
    PnlButton(49, BT_SELECT, "Hold", "Shift Mode", "~@Shift Mode#Hold"),
    PnlButton(50, BT_SELECT, "Lock", "Shift Mode", "~@Shift Mode#Lock"),
    PnlButton(51, BT_SELECT, "Off", "Shift Mode", "~@Shift Mode#Off"),
    PnlButton(52, BT_MOMENTARY, "Set", nullptr, AUX_LOCAL "@Set#*"),
    PnlButton(53, BT_TOGGLE, "Inhibit", nullptr, AUX_LOCAL "@Inhibit#*"),
    PnlButton(54, BT_JUMP, "RTR Mode\nSetting", nullptr, "#73230001"),
    PNL_BUTTONS_END,
};
const ButtonRecord RouterRemoteButtons[] = {
    PnlButton(54, BT_JUMP, "RTR Mode\nSetting", nullptr, "#73230001"),
    PNL_BUTTONS_END,
};
const ListRecord AuxAssignLists[] = {
    {1, 2, 15, 100, 76, {"Deleg#", "Bus"}, {60, 150}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 427, 0},
    {2, 2, 15, 438, 76, {"No", "Bus"}, {60, 150}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 427, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Knob 2 starts at 1 to 1 and AuxNames_Report extends it with each new bus.
const KnobRecord AuxAssignKnobs[] = {
    {1, "Deleg No", 16, 1, AUX_DELEGATIONS, "Panel@Common@Knob0", 5},
    {2, "Bus No", 16, 1, 1, "Panel@Common@Knob1", 5},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair AuxAssignPair = {PanelAuxAssignPage_Proc, PanelAuxAssignPage_Init};

int32_t PanelAuxAssignPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  Subscribe("add");
  for (int32_t i = 0; i < AUX_DELEGATIONS; ++i) {
    std::snprintf(g_deleg[i].number, sizeof g_deleg[i].number, "%d", i + 1);
    // The old bus is blanked until its Assign value arrives; the inhibit flag is left as it was.
    g_deleg[i].bus[0] = '\0';
    List_SetCell(1, 0, i, g_deleg[i].number);
    List_SetCell(1, 1, i, g_deleg[i].bus);
  }
  List_Refresh(1);
  g_current = 0;
  g_buses.count = 0;
  Blit_SurfaceUpd(384, 240, Graphics_Image(IMG_hidariya));
  NB_SetVar(1, 1);
  NB_SetVar(2, 1);
  // The jump on button 54 stays usable on a locked page.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51, 52, 53});
  return 0;
}

int32_t PanelAuxAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // For MSG_ITEM b holds a text, so this number has meaning only in the list and knob cases.
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: {
      const char* path = sw::Text(a);
      if (sw::Equals(path, PNL_AUX_ASSIGN "@Assign")) OnAssign(sw::Text(b));
      if (sw::Equals(path, PNL_AUX_ASSIGN "@Bus")) OnBus(sw::Text(b));
      if (sw::Equals(path, PNL_AUX_ASSIGN "@Inhibit")) OnInhibit(sw::Text(b));
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1 && v >= 0 && v < AUX_DELEGATIONS) {
        g_current = v;
        PostInhibit();
        NB_SetVar(1, v + 1);
      } else if (a == 2) {
        // The chosen bus is not stored; OnButton asks list 2 for it when Set is pressed.
        NB_SetVar(2, v + 1);
        ApplySetAvailability(v);
      }
      break;
    case LMSG_KNOBVAR:
      // Knob values count from 1, so 128 selects row 127.
      if (a == 1 && v >= 1 && v <= AUX_DELEGATIONS) {
        g_current = v - 1;
        List_SetCurrentRow(1, g_current);
        PostInhibit();
      } else if (a == 2 && v >= 1 && v <= g_buses.count) {
        List_SetCurrentRow(2, v - 1);
        ApplySetAvailability(v - 1);
      }
      break;
    case LMSG_BTNSEL: OnButton(sw::Text(a)); break;
    default: break;
  }
  return 0;
}
