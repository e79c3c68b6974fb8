// The effect regions and the state every Effect register page shares: the region table with its
// mask words, the region mask texts, the register list entries, the page-side register rows, the
// single-list machinery (region summary, list fill, range selection, detail panel), Recall, and
// the Effect side column and Effect 1-99 tab row.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "components/reglist.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/build_config.h"

// ---- Regions ---------------------------------------------------------------------------------

// One effect region: its bits of the 64-bit region mask, the region pane's code, the name the
// item paths and commands use, the label the region buttons show, and its bit of the holder mask.
struct EffectRegion {
  uint32_t high, low;  // a high word of 0xFFFFFFFF ends the table
  uint32_t code;
  const char* name;
  const char* label;
  uint8_t holder_byte, holder_bit;
};

constexpr int32_t EFFECT_BANKS = build::FourMe ? 5 : 6;  // M/E banks and P/P
constexpr int32_t EFFECT_REGIONS = build::FourMe ? 41 : 43;
// The register-list store files the effect lists by the same row numbers.
static_assert(EFFECT_REGIONS == REGLIST_EFFECT_NAMED, "the store and the table number the regions alike");

// The table, EFFECT_REGIONS rows and the end row.
extern const std::array<EffectRegion, EFFECT_REGIONS + 1> EffectRegionTable;

// Rows by number. The bank rows come first (P/P last), then their Sub rows in the same order.
constexpr int32_t EFFECT_ROW_FIRST_SUB = EFFECT_BANKS;
constexpr int32_t EFFECT_ROW_LAST_SUB = 2 * EFFECT_BANKS - 1;
constexpr int32_t EFFECT_ROW_USER1 = 2 * EFFECT_BANKS;
constexpr int32_t EFFECT_ROW_DME1 = EFFECT_ROW_USER1 + 8;
constexpr int32_t EFFECT_ROW_DEV1 = EFFECT_ROW_DME1 + 8;
constexpr int32_t EFFECT_ROW_PBUS = EFFECT_ROW_DEV1 + 12;
constexpr int32_t EFFECT_ROW_GPI = EFFECT_ROW_PBUS + 1;
constexpr int32_t EFFECT_ROW_MACRO = EFFECT_ROW_GPI + 1;
static_assert(EFFECT_ROW_MACRO + 1 == EFFECT_REGIONS, "MACRO is the last region");
// Effect Dissolve is offered on the rows before this one (DME5 in swmenu5, DME7 in swmenu4).
constexpr int32_t EFFECT_ROW_NO_DISSOLVE = 24;
// With no active switcher the two-list pages move a source among the rows before this one onto
// it (User7 in swmenu5, User2 in swmenu4).
constexpr int32_t EFFECT_ROW_NO_SWITCHER = build::FourMe ? 11 : 18;

constexpr int32_t EFFECT_HOLDER_BYTES = 9;

// The row of a region code or a region name, -1 when none.
int32_t EffectRegs_RowOfCode(uint32_t code);
int32_t EffectRegs_RowOfName(const char* name);
bool EffectRegs_IsSubRow(int32_t row);
// Whether a row's bit is set in a holder mask.
bool EffectRegs_Holds(const uint8_t holders[EFFECT_HOLDER_BYTES], int32_t row);

// Whether DME1's model setting halves the DME channels the Effect pages offer: model 5 (5 or 7 in
// swmenu4).
bool EffectRegs_Dme1HalfModel();
// The region table kind of the Effect 1-99 region pane: 6 with DME1 model 5, else 26 with MP2,
// else 5.
int32_t EffectRegs_PaneKind();
// The state of a row in the Effect 1-99 region pane (0 not chosen, 1 chosen, 2 chosen and shown).
int32_t EffectRegs_RowState(int32_t row);

// A region mask text "%08X%08X" of two words; it stays valid until the next call of any of the
// mask texts.
const char* EffectRegs_FormatMask(uint32_t high, uint32_t low);
// The mask of the regions chosen in the Effect 1-99 region pane.
const char* EffectRegs_MaskText();
// The mask of the table's regions chosen (a state other than 0) in a region kind.
const char* EffectRegs_KindMaskText(int32_t kind);

// ---- Register rows and the shared state --------------------------------------------------------

