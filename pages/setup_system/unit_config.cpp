// The unit configuration word, its model predicates and the Unit Config forms: the switcher form
// (DME I/F Type, FM Ancillary, 3D Connector Pair, Max Number of DME), the File Auto Convert form of
// the menu and the CCR Config / FM Data form, which the page lookup never shows.
#if SW_ME_COUNT == 4
#include "build4/system_pages4.h"
#endif
#include "pages/setup_system/unit_config.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/startup_commands.h"
#include "core/text.h"
#include "pages/setup_system/eng_setup.h"

namespace {
// Zero record that closes each list table of this file; the button tables close with an empty {}
// instead.
constexpr ListRecord kListEnd = {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0};
// The largest switcher model of this build.
constexpr int32_t kTopModel = build::FourMe ? 2048 : 1024;
}  // namespace

#if SW_ME_COUNT == 4
const ListRecord UnitConfigSwitcherLists[] = {
    {1, 3, 1, 100, 76, {"Unit", "FC Config", "FM Ancillary"}, {100, 120, 120}, {LIST_SEPARATOR_NONE, 0, 0}, 0, 1, 1, 76,
     120, 0},
    kListEnd,
};
const ButtonRecord UnitConfigSwitcherButtons[] = {
    EngSetup_GridButton(33, "8 In", "FC Config", BT_SELECT, "LOCAL@Unit Config@FC Config#8 In"),
    EngSetup_GridButton(34, "4 In 2 Out", "FC Config", BT_SELECT, "LOCAL@Unit Config@FC Config#4 In 2 Out"),
    EngSetup_GridButton(37, "FM\nAncillary", nullptr, BT_TOGGLE, "LOCAL@Unit Config@FM Ancillary#*"),
    EngSetup_GridButton(53, "Clear", nullptr, BT_MOMENTARY, "LOCAL@Unit Config@Clear#*"),
    EngSetup_GridButton(54, "Execute", nullptr, BT_MOMENTARY, "LOCAL@Unit Config@Execute#*"),
    {},
};
#else
const ListRecord UnitConfigSwitcherLists[] = {
    {1, 5, 1, 100, 76, {"Unit", "DME I/F Type", "FM Ancillary", "3D Connector Pair", "Max Number of DME"},
     {100, 120, 120, 130, 129}, {LIST_SEPARATOR_NONE, 0, 0, 0, 0}, 0, 1, 1, 76, 120, 0},
    kListEnd,
};
// The text after # is what ReadChoice reads. DME I/F Type carries a number that is masked with the
// setting's bit, while 3D Connector Pair and Max Number of DME carry 0 or 1, which ReadChoice
// turns into the bit. A value changed here has to keep agreeing with the shifted flag in g_form.
// Buttons with * carry no choice.
const ButtonRecord UnitConfigSwitcherButtons[] = {
    EngSetup_GridButton(33, "3G Mode", "DME I/F Type", BT_SELECT, "LOCAL@Unit Config@DME I/F Type#0"),
    EngSetup_GridButton(34, "Dual Link\nMode", "DME I/F Type", BT_SELECT, "LOCAL@Unit Config@DME I/F Type#8"),
    EngSetup_GridButton(35, "1-2 Mode", "3D Connector Pair", BT_SELECT, "LOCAL@Unit Config@3D Connector Pair#1"),
    EngSetup_GridButton(36, "1-21 Mode", "3D Connector Pair", BT_SELECT, "LOCAL@Unit Config@3D Connector Pair#0"),
    EngSetup_GridButton(37, "FM\nAncillary", nullptr, BT_TOGGLE, "LOCAL@Unit Config@FM Ancillary#*"),
    EngSetup_GridButton(49, "M/E Split", nullptr, BT_JUMP, "#73160011"),
    EngSetup_GridButton(51, "2 units", "Max Number of DME", BT_SELECT, "LOCAL@Unit Config@Max Number of DME#1"),
    EngSetup_GridButton(52, "4 units", "Max Number of DME", BT_SELECT, "LOCAL@Unit Config@Max Number of DME#0"),
    EngSetup_GridButton(53, "Clear", nullptr, BT_MOMENTARY, "LOCAL@Unit Config@Clear#*"),
    EngSetup_GridButton(54, "Execute", nullptr, BT_MOMENTARY, "LOCAL@Unit Config@Execute#*"),
    {},
};
#endif
const PageProcPair UnitConfigSwitcherPair = {SystemUnitConfigDmePage_Proc, SystemUnitConfigDmePage_Init};

