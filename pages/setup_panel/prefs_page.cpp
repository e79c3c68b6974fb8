// What the three Prefs/Utility pages do alike: the entry, the button rows and their labels, the
// choice lists with their knobs, Action Set and Clear, the action buttons, the menu-shortcut round
// trip through the dispatcher's Panel Select row, Reg Name Display, and on the two assignment pages
// the Name column, the Name keyboard and the bank steps.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/reglist.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "pages/setup_panel/prefs.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

namespace {

using sw::Equals;

// Runs the three Prefs/Utility pages from one set of functions, with a PrefsPage record holding
// what differs between them. PnlPrefs_Proc sorts messages into item values, list touches, button
// presses and knob turns. Assigning, clearing or naming a button just sends a network command; its
// row changes when the value comes back through OnValue to OnAssignment or OnLabel. PnlPrefs_Enter
// subscribes to those items and PnlPrefs_Leave must undo it with the same page record. The pages
// share the GPI choice in PrefsFamily, the register name tables, Reg Name Display and g_shown.
constexpr const char* kOutputSource = "Engineering Setup@Switcher@Output@Source";
constexpr const char* kOutputAssign = "Engineering Setup@Switcher@Output@Assign";
constexpr const char* kMacroList = "Macro@Register@List";
constexpr const char* kShotboxList = "Shotbox@Register@Store/Recall@List";
constexpr const char* kPanelKnob = "Panel@Common@Knob1";
constexpr const char* kPanelSelect = "Engineering Setup@Panel@Prefs/Utility@Panel Select";
// Indexed by knob id minus one, so ids 1 to 4 are the ones Knob() can take.
constexpr const char* kKnobItems[] = {"Panel@Common@Knob0", "Panel@Common@Knob1", "Panel@Common@Knob2",
                                      "Panel@Common@Knob3"};
constexpr const char* kNoAssignName = "NO ASGN";

// Control 49 is the Name button just on pages with names. On the Prefs/Utility page the same
// number is a jump button, so uses of kName stay behind HasNames.
constexpr int32_t kActionSet = 37, kName = 49;
constexpr int32_t kBankKnob = 1, kButtonKnob = 2, kChoiceKnob = 3, kGpiKnob = 4;
// Number of comma fields a register list value must have before OnRegisterList reads it.
constexpr int32_t kMacroFields = 4, kShotboxFields = 43;
constexpr int32_t kSwrGpis = 8, kPanelGpis = 8, kDcuGpis = 50;
// Three adjoining code ranges, each base plus a zero-based GPI index: 1024 to 1031, 1032 to 1039
// and 1040 to 1089. A larger count in one of the first two would run into the next range.
constexpr uint32_t kSwrGpiCode = 1024, kPanelGpiCode = 1032, kDcuGpiCode = 1040;

// The page of the family on screen (the Name keyboard answers it), null when none is.
PrefsPage* g_shown = nullptr;

// A name length of zero marks the page without names; this one test decides columns, knobs, the
// Name button and the label subscriptions.
bool HasNames(const PrefsPage& p) { return p.name_length > 0; }
// The Name column takes column 1 where it exists and pushes the action label to column 2.
int32_t LabelColumn(const PrefsPage& p) { return HasNames(p) ? 2 : 1; }
bool Locked() { return EngSetup_PageLocked() != 0; }

// ---- Knobs ----------------------------------------------------------------------------------------

enum KnobSet { KNOBS_BASE, KNOBS_COMMAND, KNOBS_GPI, KNOBS_MACRO, KNOBS_SHOTBOX };

// The maximum is held at 1 or more, so an empty choice list still gives the valid range 1 to 1.
KnobRecord Knob(int32_t id, const char* label, int32_t maximum) {
  return {id, label, 16, 1, static_cast<double>(maximum < 1 ? 1 : maximum), kKnobItems[id - 1], 1};
}

// Splits the zero-based current button into one-based knob positions: with 24 buttons per bank,
// button 30 shows as bank 2, button 7.
void ShowButtonOnKnobs(const PrefsPage& p) {
  if (HasNames(p)) {
    NB_SetVar(kBankKnob, p.current / p.per_bank + 1);
    NB_SetVar(kButtonKnob, p.current % p.per_bank + 1);
  } else {
    NB_SetVar(kBankKnob, p.current + 1);
  }
}

// The base knobs at the current button, and the knobs of the choice list.
void ShowKnobs(PrefsPage& p, KnobSet set) {
  // Rebuilds the whole knob set, so callers that want a position on the choice or GPI knob set it
  // afterwards. p.choice_rows and PrefsFamily.gpi_count must be up to date before the call, as the
  // ranges are taken from them.
  int32_t n = 0;
  if (HasNames(p)) {
    p.knobs[n++] = Knob(kBankKnob, "Bank", p.banks);
    // Button No reaches the bank's own N buttons also for a count without a table of its own: the
    // 24-button range would choose buttons of the next bank, or past the last one.
    p.knobs[n++] = Knob(kButtonKnob, "Button No", p.per_bank);
  } else {
    // Without names a single knob covers the page, and its range is one bank.
    p.knobs[n++] = Knob(kBankKnob, "No", p.per_bank);
  }
  switch (set) {
    case KNOBS_COMMAND: p.knobs[n++] = Knob(kChoiceKnob, "Command", p.choice_rows); break;
    case KNOBS_GPI:
      p.knobs[n++] = Knob(kChoiceKnob, "Command", p.choice_rows);
      p.knobs[n++] = Knob(kGpiKnob, "GPI No", PrefsFamily.gpi_count);
      break;
    case KNOBS_MACRO: p.knobs[n++] = Knob(kChoiceKnob, "Macro", PREFS_MACROS); break;
    case KNOBS_SHOTBOX: p.knobs[n++] = Knob(kChoiceKnob, "Shotbox", PREFS_SHOTBOXES); break;
    case KNOBS_BASE: break;
  }
  // A record with id 0 closes the set, as in the pages' own knob tables.
  p.knobs[n] = KnobRecord{0, nullptr, 0, 0, 0, nullptr, 0};
  NB_Create(p.knobs, nullptr);
  ShowButtonOnKnobs(p);
}

// ---- Button rows --------------------------------------------------------------------------------

void PostAction(const PrefsPage& p, const char* value) { Local_PostF("LOCAL@%s@Action#%s", p.base, value); }
// Keeps the toggle button in step with RegNameDisplayOn, on entry as well as after a press.
void PostRegNameDisplay(const PrefsPage& p) {
  Local_PostF("LOCAL@%s@Reg Name Display#%s", p.base, RegNameDisplayOn ? "true" : "false");
}

// Copies one row record into list 1 without refreshing it, so a caller can change several rows and
// refresh once.
void ShowRow(const PrefsPage& p, int32_t i) {
  const PrefsButtonRow& row = p.rows[i];
  List_SetCell(1, LabelColumn(p), i, row.label);
  List_SetCellAttr(1, LabelColumn(p), i, row.attr);
  if (HasNames(p)) List_SetCell(1, 1, i, row.name);
}

void SetName(PrefsButtonRow& row, const char* name) { SafeStrCopy(row.name, name, sizeof row.name); }

void ResetRows(PrefsPage& p) {
  // A page has PREFS_MAX_BUTTONS at most, in banks of one or more.
  const int32_t per_bank = p.per_bank;
  // Guards the division and remainder by per_bank below.
  if (per_bank < 1 || per_bank > PREFS_MAX_BUTTONS) return;
  const int32_t count = PnlPrefs_ButtonCount(p);
  for (int32_t i = 0; i < count && i < PREFS_MAX_BUTTONS; ++i) {
    PrefsButtonRow& row = p.rows[i];
    row = PrefsButtonRow{};
    // With 24 buttons per bank, index 30 becomes "2-7"; a page without names counts straight on,
    // so index 0 becomes "1".
    if (HasNames(p)) std::snprintf(row.number, sizeof row.number, "%d-%d", i / per_bank + 1, i % per_bank + 1);
    else std::snprintf(row.number, sizeof row.number, "%d", i + 1);
    List_SetCell(1, 0, i, row.number);
    ShowRow(p, i);
  }
  List_Refresh(1);
}

void CopyRegisterNames() {
  for (int32_t m = 0; m < PREFS_MACROS; ++m) {
    // A register without a name gets an empty string, so the choice tables can be read later
    // without a null test.
    const char* name = RegList_MacroName(0, m);
    SafeStrCopy(PrefsMacroChoices[m].name, name ? name : "", PREFS_NAME_SIZE);
  }
  for (int32_t s = 0; s < PREFS_SHOTBOXES; ++s) {
    const char* name = RegList_ShotboxName(0, s);
    SafeStrCopy(PrefsShotboxChoices[s].name, name ? name : "", PREFS_NAME_SIZE);
  }
}

// Name released for a menu shortcut or a utility command, greyed for the other kinds.
void NameCheck(const PrefsPage& p) {
  // On a locked page PnlPrefs_Enter has inhibited Name, and returning here keeps a change of
  // button from releasing it again.
  if (!HasNames(p) || Locked()) return;
  const int32_t kind = p.rows[p.current].kind;
  BT_SetInhibit(kName, kind == PREFS_ACTION_SHORTCUT || kind == PREFS_ACTION_COMMAND ? 0 : 1);
}

// Moves the record and the list mark together. The knobs and the Name button are left to the
// caller, since a caller that is itself a knob has its own position already.
void SetCurrent(PrefsPage& p, int32_t i) {
  p.current = i;
  List_SetCurrentRow(1, i);
}

// ---- Choice lists -------------------------------------------------------------------------------

void ClearChoices(PrefsPage& p) {
  List_Clear(2);
  List_SetColumnTitle(2, 1, "");
  // With no rows OnChoice turns down any row number, so a late knob or list message cannot pick
  // from the emptied list.
  p.choice_rows = 0;
  ShowKnobs(p, KNOBS_BASE);
  List_Refresh(2);
}

// Numbers the shown commands without gaps and stores that number in the table row, 0 for a row
// left out. If table rows 0 and 2 are shown and row 1 is not, row 2 gets number 2 and stands at
// list row 1. CommandAtListRow uses the number to find the way back.
void BuildCommandList(PrefsPage& p) {
  List_Clear(2);
  int32_t k = 0;
  for (int32_t r = 0; r < PREFS_COMMANDS; ++r) {
    UtilityCommandRow& row = UtilityCommandTable[r];
    row.list_number = 0;
    if (r >= p.command_rows || !row.shown) continue;
    row.list_number = static_cast<uint32_t>(++k);
    List_SetCell(2, 0, k - 1, NumString(k));
    List_SetCell(2, 1, k - 1, row.text);
    // By the row's code, not by its list position: swmenu4 takes outputs out of the list.
    const int32_t o = static_cast<int32_t>(row.code) - static_cast<int32_t>(PREFS_FIRST_OUTPUT_CODE);
    // In 3D mode the fixed outputs are marked in the list, and PnlPrefs_UpdateActionSetInhibit
    // applies the same test to Action Set.
    if (PnlPrefs_3dMode() && PnlPrefs_Is3dFixedOutput(o)) List_SetRowAttr(2, k - 1, 1);
  }
  // Set before ShowKnobs, which takes the Command knob's maximum from it.
  p.choice_rows = k;
  List_SetColumnTitle(2, 1, "Utility Command");
  // The fresh list starts at its first row with the GPI knob gone, so a GPI set chosen earlier
  // must not stay in force for ActionSet.
  PrefsFamily.gpi_mode = PREFS_GPI_OFF;
  ShowKnobs(p, KNOBS_COMMAND);
  List_SetCurrentRow(2, 0);
  NB_SetVar(kChoiceKnob, 1);
  List_Refresh(2);
}

// Fills list 2 with all registers of one kind, one row per register, so list row r always stands
// for register r + 1. ActionSet relies on this when it sends the row number plus one.
void BuildRegisterList(PrefsPage& p, int32_t kind) {
  const bool macro = kind == PREFS_ACTION_MACRO;
  RegisterChoiceRow* choices = macro ? PrefsMacroChoices : PrefsShotboxChoices;
  const int32_t count = macro ? PREFS_MACROS : PREFS_SHOTBOXES;
  List_Clear(2);
  for (int32_t r = 0; r < count; ++r) {
    PnlPrefs_ActionLabel(choices[r].label, sizeof choices[r].label, r + 1, kind);
    List_SetCell(2, 0, r, choices[r].number);
    List_SetCell(2, 1, r, choices[r].label);
  }
  p.choice_rows = count;
  List_SetColumnTitle(2, 1, macro ? "Macro Recall" : "Shotbox Recall");
  ShowKnobs(p, macro ? KNOBS_MACRO : KNOBS_SHOTBOX);
  List_SetCurrentRow(2, 0);
  NB_SetVar(kChoiceKnob, 1);
  List_Refresh(2);
}

// The Utility Command table row shown at list row r, null when none.
const UtilityCommandRow* CommandAtListRow(int32_t r) {
  // Without this test row -1 would look for list number 0, which is the mark of the commands not
  // shown, and return one of them.
  if (r < 0) return nullptr;
  for (const UtilityCommandRow& row : UtilityCommandTable)
    if (row.list_number == static_cast<uint32_t>(r) + 1) return &row;
  return nullptr;
}

// Takes a choice from the knob or from a touch on list 2. For utility commands it also switches
// the GPI knob on or off to suit the chosen text.
void OnChoice(PrefsPage& p, int32_t r, bool touched) {
  if (r < 0 || r >= p.choice_rows) return;
  if (p.action == PREFS_ACTION_COMMAND) {
    const char* text = List_GetCell(2, 1, r);
    // A question mark in the text marks a command that still needs a GPI number; its first letter
    // tells which of the three sets.
    if (text && std::strchr(text, '?')) {
      int32_t mode = PREFS_GPI_OFF, count = 0;
      switch (text[0]) {
        case 'S': mode = PREFS_GPI_SWR, count = kSwrGpis; break;
        case 'P': mode = PREFS_GPI_PANEL, count = kPanelGpis; break;
        case 'D': mode = PREFS_GPI_DCU, count = kDcuGpis; break;
        default: return;
      }
      const bool was_off = PrefsFamily.gpi_mode == PREFS_GPI_OFF;
      PrefsFamily.gpi_mode = mode;
      PrefsFamily.gpi_count = count;
      // Going from one GPI command to another keeps the knobs and changes just the range. The set
      // is built anew when the GPI knob was not there, and the Command knob then needs its
      // position back.
      if (was_off) {
        ShowKnobs(p, KNOBS_GPI);
        NB_SetVar(kChoiceKnob, r + 1);
      }
      NB_SetRange(kGpiKnob, 1, count);
      NB_SetVar(kGpiKnob, 1);
      // The index is zero-based and the knob one-based, so both go back to the first GPI of the
      // newly chosen set.
      PrefsFamily.gpi_index = 0;
    } else if (PrefsFamily.gpi_mode != PREFS_GPI_OFF) {
      ShowKnobs(p, KNOBS_COMMAND);
      NB_SetVar(kChoiceKnob, r + 1);
      PrefsFamily.gpi_mode = PREFS_GPI_OFF;
    }
  }
  List_SetCurrentRow(2, r);
  // A touch has to carry the knob along; a choice made with the knob has it in place already.
  if (touched) NB_SetVar(kChoiceKnob, r + 1);
  // Must follow List_SetCurrentRow, because the check reads the current row of list 2.
  if (p.action == PREFS_ACTION_COMMAND) PnlPrefs_UpdateActionSetInhibit();
}

// ---- Commands -------------------------------------------------------------------------------------

void ActionSet(const PrefsPage& p) {
  // Without a marked choice there is nothing to assign (no register 0, no hidden command).
  const int32_t s = List_GetFirstSelectedRow(2);
  if (s < 0) return;
  // The network counts items by stride, not by button index, so the number is converted before it
  // is sent.
  const int32_t item = PnlPrefs_ItemOf(p, p.current);
  if (p.action == PREFS_ACTION_COMMAND) {
    // With a GPI set chosen the code comes from the set's base and the knob, not from the table.
    // GPI No 3 of the DCU set is index 2, which gives 1040 + 2 = 1042 and sends "#2,1042".
    uint32_t code = 0;
    switch (PrefsFamily.gpi_mode) {
      case PREFS_GPI_SWR: code = kSwrGpiCode; break;
      case PREFS_GPI_PANEL: code = kPanelGpiCode; break;
      case PREFS_GPI_DCU: code = kDcuGpiCode; break;
      default: {
        const UtilityCommandRow* row = CommandAtListRow(s);
        if (!row) return;
        code = row->code;
        break;
      }
    }
    if (PrefsFamily.gpi_mode != PREFS_GPI_OFF) code += static_cast<uint32_t>(PrefsFamily.gpi_index);
    Net_SendCommandF("put %s@Set@%d#2,%u", p.base, item, code);
  } else if (p.action == PREFS_ACTION_MACRO || p.action == PREFS_ACTION_SHOTBOX) {
    // List rows start at 0 and registers at 1, so row 4 of the macro list assigns macro 5.
    if (s >= p.choice_rows) return;
    Net_SendCommandF("put %s@Set@%d#%d,%d", p.base, item, p.action, s + 1);
  }
}

// The place in the table plus one is the action kind, so the order must follow the PREFS_ACTION
// numbers and the texts must match what the action buttons send. Other text gives -1.
int32_t KindOfAction(const char* label) {
  static constexpr const char* kLabels[] = {"Menu Shortcut", "Utility Command", "Macro Recall", "Shotbox Recall"};
  for (int32_t k = 0; k < 4; ++k)
    if (Equals(label, kLabels[k])) return k + 1;
  return -1;
}

// Asks for a page to be picked elsewhere on the panel. The request carries the page's select kind
// plus one and the one-based bank, or bank 0 for select kind 0. With select kind 1, 24 buttons per
// bank and button 30 current it sends "#2,2".
void StartShortcut(PrefsPage& p) {
  ClearChoices(p);
  PostAction(p, "Menu Shortcut");
  p.action = PREFS_ACTION_SHORTCUT;
  p.shortcut_pending = 1;
  const int32_t bank = p.select_kind == 0 ? 0 : p.current / p.per_bank + 1;
  Net_SendCommandF("put %s@Short Cut#%d,%d", p.base, p.select_kind + 1, bank);
  Net_SendCommandF("add %s", kPanelSelect);
  // One shortcut choice runs at a time, so another page that still shows Menu Shortcut as its
  // action drops it.
  for (PrefsPage* other : {&PrefsUtilityPage, &UtilityModuleAssignPage, &KeyBusButtonAssignPage})
    if (other != &p && other->action == PREFS_ACTION_SHORTCUT) other->action = PREFS_ACTION_NONE;
}

void OnAction(PrefsPage& p, const char* value) {
  const int32_t kind = KindOfAction(value);
  if (kind < 0) return;
  // Pressing the active action again switches it off and empties the choice list.
  if (kind == p.action) {
    PostAction(p, "null");
    p.action = PREFS_ACTION_NONE;
    ClearChoices(p);
  } else if (kind == PREFS_ACTION_SHORTCUT) {
    // Returns early so that the request just sent is not withdrawn by the code at the end.
    StartShortcut(p);
    return;
  } else {
    if (kind == PREFS_ACTION_COMMAND) BuildCommandList(p);
    else BuildRegisterList(p, kind);
    PostAction(p, value);
    p.action = kind;
  }
  // Reached when the user turns Menu Shortcut off or takes another action while a shortcut is
  // pending; "0,0" withdraws the request.
  if (p.shortcut_pending) {
    Net_SendCommandF("put %s@Short Cut#0,0", p.base);
    p.shortcut_pending = 0;
    (&p == &PrefsUtilityPage ? UtilityModuleAssignPage : PrefsUtilityPage).shortcut_pending = 0;
  }
}

void OnRegNameDisplay(PrefsPage& p) {
  // Read before the list is rebuilt, since BuildRegisterList puts the mark back on the first row.
  const int32_t s = List_GetFirstSelectedRow(2);
  RegNameDisplayOn = RegNameDisplayOn ? 0 : 1;
  PostRegNameDisplay(p);
  if (p.action == PREFS_ACTION_MACRO || p.action == PREFS_ACTION_SHOTBOX) BuildRegisterList(p, p.action);
  List_SetCurrentRow(2, s);
  NB_SetVar(kChoiceKnob, s + 1);
  // Macro and shotbox labels depend on the new setting. Reading those assignments again sends them
  // through OnAssignment, which builds the labels afresh.
  const int32_t count = PnlPrefs_ButtonCount(p);
  for (int32_t i = 0; i < count; ++i)
    if (p.rows[i].kind == PREFS_ACTION_MACRO || p.rows[i].kind == PREFS_ACTION_SHOTBOX)
      Net_SendCommandF("read %s@Set@%d", p.base, PnlPrefs_ItemOf(p, i));
  Net_SendCommandF("put Info@Operation Setup Data@Reg Name Display#%d", RegNameDisplayOn);
}

// Answer of the keyboard opened by OnButton. It receives just the text as an integer word, so the
// page comes from g_shown; with no page shown, or one without names, the text is dropped.
int32_t OnNameTyped(intptr_t word) {
  const PrefsPage* p = g_shown;
  const char* text = reinterpret_cast<const char*>(word);
  if (!p || !text || !HasNames(*p)) return 0;
  char name[PREFS_NAME_SIZE];
  // Room for the page's name length and the closing zero. It must not exceed PREFS_NAME_SIZE, the
  // size of both buffers.
  const size_t size = static_cast<size_t>(p->name_length) + 1;
  SafeStrCopy(name, text, size);
  Name_SanitizeKeepPipe(name);
  // Skips leading blanks and control characters, so "  CAM 1" is sent as "CAM 1". The row itself
  // waits for the value to return.
  const char* start = name;
  while (*start != '\0' && static_cast<unsigned char>(*start) < '!') ++start;
  char kept[PREFS_NAME_SIZE];
  SafeStrCopy(kept, start, size);
  Net_SendCommandF("put %s@Label@%d#%s", p->base, PnlPrefs_ItemOf(*p, p->current), kept);
  return 0;
}

// True when path is the page's LOCAL item with that suffix.
bool IsLocalItem(const PrefsPage& p, const char* path, const char* suffix) {
  char item[NET_LINE_SIZE];
  std::snprintf(item, sizeof item, "LOCAL@%s%s", p.base, suffix);
  return Equals(path, item);
}

// The first four tests compare the full item path. The action test comes last because it looks for
// the word anywhere in the path.
void OnButton(PrefsPage& p, const char* path, const char* value) {
  if (IsLocalItem(p, path, "@Set")) {
    ActionSet(p);
  } else if (IsLocalItem(p, path, "@Clear")) {
    Net_SendCommandF("put %s@Set@%d#0,0", p.base, PnlPrefs_ItemOf(p, p.current));
  } else if (HasNames(p) && IsLocalItem(p, path, "@Name")) {
    Box_Open(BOX_KEYBOARD, "Name", BoxArg(p.rows[p.current].name), BoxArg(OnNameTyped), p.name_length, 0);
  } else if (IsLocalItem(p, path, "@Reg Name Display")) {
    OnRegNameDisplay(p);
  } else if (std::strstr(path, "Action")) {
    OnAction(p, value);
  }
}

// ---- Values ---------------------------------------------------------------------------------------

// Kind-2 buttons labelled with that source code follow its label.
void RelabelSource(PrefsPage& p, const char* code, const char* label) {
  // Commands that are not outputs keep an empty source code, so an empty code here would match and
  // relabel them all.
  if (code[0] == '\0') return;
  const int32_t count = PnlPrefs_ButtonCount(p);
  for (int32_t i = 0; i < count; ++i) {
    PrefsButtonRow& row = p.rows[i];
    if (row.kind != PREFS_ACTION_COMMAND || !Equals(row.source, code)) continue;
    // A source labelled "CAM 1" shows on the button as "CAM 1 ST".
    std::snprintf(row.label, sizeof row.label, "%s ST", label);
    ShowRow(p, i);
  }
  List_Refresh(1);
}

// Both kinds of output value are parsed down to a source code and a place in OutputSourceCache,
// whose label then goes to the buttons. A value the parser rejects, or one that names no source,
// changes nothing.
void OnOutputValue(PrefsPage& p, bool assign, const char* value) {
  uint32_t reentry = 0;
  int32_t source = -1;
  char code[PREFS_CODE_SIZE] = "";
  const int32_t done = assign ? PnlPrefs_ParseOutputAssign(value, &reentry, &source, code, sizeof code)
                              : PnlPrefs_ParseOutputSource(value, &reentry, &source, code, sizeof code);
  if (done != 0 || source < 0) return;
  RelabelSource(p, code, OutputSourceCache[reentry].entry[source].label);
}

// The label of a utility command code: false when the page knows no such code.
bool CommandLabel(const PrefsPage& p, uint32_t code, PrefsButtonRow& row) {
  // Fails before anything in row is written, so the caller can drop an unknown code and leave the
  // old label alone.
  const int32_t n = PnlPrefs_NameRowOf(code, UtilityCommandNameTable);
  if (n < 0 || n >= p.name_rows) return false;
  const int32_t o = static_cast<int32_t>(code) - static_cast<int32_t>(PREFS_FIRST_OUTPUT_CODE);
  if (o >= 0 && o < PREFS_OUTPUTS) {
    // Keeps the code of the source now on that output, which is how RelabelSource later finds this
    // button.
    SafeStrCopy(row.source, OutputAssignCache[o].code, sizeof row.source);
    if (PnlPrefs_Is3dFixedOutput(o)) row.attr = 1;
  } else {
    row.source[0] = '\0';
  }
  const char* text = UtilityCommandNameTable[n].text;
  // On this model type, outside the FourMe build, codes 3 and 4 borrow the texts of codes 1 and 2.
  if (!build::FourMe && SetupTargetModelType == 256 && (code == 3 || code == 4))
    text = UtilityCommandNameTable[PnlPrefs_NameRowOf(code - 2, UtilityCommandNameTable)].text;
  // A hidden label is still a known command: the text stays empty and the result is true.
  SafeStrCopy(row.label, PnlPrefs_IsLabelHidden(code) ? "" : text, sizeof row.label);
  return true;
}

// An assignment value "kind,argument" of item k.
void OnAssignment(PrefsPage& p, int32_t k, const char* value) {
  // Items in the gap between a bank's buttons and its stride belong to no button and are ignored.
  const int32_t i = PnlPrefs_ButtonOf(p, k);
  if (i < 0) return;
  char buffer[NET_LINE_SIZE];
  char* field[2] = {};
  if (!listener::SplitExactly(value, buffer, field, 2)) return;
  PrefsButtonRow& row = p.rows[i];
  // Cleared before the value is checked, so after a rejected value the button matches no later
  // source, label or register update.
  row.kind = PREFS_ACTION_NONE;
  row.reg = 0;
  int32_t kind = -1;
  if (!Num_Read(nullptr, field[0], PREFS_ACTION_NONE, PREFS_ACTION_SHOTBOX, &kind)) return;
  // Starts at 0, so the mark of a fixed output goes away when the button is given something else.
  uint8_t attr = 0;
  bool name_follows = false;
  switch (kind) {
    case PREFS_ACTION_NONE:
      row.label[0] = '\0';
      if (HasNames(p)) SetName(row, kNoAssignName);
      break;
    case PREFS_ACTION_SHORTCUT: {
      uint32_t id = 0;
      if (!Num_ReadHex(nullptr, field[1], 0, 0xFFFFFFFFLL, &id)) return;
      row.page_id = id;
      // The two high bytes give the page and the low byte an optional part after the point:
      // 0x73240001 becomes "Menu Page7324.1" and 0x73240000 becomes "Menu Page7324".
      if ((id & 0xFF) == 0) std::snprintf(row.label, sizeof row.label, "Menu Page%02X%02X", id >> 24, (id >> 16) & 0xFF);
      else std::snprintf(row.label, sizeof row.label, "Menu Page%02X%02X.%X", id >> 24, (id >> 16) & 0xFF, id & 0xFF);
      name_follows = true;
      break;
    }
    case PREFS_ACTION_COMMAND: {
      uint32_t code = 0;
      if (!Num_Read(nullptr, field[1], 1, 0xFFFFFFFFLL, &code)) return;
      // CommandLabel sets the attribute for fixed outputs but never resets it.
      row.attr = 0;
      if (!CommandLabel(p, code, row)) return;
      attr = row.attr;
      name_follows = true;
      break;
    }
    default: {  // a macro or shotbox register
      int32_t reg = 0;
      if (!Num_Read(nullptr, field[1], 1, kind == PREFS_ACTION_MACRO ? PREFS_MACROS : PREFS_SHOTBOXES, &reg)) return;
      // The register number is kept so that OnRegisterList can find the button when the register
      // is renamed.
      row.reg = reg;
      PnlPrefs_ActionLabel(row.label, sizeof row.label, reg, kind);
      if (HasNames(p))
        SetName(row, (kind == PREFS_ACTION_MACRO ? PrefsMacroChoices : PrefsShotboxChoices)[reg - 1].name);
      break;
    }
  }
  row.kind = kind;
  row.attr = attr;
  ShowRow(p, i);
  List_Refresh(1);
  if (HasNames(p)) {
    // Shortcuts and commands have a name of their own under the Label item. The answer arrives in
    // OnLabel, which accepts it because the row's kind is set by now.
    if (name_follows) Net_SendCommandF("read %s@Label@%d", p.base, k);
    if (i == p.current) NameCheck(p);
  }
}

void OnLabel(PrefsPage& p, int32_t k, const char* value) {
  const int32_t i = PnlPrefs_ButtonOf(p, k);
  if (i < 0) return;
  PrefsButtonRow& row = p.rows[i];
  // Macro and shotbox buttons take their name from the register, so a label value for them is
  // ignored.
  if (row.kind != PREFS_ACTION_SHORTCUT && row.kind != PREFS_ACTION_COMMAND) return;
  SetName(row, value);
  ShowRow(p, i);
  List_Refresh(1);
}

// A register list value brings a new register name. It is stored in the choice table first and
// then carried to the buttons that recall this register, and to list 2 if it shows the same kind.
void OnRegisterList(PrefsPage& p, bool macro, const char* value) {
  char buffer[NET_LINE_SIZE];
  SafeStrCopy(buffer, value, sizeof buffer);
  char* field[kShotboxFields] = {};
  const int32_t need = macro ? kMacroFields : kShotboxFields;
  if (Split_Commas(buffer, field, need) < need) return;
  int32_t reg = 0;
  if (!Num_Read(nullptr, field[0], 1, macro ? PREFS_MACROS : PREFS_SHOTBOXES, &reg)) return;
  RegisterChoiceRow& choice = (macro ? PrefsMacroChoices : PrefsShotboxChoices)[reg - 1];
  // The name is the third field of a macro value and the second of a shotbox value.
  SafeStrCopy(choice.name, macro ? field[2] : field[1], sizeof choice.name);
  const int32_t kind = macro ? PREFS_ACTION_MACRO : PREFS_ACTION_SHOTBOX;
  const int32_t count = PnlPrefs_ButtonCount(p);
  for (int32_t i = 0; i < count; ++i) {
    PrefsButtonRow& row = p.rows[i];
    if (row.kind != kind || row.reg != reg) continue;
    PnlPrefs_ActionLabel(row.label, sizeof row.label, reg, kind);
    if (HasNames(p)) SetName(row, choice.name);
    ShowRow(p, i);
  }
  List_Refresh(1);
  if (p.action == kind && RegNameDisplayOn) {
    // Rewrites the label buffer that BuildRegisterList gave to list 2, so a refresh is enough and
    // the user's mark stays where it is.
    PnlPrefs_ActionLabel(choice.label, sizeof choice.label, reg, kind);
    List_Refresh(2);
  }
}

// The panel's own knob steps through the buttons, over the bank ends.
void OnPanelKnob(PrefsPage& p, const char* value) {
  // Only the sign counts: any value moves one button, and zero counts as forward. With 24 buttons
  // per bank a step up from index 23 leads to index 24, the first button of bank 2. At both ends
  // of the page the button stays.
  int32_t d = 0;
  if (!Num_Read(nullptr, value, INT32_MIN, INT32_MAX, &d)) return;
  const int32_t count = PnlPrefs_ButtonCount(p);
  if (d < 0 && p.current > 0) SetCurrent(p, p.current - 1);
  else if (d >= 0 && p.current < count - 1) SetCurrent(p, p.current + 1);
  ShowButtonOnKnobs(p);
  NameCheck(p);
}

// The item number after prefix + "@Set@" (or "@Label@"), -1 when path is not one.
int32_t ItemAfter(const PrefsPage& p, const char* path, const char* suffix) {
  char head[NET_LINE_SIZE];
  std::snprintf(head, sizeof head, "%s%s", p.base, suffix);
  const char* rest = nullptr;
  if (!listener::HasPrefix(path, head, &rest)) return -1;
  int32_t k = -1;
  // The limit is a coarse one; PnlPrefs_ButtonOf decides whether the item belongs to a button.
  // Items start at 0, which leaves -1 free for failure.
  return Num_Read(nullptr, rest, 0, PREFS_MAX_BUTTONS, &k) ? k : -1;
}

// Sorts an incoming item by its path. The exact paths are tried first, then the numbered Label and
// Set items; anything else is ignored.
void OnValue(PrefsPage& p, const char* path, const char* value) {
  if (HasNames(p) && Equals(path, kPanelKnob)) {
    OnPanelKnob(p, value);
  } else if (Equals(path, kOutputAssign) || Equals(path, kOutputSource)) {
    OnOutputValue(p, Equals(path, kOutputAssign), value);
  } else if (Equals(path, kMacroList) || Equals(path, kShotboxList)) {
    OnRegisterList(p, Equals(path, kMacroList), value);
  } else if (HasNames(p) && ItemAfter(p, path, "@Label@") >= 0) {
    OnLabel(p, ItemAfter(p, path, "@Label@"), value);
  } else {
    const int32_t k = ItemAfter(p, path, "@Set@");
    if (k >= 0) OnAssignment(p, k, value);
  }
}

void OnKnob(PrefsPage& p, intptr_t id, intptr_t v, intptr_t flag) {
  // Knob values are one-based and button indexes zero-based, hence the minus one in each branch.
  const int32_t count = PnlPrefs_ButtonCount(p);
  if (id == kBankKnob && !HasNames(p)) {
    if (v >= 1 && v <= count) SetCurrent(p, static_cast<int32_t>(v) - 1);
  } else if (id == kBankKnob) {
    // Only the page's banks: a larger bank number would run past the rows.
    if (v < 1 || v > p.banks) return;
    // A new bank starts at its first button: bank 2 with 24 buttons per bank gives index 24, and
    // the Button No knob goes back to 1.
    SetCurrent(p, (static_cast<int32_t>(v) - 1) * p.per_bank);
    NB_SetVar(kButtonKnob, 1);
    NameCheck(p);
  } else if (id == kButtonKnob && HasNames(p)) {
    if (flag == 0 || v < 1 || v > p.per_bank) return;
    const int32_t bank = p.current / p.per_bank;
    // Stays in the current bank and replaces just the place inside it.
    SetCurrent(p, bank * p.per_bank + static_cast<int32_t>(v) - 1);
    NB_SetVar(kBankKnob, bank + 1);
    NameCheck(p);
  } else if (id == kChoiceKnob) {
    OnChoice(p, static_cast<int32_t>(v) - 1, false);
  } else if (id == kGpiKnob) {
    // Kept without sending anything; ActionSet adds the index to the base code later.
    if (v >= 1 && v - 1 < PrefsFamily.gpi_count) PrefsFamily.gpi_index = static_cast<int32_t>(v) - 1;
  }
}

void OnListSelect(PrefsPage& p, intptr_t list, intptr_t r) {
  if (list == 1) {
    if (r < 0 || r >= PnlPrefs_ButtonCount(p)) return;
    // The touch came from list 1, so the index is stored directly and just the knobs and the Name
    // button have to follow.
    p.current = static_cast<int32_t>(r);
    ShowButtonOnKnobs(p);
    NameCheck(p);
  } else if (list == 2) {
    OnChoice(p, static_cast<int32_t>(r), true);
  }
}

void Subscribe(const PrefsPage& p, const char* word) {
  Net_SendCommandF("%s %s", word, kOutputSource);
  Net_SendCommandF("%s %s", word, kOutputAssign);
  // Runs over the whole stride of each bank, gaps included, so the same loop with "remove" takes
  // back exactly what "add" asked for.
  const int32_t items = p.banks * p.stride;
  for (int32_t k = 0; k < items; ++k) {
    Net_SendCommandF("%s %s@Set@%d", word, p.base, k);
    if (HasNames(p)) Net_SendCommandF("%s %s@Label@%d", word, p.base, k);
  }
}

}  // namespace

