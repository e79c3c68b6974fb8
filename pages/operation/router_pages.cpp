// The page records of the Router menu area (0x51): Router Control and Change Xpt.
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/operation/router.h"

// Registers two pages that use the same side column and tabs: the main page brings list, button
// and knob tables, while the sub page names 0x51110000 in its frame entry and has only its page
// procedures. The PAGE_TABLE_END record closes the table.
const PageRecord RouterPages[] = {
    {0x51110000, {"Router", "Router Control", "Router Control"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_SIDE, RouterSideTable, 1},
      {KIND_TABS, RouterTabs, 1},
      {KIND_LIST, RouterControlLists, 0},
      {KIND_BUTTONS, RouterControlButtons, 0},
      {KIND_KNOBS, RouterControlKnobs, 0},
      {KIND_PAGE_CODE, &RouterControlPagePair, 0}}},
    {0x51110001, {"Router", "Router Control", "Router Control", "Change Xpt"},
     {{KIND_FRAME, FRAME_SUB, 0x51110000},
      {KIND_SIDE, RouterSideTable, 1},
      {KIND_TABS, RouterTabs, 1},
      {KIND_PAGE_CODE, &ChangeXptPagePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};
