// Stand-ins for the menu-macro register pages that the player and the register operations ask to
// refresh, until those pages are built. Without the Register Exec page on screen the player steps
// through MenuMacro_Step; the stand-in step does the same.
#include <cstdint>

#include "core/standin.h"
#include "macros/menu_macro.h"

STANDIN int32_t MenuMacroExec_Refresh(uint32_t) { return 0; }
STANDIN int32_t MenuMacroExec_OnRun() {
  MenuMacro_StartPlayback(1, MenuMacroState.run_position);
  return 0;
}
STANDIN int32_t MenuMacro_ProgressText() { return 0; }
STANDIN int32_t MenuMacroExec_Step() { return MenuMacro_Step(); }
STANDIN int32_t MenuMacroPages_Refresh() { return 0; }
