// The Copy/Swap engine: the Copy/Swap tables, the state every Copy/Swap page shares, the loaders
// of the two lists, the row predicate, the button rules, Copy, Swap, Undo and Data Select; the
// frame pieces (lists, knobs, buttons, arrow) that every page of the family and the Copy >
// Format Converter page show; the pages' code pairs and the Color page's operations.
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_record.h"

// ---- Tables ------------------------------------------------------------------------------------------

// The element class, sent as the first number of a Copy or Swap command.
enum CopySwapKind : uint8_t {
  COPY_SWAP_ME = 0,
  COPY_SWAP_KEY = 2,
  COPY_SWAP_WIPE = 4,
  COPY_SWAP_DME_WIPE = 6,
  COPY_SWAP_MATTE = 8,
  COPY_SWAP_CCR = 12,
  COPY_SWAP_DME_CHANNEL = 128,
  COPY_SWAP_COLOR = 240,
  COPY_SWAP_END = 255,  // ends a table
};

constexpr int32_t COPY_SWAP_MAX_ROWS = 310;
constexpr size_t COPY_SWAP_NAME_SIZE = 48;
constexpr size_t COPY_SWAP_BANK_SIZE = 10;  // the name up to its first blank
constexpr size_t COPY_SWAP_REST_SIZE = 50;  // the rest of the name

// One row of a Copy/Swap table (constant data, ended by a row of kind COPY_SWAP_END).
struct CopySwapEntry {
  uint8_t kind;     // CopySwapKind
  uint16_t number;  // the bank or unit; on the Color table the row's colour path
  uint8_t sub1;     // the element within the bank, 0 where none
  uint8_t sub2;     // matte kind: 201 background, 202 key fill, 203 key edge fill, 204 wipe border
  char name[COPY_SWAP_NAME_SIZE];
};

// The tables, generated from the banks, keys and DME channels of the build.
extern const CopySwapEntry* const CopySwapCcrTable;
extern const CopySwapEntry* const CopySwapMeTable;
extern const CopySwapEntry* const CopySwapKeyTable;
extern const CopySwapEntry* const CopySwapWipeTable;
extern const CopySwapEntry* const CopySwapSubWipeTable;
extern const CopySwapEntry* const CopySwapKeyWipeTable;
extern const CopySwapEntry* const CopySwapDmeWipeTable;
extern const CopySwapEntry* const CopySwapKeyDmeWipeTable;
extern const CopySwapEntry* const CopySwapMatteTable;
extern const CopySwapEntry* const CopySwapDmeCh1To4Table;
extern const CopySwapEntry* const CopySwapDmeCh1To2Table;
extern const CopySwapEntry* const CopySwapDmeCh5To8Table;
extern const CopySwapEntry* const CopySwapColorTable;
// The rows of a table (at most COPY_SWAP_MAX_ROWS).
int32_t CopySwap_RowCount(const CopySwapEntry* table);
// The item path of a Color table row: the DME rows name units 1 and 2 while the switcher has four
// DME channels, else units 5 and 10. Null outside the table.
const char* CopySwapColor_PathOfRow(int32_t row);

// ---- Engine state, shared by the family; it lives as long as the program ----------------------------

enum CopySwapOperation : int32_t { COPY_SWAP_NONE = 0, COPY_SWAP_COPIED = 1, COPY_SWAP_SWAPPED = 2 };
struct CopySwapEngine {
  const CopySwapEntry* table;  // the table the lists show
  int32_t count;
  int32_t left, right;         // current rows of list 1 and list 2
  int32_t last_operation;      // CopySwapOperation: what Undo undoes
  uint8_t marked[COPY_SWAP_MAX_ROWS];  // the Sub Wipe rule's rows
  char bank[COPY_SWAP_MAX_ROWS][COPY_SWAP_BANK_SIZE];
  char rest[COPY_SWAP_MAX_ROWS][COPY_SWAP_REST_SIZE];
  int32_t wipe_choice;         // 0 Wipe, 1 Key Wipe, 2 Sub Wipe
  int32_t dme_wipe_choice;     // 0 DME Wipe, 1 Key DME Wipe
  int32_t dme_channel_choice;  // 0 Ch1-Ch4, 1 Ch5-Ch8
};
extern CopySwapEngine CopySwapState;

// ---- Engine operations -----------------------------------------------------------------------------

