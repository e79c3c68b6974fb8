// Frame Mem > Status of the thumbnail edition: fetch every thumbnail again, or switch the fetch off.
#include <cstring>

#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "framememory/fm_thumb_pages.h"
#include "framememory/framememory.h"

const ButtonRecord FmStatusButtons[] = {
    {17, "Refresh\nThumbnail", nullptr, BT_MOMENTARY, 112, 272, 196, 337, BT_GENERIC,
     {"LOCAL@Frame Mem@Status@Refresh Thumbnail#*"}, KNOB_NONE, 0},
    {18, "Thumbnail\nInhibit", nullptr, BT_TOGGLE, 210, 272, 294, 337, BT_GENERIC,
     {"LOCAL@Frame Mem@Status@Unnecessary Thumbnail#*"}, KNOB_NONE, 0},
    {},
};
const PageProcPair FmStatusPair = {FmStatus_Proc, FmStatus_Create};

namespace {

// The button shows the flag.
void PostFlag() { Local_PostF("LOCAL@Frame Mem@Status@Unnecessary Thumbnail#%s", BoolString(UnnecessaryThumbnail)); }

}  // namespace

int32_t FmStatus_Create(int32_t on) {
  if (!on) return 1;
  PostFlag();
  return 0;
}

int32_t FmStatus_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  if (code != LMSG_BTNSEL || !a) return 0;
  const char* path = reinterpret_cast<const char*>(a);
  if (std::strcmp(path, "LOCAL@Frame Mem@Status@Refresh Thumbnail") == 0) {
    // Drops every thumbnail and asks again for those in use; with the fetch off they stay wanted.
    FMCtrl_ReloadThumbnails();
  } else if (std::strcmp(path, "LOCAL@Frame Mem@Status@Unnecessary Thumbnail") == 0) {
    UnnecessaryThumbnail = UnnecessaryThumbnail ? 0 : 1;
    Net_SendCommandF("put Info@Operation Setup Data@Unnecessary Thumbnail#%d", UnnecessaryThumbnail);
    PostFlag();
  }
  return 0;
}
