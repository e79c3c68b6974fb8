// The M/E banks' M/E Misc and Key Assign pages.
#include "core/page_tables.h"

const PageRecord MeMiscPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
