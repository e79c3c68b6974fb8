// The Shotbox pages (Store/Recall, Edit, Lock, Copy, Move, Swap, Delete, Rename): the side column,
// tab row and descriptor tables their records name, and their page code.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/page_record.h"
#include "pages/registers/whole_regs.h"

// The Shotbox menu's side column (one key, "Register") and its tab row (ids 1-7: Store/Recall,
// Lock, Copy, Move, Swap, Delete, Rename).
extern SideRecord ShotboxSide[];
extern const TabRecord ShotboxTabs[];
constexpr uint32_t SHOTBOX_TAB_STORE = 1, SHOTBOX_TAB_LOCK = 2, SHOTBOX_TAB_COPY = 3, SHOTBOX_TAB_MOVE = 4,
                   SHOTBOX_TAB_SWAP = 5, SHOTBOX_TAB_DELETE = 6, SHOTBOX_TAB_RENAME = 7;

extern const ListRecord ShotboxRegisterLists[];  // Store/Recall, Rename: one register at a time
extern const ListRecord ShotboxRangeLists[];     // Lock, Delete: a range with the ALL key
extern const ListRecord ShotboxPairLists[];      // Copy, Move, Swap
extern const ButtonRecord ShotboxStoreButtons[], ShotboxEditButtons[], ShotboxLockButtons[], ShotboxCopyButtons[],
    ShotboxMoveButtons[], ShotboxSwapButtons[], ShotboxDeleteButtons[], ShotboxRenameButtons[];
extern const KnobRecord ShotboxRegisterKnobs[];  // Shotbox Reg
extern const KnobRecord ShotboxRangeKnobs[];     // Shotbox Reg, Num
extern const KnobRecord ShotboxCopyKnobs[];      // From Reg, To Reg, Num
extern const KnobRecord ShotboxSwapKnobs[];      // Left Reg, Right Reg, Num
extern const PageProcPair ShotboxStoreRecallPagePair, ShotboxEditPagePair, ShotboxLockPagePair, ShotboxCopyPagePair,
    ShotboxMovePagePair, ShotboxSwapPagePair, ShotboxDeletePagePair, ShotboxRenamePagePair;

// The shotbox family's row of the shared page code.
extern const WholeRegFamily ShotboxFamily;

int32_t ShotboxStoreRecallPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t ShotboxStoreRecallPage_Init(int32_t on);
int32_t ShotboxEditPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t ShotboxEditPage_Init(int32_t on);
int32_t ShotboxLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t ShotboxLockPage_Init(int32_t on);
int32_t ShotboxCopyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t ShotboxCopyPage_Init(int32_t on);
int32_t ShotboxMovePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t ShotboxMovePage_Init(int32_t on);
int32_t ShotboxSwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t ShotboxSwapPage_Init(int32_t on);
int32_t ShotboxDeletePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t ShotboxDeletePage_Init(int32_t on);
int32_t ShotboxRenamePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t ShotboxRenamePage_Init(int32_t on);

// The Edit page: the Assign keys and knob, and the Undo inhibit, from the selection (after every
// change of it or of the edit copy).
int32_t ShotboxEdit_Refresh();
