// Engineering Setup > DME > Device Interface > DME<n> GPI Input and its H/L Set page: the eight GPI
// inputs of a DME, each with one trigger and eight action slots on a channel or the processor.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_dme_router/dme/dme.h"
#include "pages/setup_dme_router/dme/dme_gpi.h"
#include "pages/setup_switcher/eng_switcher.h"

// Received triggers and action slots of one DME are decoded into DmeGpiSlots, and the pages draw
// from there. The Input page copies the selected slot into g.work, which the picker, knobs and
// keys edit; the edit reaches the server through ActionSet, which puts the port's trigger and all
// eight of its slots together. The H/L Set page works on the stored slot named by
// DmeGpiRememberedRow and sends on an H or L press. DmeGpi_SetUnit must run first, because path
// and target matching use the base and names it sets.
DmeGpiInputEntry DmeGpiSlots[DME_GPI_SLOTS];
// Written when a slot is selected or edited on the Input page and read by HlInit, so it carries
// the choice of slot from one page to the other.
int32_t DmeGpiRememberedRow[4] = {0, 0, 0, 0};

namespace {

constexpr int32_t kPickerRows = 10;
constexpr int32_t kChoiceRows = 14;
constexpr int32_t kTargets = 5;  // four channels and "Proc"
// The processor's target code; channels use one bit each, 1, 2, 4 and 8.
constexpr uint32_t kProcCode = 0xFF;
constexpr int32_t kNumberRegister = 1, kNumberEffect = 6;  // number kinds in the entries' aux word
// Aspect has three numbers. The tables list it as 16, while the server's values use 9 for 16:9 at
// high and 10 for 4:3 at high. DecodeSlot folds both into 16 and Group writes 9 or 10 back.
constexpr int32_t kActFormat = 8, kActLevelEnable = 11, kActAspect = 16, kActAspectWide = 9, kActAspectNarrow = 10;
constexpr uint32_t kWidePage = 0x73440201;

// The DME action catalogue: No Action, the channels' edge actions, the channels' and the
// processor's level actions. The aux word holds the number kind (1: register 1-99, 6: 1-399).
GpiActionEntry kNoAction[] = {{0, "No Action", 0, 0, 0, 1}, {-1, "", 0, 0, 0, 0}};
// The entry with action -1 ends the search in FindAction, so it must stay last. A nonzero aux word
// marks an action that needs a number.
GpiActionEntry kChannelEdge[] = {
    {7, "Freeze", 0, 0, 0, 1},      {1, "SS ? Rcl", 0, 0, kNumberRegister, 1},
    {2, "Effect ? Rcl", 0, 0, kNumberEffect, 1}, {3, "Effect ? Rcl & Run", 0, 0, kNumberEffect, 1},
    {4, "KF Run", 0, 0, 0, 1},      {5, "KF Stop", 0, 0, 0, 1},
    {6, "KF Rewind", 0, 0, 0, 1},   {12, "KF Rev Run", 0, 0, 0, 1},
    {0, "No Action", 0, 0, 0, 1},   {-1, "", 0, 0, 0, 0},
};
GpiActionEntry kChannelLevel[] = {{16, "Aspect", 0, 0, 0, 1}, {0, "No Action", 0, 0, 0, 1}, {-1, "", 0, 0, 0, 0}};
// Format must stay first: ShowProcFormat switches it through index 0.
GpiActionEntry kProcLevel[] = {{8, "Format", 0, 0, 0, 1},
                               {16, "Aspect", 0, 0, 0, 1},
                               {11, "Level Enable", 0, 0, 0, 1},
                               {0, "No Action", 0, 0, 0, 1},
                               {-1, "", 0, 0, 0, 0}};

// TableOf rewrites some of the shown flags in place each time the H/L Set page asks for this
// table, so the flags here are starting values.
GpiHlChoice kFormatChoices[] = {
    {0x01, "480i/59.94", 1},    {0x02, "576i/50", 1},       {0x0B, "720p/50", 1},      {0x0A, "720p/59.94", 1},
    {0x04, "1080i/50", 1},      {0x00, "1080i/59.94", 1},   {0x05, "1080i/60", 1},     {0x06, "1080PsF/23.98", 1},
    {0x03, "1080PsF/24", 1},    {0x07, "1080PsF/25", 1},    {0x08, "1080PsF/29.97", 1}, {0x09, "1080PsF/30", 1},
    {0x0C, "1080P/50", 0},      {0x0D, "1080P/59.94", 0},   {-1, "", 0},
};
// The codes equal the action numbers 10 and 9, which lets Group send the high choice's code as the
// action field.
GpiHlChoice kAspectChoices[] = {{0x0A, "4:3", 1}, {0x09, "16:9", 1}, {-1, "", 0}};
// These codes stay on this side: DecodeSlot derives them from a first parameter of 0 or 1, and
// Group turns them back.
GpiHlChoice kLevelEnableChoices[] = {{0xF0, "Disable", 1}, {0xF1, "Enable", 1}, {-1, "", 0}};

// Runs parallel to kWords: the page's keys and slots use these keywords, the server uses the
// words. The index is also compared with GPI_TRIGGER_NOP and GPI_TRIGGER_LEVEL, so both arrays
// must keep this order.
const char* const kKeywords[] = {"NOP", "_LEVEL", "_RISING", "_FALLING", "_ANY"};
const char* const kWords[] = {"No Operation", "Level", "Rising Edge", "Falling Edge", "Any Edge"};

// Working data shared by both pages. The work entry is a copy whose changes leave the table alone,
// while hl_slot points into DmeGpiSlots, so edits on the H/L Set page change the stored slot
// itself. The last of the six names is "false", not a target.
struct State {
  int32_t dme;
  char base[128];
  char names[kTargets + 1][7];
  DmeGpiInputEntry work;
  GpiPickerRow picker[kPickerRows];
  const KnobRecord* knobs;
  GpiHlPickerRow choices[kChoiceRows];
  int32_t choice_count;
  DmeGpiInputEntry* hl_slot;  // the H/L Set page's stored slot
} g;

const KnobRecord kBaseKnobs[] = {
    {1, "Port", 16, 1, GPI_PORTS, "Panel@Common@Knob0", 1},
    {2, "No", 16, 1, DME_GPI_SLOTS_PER_PORT, "Panel@Common@Knob1", 1},
    {3, "Action", 16, 1, 1, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Adds the number knob to the base set; SetKnobs widens its range for the effect kind.
const KnobRecord kRegisterKnobs[] = {
    {1, "Port", 16, 1, GPI_PORTS, "Panel@Common@Knob0", 1},
    {2, "No", 16, 1, DME_GPI_SLOTS_PER_PORT, "Panel@Common@Knob1", 1},
    {3, "Action", 16, 1, 1, "Panel@Common@Knob2", 1},
    {4, "Reg No", 16, 1, 99, "Panel@Common@Knob3", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobRecord kChoiceKnobs[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

bool Locked() { return SetupLock_PageLocked() != 0; }
bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
// Gives -1 for the blank that a slot holds before its trigger arrives.
int32_t KeywordIndex(const char* text) {
  for (int32_t i = 0; i < 5; ++i)
    if (Is(text, kKeywords[i])) return i;
  return -1;
}
bool IsTargetName(const char* text) {
  for (int32_t i = 0; i < kTargets; ++i)
    if (Is(text, g.names[i])) return true;
  return false;
}
// 1, 2, 4, 8 for the channels, 0xFF for "Proc", 0 otherwise.
uint32_t TargetCode(const char* text) {
  // The code follows the position in the DME's own names, not the channel number: when the names
  // start at Ch5, "Ch5" gives 1 and "Ch7" gives 4.
  for (int32_t i = 0; i < 4; ++i)
    if (Is(text, g.names[i])) return 1u << i;
  return Is(text, g.names[4]) ? kProcCode : 0;
}
const char* TargetText(uint32_t code) {
  for (int32_t i = 0; i < 4; ++i)
    if (code == 1u << i) return g.names[i];
  return code == kProcCode ? g.names[4] : " ";
}
bool IsChannel(const char* text) { return IsTargetName(text) && !Is(text, g.names[4]); }
bool LevelAction(const GpiActionEntry* e) {
  return e && (e->action == kActFormat || e->action == kActAspect || e->action == kActLevelEnable);
}

// Picks the catalogue list that can hold a received action. The slot's trigger decides first:
// without a known one the result is null, so no action can be decoded. Under _LEVEL the target
// code then separates channels from the processor; under the other triggers the code is not looked
// at.
GpiActionEntry* ListFor(const char* trigger, int32_t action, uint32_t code) {
  // The debug lines the page has always written while it decides.
  const int32_t lines = action == 7 ? 3 : action == 1 ? 2 : action == 2 ? 1 : 0;
  for (int32_t i = 0; i < lines; ++i) std::printf("actid: %d\n", action);
  const int32_t t = KeywordIndex(trigger);
  if (t < 0) return nullptr;
  if (action == 0) return kNoAction;
  if (t != GPI_TRIGGER_LEVEL) return (action >= 1 && action <= 7) || action == 12 ? kChannelEdge : nullptr;
  if (action != kActFormat && action != kActLevelEnable && action != kActAspect) return nullptr;
  if (code == 1 || code == 2 || code == 4 || code == 8) return kChannelLevel;
  return code == kProcCode ? kProcLevel : nullptr;
}
// A hidden entry counts as absent, so an action switched off in the catalogue decodes to null.
GpiActionEntry* FindAction(int32_t action, GpiActionEntry* list) {
  if (!list) return nullptr;
  for (GpiActionEntry* e = list; e->action != -1; ++e)
    if (e->shown && e->action == action) return e;
  return nullptr;
}
// Chooses from the pressed keys, before there is an action to go by. "Proc" with a trigger other
// than _LEVEL offers nothing but No Action.
GpiActionEntry* ListForButton(const char* target, const char* trigger) {
  const int32_t t = KeywordIndex(trigger);
  if (t < 0 || !IsTargetName(target)) return nullptr;
  const bool level = t == GPI_TRIGGER_LEVEL;
  if (Is(target, g.names[4])) return level ? kProcLevel : kNoAction;
  return level ? kChannelLevel : kChannelEdge;
}

// Starts from a blank, which remains when the slot has no action or its number cannot be filled
// in. A channel's name goes in front, as in "Ch1 KF Run"; the processor's actions stand alone.
void ActionText(DmeGpiInputEntry& s) {
  SafeStrCopy(s.text, " ", sizeof s.text);
  if (!s.action) return;
  char body[GPI_TEXT_SIZE];
  if (s.action->aux != 0) {
    if (!Gpi_FillNumbers(body, sizeof body, s.action->name, s.reg, nullptr)) return;
  } else {
    SafeStrCopy(body, s.action->name, sizeof body);
  }
  // A shown text: its end is cut to the cell.
  if (IsChannel(s.target)) Text_FormatCut(s.text, sizeof s.text, "%s %s", s.target, body);
  else SafeStrCopy(s.text, body, sizeof s.text);
}

// Turns one group of four fields into a slot. For a _LEVEL port of DME1, code 2 with action 9
// becomes action 16 from kChannelLevel, high 16:9, low 4:3, target "Ch2" and text "Ch2 Aspect".
// For actions without an H/L choice, high and low are left as they were; Group does not read them
// then.
void DecodeSlot(DmeGpiInputEntry& s, uint32_t code, int32_t action, uint32_t p1, uint32_t p2) {
  int32_t aspect = 0;
  if (action == kActAspectWide || action == kActAspectNarrow) {
    aspect = action;
    action = kActAspect;
  }
  if (action == 0) p1 = p2 = 0;
  s.reg = action >= 1 && action <= 3 ? p1 : 0;
  // Depends on the trigger already stored in the slot.
  s.list = ListFor(s.trigger, action, code);
  s.action = FindAction(action, s.list);
  if (aspect) {
    const bool has = FindAction(kActAspect, s.list) != nullptr;
    const bool wide = aspect == kActAspectWide;
    s.high = has ? GpiHlChoice_FindShown(wide ? 0x09 : 0x0A, kAspectChoices) : nullptr;
    s.low = has ? GpiHlChoice_FindShown(wide ? 0x0A : 0x09, kAspectChoices) : nullptr;
  } else if (action == kActFormat) {
    s.high = GpiHlChoice_FindShown(static_cast<int32_t>(p1), kFormatChoices);
    s.low = GpiHlChoice_FindShown(static_cast<int32_t>(p2), kFormatChoices);
  } else if (action == kActLevelEnable) {
    // 0 means Enable at high and Disable at low, 1 the reverse; another number leaves both sides
    // unset.
    const bool on = p1 == 0, off = p1 == 1;
    s.high = on || off ? GpiHlChoice_FindShown(on ? 0xF1 : 0xF0, kLevelEnableChoices) : nullptr;
    s.low = on || off ? GpiHlChoice_FindShown(on ? 0xF0 : 0xF1, kLevelEnableChoices) : nullptr;
  }
  // Must come before ActionText, which puts the target in front of the text.
  SafeStrCopy(s.target, TargetText(code), sizeof s.target);
  ActionText(s);
}

// The port (0..7) of a "...@Trigger Type@p" or "...@Action Type@p" path, -1 otherwise.
int32_t PortOfPath(const char* path) {
  // A path such as "Engineering Setup@DME@Device Interface@DME1 GPI Input@Trigger Type@3" has six
  // parts, and the last one gives port 2 counted from 0. Splitting works on a copy because the
  // path is read-only.
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* p[8];
  int32_t port = 0;
  if (Split_Path(copy, p, 8) != 6 || !Num_Read("DME GPI Input port", p[5], 1, GPI_PORTS, &port)) return -1;
  return port - 1;
}

// A port has one trigger, so the keyword is written to all eight of its slots. An unknown word
// changes nothing and returns -1.
int32_t OnTriggerValue(const char* path, const char* value) {
  const int32_t port = PortOfPath(path);
  if (port < 0) return -1;
  for (int32_t t = 0; t < 5; ++t) {
    if (!Is(value, kWords[t])) continue;
    for (int32_t i = 0; i < DME_GPI_SLOTS_PER_PORT; ++i)
      SafeStrCopy(DmeGpiSlots[port * DME_GPI_SLOTS_PER_PORT + i].trigger, kKeywords[t], DME_GPI_WORD_SIZE);
    return port;
  }
  return -1;
}

// Expects eight groups of four fields. The array has room for one pointer more, so a 33rd field
// can show up in the count, and a wrong count is refused before a slot is touched.
int32_t OnActionValue(const char* path, const char* value) {
  const int32_t port = PortOfPath(path);
  constexpr int32_t kFields = 4 * DME_GPI_SLOTS_PER_PORT;
  char buffer[NET_LINE_SIZE];
  char* all[kFields + 1];
  SafeStrCopy(buffer, value, sizeof buffer);
  if (port < 0 || Split_Commas(buffer, all, kFields + 1) != kFields) return -1;
  // A field that is no hexadecimal number reads 0, as the server's zero would.
  uint32_t n[kFields];
  for (int32_t i = 0; i < kFields; ++i)
    Num_ReadHexOr0("DME GPI Input value", all[i], 0, UINT32_MAX, &n[i]);
  // Slot i reads fields 4i to 4i + 3: target code, action and two parameters. The third slot uses
  // fields 8 to 11.
  for (int32_t i = 0; i < DME_GPI_SLOTS_PER_PORT; ++i)
    DecodeSlot(DmeGpiSlots[port * DME_GPI_SLOTS_PER_PORT + i], n[4 * i], static_cast<int32_t>(n[4 * i + 1]),
               n[4 * i + 2], n[4 * i + 3]);
  return port;
}

// A value for the page's base into the slot table: the port, -1 when it was none or refused.
int32_t OfferValue(const char* path, const char* value) {
  // The keys' LOCAL paths contain the same base, so they are turned away first. Comparing with the
  // base also drops values of another DME.
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common") || !std::strstr(path, g.base)) return -1;
  if (std::strstr(path, "@Trigger Type")) return OnTriggerValue(path, value);
  if (std::strstr(path, "@Action Type")) return OnActionValue(path, value);
  return -1;
}

// Port and trigger belong to all eight slots and are drawn in the row of slot 1. Before a trigger
// arrives, its cell and the attribute stay untouched.
void ShowSlot(int32_t r) {
  const DmeGpiInputEntry& s = DmeGpiSlots[r];
  const bool first = Is(s.number, "1");
  List_SetCell(1, 0, r, first ? s.port : " ");
  List_SetCell(1, 1, r, s.number);
  List_SetCell(1, 2, r, s.text);
  const int32_t t = KeywordIndex(s.trigger);
  if (t >= 0) {
    if (first) List_SetCell(1, 3, r, s.trigger);
    List_SetCellAttr(1, 2, r, t == GPI_TRIGGER_NOP ? 1 : 0);
  }
}

// Row 10 becomes port 2, number 3. The blank trigger is no keyword, so actions cannot be decoded
// until the port's trigger is known.
void ResetSlots() {
  for (int32_t r = 0; r < DME_GPI_SLOTS; ++r) {
    DmeGpiInputEntry& s = DmeGpiSlots[r];
    s = DmeGpiInputEntry{};
    std::snprintf(s.port, sizeof s.port, "%d", r / DME_GPI_SLOTS_PER_PORT + 1);
    std::snprintf(s.number, sizeof s.number, "%d", r % DME_GPI_SLOTS_PER_PORT + 1);
    SafeStrCopy(s.trigger, " ", sizeof s.trigger);
    SafeStrCopy(s.target, " ", sizeof s.target);
    SafeStrCopy(s.text, " ", sizeof s.text);
  }
}

// ---- Sending ----

// One slot's four fields; `edited` writes the register of actions 1-3 with four digits.
void Group(char* out, size_t size, const DmeGpiInputEntry& s, bool edited) {
  const GpiActionEntry* e = s.action;
  // An empty slot still needs its four fields, since the value must hold 32.
  if (!e) {
    std::snprintf(out, size, "0x00,0x00,0x00,0x00");
    return;
  }
  // An edited slot set to No Action also drops its target; an untouched one keeps the target it
  // came with.
  const uint32_t code = e->action == 0 && edited ? 0 : TargetCode(s.target);
  uint32_t f[4] = {code, static_cast<uint32_t>(e->action), 0, 0};
  if (e->action >= 1 && e->action <= 3) {
    f[2] = s.reg;
  } else if (e->action == kActFormat) {
    if (s.high && s.low) {
      f[2] = static_cast<uint32_t>(s.high->code);
      f[3] = static_cast<uint32_t>(s.low->code);
    }
  } else if (e->action == kActAspect) {
    // Without a chosen high side, the aspect goes out as 9, which means 16:9 at high.
    f[1] = s.high ? static_cast<uint32_t>(s.high->code) : kActAspectWide;
  } else if (e->action == kActLevelEnable) {
    // 0 stands for Enable at high with Disable at low; other pairs, unset ones included, go out as
    // 1.
    f[2] = s.high && s.high->code == 0xF1 && s.low && s.low->code == 0xF0 ? 0 : 1;
  }
  // Ch2 with action 1 and register 5 reads "0x02,0x01,0x0005,0x00" in the edited slot and
  // "0x02,0x01,0x05,0x00" in the others.
  const char* format = edited && e->action >= 1 && e->action <= 3 ? "0x%02X,0x%02X,0x%04X,0x%02X"
                                                                   : "0x%02X,0x%02X,0x%02X,0x%02X";
  std::snprintf(out, size, format, f[0], f[1], f[2], f[3]);
}

// Checks one slot and sends its whole port, taking the other seven slots from the table. Returns
// -1 with nothing sent when a check fails. The slot may be g.work or, from OnHlSet, an entry of
// the table itself; then it is compared with itself below and the port never counts as moved.
int32_t ActionSet(const DmeGpiInputEntry& w) {
  int32_t port = 0, slot = 0;
  if (!Num_Read(nullptr, w.port, 1, GPI_PORTS, &port) || !Num_Read(nullptr, w.number, 1, 8, &slot)) return -1;
  const char* missing[3];
  int32_t count = 0;
  if (!IsTargetName(w.target)) missing[count++] = "Target";
  const int32_t t = KeywordIndex(w.trigger);
  if (t < 0) missing[count++] = "Trigger Type";
  const bool numbered = w.action && w.action->aux != 0;
  if (numbered && w.reg == 0) missing[count++] = "Reg No";
  // The effect knob runs from 1 to 399 and passes these three numbers, so they are refused here.
  const bool illegal = numbered && (w.reg == 100 || w.reg == 200 || w.reg == 300);
  char message[GPI_MESSAGE_SIZE];
  if (GpiCheck_Message(message, sizeof message, "Please Set ", missing, count, illegal)) {
    GpiCheck_Show("GPI Input", message);
    return -1;
  }
  // Comes after the message, so that a missing target or trigger is reported even when there is no
  // action.
  if (!w.action) return -1;
  // Port 3, slot 2 is row 17.
  const int32_t edited = (port - 1) * DME_GPI_SLOTS_PER_PORT + slot - 1;
  // A port moving between level and edge triggers sends its other slots empty.
  const bool moved = Is(w.trigger, "_LEVEL") != Is(DmeGpiSlots[edited].trigger, "_LEVEL");
  // Eight groups of 19 characters and seven commas take 159, so long numbers still fit.
  char value[512] = "";
  for (int32_t i = 0; i < DME_GPI_SLOTS_PER_PORT; ++i) {
    char group[48];
    const int32_t r = (port - 1) * DME_GPI_SLOTS_PER_PORT + i;
    if (r == edited) Group(group, sizeof group, w, true);
    else if (moved) SafeStrCopy(group, "0x00,0x00,0x00,0x00", sizeof group);
    else Group(group, sizeof group, DmeGpiSlots[r], false);
    if (i > 0) std::strncat(value, ",", sizeof value - std::strlen(value) - 1);
    std::strncat(value, group, sizeof value - std::strlen(value) - 1);
  }
  // The trigger goes out before the actions, because actions are decoded against it. The table is
  // not changed here; it follows when the server's values come in.
  Net_SendCommandF("put %s@Trigger Type@%d#%s", g.base, port, kWords[t]);
  Net_SendCommandF("put %s@Action Type@%d#%s", g.base, port, value);
  return 0;
}

// ---- The GPI Input page ----

int32_t PickedCount() {
  int32_t n = 0;
  while (n < kPickerRows && g.picker[n].entry) ++n;
  return n;
}
GpiActionEntry* Picked() { return GpiPicker_Entry(g.picker, kPickerRows, List_GetCurrentRow(2)); }
// Falls back to row 0, so callers can index the table without a check.
int32_t CurrentRow() {
  const int32_t r = List_GetCurrentRow(1);
  return r >= 0 && r < DME_GPI_SLOTS ? r : 0;
}

// Builds the knobs anew only when the needed set differs from the current one. InputInit clears
// g.knobs to force this on a fresh page.
void SetKnobs() {
  const GpiActionEntry* e = Picked();
  const KnobRecord* table = e && e->aux != 0 && !Locked() ? kRegisterKnobs : kBaseKnobs;
  if (table != g.knobs) {
    g.knobs = table;
    NB_Create(table, "");
  }
  const int32_t count = PickedCount();
  // An empty picker still gets the range 1 to 1, so the maximum does not fall below the minimum.
  NB_SetRange(3, 1, count > 0 ? count : 1);
  if (!Locked() && e && e->aux != 0) NB_SetRange(4, 1, e->aux == kNumberEffect ? 399 : 99);
}

void ShowKnobValues() {
  const int32_t r = CurrentRow();
  NB_SetVar(1, r / DME_GPI_SLOTS_PER_PORT + 1);
  NB_SetVar(2, r % DME_GPI_SLOTS_PER_PORT + 1);
  const int32_t p = List_GetCurrentRow(2);
  if (Picked()) NB_SetVar(3, p + 1);
  else NB_ClearVar(3);
  // Under the lock SetKnobs leaves out knob 4, so there is no number to show.
  if (Locked()) return;
  if (g.work.reg >= 1 && g.work.reg <= 399) NB_SetVar(4, g.work.reg);
  else NB_ClearVar(4);
}

// Greys Action Set while Format is picked for "Proc" on _LEVEL and Swr_HasFunction31 holds;
// another picked action frees it. The early returns leave the key as it was.
void CheckFormatAction() {
  const PageRecord* shown = Page_CurrentRecord();
  if ((shown && shown->id == kWidePage) || Locked() || !Swr_HasFourDmeChannels()) return;
  const GpiActionEntry* e = Picked();
  if (!e) return;
  const bool format = Is(g.work.target, g.names[4]) && Is(g.work.trigger, "_LEVEL") && Is(e->name, "Format");
  BT_SetInhibit(38, format && Swr_HasFunction31() ? 1 : 0);
}

// Makes the target and trigger keys follow the work slot. "false" is the value of none of them, so
// it stands for no selection.
void PostTargetTrigger() {
  Local_PostF("LOCAL@%s@Target#%s", g.base, IsTargetName(g.work.target) ? g.work.target : "false");
  Local_PostF("LOCAL@%s@Trigger Type#%s", g.base, KeywordIndex(g.work.trigger) >= 0 ? g.work.trigger : "false");
  BT_SetInhibit(54, Is(g.work.trigger, "_LEVEL") ? 0 : 1);
}

// Loads a stored slot for editing, which discards unsent changes in g.work. The picker is filled
// before its row is looked up, and SetKnobs runs before ShowKnobValues because it may replace the
// knobs. A slot whose action is not in the picker puts the cursor on row 0.
void SelectSlot(int32_t r) {
  if (r < 0 || r >= DME_GPI_SLOTS) return;
  List_SetCurrentRow(1, r);
  DmeGpiRememberedRow[g.dme] = r;
  g.work = DmeGpiSlots[r];
  GpiPicker_Fill(g.work.list, g.picker, kPickerRows);
  int32_t p = 0;
  for (int32_t i = 0; i < kPickerRows && g.picker[i].entry; ++i)
    if (g.work.action && g.picker[i].entry->action == g.work.action->action) {
      p = i;
      break;
    }
  List_SetCurrentRow(2, p);
  PostTargetTrigger();
  SetKnobs();
  ShowKnobValues();
  CheckFormatAction();
}

void PickAction(int32_t p, bool from_list) {
  if (p < 0 || p >= kPickerRows) return;
  List_SetCurrentRow(2, p);
  // A number or H/L pair belongs to the former action, so a pick starts without them.
  g.work.reg = 0;
  g.work.high = g.work.low = nullptr;
  DmeGpiRememberedRow[g.dme] = CurrentRow();
  // An empty picker row leaves the action as it was.
  if (GpiActionEntry* e = g.picker[p].entry) g.work.action = e;
  SetKnobs();
  ShowKnobValues();
  if (from_list) CheckFormatAction();
}

// swmenu4 with the reference DME's model bits 128: the processor offers no Format.
void ShowProcFormat(bool shown) {
  // Index 0 is Format. The flag sits in the shared catalogue, so it lasts until the next target
  // press changes it.
  if (build::FourMe) kProcLevel[0].shown = shown ? 1 : 0;
}

void OnTargetOrTrigger(bool target, const char* value) {
  DmeGpiRememberedRow[g.dme] = CurrentRow();
  char before[DME_GPI_WORD_SIZE];
  // Saved before the overwrite, to tell below whether the target really changed.
  SafeStrCopy(before, g.work.target, sizeof before);
  if (target) {
    if (!IsTargetName(value)) return;
    SafeStrCopy(g.work.target, value, sizeof g.work.target);
    Local_PostF("LOCAL@%s@Target#%s", g.base, value);
    ShowProcFormat(!(Dme_RefModelBits() == 128 && Is(value, g.names[4])));
  } else {
    if (KeywordIndex(value) < 0) return;
    SafeStrCopy(g.work.trigger, value, sizeof g.work.trigger);
    Local_PostF("LOCAL@%s@Trigger Type#%s", g.base, value);
    // H/L Set is usable only while the edited slot's trigger is _LEVEL.
    BT_SetInhibit(54, Is(value, "_LEVEL") ? 0 : 1);
  }
  GpiActionEntry* list = ListForButton(g.work.target, g.work.trigger);
  // Going from _RISING to _FALLING on the same channel keeps the same list, so the picked action
  // and its number survive. A new target or list starts over with the first action.
  if (list == g.work.list && Is(before, g.work.target)) return;
  g.work.list = list;
  g.work.reg = 0;
  g.work.high = g.work.low = nullptr;
  GpiPicker_Fill(list, g.picker, kPickerRows);
  List_SetCurrentRow(2, 0);
  if (GpiActionEntry* e = g.picker[0].entry) g.work.action = e;
  SetKnobs();
  ShowKnobValues();
  CheckFormatAction();
}

// Turning one position knob keeps the other: at row 17 (port 3, slot 2), port 5 leads to row 33.
// The number knob changes g.work alone, and the value is sent with Action Set.
void OnKnob(int32_t knob, int32_t v) {
  const int32_t r = CurrentRow();
  const int32_t port = r / DME_GPI_SLOTS_PER_PORT, slot = r % DME_GPI_SLOTS_PER_PORT;
  if (knob == 1 && v >= 1 && v <= GPI_PORTS) SelectSlot((v - 1) * DME_GPI_SLOTS_PER_PORT + slot);
  else if (knob == 2 && v >= 1 && v <= DME_GPI_SLOTS_PER_PORT) SelectSlot(port * DME_GPI_SLOTS_PER_PORT + v - 1);
  else if (knob == 3 && v >= 1 && v <= PickedCount()) PickAction(v - 1, false);
  else if (knob == 4 && v >= 0) g.work.reg = static_cast<uint32_t>(v);
}

void Subscribe(const char* word) {
  // Triggers are asked for before actions, since DecodeSlot needs the trigger to find an action's
  // list.
  for (int32_t p = 1; p <= GPI_PORTS; ++p) Net_SendCommandF("%s %s@Trigger Type@%d", word, g.base, p);
  for (int32_t p = 1; p <= GPI_PORTS; ++p) Net_SendCommandF("%s %s@Action Type@%d", word, g.base, p);
}

// swmenu4's DME1 page builds its own button table: Ch1, Ch2 and Proc with model bits 128.
void CreateFourMeButtons(uint32_t id) {
  if (!build::FourMe || id != 0x73440001) return;
  BT_Create(Dme_RefModelBits() == 128 ? DmeGpiIn1TwoButtons : DmeGpiIn1Buttons, 0);
}

// swmenu4 with model bits 128: a first slot row on Ch3 or Ch4 reads "No Action".
void ShowFourMeSlot(int32_t r) {
  if (!build::FourMe || Dme_RefModelBits() != 128 || r % DME_GPI_SLOTS_PER_PORT != 0) return;
  // Changes the drawn cell alone; the slot keeps its action and would still be sent with it.
  const char* text = DmeGpiSlots[r].text;
  if (std::strstr(text, "Ch3") || std::strstr(text, "Ch4")) List_SetCell(1, 2, r, "No Action");
}

// Sets up the page in an order that matters: the base comes first because subscriptions and
// matching use it, and the table is reset and drawn before "add", so that arriving values are not
// wiped. On leaving, the same base is rebuilt to remove the subscriptions.
int32_t InputInit(int32_t on) {
  const PageRecord* shown = Page_CurrentRecord();
  // While a page is left the current page is already the next one: the DME is the one taken on
  // entry.
  if (on) g.dme = DmeGpi_UnitOfPage(shown ? shown->id : CurrentPageId);
  DmeGpi_SetUnit(g.dme, false);
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  CreateFourMeButtons(shown ? shown->id : 0);
  ResetSlots();
  GpiPicker_Clear(g.picker, kPickerRows);
  g.knobs = nullptr;
  for (int32_t r = 0; r < DME_GPI_SLOTS; ++r) ShowSlot(r);
  List_Refresh(1);
  // H/L Set stays grey until a slot with the _LEVEL trigger is loaded or that trigger is pressed.
  BT_SetInhibit(54, 1);
  Subscribe("add");
  if (g.dme > 0) Net_SendCommandF("put %s@GPI Enable#true", g.base);
  if (Locked()) SwButtons_Inhibit({33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53});
  const uint32_t id = shown ? shown->id : 0;
  // With model 256 these pages lose the third and fourth channel keys, and Proc moves into the gap
  // at x 308 to 392, one key width of 85 pixels.
  if ((id == 0x73440001 || id == 0x73440201 || id == 0x73440004) && SetupTargetModelType == 256) {
    BT_SetHidden(35, 1);
    BT_SetHidden(36, 1);
    BT_SetRect(37, 308, 360, 392, 425);
  }
  // The page opens on port 1 slot 1 and edits it; the DME's remembered row is left as it was.
  List_SetCurrentRow(1, 0);
  g.work = DmeGpiSlots[0];
  return 0;
}

int32_t InputProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: {
      const int32_t port = OfferValue(listener::ItemPath(a), listener::ItemValue(b));
      if (port < 0) break;
      for (int32_t i = 0; i < DME_GPI_SLOTS_PER_PORT; ++i) {
        ShowSlot(port * DME_GPI_SLOTS_PER_PORT + i);
        ShowFourMeSlot(port * DME_GPI_SLOTS_PER_PORT + i);
      }
      List_Refresh(1);
      // A new value for the port being edited reloads the work slot, so unsent edits give way to
      // the server's state.
      if (CurrentRow() / DME_GPI_SLOTS_PER_PORT == port) SelectSlot(CurrentRow());
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1) SelectSlot(v);
      else if (a == 2) PickAction(v, true);
      break;
    case LMSG_KNOBVAR: OnKnob(static_cast<int32_t>(a), v); break;
    case LMSG_BTNSEL: {
      const char* path = listener::ItemPath(a);
      if (!std::strstr(path, g.base)) break;
      if (std::strstr(path, "@Action Set")) ActionSet(g.work);
      else if (std::strstr(path, "@Target")) OnTargetOrTrigger(true, sw::Text(b));
      else if (std::strstr(path, "@Trigger Type")) OnTargetOrTrigger(false, sw::Text(b));
      break;
    }
    default: break;
  }
  return 0;
}

// ---- The H/L Set page ----

GpiHlChoice* TableOf(const GpiActionEntry* e) {
  if (!e) return nullptr;
  if (e->action == kActFormat) {
    for (GpiHlChoice* c = kFormatChoices; c->code != -1; ++c) {
      if (c->code == 0x06 || c->code == 0x09) c->shown = 0;
      if (c->code == 0x0C || c->code == 0x0D) c->shown = Unit_HasOption() ? 1 : 0;
    }
    return kFormatChoices;
  }
  if (e->action == kActAspect) return kAspectChoices;
  if (e->action == kActLevelEnable) return kLevelEnableChoices;
  return nullptr;
}

// Setting the count to 0 also stops ShowHighLow and OnHlSet, which both depend on it.
void ClearHl() {
  for (int32_t list = 2; list <= 4; ++list) {
    List_Clear(list);
    List_Refresh(list);
  }
  SwButtons_Inhibit({49, 50});
  NB_ClearTable();
  g.choice_count = 0;
}

void ShowHighLow(const DmeGpiInputEntry& s) {
  if (g.choice_count < 1) return;
  List_SetCell(2, 1, 0, s.high ? s.high->name : " ");
  List_SetCell(3, 1, 0, s.low ? s.low->name : " ");
  // Comparing pointers is enough, as both sides come from the same choice table.
  const uint8_t red = s.high && s.high == s.low ? 2 : 0;
  List_SetCellAttr(2, 1, 0, red);
  List_SetCellAttr(3, 1, 0, red);
  List_Refresh(2);
  List_Refresh(3);
}

// Draws the page for one slot and puts the choice cursor on the given row, or on row 0 when that
// is out of range. The choices are collected first, because the knob's range and the cursor check
// need their count.
void BuildHl(DmeGpiInputEntry& s, int32_t row) {
  List_SetCell(1, 0, 0, s.port);
  List_SetCell(1, 1, 0, s.number);
  List_SetCell(1, 2, 0, s.text);
  List_Refresh(1);
  GpiHlChoice* table = TableOf(s.action);
  if (!table) {
    ClearHl();
    return;
  }
  List_SetCell(2, 0, 0, "H");
  List_SetCell(3, 0, 0, "L");
  NB_Create(kChoiceKnobs, "");
  g.choice_count = GpiHlPicker_Collect(table, g.choices, kChoiceRows);
  GpiHlPicker_Show(4, g.choices, g.choice_count);
  // Frees the keys that HlInit or ClearHl greyed.
  if (!Locked()) SwButtons_Inhibit({49, 50}, 0);
  NB_SetRange(1, 1, g.choice_count > 0 ? g.choice_count : 1);
  const int32_t r = row >= 0 && row < g.choice_count ? row : 0;
  List_SetCurrentRow(4, r);
  NB_SetVar(1, r + 1);
  ShowHighLow(s);
}

// Format changes just the pressed side. The two-way choices set the other side to the opposite: H
// Set on 4:3 gives high 4:3 and low 16:9, and L Set on "Enable" gives high "Disable" and low
// "Enable".
void OnHlSet(const char* path, DmeGpiInputEntry& s) {
  const int32_t row = List_GetCurrentRow(4);
  GpiHlChoice* c = row >= 0 && row < g.choice_count ? g.choices[row].entry : nullptr;
  if (!c || !s.action) return;
  const bool high = std::strstr(path, "@H/L Set@H Set") != nullptr;
  if (!high && !std::strstr(path, "@H/L Set@L Set")) return;
  if (s.action->action == kActFormat) {
    (high ? s.high : s.low) = c;
  } else if (s.action->action == kActAspect) {
    const bool wide = (high && c->code == 0x09) || (!high && c->code == 0x0A);
    s.high = GpiHlChoice_FindCode(wide ? 0x09 : 0x0A, kAspectChoices);
    s.low = GpiHlChoice_FindCode(wide ? 0x0A : 0x09, kAspectChoices);
  } else if (s.action->action == kActLevelEnable) {
    const bool off = (high && c->code == 0xF0) || (!high && c->code == 0xF1);
    s.high = GpiHlChoice_FindCode(off ? 0xF0 : 0xF1, kLevelEnableChoices);
    s.low = GpiHlChoice_FindCode(off ? 0xF1 : 0xF0, kLevelEnableChoices);
  } else {
    return;
  }
  ShowHighLow(s);
  // The slot is the stored one, so the table already holds the change when it is sent.
  ActionSet(s);
}

// Covers just the port of the edited slot: row 17 gives port 3.
void SubscribeHl(const char* word, int32_t row) {
  const int32_t port = row / DME_GPI_SLOTS_PER_PORT + 1;
  Net_SendCommandF("%s %s@Trigger Type@%d", word, g.base, port);
  Net_SendCommandF("%s %s@Action Type@%d", word, g.base, port);
}

// Opens on the slot last selected for this DME. The table is not reset here, so the values
// received by the Input page can be drawn at once. The remembered row does not change on this
// page, so leaving removes the same port that entry added.
int32_t HlInit(int32_t on) {
  if (on) g.dme = DmeGpi_UnitOfPage(CurrentPageId);  // left: the DME taken on entry
  DmeGpi_SetUnit(g.dme, false);
  const int32_t row = DmeGpiRememberedRow[g.dme];
  const bool valid = row >= 0 && row < DME_GPI_SLOTS;
  if (!on) {
    if (valid) SubscribeHl("remove", row);
    return 1;
  }
  SwButtons_Inhibit({49, 50});
  g.hl_slot = nullptr;
  g.choice_count = 0;
  if (!valid) return 0;
  g.hl_slot = &DmeGpiSlots[row];
  if (!g.hl_slot->action) return 0;
  BuildHl(*g.hl_slot, 0);
  SubscribeHl("add", row);
  return 0;
}

int32_t HlProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  DmeGpiInputEntry* s = g.hl_slot;
  if (!s) return 0;
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: {
      // Both are read before OfferValue, which may overwrite the slot. If the action stays the
      // same, the cursor keeps its row.
      const GpiActionEntry* before = s->action;
      const int32_t row = List_GetCurrentRow(4);
      const int32_t port = OfferValue(listener::ItemPath(a), listener::ItemValue(b));
      if (port < 0 || port != DmeGpiRememberedRow[g.dme] / DME_GPI_SLOTS_PER_PORT) break;
      if (!s->action) {
        List_SetCell(1, 2, 0, " ");
        List_Refresh(1);
        ClearHl();
        break;
      }
      if (!LevelAction(s->action)) {
        // The row is drawn again with the slot's new action text: left as it was, the screen would
        // go on showing the level action the server has just replaced (a plainly wrong row).
        List_SetCell(1, 2, 0, s->text);
        List_Refresh(1);
        ClearHl();
        break;
      }
      // Rebuilt without a new "add": the server answers an "add" with the port's values, which
      // would rebuild the page again and again.
      BuildHl(*s, s->action == before ? row : 0);
      break;
    }
    case LMSG_BTNSEL:
      if (!Locked()) OnHlSet(listener::ItemPath(a), *s);
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && v >= 1 && v <= g.choice_count) List_SetCurrentRow(4, v - 1);
      break;
    case LMSG_LISTSEL:
      if (a == 4 && v >= 0 && v < g.choice_count) NB_SetVar(1, v + 1);
      break;
    default: break;
  }
  return 0;
}

}  // namespace

