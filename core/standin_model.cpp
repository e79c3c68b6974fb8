// Stand-ins for the start-up blocks, the Engineering Setup page index, the screen saver and the
// loop's touch point until their modules are built.
#include <cstdint>

#include "core/app.h"
#include "core/pages.h"
#include "core/screen_saver.h"
#include "core/standin.h"
#include "core/standin_trace.h"
#include "core/startup_commands.h"

STANDIN int32_t InitialCommand0() {
  StandinTrace("InitialCommand0()");
  return 0;
}
STANDIN int32_t InitialCommand1() {
  StandinTrace("InitialCommand1()");
  return 0;
}
STANDIN int32_t InitialCommand2() {
  StandinTrace("InitialCommand2()");
  return 0;
}
STANDIN int32_t InitialCommand_Mp2() {
  StandinTrace("InitialCommand_Mp2()");
  return 0;
}
STANDIN int32_t InitialCommand_ClipEvent() {
  StandinTrace("InitialCommand_ClipEvent()");
  return 0;
}
STANDIN int32_t InitialCommand_ArmTimer() {
  StandinTrace("InitialCommand_ArmTimer()");
  return 0;
}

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
