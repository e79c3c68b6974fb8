// Stand-ins for the Engineering Setup page index, the screen saver and the loop's touch point
// until their modules are built.
#include <cstdint>

#include "core/app.h"
#include "core/pages.h"
#include "core/screen_saver.h"
#include "core/standin.h"
#include "core/standin_trace.h"

STANDIN int32_t LockItem_SetAvailable(uint32_t page_id, int32_t available) {
  StandinTrace("LockItem_SetAvailable(%08X,%d)", page_id, available);
  return 0;
}
STANDIN int32_t LockItem_Find(uint32_t page_id) {
  return page_id == StandinModel().lock_item_page ? StandinModel().lock_item_index : -1;
}
STANDIN int32_t LockItem_IsLocked(int32_t index) {
  return index == StandinModel().lock_item_index ? StandinModel().lock_item_locked : 0;
}
STANDIN int32_t SetupLock_IsOn() { return StandinModel().setup_lock_on; }

STANDIN int32_t ScreenSaver_IsActive() { return StandinModel().screen_saver_active; }

STANDIN int32_t LastTouchX = 0;
STANDIN int32_t LastTouchY = 0;
