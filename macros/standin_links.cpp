// Stand-ins for the menu-macro recorder and player until the macro module is built; calls are
// traced for the callers' tests.
#include <cstdint>

#include "core/standin.h"
#include "core/standin_trace.h"
#include "macros/menu_macro.h"

STANDIN int32_t MenuMacro_Record(const char* line) {
  StandinTrace("MenuMacro_Record(%s)", StandinText(line));
  return 0;
}
STANDIN int32_t MenuMacro_Load(int32_t reg) {
  StandinTrace("MenuMacro_Load(%d)", reg);
  return 0;
}
STANDIN int32_t MenuMacro_Run(int32_t reg) {
  StandinTrace("MenuMacro_Run(%d)", reg);
  return 0;
}
