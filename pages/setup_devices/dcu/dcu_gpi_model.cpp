// The DCU GPI input model: catalogues, list choice, the item value both ways, formats, sources.
#include "pages/setup_devices/dcu/dcu_gpi_model.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/devices.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"

// Records, the picker and the pages refer to rows of these tables by pointer, so the rows stay in
// place and only their shown flags change. Those flags are shared and set again each time
// DcuGpi_ActionListFor picks a list, so they reflect the latest trigger and target asked for.
GpiActionEntry DcuScuCatalogue[DCU_SCU_ENTRIES];
GpiActionEntry DcuLevelList[DCU_LEVEL_ENTRIES];
// The address of row 0 has a meaning of its own: DcuGpi_ActionListFor and the page compare entries
// with it to recognise an input set to no action. As in the other tables, an action of -1 ends the
// list.
GpiActionEntry DcuNoActionList[2] = {{0, "No Action", 0, 0, 0, 1}, {-1, "", 0, 0, 0, 0}};
// A list with no rows, for targets that are known but offer no actions; an unknown target gets
// null instead.
GpiActionEntry DcuEmptyList[1] = {{-1, "", 0, 0, 0, 0}};
// One picker is shared by all callers, and each DcuGpi_FillPicker call replaces its rows.
GpiPickerRow DcuGpiPicker[DCU_PICKER_ROWS];
// The order is fixed by DcuGpi_DefaultFormat: 0 serves target 0xF000, 1 serves 0x100F and 2 serves
// 0x10F0.
GpiFormatPair DcuGpiFormats[3];
// The DCU's own Format table: the panel's rows (swmenu4's without the "with FS" ones) with shown
// flags of their own, which the DCU pages set apart from the panel's.
GpiHlChoice DcuGpiFormatChoices[DCU_FORMAT_CHOICES + 1];
namespace {
struct DcuFormatTable {
  DcuFormatTable() {
    int32_t n = 0;
    // Stops at the source's end mark or when the table is full. The array has one element more
    // than DCU_FORMAT_CHOICES, so the end mark below fits in both cases.
    for (const GpiHlChoice* c = PnlGpiFormatChoices; n < DCU_FORMAT_CHOICES; ++c) {
      if (c->code == -1) break;
      if (build::FourMe && (c->code == 0x10C0 || c->code == 0x10C1)) continue;
      DcuGpiFormatChoices[n++] = *c;
    }
    DcuGpiFormatChoices[n] = GpiHlChoice{-1, "", 0};
  }
} g_dcu_format_table;
}  // namespace
DcuGpiSourceRow DcuGpiSources[DCU_SOURCE_ROWS];

