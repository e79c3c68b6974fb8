// Engineering Setup > Panel > Device Interface > GPI Input > H/L Set: the high and low actions of
// the level port selected on the GPI Input page; the Format form also sets the high and low format
// of each format converter (FC Format Assign).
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
#include "pages/setup_devices/gpi/panel_gpi.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

namespace {

// Edits the high and low action of one level port, the entry of the shared PnlGpiInPorts table at
// PnlGpiInPortRow, on two forms that use the same State. Each Init fills the lists and knobs and
// subscribes to values; HandleCommon then routes values, list rows, knob turns and button presses
// to shared helpers. List 4 and knob 2 pick a choice, and a set button stores its code and sends a
// put. An incoming port value refills the choices, or requests the other form when the port's
// action belongs there.
#define GPI_HL_LOCAL "LOCAL@" PNL_GPI_INPUT "@H/L Set"

constexpr int32_t kChoiceRows = 23;
constexpr int32_t kFcRows = 6;
constexpr uint32_t kFrameDelay = 0x109F;
constexpr uint32_t kNoFormat = 0x1088;  // the other side of a Format port when none is stored
// Path words of the converters; kFcNames holds the displayed names in the same order, both indexed
// by converter row.
const char* const kFcItems[kFcRows] = {"Input1-4", "Input5-8", "Input9-12", "Input13-16", "Output1-2", "Output3-4"};
const char* const kFcNames[kFcRows] = {"FC Input1-4",   "FC Input5-8",  "FC Input9-12",
                                       "FC Input13-16", "FC Output1-2", "FC Output3-4"};
// The form's list rows by converter row count: the 4-row form (model type 1024) has no third and
// fourth input converters.
const int32_t kRowsOf4[] = {0, 1, 4, 5};
const char* const kRowNumbers[kFcRows] = {"1", "2", "3", "4", "5", "6"};

struct FcCodes {
  uint32_t high, low;
};

struct State {
  // Null while the port's action offers no high and low choices; ShowPort then skips those cells.
  GpiHlChoice* table;
  GpiHlPickerRow picker[kChoiceRows];
  int32_t count;
  // Indexed by port row and converter row, not by list row. A code of 0 means that none is stored.
  FcCodes fc[GPI_PORTS][kFcRows];
  // 4 or 6 on the Format form, 0 on the H/L Set page, where FcRowOf therefore refuses every row.
  int32_t fc_rows;
  uint32_t shown_action;  // the port action the choices were built for
  char action_text[GPI_TEXT_SIZE];
} g;

const KnobRecord kItemKnobs[] = {
    {2, "Item No", 16, 1, 2, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Knob 1 follows the converter row in list 3 and knob 2 the choice in list 4. NB_SetRange sets the
// actual row counts after each NB_Create.
const KnobRecord kFormatKnobs[] = {
    {1, "No", 16, 1, 6, "Panel@Common@Knob0", 1},
    {2, "Item No", 16, 1, 23, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

bool Locked() { return EngSetup_PageLocked() != 0; }
// Compares only the low 16 bits of the page id, so 0x0102 and 0x0202 both count as the Format
// form.
bool Format() { return (CurrentPageId & 0xFFFF) != (PNL_GPI_HL_SET_PAGE & 0xFFFF); }

// The port being edited, null unless the GPI Input page's row and the port number are valid.
PnlGpiInputPort* Port() {
  if (PnlGpiInPortRow < 0 || PnlGpiInPortRow >= GPI_PORTS) return nullptr;
  PnlGpiInputPort* p = &PnlGpiInPorts[PnlGpiInPortRow];
  int32_t n = 0;
  // The port text only has to hold a number in range; the number itself is not used, as PortNumber
  // derives it from the row.
  return Num_Read(nullptr, p->port, 1, GPI_PORTS, &n) ? p : nullptr;
}
int32_t PortNumber() { return PnlGpiInPortRow + 1; }

// TableOf must cover the same actions: OnPortValue passes its result to FillChoices after this
// test without a null check.
bool HlAction(uint32_t action) {
  return action == GPI_ACT_FORMAT || action == GPI_ACT_ASPECT || action == GPI_ACT_LEVEL_ENABLE;
}
GpiHlChoice* TableOf(uint32_t action) {
  if (action == GPI_ACT_ASPECT) return PnlGpiAspectChoices;
  if (action == GPI_ACT_LEVEL_ENABLE) return PnlGpiLevelEnableChoices;
  if (action == GPI_ACT_FORMAT) return PnlGpiFormatChoices;
  return nullptr;
}

const char* ChoiceName(uint32_t code) {
  // Searches the table of the current action, so g.table must be set before the call. A code it
  // lacks shows as a blank.
  const GpiHlChoice* c = GpiHlChoice_FindCode(static_cast<int32_t>(code), g.table);
  return c ? c->name : " ";
}
const char* FcName(uint32_t code) {
  if (code == 0) return " ----- ";
  if (code == 0x10C0) return "480i/59.94(FS)";
  if (code == 0x10C1) return "576i/50(FS)";
  return GpiHlChoice_FindCode(static_cast<int32_t>(code), PnlGpiFormatChoices)
             ? GpiHlChoice_FindCode(static_cast<int32_t>(code), PnlGpiFormatChoices)->name
             : " ";
}

GpiHlChoice* PickedChoice() {
  const int32_t row = List_GetCurrentRow(4);
  return row >= 0 && row < kChoiceRows ? g.picker[row].entry : nullptr;
}

// The converter row (0..5) of a list-3 row, -1 outside the form's rows.
int32_t FcRowOf(int32_t list_row) {
  if (list_row < 0 || list_row >= g.fc_rows) return -1;
  // With four rows, list row 2 is converter row 4 (Output1-2); with six it is row 2 (Input9-12).
  return g.fc_rows == 4 ? kRowsOf4[list_row] : list_row;
}
// Input converters come first in both layouts: two of the four rows, or four of the six.
bool InputRow(int32_t list_row) { return list_row >= 0 && list_row < (g.fc_rows == 4 ? 2 : 4); }

// ---- Showing ----

void ShowPort() {
  PnlGpiInputPort* p = Port();
  if (!p) return;
  // The stored actions may have just changed, so the text is rebuilt before it is shown.
  PnlGpiIn_FormatPortText(*p);
  SafeStrCopy(g.action_text, Format() ? "System Format" : p->text, sizeof g.action_text);
  List_SetCell(1, 0, 0, p->port);
  List_SetCell(1, 1, 0, p->text);
  List_Refresh(1);
  List_SetCell(2, 0, 0, g.action_text);
  if (g.table) {
    List_SetCell(2, 1, 0, ChoiceName(p->high_action));
    List_SetCell(2, 2, 0, ChoiceName(p->low_action));
    // Equal actions on both levels are marked; writing 0 otherwise removes an earlier mark.
    const uint8_t red = p->high_action == p->low_action ? 2 : 0;
    List_SetCellAttr(2, 1, 0, red);
    List_SetCellAttr(2, 2, 0, red);
  }
  List_Refresh(2);
}

void ShowConverters() {
  const int32_t port = PnlGpiInPortRow;
  if (port < 0 || port >= GPI_PORTS) return;
  for (int32_t i = 0; i < g.fc_rows; ++i) {
    const int32_t r = FcRowOf(i);
    const FcCodes& c = g.fc[port][r];
    // The number counts list rows while the name follows the converter row: the third of four rows
    // reads "3", "FC Output1-2".
    List_SetCell(3, 0, i, kRowNumbers[i]);
    List_SetCell(3, 1, i, kFcNames[r]);
    List_SetCell(3, 2, i, FcName(c.high));
    List_SetCell(3, 3, i, FcName(c.low));
    // An equal pair is marked whether or not the page is locked: the lock greys keys, not values.
    const uint8_t red = c.high == c.low ? 2 : 0;
    List_SetCellAttr(3, 2, i, red);
    List_SetCellAttr(3, 3, i, red);
  }
  List_Refresh(3);
}

void FillChoices(GpiHlChoice* table) {
  g.table = table;
  // g.picker maps rows of list 4 to table entries, so table, picker and count must come from the
  // same fill.
  g.count = GpiHlPicker_Collect(table, g.picker, kChoiceRows);
  GpiHlPicker_Show(4, g.picker, g.count);
}

void SelectChoice(int32_t row) {
  // Sets list and knob together to keep them in step; rows count from 0 and the knob from 1, so
  // row 4 is knob value 5.
  List_SetCurrentRow(4, row);
  NB_SetVar(2, row + 1);
}

// The Format form's buttons follow the choice and the converter row.
void UpdateFormatButtons() {
  // When locked, the buttons keep the inhibited state that the page's Init gave them.
  if (Locked() || !Format()) return;
  const GpiHlChoice* c = PickedChoice();
  const int32_t row = List_GetCurrentRow(3);
  const PnlGpiInputPort* p = Port();
  // These two codes can be set on input converters only, so the port's own buttons 49 and 50 go
  // grey.
  if (c && (c->code == 0x10C0 || c->code == 0x10C1)) {
    SwButtons_Inhibit({49, 50});
    SwButtons_Inhibit({51, 52}, InputRow(row) ? 0 : 1);
  } else if (c && static_cast<uint32_t>(c->code) == kFrameDelay) {
    SwButtons_Inhibit({49, 50, 51, 52});
    // With this choice SendConverter uses the port's own action of that side, so each side opens
    // only if that action is one of these four codes. A high action of 0x1082 with a low action of
    // 0x1080 leaves H Set usable and L Set grey.
    auto delayable = [](uint32_t code) { return code == 0x1082 || code == 0x1083 || code == 0x1087 || code == 0x1088; };
    if (InputRow(row) && p) {
      if (delayable(p->high_action)) BT_SetInhibit(51, 0);
      if (delayable(p->low_action)) BT_SetInhibit(52, 0);
    }
  } else {
    SwButtons_Inhibit({49, 50, 51, 52}, 0);
  }
}

// ---- Sending ----

// Stores the chosen code as the port's high or low action and sends the port.
int32_t GpiHLSet_SendPut(const char* item) {
  PnlGpiInputPort* p = Port();
  const GpiHlChoice* c = PickedChoice();
  // Everything is checked before the port is touched, so a refused press changes and sends
  // nothing.
  if (!p || !c || !std::strstr(item, "@H/L Set") || !HlAction(p->action)) return -1;
  // The "@H/L Set" part of the path contains neither "@H Set" nor "@L Set", so only the button's
  // own last part decides the side.
  const bool high = std::strstr(item, "@H Set") != nullptr;
  if (!high && !std::strstr(item, "@L Set")) return -1;
  const uint32_t code = static_cast<uint32_t>(c->code);
  // Swaps the codes within two pairs and returns any other code unchanged, which makes both sides
  // equal.
  auto complement = [](uint32_t v) -> uint32_t {
    switch (v) {
      case 0x1003: return 0x1004;
      case 0x1004: return 0x1003;
      case 0x1005: return 0x1006;
      case 0x1006: return 0x1005;
      default: return v;
    }
  };
  uint32_t& chosen = high ? p->high_action : p->low_action;
  const uint32_t other_stored = high ? p->low_action : p->high_action;
  chosen = code;
  // A Format port keeps its other side, or sends kNoFormat when that is 0. For the other actions
  // the chosen code decides both: 0x1003 as high sends 0x1004 as low.
  const uint32_t other =
      p->action == GPI_ACT_FORMAT ? (other_stored ? other_stored : kNoFormat) : complement(code);
  // The command carries high before low, whichever button was pressed.
  const uint32_t h = high ? code : other, l = high ? other : code;
  Net_SendCommandF("put %s@%s#0x%02X,0x%04X,0x%04X,0x%04X", PNL_GPI_INPUT, p->port, GPI_TRIGGER_LEVEL,
                   h, l, p->target);
  return 0;
}

int32_t SendConverter(bool high) {
  const PnlGpiInputPort* p = Port();
  const GpiHlChoice* c = PickedChoice();
  const int32_t r = FcRowOf(List_GetCurrentRow(3));
  if (!p || !c || r < 0) return -1;
  FcCodes& codes = g.fc[PnlGpiInPortRow][r];
  const bool delay = static_cast<uint32_t>(c->code) == kFrameDelay;
  // kFrameDelay itself is never stored for a converter; the port's own action of the same side
  // takes its place.
  if (high) codes.high = delay ? p->high_action : static_cast<uint32_t>(c->code);
  else codes.low = delay ? p->low_action : static_cast<uint32_t>(c->code);
  // The put carries both sides, so an empty other side goes out as 0x1080 while g.fc keeps 0.
  // Setting high to 0x10C0 on an empty pair sends 0x10C0,0x1080. List 3 is redrawn once
  // OnConverterValue receives a value for this port.
  const uint32_t h = high ? codes.high : (codes.high ? codes.high : 0x1080);
  const uint32_t l = high ? (codes.low ? codes.low : 0x1080) : codes.low;
  Net_SendCommandF("put %s@%s@%d#0x%04X,0x%04X", PNL_GPI_FC_FORMAT, kFcItems[r], PortNumber(), h, l);
  return 0;
}

void OnButton(const char* item) {
  // Must come first: these paths also contain "@H/L Set" and end in "@H Set" or "@L Set", so
  // GpiHLSet_SendPut would take them for the port's own buttons.
  if (std::strstr(item, "@FC Input/Output@")) {
    if (std::strstr(item, "@H Set")) SendConverter(true);
    else if (std::strstr(item, "@L Set")) SendConverter(false);
    return;
  }
  if (GpiHLSet_SendPut(item) == 0) ShowPort();
}

// ---- Converter values ----

void OnConverterValue(const char* path, const char* value) {
  constexpr size_t kBase = sizeof(PNL_GPI_FC_FORMAT "@") - 1;  // 58
  if (std::strncmp(path, PNL_GPI_FC_FORMAT "@", kBase) != 0) return;
  int32_t r = -1;
  // No item is part of another ("Input1-4" does not occur in "Input13-16"), so the order of the
  // search does not matter.
  for (int32_t i = 0; i < kFcRows && r < 0; ++i)
    if (std::strstr(path, kFcItems[i])) r = i;
  if (r < 0) return;
  // Skips the item and the "@" after it: a path ending in "Input1-4@3" leaves "3", port index 2.
  // The length check below keeps the read inside the path.
  const size_t at = kBase + std::strlen(kFcItems[r]) + 1;
  int32_t number = 0;
  if (std::strlen(path) <= at || !Num_Read("FC Format Assign port", path + at, 1, GPI_PORTS, &number)) return;
  const int32_t port = number - 1;
  char buffer[NET_LINE_SIZE];
  char* f[2];
  uint32_t high = 0, low = 0;
  if (!listener::SplitExactly(value, buffer, f, 2) || !Num_ReadHex("FC Format Assign high", f[0], 0, 0xFFFF, &high) ||
      !Num_ReadHex("FC Format Assign low", f[1], 0, 0xFFFF, &low))
    return;
  // Reached only when both codes were read, so a malformed value leaves the stored pair as it was.
  g.fc[port][r] = {high, low};
  // Values of other ports are kept too, but only the selected port is on screen.
  if (port == PnlGpiInPortRow) ShowConverters();
}

void SubscribeConverters(const char* word) {
  // Covers all six converters and every port, even on the four-row form.
  for (const char* item : kFcItems)
    for (int32_t port = 1; port <= GPI_PORTS; ++port) Net_SendCommandF("%s %s@%s@%d", word, PNL_GPI_FC_FORMAT, item, port);
}

// The path follows PnlGpiInPortRow, so the row must be the same at "remove" as it was at "add".
void SubscribePort(const char* word) { Net_SendCommandF("%s %s@%d", word, PNL_GPI_INPUT, PortNumber()); }

// ---- Port values (both forms) ----

void OnPortValue(const char* path, const char* value) {
  PnlGpiIn_OfferFormatList(path, value);
  const int32_t n = PnlGpiIn_OfferPortValue(path, value);
  // A value for another port does not change what this page shows.
  if (n < 0 || n != PnlGpiInPortRow) return;
  PnlGpiInputPort* p = Port();
  if (!p) return;
  // Compared before g.shown_action is overwritten below; it decides whether the selection
  // survives.
  const bool same = p->action == g.shown_action;
  if (!HlAction(p->action)) {
    if (Format()) {
      RequestedPageId = PNL_GPI_HL_SET_PAGE;
      return;
    }
    // Cleared before ShowPort, which then writes the action text without high and low names. The
    // H/L Set page stays open, empty, until a usable action arrives.
    g.table = nullptr;
    for (int32_t list = 2; list <= 4; ++list) {
      List_Clear(list);
      List_Refresh(list);
    }
    SwButtons_Inhibit({49, 50});
    NB_ClearTable();
    ShowPort();
    g.shown_action = p->action;
    return;
  }
  // The Format action belongs to the Format form and the other two to the H/L Set page. A Format
  // action arriving on 0x73250002 requests 0x73250102, and nothing is filled here.
  if ((p->action == GPI_ACT_FORMAT) != Format()) {
    RequestedPageId = Format() ? PNL_GPI_HL_SET_PAGE : PNL_GPI_HL_FORMAT_PAGE;
    return;
  }
  // Read before FillChoices shows the new choices in list 4.
  const int32_t row = List_GetCurrentRow(4);
  FillChoices(TableOf(p->action));
  if (Format()) {
    ShowConverters();
    if (!Locked()) SwButtons_Inhibit({49, 50, 51, 52}, 0);
    NB_Create(kFormatKnobs, "");
    NB_SetRange(1, 1, g.fc_rows);
    NB_SetRange(2, 1, g.count > 0 ? g.count : 1);
    NB_SetVar(1, List_GetCurrentRow(3) + 1);
  } else {
    // A port that had no level action left H Set and L Set grey: its choices make them usable again.
    if (!Locked()) SwButtons_Inhibit({49, 50}, 0);
    NB_Create(kItemKnobs, "");
    NB_SetRange(2, 1, g.count > 0 ? g.count : 1);
  }
  // With an unchanged action the row is kept if it still exists: row 5 of a list now 3 long falls
  // back to 0.
  SelectChoice(same && row >= 0 && row < g.count ? row : 0);
  g.shown_action = p->action;
  ShowPort();
  // Comes last because it depends on the selected choice and narrows the general release of
  // buttons 49 to 52 above.
  UpdateFormatButtons();
}

int32_t HandleCommon(uint32_t code, intptr_t a, intptr_t b) {
  // Without a valid port no message is handled, and both page procedures return -1.
  if (!Port()) return -1;
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: {
      const char* path = listener::ItemPath(a);
      // The pages' own button paths and the common knob paths are not port or converter values.
      if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) break;
      OnPortValue(path, listener::ItemValue(b));
      if (Format()) OnConverterValue(path, listener::ItemValue(b));
      break;
    }
    case LMSG_LISTSEL:
      // Rows beyond the filled choices are ignored, so an empty list selects nothing.
      if (a == 4 && v >= 0 && v < g.count) {
        SelectChoice(v);
        UpdateFormatButtons();
      } else if (a == 3 && v >= 0 && v < g.fc_rows) {
        NB_SetVar(1, v + 1);
        UpdateFormatButtons();
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 2 && v >= 1 && v <= g.count) {
        SelectChoice(v - 1);
        UpdateFormatButtons();
      } else if (a == 1 && Format() && v >= 1 && v <= g.fc_rows) {
        List_SetCurrentRow(3, v - 1);
        UpdateFormatButtons();
      }
      break;
    case LMSG_BTNSEL:
      // The lock is tested on the press as well, not only through greyed buttons.
      if (!Locked()) OnButton(listener::ItemPath(a));
      break;
    default: break;
  }
  return 0;
}

}  // namespace

// ---- 0x73250002 ----

const ButtonRecord PanelGpiHlSetButtons[] = {
    PnlButton(49, BT_MOMENTARY, "H Set", nullptr, GPI_HL_LOCAL "@H Set#*"),
    PnlButton(50, BT_MOMENTARY, "L Set", nullptr, GPI_HL_LOCAL "@L Set#*"),
    PNL_BUTTONS_END,
};
// List numbers mean the same on both forms, which lets the helpers serve both; list 3, the
// converters, is absent here.
const ListRecord PanelGpiHlSetLists[] = {
    {1, 2, 1, 100, 76, {"Port", "Action"}, {45, 190}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {2, 3, 1, 100, 207, {"", "H", "L"}, {190, 105, 105}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {4, 2, 11, 508, 76, {"No", "Item"}, {35, 105}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 340, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair PanelGpiHlSetPair = {PanelGpiHlSetPage_Proc, PanelGpiHlSetPage_Init};

int32_t PanelGpiHlSetPage_Init(int32_t on) {
  PnlGpiInputPort* p = Port();
  if (!p) return -1;
  if (!on) {
    SubscribePort("remove");
    return 1;
  }
  // State is shared with the Format form, so its table and row count must be dropped before
  // ShowPort reads them.
  g.table = nullptr;
  g.fc_rows = 0;
  g.shown_action = p->action;
  SwButtons_Inhibit({49, 50});
  ShowPort();
  // A Format action is not filled here; the first port value after subscribing makes OnPortValue
  // request the Format form.
  if (p->action == GPI_ACT_ASPECT || p->action == GPI_ACT_LEVEL_ENABLE) {
    FillChoices(TableOf(p->action));
    // Shown again because the high and low names can be looked up only once FillChoices has set
    // the table.
    ShowPort();
    if (!Locked()) SwButtons_Inhibit({49, 50}, 0);
    NB_Create(kItemKnobs, "");
    NB_SetRange(2, 1, g.count > 0 ? g.count : 1);
    SelectChoice(0);
  }
  // Subscribes last, when lists, knobs and selection are ready for incoming values.
  SubscribePort("add");
  return 0;
}

int32_t PanelGpiHlSetPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return HandleCommon(code, a, b) < 0 ? -1 : 0;
}

// ---- 0x73250102 and 0x73250202: the Format form ----

const ButtonRecord PanelGpiHlFormatButtons[] = {
    PnlButton(49, BT_MOMENTARY, "H Set", "@System Format", GPI_HL_LOCAL "@H Set#*"),
    PnlButton(50, BT_MOMENTARY, "L Set", "@System Format", GPI_HL_LOCAL "@L Set#*"),
    PnlButton(51, BT_MOMENTARY, "H Set", "@FC Input/Output", GPI_HL_LOCAL "@FC Input/Output@H Set#*"),
    PnlButton(52, BT_MOMENTARY, "L Set", "@FC Input/Output", GPI_HL_LOCAL "@FC Input/Output@L Set#*"),
    PNL_BUTTONS_END,
};
const ListRecord PanelGpiHlFormatLists[] = {
    {1, 2, 1, 100, 76, {"Port", "Action"}, {45, 190}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {2, 3, 1, 100, 164, {"", "H", "L"}, {160, 105, 105}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {3, 4, 6, 100, 230, {"No", "Format Converter", "H", "L"}, {35, 125, 105, 105}, {1, LIST_SEPARATOR_NONE}, 0, 1,
     0, 0, 0, 0},
    {4, 2, 13, 478, 76, {"No", "Item"}, {35, 135}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 384, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord PanelGpiHlFormatItemButtons[] = {
    PnlButton(49, BT_MOMENTARY, "H Set", "@Item", GPI_HL_LOCAL "@H Set#*"),
    PnlButton(50, BT_MOMENTARY, "L Set", "@Item", GPI_HL_LOCAL "@L Set#*"),
    PnlButton(51, BT_MOMENTARY, "H Set", "@FC Input1-8", GPI_HL_LOCAL "@FC1@H Set#*"),
    PnlButton(52, BT_MOMENTARY, "L Set", "@FC Input1-8", GPI_HL_LOCAL "@FC1@L Set#*"),
    PNL_BUTTONS_END,
};
const ListRecord PanelGpiHlFormatItemLists[] = {
    {1, 2, 1, 100, 76, {"Port", "Action"}, {80, 215}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {2, 2, 2, 135, 150, {"Item", ""}, {130, 130}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {3, 2, 2, 135, 250, {"Item", ""}, {130, 130}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {4, 2, 11, 403, 76, {"No", "Item"}, {35, 210}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 340, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair PanelGpiHlFormatPair = {PanelGpiHlFormatPage_Proc, PanelGpiHlFormatPage_Init};

int32_t PanelGpiHlFormatPage_Init(int32_t on) {
  PnlGpiInputPort* p = Port();
  if (!p) return -1;
  if (!on) {
    SubscribePort("remove");
    SubscribeConverters("remove");
    return 1;
  }
  // Set before the lists and knobs below, which take their number of converter rows from it.
  g.fc_rows = SetupTargetModelType == 1024 ? 4 : kFcRows;
  g.shown_action = p->action;
  SubscribeConverters("add");
  std::memset(g.fc, 0, sizeof g.fc);
  // The table ends at code -1. The shown flags are written on each entry and must be settled
  // before FillChoices collects the rows; two of the codes depend on an active switcher.
  for (int32_t i = 0; PnlGpiFormatChoices[i].code != -1; ++i) {
    GpiHlChoice& c = PnlGpiFormatChoices[i];
    if (c.code == 0x1089 || c.code == 0x1091) c.shown = 0;
    if (static_cast<uint32_t>(c.code) == kFrameDelay) c.shown = 1;
    if (c.code == 0x1092 || c.code == 0x1093) c.shown = ActiveSwrCount >= 1 ? 1 : 0;
  }
  FillChoices(PnlGpiFormatChoices);
  ShowPort();
  ShowConverters();
  // Needed here because UpdateFormatButtons returns at once when the page is locked.
  if (Locked()) SwButtons_Inhibit({49, 50, 51, 52});
  NB_Create(kFormatKnobs, "");
  NB_SetRange(1, 1, g.fc_rows);
  NB_SetRange(2, 1, g.count > 0 ? g.count : 1);
  NB_SetVar(1, 1);
  List_SetCurrentRow(3, 0);
  SelectChoice(0);
  // Needs both current rows, of list 3 and list 4, to be set first.
  UpdateFormatButtons();
  SubscribePort("add");
  return 0;
}

int32_t PanelGpiHlFormatPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return HandleCommon(code, a, b) < 0 ? -1 : 0;
}
