// The bank DME wipe Edge/Direction page: direction, pattern limit and its release, border or soft
// border of the selected DME channels, and the flat-colour edge fill on split banks and the MP2 side.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"
#include "pages/operation/dme_wipe_params.h"
#include "pages/operation/dme_wipe_patterns.h"

// One for every bank and side, kept between visits.
struct DmeEdgeDirStateRecord {
  char prefix[DME_WIPE_PREFIX_SIZE];  // the bank, " SUB" after it on the MP2 side
  int32_t count;                      // channels of the pattern, 1..3
  int32_t current;                    // 0-based: the lowest selected channel
  int32_t selected[DME_WIPE_CHANNELS];  // the Ch Select lamps (three used)
  int32_t pattern_limit;              // the Pattern Limit item last reported "true"
  DmeEdgeState edge;
  int32_t split_table;                // the page was built from the flat-colour table at entry
};
extern DmeEdgeDirStateRecord DmeEdgeDirState;

// Main side; the MP2 side and the banks a split configuration takes away (Flat Color at 51).
extern const ButtonRecord MeDmeWipeEdgeDirectionButtons[];
extern const ButtonRecord MeDmeWipeEdgeDirectionMp2Buttons[];

int32_t MeDmeWipeEdgeDirection_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeDmeWipeEdgeDirection_Create(int32_t on);
// Removes the border and soft border knob items that are added and clears their flags.
void DmeEdgeDir_UnsubscribeKnobItems();
extern const PageProcPair MeDmeWipeEdgeDirectionPair;
