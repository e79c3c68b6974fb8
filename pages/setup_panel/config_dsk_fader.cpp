// The DSK fader model and its two pages, DSK Fader Assign and Fader Assign.
#include "pages/setup_panel/config_dsk_fader.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Holds the button assignments, fader assignment and inhibit flag of the DSK fader modules in one
// model, DskFader, and lets two pages edit it through list 1. Server values go through
// OnModelValue to PnlDskFader_OnValue, which updates the model and its cells; the selections of
// the current cell are then posted again. Presses become put commands in PnlDskFader_OnButton, and
// the assignments wait for the server's value, while a pressed Inhibit changes its flag at once.
// The pages share the kept row and column: one works left of the Fader column, the other in it,
// and a touch elsewhere is taken back.
#define PNL_DSK "Engineering Setup@Panel@Config@DSK Fader Assign"

// The kept row -1 is no module, so the first page to open takes the list's own row; column 1 is
// the first key column.
DskFaderModel DskFader = {{}, {}, {}, -1, 1};
int32_t DskFaderInhibitShown = 0;

namespace {

using sw::Equals;

constexpr const char* kBase = PNL_DSK;
constexpr const char* kButtonAssign = "@Button Assign";
// The leading '@' matters: kBase itself ends in "DSK Fader Assign", so a search for "Fader Assign"
// without it would match every path of this model.
constexpr const char* kFaderAssign = "@Fader Assign";
constexpr const char* kInhibitItem = "@DSK Fader Inhibit";
constexpr const char* kBlank = " ";

constexpr const char* kModules[DSK_FADER_MODULES] = {"1st Module", "2nd Module", "3rd Module", "4th Module"};
constexpr const char* kKeys[DSK_FADER_BUTTONS] = {"Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8"};
constexpr const char* kDsks[DSK_FADER_BUTTONS] = {"DSK1", "DSK2", "DSK3", "DSK4", "DSK5", "DSK6", "DSK7", "DSK8"};
constexpr int32_t kBanks = 6;
constexpr const char* kBankNames[kBanks] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
constexpr const char* kBankShort[kBanks] = {"M/E1", "M/E2", "M/E3", "M/E4", "M/E5", "P/P"};

void Copy(char* dst, const char* src) { SafeStrCopy(dst, src, DSK_FADER_TEXT); }

// The first entry of a table that the text contains, -1 for none.
template <size_t N>
int32_t FirstIn(const char* text, const char* const (&table)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (std::strstr(text, table[i])) return static_cast<int32_t>(i);
  return -1;
}
// The key (0..7) a button text names as "KeyN" or "DSKN", -1 for none.
int32_t KeyOfText(const char* text) {
  for (int32_t n = 0; n < DSK_FADER_BUTTONS; ++n)
    if (std::strstr(text, kKeys[n]) || std::strstr(text, kDsks[n])) return n;
  return -1;
}

bool ValidModule(int32_t m) { return m >= 0 && m < DSK_FADER_MODULES; }

// The list's current cell: module and column.
int32_t ListModule() {
  const int32_t m = List_GetCurrentRow(1);
  return ValidModule(m) ? m : 0;
}
int32_t ListColumn() { return List_GetCurrentColumn(1); }
// Records the cell that the touch handlers go back to when a touch is refused, and the row that
// ShowModuleLook works on.
void KeepListCell() {
  DskFader.current_row = ListModule();
  DskFader.current_column = ListColumn();
}

// The Fader cell shows "All" and "Disable" as they stand, else the assignment of the button whose
// number the fader text holds.
void ShowFaderCell(int32_t m) {
  const char* fader = DskFader.fader[m];
  const char* shown = kBlank;
  if (std::strstr(fader, "All") || std::strstr(fader, "Disable")) {
    shown = fader;
  } else {
    // The search runs upwards and stops at the first digit found: "Key3" shows button[m][2].
    // Without a digit from 1 to 8 the cell is blank.
    for (int32_t n = 1; n <= DSK_FADER_BUTTONS; ++n) {
      if (std::strchr(fader, '0' + n)) {
        shown = DskFader.button[m][n - 1];
        break;
      }
    }
  }
  List_SetCell(1, DSK_FADER_COLUMN, m, shown);
  List_Refresh(1);
}

// The look of the current module: greyed while it is inhibited, with the module name drawn grey.
// Buttons that a page lacks are left alone by the button calls.
void ShowModuleLook() {
  const int32_t m = ValidModule(DskFader.current_row) ? DskFader.current_row : 0;
  const int32_t on = DskFader.inhibit[m] ? 1 : 0;
  // The Inhibit button 54 and the jump 37 are not in this list, so an inhibited module can be
  // released again.
  SwButtons_Inhibit({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 49, 50, 51, 52}, on);
  BT_SetState(54, on ? 1 : 2);
  List_SetRowAttr(1, m, on ? 1 : 0);
  DskFaderInhibitShown = on;
  // Has to stay last: the call above with on = 0 releases the buttons, and a locked page greys
  // them again, 37 and 54 included.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 49, 50, 51, 52, 54});
}

void GreyInhibitedRows() {
  // ShowModuleLook draws just the current module's row, so the other inhibited modules are greyed
  // here when a page opens.
  for (int32_t m = 0; m < DSK_FADER_MODULES; ++m)
    if (DskFader.inhibit[m]) List_SetRowAttr(1, m, 1);
}

// Turns a two-part server value into the cell text: "M/E-2,Key3" for "2nd Module" and "Key1" makes
// button[1][0] "M/E2 Key3". The second part is taken as it stands, and a value naming no known
// bank leaves the old text.
int32_t OnButtonAssign(const char* path, const char* value) {
  char buffer[NET_LINE_SIZE];
  char* parts[2] = {};
  if (!listener::SplitExactly(value, buffer, parts, 2)) return -1;
  const int32_t m = FirstIn(path, kModules);
  const int32_t k = FirstIn(path, kKeys);
  const int32_t b = FirstIn(parts[0], kBankNames);
  if (m < 0 || k < 0 || b < 0) return 0;
  std::snprintf(DskFader.button[m][k], DSK_FADER_TEXT, "%s %s", kBankShort[b], parts[1]);
  // Keys 5 to 8 have no column; their texts are kept for the Fader cell, which shows button[m][5]
  // for "Key6".
  if (k < 4) List_SetCell(1, k + 1, m, DskFader.button[m][k]);
  ShowFaderCell(m);
  return 0;
}

int32_t OnFaderAssign(const char* path, const char* value) {
  const int32_t m = FirstIn(path, kModules);
  if (m < 0) return 1;
  Copy(DskFader.fader[m], value);
  ShowFaderCell(m);
  return 0;
}

// The module is the digit that starts the path's last part; only '1' .. '4' name one.
int32_t OnInhibit(const char* path, const char* value) {
  const char* last = std::strrchr(path, '@');
  last = last ? last + 1 : path;
  if (last[0] < '1' || last[0] > '4') return 0;
  const int32_t m = last[0] - '1';
  // A value other than ON or OFF keeps the flag. The row is drawn here because ShowModuleLook
  // below draws the current module, which may be another one.
  if (Equals(value, "ON")) {
    DskFader.inhibit[m] = 1;
    List_SetRowAttr(1, m, 1);
  } else if (Equals(value, "OFF")) {
    DskFader.inhibit[m] = 0;
    List_SetRowAttr(1, m, 0);
  }
  ShowModuleLook();
  return 0;
}

}  // namespace

