// The GPI model's rules: list selection, finders, pickers, port texts, field checks, formats.
#include "pages/setup_devices/gpi/gpi_model.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "components/list.h"
#include "core/devices.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/boxes.h"

namespace {

// Passed as the icon argument of every message box that GpiCheck_Show opens.
constexpr int32_t kMessageIcon = 1;

// Asked afresh on each call, so the same bank can give a different list head once availability
// changes; BankMain and the lookups built on it follow this.
bool Sub() { return IsMp2Available() != 0; }

// The bank of a target code (0.. banks, GPI_BANKS P/P) whose low byte is within lo..hi, or the
// bank itself for its base; -1 otherwise.
int32_t BankOfTarget(uint32_t target, uint32_t lo, uint32_t hi, bool base_too) {
  // The loop runs through GPI_BANKS itself, because that index is P/P, whose base is 0x100. With
  // lo 0x10 and hi 0x18, target 0x312 misses 0x200 and falls within 0x310..0x318, so the result is
  // 1.
  for (int32_t b = 0; b <= GPI_BANKS; ++b) {
    const uint32_t base = Gpi_BankBase(b);
    if (base_too && target == base) return b;
    if (target >= base + lo && target <= base + hi) return b;
  }
  return -1;
}

// P/P needs its own constants: its sub list starts 30 entries after its main list, while a bank's
// starts 28 after (2 + 60b against 30 + 60b). Putting GPI_BANKS into the bank formula would land
// two entries early.
GpiActionEntry* BankMain(int32_t b) {
  if (b == GPI_BANKS) return GpiIn_Head(Sub() ? GPI_IN_HEAD_PP_SUB : GPI_IN_HEAD_PP);
  return GpiIn_Head(Sub() ? GpiIn_BankSubHead(b) : GpiIn_BankMainHead(b));
}
GpiActionEntry* BankLevel(int32_t b) {
  return GpiIn_Head(b == GPI_BANKS ? GPI_IN_HEAD_PP_LEVEL : GpiIn_BankLevelHead(b));
}

}  // namespace

// The bound 4 must match the last index of the word table. Any other code, GPI_TRIGGER_UNSET (255)
// included, gives a single blank, which SwGpi_InputTriggerIndex can never match back to a trigger.
const char* Gpi_InputTriggerKeyword(int32_t trigger) {
  static const char* const kWords[] = {"NOP", "_LEVEL", "_RISING", "_FALLING", "_ANY"};
  return trigger >= 0 && trigger <= 4 ? kWords[trigger] : " ";
}
const char* Gpi_OutputTriggerKeyword(int32_t trigger) {
  static const char* const kWords[] = {"NOP", "Status", "_RISING", "_FALLING", "_ANY"};
  return trigger >= 0 && trigger <= 4 ? kWords[trigger] : " ";
}

// On false, lo has already been set to 1 but hi is left untouched, so a caller must not use hi
// without checking the result. The panel flag changes the effect range alone.
bool Gpi_RegisterRange(uint32_t argkind, bool panel, int32_t* lo, int32_t* hi) {
  *lo = 1;
  switch (argkind) {
    case GPI_ARG_REGISTER: *hi = 99; return true;
    case GPI_ARG_KEY_SNAPSHOT: *hi = 4; return true;
    case GPI_ARG_EFFECT: *hi = panel ? 399 : 99; return true;
    case GPI_ARG_PREFS: *hi = 16; return true;
    case GPI_ARG_MACRO: *hi = 250; return true;
    default: return false;
  }
}

// Every index outside the banks yields the P/P base, not just GPI_BANKS, so a -1 from a failed
// lookup must be caught before it gets here. The codes are not evenly spaced: the fourth bank
// jumps from 0x400 to 0xA00.
uint32_t Gpi_BankBase(int32_t bank) {
  static const uint32_t kBases[] = {0x200, 0x300, 0x400, 0xA00, 0xB00};
  if (bank >= 0 && bank < GPI_BANKS) return kBases[bank];
  return 0x100;
}

// Folds the high and low variants of a level setting into the one action that the catalogue lists.
// For example 0x1003 becomes 0x100F and 0x1089 becomes 0x10FF; a code outside the groups comes
// back unchanged, so it can be looked up directly.
int32_t PnlGpi_LevelActionGroup(int32_t code) {
  if (code == 0x1003 || code == 0x1004) return GPI_ACT_ASPECT;
  if (code == 0x1005 || code == 0x1006) return GPI_ACT_LEVEL_ENABLE;
  if ((code >= 0x1080 && code <= 0x1093) || code == 0x10C0 || code == 0x10C1) return GPI_ACT_FORMAT;
  return code;
}

