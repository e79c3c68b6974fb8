// Capability predicates: MP2, boards, DME channels and models, the reference channel, and the
// tests that only ask whether a unit is there.
#include "core/predicates.h"

#include <gtest/gtest.h>

#include <string>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/model_items.h"
#include "core/settings.h"
#include "pages/maintenance/all_page_display.h"
#include "tests/core/model_link.h"

namespace {

void Swr1Active(ModelLink& link, const char* model) {
  if (!build::FourMe) {
    link.Feed({"Engineering Setup@System@System Config@Panel Assign#1,1,0,0,0,0",
               "Engineering Setup@System@System Config@Switcher Assign#1,1,2"});
  }
  link.Feed(std::string(MODEL_CODE_ITEM) + "SWR1#12345" + model);
  ASSERT_EQ(ActiveSwrCount, 1);
}

void AllBanksMultiProgram2(ModelLink& link) {
  for (int32_t bank = 0; bank < BANK_COUNT; bank++) {
    const std::string name = bank == 0 ? "P/P" : "M/E-" + std::to_string(bank);
    link.Feed("Engineering Setup@Switcher@Config@M/E Config@" + name + "#Multi Program 2");
  }
}

}  // namespace

TEST(Mp2, NotOnTheSwitcherWithoutASecondProgram) {
  ModelLink link;
  Swr1Active(link, "QTR3000");  // 256
  AllBanksMultiProgram2(link);
  EXPECT_EQ(IsMp2Available(), 0);
  for (int32_t bank = 0; bank < BANK_COUNT; bank++) EXPECT_EQ(IsMp2OnMe(bank), 0) << bank;
  EXPECT_EQ(IsMp2OnAnyMe(), 0);

  link.Feed(std::string(MODEL_CODE_ITEM) + "SWR1#12345QTR1000X");  // 512
  EXPECT_EQ(IsMp2Available(), 1);
  for (int32_t bank = 0; bank < BANK_COUNT; bank++) EXPECT_EQ(IsMp2OnMe(bank), 1) << bank;
  EXPECT_EQ(IsMp2OnMe(BANK_COUNT), -1);
  EXPECT_EQ(IsMp2OnMe(-1), -1);
  EXPECT_EQ(IsMp2OnAnyMe(), 1);
}

TEST(Mp2, NotBeforeThePanelsSwitcherIsFound) {
  const int32_t models[] = {0, 1, 256, 512, 1024, 2048};
  for (int32_t model : models) {
    SwrModelType = model;
    EXPECT_EQ(IsMp2Available(), 0) << model;
  }
  // The all-page display answers for itself while it simulates.
  AllPageDisp_Simulating = 1;
  AllPageDisp_SimMp2 = 1;
  EXPECT_EQ(IsMp2Available(), 1);
  EXPECT_EQ(IsMp2OnMe(9), 1);
  AllPageDisp_SimMp2 = 0;
  EXPECT_EQ(IsMp2OnMe(1), 0);
}

// Each switcher model reads its own one of the two MP2 flags; the larger switcher of each program's
// family (1024 in swmenu5, 2048 in swmenu4) reads the second.
TEST(Mp2, EachModelReadsItsOwnFlag) {
  const int32_t larger = build::FourMe ? 2048 : 1024;
  const int32_t other = build::FourMe ? 1024 : 2048;
  const int32_t model_before = SwrModelType;
  struct Case {
    int32_t model;
    int32_t with_first, with_second;  // IsMp2Available with only Mp2Flag[0], with only Mp2Flag[1]
  } cases[] = {
      {1, 1, 0}, {256, 0, 0}, {512, 0, 1}, {larger, 0, 1}, {other, 1, 0},
  };
  for (const Case& c : cases) {
    SwrModelType = c.model;
    Mp2Flag[0] = 1;
    Mp2Flag[1] = 0;
    EXPECT_EQ(IsMp2Available(), c.with_first) << c.model;
    Mp2Flag[0] = 0;
    Mp2Flag[1] = 1;
    EXPECT_EQ(IsMp2Available(), c.with_second) << c.model;
  }
  Mp2Flag[0] = Mp2Flag[1] = 0;
  SwrModelType = model_before;
}

