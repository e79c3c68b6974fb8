// Frame Mem > Create Key Frame of the folder/clip edition: the current folder's still sequences in
// a grid of main and sub cells; a touched sequence becomes the key frames of a register of the user
// region the current FM belongs to (Create: delete all first; Append), with the switcher's progress.
#include <cstdio>
#include <cstring>

#include "components/knobs.h"
#include "components/panes.h"
#include "core/deferred.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "framememory/fm2_pages.h"
#include "framememory/fm_model.h"
#include "framememory/framememory.h"
#include "kit/draw.h"

namespace {

constexpr int32_t kFms = 8;
// Upper bound on the comma-separated parts read from one user region report; it sizes the pointer
// array handed to Split_Commas.
constexpr int32_t kUserParts = 69;
constexpr int32_t kRegisterKnob = 5;
constexpr int32_t kFatalIcon = 2, kAlertIcon = 1;
constexpr int32_t kNameSize = 12;
constexpr uint32_t kLineColour = 0x3C5096;

// State of the single page instance. Indexes are zero-based here, while texts, knob values and
// switcher commands count from 1, so each use at those borders adds or subtracts 1.
struct KeyFramePage {
  // Indexed by FM, holding the user region number 1-8 it belongs to; 0 makes Confirm refuse.
  int32_t user_region[kFms];  // 0 none
  int32_t reg;                // 0-98
  int32_t mode;               // 0 Create, 1 Append
  int32_t confirm_pane;
  int32_t progress_pane;
  // Progress reports counted since the progress pane was opened.
  int32_t step;
  int32_t frame_count;
  // File name with its leading letter, 'M' marking a main sequence; empty until one is touched.
  char sequence[kNameSize];
  // An index into the groups of the last build, so it is meaningless after another FmGroup_Build
  // and has to go back to -1 with each one.
  int32_t touched;            // group marked last, -1 none
};
KeyFramePage g = {};

// Takes the mode as an argument because a refused confirmation needs the title of the requested
// operation while g.mode still holds the previous one.
const char* TitleOf(int32_t mode) { return mode ? "Append Key Frame" : "Create Key Frame"; }
const char* Title() { return TitleOf(g.mode); }
// In pair mode the low bit is dropped to reach the first FM of the pair: index 5 (FM6) gives 4
// (FM5).
int32_t FirstFm() { return FMClip_GetPairMode() ? Fm2Page.fm & ~1 : Fm2Page.fm; }

// Can be called with no pane open: the zeroed handle turns a repeated call into a no-op.
void CloseProgress() {
  if (g.progress_pane) ClosePopup(g.progress_pane);
  g.progress_pane = 0;
}

struct ClipDataError {
  int32_t code;
  const char* text;
};
// Each text doubles as a printf format and must keep %s (page title) before %d (user region), the
// order OnClipData passes them in. A code missing here ends the progress without a message.
constexpr ClipDataError kErrors[] = {
    {160, "[%s] cannot be executed.\nKey Frame Register is locked. (User%d)"},
    {161, "[%s] cannot be executed.\nKey Frame Register is being edited. (User%d)"},
    {162, "[%s] cannot be executed.\nKey Frame Register is full. (User%d)"},
    {163, "[%s] cannot be executed.\nKey Frame Register is busy. (User%d)"},
    {168, "[%s] cannot be executed.\nThere are no empty Key Frame Registers. (User%d)"},
    {175, "[%s] cannot be executed.\nKey Frame Register is not active. (User%d)"},
};

// The sequence's file name as the confirmation shows it: no letter, and no half ending on systems
// that name the halves.
void ShownName(char (&out)[kNameSize]) {
  // With halves named, "M012A" is shown as "012"; otherwise as "012A". Only the display is
  // shortened, g.sequence stays complete for the command.
  SafeStrCopy(out, g.sequence[0] ? g.sequence + 1 : "", sizeof out);
  const size_t n = std::strlen(out);
  if (Swr_HasFunction31() && n > 0 && (out[n - 1] == 'A' || out[n - 1] == 'B')) out[n - 1] = '\0';
}

void AppendRegion(int32_t fm, bool sub) {
  char line[96];
  std::snprintf(line, sizeof line, "\n\n   Region : User%d (FM%d)", g.user_region[fm], fm + 1);
  AppendPopupText(g.confirm_pane, line);
  std::snprintf(line, sizeof line, "\n   Regiter : %d", g.reg + 1);
  AppendPopupText(g.confirm_pane, line);
  char name[kNameSize];
  ShownName(name);
  std::snprintf(line, sizeof line, sub ? "\n   File       : %s(s) -" : "\n   File       : %s -", name);
  AppendPopupText(g.confirm_pane, line);
}

void Rebuild() {
  Fm2Page.folder = Fm2_ValidFolder(Fm2Page.folder);
  FmGroup_Build(Fm2Page.folder);
  g.touched = -1;
}

// A run of file changes builds the groups once, at the pass's tick.
void RebuildChanged() {
  // Rebuild may replace the folder with a valid one, so the tabs are set afterwards to follow the
  // result.
  Rebuild();
  FmFolderTabs_SetFolder(Fm2Page.bar, Fm2Page.folder);
}
DeferredWork g_rebuild = {RebuildChanged, 0, 0};

}  // namespace

