// The Panel Assign page: the current panel row's switchers, tally master and S-Bus remote mode;
// choosing switchers also reshapes the switcher rows. Nothing is sent here.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/button_procs.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/command_blocks.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/system_config.h"
#include "pages/setup_system/unit_assign.h"

namespace {
// The S-Bus keys keep their "Undecided" mark while greyed: a mode chosen on the tally master stays
// visible when another panel row is current.
constexpr ButtonRecord SBusButton(int32_t id, const char* label, int32_t x0, const char* item) {
  ButtonRecord r = EngSetup_Button(id, label, "S-Bus Remote Sw'er Status", BT_SELECT, x0, 448, item);
  r.procs = {BT_DefaultPress, BT_DrawToggleUndecided, BT_DefaultUpdate};
  return r;
}
}  // namespace

const ButtonRecord PanelAssignButtons[] = {
    EngSetup_Button(33, "SWR1", "1st Switcher", BT_SELECT, 112, 360,
        "LOCAL@Engineering Setup@System@System Config@Panel Assign@1st Switcher#SWR1"),
    EngSetup_Button(34, "SWR2", "1st Switcher", BT_SELECT, 210, 360,
        "LOCAL@Engineering Setup@System@System Config@Panel Assign@1st Switcher#SWR2"),
    EngSetup_Button(36, "Tally\nMaster", nullptr, BT_TOGGLE, 406, 360,
        "LOCAL@Engineering Setup@System@System Config@Panel Assign@Tally Master#*"),
    EngSetup_Button(49, "SWR1", "2nd Switcher", BT_SELECT, 112, 448,
        "LOCAL@Engineering Setup@System@System Config@Panel Assign@2nd Switcher#SWR1"),
    EngSetup_Button(50, "SWR2", "2nd Switcher", BT_SELECT, 210, 448,
        "LOCAL@Engineering Setup@System@System Config@Panel Assign@2nd Switcher#SWR2"),
    SBusButton(51, "Mode1", 308, "LOCAL@Engineering Setup@System@System Config@Panel Assign@SBusRemote#Mode1"),
    SBusButton(52, "Mode2", 406, "LOCAL@Engineering Setup@System@System Config@Panel Assign@SBusRemote#Mode2"),
    {},
};

const PageProcPair PanelAssignPair = {SystemConfigPanelAssignPage_Proc, SystemConfigPanelAssignPage_Init};

namespace {

constexpr uint32_t kSwitcherAssignPage = 0x73120002;
constexpr const char* kFirstItem = "LOCAL@Engineering Setup@System@System Config@Panel Assign@1st Switcher";
constexpr const char* kSecondItem = "LOCAL@Engineering Setup@System@System Config@Panel Assign@2nd Switcher";
constexpr const char* kTallyItem = "LOCAL@Engineering Setup@System@System Config@Panel Assign@Tally Master";
constexpr const char* kSBusItem = "LOCAL@Engineering Setup@System@System Config@Panel Assign@SBusRemote";
constexpr const char* kNone = "--";
constexpr const char* kTally = "Tally";
constexpr int32_t kFatalIcon = 2;
constexpr int32_t kBtnFirst1 = 33, kBtnFirst2 = 34, kBtnTally = 36, kBtnSecond1 = 49, kBtnSecond2 = 50,
                  kBtnMode1 = 51, kBtnMode2 = 52;

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
template <size_t N>
void Copy(char (&dst)[N], const char* src) {
  SafeStrCopy(dst, src ? src : "", N);
}

const UnitPanelRow& Reported() { return UnitAssign.panel_reported[UnitAssign.current_panel]; }


// A switcher row the server does not know yet: no DMEs, the data port as its word says.
UnitSwitcherRow NewSwitcherRow(const char* name) {
  UnitSwitcherRow r = {};
  Copy(r.name, name);
  for (char* dme : r.dme) SafeStrCopy(dme, kNone, UNIT_ASSIGN_TEXT);
  Copy(r.fm, UnitAssign_FmDataPortText(name));
  return r;
}
const char* OtherSwitcher(const char* name) { return Same(name, "SWR1") ? "SWR2" : "SWR1"; }

void AfterEdit() {
  PanelAssign_MarkChanges();
  SwitcherAssign_MarkChanges();
  PanelAssign_RefreshButtons();
}

void Grey() {
  const int32_t own = OwnPanelNumber >= 0 && OwnPanelNumber < ASSIGN_ROWS ? OwnPanelNumber : 0;
  if (UnitAssign.large && Swr_HasFunction31()) {
    BT_SetInhibit(kBtnFirst2, 1);
    BT_SetInhibit(kBtnSecond1, 1);
    if (PanelAssign[own].main == 1) BT_SetInhibit(kBtnFirst1, 1);
    if (PanelAssign[own].second == 0) BT_SetInhibit(kBtnSecond2, 1);
  } else if (!UnitAssign.large && Swr_HasFourDmeChannels()) {
    for (int32_t id : {kBtnFirst1, kBtnFirst2, kBtnSecond1, kBtnSecond2}) BT_SetInhibit(id, 1);
  }
  if (EngSetup_PageLocked())
    for (int32_t id : {kBtnFirst1, kBtnFirst2, kBtnTally, kBtnSecond1, kBtnSecond2, kBtnMode1, kBtnMode2})
      BT_SetInhibit(id, 1);
}

void OnButton(const char* path, const char* value) {
  if (Same(path, kFirstItem)) PanelAssign_SetFirstSwitcher(value);
  else if (Same(path, kSecondItem)) PanelAssign_SetSecondSwitcher(value);
  else if (Same(path, kTallyItem)) PanelAssign_CheckTallyMaster(kTally);
  else if (Same(path, kSBusItem)) PanelAssign_SetSBusRemote(value);
}

}  // namespace

