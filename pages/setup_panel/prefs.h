// Engineering Setup > Panel > Prefs/Utility and its two assignment pages: the action model that
// the three pages share (action kinds, the utility-command tables and their show rule, the output
// source cache that names the output commands, the register names, the labels of assignments) and
// the page behaviour they are built from (entry, choice lists, Action Set, menu shortcuts, Reg Name
// Display). Everything lives for the whole run and keeps its last values between visits.
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_record.h"

constexpr uint32_t PREFS_UTILITY_PAGE = 0x73240000;
constexpr uint32_t UTILITY_MODULE_ASSIGN_PAGE = 0x73240001;
constexpr uint32_t KEY_BUS_BUTTON_ASSIGN_PAGE = 0x73240002;

// The kind (first field) of an assignment value "kind,argument".
enum PrefsActionKind : int32_t {
  PREFS_ACTION_NONE = 0,
  PREFS_ACTION_SHORTCUT = 1,  // a page id, "0x%08X"
  PREFS_ACTION_COMMAND = 2,   // a utility command code
  PREFS_ACTION_MACRO = 3,     // macro register 1..250
  PREFS_ACTION_SHOTBOX = 4,   // shotbox register 1..99
};

// ---- Utility commands -------------------------------------------------------------------------

constexpr int32_t PREFS_TEXT_SIZE = 28;
constexpr int32_t PREFS_BASE_COMMANDS = 96;
// swmenu4: the previews of M/E-1 to M/E-4 and DSK.
constexpr int32_t PREFS_KEY_PREVIEWS = build::FourMe ? 40 : 48;
constexpr int32_t PREFS_COMMANDS = PREFS_BASE_COMMANDS + PREFS_KEY_PREVIEWS;
constexpr int32_t PREFS_BASE_NAMES = 179;
constexpr int32_t PREFS_NAMES = PREFS_BASE_NAMES + PREFS_KEY_PREVIEWS;
constexpr int32_t PREFS_OUTPUTS = 48;
constexpr uint32_t PREFS_FIRST_OUTPUT_CODE = 256;  // output o is code 255 + o

// The choice rows of the Utility Command list.
struct UtilityCommandRow {
  uint32_t code;
  char text[PREFS_TEXT_SIZE];
  uint32_t list_number;  // 1-based position in the list shown, 0 when not shown
  uint32_t shown;
};
extern UtilityCommandRow UtilityCommandTable[PREFS_COMMANDS];
// The label of every code an assignment may carry; ended by a row of code 0. Its first 57 rows
// (codes 1 to 303) stand at the same indexes as in UtilityCommandTable.
struct UtilityCommandName {
  uint32_t code;
  char text[PREFS_TEXT_SIZE];
};
extern UtilityCommandName UtilityCommandNameTable[PREFS_NAMES + 1];

// ---- Output sources ----------------------------------------------------------------------------

constexpr int32_t PREFS_SOURCES = 256;
constexpr size_t PREFS_CODE_SIZE = 6;    // 5 characters
constexpr size_t PREFS_SOURCE_SIZE = 21; // 20 characters
struct OutputSourceEntry {
  char code[PREFS_CODE_SIZE];
  char label[PREFS_SOURCE_SIZE];
};
struct OutputSourceList {
  OutputSourceEntry entry[PREFS_SOURCES];
  int32_t count;
};
extern OutputSourceList OutputSourceCache[2];  // 0 normal, 1 re-entry sources
struct OutputAssignEntry {
  char code[PREFS_CODE_SIZE];
  uint32_t reentry;
};
extern OutputAssignEntry OutputAssignCache[PREFS_OUTPUTS];

// ---- Registers -----------------------------------------------------------------------------------

constexpr int32_t PREFS_MACROS = 250;
constexpr int32_t PREFS_SHOTBOXES = 99;
constexpr size_t PREFS_LABEL_SIZE = 25;  // 24 characters
constexpr size_t PREFS_NAME_SIZE = 9;    // 8 characters
struct RegisterChoiceRow {
  char number[4];
  char label[PREFS_LABEL_SIZE];
  char name[PREFS_NAME_SIZE];
};
extern RegisterChoiceRow PrefsMacroChoices[PREFS_MACROS];
extern RegisterChoiceRow PrefsShotboxChoices[PREFS_SHOTBOXES];

// ---- Family state --------------------------------------------------------------------------------

enum PrefsGpiMode : int32_t { PREFS_GPI_OFF = 0, PREFS_GPI_SWR = 1, PREFS_GPI_PANEL = 2, PREFS_GPI_DCU = 3 };
struct PrefsFamilyState {
  int32_t gpi_mode;               // PrefsGpiMode
  int32_t gpi_index;              // 0-based
  int32_t gpi_count;              // 8, 8 or 50
  int32_t first_output_position;  // shown base rows before the row of code 256
  int32_t row_256, row_303;       // their rows in UtilityCommandTable
};
extern PrefsFamilyState PrefsFamily;

// One assignable button of a page.
struct PrefsButtonRow {
  char number[8];  // "1".."16", or "%d-%d" bank and button
  int32_t kind;    // PrefsActionKind
  uint32_t page_id;
  char name[PREFS_NAME_SIZE];
  int32_t reg;
  char label[PREFS_LABEL_SIZE];
  char source[PREFS_CODE_SIZE];  // the source code an output command was labelled with
  uint8_t attr;                  // the label cell's attribute
};

