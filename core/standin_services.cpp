// Stand-ins for the start-up version texts and the engineering menu's detail-info flag until they
// are built.
#include <cstdint>

#include "core/app.h"
#include "core/engmenu.h"
#include "core/standin.h"

STANDIN char SYS_ProgVersionFull[64] = "0.00#0";
STANDIN char SYS_ProgVersion[64] = "0.00";
STANDIN int32_t SYS_DetailInfoFullDisp = 0;
