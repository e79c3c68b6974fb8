// The page records of the Key Frame menu area (0x61).
#include "core/page_tables.h"

const PageRecord KeyFramePages[] = {
    {PAGE_TABLE_END, {}, {}},
};
