// The Prefs/Utility action model: the utility-command tables and their show rule, the output
// source and assignment caches, the register choice rows and the labels of assignments.
#include "pages/setup_panel/prefs.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "pages/setup_switcher/sw_output.h"

// Builds the command and label tables at program start and later keeps their shown flags and
// output texts up to date. PnlPrefs_InitUtilityCommands locates the output rows and applies the
// show rule for the current page and model. The two parse methods fill the source and assignment
// caches; a source and the output that uses it may arrive in either order, and the later one
// writes the output's text through SetOutputText. That text goes to both tables at the same index,
// which works only while their first 57 rows match.
UtilityCommandRow UtilityCommandTable[PREFS_COMMANDS];
UtilityCommandName UtilityCommandNameTable[PREFS_NAMES + 1];
OutputSourceList OutputSourceCache[2];
OutputAssignEntry OutputAssignCache[PREFS_OUTPUTS];
RegisterChoiceRow PrefsMacroChoices[PREFS_MACROS];
RegisterChoiceRow PrefsShotboxChoices[PREFS_SHOTBOXES];
// Row -1 means the output rows have not been located yet; SetOutputText and
// PnlPrefs_ResetOutputRows then run PnlPrefs_InitUtilityCommands first.
PrefsFamilyState PrefsFamily = {PREFS_GPI_OFF, 0, 8, 0, -1, -1};

