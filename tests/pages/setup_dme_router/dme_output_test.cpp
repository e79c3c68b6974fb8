// The DME Output and Device Interface pages through the page engine and the scripted server, in
// both programs.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_dme_router/dme_harness.h"

namespace {

using namespace dme_setup_test;

constexpr uint32_t kOutput = 0x73430000, kDevIf = 0x73440000;
const std::string kOut = "Engineering Setup@DME@Output@";
const std::string kDev = "Engineering Setup@DME@Device Interface@";

using DmeOutputPages = DmeSetupPageTest;

TEST_F(DmeOutputPages, TheFourDmeLayoutIsServedWithASwitcher) {
  Units(true);
  if (!build::FourMe) {
    EXPECT_EQ(Request(kOutput), 0x73430100u);
    EXPECT_EQ(Request(kDevIf), 0x73440100u);
    EXPECT_EQ(LabelOf(53), "DME4 GPI\nInput");
  }
  Units(false);
  EXPECT_EQ(Request(kOutput), kOutput);
}

TEST_F(DmeOutputPages, DefaultSendsTheThreeLevelsAndClipAdjustShowsTheirKnobs) {
  DmeModel(1, 2);
  DmeModel(2, 2);
  Show(kOutput);
  EXPECT_EQ(Starting(Containing(Sent(), kOut), "add ").size(), 6u);
  TouchButton(20);
  EXPECT_EQ(Containing(Sent(), kOut), (std::vector<std::string>{"default " + kOut + "DME2 Video Clip@White Clip",
                                                                "default " + kOut + "DME2 Video Clip@Dark Clip",
                                                                "default " + kOut + "DME2 Video Clip@Chroma Clip"}));
  TouchButton(17);
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_EQ(KnobWithId(1)->minimum, 90);
  EXPECT_EQ(KnobWithId(1)->maximum, 109.02);
  EXPECT_EQ(KnobWithId(2)->minimum, -6.85);
  EXPECT_EQ(KnobWithId(3)->maximum, 113.17);
  EXPECT_EQ(KnobWithId(1)->format, 2u);
  EXPECT_STREQ(KnobWithId(2)->path, (kOut + "DME1 Video Clip@Dark Clip").c_str());
  Report({{kOut + "DME2 Video Clip@Chroma Clip", "101.123456789"}, {kOut + "DME2 Video Clip@Chroma", "1"}});
  EXPECT_EQ(Cell(1, 3, 1), "101.1234567");
}

TEST_F(DmeOutputPages, WithoutDme1TheDme2KeysMoveUpAndAGreyRowInhibitsItsKeys) {
  DmeModel(1, 5);
  DmeModel(2, 4);
  GL_DmeSdiIF[1] = 1;
  Show(kOutput);
  EXPECT_EQ(List_GetRowCount(1), 1);
  EXPECT_EQ(Cell(1, 0, 0), "DME2 (Ch5-Ch8)");
  EXPECT_EQ(BT_GetInhibit(17), BT_HIDDEN);
  EXPECT_EQ(ButtonOf(19)->x0, 112);
  EXPECT_EQ(ButtonOf(19)->y0, 272);
  EXPECT_EQ(ButtonOf(20)->x0, 210);
  EXPECT_EQ(Greyed(33), !build::FourMe);  // no DME active; swmenu4 asks DME1's setting (5)
  Report(kOut + "DME2 Video Clip@White Clip", "99");
  EXPECT_EQ(Cell(1, 1, 0), "99");

  DmeModel(1, 4);
  GL_DmeSdiIF[0] = 0;
  Show(kOutput);
  if (!build::FourMe) {
    EXPECT_EQ(List_GetCellAttr(1, 0, 0), 1);
    EXPECT_EQ(GreyedOf({17, 18, 19, 20}), (std::vector<int32_t>{17, 18}));
  }
}

TEST_F(DmeOutputPages, DeviceInterfaceProtocolKeysAndTheRemoteAssignJump) {
  Show(kDevIf);
  Sent();
  TouchButton(18);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kDev + "DME1 Editor Protocol#VTR"});
  Report(kDev + "DME1 Editor Protocol", "VTRX");
  EXPECT_EQ(Cell(1, 1, 0), "VTR");
  DmeModel(1, 6);
  SetupTargetModelType = 256;
  Show(kDevIf);
  EXPECT_EQ(LabelOf(23), "SWR >\nRemote\nAssign");
  EXPECT_EQ(ButtonOf(17), nullptr);
  EXPECT_EQ(Cell(1, 1, 0), "VTR");
  EXPECT_EQ(BT_GetInhibit(50), BT_HIDDEN);
  TouchButton(23);
  EXPECT_EQ(RequestedPageId, 0x73370001u);
}

TEST_F(DmeOutputPages, ALockedDeviceInterfaceGreysTheEditorKeysButJumps) {
  ScopedSetupLock lock(kDevIf);
  Show(kDevIf);
  EXPECT_EQ(GreyedOf({17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52}),
            (std::vector<int32_t>{17, 18, 19, 20, 33, 34, 35, 36}));
  TouchButton(51);
  EXPECT_EQ(RequestedPageId, 0x73440004u);
}

}  // namespace
