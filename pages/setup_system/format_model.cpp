// The signal format model: name and code tables, the unit rows and the server's values, the
// converter formats that fit each system format, the class of pending change and its confirm box.
#include "pages/setup_system/format_model.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_system/aspect_model.h"
#include "pages/setup_system/format_pages.h"

// Keeps two parallel tables of unit rows: what the operator has set and what the server last
// reported. Reported text is split, turned into names and stored through Format_TakeReported,
// which lets an edited field follow the server only while it holds no edit. Comparing the tables
// gives the pending changes, whose counts Format_SetExecClass turns into FormatExecMode;
// Format_AskExecute and Format_Execute then act on that mode. Row i must be the same unit in both
// tables, so Format_BuildRows has to move rows in pairs. Format_EnterPage comes before values are
// dispatched, because it sets the view and the own panel's path.
FormatRow FormatEdited[FORMAT_ROWS];
FormatRow FormatReported[FORMAT_ROWS];
// Only rows below this count are live. Format_BuildRows parks rows of departed units above it, so
// loops over current units must stop here and not at FORMAT_ROWS.
int32_t FormatRowCount = 0;
// Written by Format_SetExecClass and read by Format_AskExecute and Format_Execute, so it is only
// as fresh as the last refresh of the change counts.
int32_t FormatExecMode = FORMAT_EXEC_NONE;
// A row index into the tables; -1 while there are no rows. Format_BuildRows can reorder rows
// without touching it, and Format_KeepSelectedRow brings it back into range.
int32_t FormatSelectedRow = -1;
int32_t FormatPopupId = 0;
int32_t SYS_SignalListPosition = -1;

const char* const FormatRebootQuestion = "This operation will cause the system to\nreboot.\n\nContinue?";
const char* const FormatFcRebootQuestion = "This operation will cause the format converter\nto reboot.\n\nContinue?";
const char* const FormatReferenceQuestion =
    "This operation will cause the reference input\nformat to be changed.\n\nContinue?";
const char* const FormatOutputBoardQuestion = "This operation will cause the Output Board to\nreboot.\n\nContinue?";

