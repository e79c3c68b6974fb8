// The settings list pattern of the Operation pages, the Button Tally state, and the pages that are
// nothing more than the pattern: Operation, Flexi Pad Mode, Sensitivity and Next Trans All.
#include "pages/setup_panel/operation.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"
#if SW_ME_COUNT == 4
#include "build4/panel_pieces4.h"
#endif

// Runs the settings list pages from tables: each page gives its rows, extra subscriptions,
// lockable buttons and text storage in a PnlSettingsPage. PnlSettings_Init fills the list on
// entry, and a value message goes through PnlSettings_OnValue, which finds the row by exact path,
// turns the value into text by the row's rule and has PnlSettings_Show store and draw it. Pages
// that need no more than this use PnlSettingsCode, while Operation puts its own code in front for
// the tally and source name rows. The tally state is kept here, outside any page, so it outlives a
// page change. SW_ME_COUNT picks the rows and buttons, so row numbers, lock lists and tables must
// be changed together for both builds.
ButtonTallyState ButtonTally = {"", "R1"};

// ---- The pattern ------------------------------------------------------------------------------

int32_t PnlSettings_Init(const PnlSettingsPage& page, int32_t on) {
  // Runs before the test of on because leaving sends the same paths with "remove". A page with no
  // extra items passes null.
  for (const char* const* add = page.adds; add && *add; ++add) Net_SendCommandF("%s %s", on ? "add" : "remove", *add);
  if (!on) return 1;
  for (int32_t r = 0; r < page.count; ++r) {
    List_SetCell(1, 0, r, page.rows[r].caption);
    // The texts stay in the page's storage between visits, so on re-entry the list first shows the
    // last known values, and new reports overwrite them.
    List_SetCell(1, 1, r, page.texts[r]);
  }
  // The lock is read once, at entry. The list of ids ends at the first 0, so 0 cannot be used as a
  // button id here.
  if (EngSetup_PageLocked())
    for (const int32_t* id = page.locked; id && *id; ++id) BT_SetInhibit(*id, 1);
  return 0;
}

// A row outside the page is ignored and a null text clears the cell. The text is copied into the
// page's own storage before the cell is set, so callers may pass a local buffer.
void PnlSettings_Show(const PnlSettingsPage& page, int32_t row, const char* text) {
  if (row < 0 || row >= page.count) return;
  SafeStrCopy(page.texts[row], text ? text : "", PNL_SETTING_SIZE);
  List_SetCell(1, 1, row, page.texts[row]);
  List_Refresh(1);
}

namespace {

// Returns either a fixed word or cut, which must hold PNL_SETTING_SIZE bytes. The fixed rules look
// at the first character only, and case counts: "true" gives "Enable", "True" gives "Disable". An
// empty value takes the else branch of each rule.
const char* RuleText(const PnlSettingRow& row, const char* value, char* cut) {
  const bool t = value[0] == 't';
  switch (row.rule) {
    case PNL_ENABLE_IF_T: return t ? "Enable" : "Disable";
    case PNL_DISABLE_IF_D: return value[0] == 'D' ? "Disable" : "Enable";
    case PNL_KEY_IF_K: return value[0] == 'K' ? "Key" : "Video & Key";
    case PNL_ON_IF_T: return t ? "On" : "Off";
    default: {
      // A cut of 0, or one of 64 and more, falls back to 63 characters, so the copy never runs
      // past the buffer. A cut of 7 copies with size 8: seven characters and the terminator.
      const int32_t n = row.cut > 0 && row.cut < PNL_SETTING_SIZE ? row.cut : PNL_SETTING_SIZE - 1;
      SafeStrCopy(cut, value, static_cast<size_t>(n) + 1);
      return cut;
    }
  }
}

}  // namespace