// The last byte is compared as hexadecimal: 0x73440005 gives 1, and 0x73440011 gives 3, like any
// byte outside 1 to 9.
int32_t DmeGpi_UnitOfPage(uint32_t id) {
  const uint32_t n = id & 0xFF;
  if (n >= 1 && n <= 3) return 0;
  if (n >= 4 && n <= 6) return 1;
  if (n >= 7 && n <= 9) return 2;
  return 3;
}

const char* DmeGpi_SetUnit(int32_t dme, bool output) {
  if (dme < 0 || dme > 3) dme = 0;
  std::snprintf(g.base, sizeof g.base, "Engineering Setup@DME@Device Interface@DME%d GPI %s", dme + 1,
                output ? "Output" : "Input");
  // With four DME channels, DME1 and DME2 share the names Ch1 to Ch4, and DME3 and DME4 share Ch5
  // to Ch8, so "Ch3" on DME2 sits at position 2 and has code 4. Otherwise DME2 starts at Ch5.
  const int32_t first = dme == 0 || (dme == 1 && Swr_HasFourDmeChannels()) ? 1 : 5;
  for (int32_t i = 0; i < 4; ++i) std::snprintf(g.names[i], sizeof g.names[i], "Ch%d", first + i);
  SafeStrCopy(g.names[4], "Proc", sizeof g.names[4]);
  SafeStrCopy(g.names[5], "false", sizeof g.names[5]);
  return g.base;
}

