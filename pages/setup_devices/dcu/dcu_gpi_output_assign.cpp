// Engineering Setup > DCU > GPI Output Assign: the 50 DCU GPI outputs with the port each drives,
// its source device, trigger (status, pulse, toggle or none), action, register or editor GPI
// number, pulse width and timing; Action Set sends the current output and Test Fire fires it.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_devices/dcu/dcu_gpi_model.h"
#include "pages/setup_devices/gpi/gpi_page_buttons.h"
#include "pages/setup_system/eng_setup.h"

namespace {

// SendOutput and Subscribe build device paths on this prefix, and OnOutputValue recognises its
// values by it. The LOCAL form below contains the same text, so OnValue has to drop LOCAL paths
// before it looks for the prefix.
#define DCU_GPI_OUTPUT_ASSIGN "Engineering Setup@DCU@GPI Output Assign"
#define DCU_GPI_OUT_LOCAL "LOCAL@" DCU_GPI_OUTPUT_ASSIGN

// Action code of the editor GPI entry. Its number travels in the register field although its
// argkind is 0, so code that needs the number tests for this action separately.
constexpr int32_t kEditorGpi = 0x1E;

// ---- Catalogues ----

// The DCU's output actions name the keys of five M/Es and the P/P DSKs in both programs.
constexpr int32_t kBanks = 5;
// Eight keys for the five M/Es plus the P/P DSKs: 8 * 6 = 48 rows for one key action.
constexpr int32_t kKeyRows = 8 * (kBanks + 1);
// 48 key rows, the editor GPI, "No Action" and the end entry: 51.
GpiOutActionEntry g_scu_plain[kKeyRows + 3];
// Two key actions of 48 rows, five single actions, "No Action" and the end entry: 103. Another Add
// in CatalogueBuilder needs a larger size here, because the writer does not check bounds.
GpiOutActionEntry g_scu_status[2 * kKeyRows + 7];
GpiOutActionEntry g_dcu_status[] = {
    {0x18, "Error Make", 0, 0, 1}, {0x418, "Error Break", 0, 0, 1}, {0, "No Action", 0, 0, 1}, {-1, "", 0, 0, 0}};
GpiOutActionEntry g_dcu_plain[] = {{0, "No Action", 0, 0, 1}, {-1, "", 0, 0, 0}};
// A list without rows is not the same as a null list: OnOutputValue gives the "No Action" text for
// action 0 only when ListFor returns null.
GpiOutActionEntry g_empty[] = {{-1, "", 0, 0, 0}};

// Appends entries to a fixed table and keeps the next free index in at. The caller must size the
// table for all rows including the two that End writes.
struct CatalogueWriter {
  GpiOutActionEntry* table;
  int32_t at = 0;
  void Add(int32_t action, const char* name, uint32_t target, uint32_t argkind = 0) {
    GpiOutActionEntry& e = table[at++];
    e.action = action;
    SafeStrCopy(e.name, name, sizeof e.name);
    e.target = target;
    e.argkind = argkind;
    e.shown = 1;
  }
  // The key rows of every bank and the P/P DSKs: "<bank> K<k> <suffix>".
  void AddKeys(int32_t action, const char* suffix, uint32_t argkind) {
    static const char* const kNames[kBanks] = {"M/E1", "M/E2", "M/E3", "M/E4", "M/E5"};
    // The last base belongs to the P/P DSKs, which the loop reaches at b == kBanks. The target is
    // base + 0x10 + key: M/E1 K3 becomes 0x213 and P/P DSK2 becomes 0x112.
    static const uint32_t kBases[kBanks + 1] = {0x200, 0x300, 0x400, 0xA00, 0xB00, 0x100};
    char name[GPI_NAME_SIZE];
    for (int32_t b = 0; b <= kBanks; ++b)
      for (int32_t k = 1; k <= 8; ++k) {
        if (b == kBanks) std::snprintf(name, sizeof name, "P/P DSK%d %s", k, suffix);
        else std::snprintf(name, sizeof name, "%s K%d %s", kNames[b], k, suffix);
        Add(action, name, kBases[b] + 0x10 + static_cast<uint32_t>(k), argkind);
      }
  }
  // Closes a table with "No Action" and the entry of action -1 at which the scan in OnOutputValue
  // stops. Add marks whatever it writes as shown, so the flag of the end entry is cleared
  // afterwards.
  void End() {
    Add(0, "No Action", 0);
    Add(-1, "", 0);
    table[at - 1].shown = 0;
  }
};

// Fills both SCU tables from its constructor during static initialisation, so they are complete
// before the page handles its first message. The order of the calls is the order of the entries in
// the table.
struct CatalogueBuilder {
  CatalogueBuilder() {
    CatalogueWriter plain{g_scu_plain};
    plain.AddKeys(0x11, "SS ? Rcl", GPI_ARG_KEY_SNAPSHOT);
    plain.Add(kEditorGpi, "Editor GPI-??", 0);
    plain.End();
    CatalogueWriter status{g_scu_status};
    status.AddKeys(0x11, "SS ? Rcl", GPI_ARG_KEY_SNAPSHOT);
    status.AddKeys(0x02, "On", 0);
    status.Add(0x18, "Error Make", 0);
    status.Add(0x418, "Error Break", 0);
    status.Add(0x19, "Keep Make", 0);
    status.Add(0x419, "Keep Break", 0);
    status.Add(0x28, "Device Recording", 0);
    status.End();
  }
} g_catalogues;

struct Named {
  const char* name;
  uint32_t code;
};
// Used in both directions: SendOutput turns the name into the code and OnOutputValue the code into
// the name. Code 0 has no row and stands for no source, shown as a blank.
constexpr Named kSources[] = {{"SWR1", 0x10}, {"SWR2", 0x11}, {"DME1", 0x20}, {"DME2", 0x21},
                              {"DME3", 0x22}, {"DME4", 0x23}, {"SCU1", 0x01}, {"SCU2", 0x02},
                              {"SCU3", 0x03}, {"DCU1", 0x30}, {"DCU2", 0x31}};
constexpr Named kTriggers[] = {{"_RISING", 2}, {"_FALLING", 3}, {"_ANY", 4}, {"Status", 1}, {"NOP", 0}};
// Each code must equal its index: OnKnob picks the name with kTimings[v - 1], while
// ShowWidthAndTiming sets the knob to the code + 1. "F2" has code 1 and knob value 2.
constexpr Named kTimings[] = {{"F1", 0}, {"F2", 1}, {"-", 2}};

template <size_t N>
int32_t CodeOf(const Named (&table)[N], const char* name) {
  // Whole-text comparison, so the single blank used for an unset field matches nothing and yields
  // -1, which SendOutput reports as missing.
  for (const Named& n : table)
    if (std::strcmp(n.name, name) == 0) return static_cast<int32_t>(n.code);
  return -1;
}
template <size_t N>
const char* NameOf(const Named (&table)[N], uint32_t code) {
  for (const Named& n : table)
    if (n.code == code) return n.name;
  return nullptr;
}

bool Is(const char* text, const char* word) { return std::strcmp(text, word) == 0; }
bool Edge(const char* trigger) { return Is(trigger, "_RISING") || Is(trigger, "_FALLING"); }
// These triggers carry a timing; a pulse width belongs to the two edges alone. The list columns
// and the sent command both follow this split.
bool Timed(const char* trigger) { return Edge(trigger) || Is(trigger, "_ANY"); }

// The catalogue of a trigger and source; the record's "No Action" keeps the No Action list for any
// other source. Null when none.
GpiOutActionEntry* ListFor(const char* trigger, const char* source, const char* action_text) {
  const bool status = Is(trigger, "Status");
  auto one_of = [source](const char* const* names, int32_t n) {
    for (int32_t i = 0; i < n; ++i)
      if (Is(source, names[i])) return true;
    return false;
  };
  static const char* const kSwr[] = {"SWR1", "SWR2"};
  static const char* const kDme[] = {"DME1", "DME2", "DME3", "DME4"};
  static const char* const kScu[] = {"SCU1", "SCU2", "SCU3"};
  static const char* const kDcu[] = {"DCU1", "DCU2"};
  // SWR and DME outputs have a known source but no actions to offer, so they get the empty list
  // and not null.
  if (one_of(kSwr, 2) || one_of(kDme, 4)) return g_empty;
  if (one_of(kScu, 3)) return status ? g_scu_status : g_scu_plain;
  if (one_of(kDcu, 2)) return status ? g_dcu_status : g_dcu_plain;
  // Reached for a blank or unknown source. The record's earlier text decides, so an output set to
  // "No Action" without a source still finds its entry.
  return Is(action_text, "No Action") ? g_dcu_plain : nullptr;
}

// Gives 0 for unreadable text as well as for a real zero; callers that must tell them apart
// compare the text too.
uint32_t Hex(const char* text) {
  uint32_t v = 0;
  return Num_ReadHex(nullptr, text, 0, 0xFFFF, &v) ? v : 0;
}
// Gives 0 for a blank or out-of-range text, which the callers take as no width set.
int32_t Decimal(const char* text) {
  int32_t v = 0;
  return Num_Read(nullptr, text, 0, 255, &v) ? v : 0;
}

void FormatActionText(DcuGpiOutputRow& r) {
  if (!r.entry) {
    SafeStrCopy(r.action_text, " ", sizeof r.action_text);
    return;
  }
  const uint32_t reg = Hex(r.reg_text);
  // The text is not the plain zero yet reads as 0, so it could not be read: the previous action
  // text stays.
  if (!Is(r.reg_text, "0x0000") && reg == 0) return;
  if (r.entry->argkind != 0 && Gpi_FillNumbers(r.action_text, sizeof r.action_text, r.entry->name, reg, nullptr))
    return;
  if (r.entry->action == kEditorGpi) {
    const char* marks = std::strstr(r.entry->name, "??");
    const int32_t head = marks ? static_cast<int32_t>(marks - r.entry->name) : static_cast<int32_t>(std::strlen(r.entry->name));
    std::snprintf(r.action_text, sizeof r.action_text, "%.*s%u", head, r.entry->name, reg);
    return;
  }
  SafeStrCopy(r.action_text, r.entry->name, sizeof r.action_text);
}

// ---- Page state ----

constexpr int32_t kSourceButtons = 5, kButtons = 10;
// Must keep the order of kSelectButtons, since a hit index is used to look up the text here. The
// first kSourceButtons entries are sources and the rest triggers.
const char* const kButtonText[kButtons] = {"SCU1", "SCU2", "SCU3", "DCU1", "DCU2",
                                           "_RISING", "_FALLING", "_ANY", "Status", "NOP"};
constexpr GpiPageButton kSelectButtons[kButtons] = {
    GpiPageButton_At("SCU1", "Source Device", 112, 370), GpiPageButton_At("SCU2", "Source Device", 180, 370),
    GpiPageButton_At("SCU3", "Source Device", 248, 370), GpiPageButton_At("DCU1", "Source Device", 316, 370),
    GpiPageButton_At("DCU2", "Source Device", 384, 370), GpiPageButton_At("_RISING", "Trigger Type", 112, 460),
    GpiPageButton_At("_FALLING", "Trigger Type", 180, 460), GpiPageButton_At("_ANY", "Trigger Type", 248, 460),
    GpiPageButton_At("Status", "Trigger Type", 316, 460),  GpiPageButton_At("NOP", "Trigger Type", 384, 460),
};

// The first number is the knob id that OnKnob switches on and NB_SetVar addresses. GPI_KNOB and
// REG_KNOB share id 5, because both edit reg_text and no table holds the two together.
#define NO_KNOB {1, "No", 16, 1, DCU_GPIS, "Panel@Common@Knob0", 10}
#define ACTION_KNOB(max) {2, "Action", 16, 1, max, "Panel@Common@Knob1", 10}
#define WIDTH_KNOB {3, "Pulse Width", 16, 1, 60, "Panel@Common@Knob2", 10}
#define TIMING_KNOB {4, "Timing", 16, 1, 3, "Panel@Common@Knob3", 10}
#define GPI_KNOB {5, "GPI No", 16, 1, 32, "Panel@Common@Knob4", 10}
#define REG_KNOB {5, "Reg No", 16, 1, 4, "Panel@Common@Knob4", 10}
#define KNOBS_END {0, nullptr, 0, 0, 0, nullptr, 0}
// BuildKnobs compares these tables by address to see whether the knobs must be created again, so
// KnobTable has to return these objects and not copies.
const KnobRecord kBasic[] = {NO_KNOB, ACTION_KNOB(35), KNOBS_END};
const KnobRecord kDcuStatus[] = {NO_KNOB, ACTION_KNOB(3), KNOBS_END};
const KnobRecord kToggle[] = {NO_KNOB, ACTION_KNOB(17), TIMING_KNOB, KNOBS_END};
const KnobRecord kPulse[] = {NO_KNOB, ACTION_KNOB(17), WIDTH_KNOB, TIMING_KNOB, KNOBS_END};
const KnobRecord kDcuPulse[] = {NO_KNOB, ACTION_KNOB(1), WIDTH_KNOB, TIMING_KNOB, KNOBS_END};
const KnobRecord kStatusGpi[] = {NO_KNOB, ACTION_KNOB(35), GPI_KNOB, KNOBS_END};
const KnobRecord kStatusRegister[] = {NO_KNOB, ACTION_KNOB(35), REG_KNOB, KNOBS_END};
const KnobRecord kToggleRegister[] = {NO_KNOB, ACTION_KNOB(17), TIMING_KNOB, REG_KNOB, KNOBS_END};
const KnobRecord kToggleGpi[] = {NO_KNOB, ACTION_KNOB(17), TIMING_KNOB, GPI_KNOB, KNOBS_END};
const KnobRecord kPulseRegister[] = {NO_KNOB, ACTION_KNOB(17), WIDTH_KNOB, TIMING_KNOB, REG_KNOB, KNOBS_END};
const KnobRecord kPulseGpi[] = {NO_KNOB, ACTION_KNOB(17), WIDTH_KNOB, TIMING_KNOB, GPI_KNOB, KNOBS_END};

constexpr int32_t kPickerRows = 256;
// The page's state. work is the editable copy of the current output: buttons, knobs and list 2
// change it, SendOutput sends it, and DcuGpiOutputs keeps the values received. picker and filled
// describe the rows of list 2, and knobs is the table last created.
struct State {
  DcuGpiOutputRow work;
  int32_t output;      // the current row of list 1
  int32_t action_row;  // the current row of list 2
  int32_t filled;
  const KnobRecord* knobs;
  GpiOutPickerRow picker[kPickerRows];
  GpiPageButton buttons[kButtons];
} g;

bool Locked() { return EngSetup_PageLocked() != 0; }
GpiOutActionEntry* RowEntry(int32_t row) { return GpiPicker_Entry(g.picker, g.filled, row); }
// Finds the row by entry address, so the entry must come from the same catalogue as the picker.
// Null or an entry that is not listed gives -1.
int32_t PickerRowOf(const GpiOutActionEntry* entry) {
  for (int32_t i = 0; entry && i < g.filled; ++i)
    if (g.picker[i].entry == entry) return i;
  return -1;
}

// ---- Lists ----

void ShowOutputRow(int32_t i) {
  const DcuGpiOutputRow& r = DcuGpiOutputs[i];
  List_SetCell(1, 0, i, r.number);
  List_SetCell(1, 1, i, r.port_text);
  List_SetCell(1, 2, i, r.source);
  // Without an entry the stored text is hidden, except "No Action", which is valid without a
  // catalogue.
  List_SetCell(1, 3, i, r.entry || Is(r.action_text, "No Action") ? r.action_text : " ");
  List_SetCell(1, 4, i, r.trigger);
  List_SetCell(1, 5, i, Timed(r.trigger) ? r.timing : " ");
  List_SetCell(1, 6, i, Edge(r.trigger) ? r.pulse_width : " ");
  // With NOP the output does nothing, so source and action are greyed but stay readable.
  const uint8_t grey = Is(r.trigger, "NOP") ? 1 : 0;
  List_SetCellAttr(1, 2, i, grey);
  List_SetCellAttr(1, 3, i, grey);
}

// Rebuilds list 2 from the source, trigger and action text of the working record. The picker is
// emptied first, and a null catalogue leaves it with no rows; callers look up entries or rows
// after this.
void FillActions() {
  GpiPicker_Clear(g.picker, kPickerRows);
  GpiOutActionEntry* list = ListFor(g.work.trigger, g.work.source, g.work.action_text);
  g.filled = list ? GpiPicker_Collect(list, g.picker, kPickerRows) : 0;
  List_Clear(2);
  for (int32_t i = 0; i < g.filled; ++i) {
    List_SetCell(2, 0, i, g.picker[i].number);
    List_SetCell(2, 1, i, g.picker[i].entry->name);
  }
  List_Refresh(2);
}

// ---- Buttons and knobs ----

void MarkButtons() {
  // -1 stays when the record has no such source or trigger, as with SWR and DME, which have no
  // button. Sources and triggers are marked as two separate groups.
  int32_t source = -1, trigger = -1;
  for (int32_t i = 0; i < kButtons; ++i) {
    if (i < kSourceButtons && Is(kButtonText[i], g.work.source)) source = i;
    if (i >= kSourceButtons && Is(kButtonText[i], g.work.trigger)) trigger = i;
  }
  GpiPageButtons_Mark(g.buttons, 0, kSourceButtons - 1, source);
  GpiPageButtons_Mark(g.buttons, kSourceButtons, kButtons - 1, trigger);
}

// Chooses the knobs from trigger, source and action. A locked page gets no width, timing or number
// knob. Otherwise Status and NOP have neither width nor timing, _ANY adds timing, and an edge adds
// both; a number knob follows when the action needs one. For example SCU1, _RISING and a key
// snapshot give kPulseRegister.
const KnobRecord* KnobTable() {
  const bool scu = std::strstr(g.work.source, "SCU") != nullptr;
  const bool status = std::strstr(g.work.trigger, "Status") || std::strstr(g.work.trigger, "NOP");
  const GpiOutActionEntry* e = g.work.entry;
  if (Locked()) return status && !scu ? kDcuStatus : kBasic;
  const bool editor = e && e->action == kEditorGpi;
  if (status) {
    if (!scu) return kDcuStatus;
    if (!e) return kBasic;
    if (e->argkind == 0) return editor ? kStatusGpi : kBasic;
    return kStatusRegister;
  }
  if (std::strstr(g.work.trigger, "_ANY")) {
    if (!e) return kToggle;
    if (e->argkind == 0) return editor && scu ? kToggleGpi : kToggle;
    return kToggleRegister;
  }
  if (!scu) return kDcuPulse;
  if (!e) return kPulse;
  if (e->argkind == 0) return editor ? kPulseGpi : kPulse;
  return e->argkind == GPI_ARG_KEY_SNAPSHOT ? kPulseRegister : kPulse;
}

// The output's own pulse width and timing, also while its action is none its list offers.
void ShowWidthAndTiming() {
  if (Locked()) return;
  const int32_t width = Decimal(g.work.pulse_width);
  // A blank width reads as 0 and leaves the knob as it is.
  if (width > 0) NB_SetVar(3, width);
  const int32_t timing = CodeOf(kTimings, g.work.timing);
  if (timing >= 0) NB_SetVar(4, timing + 1);
}
void ShowRegister() {
  if (Locked()) return;
  const uint32_t reg = Hex(g.work.reg_text);
  // Knob 5 is emptied when there is no action or no number yet, so a number from an earlier action
  // does not remain on it.
  if (g.work.entry && reg > 0) NB_SetVar(5, reg);
  else NB_ClearVar(5);
}

// Creates the knobs only when the table differs from the last one, then restores range and values.
// The values come after NB_Create because they belong to the knobs just made.
void BuildKnobs() {
  const KnobRecord* table = KnobTable();
  if (table != g.knobs) {
    g.knobs = table;
    NB_Create(table, "");
  }
  // Replaces the fixed maximum of ACTION_KNOB with the number of rows really listed; with no rows
  // the table's own maximum stands.
  if (g.filled > 0) NB_SetRange(2, 1, g.filled);
  NB_SetVar(1, g.output + 1);
  NB_SetVar(2, g.action_row + 1);
  ShowWidthAndTiming();
  ShowRegister();
}

// Makes the row current in list 2 and takes its entry (none past the filled rows).
void TakeActionRow(int32_t row) {
  g.action_row = row;
  List_SetCurrentRow(2, row);
  // The entry becomes null when the row lies beyond the new list; SendOutput then sends nothing.
  g.work.entry = RowEntry(row);
}

// The working record from the output's record, its list and action row.
void LoadWorking(bool refill) {
  // Overwrites the working record, so edits not yet sent are lost here. With refill false the
  // picker rows stay and the entry is looked up among them.
  g.work = DcuGpiOutputs[g.output];
  if (refill) FillActions();
  const int32_t row = PickerRowOf(g.work.entry);
  // An output without a listed entry keeps the previous action row, so the list position does not
  // jump.
  if (row >= 0) g.action_row = row;
  List_SetCurrentRow(2, g.action_row);
  MarkButtons();
  BuildKnobs();
}

void OnPress(int32_t x, int32_t y) {
  if (Locked()) return;
  const int32_t i = GpiPageButtons_Hit(g.buttons, kButtons, x, y);
  if (i < 0) return;
  const bool source = i < kSourceButtons;
  char* field = source ? g.work.source : g.work.trigger;
  if (Is(field, kButtonText[i])) return;
  // Must be worked out before the field is overwritten. The action row restarts when the trigger
  // changes to or from Status, or when the source changes family by its first three letters: SCU1
  // to SCU2 keeps the row, SCU1 to DCU1 goes to row 0.
  const bool restart = Is(kButtonText[i], "Status") || Is(field, "Status") ||
                       (source && std::strncmp(field, kButtonText[i], 3) != 0);
  SafeStrCopy(field, kButtonText[i], source ? sizeof g.work.source : sizeof g.work.trigger);
  // Refill before TakeActionRow, which reads the entry from the new picker rows.
  FillActions();
  MarkButtons();
  TakeActionRow(restart ? 0 : g.action_row);
  // The number belonged to the old source, so it has to be set again; a trigger change keeps it.
  if (source) SafeStrCopy(g.work.reg_text, "0x0000", sizeof g.work.reg_text);
  BuildKnobs();
}

void SelectOutput(int32_t row, bool by_knob) {
  if (row < 0 || row >= DCU_GPIS) return;
  const bool changed = row != g.output;
  const DcuGpiOutputRow& before = DcuGpiOutputs[g.output];
  // Compared on the stored records while before still names the old output. A turn of the No knob
  // between outputs with equal source and trigger then skips the refill.
  const bool same_list = Is(before.source, DcuGpiOutputs[row].source) && Is(before.trigger, DcuGpiOutputs[row].trigger);
  g.output = row;
  List_SetCurrentRow(1, row);
  // Choosing the current output again leaves the working record alone, so unsent edits survive.
  if (!changed) {
    BuildKnobs();
    return;
  }
  LoadWorking(!by_knob || !same_list);
  // A touch on another output that has no action leaves the Action knob empty; a turn of the No
  // knob shows the action row it keeps.
  if (!by_knob && !g.work.entry) NB_ClearVar(2);
}

void OnActionRow(int32_t row) {
  // Taken before TakeActionRow moves g.action_row. A different action drops the old number, while
  // choosing the same row keeps it.
  const bool changed = row != g.action_row;
  TakeActionRow(row);
  if (changed) SafeStrCopy(g.work.reg_text, "0x0000", sizeof g.work.reg_text);
  BuildKnobs();
}

void OnKnob(int32_t knob, int32_t v) {
  switch (knob) {
    case 1: SelectOutput(v - 1, true); break;
    case 2:
      // A value for the row already current is ignored, and one past the end is held at the last
      // row: with 3 rows, 10 selects row 2, counted from 0.
      if (g.filled > 0 && v >= 1 && v - 1 != List_GetCurrentRow(2)) OnActionRow((v > g.filled ? g.filled : v) - 1);
      break;
    case 3:
      if (!Locked() && v >= 1 && v <= 60) std::snprintf(g.work.pulse_width, sizeof g.work.pulse_width, "%d", v);
      break;
    case 4:
      if (!Locked() && v >= 1 && v <= 3) SafeStrCopy(g.work.timing, kTimings[v - 1].name, sizeof g.work.timing);
      break;
    case 5:
      // Serves both the GPI and the register knob and stores hex text, so 12 becomes "0x000C".
      if (!Locked() && v >= 0 && v <= 0xFFFF) std::snprintf(g.work.reg_text, sizeof g.work.reg_text, "0x%04X", v);
      break;
    default: break;
  }
}

// Sends the working record after the field checks: 0 sent, -1 not.
int32_t SendOutput() {
  const DcuGpiOutputRow& r = g.work;
  const int32_t source = CodeOf(kSources, r.source), trigger = CodeOf(kTriggers, r.trigger);
  const int32_t width = Decimal(r.pulse_width), timing = CodeOf(kTimings, r.timing);
  const uint32_t reg = Hex(r.reg_text);
  const GpiOutActionEntry* e = r.entry;
  // Room for one name from each of the five checks; the number check adds either "Reg No" or "GPI
  // No", not both.
  const char* missing[5];
  int32_t count = 0;
  // The third name opens a new line of the message.
  auto add = [&missing, &count](const char* name, const char* broken) {
    missing[count] = count == 2 ? broken : name;
    ++count;
  };
  if (source < 0) add("Source", "\nSource");
  if (trigger < 0) add("Trigger Type", "\nTrigger Type");
  // A pulse width is asked for an edge trigger and while no trigger is chosen.
  if ((Edge(r.trigger) || trigger < 0) && width == 0) add("Pulse Width", "\nPulse Width");
  if (Timed(r.trigger) && timing < 0) add("Pulse Timing", "\nPulse Timing");
  if (e && e->argkind != 0 && reg == 0) add("Reg No", "\nReg No");
  else if (e && e->action == kEditorGpi && reg == 0) add("GPI No", "\nGPI No");
  char message[GPI_MESSAGE_SIZE];
  // True means a message was built from the missing names; it is shown and nothing is sent.
  if (GpiCheck_Message(message, sizeof message, "Please set ", missing, count)) {
    GpiCheck_Show("GPI Output", message);
    return -1;
  }
  // With no action chosen the command is dropped without a message.
  if (!e) return -1;
  // Same field order as OnOutputValue reads. SCU1, _RISING, the M/E1 K1 snapshot, register 5,
  // width 10 and F2 give 0x02,0x01,0x0011,0x0005,0x0A,0x01,0x0211. Width and timing go out as 0
  // where the trigger does not use them.
  Net_SendCommandF("put %s@%s#0x%02X,0x%02X,0x%04X,0x%04X,0x%02X,0x%02X,0x%04X", DCU_GPI_OUTPUT_ASSIGN, r.number,
                   trigger, source, e->action, reg, Edge(r.trigger) ? width : 0, Timed(r.trigger) ? timing : 0,
                   e->target);
  return 0;
}

void OnButton(const char* path) {
  // Action Set sends the working record, while Test Fire sends just the output number, so edits
  // not yet sent are not part of it.
  if (std::strstr(path, "@Action Set")) SendOutput();
  else if (std::strstr(path, "@Test Fire")) Net_SendCommandF("put %s@Test Fire#%s", DCU_GPI_OUTPUT_ASSIGN, g.work.number);
}

// ---- Values ----

// "Engineering Setup@DCU@GPI Output Assign@<n>#<trigger>,<source>,<action>,<reg>,<width>,<timing>,<target>";
// the output's row, -1 when the value is not one or is refused.
int32_t OnOutputValue(const char* path, const char* value) {
  if (!std::strstr(path, DCU_GPI_OUTPUT_ASSIGN)) return -1;
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[5];
  char buffer[NET_LINE_SIZE];
  char* f[7];
  int32_t n = 0;
  if (Split_Path(copy, parts, 5) != 4 || !listener::SplitExactly(value, buffer, f, 7) ||
      !Num_Read("DCU GPI output", parts[3], 1, DCU_GPIS, &n))
    return -1;
  DcuGpiOutputRow& r = DcuGpiOutputs[n - 1];
  uint32_t v[7] = {};
  // An unreadable field counts as 0.
  for (int32_t i = 0; i < 7; ++i) v[i] = Hex(f[i]);
  // An unknown trigger code keeps the trigger the record had.
  if (const char* t = NameOf(kTriggers, v[0])) SafeStrCopy(r.trigger, t, sizeof r.trigger);
  const char* source = NameOf(kSources, v[1]);
  SafeStrCopy(r.source, v[1] != 0 && source ? source : " ", sizeof r.source);
  // Needs the trigger and source written just above, and still reads the earlier action text,
  // which decides the list for a blank source.
  GpiOutActionEntry* list = ListFor(r.trigger, r.source, r.action_text);
  r.entry = nullptr;
  for (GpiOutActionEntry* e = list; e && e->action != -1 && !r.entry; ++e)
    if (e->shown && static_cast<uint32_t>(e->action) == v[2] && (v[2] == 0 || e->target == v[6])) r.entry = e;
  // Stored before FormatActionText, which puts this number into the text.
  SafeStrCopy(r.reg_text, f[3], sizeof r.reg_text);
  FormatActionText(r);
  // Action 0 from an output without a catalogue. The text makes ListFor offer the "No Action" list
  // when the row is loaded, and lets ShowOutputRow display it.
  if (!list && std::strcmp(f[2], "0x0000") == 0) SafeStrCopy(r.action_text, "No Action", sizeof r.action_text);
  if (!Is(r.trigger, "Status")) {
    // A width of 0 is what SendOutput sends for triggers without a pulse, so it does not replace
    // the width remembered here.
    if (v[4] >= 1 && v[4] <= 255) std::snprintf(r.pulse_width, sizeof r.pulse_width, "%u", v[4]);
    if (const char* t = NameOf(kTimings, v[5])) SafeStrCopy(r.timing, t, sizeof r.timing);
  } else {
    SafeStrCopy(r.pulse_width, " ", sizeof r.pulse_width);
    SafeStrCopy(r.timing, " ", sizeof r.timing);
  }
  return n - 1;
}

void OnValue(const char* path, const char* value) {
  // The page's own button paths and the knob paths are not device values.
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  if (List_GetCurrentRow(1) >= 0 && List_GetCurrentRow(1) < DCU_GPIS) g.output = List_GetCurrentRow(1);
  int32_t dcu = 0, port = 0, old_gpi = 0, new_gpi = 0;
  // A port value can move a port from one output to another, so both rows are redrawn: from GPI 3
  // to GPI 7 these are rows 2 and 6. A number of 0 means no output on that side.
  if (DcuOutput_OnPortValue(path, value, &dcu, &port, &old_gpi, &new_gpi) == 0) {
    for (int32_t gpi : {old_gpi, new_gpi})
      if (gpi > 0) ShowOutputRow(gpi - 1);
    List_Refresh(1);
    return;
  }
  const int32_t row = OnOutputValue(path, value);
  if (row < 0) return;
  ShowOutputRow(row);
  List_Refresh(1);
  // A value for the current output reloads the working record and replaces what was being edited.
  if (row == g.output) LoadWorking(true);
}

// Init passes "add" on entry and "remove" on leaving; both go through here so that the same items
// are released as were requested.
void Subscribe(const char* verb) {
  DcuOutput_Subscribe(verb);
  for (int32_t n = 1; n <= DCU_GPIS; ++n) Net_SendCommandF("%s %s@%d", verb, DCU_GPI_OUTPUT_ASSIGN, n);
}

}  // namespace