namespace {

constexpr int32_t kLogCategory = 10;
// The largest switcher model, whose FC has no inputs 9-16: 1024 here, 2048 in swmenu4.
constexpr int32_t kEightInputModel = build::FourMe ? 2048 : 1024;
constexpr int32_t kAlertIcon = 1;
constexpr const char* kIndepend = "Independ";
// One space, not an empty string: it marks a converter group whose codes name no format. It has no
// entry in kCodes, so converting it back gives three FORMAT_CODE_NONE values.
constexpr const char* kNoName = " ";

// ---- Name and code tables ----

struct SignalPair {
  const char* frame_rate;
  const char* format;
  const char* name;
};
// Maps the two fields of a Video Format value to the one signal name used elsewhere. The scan
// decides which half of a double rate appears: "29.97/59.94" with "1080PsF" gives "1080PsF/29.97",
// but with "1080i" it gives "1080i/59.94".
constexpr SignalPair kSignalPairs[] = {
    {"30/60", "1080PsF", "1080PsF/30"},        {"29.97/59.94", "1080PsF", "1080PsF/29.97"},
    {"25/50", "1080PsF", "1080PsF/25"},        {"24", "1080PsF", "1080PsF/24"},
    {"23.976", "1080PsF", "1080PsF/23.98"},    {"30/60", "1080i", "1080i/60"},
    {"29.97/59.94", "1080i", "1080i/59.94"},   {"25/50", "1080i", "1080i/50"},
    {"29.97/59.94", "720p", "720P/59.94"},     {"25/50", "720p", "720P/50"},
    {"25/50", "576i", "576i/50"},              {"29.97/59.94", "480i", "480i/59.94"},
    {"29.97/59.94", "1080p", "1080P/59.94"},   {"25/50", "1080p", "1080P/50"},
};

struct CodedName {
  const char* name;
  FormatCodeTriple code;
};
// Read in both directions, so names and triples must both stay unique. Size and rate alone are not
// enough: "1080i/59.94" is 0,1,0 and "1080P/59.94" is 0,1,1, differing only in the scan code.
constexpr CodedName kCodes[] = {
    {"1080i/60", {0, 0, 0}},      {"1080i/59.94", {0, 1, 0}},   {"1080i/50", {0, 2, 0}},
    {"1080PsF/30", {0, 3, 2}},    {"1080PsF/29.97", {0, 4, 2}}, {"1080PsF/25", {0, 5, 2}},
    {"1080PsF/24", {0, 6, 2}},    {"1080PsF/23.98", {0, 7, 2}}, {"1080P/59.94", {0, 1, 1}},
    {"1080P/50", {0, 2, 1}},      {"720P/59.94", {2, 1, 1}},    {"720P/50", {2, 2, 1}},
    {"576i/50", {3, 2, 0}},       {"480i/59.94", {4, 1, 0}},
};
// The frame-synchronizer forms of the FC inputs and their plain names.
constexpr const char* kFsForms[][2] = {{"576i/50(FS)", "576i/50"}, {"480i/59.94(FS)", "480i/59.94"}};

// Positions aligned with the keys of the signal format popup list.
constexpr int32_t kListEntries = 16;
// Empty entries hold the places of keys without a name here; removing one would shift the later
// positions. ListIndex refuses an empty name, so a blank place is never returned as a match.
constexpr const char* kSignalList[kListEntries] = {
    "576i/50",       "480i/59.94",    "",           "",           "720P/50",     "720P/59.94",
    "1080i/50",      "1080i/59.94",   "1080PsF/23.98", "1080PsF/24", "1080PsF/25", "1080PsF/29.97",
    "1080P/50",      "1080P/59.94",   "",           ""};
// Differs from kSignalList at positions 2 and 3, where the "(FS)" forms stand. "576i/50(FS)" is
// therefore position 2 here and -1 in the plain list, while plain names have the same position in
// both.
constexpr const char* kFsList[kListEntries] = {
    "576i/50",       "480i/59.94",    "576i/50(FS)",   "480i/59.94(FS)", "720P/50",     "720P/59.94",
    "1080i/50",      "1080i/59.94",   "1080PsF/23.98", "1080PsF/24",     "1080PsF/25", "1080PsF/29.97",
    "1080P/50",      "1080P/59.94",   "",              ""};

// Indexed directly by key number, with a null at 0 because keys start at 1. The numbers are shared
// with kChoices and kFrameDelayKeys, so an entry cannot be moved here alone.
constexpr const char* kKeyNames[FORMAT_KEYS + 1] = {
    nullptr,       "576i/50",       "480i/59.94", "720P/50",    "720P/59.94",  "1080i/50",
    "1080i/59.94", "1080i/60",      "1080PsF/23.98", "1080PsF/24", "1080PsF/25", "1080PsF/29.97",
    "1080PsF/30",  "1080P/50",      "1080P/59.94", "Frame Delay", "576i/50(FS)", "480i/59.94(FS)"};

// The first field is a key of kKeyNames, and the next three must agree with a kSignalPairs entry,
// because Format_TakeChoice copies them into a row together. Keys 7 and 12 have names but no
// choice, so Format_ChoiceOf returns null for them.
constexpr FormatChoice kChoices[] = {
    {1, "25/50", "576i", "576i/50", "1080i/50", nullptr, nullptr},
    {2, "29.97/59.94", "480i", "480i/59.94", "1080i/59.94", nullptr, nullptr},
    {3, "25/50", "720p", "720P/50", "576i/50", nullptr, "BB"},
    {4, "29.97/59.94", "720p", "720P/59.94", "480i/59.94", nullptr, nullptr},
    {5, "25/50", "1080i", "1080i/50", "576i/50", nullptr, nullptr},
    {6, "29.97/59.94", "1080i", "1080i/59.94", "480i/59.94", nullptr, nullptr},
    {8, "23.976", "1080PsF", "1080PsF/23.98", nullptr, nullptr, nullptr},
    {9, "24", "1080PsF", "1080PsF/24", nullptr, nullptr, "Tri Sync"},
    {10, "25/50", "1080PsF", "1080PsF/25", "576i/50", nullptr, nullptr},
    {11, "29.97/59.94", "1080PsF", "1080PsF/29.97", "480i/59.94", nullptr, nullptr},
    {13, "25/50", "1080p", "1080P/50", nullptr, "1080i/50", nullptr},
    {14, "29.97/59.94", "1080p", "1080P/59.94", nullptr, "1080i/59.94", nullptr},
};

// Converter formats that fit a system format.
struct Allowed {
  const char* system;
  // Shorter lists leave null pointers at the end; Same is false for null, so AllowedIn passes over
  // them.
  const char* formats[4];
};
// "720P/59.94" fits itself as an input, but kFcOutputs does not list it for the same system
// format. The 720P and 1080i rows are also the only ones to accept an "(FS)" form.
constexpr Allowed kFcInputs[] = {
    {"480i/59.94", {"720P/59.94", "1080i/59.94", "1080PsF/29.97"}},
    {"720P/59.94", {"480i/59.94", "480i/59.94(FS)", "1080i/59.94", "720P/59.94"}},
    {"1080i/59.94", {"480i/59.94", "480i/59.94(FS)", "720P/59.94", "1080i/59.94"}},
    {"576i/50", {"720P/50", "1080i/50", "1080PsF/25"}},
    {"720P/50", {"576i/50", "576i/50(FS)", "1080i/50", "720P/50"}},
    {"1080i/50", {"576i/50", "576i/50(FS)", "720P/50", "1080i/50"}},
    {"1080PsF/25", {"576i/50"}},
    {"1080PsF/29.97", {"480i/59.94"}},
};
constexpr Allowed kFcOutputs[] = {
    {"480i/59.94", {"720P/59.94", "1080i/59.94", "1080PsF/29.97"}},
    {"720P/59.94", {"480i/59.94", "1080i/59.94"}},
    {"1080i/59.94", {"480i/59.94", "720P/59.94"}},
    {"576i/50", {"720P/50", "1080i/50", "1080PsF/25"}},
    {"720P/50", {"576i/50", "1080i/50"}},
    {"1080i/50", {"576i/50", "720P/50"}},
    {"1080PsF/25", {"576i/50"}},
    {"1080PsF/29.97", {"480i/59.94"}},
};
// Only the two 1080P system formats appear, so under any other system format each up-converter
// input is refused and FcFormat_RefreshExecute counts no change for it.
constexpr Allowed kUpConvInputs[] = {
    {"1080P/59.94", {"720P/59.94", "1080i/59.94", "1080P/59.94"}},
    {"1080P/50", {"720P/50", "1080i/50", "1080P/50"}},
};

// The system formats at which an FC input group may run unconverted: "Frame\nDelay" stands for
// the system format's own key.
struct FrameDelay {
  const char* system;
  int32_t key;
};
// Keys are those of kKeyNames: "1080i/59.94" gives 6, whose name is again "1080i/59.94". A system
// format that is absent here gets 0 from Format_FrameDelayKey.
constexpr FrameDelay kFrameDelayKeys[] = {
    {"1080i/59.94", 6}, {"1080i/50", 5}, {"720P/59.94", 4}, {"720P/50", 3}};

// Null equals nothing, not even another null. The table searches rely on this for their unused
// entries.
bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
bool Begins(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }

// Finds the system format's entry, then looks for the format in it. A null or empty format, or a
// system format with no entry, gives 0. The search ends at the first entry for the system, so one
// system format must not be spread over two entries.
template <size_t N>
int32_t AllowedIn(const Allowed (&table)[N], const char* system, const char* format) {
  if (!format || !format[0]) return 0;
  for (const Allowed& a : table) {
    if (!Same(a.system, system)) continue;
    for (const char* f : a.formats)
      if (Same(f, format)) return 1;
    return 0;
  }
  return 0;
}

int32_t ListIndex(const char* const (&list)[kListEntries], const char* name) {
  if (!name || !name[0]) return -1;
  for (int32_t i = 0; i < kListEntries; ++i)
    if (Same(list[i], name)) return i;
  return -1;
}

// Knows plain names only. An "(FS)" name gives null here, which is why Format_NameToCodes strips
// the suffix first.
const FormatCodeTriple* CodeOf(const char* name) {
  for (const CodedName& c : kCodes)
    if (Same(c.name, name)) return &c.code;
  return nullptr;
}


// ---- Rows ----

FormatRow g_old_edited[FORMAT_ROWS];
// Snapshots that let Format_BuildRows rewrite the live tables in place without reading a row it
// has already overwritten.
FormatRow g_old_reported[FORMAT_ROWS];
// The page whose list is on screen, set by Format_EnterPage. It decides how ListRowOf numbers rows
// and which cells FcFormat_RefreshExecute leaves alone.
int32_t g_view = FORMAT_VIEW_UNITS;

// Gives both tables the same starting text, so a new unit shows no pending change and its first
// reported values flow into the edited row too. KFX rows start with an empty reference, and PNL
// and KFX rows with an empty aspect, instead of the "-" the others get.
void NewRow(FormatRow& r, const char* name) {
  r = FormatRow{};
  SafeStrCopy(r.name, name, sizeof r.name);
  SafeStrCopy(r.frame_rate, "-", sizeof r.frame_rate);
  SafeStrCopy(r.format, "-", sizeof r.format);
  SafeStrCopy(r.signal, "-", sizeof r.signal);
  for (char* g : r.fc_in) SafeStrCopy(g, kNoName, FORMAT_TEXT_SIZE);
  for (char* g : r.fc_out) SafeStrCopy(g, kNoName, FORMAT_TEXT_SIZE);
  for (char* f : r.frame_sync) SafeStrCopy(f, kNoName, FORMAT_TEXT_SIZE);
  for (char* g : r.up_conv) SafeStrCopy(g, kNoName, FORMAT_TEXT_SIZE);
  SafeStrCopy(r.reference, Begins(name, "KFX") ? "" : "-", sizeof r.reference);
  SafeStrCopy(r.aspect, Begins(name, "PNL") || Begins(name, "KFX") ? "" : "-", sizeof r.aspect);
}

// A reported value's fields: a copy of the value cut at commas; false unless it has exactly
// `fields` of them.
constexpr int32_t kMostFields = 21;  // the FC Format value
// The part pointers point into text of the same object, so a copied Fields would still refer to
// the original's buffer, and no part may be used after the object is gone.
struct Fields {
  char text[NET_LINE_SIZE];
  char* part[kMostFields + 1];
};
bool SplitExactly(const char* value, int32_t fields, Fields* f) {
  if (fields > kMostFields) return false;
  SafeStrCopy(f->text, value ? value : "", sizeof f->text);
  // Asking for one field more than expected exposes a surplus: with 2 expected, "a,b,c" yields 3
  // and is refused instead of being taken as two. The part array has its extra element for this.
  return Split_Commas(f->text, f->part, fields + 1) == fields;
}

// The numbers of a value's triples; a field that is no number in 0..255 matches no code.
void ReadTriples(char* const* fields, int32_t count, const char* what, FormatCodeTriple* out) {
  for (int32_t t = 0; t < count; ++t) {
    int32_t n[3] = {-1, -1, -1};
    for (int32_t i = 0; i < 3; ++i) Num_Read(what, fields[3 * t + i], 0, FORMAT_CODE_NONE, &n[i]);
    out[t] = {n[0], n[1], n[2]};
  }
}

// One flag stands for a group of four channels, that of its first: group 1 uses channel 4. In
// swmenu4 the result is null, so Format_CodesToName adds no "(FS)" there.
const char* FlagOf(const FormatRow& reported, int32_t group) {
  return build::FourMe ? nullptr : reported.frame_sync[group * 4];
}

// The units view lists each row at its own index; other views list switchers only. With SWR1 in
// row 1 and SWR2 in row 3, those views put them at 0 and 1, and a DME row gives -1, meaning there
// is no cell to mark.
int32_t ListRowOf(int32_t row) {
  if (g_view == FORMAT_VIEW_UNITS) return row;
  int32_t rows[FORMAT_SWITCHERS];
  const int32_t n = Format_SwitcherRows(rows);
  for (int32_t k = 0; k < n; ++k)
    if (rows[k] == row) return k;
  return -1;
}

}  // namespace

