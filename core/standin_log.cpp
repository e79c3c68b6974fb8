// Stand-ins for the text helpers and the counted services until they are built.
#include <cstdlib>
#include <cstring>

#include "core/platform/shell.h"
#include "core/services.h"
#include "core/standin.h"
#include "core/text.h"

// Counts the live heap blocks, raised by MemAlloc and lowered by MemFree, and supplies a shell
// call and a bounded text copy.
STANDIN int32_t UsedMemPtr = 0;

STANDIN void* MemAlloc(size_t size) {
  void* block = std::malloc(size);
  // A failed allocation is not counted, which matches MemFree ignoring null.
  if (block) ++UsedMemPtr;
  return block;
}

STANDIN void MemFree(void* block) {
  if (!block) return;
  --UsedMemPtr;
  std::free(block);
}

STANDIN int32_t RunShellCommand(const char* command_line) { return Shell_Run(command_line, nullptr); }

STANDIN char* SafeStrCopy(char* dst, const char* src, size_t size) {
  if (!dst || size == 0) return dst;
  if (!src) src = "";
  size_t n = std::strlen(src);
  // One byte is kept for the terminator: with size 4, "abcdef" becomes "abc".
  if (n > size - 1) n = size - 1;
  std::memcpy(dst, src, n);
  dst[n] = '\0';
  return dst;
}
