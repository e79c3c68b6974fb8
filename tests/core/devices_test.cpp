// Device records and DeviceStructure: the units of this panel from the server's lists, the
// follow-up subscriptions, model codes, capacity and stale entries, the crosspoint maps and the
// DME3/DME4 subscriptions.
#include "core/devices.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "components/reglist.h"
#include "core/build_config.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/setup_index.h"
#include "core/startup_commands.h"
#include "core/model_items.h"
#include "tests/core/model_link.h"
#include "tests/support/fixtures.h"

namespace {

constexpr const char* kNetworkList = "Engineering Setup@System@Network Config@List";
constexpr const char* kPanelAssign = "Engineering Setup@System@System Config@Panel Assign";
constexpr const char* kSwitcherAssign = "Engineering Setup@System@System Config@Switcher Assign";
constexpr const char* kReadSdi1 = "read Engineering Setup@Switcher@SDI I/F@DME1";
constexpr const char* kReadSdi2 = "read Engineering Setup@Switcher@SDI I/F@DME2";

std::string Item(const char* path, const char* value) { return std::string(path) + "#" + value; }

// SWR1 and DME1 become the panel's units: fixed in swmenu4, from the assign lists in swmenu5.
void AssignSwr1AndDme1(ModelLink& link) {
  if (build::FourMe) {
    link.Feed("Engineering Setup@System@Format@Video Format@SWR1#30/60,1080i");
  } else {
    link.Feed({Item(kPanelAssign, "1,1,0,0,0,0"), Item(kSwitcherAssign, "1,1,2")});
  }
}

// The follow-up blocks show in the register-list subscriptions they send: one set of the " Sub"
// regions per MP2 flag that comes on, one set of the clip events when New Frame Memory Mode does.
constexpr const char* kClipEventLine = "add Snapshot@Snapshot@Clip Event@User1@List";
std::string FirstSubSubscription(ModelLink& link) {
  link.Sent();
  RegList_SubscribeSub();
  const std::vector<std::string> lines = link.Sent();
  return lines.empty() ? std::string() : lines.front();
}

// The lock list's available flag of a setup page; -1 when the index has no entry for it.
int32_t Available(uint32_t page) {
  const int32_t i = LockItem_Find(page);
  return i < 0 ? -1 : static_cast<int32_t>(LockItems[i].available);
}
// What Available gives for a page the five-M/E program has and the four-M/E one lacks.
int32_t AvailableFiveMe(int32_t available) { return build::FourMe ? -1 : available; }

// Records DME1 .. DMEn with unit numbers 1 .. n; DMEk has format formats[k - 1] and aspect words
// 10 k + a, so that a reference names both its unit and its channel.
void DmeUnits(const std::vector<int32_t>& formats) {
  DmeRecordCount = static_cast<int32_t>(formats.size());
  for (int32_t k = 1; k <= DmeRecordCount; k++) {
    DeviceRecord& r = DmeRecords[k - 1];
    std::snprintf(r.name, DEVICE_NAME_SIZE, "DME%d", k);
    std::snprintf(r.id, DEVICE_ID_SIZE, "DME001D%03d", k % 1000);
    r.format = formats[static_cast<size_t>(k - 1)];
    for (int32_t a = 0; a < DEVICE_ASPECTS; a++) r.aspect[a] = 10 * k + a;
  }
}

// The main switcher SWR1 with its four DME positions.
int32_t MainSwitcherWithDmes(int32_t p0, int32_t p1, int32_t p2, int32_t p3) {
  PanelAssign[OwnPanelNumber].main = 1;
  const int32_t dmes[DME_POSITIONS] = {p0, p1, p2, p3};
  for (int32_t p = 0; p < DME_POSITIONS; p++) SwitcherAssign[1][p] = dmes[p];
  return 1;
}

std::vector<std::string> ActiveDmeNames() {
  std::vector<std::string> names;
  for (int32_t i = 0; i < ActiveDmeCount; i++) names.push_back(ActiveDme[i]->name);
  return names;
}

}  // namespace

