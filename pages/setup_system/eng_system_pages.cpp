// The page records of Engineering Setup > System (0x731).
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/setup_system/eng_setup.h"

namespace {

constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
constexpr PageComponent Side() { return EngSetup_SideColumn(ENG_SIDE_SYSTEM); }

}  // namespace

const PageRecord EngSystemPages[] = {
    {0x73110000, {"Engineering Setup", "System", "Network Config"},
     {Frame(), Side(), EngSetup_SystemTabRow(ENG_SYSTEM_TAB_NETWORK_CONFIG)}},
    {PAGE_TABLE_END, {}, {}},
};
