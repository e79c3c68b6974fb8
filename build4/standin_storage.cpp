// Stand-in for swmenu4's own USB stick search until the four-M/E build pages are built.
#include <cstdint>

#include "core/standin.h"
#include "core/storage.h"

STANDIN int32_t Usb_Auto_Scan() { return 0; }
