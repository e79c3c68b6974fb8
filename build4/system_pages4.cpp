// swmenu4's pieces of the Engineering Setup > System pages.
#include "build4/system_pages4.h"

#include <cstdio>
#include <cstring>

#include "build4/unit_config.h"
#include "components/button_ops.h"
#include "components/buttons.h"
#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/startup_commands.h"
#include "core/text.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/install.h"
#include "pages/setup_system/unit_config.h"

const ListRecord PnlUnitConfigLists[] = {
    {1, 2, 1, 100, 76, {"Unit", "HZN Type"}, {100, 120}, {LIST_SEPARATOR_NONE, 0}, 0, 1, 1, 76, 120, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The text after # reaches ChooseType as its value, so it must be a name that HznType_Index knows;
// a press with another name is ignored.
const ButtonRecord PnlUnitConfigButtons[] = {
    EngSetup_GridButton(33, "HZN-3890", "HZN Type", BT_SELECT, "LOCAL@Unit Config@HZN Type#HZN-3890"),
    EngSetup_GridButton(34, "HZN-3840", "HZN Type", BT_SELECT, "LOCAL@Unit Config@HZN Type#HZN-3840"),
    EngSetup_GridButton(35, "HZN-9000", "HZN Type", BT_SELECT, "LOCAL@Unit Config@HZN Type#HZN-9000"),
    EngSetup_GridButton(36, "HZN-9073", "HZN Type", BT_SELECT, "LOCAL@Unit Config@HZN Type#HZN-9073"),
    EngSetup_GridButton(53, "Clear", nullptr, BT_MOMENTARY, "LOCAL@Unit Config@Clear#*"),
    EngSetup_GridButton(54, "Execute", nullptr, BT_MOMENTARY, "LOCAL@Unit Config@Execute#*"),
    {},
};
const PageProcPair PnlUnitConfigPair = {SystemPnlUnitConfigPage_Proc, SystemPnlUnitConfigPage_Init};

namespace {

constexpr const char* kHznTypeItem = "Engineering Setup@Panel@Operation@HZN Type";
constexpr const char* kHznTypeLocal = "LOCAL@Unit Config@HZN Type";
constexpr const char* kFcConfigItem = "Engineering Setup@System@Install@Unit Config@FC Config";
constexpr const char* kFcConfigLocal = "LOCAL@Unit Config@FC Config";
constexpr int32_t kAlertIcon = 1;
constexpr int32_t kBtnClear = 53, kBtnExecute = 54;
// Holds the id of every button in PnlUnitConfigButtons. A button added there needs its id here
// too, or it stays usable while the setup lock holds the page.
constexpr int32_t kLockedButtons[] = {33, 34, 35, 36, kBtnClear, kBtnExecute};
constexpr int32_t kRebootDrainPasses = 50;
constexpr uint32_t kRebootDrainMs = 9;
// Cell attributes: kNormal for the value in force, kChanged for a choice that differs from it and
// has not been executed.
constexpr uint8_t kNormal = 0, kChanged = 3;

struct PnlPage {
  // An index into HznTypeNameTable. ChooseType stores it only after the name lookup succeeded, so
  // it is not negative.
  int32_t pending;  // the chosen panel type, not yet executed
  // Id of the open confirmation pane, 0 while none is awaited.
  int32_t confirm_pane;
  char unit[16];
};
PnlPage g_pnl = {0, 0, ""};

// Index of the FC Config chosen on the form. It counts as pending only while it differs from
// FcConfigWord.
int32_t g_fc_pending = 1;

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Joins item and value as "item#value", for example "LOCAL@Unit Config@HZN Type#HZN-3890"; text
// beyond 95 characters is cut off.
void PostLocal(const char* item, const char* value) {
  char line[96];
  std::snprintf(line, sizeof line, "%s#%s", item, value);
  Local_Post(line);
}

// A choice of a Unit Config form: its list cell (column 1), the LOCAL value and the buttons.
void ShowChoice(const char* local, const char* name, uint8_t attr, bool undecided) {
  List_SetCell(1, 1, 0, name);
  List_SetCellAttr(1, 1, 0, attr);
  List_Refresh(1);
  PostLocal(local, name);
  EngSetup_Deliver(local, name, undecided);
}
void ShowType(int32_t type, uint8_t attr, bool undecided) {
  ShowChoice(kHznTypeLocal, HznTypeNameTable[type], attr, undecided);
}

void GreyClearExecute(bool grey) {
  BT_SetInhibit(kBtnClear, grey ? 1 : 0);
  BT_SetInhibit(kBtnExecute, grey ? 1 : 0);
}

// With type 0 in force, choosing type 2 stores 2, marks the cell changed and releases Clear and
// Execute. Choosing 0 again removes the mark and greys both.
void ChooseType(const char* value) {
  const int32_t type = HznType_Index(value);
  if (type < 0) return;
  g_pnl.pending = type;
  const bool same = type == HznTypeIndex;
  ShowType(type, same ? kNormal : kChanged, !same);
  GreyClearExecute(same);
}

void ClearType() {
  // With nothing pending the form already shows the type in force, so there is nothing to redraw.
  if (g_pnl.pending == HznTypeIndex) return;
  g_pnl.pending = HznTypeIndex;
  ShowType(HznTypeIndex, kNormal, false);
  GreyClearExecute(true);
}

// HznTypeIndex is left alone here; it changes only when the server reports the item to the page's
// Proc.
void ExecuteType() {
  InitPopup_Open(0);
  Net_SendCommandF("put %s#%s", kHznTypeItem, HznTypeNameTable[g_pnl.pending]);
  // The type must go out ahead of the reboot command, so the drain sits between the two puts. In
  // the other order the panel could restart before the new type was sent.
  EngSetup_Drain(kRebootDrainPasses, kRebootDrainMs);
  Net_SendCommand("put File@Download@ControlPanel@Reboot#true");
}

void ShowFc(int32_t value, uint8_t attr, bool undecided) {
  ShowChoice(kFcConfigLocal, FcConfigNameTable[value], attr, undecided);
}

// The switcher rows of the Install/Unit Config page that have a Unit Config form in this build.
bool SwitcherHasUnitConfig(const char* name) {
  if (!Same(name, "SWR1") && !Same(name, "SWR2")) return false;
  int32_t n = -1;
  // The search ends at the first active switcher of that name, because n is then no longer
  // negative.
  for (int32_t i = 0; i < ActiveSwrCount && n < 0; ++i)
    if (ActiveSwr[i] && Same(ActiveSwr[i]->name, name)) n = i;
  return UnitConfig_HasFmAncillary(n) || UnitConfig_HasDmeIfType(n);
}

}  // namespace

int32_t SystemPnlUnitConfigPage_Init(int32_t on) {
  if (!on) return 1;
  // Drops a pane id left from an earlier visit, so that a late quit notice for that pane cannot
  // start an Execute.
  g_pnl.confirm_pane = 0;
  // The pending type starts as the panel's own: the page opens showing that type unmarked, and an
  // Execute at once would otherwise put a choice it does not show (HZN-3890 at program start, or
  // one left from an earlier visit) and restart the panel as that type.
  g_pnl.pending = HznTypeIndex;
  const char* name = UnitConfig_SelectedRow();
  if (name && std::strncmp(name, "PNL", 3) == 0) {
    SafeStrCopy(g_pnl.unit, name, sizeof g_pnl.unit);
    List_SetCell(1, 0, 0, g_pnl.unit);
  }
  ShowType(HznTypeIndex, kNormal, false);
  if (EngSetup_PageLocked())
    for (int32_t id : kLockedButtons) BT_SetInhibit(id, 1);
  return 0;
}

int32_t SystemPnlUnitConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = reinterpret_cast<const char*>(a);
  // A missing value becomes an empty string, so the lookups below always get a string.
  const char* value = b ? reinterpret_cast<const char*>(b) : "";
  switch (code) {
    case MSG_ITEM:
      if (path && Same(path, kHznTypeItem)) {
        const int32_t type = HznType_Index(value);
        // An unknown type name leaves both HznTypeIndex and the display as they were.
        if (type < 0) break;
        HznTypeIndex = type;
        ShowType(type, kNormal, false);
      }
      break;
    case LMSG_BTNSEL:
      if (!path) break;
      if (Same(path, kHznTypeLocal)) ChooseType(value);
      else if (Same(path, "LOCAL@Unit Config@Clear")) ClearType();
      else if (Same(path, "LOCAL@Unit Config@Execute"))
        g_pnl.confirm_pane = OpenConfirmPopup("HZN Type", kAlertIcon, "This operation will cause the system to\nreboot.\n\nContinue?");
      break;
    case LMSG_PANEQUIT:
      // The test for 0 matters: with no pane open confirm_pane is 0, and a notice carrying 0 would
      // otherwise match.
      if (a != 0 && a == g_pnl.confirm_pane) {
        // Cleared before the answer is acted on, so a second notice for the same pane does
        // nothing. Any answer other than 1 keeps the pending type.
        g_pnl.confirm_pane = 0;
        if (b == 1) ExecuteType();
      }
      break;
    default:
      break;
  }
  return 0;
}

// Drops an unsent choice and posts the value already known, then asks the server for the current
// one.
int32_t SystemUnitConfigPage_OpenFcConfig() {
  g_fc_pending = FcConfigWord;
  PostLocal(kFcConfigLocal, FcConfigNameTable[FcConfigWord]);
  Net_SendCommandF("read %s", kFcConfigItem);
  return 0;
}

int32_t SystemUnitConfigPage_ShowFcConfig(const char* value) {
  const int32_t fc = value ? FcConfig_Index(value) : -1;
  // A null or unknown value keeps the last known configuration and any pending choice.
  if (fc < 0) return 0;
  FcConfigWord = fc;
  // The value is shown unmarked, as no choice: Execute then puts the reported FC Config back.
  g_fc_pending = fc;
  ShowFc(fc, kNormal, false);
  return 0;
}

int32_t SystemUnitConfigPage_SelectFcConfig(const char* value) {
  const int32_t fc = value ? FcConfig_Index(value) : -1;
  if (fc < 0) return 0;
  g_fc_pending = fc;
  const bool same = fc == FcConfigWord;
  ShowFc(fc, same ? kNormal : kChanged, !same);
  // Comes after g_fc_pending is stored, so that a refresh asking
  // SystemUnitConfigPage_FcConfigPending gets the new choice.
  UnitConfigDme_RefreshExecute();
  return 0;
}

int32_t SystemUnitConfigPage_ClearFcConfig() {
  g_fc_pending = FcConfigWord;
  ShowFc(FcConfigWord, kNormal, false);
  return 0;
}

// Compares values instead of keeping a flag: with 1 in force, choosing 0 is pending, and choosing
// 1 again is not.
bool SystemUnitConfigPage_FcConfigPending() { return g_fc_pending != FcConfigWord; }

// FcConfigWord is not touched, so a sent choice still counts as pending until
// SystemUnitConfigPage_ShowFcConfig takes the reported value.
int32_t SystemUnitConfigPage_SendFcConfig() {
  Net_SendCommandF("put %s#%s", kFcConfigItem, FcConfigNameTable[g_fc_pending]);
  return 0;
}

int32_t SystemFormatPage_GreyFcRow() {
  // The attribute follows FcConfigWord alone, so this has to be called again after that word
  // changes.
  List_SetRowAttr(2, FcConfigWord == 0 ? 2 : 1, 1);
  return 0;
}

int32_t SystemInstallPage_UpdateUnitButtons() {
  // Without a valid selected row the function returns -1 and leaves buttons 33 and 35 as they
  // were.
  if (InstallSelectedRow < 0 || InstallSelectedRow >= InstallVersionCount) return -1;
  const char* name = Install_SelectedName();
  if (!name) return -1;
  // The model is looked up only for names containing "DME"; button 33 is greyed for model 128 and
  // released for every other row.
  BT_SetInhibit(33, std::strstr(name, "DME") && DmeModel_ByName(name) == 128 ? 1 : 0);
  // Button 35 is released for panel rows and for switcher rows that have a form, and greyed for
  // the rest.
  const bool unit_config = SwitcherHasUnitConfig(name) || std::strncmp(name, "PNL", 3) == 0;
  BT_SetInhibit(35, unit_config ? 0 : 1);
  return 0;
}
