// The engineering menu: log extension, panel operation log, detail info and maintenance commands.
#pragma once
#include <cstdint>

struct ButtonRecord;

extern int32_t SYS_DetailInfoFullDisp;  // 1 while "Detail Info Full Disp" is on (0 at start)
extern int32_t SYS_ScreenCapture;       // swmenu4: the "Screen Capture" toggle (0 at start)

// The page's button rows (ended by a row with id 0), for the page record of 0x99990000.
extern const ButtonRecord EngMenu_Buttons[];

// Kind-14 create (no descriptor, no teardown) and handler; swmenu4 has a create of its own.
int32_t EngMenu_Create();
int32_t EngMenu_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

int32_t EngMenu_ConfirmHddFormat();
// The install command's result (the destroy command's after a failed install).
int32_t EngMenu_RunHddFormat();
int32_t EngMenu_Reboot();
