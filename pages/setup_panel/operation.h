// Engineering Setup > Panel > Operation (0x7326xxxx): how the control panel behaves. Most of its
// pages are settings lists: a two-column list of each setting's caption and the value the server
// last reported, and grid buttons that set the values. This header holds the pattern they share,
// the Button Tally state that the top page shows and the Button Tally page edits, and the tables of
// every Operation page.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// ---- Settings list pages ----------------------------------------------------------------------

// How a row turns the server's value into its Setting text.
enum PnlSettingRule : int32_t {
  PNL_CUT = 0,             // the first `cut` characters
  PNL_ENABLE_IF_T = 1,     // "Enable" when the value begins with 't', else "Disable"
  PNL_DISABLE_IF_D = 2,    // "Disable" when the value begins with 'D', else "Enable"
  PNL_KEY_IF_K = 3,        // "Key" when the value begins with 'K', else "Video & Key"
  PNL_ON_IF_T = 4,         // "On" when the value begins with 't', else "Off"
  PNL_OWN = 5,             // the page's code writes the row
};

// One row: caption, the item whose value it shows (exact path), the rule, and mirrored: every value
// is also posted as "LOCAL@" item "#" value, which lights the page's LOCAL button of that value.
struct PnlSettingRow {
  const char* caption;
  const char* item;
  int32_t rule;
  int32_t cut;
  int32_t mirrored;
};

constexpr int32_t PNL_SETTING_SIZE = 64;  // the longest cut (31) and its terminator fit
constexpr int32_t PNL_SETTING_ROWS = 8;

// A settings list page: its rows, the items it subscribes beyond its buttons' (null-ended), the
// buttons greyed while it is setup-locked (0-ended) and the Setting texts it owns for the run.
struct PnlSettingsPage {
  const PnlSettingRow* rows;
  int32_t count;
  const char* const* adds;
  const int32_t* locked;
  char (*texts)[PNL_SETTING_SIZE];
};

// The settings list: list 1 at (100, 76), "Item" and "Setting", the scroll bar from y 76 to 254
// (shown only where page_marks is 0); single and page_marks are the list's two selection-mode words.
constexpr int32_t PNL_SETTINGS_BAR_TOP = 76, PNL_SETTINGS_BAR_BOTTOM = 254;
constexpr ListRecord PnlSettingsList(int32_t item_width, int32_t setting_width, int32_t visible = 7,
                                     int32_t page_marks = 1) {
  return {1, 2, visible, 100, 76, {"Item", "Setting"}, {item_width, setting_width}, {1, 1, LIST_SEPARATOR_NONE},
          0, 1, page_marks, PNL_SETTINGS_BAR_TOP, PNL_SETTINGS_BAR_BOTTOM, 0};
}

// Entry (on 1): the extra "add" lines, the captions of the rows and, while the page is
// setup-locked, its buttons greyed: 0. Leaving (on 0): the matching "remove" lines: 1.
int32_t PnlSettings_Init(const PnlSettingsPage& page, int32_t on);
// A value message: each row whose item is path takes the value by its rule (mirrored rows post it
// too). True when a row took it.
bool PnlSettings_OnValue(const PnlSettingsPage& page, const char* path, const char* value);
// Writes a row's Setting text (cut to fit) and shows it.
void PnlSettings_Show(const PnlSettingsPage& page, int32_t row, const char* text);
// The proc of a page that is nothing but the pattern.
int32_t PnlSettings_Proc(const PnlSettingsPage& page, uint32_t code, intptr_t a, intptr_t b);
// The page code of such a page: {PnlSettingsCode<kPage>::Proc, PnlSettingsCode<kPage>::Init}.
template <const PnlSettingsPage& Page>
struct PnlSettingsCode {
  static int32_t Init(int32_t on) { return PnlSettings_Init(Page, on); }
  static int32_t Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
    return PnlSettings_Proc(Page, code, a, b);
  }
};

// ---- Button Tally state -----------------------------------------------------------------------

