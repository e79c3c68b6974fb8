// The Macro > Attach page: the macro attachments the server reports, one entry per attached panel
// button (or crosspoint pair), kept in sort order and grouped by panel block, with Delete, All
// Clear and the crosspoint attachment mode.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/reglist.h"
#include "core/deferred.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro_pages.h"
#include "macros/panel_macro.h"

// ---- Descriptor tables ----------------------------------------------------------------------------

namespace {
constexpr const char kBlockCaption[] = "Block Select";
constexpr const char kModeCaption[] = "Xpt Attachment Mode";
constexpr ButtonRecord Key(int32_t id, const char* label, int32_t type, int32_t x, int32_t y, const char* item,
                           const char* caption) {
  return MenuMacro_Key(id, label, type, x, y, item, caption);
}
}  // namespace

// The part of each block key's item between the common prefix and the # must match an entry of
// kBlockNames: OnButton compares against those names and PostBlockKey builds the item from them.
// The entry with id -1 ends the table.
const ButtonRecord MacroAttachmentButtons[] = {
    MenuMacro_Key(1, "Not\nSelected", BT_SELECT_ONLY, 4, 98, "LOCAL@Macro@Attach@Region#*"),
    Key(33, "M/E-1", BT_TOGGLE, 112, 360, "LOCAL@Macro@Attach@Attach@M/E-1#*", kBlockCaption),
    Key(34, "M/E-2", BT_TOGGLE, 210, 360, "LOCAL@Macro@Attach@Attach@M/E-2#*", kBlockCaption),
    Key(35, "M/E-3", BT_TOGGLE, 308, 360, "LOCAL@Macro@Attach@Attach@M/E-3#*", kBlockCaption),
    Key(36, "M/E-4", BT_TOGGLE, 406, 360, "LOCAL@Macro@Attach@Attach@M/E-4#*", kBlockCaption),
    Key(37, "Button \nMode", BT_SELECT, 504, 360, "LOCAL@Macro@Attach@Attach@Xpt Attachment Mode#Button Mode",
        kModeCaption),
    Key(38, "Pair Mode", BT_SELECT, 602, 360, "LOCAL@Macro@Attach@Attach@Xpt Attachment Mode#Pair Mode",
        kModeCaption),
#if SW_ME_COUNT != 4
    Key(49, "M/E-5", BT_TOGGLE, 112, 448, "LOCAL@Macro@Attach@Attach@M/E-5#*", kBlockCaption),
#endif
    Key(50, "P/P", BT_TOGGLE, 210, 448, "LOCAL@Macro@Attach@Attach@P/P#*", kBlockCaption),
    Key(51, "Aux", BT_TOGGLE, 308, 448, "LOCAL@Macro@Attach@Attach@Aux#*", kBlockCaption),
    Key(52, "Others", BT_TOGGLE, 406, 448, "LOCAL@Macro@Attach@Attach@Others#*", kBlockCaption),
    MenuMacro_Key(53, "Delete", BT_MOMENTARY, 504, 448, "LOCAL@Macro@Attach@Attach@Delete#*"),
    MenuMacro_Key(54, "All Clear", BT_MOMENTARY, 602, 448, "LOCAL@Macro@Attach@Attach@All Clear#*"),
    {-1},
};
// The six column headings stand in the order in which FillList writes cells 0 to 5.
const ListRecord MacroAttachmentLists[] = {
    {1, 6, 10, 100, 98, {"No", "Block", "Button", "Reg", "Name", "Attr"}, {40, 110, 230, 40, 110, 50},
     {LIST_SEPARATOR_NONE}, 0, 1, 0, 98, 340, 0},
    {0},
};
const KnobRecord MacroAttachmentKnobs[] = {
    {1, "No", 16, 0, 0, "Panel@Common@Knob0", 1},
    {0},
};
const PageProcPair MacroAttachmentPagePair = {MacroAttachment_Proc, MacroAttachment_Create};

