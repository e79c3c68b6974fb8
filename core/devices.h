// Unit records of the system, the unit-name and assignment tables, and the active units and model,
// format and reference globals that DeviceStructure derives from them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/build_config.h"

constexpr int32_t DEVICE_NAME_SIZE = 16;
constexpr int32_t DEVICE_ID_SIZE = 16;
constexpr int32_t DEVICE_ADDRESS_SIZE = 24;
constexpr int32_t DEVICE_VERSION_SIZE = 16;
constexpr int32_t DEVICE_FLAG_COUNT = 256;
// Output channels with an aspect word: seven on a switcher (a DME uses the first four).
constexpr int32_t DEVICE_ASPECTS = build::FourMe ? 6 : 7;
// Room for the self-diagnosis slots of the largest unit kind (a switcher).
constexpr int32_t DEVICE_DIAG_SLOTS = build::FourMe ? 212 : 209;

constexpr int32_t DIAG_TIME_SIZE = 24;
constexpr int32_t DIAG_TEXT_SIZE = 64;

// One self-diagnosis slot of a unit; status 128 and above is an error. swmenu4's unit record
// keeps two further words a slot (104 bytes, swmenu5 96) that no notice writes.
struct DiagEntry5 {
  uint32_t status;
  int32_t value;
  char time[DIAG_TIME_SIZE];
  char text[DIAG_TEXT_SIZE];
};
struct DiagEntry4 {
  uint32_t status;
  int32_t value;
  char time[DIAG_TIME_SIZE];
  char text[DIAG_TEXT_SIZE];
  uint32_t reserved[2];
};
using DiagEntry = std::conditional_t<build::FourMe, DiagEntry4, DiagEntry5>;
constexpr size_t DIAG_ENTRY_SIZE = build::FourMe ? 104 : 96;
static_assert(sizeof(DiagEntry) == DIAG_ENTRY_SIZE, "a diagnosis slot keeps its size");

// Video formats of a unit (0 = not reported).
enum VideoFormat : int32_t {
  FORMAT_NONE = 0,
  FORMAT_480I = 1,
  FORMAT_576I = 2,
  FORMAT_720P = 3,
  FORMAT_1080I = 4,
  FORMAT_1080PSF = 5,
  FORMAT_1080P = 6,
};

struct DeviceRecord {
  char name[DEVICE_NAME_SIZE];         // "PNL1", "SWR2", "DME3", "KFX1", "DCU1"
  char id[DEVICE_ID_SIZE];             // "PNL001D001": the unit number follows the "D"
  char address1[DEVICE_ADDRESS_SIZE];  // data LAN
  char address2[DEVICE_ADDRESS_SIZE];  // control LAN
  char address3[DEVICE_ADDRESS_SIZE];  // peripheral LAN
  double frame_rate;
  int32_t format;                      // VideoFormat
  int32_t aspect[DEVICE_ASPECTS];      // per output channel: 1 wide, 0 "4:3"
  // Feature flags of the unit; every test of one of them succeeds on this system.
  int32_t function_flags[DEVICE_FLAG_COUNT];
  int32_t option_flags[DEVICE_FLAG_COUNT];
  int32_t model_type;                  // a power of two, 0 unknown
  char version[DEVICE_VERSION_SIZE];
  int32_t status_file_off;             // 1: the unit's STATUS.DAT is not used
  DiagEntry diag[DEVICE_DIAG_SLOTS];
  int32_t reference_bb;                // switchers: the reference item is "BB"
};

constexpr int32_t DEVICE_RECORDS = 8;  // per unit kind
constexpr int32_t DCU_RECORDS = 2;
// Only the first seven records are searched for a unit that reports again; an eighth new unit
// always lands in the last record.
constexpr int32_t DEVICE_RECORDS_SEARCHED = 7;

extern DeviceRecord PnlRecords[DEVICE_RECORDS];
extern DeviceRecord SwrRecords[DEVICE_RECORDS];
extern DeviceRecord DmeRecords[DEVICE_RECORDS];
extern DeviceRecord KfxRecords[DEVICE_RECORDS];
extern DeviceRecord DcuRecords[DCU_RECORDS];
extern int32_t PnlRecordCount;  // records in use of each kind
extern int32_t SwrRecordCount;
extern int32_t DmeRecordCount;
extern int32_t KfxRecordCount;

// Unit-name tables: entry 0 "--", entry n "PNL<n>", "SWR<n>", "DME<n>".
constexpr int32_t UNIT_NAMES = 256;
enum UnitNameKind : int32_t { UNIT_NAMES_PNL = 0, UNIT_NAMES_SWR = 1, UNIT_NAMES_DME = 2 };
extern char UnitNameTable[3][UNIT_NAMES][DEVICE_NAME_SIZE];

