// The page records of the Macro menu area (0x54).
#include "components/frame.h"
#include "core/page_tables.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"

const PageRecord MacroPages[] = {
    {MENU_MACRO_EXEC_PAGE,
     {"Menu Macro", "Register", "Exec"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_BUTTONS, MenuMacroExecButtons, 0},
      {KIND_LIST, MenuMacroExecLists, 0},
      {KIND_KNOBS, MenuMacroExecKnobs, 0},
      {KIND_PAGE_CODE, &MenuMacroExecPagePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};
