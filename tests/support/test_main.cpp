// The main of the test binaries: GoogleTest with the listener that puts the program back at its
// start after each test, so that a binary runs whole, in one process and in any order.
//
// SW_TEST_SEQUENCE="A.x:B.y:..." runs exactly those tests in that order in the one process (a
// filter of each in turn), to find which earlier test leaves the state that a later one trips on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/support/program_state.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ProgramState_InstallListener();
  const char* sequence = std::getenv("SW_TEST_SEQUENCE");
  if (!sequence || !*sequence) return RUN_ALL_TESTS();
  int status = 0;
  std::istringstream names(sequence);
  for (std::string name; std::getline(names, name, ':');) {
    if (name.empty()) continue;
    ::testing::GTEST_FLAG(filter) = name;
    ::testing::GTEST_FLAG(shuffle) = false;
    if (RUN_ALL_TESTS() != 0) status = 1;
  }
  return status;
}