bool PnlSettings_OnValue(const PnlSettingsPage& page, const char* path, const char* value) {
  bool took = false;
  for (int32_t r = 0; r < page.count; ++r) {
    const PnlSettingRow& row = page.rows[r];
    // Rows with PNL_OWN are passed over even if they carry an item, as the page's own code writes
    // them. The search goes on after a match, so two rows with the same item would both be
    // updated.
    if (!row.item || row.rule == PNL_OWN || !sw::Equals(path, row.item)) continue;
    char cut[PNL_SETTING_SIZE];
    PnlSettings_Show(page, r, RuleText(row, value, cut));
    // The value is posted as the server sent it, not as the rule's text or cut, because the LOCAL
    // buttons are matched by value.
    if (row.mirrored) Local_PostF("LOCAL@%s#%s", row.item, value);
    took = true;
  }
  return took;
}

int32_t PnlSettings_Proc(const PnlSettingsPage& page, uint32_t code, intptr_t a, intptr_t b) {
  // A message without a path is dropped, and every other code is left alone.
  if (code == MSG_ITEM && a) PnlSettings_OnValue(page, sw::Text(a), sw::Text(b));
  return 0;
}

// Paths are compared whole. The Tally Type path begins with the Button Tally path, so a prefix
// test would take a type for a mode. The state is only stored here; the caller uses the result to
// decide whether to redraw.
int32_t ButtonTally_Take(const char* path, const char* value) {
  if (sw::Equals(path, PNL_BUTTON_TALLY)) {
    SafeStrCopy(ButtonTally.mode, value, sizeof ButtonTally.mode);
    return 1;
  }
  if (sw::Equals(path, PNL_TALLY_TYPE)) {
    SafeStrCopy(ButtonTally.type, value, sizeof ButtonTally.type);
    return 2;
  }
  return 0;
}

