// The size and the use of the file system that holds a device path, as df would show them: one
// statvfs on the resolved path, no program run.
#pragma once
#include <cstdint>

struct DiskUsage {
  uint64_t size_bytes;       // the whole file system
  uint64_t used_bytes;       // size less the free blocks
  uint64_t available_bytes;  // what an ordinary user may still write
};

// The usage of the file system of the device path (resolved through DevicePath). false, and *out
// zeroed, when the path is null, not absolute or cannot be asked.
bool Disk_Usage(const char* device_path, DiskUsage* out);
// Bytes as whole megabytes (1024 x 1024), cut to what an int32_t holds.
int32_t Disk_Megabytes(uint64_t bytes);
