// The key-frame timeline: region records fed by the binary channel, region requests, priority and
// display lists, the Time Line page's ruler, labels and tracks, and the information box.
#include "components/timeline.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/frame.h"
#include "components/knobs.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/text.h"
#include "core/timecode.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "pages/maintenance/all_page_display.h"

// Slot i is described by entry i of kRegionTable, and Timeline_Init must copy the names and codes
// in before the frame handlers can match a record. The last slot is the filler shown on rows that
// have no region.
TimelineRegion TimelineRegions[TIMELINE_REGIONS];
// A unit code taken from byte 0 of the regions-in-use frame. It is compared with unit_code, so it
// is not an index into TimelineRegions.
uint32_t Timeline_RefUnit = 0;
// Elapsed tick time that must be exceeded before the page redraws; OnRegionsInUse sets it from the
// number of used rows on view.
int32_t GL_TimelineDrawInterval = 0;
// Index in g_display of the region on the top row.
int32_t Timeline_ScrollPos = 0;
// Times at the left and right ends of the ruler, in the unit Timecode_Parse returns. Timeline_Init
// gives them defaults and FitRuler then moves them to suit the visible rows.
int32_t Timeline_StartTime = 0;
int32_t Timeline_EndTime = 0;

namespace {

constexpr int32_t kLogCategory = 9;

// ---- The region table -----------------------------------------------------------------------------

struct RegionName {
  const char* name;
  uint32_t code;
};

constexpr uint32_t kEmpty = TIMELINE_NOT_REAL, kFiller = 254;
#define USERS {"USER1", 8}, {"USER2", 9}, {"USER3", 10}, {"USER4", 11}, \
              {"USER5", 12}, {"USER6", 13}, {"USER7", 14}, {"USER8", 15}
#define DMES {"DME1", 16}, {"DME2", 17}, {"DME3", 18}, {"DME4", 19}, \
             {"DME5", 20}, {"DME6", 21}, {"DME7", 22}, {"DME8", 23}
#define GLBS {"DME1 GLB", 32}, {"DME2 GLB", 33}, {"DME3 GLB", 34}, {"DME4 GLB", 35}, \
             {"DME5 GLB", 36}, {"DME6 GLB", 37}, {"DME7 GLB", 38}, {"DME8 GLB", 39}
#define DEVS {"DEV1", 48}, {"DEV2", 49}, {"DEV3", 50}, {"DEV4", 51}, {"DEV5", 52},   \
             {"DEV6", 53}, {"DEV7", 54}, {"DEV8", 55}, {"DEV9", 56}, {"DEV10", 57}, \
             {"DEV11", 58}, {"DEV12", 59}
#define EMPTY {"", kEmpty}
// The position in this table is the region index used throughout, and DefaultOrder computes with
// it: M/E banks and P/P at 0..5, USER1 to RTR at 6..44, the Sub sides at 45..50, MACRO at 51.
// Moving or adding an entry means changing DefaultOrder as well.
const RegionName kRegions5[TIMELINE_REGIONS] = {
    {"M/E-1", 1}, {"M/E-2", 2}, {"M/E-3", 3}, {"M/E-4", 80}, {"M/E-5", 82}, {"P/P", 0},
    USERS, DMES, GLBS, DEVS,
    {"P-BUS", 64}, {"GPI", 65}, {"RTR", 66},
    {"M/E-1 Sub", 5}, {"M/E-2 Sub", 6}, {"M/E-3 Sub", 7}, {"M/E-4 Sub", 81}, {"M/E-5 Sub", 83},
    {"P/P Sub", 4}, {"MACRO", 69},
    EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
    {"", kFiller},
};
// The four-M/E family has no M/E-5 and no M/E-5 Sub.
const RegionName kRegions4[TIMELINE_REGIONS] = {
    {"M/E-1", 1}, {"M/E-2", 2}, {"M/E-3", 3}, {"M/E-4", 80}, {"P/P", 0},
    USERS, DMES, GLBS, DEVS,
    {"P-BUS", 64}, {"GPI", 65}, {"RTR", 66},
    {"M/E-1 Sub", 5}, {"M/E-2 Sub", 6}, {"M/E-3 Sub", 7}, {"M/E-4 Sub", 81},
    {"P/P Sub", 4}, {"MACRO", 69},
    EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
    {"", kFiller},
};
#undef USERS
#undef DMES
#undef GLBS
#undef DEVS
#undef EMPTY
// The index of a region differs between the two tables (P/P is 5 in one and 4 in the other), so
// look regions up by name or unit code instead of writing an index down.
const RegionName* const kRegionTable = build::FourMe ? kRegions4 : kRegions5;

// Unit codes of the Sub sides in table order, one end request each in Timeline_RequestSubRegions.
// They must agree with Timeline_IsSubRegion, which chooses the regions requested before them.
constexpr uint8_t kSubRequests5[] = {5, 6, 7, 81, 83, 4};
constexpr uint8_t kSubRequests4[] = {5, 6, 7, 81, 4};

// Default priority order: each M/E followed by its Sub side, P/P and P/P Sub, then the rest.
constexpr int32_t DefaultOrder(int32_t n) {
  // Traced for five M/E banks, where kPairs is 6: n = 0 gives 0 (M/E-1), n = 1 gives 45 (M/E-1
  // Sub), n = 11 gives 50 (P/P Sub), n = 12 gives 6 (USER1), n = 50 gives 44 (RTR) and n = 51
  // gives 51 (MACRO).
  constexpr int32_t kPairs = build::MeCount + 1;  // the M/E banks and P/P
  // Index of "M/E-1 Sub" in the chosen table; it has to follow that table if entries move.
  constexpr int32_t kFirstSub = build::FourMe ? 44 : 45;
  constexpr int32_t kMacro = kFirstSub + kPairs;
  // Even positions take a bank, odd ones the Sub side of the same bank.
  if (n < 2 * kPairs) return n % 2 == 0 ? n / 2 : kFirstSub + n / 2;
  if (n < kFirstSub + kPairs) return n - kPairs;  // USER1 .. RTR
  // From MACRO on, the order is the table's own, so the empty slots and the filler stay at the
  // end.
  return kMacro + (n - kFirstSub - kPairs);
}
// The result holds each slot once, so Timeline_RebuildPriority can walk it without producing
// duplicates.
constexpr std::array<int32_t, TIMELINE_REGIONS> MakeRegionOrder() {
  std::array<int32_t, TIMELINE_REGIONS> order{};
  for (int32_t n = 0; n < TIMELINE_REGIONS; ++n) order[n] = DefaultOrder(n);
  return order;
}

// Bits of the regions-in-use frame, by region name (bytes 1..7).
struct UseBit {
  uint8_t byte, bit;
  const char* name;
};
// A DME and its GLB share one bit, so both are marked used together. Entries are matched by name,
// which lets one list serve both families: the M/E-5 names are not in the four-M/E table and their
// bits are then ignored. Byte 0 is the reference unit and byte 4 is not read.
const UseBit kUseBits[] = {
    {1, 0, "P/P"}, {1, 1, "M/E-1"}, {1, 2, "M/E-2"}, {1, 3, "M/E-3"},
    {1, 4, "P/P Sub"}, {1, 5, "M/E-1 Sub"}, {1, 6, "M/E-2 Sub"}, {1, 7, "M/E-3 Sub"},
    {2, 0, "USER1"}, {2, 1, "USER2"}, {2, 2, "USER3"}, {2, 3, "USER4"},
    {2, 4, "USER5"}, {2, 5, "USER6"}, {2, 6, "USER7"}, {2, 7, "USER8"},
    {3, 0, "DME1"}, {3, 0, "DME1 GLB"}, {3, 1, "DME2"}, {3, 1, "DME2 GLB"},
    {3, 2, "DME3"}, {3, 2, "DME3 GLB"}, {3, 3, "DME4"}, {3, 3, "DME4 GLB"},
    {3, 4, "DME5"}, {3, 4, "DME5 GLB"}, {3, 5, "DME6"}, {3, 5, "DME6 GLB"},
    {3, 6, "DME7"}, {3, 6, "DME7 GLB"}, {3, 7, "DME8"}, {3, 7, "DME8 GLB"},
    {5, 0, "DEV1"}, {5, 1, "DEV2"}, {5, 2, "DEV3"}, {5, 3, "DEV4"},
    {5, 4, "DEV5"}, {5, 5, "DEV6"}, {5, 6, "DEV7"}, {5, 7, "DEV8"},
    {6, 0, "DEV9"}, {6, 1, "DEV10"}, {6, 2, "DEV11"}, {6, 3, "DEV12"},
    {6, 4, "P-BUS"}, {6, 5, "GPI"}, {6, 6, "RTR"}, {6, 7, "MACRO"},
    {7, 0, "M/E-4"}, {7, 1, "M/E-4 Sub"}, {7, 2, "M/E-5"}, {7, 3, "M/E-5 Sub"},
};

// The layouts of the three frames: shorter frames are ignored.
constexpr uint32_t kUseFrameBytes = 8, kStatusFrameBytes = 12, kEffectFrameBytes = 39;
// The first three arguments are received and select a handler in Timeline_OnBinary; the two
// request arguments below are sent.
constexpr uint32_t kArgUse = 0x200AA, kArgStatus = 0x1000AA, kArgEffect = 0x1100AA;
constexpr uint32_t kArgRequestRegion = 0x8200AA, kArgRequestEnd = 0x8100AA;
constexpr uint8_t kRequestCommand = 4;

// ---- Module state ---------------------------------------------------------------------------------

int32_t g_priority[TIMELINE_REGIONS];
// Regions in the order the page lists them. Timeline_BuildLists fills unused places with the
// filler, so entries are null only before its first run.
TimelineRegion* g_display[TIMELINE_REGIONS];
// The part of g_display on screen, one pointer per row. It must be refreshed whenever g_display or
// the scroll position changes.
TimelineRegion* g_visible[TIMELINE_VISIBLE_ROWS];
// Set when the visible rows or their times change; the next due page tick then runs FitRuler,
// which clears it.
int32_t g_ruler_fit = 0;
PageProcPair g_page = {nullptr, nullptr};
int32_t g_tick_accumulator = 0;
// Starts at -1, which equals neither 0 nor 1, so the first call of Timeline_DrawInfoBox counts as
// a toggle and draws.
int32_t g_info_last_on = -1;

TimelineRegion* Filler() { return &TimelineRegions[TIMELINE_REGIONS - 1]; }
bool InRange(int32_t i) { return i >= 0 && i < TIMELINE_REGIONS; }

TimelineRegion* FindByCode(uint32_t code) {
  for (TimelineRegion& r : TimelineRegions)
    if (r.unit_code == code) return &r;
  return nullptr;
}
// Records without a name are skipped, so the empty slots and the filler can't be found this way.
TimelineRegion* FindByName(const char* name) {
  for (TimelineRegion& r : TimelineRegions)
    if (r.name && r.name[0] && std::strcmp(r.name, name) == 0) return &r;
  return nullptr;
}

// Writes *at only when the region is found; callers must not read it after false.
bool InPriority(int32_t region, int32_t* at) {
  for (int32_t p = 0; p < TIMELINE_REGIONS; ++p)
    if (g_priority[p] == region) {
      *at = p;
      return true;
    }
  return false;
}
// Closes the gap and leaves an empty place at the end: 3, 7, 9 with p = 1 becomes 3, 9, empty.
void RemovePriorityAt(int32_t p) {
  for (int32_t q = p; q < TIMELINE_REGIONS - 1; ++q) g_priority[q] = g_priority[q + 1];
  g_priority[TIMELINE_REGIONS - 1] = TIMELINE_EMPTY;
}
// Opens a gap by moving entries up from the end, so none is overwritten before it is copied. The
// entry in the last place drops off.
void InsertPriorityAt(int32_t p, int32_t region) {
  for (int32_t q = TIMELINE_REGIONS - 1; q > p; --q) g_priority[q] = g_priority[q - 1];
  g_priority[p] = region;
}

// Takes 64 bits so that the scroll position plus a row cannot overflow before the range test.
TimelineRegion* DisplayEntry(int64_t n) {
  return n >= 0 && n < TIMELINE_REGIONS && g_display[n] ? g_display[n] : Filler();
}

// Brings the priority list into line with the enable and display settings, then derives the
// display list and the visible rows from it. The setters only store their values, so this has to
// run before a change shows.
void Timeline_BuildLists() {
  // Runs downwards because missing regions go in at the front: if 2 and 5 are both missing, 5 is
  // inserted first and 2 then lands ahead of it, leaving them in index order.
  for (int32_t i = TIMELINE_REGIONS - 1; i >= 0; --i) {
    const TimelineRegion& r = TimelineRegions[i];
    // Mode 2 takes a region out of the priority list. Other nonzero modes keep their place there,
    // but without TimelineDisplayPriority only mode 0 is shown.
    const bool wanted = r.enabled && r.display_mode != 2;
    int32_t at;
    const bool listed = InPriority(i, &at);
    if (wanted && !listed) InsertPriorityAt(0, i);
    else if (!wanted && listed) RemovePriorityAt(at);
  }
  // Filling the whole list first means the places after the last region need no further care.
  for (TimelineRegion*& d : g_display) d = Filler();
  int32_t n = 0;
  if (TimelineDisplayPriority) {
    // The first pass takes the used regions and the second the unused ones, both in priority
    // order. A priority position is accepted in one pass only, so n cannot run past the list.
    for (int32_t pass = 0; pass < 2; ++pass)
      for (int32_t p = 0; p < TIMELINE_REGIONS; ++p) {
        const int32_t i = g_priority[p];
        if (!InRange(i) || (TimelineRegions[i].used != 0) != (pass == 0)) continue;
        g_display[n++] = &TimelineRegions[i];
      }
  } else {
    for (int32_t p = 0; p < TIMELINE_REGIONS; ++p) {
      const int32_t i = g_priority[p];
      if (InRange(i) && TimelineRegions[i].display_mode == 0) g_display[n++] = &TimelineRegions[i];
    }
  }
  // The scroll position is not clamped here; DisplayEntry supplies the filler for rows beyond the
  // list.
  for (int32_t r = 0; r < TIMELINE_VISIBLE_ROWS; ++r) {
    g_visible[r] = DisplayEntry(static_cast<int64_t>(Timeline_ScrollPos) + r);
    g_visible[r]->label_redraw = 1;
  }
  g_ruler_fit = 1;
}

void Timeline_ScrollTo(int32_t s) {
  // The position is kept as given; rows past either end of the display list show the filler.
  Timeline_ScrollPos = s;
  for (int32_t r = 0; r < TIMELINE_VISIBLE_ROWS; ++r) {
    g_visible[r] = DisplayEntry(static_cast<int64_t>(Timeline_ScrollPos) + r);
    g_visible[r]->label_redraw = 1;
  }
  g_ruler_fit = 1;
}

// ---- Binary frames ------------------------------------------------------------------------------

uint32_t Be16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) << 8 | p[1]; }

