// The key the service pages lay out: 85 x 66 at (x, y), carrying one item.
#pragma once
#include <cstdint>

#include "components/buttons.h"

constexpr ButtonRecord ServiceKey(int32_t id, const char* label, int32_t type, int32_t x, int32_t y, const char* item,
                                  const char* caption = nullptr) {
  return {id, label, caption, type, x, y, x + 84, y + 65, BT_GENERIC, {item}, KNOB_NONE, 0};
}
