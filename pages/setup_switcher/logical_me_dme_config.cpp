// The Logical M/E Assign and DME Config pages: their lists and button tables, then the page code
// of each.
#include "pages/setup_switcher/logical_me_dme_config.h"

#include <cstdio>
#include <cstring>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/me_output_table.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/me_split.h"

namespace {

using sw::Equals;
using sw::Text;
// Drives two setup pages. On Logical M/E Assign, entry builds the model's list and buttons, and
// each arriving value rewrites the text buffers the list shows. On DME Config, entry fixes the
// channel count, blanks a grid of banks by channels and subscribes to its items; server values and
// button presses then change one cell and redraw its row, while the channel buttons show the
// selected bank only. Both pages keep their state in file-level structs, and the DME subscriptions
// and searches rely on the channel count set at entry.
constexpr int32_t kSmallModel = 256, kFiveBankModel = 512, kSplitModel = 1024;

// ---- Logical M/E Assign --------------------------------------------------------------------------------

#define SW_LOGICAL_ME "Engineering Setup@Switcher@Config@Logical M/E Assign"
constexpr const char* kLogicalCaption = "Logical M/E to Physical P/P";
constexpr ButtonRecord Case(int32_t id, const char* label, const char* item) {
  return SwButton(id, BT_SELECT, label, kLogicalCaption, item);
}
// The value after each # has to match a word in kCaseNames, because OnLogicalValue looks the
// reported value up there.
#define SW_LOGICAL_ME_CASES                                                                     \
  Case(33, "P/P", SW_LOGICAL_ME "#default"), Case(49, "M/E-1", SW_LOGICAL_ME "#case1"),          \
      Case(50, "M/E-2", SW_LOGICAL_ME "#case2"), Case(51, "M/E-3", SW_LOGICAL_ME "#case3"),      \
      Case(52, "M/E-4", SW_LOGICAL_ME "#case4")
constexpr ButtonRecord kCaseButtons[] = {SW_LOGICAL_ME_CASES, Case(53, "M/E-5", SW_LOGICAL_ME "#case5"),
                                         SW_BUTTONS_END};
// Model 512 has no M/E-5.
constexpr ButtonRecord kCaseButtons512[] = {SW_LOGICAL_ME_CASES, SW_BUTTONS_END};
#undef SW_LOGICAL_ME_CASES

#define SW_LOGICAL_ME_LIST(ROWS) \
  {1, 2, ROWS, 100, 76, {"Physical M/E", "Logical M/E"}, {100, 100}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0}
constexpr ListRecord kLogicalLists[] = {SW_LOGICAL_ME_LIST(6), {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}};
constexpr ListRecord kLogicalLists512[] = {SW_LOGICAL_ME_LIST(5), {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}};
#undef SW_LOGICAL_ME_LIST

constexpr int32_t kCases = 6;
constexpr const char* kCaseNames[kCases] = {"default", "case1", "case2", "case3", "case4", "case5"};
// Row 0 is the P/P bank, row k physical M/E k.
constexpr const char* kPhysicalNames[kCases] = {"P/P", "M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5"};
constexpr size_t kLogicalSize = 10;

struct LogicalState {
  char logical[kCases][kLogicalSize];
  int32_t case_index;  // kept across visits
};
LogicalState g_logical;

// Serves as both the row count and the number of case words accepted, so on model 512 "case5" is
// treated as unknown.
int32_t CaseCount() { return SetupTargetModelType == kFiveBankModel ? 5 : kCases; }

// Turns the reported case into the Logical M/E column by exchanging two names. For "case2", row 0
// shows M/E-2, row 2 shows "-" and the other rows show their own names; for "default", only row 0
// shows "-".
void OnLogicalValue(const char* path, const char* value) {
  if (!Equals(path, SW_LOGICAL_ME)) return;
  int32_t index = -1;
  for (int32_t i = 0; i < CaseCount() && index < 0; ++i)
    if (Equals(value, kCaseNames[i])) index = i;
  // Compared before case_index is overwritten below, otherwise a known case would always give 0.
  // An unknown word counts as default here: with case_index 2 it sets the flag, yet the stored
  // case and the table stay as they were.
  SYS_LogicalMeChanged = (index < 0 ? 0 : index) != g_logical.case_index ? 1 : 0;
  if (index < 0) return;
  g_logical.case_index = index;
  for (int32_t r = 0; r < CaseCount(); ++r) {
    const char* shown = kPhysicalNames[r];
    if (r == 0) shown = index == 0 ? "-" : kPhysicalNames[index];
    else if (r == index) shown = "-";
    SafeStrCopy(g_logical.logical[r], shown, kLogicalSize);
  }
  // The cells were bound to these buffers in LogicalEntry, so a redraw is enough to show the new
  // text.
  List_Refresh(1);
}

// Builds the page in layers: the tables for the model first, then inhibits that only add up, since
// no branch releases a button. The case itself is filled in later by OnLogicalValue.
void LogicalEntry() {
  const bool five = SetupTargetModelType == kFiveBankModel;
  List_Create(five ? kLogicalLists512 : kLogicalLists, 0);
  BT_Create(five ? kCaseButtons512 : kCaseButtons, 0);
  for (int32_t r = 0; r < CaseCount(); ++r) {
    SafeStrCopy(g_logical.logical[r], " ", kLogicalSize);
    List_SetCell(1, 0, r, kPhysicalNames[r]);
    List_SetCell(1, 1, r, g_logical.logical[r]);
  }
  // This mode inhibits every case button and marks every row, so nothing is left for the later
  // checks and the function returns.
  if (ThreeDMode == 1) {
    SwButtons_Inhibit({33, 49, 50, 51, 52});
    for (int32_t r = 0; r <= 4; ++r) List_SetRowAttr(1, r, 1);
    if (!five) {
      BT_SetInhibit(53, 1);
      List_SetRowAttr(1, 5, 1);
    }
    return;
  }
  const int32_t model = SetupTargetModelType;
  if (model == kSplitModel && (MeSplitConfig.mode == 3 || MeSplitConfig.mode == 4))
    SwButtons_Inhibit({33, 49, 50, 51, 52, 53});
  if (EngSetup_PageLocked()) {
    SwButtons_Inhibit({33, 49, 50, 51, 52});
    if (!five) BT_SetInhibit(53, 1);
  }
  if (Swr_HasFunction31() && FourKMode != 0) {
    // Leaves P/P and M/E-2 selectable on model 512, and P/P and M/E-1 on model 1024, unless a
    // check above has already inhibited them.
    if (model == kFiveBankModel) SwButtons_Inhibit({49, 51, 52});
    else if (model == kSplitModel) SwButtons_Inhibit({50, 51, 52, 53});
  }
}

// ---- DME Config ------------------------------------------------------------------------------------------

#define SW_DME_CONFIG "Engineering Setup@Switcher@Config@DME Config"
constexpr const char* kDmeCaption = "DME Channel";
#define SW_DME_CHANNEL(ID, N) SwButton(ID, BT_TOGGLE, "Ch" #N, kDmeCaption, "LOCAL@" SW_DME_CONFIG "@Ch" #N "#*")

constexpr int32_t kChannels = 8;
constexpr size_t kCellSize = 3;
constexpr const char* kOff = "  ";

struct DmeConfigState {
  char cell[SW_BANKS][kChannels][kCellSize];  // "On" or two blanks
  // Set on entry and used again on leaving, so the remove commands cover the same channels as the
  // add commands.
  int32_t channels;
};
DmeConfigState g_dme;

// Eight channels, or two on switcher model type 256 (and on every swmenu4 switcher).
int32_t ChannelCount() { return build::FourMe || SetupTargetModelType == kSmallModel ? 2 : kChannels; }

// The word is the command verb. Channels count from 1 in item paths and from 0 in g_dme.cell:
// channel 3 of M/E-2 is M/E-2@3 here and cell[1][2] there.
void DmeSubscriptions(const char* word) {
  for (int32_t r = 0; r < SW_BANKS; ++r)
    for (int32_t c = 1; c <= g_dme.channels; ++c)
      Net_SendCommandF("%s " SW_DME_CONFIG "@%s@%d#", word, SwBankNames[r], c);
}

void PostDmeLamp(int32_t row, int32_t channel) {
  Local_PostF("LOCAL@" SW_DME_CONFIG "@Ch%d#%s", channel + 1, BoolString(Equals(g_dme.cell[row][channel], "On")));
}

void SetDmeCell(int32_t row, int32_t channel, bool on) {
  SafeStrCopy(g_dme.cell[row][channel], on ? "On" : kOff, kCellSize);
}

void RefreshDmeRow(int32_t row) {
  for (int32_t c = 0; c < g_dme.channels; ++c) List_SetCell(1, c + 1, row, g_dme.cell[row][c]);
  List_Refresh(1);
}

// The first bank name the text holds, -1 for none.
int32_t BankIn(const char* text) {
  for (int32_t r = 0; r < SW_BANKS; ++r)
    if (std::strstr(text, SwBankNames[r])) return r;
  return -1;
}
// The first channel whose "@<n>" (the value's path) or "Ch<n>" (a button's) the text holds, -1 for
// none.
int32_t ChannelIn(const char* text, const char* format) {
  // A plain substring test is enough while channel numbers have one digit; with a channel 10, "@1"
  // would match it too.
  for (int32_t c = 1; c <= g_dme.channels; ++c) {
    char part[16];
    std::snprintf(part, sizeof part, format, c);
    if (std::strstr(text, part)) return c - 1;
  }
  return -1;
}

void OnDmeValue(const char* path, const char* value) {
  constexpr const char kPrefix[] = SW_DME_CONFIG "@";
  if (std::strncmp(path, kPrefix, sizeof kPrefix - 1) != 0) return;
  // Only the tail is searched, for example M/E-2@3, which gives row 1 and channel index 2.
  const char* rest = path + sizeof kPrefix - 1;
  const int32_t r = BankIn(rest);
  const int32_t c = ChannelIn(rest, "@%d");
  if (r < 0 || c < 0) return;
  SetDmeCell(r, c, std::strstr(value, "true") != nullptr);
  // The channel buttons show one bank at a time, so a value for another row changes the list but
  // not the lamps.
  if (r == List_GetCurrentRow(1)) PostDmeLamp(r, c);
  RefreshDmeRow(r);
}

void OnDmeRowSelected(intptr_t list, intptr_t row) {
  if (list != 1 || row < 0 || row >= SW_BANKS) return;
  for (int32_t c = 0; c < g_dme.channels; ++c) PostDmeLamp(static_cast<int32_t>(row), c);
}

// Flips the cell of the selected bank at once, without waiting for the server, then sends the new
// state. With row 1 selected, Ch3 sends a put for M/E-2@3. A value reported later goes through
// OnDmeValue and overwrites the cell.
void OnDmeButton(const char* path) {
  const int32_t c = ChannelIn(path, "Ch%d");
  const int32_t r = List_GetCurrentRow(1);
  if (c < 0 || r < 0 || r >= SW_BANKS) return;
  const bool on = !Equals(g_dme.cell[r][c], "On");
  SetDmeCell(r, c, on);
  RefreshDmeRow(r);
  Net_SendCommandF("put " SW_DME_CONFIG "@%s@%d#%s", SwBankNames[r], c + 1, BoolString(on));
}

}  // namespace

