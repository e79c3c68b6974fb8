// The page records of the Diag menu area (0x74).
#include "core/page_tables.h"

const PageRecord DiagPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
