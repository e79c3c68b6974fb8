// The page records of the maintenance, error-list and utility pages.
#include "core/page_tables.h"

const PageRecord MaintenancePages[] = {
    {PAGE_TABLE_END, {}, {}},
};
