// The menu-macro engine: 99 registers of recorded events, the recorder that every queued command
// line passes, the player, the register files and the operations on whole registers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

// ---- Limits -------------------------------------------------------------------------------------

constexpr int32_t MENU_MACRO_REGISTERS = 99;
constexpr int32_t MENU_MACRO_NAME_SIZE = 9;               // 8 characters and the terminator
constexpr int32_t MENU_MACRO_MAX_COMMANDS = 10000;        // all registers together
constexpr int32_t MENU_MACRO_WORK_COMMANDS = 7901;        // the working list stays below this
constexpr int32_t MENU_MACRO_WORK_EVENTS = 99;            // events of the working list
constexpr int32_t MENU_MACRO_EVENT_TEXTS = 255;           // a further command opens a new event
constexpr size_t MENU_MACRO_EVENT_BYTES = 65535;          // texts of one event, terminators included
constexpr size_t MENU_MACRO_TEXT_SIZE = 1024;             // one text, its line end and terminator
constexpr int32_t MENU_MACRO_DEFAULT_INTERVAL = 500;      // ms between events
constexpr uint32_t MENU_MACRO_EXEC_PAGE = 0x54310000;     // the Register Exec page

// ---- Registers and events -----------------------------------------------------------------------

// One operator action: the command texts it queued, replayed together. Each text is a command
// line as it was queued, its "\n" included, ended by a NUL; the texts follow one another.
struct MenuMacroEvent {
  MenuMacroEvent* prev;
  MenuMacroEvent* next;
  uint32_t ref_ch;  // "Info@DME@RefCH" when the event began
  uint32_t sel_ch;  // "Info@DME@SelCH" when the event began
  uint16_t count;   // texts
  uint16_t length;  // bytes of the texts, terminators included
  char* texts;      // heap block, null when the event has no texts
};

struct MenuMacroRegister {
  uint32_t command_count;  // as the last store, copy, delete or file read set it (not recounted)
  char name[MENU_MACRO_NAME_SIZE];  // empty: unnamed, shown as "MMCR<n>"
  uint8_t lock;            // 1 = locked
  MenuMacroEvent* events;  // null: the register is empty
};

// Register n (1..99) at index n - 1, with its interval (ms between two events when played).
extern MenuMacroRegister MenuMacroRegisters[MENU_MACRO_REGISTERS];
extern int32_t MenuMacroInterval[MENU_MACRO_REGISTERS];

// The registers as the File pages and the favourites read them; refreshed by MenuMacro_CopyInfo
// only. Entry i is register i + 1.
struct MenuMacroInfoEntry {
  uint32_t command_count;
  char name[MENU_MACRO_NAME_SIZE];
  uint8_t lock;   // 1 = locked
  uint8_t empty;  // 1 = the register holds no events
};
extern MenuMacroInfoEntry MenuMacroInfo[MENU_MACRO_REGISTERS];

// The commands of the operator action under way (the links are not used). Its block is kept and
// grown between actions; a new action overwrites it.
extern MenuMacroEvent MenuMacroPending;

// What counts the status box shows.
enum MenuMacroEventCounter : int32_t {
  MENU_MACRO_COUNT_CURRENT = 0,  // "Current Event"
  MENU_MACRO_COUNT_ALL = 1,      // "ALL Event"
};

// The engine's state, shared with the macro pages.
struct MenuMacroEngineState {
  int32_t current_register;  // 1..99 being edited or last played; 0 before any
  int32_t last_touch;        // touch number of the pending event
  // The working list: an editable copy of one register while the editor is on.
  MenuMacroEvent* work_list;
  int32_t cursor;           // 1-based event after which the next event goes
  int32_t event_count;      // events of the working list
  int32_t current_command;  // 1-based command the editor points at
  int32_t added;            // the last add succeeded: later commands of the action update it
  int32_t modified;         // the working list changed since the editor opened
  int32_t recorded;         // a command was recorded since the editor page last looked
  int32_t pause_auto_insert;  // a pause text after every recorded "put " command
  int32_t recycle;            // record what a playback sends
  double pause_time;          // seconds: the automatic pauses, and the event wait of pause_time_wait
  int32_t event_counter;      // MenuMacroEventCounter
  // Playback.
  MenuMacroEvent* run_list;  // what is left to play, first event next
  int32_t stop_requested;    // the run list was freed by a stop: the next step keeps the position
  uint32_t wait;             // ms to wait before the next event; 0 = none
  uint32_t elapsed;          // ms counted towards the wait
  int32_t run_position;      // 1-based next command, pause texts included
  int32_t previous_row;      // run position at the last step
  int32_t run_interval;      // ms after an event without pause text
  int32_t pause_time_wait;   // the "Pause Time" option: wait pause_time instead of run_interval
  // Ranges of the register pages.
  int32_t selected_register;  // 1..99
  int32_t range_count;        // 1..99
  int32_t copy_source;
  int32_t copy_target;
  int32_t without_name;  // the Copy page's "W/o Name"
};
extern MenuMacroEngineState MenuMacroState;

