// Test helpers for the Format pages: the operation pages' fixture with a unit set built from unit
// records (so that the listeners' own DeviceStructure keeps it), the format model emptied, the
// board flags cleared, and readers of the lists' cells and marks, the buttons and the open popup
// list's keys.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "components/button_ops.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/setup_index.h"
#include "kit/boxes.h"
#include "pages/setup_system/format_model.h"
#include "tests/pages/operation/operation_page_support.h"

namespace format_test {

constexpr const char* kVideoFormat = "Engineering Setup@System@Format@Video Format@";
constexpr const char* kReference = "Engineering Setup@System@Format@Reference@";
constexpr const char* kFcFormat = "Engineering Setup@System@Format@FC Format@";
constexpr const char* kUpConverter = "Engineering Setup@System@Format@4K Up Converter@";
constexpr const char* kFrameSync = "Engineering Setup@System@Format@FC Format@Frame Synchronizer@";
constexpr const char* kSwitcherAspect = "Engineering Setup@System@Format@Switcher Aspect";
constexpr const char* kDmeAspect = "Engineering Setup@System@Format@DME Aspect";

constexpr uint32_t kFormatPage = 0x73130300;
constexpr uint32_t kConverterPage = 0x73130004;
constexpr uint32_t kUpConverterForm = 0x73130104;
constexpr uint32_t kFirstForm = 0x73130100;
constexpr uint32_t kSecondForm = 0x73130200;

constexpr int32_t kYes = 16, kNo = 32;

// The units of a test: this panel PNL1, the switchers (the first drives the panel, a second one
// runs in dual processor mode), the DMEs (the first on the first switcher, the next on the second
// switcher or, with one switcher, on the first) and KFX1 .. KFX<kfx>.
struct Units {
  std::vector<int32_t> switchers = {1, 2};
  std::vector<int32_t> dmes = {1, 3};
  int32_t kfx = 1;
  int32_t model = 1024;
  std::vector<int32_t> dme_models = {};  // model type of each DME in order, 0 for the rest
};

class FormatPageTest : public OperationPageTest {
 protected:
  void SetUp() override {
    OperationPageTest::SetUp();
    ResetModel();
    for (int32_t* flags : {BoardFc, BoardFcAlt, BoardOut}) flags[0] = flags[1] = 0;
    SetUnits(Units{});
    ASSERT_EQ(BuildEngineeringPageIndex(), 0);
    SetupLockData.lock_on = 0;
    Sent();  // what setting up the model queued
  }
  void TearDown() override {
    Box_Close();
    while (GetTopPopup() != 0) ClosePopup(GetTopPopup());
    OperationPageTest::TearDown();
  }

  // The format model as at program start.
  static void ResetModel() {
    std::memset(FormatEdited, 0, sizeof FormatEdited);
    std::memset(FormatReported, 0, sizeof FormatReported);
    FormatRowCount = 0;
    FormatSelectedRow = -1;
    FormatExecMode = FORMAT_EXEC_NONE;
    FormatPopupId = 0;
    SYS_SignalListPosition = -1;
  }

  static void SetUnits(const Units& u) {
    DeviceRecords_Init();
    DualProcMode = u.switchers.size() > 1 ? 1 : 0;
    SwrRecordCount = 0;
    for (int32_t n : u.switchers) {
      DeviceRecord& r = SwrRecords[SwrRecordCount++];
      r = DeviceRecord{};
      std::snprintf(r.name, sizeof r.name, "SWR%d", n);
      std::snprintf(r.id, sizeof r.id, "SWR001D%03u", static_cast<uint8_t>(n));
      r.model_type = u.model;
    }
    DmeRecordCount = 0;
    for (size_t i = 0; i < u.dmes.size(); ++i) {
      DeviceRecord& r = DmeRecords[DmeRecordCount++];
      r = DeviceRecord{};
      std::snprintf(r.name, sizeof r.name, "DME%d", u.dmes[i]);
      std::snprintf(r.id, sizeof r.id, "DME001D%03u", static_cast<uint8_t>(u.dmes[i]));
      r.model_type = i < u.dme_models.size() ? u.dme_models[i] : 0;
    }
    KfxRecordCount = 0;
    for (int32_t n = 1; n <= u.kfx; ++n) {
      DeviceRecord& r = KfxRecords[KfxRecordCount++];
      r = DeviceRecord{};
      std::snprintf(r.name, sizeof r.name, "KFX%d", n);
      std::snprintf(r.id, sizeof r.id, "KFX001D%03u", static_cast<uint8_t>(n));
    }
    std::memset(PanelAssign, 0, sizeof PanelAssign);
    std::memset(SwitcherAssign, 0, sizeof SwitcherAssign);
    const int32_t main = u.switchers.empty() ? 0 : u.switchers[0];
    const int32_t second = u.switchers.size() > 1 ? u.switchers[1] : 0;
    PanelAssign[1] = {main, second};
    if (!u.dmes.empty()) SwitcherAssign[main][0] = u.dmes[0];
    if (u.dmes.size() > 1) {
      if (second) SwitcherAssign[second][0] = u.dmes[1];
      else SwitcherAssign[main][1] = u.dmes[1];
    }
    SetupTargetMask = 0;
    SetupTargetModelType = u.model;
    DeviceStructure();
  }

  // A list row touched well after any earlier touch (a quick second touch repeats the first one's
  // mark).
  void TouchListRow(int32_t x, int32_t y0, int32_t row) {
    clock_.Advance(1000);
    OperationPageTest::TouchListRow(x, y0, row);
  }
  // Selects a row of the Format page's or an older form's unit list.
  void SelectUnit(int32_t row) { TouchListRow(130, 76, row); }

