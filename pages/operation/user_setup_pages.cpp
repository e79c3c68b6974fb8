// The page records of the User Setup menu area (0x72).
#include "core/page_tables.h"

const PageRecord UserSetupPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