int32_t PnlPrefs_ButtonCount(const PrefsPage& p) { return p.banks * p.per_bank; }
// Skips the unused items at the end of each bank: with 24 buttons per bank and a stride of 32,
// button 30 is item 1 * 32 + 6 = 38.
int32_t PnlPrefs_ItemOf(const PrefsPage& p, int32_t i) { return i / p.per_bank * p.stride + i % p.per_bank; }
int32_t PnlPrefs_ButtonOf(const PrefsPage& p, int32_t k) {
  if (k < 0) return -1;
  // Reverses PnlPrefs_ItemOf: with 24 buttons and a stride of 32, item 38 gives button 30, while
  // item 24 lies in the gap and gives -1.
  const int32_t bank = k / p.stride, button = k % p.stride;
  return bank < p.banks && button < p.per_bank ? bank * p.per_bank + button : -1;
}

int32_t PnlPrefs_UpdateActionSetInhibit() {
  // On a locked page the inhibit set on entry must stand, and outside 3D mode no output is fixed
  // in this way.
  if (Locked() || !PnlPrefs_3dMode()) return 0;
  // The output of the current row by its code, as the list marks it.
  const UtilityCommandRow* row = CommandAtListRow(List_GetCurrentRow(2));
  const int32_t o = row ? static_cast<int32_t>(row->code) - static_cast<int32_t>(PREFS_FIRST_OUTPUT_CODE) : -1;
  BT_SetInhibit(kActionSet, PnlPrefs_Is3dFixedOutput(o));
  return 0;
}

