// The Snapshot Clip Event page: its two lists, keys and knob, then its page code: for the first
// selected register of a User region and one frame-memory channel, chosen on eight drawn channel
// keys, the stored clip event (left) beside the clip the channel holds now (right); the event and
// its auto play switched on and off, and the channel's clip, loop and time codes taken into the
// event with Set.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "core/timecode.h"
#include "framememory/fm_model.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/registers/snapshot_pages.h"
#include "pages/registers/snapshot_regs.h"

#include <SDL/SDL.h>

// ---- Descriptor tables -------------------------------------------------------------------------------

// Display tables: the page fills them, nothing is marked.
#define CLIP_EVENT_LIST(id, x) \
  {id, 2, 7, x, 240, {"Item", "Setting"}, {90, 170}, {1, LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0}
const ListRecord SnapshotClipEventLists[] = {CLIP_EVENT_LIST(1, 100), CLIP_EVENT_LIST(2, 438), {0}};
#undef CLIP_EVENT_LIST

#define CLIP_EVENT_KEY(id, label, type, x0, item) \
  {id, label, nullptr, type, x0, 448, x0 + 84, 513, BT_GENERIC, {item}, KNOB_NONE, 0}
const ButtonRecord SnapshotClipEventButtons[] = {
    CLIP_EVENT_KEY(49, "Clip Event", BT_TOGGLE, 112, "LOCAL@Snapshot@Attribute@Frame Memory@Clip Event#*"),
    CLIP_EVENT_KEY(50, "Auto Play", BT_TOGGLE, 210, "LOCAL@Snapshot@Attribute@Frame Memory@Auto Play#*"),
    CLIP_EVENT_KEY(52, "Set", BT_MOMENTARY, 406, "LOCAL@Snapshot@Attribute@Frame Memory@Set#*"),
    // The frame-memory clip page it names has no record in either build.
    CLIP_EVENT_KEY(54, "Frame Mem\n>Clip>Play", BT_JUMP, 602, "#25220000"),
    {0},
};
#undef CLIP_EVENT_KEY

const KnobRecord SnapshotClipEventKnobs[] = {{1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1}, {0}};

const PageProcPair SnapshotClipEventPagePair = {SnapshotClipEventPage_Proc, SnapshotClipEventPage_Init};

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

constexpr int32_t kChannels = 8;  // FM1..FM8
constexpr int32_t kUsers = 8;
constexpr int32_t kPairs = kChannels / 2;
constexpr int32_t kEventKey = 49, kAutoPlayKey = 50, kSetKey = 52;
constexpr int32_t kRegisterKnob = 1;
constexpr int32_t kEventList = 1, kCurrentList = 2;
constexpr int32_t kFileSize = 13;    // the 12 characters of a recalled file's name
constexpr int32_t kStatusSize = 4;
constexpr int32_t kUserFields = 69;  // of a User1-8 Config value
constexpr int32_t kFirstChannelCode = 110;  // FM1 in a User1-8 Config value, FM8 117
constexpr int32_t kCellSize = 40;
constexpr int32_t kRows = 7;

constexpr const char* kPairNames[kPairs] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
constexpr const char* kChannelLabels[kChannels] = {"FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8"};
constexpr const char* kItemNames[kRows] = {"Clip Mode", "Folder Name", "Clip Name", "Start/Stop",
                                           "Duration", "Loop", "Auto Play"};
enum Row : int32_t { kModeRow, kFolderRow, kNameRow, kStartStopRow, kDurationRow, kLoopRow, kAutoPlayRow };

constexpr RgbColor kWhite = 0xFFFFFF, kBlack = 0x000000, kFrameBlue = 0x3C5096, kDark = 0x100E18;
constexpr RgbColor kThumbGround = 0x45425B, kUnownedKey = 0x4D4D4D, kUnownedLabel = 0xB4B4B4, kOrange = 0xE48B1B;

// The channel keys' boxes (inclusive corners) and the thumbnail boxes.
constexpr int32_t kKeyX0 = 115, kKeyPitch = 64, kKeyWidth = 60, kKeyY0 = 120, kKeyY1 = 166;
constexpr int32_t kEventBoxX = 100, kCurrentBoxX = 438, kThumbBoxY = 170;

// What a channel holds now, from its recall, loop and time-code items.
struct Channel {
  char file[kFileSize];
  char status[kStatusSize];  // "Blk", "Com", "Frz", "Thr", "Fil" (a still), "Clp" (a clip)
  int32_t frames;            // halved at 720p and dual formats
  int32_t start, stop;       // -1 undefined
};

struct ClipEventState {
  int32_t channel;         // the current channel 1..8, 0 none
  int32_t owner[kChannels];  // the user 1..8 owning each channel, 0 none
  int32_t eventUser;       // 0..7, -1 none
  int32_t eventChannel;    // 0..7, -1 none
  int32_t eventRegister;   // 0..98
  Channel channels[kChannels];
  int32_t loop[kChannels];
  bool pair[kPairs];
  bool redrawKeys, redrawTitle, redrawLists, redrawThumbs;
};
ClipEventState g = [] {
  ClipEventState s{};
  s.eventUser = s.eventChannel = -1;
  for (Channel& c : s.channels) c.start = c.stop = -1;
  return s;
}();
SnapshotPageState& S = SnapshotState;

// The texts the two lists point at.
char g_event_rows[kRows][kCellSize];
char g_current_rows[kRows][kCellSize];

void RedrawAll() { g.redrawKeys = g.redrawTitle = g.redrawLists = g.redrawThumbs = true; }
bool KeyComplete() { return g.eventUser >= 0 && g.eventChannel >= 0 && g.eventRegister >= 0; }
// The event key of a channel (0-based) for the first selected register.
void FollowChannel(int32_t channel) {
  g.eventUser = channel >= 0 && g.owner[channel] > 0 ? g.owner[channel] - 1 : -1;
  g.eventChannel = channel;
  g.eventRegister = S.first;
}
// The User region of a channel's owner.
const char* OwnerLabel(int32_t channel) {
  return SnapshotRegionTable[SNAPSHOT_ROW_USER1 + g.owner[channel] - 1].label;
}
// The second channel of a paired couple takes its clip's loop and time codes from the first.
int32_t SourceChannel(int32_t channel) {
  return channel % 2 == 1 && g.pair[channel / 2] ? channel - 1 : channel;
}
int32_t Halved(int32_t frames) { return Format_Is720pOrDual() ? (frames + 1) / 2 : frames; }
// The channel of a register file name: 'S' the sub (key) channel, else the main.
int32_t FileChannel(const char* file) { return file[0] == 'S' ? 1 : 0; }
bool IsClip(const Channel& c) { return std::strcmp(c.status, "Clp") == 0; }
bool IsStill(const Channel& c) { return std::strcmp(c.status, "Fil") == 0; }

// ---- File descriptions ----

// The rows of one list describing a file.
struct Description {
  char name[kCellSize], duration[kCellSize], mode[kCellSize], folder[kCellSize], startStop[kCellSize];
};

// "%s", or "%s (S)" for a file of the sub channel.
void DisplayName(const char* file, bool clip, char* out) {
  char name[kCellSize];
  if (!clip || FMCtrl_SplitClipFileName(file, name, nullptr, sizeof name, 0) != 0)
    SafeStrCopy(name, file[0] ? file + 1 : "", sizeof name);
  std::snprintf(out, kCellSize, file[0] == 'S' ? "%s (S)" : "%s", name);
}

void Folder(int32_t number, char* out) {
  const FmFolder* f = FMCtrl_GetFolderByNumber(number);
  Str_CopyBounded(out, f ? f->name : "", kCellSize, FM_FOLDER_NAME_MAX);
}

void StartStop(int32_t start, int32_t stop, char* out) {
  char a[16], b[16];
  auto one = [](int32_t frames, char* text) {
    if (frames < 0) SafeStrCopy(text, "Undefined", 16);
    else std::snprintf(text, 16, "01:%s", Timecode_Format(frames, 3));
  };
  one(start, a);
  one(stop, b);
  const char* format = start < 0 && stop < 0 ? "%s        %s" : start < 0 || stop < 0 ? "%s       %s" : "%s      %s";
  std::snprintf(out, kCellSize, format, a, b);
}

void DescribeClip(const char* file, int32_t clip, int32_t frames, int32_t start, int32_t stop, Description& d) {
  DisplayName(file, true, d.name);
  std::snprintf(d.duration, kCellSize, "00:%s", Timecode_Format(frames, 3));
  SafeStrCopy(d.mode, FMCtrl_ClipIsExt(clip) ? "Extended" : "Common", kCellSize);
  const FmClipEntry* c = FMCtrl_GetClip(clip);
  if (c) Folder(c->folder, d.folder);
  else d.folder[0] = '\0';
  StartStop(start, stop, d.startStop);
}

// The right list's description of a channel's current file; false when there is none.
bool DescribeCurrent(int32_t channel, Description& d, int32_t* clip) {
  *clip = -1;
  if (channel < 0 || channel >= kChannels) return false;
  const Channel& c = g.channels[channel];
  if (IsStill(c)) {
    const int32_t entry = FMCtrl_FindStill(c.file);
    const FmStillEntry* still = FMCtrl_GetStill(entry);
    if (!still) return false;
    DisplayName(c.file, false, d.name);
    SafeStrCopy(d.duration, "Still", kCellSize);
    d.mode[0] = '\0';
    Folder(still->folder, d.folder);
    StartStop(-1, -1, d.startStop);
    return true;
  }
  if (!IsClip(c)) return false;
  // The clip is looked up anew: the clip list may have changed since the recall was reported.
  *clip = FMCtrl_ClipOfFile(c.file);
  const Channel& source = g.channels[SourceChannel(channel)];
  const int32_t frames = *clip < 0 ? 0 : Halved(FMCtrl_GetClipFrameCount(*clip, FileChannel(c.file)));
  DescribeClip(c.file, *clip, frames, source.start, source.stop, d);
  return true;
}

void Cell(char (&rows)[kRows][kCellSize], int32_t row, const char* text) { SafeStrCopy(rows[row], text, kCellSize); }
void ClearRows(char (&rows)[kRows][kCellSize]) {
  for (char* r : rows) r[0] = '\0';
}
// The clip mode row is filled only on a switcher with a second register bank.
void Fill(char (&rows)[kRows][kCellSize], const Description& d) {
  Cell(rows, kModeRow, FMCtrl_IsExtendedCapacity() ? d.mode : "");
  Cell(rows, kFolderRow, d.folder);
  Cell(rows, kNameRow, d.name);
  Cell(rows, kStartStopRow, d.startStop);
  Cell(rows, kDurationRow, d.duration);
}
const char* OnOff(bool on) { return on ? "On" : "Off"; }

// ---- The lists ----

void PostEventKeys(bool auto_play, bool exist) {
  Local_Post(auto_play ? "LOCAL@Snapshot@Attribute@Frame Memory@Auto Play#true"
                       : "LOCAL@Snapshot@Attribute@Frame Memory@Auto Play#false");
  Local_Post(exist ? "LOCAL@Snapshot@Attribute@Frame Memory@Clip Event#true"
                   : "LOCAL@Snapshot@Attribute@Frame Memory@Clip Event#false");
}

// The stored event of the event key.
void FillEventList() {
  ClearRows(g_event_rows);
  const char* name = KeyComplete() ? RegList_ClipEventName(g.eventUser, g.eventChannel, g.eventRegister) : "";
  if (!name || !name[0]) {
    PostEventKeys(false, false);
    BT_SetInhibit(kEventKey, 1);
    BT_SetInhibit(kAutoPlayKey, 1);
    return;
  }
  const int32_t u = g.eventUser, c = g.eventChannel, r = g.eventRegister;
  BT_SetInhibit(kEventKey, 0);
  BT_SetInhibit(kAutoPlayKey, 0);
  const int32_t clip = FMCtrl_ClipOfFile(name);
  if (clip >= 0) {
    Description d;
    const int32_t frames = Halved(FMCtrl_GetClipFrameCount(clip, FileChannel(name)));
    DescribeClip(name, clip, frames, RegList_ClipEventIn(u, c, r), RegList_ClipEventOut(u, c, r), d);
    Fill(g_event_rows, d);
  } else {
    // The clip is no longer in the frame memory.
    char shown[kCellSize];
    DisplayName(name, true, shown);
    Cell(g_event_rows, kNameRow, shown);
    Cell(g_event_rows, kDurationRow, "--:--:--:--");
  }
  Cell(g_event_rows, kLoopRow, OnOff(RegList_ClipEventFlag(u, c, r)));
  Cell(g_event_rows, kAutoPlayRow, OnOff(RegList_ClipEventWord1(u, c, r)));
  PostEventKeys(RegList_ClipEventWord1(u, c, r) != 0, RegList_ClipEventExist(u, c, r) != 0);
}

void FillCurrentList() {
  ClearRows(g_current_rows);
  Description d;
  int32_t clip = -1;
  const int32_t channel = g.channel - 1;
  if (!DescribeCurrent(channel, d, &clip)) return;
  Fill(g_current_rows, d);
  Cell(g_current_rows, kLoopRow, OnOff(g.loop[SourceChannel(channel)] != 0));
}

// Set takes only a clip.
void UpdateSetKey() {
  const bool clip = g.channel >= 1 && IsClip(g.channels[g.channel - 1]);
  BT_SetInhibit(kSetKey, clip ? 0 : 1);
}

void DrawLists() {
  FillCurrentList();
  FillEventList();
  UpdateSetKey();
  List_Refresh(kEventList);
  List_Refresh(kCurrentList);
}

void BindLists() {
  for (int32_t r = 0; r < kRows; ++r) {
    List_SetCell(kEventList, 0, r, kItemNames[r]);
    List_SetCell(kEventList, 1, r, g_event_rows[r]);
    List_SetCell(kCurrentList, 0, r, r == kAutoPlayRow ? "" : kItemNames[r]);
    List_SetCell(kCurrentList, 1, r, g_current_rows[r]);
  }
}

// ---- Drawing ----

void DrawStatic() {
  Fill_Rect(111, 111, 627, 117, kFrameBlue);
  Draw_VLine(111, 118, 50, kFrameBlue);
  Draw_VLine(627, 118, 50, kFrameBlue);
  Draw_HLine(111, 168, 517, kFrameBlue);
  constexpr char kTitle[] = "Frame Memory Select    ";
  const int32_t w = Text_Extent(kTitle, 2) & 0xFFFF;
  Fill_Rect(122, 103, 127 + w, 116, kFrameBlue);
  Fill_Rect(123, 104, 126 + w, 116, 0x231E28);
  Draw_Text(125, 105, kTitle, 2, kWhite);
  Screen_UpdateRect(95, 100, 643, 186);
  // The arrow from the current clip to the event.
  Blit_SurfaceUpd(385, 310, Graphics_Image(IMG_hidariya));
  Fill_RectUpd(kCurrentBoxX, kThumbBoxY, kCurrentBoxX + 116, kThumbBoxY + 67, kThumbGround);
  Draw_TextUpd(557, 220, "Current", 6, kWhite);
}

// A channel with no owner, or none current, gives way to the first owned channel.
void FallBackToOwnedChannel() {
  if (g.channel >= 1 && g.owner[g.channel - 1] > 0) return;
  int32_t first = 0;
  for (int32_t n = 0; n < kChannels && first == 0; ++n)
    if (g.owner[n] > 0) first = n + 1;
  if (first == g.channel) return;
  g.channel = first;
  FollowChannel(first - 1);
  RedrawAll();
}

void DrawKeys() {
  FallBackToOwnedChannel();
  for (int32_t n = 0; n < kChannels; ++n) {
    const int32_t x0 = kKeyX0 + kKeyPitch * n, x1 = x0 + kKeyWidth;
    if (g.owner[n] > 0) {
      const bool current = n + 1 == g.channel;
      Blit_Surface(x0, kKeyY0, Graphics_Image(current ? IMG_PSELm_on : IMG_PSELm_off));
      Draw_TextCentered(x0 + 1, kKeyY0 - 1, x1 - 2, kKeyY1 - 10, kChannelLabels[n], 5, current ? kBlack : kWhite);
    } else {
      Fill_Rect(x0, kKeyY0, x1, kKeyY1, kDark);
      Fill_Rect(x0 + 1, kKeyY0 + 1, x1 - 1, kKeyY1 - 1, kUnownedKey);
      Draw_TextCentered(x0 + 1, kKeyY0 - 1, x1 - 2, kKeyY1 - 10, kChannelLabels[n], 5, kUnownedLabel);
    }
    if (g.channel < 1) continue;
    bool event = false;
    for (int32_t u = 0; u < kUsers && !event; ++u) event = RegList_ClipEventExist(u, n, g.eventRegister) == 1;
    if (!event) continue;
    for (int32_t dy = 6; dy <= 8; ++dy) Draw_HLine(x0 + 10, kKeyY1 - dy, 40, kOrange);
  }
  Screen_UpdateRect(kKeyX0, kKeyY0 - 1, kKeyX0 + kKeyPitch * (kChannels - 1) + kKeyWidth, kKeyY1);
  g.eventChannel = g.channel - 1;
}

void DrawTitle() {
  Fill_Rect(200, 80, 500, 100, kDark);
  if (g.channel >= 1) {
    char title[32];
    std::snprintf(title, sizeof title, "%s   #%d ", OwnerLabel(g.channel - 1), S.first + 1);
    Draw_TextUpd(340, 85, title, 8, kWhite);
    g.eventUser = g.owner[g.channel - 1] - 1;
    g.eventRegister = S.first;
  }
  Screen_UpdateRect(200, 80, 500, 100);
}

// The picture of a clip's middle frame in a thumbnail box; black without one.
void DrawThumbnail(int32_t x, int32_t y, const char* file, int32_t clip) {
  const int32_t channel = FileChannel(file);
  const int32_t middle = FMCtrl_GetClipFrameCount(clip, channel) / 2;
  const int32_t id = FMCtrl_GetClipFrameReg(clip, channel, middle);
  SDL_Surface* picture = id >= 0 ? FMCtrl_GetThumbnailAny(id, 0) : nullptr;
  if (picture) Blit_Surface(x + 58 - picture->w / 2, y + 33 - picture->h / 2, picture);
  else Fill_Rect(x + 2, y + 2, x + 112, y + 63, kBlack);
}

void DrawThumbnails() {
  Fill_Rect(kEventBoxX, kThumbBoxY, kEventBoxX + 116, kThumbBoxY + 67, kThumbGround);
  const char* name = KeyComplete() ? RegList_ClipEventName(g.eventUser, g.eventChannel, g.eventRegister) : "";
  if (!name) name = "";
  DrawThumbnail(kEventBoxX, kThumbBoxY, name, FMCtrl_ClipOfFile(name));
  Screen_UpdateRect(kEventBoxX, kThumbBoxY, kEventBoxX + 116, kThumbBoxY + 67);

  Fill_Rect(219, 220, 319, 236, kDark);
  if (g.channel >= 1) {
    char label[32];
    std::snprintf(label, sizeof label, "%s   #%d ", OwnerLabel(g.channel - 1), S.first + 1);
    Draw_Text(219, 220, label, 6, kWhite);
  }
  Screen_UpdateRect(219, 220, 319, 236);

  Fill_Rect(kCurrentBoxX, kThumbBoxY, kCurrentBoxX + 116, kThumbBoxY + 67, kThumbGround);
  Description d;
  int32_t clip = -1;
  const int32_t channel = g.channel - 1;
  DescribeCurrent(channel, d, &clip);
  DrawThumbnail(kCurrentBoxX, kThumbBoxY, channel >= 0 ? g.channels[channel].file : "", clip);
  Screen_UpdateRect(kCurrentBoxX, kThumbBoxY, kCurrentBoxX + 116, kThumbBoxY + 67);
}

void OnTick() {
  if (g.redrawKeys) {
    g.redrawKeys = false;
    DrawKeys();
  }
  if (g.redrawTitle) {
    g.redrawTitle = false;
    DrawTitle();
  }
  if (g.redrawLists) {
    g.redrawLists = false;
    DrawLists();
  }
  if (g.redrawThumbs) {
    g.redrawThumbs = false;
    DrawThumbnails();
  }
}

// ---- Values ----

// The number 1..8 that ends an item after its prefix (an item of a channel or a user), 0 when the
// path is not that item or the number lies outside.
int32_t ItemNumber(const char* path, const char* prefix, const char* what) {
  const size_t n = std::strlen(prefix);
  if (std::strncmp(path, prefix, n) != 0) return 0;
  const char* rest = path + n;
  if (rest[0] == '\0' || std::strspn(rest, "0123456789") != std::strlen(rest)) return 0;
  int32_t number = 0;
  return Num_Read(what, rest, 1, kChannels, &number) ? number : 0;
}

// The channels a user owns: 110..117 name FM1..FM8.
void OnUserChannels(int32_t user, const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* fields[kUserFields];
  const int32_t count = Split_Commas(text, fields, kUserFields);
  if (count < 1) return;
  for (int32_t& owner : g.owner)
    if (owner == user) owner = 0;
  for (int32_t i = 0; i < count; ++i) {
    int32_t code = 0;
    if (Num_Read(nullptr, fields[i], kFirstChannelCode, kFirstChannelCode + kChannels - 1, &code))
      g.owner[code - kFirstChannelCode] = user;
  }
  g.redrawKeys = g.redrawTitle = true;
}

// What a channel recalled: a status letter, a still's name, or a clip frame's name marked by the
// top bit of its first byte.
void OnRecall(int32_t channel, const char* value) {
  Channel& c = g.channels[channel];
  const unsigned char first = static_cast<unsigned char>(value[0]);
  c.file[0] = '\0';
  c.frames = 1;
  switch (first) {
    case 'B': SafeStrCopy(c.status, "Blk", kStatusSize); break;
    case 'E': SafeStrCopy(c.status, "Com", kStatusSize); break;
    case 'F': SafeStrCopy(c.status, "Frz", kStatusSize); break;
    case 'T': SafeStrCopy(c.status, "Thr", kStatusSize); break;
    default:
      if (first & 0x80) {
        SafeStrCopy(c.status, "Clp", kStatusSize);
        SafeStrCopy(c.file, value, kFileSize);
        c.file[0] = static_cast<char>(first & 0x7F);
        c.frames = Halved(FMCtrl_GetClipFrameCount(FMCtrl_ClipOfFile(c.file), FileChannel(c.file)));
      } else {
        SafeStrCopy(c.status, "Fil", kStatusSize);
        SafeStrCopy(c.file, value, kFileSize);
      }
      break;
  }
  c.start = c.stop = -1;
  g.redrawLists = g.redrawThumbs = true;
}

void OnLoop(int32_t channel, const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* fields[3];
  if (Split_Commas(text, fields, 3) != 2) return;
  int32_t loop = 0;
  if (!Num_Read("Clip loop", fields[1], INT32_MIN, INT32_MAX, &loop)) return;
  g.loop[channel] = loop;
  g.redrawLists = g.redrawThumbs = true;
}

// "<channel>,4,<frame>" sets the time code, "<channel>,0,..." clears it. A stop at or past the
// clip's end is its last frame.
void OnTimecode(int32_t channel, const char* value, bool stop) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* fields[4];
  if (Split_Commas(text, fields, 4) != 3) return;
  int32_t kind = -1, frame = -1;
  if (!Num_Read(nullptr, fields[1], 0, 4, &kind)) return;
  if (kind == 0) {
    frame = -1;
  } else if (kind == 4) {
    if (!Num_Read(stop ? "Clip stop time code" : "Clip start time code", fields[2], 0, INT32_MAX, &frame)) return;
  } else {
    return;
  }
  Channel& c = g.channels[channel];
  if (stop && frame >= c.frames) frame = c.frames - 1;
  (stop ? c.stop : c.start) = frame;
  g.redrawLists = true;
}