// Printing BCD bytes in hex gives their decimal digits directly. Bytes 81 02 03 04 (hex) become
// "-01:02:03:04": bit 7 of the first byte is the sign, and the masks drop the other flag bits
// before the text is parsed.
int32_t BcdTimecode(const uint8_t* p) {
  char text[24];
  std::snprintf(text, sizeof text, "%s%02X:%02X:%02X:%02X", (p[0] & 0x80) ? "-" : "", p[0] & 0x3F,
                p[1] & 0x7F, p[2] & 0x7F, p[3] & 0x3F);
  return Timecode_Parse(text);
}

// Marks the regions named by the frame as used, and rebuilds the lists only if some mark changed.
// Labels are redrawn in either case, because a new reference unit alone changes their colours.
void OnRegionsInUse(const uint8_t* data, uint32_t length) {
  if (length < kUseFrameBytes) return;
  Timeline_RefUnit = data[0];
  uint32_t before[TIMELINE_REGIONS];
  for (int32_t i = 0; i < TIMELINE_REGIONS; ++i) {
    // The old marks are kept so that the cleared and refilled ones can be compared afterwards.
    before[i] = TimelineRegions[i].used;
    TimelineRegions[i].used = 0;
    TimelineRegions[i].label_redraw = 1;
  }
  for (const UseBit& u : kUseBits) {
    if (!(data[u.byte] & (1u << u.bit))) continue;
    if (TimelineRegion* r = FindByName(u.name)) r->used = 1;
  }
  bool changed = false;
  for (int32_t i = 0; i < TIMELINE_REGIONS; ++i) changed |= before[i] != TimelineRegions[i].used;
  if (changed) {
    // The lists are rebuilt before the message goes out, so listeners that read the visible
    // regions see the new ones.
    Timeline_BuildLists();
    DispatchMessage(LMSG_REGSELCHANGE, 0, 0, 0, 0);
  }
  // Counted after the possible rebuild, since that may have put other regions on the rows.
  int32_t used_rows = 0;
  for (const TimelineRegion* r : g_visible) used_rows += r && r->used ? 1 : 0;
  // More active rows mean slower redrawing: four used rows give an interval of 40, none gives 0
  // and lets the page draw on any tick with elapsed time.
  GL_TimelineDrawInterval = 10 * used_rows;
  Log(2, kLogCategory, "GL_TimelineDrawInterval = %d", GL_TimelineDrawInterval);
}

