// The New Install page and its package model.
#if SW_ME_COUNT == 4
#include "build4/install4.h"
#endif
#include "pages/setup_system/new_install.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/engmenu.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/storage.h"
#include "core/text.h"
#include "framememory/file_jobs.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/install.h"

NewInstallPackage NewInstallPackages[NEW_INSTALL_PACKAGES];
int32_t NewInstallPackageCount = 0;
int32_t NewInstallSortIndex[NEW_INSTALL_PACKAGES];
NewInstallUnitRow NewInstallUnits[NEW_INSTALL_UNITS];
int32_t NewInstallUnitCount = 0;

namespace {
constexpr const char* kSetItem = "LOCAL@New Install@Set";
constexpr const char* kDisplayAllItem = "LOCAL@New Install@Display All Software";
constexpr const char* kInstallItem = "LOCAL@New Install@Install";
constexpr const char* kExecuteItem = "LOCAL@New Install@Execute";
}  // namespace

const ListRecord NewInstallLists[] = {
    {1, 6, 8, 100, 76, {"Device", "Model", "Current", "Install", "", "Title"}, {50, 100, 80, 80, 60, 180},
     {LIST_SEPARATOR_NONE, 0, 0, 0, 0, 0}, 0, 1, 0, 76, 273, 0},
    {2, 5, 5, 100, 308, {"No", "Target", "Version", "Title", ""}, {30, 50, 120, 325, 25},
     {LIST_SEPARATOR_NONE, 0, 0, 0, 0}, 0, 1, 0, 308, 439, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord NewInstallButtons[] = {
    EngSetup_GridButton(49, "Set", nullptr, BT_MOMENTARY, "LOCAL@New Install@Set#*"),
    EngSetup_GridButton(50, "Display All\nSoftware", nullptr, BT_TOGGLE, "LOCAL@New Install@Display All Software#*"),
    EngSetup_GridButton(51, "Install", nullptr, BT_TOGGLE, "LOCAL@New Install@Install#*"),
    EngSetup_GridButton(54, "Execute", nullptr, BT_MOMENTARY, "LOCAL@New Install@Execute#*"),
    {},
};
const KnobRecord NewInstallKnobs[] = {
    {1, "Device", 16, 1, 1, "Panel@Common@Knob0", 1},
    {3, "No", 16, 1, 1, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair NewInstallPair = {SystemNewInstallPage_Proc, SystemNewInstallPage_Init};

namespace {

constexpr int32_t kLogCategory = 10;
constexpr int32_t kAlertIcon = 1;
constexpr int32_t kBtnSet = 49, kBtnDisplayAll = 50, kBtnInstall = 51, kBtnExecute = 54;
constexpr int32_t kDeviceKnob = 1, kNoKnob = 3;
constexpr int32_t kLineSize = 256;
constexpr uint32_t kUnitConfigPage = 0x73160000;

struct PageState {
  int32_t shown[NEW_INSTALL_PACKAGES];
  int32_t shown_count;
  bool display_all;
  int32_t search;
  int32_t pane;
  int32_t counter;        // ms the search runs, 0 when stopped
  int32_t loads_done;     // continuous load
  int32_t load_countdown;
  bool dropped_logged;
};
PageState g_page = {};

bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
bool Begins(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }
bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }
template <size_t N>
void Copy(char (&dst)[N], const char* src) {
  SafeStrCopy(dst, src ? src : "", N);
}

bool Locked() { return EngSetup_PageLocked() != 0; }
bool IsDcu(const NewInstallUnitRow& r) { return Begins(r.device, "DCU"); }
bool Known(const char* text) { return text[0] && !Same(text, "--") && !Same(text, "N/A"); }

// ---- Model masks ----

struct ModelRule {
  const char* names[6];
  uint32_t mask;
  bool all;  // every name must occur
};
constexpr ModelRule kMenuRules[] = {
    {{"BNT1070A", "BNT-1070A"}, 2, false},
    {{"BNT1070", "BNT-1070"}, 1, false},
};
constexpr ModelRule kPanelRules[] = {
    {{"BNT1070A/WDR6000A"}, 34, false}, {{"BNT1070/WDR6000"}, 9, false},  {{"WDR6000A", "WDR-6000A"}, 32, false},
    {{"WDR6000", "WDR-6000"}, 8, false}, {{"WDR1000A", "WDR-1000A"}, 16, false}, {{"WDR1000", "WDR-1000"}, 4, false},
    {{"BNT1070A", "BNT-1070A"}, 2, false}, {{"BNT1070B", "BNT-1070B"}, 64, false}, {{"BNT1070", "BNT-1070"}, 1, false},
};
constexpr ModelRule kDcuRules[] = {
    {{"9200", "4500"}, 3, true},
    {{"9200"}, 1, false},
    {{"4500"}, 2, false},
};
constexpr ModelRule kSwitcherRules[] = {
    {{"QTR1000/PLK6000/SF"}, 15, false},
    {{"QTR1000/SF"}, 3, false},
    {{"QTR1000ALL1"}, 63, false},
    {{"QTR1000ALL2"}, 127, false},
    {{"QTR1000SD", "QTR-1000SD"}, 64, false},
    {{"QTR1000SF", "QTR-1000SF"}, 2, false},
    {{"QTR1000ASF", "QTR-1000ASF"}, 32, false},
    {{"QTR1000A", "QTR-1000A"}, 16, false},
    {{"QTR1000GSF", "QTR-1000GSF"}, 256, false},
    {{"QTR1000G", "QTR-1000G"}, 128, false},
    {{"QTR1000XSF", "QTR-1000XSF", "QTR5000X", "QTR-5000X"}, 2048, false},
    {{"QTR1000X", "QTR-1000X"}, 1024, false},
    {{"QTR1000E", "QTR-1000E", "QTR3000", "QTR-3000", "QTR9000", "QTR-9000"}, 512, false},
    {{"QTR1000", "QTR-1000"}, 1, false},
    {{"PLK6000SF", "PLK-6000SF"}, 8, false},
    {{"PLK6000", "PLK-6000"}, 4, false},
};
constexpr ModelRule kDmeRules[] = {
    {{"RKH6000", "RKH-6000"}, 4, false},
    {{"TQWR6250", "TQWR-6250"}, 2, false},
    {{"RKH1000A", "RKH-1000A"}, 8, false},
    {{"BNT1250E", "BNT-1250E", "BNT3250", "BNT-3250"}, 16, false},
    {{"RKH1000", "RKH-1000"}, 1, false},
    {{"BNT5250X", "BNT-5250X", "QTR5000X", "QTR-5000X"}, 32, false},
    {{"User Texture Package"}, 38, false},
};

bool RuleMatches(const ModelRule& rule, const char* text) {
  bool any = false;
  for (const char* name : rule.names) {
    if (!name) break;
    const bool has = Contains(text, name);
    if (rule.all && !has) return false;
    any = any || has;
  }
  return any;
}

template <size_t N>
bool FirstRule(const ModelRule (&rules)[N], const char* text, uint32_t* mask) {
  for (const ModelRule& r : rules) {
    if (RuleMatches(r, text)) {
      *mask = r.mask;
      return true;
    }
  }
  return false;
}

uint32_t MenuDefault(const char* text) {
  return Contains(text, "JQV") && !Contains(text, "QTR") && !Contains(text, "BNT") ? 0 : 1;
}

// ---- Version code ----

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A decimal number at *p (its digits consumed); false when there is none. Long numbers wrap.
bool ReadNumber(const char** p, uint32_t* n) {
  if (!IsDigit(**p)) return false;
  uint32_t v = 0;
  while (IsDigit(**p)) v = v * 10u + static_cast<uint32_t>(*(*p)++ - '0');
  *n = v;
  return true;
}

// ---- Unit rows ----

void SetUnitCells(int32_t row) {
  const NewInstallUnitRow& r = NewInstallUnits[row];
  List_SetCell(1, 0, row, r.device);
  List_SetCell(1, 1, row, r.model);
  List_SetCell(1, 2, row, r.current);
  List_SetCell(1, 3, row, r.chosen >= 0 ? NewInstallPackages[r.chosen].version : r.install_version);
  List_SetCell(1, 4, row, r.flag);
  List_SetCell(1, 5, row, r.chosen >= 0 ? NewInstallPackages[r.chosen].title : r.title);
}

NewInstallUnitRow* AddUnit(const char* device, int32_t target_class) {
  if (NewInstallUnitCount >= NEW_INSTALL_UNITS) {
    Log(5, kLogCategory, "New Install: unit table full, %s not listed", device);
    return nullptr;
  }
  NewInstallUnitRow& r = NewInstallUnits[NewInstallUnitCount++];
  if (!Same(r.device, device)) {
    r.model[0] = '\0';
    r.current[0] = '\0';
  }
  Copy(r.device, device);
  r.target_class = target_class;
  r.version_file[0] = r.status_file[0] = r.unit_id[0] = '\0';
  r.version_handle = r.status_handle = 0;
  return &r;
}

void SetFiles(NewInstallUnitRow* r, const char* id, const char* version_format, const char* status_format,
              int32_t number) {
  if (!r) return;
  Copy(r->unit_id, id);
  std::snprintf(r->version_file, sizeof r->version_file, version_format, id, number);
  std::snprintf(r->status_file, sizeof r->status_file, status_format, id, number);
}

int32_t RowOfHandle(int32_t handle, bool status) {
  if (handle == 0) return -1;
  for (int32_t i = 0; i < NewInstallUnitCount; ++i)
    if ((status ? NewInstallUnits[i].status_handle : NewInstallUnits[i].version_handle) == handle) return i;
  return -1;
}

int32_t CurrentUnitRow() {
  const int32_t r = List_GetCurrentRow(1);
  return r >= 0 && r < NEW_INSTALL_UNITS && r < NewInstallUnitCount ? r : -1;
}

void AfterUnitChange(int32_t row) {
  List_Refresh(1);
  if (row == List_GetCurrentRow(1)) NewInstall_RefreshPackageList();
}

// The row whose copy of that kind ended, its handle cleared and a DCU row drawn grey; -1 when the
// completion is none of this page's.
int32_t TakeCompletion(int32_t handle, bool status_file) {
  const int32_t row = CurrentPageId == NEW_INSTALL_PAGE ? RowOfHandle(handle, status_file) : -1;
  if (row < 0) return -1;
  NewInstallUnitRow& r = NewInstallUnits[row];
  (status_file ? r.status_handle : r.version_handle) = 0;
  if (IsDcu(r)) List_SetRowAttr(1, row, 1);
  return row;
}

int32_t NewInstall_OnVersionFile(int32_t handle, intptr_t, const char* status) {
  const int32_t row = TakeCompletion(handle, false);
  if (row < 0) return 0;
  NewInstallUnitRow& r = NewInstallUnits[row];
  char text[kLineSize] = "--";
  if (status && Begins(status, "OK")) {
    char line[kLineSize] = "";
    const std::string path = std::string("/var/tmp/version/") + r.device;
    if (Install_ReadFirstLine(path.c_str(), line, sizeof line)) {
      if (!SYS_DetailInfoFullDisp) Version_CutBuildTag(line);
      const char* p = line;
      while (*p && !IsDigit(*p)) ++p;
      size_t n = std::strcspn(p, " \t(");
      std::snprintf(text, sizeof text, "V%.*s", static_cast<int>(n), p);
      List_SetRowAttr(1, row, 0);
    }
    Log(3, kLogCategory, "Version Information: %s = %s", r.device, text);
  } else {
    Copy(text, "N/A");
    Log(7, kLogCategory, "Can't get version file: %s", r.device);
  }
  Copy(r.current, text);
  AfterUnitChange(row);
  return 0;
}

int32_t NewInstall_OnStatusFile(int32_t handle, intptr_t, const char* status) {
  const int32_t row = TakeCompletion(handle, true);
  if (row < 0) return 0;
  NewInstallUnitRow& r = NewInstallUnits[row];
  char text[16] = "--";
  if (status && Begins(status, "OK")) {
    const std::string path = std::string("/var/tmp/status/") + r.device;
    if (std::FILE* file = FileOpen(path.c_str(), "r")) {
      char line[kLineSize];
      constexpr const char* kPrefix = "Mainframe:Model:";
      while (std::fgets(line, sizeof line, file)) {
        if (!Begins(line, kPrefix)) continue;
        Str_CutAtControl(line);
        NewInstall_ModelText(line + std::strlen(kPrefix), text, sizeof text);
        break;
      }
      FileClose(file);
      List_SetRowAttr(1, row, 0);
    }
    Log(3, kLogCategory, "Model Information: %s = %s", r.device, text);
  } else {
    Copy(text, "N/A");
    Log(7, kLogCategory, "Can't get status file: %s", r.device);
  }
  Copy(r.model, text);
  r.model_mask = NewInstall_MatchModel(r.target_class, r.model);
  NewInstall_SelectDefaultPackage(row);
  SetUnitCells(row);
  AfterUnitChange(row);
  return 0;
}

void RefreshExecute() {
  bool any = false;
  for (int32_t i = 0; i < NewInstallUnitCount; ++i) any = any || Same(NewInstallUnits[i].flag, "On");
  BT_SetInhibit(kBtnExecute, any && !Locked() ? 0 : 1);
}

void PostInstall(bool on) { Local_Post(on ? "LOCAL@New Install@Install#true" : "LOCAL@New Install@Install#false"); }

// The other DCU row of a DCU row, -1 when there is none.
int32_t PartnerOf(int32_t row) {
  const int32_t p = Same(NewInstallUnits[row].device, "DCU1") ? row + 1 : row - 1;
  return p >= 0 && p < NewInstallUnitCount && IsDcu(NewInstallUnits[p]) ? p : -1;
}
bool PartnerKnown(int32_t p) { return p >= 0 && Known(NewInstallUnits[p].model) && Known(NewInstallUnits[p].current); }

void MarkChosen(int32_t s) {
  for (int32_t i = 0; i < g_page.shown_count; ++i) List_SetCell(2, 4, i, i == s ? "_ROUNDCHECK" : "");
  List_Refresh(2);
}

void Set() {
  const int32_t r = CurrentUnitRow();
  const int32_t s = List_GetCurrentRow(2);
  if (r < 0 || s < 0 || s >= g_page.shown_count) return;
  const int32_t package = g_page.shown[s];
  NewInstallUnitRow& unit = NewInstallUnits[r];
  unit.chosen = package;
  Copy(unit.flag, "On");
  SetUnitCells(r);
  if (IsDcu(unit)) {
    const int32_t p = PartnerOf(r);
    if (PartnerKnown(p)) {
      NewInstallUnitRow& partner = NewInstallUnits[p];
      if (partner.model_mask & NewInstallPackages[package].model_mask) partner.chosen = package;
      if (partner.chosen >= 0) Copy(partner.flag, "On");
      SetUnitCells(p);
    }
  }
  List_Refresh(1);
  PostInstall(true);
  if (!Locked()) BT_SetInhibit(kBtnInstall, 0);
  RefreshExecute();
  MarkChosen(s);
}

void ToggleInstall() {
  const int32_t r = CurrentUnitRow();
  if (r < 0) return;
  NewInstallUnitRow& unit = NewInstallUnits[r];
  const bool on = unit.flag[0] != 'O';
  Copy(unit.flag, on ? "On" : "");
  PostInstall(on);
  SetUnitCells(r);
  if (IsDcu(unit)) {
    const int32_t p = PartnerOf(r);
    if (PartnerKnown(p) && NewInstallUnits[p].chosen >= 0) {
      Copy(NewInstallUnits[p].flag, unit.flag);
      SetUnitCells(p);
    }
  }
  List_Refresh(1);
  RefreshExecute();
}

int32_t OnExecuteConfirmed(intptr_t) {
  RefreshExecute();
  PostInstall(false);
  List_Refresh(1);
  return 0;  // the installation itself is not run from this panel
}

void AskExecute() {
  bool any = false;
  for (int32_t i = 0; i < NewInstallUnitCount; ++i) any = any || Same(NewInstallUnits[i].flag, "On");
  if (!any) return;
  Box_Open(BOX_QUESTION, "Install", kAlertIcon,
           BoxArg("This operation will cause the software to\nbe installed.\n\nContinue?"), BoxArg(OnExecuteConfirmed),
           0);
}

void StopSearch() {
  g_page.counter = 0;
  g_page.search = 0;
}

void OnFindDone() {
  if (g_page.pane && !build::FourMe) SetPopupProgress(g_page.pane, 100, nullptr);
  NewInstall_BuildUnitList();
  NewInstall_SortPackages();
  if (g_page.pane) ClosePopup(g_page.pane);
  g_page.pane = 0;
  StopSearch();
  if (NewInstallPackageCount == 0) {
    Box_Open(BOX_MESSAGE, "Install", kAlertIcon,
             BoxArg("Not Found.\n\nThe software package does not exist\non the removable disk."), 0, 0);
    BT_SetInhibit(kBtnSet, 1);
    BT_SetInhibit(kBtnInstall, 1);
  } else {
    NewInstall_SelectDefaultPackage(0);
    SetUnitCells(0);
    NewInstall_RefreshPackageList();
  }
}

void OnCancel() {
  if (g_page.search) File_DropJob(g_page.search);
  StopSearch();
  g_page.pane = 0;
  Box_Open(BOX_MESSAGE, "Install Cancel", kAlertIcon, BoxArg("USB might not be able to be used until \nreactivating."),
           0, 0);
  RequestedPageId = kUnitConfigPage;
}

void DrawContinuousLoad() {
  Fill_Rect(400, 450, 590, 510, 0x100E18);
  Draw_Text(412, 460, "))) Continuous (((", 9, 0xFF0000);
  char done[24];
  std::snprintf(done, sizeof done, "Done = %d", g_page.loads_done);
  Draw_Text(490, 490, done, 5, 0xFF0000);
}

void OnTick(intptr_t ms) {
  if (GL_ContinuousLoad == 0) return;
  DrawContinuousLoad();
  if (g_page.load_countdown <= 0) return;
  g_page.load_countdown -= static_cast<int32_t>(ms);
  if (g_page.load_countdown > 0) return;
  for (int32_t i = 0; i < NewInstallUnitCount; ++i)
    if (Same(NewInstallUnits[i].flag, "OK")) Copy(NewInstallUnits[i].flag, "On");
  Page_Redraw();
  OnExecuteConfirmed(0);
}

}  // namespace

uint32_t NewInstall_VersionCode(const char* version, const char* title) {
  const char* p = version ? version : "";
  if (*p == 'V') ++p;
  uint32_t n = 0;
  uint32_t code = ReadNumber(&p, &n) ? n << 24 : 0xFF000000u;
  if (*p == '.') ++p;
  code += ReadNumber(&p, &n) ? n << 16 : 0xFF0000u;
  if (*p == '\0') {
    code += 0xFF00u + 0xFFu;
  } else {
    bool underscore = false;
    for (; *p && !IsDigit(*p); ++p)
      if (*p == '_') underscore = true;
    if (!underscore) code += ReadNumber(&p, &n) ? n << 8 : 0xFE00u;
    else code += 0xFE00u;
    if (*p == '\0') {
      code += 0xFFu;
    } else {
      while (*p && !IsDigit(*p)) ++p;
      code += ReadNumber(&p, &n) ? n * 3u : 0xFCu;
    }
  }
  const char* t = title ? title : "";
  if (Contains(t, "Upgrade") || Contains(t, "UPGRADE") || Contains(t, "upgrade")) return code;
  if (Contains(t, "Full") || Contains(t, "full") || Contains(t, "FULL")) return code - 1u;
  return code - 2u;
}

uint32_t NewInstall_PackageVersionCode(int32_t package) {
  if (package < 0 || package >= NewInstallPackageCount) return 0;
  const NewInstallPackage& p = NewInstallPackages[package];
  return NewInstall_VersionCode(p.version, p.title);
}

int32_t NewInstall_ClassOfTarget(const char* target) {
  if (!target) return INSTALL_TARGET_NONE;
  if (Same(target, "MENU")) return INSTALL_TARGET_MENU;
  if (Same(target, "SWR") || Same(target, "QTR")) return INSTALL_TARGET_SWR;
  if (Same(target, "DME") || Same(target, "RKH")) return INSTALL_TARGET_DME;
  if (Same(target, "PNL") || Same(target, "CTRL")) return INSTALL_TARGET_PANEL;
  if (Same(target, "DCU")) return INSTALL_TARGET_DCU;
  return INSTALL_TARGET_NONE;
}

int32_t NewInstall_TargetClass(int32_t package) {
  if (package < 0 || package >= NewInstallPackageCount) return INSTALL_TARGET_NONE;
  return NewInstall_ClassOfTarget(NewInstallPackages[package].target);
}

uint32_t NewInstall_MatchModel(int32_t target_class, const char* text) {
  if (!text || Same(text, "--") || Same(text, "N/A")) return 0;
  uint32_t mask = 0;
  switch (target_class) {
    case INSTALL_TARGET_MENU: return FirstRule(kMenuRules, text, &mask) ? mask : MenuDefault(text);
    case INSTALL_TARGET_PANEL: return FirstRule(kPanelRules, text, &mask) ? mask : MenuDefault(text);
    case INSTALL_TARGET_DCU: return FirstRule(kDcuRules, text, &mask) ? mask : 1;
    case INSTALL_TARGET_SWR:
      if (FirstRule(kSwitcherRules, text, &mask)) return mask;
      return Contains(text, "JQV") && !Contains(text, "QTR") && !Contains(text, "PLK") ? 0 : 1;
    case INSTALL_TARGET_DME:
      if (FirstRule(kDmeRules, text, &mask)) return mask;
      return (Contains(text, "BNT") || Contains(text, "JQV")) && !Contains(text, "RKH") && !Contains(text, "TQWR") ? 0 : 1;
    default: return 0;
  }
}

void NewInstall_ModelText(const char* after_prefix, char* out, size_t size) {
  if (!out || size == 0) return;
  const char* p = after_prefix ? after_prefix : "";
  size_t o = 0;
  const size_t limit = std::min<size_t>(size - 1, 15);
  while (*p >= 'A' && *p <= 'Z' && o < limit) out[o++] = *p++;
  if (o < limit) out[o++] = '-';
  if (*p == '-') ++p;
  while (*p && *p != ':' && o < limit) out[o++] = *p++;
  out[o] = '\0';
}

int32_t NewInstall_ReadPackage(const char* path) {
  if (NewInstallPackageCount >= NEW_INSTALL_PACKAGES) {
    if (!g_page.dropped_logged) Log(5, kLogCategory, "New Install: more than %d packages, the rest not read", NEW_INSTALL_PACKAGES);
    g_page.dropped_logged = true;
    return -1;
  }
  if (!Install_SearchPathIsAcceptable(path)) {
    Log(5, kLogCategory, "New Install: [%.200s] lies outside the removable disk, not read", path ? path : "");
    return -1;
  }
  std::FILE* file = FileOpen(path, "rt");
  if (!file) return -1;
  NewInstallPackage& p = NewInstallPackages[NewInstallPackageCount];
  p = NewInstallPackage{};
  Copy(p.path, path);
  char* key = nullptr;
  char* value = nullptr;
  int32_t recognised = 0;
  while (recognised < 3 && KeyValue_ReadLine(file, &key, &value)) {
    Log(1, kLogCategory, "%s: [%s] [%s]", path, key ? key : "", value ? value : "");
    if (!key || !value) continue;
    if (Str_CaseCompare(key, "TITLE") == 0) {
      Copy(p.title, value);
    } else if (Str_CaseCompare(key, "VERSION") == 0) {
      if (value[0] == 'V') Copy(p.version, value);
      else std::snprintf(p.version, sizeof p.version, "V%.30s", value);
    } else if (Str_CaseCompare(key, "TARGET") == 0) {
      Copy(p.target, value);
    } else {
      continue;
    }
    ++recognised;
  }
  FileClose(file);
  std::snprintf(p.number, sizeof p.number, "%u", static_cast<unsigned>(NewInstallPackageCount + 1) % 1000u);
  const int32_t row = NewInstallPackageCount++;
  p.code = NewInstall_PackageVersionCode(row);
  p.target_class = NewInstall_TargetClass(row);
  p.model_mask = NewInstall_MatchModel(p.target_class, p.title);
  NewInstallSortIndex[row] = row;
  return 0;
}

int32_t NewInstall_SortPackages() {
  // Signed comparison, never a difference (which overflows for codes far apart).
  std::stable_sort(NewInstallSortIndex, NewInstallSortIndex + NewInstallPackageCount, [](int32_t a, int32_t b) {
    return static_cast<int32_t>(NewInstallPackages[a].code) > static_cast<int32_t>(NewInstallPackages[b].code);
  });
  return 0;
}

int32_t NewInstall_SelectDefaultPackage(int32_t row) {
  if (row < 0 || row >= NewInstallUnitCount) return 0;
  NewInstallUnitRow& r = NewInstallUnits[row];
  if (r.model_mask < 1) return 0;
  for (int32_t i = 0; i < NewInstallPackageCount; ++i) {
    const NewInstallPackage& p = NewInstallPackages[NewInstallSortIndex[i]];
    if (p.target_class != r.target_class || (p.model_mask & r.model_mask) == 0) continue;
    r.chosen = NewInstallSortIndex[i];
    break;
  }
  SetUnitCells(row);
  return 0;
}

int32_t NewInstall_RefreshPackageList() {
  const int32_t r = CurrentUnitRow();
  if (r < 0) return -1;
  const NewInstallUnitRow& unit = NewInstallUnits[r];
  List_Clear(2);
  g_page.shown_count = 0;
  if (IsDcu(unit) && (Same(unit.model, "N/A") || Same(unit.current, "N/A"))) {
    NB_SetRange(kNoKnob, 1, 0);
    BT_SetInhibit(kBtnSet, 1);
    BT_SetInhibit(kBtnInstall, 1);
    List_Refresh(2);
    return 0;
  }
  int32_t chosen_row = -1;
  for (int32_t i = 0; i < NewInstallPackageCount; ++i) {
    const int32_t n = NewInstallSortIndex[i];
    const NewInstallPackage& p = NewInstallPackages[n];
    if (p.target_class != unit.target_class) continue;
    if (!g_page.display_all && (p.model_mask & unit.model_mask) == 0) continue;
    const int32_t row = g_page.shown_count++;
    g_page.shown[row] = n;
    List_SetCell(2, 0, row, p.number);
    List_SetCell(2, 1, row, p.target);
    List_SetCell(2, 2, row, p.version);
    List_SetCell(2, 3, row, p.title);
    List_SetCell(2, 4, row, "");
    if (n == unit.chosen) chosen_row = row;
  }
  NB_SetRange(kNoKnob, 1, g_page.shown_count);
  if (g_page.shown_count >= 1) {
    List_SetCurrentRow(2, 0);
    NB_SetVar(kNoKnob, 1);
    if (chosen_row >= 0) {
      List_SetCurrentRow(2, chosen_row);
      NB_SetVar(kNoKnob, chosen_row + 1);
      List_SetCell(2, 4, chosen_row, "_ROUNDCHECK");
    }
    if (!Locked()) BT_SetInhibit(kBtnSet, 0);
  } else {
    BT_SetInhibit(kBtnSet, 1);
  }
  PostInstall(Same(unit.flag, "On"));
  BT_SetInhibit(kBtnInstall, unit.chosen < 0 || Locked() ? 1 : 0);
  List_Refresh(2);
  return 0;
}

int32_t NewInstall_BuildUnitList() {
  NewInstallUnitCount = 0;
  NewInstallUnitRow* menu = AddUnit("Menu", INSTALL_TARGET_MENU);
  Copy(menu->model, "BNT-1070");
  menu->model_mask = 1;
  std::snprintf(menu->current, sizeof menu->current, "V%.30s", SYS_DetailInfoFullDisp ? SYS_ProgVersionFull : SYS_ProgVersion);
  if (ActivePnlCount >= 1) {
    const DeviceRecord* p = ActivePnl[0];
    SetFiles(AddUnit(p->name, INSTALL_TARGET_PANEL), p->id, "%s:VERSION.SCU", "%s:SCU_0000.PES", 0);
    SetFiles(AddUnit("DCU1", INSTALL_TARGET_DCU), p->id, "%s:VERSION.DC%d", "%s:DC%d_0000.PES", 1);
    SetFiles(AddUnit("DCU2", INSTALL_TARGET_DCU), p->id, "%s:VERSION.DC%d", "%s:DC%d_0000.PES", 2);
  }
  for (int32_t i = 0; i < ActiveSwrCount; ++i)
    SetFiles(AddUnit(ActiveSwr[i]->name, INSTALL_TARGET_SWR), ActiveSwr[i]->id, "%s:VERSION.DAT", "%s:STATUS.DAT", 0);
  for (int32_t i = 0; i < ActiveDmeCount; ++i)
    SetFiles(AddUnit(ActiveDme[i]->name, INSTALL_TARGET_DME), ActiveDme[i]->id, "%s:VERSION.DAT", "%s:STATUS.DAT", 0);
  List_Clear(1);
  for (int32_t i = 0; i < NewInstallUnitCount; ++i) {
    SetUnitCells(i);
    if (IsDcu(NewInstallUnits[i])) List_SetRowAttr(1, i, 1);
  }
  for (int32_t i = 0; i < NewInstallUnitCount; ++i) {
    NewInstallUnitRow& r = NewInstallUnits[i];
    if (!r.version_file[0]) continue;
    if (!Install_NameIsFileSafe(r.device)) {
      Log(5, kLogCategory, "New Install: unit name [%.15s] names no local file, no copies", r.device);
      continue;
    }
    char destination[FILE_REQUEST_TEXT];
    std::snprintf(destination, sizeof destination, "MYHOST:/var/tmp/version/%s", r.device);
    const int32_t v = File_TransferFile(r.version_file, destination, NewInstall_OnVersionFile, 0);
    std::snprintf(destination, sizeof destination, "MYHOST:/var/tmp/status/%s", r.device);
    const int32_t s = File_TransferFile(r.status_file, destination, NewInstall_OnStatusFile, 0);
    r.version_handle = v > 0 ? v : 0;
    r.status_handle = s > 0 ? s : 0;
  }
  List_SetCurrentRow(1, 0);
  NB_SetRange(kDeviceKnob, 1, NewInstallUnitCount);
  NB_SetVar(kDeviceKnob, 1);
  List_Refresh(1);
  return 0;
}

int32_t SystemNewInstallPage_Init(int32_t on) {
  if (!on) return 0;
  Page_Redraw();
  Blit_SurfaceUpd(384, 276, Graphics_Image(IMG_ueya));
  for (NewInstallUnitRow& r : NewInstallUnits) {
    r.model[0] = r.current[0] = r.install_version[0] = r.flag[0] = r.title[0] = '\0';
    r.chosen = -1;
  }
  g_page.pane = OpenProgressPopup("Install", "Scanning software packages\non the removable disk.\n", 1);
  SetPopupProgress(g_page.pane, 0, nullptr);
  // The time counter shows a file-job search going on; swmenu4 searches at once below and sets its
  // own steps, which the counter's ticks would put back to 0.
  g_page.counter = build::FourMe ? 0 : 1;
  Usb_Auto_Scan();
  NewInstallPackageCount = 0;
  g_page.dropped_logged = false;
  g_page.shown_count = 0;
  if (!build::FourMe) Log(5, kLogCategory, "Execute: find, %s, install.cfg", GL_ImportDataPath);
  g_page.search = 0;
  char directory[FILE_REQUEST_TEXT];
  if (build::FourMe) {
#if SW_ME_COUNT == 4
    InstallCfg_FindOnUsb(g_page.pane);
#endif
  } else if (Install_SearchPathIsAcceptable(GL_ImportDataPath) &&
      std::snprintf(directory, sizeof directory, "MYHOST:%s", GL_ImportDataPath) < static_cast<int>(sizeof directory)) {
    const int32_t job = File_Find(directory, "install.cfg", nullptr, 0);
    g_page.search = job > 0 ? job : 0;
  } else {
    Log(5, kLogCategory, "New Install: [%.200s] is no folder of the removable disk, not searched", GL_ImportDataPath);
  }
  g_page.display_all = false;
  Local_Post("LOCAL@New Install@Display All Software#false");
  BT_SetInhibit(kBtnExecute, 1);
  if (Locked())
    for (int32_t id : {kBtnSet, kBtnDisplayAll, kBtnInstall, kBtnExecute}) BT_SetInhibit(id, 1);
  if (g_page.search == 0) OnFindDone();  // nothing to wait for
  return 0;
}

int32_t SystemNewInstallPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  const char* path = reinterpret_cast<const char*>(a);
  switch (code) {
    case MSG_TICK: OnTick(a); break;
    case MSG_PANETICK:
      if (g_page.counter > 0 && g_page.pane) {
        g_page.counter += static_cast<int32_t>(a > 0 ? a : 0);
        SetPopupProgress(g_page.pane, std::min(g_page.counter / 1000, 99), nullptr);
      }
      break;
    case LMSG_FILESTATUS:
      if (a == FILE_OP_FIND && g_page.search && b == g_page.search && c)
        NewInstall_ReadPackage(reinterpret_cast<const char*>(c));
      break;
    case LMSG_FILEJOBEND:
      if (a == FILE_OP_FIND && g_page.search && b == g_page.search) OnFindDone();
      break;
    case LMSG_PANEQUIT:
      if (a != 0 && a == g_page.pane) OnCancel();
      break;
    case LMSG_BTNSEL:
      if (!path) break;
      if (Same(path, kSetItem)) {
        Set();
      } else if (Same(path, kDisplayAllItem)) {
        g_page.display_all = !g_page.display_all;
        Local_Post(g_page.display_all ? "LOCAL@New Install@Display All Software#true"
                                      : "LOCAL@New Install@Display All Software#false");
        NewInstall_RefreshPackageList();
      } else if (Same(path, kInstallItem)) {
        ToggleInstall();
      } else if (Same(path, kExecuteItem)) {
        AskExecute();
      }
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < NewInstallUnitCount) {
        NB_SetVar(kDeviceKnob, static_cast<double>(b + 1));
        NewInstall_RefreshPackageList();
      } else if (a == 2 && b >= 0 && b < g_page.shown_count) {
        NB_SetVar(kNoKnob, static_cast<double>(b + 1));
      }
      break;
    case LMSG_KNOBVAR:
      if (a == kDeviceKnob && b >= 1 && b <= NewInstallUnitCount) {
        List_SetCurrentRow(1, static_cast<int32_t>(b - 1));
        NewInstall_RefreshPackageList();
      } else if (a == kNoKnob && b >= 1 && b <= g_page.shown_count) {
        List_SetCurrentRow(2, static_cast<int32_t>(b - 1));
      }
      break;
    default: break;
  }
  return 0;
}
