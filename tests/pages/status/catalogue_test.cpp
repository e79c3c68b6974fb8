// The box set catalogue: rows and items of every set, the places and targets of the rows, and the
// item paths that are easy to get wrong.
#include "pages/status/catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

namespace {

// A set is a bare pointer to its first row and carries no length, so code that walks an entry
// finds the end through Rows. The name goes into the failure trace, since a pointer would not tell
// which table broke.
struct SetEntry {
  const char* name;
  const StatusBoxDef* rows;
};

// This list drives EverySetFitsTheTableAndEveryRowIsDrawable, which reaches a set through its
// entry here. A new set needs a line of its own to get the bounds, end row and renderer checks.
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

// Walks to the first row whose id is below 1, so a set must end in such a row or the loop runs
// past the array. The result is also the index of that end row, which the drawing test uses to
// look at its id.
int32_t Rows(const StatusBoxDef* set) {
  int32_t n = 0;
  while (set[n].id >= 1) ++n;
  return n;
}

// Goes over the whole array instead of stopping at the first null, so a hole in the middle does
// not cut the count short. It counts pointers and does not look at the text behind them.
int32_t Items(const StatusBoxDef& row) {
  int32_t n = 0;
  for (const char* item : row.items)
    if (item) ++n;
  return n;
}

// Compares by text, because equal literals in two source files need not share an address. Null
// slots are skipped first, as strcmp must not be given a null pointer.
bool Holds(const StatusBoxDef& row, const char* path) {
  for (const char* item : row.items)
    if (item && std::strcmp(item, path) == 0) return true;
  return false;
}

// Other tests index rows by fixed slots, such as KeyStatusSet 0 to 12, so these counts also tell
// whether those slots lie before the end row. A set that gains or loses a row needs its number
// changed here along with the slot tables below.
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

// The counts catch an item dropped or added inside a long list, which spot checks on a few paths
// could let through. That matters most for key slots 8 and 9, whose items are not spelled out in
// the row table below.
TEST(StatusCatalogueTest, ItemCountsOfTheRowsThatTheBoxesRead) {
  EXPECT_EQ(Items(KeyStatusSet[1]), 21);
  // The id is checked next to the count because slots 8 and 9 stand at the same place on the grid,
  // so their coordinates would not tell one from the other.
  EXPECT_EQ(KeyStatusSet[8].id, ST_ID_PROC_KEY);
  EXPECT_EQ(Items(KeyStatusSet[8]), 48);
  EXPECT_EQ(KeyStatusSet[9].id, ST_ID_PROC_KEY_PAIR);
  EXPECT_EQ(Items(KeyStatusSet[9]), 26);
  EXPECT_EQ(Items(MiscStatusSet[0]), 16);
  EXPECT_EQ(Items(MiscStatusSetMp2[0]), 16);
  // swmenu4 knows no M/E-5: five banks of eight keys, ON and OFF, and five Sub sides.
  EXPECT_EQ(Items(DmeStatusPageSet[0]), build::FourMe ? 86 : 103);
  // The Sub table is longer than the main one by 91 - 86 = 5 items with FourMe and by 109 - 103 =
  // 6 without. The path test finds the first of its Sub items at index 86 or 103, right where the
  // main table ends.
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
  // One number per slot, 0 to 12, so the array has to stay as long as the set. Entries 1, 8 and 9
  // repeat the 21, 48 and 26 from above, so both places change together.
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
    // Rows stops at any id under 1. This line makes sure that the row it stopped at is the real
    // end mark and not, say, a row whose id was left at zero.
    EXPECT_EQ(e.rows[rows].id, ST_ID_END);
    for (int32_t r = 0; r < rows; ++r) {
      const StatusBoxDef& row = e.rows[r];
      EXPECT_NE(row.renderer, nullptr) << r;
      EXPECT_LT(row.x1, row.x2) << r;
      EXPECT_LT(row.y1, row.y2) << r;
      EXPECT_GE(row.x1, 0) << r;
      // Corners are inclusive, so a box may touch 799 and 599, the last column and line of an 800
      // by 600 area.
      EXPECT_LE(row.x2, 799) << r;
      EXPECT_LE(row.y2, 599) << r;
      EXPECT_GE(Items(row), 1) << r;
      // Id and renderer are tested together, so a row with the empty id but another renderer is
      // left to the general checks above. A row drawn by ST_RenderEmpty must have target 0.
      if (row.id == ST_ID_EMPTY && row.renderer == ST_RenderEmpty) {
        EXPECT_STREQ(row.items[0], "") << r;
        EXPECT_EQ(row.target, 0u) << r;
      }
    }
  }
}

