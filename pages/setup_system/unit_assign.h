// The unit assignment model of the System Config, Panel Assign and Switcher Assign pages: which
// switchers each panel drives, which DME units each switcher uses, the tally master, the operation
// modes, the S-Bus remote mode and the frame-memory data ports, as the server reports them and as
// the operator edits them, with the lists all three pages show. The model lives for the whole run,
// so edits survive moving between the three pages; only Execute on System Config sends them.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int32_t UNIT_ASSIGN_PANELS = 4;
constexpr int32_t UNIT_ASSIGN_SWITCHERS = 2;
constexpr int32_t UNIT_ASSIGN_DMES = 4;
constexpr size_t UNIT_ASSIGN_TEXT = 16;
constexpr size_t UNIT_ASSIGN_MASTER_TEXT = 32;
constexpr size_t UNIT_ASSIGN_SBUS_CHARS = 5;

// One panel: "PNL<n>"; switchers "SWR<n>", "--" (none) or "?" (not yet reported); master "Tally"
// or empty; operation mode ("Single Proc", "Dual Simul" ...) and S-Bus Remote ("Mode1", "Mode2").
struct UnitPanelRow {
  char name[UNIT_ASSIGN_TEXT];
  char first[UNIT_ASSIGN_TEXT];
  char second[UNIT_ASSIGN_TEXT];
  char master[UNIT_ASSIGN_MASTER_TEXT];
  char mode[UNIT_ASSIGN_TEXT];
  char sbus[UNIT_ASSIGN_TEXT];
};

// One switcher: "SWR<n>" (empty in an extra row not in use); DMEs "DME<n>" or "--"; FM Data Port
// "Enable" or "--".
struct UnitSwitcherRow {
  char name[UNIT_ASSIGN_TEXT];
  char dme[UNIT_ASSIGN_DMES][UNIT_ASSIGN_TEXT];
  char fm[UNIT_ASSIGN_TEXT];
};

struct UnitAssignModel {
  UnitPanelRow panel[UNIT_ASSIGN_PANELS];           // the operator's edit copy
  UnitPanelRow panel_reported[UNIT_ASSIGN_PANELS];  // as the server reported it
  int32_t panel_count;
  UnitSwitcherRow swr[UNIT_ASSIGN_SWITCHERS];
  UnitSwitcherRow swr_reported[UNIT_ASSIGN_SWITCHERS];
  int32_t swr_count;
  int32_t swr_extra;      // 1: a second switcher row that Panel Assign added before the server knew it
  int32_t current_panel;  // -1 none
  int32_t current_swr;    // -1 none
  int32_t large;          // the list layout of the large switchers, taken at each page entry
  int32_t fm_enabled;     // some switcher's edit FM Data Port is "Enable"
  int32_t pages_entered;  // Panel Assign or Switcher Assign was entered since the last apply
};
extern UnitAssignModel UnitAssign;

// The edit row of the current panel, null when there is none.
inline UnitPanelRow* UnitAssign_CurrentPanel() {
  const int32_t p = UnitAssign.current_panel;
  return p >= 0 && p < UnitAssign.panel_count ? &UnitAssign.panel[p] : nullptr;
}
// Switcher rows the lists and loops cover: the counted rows and the extra row.
inline int32_t UnitAssign_SwitcherRows() { return UnitAssign.swr_count + UnitAssign.swr_extra; }

// 1 when the first active switcher is of the QTR1000X or QTR1000XSF/QTR5000X families (model types
// 512 and 1024).
int32_t SystemConfig_IsLargeSwitcher();
// The model forgets that the assign pages were entered (the second start-up block runs it).
void UnitAssign_ForgetPagesEntered();
// Back to the empty model of the start (tests).
void UnitAssign_Reset();

// Creates lists 1 and 2 in the layout of the large-switcher flag; working is the list that marks
// its current row (1 or 2), the other only reports touches.
int32_t UnitAssign_CreateLists(int32_t working);
// Every cell of list 1 for the panel rows and of list 2 for the switcher rows (six or four
// columns). The cells point at the edit rows.
int32_t SystemConfig_FillLists();

// The server's values; 0 taken, -1 malformed, -2 no room. Nothing is sent.
int32_t PanelAssign_ParseValue(const char* value);
int32_t SwitcherAssign_ParseValue(const char* value);
int32_t SystemConfig_ParseOperationMode(const char* panel_name, const char* value);
int32_t SystemConfig_ParseSBusRemote(const char* value);
int32_t SystemConfig_ParseFmDataPort(const char* path, const char* value);
int32_t SystemConfig_ParseSetupTarget(const char* value);

// Which of the model's items a value message was (UNIT_VALUE_NONE for any other path), after it has
// gone to its parser. The Setup Target value is taken only when asked (System Config).
enum UnitAssignValue : int32_t {
  UNIT_VALUE_NONE = 0,
  UNIT_VALUE_PANEL_ASSIGN,
  UNIT_VALUE_SWITCHER_ASSIGN,
  UNIT_VALUE_OPERATION_MODE,
  UNIT_VALUE_SETUP_TARGET,
  UNIT_VALUE_SBUS_REMOTE,
  UNIT_VALUE_FM_DATA_PORT,
};
UnitAssignValue UnitAssign_TakeValue(const char* path, const char* value, bool setup_target);

// Cell attribute 3 on every edited cell that differs from the reported one; 1 when any differs.
int32_t PanelAssign_MarkChanges();
int32_t SwitcherAssign_MarkChanges();  // also recomputes the FM-enabled flag
// Drops every edit: the edit rows take the reported ones, the extra row goes.
int32_t SystemConfig_Clear();

// The row of the switcher of that name among the counted reported rows, -1 when none.
int32_t UnitAssign_ReportedSwitcher(const char* name);
// "Enable" or "--": what the switcher's frame-memory data port word says (switchers 1 and 2).
const char* UnitAssign_FmDataPortText(const char* switcher_name);
// The name of unit number n of a kind (UNIT_NAMES_PNL, _SWR, _DME), "--" for 0 and out of range.
const char* UnitAssign_Name(int32_t kind, int64_t n);
// The current rows made valid for the counts (kept when in range, else 0, -1 without rows).
void UnitAssign_KeepCurrentPanel();
void UnitAssign_KeepCurrentSwitcher();
// The lists shown again from the model: emptied, filled, marked, the current rows made current.
void UnitAssign_ShowLists();
