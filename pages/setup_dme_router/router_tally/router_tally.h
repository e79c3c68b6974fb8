// Engineering Setup > Router/Tally: the tab row every page of the area carries, the application's
// copy of the server's wiring, tally enable, tally copy and parallel tally tables, the tally type
// names, and the page pairs and descriptors the page records name.
//
// A Router/Tally page record names the side column with "Router\n /Tally" lit and the tab row with
// its tab selected; an editor takes the sub-page frame with its list page as the frame's argument:
//
//   {0x73630001, {"Engineering Setup", "Router/Tally", "Wiring", "New"},
//    {{KIND_FRAME, FRAME_SUB, 0x73630000}, EngSetup_SideColumn(ENG_SIDE_ROUTER_TALLY),
//     EngSetup_RouterTallyTabRow(ENG_ROUTER_TALLY_TAB_WIRING), ...}},
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/tabs.h"
#include "core/page_record.h"

// The item trees of the list pages.
#define RT_WIRING "Engineering Setup@Router/Tally@Wiring"
#define RT_ENABLE "Engineering Setup@Router/Tally@Tally Enable"
#define RT_COPY "Engineering Setup@Router/Tally@Tally Copy"
#define RT_PARALLEL "Engineering Setup@Router/Tally@Parallel Tally"

// The end of a page's list table.
constexpr ListRecord RT_LISTS_END = {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0};

// ---- Tab row ----------------------------------------------------------------------------------

// "Router" 0x73610000, "Group\nTally" 0x73620000, "Wiring" 0x73630000, "Tally\nEnable" 0x73640000,
// "Tally\nCopy" 0x73650000, "Parallel\nTally" 0x73660000, "Serial Tally" 0x73670000.
extern const TabRecord EngRouterTallyTabs[];
constexpr uint32_t ENG_ROUTER_TALLY_TAB_ROUTER = 1, ENG_ROUTER_TALLY_TAB_GROUP_TALLY = 2,
                   ENG_ROUTER_TALLY_TAB_WIRING = 3, ENG_ROUTER_TALLY_TAB_TALLY_ENABLE = 4,
                   ENG_ROUTER_TALLY_TAB_TALLY_COPY = 5, ENG_ROUTER_TALLY_TAB_PARALLEL_TALLY = 6,
                   ENG_ROUTER_TALLY_TAB_SERIAL_TALLY = 7;
constexpr PageComponent EngSetup_RouterTallyTabRow(uint32_t selected) {
  return {KIND_TABS, EngRouterTallyTabs, selected};
}

// ---- Tally types ------------------------------------------------------------------------------

// Tally type numbers 1..16: 2k-1 is "Rk", 2k is "Gk".
constexpr int32_t TALLY_TYPES = 16;
extern const char* const TallyTypeNames[TALLY_TYPES];
// The name of 1..16, "R1" for any other number.
const char* TallyType_Name(int32_t n);
// 1..16, or 0 for a name not in the table.
int32_t TallyType_Number(const char* name);

// ---- The server's tables ----------------------------------------------------------------------

// Every row stays at its place for the whole run: the lists keep pointers to the fields.
constexpr int32_t WIRING_ROWS = 8192;
constexpr int32_t TALLY_ROWS = 1024;
constexpr int32_t PARALLEL_DCUS = 2;
constexpr int32_t PARALLEL_SLOT_FIRST = 2, PARALLEL_SLOT_LAST = 6;
constexpr int32_t PARALLEL_PORTS = 54;
constexpr int32_t PARALLEL_ROWS = (PARALLEL_SLOT_LAST - PARALLEL_SLOT_FIRST + 1) * PARALLEL_PORTS;  // 270

struct WiringRow {
  char no[8];  // the row's position when it was last written
  uint32_t source_number;
  char source_name[16];
  char source_level[4];
  uint32_t destination_number;
  char destination_name[16];
  char destination_level[4];
};
struct TallyEnableRow {
  char no[6];  // the server's entry number: the key
  char destination_address[16];
  char destination_name[17];
  char level[4];
  char tally_type[4];
  char enable[16];  // "Enable", "Disable" or "Tally Input"
  char dcu[8];
  char input_port[8];
  char input[16];  // "<dcu>-<input port>"
};
struct TallyCopyRow {
  char no[6];  // entry number: the key
  char from_address[17];
  char from_name[17];
  char to_address[17];
  char to_name[17];
};
struct ParallelTallyRow {
  char slot[2];
  char port[3];
  char src_dest[5];
  char address[8];
  char name[17];
  char level[2];
  char tally_type[4];
};

template <typename Row, int32_t N>
struct TallyTable {
  Row rows[N];
  int32_t count;    // 0..N
  int32_t current;  // the current row, -1 none
};
extern TallyTable<WiringRow, WIRING_ROWS> WiringTable;
extern TallyTable<TallyEnableRow, TALLY_ROWS> TallyEnableTable;
extern TallyTable<TallyCopyRow, TALLY_ROWS> TallyCopyTable;

struct ParallelTallyTables {
  ParallelTallyRow rows[PARALLEL_DCUS][PARALLEL_ROWS];
  int32_t dcu;      // the DCU shown: 0 DCU1, 1 DCU2
  int32_t current;  // 0..269
};
extern ParallelTallyTables ParallelTally;

