// Component kind 16, the frame-memory panel of the folder/clip edition: the eight outputs with the
// selected pair's recall boxes, the pair-select buttons and the Pair button; on every tick it draws
// the file grids, the group view and the folder tab rows the page made, and passes touches to them.
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/knobs.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "core/timecode.h"
#include "framememory/fm_clip.h"
#include "framememory/fm_model.h"
#include "framememory/fm_stills.h"
#include "framememory/framememory.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

// Keeps a local record of the outputs from item values and turns touches into item commands.
// FMClip_Create copies the page's words, which switch parts of the panel on, and subscribes to the
// items; a null descriptor undoes the subscription. Values then arrive through FMClip_Handle and
// OnValue, which update the shared output records and g and set redraw flags. OnTick consumes
// those flags and draws the boxes and buttons, so a handler that changes something visible has to
// set the flag. Some touches change the selection at once, others send a command and wait for the
// value to come back.
constexpr int32_t kLogCategory = 22;
constexpr int32_t kWords = 8;
constexpr int32_t kPairs = 4;
constexpr int32_t kPathSize = 1024;
constexpr uint32_t kDualPage = 0x25220000;
constexpr const char* kPairNames[kPairs] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
constexpr uint32_t kSelectedColour = 0x00DDD4, kPartnerColour = 0xE48B1B, kPlain = 0xFFFFFF, kUnlinked = 0x313A41;
constexpr uint32_t kDisabledText = 0x787878;

// The words and the transition path are replaced on page entry, while the pair flags, still_copy
// and dual marks carry over from page to page. Word 0 enables boxes and buttons, 1 moves them down
// below an extra band, 2 enables the Pair button and per-pair links, 4 the timing rows, 5 the
// views, 6 the group view, 7 the side view.
struct Panel {
  uint32_t words[kWords];
  // The link in force now: taken from pair_flag of the selected pair when word 2 is set, and from
  // still_copy otherwise.
  int32_t pair_mode;
  int32_t pair_flag[kPairs];
  int32_t pair_disabled;
  int32_t still_copy;
  // Set while both outputs of a pair are chosen on the dual page; TouchBox toggles it.
  int32_t dual[kPairs];
  int32_t subscribed;
  char transition_path[kPathSize];
  // The timer is the time left for the pressed look and the redraw flag asks for one drawing on
  // the next tick. Both are indexed by box column, not by output, so they refer to whichever pair
  // is selected.
  int32_t box_timer[2], box_redraw[2];
  int32_t button_timer[kPairs], button_redraw[kPairs];
  int32_t pair_timer, pair_redraw;
};
Panel g = {};
// The one result buffer of FMClip_GetRecallInfo; the next call overwrites it.
FmRecallInfo g_info;

bool Word(int32_t w) { return g.words[w] != 0; }
int32_t PairOf(int32_t o) { return o / 2; }
int32_t SelectedPair() { return FmClipSelected / 2; }
bool InFmArea() { return PageId_InRange2x(CurrentPageId) != 0; }

// Outside the frame-memory pages the panel follows the transition item of the page's bank. Taken
// on entry: while the page is left the current page and its title are already the next page's.
void TakeTransitionItem() {
  // An empty path means that no transition item is followed; Subscribe and OnValue test its first
  // byte. Keeping the expanded path lets the later "remove" name the same item as the "add".
  if (InFmArea()) g.transition_path[0] = '\0';
  else Path_Expand(g.transition_path, "~1@Misc@Transition@Clip Transition Type", sizeof g.transition_path);
}

// Sets rest only on a match, so callers read it after a true result.
bool HasPrefix(const char* path, const char* prefix, const char** rest) {
  const size_t n = std::strlen(prefix);
  if (std::strncmp(path, prefix, n) != 0) return false;
  *rest = path + n;
  return true;
}

// "<prefix><n>" with n in lo..hi, read once.
bool Numbered(const char* path, const char* prefix, int32_t hi, int32_t* n) {
  const char* rest = nullptr;
  if (!HasPrefix(path, prefix, &rest)) return false;
  const int32_t v = std::atoi(rest);
  // A matching prefix with a bad number still returns true, with n = -1, so the chain in OnValue
  // stops there and its n > 0 test drops the value. "...FM9" with hi = 8 gives -1, and so does
  // text without digits, which atoi reads as 0.
  if (v < 1 || v > hi) {
    *n = -1;
    return true;
  }
  *n = v;
  return true;
}

void RedrawBoxes() { g.box_redraw[0] = g.box_redraw[1] = 1; }
void RedrawRows() {
  if (Word(4)) FmTiming_Mark(-1, FM_TIMING_ROW);
}
void RedrawButtons() {
  for (int32_t& r : g.button_redraw) r = 1;
}

// The answers come back as ordinary item values through OnValue. OnSelect passes false because it
// sends its own thumbnail reads when the selection moves.
void SendRefreshReads(bool thumbnails) {
  for (int32_t n = 1; n <= FM_OUTPUTS; ++n) {
    if (thumbnails) Net_SendCommandF("read Frame Mem@Recall@Recall Thumbnail@FM%d", n);
    Net_SendCommandF("read Frame Mem@Clip@Recall@FM%d", n);
    Net_SendCommandF("read Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d", n);
    Net_SendCommandF("read Frame Mem@Reposition/Lock@Lock@Lock@FM%d", n);
  }
  FmPanel_ProcessorItems("read", nullptr);
}

// The play state is the output's own item and stays as the switcher last reported it.
void ResetClip(int32_t o) {
  FmOutputClip& c = FmClipOutputClips[o];
  // The right side is built before the assignment, so c.play there is still the old value.
  c = {-1, 0, 1, 0, -1, -1, c.play};
}

// Rounds up, so an odd count keeps its last half pair: 5 frames give 3 and 2 give 1. Counts of 1
// or less pass through unchanged.
int32_t HalvedFrames(int32_t frames) { return Format_Is720pOrDual() && frames > 1 ? (frames + 1) / 2 : frames; }

