// Engineering Setup > KFX > Input and Output: which switcher Aux bus feeds each of a listed unit's
// four inputs, and on which switcher source each of its two outputs returns. Both pages are one
// design over a table of the unit's connectors and a source list.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_dme_router/kfx/kfx_pages.h"
#include "pages/setup_switcher/eng_switcher.h"

namespace {

constexpr int32_t kSwitchers = 2;
constexpr int32_t kMaxConnectors = 4;
constexpr int32_t kMaxSources = 165;
const char* const kUnits[KFX_UNITS] = {"KFX1", "KFX2", "KFX3", "KFX4"};
const char* const kSwitcherNames[kSwitchers] = {"SWR1", "SWR2"};

struct Unit {
  char no[2];
  char device[8];
  char swr[8];
  char assign[kMaxConnectors][kSwitchers][16];
};
struct ListRow {
  char no[4];
  char label[16];
};
struct Source {
  char no[4];
  char name[16];
};

struct IoPage {
  const char* root;        // "Engineering Setup@KFX@Input"
  const char* connector;   // "IN", "OUT"
  const char* label;       // "%s In%d"
  const char* set;         // the Set key's item
  int32_t connectors;      // 4, 2
  Unit units[KFX_UNITS];
  int32_t count;
  int32_t current;         // the row of list 1 (unit x connectors + connector)
  int32_t source;          // the row of list 2, the source number
  ListRow rows[KFX_UNITS * kMaxConnectors];
  Source sources[kMaxSources];
  int32_t source_count;
};

IoPage g_input = {"Engineering Setup@KFX@Input", "IN", "%s In%d", "LOCAL@Engineering Setup@KFX@Input@Set", 4,
                  {}, 0, 0, 0, {}, {}, 0};
IoPage g_output = {"Engineering Setup@KFX@Output", "OUT", "%s Out%d", "LOCAL@Engineering Setup@KFX@Output@Set", 2,
                   {}, 0, 0, 0, {}, {}, 0};

void AddSource(IoPage& p, int32_t no, const char* format, int32_t n) {
  Source& s = p.sources[p.source_count++];
  std::snprintf(s.no, sizeof s.no, "%d", no);
  std::snprintf(s.name, sizeof s.name, format, n);
}

// The source list: Aux buses on the Input page; primary and premium sources on the Output page,
// by the switcher's model.
void BuildSources(IoPage& p) {
  p.source_count = 0;
  AddSource(p, 0, "No Assign", 0);
  if (&p == &g_input) {
    const int32_t aux = build::FourMe ? 32 : 48;
    for (int32_t n = 1; n <= aux; ++n) AddSource(p, n, "Aux%d", n);
  } else if (build::FourMe && SwrModelType == 2048) {
    for (int32_t n = 1; n <= 48; ++n) AddSource(p, n, "Primary%d", n);
  } else {
    const int32_t primary = SwrModelType == 1024 ? 80 : 144;
    for (int32_t n = 1; n <= primary; ++n) AddSource(p, n, "Primary%d", n);
    for (int32_t n = 1; n <= 20; ++n) AddSource(p, primary + n, "Premium%d", n);
  }
}

int32_t UnitIndex(const IoPage& p, const char* device) {
  for (int32_t i = 0; i < p.count && i < KFX_UNITS; ++i)
    if (std::strcmp(p.units[i].device, device) == 0) return i;
  return -1;
}
// The switcher whose assignments a unit's rows show: the one its SWR Select names.
int32_t SwitcherOf(const Unit& u) {
  for (int32_t i = 0; i < KFX_UNITS; ++i)
    if (std::strcmp(u.device, kUnits[i]) == 0) return KfxSwrSelect[i] == 1 ? 1 : 0;
  return 0;
}

void BuildUnits(IoPage& p) {
  p.count = Kfx_RebuildRows(
      p.units, p.count, [](const Unit& u) { return u.device; },
      [](Unit& u, int32_t i, const char* device) {
        std::snprintf(u.no, sizeof u.no, "%d", i + 1);
        SafeStrCopy(u.device, device, sizeof u.device);
        SafeStrCopy(u.swr, " ", sizeof u.swr);
        for (auto& connector : u.assign)
          for (char* text : connector) SafeStrCopy(text, " ", sizeof u.assign[0][0]);
      });
  const int32_t rows = p.count * p.connectors;
  NB_SetRange(1, 1, rows > 0 ? rows : 1);
  NB_SetRange(2, 0, p.source_count - 1);
}

void FillUnits(IoPage& p) {
  for (int32_t u = 0; u < p.count; ++u)
    for (int32_t c = 0; c < p.connectors; ++c) {
      const int32_t row = u * p.connectors + c;
      if (row < 0 || row >= KFX_UNITS * kMaxConnectors) continue;
      std::snprintf(p.rows[row].no, sizeof p.rows[row].no, "%d", row + 1);
      std::snprintf(p.rows[row].label, sizeof p.rows[row].label, p.label, p.units[u].device, c + 1);
      List_SetCell(1, 0, row, p.rows[row].no);
      List_SetCell(1, 1, row, p.rows[row].label);
      List_SetCell(1, 2, row, p.units[u].swr);
      List_SetCell(1, 3, row, p.units[u].assign[c][SwitcherOf(p.units[u])]);
    }
  List_SetRowCount(1, p.count * p.connectors);
  List_Refresh(1);
}

void FillSources(IoPage& p) {
  for (int32_t i = 0; i < p.source_count; ++i) {
    List_SetCell(2, 0, i, p.sources[i].no);
    List_SetCell(2, 1, i, p.sources[i].name);
  }
  List_SetRowCount(2, p.source_count);
  List_Refresh(2);
}

// The input or output items of the four units, unit outermost, switcher innermost.
void Subscribe(const IoPage& p, const char* verb) {
  for (const char* unit : kUnits)
    for (int32_t c = 1; c <= p.connectors; ++c)
      for (const char* swr : kSwitcherNames) Net_SendCommandF("%s %s@%s@%s%d@%s", verb, p.root, unit, p.connector, c, swr);
}

void OnValue(IoPage& p, const char* path, const char* value) {
  const char* unit = nullptr;
  if (listener::HasPrefix(path, "Engineering Setup@KFX@Config@SWR Select@", &unit)) {
    const int32_t u = UnitIndex(p, unit);
    if (u < 0 || (std::strcmp(value, "SWR1") != 0 && std::strcmp(value, "SWR2") != 0)) return;
    SafeStrCopy(p.units[u].swr, value, sizeof p.units[u].swr);
    FillUnits(p);
    return;
  }
  if (!listener::HasPrefix(path, p.root)) return;
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[7];
  if (Split_Path(copy, parts, 7) != 6) return;
  const int32_t u = UnitIndex(p, parts[3]);
  int32_t connector = -1, swr = -1;
  for (int32_t c = 1; c <= p.connectors && c <= kMaxConnectors; ++c) {
    char name[8];
    std::snprintf(name, sizeof name, "%s%d", p.connector, c);
    if (std::strcmp(parts[4], name) == 0) connector = c - 1;
  }
  for (int32_t s = 0; s < kSwitchers; ++s)
    if (std::strcmp(parts[5], kSwitcherNames[s]) == 0) swr = s;
  if (u < 0 || connector < 0 || swr < 0) return;
  for (int32_t i = 0; i < p.source_count; ++i)
    if (std::strcmp(value, p.sources[i].no) == 0) {
      SafeStrCopy(p.units[u].assign[connector][swr], p.sources[i].name, sizeof p.units[u].assign[0][0]);
      FillUnits(p);
      return;
    }
}

void SelectInputRow(IoPage& p, int32_t row) {
  p.current = row;
  List_SetCurrentRow(1, row);
  NB_SetVar(1, row + 1);
}
void SelectSource(IoPage& p, int32_t row) {
  p.source = row;
  List_SetCurrentRow(2, row);
  NB_SetVar(2, row);
}

void OnButton(IoPage& p, const char* path) {
  if (std::strcmp(path, p.set) != 0 || SetupLock_PageLocked()) return;
  if (p.count < 1 || p.current < 0 || p.current >= p.count * p.connectors || p.source < 0 ||
      p.source >= p.source_count)
    return;
  const Unit& u = p.units[p.current / p.connectors];
  Net_SendCommandF("put %s@%s@%s%d@%s#%s", p.root, u.device, p.connector, p.current % p.connectors + 1, u.swr,
                   p.sources[p.source].no);
}

int32_t Init(IoPage& p, int32_t on) {
  if (!on) {
    Subscribe(p, "remove");
    return 1;
  }
  Blit_SurfaceUpd(450, 230, Graphics_Image(IMG_hidariya));
  for (const char* unit : kUnits) Net_SendCommandF("read Engineering Setup@KFX@Config@SWR Select@%s", unit);
  Subscribe(p, "add");
  Subscribe(p, "read");
  BuildSources(p);
  FillSources(p);
  BuildUnits(p);
  FillUnits(p);
  if (p.current >= p.count * p.connectors) p.current = 0;
  if (p.source >= p.source_count) p.source = 0;
  SelectInputRow(p, p.current);
  SelectSource(p, p.source);
  if (SetupLock_PageLocked()) SwButtons_Inhibit({54});
  return 0;
}

int32_t Proc(IoPage& p, uint32_t code, intptr_t a, intptr_t b) {
  const int32_t v = static_cast<int32_t>(b);
  const int32_t rows = p.count * p.connectors;
  switch (code) {
    case MSG_ITEM: OnValue(p, listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL:
      if (a == 1 && v >= 0 && v < rows) SelectInputRow(p, v);
      else if (a == 2 && v >= 0 && v < p.source_count) SelectSource(p, v);
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && v >= 1 && v <= rows) SelectInputRow(p, v - 1);
      else if (a == 2 && v >= 0 && v < p.source_count) SelectSource(p, v);
      break;
    case LMSG_BTNSEL: OnButton(p, listener::ItemPath(a)); break;
    default: break;
  }
  return 0;
}

}  // namespace

