// The engineering menu: log extension, panel operation log, detail info and maintenance commands.
#pragma once
#include <cstdint>

extern int32_t SYS_DetailInfoFullDisp;  // 1 while "Detail Info Full Disp" is on (0 at start)
