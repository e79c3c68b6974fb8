// Stand-in for the All Page Display mode word that the page frame reads, until the maintenance
// pages are built.
#include <cstdint>

#include "core/standin.h"
#include "pages/maintenance/all_page_display.h"
#include "pages/maintenance/diagnosis.h"

STANDIN int32_t AllPageDispMode = 0;
