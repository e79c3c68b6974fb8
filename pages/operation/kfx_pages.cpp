// The page records of the KFX and SP menu area (0x52).
#include "core/page_tables.h"

const PageRecord KfxPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
