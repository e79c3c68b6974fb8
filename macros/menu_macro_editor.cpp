// The menu-macro editor page: it turns the editor on for the selected register and shows the
// working list and the pending event; it inserts, replaces and deletes events at the cursor, adds
// pauses, and stores the list into a register or leaves it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/app.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"

// ---- Descriptor tables ----------------------------------------------------------------------------

const ButtonRecord MenuMacroRegButtons[] = {
    MenuMacro_Key(33, "Auto\nInsert", BT_TOGGLE, 112, 360, "LOCAL@Menu Macro@Reg@Auto Insert#*"),
    MenuMacro_Key(34, "Pause\nSet", BT_MOMENTARY, 210, 360, "LOCAL@Menu Macro@Reg@Pause Set#*"),
    MenuMacro_Key(37, "All Event\nSelect", BT_TOGGLE, 504, 360, "LOCAL@Menu Macro@Reg@All Event Select#*"),
    MenuMacro_Key(49, "Insert\nBefore", BT_MOMENTARY, 112, 448, "LOCAL@Menu Macro@Reg@Before#*"),
    MenuMacro_Key(50, "Insert\nAfter", BT_MOMENTARY, 210, 448, "LOCAL@Menu Macro@Reg@After#*"),
    MenuMacro_Key(51, "Delete", BT_MOMENTARY, 308, 448, "LOCAL@Menu Macro@Reg@Delete#*"),
    MenuMacro_Key(52, "Modify", BT_MOMENTARY, 406, 448, "LOCAL@Menu Macro@Reg@Modify#*"),
    MenuMacro_Key(53, "Store", BT_JUMP_10KEY, 504, 448, "LOCAL@Menu Macro@Reg@Store#*"),
    MenuMacro_Key(54, "Exit", BT_MOMENTARY, 602, 448, "LOCAL@Menu Macro@Reg@Exit#*"),
    {-1},
};

// The three columns of list 1 are the cells FillWorkList sets: the command's number, its event's
// number and its text. List 2 takes one text per row from FillPendingList. The record with id 0
// ends the table.
const ListRecord MenuMacroRegLists[] = {
    {1, 3, 10, 100, 100, {"No", "Evt", "Command"}, {40, 35, 245}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 100, 341, 0},
    {2, 1, 10, 470, 100, {"Pending Event"}, {190}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 100, 341, 0},
    {0},
};

// Knobs 1 and 2 start with the range 1..1; FillWorkList sets their real ranges whenever it fills
// list 1. Knobs 4 and 5 are in seconds and reach the page as doubles through LMSG_KNOBFVAR.
const KnobRecord MenuMacroRegKnobs[] = {
    {1, "Command", 16, 1, 1, "Panel@Common@Knob0", 1},
    {2, "Text\nColumn", 16, 1, 1, "Panel@Common@Knob1", 1},
    {4, "Pause Set", 1, 0.0, 60.0, "Panel@Common@Knob3", 0.1},
    {5, "Interval", 1, 0.0, 60.0, "Panel@Common@Knob4", 0.1},
    {0},
};

const PageProcPair MenuMacroRegPagePair = {MenuMacroReg_Proc, MenuMacroReg_Create};

// ---- Working-list edits -------------------------------------------------------------------------------

