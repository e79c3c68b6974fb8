// The menu-macro recorder: the engine's registers and state, the record filter every queued
// command line passes, the pending event of the operator action under way, the working list the
// editor fills, the counts the limits and pages share, and the editor's status box.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "components/frame.h"
#include "core/app.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"

MenuMacroRegister MenuMacroRegisters[MENU_MACRO_REGISTERS] = {};
int32_t MenuMacroInterval[MENU_MACRO_REGISTERS];
namespace {
// Every register starts with the default interval.
[[maybe_unused]] const bool g_intervals_set = [] {
  for (int32_t& interval : MenuMacroInterval) interval = MENU_MACRO_DEFAULT_INTERVAL;
  return true;
}();
}  // namespace
MenuMacroInfoEntry MenuMacroInfo[MENU_MACRO_REGISTERS] = {};
MenuMacroEvent MenuMacroPending = {};

MenuMacroEngineState MenuMacroState = [] {
  MenuMacroEngineState s = {};
  s.last_touch = -1;
  s.current_command = 1;
  s.pause_time = 0.5;
  s.event_counter = MENU_MACRO_COUNT_CURRENT;
  s.run_position = 1;
  s.run_interval = MENU_MACRO_DEFAULT_INTERVAL;
  s.selected_register = 1;
  s.range_count = 1;
  s.copy_source = 1;
  s.copy_target = 1;
  return s;
}();

int32_t MenuMacroEditorOn = 0;
int32_t MenuMacroAutoInsert = 1;
int32_t MenuMacroRecordHold = 0;
int32_t MenuMacroUnrestrict = 0;
int32_t MenuMacroPlaying = 0;

