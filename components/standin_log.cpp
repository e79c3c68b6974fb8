// Stand-ins for the list widget until it is built.
#include "components/list.h"
#include "core/standin.h"

STANDIN int32_t List_SetCell(int32_t, int32_t, int32_t, const char*) { return 0; }
