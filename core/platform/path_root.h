// Every absolute device path (/mnt/data, /var/log, /usr/local/etc, /proc, /mnt/usb ...) is resolved
// here. The root prefix is empty in production, so the paths are used as they stand; tests set it
// to a temporary folder.
#pragma once
#include <cstddef>
#include <string>

// The path as the program must open it: root + path for an absolute path, the path unchanged
// otherwise. A null path gives "".
std::string DevicePath(const char* path);
// The same into a fixed buffer (cut to size - 1 characters); returns dst.
char* DevicePath_Into(char* dst, const char* path, size_t size);

void PathRoot_Set(const char* root);  // null or "" clears it
const char* PathRoot_Get();
