// Engineering Setup > Panel > Device Interface > Tally/GPI Output Config: each of the panel's 48
// parallel outputs carries a red or green tally, a GPI output of the switcher or of the panel, or
// nothing; a run of ports takes a run of sources in one Set.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "build4/panel_tally4.h"
#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Pairs a run of panel outputs with a run of sources and sends the pairs to the server. Kind,
// first port, first source and count sit in one page state; list, knob and button events change
// it, and SelectPorts and SelectSources then pull each run back inside its list and show it. Set
// and No Assign send puts and leave this table alone: a row changes when the server reports the
// port and OnValue writes it. Init fills both lists, resets the count and subscribes the ports, so
// it has to run before the page's events.
PanelTallyPortRow PanelTallyPorts[PNL_PARALLEL_OUTPUTS];

namespace {

#define TGO_LOCAL "LOCAL@Engineering Setup@Panel@Device Interface@Tally GPI Output Config"
constexpr int32_t kTallyRows = 100, kGpiRows = 8;

// One line of the source list. The code goes out as four hex digits in a put and is compared in
// the same form when a report is read; number has room for "100" and its end.
struct SourceRow {
  char number[5];
  uint32_t code;
  char name[64];
};
SourceRow g_tally[kTallyRows], g_swr[kGpiRows], g_pnl[kGpiRows];

struct TallyPage {
  uint32_t kind = 1;       // 1 tally, 2 switcher GPI, 3 panel GPI
  int32_t first_port = 0;  // 0..47, kept between visits
  int32_t first_source = 0;
  int32_t count = 1;
} g;

// Rows 0..49 are red and 50..99 green, each half being 48 P rows and two M/E rows. Row 49 gives j
// 49, code 0xE7 and "R-Tally M/E-2 PGM1"; row 98 gives j 48, code 0x80D7 and "G-Tally M/E-1 PGM1".
void BuildSources() {
  for (int32_t i = 0; i < kTallyRows; ++i) {
    SourceRow& r = g_tally[i];
    std::snprintf(r.number, sizeof r.number, "%d", i + 1);
    const bool green = i >= 50;
    const int32_t j = green ? i - 50 : i;
    if (j < 48) {
      r.code = static_cast<uint32_t>(j + 1);
      std::snprintf(r.name, sizeof r.name, green ? "G-Tally P%d" : "R-Tally P%d", j + 1);
    } else {
      r.code = j == 48 ? 0xD7u : 0xE7u;
      std::snprintf(r.name, sizeof r.name, "%c-Tally M/E-%d PGM1", green ? 'G' : 'R', j - 47);
    }
    // Without this bit a green row would have its red twin's code, and the search in
    // PanelTally_SourceName would stop at the red row.
    if (green) r.code |= 0x8000u;
  }
  for (int32_t i = 0; i < kGpiRows; ++i) {
    std::snprintf(g_swr[i].number, sizeof g_swr[i].number, "%d", i + 1);
    std::snprintf(g_pnl[i].number, sizeof g_pnl[i].number, "%d", i + 1);
    g_swr[i].code = g_pnl[i].code = static_cast<uint32_t>(i + 1);
    std::snprintf(g_swr[i].name, sizeof g_swr[i].name, "SWR GPI Output%d", i + 1);
    std::snprintf(g_pnl[i].name, sizeof g_pnl[i].name, "PNL GPI Output%d", i + 1);
  }
}

const SourceRow* Sources(uint32_t kind) { return kind == 1 ? g_tally : kind == 2 ? g_swr : g_pnl; }
int32_t Limit() { return g.kind == 1 ? kTallyRows : kGpiRows; }

// The ids are the ones OnKnob tests. The upper limits here fit the tally kind; SelectKind narrows
// knobs 4 and 5 to 8 for the GPI kinds.
const KnobRecord kKnobs[] = {
    {1, "Port No", 16, 1, PNL_PARALLEL_OUTPUTS, "Panel@Common@Knob0", 10},
    {4, "No", 16, 1, kTallyRows, "Panel@Common@Knob1", 10},
    {5, "Num", 16, 1, PNL_PARALLEL_OUTPUTS, "Panel@Common@Knob2", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

void ShowPorts() {
  for (int32_t i = 0; i < PNL_PARALLEL_OUTPUTS; ++i) {
    List_SetCell(1, 0, i, PanelTallyPorts[i].number);
    List_SetCell(1, 1, i, PanelTallyPorts[i].text);
  }
  List_Refresh(1);
}

// Writes Limit() rows and leaves those below as they are, so going from 100 tally rows to 8 GPI
// rows needs the List_Clear that SelectKind does first.
void ShowSources() {
  // The panel rows show the switcher rows' numbers.
  const SourceRow* numbers = g.kind == 1 ? g_tally : g_swr;
  const SourceRow* names = Sources(g.kind);
  for (int32_t i = 0; i < Limit(); ++i) {
    List_SetCell(2, 0, i, numbers[i].number);
    List_SetCell(2, 1, i, names[i].name);
  }
  List_Refresh(2);
}

// The port run first .. first + count - 1, moved back to end at port 48.
void SelectPorts(int32_t mode) {
  // Port 47 with a count of 4 would reach port 50: first_port 46 becomes 44, and the run covers
  // ports 45 to 48.
  if (g.first_port + g.count > PNL_PARALLEL_OUTPUTS) g.first_port = PNL_PARALLEL_OUTPUTS - g.count;
  if (g.first_port < 0) g.first_port = 0;
  List_SelectRange(1, g.first_port, g.count, mode);
  NB_SetVar(1, g.first_port + 1);
}

// The source run follows the same rule, with its end set by the kind: under a GPI kind,
// first_source 6 with a count of 3 becomes 5, which is sources 6 to 8.
void SelectSources(int32_t mode) {
  if (g.first_source > Limit() - g.count) g.first_source = Limit() - g.count;
  if (g.first_source < 0) g.first_source = 0;
  List_SelectRange(2, g.first_source, g.count, mode);
  NB_SetVar(4, g.first_source + 1);
}

// The kind is stored before anything else because Limit and ShowSources read it. The port run
// stays where it was, while the source run goes back to the top of the new list.
void SelectKind(uint32_t kind) {
  g.kind = kind;
  List_Clear(2);
  ShowPorts();
  const int32_t limit = Limit();
  NB_SetRange(4, 1, limit);
  // A tally run stops at 48 although there are 100 sources, since each source in it needs a port.
  NB_SetRange(5, 1, kind == 1 ? PNL_PARALLEL_OUTPUTS : kGpiRows);
  for (int32_t id : {50, 51, 52}) BT_SetState(id, id - 49 == static_cast<int32_t>(kind) ? BT_STATE_ON : BT_STATE_OFF);
  ShowSources();
  // A count of 20 set under tally drops to 8 here. As the count can't grow, the port run still
  // fits and is selected below without another clamp.
  if (g.count > limit) g.count = limit;
  g.first_source = 0;
  List_SetCurrentRow(1, g.first_port);
  List_SetCurrentRow(2, 0);
  NB_SetVar(4, 1);
  NB_SetVar(1, g.first_port + 1);
  List_SelectRange(1, g.first_port, g.count, 0);
  List_SelectRange(2, 0, g.count, 0);
  NB_SetVar(5, g.count);
}

void OnValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || !std::strstr(path, PNL_TALLY_GPI_ITEM)) return;
  char copy[1024];
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[6] = {};
  // The port number is the fifth and last part of the path; a path that splits into another number
  // of parts is dropped.
  if (Split_Path(copy, parts, 6) != 5) return;
  int32_t port = 0;
  if (!Num_Read("tally/GPI output port", parts[4], 1, PNL_PARALLEL_OUTPUTS, &port)) return;
  constexpr uint32_t kNoKind = UINT32_MAX;
  // PanelTally_SourceName overwrites this once the report splits into two fields, so a malformed
  // report can be told from one with an unknown code.
  uint32_t kind = kNoKind;
  const char* text = PanelTally_SourceName(value, &kind);
  if (kind == kNoKind) return;  // not a kind and a code
  // The row takes the reported kind; a code that names no source of it leaves the text as it was.
  PanelTallyPortRow& row = PanelTallyPorts[port - 1];
  row.kind = kind;
  if (text) SafeStrCopy(row.text, text, sizeof row.text);
  List_SetCell(1, 1, port - 1, row.text);
  List_Refresh(1);
}

// The puts of count ports from the first one, each with the code its source row gives.
void SendRun(bool assign) {
  if (g.count > PNL_PARALLEL_OUTPUTS) return;
  // Has to come before the loop: it may move first_port, and the port numbers sent are taken from
  // it.
  SelectPorts(0);
  List_SetCurrentRow(1, g.first_port);
  const SourceRow* codes = g.kind == 1 ? g_tally : g_swr;
  for (int32_t i = 0; i < g.count; ++i) {
    const int32_t port = g.first_port + i + 1;
    const int32_t src = g.first_source + i;
    if (!assign) {
      // Kind 0 is the form PanelTally_SourceName reads back as "No Assign", whatever the code.
      Net_SendCommandF("put " PNL_TALLY_GPI_ITEM "@%d#00,0000", port);
    } else if (src >= 0 && src < Limit()) {
      // Source index 50 put to port 3 under the tally kind sends "@3#01,8001" after the item name.
      Net_SendCommandF("put " PNL_TALLY_GPI_ITEM "@%d#%02x,%04x", port, g.kind, codes[src].code);
    }
  }
}

// The texts equal the item paths in PanelTallyGpiOutputButtons without the trailing "#*", so a
// path changed in one place has to be changed in the other.
int32_t OnButton(const char* path) {
  if (std::strcmp(path, TGO_LOCAL "@Device Assign") == 0) SendRun(false);
  else if (std::strcmp(path, TGO_LOCAL "@Device Outout") == 0) SelectKind(1);
  else if (std::strcmp(path, TGO_LOCAL "@Device Switcher") == 0) SelectKind(2);
  else if (std::strcmp(path, TGO_LOCAL "@Device Panel") == 0) SelectKind(3);
  else if (std::strcmp(path, TGO_LOCAL "@Device Set") == 0) SendRun(true);
  return 0;
}

int32_t OnListSelect(int32_t list, int32_t row) {
  if (list == 1 && row >= 0 && row < PNL_PARALLEL_OUTPUTS) {
    // The list's own current row goes before the reported one, which is used when the current row
    // is out of range.
    const int32_t current = List_GetCurrentRow(1);
    g.first_port = current >= 0 && current < PNL_PARALLEL_OUTPUTS ? current : row;
    SelectPorts(0);
    return 0;
  }
  if (list == 2 && row >= 0 && row < Limit()) {
    g.first_source = row;
    SelectSources(0);
    return 0;
  }
  return -1;
}

int32_t OnKnob(int32_t knob, int32_t v) {
  if (knob == 1 && v >= 1 && v <= PNL_PARALLEL_OUTPUTS) {
    List_SetCurrentRow(1, v - 1);
    g.first_port = v - 1;
    SelectPorts(2);
    return 0;
  }
  if (knob == 4 && v >= 1 && v <= Limit()) {
    g.first_source = v - 1;
    SelectSources(2);
    return 0;
  }
  // A new count can push either run past its end, so both are placed again: with port 48 first, a
  // count of 3 moves the start to port 46.
  if (knob == 5 && v >= 1 && v <= (g.kind == 1 ? PNL_PARALLEL_OUTPUTS : kGpiRows)) {
    g.count = v;
    SelectPorts(2);
    SelectSources(2);
    return 0;
  }
  return -1;
}

ButtonRecord KindButton(int32_t id, const char* label, int32_t x0, const char* item) {
  ButtonRecord b = EngSetup_Button(id, label, "Parallel Output Assign", BT_SELECT_ONLY, x0, 448, item);
  b.link = KnobTable(kKnobs);
  return b;
}

}  // namespace

