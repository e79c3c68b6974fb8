// The page records of the Frame Memory menu area (0x21, 0x25).
#include "core/page_tables.h"

const PageRecord FrameMemoryPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