// List 1 and its scroll bar end before x 450, where the arrow from the source list stands.
#define KFX_UNIT_LIST_WIDTHS 30, 90, 60, 110
// The source list's scroll bar ends before the knob column.
#define KFX_SOURCE_LIST \
  {2, 2, 14, 500, 76, {"No", "Source"}, {40, 110}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 405, 0}
#define LISTS_END {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}
#define KNOBS_END {0, nullptr, 0, 0, 0, nullptr, 0}

const ButtonRecord KfxInputButtons[] = {
    BT_GridButton(54, 54, BT_MOMENTARY, "Set", nullptr, {{"LOCAL@Engineering Setup@KFX@Input@Set"}}),
    {},
};
const ButtonRecord KfxOutputButtons[] = {
    BT_GridButton(54, 54, BT_MOMENTARY, "Set", nullptr, {{"LOCAL@Engineering Setup@KFX@Output@Set"}}),
    {},
};
const ListRecord KfxInputLists[] = {
    {1, 4, 14, 100, 76, {"No", "KFX Input", "SWR", "Output"}, {KFX_UNIT_LIST_WIDTHS}, {1, LIST_SEPARATOR_NONE}, 0, 1,
     0, 76, 405, 0},
    KFX_SOURCE_LIST,
    LISTS_END,
};
const ListRecord KfxOutputLists[] = {
    {1, 4, 14, 100, 76, {"No", "KFX Output", "SWR", "Re-Entry"}, {KFX_UNIT_LIST_WIDTHS}, {1, LIST_SEPARATOR_NONE}, 0,
     1, 0, 76, 405, 0},
    KFX_SOURCE_LIST,
    LISTS_END,
};
const KnobRecord KfxInputKnobs[] = {
    {1, "No", 16, 1, KFX_UNITS * 4, "Panel@Common@Knob0", 5},
    {2, "Src No", 16, 0, build::FourMe ? 32 : 48, "Panel@Common@Knob1", 5},
    KNOBS_END,
};
const KnobRecord KfxOutputKnobs[] = {
    {1, "No", 16, 1, KFX_UNITS * 4, "Panel@Common@Knob0", 5},
    {2, "Src No", 16, 0, 164, "Panel@Common@Knob1", 5},
    KNOBS_END,
};
const PageProcPair KfxInputPair = {KfxInputPage_Proc, KfxInputPage_Init};
const PageProcPair KfxOutputPair = {KfxOutputPage_Proc, KfxOutputPage_Init};

int32_t KfxInputPage_Init(int32_t on) { return Init(g_input, on); }
int32_t KfxInputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_input, code, a, b);
}
int32_t KfxOutputPage_Init(int32_t on) { return Init(g_output, on); }
int32_t KfxOutputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_output, code, a, b);
}
