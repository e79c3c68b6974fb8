// The snapshot regions and what every Snapshot > Snapshot page shares: the region table with its
// mask bits, the region classes and pane kind, the region mask and holder queries, the selection
// state that lives for the whole run, the 99-row register tables, the list entry reader with the
// crosspoint-hold summaries, the rebuild and reload of the register list, the region status
// strip, the Recall command, and the Snapshot side column and Snapshot tab row.
#pragma once
#include <array>
#include <cstdint>

#include "components/reglist.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/build_config.h"
#include "kit/draw.h"
#include "pages/effect/effect_regs.h"

// ---- Regions ---------------------------------------------------------------------------------

// One snapshot region: its bit of the region mask (wire format, each build its own), the region
// pane's code, the name the item paths use and the label the region keys show.
struct SnapshotRegion {
  uint32_t mask;  // 0xFFFFFFFF ends the table
  uint32_t code;
  const char* name;
  const char* label;
};

// Whether the first n rows of a region table (of any mask width) carry one mask bit each, no two
// the same: the commands address the regions by these bits.
template <typename Table>
constexpr bool Snapshot_OneMaskBitEach(const Table& table, int32_t n) {
  uint64_t seen = 0;
  for (int32_t r = 0; r < n; ++r) {
    const uint64_t bit = table[r].mask;
    if (bit == 0 || (bit & (bit - 1)) != 0 || (seen & bit) != 0) return false;
    seen |= bit;
  }
  return true;
}

constexpr int32_t SNAPSHOT_BANKS = build::FourMe ? 5 : 6;  // M/E banks and P/P
constexpr int32_t SNAPSHOT_REGIONS = build::FourMe ? 27 : 29;
// The register-list store files the snapshot lists by the same row numbers; the row after the
// named ones is its master snapshot list.
static_assert(SNAPSHOT_REGIONS == REGLIST_SNAPSHOT_NAMED && SNAPSHOT_REGIONS == REGLIST_MASTER_SNAPSHOT,
              "the store and the table number the snapshot regions alike");

// The table: SNAPSHOT_REGIONS rows and the end row.
extern const std::array<SnapshotRegion, SNAPSHOT_REGIONS + 1> SnapshotRegionTable;

// Rows by number: the banks (P/P last), their Sub sides in the same order, User1-8, DME1-8, RTR.
constexpr int32_t SNAPSHOT_ROW_FIRST_SUB = SNAPSHOT_BANKS;
constexpr int32_t SNAPSHOT_ROW_USER1 = 2 * SNAPSHOT_BANKS;
constexpr int32_t SNAPSHOT_ROW_DME1 = SNAPSHOT_ROW_USER1 + 8;
constexpr int32_t SNAPSHOT_ROW_RTR = SNAPSHOT_ROW_DME1 + 8;
static_assert(SNAPSHOT_ROW_RTR + 1 == SNAPSHOT_REGIONS, "RTR is the last region");

enum class SnapshotClass : int32_t { Bank, Sub, User, Dme, Router, None };
// The class of a row (None outside the table).
SnapshotClass Snapshot_ClassOf(int32_t row);

// The row whose name is the text; the end row's index (SNAPSHOT_REGIONS, the store's master
// snapshot row) when none is: callers check the index before any store accessor.
int32_t Snapshot_FindRegion(const char* name);
// The row of a region code, -1 when none.
int32_t Snapshot_RowOfCode(uint32_t code);

// The region table kind of the Snapshot region pane: 15 with DME1 model 5 (5 or 7 in swmenu4),
// else 27 with MP2, else 14.
int32_t Snapshot_PaneKind();
// A row's state in that pane: 0 not selected, 1 selected, 2 selected and current.
int32_t Snapshot_RowState(int32_t row);
// The OR of the mask bits of every selected row; 0 when nothing is selected.
uint32_t Snapshot_RegionMask();

// Register index 0-98: whether a selected region holds it; whether any region does.
bool Snapshot_HeldBySelected(int32_t index);
bool Snapshot_HeldAnywhere(int32_t index);
// For the region of a code: 0 when it does not hold the register (or no row has the code), 1 when
// it does and is selected, -1 when it does and is not selected.
int32_t Snapshot_RegionHolds(uint32_t code, int32_t index);
// The region is selected and has the register locked.
bool Snapshot_RegionLocked(uint32_t code, int32_t index);

// ---- Register rows and the shared state -------------------------------------------------------

