// The Switcher Assign page: the current switcher row's DME units and frame-memory data port, as
// on/off DME1..DME4 toggles for the large switchers or a 1st and a 2nd DME for the others. Nothing
// is sent here.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/list.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/system_config.h"
#include "pages/setup_system/unit_assign.h"

// Edits the switcher rows held in UnitAssign.swr and shows them on the page's buttons. The page
// code routes button, list and knob messages to the SwitcherAssign_ functions, which change the
// current row and then, through AfterEdit, mark the changes and refresh the buttons. A refresh
// compares the row with the server's copy in UnitAssign.swr_reported and delivers a value as
// undecided where the two differ. UnitAssign.large picks the button table at entry, so a change of
// that flag has to rebuild the page. List 2 and knob 1 select the row and are kept in step by
// ChooseRow.
const KnobRecord SwitcherAssignKnobs[] = {
    {1, "Switcher", 16, 1, 1, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair SwitcherAssignPair = {SystemConfigSwitcherAssignPage_Proc, SystemConfigSwitcherAssignPage_Init};

namespace {

// The button of DMEn has id 32 + n; SwitcherAssign_ToggleDme reads the button's state by that sum,
// so ids and labels have to move together. The empty record ends the table.
const ButtonRecord kLargeButtons[] = {
    EngSetup_Button(33, "DME1\n(1st DME)", "DME", BT_TOGGLE, 112, 360, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@DME1#*"),
    EngSetup_Button(34, "DME2\n(2nd DME)", "DME", BT_TOGGLE, 210, 360, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@DME2#*"),
    EngSetup_Button(35, "DME3\n(3rd DME)", "DME", BT_TOGGLE, 308, 360, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@DME3#*"),
    EngSetup_Button(36, "DME4\n(4th DME)", "DME", BT_TOGGLE, 406, 360, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@DME4#*"),
    EngSetup_Button(53, "FM Data\nPort Enbl", nullptr, BT_TOGGLE, 504, 448, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@FM Data Port Enable#*"),
    {},
};

// Ids 33 to 36 choose the 1st DME and 49 to 52 the 2nd; the inhibit lists in RefreshSmall name
// them by these numbers.
const ButtonRecord kSmallButtons[] = {
    EngSetup_Button(33, "DME1", "1st DME", BT_SELECT_CLEAR, 112, 360, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@1st DME#DME1"),
    EngSetup_Button(34, "DME2", "1st DME", BT_SELECT_CLEAR, 210, 360, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@1st DME#DME2"),
    EngSetup_Button(35, "DME3", "1st DME", BT_SELECT_CLEAR, 308, 360, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@1st DME#DME3"),
    EngSetup_Button(36, "DME4", "1st DME", BT_SELECT_CLEAR, 406, 360, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@1st DME#DME4"),
    EngSetup_Button(49, "DME1", "2nd DME", BT_SELECT_CLEAR, 112, 448, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@2nd DME#DME1"),
    EngSetup_Button(50, "DME2", "2nd DME", BT_SELECT_CLEAR, 210, 448, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@2nd DME#DME2"),
    EngSetup_Button(51, "DME3", "2nd DME", BT_SELECT_CLEAR, 308, 448, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@2nd DME#DME3"),
    EngSetup_Button(52, "DME4", "2nd DME", BT_SELECT_CLEAR, 406, 448, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@2nd DME#DME4"),
    EngSetup_Button(53, "FM Data\nPort Enbl", nullptr, BT_TOGGLE, 504, 448, "LOCAL@Engineering Setup@System@System Config@Switcher Assign@FM Data Port Enable#*"),
    {},
};

constexpr const char* kDmeItem = "LOCAL@Engineering Setup@System@System Config@Switcher Assign@DME";  // + "1".."4"
constexpr const char* kFirstDmeItem = "LOCAL@Engineering Setup@System@System Config@Switcher Assign@1st DME";
constexpr const char* kSecondDmeItem = "LOCAL@Engineering Setup@System@System Config@Switcher Assign@2nd DME";
constexpr const char* kFmItem = "LOCAL@Engineering Setup@System@System Config@Switcher Assign@FM Data Port Enable";

constexpr uint32_t kPanelAssignPage = 0x73120001;
constexpr const char* kNone = "--";
constexpr const char* kEnable = "Enable";

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// Null when no valid row is current. The test against UNIT_ASSIGN_SWITCHERS keeps the index inside
// the array whatever the row count says.
UnitSwitcherRow* CurrentSwitcher() {
  const int32_t r = UnitAssign.current_swr;
  return r >= 0 && r < UnitAssign_SwitcherRows() && r < UNIT_ASSIGN_SWITCHERS ? &UnitAssign.swr[r] : nullptr;
}

// The reported row of the current switcher, null when the server does not know it yet.
const UnitSwitcherRow* ReportedOf(const UnitSwitcherRow& row) {
  const int32_t found = UnitAssign_ReportedSwitcher(row.name);
  return found >= 0 ? &UnitAssign.swr_reported[found] : nullptr;
}
// A row the server has not reported counts as different, so its DMEs show as undecided.
bool DmeDiffers(const UnitSwitcherRow& row, const UnitSwitcherRow* reported, int32_t d) {
  return !reported || !Same(row.dme[d], reported->dme[d]);
}

void DeliverDme(int32_t n, bool on, bool undecided) {
  char item[NET_LINE_SIZE];
  std::snprintf(item, sizeof item, "%s%d", kDmeItem, n);
  EngSetup_Deliver(item, on ? "true" : "false", undecided);
}
bool Is(const char* dme, int32_t n) {
  char name[8];
  std::snprintf(name, sizeof name, "DME%d", n);
  return Same(dme, name);
}

void Inhibit(std::initializer_list<int32_t> ids, int32_t on) {
  for (int32_t id : ids) BT_SetInhibit(id, on);
}

// A panel with two switcher rows but no 2nd switcher works on row 0 only.
bool OnlyFirstRow() {
  const UnitPanelRow* p = UnitAssign_CurrentPanel();
  return UnitAssign_SwitcherRows() == 2 && p && Same(p->second, kNone);
}

// On SWR1 the button of DMEn stands for slot n - 1 and lights when that slot holds DMEn itself;
// DME2 in slot 0 lights nothing. On any other switcher DME3 and DME4 stand for slots 0 and 1, so a
// row with DME3 in slot 0 lights button 35.
void RefreshLarge(const UnitSwitcherRow& r, const UnitSwitcherRow* reported) {
  if (Same(r.name, "SWR1")) {
    BT_SetLabel(35, "DME3\n(3rd DME)");
    BT_SetLabel(36, "DME4\n(4th DME)");
    for (int32_t n = 1; n <= UNIT_ASSIGN_DMES; ++n) DeliverDme(n, Is(r.dme[n - 1], n), DmeDiffers(r, reported, n - 1));
  } else {
    BT_SetLabel(35, "DME3\n(1st DME)");
    BT_SetLabel(36, "DME4\n(2nd DME)");
    // DME1 and DME2 have no slot on this switcher; delivering off clears what an SWR1 row left on
    // them.
    DeliverDme(1, false, false);
    DeliverDme(2, false, false);
    DeliverDme(3, Is(r.dme[0], 3), DmeDiffers(r, reported, 0));
    DeliverDme(4, Is(r.dme[1], 4), DmeDiffers(r, reported, 1));
  }
  if (EngSetup_PageLocked()) {
    Inhibit({33, 34, 35, 36}, 1);
  } else if (Same(r.name, "SWR1")) {
    const int32_t third_fourth = Swr_HasFunction31() ? 0 : 1;
    Inhibit({33, 34}, 0);
    Inhibit({35, 36}, third_fourth);
  } else {
    Inhibit({33, 34}, 1);
    Inhibit({35, 36}, 0);
  }
}

void RefreshSmall(const UnitSwitcherRow& r, const UnitSwitcherRow* reported) {
  EngSetup_Deliver(kFirstDmeItem, r.dme[0], DmeDiffers(r, reported, 0));
  EngSetup_Deliver(kSecondDmeItem, r.dme[1], DmeDiffers(r, reported, 1));
  if (EngSetup_PageLocked()) {
    // Each branch from here sets all nine ids, so no inhibit of a formerly shown row survives.
    Inhibit({33, 34, 35, 36, 49, 50, 51, 52, 53}, 1);
  } else if (Swr_HasFourDmeChannels()) {
    Inhibit({33, 34, 35, 36, 49, 50, 51, 52}, 1);
    Inhibit({53}, 0);
  } else if (Same(r.name, "SWR1")) {
    // Without a switcher the first switcher takes DME1 and DME2, the second DME3 and DME4.
    Inhibit({34, 35, 36, 49, 51, 52}, 1);
    // SWR1 keeps DME1 as 1st DME (33) and DME2 as 2nd DME (50); SWR2 below keeps DME3 (35) and
    // DME4 (52).
    Inhibit({33, 50, 53}, 0);
  } else if (Same(r.name, "SWR2")) {
    Inhibit({33, 34, 36, 49, 50, 51}, 1);
    Inhibit({35, 52, 53}, 0);
  } else {
    Inhibit({33, 34, 35, 36, 49, 50, 51, 52, 53}, 0);
  }
}

void AfterEdit() {
  SwitcherAssign_MarkChanges();
  SwitcherAssign_RefreshButtons();
}

// The DME chosen for a slot leaves its old place, which receives the slot's previous DME.
int32_t SetDme(int32_t slot, const char* v) {
  UnitSwitcherRow* r = CurrentSwitcher();
  if (!r || !v) return 1;
  // Choosing the DME the slot already holds empties the slot, so a second press of a button clears
  // the choice.
  if (Same(v, r->dme[slot])) {
    SafeStrCopy(r->dme[slot], kNone, UNIT_ASSIGN_TEXT);
  } else {
    char old[UNIT_ASSIGN_TEXT];
    SafeStrCopy(old, r->dme[slot], sizeof old);
    // With rows {DME1, DME2} and {DME3, DME4}, choosing DME3 for slot 0 of the first row puts DME1
    // into the second row's slot 0 and gives {DME3, DME2} and {DME1, DME4}. No DME ends up in two
    // places; an empty slot hands over --.
    for (int32_t row = 0; row < UnitAssign_SwitcherRows() && row < UNIT_ASSIGN_SWITCHERS; ++row)
      for (int32_t d = 0; d < 2; ++d)
        if (Same(UnitAssign.swr[row].dme[d], v)) SafeStrCopy(UnitAssign.swr[row].dme[d], old, UNIT_ASSIGN_TEXT);
    // Written after the loop: earlier, the loop would find the new name in this slot too and put
    // the old one back.
    SafeStrCopy(r->dme[slot], v, UNIT_ASSIGN_TEXT);
  }
  AfterEdit();
  return 0;
}

// The row becomes current unless the panel works on row 0 only (then row 0 is forced): 0, or 1
// when refused.
int32_t ChooseRow(int32_t row, bool from_knob) {
  if (OnlyFirstRow()) {
    UnitAssign.current_swr = 0;
    List_SetCurrentRow(2, 0);
    NB_SetVar(1, 1);
    return 1;
  }
  if (row < 0 || row >= UnitAssign_SwitcherRows()) return 1;
  UnitAssign.current_swr = row;
  // Only the control that did not make the choice is updated. The knob counts from 1, so row 1
  // sets it to 2.
  if (from_knob) List_SetCurrentRow(2, row);
  SwitcherAssign_RefreshButtons();
  if (!from_knob) NB_SetVar(1, row + 1);
  return 0;
}

void OnButton(const char* path, const char* value) {
  // A toggle path is the prefix, one digit from 1 to UNIT_ASSIGN_DMES and the end of the text:
  // ...@DME3 calls SwitcherAssign_ToggleDme(3). The 1st and 2nd DME items do not start with this
  // prefix, so they fall through to the comparisons below.
  const size_t dme_prefix = std::strlen(kDmeItem);
  if (std::strncmp(path, kDmeItem, dme_prefix) == 0 && path[dme_prefix] >= '1' &&
      path[dme_prefix] <= '0' + UNIT_ASSIGN_DMES && path[dme_prefix + 1] == '\0')
    SwitcherAssign_ToggleDme(path[dme_prefix] - '0');
  else if (Same(path, kFirstDmeItem)) SwitcherAssign_SetFirstDme(value);
  else if (Same(path, kSecondDmeItem)) SwitcherAssign_SetSecondDme(value);
  else if (Same(path, kFmItem)) SwitcherAssign_ToggleFmDataPort();
}

}  // namespace

int32_t SwitcherAssign_RefreshButtons() {
  const UnitSwitcherRow* r = CurrentSwitcher();
  if (!r) return 1;
  const UnitSwitcherRow* reported = ReportedOf(*r);
  if (UnitAssign.large) RefreshLarge(*r, reported);
  else RefreshSmall(*r, reported);
  // When the server has not reported the switcher, the FM setting is compared with the text
  // UnitAssign_FmDataPortText gives for its name.
  const char* fm_reported = reported ? reported->fm : UnitAssign_FmDataPortText(r->name);
  EngSetup_Deliver(kFmItem, Same(r->fm, kEnable) ? "true" : "false", !Same(r->fm, fm_reported));
  return 0;
}

int32_t SwitcherAssign_ToggleDme(int32_t n) {
  UnitSwitcherRow* r = CurrentSwitcher();
  if (!r || n < 1 || n > UNIT_ASSIGN_DMES) return 1;
  char name[8];
  std::snprintf(name, sizeof name, "DME%d", n);
  // The button's shown state decides, not the row's text: lit empties the slot, dark writes the
  // DME's name over whatever the slot held.
  const bool lit = BT_IsOn(32 + n) != 0;
  if (Same(r->name, "SWR1")) {
    SafeStrCopy(r->dme[n - 1], lit ? kNone : name, UNIT_ASSIGN_TEXT);
  } else if (n >= 3) {
    // DME3 and DME4 are the other switcher's 1st and 2nd DME.
    SafeStrCopy(r->dme[n - 3], lit ? kNone : name, UNIT_ASSIGN_TEXT);
  }
  AfterEdit();
  return 0;
}

int32_t SwitcherAssign_SetFirstDme(const char* name) { return SetDme(0, name); }
int32_t SwitcherAssign_SetSecondDme(const char* name) { return SetDme(1, name); }

int32_t SwitcherAssign_ToggleFmDataPort() {
  UnitSwitcherRow* r = CurrentSwitcher();
  if (!r) return 1;
  const char* fm = Same(r->fm, kEnable) ? kNone : kEnable;
  SafeStrCopy(r->fm, fm, UNIT_ASSIGN_TEXT);
  // With a switcher active both switchers share the one setting.
  if (Swr_HasFourDmeChannels() && UnitAssign_SwitcherRows() == 2)
    for (UnitSwitcherRow& row : UnitAssign.swr) SafeStrCopy(row.fm, fm, UNIT_ASSIGN_TEXT);
  AfterEdit();
  return 0;
}

int32_t SwitcherAssign_SelectRow(int32_t row) {
  if (!CurrentSwitcher()) return 1;
  return ChooseRow(row, false);
}

int32_t SwitcherAssign_KnobSelectRow(int32_t value) {
  if (!CurrentSwitcher()) return 1;
  return ChooseRow(value - 1, true);
}

int32_t SystemConfigSwitcherAssignPage_Init(int32_t on) {
  if (!on) return 1;
  SystemConfig_EnterPage(2, false);
  // SystemConfig_EnterPage has to run first: it takes UnitAssign.large, which chooses the table
  // here.
  BT_Create(UnitAssign.large ? kLargeButtons : kSmallButtons, 0);
  UnitAssign_KeepCurrentSwitcher();
  if (OnlyFirstRow()) UnitAssign.current_swr = 0;
  UnitAssign_ShowLists();
  SwitcherAssign_RefreshButtons();
  // The range starts as the single value 1; the page code sets the upper end from swr_count at the
  // next MSG_ITEM.
  NB_SetRange(1, 1, 1);
  NB_SetVar(1, UnitAssign.current_swr + 1);
  UnitAssign.pages_entered = 1;
  return 0;
}

int32_t SystemConfigSwitcherAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // a and b hold text pointers for MSG_ITEM and LMSG_BTNSEL but plain numbers for list and knob
  // messages, so the casts may be used in the first two cases alone.
  const char* text_a = reinterpret_cast<const char*>(a);
  const char* text_b = reinterpret_cast<const char*>(b);
  switch (code) {
    case MSG_ITEM:
      if (UnitAssign_TakeValue(text_a, text_b, false) == UNIT_VALUE_SWITCHER_ASSIGN) SwitcherAssign_RefreshButtons();
      NB_SetRange(1, 1, UnitAssign.swr_count);
      // Asking for the page already shown makes it enter again, which builds the button table for
      // the other kind of switcher.
      if (UnitAssign.large != SystemConfig_IsLargeSwitcher()) RequestedPageId = CurrentPageId;
      break;
    case LMSG_BTNSEL:
      if (text_a) OnButton(text_a, text_b);
      break;
    case LMSG_LISTSEL:
      if (a == 2) SwitcherAssign_SelectRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) SwitcherAssign_KnobSelectRow(static_cast<int32_t>(b));
      break;
    case LMSG_LISTAREASEL:
      if (a == 1) RequestedPageId = kPanelAssignPage;
      break;
    default: break;
  }
  return 0;
}