// The text is a literal or a name in the static tables, so the caller may keep the pointer. The
// kind is written once the value has two fields, even if nullptr follows for an unknown kind or
// code.
const char* PanelTally_SourceName(const char* value, uint32_t* kind) {
  char copy[64];
  SafeStrCopy(copy, value ? value : "", sizeof copy);
  char* parts[3] = {};
  if (Split_Commas(copy, parts, 3) != 2) return nullptr;
  // The kind is the decimal value of its field, as a number conversion reads it: "xx" is kind 0.
  const uint32_t k = static_cast<uint32_t>(Ini_ToInt(parts[0]));
  *kind = k;
  if (k == 0) return "No Assign";
  if (k > 3) return nullptr;
  // Lets the lookup work before the page has been opened; the page's own call to BuildSources
  // writes the same rows again.
  static bool built = false;
  if (!built) {
    BuildSources();
    built = true;
  }
  // Kinds 2 and 3 compare with the switcher rows' codes, the same numbers as the panel rows'.
  const SourceRow* codes = k == 1 ? g_tally : g_swr;
  const int32_t rows = k == 1 ? kTallyRows : kGpiRows;
  for (int32_t i = 0; i < rows; ++i) {
    // The match is by text, lower-case and padded: "00d7" finds a row, "00D7" and "d7" don't.
    char code[8];
    std::snprintf(code, sizeof code, "%04x", codes[i].code);
    if (std::strcmp(code, parts[1]) == 0) return Sources(k)[i].name;
  }
  return nullptr;
}

