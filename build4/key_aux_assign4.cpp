// Key/AUX/Function Assign: a bank is picked with the Bank Select buttons, a delegation button in
// list 1 and a function in list 2; Set puts the function for the button, Default Recall the fixed
// layout for the whole bank.
#include "build4/key_aux_assign4.h"

#include <cstring>

#include "build4/panel_bank4.h"
#include "build4/unit_config.h"
#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_panel/config.h"
#include "pages/setup_panel/modules_transition.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Holds the functions of one bank's 24 buttons and sends changes to the server. An M/E Assign
// value updates which bank each panel row holds, settles the selected bank and sets g.redraw; the
// next tick draws the bank buttons and subscribes that bank's items, whose values fill list 1
// through OnButtonValue. Lists and knobs keep each other in step and set the two rows that Set
// combines. Set leaves the screen to the server's answer, while Default Recall shows its layout at
// once.
#define KA PNL_KEY_AUX_FUNCTION_ITEM
#define KA_LOCAL "LOCAL@Key Deleg/AUX Assign"

// The order matters: a row is the number minus one, kFirstKey5Row and kLastKey8Row point at KEY5
// to KEY8 by position, and ButtonNumber borrows the first 24 numbers for list 1. The value goes to
// and from the server, the label to the screen.
const KeyAuxFunction KeyAuxFunctions[PNL_KA4_FUNCTIONS] = {
    {"1", "KEY1", "KEY1"},          {"2", "KEY2", "KEY2"},
    {"3", "KEY3", "KEY3"},          {"4", "KEY4", "KEY4"},
    {"5", "KEY5", "KEY5"},          {"6", "KEY6", "KEY6"},
    {"7", "KEY7", "KEY7"},          {"8", "KEY8", "KEY8"},
    {"9", "UTIL1", "UTIL1"},        {"10", "EXT DME", "EXT DME"},
    {"11", "EDPVW", "EDPVW"},       {"12", "AUX1", "AUX1"},
    {"13", "AUX2", "AUX2"},         {"14", "AUX3", "AUX3"},
    {"15", "AUX4", "AUX4"},         {"16", "AUX5", "AUX5"},
    {"17", "AUX6", "AUX6"},         {"18", "AUX7", "AUX7"},
    {"19", "AUX8", "AUX8"},         {"20", "AUX9", "AUX9"},
    {"21", "AUX10", "AUX10"},       {"22", "AUX11", "AUX11"},
    {"23", "AUX12", "AUX12"},       {"24", "AUX13", "AUX13"},
    {"25", "AUX14", "AUX14"},       {"26", "AUX15", "AUX15"},
    {"27", "AUX16", "AUX16"},       {"28", "AUX17", "AUX17"},
    {"29", "AUX18", "AUX18"},       {"30", "AUX19", "AUX19"},
    {"31", "AUX20", "AUX20"},       {"32", "AUX21", "AUX21"},
    {"33", "AUX22", "AUX22"},       {"34", "AUX23", "AUX23"},
    {"35", "AUX24", "AUX24"},       {"36", "FMS1", "FMS1"},
    {"37", "FMS2", "FMS2"},         {"38", "DME1V", "DME1V"},
    {"39", "DME1K", "DME1K"},       {"40", "DME2V", "DME2V"},
    {"41", "DME2K", "DME2K"},       {"42", "DME5V", "DME5V"},
    {"43", "DME5K", "DME5K"},       {"44", "DME6V", "DME6V"},
    {"45", "DME6K", "DME6K"},       {"46", "DME7V", "DME7V"},
    {"47", "DME7K", "DME7K"},       {"48", "DME8V", "DME8V"},
    {"49", "DME8K", "DME8K"},       {"50", "UTIL/SBOX", "UTIL/SBOX"},
    {"51", "XPT HOLD", "XPT HOLD"}, {"52", "KEY", "KEY"},
    {"53", "PRE MCRO", "PRE MCRO"}, {"54", "POST MCRO", "POST MCRO"},
    {"55", "MCRO ATTCH ENBL", "MCRO ATTCH ENBL"}, {"56", "1ST ROW DSPLY", "1ST ROW DSPLY"},
    {"57", "2ND ROW DSPLY", "2ND ROW DSPLY"},     {"58", "SHIFT", "SHIFT"},
    {"59", "INH SET", "INH SET"},   {"60", "NO ASSIGN", "NO ASSIGN"},
};

