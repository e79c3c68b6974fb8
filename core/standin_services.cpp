// Stand-in for the engineering menu's detail-info flag until it is built.
#include <cstdint>

#include "core/engmenu.h"
#include "core/standin.h"

STANDIN int32_t SYS_DetailInfoFullDisp = 0;