// Updates position, play state and loop state of one region; a frame with an unknown unit code is
// dropped.
void OnRegionStatus(const uint8_t* data, uint32_t length) {
  if (length < kStatusFrameBytes) return;
  TimelineRegion* r = FindByCode(data[0]);
  if (!r) return;
  const uint32_t before = r->current_key_frame;
  r->current_time = BcdTimecode(data + 3);
  r->current_key_frame = Be16(data + 7);
  const uint8_t play = data[9];
  // Bit 0 says running and bit 4 gives the direction: 0x01 becomes 1, 0x11 becomes -1, and 0x10
  // without bit 0 stays 0.
  r->play_state = (play & 0x01) ? ((play & 0x10) ? -1 : 1) : 0;
  // The top bit is the loop flag and the low seven bits the pass: 0x83 means looping, pass 3.
  r->loop_on = (data[11] & 0x80) ? 1 : 0;
  r->loop_pass = data[11] & 0x7F;
  // The label shows none of these values, so redrawing the track is enough.
  r->track_redraw = 1;
  // Listeners hear only of a new key frame number; a change of time or play state alone sends
  // nothing.
  if (r->current_key_frame != before)
    DispatchMessage(LMSG_REGIONSTATUS, reinterpret_cast<intptr_t>(r), 0, 0, 0);
}

