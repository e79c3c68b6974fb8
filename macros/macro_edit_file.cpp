// MacroEdit.PMR: the event type table, the value lists chosen from the switcher's MP2 feature and
// model type, and the reader and writer of the file.
#include "macros/macro_edit_file.h"

#include <cstring>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/log.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/text.h"
#include "macros/menu_macro.h"

// The one shared copy of the file being edited: MacroEdit_ReadFile fills it and
// MacroEdit_WriteFile writes it out. The initial header already has the layout that HeaderValid
// asks for.
MacroEditFile MacroEdit = {{}, "PNL 0001PNL_0001.PMRMACROREG", MACRO_EDIT_END_UNKNOWN};

// ---- Event types ----------------------------------------------------------------------------------

namespace {
constexpr MacroEventParam P(const char* symbol) { return {symbol, symbol}; }
// The arguments are symbol then label, but the struct takes the label first. The symbol is what
// the writer puts in the file and what selects the value list in MacroParamValues, so only the
// label can be reworded freely.
constexpr MacroEventParam P(const char* symbol, const char* label) { return {label, symbol}; }
constexpr MacroEventParam kMe = P("ME"), kKey = P("Key"), kTime = P("Time"), kDir = P("Direction", "Dir"),
                          kDevice = P("Device"), kRegion = P("Region"), kRegister = P("Register"),
                          kXpt = P("Xpt"), kVk = P("VideoKey", "V/K"), kStatus = P("Status"),
                          kUtilityStatus = P("UtilityStatus", "Utility\nStatus");
}  // namespace

// The number after the name is how many parameters the reader fills, the writer emits and
// MacroParamValues accepts, so it must match the list beside it. The order of the parameters is
// their order in the file, since values are read by position. Renaming a type also affects the
// value lists, which compare type names.
const MacroEventTypeRow MacroEventType[MACRO_EVENT_TYPES] = {
    {"MEXpt", 4, {kMe, P("MEBus", "ME\nBus"), kXpt, kVk}, true},
    {"AuxXpt", 3, {P("AuxBus", "Aux\nBus"), kXpt, kVk}, false},
    {"MEAutoTransition", 4, {kMe, kTime, P("ABusXpt", "A-bus\nXpt"), P("BBusXpt", "B-bus\nXpt")}, true},
    {"MECut", 1, {kMe}, false},
    {"KeyAutoTransition", 4, {kMe, kKey, kTime, kDir}, true},
    {"KeyCut", 3, {kMe, kKey, kDir}, true},
    {"Play", 2, {kDevice, P("Mode")}, true},
    {"Cue", 2, {kDevice, P("Timecode", "Time\ncode")}, true},
    {"Stop", 1, {kDevice}, true},
    {"DiskFileLoad", 2, {kDevice, P("FileName", "File")}, false},
    {"Snapshot", 4, {kRegion, kRegister, P("Attribute"), kTime}, true},
    {"KeySnapshot", 3, {kMe, kKey, kRegister}, true},
    {"WipeSnapshot", 2, {kMe, kRegister}, true},
    {"DMEWipeSnapshot", 2, {kMe, kRegister}, true},
    {"TimelineRecall", 2, {kRegion, kRegister}, true},
    {"TimelineRun", 1, {kRegion}, true},
    {"TimelineRewind", 1, {kRegion}, true},
    {"TimelineFF", 1, {kRegion}, true},
    {"ShotBox", 1, {kRegister}, false},
    {"Pause", 1, {kTime}, false},
    {"StartTc", 1, {kDevice}, true},
    {"MasterSnapshot", 1, {kRegister}, false},
    {"MasterTimelineRecall", 1, {kRegister}, false},
    {"RouterXpt", 3, {P("DestinationButton", "Dest\nButton"), P("Source"), P("Level")}, true},
    {"PatternLimit", 2, {kMe, kStatus}, false},
    {"TransitionType", 2, {kMe, P("TransitionType", "Trans\nType")}, false},
    {"KeyTransitionType", 4, {kMe, kKey, kDir, P("KeyTransitionType", "Key\nTrans")}, false},
    {"NextTransition",
     12,
     {kMe, P("All"), P("KeyPriority", "Key\nPriority"), P("BKGD"), P("Key1"), P("Key2"), P("Key3"), P("Key4"),
      P("Key5"), P("Key6"), P("Key7"), P("Key8")},
     false},
    {"FadeToBlack", 1, {kTime}, false},
    {"TimelineDirectionNormal", 1, {kRegion}, true},
    {"TimelineDirectionReverse", 1, {kRegion}, true},
    {"TimelineNormalReverseOn", 1, {kRegion}, true},
    {"TimelineNormalReverseOff", 1, {kRegion}, true},
    {"UtilityButton", 3, {P("UtilityModule", "Utility"), P("Button"), kUtilityStatus}, false},
    {"Rewind", 1, {kDevice}, true},
    {"FF", 1, {kDevice}, true},
    {"FMLoop", 2, {kDevice, P("FMLoopMode", "FMLoop\nMode")}, true},
    {"MenuMacroRun", 1, {kRegister}, false},
    {"KeyBusUtilityButton", 4, {kMe, P("Bank"), P("KeyBusButton", "KeyBus\nButton"), kUtilityStatus}, false},
    {"ClipRecall", 3, {kDevice, P("ClipType", "Clip\nType"), P("Clip")}, false},
    {"DeviceRecord", 1, {kDevice}, true},
    {"AuxMix", 2, {P("AuxMixBus", "AuxMix\nBus"), P("AuxMixStatus", "AuxMix\nStatus")}, true},
};