const ListRecord UnitConfigFileConvertLists[] = {
    {1, 3, 1, 100, 76, {"Unit", "File Auto Convert", ""}, {100, 150, 349}, {LIST_SEPARATOR_NONE, 0, 0}, 0, 1, 1, 76, 120,
     0},
    kListEnd,
};
const ButtonRecord UnitConfigFileConvertButtons[] = {
    EngSetup_GridButton(33, "File Auto\nConvert", nullptr, BT_TOGGLE, "LOCAL@Unit Config@File Conv#*"),
    {},
};
const PageProcPair UnitConfigFileConvertPair = {SystemUnitConfigFileConvertPage_Proc,
                                                SystemUnitConfigFileConvertPage_Init};

const ListRecord UnitConfigCcrLists[] = {
    {1, 4, 1, 100, 76, {"Unit", "CCR Config", "FM Data", "FM Ancillary"}, {100, 120, 120, 259},
     {LIST_SEPARATOR_NONE, 0, 0, 0}, 0, 1, 1, 76, 120, 0},
    kListEnd,
};
// CCR Config and FM Data values are masked with their bits, unlike the 0/1 values of the shifted
// settings. FM Data (35, 36) is put at once on a press; the other settings wait for Execute.
const ButtonRecord UnitConfigCcrButtons[] = {
    EngSetup_GridButton(33, "Spot CCR", "CCR Config", BT_SELECT, "LOCAL@Unit Config@CCR Config#0"),
    EngSetup_GridButton(34, "Secondary CCR", "CCR Config", BT_SELECT, "LOCAL@Unit Config@CCR Config#1"),
    EngSetup_GridButton(35, "Normal", "FM Data", BT_SELECT, "LOCAL@Unit Config@FM Data#0"),
    EngSetup_GridButton(36, "Reverse", "FM Data", BT_SELECT, "LOCAL@Unit Config@FM Data#2"),
    EngSetup_GridButton(37, "FM\nAncillary", nullptr, BT_TOGGLE, "LOCAL@Unit Config@FM Ancillary#*"),
    EngSetup_GridButton(53, "Clear", nullptr, BT_MOMENTARY, "LOCAL@Unit Config@Clear#*"),
    EngSetup_GridButton(54, "Execute", nullptr, BT_MOMENTARY, "LOCAL@Unit Config@Execute#*"),
    {},
};
const PageProcPair UnitConfigCcrPair = {SystemUnitConfigPage_Proc, SystemUnitConfigPage_Init};

