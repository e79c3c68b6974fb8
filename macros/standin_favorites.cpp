// Stand-ins for the menu-macro registers that the favourites read, until the macro module is
// built: every register is empty unless a test lists it as used, names are the default ones.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/standin.h"
#include "core/standin_trace.h"
#include "macros/menu_macro.h"

STANDIN MenuMacroInfoEntry MenuMacroInfo[MENU_MACRO_REGISTERS] = {};

STANDIN int32_t MenuMacro_IsEmpty(int32_t reg) {
  const std::vector<int32_t>& used = StandinModel().macro_used;
  return std::find(used.begin(), used.end(), reg) == used.end() ? 1 : 0;
}
STANDIN int32_t MenuMacro_GetName(int32_t reg, char* out, size_t size) {
  if (out && size > 0) std::snprintf(out, size, "MMCR%0d", reg);
  return 0;
}
STANDIN int32_t MenuMacro_InitNames() {
  StandinTrace("MenuMacro_InitNames()");
  return 0;
}
STANDIN int32_t MenuMacro_CopyInfo() {
  StandinTrace("MenuMacro_CopyInfo()");
  for (int32_t i = 0; i < MENU_MACRO_REGISTERS; ++i) {
    MenuMacroInfoEntry& e = MenuMacroInfo[i];
    e.empty = static_cast<uint8_t>(MenuMacro_IsEmpty(i + 1));
    e.command_count = e.empty ? 0 : 1;
    e.lock = 0;
    MenuMacro_GetName(i + 1, e.name, sizeof e.name);
  }
  return 0;
}
STANDIN int32_t MenuMacro_Stop() {
  StandinTrace("MenuMacro_Stop()");
  return 0;
}
