// Frame Mem > Clip play of the folder/clip edition: transport, loop, start and stop timecodes and the
// output time of the clip recalled on the current FM (alone, both FMs of a pair with the pair flag,
// or both FMs one by one for a clip pair), and Trim, which shortens a clip to its start and stop
// timecodes after a confirmation.
#include <cstdio>
#include <cstring>

#include "components/knobs.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "framememory/fm2_pages.h"
#include "framememory/fm_model.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"

namespace {

constexpr int32_t kFms = 8;
// The seventh byte is the terminator: a letter and five characters fill the other six, which is
// why the %.5s in Fm2ClipPlay_ReadRecallState must stay in step with this size.
constexpr int32_t kTrimNameSize = 7;  // letter and at most 5 characters
constexpr int32_t kAlertIcon = 1;
// Zero cannot stand for "not set", because frame 0 is a timecode that can be set.
constexpr int32_t kNotSet = -1;

// A snapshot of what one FM shows, filled by Fm2ClipPlay_ReadRecallState. In a cleared record
// start and stop are 0, not kNotSet, so a reader has to test clip before it trusts the timecodes.
struct TrimRecord {
  char name[kTrimNameSize];
  int32_t clip;     // 1 when the FM shows a clip
  int32_t playing;
  int32_t locked;
  int32_t start, stop, frames, index;
};
// Both arrays are indexed by FM from 0, while the server's items count from FM1. The text and
// label buffers are kept here, not on the stack, so that the pointers handed to Box_Open and
// NB_SetLabel stay valid after the calling function has returned.
struct ClipPlayPage {
  int32_t loop[kFms];
  TrimRecord trim[kFms];
  char lines[2][40];
  char text[256];
  char labels[2][16];  // "FM" and any number
};
ClipPlayPage g = {};

bool Pair() { return FMClip_GetPairMode() != 0; }
// The FM pair is a clip pair (Frame Mem@Clip@Pair of the pair) while pair mode is off.
// The clip panel keeps one flag per FM pair, taken from that item, and nothing else per pair (the
// Recall Thumbnail@Pair item is one copy flag for all outputs). This page asks two questions of a
// pair, whether it is a clip pair (transport, loop, trim) and whether it is a recall pair (the
// trim's recall); the panel's pair flag, the same four flags that locking the panel to single mode
// clears, answers both.
bool ClipPair() { return FMClip_GetPairFlag(Fm2Page.fm) != 0; }
// Clearing the low bit gives the even index of the pair: fm 4 and fm 5 both give 4, so the pair is
// FM5 and FM6 in the items.
int32_t First() { return Fm2Page.fm & ~1; }

// A command in the page's three addressing forms; play names both FMs of a clip pair at once.
void SendTransport(const char* item, int32_t v, bool play) {
  const int32_t f = First();
  // Pair mode is tested first, so the clip pair flag counts only while pair mode is off. With fm
  // 3, pair mode sends FM3#1, a clip pair sends FM3 and FM4 with #0 (play as FM3&4#0), and a
  // single FM sends FM4#0.
  if (Pair()) {
    Net_SendCommandF("put %s@FM%d#1,%d", item, f + 1, v);
  } else if (ClipPair()) {
    if (play) {
      Net_SendCommandF("put %s@FM%d&%d#0,%d", item, f + 1, f + 2, v);
    } else {
      Net_SendCommandF("put %s@FM%d#0,%d", item, f + 1, v);
      Net_SendCommandF("put %s@FM%d#0,%d", item, f + 2, v);
    }
  } else {
    Net_SendCommandF("put %s@FM%d#0,%d", item, Fm2Page.fm + 1, v);
  }
}

// Labels both FMs of the pair whatever the mode, since the page has a knob for each: fm 5 gives
// "FM5" and "FM6". It has to run again after each change of Fm2Page.fm.
void SetKnobLabels() {
  const int32_t f = First();
  for (int32_t k = 0; k < 2; ++k) {
    std::snprintf(g.labels[k], sizeof g.labels[k], "FM%d", f + k + 1);
    NB_SetLabel(k + 1, g.labels[k]);
  }
}

// Drops the leading M or S, so that "MABCD" and "SABCD" name the same clip. An empty record gives
// an empty string.
const char* ClipName(const TrimRecord& t) { return t.name[0] ? t.name + 1 : ""; }
// Both clip flags are tested because two empty records have equal (empty) names and would
// otherwise count as the same clip.
bool SameClip(const TrimRecord& a, const TrimRecord& b) {
  return a.clip && b.clip && std::strcmp(ClipName(a), ClipName(b)) == 0;
}

}  // namespace

