// The M/E banks' DME wipe pages.
#include "core/page_tables.h"

const PageRecord MeDmeWipePages[] = {
    {PAGE_TABLE_END, {}, {}},
};