// Position 5 is accepted as well and gives "false".
const char* DmeGpi_TargetName(int32_t i) { return i >= 0 && i <= kTargets ? g.names[i] : ""; }

// ---- Page tables ----

#define DME_GPI_IN(N, REST) "LOCAL@Engineering Setup@DME@Device Interface@DME" #N " GPI Input" REST
// NAME is both label and sent value, and must equal one of the names from DmeGpi_SetUnit, or
// OnTargetOrTrigger ignores the press.
#define DME_GPI_TARGET(ID, N, NAME, X) DmeButton(ID, BT_SELECT, NAME, "Target", X, 360, DME_GPI_IN(N, "@Target#" NAME))
#define DME_GPI_IN_KEYS(N, HL)                                                                            \
  DmeButton(38, BT_MOMENTARY, "Action Set", nullptr, 602, 360, DME_GPI_IN(N, "@Action Set#*")),           \
      DmeButton(49, BT_SELECT, "_RISING", "Trigger Type", 112, 448, DME_GPI_IN(N, "@Trigger Type#_RISING")), \
      DmeButton(50, BT_SELECT, "_FALLING", "Trigger Type", 210, 448, DME_GPI_IN(N, "@Trigger Type#_FALLING")), \
      DmeButton(51, BT_SELECT, "_ANY", "Trigger Type", 308, 448, DME_GPI_IN(N, "@Trigger Type#_ANY")),     \
      DmeButton(52, BT_SELECT, "_LEVEL", "Trigger Type", 406, 448, DME_GPI_IN(N, "@Trigger Type#_LEVEL")), \
      DmeButton(53, BT_SELECT, "No\nOperation", "Trigger Type", 504, 448, DME_GPI_IN(N, "@Trigger Type#NOP")), \
      DmeButton(54, BT_JUMP, "H/L Set", nullptr, 602, 448, HL), DME_BUTTONS_END
