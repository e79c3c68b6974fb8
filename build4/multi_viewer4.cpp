// The compact switcher's Multi Viewer pages: their lists, keys and knobs, then the model they share
// (the windows of both viewers, the source and output tables they name), then each page's code.
#include "build4/multi_viewer4.h"

#include <cstdio>
#include <cstring>

#include "build4/output_rows4.h"
#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/sw_output.h"

// Runs two pages over one model, Mv4: one sets split, names and border, the other assigns a source
// or an output to a window. Reported values go through OnValue into the model, and Refresh then
// redraws lists, lamps and knobs from it. Keys that change the switcher only send a put, so the
// display follows when the new value is reported. Viewer, window, mode and entry are local
// selections that both pages share. g.assign_page must be set before subscribing or drawing, since
// it decides which items, columns and button meanings apply.
#define MV4 SW_OUTPUT "@Multi Viewer"
#define MV4_KEY "LOCAL@" MV4 "@"
// The Source/Output Select keys' items are spelled so.
#define MV4_SELECT_KEY "LOCAL@Enineering Setup@Switcher@Output@Multi Viewer@Source/Output Select@"

namespace {
constexpr ButtonRecord ViewerKey(int32_t id, const char* label, const char* item) {
  return SwButton(id, BT_SELECT, label, "Multi Viewer", item);
}
constexpr ButtonRecord SplitKey(int32_t id, const char* label, const char* item) {
  return SwButton(id, BT_SELECT, label, "Split Mode", item);
}
constexpr KnobRecord kKnobsEnd = {0, nullptr, 0, 0, 0, nullptr, 0};
// First knob of both pages. It counts from 1 while Mv4.window counts from 0, hence the + 1 and - 1
// in Refresh and Proc.
constexpr KnobRecord kWindowKnob = {1, "Window No", 16, 1, MV4_WINDOWS, "Panel@Common@Knob0", 1};
}  // namespace

