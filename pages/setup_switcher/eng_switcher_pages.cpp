// The page records of Engineering Setup > Switcher (0x733).
#include "core/page_tables.h"

const PageRecord EngSwitcherPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
