// The program's state as the test binary found it before its first test, and the reset that puts
// it back after each test: the page and box state that only a live screen can close is left by
// the fixtures (page_test::PageTest), everything else here, so that a test never finds what an
// earlier one left.
#pragma once
#include <string>
#include <vector>

// Takes the copy of the program's data: every writable global of the program (the names of the
// global namespace) and every file-local variable of the program's own files (by the file names
// the build lists) but the restart table's, read from the binary's symbol table. Blocks that hold
// heap pointers at the start are left to their modules' restart steps (core/run_state.h). Runs
// once; later calls do nothing.
void ProgramState_Take();
// Puts the program back at its start: the exit handlers a start-up registered, the modules'
// restart steps, descriptors the program opened since the copy closed, then every block of the
// copy written back. What a block held on the heap is kept reachable rather than freed (the reset
// cannot know its type), so the leak checker does not count it.
void ProgramState_Reset();
// Whether the copy keeps a writable data symbol of the binary, by its name, its binding (local to
// its file, else global) and whether its file is one of the program's: never a name the compiler
// or the runtime owns (a coverage build's counters among them).
bool ProgramState_Keeps(const char* name, bool local, bool in_program_file);
// The names of the blocks the copy holds, for the reset's own tests.
std::vector<std::string> ProgramState_KeptNames();
// Installs the GoogleTest listener that takes the copy before the first test and resets after
// each one.
void ProgramState_InstallListener();
