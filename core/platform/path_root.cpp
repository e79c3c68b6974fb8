// Root prefix for absolute device paths.
#include "core/platform/path_root.h"

#include <cstring>

namespace {
std::string g_root;
}

std::string DevicePath(const char* path) {
  if (!path) return std::string();
  if (path[0] != '/' || g_root.empty()) return std::string(path);
  return g_root + path;
}

char* DevicePath_Into(char* dst, const char* path, size_t size) {
  if (!dst || size == 0) return dst;
  std::string p = DevicePath(path);
  // One byte is kept for the terminator: with size 8, at most 7 characters are copied.
  size_t n = p.size() < size - 1 ? p.size() : size - 1;
  std::memcpy(dst, p.data(), n);
  dst[n] = '\0';
  return dst;
}

void PathRoot_Set(const char* root) {
  // Slashes at the end go, so "/tmp/t/" and "/mnt" join as "/tmp/t/mnt".
  g_root = root ? root : "";
  while (g_root.size() > 1 && g_root.back() == '/') g_root.pop_back();
}

// The pointer holds until the next PathRoot_Set.
const char* PathRoot_Get() { return g_root.c_str(); }
