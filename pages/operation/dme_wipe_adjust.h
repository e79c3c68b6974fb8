// The key DME wipe pages of every bank and key: DME Wipe Adjust and its Remove From Begin sub-page,
// which share one state.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/devices.h"
#include "core/page_record.h"
#include "pages/operation/dme_wipe_params.h"
#include "pages/operation/me_family.h"

// What the two pages know of the key's DME wipe; one for every bank and key, kept between visits.
constexpr size_t KEY_DME_PREFIX_SIZE = 24;
struct KeyDmeWipeStateRecord {
  char prefix[KEY_DME_PREFIX_SIZE];  // "<bank>@<key>" as the title names them (no " SUB")
  int32_t count;                     // channels of the pattern, 1..3
  int32_t current;                   // 0-based; always the first channel (the page has no selector)
  int32_t in_use[DME_WIPE_CHANNELS];
  int32_t crop_on[DME_WIPE_CHANNELS];
  int32_t possible43[3];
  int32_t sides[DME_CROP_SIDES];     // Top, Left, Right, Bottom of the current channel
  int32_t crop_items;                // the current channel's crop sides are added
  DmeEdgeState edge;
  int32_t pattern;                   // as received
  MeAspectCopy aspect;               // SwrAspectFlags at entry
  DmeChannelTable channels;
};
extern KeyDmeWipeStateRecord KeyDmeWipeState;

// The DME Wipe Adjust page's record names the first rows only; the page builds the full table.
extern const ButtonRecord MeKeyDmeWipeAdjustRecordButtons[];
extern const ButtonRecord MeKeyDmeWipeAdjustButtons[];
extern const ButtonRecord MeKeyRemoveFromBeginButtons[];

int32_t MeKeyDmeWipeAdjust_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeKeyDmeWipeAdjust_Create(int32_t on);
int32_t MeKeyRemoveFromBegin_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeKeyRemoveFromBegin_Create(int32_t on);
// Removes the crop, border and soft border knob items that are added and clears their flags.
void KeyDmeWipe_UnsubscribeKnobItems();

extern const PageProcPair MeKeyDmeWipeAdjustPair;
extern const PageProcPair MeKeyRemoveFromBeginPair;
