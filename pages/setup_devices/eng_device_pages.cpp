// The page records of Engineering Setup > device interface (0x735).
#include "core/page_tables.h"

const PageRecord EngDevicePages[] = {
    {PAGE_TABLE_END, {}, {}},
};
