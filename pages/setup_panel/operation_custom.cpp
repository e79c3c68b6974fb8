// The Custom Button pages: the Next Trans All summary, the button to the connected panel family's
// own page, and the two family pages (WDR-3000/1000, WDR-6000).
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/operation.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Builds the Custom Button page on the settings list pattern and adds what the pattern cannot do:
// one summary row made from ten separate on/off items. CustomInit picks one of two row layouts by
// the frame memory mode and points g_custom at it, and every later write to the list goes through
// that pointer. CustomProc offers each value first to the summary, then to the cross-point hold
// where the build has it, and last to the pattern. Two of its buttons are LOCAL ones that this
// code answers itself, one by opening the page of the connected panel family. The two family pages
// are tables alone and run on the pattern.
#define PNL_CUSTOM PNL_OPERATION "@Custom Button"
#define PNL_NEXT_TRANS_ALL PNL_CUSTOM "@Next Trans All"

namespace {

// ---- Custom Button 0x73260004 -----------------------------------------------------------------

struct NextTransName {
  // The last part of the item's path, compared whole.
  const char* item;
  // The short form for the summary, so that all ten names fit in one cell.
  const char* shown;
};
// The table order is the order in the summary, whatever order the values arrive in.
constexpr NextTransName kNextTransNames[] = {
    {"Bkgd", "Bkgd"}, {"Key1", "K1"}, {"Key2", "K2"}, {"Key3", "K3"}, {"Key4", "K4"}, {"Key5", "K5"},
    {"Key6", "K6"},   {"Key7", "K7"}, {"Key8", "K8"}, {"Key Priority", "Key Priority"},
};
constexpr int32_t kNames = sizeof kNextTransNames / sizeof kNextTransNames[0];
// With all ten items on, the names take 32 characters and the nine separators 27, so 59 of the 63
// are used. A new or longer name has to fit in what is left.
constexpr int32_t kSummarySize = 64;  // 63 characters
// One flag for each entry of kNextTransNames, by the same index. The flags are kept between
// visits.
int32_t g_next_trans[kNames];

#define PNL_XPT_HOLD PNL_CUSTOM "@WDR-6000 Button@Xpt Hold"
constexpr int32_t kXptHoldRow = 0;  // swmenu4
#define PNL_NEXT_TRANS_ROW {"Next Trans All", nullptr, PNL_OWN, 63, 0}
#define PNL_AUTO_TAKE_ROW {"Auto Trans/Take", PNL_CUSTOM "@Auto Trans/Take", PNL_CUT, 11, 0}
#define PNL_RUN_ROW {"Run", PNL_CUSTOM "@Run", PNL_CUT, 11, 0}
#define PNL_TRANS_PVW_ROW {"Trans PVW", PNL_CUSTOM "@Trans Pvw", PNL_CUT, 7, 0}
#define PNL_KEY_SOURCE_ROW {"Key Source Bus Select Mode", PNL_CUSTOM "@Key Source Bus", PNL_KEY_IF_K, 0, 0}
#define PNL_CUT_SWAP_ROW {"Auto Trans/Cut Swap", PNL_CUSTOM "@Auto Trans/Cut Swap", PNL_ENABLE_IF_T, 0, 0}
#if SW_ME_COUNT == 5
// Must be the place of PNL_NEXT_TRANS_ROW within PNL_FIRST_ROWS, since ShowSummary writes by
// number.
constexpr int32_t kNextTransRow = 0;
#define PNL_FIRST_ROWS PNL_NEXT_TRANS_ROW, PNL_AUTO_TAKE_ROW, PNL_RUN_ROW, \
  {"Auto Trans/Take Key On Stats", PNL_CUSTOM "@Auto Trans/Take Key On Stats", PNL_DISABLE_IF_D, 0, 0}
#else
// swmenu4 shows the first row's cross-point hold first and has no Key On Stats row.
constexpr int32_t kNextTransRow = 1;
#define PNL_FIRST_ROWS {"1st Row Xpt Hold", nullptr, PNL_OWN, 11, 0}, PNL_NEXT_TRANS_ROW, PNL_AUTO_TAKE_ROW, PNL_RUN_ROW
#endif
// The Key Source Bus row reads only the first letter: "Key" shows "Key", and "VideoKey" shows
// "Video & Key".
const PnlSettingRow kRowsWithKeySource[] = {PNL_FIRST_ROWS, PNL_TRANS_PVW_ROW, PNL_KEY_SOURCE_ROW, PNL_CUT_SWAP_ROW};
// Without the New Frame Memory Mode the Key Source Bus row is not used: Auto Trans/Cut Swap moves up.
const PnlSettingRow kRowsWithoutKeySource[] = {PNL_FIRST_ROWS, PNL_TRANS_PVW_ROW, PNL_CUT_SWAP_ROW};
#undef PNL_FIRST_ROWS
// Seven in both builds: four first rows and three more. The shorter layout is this less one, so
// the two tables may differ by just that row.
constexpr int32_t kRowsWith = sizeof kRowsWithKeySource / sizeof kRowsWithKeySource[0];
// The Next Trans All jump (17) is greyed by the lock too, while the family page jump (54) is not
// listed and still works.
const int32_t kCustomLocked[] = {17, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 0};
char g_custom_texts[PNL_SETTING_ROWS][PNL_SETTING_SIZE];
const PnlSettingsPage kCustomWithKeySource = {kRowsWithKeySource, kRowsWith, nullptr, kCustomLocked, g_custom_texts};
const PnlSettingsPage kCustomWithoutKeySource = {kRowsWithoutKeySource, kRowsWith - 1, nullptr, kCustomLocked, g_custom_texts};
// Set again at each entry; row numbers past Trans PVW mean different settings in the two layouts.
const PnlSettingsPage* g_custom = &kCustomWithKeySource;

// Sized for the longer label: "WDR-3000/", "1000" and "Button" with two line breaks make 21
// characters, plus the terminator.
char g_wdr_label[22];

// Each item has its own path, so ten lines are sent, and one more for the cross-point hold in the
// FourMe build. The same call with "remove" ends them all.
void SubscribeNextTransAll(const char* word) {
  for (const NextTransName& n : kNextTransNames) Net_SendCommandF("%s " PNL_NEXT_TRANS_ALL "@%s", word, n.item);
  if (build::FourMe) Net_SendCommandF("%s " PNL_XPT_HOLD, word);
}

// swmenu4: the first row's cross-point hold, shown in row 0 and lit on 37 (A/B Bus) or 38.
void PanelCustomButtonPage_OnXptHold(const char* value) {
  char cut[12];
  SafeStrCopy(cut, value, sizeof cut);
  // Every value other than "A/B Bus" lights 38, so exactly one of the two is on after a report.
  const bool ab = sw::Equals(cut, "A/B Bus");
  BT_SetState(37, ab ? BT_STATE_ON : BT_STATE_OFF);
  BT_SetState(38, ab ? BT_STATE_OFF : BT_STATE_ON);
  PnlSettings_Show(*g_custom, kXptHoldRow, cut);
}

// Builds the text afresh from the flags each time. With Bkgd, Key2 and Key Priority on it gives
// "Bkgd,  K2,  Key Priority"; with none on the cell is empty.
void ShowSummary() {
  char summary[kSummarySize] = "";
  for (int32_t i = 0; i < kNames; ++i) {
    if (!g_next_trans[i]) continue;
    // The separator goes in front of a name only when one is already there, so the text never
    // starts or ends with it.
    if (summary[0]) SafeStrCat(summary, ",  ", sizeof summary);
    SafeStrCat(summary, kNextTransNames[i].shown, sizeof summary);
  }
  PnlSettings_Show(*g_custom, kNextTransRow, summary);
}

// A Next Trans All item: a known name takes its flag; the summary is rebuilt either way. False when
// path is no Next Trans All item.
bool OnNextTransAll(const char* path, const char* value) {
  // The adjacent literals are joined before sizeof is taken, so this counts the whole prefix with
  // its "@" and leaves out the terminator.
  constexpr size_t kPrefix = sizeof PNL_NEXT_TRANS_ALL "@" - 1;
  if (std::strncmp(path, PNL_NEXT_TRANS_ALL "@", kPrefix) != 0) return false;
  for (int32_t i = 0; i < kNames; ++i)
    if (sw::Equals(path + kPrefix, kNextTransNames[i].item)) g_next_trans[i] = value[0] == 't';
  ShowSummary();
  return true;
}

int32_t CustomInit(int32_t on) {
  // The pattern's own leaving step is not needed: both layouts have no extra items for it to
  // remove.
  if (!on) {
    SubscribeNextTransAll("remove");
    return 1;
  }
  SubscribeNextTransAll("add");
  const bool key_source = NewFrameMemoryMode_Get() != 0;
  // Must come before PnlSettings_Init and ShowSummary, which work on the layout chosen here.
  g_custom = key_source ? &kCustomWithKeySource : &kCustomWithoutKeySource;
  PnlSettings_Init(*g_custom, 1);
  // The two Key Source buttons go together with their row, so no button is left that sets a value
  // the list does not show.
  if (!key_source) {
    BT_SetHidden(51, 1);
    BT_SetHidden(52, 1);
  }
  // The flags may already be known from an earlier visit, so the row is drawn at once without
  // waiting for reports.
  ShowSummary();
  if (!build::FourMe) {
    // Uses the same model test as the jump in CustomProc, so the label names the page that the
    // button opens.
    SafeStrCopy(g_wdr_label, PnlModel_Is4or8or16or32() ? "WDR-6000\nButton" : "WDR-3000/\n1000\nButton",
                sizeof g_wdr_label);
    BT_SetLabel(54, g_wdr_label);
  }
  return 0;
}

int32_t CustomProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      // A Next Trans All path ends here even when its name is unknown; it never reaches the
      // pattern.
      if (!a || OnNextTransAll(sw::Text(a), sw::Text(b))) break;
      if (build::FourMe && sw::Equals(sw::Text(a), PNL_XPT_HOLD)) PanelCustomButtonPage_OnXptHold(sw::Text(b));
      else PnlSettings_OnValue(*g_custom, sw::Text(a), sw::Text(b));
      break;
    // Both items are LOCAL, so the work is done here. The family page depends on the connected
    // model and cannot be a fixed target in the button table. The hold choice is only sent: its
    // lights and row change when the value is reported back and OnXptHold takes it.
    case LMSG_BTNSEL:
      if (sw::Equals(sw::Text(a), "LOCAL@Custom Button@WDR-XXXX Button"))
        RequestedPageId = PnlModel_Is4or8or16or32() ? 0x73260008 : 0x73260007;
      else if (sw::Equals(sw::Text(a), "LOCAL@1st Row Xpt Hold@Xpt Hold"))
        Net_SendCommandF("put " PNL_XPT_HOLD "#%s", sw::Text(b));
      break;
    default: break;
  }
  return 0;
}