// The editor (the menu-macro editor page turns it on); auto insert: each new event goes into the
// working list at once, off = it waits for "Insert After".
extern int32_t MenuMacroEditorOn;
extern int32_t MenuMacroAutoInsert;
// Set by the knob column while it delivers a page knob's value: nothing is recorded meanwhile.
extern int32_t MenuMacroRecordHold;
// Set by the Auto Execute Menu page: only "put TopMenu@SubMenuSite" stays unrecorded.
extern int32_t MenuMacroUnrestrict;
// 1 while a register plays back.
extern int32_t MenuMacroPlaying;
// The macro edit page 0x71420002 is kept only while this is 1 (its names are ready).
extern int32_t MenuMacroEditFlag;
// The panel macro file the off-line editor reads and writes and the register pages upload (a
// device path; the page engine builds 0x71420003 only while it exists).
constexpr const char MACRO_EDIT_FILE[] = "/tmp/MacroEdit/MacroEdit.PMR";
constexpr const char MACRO_EDIT_DIR[] = "/tmp/MacroEdit";
// The off-line editor (page 0x71420003) holds unsaved edits.
extern int32_t MacroEditUnsaved;

// ---- Recorder -----------------------------------------------------------------------------------

// 1 a pause text, 0 a command to record, -1 one not to record.
int32_t MenuMacro_Filter(const char* line);
// Every line queued for the text channel, with its "\n": 0 taken (or recording off), -1 refused.
int32_t MenuMacro_Record(const char* line);
// The limits every add into the working list keeps: fewer than 10000 commands in all with the
// working list in the current register's place, fewer than 7901 in the list, fewer than 99 events.
bool MenuMacro_HasRoom();
// A copy of the pending event into the working list after the cursor; -1 when a limit refuses.
int32_t MenuMacro_AddEvent();
// The page frame's menu-macro key in "Insert After" mode: as MenuMacro_AddEvent; 0.
int32_t MenuMacro_FlushEvent();
// The pending event's texts into the working-list event at the cursor.
int32_t MenuMacro_SyncCursorEvent();
// Commands of all registers, register n (1..99) counted by the working list's commands.
int32_t MenuMacro_CommandCount(int32_t reg);
// Commands summed over register n's events, or over the working list for 0.
int32_t MenuMacro_RegCommandCount(int32_t reg);
int32_t MenuMacro_TotalCommands();
// 1-based working-list event of the current command, 0 when none.
int32_t MenuMacro_CurrentEventNo();
// Text n (1-based) of the event into dst from `offset` characters on: mode 0 as stored, mode 1
// the display form ("put " cut, a "default " line as "<path>#default"). The length of the whole
// form; 0 past the last text.
int32_t MenuMacro_GetEventText(int32_t mode, int32_t n, const MenuMacroEvent* event, char* dst,
                               size_t offset, size_t size);
// Frees a list's events and empties it; the working list's event count becomes 0 with it.
int32_t MenuMacro_FreeEvents(MenuMacroEvent** list);
// A copy of one event (links null), or null without memory.
MenuMacroEvent* MenuMacro_CopyEvent(const MenuMacroEvent* source);
// A copy of the list from `first` on into *out: 0, or -1 (nothing copied) without memory.
int32_t MenuMacro_CopyList(const MenuMacroEvent* first, MenuMacroEvent** out);
// Draws the editor's status box into the page frame's top-right strip (no screen update).
int32_t MenuMacro_StatusText();
// Tests: the allocation the recorder grows the pending block with (null restores MemRealloc).
void MenuMacro_SetReallocator(void* (*reallocate)(void* block, size_t size));