// ---- The model ------------------------------------------------------------------------------------

int32_t PnlDskFader_InitTable() {
  // The inhibit flags are not reset, so a page can grey its rows from the last known state before
  // new values arrive.
  for (int32_t m = 0; m < DSK_FADER_MODULES; ++m) {
    for (char* text : DskFader.button[m]) Copy(text, kBlank);
    Copy(DskFader.fader[m], kBlank);
    List_SetCell(1, 0, m, kModules[m]);
    for (int32_t k = 0; k < 4; ++k) List_SetCell(1, k + 1, m, DskFader.button[m][k]);
    List_SetCell(1, DSK_FADER_COLUMN, m, kBlank);
  }
  List_Refresh(1);
  return 0;
}

int32_t PnlDskFader_Subscribe(const char* word) {
  // With four modules and eight keys this sends 32 button commands, then 4 fader and 4 inhibit
  // ones. "add" and "remove" walk the same items, so a page that opens and closes leaves none of
  // them subscribed by its own doing.
  for (const char* module : kModules)
    for (const char* key : kKeys) Net_SendCommandF("%s %s%s@%s@%s", word, kBase, kButtonAssign, module, key);
  for (const char* module : kModules) {
    Net_SendCommandF("%s %s%s@%s", word, kBase, kFaderAssign, module);
    Net_SendCommandF("%s %s%s@%s", word, kBase, kInhibitItem, module);
  }
  return 0;
}