// Applies a recall value to output o; copy marks the value taken for the partner of a pair.
void ApplyRecall(int32_t o, const char* value, bool copy) {
  FmOutputState& out = FmClipOutputs[o];
  const unsigned char first = static_cast<unsigned char>(value[0]);
  char text[FM_OUTPUT_NAME_SIZE];
  SafeStrCopy(text, value, sizeof text);
  const char* mode = nullptr;
  // The first byte chooses the mode: four letters name states, a set high bit marks a clip, and
  // anything else is a still's file name. 0xD3, for example, has the high bit set, so it is a clip
  // whose name starts with 0x53, 'S'.
  switch (first) {
    case 'B': mode = "Blk"; break;
    case 'E': mode = "Com"; break;
    case 'F': mode = "Frz"; break;
    case 'T': mode = "Thr"; break;
    default: mode = first & 0x80 ? "Clp" : "Fil"; break;
  }
  SafeStrCopy(out.mode, mode, sizeof out.mode);
  if (std::strcmp(mode, "Clp") == 0) {
    // The high bit is only the clip mark; without it the text is a plain file name that
    // FMCtrl_ClipOfFile can look up.
    text[0] = static_cast<char>(first & 0x7F);
    FmOutputClip& c = FmClipOutputClips[o];
    // The partner of a linked pair plays side 1 even though the copied name belongs to side 0.
    c.side = text[0] == 'S' || (copy && g.pair_flag[PairOf(o)]) ? 1 : 0;
    c.clip = FMCtrl_ClipOfFile(text);
    int32_t frames = c.clip >= 0 ? FMCtrl_GetClipFrameCount(c.clip, c.side) : 1;
    if (frames < 1) frames = 1;
    // The output takes the name of the clip's middle frame, so the thumbnail drawn for it is from
    // the middle: 10 frames use frame 5. This needs the full count, so halving comes afterwards.
    // If there is no such name, the previous one stays.
    const char* middle = c.clip >= 0 ? FMCtrl_GetNameAny(FMCtrl_GetClipFrameReg(c.clip, c.side, frames / 2)) : nullptr;
    if (middle) SafeStrCopy(out.name, middle, sizeof out.name);
    // Position, start and stop are not reset for a clip; OnValue asks for them again when the
    // pair's Clip Recall item arrives.
    c.frames = HalvedFrames(frames);
  } else if (std::strcmp(mode, "Fil") == 0) {
    // The partner's still has the same name with 'S' as its first letter: "P012" becomes "S012".
    // The test for empty text keeps text + 1 from pointing past the terminator.
    if (copy && g.still_copy) std::snprintf(out.name, sizeof out.name, "S%s", text[0] ? text + 1 : "");
    else SafeStrCopy(out.name, text, sizeof out.name);
    ResetClip(o);
  } else {
    // For a state, out.name keeps the last file's name, so readers have to check the mode before
    // they use the name.
    ResetClip(o);
  }
  // Sent after the records are updated, so a receiver that reads them sees the new state. The text
  // is a local buffer and its pointer is good only until this function returns.
  DispatchMessage(LMSG_FMOUTCHANGE, o, reinterpret_cast<intptr_t>(text), 0, 0);
  // The boxes show just the selected pair, but the buttons show all pairs, so the button is
  // redrawn in either case.
  if (PairOf(o) == SelectedPair()) g.box_redraw[o % 2] = 1;
  g.button_redraw[PairOf(o)] = 1;
}

void OnRecall(int32_t n, const char* value) {
  const int32_t o = n - 1;
  // A value names a state by its first letter or a file by its name: an empty one names nothing,
  // and taking it for a still would give the output a file without a name.
  if (!value[0]) {
    Log(2, kLogCategory, "Recall value of FM%d is empty: ignored", n);
    return;
  }
  // Only the first output of a pair passes its value on: FM3 has o = 2 and its partner is o = 3,
  // which keeps o + 1 inside the array. Clips follow the pair's own flag; everything else, states
  // included, follows still_copy.
  if (o % 2 == 0) {
    const bool clip = (static_cast<unsigned char>(value[0]) & 0x80) != 0;
    if ((clip && g.pair_flag[PairOf(o)]) || (!clip && g.still_copy)) {
      Log(1, kLogCategory, clip ? "Copy from FM%d to FM%d (Clip)" : "Copy from FM%d to FM%d (Still)", n, n + 1);
      ApplyRecall(o + 1, value, true);
    }
  }
  ApplyRecall(o, value, false);
}

void PostPairMode() { DispatchMessage(LMSG_FMPAIRCHANGE, g.pair_mode, 0, 0, 0); }

void OnPairItem(const char* rest, const char* value) {
  int32_t pair = -1;
  // The matched prefix already took the "FM", so rest is "3&4" and is compared with the pair name
  // from its third character on.
  for (int32_t k = 0; k < kPairs; ++k)
    if (std::strcmp(rest, kPairNames[k] + 2) == 0) pair = k;
  if (pair < 0) return;
  const int32_t before = g.pair_flag[pair];
  g.pair_flag[pair] = value[0] == 't' ? 1 : 0;
  // Without word 2 the flag is still stored, because ApplyRecall and OnRecall use it for clips,
  // but pair_mode then follows still_copy and must not be touched here.
  if (!Word(2)) return;
  if (pair == SelectedPair()) g.pair_mode = g.pair_flag[pair];
  g.pair_redraw = 1;
  // Any pair's change is announced and read back: the pages show every pair's link.
  if (g.pair_flag[pair] == before) return;
  PostPairMode();
  RedrawBoxes();
  RedrawRows();
  SendRefreshReads(true);
}

void OnRecallPair(const char* value) {
  g.still_copy = value[0] == 't' ? 1 : 0;
  // With word 2 set, pair_mode belongs to the pair flags, so here just the still link is stored.
  if (Word(2)) return;
  const int32_t before = g.pair_mode;
  g.pair_mode = g.still_copy;
  if (g.pair_mode != before) {
    // The group is rebuilt for the new mode before the change is announced and before
    // FmGroup_SelectCurrent picks a card in it.
    if (Word(6) && FmFolderTabs_Get(0)) FmGroup_Build(FMCtrl_GetFolderNumber(FmFolderTabs_Get(0)->selected));
    PostPairMode();
    RedrawBoxes();
    SendRefreshReads(true);
  }
  // Stands outside the change test, so it also runs when the mode stayed the same; before and
  // after are passed so that the group view can tell.
  if (Word(6)) FmGroup_SelectCurrent(before, g.pair_mode);
}

