// The hardware-clock seam: reads the real-time clock as one line of text, as the device's hwclock
// tool prints it, without running any command.
#pragma once
#include <cstddef>

struct RtcOps {
  // Writes the clock's time as one line (no line end) into dst of size bytes; 0, or -1 when no
  // time could be read.
  int (*read_line)(char* dst, size_t size);
};

int Rtc_ReadLine(char* dst, size_t size);
// Installs other operations (tests); null restores the production reader.
void Rtc_Install(const RtcOps* ops);