int32_t PnlDskFader_ShowCurrentCell() {
  const int32_t c = ListColumn();
  if (c > DSK_FADER_COLUMN) return 1;
  const int32_t m = ListModule();
  const char* text = c >= 1 ? DskFader.button[m][c - 1] : kBlank;
  // The cell text holds the short bank name and the buttons the long one, so the index carries
  // over: "M/E3 DSK2" posts "M/E-3" and "Key2". A blank cell posts "null" for both.
  const int32_t b = FirstIn(text, kBankShort);
  Local_PostF("LOCAL@%s@M/E Select#%s", kBase, b >= 0 ? kBankNames[b] : "null");
  const int32_t k = KeyOfText(text);
  Local_PostF("LOCAL@%s@Key Link Select#%s", kBase, k >= 0 ? kKeys[k] : "null");
  Local_PostF("LOCAL@%s@Fader Assign#%s", kBase, DskFader.fader[m]);
  return 0;
}

int32_t PnlDskFader_OnValue(const char* path, const char* value) {
  if (std::strstr(path, kButtonAssign)) return OnButtonAssign(path, value);
  if (std::strstr(path, kFaderAssign)) return OnFaderAssign(path, value);
  if (std::strstr(path, kInhibitItem)) return OnInhibit(path, value);
  return 1;
}

int32_t PnlDskFader_OnButton(const char* path, const char* value) {
  const int32_t m = ListModule();
  const int32_t c = ListColumn();
  // Guards the c - 1 indexes below: column 0 is the module name and the column after the four keys
  // is the fader.
  const bool button_column = c >= 1 && c <= 4;
  const char* text = button_column ? DskFader.button[m][c - 1] : kBlank;
  // One put carries bank and key together, so the half that was not pressed comes from the cell
  // text. With "M/E2 DSK3" in the cell, pressing "M/E-4" sends "M/E-4,Key3"; from a blank cell it
  // sends "M/E-4," with an empty key.
  if (std::strstr(path, "@M/E Select")) {
    const int32_t b = FirstIn(value, kBankNames);
    if (b < 0 || !button_column) return 0;
    // A DSK key goes out as the key of its number.
    const int32_t k = KeyOfText(text);
    Net_SendCommandF("put %s%s@%s@%s#%s,%s", kBase, kButtonAssign, kModules[m], kKeys[c - 1], kBankNames[b],
                     k >= 0 ? kKeys[k] : "");
  } else if (std::strstr(path, "@Key Link Select")) {
    if (!button_column) return 0;
    const int32_t b = FirstIn(text, kBankShort);
    Net_SendCommandF("put %s%s@%s@%s#%s,%s", kBase, kButtonAssign, kModules[m], kKeys[c - 1],
                     b >= 0 ? kBankNames[b] : "", value);
  } else if (std::strstr(path, kFaderAssign)) {
    Net_SendCommandF("put %s%s@%s#%s", kBase, kFaderAssign, kModules[m], value);
  }
  return 0;
}

// ---- DSK Fader Assign -----------------------------------------------------------------------------

