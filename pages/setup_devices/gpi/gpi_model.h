// The GPI setting model every GPI page shares (panel, switcher, DCU and DME): trigger kinds, the
// action catalogues with their list heads, the pickers that offer a list on list widget 2, the text
// shown for a bound port, the "Please Set " field-check message and the H/L choice tables.
//
// A catalogue is lists placed back to back; each list ends with a "No Action" entry (action 0,
// shown) and a terminator (action -1, hidden). A list is named by its first entry, its head. Heads
// are named by GPI_*_HEAD constants; the four-M/E build has no M/E-5 lists, so every head after the
// banks moves up, derived from build::MeCount.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/build_config.h"

constexpr int32_t GPI_NAME_SIZE = 64;
constexpr int32_t GPI_TEXT_SIZE = 64;  // a shown port text, 63 characters
constexpr int32_t GPI_PORTS = 8;
constexpr int32_t GPI_BANKS = build::MeCount;  // M/E banks, then P/P and Common

// Trigger codes; a panel input whose trigger never came holds GPI_TRIGGER_UNSET.
enum GpiTriggerKind : int32_t {
  GPI_TRIGGER_NOP = 0,
  GPI_TRIGGER_LEVEL = 1,  // outputs: Status
  GPI_TRIGGER_RISING = 2,
  GPI_TRIGGER_FALLING = 3,
  GPI_TRIGGER_ANY = 4,
  GPI_TRIGGER_UNSET = 255,
};
// The keywords of the codes 0..4 ("NOP", "_LEVEL", "_RISING", "_FALLING", "_ANY"; outputs "Status"
// in place of "_LEVEL"); " " for any other code.
const char* Gpi_InputTriggerKeyword(int32_t trigger);
const char* Gpi_OutputTriggerKeyword(int32_t trigger);

// Number kinds of an action.
enum GpiArgKind : uint32_t {
  GPI_ARG_NONE = 0,
  GPI_ARG_REGISTER = 1,
  GPI_ARG_KEY_SNAPSHOT = 2,
  GPI_ARG_EFFECT = 5,
  GPI_ARG_PREFS = 9,
  GPI_ARG_MACRO = 10,
};
// The register knob's range of an argkind (Panel effects 1..399, Switcher 1..99); false for 0.
bool Gpi_RegisterRange(uint32_t argkind, bool panel, int32_t* lo, int32_t* hi);

struct GpiActionEntry {
  int32_t action;  // -1 ends a list
  char name[GPI_NAME_SIZE];  // '?' stands for a number filled in later
  uint32_t target;
  uint32_t argkind;
  uint32_t aux;    // 1: the Aux override (Aux bus and source)
  uint32_t shown;  // 1 offered and findable
};
struct GpiOutActionEntry {
  int32_t action;
  char name[GPI_NAME_SIZE];
  uint32_t target;
  uint32_t argkind;
  uint32_t shown;
};
struct SwGpiActionEntry {
  uint32_t group;  // 0 transition/keyer/system, 1 register/effect
  int32_t action;
  char name[GPI_NAME_SIZE];
  uint32_t bus;    // bus code, or region code for group 1
  uint32_t index;
  uint32_t argkind;
  uint32_t shown;
};

// ---- Panel input catalogue -----------------------------------------------------------------------

// Bank b (0 = M/E-1): main list, list with the sub program, level "No Action" list; then P/P.
constexpr int32_t GPI_IN_HEAD_NONE = 0;
constexpr int32_t GpiIn_BankMainHead(int32_t b) { return 2 + 60 * b; }
constexpr int32_t GpiIn_BankSubHead(int32_t b) { return 30 + 60 * b; }
constexpr int32_t GpiIn_BankLevelHead(int32_t b) { return 60 + 60 * b; }
constexpr int32_t GPI_IN_HEAD_PP = 2 + 60 * GPI_BANKS;
constexpr int32_t GPI_IN_HEAD_PP_SUB = GPI_IN_HEAD_PP + 30;
constexpr int32_t GPI_IN_HEAD_PP_LEVEL = GPI_IN_HEAD_PP_SUB + 32;
constexpr int32_t GPI_IN_HEAD_COMMON = GPI_IN_HEAD_PP_LEVEL + 2;
constexpr int32_t GPI_IN_HEAD_COMMON_EDGE = GPI_IN_HEAD_COMMON + 60;
constexpr int32_t GPI_IN_ENTRIES = GPI_IN_HEAD_COMMON_EDGE + 61;  // 487, 427 in swmenu4
constexpr int32_t GPI_LEVEL_ENTRIES = 13;

