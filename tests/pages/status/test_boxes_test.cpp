// The status style test page with its twelve sample boxes, and the clip-transition boxes with a
// clip of the frame-memory model (real fonts).
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "components/page_code.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "framememory/fm_model.h"
#include "kit/text.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"
#include "pages/status/test_boxes.h"
#include "tests/pages/status/render_check.h"
#include "tests/pages/status/status_harness.h"

namespace {

using st_test::DrawnAs;
using st_test::PixelRect;
using st_test::Slot;
using st_test::StatusHarness;
using st_test::TestPage;

int32_t HookCreate(const void* d, uint32_t a) { return Hook_Create(static_cast<const PageProcPair*>(d), a); }

// The status boxes, then the test page's own code.
const PageKindOps* StyleKinds() {
  static PageKindOps kinds[KIND_COUNT] = {};
  kinds[KIND_STATUS] = {ST_Create, ST_Handle};
  kinds[KIND_PAGE_CODE] = {HookCreate, Hook_Handle};
  return kinds;
}

class StatusStylePageTest : public StatusHarness {
 protected:
  StatusStylePageTest() : StatusHarness(true) {}
  void SetUp() override {
    StatusHarness::SetUp();
    style_.record.comp[1] = {KIND_PAGE_CODE, &StatusStylePageCode, 0};
    AddPage(style_);
    Page_InstallKinds(StyleKinds());
  }
  TestPage style_{0x33150000, "Status@Style Test", StatusStyleTestSet};
};

TEST_F(StatusStylePageTest, EnteringLoadsThePicturesAndPostsTheSettings) {
  ScopedWorkDir assets(AssetDir());  // the page loads its pictures from graphics/
  Show(style_);
  for (const char* item : {"LOCAL@Background Color", "LOCAL@Display Invert", "LOCAL@Display Grayout",
                           "LOCAL@Display Small Font"}) {
    const auto& seen = st_test::SeenItems();
    EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(std::string(item), std::string("false"))), seen.end())
        << item;
  }
  // The boxes draw once a setting changes; the pictures are the page's own.
  DispatchMessage(LMSG_KNOBVAR, 1, 200, 1, 0);
  Tick();
  EXPECT_EQ(StatusStyle.red, 200);
  EXPECT_EQ(AtProbePoint("tst_image", 120, 185), PictureProbe("tst_image"));  // Image1 at 100,165
  EXPECT_EQ(AtProbePoint("ptn/1", 420, 95), PictureProbe("ptn/1"));  // Image2 at 400,75
  EXPECT_EQ(AtProbePoint("ptn/1005", 520, 95), PictureProbe("ptn/1005"));
  EXPECT_EQ(AtProbePoint("ptn/1101", 620, 95), PictureProbe("ptn/1101"));
  const STBox values = {1, 300, 75, 399, 164};
  StatusRowTable t = {};
  t.n = 4;
  const char* labels[4] = {" R ", " G ", " B ", "Gry"};
  const char* texts[4] = {"200.00", "0.00", "0.00", "200.00"};
  for (int32_t i = 0; i < 4; ++i) t.labels[i] = labels[i], t.values[i] = texts[i];
  EXPECT_TRUE(DrawnAs({300, 75, 399, 164}, [&] {
    ST_DrawFrame(&values, 0, "TEST str_val");
    ST_DrawValueTable(&values, &t);
  }));
}

TEST_F(StatusStylePageTest, TheSmallFontToggleRedrawsEveryBoxAtTheNextTick) {
  Show(style_);
  st_test::SeenItems().clear();
  UpdateRecorder updates;
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Display Small Font"),
                  reinterpret_cast<intptr_t>("*"), 0, 0);
  const auto& seen = st_test::SeenItems();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), std::make_pair(std::string("LOCAL@Display Small Font"), std::string("true")));
  EXPECT_EQ(StatusStyle.smallFont, 1);
  Tick();
  for (const StatusBoxDef* row = StatusStyleTestSet; row->id >= 1; ++row) {
    const UpdateRect r = {row->x1, row->y1, row->x2 - row->x1 + 1, row->y2 - row->y1 + 1};
    EXPECT_NE(std::find(updates.Rects().begin(), updates.Rects().end(), r), updates.Rects().end()) << row->x1;
  }
  const STBox label = {1, 100, 75, 199, 164};
  EXPECT_TRUE(DrawnAs({100, 75, 199, 164}, [&] {
    ST_DrawFrame(&label, 0, "TEST");  // the title stays in font 3
    ST_DrawCenterLabel(&label, "Nomal", 0);
    ST_DrawBottomLabel(&label, "Nomal", 0);
  }));
  // Invert and grey-out: inverted labels, then the dim overlay.
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Display Invert"), reinterpret_cast<intptr_t>("*"), 0, 0);
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Display Grayout"), reinterpret_cast<intptr_t>("*"), 0, 0);
  Tick();
  EXPECT_TRUE(DrawnAs({100, 75, 199, 164}, [&] {
    ST_DrawFrame(&label, 0, "TEST");
    ST_DrawCenterLabel(&label, "Nomal", 1);
    ST_DrawBottomLabel(&label, "Nomal", 1);
    ST_DrawDim(&label, 0);
  }));
}