namespace {

#define PNL_DSK_LOCAL(ITEM, VALUE) "LOCAL@" PNL_DSK "@" ITEM "#" VALUE
constexpr const char* kMeCaption = "M/E Select";
constexpr const char* kKeyCaption = "Key Link Select";
constexpr ButtonRecord Select(int32_t id, const char* label, const char* caption, const char* item) {
  return PnlButton(id, BT_SELECT, label, caption, item);
}

void OnDskListTouch() {
  // A touch on the module name, column 0, is accepted too; it posts "null" for bank and key, and
  // PnlDskFader_OnButton then ignores bank and key presses.
  if (ListColumn() < DSK_FADER_COLUMN) {
    PnlDskFader_ShowCurrentCell();
    KeepListCell();
  } else {
    // The Fader column is set on the Fader Assign page: the cell goes back.
    List_SetCurrentRow(1, DskFader.current_row);
    List_SetCurrentColumn(1, DskFader.current_column);
  }
  ShowModuleLook();
}

void OnDskButton(const char* path, const char* value) {
  // The Inhibit path goes through this call without a put, as it holds none of the three item
  // texts.
  if (DskFader.current_column < DSK_FADER_COLUMN) PnlDskFader_OnButton(path, value);
  if (Equals(path, "LOCAL@" PNL_DSK "@Inhibit")) {
    const int32_t m = ListModule();
    // Read before ShowModuleLook sets the button's state from the new flag.
    const bool was_on = BT_IsOn(54);
    DskFader.current_row = m;
    // The flag changes without waiting for the server, so the look below already shows the new
    // state. A lit button sends "OFF".
    DskFader.inhibit[m] = was_on ? 0 : 1;
    Net_SendCommandF("put %s%s@%s#%s", kBase, kInhibitItem, kModules[m], was_on ? "OFF" : "ON");
    ShowModuleLook();
  }
  KeepListCell();
}

void OnModelValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || !std::strstr(path, kBase)) return;
  PnlDskFader_OnValue(path, value);
  PnlDskFader_ShowCurrentCell();
  KeepListCell();
}

}  // namespace

const ButtonRecord DskFaderAssignButtons[] = {
    Select(17, "M/E1", kMeCaption, PNL_DSK_LOCAL("M/E Select", "M/E-1")),
    Select(18, "M/E2", kMeCaption, PNL_DSK_LOCAL("M/E Select", "M/E-2")),
    Select(19, "M/E3", kMeCaption, PNL_DSK_LOCAL("M/E Select", "M/E-3")),
    Select(20, "M/E4", kMeCaption, PNL_DSK_LOCAL("M/E Select", "M/E-4")),
    Select(21, "M/E5", kMeCaption, PNL_DSK_LOCAL("M/E Select", "M/E-5")),
    Select(22, "P/P", kMeCaption, PNL_DSK_LOCAL("M/E Select", "P/P")),
    Select(33, "Key1", kKeyCaption, PNL_DSK_LOCAL("Key Link Select", "Key1")),
    Select(34, "Key2", kKeyCaption, PNL_DSK_LOCAL("Key Link Select", "Key2")),
    Select(35, "Key3", kKeyCaption, PNL_DSK_LOCAL("Key Link Select", "Key3")),
    Select(36, "Key4", kKeyCaption, PNL_DSK_LOCAL("Key Link Select", "Key4")),
    PnlButton(37, BT_JUMP, "Fader\nAssign", nullptr, "#73210030"),
    Select(49, "Key5", kKeyCaption, PNL_DSK_LOCAL("Key Link Select", "Key5")),
    Select(50, "Key6", kKeyCaption, PNL_DSK_LOCAL("Key Link Select", "Key6")),
    Select(51, "Key7", kKeyCaption, PNL_DSK_LOCAL("Key Link Select", "Key7")),
    Select(52, "Key8", kKeyCaption, PNL_DSK_LOCAL("Key Link Select", "Key8")),
    PnlButton(54, BT_TOGGLE, "Inhibit", nullptr, PNL_DSK_LOCAL("Inhibit", "*")),
    PNL_BUTTONS_END,
};
const ListRecord DskFaderAssignLists[] = {
    {1, 6, 4, 100, 76, {"DSK Fader", "Key1 Assign", "Key2 Assign", "Key3 Assign", "Key4 Assign", "Fader"},
     {90, 95, 95, 95, 95, 80}, {1, 999}, 1, 1, 0, 76, 185, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair DskFaderAssignPair = {EsPnlConfigDskFaderAssign_Proc, EsPnlConfigDskFaderAssign_Create};

int32_t EsPnlConfigDskFaderAssign_Create(int32_t on) {
  if (!on) {
    PnlDskFader_Subscribe("remove");
    return 1;
  }
  // Blanking comes before the subscription, so it cannot wipe a value that the subscription
  // brings.
  PnlDskFader_InitTable();
  PnlDskFader_Subscribe("add");
  if (!ValidModule(DskFader.current_row)) DskFader.current_row = ListModule();
  else List_SetCurrentRow(1, DskFader.current_row);
  // The Fader column is current only on the Fader Assign page.
  if (DskFader.current_column < 1 || DskFader.current_column > 4) DskFader.current_column = 1;
  List_SetCurrentColumn(1, DskFader.current_column);
  PnlDskFader_ShowCurrentCell();
  GreyInhibitedRows();
  ShowModuleLook();
  return 0;
}

int32_t EsPnlConfigDskFaderAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnModelValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1) OnDskListTouch();
      break;
    case LMSG_BTNSEL: OnDskButton(sw::Text(a), sw::Text(b)); break;
    default: break;
  }
  return 0;
}

