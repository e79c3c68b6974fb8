// Engineering Setup > System > Format > AUX Signal Format (0x73130005, swmenu5 only): whether each
// of the switcher's 48 outputs runs at the normal field rate or at double rate ("59.94Hz(2x)"),
// chosen in groups of four outputs and sent all at once by Execute, since the switcher takes them
// only after a restart. The page keeps its own source tables and 3D rule, apart from the switcher
// output pages.
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t AUX_FORMAT_OUTPUTS = 48;
constexpr int32_t AUX_FORMAT_GROUP = 4;  // outputs set together
constexpr int32_t AUX_FORMAT_SOURCES = 256;
constexpr size_t AUX_FORMAT_CODE_SIZE = 6;
constexpr size_t AUX_FORMAT_NAME_SIZE = 28;
constexpr size_t AUX_FORMAT_NAME_CHARS = 19;
constexpr size_t AUX_FORMAT_TEXT_SIZE = 12;

struct AuxFormatOutput {
  char number[32];                      // "%-2d", or "%-2d (59.94Hz(2x))" at double rate
  char code[AUX_FORMAT_CODE_SIZE];      // the assigned source's code, "0" before an assignment
  uint32_t table;                       // 1: the code is one of the second source table's
  char name[AUX_FORMAT_NAME_SIZE];      // the assigned source's name as last shown
  char current[AUX_FORMAT_TEXT_SIZE];   // "59.94Hz", "29.97Hz" or "59.94Hz(2x)" as reported
  char edited[AUX_FORMAT_TEXT_SIZE];
};
struct AuxFormatSource {
  char code[AUX_FORMAT_CODE_SIZE];
  char name[AUX_FORMAT_NAME_SIZE];
};
// Reset at every entry and refilled by the three subscribed items.
struct AuxFormatPage {
  AuxFormatOutput outputs[AUX_FORMAT_OUTPUTS];
  AuxFormatSource sources[2][AUX_FORMAT_SOURCES];
  int32_t source_count[2];
  int32_t current;  // output 0..47
  int32_t changed;  // some edited text differs from its reported one
};
extern AuxFormatPage AuxFormat;

extern const ListRecord AuxSignalFormatLists[];
extern const ButtonRecord AuxSignalFormatButtons[];
extern const KnobRecord AuxSignalFormatKnobs[];
extern const PageProcPair AuxSignalFormatPair;
int32_t SystemAuxSignalFormatPage_Init(int32_t on);
int32_t SystemAuxSignalFormatPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The server's values of "Engineering Setup@Switcher@Output@Signal Format" (a digit and a comma
// per output: 0 normal, any other digit double rate), "...@Output@Source" (code, name, table: 9
// for the second) and "...@Output@Assign" (output, code, table); -1 for a value refused.
int32_t AuxFormat_TakeSignalFormat(const char* value);
int32_t AuxFormat_TakeSource(const char* value);
int32_t AuxFormat_TakeAssign(const char* value);
// 0 free, 1 fed by one of the 3D re-entry sources, 2 the other eye of a 3D pair; 0 outside 3D mode.
int32_t AuxFormat_3dState(int32_t output);
// The edited format of the current output's group of four.
int32_t AuxFormat_SetGroup(const char* format);
int32_t AuxFormat_MarkChanges();
int32_t AuxFormat_RefreshButtons();
int32_t AuxFormat_AskExecute();
int32_t AuxFormat_Execute();
