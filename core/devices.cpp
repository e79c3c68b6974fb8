// Unit records, unit-name and assignment tables, and DeviceStructure, which works out the units of
// this menu panel and the model, format and reference globals everything else reads.
#include "core/devices.h"

#include <cstdlib>
#include <cstring>

#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/startup_commands.h"
#include "core/text.h"

DeviceRecord PnlRecords[DEVICE_RECORDS];
DeviceRecord SwrRecords[DEVICE_RECORDS];
DeviceRecord DmeRecords[DEVICE_RECORDS];
DeviceRecord KfxRecords[DEVICE_RECORDS];
DeviceRecord DcuRecords[DCU_RECORDS];
int32_t PnlRecordCount;
int32_t SwrRecordCount;
int32_t DmeRecordCount;
int32_t KfxRecordCount;

char UnitNameTable[3][UNIT_NAMES][DEVICE_NAME_SIZE];

int32_t OwnPanelNumber;
PanelAssignRow PanelAssign[ASSIGN_ROWS];
int32_t SwitcherAssign[ASSIGN_ROWS][DME_POSITIONS];

DeviceRecord* ActivePnl[DEVICE_RECORDS];
DeviceRecord* ActiveSwr[DEVICE_RECORDS];
DeviceRecord* ActiveDme[DEVICE_RECORDS];
DeviceRecord* ActiveKfx[DEVICE_RECORDS];
DeviceRecord* ActiveUnits[ACTIVE_UNITS];
int32_t ActivePnlCount;
int32_t ActiveSwrCount;
int32_t ActiveDmeCount;
int32_t ActiveKfxCount;
int32_t ActiveUnitCount;
int32_t DmeSlotIndex[DME_POSITIONS] = {-1, -1, -1, -1};
int32_t DmeMode[DME_POSITIONS];
int32_t PnlModelType;
int32_t PnlFormat;
int32_t SwrModelType = build::FourMe ? 2048 : 0;  // no switcher model known yet
int32_t SwrFormat;
double SwrFrameRate;
int32_t SwrIsHd;
int32_t SwrAspect[DEVICE_ASPECTS];
int32_t SwrReferenceBB;
int32_t DmeModelType;
int32_t SetupTargetModelType;
int32_t DmeRefIsHd;
int32_t DmeRefAspect;
int32_t Mp2Flag[2];
int32_t NewFrameMemoryMode;