constexpr int32_t EFFECT_REGISTERS = 99;
constexpr int32_t EFFECT_ROW_TABLE_SIZE = 250;  // the DEV/P-Bus pages use all 250 rows
constexpr int32_t EFFECT_GROUP_MARKS = 7;       // M/E, USR, DME, DEV, PBUS, GPI, MCRO
constexpr int32_t EFFECT_NAME_SIZE = 12;        // 11 characters
constexpr int32_t EFFECT_LE_SIZE = 4;
constexpr int32_t EFFECT_DISS_SIZE = 4;
constexpr int32_t EFFECT_LABEL_SIZE = 16;       // 15 characters
constexpr int32_t EFFECT_DURATION_MAX = 999;

// The page-side row of one register; list cells point into it.
struct EffectRegisterRow {
  char name[EFFECT_NAME_SIZE];
  char le[EFFECT_LE_SIZE];      // "", "L", "E" or "e" (empty here, held by another region)
  char diss[EFFECT_DISS_SIZE];  // the Effect Dissolve duration while it is on, else ""
  const char* marks[EFFECT_GROUP_MARKS];  // the group texts of the regions holding it, or ""
  int32_t duration;
  uint8_t holders[EFFECT_HOLDER_BYTES];
};

// What the Effect 1-99 pages share for the whole run (the other Effect families share the
// chosen groups, the detail-redraw flag, the W/o Name flag and the row tables).
struct EffectPageState {
  int32_t current;      // first register of the single-list range, 0-based
  int32_t range_count;  // EffectRangeCount, 1-99; current + range_count <= 99
  int32_t shown;        // the region row the single-list pages show
  int32_t chosen_count;
  uint8_t chosen_groups[EFFECT_HOLDER_BYTES];  // as a holder mask
  char region_label[EFFECT_LABEL_SIZE];
  int32_t source, destination;              // region rows of the two-list pages
  int32_t source_first, destination_first;  // 0-based
  int32_t without_name;  // W/o Name
  int32_t auto_correct;  // MP2 Auto Correct
  int32_t pane, source_pane, destination_pane;
  int32_t detail_redraw;
  int32_t dissolve_shown;      // Attribute page: -1 none, 0 off, 1 on
  int32_t temporary_duration;  // Attribute page: of the shown region, -1 until one is reported
  EffectRegisterRow single[EFFECT_ROW_TABLE_SIZE];
  EffectRegisterRow source_rows[EFFECT_ROW_TABLE_SIZE];
  EffectRegisterRow destination_rows[EFFECT_ROW_TABLE_SIZE];
};
extern EffectPageState EffectState;

// How a family reads the "Effect@Effect@Attribute@List@<region>" values: the register number of
// index 0 and the register count, the store's reader of the regions (or DME groups) holding a
// register, and whether the Effect Dissolve fields count.
struct EffectEntryForm {
  int32_t base;
  int32_t registers;
  int32_t (*holders)(int32_t index, uint8_t* mask);
  bool dissolve;
};
// Parses a value into the row of its register: the register index; 0 also for an entry with
// fewer than six fields (the rows untouched); -1 for no text or a number outside the family (the
// rows untouched).
int32_t EffectRegs_ParseEntryAs(const char* text, EffectRegisterRow* rows, const EffectEntryForm& form);
// The Effect 1-99 form: registers 1-99, every region, Effect Dissolve.
int32_t EffectRegs_ParseEntry(const char* text, EffectRegisterRow* rows);
// The register number of an entry: 1-99; 0 for fewer than six fields; -1 for no text or a
// number outside 1-99.
int32_t EffectRegs_EntryNumber(const char* text);

// Recall of register index + offset + 1 in the chosen regions; the selection becomes that one
// register (list 1, knobs 1 and 3). -1 and nothing sent for a count below 1 or an index below 0.
int32_t EffectRegs_Recall(int32_t offset, int32_t count, int32_t index);
// The same command, leaving the list alone.
int32_t EffectRegs_RecallOne(int32_t offset, int32_t index);
// The Recall command of a register number in the regions of a mask.
void EffectRegs_SendRecall(const char* mask, int32_t number);

// ---- Commands ---------------------------------------------------------------------------------------

// The effect register commands (register numbers 1-based, first and last inclusive, a mask text
// of EffectRegs_FormatMask).
void EffectRegs_SendLock(const char* mask, int32_t first, int32_t last, bool lock);
void EffectRegs_SendDelete(const char* mask, int32_t first, int32_t last);
// The keyboard's text as a register name (at most 31 characters through Name_SanitizeKeepPipe,
// into out): false when nothing is left of it.
constexpr size_t EFFECT_KEYBOARD_CUT = 32;
bool EffectRegs_CleanName(const char* text, char* out, size_t size);
// Renames with the keyboard's text cleaned (EffectRegs_CleanName); false, and nothing sent, when
// nothing is left of it.
bool EffectRegs_SendRename(const char* mask, int32_t number, const char* text);
// Copy, Move or Swap ("Copy/Merge@Copy", "Move@Move", "Swap@Swap") of source first..last onto the
// destination from `to`, by region name.
void EffectRegs_SendRange(const char* operation, const char* source, int32_t first, int32_t last,
                          const char* destination, int32_t to, bool without_name);