void OnValue(const char* path, const char* value) {
  if (!path) return;
  if (!value) value = "";
  if (const int32_t user = ItemNumber(path, "Engineering Setup@Switcher@Config@User1-8 Config@User", "Clip Event user")) {
    OnUserChannels(user, value);
  } else if (const int32_t n = ItemNumber(path, "Frame Mem@Recall@Recall Thumbnail@FM", "Clip Event channel")) {
    OnRecall(n - 1, value);
  } else if (const int32_t n = ItemNumber(path, "Frame Mem@Clip@Loop@FM", "Clip Event channel")) {
    OnLoop(n - 1, value);
  } else if (const int32_t n = ItemNumber(path, "Frame Mem@Clip@Start TC@FM", "Clip Event channel")) {
    OnTimecode(n - 1, value, false);
  } else if (const int32_t n = ItemNumber(path, "Frame Mem@Clip@Stop TC@FM", "Clip Event channel")) {
    OnTimecode(n - 1, value, true);
  } else if (std::strncmp(path, "Frame Mem@Clip@Pair@", 20) == 0) {
    // The pairing decides whose loop and time codes the lists show.
    for (int32_t p = 0; p < kPairs; ++p) {
      if (std::strcmp(path + 20, kPairNames[p]) != 0) continue;
      g.pair[p] = value[0] == 't';
      g.redrawLists = true;
    }
  }
}

