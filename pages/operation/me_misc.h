// The M/E Misc pages: state they share with other modules.
#pragma once

// The last value of the open Transition page's Preset Color Mix Fill item (11 characters).
constexpr int ME_PRESET_FILL_SIZE = 12;
extern char PresetColorMixFill[ME_PRESET_FILL_SIZE];