// Replaces the effect data of one region. The frame is a fixed head of 39 bytes followed by two
// bytes per key frame.
void OnEffectData(const uint8_t* data, uint32_t length) {
  if (length < kEffectFrameBytes) return;
  TimelineRegion* r = FindByCode(data[0]);
  if (!r) return;
  const uint32_t number_before = r->effect_number, count_before = r->key_frame_count;
  r->effect_number = Be16(data + 1);
  std::memcpy(r->effect_name, data + 3, TIMELINE_NAME_SIZE - 1);
  // The name in the frame carries no terminator that could be relied on, so one is added.
  r->effect_name[TIMELINE_NAME_SIZE - 1] = '\0';
  r->lock_mark = (data[11] & 0x02) ? 1 : 0;
  r->free_key_frames = Be16(data + 12);
  r->key_frame_count = Be16(data + 16);
  const int32_t start = BcdTimecode(data + 18);
  const int32_t delay = BcdTimecode(data + 22);
  // The start time in the frame already includes the delay. A start of 01:00:05:00 with a delay of
  // 2 seconds gives a begin of 01:00:03:00, and DrawKeyFrames adds the delay again for the first
  // key frame.
  r->effect_begin = start - delay;
  r->delay = delay;
  r->time_a = BcdTimecode(data + 26);
  r->time_b = BcdTimecode(data + 30);
  r->loop_start = Be16(data + 34);
  r->loop_end = Be16(data + 36) & 0x7FFF;
  r->loop_count = data[38];
  // Only the key frames the frame holds are read; the rest of the table is emptied.
  const uint32_t held = (length - kEffectFrameBytes) / 2;
  // Key frames are numbered from 1, as in loop_start and loop_end; entry 0 is not filled from the
  // frame.
  uint32_t k = 1;
  for (; k <= r->key_frame_count && k < TIMELINE_KEY_FRAMES && k <= held; ++k) {
    const uint8_t* p = data + kEffectFrameBytes + 2 * (k - 1);
    r->key_frames[k].flag = (p[0] & 0x80) ? 1 : 0;
    // An 11-bit length: bytes 82 10 (hex) give the flag and a length of 0x210 = 528.
    r->key_frames[k].duration = static_cast<uint32_t>(p[0] & 0x07) << 8 | p[1];
  }
  for (; k < TIMELINE_KEY_FRAMES; ++k) r->key_frames[k] = {0, 0};
  // The label flag is enough here, because DrawLabel draws the track of its row too.
  r->label_redraw = 1;
  g_ruler_fit = 1;
  if (r->effect_number != number_before || r->key_frame_count != count_before)
    DispatchMessage(LMSG_REGIONSTATUS, reinterpret_cast<intptr_t>(r), 0, 0, 0);
}

// ---- Drawing ------------------------------------------------------------------------------------

constexpr int32_t kRowPitch = 45;
// The ruler runs from x = 150 to x = 650.
constexpr int32_t kRulerX = 150, kRulerLength = 500;
constexpr RgbColor kLabelFill = 0x323049, kLabelDark = 0x1E1C35, kLabelLight = 0x645871;
constexpr RgbColor kRefColour = 0x00FFFF, kUsedColour = 0xFFFFFF, kUnusedColour = 0x59566F;
constexpr RgbColor kTrackEven = 0x100E18, kTrackOdd = 0x000000, kTrackText = 0xC8C8C8;
constexpr RgbColor kOrange = 0xE48B1B, kDelayBar = 0x003296, kLoopText = 0x00DDD4;
constexpr RgbColor kWhite = 0xFFFFFF, kRulerEdge = 0xB4B4B4;
constexpr RgbColor kStopped = 0xFFFF00, kPlayLine = 0xFF0000, kPlayArrow = 0x00FFFF;

// Ruler position of a time: 0..500 between the ruler's ends, outside it beyond them.
int32_t RulerPos(int32_t t) {
  // An empty span would divide by zero, so every time is then put at the left end.
  if (Timeline_EndTime <= Timeline_StartTime) return 0;
  double p = (static_cast<double>(t) - Timeline_StartTime) /
             (static_cast<double>(Timeline_EndTime) - Timeline_StartTime) * 500.0;
  // Far outside the ruler every position draws alike; keep the value an int.
  if (p > 1e6) p = 1e6;
  if (p < -1e6) p = -1e6;
  // With a ruler from 1000 to 2000, time 1250 gives 125. The cast cuts toward zero, so a time less
  // than one step before the start still counts as position 0.
  return static_cast<int32_t>(p);
}

int32_t DrawTrack(TimelineRegion* region, int32_t r);

// Draws the name box of row r and then its track, and clears both redraw flags. Returns -2 for a
// row past the last and -1 for no region.
int32_t DrawLabel(TimelineRegion* region, int32_t r) {
  if (r >= TIMELINE_VISIBLE_ROWS) return -2;
  if (!region) return -1;
  const int32_t y0 = 78 + kRowPitch * r;
  Fill_Rect(4, y0, 92, y0 + 41, kLabelFill);
  Draw_HLine(4, y0, 89, kLabelDark);
  Draw_VLine(4, y0, 42, kLabelDark);
  Draw_HLine(5, y0 + 41, 88, kLabelLight);
  Draw_VLine(92, y0 + 1, 41, kLabelLight);
  if (region->unit_code < TIMELINE_NOT_REAL) {
    // The reference unit's colour wins over the used and unused colours.
    const RgbColor colour = region->unit_code == Timeline_RefUnit ? kRefColour
                            : region->used                        ? kUsedColour
                                                                  : kUnusedColour;
    Draw_TextClip(10, y0 + 7, 78, region->name, 5, colour);
    char text[32];
    std::snprintf(text, sizeof text, "# %u", region->effect_number);
    Draw_Text(20, y0 + 23, text, 3, colour);
    if (region->lock_mark) Draw_Text(64, y0 + 23, " L", 3, colour);
  }
  DrawTrack(region, r);
  Screen_UpdateRect(0, y0, 98, y0 + 41);
  region->label_redraw = 0;
  return 0;
}

