// The Panel Maintenance page: screen saver, touch beep and initial menu (operator settings under
// "Info@Operation Setup Data"), the control panel's brightness (server items) and the mouse.
#include "pages/setup_panel/maintenance.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/screen_saver.h"
#include "core/services.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"
#if SW_ME_COUNT == 4
#include "build4/panel_pieces4.h"
#endif

// Runs the maintenance page around one shared knob. MaintenanceInit subscribes the server items
// and posts the current settings as LOCAL items, and MaintenanceProc then routes each message.
// Selecting a button loads that button's value into knob 1, and turning the knob goes back through
// BT_GetSelected to find out which setting is meant. A brightness turn is only sent to the server,
// and g_brightness changes when the item is reported back. The screen saver and touch beep
// variables are changed first and then sent.
#define PNL_MAINTENANCE "Engineering Setup@Panel@Maintenance"
#define PNL_SETUP_DATA "Info@Operation Setup Data"

namespace {

// LOCAL items belong to this page: they are posted as "path#value" and compared here without the
// value. kInitialMenuLocal is spelt with underscores, so the value it carries is not taken for a
// press of the "Initial Menu Set" button.
constexpr const char* kScreensaverLocal = "LOCAL@" PNL_MAINTENANCE "@Screensaver";
constexpr const char* kTouchBeepLocal = "LOCAL@" PNL_MAINTENANCE "@Touch Beep";
constexpr const char* kInitialMenuLocal = "LOCAL@" PNL_MAINTENANCE "@Initial_Menu_Set";
// Seconds, while the knob works in minutes: switching the saver on shows 1200 / 60 = 20.
constexpr int32_t kScreenSaverOnSeconds = 1200;

// LCD, LED and Switch brightness: their buttons, server items and last reported values (1-5).
struct Brightness {
  // Must equal the id in PanelMaintenanceButtons, because the selected button is matched against
  // it.
  int32_t button;
  const char* item;
  // Written only by OnValue, so it holds 1 until the server has reported a value in range.
  int32_t value;
};
Brightness g_brightness[] = {
    {35, PNL_MAINTENANCE "@LCD Brightness", 1},
    {36, PNL_MAINTENANCE "@LED Brightness", 1},
    {37, PNL_MAINTENANCE "@Switch Brightness", 1},
};

// Static, so the pointer given to the list stays valid after OnValue returns. The longest text,
// such as "7326.13", has 7 characters.
char g_initial_text[16];

// Null for a button that is not a brightness button; callers test this as their last branch, so
// other ids do nothing.
Brightness* BrightnessOf(int32_t button) {
  for (Brightness& b : g_brightness)
    if (b.button == button) return &b;
  return nullptr;
}

void ShowSleepTime() {
  NB_SetVar(1, ScreenSaverTime / 60);
  ScreenSaverWake();
}

// Loads the knob for the button remembered from the last visit. Button 34 passes 1, as OnButton
// does for a mere selection.
void ShowButtonKnob(int32_t button) {
  if (button == 33) {
    ShowSleepTime();
#if SW_ME_COUNT == 4
  } else if (button == 34) {
    PanelMaintenancePage_ToggleSleepMode(1);
#endif
  } else if (const Brightness* b = BrightnessOf(button)) {
    NB_SetVar(1, b->value);
  }
}

// Eight hex digits, the form OnValue reads back with Num_ReadHex.
void PostInitialMenu(uint32_t page_id) { Local_PostF("%s#%08x", kInitialMenuLocal, page_id); }

// Any time below 1 counts as off. Switching on sets 20 minutes, whatever the knob was set to
// before, and off is stored as 0, so the one number carries both the state and the time.
void SwitchScreenSaver() {
  if (ScreenSaverTime < 1) {
    ScreenSaverTime = kScreenSaverOnSeconds;
    Local_PostF("%s#true", kScreensaverLocal);
  } else {
    ScreenSaverTime = 0;
    Local_PostF("%s#false", kScreensaverLocal);
  }
  Net_SendCommandF("put " PNL_SETUP_DATA "@Screen Saver#%d", ScreenSaverTime);
}

// swmenu4 keeps the touch beep on the panel (PanelMaintenancePage_ToggleTouchBeep).
[[maybe_unused]] void SwitchTouchBeep() {
  TouchBuzzSetting = TouchBuzzSetting ? 0 : 1;
  if (!build::FourMe) Local_PostF("%s#%s", kTouchBeepLocal, BoolString(TouchBuzzSetting));
  // Takes no argument, so TouchBuzzSetting has to be changed before this call.
  TouchBuzz_Apply();
  Net_SendCommandF("put " PNL_SETUP_DATA "@Touch Buzz#%d", TouchBuzzSetting ? 1 : 0);
}

// With only_selected set, the screen saver button just loads its knob and keeps its state. The
// brightness buttons have no state to switch: they show the last reported value.
void OnButton(const char* path, intptr_t only_selected) {
  if (sw::Equals(path, kScreensaverLocal)) {
    if (!only_selected) SwitchScreenSaver();
    ShowSleepTime();
#if SW_ME_COUNT == 4
  } else if (sw::Equals(path, "LOCAL@" PNL_MAINTENANCE "@Sleep Mode")) {
    PanelMaintenancePage_ToggleSleepMode(only_selected ? 1 : 0);
  } else if (sw::Equals(path, kTouchBeepLocal)) {
    PanelMaintenancePage_ToggleTouchBeep();
#else
  } else if (sw::Equals(path, kTouchBeepLocal)) {
    SwitchTouchBeep();
#endif
  } else if (sw::Equals(path, "LOCAL@" PNL_MAINTENANCE "@Initial Menu Set")) {
    Box_Open(BOX_NUM_ENTRY, "Initial Page", BoxArg("0001"), BoxArg("9999"), 0, 0);
  } else {
    for (const Brightness& b : g_brightness) {
      char local[96];
      // Rebuilds the path the button was given, "LOCAL@" before the server item. The longest one
      // has 59 characters and fits the buffer.
      std::snprintf(local, sizeof local, "LOCAL@%s", b.item);
      if (sw::Equals(path, local)) NB_SetVar(1, b.value);
    }
  }
}

void OnKnob(intptr_t knob, intptr_t value) {
  if (knob != 1) return;
  // Knob 1 serves several buttons, so its value means minutes or a brightness step depending on
  // the selection.
  const int32_t selected = BT_GetSelected();
  if (selected == 33) {
    // Minutes to seconds: 5 becomes 300, and the knob's top of 300 becomes 18000.
    ScreenSaverTime = static_cast<int32_t>(value) * 60;
    Net_SendCommandF("put " PNL_SETUP_DATA "@Screen Saver#%d", ScreenSaverTime);
    ScreenSaverWake();
#if SW_ME_COUNT == 4
  } else if (selected == 34) {
    PanelMaintenancePage_PutSleepTime(1, static_cast<int32_t>(value));
#endif
  } else if (const Brightness* b = BrightnessOf(selected)) {
    // b->value is left as it is; the server's report of the item updates it through OnValue.
    Net_SendCommandF("put %s#%d", b->item, static_cast<int32_t>(value));
  }
}

void OnValue(const char* path, const char* value) {
  if (sw::Equals(path, kInitialMenuLocal)) {
    uint32_t id = 0;
    // The upper limit admits a full 32-bit page id. Text that cannot be read leaves the list cell
    // unchanged.
    if (!Num_ReadHex("Initial Menu Set", value, 0, 0xFFFFFFFFLL, &id)) return;
    PnlMaintenance_InitialMenuText(id, g_initial_text, sizeof g_initial_text);
    List_SetCell(1, 1, 0, g_initial_text);
    List_Refresh(1);
    return;
  }
#if SW_ME_COUNT == 4
  int32_t minutes = 0;
  if (sw::Equals(path, PNL_MAINTENANCE "@Sleep Mode")) PanelMaintenancePage_PostSleepMode(value);
  else if (sw::Equals(path, PNL_MAINTENANCE "@Touch Beep")) PanelMaintenancePage_ShowTouchBeep(value);
  else if (sw::Equals(path, PNL_MAINTENANCE "@Sleep Time") && Num_Read("panel sleep time", value, 0, INT32_MAX, &minutes))
    PanelMaintenancePage_SetSleepTime(minutes);
#endif
  for (Brightness& b : g_brightness) {
    if (!sw::Equals(path, b.item)) continue;
    int32_t v = 0;
    // Values outside 1-5 are left alone: the knob keeps the last good one.
    if (Num_Read("panel brightness", value, 1, 5, &v)) b.value = v;
  }
}

// The word is "add" or "remove"; using one routine for both keeps the two sets of items equal.
void SubscribeBrightness(const char* word) {
  // swmenu4's panel keeps its sleep mode and the touch beep itself.
  if (build::FourMe)
    for (const char* item : {"Sleep Mode", "Sleep Time", "Touch Beep"}) Net_SendCommandF("%s " PNL_MAINTENANCE "@%s", word, item);
  for (const Brightness& b : g_brightness) Net_SendCommandF("%s %s", word, b.item);
}

#if SW_ME_COUNT == 5
// Buttons made inactive while the page is locked. This build has no button 34, and 51 is not in
// the list, so calibration can still be opened; a touch there while locked leads back to this
// page.
const int32_t kLocked[] = {33, 35, 36, 37, 50, 52, 53, 54, 21, 22};
#else
const int32_t kLocked[] = {33, 34, 35, 36, 37, 50, 51, 52, 53, 54, 21, 22};
#endif

// A zero argument means the page is being left and gives 1; entering gives 0.
int32_t MaintenanceInit(int32_t on) {
  if (!on) {
    SubscribeBrightness("remove");
    // The core applies the mouse settings outside this page: they stay subscribed.
    Net_SendCommand("add " PNL_SETUP_DATA "@Mouse Wheel Direction");
    Net_SendCommand("add " PNL_SETUP_DATA "@Mouse Slider Control");
    return 1;
  }
  SubscribeBrightness("add");
  Local_PostF("%s#%s", kScreensaverLocal, BoolString(ScreenSaverTime >= 1));
  // swmenu4's button follows the panel's own Touch Beep item, never the menu's setting.
  if (!build::FourMe) Local_PostF("%s#%s", kTouchBeepLocal, BoolString(TouchBuzzSetting));
  ShowButtonKnob(Page_GetSavedButton());
  List_SetCell(1, 0, 0, "Initial Menu");
  // Goes through the LOCAL item rather than straight to the list, so OnValue is the one place that
  // formats the page id.
  PostInitialMenu(InitialMenuSet);
  if (EngSetup_PageLocked())
    for (int32_t id : kLocked) BT_SetInhibit(id, 1);
  // On panel model 1 the four mouse buttons are hidden; swmenu4 does not apply this test.
  if (!build::FourMe && PnlModelType == 1)
    for (int32_t id : {53, 54, 21, 22}) BT_SetHidden(id, 1);
  return 0;
}

int32_t MaintenanceProc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_BTNSEL: OnButton(sw::Text(a), c); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    default: break;
  }
  return 0;
}

