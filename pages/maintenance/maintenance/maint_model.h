// The maintenance status model: the per-unit board, fan and PSU tables that the self-diagnosis
// notices of the switchers, DME units and the panel fill, the questions every maintenance page asks
// about a unit (class, fan rows, pair, slot table), the shared unit choice and change flag, and the
// display helpers of the maintenance pages (row painters, device buttons, board, PSU and fan names,
// the error time text).
//
// The decoders (Maint_SwrStatus, Maint_DmeStatus, Maint_PnlStatus) and the start-up reset
// (Maint_ResetBoardTables) are declared in pages/maintenance/diagnosis.h.
#pragma once
#include <cstdint>

#include "core/build_config.h"

// Maintenance unit index: 0 SWR1, 1 SWR2, 2..5 DME1..DME4, 6 PNL; swmenu4 adds 7, the panel's UI unit.
enum MaintUnit : int32_t {
  MAINT_SWR1 = 0,
  MAINT_SWR2 = 1,
  MAINT_DME1 = 2,
  MAINT_DME4 = 5,
  MAINT_PNL = 6,
  MAINT_UI = 7,
};
constexpr int32_t MAINT_UNITS = build::FourMe ? 8 : 7;
constexpr int32_t MAINT_BOARD_ROWS = 32;
constexpr int32_t MAINT_FAN_ROWS = 25;
constexpr int32_t MAINT_PSU_ROWS = 4;
constexpr int32_t MAINT_NAME_SIZE = 256;

struct MaintBoardRow {
  uint32_t slot;           // reported slot + 1 (DME rows: the slot-table slot); 0 = not in use
  char state[6];           // "OK", "EMPTY", "NG" or another word
  uint32_t board_id;       // panel temperature rows: the sensor number 1 or 2
  char temp_state[3];
  int32_t temperature;     // signed 16-bit value widened
  uint32_t function_bits;  // 0 = no error
  int64_t board_error_time;  // calendar seconds; 0 = never
  int64_t temp_error_time;
};

struct MaintFanRow {
  char id[3];              // empty = no fan
  char speed_state[8];
  uint32_t speed;
  char hours_state[6];
  uint32_t hours;
  int64_t low_speed_time;
  int64_t high_speed_time;
  int64_t hours_time;
};

struct MaintPsuRow {
  int32_t number;          // 1..4; -1 = no PSU reported
  char hours_state[6];
  uint32_t hours;
  char exist[3];           // "OK" when fitted
  char ac[3];
  char dc[3];
  char fan[3];
  char temp_state[3];
  int64_t status_time;
  int64_t hours_time;
};

extern MaintBoardRow MaintBoardTable[MAINT_UNITS][MAINT_BOARD_ROWS];
extern MaintFanRow MaintFanTable[MAINT_UNITS][MAINT_FAN_ROWS];
extern MaintPsuRow MaintPsuTable[MAINT_UNITS][MAINT_PSU_ROWS];
// The model type last seen per unit (0 at start); a change resets the unit's tables.
extern int32_t MaintLastModelType[MAINT_UNITS];
// Set by every accepted notice and every unit choice; the page shown redraws on its tick and clears it.
extern int32_t MaintDataChanged;
// The unit the maintenance pages show, shared by all of them; -1 none (at start).
extern int32_t MaintSelectedUnit;

// The panel's temperature sensors as the Circuit Board page lists them (number 0 = none).
constexpr int32_t MAINT_SENSORS = 32;
struct MaintSensorEntry {
  uint32_t number;  // 1 "Front", 2 "Rear", 3 "FPGA#1", 4 "FPGA#2"
  char state[3];    // "OK"; "EP" an error
  int32_t temperature;
  int64_t time;     // of the last error, 0 never
};
extern MaintSensorEntry MaintSensorTable[MAINT_SENSORS];

// One row of a board slot table; slot -1 ends the table. dme_code 0: a board the switcher reports;
// 0x100 - k: the board the DME reports as index k.
struct MaintSlotRow {
  int32_t slot;
  uint32_t dme_code;
  const char* name;  // empty: the slot holds no board
};

