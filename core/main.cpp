// The program's entry: start-up, the main loop, and the end of the run.
#include <cstdlib>

#include "core/app.h"
#include "core/platform/path_root.h"

int main(int argc, char** argv) {
  // A folder that holds the device tree (/mnt, /var, /usr/local/etc ...) when the program does not
  // run on the device itself: a workstation run or a test of the whole program.
  if (const char* root = std::getenv("SW_PATH_ROOT")) PathRoot_Set(root);
  return App_Main(argc, argv);
}
