// The status records of swmenu4's UI unit (the integrated panel's own unit) and its rows on the
// maintenance pages.
#pragma once
#include <cstdint>

struct UiUnitRecord {
  int32_t status;  // 0 none, 2 not fitted, below 128 good, 128 or more error
  int32_t value;   // degrees, fan speed or hours
  char time[24];   // time text of the last change
  char text[64];
  int64_t latest;  // time of the latest error in seconds; 0 or less: none
};
constexpr int32_t UI_UNIT_RECORDS = 9;
// 0 fan speed (shown x 60), 1 fan hours, 3/4 power supply A function/hours, 6/7 power supply B
// function/hours, 8 main board temperature; 2 and 5 unused. Nothing reports them yet: they keep
// their zero start values.
extern UiUnitRecord UiUnitStatus[UI_UNIT_RECORDS];
// Record n, null outside 0..8.
UiUnitRecord* UiUnitStatus_Get(int32_t n);
// The UI unit's records in error (status 128 or more).
int32_t UiUnitStatus_CountErrors();

// The USB Storage Check page's SSD key: while set, the check works on "/mnt/data/" instead of the
// import path. Clear at start.
extern int32_t UsbCheckSsd;
int32_t UsbStorageCheckPage_ToggleSsd();
// The USB Storage Check page's redraw, which posts "LOCAL@USB Storage Check@SSD#true/false".
int32_t UsbCheck_Refresh();
