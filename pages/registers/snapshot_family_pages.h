// The Wipe, DME and Key Snapshot pages (Lock, Copy, Move, Swap, Delete, Rename, and the Key
// Attribute page): the descriptor tables their records name and their page code.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// A page's proc, init and the pair its record names.
#define SNAPSHOT_FAMILY_PAGE(Name)                                                            \
  int32_t Name##Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d); \
  int32_t Name##Page_Init(int32_t on);                                                      \
  extern const PageProcPair Name##PagePair;

// The proc, init and pair of a page whose code is a family's page code (proc and init) with the
// page's row.
#define SNAPSHOT_FAMILY_PAGE_CODE(Name, proc, init, page)                                     \
  int32_t Name##Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {        \
    return proc(page, code, a, b);                                                            \
  }                                                                                           \
  int32_t Name##Page_Init(int32_t on) { return init(page, on); }                              \
  const PageProcPair Name##PagePair = {Name##Page_Proc, Name##Page_Init};

// The three pages Op1, Op2 and Op3 of each family on one page code; the page rows are named after
// the family and the page (kWipeLock, kDmeLock, kKeyLock ...).
#define SNAPSHOT_FAMILY_PAGE_CODES_OF(Family, k, proc, init, Op1, Op2, Op3) \
  SNAPSHOT_FAMILY_PAGE_CODE(Family##Op1, proc, init, k##Op1)               \
  SNAPSHOT_FAMILY_PAGE_CODE(Family##Op2, proc, init, k##Op2)               \
  SNAPSHOT_FAMILY_PAGE_CODE(Family##Op3, proc, init, k##Op3)
#define SNAPSHOT_FAMILIES_PAGE_CODES(proc, init, Op1, Op2, Op3)                     \
  SNAPSHOT_FAMILY_PAGE_CODES_OF(WipeSnapshot, kWipe, proc, init, Op1, Op2, Op3) \
  SNAPSHOT_FAMILY_PAGE_CODES_OF(DmeSnapshot, kDme, proc, init, Op1, Op2, Op3)   \
  SNAPSHOT_FAMILY_PAGE_CODES_OF(KeySnapshot, kKey, proc, init, Op1, Op2, Op3)

// ---- One list: Lock, Delete, Rename --------------------------------------------------------------

extern const ListRecord WipeSnapshotRangeLists[];   // Lock, Delete (also the DME pages')
extern const ListRecord WipeSnapshotRenameLists[];  // one register at a time
extern const ListRecord KeySnapshotRangeLists[];
extern const ListRecord KeySnapshotRenameLists[];   // also the Attribute page's
extern const KnobRecord WipeSnapshotRangeKnobs[];     // Register, Num (knob 3)
extern const KnobRecord WipeSnapshotRegisterKnobs[];  // Register
extern const KnobRecord KeySnapshotRangeKnobs[];
extern const KnobRecord KeySnapshotRegisterKnobs[];
extern const ButtonRecord WipeSnapshotLockButtons[], WipeSnapshotDeleteButtons[], WipeSnapshotRenameButtons[];
extern const ButtonRecord DmeSnapshotLockButtons[], DmeSnapshotDeleteButtons[], DmeSnapshotRenameButtons[];
extern const ButtonRecord KeySnapshotLockButtons[], KeySnapshotDeleteButtons[], KeySnapshotRenameButtons[];

SNAPSHOT_FAMILY_PAGE(WipeSnapshotLock)
SNAPSHOT_FAMILY_PAGE(WipeSnapshotDelete)
SNAPSHOT_FAMILY_PAGE(WipeSnapshotRename)
SNAPSHOT_FAMILY_PAGE(DmeSnapshotLock)
SNAPSHOT_FAMILY_PAGE(DmeSnapshotDelete)
SNAPSHOT_FAMILY_PAGE(DmeSnapshotRename)
SNAPSHOT_FAMILY_PAGE(KeySnapshotLock)
SNAPSHOT_FAMILY_PAGE(KeySnapshotDelete)
SNAPSHOT_FAMILY_PAGE(KeySnapshotRename)

// ---- Two lists: Copy, Move, Swap -------------------------------------------------------------------

extern const ListRecord SnapshotFamilyPairLists[];  // the three families' Copy, Move and Swap pages
extern const KnobRecord WipeSnapshotCopyKnobs[];    // From Reg, To Reg, Num (Copy and Move)
extern const KnobRecord WipeSnapshotSwapKnobs[];    // Left Reg, Right Reg, Num
extern const KnobRecord KeySnapshotCopyKnobs[];
extern const KnobRecord KeySnapshotSwapKnobs[];
extern const ButtonRecord WipeSnapshotCopyButtons[], WipeSnapshotMoveButtons[], WipeSnapshotSwapButtons[];
extern const ButtonRecord DmeSnapshotCopyButtons[], DmeSnapshotMoveButtons[], DmeSnapshotSwapButtons[];
extern const ButtonRecord KeySnapshotCopyButtons[], KeySnapshotMoveButtons[], KeySnapshotSwapButtons[];

SNAPSHOT_FAMILY_PAGE(WipeSnapshotCopy)
SNAPSHOT_FAMILY_PAGE(WipeSnapshotMove)
SNAPSHOT_FAMILY_PAGE(WipeSnapshotSwap)
SNAPSHOT_FAMILY_PAGE(DmeSnapshotCopy)
SNAPSHOT_FAMILY_PAGE(DmeSnapshotMove)
SNAPSHOT_FAMILY_PAGE(DmeSnapshotSwap)
SNAPSHOT_FAMILY_PAGE(KeySnapshotCopy)
SNAPSHOT_FAMILY_PAGE(KeySnapshotMove)
SNAPSHOT_FAMILY_PAGE(KeySnapshotSwap)

// ---- Key Attribute ----------------------------------------------------------------------------------

extern const ButtonRecord KeySnapshotAttributeButtons[];
SNAPSHOT_FAMILY_PAGE(KeySnapshotAttribute)

// The Recall Mode of the current key's snapshots, as the server last reported it.
struct RecallModeFlags {
  bool xpt, modifier, transition;
};
extern RecallModeFlags KeySnapshotRecallMode;
