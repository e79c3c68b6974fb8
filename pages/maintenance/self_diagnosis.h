// The self-diagnosis engine: the diagnosis slots of each unit kind, the error log of their changes,
// the error count and indicator, and the status-file completions. The notice and fetch entry points
// are declared in pages/maintenance/diagnosis.h.
#pragma once
#include <cstdint>

#include "core/build_config.h"
#include "core/devices.h"
#include "pages/maintenance/diagnosis.h"

// The slots each unit kind uses. The DME's and the panel's supplies keep their operation hours in
// slots of their own beyond the ones their status files report: in slot 0 both supplies would
// share one slot with the right fan's (DME) or the main fan's (panel) stop state, each notice
// overwriting the others' state.
constexpr int32_t DIAG_SWR_SLOTS = build::FourMe ? 212 : 209;
constexpr int32_t DIAG_DME_POWERA_HOURS = 40;
constexpr int32_t DIAG_DME_POWERB_HOURS = 41;
constexpr int32_t DIAG_DME_SLOTS = 42;
constexpr int32_t DIAG_PNL_POWERA_HOURS = 26;
constexpr int32_t DIAG_PNL_POWERB_HOURS = 27;
constexpr int32_t DIAG_PNL_SLOTS = 28;  // the panel's and each DCU's
constexpr int32_t DIAG_KFX_SLOTS = 2;
static_assert(DIAG_SWR_SLOTS <= DEVICE_DIAG_SLOTS, "the unit records hold every switcher slot");

// One line of the error log, newest first.
constexpr int32_t ERRLOG_SIZE = 1024;
struct ErrLogRecord {
  char time[24];
  char unit[8];
  char text[64];
};
int32_t ErrLog_Add(const DeviceRecord* record, int32_t slot);
int32_t ErrLog_Delete(int32_t i);
int32_t ErrLog_Count();
// Entry i for 0 <= i < 1024, in use or not; null otherwise.
ErrLogRecord* ErrLog_Get(int32_t i);
// Empties the log (tests; the program never clears it as a whole).
int32_t ErrLog_Clear();

int32_t SelfDiag_RefreshSwr();
int32_t SelfDiag_RefreshDme();
int32_t SelfDiag_RefreshPnl();
int32_t SelfDiag_ReadKfxStatus();

// Completions of the status-file copies (device file library form); -1 when they do nothing.
int32_t SelfDiag_ParseSwrStatusFile(int32_t line, intptr_t record_index, const char* text);
int32_t SelfDiag_ParseDmeStatusFile(int32_t line, intptr_t record_index, const char* text);
int32_t SelfDiag_ParsePnlStatusFile(int32_t line, intptr_t file, const char* text);

// The changes of one notice or status file: every slot it changes gets the same time text; when a
// slot changed, Finish counts the errors and posts the diagnosis refresh.
struct DiagChange {
  char time[DIAG_TIME_SIZE];
  bool changed;
  bool ok = false;  // the notice was handled to its end (an unknown word stops it)

  DiagChange();
  // The status alone; true when it changed.
  bool Status(DeviceRecord* r, int32_t slot, uint32_t status);
  // On a change: the status, the time and text, and a line in the error log.
  void Logged(DeviceRecord* r, int32_t slot, uint32_t status, const char* text);
  // Status 2 alone, others logged with the error text (128 and above) or the OK text.
  void Apply(DeviceRecord* r, int32_t slot, uint32_t status, const char* error, const char* ok);
  void Value(DeviceRecord* r, int32_t slot, uint32_t value);
  void Finish();
};
