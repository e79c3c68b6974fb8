// What is left of the stand-in knob column of the popup boxes: the knob slots the box tests fill.
// The knob column's own operations are built now.
#include <cstdint>

#include "components/knobs.h"
#include "core/standin.h"
#include "core/standin_boxes.h"

STANDIN KnobObject StandinKnobs[STANDIN_KNOB_SLOTS];
STANDIN int32_t StandinKnobCount = 0;
STANDIN int32_t StandinEditKnobId = 0;
