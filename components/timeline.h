// The key-frame timeline (component kind 9): the 64 timeline regions kept from the server's binary
// frames, their requests, the priority and display lists, and the Key Frame > Time Line page.
#pragma once
#include <array>
#include <cstdint>

#include "core/page_record.h"

constexpr int32_t TIMELINE_REGIONS = 64;
constexpr int32_t TIMELINE_KEY_FRAMES = 1000;  // entry k = key frame k; entry 0 is not used
constexpr int32_t TIMELINE_VISIBLE_ROWS = 10;
constexpr int32_t TIMELINE_EMPTY = 255;         // an empty priority entry
constexpr uint32_t TIMELINE_NOT_REAL = 240;     // unit codes from here on are no real region
constexpr int32_t TIMELINE_NAME_SIZE = 9;

struct TimelineKeyFrame {
  uint32_t duration;  // frames (11 bits)
  uint32_t flag;
};

struct TimelineRegion {
  const char* name;
  uint32_t unit_code;            // the region's code on the binary channel
  uint32_t effect_number;
  char effect_name[TIMELINE_NAME_SIZE];  // "--------" after a reset
  uint32_t lock_mark;
  uint32_t used;                 // used by the current effect
  uint32_t enabled;              // assigned to a panel
  uint32_t display_mode;         // 0 shown; 1 shown only with the display priority on; 2 not listed
  int32_t effect_begin;          // frames: start time code minus delay
  int32_t delay;
  int32_t time_a;                // right end of the ruler fit
  int32_t time_b;
  uint32_t free_key_frames;
  uint32_t key_frame_count;
  uint32_t loop_start, loop_end, loop_count, loop_on, loop_pass;
  int32_t current_time;
  uint32_t current_key_frame;
  int32_t play_state;            // 1 forward, -1 reverse, 0 stopped
  TimelineKeyFrame key_frames[TIMELINE_KEY_FRAMES];
  uint32_t label_redraw;
  uint32_t track_redraw;
};

extern TimelineRegion TimelineRegions[TIMELINE_REGIONS];
// The 64 region indexes in display order: each M/E with its Sub side, P/P and P/P Sub, then the
// users, DMEs, DME GLBs, devices, P-BUS, GPI, RTR, MACRO and the unnamed regions. The default
// priority list and the Timeline Assign page's region list follow it.
extern const std::array<int32_t, TIMELINE_REGIONS> TimelineRegionOrder;
extern uint32_t Timeline_RefUnit;          // unit code of the reference region
extern int32_t GL_TimelineDrawInterval;   // ms between the Time Line page's redraws
extern int32_t Timeline_ScrollPos;
extern int32_t Timeline_StartTime;        // the ruler's ends, frames
extern int32_t Timeline_EndTime;

// Kind-9 create: a PageProcPair; stores it and calls its init(1). Null calls the stored init(0)
// and forgets the pair (1).
int32_t Timeline_Create(const void* descriptor, uint32_t argument);
// Code 128 (a = frame argument, b = data bytes, c = data length) is a binary frame of command
// 0x84, handed here by the binary poller whatever page is shown; every other code goes to the
// stored page code. Always 0.
int32_t Timeline_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// 0 handled (or ignored as malformed), 1 for another frame argument.
int32_t Timeline_OnBinary(uint32_t argument, const uint8_t* data, uint32_t length);

int32_t Timeline_Init();
int32_t Timeline_ResetData();
int32_t Timeline_RequestMainRegions();
int32_t Timeline_RequestSubRegions();
int32_t Timeline_IsSubRegion(uint32_t code);

// Region index i and priority position p are 0-based; outside 0..63 the getters give the neutral
// value (0, 2, 255, null) and the setters -1.
int32_t Timeline_Rebuild();
int32_t Timeline_IsRegionUsed(int32_t region);
int32_t Timeline_SetRegionEnable(int32_t region, int32_t on);
int32_t Timeline_GetRegionEnable(int32_t region);
int32_t Timeline_SetRegionDisplay(int32_t region, int32_t display);  // 0 shown, 1 not shown, 2 deleted
int32_t Timeline_GetRegionDisplay(int32_t region);
int32_t Timeline_SetPriority(int32_t position, int32_t region);
int32_t Timeline_GetPriority(int32_t position);
int32_t Timeline_InsertPriority(int32_t position, int32_t region);
int32_t Timeline_RebuildPriority();
const char* Timeline_GetRegionName(int32_t region);
// The index of the region of that name; -1 when the table has none (M/E-5 in swmenu4).
int32_t Timeline_FindRegion(const char* name);
TimelineRegion* Timeline_GetRegion(int32_t region);
// The region shown on visible row r of the Time Line page (null outside 0..9).
const TimelineRegion* Timeline_VisibleRegion(int32_t row);

// The reference region's effect, key frame and time in the frame's top-right strip: 0 drawn, 1 not.
int32_t Timeline_DrawInfoBox(int32_t on);

// The Key Frame > Time Line page: its code and its page record (ended by PAGE_TABLE_END).
int32_t KeyFrameTimeLinePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t KeyFrameTimeLinePage_Init(int32_t on);
extern const PageProcPair KeyFrameTimeLinePage;
extern const PageRecord KeyFrameTimeLinePages[];
