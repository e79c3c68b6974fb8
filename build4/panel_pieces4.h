// The pieces swmenu4 plugs into the Engineering Setup > Panel pages it shares with swmenu5: the Key
// Trans Link rows of its four-key M/E banks, the compact switchers' source names and colours, the
// Tally/GPI Output Config records the GPI Output pages show, and the panel's sleep mode, sleep time
// and touch beep on Panel Maintenance.
#pragma once
#include <cstddef>
#include <cstdint>

// ---- Key Trans Link

// Master key item n (1-4, 9-12 and 33-40 name the page's sixteen rows) takes its hexadecimal link
// mask: an M/E row links keys 1-4 only. -1 for an item that names no row, else 0.
int32_t PanelKeyTransLinkPage_ParseRow(int32_t n, uint32_t mask);

// ---- Src Name/Src Color

// On a compact switcher the short name and colour the server sent become the panel's names
// ("Orange" "User Color 1", "BLAC" "BLACK", "M/E1OUT1" "M/E1|OUT1" ...), in place.
void PanelXptSrcNameLcdColorPage_Rename(char* short_name, size_t short_size, char* colour, size_t colour_size);
// The colour as the server names it of a colour the panel shows (the colour keys carry those names).
const char* PanelXptSrcNameLcdColorPage_ServerColour(const char* shown);

// ---- GPI Output pages

// The 48 Tally/GPI Output Config records as the GPI Output pages read them: kind and code.
struct PanelParallelPort {
  int32_t kind;
  int32_t code;
};
constexpr int32_t PANEL_PARALLEL_PORTS = 48;
extern PanelParallelPort PanelParallelPorts[PANEL_PARALLEL_PORTS];
// "...@Tally/GPI Output Config@<n>" with "<kind>,<code>": row n - 1 takes both. -1 for another path
// or a value of another form, else 0.
int32_t PanelGpiOutputPage_OnTallyGpiOut(const char* path, const char* value);
int32_t SwitcherGpiOutputPage_OnTallyGpiOut(const char* path, const char* value);
// The record (1..48) of that kind whose code is output o; the highest one when several are, 0 when none.
int32_t PanelParallelPort_RecordOn(int32_t kind, int32_t output);
// Column 1 of list 1, rows 0..7: the record of that kind on each output (cells: the page's texts).
void PanelParallelPort_ShowRecords(char (*cells)[4], int32_t kind);

// ---- Sensitivity

constexpr int32_t PNL_JOYSTICK_MODE_SIZE = 8;  // 7 characters
// The Sensitivity page keeps the joystick sensitivities the server reports; the page has no
// joystick rows, so nothing shows them. 0.
int32_t PanelSensitivityPage_OnJoystickNormalMode(const char* value);
int32_t PanelSensitivityPage_OnJoystickFineMode(const char* value);
const char* PanelSensitivityPage_JoystickNormalMode();
const char* PanelSensitivityPage_JoystickFineMode();

// ---- Panel Maintenance

constexpr int32_t PNL_SLEEP_TIME_MAX = 240;  // minutes
// With 0 switches the panel's sleep mode by button 34; knob 1 shows the sleep time either way.
int32_t PanelMaintenancePage_ToggleSleepMode(int32_t from_init);
int32_t PanelMaintenancePage_PostSleepMode(const char* value);
int32_t PanelMaintenancePage_ShowTouchBeep(const char* value);
// The sleep time the server reports, 1-240 minutes; -1 and the stored time stays otherwise.
int32_t PanelMaintenancePage_SetSleepTime(int32_t n);
int32_t PanelMaintenancePage_SleepTime();
int32_t PanelMaintenancePage_ToggleTouchBeep();
int32_t PanelMaintenancePage_PutSleepTime(int32_t knob, int32_t value);
