// The System Config page: the whole unit assignment, the operation modes and the setup target, and
// the apply sequence that sends the assignment and waits while the system restarts.
#include "pages/setup_system/system_config.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/command_blocks.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/startup_commands.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/unit_assign.h"

// Shows the whole unit assignment and carries it out. Button presses edit the current panel row's
// operation mode in UnitAssign, send a new setup target at once, or open the confirm box whose Yes
// runs SystemConfig_Apply. That function sends the FM data ports and the panel and switcher rows,
// holds the screen in two waits while answers are polled, sends the operation modes and asks for
// the assignment anew. Its steps depend on their order, since it empties the reported rows that
// the server's answers are to fill. SystemConfig_EnterPage and SystemConfig_SendReads also serve
// the two assign pages.
const ButtonRecord SystemConfigButtons[] = {
    EngSetup_Button(33, "Single\nProc", "Operation Mode", BT_SELECT, 112, 360,
        "LOCAL@Engineering Setup@System@System Config@System Operation Mode#Single Proc"),
    EngSetup_Button(36, "Dual\nSimul", "Operation Mode", BT_SELECT, 210, 360,
        "LOCAL@Engineering Setup@System@System Config@System Operation Mode#Dual Simul"),
    EngSetup_Button(37, "System1", "@Setup Target", BT_TOGGLE, 504, 360,
        "LOCAL@Engineering Setup@System@System Config@Setup Target@System1#*"),
    EngSetup_Button(38, "System2", "@Setup Target", BT_TOGGLE, 602, 360,
        "LOCAL@Engineering Setup@System@System Config@Setup Target@System2#*"),
    EngSetup_Button(49, "Panel\nAssign", nullptr, BT_JUMP, 112, 448, "#73120001"),
    EngSetup_Button(50, "Switcher\nAssign", nullptr, BT_JUMP, 210, 448, "#73120002"),
    EngSetup_Button(53, "Clear", nullptr, BT_MOMENTARY, 504, 448, "LOCAL@Engineering Setup@System@System Config@Clear#*"),
    EngSetup_Button(54, "Execute", nullptr, BT_MOMENTARY, 602, 448,
        "LOCAL@Engineering Setup@System@System Config@Execute#*"),
    {},
};

const PageProcPair SystemConfigPair = {SystemConfigPage_Proc, SystemConfigPage_Init};

