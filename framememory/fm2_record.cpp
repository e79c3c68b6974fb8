// Frame Mem > Clip record and Animation record of the folder/clip edition: enable recording through
// the PROC's freeze enable, name the clip with four characters, take a duration as a timecode and
// start or stop the recording into the freeze folder.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/button_procs.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/text.h"
#include "core/timecode.h"
#include "framememory/fm2_pages.h"
#include "framememory/fm_model.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

constexpr int32_t kNameSize = 13;  // 12 characters
// Limits both the on-screen keyboard and the buffer in NameEntered. A name arriving from the
// network may still fill all 12 characters of the page's name field.
constexpr int32_t kNameChars = 4;
constexpr int32_t kAlertIcon = 1;
constexpr int32_t kFatalIcon = 2;
// RecordKey refuses a start once the row count reaches this limit: with 99 rows a single recording
// is still accepted, while a pair recording is refused.
constexpr int32_t kClipRows = 100;  // 99 in pair mode
constexpr uint32_t kBoxColour = 0x005A6E, kLabelColour = 0xB4FFC8, kWhite = 0xFFFFFF;

// Last values received for one processor, kept at index n - 1 for PROC n. OnValue fills them and
// OnEnable judges by them; ToggleEnable also clears one flag ahead of the reply.
struct ProcRecord {
  int32_t box_mask;
  int32_t freeze_enable;
  int32_t ext_enable;
};

// One record page: the clip record page (ext) or the animation record page.
struct RecordPage {
  // Selects the page's behaviour throughout: list cells or a hand-drawn box, two enable keys or
  // one, and which set of LOCAL paths it answers.
  bool ext;
  ProcRecord procs[2];
  // What the page displays, as opposed to procs, which holds what was received. On the clip page
  // rec_enabled means that either enable is on; on the animation page ext_enable stays 0.
  int32_t clip_enable, ext_enable, rec_enabled;
  char name[kNameSize];
  int32_t duration;  // frames, 0 undefined; kept between visits
  // Set by ShowName on the animation page; the next MSG_TICK draws the name and clears the flag.
  int32_t name_redraw;
  char duration_text[24];
};
// Both records outlive a visit to their page, so the duration and the received enables are still
// there on return. Enter resets the name and the displayed enables for g_clip alone.
RecordPage g_clip = {true, {}, 0, 0, 0, "C000", 0, 0, ""};
RecordPage g_anim = {false, {}, 0, 0, 0, "C000", 0, 0, ""};
// Shared by both pages. While it is 1, MaskProc answers 1 whichever output is selected.
int32_t g_mask_link = 0;

bool Pair() { return FMClip_GetPairMode() != 0; }
// Zero-based index of the processor whose enable and name values count. Pair mode pins it to 0, so
// values for PROC1 are the ones accepted then. MaskProc below is 1-based instead.
int32_t Record() { return Pair() ? 0 : Fm2Page.proc; }
int32_t MaskProc() { return g_mask_link ? 1 : Fm2_OwnProc(); }
bool Truth(const char* v) { return v && v[0] == 't'; }
bool Model256() { return SwrModelType == 256 || (build::FourMe && SwrModelType == 2048); }

// The storable maximum the page's keys work with.
int32_t Storable(const RecordPage& p, bool larger) {
  if (!p.ext) return FmStoreNumber[0];
  if (larger) return std::max(FmStoreNumber[0], FmStoreNumber[1]);
  // The record keys follow the lit enable key, Clip before Ext Clip. With neither lit the count is
  // 0, which makes UpdateInhibits block both keys.
  return BT_IsOn(33) ? FmStoreNumber[0] : BT_IsOn(34) ? FmStoreNumber[1] : 0;
}
// The duration keypad's maximum.
int32_t DurationMax(const RecordPage& p) {
  int32_t s = Storable(p, true);
  // The pair halving rounds down and the 720p or dual one rounds up: 151 storable frames give 75
  // in pair mode, then (75 + 1) / 2 = 38. RecordKey repeats this arithmetic for an undefined
  // duration, so the two must change together.
  if (Pair()) s /= 2;
  if (Format_Is720pOrDual()) s = (s + 1) / 2;
  return s;
}

void ShowName(RecordPage& p) {
  if (p.ext) {
    List_SetCell(FM2_INFO_LIST, 0, 0, p.name);
    List_Refresh(FM2_INFO_LIST);
  } else {
    p.name_redraw = 1;
  }
}