// ---- Keys and touches ----

void SendEvent(const char* item, const char* value) {
  Net_SendCommandF("put Snapshot@Snapshot@Clip Event@User%d@FM%d@%s#%d,%s", g.eventUser + 1, g.eventChannel + 1, item,
                   g.eventRegister + 1, value);
}

void Set() {
  if (!KeyComplete() || g.channel < 1) return;
  const Channel& c = g.channels[g.channel - 1];
  // A press that reaches the page past the greyed key would store a still's or an empty name.
  if (!IsClip(c)) return;
  const int32_t source = SourceChannel(g.channel - 1);
  SendEvent("Name", c.file);
  SendEvent("Event", "On");
  SendEvent("AutoPlay", OnOff(BT_IsOn(kAutoPlayKey) != 0));
  SendEvent("Loop", OnOff(g.loop[source] != 0));
  SendEvent("StartTc", OnOff(g.channels[source].start >= 0));
  SendEvent("StopTc", OnOff(g.channels[source].stop >= 0));
  g.redrawKeys = g.redrawLists = g.redrawThumbs = true;
}

void OnButton(intptr_t path) {
  if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Attribute@Frame Memory@Clip Event")) {
    if (KeyComplete())
      SendEvent("Event", RegList_ClipEventExist(g.eventUser, g.eventChannel, g.eventRegister) == 1 ? "Off" : "On");
  } else if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Attribute@Frame Memory@Auto Play")) {
    if (KeyComplete())
      SendEvent("AutoPlay", RegList_ClipEventWord1(g.eventUser, g.eventChannel, g.eventRegister) == 1 ? "Off" : "On");
  } else if (EffectRegs_IsPath(path, "LOCAL@Snapshot@Attribute@Frame Memory@Set")) {
    Set();
  }
}

