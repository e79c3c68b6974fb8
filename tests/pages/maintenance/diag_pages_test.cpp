// The DIAG Error Info and Online Manual pages on records of the test's own (the programs have
// none), over the self-diagnosis engine's error log and indicator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/page_tables.h"
#include "core/pages.h"
#include "pages/maintenance/service/diag_pages.h"
#include "pages/maintenance/self_diagnosis.h"
#include "tests/core/model_link.h"
#if SW_ME_COUNT == 4
#include "build4/ui_unit4.h"
#endif
#include "tests/pages/operation/operation_page_support.h"

namespace {

constexpr uint32_t kManualPage = 0x74130000;  // the test's own id: the page has none
// The status and log pages share DiagErrorLists, so the tests read list 1 on both; the log page
// alone adds a knob. The PAGE_TABLE_END record closes the table and has to stay last.
const PageRecord kPages[] = {
    {DIAG_ERROR_STATUS_PAGE, {"DIAG", "Error Info", "Error Status"},
     {{KIND_LIST, DiagErrorLists, 0}, {KIND_BUTTONS, DiagErrorStatusButtons, 0},
      {KIND_PAGE_CODE, &DiagErrorStatusPagePair, 0}}},
    {DIAG_ERROR_LOG_PAGE, {"DIAG", "Error Info", "Error Log"},
     {{KIND_LIST, DiagErrorLists, 0}, {KIND_BUTTONS, DiagErrorLogButtons, 0}, {KIND_KNOBS, DiagErrorLogKnobs, 0},
      {KIND_PAGE_CODE, &DiagErrorLogPagePair, 0}}},
    {kManualPage, {"DIAG", "Online Manual"},
     {{KIND_BUTTONS, DiagOnlineManualButtons, 0}, {KIND_PAGE_CODE, &DiagOnlineManualPagePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

// Fills the record of unit n, counted from 1, so unit 2 goes into records[1] and "SWR", 2 gives
// the id "SWR001D002". The count is only ever raised, which lets units be entered in any order.
// The active lists do not change here: a test calls DeviceStructure() after its last unit.
void Unit(DeviceRecord* records, int32_t* count, const char* kind, int32_t n) {
  DeviceRecord& r = records[n - 1];
  std::snprintf(r.name, sizeof r.name, "%s%d", kind, n);
  std::snprintf(r.id, sizeof r.id, "%s001D%03d", kind, n);
  if (*count < n) *count = n;
}
// Writes a slot directly, with no notice and no message, so a page already on show needs
// LMSG_DIAGCHANGE to pick it up. The tests below take status 128 and above as an error and 127 as
// none. The seconds come from the slot, so slot 208 is stamped 12:00:28.
void Entry(DeviceRecord& r, int32_t slot, uint32_t status, const char* text) {
  r.diag[slot].status = status;
  std::snprintf(r.diag[slot].time, sizeof r.diag[slot].time, "Dec 27 12:00:%02d", slot % 60);
  std::snprintf(r.diag[slot].text, sizeof r.diag[slot].text, "%s", text);
}
// A log of rows lines, "row 1" the newest.
void Log(int32_t rows) {
  ErrLog_Clear();
  DeviceRecord& unit = SwrRecords[0];
  // Counts down so that "row 1" is added last and becomes the newest line. Slot 0 of the first
  // switcher is reused for each line's text.
  for (int32_t i = rows; i >= 1; --i) {
    std::snprintf(unit.diag[0].text, sizeof unit.diag[0].text, "row %d", i);
    ErrLog_Add(&unit, 0);
  }
  // Empties the borrowed slot; otherwise its last text would stay behind in the switcher's own
  // record.
  unit.diag[0] = DiagEntry{};
}

}  // namespace

class DiagPages : public OperationPageTest {
 protected:
  void SetUp() override {
    OperationPageTest::SetUp();
    DeviceRecords_Init();
    Page_InstallTable(kPages);
    // Starting from 0 fixes what the first touch of the Error Popup button sends: 1, then 0 on the
    // second.
    SelfDiag_ErrorPopup = 0;
    Log(0);
  }
  void TearDown() override {
    while (GetTopPopup() != 0) ClosePopup(GetTopPopup());
    Log(0);
    // The records are emptied before DeviceStructure() runs, so the active lists are rebuilt
    // without this test's units and the next test does not inherit them.
    DeviceRecords_Init();
    DeviceStructure();
    Page_InstallTable(nullptr);
    OperationPageTest::TearDown();
  }
};

TEST_F(DiagPages, TheStatusPageListsTheErrorsOfEveryUnitInOrder) {
  Unit(SwrRecords, &SwrRecordCount, "SWR", 1);
  Unit(SwrRecords, &SwrRecordCount, "SWR", 2);
  PanelAssign[1].main = 1;
  PanelAssign[1].second = 2;
  // Dual mode is on only while DeviceStructure() builds the lists. The two active switchers it
  // yields remain after the flag goes back to 0, as the assertion checks.
  DualProcMode = 1;
  SwitcherAssign[1][0] = 1;
  DeviceStructure();
  DualProcMode = 0;
  ASSERT_EQ(ActiveSwrCount, 2);
  Entry(SwrRecords[0], 5, 130, "first");
  Entry(SwrRecords[1], 7, 130, "second");
  Entry(SwrRecords[1], 8, 127, "not an error");
  Entry(DmeRecords[0], 0, 128, "dme");
  // Lit beforehand so that the check after Show() proves that opening the page puts the indicator
  // out.
  SelfDiag_IndicatorOn = 1;
  Show(DIAG_ERROR_STATUS_PAGE);
  EXPECT_EQ(SelfDiag_IndicatorOn, 0);
  EXPECT_EQ(CellOf(1, 0, 0), "1");
  EXPECT_EQ(CellOf(1, 2, 0), "SWR1");
  EXPECT_EQ(CellOf(1, 3, 0), "first");
  EXPECT_EQ(CellOf(1, 0, 1), "2");
  EXPECT_EQ(CellOf(1, 2, 1), "SWR2");
  // Row 2 is the DME's because "not an error" takes no row: the two switcher errors fill rows 0
  // and 1.
  EXPECT_EQ(CellOf(1, 3, 2), "dme");
  EXPECT_EQ(List_GetRowCount(1), build::FourMe ? 4 : 3);  // swmenu4's fixed configuration lists DME1 under both switchers

  // Refresh asks every unit again: their slots are cleared and the list follows at once.
  Sent();
  TouchButton(49);
  const std::vector<std::string> asked = Starting(Sent(), "put Info@Self Diagnosis Notice@");
  EXPECT_NE(std::find(asked.begin(), asked.end(), "put Info@Self Diagnosis Notice@SWR2#true"), asked.end());
  EXPECT_EQ(List_GetRowCount(1), 0);
  // Written behind the page's back after the refresh cleared the slots; the message that follows
  // makes the list read them again.
  Entry(DmeRecords[0], 1, 200, "later");
  DispatchMessage(LMSG_DIAGCHANGE, 0, 0, 0, 0);
  EXPECT_EQ(List_GetRowCount(1), build::FourMe ? 2 : 1);
  EXPECT_EQ(CellOf(1, 3, 0), "later");
}

// A switcher lists its entries up to its last slot: 209 slots, 212 in swmenu4.
TEST_F(DiagPages, ASwitchersLastSlotIsListed) {
  Unit(SwrRecords, &SwrRecordCount, "SWR", 1);
  PanelAssign[1].main = 1;
  DeviceStructure();
  ASSERT_EQ(ActiveSwrCount, 1);
  // Slots count from 0, so the last of 209 is 208 and the last of 212 is 211.
  Entry(SwrRecords[0], build::FourMe ? 211 : 208, 128, "checksum 3");
  Show(DIAG_ERROR_STATUS_PAGE);
  ASSERT_EQ(List_GetRowCount(1), 1);
  EXPECT_EQ(CellOf(1, 3, 0), "checksum 3");
}

// After the DMEs come the first panel, DCU1, DCU2 and the KFX units, in that order.
TEST_F(DiagPages, ThePanelTheDcusAndTheKfxUnitsFollowTheDmes) {
  Unit(PnlRecords, &PnlRecordCount, "PNL", 1);
  Unit(KfxRecords, &KfxRecordCount, "KFX", 1);
  DeviceStructure();
  ASSERT_GE(ActivePnlCount, 1);
  // The entries are written in another order than the expected one, so the result can only come
  // from the order in which the page walks the units.
  Entry(KfxRecords[0], 1, 128, "kfx");
  Entry(DcuRecords[1], 4, 128, "dcu2");
  Entry(DcuRecords[0], 2, 128, "dcu1");
  Entry(*ActivePnl[0], 3, 128, "panel");
  Show(DIAG_ERROR_STATUS_PAGE);
  std::vector<std::string> texts;
  for (int32_t row = 0; row < List_GetRowCount(1); ++row) texts.push_back(CellOf(1, 3, row));
  EXPECT_EQ(texts, (std::vector<std::string>{"panel", "dcu1", "dcu2", "kfx"}));
  EXPECT_EQ(CellOf(1, 2, 0), ActivePnl[0]->name);
  // The number column runs on across units: the KFX error is the first of its unit but the fourth
  // of the list.
  EXPECT_EQ(CellOf(1, 0, 3), "4");
}

// The DME's and the DCUs' supplies keep their operation hours in slots beyond the reported ones:
// an error there is counted, so the list shows it too.
TEST_F(DiagPages, TheSuppliesOperationHoursErrorsAreListedAsTheyAreCounted) {
  Unit(SwrRecords, &SwrRecordCount, "SWR", 1);
  PanelAssign[1].main = 1;
  SwitcherAssign[1][0] = 1;
  DeviceStructure();
  ASSERT_GE(ActiveDmeCount, 1);
  Entry(*ActiveDme[0], DIAG_DME_POWERA_HOURS, 128, "PowerA Operation Hours over 30000h");
  // A DCU's record uses the panel's slot numbers, hence the DIAG_PNL_ constant.
  Entry(DcuRecords[1], DIAG_PNL_POWERB_HOURS, 128, "PowerB Operation Hours over 30000h");
  const int32_t counted = SelfDiag_CountErrors();
  ASSERT_GE(counted, 2);
  Show(DIAG_ERROR_STATUS_PAGE);
  // Compared with the counter itself and not with a fixed number, since the point is that the page
  // and the counter cover the same slots.
  EXPECT_EQ(List_GetRowCount(1), counted);
  std::vector<std::string> texts;
  // Name and text are joined so that both must match in the same row.
  for (int32_t row = 0; row < List_GetRowCount(1); ++row) texts.push_back(CellOf(1, 2, row) + " " + CellOf(1, 3, row));
  const std::string dme = std::string(ActiveDme[0]->name) + " PowerA Operation Hours over 30000h";
  EXPECT_NE(std::find(texts.begin(), texts.end(), dme), texts.end());
  const std::string dcu = std::string(DcuRecords[1].name) + " PowerB Operation Hours over 30000h";
  EXPECT_NE(std::find(texts.begin(), texts.end(), dcu), texts.end());
}

#if SW_ME_COUNT == 4
TEST_F(DiagPages, FourMeListsTheUiUnitsErrors) {
  // The UI unit's errors live in an array of their own, not in a DeviceRecord, so Entry() cannot
  // write them.
  UiUnitStatus[3].status = 130;
  std::snprintf(UiUnitStatus[3].text, sizeof UiUnitStatus[3].text, "PowerA");
  UiUnitStatus[4].status = 127;
  Show(DIAG_ERROR_STATUS_PAGE);
  ASSERT_EQ(List_GetRowCount(1), 1) << "status 127 is no error";
  EXPECT_EQ(CellOf(1, 2, 0), "UI");
  EXPECT_EQ(CellOf(1, 3, 0), "PowerA");
  UiUnitStatus[3] = UiUnitRecord{};
  UiUnitStatus[4] = UiUnitRecord{};
}
#endif

TEST_F(DiagPages, ErrorPopupTogglesTheSettingAndTellsTheServer) {
  Show(DIAG_ERROR_STATUS_PAGE);
  Sent();
  TouchButton(54);
  TouchButton(54);
  EXPECT_EQ(Starting(Sent(), "put Info@Operation Setup Data@Error Status#"),
            (std::vector<std::string>{"put Info@Operation Setup Data@Error Status#1",
                                      "put Info@Operation Setup Data@Error Status#0"}));
}

TEST_F(DiagPages, ClearErrorLogDeletesTheMarkedRows) {
  Log(6);
  Show(DIAG_ERROR_LOG_PAGE);
  EXPECT_EQ(List_GetRowCount(1), 6);
  List_SetPlural(1, 1);
  List_SetAll(1, 0);  // entry marked row 1
  // Rows count from 0: marking 2 and 4 deletes "row 3" and "row 5".
  List_SelectRow(1, 2, 1);
  List_SelectRow(1, 4, 1);
  TouchButton(49);
  ASSERT_EQ(ErrLog_Count(), 4);
  const std::vector<std::string> left = {CellOf(1, 3, 0), CellOf(1, 3, 1), CellOf(1, 3, 2), CellOf(1, 3, 3)};
  EXPECT_EQ(left, (std::vector<std::string>{"row 1", "row 2", "row 4", "row 6"}));
  EXPECT_EQ(List_GetRowCount(1), 4);
  // Marks belong to row positions. Left in place, those on 2 and 4 would now point at other
  // entries, and the next touch would delete them.
  for (int32_t r = 0; r < 6; ++r) EXPECT_FALSE(List_IsRowSelected(1, r)) << r;  // the marks go with their rows
  // The first row is deleted as well.
  List_SelectRow(1, 0, 1);
  Tick(1000);
  TouchButton(49);
  ASSERT_EQ(ErrLog_Count(), 3);
  EXPECT_EQ(CellOf(1, 3, 0), "row 2");
}

TEST_F(DiagPages, TheLogKnobStaysWithinTheRows) {
  Show(DIAG_ERROR_LOG_PAGE);
  const KnobObject* knob = page_test::KnobWithId(1);
  ASSERT_NE(knob, nullptr);
  // An empty log: the knob runs 1..0 and no turn of it reaches a row.
  EXPECT_EQ(knob->minimum, 1);
  EXPECT_EQ(knob->maximum, 0);
  EXPECT_EQ(knob->value, 1);
  // Neither value may move the list: 0 is below the minimum, and 1, though it is the knob's value,
  // has no row behind it.
  for (int32_t v : {0, 1}) DispatchMessage(LMSG_KNOBVAR, 1, v, 0, 0);
  EXPECT_EQ(List_GetRowCount(1), 0);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  Log(3);
  DispatchMessage(LMSG_DIAGCHANGE, 0, 0, 0, 0);
  EXPECT_EQ(knob->maximum, 3);
  EXPECT_EQ(knob->value, 1);  // row 0
  // The knob counts from 1 and the list from 0, so current row 1 must put the knob at 2 once the
  // page has followed the change.
  List_SetCurrentRow(1, 1);
  DispatchMessage(LMSG_DIAGCHANGE, 0, 0, 0, 0);
  EXPECT_EQ(knob->value, 2);
  DispatchMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  // One past the maximum of 3: the value is ignored and row 2 stays current.
  DispatchMessage(LMSG_KNOBVAR, 1, 4, 0, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 2);
}

TEST_F(DiagPages, AMissingViewerIsReported) {
  Show(kManualPage);
  TouchButton(33);
  // Stops the test if no pane opened, because the next line reads the pane's title through this
  // pointer.
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_STREQ(page_test::TopPane()->title, "Error");
}