// ---- Rows ----------------------------------------------------------------------------------------

int32_t Format_BuildRows(int32_t fill) {
  // The slots beyond the row count keep the rows of units that left, so that a unit that comes
  // back finds its values again.
  std::memcpy(g_old_edited, FormatEdited, sizeof FormatEdited);
  std::memcpy(g_old_reported, FormatReported, sizeof FormatReported);
  // Each saved row can be claimed once, so two units with the same name cannot share one row; the
  // flags also tell the later loop which rows are left over.
  bool taken[FORMAT_ROWS] = {};
  int32_t units = ActiveUnitCount < ACTIVE_UNITS ? ActiveUnitCount : ACTIVE_UNITS;
  if (units > FORMAT_ROWS) {
    Log(5, kLogCategory, "Format: %d units, the format rows hold the first %d", units, FORMAT_ROWS);
    units = FORMAT_ROWS;
  }
  int32_t n = 0;
  for (int32_t u = 0; u < units; ++u) {
    const DeviceRecord* unit = ActiveUnits[u];
    if (!unit) continue;
    int32_t old = -1;
    // The search covers all slots, not just the old live count, since a returning unit's row is
    // parked beyond it. Edits come back with the reported values.
    for (int32_t i = 0; i < FORMAT_ROWS && old < 0; ++i)
      if (!taken[i] && g_old_edited[i].name[0] && Same(g_old_edited[i].name, unit->name)) old = i;
    if (old >= 0) {
      taken[old] = true;
      FormatEdited[n] = g_old_edited[old];
      FormatReported[n] = g_old_reported[old];
    } else {
      NewRow(FormatEdited[n], unit->name);
      NewRow(FormatReported[n], unit->name);
    }
    ++n;
  }
  FormatRowCount = n;
  // Parks unclaimed rows straight after the live ones. If SWR1, DME1, PNL1 becomes SWR1, PNL1, the
  // count is 2 and DME1 moves to slot 2. When the slots run out, the remaining old rows are lost.
  int32_t slot = n;
  for (int32_t i = 0; i < FORMAT_ROWS && slot < FORMAT_ROWS; ++i) {
    if (taken[i] || !g_old_edited[i].name[0]) continue;
    FormatEdited[slot] = g_old_edited[i];
    FormatReported[slot] = g_old_reported[i];
    ++slot;
  }
  // Clears the tail in both tables; otherwise a row that has just moved down would remain there as
  // a second copy and could be claimed later.
  for (; slot < FORMAT_ROWS; ++slot) FormatEdited[slot] = FormatReported[slot] = FormatRow{};
  if (fill) FormatPage_ShowRows();
  return 0;
}

