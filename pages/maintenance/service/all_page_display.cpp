// The All Page Display driver: from the main loop it opens every page of the page table in turn
// under up to four simulated configurations, driven by the five strip keys, and draws its strip.
#include "pages/maintenance/all_page_display.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "components/panes.h"
#include "core/app.h"
#include "core/devices.h"
#include "core/services.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_tables.h"
#include "core/pages.h"
#include "core/platform/path_root.h"
#include "core/screen_saver.h"
#include "core/storage.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"

int32_t AllPageDisplayOn = 0;
int32_t AllPageDispMode = 0;
int32_t AllPageDisp_Simulating = 0;
int32_t AllPageDisp_SimMp2 = 0;
AllPageDispState AllPageDisp = {30, 1, 15, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

namespace {

constexpr int32_t kDmeModels[APD_CONFIGS] = {1, 2, 4, 8};
struct SystemMode {
  const char* label;
  int32_t mp2, large, panel, switcher;
};
constexpr SystemMode kModes[APD_CONFIGS] = {
    {"1000", 0, 0, 1, 1}, {"MP2", 1, 0, 1, 1}, {"6000", 0, 1, 4, 4}, {"MP2+6000", 1, 1, 4, 4}};
constexpr int32_t kFont = 3;
constexpr size_t kMemLine = 80;
#if SW_ME_COUNT == 4
constexpr const char* kNoMemory = "     --- kB";
#else
constexpr const char* kNoMemory = "\t--- kB";
#endif

bool Enabled(int32_t m) { return m >= 0 && m < APD_CONFIGS && (AllPageDisp.mode_mask >> m & 1u) != 0; }
int32_t EnabledCount() {
  int32_t n = 0;
  for (int32_t m = 0; m < APD_CONFIGS; ++m) n += Enabled(m) ? 1 : 0;
  return n;
}
int32_t Lowest() {
  for (int32_t m = 0; m < APD_CONFIGS; ++m)
    if (Enabled(m)) return m;
  return 0;
}
int32_t Highest() {
  for (int32_t m = APD_CONFIGS - 1; m >= 0; --m)
    if (Enabled(m)) return m;
  return 0;
}

int32_t RecordCount() {
  int32_t n = 0;
  for (const PageRecord* r = Page_Table(); r && r->id != PAGE_TABLE_END; ++r) ++n;
  return n;
}
uint32_t RecordId(int32_t i) {
  if (i < 0 || i >= RecordCount()) return PAGE_TABLE_END;
  return Page_Table()[i].id;
}
int32_t RecordIndexOf(uint32_t id) {
  int32_t i = 0;
  for (const PageRecord* r = Page_Table(); r && r->id != PAGE_TABLE_END; ++r, ++i)
    if (r->id == id) return i;
  return -1;
}

void SaveModels() {
  AllPageDisp.saved_pnl = PnlModelType;
  AllPageDisp.saved_swr = SwrModelType;
  AllPageDisp.saved_dme = DmeModelType;
}
void RestoreModels() {
  Device_SetModelTypes(AllPageDisp.saved_pnl, AllPageDisp.saved_swr, AllPageDisp.saved_dme, SetupTargetModelType);
  AllPageDisp_Simulating = 0;
}

// A run ends: the real models back, the mode page again.
void EndRun() {
  RestoreModels();
  RequestedPageId = ALL_PAGE_DISPLAY_MODE_PAGE;
  AllPageDisplayOn = 0;
  AllPageDisp.loops_left = -1;
}

// One display back: the previous enabled configuration of the record, else the last one of the
// previous record (never before the first display).
void Previous(int32_t* record, int32_t* mode) {
  for (int32_t m = *mode - 1; m >= 0; --m) {
    if (Enabled(m)) {
      *mode = m;
      return;
    }
  }
  if (*record <= 0) {
    *record = 0;
    *mode = Lowest();
    return;
  }
  --*record;
  *mode = Highest();
}

void Advance() {
  if (EnabledCount() <= 1) {
    ++AllPageDisp.record_index;
    AllPageDisp.mode = Lowest();
    return;
  }
  for (int32_t m = AllPageDisp.mode + 1; m < APD_CONFIGS; ++m) {
    if (Enabled(m)) {
      AllPageDisp.mode = m;
      return;
    }
  }
  ++AllPageDisp.record_index;
  AllPageDisp.mode = Lowest();
}

// The process snapshot: top runs without a shell, and its output goes to the page's file under the
// device root.
void Snapshot() {
  char path[64];
  AllPageDisp_SnapshotPath(RecordId(AllPageDisp.record_index), path, sizeof path);
  static const char* const kTop[] = {"/usr/bin/top", "-n1", "-b", nullptr};
  std::string output;
  Exec_Run(kTop, &output);
  const std::string folder = DevicePath("/var/log2");
  ::mkdir(folder.c_str(), 0755);
  const std::string file = DevicePath(path);
  if (std::FILE* f = std::fopen(file.c_str(), "wb")) {
    std::fwrite(output.data(), 1, output.size(), f);
    std::fclose(f);
  }
}

void ReadMemory(char* total, char* active, char* free_text, size_t size) {
  std::snprintf(total, size, "MemTotal:%s", kNoMemory);
  std::snprintf(active, size, "Active:%s", kNoMemory);
  std::snprintf(free_text, size, "MemFree:%s", kNoMemory);
  std::FILE* f = std::fopen(DevicePath("/proc/meminfo").c_str(), "r");
  if (!f) return;
  char line[kMemLine];
  while (std::fgets(line, sizeof line, f)) {
    line[std::strcspn(line, "\r\n")] = '\0';
    if (std::strstr(line, "MemTotal:")) SafeStrCopy(total, line, size);
    else if (std::strstr(line, "Active:")) SafeStrCopy(active, line, size);
    else if (std::strstr(line, "MemFree:")) SafeStrCopy(free_text, line, size);
  }
  std::fclose(f);
}

// The configuration on screen: the nearest enabled one below mode, else the highest at or above.
int32_t ShownConfig(int32_t mode) {
  for (int32_t m = mode - 1; m >= 0; --m)
    if (Enabled(m)) return m;
  return Highest();
}

struct StripKey {
  const char* label;
  int32_t x0, y0, x1, y1;
};
constexpr StripKey kKeys[] = {{"RW", 700, 7, 746, 31},   {"FF", 751, 7, 797, 31},    {"SNAP", 649, 35, 695, 59},
                              {"STOP", 700, 35, 746, 59}, {"RUN", 751, 35, 797, 59}};

void DrawKeys() {
  for (const StripKey& k : kKeys) {
    RgbColor colour = 0x000000;
    if (std::strcmp(k.label, "STOP") == 0 && (AllPageDispMode & APD_STOPPED)) colour = 0xFF0000;
    if (std::strcmp(k.label, "RUN") == 0 && (AllPageDispMode & APD_RUNNING)) colour = 0x00DDD4;
    Fill_Rect(k.x0, k.y0, k.x1, k.y1, 0xB4B4B4);
    Draw_TextCentered(k.x0, k.y0, k.x1, k.y1, k.label, kFont, colour);
  }
}

}  // namespace

int32_t AllPageDisp_SetSystemMode(int32_t m) {
  const int32_t dme = kDmeModels[AllPageDisp.dme_index >= 0 && AllPageDisp.dme_index < 4 ? AllPageDisp.dme_index : 0];
  int32_t pnl = PnlModelType, swr = SwrModelType;
  if (m >= 0 && m < APD_CONFIGS) {
    AllPageDisp_SimMp2 = kModes[m].mp2;
    AllPageDisp.sim_large = kModes[m].large;
    pnl = kModes[m].panel;
    swr = kModes[m].switcher;
  }
  Device_SetModelTypes(pnl, swr, dme, SetupTargetModelType);
  return 0;
}

int32_t AllPageDisp_RequestMemoryCount() {
  Net_SendCommandF("put %s", "Option@Debug@Memory count#");
  return 0;
}

int32_t AllPageDisp_SetMemoryCount(const char* text) {
  Num_Read("Memory count", text, INT32_MIN, INT32_MAX, &AllPageDisp.memory_count);
  return 0;
}

void AllPageDisp_SnapshotPath(uint32_t page_id, char* out, int32_t size) {
  std::snprintf(out, static_cast<size_t>(size), "/var/log2/%08x.log", page_id);
}

int32_t AllPageDisp_Tick() {
  if (ScreenSaver_IsActive() || Box_GetOpenKind() != 0 || GetTopPopup() != 0) return 0;
  AllPageDispState& s = AllPageDisp;
  AllPageDisp_RequestMemoryCount();
  int32_t single = 0;  // 1 back, 2 forward
  if ((AllPageDispMode & (APD_RW | APD_FF)) == 0) {
    if (AllPageDispMode & APD_SNAP) {
      Snapshot();
      AllPageDispMode &= ~APD_SNAP;
    }
  } else {
    if (AllPageDispMode & APD_STOPPED) single = (AllPageDispMode & APD_RW) ? 1 : 2;
    if (AllPageDispMode & APD_RUNNING) {
      if ((AllPageDispMode & APD_RW) && s.interval - 5 > 0) s.interval -= 5;
      if ((AllPageDispMode & APD_FF) && s.interval + 5 < 999) s.interval += 5;
      AllPageDispMode &= ~(APD_RW | APD_FF);
    }
  }
  // A run and each of its passes start at the lowest enabled configuration, not at configuration
  // 0, which the operator may have switched off.
  if (s.record_index == 0 && s.loops_left < 0) {
    SaveModels();
    Device_SetModelTypes(1, 1, kDmeModels[s.dme_index & 3], SetupTargetModelType);
    AllPageDisp_Simulating = 1;
    s.loops_left = s.loops;
    s.mode = Lowest();
  }
  if (AllPageDispMode == 0) {
    EndRun();
    s.record_index = 0;
    s.mode = Lowest();
    AllPageDisp_DrawInfo(static_cast<uint32_t>(s.mode));
    return 0;
  }
  const int32_t interval = s.interval > 0 ? s.interval : 1;
  const bool step = single != 0 || PassCount % static_cast<uint32_t>(interval) == 0;
  if (step) {
    if (single == 1) {
      if (EnabledCount() <= 1) {
        s.record_index = s.record_index >= 2 ? s.record_index - 2 : 0;
        s.mode = Lowest();
      } else {
        Previous(&s.record_index, &s.mode);
        Previous(&s.record_index, &s.mode);
      }
    }
    if (!Enabled(s.mode)) s.mode = Lowest();
    AllPageDisp_SetSystemMode(s.mode);
    if (!(AllPageDispMode == APD_STOPPED && single == 0)) {
      const uint32_t id = RecordId(s.record_index);
      if (id == PAGE_TABLE_END) {
        if (!s.endless) --s.loops_left;
        // A loop count of 0 ends after one pass, as 1 does.
        if (s.loops_left <= 0 && !s.endless) {
          EndRun();
          AllPageDispMode = 0;
        }
        s.record_index = 0;
        s.mode = Lowest();
      } else {
        RequestedPageId = id;
        s.shown_mode = s.mode;
        Advance();
      }
      AllPageDispMode &= ~(APD_RW | APD_FF);
    }
  } else {
    AllPageDisp_SetSystemMode(s.shown_mode);
    if (AllPageDispMode == APD_STOPPED && RequestedPageId == 0 && CurrentPageId != RecordId(s.record_index - 1)) {
      const int32_t index = RecordIndexOf(CurrentPageId);
      if (index >= 0) s.record_index = index;
    }
  }
  AllPageDisp_DrawInfo(static_cast<uint32_t>(s.mode));
  return 0;
}

int32_t AllPageDisp_DrawInfo(uint32_t mode) {
  char total[kMemLine], active[kMemLine], free_text[kMemLine];
  ReadMemory(total, active, free_text, sizeof total);
  char title[96], loop[96], msec[32];
  const int32_t m = static_cast<int32_t>(mode);
  if (m < 0 || m >= APD_CONFIGS) {
    std::snprintf(title, sizeof title, "All Page Disp: id: %08x / Mode : --- ", CurrentPageId);
  } else {
    std::snprintf(title, sizeof title, "All Page Disp: id: %08x / Mode : %s", CurrentPageId,
                  kModes[ShownConfig(m)].label);
  }
  if (AllPageDisp.endless) {
    std::snprintf(loop, sizeof loop, "Loop: Endless / MC: %05d : %05d ", AllPageDisp.memory_count,
                  static_cast<int>(UsedMemPtr));
  } else {
    std::snprintf(loop, sizeof loop, "Loop: %03d/%03d / MC: %05d : %05d ", AllPageDisp.loops_left, AllPageDisp.loops,
                  AllPageDisp.memory_count, static_cast<int>(UsedMemPtr));
  }
  std::snprintf(msec, sizeof msec, "/ msec: %d ", AllPageDisp.interval);
  Fill_Rect(399, 6, 797, 65, 0x000000);
  Draw_Text(400, 8, title, kFont, 0xFFFFFF);
  Draw_Text(400, 20, loop, kFont, 0xFFFFFF);
  Draw_Text(620, 20, msec, kFont, 0xFFFFFF);
  Draw_Text(400, 32, total, kFont, 0xFFFFFF);
  const int32_t right = 400 + Text_Width(total, kFont);
  Draw_Text(right - Text_Width(active, kFont), 44, active, kFont, 0xFFFFFF);
  Draw_Text(right - Text_Width(free_text, kFont), 56, free_text, kFont, 0xFFFFFF);
  DrawKeys();
  Screen_UpdateRect(399, 6, 797, 65);
  return 0;
}
