// The page records of Engineering Setup > DME (0x734).
#include "core/page_tables.h"

const PageRecord EngDmePages[] = {
    {PAGE_TABLE_END, {}, {}},
};