const ButtonRecord Fm2CreateKeyFrameButtons[] = {
    FM2_PAIR_BUTTON,
    {33, "Create\nKey Frame", nullptr, BT_MOMENTARY, 112, 360, 196, 425, BT_GENERIC, {"LOCAL@Animation@Create#*"}, KNOB_NONE, 0},
    {49, "Append\nKey Frame", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@Animation@Append#*"}, KNOB_NONE, 0},
    {},
};
// Knob 1 the sequence, knob 3 the still number in it, knob 5 the key frame register.
const KnobRecord Fm2CreateKeyFrameKnobs[] = {
    {1, "Group", 16, 1, 1, "LOCAL@Frame Mem@Animation@Group", 1},
    {3, "Frame", 16, 0, 0, "LOCAL@Frame Mem@Animation@Frame", 1},
    {5, "Register", 16, 1, 99, "LOCAL@Frame Mem@Animation@Register", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair Fm2CreateKeyFramePair = {Fm2CreateKeyFrame_Proc, Fm2CreateKeyFrame_Create};

int32_t Fm2CreateKeyFrame_Create(int32_t on) {
  // Runs on entering and on leaving: a rebuild still pending from before must not build groups
  // again after they are freed below.
  Deferred_Cancel(&g_rebuild);
  if (!on) {
    for (int32_t n = 1; n <= kFms; ++n) {
      Net_SendCommandF("remove Engineering Setup@Switcher@Config@User1-8 Config@User%d", n);
      Net_SendCommandF("remove Frame Mem@Animation@Create Key Frame@Clip Data@FM%d", n);
    }
    FmGroup_Free();
    Fm2_FreeAll();
    // Forgotten handles keep a late LMSG_PANEQUIT from matching and starting an execution.
    g.confirm_pane = 0;
    g.progress_pane = 0;
    return 1;
  }
  Fm2_EnterHook();
  // Cleared before the reports that fill it are requested, so no assignment from an earlier visit
  // remains.
  for (int32_t& r : g.user_region) r = 0;
  for (int32_t n = 1; n <= kFms; ++n) {
    Net_SendCommandF("add Engineering Setup@Switcher@Config@User1-8 Config@User%d", n);
    Net_SendCommandF("add Frame Mem@Animation@Create Key Frame@Clip Data@FM%d", n);
  }
  Fm2_TakeCurrentFm();
  // The register index and its knob are set together: index 0 is knob value 1.
  g.reg = 0;
  NB_SetVar(kRegisterKnob, 1);
  Fm2Page.view = Fm2_NewView({640, 313, 204, 2, 3, 450, 317, 0, 73});
  if (Fm2Page.view) FmView_Open(Fm2Page.view);
  Rebuild();
  g.frame_count = 0;
  g.sequence[0] = '\0';
  // Separators between the rows.
  for (int32_t j = 1; j <= 2; ++j) Draw_HLineUpd(445, 317 + 73 * j - 10, 80 + 76, kLineColour);
  Fm2_CreateBar();
  return 0;
}

// n is the user region, and the parts 110-117 stand for FM1-FM8. For n = 2, "110,113" sets entries
// 0 and 3 to 2; parts that are not numbers in that range are skipped.
int32_t Fm2CreateKeyFrame_OnUserConfig(int32_t n, const char* value) {
  if (n < 1 || n > kFms || !value) return -1;
  char buffer[NET_LINE_SIZE];
  SafeStrCopy(buffer, value, sizeof buffer);
  char* parts[kUserParts];
  const int32_t count = Split_Commas(buffer, parts, kUserParts);
  for (int32_t i = 0; i < count; ++i) {
    int32_t code = 0;
    if (!Num_Read("user region part", parts[i], 110, 117, &code)) continue;
    g.user_region[code - 110] = n;
  }
  return 0;
}

int32_t Fm2CreateKeyFrame_SetRegister(int32_t value) {
  if (value < 1 || value > 99) return -1;
  g.reg = value - 1;
  return 0;
}

// Only asks: nothing is sent until LMSG_PANEQUIT returns with b == 1 for this pane, and Execute
// then uses g.mode as set here.
int32_t Fm2CreateKeyFrame_Confirm(int32_t mode) {
  const int32_t f = FirstFm();
  // A refusal leaves the mode of the last confirmation: the switcher's reports keep its title.
  if (g.user_region[f] == 0) {
    char text[128];
    std::snprintf(text, sizeof text, "[%s]cannot be executed.\nFM%d is not assigned to a user region.", TitleOf(mode),
                  f + 1);
    OpenMessagePopup(TitleOf(mode), kFatalIcon, text);
    return -1;
  }
  g.mode = mode ? 1 : 0;
  g.confirm_pane = OpenConfirmPopup(Title(), kAlertIcon, g.mode ? "Append Key Frame." : "All Delete then Create Key Frame.");
  AppendRegion(f, g.sequence[0] != 'M');
  if (FMClip_GetPairMode() && f + 1 < kFms) AppendRegion(f + 1, true);
  return 0;
}

// Sends a single command even in pair mode, naming the pair's first FM. FM index 2, register index
// 4 and "M012A" give "FM3#5,M012A".
int32_t Fm2CreateKeyFrame_Execute() {
  return Net_SendCommandF(g.mode ? "put Frame Mem@Animation@Create Key Frame@Append@FM%d#%d,%s"
                                 : "put Frame Mem@Animation@Create Key Frame@Create@FM%d#%d,%s",
                          FirstFm() + 1, g.reg + 1, g.sequence);
}

// Code 0 starts a run and 1 reports one step; any other number ends it, with a message if the
// table knows it. An unreadable value returns -1 and leaves the panes alone.
int32_t Fm2CreateKeyFrame_OnClipData(int32_t n, const char* value) {
  int32_t code = 0;
  if (n < 1 || n > kFms || !Num_Read("Clip Data", value, INT32_MIN, INT32_MAX, &code)) return -1;
  if (code == 0) {
    // The second FM of a pair starts into the open pane: its frames add to the same count.
    if (!g.progress_pane) {
      g.progress_pane = OpenProgressPopup(Title(), "", 0);
      SetPopupProgress(g.progress_pane, 0, "");
      AppendPopupText(g.progress_pane, "Creating now...");
      g.step = 0;
    }
    return 0;
  }
  if (code == 1) {
    // Integer division rounds down: step 3 of 8 frames shows 37.
    ++g.step;
    // No sequence touched here (a run started elsewhere): the bar stays at 0.
    const int32_t percent = g.frame_count > 0 ? g.step * 100 / g.frame_count : 0;
    if (g.progress_pane) SetPopupProgress(g.progress_pane, percent, "");
    return 0;
  }
  // Codes 176-191 are the second FM's counterparts of 160-175: 178 becomes 162 and finds the
  // "full" text, while the region number is taken from the second FM in pair mode.
  const int32_t own = code >= 176 && code <= 191 ? code - 16 : code;
  for (const ClipDataError& e : kErrors) {
    if (e.code != own) continue;
    const int32_t fm = FirstFm() + (code >= 176 && FMClip_GetPairMode() ? 1 : 0);
    char text[160];
    std::snprintf(text, sizeof text, e.text, Title(), g.user_region[fm < kFms ? fm : 0]);
    CloseProgress();
    OpenMessagePopup(Title(), kFatalIcon, text);
    return 0;
  }
  CloseProgress();
  return 0;
}

int32_t Fm2CreateKeyFrame_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  // A file change is absorbed here and only schedules the rebuild; when Deferred_Take returns true
  // the switch does not see the message.
  if (Deferred_Take(&g_rebuild, code, code == LMSG_FMCTRLCHANGE && b == FM_CHANGE_FILE)) return 0;
  switch (code) {
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      const char* value = reinterpret_cast<const char*>(b);
      int32_t n = -1;
      if (!path) break;
      if (Fm2_Numbered(path, "Frame Mem@Animation@Create Key Frame@Clip Data@FM", &n)) {
        Deferred_Flush(&g_rebuild);
        Fm2CreateKeyFrame_OnClipData(n, value);
      } else if (Fm2_Numbered(path, "Engineering Setup@Switcher@Config@User1-8 Config@User", &n)) {
        Fm2CreateKeyFrame_OnUserConfig(n, value);
      } else if (std::strstr(path, "Panel@Common@Knob2")) {
        // The pending rebuild runs first, so the step applies to the current groups and not to
        // ones about to be replaced.
        Deferred_Flush(&g_rebuild);
        FmGroup_StepFrame(value);
      }
      break;
    }
    case LMSG_BTNSEL: {
      const char* path = reinterpret_cast<const char*>(a);
      if (!path) break;
      if (std::strcmp(path, "LOCAL@Animation@Create") == 0) Fm2CreateKeyFrame_Confirm(0);
      else if (std::strcmp(path, "LOCAL@Animation@Append") == 0) Fm2CreateKeyFrame_Confirm(1);
      break;
    }
    case LMSG_KNOBVAR:
      if (a == 3 && c != 0) FmGroup_SeekFrame(static_cast<int32_t>(b));
      else if (a == kRegisterKnob) Fm2CreateKeyFrame_SetRegister(static_cast<int32_t>(b));
      break;
    case LMSG_FMSELCHANGE: Fm2_OnFmSelect(static_cast<int32_t>(a)); break;
    case LMSG_FMREGSEL: {
      // The group view's announcement: a = sequence, b = channel, c = its first file name.
      const char* name = reinterpret_cast<const char*>(c);
      // A missing name or unknown sequence keeps the previous choice intact.
      if (!name || !FmGroup_Get(static_cast<int32_t>(a))) break;
      const int32_t s = static_cast<int32_t>(a);
      SafeStrCopy(g.sequence, name, sizeof g.sequence);
      // In pair mode both FMs report into one step count, so a 12-frame sequence expects 24 steps.
      g.frame_count = FmGroup_FrameCount(s) * (FMClip_GetPairMode() ? 2 : 1);
      // Channel 2, the value also used for marking in pair mode, clears the old mark whichever
      // channel it was set on.
      if (g.touched >= 0) FmGroup_SetSelected(g.touched, 2, 0);
      FmGroup_SetSelected(s, FMClip_GetPairMode() ? 2 : (b ? 1 : 0), 1);
      g.touched = s;
      break;
    }
    case LMSG_PANEQUIT:
      // Handle 0 means no pane, so without the a != 0 test a message carrying 0 would match a
      // closed one.
      if (a != 0 && a == g.confirm_pane) {
        g.confirm_pane = 0;
        if (b == 1) Fm2CreateKeyFrame_Execute();
      } else if (a != 0 && a == g.progress_pane) {
        // Only the handle is dropped and no command goes out; later steps are still counted, and
        // the next code 0 opens a fresh pane.
        g.progress_pane = 0;
      }
      break;
    case LMSG_FMFOLDERCHANGE:
      if (Fm2_OnFolderMessage(a) == 1) {
        FmGroup_Build(Fm2Page.folder);
        g.touched = -1;
      }
      break;
    default: break;
  }
  return 0;
}