// Chooses a list but does not check that the action is in it; GpiAction_Find does that. For a
// level trigger the target decides and the action counts only when the target is 0; for the other
// triggers the action decides first.
GpiActionEntry* PnlGpi_ActionListFor(int32_t trigger, int32_t action, uint32_t target) {
  if (trigger == GPI_TRIGGER_LEVEL) {
    // Without a target, four level actions still belong to the level catalogue; any other action
    // gets the "No Action" list at position 0.
    if (target == 0)
      return action == 0x1001 || action == 0x1002 || action == 0x1100 || action == 0x1101 ? GpiLevelCatalogue
                                                                                         : GpiIn_Head(0);
    if (target == 0x100F || target == 0x10F0 || target == 0xF000 || target == GPI_TARGET_SYSTEM)
      return GpiLevelCatalogue;
    // A level target must be the exact bank base: 0x300 gives the level list of bank 1, while
    // 0x310 gives null.
    for (int32_t b = 0; b <= GPI_BANKS; ++b)
      if (target == Gpi_BankBase(b)) return BankLevel(b);
    return nullptr;
  }
  // An unset trigger (255) ends here with null, as does any other code outside 0..4.
  if (trigger < 0 || trigger > 4) return nullptr;
  const bool edge = trigger == GPI_TRIGGER_RISING || trigger == GPI_TRIGGER_FALLING;
  switch (action) {
    case 0: return GpiIn_Head(0);
    case 1:
    case 2:
    case 0x11: {
      // These actions accept the bank base, base + 0x10..0x18, or base + 0x30. The last is a
      // separate try because the codes between 0x19 and 0x2F must stay unmatched: 0x230 gives bank
      // 0, 0x220 gives null.
      int32_t b = BankOfTarget(target, 0x10, 0x18, true);
      if (b < 0) b = BankOfTarget(target, 0x30, 0x30, false);
      return b < 0 ? nullptr : BankMain(b);
    }
    // These two actions take the P/P main list whatever the target, and stay on it even when Sub()
    // would pick the sub list elsewhere.
    case 3:
    case 4: return GpiIn_Head(GPI_IN_HEAD_PP);
    default: break;
  }
  // The target plays no part for these actions; the trigger alone picks between the two Common
  // lists.
  const bool common = action == 9 || action == 0xA || action == 0xB || action == 0xC || action == 0xD ||
                      action == 0x10 || action == 0x14 || action == 0x17 || action == 0x1A || action == 0x1B ||
                      action == 0x1C || action == 0x1D || action == 0x1F || (action >= 0x20 && action <= 0x27) ||
                      (action >= 0x100 && action <= 0x109) || action == 0x1002;
  if (!common) return nullptr;
  // Only rising and falling use the edge list; NOP and "_ANY" share the other one.
  return GpiIn_Head(edge ? GPI_IN_HEAD_COMMON_EDGE : GPI_IN_HEAD_COMMON);
}

// The forward mapping that PnlGpi_ButtonOfList inverts by trying every button and trigger, so a
// change here carries over to that lookup.
GpiActionEntry* PnlGpi_ListForButton(int32_t button, int32_t trigger) {
  if (trigger < 0 || trigger > 4 || button < 0 || button > GPI_BANKS + 1) return nullptr;
  if (button == GPI_BANKS + 1) {
    if (trigger == GPI_TRIGGER_LEVEL) return GpiLevelCatalogue;
    return GpiIn_Head(trigger == GPI_TRIGGER_RISING || trigger == GPI_TRIGGER_FALLING ? GPI_IN_HEAD_COMMON_EDGE
                                                                                     : GPI_IN_HEAD_COMMON);
  }
  return trigger == GPI_TRIGGER_LEVEL ? BankLevel(button) : BankMain(button);
}

// Pointers are compared, so head must be the first entry of a list, not one further in. Because
// BankMain follows the current Sub() state, a bank's main head kept from before that state changed
// is no longer found and gives -1. The "No Action" list at position 0 belongs to no button and
// also gives -1.
int32_t PnlGpi_ButtonOfList(const GpiActionEntry* head) {
  if (head == nullptr) return -1;
  for (int32_t button = 0; button <= GPI_BANKS + 1; ++button)
    for (int32_t trigger = 0; trigger <= 4; ++trigger)
      if (PnlGpi_ListForButton(button, trigger) == head) return button;
  return -1;
}

// A miss is told by action -1 in the returned entry, not by null, unlike PnlGpiOut_FindEntry and
// SwGpiAction_Find. Hidden entries are skipped, so an action that exists but is not shown counts
// as a miss. The walk has no length limit and relies on the list's terminator.
GpiActionEntry* GpiAction_Find(int32_t action, uint32_t target, GpiActionEntry* head) {
  if (head == nullptr) return nullptr;
  GpiActionEntry* e = head;
  for (; e->action != -1; ++e)
    if (e->action == action && e->target == target && e->shown == 1) return e;
  return e;
}

// ---- Pickers ----

template <class Entry>
void GpiPicker_Clear(GpiPickerRowOf<Entry>* table, int32_t rows) {
  // Every row gets its number, filled or not, and a null entry. Those nulls are the end mark on
  // which the loops over a picker table stop.
  for (int32_t i = 0; i < rows; ++i) {
    SafeStrCopy(table[i].number, NumString(i + 1), sizeof table[i].number);
    table[i].entry = nullptr;
  }
}