constexpr ButtonRecord Select(int32_t id, const char* label, const char* group, const char* item) {
  return PnlButton(id, BT_SELECT, label, group, item);
}

// ---- The panel-family pages -------------------------------------------------------------------

#define PNL_WDR1000 PNL_CUSTOM "@WDR-1000 Button"
const PnlSettingRow kWdr1000Rows[] = {
    {"FTB", PNL_WDR1000 "@FTB", PNL_CUT, 11, 0},
    {"Key Bus Xpt Hold", PNL_WDR1000 "@Key Bus Xpt Hold", PNL_CUT, 7, 0},
    {"Util Button", PNL_WDR1000 "@Util Button", PNL_CUT, 7, 0},
};
#undef PNL_WDR1000
const int32_t kWdr1000Locked[] = {17, 18, 19, 20, 21, 22, 0};
char g_wdr1000_texts[PNL_SETTING_ROWS][PNL_SETTING_SIZE];
// The count must follow kWdr1000Rows.
const PnlSettingsPage kWdr1000 = {kWdr1000Rows, 3, nullptr, kWdr1000Locked, g_wdr1000_texts};

#define PNL_WDR6000 PNL_CUSTOM "@WDR-6000 Button"
const PnlSettingRow kWdr6000Rows[] = {
    {"DME Select", PNL_WDR6000 "@DME Select", PNL_CUT, 11, 0},
    {"Xpt Hold", PNL_WDR6000 "@Xpt Hold", PNL_CUT, 11, 0},
};
#undef PNL_WDR6000
// Covers all the buttons of the page, as each of them sets a value.
const int32_t kWdr6000Locked[] = {17, 18, 19, 20, 0};
char g_wdr6000_texts[PNL_SETTING_ROWS][PNL_SETTING_SIZE];
const PnlSettingsPage kWdr6000 = {kWdr6000Rows, 2, nullptr, kWdr6000Locked, g_wdr6000_texts};

}  // namespace