TEST(DmeReference, ChannelGroupsFollowTheSwitcher) {
  ModelLink link;
  link.Feed("Info@DME@RefCH#30");
  // Four-bit groups without a switcher (swmenu4 always has its fixed one).
  EXPECT_EQ(Dme_RefChannelIndex(), build::FourMe ? 2 : 1);
  Swr1Active(link, "QTR1000X");
  EXPECT_EQ(Dme_RefChannelIndex(), 2);
  link.Feed("Info@DME@RefCH#0");
  EXPECT_EQ(Dme_RefChannelIndex(), -1);
  EXPECT_EQ(Dme_RefModelBits(), -1);
  EXPECT_EQ(Dme_RefMode(), -1);

  link.Feed({"Engineering Setup@DME@Model@DME1#7", "Info@DME@RefCH#1"});
  EXPECT_EQ(Dme_RefModelBits(), build::FourMe ? 128 : 32);
  link.Feed("Engineering Setup@DME@Model@DME1#5");
  EXPECT_EQ(Dme_RefModelBits(), 32);
  link.Feed("Engineering Setup@DME@Model@DME1#9");
  EXPECT_EQ(Dme_RefModelBits(), -1);

  GL_DmeSdiIF[0] = 1;
  GL_DmeSdiIF[1] = 0;
  EXPECT_EQ(Dme_RefSdiIF(), 1);
  SYS_DMEReference = 0x20;
  EXPECT_EQ(Dme_RefSdiIF(), 0);
  SYS_DMEReference = 0x100;
  EXPECT_EQ(Dme_RefSdiIF(), 0);
}

TEST(DmeReference, ModelBitsAndChannelGroupsOfEveryValue) {
  // GL_DmeModel of the reference channel, as model bits.
  const int32_t bits[] = {1, 2, 4, 16, 8, 32, 64, build::FourMe ? 128 : 32, -1, -1};
  SYS_DMEReference = 1;
  for (int32_t model = 0; model < 10; ++model) {
    GL_DmeModel[0] = model;
    EXPECT_EQ(Dme_RefModelBits(), bits[model]) << model;
  }
  // The reference bit's group: two bits a channel with a switcher, four without.
  for (int32_t switchers : {0, 1}) {
    ActiveSwrCount = switchers;
    for (int32_t bit = 0; bit < 8; ++bit) {
      SYS_DMEReference = 1 << bit | 1 << 7;  // a higher bit never wins
      EXPECT_EQ(Dme_RefChannelIndex(), switchers ? bit / 2 : bit / 4) << switchers << " " << bit;
    }
  }
}

namespace {

// DME1 .. DME4 (units 1 .. 4) on the main switcher's four positions.
void FourDmes() {
  DmeRecordCount = 4;
  for (int32_t k = 1; k <= 4; ++k) {
    std::snprintf(DmeRecords[k - 1].name, DEVICE_NAME_SIZE, "DME%d", k);
    std::snprintf(DmeRecords[k - 1].id, DEVICE_ID_SIZE, "DME001D%03d", k);
    SwitcherAssign[1][k - 1] = k;
  }
  PanelAssign[OwnPanelNumber].main = 1;
  DeviceStructure();
}

}  // namespace

TEST(DmeChannels, ModelsOfBothChannelsAndTheOkUnitOfEveryProcessor) {
  FourDmes();
  ASSERT_EQ(ActiveDmeCount, 4);
  // Channels 0 and 1 are the DMEs of positions 0 and 1 (DME1 and DME2).
  DmeRecords[1].model_type = 16;
  EXPECT_EQ(Dme_AnyModelIs(16), 1);
  EXPECT_EQ(Dme_AllModelsAre(16), 0);
  DmeRecords[0].model_type = 16;
  EXPECT_EQ(Dme_AllModelsAre(16), 1);
  DmeRecords[2].model_type = 32;  // position 2 is no channel of these
  EXPECT_EQ(Dme_AnyModelIs(32), 0);
  // The second switcher's model-64 DME is DME3.
  DmeRecords[2].model_type = 64;
  EXPECT_EQ(Swr_HasModel64Dme("SWR2"), 1);
  EXPECT_EQ(Swr_HasModel64Dme("SWR1"), 0);
  // The first DME processor (3 .. 6) that is up names the unit, which must be active.
  for (int32_t up = 3; up <= 6; ++up) {
    for (int32_t p = 3; p <= 6; ++p) SYS_ProcessorStatus[p] = p == up ? 1 : 0;
    EXPECT_EQ(Dme_OkUnitHasFunction129(), 1) << up;
    EXPECT_EQ(Dme_OkUnitHasFunction130(), build::FourMe && SwrModelType == 2048 ? 0 : 1) << up;
  }
  ActiveDmeCount = 3;
  EXPECT_EQ(Dme_OkUnitHasFunction129(), 0);  // processor 6 up, but only three DMEs active
  for (int32_t p = 3; p <= 6; ++p) SYS_ProcessorStatus[p] = 0;
  ActiveDmeCount = 4;
  EXPECT_EQ(Dme_OkUnitHasFunction129(), 0);
}

