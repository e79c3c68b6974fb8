// Engineering Setup > DME > Device Interface > DME<n> GPI Output: the one usable GPI output of a
// DME follows the processor's error status ("Status") or does nothing ("NOP").
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/button_procs.h"
#include "components/knobs.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_dme_router/dme/dme.h"
#include "pages/setup_dme_router/dme/dme_gpi.h"
#include "pages/setup_switcher/eng_switcher.h"

namespace {

constexpr int32_t kPickerRows = 5;
constexpr int32_t kRows = 8;

GpiActionEntry kNoAction[] = {{0, "No Action", 0, 0, 0, 1}, {-1, "", 0, 0, 0, 0}};
GpiActionEntry kStatus[] = {
    {1, "Error Make", 0, 0, 0, 1}, {2, "Error Break", 0, 0, 0, 1}, {0, "No Action", 0, 0, 0, 1}, {-1, "", 0, 0, 0, 0}};

struct OutputRow {
  char port[4];
  char trigger[DME_GPI_WORD_SIZE];  // "NOP", "Status"; " " before a value
  char source[DME_GPI_WORD_SIZE];   // "Proc" or " "
  GpiActionEntry* action;
  GpiActionEntry* list;
  uint32_t reg;
  char text[GPI_TEXT_SIZE];
};

struct State {
  int32_t dme;  // taken on entry: while the page is left the current page is the next one
  const char* base;
  OutputRow rows[kRows];
  OutputRow work;
  GpiPickerRow picker[kPickerRows];
} g;

bool Locked() { return SetupLock_PageLocked() != 0; }
bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
const char* ProcName() { return DmeGpi_TargetName(4); }
bool IsTrigger(const char* t) { return Is(t, "NOP") || Is(t, "Status"); }

GpiActionEntry* ListFor(const char* trigger, uint32_t code) {
  if (Is(trigger, "NOP")) return code == 0 ? kNoAction : nullptr;
  if (Is(trigger, "Status")) return code == 0 ? kNoAction : code == 1 || code == 2 ? kStatus : nullptr;
  return nullptr;
}
GpiActionEntry* ListForButtons(const OutputRow& w) {
  if (!Is(w.source, ProcName())) return nullptr;
  if (Is(w.trigger, "Status")) return kStatus;
  return Is(w.trigger, "NOP") ? kNoAction : nullptr;
}
GpiActionEntry* Find(uint32_t code, GpiActionEntry* list) {
  if (!list) return nullptr;
  for (GpiActionEntry* e = list; e->action != -1; ++e)
    if (e->shown && static_cast<uint32_t>(e->action) == code) return e;
  return nullptr;
}

void ShowRow(int32_t n) {
  const OutputRow& r = g.rows[n];
  List_SetCell(1, 0, n, r.port);
  List_SetCell(1, 1, n, r.text);
  if (IsTrigger(r.trigger)) {
    List_SetCell(1, 2, n, r.trigger);
    List_SetCell(1, 3, n, " ");
    List_SetCell(1, 4, n, " ");
    List_SetCellAttr(1, 1, n, Is(r.trigger, "NOP") ? 1 : 0);
  }
  List_Refresh(1);
}

int32_t PickedCount() {
  int32_t n = 0;
  while (n < kPickerRows && g.picker[n].entry) ++n;
  return n;
}
void ShowKnob() {
  NB_SetRange(2, 1, g.work.list == kStatus ? 3 : 1);
  NB_SetVar(2, List_GetCurrentRow(2) + 1);
}

void Refresh() {
  g.work = g.rows[0];
  GpiPicker_Fill(g.work.list, g.picker, kPickerRows);
  int32_t p = 0;
  for (int32_t i = 0; i < kPickerRows && g.picker[i].entry; ++i)
    if (g.work.action && g.picker[i].entry->action == g.work.action->action) p = i;
  List_SetCurrentRow(2, p);
  Local_PostF("LOCAL@%s@Source#%s", g.base, Is(g.work.source, ProcName()) ? g.work.source : "false");
  Local_PostF("LOCAL@%s@Trigger Type#%s", g.base, IsTrigger(g.work.trigger) ? g.work.trigger : "false");
  ShowKnob();
}

// Port 1's value: "@Trigger Type@1" with one word, "@Action Type@1" with one hexadecimal code.
bool OnValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common") || !std::strstr(path, g.base)) return false;
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* p[8];
  int32_t port = 0;
  if (Split_Path(copy, p, 8) != 6 || !Num_Read("DME GPI Output port", p[5], 1, 1, &port)) return false;
  if (std::strchr(value, ',')) return false;
  OutputRow& r = g.rows[0];
  bool changed = false;
  if (std::strstr(path, "@Trigger Type")) {
    if (Is(value, "No Operation")) SafeStrCopy(r.trigger, "NOP", sizeof r.trigger);
    else if (Is(value, "Status")) SafeStrCopy(r.trigger, "Status", sizeof r.trigger);
    changed = true;
  }
  if (std::strstr(path, "@Action Type")) {
    // A code that is no hexadecimal number reads 0, as the server's zero would.
    uint32_t code = 0;
    Num_ReadHexOr0("DME GPI Output action", value, 0, UINT32_MAX, &code);
    r.list = ListFor(r.trigger, code);
    r.action = Find(code, r.list);
    SafeStrCopy(r.source, r.list == kStatus ? ProcName() : " ", sizeof r.source);
    SafeStrCopy(r.text, r.action ? r.action->name : " ", sizeof r.text);
    changed = true;
  }
  return changed;
}