// A wider caption column than the standard list, 190 against 180, taken from the second so that
// the sum stays 599.
const ListRecord PanelCustomButtonLists[] = {PnlSettingsList(190, 409), {}};
// The label of 54 is a placeholder that CustomInit replaces at entry. Ids 37 and 38 carry
// different settings in the two builds, and OnXptHold sets their state only where they are the
// hold buttons.
const ButtonRecord PanelCustomButtonButtons[] = {
    PnlButton(17, BT_JUMP, "Next Trans\nAll", nullptr, "#73260011"),
    Select(33, "Continue", "Auto Trans/Take", "~@Auto Trans/Take#Continue"),
    Select(34, "Cancel", "Auto Trans/Take", "~@Auto Trans/Take#Cancel"),
    Select(35, "Continue", "Run", "~@Run#Continue"),
    Select(36, "Cancel", "Run", "~@Run#Cancel"),
#if SW_ME_COUNT == 5
    Select(37, "Disable", "Auto Trans/Take Key On Stats", "~@Auto Trans/Take Key On Stats#Disable"),
    Select(38, "Enable", "Auto Trans/Take Key On Stats", "~@Auto Trans/Take Key On Stats#Enable"),
#else
    Select(37, "A/B Bus", "1st Row Xpt Hold", "LOCAL@1st Row Xpt Hold@Xpt Hold#A/B Bus"),
    Select(38, "All Bus", "1st Row Xpt Hold", "LOCAL@1st Row Xpt Hold@Xpt Hold#All Bus"),
#endif
    Select(49, "Hold", "Trans Pvw", "~@Trans Pvw#Hold"),
    Select(50, "Lock", "Trans Pvw", "~@Trans Pvw#Lock"),
    Select(51, "Key", "Key Source Bus Select Mode", "~@Key Source Bus#Key"),
    Select(52, "Video &\nKey", "Key Source Bus Select Mode", "~@Key Source Bus#VideoKey"),
    PnlButton(53, BT_TOGGLE, "Auto Trans\n/Cut Swap", nullptr, "~@Auto Trans/Cut Swap#*"),
#if SW_ME_COUNT == 5
    PnlButton(54, BT_JUMP, "WDR-XXXX\nButton", nullptr, "LOCAL@Custom Button@WDR-XXXX Button#*"),
#endif
    PNL_BUTTONS_END,
};
const PageProcPair PanelCustomButtonPair = {CustomProc, CustomInit};