template <class Entry>
int32_t GpiPicker_Collect(Entry* head, GpiPickerRowOf<Entry>* table, int32_t rows) {
  // The null test comes before the reset on purpose: GpiPicker_FillKeeping depends on the old rows
  // surviving a null head.
  if (head == nullptr) return -1;
  GpiPicker_Clear(table, rows);
  int32_t n = 0;
  // Rows point into the catalogue rather than holding copies, and hidden entries leave no gap:
  // with entries 1 and 3 shown, they become rows 0 and 1. Shown entries beyond the table size are
  // dropped.
  for (Entry* e = head; e->action != -1 && n < rows; ++e)
    if (e->shown) table[n++].entry = e;
  return n;
}

template <class Entry>
int32_t GpiPicker_Fill(Entry* head, GpiPickerRowOf<Entry>* table, int32_t rows) {
  List_Clear(2);
  // A null head offers nothing: no rows of another target are left to be picked.
  if (head == nullptr) {
    GpiPicker_Clear(table, rows);
    List_Refresh(2);
    return -1;
  }
  const int32_t n = GpiPicker_Collect(head, table, rows);
  // The null head has returned above, so n is 0 or more here and each row below n has an entry.
  for (int32_t i = 0; i < n; ++i) {
    List_SetCell(2, 0, i, table[i].number);
    List_SetCell(2, 1, i, table[i].entry->name);
  }
  List_Refresh(2);
  return n;
}

template <class Entry>
int32_t GpiPicker_FillKeeping(Entry* head, GpiPickerRowOf<Entry>* table, int32_t rows) {
  List_Clear(2);
  const int32_t n = GpiPicker_Collect(head, table, rows);
  // Walks the table instead of counting to n, because n is -1 for a null head while the rows kept
  // from the previous list must still be shown.
  for (int32_t i = 0; i < rows && table[i].entry; ++i) {
    List_SetCell(2, 0, i, table[i].number);
    List_SetCell(2, 1, i, table[i].entry->name);
  }
  List_Refresh(2);
  return n;
}

// The template bodies are in this source file, so each entry type used elsewhere must be
// instantiated here or its callers fail to link. GpiPicker_FillKeeping is provided for the panel
// types alone; GpiPicker_Entry is defined in the header and needs no line.
template void GpiPicker_Clear(GpiPickerRow*, int32_t);
template void GpiPicker_Clear(GpiOutPickerRow*, int32_t);
template void GpiPicker_Clear(SwGpiPickerRow*, int32_t);
template int32_t GpiPicker_Collect(GpiActionEntry*, GpiPickerRow*, int32_t);
template int32_t GpiPicker_Collect(GpiOutActionEntry*, GpiOutPickerRow*, int32_t);
template int32_t GpiPicker_Collect(SwGpiActionEntry*, SwGpiPickerRow*, int32_t);
template int32_t GpiPicker_Fill(GpiActionEntry*, GpiPickerRow*, int32_t);
template int32_t GpiPicker_Fill(GpiOutActionEntry*, GpiOutPickerRow*, int32_t);
template int32_t GpiPicker_Fill(SwGpiActionEntry*, SwGpiPickerRow*, int32_t);
template int32_t GpiPicker_FillKeeping(GpiActionEntry*, GpiPickerRow*, int32_t);
template int32_t GpiPicker_FillKeeping(GpiOutActionEntry*, GpiOutPickerRow*, int32_t);

// Gives the first matching row, or -1. The first null entry ends the search, which holds because
// GpiPicker_Collect fills rows without gaps.
int32_t GpiPicker_IndexOf(int32_t action, uint32_t target, const GpiPickerRow* table, int32_t rows) {
  for (int32_t i = 0; i < rows && table[i].entry; ++i)
    if (table[i].entry->action == action && table[i].entry->target == target) return i;
  return -1;
}

// ---- Texts ----

const char* GpiIn_ListPrefix(const GpiActionEntry* head) {
  static const char* const kBanks[] = {"M/E-1 ", "M/E-2 ", "M/E-3 ", "M/E-4 ", "M/E-5 "};
  // Both the main and the sub head are compared, so the prefix does not depend on the current
  // Sub() state, unlike PnlGpi_ButtonOfList.
  for (int32_t b = 0; b < GPI_BANKS; ++b)
    if (head == GpiIn_Head(GpiIn_BankMainHead(b)) || head == GpiIn_Head(GpiIn_BankSubHead(b)) ||
        head == GpiIn_Head(GpiIn_BankLevelHead(b)))
      return kBanks[b];
  if (head == GpiIn_Head(GPI_IN_HEAD_PP) || head == GpiIn_Head(GPI_IN_HEAD_PP_SUB) ||
      head == GpiIn_Head(GPI_IN_HEAD_PP_LEVEL))
    return "P/P ";
  return "";
}

// With first 2, a second number 7 and the name "A ? B ?", the result is "A 2 B 7". When the name
// has one '?' but two numbers are given, the first is filled in and the call still succeeds. On
// false, out is left as it was.
bool Gpi_FillNumbers(char* out, size_t size, const char* name, uint32_t first, const uint32_t* second) {
  char result[GPI_TEXT_SIZE * 2];
  size_t at = 0;
  int32_t filled = 0;
  // The margin of 12 leaves room for the longest unsigned number, 10 digits, and the terminator.
  // With 128 bytes, copying stops once 116 characters are written, and the rest of the name is
  // cut.
  for (const char* c = name; *c && at + 12 < sizeof result; ++c) {
    // Once the given numbers are used up, further '?' characters are copied as they stand.
    if (*c == '?' && filled < (second ? 2 : 1)) {
      at += static_cast<size_t>(std::snprintf(result + at, sizeof result - at, "%u", filled == 0 ? first : *second));
      ++filled;
    } else {
      result[at++] = *c;
    }
  }
  result[at] = '\0';
  if (filled == 0) return false;
  SafeStrCopy(out, result, size);
  return true;
}