namespace {

// Despite its last part, this item carries the whole word: OnWordValue takes five settings from it
// and OnExecuteConfirmed puts the same five back as one number.
constexpr const char* kWordItem = "Engineering Setup@System@Install@Unit Config@CCR Config";
// FM Data has an item of its own, so its bit is left out wherever the word is read, cleared or
// put.
constexpr const char* kFmDataItem = "Engineering Setup@System@Install@Unit Config@FM Data";
[[maybe_unused]] constexpr const char* kFcConfigItem = "Engineering Setup@System@Install@Unit Config@FC Config";
constexpr const char* kFileConvertItem = "Info@System Setup Data@File Auto Convert";
constexpr const char* kNonVolatileNote = "This change is stored in the non-volatile\nmemory, and it is not saved in the setup file.";
constexpr int32_t kInfoIcon = 0, kAlertIcon = 1;
constexpr int32_t kBtnClear = 53, kBtnExecute = 54, kBtnMeSplit = 49, kBtnFmAncillary = 37;
constexpr int32_t kDrainPasses = 100;
constexpr uint32_t kDrainMs = 9;

// One setting of the word as the forms show it.
struct Setting {
  // Mask of the setting in the word; current and edited hold either this mask or 0, so they can be
  // compared and ORed directly.
  uint32_t bit;
  const char* item;      // its LOCAL item
  bool shifted;          // the buttons' values are 0/1, not the bit itself
  bool toggle;           // "true"/"false" on a toggle button
  uint32_t current;      // as the switcher last reported it (the bit or 0)
  uint32_t edited;       // as the operator chose it
};
// The order must match the initialisers of g_form.s, which is indexed with these values.
enum SettingIndex { S_CCR, S_FM_DATA, S_FM_ANCILLARY, S_DME_IF, S_3D_PAIR, S_MAX_DME, S_COUNT };

struct FormState {
  int32_t n;  // the form's switcher, -1 none
  char unit[16];
  Setting s[S_COUNT];
  // Pane of the open Execute question, 0 when none is open.
  int32_t confirm_pane;
  // The two pending flags mark a choice that differs from the reported value and was neither
  // cleared nor executed. OnWordValue uses them to put the choice back after a report has
  // overwritten it.
  bool pending_dme_if;
  bool pending_fm_ancillary;
  bool ccr_form;  // the CCR Config / FM Data form is on screen
};
FormState g_form = {-1,
                    "",
                    {{UNIT_CONFIG_CCR, "LOCAL@Unit Config@CCR Config", false, false, 0, 0},
                     {UNIT_CONFIG_FM_DATA, "LOCAL@Unit Config@FM Data", false, false, 0, 0},
                     {UNIT_CONFIG_FM_ANCILLARY, "LOCAL@Unit Config@FM Ancillary", false, true, 0, 0},
                     {UNIT_CONFIG_DME_IF, "LOCAL@Unit Config@DME I/F Type", false, false, 0, 0},
                     {UNIT_CONFIG_3D_PAIR, "LOCAL@Unit Config@3D Connector Pair", true, false, 0, 0},
                     {UNIT_CONFIG_MAX_DME, "LOCAL@Unit Config@Max Number of DME", true, false, 0, 0}},
                    0,
                    false,
                    false,
                    false};

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Returns -1 for an index out of range or an empty slot. A result of 0 or more therefore proves
// that ActiveSwr[n] can be read, which UnitConfig_HasFmData relies on.
int32_t ModelOf(int32_t n) { return n >= 0 && n < ActiveSwrCount && ActiveSwr[n] ? ActiveSwr[n]->model_type : -1; }

// The list column of a setting on the form on screen, -1 when the form has none for it.
int32_t ColumnOf(int32_t i) {
  if (g_form.ccr_form) return i == S_CCR ? 1 : i == S_FM_DATA ? 2 : i == S_FM_ANCILLARY ? 3 : -1;
  if (build::FourMe) return i == S_FM_ANCILLARY ? 2 : -1;
  return i == S_DME_IF ? 1 : i == S_FM_ANCILLARY ? 2 : i == S_3D_PAIR ? 3 : i == S_MAX_DME ? 4 : -1;
}

// Whether the form on screen has this setting for its switcher. 3D Connector Pair and Max Number
// of DME count as offered on the switcher form even when their buttons are greyed, so their
// reported values are still shown.
bool Offered(int32_t i) {
  const int32_t n = g_form.n;
  switch (i) {
    case S_CCR: return UnitConfig_HasCcrConfig(n);
    case S_FM_DATA: return UnitConfig_HasFmData(n);
    case S_FM_ANCILLARY: return UnitConfig_HasFmAncillary(n);
    case S_DME_IF: return !build::FourMe && !g_form.ccr_form && UnitConfig_HasDmeIfType(n);
    case S_3D_PAIR:
    case S_MAX_DME: return !build::FourMe && !g_form.ccr_form;
    default: return false;
  }
}

// The value text of a setting's buttons and LOCAL item.
void ValueText(const Setting& s, uint32_t v, char* out, size_t size) {
  // With its bit set, 3D Connector Pair gives "1" whatever the mask is, DME I/F Type gives the
  // mask as a decimal number, and FM Ancillary gives the text of BoolString(1).
  if (s.toggle) SafeStrCopy(out, BoolString(v ? 1 : 0), size);
  else std::snprintf(out, size, "%u", s.shifted ? (v ? 1u : 0u) : v);
}

// Cell, buttons and LOCAL item of a setting: normal (attribute normal_attr) and decided while the
// edited value equals the reported one, else marked changed and undecided.
void ShowSetting(int32_t i, uint8_t normal_attr) {
  Setting& s = g_form.s[i];
  const int32_t column = ColumnOf(i);
  const bool changed = s.edited != s.current;
  if (column >= 0) {
    // The label follows the edited value, so the cell shows the operator's choice before the
    // switcher has it; attribute 3 tells the two apart.
    List_SetCell(1, column, 0, UnitConfig_BitLabel(s.bit, s.edited));
    List_SetCellAttr(1, column, 0, changed ? 3 : normal_attr);
  }
  char value[8];
  ValueText(s, s.edited, value, sizeof value);
  EngSetup_Deliver(s.item, value, changed);
  char line[96];
  std::snprintf(line, sizeof line, "%s#%s", s.item, value);
  Local_Post(line);
}

// Attribute for a value that has just been reported. It is 1 where the operator cannot change the
// setting, under conditions that Clear repeats in order to leave those cells alone.
uint8_t ReportAttr(int32_t i) {
  switch (i) {
    case S_DME_IF: return Swr_HasModel64Dme(g_form.unit) ? 1 : 0;
    case S_3D_PAIR: return ThreeDMode == 1 ? 0 : 1;
    case S_MAX_DME: return Swr_HasFunction31() ? 0 : 1;
    default: return 0;
  }
}

void GreyClearExecute() {
  BT_SetInhibit(kBtnClear, 1);
  BT_SetInhibit(kBtnExecute, 1);
}

// The CCR form compares its two collected settings here, and the switcher form has its own test.
// FM Data takes no part, because it never waits for Execute.
void RefreshExecute() {
  if (g_form.ccr_form) {
    const bool differs = (Offered(S_FM_ANCILLARY) && g_form.s[S_FM_ANCILLARY].edited != g_form.s[S_FM_ANCILLARY].current) ||
                         (Offered(S_CCR) && g_form.s[S_CCR].edited != g_form.s[S_CCR].current);
    const int32_t grey = differs && !EngSetup_PageLocked() ? 0 : 1;
    BT_SetInhibit(kBtnClear, grey);
    BT_SetInhibit(kBtnExecute, grey);
    return;
  }
  UnitConfigDme_RefreshExecute();
}

// An operator's choice of a setting (the buttons' value v).
void Choose(int32_t i, uint32_t v) {
  Setting& s = g_form.s[i];
  // The new value must be stored first: ShowSetting and RefreshExecute both compare it with the
  // reported one.
  s.edited = v;
  ShowSetting(i, 0);
  RefreshExecute();
  // Choosing the reported value again ends the pending state, so a later report is then shown as
  // it comes.
  if (i == S_DME_IF) g_form.pending_dme_if = s.edited != s.current;
  if (i == S_FM_ANCILLARY) g_form.pending_fm_ancillary = s.edited != s.current;
}

// A button value text as the setting's edited value.
bool ReadChoice(const Setting& s, const char* value, uint32_t* out) {
  // On a rejected text the result stays untouched and the caller drops the press. For a shifted
  // setting "1" gives the bit and "0" gives 0; for the others the number is masked, so bits of
  // other settings cannot slip in.
  int64_t d = 0;
  if (!Num_Read("Unit Config choice", value, 0, 255, &d)) return false;
  *out = s.shifted ? (d == 1 ? s.bit : 0) : (static_cast<uint32_t>(d) & s.bit);
  return true;
}

void OnWordValue(const char* text) {
  uint32_t v = 0;
  if (!Num_Read("Unit Config word", text, 0, UINT32_MAX, &v)) return;
  // Saved before the loop, which overwrites every edited value except that of FM Data.
  const uint32_t dme_choice = g_form.s[S_DME_IF].edited;
  const uint32_t fm_choice = g_form.s[S_FM_ANCILLARY].edited;
  for (int32_t i = 0; i < S_COUNT; ++i) {
    Setting& s = g_form.s[i];
    if (i == S_FM_DATA) continue;  // shown from its own item
    // Stored even for settings the form does not offer: Execute ORs the edited values together,
    // and this sends such a bit back as it was reported.
    s.current = s.edited = v & s.bit;
    if (i == S_CCR && !g_form.ccr_form) continue;  // collected, not shown
    if (!Offered(i)) continue;
    ShowSetting(i, ReportAttr(i));
    // The edited values now equal the reported ones, so there is nothing to clear or execute. If a
    // choice is put back below, Choose works out the button state again.
    GreyClearExecute();
  }
  // A choice the operator made before the report stays chosen, where the form offers it.
  if (Swr_HasFunction31()) {
    // With function 31 the FM Ancillary button is greyed, so just the DME I/F choice can survive;
    // without it just FM Ancillary does. Say the bit was reported as 0 and the operator chose it:
    // a second report of 0 resets the edit, then Choose marks it changed again. If the report
    // carries the bit, the two agree and the pending flag drops.
    g_form.pending_fm_ancillary = false;
    if (g_form.pending_dme_if && Offered(S_DME_IF)) Choose(S_DME_IF, dme_choice);
  } else {
    g_form.pending_dme_if = false;
    if (g_form.pending_fm_ancillary && Offered(S_FM_ANCILLARY)) Choose(S_FM_ANCILLARY, fm_choice);
  }
}

// Takes the reported values back into the edited ones. Settings the operator cannot change are
// skipped, since ShowSetting with attribute 0 would wipe out the attribute 1 that ReportAttr gave
// their cells.
void Clear() {
  for (int32_t i = 0; i < S_COUNT; ++i) {
    if (i == S_FM_DATA || !Offered(i)) continue;
    if (i == S_CCR && !g_form.ccr_form) continue;
    if (i == S_DME_IF && Swr_HasModel64Dme(g_form.unit)) continue;
    if (i == S_3D_PAIR && ThreeDMode != 1) continue;
    if (i == S_MAX_DME && !Swr_HasFunction31()) continue;
    g_form.s[i].edited = g_form.s[i].current;
    ShowSetting(i, 0);
  }
#if SW_ME_COUNT == 4
  // The FC Config choice is kept outside g_form, so the loop above does not reach it.
  if (!g_form.ccr_form) SystemUnitConfigPage_ClearFcConfig();
#endif
  GreyClearExecute();
  // Without this the next word report would bring the cleared choice back.
  g_form.pending_dme_if = g_form.pending_fm_ancillary = false;
}

// Sends nothing itself: the puts wait until OnFormMessage sees this pane close with result 1. With
// the pending flags dropped, a report that arrives meanwhile replaces the edited values.
void AskExecute() {
  g_form.confirm_pane =
      OpenConfirmPopup("Unit Config", kAlertIcon, "This operation will cause the system to\nreboot.\n\nContinue?");
  g_form.pending_dme_if = g_form.pending_fm_ancillary = false;
}

void OnExecuteConfirmed() {
  InitPopup_Open(0);
  // Built from the edited values of five settings, changed or not. With CCR reported set and FM
  // Ancillary newly chosen, the word holds both bits, so the unchanged setting keeps its value.
  uint32_t word = 0;
  for (int32_t i = 0; i < S_COUNT; ++i)
    if (i != S_FM_DATA) word |= g_form.s[i].edited;
  // Both switchers take the word of the unit the form shows.
  for (int32_t n = 0; n < ActiveSwrCount && n < 2; ++n)
    Net_SendCommandF("put %d@%s#%u", UnitConfig_Prefix(n), kWordItem, word);
#if SW_ME_COUNT == 4
  if (!g_form.ccr_form) SystemUnitConfigPage_SendFcConfig();
#endif
  EngSetup_Drain(kDrainPasses, kDrainMs);
}

// Presses and the confirm pane of the two switcher forms; true when taken.
bool OnFormMessage(uint32_t code, intptr_t a, intptr_t b) {
  if (code == LMSG_PANEQUIT) {
    // The test for 0 matters because confirm_pane is 0 while no question is open. It is reset
    // before the puts, so one answer is acted on once; any result other than 1 leaves the edits on
    // the form.
    if (a != 0 && a == g_form.confirm_pane) {
      g_form.confirm_pane = 0;
      if (b == 1) OnExecuteConfirmed();
    }
    return true;
  }
  // A locked form takes no press: nothing it collected could be executed.
  if (code != LMSG_BTNSEL || !a || EngSetup_PageLocked()) return false;
  const char* path = reinterpret_cast<const char*>(a);
  const char* value = b ? reinterpret_cast<const char*>(b) : "";
  if (Same(path, "LOCAL@Unit Config@Clear")) {
    Clear();
  } else if (Same(path, "LOCAL@Unit Config@Execute")) {
    AskExecute();
  } else if (Same(path, g_form.s[S_FM_ANCILLARY].item)) {
    // The toggle's message carries no choice, so the new value comes from the button's state: on
    // gives 0, off gives the bit.
    Choose(S_FM_ANCILLARY, BT_IsOn(kBtnFmAncillary) ? 0 : UNIT_CONFIG_FM_ANCILLARY);
  } else {
    // FM Ancillary was handled above, and FM Data is taken by SystemUnitConfigPage_Proc before it
    // gets here.
    for (int32_t i : {S_CCR, S_DME_IF, S_3D_PAIR, S_MAX_DME}) {
      if (!Same(path, g_form.s[i].item)) continue;
      // Refuses a DME I/F choice for a model without that setting, so its bit cannot be edited
      // into the word.
      if (i == S_DME_IF && g_form.n >= 0 && g_form.n <= 1 && !UnitConfig_HasDmeIfType(g_form.n)) break;
      uint32_t v = 0;
      if (ReadChoice(g_form.s[i], value, &v)) Choose(i, v);
      break;
    }
  }
  return true;
}

// What both switcher forms do first on entry: the unit, the lock, the subscription; false when the
// selected row names no active switcher.
bool EnterForm(const int32_t* locked_buttons, size_t count) {
  const char* name = UnitConfig_SelectedRow();
  // A choice not executed stays with its switcher: the form of another one starts without it.
  if (!Same(name, g_form.unit)) g_form.pending_dme_if = g_form.pending_fm_ancillary = false;
  // Reset only after the comparison above, which needs the previous unit name. If no active
  // switcher matches, n stays -1 and messages for the word are ignored.
  g_form.n = -1;
  g_form.unit[0] = '\0';
  g_form.confirm_pane = 0;
  if (Same(name, "SWR1") || Same(name, "SWR2")) {
    SafeStrCopy(g_form.unit, name, sizeof g_form.unit);
    List_SetCell(1, 0, 0, g_form.unit);
    for (int32_t i = 0; i < ActiveSwrCount; ++i)
      if (ActiveSwr[i] && Same(ActiveSwr[i]->name, name)) g_form.n = i;
  }
  // Runs before the early return, so a locked page is greyed even when no switcher was found.
  if (EngSetup_PageLocked())
    for (size_t i = 0; i < count; ++i) BT_SetInhibit(locked_buttons[i], 1);
  if (g_form.n < 0) return false;
  Net_SendCommandF("add %d@%s", UnitConfig_Prefix(g_form.n), kWordItem);
  return true;
}

// "<prefix>@<item>" of the form's switcher.
bool IsFormItem(const char* path, const char* item) {
  const int32_t prefix = UnitConfig_Prefix(g_form.n);
  if (!path || prefix == 0) return false;
  char want[96];
  std::snprintf(want, sizeof want, "%d@%s", prefix, item);
  return Same(path, want);
}

void EmptyColumn(int32_t column) {
  List_SetColumnTitle(1, column, "");
  List_SetCell(1, column, 0, "");
}

// ---- File Auto Convert ----

bool VersionAllowsFileConvert(const char* v) {
  static const char* const kFour[] = {"5.42", "5.43", "5.44", "5.45", "5.46", "5.47", "5.48", "5.49"};
  static const char* const kThree[] = {"5.5", "5.6", "5.7", "5.8", "5.9"};
  for (const char* p : kFour)
    if (std::strncmp(v, p, 4) == 0) return true;
  for (const char* p : kThree)
    if (std::strncmp(v, p, 3) == 0) return true;
  return false;
}

void UnitConfigFileConv_Refresh() {
  bool found = false;
  // One active switcher of model type 0, 1 or 2 with an accepted version is enough to enable the
  // button; other models are passed over.
  for (int32_t i = 0; i < ActiveSwrCount && !found; ++i) {
    const DeviceRecord* r = ActiveSwr[i];
    if (!r || (r->model_type != 0 && r->model_type != 1 && r->model_type != 2)) continue;
    found = VersionAllowsFileConvert(r->version);
  }
  BT_SetInhibit(33, found ? 0 : 1);
  if (found) {
    Local_Post(FileAutoConvert ? "LOCAL@Unit Config@File Conv#true" : "LOCAL@Unit Config@File Conv#false");
    List_SetCell(1, 1, 0, FileAutoConvert ? "On" : "Off");
  } else {
    // Without such a switcher the button shows off and the cell "--", whatever FileAutoConvert
    // holds.
    Local_Post("LOCAL@Unit Config@File Conv#false");
    List_SetCell(1, 1, 0, "--");
  }
  List_Refresh(1);
}

// Puts the opposite of FileAutoConvert but does not write the variable. The page shows the result
// when the item's message leads to UnitConfigFileConv_Refresh.
void UnitConfigFileConv_Toggle() {
  Net_SendCommandF("put %s#%d", kFileConvertItem, FileAutoConvert ? 0 : 1);
  Net_SendCommand("put Engineering Setup@System@Network Config@Define#true");
  Page_Redraw();
  OpenMessagePopup("File Auto Convert", kInfoIcon, kNonVolatileNote);
}

}  // namespace

