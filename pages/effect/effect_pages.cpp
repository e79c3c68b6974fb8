// The page records of the Effect menu area (0x62).
#include "core/page_tables.h"

const PageRecord EffectPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
