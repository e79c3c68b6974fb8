// The DME channel symbols that the processed-key boxes and the combiner output boxes share, and
// the readers of the DME status value and the priority texts.
#pragma once
#include <cstdint>

#include "components/status_boxes.h"

// Channel codes: bits 0-3 the channel 1 to 8 (0 = the position is empty), +64 shadow, +128 front.
constexpr int32_t ST_CH_MASK = 0x0F;
constexpr int32_t ST_CH_SHADOW = 64;
constexpr int32_t ST_CH_FRONT = 128;

constexpr int32_t ST_DME_CHANNELS = 8;

// The DME status value ("M/E-1@Key1@Processed Key@DME Status") taken apart. A value shorter than
// its pairs leaves the missing channels free; missing or malformed flags read 0.
struct DmeStatusValue {
  char bank[ST_DME_CHANNELS];  // '0'..'5', or 'F' (and any other byte) for a free channel
  char user[ST_DME_CHANNELS];
  uint32_t flags;              // bit n flags channel n + 1
};
DmeStatusValue ST_ParseDmeStatus(const char* value);
// The channel number of a priority text ("Ch3"): the decimal number from its third character on;
// 0 (an empty position) for a shorter text or a number outside 1 to 8.
int32_t ST_PriorityChannel(const char* text);

// The lines of the mode step: centre label and the list of the combined channels.
int32_t ST_DrawChannelSquare(const STBox* box, int32_t highlight, int32_t channel);
int32_t ST_DrawChannelSquareDim(const STBox* box, int32_t highlight, int32_t channel);
int32_t ST_DrawPriorityStack(const STBox* box, int32_t highlight, int32_t s1, int32_t s2, int32_t s3,
                             int32_t s4);
int32_t ST_DrawBrick3(const STBox* box, int32_t highlight, int32_t code, const char* word);
int32_t ST_DrawBrick4(const STBox* box, int32_t highlight, int32_t code, const char* word);

// Rows of the DME channel table, per channel: the flag, bank, key and type texts; a null bank text
// marks a channel not in use.
struct DmeChannelRows {
  uint32_t flag[ST_DME_CHANNELS];
  const char* bank[ST_DME_CHANNELS];
  const char* key[ST_DME_CHANNELS];
  const char* type[ST_DME_CHANNELS];
};
// layout 0: DME, Bank, Key, Type in 60, 80, 80, 180 pixels; 1 (with Sub sides): 60, 120, 80, 160.
int32_t ST_DrawDmeChannelTable(int32_t layout, const STBox* box, const DmeChannelRows* rows);

// The mode word of a brick from the Auto, Mix and Depth values (a later true one wins; "" none).
const char* ST_BrickModeWord(const char* automatic, const char* mix, const char* depth);
// The mode step: "Auto", "Mix" or "Depth" (the first true of the three) over the channel list;
// false when none is true and the caller goes on with the priorities.
bool ST_DrawModeStep(const STBox* box, const char* automatic, const char* mix, const char* depth,
                     const char* list);
