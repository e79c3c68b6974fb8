#include "core/platform/disk_space.h"

#include <sys/statvfs.h>

#include <cstdint>

#include "core/platform/path_root.h"

bool Disk_Usage(const char* device_path, DiskUsage* out) {
  if (!out) return false;
  *out = DiskUsage{};
  if (!device_path || device_path[0] != '/') return false;
  struct statvfs fs;
  if (statvfs(DevicePath(device_path).c_str(), &fs) != 0) return false;
  const uint64_t unit = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
  out->size_bytes = static_cast<uint64_t>(fs.f_blocks) * unit;
  out->used_bytes = static_cast<uint64_t>(fs.f_blocks - fs.f_bfree) * unit;
  out->available_bytes = static_cast<uint64_t>(fs.f_bavail) * unit;
  return true;
}

int32_t Disk_Megabytes(uint64_t bytes) {
  const uint64_t mb = bytes / (1024u * 1024u);
  return mb > INT32_MAX ? INT32_MAX : static_cast<int32_t>(mb);
}
