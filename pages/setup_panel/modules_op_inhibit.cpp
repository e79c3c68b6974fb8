// The Operation Inhibit jump page and the M/E Operation Inhibit page: a table of banks and their
// inhibited controls, a toggle per control for the current bank, and the utility-bus rules of the
// M/E split.
#include "pages/setup_panel/modules_op_inhibit.h"

#include <cstring>

#include "components/button_ops.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Shows, per bank, which utility-bus and key controls are inhibited, and lets the current bank's
// controls be toggled. Create subscribes the controls and builds the table; reports then reach
// OnReport, which stores them in g_text and repaints the cell. SetRow ties the list row, the bank
// knob and g_row together and has RowRefresh set the toggles for the new bank. A toggle press
// sends the opposite of the stored state and changes nothing locally, so the display moves when
// the report comes back.
#define PNL_CONFIG "Engineering Setup@Panel@Config"
#define ME_OP_LOCAL(CONTROL) "LOCAL@M/E Operation Inhibit@" CONTROL "#*"

const ButtonRecord OperationInhibitButtons[] = {
    PnlButton(17, BT_JUMP, "M/E\nOperation\nInhibit", nullptr, "#73210018"),
    PnlButton(18, BT_JUMP, "Joystick/\nTrackball\nModule", nullptr, "#73210027"),
    PNL_BUTTONS_END,
};

namespace {

constexpr const char* kCaption = build::FourMe ? "Util Bus/Key Inhibit" : "M/E Operation Inhibit";
constexpr int32_t kUtilButton = 17;
constexpr ButtonRecord Toggle(int32_t slot, int32_t id, const char* label, const char* item) {
  return PnlButtonIn(slot, id, BT_TOGGLE, label, kCaption, item);
}

}  // namespace