namespace {

constexpr int32_t kLogCategory = 28;
constexpr const char kPausePrefix[] = "Event@Pause Set";
constexpr const char kPositionPause[] = "Event@Pause Set#0.5\n";
constexpr size_t kAutoPauseSize = 24;  // "Event@Pause Set#%.1f\n", 23 characters at most
constexpr const char kDeleteThumbnail[] = "Frame Mem@File@Delete Thumbnail";
constexpr uint32_t kDeleteThumbnailPages[] = {0x21210000, 0x25120000};
constexpr const char kAlwaysExcluded[] = "put TopMenu@SubMenuSite";

// Fragments of lines that are never recorded, matched anywhere in the line.
constexpr const char* kExcluded[] = {
    "Engineering Setup@System",
    "Frame Mem@External HDD",
    "put Device@DDR/VTR@File List",
    "put Engineering Setup@System",
    "put Engineering Setup@Panel@Maintenance",
    "put File@",
    "put Frame Mem@File",
    "put Frame Mem@Folder",
    "put Info@Active Indicator@",
    "put Info@Operation Setup Data@SRAM Map KeyCode",
    "put Info@Operation Setup Data@Group Name",
    "put Info@Operation Setup Data@Shortcut Name",
    "put Info@Status Report",
    "put Info@System Setup Data",
    "put Info@Initial Read Status",
    "put Info@Menu Macro@Report",
    "put Info@Self Diagnosis Notice@",
    "put Info@Menu Macro@Run",
    "put Info@Auto Load@",
    "put Info@Operation Setup Data@Screen Saver",
    "put Info@Operation Setup Data@Touch Buzz",
    "put Info@Operation Setup Data@Initial Menu Set",
    "put Info@Operation Setup Data@Import Path",
    "put Macro@",
    "put Option@Debug",
    "put Register@All Delete@Effect",
    "put TopMenu@SubMenuSite",
    "put 16@Frame Mem@Status",
    "put 32@Frame Mem@Status",
    "put Device@GPI Timeline@Tally Back",
    "put Device@P-BUS Timeline@Tally Back",
    "put Device@DDR/VTR@Cueup&Play@Tally Back",
    "Device@DDR/VTR@Timeline@Tally Back",
    "Engineering Setup@DME@Device Interface@DME2 GPI Input@GPI Enable",
    "Info@Operation Setup Data@Timeline Region Display",
    "Info@Operation Setup Data@Timeline Region Priority",
    "Engineering Setup@Panel@Config@10 Key Region Assign@Wdr",
    "Engineering Setup@Panel@Xpt Assign@Button Enable",
    "Frame Mem@Clip@Delete",
    "Frame Mem@Clip@Rename",
    "Info@Operation Setup Data@Auto Load",
    "Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format",
    "Engineering Setup@Switcher@Output@FC Adjust@FC Signal Format",
    "Frame Mem@Clip@Auto Extract",
    "put Info@Operation Setup Data@Mouse Wheel Direction",
    "put Info@Operation Setup Data@Mouse Slider Control",
};
static_assert(sizeof kExcluded / sizeof kExcluded[0] == 46, "the record filter excludes 46 fragments");

MenuMacroEngineState& S = MenuMacroState;

void* (*g_reallocate)(void*, size_t) = MemRealloc;
size_t g_pending_capacity = 0;
bool g_memory_out_logged = false;

bool StartsWith(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }

void LogMemoryOut(const char* what) {
  if (g_memory_out_logged) return;
  g_memory_out_logged = true;
  Log(9, kLogCategory, "MenuMacro: no memory for %s, the command is not recorded", what);
}

// Room for `bytes` in the pending block; false (the block unchanged) without memory.
bool ReservePending(size_t bytes) {
  if (bytes <= g_pending_capacity) return true;
  const size_t grown = std::max(bytes, std::min(g_pending_capacity * 2, MENU_MACRO_EVENT_BYTES));
  void* block = g_reallocate(MenuMacroPending.texts, grown);
  if (!block) {
    LogMemoryOut("the pending event");
    return false;
  }
  MenuMacroPending.texts = static_cast<char*>(block);
  g_pending_capacity = grown;
  g_memory_out_logged = false;
  return true;
}

// The pending event becomes the text alone, with the DME values of now.
bool OpenPending(const char* text) {
  const size_t n = std::strlen(text) + 1;
  if (!ReservePending(n)) {
    // What the block held belongs to an earlier action: it must not be added for this one.
    MenuMacroPending.count = 0;
    MenuMacroPending.length = 0;
    return false;
  }
  std::memcpy(MenuMacroPending.texts, text, n);
  MenuMacroPending.count = 1;
  MenuMacroPending.length = static_cast<uint16_t>(n);
  MenuMacroPending.ref_ch = static_cast<uint32_t>(SYS_DMEReference);
  MenuMacroPending.sel_ch = static_cast<uint32_t>(SYS_DMEChannel);
  return true;
}

bool AppendPending(const char* text) {
  const size_t n = std::strlen(text) + 1;
  const size_t length = MenuMacroPending.length;
  if (length + n > MENU_MACRO_EVENT_BYTES || !ReservePending(length + n)) return false;
  std::memcpy(MenuMacroPending.texts + length, text, n);
  ++MenuMacroPending.count;
  MenuMacroPending.length = static_cast<uint16_t>(length + n);
  return true;
}

bool EditorTakesEvents() { return MenuMacroEditorOn && MenuMacroAutoInsert; }

// A further text of the action under way, kept in the working list while it was added there.
void AppendToAction(const char* text) {
  if (!AppendPending(text)) return;
  if (EditorTakesEvents() && S.added) MenuMacro_SyncCursorEvent();
}

// The pause text that follows a recorded command in its event, "" for none.
void PauseAfter(const char* line, char* pause, size_t size) {
  pause[0] = '\0';
  if (std::strstr(line, "@Position")) SafeStrCopy(pause, kPositionPause, size);
  else if (S.pause_auto_insert && StartsWith(line, "put "))
    std::snprintf(pause, size, "Event@Pause Set#%.1f\n", S.pause_time);
}

void RecordCommand(const char* line) {
  const int32_t touch = TouchCount;
  char pause[kAutoPauseSize];
  PauseAfter(line, pause, sizeof pause);
  const size_t needed = std::strlen(line) + 1 + (pause[0] ? std::strlen(pause) + 1 : 0);
  // A full event, or one whose texts would pass the length field, is closed: the command opens
  // the next one even within one action.
  if (MenuMacroPending.count >= MENU_MACRO_EVENT_TEXTS ||
      MenuMacroPending.length + needed > MENU_MACRO_EVENT_BYTES)
    S.last_touch = touch - 1;
  Log(0, kLogCategory, "* Macro Event * Page[%8X], TouchCount[%d], Cmd [%s] ", CurrentPageId, touch, line);
  Log(0, kLogCategory, "* DME   EVENT * SYS_DMEChannel[%d] / SYS_DMEReference[%d] ", SYS_DMEChannel,
      SYS_DMEReference);
  if (S.last_touch != touch) {
    if (!OpenPending(line)) return;
    S.last_touch = touch;
    if (EditorTakesEvents()) MenuMacro_AddEvent();
  } else {
    if (!AppendPending(line)) return;
    if (EditorTakesEvents() && S.added) MenuMacro_SyncCursorEvent();
  }
  if (pause[0]) AppendToAction(pause);
}

void RecordPause(const char* line) {
  if (!OpenPending(line)) return;
  S.last_touch = TouchCount - 1;  // the next command opens a new event again
  if (EditorTakesEvents()) MenuMacro_AddEvent();
}

// The working-list event `cursor` names (walking at most cursor - 1 steps), with the commands of
// the events up to and including it.
MenuMacroEvent* CursorEvent(int32_t* commands) {
  MenuMacroEvent* at = S.work_list;
  int32_t sum = at ? at->count : 0;
  for (int32_t step = 1; at && step < S.cursor && at->next; ++step) {
    at = at->next;
    sum += at->count;
  }
  if (commands) *commands = sum;
  return at;
}

int32_t CountEvents(const MenuMacroEvent* e) {
  int32_t sum = 0;
  for (; e; e = e->next) sum += e->count;
  return sum;
}

}  // namespace

