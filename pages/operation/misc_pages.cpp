// The page records of the Misc menu area (0x32).
#include "core/page_tables.h"

const PageRecord MiscPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
