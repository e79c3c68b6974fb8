// The one seam for time: every read of the millisecond tick count and every delay goes through here.
#pragma once
#include <cstdint>

struct ClockOps {
  uint32_t (*ticks)();           // milliseconds since start (SDL_GetTicks in production)
  void (*delay)(uint32_t ms);    // SDL_Delay in production
};

uint32_t Clock_Ticks();
void Clock_Delay(uint32_t ms);
// Installs other operations (tests); null restores the production ones.
void Clock_Install(const ClockOps* ops);