TEST(DeviceStructure, StartUpRecordsMakeOnlyThePanelActive) {
  GL_DmeSdiIF[0] = GL_DmeSdiIF[1] = 0;
  DeviceStructure();
  EXPECT_EQ(ActivePnlCount, 1);
  EXPECT_STREQ(ActivePnl[0]->name, "PNL1");
  if (build::FourMe) {
    // One fixed configuration: switcher 1 with DMEs 1 and 2 for every panel, whatever the server
    // reports for the assignments.
    ModelLink link;
    link.Feed({Item(kPanelAssign, "1,2,1,0,0,0"), Item(kSwitcherAssign, "1,3,4")});
    for (int32_t row : {0, 1, 2, ASSIGN_ROWS - 1}) {
      EXPECT_EQ(PanelAssign[row].main, 1) << row;
      EXPECT_EQ(PanelAssign[row].second, 0) << row;
      EXPECT_EQ(SwitcherAssign[row][0], 1) << row;
      EXPECT_EQ(SwitcherAssign[row][1], 2) << row;
      EXPECT_EQ(SwitcherAssign[row][2], 0) << row;
      EXPECT_EQ(SwitcherAssign[row][3], 0) << row;
    }
    ASSERT_EQ(ActiveSwrCount, 1);
    EXPECT_STREQ(ActiveSwr[0]->name, "SWR1");
    ASSERT_EQ(ActiveDmeCount, 1);
    EXPECT_STREQ(ActiveDme[0]->name, "DME1");
  } else {
    EXPECT_EQ(ActiveSwrCount, 0);
    EXPECT_EQ(ActiveDmeCount, 0);
    EXPECT_EQ(GL_DmeSdiIF[0], 1);
    EXPECT_EQ(GL_DmeSdiIF[1], 1);
  }
  EXPECT_STREQ(UnitNameTable[UNIT_NAMES_PNL][0], "--");
  EXPECT_STREQ(UnitNameTable[UNIT_NAMES_DME][255], "DME255");
}

TEST(DeviceStructure, AssignedUnitsBecomeActiveAndStartTheirSubscriptionsOnce) {
  TestClock clock;  // InitialCommand0 queues a 2000 ms pause for the sender
  ModelLink link;
  const std::string sub_line = FirstSubSubscription(link);
  ASSERT_FALSE(sub_line.empty());
  std::string log;
  log = LogEcho([&] {
    if (!build::FourMe) {
      link.Feed({Item(kNetworkList, "SWR001D001,SWR1,10.0.0.2,10.0.1.2,10.0.2.2"),
                 Item(kPanelAssign, "1,1,0,0,0,0"), Item(kSwitcherAssign, "1,1,2")});
    } else {
      AssignSwr1AndDme1(link);
    }
  });
  ASSERT_EQ(ActiveSwrCount, 1);
  EXPECT_STREQ(ActiveSwr[0]->name, "SWR1");
  ASSERT_EQ(ActiveDmeCount, 1);
  EXPECT_STREQ(ActiveDme[0]->name, "DME1");
  EXPECT_EQ(DmeSlotIndex[0], 0);
  EXPECT_NE(log.find("SWR1: STATUS.DAT is NOT USED."), std::string::npos);
  if (!build::FourMe) {
    EXPECT_STREQ(SwrRecords[0].address2, "10.0.0.2");
    EXPECT_STREQ(SwrRecords[0].address1, "10.0.1.2");
  }

  std::vector<std::string> sent = link.Sent();
  EXPECT_EQ(CountOf(sent, kReadSdi1), 1);
  EXPECT_EQ(CountOf(sent, kReadSdi2), 1);
  EXPECT_EQ(CountOf(sent, sub_line), 2);
  EXPECT_EQ(CountOf(sent, kClipEventLine), 1);
  EXPECT_EQ(Mp2Flag[0], 1);
  EXPECT_EQ(Mp2Flag[1], 1);
  EXPECT_EQ(NewFrameMemoryMode_Get(), 1);

  // Later updates with the switcher still there start nothing again.
  link.Feed("Engineering Setup@System@Format@Video Format@SWR1#25/50,1080i");
  link.Feed("Engineering Setup@System@System Config@Setup Target#1");
  sent = link.Sent();
  EXPECT_EQ(CountOf(sent, kReadSdi1), 0);
  EXPECT_EQ(CountOf(sent, sub_line), 0);
  EXPECT_EQ(CountOf(sent, kClipEventLine), 0);

  // Until InitialCommand0 clears the capability flags.
  InitialCommand0();
  EXPECT_EQ(Mp2Flag[0], 0);
  EXPECT_EQ(NewFrameMemoryMode, 0);
  link.Sent();
  link.Feed("Engineering Setup@System@System Config@Setup Target#1");
  sent = link.Sent();
  EXPECT_EQ(CountOf(sent, sub_line), 2);
  EXPECT_EQ(CountOf(sent, kClipEventLine), 1);
}

TEST(DeviceStructure, KillEmptiesEveryActiveList) {
  ModelLink link;
  AssignSwr1AndDme1(link);
  ASSERT_EQ(ActiveSwrCount, 1);
  link.Feed(Item(kNetworkList, "KILL"));
  EXPECT_EQ(ActivePnlCount, 0);
  EXPECT_EQ(ActiveSwrCount, 0);
  EXPECT_EQ(ActiveDmeCount, 0);
  EXPECT_EQ(ActiveKfxCount, 0);
  EXPECT_EQ(ActiveUnitCount, 0);
  // Entries beyond the counts are not handed out.
  EXPECT_EQ(Device_ActiveSwr(0), nullptr);
  EXPECT_EQ(Device_ActiveDme(0), nullptr);
}

