// The page-code component (component kind 8): the current page's handler and init pair.
#include "components/page_code.h"

namespace {

// Both empty while no page code is attached.
int32_t (*g_proc)(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) = nullptr;
int32_t (*g_init)(int32_t on) = nullptr;

}  // namespace

int32_t Hook_Create(const PageProcPair* pair, uint32_t) {
  if (!pair) {
    // The page's handler still sees what its own init(0) posts while the page is left.
    if (g_init) g_init(0);
    g_proc = nullptr;
    g_init = nullptr;
    return 1;
  }
  g_proc = pair->proc;
  g_init = pair->init;
  if (g_init) g_init(1);
  return 0;
}

// The page code never consumes a message: the components after it in the record see it too.
int32_t Hook_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (g_proc) g_proc(code, a, b, c, d);
  return 0;
}