void ShowDuration(RecordPage& p) {
  // The value 0 is a state of its own and is never formatted as a timecode.
  if (p.duration == 0) SafeStrCopy(p.duration_text, "Undefined", sizeof p.duration_text);
  else std::snprintf(p.duration_text, sizeof p.duration_text, "%s", Timecode_Format(p.duration, 4));
  if (p.ext) {
    List_SetCell(FM2_INFO_LIST, 1, 0, p.duration_text);
    List_Refresh(FM2_INFO_LIST);
  } else {
    Fill_Rect(205, 306, 390, 334, kBoxColour);
    Draw_TextClip(211, 316, 170, p.duration_text, 3, kWhite);
    Screen_UpdateRect(205, 306, 390, 334);
  }
}

// Paints the whole box at once when the page is entered. The fill must come first, as it would
// cover the lines and texts, and ShowDuration then paints its own cell over the finished
// background.
void DrawAnimationBox(RecordPage& p) {
  Fill_Rect(112, 272, 392, 336, kBoxColour);
  Draw_VLine(112, 272, 65, 0x328CA0);
  Draw_VLine(203, 272, 65, 0x003246);
  Draw_VLine(204, 272, 65, 0x328CA0);
  Draw_VLine(392, 272, 65, 0x003246);
  Draw_HLine(113, 272, 280, 0x146E82);
  Draw_HLine(113, 304, 280, 0x00465A);
  Draw_HLine(113, 305, 280, 0x146E82);
  Draw_HLine(113, 336, 280, 0x00465A);
  Draw_TextClip(118, 284, 80, "File Name", 3, kLabelColour);
  Draw_TextClip(118, 316, 80, "Duration", 3, kLabelColour);
  Draw_TextClip(211, 284, 170, p.name, 3, kWhite);
  Screen_UpdateRect(112, 272, 393, 337);
  ShowDuration(p);
}

// Start and Stop are released when at least two frames fit. Both halvings round down here: in pair
// mode with a 720p or dual format, 7 frames give 3, then 1, and the keys stay blocked; 8 give 2
// and release them.
void UpdateInhibits(RecordPage& p) {
  int32_t s = Storable(p, false);
  if (Pair()) s /= 2;
  if (Format_Is720pOrDual()) s /= 2;
  BT_SetInhibit(49, s > 1 ? 0 : 1);
  BT_SetInhibit(50, s > 1 ? 0 : 1);
}

// The toggle keys are bound to these LOCAL paths, so posting the state is what lights or darkens
// them.
void ShowRecEnable(const RecordPage& p) {
  if (p.ext) {
    Local_PostF("LOCAL@Clip@RecEnable@Clip#%s", BoolString(p.clip_enable));
    Local_PostF("LOCAL@Clip@RecEnable@ExtClip#%s", BoolString(p.ext_enable));
  } else {
    Local_PostF("LOCAL@Animation@RecEnable#%s", BoolString(p.rec_enabled));
  }
}

void UpdateExtButton(const RecordPage& p) {
  if (!p.ext || Model256()) return;
  const int32_t m = SwrModelType;
  // Ext Clip needs extended capacity and no single 1080p operation. Model 4 never gets it, and
  // model 16 gets it for outputs 0 and 1 only, which is why the key is judged again at each output
  // change.
  const bool released = m != 4 && (m != 16 || Fm2Page.fm < 2) && FMCtrl_IsExtendedCapacity() && !Swr_SingleAt1080p();
  BT_SetInhibit(34, released ? 0 : 1);
}

void OnEnable(RecordPage& p, int32_t n, bool ext_item, const char* value) {
  if (n != 1 && n != 2) return;
  const int32_t k = Record();
  // Values for the processor not in force are dropped before they are stored.
  if (n - 1 != k) return;
  ProcRecord& r = p.procs[n - 1];
  (ext_item ? r.ext_enable : r.freeze_enable) = Truth(value) ? 1 : 0;
  const bool enabled = p.ext ? r.freeze_enable || r.ext_enable : r.freeze_enable != 0;
  // An enable counts only while the box mask is off on the processor that MaskProc names;
  // otherwise the page shows recording as off although the enable itself is set.
  if (enabled && !p.procs[MaskProc() - 1].box_mask) {
    p.rec_enabled = 1;
    p.clip_enable = r.freeze_enable;
    p.ext_enable = p.ext ? r.ext_enable : 0;
    // The new key state is posted before UpdateInhibits, because on the clip page the store count
    // is chosen by which enable key is lit.
    ShowRecEnable(p);
    UpdateExtButton(p);
    UpdateInhibits(p);
  } else {
    p.rec_enabled = p.clip_enable = p.ext_enable = 0;
    BT_SetInhibit(49, 1);
    BT_SetInhibit(50, 1);
    ShowRecEnable(p);
    UpdateExtButton(p);
    Fm2_MarkFreezeFolder(-1);
  }
}

