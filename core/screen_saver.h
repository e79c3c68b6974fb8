// The screen saver: the idle countdown that every input restarts.
#pragma once
#include <cstdint>

// Ends the saver if it shows (then 1) and restarts the idle countdown; 0 when it was not showing.
int32_t ScreenSaverWake();
int32_t ScreenSaver_IsActive();