// Each knob of the page sets its own setting, and the background button toggles and posts its item.
TEST_F(StatusStylePageTest, KnobsAndTheBackgroundButtonSetTheirOwnSettings) {
  Show(style_);
  struct KnobCase {
    intptr_t knob;
    int32_t StatusStyleSettings::*setting;
  };
  const KnobCase cases[] = {{1, &StatusStyleSettings::red},      {2, &StatusStyleSettings::green},
                            {3, &StatusStyleSettings::blue},     {4, &StatusStyleSettings::dimAlpha},
                            {17, &StatusStyleSettings::imageX},  {18, &StatusStyleSettings::imageY}};
  for (const KnobCase& c : cases) {
    SCOPED_TRACE(c.knob);
    StatusStyle = ST_DefaultStyle;
    StatusStyleSettings expected = StatusStyle;
    expected.*c.setting = 37;
    DispatchMessage(LMSG_KNOBVAR, c.knob, 37, 1, 0);
    for (auto field : {&StatusStyleSettings::red, &StatusStyleSettings::green, &StatusStyleSettings::blue,
                       &StatusStyleSettings::dimAlpha, &StatusStyleSettings::imageX, &StatusStyleSettings::imageY})
      EXPECT_EQ(StatusStyle.*field, expected.*field);
  }
  st_test::SeenItems().clear();
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Background Color"), reinterpret_cast<intptr_t>("*"),
                  0, 0);
  EXPECT_EQ(StatusStyle.background, 1);
  ASSERT_FALSE(st_test::SeenItems().empty());
  EXPECT_EQ(st_test::SeenItems().back(), std::make_pair(std::string("LOCAL@Background Color"), std::string("true")));
}

// ---- Clip-transition boxes ----------------------------------------------------------------------

class ClipBoxesTest : public StatusHarness {
 protected:
  ClipBoxesTest() : StatusHarness(true) {}
  void SetUp() override {
    StatusHarness::SetUp();
    thumbnail_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 56, 32, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(thumbnail_, nullptr, SDL_MapRGB(thumbnail_->format, 0x12, 0x34, 0x56));
    // The clip "CLP": 30 main frames MCLP0001..MCLP0030 in registers 100..129; its current frame
    // (the middle one, 15) has the thumbnail.
    FMCtrl_SetRegMax(200);
    for (int32_t frame = 1; frame <= 30; ++frame) {
      char sense[32];
      std::snprintf(sense, sizeof sense, "%d,81,MCLP%04d", 100 + frame, frame);
      FMCtrl_FileNameSenseMsg(sense);
    }
    FmRegisterTable[0][115].thumbnail = thumbnail_;
  }
  void TearDown() override {
    FmRegisterTable[0][115].thumbnail = nullptr;
    SDL_FreeSurface(thumbnail_);
    SwrFormat = 0;
    StatusHarness::TearDown();
  }
  // The recall thumbnail value of a clip file: its name with bit 7 set in the first byte.
  static std::string ClipFile(const std::string& name) {
    std::string v = name;
    v[0] = static_cast<char>(static_cast<unsigned char>(v[0]) | 0x80);
    return v;
  }
  SDL_Surface* thumbnail_ = nullptr;
  const std::string misc_ = "M/E-2@Misc@";
};

TEST_F(ClipBoxesTest, WithoutAFrameMemoryClipTypeTheBoxesStayBlack) {
  Show(pages_.me2_clip);
  PushAll({misc_ + "Transition@Clip Transition Type#Off", misc_ + "Transition@Transition Type@Mix#true",
           "Frame Mem@Recall@Recall Thumbnail@FM1#" + ClipFile("MCLP0001")});
  Tick();
  EXPECT_EQ(CountOther(112, 81, 684, 246, ST_BLACK), 0);
}

