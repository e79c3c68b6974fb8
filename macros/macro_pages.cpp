// The page records of the Macro menu area (0x54).
#include "core/page_tables.h"

const PageRecord MacroPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
