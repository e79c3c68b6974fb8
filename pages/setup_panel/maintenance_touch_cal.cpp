// Touch Panel Calibration: two touches on plus signs near opposite corners of the screen; the
// points that follow from them are logged and, on Yes, the panel is asked to restart with them.
// swmenu4 asks nothing and restarts nothing: it keeps the points and returns to Maintenance.
#include <cstdint>

#include "components/panes.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/platform/clock.h"
#include "core/setup_index.h"
#include "core/services.h"
#include "framememory/file_jobs.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/maintenance.h"
#include "pages/setup_system/eng_setup.h"

TouchCalState TouchCal = {1, -999, -999, -999, -999, 0, {50, 50, 750, 550}};

namespace {

constexpr int32_t kLogCategory = 10;
constexpr int32_t kIcon = 1;
constexpr const char* kTitle = "Touch Panel Calibration";
constexpr const char* kInhibited = "Operation in this button is inhibited\nduring file transfer.";
constexpr RgbColor kWaiting = 0x828264, kTouched = 0xFFFFFF, kErase = 0x000000;
constexpr uint32_t kTouchedMs = 500;
// The cross centres, which are also the reference points.
constexpr int32_t kAX = 50, kAY = 50, kBX = 750, kBY = 550;

void TouchCal_DrawFirstCross(RgbColor colour) {
  Fill_RectUpd(49, 0, 51, 49, colour);
  Fill_RectUpd(0, 49, 49, 51, colour);
  Fill_RectUpd(51, 49, 100, 51, colour);
  Fill_RectUpd(49, 51, 51, 100, colour);
}
void DrawSecondCross(RgbColor colour) {
  Fill_RectUpd(749, 500, 751, 549, colour);
  Fill_RectUpd(700, 549, 749, 551, colour);
  Fill_RectUpd(751, 549, 799, 551, colour);
  Fill_RectUpd(749, 551, 751, 599, colour);
}

bool FileTransferRuns() { return File_IsBusy(0) != 0 || FmHdd_IsBusy(0) != 0; }

void Refuse() {
  TouchCal.popup = OpenMessagePopup(kTitle, kIcon, kInhibited);
  TouchCal.step = -1;
}

// The points: each reference point less the offset of the cross centre from the touch.
void Points(int32_t out[4]) {
  out[0] = kAX - (kAX - TouchCal.first_x);
  out[1] = kAY - (kAY - TouchCal.first_y);
  out[2] = kBX - (kBX - TouchCal.second_x);
  out[3] = kBY - (kBY - TouchCal.second_y);
}

void LogPoints(const int32_t p[4]) {
  Log(5, kLogCategory, "Touch Panel Calibration: AX=%d AY=%d BX=%d BY=%d", p[0], p[1], p[2], p[3]);
}

void TouchCal_AskRestart() {
  Box_Open(BOX_QUESTION, kTitle, kIcon,
           BoxArg("New setup will take effect after restart.\nSelecting No will discard the new setup.\n"
                  "Do you want to restart the panel software\nnow?"),
           BoxArg(&TouchCal_ApplyAndRestart), 0);
}

void OnTouch(int32_t x, int32_t y) {
  if (EngSetup_PageLocked()) {
    RequestedPageId = PANEL_MAINTENANCE_PAGE;
    return;
  }
  if (TouchCal.first_x == -999) {
    if (x < 0 || x > 150 || y < 0 || y > 150) return;
    TouchCal.first_x = x;
    TouchCal.first_y = y;
    TouchCal_DrawFirstCross(kTouched);
    Clock_Delay(kTouchedMs);
    TouchCal_DrawFirstCross(kErase);
    DrawSecondCross(kWaiting);
    return;
  }
  if (TouchCal.second_x != -999) return;
  if (x < 650 || x > 799 || y < 450 || y > 599) return;
  TouchCal.second_x = x;
  TouchCal.second_y = y;
  DrawSecondCross(kTouched);
  Clock_Delay(kTouchedMs);
  DrawSecondCross(kErase);
  if (build::FourMe) {
    Points(TouchCal.cal);
    LogPoints(TouchCal.cal);
  } else {
    TouchCal_AskRestart();
  }
  RequestedPageId = PANEL_MAINTENANCE_PAGE;
}

void OnTick() {
  if ((TouchCal.step == 1 && File_IsBusy(0)) || FmHdd_IsBusy(0)) {
    // The refusal is shown once; closing it leaves the page.
    if (TouchCal.step != -1) Refuse();
    return;
  }
  if (TouchCal.step == 1 && !EngSetup_PageLocked()) {
    TouchCal.popup = OpenConfirmPopup(kTitle, kIcon, "To Perform calibration,\nplease touch the center of each plus sign.");
    TouchCal.step = 0;
  }
}

void OnPopupAnswer(intptr_t id, intptr_t result) {
  if (id != TouchCal.popup) return;
  if (result == 2 || TouchCal.step == -1) RequestedPageId = PANEL_MAINTENANCE_PAGE;
}

int32_t TouchCalInit(int32_t on) {
  if (!on) return 1;
  TouchCal.first_x = TouchCal.first_y = TouchCal.second_x = TouchCal.second_y = -999;
  TouchCal.step = 1;
  if (build::FourMe) {
    TouchCal.cal[0] = kAX;
    TouchCal.cal[1] = kAY;
    TouchCal.cal[2] = kBX;
    TouchCal.cal[3] = kBY;
  }
  Fill_RectUpd(0, 0, 799, 599, kErase);
  TouchCal_DrawFirstCross(kWaiting);
  // Frameless: the page makes its own lock item the current one, as the frame does for others.
  const int32_t lock = LockItem_Find(CurrentPageId);
  if (lock >= 0 && LockItems[lock].available) CurrentLockItemIndex = lock;
  return 0;
}

int32_t TouchCalProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(); break;
    case MSG_PRESS: OnTouch(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case LMSG_PANEQUIT: OnPopupAnswer(a, b); break;
    default: break;
  }
  return 0;
}

}  // namespace

int32_t TouchCal_ApplyAndRestart(intptr_t) {
  // A transfer begun since the touches would be cut by the restart.
  if (FileTransferRuns()) {
    Log(5, kLogCategory, "Touch Panel Calibration: restart refused, a file transfer runs");
    Box_Open(BOX_MESSAGE, kTitle, kIcon, BoxArg(kInhibited), 0, 0);
    return 0;
  }
  int32_t p[4];
  Points(p);
  LogPoints(p);
  Draw_TextUpd(20, 20, "Restarting now...", 8, 0xFFFFFF);
  Net_SendCommand("put File@Download@ControlPanel@Reboot#true");
  EngSetup_Drain(300, 9);
  RunShellCommand("/sbin/reboot -f");
  return 0;
}

const PageProcPair PanelTouchCalPair = {TouchCalProc, TouchCalInit};