namespace {

// The page's knob ranges are keyed by these same numbers, 8 for up to 99 and 6 for up to 399, so a
// change here needs one there.
constexpr uint32_t kArgSnapshot = 8, kArgEffect = 6;  // the DCU's own register kinds
constexpr int32_t kCompactModel = build::FourMe ? 2048 : 1024;

struct Named {
  const char* name;
  uint32_t code;
};
// Code 0 is not in the table on purpose of use: a record with target 0 has no target, and
// DcuGpi_OnInputValue shows it as a blank.
constexpr Named kTargets[] = {{"SWR1", 0x10}, {"SWR2", 0x11}, {"DME1", 0x20}, {"DME2", 0x21}, {"DME3", 0x22},
                              {"DME4", 0x23}, {"SCU1", 0x01}, {"SCU2", 0x02}, {"SCU3", 0x03}};
// NOP has the valid code 0, so a failed lookup must be told by -1 and not by 0.
constexpr Named kTriggers[] = {{"_RISING", 2}, {"_FALLING", 3}, {"_ANY", 4}, {"_LEVEL", 1}, {"NOP", 0}};

// Bank names and bases (M/E1.., P/P last).
const char* const kBankNames[] = {"M/E1", "M/E2", "M/E3", "M/E4", "M/E5"};
// Takes 0 to GPI_BANKS inclusive, the last being P/P. There are five M/E names, so GPI_BANKS may
// not exceed 5 without adding to them.
const char* BankName(int32_t b) { return b == GPI_BANKS ? "P/P" : kBankNames[b]; }

// Where the rows switched by shown flags sit.
int32_t g_aux_row = -1;
bool g_sub[DCU_SCU_ENTRIES];     // a "Sub" row
bool g_hidden4[DCU_SCU_ENTRIES];  // swmenu4: a row of M/E3, M/E4 or keys 5-8 of M/E1, M/E2

// Appends rows to a fixed table. Add returns the new row, so a caller can adjust a field, as the
// Aux override does with aux.
struct Writer {
  GpiActionEntry* table;
  int32_t size;
  int32_t at = 0;
  GpiActionEntry* Add(int32_t action, const char* name, uint32_t target, uint32_t argkind = 0) {
    static GpiActionEntry spare;
    // Once the table is full, further rows land in a spare entry. The table is not overrun and the
    // returned pointer can still be written through.
    if (at >= size) return &spare;
    GpiActionEntry& e = table[at++];
    e.action = action;
    SafeStrCopy(e.name, name, sizeof e.name);
    e.target = target;
    e.argkind = argkind;
    e.aux = 0;
    // Rows start out shown; whatever hides a row has to do so after Add.
    e.shown = 1;
    return &e;
  }
};

// Marks the last row as a swmenu4-hidden row when its bank and key say so.
void Mark4(const Writer& w, int32_t bank, int32_t key) {
  // Refers to the row added last, so the call has to follow its Add directly.
  if (!build::FourMe || w.at == 0) return;
  // Key 0 stands for the bank's own transition. M/E1 with key 5 is hidden, M/E1 with key 4 is not,
  // and M/E3 is hidden whatever the key.
  if (bank == 2 || bank == 3 || (bank < 2 && key >= 5)) g_hidden4[w.at - 1] = true;
}

// The order of the Add calls is the order of the catalogue, and it matters to searches that take
// the first match. Action 2 is a cut and 1 an auto transition, so the first loop lists all bank
// cuts before the auto transitions.
void BuildScu() {
  Writer w{DcuScuCatalogue, DCU_SCU_ENTRIES};
  char name[GPI_NAME_SIZE];
  for (int32_t action : {2, 1}) {
    for (int32_t b = 0; b <= GPI_BANKS; ++b) {
      const uint32_t base = Gpi_BankBase(b);
      std::snprintf(name, sizeof name, "%s %s", BankName(b), action == 2 ? "Cut" : "Auto Trans");
      // Within a bank, the base plus 0x10 is the main transition, plus 0x30 the Sub one, and plus
      // 0x10 and the key number a key: key 3 is the base plus 0x13.
      w.Add(action, name, base + 0x10);
      Mark4(w, b, 0);
      std::snprintf(name, sizeof name, "%s Sub %s", BankName(b), action == 2 ? "Cut" : "Auto Trans");
      w.Add(action, name, base + 0x30);
      // Remembered by index, because Scu decides anew on each call whether the Sub rows are shown.
      g_sub[w.at - 1] = true;
      Mark4(w, b, 0);
    }
  }
  for (int32_t b = 0; b <= GPI_BANKS; ++b) {
    const char* key = b == GPI_BANKS ? "DSK" : "K";
    for (int32_t action : {1, 2})
      for (int32_t k = 1; k <= 8; ++k) {
        std::snprintf(name, sizeof name, "%s %s%d %s", BankName(b), key, k, action == 1 ? "Auto Trans" : "CUT");
        w.Add(action, name, Gpi_BankBase(b) + 0x10 + k);
        Mark4(w, b, k);
      }
  }
  w.Add(3, "FTB Auto Trans", 0);
  w.Add(4, "FTB Cut", 0);
  w.Add(0x20, "FM Src1 Field Freeze", 0x711);
  w.Add(0x20, "FM Src2 Field Freeze", 0x712);
  w.Add(0x21, "FM Src1 Frame Freeze", 0x711);
  w.Add(0x21, "FM Src2 Frame Freeze", 0x712);
  w.Add(0x22, "FM Src1 Freeze Off", 0x711);
  w.Add(0x22, "FM Src2 Freeze Off", 0x712);
  w.Add(0x26, "FM Src1 Clip Record", 0x711);
  w.Add(0x27, "FM Src1 Clip Stop", 0x711);
  w.Add(0x26, "FM Src2 Clip Record", 0x712);
  w.Add(0x27, "FM Src2 Clip Stop", 0x712);
  for (int32_t n = 1; n <= 8; ++n) {
    std::snprintf(name, sizeof name, "FM%d Clip Cueup", n);
    // The target carries the clip number, so FM3 is 0x723; its cueup, play and stop rows differ
    // only in the action code.
    w.Add(0x23, name, 0x720 + n);
    std::snprintf(name, sizeof name, "FM%d Clip Play", n);
    w.Add(0x24, name, 0x720 + n);
    std::snprintf(name, sizeof name, "FM%d Clip Stop ", n);
    w.Add(0x25, name, 0x720 + n);
  }
  // The question mark in a name is the place of a number. A nonzero argument kind makes
  // DcuGpi_SendInput insist on a register number.
  w.Add(0x1A, "Master SS ? Rcl", 0, GPI_ARG_REGISTER);
  w.Add(0x10, "SS ? Rcl", 0, kArgSnapshot);
  for (int32_t b = 0; b <= GPI_BANKS; ++b)
    for (int32_t k = 1; k <= 8; ++k) {
      std::snprintf(name, sizeof name, "%s %s%d SS ? Rcl", BankName(b), b == GPI_BANKS ? "DSK" : "K", k);
      w.Add(0x11, name, Gpi_BankBase(b) + 0x10 + k, GPI_ARG_KEY_SNAPSHOT);
      Mark4(w, b, k);
    }
  w.Add(0x1B, "Master Effect ? Rcl", 0, GPI_ARG_REGISTER);
  w.Add(0xC, "Effect ? Rcl", 0, kArgEffect);
  w.Add(0xD, "Effect ? Rcl & Run", 0, kArgEffect);
  w.Add(9, "KF Run", 0);
  w.Add(0xA, "KF Stop", 0);
  w.Add(0xB, "KF Rewind", 0);
  w.Add(0x14, "Shotbox ? Rcl", 0, GPI_ARG_REGISTER);
  w.Add(0x1C, "Macro Take", 0);
  w.Add(0x17, "Macro ? Rcl", 0, GPI_ARG_MACRO);
  // Taken before the Add, while the write position is still the index of the row about to be
  // written.
  g_aux_row = w.at;
  w.Add(GPI_ACT_AUX_OVERRIDE, "Aux ? O'ride Src ?", GPI_TARGET_AUX)->aux = 1;
  w.Add(0, "No Action", 0);
  w.Add(-1, "", 0)->shown = 0;
  // Done at the end because Add marks each row as shown.
  for (int32_t i = 0; i < DCU_SCU_ENTRIES; ++i)
    if (g_hidden4[i]) DcuScuCatalogue[i].shown = 0;
}

// The level rows switched off on the compact switchers (and the 512 type).
bool g_model_row[DCU_LEVEL_ENTRIES];

void BuildLevel() {
  Writer w{DcuLevelList, DCU_LEVEL_ENTRIES};
  char name[GPI_NAME_SIZE];
  // Marks the row added last as one that Level hides on compact models, so each call belongs right
  // after its Add.
  auto model = [&w]() { g_model_row[w.at - 1] = true; };
  w.Add(0x1002, "Simul", 0);
  model();
  for (int32_t n = 1; n <= 10; ++n) {
    std::snprintf(name, sizeof name, "Custom %d", n);
    // The codes count from 0x100, so Custom 1 is 0x100 and Custom 10 is 0x109.
    w.Add(0x100 + n - 1, name, 0);
    model();
  }
  // The format rows share one action code and differ by target only, so both values are needed to
  // find a row.
  w.Add(GPI_ACT_FORMAT, "System Format", 0xF001);
  w.Add(GPI_ACT_FORMAT, "SWR Format", 0xF000);
  model();
  w.Add(GPI_ACT_FORMAT, "DME Ch1-Ch4 Format", 0x100F);
  model();
  w.Add(GPI_ACT_FORMAT, "DME Ch5-Ch8 Format", 0x10F0);
  model();
  w.Add(GPI_ACT_ASPECT, "System Aspect", 0xF001);
  w.Add(GPI_ACT_ASPECT, "SWR Aspect", 0xF000);
  model();
  for (int32_t b = 0; b < GPI_BANKS; ++b) {
    std::snprintf(name, sizeof name, "%s Aspect", kBankNames[b]);
    w.Add(GPI_ACT_ASPECT, name, Gpi_BankBase(b));
    // In this build the rows for M/E3 and M/E4 also depend on the model, while those of the other
    // banks stay shown.
    if (build::FourMe && (b == 2 || b == 3)) model();
  }
  w.Add(GPI_ACT_ASPECT, "P/P Aspect", 0x100);
  w.Add(GPI_ACT_ASPECT, "DME Ch1-Ch4 Aspect", 0x100F);
  model();
  w.Add(GPI_ACT_ASPECT, "DME Ch5-Ch8 Aspect", 0x10F0);
  model();
  for (int32_t ch = 1; ch <= 8; ++ch) {
    std::snprintf(name, sizeof name, "DME Ch%d Aspect", ch);
    // Each channel is one bit above 0x1000: channel 5 is 0x1010. The group rows are the same bits
    // combined, 0x100F for channels 1 to 4 and 0x10F0 for 5 to 8.
    w.Add(GPI_ACT_ASPECT, name, 0x1000 + (1u << (ch - 1)));
    if (build::FourMe && (ch == 3 || ch == 4)) model();
  }
  w.Add(GPI_ACT_LEVEL_ENABLE, "Level Enable", 0xF001);
  // Starts hidden; Level shows it under its emergency condition.
  w.Add(GPI_ACT_PANEL_STATUS, "Panel Status", 0)->shown = 0;
  w.Add(0, "No Action", 0);
  w.Add(-1, "", 0)->shown = 0;
}

// The static object below fills both catalogues once during program start, before a page can ask
// for a list.
struct Builder {
  Builder() {
    BuildScu();
    BuildLevel();
  }
} g_builder;

const char* NameOf(const Named* table, size_t n, uint32_t code) {
  for (size_t i = 0; i < n; ++i)
    if (table[i].code == code) return table[i].name;
  return nullptr;
}
// A null or unknown name gives -1.
int32_t CodeOf(const Named* table, size_t n, const char* name) {
  for (size_t i = 0; i < n; ++i)
    if (name && std::strcmp(table[i].name, name) == 0) return static_cast<int32_t>(table[i].code);
  return -1;
}

// The test of the fifth character rejects longer names such as "SCU12". The characters after the
// prefix are read only once the prefix has matched.
bool IsScu(const char* t) { return t && std::strncmp(t, "SCU", 3) == 0 && t[3] >= '1' && t[3] <= '3' && !t[4]; }
bool IsSwr(const char* t) { return t && (std::strcmp(t, "SWR1") == 0 || std::strcmp(t, "SWR2") == 0); }
bool IsDme(const char* t) { return t && std::strncmp(t, "DME", 3) == 0 && t[3] >= '1' && t[3] <= '4' && !t[4]; }

// Sets the shown flags for this request before handing out the shared table. The Sub rows need a
// build other than FourMe and an available MP2; the Aux override row appears for edge triggers
// only.
GpiActionEntry* Scu(bool edges) {
  const bool sub = !build::FourMe && IsMp2Available();
  for (int32_t i = 0; i < DCU_SCU_ENTRIES; ++i)
    if (g_sub[i]) DcuScuCatalogue[i].shown = sub && !g_hidden4[i] ? 1 : 0;
  if (g_aux_row >= 0) DcuScuCatalogue[g_aux_row].shown = edges ? 1 : 0;
  return DcuScuCatalogue;
}

GpiActionEntry* Level() {
  const bool compact = SetupTargetModelType == 512 || SetupTargetModelType == kCompactModel;
  for (int32_t i = 0; i < DCU_LEVEL_ENTRIES; ++i) {
    // Set both ways on each call, so the rows follow a change of the target model.
    if (g_model_row[i]) DcuLevelList[i].shown = compact ? 0 : 1;
    if (GL_EmergencyMode == 1 && CurrentPageId == DCU_GPI_INPUT_ASSIGN_PAGE &&
        std::strncmp(DcuLevelList[i].name, "Panel Status", 12) == 0)
      DcuLevelList[i].shown = 1;
  }
  return DcuLevelList;
}

// A code of four hex digits, 0 for any other text.
constexpr uint32_t kLastHexCode = 0xFFFF;
uint32_t HexText(const char* text) {
  uint32_t v = 0;
  // Text that cannot be read and a real zero both give 0. DcuGpi_FormatActionText compares the
  // text itself where it has to tell them apart.
  return Num_ReadHex(nullptr, text, 0, kLastHexCode, &v) ? v : 0;
}

}  // namespace