constexpr int32_t PNL_TALLY_MODE_SIZE = 12;  // "System" or "Independ", 11 characters at most
constexpr int32_t PNL_TALLY_TYPE_SIZE = 3;   // "R1" .. "R8"
struct ButtonTallyState {
  char mode[PNL_TALLY_MODE_SIZE];  // the server's last "Button Tally" value
  char type[PNL_TALLY_TYPE_SIZE];  // the first two characters of its last "Tally Type", "R1" at start
};
extern ButtonTallyState ButtonTally;

#define PNL_OPERATION "Engineering Setup@Panel@Operation"
#define PNL_BUTTON_TALLY PNL_OPERATION "@Button Tally"
#define PNL_TALLY_TYPE PNL_BUTTON_TALLY "@Tally Type"
#define PNL_KEY_ROW_MODE PNL_OPERATION "@Key Row Operation@Key Row Mode"

// Takes a Button Tally or Tally Type value into the state: 1 for the mode, 2 for the type, 0 when
// path is neither.
int32_t ButtonTally_Take(const char* path, const char* value);

// ---- The pages --------------------------------------------------------------------------------

// The standard settings list (180 and 419 pixels) of the pages without one of their own.
extern const ListRecord PanelSettingsLists[];

// Operation 0x73260000, Flexi Pad Mode 0x73260003, Sensitivity 0x73260005, Next Trans All 0x73260011.
extern const ListRecord PanelOperationLists[];
extern const ButtonRecord PanelOperationButtons[];
extern const PageProcPair PanelOperationPair;
extern const ButtonRecord PanelFlexiPadButtons[];
extern const PageProcPair PanelFlexiPadPair;
extern const ButtonRecord PanelSensitivityButtons[];
extern const PageProcPair PanelSensitivityPair;
extern const ButtonRecord PanelNextTransAllButtons[];
extern const PageProcPair PanelNextTransAllPair;

// Custom Button 0x73260004 and its panel-family sub-pages 0x73260007 (WDR-3000/1000) and
// 0x73260008 (WDR-6000) (operation_custom.cpp).
extern const ListRecord PanelCustomButtonLists[];
extern const ButtonRecord PanelCustomButtonButtons[];
extern const PageProcPair PanelCustomButtonPair;
extern const ButtonRecord PanelCustomWdr1000Buttons[];
extern const PageProcPair PanelCustomWdr1000Pair;
extern const ButtonRecord PanelCustomWdr6000Buttons[];
extern const PageProcPair PanelCustomWdr6000Pair;

// Effect Mode 0x73260002 (operation_effect.cpp). The keypad's answer: a trim entry ("T" and a time
// code) moves the current default key-frame duration within 0 .. F x 60 - 1 frames, any other
// entry sets it; the duration goes to all 17 effect units. An entry with a field out of range is
// refused (logged, nothing sent). 0 (the keypad closes).
extern const ButtonRecord PanelEffectModeButtons[];
extern const PageProcPair PanelEffectModePair;
int32_t EffectMode_DurationEntered(intptr_t text);

// Macro 0x73260006 and Search Dial 0x73260010 (operation_macro.cpp).
extern const ListRecord PanelMacroLists[];
extern const ButtonRecord PanelMacroButtons[];
extern const PageProcPair PanelMacroPair;
extern const ListRecord PanelSearchDialLists[];
extern const ButtonRecord PanelSearchDialButtons[];
extern const PageProcPair PanelSearchDialPair;

// Button Tally 0x73260009 (operation_tally.cpp): the choice is held and shown undecided until
// Execute sends it and waits about ten seconds under a progress box.
extern const ButtonRecord PanelButtonTallyButtons[];
extern const PageProcPair PanelButtonTallyPair;

// Key Row Operation 0x73260012 and Key/AUX Assign 0x73260013 (operation_key_row.cpp).
extern const ButtonRecord PanelKeyRowButtons[];
extern const PageProcPair PanelKeyRowPair;
extern const ListRecord PanelKeyAuxAssignLists[];
extern const KnobRecord PanelKeyAuxAssignKnobs[];
extern const ButtonRecord PanelKeyAuxAssignButtons[];
extern const PageProcPair PanelKeyAuxAssignPair;
// The delegation rows the page shows: the Xpt Button Count, 24 when it is 0 or less, 32 at most.
int32_t KeyAuxAssign_RowCount();