const ButtonRecord MeOperationInhibitButtons[] = {
    Toggle(33, kUtilButton, "Util2 Bus", ME_OP_LOCAL("Util2 Bus")),
    Toggle(34, 18, "Key1", ME_OP_LOCAL("Key1")), Toggle(35, 19, "Key2", ME_OP_LOCAL("Key2")),
    Toggle(36, 20, "Key3", ME_OP_LOCAL("Key3")), Toggle(37, 21, "Key4", ME_OP_LOCAL("Key4")),
    Toggle(50, 34, "Key5", ME_OP_LOCAL("Key5")), Toggle(51, 35, "Key6", ME_OP_LOCAL("Key6")),
    Toggle(52, 36, "Key7", ME_OP_LOCAL("Key7")), Toggle(53, 37, "Key8", ME_OP_LOCAL("Key8")),
    PNL_BUTTONS_END,
};
// The upper limit given here is replaced on entry, when Create sets the knob range to the number
// of banks in use.
const KnobRecord MeOperationInhibitKnobs[] = {
    {1, "Bank", 16, 1, build::FourMe ? 3 : 7, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair MeOperationInhibitPair = {EsPnlConfigOpInhibitMeOpInhibit_Proc,
                                             EsPnlConfigOpInhibitMeOpInhibit_Create};

namespace {

constexpr int32_t kControls = 10, kColumns = 10;
// Control indexes follow kControlNames. Keys 1-8 have indexes 1-8 and columns 2-9, so a key's
// column is its index + 1; "Util1 Bus" has index 9 but no column of its own and shares column 1
// with "Util2 Bus".
constexpr int32_t kUtil2 = 0, kUtil1 = 9;
constexpr const char* kControlNames[kControls] = {"Util2 Bus", "Key1", "Key2", "Key3", "Key4",
                                                  "Key5",      "Key6", "Key7", "Key8", "Util1 Bus"};
constexpr int32_t kTextSize = 8;
constexpr const char* kInhibit = "Inhibit";
constexpr const char* kNone = "---";

#if SW_ME_COUNT == 5
constexpr int32_t kMainBanks = 6, kMaxBanks = 12;
// Bank names as they stand in the item paths, main banks before Sub banks so that IsSub can go by
// index. kListNames must keep the same order, as one index serves both.
constexpr const char* kItemNames[kMaxBanks] = {"M/E-1",     "M/E-2",     "M/E-3",     "M/E-4",     "M/E-5",     "P/P",
                                               "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "M/E-4 Sub", "M/E-5 Sub", "P/P Sub"};
constexpr const char* kListNames[kMaxBanks] = {"M/E-1",      "M/E-2",      "M/E-3",      "M/E-4",
                                               "M/E-5",      "P/P",        "M/E-1(Sub)", "M/E-2(Sub)",
                                               "M/E-3(Sub)", "M/E-4(Sub)", "M/E-5(Sub)", "P/P(Sub)"};
constexpr int32_t kSplitModel = 1024;
#else
constexpr int32_t kMainBanks = 3, kMaxBanks = 3;
constexpr const char* kItemNames[kMaxBanks] = {"M/E-1", "M/E-2", "P/P"};
constexpr const char* kListNames[kMaxBanks] = {"M/E-1", "M/E-2", "P/P"};
constexpr int32_t kSplitModel = 2048;
#endif

#define ME_OP_COLUMNS                                                                              \
  {"Bank", "Util2 Bus", "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8"},           \
      {80, 70, 50, 50, 50, 50, 50, 50, 50, 50}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}
const ListRecord kList[] = {
    {1, kColumns, 5, 100, 76, ME_OP_COLUMNS, 0, 1, 0, 76, 207, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ListRecord kListMp2[] = {
    {1, kColumns, 10, 100, 76, ME_OP_COLUMNS, 0, 1, 0, 76, 315, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
#undef ME_OP_COLUMNS

// The M/E split's utility-bus rules: which banks ignore their utility controls, which toggle
// "Util1 Bus" with button 17, and which show it in column 1.
struct SplitRule {
  int32_t mode;
  const char* title;
  // Names as in kItemNames, in this and the next two lists. Unused places are null and Names skips
  // them.
  const char* ignored[2];
  const char* util1_button[4];
  const char* util1_column[2];
};
// In mode 4, M/E-2 is both in ignored and in util1_button: its button reads "Util1 Bus" but is
// inhibited, and its cell shows "---". M/E-1 has a usable Util1 button and shows the Util1 state.
constexpr SplitRule kSplitRules[] = {
    {3, "Util1/2 Bus", {"M/E-2"}, {"M/E-1", "M/E-2"}, {"M/E-1"}},
    {4, "Util1 Bus", {"M/E-2", "M/E-3"}, {"M/E-1", "M/E-2", "M/E-3", "M/E-5"}, {"M/E-1", "M/E-5"}},
};

// A text is empty or "Inhibit", whose seven letters and terminator fill kTextSize exactly.
char g_text[kMaxBanks][kControls][kTextSize];
int32_t g_banks = kMainBanks;
int32_t g_row = 0;

const SplitRule* Split() {
  if (SetupTargetModelType != kSplitModel) return nullptr;
  for (const SplitRule& rule : kSplitRules)
    if (rule.mode == MeSplitMode) return &rule;
  return nullptr;
}
// Whole names are compared, so a rule for "M/E-1" does not take in "M/E-1 Sub".
template <size_t N>
bool Names(const char* const (&names)[N], int32_t bank) {
  for (const char* name : names)
    if (name && std::strcmp(name, kItemNames[bank]) == 0) return true;
  return false;
}
bool IsSub(int32_t bank) { return bank >= kMainBanks; }
bool UtilIgnored(int32_t bank) {
  const SplitRule* rule = Split();
  return IsSub(bank) || (rule && Names(rule->ignored, bank));
}
bool Util1InColumn(int32_t bank) {
  const SplitRule* rule = Split();
  return rule && Names(rule->util1_column, bank);
}

// Column 1 of a bank: "---" where its utility controls are ignored, else its Util2 (or Util1) state.
void ShowUtilCell(int32_t bank) {
  if (UtilIgnored(bank)) List_SetCell(1, 1, bank, kNone);
  else List_SetCell(1, 1, bank, g_text[bank][Util1InColumn(bank) ? kUtil1 : kUtil2]);
}

// The count comes from g_banks, so "remove" names the items that "add" named; Create sets g_banks
// before adding and does not touch it on leaving.
void Subscribe(const char* word) {
  for (int32_t bank = 0; bank < g_banks; ++bank)
    for (const char* control : kControlNames)
      Net_SendCommandF("%s %s@M/E Operation Inhibit@%s@%s", word, PNL_CONFIG, kItemNames[bank], control);
}

int32_t ControlOf(const char* name) {
  for (int32_t c = 0; c < kControls; ++c)
    if (std::strcmp(name, kControlNames[c]) == 0) return c;
  return -1;
}

void RowRefresh() {
  const bool locked = EngSetup_PageLocked();
  // On a locked page Create has inhibited the buttons, and setting the state here would enable
  // this one again.
  if (!locked) BT_SetInhibit(kUtilButton, IsSub(g_row) ? 1 : 0);
  if (const SplitRule* rule = Split()) {
    List_SetColumnTitle(1, 1, rule->title);
    if (Names(rule->util1_button, g_row)) {
      BT_SetLabel(kUtilButton, "Util1 Bus");
      BT_ChangeItem(kUtilButton, 0, ME_OP_LOCAL("Util1 Bus"));
      // Replaces the state set at the top, which looked at Sub banks alone; a main bank that the
      // split ignores must be inhibited too.
      if (!locked) BT_SetInhibit(kUtilButton, Names(rule->ignored, g_row) ? 1 : 0);
    } else {
      BT_SetLabel(kUtilButton, "Util2 Bus");
      BT_ChangeItem(kUtilButton, 0, ME_OP_LOCAL("Util2 Bus"));
    }
  }
  // The toggles follow LOCAL items, so the stored states of the new bank are posted to them;
  // otherwise they would go on showing the previous bank.
  for (int32_t c = 0; c < kControls; ++c)
    Local_PostF("LOCAL@M/E Operation Inhibit@%s#%s", kControlNames[c],
                std::strcmp(g_text[g_row][c], kInhibit) == 0 ? "true" : "false");
}

void OnReport(const char* path, const char* value) {
  // The LOCAL items posted by this page carry the same page name in their path and must not be
  // taken for reports.
  if (!std::strstr(path, "M/E Operation Inhibit") || std::strstr(path, "LOCAL")) return;
  const char* last = std::strrchr(path, '@');
  if (!last || last == path) return;
  const int32_t control = ControlOf(last + 1);
  if (control < 0) return;
  // Finds the "@" before the bank name. For "...@M/E-1@Key3" the control is Key3 (3) and the name
  // between the two signs is "M/E-1", length 5; comparing length as well keeps it apart from
  // "M/E-1 Sub".
  const char* first = last - 1;
  while (first > path && *first != '@') --first;
  if (*first != '@') return;
  const size_t length = static_cast<size_t>(last - first - 1);
  int32_t bank = -1;
  for (int32_t i = 0; i < g_banks; ++i)
    if (std::strlen(kItemNames[i]) == length && std::strncmp(first + 1, kItemNames[i], length) == 0) bank = i;
  if (bank < 0) return;
  const bool util = control == kUtil2 || control == kUtil1;
  // The state is not stored either, so an ignored bank's utility texts stay empty and its toggle
  // stays off.
  if (util && UtilIgnored(bank)) return;
  SafeStrCopy(g_text[bank][control], value[0] == 't' ? kInhibit : "", kTextSize);
  if (bank == g_row) Local_PostF("LOCAL@M/E Operation Inhibit@%s#%s", kControlNames[control], value);
  if (util) ShowUtilCell(bank);
  else List_SetCell(1, control + 1, bank, g_text[bank][control]);
  List_Refresh(1);
}

// The control comes from the end of the button's path, so button 17 acts on Util1 or Util2
// according to the item RowRefresh last gave it.
void OnToggle(const char* path) {
  if (EngSetup_PageLocked()) return;
  const char* last = std::strrchr(path, '@');
  const int32_t control = last ? ControlOf(last + 1) : -1;
  if (control < 0) return;
  const bool inhibited = std::strcmp(g_text[g_row][control], kInhibit) == 0;
  Net_SendCommandF("put %s@M/E Operation Inhibit@%s@%s#%s", PNL_CONFIG, kItemNames[g_row], kControlNames[control],
                   inhibited ? "false" : "true");
}

// A row outside the table, such as -1, leaves the list where it is and takes over the list's own
// current row. Should that be out of range as well, bank 0 becomes current. The knob counts from
// 1.
void SetRow(int32_t row) {
  if (row >= 0 && row < g_banks) List_SetCurrentRow(1, row);
  g_row = List_GetCurrentRow(1);
  if (g_row < 0 || g_row >= g_banks) g_row = 0;
  NB_SetVar(1, g_row + 1);
  RowRefresh();
}

}  // namespace

int32_t EsPnlConfigOpInhibitMeOpInhibit_Create(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  std::memset(g_text, 0, sizeof g_text);
  const bool mp2 = !build::FourMe && IsMp2Available();
  // Must be settled before Subscribe, the knob range and the table loop, which depend on it.
  g_banks = mp2 ? kMaxBanks : kMainBanks;
  List_Create(mp2 ? kListMp2 : kList, 0);
  NB_SetRange(1, 1, g_banks);
  Subscribe("add");
  for (int32_t bank = 0; bank < g_banks; ++bank) {
    List_SetCell(1, 0, bank, kListNames[bank]);
    ShowUtilCell(bank);
    for (int32_t c = 2; c < kColumns; ++c) List_SetCell(1, c, bank, g_text[bank][c - 1]);
  }
  // Has to come before SetRow, whose RowRefresh leaves the inhibit state alone on a locked page.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18, 19, 20, 21, 34, 35, 36, 37});
  // This model value differs from kSplitModel, so RowRefresh finds no split rule and does not
  // overwrite these two texts.
  if (SetupTargetModelType == 256) {
    BT_SetLabel(kUtilButton, "Util Bus");
    List_SetColumnTitle(1, 1, "Util Bus");
  }
  g_row = 0;
  List_SetCurrentRow(1, 0);
  SetRow(0);
  return 0;
}

int32_t EsPnlConfigOpInhibitMeOpInhibit_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: OnReport(sw::Text(a), sw::Text(b)); break;
    case LMSG_BTNSEL: OnToggle(sw::Text(a)); break;
    case LMSG_LISTSEL:
      if (a == 1) SetRow(-1);
      break;
    case LMSG_KNOBVAR:
      // The knob gives the bank from 1: 3 selects row 2. A value out of range becomes -1, which
      // puts the knob back on the list's row.
      if (a == 1) SetRow(b >= 1 && b <= g_banks ? static_cast<int32_t>(b) - 1 : -1);
      break;
    default: break;
  }
  return 0;
}