namespace {
// Prefix and body into out: a shown port text, whose end is cut past 63 characters.
void Join(char* out, size_t size, const char* prefix, const char* body) {
  char text[GPI_TEXT_SIZE];
  Text_FormatCut(text, sizeof text, "%s%s", prefix, body);
  SafeStrCopy(out, text, size);
}
}  // namespace

int32_t GpiAction_FormatText(PnlGpiInputPort* port, const GpiActionEntry* entry, const GpiActionEntry* head) {
  // Set first so that every early return leaves a blank text rather than that of the previous
  // binding.
  SafeStrCopy(port->text, " ", sizeof port->text);
  if (entry == nullptr) return -1;
  char body[GPI_TEXT_SIZE];
  // The Aux override is tested before argkind because it takes two numbers, the bus and then the
  // source, from fields other than reg. With bus 3 and source 12 the first '?' becomes 3 and the
  // second 12.
  if (entry->aux == 1) {
    if (!Gpi_FillNumbers(body, sizeof body, entry->name, port->aux_bus, &port->source)) return -1;
  } else if (entry->argkind != 0) {
    if (!Gpi_FillNumbers(body, sizeof body, entry->name, port->reg, nullptr)) return -1;
  } else {
    SafeStrCopy(body, entry->name, sizeof body);
  }
  Join(port->text, sizeof port->text, GpiIn_ListPrefix(head), body);
  return 0;
}

// ---- Field checks ----

bool GpiCheck_Message(char* out, size_t size, const char* opening, const char* const* fields, int32_t count,
                      bool reg_illegal) {
  // With no room even for a terminator nothing can be written, so this comes before the first
  // store.
  if (size == 0) return false;
  out[0] = '\0';
  if (count <= 0 && !reg_illegal) return false;
  if (count <= 0) {
    SafeStrCopy(out, "Reg No. Illegal.", size);
    return true;
  }
  // Fields "Trigger" and "Action" with an illegal register after "Please Set " give "Please Set
  // Trigger, Action, \nAnd Reg No. Illegal.". The comma goes in front of each field but the first,
  // so none trails before the full stop.
  SafeStrCopy(out, opening, size);
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) SafeStrCat(out, ", ", size);
    SafeStrCat(out, fields[i], size);
  }
  if (reg_illegal) SafeStrCat(out, ", \nAnd Reg No. Illegal", size);
  SafeStrCat(out, ".", size);
  return true;
}

void GpiCheck_Show(const char* title, const char* text) {
  // The box keeps the text pointer while it is open.
  static char shown[GPI_MESSAGE_SIZE];
  // One buffer serves all message boxes, so each call replaces the text of the one before; text
  // past GPI_MESSAGE_SIZE is cut.
  SafeStrCopy(shown, text, sizeof shown);
  Box_Open(BOX_MESSAGE, title, kMessageIcon, BoxArg(shown), 0, 0);
}

// ---- Formats ----

int32_t PnlGpi_FormatCode(const char* format, const char* rate) {
  // Each code returned here lies in 0x1080..0x1093, the range that PnlGpi_LevelActionGroup folds
  // into GPI_ACT_FORMAT; a new code must stay in that range or be added there.
  auto is = [](const char* a, const char* b) { return std::strcmp(a, b) == 0; };
  if (is(format, "480i")) return 0x1080;
  if (is(format, "576i")) return 0x1081;
  if (is(format, "720p")) return 0x1083;
  if (is(format, "1080i")) {
    if (is(rate, "30/60")) return 0x1089;
    if (is(rate, "25/50")) return 0x1087;
    // Any other rate, an unknown one included, takes this code, which is also the general
    // fallback.
    return 0x1088;
  }
  if (is(format, "1080PsF")) {
    if (is(rate, "30/60")) return 0x1091;
    if (is(rate, "25/50")) return 0x108F;
    if (is(rate, "24")) return 0x108B;
    if (is(rate, "23.976")) return 0x108A;
    return 0x1090;
  }
  // Unlike the other 1080 formats, this one has no default of its own: an unlisted rate falls
  // through to 0x1088, the code that 1080i uses by default.
  if (is(format, "1080p")) {
    if (is(rate, "25/50")) return 0x1092;
    if (is(rate, "29.97/59.94")) return 0x1093;
  }
  return 0x1088;
}

