// The Wipe, DME and Key Snapshot register families: their region tables with the mask bits the
// commands carry, the family row that tells one family's pages from another's, the selection each
// family keeps for the whole run, the list rows with their region marks, the list entry reader,
// the region status strips, the register commands of the chosen regions and the families' tab
// rows. One page design serves the three families with the family row as its parameter.
#pragma once
#include <array>
#include <cstdint>

#include "components/reglist.h"
#include "components/tabs.h"
#include "core/build_config.h"
#include "pages/effect/effect_regs.h"

// ---- Regions -----------------------------------------------------------------------------------

// One region of a family: its bits of the region mask (a Wipe or DME region has one bit of the
// low word, a key one bit of 64), the region pane's code, the name the item paths use and the
// label the region keys show.
struct SnapshotFamilyRegion {
  uint64_t mask;  // all ones ends the table
  uint32_t code;
  const char* name;
  const char* label;
};
constexpr uint64_t SNAPSHOT_FAMILY_TABLE_END = ~0ull;

// The M/E banks, P/P and their Sub sides; keys 1-8 of each bank (M/E-1 first, P/P last).
constexpr int32_t WIPE_SNAPSHOT_REGIONS = build::FourMe ? 10 : 12;
constexpr int32_t KEY_SNAPSHOT_REGIONS = build::FourMe ? 40 : 48;
constexpr int32_t WIPE_SNAPSHOT_REGISTERS = 10;
constexpr int32_t KEY_SNAPSHOT_REGISTERS = 4;
// The register-list store files the three families' lists by the same row numbers.
static_assert(WIPE_SNAPSHOT_REGIONS == REGLIST_BANK_REGIONS && KEY_SNAPSHOT_REGIONS == REGLIST_KEY_REGIONS,
              "the store and the tables number the regions alike");
static_assert(WIPE_SNAPSHOT_REGISTERS == REGLIST_BANK_REGISTERS && KEY_SNAPSHOT_REGISTERS == REGLIST_KEY_REGISTERS,
              "the store and the pages hold as many registers");

// The Wipe Snapshot regions are the first rows of the Snapshot region table, with their mask bits;
// the DME Snapshot family has the same rows.
extern const std::array<SnapshotFamilyRegion, WIPE_SNAPSHOT_REGIONS + 1> WipeSnapshotRegionTable;
extern const std::array<SnapshotFamilyRegion, WIPE_SNAPSHOT_REGIONS + 1>& DmeSnapshotRegionTable;
extern const std::array<SnapshotFamilyRegion, KEY_SNAPSHOT_REGIONS + 1> KeySnapshotRegionTable;

// ---- Rows and state ------------------------------------------------------------------------------

constexpr int32_t SNAPSHOT_MARK_COLUMNS = build::FourMe ? 10 : 6;  // the most region marks of a row
constexpr int32_t SNAPSHOT_MARK_SIZE = 4;                          // a column title, 3 characters
constexpr int32_t SNAPSHOT_FAMILY_NAME_SIZE = 12;                  // 11 characters

// One list row; the list's cells point into it.
struct SnapshotMarkRow {
  char name[SNAPSHOT_FAMILY_NAME_SIZE];
  // "L" locked, "E" empty in every region, "e" empty here and stored elsewhere, "" stored.
  char le[4];
  // Per mark column: its title while a region of that column holds the register, else "".
  char marks[SNAPSHOT_MARK_COLUMNS][SNAPSHOT_MARK_SIZE];
};

// The selection a family's pages share for the whole run.
struct SnapshotFamilyState {
  int32_t first;    // first selected register of list 1, 0-based
  int32_t second;   // first register of list 2 (To Reg, Right Reg)
  int32_t region;   // region row of list 1: the current region
  int32_t region2;  // region row of list 2
  int32_t pane, pane2;  // the region panes opened for list 1 and list 2 (0 none)
  bool withoutName;     // W/o Name of Copy, Move and Swap
  int32_t count;        // "Num", 1..registers
};

// ---- The family row ------------------------------------------------------------------------------

struct SnapshotFamily {
  const char* word;         // of the commands and LOCAL items: "Wipe Snapshot"
  const char* list_prefix;  // of the register list items, before the region name and "@List"
  const SnapshotFamilyRegion* regions;
  int32_t region_count;
  int32_t registers;
  int32_t (*pane_kind)();  // of the region pane
  uint32_t (*exist)(int32_t region, int32_t index);
  uint32_t (*lock)(int32_t region, int32_t index);
  const char* (*raw)(int32_t region, int32_t index);
  const char* delete_title;
  bool key_masks;    // masks as 16 hexadecimal digits, else without leading zeros
  int32_t list_marks;  // the mark columns of list 1 (column 3 on)
  // The mark column (0-based) a region code marks, -1 none; the titles of the columns in use.
  int32_t (*mark_column)(uint32_t code);
  const char* const* (*mark_titles)(int32_t* count);
  // The strip's region marks of register index (the header is drawn already).
  void (*strip_marks)(int32_t index);
  SnapshotFamilyState* state;
  SnapshotMarkRow* rows;   // list 1
  SnapshotMarkRow* rows2;  // list 2
};
extern const SnapshotFamily WipeSnapshotFamily;
extern const SnapshotFamily DmeSnapshotFamily;
extern const SnapshotFamily KeySnapshotFamily;

