// The page records of swmenu4's own pages.
#include "core/page_tables.h"

const PageRecord Build4Pages[] = {
    {PAGE_TABLE_END, {}, {}},
};
