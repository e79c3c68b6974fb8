// The DCU GPI input model: the target devices and triggers as texts, the SCU catalogue (one table
// whose Sub rows and Aux override row are switched by shown flags), the DCU level list, the value of
// a "GPI Input Assign" item in both directions, the unit formats and the source names.
#pragma once
#include <cstdint>

#include "core/build_config.h"
#include "pages/setup_devices/dcu/dcu_pages.h"
#include "pages/setup_devices/gpi/gpi_model.h"

#define DCU_GPI_INPUT_ASSIGN "Engineering Setup@DCU@GPI Input Assign"

// The SCU catalogue: 216 rows (188 in swmenu4) with "No Action", the Aux override row before it
// offered only on edges, and the end entry.
constexpr int32_t DCU_SCU_ROWS = build::FourMe ? 188 : 216;
constexpr int32_t DCU_SCU_ENTRIES = DCU_SCU_ROWS + 2;  // the Aux override row and the end entry
constexpr int32_t DCU_LEVEL_ROWS = build::FourMe ? 35 : 36;
constexpr int32_t DCU_LEVEL_ENTRIES = DCU_LEVEL_ROWS + 1;
extern GpiActionEntry DcuScuCatalogue[DCU_SCU_ENTRIES];
extern GpiActionEntry DcuLevelList[DCU_LEVEL_ENTRIES];
extern GpiActionEntry DcuNoActionList[2];
extern GpiActionEntry DcuEmptyList[1];  // the SWR and DME lists: the end entry alone

// Codes of the target and trigger texts; -1 for a text that is none of them.
int32_t DcuGpi_TargetCode(const char* name);
const char* DcuGpi_TargetName(uint32_t code);  // null for an unknown code
int32_t DcuGpi_TriggerCode(const char* text);
const char* DcuGpi_TriggerName(uint32_t code);  // null for an unknown code

// The catalogue of a trigger and target (the working record's action text and entry decide the No
// Action list for another target); its shown flags set for the choice. Null when none.
GpiActionEntry* DcuGpi_ActionListFor(const char* trigger, const char* target, const DcuGpiInputRow* record = nullptr);
// Shown entries of the list (the "Action" knob's range).
int32_t DcuGpi_ShownCount(const GpiActionEntry* list);

constexpr int32_t DCU_PICKER_ROWS = 256;
extern GpiPickerRow DcuGpiPicker[DCU_PICKER_ROWS];
// Rebuilds the picker from the catalogue of the trigger and target; the rows filled.
int32_t DcuGpi_FillPicker(const char* trigger, const char* target, const DcuGpiInputRow* record = nullptr);
// The picker row of the entry (by action and target), -1 when none.
int32_t DcuGpi_PickerRowOf(const GpiActionEntry* entry);

// The Format choices of the DCU's level inputs, ended by code -1.
constexpr int32_t DCU_FORMAT_CHOICES = build::FourMe ? 21 : 23;
extern GpiHlChoice DcuGpiFormatChoices[DCU_FORMAT_CHOICES + 1];

// The unit format pairs: the SWR, DME channels 1-4 and 5-8.
extern GpiFormatPair DcuGpiFormats[3];
// The default format code of a format entry, by its target; -1 when there is none.
int32_t DcuGpi_DefaultFormat(uint32_t target);

// Source rows by compact number (row 0 is never a source) and the bounds of the premium and FC
// ranges (lower bound exclusive).
struct DcuGpiSourceRow {
  char number[16];
  char name[17];
};
constexpr int32_t DCU_SOURCE_ROWS = 181;
extern DcuGpiSourceRow DcuGpiSources[DCU_SOURCE_ROWS];
void DcuGpi_SetSourceBounds();
void DcuGpi_ResetSources();

// Rebuilds the record's action text.
void DcuGpi_FormatActionText(DcuGpiInputRow& record);
// Sends the record after the field checks (a "Please set " box titled "GPI Input" and nothing
// sent when some are missing): 0 sent, -1 not.
int32_t DcuGpi_SendInput(const DcuGpiInputRow& record);

// Value parsers: each ignores what is not its own.
int32_t DcuGpi_OnInputValue(const char* path, const char* value);  // the input's row, -1
// A DCU input port value: the GPI records it touched are rebuilt; the first touched row, -1.
int32_t DcuGpi_OnPortValue(const char* path, const char* value);
bool DcuGpi_OnFormatList(const char* path, const char* value);
bool DcuGpi_OnSourceList(const char* path, const char* value);  // true when a row changed
