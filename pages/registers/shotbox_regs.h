// The shotbox registers: the page copy of the 99 registers read from the server's list values, the
// field table, the cell tables of the edit grid (templates and working copies), the column views
// of the register list, the state every Shotbox page shares, and every command the pages send,
// with copy, move, swap and delete composed of Store and Rename commands.
#pragma once
#include <array>
#include <cstdint>

#include "core/build_config.h"
#include "pages/registers/whole_regs.h"

// ---- Registers ------------------------------------------------------------------------------------

constexpr int32_t SHOTBOX_REGISTERS = 99;
// The regions a register names a snapshot or effect register for; swmenu4 has no ME5 and ME5 Sub.
constexpr int32_t SHOTBOX_FIELDS = build::FourMe ? 42 : 44;
// A list value: number, name, lock, auto run, then the fields.
constexpr int32_t SHOTBOX_VALUE_PARTS = SHOTBOX_FIELDS + 4;
constexpr int32_t SHOTBOX_NAME_SIZE = 12;     // 11 characters
constexpr int32_t SHOTBOX_LOCK_SIZE = 4;      // 3 characters
constexpr int32_t SHOTBOX_AUTO_RUN_SIZE = 4;  // 3 characters
constexpr int32_t SHOTBOX_FIELD_SIZE = 5;     // 4 characters: "S001".."S099", "E001".."E399"

// Fields by region.
constexpr int32_t SHOTBOX_FIELD_ME1 = 0, SHOTBOX_FIELD_ME2 = 1, SHOTBOX_FIELD_ME3 = 2, SHOTBOX_FIELD_PP = 3,
                  SHOTBOX_FIELD_USR1 = 4, SHOTBOX_FIELD_DME1 = 12, SHOTBOX_FIELD_PBUS = 20, SHOTBOX_FIELD_GPI = 21,
                  SHOTBOX_FIELD_RTR = 22, SHOTBOX_FIELD_DEV1 = 23, SHOTBOX_FIELD_ME1_SUB = 35,
                  SHOTBOX_FIELD_ME2_SUB = 36, SHOTBOX_FIELD_ME3_SUB = 37, SHOTBOX_FIELD_PP_SUB = 38,
                  SHOTBOX_FIELD_MCRO = 39, SHOTBOX_FIELD_ME4 = 40, SHOTBOX_FIELD_ME4_SUB = 41,
                  SHOTBOX_FIELD_ME5 = 42, SHOTBOX_FIELD_ME5_SUB = 43;

struct ShotboxRegister {
  char name[SHOTBOX_NAME_SIZE];
  char lock[SHOTBOX_LOCK_SIZE];         // "L..." locked; "E" written by the pages for an empty one
  char autoRun[SHOTBOX_AUTO_RUN_SIZE];  // "A..." on
  char fields[SHOTBOX_FIELDS][SHOTBOX_FIELD_SIZE];
};
static_assert(sizeof(ShotboxRegister) == SHOTBOX_NAME_SIZE + SHOTBOX_LOCK_SIZE + SHOTBOX_AUTO_RUN_SIZE +
                                             SHOTBOX_FIELDS * SHOTBOX_FIELD_SIZE,
              "the record as the server's fields");

// The registers by number - 1, as the server last reported them.
extern ShotboxRegister ShotboxTable[SHOTBOX_REGISTERS];

// One field: its label, its cell of the edit grid without and with MP2 (-1: none), and whether a
// snapshot ("S") and an effect ("E") register may be assigned to it.
struct ShotboxField {
  const char* label;
  int8_t row, column;
  int8_t mp2_row, mp2_column;
  bool snapshot, effect;
};
extern const std::array<ShotboxField, SHOTBOX_FIELDS> ShotboxFieldTable;

// The fields that count only while MP2 is available (ME1 Sub, ME2 Sub, ME3 Sub, P/P Sub).
bool Shotbox_FieldCounts(int32_t field);
// No field holds text (the MP2-only fields counting only with MP2).
bool Shotbox_IsEmpty(const ShotboxRegister& r);
bool Shotbox_IsLocked(const ShotboxRegister& r);
bool Shotbox_AutoRunOn(const ShotboxRegister& r);

// ---- Cell tables ------------------------------------------------------------------------------------

constexpr int32_t SHOTBOX_GRID_ROWS = 6;
// The templates without and with MP2, and the working copies the pages trim while they are shown.
extern const WholeRegCells ShotboxCellsTemplate, ShotboxMp2CellsTemplate;
extern WholeRegCells ShotboxCells, ShotboxMp2Cells;
// The working table of the current MP2 state.
WholeRegCells& Shotbox_CurrentCells();

// The list pages (Store/Recall, Lock, Delete, Rename): with DME1's half model DME3 and DME4 leave
// the table without MP2 while they are shown.
void Shotbox_EnterListCells();
void Shotbox_LeaveListCells();
// The Edit page: the table of the current MP2 state from its template, without the banks and DME
// channels the system does not offer; on leave both tables are their templates again.
void Shotbox_PrepareEditCells();
void Shotbox_RestoreCells();

// ---- Views and lists ----------------------------------------------------------------------------------

// The view tabs of the register list (seven; six in swmenu4).
extern const WholeRegViewTabs ShotboxViewTabs;

// The state every Shotbox page shares, and the Edit page's own.
struct ShotboxEditState : WholeRegEdit<ShotboxRegister> {
  int32_t knob_mode;  // 0 none, 1 the Snapshot knob, 2 the Effect knob
};
struct ShotboxPageState : WholeRegState {
  ShotboxEditState edit;
};
extern ShotboxPageState ShotboxState;

// Takes a value of "Shotbox@Register@Store/Recall@List" into the table (from a copy): the register
// index, -1 when it is refused (fewer parts than the build's, a number outside 1-99).
int32_t Shotbox_ParseListEntry(const char* value);
// The empty rule of one register: "E" and grey rows in lists 1 and 2 when it is empty.
void Shotbox_UpdateRowState(int32_t index);
// List 1's 99 rows for the shown view, and the view tabs' redraw.
int32_t Shotbox_BuildList();
// Lists 1 and 2 of Copy, Move and Swap: number, name, lock and auto run.
int32_t Shotbox_BuildPairLists();

// ---- Commands -------------------------------------------------------------------------------------------

// Register numbers 1-based. Store writes the source's auto run and every field (44 commas after
// the auto-run word; 42 in swmenu4), the MP2-only fields' texts only with MP2.
void Shotbox_SendStore(int32_t number, const ShotboxRegister& source);
// Store of an empty register.
void Shotbox_SendClear(int32_t number);
void Shotbox_SendRename(int32_t number, const char* name);
void Shotbox_SendRecall(int32_t number);
void Shotbox_SendLock(int32_t number, bool lock);

// The composed operations, on the shared state and the contents the table holds now.
void Shotbox_Copy();
void Shotbox_Move();
void Shotbox_Swap();
void Shotbox_Delete();
void Shotbox_Lock();
