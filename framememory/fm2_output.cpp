// Frame Mem > Reposition/Lock of the folder/clip edition: Reposition moves the picture of an FM
// output and shows it in black and white, Lock locks an output, and Pair Recombination couples the
// pictures recalled on the two outputs of an FM pair into a pair file or separates one. The
// switcher does the work; the pages bind their keys to the current output.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/predicates.h"
#include "core/text.h"
#include "core/timecode.h"
#include "framememory/fm2_output.h"
#include "framememory/fm2_pages.h"
#include "framememory/fm_clip.h"
#include "framememory/fm_model.h"
#include "framememory/fm_stills.h"

// Points the keys and knobs of three pages at the current FM output, and lists what the two
// outputs of an FM pair have recalled. Each Create takes over the current FM before it binds or
// fills; the Proc functions repeat that work when the selection, the pairing or a recall changes.
// Reposition and Lock only rewrite item paths. The pair page copies the recall information into
// Fm2Output.rows, decides from those rows which key is open, and sends its command after a confirm
// popup is answered with 1.
Fm2OutputState Fm2Output = {};

// ---- Tables --------------------------------------------------------------------------------------

namespace {

// Copied into both the Reposition and the Lock table, so the toggle keeps id 1 and its place on
// both pages.
constexpr ButtonRecord kPair = {1, "Pair", nullptr, BT_TOGGLE, 602, 96, 686, 161, BT_GENERIC,
                                {"Frame Mem@Recall@Recall Thumbnail@Pair#*"}, KNOB_NONE, 1};

}  // namespace

