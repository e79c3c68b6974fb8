// The page records of the Shotbox menu area (0x64).
#include "core/page_tables.h"

const PageRecord ShotboxPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