void MenuMacro_SetReallocator(void* (*reallocate)(void* block, size_t size)) {
  g_reallocate = reallocate ? reallocate : MemRealloc;
}

int32_t MenuMacro_Filter(const char* line) {
  if (!line) return -1;
  if (StartsWith(line, kPausePrefix)) return 1;
  if (StartsWith(line, "default ")) return 0;
  if (!StartsWith(line, "put ")) return -1;
  if (std::strstr(line, kDeleteThumbnail)) {
    for (uint32_t page : kDeleteThumbnailPages)
      if (CurrentPageId == page) return 0;
  }
  if (MenuMacroUnrestrict) return std::strstr(line, kAlwaysExcluded) ? -1 : 0;
  for (const char* fragment : kExcluded)
    if (std::strstr(line, fragment)) return -1;
  return 0;
}

int32_t MenuMacro_Record(const char* line) {
  if (!line) return -1;
  if ((MenuMacroPlaying && !S.recycle) || MenuMacroRecordHold) return 0;
  const int32_t kind = MenuMacro_Filter(line);
  if (kind < 0) return -1;
  // Texts are kept up to the size of a queued line.
  char text[MENU_MACRO_TEXT_SIZE];
  SafeStrCopy(text, line, sizeof text);
  if (kind == 0) RecordCommand(text);
  else RecordPause(text);
  if (MenuMacroEditorOn) Frame_RefreshMacroKey();
  S.recorded = 1;
  return 0;
}

bool MenuMacro_HasRoom() {
  return MenuMacro_CommandCount(S.current_register) < MENU_MACRO_MAX_COMMANDS &&
         MenuMacro_RegCommandCount(0) < MENU_MACRO_WORK_COMMANDS && S.event_count < MENU_MACRO_WORK_EVENTS;
}

