// The Effect 1-99 pages (Attribute, Lock, Copy/Merge, Move, Swap, Delete, Rename) and the Effect
// Status page: the descriptor tables their records name and their page code.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// ---- One list: Lock, Delete, Rename (and the Attribute page's list) ---------------------------------

extern const ListRecord Effect199SingleLists[];  // Attribute, Lock, Delete
extern const ListRecord Effect199RenameLists[];  // one register at a time
extern const ButtonRecord EffectLockButtons[];
extern const ButtonRecord EffectDeleteButtons[];
extern const ButtonRecord EffectRenameButtons[];
extern const KnobRecord EffectRangeKnobs[];     // Register, Num
extern const KnobRecord EffectRegisterKnobs[];  // Register
extern const PageProcPair EffectLockPagePair;
extern const PageProcPair EffectDeletePagePair;
extern const PageProcPair EffectRenamePagePair;

int32_t EffectLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EffectLockPage_Init(int32_t on);
int32_t EffectDeletePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EffectDeletePage_Init(int32_t on);
int32_t EffectRenamePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EffectRenamePage_Init(int32_t on);

// Lights the Lock button by the current register's lock; sends Lock for the range (unlock when
// the current register is locked).
int32_t EffectLockPage_ShowLock();
int32_t EffectLockPage_ToggleLock();
// The Yes/No box, and Delete of the range on Yes.
int32_t EffectDeletePage_Confirm();
int32_t EffectDeletePage_Delete(intptr_t unused);
// One register: a touched row or knob 1 makes it current; the keyboard's text renames it.
int32_t EffectRenamePage_SelectRow(int32_t row);
int32_t EffectRenamePage_SetRegisterKnob(int32_t value);
int32_t EffectRenamePage_OpenKeyboard();
int32_t EffectRenamePage_Rename(intptr_t text);

// ---- Attribute --------------------------------------------------------------------------------------

extern const ButtonRecord EffectAttributeButtons[];
extern const KnobRecord EffectAttributeKnobs[];          // Effect Dissolve off: no knob 4
extern const KnobRecord EffectAttributeDissolveKnobs[];  // Effect Dissolve on
extern const PageProcPair EffectAttributePagePair;

int32_t EffectAttributePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EffectAttributePage_Init(int32_t on);
int32_t EffectAttributePage_ShowCurrent();
int32_t EffectAttributePage_UpdateDissolveInhibit();
int32_t EffectAttributePage_ToggleEffectDissolve();
// -1 and nothing sent for a value outside 0-999.
int32_t EffectAttributePage_SetDissolveDuration(int32_t value);
int32_t EffectAttributePage_SetTemporaryDuration(int32_t value);
// 1 when the region is not the shown one (the value is ignored).
int32_t EffectAttributePage_OnTemporaryDuration(const char* region, const char* value);
int32_t EffectAttributePage_OpenRegionPane();
int32_t EffectAttributePage_OnRegionChosen();

// ---- Two lists: Copy/Merge, Move, Swap ------------------------------------------------------------

extern const ListRecord Effect199PairLists[];
extern const ButtonRecord EffectCopyMergeButtons[];
extern const ButtonRecord EffectCopyMergeMp2Buttons[];
extern const ButtonRecord EffectMoveButtons[];
extern const ButtonRecord EffectMoveMp2Buttons[];
extern const ButtonRecord EffectSwapButtons[];
extern const ButtonRecord EffectSwapMp2Buttons[];
extern const KnobRecord EffectCopyKnobs[];  // From Reg, To Reg, Num (Copy/Merge and Move)
extern const KnobRecord EffectSwapKnobs[];  // Left Reg, Right Reg, Num
extern const PageProcPair EffectCopyMergePagePair;
extern const PageProcPair EffectMovePagePair;
extern const PageProcPair EffectSwapPagePair;

int32_t EffectCopyMergePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EffectCopyMergePage_Init(int32_t on);
int32_t EffectMovePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EffectMovePage_Init(int32_t on);
int32_t EffectSwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EffectSwapPage_Init(int32_t on);

// The region rules: after a source change the destination must fit it, else it becomes the
// source; after a destination change the same the other way round.
int32_t EffectPair_FitDestination();
int32_t EffectPair_FitSource();
// Whether two regions may face each other on the two lists.
bool EffectPair_Compatible(int32_t row, int32_t other);
int32_t EffectPair_LoadLists();
int32_t EffectPair_OnRegister(int32_t region_row, int32_t index);
int32_t EffectPair_SelectSourceRow(int32_t row);
int32_t EffectPair_SelectDestinationRow(int32_t row);
int32_t EffectPair_SetSourceKnob(int32_t value);
int32_t EffectPair_SetDestinationKnob(int32_t value);
int32_t EffectPair_SetNumKnob(int32_t value);
int32_t EffectPair_ToggleAll(int32_t list);
int32_t EffectPair_UpdateAutoCorrect();

// ---- Status -------------------------------------------------------------------------------------------

extern const ButtonRecord EffectStatusButtons[];
extern const KnobRecord EffectStatusKnobs[];
extern const PageProcPair EffectStatusPagePair;

int32_t EffectStatusPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EffectStatusPage_Init(int32_t on);

// One cell of the Status grid.
constexpr int32_t EFF_STATUS_REGION_NAME_SIZE = 24;  // 23 characters
struct EffStatusCell {
  int32_t number;  // 1-99
  int32_t lock;    // locked in some region the filter passes
  int32_t empty;   // held by no region the filter passes
  char name[12];   // the number for an empty register
  uint8_t holders[9];
  // The first region (table order) that the filter passes and holds the register; kept while
  // no region holds it.
  int32_t found_row;
  uint32_t found_high, found_low, found_code;
  char found_name[EFF_STATUS_REGION_NAME_SIZE];
};

int32_t EffStatus_Rebuild();
int32_t EffStatus_FindRegion(int32_t index);
int32_t EffStatus_FindLock(int32_t index);
// Of a region code and a register index; 0 for a code the table lacks.
int32_t EffStatus_ExistsInRegion(uint32_t code, int32_t index);
int32_t EffStatus_LockedInRegion(uint32_t code, int32_t index);
// Without MP2 the Status page leaves the Sub regions out.
bool EffStatus_IsHiddenRegion(uint32_t high, uint32_t low);
// The mask of the regions the filter passes that hold the current register.
const char* EffStatus_RegionMaskText();
int32_t EffStatus_Select(int32_t number);
int32_t EffStatus_SetRegisterKnob(int32_t value);
// 1 when the cells were rebuilt; 0 or -1 when the message was ignored.
int32_t EffStatus_OnRegister(int32_t region_row, int32_t index);
int32_t EffStatus_ShowLock();
int32_t EffStatus_DrawDetail(int32_t index);
int32_t EffStatus_DrawDetailHeader(int32_t index);
int32_t EffStatus_DrawAxisLabels();
int32_t EffStatus_DrawGrid();
int32_t EffStatus_UpdateButtons();
int32_t EffStatus_ToggleLock();
int32_t EffStatus_ConfirmDelete();
int32_t EffStatus_Delete(intptr_t unused);
int32_t EffStatus_OpenKeyboard();
int32_t EffStatus_Rename(intptr_t text);
int32_t EffStatus_Copy();