void OnSelect(const char* value, bool forward) {
  int32_t pair = -1;
  for (int32_t k = 0; k < kPairs; ++k)
    if (std::strcmp(value, kPairNames[k]) == 0) pair = k;
  // A value that came from the transition item is written on to the Select item, and this happens
  // before the name is checked, so an unknown name is passed on too.
  if (forward) Net_SendCommandF("put Frame Mem@Recall@Recall Thumbnail@Select#%s", value);
  if (pair < 0) return;
  const int32_t before = FmClipSelected;
  // The side within the pair is kept: with FM2 selected (1), "FM5&6" is pair 2 and gives 2 * 2 + 1
  // = 5, which is FM6.
  FmClipSelected = pair * 2 + before % 2;
  if (FmClipSelected != before) {
    for (int32_t n = 1; n <= FM_OUTPUTS; ++n) Net_SendCommandF("read Frame Mem@Recall@Recall Thumbnail@FM%d", n);
    DispatchMessage(LMSG_FMSELCHANGE, FmClipSelected, 0, 0, 0);
    RedrawBoxes();
    g.button_redraw[PairOf(before)] = 1;
    g.button_redraw[pair] = 1;
    RedrawRows();
  }
  // Checked even when the selection did not move, so pair_mode catches up with a flag that differs
  // from it.
  if (Word(2) && g.pair_mode != g.pair_flag[pair]) {
    g.pair_mode = g.pair_flag[pair];
    g.pair_redraw = 1;
    PostPairMode();
    SendRefreshReads(false);
  }
}

void OnFlag(int32_t n, bool lock, const char* value) {
  const int32_t o = n - 1;
  // The two items use different words: a lock is on for a value starting with 't', a reposition is
  // on unless the value starts with 'n'.
  const uint32_t flag = lock ? value[0] == 't' : value[0] != 'n';
  (lock ? FmClipOutputs[o].locked : FmClipOutputs[o].repositioned) = flag;
  // In pair mode the first output's flag also covers its partner. The odd n keeps o + 1 in range:
  // 7 is the last and gives index 7.
  if (g.pair_mode && n % 2 == 1) (lock ? FmClipOutputs[o + 1].locked : FmClipOutputs[o + 1].repositioned) = flag;
  g.box_redraw[o % 2] = 1;
}

// The caller supplies the buffer because the fields point into it after the split, so it has to
// outlive their use. f needs room for want entries, and too few fields give false.
bool Fields(const char* value, char (&buffer)[NET_LINE_SIZE], char** f, int32_t want) {
  SafeStrCopy(buffer, value, sizeof buffer);
  return Split_Commas(buffer, f, want) >= want;
}

void OnRecord(int32_t p, const char* value, bool clip) {
  char buffer[NET_LINE_SIZE];
  char* f[4];
  if (!Fields(value, buffer, f, clip ? 4 : 3)) return;
  // Processor p records to output p of the selected pair: with FM6 selected (5) base is 4, so p =
  // 1 means index 4 and p = 2 index 5. "Rec" stays until a later recall or a reset writes another
  // mode.
  const int32_t base = FmClipSelected & ~1;
  if (!clip) {
    if (std::atoi(f[1]) != 1) return;
    SafeStrCopy(FmClipOutputs[base + p - 1].mode, "Rec", 4);
    g.box_redraw[p - 1] = 1;
  } else {
    if (std::atoi(f[2]) != 2) return;
    // In pair mode a clip is recorded on both outputs at once, whichever processor reported it.
    if (g.pair_mode) {
      SafeStrCopy(FmClipOutputs[base].mode, "Rec", 4);
      SafeStrCopy(FmClipOutputs[base + 1].mode, "Rec", 4);
      RedrawBoxes();
    } else {
      SafeStrCopy(FmClipOutputs[base + p - 1].mode, "Rec", 4);
      g.box_redraw[p - 1] = 1;
    }
  }
  g.button_redraw[SelectedPair()] = 1;
}

// Clip values: Out Time, Start/Stop TC and Play keep the clip records; the timing rows show them.
void OnClipValue(int32_t n, const char* value, int32_t which) {
  char buffer[NET_LINE_SIZE];
  char* f[3];
  const int32_t o = n - 1;
  // which is 0 for Out Time, 1 for Start TC, 2 for Stop TC and 3 for Play. In the first three the
  // fields are the pair mark, the type and the frame; Play has just the pair mark and the state.
  FmOutputClip& c = FmClipOutputClips[o];
  if (which == 3) {
    if (!Fields(value, buffer, f, 2)) return;
    c.play = std::atoi(f[1]);
    g.box_redraw[o % 2] = 1;
    // A '1' in the first field of a pair's first output means that the value holds for the partner
    // as well, which may not get a value of its own.
    if (f[0][0] == '1' && o % 2 == 0) {
      FmClipOutputClips[o + 1].play = c.play;
      g.box_redraw[1] = 1;
    }
    return;
  }
  if (!Fields(value, buffer, f, 3)) return;
  const int32_t type = std::atoi(f[1]);
  int32_t frame = std::atoi(f[2]);
  // Keeps the frame on the clip: with 100 frames, 250 becomes 99. The limit depends on the recall
  // having been applied first; after ResetClip frames is 1, so a positive frame becomes 0.
  if (frame > c.frames - 1) frame = c.frames - 1;
  const bool shown = Word(4) && PairOf(o) == SelectedPair() && std::strcmp(FmClipOutputs[o].mode, "Clp") == 0;
  if (which == 0) {
    if (type != 4 && type != 2) return;
    c.position = frame;
    if (shown) {
      FmTiming_Mark(o, FM_TIMING_BAR);
      FmTiming_Mark(o, FM_TIMING_CURRENT);
      // The display variables count from 1 within the pair, so FM3 goes to 1 and FM4 to 2.
      NB_SetDispVar(o % 2 + 1, c.position);
    }
    return;
  }
  if (type != 4 && type != 0) return;
  // Type 0 clears the point, and -1 stands for no point set.
  const int32_t v = type == 4 ? frame : -1;
  const bool both = f[0][0] == '1' && o % 2 == 0;
  // For a paired value on FM3 the loop covers 2 and 3; otherwise it runs once, for o itself.
  for (int32_t k = o; k <= (both ? o + 1 : o); ++k) {
    (which == 1 ? FmClipOutputClips[k].start : FmClipOutputClips[k].stop) = v;
    // The selected pair's rows are marked even if the output shows no clip, unlike Out Time, which
    // is marked only for a shown clip.
    if (shown || (Word(4) && PairOf(k) == SelectedPair())) {
      FmTiming_Mark(k, FM_TIMING_BAR);
      FmTiming_Mark(k, which == 1 ? FM_TIMING_START : FM_TIMING_STOP);
      FmTiming_Mark(k, FM_TIMING_ROW);
    }
  }
}