// The list values of the four tables ("KILL" or comma fields): 1 emptied, 0 stored, -1 refused
// (field count, or for the parallel table a DCU that names no table), -2 table full. A parallel
// tally slot or port beyond the table is stored in its first or last row.
int32_t Wiring_OnListValue(const char* value);
int32_t TallyEnable_OnListValue(const char* value);
int32_t TallyCopy_OnListValue(const char* value);
int32_t ParallelTally_OnListValue(const char* value);

// The input text of a tally enable row: "<dcu>-<input port>".
void TallyEnable_RebuildInput(TallyEnableRow& row);

// Orders the wiring rows by destination level (1..8), then destination number (1..1024), keeping
// the order of equal keys; the rows keep their "Wiring #" texts. Sends nothing.
void Wiring_Sort();

// The current row of a keyed table follows list 1 and knob 1.
void TallyList_OnListSelect(int32_t& current, int32_t row);
void TallyList_OnKnob(int32_t& current, int32_t count, int32_t value);

// The current row of the parallel tally page follows list 1 and the slot and port knobs.
void ParallelTally_OnListSelect(int32_t row);
void ParallelTally_OnKnob(int32_t knob, int32_t value);
// Points list 1's cells at the rows of a table (a list page's entry).
void Wiring_PointCells();
void TallyEnable_PointCells();
void TallyCopy_PointCells();
// Points list 1's cells at the shown DCU's table.
void ParallelTally_PointCells();

// Deletes and clear of the list pages: nothing is sent while the current row is no row.
void Wiring_SendDelete();
void TallyEnable_SendDelete();
void TallyCopy_SendDelete();
void ParallelTally_Clear();

// The row current in a keyed table, null when none is.
template <typename Row, int32_t N>
Row* TallyTable_CurrentRow(TallyTable<Row, N>& table) {
  return table.current >= 0 && table.current < table.count ? &table.rows[table.current] : nullptr;
}

// ---- Page descriptors and pairs ---------------------------------------------------------------

extern const ButtonRecord RouterButtons[];
extern const ListRecord RouterLists[];
extern const PageProcPair RouterTallyRouterPagePair;
extern const ButtonRecord ExtBoxAssignButtons[];
extern const ListRecord ExtBoxAssignLists[];
extern const PageProcPair RouterTallyExtBoxAssignPagePair;
extern const ButtonRecord GroupTallyButtons[];
extern const PageProcPair RouterTallyGroupTallyPagePair;

extern const ButtonRecord WiringButtons[];
extern const ListRecord WiringLists[];
extern const KnobRecord WiringKnobs[];
extern const PageProcPair RouterTallyWiringPagePair;
extern const ButtonRecord WiringNewButtons[];
extern const ListRecord WiringNewLists[];
extern const KnobRecord WiringNewKnobs[];
extern const PageProcPair RouterTallyWiringNewPagePair;
extern const ButtonRecord WiringModifyButtons[];
extern const ListRecord WiringModifyLists[];
extern const KnobRecord WiringModifyKnobs[];
extern const PageProcPair RouterTallyWiringModifyPagePair;

extern const ButtonRecord TallyEnableButtons[];
extern const ListRecord TallyEnableLists[];
extern const KnobRecord TallyEnableKnobs[];
extern const PageProcPair RouterTallyTallyEnablePagePair;
extern const ButtonRecord TallyEnableNewButtons[];
extern const ButtonRecord TallyEnableModifyButtons[];
extern const ListRecord TallyEnableEditLists[];
extern const KnobRecord TallyEnableEditKnobs[];
extern const PageProcPair RouterTallyTallyEnableNewPagePair;
extern const PageProcPair RouterTallyTallyEnableModifyPagePair;

extern const ButtonRecord TallyCopyButtons[];
extern const ListRecord TallyCopyLists[];
extern const KnobRecord TallyCopyKnobs[];
extern const PageProcPair RouterTallyTallyCopyPagePair;
extern const ButtonRecord TallyCopyNewButtons[];
extern const ListRecord TallyCopyNewLists[];
extern const KnobRecord TallyCopyNewKnobs[];
extern const PageProcPair RouterTallyTallyCopyNewPagePair;
extern const ButtonRecord TallyCopyModifyButtons[];
extern const ListRecord TallyCopyModifyLists[];
extern const KnobRecord TallyCopyModifyKnobs[];
extern const PageProcPair RouterTallyTallyCopyModifyPagePair;

extern const ButtonRecord ParallelTallyButtons[];
extern const ListRecord ParallelTallyLists[];
extern const KnobRecord ParallelTallyKnobs[];
extern const PageProcPair RouterTallyParallelTallyPagePair;
extern const ButtonRecord ParallelTallySetButtons[];
extern const ListRecord ParallelTallySetLists[];
extern const KnobRecord ParallelTallySetKnobs[];
extern const PageProcPair RouterTallyParallelTallySetPagePair;

extern const ButtonRecord SerialTallyButtons[];
extern const ListRecord SerialTallyLists[];
extern const PageProcPair RouterTallySerialTallyPagePair;
extern const ButtonRecord SourceAssignButtons[];
extern const ListRecord SourceAssignLists[];
extern const KnobRecord SourceAssignKnobs[];
extern const PageProcPair RouterTallySourceAssignPagePair;
