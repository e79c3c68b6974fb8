// Stand-in for the labels of the frame-memory file page A that the copy completion sets again,
// until the frame-memory file pages are built.
#include <cstdint>

#include "core/standin.h"
#include "core/standin_trace.h"
#include "framememory/fmem_file.h"

STANDIN int32_t FmemFile_SetButtonLabels() {
  StandinTrace("FmemFile_SetButtonLabels()");
  return 0;
}