TEST(DeviceStructure, ModelCodesSetTheUnitsModelTypes) {
  struct Case {
    const char* unit;
    const char* name;
    int32_t model;
  };
  const Case common[] = {
      {"SWR1", "QTR1000XSF", 1024}, {"SWR1", "QTR1000X", 512}, {"SWR1", "QTR1000E", 1},
      {"SWR1", "QTR3000", 256},     {"SWR1", "ZZZ", 0},        {"PNL1", "BNT1070B", 512},
      {"DME1", "BNT3250A", build::FourMe ? 128 : 32},          {"DME1", "RKH-1000", 1},
      {"SWR1", "", 0},
  };
  const Case four_me[] = {
      {"SWR1", "QTR9000A", 2048}, {"SWR1", "QTR3840", 2048}, {"PNL1", "SCU3800", 1024}};
  ModelLink link;
  AssignSwr1AndDme1(link);
  auto check = [&](const Case& c) {
    link.Feed(std::string(MODEL_CODE_ITEM) + c.unit + "#12345" + c.name);
    EXPECT_EQ(Device_FindByName(c.unit)->model_type, c.model) << c.unit << " " << c.name;
  };
  for (const Case& c : common) check(c);
  if (build::FourMe) {
    for (const Case& c : four_me) check(c);
  }

  // A unit without a record changes nothing.
  link.Feed(std::string(MODEL_CODE_ITEM) + "SWR1#12345QTR1000XSF");
  link.Feed(std::string(MODEL_CODE_ITEM) + "SWR7#12345QTR1000X");
  EXPECT_EQ(SwrRecords[0].model_type, 1024);
  EXPECT_EQ(Device_FindByName("SWR7"), nullptr);

  const std::string log =
      LogEcho([&] { link.Feed(std::string(MODEL_CODE_ITEM) + "SWR1#12345QTR1000XSF"); });
  EXPECT_NE(log.find("SWR Model Type = 1024"), std::string::npos);
  EXPECT_EQ(SwrModelType, 1024);
  EXPECT_EQ(SystemType, 1024);
}