// The region status strip is drawn at the next tick (one flag for the families: one page shows).
extern int32_t SnapshotFamilyRedraw;

// The row of a region code or name, -1 when none.
int32_t SnapshotFamily_RowOfCode(const SnapshotFamily& f, uint32_t code);
int32_t SnapshotFamily_FindRegion(const SnapshotFamily& f, const char* name);
// A row's state in the family's region pane: 0 not chosen, 1 chosen, 2 chosen and current.
int32_t SnapshotFamily_RowState(const SnapshotFamily& f, int32_t row);
// The OR of the masks of every chosen region; 0 when none is chosen.
uint64_t SnapshotFamily_ChosenMask(const SnapshotFamily& f);

// A mask as the family's commands carry it: "%X" (Recall "%x") for the Wipe and DME families,
// "%08X%08X" of the high and low words for the key family.
struct SnapshotMaskText {
  char text[20];
};
SnapshotMaskText SnapshotFamily_MaskText(const SnapshotFamily& f, uint64_t mask, bool recall = false);

// The ranges of list 1 (knobs 1 and 3) and of the two lists (knobs 1, 2 and 3).
EffectRange SnapshotFamily_Range(const SnapshotFamily& f);
EffectPairRange SnapshotFamily_PairRange(const SnapshotFamily& f);

// ---- List 1 of the Lock, Delete, Rename and Key Attribute pages ----------------------------------

// The region summary: the current region (the one at state 2; row 0 when none is chosen) and the
// region key's label ("<label>\netc..." for several, "Not\nSelected" for none).
void SnapshotFamily_Summarise(const SnapshotFamily& f);
// The mark column titles, the emptied rows bound to list 1's cells, the strip to be drawn.
void SnapshotFamily_SetUp(const SnapshotFamily& f);
// The current region's rows from the store, each with its marks; one "read" of the region's list
// when the store lacks any of its entries.
void SnapshotFamily_Fill(const SnapshotFamily& f);
// "read <list prefix><region>@List".
void SnapshotFamily_ReadList(const SnapshotFamily& f, int32_t region);
// A value message: a list value of the family fills the current region's row (for a value of that
// region), then the marks of the register's row (for a value of any region, known or not). -1 for
// another message or an entry that is not well formed, 1 for an entry of the current region's
// first selected register, else 0.
int32_t SnapshotFamily_TakeValue(const SnapshotFamily& f, const char* path, const char* value);
// The "e"/"E" mark, the dimming and the region marks of one row of list 1.
void SnapshotFamily_UpdateMarks(const SnapshotFamily& f, int32_t index);
// The marks of the selected rows.
void SnapshotFamily_MarkRange(const SnapshotFamily& f);
bool SnapshotFamily_FirstLocked(const SnapshotFamily& f);

// The strip: the header of the first selected register and its region marks.
int32_t SnapshotFamily_DrawStrip(const SnapshotFamily& f);
int32_t SnapshotFamily_DrawStripOnTick(const SnapshotFamily& f);

// ---- Lists 1 and 2 of the Copy, Move and Swap pages ------------------------------------------------

// The region keys' labels, both emptied tables bound to their lists, each filled from the store
// (each list whose region lacks an entry reads its list).
void SnapshotFamily_SetUpPair(const SnapshotFamily& f);
// A list value message for the two lists: -1 for another message or an entry not well formed.
int32_t SnapshotFamily_TakePairValue(const SnapshotFamily& f, const char* path, const char* value);

// ---- Commands of the chosen regions -----------------------------------------------------------------

// Lock of the range (UnLock when the first register is locked here).
void SnapshotFamily_SendLock(const SnapshotFamily& f);
void SnapshotFamily_SendDelete(const SnapshotFamily& f);
bool SnapshotFamily_SendRename(const SnapshotFamily& f, const char* text);
// Copy, Move or Swap of list 1's range onto list 2's first register.
void SnapshotFamily_SendRange(const SnapshotFamily& f, const char* operation);
// Recall of the first register: -1 and nothing sent without one.
int32_t SnapshotFamily_SendRecall(const SnapshotFamily& f);

// ---- Tab rows -------------------------------------------------------------------------------------

// Wipe and DME Snapshot: Lock (id 2) .. Rename (7); Key Snapshot: Attribute (1), Lock .. Rename.
extern const TabRecord WipeSnapshotTabs[];
extern const TabRecord DmeSnapshotTabs[];
extern const TabRecord KeySnapshotTabs[];