#define DME_GPI_IN_FOUR(N, A, B, C, D, HL)                                                            \
  {DME_GPI_TARGET(33, N, A, 112), DME_GPI_TARGET(34, N, B, 210), DME_GPI_TARGET(35, N, C, 308),        \
   DME_GPI_TARGET(36, N, D, 406), DME_GPI_TARGET(37, N, "Proc", 504), DME_GPI_IN_KEYS(N, HL)}
// Proc keeps id 37 as in the four-channel row, so the lock list fits both.
#define DME_GPI_IN_TWO(N, A, B, HL) \
  {DME_GPI_TARGET(33, N, A, 112), DME_GPI_TARGET(34, N, B, 210), DME_GPI_TARGET(37, N, "Proc", 308), DME_GPI_IN_KEYS(N, HL)}

const ButtonRecord DmeGpiIn1Buttons[] = DME_GPI_IN_FOUR(1, "Ch1", "Ch2", "Ch3", "Ch4", "#73440002");
const ButtonRecord DmeGpiIn1TwoButtons[] = DME_GPI_IN_TWO(1, "Ch1", "Ch2", "#73440002");
const ButtonRecord DmeGpiIn2Buttons[] = DME_GPI_IN_FOUR(2, "Ch5", "Ch6", "Ch7", "Ch8", "#73440005");
const ButtonRecord DmeGpiIn2TwoButtons[] = DME_GPI_IN_TWO(2, "Ch3", "Ch4", "#73440005");
const ButtonRecord DmeGpiIn3Buttons[] = DME_GPI_IN_TWO(3, "Ch5", "Ch6", "#73440008");
const ButtonRecord DmeGpiIn4Buttons[] = DME_GPI_IN_TWO(4, "Ch7", "Ch8", "#73440011");