namespace {

constexpr int32_t kLogCategory = 28;

// The same engine state serves the Exec page, so current_register and run_interval set here are
// what that page shows next.
MenuMacroEngineState& S = MenuMacroState;

// Register numbers count from 1 while the arrays count from 0, so each access below uses reg - 1
// and needs this check first.
bool ValidRegister(int32_t reg) { return reg >= 1 && reg <= MENU_MACRO_REGISTERS; }
bool PendingHasTexts() { return MenuMacroPending.texts && MenuMacroPending.count > 0; }

// The event the cursor names (at most cursor - 1 steps from the first, never past the last) and
// the commands of the events before it.
MenuMacroEvent* CursorEvent(int32_t* before) {
  // With events of 2, 3 and 1 commands, cursor 3 gives the third event and before = 5. Cursor 0 or
  // 1 gives the first event and 0, and cursor 9 stops at the third. An empty list gives a null
  // pointer and 0.
  MenuMacroEvent* at = S.work_list;
  int32_t commands = 0;
  for (int32_t step = 1; at && step < S.cursor && at->next; ++step) {
    commands += at->count;
    at = at->next;
  }
  if (before) *before = commands;
  return at;
}

// Sums the counts up to, but not including, `event`. The sum plus 1 is the number of the event's
// first command, which is how MenuMacro_DeleteEvent uses it. An event that is not in the list
// gives the count of the whole list.
int32_t CommandsBefore(const MenuMacroEvent* event) {
  int32_t commands = 0;
  for (const MenuMacroEvent* e = S.work_list; e && e != event; e = e->next) commands += e->count;
  return commands;
}

// The 1-based number of the working-list event holding command `command`, 0 for none.
int32_t EventOfCommand(int32_t command) {
  // With events of 2, 3 and 1 commands, command 4 passes the first event (sum 2) and stops at the
  // second (sum 5), so the result is 2. Command 7 runs off the end and gives 0.
  int32_t sum = 0, number = 1;
  for (const MenuMacroEvent* e = S.work_list; e; e = e->next, ++number) {
    sum += e->count;
    if (sum >= command) return number;
  }
  return 0;
}

}  // namespace

// Fills the working list with a copy of the register's events. The edits below change that copy,
// and the register keeps its own list until MenuMacro_StoreWorking replaces it.
int32_t MenuMacro_LoadWorking(int32_t reg) {
  MenuMacro_FreeEvents(&S.work_list);
  // After a failed copy the editor starts with an empty list, and the count below comes to 0.
  if (ValidRegister(reg) && MenuMacro_CopyList(MenuMacroRegisters[reg - 1].events, &S.work_list) != 0)
    S.work_list = nullptr;
  S.event_count = 0;
  for (const MenuMacroEvent* e = S.work_list; e; e = e->next) ++S.event_count;
  return 0;
}

// Puts a copy of the pending event in front of the cursor event. A refusal returns -1, clears
// S.added and leaves the list as it was.
int32_t MenuMacro_InsertBefore() {
  if (!MenuMacro_HasRoom() || !PendingHasTexts()) {
    S.added = 0;
    return -1;
  }
  // The list gets its own copy, so the pending event stays available for another insert and
  // freeing the list does not touch it.
  MenuMacroEvent* event = MenuMacro_CopyEvent(&MenuMacroPending);
  if (!event) {
    Log(9, kLogCategory, "MenuMacro_InsertBefore: no memory for the event");
    S.added = 0;
    return -1;
  }
  if (!S.work_list) {
    S.work_list = event;
    // FillWorkList sets the cursor to 0 for an empty list, so this makes it 1, the new event.
    ++S.cursor;
    S.current_command = 1;
  } else {
    int32_t before = 0;
    MenuMacroEvent* at = CursorEvent(&before);
    // The new event takes over at->prev before that link is overwritten below; the other order
    // would lose the way back to the earlier events.
    event->next = at;
    event->prev = at->prev;
    if (at->prev) at->prev->next = event;
    else S.work_list = event;
    at->prev = event;
    S.cursor = std::max(S.cursor, 1);  // the cursor now names the new event
    // The new event takes the old one's place, so its first command follows the `before` commands.
    // With events of 2 and 3 commands and cursor 2, before is 2 and command 3 becomes current; the
    // former second event moves behind the new one.
    S.current_command = before + 1;
  }
  ++S.event_count;
  S.modified = 1;
  return 0;
}

// Replaces the cursor event by a copy of the pending one. The number of events and the cursor stay
// the same; the number of commands may change.
int32_t MenuMacro_ModifyEvent() {
  // Without pending texts the cursor event would be replaced by an event of nothing: it is lost.
  if (!S.work_list || !PendingHasTexts()) return -1;
  // The copy is made before any link changes, so running out of memory leaves the list whole.
  MenuMacroEvent* event = MenuMacro_CopyEvent(&MenuMacroPending);
  if (!event) {
    Log(9, kLogCategory, "MenuMacro_ModifyEvent: no memory for the event");
    return -1;
  }
  int32_t before = 0;
  MenuMacroEvent* at = CursorEvent(&before);
  event->prev = at->prev;
  event->next = at->next;
  if (at->prev) at->prev->next = event;
  else S.work_list = event;
  if (at->next) at->next->prev = event;
  // MenuMacro_FreeEvents takes a list. With the links cleared it gets a list of one event and
  // cannot run on into the neighbours that stay.
  at->prev = at->next = nullptr;
  MenuMacro_FreeEvents(&at);
  S.current_command = before + 1;
  S.modified = 1;
  return 0;
}

