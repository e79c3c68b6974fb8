// What the DDR/VTR pages (Cueup&Play, Timeline, Rewind Action, File List) share: the device they
// carry from tab to tab, the device number of an item path, the time-code entry, the Mode value,
// and the serial-port and device tables of the two Timeline pages.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/build_config.h"

// DEV1 .. DEV12: item paths carry 1..12, lists and tables the index 0..11.
constexpr int32_t DDR_VTR_DEVICES = 12;

// The device the DDR/VTR pages last showed; each stores its selection here when it is left.
extern int32_t DdrVtrLastDevice;

// The device a page starts with: the index a server page jump carried (RequestedDmeIndex, which it
// then forgets) when take_jump, else DdrVtrLastDevice; anything outside 0..11 gives 0.
int32_t DdrVtr_EntryDevice(bool take_jump);

// True when path begins with prefix; *device is then the index of the device number after it, or
// -1 when that number is none of 1..12.
bool DdrVtr_DeviceAfter(const char* path, const char* prefix, int32_t* device);

// The device index of a timeline region named "DEV<n>", -1 for any other region.
struct TimelineRegion;
int32_t DdrVtr_DeviceOfRegion(const TimelineRegion* region);

// A reported packed time code (hexadecimal) as the pages show it with 2 or 4 fields ("--" for
// FFFFFFFF), the number in *packed when given; false, with a log line, for a value that is no such
// number (out is then unchanged).
bool DdrVtr_TimecodeText(const char* value, int32_t fields, char* out, size_t size, uint32_t* packed = nullptr);

// A Mode value as the pages show it: "Grayout_<name>" (or "Grayout<name>") greys the mode
// buttons; an empty name is "Normal".
constexpr size_t DDR_VTR_TEXT = 16;
struct DdrVtrMode {
  char name[DDR_VTR_TEXT];  // "Normal", "Loop", "Recue" ...
  bool greyed;
};
DdrVtrMode DdrVtr_ParseMode(const char* value);
bool DdrVtr_IsNormal(const char* name);

// The frame counts of the time-code keypad: one frame short of 24 hours and of a minute at 30
// frames per second, whatever the system's rate.
constexpr const char* DDR_VTR_TC_MAX = "2591999";
constexpr const char* DDR_VTR_DELAY_MAX = "1799";
// The packed time code of a keypad answer: an absolute "HH:MM:SS:FF", or "T" and a signed offset
// added to the time code shown in cell ("" and "--" count as 0). False for a trim on a cell that
// does not read as a time code, or one whose result leaves 00:00:00:00 .. 24 hours less a frame.
bool DdrVtr_TimecodeValue(const char* answer, const char* cell, uint32_t* packed);
// Opens the time-code keypad titled title over the page; its answer goes out as
// "put <path><device number>#<packed %X>", a trim taken from the text in cell when it is given.
int32_t DdrVtr_OpenTimecodeKeypad(const char* title, const char* maximum, const char* path,
                                  int32_t device, const char* cell);

// ---- The serial ports and device rows of the Timeline and Rewind Action pages ------------------

// Ports 1..30 of DCU1 and DCU2 are entries 0..59; the four-M/E program's panel ports 1..4 are
// entries 144..147, which that build's panel-port handlers write.
constexpr int32_t DEVICE_PORTS = 148;
constexpr int32_t DEVICE_DCU_PORTS = 30;
constexpr int32_t DEVICE_FIRST_PANEL_PORT = 144;
constexpr int32_t DEVICE_PANEL_PORTS = 4;
constexpr uint32_t DEVICE_NONE = 255;  // a port without device, a device without port
constexpr size_t DEVICE_PORT_TEXT = 18;

struct DevicePort {
  char type[DEVICE_PORT_TEXT];  // "VTR", "DDR VD9P", "AS ES-BUS", else a blank
  char name[DEVICE_PORT_TEXT];
  uint32_t scu;                 // 0 none, 1..3 SCU1..SCU3
  uint32_t device;              // 1..12, DEVICE_NONE
};
extern DevicePort DevicePortTable[DEVICE_PORTS];

constexpr size_t DDR_VTR_FILE_TEXT = 32;
// One device's row of the Timeline page or of the Rewind Action page (whichever is shown: each
// rebuilds the table when it is entered). List cells point at the texts.
struct DdrVtrDeviceRow {
  char number[8];
  char reg[8];
  char key_frame[8];
  char action[DDR_VTR_TEXT];       // "Cueup", "Start", "Stop" or the page's no-action mark
  char param[4][DDR_VTR_TEXT];     // list 1 columns 4..7
  char mode[DDR_VTR_TEXT];         // Rewind Action page: the Cueup&Play mode, empty for "Normal"
  char name[DEVICE_PORT_TEXT];     // the port's name
  char current_tc[DDR_VTR_TEXT];
  char status[DDR_VTR_TEXT];
  char file_name[DDR_VTR_FILE_TEXT];
  char start_tc[DDR_VTR_TEXT];
  char stop_tc[DDR_VTR_TEXT];
  char variable[DDR_VTR_TEXT];     // the speed as "-50%" / " 50%", empty when none
  char current_file[DDR_VTR_FILE_TEXT];
  char type[DEVICE_PORT_TEXT];     // the port's device type
  uint32_t scu;
  uint32_t region;                 // the timeline region named DEV<n>
  uint32_t port;                   // DevicePortTable entry last assigned to it, DEVICE_NONE
};
extern DdrVtrDeviceRow DdrVtrDeviceTable[DDR_VTR_DEVICES];

// The device the Timeline or Rewind Action page on screen shows (0..11), -1 on other pages: a
// port change redraws that device's form.
void DdrVtr_SetShownDevice(int32_t device);

// "VTR", "DDR VD9P" or "AS ES-BUS": the device types a port keeps (others are a blank).
bool DevicePorts_IsKnownType(const char* type);
// The device row that names the port entry as its own takes the port's SCU, type and name, and is
// redrawn where the page shows it; nothing for a port without device.
void DevicePorts_UpdateDevice(int32_t entry);
// Every port empty, without SCU and device.
void DevicePorts_Reset();
// "<verb> <item>" for every serial-port item the Timeline pages follow.
void DevicePorts_Subscribe(const char* verb);
// A serial-port or device-assignment value: false when the path is none of theirs. A device row
// that took the port's texts is redrawn where the page shows it. The four-M/E program hands the
// panel's own port values to its panel-port handler of the page shown (rewind: the Rewind Action
// page).
bool DevicePorts_OnValue(const char* path, const char* value, bool rewind);
