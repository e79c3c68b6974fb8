// The Snapshot > Master Snapshot pages (Store, Edit, Lock, Copy, Move, Swap, Delete, Rename): the
// page copy of the 99 master snapshot registers taken from the register store and the server's
// list values, the cell tables of the edit grid, the column views of the register list, the state
// the eight pages share, the descriptor tables their records name and their page code.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/tabs.h"
#include "core/build_config.h"
#include "core/page_record.h"
#include "pages/registers/whole_regs.h"

// ---- Registers ------------------------------------------------------------------------------------

constexpr int32_t MASTER_SNAPSHOT_REGISTERS = 99;
// The regions a register names a snapshot register for (swmenu4: no ME5 and ME5 Sub).
constexpr int32_t MASTER_SNAPSHOT_FIELDS = build::FourMe ? 28 : 30;
// A list value: number, name, exist text, lock text, then the fields.
constexpr int32_t MASTER_SNAPSHOT_VALUE_PARTS = MASTER_SNAPSHOT_FIELDS + 4;
constexpr int32_t MASTER_SNAPSHOT_NAME_SIZE = 12;  // 11 characters
constexpr int32_t MASTER_SNAPSHOT_LE_SIZE = 4;     // 3 characters

// Fields by region; field 25 has no cell and is carried as received.
constexpr int32_t MS_FIELD_ME1 = 0, MS_FIELD_ME2 = 1, MS_FIELD_ME3 = 2, MS_FIELD_PP = 3, MS_FIELD_USR1 = 4,
                  MS_FIELD_DME1 = 12, MS_FIELD_RTR = 20, MS_FIELD_ME1_SUB = 21, MS_FIELD_ME2_SUB = 22,
                  MS_FIELD_ME3_SUB = 23, MS_FIELD_PP_SUB = 24, MS_FIELD_CARRIED = 25, MS_FIELD_ME4 = 26,
                  MS_FIELD_ME4_SUB = 27, MS_FIELD_ME5 = 28, MS_FIELD_ME5_SUB = 29;

struct MasterSnapshotRegister {
  char name[MASTER_SNAPSHOT_NAME_SIZE];
  char le[MASTER_SNAPSHOT_LE_SIZE];  // "L..." locked, "E..." empty
  // The snapshot register of each field: 0 none; negative only in the edit copy (unassigned, the
  // number kept for a later Assign).
  int32_t fields[MASTER_SNAPSHOT_FIELDS];
};
// The registers by number - 1.
extern MasterSnapshotRegister MasterSnapshotTable[MASTER_SNAPSHOT_REGISTERS];

// ---- Cell tables and views ------------------------------------------------------------------------

constexpr int32_t MASTER_SNAPSHOT_GRID_ROWS = 4;
extern const WholeRegCells MasterSnapshotCellsTemplate, MasterSnapshotMp2CellsTemplate;
extern WholeRegCells MasterSnapshotCells, MasterSnapshotMp2Cells;
WholeRegCells& MasterSnapshot_CurrentCells();
// With DME1's half model DME3 and DME4 leave the table without MP2 while a list page is shown.
void MasterSnapshot_EnterListCells();
void MasterSnapshot_LeaveListCells();
// The Edit page's table for the system; on leave both tables are their templates again.
void MasterSnapshot_PrepareEditCells();
void MasterSnapshot_RestoreCells();

// The view tabs of the register list (five; four in swmenu4).
extern const WholeRegViewTabs MasterSnapshotViewTabs;

// The Edit page's state.
struct MasterSnapshotEditState : WholeRegEdit<MasterSnapshotRegister> {
  int32_t assign;  // the SS Reg knob is up
};
// What the eight pages share, apart from the Shotbox pages' state.
struct MasterSnapshotPageState : WholeRegState {
  MasterSnapshotEditState edit;
};
extern MasterSnapshotPageState MasterSnapshotState;

// Takes a list value into the table (from a copy) and refills its row: the register index, -1
// when it is refused (fewer parts than the build's, a number outside 1-99).
int32_t MasterSnapshot_ParseListEntry(const char* value);
// Every register the register store holds; one "read" of the list when it lacks any.
void MasterSnapshot_LoadFromStore();
int32_t MasterSnapshot_BuildList();
int32_t MasterSnapshot_BuildPairLists();
// "put Snapshot@Master Snapshot@Store/Recall@Edit@Store#<number>" and the 30 fields (28 in swmenu4).
void MasterSnapshot_SendStore(int32_t number, const MasterSnapshotRegister& source);

// ---- Records --------------------------------------------------------------------------------------------

extern const TabRecord MasterSnapshotTabs[];
constexpr uint32_t MASTER_SNAPSHOT_TAB_STORE = 1, MASTER_SNAPSHOT_TAB_LOCK = 2, MASTER_SNAPSHOT_TAB_COPY = 3,
                   MASTER_SNAPSHOT_TAB_MOVE = 4, MASTER_SNAPSHOT_TAB_SWAP = 5, MASTER_SNAPSHOT_TAB_DELETE = 6,
                   MASTER_SNAPSHOT_TAB_RENAME = 7;
extern const ListRecord MasterSnapshotRegisterLists[];  // Store, Rename
extern const ListRecord MasterSnapshotRangeLists[];     // Lock, Delete
extern const ListRecord MasterSnapshotPairLists[];      // Copy, Move, Swap
extern const ButtonRecord MasterSnapshotStoreButtons[], MasterSnapshotEditButtons[], MasterSnapshotLockButtons[],
    MasterSnapshotCopyButtons[], MasterSnapshotMoveButtons[], MasterSnapshotSwapButtons[],
    MasterSnapshotDeleteButtons[], MasterSnapshotRenameButtons[];
extern const KnobRecord MasterSnapshotRegisterKnobs[];  // Master Reg
extern const KnobRecord MasterSnapshotRangeKnobs[];     // Master Reg, Num
extern const KnobRecord MasterSnapshotCopyKnobs[];      // From Reg, To Reg, Num
extern const KnobRecord MasterSnapshotSwapKnobs[];      // Left Reg, Right Reg, Num
extern const PageProcPair MasterSnapshotStorePagePair, MasterSnapshotEditPagePair, MasterSnapshotLockPagePair,
    MasterSnapshotCopyPagePair, MasterSnapshotMovePagePair, MasterSnapshotSwapPagePair,
    MasterSnapshotDeletePagePair, MasterSnapshotRenamePagePair;

// The master snapshot family's row of the shared page code.
extern const WholeRegFamily MasterSnapshotFamily;

int32_t MasterSnapshotStorePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterSnapshotStorePage_Init(int32_t on);
int32_t MasterSnapshotEditPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterSnapshotEditPage_Init(int32_t on);
int32_t MasterSnapshotLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterSnapshotLockPage_Init(int32_t on);
int32_t MasterSnapshotCopyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterSnapshotCopyPage_Init(int32_t on);
int32_t MasterSnapshotMovePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterSnapshotMovePage_Init(int32_t on);
int32_t MasterSnapshotSwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterSnapshotSwapPage_Init(int32_t on);
int32_t MasterSnapshotDeletePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterSnapshotDeletePage_Init(int32_t on);
int32_t MasterSnapshotRenamePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MasterSnapshotRenamePage_Init(int32_t on);

// The Edit page: the Assign lamp and inhibit, the SS Reg knob and the Undo inhibit from the
// selection; Assign on the selected cells.
int32_t MasterSnapshotEdit_Refresh();
int32_t MasterSnapshotEdit_Assign();
