// The page records of the Status menu area (0x33).
#include "core/page_tables.h"

const PageRecord StatusPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
