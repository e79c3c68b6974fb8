// The Initialize page: its list, buttons and knob, then the page code that marks units for a Reset
// or an All Clear and executes the marks, panels last.
#include "pages/setup_system/initialize.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/startup_commands.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "macros/menu_macro.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/start_up.h"

// Keeps one table row per unit and turns button presses into marks that are later sent as network
// commands. The Init function rebuilds the rows at each entry. After that the page procedure
// passes reported values, list touches, knob turns and button presses to the functions that change
// the table. A press marks the current list row plus the companions its unit brings along. Execute
// asks for confirmation, and the sending starts from the box's yes callback. The list, the knob
// and the two mark buttons each show part of the same state, so a change has to be passed on to
// the ones concerned.
InitializeTable Initialize = {{}, 0, 0};

const ListRecord InitializeLists[] = {
    {1, 5, 11, 100, 76, {"Device", "Start Up Mode", "Setup", "Initial Status", "Initialize"}, {100, 120, 120, 120, 90},
     {1, 1, 2, LIST_SEPARATOR_NONE, 0}, 0, 1, 0, 76, 339, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord InitializeButtons[] = {
    EngSetup_Button(33, "Reset", "Initialize", BT_SELECT, 112, 360,
                    "LOCAL@Engineering Setup@System@Initialize@Initialize#Reset"),
    EngSetup_Button(34, "All Clear", "Initialize", BT_SELECT, 210, 360,
                    "LOCAL@Engineering Setup@System@Initialize@Initialize#All Clear"),
    EngSetup_Button(54, "Execute", nullptr, BT_MOMENTARY, 602, 448, "LOCAL@Engineering Setup@System@Initialize@Execute#*"),
    {},
};
// A page knob: its turns reach the page code, which moves the row.
const KnobRecord InitializeKnobs[] = {
    {1, "Device", 16, 1, INITIALIZE_ROWS, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair InitializePair = {SystemInitializePage_Proc, SystemInitializePage_Init};

namespace {

constexpr const char* kMarkItem = "LOCAL@Engineering Setup@System@Initialize@Initialize";
constexpr const char* kExecuteItem = "LOCAL@Engineering Setup@System@Initialize@Execute";
constexpr const char* kReset = "Reset";
constexpr const char* kAllClear = "All Clear";
constexpr const char* kAllClearText = "This operation will cause all data to be\ninitialized.\n\nContinue?";
constexpr const char* kRebootText = "This operation will cause the system to\nreboot.\n\nContinue?";
constexpr int32_t kAlertIcon = 1;
constexpr int32_t kKnob = 1;
// Column 0 holds the unit name and the reported values start at column 1, which puts the mark in
// column 4, the last of the five columns.
constexpr int32_t kMarkColumn = 4;
constexpr int32_t kEditButtons[] = {33, 34, 54};
constexpr uint8_t kNormal = 0, kMarked = 3;
// The wait between the other units' commands and the panels': passes of 9 ms.
constexpr int32_t kSettlePasses = build::FourMe ? 10 : 100;
constexpr uint32_t kSettlePassMs = 9;
// A switcher and the DME of this model type that belongs to it are initialised together.
constexpr int32_t kBuiltInDmeModel = 64;
// swmenu4: the DME of this model type shares SWR1's mark.
constexpr int32_t kMirroredDmeModel = 128;

// A null on either side counts as different, so message arguments can be compared without a check
// beforehand. Begins has no such guard and needs two real strings.
bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
bool Begins(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }
const char* Text(intptr_t p) { return reinterpret_cast<const char*>(p); }

// Gives the first row with that exact name, or -1 when the name is null or not in the table.
int32_t RowNamed(const char* name) {
  for (int32_t i = 0; i < Initialize.count; ++i)
    if (Same(Initialize.rows[i].name, name)) return i;
  return -1;
}

// Writes into the row's own mark buffer, which Init handed to the list, and sets the cell's
// attribute along with it. It does not redraw, so the caller follows up with List_Refresh(1). The
// row must be within the table because it is not checked here.
void SetMark(int32_t row, uint8_t attribute, const char* value) {
  SafeStrCopy(Initialize.rows[row].mark, value ? value : "", INITIALIZE_VALUE_SIZE);
  List_SetCellAttr(1, kMarkColumn, row, attribute);
}

// Builds the same path and value that the two mark buttons carry, for example the Initialize item
// followed by "#Reset". This is how the buttons follow the state of a row.
void PostMark(const char* value) {
  char line[NET_LINE_SIZE];
  std::snprintf(line, sizeof line, "%s#%s", kMarkItem, value);
  Local_Post(line);
}

bool AnyMark(const char* value) {
  for (int32_t row = 0; row < Initialize.count; ++row)
    if (Same(Initialize.rows[row].mark, value)) return true;
  return false;
}

// Sends the marks of the panel rows or of the others and empties them; after a panel's All
// Clear the menu macros of this application go too.
void SendMarks(bool panels) {
  for (int32_t row = 0; row < Initialize.count; ++row) {
    InitializeRow& r = Initialize.rows[row];
    // Skips the rows of the other group, so a call with false and a call with true together visit
    // each row once.
    if (Begins(r.name, "PNL") != panels) continue;
    const bool all_clear = Same(r.mark, kAllClear);
    if (all_clear || Same(r.mark, kReset))
      Net_SendCommandF("put Engineering Setup@System@Initialize@Initialize#%s,%s", r.mark, r.name);
    if (panels && all_clear) MenuMacro_ClearAll();
    // The mark is emptied after the command because the command text is read from the same buffer.
    // Rows without a mark send nothing and are simply reset to the normal attribute.
    SetMark(row, kNormal, "");
    List_Refresh(1);
  }
}

int32_t OnExecuteYes(intptr_t) { return SystemInitializePage_Execute(); }

}  // namespace

// Gives -1 for a column outside the value array and -2 for a unit without a row. The column counts
// from 0 here, and the list shows it one further right, behind the name. A null value is stored as
// empty text.
int32_t SystemInitializePage_OnValue(int32_t column, const char* unit, const char* value) {
  if (column < 0 || column >= START_UP_COLUMNS) return -1;
  const int32_t row = RowNamed(unit);
  if (row < 0) return -2;
  SafeStrCopy(Initialize.rows[row].value[column], value ? value : "", INITIALIZE_VALUE_SIZE);
  List_SetCell(1, column + 1, row, Initialize.rows[row].value[column]);
  List_Refresh(1);
  return 0;
}

// A row outside the table leaves the selection alone, but the knob is still written, which puts it
// back on the current row. The knob counts from 1, so row 0 shows as 1.
int32_t SystemInitializePage_SelectRow(int32_t row) {
  if (row >= 0 && row < Initialize.count) Initialize.current = row;
  NB_SetVar(kKnob, Initialize.current + 1);
  // The row's mark lights its button; an empty mark lights neither. A touch below the last row
  // has no mark to show and posts nothing.
  if (row >= 0 && row < Initialize.count) PostMark(Initialize.rows[row].mark);
  return 0;
}

int32_t SystemInitializePage_OnKnob(int32_t value) {
  if (value < 1 || value > Initialize.count) return -1;
  // The buttons keep showing the mark of the row selected before.
  Initialize.current = value - 1;
  List_SetCurrentRow(1, Initialize.current);
  return 0;
}

// Applies where the switcher has four DME channels. The chosen row itself is left out because
// Choose has already marked it.
int32_t SystemInitializePage_SpreadToSwitchers(int32_t row, uint8_t attribute, const char* value) {
  if (row < 0 || row >= Initialize.count || !Swr_HasFourDmeChannels() || !Begins(Initialize.rows[row].name, "SWR"))
    return -1;
  for (int32_t r = 0; r < Initialize.count; ++r)
    if (r != row && Begins(Initialize.rows[r].name, "SWR")) SetMark(r, attribute, value);
  return 0;
}

int32_t SystemInitializePage_BuiltInPartner(int32_t row) {
  if (row < 0 || row >= Initialize.count) return -1;
  // The third name repeats whichever of the two units is the DME, so the model check is the same
  // from both sides. For a row named SWR2 the model of DME3 is checked: if it is 64 the result is
  // the row of DME3, otherwise -1.
  struct Pair {
    const char* unit;
    const char* partner;
    const char* dme;
  };
  static constexpr Pair kPairs[] = {
      {"SWR1", "DME1", "DME1"}, {"SWR2", "DME3", "DME3"}, {"DME1", "SWR1", "DME1"}, {"DME3", "SWR2", "DME3"}};
  for (const Pair& p : kPairs)
    if (Same(Initialize.rows[row].name, p.unit))
      return DmeModel_ByName(p.dme) == kBuiltInDmeModel ? RowNamed(p.partner) : -1;
  return -1;
}

// Reads the mark from the given row, so that row must be marked before the call. From SWR1 the
// mark goes to the panels, and to DME1 if its model is 128. From such a DME1 it goes to SWR1 and
// the panels. Other rows give -1 and change nothing.
int32_t SystemInitializePage_MirrorSwrDme(int32_t row, uint8_t attribute) {
  if (row < 0 || row >= Initialize.count) return -1;
  const char* name = Initialize.rows[row].name;
  const bool mirrored_dme = DmeModel_ByName("DME1") == kMirroredDmeModel;
  const bool from_swr = Same(name, "SWR1");
  if (!from_swr && !(Same(name, "DME1") && mirrored_dme)) return -1;
  char mark[INITIALIZE_VALUE_SIZE];
  SafeStrCopy(mark, Initialize.rows[row].mark, sizeof mark);
  for (int32_t r = 0; r < Initialize.count; ++r) {
    if (r == row) continue;
    const char* other = Initialize.rows[r].name;
    const bool partner = from_swr ? Same(other, "DME1") && mirrored_dme : Same(other, "SWR1");
    if (partner || std::strstr(other, "PNL")) SetMark(r, attribute, mark);
  }
  return 0;
}

// Works as a toggle per value. On a row marked "Reset", pressing Reset empties the mark, while
// pressing All Clear replaces it with "All Clear". The companions get the new state of the chosen
// row, whatever they held before.
int32_t SystemInitializePage_Choose(const char* value) {
  const int32_t row = List_GetCurrentRow(1);
  if (row < 0 || row >= Initialize.count || !value) return -1;
  // The same button again takes the mark away.
  const bool marking = !Same(Initialize.rows[row].mark, value);
  const uint8_t attribute = marking ? kMarked : kNormal;
  const char* mark = marking ? value : "";
  char posted[INITIALIZE_VALUE_SIZE];
  SafeStrCopy(posted, marking ? value : "null", sizeof posted);
  SetMark(row, attribute, mark);
  SystemInitializePage_SpreadToSwitchers(row, attribute, mark);
  // The partner is looked up for the chosen row and not for the switchers that the mark was just
  // spread to.
  const int32_t partner = SystemInitializePage_BuiltInPartner(row);
  if (partner >= 0) SetMark(partner, attribute, mark);
  if (build::FourMe) SystemInitializePage_MirrorSwrDme(row, attribute);
  List_Refresh(1);
  PostMark(posted);
  return 0;
}

// All Clear decides the wording as soon as one row has it, even if other rows are marked for a
// Reset. With no marks at all it returns 1 and opens no box.
int32_t SystemInitializePage_AskExecute() {
  const char* text = AnyMark(kAllClear) ? kAllClearText : (AnyMark(kReset) ? kRebootText : nullptr);
  if (!text) return 1;
  Page_Redraw();
  return Box_Open(BOX_QUESTION, "Initialize", kAlertIcon, BoxArg(text), BoxArg(OnExecuteYes), 0);
}

int32_t SystemInitializePage_Execute() {
  // The start-up sequence runs again while the units restart.
  InitPopup_Open(0);
  SendMarks(false);
  // Lets the commands of the other units go out before the panels are told to restart: 100 passes
  // of 9 ms make about 900 ms, and the 10 passes of swmenu4 about 90 ms.
  EngSetup_Drain(kSettlePasses, kSettlePassMs);
  SendMarks(true);
  // The marks are empty by now, so neither button may stay lit.
  PostMark("null");
  return 0;
}

// Entering and leaving must stay paired, since "remove" takes back the items that "add" asked for.
int32_t SystemInitializePage_Init(int32_t on) {
  if (!on) {
    StartUp_SendItems("remove");
    return 1;
  }
  StartUp_SendItems("add");
  const char* names[INITIALIZE_ROWS];
  Initialize.count = StartUp_UnitRows(names, INITIALIZE_ROWS, "Initialize");
  for (int32_t row = 0; row < Initialize.count; ++row) {
    InitializeRow& r = Initialize.rows[row];
    // Clearing the whole row drops marks left from an earlier visit as well as old values, so
    // nothing marked before can be executed after returning to the page.
    r = InitializeRow{};
    SafeStrCopy(r.name, names[row], sizeof r.name);
    List_SetCell(1, 0, row, r.name);
    for (int32_t c = 0; c < START_UP_COLUMNS; ++c) List_SetCell(1, c + 1, row, r.value[c]);
    List_SetCell(1, kMarkColumn, row, r.mark);
  }
  // Without rows the range is 1..0 and the page takes no value of the knob.
  NB_SetRange(kKnob, 1, Initialize.count);
  // The current row outlives the page, and the table may have become shorter since. An index past
  // the end falls back to row 0.
  if (Initialize.current < 0 || Initialize.current >= Initialize.count) Initialize.current = 0;
  NB_SetVar(kKnob, Initialize.current + 1);
  List_SetCurrentRow(1, Initialize.current);
  // With the page locked, the marking buttons and Execute are inhibited, while the list and the
  // knob can still select rows.
  if (EngSetup_PageLocked())
    for (int32_t id : kEditButtons) BT_SetInhibit(id, 1);
  return 0;
}

int32_t SystemInitializePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* unit = nullptr;
      // A negative column means the item is not a start-up value, and the unit pointer is then
      // left unused.
      const int32_t column = StartUp_ItemColumn(Text(a), &unit);
      if (column >= 0) SystemInitializePage_OnValue(column, unit, Text(b));
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1) SystemInitializePage_SelectRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == kKnob) SystemInitializePage_OnKnob(static_cast<int32_t>(b));
      break;
    case LMSG_BTNSEL:
      if (Same(Text(a), kMarkItem)) SystemInitializePage_Choose(Text(b));
      else if (Same(Text(a), kExecuteItem)) SystemInitializePage_AskExecute();
      break;
    default: break;
  }
  return 0;
}