const ListRecord DmeGpiInputLists[] = {
    {1, 5, 11, 100, 76, {"Port", "No", "Action", "Trigger", nullptr}, {45, 25, 195, 60, 0}, {2, 1, 999, 0, 0}, 0, 1, 0,
     76, 339, 0},
    {2, 2, 11, 473, 76, {"No", "Action"}, {23, 157}, {1, 999}, 0, 1, 0, 76, 339, 0},
    DME_LISTS_END,
};
const PageProcPair DmeGpiInputPagePair = {InputProc, InputInit};

// These paths name no DME, so OnHlSet goes by the ending and applies the press to g.hl_slot.
const ButtonRecord DmeGpiHlSetButtons[] = {
    DmeButton(49, BT_MOMENTARY, "H Set", nullptr, 112, 448,
              "LOCAL@Engineering Setup@DME@Device Interface@GPI Input@H/L Set@H Set#*"),
    DmeButton(50, BT_MOMENTARY, "L Set", nullptr, 210, 448,
              "LOCAL@Engineering Setup@DME@Device Interface@GPI Input@H/L Set@L Set#*"),
    DME_BUTTONS_END,
};
const ListRecord DmeGpiHlSetLists[] = {
    {1, 4, 1, 100, 76, {"Port", "No", "Action", nullptr}, {45, 35, 215, 0}, {2, 999, 0, 0}, 0, 1, 1, 76, 251, 0},
    {2, 2, 1, 100, 150, {nullptr, "Item"}, {35, 260}, {1, 999}, 0, 1, 1, 76, 251, 0},
    {3, 2, 1, 100, 224, {nullptr, "Item"}, {35, 260}, {1, 999}, 0, 1, 1, 76, 251, 0},
    {4, 2, 11, 403, 76, {"No", "Item"}, {35, 210}, {1, 999}, 0, 1, 0, 76, 338, 0},
    DME_LISTS_END,
};
const PageProcPair DmeGpiHlSetPagePair = {HlProc, HlInit};
