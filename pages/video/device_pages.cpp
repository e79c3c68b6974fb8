// The page records of the Device menu area (0x53).
#include "core/page_tables.h"

const PageRecord DevicePages[] = {
    {PAGE_TABLE_END, {}, {}},
};
