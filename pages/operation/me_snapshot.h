// The M/E Snapshot page of every bank's Misc area, and the snapshot region table it shares with
// the wipe and DME wipe snapshot pages.
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_record.h"

// ---- Snapshot regions ---------------------------------------------------------------------------------
// One region per bank side: its name as the Snapshot@ items spell it ("M/E-2", "P/P Sub"), the
// mask that the snapshot commands of both page kinds carry, the region number (257 ...; no page
// here sends it), and its index in the register-list store's snapshot tables.
struct MeSnapshotRegionRow {
  const char* name;
  uint32_t mask;
  uint32_t number;
  int32_t index;
};
constexpr uint32_t ME_SNAPSHOT_REGION_END = 0xFFFFFFFFu;
constexpr int32_t ME_SNAPSHOT_REGIONS = 2 * (build::MeCount + 1);
// Both builds address the same regions from both page kinds; the table ends with a row whose
// mask is ME_SNAPSHOT_REGION_END.
extern const MeSnapshotRegionRow MeSnapshotRegion[ME_SNAPSHOT_REGIONS + 1];

constexpr size_t ME_REGION_NAME_SIZE = 16;  // 15 characters
// The region of the page on screen: title part 0 with "PGM/PST" written "P/P", and " Sub" on
// the MP2 side, cut to 15 characters. The row of that name, or null (its mask and code then 0).
const MeSnapshotRegionRow* MeSnapshot_PageRegion(char* name, size_t size);
const MeSnapshotRegionRow* MeSnapshot_FindRegion(const char* name);

// ---- The M/E Snapshot page -----------------------------------------------------------------------------
int32_t MeMiscSnapshot_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeMiscSnapshot_Create(int32_t on);
extern const PageProcPair MeMiscSnapshotPair;
extern const ButtonRecord MeMiscSnapshotButtons[];
extern const ListRecord MeMiscSnapshotLists[];

// Cross-point hold items (swmenu4 has neither Util 2 nor Util 3).
constexpr int32_t ME_SNAPSHOT_HOLD_ITEMS = build::FourMe ? 12 : 14;