// Brings a page on screen, either afresh or on the way back from picking a shortcut page. The page
// record outlives the screen, so action and shortcut_pending still tell which of the two it is.
int32_t PnlPrefs_Enter(PrefsPage& p) {
  g_shown = &p;
  const bool locked = Locked();
  // A shortcut taken from another page comes back here: the kept button gets the page it named.
  // The kept page id is never cleared, so every entry while the shortcut is pending sends it again;
  // an index that names no button of the page would assign an item the page does not have.
  const PanelSelectEntry& kept = PanelSelectTarget[p.select_kind];
  const int32_t kept_button = PnlPrefs_ButtonOf(p, kept.index);
  if (p.shortcut_pending && kept.return_page != 0 && kept_button >= 0)
    Net_SendCommandF("put %s@Set@%d#1,0x%08X", p.base, kept.index, kept.return_page);
  Subscribe(p, "add");
  PostRegNameDisplay(p);
  ResetRows(p);
  CopyRegisterNames();
  // Coming back from a shortcut the user finds the same button current and Menu Shortcut still
  // lit; otherwise the page starts at its first button with no action.
  if (p.action == PREFS_ACTION_SHORTCUT) {
    p.current = kept_button >= 0 ? kept_button : 0;
  } else {
    p.current = 0;
    p.action = PREFS_ACTION_NONE;
  }
  Blit_SurfaceUpd(p.arrow_x, p.arrow_y, Graphics_Image(IMG_hidariya));
  List_SetCurrentRow(1, p.current);
  p.choice_rows = 0;
  ShowKnobs(p, KNOBS_BASE);
  PnlPrefs_InitUtilityCommands();
  if (p.action == PREFS_ACTION_SHORTCUT) {
    ClearChoices(p);
    PostAction(p, "Menu Shortcut");
  }
  if (locked) {
    // Locks the four actions, Action Set, Clear and Reg Name Display. The jumps 49 and 50 of the
    // Prefs/Utility page are left out, so its neighbours can still be opened.
    SwButtons_Inhibit({33, 34, 35, 36, 37, 38, 51});
    if (HasNames(p)) BT_SetInhibit(kName, 1);
  }
  return 0;
}

int32_t PnlPrefs_Leave(PrefsPage& p) {
  Subscribe(p, "remove");
  // Cleared just when it still points here, so that leaving late does not wipe out a page that has
  // entered meanwhile.
  if (g_shown == &p) g_shown = nullptr;
  return 1;
}

int32_t PnlPrefs_Proc(PrefsPage& p, uint32_t code, intptr_t a, intptr_t b, intptr_t c) {
  switch (code) {
    case MSG_ITEM:
      // An item message without a path is skipped, as OnValue compares the path at once.
      if (a) OnValue(p, sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL: OnListSelect(p, a, b); break;
    case LMSG_BTNSEL: OnButton(p, sw::Text(a), sw::Text(b)); break;
    case LMSG_KNOBVAR: OnKnob(p, a, b, c); break;
    default: break;
  }
  return 0;
}
