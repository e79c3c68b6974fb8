// Maintenance > Board Config: which board slots a switcher records as fitted (its EEPROM's Board
// Exist Set), set slot by slot or from an auto scan of the boards the unit finds.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/maintenance/board_pages.h"
#include "pages/maintenance/maintenance/maint_pages.h"

namespace {
// Key ids and positions follow the device row: i = 2 (DME1) gives id 0x23 and x 308 to 392.
// GreyDeviceButtons relies on the same 0x21 + i.
constexpr ButtonRecord DeviceKey(int32_t i, const char* label, const char* item) {
  return Maint_Key(0x21 + i, label, "Device Select", BT_SELECT, 112 + 98 * i, 360, 196 + 98 * i, 425, item);
}
}  // namespace

const ButtonRecord MaintBoardConfigButtons[] = {
    DeviceKey(0, "SWR1", "LOCAL@Maintenance@Board Config@Device Select#SWR1"),
    DeviceKey(1, "SWR2", "LOCAL@Maintenance@Board Config@Device Select#SWR2"),
    DeviceKey(2, "DME1", "LOCAL@Maintenance@Board Config@Device Select#DME1"),
    DeviceKey(3, "DME2", "LOCAL@Maintenance@Board Config@Device Select#DME2"),
    DeviceKey(4, "DME3", "LOCAL@Maintenance@Board Config@Device Select#DME3"),
    DeviceKey(5, "DME4", "LOCAL@Maintenance@Board Config@Device Select#DME4"),
    Maint_Key(0x31, "Exist", "Board Status", BT_SELECT_CLEAR, 112, 448, 196, 513,
              "LOCAL@Maintenance@Board Config@Board Status#Exist"),
    Maint_Key(0x32, "Not Exist", "Board Status", BT_SELECT_CLEAR, 210, 448, 294, 513,
              "LOCAL@Maintenance@Board Config@Board Status#Not Exist"),
    Maint_Key(0x33, "Auto Scan", "Auto Scan", BT_MOMENTARY, 308, 448, 392, 513,
              "LOCAL@Maintenance@Board Config@Auto Scan@Auto Scan"),
    Maint_Key(0x34, "Clear", "Auto Scan", BT_MOMENTARY, 406, 448, 490, 513, "LOCAL@Maintenance@Board Config@Auto Scan@Clear"),
    Maint_Key(0x35, "Execute", "Auto Scan", BT_MOMENTARY, 504, 448, 588, 513,
              "LOCAL@Maintenance@Board Config@Auto Scan@Execute"),
    Maint_Key(0x36, "Mainte-\n nance\n> Main", nullptr, BT_JUMP, 602, 448, 686, 513, "#59370000"),
    {},
};
// The range 1 to 17 is that of the longest board table; SelectDevice narrows it to the slots of
// the chosen unit.
const KnobRecord MaintBoardConfigKnobs[] = {
    {1, "Slot No", 16, 1, 17, "Panel@Common@Knob0", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const ListRecord MaintBoardConfigLists[] = {
    {1, 3, 11, 100, 76, {"Slot No", "Board Name", "Board Status"}, {60, 100, 120}, {LIST_SEPARATOR_NONE, 0, 0}, 0, 1, 0,
     76, 340, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair MaintBoardConfigPagePair = {MaintenanceBoardConfigPage_Proc, MaintenanceBoardConfigPage_Init};

namespace {

constexpr const char* kDeviceItem = "LOCAL@Maintenance@Board Config@Device Select";
constexpr const char* kStatusItem = "LOCAL@Maintenance@Board Config@Board Status";
constexpr const char* kScanItem = "LOCAL@Maintenance@Board Config@Auto Scan@Auto Scan";
constexpr const char* kClearItem = "LOCAL@Maintenance@Board Config@Auto Scan@Clear";
constexpr const char* kExecuteItem = "LOCAL@Maintenance@Board Config@Auto Scan@Execute";
constexpr const char* kBitsPath = "Info@Board Config@Board Exist Set@";
constexpr const char* kProcessorPath = "Info@Processor Status@";
constexpr int32_t kList = 1;
constexpr int32_t kKnob = 1;
constexpr int32_t kDevices = 6;
// Must cover the longest table of the catalogue, because the page's slot and text arrays are sized
// by it and filled without a further check.
constexpr int32_t kMaxSlots = 17;
constexpr int32_t kSwrBits = 17;
constexpr int32_t kDmeBits = 8;
constexpr int32_t kCountdownMs = 100;

// ---- the catalogue of board tables
struct SlotRow {
  int32_t slot;
  int32_t dme_index;  // 0: a board of the unit itself; 251..256: a board of the attached DME
  const char* name;   // empty: no board in the slot
  bool processor;     // the unit's main processor board: always present
};
// A model number alone does not identify a table: 4 and 8 stand for a switcher as well as a DME,
// with different boards.
struct BoardTable {
  int32_t slots;
  int32_t model;
  const char* model_name;
  const SlotRow* rows;
};
const SlotRow kQtr1000a[] = {
    {1, 0, "IN-A", false},  {2, 0, "", false},      {3, 0, "IN-B", false},   {4, 0, "IN-C", false},
    {5, 0, "", false},      {6, 0, "ME-1", false},  {7, 0, "", false},       {8, 0, "ME-2", false},
    {9, 0, "OUT-A", false}, {10, 0, "", false},     {11, 0, "OUT-B", false}, {12, 0, "FM", false},
    {13, 0, "REF", false},  {14, 0, "IF-A", false}, {15, 0, "IF-B", false},  {16, 0, "PS-IF", false},
    {17, 0, "CPU-1000", true},
};
const SlotRow kQtr1000asf[] = {
    {1, 0, "IN-A", false}, {2, 0, "ME-1", false}, {3, 0, "OUT-A", false}, {4, 0, "FM", false},
    {5, 0, "REF", false},  {6, 0, "IF-A", false}, {7, 0, "PS-IF", false}, {8, 0, "CPU-1000S", true},
};
const SlotRow kPlk6000[] = {
    {1, 0, "", false},       {2, 254, "DVP-6000", false}, {3, 256, "CPU-6000D", true}, {4, 0, "CPU-6000", true},
    {5, 0, "IN-A", false},   {6, 0, "IN-B", false},       {7, 0, "ME-1", false},       {8, 0, "ME-2", false},
    {9, 0, "OUT-A", false},  {10, 0, "", false},          {11, 0, "FM", false},        {12, 0, "", false},
    {13, 0, "REF", false},   {14, 0, "IF-A", false},      {15, 0, "", false},          {16, 0, "PS-IF", false},
    {17, 0, "", false},
};
const SlotRow kPlk6000sf[] = {
    {1, 254, "DVP-6000S", false}, {2, 256, "CPU-6000DS", true}, {3, 0, "CPU-6000S", true}, {4, 0, "IN-A", false},
    {5, 0, "ME-1", false},        {6, 0, "OUT-A", false},       {7, 0, "REF", false},      {8, 0, "PS-IF", false},
};
const SlotRow kRkh1000a[] = {
    {1, 255, "DVP-1A", false}, {2, 254, "DVP-1B", false}, {3, 253, "DIO-1", false}, {4, 256, "CPU-1000D", true},
};
const SlotRow kRkh6000[] = {
    {1, 0, "", false},          {2, 255, "DVP-6A", false}, {3, 254, "DVP-6B", false}, {4, 253, "DVP-6C", false},
    {5, 252, "DVP-6D", false},  {6, 251, "DIO-6", false},  {7, 0, "", false},         {8, 256, "CPU-6000E", true},
};
// The order matters. SwitcherTable searches the first four entries, and SelectDevice takes entries
// 4 and 5 by position for the DMEs.
const BoardTable kCatalogue[] = {
    {17, 16, "QTR-1000A", kQtr1000a}, {8, 32, "QTR-1000ASF", kQtr1000asf}, {17, 4, "PLK-6000", kPlk6000},
    {8, 8, "PLK-6000SF", kPlk6000sf}, {4, 8, "RKH-1000A", kRkh1000a},     {8, 4, "RKH-6000", kRkh6000},
};
// Stops before the DME tables, so model 8 finds PLK-6000SF and not RKH-1000A. An unknown model
// gives null, which leaves the page with no slots.
const BoardTable* SwitcherTable(int32_t model) {
  for (int32_t i = 0; i < 4; ++i)
    if (kCatalogue[i].model == model) return &kCatalogue[i];
  return nullptr;
}

struct Device {
  const char* name;
  bool present;
  int32_t model;
};
// The working copy of a catalogue row plus what has been learnt about it. The name holds ten
// characters and the terminator, just enough for "CPU-6000DS".
struct Slot {
  int32_t slot;
  char name[11];
  int32_t dme_index;
  bool processor;
  int32_t recorded;  // -1 unknown, 0 Not Exist, 1 Exist
  int32_t scanned;
  // UpdateSlots decides marks that are still -1 and leaves the others. That is why a slot set by
  // hand gets -2: a later answer does not mark it as differing again.
  int32_t mark;      // -1 none, 0 the scan agrees, 1 it differs, -2 set by hand after a scan
};
struct Bits {
  uint8_t recorded;
  uint8_t scanned;
};

struct Page {
  Device devices[kDevices] = {{"SWR1", false, 0}, {"SWR2", false, 0}, {"DME1", false, 0},
                              {"DME2", false, 0}, {"DME3", false, 0}, {"DME4", false, 0}};
  // Row in devices: 0 and 1 are switchers, 2 to 5 are DMEs, -1 means that no known unit is
  // present.
  int32_t selected = -1;
  const BoardTable* table = nullptr;
  int32_t slot_count = 0;
  Slot slots[kMaxSlots];
  // Counted from 0, while the Slot No knob counts from 1; SelectRow and the page procedure convert
  // between them.
  int32_t current = 0;
  bool scan_result = false;
  // While set, DrawModel leaves the model name blank; the countdown clears it and draws the name.
  bool device_change = false;
  // Requests a redraw of the model text at the next tick, so several changes before it cost one
  // drawing.
  bool model_text = false;
  int32_t countdown = 0;  // ms; 0 stopped
  char slot_text[kMaxSlots][4];
};
Page g_page;
// Kept for the run: the switchers' EEPROM and scanned bits, the DMEs' recorded and scanned bits.
Bits g_swr_bits[2][kSwrBits];
Bits g_dme_bits[4][kDmeBits];

// Null on either side compares as different, so callers can pass lookup results and message values
// unchecked.
bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
bool IsDmeRow(int32_t row) { return row >= 2 && row < kDevices; }
// An empty or unknown name gives -1, which callers use to ignore processors without a unit.
int32_t RowOf(const char* name) {
  for (int32_t i = 0; i < kDevices; ++i)
    if (Same(g_page.devices[i].name, name)) return i;
  return -1;
}
// The switcher row of a DME row (SWR1 for DME1 and DME2, SWR2 for DME3 and DME4).
int32_t SwitcherOf(int32_t dme_row) { return dme_row <= 3 ? 0 : 1; }
// The attached DME of model 2 of a switcher row, -1 when none.
int32_t AttachedDme(int32_t swr_row) {
  // Switcher row 0 looks at rows 2 and 3, switcher row 1 at rows 4 and 5; the first present DME of
  // model 2 wins.
  for (int32_t row : {2 + 2 * swr_row, 3 + 2 * swr_row})
    if (g_page.devices[row].present && g_page.devices[row].model == 2) return row;
  return -1;
}

// The unit a processor number stands for ("SWR1" .. "DME4" by the panel's assignment), "" none.
const char* ProcessorUnit(int32_t n) {
  // An own panel number outside the assignment table falls back to row 0 instead of indexing past
  // its end.
  const int32_t own = OwnPanelNumber >= 0 && OwnPanelNumber < ASSIGN_ROWS ? OwnPanelNumber : 0;
  const int32_t first = PanelAssign[own].main, second = PanelAssign[own].second;
  auto swr = [](int32_t number) { return number > 0 && number < UNIT_NAMES ? UnitNameTable[UNIT_NAMES_SWR][number] : ""; };
  auto dme = [](int32_t sw, int32_t position) {
    // The switcher number indexes SwitcherAssign, so an unassigned one (0) or one past the table
    // yields no name.
    if (sw <= 0 || sw >= ASSIGN_ROWS) return "";
    const int32_t number = SwitcherAssign[sw][position];
    return number > 0 && number < UNIT_NAMES ? UnitNameTable[UNIT_NAMES_DME][number] : "";
  };
  switch (n) {
    case 1: return swr(first);
    case 2: return swr(second);
    case 3: return dme(first, 0);
    case 4: return dme(first, 1);
    // With function 130 the first switcher has four DME positions, and processors 5 and 6 are its
    // third and fourth. Otherwise they are the first two DMEs of the second switcher.
    case 5: return Dme_OkUnitHasFunction130() ? dme(first, 2) : dme(second, 0);
    case 6: return Dme_OkUnitHasFunction130() ? dme(first, 3) : dme(second, 1);
    default: return "";
  }
}

// Marks a device row present when its unit has a model the page knows.
bool LookUp(int32_t row) {
  const DeviceRecord* r = Device_FindByName(g_page.devices[row].name);
  if (!r) return false;
  const int32_t m = r->model_type;
  // Switchers and DMEs accept different models: 16 is valid for a switcher row alone, 2 for a DME
  // row alone. A unit of another model stays absent, so no table is looked up for it.
  const bool known = IsDmeRow(row) ? (m == 8 || m == 4 || m == 2) : (m == 16 || m == 32 || m == 4 || m == 8);
  if (!known) return false;
  g_page.devices[row].present = true;
  g_page.devices[row].model = m;
  return true;
}

void DrawModel() {
  const bool shown = !g_page.device_change && g_page.slot_count > 0 && g_page.table;
  char text[40];
  std::snprintf(text, sizeof text, "Model: %s", shown ? g_page.table->model_name : "");
  // Clears the whole field first, because the new name can be shorter than the old one, or empty.
  Fill_RectUpd(470, 98, 650, 121, 0x005A6E);
  Draw_TextUpd(475, 105, text, 3, shown ? 0xFFFFFF : 0x787878);
}

void GreyDeviceButtons() {
  for (int32_t i = 0; i < kDevices; ++i) BT_SetInhibit(0x21 + i, g_page.devices[i].present ? 0 : 1);
}

// Chooses the first present device (none: -1).
void Pick() {
  g_page.selected = -1;
  // None of the six device keys carries this value, so the item names no unit until SelectDevice
  // posts the chosen one.
  Local_PostF("%s#UNKOWN", kDeviceItem);
  // Searching from row 0 prefers SWR1, then SWR2, and takes a DME when no switcher is present.
  for (int32_t i = 0; i < kDevices; ++i) {
    if (g_page.devices[i].present) {
      g_page.selected = i;
      break;
    }
  }
  GreyDeviceButtons();
}

void Detect() {
  // All rows are cleared before the processors are asked, otherwise a unit that has gone would
  // keep its key and could be picked.
  for (Device& d : g_page.devices) d.present = false, d.model = 0;
  for (int32_t n = 1; n <= 6; ++n) {
    const int32_t row = RowOf(ProcessorUnit(n));
    if (row >= 0 && SYS_ProcessorStatus[n]) LookUp(row);
  }
  Pick();
}

// ---- slot states

// The switcher whose EEPROM a device's table writes: itself, or the switcher of a DME of model 2.
int32_t EepromSwitcher() {
  // Returns -1 for a DME of model 4 or 8, which has no switcher EEPROM behind its table.
  // ReadEeprom, Execute and SetSlot all do nothing on -1.
  const int32_t s = g_page.selected;
  if (s < 0) return -1;
  if (!IsDmeRow(s)) return s;
  return g_page.devices[s].model == 2 ? SwitcherOf(s) : -1;
}

void AutoScanButtons() {
  if (g_page.selected < 0) {
    for (int32_t id : {0x33, 0x34, 0x35}) BT_SetInhibit(id, 1);
    return;
  }
  bool differs = false;
  // One differing slot is enough to enable Clear and Execute; if the scan agrees everywhere there
  // is nothing to discard or write.
  for (int32_t i = 0; i < g_page.slot_count; ++i) differs = differs || g_page.slots[i].mark == 1;
  BT_SetInhibit(0x33, 0);
  BT_SetInhibit(0x34, differs ? 0 : 1);
  BT_SetInhibit(0x35, differs ? 0 : 1);
}

void BoardStatusButtons() {
  const int32_t r = g_page.current;
  // The keys need a named board whose state is known. An empty slot, or a unit whose bits have not
  // arrived yet, falls through to the unknown value and inhibited keys.
  if (r >= 0 && r < g_page.slot_count && g_page.slots[r].recorded != -1 && g_page.slots[r].name[0]) {
    const Slot& s = g_page.slots[r];
    char text[96];
    // The processor board is shown as Exist with both keys inhibited, so its state cannot be
    // changed by hand.
    if (s.processor) {
      std::snprintf(text, sizeof text, "%s#Exist", kStatusItem);
      BT_SetValue(text, 0);
      BT_SetInhibit(0x31, 1);
      BT_SetInhibit(0x32, 1);
      return;
    }
    // For a differing slot the key shows the scanned state, not the recorded one, with the second
    // argument set to 1 to tell it from a settled state.
    const bool undecided = g_page.scan_result && s.mark == 1;
    const int32_t v = undecided ? s.scanned : s.recorded;
    std::snprintf(text, sizeof text, "%s#%s", kStatusItem, v < 0 ? "Empty" : v == 0 ? "Not Exist" : "Exist");
    BT_SetValue(text, undecided ? 1 : 0);
    BT_SetInhibit(0x31, 0);
    BT_SetInhibit(0x32, 0);
    return;
  }
  char text[96];
  std::snprintf(text, sizeof text, "%s#UNKNOWN", kStatusItem);
  BT_SetValue(text, 0);
  BT_SetInhibit(0x31, 1);
  BT_SetInhibit(0x32, 1);
}

// The list and the knob both end here, which keeps them on the same slot. Row 4 sets the knob to
// 5; a row outside the table changes nothing.
void SelectRow(int32_t r) {
  if (r < 0 || r >= g_page.slot_count) return;
  g_page.current = r;
  List_SetCurrentRow(kList, r);
  NB_SetVar(kKnob, r + 1);
  BoardStatusButtons();
}

void StatusColumn() {
  static const char* const kStates[2] = {"Not Exist", "Exist"};
  for (int32_t i = 0; i < g_page.slot_count; ++i) {
    const Slot& s = g_page.slots[i];
    if (!s.name[0]) continue;
    int32_t state = s.recorded;
    uint8_t attr = 0;
    // The processor test comes before the scan mark, so that board reads Exist whatever a scan
    // reported.
    if (s.processor) {
      state = 1;
    } else if (s.mark == 1) {
      state = s.scanned;
      attr = 3;
    } else if (state == 0) {
      attr = 1;
    }
    List_SetCell(kList, 2, i, state < 0 ? "" : kStates[state ? 1 : 0]);
    List_SetCellAttr(kList, 2, i, attr);
  }
  List_Refresh(kList);
  // Selecting the current row again brings the Exist and Not Exist keys in line with the states
  // just drawn.
  SelectRow(g_page.current);
}

void UpdateSlots() {
  const int32_t s = g_page.selected;
  if (s < 0) return;
  const int32_t swr = EepromSwitcher();
  // The DME whose boards sit in this unit's table: the selected one itself if it is of model 2, or
  // the one attached to the selected switcher.
  const int32_t attached = IsDmeRow(s) ? (g_page.devices[s].model == 2 ? s : -1) : AttachedDme(s);
  for (int32_t i = 0; i < g_page.slot_count; ++i) {
    Slot& slot = g_page.slots[i];
    // Equal values on both sides make empty slots, and processor boards below, agree with any
    // scan, so they are never marked as differing.
    if (!slot.name[0]) {
      slot.recorded = slot.scanned = 0;
    } else if (slot.processor) {
      slot.recorded = slot.scanned = 1;
    } else if (slot.dme_index == 0) {
      const int32_t own = IsDmeRow(s) && g_page.devices[s].model != 2 ? -1 : swr;
      if (own >= 0 && i < kSwrBits) {
        slot.recorded = g_swr_bits[own][i].recorded;
        slot.scanned = g_swr_bits[own][i].scanned;
      }
    } else {
      const int32_t dme = IsDmeRow(s) ? s : attached;
      // DME boards are numbered down from 256: index 256 is bit 0, 254 is bit 2 and 251 is bit 5.
      const int32_t bit = 256 - slot.dme_index;
      // A DME board has no bit in the switcher's EEPROM, so it counts as recorded; a scan that
      // does not find it therefore shows up as a difference.
      slot.recorded = 1;
      if (dme >= 2 && bit >= 0 && bit < kDmeBits) slot.scanned = g_dme_bits[dme - 2][bit].scanned;
    }
  }
  // Comparison waits for a scan result. Before that, the scanned bits may be left from an earlier
  // scan and would give false differences.
  if (g_page.scan_result)
    for (int32_t i = 0; i < g_page.slot_count; ++i)
      if (g_page.slots[i].mark == -1) g_page.slots[i].mark = g_page.slots[i].recorded == g_page.slots[i].scanned ? 0 : 1;
  AutoScanButtons();
  StatusColumn();
}

void ClearMarks() {
  g_page.scan_result = false;
  for (int32_t i = 0; i < g_page.slot_count; ++i) g_page.slots[i].mark = -1;
}

// ---- actions

void ReadEeprom(int32_t swr) {
  // Just sends the request. The answer comes back as an item message and reaches the slots through
  // OnSwrBits.
  if (swr >= 0) Net_SendCommandF("read Info@Board Config@Board Exist Set@%s@EEPROM", g_page.devices[swr].name);
}
// Drops the bits of slots that belong to the attached DME: slots 2 and 3 for model 4, slots 1 and
// 2 for model 8. With model 4, a mask of 0x1E becomes 0x18.
uint32_t ModelMask(uint32_t mask) {
  const int32_t m = g_page.table ? g_page.table->model : 0;
  if (m == 4) mask &= ~0x6u;
  if (m == 8) mask &= ~0x3u;
  return mask;
}
void WriteEeprom(int32_t swr, uint32_t mask) {
  if (swr >= 0) Net_SendCommandF("put Info@Board Config@Board Exist Set@%s@EEPROM#%x", g_page.devices[swr].name, ModelMask(mask));
}

void Execute() {
  const int32_t swr = EepromSwitcher();
  if (swr < 0) return;
  uint32_t mask = 0;
  for (int32_t i = 0; i < g_page.slot_count && i < kSwrBits; ++i) {
    Slot& s = g_page.slots[i];
    // DME boards are not part of the switcher's EEPROM, so their scan differences are not written.
    if (s.dme_index != 0) continue;
    // A differing slot takes the scanned state, any other keeps the recorded one. Only a recorded
    // value of 1 counts as present; unknown is written as absent.
    const int32_t state = s.mark == 1 ? s.scanned : s.recorded == 1;
    if (state == 1) mask |= 1u << i;
    s.mark = -1;
  }
  WriteEeprom(swr, mask);
}

void SetSlot(int32_t value) {
  const int32_t swr = EepromSwitcher();
  const int32_t r = g_page.current;
  // DME boards cannot be set by hand, nor can a unit without a switcher EEPROM.
  if (swr < 0 || r < 0 || r >= g_page.slot_count || r >= kSwrBits || g_page.slots[r].dme_index != 0) return;
  // Nothing needs writing, but the slot may still be drawn as differing from a scan. Reading the
  // EEPROM again brings an answer that redraws the column.
  if (value == g_page.slots[r].recorded) {
    ReadEeprom(swr);
    return;
  }
  // The command replaces all bits at once, so the mask starts from the recorded slots. With slots
  // 1, 3, 4 and 17 recorded it is 0x1000D, and setting slot 3 to Not Exist sends 0x10009.
  uint32_t mask = 0;
  for (int32_t i = 0; i < g_page.slot_count && i < kSwrBits; ++i)
    if (g_page.slots[i].recorded == 1) mask |= 1u << i;
  if (value) mask |= 1u << r;
  else mask &= ~(1u << r);
  WriteEeprom(swr, mask);
}

void Scan() {
  const int32_t s = g_page.selected;
  if (s < 0) return;
  const int32_t swr = IsDmeRow(s) ? (g_page.devices[s].model == 2 ? SwitcherOf(s) : -1) : s;
  if (swr >= 0) Net_SendCommandF("read Info@Board Config@Board Exist Set@%s@Auto Scan", g_page.devices[swr].name);
  // A unit with boards of both kinds needs two requests: the switcher reports its own slots, the
  // DME its boards.
  const int32_t dme = IsDmeRow(s) ? s : AttachedDme(s);
  // Switchers of models 16 and 32 have no DME boards in their tables, so their DME is not asked.
  if (dme >= 0 && (IsDmeRow(s) || g_page.devices[s].model == 4 || g_page.devices[s].model == 8))
    Net_SendCommandF("read Info@Board Config@Board Exist Set@%s", g_page.devices[dme].name);
}

void SelectDevice(int32_t row, bool force) {
  // Pressing the selected unit's key again does nothing. Reset passes force because Pick has
  // already set selected, and the list would otherwise stay empty.
  if (row < 0 || row >= kDevices || (row == g_page.selected && !force)) return;
  g_page.selected = row;
  Local_PostF("%s#%s", kDeviceItem, g_page.devices[row].name);
  g_page.current = 0;
  g_page.scan_result = false;
  List_Clear(kList);
  const Device& d = g_page.devices[row];
  // Switchers look their table up by model; DMEs of model 8 and 4 have their own. A DME of model 2
  // sits inside a switcher, so it shows that switcher's table: PLK-6000SF for model 8, otherwise
  // PLK-6000.
  if (!IsDmeRow(row)) g_page.table = SwitcherTable(d.model);
  else if (d.model == 8) g_page.table = &kCatalogue[4];
  else if (d.model == 4) g_page.table = &kCatalogue[5];
  else if (d.model == 2) g_page.table = SwitcherTable(g_page.devices[SwitcherOf(row)].model == 8 ? 8 : 4);
  else g_page.table = nullptr;
  g_page.slot_count = g_page.table ? g_page.table->slots : 0;
  NB_SetRange(kKnob, 1, g_page.slot_count);
  // All 17 entries return to unknown, so no state or mark of the previous unit survives beyond a
  // shorter table.
  for (Slot& s : g_page.slots) s = Slot{0, "", 0, false, -1, 0, -1};
  g_page.model_text = true;
  AutoScanButtons();
  // Runs while the names are still empty, which inhibits the status keys until the unit's bits
  // arrive.
  BoardStatusButtons();
  for (int32_t i = 0; i < g_page.slot_count; ++i) {
    const SlotRow& t = g_page.table->rows[i];
    Slot& s = g_page.slots[i];
    s.slot = t.slot;
    s.dme_index = t.dme_index;
    s.processor = t.processor;
    SafeStrCopy(s.name, t.name, sizeof s.name);
    std::snprintf(g_page.slot_text[i], sizeof g_page.slot_text[i], "%d", t.slot);
    List_SetCell(kList, 0, i, g_page.slot_text[i]);
    List_SetCell(kList, 1, i, s.name);
    // An empty slot keeps its number but gets a blank status and a row attribute of its own;
    // StatusColumn skips it later.
    if (!s.name[0]) {
      List_SetCell(kList, 2, i, "");
      List_SetRowAttr(kList, i, 1);
    }
  }
  List_Refresh(kList);
  // Fills the status column once answered. For a DME of model 4 or 8 nothing is sent, and the
  // column stays blank until DME bits arrive.
  ReadEeprom(EepromSwitcher());
}

void Reset() {
  g_page.current = 0;
  g_page.slot_count = 0;
  g_page.table = nullptr;
  List_Clear(kList);
  NB_SetRange(kKnob, 1, 0);
  NB_SetVar(kKnob, 1);
  Detect();
  // With no unit found, the device, status and scan keys are all inhibited; the jump key 0x36
  // stays usable.
  if (g_page.selected < 0) {
    g_page.model_text = true;
    for (int32_t id = 0x21; id <= 0x26; ++id) BT_SetInhibit(id, 1);
    for (int32_t id = 0x31; id <= 0x35; ++id) BT_SetInhibit(id, 1);
  } else {
    SelectDevice(g_page.selected, true);
  }
}

void ProcessorChange(int32_t n, const char* value) {
  g_page.device_change = false;
  // Both the plain state and the transition text are accepted. Any other value is ignored below.
  const bool down = Same(value, "NG") || Same(value, "OK->NG");
  const bool up = Same(value, "OK") || Same(value, "NG->OK");
  const int32_t row = RowOf(ProcessorUnit(n));
  if (row < 0 || (!up && !down)) return;
  Device& d = g_page.devices[row];
  // Acts on a real change of presence; a repeated OK for a present unit or NG for an absent one
  // does nothing.
  if (!d.present && up) {
    if (!LookUp(row)) return;
    if (g_page.selected < 0) {
      // Set before Reset so that the model text it requests is drawn blank. The countdown starts
      // after it, and the name appears when about 100 ms of ticks have passed.
      g_page.device_change = true;
      Reset();
      g_page.countdown = kCountdownMs;
    } else {
      GreyDeviceButtons();
    }
  } else if (d.present && down) {
    const bool known = IsDmeRow(row) ? (d.model == 8 || d.model == 4 || d.model == 2)
                                     : (d.model == 16 || d.model == 32 || d.model == 4 || d.model == 8);
    if (!known) return;
    d.present = false;
    d.model = 0;
    // Losing the shown unit forces a new choice. Losing another one just greys its key, so the
    // list and any scan result stay.
    if (row == g_page.selected) Reset();
    else GreyDeviceButtons();
  }
}

// "Info@Board Config@Board Exist Set@SWR1@EEPROM" / "...@Auto Scan": a switcher's 17 bits.
void OnSwrBits(const char* unit4, const char* kind, const char* value) {
  const int32_t swr = Same(unit4, "SWR1") ? 0 : Same(unit4, "SWR2") ? 1 : -1;
  const bool eeprom = Same(kind, "EEPROM"), scan = Same(kind, "Auto Scan");
  uint32_t bits = 0;
  // The value is read completely before anything is stored, so an unreadable one leaves the kept
  // bits as they were.
  if (swr < 0 || (!eeprom && !scan) || !Num_ReadHex("Board Exist Set", value, 0, 0xFFFFFFFFll, &bits)) return;
  for (int32_t i = 0; i < kSwrBits; ++i) {
    // Bit 0 is slot 1. A value of 0x5 therefore marks slots 1 and 3 and clears the other fifteen.
    const uint8_t on = (bits >> i) & 1u;
    if (eeprom) g_swr_bits[swr][i].recorded = on;
    else g_swr_bits[swr][i].scanned = on;
  }
  const int32_t s = g_page.selected;
  // The bits are kept for either switcher, but the list is redrawn just when it shows this
  // switcher or a model 2 DME inside it.
  if (s == swr || (IsDmeRow(s) && g_page.devices[s].model == 2 && SwitcherOf(s) == swr)) {
    // Must precede UpdateSlots, which decides the marks only while a scan result is flagged.
    if (scan) g_page.scan_result = true;
    UpdateSlots();
  }
}

// "Info@Board Config@Board Exist Set@DME1": the boards a DME finds.
void OnDmeBits(const char* unit, const char* value) {
  const int32_t row = RowOf(unit);
  uint32_t bits = 0;
  if (!IsDmeRow(row) || !Num_ReadHex("Board Exist Set", value, 0, 0xFFFFFFFFll, &bits)) return;
  for (int32_t i = 0; i < kDmeBits; ++i) g_dme_bits[row - 2][i].scanned = (bits >> i) & 1u;
  const int32_t s = g_page.selected;
  // A selected switcher of model 4 or 8 also lists the boards of its attached DME, so that DME's
  // answer has to update it too.
  const bool attached = s >= 0 && !IsDmeRow(s) && (g_page.devices[s].model == 4 || g_page.devices[s].model == 8) &&
                        AttachedDme(s) == row;
  if (s == row || attached) {
    g_page.scan_result = true;
    UpdateSlots();
  }
}

void OnValue(const char* path, const char* value) {
  const size_t bits_length = std::strlen(kBitsPath);
  if (std::strncmp(path, kBitsPath, bits_length) == 0) {
    const char* rest = path + bits_length;
    if (std::strncmp(rest, "SWR", 3) == 0) {
      // Four characters and the terminator cut "SWR1@EEPROM" down to "SWR1"; the part after the
      // last @ tells recorded bits from scanned ones.
      char unit[5] = "";
      SafeStrCopy(unit, rest, sizeof unit);
      const char* kind = std::strrchr(rest, '@');
      if (kind) OnSwrBits(unit, kind + 1, value);
    } else if (std::strncmp(rest, "DME", 3) == 0) {
      OnDmeBits(rest, value);
    }
  } else if (std::strncmp(path, kProcessorPath, std::strlen(kProcessorPath)) == 0) {
    int32_t n = 0;
    // The path must end in a processor number from 1 to 6, the numbers ProcessorUnit knows.
    if (Num_Read(nullptr, path + std::strlen(kProcessorPath), 1, 6, &n)) ProcessorChange(n, value);
  }
}

void OnButton(const char* path, const char* value) {
  if (Same(path, kDeviceItem)) {
    // A value that is no device name becomes row -1, which SelectDevice ignores.
    SelectDevice(RowOf(value), false);
  } else if (Same(path, kStatusItem)) {
    const int32_t r = g_page.current;
    // Done before SetSlot, so the answer to its command already finds the slot decided by hand and
    // does not mark it again.
    if (g_page.scan_result && r >= 0 && r < g_page.slot_count) g_page.slots[r].mark = -2;
    SetSlot(Same(value, "Not Exist") ? 0 : 1);
  } else if (Same(path, kScanItem)) {
    if (g_page.slot_count == 0) return;
    // Old marks must go back to -1 first, because UpdateSlots would not compare slots that are
    // already decided.
    ClearMarks();
    Scan();
  } else if (Same(path, kClearItem)) {
    ClearMarks();
    AutoScanButtons();
    StatusColumn();
  } else if (Same(path, kExecuteItem)) {
    // The flag is dropped first so that bits arriving after the write are not compared as a scan.
    // The marks are cleared last, since Execute takes its choice of states from them.
    g_page.scan_result = false;
    AutoScanButtons();
    Execute();
    ClearMarks();
  }
}

}  // namespace

// Entering detects the units afresh and returns 0; leaving returns 1 and keeps the bits already
// received.
int32_t MaintenanceBoardConfigPage_Init(int32_t on) {
  if (on) {
    g_page.device_change = false;
    Reset();
  }
  return on == 0;
}

int32_t MaintenanceBoardConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_TICK) {
    if (g_page.countdown > 0) {
      // The tick's a is the time passed in ms, so the wait does not depend on how often ticks
      // come.
      g_page.countdown -= static_cast<int32_t>(a);
      if (g_page.countdown <= 0) {
        g_page.countdown = 0;
        g_page.device_change = false;
        DrawModel();
      }
    }
    if (g_page.model_text) {
      g_page.model_text = false;
      DrawModel();
    }
  } else if (code == MSG_ITEM && a && b) {
    OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
  } else if (code == LMSG_LISTSEL && a == kList) {
    SelectRow(static_cast<int32_t>(b));
  } else if (code == LMSG_KNOBVAR && a == kKnob) {
    // Knob value 1 is list row 0.
    SelectRow(static_cast<int32_t>(b) - 1);
  } else if (code == LMSG_BTNSEL && a && b) {
    OnButton(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
  }
  return 0;
}