// A model name is compared by its own length and the first one that matches wins, so each name
// must stand before the shorter names it begins with ("QTR1000XSF", "QTR1000X", "QTR1000"): every
// name of the tables gives its own model type, in swmenu4 with the switcher model flags it sets
// ([0] a QTR9000, [1] a QTR9000A; every switcher model code clears both first).
TEST(DeviceStructure, EveryModelNameGivesItsOwnTypeAheadOfTheShorterNamesItBeginsWith) {
  struct Case {
    const char* unit;
    const char* name;
    int32_t model;
    int32_t flag = -1;  // swmenu4: the switcher model flag set
  };
  const std::vector<Case> panels = {
      {"PNL1", "BNT1070A", 2},   {"PNL1", "BNT1070B", 512}, {"PNL1", "BNT1070", 1},  {"PNL1", "BNT6077A", 16},
      {"PNL1", "BNT6077", 4},    {"PNL1", "BNT6074A", 32},  {"PNL1", "BNT6074", 8},  {"PNL1", "BNT4070", 64},
      {"PNL1", "BNT4078", 128},  {"PNL1", "BNT4075", 256},
  };
  const std::vector<Case> panels4 = {
      {"PNL1", "WDR3000A", 1024}, {"PNL1", "SCU3800", 1024}, {"PNL1", "SCU3840", 1024},
      {"PNL1", "SCU3890", 1024},  {"PNL1", "SCU9000", 1024},
  };
  const std::vector<Case> switchers = {
      {"SWR1", "QTR1000SF", 2},     {"SWR1", "PLK6000SF", 8},   {"SWR1", "PLK6000", 4},
      {"SWR1", "QTR1000ASF", 32},   {"SWR1", "QTR1000A", 16},   {"SWR1", "QTR1000GSF", 128},
      {"SWR1", "QTR1000G", 64},     {"SWR1", "QTR1000XSF", 1024}, {"SWR1", "QTR5000X", 1024},
      {"SWR1", "QTR1000X", 512},    {"SWR1", "QTR3000", 256},   {"SWR1", "QTR9000", 256},
      {"SWR1", "QTR1000", 1},
  };
  const std::vector<Case> switchers4 = {
      {"SWR1", "QTR1000SF", 2},     {"SWR1", "PLK6000SF", 8},     {"SWR1", "PLK6000", 4},
      {"SWR1", "QTR1000ASF", 32},   {"SWR1", "QTR1000A", 16},     {"SWR1", "QTR1000GSF", 128},
      {"SWR1", "QTR1000G", 64},     {"SWR1", "QTR1000XSF", 1024}, {"SWR1", "QTR5000X", 1024},
      {"SWR1", "QTR3000A", 2048},   {"SWR1", "QTR3800", 2048},    {"SWR1", "QTR3840", 2048},
      {"SWR1", "QTR3890", 2048},    {"SWR1", "QTR1000X", 512},    {"SWR1", "QTR3000", 256},
      {"SWR1", "QTR1000", 1},       {"SWR1", "QTR9000A", 2048, 1}, {"SWR1", "QTR9000", 2048, 0},
      {"SWR1", "QTR1000", 1},
  };
  const std::vector<Case> dmes = {
      {"DME1", "RKH1000A", 8},   {"DME1", "RKH-1000A", 8},  {"DME1", "RKH1000", 1},    {"DME1", "RKH-1000", 1},
      {"DME1", "TQWR6250", 2},   {"DME1", "TQWR-6250", 2},  {"DME1", "RKH6000", 4},    {"DME1", "RKH-6000", 4},
      {"DME1", "BNT4250", 16},   {"DME1", "BNT-4250", 16},  {"DME1", "BNT1250E", 32},  {"DME1", "BNT-1250E", 32},
      {"DME1", "BNT3250", 32},   {"DME1", "BNT-3250", 32},  {"DME1", "BNT5250X", 64},  {"DME1", "BNT-5250X", 64},
      {"DME1", "BNT3850", 32},   {"DME1", "BNT-3850", 32},
  };
  const std::vector<Case> dmes4 = {
      {"DME1", "RKH1000A", 8},   {"DME1", "RKH-1000A", 8},   {"DME1", "RKH1000", 1},     {"DME1", "RKH-1000", 1},
      {"DME1", "TQWR6250", 2},   {"DME1", "TQWR-6250", 2},   {"DME1", "RKH6000", 4},     {"DME1", "RKH-6000", 4},
      {"DME1", "BNT4250", 16},   {"DME1", "BNT-4250", 16},   {"DME1", "BNT1250E", 32},   {"DME1", "BNT-1250E", 32},
      {"DME1", "BNT5250X", 64},  {"DME1", "BNT-5250X", 64},  {"DME1", "BNT3250A", 128},  {"DME1", "BNT-3250A", 128},
      {"DME1", "BNT3850", 128},  {"DME1", "BNT-3850", 128},  {"DME1", "BNT3250", 32},    {"DME1", "BNT-3250", 32},
  };
  const std::vector<Case> kfx = {{"KFX1", "KFX400", 1}, {"KFX1", "KFX-400", 1}};

  ModelLink link;
  AssignSwr1AndDme1(link);
  std::snprintf(KfxRecords[0].name, sizeof KfxRecords[0].name, "KFX1");
  const int32_t kfx_count = KfxRecordCount;
  KfxRecordCount = 1;
  for (const std::vector<Case>* table : {&panels, &panels4, &switchers, &switchers4, &dmes, &dmes4, &kfx}) {
    const bool four_me_only = table == &panels4 || table == &switchers4 || table == &dmes4;
    const bool five_me_only = table == &switchers || table == &dmes;
    if ((build::FourMe && five_me_only) || (!build::FourMe && four_me_only)) continue;
    for (const Case& c : *table) {
      link.Feed(std::string(MODEL_CODE_ITEM) + c.unit + "#12345" + c.name);
      EXPECT_EQ(Device_FindByName(c.unit)->model_type, c.model) << c.unit << " " << c.name;
      if (build::FourMe && table == &switchers4) {
        EXPECT_EQ(CompactModelFlags[0], c.flag == 0 ? 1 : 0) << c.name;
        EXPECT_EQ(CompactModelFlags[1], c.flag == 1 ? 1 : 0) << c.name;
      }
    }
  }
  KfxRecordCount = kfx_count;
}

#if SW_ME_COUNT == 5
TEST(DeviceStructure, TwoPositionsOfOneDmePointAtTheirOwnCopies) {
  ModelLink link;
  link.Feed({Item(kPanelAssign, "1,1,0,0,0,0"), Item(kSwitcherAssign, "1,1,1")});
  ASSERT_EQ(ActiveDmeCount, 2);
  EXPECT_EQ(ActiveDme[0], ActiveDme[1]);
  EXPECT_EQ(DmeSlotIndex[0], 0);  // position 0
  EXPECT_EQ(DmeSlotIndex[2], 1);  // position 1
  EXPECT_EQ(DmeSlotIndex[1], -1);
  EXPECT_EQ(Dme_SlotOfChannel(0), 0);
}
#endif

TEST(DeviceStructure, FullListsStopAtTheirCapacityAndSayItOnce) {
  // Eight DME records with one unit number, named at all four positions: 32 matches for a list of 8.
  DmeRecordCount = DEVICE_RECORDS;
  for (int32_t i = 0; i < DEVICE_RECORDS; i++) {
    std::snprintf(DmeRecords[i].name, DEVICE_NAME_SIZE, "DME%d", i + 1);
    SafeStrCopy(DmeRecords[i].id, "DME001D001", DEVICE_ID_SIZE);
  }
  const int32_t main = PanelAssign[OwnPanelNumber].main;
  for (int32_t p = 0; p < DME_POSITIONS; p++) SwitcherAssign[main][p] = 1;
  const std::string log = LogEcho([] {
    DeviceStructure();
    DeviceStructure();
  });
  EXPECT_EQ(ActiveDmeCount, DEVICE_RECORDS);
  EXPECT_LE(ActiveUnitCount, ACTIVE_UNITS);
  EXPECT_EQ(Occurrences(log, "ActiveDme is full"), 1);
  for (int32_t slot : DmeSlotIndex) EXPECT_LT(slot, DEVICE_RECORDS);
}

