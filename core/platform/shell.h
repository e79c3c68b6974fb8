// The device shell seam. On this platform the device's shell commands take no effect: the
// production runner logs the command line and returns 0. Nothing in the program hands a command
// line to a real shell.
#pragma once

struct ShellOps {
  // Runs one device command line; output_file (may be null) receives its standard output.
  int (*run)(const char* command_line, const char* output_file);
};

int Shell_Run(const char* command_line, const char* output_file);
// Installs other operations (tests record the commands); null restores the production runner.
void Shell_Install(const ShellOps* ops);
