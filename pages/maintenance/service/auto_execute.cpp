// The Auto Execute Menu page: "/autoexec.txt" lines "<command>,<min ms>,<max ms>" sent as raw
// commands one after the other in a loop, the menu-macro recorder's unrestricted mode and the
// continuous-load interval.
#include "pages/maintenance/service/auto_execute.h"

#include <cstdio>
#include <cstring>
#include <random>

#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/platform/path_root.h"
#include "core/settings.h"
#include "core/text.h"
#include "pages/maintenance/service/service_keys.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"

AutoExecState AutoExec = {};

namespace {

constexpr int32_t kList = 1;
constexpr int32_t kLoadKnob = 3;
constexpr size_t kLineSize = 1024;  // 1023 characters and the line end
constexpr const char* kUnrestrict = "LOCAL@Auto Execute Menu@MenuMacroUnrestrict";

std::mt19937 g_random;

// Leading decimal digits (with a sign); anything else is 0.
int32_t Bound(const char* text) {
  int32_t v = 0;
  return Num_Read(nullptr, text, INT32_MIN, INT32_MAX, &v) ? v : 0;
}

void DrawRunCount() {
  std::snprintf(AutoExec.run_text, sizeof AutoExec.run_text, "%d", AutoExec.run_count);
  Fill_Rect(500, 460, 590, 482, 0xE48B1B);
  Draw_Text(510, 462, AutoExec.run_text, 9, 0x000000);
  Screen_UpdateRect(500, 460, 590, 482);
}

bool Take(char* line) {
  if (line[0] == '#') return false;
  char* first = std::strchr(line, ',');
  if (!first) return false;
  char* second = std::strchr(first + 1, ',');
  if (!second) return false;
  *first = '\0';
  *second = '\0';
  AutoExecLine& l = AutoExec.lines[AutoExec.count];
  SafeStrCopy(l.command, line, sizeof l.command);
  l.min_ms = Bound(first + 1);
  l.max_ms = Bound(second + 1);
  std::snprintf(l.min_text, sizeof l.min_text, "%d", l.min_ms);
  std::snprintf(l.max_text, sizeof l.max_text, "%d", l.max_ms);
  List_SetCell(kList, 0, AutoExec.count, l.command);
  List_SetCell(kList, 1, AutoExec.count, l.min_text);
  List_SetCell(kList, 2, AutoExec.count, l.max_text);
  ++AutoExec.count;
  return true;
}

void ReadFile() {
  List_Clear(kList);
  AutoExec.count = 0;
  AutoExec.run_count = 0;
  DrawRunCount();
  std::FILE* f = std::fopen(DevicePath("/autoexec.txt").c_str(), "r");
  if (!f) return;
  char line[kLineSize];
  bool overlong = false;
  while (AutoExec.count < AUTOEXEC_LINES && std::fgets(line, sizeof line, f)) {
    const size_t n = std::strlen(line);
    bool complete = n > 0 && line[n - 1] == '\n';
    if (!complete) {
      const int next = std::fgetc(f);
      if (next == '\n' || next == EOF) complete = true;
      else std::ungetc(next, f);
    }
    // The rest of a line too long for the buffer is no command of its own: the whole line goes.
    if (overlong || !complete) {
      if (!overlong) Log(2, 10, "/autoexec.txt: a line over %d characters is dropped", static_cast<int>(kLineSize - 1));
      overlong = !complete;
      continue;
    }
    line[std::strcspn(line, "\r\n")] = '\0';
    Take(line);
  }
  std::fclose(f);
  List_Refresh(kList);
}

void RefreshButtons() {
  const int32_t running = AutoExec.next_index >= 0 ? 1 : 0;
  for (int32_t id : {49, 51, 54}) BT_SetInhibit(id, running);
  BT_SetInhibit(52, running ? 0 : 1);
  Local_PostF("%s#%s", kUnrestrict, BoolString(MenuMacroUnrestrict));
}

void SendNext() {
  if (AutoExec.count <= 0) return;
  const int32_t i = AutoExec.next_index < AutoExec.count ? AutoExec.next_index : 0;
  const AutoExecLine& l = AutoExec.lines[i];
  Net_SendCommandF("raw %s", l.command);
  const int32_t lo = l.min_ms < l.max_ms ? l.min_ms : l.max_ms;
  const int32_t hi = l.min_ms < l.max_ms ? l.max_ms : l.min_ms;
  AutoExec.remaining_ms = std::uniform_int_distribution<int32_t>(lo, hi)(g_random);
  List_SetCurrentRow(kList, i);
  if (i == 0) {
    ++AutoExec.run_count;
    DrawRunCount();
  }
  AutoExec.next_index = i + 1 < AutoExec.count ? i + 1 : 0;
}

void OnKey(const char* path) {
  if (std::strcmp(path, "LOCAL@Auto Execute Menu@Refresh") == 0) {
    ReadFile();
  } else if (std::strcmp(path, "LOCAL@Auto Execute Menu@Start") == 0) {
    AutoExec.next_index = 0;
    AutoExec.remaining_ms = 0;
    RefreshButtons();
  } else if (std::strcmp(path, "LOCAL@Auto Execute Menu@Stop") == 0) {
    AutoExec.next_index = -1;
    List_SetCurrentRow(kList, -1);
    RefreshButtons();
  } else if (std::strcmp(path, kUnrestrict) == 0) {
    MenuMacroUnrestrict = MenuMacroUnrestrict ? 0 : 1;
    Local_PostF("%s#%s", kUnrestrict, BoolString(MenuMacroUnrestrict));
  }
}

}  // namespace