// Walks the key frames from the first, adding up lengths to find each position. A shaded bar joins
// a key frame to the next, with a marker at the key frame itself.
void DrawKeyFrames(const TimelineRegion* region, int32_t y) {
  int32_t pos = region->effect_begin + region->delay;
  bool loop = false;
  int32_t stack = 1;
  const uint32_t count = region->key_frame_count;
  for (uint32_t k = 1; k <= count && k < TIMELINE_KEY_FRAMES; ++k) {
    int32_t x1 = RulerPos(pos);
    pos += static_cast<int32_t>(region->key_frames[k].duration);
    // The last key frame has no successor, so its bar shrinks to a single column.
    int32_t x2 = k == count ? x1 : RulerPos(pos);
    if (x2 < 0 || x1 > kRulerLength) continue;
    bool clipped = false;
    if (x1 < 0) {
      x1 = 0;
      // The bar still enters from the left end, but the key frame's own marker lies off the ruler
      // and must not be drawn at its edge.
      clipped = true;
    }
    if (x2 > kRulerLength) x2 = kRulerLength;
    if (region->loop_on) {
      if (k == region->loop_start) loop = true;
      // Cleared before the bar is drawn, so the stretch after the loop's last key frame has the
      // normal shade.
      if (k == region->loop_end) loop = false;
    }
    const int32_t sx = kRulerX + x1;
    for (int32_t j = 0; j <= 6; ++j) {
      // The bar is black at its middle (j = 0) and reaches 0x606060 at its edges (j = 6); inside a
      // loop the top colour byte stays 0, giving 0x006060.
      const RgbColor shade = static_cast<RgbColor>(j) * (loop ? 0x001010 : 0x101010);
      if (x2 >= x1) {
        Draw_HLine(sx, y + 21 - j, x2 - x1 + 1, shade);
        Draw_HLine(sx, y + 22 + j, x2 - x1 + 1, shade);
      }
    }
    if (clipped) continue;
    // The marker column is shaded the other way round, black at the edges and lighter toward the
    // middle, so it stands out from the bar.
    for (int32_t j = 0; j <= 6; ++j) {
      const RgbColor shade = static_cast<RgbColor>(j) * 0x101010;
      Draw_HLine(sx, y + 15 + j, 1, shade);
      Draw_HLine(sx, y + 28 - j, 1, shade);
    }
    for (int32_t i = 0; i < 4; ++i) Draw_HLine(sx - i, y + 30 + i, 2 * i + 1, kWhite);
    if (region->key_frames[k].flag) Draw_TextUpd(147 + x1, y + 3, "P", 3, kOrange);
    if (loop && k == region->loop_start) {
      char text[32];
      // A loop count of 0 stands for endless repetition; otherwise the text is pass/count, such as
      // "3/5".
      if (region->loop_count == 0) SafeStrCopy(text, "inf", sizeof text);
      else std::snprintf(text, sizeof text, "%u/%u", region->loop_pass, region->loop_count);
      Draw_Text(153 + x1, y + 3, text, 3, kLoopText);
    }
    // Key frames of length 0 pile onto the next one, which shows how many stand there.
    if (region->key_frames[k].duration == 0) {
      // The count starts at 1 for the key frame itself: lengths 0, 0, 50 raise it to 3, and the
      // third key frame shows "3".
      ++stack;
    } else {
      if (stack != 1) Draw_Text(155 + x1, y + 33, NumString(stack), 3, kWhite);
      stack = 1;
    }
  }
}

// Marks the current time on the track: a short thick bar when stopped, a full-height line with an
// arrow when running. Nothing is drawn if the time is off the ruler.
void DrawPosition(const TimelineRegion* region, int32_t y) {
  const int32_t x = RulerPos(region->current_time);
  if (x < 0 || x > kRulerLength) return;
  const int32_t cx = kRulerX + x;
  if (region->play_state == 0) {
    for (int32_t dx = -1; dx <= 1; ++dx) Draw_VLine(cx + dx, y + 15, 15, kStopped);
    return;
  }
  Draw_VLine(cx, y, 45, kPlayLine);
  Draw_VLine(cx + 1, y, 45, kPlayLine);
  const int32_t dir = region->play_state < 0 ? -1 : 1;
  // The columns shrink from 11 to 1 while their top moves down, which keeps the arrow centred on y
  // + 22; dir puts it on the side of travel.
  for (int32_t j = 1; j <= 6; ++j) Draw_VLine(cx + dir * j, y + 16 + j, 13 - 2 * j, kPlayArrow);
}

// Repaints the whole track of row r, with the same error returns as DrawLabel. The background fill
// erases everything, so later drawing goes in layers: texts, delay bar, key frames, position, and
// the ruler's edge lines on top.
int32_t DrawTrack(TimelineRegion* region, int32_t r) {
  if (r >= TIMELINE_VISIBLE_ROWS) return -2;
  if (!region) return -1;
  const int32_t y = 76 + kRowPitch * r;
  Fill_Rect(99, y, 700, y + 44, r % 2 == 0 ? kTrackEven : kTrackOdd);
  Draw_Text(102, y + 8, Timecode_Format(region->delay, 2), 3, kTrackText);
  char text[32];
  std::snprintf(text, sizeof text, "%-2u/%-2u", region->current_key_frame, region->key_frame_count);
  Draw_TextPitchUpd(102, y + 24, 7, text, 3, kTrackText);
  Draw_Text(656, y + 12, Timecode_Format(region->time_a, 3), 1, kTrackText);
  Draw_Text(656, y + 25, Timecode_Format(region->time_b, 3), 1, kOrange);
  int32_t x1 = RulerPos(region->effect_begin);
  int32_t x2 = RulerPos(region->effect_begin + region->delay);
  if (x1 < 0) x1 = 0;
  if (x2 > kRulerLength) x2 = kRulerLength;
  // After clipping, x2 is below x1 when the delay lies wholly off the ruler, and nothing is drawn.
  if (x2 >= x1) Draw_HLine(kRulerX + x1, y + 28, x2 - x1 + 1, kDelayBar);
  DrawKeyFrames(region, y);
  DrawPosition(region, y);
  Draw_VLineUpd(kRulerX, y, 45, kRulerEdge);
  Draw_VLineUpd(kRulerX + kRulerLength, y, 45, kRulerEdge);
  Screen_UpdateRect(99, y, 700, y + 44);
  region->track_redraw = 0;
  return 0;
}

