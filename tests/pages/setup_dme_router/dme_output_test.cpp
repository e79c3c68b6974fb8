// The DME Output and Device Interface pages through the page engine and the scripted server, in
// both programs.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/settings.h"
#include "tests/pages/setup_dme_router/dme_harness.h"

namespace {

using namespace dme_setup_test;

constexpr uint32_t kOutput = 0x73430000, kDevIf = 0x73440000;
const std::string kOut = "Engineering Setup@DME@Output@";
const std::string kDev = "Engineering Setup@DME@Device Interface@";

using DmeOutputPages = DmeSetupPageTest;

TEST_F(DmeOutputPages, TheFourDmeLayoutIsServedWithASwitcher) {
  Units(true);
  Sent();
  EXPECT_EQ(Request(kOutput), 0x73430100u);
  std::vector<std::string> adds, removes;
  for (int32_t n = 1; n <= 4; ++n)
    for (const char* level : {"White Clip", "Dark Clip", "Chroma Clip"}) {
      const std::string item = kOut + "DME" + std::to_string(n) + " Video Clip@" + level;
      adds.push_back("add " + item);
      removes.push_back("remove " + item);
    }
  EXPECT_EQ(Starting(Containing(Sent(), kOut), "add "), adds);
  EXPECT_EQ(Request(kDevIf), 0x73440100u);
  EXPECT_EQ(Starting(Containing(Sent(), kOut), "remove "), removes);
  EXPECT_EQ(LabelOf(53), "DME4 GPI\nInput");
  // DME1 of setting 6: the Remote Assign jump in DME1's row, no DME2 row.
  DmeModel(1, 6);
  Request(kOutput);
  ASSERT_EQ(Request(kDevIf), 0x73440100u);
  EXPECT_EQ(LabelOf(1), "SWR >\nRemote\nAssign");
  EXPECT_EQ(LabelOf(5), "DME1 GPI\nInput");
  EXPECT_EQ(ButtonOf(17), nullptr);
  EXPECT_EQ(ButtonOf(22), nullptr);
  EXPECT_EQ(LabelOf(33), "DME");
  EXPECT_EQ(LabelOf(54), "DME4 GPI\nOutput");
  Units(false);
  EXPECT_EQ(Request(kOutput), kOutput);
}

// The four-DME layout offers Monitor Output when any DME can feed a monitor: setting 2 or 6, or 4
// with its pair's SDI I/F or on the 512 switcher.
TEST_F(DmeOutputPages, TheFourDmeLayoutOffersMonitorOutputByTheDmesSettings) {
  struct Case {
    int32_t setting[4];
    int32_t sdi[2];
    int32_t model;
    bool greyed;
  };
  const Case cases[] = {
      {{3, 3, 3, 3}, {1, 1}, 2, true},  {{3, 3, 3, 2}, {1, 1}, 2, false}, {{3, 3, 6, 3}, {1, 1}, 2, false},
      {{3, 4, 3, 3}, {0, 1}, 2, true},  {{3, 4, 3, 3}, {0, 1}, 512, false}, {{3, 3, 4, 3}, {0, 1}, 2, false},
      {{5, 5, 5, 5}, {1, 1}, 512, true},
  };
  for (const Case& c : cases) {
    SetupTargetModelType = c.model;
    Units(true);
    for (int32_t i = 0; i < 4; ++i) GL_DmeModel[i] = DmeModelValueCopy[i] = c.setting[i];
    for (int32_t i = 0; i < 2; ++i) GL_DmeSdiIF[i] = GL_DmeSdiIFCopy[i] = c.sdi[i];
    ASSERT_EQ(Request(kOutput), 0x73430100u);
    EXPECT_EQ(Greyed(49), c.greyed) << c.setting[0] << c.setting[1] << c.setting[2] << c.setting[3] << " sdi "
                                    << c.sdi[0] << c.sdi[1] << " model " << c.model;
  }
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

// A clip value of a DME the layout shows no row for is kept but shown nowhere: DME3 and DME4 on
// the two-DME layout, DME2 while DME1 spans four channels.
TEST_F(DmeOutputPages, AClipValueOfADmeWithoutARowFillsNoRow) {
  Show(kOutput);
  Report({{kOut + "DME3 Video Clip@White Clip", "95"}, {kOut + "DME4 Video Clip@Dark Clip", "1"}});
  EXPECT_EQ(List_GetRowCount(1), 2);
  Units(true, 64, 6);
  ASSERT_EQ(Request(kOutput), 0x73430100u);
  Report({{kOut + "DME2 Video Clip@White Clip", "96"}, {kOut + "DME3 Video Clip@White Clip", "97"}});
  EXPECT_EQ(Cell(1, 0, 1), "");
  EXPECT_EQ(Cell(1, 1, 1), "");
  EXPECT_EQ(Cell(1, 1, 2), "97");
}

TEST_F(DmeOutputPages, WithoutDme1TheDme2KeysMoveUpAndAGreyRowInhibitsItsKeys) {
  DmeModel(1, 5);
  DmeModel(2, 4);
  GL_DmeSdiIF[1] = 1;
  Show(kOutput);
  EXPECT_EQ(List_GetRowCount(1), 1);
  EXPECT_EQ(Cell(1, 0, 0), "DME2 (Ch5-Ch8)");
  EXPECT_EQ(BT_GetInhibit(17), BT_HIDDEN);
  for (const auto& r : {std::pair<int32_t, int32_t>{19, 112}, {20, 210}}) {
    const Button* b = ButtonOf(r.first);
    EXPECT_EQ(std::vector<int32_t>({b->x0, b->y0, b->x1, b->y1}),
              std::vector<int32_t>({r.second, 272, r.second + 84, 337}))
        << r.first;
  }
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

// On the 256 switcher the base page keeps its first row and DME2's keys and the Monitor Output jump
// only while DME1 is absent and DME2's setting is 2, or 4 on an SDI interface.
TEST_F(DmeOutputPages, TheBaseOutputPageOnThe256SwitcherKeepsOnlyASoleUsableDme2) {
  struct Case {
    int32_t dme1, dme2, sdi2;
    bool grey;
  };
  const Case cases[] = {{3, 2, 1, true}, {5, 2, 0, false}, {5, 4, 1, false}, {5, 4, 0, true}, {5, 3, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dme1) + " " + std::to_string(c.dme2) + " sdi " + std::to_string(c.sdi2));
    SetupTargetModelType = 256;
    DmeModel(1, c.dme1);
    DmeModel(2, c.dme2);
    GL_DmeSdiIF[1] = c.sdi2;
    Show(kDevIf);
    ASSERT_EQ(Request(kOutput), kOutput);
    EXPECT_EQ(List_GetCellAttr(1, 0, 0), c.grey ? 1 : 0);
    EXPECT_EQ(GreyedOf({19, 20, 33}), c.grey ? (std::vector<int32_t>{19, 20, 33}) : std::vector<int32_t>{});
  }
}

// swmenu4's base Output page: DME1's setting 7 counts as absent like 5, the 2048 switcher takes the
// 256 switcher's rule, another switcher's unusable DME keeps its keys, and Monitor Output asks
// DME1's setting instead of the active DMEs. swmenu5 reads 7 and 2048 like any other value.
TEST_F(DmeOutputPages, TheBaseOutputPageOfEachProgramReadsItsOwnSettingsAndSwitchers) {
  struct Case {
    const char* name;
    int32_t switcher, dme1, dme2;
    int32_t rows;
    int32_t row0_attr;
    std::vector<int32_t> greyed;  // of 17 to 20 and 33
  };
  const bool four = build::FourMe;
  const std::vector<Case> cases = {
      {"DME1 of setting 7", 2, 7, 2, four ? 1 : 2, four ? 0 : 1, four ? std::vector<int32_t>{}
                                                                   : std::vector<int32_t>{17, 18, 19, 20, 33}},
      {"the 2048 switcher", 2048, 3, 2, 2, 1, four ? std::vector<int32_t>{19, 20, 33}
                                                   : std::vector<int32_t>{17, 18, 19, 20, 33}},
      {"DME1 of setting 0", 2, 0, 3, 2, four ? 0 : 1, four ? std::vector<int32_t>{33}
                                                            : std::vector<int32_t>{17, 18, 19, 20, 33}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetupTargetModelType = c.switcher;
    DmeModel(1, c.dme1);
    DmeModel(2, c.dme2);
    GL_DmeSdiIF[1] = 0;
    Show(kDevIf);
    ASSERT_EQ(Request(kOutput), kOutput);
    EXPECT_EQ(List_GetRowCount(1), c.rows);
    EXPECT_EQ(List_GetCellAttr(1, 0, 0), c.row0_attr);
    EXPECT_EQ(GreyedOf({17, 18, 19, 20, 33}), c.greyed);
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

// The four-DME layout under the lock greys each DME's protocol and port keys; its GPI jumps stay.
TEST_F(DmeOutputPages, ALockedFourDmeDeviceInterfaceGreysTheEditorKeysButJumps) {
  Units(true);
  ScopedSetupLock lock(kDevIf);
  ASSERT_EQ(Request(kDevIf), 0x73440100u);
  std::vector<int32_t> keys, editor;
  for (int32_t n = 0; n < 4; ++n)
    for (int32_t k = 1; k <= 6; ++k) {
      keys.push_back(16 * n + k);
      if (k <= 4) editor.push_back(16 * n + k);
    }
  EXPECT_EQ(GreyedOf(keys), editor);
  Sent();
  TouchButton(3);  // DME1 Common
  EXPECT_EQ(Puts(), std::vector<std::string>{});
  TouchButton(21);
  EXPECT_EQ(RequestedPageId, 0x73440004u);
}

// swmenu4 with DME1 of model setting 7 gives the base page one row, DME2's, with DME2's keys and
// the jumps to DME1 GPI Input, DME2 GPI Input and DME2 GPI Output; swmenu5 keeps both DMEs' rows.
TEST_F(DmeOutputPages, DeviceInterfaceWithDme1OfSetting7) {
  DmeModel(1, 7);
  ASSERT_EQ(Request(kDevIf), kDevIf);
  Report({{kDev + "DME1 Editor Protocol", "DME"}, {kDev + "DME2 Editor Protocol", "VTR"}});
  struct Key {
    int32_t id;
    std::string put;  // empty for a jump
    uint32_t page;
  };
  std::vector<Key> keys = {{33, "put " + kDev + "DME2 Editor Protocol#DME", 0},
                           {36, "put " + kDev + "DME2 Editor Port Setting#Independ", 0},
                           {49, "", 0x73440001},
                           {51, "", 0x73440004},
                           {52, "", 0x73440006}};
  if (build::FourMe) {
    EXPECT_EQ(List_GetRowCount(1), 1);
    EXPECT_EQ(Cell(1, 0, 0), "DME2 Editor");
    EXPECT_EQ(Cell(1, 1, 0), "VTR");
    for (int32_t id : {17, 18, 19, 20, 23, 50}) EXPECT_EQ(ButtonOf(id), nullptr) << id;
  } else {
    EXPECT_EQ(List_GetRowCount(1), 2);
    EXPECT_EQ(Cell(1, 1, 0), "DME");
    EXPECT_EQ(Cell(1, 1, 1), "VTR");
    keys.push_back({18, "put " + kDev + "DME1 Editor Protocol#VTR", 0});
  }
  for (const Key& k : keys) {
    ASSERT_EQ(Request(kDevIf), kDevIf);
    Sent();
    RequestedPageId = 0;
    TouchButton(k.id);
    if (k.put.empty()) EXPECT_EQ(RequestedPageId, k.page) << k.id;
    else EXPECT_EQ(Puts(), std::vector<std::string>{k.put}) << k.id;
  }
}

// Each protocol and port key puts its DME's setting and each jump asks for its GPI page, in the
// base layout and (with a switcher of four DME channels) the four-DME layout. swmenu4 has no DME1
// GPI Output page nor the DME3 and DME4 GPI pages: those jumps are offered too, and their page
// lookup leaves Device Interface on screen.
TEST_F(DmeOutputPages, EachDeviceInterfaceKeyPutsItsSettingOrOpensItsGpiPage) {
  struct Key {
    int32_t id;
    std::string put;  // empty for a jump
    uint32_t page;
  };
  const auto lacking = [](uint32_t page) {
    const uint32_t gpi = page & 0xFF;
    return build::FourMe && (gpi == 3 || gpi > 6);
  };
  const auto editor = [](std::vector<Key>& keys, int32_t first, int32_t n) {
    const std::string dme = kDev + "DME" + std::to_string(n);
    keys.push_back({first, "put " + dme + " Editor Protocol#DME", 0});
    keys.push_back({first + 1, "put " + dme + " Editor Protocol#VTR", 0});
    keys.push_back({first + 2, "put " + dme + " Editor Port Setting#Common", 0});
    keys.push_back({first + 3, "put " + dme + " Editor Port Setting#Independ", 0});
  };
  std::vector<Key> base;
  editor(base, 17, 1);
  editor(base, 33, 2);
  for (const Key& k : {Key{49, "", 0x73440001}, Key{50, "", 0x73440003}, Key{51, "", 0x73440004},
                       Key{52, "", 0x73440006}})
    base.push_back(k);
  std::vector<Key> four;
  const uint32_t gpi[4][2] = {{0x73440001, 0x73440003}, {0x73440004, 0x73440006}, {0x73440007, 0x73440009},
                              {0x73440010, 0x73440012}};
  for (int32_t n = 1; n <= 4; ++n) {
    editor(four, 16 * (n - 1) + 1, n);
    four.push_back({16 * (n - 1) + 5, "", gpi[n - 1][0]});
    four.push_back({16 * (n - 1) + 6, "", gpi[n - 1][1]});
  }
  for (const bool four_dmes : {false, true}) {
    Units(four_dmes);
    for (const Key& k : four_dmes ? four : base) {
      ASSERT_EQ(Request(kDevIf), four_dmes ? 0x73440100u : kDevIf);
      Sent();
      RequestedPageId = 0;
      TouchButton(k.id);
      if (k.put.empty()) {
        EXPECT_EQ(BT_GetInhibit(k.id), BT_RELEASED) << k.id;
        ASSERT_EQ(RequestedPageId, k.page) << k.id;
        Pass();
        // The page is there to open, or swmenu4's lookup finds none and the page stays.
        EXPECT_EQ(CurrentPageId, lacking(k.page) ? kDevIf : k.page) << k.id;
      } else {
        EXPECT_EQ(Puts(), std::vector<std::string>{k.put}) << k.id;
      }
    }
  }
}

}  // namespace

namespace {

using namespace dme_setup_test;

// With four DME channels the lookup serves the four-DME layouts; swmenu4 serves the base pages
// instead while its reference DME's setting is 7 (model bits 128), where swmenu5 reads 32.
TEST_F(DmeOutputPages, TheReferenceDmesModel128KeepsSwmenu4OnTheBasePages) {
  struct Case {
    int32_t setting;
    bool base;
  };
  const Case cases[] = {{0, false}, {7, build::FourMe}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    DmeModel(1, c.setting);
    Units(true);
    SYS_DMEReference = 0x01;
    for (uint32_t id : {kOutput, kDevIf, 0x73410001u, 0x73440001u}) {
      SCOPED_TRACE(id);
      EXPECT_EQ(Request(id), c.base ? id : id + 0x100);
    }
    // Monitor Output follows the four-DME rule alone.
    EXPECT_EQ(Request(0x73430001), 0x73430101u);
    SYS_DMEReference = 0;
  }
}

}  // namespace