// Unit queries.
int32_t Maint_UnitClass(int32_t unit);
int32_t Maint_UnitSupported(int32_t unit);
int32_t Maint_FanCount(int32_t unit);
int32_t Maint_PairedUnit(int32_t unit, int32_t* main, int32_t* partner);
int32_t Maint_SwrModelType(int32_t unit, int32_t* type);
int32_t Maint_SlotTable(int32_t unit, const MaintSlotRow** table);
int32_t Maint_FanGroupId(const char* id, int32_t unit, int32_t to_display, char* out, int32_t size);
int32_t Maint_FanSpeedRow(const char* id, int32_t unit);
int32_t Maint_FanHoursRow(const char* id, int32_t unit);
// The slot-table row of a DME's board index; -1 when no row carries its code.
int32_t Maint_DmeSlotRow(int32_t unit, int32_t index);
int32_t Maint_CheckUnitTypes();
int32_t Maint_ResetUnit(int32_t unit);
// The unit index of a device name ("SWR1" .. "PNL"; swmenu4 "UI"), -1 for any other text.
int32_t Maint_UnitOfName(const char* name);
// The device name of a unit index ("" for none).
const char* Maint_UnitName(int32_t unit);
// 1 when the unit keeps its fans in rows 0 and 3 (a two-fan switcher or the panel).
int32_t Maint_FansInRows0And3(int32_t unit);

// One line of a maintenance table, at an offset from the table origin (100, 76).
struct MaintTableRow {
  int32_t x;
  int32_t y;
  int32_t width[3];
  char text[3][MAINT_NAME_SIZE];
  uint32_t colour;
};
constexpr int32_t MAINT_TABLE_X = 100;
constexpr int32_t MAINT_TABLE_Y = 76;
constexpr uint32_t MAINT_BACKGROUND = 0x100E18;
constexpr uint32_t MAINT_OUTLINE = 0x3C5096;
constexpr uint32_t MAINT_HEADER_TEXT = 0xB4FFC8;

// Row painters; neither updates the screen.
int32_t Maint_DrawTable(int32_t n, MaintTableRow row);
int32_t Maint_DrawTable3(MaintTableRow row);
// Greys the device buttons of units without maintenance data (layout 0: Main, Latest Error,
// Circuit Board; layout 1: PSU, Fan) and keeps MaintSelectedUnit on an enabled unit.
int32_t Maint_EnableDeviceButtons(int32_t layout);

// Name lookups: out is always terminated, empty when the lookup has no name.
char* Maint_SwrBoardName(uint32_t id, char* out, int32_t size);
char* Maint_DmeBoardName(uint32_t id, char* out, int32_t size);
char* Maint_PsuName(int32_t number, char* out, int32_t size);
char* Maint_UnitPsuName(int32_t unit, int32_t number, char* out, int32_t size);
char* Maint_FanDisplayName(int32_t unit, const char* id, char* out, int32_t size);
char* Maint_FanPositionName(int32_t unit, const char* id, char* out, int32_t size);
int32_t Maint_FindFanBoardSlot(int32_t unit);
// 1 when the board of that id belongs to the processor board family (switcher / DME table).
int32_t Maint_IsFamilyBoard(int32_t unit, uint32_t id);
// The fixed type name of the panel's board.
extern const char* const MaintPanelBoardName;
// The panel's temperature sensor names by board row ("Front", "Rear", "FPGA#1", "FPGA#2").
extern const char* const MaintPanelSensorNames[4];
// The board types of the grouped-fan switchers that carry no temperature sensor (null-ended).
extern const char* const MaintSensorlessBoards[];
// The two boards an attached DME would bring, named on the pair pages while it is absent.
extern const char* const MaintDmePlaceholderBoards[2];

// "Mar.26.2014 09:05:07" in local time; an empty text when the time cannot be converted.
char* Maint_FormatTime(int64_t time, char* buf, int32_t size);
