// The main of the test binaries: GoogleTest with the listener that puts the program back at its
// start after each test, so that a binary runs whole, in one process and in any order.
#include <gtest/gtest.h>

#include "tests/support/program_state.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ProgramState_InstallListener();
  return RUN_ALL_TESTS();
}