TEST(DmeChannels, SlotsAndModelsOfTheAssignedDmes) {
  ModelLink link;
  // Neither channel resolves to an active DME.
  EXPECT_EQ(Dme_AllModelsAre(32), 0);
  EXPECT_EQ(Dme_AnyModelIs(0), 0);
  EXPECT_EQ(Dme_OkUnitHasFunction129(), 0);
  Swr1Active(link, "QTR1000X");
  link.Feed(std::string(MODEL_CODE_ITEM) + "DME1#12345BNT1250E");  // 32
  ASSERT_EQ(ActiveDmeCount, 1);
  EXPECT_EQ(Dme_SlotOfChannel(0), 0);
  EXPECT_EQ(Dme_SlotOfChannel(1), -1);  // DME2 has no record
  EXPECT_EQ(Dme_SlotOfChannel(4), -1);
  EXPECT_EQ(Dme_SlotOfChannel(-1), -1);
  EXPECT_EQ(Dme_AllModelsAre(32), 1);
  EXPECT_EQ(Dme_AllModelsAre(64), 0);
  EXPECT_EQ(Dme_AnyModelIs(32), 1);
  EXPECT_EQ(DmeModel_ByName("DME1"), 32);
  EXPECT_EQ(DmeModel_ByName("DME2"), 0);
  EXPECT_EQ(SwrModel_ByName("SWR1"), 512);
  EXPECT_EQ(SwrModel_ByName("SWR9"), 0);

  // The first processor slot that is up must belong to an active DME.
  EXPECT_EQ(Dme_OkUnitHasFunction129(), 1);
  link.Feed({"Info@Processor Status@3#NG", "Info@Processor Status@4#OK"});
  EXPECT_EQ(Dme_OkUnitHasFunction129(), 0);
  EXPECT_EQ(Dme_OkUnitHasFunction130(), 0);
  link.Feed("Info@Processor Status@3#OK");

  // A model-64 DME in mode 6.
  link.Feed({std::string(MODEL_CODE_ITEM) + "DME1#12345BNT5250X",
             "Engineering Setup@System@Format@Video Format@DME1#30/60,1080p"});
  EXPECT_EQ(DmeMode[0], 6);
  EXPECT_EQ(Dme_IsModel64Mode6(), 1);
  EXPECT_EQ(Dme_OkUnitHasFunction129(), 0);
  EXPECT_EQ(Dme_OkUnitHasFunction130(), 1);
  EXPECT_EQ(Swr_HasModel64Dme("SWR1"), 1);
  EXPECT_EQ(Swr_HasModel64Dme("SWR2"), 0);
}

TEST(Boards, EitherBoardAnswersForNumbersOtherThanOneAndTwo) {
  BoardFc[1] = 1;
  EXPECT_EQ(Board_HasFc(0), 1);
  EXPECT_EQ(Board_HasFc(1), 0);
  EXPECT_EQ(Board_HasFc(2), 1);
#if SW_ME_COUNT == 5
  BoardOut[1] = 1;
  EXPECT_EQ(Board_HasOut(0), 1);
  EXPECT_EQ(Board_HasOut(1), 0);
  EXPECT_EQ(Board_HasFcAlt(3), 0);
#endif
  FcFormatMatch[0] = 1;
  EXPECT_EQ(FcChannel_FormatMatches(1), 1);
  EXPECT_EQ(FcChannel_FormatMatches(0), 0);
  EXPECT_EQ(FcChannel_FormatMatches(5), 0);
}

TEST(UnitTests, PresenceQuestionsAndFixedAnswers) {
  ModelLink link;
  using Predicate = int32_t (*)();
  const Predicate with_switcher[] = {Swr_HasFourDmeChannels, Swr_HasFunction31, Swr_HasFunction27,
                                     Swr_HasOption30or34,    Format_Is720pOrDual, Unit_HasOption,
#if SW_ME_COUNT == 5
                                     Swr_HasOption43or44,    Swr_HasFunction45,
#endif
  };
  for (Predicate p : with_switcher) EXPECT_EQ(p(), 0);
  EXPECT_EQ(Swr_HasModelOption(256), 0);
  EXPECT_EQ(Swr_IsPresent(), 0);
  Swr1Active(link, "QTR1000X");
  for (Predicate p : with_switcher) EXPECT_EQ(p(), 1);
  EXPECT_EQ(Swr_HasModelOption(1), 1);
  EXPECT_EQ(Swr_HasModelOption2(7), 1);
  EXPECT_EQ(Swr_IsPresent(), 1);
  EXPECT_EQ(SwrCount, 1);
  EXPECT_EQ(Swr_SingleAt1080p(), 0);
  EXPECT_EQ(Dme_Mode6WithoutFunction129(), 0);
  if (build::FourMe) {
    link.Feed(std::string(MODEL_CODE_ITEM) + "SWR1#12345QTR3840");  // 2048
    EXPECT_EQ(Unit_HasOption(), 0);
    EXPECT_EQ(Dme_OkUnitHasFunction130(), 0);
  }
  PnlModelType = 16;
  EXPECT_EQ(PnlModel_Is4or8or16or32(), 1);
  PnlModelType = 64;
  EXPECT_EQ(PnlModel_Is4or8or16or32(), 0);
}