// The match is exact and case-sensitive. A null or unknown name gives null; otherwise the result
// points into the static table and need not be freed.
const MacroEventTypeRow* MacroEdit_FindType(const char* name) {
  if (!name) return nullptr;
  for (const MacroEventTypeRow& t : MacroEventType)
    if (std::strcmp(t.name, name) == 0) return &t;
  return nullptr;
}

// ---- Value lists ------------------------------------------------------------------------------------

namespace {

using Values = std::vector<std::string>;
constexpr int32_t kMes = build::FourMe ? 4 : 5;

// The range includes last when the step lands on it: 1 to 23 in steps of 2 gives 1, 3 and so on up
// to 23, twelve values. An empty prefix gives bare numbers.
void Numbered(Values& v, const char* prefix, int32_t first, int32_t last, const char* suffix = "", int32_t step = 1) {
  for (int32_t n = first; n <= last; n += step) v.push_back(prefix + std::to_string(n) + suffix);
}
bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool OneOf(const char* name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (Is(name, n)) return true;
  return false;
}

void MeValues(Values& v, const char* type) {
  Numbered(v, "ME", 1, kMes);
  v.push_back("PP");
  // Without MP2 the list ends with the plain M/E names and PP. With it, the two wipe snapshot
  // types add the Sub names, and the types in main_sub add both Sub and Main&Sub. With five M/Es,
  // MECut therefore gets 18 names, WipeSnapshot 12 and KeySnapshot 6.
  if (!IsMp2Available()) return;
  const bool main_sub = OneOf(type, {"MEXpt", "MEAutoTransition", "MECut", "KeyAutoTransition", "TransitionType",
                                     "KeyTransitionType", "NextTransition"});
  if (!main_sub && !OneOf(type, {"WipeSnapshot", "DMEWipeSnapshot"})) return;
  Numbered(v, "ME", 1, kMes, "Sub");
  v.push_back("PPSub");
  if (!main_sub) return;
  Numbered(v, "ME", 1, kMes, "Main&Sub");
  v.push_back("PPMain&Sub");
}

void RegionValues(Values& v, const char* type) {
  Numbered(v, "ME", 1, kMes);
  v.push_back("PP");
  if (IsMp2Available() && OneOf(type, {"Snapshot", "TimelineRecall", "TimelineRun", "TimelineRewind", "TimelineFF",
                                       "TimelineDirectionReverse", "TimelineNormalReverseOn",
                                       "TimelineNormalReverseOff"})) {
    Numbered(v, "ME", 1, kMes, "Sub");
    v.push_back("PPSub");
  }
  Numbered(v, "User", 1, 8);
  Numbered(v, "DME", 1, 8);
  // The order of these tests matters: TimelineRecall also begins with "Timeline", so it has to be
  // caught before the prefix test, which would give it Router and Current as well.
  if (Is(type, "Snapshot")) {
    v.push_back("Router");
  } else if (Is(type, "TimelineRecall")) {
    v.push_back("PBus");
    v.push_back("GPI");
    Numbered(v, "Device", 1, 12);
  } else if (std::strncmp(type, "Timeline", 8) == 0) {
    for (const char* s : {"Router", "PBus", "GPI"}) v.push_back(s);
    Numbered(v, "Device", 1, 12);
    v.push_back("Current");
  }
}

void AuxBusValues(Values& v) {
  v.push_back("EditPreview");
  Numbered(v, "Aux", 1, 48);
  // Model type 512 has no Monitor entries in any build; the second type without them is 2048 in a
  // four-M/E build and 1024 otherwise.
  const bool no_monitors = SwrModelType == 512 || SwrModelType == (build::FourMe ? 2048 : 1024);
  if (!no_monitors) Numbered(v, "Monitor", 1, 8);
  Numbered(v, "FrameMemory", 1, 2);
  Numbered(v, "DME", 1, 8, "Video");
  Numbered(v, "DME", 1, 8, "Key");
  Numbered(v, "DME", 1, 8, "Video2nd");
  Numbered(v, "DME", 1, 8, "Key2nd");
  for (const char* s : {"DMEUtility1", "DMEUtility2", "CCR1", "CCR2"}) v.push_back(s);
}

void DeviceValues(Values& v, const char* type) {
  // DiskFileLoad and DeviceRecord get only the device numbers 1 to 12, ClipRecall only the eight
  // frame memory clips, and the other types both, 20 values in all.
  const bool clips = !OneOf(type, {"DiskFileLoad", "DeviceRecord"});
  if (!Is(type, "ClipRecall")) Numbered(v, "", 1, 12);
  if (clips) Numbered(v, "FrameMemory", 1, 8, "Clip");
}

void Add(Values& v, std::initializer_list<const char*> values) {
  for (const char* s : values) v.push_back(s);
}

}  // namespace