// Searches live rows only, so a value for a unit that has left gets -1 and the parsers answer -2,
// leaving its parked row unchanged.
int32_t Format_RowOf(const char* name) {
  if (!name) return -1;
  for (int32_t i = 0; i < FormatRowCount; ++i)
    if (Same(FormatEdited[i].name, name)) return i;
  return -1;
}

bool Format_HasFcAlt(int32_t n) {
#if SW_ME_COUNT == 5
  return Board_HasFcAlt(n) != 0;
#else
  (void)n;
  return false;
#endif
}

bool Format_IsSwitcherRow(int32_t row) {
  return row >= 0 && row < FormatRowCount && Begins(FormatEdited[row].name, "SWR");
}

// Fills rows in ascending table order and returns how many were written; entries from that count
// on stay uninitialized and must not be read.
int32_t Format_SwitcherRows(int32_t rows[FORMAT_SWITCHERS]) {
  int32_t n = 0;
  for (int32_t i = 0; i < FormatRowCount && n < FORMAT_SWITCHERS; ++i)
    if (Format_IsSwitcherRow(i)) rows[n++] = i;
  return n;
}

// ---- The server's values -------------------------------------------------------------------------

void Format_TakeReported(char* edited, char* reported, const char* value, size_t size) {
  // The value may be a field of the reported row itself.
  char copy[FORMAT_REFERENCE_SIZE];
  // The copy is cut to the destination size before anything is compared or stored, so both tables
  // receive the same text and a long value cannot look like an edit.
  SafeStrCopy(copy, value ? value : "", sizeof copy < size ? sizeof copy : size);
  // The comparison must precede the write to reported. With both at "1080i/50", a new
  // "1080i/59.94" goes to both; if the operator had chosen "720P/50", only reported changes and
  // the edit stays pending.
  if (std::strcmp(edited, reported) == 0) SafeStrCopy(edited, copy, size);
  SafeStrCopy(reported, copy, size);
}

namespace {
// A field of one row in both tables under the rule above.
template <size_t N>
void Take(char (&edited)[N], char (&reported)[N], const char* value) {
  Format_TakeReported(edited, reported, value, N);
}
}  // namespace

// Expects "rate,format" and derives the signal name from the reported pair, so "25/50,720p" gives
// "720P/50" and an unlisted pair gives "-". Returns -1 for a wrong field count and -2 for an
// unknown unit, in both cases before any field is changed.
int32_t Format_ParseVideoFormat(const char* unit, const char* value) {
  Fields f;
  if (!SplitExactly(value, 2, &f)) return -1;
  const int32_t row = Format_RowOf(unit);
  if (row < 0) return -2;
  FormatRow& e = FormatEdited[row];
  FormatRow& r = FormatReported[row];
  SafeStrCopy(r.name, e.name, sizeof r.name);
  Take(e.frame_rate, r.frame_rate, f.part[0]);
  Take(e.format, r.format, f.part[1]);
  Take(e.signal, r.signal, Format_SignalName(r.frame_rate, r.format));
  return 0;
}

int32_t Format_ParseReference(const char* unit, const char* value) {
  const int32_t row = Format_RowOf(unit);
  if (row < 0) return -2;
  FormatRow& e = FormatEdited[row];
  FormatRow& r = FormatReported[row];
  Take(e.reference, r.reference, value ? value : "");
  return 0;
}

// The 21 numbers are seven triples: the input groups first, then the outputs from t[4]. The last
// triple is where SendFcFormat puts the system format; it is not stored here, because the row's
// signal comes from Format_ParseVideoFormat.
int32_t Format_ParseFcFormat(const char* unit, const char* value) {
  constexpr int32_t kTriples = 7;
  Fields f;
  if (!SplitExactly(value, 3 * kTriples, &f)) return -1;
  const int32_t row = Format_RowOf(unit);
  if (row < 0) return -2;
  FormatRow& e = FormatEdited[row];
  FormatRow& r = FormatReported[row];
  FormatCodeTriple t[kTriples];
  ReadTriples(f.part, kTriples, "FC Format", t);
  for (int32_t g = 0; g < FORMAT_FC_INPUTS; ++g)
    Take(e.fc_in[g], r.fc_in[g], Format_CodesToName(t[g].size, t[g].rate, t[g].scan, FlagOf(r, g)));
  for (int32_t g = 0; g < FORMAT_FC_OUTPUTS; ++g) {
    const FormatCodeTriple& o = t[FORMAT_FC_INPUTS + g];
    Take(e.fc_out[g], r.fc_out[g], Format_TripleToName(o.size, o.rate, o.scan));
  }
  return 0;
}

