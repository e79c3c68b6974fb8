#include "core/platform/resident.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

void Memory_MakeResident(void* data, size_t size) {
  if (!data || size == 0) return;
  const long page_size = sysconf(_SC_PAGESIZE);
  const uintptr_t page = page_size > 0 ? static_cast<uintptr_t>(page_size) : 4096u;
  const uintptr_t begin = reinterpret_cast<uintptr_t>(data);
  const uintptr_t first = (begin + page - 1) & ~(page - 1);
  const uintptr_t end = (begin + size) & ~(page - 1);
  // One call maps the whole pages at once; older kernels refuse it, and then each page is
  // written with its own first byte, which maps it just the same.
  if (end > first && madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0)
    return;
  volatile unsigned char* bytes = static_cast<volatile unsigned char*>(data);
  for (size_t offset = 0; offset < size; offset += page) bytes[offset] = bytes[offset];
  bytes[size - 1] = bytes[size - 1];
}
