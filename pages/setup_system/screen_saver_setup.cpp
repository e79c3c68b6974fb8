// The screen saver setup page: knobs for pattern, speed and time, the text list with its keyboard,
// the picture folder box and the preview.
#include "pages/setup_system/screen_saver_setup.h"

#include <cstring>

#include "core/dispatch.h"
#include "core/screen_saver.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_switcher/eng_switcher.h"

#define SS_SETUP "LOCAL@Screen Sever@Setup@"

const ListRecord ScreenSaverSetupLists[] = {
    {1, 2, SCREEN_SAVER_TEXTS, 100, 76, {"No", "Text"}, {40, 280}, {1, 999}, 0, 1, 0, 76, 320, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord ScreenSaverSetupButtons[] = {
    {38, "All Page\nDisplay", nullptr, BT_JUMP, 602, 360, 686, 425, BT_GENERIC, {"#26830000"}, KNOB_NONE, 0},
    {49, "Rename", nullptr, BT_JUMP_KEY, 112, 448, 196, 513, BT_GENERIC, {SS_SETUP "Rename#*"}, KNOB_NONE, 0},
    {50, "Default\nName", nullptr, BT_MOMENTARY, 210, 448, 294, 513, BT_GENERIC, {SS_SETUP "Default#*"}, KNOB_NONE, 0},
    {53, "Image File\nPath Set", nullptr, BT_JUMP_KEY, 504, 448, 588, 513, BT_GENERIC, {SS_SETUP "Path#*"}, KNOB_NONE,
     0},
    {54, "SCR Sver\nPVW", nullptr, BT_MOMENTARY, 602, 448, 686, 513, BT_GENERIC, {SS_SETUP "Push START#*"}, KNOB_NONE,
     0},
    {},
};
const KnobRecord ScreenSaverSetupKnobs[] = {
    {1, "Screen\nSaver PTN", 16, 0, 17, "Panel@Common@Knob0", 20},
    {2, "Variable\nSpeed PTN", 16, 1, 10, "Panel@Common@Knob1", 20},
    {3, "Screen\nSaver Time", 16, 0, 999, "Panel@Common@Knob2", 5},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair ScreenSaverSetupPair = {ScreenSaverSetupPage_Proc, ScreenSaverSetupPage_Init};
int32_t ScreenSaverSetupRow = 0;

namespace {

constexpr int32_t kTextLimit = SCREEN_SAVER_TEXT_SIZE - 1;
constexpr RgbColor kPathGround = 0x003241, kWhite = 0xFFFFFF;
constexpr int32_t kPathFont = 7;
constexpr const char* kDefaultText = "QTR-3000";

char g_numbers[SCREEN_SAVER_TEXTS][4];
bool g_path_changed = false;

void DrawPathBox() {
  Fill_Rect(440, 135, 695, 180, kPathGround);
  Draw_Text(450, 140, "Image File Path :", kPathFont, kWhite);
  Draw_Text(450, 160, ScreenSaverPictureDir, kPathFont, kWhite);
  Screen_UpdateRect(440, 135, 695, 180);
}

// A keyboard answer: at most 63 characters, an empty answer one blank.
void StoreAnswer(char* to, size_t size, intptr_t text) {
  const char* answer = sw::Text(text);
  SafeStrCopy(to, answer[0] ? answer : " ", size < static_cast<size_t>(kTextLimit + 1) ? size : kTextLimit + 1);
}

bool RowValid() { return ScreenSaverSetupRow >= 0 && ScreenSaverSetupRow < SCREEN_SAVER_TEXTS; }

int32_t RenameAnswer(intptr_t text) {
  if (!RowValid()) return 0;
  StoreAnswer(ScreenSaverTexts[ScreenSaverSetupRow], SCREEN_SAVER_TEXT_SIZE, text);
  List_Refresh(1);
  return 0;
}

int32_t PathAnswer(intptr_t text) {
  StoreAnswer(ScreenSaverPictureDir, SCREEN_SAVER_DIR_SIZE, text);
  g_path_changed = true;
  return 0;
}

void OnButton(const char* path) {
  if (std::strcmp(path, SS_SETUP "Push START") == 0) {
    ScreenSaverStartRequest = 1;
  } else if (std::strcmp(path, SS_SETUP "Rename") == 0) {
    if (RowValid())
      Box_Open(BOX_KEYBOARD, "ReName", BoxArg(ScreenSaverTexts[ScreenSaverSetupRow]), BoxArg(RenameAnswer), kTextLimit,
               0);
  } else if (std::strcmp(path, SS_SETUP "Default") == 0) {
    if (!RowValid()) return;
    SafeStrCopy(ScreenSaverTexts[ScreenSaverSetupRow], kDefaultText, SCREEN_SAVER_TEXT_SIZE);
    List_Refresh(1);
  } else if (std::strcmp(path, SS_SETUP "Path") == 0) {
    Box_Open(BOX_KEYBOARD, "Image File Path", BoxArg(ScreenSaverPictureDir), BoxArg(PathAnswer), kTextLimit, 0);
  }
}

}  // namespace

int32_t ScreenSaverSetupPage_Init(int32_t on) {
  if (!on) return 1;
  NB_SetVar(1, ScreenSaverStyle);
  NB_SetVar(2, ScreenSaverSpeed + 1);
  NB_SetVar(3, ScreenSaverInterval);
  for (int32_t r = 0; r < SCREEN_SAVER_TEXTS; ++r) {
    SafeStrCopy(g_numbers[r], NumString(r + 1), sizeof g_numbers[r]);
    List_SetCell(1, 0, r, g_numbers[r]);
    List_SetCell(1, 1, r, ScreenSaverTexts[r]);
  }
  DrawPathBox();
  g_path_changed = false;
  if (!RowValid()) ScreenSaverSetupRow = 0;
  List_SetCurrentRow(1, ScreenSaverSetupRow);
  return 0;
}

int32_t ScreenSaverSetupPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (g_path_changed) {
        g_path_changed = false;
        DrawPathBox();
      }
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < SCREEN_SAVER_TEXTS) {
        ScreenSaverSetupRow = static_cast<int32_t>(b);
        List_SetCurrentRow(1, ScreenSaverSetupRow);
      }
      break;
    case LMSG_BTNSEL: OnButton(sw::Text(a)); break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 0 && b <= 17) ScreenSaverStyle = static_cast<int32_t>(b);
      else if (a == 2 && b >= 1 && b <= 10) ScreenSaverSpeed = static_cast<int32_t>(b) - 1;
      else if (a == 3 && b >= 0 && b <= 999) ScreenSaverInterval = static_cast<int32_t>(b);
      break;
    default: break;
  }
  return 0;
}