// The first matching test wins. The numbered prefixes end in "@FM" or "@PROC", which keeps the
// Pair and Select items under Recall Thumbnail from being caught by the output test above them.
void OnValue(const char* path, const char* value) {
  int32_t n = 0;
  const char* rest = nullptr;
  if (Numbered(path, "Frame Mem@Recall@Recall Thumbnail@FM", FM_OUTPUTS, &n)) {
    if (n > 0) OnRecall(n, value);
  } else if (Numbered(path, "Frame Mem@Clip@Out Time@FM", FM_OUTPUTS, &n)) {
    if (n > 0) OnClipValue(n, value, 0);
  } else if (Numbered(path, "Frame Mem@Clip@Recall@FM", FM_OUTPUTS, &n)) {
    char buffer[NET_LINE_SIZE];
    char* f[3];
    // The value itself is not kept, just checked for its three fields; its arrival is the cue to
    // read the times of both outputs of the pair. For FM4 k runs from 2 to 3, so FM3 and FM4 are
    // read.
    if (n > 0 && Fields(value, buffer, f, 3))
      for (int32_t k = (n - 1) & ~1; k <= ((n - 1) | 1); ++k) {
        Net_SendCommandF("read Frame Mem@Clip@Out Time@FM%d", k + 1);
        Net_SendCommandF("read Frame Mem@Clip@Start TC@FM%d", k + 1);
        Net_SendCommandF("read Frame Mem@Clip@Stop TC@FM%d", k + 1);
      }
  } else if (HasPrefix(path, "Frame Mem@Clip@Pair@FM", &rest)) {
    OnPairItem(rest, value);
  } else if (Numbered(path, "Frame Mem@Reposition/Lock@Reposition@Reposition@FM", FM_OUTPUTS, &n)) {
    if (n > 0) OnFlag(n, false, value);
  } else if (Numbered(path, "Frame Mem@Reposition/Lock@Lock@Lock@FM", FM_OUTPUTS, &n)) {
    if (n > 0) OnFlag(n, true, value);
  } else if (Numbered(path, "Frame Mem@Edit@Composite@Frgd Color@PROC", 2, &n)) {
    // The processor number is the box column, so PROC2 redraws the right box.
    if (n > 0) g.box_redraw[n - 1] = 1;
  } else if (Numbered(path, "Frame Mem@Edit@Composite@Bkgd Black@PROC", 2, &n)) {
    if (n > 0) g.box_redraw[n - 1] = 1;
    if (n == 1 && g.pair_mode) g.box_redraw[1] = 1;
  } else if (Numbered(path, "Frame Mem@Edit@Freeze@Freeze Enable@PROC", 2, &n)) {
    if (n > 0) FMClip_SetStillNameBase(n);
  } else if (std::strcmp(path, "Frame Mem@Recall@Recall Thumbnail@Pair") == 0) {
    OnRecallPair(value);
  } else if (std::strcmp(path, "Frame Mem@Recall@Recall Thumbnail@Select") == 0) {
    // Outside the frame-memory pages the transition item decides the selection, and the Select
    // value that OnSelect itself puts there must not be taken again.
    if (InFmArea()) OnSelect(value, false);
  } else if (Numbered(path, "Frame Mem@Animation@Record@Record@PROC", 2, &n)) {
    if (n > 0) OnRecord(n, value, false);
  } else if (Numbered(path, "Frame Mem@Clip@Rec@PROC", 2, &n)) {
    if (n > 0) OnRecord(n, value, true);
  } else if (Numbered(path, "Frame Mem@Clip@Start TC@FM", FM_OUTPUTS, &n)) {
    if (n > 0) OnClipValue(n, value, 1);
  } else if (Numbered(path, "Frame Mem@Clip@Stop TC@FM", FM_OUTPUTS, &n)) {
    if (n > 0) OnClipValue(n, value, 2);
  } else if (g.transition_path[0] && std::strcmp(path, g.transition_path) == 0) {
    OnSelect(value, true);
  } else if (Numbered(path, "Frame Mem@Clip@Play@FM", FM_OUTPUTS, &n)) {
    if (n > 0) OnClipValue(n, value, 3);
  }
}

// ---- Drawing -------------------------------------------------------------------------------------

int32_t BoxY() { return 80 + (Word(1) ? 70 : 0); }
int32_t BoxX(int32_t i) { return 110 + 132 * i; }
// The buttons form two rows of two: k = 3 is at x = 386 + 98 = 484 and y = 80 + 52 = 132, before
// the shift of word 1.
int32_t ButtonX(int32_t k) { return 386 + 98 * (k % 2); }
int32_t ButtonY(int32_t k) { return 80 + 52 * (k / 2) + (Word(1) ? 70 : 0); }
int32_t PairX() { return 602; }
int32_t PairY() { return 96 + (Word(1) ? 73 : 0); }
bool ButtonExists(int32_t k) { return !(Swr_HasFunction31() && k >= 2); }
bool Linked(int32_t pair) {
  const bool flag = Word(2) ? g.pair_flag[pair] != 0 : g.pair_mode != 0;
  // The dual mark links the pair on its page even while pairing is disabled.
  return (flag && !g.pair_disabled) || (CurrentPageId == kDualPage && g.dual[pair]);
}

void Shadowed(int32_t x, int32_t y, const char* text, int32_t font, uint32_t colour) {
  // The black copies are drawn first so that the coloured text lies on top of them.
  Draw_Text(x - 1, y - 1, text, font, 0);
  Draw_Text(x + 1, y + 1, text, font, 0);
  Draw_Text(x, y, text, font, colour);
}