TEST_F(ClipBoxesTest, TheThumbnailBoxShowsTheClipItsDurationAndDirection) {
  Show(pages_.me2_clip);
  const std::string file = ClipFile("MCLP0001");
  PushAll({misc_ + "Transition@Clip Transition Type#FM1&2", "Frame Mem@Recall@Recall Thumbnail@FM1#" + file,
           misc_ + "Clip Transition@Clip Direction@Reverse#true"});
  Tick();
  EXPECT_EQ(Probe(112, 164), ST_WHITE);  // the outline
  EXPECT_EQ(Probe(112 + 7 + 5 + 28, 164 + 19 + 3 + 16), 0x123456u);  // the clip's thumbnail
  EXPECT_TRUE(DrawnAs({112 + 90, 164 + 19, 304 - 1, 164 + 33 + 12}, [] {
    Draw_Text(202, 183, "Duration", 3, ST_WHITE);
    Draw_Text(202, 197, "00:01:00 [30]", 3, ST_WHITE);
  }));
  EXPECT_TRUE(DrawnAs({112 + 90, 164 + 51, 304 - 1, 164 + 65 + 12}, [] {
    Draw_Text(202, 215, "Direction", 3, ST_WHITE);
    Draw_Text(202, 229, "Reverse", 3, ST_WHITE);
  }));
  // The stored value keeps its marked first byte, so a redraw finds the clip again.
  EXPECT_EQ(std::string(Slot(1).value[1]), file);
  SwrFormat = 3;  // 720p halves clip lengths
  Push(misc_ + "Clip Transition@Clip Direction@Normal/Reverse#true");
  Tick();
  EXPECT_TRUE(DrawnAs({112 + 90, 164 + 19, 304 - 1, 164 + 65 + 12}, [] {
    Draw_Text(202, 183, "Duration", 3, ST_WHITE);
    Draw_Text(202, 197, "00:00:15 [15]", 3, ST_WHITE);
    Draw_Text(202, 215, "Direction", 3, ST_WHITE);
    Draw_Text(202, 229, "Reverse [N/R]", 3, ST_WHITE);
  }));
  // A touch on the box opens the bank's clip page.
  Press(200, 200);
  EXPECT_EQ(RequestedPageId, 0x12760001u);
}

TEST_F(ClipBoxesTest, TheTimelineDrawsSpansAndCursorsOnlyWithARate) {
  const int32_t x = 308, y = 81;
  const std::vector<std::string> common = {
      misc_ + "Transition@Clip Transition Type#FM1&2", "Frame Mem@Recall@Recall Thumbnail@FM1#" + ClipFile("MCLP0001"),
      misc_ + "Clip Transition@BKGD Start TC#0", misc_ + "Clip Transition@BKGD Stop TC#30",
      misc_ + "Clip Transition@Start TC#0", misc_ + "Clip Transition@Current#15"};
  Show(pages_.me2_clip);
  std::vector<std::string> lines = common;
  lines.push_back(misc_ + "Transition@Transition Type@Mix@Transition Rate#0");
  PushAll(lines);
  Tick();
  EXPECT_EQ(Probe(x + 100, y + 46), 0x49E69Eu);  // the bar
  EXPECT_EQ(CountOther(x + 93, y + 75, x + 283, y + 87, ST_BLACK), 0);
  EXPECT_EQ(CountColour(x + 93, y + 44, x + 283, y + 150, 0xFF0000), 0);

  Show(pages_.me2_clip);
  lines = common;
  lines.push_back(misc_ + "Transition@Transition Type@Mix@Transition Rate#30");
  PushAll(lines);
  Tick();
  EXPECT_EQ(Probe(x + 100, y + 75), 0x969696u);  // the background span, its top row
  EXPECT_EQ(Probe(x + 100, y + 81), 0x5A5A5Au);
  EXPECT_EQ(Probe(x + 100, y + 115), 0x969696u);  // the clip span
  EXPECT_EQ(Probe(x + 93 + 94, y + 60), 0xFF0000u);  // both cursors at frame 15 of 30
  EXPECT_EQ(Probe(x + 93 + 94, y + 120), 0xFF0000u);
  EXPECT_EQ(Probe(x + 91, y + 100), ST_WHITE);
}

