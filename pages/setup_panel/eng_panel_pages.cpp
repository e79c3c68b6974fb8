// The page records of Engineering Setup > Panel (0x732).
#include "core/page_tables.h"

const PageRecord EngPanelPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