namespace {

constexpr int32_t kLevel = 3;
constexpr int32_t kCategory = 11;

// The switcher model of the larger crosspoint map and of the alternate pattern set in each build.
constexpr int32_t kCompactModel = 1024;
constexpr int32_t kWideModel = build::FourMe ? 2048 : 1024;
constexpr int32_t kAltPatternModel = build::FourMe ? 2048 : 256;
// The four-M/E program takes its switcher for a compact one until a switcher model is known, so the
// board answers and the bank rows of the compact switchers hold from the start.
constexpr int32_t kStartModelType = build::FourMe ? 2048 : 0;

// Engineering Setup pages whose availability follows the configuration.
constexpr uint32_t kPageEditorIf = 0x73370008;
constexpr uint32_t kPageSideFlagsAssign = 0x73220010;
constexpr uint32_t kPageSideFlags = 0x73310007;
constexpr uint32_t kPageMp2MainSubAssign = 0x73210011;
constexpr uint32_t kPageLinkXptModule = 0x73210012;
constexpr uint32_t kPageSimpleReEntry = 0x73330008;
constexpr uint32_t kPageDmeTypeSetting = 0x73370006;
constexpr uint32_t kPagesDme34Gpi[] = {0x73440007, 0x73440008, 0x73440009,
                                       0x73440010, 0x73440011, 0x73440012};

// Private addresses of the first records on the data and control networks.
struct DefaultUnit {
  const char* name;
  const char* id;
  const char* data_lan;
  const char* control_lan;
};
constexpr DefaultUnit kDefaultPnl = {"PNL1", "PNL001D001", "192.168.10.11", "192.168.20.11"};
constexpr DefaultUnit kDefaultSwr = {"SWR1", "SWR001D001", "192.168.10.21", "192.168.20.21"};
constexpr DefaultUnit kDefaultDme = {"DME1", "DME001D001", "192.168.10.31", "192.168.20.31"};

int32_t g_previous_swr_count;
int32_t g_alt_patterns_loaded;
int32_t g_dme34_subscribed;
// Each overflowing list is reported once per run.
int32_t g_overflow_logged[5];

enum ActiveList { LIST_PNL, LIST_SWR, LIST_DME, LIST_KFX, LIST_UNITS };
constexpr const char* kListNames[] = {"ActivePnl", "ActiveSwr", "ActiveDme", "ActiveKfx",
                                      "ActiveUnits"};

void SetDefaultUnit(DeviceRecord* record, const DefaultUnit& unit) {
  SafeStrCopy(record->name, unit.name, sizeof record->name);
  SafeStrCopy(record->id, unit.id, sizeof record->id);
  SafeStrCopy(record->address1, unit.data_lan, sizeof record->address1);
  SafeStrCopy(record->address2, unit.control_lan, sizeof record->address2);
}

// Appends to a fixed list; a full list keeps its entries and the record is left out. Returns the
// new entry's index, or -1.
int32_t Append(DeviceRecord** list, int32_t* count, int32_t capacity, ActiveList which,
               DeviceRecord* record) {
  if (*count >= capacity) {
    if (!g_overflow_logged[which]) {
      g_overflow_logged[which] = 1;
      Log(9, kCategory, "DeviceStructure: %s is full (%d), %s left out", kListNames[which],
          capacity, record->name);
    }
    return -1;
  }
  list[*count] = record;
  return (*count)++;
}

int32_t ClampRow(int32_t n) { return (n >= 0 && n < ASSIGN_ROWS) ? n : 0; }

int32_t g_switcher_model_known = 0;

void CopyMainSwitcher(const DeviceRecord* swr) {
  if (swr->model_type != 0) g_switcher_model_known = 1;
  SwrModelType = g_switcher_model_known ? swr->model_type : kStartModelType;
  SwrIsHd = swr->format >= FORMAT_720P;
  for (int32_t i = 0; i < DEVICE_ASPECTS; i++) SwrAspect[i] = swr->aspect[i];
  SwrFormat = swr->format;
  SwrReferenceBB = swr->reference_bb;
  SwrFrameRate = swr->frame_rate;
}

void ClearMainSwitcher() {
  SwrModelType = g_switcher_model_known ? 0 : kStartModelType;
  SwrIsHd = 0;
  for (int32_t i = 0; i < DEVICE_ASPECTS; i++) SwrAspect[i] = 0;
  SwrFormat = 0;
  SwrReferenceBB = 0;
  SwrFrameRate = 0.0;
}

bool IsWideModelList(int32_t model) {
  switch (model) {
    case 16: case 32: case 64: case 128: case 512: case kWideModel: return true;
    default: return false;
  }
}

// The DME record in use named name, looked up by its place in the record array and taken from the
// same place of ActiveDme; a place beyond the active DMEs holds no unit.
DeviceRecord* DmeByRecordPlace(const char* name) {
  for (int32_t k = 0; k < DmeRecordCount && k < DEVICE_RECORDS; k++) {
    if (std::strcmp(DmeRecords[k].name, name) == 0) return k < ActiveDmeCount ? ActiveDme[k] : nullptr;
  }
  return nullptr;
}

void ApplyDmeReference() {
  const int32_t mask = SYS_DMEReference & 0xFF;
  if (mask == 0) return;
  int32_t r = 0;
  while (!(mask & (1 << r))) r++;

  DeviceRecord* unit = nullptr;
  int32_t aspect = 0;
  if (Dme_OkUnitHasFunction129() == 1) {
    const bool bits64 = Dme_RefModelBits() == 64;
    if (r <= 1) {
      if (bits64) {
        unit = ActiveDmeCount >= 1 ? ActiveDme[0] : nullptr;
      } else {
        unit = DmeByRecordPlace("DME1");
      }
      aspect = r;
    } else if (r <= 3) {
      if (bits64) {
        unit = ActiveDmeCount >= 1 ? ActiveDme[0] : nullptr;
        aspect = r;
      } else {
        unit = DmeByRecordPlace("DME2");
        aspect = r - 2;
      }
    } else if (r <= 5) {
      unit = DmeByRecordPlace("DME3");
      aspect = r - 4;
    } else {
      unit = DmeByRecordPlace("DME4");
      aspect = r - 6;
    }
  } else if (r <= 3) {
    if (ActiveDmeCount >= 1) unit = ActiveDme[0];
    aspect = r;
  } else {
    if (ActiveDmeCount >= 2) unit = ActiveDme[1];
    aspect = r - 4;
  }
  if (unit == nullptr) return;
  DmeRefIsHd = unit->format >= FORMAT_720P;
  DmeRefAspect = unit->aspect[aspect];
}

void UpdateDmeModes(int32_t main) {
  for (int32_t i = 0; i < DME_POSITIONS; i++) DmeMode[i] = 0;
  for (int32_t i = 0; i < ActiveDmeCount; i++) {
    const DeviceRecord* dme = ActiveDme[i];
    const int32_t u = Device_UnitNumber(dme);
    if (u == SwitcherAssign[main][0]) {
      DmeMode[0] = dme->format;
      if (Dme_IsModel64Mode6() == 1) DmeMode[1] = dme->format;
    }
    for (int32_t p = 1; p < DME_POSITIONS; p++) {
      if (u == SwitcherAssign[main][p]) DmeMode[p] = dme->format;
    }
    const int32_t model = dme->model_type;
    if (model != 0) {
      if (DmeModelType == 0) {
        DmeModelType = model;
      } else if (DmeModelType == 1 && model != 1) {
        DmeModelType = model;
      } else if (DmeModelType == 8 && model != 1 && model != 8) {
        DmeModelType = model;
      }
    }
    Log(kLevel, kCategory, "DME Model Type = %d", DmeModelType);
  }
}

int32_t NameIndex(int32_t kind, const char* name) {
  if (name == nullptr) return 0;
  for (int32_t i = 0; i < UNIT_NAMES; i++) {
    if (std::strcmp(UnitNameTable[kind][i], name) == 0) return i;
  }
  return 0;
}

// Crosspoint ranges that keep their numbers in a compact map: n in [first, last] is compact
// n - offset.
struct XptRange {
  int32_t first;
  int32_t last;
  int32_t offset;
};
constexpr XptRange kMap1024[] = {{1, 80, 0}, {165, 172, 84}, {181, build::FourMe ? 236 : 244, 92}};
constexpr XptRange kMap2048[] = {{1, 48, 0},     {165, 172, 116}, {181, 192, 124},
                                 {195, 200, 126}, {205, 208, 130}, {229, 232, 150}};
constexpr int32_t kXptLast = build::FourMe ? 236 : 244;
constexpr int32_t kCompact1024Last = build::FourMe ? 144 : 152;

template <size_t N>
int32_t MapToCompact(const XptRange (&map)[N], int32_t n) {
  for (const XptRange& range : map) {
    if (n >= range.first && n <= range.last) return n - range.offset;
  }
  return 0;
}

template <size_t N>
int32_t MapFromCompact(const XptRange (&map)[N], int32_t k) {
  for (const XptRange& range : map) {
    if (k >= range.first - range.offset && k <= range.last - range.offset) return k + range.offset;
  }
  return 0;
}

}  // namespace