void DrawBox(int32_t i) {
  const int32_t o = (FmClipSelected & ~1) + i;
  const FmOutputState& out = FmClipOutputs[o];
  const bool pressed = g.box_timer[i] > 0;
  Blit_Surface(BoxX(i), BoxY(), Graphics_Image(pressed ? IMG_FM_on : IMG_FM_off));
  // A pressed box shows its content one pixel right and down.
  const int32_t x = BoxX(i) + (pressed ? 1 : 0), y = BoxY() + (pressed ? 1 : 0);
  const bool file = std::strcmp(out.mode, "Fil") == 0, clip = std::strcmp(out.mode, "Clp") == 0;
  SDL_Surface* thumb = file || clip ? FMCtrl_GetThumbnailAny(FMCtrl_FindNameAny(out.name), 0) : nullptr;
  // Centres the thumbnail on x + 63: one 90 pixels wide starts at x + 18.
  if (thumb) Blit_Surface(x + 63 - thumb->w / 2, y + 7, thumb);
  else Fill_Rect(x + 7, y + 7, x + 118, y + 69, 0);
  uint32_t mark = kPlain;
  // The selected output's colour has priority; the other box gets the partner colour only when the
  // two are linked, and stays plain otherwise.
  if (i == FmClipSelected % 2) mark = kSelectedColour;
  else if ((g.pair_mode && !g.pair_disabled) || (CurrentPageId == kDualPage && g.dual[SelectedPair()])) mark = kPartnerColour;
  Fill_Rect(x + 7, y + 76, x + 118, y + 90, mark == kPlain ? 0 : mark);
  char label[16];  // "FM" and any number
  std::snprintf(label, sizeof label, "FM%d", o + 1);
  Shadowed(x + 12, y + 12, label, 7, mark);
  char title[32] = "", info[32] = "";
  uint32_t title_colour = mark;
  if (file || clip) {
    char name[FM_OUTPUT_NAME_SIZE + 1];
    if (clip) FMCtrl_SplitClipFileName(out.name, name, nullptr, sizeof name, 0);
    else SafeStrCopy(name, out.name[0] ? out.name + 1 : "", sizeof name);
    const size_t n = std::strlen(name);
    // With this function a still's closing 'A' or 'B' is left out of the title: "P012A" shows as
    // "012". n > 0 guards the index for an empty name.
    if (file && Swr_HasFunction31() && n > 0 && (name[n - 1] == 'A' || name[n - 1] == 'B')) name[n - 1] = '\0';
    std::snprintf(title, sizeof title, out.name[0] == 'S' ? "%s (S)" : "%s", name);
    const FmOutputClip& c = FmClipOutputClips[o];
    if (clip) {
      std::snprintf(info, sizeof info, "%s%s", Timecode_Format(c.frames, 3), c.play == 1 ? " [Play]" : "");
      if (!build::FourMe && c.clip >= 0 && FMCtrl_ClipIsExt(c.clip)) {
        Fill_RectAlpha(x + 107, y + 11, x + 117, y + 23, 0, 128);
        Draw_Text(x + 108, y + 12, "E", 3, 0x00FF00);
      }
      if (c.clip >= 0 && FMCtrl_GetClipAncillary(c.clip) == 1) {
        Fill_RectAlpha(x + 107, y + 27, x + 117, y + 39, 0, 128);
        Draw_Text(x + 108, y + 28, "A", 3, 0xE48B1B);
      }
    } else {
      SafeStrCopy(info, "Still", sizeof info);
    }
  } else {
    const char* m = out.mode;
    SafeStrCopy(title, !std::strcmp(m, "Thr") ? "- Through -" : !std::strcmp(m, "Com") ? "- Composite -"
                       : !std::strcmp(m, "Rec") ? "- Record -" : !std::strcmp(m, "Frz") ? "- Freeze -" : "- Black -",
                sizeof title);
    if (!std::strcmp(m, "Rec")) title_colour = 0xFF0000;
  }
  Fill_RectAlpha(x + 7, y + 52, x + 118, y + 66, 0, 120);
  // The title is centred in its band; one too wide for it is cut with "..", since centred it
  // would run over the box's frame and past the area the box updates, into its neighbour.
  if (Text_Width(title, 3) <= 108) Draw_TextCentered(x + 7, y + 52, x + 118, y + 66, title, 3, title_colour);
  else Draw_TextFit(x + 9, y + 54, 108, title, "..", 3, title_colour);
  // The info text is black on a coloured band and white on the black one, or it could not be read.
  const uint32_t info_colour = mark == kPlain ? kPlain : 0;
  Draw_Text(x + 16, y + 79, info, 3, info_colour);
  if (out.repositioned) Draw_Text(x + 96, y + 79, "R", 3, mark == kPlain ? 0x00FF00 : 0);
  if (out.locked) Draw_Text(x + 108, y + 79, "L", 3, mark == kPlain ? 0xFF0000 : 0);
  // The area includes the one-pixel offset of a pressed box. The left box's area ends at 239 and
  // the right one's starts at 241, so they do not overlap.
  Screen_UpdateRect(BoxX(i) - 1, BoxY() - 1, BoxX(i) + 129, BoxY() + 99);
}