int32_t DcuGpi_TargetCode(const char* name) { return CodeOf(kTargets, sizeof kTargets / sizeof *kTargets, name); }
const char* DcuGpi_TargetName(uint32_t code) { return NameOf(kTargets, sizeof kTargets / sizeof *kTargets, code); }
int32_t DcuGpi_TriggerCode(const char* text) { return CodeOf(kTriggers, sizeof kTriggers / sizeof *kTriggers, text); }
const char* DcuGpi_TriggerName(uint32_t code) { return NameOf(kTriggers, sizeof kTriggers / sizeof *kTriggers, code); }

// Chooses the catalogue for a trigger and target and refreshes its shown flags as a side effect.
// SCU2 with _LEVEL gives the level list, SCU2 with _ANY the SCU catalogue without the Aux row, and
// SWR1 the empty list.
GpiActionEntry* DcuGpi_ActionListFor(const char* trigger, const char* target, const DcuGpiInputRow* record) {
  const bool level = trigger && std::strcmp(trigger, "_LEVEL") == 0;
  if (IsSwr(target) || IsDme(target)) return DcuEmptyList;
  if (IsScu(target)) {
    if (level) return Level();
    const bool edges = trigger && (std::strcmp(trigger, "_RISING") == 0 || std::strcmp(trigger, "_FALLING") == 0);
    return Scu(edges);
  }
  // An input without a usable target still offers "No Action", provided its record is already set
  // to that. Both the text and the entry's address must agree; otherwise the result is null.
  if (record && std::strcmp(record->action_text, "No Action") == 0 && record->entry == &DcuNoActionList[0])
    return DcuNoActionList;
  return nullptr;
}

