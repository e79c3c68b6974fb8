// The page records of the Color Bkgd menu area (0x22).
#include "core/page_tables.h"

const PageRecord ColorBkgdPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