namespace {

struct Named {
  uint32_t code;
  // Null only in the row of code 256, which BuildTables replaces by the 48 output rows; BaseText
  // must therefore not be asked for that code.
  const char* text;
};

// The base choice rows in list order; the output rows (codes 256-303) stand where code 256 is.
constexpr Named kBaseCommands[] = {
    {1, build::FourMe ? "SWR RemoteS1 Enbl" : "SWR Remote1 Enbl"},
    {2, build::FourMe ? "SWR RemoteS2 Enbl" : "SWR Remote2 Enbl"},
    {3, "SWR Remote3 Enbl"},
    {4, "SWR Remote4 Enbl"},
    {5, "DME1 Editor Port Enbl"},
    {6, "DME2 Editor Port Enbl"},
    {10, "DME3 Editor Port Enbl"},
    {11, "DME4 Editor Port Enbl"},
    {7, "2nd System Enbl"},
    {PREFS_FIRST_OUTPUT_CODE, nullptr},
    {512, "FM Src1 Frame Freeze"},
    {513, "FM Src1 Field Freeze"},
    {514, "FM Src1 Freeze Off"},
    {515, "FM Src2 Frame Freeze"},
    {516, "FM Src2 Field Freeze"},
    {517, "FM Src2 Freeze Off"},
    {768, "SWR GPI Enbl"},
    {769, "DME1 GPI Enbl"},
    {770, "DME2 GPI Enbl"},
    {772, "DME3 GPI Enbl"},
    {773, "DME4 GPI Enbl"},
    {771, "Panel GPI Enbl"},
    {1024, "SWR GPI ? Test Fire"},
    {1032, "Panel GPI ? Test Fire"},
    {1040, "DCU GPI ? Test Fire"},
    {1536, "Macro Attachment Enbl"},
    {1537, "Macro Only Set"},
    {1538, "Macro AT with Rate"},
    {1539, "Macro AT with A/B Bus"},
    {1540, "Macro TL with Region"},
    {1541, "Pre Macro"},
    {1542, "Post Macro"},
    {1543, "Macro Take"},
    {1544, "Macro Auto Ins"},
    {1545, "Macro Cancel"},
    {1792, "DME Override"},
    {1793, "DME Graphic"},
    {1794, "DME Mon Key"},
    {8, "System Manager Enbl"},
    {9, "Plug-In Editor Enbl"},
    {2307, "Inhibit Set"},
    {2308, "Inhibit All Clear"},
    {2816, "K-SS Store"},
    {3072, "1st DSK Fader Inhibit"},
    {3073, "2nd DSK Fader Inhibit"},
    {3074, "3rd DSK Fader Inhibit"},
    {3075, "4th DSK Fader Inhibit"},
    {3584, "SWR1 LAN Status"},
    {3585, "SWR2 LAN Status"},
};

// The label rows after the first 57 (codes 1 to 303), in table order; a run of GPI test fires or
// P-Bus triggers stands as its first code, its count and its format.
struct NamedRun {
  uint32_t code;
  int32_t count;
  const char* format;  // "%d" numbered from first
  // The number printed for the run's first code. Code 1024 with first 1 gives "SWR GPI1 Test Fire"
  // and code 1031 "SWR GPI8 Test Fire", while the P-Bus triggers count from 0 at code 1280 to 15
  // at code 1295.
  int32_t first;
};
// These runs make 98 rows. With the 57 before them and the 24 of kLaterChoiceCodes they give the
// 179 of PREFS_BASE_NAMES, so a row added here must be counted there, or BuildTables writes beyond
// the table.
constexpr NamedRun kLaterNames[] = {
    {512, 1, "FM Src1 Frame Freeze", 0}, {513, 1, "FM Src1 Field Freeze", 0}, {514, 1, "FM Src1 Freeze Off", 0},
    {515, 1, "FM Src2 Frame Freeze", 0}, {516, 1, "FM Src2 Field Freeze", 0}, {517, 1, "FM Src2 Freeze Off", 0},
    {518, 1, "FM Store", 0},             {768, 1, "SWR GPI Enbl", 0},         {769, 1, "DME1 GPI Enbl", 0},
    {770, 1, "DME2 GPI Enbl", 0},        {772, 1, "DME3 GPI Enbl", 0},        {773, 1, "DME4 GPI Enbl", 0},
    {771, 1, "Panel GPI Enbl", 0},       {1024, 8, "SWR GPI%d Test Fire", 1}, {1032, 8, "Panel GPI%d Test Fire", 1},
    {1040, 50, "DCU GPI%d Test Fire", 1}, {1090, 1, "P-Bus TL Test Fire", 0}, {1091, 1, "GPI TL Test Fire", 0},
    {1092, 1, "DDR/VTR TL Test Fire", 0}, {1280, 16, "P-Bus Trigger %d", 0},
};
// Codes whose label is that of the choice row of the same code, after the runs above.
constexpr uint32_t kLaterChoiceCodes[] = {1536, 1537, 1538, 1539, 1540, 1541, 1542, 1543, 1544, 1545, 1792, 1793,
                                          1794, 8,    9,    2307, 2308, 2816, 3072, 3073, 3074, 3075, 3584, 3585};

// A preview code is this base plus 16 for each M/E plus the key less one, with DSK as bank 0: DSK1
// is 0xD00, ME1 KEY1 is 0xD10 and ME5 KEY8 is 0xD57.
constexpr uint32_t kKeyPreviewBase = 0xD00;
constexpr int32_t kPreviewBanks = build::FourMe ? 4 : 5;

const char* BaseText(uint32_t code) {
  for (const Named& n : kBaseCommands)
    if (n.code == code) return n.text;
  return "";
}

void SetText(char* dst, const char* text) { SafeStrCopy(dst, text, PREFS_TEXT_SIZE); }

// Fills the choice rows first, because the label table copies codes and texts from them. The
// result is true when both row counts came out equal to the table sizes.
bool BuildTables() {
  int32_t r = 0;
  for (const Named& n : kBaseCommands) {
    if (n.code != PREFS_FIRST_OUTPUT_CODE) {
      UtilityCommandTable[r].code = n.code;
      SetText(UtilityCommandTable[r++].text, n.text);
      continue;
    }
    for (int32_t o = 0; o < PREFS_OUTPUTS; ++o) {
      UtilityCommandTable[r].code = PREFS_FIRST_OUTPUT_CODE + static_cast<uint32_t>(o);
      UtilityCommandTable[r++].text[0] = '\0';  // "%s ST" once the source is known
    }
  }
  for (int32_t me = 1; me <= kPreviewBanks; ++me)
    for (int32_t key = 1; key <= 8; ++key) {
      UtilityCommandTable[r].code = kKeyPreviewBase + 16 * static_cast<uint32_t>(me) + static_cast<uint32_t>(key) - 1;
      std::snprintf(UtilityCommandTable[r++].text, PREFS_TEXT_SIZE, "ME%d KEY%d PVW", me, key);
    }
  for (int32_t key = 1; key <= 8; ++key) {
    UtilityCommandTable[r].code = kKeyPreviewBase + static_cast<uint32_t>(key) - 1;
    std::snprintf(UtilityCommandTable[r++].text, PREFS_TEXT_SIZE, "DSK%d PVW", key);
  }
  // Rows start as shown until PnlPrefs_InitUtilityCommands applies the rule.
  for (UtilityCommandRow& row : UtilityCommandTable) row.shown = 1;

  // Labels: the first 57 choice rows, the later runs, the later choice codes, the previews.
  int32_t n = 0;
  // Nine rows stand before code 256, so this copies rows 0 to 56 index for index. SetOutputText
  // depends on it: it uses one row number for both tables.
  for (; n < 9 + PREFS_OUTPUTS; ++n) {
    UtilityCommandNameTable[n].code = UtilityCommandTable[n].code;
    SetText(UtilityCommandNameTable[n].text, UtilityCommandTable[n].text);
  }
  // The texts of codes 3 and 4 stay "SWR Remote3 Enbl", "SWR Remote4 Enbl"; and swmenu4's codes 1
  // and 2 keep the choice rows' texts.
  for (const NamedRun& run : kLaterNames)
    for (int32_t i = 0; i < run.count; ++i) {
      UtilityCommandNameTable[n].code = run.code + static_cast<uint32_t>(i);
      std::snprintf(UtilityCommandNameTable[n++].text, PREFS_TEXT_SIZE, run.format, run.first + i);
    }
  for (uint32_t code : kLaterChoiceCodes) {
    UtilityCommandNameTable[n].code = code;
    SetText(UtilityCommandNameTable[n++].text, BaseText(code));
  }
  // The previews stand last here as in the choice table, so a page can leave them out simply by
  // using the smaller row count.
  for (int32_t i = PREFS_BASE_COMMANDS; i < PREFS_COMMANDS; ++i) {
    UtilityCommandNameTable[n].code = UtilityCommandTable[i].code;
    SetText(UtilityCommandNameTable[n++].text, UtilityCommandTable[i].text);
  }
  // The row of code 0 ends the search in PnlPrefs_NameRowOf, hence the extra element of the table.
  UtilityCommandNameTable[n] = UtilityCommandName{};
  for (int32_t m = 0; m < PREFS_MACROS; ++m) std::snprintf(PrefsMacroChoices[m].number, 4, "%d", m + 1);
  for (int32_t s = 0; s < PREFS_SHOTBOXES; ++s) std::snprintf(PrefsShotboxChoices[s].number, 4, "%d", s + 1);
  return n == PREFS_NAMES && r == PREFS_COMMANDS;
}
// The initializer runs BuildTables during static initialization. Static initializers in other
// source files cannot count on filled tables, as the order between files is not fixed.
const bool g_tables_built = BuildTables();

// swmenu4 takes out of the list the outputs whose source belongs to M/E-3 or M/E-4 or is one of
// the outputs 25-48.
bool g_output_taken_out[PREFS_OUTPUTS];

// Covers six banks of 16 codes, 0xD00 to 0xD5F, although only the first eight codes of a bank have
// rows.
bool IsKeyPreview(uint32_t code) { return code >= kKeyPreviewBase && code < kKeyPreviewBase + 16 * 6; }

bool ModelIs(std::initializer_list<int32_t> models) {
  for (int32_t m : models)
    if (SetupTargetModelType == m) return true;
  return false;
}

// The rule the two builds share: codes 8, 1794, 2307, 2308, 3584 and 3585.
int32_t SharedRule(uint32_t code, bool* decided) {
  *decided = true;
  // A result of 1 hides the code. Codes 8, 2307 and 2308 are offered on the Prefs/Utility page
  // only; 1794 needs a model other than 256 and one of the two options; 3584 and 3585 appear only
  // in emergency mode.
  switch (code) {
    case 8:
    case 2307:
    case 2308: return CurrentPageId == PREFS_UTILITY_PAGE ? 0 : 1;
    case 1794: return SetupTargetModelType != 256 && (Swr_HasOption30or34() || Unit_HasOption()) ? 0 : 1;
    case 3584:
    case 3585: return GL_EmergencyMode == 1 ? 0 : 1;
    default: *decided = false; return 0;
  }
}

// The text of output row o: "%s ST" with the label, 24 characters at most.
void SetOutputText(int32_t o, const char* label) {
  if (PrefsFamily.row_256 < 0) PnlPrefs_InitUtilityCommands();
  if (PrefsFamily.row_256 < 0) return;
  // A cached source label has at most 20 characters, so with " ST" it comes to 23 and is not cut.
  char text[PREFS_LABEL_SIZE];
  std::snprintf(text, sizeof text, "%s ST", label);
  SetText(UtilityCommandTable[PrefsFamily.row_256 + o].text, text);
  SetText(UtilityCommandNameTable[PrefsFamily.row_256 + o].text, text);
  // The flag is worked out again with each new text, so an output returns to the list when its
  // source changes. The number is read after the label's first three characters, and the length
  // test makes sure there is something to read: "OUT30" gives 30 and is taken out, "OUT12" is not.
  // The row's shown flag follows only at the next PnlPrefs_InitUtilityCommands.
  if (build::FourMe) {
    int32_t n = 0;
    g_output_taken_out[o] = std::strstr(text, "M/E-3") || std::strstr(text, "M/E-4") ||
                            (std::strlen(label) > 3 && Num_Read(nullptr, label + 3, 25, 48, &n));
  }
}

// swmenu4 renames the previews of P/P and M/E-1 to M/E-4, four codes each.
constexpr int32_t kPreviewBanksRenamed = build::FourMe ? 5 : SW_PREVIEW_BANKS;
constexpr int32_t kPreviewCodes = build::FourMe ? 4 : 6;

// Stores the label under which the source is shown, which may differ from the one received. The
// tests run in order, and a later one may replace what an earlier one stored.
void StoreSourceLabel(OutputSourceEntry& e, const char* label, uint32_t reentry) {
  SafeStrCopy(e.label, label, sizeof e.label);
  int32_t n = -1;
  Num_Read(nullptr, e.code, 0, 65535, &n);
  for (int32_t p = 0; p < kPreviewBanksRenamed; ++p) {
    const SwPreviewRange& r = SwOutputPreviews[p];
    // Only a label still equal to the preview's standard name gets the "1"; a renamed source keeps
    // its own name, even when its code lies in the range and its bank is on MP2.
    if (n >= r.first && n < r.first + kPreviewCodes && IsMp2OnMe(r.bank) == 1 && std::strcmp(label, r.name) == 0)
      std::snprintf(e.label, sizeof e.label, "%s1", r.name);
  }
  if (build::FourMe) {
    if (std::strstr(label, "DME Monitor Video")) SafeStrCopy(e.label, "DME Mon Video", sizeof e.label);
    else if (std::strstr(label, "DME Monitor Key")) SafeStrCopy(e.label, "DME Mon Key", sizeof e.label);
  }
  // Compares the stored label, not the received one. In the swmenu4 build the lines above have
  // already shortened this name to "DME Mon Video", so this rule no longer matches there.
  if (PnlPrefs_3dMode() && reentry == 0 && std::strcmp(e.label, "DME Monitor Video") == 0)
    SafeStrCopy(e.label, "DME Monitor", sizeof e.label);
}

// Compares whole codes, so the caller must pass one already cut to the five characters an entry
// holds; both parse methods do.
int32_t FindSource(uint32_t reentry, const char* code) {
  const OutputSourceList& list = OutputSourceCache[reentry];
  for (int32_t j = 0; j < list.count; ++j)
    if (std::strcmp(list.entry[j].code, code) == 0) return j;
  return -1;
}

}  // namespace