void DrawRulerLabel(int32_t x, int32_t frames) {
  Fill_RectUpd(x, 535, x + 70, 546, kLabelFill);
  Draw_TextUpd(x, 535, Timecode_Format(frames, 4), 3, kWhite);
}
// Both labels start 33 pixels left of their ruler end: 117 for 150, 617 for 650.
void DrawStartLabel() { DrawRulerLabel(117, Timeline_StartTime); }
void DrawEndLabel() { DrawRulerLabel(617, Timeline_EndTime); }

void DrawAll() {
  for (int32_t r = 0; r < TIMELINE_VISIBLE_ROWS; ++r) DrawLabel(g_visible[r], r);
  DrawStartLabel();
  DrawEndLabel();
}

void RequestTracks() {
  for (TimelineRegion* r : g_visible)
    if (r) r->track_redraw = 1;
}

// Sets the ruler from the earliest effect begin to the latest time_a among the visible rows.
// Labels and tracks are redrawn only if an end really moved.
void FitRuler() {
  int32_t lo = Timecode_Parse("23:59:59:00");
  // Remembers the starting value, so that finding it unchanged below means no row had a usable
  // begin.
  const int32_t latest = lo;
  int32_t hi = Timecode_Parse("00:00:00:00");
  for (const TimelineRegion* r : g_visible) {
    if (!r) continue;
    // Begins of 0 are ignored; reset regions have that value and would otherwise drag the ruler
    // back to zero.
    if (r->effect_begin > 0 && r->effect_begin < lo) lo = r->effect_begin;
    if (r->time_a > hi) hi = r->time_a;
  }
  if (lo == latest) lo = Timecode_Parse("00:00:00:00");
  if (lo != Timeline_StartTime) {
    Timeline_StartTime = lo;
    DrawStartLabel();
    RequestTracks();
  }
  // Keeps the end from falling before the start; if they are equal, RulerPos puts everything at 0.
  if (hi < Timeline_StartTime) hi = Timeline_StartTime;
  if (hi != Timeline_EndTime) {
    Timeline_EndTime = hi;
    DrawEndLabel();
    RequestTracks();
  }
  g_ruler_fit = 0;
}

// Redraws whatever is flagged once more than the draw interval has passed. Labels go first, since
// DrawLabel also draws the track and clears its flag, which spares a second drawing. Tracks
// flagged by FitRuler at the end wait for the next due tick.
void OnPageTick(int32_t elapsed) {
  g_tick_accumulator += elapsed;
  if (g_tick_accumulator <= GL_TimelineDrawInterval) return;
  g_tick_accumulator = 0;
  for (int32_t r = 0; r < TIMELINE_VISIBLE_ROWS; ++r)
    if (g_visible[r] && g_visible[r]->label_redraw) DrawLabel(g_visible[r], r);
  for (int32_t r = 0; r < TIMELINE_VISIBLE_ROWS; ++r)
    if (g_visible[r] && g_visible[r]->track_redraw) DrawTrack(g_visible[r], r);
  if (g_ruler_fit) FitRuler();
}

// ---- Requests -----------------------------------------------------------------------------------

void RequestRegion(uint32_t code) {
  const uint8_t data[4] = {0x01, static_cast<uint8_t>(code), 0x01, 0x00};
  Net_SendBinCommand(kRequestCommand, kArgRequestRegion, data, sizeof data);
}

// ---- The information box ------------------------------------------------------------------------

bool InfoBoxHidden() {
  const uint32_t page = CurrentPageId, area = page >> 24;
  // On these pages the box stays visible while the menu macro editor is on; page 0x71440002 is the
  // exception within its area.
  const bool own_strip = area == 0x61 || (area == 0x71 && page != 0x71440002);
  if (MenuMacroEditorOn && !own_strip) return true;
  // These Key Frame pages draw their region area in the same strip.
  if (page == 0x61130000 || page == 0x61140000 || page == 0x61150000 || page == 0x61170000) return true;
  return AllPageDisplayOn != 0;
}

// "M/E-1 Sub" as "M/E-1S", "DME1 GLB" as "DME1G".
void ShortRegionName(const char* name, char* out, size_t size) {
  SafeStrCopy(out, name ? name : "", size);
  for (const char* word : {" Sub", " GLB"}) {
    if (char* at = std::strstr(out, word)) {
      // at points to the space, which the word's first letter replaces: "DME1 GLB" is cut to
      // "DME1G". A name with neither word is left as it is, and null gives an empty text.
      at[0] = word[1];
      at[1] = '\0';
      return;
    }
  }
}

}  // namespace

const std::array<int32_t, TIMELINE_REGIONS> TimelineRegionOrder = MakeRegionOrder();

// ---- Component entries ----------------------------------------------------------------------------

int32_t Timeline_Create(const void* descriptor, uint32_t) {
  // Null closes the page: its init gets 0, then the pair is cleared so that later messages reach
  // nobody. Creating does not close an earlier page, so this call has to come first.
  if (!descriptor) {
    if (g_page.init) g_page.init(0);
    g_page = {nullptr, nullptr};
    return 1;
  }
  // The pair is copied and stored before init runs, so the descriptor itself need not be kept.
  g_page = *static_cast<const PageProcPair*>(descriptor);
  if (g_page.init) g_page.init(1);
  return 0;
}

int32_t Timeline_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  if (code == MSG_BINCMD) {
    // A negative length would turn into a huge unsigned one in the cast below.
    if (c < 0) return 0;
    // Binary messages stop here and are not passed to the page; they update the records even when
    // no page is open.
    Timeline_OnBinary(static_cast<uint32_t>(a), reinterpret_cast<const uint8_t*>(b),
                      static_cast<uint32_t>(c));
    return 0;
  }
  if (g_page.proc) g_page.proc(code, a, b, c, d);
  return 0;
}

