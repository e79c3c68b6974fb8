// The program's run state that a second start must find as the first one did: modules keep a
// copy of their plain state blocks and register the steps that put their other state back, and
// InitSystem (and a test between two tests) walks the table. A module registers itself from its
// own file, so that the core names none of them.
#pragma once
#include <cstddef>

// Keeps a copy of a plain block of state (no owned pointers) as it is now; RunState_Restart copies
// it back. Registered from a static object after the block's definition, the copy is the block's
// start contents. Returns true, for the registering object's initialiser.
bool RunState_Keep(void* block, size_t size);
// A step that puts state back as the start found it (frees what a run built, empties containers);
// run by RunState_Restart in the order of registration, before the kept blocks are copied back.
bool RunState_OnRestart(void (*reset)());
// Runs the restart steps, then puts the kept blocks back.
void RunState_Restart();