extern GpiActionEntry GpiInputCatalogue[GPI_IN_ENTRIES];
extern GpiActionEntry GpiLevelCatalogue[GPI_LEVEL_ENTRIES];
inline GpiActionEntry* GpiIn_Head(int32_t position) { return &GpiInputCatalogue[position]; }

// Panel input action codes that the rules name.
constexpr int32_t GPI_ACT_AUX_OVERRIDE = 0x1D;
constexpr int32_t GPI_ACT_FORMAT = 0x10FF;
constexpr int32_t GPI_ACT_ASPECT = 0x100F;
constexpr int32_t GPI_ACT_LEVEL_ENABLE = 0x1FFF;
constexpr int32_t GPI_ACT_PANEL_STATUS = 0x1100;
constexpr uint32_t GPI_TARGET_AUX = 0x601;
constexpr uint32_t GPI_TARGET_SYSTEM = 0xF001;
// The bank base of target code of bank b (0 = M/E-1 ... GPI_BANKS = P/P): 0x200, 0x300, 0x400,
// 0xA00, 0xB00; P/P 0x100.
uint32_t Gpi_BankBase(int32_t bank);

// The level action code's catalogue action (Aspect 0x1003/4, Level Enable 0x1005/6, formats).
int32_t PnlGpi_LevelActionGroup(int32_t code);
// The list that offers this action for this target and trigger, null when none.
GpiActionEntry* PnlGpi_ActionListFor(int32_t trigger, int32_t action, uint32_t target);
// The list of a target button (0..GPI_BANKS-1 banks, GPI_BANKS P/P, GPI_BANKS + 1 Common/Setup) for a
// trigger; null for a trigger outside 0..4.
GpiActionEntry* PnlGpi_ListForButton(int32_t button, int32_t trigger);
// The target button row that holds the list in any trigger's column, -1 when none.
int32_t PnlGpi_ButtonOfList(const GpiActionEntry* head);
// The first shown entry with the action and target from the head; the terminator when none
// matches; null for a null head.
GpiActionEntry* GpiAction_Find(int32_t action, uint32_t target, GpiActionEntry* head);

// ---- Pickers ---------------------------------------------------------------------------------------

// One row of a picker: its 1-based number text and the offered entry (null after the last).
template <class Entry>
struct GpiPickerRowOf {
  char number[12];
  Entry* entry;
};
using GpiPickerRow = GpiPickerRowOf<GpiActionEntry>;
using GpiOutPickerRow = GpiPickerRowOf<GpiOutActionEntry>;
using SwGpiPickerRow = GpiPickerRowOf<SwGpiActionEntry>;

// Numbers "1".."rows", no entries.
template <class Entry>
void GpiPicker_Clear(GpiPickerRowOf<Entry>* table, int32_t rows);
// Resets the table and stores every shown entry from the head to the terminator (at most rows);
// the count. A null head: -1, the table left as it was.
template <class Entry>
int32_t GpiPicker_Collect(Entry* head, GpiPickerRowOf<Entry>* table, int32_t rows);
// Clears list widget 2 and fills it ("No", "Action") from the collected table; the count, -1 for a
// null head (list 2 and the table then empty). The switcher pages' fill.
template <class Entry>
int32_t GpiPicker_Fill(Entry* head, GpiPickerRowOf<Entry>* table, int32_t rows);
// The panel pages' fill: as GpiPicker_Fill, but a null head leaves the table as it was and list 2
// shows its rows again; -1 then.
template <class Entry>
int32_t GpiPicker_FillKeeping(Entry* head, GpiPickerRowOf<Entry>* table, int32_t rows);
// The entry of a picker row, null outside the table or past the filled rows.
template <class Entry>
Entry* GpiPicker_Entry(const GpiPickerRowOf<Entry>* table, int32_t rows, int32_t row) {
  return row >= 0 && row < rows ? table[row].entry : nullptr;
}
int32_t GpiPicker_IndexOf(int32_t action, uint32_t target, const GpiPickerRow* table, int32_t rows);

// ---- Port text -------------------------------------------------------------------------------------

// What a panel input port holds.
struct PnlGpiInputPort {
  char port[4];
  int32_t trigger;
  uint32_t action;
  uint32_t reg;
  uint32_t high_action;
  uint32_t low_action;
  uint32_t target;
  uint32_t aux_bus;
  uint32_t source;
  char text[GPI_TEXT_SIZE];
};
// The prefix of a Panel input list ("M/E-1 " ... "P/P "; "" for the Common lists and the level
// catalogue).
const char* GpiIn_ListPrefix(const GpiActionEntry* head);
// Writes the port's text from the entry of the list: prefix and name with the numbers in place of
// '?'; " " and -1 without an entry or when a needed '?' is missing.
int32_t GpiAction_FormatText(PnlGpiInputPort* port, const GpiActionEntry* entry, const GpiActionEntry* head);
// The name with the first '?' (and the second, when two numbers) replaced; false without a '?'.
bool Gpi_FillNumbers(char* out, size_t size, const char* name, uint32_t first, const uint32_t* second);

