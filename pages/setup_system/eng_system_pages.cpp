// The page records of Engineering Setup > System (0x731).
#include "components/frame.h"
#include "core/page_tables.h"

const PageRecord EngSystemPages[] = {
    {0x73110000, {"Engineering Setup", "System", "Network Config"}, {{KIND_FRAME, FRAME_STD, 0}}},
    {PAGE_TABLE_END, {}, {}},
};