// Assignment tables, written by the dispatcher from the server's System Config items.
constexpr int32_t ASSIGN_ROWS = 256;
constexpr int32_t DME_POSITIONS = 4;
struct PanelAssignRow {
  int32_t main;    // switcher unit number
  int32_t second;  // second switcher (dual processor mode)
};
extern int32_t OwnPanelNumber;                                  // this menu panel's unit number
extern PanelAssignRow PanelAssign[ASSIGN_ROWS];                 // by panel number
extern int32_t SwitcherAssign[ASSIGN_ROWS][DME_POSITIONS];      // by switcher number: DME numbers

// Derived state, written only by DeviceStructure.
constexpr int32_t ACTIVE_UNITS = 32;
extern DeviceRecord* ActivePnl[DEVICE_RECORDS];
extern DeviceRecord* ActiveSwr[DEVICE_RECORDS];  // the panel's main switcher, then its second one
extern DeviceRecord* ActiveDme[DEVICE_RECORDS];
extern DeviceRecord* ActiveKfx[DEVICE_RECORDS];
extern DeviceRecord* ActiveUnits[ACTIVE_UNITS];
extern int32_t ActivePnlCount;
extern int32_t ActiveSwrCount;
extern int32_t ActiveDmeCount;
extern int32_t ActiveKfxCount;
extern int32_t ActiveUnitCount;
extern int32_t DmeSlotIndex[DME_POSITIONS];  // per DME channel slot, the index in ActiveDme, -1 none
extern int32_t DmeMode[DME_POSITIONS];       // format of the DME at each main-switcher position
extern int32_t PnlModelType;
extern int32_t PnlFormat;
extern int32_t SwrModelType;          // swmenu4: 2048 until a switcher model is known
extern int32_t SwrFormat;
extern double SwrFrameRate;
extern int32_t SwrIsHd;
extern int32_t SwrAspect[DEVICE_ASPECTS];
extern int32_t SwrReferenceBB;
extern int32_t DmeModelType;          // summary of the active DMEs; kept between updates
extern int32_t SetupTargetModelType;  // the switcher the setup pages address; kept between updates
extern int32_t DmeRefIsHd;
extern int32_t DmeRefAspect;
extern int32_t Mp2Flag[2];            // cleared by InitialCommand0
extern int32_t NewFrameMemoryMode;    // cleared by InitialCommand0

// The same state under the names the operation pages read.
inline const int32_t& SystemType = SwrModelType;
inline const int32_t& SwrCount = ActiveSwrCount;
inline const int32_t (&SwrAspectFlags)[DEVICE_ASPECTS] = SwrAspect;
inline int32_t Swr_IsPresent() { return ActiveSwrCount >= 1; }

// Resets the records and tables to their start-up contents (PNL1, SWR1, DME1 in use, DCU1/DCU2).
int32_t DeviceRecords_Init();
int32_t DeviceStructure();

// The unit number of a record: the decimal number from the eighth character of its id.
int32_t Device_UnitNumber(const DeviceRecord* record);
// The record in use whose name equals name, in the array its first three characters name
// ("PNL", "SWR", "DME", "KFX", "DCU"); null when there is none.
DeviceRecord* Device_FindByName(const char* name);
// The active switcher or DME at index i, null beyond the count.
DeviceRecord* Device_ActiveSwr(int32_t i);
DeviceRecord* Device_ActiveDme(int32_t i);

int32_t PnlName_Index(const char* name);
int32_t SwrName_Index(const char* name);
int32_t DmeName_Index(const char* name);

int32_t NewFrameMemoryMode_Get();
int32_t Format_IsSD();
int32_t Format_FcUsable();
int32_t Format_FcAltUsable();  // swmenu5 only
int32_t SwrModel_IsNot1248(int32_t model);
int32_t PnlModel_IsNot148();
int32_t Xpt_ToCompact(int32_t n);
int32_t Xpt_FromCompact(int32_t k);

// The DME3/DME4 and Global Effect combine subscriptions, run after the Switcher Assign value.
int32_t Dme34_Subscribe();
// The twelve Global Effect combine subscriptions alone.
int32_t GlobalEffect_SubscribeCombine();

// A switcher's model code has been read (1; the model-code reader), or no switcher model is known
// (0; start-up), which sets the system type to its start value: 2048 in swmenu4, which takes its
// switcher for a compact one until a model is known. The previous state.
int32_t Device_SetSwitcherModelKnown(int32_t known);
// Whether the switcher model's alternate pattern pictures have been loaded this run (tests start
// from a run that has not); the previous state.
int32_t Device_SetAltPatternsLoaded(int32_t loaded);
// For the device-type simulation of the maintenance pages, which restores the values afterwards.
int32_t Device_SetModelTypes(int32_t pnl, int32_t swr, int32_t dme, int32_t setup_target);
int32_t Device_SetRecordModelType(const char* name, int32_t model_type);