// ---- Fader Assign ---------------------------------------------------------------------------------

namespace {

constexpr const char* kFaderCaption = "Fader Assign";

void OnFaderListTouch() {
  if (ListColumn() == DSK_FADER_COLUMN) {
    PnlDskFader_ShowCurrentCell();
    KeepListCell();
  } else {
    // Only the Fader column can be current here.
    List_SetCurrentRow(1, DskFader.current_row);
    List_SetCurrentColumn(1, DskFader.current_column);
  }
  ShowModuleLook();
}

}  // namespace

// The ids 17 to 22 also stand in ShowModuleLook's list, so these buttons grey with an inhibited
// module. "All" and "Disable" appear in the Fader cell as they are, "Key1" to "Key4" as the
// assignment of that button.
const ButtonRecord FaderAssignButtons[] = {
    Select(17, "All", kFaderCaption, PNL_DSK_LOCAL("Fader Assign", "All")),
    Select(18, "Key1", kFaderCaption, PNL_DSK_LOCAL("Fader Assign", "Key1")),
    Select(19, "Key2", kFaderCaption, PNL_DSK_LOCAL("Fader Assign", "Key2")),
    Select(20, "Key3", kFaderCaption, PNL_DSK_LOCAL("Fader Assign", "Key3")),
    Select(21, "Key4", kFaderCaption, PNL_DSK_LOCAL("Fader Assign", "Key4")),
    Select(22, "Disable", kFaderCaption, PNL_DSK_LOCAL("Fader Assign", "Disable")),
    PNL_BUTTONS_END,
};
#undef PNL_DSK_LOCAL
const PageProcPair FaderAssignPair = {EsPnlConfigFaderAssign_Proc, EsPnlConfigFaderAssign_Create};

int32_t EsPnlConfigFaderAssign_Create(int32_t on) {
  if (!on) {
    PnlDskFader_Subscribe("remove");
    return 1;
  }
  PnlDskFader_InitTable();
  PnlDskFader_Subscribe("add");
  PnlDskFader_ShowCurrentCell();
  if (!ValidModule(DskFader.current_row)) DskFader.current_row = ListModule();
  else List_SetCurrentRow(1, DskFader.current_row);
  // EsPnlConfigDskFaderAssign_Create sets a kept column outside 1 to 4 back to 1, so this one does
  // not carry over to that page.
  DskFader.current_column = DSK_FADER_COLUMN;
  List_SetCurrentColumn(1, DSK_FADER_COLUMN);
  GreyInhibitedRows();
  ShowModuleLook();
  return 0;
}

int32_t EsPnlConfigFaderAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnModelValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1) OnFaderListTouch();
      break;
    case LMSG_BTNSEL:
      // A press is passed on only while the kept column is the Fader one; the list's cell is then
      // recorded whether or not anything was sent.
      if (DskFader.current_column == DSK_FADER_COLUMN) PnlDskFader_OnButton(sw::Text(a), sw::Text(b));
      KeepListCell();
      break;
    default: break;
  }
  return 0;
}