// Both editions bind the same two position knobs.
const ButtonRecord Fm2RepositionButtons[] = {
    kPair,
    {18, "V/K Mode", nullptr, BT_TOGGLE, 210, 272, 294, 337, BT_GENERIC, {"Frame Mem@Edit@Freeze@V/K Mode#*"},
     KNOB_NONE, 0},
    {33, "Normal", "Reposition", BT_SELECT_CLEAR, 112, 360, 196, 425, BT_GENERIC, {"LOCAL"},
     KnobTable(FmRepositionKnobs), 0},
    {34, "Black &\nWhite", "Reposition", BT_SELECT_CLEAR, 210, 360, 294, 425, BT_GENERIC, {"LOCAL"},
     KnobTable(FmRepositionKnobs), 0},
    {35, "Center", "Reposition", BT_MOMENTARY, 308, 360, 392, 425, BT_GENERIC, {"LOCAL"}, KNOB_NONE, 0},
    {},
};
// The "LOCAL" item is a placeholder that Fm2Lock_BindButton replaces once the output is known.
const ButtonRecord Fm2LockButtons[] = {
    kPair,
    {33, "Lock", nullptr, BT_TOGGLE, 112, 360, 196, 425, BT_GENERIC, {"LOCAL"}, KNOB_NONE, 0},
    {},
};
// Couple and Separate carry LOCAL paths, which OnButton matches by their beginning; a path changed
// here must change there too.
const ButtonRecord Fm2PairRecombinationButtons[] = {
    {49, "Couple", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@Pair Recombination@Couple#*"},
     KNOB_NONE, 0},
    {50, "Separate", nullptr, BT_MOMENTARY, 210, 448, 294, 513, BT_GENERIC,
     {"LOCAL@Pair Recombination@Separate#*"}, KNOB_NONE, 0},
    {53, "Still >\nRecall", nullptr, BT_JUMP, 504, 448, 588, 513, BT_GENERIC, {"#25110000"}, KNOB_NONE, 0},
    {54, "Clip >\nRecall", nullptr, BT_JUMP, 602, 448, 686, 513, BT_GENERIC, {"#25210000"}, KNOB_NONE, 0},
    {},
};
// Output, name, pair, bank 2, ancillary, -, length: one row per output of the pair.
const ListRecord Fm2PairRecombinationLists[] = {
    {FM2_PAIR_LIST, 7, 2, 110, 272, {"FM", "Name", "P", "E", "A", "", "Length"}, {50, 150, 30, 30, 30, 10, 130},
     {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair Fm2RepositionPair = {Fm2Reposition_Proc, Fm2Reposition_Create};
const PageProcPair Fm2LockPair = {Fm2Lock_Proc, Fm2Lock_Create};
const PageProcPair Fm2PairRecombinationPair = {Fm2PairRecombination_Proc, Fm2PairRecombination_Create};

namespace {

constexpr int32_t kItemSize = 160;
constexpr int32_t kAlertIcon = 1;
constexpr int32_t kStillNameMax = 12;  // characters of a still's file name the label is made of
// Ids of the two keys in Fm2PairRecombinationButtons; UpdateKeys inhibits them by these numbers.
constexpr int32_t kCouple = 49, kSeparate = 50;

// The format must hold exactly one %d, which takes n; text beyond 159 characters is cut.
void ReadItem(int32_t id, int32_t item, const char* format, int32_t n) {
  char text[kItemSize];
  std::snprintf(text, sizeof text, format, n);
  BT_ReadItem(id, item, text);
}
void ChangeKnob(int32_t id, const char* format, int32_t n) {
  char text[kItemSize];
  std::snprintf(text, sizeof text, format, n);
  NB_ChangeItem(id, text);
}

// A new current FM from the clip panel: the knob column and the selected key go, the keys follow.
void OnFmSelect(intptr_t fm, int32_t (*bind)()) {
  // The page's FM moves first, because bind asks for the current FM when it builds its paths.
  Fm2_OnFmSelect(static_cast<int32_t>(fm));
  NB_ClearTable();
  // With no key selected, Fm2Reposition_BindKnobs leaves the knobs alone until 33 or 34 is
  // selected again.
  BT_Select(-1);
  bind();
}

}  // namespace

// ---- Reposition ----------------------------------------------------------------------------------

int32_t Fm2Reposition_BindButtons() {
  const int32_t fm = Fm2_FmNumber(), proc = Fm2_ProcNumber();
  // Keys 33 and 34 each get two items: the display mode of the FM, which differs between them, and
  // the edit enable of its PROC, which is the same.
  ReadItem(33, 0, "Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d#Normal", fm);
  ReadItem(33, 1, "Frame Mem@Edit@Composite@Edit Enable@PROC%d#true", proc);
  ReadItem(34, 0, "Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d#Black & White", fm);
  ReadItem(34, 1, "Frame Mem@Edit@Composite@Edit Enable@PROC%d#true", proc);
  char text[kItemSize];
  std::snprintf(text, sizeof text, "Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM%d#*", fm);
  BT_ChangeItem(35, 0, text);
  return 0;
}

// The position knobs address the current output itself, also in pair mode.
int32_t Fm2Reposition_BindKnobs() {
  // Only keys 33 and 34 carry the position knobs in their records, so with another selection there
  // is nothing to bind.
  const int32_t selected = BT_GetSelected();
  if (selected != 33 && selected != 34) return 0;
  // Fm2Page.fm counts from 0 and the path from 1: fm 2 addresses "FM3".
  ChangeKnob(1, "Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM%d", Fm2Page.fm + 1);
  ChangeKnob(2, "Frame Mem@Reposition/Lock@Reposition@Reposition@Position V@FM%d", Fm2Page.fm + 1);
  return 0;
}

int32_t Fm2Reposition_Create(int32_t on) {
  if (!on) return 1;
  // Must precede both bindings, which read the current FM.
  Fm2_TakeCurrentFm();
  Fm2Reposition_BindButtons();
  Fm2Reposition_BindKnobs();
  return 0;
}

int32_t Fm2Reposition_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  switch (code) {
    // A newly created knob column needs its items again; the keys are unaffected.
    case LMSG_KNOBCREATE: Fm2Reposition_BindKnobs(); break;
    case LMSG_FMPAIRCHANGE:
      Fm2Reposition_BindButtons();
      Fm2Reposition_BindKnobs();
      break;
    case LMSG_FMSELCHANGE: OnFmSelect(a, Fm2Reposition_BindButtons); break;
    default: break;
  }
  return 0;
}

// ---- Lock ----------------------------------------------------------------------------------------

int32_t Fm2Lock_BindButton() {
  ReadItem(33, 0, "Frame Mem@Reposition/Lock@Lock@Lock@FM%d#Normal", Fm2_FmNumber());
  return 0;
}

int32_t Fm2Lock_Create(int32_t on) {
  if (!on) return 1;
  // Tested when the page is created and not in Fm2Lock_Proc.
  if (Swr_HasFourDmeChannels() || Swr_SingleAt1080p()) BT_SetInhibit(33, 1);
  Fm2_TakeCurrentFm();
  Fm2Lock_BindButton();
  return 0;
}

int32_t Fm2Lock_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  switch (code) {
    case LMSG_FMPAIRCHANGE: Fm2Lock_BindButton(); break;
    case LMSG_FMSELCHANGE: OnFmSelect(a, Fm2Lock_BindButton); break;
    default: break;
  }
  return 0;
}

// ---- Pair Recombination --------------------------------------------------------------------------

namespace {

// First output of the current pair, counted from 0: clearing the lowest bit turns 5 into 4, so the
// rows show outputs 5 and 6.
int32_t PairFirst() { return Fm2Page.fm & ~1; }
// The name without its first character, by which the two files of a pair differ. An empty name is
// returned as it is, so the pointer never passes the terminator.
const char* Tail(const char* name) { return name[0] ? name + 1 : name; }

// Reads row.file, which FillRow must have set before the call.
void FillClip(Fm2PairRow& row, const FmRecallInfo& info) {
  char clip[sizeof row.label];
  FMCtrl_SplitClipFileName(row.file, clip, nullptr, sizeof clip, 0);
  std::snprintf(row.label, sizeof row.label, row.file[0] == 'S' ? "%s (S)" : "%s", clip);
  SafeStrCopy(row.pair, info.has_pair ? "P" : "", sizeof row.pair);
  SafeStrCopy(row.duration, Timecode_Format(info.frames, 3), sizeof row.duration);
  SafeStrCopy(row.ext, info.ext ? "E" : "", sizeof row.ext);
  SafeStrCopy(row.ancillary, info.ancillary == 1 ? "A" : "", sizeof row.ancillary);
}

// With function 31 the two halves of a frame are <name>A and <name>B: the label is the name.
void FillStill(Fm2PairRow& row, const FmRecallInfo& info) {
  char name[kStillNameMax + 1];
  SafeStrCopy(name, row.file, sizeof name);
  const size_t n = std::strlen(name);
  // The half letter goes before the first character does: with function 31, "S0012A" becomes
  // "S0012" and then the label "0012 (S)".
  if (Swr_HasFunction31() && n > 0 && (name[n - 1] == 'A' || name[n - 1] == 'B')) name[n - 1] = '\0';
  std::snprintf(row.label, sizeof row.label, name[0] == 'S' ? "%s (S)" : "%s", Tail(name));
  SafeStrCopy(row.pair, info.has_pair ? "P" : "", sizeof row.pair);
  SafeStrCopy(row.duration, "Still", sizeof row.duration);
}

void FillRow(int32_t r) {
  Fm2PairRow& row = Fm2Output.rows[r];
  const int32_t output = PairFirst() + r;
  // Cleared first, so an output without a recall shows just its number and keeps kind 0, which
  // holds both keys shut.
  row = Fm2PairRow{};
  if (output < 0 || output >= FM_OUTPUTS) return;  // one of the eight outputs: "1" to "8"
  std::snprintf(row.number, sizeof row.number, "%d", output + 1);
  const FmRecallInfo* info = FMClip_GetRecallInfo(output);
  if (info) {
    SafeStrCopy(row.file, info->name, sizeof row.file);
    // Kind 0 is no picture, 1 a still, 2 a clip; UpdateKeys compares these values.
    row.kind = info->is_clip ? 2 : 1;
    if (row.kind == 2) FillClip(row, *info);
    else FillStill(row, *info);
  }
  List_SetCell(FM2_PAIR_LIST, 0, r, row.number);
  List_SetCell(FM2_PAIR_LIST, 1, r, row.label);
  List_SetCell(FM2_PAIR_LIST, 2, r, row.pair);
  List_SetCell(FM2_PAIR_LIST, 3, r, build::FourMe ? "" : row.ext);
  List_SetCell(FM2_PAIR_LIST, 4, r, row.ancillary);
  List_SetCell(FM2_PAIR_LIST, 6, r, row.duration);
}

// Separate takes the main and key files of one pair; Couple two pictures of one kind that are not
// already one name.
void UpdateKeys() {
  const Fm2PairRow& a = Fm2Output.rows[0];
  const Fm2PairRow& b = Fm2Output.rows[1];
  // Both keys are shut first, so each early return leaves them shut and at most one is opened
  // below.
  BT_SetInhibit(kCouple, 1);
  BT_SetInhibit(kSeparate, 1);
  // Testing one row for kind 0 is enough, since unequal kinds are turned away as well.
  if (a.kind == 0 || a.kind != b.kind || std::strcmp(a.file, b.file) == 0) return;
  // Equal tails mean one pair, so Separate opens. Otherwise the labels must differ too: with
  // function 31, the halves "X0012A" and "X0012B" both have the label "0012", and Couple stays
  // shut.
  if (std::strcmp(Tail(a.file), Tail(b.file)) == 0) BT_SetInhibit(kSeparate, 0);
  else if (std::strcmp(a.label, b.label) != 0) BT_SetInhibit(kCouple, 0);
}

void Refill() {
  List_Clear(FM2_PAIR_LIST);
  Fm2PairRecombination_FillRows();
}

// Compares only the beginning of the path, so whatever follows the item, such as "#*", does not
// matter.
bool Is(const char* path, const char* item) { return std::strncmp(path, item, std::strlen(item)) == 0; }

void OnButton(const char* path) {
  if (Is(path, "LOCAL@Pair Recombination@Couple"))
    Fm2Output.couplePane = OpenConfirmPopup("Couple", kAlertIcon, "Are you sure you want to create a pair file?");
  else if (Is(path, "LOCAL@Pair Recombination@Separate"))
    Fm2Output.separatePane =
        OpenConfirmPopup("Separate", kAlertIcon, "Are you sure you want to separate the pair\nfile?");
}

void OnPaneQuit(intptr_t pane, intptr_t answer) {
  // A handle of 0 means that no popup is open, so a quit message with pane 0 must not match it.
  if (pane == 0) return;
  if (pane == Fm2Output.couplePane) {
    // The handle is forgotten whatever the answer; any answer but 1 sends nothing.
    Fm2Output.couplePane = 0;
    // The command takes the pair's first output counted from 0: with output 6 current it sends
    // "#4".
    if (answer == 1) Net_SendCommandF("put Frame Mem@Clip@Couple#%d", PairFirst());
  } else if (pane == Fm2Output.separatePane) {
    Fm2Output.separatePane = 0;
    if (answer == 1) Net_SendCommandF("put Frame Mem@Clip@Separate#%d", PairFirst());
  }
}

}  // namespace

// Both rows must be filled before UpdateKeys, which decides from their contents.
int32_t Fm2PairRecombination_FillRows() {
  FillRow(0);
  FillRow(1);
  List_Refresh(FM2_PAIR_LIST);
  UpdateKeys();
  return 0;
}

// The page holds the clip panel in single mode: a pair file is made of the two outputs' own pictures.
int32_t Fm2PairRecombination_Create(int32_t on) {
  if (!on) {
    // Undoes the setting made on entry, so that the clip panel can pair again on other pages.
    FMClip_SetPairDisabled(0);
    return 1;
  }
  FMClip_SetPairDisabled(1);
  Fm2_TakeCurrentFm();
  // Drops handles left from an earlier visit, so a later quit message cannot match them.
  Fm2Output.couplePane = Fm2Output.separatePane = 0;
  BT_SetInhibit(1, 1);
  Fm2PairRecombination_FillRows();
  if (!FMCtrl_IsExtendedCapacity() || Swr_SingleAt1080p()) List_SetColumnTitle(FM2_PAIR_LIST, 3, "");
  List_SetColumnTitle(FM2_PAIR_LIST, 4, "");
  return 0;
}

int32_t Fm2PairRecombination_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case LMSG_FMSELCHANGE:
      // Refills only when Fm2_OnFmSelect returns 0.
      if (Fm2_OnFmSelect(static_cast<int32_t>(a)) == 0) Refill();
      break;
    case LMSG_FMOUTCHANGE:
      // The message names one output; with the lowest bit cleared, 4 and 5 both match the pair
      // starting at 4, and changes on other pairs are ignored.
      if ((a & ~1) == PairFirst()) Refill();
      break;
    case LMSG_FMCTRLCHANGE:
      if (b == FM_CHANGE_ANCILLARY) Refill();
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a));
      break;
    case LMSG_PANEQUIT: OnPaneQuit(a, b); break;
    default: break;
  }
  return 0;
}
