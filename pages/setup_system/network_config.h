// Engineering Setup > System > Network Config: the units' LAN addresses, the server's automatic
// network configuration, Define (the configuration into the units' flash memory) and the file
// server (swmenu5); swmenu4 sets the Group ID in place of the file server.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t NETWORK_DEVICES = 64;

// One unit of the network table; in use while its Device ID is not empty (rows fill from the first).
struct NetworkDeviceRow {
  char device_id[16];
  char name[17];
  char control_lan[16];
  char data_lan[16];
  char periph_lan[16];
};
extern NetworkDeviceRow NetworkDevices[NETWORK_DEVICES];

extern const ListRecord NetworkConfigLists[];
extern const ButtonRecord NetworkConfigButtons[];
extern const PageProcPair NetworkConfigPair;
int32_t SystemNetworkConfigPage_Init(int32_t on);
int32_t SystemNetworkConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// A value of "Engineering Setup@System@Network Config@List": 1 for "KILL", 0 taken, -1 malformed.
int32_t NetworkConfig_ParseListValue(const char* value);
// The file-server cell, the NFS Mount lamp and the NFS Server greying.
int32_t NetworkConfig_Refresh();
// The two blocking operations (about 20 s and 5 s), run on the confirm panes' Yes.
int32_t NetworkConfig_AutoConfig();
int32_t NetworkConfig_Define();
// The keyboard's answer: a file-server address the mount may use is put to the server; any other
// is refused with a log line and nothing is sent. 0 sent, -1 refused.
int32_t NetworkConfig_SetServer(const char* text);
int32_t NetworkConfig_ToggleNfsMount();
