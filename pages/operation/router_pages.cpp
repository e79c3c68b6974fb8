// The page records of the Router menu area (0x51).
#include "core/page_tables.h"

const PageRecord RouterPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