void DrawButton(int32_t k) {
  if (!ButtonExists(k)) return;
  const bool pressed = g.button_timer[k] > 0;
  Blit_Surface(ButtonX(k), ButtonY(k), Graphics_Image(pressed ? IMG_FMOUT_down : IMG_FMOUT_up));
  const int32_t x = ButtonX(k) + (pressed ? 1 : 0), y = ButtonY(k) + (pressed ? 1 : 0);
  for (int32_t side = 0; side < 2; ++side) {
    uint32_t colour = kUnlinked;
    // Only the selected pair's button is coloured: the selected side in one colour, the other side
    // as partner if linked.
    if (k == SelectedPair()) colour = side == FmClipSelected % 2 ? kSelectedColour : Linked(k) ? kPartnerColour : kUnlinked;
    const int32_t mx = x + (side ? 78 : 4);
    Fill_Rect(mx, y + 7, mx + 9, y + 38, colour);
    char number[4];
    std::snprintf(number, sizeof number, "%d", 2 * k + side + 1);
    Draw_Text(mx + 1, y + 17, number, 5, colour == kUnlinked ? kPlain : 0);
  }
  // Shows the side that selecting this pair would give: with FM2 selected, button 2 shows index 1
  // + 4 = 5, FM6.
  const FmOutputState& shown = FmClipOutputs[FmClipSelected % 2 + 2 * k];
  SDL_Surface* thumb = !std::strcmp(shown.mode, "Fil") || !std::strcmp(shown.mode, "Clp")
                           ? FMCtrl_GetThumbnailAny(FMCtrl_FindNameAny(shown.name), 1) : nullptr;
  if (thumb) {
    Blit_Surface(x + 46 - thumb->w / 2, y + 7, thumb);
  } else {
    Fill_Rect(x + 16, y + 7, x + 76, y + 38, 0);
    const char* m = shown.mode;
    // A file without a thumbnail ends here too and gets an empty word on black.
    const char* word = !std::strcmp(m, "Thr") ? "Through" : !std::strcmp(m, "Com") ? "Composite"
                       : !std::strcmp(m, "Rec") ? "Record" : !std::strcmp(m, "Frz") ? "Freeze"
                       : !std::strcmp(m, "Blk") ? "Black" : "";
    Draw_Text(x + 16 + (60 - Text_Width(word, 1)) / 2, y + 19, word, 1, kPlain);
  }
  Screen_UpdateRect(ButtonX(k), ButtonY(k), ButtonX(k) + 91, ButtonY(k) + 45);
}

void DrawPair() {
  const int32_t x = PairX(), y = PairY();
  if (g.pair_disabled) {
    Blit_Surface(x, y, Graphics_Image(IMG_TGL_o0_dis));
    Draw_Text(x + 10, y + 12, "Pair", 3, kDisabledText);
  } else {
    // Shows the stored flag, so a press does not light the button until the pair item's value has
    // come back.
    const bool pressed = g.pair_timer > 0, on = g.pair_flag[SelectedPair()] != 0;
    const int32_t image = pressed ? (on ? IMG_TGL_p1o1 : IMG_TGL_p1o0) : (on ? IMG_TGL_p0o1 : IMG_TGL_p0o0);
    Blit_Surface(x, y, Graphics_Image(image));
    Draw_Text(x + 10 + (pressed ? 1 : 0), y + 12 + (pressed ? 1 : 0), "Pair", 3, on ? 0 : kPlain);
  }
  Screen_UpdateRect(x, y, x + 83, y + 64);
}

void DrawBand(int32_t y, int32_t lines) {
  Draw_HLine(97, y - 2, 606, 0x646464);
  Draw_HLine(97, y - 1, 606, 0x505050);
  Fill_Rect(97, y, 702, y + lines - 1, 0x45425B);
  Draw_HLine(97, y + lines, 606, 0);
  Draw_HLine(97, y + lines + 1, 606, 0);
  Screen_UpdateRect(97, y - 2, 702, y + lines + 1);
}

// Runs the pressed look down and asks for one more drawing when it ends, which restores the
// released image: 30 left with 40 elapsed gives 0 and a redraw. The redraw flag is cleared as it
// is reported, so a true result has to be followed by drawing or the change is lost.
bool Tick(int32_t& timer, int32_t& redraw, int32_t elapsed) {
  if (timer > 0) {
    timer -= elapsed;
    if (timer <= 0) {
      timer = 0;
      redraw = 1;
    }
  }
  if (!redraw) return false;
  redraw = 0;
  return true;
}

void OnTick(int32_t elapsed) {
  if (Word(0)) {
    for (int32_t i = 0; i < 2; ++i)
      if (Tick(g.box_timer[i], g.box_redraw[i], elapsed)) DrawBox(i);
    // Tick comes before the page test on the next line, so timers run and flags are used up even
    // where the buttons are not drawn.
    for (int32_t k = 0; k < kPairs; ++k)
      if (Tick(g.button_timer[k], g.button_redraw[k], elapsed) && InFmArea()) DrawButton(k);
    if (Tick(g.pair_timer, g.pair_redraw, elapsed)) DrawPair();
  }
  if (Word(4)) FmTiming_Tick(elapsed);
  if (Word(5))
    for (int32_t v = 0; v < FmView_Count(); ++v) FmView_Draw(FmView_Get(v), elapsed);
  if (Word(6)) FmGroup_Draw(elapsed);
  if (Word(7)) FmView_DrawSides(elapsed);
  for (int32_t r = 0; r < FmFolderTabs_Count(); ++r) FmFolderTabs_Draw(FmFolderTabs_Get(r), elapsed);
}

