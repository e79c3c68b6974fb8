// Frame Mem > Animation of the thumbnail edition: record a sequence of frames through a processor
// (Record), and turn a group of numbered frames into a key-frame register of a user region (Create
// Key Frame).
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/panes.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/text.h"
#include "framememory/fm_stills.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"

const TabRecord FmAnimTabs[] = {
    {1, "Record", FM_ANIM_RECORD_PAGE, {}},
    {2, "Create\nKey Frame", FM_KEY_FRAME_PAGE, {}},
    {0, nullptr, 0, {}},
};

// Keys 49 and 50 are the ones RecordButtons inhibits. V/K Mode is bound straight to its network
// item and has no case in RecordButton.
const ButtonRecord FmAnimRecordButtons[] = {
    FM_OUTPUT_SELECT_ROW,
    {33, "Record\nEnable", nullptr, BT_TOGGLE, 112, 360, 196, 425, BT_GENERIC, {"LOCAL@Animation@RecEnable#*"}, KNOB_NONE, 0},
    {34, "V/K Mode", nullptr, BT_TOGGLE, 210, 360, 294, 425, BT_GENERIC, {"Frame Mem@Edit@Freeze@V/K Mode#*"}, KNOB_NONE, 0},
    {35, "Duration", nullptr, BT_JUMP_10KEY, 308, 360, 392, 425, BT_GENERIC, {"LOCAL@Animation@Duration#*"}, KNOB_NONE, 0},
    {49, "Record", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@Animation@Record#*"}, KNOB_NONE, 0},
    {50, "Stop", nullptr, BT_MOMENTARY, 210, 448, 294, 513, BT_GENERIC, {"LOCAL@Animation@Stop#*"}, KNOB_NONE, 0},
    {},
};
const ButtonRecord FmKeyFrameButtons[] = {
    FM_OUTPUT_SELECT_ROW,
    {33, "Create\nKey Frame", nullptr, BT_MOMENTARY, 112, 360, 196, 425, BT_GENERIC, {"LOCAL@Animation@Create#*"},
     KNOB_NONE, 0},
    {49, "Append\nKey Frame", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@Animation@Append#*"},
     KNOB_NONE, 0},
    {},
};
// Knob 1 chooses the group, knob 3 the frame (both ranged by the stills panel), knob 5 the register.
const KnobRecord FmKeyFrameKnobs[] = {
    {1, "Clip", 16, 1, 1, "LOCAL", 1},
    {3, "Frame", 16, 0, 0, "LOCAL", 1},
    {5, "Register", 16, 1, 99, "LOCAL", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair FmAnimRecordPair = {FmAnimRecord_Proc, FmAnimRecord_Create};
const PageProcPair FmCreateKeyFramePair = {FmCreateKeyFrame_Proc, FmCreateKeyFrame_Create};

namespace {

constexpr int32_t kAlertIcon = 1, kErrorIcon = 2;
constexpr uint32_t kBoxColour = 0x005A6E, kLabelColour = 0xB4FFC8, kWhite = 0xFFFFFF;
constexpr int32_t kConfigFields = 69;
// Source number of FM1; the eight outputs take 110 to 117, so source 112 is output index 2.
constexpr int32_t kFirstFmSource = 110;
constexpr int32_t kTextSize = 160;

// A null pointer reads as an empty string, so Is can compare a message argument without a check of
// its own.
const char* Path(intptr_t a) { return a ? reinterpret_cast<const char*>(a) : ""; }
bool Is(intptr_t a, const char* path) { return std::strcmp(Path(a), path) == 0; }
bool PairMode() { return FMStill_GetPairMode() != 0; }

// ---- Record ----------------------------------------------------------------------------------------

struct RecordState {
  int32_t selected;
  // Indexed by processor number minus 1, as received from the network.
  int32_t box_mask[2], freeze[2];
  int32_t mask_link;
  // Derived by RecordEnableRule, not received: it decides whether the Record Enable key switches
  // on or off.
  int32_t enabled;
  int32_t duration;  // frames, 0 undefined
};
// Kept between visits; entering the page refreshes just the selected output, so a typed duration
// survives.
RecordState r = {};

// Q and P both give 1-based processor numbers for the selected output. Box masks are looked up by
// Q, while the enable rule and the record commands use P.
int32_t Q() { return FmThumb_Proc(r.selected); }
int32_t P() { return FmThumb_PairProc(r.selected); }
// With the masks linked, the box mask of processor 1 stands for both.
int32_t MaskProc() { return r.mask_link ? 1 : Q(); }
int32_t Stores() { return FmStoreNumber[0]; }

// Shows a plain frame count. The 16-byte buffer holds any 32-bit number, and 0 appears as
// Undefined.
void DrawDuration() {
  Fill_Rect(205, 306, 390, 334, kBoxColour);
  char text[16];
  if (r.duration > 0) std::snprintf(text, sizeof text, "%d", r.duration);
  else SafeStrCopy(text, "Undefined", sizeof text);
  Draw_TextClip(211, 316, 170, text, 3, kWhite);
  Screen_UpdateRect(205, 306, 390, 334);
}

// Draws the frame, the labels and the duration. The name cell stays blank until the Name item
// arrives and DrawName fills it.
void DrawInfoBox() {
  Fill_Rect(112, 272, 392, 336, kBoxColour);
  for (int32_t x : {112, 204}) Draw_VLine(x, 272, 65, 0x328CA0);
  for (int32_t x : {203, 392}) Draw_VLine(x, 272, 65, 0x003246);
  for (int32_t y : {272, 305}) Draw_HLine(113, y, 280, 0x146E82);
  for (int32_t y : {304, 336}) Draw_HLine(113, y, 280, 0x00465A);
  Draw_TextClip(118, 284, 80, "File Name", 3, kLabelColour);
  Draw_TextClip(118, 316, 80, "Duration", 3, kLabelColour);
  DrawDuration();
  Screen_UpdateRect(112, 272, 392, 337);
}

// The first character of a file name is a prefix and is not shown: "MC001" is drawn as C001. An
// empty name is drawn as it is, since there is nothing to skip.
void DrawName(const char* name) {
  Fill_Rect(205, 274, 390, 302, kBoxColour);
  Draw_TextClip(211, 284, 170, name[0] ? name + 1 : "", 3, kWhite);
  Screen_UpdateRect(205, 274, 390, 302);
}

// Both keys are blocked when the caller says so or when the store count is 0.
void RecordButtons(bool usable) {
  const int32_t off = usable && Stores() != 0 ? 0 : 1;
  BT_SetInhibit(49, off);
  BT_SetInhibit(50, off);
}

// Recording is ready when the freeze enable of P is on and the governing box mask is off. With the
// enable on and the mask also on, the key is posted as false and Record and Stop stay blocked. The
// rule runs when a Freeze Enable value for P arrives, so a mask change by itself is merely
// remembered.
void RecordEnableRule() {
  const bool ready = r.freeze[P() - 1] && !r.box_mask[MaskProc() - 1];
  r.enabled = ready ? 1 : 0;
  Local_PostF("LOCAL@Animation@RecEnable#%s", BoolString(r.enabled));
  RecordButtons(ready);
}

// The duration a record or stop sends: undefined takes the store count, halved in pair mode.
int32_t SentDuration() {
  if (r.duration > 0) return r.duration;
  // With 300 stores and no duration, 300 is sent, or 150 in pair mode.
  return PairMode() ? Stores() / 2 : Stores();
}

// The keypad hands a pointer to its value, already within 0 .. the store count.
int32_t DurationTyped(intptr_t typed) {
  const double* v = reinterpret_cast<const double*>(typed);
  // The range is tested before the cast, as converting a double that does not fit an int32_t is
  // undefined. A refused value leaves the old duration in place; typing 0 makes it undefined
  // again, and a fraction is cut off.
  if (!v || *v < 0 || *v > INT32_MAX) return 0;
  r.duration = static_cast<int32_t>(*v);
  DrawDuration();
  return 0;
}

void OpenDuration() {
  Page_Redraw();
  static char low[4] = "0", high[16];  // the box keeps the pointers
  // The upper limit is halved in pair mode exactly as in SentDuration, so the largest value that
  // can be typed equals what an undefined duration sends.
  std::snprintf(high, sizeof high, "%d", PairMode() ? Stores() / 2 : Stores());
  Box_Open(BOX_NUMPAD, "Duration", BoxArg(low), BoxArg(high), 0, BoxArg(DurationTyped));
}

void RecordValue(const char* path, const char* value) {
  int32_t n = 0;
  const bool on = value[0] == 't';
  if (std::strcmp(path, "Frame Mem@Edit@Freeze@Mask Link") == 0) {
    r.mask_link = on ? 1 : 0;
  } else if (FmPath_Numbered(path, "Frame Mem@Edit@Freeze@Box Mask@PROC", &n)) {
    if (n >= 1 && n <= 2) r.box_mask[n - 1] = on ? 1 : 0;
  } else if (FmPath_Numbered(path, "Frame Mem@Edit@Freeze@Freeze Enable@PROC", &n)) {
    if (n < 1 || n > 2) return;
    r.freeze[n - 1] = on ? 1 : 0;
    // Flags of both processors are stored, but only the one that records for the selected output
    // moves the key.
    if (n == P()) RecordEnableRule();
  } else if (FmPath_Numbered(path, "Frame Mem@Animation@Record@Name@PROC", &n)) {
    if (n != P()) return;
    char text[kTextSize];
    SafeStrCopy(text, value, sizeof text);
    char* fields[4] = {};
    // Room for four fields lets surplus commas show up in the count: "0,MC001" gives two fields
    // and is drawn, while "0,MA,B" gives three and is ignored.
    if (Split_Commas(text, fields, 4) != 2) return;
    char name[FM_PANEL_NAME_SIZE];
    SafeStrCopy(name, fields[1], sizeof name);
    DrawName(name);
  }
}

void RecordButton(const char* path) {
  if (std::strcmp(path, "LOCAL@Animation@RecEnable") == 0) {
    if (!r.enabled) {
      // The mask goes off before the enable goes on, since RecordEnableRule refuses while the mask
      // flag is set. The enabled state itself changes when the values come back.
      if (r.box_mask[MaskProc() - 1]) Net_SendCommandF("put Frame Mem@Edit@Freeze@Box Mask@PROC%d#false", MaskProc());
      Net_SendCommandF("put Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#true", P());
    } else {
      Net_SendCommandF("put Frame Mem@Edit@Freeze@Freeze Enable@PROC%d#false", P());
    }
  } else if (std::strcmp(path, "LOCAL@Animation@Duration") == 0) {
    OpenDuration();
  } else if (std::strcmp(path, "LOCAL@Animation@Record") == 0 || std::strcmp(path, "LOCAL@Animation@Stop") == 0) {
    const char* word = std::strcmp(path, "LOCAL@Animation@Record") == 0 ? "Record" : "Stop";
    // In pair mode the even output of the pair is sent, so 5 becomes 4. Record and Stop carry the
    // same arguments and differ in the word alone.
    const int32_t output = PairMode() ? r.selected & ~1 : r.selected;
    Net_SendCommandF("put Frame Mem@Animation@Record@%s@PROC%d#0,%d,%d", word, P(), SentDuration(), output);
  }
}

// ---- Create Key Frame ------------------------------------------------------------------------------

struct KeyFrameState {
  int32_t selected;
  // Filled by OnUserConfig and indexed by output. Confirm refuses an output whose entry is 0.
  int32_t region[FM_OUTPUTS];  // 0 none, 1..8 User1..User8
  int32_t reg;                 // 0..98
  int32_t mode;                // 0 create, 1 append
  // File name of the chosen group with its prefix letter, which is sent along but dropped for
  // display.
  char clip[FM_PANEL_NAME_SIZE];
  // Total for the progress percentage, already doubled in pair mode.
  int32_t frames;
  // Pane number of the open question, 0 for none; the answer is recognised by it.
  int32_t confirm_pane;
  int32_t progress_pane;
  int32_t steps;
};
// Entering the page resets the regions, the selection and the register. The mode, the clip and the
// progress fields are kept, so a job can go on being shown after a return.
KeyFrameState k = {};

const char* TitleOf(int32_t mode) { return mode ? "Append Key Frame" : "Create Key Frame"; }
const char* Title() { return TitleOf(k.mode); }
// Jobs are addressed to the first output of a pair: with output 3 selected, pair mode targets 2.
int32_t Target() { return PairMode() ? k.selected & ~1 : k.selected; }

// The same items are added on entry and removed on exit. The configuration items fill the region
// table and the Clip Data items drive the progress popup.
void KeyFrameItems(const char* word) {
  for (int32_t n = 1; n <= FM_OUTPUTS; ++n) {
    Net_SendCommandF("%s Engineering Setup@Switcher@Config@User1-8 Config@User%d", word, n);
    Net_SendCommandF("%s Frame Mem@Animation@Create Key Frame@Clip Data@FM%d", word, n);
  }
}

void OnUserConfig(int32_t n, const char* value) {
  if (n < 1 || n > FM_OUTPUTS) return;
  // The value lists every source of the region: outputs left out of it leave the region.
  for (int32_t& region : k.region)
    if (region == n) region = 0;
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* fields[kConfigFields] = {};
  const int32_t count = Split_Commas(text, fields, kConfigFields);
  for (int32_t f = 0; f < count; ++f) {
    int32_t source = 0;
    // Sources outside 110 to 117 are passed over. If User3 lists 112, output FM3 gets region 3; an
    // output listed by several regions ends in the one received last.
    if (Num_Read(nullptr, fields[f], kFirstFmSource, kFirstFmSource + FM_OUTPUTS - 1, &source))
      k.region[source - kFirstFmSource] = n;
  }
}

void AppendOutputLines(int32_t pane, int32_t output, bool sub_form) {
  char text[kTextSize];
  std::snprintf(text, sizeof text, "\n\n   Region : User%d (FM%d)", k.region[output], output + 1);
  AppendPopupText(pane, text);
  std::snprintf(text, sizeof text, "\n   Regiter : %d", k.reg + 1);
  AppendPopupText(pane, text);
  const char* rest = k.clip[0] ? k.clip + 1 : "";
  // The prefix letter is skipped in both forms. For the clip "Mimage" the main line reads "image
  // -" and the line of the pair's second output reads "image(s) -"; a clip with another prefix
  // gets "(s)" in the main line too.
  if (!sub_form && k.clip[0] == 'M') std::snprintf(text, sizeof text, "\n   File       : %s -", rest);
  else std::snprintf(text, sizeof text, "\n   File       : %s(s) -", rest);
  AppendPopupText(pane, text);
}

void Confirm(int32_t mode) {
  const int32_t t = Target();
  // A key frame register belongs to a user region, so an output without one is refused before any
  // question is asked.
  if (k.region[t] == 0) {
    // Refused before the mode changes: a running job keeps its title.
    const char* title = TitleOf(mode);
    char text[kTextSize];
    std::snprintf(text, sizeof text, "[%s]cannot be executed.\nFM%d is not assigned to a user region.", title, t + 1);
    OpenMessagePopup(title, kErrorIcon, text);
    return;
  }
  k.mode = mode;
  // Nothing is sent yet. The command leaves when LMSG_PANEQUIT reports this pane with the answer
  // 1.
  k.confirm_pane = OpenConfirmPopup(Title(), kAlertIcon, mode ? "Append Key Frame." : "All Delete then Create Key Frame.");
  AppendOutputLines(k.confirm_pane, t, false);
  if (PairMode() && t + 1 < FM_OUTPUTS) AppendOutputLines(k.confirm_pane, t + 1, true);
}

void CloseProgress() {
  // The number is cleared before the pane is closed, so whatever the closing sets off finds no
  // progress pane. Without an open pane the call does nothing.
  const int32_t pane = k.progress_pane;
  k.progress_pane = 0;
  if (pane) ClosePopup(pane);
}

void OnJobStatus(int32_t n, const char* value) {
  if (n < 1 || n > FM_OUTPUTS) return;
  int32_t status = 0;
  if (!Num_Read("Create Key Frame status", value, INT32_MIN, INT32_MAX, &status)) return;
  if (status == 0) {
    // A repeated start status must not reopen the popup or reset the step count. The lookup
    // matters as well: a stored number whose popup is gone leads to a new one.
    if (k.progress_pane && Popup_Find(k.progress_pane)) return;
    k.progress_pane = OpenProgressPopup(Title(), "", 0);
    SetPopupProgress(k.progress_pane, 0, nullptr);
    AppendPopupText(k.progress_pane, "Creating now...");
    k.steps = 0;
    return;
  }
  if (status == 1) {
    // Each status 1 stands for one finished step: with 40 frames, the tenth gives 10 * 100 / 40 =
    // 25 percent.
    ++k.steps;
    // A job started before a clip was chosen has no frame count: its progress stays 0.
    SetPopupProgress(k.progress_pane, k.frames > 0 ? k.steps * 100 / k.frames : 0, nullptr);
    return;
  }
  const char* reason = nullptr;
  // Errors come in two ranges 16 apart, 160 to 175 and 176 to 191, and clearing that bit folds
  // them together: 178 becomes 162, a full register.
  switch (status & ~16) {
    case 160: reason = "Key Frame Register is locked."; break;
    case 161: reason = "Key Frame Register is being edited."; break;
    case 162: reason = "Key Frame Register is full."; break;
    case 163: reason = "Key Frame Register is busy."; break;
    case 168: reason = "There are no empty Key Frame Registers."; break;
    case 175: reason = "Key Frame Register is not active."; break;
    default: break;
  }
  // Any status other than 0 and 1 ends the job and closes the popup; a value without a reason text
  // does so silently.
  CloseProgress();
  if (!reason || status < 160 || status > 191) return;
  int32_t output = Target();
  // The upper range concerns the second output of the pair, so the message names that output's
  // region.
  if (status >= 176 && PairMode() && output + 1 < FM_OUTPUTS) ++output;
  char text[kTextSize];
  std::snprintf(text, sizeof text, "[%s] cannot be executed.\n%s (User%d)", Title(), reason, k.region[output]);
  OpenMessagePopup(Title(), kErrorIcon, text);
}

}  // namespace

int32_t FmAnimRecord_Create(int32_t on) {
  if (!on) {
    Net_SendCommand("remove Frame Mem@Animation@Record@Name@PROC1");
    Net_SendCommand("remove Frame Mem@Animation@Record@Name@PROC2");
    return 1;
  }
  r.selected = FMStill_GetSelected();
  Net_SendCommand("add Frame Mem@Animation@Record@Name@PROC1");
  Net_SendCommand("add Frame Mem@Animation@Record@Name@PROC2");
  DrawInfoBox();
  // With no stores the keys are blocked at once; otherwise they wait for the Freeze Enable value
  // to decide.
  if (Stores() == 0) RecordButtons(false);
  return 0;
}

int32_t FmAnimRecord_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      // RecordValue reads the first character of the value without a check, so both pointers are
      // required here.
      if (a && b) RecordValue(Path(a), Path(b));
      break;
    case LMSG_BTNSEL:
      if (a) RecordButton(Path(a));
      break;
    case LMSG_FMSELCHANGE:
      // The mask keeps the output within 0 to 7. It is stored first because Q derives the
      // processor from it, and Box Mask is requested ahead of Freeze Enable, whose arrival runs
      // the rule.
      r.selected = static_cast<int32_t>(a) & 7;
      Net_SendCommandF("add Frame Mem@Edit@Freeze@Box Mask@PROC%d", Q());
      Net_SendCommandF("add Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", Q());
      break;
    default: break;
  }
  return 0;
}

int32_t FmCreateKeyFrame_Create(int32_t on) {
  if (!on) {
    KeyFrameItems("remove");
    return 1;
  }
  // The table is emptied before the items are added, because their values rebuild it and an old
  // assignment could otherwise remain.
  for (int32_t& region : k.region) region = 0;
  KeyFrameItems("add");
  k.selected = FMStill_GetSelected();
  k.reg = 0;
  // Knob 5 counts from 1 and the stored register from 0, so both are set to the first register
  // together.
  NB_SetVar(5, 1);
  return 0;
}

int32_t FmCreateKeyFrame_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      if (!a || !b) break;
      int32_t n = 0;
      if (FmPath_Numbered(Path(a), "Frame Mem@Animation@Create Key Frame@Clip Data@FM", &n)) OnJobStatus(n, Path(b));
      else if (FmPath_Numbered(Path(a), "Engineering Setup@Switcher@Config@User1-8 Config@User", &n)) OnUserConfig(n, Path(b));
      else if (std::strstr(Path(a), "Panel@Common@Knob2")) FMStill_StepGroupCursor(Path(b));
      break;
    }
    case LMSG_KNOBVAR:
      if (a == 3 && c != 0) FMStill_SeekGroupCursor(static_cast<int32_t>(b));
      else if (a == 5 && b >= 1 && b <= 99) k.reg = static_cast<int32_t>(b) - 1;
      break;
    case LMSG_BTNSEL:
      if (Is(a, "LOCAL@Animation@Create")) Confirm(0);
      else if (Is(a, "LOCAL@Animation@Append")) Confirm(1);
      break;
    case LMSG_FMSELCHANGE: k.selected = static_cast<int32_t>(a) & 7; break;
    case LMSG_FMREGSEL: {
      SafeStrCopy(k.clip, Path(c), sizeof k.clip);
      // A pair consumes the frames of both outputs: a group of 30 counts as 60 steps.
      k.frames = FMStill_GetGroupSize(static_cast<int32_t>(a)) * (PairMode() ? 2 : 1);
      const int32_t old = FMStill_FindMarkedGroup();
      // The previously marked group is released before the new one is marked, so the lookup finds
      // one group next time.
      if (old >= 0) FMStill_SetGroupMarked(old, static_cast<int32_t>(b), 0);
      FMStill_SetGroupMarked(static_cast<int32_t>(a), PairMode() ? 2 : static_cast<int32_t>(b), 1);
      break;
    }
    case LMSG_PANEQUIT:
      // Zero means that no question is open, so a pane number of 0 must not match the cleared
      // field.
      if (a == 0 || a != k.confirm_pane) break;
      // Cleared before the answer is handled, so the same pane cannot trigger a second command.
      // With register 4, output 2 and clip "Mimage", a confirmed create is sent to FM3 as
      // "5,Mimage"; any answer but 1 sends nothing.
      k.confirm_pane = 0;
      if (b == 1)
        Net_SendCommandF("put Frame Mem@Animation@Create Key Frame@%s@FM%d#%d,%s", k.mode ? "Append" : "Create",
                         Target() + 1, k.reg + 1, k.clip);
      break;
    default: break;
  }
  return 0;
}

// An output outside the range gives 0, the same answer as an unassigned one.
int32_t FmKeyFrame_Region(int32_t output) { return output >= 0 && output < FM_OUTPUTS ? k.region[output] : 0; }