// Takes twelve numbers, one triple for each input group, and keeps pending edits in the same way
// as the FC groups. The return codes match those of Format_ParseFcFormat.
int32_t Format_ParseUpConverter(const char* unit, const char* value) {
  Fields f;
  if (!SplitExactly(value, 3 * FORMAT_UPCONV_GROUPS, &f)) return -1;
  const int32_t row = Format_RowOf(unit);
  if (row < 0) return -2;
  FormatRow& e = FormatEdited[row];
  FormatRow& r = FormatReported[row];
  FormatCodeTriple t[FORMAT_UPCONV_GROUPS];
  ReadTriples(f.part, FORMAT_UPCONV_GROUPS, "4K Up Converter", t);
  for (int32_t g = 0; g < FORMAT_UPCONV_GROUPS; ++g)
    Take(e.up_conv[g], r.up_conv[g], Format_CodesToName(t[g].size, t[g].rate, t[g].scan, FlagOf(r, g)));
  return 0;
}

// Stores the flag for each channel in the reported row only. The first channel of a group also
// affects the group's name: a value starting with "t" on channel 4 turns a reported "576i/50" in
// group 1 into "576i/50(FS)".
int32_t Format_ParseFrameSync(const char* unit, int32_t channel, const char* value) {
  if (!unit || channel < 0 || channel >= FORMAT_FS_CHANNELS) return -2;
  int32_t row = -1;
  for (int32_t i = 0; i < FormatRowCount && row < 0; ++i)
    if (std::strncmp(FormatEdited[i].name, unit, 4) == 0) row = i;
  if (row < 0) return -2;
  FormatRow& e = FormatEdited[row];
  FormatRow& r = FormatReported[row];
  const char* flag = value ? value : "";
  SafeStrCopy(r.frame_sync[channel], flag, sizeof r.frame_sync[channel]);
  // Channels 1 to 3 of a group are stored but do not change its name, in agreement with FlagOf,
  // which reads the first channel only.
  if (channel % 4 != 0) return 0;
  const int32_t g = channel / 4;
  char name[FORMAT_TEXT_SIZE];
  SafeStrCopy(name, r.fc_in[g], sizeof name);
  if ((Same(name, "576i/50") || Same(name, "480i/59.94")) && flag[0] == 't') SafeStrCat(name, "(FS)", sizeof name);
  Take(e.fc_in[g], r.fc_in[g], name);
  return 0;
}

// Gives the common aspect when the first count entries are equal, otherwise "Independ". A count of
// zero or a null first entry also gives "Independ", so the result is never null.
const char* Format_AspectOf(char* const* aspects, int32_t count) {
  for (int32_t i = 1; i < count; ++i)
    if (!Same(aspects[i], aspects[0])) return kIndepend;
  return count > 0 && aspects[0] ? aspects[0] : kIndepend;
}

// The value is the unit name followed by the given number of aspects, of which only the first
// compared ones are checked for equality. With pending set, an operator's edit survives the
// report; without it both tables are overwritten, so the aspect of such a unit can never be a
// pending change.
int32_t Format_TakeAspect(const char* value, int32_t aspects, int32_t compared, bool pending) {
  Fields f;
  if (aspects < 1 || !SplitExactly(value, 1 + aspects, &f)) return -1;
  const int32_t row = Format_RowOf(f.part[0]);
  if (row < 0) return -2;
  FormatRow& e = FormatEdited[row];
  FormatRow& r = FormatReported[row];
  const char* aspect = Format_AspectOf(f.part + 1, compared < aspects ? compared : aspects);
  if (pending) {
    Take(e.aspect, r.aspect, aspect);
  } else {
    SafeStrCopy(e.aspect, aspect, sizeof e.aspect);
    SafeStrCopy(r.aspect, aspect, sizeof r.aspect);
  }
  List_Refresh(1);
  return 0;
}

// One aspect a bank: M/E-1 .. M/E-5, P/P and User; swmenu4 has no M/E-5.
int32_t Format_ParseSwitcherAspect(const char* value) {
  return Format_TakeAspect(value, ASPECT_BANKS, ASPECT_BANKS, true);
}

// With a switcher the DME's second pair of channels follows the switcher.
int32_t Format_ParseDmeAspect(const char* value) {
  // For "DME1,a,a,b,b" this shows a when a switcher is active, since only the first two are
  // compared, and "Independ" when none is.
  return Format_TakeAspect(value, 4, ActiveSwrCount > 0 ? 2 : 4, false);
}

// ---- What the pages share ------------------------------------------------------------------------

namespace {

constexpr size_t kOwnPathSize = 64;
// Empty until the first Format_EnterPage; Format_TakeUnitValue checks for that. The head takes 45
// characters, which leaves room for "PNL", the number and the terminator.
char g_own_path[kOwnPathSize] = "";
constexpr const char* kVideoFormatHead = "Engineering Setup@System@Format@Video Format@";
constexpr const char* kReferenceHead = "Engineering Setup@System@Format@Reference@";
constexpr const char* kSwitcherDmeUnits[] = {"SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4"};
constexpr const char* kKfxUnits[] = {"KFX1", "KFX2", "KFX3", "KFX4"};
constexpr size_t kSyncPathSize = 256;
constexpr int32_t kSyncPathParts = 7;

// The unit of "<head><unit>" when it is one of units.
template <size_t N>
const char* UnitAfter(const char* path, const char* head, const char* const (&units)[N]) {
  if (!Begins(path, head)) return nullptr;
  const char* tail = path + std::strlen(head);
  for (const char* u : units)
    if (Same(tail, u)) return u;
  return nullptr;
}

}  // namespace

