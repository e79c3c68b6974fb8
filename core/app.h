// Start-up, the 10 ms pass and the end of the run, split so that tests can step passes.
#pragma once
#include <cstdint>

int App_Main(int argc, char** argv);

// main, in its three parts: InitSystem and the start-up steps (0), one pass of the loop (1 when
// the loop is to end after it), and the end of the run (prints "UsedMemPtr = %d\n", runs the exit
// handlers, returns 0).
int32_t App_Start(int argc, char** argv);
int32_t App_Pass();
int32_t App_End();

// Waits out the rest of the 10 ms pass that began at *mark and marks the next one's beginning;
// the pass's length for its tick (10 ms at least, 5000 ms at the most).
uint32_t App_PacePass(uint32_t* mark);

// Takes the command line into the host, panel id, port text and start page.
int32_t App_ReadCommandLine(int argc, char** argv);

// InitSystem: settings, log, SDL, video mode, drawing kit, unit records, texts and pools. A fatal
// failure prints its message and exits with status 1.
int32_t InitSystem();
void InitSystem_Cleanup();

// Exit handlers run once, in reverse order of registration, by App_Exit and at the end of the run.
void App_AtExit(void (*handler)());
void App_RunExitHandlers();
[[noreturn]] void App_Exit(int status);

// Loop state.
extern uint32_t StartPageRequest;   // start page of the command line, taken first, then 0
extern uint32_t PassCount;          // passes since the start-up phase was (re)started
extern int32_t StartupPhaseActive;  // 1 while the start-up progress pane runs
extern int32_t InitPopupId;         // that pane
extern int32_t PressLatched;        // no press is taken until a pass finds the event queue empty
extern uint32_t LastPressTicks;     // tick count of the last mouse press (chattering filter)
extern int32_t ClockCountdown;      // ms until the next hardware-clock log line
extern int32_t ActiveNotifyPending; // set by CreatePage; the next pass sends "active"
extern int32_t TimelineFirstEntry;  // 1 when the start page is the Key Frame time line, else 2

// The program's version text (from /usr/local/etc/VERSION, "0.00#0" without it): whole, and with
// its build tag cut. Prepared by InitSystem.
extern char SYS_ProgVersionFull[64];
extern char SYS_ProgVersion[64];
// Build date ("Mar.26.2014") and time ("9:54") for the version display and the start log line.
extern char SYS_BuildDate[16];
extern char SYS_BuildTime[16];
// Fills those two from the compiler's date ("Mar  6 2014") and time ("09:54:51") texts; swmenu4
// keeps them as they are.
void App_PrepareBuildTexts(const char* date, const char* time);
// The point of the last mouse press the loop took (drawn by the touch debug displays).
extern int32_t LastTouchX;
extern int32_t LastTouchY;
// Presses dispatched so far: the commands queued between two presses carry one touch number, by
// which the menu-macro recorder groups them into events.
extern int32_t TouchCount;
