// The M/E Misc status row: transition, video process, key priorities and the Key Assign boxes
// with their key texts, fed by the scripted server (real fonts).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/devices.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "kit/text.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"
#include "tests/pages/status/render_check.h"
#include "tests/pages/status/status_harness.h"

namespace {

using st_test::DrawnAs;
using st_test::PixelRect;
using st_test::Slot;
using st_test::StatusHarness;
using st_test::TestPage;

constexpr const char* kPgmConfig = "Engineering Setup@Switcher@Config@PGM Config@List#";

STBox BoxAt(int32_t x) { return STBox{1, x, 75, x + 99, 164}; }
PixelRect RectAt(int32_t x) { return {x, 75, x + 99, 164}; }

class MeMiscBoxesTest : public StatusHarness {
 protected:
  MeMiscBoxesTest() : StatusHarness(true) {}
  void SetUp() override {
    StatusHarness::SetUp();
    receivers_.listeners[3] = GlobalListeners;
    Dispatch_InstallReceivers(&receivers_);
    for (const TestPage* p : {&me1_, &me2_key_priority_, &me2_priority_, &me3_assign_}) AddPage(*p);
  }
  void TearDown() override {
    SwrModelType = 0;
    ActiveSwrCount = 0;
    Mp2Flag[0] = Mp2Flag[1] = 0;
    StatusHarness::TearDown();
  }
  void EnableMp2() { Mp2Flag[0] = Mp2Flag[1] = 1; }
  TestPage me1_{0x11710000, "M/E-1@Misc@Transition", MiscStatusSet};
  TestPage me2_key_priority_{0x12730000, "M/E-2@Misc@Key Priority", MiscStatusSet};
  TestPage me2_priority_{0x12740000, "M/E-2@Misc@Next Key Priority", MiscStatusSet};
  TestPage me3_assign_{0x13750000, "M/E-3@Misc@Key Assign", MiscStatusSet};
};

TEST_F(MeMiscBoxesTest, TheTransitionBoxShowsTypeRateClipOrNothing) {
  const std::string type = "M/E-2@Misc@Transition@Transition Type@";
  const std::string display = "Engineering Setup@Panel@Operation@Trans Rate Display#";
  const STBox box = BoxAt(100);
  // A wipe with a pattern number 6000 above its picture, the rate in seconds and frames.
  Show(pages_.me2_misc);
  PushAll({type + "Wipe#true", type + "Wipe@Transition Rate#45", "M/E-2@Wipe@Main Pattern@Pattern#7021",
           display + "Timecode"});
  Tick();
  EXPECT_EQ(AtProbePoint("ptn/1021", 120, 95), PictureProbe("ptn/1021"));
  EXPECT_TRUE(DrawnAs(RectAt(100), [&] {
    ST_DrawFrame(&box, 1, "Transition");
    ST_DrawCenterImage(&box, Graphics_Pattern(1021), nullptr);
    ST_DrawBottomLabel(&box, "7021 [01:15]", 0);
  }));

  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* centre;
    const char* bottom;
  };
  const Case cases[] = {
      {"preset colour mix in frames", {type + "Preset Color Mix#true", type + "Preset Color Mix@Transition Rate#8",
                                       display + "Frame"}, "Pst Col\nMix", "[  8]"},
      {"the first selected type counts", {type + "Nam#true", type + "Super Mix#true", type + "Nam@Transition Rate#60",
                                          display + "Timecode"}, "Nam", "[02:00]"},
      {"a DME wipe in frames", {type + "DME Wipe#true", type + "DME Wipe@Transition Rate#5",
                                "M/E-2@DME Wipe@Pattern Select@Pattern#4500"}, nullptr, "4500 [  5]"},
      {"no type selected: frame only", {type + "Mix#false"}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(pages_.me2_misc);
    PushAll(c.lines);
    Tick();
    EXPECT_TRUE(DrawnAs(RectAt(100), [&] {
      ST_DrawFrame(&box, 1, "Transition");
      if (c.centre) ST_DrawCenterLabel(&box, c.centre, 0);
      if (c.bottom) ST_DrawBottomLabel(&box, c.bottom, 0);
    }));
  }

  // A clip transition shows its clip, whatever the type, with no bottom label.
  Show(pages_.me2_misc);
  PushAll({type + "Mix#true", "M/E-2@Misc@Transition@Clip Transition Type#FM3&4"});
  Tick();
  EXPECT_TRUE(DrawnAs(RectAt(100), [&] {
    ST_DrawFrame(&box, 1, "Transition");
    Draw_Rect(126, 101, 173, 136, ST_WHITE);
    Draw_TextCentered(126, 98, 173, 133, "FM3&4", 3, ST_WHITE);
    Draw_TextCentered(126, 109, 173, 144, "Clip", 3, ST_WHITE);
  }));
}

TEST_F(MeMiscBoxesTest, TheVideoProcessBoxCountsUtility3OnlyOnAnMp2Bank) {
  const std::string vp = "M/E-2@Misc@Video Process@";
  const STBox box = BoxAt(200);
  for (bool mp2 : {true, false}) {
    SCOPED_TRACE(mp2 ? "M/E-2 runs MP2" : "M/E-2 does not");
    EnableMp2();
    Show(pages_.me2_misc);
    PushAll({std::string("Engineering Setup@Switcher@Config@M/E Config@M/E-2#") + (mp2 ? "Multi Program 2" : "Standard"),
             vp + "Bkgd-A@Video Process#false", vp + "Bkgd-B@Video Process#true",
             vp + "Utility1@Video Process#true", vp + "Utility3@Video Process#true"});
    Tick();
    StatusRowTable t = {};
    t.n = 2;
    t.labels[0] = "Bkgd B";
    t.labels[1] = mp2 ? "Utility 1,3" : "Utility 1";
    EXPECT_TRUE(DrawnAs(RectAt(200), [&] {
      ST_DrawFrame(&box, 0, "Video Proc");
      ST_DrawTextRows(&box, &t);
    }));
  }
  // Nothing processed: both rows keep their names and are dimmed.
  Show(pages_.me2_misc);
  PushAll({vp + "Bkgd-A@Video Process#false"});
  Tick();
  StatusRowTable t = {};
  t.n = 2;
  t.labels[0] = "Bkgd";
  t.labels[1] = "Utility";
  t.dim[0] = t.dim[1] = 1;
  EXPECT_TRUE(DrawnAs(RectAt(200), [&] {
    ST_DrawFrame(&box, 0, "Video Proc");
    ST_DrawTextRows(&box, &t);
  }));
}

TEST_F(MeMiscBoxesTest, TheNextPriorityBoxLightsOnItsPageAndInvertsNoRow) {
  Show(me2_priority_);
  PushAll({"M/E-2@Misc@Next Key Priority#1,2,3,4,4,3,2,1", "M/E-2@Misc@Next Key Priority@Key Group#Key1-4",
           "M/E-2@Misc@Key Priority#1,2,3"});
  Tick();
  StatusRowTable t = {};
  t.n = 8;
  static const char* const kPositions[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  static const char* const kValues[8] = {"K1", "K2", "K3", "K4", "K8", "K7", "K6", "K5"};
  for (int32_t i = 0; i < 8; ++i) t.labels[i] = kPositions[i], t.values[i] = kValues[i];
  t.highlight = 1;
  const STBox next = BoxAt(400), priority = BoxAt(300);
  EXPECT_TRUE(DrawnAs(RectAt(400), [&] {
    ST_DrawFrame(&next, 1, "Next Priority");
    ST_DrawTwoColumnTable(&next, &t);
  }));
  // A list without eight fields leaves the frame alone.
  EXPECT_TRUE(DrawnAs(RectAt(300), [&] { ST_DrawFrame(&priority, 0, "Priority"); }));
}

// Both priority boxes place the two groups of keys by their own Key Group item and the switcher,
// dim the keys 5 to 8 with a switcher and, on the split system, those beyond the bank's key count;
// each box lights on its own page only.
TEST_F(MeMiscBoxesTest, EachPriorityBoxPlacesTheGroupsByItsOwnKeyGroup) {
  // The list 2,1,4,3,4,3,2,1 with K5-K8 below K1-K4, or above them.
  const std::vector<const char*> k5_below = {"K2", "K1", "K4", "K3", "K8", "K7", "K6", "K5"};
  const std::vector<const char*> k5_above = {"K8", "K7", "K6", "K5", "K2", "K1", "K4", "K3"};
  struct Case {
    const char* name;
    bool next_page;  // shown on the Next Key Priority page, else on the Key Priority page
    bool switcher;
    int32_t system_type;
    int32_t key_count;  // M/E-2's keys on the split system
    const char* group;  // of the box of the page; the other box has the other group
    std::vector<const char*> rows, other_rows;
    uint32_t dims;
  };
  const Case cases[] = {
      {"Key1-4 above, no switcher", false, false, 0, 8, "Key1-4", k5_below, k5_above, 0},
      {"Key5-8 above, no switcher", true, false, 0, 8, "Key5-8", k5_above, k5_below, 0},
      {"a switcher keeps K5-K8 below, dimmed", false, true, 0, 8, "Key5-8", k5_below, k5_below, 0xF0},
      {"split system: the level is M/E-2's key count", true, true, ST_SPLIT_SYSTEM_TYPE, 2, "Key5-8", k5_below,
       k5_below, 0xFC},
  };
  static const char* const kPositions[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  const struct Box {
    int32_t x;
    const char* title;
    std::string item;
  } boxes[] = {{300, "Priority", "M/E-2@Misc@Key Priority"}, {400, "Next Priority", "M/E-2@Misc@Next Key Priority"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActiveSwrCount = c.switcher ? 1 : 0;
    SwrModelType = c.system_type;
    MeKeyCount[1] = c.key_count;
    Show(c.next_page ? me2_priority_ : me2_key_priority_);
    const char* other = std::string(c.group) == "Key1-4" ? "Key5-8" : "Key1-4";
    PushAll({boxes[0].item + "#2,1,4,3,4,3,2,1", boxes[0].item + "@Key Group#" + (c.next_page ? other : c.group),
             boxes[1].item + "#2,1,4,3,4,3,2,1", boxes[1].item + "@Key Group#" + (c.next_page ? c.group : other)});
    Tick();
    for (int32_t b = 0; b < 2; ++b) {
      const bool lit = (b == 1) == c.next_page;
      StatusRowTable t = {};
      t.n = 8;
      for (int32_t i = 0; i < 8; ++i) {
        t.labels[i] = kPositions[i];
        t.values[i] = (lit ? c.rows : c.other_rows)[i];
        t.dim[i] = (c.dims >> i) & 1;
      }
      t.highlight = lit ? 1 : 0;
      const STBox box = BoxAt(boxes[b].x);
      EXPECT_TRUE(DrawnAs(RectAt(boxes[b].x), [&] {
        ST_DrawFrame(&box, t.highlight, boxes[b].title);
        ST_DrawTwoColumnTable(&box, &t);
      })) << boxes[b].title;
    }
  }
  MeKeyCount[1] = 8;
}

TEST_F(MeMiscBoxesTest, KeyAssignBoxesKeepTheKeysOfEachPgmBus) {
  EnableMp2();
  Show(me1_);
  ASSERT_EQ(Slot(4).renderer, ST_RenderPgmKeyAssign12);
  const std::vector<std::string> sent = SentLines();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "read Engineering Setup@Switcher@Config@PGM Config@List"), sent.end());
  Push(kPgmConfig + std::string("M/E-1 PGM1,x,Enable,Disable,Disable,Disable,Disable,Enable,Disable,Disable"));
  Tick();
  EXPECT_STREQ(PgmKeyText[0][0], "K1   \n  6  ");
  Push(kPgmConfig + std::string("M/E-1 PGM4,x,Disable,Disable,Disable,Disable,Disable,Disable,Disable,Disable"));
  Tick();
  EXPECT_STREQ(PgmKeyText[0][3], "     \n     ");
  // Another bank's list, or one with another field count, changes nothing.
  Push(kPgmConfig + std::string("M/E-2 PGM1,x,Disable,Disable,Disable,Disable,Disable,Disable,Disable,Disable"));
  Push(kPgmConfig + std::string("M/E-1 PGM1,x,Disable,Disable"));
  Tick();
  EXPECT_STREQ(PgmKeyText[0][0], "K1   \n  6  ");
  EXPECT_STREQ(PgmKeyText[1][0], "K1234\n 5678");
}

// White pixels of the value column of Key Assign row r (first or second text line).
int32_t WhiteInLine(const STBox& box, int32_t vl, int32_t vr, int32_t r, int32_t line, int32_t from = 0) {
  const int32_t y = box.y1 + 22 + 30 * r + 12 * line;
  return CountColour(box.x1 + vl + from, y, box.x1 + vr, y + 10, ST_WHITE);
}

TEST_F(MeMiscBoxesTest, KeyAssignRowsAreDimmedOutsideMp2AndBeyondTheKeyCount) {
  EnableMp2();
  const STBox box = BoxAt(500);
  // M/E-3 in its normal configuration: both rows dimmed.
  Show(me3_assign_);
  PushAll({"Engineering Setup@Switcher@Config@M/E Config@M/E-3#Standard",
           kPgmConfig + std::string("M/E-3 PGM1,x,Enable,Enable,Enable,Enable,Enable,Enable,Enable,Enable")});
  Tick();
  StatusRowTable t = {};
  t.n = 2;
  t.labels[0] = "1", t.labels[1] = "2";
  t.values[0] = PgmKeyText[2][0], t.values[1] = PgmKeyText[2][1];
  t.highlight = 1;
  t.dim[0] = t.dim[1] = 1;
  EXPECT_TRUE(DrawnAs(RectAt(500), [&] {
    ST_DrawFrame(&box, 1, "Key Assign");
    ST_DrawKeyAssignTable(&box, &t);
  }));
  EXPECT_EQ(WhiteInLine(box, t.valueColumn[0], t.valueColumn[1], 0, 0), 0);

  // In MP2 configuration the keys are shown; on the split system a bank of two keys dims the
  // digits of keys 3 to 8 (shown on M/E-1's Transition page: that system has no M/E-3).
  SwrModelType = ST_SPLIT_SYSTEM_TYPE;
  MeKeyCount[0] = 2;
  Show(me1_);
  PushAll({"Engineering Setup@Switcher@Config@M/E Config@M/E-1#Multi Program 2",
           kPgmConfig + std::string("M/E-1 PGM1,x,Enable,Enable,Enable,Enable,Enable,Enable,Enable,Enable")});
  Tick();
  const int32_t w = Text_Width("k", 3);
  EXPECT_STREQ(PgmKeyText[0][0], "K1234\n 5678");
  EXPECT_GT(WhiteInLine(box, 30, 50, 0, 0), 0);                       // "K12" stays bright
  const int32_t vl = 10 + Text_Width("1", 3) + 4 + 16;                // label column plus 2p
  EXPECT_EQ(WhiteInLine(box, vl, 84, 0, 0, 3 * w + 1), 0);            // keys 3 and 4
  EXPECT_EQ(WhiteInLine(box, vl, 84, 0, 1), 0);                        // keys 5 to 8
  // The other program's split type has no key count: keys 3 and 4 stay bright.
  SwrModelType = build::FourMe ? 1024 : 2048;
  Push(kPgmConfig + std::string("M/E-1 PGM1,x,Enable,Enable,Enable,Enable,Enable,Enable,Enable,Enable"));
  Tick();
  EXPECT_GT(WhiteInLine(box, vl, 84, 0, 0, 3 * w + 1), 0);
  MeKeyCount[0] = 8;
  SwrModelType = 0;

  // With a switcher present the second line (keys 5 to 8) is dimmed in every row.
  ActiveSwrCount = 1;
  Show(me1_);
  PushAll({kPgmConfig + std::string("M/E-1 PGM2,x,Enable,Enable,Enable,Enable,Enable,Enable,Enable,Enable")});
  Tick();
  EXPECT_GT(WhiteInLine(box, vl, 84, 1, 0), 0);
  EXPECT_EQ(WhiteInLine(box, vl, 84, 1, 1), 0);
}

}  // namespace