#define SW_DME_CONFIG_COLUMNS_2 "", "Ch1", "Ch2"
#define SW_DME_CONFIG_LIST_END {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}
const ListRecord SwitcherDmeConfig2Lists[] = {
    {1, 3, 4, 100, 126, {SW_DME_CONFIG_COLUMNS_2}, {60, 60, 60}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 126, 236, 0},
    SW_DME_CONFIG_LIST_END,
};
#if SW_ME_COUNT == 4
const ListRecord SwitcherDmeConfigLists[] = {
    {1, 3, 3, 100, 90, {SW_DME_CONFIG_COLUMNS_2}, {60, 60, 60}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 90, 178, 0},
    SW_DME_CONFIG_LIST_END,
};
const ButtonRecord SwitcherDmeConfigButtons[] = {SW_DME_CHANNEL(17, 1), SW_DME_CHANNEL(18, 2), SW_BUTTONS_END};
#else
const ListRecord SwitcherDmeConfigLists[] = {
    {1, 9, 6, 100, 90, {"", "Ch1", "Ch2", "Ch3", "Ch4", "Ch5", "Ch6", "Ch7", "Ch8"},
     {60, 60, 60, 60, 60, 60, 60, 60, 60}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 90, 244, 0},
    SW_DME_CONFIG_LIST_END,
};
const ButtonRecord SwitcherDmeConfigButtons[] = {
    SW_DME_CHANNEL(17, 1), SW_DME_CHANNEL(18, 2), SW_DME_CHANNEL(19, 3), SW_DME_CHANNEL(20, 4),
    SW_DME_CHANNEL(33, 5), SW_DME_CHANNEL(34, 6), SW_DME_CHANNEL(35, 7), SW_DME_CHANNEL(36, 8),
    SW_BUTTONS_END,
};
#endif
const ButtonRecord SwitcherDmeConfig2Buttons[] = {SW_DME_CHANNEL(17, 1), SW_DME_CHANNEL(18, 2), SW_BUTTONS_END};
#undef SW_DME_CONFIG_COLUMNS_2
#undef SW_DME_CONFIG_LIST_END
#undef SW_DME_CHANNEL