// The Clip (or Record Enable) key and the Ext Clip key.
void ToggleEnable(RecordPage& p, bool ext_key) {
  // Nothing displayed changes here: the commands go out, and the keys follow when the value comes
  // back through OnValue to OnEnable.
  const int32_t proc = Fm2_ProcNumber();
  const char* item = ext_key ? "Frame Mem@Edit@Freeze@Ext Clip Enable" : "Frame Mem@Edit@Freeze@Freeze Enable";
  const int32_t on = p.ext ? (ext_key ? p.ext_enable : p.clip_enable) : p.rec_enabled;
  if (on) {
    Net_SendCommandF("put %s@PROC%d#false", item, proc);
    return;
  }
  const int32_t b = MaskProc();
  // The mask is released ahead of the enable, since OnEnable turns down an enable while the cached
  // mask flag is still 1.
  if (p.procs[b - 1].box_mask) Net_SendCommandF("put Frame Mem@Edit@Freeze@Box Mask@PROC%d#false", b);
  if (p.ext) {
    // Clip and Ext Clip exclude each other. With Ext Clip on, pressing Clip clears the cached ext
    // flag, so the returning Freeze Enable yields clip 1 and ext 0 rather than both lit.
    if (!ext_key && p.ext_enable) p.procs[proc - 1].ext_enable = 0;
    if (ext_key && p.clip_enable) p.procs[proc - 1].freeze_enable = 0;
  }
  Net_SendCommandF("put %s@PROC%d#true", item, proc);
  Fm2_PutFreezeFolder();
}

// The box callbacks receive just the typed text, so this pointer tells them which page asked. Exit
// clears it, and an answer arriving later returns -1.
RecordPage* g_typing = nullptr;  // the page whose keyboard or keypad is open

int32_t NameEntered(RecordPage& p, const char* text) {
  char name[kNameChars + 1];
  SafeStrCopy(name, text ? text : "", sizeof name);
  Name_Sanitize(name);
  // An entry that is empty, or has nothing left after sanitizing, keeps the old name and sends no
  // command.
  if (name[0] == '\0') {
    Box_Open(BOX_MESSAGE, "Invalid Name", kAlertIcon, BoxArg("Empty..."), 0, 0);
    return -1;
  }
  SafeStrCopy(p.name, name, sizeof p.name);
  ShowName(p);
  // The name travels with a leading M, so C001 goes out as MC001; OnValue drops that first letter
  // again on the way back.
  return Net_SendCommandF("put Frame Mem@Clip@Rec Name@PROC%d#%d,M%s", Fm2_ProcNumber(), Fm2_PairFlag(), p.name);
}

int32_t DurationEntered(RecordPage& p, const char* text) {
  if (!text) return -1;
  const int32_t s = DurationMax(p);
  // A leading T makes the entry a distance from the present duration, held within 0 and the
  // maximum: with 100 frames set and a maximum of 120, T plus 50 frames gives 120.
  if (text[0] == 'T') {
    p.duration += Timecode_Parse(text + 1);
    if (p.duration > s) p.duration = s;
    if (p.duration < 0) p.duration = 0;
  } else {
    p.duration = Timecode_Parse(text);
  }
  // One frame is raised to two, the same minimum UpdateInhibits demands for the record keys. Zero
  // stays undefined on the page but is sent as the maximum.
  if (p.duration == 1) p.duration = 2;
  ShowDuration(p);
  return Net_SendCommandF("put Frame Mem@Clip@Rec Len@PROC%d#%d,%d", Fm2_ProcNumber(), Fm2_PairFlag(),
                          p.duration != 0 ? p.duration : s);
}

int32_t OnNameTyped(intptr_t text) {
  return g_typing ? NameEntered(*g_typing, reinterpret_cast<const char*>(text)) : -1;
}
int32_t OnDurationTyped(intptr_t text) {
  return g_typing ? DurationEntered(*g_typing, reinterpret_cast<const char*>(text)) : -1;
}

void OpenName(RecordPage& p) {
  g_typing = &p;
  Box_Open(BOX_KEYBOARD, p.ext ? "Name" : "File Name", BoxArg(p.name), BoxArg(OnNameTyped), kNameChars, 0);
}

