// Production clock: SDL's tick count and delay.
#include "core/platform/clock.h"

#include <SDL.h>

namespace {

uint32_t SdlTicks() { return SDL_GetTicks(); }
void SdlDelay(uint32_t ms) { SDL_Delay(ms); }

const ClockOps kSdlClock = {SdlTicks, SdlDelay};
const ClockOps* g_clock = &kSdlClock;

}  // namespace

uint32_t Clock_Ticks() { return g_clock->ticks(); }
void Clock_Delay(uint32_t ms) { g_clock->delay(ms); }
void Clock_Install(const ClockOps* ops) { g_clock = ops ? ops : &kSdlClock; }
