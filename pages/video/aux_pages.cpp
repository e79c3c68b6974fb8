// The page records of the Aux/Mon menu area (0x23).
#include "core/page_tables.h"

const PageRecord AuxPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