// Has to run before a page's values are dispatched: without it the own panel's path is not
// recognized, and list rows are numbered for the previous view.
void Format_EnterPage(int32_t view) {
  std::snprintf(g_own_path, sizeof g_own_path, "%s" "PNL%d", kVideoFormatHead, OwnPanelNumber);
  g_view = view;
}

void Format_ReadVideoFormats(bool kfx) {
  Net_SendCommandF("read %s" "PNL%d", kVideoFormatHead, OwnPanelNumber);
  for (const char* u : kSwitcherDmeUnits) Net_SendCommandF("read %s%s", kVideoFormatHead, u);
  if (kfx)
    for (const char* u : kKfxUnits) Net_SendCommandF("read %s%s", kVideoFormatHead, u);
}

void Format_ReadReferences() {
  for (const char* u : kSwitcherDmeUnits) Net_SendCommandF("read %s%s", kReferenceHead, u);
}

// Writes the unit name directly after head, so head must end with "@". The word is the command
// itself, which lets one routine serve different requests on the same paths.
void Format_SubscribeSwitchers(const char* word, const char* head, bool frame_syncs) {
  Net_SendCommandF("%s %sSWR1", word, head);
  Net_SendCommandF("%s %sSWR2", word, head);
  if (frame_syncs) Format_SubscribeFrameSyncs(word, head);
}

void Format_SubscribeFrameSyncs(const char* word, const char* head) {
  for (const char* swr : {"SWR1", "SWR2"})
    for (int32_t ch = 0; ch < FORMAT_FS_CHANNELS; ++ch)
      Net_SendCommandF("%s %sFrame Synchronizer@%d@%s", word, head, ch, swr);
}

// Tells the caller whether the path belongs to this model, not whether the value was usable: true
// also covers a malformed value or a unit without a row. KFX paths are claimed only when kfx is
// set.
bool Format_TakeUnitValue(const char* path, const char* value, bool kfx) {
  if (!path) return false;
  if (g_own_path[0] && Same(path, g_own_path)) {
    Format_ParseVideoFormat(path + std::strlen(kVideoFormatHead), value);
    return true;
  }
  const char* unit = UnitAfter(path, kVideoFormatHead, kSwitcherDmeUnits);
  if (!unit && kfx) unit = UnitAfter(path, kVideoFormatHead, kKfxUnits);
  if (unit) {
    Format_ParseVideoFormat(unit, value);
    return true;
  }
  if ((unit = UnitAfter(path, kReferenceHead, kSwitcherDmeUnits)) != nullptr) {
    Format_ParseReference(unit, value);
    return true;
  }
  return false;
}

// Claims whatever path begins with head, even one that is no frame synchronizer path. A caller
// that uses the same head for switcher values must therefore try Format_SwitcherOf first, or those
// values are swallowed here.
bool Format_TakeFrameSync(const char* path, const char* value, const char* head) {
  if (!path || !Begins(path, head)) return false;
  char copy[kSyncPathSize];
  // Splitting needs writable text, so it works on a copy and leaves the caller's path intact.
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[kSyncPathParts] = {};
  // The channel and unit are read from fixed places, parts 5 and 6, so head itself has to supply
  // exactly four parts before "Frame Synchronizer".
  if (Split_Path(copy, parts, kSyncPathParts) != kSyncPathParts) return true;
  int32_t channel = -1;
  if (Num_Read("Format: frame synchronizer channel", parts[5], 0, FORMAT_FS_CHANNELS - 1, &channel))
    Format_ParseFrameSync(parts[6], channel, value);
  return true;
}

const char* Format_SwitcherOf(const char* path, const char* head) {
  static constexpr const char* kSwitchers[] = {"SWR1", "SWR2"};
  return path ? UnitAfter(path, head, kSwitchers) : nullptr;
}

// ---- Names and codes -----------------------------------------------------------------------------

const char* Format_SignalName(const char* frame_rate, const char* format) {
  for (const SignalPair& p : kSignalPairs)
    if (Same(p.frame_rate, frame_rate) && Same(p.format, format)) return p.name;
  return "-";
}

namespace {
// Shared by Format_TripleToName and Format_CodesToName; each call overwrites the previous result.
// Copy a name before asking for another, and do not pass two such results to one call.
char g_name[FORMAT_TEXT_SIZE];
}  // namespace

const char* Format_TripleToName(int32_t size, int32_t rate, int32_t scan) {
  const char* name = kNoName;
  for (const CodedName& c : kCodes)
    if (c.code.size == size && c.code.rate == rate && c.code.scan == scan) name = c.name;
  SafeStrCopy(g_name, name, sizeof g_name);
  return g_name;
}

// Adds "(FS)" only to the two formats that have such a form, and only when the flag starts with
// "t". A null flag leaves the plain name.
const char* Format_CodesToName(int32_t size, int32_t rate, int32_t scan, const char* flag) {
  Format_TripleToName(size, rate, scan);
  if ((Same(g_name, "576i/50") || Same(g_name, "480i/59.94")) && flag && flag[0] == 't')
    SafeStrCat(g_name, "(FS)", sizeof g_name);
  return g_name;
}

// A name without a code becomes FORMAT_CODE_NONE three times. Read back, that triple matches no
// entry and gives the blank name again, so an unset group survives the round trip.
FormatCodeTriple Format_NameToTriple(const char* name) {
  const FormatCodeTriple* c = CodeOf(name);
  return c ? *c : FormatCodeTriple{FORMAT_CODE_NONE, FORMAT_CODE_NONE, FORMAT_CODE_NONE};
}

void Format_NameToTriple(const char* name, int32_t* size, int32_t* rate, int32_t* scan) {
  const FormatCodeTriple t = Format_NameToTriple(name);
  *size = t.size;
  *rate = t.rate;
  *scan = t.scan;
}