// The pairs array must have room for three entries. A false result leaves all of them unchanged,
// so pairs already learned survive values for other units.
bool GpiFormat_OfferList(const char* path, const char* value, int32_t panel, GpiFormatPair* pairs) {
  if (!std::strstr(path, "Engineering Setup@System@Format") || !std::strstr(path, "@List")) return false;
  char buffer[NET_LINE_SIZE];
  char* f[5];
  // The panel number is checked before it indexes PanelAssign, and the switcher number read from
  // there is checked again before it indexes the next tables.
  if (!listener::SplitExactly(value, buffer, f, 5) || panel < 0 || panel >= ASSIGN_ROWS) return false;
  const int32_t swr = PanelAssign[panel].main;
  if (swr < 0 || swr >= ASSIGN_ROWS) return false;
  // The order of the names fixes the order of the pairs: the switcher first, then its two DMEs.
  // PnlGpi_SystemFormatCode takes the first known pair, so the switcher's format wins when it is
  // present.
  const char* names[3] = {UnitNameTable[UNIT_NAMES_SWR][swr], nullptr, nullptr};
  for (int32_t d = 0; d < 2; ++d) {
    const int32_t dme = SwitcherAssign[swr][d];
    // DME number 0 counts as unassigned; its name stays null and the comparison below skips it.
    if (dme > 0 && dme < UNIT_NAMES) names[1 + d] = UnitNameTable[UNIT_NAMES_DME][dme];
  }
  for (int32_t i = 0; i < 3; ++i)
    if (names[i] && std::strcmp(names[i], f[0]) == 0) {
      SafeStrCopy(pairs[i].rate, f[1], sizeof pairs[i].rate);
      SafeStrCopy(pairs[i].format, f[2], sizeof pairs[i].format);
      return true;
    }
  return false;
}

// A pair is unknown only if its format is exactly one blank, so callers must initialise it that
// way. An empty string would count as known, end the search and hide a later pair that has a real
// format.
int32_t PnlGpi_SystemFormatCode(uint32_t target, const GpiFormatPair* pairs, int32_t count) {
  if (target != GPI_TARGET_SYSTEM) return 0x1088;
  for (int32_t i = 0; i < count; ++i)
    if (std::strcmp(pairs[i].format, " ") != 0) return PnlGpi_FormatCode(pairs[i].format, pairs[i].rate);
  return 0x1088;
}

// ---- H/L choices ----

GpiHlChoice* GpiHlChoice_FindCode(int32_t code, GpiHlChoice* table) {
  // Hidden choices are found as well, whereas GpiHlChoice_FindShown skips them. Both give null on
  // a miss and accept a null table.
  for (GpiHlChoice* c = table; c && c->code != -1; ++c)
    if (c->code == code) return c;
  return nullptr;
}
GpiHlChoice* GpiHlChoice_FindShown(int32_t code, GpiHlChoice* table) {
  for (GpiHlChoice* c = table; c && c->code != -1; ++c)
    if (c->code == code && c->shown) return c;
  return nullptr;
}
// A null table clears the picker and returns 0, while GpiPicker_Collect leaves its rows alone and
// returns -1.
int32_t GpiHlPicker_Collect(GpiHlChoice* table, GpiHlPickerRow* picker, int32_t rows) {
  for (int32_t i = 0; i < rows; ++i) {
    std::snprintf(picker[i].number, sizeof picker[i].number, "%d", i + 1);
    picker[i].entry = nullptr;
  }
  int32_t n = 0;
  for (GpiHlChoice* c = table; c && c->code != -1 && n < rows; ++c)
    if (c->shown) picker[n++].entry = c;
  return n;
}

// The count must not exceed what GpiHlPicker_Collect returned, since the entry of each row is used
// without a null test.
void GpiHlPicker_Show(int32_t list, const GpiHlPickerRow* picker, int32_t count) {
  List_Clear(list);
  for (int32_t i = 0; i < count; ++i) {
    List_SetCell(list, 0, i, picker[i].number);
    List_SetCell(list, 1, i, picker[i].entry->name);
  }
  List_Refresh(list);
}

// ---- Panel outputs ----

GpiOutActionEntry* PnlGpiOut_ListFor(int32_t trigger, int32_t action, uint32_t target) {
  if (trigger < 0 || trigger > 4) return nullptr;
  const bool status = trigger == GPI_TRIGGER_LEVEL;
  // The bare base does not count for outputs, so 0x213 gives bank 0 but 0x200 gives -1 and ends as
  // null below. The action is not checked for a bank target; PnlGpiOut_FindEntry tells whether the
  // list really holds it.
  const int32_t b = BankOfTarget(target, 0x11, 0x18, false);
  if (b >= 0) return GpiOut_Head(status ? GpiOut_BankStatusHead(b) : GpiOut_BankEdgeHead(b));
  // From here on the target is 0, and the action alone tells "No Action" from the Common lists.
  if (target != 0) return nullptr;
  if (action == 0) return GpiOut_Head(GPI_OUT_HEAD_NONE);
  if (status && (action == 0x18 || action == 0x19 || action == 0x1F || action == 0x28 || action == 0x418 ||
                 action == 0x419))
    return GpiOut_Head(GPI_OUT_HEAD_COMMON_STATUS);
  if (!status && action == 9) return GpiOut_Head(GPI_OUT_HEAD_COMMON_EDGE);
  return nullptr;
}