bool Within(int32_t x, int32_t y, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

void TouchBox(int32_t i) {
  const int32_t pair = SelectedPair();
  int32_t side = i;
  // On the dual page, touching the other box selects it and joins both; touching the selected box
  // again parts them and moves the selection back. From FM3, a touch on box 1 sets dual and
  // selects FM4; a second touch there clears dual and selects FM3.
  if (CurrentPageId == kDualPage) {
    if (i != FmClipSelected % 2) {
      g.dual[pair] = 1;
    } else if (g.dual[pair]) {
      g.dual[pair] = 0;
      side = 1 - i;
    }
  }
  FmClipSelected = pair * 2 + side;
  DispatchMessage(LMSG_FMSELCHANGE, FmClipSelected, 0, 0, 0);
  // The pressed look goes to the touched box i, which may differ from the side now selected.
  g.box_timer[i] = FM_PRESS_MS;
  RedrawBoxes();
  RedrawButtons();
  RedrawRows();
}

void TouchButton(int32_t k) {
  g.button_timer[k] = FM_PRESS_MS;
  g.button_redraw[k] = 1;
  if (k == SelectedPair()) return;
  // The selection is not moved here; OnSelect does that when the Select item's value arrives,
  // which keeps the panel with the switcher.
  Net_SendCommandF("put Frame Mem@Recall@Recall Thumbnail@Select#%s", kPairNames[k]);
  Net_SendCommandF("read Frame Mem@Clip@Recall@FM%d", 2 * k + 1);
  Net_SendCommandF("read Frame Mem@Clip@Recall@FM%d", 2 * k + 2);
}

void OnPress(int32_t x, int32_t y) {
  if (Word(0)) {
    for (int32_t i = 0; i < 2; ++i)
      if (Within(x, y, BoxX(i), BoxY(), BoxX(i) + 127, BoxY() + 95)) TouchBox(i);
    for (int32_t k = 0; k < kPairs; ++k)
      if (ButtonExists(k) && Within(x, y, ButtonX(k), ButtonY(k), ButtonX(k) + 91, ButtonY(k) + 45)) TouchButton(k);
    if (Word(2) && !g.pair_disabled && Within(x, y, PairX(), PairY(), PairX() + 83, PairY() + 64)) {
      g.pair_timer = FM_PRESS_MS;
      g.pair_redraw = 1;
      // Asks for the opposite of the present mode; OnPairItem changes the flag when the answer
      // arrives.
      Net_SendCommandF("put Frame Mem@Clip@Pair@%s#%s", kPairNames[SelectedPair()], BoolStringNot(g.pair_mode));
    }
  }
  if (Word(5))
    for (int32_t v = 0; v < FmView_Count(); ++v) {
      const int32_t cell = FmView_CellAt(FmView_Get(v), x, y);
      if (cell >= 0) FmView_Press(FmView_Get(v), cell);
    }
  if (Word(6)) {
    const int32_t cell = FmView_CellAt(FmView_Get(0), x, y);
    if (cell >= 0) FmGroup_Press(cell);
  }
  if (Word(7)) {
    const int32_t cell = FmView_CellAt(FmView_Get(0), x, y);
    if (cell >= 0) FmView_PressSide(cell);
  }
  if (Word(4)) FmTiming_Press(x, y);
  FmFolderTabs_PressAt(x, y);
}

// word is "add" or "remove". Both go through the same list, so an item added here is also removed;
// the extra reads are sent just when adding.
void Subscribe(const char* word) {
  const bool add = word[0] == 'a';
  for (const char* pair : kPairNames) Net_SendCommandF("%s Frame Mem@Clip@Pair@%s", word, pair);
  if (add) Net_SendCommand("read Frame Mem@Recall@Recall Thumbnail@Pair");
  Net_SendCommandF("%s Frame Mem@Recall@Recall Thumbnail@Select", word);
  for (int32_t n = 1; n <= FM_OUTPUTS; ++n) {
    Net_SendCommandF("%s Frame Mem@Clip@Recall@FM%d", word, n);
    Net_SendCommandF("%s Frame Mem@Recall@Recall Thumbnail@FM%d", word, n);
    Net_SendCommandF("%s Frame Mem@Clip@Out Time@FM%d", word, n);
    Net_SendCommandF("%s Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d", word, n);
    Net_SendCommandF("%s Frame Mem@Reposition/Lock@Lock@Lock@FM%d", word, n);
    Net_SendCommandF("%s Frame Mem@Clip@Start TC@FM%d", word, n);
    Net_SendCommandF("%s Frame Mem@Clip@Stop TC@FM%d", word, n);
    Net_SendCommandF("%s Frame Mem@Clip@Play@FM%d", word, n);
  }
  // The lambda captures nothing, so it learns from its argument w whether this is an "add".
  FmPanel_ProcessorItems(word, [](const char* w, int32_t p) {
    if (w[0] == 'a') Net_SendCommandF("read Frame Mem@Clip@Rec@PROC%d", p);
  });
  if (add) Net_SendCommand("read 16@Frame Mem@Status@Folder Name Sense");
  if (g.transition_path[0]) Net_SendCommandF("%s %s", word, g.transition_path);
}

}  // namespace

// Sends the same set of items with any command word, so subscribing and refreshing cannot drift
// apart. own adds a caller's item for each processor and may be null.
int32_t FmPanel_ProcessorItems(const char* word, FmPanelProcItem own) {
  Net_SendCommandF("%s Frame Mem@Edit@Freeze@Mask Link", word);
  for (int32_t p = 1; p <= 2; ++p) Net_SendCommandF("%s Frame Mem@Edit@Freeze@Box Mask@PROC%d", word, p);
  for (int32_t p = 1; p <= 2; ++p) {
    Net_SendCommandF("%s Frame Mem@Edit@Composite@Frgd Color@PROC%d", word, p);
    Net_SendCommandF("%s Frame Mem@Edit@Composite@Bkgd Black@PROC%d", word, p);
    Net_SendCommandF("%s Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", word, p);
    Net_SendCommandF("%s Frame Mem@Edit@Composite@Edit Enable@PROC%d", word, p);
    if (own) own(word, p);
  }
  return 0;
}

int32_t FMClip_Init() {
  // Once per run: a program started again in the same process keeps its hook.
  static bool hooked = false;
  // The flag is set only if the hook was accepted, so after a failure the next call tries again.
  // The hook empties the output records, since the files they name may no longer be there.
  if (!hooked)
    hooked = FMCtrl_AddCountChangeHook([] {
               FMClip_ResetOutputs();
               FMStill_ClearOutputs();
             }) == 0;
  return 0;
}

int32_t FMClip_Create(const void* descriptor, uint32_t) {
  if (!descriptor) {
    // Without this test a second call with no descriptor would send the removes twice.
    if (g.subscribed) {
      g.subscribed = 0;
      Subscribe("remove");
    }
    return 1;
  }
  // The descriptor has to hold at least kWords 32-bit words. They are copied first because the
  // steps below test them.
  std::memcpy(g.words, descriptor, sizeof g.words);
  TakeTransitionItem();
  // A request made before the page opened is used once and then cleared with -1, so later pages
  // keep the user's selection.
  if (RequestedDmeIndex >= 0 && RequestedDmeIndex < FM_OUTPUTS) {
    FmClipSelected = RequestedDmeIndex;
    RequestedDmeIndex = -1;
    const int32_t pair = SelectedPair();
    Net_SendCommandF("put Frame Mem@Recall@Recall Thumbnail@Select#%s", kPairNames[pair]);
    Net_SendCommandF("read Frame Mem@Clip@Recall@FM%d", 2 * pair + 1);
    Net_SendCommandF("read Frame Mem@Clip@Recall@FM%d", 2 * pair + 2);
  }
  // Has to follow the selection change above, since it reads the flag of the newly selected pair.
  if (Word(2)) g.pair_mode = g.pair_flag[SelectedPair()];
  Subscribe("add");
  g.subscribed = 1;
  // A press cut short by leaving the last page would otherwise show on this one.
  for (int32_t i = 0; i < 2; ++i) g.box_timer[i] = 0;
  for (int32_t k = 0; k < kPairs; ++k) g.button_timer[k] = 0;
  g.pair_timer = 0;
  RedrawBoxes();
  RedrawButtons();
  if (Word(2)) g.pair_redraw = 1;
  if (Word(4)) FmTiming_Create();
  if (Word(0)) DrawBand(Word(1) ? 259 : 185, 5);
  if (Word(1)) DrawBand(136, 5);
  return 0;
}

