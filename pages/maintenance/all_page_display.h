// All Page Display: the utility that steps through every page, and its simulated configurations.
#pragma once
#include <cstdint>

extern int32_t AllPageDisplayOn;        // the utility runs
extern int32_t AllPageDisp_Simulating;  // a system configuration is being simulated
extern int32_t AllPageDisp_SimMp2;      // the simulated configuration's MP2 setting

int32_t AllPageDisp_Tick();
int32_t AllPageDisp_SetMemoryCount(const char* text);

// The utility's mode word, changed by the page frame's five strip keys.
extern int32_t AllPageDispMode;

// Draws the All Page Display debug strip (x 399-797, y 6-65) with the configuration of a mode (the
// driver's next one); 0xFFFFFFFF (-1): "Mode : ---".
int32_t AllPageDisp_DrawInfo(uint32_t mode);

// Control word bits.
constexpr int32_t APD_RW = 1;
constexpr int32_t APD_FF = 2;
constexpr int32_t APD_SNAP = 4;
constexpr int32_t APD_STOPPED = 8;
constexpr int32_t APD_RUNNING = 0x10;
constexpr int32_t APD_CONFIGS = 4;
constexpr uint32_t ALL_PAGE_DISPLAY_MODE_PAGE = 0x26830000;

// The driver's settings and position (the running flag and control word are the two above).
struct AllPageDispState {
  int32_t interval;     // main-loop passes between two steps
  int32_t loops;        // passes through the table
  uint32_t mode_mask;   // bits 0..3: the configurations used
  int32_t loops_left;   // -1: no run in progress
  int32_t endless;
  int32_t dme_index;    // into the DME model table {1, 2, 4, 8}
  int32_t record_index;
  int32_t mode;         // the configuration of the next step
  int32_t shown_mode;   // the configuration of the page on screen
  int32_t saved_pnl, saved_swr, saved_dme;
  int32_t sim_large;
  int32_t memory_count;
};
extern AllPageDispState AllPageDisp;

// Applies configuration m: its MP2 flag and panel and switcher models; the DME model always.
int32_t AllPageDisp_SetSystemMode(int32_t m);
int32_t AllPageDisp_RequestMemoryCount();
// The program-made file of the snapshot of a page: "/var/log2/<id as 8 hex digits>.log".
void AllPageDisp_SnapshotPath(uint32_t page_id, char* out, int32_t size);