int32_t DeviceRecords_Init() {
  std::memset(PnlRecords, 0, sizeof PnlRecords);
  std::memset(SwrRecords, 0, sizeof SwrRecords);
  std::memset(DmeRecords, 0, sizeof DmeRecords);
  std::memset(DcuRecords, 0, sizeof DcuRecords);
  SetDefaultUnit(&PnlRecords[0], kDefaultPnl);
  SetDefaultUnit(&SwrRecords[0], kDefaultSwr);
  SetDefaultUnit(&DmeRecords[0], kDefaultDme);
  SafeStrCopy(DcuRecords[0].name, "DCU1", DEVICE_NAME_SIZE);
  SafeStrCopy(DcuRecords[1].name, "DCU2", DEVICE_NAME_SIZE);
  PnlRecordCount = 1;
  SwrRecordCount = 1;
  DmeRecordCount = 1;
  KfxRecordCount = 0;

  static const char* const kPrefixes[3] = {"PNL", "SWR", "DME"};
  for (int32_t kind = 0; kind < 3; kind++) {
    SafeStrCopy(UnitNameTable[kind][0], "--", DEVICE_NAME_SIZE);
    for (int32_t n = 1; n < UNIT_NAMES; n++) {
      std::snprintf(UnitNameTable[kind][n], DEVICE_NAME_SIZE, "%s%d", kPrefixes[kind], n);
    }
  }

  OwnPanelNumber = 1;
  std::memset(PanelAssign, 0, sizeof PanelAssign);
  std::memset(SwitcherAssign, 0, sizeof SwitcherAssign);
  if constexpr (build::FourMe) {
    // swmenu4 has one fixed configuration: every panel on switcher 1, DMEs 1 and 2 on every switcher.
    for (int32_t i = 0; i < ASSIGN_ROWS; i++) {
      PanelAssign[i] = {1, 0};
      SwitcherAssign[i][0] = 1;
      SwitcherAssign[i][1] = 2;
    }
  }
  return 0;
}

