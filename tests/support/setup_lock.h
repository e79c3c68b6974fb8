// The setup-operation lock in tests: the lock switched on through the stored lock record and one
// page's lock-list entry marked locked or not (the entry is added when the index has none for that
// page), all put back as they were at the end. Several may be nested (the last made ends first).
#pragma once
#include <cstdint>

#include "core/page_ids.h"
#include "core/pages.h"
#include "core/setup_index.h"

class ScopedSetupLock {
 public:
  explicit ScopedSetupLock(uint32_t page_id, bool locked = true)
      : lock_on_(SetupLockData.lock_on), count_(SYS_LockItemCount), current_(CurrentLockItemIndex) {
    index_ = LockItem_Find(page_id);
    if (index_ < 0 && SYS_LockItemCount < LOCK_ITEMS_MAX) {
      index_ = SYS_LockItemCount++;
      LockItems[index_] = LockItem{page_id, "", "", 0, 1};
    }
    if (index_ >= 0) saved_ = LockItems[index_];
    SetupLockData.lock_on = 1;
    SetLocked(locked);
  }
  ~ScopedSetupLock() {
    if (index_ >= 0) LockItems[index_] = saved_;
    SYS_LockItemCount = count_;
    SetupLockData.lock_on = lock_on_;
    CurrentLockItemIndex = current_;
  }
  ScopedSetupLock(const ScopedSetupLock&) = delete;
  ScopedSetupLock& operator=(const ScopedSetupLock&) = delete;

  void SetLocked(bool locked) {
    if (index_ >= 0) LockItems[index_].locked = locked ? 1 : 0;
  }

 private:
  uint32_t lock_on_;
  int32_t count_;
  int32_t current_;
  int32_t index_ = -1;
  LockItem saved_{};
};
