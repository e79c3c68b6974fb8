// The Processor Status page (0x74310000, no page record): the network diagram of the panel's units
// and LAN lines, fed by the Ethernet link model and the unit rows.
#pragma once
#include <cstdint>

#include "core/page_record.h"
#include "kit/draw.h"
#include "pages/maintenance/processor_status/unit_rows.h"

constexpr uint32_t PROCESSOR_STATUS_PAGE = 0x74310000;
constexpr RgbColor PROC_BACKGROUND = 0x100E18;
constexpr RgbColor PROC_LABEL_BOX = 0x005A6E;

int32_t ProcessorStatusPage_Init(int32_t on);
int32_t ProcessorStatusPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
extern const PageProcPair ProcessorStatusPagePair;
int32_t ProcStatus_OnVersionFetched(int32_t ignored, intptr_t row, const char* result);

// ---- The diagram ---------------------------------------------------------------------------------

constexpr int32_t PROC_BOXES = 10;
constexpr int32_t PROC_SEGMENTS = 45;
constexpr int32_t PROC_FAULT_SEGMENTS = 26;  // segments with a bit of their own in the fault mask
constexpr uint8_t MARKER_IDLE = 0xFF;
constexpr uint8_t MARKER_RUNNING = 0;
constexpr uint8_t MARKER_NEXT = 1;           // starts running at its next run end

enum ProcBox : int32_t {
  BOX_PNL_WIDE, BOX_PNL_NARROW, BOX_SWR1, BOX_SWR2, BOX_DME1, BOX_DME2, BOX_DME3, BOX_DME4, BOX_DCU1, BOX_DCU2
};

struct ProcStatusUnitBox {
  int32_t label_x, label_y;
  const char* name;  // null: the panel label
  int32_t x0, y0, x1, y1;
  int32_t image;     // GraphicsImageId
};
extern const ProcStatusUnitBox ProcUnitBoxes[PROC_BOXES];

struct ProcStatusSegment {
  uint32_t id;  // bits 16-23 group, 0-15 number, 24-31 alternate number
  int32_t x1, y1, x2, y2;
  RgbColor colour;
  int32_t direction;  // 0 plain, 1 right, 2 left, 3 down, 4 up
  int32_t state;      // 0 hidden, 1 steady, 2 animated
  int32_t speed;      // index into the step table
  int32_t style;      // 0 never faulty, 1 vanishes when faulty, 2 blinks red when faulty
  int32_t position;   // of the marker
  uint8_t flag;       // MARKER_*
};
extern ProcStatusSegment ProcSegments[PROC_SEGMENTS];

struct ProcStatusPageState {
  UnitLinkTable table;
  int32_t presence_dirty;
  int32_t seen_connection;
  int32_t timer_step, timer_blink, timer_fetch;
  uint32_t ctrl_scan_mask, data_scan_mask, drawn_data_scan;
  int32_t demo_touches;
  int32_t blink;
  int32_t ethernet_requested;
  int32_t first_entry;
  char panel_label[9];
  int32_t data_position[3];  // the DATA marker on segments 5, 6, 7
  int32_t data_phase;
};
extern ProcStatusPageState ProcStatus;

bool ProcBox_Present(int32_t box);
// The segment drawn in place of a main one (-1: the main itself).
int32_t ProcDiagram_Alternate(int32_t segment);
// The main segment whose fault bit an alternate shares (the segment itself below 26).
int32_t ProcDiagram_MainOf(int32_t segment);
bool ProcSegment_Faulty(int32_t segment);
void ProcDiagram_ResetSegments();
void ProcDiagram_DrawStatic();
void ProcDiagram_RecomputePresence();
void ProcDiagram_DrawUnits();
void ProcDiagram_ComputeStates(int32_t s);
void ProcDiagram_ApplyScan();
void ProcDiagram_EraseSegments();
void ProcDiagram_DrawScanLabel();
// A press in demonstration mode: toggles the boxes and segments under it.
void ProcDiagram_DemoPress(int32_t x, int32_t y);
void ProcDiagram_AnimationStep();
void ProcDiagram_BlinkStep();