TEST(DeviceStructure, NamedReferenceDmeBeyondTheActiveOnesIsNoUnit) {
  // Records DME1 (SD), DME2 (HD), DME3 (HD); the reference picks "DME1" (bit 0) or "DME3" (bit 4)
  // by record place, taken from the same place of ActiveDme.
  DmeRecordCount = 3;
  const char* names[] = {"DME1", "DME2", "DME3"};
  const char* ids[] = {"DME001D001", "DME001D002", "DME001D003"};
  const int32_t formats[] = {FORMAT_480I, FORMAT_1080I, FORMAT_1080I};
  for (int32_t i = 0; i < 3; i++) {
    SafeStrCopy(DmeRecords[i].name, names[i], DEVICE_NAME_SIZE);
    SafeStrCopy(DmeRecords[i].id, ids[i], DEVICE_ID_SIZE);
    DmeRecords[i].format = formats[i];
  }
  const int32_t main = PanelAssign[OwnPanelNumber].main;
  auto assign = [main](int32_t a, int32_t b, int32_t c) {
    SwitcherAssign[main][0] = a;
    SwitcherAssign[main][1] = b;
    SwitcherAssign[main][2] = c;
    SwitcherAssign[main][3] = 0;
  };
  assign(2, 3, 1);  // ActiveDme = DME2, DME3, DME1
  SYS_DMEReference = 0x01;
  DeviceStructure();
  ASSERT_EQ(ActiveDmeCount, 3);
  EXPECT_EQ(DmeRefIsHd, 1);  // "DME1" is record 0, ActiveDme[0] is DME2

  // Only DME1 assigned now; ActiveDme[2] still holds DME1 from before. The reference "DME3"
  // (record place 2) is beyond the one active DME: no unit, the reference data stay.
  assign(1, 0, 0);
  SYS_DMEReference = 0x10;
  DeviceStructure();
  ASSERT_EQ(ActiveDmeCount, 1);
  EXPECT_EQ(DmeRefIsHd, 1);
}

TEST(DeviceRecords, UnitNumbersAndNameIndexes) {
  EXPECT_EQ(Device_UnitNumber(&PnlRecords[0]), 1);
  DeviceRecord record{};
  SafeStrCopy(record.id, "DME001", sizeof record.id);  // too short to hold a number
  EXPECT_EQ(Device_UnitNumber(&record), 0);
  EXPECT_EQ(Device_UnitNumber(nullptr), 0);
  EXPECT_EQ(PnlName_Index("PNL12"), 12);
  EXPECT_EQ(PnlName_Index("--"), 0);
  EXPECT_EQ(SwrName_Index("SWR2"), 2);
  EXPECT_EQ(DmeName_Index("DME300"), 0);
  EXPECT_EQ(DmeName_Index(nullptr), 0);
}

TEST(DeviceRecords, CrosspointMapsFollowTheSetupTarget) {
  struct Case {
    int32_t model;
    int32_t n;       // Xpt_ToCompact(n)
    int32_t to;
    int32_t k;       // Xpt_FromCompact(k)
    int32_t from;
  };
  const Case common[] = {
      {1024, 170, 86, 86, 170}, {1024, 100, 0, 80, 80},  {1024, 181, 89, 89, 181},
      {1024, 0, 0, 0, 0},       {512, 100, 100, 100, 100}, {512, 0, 0, 245, 0},
  };
  const Case five_me[] = {{1024, 244, 152, 152, 244}, {1024, 245, 0, 153, 0}, {512, 244, 244, 244, 244}};
  const Case four_me[] = {{1024, 236, 144, 144, 236}, {1024, 237, 0, 145, 0},
                          {2048, 181, 57, 79, 229},   {2048, 170, 54, 49, 165},
                          {2048, 100, 0, 145, 0},     {512, 236, 236, 237, 0},
                          {2048, 48, 48, 48, 48},     {2048, 49, 0, 56, 172},
                          {2048, 192, 68, 68, 192},   {2048, 193, 0, 69, 195},
                          {2048, 200, 74, 74, 200},   {2048, 205, 75, 78, 208},
                          {2048, 209, 0, 80, 230},    {2048, 232, 82, 144, 294},
                          {2048, 233, 0, 0, 0}};
  auto check = [](const Case& c) {
    SetupTargetModelType = c.model;
    EXPECT_EQ(Xpt_ToCompact(c.n), c.to) << c.model << " n " << c.n;
    EXPECT_EQ(Xpt_FromCompact(c.k), c.from) << c.model << " k " << c.k;
  };
  for (const Case& c : common) check(c);
  if (build::FourMe) {
    for (const Case& c : four_me) check(c);
  } else {
    for (const Case& c : five_me) check(c);
  }
}