// Label of one setting, so bit must be a single mask. A set bit is not always the larger choice:
// with UNIT_CONFIG_MAX_DME set the label is "2 units", with it clear "4 units". An unknown bit
// gives an empty text.
const char* UnitConfig_BitLabel(uint32_t bit, uint32_t word) {
  const bool on = (word & bit) != 0;
  switch (bit) {
    case UNIT_CONFIG_CCR: return on ? "Secondary CCR" : "Spot CCR";
    case UNIT_CONFIG_FM_DATA: return on ? "Reverse" : "Normal";
    case UNIT_CONFIG_FM_ANCILLARY: return on ? "On" : "Off";
    case UNIT_CONFIG_DME_IF: return on ? "Dual Link Mode" : "3G Mode";
    case UNIT_CONFIG_3D_PAIR: return on ? "1-2 Mode" : "1-21 Mode";
    case UNIT_CONFIG_MAX_DME: return on ? "2 units" : "4 units";
    default: return "";
  }
}

// Path prefix of a switcher index; 0 means there is none, which IsFormItem tests for.
int32_t UnitConfig_Prefix(int32_t n) { return n == 0 ? 16 : n == 1 ? 32 : 0; }

// kTopModel makes the last exclusion 2048 in the FourMe build and 1024 otherwise; the missing
// switcher's -1 is rejected first.
bool UnitConfig_HasCcrConfig(int32_t n) {
  const int32_t m = ModelOf(n);
  return m >= 0 && m != 64 && m != 128 && m != 256 && m != 512 && m != kTopModel;
}
bool UnitConfig_HasFmData(int32_t n) {
  const int32_t m = ModelOf(n);
  if (m < 0) return false;
  // ThreeDMode 1 offers FM Data for every active switcher. Otherwise both model and format must
  // fit: model 32 has it at FORMAT_1080I but not at FORMAT_1080P.
  if (ThreeDMode == 1) return true;
  const int32_t format = ActiveSwr[n]->format;
  return (m == 16 || m == 32 || m == 64 || m == 128) && (format == FORMAT_1080I || format == FORMAT_1080PSF);
}
bool UnitConfig_HasFmAncillary(int32_t n) {
  const int32_t m = ModelOf(n);
  return m >= 0 && SwrModel_IsNot1248(m);
}
bool UnitConfig_HasDmeIfType(int32_t n) {
  const int32_t m = ModelOf(n);
  return m == 512 || m == kTopModel;
}