int32_t Timeline_OnBinary(uint32_t argument, const uint8_t* data, uint32_t length) {
  // With length 0 the handlers' length tests reject the frame before reading the missing data.
  if (!data) length = 0;
  switch (argument) {
    case kArgUse: OnRegionsInUse(data, length); return 0;
    case kArgStatus: OnRegionStatus(data, length); return 0;
    case kArgEffect: OnEffectData(data, length); return 0;
    // Returns 1 only for an argument that isn't a timeline frame; a frame that is too short still
    // returns 0.
    default: return 1;
  }
}

// ---- Start-up and requests ------------------------------------------------------------------------

int32_t Timeline_Init() {
  for (int32_t i = 0; i < TIMELINE_REGIONS; ++i) {
    TimelineRegion& r = TimelineRegions[i];
    r.name = kRegionTable[i].name;
    r.unit_code = kRegionTable[i].code;
    r.used = 0;
    r.enabled = 0;
    r.display_mode = 0;
    g_priority[i] = TIMELINE_EMPTY;
  }
  // With every region disabled and the priority list empty, this puts the filler on all rows, so
  // the row pointers are no longer null.
  Timeline_BuildLists();
  Timeline_StartTime = Timecode_Parse("01:00:00:00");
  Timeline_EndTime = Timecode_Parse("01:00:10:00");
  return Timeline_ResetData();
}

// Clears only what the status and effect frames deliver. Names, codes, used marks, enables and
// display modes survive.
int32_t Timeline_ResetData() {
  for (TimelineRegion& r : TimelineRegions) {
    r.effect_number = 0;
    SafeStrCopy(r.effect_name, "--------", sizeof r.effect_name);
    r.lock_mark = 0;
    r.effect_begin = r.delay = r.time_a = r.time_b = 0;
    r.free_key_frames = r.key_frame_count = 0;
    r.loop_start = r.loop_end = r.loop_count = r.loop_on = r.loop_pass = 0;
    r.current_time = 0;
    r.current_key_frame = 0;
    r.play_state = 0;
    std::memset(r.key_frames, 0, sizeof r.key_frames);
    r.label_redraw = 1;
    r.track_redraw = 1;
  }
  return 0;
}

// The result follows the family: code 83, the M/E-5 Sub, exists only with five M/E banks.
int32_t Timeline_IsSubRegion(uint32_t code) {
  switch (code) {
    case 4: case 5: case 6: case 7: case 81: return 1;
    case 83: return build::FourMe ? 0 : 1;
    default: return 0;
  }
}

int32_t Timeline_RequestMainRegions() {
  for (const TimelineRegion& r : TimelineRegions)
    if (r.unit_code < TIMELINE_NOT_REAL && !Timeline_IsSubRegion(r.unit_code)) RequestRegion(r.unit_code);
  // One end request without data closes the whole batch, whereas the Sub regions get one end
  // request per region.
  Net_SendBinCommand(kRequestCommand, kArgRequestEnd, nullptr, 0);
  return 0;
}

int32_t Timeline_RequestSubRegions() {
  for (const TimelineRegion& r : TimelineRegions)
    if (Timeline_IsSubRegion(r.unit_code)) RequestRegion(r.unit_code);
  const uint8_t* ends = build::FourMe ? kSubRequests4 : kSubRequests5;
  const size_t count = build::FourMe ? sizeof kSubRequests4 : sizeof kSubRequests5;
  for (size_t i = 0; i < count; ++i) Net_SendBinCommand(kRequestCommand, kArgRequestEnd, &ends[i], 1);
  return 0;
}

// ---- Accessors ------------------------------------------------------------------------------------

int32_t Timeline_Rebuild() {
  Timeline_BuildLists();
  return 0;
}

int32_t Timeline_IsRegionUsed(int32_t region) { return InRange(region) ? TimelineRegions[region].used : 0; }

// Stores the flag only; call Timeline_Rebuild afterwards to bring the region into or out of the
// lists.
int32_t Timeline_SetRegionEnable(int32_t region, int32_t on) {
  if (!InRange(region)) return -1;
  TimelineRegions[region].enabled = static_cast<uint32_t>(on);
  return 0;
}

int32_t Timeline_GetRegionEnable(int32_t region) {
  return InRange(region) ? static_cast<int32_t>(TimelineRegions[region].enabled) : 0;
}

int32_t Timeline_SetRegionDisplay(int32_t region, int32_t display) {
  if (!InRange(region)) return -1;
  TimelineRegions[region].display_mode = static_cast<uint32_t>(display);
  return 0;
}

int32_t Timeline_GetRegionDisplay(int32_t region) {
  // An index out of range reports 2, the mode that Timeline_BuildLists treats as not listed.
  return InRange(region) ? static_cast<int32_t>(TimelineRegions[region].display_mode) : 2;
}

// The region is not checked: a value outside the table counts as an empty place when the lists are
// built. An existing entry for the same region elsewhere is left standing, so the caller must
// avoid duplicates.
int32_t Timeline_SetPriority(int32_t position, int32_t region) {
  if (!InRange(position)) return -1;
  g_priority[position] = region;
  return 0;
}

int32_t Timeline_GetPriority(int32_t position) {
  return InRange(position) ? g_priority[position] : TIMELINE_EMPTY;
}

// Moves a region ahead of the entry now at position. With A B C D, inserting D at 1 gives A D B C.
// Inserting A at 2 gives B A C D, because removing the old copy shifts the new one down by one.
int32_t Timeline_InsertPriority(int32_t position, int32_t region) {
  if (!InRange(position) || !InRange(region)) return -1;
  InsertPriorityAt(position, region);
  // The new copy at position is skipped, so only the old one is removed.
  for (int32_t p = 0; p < TIMELINE_REGIONS; ++p)
    if (p != position && g_priority[p] == region) {
      RemovePriorityAt(p);
      break;
    }
  // Mode 2 would make the rebuild below take the region straight out again. A disabled region is
  // still removed by it.
  TimelineRegions[region].display_mode = 0;
  Timeline_BuildLists();
  return 0;
}

// Returns to the default order: display modes go back to 0 and the list is refilled with the
// enabled regions in TimelineRegionOrder.
int32_t Timeline_RebuildPriority() {
  for (TimelineRegion& r : TimelineRegions) r.display_mode = 0;
  int32_t n = 0;
  for (int32_t p = 0; p < TIMELINE_REGIONS; ++p) g_priority[p] = TIMELINE_EMPTY;
  for (int32_t k = 0; k < TIMELINE_REGIONS; ++k) {
    const int32_t i = TimelineRegionOrder[k];
    if (TimelineRegions[i].enabled) g_priority[n++] = i;
  }
  Timeline_BuildLists();
  return 0;
}

