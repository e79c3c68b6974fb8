// The Key Frame > DME User PGM page: its eight transition mode buttons, then the page code that
// finds the user program a DME region runs, subscribes its mode and puts the chosen one.
#include "pages/effect/key_frame_dme_user_pgm.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/timeline.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"

// ---- Buttons --------------------------------------------------------------------------------------------

namespace {
constexpr ButtonRecord Mode(int32_t id, const char* label, int32_t x, int32_t y, const char* item) {
  return {id, label, "Transition Mode", BT_SELECT, x, y, x + 84, y + 65, BT_GENERIC, {item}, KNOB_NONE, 0};
}
#define KF_MODE(ID, LABEL, VALUE, X, Y) Mode(ID, LABEL, X, Y, "LOCAL@Key Frame@DME User PGM@Transition Mode#" #VALUE)
}  // namespace

const ButtonRecord KeyFrameDmeUserPgmButtons[] = {
    KF_MODE(17, "Single", 0, 112, 272),       KF_MODE(18, "Flip\nTumble", 8, 210, 272),
    KF_MODE(19, "Dual", 1, 308, 272),         KF_MODE(20, "P In P", 4, 406, 272),
    KF_MODE(33, "Compress", 3, 112, 360),     KF_MODE(34, "Frame I/O", 2, 210, 360),
    KF_MODE(35, "Frame I/O\nH", 6, 308, 360), KF_MODE(36, "Frame I/O\nV", 7, 406, 360),
    {},
};
#undef KF_MODE

const PageProcPair KeyFrameDmeUserPgmPage = {KeyFrameDmeUserPgmPage_Proc, KeyFrameDmeUserPgmPage_Init};

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

constexpr const char kModeItem[] = "Key Frame@DME User PGM@Transition Mode@";
constexpr const char kModeMark[] = "DME User PGM@Transition Mode";
constexpr int32_t kMaxMode = 8;
constexpr int32_t kPipMode = 4, kPipMode1xx = 5;  // P In P: the 101-199 programs use 5
constexpr int32_t kRange1xx = 1, kRange2xx = 2;

struct DmeUserPgmState {
  int32_t program;  // the effect number whose mode the page edits, 0 none
  int32_t range;    // kRange1xx or kRange2xx
  bool has_1xx, has_2xx;
};
DmeUserPgmState g_pgm = {0, kRange1xx, false, false};

void SetInhibit(std::initializer_list<int32_t> ids, int32_t on) {
  for (int32_t id : ids) BT_SetInhibit(id, on);
}

void FindProgram() {
  g_pgm.program = 0;
  g_pgm.has_1xx = g_pgm.has_2xx = false;
  for (int32_t i = KF_FIRST_DME_REGION; i < KF_FIRST_DME_REGION + KF_DME_REGIONS; ++i) {
    const TimelineRegion* region = Timeline_GetRegion(i);
    if (!region || !region->used) continue;
    const uint32_t effect = region->effect_number;
    int32_t range = 0;
    if (effect >= 101 && effect <= 199) {
      range = kRange1xx;
      g_pgm.has_1xx = true;
    } else if (effect >= 201 && effect <= 299) {
      range = kRange2xx;
      g_pgm.has_2xx = true;
    }
    if (range != 0 && g_pgm.program == 0) {
      g_pgm.program = static_cast<int32_t>(effect);
      g_pgm.range = range;
    }
  }
}

// The 201-299 programs have Dual, P In P and Frame I/O; the 101-199 programs every mode but Dual.
void ShowModes() {
  if (g_pgm.has_2xx) {
    SetInhibit({17, 18, 33, 35, 36}, 1);
    SetInhibit({19, 20, 34}, 0);
  }
  if (g_pgm.has_1xx) {
    SetInhibit({17, 18, 20, 33, 34, 35, 36}, 0);
    if (!g_pgm.has_2xx) BT_SetInhibit(19, 1);
  }
  if (!g_pgm.has_1xx && !g_pgm.has_2xx) SetInhibit({17, 18, 19, 20, 33, 34, 35, 36}, 1);
}

void PostMode(int32_t mode) {
  char text[NET_LINE_SIZE];
  std::snprintf(text, sizeof text, "LOCAL@Key Frame@DME User PGM@Transition Mode#%d", mode);
  Local_Post(text);
}

// The server's mode of the program lights its button.
void ShowMode(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || !std::strstr(path, kModeMark)) return;
  const char* number = nullptr;
  int32_t program = 0, mode = 0;
  if (!listener::HasPrefix(path, kModeItem, &number) || !Num_Read("DME User PGM program", number, 1, 299, &program))
    return;
  if (program != g_pgm.program || !Num_Read("DME User PGM transition mode", value, 0, kMaxMode, &mode)) return;
  PostMode(mode == kPipMode1xx ? kPipMode : mode);
}

// A button puts its mode; it lights when the server's value comes back. Without a program there is
// no item to put: a mode for program 0 would name none.
void PutMode(const char* value) {
  int32_t mode = 0;
  if (g_pgm.program == 0 || !Num_Read(nullptr, value, 0, kMaxMode, &mode)) return;
  if (g_pgm.range == kRange1xx && mode == kPipMode) mode = kPipMode1xx;
  Net_SendCommandF("put %s%d#%d", kModeItem, g_pgm.program, mode);
}

}  // namespace

int32_t KeyFrameDmeUserPgmPage_Init(int32_t on) {
  if (!on) {
    if (g_pgm.program != 0) Net_SendCommandF("remove %s%d", kModeItem, g_pgm.program);
    return 1;
  }
  FindProgram();
  ShowModes();
  if (g_pgm.program != 0) Net_SendCommandF("add %s%d", kModeItem, g_pgm.program);
  return 0;
}

int32_t KeyFrameDmeUserPgmPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) ShowMode(listener::ItemPath(a), listener::ItemValue(b));
      break;
    case LMSG_BTNSEL:
      if (a && std::strstr(listener::ItemPath(a), kModeMark)) PutMode(listener::ItemValue(b));
      break;
    case LMSG_REGIONSTATUS:
    case LMSG_REGSELCHANGE:
      // The program may have changed: the page is built and entered afresh.
      RequestedPageId = KF_DME_USER_PGM_PAGE;
      break;
    default: break;
  }
  return 0;
}