// Unlinks and frees the cursor event, then moves the cursor and the current command to a
// neighbour. An empty list is left alone and also returns 0.
int32_t MenuMacro_DeleteEvent() {
  MenuMacroEvent* at = CursorEvent(nullptr);
  if (!at) return 0;
  // Both neighbours are noted first because they are needed for the cursor after the event itself
  // has been freed.
  MenuMacroEvent* prev = at->prev;
  MenuMacroEvent* next = at->next;
  if (prev) prev->next = next;
  else S.work_list = next;
  if (next) next->prev = prev;
  at->prev = at->next = nullptr;
  MenuMacro_FreeEvents(&at);
  --S.event_count;
  // No neighbour means the list is now empty, and cursor, event count and current command all go
  // to 0.
  if (!prev && !next) {
    S.cursor = 0;
    S.event_count = 0;
    S.current_command = 0;
  } else if (!prev) {
    // The second event has become the first, so the cursor can keep its number.
    S.current_command = 1;
  } else if (!next) {
    // The last event went, so the cursor steps back to the one before it. With events of 2, 3 and
    // 1 commands, deleting the third gives cursor 2 and current command 2 + 1 = 3.
    --S.cursor;
    S.current_command = CommandsBefore(prev) + 1;
  } else {
    // In the middle, the next event moves up into the cursor's number. With events of 2, 3 and 1
    // commands, deleting the second leaves cursor 2 on the former third event, whose command is
    // now number 3.
    S.current_command = CommandsBefore(next) + 1;
  }
  S.modified = 1;
  return 0;
}

// ---- Page code --------------------------------------------------------------------------------------

