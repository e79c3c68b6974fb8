// The box set catalogue: rows and items of every set, the places and targets of the rows, and the
// item paths that are easy to get wrong.
#include "pages/status/catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/build_config.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

namespace {

struct SetEntry {
  const char* name;
  const StatusBoxDef* rows;
};

const SetEntry kSets[] = {
    {"KeyStatusSet", KeyStatusSet},
    {"WipeStatusSet", WipeStatusSet},
    {"WipeStatusSetMp2", WipeStatusSetMp2},
    {"MiscStatusSet", MiscStatusSet},
    {"MiscStatusSetMp2", MiscStatusSetMp2},
    {"DmeStatusPageSet", DmeStatusPageSet},
    {"DmeStatusPageSetSub", DmeStatusPageSetSub},
    {"DmeStatusPageSetSmall", DmeStatusPageSetSmall},
    {"Dme3dParamSet", Dme3dParamSet},
    {"Dme3dLocalTargetSet", Dme3dLocalTargetSet},
    {"Dme3dLocalSourceSet", Dme3dLocalSourceSet},
    {"Dme3dGlobalTargetSet", Dme3dGlobalTargetSet},
    {"Dme3dGlobalSourceSet", Dme3dGlobalSourceSet},
    {"GlobalEffectSet1", GlobalEffectSet1},
    {"GlobalEffectSet2", GlobalEffectSet2},
    {"GlobalEffectSet3", GlobalEffectSet3},
    {"GlobalEffectSet4", GlobalEffectSet4},
    {"GlobalEffectSet5", GlobalEffectSet5},
    {"GlobalEffectSet6", GlobalEffectSet6},
    {"GlobalEffectSet7", GlobalEffectSet7},
    {"GlobalEffectSet8", GlobalEffectSet8},
    {"GlobalEffectSet9", GlobalEffectSet9},
    {"GlobalEffectSet10", GlobalEffectSet10},
    {"GlobalEffectSet11", GlobalEffectSet11},
    {"GlobalEffectSet12", GlobalEffectSet12},
    {"GlobalEffectSet13", GlobalEffectSet13},
    {"GlobalEffectSet14", GlobalEffectSet14},
    {"StatusStyleTestSet", StatusStyleTestSet},
    {"ClipTransitionSet", ClipTransitionSet},
};

int32_t Rows(const StatusBoxDef* set) {
  int32_t n = 0;
  while (set[n].id >= 1) ++n;
  return n;
}

int32_t Items(const StatusBoxDef& row) {
  int32_t n = 0;
  for (const char* item : row.items)
    if (item) ++n;
  return n;
}

bool Holds(const StatusBoxDef& row, const char* path) {
  for (const char* item : row.items)
    if (item && std::strcmp(item, path) == 0) return true;
  return false;
}

TEST(StatusCatalogueTest, RowCountsOfTheOperationSets) {
  EXPECT_EQ(Rows(KeyStatusSet), 13);
  EXPECT_EQ(Rows(WipeStatusSet), 12);
  EXPECT_EQ(Rows(WipeStatusSetMp2), 5);
  EXPECT_EQ(Rows(MiscStatusSet), 6);
  EXPECT_EQ(Rows(MiscStatusSetMp2), 1);
  EXPECT_EQ(Rows(Dme3dParamSet), 2);
  EXPECT_EQ(Rows(StatusStyleTestSet), 12);
  EXPECT_EQ(Rows(ClipTransitionSet), 3);
  for (const StatusBoxDef* set : {Dme3dLocalTargetSet, Dme3dLocalSourceSet, Dme3dGlobalTargetSet,
                                  Dme3dGlobalSourceSet})
    EXPECT_EQ(Rows(set), 12);
}

TEST(StatusCatalogueTest, ItemCountsOfTheRowsThatTheBoxesRead) {
  EXPECT_EQ(Items(KeyStatusSet[1]), 21);
  EXPECT_EQ(KeyStatusSet[8].id, ST_ID_PROC_KEY);
  EXPECT_EQ(Items(KeyStatusSet[8]), 48);
  EXPECT_EQ(KeyStatusSet[9].id, ST_ID_PROC_KEY_PAIR);
  EXPECT_EQ(Items(KeyStatusSet[9]), 26);
  EXPECT_EQ(Items(MiscStatusSet[0]), 16);
  EXPECT_EQ(Items(MiscStatusSetMp2[0]), 16);
  // swmenu4 knows no M/E-5: five banks of eight keys, ON and OFF, and five Sub sides.
  EXPECT_EQ(Items(DmeStatusPageSet[0]), build::FourMe ? 86 : 103);
  EXPECT_EQ(Items(DmeStatusPageSetSub[0]), build::FourMe ? 91 : 109);
  EXPECT_EQ(Items(DmeStatusPageSetSmall[0]), 42);
  EXPECT_EQ(Items(Dme3dParamSet[0]), 36);
  EXPECT_EQ(Items(Dme3dParamSet[1]), 30);
  EXPECT_EQ(Items(Dme3dLocalTargetSet[0]), 15);
  EXPECT_EQ(Items(Dme3dLocalSourceSet[0]), 21);
  EXPECT_EQ(Items(Dme3dGlobalTargetSet[0]), 15);
  EXPECT_EQ(Items(Dme3dGlobalSourceSet[0]), 15);
  EXPECT_EQ(Items(ClipTransitionSet[0]), 15);
  EXPECT_EQ(Items(ClipTransitionSet[1]), 11);
  EXPECT_EQ(Items(ClipTransitionSet[2]), 22);
  const int32_t key_items[] = {8, 21, 8, 8, 5, 1, 10, 9, 48, 26, 7, 7, 2};
  for (int32_t r = 0; r < 13; ++r) EXPECT_EQ(Items(KeyStatusSet[r]), key_items[r]) << "key row " << r;
  const int32_t wipe_items[] = {1, 4, 4, 3, 2, 4, 4, 5, 2, 5, 4, 5};
  for (int32_t r = 0; r < 12; ++r) EXPECT_EQ(Items(WipeStatusSet[r]), wipe_items[r]) << "wipe row " << r;
}

TEST(StatusCatalogueTest, EverySetFitsTheTableAndEveryRowIsDrawable) {
  for (const SetEntry& e : kSets) {
    SCOPED_TRACE(e.name);
    const int32_t rows = Rows(e.rows);
    EXPECT_GE(rows, 1);
    EXPECT_LE(rows, 13);
    EXPECT_EQ(e.rows[rows].id, ST_ID_END);
    for (int32_t r = 0; r < rows; ++r) {
      const StatusBoxDef& row = e.rows[r];
      EXPECT_NE(row.renderer, nullptr) << r;
      EXPECT_LT(row.x1, row.x2) << r;
      EXPECT_LT(row.y1, row.y2) << r;
      EXPECT_GE(row.x1, 0) << r;
      EXPECT_LE(row.x2, 799) << r;
      EXPECT_LE(row.y2, 599) << r;
      EXPECT_GE(Items(row), 1) << r;
      if (row.id == ST_ID_EMPTY && row.renderer == ST_RenderEmpty) {
        EXPECT_STREQ(row.items[0], "") << r;
        EXPECT_EQ(row.target, 0u) << r;
      }
    }
  }
}

TEST(StatusCatalogueTest, GlobalEffectSetsPairTheirDiagramsWithOutputBoxes) {
  struct Expect {
    const StatusBoxDef* set;
    int32_t rows;
    int32_t diagram_items[2];  // 0 when the set has one diagram
  };
  const Expect sets[] = {
      {GlobalEffectSet1, 10, {24, 24}}, {GlobalEffectSet2, 10, {12, 24}}, {GlobalEffectSet3, 10, {24, 24}},
      {GlobalEffectSet4, 10, {24, 12}}, {GlobalEffectSet5, 5, {24, 0}},   {GlobalEffectSet6, 10, {12, 12}},
      {GlobalEffectSet7, 10, {24, 24}}, {GlobalEffectSet8, 5, {12, 0}},   {GlobalEffectSet9, 5, {24, 0}},
      {GlobalEffectSet10, 5, {12, 0}},  {GlobalEffectSet11, 5, {24, 0}},  {GlobalEffectSet12, 5, {24, 0}},
      {GlobalEffectSet13, 5, {12, 0}},  {GlobalEffectSet14, 5, {12, 0}},
  };
  for (size_t s = 0; s < sizeof sets / sizeof sets[0]; ++s) {
    SCOPED_TRACE("GlobalEffectSet" + std::to_string(s + 1));
    const Expect& e = sets[s];
    EXPECT_EQ(Rows(e.set), e.rows);
    const int32_t diagrams = e.diagram_items[1] ? 2 : 1;
    for (int32_t d = 0; d < diagrams; ++d) {
      EXPECT_EQ(e.set[d].x2 - e.set[d].x1, 399);
      EXPECT_EQ(e.set[d].y1, d == 0 ? 75 : 255);
      EXPECT_EQ(Items(e.set[d]), e.diagram_items[d]);
    }
    std::set<std::pair<int32_t, int32_t>> places;
    for (int32_t r = diagrams; r < e.rows; ++r) {
      const StatusBoxDef& box = e.set[r];
      EXPECT_TRUE(box.x1 == 500 || box.x1 == 600) << r;
      EXPECT_TRUE(places.insert({box.x1, box.y1}).second) << "two boxes at one place, row " << r;
      const int32_t n = Items(box);
      EXPECT_TRUE(n == 18 || n == 6 || n == 5 || (n == 1 && box.id == ST_ID_EMPTY)) << r << ": " << n;
    }
  }
  EXPECT_STREQ(GlobalEffectSet1[0].items[0], "1@DME@1@Light/Trail@Trail@Trail");
  EXPECT_STREQ(GlobalEffectSet1[0].items[23], "1@DME@8@Light/Trail@Wind@Combine Process");
  EXPECT_STREQ(GlobalEffectSet1[1].items[0], "2@DME@1@Light/Trail@Trail@Trail");
  EXPECT_STREQ(GlobalEffectSet3[0].items[12], "1@DME@4@Light/Trail@Trail@Trail");
  EXPECT_STREQ(GlobalEffectSet1[2].items[0], "Global Effect@Ch1-Ch4@Brick@Brick");
  EXPECT_STREQ(GlobalEffectSet1[4].items[7], "Global Effect@Ch1-Ch4@Combiner Priority@Combiner2 Auto");
}

TEST(StatusCatalogueTest, PathsThatAreEasyToGetWrong) {
  // The Size X and Y items of the 3D tables carry the server's own ending.
  EXPECT_STREQ(Dme3dParamSet[0].items[0], "DME@Status@3D Param@Local@Size@X :-)");
  EXPECT_STREQ(Dme3dParamSet[0].items[1], "DME@Status@3D Param@Local@Size@Y :-)");
  EXPECT_STREQ(Dme3dParamSet[0].items[2], "DME@Status@3D Param@Local@Size@Z");
  EXPECT_STREQ(Dme3dParamSet[1].items[0], "DME@Status@3D Param@Global@Size@X :-)");
  EXPECT_STREQ(Dme3dParamSet[1].items[1], "DME@Status@3D Param@Global@Size@Y :-)");
  EXPECT_STREQ(Dme3dParamSet[0].items[35], "DME@Status@3D Param@Local@Target Loc/Size@Z");
  EXPECT_STREQ(Dme3dLocalSourceSet[0].items[5], "DME@Status@3D Param@Local@Size@Z");
  EXPECT_STREQ(Dme3dLocalSourceSet[0].items[17], "DME@Status@3D Param@Local@Aspect@Z");

  EXPECT_STREQ(KeyStatusSet[8].items[0], "M/E-1@Key1@Processed Key@DME Status");
  EXPECT_STREQ(KeyStatusSet[8].items[21], "Global Effect@Ch5-Ch8@Brick@Brick");
  EXPECT_STREQ(KeyStatusSet[8].items[41], "Global Effect@Ch1-Ch4@Combiner Priority@Priority4");
  EXPECT_STREQ(KeyStatusSet[8].items[45], "Global Effect@Ch5-Ch8@Shadow@Ch5+Ch6 Shadow");
  EXPECT_STREQ(KeyStatusSet[8].items[47], "~2@Processed Key@Resizer");
  EXPECT_STREQ(KeyStatusSet[9].items[7], "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow");
  EXPECT_STREQ(KeyStatusSet[9].items[25], "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow");
  EXPECT_STREQ(KeyStatusSet[11].items[0], "~2@Transition@OFF Transition Type");
  EXPECT_STREQ(KeyStatusSet[11].items[2], "~2@Transition@DME Wipe Adjust@Pattern Select@Pattern");
  EXPECT_STREQ(KeyStatusSet[11].items[5], "~2@Transition@OFF Transition Type@DME Wipe@Transition Rate");
  EXPECT_STREQ(WipeStatusSet[1].items[1], "~1@Wipe@Main Modify@Position@Position@H Position");
  EXPECT_STREQ(WipeStatusSet[9].items[3], "~1@Status@Xpt Assign@UTIL2");

  EXPECT_STREQ(DmeStatusPageSet[0].items[build::FourMe ? 6 : 7], "PGM/PST@DSK1@Transition@ON Transition Type");
  const int32_t off_base = build::FourMe ? 46 : 55;
  EXPECT_STREQ(DmeStatusPageSet[0].items[off_base], "PGM/PST@DSK1@Transition@OFF Transition Type");
  EXPECT_STREQ(DmeStatusPageSet[0].items[off_base - 1], build::FourMe
                                                            ? "M/E-4@Key8@Transition@ON Transition Type"
                                                            : "M/E-5@Key8@Transition@ON Transition Type");
  EXPECT_STREQ(DmeStatusPageSetSub[0].items[build::FourMe ? 86 : 103],
               "PGM/PST SUB@Misc@Transition@Transition Type");
  EXPECT_STREQ(DmeStatusPageSetSmall[0].items[6], "PGM/PST@DSK1@Transition@ON Transition Type");
  EXPECT_STREQ(DmeStatusPageSetSmall[0].items[23], "M/E-4@Key4@Transition@ON Transition Type");
  EXPECT_STREQ(DmeStatusPageSetSmall[0].items[24], "PGM/PST@DSK1@Transition@OFF Transition Type");
}

TEST(StatusCatalogueTest, TheKeySetStandsInItsGrid) {
  const struct {
    int32_t x1, y1;
    uint32_t target;
  } places[] = {{100, 75, 0x11110000},  {200, 75, 0x11110000},  {300, 75, 0x11120000},
                {400, 75, 0x11130000},  {500, 75, 0x11140000},  {600, 75, 0x11170000},
                {100, 165, 0x11110003}, {200, 165, 0x11110003}, {300, 165, 0x11150000},
                {300, 165, 0x11150000}, {400, 165, 0x11160000}, {500, 165, 0x11160000},
                {600, 165, 0x11730000}};
  for (int32_t r = 0; r < 13; ++r) {
    EXPECT_EQ(KeyStatusSet[r].x1, places[r].x1) << r;
    EXPECT_EQ(KeyStatusSet[r].y1, places[r].y1) << r;
    EXPECT_EQ(KeyStatusSet[r].x2, places[r].x1 + 99) << r;
    EXPECT_EQ(KeyStatusSet[r].y2, places[r].y1 + 89) << r;
    EXPECT_EQ(KeyStatusSet[r].target, places[r].target) << r;
  }
  EXPECT_TRUE(Holds(MiscStatusSet[4], "Engineering Setup@Switcher@Config@PGM Config@List"));
  EXPECT_EQ(MiscStatusSet[4].id, ST_ID_MP2_READ);
  EXPECT_EQ(MiscStatusSet[5].id, ST_ID_MP2_READ);
  EXPECT_EQ(ST_DirtyKeyTable[0].id, ST_ID_PROC_KEY_PAIR);
  EXPECT_EQ(ST_DirtyKeyTable[0].renderer, ST_RenderProcKeyDmePair);
  EXPECT_EQ(ST_DirtyKeyTable[1].id, -1);
}

}  // namespace