  // The unit names of the rows.
  static std::vector<std::string> RowNames() {
    std::vector<std::string> out;
    for (int32_t i = 0; i < FormatRowCount; ++i) out.push_back(FormatEdited[i].name);
    return out;
  }
  static const FormatRow& Edited(const char* unit) { return FormatEdited[RowOrFail(unit)]; }
  static const FormatRow& Reported(const char* unit) { return FormatReported[RowOrFail(unit)]; }
  static int32_t RowOrFail(const char* unit) {
    const int32_t row = Format_RowOf(unit);
    EXPECT_GE(row, 0) << "no row " << unit;
    return row < 0 ? 0 : row;
  }

  // Cell texts and marks (0 white, 1 grey, 3 yellow).
  static std::string Cell(int32_t list, int32_t column, int32_t row) { return CellOf(list, column, row); }
  static int32_t Mark(int32_t list, int32_t column, int32_t row) { return List_GetCellAttr(list, column, row); }
  static int32_t Inhibit(int32_t id) { return BT_GetInhibit(id); }

  // The server reports unit values.
  void VideoFormat(const std::string& unit, const std::string& value) { Report(kVideoFormat + unit, value); }
  void Reference(const std::string& unit, const std::string& value) { Report(kReference + unit, value); }
  void FcFormat(const std::string& unit, const std::string& value) { Report(kFcFormat + unit, value); }
  void UpConverter(const std::string& unit, const std::string& value) { Report(kUpConverter + unit, value); }
  void FrameSync(int32_t channel, const std::string& unit, const std::string& value) {
    Report(std::string(kFrameSync) + std::to_string(channel) + "@" + unit, value);
  }
  // Every switcher and DME unit at one format and reference, as a running system reports them.
  void SystemAt(const std::string& video_format, const std::string& reference) {
    std::vector<std::pair<std::string, std::string>> values;
    for (int32_t i = 0; i < FormatRowCount; ++i) {
      const std::string name = FormatEdited[i].name;
      if (name.rfind("KFX", 0) == 0) continue;
      values.push_back({kVideoFormat + name, video_format});
      if (name.rfind("PNL", 0) != 0) values.push_back({kReference + name, reference});
    }
    Report(values);
  }

  // The open popup list's keys by position (0 for an empty place) and their disabled words (0,
  // 1 grey, 2 hidden), without the Cancel key.
  static std::vector<int32_t> PopupKeyIds() {
    std::vector<int32_t> ids;
    const PaneRecord* p = TopPane();
    for (const PaneButtonRecord* k = p ? p->keys : nullptr; k && k->id >= 0; ++k)
      if (k->id != PANE_KEY_OK) ids.push_back(k->id);
    return ids;
  }
  // The keys that can be chosen (neither empty, greyed nor hidden).
  static std::vector<int32_t> ChoosableKeys() {
    std::vector<int32_t> ids;
    const PaneRecord* p = TopPane();
    for (const PaneButtonRecord* k = p ? p->keys : nullptr; k && k->id >= 0; ++k)
      if (k->id != PANE_KEY_OK && k->id != 0 && k->disabled == 0) ids.push_back(k->id);
    return ids;
  }
  static uint32_t PopupKeyState(int32_t id) {
    const PaneRecord* p = TopPane();
    for (const PaneButtonRecord* k = p ? p->keys : nullptr; k && k->id >= 0; ++k)
      if (k->id == id) return k->disabled;
    return 99;
  }
  // The position of the marked key, -1 when none.
  static int32_t MarkedPosition() {
    const PaneRecord* p = TopPane();
    int32_t pos = 0;
    for (const PaneButtonRecord* k = p ? p->keys : nullptr; k && k->id >= 0; ++k, ++pos)
      if (k->id != PANE_KEY_OK && k->selected) return pos;
    return -1;
  }

  // The open question box's text ("" when none is open).
  static std::string BoxText() { return Box_GetOpenKind() == BOX_QUESTION ? BoxCurrent.text : ""; }

  // The lines sent, without the reads and subscriptions of the page (those that begin with
  // "put").
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }

  // Yes of the open reference-only question: every switcher's and DME's reference is put before
  // the one-second wait and read after it, and no start-up pane opens. SWR1 is expected at
  // swr1_reference, the others at "Tri Sync".
  void ExpectReferencesSentThenReadBack(const char* swr1_reference) {
    ASSERT_EQ(BoxText(), FormatReferenceQuestion);
    Sent();
    clock_.ClearDelays();
    std::vector<std::string> before_wait;
    clock_.OnDelay([&](uint32_t) { before_wait = Sent(); });
    TouchBoxKey(kYes);
    clock_.OnDelay(nullptr);
    EXPECT_EQ(GetTopPopup(), 0) << "no start-up pane";
    EXPECT_EQ(clock_.Delays(), (std::vector<uint32_t>{1000}));
    const std::string head = "Engineering Setup@System@Format@Reference@";
    std::vector<std::string> puts, reads;
    for (const char* unit : {"SWR1", "SWR2", "DME1", "DME3"}) {
      puts.push_back("put " + head + unit + "#" + (std::string(unit) == "SWR1" ? swr1_reference : "Tri Sync"));
      reads.push_back("read " + head + unit);
    }
    EXPECT_EQ(Containing(before_wait, head), puts);
    EXPECT_EQ(Containing(Sent(), head), reads);
  }
};

}  // namespace format_test