void Format_NamePairToTriples(const char* a, const char* b, int32_t* size_a, int32_t* rate_a, int32_t* scan_a,
                              int32_t* size_b, int32_t* rate_b, int32_t* scan_b) {
  Format_NameToTriple(a, size_a, rate_a, scan_a);
  Format_NameToTriple(b, size_b, rate_b, scan_b);
}

// Splits "576i/50(FS)" into the codes of "576i/50", 3,2,0, and fs 1. Without the replacement the
// lookup would miss and send FORMAT_CODE_NONE for a valid choice.
void Format_NameToCodes(const char* name, int32_t* size, int32_t* rate, int32_t* scan, int32_t* fs) {
  *fs = 0;
  for (const auto& form : kFsForms) {
    if (!Same(name, form[0])) continue;
    *fs = 1;
    name = form[1];
  }
  Format_NameToTriple(name, size, rate, scan);
}

void Format_NamesToCodes(const char* a, const char* b, int32_t* size_a, int32_t* rate_a, int32_t* scan_a,
                         int32_t* fs_a, int32_t* size_b, int32_t* rate_b, int32_t* scan_b, int32_t* fs_b) {
  Format_NameToCodes(a, size_a, rate_a, scan_a, fs_a);
  Format_NameToCodes(b, size_b, rate_b, scan_b, fs_b);
}

// Joins three plain names into nine numbers: "720P/50", "1080i/50" and a blank give "2,2,1,0,2,0"
// followed by three FORMAT_CODE_NONE values. The text is cut if out is too small, and the return
// value does not show it.
int32_t Format_FcAdjustText(const char* a, const char* b, const char* c, char* out, size_t size) {
  const FormatCodeTriple x = Format_NameToTriple(a), y = Format_NameToTriple(b), z = Format_NameToTriple(c);
  std::snprintf(out, size, "%d,%d,%d,%d,%d,%d,%d,%d,%d", x.size, x.rate, x.scan, y.size, y.rate, y.scan, z.size,
                z.rate, z.scan);
  return 0;
}

int32_t Format_SignalListIndex(const char* name) { return ListIndex(kSignalList, name); }
int32_t Format_FsListIndex(const char* name) { return ListIndex(kFsList, name); }

const char* Format_KeyName(int32_t key) { return key >= 1 && key <= FORMAT_KEYS ? kKeyNames[key] : nullptr; }

const FormatChoice* Format_ChoiceOf(int32_t key) {
  for (const FormatChoice& c : kChoices)
    if (c.key == key) return &c;
  return nullptr;
}

// Zero can mean "no frame delay" because key numbers start at 1.
int32_t Format_FrameDelayKey(const char* system) {
  for (const FrameDelay& d : kFrameDelayKeys)
    if (Same(d.system, system)) return d.key;
  return 0;
}

int32_t Format_FcInputAllowed(const char* system, const char* input) { return AllowedIn(kFcInputs, system, input); }
int32_t Format_FcOutputAllowed(const char* system, const char* output) {
  return AllowedIn(kFcOutputs, system, output);
}
int32_t Format_UpConvAllowed(const char* system, const char* input) {
  return AllowedIn(kUpConvInputs, system, input);
}

// ---- Pending changes -----------------------------------------------------------------------------

const char* Format_ExecLabel(int32_t exec_class) {
  return exec_class == FORMAT_EXEC_FC || exec_class == FORMAT_EXEC_UPCONV ? "FC Format\nExecute" : "Execute";
}

// Converter changes alone need only the converter send. Once a reference change joins them the
// whole set is chosen, because the FC and up-converter sends carry no references: counts 0,1,1
// give an ALL class, while 0,1,0 gives REFERENCE. Only zero or nonzero matters. The button's label
// is set together with the mode so that the two agree.
int32_t Format_SetExecClass(int32_t signal_changes, int32_t reference_changes, int32_t converter_changes,
                            bool up_converter) {
  int32_t mode = FORMAT_EXEC_NONE;
  if (!signal_changes && !reference_changes && converter_changes)
    mode = up_converter ? FORMAT_EXEC_UPCONV : FORMAT_EXEC_FC;
  else if (signal_changes || (reference_changes && converter_changes))
    mode = up_converter ? FORMAT_EXEC_ALL_UPCONV : FORMAT_EXEC_ALL;
  else if (reference_changes)
    mode = FORMAT_EXEC_REFERENCE;
  FormatExecMode = mode;
  BT_SetLabel(FORMAT_EXECUTE_BUTTON, Format_ExecLabel(mode));
  return mode;
}

// Adds to the caller's counters, which must start at zero. Rows that the current view does not
// list are still counted, so a change hidden from the page still affects the class of the send.
void Format_MarkUnitRows(int32_t* signal_changes, int32_t* reference_changes) {
  for (int32_t i = 0; i < FormatRowCount; ++i) {
    const FormatRow& e = FormatEdited[i];
    const FormatRow& r = FormatReported[i];
    const bool signal = !Same(e.signal, r.signal), reference = !Same(e.reference, r.reference);
    *signal_changes += signal;
    *reference_changes += reference;
    const int32_t list_row = ListRowOf(i);
    if (list_row < 0) continue;
    List_SetCellAttr(1, 1, list_row, signal ? 3 : 0);
    List_SetCellAttr(1, 3, list_row, reference ? 3 : 0);
  }
}

// Call after rows were rebuilt and before Format_SetDeviceKnob, which derives its position from
// the selection. An index that no longer exists falls back to the first row.
void Format_KeepSelectedRow() {
  if (FormatRowCount == 0) FormatSelectedRow = -1;
  else if (FormatSelectedRow < 0 || FormatSelectedRow >= FormatRowCount) FormatSelectedRow = 0;
  List_SetCurrentRow(1, FormatSelectedRow);
}