const PageProcPair SwitcherLogicalMeAssignPair = {SwitcherLogicalMeAssignPage_Proc, SwitcherLogicalMeAssignPage_Init};
const PageProcPair SwitcherDmeConfigPair = {SwitcherDmeConfigPage_Proc, SwitcherDmeConfigPage_Init};

int32_t SwitcherLogicalMeAssignPage_Init(int32_t on) {
  if (on) LogicalEntry();
  else Net_SendCommand("remove " SW_LOGICAL_ME);
  return 0;
}

int32_t SwitcherLogicalMeAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM && a) OnLogicalValue(Text(a), Text(b));
  return 0;
}

int32_t SwitcherDmeConfigPage_Init(int32_t on) {
  if (!on) {
    DmeSubscriptions("remove");
    return 0;
  }
  g_dme.channels = ChannelCount();
  for (int32_t r = 0; r < SW_BANKS; ++r) {
    List_SetCell(1, 0, r, SwBankNames[r]);
    for (int32_t c = 0; c < kChannels; ++c) SetDmeCell(r, c, false);
    RefreshDmeRow(r);
  }
  // Sent after the blanks are in place, so that the clearing loop cannot wipe a reported value.
  DmeSubscriptions("add");
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18, 19, 20, 33, 34, 35, 36});
  return 0;
}

int32_t SwitcherDmeConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnDmeValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL: OnDmeRowSelected(a, b); break;
    case LMSG_BTNSEL: OnDmeButton(Text(a)); break;
    default: break;
  }
  return 0;
}