const char* Timeline_GetRegionName(int32_t region) {
  return InRange(region) ? TimelineRegions[region].name : nullptr;
}

// From the region table itself, so the answer holds before the records are filled.
int32_t Timeline_FindRegion(const char* name) {
  // An empty name is refused because it would match the first empty slot of the table.
  if (!name || !name[0]) return -1;
  for (int32_t i = 0; i < TIMELINE_REGIONS; ++i)
    if (std::strcmp(kRegionTable[i].name, name) == 0) return i;
  return -1;
}

TimelineRegion* Timeline_GetRegion(int32_t region) { return InRange(region) ? &TimelineRegions[region] : nullptr; }

// Null for a row outside the screen, and for any row before the lists are first built.
const TimelineRegion* Timeline_VisibleRegion(int32_t row) {
  return row >= 0 && row < TIMELINE_VISIBLE_ROWS ? g_visible[row] : nullptr;
}

// ---- The information box ----------------------------------------------------------------------------

int32_t Timeline_DrawInfoBox(int32_t on) {
  if (CurrentPageId == 0x26830000) {
    AllPageDisp_DrawInfo(0xFFFFFFFFu);
    return 1;
  }
  if (InfoBoxHidden()) return 1;
  const bool forced = on == 0x309;
  // The value 0x309 forces a redraw in the off state, even when nothing has changed.
  if (forced) on = 0;
  TimelineRegion* region = &TimelineRegions[0];
  // Code 66 is RTR in the region table; for it, and for a code no record has, the box shows region
  // 0, M/E-1.
  if (Timeline_RefUnit != 66)
    if (TimelineRegion* ref = FindByCode(Timeline_RefUnit)) region = ref;
  const int32_t now_on = on != 0;
  const bool toggled = g_info_last_on != now_on;
  g_info_last_on = now_on;
  // Returns 1 when nothing needed drawing, as for a hidden box.
  if (!toggled && !forced && !region->label_redraw && !region->track_redraw) return 1;
  Blit_Surface(508, 6, Graphics_Image(now_on ? IMG_KF_on2 : IMG_KF_off2));
  char text[64];
  std::snprintf(text, sizeof text, "Effect#: %u (%s)", region->effect_number, region->effect_name);
  Draw_Text(515, 16, text, 4, kWhite);
  std::snprintf(text, sizeof text, "Free KF: %u", region->free_key_frames);
  Draw_Text(700, 16, text, 4, kWhite);
  if (region->name && std::strcmp(region->name, "MACRO") == 0) {
    Draw_Text(518, 40, region->name, 7, kRefColour);
  } else {
    char name[32];
    ShortRegionName(region->name, name, sizeof name);
    Draw_Text(515, 36, name, 8, kRefColour);
  }
  std::snprintf(text, sizeof text, "KF# %u / %u", region->current_key_frame, region->key_frame_count);
  Draw_Text(590, 41, text, 4, kWhite);
  Draw_TextPitchUpd(680, 36, 10, Timecode_Format(region->current_time, 4), 8, kWhite);
  Screen_UpdateRect(508, 6, 797, 65);
  // On the Time Line page the flags stay set, because OnPageTick uses the same ones to redraw the
  // rows; clearing them here would leave those rows stale.
  if (CurrentPageId != 0x61110000) region->label_redraw = region->track_redraw = 0;
  return 0;
}

// ---- The Key Frame > Time Line page -------------------------------------------------------------

int32_t KeyFrameTimeLinePage_Init(int32_t on) {
  if (!on) return 1;
  // The regions are asked for at the first entry, or at the second when the program started here.
  if (TimelineFirstEntry == 1) {
    TimelineFirstEntry = 2;
  } else if (TimelineFirstEntry == 2) {
    Timeline_RequestMainRegions();
    TimelineFirstEntry = 0;
  }
  Fill_RectUpd(97, 530, 702, 550, kLabelFill);
  Timeline_BuildLists();
  int32_t n = 0;
  while (n < TIMELINE_REGIONS && g_display[n] && g_display[n]->unit_code < TIMELINE_NOT_REAL) ++n;
  // The last scroll position that still fills the screen: 14 regions on ten rows give 4, and ten
  // or fewer give 0.
  const int32_t largest = n > TIMELINE_VISIBLE_ROWS ? n - TIMELINE_VISIBLE_ROWS : 0;
  NB_SetRange(1, 0, largest);
  // The list may have become shorter since the last visit, so the kept position is limited before
  // the knob receives it.
  if (Timeline_ScrollPos > largest) Timeline_ScrollPos = largest;
  NB_SetVar(1, Timeline_ScrollPos);
  // Timeline_BuildLists chose the rows with the position from before the limit, so they are picked
  // again before drawing.
  Timeline_ScrollTo(Timeline_ScrollPos);
  DrawAll();
  return 0;
}

int32_t KeyFrameTimeLinePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // For a tick, a is the elapsed time; for a knob change, a is the knob number and b its new
  // value.
  if (code == MSG_TICK) OnPageTick(static_cast<int32_t>(a));
  else if (code == LMSG_KNOBVAR && a == 1) Timeline_ScrollTo(static_cast<int32_t>(b));
  return 0;
}

const PageProcPair KeyFrameTimeLinePage = {KeyFrameTimeLinePage_Proc, KeyFrameTimeLinePage_Init};

namespace {
// Knob 1 scrolls the ten rows; the page sets its range.
const KnobRecord kTimeLineKnobs[] = {
    {1, "Scroll", 16, 0, 0, "LOCAL", 1},
    {0},
};
}  // namespace

const PageRecord KeyFrameTimeLinePages[] = {
    {0x61110000,
     {"Key Frame", "Time Line"},
     {{KIND_FRAME, FRAME_TIMELINE, 0}, {KIND_KNOBS, kTimeLineKnobs, 0}, {KIND_TIMELINE, &KeyFrameTimeLinePage, 0}}},
    {PAGE_TABLE_END, {}, {}},
};
