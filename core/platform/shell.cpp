// Production device shell runner: runs nothing, logs the command, reports success.
#include "core/platform/shell.h"

#include "core/log.h"

namespace {

// A given output_file is named in the log but not created or written.
int LogOnly(const char* command_line, const char* output_file) {
  if (output_file)
    Log(5, 11, "Shell (not run): %s > %s", command_line ? command_line : "", output_file);
  else
    Log(5, 11, "Shell (not run): %s", command_line ? command_line : "");
  return 0;
}

const ShellOps kLogOnly = {LogOnly};
// Kept non-null, so Shell_Run calls through it untested; installed operations are not copied and
// must outlive their use.
const ShellOps* g_shell = &kLogOnly;

}  // namespace

int Shell_Run(const char* command_line, const char* output_file) {
  return g_shell->run(command_line, output_file);
}
void Shell_Install(const ShellOps* ops) { g_shell = ops ? ops : &kLogOnly; }