int32_t DcuGpi_ShownCount(const GpiActionEntry* list) {
  int32_t n = 0;
  for (const GpiActionEntry* e = list; e && e->action != -1; ++e) n += e->shown ? 1 : 0;
  return n;
}

// Clears the picker first, so an unknown target leaves no rows of the previous list behind. The
// result is the number of rows filled.
int32_t DcuGpi_FillPicker(const char* trigger, const char* target, const DcuGpiInputRow* record) {
  GpiPicker_Clear(DcuGpiPicker, DCU_PICKER_ROWS);
  GpiActionEntry* list = DcuGpi_ActionListFor(trigger, target, record);
  return list ? GpiPicker_Collect(list, DcuGpiPicker, DCU_PICKER_ROWS) : 0;
}

int32_t DcuGpi_PickerRowOf(const GpiActionEntry* entry) {
  if (!entry) return -1;
  // Looks up by action code and target, not by pointer. The entry in DcuNoActionList therefore
  // finds the "No Action" row of whichever catalogue the picker holds.
  return GpiPicker_IndexOf(entry->action, entry->target, DcuGpiPicker, DCU_PICKER_ROWS);
}

// Gives the code used for a high or low choice the user left open, or -1 for a target that has no
// such default.
int32_t DcuGpi_DefaultFormat(uint32_t target) {
  auto code = [](const GpiFormatPair& p) { return PnlGpi_FormatCode(p.format, p.rate); };
  switch (target) {
    case 0xF000: return code(DcuGpiFormats[0]);
    case 0x100F: return code(DcuGpiFormats[1]);
    case 0x10F0: return code(DcuGpiFormats[2]);
    case GPI_TARGET_SYSTEM:
      // The system target takes the first of the three formats that has been received, and a fixed
      // code when none has.
      for (const GpiFormatPair& p : DcuGpiFormats)
        if (std::strcmp(p.rate, " ") != 0) return code(p);
      return 0x1088;
    default: return -1;
  }
}

