// Stand-ins for the knob-column operations that the buttons call, until the knob column is built.
#include <cstdint>

#include "components/knobs.h"
#include "core/standin.h"

STANDIN int32_t NB_CreateQuiet(const KnobRecord* table, const char* title) {
  NB_Create(table, title);
  return 0;
}
STANDIN int32_t NB_ClearTable() {
  static const KnobRecord kEmpty[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
  NB_Create(kEmpty, "");
  return 0;
}
STANDIN int32_t NB_PushTable2(const KnobRecord*) { return 0; }
STANDIN int32_t NB_PopTable2(const KnobRecord* row) { return row ? 0 : -1; }
STANDIN int32_t NB_SetRange(int32_t, double, double) { return -1; }