// Merge of register `from` of the source onto register `to` of the destination, by region name.
void EffectRegs_SendMerge(const char* source, int32_t from, const char* destination, int32_t to);
// Effect Dissolve on or off, with its duration, for first..last.
void EffectRegs_SendDissolve(const char* mask, int32_t first, int32_t last, bool on, int32_t duration);
// The Delete pages' Yes/No box (Yes calls yes(argument)) and the Rename pages' Name keyboard.
void EffectRegs_AskDelete(const char* title, int32_t (*yes)(intptr_t), intptr_t argument = 0);
void EffectRegs_OpenNameKeyboard(const char* name, int32_t (*entered)(intptr_t));

// ---- The single list ------------------------------------------------------------------------------

// A range of one family's single list (list 1): its first register (0-based) and count, kept in
// the family's state, the number of registers the family has (99, 250), the knob that shows the
// count, the flag set when the first register changes, and the number of the first register,
// which knob 1 shows (1; 101, 201, 301 for the user DME wipe families). The Snapshot register
// pages keep their range the same way, with their own count knob and redraw flag.
struct EffectRange {
  int32_t* first;
  int32_t* count;
  int32_t registers;
  int32_t count_knob = 3;     // the knob that shows the count ("Num")
  int32_t* redraw = nullptr;  // set when the first register changes; null: the detail panel's flag
  int32_t base = 1;
};
// The Effect 1-99 pages' range.
EffectRange EffectRegs_Range();
// Pulls the first register back so that the range ends at the family's last register at the
// latest; true when it moved.
bool EffectRegs_FitRange(const EffectRange& range);

// A row of list 1 touched: the range starts there (pulled back to fit); knob 1 follows.
int32_t EffectRegs_SelectRow(const EffectRange& range, int32_t row);
// Knob 1 "Register" (a register number): the range starts there (pulled back to fit).
int32_t EffectRegs_SetRegisterKnob(const EffectRange& range, int32_t value);
// The count knob ("Num"): the range's length; the ALL key goes off.
int32_t EffectRegs_SetNumKnob(const EffectRange& range, int32_t value);
// The ALL key of list 1: every register while it is on, else one.
int32_t EffectRegs_ToggleAll(const EffectRange& range);
// After a Recall of register index: the list shows that one register (the first one when the ALL
// key was on, which goes off; knob 1 then shows the base) and the count knob 1; the range's count
// is the caller's to set.
int32_t EffectRegs_SelectRecalled(const EffectRange& range, int32_t index);
// On entry: the range pulled back to fit, knob 1's range and value, the count knob, the range
// selected (centred) and the ALL key on when it covers every register.
int32_t EffectRegs_EnterRange(const EffectRange& range);
// One register of the list (the Rename pages): a touched row or knob 1 makes it the range's first
// register; the row shows it on knob 1, the knob as list 1's current row.
int32_t EffectRegs_SelectOneRow(const EffectRange& range, int32_t row);
int32_t EffectRegs_SetOneKnob(const EffectRange& range, int32_t value);

// The range's share of a one-list page's messages: a touched row of list 1 (LMSG_LISTSEL), knob
// 1 and the count knob (LMSG_KNOBVAR) and the ALL key (LMSG_LISTFLASH); with one, a single
// register (row and knob 1 only). 1 when the message changed the range, else 0.
int32_t EffectRegs_RangeMessage(const EffectRange& range, bool one, uint32_t code, intptr_t a, intptr_t b);

