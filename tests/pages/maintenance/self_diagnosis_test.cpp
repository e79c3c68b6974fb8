// The self-diagnosis engine: the error log, the notices of every unit kind into the diagnosis
// slots, the error count and indicator, the refresh and the status files.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#if SW_ME_COUNT == 4
#include "build4/ui_unit4.h"
#endif
#include "core/listeners.h"
#include "core/pages.h"
#include "core/settings.h"
#include "framememory/file_jobs.h"
#include "pages/maintenance/self_diagnosis.h"
#include "tests/pages/maintenance/maint_harness.h"

namespace {

using maint_test::kNone;
using maint_test::MaintTest;
using maint_test::Units;

// The engine's log, slots, error count and indicator are globals, so this fixture empties them on
// both sides of a test. A typical test sets the unit models, pushes a notice line and then reads
// the slot, the log and the posted messages.
class SelfDiagTest : public MaintTest {
 protected:
  void SetUp() override {
    MaintTest::SetUp();
    // With a fixed clock the time text of a slot is predictable: this moment must appear in the
    // fan test as "Mar.7.2014 09:05:31".
    clock_.SetCalendarUtc(2014, 3, 7, 9, 5, 31);
    ErrLog_Clear();
    ClearAllSlots();
    SelfDiag_ErrorCount = 0;
    SelfDiag_IndicatorOn = 0;
    // The popup setting is a global, so it is kept here and put back in TearDown. At 0 it holds
    // the indicator off until a test switches it on.
    popup_ = SelfDiag_ErrorPopup;
    SelfDiag_ErrorPopup = 0;
    ForgetJobs();
  }
  void TearDown() override {
    SelfDiag_ErrorPopup = popup_;
    SelfDiag_IndicatorOn = 0;
    ErrLog_Clear();
    ClearAllSlots();
    ForgetJobs();
    KfxRecordCount = 0;
    MaintTest::TearDown();
  }
  // An empty DiagEntry has status 0 and an empty text, which the tests read as "not reported yet".
  // An expectation of status 0 therefore proves that a notice left the slot alone.
  static void ClearAllSlots() {
    // The list holds plain pointers, which do not carry an array's size, so the inner loop has to
    // count to DEVICE_RECORDS. DcuRecords is walked separately by its own size.
    for (DeviceRecord* records : {SwrRecords, DmeRecords, PnlRecords, KfxRecords})
      for (int32_t i = 0; i < DEVICE_RECORDS; ++i)
        for (DiagEntry& d : records[i].diag) d = DiagEntry{};
    for (DeviceRecord& r : DcuRecords)
      for (DiagEntry& d : r.diag) d = DiagEntry{};
  }
  // Asks for the first job again after each removal, so a pointer to a removed job is never
  // followed. The loop ends when the queue is empty.
  static void ForgetJobs() {
    while (FileJob* job = File_FirstJob()) File_RemoveJob(job->line);
  }
  // The unit must be among the records, because the lookup's result is used without a check.
  // ExpectSlot is the one that reports an unknown unit as a failure.
  static const DiagEntry& Slot(const char* unit, int32_t slot) { return Device_FindByName(unit)->diag[slot]; }
  // Counts the refresh messages collected since PostedMessages was last cleared, so a test either
  // clears the list first or compares two readings.
  static size_t Refreshes() { return PostedOf(LMSG_DIAGCHANGE).size(); }
  // Names count from one while the index counts from zero: i = 0 gives KFX1 with the id
  // KFX001D001. Notices and requests address the unit by that name.
  static void Kfx(int32_t count) {
    for (int32_t i = 0; i < count && i < DEVICE_RECORDS; ++i) {
      std::snprintf(KfxRecords[i].name, sizeof KfxRecords[i].name, "KFX%d", i + 1);
      std::snprintf(KfxRecords[i].id, sizeof KfxRecords[i].id, "KFX001D%03d", i + 1);
    }
    KfxRecordCount = count;
  }

  // A slot as a notice should leave it.
  struct Want {
    int32_t slot;
    uint32_t status;
    const char* text;
    // As the last member with a default, it can be left out of a table row's braces.
    int32_t value = -1;  // -1: not looked at
  };
  // A failed ASSERT leaves this helper only, so after an unknown unit the caller still goes on to
  // its next slot.
  static void ExpectSlot(const DeviceRecord* r, const Want& w) {
    ASSERT_NE(r, nullptr);
    const DiagEntry& d = r->diag[w.slot];
    EXPECT_EQ(d.status, w.status) << r->name << " " << w.slot;
    EXPECT_STREQ(d.text, w.text) << r->name << " " << w.slot;
    // Zero is a reading that can be expected, so the test is for "not negative" instead of "not
    // zero".
    if (w.value >= 0) {
      EXPECT_EQ(d.value, w.value) << r->name << " " << w.slot;
    }
  }

