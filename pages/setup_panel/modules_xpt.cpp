// The Xpt Module page: a bank list with the reported modes, and the mode buttons the page makes.
#include "pages/setup_panel/modules_xpt.h"

#include <cstring>

#include "components/button_ops.h"
#include "components/buttons.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/panel_list.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Shows one mode per bank in a six-row list and lets the mode buttons change the mode of the
// selected bank. Entry subscribes the six items, clears the list and makes the button set that
// fits the hardware. Reported values reach OnReport through the page proc, which stores them in
// g_rows and redraws the list. A list selection or a knob turn sets g_current, and OnRowChanged
// then brings the buttons into line with that row. A button press only sends a "put" for the
// current bank; the row text changes when the server reports the value.
#define XPT_MODULE "Engineering Setup@Panel@Config@Program Button@Xpt Module"

namespace {

constexpr int32_t kBanks = 6;
constexpr int32_t kModeSize = 24;  // 23 characters
constexpr const char* kCaption = "PRE MCRO/POST MCRO";
constexpr const char kModePrefix[] = XPT_MODULE "@Macro@";

constexpr ButtonRecord Mode(int32_t id, const char* label, const char* item) {
  return PnlButton(id, BT_SELECT, label, kCaption, item);
}
// BT_HIDDEN and greying go by id, and the ids shift between the two tables: Aux Ctrl/Aux Disply is
// 21 here but 22 in kModesMp2.
const ButtonRecord kModes[] = {
    Mode(17, "Pre Mcro/\nPost Mcro", "LOCAL@Macro#Pre Mcro/Post Mcro"),
    Mode(18, "Dual\nBkgd Bus", "LOCAL@Macro#Dual Bkgd Bus"),
    Mode(19, "Utility/\nShotbox", "LOCAL@Macro#Utility/Shotbox"),
    Mode(20, "Inhibit\nSet", "LOCAL@Macro#Inhibit Set"),
    Mode(21, "Aux Ctrl/\nAux Disply", "LOCAL@Macro#Aux Ctrl/Aux Disply"),
    PNL_BUTTONS_END,
};
// Id 18 is Main/Sub only in kModesMp2; in kModes it is Dual Bkgd Bus, so code that uses this id
// must first check IsMp2Available.
constexpr int32_t kMainSub = 18;
const ButtonRecord kModesMp2[] = {
    Mode(17, "Pre Mcro/\nPost Mcro", "LOCAL@Macro#Pre Mcro/Post Mcro"),
    Mode(kMainSub, "Main/\nSub", "LOCAL@Macro#Main/Sub"),
    Mode(19, "Dual\nBkgd Bus", "LOCAL@Macro#Dual Bkgd Bus"),
    Mode(20, "Utility/\nShotbox", "LOCAL@Macro#Utility/Shotbox"),
    Mode(21, "Inhibit\nSet", "LOCAL@Macro#Inhibit Set"),
    Mode(22, "Aux Ctrl/\nAux Disply", "LOCAL@Macro#Aux Ctrl/Aux Disply"),
    PNL_BUTTONS_END,
};

struct XptModuleRow {
  char no[3];
  char bank[6];
  char mode[kModeSize];
};
constexpr const char* kBankNames[kBanks] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
// Row order, M/E-1 first and P/P last, which differs from the item numbers in the paths.
XptModuleRow g_rows[kBanks];
int32_t g_current = 0;

// The item number of a row: P/P is 0, the M/E banks 1-5.
int32_t ItemOf(int32_t row) { return (row + 1) % kBanks; }

// Sends one line per item, 0 to 5; the word is "add" or "remove", so leaving undoes exactly what
// entry asked for.
void Subscribe(const char* word) {
  for (int32_t n = 0; n < kBanks; ++n) Net_SendCommandF("%s %s%d", word, kModePrefix, n);
}

void OnRowChanged() {
  Local_PostF("LOCAL@Macro#%s", g_rows[g_current].mode);
  // On a locked page the greying set at entry must stay, so Main/Sub is touched only when
  // unlocked.
  if (IsMp2Available() && !EngSetup_PageLocked()) BT_SetInhibit(kMainSub, IsMp2OnMe(ItemOf(g_current)) == 1 ? 0 : 1);
}

void OnReport(const char* path, const char* value) {
  if (std::strncmp(path, kModePrefix, sizeof kModePrefix - 1) != 0) return;
  int32_t n = 0;
  if (!Num_Read("Xpt Module bank", path + sizeof kModePrefix - 1, 0, kBanks - 1, &n)) return;
  // The inverse of ItemOf: item 0 goes to row 5 (P/P), item 1 to row 0, item 5 to row 4.
  const int32_t row = n == 0 ? kBanks - 1 : n - 1;
  SafeStrCopy(g_rows[row].mode, value, kModeSize);
  List_SetCell(1, 2, row, g_rows[row].mode);
  List_Refresh(1);
  // The buttons stand for the selected bank alone, so reports for other banks change only their
  // list rows.
  if (row == g_current) Local_PostF("LOCAL@Macro#%s", value);
}

}  // namespace