const ButtonRecord PanelCustomWdr1000Buttons[] = {
    Select(17, "Continue", "FTB", "~4@WDR-1000 Button@FTB#Continue"),
    Select(18, "Cancel", "FTB", "~4@WDR-1000 Button@FTB#Cancel"),
    Select(19, "Normal", "Key Bus Xpt Hold", "~4@WDR-1000 Button@Key Bus Xpt Hold#Normal"),
    Select(20, "Protect", "Key Bus Xpt Hold", "~4@WDR-1000 Button@Key Bus Xpt Hold#Protect"),
    Select(21, "Hold", "Util Button", "~4@WDR-1000 Button@Util Button#Hold"),
    Select(22, "Lock", "Util Button", "~4@WDR-1000 Button@Util Button#Lock"),
    PNL_BUTTONS_END,
};
// The pattern alone serves this page; entry fills three rows and greys ids 17 to 22 when locked.
const PageProcPair PanelCustomWdr1000Pair = {PnlSettingsCode<kWdr1000>::Proc, PnlSettingsCode<kWdr1000>::Init};

const ButtonRecord PanelCustomWdr6000Buttons[] = {
    Select(17, "Override", "DME Select", "~@DME Select#Override"),
    Select(18, "Pre Select", "DME Select", "~@DME Select#Pre Select"),
    Select(19, "A/B Bus", "Xpt Hold", "~@Xpt Hold#A/B Bus"),
    Select(20, "All Bus", "Xpt Hold", "~@Xpt Hold#All Bus"),
    PNL_BUTTONS_END,
};
// Its Xpt Hold row reads the same server item as the first-row hold of the FourMe build's Custom
// Button page.
const PageProcPair PanelCustomWdr6000Pair = {PnlSettingsCode<kWdr6000>::Proc, PnlSettingsCode<kWdr6000>::Init};
