// Engineering Setup > Panel > Maintenance (0x7327xxxx): the menu panel itself. The Maintenance
// page sets the screen saver, the touch beep, the page shown at start, the brightness of the
// control panel's LCD, LEDs and switches and the mouse; Touch Panel Calibration takes two touches
// and, when the operator agrees, restarts the panel with them.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr uint32_t PANEL_MAINTENANCE_PAGE = 0x73270000;
constexpr uint32_t PANEL_TOUCH_CAL_PAGE = 0x73270001;

// The Initial Menu text of a page id: the four page-number digits, then "." and both sub-page
// digits when the first is not '0', or "." and the second alone; the variant digits not shown
// (0x73270001 "7327.1", 0x73260013 "7326.13", 0x00110000 "0011").
void PnlMaintenance_InitialMenuText(uint32_t page_id, char* text, size_t size);

extern const ListRecord PanelMaintenanceLists[];
extern const ButtonRecord PanelMaintenanceButtons[];
extern const PageProcPair PanelMaintenancePair;

// Touch Panel Calibration (maintenance_touch_cal.cpp): a page of page code alone, which paints the
// whole screen.
struct TouchCalState {
  int32_t step;            // 1 just entered, 0 start question shown, -1 refused for a file transfer
  int32_t first_x, first_y;    // -999 until taken
  int32_t second_x, second_y;  // -999 until taken
  int32_t popup;           // the popup the page opened last
  int32_t cal[4];          // swmenu4: the calibration values kept (AX, AY, BX, BY)
};
extern TouchCalState TouchCal;
extern const PageProcPair PanelTouchCalPair;
// Yes on the restart question: logs the calibration points, shows "Restarting now...", sends the
// reboot request, drains the queue for about 2.7 s and restarts the panel. A file transfer begun
// since the touches refuses it with a message, and nothing is sent. 0.
int32_t TouchCal_ApplyAndRestart(intptr_t argument);