// One set shared by the banks: after a bank change the new bank's values overwrite it as they
// arrive.
KeyAuxButton KeyAuxButtons[PNL_KA4_BUTTONS];

namespace {

constexpr int32_t kBankX = 120;  // the Bank Select buttons' left edge
constexpr const char* kBankNames[PNL_BANK4_COUNT] = {"M/E1", "M/E2", "P/P"};
// On a single-M/E switcher the second M/E's keys KEY5-KEY8 (list 2 rows 4-7) cannot be assigned.
constexpr int32_t kFirstKey5Row = 4, kLastKey8Row = 7;

// Buttons 1-24 after Default Recall.
constexpr const char* kDefaultLayout[PNL_KA4_BUTTONS] = {
    "KEY1",      "KEY2",      "KEY3",      "KEY4", "NO ASSIGN", "NO ASSIGN", "NO ASSIGN", "NO ASSIGN",
    "UTIL1",     "EXT DME",   "EDPVW",     "AUX1", "AUX2",      "AUX3",      "AUX4",      "AUX5",
    "AUX6",      "AUX7",      "AUX8",      "AUX9", "AUX10",     "FMS1",      "FMS2",      "UTIL/SBOX"};

struct KeyAuxPage {
  int32_t button_row = 0, function_row = 0;  // list 1's and list 2's selected rows, kept between visits
  int32_t rows[PNL_BANK_ROWS] = {PNL_BANK_NONE, PNL_BANK_NONE, PNL_BANK_NONE};  // the panel rows' banks
  // Set by a bank press or an M/E Assign value and used up by OnTick, so several changes between
  // two ticks cost one drawing and one round of subscriptions.
  bool redraw = false;
} g;

const char* ButtonNumber(int32_t row) { return KeyAuxFunctions[row].number; }  // "1".."24"

// This page keeps the shared selection in the rows' form (P/P as PNL_BANK_PP).
int32_t SelectedBank() {
  // PanelBankSelected is shared with other pages, which may keep other numbers in it; anything
  // that is no index into kBankNames counts as no bank.
  const int32_t b = PanelBankSelected;
  return b >= 0 && b < PNL_BANK4_COUNT ? b : PNL_BANK_NONE;
}
// Null while no panel row holds a bank: no bank name can be put then, so Set, Default Recall and the
// subscriptions of the tick send nothing rather than a path with a bank nobody has.
const char* SelectedBankName() {
  const int32_t b = SelectedBank();
  return b == PNL_BANK_NONE ? nullptr : kBankNames[b];
}

void ShowButton(int32_t row) {
  List_SetCell(1, 0, row, ButtonNumber(row));
  List_SetCell(1, 1, row, KeyAuxButtons[row].label);
}

// With one M/E, row 5 (KEY6) is refused while row 8 (UTIL1) passes. Init greys the same rows in
// list 2, so both must use the same limits.
bool Key5to8Refused() {
  return Board_MeCount() == 1 && g.function_row >= kFirstKey5Row && g.function_row <= kLastKey8Row;
}

void OnButtonValue(const char* path, const char* value) {
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[8] = {};
  // Seven parts are needed, the last being the button number. The Default item that
  // DefaultRecallYes puts ends in a word instead, so Num_Read turns it away.
  if (Split_Path(copy, parts, 8) != 7) return;
  int32_t n = 0;
  if (!Num_Read("Key Deleg/AUX Assign button", parts[6], 1, PNL_KA4_BUTTONS, &n)) return;
  // The value must match a table entry exactly; an unknown function leaves the button as it was.
  for (const KeyAuxFunction& f : KeyAuxFunctions) {
    if (std::strcmp(value, f.value) != 0) continue;
    KeyAuxButton& button = KeyAuxButtons[n - 1];
    SafeStrCopy(button.label, f.label, sizeof button.label);
    SafeStrCopy(button.value, f.value, sizeof button.value);
    ShowButton(n - 1);
    // Keeps the selection on the chosen button, not on the one whose value has just come in.
    List_SetCurrentRow(1, g.button_row);
    return;
  }
}

void OnValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL")) return;
  static constexpr char kMeAssign[] = "Engineering Setup@Panel@Config@M/E Assign";
  // Compares without the terminating zero, so items below M/E Assign match too.
  if (std::strncmp(path, kMeAssign, sizeof kMeAssign - 1) == 0) {
    PnlTransModule_SetRowMe(path, value);
    PnlConfig_OnConfigValue(path, value);
    // Read after the two calls above have been given the new value, so that the rows reflect it;
    // the bank is then settled from those rows, starting from P/P when none was selected.
    PanelBank_ReadRows(g.rows);
    PanelBankSelected = PanelBank_Settle(g.rows, SelectedBank() == PNL_BANK_NONE ? PNL_BANK_PP : SelectedBank());
    g.redraw = true;
  }
  if (std::strstr(path, KA)) OnButtonValue(path, value);
}

