// The Auto Execute Menu page: replays the raw commands of "/autoexec.txt" in a loop, each after a
// random delay within its line's bounds (a soak test of the server).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t AUTOEXEC_LINES = 128;
constexpr int32_t AUTOEXEC_COMMAND = 1024;

struct AutoExecLine {
  char command[AUTOEXEC_COMMAND];
  int32_t min_ms;
  int32_t max_ms;
  char min_text[8];
  char max_text[8];
};
struct AutoExecState {
  AutoExecLine lines[AUTOEXEC_LINES];
  int32_t count;
  int32_t next_index;    // -1 stopped
  int32_t remaining_ms;  // until the next send
  int32_t run_count;
  char run_text[32];
};
extern AutoExecState AutoExec;

extern const ButtonRecord AutoExecuteMenuButtons[];
extern const ListRecord AutoExecuteMenuLists[];
extern const KnobRecord AutoExecuteMenuKnobs[];
extern const PageProcPair AutoExecuteMenuPagePair;

int32_t AutoExecuteMenuPage_Init(int32_t on);
int32_t AutoExecuteMenuPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Seeds the delay generator (entry seeds it with the millisecond clock).
void AutoExec_Seed(uint32_t seed);
