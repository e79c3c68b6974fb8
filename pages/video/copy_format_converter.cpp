// The Copy > Format Converter page: the FC input and output rows, the page's own copy of the output
// sources, the FC formats, and the rules that say which runs can be copied.
#include "pages/video/copy_format_converter.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_system/format_model.h"
#include "pages/video/copy_swap.h"

// Lets the user pick a run of rows in a left and a right list and sends a command that copies the
// left run of format-converter inputs or outputs onto the right one. Incoming items, list clicks
// and knobs change one shared state, fc, and raise its reload or refresh flag. The tick then does
// the slow work: a reload refills and greys the lists, a refresh decides again whether Copy and
// Undo are open. Page entry subscribes to the source and assignment items, and leaving removes
// those subscriptions.
#define FC_COPY "Copy/Swap@Format Converter"
#define FC_SOURCE "Engineering Setup@Switcher@Output@Source"
#define FC_ASSIGN "Engineering Setup@Switcher@Output@Assign"
#define FC_FORMAT "Engineering Setup@System@Format@FC Format"
#define FC_XPT_LIST "Engineering Setup@Panel@Xpt Assign@Source@List"

namespace {
constexpr ButtonRecord Key(int32_t id, int32_t x, const char* label, int32_t type, const char* caption,
                           const char* item) {
  return {id, label, caption, type, x, 448, x + 84, 513, BT_GENERIC, {{item}}, KNOB_NONE, 0};
}
constexpr KnobRecord kKnobsEnd = {0, nullptr, 0, 0, 0, nullptr, 0};
}  // namespace