// The LOCAL paths come back through LMSG_BTNSEL to OnButton, which looks for the part after the
// prefix. Ids 38 and 54 are the ones Init inhibits on a locked page.
const ButtonRecord DcuGpiOutputAssignButtons[] = {
    EngSetup_GridButton(38, "Action Set", nullptr, BT_MOMENTARY, DCU_GPI_OUT_LOCAL "@Action Set#*"),
    EngSetup_GridButton(54, "Test Fire", nullptr, BT_MOMENTARY, DCU_GPI_OUT_LOCAL "@Test Fire#*"),
    {},
};
const ListRecord DcuGpiOutputAssignLists[] = {
    {1, 7, 11, 100, 76, {"No", "Port", "Src", "Action", "Trigger", "", ""}, {23, 45, 40, 140, 50, 21, 21},
     {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 340, 0},
    {2, 2, 11, 488, 76, {"No", "Action"}, {35, 130}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 340, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The knobs named in the page's own records; LoadWorking replaces them with the table that suits
// the current output.
const KnobRecord DcuGpiOutputAssignKnobs[] = {NO_KNOB, ACTION_KNOB(35), KNOBS_END};
const PageProcPair DcuGpiOutputAssignPair = {DcuGpiOutputAssignPage_Proc, DcuGpiOutputAssignPage_Init};

int32_t DcuGpiOutputAssignPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  // Ports and outputs are emptied before the rows are drawn; the values that follow the
  // subscription fill them again.
  DcuOutput_ResetPorts();
  DcuGpiOutputs_Reset();
  GpiPicker_Clear(g.picker, kPickerRows);
  g.filled = 0;
  for (int32_t i = 0; i < DCU_GPIS; ++i) ShowOutputRow(i);
  List_Refresh(1);
  // The output chosen on an earlier visit is kept, as long as it is in range.
  if (g.output < 0 || g.output >= DCU_GPIS) g.output = 0;
  // Forces BuildKnobs to create the knobs, even if the table is the same as on the last visit.
  g.knobs = nullptr;
  List_SetCurrentRow(1, g.output);
  // The buttons are laid out after the working record is loaded: all start unlit, and the value of
  // the current output marks its source and trigger.
  LoadWorking(true);
  GpiPageButtons_Reset(g.buttons, kSelectButtons, kButtons);
  GpiPageButtons_DrawFrames(g.buttons, kButtons);
  // Subscribed once lists, working record and buttons are ready, since arriving values redraw all
  // three.
  Subscribe("add");
  if (Locked()) {
    GpiPageButtons_InhibitAll(g.buttons, kButtons);
    BT_SetInhibit(38, 1);
    BT_SetInhibit(54, 1);
  }
  return 0;
}

int32_t DcuGpiOutputAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_TICK: GpiPageButtons_DrawDue(g.buttons, kButtons); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), v); break;
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL:
      if (a == 1) SelectOutput(v, false);
      else if (a == 2 && v >= 0 && v < g.filled) OnActionRow(v);
      break;
    case LMSG_KNOBVAR: OnKnob(static_cast<int32_t>(a), v); break;
    case LMSG_BTNSEL:
      // OnButton has no lock check of its own, so this test keeps a locked page from sending or
      // firing.
      if (!Locked()) OnButton(listener::ItemPath(a));
      break;
    default: break;
  }
  return 0;
}
