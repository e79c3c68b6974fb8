// The Snapshot Xpt Hold pages: the lists, keys and knobs of the bus page and the router page, then
// their page code: the buses of the current region with an "ON" mark for each bus the first
// selected register holds, and the ON and OFF keys that set or clear the hold of the selected rows
// and send the region's whole hold text. The marks change only when the register's list value
// comes back.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/region.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/registers/snapshot_hold.h"
#include "pages/registers/snapshot_pages.h"
#include "pages/registers/snapshot_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

const ListRecord SnapshotXptHoldLists[] = {
    {1, 3, 12, 200, 115, {"No", "Bus", "Xpt Hold"}, {40, 150, 150}, {1, 1, LIST_SEPARATOR_NONE}, 0, 0, 0, 115, 401, 0},
    {0},
};
const ListRecord SnapshotRouterXptHoldLists[] = {
    {1, 10, 12, 120, 115, {"No", "Destination", "1", "2", "3", "4", "5", "6", "7", "8"},
     {40, 150, 40, 40, 40, 40, 40, 40, 40, 40}, {1, 1, 1, 1, 1, 1, 1, 1, 1, LIST_SEPARATOR_NONE}, 0, 0, 0, 115, 401, 0},
    {0},
};

#define HOLD_KEY(id, label, type, x0, item) \
  {id, label, "Xpt Hold", type, x0, 448, x0 + 84, 513, BT_GENERIC, {item}, KNOB_NONE, 0}
#define LEVEL_KEY                                                                                        \
  {52, "RTR Level\nSelect", nullptr, BT_JUMP, 406, 448, 490, 513, BT_GENERIC,                            \
   {"LOCAL@Snapshot@Attribute@Xpt Hold@RTR Level Select"}, KNOB_NONE, 0}
// The bus page's ON and OFF light by the first selected row; the router page's only act.
const ButtonRecord SnapshotXptHoldButtons[] = {
    HOLD_KEY(50, "ON", BT_SELECT, 210, "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#ON"),
    HOLD_KEY(51, "OFF", BT_SELECT, 308, "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#OFF"),
    LEVEL_KEY,
    {0},
};
const ButtonRecord SnapshotRouterXptHoldButtons[] = {
    HOLD_KEY(50, "ON", BT_MOMENTARY, 210, "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#ON"),
    HOLD_KEY(51, "OFF", BT_MOMENTARY, 308, "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#OFF"),
    LEVEL_KEY,
    {0},
};
#undef LEVEL_KEY
#undef HOLD_KEY

// The Bus knob's range follows the rows the page shows.
const KnobRecord SnapshotXptHoldKnobs[] = {
    {1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1},
    {3, "Bus", 16, 1, 1, "Panel@Common@Knob2", 1},
    {0},
};
const KnobRecord SnapshotRouterXptHoldKnobs[] = {
    {1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1},
    {2, "Destination", 16, 1, 128, "Panel@Common@Knob2", 1},
    {0},
};

const PageProcPair SnapshotXptHoldPagePair = {SnapshotXptHoldPage_Proc, SnapshotXptHoldPage_Init};

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

constexpr uint32_t kBusPage = 0x63210001, kRouterPage = 0x63210101;
constexpr int32_t kOnKey = 50, kOffKey = 51, kLevelKey = 52;
constexpr int32_t kRegisterKnob = 1, kDestinationKnob = 2, kBusKnob = 3;
constexpr int32_t kNumberColumn = 0, kNameColumn = 1, kMarkColumn = 2, kFirstLevelColumn = 2;
constexpr int32_t kMaxBuses = SNAPSHOT_HOLD_ROUTER_FLAGS;
constexpr int32_t kBusNameSize = 16, kMarkSize = 4;
constexpr char kOn[] = "ON";

// One bus of the current region: the hold flag of its class's text that it shows, and whether a
// row shows it. A bus no row shows is sent as not held, unless it keeps its mark (keys 5-8 of a
// switcher that has none).
struct Bus {
  char name[kBusNameSize];
  char mark[kMarkSize];  // "ON" or ""
  int32_t flag;
  bool shown;
  bool keeps;
};

struct XptHoldState {
  Bus buses[kMaxBuses];
  int32_t bus_count;
  int32_t rows[kMaxBuses];  // the bus each row shows
  int32_t row_count;
  SnapshotClass cls;
  int32_t pane;  // the router level pane, 0 none
  bool title;    // the title is drawn at the next tick
};
XptHoldState g;
SnapshotPageState& S = SnapshotState;