  int32_t popup_ = 0;
};

TEST_F(SelfDiagTest, ErrorLogKeeps1024LinesNewestFirst) {
  DeviceRecord r{};
  // Nine letters, of which the log line is expected to keep the first seven, "ABCDEFG".
  std::snprintf(r.name, sizeof r.name, "ABCDEFGHI");
  // One line more than the log holds: "change 0" must drop out, leaving "change 1" at index 1023
  // and "change 1024" at index 0.
  for (int32_t i = 0; i < 1025; ++i) {
    // The same slot is rewritten for each line. The older log lines must keep their own texts, so
    // the log has to hold copies and not refer back to the slot.
    std::snprintf(r.diag[3].text, sizeof r.diag[3].text, "change %d", i);
    ErrLog_Add(&r, 3);
  }
  EXPECT_EQ(ErrLog_Count(), 1024);
  EXPECT_STREQ(ErrLog_Get(0)->text, "change 1024");
  EXPECT_STREQ(ErrLog_Get(1023)->text, "change 1");
  EXPECT_STREQ(ErrLog_Get(0)->unit, "ABCDEFG");
  // With 1024 lines the valid indexes are 0 to 1023. The values just outside on either side are
  // refused with -1 and must remove nothing.
  EXPECT_EQ(ErrLog_Delete(-1), -1);
  EXPECT_EQ(ErrLog_Delete(1024), -1);
  // Deleting the newest line moves the older ones up by one, so "change 1023" takes index 0.
  EXPECT_EQ(ErrLog_Delete(0), 0);
  EXPECT_STREQ(ErrLog_Get(0)->text, "change 1023");
  EXPECT_EQ(ErrLog_Count(), 1023);

  ErrLog_Clear();
  // Within the capacity an unused index gives an empty line, and a null pointer comes back only
  // beyond it. A caller must use ErrLog_Count to learn how many lines are filled.
  EXPECT_STREQ(ErrLog_Get(1023)->text, "");
  EXPECT_EQ(ErrLog_Get(1024), nullptr);
  // Deleting the single remaining line is the edge case in which no older line moves up.
  ErrLog_Add(&r, 3);
  EXPECT_EQ(ErrLog_Delete(0), 0);
  EXPECT_EQ(ErrLog_Count(), 0);
}

TEST_F(SelfDiagTest, FanSpeedOfAStopModelAndOfASpeedModel) {
  SetUnits(Units{1});
  // For model 1, position 21 is a fan that can only report a stop: NG(Min) becomes status 128 in
  // slot 0. The speed in the last field plays no part in the text.
  Swr("Fan Speed", "SWR1,21,NG(Min),0");
  EXPECT_EQ(Slot("SWR1", 0).status, 128u);
  EXPECT_STREQ(Slot("SWR1", 0).text, "FAN-RF1 Stop Error");
  EXPECT_STREQ(Slot("SWR1", 0).time, "Mar.7.2014 09:05:31");
  EXPECT_EQ(ErrLog_Count(), 1);
  EXPECT_EQ(Refreshes(), 1u);
  // The same notice again changes nothing in the slot, so it must add neither a log line nor a
  // refresh. Tests that need another log line have to report a different state or another fan.
  Swr("Fan Speed", "SWR1,21,NG(Min),0");
  EXPECT_EQ(ErrLog_Count(), 1);
  EXPECT_EQ(Refreshes(), 1u);

  SetUnits(Units{64});
  ClearAllSlots();
  // The line that filled slot 0 for model 1 must leave it alone here. A speed model files position
  // 11 under slot 43 instead, with status 129 for NG(Min).
  Swr("Fan Speed", "SWR1,21,NG(Min),0");
  EXPECT_EQ(Slot("SWR1", 0).status, 0u);
  Swr("Fan Speed", "SWR1,11,NG(Min),0");
  EXPECT_EQ(Slot("SWR1", 43).status, 129u);
  EXPECT_STREQ(Slot("SWR1", 43).text, "FAN-R1 Speed Error");
  EXPECT_EQ(Slot("SWR1", 43).value, 0);
}

// The rows run in order on the same slots, without clearing in between. The expected log counts
// are changes against what earlier rows left, so moving or adding a row can alter the numbers of
// those after it.
TEST_F(SelfDiagTest, NoticesOfEveryKind) {
  SetUnits(Units{64, kNone, {4}, 512});
  Kfx(1);
  struct Case {
    const char* line;
    std::function<void()> check;
    int32_t log_lines;  // added by the line
    size_t posts;
  };
  // In the first DME row, 01 marks PowerA as absent. Its four slots, 6 to 9, take status 2 without
  // a log line, and the other ten slots of the utility table log one each. The next row's 02 means
  // PowerA is present with a fan error: just those four slots change, hence four lines.
  const Case cases[] = {
      {"INFORMATION@SWR Self Diagnosis Notice@PSU Status#SWR1,1,NG,OK,OK,OK",
       [] { for (int32_t s = 80; s <= 83; ++s) EXPECT_EQ(Slot("SWR1", s).status, 2u) << s; }, 0, 1},
      {"INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#SWR1,18,OK,1", [] {}, 0, 0},
      {"INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#SWR1,0,EMPTY,0",
       [] {
         // An empty board position gets status 2, yet its log line carries the OK text.
         EXPECT_EQ(Slot("SWR1", 108).status, 2u);
         EXPECT_STREQ(ErrLog_Get(0)->text, "Slot 1 Board OK");
       },
       1, 1},
      {"INFORMATION@SWR Self Diagnosis Notice@PSU Status#SWR1,2,OK,OK,XX,OK",
       [] {
         // The fields after the supply number are presence, AC, DC and fan. The unknown word XX
         // stands in the DC place and ends the line there: presence and AC are already stored and
         // logged, DC and fan stay unreported, and no refresh is posted.
         EXPECT_EQ(Slot("SWR1", 86).status, 1u);
         EXPECT_EQ(Slot("SWR1", 88).status, 1u);
         EXPECT_EQ(Slot("SWR1", 89).status, 0u);
         EXPECT_EQ(Slot("SWR1", 87).status, 0u);
       },
       2, 0},
      {"INFORMATION@DME Self Diagnosis Notice@Utility Status#DME1,00,01,00",
       [] { for (int32_t s = 6; s <= 9; ++s) EXPECT_EQ(Slot("DME1", s).status, 2u) << s; }, 10, 1},
      {"INFORMATION@DME Self Diagnosis Notice@Utility Status#DME1,00,02,00",
       [] { EXPECT_STREQ(Slot("DME1", 7).text, "PowerA FAN Error"); }, 4, 1},
      {"Info@Self Diagnosis Notice@KFX Status@KFX1#3,1",
       [] {
         // The first field is the reference code and the second the overload flag. Code 3 gives
         // status 133 with its own text, while a set flag gives the plain 128.
         EXPECT_EQ(Slot("KFX1", 0).status, 133u);
         EXPECT_STREQ(Slot("KFX1", 0).text, "Reference Error (Format Mismatch)");
         EXPECT_EQ(Slot("KFX1", 1).status, 128u);
         EXPECT_STREQ(Slot("KFX1", 1).text, "Overload Error");
       },
       2, 1},
      {"INFORMATION@PNL Self Diagnosis Notice@Reference Status#PNL1,OK,OK,OK", [] {}, 0, 0},
  };
  for (const Case& c : cases) {
    // The log and the message list keep growing over the table, so each row is judged by the
    // difference to the readings taken before its line.
    const int32_t lines = ErrLog_Count();
    const size_t posts = Refreshes();
    Push(c.line);
    c.check();
    EXPECT_EQ(ErrLog_Count() - lines, c.log_lines) << c.line;
    EXPECT_EQ(Refreshes() - posts, c.posts) << c.line;
  }

  Pnl("Reference Status", "SCU,OK,NG,OK");
  // The build decides which unit name carries the reference. In swmenu4 the SCU line leaves the
  // panel's slots alone and a DCU1 line fills the DCU's own record; otherwise the SCU line fills
  // slots 11 to 13 of the first panel.
  if (build::FourMe) {
    EXPECT_EQ(Slot("PNL1", 11).status, 0u);
    Pnl("Reference Status", "DCU1,OK,NG,OK");
    EXPECT_EQ(DcuRecords[0].diag[12].status, 128u);
  } else {
    EXPECT_EQ(Slot("PNL1", 11).status, 1u);
    EXPECT_EQ(Slot("PNL1", 12).status, 128u);
    EXPECT_EQ(Slot("PNL1", 13).status, 1u);
  }

  // A supply's operation hours keep slots of their own: the right fan's stop error stays.
  Dme("Utility Status", "DME1,01,00,00");
  // An ASSERT, because the later check that this error stays would mean nothing if it had not been
  // set.
  ASSERT_EQ(Slot("DME1", 0).status, 128u);
  Dme("PSU Operation Hours", "DME1,1,OK,100");
  Dme("PSU Operation Hours", "DME1,2,NG,200");
  EXPECT_EQ(Slot("DME1", 0).status, 128u);
  // Hours arrive as hexadecimal text, so "100" is 256 hours. The supply's state comes from the OK
  // or NG field.
  EXPECT_EQ(Slot("DME1", DIAG_DME_POWERA_HOURS).value, 0x100);
  EXPECT_EQ(Slot("DME1", DIAG_DME_POWERB_HOURS).status, 128u);
  EXPECT_STREQ(Slot("DME1", DIAG_DME_POWERB_HOURS).text, "PowerB Operation Hours over 30000h");
}

// The switcher's reference, fuse, supply temperature and hours, board function and checksum
// notices, each slot with its status, text and value. The firmware and checksum slots of
// swmenu4 lie behind the ones its compact switchers add.
TEST_F(SelfDiagTest, SwitcherNoticesFillTheirSlots) {
  // All three bases lie three slots higher in swmenu4: 199 becomes 202, 203 becomes 206 and 205
  // becomes 208. Model 256 uses four firmware slots from its base, models 512 and 1024 use two,
  // and the checksum slots follow directly behind those two.
  const int32_t fw256 = build::FourMe ? 202 : 199, fw512 = build::FourMe ? 206 : 203;
  const int32_t sum = build::FourMe ? 208 : 205;
  struct Case {
    int32_t model;
    const char* category;
    const char* value;
    std::vector<Want> slots;
    // Counts logged changes, also of slots the row doesn't list. The 5000 row expects six: the
    // four firmware slots plus the FPGA and board response slots of the same board.
    int32_t log_lines;
    std::vector<int32_t> untouched;  // slots still not reported
  };
  // The board function word is hexadecimal, a set bit meaning an error. The top bits belong to the
  // firmware: 5000 is 0101 in its first digit, so Firmware-2 and Firmware-4 fail while 1 and 3 are
  // OK. The lowest two bits are the FPGA and the board response, both set in 4003. For model 128
  // the top bit reports a fan instead. The hours are hexadecimal too: 7530 is 30000 and 9c40 is
  // 40000.
  const Case cases[] = {
      {16, "Reference Status", "SWR1,NG,OK,NG",
       {{104, 128, "No Reference"}, {105, 1, "Reference OK"}, {106, 128, "Reference Unlocked"}}, 3, {103, 107}},
      {16, "Reference Status", "SWR1,OK,NG,OK",
       {{104, 1, "Reference Exist"}, {105, 128, "Reference Error"}, {106, 1, "Reference Locked"}}, 3, {}},
      {16, "Board Status", "SWR1,NG", {{107, 128, "Fuse Error"}}, 1, {106, 108}},
      {16, "Board Status", "SWR1,OK", {{107, 1, "Fuse OK"}}, 1, {}},
      {16, "PSU Temperature Status", "SWR1,3,OK,NG", {{96, 128, "PowerC Temp Error"}}, 1, {95, 97}},
      {16, "PSU Temperature Status", "SWR1,3,OK,OK", {{96, 1, "PowerC Temp OK"}}, 1, {}},
      {16, "PSU Temperature Status", "SWR1,4,NG,OK", {{102, 2, ""}}, 0, {}},
      {16, "PSU Temperature Status", "SWR1,1,OK,NG", {{84, 128, "PowerA Temp Error"}}, 1, {83, 85}},
      {16, "PSU Temperature Status", "SWR1,2,OK,OK", {{90, 1, "PowerB Temp OK"}}, 1, {89, 91}},
      {16, "PSU Operation Hours", "SWR1,3,OK,1f", {{97, 1, "PowerC Operation Hours OK", 0x1f}}, 1, {96, 98}},
      {16, "PSU Operation Hours", "SWR1,2,NG,7530", {{91, 128, "PowerB Operation Hours over 30000h", 0x7530}}, 1, {90}},
      {512, "PSU Operation Hours", "SWR1,1,NG,9c40", {{85, 128, "PowerA Operation Hours over 40000h", 0x9c40}}, 1, {84}},
      {16, "PSU Operation Hours", "SWR1,4,EMPTY(NG),0", {{103, 1, "PowerD Operation Hours OK"}}, 1, {}},
      {16, "PSU Operation Hours", "SWR1,4,EMPTY(OK),0", {{103, 1, "PowerD Operation Hours OK"}}, 1, {}},
      {16, "Circuit Board Temperature", "SWR1,3,NG,50", {{183, 128, "Temperature Error", 0x50}}, 1, {}},
      {64, "Circuit Board Temperature", "SWR1,3,OK,30", {{183, 1, "Slot 4 Temperature OK", 0x30}}, 1, {}},
      {256, "Circuit Board Function", "SWR1,0,8000",
       {{126, 1, "Slot 1 FPGA Config OK"}, {144, 1, "Slot 1 Board Response OK"},
        {198, 128, "Slot 1 Firmware-1 Config Error"}},
       3, {199, fw256}},
      {256, "Circuit Board Function", "SWR1,2,5000",
       {{fw256, 1, "Slot 3 Firmware-1 Config OK"}, {fw256 + 1, 128, "Slot 3 Firmware-2 Config Error"},
        {fw256 + 2, 1, "Slot 3 Firmware-3 Config OK"}, {fw256 + 3, 128, "Slot 3 Firmware-4 Config Error"}},
       6, {198, fw256 - 1, fw256 + 4}},
      {512, "Circuit Board Function", "SWR1,12,4003",
       {{138, 128, "Slot 13 FPGA Config Error"}, {156, 128, "Slot 13 Board No Response"},
        {fw512, 1, "Slot 13 Firmware-1 Config OK"}, {fw512 + 1, 128, "Slot 13 Firmware-2 Config Error"}},
       4, {fw512 - 1, fw512 + 2}},
      {1024, "Circuit Board Function", "SWR1,10,c000",
       {{fw512, 128, "Slot 11 Firmware-1 Config Error"}, {fw512 + 1, 128, "Slot 11 Firmware-2 Config Error"}},
       4, {fw512 - 1, fw512 + 2}},
      {1024, "Circuit Board Function", "SWR1,12,c000", {{138, 1, "Slot 13 FPGA Config OK"}}, 2, {fw512, fw512 + 1}},
      {128, "Circuit Board Function", "SWR1,2,8000", {{164, 128, "Slot 3 FAN-Z1 Error"}}, 3, {198}},
      {16, "CheckSum Status", "SWR1,0,NG", {{sum, 128, "Memory CheckSum Error (Setup,Init Status)"}}, 1,
       {sum - 1, sum + 1}},
      {16, "CheckSum Status", "SWR1,2,OK", {{sum + 2, 1, "Memory CheckSum OK (V Proc Memory)"}}, 1, {sum + 1, sum + 3}},
      {16, "CheckSum Status", "SWR1,3,NG", {{sum + 3, 128, "Memory CheckSum Error (Snapshot, Key Frame)"}}, 1, {}},
      {16, "Fan Operation Hours", "SWR1,11,NG,7531", {{69, 128, "FAN-R1 Operation Hours over 30000h", 0x7531}}, 1,
       {6, 43, 70}},
      {512, "Fan Operation Hours", "SWR1,23,OK,10", {{77, 1, "FAN-C Operation Hours OK", 0x10}}, 1, {28, 76, 78}},
      // A grouped switcher's fan reports its speed only.
      {1024, "Fan Speed", "SWR1,52,NG(Min),20", {{53, 129, "FAN-B2 Speed Error", 0x20}}, 1, {24}},
      {512, "PSU Status", "SWR1,2,OK,OK,NG,NG",
       {{86, 1, "PowerB Exist"}, {88, 1, "PowerB AC OK"}, {89, 128, "PowerB DC Error"}, {87, 2, ""}}, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " " + c.value + " model " + std::to_string(c.model));
    // The table counts on the switcher's slots being unreported after this call: the first fuse
    // row wants slot 106 at 0, although the reference rows before it filled that slot.
    SetUnits(Units{c.model});
    ErrLog_Clear();
    PostedMessages().clear();
    Swr(c.category, c.value);
    for (const Want& s : c.slots) ExpectSlot(Device_FindByName("SWR1"), s);
    for (int32_t slot : c.untouched) EXPECT_EQ(Slot("SWR1", slot).status, 0u) << slot;
    EXPECT_EQ(ErrLog_Count(), c.log_lines);
    // One refresh per line, however many slots it fills. The row that gives slot 102 status 2 logs
    // nothing and still has to post it.
    EXPECT_EQ(Refreshes(), 1u);
  }
}

// swmenu4's compact switcher (model type 2048): its own fan table, speed slots, the 40000-hour and
// numbered temperature texts and firmware bits of its own, the checksum behind them; its supplies'
// fans are reported like any other switcher's. A DME of model type 128 is not diagnosed there.
TEST_F(SelfDiagTest, TheCompactSwitchersNoticesOfTheFourMeBuild) {
  if (!build::FourMe) GTEST_SKIP() << "model type 2048 is swmenu4's";
  struct Case {
    const char* category;
    const char* value;
    std::vector<Want> slots;
    std::vector<int32_t> untouched;
  };
  const Case cases[] = {
      {"Fan Speed", "SWR1,01,NG(Max),40", {{46, 130, "FAN-L Control Function Error", 0x40}}, {12}},
      {"Fan Speed", "SWR1,11,OK,3f", {{43, 1, "FAN-R Speed OK", 0x3f}}, {6}},
      {"Fan Operation Hours", "SWR1,11,NG,9c41", {{69, 128, "FAN-R Operation Hours over 40000h", 0x9c41}}, {}},
      {"Circuit Board Temperature", "SWR1,1,NG,4a", {{181, 128, "Slot 2 Temperature Error", 0x4a}}, {}},
      {"Circuit Board Function", "SWR1,1,a000",
       {{202, 128, "Slot 2 Firmware-1 Config Error"}, {203, 1, "Slot 2 Firmware-2 Config OK"},
        {204, 128, "Slot 2 Firmware-3 Config Error"}, {205, 1, "Slot 2 Firmware-4 Config OK"}},
       {198, 206}},
      {"CheckSum Status", "SWR1,3,NG", {{211, 128, "Memory CheckSum Error (Snapshot, Key Frame)"}}, {207, 210}},
      {"PSU Status", "SWR1,1,OK,OK,OK,NG", {{80, 1, "PowerA Exist"}, {81, 128, "PowerA FAN Error"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " " + c.value);
    SetUnits(Units{2048, kNone, {128}});
    // Each row starts from empty slots, so the slots listed as untouched show what this line alone
    // did.
    ClearAllSlots();
    Swr(c.category, c.value);
    for (const Want& w : c.slots) ExpectSlot(Device_FindByName("SWR1"), w);
    for (int32_t slot : c.untouched) EXPECT_EQ(Slot("SWR1", slot).status, 0u) << slot;
  }
  // The last checksum slot counts, and so do the entries of swmenu4's own unit.
  Swr("CheckSum Status", "SWR1,3,NG");
  // One error is left from the table's last row, the PowerA fan in slot 81, and the checksum in
  // slot 211 is the second. A count that stopped before slot 211 would give 1.
  EXPECT_EQ(SelfDiag_ErrorCount, 2);
#if SW_ME_COUNT == 4
  // The last record is used to prove that the count reaches the end of this array. The array is a
  // global, so the copy is put back afterwards.
  const UiUnitRecord kept = UiUnitStatus[UI_UNIT_RECORDS - 1];
  UiUnitStatus[UI_UNIT_RECORDS - 1].status = 128;
  EXPECT_EQ(SelfDiag_CountErrors(), 3);
  UiUnitStatus[UI_UNIT_RECORDS - 1] = kept;
#endif

  // On the models that are diagnosed, 01 in the first byte sets the stop error of slot 0. Here the
  // line has to be ignored.
  Dme("Utility Status", "DME1,01,00,00");
  EXPECT_EQ(Slot("DME1", 0).status, 0u);
}

// The panel's notices (into the named unit's slots or the first panel's), the DME's fan hours and
// its ignored model, and the KFX codes: each with its slots, log lines and the error count over
// every unit kind (-1: not recounted, nothing changed).
TEST_F(SelfDiagTest, PanelDmeAndKfxNoticesFillTheirSlots) {
  Kfx(1);
  struct UnitWant {
    const char* unit;
    // The braces of this member are left out in the table: {"DCU1", 2, 128, "FAN-B Stop Error"}
    // fills the unit, then slot, status and text, and leaves the value at -1.
    Want want;
  };
  struct Case {
    Units units;
    int32_t dcu_model;
    std::string line;
    std::vector<UnitWant> slots;
    int32_t log_lines;
    int32_t errors;
  };
  const std::string pnl = "INFORMATION@PNL Self Diagnosis Notice@", dme = "INFORMATION@DME Self Diagnosis Notice@";
  const std::string kfx = "Info@Self Diagnosis Notice@KFX Status@";
  // The two sets differ in the panel's model alone. The same PSU Operation Hours line fills a slot
  // of the first panel with the first set and changes nothing with the second.
  const Units plain{64, kNone, {4}, 0}, p512{64, kNone, {4}, 512};
  // A DCU's fan speed lands in one of two places. Normally it is a stop error in the DCU's own
  // slot; with panel and DCU both of model 512 it is a speed error in slot 16 of the first panel,
  // and the DCU's slot stays empty.
  const Case cases[] = {
      {plain, 0, pnl + "Fan Speed#DCU1,11,NG(Max),5", {{"DCU1", 2, 128, "FAN-B Stop Error"}}, 1, 1},
      {p512, 512, pnl + "Fan Speed#DCU1,01,NG(Max),1e",
       {{"PNL1", 16, 130, "FAN Control Function Error", 0x1e}, {"DCU1", 1, 0, ""}}, 1, 1},
      {plain, 0, pnl + "FAN Operation Hours#DCU1,01,NG(Min),0", {{"DCU1", 1, 128, "FAN-A Stop Error"}}, 1, 1},
      {p512, 512, pnl + "FAN Operation Hours#DCU1,01,NG(Min),0", {{"DCU1", 1, 0, ""}}, 0, -1},
      {plain, 0, pnl + "Circuit Board Function#DCU1,0,4", {{"PNL1", 15, 128, "Slot 1 Board Error"}}, 1, 1},
      {plain, 0, pnl + "Circuit Board Function#DCU1,1,0", {{"PNL1", 15, 0, ""}}, 0, -1},
      // An absent supply's AC, DC and fan lines are logged with their OK texts.
      {plain, 0, pnl + "PSU Status#DCU1,2,NG,OK,NG,OK",
       {{"DCU1", 7, 2, ""}, {"DCU1", 8, 2, "PowerB FAN OK"}, {"DCU1", 9, 2, "PowerB AC OK"}, {"DCU1", 10, 2, "PowerB DC OK"}},
       3, 0},
      // The hours of a supply: the first panel's slot of its own, not the main fan's slot 0.
      {plain, 0, pnl + "PSU Operation Hours#DCU1,1,NG,7531",
       {{"PNL1", DIAG_PNL_POWERA_HOURS, 128, "PowerA Operation Hours over 30000h", 0x7531}, {"PNL1", 0, 0, ""}}, 1, 1},
      {p512, 0, pnl + "PSU Operation Hours#DCU1,1,NG,7531", {{"PNL1", DIAG_PNL_POWERA_HOURS, 0, ""}}, 0, -1},
      {plain, 0, pnl + "Board Status#DCU1,NG", {{"DCU1", 14, 128, "Fuse Error"}}, 1, 1},
      {plain, 0, dme + "FAN Operation Hours#DME1,11,NG,7531",
       {{"DME1", 4, 128, "FAN-R1 Operation Hours over 30000h", 0x7531}}, 1, 1},
      {Units{64, kNone, {64}}, 0, dme + "Utility Status#DME1,01,00,00", {{"DME1", 0, 0, ""}}, 0, -1},
      {plain, 0, kfx + "KFX1#0,0", {{"KFX1", 0, 1, "Reference OK"}, {"KFX1", 1, 1, "Overload OK"}}, 2, 0},
      {plain, 0, kfx + "KFX1#9,0", {{"KFX1", 0, 136, "Reference Error (Unknown)"}}, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SetUnits(c.units);
    DcuRecords[0].model_type = c.dcu_model;
    ClearAllSlots();
    ErrLog_Clear();
    PostedMessages().clear();
    // A count cannot come out as -1, so finding it unchanged afterwards proves that the line
    // caused no recount.
    SelfDiag_ErrorCount = -1;
    Push(c.line);
    for (const UnitWant& w : c.slots)
      ExpectSlot(std::string(w.unit) == "DCU1" ? &DcuRecords[0] : Device_FindByName(w.unit), w.want);
    EXPECT_EQ(ErrLog_Count(), c.log_lines);
    // Status 2 is not an error: the row with the absent supply logs three lines and still expects
    // a count of 0.
    EXPECT_EQ(SelfDiag_ErrorCount, c.errors);
    // Recount and refresh go together: a line that changes something brings one of each, an
    // ignored line neither.
    EXPECT_EQ(Refreshes(), c.errors >= 0 ? 1u : 0u);
  }
  DcuRecords[0].model_type = 0;
  // A KFX value must have exactly two fields, so three or one give -1. A well-formed value for a
  // unit without a record gives -2 instead.
  EXPECT_EQ(SelfDiag_OnKfxStatus("KFX1", "1,0,0"), -1);
  EXPECT_EQ(SelfDiag_OnKfxStatus("KFX1", "1"), -1);
  EXPECT_EQ(SelfDiag_OnKfxStatus("KFX9", "1,0"), -2);
}

// Every row of the DME's utility table, with the names of models 4 and 8: all alarms set, then
// all clear.
TEST_F(SelfDiagTest, EveryRowOfTheDmeUtilityTable) {
  struct Row {
    int32_t slot;
    const char* error;
    const char* ok;
  };
  const std::vector<Row> model4 = {
      {0, "FAN-R1 Stop Error", "FAN-R1 OK"},        {2, "FAN-L1 Stop Error", "FAN-L1 OK"},
      {7, "PowerA FAN Error", "PowerA FAN OK"},     {8, "PowerA AC Error", "PowerA AC OK"},
      {9, "PowerA DC Error", "PowerA DC OK"},       {12, "PowerB FAN Error", "PowerB FAN OK"},
      {13, "PowerB AC Error", "PowerB AC OK"},      {14, "PowerB DC Error", "PowerB DC OK"},
      {27, "Fuse Error", "Fuse OK"},                {24, "No Reference", "Reference Exist"},
      {25, "Reference Error", "Reference OK"},      {26, "Reference Unlocked", "Reference Locked"}};
  const std::vector<Row> model8 = {
      {0, "FAN-R Stop Error", "FAN-R OK"},          {2, "FAN-L Stop Error", "FAN-L OK"},
      {7, "Power1 FAN Error", "Power1 FAN OK"},     {8, "Power1 AC Error", "Power1 AC OK"},
      {9, "Power1 DC Error", "Power1 DC OK"},       {12, "Power2 FAN Error", "Power2 FAN OK"},
      {13, "Power2 AC Error", "Power2 AC OK"},      {14, "Power2 DC Error", "Power2 DC OK"},
      {27, "Fuse Error", "Fuse OK"},                {24, "No Reference", "Reference Exist"},
      {25, "Reference Error", "Reference OK"},      {26, "Reference Unlocked", "Reference Locked"}};
  // Both models use the same slots and bits and differ in their names only, so one loop serves
  // both. The presence texts are passed separately because the alarm pattern doesn't raise them.
  for (const auto& [model, rows, exist_a, exist_b] :
       {std::make_tuple(4, model4, "PowerA Exist", "PowerB Exist"), std::make_tuple(8, model8, "Power1 Exist", "Power2 Exist")}) {
    SetUnits(Units{64, kNone, {model}});
    ClearAllSlots();
    // The bytes are hexadecimal. 03 sets the two fans, EE three alarms for each supply, and 0F the
    // fuse and the three reference alarms: 2 + 6 + 4 makes the twelve rows. The lowest bit of each
    // half of EE stays clear, since it would mark the supply as absent.
    Dme("Utility Status", "DME1,03,EE,0F");
    for (const Row& r : rows) {
      EXPECT_EQ(Slot("DME1", r.slot).status, 128u) << model << " slot " << r.slot;
      EXPECT_STREQ(Slot("DME1", r.slot).text, r.error) << model << " slot " << r.slot;
    }
    // Sent over the alarms without clearing the slots, so every row has to go back from 128 to 1
    // and change its text.
    Dme("Utility Status", "DME1,00,00,00");
    for (const Row& r : rows) {
      EXPECT_EQ(Slot("DME1", r.slot).status, 1u) << model << " slot " << r.slot;
      EXPECT_STREQ(Slot("DME1", r.slot).text, r.ok) << model << " slot " << r.slot;
    }
    EXPECT_STREQ(Slot("DME1", 6).text, exist_a);
    EXPECT_STREQ(Slot("DME1", 11).text, exist_b);
  }
}

// The DME's boards by model: a Board Func Tally field per board row (model 2 and 32 skip the
// third field) into its response slot, named by its shown slot; a Board Temperature by position.
TEST_F(SelfDiagTest, TheDmeBoardsOfEachModel) {
  struct Board {
    // The position counts from zero and leads to the slots: the response is 28 plus the position,
    // the temperature 34 plus the position. The shown number appears in the text only and follows
    // no such sum, as position 0 may be slot 8, 4, 7, 3 or 2.
    int32_t position, shown, response, temperature;
  };
  struct Case {
    Units units;
    const char* tally;
    std::vector<Board> boards;
  } cases[] = {
      {Units{64, kNone, {4}}, "DME1,NG,NG,NG,NG,NG,NG",
       {{0, 8, 28, 34}, {1, 2, 29, 35}, {2, 3, 30, 36}, {3, 4, 31, 37}, {4, 5, 32, 38}, {5, 6, 33, 39}}},
      {Units{64, kNone, {8}}, "DME1,NG,NG,NG,NG", {{0, 4, 28, 34}, {1, 1, 29, 35}, {2, 2, 30, 36}, {3, 3, 31, 37}}},
      {Units{256, kNone, {32}}, "DME1,NG,OK,NG", {{0, 7, 28, 34}, {2, 4, 30, 36}}},
      {Units{4, kNone, {2}}, "DME1,NG,OK,NG", {{0, 3, 28, 34}, {2, 2, 30, 36}}},
      {Units{8, kNone, {2}}, "DME1,NG,OK,NG", {{0, 2, 28, 34}, {2, 1, 30, 36}}},
  };
  for (const Case& c : cases) {
    SetUnits(c.units);
    ClearAllSlots();
    // The label names both models, because the shown slots of a DME of model 2 depend on the
    // switcher: position 0 is slot 3 with switcher model 4 and slot 2 with model 8.
    const std::string model = std::to_string(c.units.dme[0]) + "/" + std::to_string(SwrModelType);
    Dme("Board Func Tally", c.tally);
    for (const Board& b : c.boards) {
      EXPECT_EQ(Slot("DME1", b.response).status, 128u) << model << " slot " << b.shown;
      EXPECT_EQ(std::string(Slot("DME1", b.response).text), "Slot " + std::to_string(b.shown) + " Board No Response")
          << model;
      // One tally line covers the whole unit, but a temperature line reports a single board, so it
      // is sent once for each. 2A is hexadecimal, 42 in decimal.
      Dme("Board Temperature", "DME1," + std::to_string(b.position) + ",NG,2A");
      EXPECT_EQ(Slot("DME1", b.temperature).status, 128u) << model << " position " << b.position;
      EXPECT_EQ(Slot("DME1", b.temperature).value, 0x2A) << model << " position " << b.position;
    }
  }
}

// The panel's two sensors (slots 22 and 23 of the first panel, whichever unit reports them), and
// the panel's errors in the count.
TEST_F(SelfDiagTest, ThePanelSensorsAndTheirCount) {
  SetUnits(Units{64, kNone, {}, 512});
  Pnl("Board Temperature", "DCU1,0,NG,20");
  EXPECT_EQ(Slot("PNL1", 22).status, 128u);
  EXPECT_STREQ(Slot("PNL1", 22).text, "FRONT Temperature Error");
  EXPECT_EQ(SelfDiag_ErrorCount, 1);
  // The field after the unit picks the sensor, 0 for the front and 1 for the rear. The reading is
  // hexadecimal, so 21 is 33.
  Pnl("Board Temperature", "DCU1,1,OK,21");
  EXPECT_EQ(Slot("PNL1", 23).status, 1u);
  EXPECT_STREQ(Slot("PNL1", 23).text, "REAR Temperature OK");
  EXPECT_EQ(Slot("PNL1", 23).value, 0x21);
}

// A switcher fan's speed errors: too slow is a speed error, too fast a control function error.
TEST_F(SelfDiagTest, TheSpeedErrorsOfASpeedModelsFan) {
  SetUnits(Units{64});
  Swr("Fan Speed", "SWR1,01,NG(Max),10");
  EXPECT_EQ(Slot("SWR1", 46).status, 130u);
  EXPECT_STREQ(Slot("SWR1", 46).text, "FAN-L1 Control Function Error");
  Swr("Fan Speed", "SWR1,01,NG(Min),10");
  EXPECT_EQ(Slot("SWR1", 46).status, 129u);
  EXPECT_STREQ(Slot("SWR1", 46).text, "FAN-L1 Speed Error");
  // The slot holds the latest state only: an OK line replaces the error text and the value, here
  // hexadecimal 12, which is 18.
  Swr("Fan Speed", "SWR1,01,OK,12");
  EXPECT_STREQ(Slot("SWR1", 46).text, "FAN-L1 Speed OK");
  EXPECT_EQ(Slot("SWR1", 46).value, 0x12);
}

TEST_F(SelfDiagTest, TheIndicatorFollowsThePopupSettingAndThePage) {
  SetUnits(Units{1});
  const uint32_t page = CurrentPageId;
  CurrentPageId = 0x33000000;
  // Each step reports another fan, 21, 22 and then 23. A repeated notice would change nothing, so
  // it would bring no recount and no new decision on the indicator.
  Swr("Fan Speed", "SWR1,21,NG(Min),0");
  EXPECT_EQ(SelfDiag_ErrorCount, 1);
  EXPECT_EQ(SelfDiag_IndicatorOn, 0);

  SelfDiag_ErrorPopup = 1;
  // With the popup setting on, this page still keeps the indicator off, although the errors are
  // counted. The last step changes the page and nothing else in the settings, so the indicator's
  // rise is due to the page.
  CurrentPageId = 0x74110000;
  Swr("Fan Speed", "SWR1,22,NG(Min),0");
  EXPECT_EQ(SelfDiag_ErrorCount, 2);
  EXPECT_EQ(SelfDiag_IndicatorOn, 0);

  CurrentPageId = 0x33000000;
  Swr("Fan Speed", "SWR1,23,NG(Min),0");
  EXPECT_EQ(SelfDiag_IndicatorOn, 1);
  // The current page is a global that the fixture doesn't restore by itself here. The checks above
  // are EXPECTs, which do not leave the test early, so this line is reached even when one fails.
  CurrentPageId = page;
}

TEST_F(SelfDiagTest, RefreshClearsAndAsksEveryUnit) {
  SetUnits(Units{1, kNone, {4}});
  Kfx(1);
  // Both units are allowed to have their status files fetched, which the file request expected
  // below depends on.
  for (DeviceRecord* r : {Device_FindByName("SWR1"), Device_FindByName("DME1")}) r->status_file_off = 0;
  Swr("Fan Speed", "SWR1,21,NG(Min),0");
  // The result is dropped on purpose: what was sent up to here is taken away, so the list read
  // after the refresh holds the refresh's own requests.
  Sent();
  PostedMessages().clear();
  SelfDiag_RefreshAll();
  EXPECT_EQ(Slot("SWR1", 0).status, 0u);
  EXPECT_EQ(Refreshes(), 1u);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(page_test::Has(sent, "put Info@Self Diagnosis Notice@SWR1#true"));
  EXPECT_TRUE(page_test::Has(sent, "put Info@Self Diagnosis Notice@PNL#true"));
  EXPECT_TRUE(page_test::Has(sent, "read Info@Self Diagnosis Notice@KFX Status@KFX1"));
  // The unit's id, not its name, is used both as the host of the source and as the directory of
  // the copy. The file must be asked for once, not once per notice.
  EXPECT_EQ(page_test::Containing(sent, "SWR001D001:STATUS.DAT,MYHOST:/var/tmp/ErrorStatus/SWR001D001/STATUS.DAT").size(),
            1u);
  // The panel is marked: its files are not fetched.
  EXPECT_TRUE(page_test::Containing(sent, "PES").empty());
}

}  // namespace