namespace {

constexpr uint32_t kPanelAssignPage = 0x73120001;
constexpr uint32_t kSwitcherAssignPage = 0x73120002;
constexpr const char* kModeItem = "LOCAL@Engineering Setup@System@System Config@System Operation Mode";
constexpr const char* kSystem1Item = "LOCAL@Engineering Setup@System@System Config@Setup Target@System1";
constexpr const char* kSystem2Item = "LOCAL@Engineering Setup@System@System Config@Setup Target@System2";
constexpr const char* kClearItem = "LOCAL@Engineering Setup@System@System Config@Clear";
constexpr const char* kExecuteItem = "LOCAL@Engineering Setup@System@System Config@Execute";
constexpr const char* kTitle = "System Config";
constexpr const char* kFmWarning =
    "Please confirm no other client(PNL, System\nManager) is connecting to FM Data Port.\nMultiple access "
    "will cause a serious problem\non Frame Memory transfer.\n\nThis operation will cause the system to\n"
    "reboot.\n\nContinue?";
constexpr const char* kRebootWarning = "This operation will cause the system to\nreboot.\n\nContinue?";
constexpr int32_t kAlertIcon = 1;
constexpr int32_t kBtnSingleProc = 33, kBtnDualSimul = 36, kBtnSystem1 = 37, kBtnSystem2 = 38, kBtnClear = 53,
                  kBtnExecute = 54;

// The apply's wait: 550 passes of 98 ms while the start-up blocks run again, then 100 of 9 ms.
constexpr int32_t kApplyPasses = 550;
constexpr uint32_t kApplyPassMs = 98;
constexpr int32_t kFirstBlockPass = 200, kSecondBlockPass = 400;
constexpr int32_t kSettlePasses = 100;
// The two waits add up to 550 x 98 ms + 100 x 9 ms = 53.9 s + 0.9 s, about 55 s.
constexpr uint32_t kSettlePassMs = 9;

// What the page took at entry; a change of them rebuilds the page.
struct Entry {
  int32_t panel_format;
  int32_t setup_target_model;
  // Not an entry value: the progress popup of a running apply, kept here for ApplyPassSent, and 0
  // otherwise.
  int32_t apply_pane;
};
Entry g_entry = {0, 0, 0};

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

void RefreshModeButtons() {
  // The setup targets open in dual mode alone, with no active switcher and the page unlocked; this
  // is decided again at each refresh.
  const bool targets = DualProcMode == 1 && ActiveSwrCount < 1 && !EngSetup_PageLocked();
  BT_SetInhibit(kBtnSystem1, targets ? 0 : 1);
  BT_SetInhibit(kBtnSystem2, targets ? 0 : 1);
  const int32_t p = UnitAssign.current_panel;
  // This check comes before p is used as an index: without a current panel there is no mode to
  // show.
  if (!UnitAssign_CurrentPanel()) return;
  EngSetup_Deliver(kModeItem, UnitAssign.panel[p].mode, !Same(UnitAssign.panel[p].mode, UnitAssign.panel_reported[p].mode));
}

// Adds inhibits and never lifts one, so it runs at entry after RefreshModeButtons, which leaves
// these two buttons alone. With an active switcher, Single Proc stays open on a large switcher.
void GreyOperationModes() {
  if (ActiveSwrCount >= 1) {
    BT_SetInhibit(kBtnDualSimul, 1);
    if (!UnitAssign.large) BT_SetInhibit(kBtnSingleProc, 1);
  } else if (SetupTargetModelType == 256 || ThreeDMode == 1) {
    BT_SetInhibit(kBtnDualSimul, 1);
  }
}

void SetOperationMode(const char* mode) {
  UnitPanelRow* p = UnitAssign_CurrentPanel();
  if (!p || !mode) return;
  SafeStrCopy(p->mode, mode, sizeof p->mode);
  // The new mode stays in the row until SendOperationModes sends it during an apply.
  PanelAssign_MarkChanges();
  RefreshModeButtons();
}

void ToggleSetupTarget(int32_t bit) {
  // The mask has bit 1 for System1 and bit 2 for System2. From 3, pressing System1 sends 3 ^ 1 =
  // 2; with the mask at 2, pressing System2 gives 0, which is dropped.
  const int32_t mask = SetupTargetMask ^ bit;
  // Neither system: not a setup target the server can take.
  if (mask == 0) return;
  Net_SendCommandF("put Engineering Setup@System@System Config@Setup Target#%d", mask);
}

void RebuildWhenChanged() {
  if (PnlFormat != g_entry.panel_format || SetupTargetModelType != g_entry.setup_target_model ||
      UnitAssign.large != SystemConfig_IsLargeSwitcher())
    RequestedPageId = CurrentPageId;
}

int32_t OnApplyYes(intptr_t) { return SystemConfig_Apply(); }

void OnButton(const char* path, const char* value) {
  if (Same(path, kModeItem)) SetOperationMode(value);
  else if (Same(path, kSystem1Item)) ToggleSetupTarget(1);
  else if (Same(path, kSystem2Item)) ToggleSetupTarget(2);
  else if (Same(path, kClearItem)) {
    SystemConfig_Clear();
    UnitAssign_ShowLists();
    RefreshModeButtons();
  } else if (Same(path, kExecuteItem)) {
    SystemConfig_AskApply();
  }
}

// ---- The apply sequence ----

int32_t SwitcherNumber(const char* name) { return SwrName_Index(name); }

void SendFmDataPorts() {
  // With these texts empty, neither Enable nor -- matches the reported setting until a new value
  // is taken in.
  for (UnitSwitcherRow& r : UnitAssign.swr_reported) r.fm[0] = '\0';
  for (int32_t row = 0; row < UnitAssign_SwitcherRows() && row < UNIT_ASSIGN_SWITCHERS; ++row) {
    const UnitSwitcherRow& s = UnitAssign.swr[row];
    const int32_t n = SwitcherNumber(s.name);
    // A row without a switcher (emptied on Panel Assign) has no data port to set.
    if (n < 1) continue;
    // Despite the item's name the value is 1 for Enable and 0 for any other text: SWR2 with Enable
    // sends ...@SWR2#1,1.
    Net_SendCommandF("put Info@System Setup Data@FM Data Port Disable@SWR%d#%d,1", n, Same(s.fm, "Enable") ? 1 : 0);
  }
}

void SendPanelAssign() {
  for (int32_t row = 0; row < UnitAssign.panel_count; ++row) {
    const UnitPanelRow& p = UnitAssign.panel[row];
    char line[NET_LINE_SIZE];
    std::snprintf(line, sizeof line, "put Engineering Setup@System@System Config@Panel Assign#%d,%d,%d",
                  PnlName_Index(p.name), SwitcherNumber(p.first), SwitcherNumber(p.second));
    // The master text may name several words, so each is looked for by itself: Network and GPI
    // without Tally append ,true,false,true.
    SafeStrCat(line, Contains(p.master, "Network") ? ",true" : ",false", sizeof line);
    SafeStrCat(line, Contains(p.master, "Tally") ? ",true" : ",false", sizeof line);
    SafeStrCat(line, Contains(p.master, "GPI") ? ",true" : ",false", sizeof line);
    Net_SendCommand(line);
  }
}

void SendSwitcherAssign(int32_t rows) {
  // used is indexed by DME number, so it tells which DMEs are assigned, whatever row or slot holds
  // them. With DME1, DME2 and DME3 assigned it holds 1, 2, 3, 0 from index 1: switcher 1 sends
  // #1,1,2,3,0 and switcher 2 sends #2,3,0,1,2.
  int32_t used[UNIT_ASSIGN_DMES + 1] = {};
  for (int32_t row = 0; row < rows && row < UNIT_ASSIGN_SWITCHERS; ++row)
    for (const char* dme : UnitAssign.swr[row].dme) {
      const int32_t n = DmeName_Index(dme);
      if (n >= 1 && n <= UNIT_ASSIGN_DMES) used[n] = n;
    }
  // The switcher number comes from the first panel's first switcher; with no panel it is 0 and the
  // second form is sent.
  const int32_t swr = UnitAssign.panel_count > 0 ? SwitcherNumber(UnitAssign.panel[0].first) : 0;
  // The first switcher lists the DMEs from DME1, any other from DME3.
  if (swr == 1)
    Net_SendCommandF("put Engineering Setup@System@System Config@Switcher Assign#1,%d,%d,%d,%d", used[1], used[2],
                     used[3], used[4]);
  else
    Net_SendCommandF("put Engineering Setup@System@System Config@Switcher Assign#%d,%d,%d,%d,%d", swr, used[3],
                     used[4], used[1], used[2]);
}

void ApplyPassBegins(int32_t, void*) { Page_Redraw(); }

void ApplyPassSent(int32_t pass, void*) {
  // Up to the first block nothing is polled here; after it NetPoll runs on the passes that send no
  // block.
  if (pass == kFirstBlockPass) InitialCommand0();
  else if (pass == kSecondBlockPass) InitialCommand1();
  else if (pass > kFirstBlockPass) NetPoll();
  // pass * 10 / 55 is the percentage of 550 passes: pass 275 gives 50.
  SetPopupProgress(g_entry.apply_pane, pass * 10 / 55, "");
}

void SettlePassBegins(int32_t, void*) { NetPoll(); }

void SendOperationModes() {
  const char* own = ActivePnlCount >= 1 && ActivePnl[0] ? ActivePnl[0]->name : nullptr;
  for (int32_t row = 0; row < UnitAssign.panel_count; ++row) {
    const UnitPanelRow& p = UnitAssign.panel[row];
    // Single Proc goes out as Single Proc 3G for a panel on SWR1 of a large switcher at 1080p; the
    // row keeps its own text.
    const bool three_g = UnitAssign.large && Same(p.first, "SWR1") && Same(p.mode, "Single Proc") &&
                         SwrFormat == FORMAT_1080P;
    Net_SendCommandF("put Engineering Setup@System@System Config@System Operation Mode@%s#%s", p.name,
                     three_g ? "Single Proc 3G" : p.mode);
    // The row whose reported name is that of ActivePnl[0] also sets the target mask: 3, both
    // systems, for a dual mode, else 1, System1 alone.
    if (own && Same(UnitAssign.panel_reported[row].name, own))
      Net_SendCommandF("put Engineering Setup@System@System Config@Setup Target#%d", Contains(p.mode, "Dual") ? 3 : 1);
  }
}

}  // namespace