void PnlPrefs_ResetOutputRows() {
  if (PrefsFamily.row_256 < 0) PnlPrefs_InitUtilityCommands();
  if (PrefsFamily.row_256 < 0) return;
  // Clears the texts and flags only. The source and assignment caches stay, and the next matching
  // value writes the text again.
  for (int32_t o = 0; o < PREFS_OUTPUTS; ++o) {
    UtilityCommandTable[PrefsFamily.row_256 + o].text[0] = '\0';
    UtilityCommandNameTable[PrefsFamily.row_256 + o].text[0] = '\0';
    g_output_taken_out[o] = false;
  }
}

// Wider than the test in PnlPrefs_Is3dFixedOutput, which looks at ThreeDMode alone: a single-link
// 1080p panel counts as 3D here but has no fixed outputs.
bool PnlPrefs_3dMode() { return ThreeDMode == 1 || (PnlFormat == 6 && Swr_SingleAt1080p()); }

int32_t PnlPrefs_CommandRowOf(uint32_t code) {
  for (int32_t r = 0; r < PREFS_BASE_COMMANDS; ++r)
    if (UtilityCommandTable[r].code == code) return r;
  return -1;
}

int32_t PnlPrefs_IsCommandHidden(uint32_t code) {
  bool decided = false;
  // The shared codes are settled before the builds part, so a case for one of them further down
  // would have no effect.
  const int32_t shared = SharedRule(code, &decided);
  if (decided) return shared;
  if (build::FourMe) {
    if ((code >= 3 && code <= 7) || (code >= 9 && code <= 11) || code == 769 || code == 772 || code == 773 ||
        (code >= 3072 && code <= 3075) || IsKeyPreview(code))
      return 1;
    if (code >= PREFS_FIRST_OUTPUT_CODE && code < PREFS_FIRST_OUTPUT_CODE + PREFS_OUTPUTS) {
      const int32_t o = static_cast<int32_t>(code - PREFS_FIRST_OUTPUT_CODE);
      // Outputs 33 to 48 (codes 288 to 303) are hidden in this build whatever their source; the
      // lower ones only while taken out.
      return o >= 32 || g_output_taken_out[o] ? 1 : 0;
    }
    return 0;
  }
  // Model 256 hides codes 1 and 2, and PnlPrefs_InitUtilityCommands gives their names to codes 3
  // and 4. The rows for DME3 and DME4 need model 512 or 1024.
  switch (code) {
    case 1:
    case 2: return SetupTargetModelType == 256 ? 1 : 0;
    case 10:
    case 11:
    case 772:
    case 773: return ModelIs({512, 1024}) ? 0 : 1;
    case 7: return ModelIs({256, 512, 1024}) ? 1 : 0;
    default: return 0;
  }
}

