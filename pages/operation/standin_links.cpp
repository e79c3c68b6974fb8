// Stand-in for the processed-key rotation table's reader until the M/E key pages are built.
#include <cstdint>

#include "core/standin.h"
#include "core/standin_trace.h"
#include "pages/operation/processed_key.h"

STANDIN int32_t Key_ParseXYAssign(const char* path, const char* value) {
  StandinTrace("Key_ParseXYAssign(%s,%s)", StandinText(path), StandinText(value));
  return 0;
}
