// The page records of the M/E banks and PGM/PST (0x11-0x18, 0x81-0x86).
#include "core/page_tables.h"

const PageRecord MePages[] = {
    {PAGE_TABLE_END, {}, {}},
};
