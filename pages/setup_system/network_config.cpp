// The Network Config page: its lists and buttons, the network table from the server, Auto Config,
// Define, and the file server (swmenu5) or the Group ID (swmenu4).
#include "pages/setup_system/network_config.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/storage.h"
#include "core/text.h"
#include "core/version_requests.h"
#include "kit/boxes.h"
#include "pages/setup_system/eng_setup.h"

NetworkDeviceRow NetworkDevices[NETWORK_DEVICES];

#if SW_ME_COUNT == 4
const ListRecord NetworkConfigLists[] = {
    {1, 1, 11, 180, 76, {"Device Name"}, {120}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 339, 0},
    {2, 1, 1, 100, 76, {"Group ID"}, {70}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 76, 120, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord NetworkConfigButtons[] = {
    EngSetup_Button(33, "Group ID", nullptr, BT_JUMP_10KEY, 112, 360, "LOCAL@Engineering Setup@System@Network Config@Group ID#*"),
    EngSetup_Button(34, "Auto\nConfig", nullptr, BT_MOMENTARY, 210, 360, "LOCAL@Engineering Setup@System@Network Config@Auto Config#*"),
    EngSetup_Button(38, "Define", nullptr, BT_MOMENTARY, 602, 360, "LOCAL@Engineering Setup@System@Network Config@Define#*"),
    {},
};
#else
const ListRecord NetworkConfigLists[] = {
    {1, 5, 11, 100, 76, {"Device ID", "Name", "Control LAN", "Data LAN", "Periph LAN"}, {130, 120, 100, 100, 100},
     {LIST_SEPARATOR_NONE, 0, 0, 0, 0}, 0, 1, 0, 76, 339, 0},
    {2, 1, 1, 100, 448, {"NFS Server Address"}, {190}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 420, 464, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord NetworkConfigButtons[] = {
    EngSetup_Button(33, "Auto\nConfig", nullptr, BT_MOMENTARY, 112, 360, "LOCAL@Engineering Setup@System@Network Config@Auto Config#*"),
    EngSetup_Button(38, "Define", nullptr, BT_MOMENTARY, 602, 360, "LOCAL@Engineering Setup@System@Network Config@Define#*"),
    EngSetup_Button(51, "NFS\nServer", nullptr, BT_JUMP_KEY, 308, 448, "LOCAL@Engineering Setup@System@Network Config@NFS Server#*"),
    EngSetup_Button(52, "NFS\nMount", nullptr, BT_TOGGLE, 406, 448, "LOCAL@Engineering Setup@System@Network Config@NFS Mount#*"),
    {},
};
#endif

const PageProcPair NetworkConfigPair = {SystemNetworkConfigPage_Proc, SystemNetworkConfigPage_Init};

namespace {

constexpr int32_t kLogCategory = 10;
constexpr uint32_t kNetworkConfigPage = 0x73110000;
constexpr const char* kListItem = "Engineering Setup@System@Network Config@List";
constexpr const char* kNfsServerItem = "Info@System Setup Data@NFS Server";
constexpr const char* kAutoConfigItem = "LOCAL@Engineering Setup@System@Network Config@Auto Config";
constexpr const char* kDefineItem = "LOCAL@Engineering Setup@System@Network Config@Define";
constexpr const char* kNfsServerButton = "LOCAL@Engineering Setup@System@Network Config@NFS Server";
constexpr const char* kNfsMountButton = "LOCAL@Engineering Setup@System@Network Config@NFS Mount";
constexpr const char* kGroupIdButton = "LOCAL@Engineering Setup@System@Network Config@Group ID";
constexpr const char* kConfiguring = "Configuring now...";
constexpr const char* kWaitAMoment = "Wait a moment, please.";
constexpr int32_t kAlertIcon = 1, kFatalIcon = 2;
constexpr int32_t kDeviceFields = 5;
constexpr int32_t kAutoConfigPasses = 100;
constexpr uint32_t kAutoConfigPassMs = 200;
constexpr int32_t kDefinePasses = 50;
constexpr uint32_t kDefinePassMs = 98;
constexpr int32_t kServerTypedChars = 16;
constexpr int32_t kBtnDefine = 38, kBtnNfsServer = 51, kBtnNfsMount = 52;
constexpr int32_t kGroupIdMin = 1, kGroupIdMax = 8;
// Greyed on a locked page (swmenu4's Group ID is 33, its Auto Config 34).
constexpr int32_t kLockedButtons[] = {33, 34, kBtnDefine, kBtnNfsServer, kBtnNfsMount};

struct PageState {
  int32_t auto_config_pane;
  int32_t define_pane;
  int32_t group_id_pane;
  int32_t define_done;
  int32_t group_id;
  char group_id_text[4];
};
PageState g_page = {};

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
template <size_t N>
void Copy(char (&dst)[N], const char* src) {
  SafeStrCopy(dst, src ? src : "", N);
}

void ForgetDevices() {
  for (NetworkDeviceRow& row : NetworkDevices) row.device_id[0] = '\0';
}

void SetRowCells(int32_t row) {
  const NetworkDeviceRow& d = NetworkDevices[row];
  if (build::FourMe) {
    List_SetCell(1, 0, row, d.name);
    return;
  }
  List_SetCell(1, 0, row, d.device_id);
  List_SetCell(1, 1, row, d.name);
  List_SetCell(1, 2, row, d.control_lan);
  List_SetCell(1, 3, row, d.data_lan);
  List_SetCell(1, 4, row, d.periph_lan);
}

int32_t OnServerTyped(intptr_t text) { return NetworkConfig_SetServer(reinterpret_cast<const char*>(text)); }

// swmenu4: the Group ID takes effect after a restart.
int32_t OnGroupIdTyped(intptr_t value) {
  const double v = *reinterpret_cast<const double*>(value);
  if (v < kGroupIdMin || v > kGroupIdMax) return 0;
  g_page.group_id = static_cast<int32_t>(v);
  g_page.group_id_pane = OpenConfirmPopup(
      "Group ID", kAlertIcon,
      "The new setting will take effect after restart.\nSelecting No will discard the new setting.\n\nDo you want to "
      "restart the UI software now?");
  return 0;
}

// swmenu4: the operator asks for the Group ID first; the keypad keeps it within 1-8.
void GroupId_Popup() {
  Page_Redraw();
  Box_Open(BOX_NUMPAD, "Group ID", BoxArg("1"), BoxArg("8"), 0, BoxArg(OnGroupIdTyped));
}

void GroupId_Apply() {
  Log(3, kLogCategory, "Set Group ID = %d", g_page.group_id);
  std::snprintf(g_page.group_id_text, sizeof g_page.group_id_text, "%d", g_page.group_id);
  List_SetCell(2, 0, 0, g_page.group_id_text);
  List_Refresh(2);
  RunShellCommand("/sbin/reboot");
}

void OnButton(const char* path) {
  if (Same(path, kAutoConfigItem)) {
    g_page.auto_config_pane = OpenConfirmPopup("Auto Config", kAlertIcon, "Are you sure?");
  } else if (Same(path, kDefineItem)) {
    g_page.define_pane = OpenConfirmPopup(
        "Define", kAlertIcon, "This operation will cause the data to be\noverwritten in the flash memory.\n\nContinue?");
  } else if (build::FourMe && Same(path, kGroupIdButton)) {
    GroupId_Popup();
  } else if (!build::FourMe && Same(path, kNfsServerButton)) {
    Page_Redraw();
    Box_Open(BOX_KEYBOARD, "Server Address", BoxArg(NfsServerAddress), BoxArg(OnServerTyped), kServerTypedChars, 0);
  } else if (!build::FourMe && Same(path, kNfsMountButton)) {
    NetworkConfig_ToggleNfsMount();
  }
}

void OnPaneQuit(intptr_t pane, intptr_t result) {
  if (pane == 0 || result != 1) return;
  if (pane == g_page.auto_config_pane) NetworkConfig_AutoConfig();
  else if (pane == g_page.define_pane) NetworkConfig_Define();
  else if (pane == g_page.group_id_pane) GroupId_Apply();
}

}  // namespace

int32_t NetworkConfig_ParseListValue(const char* value) {
  if (!value) return -1;
  if (Same(value, "KILL")) {
    ForgetDevices();
    List_Clear(1);
    return 1;
  }
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  // Five fields; a further comma stays in the last one.
  char* f[kDeviceFields] = {};
  if (Split_Commas(text, f, kDeviceFields) != kDeviceFields) return -1;
  int32_t row = 0;
  while (row < NETWORK_DEVICES && NetworkDevices[row].device_id[0] != '\0' && !Same(NetworkDevices[row].device_id, f[0]))
    ++row;
  if (row == NETWORK_DEVICES) {
    Log(5, kLogCategory, "Network Config: table full, device [%.15s] not shown", f[0]);
    return 0;
  }
  NetworkDeviceRow& d = NetworkDevices[row];
  Copy(d.device_id, f[0]);
  Copy(d.name, f[1]);
  Copy(d.control_lan, f[2]);
  Copy(d.data_lan, f[3]);
  Copy(d.periph_lan, f[4]);
  SetRowCells(row);
  return 0;
}

int32_t NetworkConfig_Refresh() {
  if (build::FourMe) return 0;
  List_SetCell(2, 0, 0, NfsServerAddress);
  List_Refresh(2);
  Local_Post(NfsMounted ? "LOCAL@Engineering Setup@System@Network Config@NFS Mount#true"
                        : "LOCAL@Engineering Setup@System@Network Config@NFS Mount#false");
  // Grey while mounted; released otherwise, except on a locked page, which keeps it grey.
  BT_SetInhibit(kBtnNfsServer, NfsMounted || EngSetup_PageLocked() ? 1 : 0);
  return 0;
}

int32_t NetworkConfig_AutoConfig() {
  Net_SendCommand("put Engineering Setup@System@Network Config@Network Auto Config#true");
  Net_SendCommand("put Info@Self Diagnosis Notice@PNL#true");
  Net_SendCommand("read Engineering Setup@Switcher@SDI I/F@DME1");
  Net_SendCommand("read Engineering Setup@Switcher@SDI I/F@DME2");
  Box_Open(BOX_PROGRESS, "Auto Config", BoxArg(kConfiguring), 0, 0, 0);
  EngSetup_DrainWithProgress(kAutoConfigPasses, kAutoConfigPassMs, kConfiguring);
  Box_Close();
  // Built again with fresh subscriptions.
  RequestedPageId = kNetworkConfigPage;
  return 0;
}

int32_t NetworkConfig_Define() {
  Net_SendCommand("put Engineering Setup@System@Network Config@Define#true");
  g_page.define_done = 1;
  Box_Open(BOX_PROGRESS, "Define", BoxArg(kWaitAMoment), 0, 0, 0);
  EngSetup_DrainWithProgress(kDefinePasses, kDefinePassMs, kWaitAMoment);
  Box_Close();
  return 0;
}

int32_t NetworkConfig_SetServer(const char* text) {
  char address[NFS_SERVER_SIZE];
  SafeStrCopy(address, text ? text : "", sizeof address);
  // The address reaches the mount commands: only a dotted address or a host name is put.
  if (!Nfs_AddressIsAcceptable(address)) {
    Log(5, kLogCategory, "NFS Server: typed address refused");
    return -1;
  }
  Net_SendCommandF("put Info@System Setup Data@NFS Server#%s", address);
  return 0;
}

int32_t NetworkConfig_ToggleNfsMount() {
  Page_Redraw();
  if (NfsMounted) {
    Nfs_Unmount();
  } else if (Nfs_Mount() != 0) {
    OpenMessagePopup("Error", kFatalIcon, "It failed.\nPlease confirm the server address.");
  }
  NetworkConfig_Refresh();
  return 0;
}

int32_t SystemNetworkConfigPage_Init(int32_t on) {
  if (!on) {
    ForgetDevices();
    // Define may have changed the units: their model codes are read again.
    if (g_page.define_done) ModelCode_RequestAll();
    g_page.define_done = 0;
    return 1;
  }
  // The start-up block has the table subscribed; subscribing again makes the server send it whole.
  Net_SendCommandF("remove %s", kListItem);
  Net_SendCommandF("add %s", kListItem);
  if (!build::FourMe) Net_SendCommandF("read %s", kNfsServerItem);
  if (build::FourMe && g_page.group_id_text[0]) List_SetCell(2, 0, 0, g_page.group_id_text);
  NetworkConfig_Refresh();
  if (EngSetup_PageLocked())
    for (int32_t id : kLockedButtons) BT_SetInhibit(id, 1);
  g_page.define_done = 0;
  return 0;
}

int32_t SystemNetworkConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = reinterpret_cast<const char*>(a);
  switch (code) {
    case MSG_ITEM:
      if (!path) break;
      if (Same(path, kListItem)) NetworkConfig_ParseListValue(reinterpret_cast<const char*>(b));
      else if (Same(path, kNfsServerItem)) NetworkConfig_Refresh();
      break;
    case LMSG_BTNSEL:
      if (path) OnButton(path);
      break;
    case LMSG_PANEQUIT: OnPaneQuit(a, b); break;
    default: break;
  }
  return 0;
}
