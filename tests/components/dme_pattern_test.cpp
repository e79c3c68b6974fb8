// The DME wipe-pattern selector through the page engine and the scripted server: layouts, group
// tabs, cell touches, user-program registers, the item's echo with its knob tables, the grey-out
// and scrolling; and the group table itself.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "components/dme_pattern.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "kit/scrollbar.h"
#include "tests/components/data_widgets_support.h"
#include "tests/core/page_support.h"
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

// The whole table as data: each group's label and every cell in order, the ten descriptors slot by
// slot, and every knob of the four knob tables.
TEST_F(DmePatternTest, TheGroupsDescriptorsAndKnobTablesAsData) {
  // A list of cells: {first, last} runs, {0, n} for n empty cells.
  using Runs = std::vector<std::pair<int32_t, int32_t>>;
  auto cells = [](const Runs& runs) {
    std::vector<int32_t> out;
    for (const auto& r : runs) {
      if (r.first == 0) out.insert(out.end(), r.second, 0);
      for (int32_t n = r.first; r.first != 0 && n <= r.second; ++n) out.push_back(n);
    }
    return out;
  };
  const Runs slide = {{1001, 1008}, {1021, 1031}}, split = {{1011, 1013}, {0, 2}, {1041, 1048}},
             mirror = {{1355, 1358}, {0, 1}, {1365, 1365}}, trail = {{1371, 1372}},
             wave = {{1378, 1379}, {0, 3}, {1381, 1381}},
             page_turn = {{1301, 1313}, {1315, 1318}, {1341, 1345}, {0, 3}, {1321, 1333}, {1335, 1338}, {1346, 1350}},
             trans = {{1051, 1058}, {1061, 1064}, {1068, 1068}, {0, 2}, {1071, 1072}, {1074, 1074}, {1076, 1077},
                      {1088, 1088}, {1091, 1094}},
             sparkle_split = {{1391, 1391}, {1393, 1394}, {1396, 1396}, {1398, 1399}, {0, 4}, {1384, 1389}},
             sparkle = {{1391, 1391}, {1393, 1394}, {0, 1}, {1398, 1399}},
             page_turn2 = {{2701, 2713}, {2715, 2718}, {2741, 2745}, {0, 3}, {2721, 2733}, {2735, 2738}, {2746, 2750}};
  struct Group {
    int32_t code;
    const char* label;
    Runs runs;
  };
  const Group groups[] = {
      {17, "Slide /\nSqueeze", slide},
      {18, "Split /\nDoor", split},
      {20, "Mirror /\nSphere", mirror},
      {21, "Character\nTrail", trail},
      {22, "Wave /\nRipple", wave},
      {33, "Page Turn /\nRoll", page_turn},
      {34, "Frame I/O", {{1201, 1208}, {1221, 1224}}},
      {35, "2D Trans /\n3D Trans", trans},
      {36, "Sparkle /\nSplit Slide", sparkle_split},
      {38, "User\nProgram", {{1901, 1999}}},
      {49, "Resizer\nSlide /\nSqueeze", {{7001, 7008}, {7021, 7031}}},
      {50, "Resizer\nFrame I/O", {{7201, 7208}, {7221, 7224}}},
      {66, "Split /\nDoor", split},
      {82, "Split /\nDoor", {{1011, 1013}, {0, 2}, {1041, 1044}}},
      {84, "Sparkle", sparkle},
      {289, "Page Turn /\nRoll", page_turn2},
      {32785, "Slide /\nSqueeze", slide},
      {32786, "Split /\nDoor", split},
      {32787, "Flip\nTumble", {{1101, 1104}, {1109, 1110}, {1121, 1122}, {1124, 1124}, {1131, 1133}, {1135, 1135}}},
      {32788, "Mirror /\nSphere", mirror},
      {32789, "Character\nTrail", trail},
      {32790, "Wave /\nRipple", wave},
      {32801, "Page Turn /\nRoll", page_turn},
      {32802, "Frame I/O /\nP in P", {{1201, 1208}, {1221, 1224}, {0, 3}, {1251, 1251}}},
      {32803, "2D Trans /\n3D Trans", trans},
      {32804, "Sparkle /\nSplit Slide", sparkle_split},
      {32852, "Sparkle", sparkle},
      {32805, "Mosaic /\nDefocus", {{1701, 1701}, {0, 4}, {1702, 1702}}},
      {32806, "User\nProgram", {{1901, 1999}}},
      {32835, "Flip\nTumble", {{1101, 1102}}},
      {33041, "Slide /\nSqueeze", {{2601, 2608}, {2621, 2628}}},
      {33042, "P in P", {{2651, 2652}}},
      {33057, "Page Turn /\nRoll", page_turn2},
      {33058, "Frame I/O", {{2851, 2854}, {0, 1}, {2861, 2864}}},
      {33059, "3D Trans", {{2631, 2634}, {2642, 2642}, {2644, 2644}}},
      {33060, "Brick", {{2801, 2804}, {2811, 2814}}},
      {33062, "User\nProgram", {{2901, 2999}}},
      {33297, "Brick", {{3601, 3601}}},
      {33318, "User\nProgram", {{3901, 3999}}},
  };
  // Patterns with knobs; every other cell has none.
  auto knobs_of = [](int32_t n) -> const KnobRecord* {
    if (n >= 2851 && n <= 2854) return DmePatternKnobsA;
    if (n >= 2861 && n <= 2864) return DmePatternKnobsB;
    if ((n >= 2801 && n <= 2804) || (n >= 2811 && n <= 2814)) return DmePatternKnobsC;
    if (n == 3601) return DmePatternKnobsD;
    return nullptr;
  };
  for (const Group& g : groups) {
    const DmePatternGroup* row = DmePattern_FindGroup(g.code);
    ASSERT_NE(row, nullptr) << g.code;
    EXPECT_STREQ(row->label, g.label) << g.code;
    const std::vector<int32_t> want = cells(g.runs);
    std::vector<int32_t> got;
    for (int32_t i = 0; row->entries[i].number >= 0; ++i) {
      got.push_back(row->entries[i].number);
      EXPECT_EQ(row->entries[i].knobs, knobs_of(row->entries[i].number)) << g.code << " cell " << i;
    }
    EXPECT_EQ(got, want) << g.code;
  }

  // The descriptors: item path and the group code of each slot (0 empty).
  const char* const key = "~4@Pattern Select@Pattern";
  const char* const bank = "~2@Pattern Select@Pattern";
  struct Record {
    const char* path;
    std::vector<int32_t> slots;
  };
  const Record records[DME_PATTERN_RECORDS] = {
      {key, {17, 18, 0, 20, 21, 22, 33, 34, 35, 36, 0, 38, 49, 50}},
      {key, {17, 66, 0, 20, 21, 22, 33, 34, 35, 84, 0, 38, 49, 50}},
      {key, {17, 82, 0, 20, 21, 22, 33, 34, 0, 84, 0, 0, 49, 50}},
      {key, {0, 0, 0, 0, 0, 0, 289}},
      {bank, {32785, 32786, 32787, 32788, 32789, 32790, 32801, 32802, 32803, 32804, 32805, 32806, 49, 50}},
      {bank, {32785, 66, 32787, 32788, 32789, 32790, 32801, 32802, 32803, 32852, 32805, 32806, 49, 50}},
      {bank, {32785, 82, 32835, 32788, 32789, 32790, 32801, 32802, 0, 32852, 32805, 0, 49, 50}},
      {bank, {33041, 33042, 0, 0, 0, 0, 33057, 33058, 33059, 33060, 0, 33062}},
      {bank, {33041, 33042, 0, 0, 0, 0, 33057, 33058, 33059, 33060, 0, 33062}},
      {bank, {33297, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33318}},
  };
  for (int32_t r = 0; r < DME_PATTERN_RECORDS; ++r) {
    EXPECT_STREQ(DmePatternRecords[r].path, records[r].path) << "record " << r + 1;
    for (int32_t s = 0; s < DME_PATTERN_SLOTS; ++s) {
      const int32_t want = s < static_cast<int32_t>(records[r].slots.size()) ? records[r].slots[s] : 0;
      const int32_t got = DmePatternRecords[r].groups[s];
      // An empty slot may hold any code the group table lacks.
      if (want == 0)
        EXPECT_TRUE(got <= 0 || !DmePattern_FindGroup(got)) << "record " << r + 1 << " slot " << s;
      else
        EXPECT_EQ(got, want) << "record " << r + 1 << " slot " << s;
    }
  }

  // The knob tables, every knob with two decimals and the default step.
  struct Knob {
    int32_t id;
    const char* label;
    double minimum, maximum;
    const char* path;
  };
  const std::string panel = "LOCAL@Panel@Common@Knob";
  std::vector<Knob> a = {{5, "Delay", -100, 100, "4"}};
  std::vector<Knob> b = {{1, "Rot X", -100, 100, "0"}, {2, "Rot Y", -100, 100, "1"}, {3, "Rot Z", -100, 100, "2"},
                         {5, "Delay", -100, 100, "4"}};
  std::vector<Knob> c = {{1, "Side V\nSize X", 0.01, 8, "0"}, {2, "Side V\nSize Y", 0.01, 8, "1"},
                         {3, "Height", 0.01, 100, "2"}, {4, "Center X", -100, 100, "3"},
                         {5, "Center Y", -100, 100, "4"}};
  std::vector<Knob> d = {{1, "Side V\nSize X", 0.01, 8, "0"},     {2, "Side V\nSize Y", 0.01, 8, "1"},
                         {3, "Height", 0.01, 100, "2"},           {4, "Side V\nCenter X", -100, 100, "3"},
                         {5, "Side V\nCenter Y", -100, 100, "4"}, {0x11, "Side H\nSize X", 0.01, 8, "0"},
                         {0x12, "Side H\nSize Y", 0.01, 8, "1"},  {0x13, "Height", 0.01, 100, "2"},
                         {0x14, "Side H\nCenter X", -100, 100, "3"}, {0x15, "Side H\nCenter Y", -100, 100, "4"}};
  const std::pair<const KnobRecord*, std::vector<Knob>*> tables[] = {
      {DmePatternKnobsA, &a}, {DmePatternKnobsB, &b}, {DmePatternKnobsC, &c}, {DmePatternKnobsD, &d}};
  char name = 'A';
  for (const auto& t : tables) {
    size_t n = 0;
    for (const KnobRecord* k = t.first; k->id >= 1; ++k, ++n) {
      ASSERT_LT(n, t.second->size()) << name;
      const Knob& want = (*t.second)[n];
      EXPECT_EQ(k->id, want.id) << name << " " << n;
      EXPECT_STREQ(k->label, want.label) << name << " " << n;
      EXPECT_EQ(k->format, 2u) << name << " " << n;
      EXPECT_EQ(k->minimum, want.minimum) << name << " " << n;
      EXPECT_EQ(k->maximum, want.maximum) << name << " " << n;
      EXPECT_EQ(std::string(k->path), panel + want.path) << name << " " << n;
      EXPECT_EQ(k->step, 0) << name << " " << n;
    }
    EXPECT_EQ(n, t.second->size()) << name;
    ++name;
  }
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

  // Only the first twelve slots decide the knob column: a pattern of the Resizer groups (slots 12
  // and 13 of the three-row layout) comes forward and leaves the column as it was.
  if (kBank1chThreeRows) {
    NB_Create(DmePattern_FindGroup(33058)->entries[0].knobs, "Kept");
    Report(kItem, "7001");
    EXPECT_EQ(DmePattern_Group, 12);
    EXPECT_STREQ(NB_GetTitle(), "Kept");
    EXPECT_EQ(NBObjects[0].id, 5);
    Report(kItem, "1001");
    EXPECT_EQ(DmePattern_Group, 0);
    EXPECT_EQ(NBObjects[0].id, -1);
  }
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
  // A register that fills in while nothing else redraws the grid brightens its cell at the tick.
  EXPECT_TRUE(TextDrawnAt(CellX(3) + 19, CellY(3) + 54, "1904", 5, 0x787878, 0x000000, 0));
  Report("Effect@Effect@Attribute@List@DME1", "104,,Four,,,");
  Tick(10);
  EXPECT_TRUE(TextDrawnAt(CellX(3) + 19, CellY(3) + 54, "1904", 5, 0xFFFFFF, 0x000000, 0));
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

// Which pages grey the grid: the bank's MP2 side, the M/E split of the largest model, the second CCR
// flag of M/E-4's 2ch page and the 3ch page's models. A greyed grid shows its numbers dim. (swmenu5
// moves a bank page to the side the panel works before it is built, swmenu4 does not; swmenu4's
// largest model has no 3ch page at all.)
TEST_F(DmePatternTest, TheGridGreysByMp2SideSplitModeAndModel) {
  // A 3ch page of each build: swmenu4 has none for M/E-1, M/E-2 and PGM/PST.
  constexpr uint32_t k3ch = build::FourMe ? 0x13630000 : 0x12630000;
  const PageRecord pages[] = {
      {0x11610000, {"M/E-1", "DME Wipe", "1ch"}, {{KIND_DME_PATTERN, &DmePatternRecords[4], 0}}},
      {0x15610000, {"M/E-1", "DME Wipe", "1ch"}, {{KIND_DME_PATTERN, &DmePatternRecords[4], 0}}},
      {0x11620000, {"M/E-1", "DME Wipe", "2ch"}, {{KIND_DME_PATTERN, &DmePatternRecords[7], 0}}},
      {0x81620000, {"M/E-4", "DME Wipe", "2ch"}, {{KIND_DME_PATTERN, &DmePatternRecords[7], 0}}},
      {0x13620000, {"M/E-3", "DME Wipe", "2ch"}, {{KIND_DME_PATTERN, &DmePatternRecords[7], 0}}},
      {k3ch, {build::FourMe ? "M/E-3" : "M/E-2", "DME Wipe", "3ch"}, {{KIND_DME_PATTERN, &DmePatternRecords[9], 0}}},
      {PAGE_TABLE_END, {}, {}},
  };
  // The bank's MP2 side as the panel rows set it: 0 main, 1 sub.
  auto mp2_side = [](int32_t side) {
    Mp2Flag[0] = 1;
    MeMp2Flag[1] = 1;
    PanelMeAssign[0] = 1;
    PanelMp2Assign[0] = side;
  };
  struct Case {
    const char* what;
    uint32_t page;
    std::function<void()> setup;
    const char* first;  // the number of cell 0
    bool greyed;
    int32_t only = 0;  // 5 or 4: a case of that build only
  };
  const Case cases[] = {
      {"main side, no MP2", 0x11610000, [] {}, "1001", false},
      {"main side while the panel works the sub side", 0x11610000, [&] { mp2_side(1); }, "1001", true, 4},
      {"main side while the panel works the main side", 0x11610000, [&] { mp2_side(0); }, "1001", false},
      {"sub side with its DME wipe enabled", 0x15610000,
       [&] {
         mp2_side(1);
         DmeWipeSubEnable = 1;
       },
       "1001", false},
      {"sub side with its DME wipe off", 0x15610000, [&] { mp2_side(1); }, "1001", true},
      {"sub side while the panel works the main side", 0x15610000,
       [&] {
         mp2_side(0);
         DmeWipeSubEnable = 1;
       },
       "1001", true, 4},
      {"2ch, largest model, split mode 4", 0x11620000,
       [] {
         SwrModelType = kBig;
         MeSplitConfig.mode = 4;
       },
       "2601", true},
      {"2ch of M/E-1, largest model, split mode 3", 0x11620000,
       [] {
         SwrModelType = kBig;
         MeSplitConfig.mode = 3;
       },
       "2601", true},
      {"2ch, largest model, no split", 0x11620000, [] { SwrModelType = kBig; }, "2601", false},
      {"3ch of M/E-2, largest model, split mode 3", k3ch,
       [] {
         SwrModelType = kBig;
         MeSplitConfig.mode = 3;
       },
       "3601", true, 5},
      {"M/E-4 2ch with the second CCR flag", 0x81620000,
       [] {
         OneSwitcher(512);
         CcrConfigFlag2 = 1;
       },
       "2601", true},
      {"M/E-3 2ch with the second CCR flag", 0x13620000,
       [] {
         OneSwitcher(512);
         CcrConfigFlag2 = 1;
       },
       "2601", false},
      {"M/E-4 2ch without it", 0x81620000, [] { OneSwitcher(512); }, "2601", false},
      {"3ch in 3D mode", k3ch, [] { ThreeDMode = 1; }, "3601", true},
      {"3ch, model 512 with a switcher", k3ch, [] { OneSwitcher(512); }, "3601", true},
      {"3ch, model 512 without one", k3ch, [] { SwrModelType = 512; }, "3601", false},
      {"3ch, largest model, DME model 8", k3ch,
       [] {
         OneSwitcher(kBig);
         DmeModelType = 8;
       },
       "3601", true, 5},
      {"3ch, largest model, DME model 4", k3ch,
       [] {
         OneSwitcher(kBig);
         DmeModelType = 4;
       },
       "3601", false, 5},
  };
  for (const Case& c : cases) {
    if (c.only && c.only != build::MeCount) continue;
    SCOPED_TRACE(c.what);
    ResetPageModel();
    DmeWipeSubEnable = 0;
    CcrConfigFlag2 = 0;
    c.setup();
    UsePages(pages);
    Show(c.page);
    ASSERT_EQ(CurrentPageId, c.page);
    Tick(10);
    EXPECT_TRUE(TextDrawnAt(CellX(0) + 19, CellY(0) + 54, c.first, 5, c.greyed ? 0x787878 : 0xFFFFFF, 0x000000, 0));
  }
  DmeWipeSubEnable = 0;
  CcrConfigFlag2 = 0;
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