void OnButtons(bool source, const char* value) {
  if (source) {
    if (!Is(value, ProcName())) return;
    SafeStrCopy(g.work.source, value, sizeof g.work.source);
    Local_PostF("LOCAL@%s@Source#%s", g.base, value);
  } else {
    if (!IsTrigger(value)) return;
    SafeStrCopy(g.work.trigger, value, sizeof g.work.trigger);
    Local_PostF("LOCAL@%s@Trigger Type#%s", g.base, value);
  }
  GpiActionEntry* list = ListForButtons(g.work);
  if (list != g.work.list) {
    g.work.list = list;
    GpiPicker_Fill(list, g.picker, kPickerRows);
    List_SetCurrentRow(2, 0);
    if (GpiActionEntry* e = g.picker[0].entry) g.work.action = e;
  }
  ShowKnob();
}

void ActionSet(const OutputRow& w) {
  const char* missing[2];
  int32_t count = 0;
  if (!Is(w.source, ProcName())) missing[count++] = "Source";
  if (!IsTrigger(w.trigger)) missing[count++] = "Trigger Type";
  char message[GPI_MESSAGE_SIZE];
  if (GpiCheck_Message(message, sizeof message, "Please Set ", missing, count)) {
    GpiCheck_Show("GPI Output", message);
    return;
  }
  Net_SendCommandF("put %s@Trigger Type@%s#%s", g.base, w.port, Is(w.trigger, "NOP") ? "No Operation" : "Status");
  Net_SendCommandF("put %s@Action Type@%s#0x%02X", g.base, w.port, w.action ? w.action->action : 0);
}

void Subscribe(const char* word) {
  Net_SendCommandF("%s %s@Trigger Type@%d", word, g.base, 1);
  Net_SendCommandF("%s %s@Action Type@%d", word, g.base, 1);
}

int32_t Init(int32_t on) {
  if (on) g.dme = DmeGpi_UnitOfPage(CurrentPageId);
  g.base = DmeGpi_SetUnit(g.dme, true);
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  for (int32_t n = 0; n < kRows; ++n) {
    OutputRow& r = g.rows[n];
    r = OutputRow{};
    std::snprintf(r.port, sizeof r.port, "%d", n + 1);
    SafeStrCopy(r.trigger, " ", sizeof r.trigger);
    SafeStrCopy(r.source, " ", sizeof r.source);
    SafeStrCopy(r.text, " ", sizeof r.text);
    List_SetCell(1, 0, n, r.port);
    List_SetCell(1, 1, n, r.text);
    if (n > 0)
      for (int32_t c = 0; c <= 2; ++c) List_SetCellAttr(1, c, n, 1);
  }
  List_Refresh(1);
  GpiPicker_Clear(g.picker, kPickerRows);
  g.work = g.rows[0];
  List_SetCurrentRow(1, 0);
  Subscribe("add");
  if (Locked()) SwButtons_Inhibit({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
  return 0;
}

int32_t Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM:
      if (OnValue(listener::ItemPath(a), listener::ItemValue(b))) {
        ShowRow(0);
        if (List_GetCurrentRow(1) == 0) Refresh();
      }
      break;
    case LMSG_LISTSEL:
      if (a == 1 && v > 0) {
        List_SetCurrentRow(1, 0);
        List_Refresh(1);
      } else if (a == 2 && v >= 0 && v < kPickerRows) {
        g.work.reg = 0;
        if (GpiActionEntry* e = g.picker[v].entry) g.work.action = e;
        NB_SetVar(2, v + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 2 && v >= 1 && v <= PickedCount() && v - 1 != List_GetCurrentRow(2)) {
        List_SetCurrentRow(2, v - 1);
        if (GpiActionEntry* e = g.picker[v - 1].entry) g.work.action = e;
      }
      break;
    case LMSG_BTNSEL: {
      const char* path = listener::ItemPath(a);
      if (!std::strstr(path, g.base)) break;
      if (std::strstr(path, "@Action Set")) ActionSet(g.work);
      else if (std::strstr(path, "@Source")) OnButtons(true, sw::Text(b));
      else if (std::strstr(path, "@Trigger Type")) OnButtons(false, sw::Text(b));
      break;
    }
    default: break;
  }
  return 0;
}

}  // namespace

