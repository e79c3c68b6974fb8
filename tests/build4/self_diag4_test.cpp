// swmenu4's switcher self-diagnosis notices: the compact switchers' fans, firmware bits and the
// moved slots, with the 2014 calendar of the maintenance fixture.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/devices.h"
#include "core/dispatch_state.h"
#include "pages/maintenance/self_diagnosis.h"
#include "tests/pages/maintenance/maint_harness.h"

namespace {

using maint_test::MaintTest;
using maint_test::Units;

class SelfDiag4 : public MaintTest {
 protected:
  void SetUp() override {
    MaintTest::SetUp();
    clock_.SetCalendarUtc(2014, 3, 26, 10, 20, 30);
    ErrLog_Clear();
  }
  void TearDown() override {
    ErrLog_Clear();
    MaintTest::TearDown();
  }
  void Model(int32_t model) {
    SetUnits(Units{model});
    PostedMessages().clear();
  }
  static const DiagEntry& Slot(int32_t slot) { return Device_FindByName("SWR1")->diag[slot]; }
  static size_t Refreshes() { return PostedOf(LMSG_DIAGCHANGE).size(); }
};

TEST_F(SelfDiag4, FanSpeedByModelType) {
  Model(16);
  Swr("Fan Speed", "SWR1,12,NG(Max),0");
  EXPECT_EQ(Slot(7).status, 128u);
  EXPECT_STREQ(Slot(7).text, "FAN-R2 Stop Error");
  EXPECT_STREQ(Slot(7).time, "Mar.26.2014 10:20:30");
  EXPECT_EQ(ErrLog_Count(), 1);
  EXPECT_EQ(Refreshes(), 1u);
  Swr("Fan Speed", "SWR1,12,NG(Max),0");  // the same state again
  EXPECT_EQ(ErrLog_Count(), 1);
  EXPECT_EQ(Refreshes(), 1u);

  Model(2048);
  Swr("Fan Speed", "SWR1,12,NG(Max),0");  // no such fan on a compact switcher
  EXPECT_EQ(Slot(7).status, 0u);
  EXPECT_EQ(ErrLog_Count(), 1);
  Swr("Fan Speed", "SWR1,11,NG(Max),3c");
  EXPECT_EQ(Slot(43).status, 130u);
  EXPECT_STREQ(Slot(43).text, "FAN-R Control Function Error");
  EXPECT_EQ(Slot(43).value, 0x3c);
  Swr("Fan Operation Hours", "SWR1,01,NG,9c40");
  EXPECT_EQ(Slot(72).status, 128u);
  EXPECT_STREQ(Slot(72).text, "FAN-L Operation Hours over 40000h");
  EXPECT_EQ(Slot(72).value, 0x9c40);
  const size_t refreshes = Refreshes();
  Swr("Fan Speed", "SWR1");  // only the unit name: nothing
  EXPECT_EQ(Refreshes(), refreshes);
}

TEST_F(SelfDiag4, BoardsSuppliesAndFirmwareSlots) {
  Model(2048);
  Swr("Circuit Board ID", "SWR1,18,OK,1");
  EXPECT_EQ(Refreshes(), 0u);
  Swr("Circuit Board ID", "SWR1,0,EMPTY,0");
  EXPECT_EQ(Slot(108).status, 2u);
  EXPECT_STREQ(Slot(108).text, "Slot 1 Board OK");

  const int32_t logged = ErrLog_Count();
  Swr("PSU Status", "SWR1,2,NG,OK,OK,OK");
  for (int32_t s : {86, 87, 88, 89}) EXPECT_EQ(Slot(s).status, 2u) << s;
  EXPECT_EQ(ErrLog_Count(), logged);

  Swr("Circuit Board Function", "SWR1,1,a000");  // bits 15 and 13 of the second board
  EXPECT_STREQ(Slot(202).text, "Slot 2 Firmware-1 Config Error");
  EXPECT_EQ(Slot(203).status, 1u);
  EXPECT_STREQ(Slot(204).text, "Slot 2 Firmware-3 Config Error");
  EXPECT_STREQ(Slot(205).text, "Slot 2 Firmware-4 Config OK");
  Swr("Circuit Board Function", "SWR1,0,1000");
  EXPECT_STREQ(Slot(201).text, "Slot 1 Firmware-4 Config Error");
  EXPECT_EQ(Slot(198).status, 1u);
  Swr("Circuit Board Temperature", "SWR1,3,NG,50");
  EXPECT_STREQ(Slot(183).text, "Slot 4 Temperature Error");
  Swr("CheckSum Status", "SWR1,3,NG");
  EXPECT_STREQ(Slot(211).text, "Memory CheckSum Error (Snapshot, Key Frame)");

  Model(512);
  Swr("Circuit Board Function", "SWR1,12,4000");
  EXPECT_EQ(Slot(206).status, 1u);
  EXPECT_STREQ(Slot(207).text, "Slot 13 Firmware-2 Config Error");
  Model(256);
  Swr("Circuit Board Function", "SWR1,2,8000");
  EXPECT_STREQ(Slot(202).text, "Slot 3 Firmware-1 Config Error");
  EXPECT_EQ(Slot(199).status, 0u);
}

// A notice that stops on a word it does not know keeps the slots it changed before that word,
// but neither recounts the errors nor has the pages refilled.
TEST_F(SelfDiag4, ANoticeStoppedByAnUnknownWordKeepsWhatItChanged) {
  Model(2048);
  struct Case {
    const char* category;
    const char* value;
    std::vector<std::pair<int32_t, uint32_t>> slots;  // status afterwards
    int32_t log_lines;
  };
  const Case cases[] = {
      {"Reference Status", "SWR1,NG,XX,OK", {{104, 128u}, {105, 0u}, {106, 0u}}, 1},
      {"PSU Status", "SWR1,3,OK,NG,XX,OK", {{92, 1u}, {94, 128u}, {95, 0u}, {93, 0u}}, 2},
  };
  const int32_t errors = SelfDiag_ErrorCount;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    const int32_t lines = ErrLog_Count();
    Swr(c.category, c.value);
    for (const auto& [slot, status] : c.slots) EXPECT_EQ(Slot(slot).status, status) << slot;
    EXPECT_EQ(ErrLog_Count() - lines, c.log_lines);
  }
  EXPECT_EQ(Refreshes(), 0u);
  EXPECT_EQ(SelfDiag_ErrorCount, errors) << "not recounted";
  EXPECT_STREQ(Slot(104).text, "No Reference");
}

