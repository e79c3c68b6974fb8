// The M/E banks' wipe, wipe snapshot, DME wipe snapshot and M/E Snapshot pages.
#include "core/page_tables.h"

const PageRecord MeWipePages[] = {
    {PAGE_TABLE_END, {}, {}},
};
