// The KFX Shutdown page: its four unit buttons, then the page code that confirms and sends the
// shutdown.
#include "pages/operation/kfx_shutdown.h"

#include <cstdio>
#include <cstring>

#include "core/dispatch.h"
#include "core/net.h"
#include "kit/boxes.h"

namespace {
// Adjacent literals join, so KFX_UNIT(18, 2, 210) gives the label "KFX2", x from 210 to 294 and
// the item "LOCAL@KFX@Shutdown@Shutdown@KFX2#*". The part before '#' must stay equal to the path
// that KfxShutdown_Proc builds.
#define KFX_UNIT(ID, N, X)                                                                  \
  {ID, "KFX" #N, "@KFX Shutdown", BT_MOMENTARY, X, 272, X + 84, 337, BT_GENERIC,            \
   {"LOCAL@KFX@Shutdown@Shutdown@KFX" #N "#*"}, KNOB_NONE, 0}
}  // namespace

const ButtonRecord KfxShutdownButtons[] = {
    KFX_UNIT(17, 1, 112), KFX_UNIT(18, 2, 210), KFX_UNIT(19, 3, 308), KFX_UNIT(20, 4, 406), {}};
const PageProcPair KfxShutdownPair = {KfxShutdown_Proc, KfxShutdown_Create};

// The longest title, such as "KFX4 Shutdown", takes 14 bytes with its terminator. A new
// confirmation overwrites both texts.
char KfxShutdownTitle[KFX_SHUTDOWN_TITLE_SIZE];
char KfxShutdownMessage[KFX_SHUTDOWN_MESSAGE_SIZE];

namespace {
constexpr int32_t kUnits = 4;
constexpr int32_t kAlertIcon = 1;
// Unit 1 gives 07 and unit 4 gives 0A.
constexpr int32_t kUnitByteOffset = 6;  // the frame's first byte is the unit number plus 6
}  // namespace

int32_t KfxShutdown_Create(int32_t on) { return on ? 0 : 1; }

int32_t KfxShutdown_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  if (code != LMSG_BTNSEL || !a) return 0;
  const char* path = reinterpret_cast<const char*>(a);
  for (int32_t n = 1; n <= kUnits; ++n) {
    char item[64];
    std::snprintf(item, sizeof item, "LOCAL@KFX@Shutdown@Shutdown@KFX%d", n);
    // The paths differ in their last digit, so at most one unit matches; a path of another item
    // opens nothing.
    if (std::strcmp(path, item) == 0) Kfx_ShutdownConfirm(n);
  }
  return 0;
}

int32_t Kfx_ShutdownConfirm(int32_t n) {
  std::snprintf(KfxShutdownTitle, sizeof KfxShutdownTitle, "KFX%d Shutdown", n);
  std::snprintf(KfxShutdownMessage, sizeof KfxShutdownMessage, "Are you sure you want to shutdown\nthe KFX%d?", n);
  // Nothing is sent here: the box receives Kfx_SendShutdown together with n, the unit it is to act
  // on.
  Box_Open(BOX_QUESTION, KfxShutdownTitle, kAlertIcon, BoxArg(KfxShutdownMessage), BoxArg(Kfx_SendShutdown), n);
  return 0;
}

int32_t Kfx_SendShutdown(intptr_t n) {
  // For n = 2 the text is "raw 08 09 00 03 00 85 00". The cast is needed because %02X reads an
  // unsigned int, while intptr_t may be wider.
  Net_SendCommandF("raw %02X 09 00 03 00 85 00", static_cast<unsigned>(n + kUnitByteOffset));
  return 0;
}