// The list is chosen by the parameter's symbol, and for some symbols refined by the type's name.
// An index outside the type's parameters gives an empty list.
std::vector<std::string> MacroParamValues(const MacroEventTypeRow& type, int32_t k) {
  Values v;
  if (k < 0 || k >= type.count) return v;
  const char* s = type.params[k].symbol;
  // The first entry is the symbol itself, so the choices start at index 1: for the Key parameter
  // of KeyCut the list is "Key", then "Key1" to "Key8". A symbol that no branch below knows
  // returns with this entry alone.
  v.push_back(s);
  if (Is(s, "ME")) MeValues(v, type.name);
  else if (Is(s, "MEBus")) {
    Add(v, {"A", "B"});
    Numbered(v, "Key", 1, 8);
    Numbered(v, "Key", 1, 8, "Source");
    Add(v, {"Utility1", "Utility2", "DMEExternalVideo"});
  } else if (Is(s, "Xpt")) Add(v, {"Input Xpt No"});
  else if (Is(s, "ABusXpt") || Is(s, "BBusXpt")) Add(v, {"Input Xpt No", "Current"});
  else if (Is(s, "VideoKey")) Add(v, {"Video", "Key"});
  else if (Is(s, "AuxBus")) AuxBusValues(v);
  else if (Is(s, "Time")) {
    // Pause has no "Current" choice; the other types with a time do.
    if (Is(type.name, "Pause")) Add(v, {"Input Frame"});
    else Add(v, {"Current", "Input Frame"});
  } else if (Is(s, "Key")) Numbered(v, "Key", 1, 8);
  else if (Is(s, "Direction")) {
    if (Is(type.name, "KeyTransitionType")) Add(v, {"On", "Off", "Any"});
    else Add(v, {"ToOn", "ToOff", "Any"});
  } else if (Is(s, "Device")) DeviceValues(v, type.name);
  else if (Is(s, "Mode")) Add(v, {"Normal", "Recue", "Loop", "Bounce"});
  else if (Is(s, "Timecode")) Add(v, {"Current", "Input Timecode"});
  else if (Is(s, "FileName")) Add(v, {"Input Filename"});
  else if (Is(s, "Region")) RegionValues(v, type.name);
  else if (Is(s, "Register")) Add(v, {"Input Register No"});
  else if (Is(s, "Attribute")) Add(v, {"Off", "Dissolve", "AutoTransition", "Dissolve&AutoTransition"});
  else if (Is(s, "DestinationButton")) Add(v, {"Input Dest Button No"});
  else if (Is(s, "Source")) Add(v, {"Input Source No"});
  else if (Is(s, "Level")) Numbered(v, "", 1, 8);
  else if (Is(s, "Status")) Add(v, {"ToOn", "ToOff", "Any"});
  else if (Is(s, "TransitionType"))
    Add(v, {"Mix", "NAM", "SuperMix", "PresetColorMix", "Wipe", "DMEWipe", "FM1&2Clip", "FM3&4Clip", "FM5&6Clip",
            "FM7&8Clip"});
  else if (Is(s, "KeyTransitionType")) Add(v, {"Mix", "Wipe", "DMEWIpe", "Cut"});
  else if (OneOf(s, {"All", "KeyPriority", "BKGD", "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8",
                     "FMLoopMode", "AuxMixStatus"}))
    Add(v, {"On", "Off"});
  else if (Is(s, "UtilityModule")) Add(v, {"UserPrefs", "UtilityBox"});
  else if (Is(s, "Button") || Is(s, "KeyBusButton")) Add(v, {"Input Button No"});
  else if (Is(s, "UtilityStatus")) Add(v, {"On", "Off", "Current"});
  else if (Is(s, "Bank")) Numbered(v, "Bank", 1, 5);
  else if (Is(s, "ClipType")) Add(v, {"Pair", "Single"});
  else if (Is(s, "Clip")) Add(v, {"Input Clipname"});
  else if (Is(s, "AuxMixBus")) Numbered(v, "Aux", 1, build::FourMe ? 23 : 47, "", 2);
  return v;
}

