// Start-up, the 10 ms pass and the end of the run, split so that tests can step passes.
#pragma once

int App_Main(int argc, char** argv);

// The program's version text (from /usr/local/etc/VERSION, "0.00#0" without it): whole, and with
// its build tag cut. Prepared by InitSystem.
extern char SYS_ProgVersionFull[64];
extern char SYS_ProgVersion[64];
// The point of the last mouse press the loop took (drawn by the touch debug displays).
extern int32_t LastTouchX;
extern int32_t LastTouchY;
