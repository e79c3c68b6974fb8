// System state that the dispatcher keeps from the server's system items, read by pages and
// components; names of the operation pages are aliases of the same storage.
#pragma once
#include <cstdint>

#include "core/build_config.h"
#include "core/settings.h"

// Banks in the order M/E-1 .. M/E-5, PGM/PST. A table indexed by MeBank cannot be indexed by the
// listeners' bank numbers (0 P/P, 1..5 M/E) by mistake.
enum class MeBank : int32_t { Me1 = 0, Me2, Me3, Me4, Me5, PgmPst };
constexpr int32_t ME_BANK_COUNT = 6;

struct BankTable {
  int32_t value[ME_BANK_COUNT];
  int32_t& operator[](MeBank bank) { return value[static_cast<int32_t>(bank)]; }
  int32_t operator[](MeBank bank) const { return value[static_cast<int32_t>(bank)]; }
};

// The bank whose pages carry this top byte (normal or MP2 side); false for other pages.
bool MeBank_FromTopByte(uint32_t top_byte, MeBank* bank);

extern int32_t SYS_DMEChannel;        // "Info@DME@SelCH", hexadecimal
extern BankTable MeOperation;         // 0 usable, 1 "Disable", 2 "Inhibit"
extern BankTable KeyTransitionMode;   // 0 when the bank's value begins with 'S', else 1
extern int32_t DualProcMode;          // system operation mode contains "Dual"
extern int32_t SingleSimulMode;       // system operation mode contains "Single Simul"

constexpr int32_t GLOBAL_EFFECT_CHANNELS = 8;
constexpr int32_t GLOBAL_EFFECT_PAIRS = 4;
extern int32_t GlobalEffectCombine[GLOBAL_EFFECT_CHANNELS];  // channel n-1 combined ("true")
extern int32_t CombineGroup1[4];                              // derived from channels 2..4
extern int32_t CombineGroup2[4];                              // derived from channels 6..8
extern int32_t DmePairCombine[GLOBAL_EFFECT_PAIRS][2];        // Ch1-Ch2, Ch3-Ch4, Ch5-Ch6, Ch7-Ch8

extern int32_t GL_DmeSdiIFCopy[2];   // kept in step with GL_DmeSdiIF
extern int32_t DmeModelValueCopy[4]; // kept in step with GL_DmeModel

constexpr int32_t FC_CONVERTERS = 4;
extern int32_t FcFormatMatch[FC_CONVERTERS];

constexpr int32_t PANEL_SELECT_KINDS = 3;
struct PanelSelectEntry {
  int32_t index;
  uint32_t return_page;
};
extern PanelSelectEntry PanelSelectTarget[PANEL_SELECT_KINDS];

// Text-slot pools made by InitSystem; each slot is a heap string replaced from list values.
constexpr int32_t MASTER_BUS_NAMES = build::FourMe ? 170 : 193;
constexpr int32_t INTERNAL_BUS_NAMES = build::FourMe ? 268 : 301;
constexpr int32_t SBUS_NAMES = 1024;
constexpr int32_t XPT_SOURCE_NAMES = build::FourMe ? 236 : 244;
extern char* MasterBusNames[MASTER_BUS_NAMES];
extern char* InternalBusNames[INTERNAL_BUS_NAMES];
extern char* SBusSrcNames[SBUS_NAMES];
extern char* SBusDstNames[SBUS_NAMES];
extern char* XptSourceNames[XPT_SOURCE_NAMES];
int32_t TextPools_Create();
void TextPools_Free();

constexpr int32_t XPT_BUTTONS = 300;
extern int32_t XptAssignA[XPT_BUTTONS];
extern int32_t XptAssignB[XPT_BUTTONS];

constexpr int32_t TEN_KEY_ROWS = 22;
constexpr int32_t TEN_KEY_SLOTS = 4;
constexpr int32_t TEN_KEY_REGIONS = 52;
// Index 0..51 in the 10-key region names (-1 none), the same in both programs; not a timeline
// region index (swmenu4's timeline has no M/E-5).
extern int32_t TenKeyRegion[TEN_KEY_ROWS][TEN_KEY_SLOTS];

extern int32_t CcrConfigFlag;       // bit 0x4 of CCR Config (1 at start)
extern int32_t CcrConfigFlag2;      // bit 0x8, read by the DME wipe-pattern grid
extern int32_t CcrConfigPairing;    // 2 with bit 0x10, else 21 (21 at start)
extern int32_t DmeWipeSubEnable;
extern int32_t Mp2ReEntry;
extern int32_t CcrInternalSignalEnable;
extern int32_t FmAutoStore;
extern int32_t FmStoreNumber[2];    // frame-memory banks 1 and 2
extern int32_t FileAutoConvert;     // 1 at start
extern int32_t FmDataPortSetting[2];  // SWR1, SWR2: b << 7 | (a & 127)
extern int32_t WarningPopupId;      // the "Warning (System Config)" pane, 0 none
extern int32_t RequestedDmeIndex;   // from a "Page" request's "D<n>" or "F<n>" field, -1 none

// The same storage under the operation pages' names.
inline int32_t& DmeRefChMask = SYS_DMEReference;
inline int32_t (&DmeModelValue)[4] = GL_DmeModel;
inline int32_t (&DmeCombineFlag)[GLOBAL_EFFECT_CHANNELS] = GlobalEffectCombine;
// Member k (0..7) of the two combine groups: CombineGroup1 then CombineGroup2.
inline int32_t DmeCombinerMember(int32_t k) {
  if (k < 0 || k >= 8) return 0;
  return k < 4 ? CombineGroup1[k] : CombineGroup2[k - 4];
}