// A Global Effect set opens with its one or two diagrams and goes on with output boxes. Ten rows
// mean two diagrams and eight boxes, five rows one diagram and four boxes, and the two inner loops
// split the set at that point.
TEST(StatusCatalogueTest, GlobalEffectSetsPairTheirDiagramsWithOutputBoxes) {
  struct Expect {
    const StatusBoxDef* set;
    int32_t rows;
    int32_t diagram_items[2];  // 0 when the set has one diagram
  };
  // The trace name is built from the index plus one, so the entries must stay in the order of the
  // set numbers: GlobalEffectSet5 has to sit at index 4.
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
      // With inclusive corners a difference of 399 is a diagram 400 pixels wide, for instance from
      // 100 to 499. A second diagram starts 180 lines lower, 75 + 180 = 255.
      EXPECT_EQ(e.set[d].x2 - e.set[d].x1, 399);
      EXPECT_EQ(e.set[d].y1, d == 0 ? 75 : 255);
      EXPECT_EQ(Items(e.set[d]), e.diagram_items[d]);
    }
    // A fresh collection for each set, because different sets may use the same places. The key is
    // the top left corner, and insert reports false in second when that corner is already there,
    // which catches two boxes drawn over one another.
    std::set<std::pair<int32_t, int32_t>> places;
    for (int32_t r = diagrams; r < e.rows; ++r) {
      const StatusBoxDef& box = e.set[r];
      EXPECT_TRUE(box.x1 == 500 || box.x1 == 600) << r;
      EXPECT_TRUE(places.insert({box.x1, box.y1}).second) << "two boxes at one place, row " << r;
      const int32_t n = Items(box);
      // An output box has 18, 6 or 5 items. A single item is accepted when the row's id is
      // ST_ID_EMPTY, so a real box that lost most of its list does not slip through.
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
  // Z has no ending while X and Y have one, so the three paths cannot be written from a single
  // pattern.
  EXPECT_STREQ(Dme3dParamSet[0].items[2], "DME@Status@3D Param@Local@Size@Z");
  EXPECT_STREQ(Dme3dParamSet[1].items[0], "DME@Status@3D Param@Global@Size@X :-)");
  EXPECT_STREQ(Dme3dParamSet[1].items[1], "DME@Status@3D Param@Global@Size@Y :-)");
  EXPECT_STREQ(Dme3dParamSet[0].items[35], "DME@Status@3D Param@Local@Target Loc/Size@Z");
  EXPECT_STREQ(Dme3dLocalSourceSet[0].items[5], "DME@Status@3D Param@Local@Size@Z");
  EXPECT_STREQ(Dme3dLocalSourceSet[0].items[17], "DME@Status@3D Param@Local@Aspect@Z");

  // Slot 8 mixes paths of several groups in one list of 48, so samples are taken from its start,
  // its middle and its last index, 47. A list shifted by one entry would fail at several of them.
  EXPECT_STREQ(KeyStatusSet[8].items[0], "M/E-1@Key1@Processed Key@DME Status");
  EXPECT_STREQ(KeyStatusSet[8].items[21], "Global Effect@Ch5-Ch8@Brick@Brick");
  EXPECT_STREQ(KeyStatusSet[8].items[41], "Global Effect@Ch1-Ch4@Combiner Priority@Priority4");
  EXPECT_STREQ(KeyStatusSet[8].items[45], "Global Effect@Ch5-Ch8@Shadow@Ch5+Ch6 Shadow");
  EXPECT_STREQ(KeyStatusSet[8].items[47], "~2@Processed Key@Resizer");
  EXPECT_STREQ(KeyStatusSet[9].items[7], "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow");
  // The shadow item is numbered inside its pair, so Ch7-Ch8 still says Ch1 Shadow. It sits at 25,
  // the last of 26 items, 18 slots after the same item of Ch1-Ch2.
  EXPECT_STREQ(KeyStatusSet[9].items[25], "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow");
  EXPECT_STREQ(KeyStatusSet[11].items[0], "~2@Transition@OFF Transition Type");
  EXPECT_STREQ(KeyStatusSet[11].items[2], "~2@Transition@DME Wipe Adjust@Pattern Select@Pattern");
  EXPECT_STREQ(KeyStatusSet[11].items[5], "~2@Transition@OFF Transition Type@DME Wipe@Transition Rate");
  EXPECT_STREQ(WipeStatusSet[1].items[1], "~1@Wipe@Main Modify@Position@Position@H Position");
  EXPECT_STREQ(WipeStatusSet[9].items[3], "~1@Status@Xpt Assign@UTIL2");

  EXPECT_STREQ(DmeStatusPageSet[0].items[build::FourMe ? 6 : 7], "PGM/PST@DSK1@Transition@ON Transition Type");
  // Six leading items and five banks of eight ON keys give 6 + 40 = 46; the other build has seven
  // and six banks, 7 + 48 = 55. As many OFF items follow, which makes the totals 86 and 103. The
  // slot just before this base is therefore the last ON key.
  const int32_t off_base = build::FourMe ? 46 : 55;
  EXPECT_STREQ(DmeStatusPageSet[0].items[off_base], "PGM/PST@DSK1@Transition@OFF Transition Type");
  EXPECT_STREQ(DmeStatusPageSet[0].items[off_base - 1], build::FourMe
                                                            ? "M/E-4@Key8@Transition@ON Transition Type"
                                                            : "M/E-5@Key8@Transition@ON Transition Type");
  EXPECT_STREQ(DmeStatusPageSetSub[0].items[build::FourMe ? 86 : 103],
               "PGM/PST SUB@Misc@Transition@Transition Type");
  EXPECT_STREQ(DmeStatusPageSetSmall[0].items[6], "PGM/PST@DSK1@Transition@ON Transition Type");
  // ON items fill slots 6 to 23 and OFF items begin at 24, so there are 18 of each, and 24 + 18
  // gives the 42 items counted above.
  EXPECT_STREQ(DmeStatusPageSetSmall[0].items[23], "M/E-4@Key4@Transition@ON Transition Type");
  EXPECT_STREQ(DmeStatusPageSetSmall[0].items[24], "PGM/PST@DSK1@Transition@OFF Transition Type");
}