// NOP counts as an edge trigger here: only the status trigger selects the status lists. P/P needs
// no special case because the output head formulas also hold for GPI_BANKS.
GpiOutActionEntry* PnlGpiOut_ListForButton(int32_t button, int32_t trigger) {
  if (trigger < 0 || trigger > 4 || button < 0 || button > GPI_BANKS + 1) return nullptr;
  const bool status = trigger == GPI_TRIGGER_LEVEL;
  if (button == GPI_BANKS + 1) return GpiOut_Head(status ? GPI_OUT_HEAD_COMMON_STATUS : GPI_OUT_HEAD_COMMON_EDGE);
  return GpiOut_Head(status ? GpiOut_BankStatusHead(button) : GpiOut_BankEdgeHead(button));
}

int32_t PnlGpiOut_ButtonOfList(const GpiOutActionEntry* head) {
  if (head == nullptr) return -1;
  // Triggers 0 and 1 cover both columns, since 2, 3 and 4 give the same lists as 0.
  for (int32_t button = 0; button <= GPI_BANKS + 1; ++button)
    if (PnlGpiOut_ListForButton(button, 0) == head || PnlGpiOut_ListForButton(button, 1) == head) return button;
  return -1;
}

// Returns null on a miss instead of the terminator that the input finder gives.
GpiOutActionEntry* PnlGpiOut_FindEntry(int32_t action, uint32_t target, GpiOutActionEntry* head) {
  if (head == nullptr) return nullptr;
  for (GpiOutActionEntry* e = head; e->action != -1; ++e)
    if (e->action == action && e->target == target && e->shown) return e;
  return nullptr;
}

int32_t PnlGpiOut_PickerIndexOf(int32_t action, uint32_t target, uint32_t reg, const GpiOutPickerRow* table,
                                int32_t rows) {
  for (int32_t i = 0; i < rows && table[i].entry; ++i) {
    const GpiOutActionEntry* e = table[i].entry;
    if (e->action != action || e->target != target) continue;
    // PREFS rows share one action and target and differ only in the number within their name, so
    // they need the search by register below.
    if (action != GPI_OUT_ACT_PREFS) return i;
    // Searches at most 16 rows from the first PREFS row, reading the number from each name. With
    // reg 3 and "PREFS 1", "PREFS 2", "PREFS 3" from row 5 on, the result is 7. This relies on the
    // PREFS rows standing together in the picker.
    for (int32_t j = i; j < i + 16 && j < rows && table[j].entry; ++j) {
      int32_t n = 0;
      if (std::strncmp(table[j].entry->name, "PREFS ", 6) == 0 && std::sscanf(table[j].entry->name + 6, "%d", &n) == 1 &&
          n >= 0 && static_cast<uint32_t>(n) == reg)
        return j;
    }
    return -1;
  }
  return -1;
}

int32_t PnlGpiOut_FormatText(char* out, size_t size, uint32_t reg, const GpiOutActionEntry* entry,
                             const GpiOutActionEntry* head) {
  SafeStrCopy(out, " ", size);
  if (entry == nullptr) return -1;
  static const char* const kBanks[] = {"M/E-1 ", "M/E-2 ", "M/E-3 ", "M/E-4 ", "M/E-5 "};
  const int32_t button = PnlGpiOut_ButtonOfList(head);
  // A head that belongs to no button gives -1 and so an empty prefix, as the Common lists do.
  const char* prefix = button >= 0 && button < GPI_BANKS ? kBanks[button] : button == GPI_BANKS ? "P/P " : "";
  char body[GPI_TEXT_SIZE];
  if (entry->argkind != 0) {
    // PREFS entries carry a fixed number in their names, so there is no '?' to fill; the template
    // "PREFS ?" with reg 3 gives "PREFS 3" for any of them.
    if (!Gpi_FillNumbers(body, sizeof body, entry->argkind == GPI_ARG_PREFS ? "PREFS ?" : entry->name, reg, nullptr))
      return -1;
  } else {
    SafeStrCopy(body, entry->name, sizeof body);
  }
  Join(out, size, prefix, body);
  return 0;
}

// ---- Switcher ----

const char* SwGpi_RegionMaskText(uint32_t region) {
  // The mask is not simply the code in hexadecimal: 0x9 and 0xA stand for mask bits 0x100 and
  // 0x200, and 0x90 and 0xA0 for 0x1000 and 0x2000. The default text is all of these bits
  // together, 0xFF + 0x300 + 0x3000 = 0x33FF.
  switch (region) {
    case 0: return "0000000000000000";
    case 0x1: return "0000000000000001";
    case 0x2: return "0000000000000002";
    case 0x4: return "0000000000000004";
    case 0x8: return "0000000000000008";
    case 0x10: return "0000000000000010";
    case 0x20: return "0000000000000020";
    case 0x40: return "0000000000000040";
    case 0x80: return "0000000000000080";
    case 0x9: return "0000000000000100";
    case 0xA: return "0000000000000200";
    case 0x90: return "0000000000001000";
    case 0xA0: return "0000000000002000";
    default: return "00000000000033FF";
  }
}

