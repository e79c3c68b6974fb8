// Test helpers for the Engineering Setup > System pages: the operation pages' fixture with the
// system model built from unit records (so that the listeners' own DeviceStructure keeps it), the
// unit assignment model emptied, the setup lock index built from the program's table, and the
// values of the System Config items.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/list.h"
#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/setup_index.h"
#include "core/storage.h"
#include "pages/setup_system/unit_assign.h"
#include "tests/pages/operation/operation_page_support.h"

constexpr const char* kPanelAssignPath = "Engineering Setup@System@System Config@Panel Assign";
constexpr const char* kSwitcherAssignPath = "Engineering Setup@System@System Config@Switcher Assign";
constexpr const char* kOperationModePath = "Engineering Setup@System@System Config@System Operation Mode@";
constexpr const char* kSetupTargetPath = "Engineering Setup@System@System Config@Setup Target";
constexpr const char* kSBusRemotePath = "Engineering Setup@System@System Config@S-Bus Remote";
constexpr const char* kFmDataPortPath = "Info@System Setup Data@FM Data Port Disable@";

class SetupPageTest : public OperationPageTest {
 protected:
  void SetUp() override {
    OperationPageTest::SetUp();
    DeviceRecords_Init();
    UnitAssign_Reset();
    NfsMounted = 0;
    RequestedPageId = 0;
    DualProcMode = 0;
    FmDataPortSetting[0] = FmDataPortSetting[1] = 0;
    ASSERT_EQ(BuildEngineeringPageIndex(), 0);
    DeviceStructure();
    Sent();  // what setting up the model queued
  }
  void TearDown() override {
    while (GetTopPopup() != 0) ClosePopup(GetTopPopup());
    OperationPageTest::TearDown();
  }

  // The switcher unit SWR<n> of a model type; it becomes active once this panel is assigned to it.
  static void Switcher(int32_t n, int32_t model_type) {
    DeviceRecord& r = SwrRecords[n - 1];
    std::snprintf(r.name, sizeof r.name, "SWR%d", n);
    std::snprintf(r.id, sizeof r.id, "SWR001D%03d", n);
    r.model_type = model_type;
    if (SwrRecordCount < n) SwrRecordCount = n;
    DeviceStructure();
  }
  // This panel (PNL1) drives switcher n (0: none), as the server's Panel Assign value would set it.
  static void Drive(int32_t n) {
    PanelAssign[1].main = n;
    DeviceStructure();
  }

  void PanelAssignValue(const std::string& value) { Report(kPanelAssignPath, value); }
  void SwitcherAssignValue(const std::string& value) { Report(kSwitcherAssignPath, value); }
  void OperationModeValue(const std::string& panel, const std::string& value) {
    Report(std::string(kOperationModePath) + panel, value);
  }

  // A list row touched well after any earlier touch (a quick second touch repeats the first one's
  // mark).
  void TouchListRow(int32_t x, int32_t y0, int32_t row) {
    clock_.Advance(1000);
    OperationPageTest::TouchListRow(x, y0, row);
  }

  // The text of a cell and whether it is marked changed (attribute 3).
  static std::string Cell(int32_t list, int32_t column, int32_t row) { return CellOf(list, column, row); }
  static std::vector<std::string> Row(int32_t list, int32_t row, int32_t columns) {
    std::vector<std::string> out;
    for (int32_t c = 0; c < columns; ++c) out.push_back(CellOf(list, c, row));
    return out;
  }
  // The attribute of every cell of a row (3: marked changed).
  static std::vector<int32_t> Marks(int32_t list, int32_t row, int32_t columns) {
    std::vector<int32_t> out;
    for (int32_t c = 0; c < columns; ++c) out.push_back(List_GetCellAttr(list, c, row));
    return out;
  }
};