void OpenDuration(RecordPage& p) {
  // Static because the box is given pointers to these texts and needs them after this function has
  // returned.
  static char lo[] = "0";
  static char hi[16];
  Page_Redraw();
  std::snprintf(hi, sizeof hi, "%d", DurationMax(p));
  g_typing = &p;
  Box_Open(BOX_NUMPAD, p.ext ? "Clip Duration" : "Duration", BoxArg(lo), BoxArg(hi), 1, BoxArg(OnDurationTyped));
}

// Start and stop share one command and differ in the start field. In pair mode PROC1 and the even
// output of the pair are addressed, so output 5 is sent as 4.
int32_t RecordKey(RecordPage& p, int32_t start) {
  const int32_t s = Storable(p, true);
  const bool pair = Pair();
  const bool dual = Format_Is720pOrDual() != 0;
  const int32_t proc = pair ? 1 : Fm2Page.proc + 1;
  const int32_t fm = pair ? Fm2Page.fm & ~1 : Fm2Page.fm;
  int32_t length = p.duration;
  if (length == 0) length = pair ? (dual ? (s / 2 + 1) / 2 : s / 2) : (dual ? (s + 1) / 2 : s);
  // The row limit holds back a start only; a stop goes out however many clips exist.
  if (start && FMCtrl_ClipRowCount() >= (pair ? kClipRows - 1 : kClipRows)) {
    OpenMessagePopup("Record", kFatalIcon, "Cannot be executed.\nMaximum number of clips are created.");
    return -1;
  }
  return Net_SendCommandF("put Frame Mem@Clip@Rec@PROC%d#%d,%d,%d,%d", proc, pair ? 1 : 0, fm, start, length);
}

// Called with add on entry and remove on exit, so both must cover the same items. Mask Link, Box
// Mask and Freeze Enable are absent because the clip panel follows them.
void Subscribe(const RecordPage& p, const char* word) {
  for (int32_t n = 1; n <= 2; ++n) {
    Net_SendCommandF("%s Frame Mem@Clip@Rec Name@PROC%d", word, n);
    if (p.ext) Net_SendCommandF("%s %s@PROC%d", word, "Frame Mem@Edit@Freeze@Ext Clip Enable", n);
  }
}

int32_t Enter(RecordPage& p) {
  if (!p.ext) Fm2_EnterHook();
  Fm2_TakeCurrentFm();
  Subscribe(p, "add");
  if (p.ext) {
    // The clip page opens with its keys dark and the name back at C000, while the duration is
    // kept.
    p.clip_enable = p.ext_enable = p.rec_enabled = 0;
    ShowRecEnable(p);
    SafeStrCopy(p.name, "C000", sizeof p.name);
    ShowName(p);
    ShowDuration(p);
    UpdateExtButton(p);
  } else {
    DrawAnimationBox(p);
  }
  UpdateInhibits(p);
  Fm2_CreateBar();
  Net_SendCommand("add Frame Mem@Folder@Freeze Folder Set");
  // These models have a single enable: key 33 takes over the Record Enable caption, loses its
  // group heading, and key 34 disappears.
  if (p.ext && Model256()) {
    BT_SetLabel(33, "Record\nEnable");
    BT_SetGroup(33, "");
    BT_SetHidden(34, 1);
  }
  return 0;
}

int32_t Exit(RecordPage& p) {
  FmFolderTabs_FreeAll();
  // The tab rows have just been freed, so the pointer to one must not survive them.
  Fm2Page.bar = nullptr;
  Subscribe(p, "remove");
  Net_SendCommand("remove Frame Mem@Folder@Freeze Folder Set");
  if (g_typing == &p) g_typing = nullptr;
  return 1;
}

