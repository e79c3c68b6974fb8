// Engineering Setup > DCU > GPI Input Assign > H/L Set: the H and L settings of the level action of
// the input current on the GPI Input Assign page (aspect and level enable on 0x73520001, formats on
// 0x73520101 and its layout 0x73520201, which also set the H and L format of each format converter).
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/text.h"
#include "pages/setup_devices/dcu/dcu_gpi_model.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

namespace {

#define DCU_HL_LOCAL "LOCAL@" DCU_GPI_INPUT_ASSIGN "@H/L Set"
#define DCU_FC_FORMAT "Engineering Setup@DCU@FC Format Assign"

constexpr int32_t kChoiceRows = 23;
// The converter groups: swmenu4's DCU has the first two input groups and one output group, and
// shows these three on every model: six rows would name groups its table does not have.
constexpr int32_t kFcGroups = build::FourMe ? 3 : 6;
const char* const kFcItems[] = {"Input1-4", "Input5-8", "Input9-12", "Input13-16", "Output1-2", "Output3-4"};
const char* const kFcNames[] = {"FC Input1-4",   "FC Input5-8",  "FC Input9-12",
                                "FC Input13-16", "FC Output1-2", "FC Output3-4"};
const int32_t kGroupsOf4[] = {0, 1, 4, 5};      // model type 1024: no third and fourth input group
const int32_t kGroupsOf4Me[] = {0, 1, 4};        // swmenu4: Input1-4, Input5-8, Output1-2
const char* const kRowNumbers[] = {"1", "2", "3", "4", "5", "6"};
constexpr int32_t kFrameDelay = 0x109F;
constexpr uint32_t kFcDefault = 0x1080;  // the other side of a converter pair when none is stored

struct FcCodes {
  uint32_t high, low;
};

struct State {
  GpiHlChoice* table;
  GpiHlPickerRow picker[kChoiceRows];
  int32_t count;
  int32_t item_row;
  const GpiActionEntry* shown_entry;  // the entry the choices were built for
  FcCodes fc[DCU_GPIS][6];
  int32_t fc_rows;
  const char* caption;  // of buttons 49 and 50 on the format page
} g;

const KnobRecord kFormatKnobs[] = {
    {1, "No", 16, 1, 12, "Panel@Common@Knob0", 10},
    {2, "Item No", 16, 1, 1, "Panel@Common@Knob1", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobRecord kItemKnobs[] = {
    {2, "Item No", 16, 1, 2, "Panel@Common@Knob1", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

bool Locked() { return EngSetup_PageLocked() != 0; }
bool FormatPage() { return (CurrentPageId & 0xFF00) != 0; }

DcuGpiInputRow& Record() { return DcuGpiInputs[DcuGpiInputAssign_CurrentInput()]; }
int32_t InputNumber() { return DcuGpiInputAssign_CurrentInput() + 1; }
bool HasEntry(const DcuGpiInputRow& r) { return r.entry && r.entry->action != -1; }
int32_t KindOf(const DcuGpiInputRow& r) { return HasEntry(r) ? r.entry->action : 0; }
bool HlKind(int32_t kind) { return kind == GPI_ACT_FORMAT || kind == GPI_ACT_ASPECT || kind == GPI_ACT_LEVEL_ENABLE; }
bool IsScu(const char* t) { return std::strncmp(t, "SCU", 3) == 0 && t[3] >= '1' && t[3] <= '3' && !t[4]; }

// The Format table as the format choices offer it: the 1080P rates only with a switcher, Frame Delay
// always; the rates the DCU cannot convert hidden. The flags stay so for the run.
void SetFormatFlags() {
  for (GpiHlChoice* c = DcuGpiFormatChoices; c->code != -1; ++c) {
    switch (c->code) {
      case 0x1092:
      case 0x1093: c->shown = !build::FourMe && ActiveSwrCount >= 1 ? 1 : 0; break;
      case 0x1089:
      case 0x1091: c->shown = 0; break;
      case 0x108F:
      case 0x1090:
        if (build::FourMe) c->shown = 0;
        break;
      case kFrameDelay: c->shown = 1; break;
      default: break;
    }
  }
}

// ---- Lists ----

void ShowRecord() {
  const DcuGpiInputRow& r = Record();
  List_SetCell(1, 0, 0, r.number);
  List_SetCell(1, 1, 0, r.port_text);
  List_SetCell(1, 2, 0, r.target);
  List_SetCell(1, 3, 0, HasEntry(r) ? r.action_text : " ");
  List_Refresh(1);
}

const char* SystemCaption() { return std::strcmp(Record().action_text, "SWR Format") == 0 ? "SWR" : "System"; }

// List 2: the action (or SWR / System on the format page) with the H and L choices.
void ShowChoices() {
  const DcuGpiInputRow& r = Record();
  List_SetCell(2, 0, 0, FormatPage() ? SystemCaption() : (HasEntry(r) ? r.action_text : " "));
  if (g.count > 0) {
    List_SetCell(2, 1, 0, r.high ? r.high->name : " ");
    List_SetCell(2, 2, 0, r.low ? r.low->name : " ");
    const uint8_t red = r.high && r.high == r.low ? 2 : 0;
    List_SetCellAttr(2, 1, 0, red);
    List_SetCellAttr(2, 2, 0, red);
  }
  List_Refresh(2);
}

// The group caption of buttons 49 and 50, set again only when it changes.
void SetSystemCaptions() {
  const char* caption = std::strcmp(SystemCaption(), "SWR") == 0 ? "@SWR" : "@System";
  if (caption == g.caption) return;
  g.caption = caption;
  BT_SetGroup(49, caption);
  BT_SetGroup(50, caption);
}

int32_t GroupOf(int32_t list_row) {
  if (list_row < 0 || list_row >= g.fc_rows) return -1;
  if (build::FourMe) return kGroupsOf4Me[list_row];
  return g.fc_rows == 4 ? kGroupsOf4[list_row] : list_row;
}
bool InputGroup(int32_t list_row) { return list_row >= 0 && list_row < (g.fc_rows == 6 ? 4 : 2); }

const char* FcName(uint32_t code) {
  if (code == 0) return " ----- ";
  if (code == 0x10C0) return "480i/59.94(FS)";
  if (code == 0x10C1) return "576i/50(FS)";
  const GpiHlChoice* c = GpiHlChoice_FindCode(static_cast<int32_t>(code), DcuGpiFormatChoices);
  return c ? c->name : nullptr;
}

void ShowConverters() {
  const FcCodes* codes = g.fc[DcuGpiInputAssign_CurrentInput()];
  for (int32_t i = 0; i < g.fc_rows; ++i) {
    const int32_t group = GroupOf(i);
    const FcCodes& c = codes[group];
    List_SetCell(3, 0, i, kRowNumbers[i]);
    List_SetCell(3, 1, i, kFcNames[group]);
    if (const char* h = FcName(c.high)) List_SetCell(3, 2, i, h);
    if (const char* l = FcName(c.low)) List_SetCell(3, 3, i, l);
    // An equal pair is red also while the page is locked: the lock greys keys, not the values shown.
    const uint8_t red = c.high == c.low ? 2 : 0;
    List_SetCellAttr(3, 2, i, red);
    List_SetCellAttr(3, 3, i, red);
  }
  List_Refresh(3);
}

// The picker and list 4 for the record's action kind, with that kind's knob column.
void FillPicker() {
  const DcuGpiInputRow& r = Record();
  g.table = nullptr;
  g.count = GpiHlPicker_Collect(nullptr, g.picker, kChoiceRows);
  g.shown_entry = r.entry;
  if (IsScu(r.target)) {
    const int32_t kind = KindOf(r);
    if (kind == GPI_ACT_FORMAT) {
      SetFormatFlags();
      g.table = DcuGpiFormatChoices;
      NB_Create(kFormatKnobs, "");
    } else if (kind == GPI_ACT_ASPECT) {
      g.table = PnlGpiAspectChoices;
      NB_Create(kItemKnobs, "");
    } else if (kind == GPI_ACT_LEVEL_ENABLE) {
      g.table = PnlGpiLevelEnableChoices;
      NB_Create(kItemKnobs, "");
    } else {
      NB_ClearTable();
    }
    g.count = GpiHlPicker_Collect(g.table, g.picker, kChoiceRows);
    if (g.table) NB_SetRange(2, 1, g.count > 0 ? g.count : 1);
    if (g.table == DcuGpiFormatChoices && FormatPage()) NB_SetRange(1, 1, g.fc_rows);
  }
  GpiHlPicker_Show(4, g.picker, g.count);
}

void ShowItemRow() {
  List_SetCurrentRow(4, g.item_row);
  NB_SetVar(2, g.item_row + 1);
}

GpiHlChoice* Chosen() { return g.item_row >= 0 && g.item_row < g.count ? g.picker[g.item_row].entry : nullptr; }

// The format page's buttons follow the chosen item and the converter row.
void SetFormatButtons() {
  const DcuGpiInputRow& r = Record();
  const GpiHlChoice* c = Chosen();
  if (!FormatPage() || Locked() || !r.high || !r.low || !c) return;
  const int32_t row = List_GetCurrentRow(3);
  if (c->code == 0x10C0 || c->code == 0x10C1) {
    SwButtons_Inhibit({49, 50});
    SwButtons_Inhibit({51, 52}, InputGroup(row) ? 0 : 1);
  } else if (c->code == kFrameDelay) {
    SwButtons_Inhibit({49, 50, 51, 52});
    auto delayable = [](int32_t code) { return code == 0x1082 || code == 0x1083 || code == 0x1087 || code == 0x1088; };
    if (InputGroup(row)) {
      if (delayable(r.high->code)) BT_SetInhibit(51, 0);
      if (delayable(r.low->code)) BT_SetInhibit(52, 0);
    }
  } else {
    SwButtons_Inhibit({49, 50, 51, 52}, 0);
  }
}

// ---- Sending ----

// The other side of an aspect or level enable pair.
uint32_t Opposite(int32_t code) {
  switch (code) {
    case 0x1003: return 0x1004;
    case 0x1004: return 0x1003;
    case 0x1005: return 0x1006;
    case 0x1006: return 0x1005;
    default: return static_cast<uint32_t>(code);
  }
}

// H Set or L Set: the chosen item becomes the record's H or L and the input is sent. A format
// action with no choice on the other side sends the entry's default format there, as Action Set does.
void SendSide(bool high) {
  DcuGpiInputRow& r = Record();
  GpiHlChoice* c = Chosen();
  const int32_t kind = KindOf(r);
  const int32_t trigger = DcuGpi_TriggerCode(r.trigger), target = DcuGpi_TargetCode(r.target);
  if (!c || !HlKind(kind) || trigger < 0 || target < 0) return;
  (high ? r.high : r.low) = c;
  uint32_t other = Opposite(c->code);
  if (kind == GPI_ACT_FORMAT) {
    const GpiHlChoice* stored = high ? r.low : r.high;
    const int32_t fallback = DcuGpi_DefaultFormat(r.entry->target);
    if (!stored && fallback < 0) return;
    other = stored ? static_cast<uint32_t>(stored->code) : static_cast<uint32_t>(fallback);
  }
  const uint32_t code = static_cast<uint32_t>(c->code);
  Net_SendCommandF("put %s@%s#0x%02X,0x%02X,0x%04X,0x%04X,0x%04X", DCU_GPI_INPUT_ASSIGN, r.number, trigger, target,
                   high ? code : other, high ? other : code, r.entry->target);
  ShowChoices();
}

// Buttons 51 and 52: the converter group of the current list-3 row takes the chosen item (Frame
// Delay takes the record's own H or L).
void SendConverter(bool high) {
  const DcuGpiInputRow& r = Record();
  const GpiHlChoice* c = Chosen();
  const int32_t group = GroupOf(List_GetCurrentRow(3));
  if (!c || group < 0) return;
  const GpiHlChoice* own = high ? r.high : r.low;
  if (c->code == kFrameDelay && !own) return;
  FcCodes& codes = g.fc[DcuGpiInputAssign_CurrentInput()][group];
  const uint32_t code = static_cast<uint32_t>(c->code == kFrameDelay ? own->code : c->code);
  if (high) codes.high = code;
  else codes.low = code;
  const uint32_t h = high ? codes.high : (codes.high ? codes.high : kFcDefault);
  const uint32_t l = high ? (codes.low ? codes.low : kFcDefault) : codes.low;
  Net_SendCommandF("put %s@%s@%d#0x%04X,0x%04X", DCU_FC_FORMAT, kFcItems[group], InputNumber(), h, l);
  ShowConverters();
}

void OnButton(const char* path) {
  if (Locked()) return;
  if (std::strstr(path, DCU_HL_LOCAL "@FC Input/Output@")) {
    if (std::strstr(path, "@H Set")) SendConverter(true);
    else if (std::strstr(path, "@L Set")) SendConverter(false);
    return;
  }
  if (std::strstr(path, "@H/L Set@H Set")) SendSide(true);
  else if (std::strstr(path, "@H/L Set@L Set")) SendSide(false);
}

// ---- Subscriptions ----

void SubscribeInput(const char* verb) {
  Net_SendCommandF("%s %s%s", verb, "Engineering Setup@System@Format", "@List");
  Net_SendCommandF("%s %s@%d", verb, DCU_GPI_INPUT_ASSIGN, InputNumber());
}

void SubscribeConverters(const char* verb) {
  for (int32_t n = 1; n <= DCU_GPIS; ++n)
    for (int32_t group = 0; group < kFcGroups; ++group)
      Net_SendCommandF("%s %s@%s@%d", verb, DCU_FC_FORMAT, kFcItems[build::FourMe ? kGroupsOf4Me[group] : group], n);
}

// ---- Values ----

// "Engineering Setup@DCU@FC Format Assign@<group>@<n>#<H>,<L>" for the six groups of the 50 inputs.
void OnConverterValue(const char* path, const char* value) {
  constexpr size_t kBase = sizeof(DCU_FC_FORMAT "@") - 1;
  if (std::strncmp(path, DCU_FC_FORMAT "@", kBase) != 0) return;
  int32_t group = -1;
  for (int32_t i = 0; i < 6 && group < 0; ++i)
    if (std::strstr(path, kFcItems[i])) group = i;
  if (group < 0) return;
  const char* number = std::strstr(path, kFcItems[group]) + std::strlen(kFcItems[group]);
  int32_t n = 0;
  char buffer[NET_LINE_SIZE];
  char* f[2];
  uint32_t high = 0, low = 0;
  if (*number != '@' || !Num_Read("FC Format Assign input", number + 1, 1, DCU_GPIS, &n) ||
      !listener::SplitExactly(value, buffer, f, 2) || !Num_ReadHex("FC Format Assign H", f[0], 0, 0xFFFF, &high) ||
      !Num_ReadHex("FC Format Assign L", f[1], 0, 0xFFFF, &low))
    return;
  g.fc[n - 1][group] = {high, low};
  if (n == InputNumber()) ShowConverters();
}

void OnPlainValue() {
  DcuGpiInputRow& r = Record();
  ShowRecord();
  List_SetCell(2, 0, 0, HasEntry(r) ? r.action_text : " ");
  const int32_t kind = KindOf(r);
  if (!HlKind(kind)) {
    g.count = 0;
    for (int32_t list = 2; list <= 4; ++list) {
      List_Clear(list);
      List_Refresh(list);
    }
    SwButtons_Inhibit({49, 50});
    NB_ClearTable();
    return;
  }
  if (kind == GPI_ACT_FORMAT) {
    RequestedPageId = DCU_GPI_HL_FORMAT_PAGE;
    return;
  }
  const bool same = r.entry == g.shown_entry;
  FillPicker();
  if (!Locked()) SwButtons_Inhibit({49, 50}, 0);
  ShowChoices();
  if (!same || g.item_row >= g.count) g.item_row = 0;
  ShowItemRow();
}

void OnFormatValue() {
  const DcuGpiInputRow& r = Record();
  ShowRecord();
  if (KindOf(r) != GPI_ACT_FORMAT) {
    RequestedPageId = DCU_GPI_HL_SET_PAGE;
    return;
  }
  SetSystemCaptions();
  const bool same = r.entry == g.shown_entry;
  FillPicker();
  ShowConverters();
  if (!Locked()) SwButtons_Inhibit({49, 50, 51, 52}, 0);
  ShowChoices();
  if (!same || g.item_row >= g.count) g.item_row = 0;
  NB_SetVar(1, 1);
  List_SetCurrentRow(3, 0);
  ShowItemRow();
  // The item row is kept when the entry stays, so the item's own rule holds after a value too:
  // released by the value alone, H Set or L Set would send a with-FS code or Frame Delay as the
  // input's system format, which only a converter group takes (a plainly wrong setting), and 51 or
  // 52 would copy a system format that cannot be delayed into a converter.
  SetFormatButtons();
}

void OnValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  DcuGpi_OnFormatList(path, value);
  if (FormatPage()) OnConverterValue(path, value);
  if (DcuGpi_OnInputValue(path, value) != DcuGpiInputAssign_CurrentInput()) return;
  if (FormatPage()) OnFormatValue();
  else OnPlainValue();
}

void OnItemRow(int32_t row) {
  if (row < 0 || row >= g.count) return;
  g.item_row = row;
  ShowItemRow();
  SetFormatButtons();
}

int32_t Handle(uint32_t code, intptr_t a, intptr_t b) {
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL:
      if (a == 4) {
        OnItemRow(v);
      } else if (a == 3 && FormatPage() && v >= 0 && v < g.fc_rows) {
        NB_SetVar(1, v + 1);
        List_SetCurrentRow(3, v);
        SetFormatButtons();
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 2 && g.count > 0 && v >= 1) {
        OnItemRow((v > g.count ? g.count : v) - 1);
      } else if (a == 1 && FormatPage() && v >= 1 && v <= g.fc_rows) {
        List_SetCurrentRow(3, v - 1);
        SetFormatButtons();
      }
      break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a)); break;
    default: break;
  }
  return 0;
}

}  // namespace