TEST(DeviceRecords, Dme34SubscriptionsNeedASwitcher) {
  ModelLink link;
  EXPECT_EQ(Dme34_Subscribe(), -1);
  EXPECT_TRUE(link.Sent().empty());
  PanelAssign[OwnPanelNumber].main = 1;
  DeviceStructure();
  link.Sent();
  ASSERT_EQ(Dme34_Subscribe(), 0);
  std::vector<std::string> sent = link.Sent();
  ASSERT_EQ(sent.size(), 16u);
  EXPECT_EQ(sent[0], "add Engineering Setup@Switcher@SDI I/F@DME3");
  EXPECT_EQ(sent[3], "add Engineering Setup@DME@Model@DME4");
  EXPECT_EQ(sent[4], "add Global Effect@Ch1-Ch2@Combine@Ch2");
  EXPECT_EQ(sent[15], "add Global Effect@Ch5-Ch8@Combine@Ch8");
  ASSERT_EQ(Dme34_Subscribe(), 0);
  sent = link.Sent();
  ASSERT_EQ(sent.size(), 12u);
  EXPECT_EQ(sent[0], "add Global Effect@Ch1-Ch2@Combine@Ch2");
}

TEST(DeviceRecords, FormatQueries) {
  PanelAssign[OwnPanelNumber].main = 1;
  SwrRecords[0].format = FORMAT_576I;
  DeviceStructure();
  EXPECT_EQ(Format_IsSD(), 1);
  SwrRecords[0].format = FORMAT_720P;
  DeviceStructure();
  EXPECT_EQ(Format_IsSD(), 0);
  EXPECT_EQ(SwrIsHd, 1);

  // The converter needs its board, a black-burst reference and a format other than 1080p and
  // 1080PsF at 23.976 or 24.
  BoardFc[0] = 1;
  SwrRecords[0].reference_bb = 1;
  SwrRecords[0].format = FORMAT_1080PSF;
  SwrRecords[0].frame_rate = 23.976;
  DeviceStructure();
  EXPECT_EQ(Format_FcUsable(), 0);
  SwrRecords[0].frame_rate = 25.0;
  DeviceStructure();
  EXPECT_EQ(Format_FcUsable(), 1);
  SwrRecords[0].reference_bb = 0;
  DeviceStructure();
  EXPECT_EQ(Format_FcUsable(), 0);

  // The model tests, over every model type.
  struct Model {
    int32_t type;
    int32_t swr_not_1248;
    int32_t pnl_not_148;
  } models[] = {{0, 1, 0},   {1, 0, 0},   {2, 0, 1},   {4, 0, 0},   {8, 0, 0},    {16, 1, 1},   {32, 1, 1},
                {64, 1, 1},  {128, 1, 1}, {256, 1, 1}, {512, 1, 1}, {1024, 1, 0}, {2048, 1, 0}};
  for (const Model& m : models) {
    EXPECT_EQ(SwrModel_IsNot1248(m.type), m.swr_not_1248) << m.type;
    PnlModelType = m.type;
    EXPECT_EQ(PnlModel_IsNot148(), m.pnl_not_148) << m.type;
  }
}

TEST(DeviceRecords, SimulationSettersWriteTheModelWords) {
  ASSERT_EQ(Device_SetModelTypes(16, 1024, 64, 512), 0);
  EXPECT_EQ(PnlModelType, 16);
  EXPECT_EQ(SwrModelType, 1024);
  EXPECT_EQ(DmeModelType, 64);
  EXPECT_EQ(SetupTargetModelType, 512);
  EXPECT_EQ(Device_SetRecordModelType("DME1", 32), 0);
  EXPECT_EQ(DmeRecords[0].model_type, 32);
  EXPECT_EQ(Device_SetRecordModelType("DME5", 32), -1);
}