int32_t MenuMacro_AddEvent() {
  S.added = 0;
  if (!MenuMacro_HasRoom() || !MenuMacroPending.texts || MenuMacroPending.count == 0) return -1;
  MenuMacroEvent* event = MenuMacro_CopyEvent(&MenuMacroPending);
  if (!event) {
    Log(9, kLogCategory, "MenuMacro_AddEvent: no memory for the event");
    return -1;
  }
  S.added = 1;
  if (!S.work_list) {
    S.work_list = event;
    S.current_command = 1;
  } else {
    int32_t commands = 0;
    MenuMacroEvent* at = CursorEvent(&commands);
    event->prev = at;
    event->next = at->next;
    if (at->next) at->next->prev = event;
    at->next = event;
    S.current_command = commands + 1;
  }
  ++S.cursor;
  ++S.event_count;
  S.modified = 1;
  return 0;
}

int32_t MenuMacro_FlushEvent() {
  MenuMacro_AddEvent();
  return 0;
}

int32_t MenuMacro_SyncCursorEvent() {
  MenuMacroEvent* at = CursorEvent(nullptr);
  if (!at) return 0;
  char* texts = static_cast<char*>(MemAlloc(MenuMacroPending.length));
  if (!texts) {
    Log(9, kLogCategory, "MenuMacro_SyncCursorEvent: no memory for the texts");
    return 0;
  }
  std::memcpy(texts, MenuMacroPending.texts, MenuMacroPending.length);
  MemFree(at->texts);
  at->texts = texts;
  at->count = MenuMacroPending.count;
  at->length = MenuMacroPending.length;
  return 0;
}