constexpr int32_t SNAPSHOT_REGISTERS = 99;
constexpr int32_t SNAPSHOT_NAME_SIZE = 12;      // 11 characters
constexpr int32_t SNAPSHOT_STATE_SIZE = 4;
constexpr int32_t SNAPSHOT_HOLD_SIZE = 32;
constexpr int32_t SNAPSHOT_HOLD_RAW_SIZE = 257;  // the router's 256 digits whole
constexpr int32_t SNAPSHOT_ATTR_SIZE = 4;        // 3 characters of dissolve, auto transition, GPI
constexpr int32_t SNAPSHOT_SUMMARY_SIZE = 12;
constexpr int32_t SNAPSHOT_CLASS_CELLS = 7;      // M/E, USR, DME, RTR and three that stay empty
constexpr int32_t SNAPSHOT_CLASS_CELL_SIZE = 4;
constexpr int32_t SNAPSHOT_CLIP_SIZE = 4;
constexpr int32_t SNAPSHOT_DURATION_MAX = 999;
constexpr int32_t SNAPSHOT_RENAME_SIZE = 32;     // a new name: 31 characters of the keyboard's text

// The page-side row of one register of one region; list cells point into it.
struct SnapshotRow {
  char name[SNAPSHOT_NAME_SIZE];
  // "L" locked here, "E" empty everywhere, "e" empty here and stored elsewhere, "" stored.
  char state[SNAPSHOT_STATE_SIZE];
  char hold[SNAPSHOT_HOLD_SIZE];          // the crosspoint-hold summary
  char holdRaw[SNAPSHOT_HOLD_RAW_SIZE];   // the crosspoint-hold field as received
  char dissolve[SNAPSHOT_ATTR_SIZE];      // "" while off
  char autoTrans[SNAPSHOT_ATTR_SIZE];
  char gpi[SNAPSHOT_ATTR_SIZE];
  char summary[SNAPSHOT_SUMMARY_SIZE];    // " X"/" x", then " D", " T", " G"
  char classCells[SNAPSHOT_CLASS_CELLS][SNAPSHOT_CLASS_CELL_SIZE];
  char clip[SNAPSHOT_CLIP_SIZE];          // "On" with a clip event (User regions)
};

// What every Snapshot > Snapshot page shares for the whole run.
struct SnapshotPageState {
  int32_t region;       // row of the current region (the left list)
  int32_t region2;      // row of the right-hand region (Copy, Move, Swap)
  int32_t first;        // first selected register of the left list, 0-based
  int32_t first2;       // of the right list
  int32_t count;        // "Num", 1-99; first + count and first2 + count stay within 99
  bool withoutName;     // "W/o Name" of Copy, Move, Swap
  bool mp2AutoCorrect;  // "MP2 Auto Correct" as the server last reported it
  int32_t paneId, paneId2;  // the open region panes (left, right), 0 none
  bool operationColumns;    // the list shows the class cells (Lock, Delete, Rename)
  uint8_t rtrLevels;        // router levels shown by the router Xpt Hold page
  int32_t redraw;           // the region status strip is drawn at the next tick
  SnapshotRow left[SNAPSHOT_REGISTERS];
  SnapshotRow right[SNAPSHOT_REGISTERS];
};
extern SnapshotPageState SnapshotState;

// The register number 1-99 of a list value: exactly seven fields (exact) or at least seven;
// 0 for another field count or no text, -1 for a number outside 1-99.
int32_t Snapshot_EntryNumber(const char* text, bool exact);
// Fills the row of its register from a list value of region `region` (name, state, the hold
// field and its summary by the region's class, the attributes, the clip mark of a User region):
// the register index 0-98; -1 and no row touched for a value that is not a well-formed entry or
// a region outside the table.
int32_t Snapshot_ParseEntry(int32_t region, const char* text, SnapshotRow* rows);
// The region name of a list item "Snapshot@Snapshot@Attribute@<region>@List" (into out); false
// for another path.
bool Snapshot_ListRegion(const char* path, char* out, int32_t size);
// The same for the list items of another kind: the text between the prefix and "@List".
bool Snapshot_ListRegionAfter(const char* prefix, const char* path, char* out, int32_t size);

// ---- Commands ---------------------------------------------------------------------------------

// The register commands of every Snapshot menu kind ("Snapshot", "Wipe Snapshot", "DME Snapshot",
// "Key Snapshot"; "Key Snapshot@Attribute" for the Key Attribute page's Recall), each with its
// region masks as the text that kind sends. Registers are 1-based, first..last inclusive.
void SnapshotKind_SendLock(const char* kind, const char* mask, int32_t first, int32_t last, bool lock);
void SnapshotKind_SendDelete(const char* kind, const char* mask, int32_t first, int32_t last);
// The keyboard's text cleaned (EffectRegs_CleanName); false, and nothing sent, when nothing is
// left of it.
bool SnapshotKind_SendRename(const char* kind, const char* mask, int32_t number, const char* text);
void SnapshotKind_SendRange(const char* kind, const char* operation, const char* source, int32_t first,
                            int32_t last, const char* destination, int32_t to, bool without_name);