// ---- Reader -------------------------------------------------------------------------------------------

namespace {

constexpr const char kSource[] = "pc_macro_edit";
constexpr int32_t kLogCategory = 15;

// Fields cut at ','; a run of commas is one separator.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> f;
  // Leading and trailing commas yield nothing, so ",,a,,b," gives just a and b. No field is ever
  // empty, which lets ReadLine look at the first character of a field without a length check. It
  // also means that a value missing between two commas moves the later fields to the left.
  size_t p = line.find_first_not_of(',');
  while (p != std::string::npos) {
    const size_t end = line.find(',', p);
    f.push_back(line.substr(p, end == std::string::npos ? std::string::npos : end - p));
    if (end == std::string::npos) break;
    p = line.find_first_not_of(',', end);
  }
  return f;
}

void Copy(char* out, const std::string& text, size_t size) { SafeStrCopy(out, text.c_str(), size); }

// One macro line; false when it is skipped.
bool ReadLine(const std::string& text, MacroEditLine* l) {
  // A line without a comma is dropped whatever its keyword, and so is one whose first field is not
  // exactly one of the three keywords.
  if (text.find(',') == std::string::npos) return false;
  const std::vector<std::string> f = Fields(text);
  if (f.empty() || (f[0] != "Event?" && f[0] != "Continue?" && f[0] != "#?")) return false;
  *l = MacroEditLine{};
  if (f[0] == "#?") {
    SafeStrCopy(l->kind, "#", sizeof l->kind);
    // Only the field after the keyword is kept, so the comment ends at its next comma. With no
    // such field the line is still kept, as an empty comment.
    if (f.size() > 1) Copy(l->params[0], f[1], MACRO_EDIT_COMMENT_CHARS + 1);
    return true;
  }
  // Drops the final question mark, so "Event?" is stored as "Event"; the writer puts it back.
  Copy(l->kind, f[0].substr(0, f[0].size() - 1), sizeof l->kind);
  if (f.size() > 1) Copy(l->type, f[1], sizeof l->type);
  // A line of unknown type is kept with its type name but no parameters, and it makes
  // MacroEdit_WriteFile stop when it gets there.
  const MacroEventTypeRow* type = MacroEdit_FindType(l->type);
  const int32_t n = type ? type->count : 0;
  // All values are preset first because the loop below can break off early, and the rest must then
  // read "-".
  for (int32_t k = 0; k < n; ++k) SafeStrCopy(l->params[k], "-", MACRO_EDIT_VALUE_SIZE);
  for (int32_t k = 0; k < n; ++k) {
    // Fields 0 and 1 are the keyword and the type, then come pairs of symbol and value: parameter
    // 0 is at 2 and 3, parameter 2 at 6 and 7. The symbol is not compared with the table.
    // "Event?,KeyCut,ME?,ME1,Key?,Key2" fills ME1 and Key2 and leaves the direction at "-". A
    // field that starts with a space ends the values too.
    const size_t symbol = 2 + 2 * static_cast<size_t>(k), value = symbol + 1;
    if (symbol >= f.size() || f[symbol][0] == ' ') break;
    if (value >= f.size() || f[value][0] == ' ') break;
    Copy(l->params[k], f[value], MACRO_EDIT_VALUE_SIZE);
  }
  // The old words are inverted, not just renamed: On turns into ToOff and Off into ToOn, which are
  // values the Status list offers. The new words match neither test, so a file written back and
  // read again is not changed twice.
  if (type && std::strcmp(type->name, "PatternLimit") == 0) {
    char* status = l->params[1];
    if (std::strcmp(status, "On") == 0) SafeStrCopy(status, "ToOff", MACRO_EDIT_VALUE_SIZE);
    else if (std::strcmp(status, "Off") == 0) SafeStrCopy(status, "ToOn", MACRO_EDIT_VALUE_SIZE);
  }
  return true;
}