// Clear and Execute become usable when at least one collected setting differs from its reported
// value. DME I/F and FM Ancillary count only where the model has them; the four M/E build also
// counts a waiting FC Config choice.
int32_t UnitConfigDme_RefreshExecute() {
  const Setting* s = g_form.s;
  const int32_t n = g_form.n;
  const bool differs = (s[S_DME_IF].edited != s[S_DME_IF].current && UnitConfig_HasDmeIfType(n)) ||
                       (s[S_FM_ANCILLARY].edited != s[S_FM_ANCILLARY].current && UnitConfig_HasFmAncillary(n)) ||
                       s[S_3D_PAIR].edited != s[S_3D_PAIR].current || s[S_MAX_DME].edited != s[S_MAX_DME].current;
#if SW_ME_COUNT == 4
  const bool differs_fc = differs || SystemUnitConfigPage_FcConfigPending();
#else
  const bool differs_fc = differs;
#endif
  // Under the lock a choice kept from an earlier visit does not bring Execute back.
  const int32_t grey = differs_fc && !EngSetup_PageLocked() ? 0 : 1;
  BT_SetInhibit(kBtnClear, grey);
  BT_SetInhibit(kBtnExecute, grey);
  return 0;
}

int32_t SystemUnitConfigDmePage_Init(int32_t on) {
  if (!on) return 0;  // the word stays subscribed
  // Set before anything is shown, since ColumnOf and Offered choose columns and settings by it.
  g_form.ccr_form = false;
  // Max Number of DME (51, 52) is a setting too; the M/E Split page jump stays usable.
  static const int32_t kLocked[] = {33, 34, 35, 36, 37, 51, 52, kBtnClear, kBtnExecute};
  if (!EnterForm(kLocked, sizeof kLocked / sizeof kLocked[0])) return 0;
  const int32_t n = g_form.n;
#if SW_ME_COUNT == 4
  SystemUnitConfigPage_OpenFcConfig();
#endif
  if (!build::FourMe) {
    if (!UnitConfig_HasDmeIfType(n)) {
      EmptyColumn(1);
      BT_SetHidden(33, 1);
      BT_SetHidden(34, 1);
    } else if (!(SwrFormat == FORMAT_1080P && !Swr_HasModel64Dme(g_form.unit))) {
      BT_SetInhibit(33, 1);
      BT_SetInhibit(34, 1);
    }
  }
  if (!UnitConfig_HasFmAncillary(n)) {
    EmptyColumn(2);
    BT_SetHidden(kBtnFmAncillary, 1);
  } else if (Swr_HasFunction31()) {
    BT_SetInhibit(kBtnFmAncillary, 1);  // the column shows the switcher's value
  }
  if (!build::FourMe) {
    // The steps from here on only grey or hide buttons, so what EnterForm greyed under the lock is
    // not undone.
    if (ThreeDMode != 1) {
      BT_SetInhibit(35, 1);
      BT_SetInhibit(36, 1);
    }
    if (!Swr_HasFunction31()) {
      BT_SetInhibit(51, 1);
      BT_SetInhibit(52, 1);
    }
    // The M/E Split jump appears for the top model alone, and is greyed in ThreeDMode 1 and on the
    // form of the second switcher.
    if (SwrModelType != kTopModel) BT_SetHidden(kBtnMeSplit, 1);
    else if (ThreeDMode == 1 || n == 1) BT_SetInhibit(kBtnMeSplit, 1);
  }
  List_Refresh(1);
  return 0;
}

