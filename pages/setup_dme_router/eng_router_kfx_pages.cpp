// The page records of Engineering Setup > Router/Tally and KFX (0x736, 0x737).
#include "core/page_tables.h"

const PageRecord EngRouterKfxPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
