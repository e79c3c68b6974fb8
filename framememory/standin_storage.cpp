// Stand-in for the file layer's unit check that the data-port query calls, until the file layer is
// built: it records the call and, only when a test scripted an answer, calls the callback with it.
#include <cstdint>

#include "core/standin.h"
#include "core/standin_trace.h"
#include "framememory/framememory.h"
#include "framememory/standin_storage.h"

STANDIN int32_t File_CheckUnit(const char* unit, FileCheckCallback callback, int32_t user) {
  StandinTrace("File_CheckUnit(%s,%d)", StandinText(unit), user);
  const StandinFileCheckAnswer& answer = StandinFileCheck();
  if (answer.answer && callback) callback(answer.path.c_str(), answer.value.c_str());
  return 0;
}