// ---- Field checks ----------------------------------------------------------------------------------

constexpr int32_t GPI_MESSAGE_SIZE = 160;
// The message of missing fields: opening ("Please Set ", or "Please set " on the DCU pages), the
// names joined by ", ", then "."; with reg_illegal, ", \nAnd Reg No. Illegal" before the "." or,
// with no missing field, "Reg No. Illegal." alone. Empty (and false) when nothing is wrong.
bool GpiCheck_Message(char* out, size_t size, const char* opening, const char* const* fields, int32_t count,
                      bool reg_illegal = false);
// Opens the message box with the text under the title.
void GpiCheck_Show(const char* title, const char* text);

// ---- Level formats ---------------------------------------------------------------------------------

// The code of a format and frame rate (0x1088 for an unknown pair).
int32_t PnlGpi_FormatCode(const char* format, const char* rate);
// A unit's (frame rate, format) pair from the format list; the format " " while unknown.
struct GpiFormatPair {
  char rate[GPI_NAME_SIZE];
  char format[GPI_NAME_SIZE];
};
// A format list value ("Engineering Setup@System@Format...@List", five fields: unit, frame rate,
// format) of the first switcher of that panel, or of its first or second DME, fills pair 0, 1 or 2;
// true when it did.
bool GpiFormat_OfferList(const char* path, const char* value, int32_t panel, GpiFormatPair* pairs);
// For target 0xF001 the code of the first known of the pairs; 0x1088 otherwise.
int32_t PnlGpi_SystemFormatCode(uint32_t target, const GpiFormatPair* pairs, int32_t count);

// ---- H/L choices -----------------------------------------------------------------------------------

struct GpiHlChoice {
  int32_t code;  // -1 ends a table
  char name[GPI_NAME_SIZE];
  uint32_t shown;
};
extern GpiHlChoice PnlGpiAspectChoices[];
extern GpiHlChoice PnlGpiLevelEnableChoices[];
extern GpiHlChoice PnlGpiFormatChoices[];
extern GpiHlChoice SwGpiFormatChoices[];
extern GpiHlChoice SwGpiAspectChoices[];
extern GpiHlChoice SwGpiLevelEnableChoices[];
GpiHlChoice* GpiHlChoice_FindCode(int32_t code, GpiHlChoice* table);
GpiHlChoice* GpiHlChoice_FindShown(int32_t code, GpiHlChoice* table);
using GpiHlPickerRow = GpiPickerRowOf<GpiHlChoice>;
// Resets the picker and stores the shown choices of the table; the count.
int32_t GpiHlPicker_Collect(GpiHlChoice* table, GpiHlPickerRow* picker, int32_t rows);
// Clears the list and shows the first count picker rows (number, name) in it.
void GpiHlPicker_Show(int32_t list, const GpiHlPickerRow* picker, int32_t count);

// ---- Panel output catalogue ------------------------------------------------------------------------

constexpr int32_t GPI_OUT_HEAD_NONE = 0;
constexpr int32_t GpiOut_BankEdgeHead(int32_t b) { return 2 + 10 * b; }  // b = GPI_BANKS: P/P
constexpr int32_t GPI_OUT_HEAD_COMMON_EDGE = 2 + 10 * (GPI_BANKS + 1);
constexpr int32_t GpiOut_BankStatusHead(int32_t b) { return GPI_OUT_HEAD_COMMON_EDGE + 3 + 18 * b; }
constexpr int32_t GPI_OUT_HEAD_COMMON_STATUS = GpiOut_BankStatusHead(GPI_BANKS + 1);
constexpr int32_t GPI_OUT_ENTRIES = GPI_OUT_HEAD_COMMON_STATUS + 23;  // 196
constexpr int32_t GPI_OUT_ACT_PREFS = 0x1F;
extern GpiOutActionEntry GpiOutputCatalogue[GPI_OUT_ENTRIES];
inline GpiOutActionEntry* GpiOut_Head(int32_t position) { return &GpiOutputCatalogue[position]; }

GpiOutActionEntry* PnlGpiOut_ListFor(int32_t trigger, int32_t action, uint32_t target);
// The list of a target button (banks, GPI_BANKS P/P, GPI_BANKS + 1 Common) for a trigger 0..4.
GpiOutActionEntry* PnlGpiOut_ListForButton(int32_t button, int32_t trigger);
int32_t PnlGpiOut_ButtonOfList(const GpiOutActionEntry* head);
GpiOutActionEntry* PnlGpiOut_FindEntry(int32_t action, uint32_t target, GpiOutActionEntry* head);
int32_t PnlGpiOut_PickerIndexOf(int32_t action, uint32_t target, uint32_t reg, const GpiOutPickerRow* table,
                                int32_t rows);