const ListRecord CopyFormatConverterLists[] = {
    {1, 2, 15, 100, 76, {}, {80, 150}, {LIST_SEPARATOR_NONE}, 0, 0, 1, 0, 0, 0},
    {2, 2, 15, 420, 76, {}, {80, 150}, {LIST_SEPARATOR_NONE}, 0, 0, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord CopyFormatConverterButtons[] = {
    Key(49, 112, "Copy", BT_MOMENTARY, nullptr, "LOCAL@Copy/Swap@Copy#*"),
    Key(51, 308, "Input", BT_SELECT, "Data Select", "LOCAL@Copy/Swap@Data Select#Input"),
    Key(52, 406, "Output", BT_SELECT, "Data Select", "LOCAL@Copy/Swap@Data Select#Output"),
    Key(54, 602, "Undo", BT_MOMENTARY, nullptr, "LOCAL@Copy/Swap@Undo#*"),
    {},
};
const KnobRecord CopyFormatConverterKnobs[] = {
    {1, "Left No", 16, 1, 16, "Panel@Common@Knob0", 1},
    {2, "Right No", 16, 1, 16, "Panel@Common@Knob1", 1},
    {3, "Num", 16, 1, 16, "Panel@Common@Knob2", 1},
    kKnobsEnd,
};
const KnobRecord CopyFormatConverterKnobs1080p[] = {
    {1, "Left No", 16, 1, 16, "Panel@Common@Knob0", 1},
    {2, "Right No", 16, 1, 16, "Panel@Common@Knob1", 1},
    kKnobsEnd,
};
const PageProcPair CopyFormatConverterPair = {CopyFormatConverterPage_Proc, CopyFormatConverterPage_Init};

namespace {

constexpr int32_t kInputs = 16, kOutputs = 4, kOutputCount = build::FourMe ? 32 : 48, kEntries = 256;
enum Mode : int32_t { MODE_INPUT = 0, MODE_OUTPUT = 1 };

struct FcRow {
  char number[12];  // room for any int
  char name[64];
};
struct FcSource {
  // Five characters and the terminator, enough for codes up to 65535.
  char code[6];
  char label[64];
};
// left and right are zero-based first rows, while knobs, commands and board tests count from 1.
// Once limited, a run of num rows starting at either one ends within rows.
struct FcCopyState {
  FcRow inputs[kInputs];
  FcRow outputs[kOutputs];
  struct {
    char code[6];
    int32_t table;
  } assign[kOutputCount];
  // The first index is the source table: 1 for sources of type 9, 0 for the others. The same code
  // may stand in both, so a lookup needs table and code together.
  FcSource sources[2][kEntries];
  int32_t count[2];
  // One format for each four inputs: inputs 1-4 use groups[0], inputs 13-16 groups[3].
  FormatCodeTriple groups[4];
  bool outputs_differ, out12_at_system, out34_at_system;
  int32_t mode = MODE_INPUT;
  int32_t rows = kInputs;
  int32_t left, right;
  int32_t num = 1;
  bool reload, refresh;
};
// Lives as long as the program, so the mode and the selected runs survive leaving the page; entry
// empties the source tables but not these.
FcCopyState fc;

bool At1080p() { return SwrFormat == FORMAT_1080P; }
// The second kind of FC board (swmenu5 only).
int32_t FcAlt(int32_t n) {
#if SW_ME_COUNT == 5
  return Board_HasFcAlt(n);
#else
  (void)n;
  return 0;
#endif
}
bool AltBoard() { return At1080p() && FcAlt(0); }
bool ThreeD() { return ThreeDMode == 1; }
// 1080PsF at 23.976 or 24 on the first active switcher.
bool PsfFilm() {
  // The rate is a floating-point value, so 23.976 is matched by a narrow window.
  if (ActiveSwrCount < 1 || !ActiveSwr[0] || ActiveSwr[0]->format != FORMAT_1080PSF) return false;
  const double rate = ActiveSwr[0]->frame_rate;
  return (rate > 23.97 && rate < 23.98) || rate == 24.0;
}
bool Offered() { return !At1080p() && !ThreeD() && !PsfFilm(); }
bool NoFcBoard4() { return build::FourMe && !Board_HasFc(0); }

int32_t InputRows() { return SwrModelType == 1024 ? 8 : kInputs; }
int32_t OutputRows() { return build::FourMe || SwrModelType == 256 ? 2 : kOutputs; }

// Moves the start back until the run fits: with 16 rows and num 4, row 14 becomes 12. The second
// test catches a run longer than the list, which would give a negative start.
void LimitRun(int32_t& row) {
  if (row + fc.num > fc.rows) row = fc.rows - fc.num;
  if (row < 0) row = 0;
}

void Setup() {
  // The mode follows from the row count: 2 or 4 rows mean outputs, while inputs have 8 or 16.
  // Callers must therefore set fc.rows first; setting fc.mode alone has no lasting effect here.
  if (fc.rows != 4 && fc.rows != 2) {
    fc.rows = InputRows();
    fc.mode = MODE_INPUT;
  } else {
    fc.mode = MODE_OUTPUT;
  }
  const bool input = fc.mode == MODE_INPUT;
  for (int32_t list = 1; list <= 2; ++list) {
    List_SetColumnTitle(list, 0, input ? "FC Input No" : "FC Output");
    List_SetColumnTitle(list, 1, input ? "Source Name" : "Output");
  }
  for (int32_t k = 1; k <= 3; ++k) NB_SetRange(k, 1, fc.rows);
  if (fc.left >= fc.rows) fc.left = 0;
  if (fc.right >= fc.rows) fc.right = 0;
  // The run length is cut to the list before the starts are limited, because LimitRun depends on
  // it. Going from 16 inputs with num 8 to 4 outputs gives num 4 and both starts at 0.
  if (fc.num >= fc.rows) fc.num = fc.rows;
  if (fc.num < 1) fc.num = 1;
  LimitRun(fc.left);
  LimitRun(fc.right);
  List_SelectRange(1, fc.left, fc.num, 0);
  List_SelectRange(2, fc.right, fc.num, 0);
  NB_SetVar(1, fc.left + 1);
  NB_SetVar(2, fc.right + 1);
  NB_SetVar(3, fc.num);
  // Each setup forgets the last operation, so Undo is greyed again after a reload or a change of
  // data until the next copy.
  CopySwapState.last_operation = COPY_SWAP_NONE;
  fc.refresh = true;
}

bool GroupAtSystem(int32_t group) { return FcChannel_FormatMatches(group + 1) != 0; }

void GreyRows() {
  for (int32_t list = 1; list <= 2; ++list) {
    if (fc.mode == MODE_INPUT) {
      // At 1080P both flags are false, so the loop greys every input row first; the block after it
      // reopens single rows.
      const bool board1 = !At1080p() && Board_HasFc(1);
      const bool board2 = !At1080p() && Board_HasFc(2);
      for (int32_t i = 0; i < fc.rows; ++i) {
        const bool grey = (i < 8 && !board1) || (i >= 8 && !board2) || GroupAtSystem(i / 4);
        List_SetRowAttr(list, i, grey ? 1 : 0);
      }
      if (At1080p()) {
        // With the second kind of board just the first row of each group of four opens: inputs 1
        // and 5 here, 9 and 13 below. UpdateButtons1080p applies the same rule through its
        // remainder test.
        if (FcAlt(1)) List_SetRowAttr(list, 0, 0), List_SetRowAttr(list, 4, 0);
        if (FcAlt(2)) List_SetRowAttr(list, 8, 0), List_SetRowAttr(list, 12, 0);
      }
    } else {
      // Both output pairs hang on FC board 1, but each has its own output board and its own format
      // flag. A pair already at the system format is greyed.
      const bool pair1 = Board_HasFc(1) && Board_HasOut(1) && !fc.out12_at_system;
      const bool pair2 = Board_HasFc(1) && Board_HasOut(2) && !fc.out34_at_system;
      for (int32_t i = 0; i < fc.rows; ++i) List_SetRowAttr(list, i, (i < 2 ? pair1 : pair2) ? 0 : 1);
    }
    if (NoFcBoard4())
      for (int32_t i = 0; i < 8 && i < fc.rows; ++i) List_SetRowAttr(list, i, 1);
  }
}

// fc.mode and fc.rows must already agree when this runs, since the output array has just four rows
// to read.
void LoadRows() {
  const FcRow* rows = fc.mode == MODE_INPUT ? fc.inputs : fc.outputs;
  for (int32_t list = 1; list <= 2; ++list) {
    List_Clear(list);
    for (int32_t i = 0; i < fc.rows; ++i) {
      List_SetCell(list, 0, i, rows[i].number);
      List_SetCell(list, 1, i, rows[i].name);
    }
  }
  GreyRows();
  List_Refresh(1);
  List_Refresh(2);
}

bool SameTriple(const FormatCodeTriple& a, const FormatCodeTriple& b) {
  return a.size == b.size && a.rate == b.rate && a.scan == b.scan;
}
// Channels first..last (1-based) of each run: a pair of groups with different formats.
bool InputGroupsDiffer(int32_t l, int32_t le, int32_t r, int32_t re) {
  for (int32_t a = l; a <= le; ++a)
    for (int32_t b = r; b <= re; ++b)
      if (!SameTriple(fc.groups[(a - 1) / 4], fc.groups[(b - 1) / 4])) return true;
  return false;
}
bool RangeAtSystemFormat(int32_t first, int32_t last) {
  for (int32_t ch = first; ch <= last; ++ch)
    if (GroupAtSystem((ch - 1) / 4)) return true;
  return false;
}

void ShowUndo() { BT_SetInhibit(54, CopySwapState.last_operation == COPY_SWAP_NONE ? 1 : 0); }

void UpdateButtons1080p(int32_t l, int32_t r, int32_t le, int32_t re) {
  ShowUndo();
  if (fc.mode != MODE_INPUT) return;
  // Refuses a run copied onto itself, rows whose half has no board of the second kind, and starts
  // that are not the first of a group: row 4 (input 5) passes, row 5 does not.
  const bool refused = l == r || (!FcAlt(1) && (l < 9 || r < 9)) || (!FcAlt(2) && (le > 8 || re > 8)) ||
                       fc.left % 4 != 0 || fc.right % 4 != 0;
  BT_SetInhibit(49, refused ? 1 : 0);
}

void UpdateButtons() {
  // First and last channels, counted from 1 and inclusive: left 4 with num 3 gives 5 to 7.
  const int32_t l = fc.left + 1, r = fc.right + 1, le = fc.left + fc.num, re = fc.right + fc.num;
  if (AltBoard()) return UpdateButtons1080p(l, r, le, re);
  // Leaves the keys as they stand, so the greying done at page entry holds.
  if (!Offered()) return;
  ShowUndo();
  bool refused = l == r;
  // Testing the four ends is enough: a run is contiguous, so it touches one side of a single
  // boundary exactly when one of its ends lies there.
  const std::initializer_list<int32_t> ends = {l, r, le, re};
  auto any = [&](auto test) {
    for (int32_t n : ends)
      if (test(n)) return true;
    return false;
  };
  if (fc.mode == MODE_INPUT) {
    refused = refused || (!Board_HasFc(1) && any([](int32_t n) { return n <= 8; })) ||
              (!Board_HasFc(2) && any([](int32_t n) { return n > 8; })) || InputGroupsDiffer(l, le, r, re) ||
              RangeAtSystemFormat(l, le) || RangeAtSystemFormat(r, re);
  } else {
    const bool out1 = Board_HasOut(1), out2 = Board_HasOut(2);
    const auto low = [](int32_t n) { return n <= 2; };
    const auto high = [](int32_t n) { return n > 2; };
    // With both output boards present and the pairs in different formats, the runs must stay
    // within one pair: 1 to 2 is allowed, 1 to 3 is refused, and so is a run covering 2 and 3.
    if (!Board_HasFc(1) || (!out1 && !out2)) refused = true;
    else if (!out1) refused = refused || any(low) || fc.out34_at_system;
    else if (!out2) refused = refused || any(high) || fc.out12_at_system;
    else
      refused = refused || (fc.out12_at_system && any(low)) || (fc.out34_at_system && any(high)) ||
                (fc.outputs_differ && ((l <= 2) != (r <= 2) || (l <= 2 && le > 2) || (r <= 2 && re > 2)));
  }
  BT_SetInhibit(49, refused ? 1 : 0);
}

// Lists 1 and 2 share their numbers with the Left No and Right No knobs, so one argument serves
// both calls.
void SelectRun(int32_t list, int32_t mode) {
  List_SelectRange(list, list == 1 ? fc.left : fc.right, fc.num, mode);
  NB_SetVar(list, (list == 1 ? fc.left : fc.right) + 1);
  fc.refresh = true;
}

void OnList(int32_t list, intptr_t row) {
  if (row < 0 || row >= fc.rows) return;
  int32_t& first = list == 1 ? fc.left : fc.right;
  first = static_cast<int32_t>(row);
  LimitRun(first);
  SelectRun(list, 0);
}
void OnRowKnob(int32_t knob, intptr_t v) {
  if (v < 1 || v > fc.rows) return;
  int32_t& first = knob == 1 ? fc.left : fc.right;
  first = static_cast<int32_t>(v - 1);
  LimitRun(first);
  SelectRun(knob, 1);
}
void OnNum(intptr_t v) {
  if (v < 1 || v > fc.rows) return;
  // Boards of the second kind copy one row at a time, whatever the knob says. A longer run can
  // also pull the starts back: with 16 rows, left 12 and num raised from 4 to 8, left becomes 8.
  fc.num = AltBoard() ? 1 : static_cast<int32_t>(v);
  LimitRun(fc.left);
  LimitRun(fc.right);
  SelectRun(1, 2);
  SelectRun(2, 2);
}

void OnDataSelect(const char* value) {
  const bool output = std::strcmp(value, "Output") == 0;
  fc.mode = output ? MODE_OUTPUT : MODE_INPUT;
  // Must come before Setup, which reads the mode from this count. The lists are only emptied here;
  // the next tick fills them.
  fc.rows = output ? OutputRows() : InputRows();
  Setup();
  List_Clear(1);
  List_Clear(2);
  Local_PostF("LOCAL@Copy/Swap@Data Select#%s", value);
  fc.reload = true;
}

bool CopyRefused() { return ThreeD() || (At1080p() && !FcAlt(0)); }

void Copy() {
  if (CopyRefused()) return;
  // Sends the first and last source row and the first target row: left 0, num 4 and right 8 give
  // "1,4,9".
  Net_SendCommandF("put " FC_COPY "@%s#%d,%d,%d", fc.mode == MODE_INPUT ? "Copy In" : "Copy Out", fc.left + 1,
                   fc.left + fc.num, fc.right + 1);
  CopySwapState.last_operation = COPY_SWAP_COPIED;
  fc.refresh = true;
}
void Undo() {
  if (CopyRefused()) return;
  Net_SendCommandF("put " FC_COPY "@Undo#%d", 255);
}

// ---- Values -----------------------------------------------------------------------------------

struct Preview {
  int32_t first, bank;
  const char* name;
};
// No range for M/E-5 on this page.
constexpr Preview kPreviews[] = {
    {2080, 0, "P/P PVW"}, {2336, 1, "M/E-1 PVW"}, {2592, 2, "M/E-2 PVW"}, {2848, 3, "M/E-3 PVW"}, {3104, 4, "M/E-4 PVW"},
};

// FC output rows 1-4 are switcher outputs 1, 2, 25 and 26.
constexpr int32_t kFcOutputs[kOutputs] = {1, 2, 25, 26};

// The FC output rows whose output takes that source.
void ShowFcOutputs(int32_t table, const FcSource& s) {
  for (int32_t k = 0; k < kOutputs; ++k) {
    const int32_t o = kFcOutputs[k] - 1;
    if (o >= kOutputCount || fc.assign[o].table != table || std::strcmp(fc.assign[o].code, s.code) != 0) continue;
    std::snprintf(fc.outputs[k].number, sizeof fc.outputs[k].number, "%d", k + 1);
    SafeStrCopy(fc.outputs[k].name, s.label, sizeof fc.outputs[k].name);
  }
}

void OnSource(const char* value) {
  if (std::strcmp(value, "KILL") == 0) {
    fc.count[0] = fc.count[1] = 0;
    List_Clear(1);
    List_Clear(2);
    return;
  }
  char text[1024];
  SafeStrCopy(text, value, sizeof text);
  char* field[4] = {};
  if (Split_Commas(text, field, 4) != 3) return;
  int32_t type = 0;
  Num_Read(nullptr, field[2], INT32_MIN, INT32_MAX, &type);
  const int32_t t = type == 9 ? 1 : 0;
  // Looks the code up in its table: a known code is updated in place, a new one is appended, and
  // one that finds the table full is dropped.
  int32_t j = 0;
  while (j < fc.count[t] && std::strncmp(fc.sources[t][j].code, field[0], sizeof fc.sources[t][j].code - 1) != 0) ++j;
  if (j >= kEntries) return;
  if (j >= fc.count[t]) fc.count[t] = j + 1;
  FcSource& s = fc.sources[t][j];
  SafeStrCopy(s.code, field[0], sizeof s.code);
  SafeStrCopy(s.label, field[1], sizeof s.label);
  int32_t code = -1;
  Num_Read(nullptr, s.code, 0, 65535, &code);
  // A preview source gets a "1" after its name when its code is in the range, its label is still
  // the plain name and the bank's test answers 1: "P/P PVW" becomes "P/P PVW1". This precedes
  // ShowFcOutputs, which copies the label into the rows.
  for (const Preview& p : kPreviews)
    if (code >= p.first && code <= p.first + 5 && IsMp2OnMe(p.bank) == 1 && std::strcmp(s.label, p.name) == 0)
      std::snprintf(s.label, sizeof s.label, "%s1", p.name);
  ShowFcOutputs(t, s);
  List_Refresh(1);
  List_Refresh(2);
}

void OnAssign(const char* value) {
  char text[1024];
  SafeStrCopy(text, value, sizeof text);
  char* field[4] = {};
  if (Split_Commas(text, field, 4) != 3) return;
  int32_t o = 0, type = 0;
  if (!Num_Read("FC copy output", field[0], 1, kOutputCount, &o)) return;
  Num_Read(nullptr, field[2], INT32_MIN, INT32_MAX, &type);
  SafeStrCopy(fc.assign[o - 1].code, field[1], sizeof fc.assign[o - 1].code);
  fc.assign[o - 1].table = type == 9 ? 1 : 0;
  const int32_t t = fc.assign[o - 1].table;
  // Sources and assignments may arrive in either order. OnSource looks for outputs already
  // assigned to it, and this loop looks for a source already known, so the later arrival fills the
  // row.
  for (int32_t j = 0; j < fc.count[t]; ++j)
    if (std::strcmp(fc.sources[t][j].code, fc.assign[o - 1].code) == 0) ShowFcOutputs(t, fc.sources[t][j]);
  List_Refresh(1);
  List_Refresh(2);
}

void OnXptSource(const char* value) {
  char text[1024];
  SafeStrCopy(text, value, sizeof text);
  char* field[5] = {};
  if (Split_Commas(text, field, 5) != 4) return;
  int32_t number = 0;
  // Entries 165-180 of the list are FC inputs 1-16, so 170 names input 6; other entries are
  // ignored.
  if (!Num_Read(nullptr, field[0], 165, 164 + kInputs, &number)) return;
  const int32_t n = number - 164;
  std::snprintf(fc.inputs[n - 1].number, sizeof fc.inputs[n - 1].number, "%d", n);
  SafeStrCopy(fc.inputs[n - 1].name, field[2], sizeof fc.inputs[n - 1].name);
  List_Refresh(1);
  List_Refresh(2);
}

void OnFcFormat(const char* value) {
  char text[1024];
  SafeStrCopy(text, value, sizeof text);
  char* field[22] = {};
  if (Split_Commas(text, field, 22) != 21) return;
  int32_t n[21] = {};
  // All 21 codes are read before anything is stored, so a bad one leaves the previous formats
  // untouched.
  for (int32_t i = 0; i < 21; ++i)
    if (!Num_Read("FC Format code", field[i], 0, 255, &n[i])) return;
  // Seven triples: four input groups, outputs 1-2, outputs 3-4, and last the system format that
  // the output pairs are compared with.
  FormatCodeTriple t[7];
  for (int32_t i = 0; i < 7; ++i) t[i] = {n[3 * i], n[3 * i + 1], n[3 * i + 2]};
  for (int32_t g = 0; g < 4; ++g) fc.groups[g] = t[g];
  fc.outputs_differ = !SameTriple(t[4], t[5]);
  fc.out12_at_system = SameTriple(t[4], t[6]);
  fc.out34_at_system = SameTriple(t[5], t[6]);
  // Formats decide both which rows are grey and whether Copy is open, hence both flags.
  fc.refresh = fc.reload = true;
}

void OnValue(const char* path, const char* value) {
  if (std::strcmp(path, FC_XPT_LIST) == 0) OnXptSource(value);
  else if (std::strcmp(path, FC_ASSIGN) == 0) OnAssign(value);
  else if (std::strcmp(path, FC_SOURCE) == 0) OnSource(value);
  else if (std::strcmp(path, FC_FORMAT) == 0) OnFcFormat(value);
}

void FcOutputSelect(const char* word) {
  if (!build::FourMe) return;
  for (int32_t n = 1; n <= 2; ++n) Net_SendCommandF("%s Engineering Setup@Switcher@Output@FC Output Select@%d@Assign", word, n);
}

const char* Text(intptr_t word) { return word ? reinterpret_cast<const char*>(word) : ""; }

}  // namespace

int32_t CopyFormatConverterPage_Init(int32_t on) {
  fc.count[0] = fc.count[1] = 0;
  if (!on) {
    Net_SendCommand("remove " FC_SOURCE);
    Net_SendCommand("remove " FC_ASSIGN);
    FcOutputSelect("remove");
    return 1;
  }
  Net_SendCommandF("read %s", FC_FORMAT);
  Net_SendCommand("read " FC_XPT_LIST);
  Net_SendCommand("add " FC_SOURCE);
  Net_SendCommand("add " FC_ASSIGN);
  FcOutputSelect("add");
  // The second kind of board offers inputs only, so an output mode kept from an earlier visit is
  // dropped.
  if (AltBoard()) fc.mode = MODE_INPUT;
  const bool output = fc.mode == MODE_OUTPUT;
  fc.rows = output ? OutputRows() : InputRows();
  Setup();
  Local_PostF("LOCAL@Copy/Swap@Data Select#%s", output ? "Output" : "Input");
  CopySwap_DrawArrow();
  fc.reload = fc.refresh = true;
  if (!Offered() || NoFcBoard4()) {
    for (int32_t id : {49, 51, 52, 54}) BT_SetInhibit(id, 1);
  }
  // Without an FC board the tick serves no reload: the rows are loaded, and greyed, here once.
  if (NoFcBoard4()) {
    LoadRows();
    Setup();
  }
  // Must follow the greying above, because 1080P also makes Offered false. It reopens Copy, Input
  // and Undo, and Output (52) stays grey.
  if (AltBoard())
    for (int32_t id : {49, 51, 54}) BT_SetInhibit(id, 0);
  return 0;
}

int32_t CopyFormatConverterPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (NoFcBoard4()) break;
      // Reload goes first: Setup raises refresh, so the keys are worked out from the new rows in
      // the same tick.
      if (fc.reload) {
        fc.reload = false;
        LoadRows();
        Setup();
      }
      if (fc.refresh) {
        UpdateButtons();
        fc.refresh = false;
      }
      break;
    case MSG_ITEM:
      if (a) OnValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 || a == 2) OnList(static_cast<int32_t>(a), b);
      break;
    case LMSG_KNOBVAR:
      if (a == 1 || a == 2) OnRowKnob(static_cast<int32_t>(a), b);
      else if (a == 3) OnNum(b);
      break;
    case LMSG_BTNSEL: {
      const char* path = Text(a);
      if (std::strcmp(path, "LOCAL@Copy/Swap@Copy") == 0) Copy();
      else if (std::strcmp(path, "LOCAL@Copy/Swap@Undo") == 0) Undo();
      else if (std::strcmp(path, "LOCAL@Copy/Swap@Data Select") == 0) OnDataSelect(Text(b));
      break;
    }
    default: break;
  }
  return 0;
}
