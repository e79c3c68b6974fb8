// The Switcher Config and M/E Output Assign pages: their lists and button tables, then the page
// code of each.
#include "pages/setup_switcher/switcher_config.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/me_output_table.h"
#include "pages/setup_system/eng_setup.h"
#if SW_ME_COUNT == 4
#include "build4/switcher_pages4.h"
#endif

// ---- Lists -----------------------------------------------------------------------------------------

#define SW_OUTPUT_TITLES "Bank", "Out1", "Out2", "Out3", "Out4"
#if SW_ME_COUNT == 4
// Four output columns; the last two columns stay untitled and empty. System Phase and Switching
// Timing are two small lists above the bank list.
const ListRecord SwitcherConfigLists[] = {
    {1, 7, 3, 100, 123, {SW_OUTPUT_TITLES, nullptr, nullptr}, {70, 80, 80, 80, 80, 80, 80}, {LIST_SEPARATOR_NONE},
     0, 1, 0, 123, 211, 0},
    {2, 2, 1, 100, 76, {"Item", "Setting"}, {110, 110}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {3, 1, 1, 340, 76, {"Switching Timing"}, {140}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Uses the same seven columns as the Config page's bank list, so FillBankList can fill list 1 on
// either page.
const ListRecord SwitcherMeOutputAssignLists[] = {
    {1, 7, 6, 100, 100, {SW_OUTPUT_TITLES, nullptr, nullptr}, {70, 80, 80, 80, 80, 80, 80},
     {LIST_SEPARATOR_NONE}, 1, 1, 0, 100, 254, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
#else
// This build has no lists 2 and 3: System Phase and Switching Timing are painted as boxes by
// DrawBox instead.
const ListRecord SwitcherConfigLists[] = {
    {1, 7, 6, 100, 105, {SW_OUTPUT_TITLES, "Out5", "Out6"}, {70, 80, 80, 80, 80, 80, 80}, {LIST_SEPARATOR_NONE},
     0, 1, 0, 105, 259, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// A cell of an output column is selected: the buttons set that output of that bank.
const ListRecord SwitcherMeOutputAssignLists[] = {
    {1, 7, 6, 100, 100, {SW_OUTPUT_TITLES, "Out5", "Out6"}, {70, 80, 80, 80, 80, 80, 80}, {LIST_SEPARATOR_NONE},
     1, 1, 0, 100, 254, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
#endif
#undef SW_OUTPUT_TITLES

// The message procedure comes first, the entry and exit function second.
const PageProcPair SwitcherConfigPair = {SwitcherConfigPage_Proc, SwitcherConfigPage_Init};
const PageProcPair SwitcherMeOutputAssignPair = {SwitcherMeOutputAssignPage_Proc, SwitcherMeOutputAssignPage_Init};

namespace {

// ---- Config page buttons and knob --------------------------------------------------------------------

#define SW_CONFIG "Engineering Setup@Switcher@Config@"
// The part before "#" is the path and the part after it the value that OnConfigButton receives on
// a press. PostMeConfig posts the same form, so a mode text here must match the server's spelling
// exactly.
#define SW_ME_CONFIG_ITEM(MODE) "LOCAL@" SW_CONFIG "M/E Config#" MODE

constexpr const char* kMeConfigCaption = "M/E Config";

// Kept apart from the jumps that follow so that the MP2 table can put button 19 between 18 and 20.
#define SW_CONFIG_ROW1                                                            \
  SwButton(18, BT_JUMP, "Switching\nTiming", nullptr, "#73310008")
#define SW_CONFIG_ROW1_JUMPS                                                      \
  SwButton(20, BT_JUMP, "3D\nConfig", nullptr, "#73310009"),                      \
      SwButton(21, BT_JUMP, "DME\nConfig", nullptr, "#73310006"),                 \
      SwButton(22, BT_JUMP, "User1-8\nConfig", nullptr, "#73310004")
#define SW_CONFIG_MODES                                                                          \
  SwButton(33, BT_SELECT, "Standard", kMeConfigCaption, SW_ME_CONFIG_ITEM("Standard")),         \
      SwButton(34, BT_SELECT, "Multi\nProgram", kMeConfigCaption, SW_ME_CONFIG_ITEM("Multi Program"))
#define SW_CONFIG_JUMPS                                                           \
  SwButton(49, BT_JUMP, "M/E Output\nAssign", nullptr, "#73310001"),              \
      SwButton(50, BT_JUMP, "PGM\nConfig", nullptr, "#73310002"),                 \
      SwButton(51, BT_JUMP, "K-PVW\nConfig", nullptr, "#73310003"),               \
      SwButton(52, BT_JUMP, "Logical M/E\nAssign", nullptr, "#73310005"),         \
      SwButton(53, BT_JUMP, "Side Flags", nullptr, "#73310007")

// DSK has 35 as its second number in both tables and Multi Program 2 has 36, so the inhibit rules
// for 35 and 36 mean the same modes whichever table is shown.
constexpr ButtonRecord kConfigButtons[] = {
    SW_CONFIG_ROW1, SW_CONFIG_ROW1_JUMPS, SW_CONFIG_MODES,
    SwButtonIn(35, 35, BT_SELECT, "DSK", kMeConfigCaption, SW_ME_CONFIG_ITEM("DSK")), SW_CONFIG_JUMPS,
    SW_BUTTONS_END,
};
// With Multi Program 2 available it takes DSK's place, and DSK moves one to the right.
constexpr ButtonRecord kConfigMp2Buttons[] = {
    SW_CONFIG_ROW1,
    SwButton(19, BT_TOGGLE, "MP2 Free\nRe-Entry", nullptr, "LOCAL@" SW_CONFIG "MP2 Re-Entry#*"),
    SW_CONFIG_ROW1_JUMPS,
    SW_CONFIG_MODES,
    SwButtonIn(35, 36, BT_SELECT, "Multi\nProgram 2", kMeConfigCaption, SW_ME_CONFIG_ITEM("Multi Program 2")),
    SwButtonIn(36, 35, BT_SELECT, "DSK", kMeConfigCaption, SW_ME_CONFIG_ITEM("DSK")),
    SwButton(38, BT_TOGGLE, "Recall\nM/E Config", nullptr, SW_CONFIG "Recall M/E Config#*"),
    SW_CONFIG_JUMPS,
    SwButton(54, BT_TOGGLE, "DME Wipe\nSub Enable", nullptr, "LOCAL@" SW_CONFIG "DME Wipe Sub Enable#*"),
    SW_BUTTONS_END,
};
#undef SW_CONFIG_ROW1
#undef SW_CONFIG_ROW1_JUMPS
#undef SW_CONFIG_MODES
#undef SW_CONFIG_JUMPS

// Created by ConfigEntry only while the page is unlocked. The record with id 0 closes the table.
constexpr KnobRecord kPhaseKnob[] = {
    {1, "Phase", 2, -32, 96, "~@System Phase@Phase", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

// ---- M/E Output Assign buttons ----------------------------------------------------------------------

#define SW_OUTPUT_ITEM(VALUE) "LOCAL@" SW_CONFIG "M/E Output Assign#" VALUE
constexpr const char* kOutputCaption = "M/E Output Assign";
// Gives each button of the two output tables the same type and caption, leaving only id, label and
// item to vary.
constexpr ButtonRecord Output(int32_t id, const char* label, const char* item) {
  return SwButton(id, BT_SELECT, label, kOutputCaption, item);
}
#define SW_OUTPUT_PGMS                                                                                  \
  Output(17, "PGM1", SW_OUTPUT_ITEM("PGM1")), Output(18, "PGM2", SW_OUTPUT_ITEM("PGM2")),              \
      Output(19, "PGM3", SW_OUTPUT_ITEM("PGM3")), Output(20, "PGM4", SW_OUTPUT_ITEM("PGM4"))

// N/A is button 37 here but 53 in the MP2 table, so the lock rule has to know which table is
// shown.
constexpr ButtonRecord kOutputButtons[] = {
    SW_OUTPUT_PGMS,
    Output(33, "PVW", SW_OUTPUT_ITEM("PVW")),
    Output(34, "CLEAN", SW_OUTPUT_ITEM("CLEAN")),
    Output(35, "K-PVW1", SW_OUTPUT_ITEM("K-PVW1")),
    Output(36, "K-PVW2", SW_OUTPUT_ITEM("K-PVW2")),
    Output(37, "N/A", SW_OUTPUT_ITEM("N/A")),
    SW_BUTTONS_END,
};
// The button labelled PVW1 still sends "PVW", the same value as the PVW button of the
// single-program table. PostOutputCell makes the matching translation in the other direction.
constexpr ButtonRecord kOutputMp2Buttons[] = {
    SW_OUTPUT_PGMS,
    Output(33, "PVW1", SW_OUTPUT_ITEM("PVW")),
    Output(34, "PVW2", SW_OUTPUT_ITEM("PVW2")),
    Output(49, "CLEAN", SW_OUTPUT_ITEM("CLEAN")),
    Output(50, "SUB\nCLEAN", SW_OUTPUT_ITEM("SUB CLEAN")),
    Output(51, "K-PVW1", SW_OUTPUT_ITEM("K-PVW1")),
    Output(52, "K-PVW2", SW_OUTPUT_ITEM("K-PVW2")),
    Output(53, "N/A", SW_OUTPUT_ITEM("N/A")),
    SW_BUTTONS_END,
};
#undef SW_OUTPUT_PGMS
#undef SW_OUTPUT_ITEM

// ---- Shared ------------------------------------------------------------------------------------------

constexpr int32_t kPpRow = SW_BANKS - 1;
// On this model the Config page hides 19, 35, 36, 38 and 54, and an output cell may read "--".
constexpr int32_t kSmallModel = 256;
// On this model a split of 3 or 4 inhibits 35, 36 and 52 on the Config page.
constexpr int32_t kSplitModel = 1024;
// Serves both ways: the path that a press must carry in OnOutputButton, and the path that
// PostOutputCell posts the selected cell's value under.
constexpr const char kOutputAssignLocal[] = "LOCAL@" SW_CONFIG "M/E Output Assign";

using sw::Equals;
using sw::Text;
// Column 0 holds the bank names, so valid output columns start at 1 and callers subtract 1 to
// index output[].
bool OutputColumn(int32_t column) { return column >= 1 && column <= SW_OUTPUTS_SHOWN; }
// Guards the row before it indexes the bank tables; a negative row, such as one for no selection,
// is refused too.
bool BankRow(intptr_t row) { return row >= 0 && row < SW_BANKS; }
bool SplitIn3Or4(int32_t split) { return split == 3 || split == 4; }

// Column 0 the bank names, the output columns the cells of the bank output table.
void FillBankList() {
  // Output c goes to column c + 1, because column 0 is the bank name. Both pages call this right
  // after MeOutputTable_Reset; values that arrive later are followed only by List_Refresh(1).
  for (int32_t r = 0; r < SW_BANKS; ++r) {
    List_SetCell(1, 0, r, MeOutputTable[r].bank);
    for (int32_t c = 0; c < SW_OUTPUTS_SHOWN; ++c) List_SetCell(1, c + 1, r, MeOutputTable[r].output[c]);
  }
}

// ---- Config page -------------------------------------------------------------------------------------

constexpr size_t kModeSize = 16;
constexpr size_t kDisplaySize = 16;
constexpr size_t kDmeWipeSubSize = 10;  // up to 9 characters

// What the Config page remembers between messages. It outlives the page: entry empties the modes
// and pane handles and sets the redraw flags, while the display texts and the two toggle states
// keep their last values until the server sends new ones.
struct ConfigState {
  // Kept for each bank, so that selecting a row can show its mode without asking the server.
  // "Multi Program 2" is 15 characters and fills the 16 bytes with its terminator.
  char me_config[SW_BANKS][kModeSize];
  char system_phase[kDisplaySize];
  char switching_timing[kDisplaySize];
  // Set when a value arrives and at page entry, cleared by DrawDisplays; several values between
  // two ticks cost one redraw.
  int32_t phase_redraw;
  int32_t timing_redraw;
  // The server's text as received. Only "true" counts as on, so the empty text before the first
  // value counts as off.
  char dme_wipe_sub[kDmeWipeSubSize];
  int32_t mp2_reentry;
  // The handle of the open confirmation popup, 0 while none waits for an answer. OnPaneAnswer uses
  // it to tell which question was answered.
  int32_t dme_wipe_pane;
  int32_t mp2_pane;
};
// Static storage starts at zero: empty texts, no popup pending and both toggles off until the
// server reports otherwise.
ConfigState g_config;

constexpr const char kDmeWipeSubTitle[] = "DME Wipe Sub Enable";
constexpr const char kDmeWipeSubText[] =
    "<This note is applied only for Sub region>\n\n\t\t\t\t\t\tThis operation enables a function of recalling\n"
    "\t\t\t\t\t\tDME wipe in a Snapshot/Effect in the Sub\n\t\t\t\t\t\tregion.\n"
    "\t\t\t\t\t\tPlease note it will cause a picture flash in\n\t\t\t\t\t\t1 frame on recalling the "
    "Snapshot/Effect.\n\n\t\t\t\t\t\tAre you sure you want to continue this\n\t\t\t\t\t\toperation?";
constexpr const char kMp2ReEntryTitle[] = "MP2 Free Re-Entry";
constexpr const char kMp2ReEntryText[] =
    "When this mode is enabled, the limitation of\nre-entry selection is removed. Be aware in\n"
    "this condition the following could happen:\n- The picture may shift downwards\n"
    "- Memory recalls resulting in cyclic re-entry\n   may not be executed as expected\n"
    "- There may be picture disturbance due to\n   the condition of crosspoint selection\n\n"
    "Are you sure you want to continue this\noperation?";
constexpr int32_t kAlertIcon = 1;

// The System Phase and Switching Timing boxes: a caption box and a value box side by side, with a
// dark and a light line between them.
struct DisplayBox {
  int32_t x0, caption_x1;  // caption box
  int32_t value_x0, x1;    // value box
  int32_t line_x;          // the dark line; the light one follows it
  const char* caption;
};
// The dark line is at 199 and the light one at 200, which is also where the value box begins.
constexpr DisplayBox kPhaseBox = {100, 200, 200, 300, 199, "System Phase"};
// Here the lines take 478 and 479, and the value box begins after them at 480.
constexpr DisplayBox kTimingBox = {340, 479, 480, 580, 478, "Switching Timing"};
// Shared by both boxes: they run from y 76 to 97, so the dividing lines are 21 long and the text
// starts at y 82.
constexpr int32_t kBoxY0 = 76, kBoxY1 = 97, kBoxTextDx = 5, kBoxTextDy = 6, kBoxFont = 3;
constexpr RgbColor kCaptionFill = 0x003241, kCaptionText = 0xB4FFC8;
constexpr RgbColor kValueFill = 0x005A6E, kValueText = 0xFFFFFF;
constexpr RgbColor kDarkLine = 0x003246, kLightLine = 0x328CA0;

// The lines must come after both fills, since they lie on the edges of the filled areas and would
// be painted over. The update at the end spans both boxes, so caption, value and lines are covered
// by one call.
void DrawBox(const DisplayBox& box, const char* value) {
  Fill_Rect(box.x0, kBoxY0, box.caption_x1, kBoxY1, kCaptionFill);
  Draw_Text(box.x0 + kBoxTextDx, kBoxY0 + kBoxTextDy, box.caption, kBoxFont, kCaptionText);
  Fill_Rect(box.value_x0, kBoxY0, box.x1, kBoxY1, kValueFill);
  Draw_Text(box.value_x0 + kBoxTextDx, kBoxY0 + kBoxTextDy, value, kBoxFont, kValueText);
  Draw_VLine(box.line_x, kBoxY0, kBoxY1 - kBoxY0, kDarkLine);
  Draw_VLine(box.line_x + 1, kBoxY0, kBoxY1 - kBoxY0, kLightLine);
  Screen_UpdateRect(box.x0, kBoxY0, box.x1, kBoxY1);
}

// Drawn at the tick after a value, and once after entry.
void DrawDisplays() {
  // swmenu4 shows these values in lists 2 and 3, so a refresh is enough; swmenu5 has no such lists
  // and paints the boxes itself.
  if (build::FourMe) {
    if (g_config.phase_redraw) List_Refresh(2);
    if (g_config.timing_redraw) List_Refresh(3);
  } else {
    if (g_config.phase_redraw) DrawBox(kPhaseBox, g_config.system_phase);
    if (g_config.timing_redraw) DrawBox(kTimingBox, g_config.switching_timing);
  }
  g_config.phase_redraw = 0;
  g_config.timing_redraw = 0;
}

int32_t Target() { return SetupTargetModelType; }

// Called with "add" on entry and "remove" on leaving, so both go through the same items and stay
// matched. In swmenu5 it does nothing, since that build reads the modes once and has no
// subscription to end.
void ConfigSubscriptions(const char* word) {
  if (!build::FourMe) return;
  for (int32_t r = 0; r < SW_BANKS; ++r) Net_SendCommandF("%s " SW_CONFIG "M/E Config@%s", word, SwBankNames[r]);
  for (int32_t r = 0; r < SW_BANKS; ++r)
    Net_SendCommandF("%s " SW_CONFIG "BKGD DME Wipe/Key1@%s", word, SwBankNames[r]);
}

// Clears what an earlier visit left, asks the server for the items, creates the buttons, fills the
// lists, and then applies the hide and inhibit rules. Those rules act on buttons by id, so they
// have to follow BT_Create. An item requested here with "add" needs its "remove" in
// SwitcherConfigPage_Init.
void ConfigEntry() {
  ConfigState& s = g_config;
  // Without this, selecting a bank before its value arrives would post the mode from the previous
  // visit.
  for (auto& mode : s.me_config) mode[0] = '\0';
  // An answer to a popup from an earlier visit then matches no handle and is ignored.
  s.dme_wipe_pane = s.mp2_pane = 0;
  Net_SendCommand("add " SW_CONFIG "Switching Timing");
  // swmenu4 follows the banks' items for as long as the page is shown; swmenu5 reads them once.
  if (build::FourMe) {
    ConfigSubscriptions("add");
  } else {
    for (int32_t r = 0; r < SW_BANKS; ++r) Net_SendCommandF("read " SW_CONFIG "M/E Config@%s", SwBankNames[r]);
  }
  // The button table is chosen once, here; this page does not swap it while it is shown.
  const bool mp2 = IsMp2Available() == 1;
  BT_Create(mp2 ? kConfigMp2Buttons : kConfigButtons, 0);
  const char* word = build::FourMe ? "add" : "read";
  Net_SendCommandF("%s %s", word, ME_OUTPUT_LIST);
  // Subscribed in both builds, like Switching Timing, so both are removed on leaving without a
  // build check.
  Net_SendCommand("add " SW_CONFIG "System Phase@Phase");
  Net_SendCommandF("%s " SW_CONFIG "DME Wipe Sub Enable", word);
  Net_SendCommandF("%s " SW_CONFIG "MP2 Re-Entry", word);

  MeOutputTable_Reset();
  FillBankList();
  if (build::FourMe) {
    List_SetCell(2, 0, 0, "System Phase");
    List_SetCell(2, 1, 0, s.system_phase);
    List_SetCell(3, 0, 0, s.switching_timing);
  }
  // Makes the next tick draw both displays even if no value has arrived, using the texts still
  // held.
  s.phase_redraw = s.timing_redraw = 1;

  const int32_t target = Target();
  if (target == 1 || target == 2 || target == 4 || target == 8) BT_SetHidden(53, 1);
  // Exactly one of the two is inhibited: Logical M/E Assign (52) while ThreeDMode is 1, 3D Config
  // (20) otherwise.
  BT_SetInhibit(ThreeDMode == 1 ? 52 : 20, 1);
  // Hiding is separate from the inhibit above: without the option, 3D Config is not shown in
  // either 3D state.
  if (!Swr_HasOption30or34()) BT_SetHidden(20, 1);
  if (Swr_HasFunction31()) BT_SetInhibit(18, 1);

  // A locked page keeps its jump buttons to other pages, apart from 20, but loses the mode and
  // toggle buttons. The return also skips the phase knob and the model rules below.
  if (EngSetup_PageLocked()) {
    SwButtons_Inhibit({20, 33, 34, 35});
    if (mp2) SwButtons_Inhibit({19, 36});
    SwButtons_Inhibit({38, 54});
    return;
  }
  NB_Create(kPhaseKnob, "");
  // DSK starts inhibited and is released by OnBankSelected when the P/P row is chosen.
  BT_SetInhibit(35, 1);
  if (target == kSmallModel)
    for (int32_t id : {19, 35, 36, 38, 54}) BT_SetHidden(id, 1);
  // A split of 3 or 4 in any one of the three places is enough: the overall mode, or row 1 or 2 of
  // the split table.
  if (target == kSplitModel && (SplitIn3Or4(MeSplitConfig.mode) || SplitIn3Or4(MeSplitConfig.row[1].split) ||
                                SplitIn3Or4(MeSplitConfig.row[2].split)))
    SwButtons_Inhibit({35, 36, 52});
}

// Posts the stored mode in the form the mode buttons carry: "Multi Program" goes out as the item
// of button 34. The row must already be checked, as it indexes me_config directly.
void PostMeConfig(int32_t row) {
  Local_PostF("LOCAL@" SW_CONFIG "M/E Config#%s", g_config.me_config[row]);
}

// Shows the chosen bank's mode on the buttons, then sets which of DSK and Multi Program 2 it may
// take.
void OnBankSelected(intptr_t list, intptr_t row) {
  // swmenu4 has two more lists on this page; a selection in those must not be taken for a bank.
  if (list != 1 || !BankRow(row)) return;
  const int32_t r = static_cast<int32_t>(row);
  PostMeConfig(r);
#if SW_ME_COUNT == 4
  SwitcherConfigPage_ShowWipeKeySelect();
#endif
  // On the small model 35 and 36 are hidden, and on a locked page they must stay inhibited, so the
  // releases below must not run.
  if (Target() == kSmallModel || EngSetup_PageLocked()) return;
  // The P/P row is the last one. It may take DSK, and Multi Program 2 is inhibited there while a
  // switcher is active; on the other rows the two are reversed.
  if (r == kPpRow) {
    BT_SetInhibit(35, 0);
    if (IsMp2Available() && ActiveSwrCount >= 1) BT_SetInhibit(36, 1);
  } else {
    BT_SetInhibit(35, 1);
    if (IsMp2Available()) BT_SetInhibit(36, 0);
  }
  // Has to come last, because the branches above may just have released 35 or 36.
  if (Target() == kSplitModel && SplitIn3Or4(MeSplitConfig.mode)) SwButtons_Inhibit({35, 36, 52});
}

// Stores a server value and brings the page up to date with it. The two displays are only flagged
// for the next tick, while button states are posted at once.
void OnConfigValue(const char* path, const char* value) {
  ConfigState& s = g_config;
  // The length without the terminator, 34 characters, so item points just past the last "@" of the
  // prefix.
  constexpr size_t kBase = sizeof SW_CONFIG - 1;
  if (std::strncmp(path, SW_CONFIG, kBase) != 0) return;
  const char* item = path + kBase;
#if SW_ME_COUNT == 4
  // The wipe key handler sees the path first; a result of 0 means it took the value.
  if (SwitcherConfigPage_OnWipeKeySelect(path, value) == 0) return;
#endif
  if (Equals(path, ME_OUTPUT_LIST)) {
    // A negative result means the value gave no usable row, so the list is left as it is.
    if (MeOutputTable_Parse(value, true) >= 0) List_Refresh(1);
  } else if (std::strncmp(item, "M/E Config@", 11) == 0) {
    // The 11 skipped characters are "M/E Config@"; what remains is the bank name, and an unknown
    // name is dropped before it can index me_config.
    const int32_t r = SwBank_Find(item + 11);
    if (r < 0) return;
    SafeStrCopy(s.me_config[r], value, kModeSize);
    // The buttons show one bank at a time, so another bank's value is stored but not posted until
    // its row is selected.
    if (r == List_GetCurrentRow(1)) PostMeConfig(r);
  } else if (Equals(item, "System Phase@Phase")) {
    SafeStrCopy(s.system_phase, value, kDisplaySize);
    s.phase_redraw = 1;
  } else if (Equals(item, "Switching Timing")) {
    SafeStrCopy(s.switching_timing, value, kDisplaySize);
    s.timing_redraw = 1;
  } else if (Equals(item, "DME Wipe Sub Enable")) {
    SafeStrCopy(s.dme_wipe_sub, value, kDmeWipeSubSize);
    // Posts just the two spellings: a value other than "true" goes out as "false", which agrees
    // with how a press reads the stored text.
    Local_PostF("LOCAL@" SW_CONFIG "DME Wipe Sub Enable#%s", Equals(value, "true") ? "true" : "false");
  } else if (Equals(item, "MP2 Re-Entry")) {
    s.mp2_reentry = Equals(value, "true") ? 1 : 0;
    Local_PostF("LOCAL@" SW_CONFIG "MP2 Re-Entry#%s", value);
  }
}

// Turns a press into a command for the server. The stored modes and toggle states are not changed
// here; they follow when the server sends the new value to OnConfigValue.
void OnConfigButton(const char* path, const char* value) {
  ConfigState& s = g_config;
#if SW_ME_COUNT == 4
  if (sw::StartsWith(path, "LOCAL@") && std::strstr(path, SW_WIPE_KEY_ITEM)) {
    // Skips the 6 characters of "LOCAL@" to leave the server's own path.
    SwitcherConfigPage_PutWipeKeySelect(path + 6, value);
    return;
  }
#endif
  if (Equals(path, "LOCAL@" SW_CONFIG "M/E Config")) {
    // With no bank selected the row fails the check and the press sends nothing.
    const int32_t r = List_GetFirstSelectedRow(1);
    if (!BankRow(r)) return;
    Net_SendCommandF("put " SW_CONFIG "M/E Config@%s#%s", SwBankNames[r], value);
  } else if (Equals(path, "LOCAL@" SW_CONFIG "DME Wipe Sub Enable")) {
    // Switching off takes effect without a question. Switching on only opens the popup, and the
    // "put" waits for OnPaneAnswer.
    if (Equals(s.dme_wipe_sub, "true"))
      Net_SendCommand("put " SW_CONFIG "DME Wipe Sub Enable#false");
    else
      s.dme_wipe_pane = OpenConfirmPopup(kDmeWipeSubTitle, kAlertIcon, kDmeWipeSubText);
  } else if (Equals(path, "LOCAL@" SW_CONFIG "MP2 Re-Entry")) {
    // Follows the same pattern as the DME wipe toggle: off at once, on only after the popup is
    // confirmed.
    if (s.mp2_reentry)
      Net_SendCommand("put " SW_CONFIG "MP2 Re-Entry#false");
    else
      s.mp2_pane = OpenConfirmPopup(kMp2ReEntryTitle, kAlertIcon, kMp2ReEntryText);
  }
}

void OnPaneAnswer(intptr_t pane, intptr_t result) {
  ConfigState& s = g_config;
  // Handle 0 means no popup is pending. Without this check an answer for pane 0 would match an
  // empty dme_wipe_pane.
  if (pane == 0) return;
  if (pane == s.dme_wipe_pane) {
    // The handle is dropped whatever the answer, so each question counts once; only result 1 sends
    // the command.
    s.dme_wipe_pane = 0;
    if (result == 1) Net_SendCommand("put " SW_CONFIG "DME Wipe Sub Enable#true");
  } else if (pane == s.mp2_pane) {
    s.mp2_pane = 0;
    if (result == 1) Net_SendCommand("put " SW_CONFIG "MP2 Re-Entry#true");
  }
}

// ---- M/E Output Assign page --------------------------------------------------------------------------

int32_t g_output_table = 1;  // 1 the single-program buttons, 2 the MP2 buttons

// Where the button area that the tables swap in begins.
constexpr int32_t kSwapY0 = 255;

// Inhibits the value buttons of the table on screen while the page is locked. It reads
// g_output_table, so that must be set first, and it must run again after a swap because the new
// buttons have not had the rule applied.
void OutputLockRule() {
  if (!EngSetup_PageLocked()) return;
  SwButtons_Inhibit({17, 18, 19, 20, 33, 34, 35, 36});
  if (g_output_table == 1) BT_SetInhibit(37, 1);
  else SwButtons_Inhibit({49, 50, 51, 52, 53});
}

// The selected cell's value as the buttons carry it.
void PostOutputCell(int32_t row, int32_t column) {
  // The column counts from 1 and is not checked here; callers pass it through OutputColumn first.
  const char* cell = MeOutputTable[row].output[column - 1];
  // Two cell texts differ from the button values: "PVW1" stands for "PVW", and "SUB CLE" is the
  // first seven characters of "SUB CLEAN". Untranslated, they would match no button.
  if (Equals(cell, "PVW1")) cell = "PVW";
  else if (Equals(cell, "SUB CLE")) cell = "SUB CLEAN";
  Local_PostF("%s#%s", kOutputAssignLocal, cell);
}

// An output that the bank does not have ("--" on model 256) offers no button.
void OutputInhibitRule(int32_t row, int32_t column) {
  // Starts from inhibited and releases only for a usable cell on an unlocked page. On model 256 a
  // "--" cell keeps 1 and "PGM1" gives 0; other models skip the cell test. For a usable cell on a
  // locked page it returns early, so the inhibits set by OutputLockRule stay.
  int32_t on = 1;
  if (Target() != kSmallModel || !Equals(MeOutputTable[row].output[column - 1], "--")) {
    if (EngSetup_PageLocked()) return;
    on = 0;
  }
  SwButtons_Inhibit({17, 18, 19, 20, 33, 34, 35, 36, 37}, on);
}

void ShowOutputTable(int32_t table) {
  // Moving between cells of banks that use the same table leaves the buttons alone.
  if (table == g_output_table) return;
  // Must be set before OutputLockRule runs, which picks the ids to inhibit from it.
  g_output_table = table;
  SwButtons_Swap(table == 2 ? kOutputMp2Buttons : kOutputButtons, kSwapY0);
  NB_ClearTable();
  OutputLockRule();
}

void OnOutputCellSelected(intptr_t list, intptr_t row) {
  const int32_t column = List_GetCurrentColumn(1);
  if (list != 1 || !BankRow(row) || !OutputColumn(column)) return;
  const int32_t r = static_cast<int32_t>(row);
  // The table is swapped before the cell is posted, so that the value reaches the buttons that
  // will stay on screen and the inhibit rule acts on them too.
  ShowOutputTable(IsMp2Available() && SwBank_RunsMp2(r) ? 2 : 1);
  PostOutputCell(r, column);
  OutputInhibitRule(r, column);
}

void OnOutputValue(const char* path, const char* value) {
  if (!Equals(path, ME_OUTPUT_LIST)) return;
  // The result is the row that the value changed, or negative when it could not be used.
  const int32_t r = MeOutputTable_Parse(value, true);
  if (r < 0) return;
  List_Refresh(1);
  const int32_t column = List_GetCurrentColumn(1);
  // The buttons belong to the selected cell, so a change to another bank refreshes the list only.
  if (r != List_GetCurrentRow(1) || !OutputColumn(column)) return;
  PostOutputCell(r, column);
  OutputInhibitRule(r, column);
}

void OnOutputButton(const char* path, const char* value) {
  if (!Equals(path, kOutputAssignLocal)) return;
  const int32_t column = List_GetCurrentColumn(1);
  const int32_t r = List_GetFirstSelectedRow(1);
  if (!OutputColumn(column) || !BankRow(r)) return;
  // The column serves directly as the output number: column 3 sends "@Out3". The table is not
  // changed here.
  Net_SendCommandF("put " SW_CONFIG "M/E Output Assign@%s@Out%d#%s", SwBankNames[r], column, value);
}

}  // namespace

// On leaving, removes what ConfigEntry subscribed to with "add" in the same build. In swmenu5 the
// modes, the output list and the two toggles were only read, so just System Phase and Switching
// Timing are left to remove.
int32_t SwitcherConfigPage_Init(int32_t on) {
  if (on) {
    ConfigEntry();
    return 0;
  }
  if (build::FourMe) {
    ConfigSubscriptions("remove");
    Net_SendCommandF("remove %s", ME_OUTPUT_LIST);
    Net_SendCommand("remove " SW_CONFIG "DME Wipe Sub Enable");
    Net_SendCommand("remove " SW_CONFIG "MP2 Re-Entry");
  }
  Net_SendCommand("remove " SW_CONFIG "System Phase@Phase");
  Net_SendCommand("remove " SW_CONFIG "Switching Timing");
  return 0;
}

// Message arguments depend on the code: path and value for items and buttons, list and row for
// selections, pane and result for popup answers.
int32_t SwitcherConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: DrawDisplays(); break;
    case MSG_ITEM:
      // An item message without a path is dropped before it is turned into text.
      if (a) OnConfigValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL: OnBankSelected(a, b); break;
    case LMSG_BTNSEL: OnConfigButton(Text(a), Text(b)); break;
    case LMSG_PANEQUIT: OnPaneAnswer(a, b); break;
    default: break;
  }
  return 0;
}

int32_t SwitcherMeOutputAssignPage_Init(int32_t on) {
  // This page only reads the output list and subscribes to nothing, so leaving it needs no
  // clean-up.
  if (!on) return 0;
  Net_SendCommandF("read %s", ME_OUTPUT_LIST);
  MeOutputTable_Reset();
  FillBankList();
  // The first table follows bank 0, before a cell is selected. g_output_table has to agree with
  // the table given to BT_Create, as ShowOutputTable skips the swap when they are equal.
  g_output_table = SwBank_RunsMp2(0) ? 2 : 1;
  BT_Create(g_output_table == 2 ? kOutputMp2Buttons : kOutputButtons, 0);
  NB_ClearTable();
  OutputLockRule();
  return 0;
}

// Handles no tick, as this page has no deferred drawing: values refresh the list directly.
int32_t SwitcherMeOutputAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnOutputValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL: OnOutputCellSelected(a, b); break;
    case LMSG_BTNSEL: OnOutputButton(Text(a), Text(b)); break;
    default: break;
  }
  return 0;
}