// The output port's text; -1 (text " ") without an entry or '?'.
int32_t PnlGpiOut_FormatText(char* out, size_t size, uint32_t reg, const GpiOutActionEntry* entry,
                             const GpiOutActionEntry* head);

// swmenu4's tally configuration records, whose outputs the GPI Output pages show.
#define GPI_TALLY_CONFIG "Engineering Setup@Panel@Device Interface@Tally/GPI Output Config"
constexpr int32_t GPI_TALLY_RECORDS = 48;

// ---- Switcher catalogues ---------------------------------------------------------------------------

constexpr int32_t SwGpiIn_BankHead(int32_t b) { return 51 * b; }  // b = GPI_BANKS: P/P
constexpr int32_t SwGpiIn_BankLevelHead(int32_t b) { return 51 * b + (b == GPI_BANKS ? 46 : 44); }
constexpr int32_t SW_GPI_IN_HEAD_COMMON = 51 * GPI_BANKS + 53;
constexpr int32_t SW_GPI_IN_HEAD_COMMON_LEVEL = SW_GPI_IN_HEAD_COMMON + 92;
constexpr int32_t SW_GPI_IN_ENTRIES = SW_GPI_IN_HEAD_COMMON_LEVEL + 5;  // 405
extern SwGpiActionEntry SwGpiNoTargetList[2];
extern SwGpiActionEntry SwGpiInputCatalogue[SW_GPI_IN_ENTRIES];

constexpr int32_t SW_GPI_OUT_HEAD_NONE = 0;
constexpr int32_t SwGpiOut_BankEdgeHead(int32_t b) { return 2 + 43 * b; }  // b = GPI_BANKS: P/P
constexpr int32_t SwGpiOut_BankStatusHead(int32_t b) { return 2 + 43 * b + (b == GPI_BANKS ? 35 : 33); }
constexpr int32_t SW_GPI_OUT_HEAD_COMMON_STATUS = SwGpiOut_BankStatusHead(GPI_BANKS) + 10;
constexpr int32_t SW_GPI_OUT_ENTRIES = SW_GPI_OUT_HEAD_COMMON_STATUS + 4;  // 266
extern SwGpiActionEntry SwGpiOutputCatalogue[SW_GPI_OUT_ENTRIES];

constexpr int32_t SW_GPI_ACT_FORMAT = 0x32;
constexpr int32_t SW_GPI_ACT_LEVEL_ENABLE = 0x33;
constexpr int32_t SW_GPI_ACT_SIDE_FLAGS = 0x40;
constexpr int32_t SW_GPI_ACT_ASPECT = 0x999;

// Region codes and their 16-digit mask texts; an unknown text gives 255.
const char* SwGpi_RegionMaskText(uint32_t region);
uint32_t SwGpi_RegionCode(const char* mask);
// Trigger text index among "NOP", "_LEVEL", "_RISING", "_FALLING", "_ANY"; -1 for another.
int32_t SwGpi_InputTriggerIndex(const char* text);
SwGpiActionEntry* SwGpiInput_ListFor(const char* trigger, int32_t action, uint32_t bus, uint32_t index);
SwGpiActionEntry* SwGpiInput_RegionListFor(const char* trigger, int32_t action, uint32_t region, uint32_t index);
SwGpiActionEntry* SwGpiAction_Find(uint32_t group, int32_t action, uint32_t bus, uint32_t index,
                                   SwGpiActionEntry* head);
int32_t SwGpiPicker_IndexOf(uint32_t group, int32_t action, uint32_t bus, uint32_t index,
                            const SwGpiPickerRow* table, int32_t rows);
// The target name of a Switcher input list ("M/E-1" ... "P/P", "Common/Setup"; " " otherwise).
void SwGpi_TargetName(const SwGpiActionEntry* head, char* out, size_t size);
// The slot or port text: the target text and a blank for a bank or P/P, then the name with the
// register in place of '?'; -1 (text " ") without an entry or '?'.
int32_t SwGpiAction_FormatText(char* out, uint32_t reg, const SwGpiActionEntry* entry, const char* target,
                               size_t size);
// The lists of target buttons: inputs by target (0..GPI_BANKS-1, P/P, Common/Setup) and level flag,
// outputs by target (banks, P/P, Common) and Status flag.
SwGpiActionEntry* SwGpiInput_ListForTarget(int32_t target, bool level);
SwGpiActionEntry* SwGpiOutput_ListForTarget(int32_t target, bool status);
