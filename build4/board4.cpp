// swmenu4's unit-configuration words, its compact-switcher board answers, its key-name lookup, its
// USB import folder pick and its loop hooks.
#include <cstdio>
#include <cstring>

#include "build4/build4.h"
#include "build4/key_flags.h"
#include "build4/unit_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/storage.h"
#include "core/text.h"

int32_t FcConfigWord = 1;
int32_t HznTypeIndex = 0;

// Keys 1, 2, 5 and 6 of every bank have their processed-key pages.
int32_t MeKeyFlagTable[MeKeyFlagBanks][MeKeyFlagKeys] = {
    {1, 1, 0, 0, 1, 1, 0, 0},
    {1, 1, 0, 0, 1, 1, 0, 0},
    {1, 1, 0, 0, 1, 1, 0, 0},
};

const char* const HznTypeNameTable[HZN_TYPE_COUNT] = {"HZN-3890", "HZN-3840", "HZN-9000", "HZN-9073"};
const char* const FcConfigNameTable[FC_CONFIG_COUNT] = {"8 In", "4 In 2 Out"};

namespace {

using listener::ItemPath;
using listener::ItemValue;

constexpr int32_t kLogCategory = 11;
constexpr int32_t kUsbPorts = 9;
constexpr int32_t kCompactType = 2048;

}  // namespace

int32_t HznType_Index(const char* name) {
  for (int32_t i = 0; i < HZN_TYPE_COUNT; ++i)
    if (std::strcmp(name, HznTypeNameTable[i]) == 0) return i;
  return -1;
}

int32_t FcConfig_Index(const char* name) {
  for (int32_t i = 0; i < FC_CONFIG_COUNT; ++i)
    if (std::strcmp(name, FcConfigNameTable[i]) == 0) return i;
  return -1;
}

int32_t UnitConfig_ReadFcConfig(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  if (std::strcmp(ItemPath(a), "Engineering Setup@System@Install@Unit Config@FC Config") != 0) return 0;
  FcConfigWord = ItemValue(b)[0] == '8' ? 0 : 1;
  return 0;
}

int32_t UnitConfig_ReadPanelType(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || a == 0) return 0;
  if (std::strcmp(ItemPath(a), "Engineering Setup@Panel@Operation@HZN Type") != 0) return 0;
  const int32_t index = HznType_Index(ItemValue(b));
  if (index >= 0) HznTypeIndex = index;
  return 0;
}

// Compact switchers answer the output-board question for the first output pair; nothing else has one.
int32_t Board_HasOut(int32_t n) { return SystemType == kCompactType && (n == 0 || n == 1) ? 1 : 0; }

int32_t Board_MeCount() {
  const int32_t flagged = (MeBoardFlags[0] ? 1 : 0) + (MeBoardFlags[1] ? 1 : 0);
  if (SystemType == kCompactType && flagged == 0) return CompactModelFlags[0] ? 1 : 2;
  return flagged;
}

int32_t MeKeyName_ToIndex(const char* bank, const char* key, int32_t* bank_index, int32_t* key_index) {
  static const char* const kBanks[MeKeyFlagBanks] = {"M/E-1", "M/E-2", "PGM/PST"};
  static const char* const kKeys[MeKeyFlagKeys] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  if (bank == nullptr || key == nullptr) return 0;
  for (int32_t b = 0; b < MeKeyFlagBanks; ++b)
    if (std::strcmp(bank, kBanks[b]) == 0 && bank_index) *bank_index = b;
  // The key's number follows its three-letter kind ("Key1", "DSK3"); shorter names match no row.
  const char* number = std::strlen(key) >= 3 ? key + 3 : "";
  for (int32_t k = 0; k < MeKeyFlagKeys; ++k) {
    if (std::strcmp(number, kKeys[k]) == 0) {
      if (key_index) *key_index = k;
    } else if (std::strcmp(key, "DME Wipe") == 0) {
      return -1;
    }
  }
  return 0;
}

// A port answers when the device's df of its mount folder succeeds; the first one becomes the
// import path. df answers for any folder that is there, and the device's shell runner answers
// every line, so the mount folder is looked at too: a port without one is never the import path.
int32_t Usb_Auto_Scan() {
  Log(2, kLogCategory, "Usb_Auto_Scan() start GL_ImportDataPath=%s", GL_ImportDataPath);
  if (UsbAutoScan) {
    for (int32_t port = 0; port < kUsbPorts; ++port) {
      char command[48], mount[32];
      std::snprintf(command, sizeof command, "/bin/df /mnt/usb/usb%d", port);
      std::snprintf(mount, sizeof mount, "/mnt/usb/usb%d", port);
      if (RunShellCommand(command) != 0 || !Dir_Exists(mount)) continue;
      std::snprintf(GL_ImportDataPath, IMPORT_PATH_SIZE, "/mnt/usb/usb%d/", port);
      Net_SendCommandF("put Info@Operation Setup Data@Import Path#%s", GL_ImportDataPath);
      break;
    }
  }
  Log(2, kLogCategory, "Usb_Auto_Scan() end GL_ImportDataPath=%s", GL_ImportDataPath);
  return 0;
}

int32_t Main_TickHook() { return 0; }

uint32_t FontValue(uint32_t value) { return value; }