namespace {

constexpr ButtonRecord Jump(int32_t id, const char* label, const char* page) {
  return PnlButton(id, BT_JUMP, label, nullptr, page);
}
constexpr ButtonRecord Select(int32_t id, const char* label, const char* group, const char* item) {
  return PnlButton(id, BT_SELECT, label, group, item);
}
constexpr ButtonRecord Toggle(int32_t id, const char* label, const char* group, const char* item) {
  return PnlButton(id, BT_TOGGLE, label, group, item);
}
// A select button whose item 1 greys it while the condition holds.
constexpr ButtonRecord SelectUnless(int32_t id, int32_t slot, const char* label, const char* group, const char* item,
                                    const char* condition) {
  // The slot is given apart from the id so that a button can move on the grid and keep its id: id
  // 38 sits in slot 37 in the build without the 2 Characters button.
  return BT_GridButton(id, slot, BT_SELECT, label, group, {{item, condition}});
}

// ---- Operation 0x73260000 ---------------------------------------------------------------------

constexpr int32_t kTallyRow = 0;
constexpr const char* kSourceDestName = PNL_OPERATION "@Source/Dest Name";
// The value as the server spells it; the list shows it as "S-Bus Type+Num", like the button label.
constexpr const char* kSBusTypeNo = "S-Bus Type+No.";

// These three rows are macros so that both builds share one wording while their positions differ.
#define PNL_TRANS_RATE_ROW {"Trans Rate Display", PNL_OPERATION "@Trans Rate Display", PNL_CUT, 11, 0}
// The null item and PNL_OWN keep the pattern away from this row; OperationProc cuts and writes it.
// The 17 here is not read by the pattern, so the buffer in OperationProc sets the real length.
#define PNL_SOURCE_DEST_ROW {"Source/Dest Name", nullptr, PNL_OWN, 17, 0}
#define PNL_NAME_DISPLAY_ROW {"Name Display Mode", PNL_OPERATION "@Name Display Mode", PNL_CUT, 15, 0}
#if SW_ME_COUNT == 5
const PnlSettingRow kOperationRows[] = {
    {"Button Tally", nullptr, PNL_OWN, 11, 0},
    {"Key Row Mode", PNL_KEY_ROW_MODE, PNL_CUT, 15, 0},
    PNL_TRANS_RATE_ROW,
    PNL_SOURCE_DEST_ROW,
    PNL_NAME_DISPLAY_ROW,
    {"Main Split Fader", PNL_OPERATION "@Main Split Fader", PNL_CUT, 7, 0},
};
// Must be the index of PNL_SOURCE_DEST_ROW in the table above: tally 0, key row 1, trans rate 2,
// source name 3.
constexpr int32_t kSourceDestRow = 3;
#else
// swmenu4's panel has no key row mode or main split fader to show: four rows.
const PnlSettingRow kOperationRows[] = {
    {"Button Tally", nullptr, PNL_OWN, 11, 0},
    PNL_TRANS_RATE_ROW,
    PNL_SOURCE_DEST_ROW,
    PNL_NAME_DISPLAY_ROW,
};
// One less than in the longer table, because there is no Key Row Mode row before it.
constexpr int32_t kSourceDestRow = 2;
#endif
#undef PNL_TRANS_RATE_ROW
#undef PNL_SOURCE_DEST_ROW
#undef PNL_NAME_DISPLAY_ROW
// Must not pass PNL_SETTING_ROWS (8), the number of rows in g_operation_texts; the tables have six
// rows or four.
constexpr int32_t kOperationRowCount = sizeof kOperationRows / sizeof kOperationRows[0];
const char* const kOperationAdds[] = {PNL_BUTTON_TALLY, PNL_TALLY_TYPE, PNL_KEY_ROW_MODE, nullptr};
// Only buttons that change a value are listed. The jump buttons (17, 18, 22, 49, 50, 51, 54) are
// left out, so the sub-pages can still be opened from a locked page.
const int32_t kOperationLocked[] = {19, 20, 21, 33, 34, 35, 36, 37, 38, 52, 53, 0};
char g_operation_texts[PNL_SETTING_ROWS][PNL_SETTING_SIZE];
const PnlSettingsPage kOperation = {kOperationRows, kOperationRowCount, kOperationAdds, kOperationLocked,
                                    g_operation_texts};

// Joins mode and type for the first row: "System" with "R1" shows "System R1", nine characters in
// a buffer of twelve. Any other mode is shown alone, and an empty mode leaves the cell blank.
void ShowTally() {
  char text[PNL_TALLY_MODE_SIZE];
  if (sw::Equals(ButtonTally.mode, "System"))
    std::snprintf(text, sizeof text, "System %s", ButtonTally.type);
  else
    SafeStrCopy(text, ButtonTally.mode, sizeof text);
  PnlSettings_Show(kOperation, kTallyRow, text);
}

int32_t OperationInit(int32_t on) {
  const int32_t result = PnlSettings_Init(kOperation, on);
  // Comes after the pattern's entry, which has just drawn the stored text of row 0. The tally
  // state may have changed while another page was open, so the row is built again from it.
  if (on) ShowTally();
  return result;
}

int32_t OperationProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM || !a) return 0;
  const char* path = sw::Text(a);
  const char* value = sw::Text(b);
  // The tally paths are tried first, as their row belongs to this code and not to the pattern.
  switch (ButtonTally_Take(path, value)) {
    case 1: ShowTally(); return 0;
    case 2:
      // A new type shows only beside a "System" mode. In other modes it is still stored, so a
      // later change to "System" shows the right type.
      if (std::strstr(ButtonTally.mode, "System")) ShowTally();
      return 0;
    default: break;
  }
  if (sw::Equals(path, kSourceDestName)) {
    // Seventeen characters and the terminator, just enough for "S-Bus Description".
    char cut[18];
    SafeStrCopy(cut, sw::Equals(value, kSBusTypeNo) ? "S-Bus Type+Num" : value, sizeof cut);
    PnlSettings_Show(kOperation, kSourceDestRow, cut);
    return 0;
  }
  PnlSettings_OnValue(kOperation, path, value);
  return 0;
}

#define PNL_TYPE_NO_GREYS "~@Source/Dest Name#S-Bus Type+No."

}  // namespace

