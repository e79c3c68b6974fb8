// The screen saver: the idle countdown that every input restarts, and the saver's 17 styles.
#pragma once
#include <cstdint>

// Ends the saver if it shows (then 1) and restarts the idle countdown; 0 when it was not showing.
int32_t ScreenSaverWake();
// Counts the idle time down by elapsed ms and draws the saver once it shows: 0; 1 not allowed on
// this page, switched off or a menu macro plays; 2 a popup box or a pane is open; 3 continuous load.
int32_t ScreenSaverTick(int32_t elapsed);
int32_t ScreenSaver_IsActive();

// The settings the screen-saver setup page keeps.
constexpr int32_t SCREEN_SAVER_TEXTS = 10;
constexpr int32_t SCREEN_SAVER_TEXT_SIZE = 64;  // 63 characters
constexpr int32_t SCREEN_SAVER_DIR_SIZE = 64;
extern int32_t ScreenSaverStyle;      // 0..17, 17 at start
extern int32_t ScreenSaverSpeed;      // fade speed 0..9, an alpha step of 5 x (speed + 1)
extern int32_t ScreenSaverInterval;   // seconds a picture is held, 5 at start
extern char ScreenSaverTexts[SCREEN_SAVER_TEXTS][SCREEN_SAVER_TEXT_SIZE];  // line 1 "QTR-3000"
extern char ScreenSaverPictureDir[SCREEN_SAVER_DIR_SIZE];  // "/mnt/data/SSrc": SSrc_<n>.<ext>
extern int32_t ScreenSaverStartRequest;  // the setup page's preview: the next tick starts the saver

// The placement of styles 10 and 11 is random; tests seed it.
void ScreenSaver_SeedRandom(uint32_t seed);
// Tests: the style state (text lanes, grey levels, colour cycle, slide show) back to its start.
void ScreenSaver_ResetStyles();
