// The page records of the CCR menu area (0x24).
#include "core/page_tables.h"

const PageRecord CcrPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
