// The two Multi Viewer pages and the model they share: per viewer ("Viewer1", "Viewer2") the split
// mode (10 windows or "Split 4"), the border, each window's name display and output, and the name
// table of the outputs a window can show (Viewer1 outputs 1-24, Viewer2 25-48). The Multi Viewer
// page (0x73330009) sets the display, its Output Assign page (0x73330010) the windows' outputs.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/output_subpages.h"
#include "pages/setup_switcher/sw_output.h"
#include "pages/setup_system/eng_setup.h"

// Runs two pages over one shared model, mv. Both hand their messages to Proc, which sends server
// values to OnValue, keys to OnButton, and list rows and knob turns to OnList and OnKnob;
// mv.assign_page tells the shared code which page is open, so each entry sets it before drawing.
// Apart from choosing the viewer, keys only send put commands, and the model changes when the
// server reports the value back. Values are stored for both viewers, but only the chosen one is
// drawn, and ShowViewer redraws the page from the model.
#define SW_MV SW_OUTPUT "@Multi Viewer"
#define MV_LOCAL "LOCAL@" SW_MV "@"

namespace {
// Key ids stay 33 and 34 on both pages while the slot differs, which lets ShowViewer and
// FillOutputList use the same ids on either page. The first character of the label picks the item
// value: "1" gives #1, anything else #2.
constexpr ButtonRecord ViewerKey(int32_t id, int32_t slot, const char* label) {
  return SwButtonIn(slot, id, BT_SELECT, label, "Multi Viewer", label[0] == '1' ? MV_LOCAL "Multi Viewer#1"
                                                                                 : MV_LOCAL "Multi Viewer#2");
}
// OnKnob ignores a window number above the ten windows, so positions 11 to 16 of the wider range
// select nothing.
constexpr int32_t kWindowKnobMax = build::FourMe ? 16 : 10;
}  // namespace