// ---- Sources ----

namespace {
// Each range excludes its lower bound and includes its upper one, so that the number minus the
// lower bound counts from 1.
int32_t g_prem_lo = 144, g_prem_hi = 164, g_fc_lo = 164, g_fc_hi = 180;
}

void DcuGpi_SetSourceBounds() {
  if (SetupTargetModelType == kCompactModel) {
    // The compact model has no PREM sources; -1 turns that label off in DcuGpi_OnSourceList.
    g_prem_lo = g_prem_hi = -1;
    g_fc_lo = build::FourMe ? 48 : 80;
    g_fc_hi = build::FourMe ? 56 : 88;
  } else {
    g_prem_lo = 144;
    g_prem_hi = 164;
    g_fc_lo = 164;
    g_fc_hi = 180;
  }
}

void DcuGpi_ResetSources() {
  for (int32_t i = 0; i <= 80; ++i) {
    // Row 0 stands for no source, so it gets a blank instead of a number.
    if (i == 0) SafeStrCopy(DcuGpiSources[i].number, " ", sizeof DcuGpiSources[i].number);
    else std::snprintf(DcuGpiSources[i].number, sizeof DcuGpiSources[i].number, "%d", i);
    SafeStrCopy(DcuGpiSources[i].name, " ", sizeof DcuGpiSources[i].name);
  }
}