// ---- Page tables ----

constexpr ButtonClassProcs kNextVersion = {BT_PressIfNextVersion, BT_DrawIfNextVersion, BT_DefaultUpdate};
#define DME_GPI_OUT(N, REST) "LOCAL@Engineering Setup@DME@Device Interface@DME" #N " GPI Output" REST
// The "_ANY" key names the GPI Input base, so the page never hears of it.
#define DME_GPI_OUT_ANY(N) "LOCAL@Engineering Setup@DME@Device Interface@DME" #N " GPI Input@Trigger Type#_ANY"
constexpr ButtonRecord NextVersion(ButtonRecord r) {
  r.procs = kNextVersion;
  return r;
}
#define DME_GPI_SOURCE(ID, N, NAME, X) \
  NextVersion(DmeButton(ID, BT_SELECT, NAME, "Source", X, 360, DME_GPI_OUT(N, "@Source#" NAME)))
#define DME_GPI_OUT_KEYS(N, SET)                                                                               \
  DmeButton(38, BT_MOMENTARY, "Action Set", nullptr, 602, 360, DME_GPI_OUT(N, SET)),                           \
      NextVersion(DmeButton(49, BT_SELECT, "_RISING", "Trigger Type", 112, 448, DME_GPI_OUT(N, "@Trigger Type#_RISING"))), \
      NextVersion(DmeButton(50, BT_SELECT, "_FALLING", "Trigger Type", 210, 448,                               \
                            DME_GPI_OUT(N, "@Trigger Type#_FALLING"))),                                        \
      NextVersion(DmeButton(51, BT_SELECT, "_ANY", "Trigger Type", 308, 448, DME_GPI_OUT_ANY(N))),             \
      DmeButton(52, BT_SELECT, "Status", "Trigger Type", 406, 448, DME_GPI_OUT(N, "@Trigger Type#Status")),    \
      DmeButton(53, BT_SELECT, "No\nOperation", "Trigger Type", 504, 448, DME_GPI_OUT(N, "@Trigger Type#NOP")), \
      NextVersion(DmeButton(54, BT_MOMENTARY, "Test Fire", nullptr, 602, 448, DME_GPI_OUT(N, "@Test Fire#*"))), \
      DME_BUTTONS_END
#define DME_GPI_OUT_FOUR(N, A, B, C, D, SET)                                                             \
  {DME_GPI_SOURCE(33, N, A, 112), DME_GPI_SOURCE(34, N, B, 210), DME_GPI_SOURCE(35, N, C, 308),            \
   DME_GPI_SOURCE(36, N, D, 406), DmeButton(37, BT_SELECT, "Proc", "Source", 504, 360, DME_GPI_OUT(N, "@Source#Proc")), \
   DME_GPI_OUT_KEYS(N, SET)}
#define DME_GPI_OUT_TWO(N, A, B)                                                                                \
  {DME_GPI_SOURCE(33, N, A, 112), DME_GPI_SOURCE(34, N, B, 210),                                                \
   DmeButton(35, BT_SELECT, "Proc", "Source", 308, 360, DME_GPI_OUT(N, "@Source#Proc")),                        \
   DME_GPI_OUT_KEYS(N, "@Action Set")}

// Only the base DME1 table's Action Set carries a value.
const ButtonRecord DmeGpiOut1Buttons[] = DME_GPI_OUT_FOUR(1, "Ch1", "Ch2", "Ch3", "Ch4", "@Action Set#*");
const ButtonRecord DmeGpiOut1TwoButtons[] = DME_GPI_OUT_TWO(1, "Ch1", "Ch2");
const ButtonRecord DmeGpiOut2Buttons[] = DME_GPI_OUT_FOUR(2, "Ch5", "Ch6", "Ch7", "Ch8", "@Action Set");
const ButtonRecord DmeGpiOut2TwoButtons[] = DME_GPI_OUT_TWO(2, "Ch3", "Ch4");
const ButtonRecord DmeGpiOut3Buttons[] = DME_GPI_OUT_TWO(3, "Ch5", "Ch6");
const ButtonRecord DmeGpiOut4Buttons[] = DME_GPI_OUT_TWO(4, "Ch7", "Ch8");

const ListRecord DmeGpiOutputLists[] = {
    {1, 5, 8, 100, 76, {"Port", "Action", "Trigger", nullptr, nullptr}, {70, 170, 56, 22, 22}, {1, 1, 999, 0, 0}, 0, 1,
     0, 76, 274, 0},
    {2, 2, 11, 488, 76, {"No", "Action"}, {25, 140}, {1, 999}, 0, 1, 0, 76, 339, 0},
    DME_LISTS_END,
};
// The action knob picks a row of list 2; the page sets its range by the working copy's list.
const KnobRecord DmeGpiOutputKnobs[] = {
    {2, "Action", 16, 1, 1, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair DmeGpiOutputPagePair = {Proc, Init};