// The frame counts of the clip boxes: the background transition's rate, and the timeline's current
// frame, spans and rate; a clip that would run past 999 stops there, and a rate of 0 still writes
// every count.
TEST_F(ClipBoxesTest, TheClipBoxesWriteTheirFrameCounts) {
  const int32_t bx = 112, by = 81;  // the background transition box
  const int32_t x = 308, y = 81;    // the timeline box
  const struct {
    const char* name;
    int32_t clip_start, bkgd_start, bkgd_stop, current, rate;
    const char* clip_stop;
  } cases[] = {{"a clip of 30 frames from frame 5", 5, 2, 28, 15, 30, "Stop [35]"},
               {"a clip past 999, no rate", 975, 40, 100, 7, 0, "Stop [999]"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen_.Clear(0);
    Show(pages_.me2_clip);
    const std::string clip = misc_ + "Clip Transition@";
    PushAll({misc_ + "Transition@Clip Transition Type#FM1&2",
             "Frame Mem@Recall@Recall Thumbnail@FM1#" + ClipFile("MCLP0001"),
             clip + "Start TC#" + std::to_string(c.clip_start), clip + "BKGD Start TC#" + std::to_string(c.bkgd_start),
             clip + "BKGD Stop TC#" + std::to_string(c.bkgd_stop), clip + "Current#" + std::to_string(c.current),
             misc_ + "Transition@Transition Type@Mix@Transition Rate#" + std::to_string(c.rate)});
    Tick();
    const std::string rate = "Trans Rate [" + std::to_string(c.bkgd_stop - c.bkgd_start) + "]";
    EXPECT_TRUE(DrawnAs({bx + 90, by + 24, bx + 191, by + 36},
                        [&] { Draw_Text(bx + 90, by + 24, rate.c_str(), 3, ST_WHITE); }));
    // Above the timeline: the current frame, the rate and the timeline's start.
    EXPECT_TRUE(DrawnAs({x + 1, y + 1, x + 375, y + 43}, [&] {
      Draw_Text(x + 155, y + 20, ("Current [" + std::to_string(c.current) + "]").c_str(), 3, ST_WHITE);
      Draw_Text(x + 281, y + 15, "Trans Rate", 3, 0x49E69E);
      Draw_Text(x + 281, y + 28, ("[" + std::to_string(c.rate) + "]").c_str(), 3, 0x49E69E);
      Draw_Text(x + 81, y + 28, "[0]", 3, ST_WHITE);
    }));
    // Left of the timeline the starts of both rows, right of it their stops.
    EXPECT_TRUE(DrawnAs({x + 1, y + 60, x + 90, y + 140}, [&] {
      Draw_Text(x + 12, y + 67, "BKGD Trans", 3, 0xE48B1B);
      Draw_Text(x + 12, y + 81, ("Start [" + std::to_string(c.bkgd_start) + "]").c_str(), 3, ST_WHITE);
      Draw_Text(x + 12, y + 110, "FM1&2 Clip", 3, 0x78FFFF);
      Draw_Text(x + 12, y + 124, ("Start [" + std::to_string(c.clip_start) + "]").c_str(), 3, ST_WHITE);
    }));
    EXPECT_TRUE(DrawnAs({x + 286, y + 60, x + 375, y + 140}, [&] {
      Draw_Text(x + 306, y + 81, ("Stop [" + std::to_string(c.bkgd_stop) + "]").c_str(), 3, ST_WHITE);
      Draw_Text(x + 306, y + 124, c.clip_stop, 3, ST_WHITE);
    }));
  }
}

// The clip boxes title the frame-memory pair of the clip type; the timeline names the background
// transition's row.
TEST_F(ClipBoxesTest, TheClipBoxesNameThePairOfTheClipType) {
  const int32_t tx = 308, ty = 81;  // the timeline box
  const struct {
    const char* type;
    const char* title;
    const char* thumbnail;  // the pair's first frame memory
  } cases[] = {{"FM1&2", "FM1&2 Clip", "FM1"}, {"FM3&4", "FM3&4 Clip", "FM3"},
               {"FM5&6", "FM5&6 Clip", "FM5"}, {"FM7&8", "FM7&8 Clip", "FM7"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    screen_.Clear(0);
    Show(pages_.me2_clip);
    PushAll({misc_ + "Transition@Clip Transition Type#" + c.type,
             std::string("Frame Mem@Recall@Recall Thumbnail@") + c.thumbnail + "#" + ClipFile("MCLP0001"),
             misc_ + "Clip Transition@Current#0"});
    Tick();
    EXPECT_TRUE(DrawnAs({112 + 11, 164 + 6, 112 + 85, 164 + 18},
                        [&] { Draw_Text(112 + 11, 164 + 6, c.title, 3, 0x78FFFF); }));
    EXPECT_TRUE(DrawnAs({tx + 12, ty + 110, tx + 85, ty + 122},
                        [&] { Draw_Text(tx + 12, ty + 110, c.title, 3, 0x78FFFF); }));
    EXPECT_TRUE(DrawnAs({tx + 12, ty + 67, tx + 85, ty + 79},
                        [&] { Draw_Text(tx + 12, ty + 67, "BKGD Trans", 3, 0xE48B1B); }));
  }
}

}  // namespace
