// The page frame: the keys, title bar and status lamps around every page's work area.
#pragma once
#include <cstdint>

#include "core/dispatch.h"

// One frame row of the page data (component kind 1).
struct FrameRecord {
  uint32_t id;    // row number 1..5 (informative)
  uint32_t mode;  // FrameMode: 1 the bottom-right key is "Prev", 2 it is "Parent"
  uint32_t reserved[7];
  int32_t (*init)(uint32_t argument);  // draws the frame; called by Frame_Create
  MessageHandler handler;              // every dispatcher message; result ignored
};

constexpr int32_t FRAME_ROWS = 5;
constexpr uint32_t FRAME_MODE_PREV = 1;
constexpr uint32_t FRAME_MODE_PARENT = 2;
// Row 1 and 2 the standard frame (2 with a related page as its argument), 3 the Key Frame time
// line, 4 and 5 the region frame.
extern const FrameRecord FrameRows[FRAME_ROWS];
constexpr const FrameRecord* FRAME_STD = &FrameRows[0];
constexpr const FrameRecord* FRAME_SUB = &FrameRows[1];
constexpr const FrameRecord* FRAME_TIMELINE = &FrameRows[2];
constexpr const FrameRecord* FRAME_REGION = &FrameRows[3];
constexpr const FrameRecord* FRAME_REGION2 = &FrameRows[4];

// Kind-1 create: copies the row and draws it with the argument (0); null clears the row (1).
int32_t Frame_Create(const FrameRecord* row, uint32_t argument);
// Kind-1 handler: hands the message to the row's handler; never consumes it (0).
int32_t Frame_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The rows' callbacks.
int32_t Frame_Draw(uint32_t argument);
int32_t Frame_StdHandle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Frame_TimelineDraw(uint32_t argument);
int32_t Frame_TimelineHandle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Frame_RegionDraw(uint32_t argument);
int32_t Frame_RegionHandle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// Default Recall mode (read by the components that recall defaults on a touch).
int32_t Frame_SetDefaultRecall(int32_t on);
int32_t Frame_IsDefaultRecall();
// Lights or darkens the page-number key and requests its redraw.
int32_t Frame_SetPageKeyLit(int32_t on);

// Set a lamp and redraw it at once with screen update.
int32_t Frame_SetFileLamp(int32_t on);
int32_t Frame_SetBusyLamp(int32_t on);
// The external-HDD lamp.
int32_t Frame_SetHddLamp(int32_t on);
// Both lamps with screen update; only the lit ones without (the screen saver's drawings).
int32_t Frame_RedrawLamps();
int32_t Frame_DrawLamps();

// Redraws the title bar at the next tick (DME channel, frame-memory store number ...).
int32_t Frame_RefreshTitle();
// The self-diagnosis error indicator of the title bar.
int32_t Frame_NotifyError();
int32_t Frame_ErrorIndicator(int32_t n);
// Redraws the top macro key at the next tick while the macro editor shows it.
int32_t Frame_RefreshMacroKey();
// The region table kind the region frame shows; rebuilds it and redraws the region area.
int32_t Frame_SetRegionKind(int32_t kind);
// Writes the setup-lock record after a Lock Item touch (0, -1 when it could not be stored).
int32_t Frame_SaveSetupLock();
// The next KFX reference channel among the selected ones, sent to the server (-1 for none).
int32_t Frame_StepKfxReference();
// A touch on the All Page Display strip keys.
int32_t Frame_AllPageDispKey(int32_t x, int32_t y);
