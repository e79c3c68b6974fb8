// Busy marks of the pages that start file operations (the File pages and the external-HDD page)
// and the progress pane each remembers.
#include <cstdint>

#include "components/panes.h"
#include "framememory/framememory.h"

namespace {

// BitOf clears this byte before comparing, so 0x71210300 is looked up as 0x71210000 and gets bit
// 0.
constexpr uint32_t kLayoutBits = 0x0000FF00;  // a page's layout variant does not change its bit
constexpr uint32_t kAllPages = 4095;          // "all": bits 0-11 (the XPort page's bit 12 stays)

// An entry's position is its bit number in the mask, so entries must keep their order, and there
// can be no more than 32.
constexpr uint32_t kFilePages[] = {
    0x71210000, 0x71220000, 0x71230000, 0x71240000, 0x71310000, 0x71320000, 0x71330000,
    0x71340000, 0x71410000, 0x71420000, 0x71430000, 0x71510000, 0x71620000,
};
constexpr uint32_t kHddPages[] = {0x25620000};

struct BusyMarks {
  const uint32_t* pages;
  int32_t count;
  uint32_t mask;
  int32_t pane;
};
BusyMarks g_file = {kFilePages, static_cast<int32_t>(sizeof kFilePages / sizeof kFilePages[0]), 0, 0};
BusyMarks g_hdd = {kHddPages, 1, 0, 0};

int32_t BitOf(const BusyMarks& marks, uint32_t page_id) {
  const uint32_t id = page_id & ~kLayoutBits;
  for (int32_t bit = 0; bit < marks.count; ++bit)
    if (marks.pages[bit] == id) return bit;
  return -1;
}

// Page 0 asks whether any page is marked. A page outside the table is never busy.
int32_t IsBusy(const BusyMarks& marks, uint32_t page_id) {
  if (page_id == 0) return marks.mask != 0 ? 1 : 0;
  const int32_t bit = BitOf(marks, page_id);
  return bit >= 0 && (marks.mask >> bit & 1u) ? 1 : 0;
}

int32_t SetBusy(BusyMarks* marks, uint32_t page_id, int32_t on) {
  if (on != 0 && on != 1) return -1;
  if (page_id == 0) {
    marks->mask = static_cast<uint32_t>(on) * kAllPages;
    return 0;
  }
  const int32_t bit = BitOf(*marks, page_id);
  // A page without a bit is accepted and ignored; only an `on` other than 0 or 1 is refused.
  if (bit < 0) return 0;
  if (on) marks->mask |= 1u << bit;
  else marks->mask &= ~(1u << bit);
  return 0;
}

// The id stays remembered after the pane is closed, and 0 means that no pane was set.
int32_t CloseProgress(const BusyMarks& marks) {
  if (marks.pane != 0) ClosePopup(marks.pane);
  return 0;
}

int32_t RememberPane(BusyMarks* marks, int32_t pane_id) {
  marks->pane = pane_id;
  return 0;
}

}  // namespace

int32_t File_IsBusy(uint32_t page_id) { return IsBusy(g_file, page_id); }
int32_t File_SetBusy(uint32_t page_id, int32_t on) { return SetBusy(&g_file, page_id, on); }
int32_t File_CloseProgress() { return CloseProgress(g_file); }

int32_t File_SetProgressPopup(int32_t pane_id) { return RememberPane(&g_file, pane_id); }

int32_t File_ProgressPopup() { return g_file.pane; }

// Moves live jobs from the remembered pane to the new one. It compares with g_file.pane and leaves
// that as it is, so it must run before File_SetProgressPopup stores the new id; afterwards no job
// would match the old pane.
int32_t File_ReplaceProgressPopup(int32_t pane_id) {
  for (FileJob* job = File_FirstJob(); job; job = job->next)
    if (!job->removed && job->pane == g_file.pane) job->pane = pane_id;
  return 0;
}

int32_t FmHdd_IsBusy(uint32_t page_id) { return IsBusy(g_hdd, page_id); }
int32_t FmHdd_SetBusy(uint32_t page_id, int32_t on) { return SetBusy(&g_hdd, page_id, on); }
int32_t FmHdd_CloseProgress() { return CloseProgress(g_hdd); }

int32_t FmHdd_SetProgressPopup(int32_t pane_id) { return RememberPane(&g_hdd, pane_id); }