// Must run again after a change of page, model, emergency mode or taken-out outputs, because the
// shown flags are stored, not worked out on reading.
int32_t PnlPrefs_InitUtilityCommands() {
  PrefsFamily.row_256 = PnlPrefs_CommandRowOf(PREFS_FIRST_OUTPUT_CODE);
  PrefsFamily.row_303 = PnlPrefs_CommandRowOf(PREFS_FIRST_OUTPUT_CODE + PREFS_OUTPUTS - 1);
  // In the swmenu4 build the rule hides the previews, so their rows are included. In the other
  // build it never hides them, and they keep the 1 from BuildTables.
  const int32_t rows = build::FourMe ? PREFS_COMMANDS : PREFS_BASE_COMMANDS;
  for (int32_t r = 0; r < rows; ++r) UtilityCommandTable[r].shown = PnlPrefs_IsCommandHidden(UtilityCommandTable[r].code) ? 0 : 1;
  const bool model256 = SetupTargetModelType == 256;
  // Only the choice rows are renamed; the label table keeps Remote3 and Remote4. The row numbers
  // are used unchecked, so codes 3 and 4 must stay among the base commands.
  SetText(UtilityCommandTable[PnlPrefs_CommandRowOf(3)].text, model256 ? "SWR Remote1 Enbl" : "SWR Remote3 Enbl");
  SetText(UtilityCommandTable[PnlPrefs_CommandRowOf(4)].text, model256 ? "SWR Remote2 Enbl" : "SWR Remote4 Enbl");
  if (PrefsFamily.row_256 < 0) return -1;
  // Needs the shown flags set above. Outside swmenu4, model 256 hides codes 1, 2, 10, 11 and 7 of
  // the nine rows before the outputs, which gives 4; model 512 hides only code 7, which gives 8.
  int32_t position = 0;
  for (int32_t r = 0; r < PrefsFamily.row_256; ++r) position += static_cast<int32_t>(UtilityCommandTable[r].shown);
  PrefsFamily.first_output_position = position;
  return 0;
}