// The operation sets row by row: place, renderer, target page and every item the renderer reads.
TEST(StatusCatalogueTest, TheOperationSetsRowByRow) {
  using Items = std::vector<std::string>;
  // Inside this test Items is a type and hides the function of that name, so the loop at the end
  // collects the items itself. A row gives the top left corner alone; the other corner is worked
  // out from the fixed box size.
  struct Row {
    const char* set_name;
    const StatusBoxDef* set;
    int32_t slot;
    int32_t x1, y1;
    StatusBoxRenderer renderer;
    uint32_t target;
    Items items;
  };
  // Builds the seven items of either direction from one text. The DME Wipe Adjust pattern and the
  // panel setting at the end do not contain t, so they are the same for ON and OFF.
  const auto transition = [](const std::string& t) {
    return Items{"~2@Transition@" + t,
                 "~2@Transition@" + t + "@Wipe@Pattern",
                 "~2@Transition@DME Wipe Adjust@Pattern Select@Pattern",
                 "~2@Transition@" + t + "@Mix@Transition Rate",
                 "~2@Transition@" + t + "@Wipe@Transition Rate",
                 "~2@Transition@" + t + "@DME Wipe@Transition Rate",
                 "Engineering Setup@Panel@Operation@Trans Rate Display"};
  };
  const auto position = [](const std::string& m) {
    return Items{"~1@Wipe@" + m + "@Position@Position", "~1@Wipe@" + m + "@Position@Position@H Position",
                 "~1@Wipe@" + m + "@Position@Position@V Position", "~1@Wipe@" + m + "@Position@Auto Center"};
  };
  const auto modify = [](const std::string& m) {
    return Items{"~1@Wipe@" + m + "@Rotation", "~1@Wipe@" + m + "@Aspect", "~1@Wipe@" + m + "@Multi",
                 "~1@Wipe@" + m + "@Pairing"};
  };
  const auto modulation = [](const std::string& m) {
    return Items{"~1@Wipe@" + m + "@Modulation@H", "~1@Wipe@" + m + "@Modulation@V",
                 "~1@Wipe@" + m + "@Modulation@Fringe", "~1@Wipe@" + m + "@Spring", "~1@Wipe@" + m + "@Spiral"};
  };
  // Gives K1 to K8 in that order, with F or S as the suffix. The callers put two items or one in
  // front, which makes the 10 and 9 items counted for key slots 6 and 7.
  const auto xpt = [](const char* suffix) {
    Items out;
    for (int k = 1; k <= 8; ++k) out.push_back("~1@Status@Xpt Assign@K" + std::to_string(k) + suffix);
    return out;
  };
  const auto join = [](Items a, const Items& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Order counts, since the lists are compared item by item: six type names, then the same six
  // with their rates, then four more items, 16 in all. Both misc sets are held against this list.
  Items misc_transition;
  for (const char* t : {"Mix", "Nam", "Super Mix", "Preset Color Mix", "Wipe", "DME Wipe"})
    misc_transition.push_back(std::string("~1@Misc@Transition@Transition Type@") + t);
  for (const char* t : {"Mix", "Nam", "Super Mix", "Preset Color Mix", "Wipe", "DME Wipe"})
    misc_transition.push_back(std::string("~1@Misc@Transition@Transition Type@") + t + "@Transition Rate");
  misc_transition.insert(misc_transition.end(),
                         {"~1@Wipe@Main Pattern@Pattern", "~1@DME Wipe@Pattern Select@Pattern",
                          "Engineering Setup@Panel@Operation@Trans Rate Display",
                          "~1@Misc@Transition@Clip Transition Type"});
  const Items direction = {"~1@Wipe@Edge/Direction@Direction@Normal", "~1@Wipe@Edge/Direction@Direction@Reverse",
                           "~1@Wipe@Edge/Direction@Direction@Normal/Reverse",
                           "~1@Wipe@Edge/Direction@Pattern Limit"};
  const Items edge = {"~1@Wipe@Edge/Direction@Edge", "~1@Wipe@Edge/Direction@Split"};
  const Items pgm = {"Engineering Setup@Switcher@Config@PGM Config@List"};
  Items key_params = {"~2@Type@Key Type"};
  for (const char* p : {"Luminance@Clip", "Luminance@Gain", "Luminance@Density", "Linear@Clip", "Linear@Gain",
                        "Linear@Density", "Chroma@Clip", "Chroma@Gain", "Chroma@Density", "Chroma@Hue",
                        "Color Vector@Y Clip", "Color Vector@Y Gain", "Color Vector@C Clip", "Color Vector@C Gain",
                        "Wipe Pattern@Size", "Wipe Pattern@Soft", "Wipe Pattern@Density", "Key Wipe Pattern@Size",
                        "Key Wipe Pattern@Soft", "Key Wipe Pattern@Density"})
    key_params.push_back(std::string("~2@Type@Key Type@") + p);
  // Slots 8 and 9 of the key set have no entry here; their ids, counts, places and chosen paths
  // are checked in the other tests. A row that moves within its set needs a new slot number here.
  const Row rows[] = {
      {"key", KeyStatusSet, 0, 100, 75, ST_RenderKeyType, 0x11110000,
       {"~2@Type@Key Type", "~2@Type@Clean Mode@Luminance", "~2@Type@Chroma Adjust@Mix Mode",
        "~2@Type@Key Invert", "~1@Wipe@Main Pattern@Pattern", "~2@Transition@Wipe Adjust@Pattern Select@Pattern",
        "~2@Type@Clean Mode@Linear", "~2@Type@Clean Mode@Color Vector"}},
      {"key", KeyStatusSet, 1, 200, 75, ST_RenderKeyParams, 0x11110000, key_params},
      {"key", KeyStatusSet, 2, 300, 75, ST_RenderKeyEdge, 0x11120000,
       {"~2@Edge@Edge", "~2@Edge@Edge Fill", "~2@Edge@8H Mode", "~2@Edge@Edge@Drop Border@Position",
        "~2@Edge@Edge@Shadow@Position", "~2@Edge@Edge@Emboss@Position", "~2@Edge@Key Drop",
        "~2@Edge@Frame Delay"}},
      {"key", KeyStatusSet, 3, 400, 75, ST_RenderKeyMainMask, 0x11130000,
       {"~2@Main Mask@Mask Type", "~2@Main Mask@Mask Source", "~2@Main Mask@Mask Invert",
        "~2@Main Mask@Mask Ptn Select@Pattern", "~2@Main Mask@Mask Source@Box@Top",
        "~2@Main Mask@Mask Source@Box@Left", "~2@Main Mask@Mask Source@Box@Right",
        "~2@Main Mask@Mask Source@Box@Bottom"}},
      {"key", KeyStatusSet, 4, 500, 75, ST_RenderKeySubMask, 0x11140000,
       {"~2@Sub Mask@Mask Type", "~2@Sub Mask@Mask Source", "~2@Sub Mask@Mask Invert",
        "~1@Wipe@Main Pattern@Pattern", "~1@Status@Xpt Assign@UTIL1"}},
      {"key", KeyStatusSet, 5, 600, 75, ST_RenderKeyVideoProcess, 0x11170000, {"~2@Video Process@Video Process"}},
      {"key", KeyStatusSet, 6, 100, 165, ST_RenderKeyFill, 0x11110003,
       join({"~2@Type@Key Fill", "~2@Type@Matte Adjust@Fill Matte"}, xpt("F"))},
      {"key", KeyStatusSet, 7, 200, 165, ST_RenderKeySource, 0x11110003, join({"~2@Type@Key Source"}, xpt("S"))},
      {"key", KeyStatusSet, 10, 400, 165, ST_RenderKeyOnTransition, 0x11160000, transition("ON Transition Type")},
      {"key", KeyStatusSet, 11, 500, 165, ST_RenderKeyOffTransition, 0x11160000, transition("OFF Transition Type")},
      {"key", KeyStatusSet, 12, 600, 165, ST_RenderKeyPriority, 0x11730000,
       {"~1@Misc@Key Priority", "~1@Misc@Key Priority@Key Group"}},
      {"wipe", WipeStatusSet, 0, 100, 75, ST_RenderWipeMainPattern, 0x11510000, {"~1@Wipe@Main Pattern@Pattern"}},
      {"wipe", WipeStatusSet, 1, 200, 75, ST_RenderWipeMainPosition, 0x11550000, position("Main Modify")},
      {"wipe", WipeStatusSet, 2, 300, 75, ST_RenderWipeDirection, 0x11540000, direction},
      {"wipe", WipeStatusSet, 3, 400, 75, ST_RenderWipePatternMix, 0x11520000,
       {"~1@Wipe@Pattern Mix@Pattern Mix", "~1@Wipe@Pattern Mix@Dust Mix", "~1@Wipe@Pattern Mix@Main/Sub Link"}},
      {"wipe", WipeStatusSet, 4, 500, 75, ST_RenderWipeSubPattern, 0x11530000,
       {"~1@Wipe@Sub Pattern@Pattern", "~1@Wipe@Pattern Mix@Pattern Mix"}},
      {"wipe", WipeStatusSet, 5, 600, 75, ST_RenderWipeSubPosition, 0x11560000, position("Sub Modify")},
      {"wipe", WipeStatusSet, 6, 100, 165, ST_RenderWipeMainModify, 0x11550000, modify("Main Modify")},
      {"wipe", WipeStatusSet, 7, 200, 165, ST_RenderWipeMainModulation, 0x11550000, modulation("Main Modify")},
      {"wipe", WipeStatusSet, 8, 300, 165, ST_RenderWipeEdge, 0x11540000, edge},
      {"wipe", WipeStatusSet, 9, 400, 165, ST_RenderWipeEdgeFill, 0x11540000,
       {"~1@Wipe@Edge/Direction@Edge", "~1@Wipe@Edge/Direction@Edge Fill",
        "~1@Wipe@Edge/Direction@Matte Adjust@Edge Matte", "~1@Status@Xpt Assign@UTIL2",
        "~1@Status@Xpt Assign@UTIL1"}},
      {"wipe", WipeStatusSet, 10, 500, 165, ST_RenderWipeSubModify, 0x11560000, modify("Sub Modify")},
      {"wipe", WipeStatusSet, 11, 600, 165, ST_RenderWipeSubModulation, 0x11560000, modulation("Sub Modify")},
      {"wipe MP2", WipeStatusSetMp2, 0, 100, 75, ST_RenderWipeMainPattern, 0x11510000, {"~1@Wipe@Main Pattern@Pattern"}},
      {"wipe MP2", WipeStatusSetMp2, 1, 200, 75, ST_RenderWipeMainPosition, 0x11550000, position("Main Modify")},
      {"wipe MP2", WipeStatusSetMp2, 2, 300, 75, ST_RenderWipeDirection, 0x11540000, direction},
      {"wipe MP2", WipeStatusSetMp2, 3, 100, 165, ST_RenderWipeModifyMp2, 0x11550000,
       {"~1@Wipe@Main Modify@Rotation", "~1@Wipe@Main Modify@Aspect", "~1@Wipe@Main Modify@Multi"}},
      {"wipe MP2", WipeStatusSetMp2, 4, 300, 165, ST_RenderWipeEdge, 0x11540000, edge},
      {"misc", MiscStatusSet, 0, 100, 75, ST_RenderMeTransition, 0x11710000, misc_transition},
      {"misc", MiscStatusSet, 1, 200, 75, ST_RenderMeVideoProcess, 0x11720000,
       {"~1@Misc@Video Process@Bkgd-A@Video Process", "~1@Misc@Video Process@Bkgd-B@Video Process",
        "~1@Misc@Video Process@Utility1@Video Process", "~1@Misc@Video Process@Utility2@Video Process",
        "~1@Misc@Video Process@Utility3@Video Process"}},
      {"misc", MiscStatusSet, 2, 300, 75, ST_RenderMeKeyPriority, 0x11730000,
       {"~1@Misc@Key Priority", "~1@Misc@Key Priority@Key Group"}},
      {"misc", MiscStatusSet, 3, 400, 75, ST_RenderMeNextKeyPriority, 0x11740000,
       {"~1@Misc@Next Key Priority", "~1@Misc@Next Key Priority@Key Group"}},
      {"misc", MiscStatusSet, 4, 500, 75, ST_RenderPgmKeyAssign12, 0x11750000, pgm},
      {"misc", MiscStatusSet, 5, 600, 75, ST_RenderPgmKeyAssign34, 0x11750000, pgm},
      {"misc MP2", MiscStatusSetMp2, 0, 100, 75, ST_RenderMeTransition, 0x11710000, misc_transition},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.set_name) + " slot " + std::to_string(r.slot));
    const StatusBoxDef& box = r.set[r.slot];
    EXPECT_EQ(box.x1, r.x1);
    EXPECT_EQ(box.y1, r.y1);
    // Boxes are 100 by 90 with inclusive corners, so a box at (200,165) must end at (299,254) and
    // its neighbour can start at 300.
    EXPECT_EQ(box.x2, r.x1 + 99);
    EXPECT_EQ(box.y2, r.y1 + 89);
    EXPECT_EQ(box.renderer, r.renderer);
    EXPECT_EQ(box.target, r.target);
    Items items;
    for (const char* item : box.items)
      if (item) items.push_back(item);
    // The elements are std::string, so this compares text and order and not pointers. Null slots
    // were dropped before and take no part.
    EXPECT_EQ(items, r.items);
  }
}

// Six columns from x = 100 and two lines at 75 and 165 make 12 places for 13 rows, because slots 8
// and 9 share (300,165) and one target. The other rows have a place of their own.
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
  // This separate table holds one row, with the same id as key slot 9, and ends at the -1 of the
  // next row. Changing the id of the pair row means changing it in both tables.
  EXPECT_EQ(ST_DirtyKeyTable[0].id, ST_ID_PROC_KEY_PAIR);
  EXPECT_EQ(ST_DirtyKeyTable[0].renderer, ST_RenderProcKeyDmePair);
  EXPECT_EQ(ST_DirtyKeyTable[1].id, -1);
}

}  // namespace