// The two lists' ranges of a family: list 1 and knob 1 the source (left) side, list 2 and knob 2
// the destination (right) side, one count for both on knob 3, as in EffectRange.
struct EffectPairRange {
  int32_t* source;
  int32_t* destination;
  int32_t* count;
  int32_t registers;
  int32_t base = 1;
};
// A row of list 1 or 2 touched: that side's range starts there (pulled back); its knob follows.
int32_t EffectRegs_PairSelectRow(const EffectPairRange& range, int32_t list, int32_t row);
// Knob 1 or 2 (a register number): that side's range starts there.
int32_t EffectRegs_PairSetKnob(const EffectPairRange& range, int32_t knob, int32_t value);
// Knob 3: both ranges' length; both ALL keys go off.
int32_t EffectRegs_PairSetNumKnob(const EffectPairRange& range, int32_t value);
// The ALL key of list 1 or 2: every register on both sides while it is on, else one.
int32_t EffectRegs_PairToggleAll(const EffectPairRange& range, int32_t list);
// On entry: both ranges pulled back, knobs 1-3 (ranges and values), both selected (centred) and
// both ALL keys on when the count covers every register.
int32_t EffectRegs_PairEnterRange(const EffectPairRange& range);
// The ranges' share of a two-list page's messages: rows of lists 1 and 2, knobs 1-3 and both ALL
// keys. 1 when the message changed a range, else 0.
int32_t EffectRegs_PairRangeMessage(const EffectPairRange& range, uint32_t code, intptr_t a, intptr_t b);

// The region summary of a region kind: the chosen count and groups of the table's regions, the
// shown region (the chosen and current one; row 0 when none is chosen) and the region button's
// label ("<label>\netc..." for several, "Not\nSelected" for none).
void EffectRegs_Summarise(int32_t kind, int32_t* shown, char (&label)[EFFECT_LABEL_SIZE]);
// 1 when a region chosen in the region kind holds the register.
int32_t EffectRegs_ExistsInKind(int32_t kind, int32_t index);
// The region summary (chosen count and groups, shown region, region button label), then the
// whole of list 1 from the store.
int32_t EffectRegs_LoadList();
// The seven group cells of one row of list 1.
int32_t EffectRegs_SetGroupMarks(int32_t index);
// 1 when a region chosen in the pane holds the register.
int32_t EffectRegs_ExistsInChosen(int32_t index);
// A register message (LMSG_REGISTER of kind 0): re-reads the register's row of the shown region;
// 1 when it is about the current register of the shown region. A row outside the table or an
// index outside 0-98 is ignored (0).
int32_t EffectRegs_OnRegister(int32_t region_row, int32_t index);
// The region pane of the single-list pages opened.
int32_t EffectRegs_OpenRegionPane();
// "read Effect@Effect@Attribute@List@<region>".
void EffectRegs_ReadList(int32_t row);

// The register detail panel: the header (number index + 1 and the name of row index modulo 100)
// and the region marks of the regions holding the register. Drawn at a tick while the
// detail-redraw flag is set (EffectRegs_DrawDetailOnTick), which it clears.
int32_t EffectRegs_DrawDetailHeader(int32_t index, const EffectRegisterRow* rows);
// The panel's ground and its title "<number>:  <name>".
void EffectRegs_DrawPanelHeader(int32_t number, const char* name);
int32_t EffectRegs_DrawDetail(int32_t index);
int32_t EffectRegs_DrawDetailOnTick();

// The region marks of the panel: which regions are drawn grey and where line 3 starts.
struct EffectDetailMarks {
  bool grey_unchosen;  // regions not chosen in the pane are drawn grey
  int32_t dev_x;       // "DEV" of line 3 (the other marks of the line follow it)
  bool status_banks;   // the Status page's line 1 of swmenu4
};
// Draws the marks of the regions in holders (any: some region holds the register).
void EffectRegs_DrawRegionMarks(int32_t index, const uint8_t holders[EFFECT_HOLDER_BYTES], bool any,
                                const EffectDetailMarks& marks);

// Whether a widget message's path argument (LMSG_BTNSEL a) is that item.
bool EffectRegs_IsPath(intptr_t path, const char* item);

// ---- Side column and tab row ------------------------------------------------------------------------

// The Effect menu's side column (the column remembers the last page of each entry here).
extern SideRecord EffectSide[];
constexpr uint32_t EFFECT_SIDE_NONE = 0, EFFECT_SIDE_MASTER_TIMELINE = 1, EFFECT_SIDE_EFFECT_199 = 2,
                   EFFECT_SIDE_DME_WIPE_1XX = 3, EFFECT_SIDE_DME_WIPE_2XX = 4, EFFECT_SIDE_DME_WIPE_3XX = 5,
                   EFFECT_SIDE_DEV_PBUS = 6;
// The Effect 1-99 tab row (tab ids 1-7: Attribute, Lock, Copy/Merge, Move, Swap, Delete, Rename).
extern const TabRecord Effect199Tabs[];
