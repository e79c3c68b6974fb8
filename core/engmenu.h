// The engineering menu: log extension, panel operation log, detail info and maintenance commands.
#pragma once
#include <cstdint>

extern int32_t SYS_DetailInfoFullDisp;  // 1 while "Detail Info Full Disp" is on (0 at start)

// Kind-14 create (no descriptor, no teardown) and handler.
int32_t EngMenu_Create();
int32_t EngMenu_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
