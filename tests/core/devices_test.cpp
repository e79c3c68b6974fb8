// Device records and DeviceStructure: the units of this panel from the server's lists, the
// follow-up subscriptions, model codes, capacity and stale entries, the crosspoint maps and the
// DME3/DME4 subscriptions.
#include "core/devices.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "components/reglist.h"
#include "core/build_config.h"
#include "core/listeners.h"
#include "core/predicates.h"
#include "core/settings.h"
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

}  // namespace

TEST(DeviceStructure, StartUpRecordsMakeOnlyThePanelActive) {
  GL_DmeSdiIF[0] = GL_DmeSdiIF[1] = 0;
  DeviceStructure();
  EXPECT_EQ(ActivePnlCount, 1);
  EXPECT_STREQ(ActivePnl[0]->name, "PNL1");
  if (build::FourMe) {
    // One fixed configuration: switcher 1 with DMEs 1 and 2 for every panel.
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
                          {2048, 100, 0, 145, 0},     {512, 236, 236, 237, 0}};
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

  EXPECT_EQ(SwrModel_IsNot1248(8), 0);
  EXPECT_EQ(SwrModel_IsNot1248(16), 1);
  PnlModelType = 512;
  EXPECT_EQ(PnlModel_IsNot148(), 1);
  PnlModelType = 1024;
  EXPECT_EQ(PnlModel_IsNot148(), 0);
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
