// Stand-ins for the control link until its module is built.
#include <cstdint>

#include "core/control_link.h"
#include "core/standin.h"

STANDIN int32_t Ctl_Send(const char*) { return 0; }
