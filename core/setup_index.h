// The Engineering Setup page index: one lock item per lockable setup page, grouped by setup area,
// and the stored setup-lock record that marks the locked ones.
#pragma once
#include <cstdint>

constexpr int32_t LOCK_ITEMS_MAX = 1024;  // lock items the index holds
constexpr int32_t LOCK_AREAS = 7;         // System, Panel, Switcher, DME, DCU, Router/Tally, KFX
constexpr int32_t LOCK_NUMBER_SIZE = 8;
constexpr int32_t LOCK_TITLE_SIZE = 32;

struct LockItem {
  uint32_t id;                    // page id with bits 8-15 cleared (layout variants share it)
  char number[LOCK_NUMBER_SIZE];  // "7316.8", "7311"
  char title[LOCK_TITLE_SIZE];    // the record's last title part
  uint32_t locked;                // locked by the setup-operation lock
  uint32_t available;             // offered in the lock list
};

struct LockItemGroup {
  int32_t first;
  int32_t count;
};

extern LockItem LockItems[LOCK_ITEMS_MAX];
extern int32_t SYS_LockItemCount;
extern LockItemGroup SYS_LockItemGroups[LOCK_AREAS];

// The whole file "/mnt/data/.setuplock", written and read as it stands.
constexpr const char* SETUP_LOCK_FILE = "/mnt/data/.setuplock";
constexpr int32_t SETUP_LOCK_PASSWORD_SIZE = 20;
constexpr int32_t SETUP_LOCK_IDS = 192;
struct SetupLockRecord {
  char password[SETUP_LOCK_PASSWORD_SIZE];
  uint32_t lock_on;  // 1 while the setup-operation lock is on
  uint32_t count;    // locked pages listed below
  uint32_t ids[SETUP_LOCK_IDS];
};
static_assert(sizeof(SetupLockRecord) == 796, "the setup-lock file is 796 bytes");
extern SetupLockRecord SetupLockData;

// The number of lock items now locked.
int32_t LockItem_CountLocked();
// Lists the locked items' ids in list order into the record and writes the record whole; the
// password is written as it was read. 0, or -1 when the file could not be written.
int32_t SetupLock_Store();