namespace {

// The page holds this many entries at most; OnListValue drops a new one when no slot is free.
constexpr int32_t kSlots = 999;
constexpr int32_t kEntryKnob = 1;
constexpr int32_t kBlocks = 8;
// The index is the block number returned by BlockOf and used in g_block_count, g_block_first and
// g_lit, so the order must not change alone. M/E-5 keeps its place even when its key is compiled
// out.
constexpr const char* kBlockNames[kBlocks] = {"P/P", "M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "Aux", "Others"};
constexpr const char kKeyPrefix[] = "LOCAL@Macro@Attach@Attach@";
constexpr const char kModeItem[] = "LOCAL@Macro@Attach@Attach@Xpt Attachment Mode";
constexpr const char kDeleteItem[] = "LOCAL@Macro@Attach@Attach@Delete";
constexpr const char kAllClearItem[] = "LOCAL@Macro@Attach@Attach@All Clear";
constexpr const char kServerMode[] = "Macro@Attachment@Xpt Attachment Mode";
constexpr const char kServerList[] = "Macro@Attachment@List";
constexpr const char kServerAllClear[] = "Macro@Attachment@All Clear";
constexpr const char* kModes[2] = {"Button Mode", "Pair Mode"};
constexpr const char* kAttributes[3] = {"Pre", "Post", "Only"};
constexpr const char kDeleteQuestion[] = "This operation will cause the data to be \ndeleted.\n\nContinue?";
constexpr const char kAllClearQuestion[] =
    "This operation will cause all macro attach-\nment data to be cleared.\n\nContinue?";
constexpr const char kModeQuestion[] =
    "This operation will cause the Macro \nAttachment data on the XPT buttons to be \ncleared.\n\nContinue?";
constexpr int32_t kQuestionIcon = 1;
constexpr RgbColor kHeaderGround = 0x00323C, kWhite = 0xFFFFFF;

// One entry, 98 bytes. The attribute text is written after the macro name, over its last bytes.
constexpr int32_t kAttributeAt = 10;
// A value-initialised Entry is a free slot, because its macro is 0. The module id, button, sub and
// pair identify the attachment in Compare; the other fields are what it carries.
struct Entry {
  uint8_t module_code;
  uint8_t module_id;
  char module_name[20];
  uint16_t button, sub;
  char button_name[48];
  uint8_t macro;       // 0: the slot is free
  // The field is zeroed before a name is copied in, so a name under 10 characters ends by itself
  // before the attribute: "FADE" takes bytes 0 to 3, bytes 4 to 9 are zero, and "Pre" starts at
  // byte 10.
  char name_attr[17];  // macro name from 0, attribute from kAttributeAt
  uint16_t pair, second, third;
};
static_assert(sizeof(Entry) == 98, "the 98-byte entry");

// Entries stay in their slot for as long as they exist; sorting moves only the slot numbers in
// g_order. g_macro_numbers is indexed by slot too, so it needs no reordering.
std::vector<Entry> g_slots;        // kSlots while the page is shown
std::vector<int32_t> g_order;      // slots in sort order
std::vector<char> g_macro_numbers; // 4 characters a slot
// Positions in g_order, valid only for a block whose count is above 0; an empty block has first 0
// as well, so test the count before using it.
int32_t g_block_count[kBlocks], g_block_first[kBlocks];
// A position in g_order, not a slot number. It must stay inside the list whenever the list is not
// empty, as DrawHeader indexes with it unchecked.
int32_t g_current = 0;
int32_t g_mode = 0;
int32_t g_lit = -1;
int32_t g_redraw = 0;
// Each pane number links an open question to its answer in OnPaneQuit and is set back to 0 there.
// g_wanted_mode holds the requested mode until that answer arrives.
int32_t g_delete_pane = 0, g_clear_pane = 0, g_mode_pane = 0, g_wanted_mode = 0;

int32_t BlockOf(uint8_t module_id) {
  // The high four bits of the module id choose the block: 0x23 gives 2, M/E-2; 0x95 gives 9, which
  // maps to 6, Aux; 0x60 gives 6, which maps to 7, Others.
  const int32_t b = module_id >> 4;
  if (b <= 5) return b;
  return b == 9 ? 6 : 7;
}

const char* MacroNumber(int32_t slot) { return &g_macro_numbers[static_cast<size_t>(slot) * 4]; }

// Sort key comparison: module id, button, sub code (low byte first on transition modules), pair.
int32_t Compare(const Entry& a, const Entry& b) {
  // The module id comes first so that ids sharing their high four bits stand side by side, which
  // lets a block be described by a first position and a count.
  if (a.module_id != b.module_id) return a.module_id < b.module_id ? -1 : 1;
  if (a.button != b.button) return a.button < b.button ? -1 : 1;
  uint32_t sa = a.sub, sb = b.sub;
  // Swapping the bytes makes the low one weigh more: 0x0102 compares as 0x0201. Testing a alone is
  // enough, since both entries have the same module id by now.
  if (Attach_IsTransitionModule(a.module_code)) {
    sa = ((sa & 0xFF) << 8) | (sa >> 8);
    sb = ((sb & 0xFF) << 8) | (sb >> 8);
  }
  if (sa != sb) return sa < sb ? -1 : 1;
  if (a.pair != b.pair) return a.pair < b.pair ? -1 : 1;
  // Equal means the same attachment, even with another macro, attribute, second or third value;
  // OnListValue uses this to update or delete an entry.
  return 0;
}

void PostBlockKey(int32_t block, bool on) { Local_PostF("%s%s#%s", kKeyPrefix, kBlockNames[block], BoolString(on)); }

// Moves the light to the block that holds the current entry. The previous key is switched off
// through g_lit, so only two keys are posted when a block is found; when none is, each key is
// posted as off. Needs fresh counts from Recount.
void LightBlock() {
  if (g_lit >= 0) PostBlockKey(g_lit, false);
  g_lit = -1;
  for (int32_t b = 0; b < kBlocks; ++b)
    if (g_block_count[b] > 0 && g_current >= g_block_first[b] && g_current < g_block_first[b] + g_block_count[b])
      g_lit = b;
  if (g_lit >= 0) PostBlockKey(g_lit, true);
  else
    for (int32_t b = 0; b < kBlocks; ++b) PostBlockKey(b, false);
}

int32_t Count() { return static_cast<int32_t>(g_order.size()); }

void Recount() {
  std::fill(std::begin(g_block_count), std::end(g_block_count), 0);
  std::fill(std::begin(g_block_first), std::end(g_block_first), 0);
  // Runs from the end so that the last value written to g_block_first is the block's lowest
  // position: entries at 3, 4 and 5 write 5, 4, then 3.
  for (int32_t i = Count() - 1; i >= 0; --i) {
    const int32_t b = BlockOf(g_slots[static_cast<size_t>(g_order[static_cast<size_t>(i)])].module_id);
    ++g_block_count[b];
    g_block_first[b] = i;
  }
}

void FillList() {
  List_Clear(1);
  // The row is the position in sort order, so a list row, g_current and the knob value less one
  // name the same entry.
  for (int32_t i = 0; i < Count(); ++i) {
    const int32_t slot = g_order[static_cast<size_t>(i)];
    const Entry& e = g_slots[static_cast<size_t>(slot)];
    List_SetCell(1, 0, i, NumString(i + 1));
    List_SetCell(1, 1, i, e.module_name);
    List_SetCell(1, 2, i, e.button_name);
    List_SetCell(1, 3, i, MacroNumber(slot));
    List_SetCell(1, 4, i, e.name_attr);
    List_SetCell(1, 5, i, e.name_attr + kAttributeAt);
  }
  List_Refresh(1);
}

// The common path for a list row, a knob turn and a block key: it brings the list, the knob, the
// block light and the header into line with one entry. A position outside the list is ignored.
void Select(int32_t entry) {
  if (entry < 0 || entry >= Count()) return;
  g_current = entry;
  List_SetCurrentRow(1, entry);
  List_Refresh(1);
  NB_SetVar(kEntryKnob, entry + 1);
  LightBlock();
  g_redraw = 1;
}

void AfterChange() {
  // The order matters: LightBlock, reached through Select, reads the counts, and the knob gets its
  // new range before Select sets its value.
  Recount();
  if (Count() > 0) NB_SetRange(kEntryKnob, 1, Count());
  else NB_SetRange(kEntryKnob, 0, 0);
  FillList();
  // The inner max keeps the upper bound at 0 for an empty list; std::clamp requires the upper
  // bound not to be below the lower one.
  g_current = std::clamp(g_current, 0, std::max(0, Count() - 1));
  if (Count() > 0) Select(g_current);
  else LightBlock();
  g_redraw = 1;
}

// A run of list values fills the list, the knob and the block keys once, at the pass's tick; the
// current entry follows every change at once.
DeferredWork g_after_change = {AfterChange, 0, 0};
void Changed() {
  // This cannot wait for the deferred work, since g_order has already changed and g_current is
  // used as an index into it.
  g_current = std::clamp(g_current, 0, std::max(0, Count() - 1));
  Deferred_Mark(&g_after_change);
}

void ClearAll() {
  // A pending fill is dropped first because the steps below bring the list, knob and keys to their
  // empty state themselves.
  Deferred_Cancel(&g_after_change);
  g_order.clear();
  // Resetting each entry sets macro to 0 and so frees its slot. The number texts may stay, as they
  // are rewritten when a slot is taken again.
  for (Entry& e : g_slots) e = Entry{};
  g_current = 0;
  List_Clear(1);
  List_Refresh(1);
  Recount();
  NB_SetVar(kEntryKnob, 0);
  NB_SetRange(kEntryKnob, 0, 0);
  for (int32_t b = 0; b < kBlocks; ++b) PostBlockKey(b, false);
  g_lit = -1;
  g_redraw = 1;
}

void SetMacroName(Entry& e) {
  // This wipes the attribute along with the name, so a caller must write the attribute afterwards;
  // RefreshNames saves it beforehand.
  std::memset(e.name_attr, 0, sizeof e.name_attr);
  // Attached macros are numbered from 1 and the register list from 0, hence the - 1. A null name
  // becomes an empty text.
  const char* name = RegList_MacroName(0, e.macro - 1);
  SafeStrCopy(e.name_attr, name ? name : "", 12);
}

// One "Macro@Attachment@List" value of eight fields.
void OnListValue(const char* value) {
  char copy[256];
  SafeStrCopy(copy, value, sizeof copy);
  char* f[9] = {};
  // The fields are module, button, sub, macro, attribute, pair, second and third. A value with
  // fewer than eight is ignored, and the attribute is the one field kept as text.
  if (Split_Commas(copy, f, 8) < 8) return;
  // The second and third values are kept in 16 bits: 65536 would be stored as 0, so it is refused.
  int32_t module = 0, button = 0, sub = 0, macro = 0, pair = 0, second = 0, third = 0;
  // Each number is checked before the entry is built, so a value with one bad field leaves the
  // page unchanged. The limits also make the narrowing casts below lossless.
  if (!Num_Read("Attachment module", f[0], 0, 255, &module) || !Num_Read("Attachment button", f[1], 0, 65535, &button) ||
      !Num_Read("Attachment sub code", f[2], 0, 65535, &sub) || !Num_Read("Attachment macro", f[3], 0, 250, &macro) ||
      !Num_Read("Attachment pair", f[5], 0, 3999, &pair) || !Num_Read("Attachment value", f[6], 0, 65535, &second) ||
      !Num_Read("Attachment value", f[7], 0, 65535, &third))
    return;
  const AttachModule* m = Attach_FindModule(module);
  if (!m) return;
  Entry e{};
  e.module_code = static_cast<uint8_t>(module);
  e.module_id = m->id;
  SafeStrCopy(e.module_name, m->name, sizeof e.module_name);
  e.button = static_cast<uint16_t>(button);
  e.sub = static_cast<uint16_t>(sub);
  e.macro = static_cast<uint8_t>(macro);
  e.pair = static_cast<uint16_t>(pair);
  e.second = static_cast<uint16_t>(second);
  e.third = static_cast<uint16_t>(third);
  char name[ATTACH_BUTTON_NAME_SIZE];
  // The button's name depends on g_mode, so the mode has to be known before list values arrive;
  // MacroAttachment_Proc asks for the list only after receiving it. A button without a name is
  // ignored.
  if (!Attach_ButtonName(*m, e.button, e.sub, g_mode == 1, e.pair, e.second, name)) return;
  SafeStrCopy(e.button_name, name, sizeof e.button_name);

  // Where the entry stands (or would stand) in the sorted order.
  const auto before = [](int32_t slot, const Entry& x) { return Compare(g_slots[static_cast<size_t>(slot)], x) < 0; };
  // lower_bound gives the first position whose entry is not below e. If that entry compares equal,
  // the attachment exists; otherwise this is where it must be inserted to keep the order.
  const auto place = std::lower_bound(g_order.begin(), g_order.end(), e, before);
  const int32_t at = static_cast<int32_t>(place - g_order.begin());
  const bool found = at < Count() && Compare(g_slots[static_cast<size_t>(g_order[static_cast<size_t>(at)])], e) == 0;
  // Macro 0 reports that the attachment is gone: the slot is freed and its number leaves g_order.
  // For an unknown attachment there is nothing to remove.
  if (macro == 0) {
    if (!found) return;
    g_slots[static_cast<size_t>(g_order[static_cast<size_t>(at)])] = Entry{};
    g_order.erase(g_order.begin() + at);
    // Keeps the same entry current when one before it goes. If the current entry itself goes, the
    // next one moves into its position, and Changed handles the case of the last.
    if (at < g_current) --g_current;
    Changed();
    return;
  }
  SetMacroName(e);
  char attribute[6];
  SafeStrCopy(attribute, f[4], sizeof attribute);
  SafeStrCopy(e.name_attr + kAttributeAt, attribute, sizeof e.name_attr - kAttributeAt);
  int32_t slot = -1;
  // A known attachment is overwritten in its own slot, and its place in g_order stays right
  // because the sort fields are equal.
  if (found) {
    slot = g_order[static_cast<size_t>(at)];
  } else {
    for (int32_t s = 0; s < kSlots && slot < 0; ++s)
      if (g_slots[static_cast<size_t>(s)].macro == 0) slot = s;
    if (slot < 0) return;
    g_order.insert(g_order.begin() + at, slot);
    // An insertion at or before the current entry pushes it down: with position 4 current, a new
    // entry at 2 makes it 5. The count test keeps the very first entry at position 0.
    if (at <= g_current && Count() > 1) ++g_current;
  }
  g_slots[static_cast<size_t>(slot)] = e;
  // Four characters hold three digits and the terminator, enough for the accepted maximum of 250.
  std::snprintf(&g_macro_numbers[static_cast<size_t>(slot) * 4], 4, "%d", macro);
  Changed();
}

void RefreshNames() {
  for (int32_t slot : g_order) {
    Entry& e = g_slots[static_cast<size_t>(slot)];
    char attribute[7];
    // The attribute is set aside because SetMacroName clears the whole field. Seven bytes is the
    // room from kAttributeAt to the end of the 17-byte field.
    SafeStrCopy(attribute, e.name_attr + kAttributeAt, sizeof attribute);
    SetMacroName(e);
    SafeStrCopy(e.name_attr + kAttributeAt, attribute, sizeof e.name_attr - kAttributeAt);
  }
  List_Refresh(1);
}
// The macro register list arrives a register a line: the names are taken once, at the tick.
DeferredWork g_refresh_names = {RefreshNames, 0, 0};

void DrawHeader() {
  // An empty list gives a null entry, and the header then shows its two captions without a name.
  const Entry* e = Count() > 0 ? &g_slots[static_cast<size_t>(g_order[static_cast<size_t>(g_current)])] : nullptr;
  char text[96];
  // Both grounds are filled before the text is drawn, so a shorter name leaves no remains of a
  // longer one.
  Fill_RectUpd(100, 75, 268, 94, kHeaderGround);
  Fill_RectUpd(270, 75, 650, 94, kHeaderGround);
  std::snprintf(text, sizeof text, "Block : %s", e ? e->module_name : "");
  Draw_TextUpd(105, 80, text, 2, kWhite);
  std::snprintf(text, sizeof text, "Button : %s", e ? e->button_name : "");
  Draw_TextUpd(275, 80, text, 2, kWhite);
}

int32_t AttributeNumber(const char* text) {
  for (int32_t i = 0; i < 3; ++i)
    if (std::strcmp(text, kAttributes[i]) == 0) return i;
  // A text that matches none of the three is sent as 0, the number of "Pre".
  return 0;
}

void SendDelete() {
  if (Count() == 0) return;
  // The row is read when Yes is given, so the entry deleted is the one selected then, not when the
  // question opened. The clamp covers a list that has shrunk meanwhile.
  const int32_t row = std::clamp(List_GetCurrentRow(1), 0, Count() - 1);
  const Entry& e = g_slots[static_cast<size_t>(g_order[static_cast<size_t>(row)])];
  // Each 16-bit value goes out as two numbers, high byte first: button 300 is sent as 1,44. The
  // entry stays in the page here; it leaves when the server reports it with macro 0.
  Net_SendCommandF("put Macro@Attachment@Delete#%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", e.module_code,
                   e.button >> 8, e.button & 0xFF, e.sub >> 8, e.sub & 0xFF, e.macro,
                   AttributeNumber(e.name_attr + kAttributeAt), e.pair >> 8, e.pair & 0xFF, e.second >> 8,
                   e.second & 0xFF, e.third >> 8, e.third & 0xFF);
}

void PostMode() { Local_PostF("%s#%s", kModeItem, kModes[g_mode]); }

void OnButton(const char* path, const char* value) {
  if (std::strcmp(path, kModeItem) == 0) {
    // A value other than "Pair Mode", a null one included, counts as Button Mode. Touching the
    // mode already in force asks no question.
    const int32_t wanted = value && std::strcmp(value, kModes[1]) == 0 ? 1 : 0;
    if (wanted == g_mode) return;
    PostMode();  // the keys show the mode in force until Yes takes the new one
    g_wanted_mode = wanted;
    g_mode_pane = OpenConfirmPopup("Xpt Attachment Mode", kQuestionIcon, kModeQuestion);
    return;
  }
  if (std::strcmp(path, kDeleteItem) == 0) {
    g_delete_pane = OpenConfirmPopup("Macro Attachment Delete", kQuestionIcon, kDeleteQuestion);
    return;
  }
  if (std::strcmp(path, kAllClearItem) == 0) {
    g_clear_pane = OpenConfirmPopup("All Clear", kQuestionIcon, kAllClearQuestion);
    return;
  }
  // The size of the array includes its terminator, so one is taken off to compare and skip just
  // the prefix.
  const size_t n = sizeof kKeyPrefix - 1;
  if (std::strncmp(path, kKeyPrefix, n) != 0) return;
  for (int32_t b = 0; b < kBlocks; ++b) {
    if (std::strcmp(path + n, kBlockNames[b]) != 0) continue;
    if (g_block_count[b] > 0) Select(g_block_first[b]);
    else LightBlock();  // the touched key goes back to its state
    return;
  }
}

void OnPaneQuit(intptr_t pane, intptr_t answer) {
  const bool yes = answer == 1;
  if (pane == g_delete_pane) {
    // The pane number is forgotten before the answer is acted on, for No as well as Yes, so a
    // closed question cannot match again.
    g_delete_pane = 0;
    if (yes) SendDelete();
  } else if (pane == g_clear_pane) {
    g_clear_pane = 0;
    if (yes) Net_SendCommand("put Macro@Attachment@All Clear#true");
  } else if (pane == g_mode_pane) {
    g_mode_pane = 0;
    if (!yes) return;
    // The mode changes only here and when the server reports one; the list is not touched, since
    // the entries follow from the server's messages.
    g_mode = g_wanted_mode;
    Net_SendCommandF("put %s#%s", kServerMode, kModes[g_mode]);
    PostMode();
  }
}

}  // namespace

int32_t MacroAttachment_Create(int32_t on) {
  // Deferred work from an earlier showing would run on vectors that are released or refilled
  // below, so it is cancelled in both directions.
  Deferred_Cancel(&g_after_change);
  Deferred_Cancel(&g_refresh_names);
  if (!on) {
    // The empty g_slots also marks the page as closed: MacroAttachment_Proc ignores item messages
    // while it is empty.
    g_slots.clear();
    g_slots.shrink_to_fit();
    g_order.clear();
    g_macro_numbers.clear();
    RegList_SetNotify(0);
    Net_SendCommandF("remove %s", kServerList);
    Net_SendCommandF("remove %s", kServerMode);
    return 0;
  }
  g_slots.assign(kSlots, Entry{});
  g_order.clear();
  g_order.reserve(kSlots);
  g_macro_numbers.assign(static_cast<size_t>(kSlots) * 4, '\0');
  g_current = 0;
  g_lit = -1;
  g_delete_pane = g_clear_pane = g_mode_pane = 0;
  Recount();
  BT_SetLabel(1, PanelMacro_RegionLabel());
  List_Clear(1);
  List_Refresh(1);
  for (int32_t b = 0; b < kBlocks; ++b) PostBlockKey(b, false);
  NB_SetVar(kEntryKnob, 0);
  NB_SetRange(kEntryKnob, 0, 0);
  RegList_SetNotify(1);
  // Only the mode is requested here. The list is requested when the mode arrives, because the
  // names and attachments depend on it.
  Net_SendCommandF("add %s", kServerMode);
  g_redraw = 1;
  return 0;
}

int32_t MacroAttachment_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  // Offered before the switch, so that a fill taken on a tick has finished by the time DrawHeader
  // runs in that same tick.
  Deferred_Take(&g_after_change, code, false);
  Deferred_Take(&g_refresh_names, code, false);
  switch (code) {
    case MSG_TICK:
      if (g_redraw) {
        g_redraw = 0;
        DrawHeader();
      }
      break;
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      const char* value = reinterpret_cast<const char*>(b);
      if (!path || !value || g_slots.empty()) break;
      if (std::strcmp(path, kServerMode) == 0) {
        // Takes the server's mode, shows it on the keys and then asks for the list, in that order,
        // so that OnListValue builds button names with the right mode.
        g_mode = std::strcmp(value, kModes[1]) == 0 ? 1 : 0;
        Local_PostF("%s#%s", kModeItem, value);
        Net_SendCommandF("add %s", kServerList);
      } else if (std::strcmp(path, kServerAllClear) == 0 && std::strcmp(value, "true") == 0) {
        ClearAll();
      } else if (std::strcmp(path, kServerList) == 0) {
        OnListValue(value);
      }
      break;
    }
    case LMSG_REGISTER:
      if (a == REGLIST_KIND_MACRO) Deferred_Mark(&g_refresh_names);
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < Count()) Select(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      // The knob counts from 1 and the list from 0. Its value 0, set for an empty list, selects no
      // entry.
      if (a == kEntryKnob && b >= 1 && b <= kSlots && b <= Count()) Select(static_cast<int32_t>(b) - 1);
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_PANEQUIT: OnPaneQuit(a, b); break;
    default: break;
  }
  (void)c;
  return 0;
}