int32_t MenuMacro_CommandCount(int32_t reg) {
  int64_t total = 0;
  for (int32_t i = 0; i < MENU_MACRO_REGISTERS; ++i)
    total += i + 1 == reg ? MenuMacro_RegCommandCount(0) : MenuMacroRegisters[i].command_count;
  return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

int32_t MenuMacro_RegCommandCount(int32_t reg) {
  if (reg == 0) return CountEvents(S.work_list);
  if (reg < 1 || reg > MENU_MACRO_REGISTERS) return 0;
  return CountEvents(MenuMacroRegisters[reg - 1].events);
}

int32_t MenuMacro_TotalCommands() { return MenuMacro_CommandCount(S.current_register); }

int32_t MenuMacro_CurrentEventNo() {
  if (!S.work_list || S.current_command == 0) return 0;
  int32_t sum = 0;
  int32_t number = 1;
  for (const MenuMacroEvent* e = S.work_list; e && number <= S.event_count; e = e->next, ++number) {
    sum += e->count;
    if (sum >= S.current_command) return number;
  }
  return 0;
}

int32_t MenuMacro_GetEventText(int32_t mode, int32_t n, const MenuMacroEvent* event, char* dst,
                               size_t offset, size_t size) {
  if (dst && size > 0) dst[0] = '\0';
  if (!event || !event->texts || n < 1 || n > event->count) return 0;
  const char* p = event->texts;
  const char* end = event->texts + event->length;
  for (int32_t i = 1; i < n; ++i) {
    p += strnlen(p, static_cast<size_t>(end - p)) + 1;
    if (p >= end) return 0;
  }
  // A text is taken whole, up to the size of a queued line: cut shorter, a long recorded command
  // would be played back as another, truncated one. The display form of a "default " line gets
  // "#default" in place of its line end.
  char form[MENU_MACRO_TEXT_SIZE + 8];
  Str_CopyBounded(form, p, MENU_MACRO_TEXT_SIZE, static_cast<size_t>(end - p));
  if (mode == 1) {
    if (StartsWith(form, "put ")) {
      std::memmove(form, form + 4, std::strlen(form + 4) + 1);
    } else if (StartsWith(form, "default ")) {
      std::memmove(form, form + 8, std::strlen(form + 8) + 1);
      const size_t len = std::strlen(form);
      if (len > 0 && form[len - 1] == '\n') form[len - 1] = '\0';
      SafeStrCat(form, "#default", sizeof form);
    }
  }
  const size_t length = std::strlen(form);
  if (dst && size > 0 && offset < length) SafeStrCopy(dst, form + offset, size);
  return static_cast<int32_t>(length);
}

int32_t MenuMacro_FreeEvents(MenuMacroEvent** list) {
  if (!list) return 0;
  for (MenuMacroEvent* e = *list; e;) {
    MenuMacroEvent* next = e->next;
    MemFree(e->texts);
    MemFree(e);
    e = next;
  }
  *list = nullptr;
  // The event count is the working list's: freeing a register's or the run list while the editor
  // holds its events must not make the editor count its list as empty.
  if (list == &S.work_list) S.event_count = 0;
  return 0;
}

MenuMacroEvent* MenuMacro_CopyEvent(const MenuMacroEvent* source) {
  if (!source) return nullptr;
  auto* event = static_cast<MenuMacroEvent*>(MemCalloc(1, sizeof(MenuMacroEvent)));
  if (!event) return nullptr;
  event->ref_ch = source->ref_ch;
  event->sel_ch = source->sel_ch;
  if (source->texts && source->length > 0) {
    event->texts = static_cast<char*>(MemAlloc(source->length));
    if (!event->texts) {
      MemFree(event);
      return nullptr;
    }
    std::memcpy(event->texts, source->texts, source->length);
    event->count = source->count;
    event->length = source->length;
  }
  return event;
}

int32_t MenuMacro_CopyList(const MenuMacroEvent* first, MenuMacroEvent** out) {
  if (!out) return -1;
  MenuMacroEvent* head = nullptr;
  MenuMacroEvent* tail = nullptr;
  for (const MenuMacroEvent* e = first; e; e = e->next) {
    MenuMacroEvent* copy = MenuMacro_CopyEvent(e);
    if (!copy) {
      MenuMacro_FreeEvents(&head);
      Log(9, kLogCategory, "MenuMacro: no memory to copy the events");
      return -1;
    }
    copy->prev = tail;
    if (tail) tail->next = copy;
    else head = copy;
    tail = copy;
  }
  *out = head;
  return 0;
}

int32_t MenuMacro_StatusText() {
  constexpr RgbColor kWhite = 0xFFFFFF;
  constexpr int32_t kFont = 3;
  Fill_Rect(572, 6, 797, 63, 0x45425B);
  Blit_Surface(572, 6, Graphics_Image(IMG_KF_off_short_r));
  const int32_t reg = S.current_register;
  const char* name = reg >= 1 && reg <= MENU_MACRO_REGISTERS ? MenuMacroInfo[reg - 1].name : "";
  char text[64];
  std::snprintf(text, sizeof text, "Menu Macro#:%d ( %s )", reg, name);
  Draw_Text(580, 18, text, kFont, kWhite);
  int32_t total = MenuMacro_TotalCommands();
  if (S.event_counter == MENU_MACRO_COUNT_ALL) {
    std::snprintf(text, sizeof text, "Evt: %3d/%3d", MenuMacro_RegCommandCount(0), total);
  } else {
    std::snprintf(text, sizeof text, "Evt: %3d/%3d", MenuMacro_CurrentEventNo(), S.event_count);
    total = std::min(total, MENU_MACRO_MAX_COMMANDS);
  }
  Draw_Text(580, 35, text, kFont, kWhite);
  std::snprintf(text, sizeof text, "Remain: %4.2f%%", 100.0 - total * 100.0 / MENU_MACRO_MAX_COMMANDS);
  Draw_Text(690, 35, text, kFont, kWhite);
  return 0;
}