// ---- 0x73520001 ----

const ButtonRecord DcuGpiHlSetButtons[] = {
    EngSetup_GridButton(49, "H Set", nullptr, BT_MOMENTARY, DCU_HL_LOCAL "@H Set#*"),
    EngSetup_GridButton(50, "L Set", nullptr, BT_MOMENTARY, DCU_HL_LOCAL "@L Set#*"),
    {},
};
const ListRecord DcuGpiHlSetLists[] = {
    {1, 4, 1, 100, 76, {"No", "Port", "Trgt", "Action"}, {35, 45, 45, 170}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0,
     0},
    {2, 3, 1, 100, 207, {"", "H", "L"}, {190, 105, 105}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {4, 2, 11, 508, 76, {"No", "Item"}, {35, 105}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 340, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair DcuGpiHlSetPair = {DcuGpiHlSetPage_Proc, DcuGpiHlSetPage_Init};

int32_t DcuGpiHlSetPage_Init(int32_t on) {
  if (!on) {
    SubscribeInput("remove");
    return 1;
  }
  g.fc_rows = 0;
  g.count = 0;
  SwButtons_Inhibit({49, 50});
  const DcuGpiInputRow& r = Record();
  if (!HasEntry(r)) return 1;
  ShowRecord();
  List_SetCell(2, 0, 0, r.action_text);
  List_Refresh(2);
  if (HlKind(KindOf(r))) {
    FillPicker();
    if (!Locked()) SwButtons_Inhibit({49, 50}, 0);
    g.item_row = 0;
    ShowItemRow();
    ShowChoices();
  }
  SubscribeInput("add");
  return 0;
}

int32_t DcuGpiHlSetPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return Handle(code, a, b); }

// ---- 0x73520101 and its layout 0x73520201 ----

const ButtonRecord DcuGpiHlFormatButtons[] = {
    EngSetup_GridButton(49, "H Set", "@System", BT_MOMENTARY, DCU_HL_LOCAL "@H Set#*"),
    EngSetup_GridButton(50, "L Set", "@System", BT_MOMENTARY, DCU_HL_LOCAL "@L Set#*"),
    EngSetup_GridButton(51, "H Set", "@FC Input/Output", BT_MOMENTARY, DCU_HL_LOCAL "@FC Input/Output@H Set#*"),
    EngSetup_GridButton(52, "L Set", "@FC Input/Output", BT_MOMENTARY, DCU_HL_LOCAL "@FC Input/Output@L Set#*"),
    {},
};
const ListRecord DcuGpiHlFormatLists[] = {
    {1, 4, 1, 100, 76, {"No", "Port", "Trgt", "Action"}, {35, 45, 45, 170}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0,
     0},
    {2, 3, 1, 100, 164, {"", "H", "L"}, {160, 105, 105}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {3, 4, 6, 100, 230, {"No", "Format Converter", "H", "L"}, {35, 125, 105, 105}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0,
     0, 0, 0},
    {4, 2, 13, 478, 76, {"No", "Item"}, {35, 135}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 384, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord DcuGpiHlFormatItemButtons[] = {
    EngSetup_GridButton(49, "H Set", "@Item", BT_MOMENTARY, DCU_HL_LOCAL "@H Set#*"),
    EngSetup_GridButton(50, "L Set", "@Item", BT_MOMENTARY, DCU_HL_LOCAL "@L Set#*"),
    EngSetup_GridButton(51, "H Set", "@FC Input1-8", BT_MOMENTARY, DCU_HL_LOCAL "@FC1@H Set#*"),
    EngSetup_GridButton(52, "L Set", "@FC Input1-8", BT_MOMENTARY, DCU_HL_LOCAL "@FC1@L Set#*"),
    {},
};
const ListRecord DcuGpiHlFormatItemLists[] = {
    {1, 4, 1, 100, 76, {"No", "Port", "Trgt", "Action"}, {35, 45, 45, 170}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0,
     0},
    {2, 2, 2, 100, 150, {"Item", ""}, {130, 130}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {3, 2, 2, 100, 250, {"Item", ""}, {130, 130}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {4, 2, 11, 403, 76, {"No", "Item"}, {35, 210}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 340, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair DcuGpiHlFormatPair = {DcuGpiHlFormatPage_Proc, DcuGpiHlFormatPage_Init};

int32_t DcuGpiHlFormatPage_Init(int32_t on) {
  if (!on) {
    SubscribeInput("remove");
    SubscribeConverters("remove");
    return 1;
  }
  g.fc_rows = build::FourMe ? kFcGroups : (SetupTargetModelType == 1024 ? 4 : 6);
  g.count = 0;
  g.caption = nullptr;
  SubscribeConverters("add");
  const DcuGpiInputRow& r = Record();
  if (!HasEntry(r)) return 1;
  ShowRecord();
  std::memset(g.fc, 0, sizeof g.fc);
  FillPicker();
  ShowConverters();
  if (Locked()) SwButtons_Inhibit({49, 50, 51, 52});
  if (g.table == DcuGpiFormatChoices) {
    NB_SetRange(1, 1, g.fc_rows);
    NB_SetVar(1, 1);
  }
  List_SetCurrentRow(3, 0);
  g.item_row = 0;
  ShowItemRow();
  SetSystemCaptions();
  ShowChoices();
  SetFormatButtons();
  SubscribeInput("add");
  return 0;
}

int32_t DcuGpiHlFormatPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Handle(code, a, b);
}