int32_t PnlPrefs_Is3dFixedOutput(int32_t i) {
  if (i < 0 || i >= PREFS_OUTPUTS || ThreeDMode != 1) return 0;
  // The index is 0-based, so with pairing 21 the fixed outputs are numbers 22, 24, 25 to 44, 46
  // and 48. With any other pairing they are the even-numbered ones.
  if (CcrConfigPairing == 21) return i == 21 || i == 23 || (i >= 24 && i <= 43) || i == 45 || i == 47 ? 1 : 0;
  return i % 2 == 1 ? 1 : 0;
}

int32_t PnlPrefs_NameRowOf(uint32_t code, const UtilityCommandName* table) {
  if (!table) return -1;
  // Code 0 is the end mark and can never be found; asking for it gives -1.
  for (int32_t r = 0; table[r].code != 0; ++r)
    if (table[r].code == code) return r;
  return -1;
}

int32_t PnlPrefs_IsLabelHidden(uint32_t code) {
  if (PnlPrefs_NameRowOf(code, UtilityCommandNameTable) < 0) return 1;
  return PnlPrefs_IsCommandHidden(code);
}

int32_t PnlPrefs_ActionLabel(char* dst, size_t size, int32_t reg, int32_t kind) {
  if (kind != PREFS_ACTION_MACRO && kind != PREFS_ACTION_SHOTBOX) return 0;
  const bool macro = kind == PREFS_ACTION_MACRO;
  // Checked before the register is used as index reg - 1 below. On refusal dst keeps its old text.
  if (reg < 1 || reg > (macro ? PREFS_MACROS : PREFS_SHOTBOXES)) return -1;
  const char* name = (macro ? PrefsMacroChoices : PrefsShotboxChoices)[reg - 1].name;
  char text[32];
  // With name display on, the name stands in place of the number: register 12 reads "Macro 12
  // Recall" when off, and with the name NEWS "Macro NEWS Rcl" when on.
  if (RegNameDisplayOn) std::snprintf(text, sizeof text, macro ? "Macro %s Rcl" : "Shtbx %s Rcl", name);
  else std::snprintf(text, sizeof text, macro ? "Macro %d Recall" : "Shotbox %d Recall", reg);
  SafeStrCopy(dst, text, size);
  return 0;
}