namespace {
// The records hold their start-up contents before InitSystem runs too.
const int g_records_ready = (DeviceRecords_Init(), 1);
}  // namespace

int32_t Device_UnitNumber(const DeviceRecord* record) {
  if (record == nullptr) return 0;
  constexpr size_t kNumberAt = 7;
  if (strnlen(record->id, sizeof record->id) <= kNumberAt) return 0;
  char digits[DEVICE_ID_SIZE];
  SafeStrCopy(digits, record->id + kNumberAt, sizeof digits);
  return static_cast<int32_t>(std::strtol(digits, nullptr, 10));
}

DeviceRecord* Device_FindByName(const char* name) {
  if (name == nullptr) return nullptr;
  DeviceRecord* records = nullptr;
  int32_t count = 0;
  if (std::strncmp(name, "PNL", 3) == 0) {
    records = PnlRecords;
    count = PnlRecordCount;
  } else if (std::strncmp(name, "SWR", 3) == 0) {
    records = SwrRecords;
    count = SwrRecordCount;
  } else if (std::strncmp(name, "DME", 3) == 0) {
    records = DmeRecords;
    count = DmeRecordCount;
  } else if (std::strncmp(name, "KFX", 3) == 0) {
    records = KfxRecords;
    count = KfxRecordCount;
  } else if (std::strncmp(name, "DCU", 3) == 0) {
    records = DcuRecords;
    count = DCU_RECORDS;
  } else {
    return nullptr;
  }
  if (count > DEVICE_RECORDS) count = DEVICE_RECORDS;
  for (int32_t i = 0; i < count; i++) {
    if (std::strcmp(records[i].name, name) == 0) return &records[i];
  }
  return nullptr;
}

DeviceRecord* Device_ActiveSwr(int32_t i) {
  return (i >= 0 && i < ActiveSwrCount) ? ActiveSwr[i] : nullptr;
}

DeviceRecord* Device_ActiveDme(int32_t i) {
  return (i >= 0 && i < ActiveDmeCount) ? ActiveDme[i] : nullptr;
}