// Only the switchers the panel works with take notices: a switcher record in use that is not
// active changes no slot and writes no error-log line.
TEST_F(SelfDiag4, OnlyAnActiveSwitcherTakesItsNotices) {
  SetUnits(Units{2048, 2048});
  DualProcMode = 0;
  PanelAssign[1].second = 0;
  DeviceStructure();
  ASSERT_EQ(ActiveSwrCount, 1);
  ASSERT_EQ(SwrRecordCount, 2);
  PostedMessages().clear();
  Swr("Fan Speed", "SWR2,11,NG(Max),3c");
  EXPECT_EQ(Device_FindByName("SWR2")->diag[43].status, 0u);
  EXPECT_EQ(Device_FindByName("SWR2")->diag[43].value, 0);
  EXPECT_EQ(ErrLog_Count(), 0);
  EXPECT_EQ(Refreshes(), 0u);
  Swr("Fan Speed", "SWR1,11,NG(Max),3c");
  EXPECT_EQ(Slot(43).status, 130u);
  EXPECT_EQ(ErrLog_Count(), 1);
}

// A switcher record of this build holds 212 slots of 104 bytes: each slot has two words behind its
// text that no notice writes.
TEST_F(SelfDiag4, ASlotHoldsTwoReservedWordsThatNoNoticeWrites) {
  EXPECT_EQ(sizeof(DiagEntry), 104u);
  EXPECT_EQ(sizeof(DeviceRecord::diag), 212u * 104u);
  Model(2048);
  DeviceRecord* r = Device_FindByName("SWR1");
  for (int32_t slot : {43, 108, 211}) {
    r->diag[slot].reserved[0] = 0xA5A5A5A5u;
    r->diag[slot].reserved[1] = 0x5A5A5A5Au;
  }
  Swr("Fan Speed", "SWR1,11,NG(Min),3c");  // slot 43: status, time, text and value
  Swr("Circuit Board ID", "SWR1,0,NG,7f");  // slot 108
  Swr("CheckSum Status", "SWR1,3,NG");      // slot 211, the last
  for (int32_t slot : {43, 108, 211}) {
    SCOPED_TRACE(slot);
    EXPECT_GE(Slot(slot).status, 128u);
    EXPECT_EQ(Slot(slot).reserved[0], 0xA5A5A5A5u);
    EXPECT_EQ(Slot(slot).reserved[1], 0x5A5A5A5Au);
  }
  EXPECT_EQ(Slot(43).value, 0x3c);
}

}  // namespace