namespace {

// These ids, and the knob and key ids below, must match the first field of the records in the
// tables above.
constexpr int32_t kWorkList = 1, kPendingList = 2;
constexpr int32_t kCommandKnob = 1, kColumnKnob = 2, kPauseKnob = 4, kIntervalKnob = 5;
constexpr int32_t kAutoInsertKey = 33, kPauseKey = 34, kAllSelectKey = 37, kBeforeKey = 49, kAfterKey = 50,
                  kDeleteKey = 51, kModifyKey = 52, kStoreKey = 53, kExitKey = 54;
constexpr int32_t kListWindow = 256;  // rows of list 1 filled around the current command
constexpr int32_t kListHalfWindow = 128;
constexpr size_t kRowTextSize = 512;
constexpr intptr_t kQuestionIcon = 1, kErrorIcon = 2;
constexpr RgbColor kHeaderBand = 0x100E18, kWhite = 0xFFFFFF;
constexpr int32_t kHeaderFont = 3;

// Each item is the part of a key's path in MenuMacroRegButtons before the "#". MenuMacro_IsItem
// compares just that part, so the two spellings must stay the same.
constexpr const char kAutoInsertItem[] = "LOCAL@Menu Macro@Reg@Auto Insert";
constexpr const char kPauseItem[] = "LOCAL@Menu Macro@Reg@Pause Set";
constexpr const char kAllSelectItem[] = "LOCAL@Menu Macro@Reg@All Event Select";
constexpr const char kBeforeItem[] = "LOCAL@Menu Macro@Reg@Before";
constexpr const char kAfterItem[] = "LOCAL@Menu Macro@Reg@After";
constexpr const char kDeleteItem[] = "LOCAL@Menu Macro@Reg@Delete";
constexpr const char kModifyItem[] = "LOCAL@Menu Macro@Reg@Modify";
constexpr const char kStoreItem[] = "LOCAL@Menu Macro@Reg@Store";
constexpr const char kExitItem[] = "LOCAL@Menu Macro@Reg@Exit";
constexpr const char kExitQuestion[] =
    "This operation will cause the data not to be\n stored in the Register.\n\nContinue?";
constexpr const char kLockedMessage[] = "[Store]\ncannot be executed.\nMenu macro register is locked.";
constexpr const char kNoFileMessage[] = "It was not possible to make a file.";

// kStoreTooMany also stands for a list that could not be copied; ShowStoreError gives both cases
// the same message.
enum StoreError : int32_t { kStoreOk = 0, kStoreLocked = 1, kStoreTooMany = 2 };

// The texts of one row of list 1. They live in g_page rather than on the stack, so they outlast
// the FillWorkList call that hands them to the list.
struct WorkRow {
  char number[12];
  char event[12];
  char text[kRowTextSize];
  // Kept for every row, also where the event column is blank, so that a touched row can give the
  // cursor its event directly.
  int32_t event_number;
};
struct PendingRow {
  char text[kRowTextSize];
};

// State of this page alone. Touches, knob turns and store errors leave a mark here, and OnTick
// takes the marks up and does the drawing.
struct EditorPage {
  int32_t text_column;  // 1-based first character shown of the current command
  int32_t all_select;
  double pause_value;   // seconds of "Pause Set"
  // Set when the editor is turned on, not on each return to the page; 0 makes LeaveEditor use the
  // Exec page.
  uint32_t return_page;
  int32_t store_error;  // StoreError
  // select_refresh redraws the header and list 1, column_refresh just list 1.
  int32_t select_refresh, column_refresh;
  int32_t first_command;  // 0-based command of list 1's first row
  int32_t touched_row;    // a row of list 1 the operator touched, taken at the next tick; -1 none
  WorkRow rows[kListWindow];
  PendingRow pending[kListWindow];
};
// Three fields must not start at zero: columns count from 1, the pause starts at one second, and 0
// in touched_row would mean that the first row was touched.
EditorPage g_page = [] {
  EditorPage p{};
  p.text_column = 1;
  p.pause_value = 1.0;
  p.touched_row = -1;
  return p;
}();

// Where the editor goes when it ends: the page it was entered from.
void LeaveEditor() {
  // With the flag off, the next MenuMacroReg_Create loads a register afresh instead of resuming
  // the working list.
  MenuMacroEditorOn = 0;
  RequestedPageId = g_page.return_page ? g_page.return_page : MENU_MACRO_EXEC_PAGE;
}

// Dropping the working list is enough to undo the edits, because they were made on a copy and the
// register was not changed.
void EndWithoutStoring() {
  MenuMacro_FreeEvents(&S.work_list);
  LeaveEditor();
}

int32_t ExitYes(intptr_t) {
  EndWithoutStoring();
  return 0;
}

// The keypad hands over a pointer to a double. A null pointer becomes 0.0, which
// MenuMacro_StoreWorking refuses as a register; the reason for a refusal travels through
// store_error, so the result is not needed here.
int32_t StoreAnswer(intptr_t value) {
  const double* v = reinterpret_cast<const double*>(value);
  MenuMacro_StoreWorking(v ? *v : 0.0);
  return 0;
}

void PostAutoInsert() { Local_PostF("%s#%s", kAutoInsertItem, BoolString(MenuMacroAutoInsert)); }
void PostAllSelect() { Local_PostF("%s#%s", kAllSelectItem, BoolString(g_page.all_select)); }

// Sets which keys can be pressed from the room left, the pending event, auto insert and whether
// the list holds anything. It must run again after any of these changes.
void SetKeys() {
  const bool room = MenuMacro_HasRoom();
  const bool pending = PendingHasTexts();
  const bool auto_insert = MenuMacroAutoInsert != 0;
  // BT_SetInhibit takes 1 to block a key, so the lambda turns the sense round.
  auto enable = [](int32_t id, bool on) { BT_SetInhibit(id, on ? 0 : 1); };
  if (!S.work_list) {
    for (int32_t id : {kAllSelectKey, kDeleteKey, kModifyKey, kStoreKey}) enable(id, false);
    // Pause Set depends on room just while auto insert is on; with auto insert off it stays
    // enabled even when the list is full.
    enable(kPauseKey, auto_insert ? room : true);
    enable(kBeforeKey, !auto_insert && room);
    enable(kAfterKey, !auto_insert && room);
  } else {
    enable(kAllSelectKey, true);
    enable(kDeleteKey, true);
    // Both limits must hold. MenuMacro_StoreWorking repeats the first test for the register chosen
    // on the keypad, which may be another than the current one.
    enable(kStoreKey, MenuMacro_CommandCount(S.current_register) <= MENU_MACRO_MAX_COMMANDS &&
                          MenuMacro_RegCommandCount(0) < MENU_MACRO_WORK_COMMANDS);
    const bool insert = pending && !auto_insert && room;
    enable(kBeforeKey, insert);
    enable(kAfterKey, insert);
    // Modify exchanges one event for another, so unlike the two inserts it is not tied to the room
    // left.
    enable(kModifyKey, pending && !auto_insert);
    enable(kPauseKey, auto_insert ? room : true);
  }
  enable(kAutoInsertKey, true);
  enable(kExitKey, true);
}

void DrawHeader() {
  // The band is filled first, which clears the former texts: a shorter name would otherwise leave
  // the end of a longer one standing.
  Fill_Rect(100, 81, 700, 97, kHeaderBand);
  const int32_t reg = S.current_register;
  char text[64];
  std::snprintf(text, sizeof text, "%-3d   Name: %s", reg, ValidRegister(reg) ? MenuMacroInfo[reg - 1].name : "");
  Draw_Text(100, 83, text, kHeaderFont, kWhite);
  std::snprintf(text, sizeof text, "Current Event No: %d", MenuMacro_CurrentEventNo());
  Draw_Text(310, 83, text, kHeaderFont, kWhite);
  // The total is capped so that the percentage cannot fall below zero. A total of a quarter of the
  // maximum shows 75.00%.
  const int32_t total = std::min(MenuMacro_TotalCommands(), MENU_MACRO_MAX_COMMANDS);
  std::snprintf(text, sizeof text, "Remaining Memory: %4.2f%%", 100.0 - total * 100.0 / MENU_MACRO_MAX_COMMANDS);
  Draw_Text(520, 83, text, kHeaderFont, kWhite);
  Screen_UpdateRect(100, 81, 700, 97);
}

// List 1: up to 256 commands of the working list around the current one.
void FillWorkList() {
  List_Clear(kWorkList);
  // Register 0 stands for the working list in this call.
  const int32_t total = MenuMacro_RegCommandCount(0);
  if (!S.work_list) {
    // The cursor is 0 just for an empty list; MenuMacro_InsertBefore counts on that when it raises
    // it to 1 for the first event.
    S.cursor = 0;
    S.current_command = 1;
    g_page.first_command = 0;
    for (int32_t knob : {kCommandKnob, kColumnKnob}) {
      NB_SetRange(knob, 1, 1);
      NB_SetVar(knob, 1);
    }
    List_Refresh(kWorkList);
    return;
  }
  // An edit can leave the current command past the new end, so it is pulled back into the list.
  // std::clamp needs total to be at least 1 here.
  S.current_command = std::clamp(S.current_command, 1, total);
  int32_t first = 0;
  // The current command is placed in the middle of the window. Of 1000 commands, command 500 gives
  // first = 372 and sits in row 127; the last command gives first = 744, so the final 256 are
  // listed.
  if (S.current_command > kListHalfWindow)
    first = S.current_command - kListHalfWindow < total - kListHalfWindow ? S.current_command - kListHalfWindow
                                                                          : total - kListWindow;
  // A list shorter than the window can give a negative start: with 200 commands and the last one
  // current it is 200 - 256 = -56, which becomes 0.
  first = std::max(first, 0);
  g_page.first_command = first;
  int32_t command = 0, row = 0, event_number = 1, current_length = 1;
  for (const MenuMacroEvent* e = S.work_list; e && row < kListWindow; e = e->next, ++event_number) {
    for (int32_t n = 1; n <= e->count && row < kListWindow; ++n, ++command) {
      // Commands before the window are still counted, so the numbers shown stay those of the whole
      // list, but they use up no row.
      if (command < first) continue;
      WorkRow& r = g_page.rows[row];
      std::snprintf(r.number, sizeof r.number, "%4d", command + 1);
      // Just an event's first command shows the event number. If the window starts inside an
      // event, its first rows have a blank event column.
      if (n == 1) std::snprintf(r.event, sizeof r.event, "%3d", event_number);
      else SafeStrCopy(r.event, "   ", sizeof r.event);
      r.event_number = event_number;
      // The current command is shown from the knob 2 column on.
      const bool current = command + 1 == S.current_command;
      const int32_t length = MenuMacro_GetEventText(1, n, e, r.text, current ? g_page.text_column - 1 : 0,
                                                    sizeof r.text);
      // At least 1, so that an empty text still gives knob 2 a valid range.
      if (current) current_length = std::max(length, 1);
      List_SetCell(kWorkList, 0, row, r.number);
      List_SetCell(kWorkList, 1, row, r.event);
      List_SetCell(kWorkList, 2, row, r.text);
      ++row;
    }
  }
  NB_SetRange(kCommandKnob, 1, std::max(total, 1));
  NB_SetVar(kCommandKnob, S.current_command);
  NB_SetRange(kColumnKnob, 1, current_length);
  NB_SetVar(kColumnKnob, g_page.text_column);
  // List rows count from 0 within the window: command 500 with first = 372 is row 127.
  List_SetCurrentRow(kWorkList, S.current_command - 1 - first);
  List_Refresh(kWorkList);
}

// List 2: the pending event's texts.
void FillPendingList() {
  List_Clear(kPendingList);
  int32_t row = 0;
  for (int32_t n = 1; n <= MenuMacroPending.count && row < kListWindow; ++n, ++row) {
    // The first text of length 0 ends the listing, even if the event's count is higher.
    if (MenuMacro_GetEventText(1, n, &MenuMacroPending, g_page.pending[row].text, 0, kRowTextSize) == 0) break;
    List_SetCell(kPendingList, 0, row, g_page.pending[row].text);
  }
  List_Refresh(kPendingList);
}

// The current command becomes `command` (1-based), the cursor its event.
void PointAt(int32_t command, int32_t event) {
  S.current_command = command;
  S.cursor = event;
  // The column belonged to the command shown before, so another command starts again from its
  // first character.
  g_page.text_column = 1;
  // Picking a single command ends "All Event Select"; otherwise the next Delete would still empty
  // the whole list.
  if (g_page.all_select) {
    g_page.all_select = 0;
    PostAllSelect();
  }
  g_page.select_refresh = 1;
}

// `recorded` makes the next OnTick refill both lists and set the keys and header; `modified` makes
// Exit ask before the edits are dropped.
void Changed() {
  S.recorded = 1;
  S.modified = 1;
}

void OnButton(intptr_t path) {
  if (MenuMacro_IsItem(path, kAutoInsertItem)) {
    MenuMacroAutoInsert = MenuMacroAutoInsert ? 0 : 1;
    PostAutoInsert();
    SetKeys();
  } else if (MenuMacro_IsItem(path, kPauseItem)) {
    char pause[32];
    // The pause is written as an item text with its value and a line end. A pause of 1.0 gives
    // "Event@Pause Set#1.0" and a newline, which goes to MenuMacro_Record.
    std::snprintf(pause, sizeof pause, "Event@Pause Set#%.1f\n", g_page.pause_value);
    MenuMacro_Record(pause);
    Changed();
  } else if (MenuMacro_IsItem(path, kAllSelectItem)) {
    g_page.all_select = g_page.all_select ? 0 : 1;
    PostAllSelect();
    g_page.select_refresh = 1;
  } else if (MenuMacro_IsItem(path, kBeforeItem)) {
    MenuMacro_InsertBefore();
    Changed();
  } else if (MenuMacro_IsItem(path, kAfterItem)) {
    MenuMacro_AddEvent();
    S.recorded = 1;
  } else if (MenuMacro_IsItem(path, kDeleteItem)) {
    if (!g_page.all_select) {
      MenuMacro_DeleteEvent();
    } else {
      // With all events selected the whole list goes at once, and the selection ends with it.
      MenuMacro_FreeEvents(&S.work_list);
      g_page.all_select = 0;
      PostAllSelect();
    }
    g_page.text_column = 1;
    Changed();
  } else if (MenuMacro_IsItem(path, kModifyItem)) {
    MenuMacro_ModifyEvent();
    Changed();
  } else if (MenuMacro_IsItem(path, kStoreItem)) {
    // The keypad opens with the current register's number as its first value. Its answer goes to
    // StoreAnswer, so nothing is stored yet when this branch ends.
    std::snprintf(BoxInitialValue, sizeof BoxInitialValue, "%d", S.current_register);
    Box_Open(BOX_NUMPAD, "Store", BoxArg("1"), BoxArg("99"), 0, BoxArg(StoreAnswer));
  } else if (MenuMacro_IsItem(path, kExitItem)) {
    // Without changes the editor closes at once. Otherwise it stays on until ExitYes is called,
    // and the working list is kept.
    if (!S.modified) EndWithoutStoring();
    else Box_Open(BOX_QUESTION, "Menu Macro", kQuestionIcon, BoxArg(kExitQuestion), BoxArg(ExitYes), 0);
  }
}

void OnKnob(intptr_t knob, intptr_t value) {
  if (knob == kCommandKnob) {
    const int32_t total = MenuMacro_RegCommandCount(0);
    // An empty list has total 0, so every value is refused and EventOfCommand is not asked for an
    // event that does not exist.
    if (value < 1 || value > total) return;
    PointAt(static_cast<int32_t>(value), EventOfCommand(static_cast<int32_t>(value)));
  } else if (knob == kColumnKnob && value >= 1 && value <= static_cast<intptr_t>(kRowTextSize)) {
    g_page.text_column = static_cast<int32_t>(value);
    g_page.column_refresh = 1;
  }
}

void OnFloatKnob(intptr_t knob, double value) {
  if (knob == kPauseKnob) {
    g_page.pause_value = value;
  } else if (knob == kIntervalKnob) {
    // Seconds become milliseconds, 2.5 giving 2500. The clamp comes before the cast because a
    // double outside the int32_t range has no defined conversion. The register's own interval
    // changes at Store, not here.
    S.run_interval = static_cast<int32_t>(std::clamp(value * 1000.0, 0.0, static_cast<double>(INT32_MAX)));
    S.modified = 1;
  }
}

void ShowStoreError() {
  const int32_t error = g_page.store_error;
  // The error is cleared before the box opens, so one refused store shows one message and not
  // another at each tick.
  g_page.store_error = kStoreOk;
  if (error == kStoreOk) return;
  Box_Open(BOX_MESSAGE, "Menu Macro", kErrorIcon, BoxArg(error == kStoreLocked ? kLockedMessage : kNoFileMessage),
           0, 0);
}

// A scroll-bar message of list 1 only scrolls it: the row the list marked for it is not taken,
// and the current command's row is marked again where the list now stands.
void OnScrollBar(intptr_t bar) {
  // Scroll bars count from 0 and lists from 1, so list 1 has bar 0.
  if (bar != kWorkList - 1) return;
  g_page.touched_row = -1;
  // The top row is read before the current row is marked and put back afterwards, so the marking
  // cannot pull the list away from where it was scrolled.
  const int32_t top = List_GetTopRow(kWorkList);
  List_SetCurrentRow(kWorkList, S.current_command - 1 - g_page.first_command);
  List_SetTopRow(kWorkList, top);
}

// Takes up what the handlers left, in an order that matters: a touched row goes through PointAt,
// which sets select_refresh, so the list is redrawn in the same tick.
void OnTick() {
  bool redrawn = false;
  if (g_page.touched_row >= 0) {
    const int32_t row = g_page.touched_row;
    g_page.touched_row = -1;
    // The row's own command: list 1 may start past the first command, and the row number alone
    // would make another command current than the one touched.
    PointAt(g_page.first_command + row + 1, g_page.rows[row].event_number);
  }
  if (g_page.select_refresh) {
    g_page.select_refresh = 0;
    DrawHeader();
    FillWorkList();
    redrawn = true;
  }
  if (g_page.column_refresh) {
    g_page.column_refresh = 0;
    FillWorkList();
    redrawn = true;
  }
  // A change in the events can affect both lists, the keys and the header, so all four are done
  // again here.
  if (S.recorded) {
    S.recorded = 0;
    FillPendingList();
    FillWorkList();
    SetKeys();
    DrawHeader();
    redrawn = true;
  }
  // Several reasons to redraw may fall in one tick; the frame's key is refreshed once for all of
  // them.
  if (redrawn) Frame_RefreshMacroKey();
  ShowStoreError();
}

}  // namespace

