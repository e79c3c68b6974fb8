// The Aux > Aux Bus pages: the video-process gains of every Aux bus (Video Process) and each bus's
// colour corrector in bus-CCR mode (CCR); their rows, tables and page code.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_record.h"

constexpr int32_t AUX_BUSES = 48;
// swmenu4's CCR page serves the first 24 buses.
constexpr int32_t AUX_CCR_BUSES = build::FourMe ? 24 : AUX_BUSES;
constexpr int32_t AUX_GAINS = 5;  // V Gain, Y Gain, C Gain, Hue, Black
constexpr int32_t AUX_FIELD_SIZE = 64;

// One bus of the Video Process page; a gain that holds a single blank has not been reported yet.
struct AuxVideoProcessRow {
  char number[AUX_FIELD_SIZE];
  char list_key[AUX_FIELD_SIZE];  // second field of the bus's list entry, kept but not shown
  char bus[AUX_FIELD_SIZE];
  char aux_mix[AUX_FIELD_SIZE];   // "AUX<n>/<n+1> Mix" on both rows of a mixed pair
  char gain[AUX_GAINS][AUX_FIELD_SIZE];
  char video_process[AUX_FIELD_SIZE];  // "true" = on
};
extern AuxVideoProcessRow AuxVpRows[AUX_BUSES];
// Kept from one visit to the next.
extern int32_t AuxVpBusCcrMode;

// One bus of the CCR page.
struct AuxCcrRow {
  char name[16];
  char video_process[4];  // "On" or empty
  char primary_ccr[4];
  char rgb_clip[4];
  int32_t available;      // the bus can use its CCR
  int32_t ccr_on;
  int32_t aux_mix;        // the bus belongs to a mixed pair
  int32_t assigned;       // its Bus CCR item is "Enable"
};
extern AuxCcrRow AuxCcrRows[AUX_CCR_BUSES];
// Kept from one visit to the next.
extern int32_t AuxCcrCurrentRow;
extern int32_t AuxCcrBusCcrMode;

int32_t AuxBusVideoProcessPage_Init(int32_t on);
int32_t AuxBusVideoProcessPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t AuxBusCcrPage_Init(int32_t on);
int32_t AuxBusCcrPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The Video Process page's steps (the page's own code and its tests call them).
int32_t AuxVp_ShowRow(int32_t row);
int32_t AuxVp_OnValue(const char* path, const char* value);
// The CCR page's steps.
int32_t AuxCcr_UpdateAvailable(int32_t row);
int32_t AuxCcr_ShowRowAttrs();
int32_t AuxCcr_ShowCurrent();

// The records' tables.
extern const ButtonRecord AuxVpButtons[];
extern const ButtonRecord AuxCcrButtons[];
extern const ListRecord AuxVpLists[];
extern const ListRecord AuxCcrLists[];
extern const KnobRecord AuxVpBusKnobs[];
extern const KnobRecord AuxCcrBusKnobs[];
extern const PageProcPair AuxBusVideoProcessPair;
extern const PageProcPair AuxBusCcrPair;