int32_t CopySwap_LoadTable(const CopySwapEntry* table);
int32_t CopySwap_LoadSplitTable(const CopySwapEntry* table);
// 1 when the row names an element the switcher does not have now, else 0 (also out of range).
// swmenu4 has its own form for the compact switchers (build4/copy_swap4.cpp).
int32_t CcrCopySwapPage_IsRowHidden(const CopySwapEntry* table, int32_t row);
// The rules both programs share: rows of banks and DME channels that the 3D mode and function 31
// take away.
bool CopySwap_RowHiddenByModes(const char* name);
// Cleared when the Copy/Swap > Key page opens, set when the Wipe, DME Wipe, Matte or Color page
// opens.
extern int32_t CopySwapPageFlag;
int32_t CopySwap_GreyRowIfHidden(const CopySwapEntry* table, int32_t row);
int32_t CopySwap_UpdateButtons(const CopySwapEntry* table);
int32_t CopySwap_ShowUndoState();
int32_t CopySwap_Copy();
int32_t CopySwap_Swap();
int32_t CopySwap_Undo();
int32_t CopySwap_OnDataSelect(const char* choice);
int32_t CopySwap_MarkSubWipeRows(int32_t mode, const CopySwapEntry* table);
// IsMp2OnMe of "P/P", "M/E-1", "M/E-2" or "M/E-3"; -1 (no answer) for any other bank.
int32_t CopySwap_BankMp2State(const char* bank);
int32_t CopySwap_CheckMarkedRows(const CopySwapEntry* table);
// The bank column: true when the row shows its bank (its group key differs from the previous
// row's, or row 0, or the bank "Color"); previous_key (COPY_SWAP_REST_SIZE bytes) follows the rows.
bool CopySwap_GroupLabel(int32_t row, char* previous_key, const char* bank, const char* rest);
// Splits a name at its first blank; false when it has none.
bool CopySwap_SplitName(const char* name, char* bank, char* rest);
// Row changes: list or knob 1 (left) or 2 (right); -1 for an id or row out of range.
int32_t CopySwap_OnSplitList(int32_t list, int32_t row);
int32_t CopySwap_OnSplitKnob(int32_t knob, int32_t value);
int32_t CopySwap_SelectSplitRow(int32_t list, int32_t row);
int32_t CopySwap_SetLeftRow(int32_t row);
int32_t CopySwap_SetRightRow(int32_t row);
int32_t CopySwap_SetLeftRowByKnob(int32_t value);
int32_t CopySwap_SetRightRowByKnob(int32_t value);
int32_t CcrCopySwapPage_OnList1(int32_t row);
int32_t CcrCopySwapPage_OnList2(int32_t row);
int32_t CcrCopySwapPage_OnKnob1(int32_t value);
int32_t CcrCopySwapPage_OnKnob2(int32_t value);
// The arrow between the two lists.
int32_t CopySwap_DrawArrow();

// ---- The frame pieces of the family's records -------------------------------------------------------

extern const ListRecord CopySwapPlainLists[];  // "No" and "Name"
extern const ListRecord CopySwapSplitLists[];  // "No", "Name" (the bank) and the rest of the name
extern const KnobRecord CopySwapKnobs[];       // "Left No" and "Right No"
extern const ButtonRecord CopySwapButtons[];   // Copy, Swap, Undo
extern const ButtonRecord CopySwapWipeButtons[];
extern const ButtonRecord CopySwapWipeSubButtons[];  // 0x31130100: Wipe, Sub Wipe, Key Wipe
extern const ButtonRecord CopySwapDmeWipeButtons[];
extern const ButtonRecord CopySwapDmeButtons[];

// ---- The pages' code pairs ------------------------------------------------------------------------------

int32_t CcrCopySwapPage_Init(int32_t on);
int32_t CcrCopySwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CcrCopySwap2Page_Init(int32_t on);
int32_t CcrCopySwap2Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CopySwapMePage_Init(int32_t on);
int32_t CopySwapMePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CopySwapKeyPage_Init(int32_t on);
int32_t CopySwapKeyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CopySwapWipePage_Init(int32_t on);
int32_t CopySwapWipePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CopySwapDmeWipePage_Init(int32_t on);
int32_t CopySwapDmeWipePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CopySwapMattePage_Init(int32_t on);
int32_t CopySwapMattePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CopySwapDmePage_Init(int32_t on);
int32_t CopySwapDmePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t CopySwapColorPage_Init(int32_t on);
int32_t CopySwapColorPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const PageProcPair CcrCopySwapPair;
extern const PageProcPair CcrCopySwap2Pair;
extern const PageProcPair CopySwapMePair;
extern const PageProcPair CopySwapKeyPair;
extern const PageProcPair CopySwapWipePair;
extern const PageProcPair CopySwapDmeWipePair;
extern const PageProcPair CopySwapMattePair;
extern const PageProcPair CopySwapDmePair;
extern const PageProcPair CopySwapColorPair;

// ---- The Color page ---------------------------------------------------------------------------------------

// One side of the Color page: its item and the last values of its three colour items. A side is
// loaded once all three values of its item have arrived; only a loaded side is copied from, and
// only a loaded side's values are kept for an Undo.
struct CopySwapColorSide {
  char path[COPY_SWAP_NAME_SIZE * 2];
  int32_t arrived;   // bits 0-2: luminance, saturation, hue reported since the subscription
  double luminance, saturation, hue;
  int32_t has_undo;  // the undo record below is set
  char undo_path[COPY_SWAP_NAME_SIZE * 2];
  double undo_luminance, undo_saturation, undo_hue;
};
extern CopySwapColorSide CopySwapColorLeft;
extern CopySwapColorSide CopySwapColorRight;

int32_t CopySwapColor_OnLeftValue(const char* path, const char* value);
int32_t CopySwapColor_OnRightValue(const char* path, const char* value);
int32_t CopySwapColor_OnLeftRowChange();
int32_t CopySwapColor_OnRightRowChange();
int32_t CopySwapColor_Copy();
int32_t CopySwapColor_Swap();
int32_t CopySwapColor_Undo();
int32_t CopySwapColor_ShowUndoState();
