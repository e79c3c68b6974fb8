// The M/E banks' key, processed-key, key-transition and colour-conversion pages.
#include "core/page_tables.h"

const PageRecord MeKeyPages[] = {
    {PAGE_TABLE_END, {}, {}},
};
