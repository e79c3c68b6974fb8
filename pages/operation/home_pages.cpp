// The page records of the Home menu area (0x00).
#include "components/frame.h"
#include "core/page_tables.h"

const PageRecord HomePages[] = {
    {0x00110000, {"Home", "Top Menu List"}, {{KIND_FRAME, FRAME_STD, 0}}},
    {PAGE_TABLE_END, {}, {}},
};