int32_t DeviceStructure() {
  Log(kLevel, kCategory, "DeviceStructure() called.");
  ActivePnlCount = 0;
  ActiveSwrCount = 0;
  ActiveDmeCount = 0;
  ActiveKfxCount = 0;
  ActiveUnitCount = 0;
  for (int32_t& slot : DmeSlotIndex) slot = -1;

  const int32_t own = ClampRow(OwnPanelNumber);
  const int32_t pnl_count = PnlRecordCount < DEVICE_RECORDS ? PnlRecordCount : DEVICE_RECORDS;
  const int32_t swr_count = SwrRecordCount < DEVICE_RECORDS ? SwrRecordCount : DEVICE_RECORDS;
  const int32_t dme_count = DmeRecordCount < DEVICE_RECORDS ? DmeRecordCount : DEVICE_RECORDS;
  const int32_t kfx_count = KfxRecordCount < DEVICE_RECORDS ? KfxRecordCount : DEVICE_RECORDS;

  // Own panel.
  PnlModelType = 0;
  PnlFormat = 0;
  for (int32_t i = 0; i < pnl_count; i++) {
    DeviceRecord* pnl = &PnlRecords[i];
    if (Device_UnitNumber(pnl) != OwnPanelNumber) continue;
    if (Append(ActivePnl, &ActivePnlCount, DEVICE_RECORDS, LIST_PNL, pnl) < 0) continue;
    PnlModelType = pnl->model_type;
    PnlFormat = pnl->format;
    Log(kLevel, kCategory, "PNL Model Type = %d", PnlModelType);
  }

  // Main switcher.
  const int32_t main = ClampRow(PanelAssign[own].main);
  ClearMainSwitcher();
  for (int32_t i = 0; i < swr_count; i++) {
    DeviceRecord* swr = &SwrRecords[i];
    if (Device_UnitNumber(swr) != main) continue;
    if (Append(ActiveSwr, &ActiveSwrCount, DEVICE_RECORDS, LIST_SWR, swr) < 0) continue;
    CopyMainSwitcher(swr);
    Log(kLevel, kCategory, "SWR Model Type = %d", SwrModelType);
    for (int32_t& flag : Mp2Flag) {
      if (flag == 0) {
        flag = 1;
        InitialCommand_Mp2();
      }
    }
    if (NewFrameMemoryMode == 0) {
      NewFrameMemoryMode = 1;
      InitialCommand_ClipEvent();
    }
    LockItem_SetAvailable(kPageEditorIf, 1);
    Log(kLevel, kCategory, "New Frame Memory Mode = %d", NewFrameMemoryMode);
    if (IsWideModelList(swr->model_type)) {
      LockItem_SetAvailable(kPageSideFlagsAssign, 1);
      LockItem_SetAvailable(kPageSideFlags, 1);
    }
  }
  LockItem_SetAvailable(kPageMp2MainSubAssign, ActiveSwrCount > 0);
  LockItem_SetAvailable(kPageLinkXptModule, ActiveSwrCount > 0);

  // Second switcher (dual processor mode).
  const int32_t second = ClampRow(PanelAssign[own].second);
  if (DualProcMode) {
    for (int32_t i = 0; i < swr_count; i++) {
      DeviceRecord* swr = &SwrRecords[i];
      if (Device_UnitNumber(swr) == second) {
        Append(ActiveSwr, &ActiveSwrCount, DEVICE_RECORDS, LIST_SWR, swr);
      }
    }
  }

  // DMEs of the switchers' positions, each pass naming the channel slot it fills.
  struct DmePass {
    int32_t switcher;
    int32_t position;
    int32_t slot;
  };
  const DmePass passes[] = {{main, 0, 0},   {main, 1, 2},   {main, 2, 1},
                            {main, 3, 3},   {second, 0, 1}, {second, 1, 3}};
  const int32_t pass_count = DualProcMode ? 6 : 4;
  for (int32_t p = 0; p < pass_count; p++) {
    const int32_t wanted = SwitcherAssign[passes[p].switcher][passes[p].position];
    for (int32_t i = 0; i < dme_count; i++) {
      DeviceRecord* dme = &DmeRecords[i];
      if (Device_UnitNumber(dme) != wanted) continue;
      const int32_t at = Append(ActiveDme, &ActiveDmeCount, DEVICE_RECORDS, LIST_DME, dme);
      if (at >= 0) DmeSlotIndex[passes[p].slot] = at;
    }
  }

  for (int32_t i = 0; i < kfx_count; i++) {
    Append(ActiveKfx, &ActiveKfxCount, DEVICE_RECORDS, LIST_KFX, &KfxRecords[i]);
  }

  struct ListRef {
    DeviceRecord** list;
    int32_t count;
  };
  const ListRef lists[] = {{ActivePnl, ActivePnlCount},
                           {ActiveSwr, ActiveSwrCount},
                           {ActiveDme, ActiveDmeCount},
                           {ActiveKfx, ActiveKfxCount}};
  for (const ListRef& ref : lists) {
    for (int32_t i = 0; i < ref.count; i++) {
      if (Append(ActiveUnits, &ActiveUnitCount, ACTIVE_UNITS, LIST_UNITS, ref.list[i]) >= 0) {
        Log(kLevel, kCategory, "  [%s]", ref.list[i]->name);
      }
    }
  }

  ApplyDmeReference();
  UpdateDmeModes(main);

  if (ActiveSwrCount == 0) {
    GL_DmeSdiIF[0] = 1;
    GL_DmeSdiIF[1] = 1;
  }

  if (g_previous_swr_count == 0 && ActiveSwrCount != 0) {
    Net_SendCommandF("read Engineering Setup@Switcher@SDI I/F@DME1");
    Net_SendCommandF("read Engineering Setup@Switcher@SDI I/F@DME2");
  }
  g_previous_swr_count = ActiveSwrCount;

  if ((SetupTargetMask & 1) && ActiveSwrCount >= 1) {
    SetupTargetModelType = ActiveSwr[0]->model_type;
  } else if ((SetupTargetMask & 2) && ActiveSwrCount >= 2) {
    SetupTargetModelType = ActiveSwr[1]->model_type;
  }
  Log(kLevel, kCategory, "Setup Target SWR Model Type = %d", SetupTargetModelType);

  if (SetupTargetModelType == 256) {
    LockItem_SetAvailable(kPageSimpleReEntry, Swr_HasModelOption(256));
    LockItem_SetAvailable(kPageDmeTypeSetting, 0);
  } else {
    LockItem_SetAvailable(kPageSimpleReEntry, 0);
    LockItem_SetAvailable(kPageDmeTypeSetting, 1);
  }

  if constexpr (!build::FourMe) {
    const int32_t four_channels = Swr_HasFourDmeChannels() != 0;
    for (uint32_t page : kPagesDme34Gpi) LockItem_SetAvailable(page, four_channels);
  }

  struct RecordsRef {
    DeviceRecord* records;
    int32_t count;
  };
  const RecordsRef in_use[] = {{SwrRecords, swr_count}, {DmeRecords, dme_count}, {PnlRecords, pnl_count}};
  for (const RecordsRef& ref : in_use) {
    for (int32_t i = 0; i < ref.count; i++) {
      ref.records[i].status_file_off = 1;
      Log(kLevel, kCategory, "%s: STATUS.DAT is NOT USED.", ref.records[i].name);
    }
  }

  // The pattern set changes for good, so a switcher only taken for a compact one does not load it.
  if (SwrModelType == kAltPatternModel && g_switcher_model_known && !g_alt_patterns_loaded) {
    g_alt_patterns_loaded = 1;
    Graphics_LoadAltPatterns();
  }
  return 0;
}