// Both output values are refused unless they have exactly three fields, as every value whose field
// count does not fit: a fourth could only come from a comma in a name and would be read as the kind.
int32_t PnlPrefs_ParseOutputAssign(const char* value, uint32_t* reentry, int32_t* source, char* code,
                                   size_t code_size) {
  char buffer[256];
  char* field[3] = {};
  if (!listener::SplitExactly(value ? value : "", buffer, field, 3)) return -1;
  int32_t output = 0;
  if (!Num_Read(nullptr, field[0], 1, PREFS_OUTPUTS, &output)) return -2;
  int32_t type = 0;
  Num_Read(nullptr, field[2], INT32_MIN, INT32_MAX, &type);
  *reentry = type == 9 ? 1 : 0;
  // The assignment is kept even when its source is not known yet, so that
  // PnlPrefs_ParseOutputSource can label the output once the source arrives. Until then the row
  // keeps its former text.
  OutputAssignEntry& e = OutputAssignCache[output - 1];
  SafeStrCopy(e.code, field[1], sizeof e.code);
  e.reentry = *reentry;
  SafeStrCopy(code, e.code, code_size);
  // When the code is not found *source is left alone, yet the result is still 0; the caller must
  // give it a start value to tell the two cases apart.
  const int32_t j = FindSource(*reentry, e.code);
  if (j >= 0) {
    *source = j;
    SetOutputText(output - 1, OutputSourceCache[*reentry].entry[j].label);
  }
  return 0;
}

int32_t PnlPrefs_ParseOutputSource(const char* value, uint32_t* reentry, int32_t* source, char* code,
                                   size_t code_size) {
  if (value && std::strcmp(value, "KILL") == 0) {
    // Only the counts go to 0. The assignments and the output texts stay, and the out parameters
    // are not written.
    OutputSourceCache[0].count = OutputSourceCache[1].count = 0;
    return 1;
  }
  char buffer[256];
  char* field[3] = {};
  if (!listener::SplitExactly(value ? value : "", buffer, field, 3)) return -1;
  int32_t type = 0;
  Num_Read(nullptr, field[2], INT32_MIN, INT32_MAX, &type);
  const uint32_t t = type == 9 ? 1 : 0;
  char key[PREFS_CODE_SIZE];
  // The code is cut before the search, so a repeated one finds its entry and is relabelled instead
  // of taking a new place.
  SafeStrCopy(key, field[0], sizeof key);
  OutputSourceList& list = OutputSourceCache[t];
  int32_t j = FindSource(t, key);
  if (j < 0) {
    // A full list refuses new codes only; the 256 it holds can still change their labels.
    if (list.count >= PREFS_SOURCES) return -2;
    j = list.count++;
  }
  OutputSourceEntry& e = list.entry[j];
  SafeStrCopy(e.code, key, sizeof e.code);
  StoreSourceLabel(e, field[1], t);
  // Several outputs may carry the same source, so the loop runs through all 48. It passes the
  // stored label, which StoreSourceLabel may have changed.
  for (int32_t o = 0; o < PREFS_OUTPUTS; ++o)
    if (OutputAssignCache[o].reentry == t && std::strcmp(OutputAssignCache[o].code, key) == 0)
      SetOutputText(o, e.label);
  *reentry = t;
  *source = j;
  SafeStrCopy(code, key, code_size);
  return 0;
}
