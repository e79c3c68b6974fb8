// The Transition, Preset Color Mix and Transition Curve pages, the Key/Wipe/FM/CCR, Show Key and
// Key Auto Drop pages and (swmenu5) the Bus CCR / Video Proc page: their records' tables, then the
// page code of each.
#include "pages/setup_switcher/transition_key.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// These are macros, not constants, because the tables and format strings below join them to other
// literals at compile time. "@" separates the levels of an item path. A path that starts with
// "LOCAL@" stands for a button's state on this page, and the page code turns a press on it into a
// put on the matching path without the prefix.
#define SW_TRANS "Engineering Setup@Switcher@Transition"
#define SW_PCM SW_TRANS "@Preset Color Mix"
#define SW_CURVE SW_TRANS "@Transition Curve"
#define SW_KEY_WIPE "Engineering Setup@Switcher@Key/Wipe"
#define SW_KWFC "Engineering Setup@Switcher@Key/Wipe/FM/CCR"
#define SW_CCR_INTERNAL "Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl"
#define SW_SHOW_KEY SW_KEY_WIPE "@Show Key"
#define SW_BUS_CCR_LOCAL "LOCAL@" SW_KEY_WIPE "@CCR"

using sw::Equals;
using sw::StartsWith;
using sw::Text;

namespace {

// The knob counts banks from 1 while list rows count from 0, so the page code adds or takes off 1
// wherever the two meet. The range must cover the rows shown: 6 for the main banks, 12 when the
// Sub rows follow them.
constexpr KnobRecord kBankKnob6[] = {{1, "Bank", 16, 1, 6, "Panel@Common@Knob0", 15}, {0, nullptr, 0, 0, 0, nullptr, 0}};
constexpr KnobRecord kBankKnob12[] = {{1, "Bank", 16, 1, 12, "Panel@Common@Knob0", 15},
                                      {0, nullptr, 0, 0, 0, nullptr, 0}};
#if SW_ME_COUNT == 4
constexpr KnobRecord kBankKnob3[] = {{1, "Bank", 16, 1, 3, "Panel@Common@Knob0", 15}, {0, nullptr, 0, 0, 0, nullptr, 0}};
const KnobRecord* const kMainBankKnob = kBankKnob3;
const KnobRecord* const kMp2BankKnob = kBankKnob6;
#else
// The Init functions pass one of these two to NB_Create, by whether the Sub rows are shown.
// kMainBankKnob ends at the last main row, kMp2BankKnob at the last Sub row.
const KnobRecord* const kMainBankKnob = kBankKnob6;
const KnobRecord* const kMp2BankKnob = kBankKnob12;
#endif

// The Soft knob of Wipe Edge Default is bound to the current bank's item by the page.
constexpr KnobRecord kWipeEdgeKnobs[] = {
    {1, "Bank", 16, 1, 6, "Panel@Common@Knob0", 15},
    {3, "Soft", 2, -50, 50, "Panel@Common@Knob2", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The knob record names the Hold Time item itself, so the Show Key page needs no code for the
// value.
constexpr KnobRecord kHoldTimeKnobs[] = {
    {1, "Hold Time", 16, 0, 999, SW_SHOW_KEY "@Hold Time@Hold Time", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

#if SW_ME_COUNT == 4
constexpr const char* kMainNames[SW_MAIN_BANKS] = {"M/E-1", "M/E-2", "P/P"};
constexpr const char* kSubNames[SW_MAIN_BANKS] = {"M/E-1 Sub", "M/E-2 Sub", "P/P Sub"};
constexpr int32_t kBankNumbers[SW_MAIN_BANKS] = {1, 2, 0};
#else
// This table, kSubNames and kBankNumbers are parallel: one index means the same bank in all three.
// The names also go into item paths and are searched for in incoming ones, so they must match the
// paths' spelling exactly.
constexpr const char* kMainNames[SW_MAIN_BANKS] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
constexpr const char* kSubNames[SW_MAIN_BANKS] = {"M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub",
                                                  "M/E-4 Sub", "M/E-5 Sub", "P/P Sub"};
// The bank number to ask IsMp2OnMe about. P/P is bank 0 yet stands in the last row, so a row
// cannot simply be used as row + 1.
constexpr int32_t kBankNumbers[SW_MAIN_BANKS] = {1, 2, 3, 4, 5, 0};
#endif
// P/P is the last main row. Its keys are labelled DSK instead of Key on the Preset Color Mix page.
constexpr int32_t kPpRow = SW_MAIN_BANKS - 1;

}  // namespace

// ---- Tables ---------------------------------------------------------------------------------------

#if SW_ME_COUNT == 4
const ListRecord SwitcherTransitionLists[] = {
    {1, 4, 10, 100, 76, {"Bank", "Trans Pvw", "Key Trans", "Bus Toggle"}, {80, 100, 100, 200}, {1, 999, 0, 0}, 0, 1, 0,
     76, 318, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
#else
// Column 0 is the bank's name. Columns 1 to 4 take preview, key transition, bus toggle and split
// fader, in the order in which TransitionRefresh writes them.
const ListRecord SwitcherTransitionLists[] = {
    {1, 5, 10, 100, 76, {"Bank", "Trans Pvw", "Key Trans", "Bus Toggle", "Split Fader"}, {80, 100, 100, 100, 100},
     {1, 999, 0, 0, 0}, 0, 1, 0, 76, 318, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
#endif
// The ids matter to the page code: TransitionButtons inhibits 33 to 38 by number. Buttons that
// share a path form one choice, and the text after "#" is the value each stands for. 49 to 52 have
// no LOCAL path, so TransitionButton does not handle them.
const ButtonRecord SwitcherTransitionButtons[] = {
    SwButton(33, BT_SELECT, "One Time", "Transition Preview", "LOCAL@" SW_TRANS "@Transition Preview#One Time"),
    SwButton(34, BT_SELECT, "Normal", "Transition Preview", "LOCAL@" SW_TRANS "@Transition Preview#Normal"),
    SwButton(35, BT_SELECT, "Same", "Key Transition", "LOCAL@" SW_TRANS "@Key Transition#Same"),
    SwButton(36, BT_SELECT, "Independ", "Key Transition", "LOCAL@" SW_TRANS "@Key Transition#Independ"),
    SwButton(37, BT_TOGGLE, "Bus\nToggle", nullptr, "LOCAL@" SW_TRANS "@Bus Toggle#*"),
#if SW_ME_COUNT != 4
    SwButton(38, BT_TOGGLE, "Split Fader", nullptr, "LOCAL@" SW_TRANS "@Split Fader#*"),
#endif
    SwButton(49, BT_TOGGLE, "PGM1", "@FTB", "~@FTB@PGM1#*"),
    SwButton(50, BT_TOGGLE, "PGM2", "@FTB", "~@FTB@PGM2#*"),
    SwButton(51, BT_TOGGLE, "PGM3", "@FTB", "~@FTB@PGM3#*"),
    SwButton(52, BT_TOGGLE, "PGM4", "@FTB", "~@FTB@PGM4#*"),
    SwButton(53, BT_JUMP, "Preset\nColor Mix", nullptr, "#73340001"),
    SwButton(54, BT_JUMP, "Transition\nCurve", nullptr, "#73340002"),
    SW_BUTTONS_END,
};
const PageProcPair SwitcherTransitionPair = {SwitcherTransitionPage_Proc, SwitcherTransitionPage_Init};

// Columns 3 to 10 hold the marks of the eight keys, and their titles "Non ", "Drop" and " Key"
// read across three narrow columns as one heading. Stroke Mode is column 2 and One Time column 11;
// PcmFill relies on these numbers.
const ListRecord SwitcherPresetColorMixLists[] = {
    {1, 12, 10, 100, 76,
     {"No", "Bank", "Stroke Mode", "Non ", "Drop", " Key", "   ", "   ", "   ", "   ", "   ", "One Time"},
     {30, 76, 88, 32, 34, 32, 32, 32, 32, 32, 32, 78},
     {1, 1, 1, 8, 999, 0, 0, 0, 0, 0, 0, 0}, 0, 1, 0, 76, 318, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The Stroke Mode and first key buttons stand on the second grid row, the others on the third.
const ButtonRecord SwitcherPresetColorMixButtons[] = {
    SwButtonIn(33, 17, BT_SELECT, "Normal", "Stroke Mode", "LOCAL@" SW_PCM "@Stroke Mode#Normal"),
    SwButtonIn(34, 18, BT_SELECT, "Single", "Stroke Mode", "LOCAL@" SW_PCM "@Stroke Mode#Single"),
    SwButtonIn(35, 19, BT_TOGGLE, "Key1", "Non Drop Key", "LOCAL@" SW_PCM "@Non Drop Key@KEY1#*"),
    SwButtonIn(36, 20, BT_TOGGLE, "Key2", "Non Drop Key", "LOCAL@" SW_PCM "@Non Drop Key@KEY2#*"),
    SwButtonIn(37, 21, BT_TOGGLE, "Key3", "Non Drop Key", "LOCAL@" SW_PCM "@Non Drop Key@KEY3#*"),
    SwButtonIn(38, 22, BT_TOGGLE, "Key4", "Non Drop Key", "LOCAL@" SW_PCM "@Non Drop Key@KEY4#*"),
    SwButtonIn(49, 33, BT_TOGGLE, "One Time\nEnable", nullptr, "LOCAL@" SW_PCM "@One Time Enable#*"),
    SwButtonIn(51, 35, BT_TOGGLE, "Key5", "Non Drop Key", "LOCAL@" SW_PCM "@Non Drop Key@KEY5#*"),
    SwButtonIn(52, 36, BT_TOGGLE, "Key6", "Non Drop Key", "LOCAL@" SW_PCM "@Non Drop Key@KEY6#*"),
    SwButtonIn(53, 37, BT_TOGGLE, "Key7", "Non Drop Key", "LOCAL@" SW_PCM "@Non Drop Key@KEY7#*"),
    SwButtonIn(54, 38, BT_TOGGLE, "Key8", "Non Drop Key", "LOCAL@" SW_PCM "@Non Drop Key@KEY8#*"),
    SW_BUTTONS_END,
};
const PageProcPair SwitcherPresetColorMixPair = {SwitcherPresetColorMixPage_Proc, SwitcherPresetColorMixPage_Init};

const ListRecord SwitcherTransitionCurveLists[] = {
    {1, 2, 1, 100, 76, {"Item", "Setting"}, {160, 160}, {1, 999}, 0, 1, 1, 76, 207, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The values after "#" must stay equal to the words CurveShow compares with, or the matching
// button is no longer lit when the value arrives.
const ButtonRecord SwitcherTransitionCurveButtons[] = {
    SwButton(17, BT_SELECT, "Normal", "Fader Curve", "LOCAL@" SW_CURVE "@Fader Curve#Normal"),
    SwButton(18, BT_SELECT, "Adv Tally\nMode", "Fader Curve", "LOCAL@" SW_CURVE "@Fader Curve#Adv Tally Mode"),
    SW_BUTTONS_END,
};
const PageProcPair SwitcherTransitionCurvePair = {SwitcherTransitionCurvePage_Proc, SwitcherTransitionCurvePage_Init};

#if SW_ME_COUNT == 4
const ListRecord SwitcherKeyWipeLists[] = {
    {1, 6, 6, 100, 76, {"Bank", "Key Mem", "Msk/Bdr", "Key Prior", "Xpt Hold", "P-Limit"}, {50, 85, 85, 85, 95, 150},
     {1, 999, 0, 0, 0, 0}, 0, 1, 0, 76, 229, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
#else
// Columns 1 to 6 follow the order of kKeyWipeWords and of KeyWipeBankRow::field. KeyWipeModelRules
// blanks the title of column 6 for the model without Wipe Edge Default.
const ListRecord SwitcherKeyWipeLists[] = {
    {1, 7, 6, 100, 76, {"Bank", "Key Mem", "Msk/Bdr", "Key Prior", "Xpt Hold", "P-Limit", "WipeEdge"},
     {50, 85, 85, 85, 95, 70, 80}, {1, 999, 0, 0, 0, 0, 0}, 0, 1, 0, 76, 229, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
#endif

// The buttons common to the variants of this page, with button 20 passed in because it differs.
// SW_KEY_WIPE_CCR_BUTTONS is expanded where this macro is used, not here, so it may be defined
// further down as long as that is before the first table.
#define SW_KEY_WIPE_BUTTONS(BUTTON_20)                                                                        \
  SwButton(17, BT_SELECT, "Full", "Key Memory", "LOCAL@" SW_KEY_WIPE "@Key Memory#Full"),                     \
      SwButton(18, BT_SELECT, "Simple", "Key Memory", "LOCAL@" SW_KEY_WIPE "@Key Memory#Simple"),             \
      SwButton(19, BT_SELECT, "Off", "Key Memory", "LOCAL@" SW_KEY_WIPE "@Key Memory#Off"), BUTTON_20,         \
      SwButton(21, BT_JUMP, "Show Key", nullptr, "#73350001"),                                                 \
      SwButton(22, BT_JUMP, "Key\nAuto Drop", nullptr, "#73350002"),                                           \
      SwButton(33, BT_SELECT, "Mask >\nBorder", "Mask/Border Process",                                         \
               "LOCAL@" SW_KEY_WIPE "@Mask/Border Process#Mask>Border"),                                       \
      SwButton(34, BT_SELECT, "Border >\nMask", "Mask/Border Process",                                         \
               "LOCAL@" SW_KEY_WIPE "@Mask/Border Process#Border>Mask"),                                       \
      SwButton(35, BT_SELECT, "Normal", "Key Priority", "LOCAL@" SW_KEY_WIPE "@Key Priority#Normal"),          \
      SwButton(36, BT_SELECT, "Fix", "Key Priority", "LOCAL@" SW_KEY_WIPE "@Key Priority#Fix"),                \
      SW_KEY_WIPE_CCR_BUTTONS                                                                                   \
      SwButton(49, BT_SELECT, "Auto", "Pattern Limit Transition", "LOCAL@" SW_KEY_WIPE "@Pattern Limit Transition#Auto"), \
      SwButton(50, BT_SELECT, "Manual", "Pattern Limit Transition",                                            \
               "LOCAL@" SW_KEY_WIPE "@Pattern Limit Transition#Manual"),                                       \
      SwButton(51, BT_SELECT, "Key\nDisable", "Xpt Hold Mode", "LOCAL@" SW_KEY_WIPE "@Xpt Hold Mode#Key Disable"), \
      SwButton(52, BT_SELECT, "Key Dsbl\nwith Status", "Xpt Hold Mode",                                        \
               "LOCAL@" SW_KEY_WIPE "@Xpt Hold Mode#Key Disable with Status"),                                 \
      SwButton(53, BT_SELECT, "Xpt Hold", "Xpt Hold Mode", "LOCAL@" SW_KEY_WIPE "@Xpt Hold Mode#Xpt Hold"),    \
      SwButton(54, BT_TOGGLE, "FM\nAuto Store", nullptr, "LOCAL@" SW_KEY_WIPE "@FM Auto Store#*"), SW_BUTTONS_END

#if SW_ME_COUNT == 4
#define SW_KEY_WIPE_CCR_BUTTONS
// Button 20 leads to this build's own CCR page.
const ButtonRecord SwitcherKeyWipeButtons[] = {SW_KEY_WIPE_BUTTONS(SwButton(20, BT_JUMP, "CCR", nullptr, "#73350003"))};
#else
// The trailing comma belongs to this macro, since SW_KEY_WIPE_BUTTONS puts none after it. That way
// the other build can define it as nothing without leaving an empty element in the table.
#define SW_KEY_WIPE_CCR_BUTTONS                                                                       \
  SwButton(37, BT_SELECT_ONLY, "Wipe Edge\nDefault", nullptr, "LOCAL@" SW_KEY_WIPE "@Wipe Edge Default", \
           KnobTable(kWipeEdgeKnobs)),                                                                \
      SwButton(38, BT_TOGGLE, "CCR Intrnl\nSignl Enbl", nullptr, "LOCAL@" SW_CCR_INTERNAL "#*"),
// Used when the switcher lacks Bus CCR: button 20 is then a toggle whose path has no LOCAL prefix,
// so KeyWipeButton has no case for it.
const ButtonRecord SwitcherKeyWipeButtons[] = {SW_KEY_WIPE_BUTTONS(
    SwButton(20, BT_TOGGLE, "Video Proc\nMemory", nullptr, SW_KEY_WIPE "@Video Proc Memory#*"))};
namespace {
// On a switcher with Bus CCR, Video Proc Memory is set on the Bus CCR / Video Proc page.
const ButtonRecord kKeyWipeBusCcrButtons[] = {
    SW_KEY_WIPE_BUTTONS(SwButton(20, BT_JUMP, "Bus CCR/\nVideo Proc", nullptr, "#73350003"))};
}  // namespace
#endif
const KnobRecord SwitcherKeyWipeKnobs[] = {{1, "Bank", 16, 1, SW_MAIN_BANKS, "Panel@Common@Knob0", 15},
                                           {0, nullptr, 0, 0, 0, nullptr, 0}};
const PageProcPair SwitcherKeyWipePair = {SwitcherKeyWipePage_Proc, SwitcherKeyWipePage_Init};

#if SW_ME_COUNT == 4
const ButtonRecord SwitcherShowKeyButtons[] = {
    SwButton(33, BT_TOGGLE, "M/E1 PVW", "@Show Key Enable", SW_SHOW_KEY "@Show Key Enable@M/E1 PVW#*"),
    SwButton(34, BT_TOGGLE, "M/E2 PVW", "@Show Key Enable", SW_SHOW_KEY "@Show Key Enable@M/E2 PVW#*"),
    SwButton(37, BT_TOGGLE, "P/P PVW", "@Show Key Enable", SW_SHOW_KEY "@Show Key Enable@P/P PVW#*"),
    SwButton(38, BT_TOGGLE, "EDIT PVW", "@Show Key Enable", SW_SHOW_KEY "@Show Key Enable@EDIT PVW#*"),
    SwButton(49, BT_SELECT_ONLY, "Hold Time", nullptr, nullptr, KnobTable(kHoldTimeKnobs)),
    SW_BUTTONS_END,
};
#else
// The toggles name their items without a LOCAL prefix and Hold Time brings its own knob table,
// which is why this page's Proc has nothing to do. Init still uses these ids for the page lock.
const ButtonRecord SwitcherShowKeyButtons[] = {
    SwButton(17, BT_TOGGLE, "M/E1 PVW", "@Show Key Enable", SW_SHOW_KEY "@Show Key Enable@M/E1 PVW#*"),
    SwButton(18, BT_TOGGLE, "M/E2 PVW", "@Show Key Enable", SW_SHOW_KEY "@Show Key Enable@M/E2 PVW#*"),
    SwButton(19, BT_TOGGLE, "M/E3 PVW", "@Show Key Enable", SW_SHOW_KEY "@Show Key Enable@M/E3 PVW#*"),
    SwButton(20, BT_TOGGLE, "M/E4 PVW", "@Show Key Enable", SW_SHOW_KEY "@Show Key Enable@M/E4 PVW#*"),
    SwButton(21, BT_TOGGLE, "M/E5 PVW", "@Show Key Enable", SW_SHOW_KEY "@Show Key Enable@M/E5 PVW#*"),
    SwButton(22, BT_TOGGLE, "P/P PVW", "@Show Key Enable", SW_SHOW_KEY "@Show Key Enable@P/P PVW#*"),
    SwButton(33, BT_TOGGLE, "EDIT PVW", "@Show Key Enable", SW_SHOW_KEY "@Show Key Enable@EDIT PVW#*"),
    SwButton(49, BT_SELECT_ONLY, "Hold Time", nullptr, nullptr, KnobTable(kHoldTimeKnobs)),
    SW_BUTTONS_END,
};
#endif
const PageProcPair SwitcherShowKeyPair = {SwitcherShowKeyPage_Proc, SwitcherShowKeyPage_Init};
const PageProcPair SwitcherKeyAutoDropPair = {SwitcherKeyAutoDropPage_Proc, SwitcherKeyAutoDropPage_Init};

#if SW_ME_COUNT != 4
const ListRecord SwitcherBusCcrLists[] = {
    {1, 3, 13, 100, 120, {"No", "Bus", "Bus CCR"}, {40, 100, 100}, {1, 1, 999}, 0, 1, 0, 120, 429, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// 49 to 51 go through BusCcrButton. 52 names its item directly, and BusCcr_Refresh only decides
// whether it may be pressed.
const ButtonRecord SwitcherBusCcrButtons[] = {
    SwButton(49, BT_SELECT, "CCR", "CCR / Video Proc", SW_BUS_CCR_LOCAL "@CCR/VProc#CCR"),
    SwButton(50, BT_SELECT, "Video\nProcess", "CCR / Video Proc", SW_BUS_CCR_LOCAL "@CCR/VProc#VProc"),
    SwButton(51, BT_TOGGLE, "Bus CCR", nullptr, SW_BUS_CCR_LOCAL "@Bus CCR#*"),
    SwButton(52, BT_TOGGLE, "Video Proc\nMemory", nullptr, SW_KEY_WIPE "@Video Proc Memory#*"),
    SW_BUTTONS_END,
};
// The range must equal kAuxRows. BusCcr_SelectAuxByList turns the value n into row n - 1 and
// rejects what lies outside 1 to 48.
const KnobRecord SwitcherBusCcrKnobs[] = {{1, "AUX Bus", 16, 1, 48, "Panel@Common@Knob0", 7},
                                          {0, nullptr, 0, 0, 0, nullptr, 0}};
const PageProcPair SwitcherBusCcrPair = {SwitcherBusCcrPage_Proc, SwitcherBusCcrPage_Init};
#endif

// Main banks come first, then their Sub banks in the same order. The Transition page fills it, and
// the Preset Color Mix page also stores Bus Toggle values here. Neither page clears the values on
// entry, so they carry over from one visit to the next.
TransitionBankRow TransitionBankTable[SW_BANK_ROWS];
// Eight cells per bank row, so the cell of key k (from 0) in row r is 8 * r + k. The last row is
// P/P, whose keys are the DSKs.
KeyAutoDropCell KeyAutoDropCells[KEY_AUTO_DROP_CELLS];
#if SW_ME_COUNT != 4
// Index 0 is AUX1. The Enable state and the pair flag outlive the page; Init keeps an enabled
// state and turns whatever else it finds into a blank.
BusCcrAux BusCcrAuxTable[48];
#endif

namespace {

// ---- Banks ----------------------------------------------------------------------------------------

const char* const kDash = "---";
// Clears a list cell, where kDash marks a value that does not apply to the row.
const char* const kEmpty = "";

// Row numbering used by the bank tables: with six main banks, rows 0 to 5 are M/E-1 to P/P and
// rows 6 to 11 their Subs. Row 8 is therefore M/E-3 Sub (8 - 6 = 2) and belongs to bank 3.
bool IsSubRow(int32_t row) { return row >= SW_MAIN_BANKS; }
int32_t RowBank(int32_t row) { return kBankNumbers[row % SW_MAIN_BANKS]; }
const char* RowName(int32_t row) { return IsSubRow(row) ? kSubNames[row - SW_MAIN_BANKS] : kMainNames[row]; }
// A Sub row gets the same answer as its main row, because RowBank drops the Sub offset first.
// Callers can pass either.
bool RowRunsMp2(int32_t row) { return IsMp2OnMe(RowBank(row)) == 1; }
bool Mp2() { return IsMp2Available() != 0; }

// The row of the bank a path names: the Sub names first, since each holds its main name; -1 none.
int32_t FindBankRow(const char* path, bool subs = true) {
  if (subs)
    for (int32_t m = 0; m < SW_MAIN_BANKS; ++m)
      if (std::strstr(path, kSubNames[m])) return SW_MAIN_BANKS + m;
  // With subs false a Sub path ends up here and counts for its main bank, since "M/E-1 Sub"
  // contains "M/E-1".
  for (int32_t m = 0; m < SW_MAIN_BANKS; ++m)
    if (std::strstr(path, kMainNames[m])) return m;
  // Callers must test for this before indexing a table; the value handlers return or skip the
  // redraw.
  return -1;
}

// The current row of list 1 within rows, else 0.
int32_t CurrentRow(int32_t rows) {
  const int32_t row = List_GetCurrentRow(1);
  // Callers use the result straight as a table index, so a missing selection or a row beyond the
  // shown ones falls back to the first bank.
  return row >= 0 && row < rows ? row : 0;
}

// 64 is passed as the size whatever the destination, so a field given to this must be at least 64
// bytes long.
void Copy(char* field, const char* text) { SafeStrCopy(field, text, 64); }

// ---- Transition -------------------------------------------------------------------------------------

constexpr const char* kTransitionWords[] = {"@Transition Preview", "@Key Transition", "@Bus Toggle", "@Split Fader"};
// swmenu4's list ends at Bus Toggle, so there the Split Fader cell must not be written.
constexpr int32_t kTransitionColumns = SW_ME_COUNT == 4 ? 3 : 4;  // value columns after the bank

// The Sub rows exist only while MP2 is available. Loops over the table, the knob range and the
// selection checks go by this count.
int32_t TransitionRows() { return Mp2() ? 2 * SW_MAIN_BANKS : SW_MAIN_BANKS; }

// The word is "add" on entry and "remove" on leaving; both go through the same loops so that what
// was subscribed is also withdrawn. The entries of kTransitionWords bring their own leading "@",
// hence no separator in the format.
void TransitionSubscriptions(const char* word) {
  Net_SendCommandF("%s " SW_TRANS "@List", word);
  // Key Transition is read on entry only.
  // swmenu4's page shows no Split Fader, yet subscribes it as swmenu5's does.
  for (int32_t w : {0, 2, 3}) {
    for (int32_t r = 0; r < TransitionRows(); ++r)
      Net_SendCommandF("%s " SW_TRANS "%s@%s", word, kTransitionWords[w], RowName(r));
  }
}

// Shows row r on the buttons by posting its stored texts to their local paths, and decides which
// buttons that row may use. For a main bank, a preview or key transition text that is not one of
// the known words is not posted, so those buttons stay as they were until a value arrives.
void TransitionButtons(int32_t r) {
  const TransitionBankRow& row = TransitionBankTable[r];
  const bool locked = EngSetup_PageLocked() != 0;
  const bool sub = IsSubRow(r);
  // The inhibits are rebuilt from scratch for the new row, because the previous one may have been
  // of the other kind. Under the page lock this is skipped, or moving through the list would lift
  // the inhibits set by Init.
  if (!locked && Mp2()) {
    SwButtons_Inhibit({33, 34, 35, 36, 37, 38}, 0);
    if (sub) {
      SwButtons_Inhibit({33, 34, 35, 36, 37, 38});
      // Bus Toggle is the one setting a Sub bank has of its own here, and it has it only while its
      // M/E runs MP2.
      if (RowRunsMp2(r)) BT_SetInhibit(37, 0);
    }
  }
  if (Equals(row.preview, "One Time") || Equals(row.preview, "Normal") || sub)
    Local_PostF("LOCAL@" SW_TRANS "@Transition Preview#%s", row.preview);
  if (Equals(row.key_transition, "Same") || Equals(row.key_transition, "Independ") || sub)
    Local_PostF("LOCAL@" SW_TRANS "@Key Transition#%s", row.key_transition);
  if (Equals(row.bus_toggle, "On")) {
    if (!sub) {
      Local_Post("LOCAL@" SW_TRANS "@Bus Toggle#true");
      // Split Fader cannot be changed while Bus Toggle is on in a main bank. The Off branch below
      // releases it again.
      BT_SetInhibit(38, 1);
    } else {
      // A Sub whose M/E does not run MP2 shows Bus Toggle as off even when On is stored, in line
      // with the dash in its cell.
      Local_Post(RowRunsMp2(r) ? "LOCAL@" SW_TRANS "@Bus Toggle#true" : "LOCAL@" SW_TRANS "@Bus Toggle#false");
    }
  } else if (Equals(row.bus_toggle, "Off")) {
    Local_Post("LOCAL@" SW_TRANS "@Bus Toggle#false");
    // The lock test is needed because this release also runs when the block at the top was
    // skipped.
    if (!sub && !locked) BT_SetInhibit(38, 0);
  }
  // Anything but "Enable" shows as off, including a row that has received no value yet.
  Local_Post(Equals(row.split_fader, "Enable") ? "LOCAL@" SW_TRANS "@Split Fader#true"
                                               : "LOCAL@" SW_TRANS "@Split Fader#false");
}

// Writes the stored values of the shown rows and then puts dashes over the Sub cells that do not
// apply, so the dashes must come second. The table keeps the real texts underneath. The buttons
// are brought up to date last, for the current row.
void TransitionRefresh() {
  const int32_t rows = TransitionRows();
  for (int32_t r = 0; r < rows; ++r) {
    TransitionBankRow& row = TransitionBankTable[r];
    const char* fields[4] = {row.preview, row.key_transition, row.bus_toggle, row.split_fader};
    for (int32_t c = 0; c < kTransitionColumns; ++c) List_SetCell(1, c + 1, r, fields[c]);
    if (!IsSubRow(r)) continue;
    // Preview, key transition and split fader have no value for a Sub. Column 4 is tested because
    // swmenu4's list stops at 3.
    for (int32_t c : {1, 2, 4})
      if (c <= kTransitionColumns) List_SetCell(1, c, r, kDash);
    // Column 3 is Bus Toggle, which a Sub keeps while its M/E runs MP2.
    if (!RowRunsMp2(r)) List_SetCell(1, 3, r, kDash);
  }
  TransitionButtons(CurrentRow(rows));
}

// Finds the setting by its word and the bank by its name, both anywhere in the path, stores the
// value and redraws the whole list. Paths of the Preset Color Mix and Transition Curve pages also
// contain SW_TRANS; without one of the four words they change nothing in the table.
void TransitionValue(const char* path, const char* value) {
  if (!std::strstr(path, SW_TRANS)) return;
  for (int32_t w = 0; w < 4; ++w) {
    if (!std::strstr(path, kTransitionWords[w])) continue;
    const int32_t r = FindBankRow(path);
    if (r < 0) return;
    TransitionBankRow& row = TransitionBankTable[r];
    // The two toggles are stored as the words shown in the list. A value that is neither "true"
    // nor "false" leaves the old word in place.
    const bool on = Equals(value, "true"), off = Equals(value, "false");
    switch (w) {
      case 0: Copy(row.preview, value); break;
      case 1: Copy(row.key_transition, value); break;
      case 2:
        if (on || off) Copy(row.bus_toggle, on ? "On" : "Off");
        break;
      default:
        if (on || off) Copy(row.split_fader, on ? "Enable" : "Disable");
        break;
    }
  }
  TransitionRefresh();
}

// Turns a press into a put for the current row's bank. Nothing is stored here: the table and the
// list change when TransitionValue receives the value.
void TransitionButton(const char* path, const char* value) {
  const int32_t r = CurrentRow(TransitionRows());
  const TransitionBankRow& row = TransitionBankTable[r];
  const char* word = nullptr;
  if (Equals(path, "LOCAL@" SW_TRANS "@Transition Preview")) {
    word = "Transition Preview@";
  } else if (Equals(path, "LOCAL@" SW_TRANS "@Key Transition")) {
    word = "Key Transition@";
  } else if (Equals(path, "LOCAL@" SW_TRANS "@Bus Toggle")) {
    // Both toggles follow the stored state, whatever the button shows.
    word = "Bus Toggle@";
    // An empty field counts as off, so a press before the first value has come asks for "true".
    value = Equals(row.bus_toggle, "On") ? "false" : "true";
  } else if (Equals(path, "LOCAL@" SW_TRANS "@Split Fader")) {
    word = "Split Fader@";
    value = Equals(row.split_fader, "Enable") ? "false" : "true";
  } else {
    return;
  }
  // With row 1 current and its Bus Toggle off, this sends "put Engineering
  // Setup@Switcher@Transition@Bus Toggle@M/E-2#true".
  Net_SendCommandF("%s%s%s#%s", "put " SW_TRANS "@", word, RowName(r), value);
}

// ---- Preset Color Mix ---------------------------------------------------------------------------------

struct PresetColorMixRow {
  // The row number counted from 1, as text for column 0; Init writes it.
  char number[64];
  char name[64];
  // The server's word, "Normal" or "Single". PcmButtons empties it for a Sub whose M/E does not
  // run MP2.
  char stroke[64];
  char mark[8][64];  // "K1" .. "K8" for a Non Drop Key, else empty
  char one_time[64];  // "Enable" or "Disable"
};
// Same row order as TransitionBankTable. Init rewrites the numbers and names but leaves the
// settings, so the list first shows what the last visit stored.
PresetColorMixRow PresetColorMixTable[SW_BANK_ROWS];

// PcmValue branches on the index: 0 stroke, 1 keys, 2 one time. Keep the order.
constexpr const char* kPcmWords[] = {"@Stroke Mode", "@Non Drop Key", "@One Time Enable"};
// Indexed by key, not by position on the page: keys 1 to 4 are buttons 19 to 22, keys 5 to 8 are
// 35 to 38.
constexpr int32_t kKeyButtons[8] = {19, 20, 21, 22, 35, 36, 37, 38};
constexpr const char* kKeyLabels[8] = {"Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8"};
constexpr const char* kDskLabels[8] = {"DSK1", "DSK2", "DSK3", "DSK4", "DSK5", "DSK6", "DSK7", "DSK8"};
// Searched for as plain substrings, which is unambiguous because the numbers have a single digit.
constexpr const char* kPcmKeyWords[8] = {"KEY1", "KEY2", "KEY3", "KEY4", "KEY5", "KEY6", "KEY7", "KEY8"};
constexpr const char* kMarks[8] = {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8"};
// swmenu4 shows no Sub rows here.
constexpr bool kPcmSubRows = SW_ME_COUNT != 4;

// Use this instead of Mp2() on this page, otherwise swmenu4 would treat rows it does not show as
// Sub rows.
bool PcmMp2() { return kPcmSubRows && Mp2(); }
int32_t PcmRows() { return PcmMp2() ? 2 * SW_MAIN_BANKS : SW_MAIN_BANKS; }

// Also subscribes Bus Toggle, which this page does not show, to keep TransitionBankTable current.
// With six main banks and MP2 there are 12 rows: 1 list, 12 bus toggles, 12 stroke modes, 6 * 8 =
// 48 keys and 12 one times, 85 commands in all.
void PcmSubscriptions(const char* word) {
  Net_SendCommandF("%s " SW_PCM "@List", word);
  const int32_t rows = PcmRows();
  for (int32_t r = 0; r < rows; ++r) Net_SendCommandF("%s " SW_TRANS "@Bus Toggle@%s", word, RowName(r));
  for (const char* item : kPcmWords) {
    const bool keys = Equals(item, "@Non Drop Key");
    for (int32_t r = 0; r < rows; ++r) {
      if (!keys) {
        Net_SendCommandF("%s " SW_PCM "%s@%s", word, item, RowName(r));
      } else if (!IsSubRow(r)) {  // never for a Sub bank
        for (int32_t k = 1; k <= 8; ++k) Net_SendCommandF("%s " SW_PCM "%s@%s@KEY%d", word, item, RowName(r), k);
      }
    }
  }
}

// The remainder makes P/P Sub follow P/P: with six main banks, rows 5 and 11 both give 5 and get
// the DSK labels.
void PcmLabels(int32_t r) {
  const char* const* labels = r % SW_MAIN_BANKS == kPpRow ? kDskLabels : kKeyLabels;
  for (int32_t k = 0; k < 8; ++k) BT_SetLabel(kKeyButtons[k], labels[k]);
}

// Writes the stored settings to columns 2 to 11 and then covers the Sub cells that do not apply. A
// Sub's key columns are covered even when its marks are stored, because its keys are those of the
// main bank: one dash, then seven blanks.
void PcmFill() {
  const int32_t rows = PcmRows();
  for (int32_t r = 0; r < rows; ++r) {
    PresetColorMixRow& row = PresetColorMixTable[r];
    List_SetCell(1, 2, r, row.stroke);
    for (int32_t k = 0; k < 8; ++k) List_SetCell(1, 3 + k, r, row.mark[k]);
    List_SetCell(1, 11, r, row.one_time);
    if (!PcmMp2() || !IsSubRow(r)) continue;
    // Stroke Mode and One Time stay visible for a Sub whose M/E runs MP2, since there it has its
    // own values.
    if (!RowRunsMp2(r)) {
      List_SetCell(1, 2, r, kDash);
      List_SetCell(1, 11, r, kDash);
    }
    List_SetCell(1, 3, r, kDash);
    for (int32_t c = 4; c <= 10; ++c) List_SetCell(1, c, r, kEmpty);
  }
}

// k counts from 0 and the path from 1, so k = 2 posts to KEY3.
void PostKey(int32_t k, bool on) {
  Local_PostF("LOCAL@" SW_PCM "@Non Drop Key@KEY%d#%s", k + 1, on ? "true" : "false");
}

// The counterpart of TransitionButtons: first which buttons the row may use, then what they show.
// The lock is respected here too, so Init's inhibits survive a change of row.
void PcmButtons(int32_t r) {
  PresetColorMixRow& row = PresetColorMixTable[r];
  const bool sub = PcmMp2() && IsSubRow(r);
  if (!EngSetup_PageLocked() && PcmMp2()) {
    SwButtons_Inhibit({17, 18, 19, 20, 21, 22, 35, 36, 37, 38, 33}, 0);
    if (sub) {
      SwButtons_Inhibit({17, 18, 19, 20, 21, 22, 35, 36, 37, 38, 33});
      // A Sub that runs MP2 can set its stroke mode (17, 18) and One Time (33). Its key buttons
      // show the main bank's keys but stay inhibited.
      if (RowRunsMp2(r)) SwButtons_Inhibit({17, 18, 33}, 0);
    }
  }
  // Such a Sub has no settings, so the key and One Time buttons are switched off and the function
  // ends here, before the stored marks could be shown.
  if (sub && !RowRunsMp2(r)) {
    row.stroke[0] = '\0';
    Local_PostF("LOCAL@" SW_PCM "@Stroke Mode#%s", row.stroke);
    for (int32_t k = 0; k < 8; ++k) PostKey(k, false);
    Local_Post("LOCAL@" SW_PCM "@One Time Enable#false");
    return;
  }
  if (Equals(row.stroke, "Normal") || Equals(row.stroke, "Single"))
    Local_PostF("LOCAL@" SW_PCM "@Stroke Mode#%s", row.stroke);
  // A mark doubles as the flag: any text means a Non Drop Key, an empty field means none.
  for (int32_t k = 0; k < 8; ++k) PostKey(k, row.mark[k][0] != '\0');
  if (Equals(row.one_time, "Enable")) Local_Post("LOCAL@" SW_PCM "@One Time Enable#true");
  else if (Equals(row.one_time, "Disable")) Local_Post("LOCAL@" SW_PCM "@One Time Enable#false");
}

// Works on the list's current row, so a caller that changes the selection must do that first.
void PcmShowRow() {
  const int32_t r = CurrentRow(PcmRows());
  PcmLabels(r);
  PcmButtons(r);
}

// Stores one value and then redraws the buttons of the current row and the whole list, whichever
// bank the value was for. A path with no known bank or key, or a One Time value that is neither
// "true" nor "false", returns before the redraw.
void PcmValue(const char* path, const char* value) {
  // This test has to come first, because a Bus Toggle path lies beside SW_PCM, not below it, and
  // would be dropped by the next one.
  if (std::strstr(path, SW_TRANS "@Bus Toggle")) {
    // Kept for the Transition page; this page shows no Bus Toggle.
    const int32_t r = FindBankRow(path);
    if (r < 0) return;
    if (Equals(value, "true")) Copy(TransitionBankTable[r].bus_toggle, "On");
    else if (Equals(value, "false")) Copy(TransitionBankTable[r].bus_toggle, "Off");
    return;
  }
  if (!std::strstr(path, SW_PCM)) return;
  for (int32_t w = 0; w < 3; ++w) {
    if (!std::strstr(path, kPcmWords[w])) continue;
    const int32_t r = FindBankRow(path);
    if (r < 0) return;
    PresetColorMixRow& row = PresetColorMixTable[r];
    if (w == 0) {
      Copy(row.stroke, value);
    } else if (w == 1) {
      // Ends at 8 when the path names no key, which the next line rejects together with key values
      // addressed to a Sub.
      int32_t k = 0;
      while (k < 8 && !std::strstr(path, kPcmKeyWords[k])) ++k;
      if (k == 8 || IsSubRow(r)) return;
      const bool on = Equals(value, "true");
      Copy(row.mark[k], on ? kMarks[k] : "");
      // The Sub row carries a copy of its main bank's marks, because PcmButtons and PcmButton read
      // the marks of the current row. With six main banks, KEY3 true for M/E-2 writes "K3" to row
      // 1 and, if that M/E runs MP2, to row 7.
      if (PcmMp2() && RowRunsMp2(r)) Copy(PresetColorMixTable[r + SW_MAIN_BANKS].mark[k], on ? kMarks[k] : "");
    } else {
      if (!Equals(value, "true") && !Equals(value, "false")) return;
      Copy(row.one_time, Equals(value, "true") ? "Enable" : "Disable");
    }
  }
  PcmShowRow();
  PcmFill();
}

// Sends a put for the current row's bank and stores nothing. Stroke Mode passes on the pressed
// button's value, while One Time and the keys ask for the opposite of what the table holds.
void PcmButton(const char* path, const char* value) {
  const int32_t r = CurrentRow(PcmRows());
  const PresetColorMixRow& row = PresetColorMixTable[r];
  const char* bank = RowName(r);
  if (Equals(path, "LOCAL@" SW_PCM "@Stroke Mode")) {
    Net_SendCommandF("put " SW_PCM "@Stroke Mode@%s#%s", bank, value);
    return;
  }
  if (Equals(path, "LOCAL@" SW_PCM "@One Time Enable")) {
    Net_SendCommandF("put " SW_PCM "@One Time Enable@%s#%s", bank, Equals(row.one_time, "Enable") ? "false" : "true");
    return;
  }
  for (int32_t k = 0; k < 8; ++k) {
    char item[96];
    std::snprintf(item, sizeof item, "LOCAL@" SW_PCM "@Non Drop Key@%s", kPcmKeyWords[k]);
    // The whole path must match, so each pass tests one key. Once the key is found, a Sub row is
    // replaced by its main bank: with six main banks, row 7 addresses M/E-2.
    if (!Equals(path, item)) continue;
    // The keys of a Sub bank are those of its main bank.
    if (PcmMp2() && IsSubRow(r)) bank = kMainNames[r - SW_MAIN_BANKS];
    Net_SendCommandF("put " SW_PCM "@Non Drop Key@%s@%s#%s", bank, kPcmKeyWords[k], row.mark[k][0] ? "false" : "true");
    return;
  }
}

// ---- Transition Curve ---------------------------------------------------------------------------------

#if SW_ME_COUNT == 4
constexpr const char* kCurveBanks[] = {"M/E-1", "M/E-2", "P/P", "M/E-1 Sub", "M/E-2 Sub"};
#else
// Entry 0 must stay M/E-1: it is the bank Init subscribes and the one CurveShow displays.
constexpr const char* kCurveBanks[] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
#endif
constexpr int32_t kCurveBankCount = sizeof kCurveBanks / sizeof kCurveBanks[0];
// Parallel to kCurveBanks. Entry 0 alone reaches the screen.
char g_curve[kCurveBankCount][64];

// The page has one list row for all banks and shows M/E-1's curve there. A text that is neither
// known word, such as the blank set on entry, goes into the cell but is not posted to the buttons.
void CurveShow() {
  for (const char* text : {"Normal", "Adv Tally Mode"})
    if (Equals(g_curve[0], text)) Local_PostF("LOCAL@" SW_CURVE "@Fader Curve#%s", text);
  List_SetCell(1, 1, 0, g_curve[0]);
}

// ---- Key/Wipe/FM/CCR --------------------------------------------------------------------------------

struct KeyWipeBankRow {
  char name[64];
  char field[6][64];  // key memory, mask/border, key priority, xpt hold, pattern limit, wipe edge
};
// Unlike the tables of the Transition pages, this one is blanked on entry and on leaving, so old
// values are not shown on the next visit.
KeyWipeBankRow KeyWipeBankTable[SW_MAIN_BANKS];

// The index is shared with KeyWipeBankRow::field, and index + 1 is the list column. Wipe Edge
// Default must remain last, because KeyWipeWords and KeyWipeButton leave it out by stopping at 5.
constexpr const char* kKeyWipeWords[6] = {"@Key Memory",     "@Mask/Border Process",      "@Key Priority",
                                          "@Xpt Hold Mode", "@Pattern Limit Transition", "@Wipe Edge Default@Soft"};
// The CCR internal signal flag outlives the page; so does the id of its open confirmation.
int32_t g_ccr_internal = 0;
// -1 while no confirmation is open. KeyWipeButton stores the id and the LMSG_PANEQUIT case
// compares with it.
int32_t g_ccr_pane = -1;

// Model type 256 has no Wipe Edge Default. swmenu4's page shows neither its key nor its column and
// still subscribes and stores the banks' values.
bool HasWipeEdge() { return SetupTargetModelType != 256; }
// Dropping the last word is enough to keep Wipe Edge Default out of both the subscriptions and the
// value handling.
int32_t KeyWipeWords() { return HasWipeEdge() ? 6 : 5; }

// A single space matches none of the words KeyWipeButtons tests for, so a reset row posts nothing
// until its values arrive.
void KeyWipeReset() {
  for (int32_t r = 0; r < SW_MAIN_BANKS; ++r)
    for (char* f : KeyWipeBankTable[r].field) Copy(f, " ");
}

void KeyWipeSubscriptions(const char* word) {
  for (int32_t w = 0; w < KeyWipeWords(); ++w)
    for (int32_t r = 0; r < SW_MAIN_BANKS; ++r)
      Net_SendCommandF("%s " SW_KEY_WIPE "%s@%s", word, kKeyWipeWords[w], kMainNames[r]);
}

// The reverse of KeyWipeStore: it turns the texts kept for the list back into the values the
// buttons carry, for example "Bdr>Mask" into "Border>Mask". A new short form must be added in both
// places. Wipe edge, field 5, has no part here because its value is on the Soft knob.
void KeyWipeButtons() {
  const KeyWipeBankRow& row = KeyWipeBankTable[CurrentRow(SW_MAIN_BANKS)];
  const auto& f = row.field;
  if (Equals(f[0], "Full") || Equals(f[0], "Simple") || Equals(f[0], "Off"))
    Local_PostF("LOCAL@" SW_KEY_WIPE "@Key Memory#%s", f[0]);
  if (Equals(f[1], "Mask>Bdr")) Local_Post("LOCAL@" SW_KEY_WIPE "@Mask/Border Process#Mask>Border");
  else if (Equals(f[1], "Bdr>Mask")) Local_Post("LOCAL@" SW_KEY_WIPE "@Mask/Border Process#Border>Mask");
  if (Equals(f[2], "Normal") || Equals(f[2], "Fix")) Local_PostF("LOCAL@" SW_KEY_WIPE "@Key Priority#%s", f[2]);
  // "Key Disable" and "Xpt Hold" are stored unchanged and can be posted as they are; the third
  // mode is stored shortened and needs its own branch.
  if (Equals(f[3], "Key Disable") || Equals(f[3], "Xpt Hold")) Local_PostF("LOCAL@" SW_KEY_WIPE "@Xpt Hold Mode#%s", f[3]);
  else if (Equals(f[3], "K-Dsbl w Sts")) Local_Post("LOCAL@" SW_KEY_WIPE "@Xpt Hold Mode#Key Disable with Status");
  if (Equals(f[4], "Auto") || Equals(f[4], "Manual"))
    Local_PostF("LOCAL@" SW_KEY_WIPE "@Pattern Limit Transition#%s", f[4]);
}

// Rewrites every bank's cells after each stored value. The column test is the narrower one: it
// also depends on the build, while KeyWipeWords depends on the model alone.
void KeyWipeCells() {
  const int32_t columns = HasWipeEdge() && SW_ME_COUNT != 4 ? 6 : 5;  // swmenu4's list has no WipeEdge column
  for (int32_t r = 0; r < SW_MAIN_BANKS; ++r)
    for (int32_t c = 0; c < columns; ++c) List_SetCell(1, c + 1, r, KeyWipeBankTable[r].field[c]);
}

// Binds the Soft knob, when shown, to the current bank's item (a read follows).
void KeyWipeBindSoft() {
  char path[128];
  std::snprintf(path, sizeof path, SW_KEY_WIPE "@Wipe Edge Default@Soft@%s", kMainNames[CurrentRow(SW_MAIN_BANKS)]);
  // Knob 3 is Soft in kWipeEdgeKnobs. Since the path contains the bank's name, this has to be
  // repeated whenever the current row changes.
  NB_ReadItem(3, path);
}

// Mask/border and xpt hold values get shorter texts for the list, the others are kept as received.
// A mask/border value that is neither known word leaves the field alone.
void KeyWipeStore(int32_t w, char* field, const char* value) {
  if (w == 1) {
    if (Equals(value, "Mask>Border")) Copy(field, "Mask>Bdr");
    else if (Equals(value, "Border>Mask")) Copy(field, "Bdr>Mask");
  } else if (w == 3) {
    Copy(field, Equals(value, "Key Disable with Status") ? "K-Dsbl w Sts" : value);
  } else {
    Copy(field, value);
  }
}

// Two independent steps. The first handles the settings kept per bank, the second the two switches
// that belong to no bank. SW_KEY_WIPE is also the start of the Key/Wipe/FM/CCR paths, so the CCR
// value passes the first test as well, matches no word and merely causes a redraw.
void KeyWipeValue(const char* path, const char* value) {
  if (std::strstr(path, SW_KEY_WIPE)) {
    bool stop = false;
    for (int32_t w = 0; w < KeyWipeWords() && !stop; ++w) {
      if (!std::strstr(path, kKeyWipeWords[w])) continue;
      const int32_t r = FindBankRow(path, false);
      if (r < 0) {
        // A known setting with an unknown bank: nothing was stored, so the redraw is skipped. The
        // whole-path tests at the end still run.
        stop = true;
        break;
      }
      KeyWipeStore(w, KeyWipeBankTable[r].field[w], value);
    }
    if (!stop) {
      KeyWipeCells();
      // A wipe edge value changes a cell and the knob, no button, so the buttons need no new
      // posts.
      if (!std::strstr(path, "@Wipe Edge Default")) KeyWipeButtons();
    }
  }
  if (Equals(path, SW_KEY_WIPE "@FM Auto Store")) {
    Local_PostF("LOCAL@" SW_KEY_WIPE "@FM Auto Store#%s", value);
  } else if (Equals(path, SW_KWFC "@CCR Intrnl Signl Enbl")) {
    // Kept because KeyWipeButton must know the current state to choose between switching off at
    // once and asking first.
    g_ccr_internal = Equals(value, "true") ? 1 : 0;
    Local_PostF("LOCAL@" SW_CCR_INTERNAL "#%s", value);
  }
}

void KeyWipeButton(const char* path, const char* value) {
  const int32_t r = CurrentRow(SW_MAIN_BANKS);
  // Five, not six: the Wipe Edge Default button sends no put of its own but brings up the knobs,
  // which is handled after the loop.
  for (int32_t w = 0; w < 5; ++w) {
    char item[96];
    std::snprintf(item, sizeof item, "LOCAL@" SW_KEY_WIPE "%s", kKeyWipeWords[w]);
    if (Equals(path, item)) {
      Net_SendCommandF("put " SW_KEY_WIPE "%s@%s#%s", kKeyWipeWords[w], kMainNames[r], value);
      return;
    }
  }
  if (Equals(path, "LOCAL@" SW_KEY_WIPE "@Wipe Edge Default")) {
    // The button's own knob table contains a Bank knob, so it is set to the current row, counted
    // from 1, before Soft is bound to the same bank.
    NB_SetVar(1, r + 1);
    KeyWipeBindSoft();
  } else if (Equals(path, "LOCAL@" SW_KEY_WIPE "@FM Auto Store")) {
    // The button shows the server's value: the put asks for the other one.
    Net_SendCommandF("put " SW_KEY_WIPE "@FM Auto Store#%s", BoolStringNot(BT_IsOn(54)));
  } else if (Equals(path, "LOCAL@" SW_CCR_INTERNAL)) {
    // Switching off needs no confirmation. Switching on only opens the popup, and the put is sent
    // when its answer comes back to the page's Proc.
    if (g_ccr_internal) {
      Net_SendCommand("put " SW_KWFC "@CCR Intrnl Signl Enbl#false");
    } else {
      g_ccr_pane = OpenConfirmPopup("CCR Internal Signal Enable", 1,
                                    "When you turn this mode on, you can also\nselect signals generated within the "
                                    "switcher\non the CCR1 and CCR2 buses.\nPlease note that a picture will shift\n"
                                    "downwards while selecting M/E output\nsignals.\n\nAre you sure you want to "
                                    "continue this\noperation?");
    }
  }
}

// Adapts the finished page to the switcher. It only adds inhibits and hides buttons, so it can run
// after the page lock without undoing it.
void KeyWipeModelRules() {
  if (SW_ME_COUNT == 4) return;
  const int32_t model = SetupTargetModelType;
  const bool ccr_model = model == 64 || model == 128 || model == 256 || model == 512 || model == 1024;
  // Two degrees: on a model outside the list button 38 disappears, on a listed model without the
  // option it stays visible but cannot be pressed.
  if (!ccr_model) BT_SetHidden(38, 1);
  else if (!Swr_HasModelOption2(model)) BT_SetInhibit(38, 1);
  // Matches HasWipeEdge: the knob button goes and the column loses its title, while KeyWipeCells
  // leaves that column unwritten.
  if (model == 256) {
    BT_SetHidden(37, 1);
    List_SetColumnTitle(1, 6, "");
  }
  if (Swr_HasFunction31()) BT_SetInhibit(54, 1);
}

// ---- Key Auto Drop ------------------------------------------------------------------------------------

#if SW_ME_COUNT == 4
constexpr const char* kDropBanks[KEY_AUTO_DROP_ROWS] = {"M/E-1", "M/E-2", "P/P"};
constexpr int32_t kDropRowPitch = 80;
#else
constexpr const char* kDropBanks[KEY_AUTO_DROP_ROWS] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
// DropReset uses the same 65 for the cells, so change both together. Row 2 is framed from 108 +
// 130 = 238 to 303 and its cells reach from 118 + 130 = 248 to 293.
constexpr int32_t kDropRowPitch = 65;
#endif
constexpr RgbColor kWhite = 0xffffff;

// DropReset sets x1 to -1, which marks a cell that has no place on the screen. Such a cell is not
// drawn and cannot be pressed, yet it is still subscribed and takes values.
bool LaidOut(const KeyAutoDropCell& cell) { return cell.x1 >= cell.x0; }

// Rebuilds every cell from its index: label, item path and, in swmenu5, position. It must run
// before the frames are drawn and before the subscriptions are sent, since both use what it sets.
void DropReset() {
  for (int32_t e = 0; e < KEY_AUTO_DROP_CELLS; ++e) {
    KeyAutoDropCell& cell = KeyAutoDropCells[e];
    // Cell 19 gives row 2 and k 3, which is M/E-3's Key4; cell 43 gives row 5 and k 3, which is
    // DSK4 in the P/P row.
    const int32_t row = e / 8, k = e % 8;
    cell = KeyAutoDropCell{};
    cell.x1 = -1;
    // 1 is on and 2 is off. Until a value arrives a cell counts as off.
    cell.state = 2;
    if (row == KEY_AUTO_DROP_ROWS - 1) {
      std::snprintf(cell.label, sizeof cell.label, "DSK%d", k + 1);
      // The P/P row's paths have no bank level, unlike those built in the other branch. DropValue
      // compares whole paths, so the spelling here must be exactly that of the incoming item.
      std::snprintf(cell.path, sizeof cell.path, SW_KEY_WIPE "@DSK Auto Drop@DSK Auto Drop@DSK%d", k + 1);
    } else {
      std::snprintf(cell.label, sizeof cell.label, "Key%d", k + 1);
      std::snprintf(cell.path, sizeof cell.path, SW_KEY_WIPE "@DSK Auto Drop@Key Auto Drop@%s@Key%d", kDropBanks[row],
                    k + 1);
    }
#if SW_ME_COUNT != 4
    // Cells are 45 wide at a pitch of 55. The eighth starts at 192 + 385 = 577 and ends at 622,
    // inside the frame's right edge at 636.
    KeyAutoDrop_LayOut(cell, 192 + 55 * k, 118 + 65 * row);
#endif
  }
#if SW_ME_COUNT == 4
  SwitcherKeyAutoDropPage_BuildButtons();
#endif
}

// Draws the title bar and the row frames once on entry. The cells are not drawn here but by the
// first tick after it.
void DropFrames() {
  Draw_Rect(112, 81, 636, 108, kWhite);
  Draw_TextCentered(112, 81, 636, 108, "Key Auto Drop", 5, kWhite);
  for (int32_t i = 0; i < KEY_AUTO_DROP_ROWS; ++i) {
    bool keys = false;
    for (int32_t k = 0; k < 8; ++k) keys = keys || LaidOut(KeyAutoDropCells[8 * i + k]);
    // A row with no placed cell gets neither frame nor bank name, but its height stays reserved
    // because y0 goes by the index.
    if (!keys) continue;
    const int32_t y0 = 108 + kDropRowPitch * i, y1 = y0 + kDropRowPitch;
    Draw_Rect(112, y0, 636, y1, kWhite);
    Draw_TextCentered(112, y0, 196, y1, kDropBanks[i], 5, kWhite);
  }
  Screen_UpdateRect(112, 81, 636, 108 + kDropRowPitch * KEY_AUTO_DROP_ROWS);
}

// The picture depends on two things, the stored state and whether a press is still being shown,
// which gives four images. A pressed cell's label also moves by one pixel.
void DropDraw(KeyAutoDropCell& cell) {
  const bool pressed = cell.timer > 0;
  const bool on = cell.state == 1;
  const int32_t image = on ? (pressed ? IMG_PSELs_org_on : IMG_PSELs_org_off) : (pressed ? IMG_PSELs_on : IMG_PSELs_off);
  Blit_Surface(cell.x0, cell.y0, Graphics_Image(image));
  const int32_t shift = pressed ? 1 : 0;
  Draw_TextCentered(cell.x0 + shift, cell.y0 + shift, cell.x1 + shift, cell.y1 + shift, cell.label, 3,
                    on ? 0x000000 : kWhite);
  // Laid over the finished cell, so that image and label are dimmed together; it has to stay after
  // both.
  if (cell.inhibited) Fill_RectAlpha(cell.x0, cell.y0, cell.x1, cell.y1, 0x100e18, 128);
  Screen_UpdateRect(cell.x0, cell.y0, cell.x1, cell.y1);
  cell.redraw = 0;
}

// Draws first and counts down afterwards. With ticks of 50, a press (timer 150) is painted on the
// first tick, the timer goes 100, 50, 0, and the third tick asks for a redraw, so the fourth
// paints the released look.
void DropTick(intptr_t elapsed) {
  for (KeyAutoDropCell& cell : KeyAutoDropCells) {
    if (!LaidOut(cell)) continue;
    if (cell.redraw) DropDraw(cell);
    if (cell.timer != 0) {
      cell.timer -= static_cast<int32_t>(elapsed);
      if (cell.timer < 1) {
        cell.timer = 0;
        cell.redraw = 1;
      }
    }
  }
}

// Sends the opposite of the stored state and shows the press for a while. The state itself is left
// to DropValue, so the cell changes colour when the value arrives, not when it is touched.
void DropPress(intptr_t x, intptr_t y) {
  for (KeyAutoDropCell& cell : KeyAutoDropCells) {
    if (!LaidOut(cell) || x < cell.x0 || x > cell.x1 || y < cell.y0 || y > cell.y1) continue;
    // While a press is still being shown, further presses on that cell are ignored, so one touch
    // cannot send two opposite commands in quick succession.
    if (cell.timer != 0 || cell.inhibited) continue;
    cell.timer = 150;
    cell.redraw = 1;
    Net_SendCommandF("put %s#%s", cell.path, cell.state == 1 ? "false" : "true");
  }
}

// Goes by the first letter of the value: "true" is on, anything else is off. The path must match
// completely, and the search ends at the first hit because each cell has its own path.
void DropValue(const char* path, const char* value) {
  for (KeyAutoDropCell& cell : KeyAutoDropCells) {
    if (!Equals(cell.path, path)) continue;
    cell.state = value[0] == 't' ? 1 : 2;
    cell.redraw = 1;
    return;
  }
}

}  // namespace

// Places a cell and makes it drawable: redraw is set, so the next tick paints it. It also clears
// the state, the press timer and the inhibit, which means that inhibits have to be set after the
// layout.
void KeyAutoDrop_LayOut(KeyAutoDropCell& cell, int32_t x0, int32_t y0) {
  cell.x0 = x0;
  cell.y0 = y0;
  cell.x1 = x0 + 45;
  cell.y1 = y0 + 45;
  cell.redraw = 1;
  cell.timer = 0;
  cell.state = 2;
  cell.inhibited = 0;
}

// ---- Page code ------------------------------------------------------------------------------------------

int32_t SwitcherTransitionPage_Init(int32_t on) {
  // Leaving withdraws the subscriptions and leaves the table as it is, for the next visit and for
  // the Preset Color Mix page.
  if (!on) {
    TransitionSubscriptions("remove");
    return 1;
  }
  TransitionSubscriptions("add");
#if SW_ME_COUNT == 4
  // In this build FindBankRow knows no M/E-3 or M/E-4, so values for those two are dropped in
  // TransitionValue.
  for (const char* bank : {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "P/P"})
#else
  for (const char* bank : {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"})
#endif
    Net_SendCommandF("read " SW_TRANS "@Key Transition@%s", bank);
  const int32_t rows = TransitionRows();
  for (int32_t r = 0; r < rows; ++r) {
    std::snprintf(TransitionBankTable[r].name, sizeof TransitionBankTable[r].name, "%s", RowName(r));
    List_SetCell(1, 0, r, TransitionBankTable[r].name);
  }
  // Marks the Sub rows whose M/E does not run MP2, the same rows that get a dash under Bus Toggle.
  if (Mp2())
    for (int32_t m = 0; m < SW_MAIN_BANKS; ++m)
      if (!RowRunsMp2(m)) List_SetRowAttr(1, SW_MAIN_BANKS + m, 1);
  // The knob must reach as many banks as the list has rows, so the choice follows the same Mp2
  // test as TransitionRows.
  NB_Create(Mp2() ? kMp2BankKnob : kMainBankKnob, "");
  List_SetCurrentRow(1, 0);
  NB_SetVar(1, 1);
  // 49 to 52, the FTB buttons, are locked here as well, although TransitionButtons does not manage
  // them. The two jumps stay usable under the lock.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 35, 36, 37, 38, 49, 50, 51, 52});
  return 0;
}

int32_t SwitcherTransitionPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t rows = TransitionRows();
  switch (code) {
    case MSG_ITEM:
      // The local paths contain SW_TRANS too, so without this test TransitionValue would take the
      // page's own button posts for bank values.
      if (a && !std::strstr(Text(a), "LOCAL")) TransitionValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < rows) {
        TransitionButtons(static_cast<int32_t>(b));
        // List and knob keep each other in step: a list selection sets the knob to row + 1, and a
        // knob value selects row value - 1.
        NB_SetVar(1, static_cast<double>(b + 1));
      }
      break;
    case LMSG_KNOBVAR:
      if (a != 1) break;
      // A value outside the shown rows leaves the selection alone, and the buttons are simply
      // refreshed for the row already current.
      if (b >= 1 && b <= rows) List_SetCurrentRow(1, static_cast<int32_t>(b - 1));
      TransitionButtons(CurrentRow(rows));
      break;
    case LMSG_BTNSEL: TransitionButton(Text(a), Text(b)); break;
    default: break;
  }
  return 0;
}

int32_t SwitcherPresetColorMixPage_Init(int32_t on) {
  if (!on) {
    PcmSubscriptions("remove");
    return 1;
  }
  PcmSubscriptions("add");
  const int32_t rows = PcmRows();
  for (int32_t r = 0; r < rows; ++r) {
    PresetColorMixRow& row = PresetColorMixTable[r];
    std::snprintf(row.number, sizeof row.number, "%d", r + 1);
    std::snprintf(row.name, sizeof row.name, "%s", RowName(r));
    List_SetCell(1, 0, r, row.number);
    List_SetCell(1, 1, r, row.name);
  }
  // A Sub without MP2 has its whole row marked. One with MP2 has only its key cells, columns 3 to
  // 10, marked, because its stroke mode and One Time can be set.
  if (PcmMp2()) {
    for (int32_t m = 0; m < SW_MAIN_BANKS; ++m) {
      const int32_t sub = SW_MAIN_BANKS + m;
      if (!RowRunsMp2(m)) {
        List_SetRowAttr(1, sub, 1);
      } else {
        for (int32_t c = 3; c <= 10; ++c) List_SetCellAttr(1, c, sub, 1);
      }
    }
  }
  NB_Create(PcmMp2() ? kMp2BankKnob : kMainBankKnob, "");
  List_SetCurrentRow(1, 0);
  NB_SetVar(1, 1);
  // Shows what the table still holds from an earlier visit until new values come in. The selection
  // was made above, as PcmShowRow reads it.
  PcmFill();
  PcmShowRow();
  // Jumps do not exist on this page, so the lock covers its whole button table.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18, 19, 20, 21, 22, 33, 35, 36, 37, 38});
  return 0;
}

int32_t SwitcherPresetColorMixPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t rows = PcmRows();
  switch (code) {
    case MSG_ITEM:
      if (a && !std::strstr(Text(a), "LOCAL")) PcmValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < rows) {
        PcmShowRow();
        NB_SetVar(1, static_cast<double>(b + 1));
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= rows) {
        // Must come before PcmShowRow, which takes the row from the list and not from the knob.
        List_SetCurrentRow(1, static_cast<int32_t>(b - 1));
        PcmShowRow();
      }
      break;
    case LMSG_BTNSEL: PcmButton(Text(a), Text(b)); break;
    default: break;
  }
  return 0;
}

int32_t SwitcherTransitionCurvePage_Init(int32_t on) {
  if (!on) {
    // Every bank is removed, also those never added.
    for (const char* bank : kCurveBanks) Net_SendCommandF("remove " SW_CURVE "@Fader Curve@%s", bank);
    return 1;
  }
  // Blank rather than left from the last visit, so no curve button is posted before the server's
  // value is known.
  for (char* value : g_curve) Copy(value, " ");
  List_SetCell(1, 0, 0, "Fader Curve");
  // One subscription is enough, because the page shows M/E-1's curve for all banks.
  Net_SendCommand("add " SW_CURVE "@Fader Curve@M/E-1");
  CurveShow();
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18});
  return 0;
}

int32_t SwitcherTransitionCurvePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_BTNSEL && std::strstr(Text(a), "@Fader Curve")) {
    // A press sets the same curve on every bank in kCurveBanks, which is why one list row can
    // stand for them all.
    for (const char* bank : kCurveBanks) Net_SendCommandF("put " SW_CURVE "@Fader Curve@%s#%s", bank, Text(b));
  } else if (code == MSG_ITEM && a && !std::strstr(Text(a), "LOCAL") && std::strstr(Text(a), SW_CURVE)) {
    // A value is a bank's when its path holds the bank's name: an "M/E-1 Sub" value also counts
    // for M/E-1, in swmenu4's bank set as in swmenu5's.
    if (std::strstr(Text(a), "@Fader Curve@"))
      for (int32_t i = 0; i < kCurveBankCount; ++i)
        if (std::strstr(Text(a), kCurveBanks[i])) Copy(g_curve[i], Text(b));
    CurveShow();
  }
  return 0;
}

int32_t SwitcherKeyWipePage_Init(int32_t on) {
  // Runs before the subscriptions, so that arriving values fill a blank table, and again on
  // leaving.
  KeyWipeReset();
  if (!on) {
    Net_SendCommand("remove " SW_KEY_WIPE "@List");
    KeyWipeSubscriptions("remove");
    return 1;
  }
#if SW_ME_COUNT != 4
  const bool bus_ccr = Swr_HasFunction45() != 0;
  // The button table is chosen by whether the switcher has Bus CCR. Creation comes first because
  // the page lock and the model rules below act on these buttons by id.
  BT_Create(bus_ccr ? kKeyWipeBusCcrButtons : SwitcherKeyWipeButtons, 0);
#else
  const bool bus_ccr = true;  // button 20 is always the CCR page's jump
#endif
  Net_SendCommand("add " SW_KEY_WIPE "@List");
  // FM Auto Store is read once on entry and not subscribed by this page, unlike the settings kept
  // per bank.
  Net_SendCommand("read " SW_KEY_WIPE "@FM Auto Store");
  // Read in swmenu4 too, where no key shows it.
  Net_SendCommand("read " SW_KWFC "@CCR Intrnl Signl Enbl");
  for (int32_t r = 0; r < SW_MAIN_BANKS; ++r) {
    Copy(KeyWipeBankTable[r].name, kMainNames[r]);
    List_SetCell(1, 0, r, KeyWipeBankTable[r].name);
  }
  KeyWipeSubscriptions("add");
  List_SetCurrentRow(1, 0);
  NB_SetVar(1, 1);
  if (EngSetup_PageLocked()) {
    SwButtons_Inhibit({17, 18, 19, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
    // Button 20 is locked only as the Video Proc Memory toggle. As a jump it stays usable, like
    // Show Key and Key Auto Drop.
    if (!bus_ccr) BT_SetInhibit(20, 1);
  }
  KeyWipeModelRules();
  return 0;
}

int32_t SwitcherKeyWipePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a && !std::strstr(Text(a), "LOCAL")) KeyWipeValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < SW_MAIN_BANKS) {
        KeyWipeButtons();
        NB_SetVar(1, static_cast<double>(b + 1));
        // Soft is bound to one bank's item, so it has to follow the new selection; the same holds
        // for the knob case below.
        KeyWipeBindSoft();
      }
      break;
    case LMSG_KNOBVAR:
      if (a != 1) break;
      if (b >= 1 && b <= SW_MAIN_BANKS) List_SetCurrentRow(1, static_cast<int32_t>(b - 1));
      KeyWipeButtons();
      KeyWipeBindSoft();
      break;
    case LMSG_BTNSEL: KeyWipeButton(Text(a), Text(b)); break;
    case LMSG_PANEQUIT:
      // Other panes can close while this page is shown, so the id has to match. The first test
      // keeps an id of -1 from matching when no confirmation is open.
      if (g_ccr_pane >= 0 && a == g_ccr_pane) {
        g_ccr_pane = -1;
        // Only an answer of 1 switches the signal on. With any other answer nothing is sent and
        // g_ccr_internal keeps its value.
        if (b == 1) Net_SendCommand("put " SW_KWFC "@CCR Intrnl Signl Enbl#true");
      }
      break;
    default: break;
  }
  return 0;
}

int32_t SwitcherShowKeyPage_Init(int32_t on) {
  if (!on) return 1;
#if SW_ME_COUNT == 4
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 37, 38, 49});
#else
  // Entry has only the page lock to apply, since the records name their items themselves and this
  // code subscribes nothing.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18, 19, 20, 21, 22, 33, 49});
#endif
  return 0;
}

int32_t SwitcherShowKeyPage_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int32_t SwitcherKeyAutoDropPage_Init(int32_t on) {
  if (!on) {
    // The paths were built by DropReset on entry and are still in the cells, so the same items are
    // withdrawn that were added.
    for (const KeyAutoDropCell& cell : KeyAutoDropCells) Net_SendCommandF("remove %s", cell.path);
    return 1;
  }
  // The order is fixed: the reset builds positions and paths, the frames need the positions, and
  // the subscriptions need the paths.
  DropReset();
  DropFrames();
  for (const KeyAutoDropCell& cell : KeyAutoDropCells) Net_SendCommandF("add %s", cell.path);
  // Blocks the last eight cells. It has to follow DropReset, whose layout step clears the
  // inhibits, and it still shows from the first drawing on because cells are painted by the tick.
  if (Me_ConfigMode(0) == 4)  // P/P runs as DSK
    for (int32_t k = 0; k < 8; ++k) KeyAutoDropCells[8 * (KEY_AUTO_DROP_ROWS - 1) + k].inhibited = 1;
  if (EngSetup_PageLocked())
    for (KeyAutoDropCell& cell : KeyAutoDropCells) cell.inhibited = 1;
  return 0;
}

int32_t SwitcherKeyAutoDropPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: DropTick(a); break;
    case MSG_PRESS: DropPress(a, b); break;
    case MSG_ITEM:
      // Both pointers are needed, as DropValue looks at the first character of the value.
      if (a && b) DropValue(Text(a), Text(b));
      break;
    default: break;
  }
  return 0;
}

#if SW_ME_COUNT != 4
// ---- Bus CCR / Video Proc -------------------------------------------------------------------------------

namespace {

// A single item chooses between CCR and Video Process for the whole page. It does not begin with
// SW_BUS_CCR_AUX, so the prefix tests in BusCcrValue cannot confuse the two.
#define SW_BUS_CCR_SELECT SW_KWFC "@Bus CCR Select@Aux@1"
// Ends in "@" so that the AUX number can be appended when sending and read from the rest of the
// path when receiving.
#define SW_BUS_CCR_AUX SW_KWFC "@Bus CCR@Aux@"
#define SW_AUX_MIX "Engineering Setup@Switcher@Output@Aux Mix@"

constexpr int32_t kAuxRows = 48;

struct BusCcrState {
  int32_t mode = 0;  // 1 CCR, 0 Video Process
  // The selected AUX as a row from 0, so AUX1 is 0. It outlives the page, and Init selects it
  // again.
  int32_t current = 0;
  // Slots left, worked out anew by CountFree; 16 is just the value before the first count.
  int32_t free = 16;
  // Set by whatever changes the count or the mode. The next tick draws the box and clears it, so
  // several changes between two ticks cost one drawing.
  int32_t box_redraw = 0;
};
BusCcrState g_ccr;

// Bus CCR on AUX1 to AUX10 only, ten slots.
bool FourKLimited() { return Swr_HasFunction31() && FourKMode != 0; }
// Goes by the first letter, so the stored text must be "Enable" or something that does not begin
// with "E"; the blank serves for off.
bool Enabled(int32_t row) { return BusCcrAuxTable[row].state[0] == 'E'; }
// Odd rows are the even AUX numbers: row 1 is AUX2, the second of the pair AUX1/AUX2. While the
// pair is mixed, the second has no Bus CCR setting of its own here.
bool PairedSecond(int32_t row) { return row % 2 == 1 && BusCcrAuxTable[row].pair; }

// Marks the rows whose Bus CCR cannot be set: all of them in Video Process mode, rows from 10 up
// under the 4K limit, and the second AUX of a mixed pair. It must be called again when one of
// these changes.
void RowAttr(int32_t row) {
  uint8_t attr = 0;
  if (g_ccr.mode == 0 || (FourKLimited() && row >= 10) || PairedSecond(row)) attr = 1;
  List_SetRowAttr(1, row, attr);
}

void CountFree() {
  const int32_t rows = FourKLimited() ? 10 : kAuxRows;
  int32_t count = 0;
  for (int32_t r = 0; r < rows; ++r) count += Enabled(r) ? 1 : 0;
  // Three enabled rows out of 48 leave 16 - 3 = 13. The result can drop below zero if more are
  // enabled than there are slots, so users of it test for less than 1, not for 0.
  g_ccr.free = (FourKLimited() ? 10 : 16) - count;
  g_ccr.box_redraw = 1;
}

// Under the 4K limit the box shows dashes instead of the count. The text is grey then and in Video
// Process mode; otherwise its colour tells whether a slot is left.
void DrawFreeBox() {
  char text[32];
  const bool limited = FourKLimited();
  if (limited) SafeStrCopy(text, "- / -", sizeof text);
  else std::snprintf(text, sizeof text, "%d / %d", g_ccr.free, 16);
  RgbColor colour = 0x787878;
  if (g_ccr.mode == 1 && !limited) colour = g_ccr.free < 1 ? 0xff0000 : 0xffffff;
  Fill_Rect(100, 76, 240, 97, 0x003241);
  Draw_Text(105, 82, "Free Bus CCR", 3, 0xb4ffc8);
  Fill_Rect(240, 76, 340, 97, 0x005a6e);
  Draw_Text(245, 82, text, 3, colour);
  Draw_VLine(239, 76, 21, 0x003246);
  Draw_VLine(240, 76, 21, 0x328ca0);
  Screen_UpdateRect(100, 76, 340, 97);
  g_ccr.box_redraw = 0;
}

// Tells three kinds of item apart by how the path begins: the mode, the Bus CCR state of one AUX,
// and the mix of an AUX pair. Each branch updates what depends on it and ends with BusCcr_Refresh,
// since the selected AUX may be affected.
void BusCcrValue(const char* path, const char* value) {
  if (StartsWith(path, SW_BUS_CCR_SELECT)) {
    g_ccr.mode = value[0] == 'E' ? 1 : 0;
    // The mode decides about every row, so all 48 are marked anew.
    for (int32_t r = 0; r < kAuxRows; ++r) RowAttr(r);
    BusCcr_Refresh();
    g_ccr.box_redraw = 1;
  } else if (StartsWith(path, SW_BUS_CCR_AUX)) {
    int32_t n = 0;
    // Reads the AUX number from the end of the path and gives up unless it lies in 1 to 48, which
    // keeps n - 1 within the table.
    if (!Num_Read("Bus CCR AUX", path + std::strlen(SW_BUS_CCR_AUX), 1, kAuxRows, &n)) return;
    SafeStrCopy(BusCcrAuxTable[n - 1].state, value[0] == 'E' ? "Enable" : " ", sizeof BusCcrAuxTable[n - 1].state);
    List_Refresh(1);
    // Must precede the refresh, which uses the number of free slots to decide on button 51.
    CountFree();
    BusCcr_Refresh();
  } else if (StartsWith(path, SW_AUX_MIX)) {
    char text[NET_LINE_SIZE];
    // Split_Path works on a writable buffer, so it gets a copy and the message's own text is left
    // alone.
    SafeStrCopy(text, path, sizeof text);
    char* part[7] = {};
    // The expected path has six parts: Engineering Setup, Switcher, Output, Aux Mix, the AUX
    // number and Aux Mix Enable. That makes part[4] the number.
    if (Split_Path(text, part, 7) != 6) return;
    int32_t n = 0;
    // A pair is named by its odd AUX, so even numbers are refused. AUX5 gives i = 4 and covers
    // rows 4 and 5; the highest, 47, still leaves i + 1 within the table.
    if (!Num_Read("Aux Mix AUX", part[4], 1, kAuxRows, &n) || n % 2 == 0) return;
    const int32_t i = n - 1;
    const int32_t pair = value[0] == 't' ? 1 : 0;
    // Both rows get the flag, and PairedSecond picks out the second by its odd row.
    BusCcrAuxTable[i].pair = BusCcrAuxTable[i + 1].pair = pair;
    RowAttr(i);
    RowAttr(i + 1);
    BusCcr_Refresh();
  }
}

// Sends puts and stores nothing. The mode button's values are "CCR" and "VProc", so the first
// letter decides; Bus CCR asks for the opposite of the selected AUX's stored state.
void BusCcrButton(const char* path, const char* value) {
  if (Equals(path, SW_BUS_CCR_LOCAL "@CCR/VProc")) {
    Net_SendCommandF("put " SW_BUS_CCR_SELECT "#%s", value[0] == 'C' ? "Enable" : "Disable");
  } else if (Equals(path, SW_BUS_CCR_LOCAL "@Bus CCR")) {
    Net_SendCommandF("put " SW_BUS_CCR_AUX "%d#%s", g_ccr.current + 1, Enabled(g_ccr.current) ? "Disable" : "Enable");
  }
}

// Pairs are named by their odd AUX, so the mix items number 24. Together with the mode and the 48
// states, entry and leaving each send 73 commands.
void BusCcrSubscriptions(const char* word) {
  Net_SendCommandF("%s " SW_BUS_CCR_SELECT, word);
  for (int32_t n = 1; n <= kAuxRows; ++n) {
    Net_SendCommandF("%s " SW_BUS_CCR_AUX "%d", word, n);
    if (n % 2 == 1) Net_SendCommandF("%s " SW_AUX_MIX "%d@Aux Mix Enable", word, n);
  }
}

}  // namespace

// Brings the four buttons in line with the mode and the selected AUX. Call it after changing
// either of them, a state, a pair flag or the free count.
int32_t BusCcr_Refresh() {
  Local_Post(g_ccr.mode == 1 ? SW_BUS_CCR_LOCAL "@CCR/VProc#CCR" : SW_BUS_CCR_LOCAL "@CCR/VProc#VProc");
  Local_Post(Enabled(g_ccr.current) ? SW_BUS_CCR_LOCAL "@Bus CCR#true" : SW_BUS_CCR_LOCAL "@Bus CCR#false");
  // Has to stand before the inhibits below, since they could release buttons that Init has locked.
  // The posts above are still made, so a locked page shows current values.
  if (EngSetup_PageLocked()) return 0;
  if (g_ccr.mode == 1) {
    bool inhibit = false;
    // The order counts: the 4K limit and a mixed pair block the button whatever its state, and
    // only then does the number of free slots matter.
    if (FourKLimited() && g_ccr.current >= 10) inhibit = true;
    else if (PairedSecond(g_ccr.current)) inhibit = true;
    else if (g_ccr.free < 1) inhibit = !Enabled(g_ccr.current);  // a full set can still be switched off
    BT_SetInhibit(51, inhibit ? 1 : 0);
    // Bus CCR and Video Proc Memory exclude each other: in CCR mode 52 is blocked, in Video
    // Process mode 51.
    BT_SetInhibit(52, 1);
  } else {
    BT_SetInhibit(51, 1);
    BT_SetInhibit(52, 0);
  }
  return 0;
}

// Called with a list row by this page and, under this name, by the four-M/E build's CCR page.
int32_t BusCcr_SelectAuxByKnob(int32_t row) {
  // A row outside the table is refused before anything changes, so g_ccr.current stays a valid
  // index.
  if (row < 0 || row >= kAuxRows) return -1;
  g_ccr.current = row;
  // The change came from the list, so the knob is moved to match. BusCcr_SelectAuxByList does the
  // opposite and moves the list.
  NB_SetVar(1, row + 1);
  BusCcr_Refresh();
  return 0;
}

// Called with the AUX Bus knob's value by this page and, under this name, by the four-M/E build's
// CCR page.
int32_t BusCcr_SelectAuxByList(int32_t n) {
  if (n < 1 || n > kAuxRows) return -1;
  g_ccr.current = n - 1;
  // n counts from 1: knob value 48 selects row 47, the last AUX.
  List_SetCurrentRow(1, n - 1);
  BusCcr_Refresh();
  return 0;
}

int32_t SwitcherBusCcrPage_Init(int32_t on) {
  if (!on) {
    BusCcrSubscriptions("remove");
    return 1;
  }
  BusCcrSubscriptions("add");
  for (int32_t r = 0; r < kAuxRows; ++r) {
    BusCcrAux& aux = BusCcrAuxTable[r];
    std::snprintf(aux.name, sizeof aux.name, "AUX%d", r + 1);
    // An AUX stored as enabled keeps its text from the last visit; any other content, including
    // the empty text before the first visit, becomes a blank.
    if (!Enabled(r)) SafeStrCopy(aux.state, " ", sizeof aux.state);
    List_SetCell(1, 0, r, NumString(r + 1));
    List_SetCell(1, 1, r, aux.name);
    List_SetCell(1, 2, r, aux.state);
    RowAttr(r);
  }
  // Needed before BusCcr_Refresh, which relies on the number of free slots, and it also has the
  // box drawn on the first tick.
  CountFree();
  if (g_ccr.current < 0 || g_ccr.current >= kAuxRows) g_ccr.current = 0;
  NB_SetVar(1, g_ccr.current + 1);
  List_SetCurrentRow(1, g_ccr.current);
  BusCcr_Refresh();
  // Can safely follow the refresh in this order, because BusCcr_Refresh leaves the inhibits alone
  // while the page is locked.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51, 52});
  return 0;
}

int32_t SwitcherBusCcrPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      // The box is drawn by the tick alone; the value handlers just set the flag.
      if (g_ccr.box_redraw) DrawFreeBox();
      break;
    case MSG_ITEM:
      if (a && b && !std::strstr(Text(a), "LOCAL")) BusCcrValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1) BusCcr_SelectAuxByKnob(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) BusCcr_SelectAuxByList(static_cast<int32_t>(b));
      break;
    case LMSG_BTNSEL: BusCcrButton(Text(a), Text(b)); break;
    default: break;
  }
  return 0;
}
#endif