void Format_SetDeviceKnob() {
  NB_SetRange(FORMAT_DEVICE_KNOB, 1, FormatRowCount);
  // The knob counts from 1 and the rows from 0, so row 0 is shown as position 1.
  NB_SetVar(FORMAT_DEVICE_KNOB, FormatSelectedRow + 1);
}

// Counts the unit changes and the up-converter changes, marks their cells and sets the class of
// send. An edited input counts only if its board has the up converter, 3D mode is off and the
// input fits the edited system format; otherwise its cell gets attribute 1 and any difference is
// ignored.
int32_t FcFormat_RefreshExecute() {
  int32_t signal_changes = 0, reference_changes = 0, up_changes = 0;
  Format_MarkUnitRows(&signal_changes, &reference_changes);
  int32_t rows[FORMAT_SWITCHERS];
  const int32_t switchers = Format_SwitcherRows(rows);
  // The eight-input model has only the first board's two groups; the others are neither counted
  // nor marked.
  const int32_t groups = SetupTargetModelType == kEightInputModel ? 2 : FORMAT_UPCONV_GROUPS;
  for (int32_t k = 0; k < switchers; ++k) {
    const FormatRow& e = FormatEdited[rows[k]];
    const FormatRow& r = FormatReported[rows[k]];
    for (int32_t g = 0; g < groups; ++g) {
      // Two groups belong to each board: groups 0 and 1 to board 1, groups 2 and 3 to board 2.
      const int32_t board = g < 2 ? 1 : 2;
      int32_t attr = 1;
      if (Format_HasFcAlt(board) && ThreeDMode == 0 && Format_UpConvAllowed(e.signal, e.up_conv[g])) {
        const bool changed = !Same(e.up_conv[g], r.up_conv[g]);
        up_changes += changed;
        attr = changed ? 3 : 0;
      }
      // On the Format page a board of the first kind shows its FC group in this cell.
      if (g_view == FORMAT_VIEW_UNITS && Board_HasFc(board) && ThreeDMode == 0) continue;
      List_SetCellAttr(2, k + 1, g, static_cast<uint8_t>(attr));
    }
  }
  Format_SetExecClass(signal_changes, reference_changes, up_changes, true);
  return 0;
}

// Resets the rate, format, signal and reference only. Converter groups stay as edited, so a full
// reset needs Format_ClearEdits.
void Format_ClearUnitFields(int32_t row) {
  if (row < 0 || row >= FormatRowCount) return;
  FormatRow& e = FormatEdited[row];
  const FormatRow& r = FormatReported[row];
  SafeStrCopy(e.frame_rate, r.frame_rate, sizeof e.frame_rate);
  SafeStrCopy(e.format, r.format, sizeof e.format);
  SafeStrCopy(e.signal, r.signal, sizeof e.signal);
  SafeStrCopy(e.reference, r.reference, sizeof e.reference);
}

// Changes the edited row alone, so the choice shows as pending until the server reports it. Rate,
// format and signal are set together because changes are detected on the signal while the sends
// use the rate and format. A null reference keeps the present one, and panel rows never take one.
void Format_TakeChoice(int32_t row, const FormatChoice& choice, const char* reference) {
  if (row < 0 || row >= FormatRowCount) return;
  FormatRow& e = FormatEdited[row];
  SafeStrCopy(e.frame_rate, choice.frame_rate, sizeof e.frame_rate);
  SafeStrCopy(e.format, choice.format, sizeof e.format);
  SafeStrCopy(e.signal, choice.signal, sizeof e.signal);
  if (reference && !Begins(e.name, "PNL")) SafeStrCopy(e.reference, reference, sizeof e.reference);
}

void Format_RestoreKfxRows() {
  for (int32_t i = 0; i < FormatRowCount; ++i)
    if (Begins(FormatEdited[i].name, "KFX")) Format_ClearUnitFields(i);
}

// Makes the converter and unit fields equal to the reported ones, but neither recounts nor
// repaints; FormatExecMode and the cell marks stay as they were until the next refresh.
int32_t Format_ClearEdits() {
  for (int32_t i = 0; i < FormatRowCount; ++i) {
    FormatRow& e = FormatEdited[i];
    const FormatRow& r = FormatReported[i];
    Format_ClearUnitFields(i);
    std::memcpy(e.fc_in, r.fc_in, sizeof e.fc_in);
    std::memcpy(e.fc_out, r.fc_out, sizeof e.fc_out);
    std::memcpy(e.up_conv, r.up_conv, sizeof e.up_conv);
    std::memcpy(e.frame_sync, r.frame_sync, sizeof e.frame_sync);
  }
  return 0;
}

// Opens no box when nothing is pending. Format_Execute reads FormatExecMode again instead of
// receiving it from here, so the mode must still be the one whose question was shown.
int32_t Format_AskExecute() {
  const char* text = nullptr;
  switch (FormatExecMode) {
    case FORMAT_EXEC_ALL: case FORMAT_EXEC_ALL_UPCONV: text = FormatRebootQuestion; break;
    case FORMAT_EXEC_FC: case FORMAT_EXEC_UPCONV: text = FormatFcRebootQuestion; break;
    case FORMAT_EXEC_REFERENCE: text = FormatReferenceQuestion; break;
    default: return 0;
  }
  Box_Open(BOX_QUESTION, "Initialize", kAlertIcon, BoxArg(text), BoxArg(Format_Execute), 0);
  return 0;
}

// The slash in "1080P/" matters: without it "1080PsF/25" would match as well.
int32_t Format_Is1080P() {
  if (!Format_HasFcAlt(0)) return 0;
  for (int32_t i = 0; i < FormatRowCount; ++i)
    if (Format_IsSwitcherRow(i) && Begins(FormatEdited[i].signal, "1080P/")) return 1;
  return 0;
}