void SystemConfig_EnterPage(int32_t working_list, bool setup_target) {
  // Taken before the lists are created, because their layout depends on it.
  UnitAssign.large = SystemConfig_IsLargeSwitcher();
  UnitAssign_CreateLists(working_list);
  SystemConfig_SendReads(setup_target);
}

void SystemConfig_SendReads(bool setup_target) {
  Net_SendCommand("read Engineering Setup@System@System Config@Panel Assign");
  Net_SendCommand("read Engineering Setup@System@System Config@Switcher Assign");
  Net_SendCommandF("read Engineering Setup@System@System Config@System Operation Mode@%s", CommandBlock_OwnPanelName());
  if (setup_target) Net_SendCommand("read Engineering Setup@System@System Config@Setup Target");
  Net_SendCommand("read Engineering Setup@System@System Config@S-Bus Remote");
  Net_SendCommand("read Info@System Setup Data@FM Data Port Disable@SWR1");
  Net_SendCommand("read Info@System Setup Data@FM Data Port Disable@SWR2");
}

int32_t SystemConfigPage_Init(int32_t on) {
  // The items stay subscribed by the start-up blocks.
  if (!on) return 1;
  SystemConfig_EnterPage(1, true);
  UnitAssign_KeepCurrentPanel();
  UnitAssign_ShowLists();
  RefreshModeButtons();
  GreyOperationModes();
  g_entry.panel_format = PnlFormat;
  g_entry.setup_target_model = SetupTargetModelType;
  // RefreshModeButtons later touches the inhibits of System1 and System2 alone and tests the lock
  // itself, so locking once at entry holds. The two jump buttons are left open.
  if (EngSetup_PageLocked())
    for (int32_t id : {kBtnSingleProc, kBtnDualSimul, kBtnSystem1, kBtnSystem2, kBtnClear, kBtnExecute})
      BT_SetInhibit(id, 1);
  return 0;
}

