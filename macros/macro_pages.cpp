// The page records of the Macro menu area (0x54).
#include "components/frame.h"
#include "core/page_tables.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"
#include "macros/panel_macro.h"

const PageRecord MacroPages[] = {
    {MENU_MACRO_EXEC_PAGE,
     {"Menu Macro", "Register", "Exec"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_BUTTONS, MenuMacroExecButtons, 0},
      {KIND_LIST, MenuMacroExecLists, 0},
      {KIND_KNOBS, MenuMacroExecKnobs, 0},
      {KIND_PAGE_CODE, &MenuMacroExecPagePair, 0}}},
    // The menu-macro editor: its keys request 0x71440102, which the page engine builds as this page
    // while the editor is on and as 0x71440001 (no record) while it is off.
    {MENU_MACRO_EDITOR_PAGE,
     {"Menu Macro", "Reg"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_BUTTONS, MenuMacroRegButtons, 0},
      {KIND_LIST, MenuMacroRegLists, 0},
      {KIND_KNOBS, MenuMacroRegKnobs, 0},
      {KIND_PAGE_CODE, &MenuMacroRegPagePair, 0}}},
    // Device > MACRO Timeline > Rewind Action, reached from the Action Assign page.
    {MACRO_TIMELINE_REWIND_PAGE,
     {"Device", "MACRO Timeline", "Rewind Action"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_LIST, MacroTimelineLists, 0},
      {KIND_KNOBS, MacroTimelineKnobs, 0},
      {KIND_BUTTONS, MacroTimelineRewindButtons, 0},
      {KIND_PAGE_CODE, &MacroTimelineRewindPagePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};