// The empty record ends the table.
const ListRecord PanelOperationLists[] = {PnlSettingsList(180, 419), {}};
// Ids must agree with kOperationLocked. The Name Display Mode buttons carry PNL_TYPE_NO_GREYS, so
// they are greyed while the source name is by type and number; that condition needs the server's
// "No." spelling, not the "Num" of the label.
const ButtonRecord PanelOperationButtons[] = {
    Jump(17, "Button\nTally", "#73260009"),
#if SW_ME_COUNT == 5
    Jump(18, "Key Row\nOperation", "#73260012"),
#else
    Jump(18, "Key/AUX/\nFunction\nAssign", "#73260013"),
#endif
    Select(19, "Frame", "Trans Rate Display", "~@Trans Rate Display#Frame"),
    Select(20, "Timecode", "Trans Rate Display", "~@Trans Rate Display#Timecode"),
    Toggle(21, "S-Bus\nName Link", nullptr, "~@S-Bus Name Link#*"),
    Jump(22, "Effect\nMode", "#73260002"),
    Select(33, "Sw'er\nLocal", "Source/Dest Name", "~@Source/Dest Name#Sw'er Local"),
    Select(34, "S-Bus\nDescript", "Source/Dest Name", "~@Source/Dest Name#S-Bus Description"),
    Select(35, "S-Bus\nType+Num", "Source/Dest Name", "~@Source/Dest Name#S-Bus Type+No."),
    SelectUnless(36, 36, "Auto", "Name Display Mode", "~@Name Display Mode#Auto", PNL_TYPE_NO_GREYS),
#if SW_ME_COUNT == 5
    SelectUnless(37, 37, "2\nCharacters", "Name Display Mode", "~@Name Display Mode#2 Character", PNL_TYPE_NO_GREYS),
    SelectUnless(38, 38, "4\nCharacters", "Name Display Mode", "~@Name Display Mode#4 Character", PNL_TYPE_NO_GREYS),
#else
    SelectUnless(38, 37, "4\nCharacters", "Name Display Mode", "~@Name Display Mode#4 Character", PNL_TYPE_NO_GREYS),
#endif
    Jump(49, "Flexi Pad\nMode", "#73260003"),
    Jump(50, "Custom\nButton", "#73260004"),
    Jump(51, "Sensitivity", "#73260005"),
#if SW_ME_COUNT == 5
    Select(52, "Left", "Main Split Fader", "~@Main Split Fader#Left"),
    Select(53, "Right", "Main Split Fader", "~@Main Split Fader#Right"),
#endif
    Jump(54, "Macro", "#73260006"),
    PNL_BUTTONS_END,
};
#undef PNL_TYPE_NO_GREYS
// The proc comes first and the entry code second; swapping them would not match the function
// types.
const PageProcPair PanelOperationPair = {OperationProc, OperationInit};

// ---- Flexi Pad Mode 0x73260003 ----------------------------------------------------------------

namespace {

#define PNL_FLEXI PNL_OPERATION "@Flexi Pad Mode"
const PnlSettingRow kFlexiRows[] = {
    {"Wipe/DME Auto Delegation", PNL_FLEXI "@Wipe/DME Auto Delegation", PNL_ENABLE_IF_T, 0, 0},
    {"Wipe/DME Display", PNL_FLEXI "@Wipe/DME Display", PNL_CUT, 15, 0},
    {"Snapshot/Effect Display", PNL_FLEXI "@Snapshot/Effect Display", PNL_CUT, 15, 0},
};
#undef PNL_FLEXI
// Every button of this page sets a value, so all five are greyed by the lock.
const int32_t kFlexiLocked[] = {33, 49, 50, 51, 52, 0};
char g_flexi_texts[PNL_SETTING_ROWS][PNL_SETTING_SIZE];
// The count is written by hand and must follow kFlexiRows. The page record is const, but its texts
// are written through the pointer.
const PnlSettingsPage kFlexi = {kFlexiRows, 3, nullptr, kFlexiLocked, g_flexi_texts};


}  // namespace

// Has no rows of its own, so pages with different row tables can share it; the captions are filled
// in at entry.
const ListRecord PanelSettingsLists[] = {PnlSettingsList(180, 419), {}};
const ButtonRecord PanelFlexiPadButtons[] = {
    Toggle(33, "Wipe/DME\nAuto Deleg", nullptr, "~@Wipe/DME Auto Delegation#*"),
    Select(49, "Pattern", "Wipe/DME Display", "~@Wipe/DME Display#Pattern"),
    Select(50, "Register\nName", "Wipe/DME Display", "~@Wipe/DME Display#Register Name"),
    Select(51, "Register\nNo.", "Snapshot/Effect Display", "~@Snapshot/Effect Display#Register No."),
    Select(52, "Register\nName", "Snapshot/Effect Display", "~@Snapshot/Effect Display#Register Name"),
    PNL_BUTTONS_END,
};
// The page object is a template argument, which gives each page its own pair of plain functions
// with no page pointer to pass at run time.
const PageProcPair PanelFlexiPadPair = {PnlSettingsCode<kFlexi>::Proc, PnlSettingsCode<kFlexi>::Init};