int32_t PnlName_Index(const char* name) { return NameIndex(UNIT_NAMES_PNL, name); }
int32_t SwrName_Index(const char* name) { return NameIndex(UNIT_NAMES_SWR, name); }
int32_t DmeName_Index(const char* name) { return NameIndex(UNIT_NAMES_DME, name); }

int32_t NewFrameMemoryMode_Get() { return NewFrameMemoryMode; }

int32_t Format_IsSD() {
  if (ActiveSwrCount == 0) return DmeRefIsHd == 0;
  return ActiveSwr[0]->format < FORMAT_720P;
}

int32_t Format_FcUsable() {
  if (Board_HasFc(0) != 1) return 0;
  if (SwrFormat == FORMAT_1080PSF && (SwrFrameRate == 23.976 || SwrFrameRate == 24.0)) return 0;
  if (SwrFormat == FORMAT_1080P) return 0;
  return SwrReferenceBB ? 1 : 0;
}

#if SW_ME_COUNT == 5
int32_t Format_FcAltUsable() { return Board_HasFcAlt(0) == 1 && SwrFormat == FORMAT_1080P; }
#endif

int32_t SwrModel_IsNot1248(int32_t model) {
  return model != 1 && model != 2 && model != 4 && model != 8;
}

int32_t PnlModel_IsNot148() {
  switch (PnlModelType) {
    case 2: case 16: case 32: case 64: case 128: case 256: case 512: return 1;
    default: return 0;
  }
}

