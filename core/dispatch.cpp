// The event dispatcher: system items first, then the listeners, the pane, the box, the scroll bars
// and the components of the page on screen, and the system state the system items keep.
#include "core/dispatch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/frame.h"
#include "components/panes.h"
#include "components/regions.h"
#include "components/reglist.h"
#include "components/status_boxes.h"
#include "components/timeline.h"
#include "core/build_config.h"
#include "core/command_blocks.h"
#include "core/deferred.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/screen_saver.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/timecode.h"
#include "core/version_requests.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"
#include "kit/scrollbar.h"
#include "macros/menu_macro.h"
#include "pages/operation/processed_key.h"

const char* const LMSG_Names[LMSG_NAMED_COUNT + 1] = {
    "",
    "LMSG_LISTSEL",      "LMSG_BTNSEL",       "LMSG_KNOBVAR",       "LMSG_KNOBFVAR",
    "LMSG_PULLDOWNSEL",  "LMSG_SBSEL",        "LMSG_LISTAREASEL",   "LMSG_REGIONSTATUS",
    "LMSG_REGSELCHANGE", "LMSG_SELECTBOX",    "LMSG_PATHSELSEL",    "LMSG_LISTFLASH",
    "LMSG_KNOBUPPER",    "LMSG_KNOBLOWER",    "LMSG_KNOBCREATE",    "LMSG_KNOBDEFAULT",
    "LMSG_FMPAIRCHANGE", "LMSG_FMSELCHANGE",  "LMSG_FMOUTCHANGE",   "LMSG_FMREGSEL",
    "LMSG_FMCTRLCHANGE", "LMSG_PANEBTNSEL",   "LMSG_PANEQUIT",      "LMSG_PANEREGION",
    "LMSG_FILESTATUS",   "LMSG_REGISTER",     "LMSG_DMEREFCHANGE",  "LMSG_KNOBDIFF",
};

int32_t SYS_DMEChannel = 0;
BankTable MeOperation = {{0, 0, 0, 0, 0, 0}};
BankTable KeyTransitionMode = {{0, 0, 0, 0, 0, 0}};
int32_t DualProcMode = 0;
int32_t SingleSimulMode = 0;
int32_t GlobalEffectCombine[GLOBAL_EFFECT_CHANNELS] = {};
int32_t CombineGroup1[4] = {};
int32_t CombineGroup2[4] = {};
int32_t DmePairCombine[GLOBAL_EFFECT_PAIRS][2] = {};
int32_t GL_DmeSdiIFCopy[2] = {};
int32_t DmeModelValueCopy[4] = {};
int32_t FcFormatMatch[FC_CONVERTERS] = {};
PanelSelectEntry PanelSelectTarget[PANEL_SELECT_KINDS] = {};
char* MasterBusNames[MASTER_BUS_NAMES] = {};
char* InternalBusNames[INTERNAL_BUS_NAMES] = {};
char* SBusSrcNames[SBUS_NAMES] = {};
char* SBusDstNames[SBUS_NAMES] = {};
char* XptSourceNames[XPT_SOURCE_NAMES] = {};
int32_t XptAssignA[XPT_BUTTONS] = {};
int32_t XptAssignB[XPT_BUTTONS] = {};
int32_t TenKeyRegion[TEN_KEY_ROWS][TEN_KEY_SLOTS] = {};
int32_t CcrConfigFlag = 1;
int32_t CcrConfigFlag2 = 0;
int32_t CcrConfigPairing = 21;
int32_t DmeWipeSubEnable = 0;
int32_t Mp2ReEntry = 0;
int32_t CcrInternalSignalEnable = 0;
int32_t FmAutoStore = 0;
int32_t FmStoreNumber[2] = {};
int32_t FileAutoConvert = 1;
int32_t FmDataPortSetting[2] = {};
int32_t WarningPopupId = 0;
int32_t RequestedDmeIndex = -1;

