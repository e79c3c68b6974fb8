// The global listener chain: small handlers that keep the program's picture of the system (processor
// state, initial reads, file processing, auto load, configuration, models, boards, operator and
// system settings, diagnosis routing, frame memory, formats, KFX and the M/E split) whatever page is
// on screen. The dispatcher calls GlobalListeners for every message it handles.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/build_config.h"

// A listener takes the dispatcher's arguments unchanged; its result is ignored.
using ItemListener = int32_t (*)(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// Calls every listener of the chain, in its fixed order, with the same five arguments. Returns 0.
int32_t GlobalListeners(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// ---- Banks ---------------------------------------------------------------------------------------
// The configuration items number banks 0 PGM/PST ("P/P"), 1.. the M/E banks (BankIndex); tables
// kept in panel order (M/E-1 ... then PGM/PST) are indexed by a BankRow. Convert only through these.
constexpr int32_t BANK_COUNT = build::MeCount + 1;
enum class BankIndex : int32_t {};
enum class BankRow : int32_t {};
constexpr BankIndex BANK_PP = BankIndex(0);
constexpr BankRow Bank_ToRow(BankIndex bank) {
  return static_cast<int32_t>(bank) == 0 ? BankRow(build::MeCount) : BankRow(static_cast<int32_t>(bank) - 1);
}
constexpr BankIndex Bank_FromRow(BankRow row) {
  return static_cast<int32_t>(row) == build::MeCount ? BANK_PP : BankIndex(static_cast<int32_t>(row) + 1);
}
constexpr bool Bank_IsValid(int32_t bank) { return bank >= 0 && bank < BANK_COUNT; }
// "M/E-1" ... "M/E-n" and "P/P" as the configuration items name the banks; -1 for another text.
int32_t Bank_FromConfigName(const char* name);

// ---- Processor, initial-read, file-processing and auto-load state --------------------------------
constexpr int32_t PROCESSOR_FLAGS = 7;
// 0: the server connection; 1, 2: SWR1, SWR2; 3..6: DME1..DME4. All 1 at start.
extern int32_t SYS_ProcessorStatus[PROCESSOR_FLAGS];
extern int32_t FileProcessingActive;  // 1 while the "File Processing" pane exists
extern int32_t GL_AutoLoad;           // -1 not yet known, 0 off, 1 on

int32_t Listen_ProcessorStatus(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_InitialReadStatus(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_FileProcessProgress(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_AutoLoad(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// ---- Configuration -------------------------------------------------------------------------------
enum MeConfigModeValue : int32_t {
  ME_CONFIG_OTHER = 0,
  ME_CONFIG_STANDARD = 1,
  ME_CONFIG_MULTI_PROGRAM = 2,
  ME_CONFIG_MULTI_PROGRAM_2 = 3,
  ME_CONFIG_DSK = 4,
};
extern int32_t MeConfigMode[BANK_COUNT];  // by BankIndex
extern int32_t MeMp2Flag[BANK_COUNT];     // by BankIndex

constexpr int32_t ME_OUTPUTS = 6;
constexpr int32_t ME_OUTPUT_NAME_SIZE = 8;
struct MeOutputAssignRow {
  char bank[ME_OUTPUT_NAME_SIZE];
  char output[ME_OUTPUTS][ME_OUTPUT_NAME_SIZE];
};
extern MeOutputAssignRow MeOutputAssignTable[BANK_COUNT];  // by BankRow

constexpr int32_t PGM_CONFIG_ROWS = 36;
constexpr int32_t PGM_CONFIG_FIELDS = 8;
struct PgmConfigRow {
  char name[24];
  char kind[16];
  char field[PGM_CONFIG_FIELDS][8];
  int32_t key;  // rows are kept sorted by it
};
extern PgmConfigRow PgmConfigTable[PGM_CONFIG_ROWS];
extern int32_t PgmConfigCount;

// Per bank and column: bit 1 a Clean/BkgdA/BkgdB program row enables it, bit 2 a Sub Clean/
// Utility2/Utility3 row (columns 1..7). By BankRow; read it through MeOutputEnable_Get.
constexpr int32_t ME_OUTPUT_COLUMNS = 8;
constexpr uint8_t ME_OUTPUT_MAIN = 1;
constexpr uint8_t ME_OUTPUT_SUB = 2;
extern uint8_t MeOutputEnable[BANK_COUNT][ME_OUTPUT_COLUMNS];
int32_t MeOutputEnable_Get(int32_t bank, int32_t column);  // BankIndex; 0 outside the table

constexpr int32_t PANEL_ROWS = 7;  // "1st Row" .. "4th Row", "Ext1" .. "Ext3"
constexpr int32_t PANEL_NO_ASSIGN = 255;
extern int32_t PanelMeAssign[PANEL_ROWS];   // 1.. M/E banks, 0 P/P, 255 none
extern int32_t PanelMp2Assign[PANEL_ROWS];  // 0 Main, 1 Sub, 2 Main&Sub, 255 none

extern int32_t SetupTargetMask;  // bit 0 the first active switcher, bit 1 the second

// Boards of the first switcher, 0 or 1 each: [0] board 1, [1] board 2.
extern int32_t BoardFc[2];
extern int32_t BoardFcAlt[2];     // format converters of the second kind (swmenu5; 0 in swmenu4)
extern int32_t BoardOut[2];
extern int32_t BoardMe[2];        // swmenu4: M/E boards of a type-2048 switcher (slots 1 and 2)
extern int32_t SwrModelFlags[2];  // swmenu4: [0] a QTR9000 switcher, [1] a QTR9000A
extern int32_t KeyModule43Flag;    // a compact key module with code "43" was reported
extern int32_t XptButtonCount;     // 24 at start
extern uint32_t InitialMenuSet;    // a page id, 0x00110000 at start

int32_t Listen_MeConfig(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_MeOutputAssign(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_PanelMeAssign(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_PanelMp2Assign(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_MemoryCount(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_SetupTarget(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_ModelCode(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_CircuitBoardId(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_XptButtonCount(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_InitialMenuSet(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_CompactKeyModule(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

int32_t MeOutputAssign_ParseRow(const char* value);
int32_t PgmConfig_ParseRow(const char* value);
int32_t MeOutput_DeriveEnables();
int32_t ModelCode_Apply(const char* unit, const char* value);
int32_t CircuitBoardId_Apply(const char* value);
int32_t CompactKeyModule_Check(int32_t n, const char* value);

// ---- Operator and system settings ----------------------------------------------------------------
constexpr size_t IMPORT_PATH_SIZE = 256;
constexpr size_t NFS_SERVER_SIZE = 32;
constexpr int32_t FILE_LOAD_LOCK_FLAGS = 14;

extern int32_t ScreenSaverTime;           // seconds, 1200 at start
extern int32_t TouchBuzzSetting;          // 1 at start
extern char GL_ImportDataPath[IMPORT_PATH_SIZE];
// The import path rule: an absolute folder under /mnt/usb/, /mnt/data/ or /var/nfs/, shorter than
// IMPORT_PATH_SIZE, without control bytes or a ".." part.
bool ImportPath_IsAcceptable(const char* path);
extern int32_t TimelineDisplayPriority;
extern int32_t SelfDiag_ErrorPopup;
extern int32_t SramMapKeyCode;
extern int32_t UsbAutoScan;
extern int32_t UnnecessaryThumbnail;
extern int32_t MouseWheelDirection;       // 1: "Scrl Up Clockwise"
extern int32_t MouseSliderControl;        // 1: "Left Button"
extern int32_t RegNameDisplayOn;
extern char NfsServerAddress[NFS_SERVER_SIZE];
extern int32_t FileLoadLockMask[FILE_LOAD_LOCK_FLAGS];
extern int32_t PanelOperationLog;

extern int32_t GL_FMRec;          // 1 while a clip is being recorded
extern int32_t ThreeDMode;        // 1: the reference unit's 3D Mode is "3D"
extern int32_t FourKMode;         // 0 none, 1 "SQD", 2 "2SI"
extern int32_t KfxScuSelect[4];   // per KFX1..KFX4: 0 SCU1, 1 SCU2
extern int32_t KfxSwrSelect[4];   // per KFX1..KFX4: 0 SWR1, 1 SWR2
extern int32_t KfxFxSelectedMask;
extern int32_t KfxFxReferenceMask;
extern int32_t KfxFxChanged;      // read by the page frame
extern int32_t KfxFxReread[2];    // read by the KFX Fx Modify and Manipulate pages
extern int32_t FreezePairFlag;    // "Frame Mem@Recall@Recall Thumbnail@Pair"
// Debug displays of the hidden debug page.
extern int32_t CrosshairDebug;
extern int32_t GridDebug;

constexpr int32_t ME_SPLIT_ROWS = 5;
constexpr size_t ME_SPLIT_ASSIGN_SIZE = 12;
struct MeSplitRow {
  int32_t split;
  char assign[ME_SPLIT_ASSIGN_SIZE];
};
struct MeSplitTable {
  int32_t mode;  // 1 at start
  MeSplitRow row[ME_SPLIT_ROWS];
  int32_t read;     // a split value was taken
  int32_t changed;  // the table changed since the M/E Split page was last rebuilt
};
extern MeSplitTable MeSplitConfig;
inline const int32_t& MeSplitMode = MeSplitConfig.mode;
// Keys per bank, by BankRow (M/E-1 ... then PGM/PST); 8 at start.
extern int32_t MeKeyCount[BANK_COUNT];

int32_t Listen_TouchCrosshair(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// swmenu5 only, as is Listen_4KMode.
int32_t Listen_EthernetStatus(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_SelfDiagNotice(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_SelfDiagStatus(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_FreezeProc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_OperationSetupData(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_SystemSetupData(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_ExternalHdd(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_3DMode(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_4KMode(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_KfxSelect(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_ClipRec(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_MeSplit(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Listen_KfxChannel(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

int32_t MeSplit_Parse(const char* value);
int32_t KfxFx_OnChannelSelected(const char* value);
int32_t KfxFx_OnChannelReference(const char* value);
int32_t Freeze_StoreToRegister(int32_t kind, const char* value);