// ---- Sensitivity 0x73260005 -------------------------------------------------------------------

namespace {

#define PNL_SENS PNL_OPERATION "@Sensitivity@"
#if SW_ME_COUNT == 5
const PnlSettingRow kSensitivityRows[] = {
    {"Trackball Normal Mode", PNL_SENS "Trackball Normal Mode", PNL_CUT, 7, 0},
    {"Trackball Fine Mode", PNL_SENS "Trackball Fine Mode", PNL_CUT, 7, 0},
    {"Joystick Normal Mode", PNL_SENS "Joystick Normal Mode", PNL_CUT, 7, 0},
    {"Joystick Fine Mode", PNL_SENS "Joystick Fine Mode", PNL_CUT, 7, 0},
    {"Double Click", PNL_SENS "Double Click", PNL_CUT, 7, 0},
};
// Holds the value buttons alone; the Search Dial jump (54) stays usable on a locked page.
const int32_t kSensitivityLocked[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 0};
#else
// swmenu4's panel has no joystick rows: the page keeps the joystick sensitivities the server
// reports without showing them.
const PnlSettingRow kSensitivityRows[] = {
    {"Trackball Normal Mode", PNL_SENS "Trackball Normal Mode", PNL_CUT, 7, 0},
    {"Trackball Fine Mode", PNL_SENS "Trackball Fine Mode", PNL_CUT, 7, 0},
    {"Double Click", PNL_SENS "Double Click", PNL_CUT, 7, 0},
};
// These are ids, not slots. Here ids 17 to 22 are drawn in slots 33 to 38, and no button has an id
// from 33 to 38.
const int32_t kSensitivityLocked[] = {17, 18, 19, 20, 21, 22, 49, 50, 51, 0};
#endif
char g_sensitivity_texts[PNL_SETTING_ROWS][PNL_SETTING_SIZE];
const PnlSettingsPage kSensitivity = {kSensitivityRows, sizeof kSensitivityRows / sizeof kSensitivityRows[0],
                                      nullptr, kSensitivityLocked, g_sensitivity_texts};

#if SW_ME_COUNT == 4
// Passes the two joystick values to their handlers, then lets the pattern see every message. The
// pattern has no row for the joystick paths, so it does nothing with them, while the trackball and
// double click values are shown as usual.
int32_t SensitivityProc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (code == MSG_ITEM && a && b) {
    const char* path = sw::Text(a);
    if (sw::Equals(path, PNL_SENS "Joystick Normal Mode")) PanelSensitivityPage_OnJoystickNormalMode(sw::Text(b));
    else if (sw::Equals(path, PNL_SENS "Joystick Fine Mode")) PanelSensitivityPage_OnJoystickFineMode(sw::Text(b));
  }
  return PnlSettingsCode<kSensitivity>::Proc(code, a, b, c, d);
}
#endif
#undef PNL_SENS


// A sensitivity choice: the group names the item, the label is the value.
#define PNL_SENS_BUTTON(id, slot, group, value) \
  BT_GridButton(id, slot, BT_SELECT, value, group, {{"~@" group "#" value}})

}  // namespace