bool DcuGpi_OnSourceList(const char* path, const char* value) {
  if (std::strcmp(path, "Engineering Setup@Panel@Xpt Assign@Source@List") != 0) return false;
  char buffer[NET_LINE_SIZE];
  char* f[4];
  int32_t source = 0;
  // A line needs exactly four fields with a source number from 1 to 180 in the first; anything
  // else is left unhandled and changes no row.
  if (!listener::SplitExactly(value, buffer, f, 4) || !Num_Read("DCU GPI source", f[0], 1, 180, &source)) return false;
  const int32_t n = Xpt_ToCompact(source);
  // Row 0 is reserved for no source, so a source that maps there or past the table is dropped.
  if (n < 1 || n >= DCU_SOURCE_ROWS) return false;
  DcuGpiSourceRow& row = DcuGpiSources[n];
  SafeStrCopy(row.name, f[2], sizeof row.name);
  // With the bounds 144, 164 and 180, row 150 reads "150 (PREM6)", row 164 "164 (PREM20)" and row
  // 165 "165 (FC1)".
  if (g_prem_lo >= 0 && n > g_prem_lo && n <= g_prem_hi)
    std::snprintf(row.number, sizeof row.number, "%d (PREM%d)", n, n - g_prem_lo);
  else if (g_fc_lo >= 0 && n > g_fc_lo && n <= g_fc_hi)
    std::snprintf(row.number, sizeof row.number, "%d (FC%d)", n, n - g_fc_lo);
  else
    std::snprintf(row.number, sizeof row.number, "%d", n);
  return true;
}

// The DCU pages read the units of panel 1.
bool DcuGpi_OnFormatList(const char* path, const char* value) {
  return GpiFormat_OfferList(path, value, 1, DcuGpiFormats);
}

// ---- Records ----

void DcuGpi_FormatActionText(DcuGpiInputRow& r) {
  if (!r.entry) {
    SafeStrCopy(r.action_text, " ", sizeof r.action_text);
    return;
  }
  const uint32_t reg = HexText(r.arg_reg), aux = HexText(r.arg_aux), src = HexText(r.arg_src);
  // A register text that is not "0x0000" yet reads as 0 is malformed; the action text then keeps
  // its previous value.
  if (std::strcmp(r.arg_reg, "0x0000") != 0 && reg == 0) return;
  char text[GPI_TEXT_SIZE];
  if (r.entry->aux == 1) {
    // If the numbers cannot be filled in, the bare name with its question marks is shown instead.
    if (!Gpi_FillNumbers(text, sizeof text, r.entry->name, aux, &src)) SafeStrCopy(text, r.entry->name, sizeof text);
  } else if (r.entry->argkind != 0) {
    if (!Gpi_FillNumbers(text, sizeof text, r.entry->name, reg, nullptr)) SafeStrCopy(text, r.entry->name, sizeof text);
  } else {
    SafeStrCopy(text, r.entry->name, sizeof text);
  }
  SafeStrCopy(r.action_text, text, sizeof r.action_text);
}