bool HeaderValid(const std::string& h) {
  // Fits "PNL 0001PNL_0001.PMR", with the fixed parts at 0, 8 and 16. The characters at 3 to 7 and
  // 12 to 15 are not checked, nor is what follows the first 20.
  return h.size() >= 20 && h.compare(0, 3, "PNL") == 0 && h.compare(8, 4, "PNL_") == 0 && h.compare(16, 4, ".PMR") == 0;
}

const char* LineEnd() {
  switch (MacroEdit.line_end) {
    case MACRO_EDIT_END_CR: return "\r";
    case MACRO_EDIT_END_CRLF: return "\r\n";
    default: return "\n";
  }
}

}  // namespace

// Leaves the line end unknown, so that the next read takes it from the file, or a write without
// one falls back to LF.
void MacroEdit_Clear() {
  MacroEdit.lines.clear();
  SafeStrCopy(MacroEdit.header, MACRO_EDIT_DEFAULT_HEADER, sizeof MacroEdit.header);
  MacroEdit.line_end = MACRO_EDIT_END_UNKNOWN;
}

// Returns the number of macro lines kept, 0 for a file with just a header, or -1. The old contents
// are cleared before anything is checked, so a failed read does not bring them back. The file
// stays open; closing it is up to the caller.
int32_t MacroEdit_ReadFile(std::FILE* file) {
  MacroEdit_Clear();
  if (!file) return -1;
  std::string data;
  char chunk[4096];
  for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) data.append(chunk, n);
  if (data.empty()) return -1;
  // The first line end decides the style.
  const size_t first_end = data.find_first_of("\r\n");
  if (first_end != std::string::npos) {
    if (data[first_end] == '\n') MacroEdit.line_end = MACRO_EDIT_END_LF;
    else if (first_end + 1 < data.size() && data[first_end + 1] == '\n') MacroEdit.line_end = MACRO_EDIT_END_CRLF;
    else MacroEdit.line_end = MACRO_EDIT_END_CR;
  }
  bool header = false;
  int32_t counted = 0;
  size_t p = 0;
  // Only lines that are kept count towards the limit; the header, blank lines and skipped lines do
  // not.
  while (p < data.size() && counted < MACRO_EDIT_MAX_LINES) {
    const size_t end = data.find_first_of("\r\n", p);
    const size_t length = (end == std::string::npos ? data.size() : end) - p;
    const std::string text = data.substr(p, length);
    // Steps over one character only. In a CRLF file the next round starts at the LF, finds an
    // empty text and moves on, so the same loop handles all three line ends.
    p = end == std::string::npos ? data.size() : end + 1;
    if (text.empty()) continue;
    if (length > static_cast<size_t>(MACRO_EDIT_LINE_CHARS)) {
      // An overlong line is skipped if a line end follows it, but fails the whole read if it runs
      // to the end of the data.
      if (end == std::string::npos) return -1;
      Log(5, kLogCategory, "MacroEdit: a line of %zu characters skipped", length);
      continue;
    }
    // The first line that is neither empty nor overlong has to be the header; anything else there
    // ends the read.
    if (!header) {
      if (!HeaderValid(text)) return -1;
      SafeStrCopy(MacroEdit.header, text.c_str(), sizeof MacroEdit.header);
      header = true;
      continue;
    }
    MacroEditLine line;
    if (!ReadLine(text, &line)) continue;
    MacroEdit.lines.push_back(line);
    ++counted;
  }
  if (!header) return -1;
  return counted;
}

