// The page records of the Status menu area (0x33).
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/status/catalogue.h"

// Status > DME Status: the table of the eight DME channels, with the Sub sides while MP2 is
// available (0x33110100) and in the small layout of the single system (0x33110200); the page
// lookup picks the variant.
const PageRecord StatusPages[] = {
    {0x33110000, {"Status", "DME Status"}, {{KIND_FRAME, FRAME_STD, 0}, {KIND_STATUS, DmeStatusPageSet, 0}}},
    {0x33110100, {"Status", "DME Status"}, {{KIND_FRAME, FRAME_STD, 0}, {KIND_STATUS, DmeStatusPageSetSub, 0}}},
    {0x33110200, {"Status", "DME Status"}, {{KIND_FRAME, FRAME_STD, 0}, {KIND_STATUS, DmeStatusPageSetSmall, 0}}},
    {PAGE_TABLE_END, {}, {}},
};
