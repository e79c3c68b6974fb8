// Item paths shared by more than one core module.
#pragma once

// Followed by a unit name ("PNL1", "SWR1" ...): the unit's model code.
constexpr const char* MODEL_CODE_ITEM = "Info@Model Code ID@";