// The fifth column exists on this page only, so ShowWindows writes column 4 only when the assign
// page is not up.
const ListRecord SwitcherMultiViewerSplitLists[] = {
    {1, 5, 10, 100, 76, {"Win #", "Src #", "Out #", "Src/Output Name", "Name Display"}, {60, 60, 60, 150, 150},
     {LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 320, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// OnKey and SelectViewer compare the words after '#' as text, so "1" or "Split 10" must be spelled
// the same here and there.
const ButtonRecord SwitcherMultiViewerSplitButtons[] = {
    ViewerKey(33, "1", MV4_KEY "Multi Viewer#1"),
    ViewerKey(34, "2", MV4_KEY "Multi Viewer#2"),
    SwButton(35, BT_TOGGLE, "Name\nDisplay", nullptr, MV4_KEY "Name Display#*"),
    SplitKey(49, "Split 4", MV4_KEY "Split Mode#Split 4"),
    SplitKey(50, "Split 10", MV4_KEY "Split Mode#Split 10"),
    SplitKey(51, "Split 16", MV4_KEY "Split Mode#Split 16"),
    SwButton(52, BT_TOGGLE, "All Name\nDisplay", nullptr, MV4_KEY "All Name Display#*"),
    SwButton(53, BT_TOGGLE, "Border\nEnable", nullptr, MV4_KEY "Border Enable#*"),
    SwButton(54, BT_JUMP, "Source/\nOutput\nAssign", nullptr, "#73330010"),
    SW_BUTTONS_END,
};
// The page adds the Name Position knobs of the viewer and the switcher's format.
const KnobRecord SwitcherMultiViewerSplitKnobs[] = {kWindowKnob, kKnobsEnd};
const PageProcPair SwitcherMultiViewerSplitPair = {SwitcherMultiViewerSplitPage_Proc, SwitcherMultiViewerSplitPage_Init};

// List 2 holds sources or outputs in turn; the titles given here are replaced by ShowEntries when
// the mode is the output one.
const ListRecord SwitcherMultiViewerSrcOutAssignLists[] = {
    {1, 4, 10, 100, 76, {"Win #", "Src #", "Out #", "Src/Output Name"}, {48, 48, 48, 135}, {LIST_SEPARATOR_NONE}, 0,
     1, 0, 76, 320, 0},
    {2, 2, 15, 476, 76, {"Src #", "Src Name"}, {40, 130}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 429, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Numbers 52 to 54 have other meanings here than on the split page (53 is Source here, Border
// Enable there), so ShowButtons must know which page is up.
const ButtonRecord SwitcherMultiViewerSrcOutAssignButtons[] = {
    ViewerKey(33, "1", MV4_KEY "Multi Viewer#1"),
    ViewerKey(34, "2", MV4_KEY "Multi Viewer#2"),
    SplitKey(49, "Split 4", MV4_KEY "Split Mode#Split 4"),
    SplitKey(50, "Split 10", MV4_KEY "Split Mode#Split 10"),
    SplitKey(51, "Split 16", MV4_KEY "Split Mode#Split 16"),
    SwButton(52, BT_MOMENTARY, "Set", nullptr, MV4_KEY "Set#*"),
    SwButton(53, BT_SELECT, "Source", "Source/Output Select", MV4_SELECT_KEY "Source#*"),
    SwButton(54, BT_SELECT, "Output", "Source/Output Select", MV4_SELECT_KEY "Output#*"),
    SW_BUTTONS_END,
};
const KnobRecord SwitcherMultiViewerSrcOutAssignKnobs[] = {
    kWindowKnob,
    {2, "Src No", 16, 1, MV4_SOURCES, "Panel@Common@Knob1", 1},
    kKnobsEnd,
};
const PageProcPair SwitcherMultiViewerSrcOutAssignPair = {SwitcherMultiViewerSrcOutAssignPage_Proc,
                                                          SwitcherMultiViewerSrcOutAssignPage_Init};

// Both viewers start at split 16, so no window row is grey until a smaller split is reported.
Mv4Model Mv4 = {{{{}, 16, 0, 0}, {{}, 16, 0, 0}}, {}, {}, 0, 0, 0, 0};

namespace {

using sw::Equals;
using sw::Text;

constexpr const char kSourceList[] = "Engineering Setup@Panel@Xpt Assign@Source@List";
constexpr int32_t kSourceListFields = 4;
constexpr int32_t kSetKey = 52;

// Takes the place of the source column in mode 1; the range of knob 2 then agrees with the bound
// that EntryCount gives.
const KnobRecord kOutputKnobs[] = {
    kWindowKnob,
    {2, "Output No", 16, 1, MV4_OUTPUTS, "Panel@Common@Knob1", 1},
    kKnobsEnd,
};

// What belongs to the page on screen and not to the switcher. The knob records point into
// knob_items, so the texts live here and not on the stack of PositionKnobs.
struct PageState {
  bool assign_page = false;  // the Source/Output Assign page is on screen
  int32_t listed_mode = -1;  // the table list 2 holds, -1 none
  KnobRecord knobs[4];       // the Multi Viewer page's column
  char knob_items[2][64];
};
PageState g;

// Viewer, Window and Entry index without a check. They rely on Open resetting a selection that is
// out of range and on the Select functions refusing one.
Mv4Viewer& Viewer() { return Mv4.viewers[Mv4.viewer]; }
Mv4Window& Window() { return Viewer().windows[Mv4.window]; }
// A code counts as unset when it equals MV4_EMPTY, the marker that ResetRows writes.
bool Empty(const char* text) { return std::strcmp(text, MV4_EMPTY) == 0; }
bool Locked() { return SetupLock_PageLocked() != 0; }
int32_t EntryCount() { return Mv4.mode == 0 ? MV4_SOURCES : MV4_OUTPUTS; }
const Mv4Entry& Entry() { return Mv4.mode == 0 ? Mv4.sources[Mv4.entry] : Mv4.outputs[Mv4.entry]; }

// ---- Items ----------------------------------------------------------------------------------

void Subscriptions(const char* verb) {
  // The same walk serves "add" and "remove", so g.assign_page must have the same value both times.
  // With 2 viewers of 16 windows the split page has 2 + 2 x (16 x 3 + 2) = 102 items, the assign
  // page 2 + 2 x (16 x 2 + 1) = 68.
  Net_SendCommandF("%s %s@%s", verb, SW_OUTPUT, "Source");
  Net_SendCommandF("%s %s@%s", verb, SW_OUTPUT, "Assign");
  for (int32_t v = 1; v <= MV4_VIEWERS; ++v) {
    for (int32_t w = 1; w <= MV4_WINDOWS; ++w) {
      Net_SendCommandF("%s %s@Viewer%d@Window%02d@%s", verb, MV4, v, w, "Output Assign");
      Net_SendCommandF("%s %s@Viewer%d@Window%02d@%s", verb, MV4, v, w, "Source Assign");
      if (!g.assign_page) Net_SendCommandF("%s %s@Viewer%d@Window%02d@Name%02d@%s", verb, MV4, v, w, 1, "Name Enable");
    }
    Net_SendCommandF("%s %s@Viewer%d@%s", verb, MV4, v, "Split Mode");
    if (!g.assign_page) Net_SendCommandF("%s %s@Viewer%d@%s", verb, MV4, v, "Border Enable");
  }
}

void ResetRows() {
  // Only the reported codes and name flags are cleared. Split, border and the entries' names stay,
  // and so does the text a row last showed, until new values resolve it.
  for (Mv4Viewer& viewer : Mv4.viewers) {
    for (int32_t w = 0; w < MV4_WINDOWS; ++w) {
      Mv4Window& r = viewer.windows[w];
      std::snprintf(r.number, sizeof r.number, "%d", w + 1);
      SafeStrCopy(r.source, MV4_EMPTY, sizeof r.source);
      SafeStrCopy(r.output, MV4_EMPTY, sizeof r.output);
      SafeStrCopy(r.name, MV4_EMPTY, sizeof r.name);
    }
  }
  for (int32_t k = 0; k < MV4_SOURCES; ++k) std::snprintf(Mv4.sources[k].number, sizeof Mv4.sources[k].number, "%d", k + 1);
  for (int32_t o = 0; o < MV4_OUTPUTS; ++o) std::snprintf(Mv4.outputs[o].number, sizeof Mv4.outputs[o].number, "%d", o + 1);
}

// ---- Display --------------------------------------------------------------------------------

// A window shows the source its code names, else the output; codes that name nothing change nothing.
void ResolveWindow(Mv4Window& r) {
  if (!Empty(r.source)) {
    for (const Mv4Entry& s : Mv4.sources) {
      // An entry without a code has not been named by the source list yet; skipping it keeps an
      // empty source value from matching it.
      if (s.code[0] == '\0' || std::strcmp(s.code, r.source) != 0) continue;
      SafeStrCopy(r.shown, s.name, sizeof r.shown);
      SafeStrCopy(r.source_number, s.number, sizeof r.source_number);
      // The other number is blanked so that a row never shows a source and an output number
      // together.
      SafeStrCopy(r.output_number, MV4_EMPTY, sizeof r.output_number);
      return;
    }
  }
  if (Empty(r.output)) return;
  for (const Mv4Entry& o : Mv4.outputs) {
    // The match is on text, so the reported output must be spelled like the entry's number: "5"
    // matches, "05" does not. Set sends the number in this same form.
    if (std::strcmp(o.number, r.output) != 0) continue;
    SafeStrCopy(r.shown, o.name, sizeof r.shown);
    SafeStrCopy(r.output_number, o.number, sizeof r.output_number);
    SafeStrCopy(r.source_number, MV4_EMPTY, sizeof r.source_number);
    return;
  }
}

void AllNames(Mv4Viewer& viewer) {
  int32_t all = 1;
  // Only windows inside the split count: at split 4, windows 1 to 4 on "On" give 1 even if window
  // 5 is off.
  for (int32_t w = 0; w < viewer.split && w < MV4_WINDOWS; ++w)
    if (!Equals(viewer.windows[w].name, "On")) all = 0;
  viewer.all_names = all;
}

void ShowWindows() {
  Mv4Viewer& viewer = Viewer();
  for (int32_t w = 0; w < MV4_WINDOWS; ++w) {
    Mv4Window& r = viewer.windows[w];
    // Resolved again at each drawing, because a source or output name may arrive after the window
    // value that refers to it.
    ResolveWindow(r);
    List_SetCell(1, 0, w, r.number);
    List_SetCell(1, 1, w, r.source_number);
    List_SetCell(1, 2, w, r.output_number);
    List_SetCell(1, 3, w, r.shown);
    if (!g.assign_page) List_SetCell(1, 4, w, r.name);
    // At split 4 the rows 4 to 15, windows 5 to 16, are grey.
    List_SetRowAttr(1, w, w >= viewer.split ? 1 : 0);
  }
  List_Refresh(1);
}

void ShowEntries() {
  const bool sources = Mv4.mode == 0;
  // Titles change and old rows are cleared only when the table changes, so that rows of a longer
  // table do not remain under a shorter one. Open sets listed_mode to -1 to force this on a new
  // page.
  if (g.listed_mode != Mv4.mode) {
    List_SetColumnTitle(2, 0, sources ? "Src #" : "Out #");
    List_SetColumnTitle(2, 1, sources ? "Src Name" : "Output Name");
    List_Clear(2);
    g.listed_mode = Mv4.mode;
  }
  for (int32_t k = 0; k < EntryCount(); ++k) {
    const Mv4Entry& e = sources ? Mv4.sources[k] : Mv4.outputs[k];
    List_SetCell(2, 0, k, e.number);
    List_SetCell(2, 1, k, e.name);
    List_SetRowAttr(2, k, !sources && e.grey ? 1 : 0);
  }
  List_Refresh(2);
}

void SetLamp(int32_t id, bool on) { BT_SetState(id, on ? BT_STATE_ON : BT_STATE_OFF); }

void ShowButtons() {
  const Mv4Viewer& viewer = Viewer();
  SetLamp(33, Mv4.viewer == 0);
  SetLamp(34, Mv4.viewer == 1);
  SetLamp(49, viewer.split == 4);
  SetLamp(50, viewer.split == 10);
  SetLamp(51, viewer.split == 16);
  if (g.assign_page) {
    SetLamp(53, Mv4.mode == 0);
    SetLamp(54, Mv4.mode == 1);
    // Under the setup lock the keys keep the inhibit that Init gave them; without this test a
    // refresh would release them. Set is grey only for a grey output.
    if (!Locked()) BT_SetInhibit(kSetKey, Mv4.mode == 1 && Entry().grey ? 1 : 0);
    return;
  }
  SetLamp(35, Equals(Window().name, "On"));
  SetLamp(52, viewer.all_names != 0);
  SetLamp(53, viewer.border != 0);
  // Name Display acts on the selected window, so it is grey when that window lies outside the
  // split, such as window 5 (index 4) at split 4.
  if (!Locked()) BT_SetInhibit(35, Mv4.window >= viewer.split ? 1 : 0);
}

void Refresh() {
  // The lists come first, then the lamps and knobs, all from the model; this also brings the knobs
  // into line after a selection made in a list.
  ShowWindows();
  if (g.assign_page) ShowEntries();
  ShowButtons();
  NB_SetVar(1, Mv4.window + 1);
  if (g.assign_page) NB_SetVar(2, Mv4.entry + 1);
}

// The Name Position knobs of the selected viewer at the switcher's format.
void PositionKnobs() {
  // Any SwrFormat other than 1, 2 or 3 takes the 1080 items. The format is read only here, when
  // the page opens or a viewer key is pressed.
  const char* format = "1080";
  if (SwrFormat == 1) format = "480";
  else if (SwrFormat == 2) format = "576";
  else if (SwrFormat == 3) format = "720";
  g.knobs[0] = kWindowKnob;
  for (int32_t k = 0; k < 2; ++k) {
    // The viewer is part of the item, so the column must be built anew when the viewer changes.
    // For the second viewer at 1080, the V knob gets "~@Viewer2@Name01@V Position 1080".
    std::snprintf(g.knob_items[k], sizeof g.knob_items[k], "~@Viewer%d@Name01@%c Position %s", Mv4.viewer + 1,
                  k == 0 ? 'H' : 'V', format);
    g.knobs[k + 1] = {k + 2, k == 0 ? "Name\nPosition H" : "Name\nPosition V", 16, 0, 100, g.knob_items[k], 1};
  }
  g.knobs[3] = kKnobsEnd;
  NB_Create(g.knobs, "");
}

void ModeKnobs() { NB_Create(Mv4.mode == 0 ? SwitcherMultiViewerSrcOutAssignKnobs : kOutputKnobs, ""); }

// ---- Values ---------------------------------------------------------------------------------

void NameOutput(int32_t o, const char* name) {
  Mv4Entry& e = Mv4.outputs[o];
  SafeStrCopy(e.name, name, sizeof e.name);
  // An output on an output-type source cannot be shown in a window.
  e.grey = OutputType_IsName(e.name) ? 1 : 0;
}

void OnAssign(const char* value) {
  int32_t o = 0;
  uint32_t kind = 0;
  // The parsed number indexes both Mv4.outputs and SwOutputs.rows, so it is checked before either
  // is touched.
  if (SwOutput_ParseAssignValue(value, &o, &kind) != 0 || o < 0 || o >= MV4_OUTPUTS) return;
  const SwOutputRow& row = SwOutputs.rows[o];
  // The kind picks a source table below, so a row whose kind has no table is left alone.
  if (row.kind >= static_cast<uint32_t>(SW_SOURCE_TABLES)) return;
  SafeStrCopy(Mv4.outputs[o].code, row.code, sizeof Mv4.outputs[o].code);
  const int32_t count = SwOutputs.count[row.kind] < MV4_OUTPUTS ? SwOutputs.count[row.kind] : MV4_OUTPUTS;
  // If no entry has the code yet, the output keeps its old name; OnSource names it once the
  // source's label arrives, so the two values may come in either order.
  for (int32_t j = 0; j < count; ++j) {
    const SwSourceEntry& s = SwOutputs.sources[row.kind][j];
    if (std::strcmp(s.code, row.code) != 0) continue;
    NameOutput(o, s.label);
    return;
  }
}

void OnSource(const char* value) {
  int32_t t = 0, j = 0;
  if (SwOutput_ParseSourceValue(value, &t, &j) != 0) return;
  if (t < 0 || t >= SW_SOURCE_TABLES || j < 0 || j >= SW_SOURCE_ENTRIES) return;
  const SwSourceEntry& s = SwOutputs.sources[t][j];
  // One source may feed several outputs, so the loop goes on after a match and renames each of
  // them.
  for (int32_t o = 0; o < MV4_OUTPUTS && o < SW_OUTPUTS; ++o) {
    const SwOutputRow& row = SwOutputs.rows[o];
    if (row.kind == static_cast<uint32_t>(t) && std::strcmp(row.code, s.code) == 0) NameOutput(o, s.label);
  }
}

// "<source number>,<..>,<name>,<..>": the source's compact entry takes the name.
void OnSourceList(const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* f[kSourceListFields + 1] = {};
  // The array has room for one field more than wanted, so that a line with too many fields can be
  // told from one with exactly four.
  if (Split_Commas(text, f, kSourceListFields + 1) != kSourceListFields) return;
  int32_t n = 0;
  if (!Num_Read("Multi Viewer source", f[0], 1, INT32_MAX, &n)) return;
  // The number n is mapped to a compact entry counted from 1, while the entry's code keeps n
  // itself. ResolveWindow compares that code with a window's source, and Set sends it.
  const int32_t k = Xpt_ToCompact(n);
  if (k < 1 || k > MV4_SOURCES) return;
  Mv4Entry& e = Mv4.sources[k - 1];
  SafeStrCopy(e.name, f[2], sizeof e.name);
  std::snprintf(e.code, sizeof e.code, "%d", n);
}

// The viewer (1, 2) of "Viewer<n>", the window of "Window<nn>" (1..16, or 0 for "Windowal"); 0 when
// the word is not one of them.
int32_t ViewerOf(const char* word) {
  int32_t v = 0;
  if (!sw::StartsWith(word, "Viewer")) return 0;
  return Num_Read("Multi Viewer viewer", word + 6, 1, MV4_VIEWERS, &v) ? v : 0;
}
int32_t WindowOf(const char* word, bool all_allowed) {
  // Here -1 means no window, since 0 already stands for all of them.
  int32_t w = 0;
  if (!sw::StartsWith(word, "Window")) return -1;
  if (all_allowed && Equals(word + 6, "al")) return 0;
  return Num_Read("Multi Viewer window", word + 6, 1, MV4_WINDOWS, &w) ? w : -1;
}

void OnWindowValue(Mv4Viewer& viewer, char** parts, int32_t count, const char* value) {
  // With seven parts the item name is parts[6], as in "...@Viewer1@Window03@Source Assign". A name
  // item has "Name01" in between, so it has eight parts and its item name is parts[7].
  const bool source = count == 7 && Equals(parts[6], "Source Assign");
  const bool output = count == 7 && Equals(parts[6], "Output Assign");
  const bool name = count == 8 && Equals(parts[7], "Name Enable");
  const int32_t w = WindowOf(parts[5], name);
  // "al" is accepted for names only, so w - 1 is a valid index in the assign branch.
  if (w < 0 || (w == 0 && !name)) return;
  if (source || output) {
    Mv4Window& r = viewer.windows[w - 1];
    // A window holds a source or an output, not both: storing one code unsets the other, and the
    // latest report wins.
    SafeStrCopy(source ? r.source : r.output, value, sizeof r.source);
    SafeStrCopy(source ? r.output : r.source, MV4_EMPTY, sizeof r.source);
  } else if (name) {
    if (w == 0) {
      // Sets the flag alone. The windows keep their own name states, and the next report for a
      // single window works the flag out again.
      viewer.all_names = Equals(value, "true") ? 1 : 0;
      return;
    }
    SafeStrCopy(viewer.windows[w - 1].name, Equals(value, "true") ? "On" : " ", sizeof viewer.windows[w - 1].name);
    AllNames(viewer);
  }
}

void OnViewerValue(const char* path, const char* value) {
  char text[NET_LINE_SIZE];
  // Splitting cuts the text in place, so it works on a copy of the path.
  SafeStrCopy(text, path, sizeof text);
  char* parts[9];
  const int32_t count = Split_Path(text, parts, 9);
  // parts[4] and parts[5] are read below, so shorter paths must stop here.
  if (count < 6) return;
  const int32_t v = ViewerOf(parts[4]);
  if (v == 0) return;
  Mv4Viewer& viewer = Mv4.viewers[v - 1];
  if (count == 6 && Equals(parts[5], "Split Mode")) {
    int32_t split = 0;
    // Any other value keeps the old split, which the row greying and AllNames use as a bound.
    if (!Equals(value, "4") && !Equals(value, "10") && !Equals(value, "16")) return;
    Num_Read(nullptr, value, 4, 16, &split);
    viewer.split = split;
    // A new split changes which windows count: going from 4 to 10 can turn the flag off although
    // no name changed.
    if (!g.assign_page) AllNames(viewer);
  } else if (count == 6 && Equals(parts[5], "Border Enable")) {
    if (g.assign_page) return;
    if (Equals(value, "true")) viewer.border = 1;
    else if (Equals(value, "false")) viewer.border = 0;
  } else {
    OnWindowValue(viewer, parts, count, value);
  }
}

bool OnValue(const char* path, const char* value) {
  // "LOCAL" paths are those of the page's own keys, which arrive through LMSG_BTNSEL. False tells
  // Proc that nothing changed and no redraw is needed.
  if (std::strstr(path, "LOCAL")) return false;
  if (Equals(path, SW_OUTPUT_ASSIGN)) OnAssign(value);
  else if (Equals(path, SW_OUTPUT_SOURCE)) OnSource(value);
  else if (Equals(path, kSourceList)) OnSourceList(value);
  else if (sw::StartsWith(path, MV4 "@Viewer")) OnViewerValue(path, value);
  else return false;
  return true;
}

// ---- Keys -----------------------------------------------------------------------------------

void PutNameEnable(const char* window, const char* value) {
  // The window is passed as text so that one form serves "03" and "al", the same words that
  // WindowOf reads back.
  Net_SendCommandF("put %s@Viewer%d@Window%s@Name%02d@%s#%s", MV4, Mv4.viewer + 1, window, 1, "Name Enable", value);
}

void SelectViewer(const char* value) {
  if (!Equals(value, "1") && !Equals(value, "2")) return;
  Mv4.viewer = value[0] - '1';
  // Only the split page has knobs whose items name the viewer; the assign page needs just the
  // refresh that follows in Proc.
  if (!g.assign_page) PositionKnobs();
}

void SelectMode(int32_t mode) {
  Mv4.mode = mode;
  // The two tables may differ in length, so the old index could lie outside the new one. It is
  // reset before anything reads Entry again.
  Mv4.entry = 0;
  ModeKnobs();
  ShowEntries();
  List_SetCurrentRow(2, 0);
}

void Set() {
  char window[12];
  std::snprintf(window, sizeof window, "%02d", Mv4.window + 1);
  const Mv4Entry& e = Entry();
  if (Mv4.mode == 1) {
    // An output is named by its plain number, a source by the code the source list gave it, not by
    // its place in list 2.
    Net_SendCommandF("put %s@Viewer%d@Window%s@%s#%s", MV4, Mv4.viewer + 1, window, "Output Assign", e.number);
  } else if (e.code[0] != '\0') {
    // A source the source list has not named yet has no code: an empty Source Assign would take
    // the window's source away on the switcher.
    Net_SendCommandF("put %s@Viewer%d@Window%s@%s#%s", MV4, Mv4.viewer + 1, window, "Source Assign", e.code);
  }
}

void OnKey(const char* path, const char* value) {
  const Mv4Viewer& viewer = Viewer();
  // The viewer and split keys serve both pages; the branches after them depend on which page is
  // up.
  if (Equals(path, MV4_KEY "Multi Viewer")) {
    SelectViewer(value);
  } else if (Equals(path, MV4_KEY "Split Mode")) {
    int32_t split = 0;
    if (Equals(value, "Split 4")) split = 4;
    else if (Equals(value, "Split 10")) split = 10;
    else if (Equals(value, "Split 16")) split = 16;
    // The model keeps the old split until the switcher reports the new one, so the lamps show what
    // is really set.
    if (split) Net_SendCommandF("put %s@Viewer%d@%s#%d", MV4, Mv4.viewer + 1, "Split Mode", split);
  } else if (g.assign_page) {
    if (Equals(path, MV4_KEY "Set")) Set();
    else if (Equals(path, MV4_SELECT_KEY "Source")) SelectMode(0);
    else if (Equals(path, MV4_SELECT_KEY "Output")) SelectMode(1);
  } else if (Equals(path, MV4_KEY "Name Display")) {
    char window[12];
    std::snprintf(window, sizeof window, "%02d", Mv4.window + 1);
    // A toggle sends the opposite of the last reported state. For window 3 while on, that is
    // "Window03@Name01@Name Enable#false".
    PutNameEnable(window, Equals(Window().name, "On") ? "false" : "true");
  } else if (Equals(path, MV4_KEY "All Name Display")) {
    PutNameEnable("al", viewer.all_names ? "false" : "true");
  } else if (Equals(path, MV4_KEY "Border Enable")) {
    Net_SendCommandF("put %s@Viewer%d@%s#%s", MV4, Mv4.viewer + 1, "Border Enable", viewer.border ? "false" : "true");
  }
}

void SelectWindow(intptr_t w) {
  if (w < 0 || w >= MV4_WINDOWS) return;
  Mv4.window = static_cast<int32_t>(w);
}
void SelectEntry(intptr_t k) {
  // The bound depends on the mode, so the same row number may be valid for one table and refused
  // for the other.
  if (k < 0 || k >= EntryCount()) return;
  Mv4.entry = static_cast<int32_t>(k);
}

int32_t Proc(uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_ITEM:
      // Messages that change nothing return before the full redraw at the end.
      if (!a || !OnValue(Text(a), Text(b))) return 0;
      break;
    case LMSG_BTNSEL:
      if (!a) return 0;
      OnKey(Text(a), Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1) SelectWindow(b);
      else if (a == 2 && g.assign_page) SelectEntry(b);
      else return 0;
      if (a == 1) List_SetCurrentRow(1, Mv4.window);
      break;
    case LMSG_KNOBVAR:
      // The knob moves the list here, and a list choice moves the knob through Refresh, so the two
      // stay on the same window.
      if (a == 1 && b >= 1 && b <= MV4_WINDOWS) {
        SelectWindow(b - 1);
        List_SetCurrentRow(1, Mv4.window);
      } else if (a == 2 && g.assign_page && b >= 1 && b <= EntryCount()) {
        SelectEntry(b - 1);
        List_SetCurrentRow(2, Mv4.entry);
      } else {
        return 0;
      }
      break;
    default: return 0;
  }
  Refresh();
  return 0;
}

void Open(bool assign_page) {
  // Must come first: the subscriptions, the choice of knobs and the drawing below all read it.
  g.assign_page = assign_page;
  Subscriptions("add");
  // The source list is asked for once and not subscribed to, unlike the other items.
  Net_SendCommandF("read %s", kSourceList);
  ResetRows();
  // The selection survives from the page shown before, so it is kept if valid and otherwise
  // returns to the first.
  if (Mv4.viewer < 0 || Mv4.viewer >= MV4_VIEWERS) Mv4.viewer = 0;
  if (Mv4.window < 0 || Mv4.window >= MV4_WINDOWS) Mv4.window = 0;
  g.listed_mode = -1;
  if (assign_page) {
    if (Mv4.mode != 1) Mv4.mode = 0;
    if (Mv4.entry < 0 || Mv4.entry >= EntryCount()) Mv4.entry = 0;
    ModeKnobs();
  } else {
    PositionKnobs();
  }
  // The rows are filled before a current row is set in them.
  Refresh();
  List_SetCurrentRow(1, Mv4.window);
  if (assign_page) List_SetCurrentRow(2, Mv4.entry);
}

}  // namespace

int32_t SwitcherMultiViewerSplitPage_Init(int32_t on) {
  if (!on) {
    // The flag is set to this page's own value again so that the items removed are those this page
    // added, even if the other page has changed it.
    g.assign_page = false;
    Subscriptions("remove");
    return 1;
  }
  Open(false);
  // Inhibited after Open has drawn the page; later refreshes leave these keys alone while locked.
  // The viewer keys and the jump key stay usable, as they change nothing on the switcher.
  if (Locked()) SwButtons_Inhibit({35, 49, 50, 51, 52, 53});
  return 0;
}

int32_t SwitcherMultiViewerSplitPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(code, a, b);
}

int32_t SwitcherMultiViewerSrcOutAssignPage_Init(int32_t on) {
  if (!on) {
    // As on the split page, the flag must name the page being closed, here to leave out the name
    // and border items it never added.
    g.assign_page = true;
    Subscriptions("remove");
    return 1;
  }
  Blit_SurfaceUpd(440, 200, Graphics_Image(IMG_hidariya));
  Open(true);
  // Only the keys that send a put are inhibited; choosing a viewer, Source or Output just changes
  // the view.
  if (Locked()) SwButtons_Inhibit({49, 50, 51, kSetKey});
  return 0;
}

int32_t SwitcherMultiViewerSrcOutAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(code, a, b);
}