const ButtonRecord PanelTallyGpiOutputButtons[] = {
    EngSetup_Button(49, "No Assign", nullptr, BT_MOMENTARY, 112, 448, TGO_LOCAL "@Device Assign#*"),
    KindButton(50, "Tally\nOutput", 210, TGO_LOCAL "@Device Outout#*"),
    KindButton(51, "Switcher", 308, TGO_LOCAL "@Device Switcher#*"),
    KindButton(52, "Panel", 406, TGO_LOCAL "@Device Panel#*"),
    EngSetup_Button(53, "Set", nullptr, BT_MOMENTARY, 504, 448, TGO_LOCAL "@Device Set#*"),
    {},
};
const ListRecord PanelTallyGpiOutputLists[] = {
    {1, 2, 15, 100, 76, {"Port No", "Tally/GPI Output"}, {70, 170}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 427, 0},
    {2, 2, 15, 458, 76, {"No", "Output Assign"}, {50, 140}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 427, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair PanelTallyGpiOutputPair = {PanelTallyGpiOutputPage_Proc, PanelTallyGpiOutputPage_Init};

int32_t PanelTallyGpiOutputPage_Init(int32_t on) {
  if (!on) {
    for (int32_t n = 1; n <= PNL_PARALLEL_OUTPUTS; ++n) Net_SendCommandF("remove " PNL_TALLY_GPI_ITEM "@%d", n);
    return 1;
  }
  for (int32_t n = 1; n <= PNL_PARALLEL_OUTPUTS; ++n) Net_SendCommandF("add " PNL_TALLY_GPI_ITEM "@%d", n);
  for (int32_t i = 0; i < PNL_PARALLEL_OUTPUTS; ++i) {
    PanelTallyPortRow& r = PanelTallyPorts[i];
    std::snprintf(r.number, sizeof r.number, "%d", i + 1);
    SafeStrCopy(r.text, "No Assign", sizeof r.text);
    r.kind = 0;
  }
  List_Clear(1);
  List_Clear(2);
  ShowPorts();
  BuildSources();
  g.kind = 1;
  ShowSources();
  g.first_source = 0;
  g.count = 1;
  // With the count back at 1, a first port anywhere in 0..47 fits, so the one from the last visit
  // is kept.
  if (g.first_port < 0 || g.first_port >= PNL_PARALLEL_OUTPUTS) g.first_port = 0;
  List_SetCurrentRow(1, g.first_port);
  List_SetCurrentRow(2, 0);
  BT_SetState(50, BT_STATE_ON);
  BT_SetState(51, BT_STATE_OFF);
  BT_SetState(52, BT_STATE_OFF);
  // The knob table's own limits suit the tally kind set above, so no NB_SetRange is needed here.
  NB_Create(kKnobs, "Tally\nOutput");
  NB_SetVar(4, g.first_source + 1);
  NB_SetVar(1, g.first_port + 1);
  NB_SetVar(5, g.count);
  // On a locked page the two buttons that send puts are inhibited; the kind buttons are left
  // alone.
  if (SetupLock_PageLocked()) SwButtons_Inhibit({49, 53});
  return 0;
}

int32_t PanelTallyGpiOutputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); return 0;
    case LMSG_LISTSEL: return OnListSelect(static_cast<int32_t>(a), static_cast<int32_t>(b));
    case LMSG_KNOBVAR: return OnKnob(static_cast<int32_t>(a), static_cast<int32_t>(b));
    case LMSG_BTNSEL: return OnButton(listener::ItemPath(a));
    default: return 0;
  }
}
