// The start-up command blocks and their follow-ups: the standing subscriptions of the program.
#pragma once
#include <cstdint>

int32_t InitialCommand0();
int32_t InitialCommand1();
int32_t InitialCommand2();
// Follow-ups that the device structure starts when a capability turns on.
int32_t InitialCommand_Mp2();
int32_t InitialCommand_ClipEvent();
// swmenu4: arms the timed start-up blocks when unit 0's initial read ends.
int32_t InitialCommand_ArmTimer();
