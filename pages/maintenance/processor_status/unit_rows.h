// The unit rows that the Processor Status page and the Engineering Menu share: the panel's unit
// slots, each unit's control-LAN state and its data-LAN state from fetching its VERSION.DAT.
#pragma once
#include <cstdint>

#include "framememory/file_jobs.h"

constexpr int32_t UNIT_SLOTS = 7;         // 0 the panel, 1..6 switchers and DMEs
constexpr int32_t UNIT_ROW_TEXT = 16;
constexpr int32_t UNIT_ROW_NAME = 80;

// Frame-memory data port states of the Engineering Menu's rows.
enum UnitFmState : uint8_t { FM_NOT_CONNECTED = 0, FM_CONNECTED = 1, FM_SCANNING = 3, FM_NOT_SUPPORTED = 4 };

struct UnitLinkRow {
  int32_t ctrl_state;  // 0 not connected, 1 connected (3 scanning, understood by the diagram)
  int32_t data_state;  // -1 the panel row, 0 not connected, 1 connected, 3 scanning
  uint8_t fm_state;    // UnitFmState (Engineering Menu)
  char ctrl_text[UNIT_ROW_TEXT];
  char data_text[UNIT_ROW_TEXT];
  char fm_text[UNIT_ROW_TEXT];
  char name[UNIT_ROW_NAME];
  char version_file[UNIT_ROW_NAME];  // "<unit id>:VERSION.DAT", empty for none
  uint32_t fetch_pending;
};

struct UnitLinkTable {
  UnitLinkRow rows[UNIT_SLOTS];
  int32_t count;  // 1..7
  // The unit of each slot as the rows were built ("PNL" for slot 0, "" for an empty slot).
  char slot_name[UNIT_SLOTS][UNIT_ROW_TEXT];
};

// How the slots are chosen: function: slots 5 and 6 are the first switcher's DME slots 3 and 4
// (else the second switcher's slots 1 and 2); dual: the second switcher and its DMEs have slots.
struct UnitSlotRule {
  bool function;
  bool dual;
};

// The slots' unit names into the table (slot 0 "PNL"; "" for a slot that is empty or that the rule
// leaves out), and the number of the switcher of each slot (0 none).
void UnitSlots_Build(UnitLinkTable* table, UnitSlotRule rule);
// The DME channel slot (1..4) that slot n (3..6) stands for, 0 for the switcher slots.
int32_t UnitSlot_DmeChannel(int32_t n, UnitSlotRule rule);

// 1 when a unit of that name is among the active units.
bool ProcStatus_IsUnitActive(const char* name);

// Row 0 (the panel) from the connection flag: "Connected" / "Not Connected", no version file.
void UnitRows_Begin(UnitLinkTable* table);
// Appends the row of a unit; its version file "<id>:VERSION.DAT" from the active record's id (none
// when that id is unsafe; ":VERSION.DAT" without a record).
UnitLinkRow* UnitRows_Append(UnitLinkTable* table, const char* name, int32_t ctrl_state);
// Starts the version fetch of row i (1..count-1 with a version file): the local copy is deleted
// first. The states are left to the caller.
void UnitRows_Fetch(UnitLinkTable* table, int32_t i, FileReplyCallback done);
// A fetch's completion for row i: false when the row is out of range; else the data state.
bool UnitRows_Fetched(UnitLinkTable* table, int32_t i, const char* result);

// An "Info@Processor Status@<n>" value: the control state of slot n's row (1..6); 1 when the path
// is such an item.
int32_t UnitRows_ProcessorStatus(UnitLinkTable* table, const char* path, const char* value);
// An "Info@Initial Read Status" value "<slot>,<phase>": the control text of the slot's row; 1
// when the value has two fields, with *end set for the phase "end".
int32_t UnitRows_InitialRead(UnitLinkTable* table, const char* value, bool* end);

// "/var/tmp/version/<name>" resolved under the device root.
void UnitRows_VersionPath(const char* name, char* out, int32_t size);