// The macro joins its group and value into the item, so both must be string literals: "Trackball
// Fine Mode" and "1/4" give "~@Trackball Fine Mode#1/4". The group must therefore be spelled
// exactly like the item's name.
const ButtonRecord PanelSensitivityButtons[] = {
#if SW_ME_COUNT == 5
    PNL_SENS_BUTTON(17, 17, "Trackball Normal Mode", "x1"),
    PNL_SENS_BUTTON(18, 18, "Trackball Normal Mode", "x2"),
    PNL_SENS_BUTTON(19, 19, "Trackball Normal Mode", "x4"),
    PNL_SENS_BUTTON(20, 20, "Trackball Fine Mode", "1/2"),
    PNL_SENS_BUTTON(21, 21, "Trackball Fine Mode", "1/4"),
    PNL_SENS_BUTTON(22, 22, "Trackball Fine Mode", "1/8"),
    PNL_SENS_BUTTON(33, 33, "Joystick Normal Mode", "x1"),
    PNL_SENS_BUTTON(34, 34, "Joystick Normal Mode", "x2"),
    PNL_SENS_BUTTON(35, 35, "Joystick Normal Mode", "x4"),
    PNL_SENS_BUTTON(36, 36, "Joystick Fine Mode", "1/2"),
    PNL_SENS_BUTTON(37, 37, "Joystick Fine Mode", "1/4"),
    PNL_SENS_BUTTON(38, 38, "Joystick Fine Mode", "1/8"),
#else
    // swmenu4 has the trackball buttons alone, on the second row.
    PNL_SENS_BUTTON(17, 33, "Trackball Normal Mode", "x1"),
    PNL_SENS_BUTTON(18, 34, "Trackball Normal Mode", "x2"),
    PNL_SENS_BUTTON(19, 35, "Trackball Normal Mode", "x4"),
    PNL_SENS_BUTTON(20, 36, "Trackball Fine Mode", "1/2"),
    PNL_SENS_BUTTON(21, 37, "Trackball Fine Mode", "1/4"),
    PNL_SENS_BUTTON(22, 38, "Trackball Fine Mode", "1/8"),
#endif
    PNL_SENS_BUTTON(49, 49, "Double Click", "Fast"),
    PNL_SENS_BUTTON(50, 50, "Double Click", "Normal"),
    PNL_SENS_BUTTON(51, 51, "Double Click", "Slow"),
#if SW_ME_COUNT == 5
    Jump(54, "Search Dial", "#73260010"),
#endif
    PNL_BUTTONS_END,
};
#undef PNL_SENS_BUTTON
#if SW_ME_COUNT == 4
// Entry is the plain pattern in both builds; only the proc differs.
const PageProcPair PanelSensitivityPair = {SensitivityProc, PnlSettingsCode<kSensitivity>::Init};
#else
const PageProcPair PanelSensitivityPair = {PnlSettingsCode<kSensitivity>::Proc, PnlSettingsCode<kSensitivity>::Init};
#endif

// ---- Next Trans All 0x73260011 ----------------------------------------------------------------

namespace {

// No list: the pattern only greys the buttons of a locked page.
const int32_t kNextTransAllLocked[] = {17, 18, 19, 20, 21, 33, 34, 35, 36, 37, 0};
// A count of 0 keeps every row loop from running, so the null rows and texts are never read.
// Giving this page a row would need both.
const PnlSettingsPage kNextTransAll = {nullptr, 0, nullptr, kNextTransAllLocked, nullptr};

constexpr const char* kNextTransAllGroup = "@Next Trans All";
// All buttons here are toggles in one group, and the "#*" in the item stands in place of a fixed
// value.
constexpr ButtonRecord NextTrans(int32_t id, const char* label, const char* item) {
  return Toggle(id, label, kNextTransAllGroup, item);
}

}  // namespace

// All ten ids must also be in kNextTransAllLocked, or a new one would stay active on a locked
// page.
const ButtonRecord PanelNextTransAllButtons[] = {
    NextTrans(17, "Bkgd", "~@Bkgd#*"),
    NextTrans(18, "Key1", "~@Key1#*"),
    NextTrans(19, "Key2", "~@Key2#*"),
    NextTrans(20, "Key3", "~@Key3#*"),
    NextTrans(21, "Key4", "~@Key4#*"),
    NextTrans(33, "Key\nPriority", "~@Key Priority#*"),
    NextTrans(34, "Key5", "~@Key5#*"),
    NextTrans(35, "Key6", "~@Key6#*"),
    NextTrans(36, "Key7", "~@Key7#*"),
    NextTrans(37, "Key8", "~@Key8#*"),
    PNL_BUTTONS_END,
};
const PageProcPair PanelNextTransAllPair = {PnlSettingsCode<kNextTransAll>::Proc, PnlSettingsCode<kNextTransAll>::Init};