// Puts a copy of the working list into register `value` and ends the editor. On a refusal it
// returns 1, notes the error for the next tick, and leaves both the register and the editor as
// they were.
int32_t MenuMacro_StoreWorking(double value) {
  // The keypad offers 1..99 only, but the value indexes the registers: anything else is refused.
  const int32_t reg = std::isfinite(value) && value >= 1.0 && value < MENU_MACRO_REGISTERS + 1.0
                          ? static_cast<int32_t>(value)
                          : 0;
  if (!ValidRegister(reg) || MenuMacroRegisters[reg - 1].lock == 1) {
    if (!ValidRegister(reg)) Log(5, kLogCategory, "MenuMacro: Store into register %g refused", value);
    g_page.store_error = kStoreLocked;
    return 1;
  }
  if (MenuMacro_CommandCount(reg) > MENU_MACRO_MAX_COMMANDS) {
    g_page.store_error = kStoreTooMany;
    return 1;
  }
  // The copy is complete before the register is touched, so a failure here cannot cost the
  // register its former events.
  MenuMacroEvent* events = nullptr;
  if (MenuMacro_CopyList(S.work_list, &events) != 0) {
    g_page.store_error = kStoreTooMany;
    return 1;
  }
  MenuMacroRegister& r = MenuMacroRegisters[reg - 1];
  MenuMacroEvent* former = r.events;
  r.events = events;
  // Counted once the new list is in place, so that the stored number belongs to the new events.
  r.command_count = static_cast<uint32_t>(MenuMacro_RegCommandCount(reg));
  MenuMacroInterval[reg - 1] = S.run_interval;
  // An emptied register must not come back from its old file at the next start.
  if (events) MenuMacro_Save(reg - 1);
  else MenuMacro_RemoveSaved(reg - 1);
  // The former list is freed last, when the register no longer points to it.
  MenuMacro_FreeEvents(&former);
  S.current_register = reg;
  LeaveEditor();
  return 0;
}