int32_t SystemUnitConfigDmePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM) {
    if (IsFormItem(reinterpret_cast<const char*>(a), kWordItem)) OnWordValue(reinterpret_cast<const char*>(b));
#if SW_ME_COUNT == 4
    else if (a && b && Same(reinterpret_cast<const char*>(a), kFcConfigItem))
      SystemUnitConfigPage_ShowFcConfig(reinterpret_cast<const char*>(b));
#endif
    return 0;
  }
#if SW_ME_COUNT == 4
  // Has to come before OnFormMessage, which knows no FC Config item and would take the press
  // without acting on it.
  if (code == LMSG_BTNSEL && a && Same(reinterpret_cast<const char*>(a), "LOCAL@Unit Config@FC Config")) {
    if (!EngSetup_PageLocked()) SystemUnitConfigPage_SelectFcConfig(b ? reinterpret_cast<const char*>(b) : "");
    return 0;
  }
#endif
  OnFormMessage(code, a, b);
  return 0;
}

int32_t SystemUnitConfigPage_Init(int32_t on) {
  if (!on) return 0;
  g_form.ccr_form = true;
  static const int32_t kLocked[] = {33, 34, 35, 36, 37, kBtnClear, kBtnExecute};
  if (!EnterForm(kLocked, sizeof kLocked / sizeof kLocked[0])) return 0;
  const int32_t n = g_form.n;
  if (!UnitConfig_HasCcrConfig(n)) {
    EmptyColumn(1);
    BT_SetHidden(33, 1);
    BT_SetHidden(34, 1);
  }
  if (UnitConfig_HasFmData(n)) {
    // Asked for with read, while EnterForm uses add for the word. The answer arrives as a MSG_ITEM
    // and is shown by the page procedure.
    Net_SendCommandF("read %d@%s", UnitConfig_Prefix(n), kFmDataItem);
  } else {
    EmptyColumn(2);
    BT_SetHidden(35, 1);
    BT_SetHidden(36, 1);
  }
  if (!UnitConfig_HasFmAncillary(n)) {
    EmptyColumn(3);
    BT_SetHidden(kBtnFmAncillary, 1);
  }
  // With neither collected setting on the form there is nothing to clear or execute; FM Data alone
  // does not need these buttons.
  if (!UnitConfig_HasCcrConfig(n) && !UnitConfig_HasFmAncillary(n)) {
    BT_SetHidden(kBtnClear, 1);
    BT_SetHidden(kBtnExecute, 1);
  }
  List_Refresh(1);
  return 0;
}

