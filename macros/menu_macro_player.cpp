// The menu-macro player: replays a register one event per tick, with the event's own pause or
// the register's interval between events, sending each text again on the ordinary command path.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/dispatch_state.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/screen_saver.h"
#include "core/settings.h"
#include "framememory/framememory.h"
#include "macros/menu_macro.h"

namespace {

constexpr int32_t kLogCategory = 28;
constexpr const char kRunItem[] = "Info@Menu Macro@Run";
constexpr const char kPausePrefix[] = "Event@Pause Set";
constexpr size_t kPauseValueAt = 16;  // after "Event@Pause Set#"

MenuMacroEngineState& S = MenuMacroState;

// Seconds as whole milliseconds of a wait; nothing for a value that is no wait.
uint32_t SecondsToMs(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  const double ms = seconds * 1000.0;
  return ms >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(ms);
}

uint32_t EventWait() {
  if (S.pause_time_wait) return SecondsToMs(S.pause_time);
  return S.run_interval > 0 ? static_cast<uint32_t>(S.run_interval) : 0;
}

// One stored text of the event, sent again; a pause text sets the wait before the next event.
void PlayText(const MenuMacroEvent& event, char* text) {
  // The stored line end goes: the command path adds its own.
  const size_t length = std::strcspn(text, "\r\n");
  text[length] = '\0';
  if (std::strncmp(text, kPausePrefix, sizeof kPausePrefix - 1) == 0) {
    S.wait = length > kPauseValueAt ? SecondsToMs(std::strtod(text + kPauseValueAt, nullptr)) : 0;
    return;
  }
  if (length == 0) return;
  if (std::strstr(text, "DME@")) {
    if (static_cast<uint32_t>(SYS_DMEReference) != event.ref_ch)
      Net_SendCommandF("put Info@DME@RefCH#%08lX", static_cast<unsigned long>(event.ref_ch));
    if (static_cast<uint32_t>(SYS_DMEChannel) != event.sel_ch)
      Net_SendCommandF("put Info@DME@SelCH#%08lX", static_cast<unsigned long>(event.sel_ch));
    Net_SendCommand(text);
  } else if (std::strstr(text, "@Position")) {
    Net_SendCommand(text);
    // The item is read back so the page shows where it went; a line without a value (a "default "
    // line) names no item to read.
    const char* hash = std::strchr(text, '#');
    if (hash && hash > text + 4) Net_SendCommandF("read %.*s", static_cast<int>(hash - (text + 4)), text + 4);
  } else {
    Net_SendCommand(text);
  }
  send_client_command();
}

}  // namespace

int32_t MenuMacro_Run(int32_t reg) {
  if (MenuMacroPlaying || MenuMacroEditorOn || reg < 1 || reg > MENU_MACRO_REGISTERS) return -1;
  if (ScreenSaver_IsActive()) ScreenSaverWake();
  Log(5, kLogCategory, "MenuMacro_Run(%d)", reg);
  S.selected_register = reg;
  S.current_register = reg;
  S.run_position = 1;
  MenuMacroExec_Refresh(MENU_MACRO_EXEC_REGISTERS | MENU_MACRO_EXEC_PROGRESS | MENU_MACRO_EXEC_EVENTS);
  S.run_interval = MenuMacroInterval[reg - 1];
  if (CurrentPageId == MENU_MACRO_EXEC_PAGE) MenuMacroExec_OnRun();
  else MenuMacro_StartPlayback(1, 1);
  return 0;
}

void MenuMacro_StartPlayback(int32_t quiet, int32_t from) {
  if (File_IsBusy(0) || FmHdd_IsBusy(0)) {
    Log(5, kLogCategory, "MenuMacro: register %d not played while a file operation runs", S.current_register);
    return;
  }
  MenuMacro_BuildRunList(from);
  MenuMacroPlaying = 1;
  S.stop_requested = 0;
  S.elapsed = 0;
  S.previous_row = S.run_position;
  if (!quiet) Net_SendCommandF("put %s#%d", kRunItem, S.current_register);
}

int32_t MenuMacro_BuildRunList(int32_t from) {
  MenuMacro_FreeEvents(&S.run_list);
  const int32_t reg = S.current_register;
  if (reg < 1 || reg > MENU_MACRO_REGISTERS) return -1;
  const MenuMacroRegister& r = MenuMacroRegisters[reg - 1];
  if (static_cast<int64_t>(r.command_count) < from || !r.events) return -1;
  const MenuMacroEvent* e = r.events;
  int32_t number = 1;
  while (number < from && e->next) {
    number += e->count;
    e = e->next;
  }
  S.run_position = number;
  return MenuMacro_CopyList(e, &S.run_list);
}

int32_t MenuMacro_Tick(int32_t elapsed_ms) {
  if (S.wait != 0) {
    const uint64_t counted = static_cast<uint64_t>(S.elapsed) + static_cast<uint32_t>(elapsed_ms > 0 ? elapsed_ms : 0);
    if (counted >= S.wait) {
      S.wait = 0;
      S.elapsed = 0;
    } else {
      S.elapsed = static_cast<uint32_t>(counted);
    }
  }
  if (!MenuMacroPlaying || S.wait != 0) return 0;
  if (CurrentPageId == MENU_MACRO_EXEC_PAGE) {
    MenuMacro_ProgressText();
    MenuMacroExec_Step();
  } else {
    MenuMacro_Step();
  }
  if (S.wait == 0) S.wait = EventWait();
  MenuMacroExec_Refresh(MENU_MACRO_EXEC_KEYS);
  return 0;
}

int32_t MenuMacro_Step() {
  S.previous_row = S.run_position - 1;
  if (MenuMacro_PlayEvent() == -1) MenuMacro_EndPlayback();
  return 0;
}

void MenuMacro_EndPlayback() {
  MenuMacroPlaying = 0;
  if (S.stop_requested) S.stop_requested = 0;
  else S.run_position = 1;
}

int32_t MenuMacro_PlayEvent() {
  MenuMacroEvent* event = S.run_list;
  if (!event) return -1;
  char text[MENU_MACRO_TEXT_SIZE];
  for (int32_t n = 1; n <= event->count; ++n) {
    if (MenuMacro_GetEventText(0, n, event, text, 0, sizeof text) == 0) break;
    PlayText(*event, text);
    ++S.run_position;
  }
  S.run_list = event->next;
  if (S.run_list) S.run_list->prev = nullptr;
  event->next = nullptr;
  MenuMacro_FreeEvents(&event);
  return 0;
}

int32_t MenuMacro_Stop() {
  MenuMacro_FreeRunList();
  return 0;
}

int32_t MenuMacro_FreeRunList() {
  S.wait = 0;
  S.elapsed = 0;
  if (!S.run_list) return -1;
  MenuMacro_FreeEvents(&S.run_list);
  S.stop_requested = 1;
  return 0;
}