constexpr int32_t PREFS_MAX_BUTTONS = 5 * 32;
constexpr int32_t PREFS_KNOBS = 5;

// One page of the family: its items, how its buttons are numbered, its rows and its state.
// Button index i is bank i / per_bank and button i % per_bank; its item number is
// bank x stride + button.
struct PrefsPage {
  uint32_t id;
  const char* base;       // the item base
  int32_t select_kind;    // the Panel Select kind 0, 1 or 2
  int32_t banks;
  int32_t per_bank;       // N
  int32_t stride;         // item numbers a bank
  int32_t name_length;    // 0: no Name column or button
  int32_t arrow_x, arrow_y;
  int32_t command_rows;   // utility command rows offered (96 or 144)
  int32_t name_rows;      // label rows sought (179 or 227)
  PrefsButtonRow* rows;
  // Family state of the page.
  int32_t action;         // PrefsActionKind
  int32_t shortcut_pending;
  int32_t current;        // button index
  int32_t choice_rows;
  KnobRecord knobs[PREFS_KNOBS + 1];  // the knob column in use
};
extern PrefsPage PrefsUtilityPage, UtilityModuleAssignPage, KeyBusButtonAssignPage;

// ---- The model's operations ----------------------------------------------------------------------

// Table state for the page on screen: rows of codes 256 and 303, shown flags, texts of rows 3-4,
// the list position of the first output row. -1 when code 256 is missing, else 0.
int32_t PnlPrefs_InitUtilityCommands();
// Index among the 96 base rows, -1 when absent.
int32_t PnlPrefs_CommandRowOf(uint32_t code);
// 1 when the show rule hides the code, else 0.
int32_t PnlPrefs_IsCommandHidden(uint32_t code);
// 1 when output index i (0..47) is the fixed output of a 3D pair, else 0.
int32_t PnlPrefs_Is3dFixedOutput(int32_t i);
// Row of the code in a table ended by code 0; -1 when absent or for a null table.
int32_t PnlPrefs_NameRowOf(uint32_t code, const UtilityCommandName* table);
// 1 when the code has no label row, else PnlPrefs_IsCommandHidden.
int32_t PnlPrefs_IsLabelHidden(uint32_t code);
// The label of a macro (3) or shotbox (4) assignment in dst (at most size-1 characters); -1 for a
// register outside 1..250 or 1..99; other kinds leave dst alone. 0.
int32_t PnlPrefs_ActionLabel(char* dst, size_t size, int32_t reg, int32_t kind);
// An Output Assign value "output,code,type": the output's cache entry, the output rows' texts.
// *source is the code's index in its list (set only when found). 0; -1 not exactly three fields;
// -2 output outside 1..48.
int32_t PnlPrefs_ParseOutputAssign(const char* value, uint32_t* reentry, int32_t* source, char* code,
                                   size_t code_size);
// An Output Source value "code,label,type", or "KILL" (both lists emptied: 1). 0; -1 not exactly
// three fields; -2 the list is full.
int32_t PnlPrefs_ParseOutputSource(const char* value, uint32_t* reentry, int32_t* source, char* code,
                                   size_t code_size);
// The output rows without a source name, none of them taken out of the list (the run's start, and
// tests).
void PnlPrefs_ResetOutputRows();
// Action Set greyed while the choice row is a 3D-fixed output (not while locked). 0.
int32_t PnlPrefs_UpdateActionSetInhibit();
// 3D mode as these pages test it (or a single-link 1080p panel).
bool PnlPrefs_3dMode();

// ---- The pages' behaviour --------------------------------------------------------------------------

int32_t PnlPrefs_ButtonCount(const PrefsPage& page);
// The item number of button index i; the button index of item number k (-1 for none).
int32_t PnlPrefs_ItemOf(const PrefsPage& page, int32_t i);
int32_t PnlPrefs_ButtonOf(const PrefsPage& page, int32_t k);
// Init(1) and init(0) of a page of the family (its buttons already created).
int32_t PnlPrefs_Enter(PrefsPage& page);
int32_t PnlPrefs_Leave(PrefsPage& page);
// Proc of a page of the family; consumes nothing (0).
int32_t PnlPrefs_Proc(PrefsPage& page, uint32_t code, intptr_t a, intptr_t b, intptr_t c);

// ---- Records -------------------------------------------------------------------------------------

extern const ListRecord PrefsUtilityLists[];
extern const KnobRecord PrefsUtilityKnobs[];
extern const PageProcPair PrefsUtilityPair;
int32_t EsPnlPrefsUtility_Create(int32_t on);
int32_t EsPnlPrefsUtility_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ListRecord PrefsAssignLists[];
#if SW_ME_COUNT == 5
extern const KnobRecord UtilityModuleAssignKnobs[];
extern const ButtonRecord UtilityModuleAssignButtons[];
extern const PageProcPair UtilityModuleAssignPair;
int32_t EsPnlPrefsUtilityModuleAssign_Create(int32_t on);
int32_t EsPnlPrefsUtilityModuleAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
#endif
extern const KnobRecord KeyBusButtonAssignKnobs[];
extern const ButtonRecord KeyBusButtonAssignButtons[];
extern const PageProcPair KeyBusButtonAssignPair;
int32_t EsPnlPrefsKeyBusButtonAssign_Create(int32_t on);
int32_t EsPnlPrefsKeyBusButtonAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