// ---- Player -------------------------------------------------------------------------------------

// Starts register n: -1 while one plays, while the editor is on, or for n outside 1..99.
int32_t MenuMacro_Run(int32_t reg);
// Starts the current register from command `from`, unless a file or external-HDD job runs; quiet
// 0 also queues the "Info@Menu Macro@Run" put.
void MenuMacro_StartPlayback(int32_t quiet, int32_t from);
int32_t MenuMacro_BuildRunList(int32_t from);
int32_t MenuMacro_Tick(int32_t elapsed_ms);
int32_t MenuMacro_Step();
// The playback is over: the run position goes back to 1 unless a stop ended it.
void MenuMacro_EndPlayback();
int32_t MenuMacro_PlayEvent();
int32_t MenuMacro_Stop();
int32_t MenuMacro_FreeRunList();

// ---- Register files -----------------------------------------------------------------------------

void MenuMacro_WriteFile(std::FILE* file, int32_t index);
void MenuMacro_Save(int32_t index);
// Writes the register into its transfer copy "MYHOST:<local path>" (holding "mm_reg" and the
// register number): 0 written, 1 the path refused, -1 not written (no events, or the file failed).
int32_t MenuMacro_Export(const char* path);
int32_t MenuMacro_Load(int32_t index);
void MenuMacro_ReadFile(std::FILE* file, int32_t index, const char* name);
// A register file fetched into the transfer folder: 1 refused (no transfer copy to open, no
// header, or too many commands; the register stays as it was), else 0.
int32_t MenuMacro_TakeTransferred(const char* source, const char* destination);
int32_t MenuMacro_CheckTransferSize(std::FILE* file, int32_t reg);
// The transfer copy of register index, or of all of them for -1.
void MenuMacro_RemoveTemp(int32_t index);
int32_t MenuMacro_RemoveSaved(int32_t index);
// The folder of the saved files, with every file in it.
int32_t MenuMacro_RemoveSavedFolder();

// ---- Register operations ------------------------------------------------------------------------

int32_t MenuMacro_IsEmpty(int32_t reg);
// The register's name, or "MMCR<n>" when it has none.
int32_t MenuMacro_GetName(int32_t reg, char* out, size_t size);
int32_t MenuMacro_InitNames();
int32_t MenuMacro_CopyInfo();
int32_t MenuMacro_IsCurrent(int32_t reg);
uint8_t MenuMacro_IsLocked(int32_t index);
int32_t MenuMacro_SelectRegister(int32_t reg);
int32_t MenuMacro_Rename(int32_t index);
void MenuMacro_RenameDone(const char* text);
int32_t MenuMacro_ConfirmDelete(int32_t index, int32_t count);
int32_t MenuMacro_DeleteConfirmed();
int32_t MenuMacro_DeleteRange();
void MenuMacro_ClearAll();
int32_t MenuMacro_DeleteAll();
int32_t MenuMacro_ToggleLockRange();
int32_t MenuMacro_CopyRange();
int32_t MenuMacro_CopyRegister(int32_t without_name, int32_t source, int32_t target);

// ---- The register pages' side -------------------------------------------------------------------

// What the Register Exec page redraws at its next tick.
enum MenuMacroExecRefresh : uint32_t {
  MENU_MACRO_EXEC_REGISTERS = 1,  // list 1
  MENU_MACRO_EXEC_PROGRESS = 2,   // list 2
  MENU_MACRO_EXEC_EVENTS = 4,     // list 3
  MENU_MACRO_EXEC_KEYS = 8,
};
int32_t MenuMacroExec_Refresh(uint32_t what);
// MenuMacro_Run while the Register Exec page is shown: the page rewinds its list and knobs and
// starts the playback quietly at its next tick.
int32_t MenuMacroExec_OnRun();
// The Register Exec page's progress line, and its playback step (it marks the playing row).
int32_t MenuMacro_ProgressText();
int32_t MenuMacroExec_Step();
// Asks the register range pages to refill their lists at their next tick.
int32_t MenuMacroPages_Refresh();