TEST(DeviceStructure, SetupPagesOfferedFollowTheSwitcherAndTheSetupTarget) {
  constexpr uint32_t kEditorIf = 0x73370008, kSideFlagsAssign = 0x73220010, kSideFlags = 0x73310007,
                     kMp2MainSub = 0x73210011, kLinkXptModule = 0x73210012, kSimpleReEntry = 0x73330008,
                     kDmeTypeSetting = 0x73370006;
  const uint32_t gpi[] = {0x73440007, 0x73440008, 0x73440009, 0x73440010, 0x73440011, 0x73440012};
  ASSERT_EQ(BuildEngineeringPageIndex(), 0);
  SetupTargetMask = 1;
  if (!build::FourMe) {
    DeviceStructure();  // no switcher yet
    ASSERT_EQ(ActiveSwrCount, 0);
    for (uint32_t page : {kEditorIf, kSideFlagsAssign, kSideFlags, kMp2MainSub, kLinkXptModule, kSimpleReEntry})
      EXPECT_EQ(Available(page), 0) << std::hex << page;
    EXPECT_EQ(Available(kDmeTypeSetting), 1);
    for (uint32_t page : gpi) EXPECT_EQ(Available(page), 0) << std::hex << page;
  }

  // The side-flag pages come with the larger switchers; Simple P/P Re-Entry Assign takes the place
  // of DME Type Setting on model 256.
  struct Case {
    int32_t model;
    int32_t side_flags;
    int32_t simple_reentry;
  } cases[] = {{1, 0, 0},   {2, 0, 0},   {4, 0, 0},   {8, 0, 0},    {16, 1, 0},
               {32, 1, 0},  {64, 1, 0},  {128, 1, 0}, {256, 0, 1},  {512, 1, 0},
               {1024, build::FourMe ? 0 : 1, 0},     {2048, build::FourMe ? 1 : 0, 0}};
  PanelAssign[OwnPanelNumber].main = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    ASSERT_EQ(BuildEngineeringPageIndex(), 0);
    SwrRecords[0].model_type = c.model;
    DeviceStructure();
    ASSERT_EQ(ActiveSwrCount, 1);
    ASSERT_EQ(SetupTargetModelType, c.model);
    EXPECT_EQ(Available(kEditorIf), 1);
    EXPECT_EQ(Available(kMp2MainSub), AvailableFiveMe(1));
    EXPECT_EQ(Available(kLinkXptModule), AvailableFiveMe(1));
    EXPECT_EQ(Available(kSideFlagsAssign), c.side_flags);
    EXPECT_EQ(Available(kSideFlags), c.side_flags);
    EXPECT_EQ(Available(kSimpleReEntry), AvailableFiveMe(c.simple_reentry));
    EXPECT_EQ(Available(kDmeTypeSetting), AvailableFiveMe(1 - c.simple_reentry));
    if (!build::FourMe) {
      for (uint32_t page : gpi) EXPECT_EQ(Available(page), 1) << std::hex << page;
    }
  }

  // Once offered, Editor I/F and the side-flag pages stay; the pages of a switcher go with it.
  SwrRecords[0].model_type = 64;
  DeviceStructure();
  SwrRecords[0].model_type = 1;
  DeviceStructure();
  EXPECT_EQ(Available(kSideFlags), 1);
  PanelAssign[OwnPanelNumber].main = 0;
  DeviceStructure();
  ASSERT_EQ(ActiveSwrCount, 0);
  EXPECT_EQ(Available(kEditorIf), 1);
  EXPECT_EQ(Available(kSideFlagsAssign), 1);
  EXPECT_EQ(Available(kMp2MainSub), AvailableFiveMe(0));
  EXPECT_EQ(Available(kLinkXptModule), AvailableFiveMe(0));
  if (!build::FourMe) {
    for (uint32_t page : gpi) EXPECT_EQ(Available(page), 0) << std::hex << page;
  }
}

