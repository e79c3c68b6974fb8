// The compact key modules of the control panel: up to four modules in each bank row, each given a
// pair of keyers, on the Compact Key Module Assign page (the four main rows) and its Ext Port page
// (the three extension ports), which share one model; and the Compact Key Transition Module page,
// which assigns the 12 keys of each of the 28 compact key transition module places. swmenu5 only.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t CK_ROWS = 7;  // "1st Row" .. "4th Row", "Ext1" .. "Ext3"
constexpr int32_t CK_POSITIONS = 4;
constexpr int32_t CK_CELLS = CK_ROWS * CK_POSITIONS;
constexpr int32_t CK_TEXT = 16;
constexpr int32_t CK_NO_CELL = 255;

// One model for the whole run.
struct CompactKeyModel {
  char cell[CK_ROWS][CK_POSITIONS][CK_TEXT];  // the key pair's cell text, "N/A" for none
  int32_t row_me[CK_ROWS];                    // 0-4 M/E-1 .. M/E-5, 5 P/P, 6 none
  int32_t module_count[CK_ROWS];              // compact key modules of the row (0-8)
  int32_t selected;                           // cell index row x 4 + position
  int32_t last_drawn;                         // the cell drawn as selected, CK_NO_CELL for none
  int32_t redraw_selection;
};
extern CompactKeyModel PnlCompactKey;

// The row's module count from its KY Unit Config codes ("14" and "3A"); a row at or above the
// selected cell's row that has modules takes the selection to its first cell. -1 for a row outside
// 0..6, else 0.
int32_t PnlCompactKey_SetUnitConfig(int32_t row, const char* value);
// Whether the cell is one the row's modules have.
bool PnlCompactKey_CellExists(int32_t cell);

// The two-column tables of the module pages: a title, a header row and a row per bank row with its
// label, its M/E cell (x_assign..x_module) and its module cells.
struct PnlModuleTable {
  int32_t x0, x_assign, x_module, x1;  // outline and the two inner lines
  int32_t rows;
  const char* title;
  int32_t title_x0, title_x1;
  const char* row_header;
  const char* module_header;
  const char* const* row_labels;  // null: the rows go unlabelled
};
int32_t PnlModuleTable_Draw(const PnlModuleTable& table);
// The M/E cell of row i of the table shows text.
int32_t PnlModuleTable_DrawMe(const PnlModuleTable& table, int32_t i, const char* text);
// The short M/E name of an M/E index ("M/E1" .. "M/E5", "P/P", " " for none).
const char* PnlModule_MeShort(int32_t me);
// The M/E index a value names ("M/E-1" .. "M/E-5", "P/P", "No Assign" 6), -1 for none.
int32_t PnlModule_MeOfValue(const char* value);

extern const ButtonRecord CompactKeyAssignButtons[];
extern const ListRecord CompactKeyAssignLists[];
extern const KnobRecord CompactKeyAssignKnobs[];
extern const PageProcPair CompactKeyAssignPair;
int32_t EsPnlConfigCompactKeyModAssign_Create(int32_t on);
int32_t EsPnlConfigCompactKeyModAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord CompactKeyExtButtons[];
extern const ListRecord CompactKeyExtLists[];
extern const KnobRecord CompactKeyExtKnobs[];
extern const PageProcPair CompactKeyExtPair;
int32_t EsPnlConfigCompactKeyExtPort_Create(int32_t on);
int32_t EsPnlConfigCompactKeyExtPort_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord CompactKeyTransButtons[];
extern const ListRecord CompactKeyTransLists[];
extern const KnobRecord CompactKeyTransKnobs[];
extern const PageProcPair CompactKeyTransPair;
int32_t EsPnlConfigCompactKeyTrans_Create(int32_t on);
int32_t EsPnlConfigCompactKeyTrans_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