int32_t FMClip_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(static_cast<int32_t>(a)); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM:
      // Both are pointers carried as integers; a zero in either is dropped before OnValue reads
      // the text.
      if (a && b) OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_KNOBVAR:
      // a = knob, b = its value (c only says the value is rounded).
      if (Word(6)) FmGroup_KnobMsg(static_cast<int32_t>(a), static_cast<int32_t>(b));
      break;
    case LMSG_SBSEL:
      // With several views the scroll bar b tells which one is meant; the group and side views
      // below use a single view and do not check it.
      if (Word(5))
        for (int32_t v = 0; v < FmView_Count(); ++v)
          if (FmView_Get(v)->bar == b) FmView_ScrollMsg(FmView_Get(v), static_cast<int32_t>(a), static_cast<int32_t>(c));
      if (Word(6)) FmGroup_ScrollMsg(static_cast<int32_t>(a), static_cast<int32_t>(c));
      if (Word(7)) FmView_ScrollMsg(FmView_Get(0), static_cast<int32_t>(a), static_cast<int32_t>(c));
      break;
    case LMSG_FMCTRLCHANGE:
      if (Word(0)) {
        RedrawBoxes();
        RedrawButtons();
      }
      RedrawRows();
      if (Word(6) && b == FM_CHANGE_THUMBNAIL) FmGroup_MarkRegister(static_cast<int32_t>(a));
      if (Word(5))
        for (int32_t v = 0; v < FmView_Count(); ++v) {
          if (b == FM_CHANGE_THUMBNAIL) FmView_MarkRegister(FmView_Get(v), static_cast<int32_t>(a));
          // View 0 of a group or still-side page shows no clip cards.
          else if (b == FM_CHANGE_ANCILLARY && !Word(6) && !Word(7)) FmView_MarkClip(FmView_Get(v), static_cast<int32_t>(a));
        }
      break;
    default: break;
  }
  return 0;
}

int32_t FMClip_GetFmSelect() { return FmClipSelected; }
int32_t FMClip_GetPairMode() { return g.pair_mode; }
// Takes an output, not a pair: o = 5 reads pair 2. Out of range gives 0, as for an unlinked pair.
int32_t FMClip_GetPairFlag(int32_t o) { return o >= 0 && o < FM_OUTPUTS ? g.pair_flag[PairOf(o)] : 0; }
int32_t FMClip_GetDualSelect(int32_t o) { return o >= 0 && o < FM_OUTPUTS ? g.dual[PairOf(o)] : 0; }

// The result points into the live table, so it changes with the next recall, and a caller's writes
// go straight to what the panel shows.
FmOutputState* FMClip_GetStillOutput(int32_t o) {
  if (o < 0 || o >= FM_OUTPUTS || std::strcmp(FmClipOutputs[o].mode, "Fil") != 0) return nullptr;
  return &FmClipOutputs[o];
}

// Returns null for a bad index, for a state such as black, and for a name that is no longer found.
// The result is shared with the next call, so copy what has to last.
const FmRecallInfo* FMClip_GetRecallInfo(int32_t o) {
  if (o < 0 || o >= FM_OUTPUTS) return nullptr;
  const FmOutputState& out = FmClipOutputs[o];
  const FmOutputClip& c = FmClipOutputClips[o];
  // Cleared first so that a still does not carry the play state or ancillary value of a clip asked
  // for before.
  g_info = FmRecallInfo{};
  SafeStrCopy(g_info.name, out.name, sizeof g_info.name);
  g_info.locked = out.locked;
  if (std::strcmp(out.mode, "Clp") == 0) {
    const int32_t clip = FMCtrl_ClipOfFile(out.name);
    if (clip < 0) return nullptr;
    g_info.has_pair = FMCtrl_ClipHasPair(clip) ? 1 : 0;
    g_info.is_clip = 1;
    // The side comes from the stored name's first letter, 'S' for side 1, and the count is halved
    // as in ApplyRecall so both report the same length.
    g_info.frames = HalvedFrames(FMCtrl_GetClipFrameCount(clip, out.name[0] == 'S' ? 1 : 0));
    g_info.ext = FMCtrl_ClipIsExt(clip) ? 1 : 0;
    g_info.ancillary = FMCtrl_GetClipAncillary(clip);
    g_info.start = c.start;
    g_info.stop = c.stop;
    g_info.play = c.play;
    return &g_info;
  }
  if (std::strcmp(out.mode, "Fil") == 0) {
    const int32_t still = FMCtrl_FindStill(out.name);
    if (still < 0) return nullptr;
    g_info.has_pair = FMCtrl_StillHasPair(still) ? 1 : 0;
    g_info.frames = 1;
    g_info.start = g_info.stop = -1;
    return &g_info;
  }
  return nullptr;
}

// Clears names and modes only; the lock and reposition flags and the clip records stay, and no
// redraw is asked for.
int32_t FMClip_ResetOutputs() {
  for (FmOutputState& o : FmClipOutputs) {
    o.name[0] = '\0';
    SafeStrCopy(o.mode, "Blk", sizeof o.mode);
  }
  return 0;
}

int32_t FMClip_SetPairDisabled(int32_t flag) {
  g.pair_disabled = flag ? 1 : 0;
  g.pair_redraw = 1;
  // Disabling drops the links at once and sends no command. Enabling again does not bring them
  // back; they return with the next pair values.
  if (flag) {
    g.pair_mode = 0;
    for (int32_t& f : g.pair_flag) f = 0;
  }
  return 0;
}