int32_t MenuMacroReg_Create(int32_t on) {
  // Leaving the page changes nothing, so the working list, the cursor and the modified mark are
  // still there on return.
  if (!on) return 0;  // the editor stays on while the operator works on other pages
  S.range_count = 1;
  // Done when the editor is turned on, not when the operator comes back to a running one; a reload
  // at that point would throw the edits away.
  if (!MenuMacroEditorOn) {
    S.current_register = S.selected_register;
    MenuMacro_LoadWorking(S.current_register);
    S.last_touch = TouchCount - 1;
    MenuMacroEditorOn = 1;
    // The cursor starts on the last event and the current command on the last command, so new
    // events can follow on from the end.
    S.cursor = S.event_count;
    S.current_command = MenuMacro_RegCommandCount(0);
    S.modified = 0;
    MenuMacroAutoInsert = 1;
    g_page.return_page = PreviousPageId;
    g_page.all_select = 0;
    Log(5, kLogCategory, "MenuMacro: editor on for register %d", S.current_register);
  }
  // Marks left from an earlier showing are dropped, because the whole page is drawn below anyway.
  g_page.store_error = kStoreOk;
  g_page.select_refresh = g_page.column_refresh = 0;
  g_page.touched_row = -1;
  S.recorded = 0;
  PostAutoInsert();
  List_Clear(kWorkList);
  List_Clear(kPendingList);
  // Must come before FillWorkList, which uses the column for the current command's text.
  g_page.text_column = 1;
  NB_SetVar(kColumnKnob, 1);
  NB_SetVar(kPauseKnob, g_page.pause_value);
  S.run_interval = MenuMacroInterval[S.selected_register - 1];
  NB_SetVar(kIntervalKnob, S.run_interval / 1000.0);
  FillWorkList();
  FillPendingList();
  PostAllSelect();
  SetKeys();
  Frame_RefreshMacroKey();
  DrawHeader();
  return 0;
}

int32_t MenuMacroReg_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(); break;
    case LMSG_BTNSEL: OnButton(a); break;
    case LMSG_LISTSEL:
      // The touch is noted, not acted on. If a scroll-bar message follows before the next tick,
      // OnScrollBar can still take it back.
      if (a == kWorkList && b >= 0 && b < kListWindow && b < List_GetRowCount(kWorkList))
        g_page.touched_row = static_cast<int32_t>(b);
      break;
    case LMSG_SBSEL: OnScrollBar(b); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    case LMSG_KNOBFVAR: OnFloatKnob(a, MenuMacro_KnobValue(b)); break;
    default: break;
  }
  return 0;
}
