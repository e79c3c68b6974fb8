// The maintenance pages' fixture: the page fixture with the system's units set up from unit
// records through DeviceStructure (SWR1, SWR2 in dual processor mode, DME1..DME4, the own panel),
// empty maintenance tables, the calendar at 26 March 2014 09:05:07 UTC, and maintenance.log under
// the temporary root.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/devices.h"
#include "core/dispatch_state.h"
#include "pages/maintenance/diagnosis.h"
#include "pages/maintenance/maintenance/maint_model.h"
#include "pages/maintenance/maintenance/maint_pages.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/pages/page_harness.h"
#include "tests/pages/status/render_check.h"
#include "tests/support/fixtures.h"

namespace maint_test {

constexpr int32_t kNone = -1;  // no record of that unit
constexpr const char* kSwrNotice = "INFORMATION@SWR Self Diagnosis Notice@";
constexpr const char* kDmeNotice = "INFORMATION@DME Self Diagnosis Notice@";
constexpr const char* kPnlNotice = "INFORMATION@PNL Self Diagnosis Notice@";

struct Units {
  int32_t swr1 = kNone;
  int32_t swr2 = kNone;
  int32_t dme[4] = {kNone, kNone, kNone, kNone};
  int32_t pnl = 0;  // the own panel's model type
};

// The names the board tables give a switcher's and a DME's board id.
inline std::string SwrBoardName(uint32_t id) {
  char name[32];
  return Maint_SwrBoardName(id, name, sizeof name);
}
inline std::string DmeBoardName(uint32_t id) {
  char name[32];
  return Maint_DmeBoardName(id, name, sizeof name);
}

// Whether a cell of a data line (0..6) of the Main or Latest Error table shows the text; widths of
// the Main (195, 100, 200) or the Latest Error table (195, 150, 150).
inline bool CellShows(int32_t line, int32_t column, const std::string& text, bool latest) {
  static constexpr int32_t kLineY[7] = {31, 62, 101, 132, 171, 202, 233};
  const int32_t widths[3] = {195, latest ? 150 : 100, latest ? 150 : 200};
  int32_t x = 200;
  for (int32_t c = 0; c < column; ++c) x += widths[c];
  const int32_t y = 76 + kLineY[line], w = widths[column];
  return st_test::DrawnAs({x, y, x + w - 2, y + 28}, [&] {
    Fill_Rect(x, y, x + w - 2, y + 28, 0x005A6E);
    Draw_TextClip(x + 4, y + 11, w - 4, text.c_str(), 3, 0xFFFFFF);
  });
}

class MaintTest : public page_test::PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    clock_.SetCalendarUtc(2014, 3, 26, 9, 5, 7);
    WriteFile(root_.At(LogPath()), "");
    SetUnits(Units{});
    Maint_ResetBoardTables();
  }
  void TearDown() override {
    DeviceRecords_Init();
    std::memset(PanelAssign, 0, sizeof PanelAssign);
    std::memset(SwitcherAssign, 0, sizeof SwitcherAssign);
    DualProcMode = 0;
    DeviceStructure();
    Maint_ResetBoardTables();
    PageTest::TearDown();
  }

  static const char* LogPath() {
    return build::FourMe ? "/mnt/sys/log/maintenance.log" : "/mnt/data/log/maintenance.log";
  }
  std::vector<std::string> LogLines() {
    std::vector<std::string> lines;
    std::string text = ReadFile(root_.At(LogPath()));
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
      lines.push_back(text.substr(start, nl - start));
    return lines;
  }

  // The units of the system (model types; kNone: no record), made active as the server's
  // assignment would: this panel drives SWR1 and SWR2, DME1/DME2 belong to SWR1, DME3/DME4 to SWR2.
  static void SetUnits(const Units& u) {
    for (DeviceRecord& r : SwrRecords) r = DeviceRecord{};
    for (DeviceRecord& r : DmeRecords) r = DeviceRecord{};
    for (DeviceRecord& r : PnlRecords) r = DeviceRecord{};
    SwrRecordCount = DmeRecordCount = 0;
    auto add = [](DeviceRecord* records, int32_t* count, const char* kind, int32_t n, int32_t model) {
      DeviceRecord& r = records[(*count)++];
      std::snprintf(r.name, sizeof r.name, "%s%d", kind, n);
      std::snprintf(r.id, sizeof r.id, "%s001D%03d", kind, n);
      r.model_type = model;
    };
    if (u.swr1 != kNone) add(SwrRecords, &SwrRecordCount, "SWR", 1, u.swr1);
    if (u.swr2 != kNone) add(SwrRecords, &SwrRecordCount, "SWR", 2, u.swr2);
    for (int32_t i = 0; i < 4; ++i)
      if (u.dme[i] != kNone) add(DmeRecords, &DmeRecordCount, "DME", i + 1, u.dme[i]);
    PnlRecordCount = 0;
    add(PnlRecords, &PnlRecordCount, "PNL", 1, u.pnl);
    OwnPanelNumber = 1;
    std::memset(PanelAssign, 0, sizeof PanelAssign);
    std::memset(SwitcherAssign, 0, sizeof SwitcherAssign);
    PanelAssign[1].main = 1;
    PanelAssign[1].second = 2;
    DualProcMode = 1;
    SwitcherAssign[1][0] = 1;
    SwitcherAssign[1][1] = 2;
    SwitcherAssign[2][0] = 3;
    SwitcherAssign[2][1] = 4;
    DeviceStructure();
  }
  // The record of a unit by name, to change its model type afterwards.
  static DeviceRecord* Record(const char* name) { return Device_FindByName(name); }

  void Notice(const char* kind, const std::string& category, const std::string& value) {
    Push(std::string(kind) + category + "#" + value);
  }
  void Swr(const std::string& category, const std::string& value) { Notice(kSwrNotice, category, value); }
  void Dme(const std::string& category, const std::string& value) { Notice(kDmeNotice, category, value); }
  void Pnl(const std::string& category, const std::string& value) { Notice(kPnlNotice, category, value); }

  // A rule's status and comment, from "--" and "".
  static std::pair<std::string, std::string> Rule(MaintStatusRule rule, int32_t unit) {
    char status[64] = "--", comment[256] = "";
    rule(unit, status, comment, sizeof status, sizeof comment);
    return {status, comment};
  }

  int64_t Now() const { return clock_.Calendar(); }

  ScopedEnv tz_{"TZ", "UTC"};
};

}  // namespace maint_test