const ButtonRecord AutoExecuteMenuButtons[] = {
    ServiceKey(49, "Refresh", BT_MOMENTARY, 112, 448, "LOCAL@Auto Execute Menu@Refresh#*"),
    ServiceKey(51, "Start", BT_MOMENTARY, 308, 448, "LOCAL@Auto Execute Menu@Start#*"),
    ServiceKey(52, "Stop", BT_MOMENTARY, 406, 448, "LOCAL@Auto Execute Menu@Stop#*"),
    ServiceKey(54, "Macro\nUnrestrict", BT_TOGGLE, 602, 448, "LOCAL@Auto Execute Menu@MenuMacroUnrestrict#*"),
    {0},
};
const ListRecord AutoExecuteMenuLists[] = {
    {1, 3, 14, 100, 76, {"Command", "Min", "Max"}, {420, 60, 60}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {0},
};
const KnobRecord AutoExecuteMenuKnobs[] = {
    {3, "Cont. Load\n(sec)", 16, 0, 60, "Panel@Common@Knob3", 1},
    {0},
};
const PageProcPair AutoExecuteMenuPagePair = {AutoExecuteMenuPage_Proc, AutoExecuteMenuPage_Init};

void AutoExec_Seed(uint32_t seed) { g_random.seed(seed); }

int32_t AutoExecuteMenuPage_Init(int32_t on) {
  if (!on) return 1;
  AutoExec.next_index = -1;
  ReadFile();
  RefreshButtons();
  AutoExec_Seed(Clock_Ticks());
  if (GL_ContinuousLoad >= 1 && GL_ContinuousLoad <= 999) GL_ContinuousLoad = 1000;
  NB_SetVar(kLoadKnob, GL_ContinuousLoad / 1000);
  return 0;
}

int32_t AutoExecuteMenuPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (AutoExec.next_index < 0) break;
      if (AutoExec.remaining_ms < 1) {
        AutoExec.remaining_ms = 0;
        SendNext();
      }
      AutoExec.remaining_ms -= static_cast<int32_t>(a);
      break;
    case LMSG_BTNSEL:
      if (a) OnKey(listener::ItemPath(a));
      break;
    case LMSG_KNOBVAR:
      if (a == kLoadKnob && b >= 0 && b <= INT32_MAX / 1000) {
        GL_ContinuousLoad = static_cast<int32_t>(b) * 1000;
        Log(2, 10, "GL_ContinuousLoad = [%d]", GL_ContinuousLoad);
      }
      break;
    default: break;
  }
  return 0;
}