// Returns 0 on success and -1 on failure. With no lines loaded it gives up before the file is
// touched.
int32_t MacroEdit_WriteFile(int32_t loaded_register, int32_t store_register) {
  if (MacroEdit.lines.empty()) return -1;
  if (MacroEdit.line_end == MACRO_EDIT_END_UNKNOWN) MacroEdit.line_end = MACRO_EDIT_END_LF;
  // Opening with "wb" would create a missing file, so this check is what limits writing to a file
  // that already exists.
  if (!File_Exists(MACRO_EDIT_FILE)) {
    std::printf("File:%s--Func:%s--Line:%d--Open macro file failure, check it exist!\n", kSource, __func__, __LINE__);
    return -1;
  }
  std::FILE* f = FileOpen(MACRO_EDIT_FILE, "wb");
  if (!f) return -1;
  const char* eol = LineEnd();
  // Storing to another register builds a new header, for register 12 "PNL 0001PNL_0012.PMRMCRO12",
  // and leaves MacroEdit.header as it was. Up to 9999 the number fills four characters and .PMR
  // stays at 16, where HeaderValid looks for it.
  if (loaded_register != store_register)
    std::fprintf(f, "PNL 0001PNL_%04d.PMRMCRO%d%s", store_register, store_register, eol);
  else
    std::fprintf(f, "%s%s", MacroEdit.header, eol);
  for (const MacroEditLine& l : MacroEdit.lines) {
    // Comments are handled before the type lookup because they have no type and would be taken for
    // an unknown one.
    if (std::strcmp(l.kind, "#") == 0) {
      std::fprintf(f, "#?,%s%s", l.params[0], eol);
      continue;
    }
    const MacroEventTypeRow* type = MacroEdit_FindType(l.type);
    if (!type) {
      Log(5, kLogCategory, "MacroEdit: unknown type [%s], the file ends before it", l.type);
      FileClose(f);
      return -1;
    }
    std::fprintf(f, "%s?,%s", l.kind, l.type);
    // An empty value would read back as no field at all: it is written as "-".
    for (int32_t k = 0; k < type->count; ++k)
      std::fprintf(f, ",%s?,%s", type->params[k].symbol, l.params[k][0] ? l.params[k] : "-");
    std::fputs(eol, f);
  }
  // Buffered output may fail only when it is flushed, so the flush comes before the verdict;
  // ferror adds failures from the earlier writes. Both need the file still open.
  const bool ok = std::fflush(f) == 0 && !std::ferror(f);
  FileClose(f);
  return ok ? 0 : -1;
}