bool Router() { return g.cls == SnapshotClass::Router; }
bool OneUtility() { return SwrModelType == 256; }
const SnapshotRow& First() { return S.left[S.first]; }
bool Held(const Bus& b) { return std::strcmp(b.mark, kOn) == 0; }

// ---- The buses of the region ----

void AddBus(const char* name, int32_t flag) {
  if (g.bus_count >= kMaxBuses) return;
  Bus& b = g.buses[g.bus_count++];
  SafeStrCopy(b.name, name, sizeof b.name);
  b.mark[0] = '\0';
  b.flag = flag;
  b.shown = true;
  b.keeps = false;
}
void AddNumbered(const char* format, int32_t from, int32_t to, int32_t first_flag) {
  char name[kBusNameSize];
  for (int32_t n = from; n <= to; ++n) {
    std::snprintf(name, sizeof name, format, n);
    AddBus(name, first_flag + n - from);
  }
}

// The main bank of a bank or Sub region (its row in the key counts), and that bank's key count.
int32_t MainBank() {
  return g.cls == SnapshotClass::Sub ? S.region - SNAPSHOT_ROW_FIRST_SUB : S.region;
}
int32_t BankKeys() {
  const int32_t keys = MeKeyCount[MainBank()];
  return keys < 0 ? 0 : keys > 8 ? 8 : keys;
}

void BuildBuses() {
  g.bus_count = 0;
  switch (g.cls) {
    case SnapshotClass::Bank:
    case SnapshotClass::Sub:
      if (build::FourMe) {
        // Both sides in the bank form: the bank's own keys, one utility bus.
        AddBus("BKGD A", SNAPSHOT_HOLD_BKGD_A);
        AddBus("BKGD B", SNAPSHOT_HOLD_BKGD_B);
        AddNumbered("Key %d", 1, BankKeys(), SNAPSHOT_HOLD_KEY1);
        AddBus("Util 1", SNAPSHOT_HOLD_UTIL1);
        AddBus("DME 2nd Video", SNAPSHOT_HOLD_DME2ND);
      } else if (g.cls == SnapshotClass::Bank) {
        AddBus("BKGD A", SNAPSHOT_HOLD_BKGD_A);
        AddBus("BKGD B", SNAPSHOT_HOLD_BKGD_B);
        AddNumbered("Key %d", 1, 8, SNAPSHOT_HOLD_KEY1);
        AddBus(OneUtility() ? "Util" : "Util 1", SNAPSHOT_HOLD_UTIL1);
        AddBus("Util 2", SNAPSHOT_HOLD_UTIL2);
        AddBus("DME 2nd Video", SNAPSHOT_HOLD_DME2ND);
      } else {
        AddNumbered("Key %d", 2, 8, SNAPSHOT_HOLD_SUB_KEY2);
        AddNumbered("Util %d", 1, 3, SNAPSHOT_HOLD_SUB_UTIL1);
        AddBus("DME 2nd Video", SNAPSHOT_HOLD_SUB_DME2ND);
      }
      break;
    case SnapshotClass::User: {
      // The larger switchers and the four-M/E build's have no monitor outputs in a User region.
      const bool monitors = !build::FourMe && SwrModelType != 512 && SwrModelType != 1024;
      AddBus("FM 1", SNAPSHOT_HOLD_FM1);
      AddBus("FM 2", SNAPSHOT_HOLD_FM2);
      if (monitors) AddNumbered("Mon %d", 1, SNAPSHOT_HOLD_MONITORS, SNAPSHOT_HOLD_MON1);
      AddNumbered("Aux %d", 1, build::FourMe ? 24 : SNAPSHOT_HOLD_AUX_BUSES, SNAPSHOT_HOLD_AUX1);
      if (!build::FourMe) {
        AddBus("CCR 1", SNAPSHOT_HOLD_CCR1);
        AddBus("CCR 2", SNAPSHOT_HOLD_CCR2);
      }
      break;
    }
    case SnapshotClass::Dme: AddBus("Fv Fk Bv Bk", 0); break;
    case SnapshotClass::Router:
      for (int32_t d = 1; d <= SNAPSHOT_HOLD_ROUTER_DESTINATIONS; ++d) {
        char name[kBusNameSize];
        std::snprintf(name, sizeof name, "RTR %d", d);
        for (int32_t l = 1; l <= SNAPSHOT_HOLD_ROUTER_LEVELS; ++l) AddBus(name, SnapshotHold_RouterFlag(d, l));
      }
      break;
    case SnapshotClass::None: break;
  }
}

