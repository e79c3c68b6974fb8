// The Wipe Snapshot and DME Wipe Snapshot pages of every bank side: their button tables and pairs.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"
#include "pages/operation/me_family.h"

int32_t MeWipeSnapshot_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeWipeSnapshot_Create(int32_t on);
int32_t MeDmeWipeSnapshot_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeDmeWipeSnapshot_Create(int32_t on);
extern const PageProcPair MeWipeSnapshotPair;
extern const PageProcPair MeDmeWipeSnapshotPair;

// Store, Delete and the jump to the other snapshot page of the same bank side; the tables name
// their region and page literally, so there is one per bank (BankRow) and side (0 main, 1 MP2).
constexpr int32_t ME_SNAPSHOT_BUTTONS = 4;  // three buttons and the end row
struct MeSnapshotButtonTables {
  ButtonRecord table[ME_PAGE_BANKS][ME_SIDES][ME_SNAPSHOT_BUTTONS];
};
extern const MeSnapshotButtonTables MeWipeSnapshotButtons;
extern const MeSnapshotButtonTables MeDmeWipeSnapshotButtons;
