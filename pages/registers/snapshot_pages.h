// The Snapshot > Snapshot pages (Attribute with its Xpt Hold and Clip Event pages, Lock, Copy,
// Move, Swap, Delete, Rename) and the Snapshot > Status page: the descriptor tables their records
// name and their page code.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// ---- Attribute -----------------------------------------------------------------------------------

extern const ListRecord SnapshotAttributeLists[];
extern const ButtonRecord SnapshotAttributeButtons[];
// Knob tables 0-4: neither dissolve nor GPI (the record's own), dissolve, GPI, both, the router.
extern const KnobRecord SnapshotAttributeKnobs[];
extern const KnobRecord* const SnapshotAttributeKnobTables[5];
extern const PageProcPair SnapshotAttributePagePair;

int32_t SnapshotAttributePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SnapshotAttributePage_Init(int32_t on);

// ---- Xpt Hold (the bus page and the router page) and Clip Event --------------------------------------

extern const ListRecord SnapshotXptHoldLists[];
extern const ListRecord SnapshotRouterXptHoldLists[];
extern const ButtonRecord SnapshotXptHoldButtons[];
extern const ButtonRecord SnapshotRouterXptHoldButtons[];
extern const KnobRecord SnapshotXptHoldKnobs[];        // Register, Bus
extern const KnobRecord SnapshotRouterXptHoldKnobs[];  // Register, Destination
extern const PageProcPair SnapshotXptHoldPagePair;

int32_t SnapshotXptHoldPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SnapshotXptHoldPage_Init(int32_t on);

extern const ListRecord SnapshotClipEventLists[];
extern const ButtonRecord SnapshotClipEventButtons[];
extern const KnobRecord SnapshotClipEventKnobs[];
extern const PageProcPair SnapshotClipEventPagePair;

int32_t SnapshotClipEventPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SnapshotClipEventPage_Init(int32_t on);

// ---- One list: Lock, Delete, Rename ------------------------------------------------------------------

extern const ListRecord SnapshotRangeLists[];   // Lock, Delete
extern const ListRecord SnapshotRenameLists[];  // one register at a time
extern const ButtonRecord SnapshotLockButtons[];
extern const ButtonRecord SnapshotDeleteButtons[];
extern const ButtonRecord SnapshotRenameButtons[];
extern const KnobRecord SnapshotRangeKnobs[];     // Register, Num
extern const KnobRecord SnapshotRegisterKnobs[];  // Register
extern const PageProcPair SnapshotLockPagePair;
extern const PageProcPair SnapshotDeletePagePair;
extern const PageProcPair SnapshotRenamePagePair;

int32_t SnapshotLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SnapshotLockPage_Init(int32_t on);
int32_t SnapshotDeletePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SnapshotDeletePage_Init(int32_t on);
int32_t SnapshotRenamePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SnapshotRenamePage_Init(int32_t on);

// ---- Two lists: Copy, Move, Swap -----------------------------------------------------------------

extern const ListRecord SnapshotPairLists[];
extern const ButtonRecord SnapshotCopyButtons[];
extern const ButtonRecord SnapshotCopyMp2Buttons[];
extern const ButtonRecord SnapshotMoveButtons[];
extern const ButtonRecord SnapshotMoveMp2Buttons[];
extern const ButtonRecord SnapshotSwapButtons[];
extern const ButtonRecord SnapshotSwapMp2Buttons[];
extern const KnobRecord SnapshotCopyKnobs[];  // From Reg, To Reg, Num (Copy and Move)
extern const KnobRecord SnapshotSwapKnobs[];  // Left Reg, Right Reg, Num
extern const PageProcPair SnapshotCopyPagePair;
extern const PageProcPair SnapshotMovePagePair;
extern const PageProcPair SnapshotSwapPagePair;

int32_t SnapshotCopyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SnapshotCopyPage_Init(int32_t on);
int32_t SnapshotMovePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SnapshotMovePage_Init(int32_t on);
int32_t SnapshotSwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SnapshotSwapPage_Init(int32_t on);

// The region pair rule: after one side's region is chosen (row), the other side's region stays
// when it fits, else it becomes the chosen one. Returns the other side's region.
int32_t SnapshotPair_Fit(int32_t chosen, int32_t other);

// ---- Status ----------------------------------------------------------------------------------------

extern const ButtonRecord SnapshotStatusButtons[];
extern const KnobRecord SnapshotStatusKnobs[];
extern const PageProcPair SnapshotStatusPagePair;

int32_t SnapshotStatusPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SnapshotStatusPage_Init(int32_t on);
