// The page records of the Copy/Swap menu area (0x31).
#include "core/page_tables.h"

const PageRecord CopySwapPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