void OnValue(RecordPage& p, const char* path, const char* value) {
  int32_t n = -1;
  if (Fm2_Numbered(path, "Frame Mem@Edit@Freeze@Freeze Enable@PROC", &n)) {
    OnEnable(p, n, false, value);
  } else if (p.ext && Fm2_Numbered(path, "Frame Mem@Edit@Freeze@Ext Clip Enable@PROC", &n)) {
    OnEnable(p, n, true, value);
  } else if (Fm2_Numbered(path, "Frame Mem@Edit@Freeze@Box Mask@PROC", &n)) {
    if (n == 1 || n == 2) p.procs[n - 1].box_mask = Truth(value) ? 1 : 0;
  } else if (std::strcmp(path, "Frame Mem@Edit@Freeze@Mask Link") == 0) {
    g_mask_link = Truth(value) ? 1 : 0;
  } else if (std::strcmp(path, "Frame Mem@Folder@Freeze Folder Set") == 0) {
    // The folder is marked only while recording is enabled; OnEnable passes -1 when it goes off.
    if (p.rec_enabled) Fm2_MarkFreezeFolder(Fm2_ReadFolderValue(value));
  } else if (Fm2_Numbered(path, "Frame Mem@Clip@Rec Name@PROC", &n)) {
    if (n != Record() + 1 || !value) return;
    char buffer[64];
    SafeStrCopy(buffer, value, sizeof buffer);
    char* parts[2];
    // Exactly two fields are accepted. From "0,MC001" the name becomes C001, while a further comma
    // in the second field rejects the value. An empty second field gives an empty name instead of
    // reading past its end.
    if (Split_Commas(buffer, parts, 2) != 2 || std::strchr(parts[1], ',')) return;
    SafeStrCopy(p.name, parts[1][0] ? parts[1] + 1 : "", sizeof p.name);
    ShowName(p);
  } else if (std::strncmp(path, "Frame Mem@Status@Store Number", 29) == 0) {
    UpdateInhibits(p);  // the record keys follow the free registers they are counted from
  }
}

int32_t Proc(RecordPage& p, uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_TICK:
      if (!p.ext && p.name_redraw) {
        p.name_redraw = 0;
        Fill_Rect(205, 274, 390, 302, kBoxColour);
        Draw_TextClip(211, 284, 170, p.name, 3, kWhite);
        Screen_UpdateRect(205, 274, 390, 302);
      }
      break;
    case MSG_ITEM:
      if (a) OnValue(p, reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_BTNSEL: {
      const char* path = reinterpret_cast<const char*>(a);
      if (!path) break;
      // The position in the array is the action number of the switch below, so both arrays must
      // keep the same order. The empty slot stands for the Ext Clip key the animation page lacks,
      // and the search skips it.
      static constexpr const char* kClipKeys[] = {"LOCAL@Clip@RecEnable@Clip", "LOCAL@Clip@RecEnable@ExtClip",
                                                  "LOCAL@Clip@Record@Name", "LOCAL@Clip@Record@Duration",
                                                  "LOCAL@Clip@Record@Start", "LOCAL@Clip@Record@Stop"};
      static constexpr const char* kAnimKeys[] = {"LOCAL@Animation@RecEnable", "", "LOCAL@Animation@FileName",
                                                  "LOCAL@Animation@Duration", "LOCAL@Animation@Record",
                                                  "LOCAL@Animation@Stop"};
      const char* const* keys = p.ext ? kClipKeys : kAnimKeys;
      int32_t key = -1;
      for (int32_t i = 0; i < 6; ++i)
        if (keys[i][0] && std::strcmp(path, keys[i]) == 0) key = i;
      switch (key) {
        case 0: ToggleEnable(p, false); break;
        case 1: ToggleEnable(p, true); break;
        case 2: OpenName(p); break;
        case 3: OpenDuration(p); break;
        case 4: RecordKey(p, 1); break;
        case 5: RecordKey(p, 0); break;
        default: break;
      }
      break;
    }
    case LMSG_FMSELCHANGE: {
      // The selection is updated first, because Fm2_OwnProc is then asked for the processor to
      // read. Box Mask is read before Freeze Enable so that OnEnable judges by the new mask.
      Fm2_OnFmSelect(static_cast<int32_t>(a));
      const int32_t q = Fm2_OwnProc();
      Net_SendCommandF("read Frame Mem@Edit@Freeze@Box Mask@PROC%d", q);
      Net_SendCommandF("read Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", q);
      if (p.ext && SwrModelType == 16) {
        // On model 16 an active Ext Clip cannot follow the selection to output 2 or above, so the
        // toggle is used to switch it off.
        if (!p.ext_enable || Fm2Page.fm < 2) UpdateExtButton(p);
        else ToggleEnable(p, true);
      }
      break;
    }
    case LMSG_FMFOLDERCHANGE: Fm2_OnFolderMessage(a); break;
    default: break;
  }
  return 0;
}

}  // namespace

// Record Start and Stop carry their record and stop icons on the execute key.
constexpr ButtonClassProcs kRecordIconProcs = {BT_DefaultPress, BT_DrawRecordIcon, BT_DefaultUpdate};