int32_t SystemUnitConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = reinterpret_cast<const char*>(a);
  if (code == MSG_ITEM) {
    if (IsFormItem(path, kWordItem)) {
      OnWordValue(reinterpret_cast<const char*>(b));
    } else if (IsFormItem(path, kFmDataItem) && BT_GetInhibit(35) != BT_HIDDEN) {
      uint32_t v = 0;
      if (!Num_Read("Unit Config FM Data", reinterpret_cast<const char*>(b), 0, UINT32_MAX, &v)) return 0;
      Setting& s = g_form.s[S_FM_DATA];
      // Both values are set together, so ShowSetting never marks FM Data as changed.
      s.current = s.edited = v & UNIT_CONFIG_FM_DATA;
      ShowSetting(S_FM_DATA, 0);
    }
    return 0;
  }
  // FM Data is not collected: it is put at once.
  if (code == LMSG_BTNSEL && path && Same(path, g_form.s[S_FM_DATA].item)) {
    uint32_t v = 0;
    // Checked before the popup opens, so a refused press shows no note and sends nothing. The
    // form's own value is not touched here: the cell changes when the item is next reported.
    if (g_form.n < 0 || EngSetup_PageLocked() || !ReadChoice(g_form.s[S_FM_DATA], reinterpret_cast<const char*>(b), &v))
      return 0;
    OpenMessagePopup("FM Data", kInfoIcon, kNonVolatileNote);
    Net_SendCommandF("put %d@%s#%u", UnitConfig_Prefix(g_form.n), kFmDataItem, v);
    return 0;
  }
  OnFormMessage(code, a, b);
  return 0;
}

int32_t SystemUnitConfigFileConvertPage_Init(int32_t on) {
  if (!on) return 0;
  // The row is named "Menu" rather than after a switcher, because the setting's item has no
  // switcher prefix.
  List_SetCell(1, 0, 0, "Menu");
  UnitConfigFileConv_Refresh();
  return 0;
}

int32_t SystemUnitConfigFileConvertPage_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  const char* path = reinterpret_cast<const char*>(a);
  if (!path) return 0;
  // The code is tested before the path is compared, because other messages can carry something
  // else in a, such as a pane. The reported text is not read: the refresh shows FileAutoConvert.
  if (code == MSG_ITEM && Same(path, kFileConvertItem)) UnitConfigFileConv_Refresh();
  else if (code == LMSG_BTNSEL && Same(path, "LOCAL@Unit Config@File Conv")) UnitConfigFileConv_Toggle();
  return 0;
}
