// The bank DME wipe Modify page: position, size, crop, 4:3 crop and channel select of the DME
// channels of the bank's pattern, its Position, Size and Crop knobs and the panel knobs.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"
#include "pages/operation/dme_wipe_params.h"
#include "pages/operation/dme_wipe_patterns.h"
#include "pages/operation/me_family.h"

// A channel's Position Select lamps and position.
struct DmeModifyChannel {
  int32_t top_left;
  int32_t top_right;
  int32_t bottom_left;
  int32_t bottom_right;
  double h;
  double v;
};

// One for every bank and side, kept for the run; the bank name, the channel count, the current
// channel and the in-use flags are shared with the Remove From Begin page.
struct DmeWipeModifyStateRecord {
  char bankName[DME_WIPE_PREFIX_SIZE];  // the bank, " SUB" after it on the MP2 side
  MeAspectCopy aspect;                  // SwrAspectFlags at entry
  int32_t count;                        // channels of the pattern, 1..3
  int32_t current;                      // 0-based: the channel whose values are shown
  int32_t in_use[DME_WIPE_CHANNELS];    // the Ch Select lamps
  int32_t position_on[DME_WIPE_CHANNELS];
  int32_t size_on[DME_WIPE_CHANNELS];
  int32_t crop_on[DME_WIPE_CHANNELS];
  int32_t possible43[DME_WIPE_CHANNELS];
  int32_t crop[DME_CROP_SIDES];         // Top, Left, Right, Bottom of the current channel
  int32_t position_items;               // the pattern has a position
  int32_t size_items;                   // the pattern has a size
  int32_t position_knobs;               // H and V of every channel are added
  int32_t size_knobs;                   // Size@Size of the current channel is added
  int32_t crop_knobs;                   // the current channel's crop sides are added
  int32_t pair_pattern;                 // the pattern moves channels 1 and 2 apart (relative knobs)
  int32_t relative_active;
  int32_t h_reread;                     // the next H (V) value only asks for all channels' values
  int32_t v_reread;
  int32_t channel_select_locked;
  int32_t pattern;                      // as received
  int32_t h_pending[DME_WIPE_CHANNELS];  // -1 no value seen, 1 refresh the lamps at the next value
  int32_t v_pending[DME_WIPE_CHANNELS];
  DmeChannelTable channels;
  DmeModifyChannel channel[DME_WIPE_CHANNELS];
};
extern DmeWipeModifyStateRecord DmeWipeModifyState;
extern int32_t VOnlyPosition;  // the pattern has a vertical position only

extern const ButtonRecord MeDmeWipeModifyButtons[];
extern const KnobRecord DmeModifySizeKnobs[];

int32_t MeDmeWipeModify_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeDmeWipeModify_Create(int32_t on);
// Removes the position, size and crop knob items that are added and clears their flags.
void MeDmeWipeModify_UnsubscribeKnobItems();
extern const PageProcPair MeDmeWipeModifyPair;
