// The start-up command blocks and their follow-ups: the lasting subscriptions of the program; the
// shut-down blocks that undo them.
#pragma once
#include <cstdint>

int32_t InitialCommand0();
// The second block also runs every reset of StartupBlockResets.
int32_t InitialCommand1();
int32_t InitialCommand2();
// What other modules forget when the second start-up block runs (at start, and again while the
// system restarts after a setup change): null ends the table, which the Engineering Setup System
// pages keep (pages/setup_system/unit_assign.cpp).
using StartupReset = void (*)();
extern const StartupReset StartupBlockResets[];

// Follow-ups that the device structure starts when a capability turns on.
int32_t InitialCommand_Mp2();
int32_t InitialCommand_ClipEvent();
// swmenu4: arms the timed start-up blocks when unit 0's initial read ends.
int32_t InitialCommand_ArmTimer();
extern int32_t StartupBlocksArmed;  // swmenu4: the main loop runs the three blocks while set

// Opens the "Initialize" progress pane and starts a new start-up phase of the main loop.
int32_t InitPopup_Open(int32_t cancel);

// One pass of a modal event loop (no network, no page change, no quit); nothing uses it.
int32_t Event_PumpOnce();

// Undo the start-up blocks; complete, but nothing starts them.
int32_t DeathCommand0();
int32_t DeathCommand1();
int32_t DeathCommand2();