// The numbers are used directly in the code above: 33 and 34 choose the store count, 49 and 50 are
// the inhibited record keys. The LOCAL paths must match kClipKeys, and the empty record ends the
// table.
const ButtonRecord Fm2ClipRecExtButtons[] = {
    {33, "Clip", "Record Enable", BT_TOGGLE, 112, 360, 196, 425, BT_GENERIC, {"LOCAL@Clip@RecEnable@Clip#*"}, KNOB_NONE, 0},
    {34, "Ext Clip", "Record Enable", BT_TOGGLE, 210, 360, 294, 425, BT_GENERIC, {"LOCAL@Clip@RecEnable@ExtClip#*"},
     KNOB_NONE, 0},
    {35, "V/K Mode", nullptr, BT_TOGGLE, 308, 360, 392, 425, BT_GENERIC, {"Frame Mem@Edit@Freeze@V/K Mode#*"}, KNOB_NONE, 0},
    {36, "Name", nullptr, BT_JUMP_KEY, 406, 360, 490, 425, BT_GENERIC, {"LOCAL@Clip@Record@Name#*"}, KNOB_NONE, 0},
    {37, "Clip\nDuration", nullptr, BT_JUMP_10KEY, 504, 360, 588, 425, BT_GENERIC, {"LOCAL@Clip@Record@Duration#*"},
     KNOB_NONE, 0},
    {49, "Record\nStart", nullptr, BT_MOMENTARY, 112, 448, 196, 513, kRecordIconProcs, {"LOCAL@Clip@Record@Start#*"},
     KNOB_NONE, 0},
    {50, "Record\nStop", nullptr, BT_MOMENTARY, 210, 448, 294, 513, kRecordIconProcs, {"LOCAL@Clip@Record@Stop#*"},
     KNOB_NONE, 0},
    {},
};
// Here 34 is V/K Mode, not Ext Clip. Storable and UpdateExtButton return early for this page
// before they touch that number.
const ButtonRecord Fm2ClipRecButtons[] = {
    {33, "Record\nEnable", nullptr, BT_TOGGLE, 112, 360, 196, 425, BT_GENERIC, {"LOCAL@Animation@RecEnable#*"}, KNOB_NONE, 0},
    {34, "V/K Mode", nullptr, BT_TOGGLE, 210, 360, 294, 425, BT_GENERIC, {"Frame Mem@Edit@Freeze@V/K Mode#*"}, KNOB_NONE, 0},
    {35, "File Name", nullptr, BT_JUMP_KEY, 308, 360, 392, 425, BT_GENERIC, {"LOCAL@Animation@FileName#*"}, KNOB_NONE, 0},
    {36, "Duration", nullptr, BT_JUMP_10KEY, 406, 360, 490, 425, BT_GENERIC, {"LOCAL@Animation@Duration#*"}, KNOB_NONE, 0},
    {49, "Record", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@Animation@Record#*"}, KNOB_NONE, 0},
    {50, "Stop", nullptr, BT_MOMENTARY, 210, 448, 294, 513, BT_GENERIC, {"LOCAL@Animation@Stop#*"}, KNOB_NONE, 0},
    {},
};
// Row 0: the clip name and the duration.
const ListRecord Fm2ClipRecLists[] = {
    {FM2_INFO_LIST, 2, 1, 110, 240, {"Name", "Duration"}, {150, 200}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair Fm2ClipRecExtPair = {Fm2ClipRecExt_Proc, Fm2ClipRecExt_Create};
const PageProcPair Fm2ClipRecPair = {Fm2ClipRec_Proc, Fm2ClipRec_Create};

int32_t Fm2ClipRecExt_Create(int32_t on) { return on ? Enter(g_clip) : Exit(g_clip); }
int32_t Fm2ClipRecExt_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return Proc(g_clip, code, a, b); }
int32_t Fm2ClipRec_Create(int32_t on) { return on ? Enter(g_anim) : Exit(g_anim); }
int32_t Fm2ClipRec_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return Proc(g_anim, code, a, b); }

int32_t Fm2ClipRecExt_NameEntered(const char* text) { return NameEntered(g_clip, text); }
int32_t Fm2ClipRecExt_DurationEntered(const char* text) { return DurationEntered(g_clip, text); }
int32_t Fm2ClipRecExt_Record(int32_t start) { return RecordKey(g_clip, start); }
// Sets the value without showing or sending it; the next Enter displays it and RecordKey uses it.
int32_t Fm2ClipRecExt_SetDuration(int32_t frames) {
  g_clip.duration = frames;
  return 0;
}
