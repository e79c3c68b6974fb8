// The JS/TB Module page (an inhibit per DME channel) and the JS/TB User Setting page.
#include "pages/setup_panel/modules_js_tb.h"

#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/panel_list.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Keeps one short state text per DME channel and a selected row, and runs a single Inhibit button
// for that row. Entry subscribes the channel items; their reports fill the list's second column
// and, for the selected row, reach the button through a local post. List and knob moves both go
// through SelectRow, which keeps list, knob, lamp and greying in step. A touch of the button only
// sends a put, and the list text changes when the report comes back. The User Setting page holds
// no state here.
#define JSTB_LOCAL "LOCAL@Engineering Setup@Panel@Config@Operation Inhibit@JoyTrack@Inhibit"

namespace {

constexpr const char* kBase = "Engineering Setup@Panel@Config@DME Ch Inhibit@";
#if SW_ME_COUNT == 5
constexpr int32_t kChannels = 8;
constexpr const char* kChannelNames[kChannels] = {"DME1", "DME2", "DME3", "DME4", "DME5", "DME6", "DME7", "DME8"};
constexpr int32_t kBarBottom = 275;
#else
constexpr int32_t kChannels = 6;
constexpr const char* kChannelNames[kChannels] = {"DME1", "DME2", "DME5", "DME6", "DME7", "DME8"};
constexpr int32_t kBarBottom = 231;
#endif
// The 256 switcher lacks the channels of the third and fourth rows. swmenu4 greys its own third and
// fourth rows (DME5, DME6) too: the rule goes by row, not by channel name.
constexpr int32_t kGoneRows[2] = {2, 3};
constexpr int32_t kInhibitButton = 33;
// Three characters and the terminator: "---" fills it exactly, so a longer cell text needs a
// larger size.
constexpr int32_t kTextSize = 4;

char g_text[kChannels][kTextSize];
int32_t g_row = 0;

// Rows count from 0: in the six-channel table rows 2 and 3 are DME5 and DME6, in the eight-channel
// one DME3 and DME4.
bool RowGone(int32_t row) { return SwrModelType == 256 && (row == kGoneRows[0] || row == kGoneRows[1]); }

void Subscribe(const char* word) {
  for (const char* channel : kChannelNames) Net_SendCommandF("%s %s%s", word, kBase, channel);
}

// Takes a row from 0 while the knob counts from 1, so row 2 puts the knob at 3. A row out of range
// leaves the old selection. The posted state comes from g_text, so a blank, "---" or unreported
// row posts false.
void SelectRow(int32_t row) {
  if (row < 0 || row >= kChannels) return;
  g_row = row;
  List_SetCurrentRow(1, row);
  NB_SetVar(1, row + 1);
  Local_PostF("%s#%s", JSTB_LOCAL, std::strcmp(g_text[row], "On") == 0 ? "true" : "false");
  // Greying differs by row only on the 256, so only there is it worked out again. A locked page is
  // skipped, as the call would otherwise release the button on an ordinary row.
  if (SwrModelType == 256 && !EngSetup_PageLocked()) BT_SetInhibit(kInhibitButton, RowGone(row) ? 1 : 0);
}

// The rest of the path after kBase must equal a channel name exactly. Reports for gone rows are
// dropped, which keeps their "---" in place.
void OnReport(const char* path, const char* value) {
  if (std::strncmp(path, kBase, std::strlen(kBase)) != 0) return;
  const char* channel = path + std::strlen(kBase);
  int32_t row = -1;
  for (int32_t r = 0; r < kChannels; ++r)
    if (std::strcmp(channel, kChannelNames[r]) == 0) row = r;
  if (row < 0 || RowGone(row)) return;
  // Only the first letter counts: "true" shows On, and every other value shows a blank.
  SafeStrCopy(g_text[row], value[0] == 't' ? "On" : " ", kTextSize);
  List_SetCell(1, 1, row, g_text[row]);
  List_Refresh(1);
  if (row == g_row) Local_PostF("%s#%s", JSTB_LOCAL, value);
}

}  // namespace