int32_t PanelAssign_RefreshButtons() {
  UnitPanelRow* p = UnitAssign_CurrentPanel();
  if (!p) return 1;
  const UnitPanelRow& r = Reported();
  EngSetup_Deliver(kFirstItem, p->first, !Same(p->first, r.first));
  EngSetup_Deliver(kSecondItem, p->second, !Same(p->second, r.second));
  // Only the tally master sets the S-Bus remote mode.
  const bool master = std::strstr(p->master, kTally) != nullptr;
  const int32_t grey = master && !EngSetup_PageLocked() ? 0 : 1;
  BT_SetInhibit(kBtnMode1, grey);
  BT_SetInhibit(kBtnMode2, grey);
  EngSetup_Deliver(kTallyItem, master ? "true" : "false", !Same(p->master, r.master));
  return 0;
}

int32_t PanelAssign_RefreshSBusButton() {
  UnitPanelRow* p = UnitAssign_CurrentPanel();
  if (!p) return 1;
  EngSetup_Deliver(kSBusItem, p->sbus, !Same(p->sbus, Reported().sbus));
  return 0;
}

int32_t PanelAssign_SetFirstSwitcher(const char* v) {
  UnitPanelRow* p = UnitAssign_CurrentPanel();
  if (!p || !v) return 1;
  if (Same(v, p->first)) return 0;
  UnitSwitcherRow& s0 = UnitAssign.swr[0];
  if (Same(v, p->second)) {
    Copy(p->second, p->first);
  } else if (UnitAssign.swr_count == 1) {
    s0 = Same(v, UnitAssign.swr_reported[0].name) ? UnitAssign.swr_reported[0] : NewSwitcherRow(v);
  } else {
    const int32_t found = UnitAssign_ReportedSwitcher(v);
    if (found >= 0) s0 = UnitAssign.swr_reported[found];
  }
  Copy(p->first, v);
  AfterEdit();
  return 0;
}