int32_t SystemConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* text_a = reinterpret_cast<const char*>(a);
  const char* text_b = reinterpret_cast<const char*>(b);
  switch (code) {
    case MSG_ITEM:
      if (UnitAssign_TakeValue(text_a, text_b, true) == UNIT_VALUE_OPERATION_MODE) RefreshModeButtons();
      // Runs for any item, as the formats may change without a value of the assignment arriving.
      RebuildWhenChanged();
      break;
    case LMSG_BTNSEL:
      if (text_a) OnButton(text_a, text_b);
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < UnitAssign.panel_count) {
        UnitAssign.current_panel = static_cast<int32_t>(b);
        RefreshModeButtons();
      }
      break;
    case LMSG_LISTAREASEL:
      if (a == 1) RequestedPageId = kPanelAssignPage;
      else if (a == 2) RequestedPageId = kSwitcherAssignPage;
      break;
    default: break;
  }
  return 0;
}

int32_t SystemConfig_AskApply() {
  Page_Redraw();
  return Box_Open(BOX_QUESTION, kTitle, kAlertIcon, BoxArg(UnitAssign.fm_enabled ? kFmWarning : kRebootWarning),
                  BoxArg(OnApplyYes), 0);
}

int32_t SystemConfig_Apply() {
  // Runs while the switcher rows still count; swr_count is set to 0 further down.
  SendFmDataPorts();
  Net_SendCommand("put Engineering Setup@System@Network Config@Define#true");
  send_client_command();
  SendPanelAssign();
  if (const UnitPanelRow* p = UnitAssign_CurrentPanel(); p && Contains(p->sbus, "Mode"))
    Net_SendCommandF("put Engineering Setup@System@System Config@S-Bus Remote#%s", p->sbus);

  // The server's answers rebuild the switcher rows.
  const int32_t rows = UnitAssign_SwitcherRows();
  // The count is taken before this clearing and handed to SendSwitcherAssign, which runs after
  // swr_count is 0. UnitAssign.swr, the edited side, is not emptied here, so the sends below still
  // read the operator's choice.
  for (UnitSwitcherRow& r : UnitAssign.swr_reported) {
    r.name[0] = '\0';
    for (char* dme : r.dme) dme[0] = '\0';
  }
  UnitAssign.swr_count = 0;
  UnitAssign.pages_entered = 0;
  SendSwitcherAssign(rows);
  UnitAssign.swr_extra = 0;
  Net_SendCommand("put Engineering Setup@System@System Config@Execute#true");

  // The earlier value is put back after the waits, so a caller that had set the flag keeps it.
  const int32_t popup_disable = GL_InitialReadPopupDisable;
  GL_InitialReadPopupDisable = 1;
  // Opened before the wait, since ApplyPassSent writes its progress to this pane.
  g_entry.apply_pane = OpenProgressPopup(kTitle, "Configuring now...", 0);
  EngSetup_DrainWith({kApplyPasses, kApplyPassMs, false, ApplyPassBegins, ApplyPassSent, nullptr});
  InitialCommand2();
  // Sent after the long wait and the last start-up block, and followed by the short wait, which
  // polls on each pass.
  SendOperationModes();
  EngSetup_DrainWith({kSettlePasses, kSettlePassMs, false, SettlePassBegins, nullptr, nullptr});
  ClosePopup(g_entry.apply_pane);
  g_entry.apply_pane = 0;
  GL_InitialReadPopupDisable = popup_disable;

  Net_SendCommand("read Info@System Setup Data@FM Data Port Disable@SWR1");
  Net_SendCommand("read Info@System Setup Data@FM Data Port Disable@SWR2");
  Net_SendCommand("read Engineering Setup@System@System Config@Panel Assign");
  Net_SendCommand("read Engineering Setup@System@System Config@Switcher Assign");
  Net_SendCommandF("read Engineering Setup@System@System Config@System Operation Mode@%s", CommandBlock_OwnPanelName());
  Net_SendCommand("remove Engineering Setup@System@System Config@S-Bus Remote");
  return 0;
}