const ListRecord JsTbModuleLists[] = {
    {1, 2, kChannels, 100, 76, {"DME Ch", "Inhibit"}, {70, 85}, {1, 999}, 0, 1, 0, 76, kBarBottom, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord JsTbModuleButtons[] = {
    PnlButton(kInhibitButton, BT_TOGGLE, "Inhibit", nullptr, JSTB_LOCAL "#*"),
    PNL_BUTTONS_END,
};
const KnobRecord JsTbModuleKnobs[] = {
    {1, "DME Ch", 16, 1, kChannels, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair JsTbModulePair = {EsPnlConfigOpInhibitJsTbModule_Proc, EsPnlConfigOpInhibitJsTbModule_Create};

int32_t EsPnlConfigOpInhibitJsTbModule_Create(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  // Cleared before subscribing, so states from the last visit do not show as current.
  std::memset(g_text, 0, sizeof g_text);
  Subscribe("add");
  for (int32_t r = 0; r < kChannels; ++r) {
    if (RowGone(r)) SafeStrCopy(g_text[r], "---", kTextSize);
    List_SetCell(1, 0, r, kChannelNames[r]);
    List_SetCell(1, 1, r, g_text[r]);
    if (RowGone(r)) List_SetRowAttr(1, r, 1);
  }
  // Must follow the loop, because it reads g_text to set the lamp. On a locked page it leaves the
  // greying alone, and the next line greys the button.
  SelectRow(g_row);
  if (EngSetup_PageLocked()) BT_SetInhibit(kInhibitButton, 1);
  return 0;
}

// With DME5 selected and the lamp off, a touch sends "put Engineering Setup@Panel@Config@DME Ch
// Inhibit@DME5#true".
int32_t EsPnlConfigOpInhibitJsTbModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: OnReport(sw::Text(a), sw::Text(b)); break;
    case LMSG_BTNSEL:
      if (!std::strstr(sw::Text(a), "Operation Inhibit@JoyTrack@Inhibit")) break;
      // The button is greyed then and posts nothing; a stray post puts nothing either.
      if (EngSetup_PageLocked() || RowGone(g_row)) break;
      // The lamp shows what the server reported for the row; a touch asks for the other state.
      Net_SendCommandF("put %s%s#%s", kBase, kChannelNames[g_row], BT_IsOn(kInhibitButton) ? "false" : "true");
      break;
    case LMSG_LISTSEL:
      if (a == 1) SelectRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) SelectRow(static_cast<int32_t>(b) - 1);
      break;
    default: break;
  }
  return 0;
}

// ---- JS/TB User Setting -----------------------------------------------------------------------------

namespace {
constexpr const char* kReference = "Reference Module";
constexpr const char* kWipePos = "Wipe Pos Key Select Mode";
}  // namespace

// The Reference Module pair exists only in the five-M/E build; otherwise the key select pair moves
// down from buttons 17 and 18's successors to those two numbers.
const ButtonRecord JsTbUserSettingButtons[] = {
#if SW_ME_COUNT == 5
    PnlButton(17, BT_SELECT, "Trackball", kReference, "Engineering Setup@Panel@Config@Reference Module#Trackball"),
    PnlButton(18, BT_SELECT, "Joystick", kReference, "Engineering Setup@Panel@Config@Reference Module#Joystick"),
    PnlButton(19, BT_SELECT, "KEY1-4", kWipePos, "Engineering Setup@Panel@Config@JS/TB Wipe Pos Key Select#KEY1-4"),
    PnlButton(20, BT_SELECT, "KEY1-8", kWipePos, "Engineering Setup@Panel@Config@JS/TB Wipe Pos Key Select#KEY1-8"),
#else
    PnlButtonIn(17, 19, BT_SELECT, "KEY1-4", kWipePos, "Engineering Setup@Panel@Config@JS/TB Wipe Pos Key Select#KEY1-4"),
    PnlButtonIn(18, 20, BT_SELECT, "KEY1-8", kWipePos, "Engineering Setup@Panel@Config@JS/TB Wipe Pos Key Select#KEY1-8"),
#endif
    PNL_BUTTONS_END,
};
const PageProcPair JsTbUserSettingPair = {EsPnlConfigJsTbUserSetting_Proc, EsPnlConfigJsTbUserSetting_Create};

int32_t EsPnlConfigJsTbUserSetting_Create(int32_t on) {
  if (on && EngSetup_PageLocked()) BT_SetInhibitAll(1);
  return on ? 0 : 1;
}

int32_t EsPnlConfigJsTbUserSetting_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
