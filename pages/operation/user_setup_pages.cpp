// The page records of the User Setup menu area (0x72): the source-patch pages.
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/operation/user_setup.h"

// Ties each source-patch page number to its title path and to its parts: frame, lists, buttons,
// knobs and page code. Patch Table Assign takes FRAME_SUB with 0x72120000, the number of the Patch
// Table page it sits under in the title path. PAGE_TABLE_END closes the table, so a new page goes
// before it.
const PageRecord UserSetupPages[] = {
    {0x72110000, {"User Setup", "Source Patch", "User Source Name"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_LIST, UserSourceNameLists, 0},
      {KIND_BUTTONS, UserSourceNameButtons, 0},
      {KIND_KNOBS, UserSourceNameKnobs, 0},
      {KIND_PAGE_CODE, &UserSourceNamePagePair, 0}}},
    {0x72120000, {"User Setup", "Source Patch", "Patch Table"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_LIST, PatchTableLists, 0},
      {KIND_BUTTONS, PatchTableButtons, 0},
      {KIND_KNOBS, PatchTableKnobs, 0},
      {KIND_PAGE_CODE, &PatchTablePagePair, 0}}},
    {0x72120001, {"User Setup", "Source Patch", "Patch Table", "Patch Table Assign"},
     {{KIND_FRAME, FRAME_SUB, 0x72120000},
      {KIND_LIST, PatchTableAssignLists, 0},
      {KIND_BUTTONS, PatchTableAssignButtons, 0},
      {KIND_KNOBS, PatchTableAssignKnobs, 0},
      {KIND_PAGE_CODE, &PatchTableAssignPagePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};
