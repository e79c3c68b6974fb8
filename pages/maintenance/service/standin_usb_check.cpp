// Stand-in for the USB Storage Check page's redraw until that page is built: it draws nothing.
#include <cstdint>

#include "core/standin.h"

STANDIN int32_t UsbCheck_Refresh() { return 0; }