// Checks the record, then sends it as one put command with five codes. The return is 0 after
// sending and -1 when nothing was sent. The record itself is not changed; its new state arrives
// through DcuGpi_OnInputValue.
int32_t DcuGpi_SendInput(const DcuGpiInputRow& r) {
  const int32_t target = DcuGpi_TargetCode(r.target);
  const int32_t trigger = DcuGpi_TriggerCode(r.trigger);
  const GpiActionEntry* e = r.entry;
  const uint32_t reg = HexText(r.arg_reg), aux = HexText(r.arg_aux), src = HexText(r.arg_src);
  const char* missing[5];
  int32_t count = 0;
  // All gaps are collected before the message is built, so the user sees them together. A missing
  // action is reported under "Target" too.
  if (target < 0 || !e) missing[count++] = "Target";
  if (trigger < 0) missing[count++] = "Trigger Type";
  if (e && e->argkind != 0 && reg == 0) missing[count++] = "Reg No";
  if (e && e->aux == 1 && aux == 0) missing[count++] = "Aux Bus No";
  if (e && e->aux == 1 && src == 0) missing[count++] = "Src No";
  char message[GPI_MESSAGE_SIZE];
  // From here on the code relies on this return for any missing item, since e is used without
  // another null test.
  if (GpiCheck_Message(message, sizeof message, "Please set ", missing, count)) {
    GpiCheck_Show("GPI Input", message);
    return -1;
  }
  char prefix[128];
  std::snprintf(prefix, sizeof prefix, "put %s@%s", DCU_GPI_INPUT_ASSIGN, r.number);
  if (trigger != GPI_TRIGGER_LEVEL) {
    const bool edge = trigger == GPI_TRIGGER_RISING || trigger == GPI_TRIGGER_FALLING;
    // The bus is carried in the last code, counted from the override's own target: bus 1 sends
    // that target and bus 3 sends it plus 2. The source takes the place of the register number.
    if (edge && e->aux == 1)
      Net_SendCommandF("%s#0x%02X,0x%02X,0x%04X,0x%04X,0x%04X", prefix, trigger, target, e->action, src,
                       e->target + aux - 1);
    else
      Net_SendCommandF("%s#0x%02X,0x%02X,0x%04X,0x%04X,0x%04X", prefix, trigger, target, e->action, reg, e->target);
    return 0;
  }
  // A level input sends a high and a low code where the other triggers send an action and a
  // number; the action kind is recovered from the pair when the value returns.
  uint32_t high = 0, low = 0;
  switch (e->action) {
    case GPI_ACT_FORMAT: {
      const int32_t fallback = DcuGpi_DefaultFormat(e->target);
      // The default is needed only when a side was left open. With both sides chosen, a target
      // without a default is still sent.
      if ((!r.high || !r.low) && fallback < 0) return -1;
      high = r.high ? static_cast<uint32_t>(r.high->code) : static_cast<uint32_t>(fallback);
      low = r.low ? static_cast<uint32_t>(r.low->code) : static_cast<uint32_t>(fallback);
      break;
    }
    case GPI_ACT_ASPECT:
      high = r.high ? static_cast<uint32_t>(r.high->code) : 0x1004;
      low = r.low ? static_cast<uint32_t>(r.low->code) : 0x1003;
      break;
    case GPI_ACT_LEVEL_ENABLE:
      high = r.high ? static_cast<uint32_t>(r.high->code) : 0x1006;
      low = r.low ? static_cast<uint32_t>(r.low->code) : 0x1005;
      break;
    case 0x1002: high = 0x1002; low = 0x1001; break;
    case GPI_ACT_PANEL_STATUS: high = 0x1100; low = 0x1101; break;
    // The remaining level rows send their own code as high and 0 as low: Custom 3 sends 0x0102 and
    // 0x0000.
    default: high = static_cast<uint32_t>(e->action); low = 0; break;
  }
  Net_SendCommandF("%s#0x%02X,0x%02X,0x%04X,0x%04X,0x%04X", prefix, trigger, target, high, low, e->target);
  return 0;
}

namespace {
// The first entry (shown or not) with the action and target; the Aux override by its own target.
// The SCU table carries the Aux override row for the edge catalogues alone, where it is shown; the
// other catalogues have no such row, so a hidden one is not theirs.
GpiActionEntry* EntryOf(GpiActionEntry* list, uint32_t action, uint32_t target) {
  for (GpiActionEntry* e = list; e && e->action != -1; ++e) {
    if (e->aux == 1 && !e->shown) continue;
    // No action matches whatever the target, so a target left in the value does not prevent the
    // match.
    if (action == 0 && e->action == 0) return e;
    // The incoming target includes the bus number and would not equal the row's, so the row is
    // recognised by its own fixed target.
    if (action == GPI_ACT_AUX_OVERRIDE && e->action == GPI_ACT_AUX_OVERRIDE && e->target == GPI_TARGET_AUX) return e;
    if (static_cast<uint32_t>(e->action) == action && e->target == target) return e;
  }
  return nullptr;
}
// The shown H/L choice of a code and its kind (0x10FF, 0x100F, 0x1FFF), null when none.
GpiHlChoice* ChoiceOf(uint32_t code, int32_t* kind) {
  if (GpiHlChoice* c = GpiHlChoice_FindShown(static_cast<int32_t>(code), DcuGpiFormatChoices)) {
    *kind = GPI_ACT_FORMAT;
    return c;
  }
  if (GpiHlChoice* c = GpiHlChoice_FindShown(static_cast<int32_t>(code), PnlGpiAspectChoices)) {
    *kind = GPI_ACT_ASPECT;
    return c;
  }
  if (GpiHlChoice* c = GpiHlChoice_FindShown(static_cast<int32_t>(code), PnlGpiLevelEnableChoices)) {
    *kind = GPI_ACT_LEVEL_ENABLE;
    return c;
  }
  *kind = 0;
  return nullptr;
}
}  // namespace