TEST(DeviceStructure, DmePassesFillTheChannelSlotsAndTheFormatsByPosition) {
  DmeUnits({FORMAT_480I, FORMAT_576I, FORMAT_720P, FORMAT_1080I, FORMAT_1080PSF, FORMAT_1080P});
  MainSwitcherWithDmes(3, 1, 4, 2);
  PanelAssign[OwnPanelNumber].second = 2;
  SwitcherAssign[2][0] = 5;
  SwitcherAssign[2][1] = 6;
  struct Case {
    int32_t dual;
    std::vector<std::string> active;
    int32_t slots[DME_POSITIONS];
  } cases[] = {
      {0, {"DME3", "DME1", "DME4", "DME2"}, {0, 2, 1, 3}},
      // The second switcher's two DMEs take channel slots 1 and 3.
      {1, {"DME3", "DME1", "DME4", "DME2", "DME5", "DME6"}, {0, 4, 1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dual);
    DualProcMode = c.dual;
    DeviceStructure();
    EXPECT_EQ(ActiveDmeNames(), c.active);
    for (int32_t slot = 0; slot < DME_POSITIONS; slot++) EXPECT_EQ(DmeSlotIndex[slot], c.slots[slot]) << slot;
    // The formats of the main switcher's four positions, whatever the second switcher holds.
    const int32_t modes[] = {FORMAT_720P, FORMAT_480I, FORMAT_1080I, FORMAT_576I};
    for (int32_t p = 0; p < DME_POSITIONS; p++) EXPECT_EQ(DmeMode[p], modes[p]) << p;
  }

  // A model-64 DME at position 0 in 1080p also gives position 1 its format, when no other DME
  // fills that position.
  DualProcMode = 0;
  DmeUnits({FORMAT_480I, FORMAT_576I, FORMAT_1080P, FORMAT_1080I});
  MainSwitcherWithDmes(3, 0, 4, 2);
  for (int32_t model : {32, 64}) {
    DmeRecords[2].model_type = model;
    DeviceStructure();
    const int32_t modes[] = {FORMAT_1080P, model == 64 ? FORMAT_1080P : 0, FORMAT_1080I, FORMAT_576I};
    for (int32_t p = 0; p < DME_POSITIONS; p++) EXPECT_EQ(DmeMode[p], modes[p]) << model << " " << p;
  }
}

TEST(DeviceStructure, DmeModelTypeSummarisesTheActiveDmes) {
  // Taken from the first DME with a model; a 1 gives way to any other model, an 8 to any but 1
  // and 8; anything else stays, also from one update to the next.
  struct Case {
    int32_t before;
    int32_t models[DME_POSITIONS];  // of the active DMEs, in their order
    int32_t after;
  } cases[] = {
      {0, {1, 8, 16, 32}, 16}, {0, {0, 1, 1, 1}, 1}, {0, {1, 1, 4, 8}, 4}, {0, {8, 1, 8, 2}, 2},
      {0, {64, 1, 8, 16}, 64}, {16, {1, 8, 0, 0}, 16}, {1, {0, 0, 0, 0}, 1}, {8, {0, 1, 0, 0}, 8},
  };
  DmeUnits({FORMAT_1080I, FORMAT_1080I, FORMAT_1080I, FORMAT_1080I});
  MainSwitcherWithDmes(1, 2, 3, 4);
  for (const Case& c : cases) {
    for (int32_t k = 0; k < DME_POSITIONS; k++) DmeRecords[k].model_type = c.models[k];
    DmeModelType = c.before;
    DeviceStructure();
    ASSERT_EQ(ActiveDmeCount, DME_POSITIONS);
    EXPECT_EQ(DmeModelType, c.after) << c.before << ": " << c.models[0] << " " << c.models[1] << " "
                                     << c.models[2] << " " << c.models[3];
  }
}

TEST(DeviceStructure, DmeReferenceChannelPicksItsUnitAndAspect) {
  // ActiveDme = DME2, DME3, DME4, DME1: a DME named in the reference rule is taken from the place
  // of ActiveDme that its record has (DME1 record 0 ... DME4 record 3).
  DmeUnits({FORMAT_480I, FORMAT_1080I, FORMAT_576I, FORMAT_720P});
  MainSwitcherWithDmes(2, 3, 4, 1);
  const int32_t hd[] = {0, 0, 1, 0, 1};  // by DME number
  struct Case {
    int32_t function129;  // an OK unit carries the function
    int32_t dme_model;    // GL_DmeModel of the reference channel: 6 gives model bits 64
    int32_t channel;      // the reference bit
    int32_t dme;          // the DME the reference data come from
    int32_t aspect;       // and its aspect word
  } cases[] = {
      {0, 0, 0, 2, 0}, {0, 0, 2, 2, 2}, {0, 0, 3, 2, 3}, {0, 0, 4, 3, 0}, {0, 0, 7, 3, 3},
      {1, 0, 0, 2, 0}, {1, 0, 1, 2, 1}, {1, 0, 2, 3, 0}, {1, 0, 3, 3, 1}, {1, 0, 4, 4, 0},
      {1, 0, 5, 4, 1}, {1, 0, 6, 1, 0}, {1, 0, 7, 1, 1}, {1, 6, 1, 2, 1}, {1, 6, 2, 2, 2},
      {1, 6, 3, 2, 3}, {1, 6, 4, 4, 0}, {1, 6, 6, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.function129 << " model " << c.dme_model << " channel " << c.channel);
    for (int32_t dme_processor = 3; dme_processor <= 6; dme_processor++)
      SYS_ProcessorStatus[dme_processor] = c.function129;
    for (int32_t& model : GL_DmeModel) model = c.dme_model;
    SYS_DMEReference = 1 << c.channel;
    DmeRefAspect = -1;
    DmeRefIsHd = -1;
    DeviceStructure();
    EXPECT_EQ(DmeRefAspect, 10 * c.dme + c.aspect);
    EXPECT_EQ(DmeRefIsHd, hd[c.dme]);
  }

  // No reference channel, or a second DME that is not there: the reference data stay.
  for (int32_t dme_processor = 3; dme_processor <= 6; dme_processor++) SYS_ProcessorStatus[dme_processor] = 0;
  for (int32_t mask : {0x00, 0x10}) {
    if (mask == 0x10) MainSwitcherWithDmes(2, 0, 0, 0);
    SYS_DMEReference = mask;
    DmeRefAspect = -1;
    DeviceStructure();
    EXPECT_EQ(DmeRefAspect, -1) << mask;
  }
}