// The range is in minutes and matches the multiplication by 60 in OnKnob. The empty record ends
// the table.
const KnobRecord kSleepKnobs[] = {{1, "Sleep Time\n(min)", 16, 1, 300, "Panel@Common@Knob0", 1}, {}};
#if SW_ME_COUNT == 4
const KnobRecord kPanelSleepKnobs[] = {{1, "Sleep Time\n(min)", 16, 1, PNL_SLEEP_TIME_MAX, "Panel@Common@Knob0", 1}, {}};
#endif
const KnobRecord kBrightnessKnobs[] = {{1, "Brightness", 16, 1, 5, "Panel@Common@Knob0", 1}, {}};

// Id and grid slot are separate: 53 and 54 sit in slots 19 and 20, yet the lock and hide lists
// address them by id.
constexpr ButtonRecord MtButton(int32_t id, int32_t slot, int32_t type, const char* label, const char* group,
                              const char* item, KnobLink link = KNOB_NONE) {
  return BT_GridButton(id, slot, type, label, group, {{item}}, link);
}

}  // namespace

void PnlMaintenance_InitialMenuText(uint32_t page_id, char* text, size_t size) {
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", page_id);
  // Digits 4 and 5 of the id are dropped, so 0x73270101 also gives "7327.1". A zero last digit is
  // kept after a non-zero one: 0x73260010 gives "7326.10".
  if (hex[6] != '0') std::snprintf(text, size, "%.4s.%c%c", hex, hex[6], hex[7]);
  else if (hex[7] != '0') std::snprintf(text, size, "%.4s.%c", hex, hex[7]);
  else std::snprintf(text, size, "%.4s", hex);
}