// Each path, less its "#*", is looked up in the kKeys table of Fm2ClipPlay_Proc. A path changed
// here but not there leaves its button without effect.
const ButtonRecord Fm2ClipPlayButtons[] = {
    {33, "Set", "@Start TC", BT_MOMENTARY, 112, 360, 196, 425, BT_GENERIC, {"LOCAL@Clip@Start TC@Set#*"}, KNOB_NONE, 0},
    {34, "Clear", "@Start TC", BT_MOMENTARY, 210, 360, 294, 425, BT_GENERIC, {"LOCAL@Clip@Start TC@Clear#*"}, KNOB_NONE, 0},
    {35, "Set", "@Stop TC", BT_MOMENTARY, 308, 360, 392, 425, BT_GENERIC, {"LOCAL@Clip@Stop TC@Set#*"}, KNOB_NONE, 0},
    {36, "Clear", "@Stop TC", BT_MOMENTARY, 406, 360, 490, 425, BT_GENERIC, {"LOCAL@Clip@Stop TC@Clear#*"}, KNOB_NONE, 0},
    {37, "Trim", nullptr, BT_MOMENTARY, 504, 360, 588, 425, BT_GENERIC, {"LOCAL@Clip@Trim#*"}, KNOB_NONE, 0},
    {38, "Loop", nullptr, BT_TOGGLE, 602, 360, 686, 425, BT_GENERIC, {"LOCAL@Clip@Loop#*"}, KNOB_NONE, 0},
    {50, "Cue", nullptr, BT_MOMENTARY, 210, 448, 294, 513, BT_GENERIC, {"LOCAL@Clip@Cue Up#*"}, KNOB_NONE, 0},
    {51, "Rewind", nullptr, BT_MOMENTARY, 308, 448, 392, 513, BT_GENERIC, {"LOCAL@Clip@Rewind#*"}, KNOB_NONE, 0},
    {52, "Play", nullptr, BT_MOMENTARY, 406, 448, 490, 513, BT_GENERIC, {"LOCAL@Clip@Play#*"}, KNOB_NONE, 0},
    {53, "FF", nullptr, BT_MOMENTARY, 504, 448, 588, 513, BT_GENERIC, {"LOCAL@Clip@FF#*"}, KNOB_NONE, 0},
    {54, "Stop", nullptr, BT_MOMENTARY, 602, 448, 686, 513, BT_GENERIC, {"LOCAL@Clip@Stop#*"}, KNOB_NONE, 0},
    {},
};
// The output times of the pair's two FMs.
const KnobRecord Fm2ClipPlayKnobs[] = {
    {1, "FM1", 16, 0, 9999999, "LOCAL@Clip@Out Time@First", 1},
    {2, "FM2", 16, 0, 9999999, "LOCAL@Clip@Out Time@Second", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair Fm2ClipPlayPair = {Fm2ClipPlay_Proc, Fm2ClipPlay_Create};

// What the number means depends on the item: 0 clears a Start TC or Stop TC, rewinds on Out Time
// and stops on Play. Only Play and Stop pass true, which gives a clip pair one common command
// instead of two.
int32_t Fm2ClipPlay_StartTcSet() { SendTransport("Frame Mem@Clip@Start TC", 6, false); return 0; }
int32_t Fm2ClipPlay_StartTcClear() { SendTransport("Frame Mem@Clip@Start TC", 0, false); return 0; }
int32_t Fm2ClipPlay_StopTcSet() { SendTransport("Frame Mem@Clip@Stop TC", 6, false); return 0; }
int32_t Fm2ClipPlay_StopTcClear() { SendTransport("Frame Mem@Clip@Stop TC", 0, false); return 0; }
int32_t Fm2ClipPlay_CueUp() { SendTransport("Frame Mem@Clip@Out Time", 2, false); return 0; }
int32_t Fm2ClipPlay_Rewind() { SendTransport("Frame Mem@Clip@Out Time", 0, false); return 0; }
int32_t Fm2ClipPlay_FastForward() { SendTransport("Frame Mem@Clip@Out Time", 1, false); return 0; }
int32_t Fm2ClipPlay_Play() { SendTransport("Frame Mem@Clip@Play", 1, true); return 0; }
int32_t Fm2ClipPlay_Stop() { SendTransport("Frame Mem@Clip@Play", 0, true); return 0; }

// In pair mode the even FM's flag speaks for both, the same entry that Fm2ClipPlay_ToggleLoop
// changes in that mode.
int32_t Fm2ClipPlay_ShowLoop() {
  return Local_PostF("LOCAL@Clip@Loop#%s", BoolString(g.loop[Pair() ? First() : Fm2Page.fm]));
}

// Takes the server's loop answer for FM n, counted from 1. The value must have exactly two comma
// fields, of which the second is the flag: "1,0" stores 0. A value that is refused leaves the
// stored flag as it was.
int32_t Fm2ClipPlay_OnLoop(int32_t n, const char* value) {
  if (n < 1 || n > kFms || !value) return -1;
  char buffer[64];
  SafeStrCopy(buffer, value, sizeof buffer);
  char* parts[2];
  // The split runs on a local copy since it needs writable text. The search for another comma
  // refuses a value whose second part still holds further fields.
  if (Split_Commas(buffer, parts, 2) != 2 || std::strchr(parts[1], ',')) return -1;
  int32_t flag = 0;
  if (!Num_Read("clip loop", parts[1], INT32_MIN, INT32_MAX, &flag)) return -1;
  g.loop[n - 1] = flag;
  // Flags of the other FMs are stored without touching the button; Fm2ClipPlay_ShowLoop brings
  // them up when their FM is selected.
  if (n - 1 == (Pair() ? First() : Fm2Page.fm)) Local_PostF("LOCAL@Clip@Loop#%s", BoolString(flag));
  return 0;
}

// The stored flag changes before the server answers, so a second press toggles back even if no
// answer has come yet. The button itself is not posted here; that happens in Fm2ClipPlay_OnLoop.
int32_t Fm2ClipPlay_ToggleLoop() {
  const int32_t f = First();
  if (Pair()) {
    g.loop[f] = !g.loop[f];
    return Net_SendCommandF("put Frame Mem@Clip@Loop@FM%d#1,%d", f + 1, g.loop[f]);
  }
  if (ClipPair()) {
    // The selected FM decides for both, which also evens out an unequal pair: with flags 1 and 0
    // and the second FM selected, both become 1.
    const int32_t v = !g.loop[Fm2Page.fm];
    g.loop[f] = g.loop[f + 1] = v;
    Net_SendCommandF("put Frame Mem@Clip@Loop@FM%d#0,%d", f + 1, v);
    return Net_SendCommandF("put Frame Mem@Clip@Loop@FM%d#0,%d", f + 2, v);
  }
  g.loop[Fm2Page.fm] = !g.loop[Fm2Page.fm];
  return Net_SendCommandF("put Frame Mem@Clip@Loop@FM%d#0,%d", Fm2Page.fm + 1, g.loop[Fm2Page.fm]);
}

// ---- Trim ----------------------------------------------------------------------------------------

int32_t Fm2ClipPlay_ReadRecallState() {
  for (int32_t o = 0; o < kFms; ++o) {
    TrimRecord& t = g.trim[o];
    // Clearing comes before the test below, so an FM that no longer shows a clip does not keep the
    // data of an earlier read.
    t = TrimRecord{};
    const FmRecallInfo* info = FMClip_GetRecallInfo(o);
    const FmOutputClip& c = FmClipOutputClips[o];
    if (!info || !info->is_clip || c.clip < 0) continue;
    // Any name that does not start with S is treated as main (M). The clip name is cut to five
    // characters to fit the record.
    std::snprintf(t.name, sizeof t.name, "%c%.5s", info->name[0] == 'S' ? 'S' : 'M', FMCtrl_GetClipName(c.clip));
    t.clip = 1;
    t.playing = info->play == 1 ? 1 : 0;
    t.locked = info->locked ? 1 : 0;
    t.start = info->start;
    t.stop = info->stop;
    t.frames = info->frames;
    t.index = c.clip;
  }
  return 0;
}

// Answers -1 when the FM shows no clip, 1 when the timecodes give nothing to trim, and 0 when they
// can be used. Callers compare with the exact value, so it must not be read as a plain yes or no.
int32_t Fm2ClipPlay_TcInvalid(int32_t n) {
  if (n < 0 || n >= kFms || !g.trim[n].clip) return -1;
  const TrimRecord& t = g.trim[n];
  const int32_t s = t.start, e = t.stop, c = t.frames;
  // With both set, the distance must be at least 1 and less than frames - 1. For 100 frames, 0 to
  // 98 passes, while 0 to 99 is refused because it spans the whole clip.
  if (s != kNotSet && e != kNotSet) return e - s < 1 || e - s >= c - 1 ? 1 : 0;
  // A lone start must cut something and leave something: for 100 frames, 1 to 98 is accepted. The
  // same range holds for a lone stop below.
  if (s != kNotSet) return s >= 1 && s < c - 1 ? 0 : 1;
  if (e != kNotSet) return e >= 1 && e < c - 1 ? 0 : 1;
  return 1;
}

// Looks at all eight FMs, not just n, because the clip may be playing on another output. Main and
// sub count as the same clip here, since SameClip ignores the letter.
int32_t Fm2ClipPlay_IsPlaying(int32_t n) {
  if (n < 0 || n >= kFms || !g.trim[n].clip) return 0;
  for (const TrimRecord& t : g.trim)
    if (t.playing && SameClip(t, g.trim[n])) return 1;
  return 0;
}

// A lock on any FM counts if the first four characters of the clip names agree, so names that
// differ only in the fifth character are locked together.
int32_t Fm2ClipPlay_IsLocked(int32_t n) {
  if (n < 0 || n >= kFms || !g.trim[n].clip) return 0;
  for (const TrimRecord& t : g.trim)
    if (t.locked && t.clip && std::strncmp(ClipName(t), ClipName(g.trim[n]), 4) == 0) return 1;
  return 0;
}

// The result lies in one static buffer that the next call overwrites, so callers copy a line
// before they ask for another. An FM that cannot be trimmed yields just a line break, and a sub
// clip on index 2 yields "FM3 : ABCD(S)".
const char* Fm2ClipPlay_TrimLine(int32_t n) {
  static char line[40];
  if (Fm2ClipPlay_TcInvalid(n) != 0) return "\n";
  const TrimRecord& t = g.trim[n];
  std::snprintf(line, sizeof line, t.name[0] == 'S' ? "FM%d : %s(S)\n" : "FM%d : %s\n", n + 1, ClipName(t));
  return line;
}

namespace {

// The lines bring their own line breaks, so an empty second one leaves no gap in the question.
void Text(const char* first, const char* second) {
  std::snprintf(g.text, sizeof g.text,
                "This operation will cause the data to be\ndeleted.\n\n%s%s\nAre you sure you want to trim the clip?",
                first, second);
}

bool Busy(int32_t n) { return Fm2ClipPlay_IsPlaying(n) || Fm2ClipPlay_IsLocked(n); }

int32_t OnTrimYes(intptr_t) { return Fm2ClipPlay_TrimConfirmed(); }

}  // namespace

// Turns an answer r of Fm2ClipPlay_TcInvalid into a result of Fm2ClipPlay_Trim. -999 stands for no
// clip and opens no box there. Timecodes are judged before playback and lock, and only a result of
// 0 prepares the question in g.text.
int32_t Fm2ClipPlay_TrimCheck(int32_t r, int32_t n) {
  if (r == -1) return -999;
  if (r == 1) return -1;
  if (Fm2ClipPlay_IsPlaying(n)) return -2;
  if (Fm2ClipPlay_IsLocked(n)) return -3;
  SafeStrCopy(g.lines[0], Fm2ClipPlay_TrimLine(n), sizeof g.lines[0]);
  Text(g.lines[0], "");
  return 0;
}

// Takes a fresh snapshot, chooses a result and opens the matching box. Nothing is deleted here:
// the work starts in Fm2ClipPlay_TrimConfirmed once the question is answered with yes.
int32_t Fm2ClipPlay_Trim() {
  Fm2ClipPlay_ReadRecallState();
  const int32_t cur = Fm2Page.fm, f = First();
  int32_t result = 0;
  if (!Pair() && !ClipPair()) {
    result = Fm2ClipPlay_TrimCheck(Fm2ClipPlay_TcInvalid(cur), cur);
  } else if (std::strcmp(g.trim[f].name, g.trim[f + 1].name) == 0) {
    // Equal names, letter included, mean that both FMs show one clip, so checking the selected FM
    // is enough. Two FMs without clips also land here and end with -999.
    result = Fm2ClipPlay_TrimCheck(Fm2ClipPlay_TcInvalid(cur), cur);
  } else {
    const int32_t r1 = Fm2ClipPlay_TcInvalid(f), r2 = Fm2ClipPlay_TcInvalid(f + 1);
    if (r1 == 1 && r2 == 1) {
      result = -1;
    } else if (r1 == 0 && r2 == 0) {
      // Both clips can be trimmed by their timecodes. Only the selected FM being busy refuses the
      // operation; a busy partner is just left out of the question.
      const int32_t other = cur == f ? f + 1 : f;
      if (Fm2ClipPlay_IsPlaying(cur)) {
        result = -2;
      } else if (Fm2ClipPlay_IsLocked(cur)) {
        result = -3;
      } else {
        SafeStrCopy(g.lines[0], Fm2ClipPlay_TrimLine(Busy(other) ? cur : f), sizeof g.lines[0]);
        SafeStrCopy(g.lines[1], Busy(other) ? "" : Fm2ClipPlay_TrimLine(f + 1), sizeof g.lines[1]);
        Text(g.lines[0], g.lines[1]);
        result = 0;
      }
    } else if (r1 == -1 || (r1 == 1 && r2 == 0)) {
      // Only the second FM is a candidate here, or the first shows no clip at all.
      result = Fm2ClipPlay_TrimCheck(r2, f + 1);
      // The selected first FM has unusable timecodes, so its own playback or lock is reported
      // before anything about the partner. If only the partner is busy, the timecode message is
      // given, and if neither is, the partner alone is offered for trimming.
      if (cur == f && r1 == 1) {
        if (Fm2ClipPlay_IsPlaying(f)) result = -2;
        else if (Fm2ClipPlay_IsLocked(f)) result = -3;
        else if (Busy(f + 1)) result = -1;
      }
    } else {
      // The mirror case: the first FM is the candidate, and the selected second one may replace
      // the result.
      result = Fm2ClipPlay_TrimCheck(r1, f);
      if (cur == f + 1 && r2 == 1) {
        if (Fm2ClipPlay_IsPlaying(f + 1)) result = -2;
        else if (Fm2ClipPlay_IsLocked(f + 1)) result = -3;
        else if (Busy(f)) result = -1;
      }
    }
  }
  // The selected FM's own flags come last and outrank what was found above: a playing clip with
  // bad timecodes gives -2, not -1.
  if (g.trim[cur].playing) result = -2;
  else if (g.trim[cur].locked) result = -3;
  switch (result) {
    case 0: Box_Open(BOX_QUESTION, "Frame Memory Trim", kAlertIcon, BoxArg(g.text), BoxArg(OnTrimYes), 0); break;
    case -1: Box_Open(BOX_MESSAGE, "Trim", kAlertIcon, BoxArg("The Start TC or Stop TC is not properly set."), 0, 0); break;
    case -2: Box_Open(BOX_MESSAGE, "Trim", kAlertIcon, BoxArg("This file is using for playback."), 0, 0); break;
    case -3: Box_Open(BOX_MESSAGE, "Trim", kAlertIcon, BoxArg("This file is locked."), 0, 0); break;
    default: break;
  }
  return result;
}

namespace {

// The same conditions as in Fm2ClipPlay_TrimCheck, without a message, so each step of a confirmed
// trim can refuse for itself.
bool Trimmable(int32_t n) {
  return n >= 0 && n < kFms && Fm2ClipPlay_TcInvalid(n) == 0 && !Fm2ClipPlay_IsPlaying(n) && !Fm2ClipPlay_IsLocked(n);
}

}  // namespace

// Deletes the thumbnails outside the kept range. They are stills named after the clip plus four
// digits, and they are counted from the end of the still list, so the limits are counted from the
// end too. With 100 frames, start 10 and stop 90, tail is 10 and head is 90: the matches 1 to 9
// and those after 90 go.
int32_t Fm2ClipPlay_TrimDeleteThumbnails(int32_t n) {
  if (!Trimmable(n)) return -1;
  const TrimRecord& t = g.trim[n];
  const char* prefix = ClipName(t);
  const size_t length = std::strlen(prefix);
  if (length < 1 || length > 4) return -1;
  const char letter = t.name[0];
  const int32_t c = t.frames;
  // An unset stop gives 0, which no count falls below, and an unset start gives the full length,
  // so that side loses nothing.
  int32_t tail = t.stop != kNotSet ? c - t.stop : 0;
  int32_t head = t.start != kNotSet ? c - t.start : c;
  const int32_t k_frames = FMCtrl_GetClipFrameCount(t.index, letter == 'S' ? 1 : 0);
  // In these formats a frame takes two thumbnails. With an even count, place p from the end covers
  // 2p - 1 and 2p, so limits 10 and 90 become 19 and 180. With an odd count the last frame has a
  // single one and the limits become 18 and 179.
  if (Format_Is720pOrDual()) {
    if (k_frames % 2 != 0) {
      tail = 2 * tail - 2;
      head = 2 * head - 1;
    } else {
      tail = 2 * tail - 1;
      head = 2 * head;
    }
  }
  int32_t k = 0;
  for (int32_t s = FMCtrl_StillCount() - 1; s >= 0 && k < k_frames; --s) {
    const char* name = FMCtrl_GetStillName(s);
    // The exact length keeps clips with a longer name apart: for "AB", "AB0012" matches but
    // "ABC0012" does not.
    if (std::strncmp(name, prefix, length) != 0 || std::strlen(name) != length + 4) continue;
    bool digits = true;
    for (size_t i = length; i < length + 4; ++i) digits = digits && name[i] >= '0' && name[i] <= '9';
    if (!digits) continue;
    // Stills without the wanted main or sub part must not be counted, or the limits would fall on
    // the wrong frames.
    if (letter == 'M' ? !FMCtrl_StillHasMain(s) : !FMCtrl_StillHasSub(s)) continue;
    ++k;
    if (k < tail || k > head) {
      Net_SendCommandF("put Frame Mem@File@Delete Thumbnail@Single#%c%s", letter, name);
      Net_SendCommand("MD2WAIT#1");
    }
  }
  return 0;
}

// Recalls the clip again on every FM that shows it, not just on n, each with its own main or sub
// letter.
int32_t Fm2ClipPlay_TrimRecall(int32_t n) {
  if (!Trimmable(n)) return -1;
  for (int32_t m = 0; m < kFms; ++m) {
    if (!SameClip(g.trim[m], g.trim[n])) continue;
    if (FMClip_GetPairFlag(m)) {  // a recall pair: the panel's one pair flag (see ClipPair)
      Net_SendCommandF("put Frame Mem@Clip@Recall@FM%d#1,%s", m + 1, g.trim[m].name);
      // With m at 2, FM3#1 covers FM4 as well, so index 3 is skipped. An odd m is already the last
      // of its pair.
      if (m % 2 == 0) ++m;  // the partner follows the pair
    } else {
      Net_SendCommandF("put Frame Mem@Clip@Recall@FM%d#0,%s", m + 1, g.trim[m].name);
    }
  }
  return 0;
}

int32_t Fm2ClipPlay_TrimConfirmed() {
  // Playback, locks or timecodes may have changed while the question was open, so the state is
  // read again and both steps below test it anew.
  Fm2ClipPlay_ReadRecallState();
  const int32_t cur = Fm2Page.fm, f = First();
  if ((!Pair() && !ClipPair()) || std::strcmp(g.trim[f].name, g.trim[f + 1].name) == 0) {
    Fm2ClipPlay_TrimDeleteThumbnails(cur);
    Fm2ClipPlay_TrimRecall(cur);
    return 0;
  }
  // Both deletions are sent before either recall. An FM that fails its test is passed over without
  // stopping the other.
  Fm2ClipPlay_TrimDeleteThumbnails(f);
  Fm2ClipPlay_TrimDeleteThumbnails(f + 1);
  Fm2ClipPlay_TrimRecall(f);
  Fm2ClipPlay_TrimRecall(f + 1);
  return 0;
}

// ---- Page ----------------------------------------------------------------------------------------

int32_t Fm2ClipPlay_Create(int32_t on) {
  // Loop items are added for all eight FMs, so the stored flags are up to date whichever FM is
  // selected, and removed again on leaving.
  for (int32_t n = 1; n <= kFms; ++n) Net_SendCommandF("%s Frame Mem@Clip@Loop@FM%d", on ? "add" : "remove", n);
  if (!on) return 1;
  // The current FM has to be taken first, because the loop button and the knob labels are both
  // derived from it.
  Fm2_TakeCurrentFm();
  Fm2ClipPlay_ShowLoop();
  for (TrimRecord& t : g.trim) t = TrimRecord{};
  SetKnobLabels();
  return 0;
}

int32_t Fm2ClipPlay_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      int32_t n = -1;
      const char* path = reinterpret_cast<const char*>(a);
      // A path with an unreadable number still matches the prefix but gives -1, which
      // Fm2ClipPlay_OnLoop refuses.
      if (path && Fm2_Numbered(path, "Frame Mem@Clip@Loop@FM", &n)) Fm2ClipPlay_OnLoop(n, reinterpret_cast<const char*>(b));
      break;
    }
    case LMSG_BTNSEL: {
      const char* path = reinterpret_cast<const char*>(a);
      if (!path) break;
      static constexpr struct {
        const char* path;
        int32_t (*key)();
      } kKeys[] = {{"LOCAL@Clip@Start TC@Set", Fm2ClipPlay_StartTcSet}, {"LOCAL@Clip@Start TC@Clear", Fm2ClipPlay_StartTcClear},
                   {"LOCAL@Clip@Stop TC@Set", Fm2ClipPlay_StopTcSet},   {"LOCAL@Clip@Stop TC@Clear", Fm2ClipPlay_StopTcClear},
                   {"LOCAL@Clip@Trim", Fm2ClipPlay_Trim},               {"LOCAL@Clip@Loop", Fm2ClipPlay_ToggleLoop},
                   {"LOCAL@Clip@Cue Up", Fm2ClipPlay_CueUp},            {"LOCAL@Clip@Rewind", Fm2ClipPlay_Rewind},
                   {"LOCAL@Clip@Play", Fm2ClipPlay_Play},               {"LOCAL@Clip@FF", Fm2ClipPlay_FastForward},
                   {"LOCAL@Clip@Stop", Fm2ClipPlay_Stop}};
      for (const auto& k : kKeys)
        if (std::strcmp(path, k.path) == 0) k.key();
      break;
    }
    case LMSG_KNOBVAR:
      if (a == 1 || a == 2) FMClip_PutOutTime(static_cast<int32_t>(a - 1), static_cast<int32_t>(b));
      break;
    // The change can move the shown flag to the even FM of the pair or back.
    case LMSG_FMPAIRCHANGE: Fm2ClipPlay_ShowLoop(); break;
    case LMSG_FMSELCHANGE:
      // The selection is stored before the labels and the loop button are redrawn, since both read
      // Fm2Page.fm.
      Fm2_OnFmSelect(static_cast<int32_t>(a));
      SetKnobLabels();
      Fm2ClipPlay_ShowLoop();
      break;
    default: break;
  }
  return 0;
}
