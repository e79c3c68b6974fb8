// The DME wipe-pattern selector through the page engine and the scripted server: layouts, group
// tabs, cell touches, user-program registers, the item's echo with its knob tables, the grey-out
// and scrolling; and the group table itself.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "components/dme_pattern.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "kit/scrollbar.h"
#include "tests/components/data_widgets_support.h"
#if SW_ME_COUNT == 4
#include "build4/key_flags.h"
#endif

namespace data_widgets {
namespace {

constexpr int32_t kBig = build::FourMe ? 2048 : 1024;
constexpr const char* kItem = "M/E-1@DME Wipe@Pattern Select@Pattern";

const PageRecord kPages[] = {
    {0x11610000,
     {"M/E-1", "DME Wipe", "1ch"},
     {{KIND_DME_PATTERN, &DmePatternRecords[4], 0}, {KIND_KNOBS, nullptr, 0}, {KIND_PAGE_CODE, &kRecordingPair, 0}}},
    {0x11620000,
     {"M/E-1", "DME Wipe", "2ch"},
     {{KIND_DME_PATTERN, &DmePatternRecords[7], 0}, {KIND_KNOBS, nullptr, 0}, {KIND_PAGE_CODE, &kRecordingPair, 0}}},
    // A key page's 1ch pattern select; its own id (0x11160004) turns into the 0x0100 variant on
    // system type 256, which these tests keep apart.
    {0x11160E04,
     {"M/E-1", "Key1", "Transition", "DME Wipe Adjust", "1ch Pattern Select"},
     {{KIND_DME_PATTERN, &DmePatternRecords[0], 0}, {KIND_KNOBS, nullptr, 0}, {KIND_PAGE_CODE, &kRecordingPair, 0}}},
    {0x32E10000, {"Misc", "Other"}, {{KIND_PAGE_CODE, &kRecordingPair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

// The bank DME Wipe 1ch page (record 5) on system type 64 has three rows of cells and 18 tabs; the
// four-M/E build gives it three rows only on a key page whose key has its processed-key pages.
constexpr bool kBank1chThreeRows = !build::FourMe;
constexpr int32_t kBank1chTabY = kBank1chThreeRows ? 355 : 410;
// A point inside group slot i's tab.
constexpr int32_t TabX(int32_t i) { return 120 + 95 * (i % 6) + 10; }
constexpr int32_t TabY(int32_t tab_y, int32_t i) { return tab_y + 55 * (i / 6) + 10; }

// Cell i's corner, and a point inside its touch area.
constexpr int32_t CellX(int32_t i) { return 139 + 90 * (i % 5); }
constexpr int32_t CellY(int32_t i) { return 85 + 80 * (i / 5); }

// The share (0..1) of an image's pixels that the screen shows at (x, y).
double ImageShare(SDL_Surface* image, int32_t x, int32_t y) {
  if (!image) return 0;
  int32_t same = 0;
  for (int32_t j = 0; j < image->h; ++j)
    for (int32_t i = 0; i < image->w; ++i) same += Probe(x + i, y + j) == ImagePixel(image, i, j);
  return static_cast<double>(same) / (image->w * image->h);
}

// A pattern without its picture: the selector draws the framed text cell.
void DropPicture(int32_t n) {
  SDL_FreeSurface(GraphicsImages.pattern[n]);
  GraphicsImages.pattern[n] = nullptr;
}

class DmePatternTest : public DataWidgetTest {
 protected:
  void Open(uint32_t id) {
    UsePages(kPages);
    Show(id);
    Tick(10);
  }
  void PressCell(int32_t i) { Press(CellX(i) + 20, CellY(i) + 20); }
  std::vector<std::string> SentPatterns() {
    std::vector<std::string> out;
    for (const std::string& line : SentOnly({"put", "add", "remove"}))
      if (line.find("Pattern Select@Pattern") != std::string::npos) out.push_back(line);
    return out;
  }
};

TEST_F(DmePatternTest, TheGroupTableHoldsEveryGroupWithItsCount) {
  struct Case {
    int32_t code, count, first;
    const KnobRecord* knobs;
  } cases[] = {
      {17, 19, 1001, nullptr}, {18, 13, 1011, nullptr}, {20, 6, 1355, nullptr}, {21, 2, 1371, nullptr},
      {22, 6, 1378, nullptr},  {33, 47, 1301, nullptr}, {34, 12, 1201, nullptr}, {35, 25, 1051, nullptr},
      {36, 16, 1391, nullptr}, {38, 99, 1901, nullptr}, {49, 19, 7001, nullptr}, {50, 12, 7201, nullptr},
      {66, 13, 1011, nullptr}, {82, 9, 1011, nullptr},  {84, 6, 1391, nullptr},  {289, 47, 2701, nullptr},
      {32785, 19, 1001, nullptr}, {32786, 13, 1011, nullptr}, {32787, 13, 1101, nullptr},
      {32788, 6, 1355, nullptr}, {32789, 2, 1371, nullptr}, {32790, 6, 1378, nullptr},
      {32801, 47, 1301, nullptr}, {32802, 16, 1201, nullptr}, {32803, 25, 1051, nullptr},
      {32804, 16, 1391, nullptr}, {32852, 6, 1391, nullptr}, {32805, 6, 1701, nullptr},
      {32806, 99, 1901, nullptr}, {32835, 2, 1101, nullptr}, {33041, 16, 2601, nullptr},
      {33042, 2, 2651, nullptr}, {33057, 47, 2701, nullptr}, {33058, 9, 2851, DmePatternKnobsA},
      {33059, 6, 2631, nullptr}, {33060, 8, 2801, DmePatternKnobsC}, {33062, 99, 2901, nullptr},
      {33297, 1, 3601, DmePatternKnobsD}, {33318, 99, 3901, nullptr},
  };
  int32_t rows = 0;
  while (DmePatternGroups[rows].code != -1) ++rows;
  EXPECT_EQ(rows, static_cast<int32_t>(sizeof cases / sizeof cases[0]));
  for (const Case& c : cases) {
    const DmePatternGroup* g = DmePattern_FindGroup(c.code);
    ASSERT_NE(g, nullptr) << c.code;
    EXPECT_EQ(DmePattern_GroupCount(g), c.count) << c.code;
    EXPECT_EQ(g->entries[0].number, c.first) << c.code;
    EXPECT_EQ(g->entries[0].knobs, c.knobs) << c.code;
  }
  // The spots the table's ranges are easy to get wrong at.
  const DmePatternGroup* page_turn = DmePattern_FindGroup(33);
  EXPECT_EQ(page_turn->entries[13].number, 1315);
  EXPECT_EQ(page_turn->entries[22].number, 0);
  EXPECT_EQ(page_turn->entries[25].number, 1321);
  EXPECT_EQ(page_turn->entries[46].number, 1350);
  const DmePatternGroup* frame_io = DmePattern_FindGroup(33058);
  EXPECT_EQ(frame_io->entries[4].number, 0);
  EXPECT_EQ(frame_io->entries[5].knobs, DmePatternKnobsB);
  EXPECT_EQ(DmePattern_FindGroup(35)->entries[24].number, 1094);
  EXPECT_EQ(DmePattern_FindGroup(12345), nullptr);
  // Knob table D has ten knobs on two pages, items Knob0..Knob4 twice.
  int32_t d = 0;
  while (DmePatternKnobsD[d].id >= 1) ++d;
  EXPECT_EQ(d, 10);
  EXPECT_EQ(DmePatternKnobsD[5].id, 0x11);
  EXPECT_STREQ(DmePatternKnobsD[9].path, "LOCAL@Panel@Common@Knob4");
  EXPECT_STREQ(DmePatternKnobsA[0].label, "Delay");
  EXPECT_EQ(DmePatternKnobsC[0].minimum, 0.01);
}

TEST_F(DmePatternTest, ThreeRowLayoutSubscribesAndACellSendsItsPattern) {
  SwrModelType = 64;
  Open(0x11610000);
  const ScrollBarRecord bar = ScrollBar_Get(0);
  EXPECT_EQ(bar.x, 620);
  EXPECT_EQ(bar.y, 80);
  EXPECT_EQ(bar.height, kBank1chThreeRows ? 246 : 322);
  EXPECT_EQ(bar.visible, kBank1chThreeRows ? 3 : 4);
  // 18 tabs from y 355 (slot 0 selected, slot 12 on the third row), or 12 from y 410.
  EXPECT_GT(ImageShare(Graphics_Image(IMG_PSEL_on), 120, kBank1chTabY), 0.5);
  if (kBank1chThreeRows) {
    EXPECT_GT(ImageShare(Graphics_Image(IMG_PSEL_off), 120, 465), 0.5);
  }
  EXPECT_EQ(SentPatterns(), std::vector<std::string>{std::string("add ") + kItem});

  PressCell(0);
  EXPECT_EQ(SentPatterns(), std::vector<std::string>{std::string("put ") + kItem + "#1001"});
  Pass(10);  // the flash shifts the cell's contents by 2
  EXPECT_TRUE(TextDrawnAt(CellX(0) + 21, CellY(0) + 56, "1001", 5, 0xFFFFFF, 0x000000, 0));
  Pass(150);
  Pass(10);
  EXPECT_TRUE(TextDrawnAt(CellX(0) + 19, CellY(0) + 54, "1001", 5, 0xFFFFFF, 0x000000, 0));
  EXPECT_EQ(DmePattern_Current, -1);  // only the echo changes it

  // A pattern without a picture is a framed cell.
  DropPicture(1002);
  DispatchMessage(LMSG_SBSEL, 1, 0, -1, 0);  // any grid redraw
  Tick(10);
  EXPECT_EQ(Probe(CellX(1) + 4, CellY(1) + 20), 0xFFFFFFu);
  EXPECT_EQ(Probe(CellX(1) + 30, CellY(1) + 20), 0x000000u);
}

TEST_F(DmePatternTest, UserProgramCellsFollowTheRegisterStore) {
  SwrModelType = 64;
  for (int32_t n = 1901; n <= 1910; ++n) DropPicture(n);
  Open(0x11610000);
  Report("Effect@Effect@Attribute@List@DME1", "101,,Wipe One,,,");
  Report("Effect@Effect@Attribute@List@DME1", "102,E,,,,");
  Press(TabX(11), TabY(kBank1chTabY, 11));  // slot 11, "User\nProgram"
  EXPECT_EQ(DmePattern_Group, 11);
  Tick(10);
  EXPECT_TRUE(TextDrawnAt(CellX(0) + 19, CellY(0) + 54, "1901", 5, 0xFFFFFF, 0x000000, 0));
  EXPECT_TRUE(TextDrawnAt(CellX(1) + 19, CellY(1) + 54, "1902", 5, 0x787878, 0x000000, 0));
  EXPECT_GT(CountColour(CellX(0) + 5, CellY(0) + 8, CellX(0) + 64, CellY(0) + 30, 0xFFFFFF), 0);
  Sent();
  PressCell(1);  // an empty register cannot be chosen
  EXPECT_TRUE(SentPatterns().empty());
  PressCell(0);
  EXPECT_EQ(SentPatterns(), std::vector<std::string>{std::string("put ") + kItem + "#1901"});

  // A register that fills in is shown bright at the next tick.
  const size_t from = SeenMessages().size();
  Report("Effect@Effect@Attribute@List@DME1", "102,,Two,,,");
  EXPECT_FALSE(SeenOf(LMSG_REGISTER, from).empty());
  Pass(200);
  EXPECT_TRUE(TextDrawnAt(CellX(1) + 19, CellY(1) + 54, "1902", 5, 0xFFFFFF, 0x000000, 0));

  // Default Recall mode: presses do nothing.
  Frame_SetDefaultRecall(1);
  PressCell(0);
  Press(TabX(0), TabY(kBank1chTabY, 0));
  Frame_SetDefaultRecall(0);
  EXPECT_TRUE(SentPatterns().empty());
  EXPECT_EQ(DmePattern_Group, 11);

  // The teardown unsubscribes and ends the register notices.
  Show(0x32E10000);
  EXPECT_EQ(SentPatterns(), std::vector<std::string>{std::string("remove ") + kItem});
  const size_t after = SeenMessages().size();
  Report("Effect@Effect@Attribute@List@DME1", "103,,Three,,,");
  EXPECT_TRUE(SeenOf(LMSG_REGISTER, after).empty());
  EXPECT_EQ(ScrollBar_Get(0).used, 0);
}

TEST_F(DmePatternTest, TheEchoSelectsThePatternAndBringsItsKnobs) {
  Open(0x11620000);
  Sent();
  Report(kItem, "2851");
  EXPECT_EQ(DmePattern_Current, 2851);
  EXPECT_EQ(DmePattern_Group, 7);
  EXPECT_STREQ(NB_GetTitle(), "2851");
  EXPECT_EQ(NBObjects[0].id, 5);
  EXPECT_STREQ(NBObjects[0].label, "Delay");
  const std::vector<std::string> adds = SentOnly({"add"});
  EXPECT_NE(std::find(adds.begin(), adds.end(), "add Panel@Common@Knob4"), adds.end());
  Tick(10);
  EXPECT_EQ(Probe(CellX(0) + 2, CellY(0) + 2), 0x168F8Bu);

  // Greyed (system type 1024 with M/E split mode 4): the knobs leave and the cell turns orange.
  SwrModelType = kBig;
  MeSplitConfig.mode = 4;
  Report("M/E-1@DME Wipe Sub Enable", "true");
  Tick(10);
  EXPECT_EQ(Probe(CellX(0) + 2, CellY(0) + 2), 0xC07216u);
  EXPECT_EQ(NBObjects[0].id, -1);
  EXPECT_EQ(DmePattern_HeldPattern, 2851);
  Sent();
  // The grey-out ends: the held pattern is sent again and its echo brings the knobs back.
  SwrModelType = 0;
  Report("M/E-1@DME Wipe Sub Enable", "true");
  Tick(10);
  EXPECT_EQ(SentPatterns(), std::vector<std::string>{std::string("put ") + kItem + "#2851"});
  Report(kItem, "2851");
  EXPECT_EQ(DmePattern_HeldPattern, 0);
  EXPECT_STREQ(NB_GetTitle(), "2851");
  EXPECT_EQ(NBObjects[0].id, 5);

  // The same value again changes nothing; one that no group holds leaves the knobs alone.
  Report(kItem, "2851");
  Report(kItem, "9999");
  EXPECT_EQ(DmePattern_Current, 9999);
  EXPECT_STREQ(NB_GetTitle(), "2851");
  EXPECT_EQ(NBObjects[0].id, 5);
  // A pattern without knobs empties the column.
  Report(kItem, "2601");
  EXPECT_EQ(DmePattern_Group, 0);
  EXPECT_EQ(NBObjects[0].id, -1);
}

TEST_F(DmePatternTest, FourRowLayoutScrollsAGroupToItsLastRows) {
  SwrModelType = 256;
  Open(0x11160E04);
  EXPECT_EQ(ScrollBar_Get(0).height, 322);
  EXPECT_GT(ImageShare(Graphics_Image(IMG_PSEL_on), 120, 410), 0.5);
  Press(TabX(8), TabY(410, 8));  // slot 8: "2D Trans /\n3D Trans", 25 entries
  EXPECT_EQ(DmePattern_Group, 8);
  for (int i = 0; i < 5; ++i) DispatchMessage(LMSG_SBSEL, 2, 0, 1, 0);
  EXPECT_EQ(DmePattern_Scroll, 10);  // first row 2 at most
  const ScrollBarRecord bar = ScrollBar_Get(0);
  EXPECT_EQ(bar.position, 2);
  EXPECT_EQ(bar.visible, 4);
  EXPECT_EQ(bar.total, 6);
  DispatchMessage(LMSG_SBSEL, 0, 0, 2, 0);  // a track touch at 2 or less: the first row
  EXPECT_EQ(DmePattern_Scroll, 0);
  DispatchMessage(LMSG_SBSEL, 0, 0, 4, 0);
  EXPECT_EQ(DmePattern_Scroll, 10);
  // The selected group survives a page change.
  Show(0x32E10000);
  Open(0x11160E04);
  EXPECT_EQ(DmePattern_Group, 8);
}

TEST_F(DmePatternTest, TheKeyPageLayoutFollowsTheSystemType) {
#if SW_ME_COUNT == 4
  MeKeyFlagTable[0][0] = 0;
#endif
  SwrModelType = kBig;
  Open(0x11160E04);
  // swmenu4 gives the key three rows only while it has its processed-key pages.
  EXPECT_EQ(ScrollBar_Get(0).height, build::FourMe ? 322 : 246);
#if SW_ME_COUNT == 4
  MeKeyFlagTable[0][0] = 1;
  Open(0x11160E04);
  EXPECT_EQ(ScrollBar_Get(0).height, 246);
#endif
  SwrModelType = 256;
  Open(0x11160E04);
  EXPECT_EQ(ScrollBar_Get(0).height, 322);
}

TEST_F(DmePatternTest, TheWheelHookMovesAPointOverTheGridOntoTheArrows) {
  int32_t x = 300, y = 200;
  SwrModelType = 64;
  Open(0x11610000);
  const ScrollBarRecord bar = ScrollBar_Get(0);
  EXPECT_EQ(DmePattern_WheelToArrow(&x, &y, 4), 1);
  EXPECT_EQ(x, bar.up_x0);
  EXPECT_EQ(y, bar.up_y0);
  x = 300, y = 200;
  EXPECT_EQ(DmePattern_WheelToArrow(&x, &y, 5), 1);
  EXPECT_EQ(y, bar.down_y1);
  x = 100, y = 200;
  EXPECT_EQ(DmePattern_WheelToArrow(&x, &y, 4), 0);
  Show(0x32E10000);
  x = 300, y = 200;
  EXPECT_EQ(DmePattern_WheelToArrow(&x, &y, 4), 0);
}

}  // namespace
}  // namespace data_widgets