Bus* BusOfFlag(int32_t flag) {
  for (int32_t e = 0; e < g.bus_count; ++e)
    if (g.buses[e].flag == flag) return &g.buses[e];
  return nullptr;
}
void Hide(int32_t flag, bool keeps) {
  if (Bus* b = BusOfFlag(flag)) {
    b->shown = false;
    b->keeps = keeps;
  }
}
// Keys from..8 of a bank or Sub side (a Sub side has no key 1).
void HideKeys(int32_t from, bool keeps) {
  const bool sub = g.cls == SnapshotClass::Sub;
  for (int32_t k = from < 1 ? 1 : from; k <= 8; ++k) {
    if (sub && k == 1) continue;
    Hide(sub ? SNAPSHOT_HOLD_SUB_KEY2 + k - 2 : SNAPSHOT_HOLD_KEY1 + k - 1, keeps);
  }
}

// The buses a bank or Sub side of this switcher lacks. A split system type 1024 gives its banks
// fewer keys and some of them no utility buses; a switcher without function 31 has no keys 5-8,
// which keep whatever the register holds.
void HideMissingBuses() {
  if (build::FourMe || (g.cls != SnapshotClass::Bank && g.cls != SnapshotClass::Sub)) return;
  if (Swr_HasFunction31()) {
    HideKeys(5, true);
    return;
  }
  if (SwrModelType != 1024) return;
  const int32_t keys = BankKeys();
  if (MeSplitMode < 3) {
    if (keys <= 4) HideKeys(5, false);
    return;
  }
  HideKeys(keys + 1, false);
  if (g.cls != SnapshotClass::Bank) return;
  constexpr int32_t kMe1 = 0, kMe2 = 1, kMe3 = 2, kPp = SNAPSHOT_BANKS - 1;
  const int32_t bank = MainBank();
  bool no_utility1 = false, no_utility2 = false;
  if (MeSplitMode == 3) {
    no_utility1 = bank == kMe2;
    no_utility2 = bank == kMe1 || bank == kMe2;
  } else if (MeSplitMode == 4) {
    no_utility1 = bank == kMe2 || bank == kMe3;
    no_utility2 = no_utility1 || bank == kMe1 || bank == kPp;
  }
  if (no_utility1) Hide(SNAPSHOT_HOLD_UTIL1, false);
  if (no_utility2) {
    Hide(SNAPSHOT_HOLD_UTIL2, false);
    Hide(SNAPSHOT_HOLD_DME2ND, false);
  }
}

// The Util 2 row of a bank on a switcher with one utility bus: shown dimmed, never held.
bool IsDimmedUtility(int32_t bus) {
  return !build::FourMe && g.cls == SnapshotClass::Bank && OneUtility() &&
         g.buses[bus].flag == SNAPSHOT_HOLD_UTIL2;
}

// ---- Hold texts ----

uint8_t g_flags[kMaxBuses];

template <int32_t N>
void ReadForm(int32_t (*reader)(const char*, uint8_t (&)[N]), const char* text) {
  uint8_t f[N];
  reader(text, f);
  std::memcpy(g_flags, f, sizeof f);
}

// The hold flags of a text in the current region's form, into g_flags.
void ReadFlags(const char* text) {
  std::memset(g_flags, 0, sizeof g_flags);
  switch (g.cls) {
    case SnapshotClass::Bank: ReadForm(SnapshotHold_ReadBank, text); break;
    // The four-M/E build writes its Sub sides in the bank form.
    case SnapshotClass::Sub:
      if (build::FourMe) ReadForm(SnapshotHold_ReadBank, text);
      else ReadForm(SnapshotHold_ReadSub, text);
      break;
    case SnapshotClass::User: ReadForm(SnapshotHold_ReadUser, text); break;
    case SnapshotClass::Dme: ReadForm(SnapshotHold_ReadDme, text); break;
    case SnapshotClass::Router: ReadForm(SnapshotHold_ReadRouter, text); break;
    case SnapshotClass::None: break;
  }
}

template <int32_t N>
const uint8_t (&Form(const uint8_t* flags))[N] {
  return *reinterpret_cast<const uint8_t(*)[N]>(flags);
}