void OnPress(int32_t x, int32_t y) {
  const int32_t b = PnlBank4_At(kBankX, x, y);
  // A press outside the buttons, or on a bank that no panel row holds, changes nothing.
  if (b == PNL_BANK_NONE || !PnlBank4_Held(g.rows, b)) return;
  // The old bank's entries go at once; the list fills again as the values subscribed by the next
  // tick arrive.
  List_Clear(1);
  PanelBankSelected = b;
  g.redraw = true;
}

void OnTick() {
  if (!g.redraw) return;
  g.redraw = false;
  PnlBank4_DrawButtons(kBankX, g.rows, SelectedBank());
  const char* bank = SelectedBankName();
  // Without a bank the buttons are still drawn, but no item is subscribed.
  if (!bank) return;
  for (int32_t n = 1; n <= PNL_KA4_BUTTONS; ++n) Net_SendCommandF("add " KA "@%s@%d", bank, n);
}

// Runs when the question box is answered with yes. The bank is looked up again here, as it may
// have gone since the box was opened.
int32_t DefaultRecallYes(intptr_t) {
  const char* bank = SelectedBankName();
  if (!bank) return 0;
  // Row, list and knob go back to button 1 together, so the three still agree.
  g.button_row = 0;
  List_SetCurrentRow(1, 0);
  NB_SetVar(1, 1);
  Net_SendCommandF("put " KA "@%s@Default#NO ASSIGN", bank);
  // The layout is shown at once, before the server reports the new functions.
  for (int32_t r = 0; r < PNL_KA4_BUTTONS; ++r) {
    // One text serves as both label and value, which holds because the two are equal throughout
    // KeyAuxFunctions; a layout name must be one of those. For example r = 4 gives button 5 NO
    // ASSIGN.
    SafeStrCopy(KeyAuxButtons[r].label, kDefaultLayout[r], sizeof KeyAuxButtons[r].label);
    SafeStrCopy(KeyAuxButtons[r].value, kDefaultLayout[r], sizeof KeyAuxButtons[r].value);
    ShowButton(r);
  }
  List_Refresh(1);
  return 0;
}

void OnButton(const char* path) {
  if (SetupLock_PageLocked() || Key5to8Refused()) return;
  if (std::strncmp(path, "LOCAL@", 6) != 0) return;
  // Rows count from 0 and buttons from 1: button_row 2 with function_row 11 puts "@3#AUX1" for the
  // bank. List 1 changes when the server reports the new value.
  if (std::strstr(path, "@Set")) {
    const char* bank = SelectedBankName();
    if (bank)
      Net_SendCommandF("put " KA "@%s@%d#%s", bank, g.button_row + 1, KeyAuxFunctions[g.function_row].value);
  } else if (std::strstr(path, "@Default Recall")) {
    // Only asks; the recall itself is done by DefaultRecallYes.
    Box_Open(BOX_QUESTION, "Default", 1, BoxArg("Are you sure you want to return the default\nstate?"),
             BoxArg(&DefaultRecallYes), 0);
  }
}

// Brings the knob to the touched row, and OnKnob does the reverse. Knobs count from 1, so row 23
// is knob value 24. Rows out of range are ignored, as they later index the tables.
void OnListSelect(intptr_t list, intptr_t row) {
  if (list == 1 && row >= 0 && row < PNL_KA4_BUTTONS) {
    g.button_row = static_cast<int32_t>(row);
    NB_SetVar(1, g.button_row + 1);
  } else if (list == 2 && row >= 0 && row < PNL_KA4_FUNCTIONS) {
    g.function_row = static_cast<int32_t>(row);
    NB_SetVar(2, g.function_row + 1);
  }
}

void OnKnob(intptr_t knob, intptr_t value) {
  if (knob == 1 && value >= 1 && value <= PNL_KA4_BUTTONS) {
    g.button_row = static_cast<int32_t>(value) - 1;
    List_SetCurrentRow(1, g.button_row);
  } else if (knob == 2 && value >= 1 && value <= PNL_KA4_FUNCTIONS) {
    g.function_row = static_cast<int32_t>(value) - 1;
    List_SetCurrentRow(2, g.function_row);
  }
}

}  // namespace

