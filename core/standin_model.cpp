// Stand-ins for the screen saver and the loop's touch point until their modules are built.
#include <cstdint>

#include "core/app.h"
#include "core/screen_saver.h"
#include "core/standin.h"
#include "core/standin_trace.h"

STANDIN int32_t ScreenSaver_IsActive() { return StandinModel().screen_saver_active; }

STANDIN int32_t LastTouchX = 0;
STANDIN int32_t LastTouchY = 0;