// A touch inside a channel key (its open box) makes that channel current.
void OnPress(intptr_t x, intptr_t y) {
  for (int32_t n = 0; n < kChannels; ++n) {
    const int32_t x0 = kKeyX0 + kKeyPitch * n, x1 = x0 + kKeyWidth;
    if (x <= x0 || x >= x1 || y <= kKeyY0 || y >= kKeyY1) continue;
    g.channel = n + 1;
    FollowChannel(n);
    RedrawAll();
    return;
  }
}

void OnRegister(intptr_t user, intptr_t channel, intptr_t index) {
  if (user < 0 || user >= kUsers || channel < 0 || channel >= kChannels || index < 0 || index >= SNAPSHOT_REGISTERS)
    return;
  if (user == g.eventUser && channel == g.eventChannel && index == g.eventRegister) g.redrawLists = g.redrawThumbs = true;
  g.redrawKeys = true;
}

void Subscribe(const char* word) {
  for (int32_t u = 1; u <= kUsers; ++u)
    Net_SendCommandF("%s Engineering Setup@Switcher@Config@User1-8 Config@User%d", word, u);
  Net_SendCommandF("%s Frame Mem@Recall@Recall Thumbnail@Select", word);
  for (int32_t n = 1; n <= kChannels; ++n) {
    Net_SendCommandF("%s Frame Mem@Recall@Recall Thumbnail@FM%d", word, n);
    Net_SendCommandF("%s Frame Mem@Clip@Recall@FM%d", word, n);
    Net_SendCommandF("%s Frame Mem@Clip@Loop@FM%d", word, n);
    Net_SendCommandF("%s Frame Mem@Clip@Start TC@FM%d", word, n);
    Net_SendCommandF("%s Frame Mem@Clip@Stop TC@FM%d", word, n);
  }
  for (const char* pair : kPairNames) Net_SendCommandF("%s Frame Mem@Clip@Pair@%s", word, pair);
}

}  // namespace