// One row: MaintenanceInit writes its first column and OnValue the second.
const ListRecord PanelMaintenanceLists[] = {
    {1, 2, 1, 100, 76, {"Item", "Setting"}, {110, 110}, {1, 1, LIST_SEPARATOR_NONE}, 0, 1, 1, 76, 120, 0},
    {},
};
// Buttons with a LOCAL item are handled in OnButton. The mouse buttons carry the server item and
// its value themselves, so OnButton has no case for them. Button 36 uses the LED Brightness item
// in both builds, though the label differs.
const ButtonRecord PanelMaintenanceButtons[] = {
    MtButton(33, 33, BT_TOGGLE, "Screen\nSaver", nullptr, "LOCAL@" PNL_MAINTENANCE "@Screensaver#*", KnobTable(kSleepKnobs)),
#if SW_ME_COUNT == 5
    MtButton(35, 35, BT_SELECT_ONLY, "LCD\nBrightness", nullptr, "LOCAL@" PNL_MAINTENANCE "@LCD Brightness#*",
           KnobTable(kBrightnessKnobs)),
    MtButton(36, 36, BT_SELECT_ONLY, "LED\nBrightness", nullptr, "LOCAL@" PNL_MAINTENANCE "@LED Brightness#*",
           KnobTable(kBrightnessKnobs)),
#else
    MtButton(34, 34, BT_TOGGLE, "Panel\nSleep Mode", nullptr, "LOCAL@" PNL_MAINTENANCE "@Sleep Mode#*",
           KnobTable(kPanelSleepKnobs)),
    MtButton(35, 35, BT_SELECT_ONLY, "LCD Btn\nBrightness", nullptr, "LOCAL@" PNL_MAINTENANCE "@LCD Brightness#*",
           KnobTable(kBrightnessKnobs)),
    MtButton(36, 36, BT_SELECT_ONLY, "Display\nBrightness", nullptr, "LOCAL@" PNL_MAINTENANCE "@LED Brightness#*",
           KnobTable(kBrightnessKnobs)),
#endif
    MtButton(37, 37, BT_SELECT_ONLY, "Switch\nBrightness", nullptr, "LOCAL@" PNL_MAINTENANCE "@Switch Brightness#*",
           KnobTable(kBrightnessKnobs)),
    MtButton(50, 50, BT_TOGGLE, "Touch\nBeep", nullptr, "LOCAL@" PNL_MAINTENANCE "@Touch Beep#*"),
    MtButton(51, 51, BT_JUMP, "Touch\nPanel\nCalibration", nullptr, "#73270001"),
    MtButton(52, 52, BT_JUMP_10KEY, "Initial Menu\nSet", nullptr, "LOCAL@" PNL_MAINTENANCE "@Initial Menu Set#*"),
    MtButton(53, 19, BT_SELECT, "Scrl Down=\nClockwise", "Mouse Wheel Direction",
           PNL_SETUP_DATA "@Mouse Wheel Direction#Scrl Down Clockwise"),
    MtButton(54, 20, BT_SELECT, "Scrl Up=\nClockwise", "Mouse Wheel Direction",
           PNL_SETUP_DATA "@Mouse Wheel Direction#Scrl Up Clockwise"),
    MtButton(21, 21, BT_SELECT, "Left\nButton", "Mouse Slider Control", PNL_SETUP_DATA "@Mouse Slider Control#Left Button"),
    MtButton(22, 22, BT_SELECT, "Right\nButton", "Mouse Slider Control",
           PNL_SETUP_DATA "@Mouse Slider Control#Right Button"),
    PNL_BUTTONS_END,
};
const PageProcPair PanelMaintenancePair = {MaintenanceProc, MaintenanceInit};