// Inverts SwGpi_RegionMaskText by comparing against its texts, so a region added there must be
// added to this table too. Case is ignored because the digits may hold letters. The full mask
// gives 0xFF, the same 255 that a null or unknown text gives, so the two cannot be told apart by
// the result.
uint32_t SwGpi_RegionCode(const char* mask) {
  static const uint32_t kCodes[] = {0, 0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80, 0x9, 0xA, 0x90, 0xA0, 0xFF};
  for (uint32_t code : kCodes)
    if (mask && strcasecmp(mask, SwGpi_RegionMaskText(code)) == 0) return code;
  return 255;
}

// A null text gives -1, which the list functions below turn into a null list.
int32_t SwGpi_InputTriggerIndex(const char* text) {
  for (int32_t i = 0; i <= 4; ++i)
    if (text && std::strcmp(text, Gpi_InputTriggerKeyword(i)) == 0) return i;
  return -1;
}

namespace {
SwGpiActionEntry* SwIn(int32_t position) { return &SwGpiInputCatalogue[position]; }
// The bank of a bus code (main or sub program), GPI_BANKS for P/P; -1 otherwise.
int32_t SwBankOfBus(uint32_t bus, bool sub_too) {
  for (int32_t b = 0; b <= GPI_BANKS; ++b) {
    // A bank's main bus has the bank number in the second byte and 1 in the low byte; the sub bus
    // is one higher. So 0x301 is bank 2 and 0x302 its sub bus, while P/P has 0x1 and 0x2.
    const uint32_t main = b == GPI_BANKS ? 0x1 : static_cast<uint32_t>(b + 1) << 8 | 1;
    if (bus == main || (sub_too && bus == main + 1)) return b;
  }
  return -1;
}
int32_t SwBankOfRegion(uint32_t region, bool sub_too) {
  // A sub region is the main code shifted left by four bits, so 0x9 and 0x90 both give bank 3. The
  // table is in bank order, and P/P is handled after the loop.
  static const uint32_t kRegions[] = {0x2, 0x4, 0x8, 0x9, 0xA};
  for (int32_t b = 0; b < GPI_BANKS; ++b)
    if (region == kRegions[b] || (sub_too && region == kRegions[b] << 4)) return b;
  if (region == 0x1 || (sub_too && region == 0x10)) return GPI_BANKS;
  return -1;
}
}  // namespace

// Handles the entries identified by a bus; SwGpiInput_RegionListFor does the same for those
// identified by a region. Action 0 is answered before the trigger matters, with a list that stands
// outside the input catalogue.
SwGpiActionEntry* SwGpiInput_ListFor(const char* trigger, int32_t action, uint32_t bus, uint32_t index) {
  (void)index;
  const int32_t t = SwGpi_InputTriggerIndex(trigger);
  if (t < 0) return nullptr;
  if (action == 0) return SwGpiNoTargetList;
  if (t == GPI_TRIGGER_LEVEL) {
    if (action == SW_GPI_ACT_FORMAT) return SwIn(SW_GPI_IN_HEAD_COMMON_LEVEL);
    // Bus 0 and bus 1 are treated alike for this action, and SwGpiAction_Find applies the same
    // tolerance when it looks up the entry.
    if (action == SW_GPI_ACT_LEVEL_ENABLE) return bus <= 1 ? SwIn(SW_GPI_IN_HEAD_COMMON_LEVEL) : nullptr;
    if (action == SW_GPI_ACT_SIDE_FLAGS) {
      // Level lists accept a bank's main bus only; a sub bus gives null here, while the other
      // triggers below accept both.
      const int32_t b = SwBankOfBus(bus, false);
      return b < 0 ? nullptr : SwIn(SwGpiIn_BankLevelHead(b));
    }
    return nullptr;
  }
  if ((action >= 0x10 && action <= 0x14) || action == 0x17 || action == 0x18) {
    const int32_t b = SwBankOfBus(bus, true);
    return b < 0 ? nullptr : SwIn(SwGpiIn_BankHead(b));
  }
  if (action >= 0x20 && action <= 0x27) return SwIn(SW_GPI_IN_HEAD_COMMON);
  return nullptr;
}

SwGpiActionEntry* SwGpiInput_RegionListFor(const char* trigger, int32_t action, uint32_t region, uint32_t index) {
  const int32_t t = SwGpi_InputTriggerIndex(trigger);
  if (t < 0) return nullptr;
  if (t == GPI_TRIGGER_LEVEL) {
    if (action != SW_GPI_ACT_ASPECT) return nullptr;
    // The region 0xFF, which also results from an unknown mask text, leads to the Common level
    // list, but only with index 1 or 255.
    if (region == 0xFF) return index == 1 || index == 255 ? SwIn(SW_GPI_IN_HEAD_COMMON_LEVEL) : nullptr;
    const int32_t b = SwBankOfRegion(region, false);
    return b < 0 ? nullptr : SwIn(SwGpiIn_BankLevelHead(b));
  }
  // Action 0 passes here and is placed by its region, whereas SwGpiInput_ListFor sends it to the
  // separate no-target list.
  if (action != 0 && (action < 0x10 || action > 0x15)) return nullptr;
  if (region == 0) {
    // Accepts an index with exactly one of the low eight bits set: 4 is found, 3 and 0 are not.
    for (uint32_t user = 1; user <= 128; user <<= 1)
      if (index == user) return SwIn(SW_GPI_IN_HEAD_COMMON);
    return nullptr;
  }
  const int32_t b = SwBankOfRegion(region, true);
  return b < 0 ? nullptr : SwIn(SwGpiIn_BankHead(b));
}