// g_flags as the current region's hold text; false when the region's text cannot be sent (a Sub
// side while no bank runs a second program).
bool WriteFlags(char* out, size_t size) {
  switch (g.cls) {
    case SnapshotClass::Bank:
      SnapshotHold_WriteBank(Form<SNAPSHOT_HOLD_BANK_FLAGS>(g_flags), OneUtility(), out, size);
      return true;
    case SnapshotClass::Sub:
      if (!IsMp2Available()) return false;
      if (build::FourMe) SnapshotHold_WriteBank(Form<SNAPSHOT_HOLD_BANK_FLAGS>(g_flags), OneUtility(), out, size);
      else SnapshotHold_WriteSub(Form<SNAPSHOT_HOLD_SUB_FLAGS>(g_flags), out, size);
      return true;
    case SnapshotClass::User: {
      const bool monitors = BusOfFlag(SNAPSHOT_HOLD_MON1) != nullptr;
      SnapshotHold_WriteUser(Form<SNAPSHOT_HOLD_USER_FLAGS>(g_flags), monitors, out, size);
      return true;
    }
    case SnapshotClass::Dme: SnapshotHold_WriteDme(Form<SNAPSHOT_HOLD_DME_FLAGS>(g_flags), out, size); return true;
    case SnapshotClass::Router:
      SnapshotHold_WriteRouter(Form<SNAPSHOT_HOLD_ROUTER_FLAGS>(g_flags), out, size);
      return true;
    case SnapshotClass::None: break;
  }
  return false;
}

// ---- The list ----

// Every bus's mark from the first selected register's hold text.
void MarkBuses() {
  ReadFlags(First().holdRaw);
  for (int32_t e = 0; e < g.bus_count; ++e) SafeStrCopy(g.buses[e].mark, g_flags[g.buses[e].flag] ? kOn : "", kMarkSize);
  List_Refresh(1);
}

void FillRows() {
  List_Clear(1);
  g.row_count = 0;
  if (Router()) {
    // Row r: destination r + 1, its eight levels in columns 2-9.
    for (int32_t r = 0; r < SNAPSHOT_HOLD_ROUTER_DESTINATIONS; ++r) {
      const int32_t first = r * SNAPSHOT_HOLD_ROUTER_LEVELS;
      List_SetCell(1, kNumberColumn, r, NumString(r + 1));
      List_SetCell(1, kNameColumn, r, g.buses[first].name);
      for (int32_t l = 0; l < SNAPSHOT_HOLD_ROUTER_LEVELS; ++l)
        List_SetCell(1, kFirstLevelColumn + l, r, g.buses[first + l].mark);
      g.rows[g.row_count++] = first;
    }
    return;
  }
  for (int32_t e = 0; e < g.bus_count; ++e) {
    if (!g.buses[e].shown) continue;
    const int32_t r = g.row_count++;
    g.rows[r] = e;
    List_SetCell(1, kNumberColumn, r, NumString(r + 1));
    List_SetCell(1, kNameColumn, r, g.buses[e].name);
    List_SetCell(1, kMarkColumn, r, g.buses[e].mark);
    if (IsDimmedUtility(e)) List_SetRowAttr(1, r, 1);
  }
}

// ON or OFF lit by the bus in a row; on a switcher with one utility bus both are greyed while the
// row is the Util 2 row.
void ShowOnOff(int32_t row) {
  if (Router() || row < 0 || row >= g.row_count) return;
  const int32_t bus = g.rows[row];
  Local_Post(Held(g.buses[bus]) ? "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#ON"
                                : "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold#OFF");
  const int32_t grey = IsDimmedUtility(bus) ? 1 : 0;
  BT_SetInhibit(kOnKey, grey);
  BT_SetInhibit(kOffKey, grey);
}
void ShowFirstOnOff() { ShowOnOff(List_GetFirstSelectedRow(1)); }

// The level columns shown normally for the levels of the router level mask, dimmed for the rest.
void UpdateLevelColumns() {
  if (!Router()) return;
  S.rtrLevels = static_cast<uint8_t>(RouterLevel_GetMask());
  for (int32_t l = 0; l < SNAPSHOT_HOLD_ROUTER_LEVELS; ++l)
    List_SetColumnAttr(1, kFirstLevelColumn + l, (S.rtrLevels >> l) & 1 ? 0 : 1);
}

// ---- ON and OFF ----

void SendHold() {
  char text[SNAPSHOT_HOLD_TEXT_SIZE];
  if (!WriteFlags(text, sizeof text)) return;
  Net_SendCommandF("put Snapshot@Snapshot@Attribute@Xpt Hold#%X,%d,%d,%s", SnapshotRegionTable[S.region].mask,
                   S.first + 1, S.first + 1, text);
}

