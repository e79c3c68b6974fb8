// The page records of the Snapshot menu area (0x63).
#include "core/page_tables.h"

const PageRecord SnapshotPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
