// swmenu4's Ethernet Status page.
#include "build4/ethernet_status4.h"

#include <cstdio>
#include <cstring>

#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/maintenance/diagnosis.h"

// Keeps a matrix of links between ten nodes and shows its used cells as a three-column list.
// Opening the page marks which pairs exist and forgets earlier reports; item messages then store
// link codes or only ask for a redraw, and the next tick rebuilds the list. Everything passes
// through EthLinks: the codes hold what the units reported, while the cells hold the names and the
// state text derived at each rebuild.
EthLinkMatrix EthLinks;

const ListRecord DiagEthernetStatusLists[] = {
    {1, 3, 11, 100, 76, {"Unit", "Link", "Status"}, {120, 120, 160}, {LIST_SEPARATOR_NONE, 0, 0}, 0, 1, 0, 76, 339, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair DiagEthernetStatusPagePair = {DiagEthernetStatusPage_Proc, DiagEthernetStatusPage_Init};

namespace {

constexpr int32_t kLogCategory = 10;
constexpr int32_t kUi = 0, kPanel = 1, kFirstSwitcher = 2, kFirstDme = 4, kDcu1 = 8, kDcu2 = 9;
constexpr int32_t kList = 1;
constexpr size_t kValueSize = 256;

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

const char* PanelName() { return ActivePnlCount > 0 && ActivePnl[0] ? ActivePnl[0]->name : ""; }

// Makes the ordered pair a list row. The name fields hold seven characters and a terminator, and
// the state stays empty until Refill sets it.
void Mark(int32_t from, int32_t to, const char* first, const char* second) {
  EthLinkCell& c = EthLinks.cells[from][to];
  c.used = 1;
  SafeStrCopy(c.first, first, sizeof c.first);
  SafeStrCopy(c.second, second, sizeof c.second);
}

// The DME node of a DME name by its first four characters; any other name counts as DME1.
int32_t DmeNode(const char* name) {
  for (int32_t i = 0; i < 4; ++i) {
    char dme[8];
    std::snprintf(dme, sizeof dme, "DME%d", i + 1);
    if (std::strncmp(name, dme, 4) == 0) return kFirstDme + i;
  }
  return kFirstDme;
}

// The node of an active switcher of that name, -1 for none.
int32_t SwitcherNode(const char* name) {
  // Only two nodes are set aside for switchers, so a third active one is never matched.
  for (int32_t i = 0; i < ActiveSwrCount && i < 2; ++i)
    if (ActiveSwr[i] && Same(ActiveSwr[i]->name, name)) return kFirstSwitcher + i;
  return -1;
}

void BuildCells() {
  std::memset(EthLinks.cells, 0, sizeof EthLinks.cells);
  // Zero means connected, so clearing the codes with memset would show unreported links as good.
  for (auto& row : EthLinks.codes)
    for (int32_t& code : row) code = -1;
  const char* panel = PanelName();
  // The UI and panel groups carry their own name only in their first row; the later rows pass an
  // empty first text, so the name is not repeated down the column.
  Mark(kUi, kPanel, "UI", panel);
  Mark(kPanel, kUi, panel, "UI");
  for (int32_t s = 0; s < ActiveSwrCount && s < 2; ++s) {
    if (!ActiveSwr[s]) continue;
    const int32_t swr = kFirstSwitcher + s;
    const char* name = ActiveSwr[s]->name;
    Mark(kUi, swr, "", name);
    Mark(kPanel, swr, "", name);
    Mark(swr, kPanel, s == 0 ? name : "", panel);
    for (int32_t d = 0; d < ActiveDmeCount; ++d) {
      if (!ActiveDme[d]) continue;
      const char* dme_name = ActiveDme[d]->name;
      const int32_t dme = DmeNode(dme_name);
      Mark(kUi, dme, "", dme_name);
      Mark(kPanel, dme, "", dme_name);
      Mark(swr, dme, "", dme_name);
      Mark(dme, kPanel, s == 0 ? dme_name : "", panel);
      Mark(dme, swr, "", name);
    }
  }
  Mark(kPanel, kDcu1, "", "DCU1");
  Mark(kPanel, kDcu2, "", "DCU2");
  Mark(kDcu1, kPanel, "DCU1", panel);
  Mark(kDcu2, kPanel, "DCU2", panel);
}

// Splits a notice value into exactly n fields and reads the last as a hexadecimal code.
bool Fields(const char* value, char* buffer, char** f, int32_t n, int32_t* code) {
  // The split works on this copy, and the field pointers lead into it, so the caller's buffer must
  // outlive them.
  SafeStrCopy(buffer, value ? value : "", kValueSize);
  char* parts[4] = {};
  // Asking for one field more than wanted lets a surplus field spoil the count. The parts array
  // limits n to 3.
  if (Split_Commas(buffer, parts, n + 1) != n) return false;
  for (int32_t i = 0; i < n; ++i) f[i] = parts[i];
  uint32_t v = 0;
  // The upper bound keeps the code non-negative as int32_t, so a report can't be mistaken for the
  // -1 of an unreported link.
  if (!Num_ReadHex("Ethernet Status code", f[n - 1], 0, 0x7FFFFFFF, &v)) return false;
  *code = static_cast<int32_t>(v);
  return true;
}

// Leaves the redraw to the next tick, so several notices between two ticks cost one rebuild.
void Store(int32_t from, int32_t to, int32_t code) {
  EthLinks.codes[from][to] = code;
  EthLinks.refresh = 1;
}

int32_t OnSwitcherNotice(const char* value) {
  char buffer[kValueSize];
  char* f[3] = {};
  int32_t code = 0;
  if (!Fields(value, buffer, f, 3, &code)) return -1;
  const int32_t swr = SwitcherNode(f[0]);
  // A well-formed notice about an unknown switcher is dropped with 0; only a malformed one returns
  // -1 and gets logged.
  if (swr < 0 || ActiveDmeCount <= 0) return 0;
  const int32_t dme = DmeNode(f[1]);
  // The switcher's report counts for both directions: with the first switcher and "DME2", code 0
  // goes to codes[2][5] and codes[5][2].
  Store(swr, dme, code);
  Store(dme, swr, code);
  return 0;
}

int32_t OnDmeNotice(const char* value) {
  char buffer[kValueSize];
  char* f[3] = {};
  int32_t code = 0;
  if (!Fields(value, buffer, f, 3, &code)) return -1;
  const int32_t swr = SwitcherNode(f[1]);
  if (swr < 0 || ActiveDmeCount <= 0) return 0;
  // Here the DME comes first in the value, and only its own direction is stored; the switcher's
  // row keeps its code.
  Store(DmeNode(f[0]), swr, code);
  return 0;
}

int32_t OnPanelNotice(const char* value) {
  char buffer[kValueSize];
  char* f[2] = {};
  int32_t code = 0;
  if (!Fields(value, buffer, f, 2, &code)) return -1;
  const int32_t dcu = Same(f[0], "DCU1") ? kDcu1 : Same(f[0], "DCU2") ? kDcu2 : -1;
  if (dcu < 0) return 0;
  Store(kPanel, dcu, code);
  Store(dcu, kPanel, code);
  return 0;
}

void SetState(int32_t from, int32_t to, bool on) {
  SafeStrCopy(EthLinks.cells[from][to].state, on ? "Connected" : "Not Connected", sizeof EthLinks.cells[from][to].state);
}

void Refill() {
  for (int32_t i = 0; i < ETH_NODES; ++i)
    for (int32_t j = 0; j < ETH_NODES; ++j) {
      const int32_t code = EthLinks.codes[i][j];
      SafeStrCopy(EthLinks.cells[i][j].state, code == 0 ? "Connected" : code > 0 ? "Not Connected" : "?",
                  sizeof EthLinks.cells[i][j].state);
    }
  // The processor connection flags: flag n is the menu unit's link with node n + 1.
  for (int32_t n = 0; n < PROCESSOR_FLAGS && n + 1 < kDcu1; ++n) {
    const bool on = SYS_ProcessorStatus[n] != 0;
    SetState(kUi, n + 1, on);
    if (n == 0) {
      SetState(kPanel, kUi, on);
    } else {
      SetState(n + 1, kPanel, on);
      SetState(kPanel, n + 1, on);
    }
  }
  List_Clear(kList);
  int32_t row = 0;
  for (int32_t i = 0; i < ETH_NODES; ++i)
    for (int32_t j = 0; j < ETH_NODES; ++j) {
      // Rows are numbered by used cells only, so the list has no gaps and follows node order,
      // first by source and then by destination.
      EthLinkCell& c = EthLinks.cells[i][j];
      if (!c.used) continue;
      List_SetCell(kList, 0, row, c.first);
      List_SetCell(kList, 1, row, c.second);
      List_SetCell(kList, 2, row, c.state);
      // The first letter is enough to pick out "Not Connected"; "Connected" and "?" both get
      // attribute 0.
      List_SetCellAttr(kList, 2, row, c.state[0] == 'N' ? 2 : 0);
      ++row;
    }
  List_Refresh(kList);
}

}  // namespace

// Names and active units are read only here, so a change while the page is open shows after it is
// opened again. Setting refresh makes the first tick fill the list even if no notice has come.
int32_t DiagEthernetStatusPage_Init(int32_t on) {
  if (!on) return 1;
  SelfDiag_RefreshAll();
  BuildCells();
  EthLinks.refresh = 1;
  return 0;
}

int32_t DiagEthernetStatusPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_TICK) {
    if (EthLinks.refresh) {
      // Cleared before the rebuild, so a request raised during it would survive to the next tick.
      EthLinks.refresh = 0;
      Refill();
    }
    return 0;
  }
  if (code != MSG_ITEM || a == 0) return 0;
  const char* path = reinterpret_cast<const char*>(a);
  const char* value = b ? reinterpret_cast<const char*>(b) : "";
  int32_t result = 0;
  // The three notices need an exact path, while the status paths match by prefix. Those carry
  // nothing that is read here: they only trigger a redraw from SYS_ProcessorStatus.
  if (Same(path, "INFORMATION@SWR Self Diagnosis Notice@Ethernet Status")) result = OnSwitcherNotice(value);
  else if (Same(path, "INFORMATION@DME Self Diagnosis Notice@Ethernet Status")) result = OnDmeNotice(value);
  else if (Same(path, "INFORMATION@PNL Self Diagnosis Notice@Ethernet Status")) result = OnPanelNotice(value);
  else if (std::strncmp(path, "Info@Processor Status@", 22) == 0 || std::strncmp(path, "CONNECT@Status", 14) == 0)
    EthLinks.refresh = 1;
  if (result < 0) Log(5, kLogCategory, "Ethernet Status: [%.60s] is no link report", value);
  return 0;
}