// Reads one input's five codes into its record and returns the record's index, or -1 if the path
// or value is not for it. The trigger and target are stored first, because they decide which
// catalogue the other codes are looked up in.
int32_t DcuGpi_OnInputValue(const char* path, const char* value) {
  if (!std::strstr(path, DCU_GPI_INPUT_ASSIGN)) return -1;
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[5];
  int32_t n = 0;
  // The path must have exactly four parts, the last being the input number; shorter or longer
  // paths are not input records.
  if (Split_Path(copy, parts, 5) != 4) return -1;
  char buffer[NET_LINE_SIZE];
  char* f[5];
  if (!listener::SplitExactly(value, buffer, f, 5) || !Num_Read("DCU GPI input", parts[3], 1, DCU_GPIS, &n)) return -1;
  DcuGpiInputRow& r = DcuGpiInputs[n - 1];
  uint32_t v[5] = {};
  for (int32_t i = 0; i < 5; ++i) v[i] = HexText(f[i]);
  // An unknown trigger code leaves the previous trigger in place, whereas an unknown target
  // becomes a blank.
  if (const char* t = DcuGpi_TriggerName(v[0])) SafeStrCopy(r.trigger, t, sizeof r.trigger);
  const char* target = DcuGpi_TargetName(v[1]);
  SafeStrCopy(r.target, v[1] != 0 && target ? target : " ", sizeof r.target);
  GpiActionEntry* list = DcuGpi_ActionListFor(r.trigger, r.target, &r);
  // Reads the codes as action, number and target. The three number texts are all written, so none
  // is left over from the record's previous action.
  auto plain = [&]() {
    r.entry = EntryOf(list, v[2], v[4]);
    if (v[2] == GPI_ACT_AUX_OVERRIDE) {
      SafeStrCopy(r.arg_src, f[3], sizeof r.arg_src);
      // The bus is the code less 0x600; the code has four digits (HexText), so has the bus.
      const uint32_t aux = v[4] >= 0x600 && v[4] <= kLastHexCode ? v[4] - 0x600 : 0;
      std::snprintf(r.arg_aux, sizeof r.arg_aux, "0x%04x", aux);
      SafeStrCopy(r.arg_reg, "0x0000", sizeof r.arg_reg);
    } else {
      SafeStrCopy(r.arg_reg, f[3], sizeof r.arg_reg);
      SafeStrCopy(r.arg_src, "0x0000", sizeof r.arg_src);
      SafeStrCopy(r.arg_aux, "0x0000", sizeof r.arg_aux);
    }
  };
  if (std::strcmp(r.trigger, "_LEVEL") != 0) {
    plain();
    DcuGpi_FormatActionText(r);
  } else {
    int32_t high_kind = 0, low_kind = 0;
    GpiHlChoice* high = ChoiceOf(v[2], &high_kind);
    GpiHlChoice* low = ChoiceOf(v[3], &low_kind);
    // Both codes must be shown choices of the same kind to be read as a high and low pair; that
    // kind is also the action code of the row sought.
    if (high_kind != 0 && high_kind == low_kind) {
      r.high = high;
      r.low = low;
      r.entry = nullptr;
      // Several rows share the kind, such as the aspect rows, so the target picks the one; hidden
      // rows are skipped.
      for (GpiActionEntry* e = list; e && e->action != -1; ++e)
        if (e->shown && e->action == high_kind && e->target == v[4]) {
          r.entry = e;
          break;
        }
    } else {
      // Not a pair, so the third code is an action of its own. 0x0102, for example, finds "Custom
      // 3", and any earlier high and low choices are dropped.
      plain();
      SafeStrCopy(r.arg_reg, f[3], sizeof r.arg_reg);
      r.high = r.low = nullptr;
    }
    SafeStrCopy(r.action_text, r.entry ? r.entry->name : " ", sizeof r.action_text);
  }
  // Kept apart from the entry pointer so the page can compare its working choice with the action
  // last received.
  r.action = r.entry ? static_cast<uint32_t>(r.entry->action) : 0;
  // With neither target nor action the record is given the special entry and text.
  // DcuGpi_ActionListFor needs both to offer "No Action" for a blank target.
  if (std::strcmp(f[1], "0x00") == 0 && std::strcmp(f[2], "0x0000") == 0) {
    SafeStrCopy(r.action_text, "No Action", sizeof r.action_text);
    r.entry = &DcuNoActionList[0];
  }
  return n - 1;
}

// Read through the port table as on Input Config: a record that lost this port names another port
// that still feeds it, never the port that let it go.
int32_t DcuGpi_OnPortValue(const char* path, const char* value) {
  int32_t dcu = 0, port = 0, old_gpi = 0, new_gpi = 0;
  if (DcuInput_OnPortValue(path, value, &dcu, &port, &old_gpi, &new_gpi) < 0) return -1;
  // Input numbers count from 1, with 0 meaning none, and are returned as row indexes. If the port
  // moved between two inputs, the one that gained it is returned.
  if (new_gpi) return new_gpi - 1;
  return old_gpi ? old_gpi - 1 : -1;
}