int32_t PanelAssign_SetSecondSwitcher(const char* v) {
  UnitPanelRow* p = UnitAssign_CurrentPanel();
  if (!p || !v) return 1;
  UnitSwitcherRow& s0 = UnitAssign.swr[0];
  UnitSwitcherRow& s1 = UnitAssign.swr[1];
  const UnitSwitcherRow* reported = UnitAssign.swr_reported;
  const int32_t n = UnitAssign.swr_count;

  if (Same(v, p->second)) {
    // The second switcher goes: its row empties, the first switcher's row is row 0.
    Copy(p->second, kNone);
    if (!Same(s1.name, v)) s0 = s1;
    s1 = UnitSwitcherRow{};
    UnitAssign.swr_extra = 0;
    AfterEdit();
    return 0;
  }
  if (Same(v, p->first)) Copy(p->first, Same(p->second, kNone) ? OtherSwitcher(v) : p->second);

  if (n == 2 && Same(p->second, kNone)) {
    Copy(p->second, v);
    const int32_t i = UnitAssign_ReportedSwitcher(v);
    if (i >= 0) {
      s1 = reported[i];
      if (Same(s1.name, s0.name)) s0 = reported[i == 0 ? 1 : 0];
    }
    // The two switchers never share a DME.
    for (char* dme : s1.dme)
      for (const char* other : s0.dme)
        if (Same(dme, other)) SafeStrCopy(dme, kNone, UNIT_ASSIGN_TEXT);
  } else {
    Copy(p->second, v);
    if (n == 1 && UnitAssign.swr_extra == 0) {
      const bool v_is_r0 = Same(v, reported[0].name), s0_is_v = Same(s0.name, v);
      s1 = v_is_r0 != s0_is_v ? reported[0] : NewSwitcherRow(OtherSwitcher(s0.name));
      UnitAssign.swr_extra = 1;
    } else if (n != 1) {
      if (s1.name[0] == '\0') {
        int32_t take = -1;
        for (int32_t i = 0; i < n && take < 0; ++i)
          if (Same(v, s0.name) ? !Same(reported[i].name, v) : Same(reported[i].name, v)) take = i;
        if (take >= 0) s1 = reported[take];
      }
      if (s1.name[0] != '\0') UnitAssign.swr_extra = 0;
    }
  }
  SystemConfig_FillLists();
  AfterEdit();
  return 0;
}

int32_t PanelAssign_CheckTallyMaster(const char* word) {
  if (!UnitAssign_CurrentPanel() || !word) return 1;
  int32_t t = -1;
  for (int32_t row = 0; row < UnitAssign.panel_count; ++row)
    if (std::strstr(UnitAssign.panel[row].master, word)) t = row;
  if (t == UnitAssign.current_panel) {
    t = -1;
  } else {
    t = UnitAssign.current_panel;
    if (Same(UnitAssign.panel[t].name, "PNL4")) {
      OpenMessagePopup("Refused", kFatalIcon, "PNL4 cannot be set to Tally Master.");
      return 0;
    }
  }
  for (int32_t row = 0; row < UnitAssign.panel_count; ++row) Copy(UnitAssign.panel[row].master, row == t ? kTally : "");
  PanelAssign_MarkChanges();
  PanelAssign_RefreshButtons();
  return 0;
}

int32_t PanelAssign_SetSBusRemote(const char* mode) {
  if (!UnitAssign_CurrentPanel() || !mode) return 1;
  for (int32_t row = 0; row < UnitAssign.panel_count; ++row)
    SafeStrCopy(UnitAssign.panel[row].sbus, mode, UNIT_ASSIGN_SBUS_CHARS + 1);
  PanelAssign_MarkChanges();
  PanelAssign_RefreshSBusButton();
  return 0;
}

int32_t SystemConfigPanelAssignPage_Init(int32_t on) {
  if (!on) return 1;
  SystemConfig_EnterPage(1, false);
  UnitAssign_KeepCurrentPanel();
  UnitAssign_ShowLists();
  PanelAssign_RefreshButtons();
  PanelAssign_RefreshSBusButton();
  UnitAssign.pages_entered = 1;
  Grey();
  return 0;
}

int32_t SystemConfigPanelAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* text_a = reinterpret_cast<const char*>(a);
  const char* text_b = reinterpret_cast<const char*>(b);
  switch (code) {
    case MSG_ITEM: {
      const UnitAssignValue taken = UnitAssign_TakeValue(text_a, text_b, false);
      if (taken == UNIT_VALUE_PANEL_ASSIGN) PanelAssign_RefreshButtons();
      else if (taken == UNIT_VALUE_SBUS_REMOTE) PanelAssign_RefreshSBusButton();
      if (UnitAssign.large != SystemConfig_IsLargeSwitcher()) RequestedPageId = CurrentPageId;
      break;
    }
    case LMSG_BTNSEL:
      if (text_a) OnButton(text_a, text_b);
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < UnitAssign.panel_count) {
        UnitAssign.current_panel = static_cast<int32_t>(b);
        PanelAssign_RefreshButtons();
        PanelAssign_RefreshSBusButton();
      }
      break;
    case LMSG_LISTAREASEL:
      if (a == 2) RequestedPageId = kSwitcherAssignPage;
      break;
    default: break;
  }
  return 0;
}