// Entries are tried in list order and each is tested for an exact match first, so a looser match
// on an earlier entry wins over an exact one further down. A miss gives null.
SwGpiActionEntry* SwGpiAction_Find(uint32_t group, int32_t action, uint32_t bus, uint32_t index,
                                   SwGpiActionEntry* head) {
  if (head == nullptr) return nullptr;
  for (SwGpiActionEntry* e = head; e->action != -1; ++e) {
    if (e->group != group) continue;
    // An exact match is returned even when the entry is hidden; only the looser matches below
    // require it to be shown.
    if (e->action == action && e->bus == bus && e->index == index) return e;
    if (!e->shown) continue;
    // Index 1 works as a wildcard for the aspect action, so it also finds an entry stored with
    // another index, provided the bus agrees.
    if (action == SW_GPI_ACT_ASPECT && e->action == SW_GPI_ACT_ASPECT && e->bus == bus &&
        (e->index == index || index == 1))
      return e;
    if (action == SW_GPI_ACT_LEVEL_ENABLE && e->action == SW_GPI_ACT_LEVEL_ENABLE && bus <= 1) return e;
    if (action == SW_GPI_ACT_FORMAT) return e;
  }
  return nullptr;
}

// A miss gives row 0 rather than the -1 of the panel lookups, so the result alone does not tell it
// from a match in the first row.
int32_t SwGpiPicker_IndexOf(uint32_t group, int32_t action, uint32_t bus, uint32_t index,
                            const SwGpiPickerRow* table, int32_t rows) {
  for (int32_t i = 0; i < rows && table[i].entry; ++i) {
    const SwGpiActionEntry* e = table[i].entry;
    if (e->group == group && e->action == action && e->bus == bus && e->index == index) return i;
  }
  return 0;
}

// SwGpiAction_FormatText recognises banks by these exact spellings, so the two must change
// together. A head outside the catalogue's lists, such as the no-target list, gives a blank.
void SwGpi_TargetName(const SwGpiActionEntry* head, char* out, size_t size) {
  static const char* const kBanks[] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5"};
  for (int32_t b = 0; b <= GPI_BANKS; ++b)
    if (head == SwIn(SwGpiIn_BankHead(b)) || head == SwIn(SwGpiIn_BankLevelHead(b))) {
      SafeStrCopy(out, b == GPI_BANKS ? "P/P" : kBanks[b], size);
      return;
    }
  if (head == SwIn(SW_GPI_IN_HEAD_COMMON) || head == SwIn(SW_GPI_IN_HEAD_COMMON_LEVEL)) {
    SafeStrCopy(out, "Common/Setup", size);
    return;
  }
  SafeStrCopy(out, " ", size);
}

int32_t SwGpiAction_FormatText(char* out, uint32_t reg, const SwGpiActionEntry* entry, const char* target,
                               size_t size) {
  SafeStrCopy(out, " ", size);
  if (entry == nullptr) return -1;
  // The tests run left to right and stop at the first failure, so target[5] is read only after
  // target[4] proved to be a digit, never past the end of a short text. "Common/Setup" fails them
  // and gets no prefix.
  const bool bank = target && (std::strcmp(target, "P/P") == 0 ||
                               (std::strncmp(target, "M/E-", 4) == 0 && target[4] >= '1' && target[4] <= '5' &&
                                target[5] == '\0'));
  char prefix[16] = "";
  if (bank) std::snprintf(prefix, sizeof prefix, "%s ", target);
  char body[GPI_TEXT_SIZE];
  if (entry->argkind != 0) {
    if (!Gpi_FillNumbers(body, sizeof body, entry->name, reg, nullptr)) return -1;
  } else {
    SafeStrCopy(body, entry->name, sizeof body);
  }
  Join(out, size, prefix, body);
  return 0;
}

// The P/P offset is handled within the head formulas, so only Common/Setup, one past P/P, needs a
// case of its own.
SwGpiActionEntry* SwGpiInput_ListForTarget(int32_t target, bool level) {
  if (target < 0 || target > GPI_BANKS + 1) return nullptr;
  if (target == GPI_BANKS + 1) return SwIn(level ? SW_GPI_IN_HEAD_COMMON_LEVEL : SW_GPI_IN_HEAD_COMMON);
  return SwIn(level ? SwGpiIn_BankLevelHead(target) : SwGpiIn_BankHead(target));
}

SwGpiActionEntry* SwGpiOutput_ListForTarget(int32_t target, bool status) {
  if (target < 0 || target > GPI_BANKS + 1) return nullptr;
  // There is no Common list for the edge triggers of outputs, so that combination gets the list at
  // position 0.
  if (target == GPI_BANKS + 1)
    return &SwGpiOutputCatalogue[status ? SW_GPI_OUT_HEAD_COMMON_STATUS : SW_GPI_OUT_HEAD_NONE];
  return &SwGpiOutputCatalogue[status ? SwGpiOut_BankStatusHead(target) : SwGpiOut_BankEdgeHead(target)];
}