// The selected rows take the key's state, every other shown bus its mark; the router's selected
// destinations take it only on the levels of the level mask.
void SetHold(bool on) {
  std::memset(g_flags, 0, sizeof g_flags);
  if (Router()) {
    for (int32_t e = 0; e < g.bus_count; ++e) g_flags[g.buses[e].flag] = Held(g.buses[e]);
    bool changed = false;
    for (int32_t r = 0; r < g.row_count; ++r) {
      if (!List_IsRowSelected(1, r)) continue;
      for (int32_t l = 0; l < SNAPSHOT_HOLD_ROUTER_LEVELS; ++l) {
        if (!((S.rtrLevels >> l) & 1)) continue;
        g_flags[SnapshotHold_RouterFlag(r + 1, l + 1)] = on;
        changed = true;
      }
    }
    if (changed) SendHold();
    return;
  }
  for (int32_t r = 0; r < g.row_count; ++r) {
    const Bus& b = g.buses[g.rows[r]];
    g_flags[b.flag] = List_IsRowSelected(1, r) ? on : Held(b);
  }
  for (int32_t e = 0; e < g.bus_count; ++e)
    if (!g.buses[e].shown && g.buses[e].keeps) g_flags[g.buses[e].flag] = Held(g.buses[e]);
  SendHold();
}

// ---- Title ----

void DrawTitle() {
  Fill_RectUpd(200, 80, 585, 110, 0x003241);
  char title[64];
  std::snprintf(title, sizeof title, "%s   #%d   %s", SnapshotRegionTable[S.region].label, S.first + 1, First().name);
  Draw_TextUpd(205, 87, title, 8, 0xFFFFFF);
}

// ---- Messages ----

void OnValue(const char* path, const char* value) {
  bool current = false;
  const int32_t index = Snapshot_TakeEntry(path, value, false, &current);
  if (index < 0 || !current || index != S.first) return;
  MarkBuses();
  ShowFirstOnOff();
}

void OnListSelect(intptr_t list, intptr_t row) {
  if (list != 1) return;
  const int32_t first = List_GetFirstSelectedRow(1);
  const int32_t knob = Router() ? kDestinationKnob : kBusKnob;
  if (first >= 0 && first < g.row_count && !List_IsPlural(1)) NB_SetVar(knob, first + 1);
  if (!Router()) {
    ShowFirstOnOff();
  } else if (row == first) {
    UpdateLevelColumns();
  }
}

void OnButton(intptr_t path, intptr_t value) {
  if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold")) {
    const char* v = reinterpret_cast<const char*>(value);
    if (v && std::strcmp(v, "ON") == 0) SetHold(true);
    else if (v && std::strcmp(v, "OFF") == 0) SetHold(false);
  } else if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Attribute@Xpt Hold@RTR Level Select")) {
    g.pane = OpenRouterLevelPopup(0);
  }
}

void OnKnob(intptr_t id, intptr_t value) {
  const int32_t v = static_cast<int32_t>(value);
  if (id == kRegisterKnob) {
    if (v < 1 || v > SNAPSHOT_REGISTERS) return;
    S.first = v - 1;
    MarkBuses();
    ShowFirstOnOff();
    g.title = true;
  } else if (id == (Router() ? kDestinationKnob : kBusKnob)) {
    if (v < 1 || v > g.row_count) return;
    List_SetCurrentRow(1, v - 1);
    ShowOnOff(v - 1);
  }
}

}  // namespace

int32_t SnapshotXptHoldPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (g.title) {
        g.title = false;
        DrawTitle();
      }
      break;
    case MSG_ITEM: OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)); break;
    case LMSG_LISTSEL: OnListSelect(a, b); break;
    case LMSG_BTNSEL: OnButton(a, b); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    case LMSG_PANEQUIT:
      if (a == 0 || a != g.pane) break;
      g.pane = 0;
      UpdateLevelColumns();
      break;
    default: break;
  }
  return 0;
}

int32_t SnapshotXptHoldPage_Init(int32_t on) {
  if (!on) return 1;
  g.cls = Snapshot_ClassOf(S.region);
  // A page reached by its number for a region of the other kind shows the fitting one.
  const uint32_t fitting = Router() ? kRouterPage : kBusPage;
  if (CurrentPageId != fitting) {
    RequestedPageId = fitting;
    return 0;
  }
  g.pane = 0;
  Snapshot_Reload(false);
  BuildBuses();
  HideMissingBuses();
  MarkBuses();
  FillRows();
  const int32_t knob = Router() ? kDestinationKnob : kBusKnob;
  NB_SetRange(knob, 1, g.row_count > 0 ? g.row_count : 1);
  BT_SetInhibit(kLevelKey, Router() ? 0 : 1);
  NB_SetVar(kRegisterKnob, S.first + 1);
  NB_SetVar(knob, 1);
  List_SetCurrentRow(1, 0);
  g.title = true;
  RouterLevel_SetMask(S.rtrLevels);
  ShowFirstOnOff();
  UpdateLevelColumns();
  return 0;
}