// Recall puts a blank after the mask's comma.
void SnapshotKind_SendRecall(const char* kind, const char* mask, int32_t number);

// The register commands of the Snapshot kind (registers 1-based, first..last inclusive, masks
// printed "%X" without leading zeros). Lock or UnLock of the range.
void Snapshot_SendLock(uint32_t mask, int32_t first, int32_t last, bool lock);
void Snapshot_SendDelete(uint32_t mask, int32_t first, int32_t last);
// Renames with the keyboard's text cleaned (EffectRegs_CleanName); false, and nothing sent, when
// nothing is left of it.
bool Snapshot_SendRename(uint32_t mask, int32_t number, const char* text);
// Copy, Move or Swap (the operation word) of source first..last onto the destination from `to`,
// each named by its one mask bit.
void Snapshot_SendRange(const char* operation, uint32_t source, int32_t first, int32_t last, uint32_t destination,
                        int32_t to, bool without_name);
// Recall prints its mask in lower case and puts a blank after the comma.
void Snapshot_SendRecall(uint32_t mask, int32_t number);

// ---- The register list of the one-list pages and the Attribute page ----------------------------

// The list-1 range (knob 1 "Register", knob 2 "Num"); its changes redraw the status strip.
EffectRange Snapshot_Range();

// The region summary (current region, region key label) and the emptied rows bound to list 1's
// cells, with the operation columns' titles when they are shown.
int32_t Snapshot_Rebuild();
// The current region's rows from the store, each with its marks; one "read" of the region's list
// when the store lacks any of its 99 entries. Without marks (the Xpt Hold pages, whose list shows
// buses) no list is touched.
int32_t Snapshot_Reload(bool marks = true);
// "read Snapshot@Snapshot@Attribute@<region>@List".
void Snapshot_ReadList(int32_t region);
// A list value message: fills the current region's row (for a value of that region; *current is
// then true), then the marks of the register's row (for a value of any region), unless marks is
// false (the Xpt Hold pages). The register index, -1 when the message is no well-formed snapshot
// list value.
int32_t Snapshot_TakeEntry(const char* path, const char* value, bool marks, bool* current = nullptr);
// The empty marks of a row by all regions: "e" while some region holds the register, else "E"
// (a row stored or locked here keeps its state).
void Snapshot_CorrectState(SnapshotRow& row, int32_t index);
// The state letter, row dimming, clip mark and class cells of one row of list 1.
int32_t Snapshot_UpdateMarks(int32_t index);
// The columns of list 1 that the current region's class does not use stay grey through every
// row update (the Attribute page).
void Snapshot_SetGreyColumns(uint32_t columns);

// "put Snapshot@Snapshot@Recall#%x, %d" for the first register, then the list shows that one
// register and the count becomes 1; nothing sent for no first register.
int32_t Snapshot_Recall();

// The region marks of the status strips (Attribute, Lock, Delete, Rename and Status pages) of
// register index: which regions a page counts as holding it and the colour of each.
struct SnapshotMarkRules {
  bool (*holds)(int32_t row, int32_t index);
  RgbColor (*colour)(int32_t row, int32_t index);
  bool status_layout;  // swmenu4: the Status page's line 1
  // The Wipe and DME Snapshot strips: swmenu4 with MP2 draws its ten bank places 36 apart and a
  // Sub held without its bank from x 360.
  bool bank_family = false;
};
void Snapshot_DrawRegionMarks(int32_t index, const SnapshotMarkRules& rules);
// The region status strip of the first register, drawn at a tick while the redraw flag is set.
int32_t Snapshot_DrawStrip();
int32_t Snapshot_DrawStripOnTick();

// ---- Side column and tab row ----------------------------------------------------------------------

// The Snapshot menu's side column (the column remembers the last page of each entry here).
extern SideRecord SnapshotSide[];
constexpr uint32_t SNAPSHOT_SIDE_NONE = 0, SNAPSHOT_SIDE_MASTER = 1, SNAPSHOT_SIDE_SNAPSHOT = 2,
                   SNAPSHOT_SIDE_WIPE = 3, SNAPSHOT_SIDE_DME = 4, SNAPSHOT_SIDE_KEY = 5;
// The Snapshot > Snapshot tab row (tab ids 1-7: Attribute, Lock, Copy, Move, Swap, Delete, Rename).
extern const TabRecord SnapshotTabs[];
constexpr uint32_t SNAPSHOT_TAB_ATTRIBUTE = 1, SNAPSHOT_TAB_LOCK = 2, SNAPSHOT_TAB_COPY = 3,
                   SNAPSHOT_TAB_MOVE = 4, SNAPSHOT_TAB_SWAP = 5, SNAPSHOT_TAB_DELETE = 6,
                   SNAPSHOT_TAB_RENAME = 7;
