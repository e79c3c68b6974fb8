// The page records of Engineering Setup > Switcher (0x733).
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

namespace {

constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
constexpr PageComponent Side() { return EngSetup_SideColumn(ENG_SIDE_SWITCHER); }

}  // namespace

const PageRecord EngSwitcherPages[] = {
    {0x73310000, {"Engineering Setup", "Switcher", "Config"},
     {Frame(), Side(), EngSetup_SwitcherTabRow(ENG_SWITCHER_TAB_CONFIG)}},
    {PAGE_TABLE_END, {}, {}},
};