int32_t SnapshotClipEventPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  switch (code) {
    case MSG_TICK: OnTick(); break;
    case MSG_PRESS: OnPress(a, b); break;
    case MSG_ITEM: OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)); break;
    case LMSG_BTNSEL: OnButton(a); break;
    case LMSG_KNOBVAR:
      if (a != kRegisterKnob || b < 1 || b > SNAPSHOT_REGISTERS) break;
      S.first = static_cast<int32_t>(b) - 1;
      NB_SetVar(kRegisterKnob, static_cast<double>(b));
      g.eventRegister = S.first;
      RedrawAll();
      break;
    case LMSG_FMCTRLCHANGE:
    case LMSG_FMFOLDERCHANGE: g.redrawLists = true; break;
    case LMSG_REGISTER:
      if (a == REGLIST_KIND_CLIP_EVENT) OnRegister(b, c, d);
      break;
    default: break;
  }
  return 0;
}

int32_t SnapshotClipEventPage_Init(int32_t on) {
  if (!on) {
    RegList_SetNotify(0);
    Subscribe("remove");
    return 1;
  }
  RegList_SetNotify(1);
  Subscribe("add");
  NB_SetVar(kRegisterKnob, S.first + 1);
  g.eventRegister = S.first;
  DrawStatic();
  BindLists();
  RedrawAll();
  return 0;
}