const ListRecord PanelKeyAuxFunctionAssignLists[] = {
    {1, 2, 12, 100, 158, {"Button#", "Bus/Function"}, {60, 150}, {1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0, 160, 448, 0},
    {2, 2, 12, 438, 158, {"No", "Bus/Function"}, {60, 150}, {1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0, 158, 448, 0},
    {},
};
const KnobRecord PanelKeyAuxFunctionAssignKnobs[] = {
    {1, "Button No", 16, 1, PNL_KA4_BUTTONS, "Panel@Common@Knob0", 1},
    {2, "Bus/Func No", 16, 1, PNL_KA4_FUNCTIONS, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Init inhibits these keys by their ids, 52 and 54, while the page is locked, so a changed id has
// to be changed there too.
const ButtonRecord PanelKeyAuxFunctionAssignButtons[] = {
    EngSetup_GridButton(52, "Set", nullptr, BT_MOMENTARY, KA_LOCAL "@Set#*"),
    EngSetup_GridButton(54, "Default\nRecall", nullptr, BT_MOMENTARY, KA_LOCAL "@Default Recall#*"),
    {},
};
const PageProcPair PanelKeyAuxFunctionAssignPair = {PanelKeyAuxFunctionAssignPage_Proc,
                                                    PanelKeyAuxFunctionAssignPage_Init};

int32_t PanelKeyAuxFunctionAssignPage_Init(int32_t on) {
  if (!on) {
    // All banks are removed, not just the selected one, because each bank picked during the visit
    // was subscribed by OnTick and a change of bank removes nothing.
    for (const char* bank : kBankNames)
      for (int32_t n = 1; n <= PNL_KA4_BUTTONS; ++n) Net_SendCommandF("remove " KA "@%s@%d", bank, n);
    PnlConfig_ReadMeAssign("remove");
    return 1;
  }
  PnlConfig_ReadMeAssign("add");
  PnlBank4_DrawFrame(kBankX);
  // Both rows are kept between visits and index the tables directly, so they are checked before
  // use.
  if (g.button_row < 0 || g.button_row >= PNL_KA4_BUTTONS) g.button_row = 0;
  if (g.function_row < 0 || g.function_row >= PNL_KA4_FUNCTIONS) g.function_row = 0;
  List_SetCurrentRow(1, g.button_row);
  NB_SetRange(1, 1, PNL_KA4_BUTTONS);
  NB_SetVar(1, g.button_row + 1);
  for (int32_t r = 0; r < PNL_KA4_FUNCTIONS; ++r) {
    List_SetCell(2, 0, r, KeyAuxFunctions[r].number);
    List_SetCell(2, 1, r, KeyAuxFunctions[r].label);
  }
  List_SetCurrentRow(2, g.function_row);
  NB_SetVar(2, g.function_row + 1);
  // No row holds a bank until the M/E Assign values requested above arrive through OnValue.
  for (int32_t& r : g.rows) r = PNL_BANK_NONE;
  if (Board_MeCount() == 1)
    for (int32_t r = kFirstKey5Row; r <= kLastKey8Row; ++r) List_SetRowAttr(2, r, 1);
  if (SetupLock_PageLocked()) SwButtons_Inhibit({52, 54});
  // An unset bank, or P/P as the Transition Module page keeps it, is P/P here.
  if (PanelBankSelected == PNL_BANK_NONE || PanelBankSelected == PNL_TRANS_MODULE_PP_ROW)
    PanelBankSelected = PNL_BANK_PP;
  PnlBank4_DrawButtons(kBankX, g.rows, SelectedBank());
  // The buttons have just been drawn, so a request left from the last visit is dropped.
  // Subscribing the bank's buttons waits for the first M/E Assign value or bank press, which sets
  // the flag again.
  g.redraw = false;
  return 0;
}

int32_t PanelKeyAuxFunctionAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM:
      // Items without a path are dropped here, since OnValue searches the path without a null
      // check.
      if (a) OnValue(listener::ItemPath(a), listener::ItemValue(b));
      break;
    case LMSG_LISTSEL: OnListSelect(a, b); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    case LMSG_BTNSEL:
      if (a) OnButton(listener::ItemPath(a));
      break;
    default: break;
  }
  return 0;
}