int32_t Xpt_ToCompact(int32_t n) {
  if (SetupTargetModelType == kCompactModel) return MapToCompact(kMap1024, n);
  if (build::FourMe && SetupTargetModelType == 2048) return MapToCompact(kMap2048, n);
  return (n >= 1 && n <= kXptLast) ? n : 0;
}

int32_t Xpt_FromCompact(int32_t k) {
  if (SetupTargetModelType == kCompactModel) {
    return (k >= 1 && k <= kCompact1024Last) ? MapFromCompact(kMap1024, k) : 0;
  }
  if (build::FourMe && SetupTargetModelType == 2048) {
    // The last range's rule covers every compact number above 78 up to the 1024 map's end.
    constexpr int32_t kLastRangeStart = 78;
    if (k < 1 || k > 144) return 0;
    return k > kLastRangeStart ? k + 150 : MapFromCompact(kMap2048, k);
  }
  return (k >= 1 && k <= kXptLast) ? k : 0;
}

int32_t Dme34_Subscribe() {
  if (ActiveSwrCount < 1) return -1;
  if (!g_dme34_subscribed) {
    g_dme34_subscribed = 1;
    Net_SendCommandF("add Engineering Setup@Switcher@SDI I/F@DME3");
    Net_SendCommandF("add Engineering Setup@Switcher@SDI I/F@DME4");
    Net_SendCommandF("add Engineering Setup@DME@Model@DME3");
    Net_SendCommandF("add Engineering Setup@DME@Model@DME4");
  }
  return GlobalEffect_SubscribeCombine();
}

int32_t GlobalEffect_SubscribeCombine() {
  static const char* const kCombineItems[] = {
      "Global Effect@Ch1-Ch2@Combine@Ch2", "Global Effect@Ch3-Ch4@Combine@Ch2",
      "Global Effect@Ch5-Ch6@Combine@Ch2", "Global Effect@Ch7-Ch8@Combine@Ch2",
      "Global Effect@Ch1-Ch4@Combine@Ch1", "Global Effect@Ch1-Ch4@Combine@Ch2",
      "Global Effect@Ch1-Ch4@Combine@Ch3", "Global Effect@Ch1-Ch4@Combine@Ch4",
      "Global Effect@Ch5-Ch8@Combine@Ch5", "Global Effect@Ch5-Ch8@Combine@Ch6",
      "Global Effect@Ch5-Ch8@Combine@Ch7", "Global Effect@Ch5-Ch8@Combine@Ch8",
  };
  for (const char* item : kCombineItems) Net_SendCommandF("add %s", item);
  return 0;
}

int32_t Device_SetModelTypes(int32_t pnl, int32_t swr, int32_t dme, int32_t setup_target) {
  PnlModelType = pnl;
  SwrModelType = swr;
  DmeModelType = dme;
  SetupTargetModelType = setup_target;
  return 0;
}

int32_t Device_SetSwitcherModelKnown(int32_t known) {
  const int32_t previous = g_switcher_model_known;
  g_switcher_model_known = known ? 1 : 0;
  if (!known) SwrModelType = kStartModelType;
  return previous;
}

int32_t Device_SetAltPatternsLoaded(int32_t loaded) {
  const int32_t previous = g_alt_patterns_loaded;
  g_alt_patterns_loaded = loaded ? 1 : 0;
  return previous;
}

int32_t Device_SetRecordModelType(const char* name, int32_t model_type) {
  DeviceRecord* record = Device_FindByName(name);
  if (record == nullptr) return -1;
  record->model_type = model_type;
  return 0;
}
