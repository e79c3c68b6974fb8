// The file-transfer notice: page lookup sends the requests of the inhibited menus to their group
// tops while a File page's copy runs; each top shows this notice beside its side column.
#include "files/file_inhibit.h"

#include "core/page_record.h"
#include "kit/text.h"

namespace {
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int32_t kFont = 9;
}  // namespace

const PageProcPair FileInhibitPair = {FileInhibitPage_Proc, FileInhibitPage_Init};

int32_t FileInhibitPage_Init(int32_t on) {
  if (!on) return 1;
  Draw_Text(120, 100, "Operation in this menu is inhibited\nduring file transfer.", kFont, kWhite);
  return 0;
}

int32_t FileInhibitPage_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