const ListRecord XptModuleLists[] = {
    {1, 3, 6, 100, 76, {"No", "Bank", kCaption}, {50, 70, 160}, {1, 1, 999}, 0, 1, 0, 76, 235, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord XptModuleKnobs[] = {
    {1, "Bank", 16, 1, kBanks, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair XptModulePair = {EsPnlConfigPgmBtnXptModule_Proc, EsPnlConfigPgmBtnXptModule_Create};

int32_t EsPnlConfigPgmBtnXptModule_Create(int32_t on) {
  if (!on) {
    g_current = 0;
    Subscribe("remove");
    return 1;
  }
  Subscribe("add");
  for (int32_t r = 0; r < kBanks; ++r) {
    SafeStrCopy(g_rows[r].no, NumString(r + 1), sizeof g_rows[r].no);
    SafeStrCopy(g_rows[r].bank, kBankNames[r], sizeof g_rows[r].bank);
    // Modes from an earlier visit are dropped; each row stays blank until its report arrives.
    g_rows[r].mode[0] = '\0';
    List_SetCell(1, 0, r, g_rows[r].no);
    List_SetCell(1, 1, r, g_rows[r].bank);
    List_SetCell(1, 2, r, g_rows[r].mode);
  }
  List_SetCurrentRow(1, g_current);
  // The knob counts from 1 to 6 and the rows from 0.
  NB_SetVar(1, g_current + 1);
  const bool locked = EngSetup_PageLocked();
  if (!IsMp2Available()) {
    BT_Create(kModes, 0);
    if (locked) SwButtons_Inhibit({17, 18, 19, 20, 21});
    if (!Panel_HasKeyModule43()) BT_SetHidden(21, 1);
  } else {
    BT_Create(kModesMp2, 0);
    if (locked) SwButtons_Inhibit({17, 18, 19, 20, 21, 22});
    // Item 1 is M/E-1, the row that is current on every entry because leaving resets g_current.
    if (IsMp2OnMe(1) != 1) BT_SetInhibit(kMainSub, 1);
    if (!Panel_HasKeyModule43()) BT_SetHidden(22, 1);
  }
  return 0;
}

int32_t EsPnlConfigPgmBtnXptModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: OnReport(sw::Text(a), sw::Text(b)); break;
    case LMSG_LISTSEL:
      if (a != 1) break;
      g_current = PnlList_RowToKnob(1, 1, static_cast<int32_t>(b), static_cast<int32_t>(b) + 1);
      // g_current indexes g_rows, so a result outside 0 to 5 falls back to the first row.
      if (g_current < 0 || g_current >= kBanks) g_current = 0;
      OnRowChanged();
      break;
    case LMSG_KNOBVAR:
      if (a != 1) break;
      List_SetCurrentRow(1, static_cast<int32_t>(b) - 1);
      // The row is read back from the list, so g_current follows what the list accepted.
      g_current = List_GetCurrentRow(1);
      if (g_current < 0 || g_current >= kBanks) g_current = 0;
      OnRowChanged();
      break;
    case LMSG_BTNSEL:
      if (std::strcmp(sw::Text(a), "LOCAL@Macro") != 0 || EngSetup_PageLocked()) break;
      // With row 5 selected, Main/Sub sends "put", the prefix, then "0#Main/Sub".
      Net_SendCommandF("put %s%d#%s", kModePrefix, ItemOf(g_current), sw::Text(b));
      break;
    default: break;
  }
  return 0;
}