const ListRecord SwitcherMultiViewerLists[] = {
    {1, 4, 10, 100, 76, {"Win NO", "Out#", "Assigned Output", "Name"}, {60, 60, 150, 150},
     {1, 1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 320, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord SwitcherMultiViewerButtons[] = {
    ViewerKey(33, 33, "1"),
    ViewerKey(34, 34, "2"),
    SwButton(35, BT_TOGGLE, "Name\nEnable", nullptr, MV_LOCAL "Name Enable#*"),
    SwButton(49, BT_SELECT, "Split 4", "Split Mode", MV_LOCAL "Split Mode#Split 4"),
    SwButton(50, BT_SELECT, "Split 10", "Split Mode", MV_LOCAL "Split Mode#Split 10"),
    SwButton(51, BT_TOGGLE, "All Name\nEnable", nullptr, MV_LOCAL "All Name Enable#*"),
    SwButton(52, BT_TOGGLE, "Border\nEnable", nullptr, MV_LOCAL "Border Enable#*"),
    SwButton(53, BT_JUMP, "Output\nAssign", nullptr, "#73330010"),
    SW_BUTTONS_END,
};
// The page builds the Name Position knobs of the viewer and the switcher's format.
const KnobRecord SwitcherMultiViewerKnobs[] = {
    {1, "Window No", 16, 1, kWindowKnobMax, "Panel@Common@Knob0", 7},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherMultiViewerPair = {SwitcherMultiViewerPage_Proc, SwitcherMultiViewerPage_Init};

const ListRecord SwitcherMvOutputAssignLists[] = {
    {1, 3, 10, 100, 76, {"Win No", "Out #", "Assigned Output"}, {60, 60, 135}, {1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0,
     76, 320, 0},
    {2, 2, 15, 451, 76, {"Out #", "Output"}, {60, 135}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 429, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The split keys sit in slots 51 and 52 but keep ids 49 and 50, the ones ApplySplit and ShowViewer
// light. OnButton compares the item words literally, so a change of wording here has to be made
// there as well.
const ButtonRecord SwitcherMvOutputAssignButtons[] = {
    ViewerKey(33, 49, "1"),
    ViewerKey(34, 50, "2"),
    SwButtonIn(51, 49, BT_SELECT, "Split 4", "Splti Mode", MV_LOCAL "Splti Mode#Split 4"),
    SwButtonIn(52, 50, BT_SELECT, "Split 10", "Splti Mode", MV_LOCAL "Splti Mode#Split 10"),
    SwButton(53, BT_MOMENTARY, "Set", nullptr, MV_LOCAL "Set#*"),
    SW_BUTTONS_END,
};
// The Output No range here suits Viewer1; ShowViewer replaces it with 25 to 48 for Viewer2.
const KnobRecord SwitcherMvOutputAssignKnobs[] = {
    {1, "Window No", 16, 1, kWindowKnobMax, "Panel@Common@Knob0", 1},
    {2, "Output No", 16, 1, 24, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherMvOutputAssignPair = {SwitcherMvOutputAssignPage_Proc, SwitcherMvOutputAssignPage_Init};

namespace {

using sw::Equals;
using sw::Text;

constexpr int32_t kViewers = 2, kWindows = 10, kOutputs = 48, kPerViewer = 24;
constexpr const char* kViewerWords[kViewers] = {"Viewer1", "Viewer2"};

// Window and output numbers have at most two digits, so three bytes hold them with the terminator.
struct MvWindowRow {
  char number[3];
  char output[3];
  char name[24];
  char enable[8];
};
struct MvOutputNameRow {
  char number[20];
  char name[20];
};
struct MultiViewerModel {
  MvWindowRow windows[kViewers][kWindows];
  MvOutputNameRow outputs[kOutputs];
  // Starts at 10, so a viewer is drawn with all windows until the server reports its mode.
  int32_t split[kViewers] = {10, 10};
  char border[kViewers][6] = {"false", "false"};
  // Kept when a page closes, so both pages open on the viewer chosen last.
  int32_t viewer;
  // Counts from 0. Opening the Multi Viewer page sets it to 0, while the Output Assign page takes
  // it over as it is.
  int32_t window;
  int32_t assign_page;  // 1 on the Output Assign page
  int32_t knob_viewer;
  KnobRecord knobs[4];  // the Multi Viewer page's column, its position items by viewer and format
  // Backing text for the item pointers in knobs, so it has to live as long as the knob column.
  char knob_items[2][64];
};
MultiViewerModel mv;

constexpr int32_t kSplit4Key = 49, kSplit10Key = 50;

void WindowWord(int32_t w, char* out, size_t size) { std::snprintf(out, size, "Window%02d", w + 1); }
bool Enabled(const MvWindowRow& r) { return std::strcmp(r.enable, "true") == 0; }

// Two conditions grey key 35: the setup lock, or Split 4 with a window beyond the fourth. Window
// index 4 is greyed under Split 4, while under Split 10 it is open. The split is read from key 49,
// so that key has to be up to date before this runs.
void WindowButtons() {
  const bool locked = EngSetup_PageLocked();
  // A refresh never releases what the setup lock greyed on entry.
  if (!Board_HasOut(2)) BT_SetInhibit(34, 1);
  else if (!locked) BT_SetInhibit(34, 0);
  if (mv.assign_page) return;
  BT_SetState(35, Enabled(mv.windows[mv.viewer][mv.window]) ? 1 : 0);
  BT_SetInhibit(35, (!BT_IsOn(49) || mv.window < 4) && !locked ? 0 : 1);
}

// The argument is the number of windows in the split: with 4, a disabled window 7 does not keep
// key 51 dark.
void AllNameState(int32_t n) {
  if (mv.assign_page) return;
  bool all = true;
  for (int32_t w = 0; w < n && w < kWindows; ++w) all = all && Enabled(mv.windows[mv.viewer][w]);
  BT_SetState(51, all ? 1 : 0);
}

// Stores the mode for either viewer but draws only the shown one. A text that cannot be read as 0
// to 100 counts as 10. The text "4" lights key 49, marks rows 4 to 9 and limits the all-names test
// to four windows; other texts are drawn as ten windows.
void ApplySplit(int32_t v, const char* text) {
  int32_t split = 10;
  if (!Num_Read("Multi Viewer split mode", text, 0, 100, &split)) split = 10;
  mv.split[v] = split;
  if (v == mv.viewer) {
    const bool four = std::strcmp(text, "4") == 0;
    BT_SetState(kSplit4Key, four ? 1 : 0);
    BT_SetState(kSplit10Key, four ? 0 : 1);
    for (int32_t w = 4; w < kWindows; ++w) List_SetRowAttr(1, w, four ? 1 : 0);
    List_Refresh(1);
    AllNameState(four ? 4 : 10);
  }
  WindowButtons();
}

void ShowWindowRow(int32_t w) {
  const MvWindowRow& r = mv.windows[mv.viewer][w];
  List_SetCell(1, 0, w, r.number);
  List_SetCell(1, 1, w, r.output);
  List_SetCell(1, 2, w, r.name);
  if (!mv.assign_page) List_SetCell(1, 3, w, Enabled(r) ? "Enable" : "Disable");
}

void FillOutputList() {
  // Chooses the half by the lamp of key 33, so the viewer keys have to be set first, as ShowViewer
  // does.
  const int32_t first = BT_IsOn(33) ? 0 : kPerViewer;
  for (int32_t k = 0; k < kPerViewer; ++k) {
    List_SetCell(2, 0, k, mv.outputs[first + k].number);
    List_SetCell(2, 1, k, mv.outputs[first + k].name);
  }
  List_Refresh(2);
}

// The name position knobs of the viewer and the switcher's format.
void PositionKnobs() {
  const char* format = "1080";
  if (SwrFormat == 1) format = "480";
  else if (SwrFormat == 2) format = "576";
  else if (SwrFormat == 3) format = "720";
  mv.knobs[0] = SwitcherMultiViewerKnobs[0];
  // Builds knobs 2 and 3. For Viewer2 with SwrFormat 3, the first item is ~@Viewer2@Name01@H
  // Position 720.
  for (int32_t k = 0; k < 2; ++k) {
    std::snprintf(mv.knob_items[k], sizeof mv.knob_items[k], "~@%s@Name01@%c Position %s", kViewerWords[mv.viewer],
                  k == 0 ? 'H' : 'V', format);
    mv.knobs[k + 1] = {k + 2, k == 0 ? "Name\nPosition H" : "Name\nPosition V", 16, 0, 100, mv.knob_items[k], 7};
  }
  mv.knobs[3] = {0, nullptr, 0, 0, 0, nullptr, 0};
  NB_Create(mv.knobs, "");
}

// Keeps the list row and the window knob in step. A knob turn writes the list and other changes
// write the knob, which counts from 1: window index 6 is knob value 7.
void SelectWindow(int32_t w, bool from_knob) {
  if (w < 0 || w >= kWindows) return;
  mv.window = w;
  if (from_knob) List_SetCurrentRow(1, w);
  else NB_SetVar(1, w + 1);
  WindowButtons();
}

// Redraws the whole page from the model in a fixed order: viewer keys, split keys, rows, then the
// parts that read those keys. A choice other than "1" means Viewer2, whose output knob runs from
// 25 to 48.
void ShowViewer(const char* choice) {
  mv.viewer = Equals(choice, "1") ? 0 : 1;
  BT_SetState(33, mv.viewer == 0 ? 1 : 0);
  BT_SetState(34, mv.viewer == 1 ? 1 : 0);
  if (mv.assign_page) {
    const int32_t first = mv.viewer == 0 ? 1 : 1 + kPerViewer;
    NB_SetRange(2, first, first + kPerViewer - 1);
    NB_SetVar(2, first);
    List_SetCurrentRow(2, 0);
    mv.knob_viewer = mv.viewer;
  }
  const bool ten = mv.split[mv.viewer] == 10;
  BT_SetState(kSplit4Key, ten ? 0 : 1);
  BT_SetState(kSplit10Key, ten ? 1 : 0);
  for (int32_t w = 0; w < kWindows; ++w) ShowWindowRow(w);
  List_Refresh(1);
  SelectWindow(mv.window, false);
  if (mv.assign_page) {
    FillOutputList();
  } else {
    PositionKnobs();
    // PositionKnobs has just created the column anew, so the window number is set again.
    NB_SetVar(1, mv.window + 1);
  }
  AllNameState(mv.split[mv.viewer] == 4 ? 4 : 10);
  // Replays the stored mode as if it had just arrived, which marks or frees rows 4 to 9 for the
  // viewer now shown.
  ApplySplit(mv.viewer, NumString(mv.split[mv.viewer]));
  Local_PostF(MV_LOCAL "Border Enable#%s", mv.border[mv.viewer]);
}

// ---- Values -------------------------------------------------------------------------------------

void NameOutput(int32_t o) {
  const char* label = SwOutput_SourceLabel(o);
  if (o >= 0 && o < kOutputs && label) SafeStrCopy(mv.outputs[o].name, label, sizeof mv.outputs[o].name);
}

void OnAssign(const char* value) {
  int32_t o = 0;
  uint32_t kind = 0;
  if (SwOutput_ParseAssignValue(value, &o, &kind) != 0) return;
  NameOutput(o);
  if (mv.assign_page) FillOutputList();
}

// A changed source label is copied to every output that currently uses this source, matched by
// kind and code, since several outputs can share one source.
void OnSource(const char* value) {
  int32_t t = 0, j = 0;
  if (SwOutput_ParseSourceValue(value, &t, &j) != 0) return;
  const SwSourceEntry& e = SwOutputs.sources[t][j];
  for (int32_t o = 0; o < kOutputs && o < SW_OUTPUTS; ++o) {
    const SwOutputRow& r = SwOutputs.rows[o];
    if (r.kind == static_cast<uint32_t>(t) && std::strcmp(r.code, e.code) == 0)
      SafeStrCopy(mv.outputs[o].name, e.label, sizeof mv.outputs[o].name);
  }
  if (mv.assign_page) FillOutputList();
}

// The viewer (0, 1) a path's viewer word names, -1 for another word; the window (0-based) of its
// "Window" word, -1 outside 1..10.
int32_t ViewerOf(const char* path) {
  constexpr const char kPrefix[] = SW_MV "@";
  if (!sw::StartsWith(path, kPrefix)) return -1;
  const char* word = path + sizeof kPrefix - 1;
  for (int32_t v = 0; v < kViewers; ++v)
    if (sw::StartsWith(word, kViewerWords[v])) return v;
  return -1;
}
// Reads the two digits after the six letters of "Window": Window07 gives 6. Both characters are
// tested first, so a path that ends early is not read past its terminator.
int32_t WindowOf(const char* path) {
  const char* at = std::strstr(path, "Window");
  if (!at || !at[6] || !at[7]) return -1;
  const char digits[3] = {at[6], at[7], '\0'};
  int32_t w = 0;
  return Num_Read(nullptr, digits, 1, kWindows, &w) ? w - 1 : -1;
}

void OnSplit(const char* path, const char* value) {
  const char* at = std::strstr(path, "@Viewer");
  if (!at || (at[7] != '1' && at[7] != '2')) return;
  ApplySplit(at[7] - '1', value);
}

void OnNameEnable(const char* path, const char* value) {
  const int32_t v = ViewerOf(path), w = WindowOf(path);
  if (v < 0 || w < 0) return;
  SafeStrCopy(mv.windows[v][w].enable, value, sizeof mv.windows[v][w].enable);
  if (v == mv.viewer && w == mv.window) BT_SetState(35, Equals(value, "false") ? 0 : 1);
  AllNameState(BT_IsOn(49) ? 4 : 10);
  if (v == mv.viewer) {
    ShowWindowRow(w);
    List_Refresh(1);
  }
}

// A window's output name is the output's name as its own assignment arrives.
void OnWindowOutput(const char* path, const char* value) {
  const int32_t v = ViewerOf(path), w = WindowOf(path);
  int32_t o = 0;
  if (v < 0 || w < 0 || !Num_Read("Multi Viewer output", value, 1, kOutputs, &o)) return;
  MvWindowRow& r = mv.windows[v][w];
  SafeStrCopy(r.output, value, sizeof r.output);
  // The name is a copy taken now; OnAssign and OnSource change mv.outputs only. Both pages request
  // the shared items before the window items.
  SafeStrCopy(r.name, mv.outputs[o - 1].name, sizeof r.name);
  if (v == mv.viewer) {
    ShowWindowRow(w);
    List_Refresh(1);
  }
}

void OnBorder(const char* path, const char* value) {
  const int32_t v = ViewerOf(path);
  if (v < 0) return;
  SafeStrCopy(mv.border[v], value, sizeof mv.border[v]);
  // Posts the border of the shown viewer, even when the value was for the other one, so key 52
  // keeps matching the page.
  Local_PostF(MV_LOCAL "Border Enable#%s", mv.border[mv.viewer]);
}

void OnValue(const char* path, const char* value) {
  // Local items carry the same words, such as @Border Enable, and would pass the substring tests
  // below.
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  if (Equals(path, SW_OUTPUT_ASSIGN)) OnAssign(value);
  if (Equals(path, SW_OUTPUT_SOURCE)) OnSource(value);
  if (std::strstr(path, "@Split Mode")) OnSplit(path, value);
  if (!mv.assign_page && std::strstr(path, "@Name Enable")) OnNameEnable(path, value);
  if (std::strstr(path, "@Output Assign")) OnWindowOutput(path, value);
  if (!mv.assign_page && std::strstr(path, "@Border Enable")) OnBorder(path, value);
}

// ---- Keys ---------------------------------------------------------------------------------------

void PutNameEnable(const char* window, const char* value) {
  Net_SendCommandF("put " SW_MV "@%s@%s@%s@Name Enable#%s", kViewerWords[mv.viewer], window, "Name01", value);
}

void OnButton(const char* path, const char* value) {
  constexpr const char kPrefix[] = MV_LOCAL;
  if (!sw::StartsWith(path, kPrefix)) return;
  const char* word = path + sizeof kPrefix - 1;
  const char* viewer = kViewerWords[mv.viewer];
  if (Equals(word, "Multi Viewer")) {
    ShowViewer(value);
  } else if (Equals(word, mv.assign_page ? "Splti Mode" : "Split Mode")) {
    Net_SendCommandF("put " SW_MV "@%s@Split Mode#%d", viewer, Equals(value, "Split 4") ? 4 : 10);
  } else if (mv.assign_page) {
    if (!Equals(word, "Set")) return;
    // Set joins the two selected rows: on Viewer2, window row 2 and output row 5 send Window03
    // with output 30.
    const int32_t w = List_GetCurrentRow(1), k = List_GetCurrentRow(2);
    if (w < 0 || w >= kWindows || k < 0 || k >= kPerViewer) return;
    char window[12];
    WindowWord(w, window, sizeof window);
    Net_SendCommandF("put " SW_MV "@%s@%s@Output Assign#%d", viewer, window,
                     k + (mv.viewer == 0 ? 1 : 1 + kPerViewer));
  } else if (Equals(word, "Name Enable")) {
    if (mv.window < 0 || mv.window >= kWindows) return;
    char window[12];
    WindowWord(mv.window, window, sizeof window);
    PutNameEnable(window, Enabled(mv.windows[mv.viewer][mv.window]) ? "false" : "true");
  } else if (Equals(word, "All Name Enable")) {
    // One put under the window word "Windowal", with the opposite of key 51's lamp, instead of a
    // put for each window.
    PutNameEnable("Windowal", BT_IsOn(51) ? "false" : "true");
  } else if (Equals(word, "Border Enable")) {
    Net_SendCommandF("put " SW_MV "@%s@Border Enable#%s", viewer, BT_IsOn(52) ? "false" : "true");
  }
}

void OnList(intptr_t list, intptr_t row) {
  if (list == 1) {
    if (!mv.assign_page) {
      SelectWindow(static_cast<int32_t>(row), false);
    } else if (row >= 0 && row < kWindows) {
      mv.window = static_cast<int32_t>(row);
      NB_SetVar(1, static_cast<double>(row + 1));
    }
  } else if (list == 2 && mv.assign_page && row >= 0 && row < kPerViewer) {
    // Row 3 is output 4 for Viewer1 and output 28 for Viewer2.
    NB_SetVar(2, static_cast<double>(row + (mv.knob_viewer == 0 ? 1 : 1 + kPerViewer)));
  }
}

void OnKnob(intptr_t knob, intptr_t value) {
  if (knob == 1) {
    if (value < 1 || value > kWindows) return;
    if (!mv.assign_page) {
      SelectWindow(static_cast<int32_t>(value) - 1, true);
    } else {
      mv.window = static_cast<int32_t>(value) - 1;
      List_SetCurrentRow(1, mv.window);
    }
  } else if (knob == 2 && mv.assign_page) {
    // The reverse of the step in OnList: with Viewer2, 30 - 25 gives row 5.
    const int32_t row = static_cast<int32_t>(value) - (mv.knob_viewer == 0 ? 1 : 1 + kPerViewer);
    if (row >= 0 && row < kPerViewer) List_SetCurrentRow(2, row);
  }
}

int32_t Proc(uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(Text(a), Text(b));
      break;
    case LMSG_BTNSEL: OnButton(Text(a), Text(b)); break;
    case LMSG_LISTSEL: OnList(a, b); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    default: break;
  }
  return 0;
}

void WindowItems(const char* verb, const char* item) {
  char window[12];
  for (int32_t w = 0; w < kWindows; ++w) {
    WindowWord(w, window, sizeof window);
    for (const char* viewer : kViewerWords) Net_SendCommandF("%s " SW_MV "@%s@%s%s", verb, viewer, window, item);
  }
}
// The borders flag is false for the Output Assign page, where OnValue ignores border values. Entry
// and leaving need the same flag, or items would stay subscribed.
void SharedItems(const char* verb, bool borders) {
  Net_SendCommandF("%s " SW_OUTPUT_SOURCE, verb);
  Net_SendCommandF("%s " SW_OUTPUT_ASSIGN, verb);
  for (const char* viewer : kViewerWords) Net_SendCommandF("%s " SW_MV "@%s@Split Mode", verb, viewer);
  if (!borders) return;
  for (const char* viewer : kViewerWords) Net_SendCommandF("%s " SW_MV "@%s@Border Enable", verb, viewer);
}

void WriteWindowNumbers() {
  for (auto& table : mv.windows)
    for (int32_t w = 0; w < kWindows; ++w) std::snprintf(table[w].number, sizeof table[w].number, "%d", w + 1);
}

}  // namespace

int32_t SwitcherMultiViewerPage_Init(int32_t on) {
  if (!on) {
    char window[12];
    for (int32_t w = 0; w < kWindows; ++w) {
      WindowWord(w, window, sizeof window);
      for (const char* viewer : kViewerWords) Net_SendCommandF("remove " SW_MV "@%s@%s@Output Assign", viewer, window);
      for (const char* viewer : kViewerWords)
        Net_SendCommandF("remove " SW_MV "@%s@%s@Name01@Name Enable", viewer, window);
    }
    SharedItems("remove", true);
    return 1;
  }
  SharedItems("add", true);
  char window[12];
  for (int32_t w = 0; w < kWindows; ++w) {
    WindowWord(w, window, sizeof window);
    for (const char* viewer : kViewerWords) Net_SendCommandF("add " SW_MV "@%s@%s@Name01@Name Enable", viewer, window);
    for (const char* viewer : kViewerWords) Net_SendCommandF("add " SW_MV "@%s@%s@Output Assign", viewer, window);
  }
  // Has to be 0 before SelectWindow and ShowViewer run, since both reach code that branches on it.
  mv.assign_page = 0;
  mv.window = 0;
  SelectWindow(0, false);
  WriteWindowNumbers();
  ShowViewer(mv.viewer == 0 ? "1" : "2");
  // Done last; WindowButtons does not release a key while the lock holds, so later values leave
  // these greyed.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 35, 49, 50, 51, 52, 53});
  return 0;
}

int32_t SwitcherMultiViewerPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(code, a, b);
}

int32_t SwitcherMvOutputAssignPage_Init(int32_t on) {
  if (!on) {
    WindowItems("remove", "@Output Assign");
    SharedItems("remove", false);
    return 1;
  }
  SharedItems("add", false);
  WindowItems("add", "@Output Assign");
  SwOutput_InitRows();
  List_Clear(1);
  for (int32_t o = 0; o < kOutputs && o < SW_OUTPUTS; ++o)
    SafeStrCopy(mv.outputs[o].number, SwOutputs.rows[o].number, sizeof mv.outputs[o].number);
  mv.assign_page = 1;
  Blit_SurfaceUpd(410, 200, Graphics_Image(IMG_hidariya));
  // The numbers never change; written here too, so that the page opened by its number before any
  // visit of the Multi Viewer page still numbers its windows.
  WriteWindowNumbers();
  ShowViewer(mv.viewer == 0 ? "1" : "2");
  // The window carries over from the Multi Viewer page, so its row is selected here; ShowViewer
  // only set the knob.
  List_SetCurrentRow(1, mv.window);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 49, 50, 53});
  return 0;
}

int32_t SwitcherMvOutputAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(code, a, b);
}
