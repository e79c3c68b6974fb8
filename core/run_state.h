// The program's run state that a second start must find as the first one did: modules register
// the steps that put their state back, and InitSystem (and a test between two tests) walks the
// table. A module registers itself from its own file, so that the core names none of them.
#pragma once

// A step that puts state back as the start found it (frees what a run built, empties containers),
// run by RunState_Restart in the order of registration. Returns true, for the registering
// object's initialiser.
bool RunState_OnRestart(void (*reset)());
// Runs the restart steps.
void RunState_Restart();