namespace {

constexpr int32_t kLogCategory = 16;
constexpr int32_t kValueSize = 1024;  // copies of path and value that parsing may cut up
constexpr int32_t kMaxFields = 24;

uint32_t g_kind_mask[KIND_COUNT] = {};

int32_t InputHeld() {
  return FM_InputHold || (FM_InputHoldPane != 0 && IsPopupOpen(FM_InputHoldPane)) ? 1 : 0;
}

const DispatchReceivers kReceivers = {
    {RegList_OnMessage, File_HandleMessage, FMCtrl_HandleStatus, GlobalListeners},
    Popup_Event,
    Box_Event,
    ScrollBar_Event,
    InputHeld,
};
const DispatchReceivers* g_receivers = &kReceivers;

bool IsInputCode(uint32_t code) {
  return code == MSG_PRESS || code == MSG_RELEASE || code == MSG_MOTION || code == MSG_WHEELUP ||
         code == MSG_WHEELDOWN;
}

bool Equal(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The text after prefix when path begins with it, else null.
const char* After(const char* path, const char* prefix) {
  size_t n = std::strlen(prefix);
  return std::strncmp(path, prefix, n) == 0 ? path + n : nullptr;
}

uint32_t TopByte(uint32_t id) { return id >> 24; }

void RefreshPage() { RequestedPageId = CurrentPageId; }

// A comma-separated copy of the value; the count of fields, at most max.
struct Fields {
  char text[kValueSize];
  char* part[kMaxFields + 1];
  int32_t count;
};
int32_t SplitValue(const char* value, Fields* f, int32_t max) {
  SafeStrCopy(f->text, value, sizeof f->text);
  f->count = Split_Commas(f->text, f->part, max + 1);
  return f->count;
}
// The same copy cut into at most `most` fields, the last keeping the rest of the value (further
// commas included); the count found.
int32_t CutValue(const char* value, Fields* f, int32_t most) {
  SafeStrCopy(f->text, value, sizeof f->text);
  f->count = Split_Commas(f->text, f->part, most);
  return f->count;
}

bool ValueTrue(const char* value) { return Equal(value, "true"); }

// Bank names of the M/E Operation and Key Transition items, in MeBank order.
struct BankName {
  const char* name;
  MeBank bank;
};
constexpr BankName kBanks[] = {
    {"M/E-1", MeBank::Me1}, {"M/E-2", MeBank::Me2}, {"M/E-3", MeBank::Me3},
    {"M/E-4", MeBank::Me4}, {"M/E-5", MeBank::Me5}, {"P/P", MeBank::PgmPst},
};
bool FindBank(const char* name, MeBank* bank) {
  for (const BankName& b : kBanks) {
    if (build::FourMe && b.bank == MeBank::Me5) continue;
    if (Equal(name, b.name)) {
      *bank = b.bank;
      return true;
    }
  }
  return false;
}

// ---- System items that end the dispatch ----

bool TopMenuRefusedIn4K(const char* name) {
  if (build::FourMe || ActiveSwrCount <= 0 || FourKMode == 0) return false;
  return Equal(name, "CCR") || Equal(name, "Status") || Equal(name, "DME") ||
         Equal(name, "Global Effect");
}

int32_t Item_TopMenu(const char* name) {
  if (Box_GetOpenKind() != 0) return -1;
  if (TopMenuRefusedIn4K(name)) return -1;
  if (File_IsBusy(CurrentPageId)) {
    if (Equal(name, "SP") || Equal(name, "File") || Equal(name, "User Setup")) return -1;
    File_CloseProgress();
  } else if (FmHdd_IsBusy(CurrentPageId)) {
    if (Equal(name, "SP") || Equal(name, "User Setup")) return -1;
    if (!Equal(name, "Frame Memory")) FmHdd_CloseProgress();
  } else if (GetTopPopup() != 0) {
    return -1;
  }
  File_OnPageChange();
  ScreenSaverWake();
  if (Equal(name, "SubMenuSite")) {
    RequestedPageId = Page_ToggleFace();
    if (Page_FaceIsOmote()) Log(5, kLogCategory, "Create Omote Page: %Xh", RequestedPageId);
    else Log(5, kLogCategory, "Create Ura Page: %Xh", RequestedPageId);
    return 1;
  }
  uint32_t id = 0;
  if (TopMenu_Lookup(name, &id) && id != CurrentPageId) RequestedPageId = id;
  return 1;
}

// The page number and sub-page of a "Page" value's first field, "<number>.<sub>" in hexadecimal
// (the sub-page may be left out); false, with a log line, when either is not a 16-bit number.
bool PageNumber(char* field, uint32_t* page_id) {
  constexpr int64_t kMax = 0xFFFF;
  if (field == nullptr) return Num_ReadHex("Page number", "", 0, kMax, page_id);
  char* dot = std::strchr(field, '.');
  if (dot) *dot = '\0';
  uint32_t number = 0, sub = 0;
  if (!Num_ReadHex("Page number", field, 0, kMax, &number)) return false;
  if (dot && !Num_ReadHex("Page sub-page", dot + 1, 0, kMax, &sub)) return false;
  *page_id = number << 16 | sub;
  return true;
}

int32_t Item_Page(const char* value) {
  Fields f;
  const int32_t fields = SplitValue(value, &f, 2);
  // A page number that cannot be read refuses the request before anything changes.
  uint32_t page_id = 0;
  if (!PageNumber(f.part[0], &page_id)) return -1;
  // The index is the number after the letter minus 1. A number below 1 names no DME or frame
  // memory, and neither does a field without a number or one beyond 31 bits: the page still opens,
  // without an index.
  int32_t dme = 0;
  const bool has_dme = fields == 2 && (f.part[1][0] == 'D' || f.part[1][0] == 'F');
  if (has_dme)
    RequestedDmeIndex = Num_ReadHex("Page DME index", f.part[1] + 1, 1, INT32_MAX, &dme) ? dme - 1 : -1;
  if (Box_GetOpenKind() != 0) return -1;
  if (File_IsBusy(CurrentPageId)) File_CloseProgress();
  else if (FmHdd_IsBusy(CurrentPageId)) FmHdd_CloseProgress();
  if (GetTopPopup() != 0) return -1;
  ScreenSaverWake();
  RequestedPageId = page_id;
  return 1;
}

int32_t Item_RefCh(const char* value) {
  int32_t previous = SYS_DMEReference;
  SYS_DMEReference = static_cast<int32_t>(std::strtoul(value, nullptr, 16));
  Frame_RefreshTitle();
  DeviceStructure();
  if (SYS_DMEReference != previous) DispatchMessage(LMSG_DMEREFCHANGE, SYS_DMEReference, 0, 0, 0);
  return 1;
}

int32_t Item_SelCh(const char* value) {
  SYS_DMEChannel = static_cast<int32_t>(std::strtoul(value, nullptr, 16));
  Frame_RefreshTitle();
  return 1;
}

// 1 when the path is one of the items that end the dispatch; *result is then its result.
bool FinalItem(const char* path, const char* value, int32_t* result) {
  if (Equal(path, "TopMenu")) *result = Item_TopMenu(value);
  else if (Equal(path, "Page")) *result = Item_Page(value);
  else if (Equal(path, "Info@DME@RefCH")) *result = Item_RefCh(value);
  else if (Equal(path, "Info@DME@SelCH")) *result = Item_SelCh(value);
  else return false;
  return true;
}

// ---- System items that continue to the listeners ----

void Row_Warning(const char*, const char* value) {
  if (WarningPopupId != 0 && IsPopupOpen(WarningPopupId)) return;
  if (Box_GetOpenKind() != 0) return;
  WarningPopupId = OpenMessagePopup("Warning (System Config)", 2, value);
}

constexpr const char* kVideoFormatUnits[] = {"PNL1", "PNL2", "PNL3", "PNL4", "SWR1",
                                             "SWR2", "DME1", "DME2", "DME3", "DME4",
                                             "KFX1", "KFX2", "KFX3", "KFX4"};

void Row_VideoFormat(const char* unit, const char* value) {
  bool known_unit = false;
  for (const char* u : kVideoFormatUnits) known_unit = known_unit || Equal(unit, u);
  if (!known_unit) return;
  Fields f;
  if (SplitValue(value, &f, 3) != 2) return;
  struct Rate {
    const char* text;
    int32_t fps;
    double frame_rate;
  };
  static const Rate kRates[] = {{"30/60", 30, 30.0},
                                {"29.97/59.94", 30, 29.97},
                                {"25/50", 25, 25.0},
                                {"24", 24, 24.0},
                                {"23.976", 24, 23.976}};
  double frame_rate = 30.0;
  int32_t fps = 60;
  for (const Rate& r : kRates) {
    if (Equal(f.part[0], r.text)) {
      fps = r.fps;
      frame_rate = r.frame_rate;
    }
  }
  static const char* const kFormats[] = {"480i", "576i", "720p", "1080i", "1080PsF", "1080p"};
  int32_t format = 0;
  for (int32_t i = 0; i < 6; ++i)
    if (Equal(f.part[1], kFormats[i])) format = i + 1;
  if (format == 0) fps = 30;
  // The time codes on the deck, timeline and frame-memory pages count at the panel's own rate;
  // a switcher or DME reporting its format changes only its record.
  if (Equal(unit, "PNL1")) TimecodeFps = fps;
  if (DeviceRecord* record = Device_FindByName(unit)) {
    record->frame_rate = frame_rate;
    if (format != 0) record->format = format;
  }
  DeviceStructure();
}

void Row_Reference(const char* unit, const char* value) {
  if (!Equal(unit, "SWR1") && !Equal(unit, "SWR2")) return;
  if (DeviceRecord* record = Device_FindByName(unit)) record->reference_bb = Equal(value, "BB") ? 1 : 0;
  DeviceStructure();
}

// A record of the named kind ("SWR" / "DME") in use with that name.
DeviceRecord* FindKind(const char* name, const char* kind) {
  if (std::strncmp(name, kind, 3) != 0) return nullptr;
  return Device_FindByName(name);
}

// The switcher's name, then one aspect a bank (M/E-1 .., P/P) and User: seven in swmenu5, six in
// swmenu4, whose server reports no M/E-5.
void Row_SwitcherAspect(const char*, const char* value) {
  constexpr int32_t kFields = 1 + DEVICE_ASPECTS;
  Fields f;
  if (SplitValue(value, &f, kFields + 1) != kFields) return;
  if (DeviceRecord* record = FindKind(f.part[0], "SWR")) {
    for (int32_t i = 0; i < DEVICE_ASPECTS; ++i) record->aspect[i] = Equal(f.part[1 + i], "4:3") ? 0 : 1;
  }
  DeviceStructure();
}

void Row_DmeAspect(const char*, const char* value) {
  constexpr int32_t kFields = 5;
  Fields f;
  if (SplitValue(value, &f, kFields + 1) != kFields) return;
  if (DeviceRecord* record = FindKind(f.part[0], "DME")) {
    for (int32_t i = 0; i < kFields - 1; ++i) record->aspect[i] = Equal(f.part[1 + i], "4:3") ? 0 : 1;
  }
  DeviceStructure();
}

void HddBusy(const char* swr_name, const char* value) {
  constexpr int32_t kHddRegionKind = 23;
  int32_t code = Region_GetSelected(kHddRegionKind);
  if (code == 0) return;
  DeviceRecord* swr = Device_ActiveSwr(code & 1);
  if (swr && Equal(swr->name, swr_name)) Frame_SetHddLamp(ValueTrue(value) ? 1 : 0);
}
void Row_HddBusy16(const char*, const char* value) { HddBusy("SWR1", value); }
void Row_HddBusy32(const char*, const char* value) { HddBusy("SWR2", value); }

void Row_NetworkList(const char*, const char* value) {
  if (Equal(value, "KILL")) {
    PnlRecordCount = SwrRecordCount = DmeRecordCount = KfxRecordCount = 0;
    DeviceStructure();
    return;
  }
  Fields f;
  if (SplitValue(value, &f, 6) != 5) return;
  DeviceRecord* records = nullptr;
  int32_t* count = nullptr;
  if (std::strncmp(f.part[0], "PNL", 3) == 0) records = PnlRecords, count = &PnlRecordCount;
  else if (std::strncmp(f.part[0], "SWR", 3) == 0) records = SwrRecords, count = &SwrRecordCount;
  else if (std::strncmp(f.part[0], "DME", 3) == 0) records = DmeRecords, count = &DmeRecordCount;
  else if (std::strncmp(f.part[0], "KFX", 3) == 0) records = KfxRecords, count = &KfxRecordCount;
  if (!records) return;
  // The unit name becomes a local file name under /var/tmp/version/ and /var/tmp/version2/ (the
  // version fetches of the Install, Processor Status and Engineering Menu pages, which also delete
  // that file): a name with a folder part would reach files outside those folders. Only a plain
  // unit name (kind and number) is taken.
  if (!Unit_IsPlainName(f.part[1])) {
    Log(5, kLogCategory, "Network Config: unit name refused: [%s]", f.part[1]);
    return;
  }
  int32_t index = -1;
  for (int32_t i = 0; i < *count && i < DEVICE_RECORDS_SEARCHED; ++i)
    if (std::strncmp(records[i].id, f.part[0], DEVICE_ID_SIZE - 1) == 0) index = i;
  if (index < 0) index = *count < DEVICE_RECORDS_SEARCHED ? *count : DEVICE_RECORDS - 1;
  if (*count < index + 1) *count = index + 1;
  DeviceRecord& r = records[index];
  SafeStrCopy(r.id, f.part[0], sizeof r.id);
  SafeStrCopy(r.name, f.part[1], sizeof r.name);
  SafeStrCopy(r.address2, f.part[2], sizeof r.address2);
  SafeStrCopy(r.address1, f.part[3], sizeof r.address1);
  SafeStrCopy(r.address3, f.part[4], sizeof r.address3);
  DeviceStructure();
}

void Row_MenuCpu(const char*, const char* value) {
  size_t n = std::strlen(value);
  // An empty value has no last character to read the panel number from.
  if (n == 0) {
    Log(5, kLogCategory, "%s", "Menu CPU: empty value ignored");
    return;
  }
  // The last character read as a number: a character that is no digit reads as 0 (panel 0, which
  // every reader of the own panel number takes as a valid row).
  const char last = value[n - 1];
  Net_SendCommandF("remove Engineering Setup@System@System Config@System Operation Mode@%s",
                   CommandBlock_OwnPanelName());
  OwnPanelNumber = (last >= '0' && last <= '9') ? last - '0' : 0;
  Net_SendCommandF("add Engineering Setup@System@System Config@System Operation Mode@%s",
                   CommandBlock_OwnPanelName());
  DeviceStructure();
}

void Row_PanelAssign(const char*, const char* value) {
  if (Equal(value, "KILL")) {
    std::memset(PanelAssign, 0, sizeof PanelAssign);
    return;
  }
  // Cut as the System Config pages cut the same value: a further comma stays in the last field.
  constexpr int32_t kPanelFields = 6;
  Fields f;
  if (CutValue(value, &f, kPanelFields) != kPanelFields) return;
  int32_t row = std::atoi(f.part[0]) & 0xFF;
  PanelAssign[row].main = std::atoi(f.part[1]) & 0xFF;
  PanelAssign[row].second = std::atoi(f.part[2]) & 0xFF;
  DeviceStructure();
}

void Row_SwitcherAssign(const char*, const char* value) {
  if (Equal(value, "KILL")) {
    std::memset(SwitcherAssign, 0, sizeof SwitcherAssign);
  } else {
    // Cut as the System Config pages cut the same value: a further comma stays in the fifth field.
    constexpr int32_t kMostFields = 5;
    Fields f;
    int32_t n = CutValue(value, &f, kMostFields);
    if (n == 3 || n == 5) {
      int32_t row = std::atoi(f.part[0]) & 0xFF;
      // Only the first switcher has a third and fourth DME, and only while a switcher is in use.
      bool four = n == 5 && row == 1 && ActiveSwrCount > 0;
      SwitcherAssign[row][0] = std::atoi(f.part[1]) & 0xFF;
      SwitcherAssign[row][1] = std::atoi(f.part[2]) & 0xFF;
      SwitcherAssign[row][2] = four ? std::atoi(f.part[3]) & 0xFF : 0;
      SwitcherAssign[row][3] = four ? std::atoi(f.part[4]) & 0xFF : 0;
    }
  }
  DeviceStructure();
  Dme34_Subscribe();
}

void Row_OperationMode(const char* panel, const char* value) {
  if (!Equal(panel, CommandBlock_OwnPanelName())) return;
  if (Equal(value, "Single Proc 3G") || Equal(value, "Dual Proc")) {
    Net_SendCommand("add Engineering Setup@Switcher@SDI I/F@DME3");
    Net_SendCommand("add Engineering Setup@Switcher@SDI I/F@DME4");
    Net_SendCommand("add Engineering Setup@DME@Model@DME3");
    Net_SendCommand("add Engineering Setup@DME@Model@DME4");
  }
  DualProcMode = std::strstr(value, "Dual") ? 1 : 0;
  SingleSimulMode = std::strstr(value, "Single Simul") ? 1 : 0;
  DeviceStructure();
  uint32_t top = TopByte(CurrentPageId);
  if (SingleSimulMode && (top == 0x11 || top == 0x12)) RequestedPageId = 0x13110000;
  GlobalEffect_SubscribeCombine();
}

// Members of one group from the combine flags of its second, third and fourth channel.
void ComputeGroup(const int32_t* flags, int32_t* group) {
  int32_t k2 = flags[1], k3 = flags[2], k4 = flags[3];
  group[0] = k2;
  group[1] = k2 || k3;
  group[2] = k3 || k4;
  group[3] = k4;
}

void Row_ChannelCombine(const char* channel, const char* value) {
  int32_t n = 0;
  if (!Num_Read("Global Effect Combine channel", channel, 1, GLOBAL_EFFECT_CHANNELS, &n)) return;
  int32_t flag = ValueTrue(value) ? 1 : 0;
  if (GlobalEffectCombine[n - 1] == flag) return;
  GlobalEffectCombine[n - 1] = flag;
  ComputeGroup(GlobalEffectCombine, CombineGroup1);
  ComputeGroup(GlobalEffectCombine + 4, CombineGroup2);
  static const uint32_t kLow[] = {0x42000000, 0x42110000, 0x42120000, 0x42130000, 0x42170000};
  static const uint32_t kHigh[] = {0x42000000, 0x42210000, 0x42220000, 0x42230000, 0x42270000};
  if (PageId_InList(n <= 4 ? kLow : kHigh, CurrentPageId)) RefreshPage();
}

bool OnMePage() {
  uint32_t top = TopByte(CurrentPageId);
  return (top >= 0x11 && top <= 0x14) || top == 0x81 || top == 0x82;
}

void PairCombine(int32_t pair, const char* value) {
  int32_t flag = ValueTrue(value) ? 1 : 0;
  if (DmePairCombine[pair][0] == flag && DmePairCombine[pair][1] == flag) return;
  DmePairCombine[pair][0] = DmePairCombine[pair][1] = flag;
  // Every pair's flag offers or greys a row of its group's pair layouts (the Shadow pairs page
  // reads all four), so a shown page is rebuilt for each pair, not for Ch1-Ch2 alone: a page kept
  // on the old flag would grey a combined pair's row until the operator enters it again.
  static const uint32_t kLow[] = {0x42000000, 0x42110000, 0x42130000, 0x42170000};
  static const uint32_t kHigh[] = {0x42000000, 0x42210000, 0x42230000, 0x42270000};
  if (PageId_InList(pair < 2 ? kLow : kHigh, CurrentPageId)) RefreshPage();
  if (OnMePage()) ST_MarkDirty(0);
}
void Row_Pair12(const char*, const char* value) { PairCombine(0, value); }
void Row_Pair34(const char*, const char* value) { PairCombine(1, value); }
void Row_Pair56(const char*, const char* value) { PairCombine(2, value); }
void Row_Pair78(const char*, const char* value) { PairCombine(3, value); }

void Row_MeOperation(const char* bank_name, const char* value) {
  MeBank bank;
  if (!FindBank(bank_name, &bank)) return;
  MeOperation[bank] = Equal(value, "Disable") ? 1 : Equal(value, "Inhibit") ? 2 : 0;
  // Each step sees where the one before moved the page.
  struct Step {
    uint32_t top;
    MeBank bank;
    uint32_t next;
  };
  static const Step kSteps[] = {
      {0x11, MeBank::Me1, 0x12110000},
      {0x12, MeBank::Me2, 0x13110000},
      {0x13, MeBank::Me3, 0x81110000},
      {0x81, MeBank::Me4, build::FourMe ? 0x14110000u : 0x82110000u},
      {0x82, MeBank::Me5, 0x14110000},
  };
  uint32_t page = CurrentPageId;
  for (const Step& s : kSteps) {
    if (build::FourMe && s.bank == MeBank::Me5) continue;
    if (TopByte(page) == s.top && MeOperation[s.bank] != 0) {
      page = s.next;
      RequestedPageId = page;
    }
  }
  if (TopByte(page) == 0x14 && MeOperation[MeBank::PgmPst] != 0) RequestedPageId = 0x11110000;
}

// Replaces one slot of a text pool with a copy of the text (kept when no copy can be made).
bool ReplaceSlot(char** pool, int32_t size, int32_t slot, const char* text) {
  if (slot < 0 || slot >= size) return false;
  if (pool[slot] && Equal(pool[slot], text)) return false;
  size_t n = std::strlen(text);
  auto* copy = static_cast<char*>(MemAlloc(n + 1));
  if (!copy) return false;
  std::memcpy(copy, text, n + 1);
  MemFree(pool[slot]);
  pool[slot] = copy;
  return true;
}

// One slot of a name list: field 0 its number, counted from first, field 1 the name.
void PoolRow(const char* list, char** pool, int32_t size, const char* value, int32_t first) {
  Fields f;
  if (SplitValue(value, &f, 3) != 2) return;
  int32_t n = 0;
  if (!Num_Read(list, f.part[0], first, first + size - 1, &n)) return;
  ReplaceSlot(pool, size, n - first, f.part[1]);
}
void Row_MasterBus(const char*, const char* v) {
  PoolRow("Master Bus List", MasterBusNames, MASTER_BUS_NAMES, v, 0);
}
void Row_InternalBus(const char*, const char* v) {
  PoolRow("Internal Bus Link Master Bus List", InternalBusNames, INTERNAL_BUS_NAMES, v, 0);
}
void Row_SBusSrc(const char*, const char* v) { PoolRow("S-BUS Src Name List", SBusSrcNames, SBUS_NAMES, v, 1); }
void Row_SBusDst(const char*, const char* v) { PoolRow("S-BUS Dst Name List", SBusDstNames, SBUS_NAMES, v, 1); }

void Row_XptSource(const char*, const char* value) {
  Fields f;
  if (SplitValue(value, &f, 5) != 4) return;
  int32_t n = 0;
  if (!Num_Read("Xpt Assign Source List number", f.part[0], 1, XPT_SOURCE_NAMES, &n)) return;
  const char* name = Xpt_ToCompact(n) != 0 ? f.part[2] : "-";
  if (ReplaceSlot(XptSourceNames, XPT_SOURCE_NAMES, n - 1, name))
    DispatchMessage(LMSG_XPTSRCNAME, n - 1, 0, 0, 0);
}

void Row_XptAssign(const char*, const char* value) {
  Fields f;
  if (SplitValue(value, &f, 4) != 3) return;
  int32_t button = 0, a = 0, b = 0;
  if (!Num_Read("Xpt Assign button", f.part[0], 1, XPT_BUTTONS, &button) ||
      !Num_Read("Xpt Assign source", f.part[1], 0, XPT_SOURCE_NAMES, &a) ||
      !Num_Read("Xpt Assign source", f.part[2], 0, XPT_SOURCE_NAMES, &b))
    return;
  if (XptAssignA[button - 1] == a - 1 && XptAssignB[button - 1] == b - 1) return;
  XptAssignA[button - 1] = a - 1;
  XptAssignB[button - 1] = b - 1;
  DispatchMessage(LMSG_XPTASSIGN, button - 1, 0, 0, 0);
}

void Row_FmAutoStore(const char*, const char* value) {
  FmAutoStore = ValueTrue(value) ? 1 : 0;
  Frame_RefreshTitle();
}
void Row_StoreNumber1(const char*, const char* value) {
  FmStoreNumber[0] = std::atoi(value);
  Frame_RefreshTitle();
}
void Row_StoreNumber2(const char*, const char* value) {
  FmStoreNumber[1] = std::atoi(value);
  Frame_RefreshTitle();
}

void Row_KeyTransition(const char* bank_name, const char* value) {
  MeBank bank;
  if (!FindBank(bank_name, &bank)) return;
  KeyTransitionMode[bank] = value[0] == 'S' ? 0 : 1;
  // The bank's own pages, normal and MP2 side; M/E-2 refreshes none of its own.
  uint32_t top = TopByte(CurrentPageId);
  bool own = false;
  switch (bank) {
    case MeBank::Me1: own = top == 0x11 || top == 0x15; break;
    case MeBank::Me2: own = false; break;
    case MeBank::Me3: own = top == 0x13 || top == 0x17; break;
    case MeBank::PgmPst: own = top == 0x14 || top == 0x18; break;
    case MeBank::Me4: own = top == 0x81 || top == 0x85; break;
    case MeBank::Me5: own = top == 0x82 || top == 0x86; break;
  }
  if (own || CurrentPageId == 0x33110000) RefreshPage();
}

void Row_DmeWipeSub(const char*, const char* value) { DmeWipeSubEnable = ValueTrue(value) ? 1 : 0; }
void Row_Mp2ReEntry(const char*, const char* value) { Mp2ReEntry = ValueTrue(value) ? 1 : 0; }
void Row_CcrInternal(const char*, const char* value) {
  CcrInternalSignalEnable = ValueTrue(value) ? 1 : 0;
}

void Row_PanelSelect(const char*, const char* value) {
  Fields f;
  if (SplitValue(value, &f, 3) != 2) return;
  int32_t kind = 0, index = 0;
  static const int32_t kLimits[PANEL_SELECT_KINDS] = {16, 96, 160};
  // Other kinds change nothing; the index is kept whatever it is.
  if (!Num_Read("Panel Select kind", f.part[0], 0, PANEL_SELECT_KINDS - 1, &kind) ||
      !Num_Read("Panel Select index", f.part[1], INT32_MIN, INT32_MAX, &index))
    return;
  PanelSelectTarget[kind].index = index;
  PanelSelectTarget[kind].return_page = CurrentPageId;
  if (index >= 0 && index < kLimits[kind]) RequestedPageId = 0x73240000u + static_cast<uint32_t>(kind);
}

void DmeAvailabilityCheck() {
  bool sdi0 = GL_DmeSdiIF[0] == 1, sdi1 = GL_DmeSdiIF[1] == 1;
  if (GL_DmeModel[0] == 2 || (GL_DmeModel[0] == 4 && sdi0) || GL_DmeModel[1] == 2 ||
      (GL_DmeModel[1] == 4 && sdi1))
    LockItem_SetAvailable(0x73430001, 1);
}

void SdiIf(int32_t dme, const char* value) {
  GL_DmeSdiIF[dme] = GL_DmeSdiIFCopy[dme] = Equal(value, "SDI") ? 1 : 0;
  DmeAvailabilityCheck();
}
void Row_SdiIf1(const char*, const char* value) { SdiIf(0, value); }
void Row_SdiIf2(const char*, const char* value) { SdiIf(1, value); }

void DmeModel(int32_t dme, const char* value) {
  GL_DmeModel[dme] = DmeModelValueCopy[dme] = std::atoi(value);
  if (dme == 0 && Dme_IsModel64Mode6()) GL_DmeModel[1] = DmeModelValueCopy[1] = GL_DmeModel[0];
  if (dme <= 1) DmeAvailabilityCheck();
}
void Row_Model1(const char*, const char* value) { DmeModel(0, value); }
void Row_Model2(const char*, const char* value) { DmeModel(1, value); }
void Row_Model3(const char*, const char* value) { DmeModel(2, value); }
void Row_Model4(const char*, const char* value) { DmeModel(3, value); }

void Row_FcFormat(const char*, const char* value) {
  constexpr int32_t kFields = 21;
  Fields f;
  if (SplitValue(value, &f, kFields + 1) != kFields) return;
  int32_t byte[kFields];
  for (int32_t i = 0; i < kFields; ++i) byte[i] = std::atoi(f.part[i]) & 0xFF;
  bool changed = false;
  for (int32_t k = 0; k < FC_CONVERTERS; ++k) {
    if (!Board_HasFc(k < 2 ? 1 : 2)) continue;
    int32_t match = byte[3 * k] == byte[18] && byte[3 * k + 1] == byte[19] && byte[3 * k + 2] == byte[20];
    if (FcFormatMatch[k] != match) changed = true;
    FcFormatMatch[k] = match;
  }
  if (changed && CurrentPageId == 0x73320000) RefreshPage();
}

void Row_FileAutoConvert(const char*, const char* value) { FileAutoConvert = std::atoi(value); }

// The 10-key names in the order of the stored indexes, the same in both programs, each with the
// timeline region it enables. The timeline is matched by name: swmenu4's region table has no M/E-5,
// so from P/P on its positions are not these.
struct TenKeyName {
  const char* key;
  const char* region;
};
constexpr TenKeyName kTenKeyRegionNames[TEN_KEY_REGIONS] = {
    {"M/E1", "M/E-1"},         {"M/E2", "M/E-2"},         {"M/E3", "M/E-3"},       {"M/E4", "M/E-4"},
    {"M/E5", "M/E-5"},         {"P/P", "P/P"},            {"USER1", "USER1"},      {"USER2", "USER2"},
    {"USER3", "USER3"},        {"USER4", "USER4"},        {"USER5", "USER5"},      {"USER6", "USER6"},
    {"USER7", "USER7"},        {"USER8", "USER8"},        {"DME1", "DME1"},        {"DME2", "DME2"},
    {"DME3", "DME3"},          {"DME4", "DME4"},          {"DME5", "DME5"},        {"DME6", "DME6"},
    {"DME7", "DME7"},          {"DME8", "DME8"},          {"DME1G", "DME1 GLB"},   {"DME2G", "DME2 GLB"},
    {"DME3G", "DME3 GLB"},     {"DME4G", "DME4 GLB"},     {"DME5G", "DME5 GLB"},   {"DME6G", "DME6 GLB"},
    {"DME7G", "DME7 GLB"},     {"DME8G", "DME8 GLB"},     {"DEV1", "DEV1"},        {"DEV2", "DEV2"},
    {"DEV3", "DEV3"},          {"DEV4", "DEV4"},          {"DEV5", "DEV5"},        {"DEV6", "DEV6"},
    {"DEV7", "DEV7"},          {"DEV8", "DEV8"},          {"DEV9", "DEV9"},        {"DEV10", "DEV10"},
    {"DEV11", "DEV11"},        {"DEV12", "DEV12"},        {"P-BUS", "P-BUS"},      {"GPI", "GPI"},
    {"RTR", "RTR"},            {"M/E1 SUB", "M/E-1 Sub"}, {"M/E2 SUB", "M/E-2 Sub"}, {"M/E3 SUB", "M/E-3 Sub"},
    {"M/E4 SUB", "M/E-4 Sub"}, {"M/E5 SUB", "M/E-5 Sub"}, {"P/P SUB", "P/P Sub"},  {"MACRO", "MACRO"},
};
constexpr int32_t kRouterRegion = 44;
constexpr int32_t kFirstDmeRegion = 14;
constexpr int32_t kLastDmeRegion = 21;
constexpr int32_t kDmeGroupOffset = 8;  // DME<n> also enables DME<n>G
bool g_ten_key_cleared = false;

// A name the timeline has no region of (M/E-5 in swmenu4) enables nothing.
void EnableTenKeyRegion(int32_t index) {
  Timeline_SetRegionEnable(Timeline_FindRegion(kTenKeyRegionNames[index].region), 1);
}

void Row_TenKeyRegion(const char* row_text, const char* value) {
  int32_t n = 0;
  if (!Num_Read("10 Key Region Assign row", row_text, 1, TEN_KEY_ROWS, &n)) return;
  if (!g_ten_key_cleared) {
    g_ten_key_cleared = true;
    for (auto& row : TenKeyRegion)
      for (int32_t& slot : row) slot = -1;
  }
  const int32_t row = n - 1;
  Fields f;
  if (SplitValue(value, &f, TEN_KEY_SLOTS + 1) != TEN_KEY_SLOTS) return;
  for (int32_t s = 0; s < TEN_KEY_SLOTS; ++s) {
    int32_t found = -1;
    for (int32_t i = 0; i < TEN_KEY_REGIONS; ++i)
      if (Equal(f.part[s], kTenKeyRegionNames[i].key)) found = i;
    TenKeyRegion[row][s] = found == kRouterRegion ? -1 : found;
  }
  for (int32_t i = 0; i < TEN_KEY_REGIONS; ++i) Timeline_SetRegionEnable(i, 0);
  for (const auto& r : TenKeyRegion) {
    for (int32_t index : r) {
      if (index < 0) continue;
      EnableTenKeyRegion(index);
      if (index >= kFirstDmeRegion && index <= kLastDmeRegion) EnableTenKeyRegion(index + kDmeGroupOffset);
    }
  }
}

void Row_MacroRun(const char*, const char* value) {
  int32_t n = 0;
  if (Num_Read("Menu Macro Run", value, INT32_MIN, INT32_MAX, &n)) MenuMacro_Run(n);
}

void Row_CcrConfig(const char*, const char* value) {
  int32_t v = std::atoi(value);
  CcrConfigFlag = (v & 0x4) ? 1 : 0;
  CcrConfigFlag2 = (v & 0x8) ? 1 : 0;
  CcrConfigPairing = (v & 0x10) ? 2 : 21;
}

// The rest of the path is the switcher number: the fourth and last part is "SWR1" or "SWR2".
void Row_FmDataPort(const char* number, const char* value) {
  int32_t swr = Equal(number, "1") ? 0 : Equal(number, "2") ? 1 : -1;
  Fields f;
  if (swr < 0 || SplitValue(value, &f, 3) != 2) return;
  // The word keeps b above the 7 bits of a, so b must leave the word's sign bit alone.
  constexpr int64_t kHighestB = INT32_MAX >> 7;
  int32_t a = 0, b = 0;
  if (!Num_Read("FM Data Port Disable port", f.part[0], INT32_MIN, INT32_MAX, &a) ||
      !Num_Read("FM Data Port Disable setting", f.part[1], 0, kHighestB, &b))
    return;
  FmDataPortSetting[swr] = b << 7 | (a & 127);
}

// One row: the item path (or its head, when prefix), what the row is given as its first argument
// (the rest of the path for a prefix row, else the whole path), and whether the four-M/E build has
// the row.
using RowHandler = void (*)(const char* rest, const char* value);
struct SystemItemRow {
  const char* path;
  bool prefix;
  bool in_four_me;
  RowHandler handle;
};

const SystemItemRow kSystemItems[] = {
    {"WARNING@System Config", false, false, Row_Warning},
    {"Engineering Setup@System@Format@Video Format@", true, true, Row_VideoFormat},
    {"Engineering Setup@System@Format@Reference@", true, true, Row_Reference},
    {"Engineering Setup@System@Format@Switcher Aspect", false, true, Row_SwitcherAspect},
    {"Engineering Setup@System@Format@DME Aspect", false, true, Row_DmeAspect},
    {"16@Frame Mem@External HDD@Busy", false, true, Row_HddBusy16},
    {"32@Frame Mem@External HDD@Busy", false, true, Row_HddBusy32},
    {"Engineering Setup@System@Network Config@List", false, true, Row_NetworkList},
    {"Info@IP Address@Menu CPU", false, true, Row_MenuCpu},
    {"Engineering Setup@System@System Config@Panel Assign", false, false, Row_PanelAssign},
    {"Engineering Setup@System@System Config@Switcher Assign", false, false, Row_SwitcherAssign},
    {"Engineering Setup@System@System Config@System Operation Mode@", true, true, Row_OperationMode},
    {"Global Effect@Ch1-Ch4@Combine@Ch", true, true, Row_ChannelCombine},
    {"Global Effect@Ch5-Ch8@Combine@Ch", true, true, Row_ChannelCombine},
    {"Global Effect@Ch1-Ch2@Combine@Ch2", false, true, Row_Pair12},
    {"Global Effect@Ch3-Ch4@Combine@Ch2", false, true, Row_Pair34},
    {"Global Effect@Ch5-Ch6@Combine@Ch2", false, true, Row_Pair56},
    {"Global Effect@Ch7-Ch8@Combine@Ch2", false, true, Row_Pair78},
    {"Engineering Setup@Panel@Config@M/E Operation@", true, true, Row_MeOperation},
    {"Engineering Setup@Panel@Config@External Bus Link@Master Bus List", false, true, Row_MasterBus},
    {"Engineering Setup@Switcher@Link@Internal Bus Link@Master Bus List", false, true,
     Row_InternalBus},
    {"Engineering Setup@Panel@Config@External Bus Link@S-BUS Src Name List", false, true,
     Row_SBusSrc},
    {"Engineering Setup@Panel@Config@External Bus Link@S-BUS Dst Name List", false, true,
     Row_SBusDst},
    {"Engineering Setup@Panel@Xpt Assign@Source@List", false, true, Row_XptSource},
    {"Engineering Setup@Panel@Xpt Assign@Assign", false, true, Row_XptAssign},
    {"Engineering Setup@Switcher@Key/Wipe@FM Auto Store", false, true, Row_FmAutoStore},
    {"Frame Mem@Status@Store Number Sense", false, true, Row_StoreNumber1},
    {"Frame Mem@Status@Store Number2 Sense", false, true, Row_StoreNumber2},
    {"Engineering Setup@Switcher@Transition@Key Transition@", true, true, Row_KeyTransition},
    {"Engineering Setup@Switcher@Config@DME Wipe Sub Enable", false, true, Row_DmeWipeSub},
    {"Engineering Setup@Switcher@Config@MP2 Re-Entry", false, true, Row_Mp2ReEntry},
    {"Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl", false, true,
     Row_CcrInternal},
    {"Engineering Setup@Panel@Prefs/Utility@Panel Select", false, true, Row_PanelSelect},
    {"Engineering Setup@Switcher@SDI I/F@DME1", false, false, Row_SdiIf1},
    {"Engineering Setup@Switcher@SDI I/F@DME2", false, false, Row_SdiIf2},
    {"Engineering Setup@DME@Model@DME1", false, true, Row_Model1},
    {"Engineering Setup@DME@Model@DME2", false, true, Row_Model2},
    {"Engineering Setup@DME@Model@DME3", false, true, Row_Model3},
    {"Engineering Setup@DME@Model@DME4", false, true, Row_Model4},
    {"Engineering Setup@System@Format@FC Format", false, true, Row_FcFormat},
    {"Info@System Setup Data@File Auto Convert", false, true, Row_FileAutoConvert},
    {"Engineering Setup@Panel@Config@10 Key Region Assign@Set@", true, true, Row_TenKeyRegion},
    {"Info@Menu Macro@Run", false, true, Row_MacroRun},
    {"16@Engineering Setup@System@Install@Unit Config@CCR Config", false, true, Row_CcrConfig},
    {"Info@System Setup Data@FM Data Port Disable@SWR", true, true, Row_FmDataPort},
};

void SystemItems(const char* path, const char* value) {
  for (const SystemItemRow& row : kSystemItems) {
    if (build::FourMe && !row.in_four_me) continue;
    if (path[0] != row.path[0]) continue;  // most lines leave most rows at the first letter
    const char* rest = row.prefix ? After(path, row.path) : (Equal(path, row.path) ? path : nullptr);
    if (!rest) continue;
    row.handle(rest, value);
    return;
  }
  if (std::strstr(path, "@Processed Key@Rotation")) {
    char path_copy[kValueSize], value_copy[kValueSize];
    SafeStrCopy(path_copy, path, sizeof path_copy);
    SafeStrCopy(value_copy, value, sizeof value_copy);
    Key_ParseXYAssign(path_copy, value_copy);
  }
}

}  // namespace

bool MeBank_FromTopByte(uint32_t top, MeBank* bank) {
  MeBank b;
  switch (top) {
    case 0x11: case 0x15: b = MeBank::Me1; break;
    case 0x12: case 0x16: b = MeBank::Me2; break;
    case 0x13: case 0x17: b = MeBank::Me3; break;
    case 0x14: case 0x18: b = MeBank::PgmPst; break;
    case 0x81: case 0x85: b = MeBank::Me4; break;
    case 0x82: case 0x86:
      if (build::FourMe) return false;
      b = MeBank::Me5;
      break;
    default: return false;
  }
  if (bank) *bank = b;
  return true;
}

const DispatchReceivers* Dispatch_DefaultReceivers() { return &kReceivers; }
void Dispatch_InstallReceivers(const DispatchReceivers* receivers) {
  g_receivers = receivers ? receivers : &kReceivers;
}

int32_t ClearKindMask(int32_t kind) {
  if (kind < 1) {
    for (uint32_t& word : g_kind_mask) word = 0;
  } else if (kind < KIND_COUNT) {
    g_kind_mask[kind] = 0;
  }
  return 0;
}

int32_t SetKindMask(int32_t kind, uint32_t bits) {
  if (kind < 1) {
    for (uint32_t& word : g_kind_mask) word |= bits;
  } else if (kind < KIND_COUNT) {
    g_kind_mask[kind] |= bits;
  }
  return 0;
}

uint32_t KindEventMask_Get(int32_t kind) {
  return kind >= 0 && kind < KIND_COUNT ? g_kind_mask[kind] : 0;
}

int32_t TextPools_Create() {
  struct Pool {
    char** slots;
    int32_t size;
  };
  const Pool pools[] = {{MasterBusNames, MASTER_BUS_NAMES},
                        {InternalBusNames, INTERNAL_BUS_NAMES},
                        {SBusSrcNames, SBUS_NAMES},
                        {SBusDstNames, SBUS_NAMES},
                        {XptSourceNames, XPT_SOURCE_NAMES}};
  for (const Pool& p : pools) {
    for (int32_t i = 0; i < p.size; ++i) {
      if (p.slots[i]) continue;
      p.slots[i] = static_cast<char*>(MemAlloc(1));
      if (p.slots[i]) p.slots[i][0] = '\0';
    }
  }
  return 0;
}

void TextPools_Free() {
  char** pools[] = {MasterBusNames, InternalBusNames, SBusSrcNames, SBusDstNames, XptSourceNames};
  const int32_t sizes[] = {MASTER_BUS_NAMES, INTERNAL_BUS_NAMES, SBUS_NAMES, SBUS_NAMES,
                           XPT_SOURCE_NAMES};
  for (int32_t p = 0; p < 5; ++p) {
    for (int32_t i = 0; i < sizes[p]; ++i) {
      MemFree(pools[p][i]);
      pools[p][i] = nullptr;
    }
  }
}

int32_t DispatchMessage(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  // What the pass's lines marked for rebuilding is rebuilt before anyone draws at this tick.
  if (code == MSG_TICK) Deferred_RunMarked();
  if (code & 0xF0000000u) {
    uint32_t n = code & 0xFF;
    if (n >= 1 && n <= static_cast<uint32_t>(LMSG_NAMED_COUNT))
      Log(1, kLogCategory, "LMSG: %s ax=%d, bx=%d, cx=%d, dx=%d", LMSG_Names[n],
          static_cast<int>(a), static_cast<int>(b), static_cast<int>(c), static_cast<int>(d));
  }

  if (code == MSG_ITEM) {
    const char* path = reinterpret_cast<const char*>(a);
    const char* value = reinterpret_cast<const char*>(b);
    if (!path) path = "";
    if (!value) value = "";
    int32_t result = 0;
    if (FinalItem(path, value, &result)) return result;
    SystemItems(path, value);
  }

  const DispatchReceivers* r = g_receivers;
  for (MessageHandler listener : r->listeners)
    if (listener) listener(code, a, b, c, d);
  if (r->pane && r->pane(code, a, b, c, d)) return 0;
  if (r->box && r->box(code, a, b, c, d)) return 0;
  bool widget = code >= LMSG_BASE;
  if (r->scroll_bars && (widget || !(code & g_kind_mask[KIND_FRAME]))) r->scroll_bars(code, a, b, c, d);
  if (IsInputCode(code) && r->input_held && r->input_held()) return 0;

  const PageRecord* record = Page_CurrentRecord();
  if (!record) return 0;
  for (int32_t i = 0; i < PAGE_COMPONENTS; ++i) {
    int32_t kind = record->comp[i].kind;
    if (kind < 1) break;
    if (kind >= KIND_COUNT) continue;
    if (!widget && (code & g_kind_mask[kind])) continue;
    MessageHandler handle = Page_KindHandler(kind);
    if (!handle) continue;
    if (handle(code, a, b, c, d) && kind != KIND_ENG_INFO && kind != KIND_ERROR_DUMP) break;
  }
  return 0;
}
