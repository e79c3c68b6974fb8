// The key-frame path editor through the page engine and the scripted server: rows by condition
// marks, subscriptions, the path-select boxes and their results, spline knobs, values and scrolling.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "components/knobs.h"
#include "components/path_editor.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/settings.h"
#include "kit/boxes.h"
#include "kit/scrollbar.h"
#include "tests/components/data_widgets_support.h"

namespace data_widgets {
namespace {

constexpr int32_t kBig = build::FourMe ? 2048 : 1024;

// Every condition mark once, then plain rows enough to scroll.
const PathEditRecord kRows[] = {
    {"M/E-1", 1, 1, 1, 0, "~@All@", 0x61130000},
    {"Key1", 1, 1, 1, 0, "~@Key1@", 0x61130101},
    {"!Resizer", 0, 0, 1, 1, "~@Resizer@", 0},
    {"#Wipe", 1, 0, 0, 0, "~@Wipe@", 0},
    {"%Trans", 0, 1, 0, 0, "~@Trans@", 0},
    {"|Trans5", 0, 1, 0, 0, "~@Trans5@", 0},
    {"*Key4", 1, 0, 0, 0, "~@Key4@", 0},
    {"*Key5", 1, 0, 0, 0, "~@Key5@", 0},
    {"*Key8", 1, 0, 0, 0, "~@Key8@", 0},
    {"~3D", 1, 0, 0, 0, "~@3D@", 0},
    {"$Split", 1, 0, 0, 0, "~@Split@", 0},
    {"&Split2", 1, 0, 0, 0, "~@Split2@", 0},
    {"Bkgd", 1, 1, 1, 0, "~@Bkgd@", 0},
    {"Edge", 1, 1, 1, 1, "~@Edge@", 0},
    {"Src", 1, 1, 1, 0, "~@Src@", 0},
    {"Fill", 1, 1, 1, 0, "~@Fill@", 0},
    {"Mask", 1, 1, 1, 0, "~@Mask@", 0},
    {"Crop", 1, 1, 1, 0, "~@Crop@", 0},
    {nullptr},
};

#define PATH_PAGE(id) {id, {"Key Frame", "Path", "M/E-1"}, {{KIND_PATH_EDITOR, kRows, 0}, {KIND_PAGE_CODE, &kRecordingPair, 0}}}
const PageRecord kPages[] = {
    PATH_PAGE(0x61130401), PATH_PAGE(0x61130402), PATH_PAGE(0x61130016),
    // The path pages of the other banks (swmenu4's largest model shows PGM/PST's as 0x61130b04).
    PATH_PAGE(0x61130001), PATH_PAGE(0x61130002), PATH_PAGE(0x61130003), PATH_PAGE(0x61130004),
    PATH_PAGE(0x61130B04), PATH_PAGE(0x61130021), PATH_PAGE(0x61130023),
    {0x32E10000, {"Misc", "Other"}, {{KIND_PAGE_CODE, &kRecordingPair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

constexpr const char* kAll = "Key Frame@Path@M/E-1@All@";
constexpr const char* kKey1 = "Key Frame@Path@M/E-1@Key1@";

// The y of visible row r, and its band.
constexpr int32_t RowY(int32_t r) { return 120 + 45 * r; }

std::vector<std::string> Labels() {
  std::vector<std::string> out;
  for (int32_t i = 0; i < PathEdit_RowCount; ++i) out.emplace_back(PathEditRows[i].label);
  return out;
}
bool Has(const std::vector<std::string>& labels, const std::string& label) {
  for (const std::string& l : labels)
    if (l == label) return true;
  return false;
}

class PathEditorTest : public DataWidgetTest {
 protected:
  // The settings the editor sent (the page engine's own puts aside).
  std::vector<std::string> SentSettings() {
    std::vector<std::string> out;
    for (const std::string& line : SentOnly({"put"}))
      if (line.rfind("put Key Frame@", 0) == 0) out.push_back(line);
    return out;
  }
  void Open(uint32_t id = 0x61130401) {
    UsePages(kPages);
    Show(id);
    Tick(10);
  }
};

TEST_F(PathEditorTest, WithoutAReferenceDmeNothingIsBuiltOrSent) {
  SYS_DMEReference = 0;
  Open();
  EXPECT_EQ(PathEdit_RowCount, 0);
  EXPECT_NE(Probe(120, 80), 0x003241u);
  EXPECT_EQ(ScrollBar_Get(0).used, 0);
  auto own = [&] {
    std::vector<std::string> out;
    for (const std::string& line : Sent())
      if (line.find("Key Frame@") != std::string::npos) out.push_back(line);
    return out;
  };
  EXPECT_TRUE(own().empty());
  Show(0x32E10000);
  EXPECT_TRUE(own().empty());
}

TEST_F(PathEditorTest, EachRowSubscribesItsItemsAndTheTeardownRemovesThem) {
  SYS_DMEReference = 0x01;
  Open();
  EXPECT_EQ(Probe(120, 80), 0x003241u);
  EXPECT_EQ(ScrollBar_Get(0).x, 653);
  const std::vector<std::string> adds = SentOnly({"add"});
  const std::string p = kAll;
  const std::vector<std::string> first = {"add " + p + "Xpt", "add " + p + "Hue", "add " + p + "Curve",
                                          "add " + p + "Curve@Spline@Tens", "add " + p + "Curve@Spline@Bias",
                                          "add " + p + "Curve@Spline@Cont"};
  ASSERT_GE(adds.size(), first.size());
  EXPECT_EQ(std::vector<std::string>(adds.begin(), adds.begin() + 6), first);
  // "#Wipe" has only its Xpt item (model 0 leaves it out anyway), "%Trans" only Hue.
  EXPECT_NE(std::find(adds.begin(), adds.end(), "add Key Frame@Path@M/E-1@Trans@Hue"), adds.end());
  EXPECT_EQ(std::find(adds.begin(), adds.end(), "add Key Frame@Path@M/E-1@Trans@Xpt"), adds.end());

  Show(0x32E10000);
  const std::vector<std::string> removes = SentOnly({"remove"});
  ASSERT_EQ(removes.size(), adds.size());
  for (size_t i = 0; i < adds.size(); ++i) EXPECT_EQ(removes[i], "remove " + adds[i].substr(4));
}

TEST_F(PathEditorTest, ConditionMarksChooseTheRows) {
  struct Case {
    int32_t model, type, split, keys;
    uint32_t page;
    std::vector<std::string> built, skipped;
  };
  const std::vector<Case> cases = {
      {0, 0, 1, 8, 0x61130401, {"Trans", "Key5", "Split", "Split2"}, {"Resizer", "Wipe", "Trans5", "3D"}},
      {5, 0, 1, 8, 0x61130401, {"Wipe", "Trans5"}, {"Resizer", "Trans"}},
      {3, 0, 1, 8, 0x61130401, {"Resizer", "Wipe", "Trans"}, {"Trans5"}},
      {0, kBig, 1, 4, 0x61130401, {"Key4"}, {"Key5", "Key8"}},
      {0, 64, 1, 4, 0x61130401, {"Key5", "Key8"}, {}},
      {0, kBig, 3, 8, 0x61130402, {"Key8"}, {"Split", "Split2"}},
      {0, kBig, 4, 8, 0x61130401, {"Split"}, {"Split2"}},
  };
  SYS_DMEReference = 0x10;  // DME 2 is the reference
  for (const Case& c : cases) {
    GL_DmeModel[1] = c.model;
    GL_DmeModel[0] = 99;
    SwrModelType = c.type;
    MeSplitConfig.mode = c.split;
    MeKeyCount[0] = c.keys;
    Open(c.page);
    const std::vector<std::string> labels = Labels();
    for (const std::string& l : c.built) EXPECT_TRUE(Has(labels, l)) << l << " model " << c.model;
    for (const std::string& l : c.skipped) EXPECT_FALSE(Has(labels, l)) << l << " model " << c.model;
    EXPECT_TRUE(Has(labels, "M/E-1"));
  }
  if (build::FourMe) {
    GL_DmeModel[1] = 7;
    Open();
    EXPECT_TRUE(Has(Labels(), "Trans5"));
    EXPECT_FALSE(Has(Labels(), "Resizer"));
  }
  // '~': a switcher is active and 3D mode is on.
  SwrModelType = 0;
  MeSplitConfig.mode = 1;
  ActiveSwrCount = 1;
  ThreeDMode = 1;
  Open();
  EXPECT_TRUE(Has(Labels(), "3D"));
}

// On the largest model the key rows follow the key count of the bank the page's low byte names
// (M/E-1 1, M/E-2 2, M/E-3 3, M/E-4 0x21, M/E-5 0x23, PGM/PST 4); a byte that names none (the split
// page's 0x16) keeps the bank chosen before.
TEST_F(PathEditorTest, TheKeyRowsFollowTheBankOfThePagesLowByte) {
  SYS_DMEReference = 0x01;
  SwrModelType = kBig;
  constexpr int32_t kPgmPst = build::MeCount;
  struct Case {
    uint32_t page;
    int32_t bank;
  };
  // swmenu4's largest model has no path page of M/E-3 and M/E-4, and no M/E-5.
  const std::vector<Case> cases =
      build::FourMe ? std::vector<Case>{{0x61130001, 0}, {0x61130002, 1}, {0x61130016, 1}, {0x61130004, kPgmPst}}
                    : std::vector<Case>{{0x61130001, 0}, {0x61130002, 1}, {0x61130003, 2}, {0x61130021, 3},
                                        {0x61130023, 4}, {0x61130016, 4}, {0x61130004, kPgmPst}};
  for (const Case& c : cases) {
    for (int32_t b = 0; b < BANK_COUNT; ++b) MeKeyCount[b] = b == c.bank ? 4 : 8;
    Open(c.page);
    EXPECT_EQ(CurrentPageId & 0xFF, c.page & 0xFF);
    EXPECT_TRUE(Has(Labels(), "Key4")) << std::hex << c.page;
    EXPECT_FALSE(Has(Labels(), "Key5")) << std::hex << c.page;
  }
}

TEST_F(PathEditorTest, TheSplitPageIsVeiledInSplitModeFourAndTakesNoPresses) {
  SYS_DMEReference = 0x01;
  MeSplitConfig.mode = 4;
  Open(0x61130016);
  EXPECT_EQ(PathEdit_PressBlocked, 1);
  EXPECT_NE(Probe(50, RowY(1) + 20), 0x45425Bu);
  Press(250, RowY(1) + 10);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(PathEdit_SelectedRow, -1);
  MeSplitConfig.mode = 1;
  Open(0x61130016);
  EXPECT_EQ(PathEdit_PressBlocked, 0);
  EXPECT_EQ(Probe(50, RowY(1) + 20), 0x45425Bu);
}

TEST_F(PathEditorTest, ACellPressSelectsTheRowAndOpensItsBoxAboveOrBelow) {
  SYS_DMEReference = 0x01;
  Open();
  Press(250, RowY(2) + 10);
  EXPECT_EQ(PathEdit_SelectedRow, 2);
  EXPECT_EQ(Box_GetOpenKind(), BOX_PATH_SELECT);
  EXPECT_EQ(BoxCurrent.x, 250);
  EXPECT_EQ(BoxCurrent.y, 255);
  EXPECT_EQ(BoxCurrent.path_layout, 1);
  Box_Close();
  // Rows 3 to 5 have no Hue; "Bkgd" (row 8) stands on visible row 5 at scroll 3.
  for (int i = 0; i < 3; ++i) DispatchMessage(LMSG_SBSEL, 2, 0, 1, 0);
  ASSERT_STREQ(PathEditRows[PathEdit_ScrollPos + 5].label, "Bkgd");
  Press(250, RowY(5) + 10);
  EXPECT_EQ(PathEdit_SelectedRow, 8);
  EXPECT_EQ(BoxCurrent.y, 195);
  Box_Close();
  Press(160, RowY(0) + 10);  // the Xpt cell of row 3
  EXPECT_EQ(BoxCurrent.x, 160);
  EXPECT_EQ(BoxCurrent.path_layout, 0);
  Box_Close();
  Press(250, RowY(0) + 10);  // row 3 has no Hue: no box
  EXPECT_EQ(Box_GetOpenKind(), 0);
  // "Edge" has no spline knobs: its Curve box offers layout 3.
  int32_t edge = -1;
  for (int32_t i = 0; i < PathEdit_RowCount; ++i)
    if (std::string(PathEditRows[i].label) == "Edge") edge = i;
  ASSERT_GE(edge, 0);
  DispatchMessage(LMSG_SBSEL, 0, 0, edge + 4, 0);  // the touched position is centred
  Press(340, RowY(edge - PathEdit_ScrollPos) + 10);
  EXPECT_EQ(BoxCurrent.path_layout, 3);
  Box_Close();
}

TEST_F(PathEditorTest, AChoiceIsSentForTheSelectedRowAndACancelSendsNothing) {
  SYS_DMEReference = 0x01;
  Open();
  Sent();
  Press(250, RowY(1) + 10);
  ASSERT_EQ(Box_GetOpenKind(), BOX_PATH_SELECT);
  // Layout 1 begins with CW at (30, 10) in the box.
  Pass(10);
  Press(250 + 30 + 10, BoxCurrent.y + 10 + 10);
  for (int i = 0; i < 4; ++i) Pass(100);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(SentSettings(), std::vector<std::string>{std::string("put ") + kKey1 + "Hue#CW"});
  // The last name of each layout is sent; one past it is no choice.
  const struct {
    intptr_t layout, index;
    const char* sent;  // null: nothing
  } results[] = {{0, 1, "Xpt#Disable"}, {0, 2, nullptr},       {1, 5, "Hue#Short"},
                 {1, 6, nullptr},       {2, 4, "Curve#Spline"}, {3, 5, nullptr}};
  for (const auto& r : results) {
    SCOPED_TRACE(r.index);
    DispatchMessage(LMSG_PATHSELSEL, r.layout, r.index, 0, 0);
    EXPECT_EQ(SentSettings(), r.sent ? std::vector<std::string>{std::string("put ") + kKey1 + r.sent}
                                     : std::vector<std::string>{});
  }

  Press(340, RowY(1) + 10);
  ASSERT_EQ(Box_GetOpenKind(), BOX_PATH_SELECT);
  Box_Close();
  Pass(200);
  EXPECT_TRUE(SentSettings().empty());
  // A result that names no choice, and one after the page is gone, send nothing.
  DispatchMessage(LMSG_PATHSELSEL, 2, 5, 0, 0);
  DispatchMessage(LMSG_PATHSELSEL, 1, -1, 0, 0);
  Show(0x32E10000);
  EXPECT_EQ(PathEdit_SelectedRow, -1);
  Open();
  DispatchMessage(LMSG_PATHSELSEL, 0, 1, 0, 0);
  EXPECT_TRUE(SentSettings().empty());
}

// The Hue box's rows begin at "CW", so the reported hue lights the row two before its name's
// place in the list; the curve names are read as the server writes them.
TEST_F(PathEditorTest, TheHueBoxLightsTheReportedHueAndTheCurveNamesAreKnown) {
  SYS_DMEReference = 0x01;
  Open();
  const std::string p = kKey1;
  const char* const curves[] = {"Off", "Step", "Linear", "S-Curve", "Spline"};
  for (int32_t i = 0; i < 5; ++i) {
    Report(p + "Curve", curves[i]);
    EXPECT_EQ(PathEditRows[1].curve_value, i) << curves[i];
  }
  const std::pair<const char*, int32_t> hues[] = {{"CW", 3}, {"CCW", 4}, {"Long", 5}, {"Short", 6}};
  for (const auto& [hue, key] : hues) {
    Report(p + "Hue", hue);
    Press(250, RowY(1) + 10);
    ASSERT_EQ(Box_GetOpenKind(), BOX_PATH_SELECT) << hue;
    std::vector<int32_t> lit;
    for (int32_t i = 0; BoxCurrent.keys[i].id >= 1; ++i)
      if (BoxCurrent.keys[i].latched) lit.push_back(BoxCurrent.keys[i].id);
    EXPECT_EQ(lit, std::vector<int32_t>{key}) << hue;
    Box_Close();
  }
}

TEST_F(PathEditorTest, SelectingARowBindsTheSplineKnobsWithoutSubscribingThem) {
  SYS_DMEReference = 0x01;
  Open();
  Sent();
  Press(400, RowY(1) + 10);
  EXPECT_EQ(PathEdit_SelectedRow, 1);
  EXPECT_STREQ(NB_GetTitle(), "Spline\nCurve");
  const std::vector<std::string> sent = SentOnly({"add", "read"});
  const std::string p = kKey1;
  EXPECT_EQ(sent, (std::vector<std::string>{"read " + p + "Curve@Spline@Tens", "read " + p + "Curve@Spline@Bias",
                                            "read " + p + "Curve@Spline@Cont"}));
  EXPECT_EQ(NBObjects[0].id, 1);
  EXPECT_EQ(std::string(NBObjects[0].path), p + "Curve@Spline@Tens");
  for (int32_t k = 0; k < 3; ++k) {
    EXPECT_EQ(NBObjects[k].minimum, -4.0) << k;
    EXPECT_EQ(NBObjects[k].maximum, 4.0) << k;
  }
  // A row without spline knobs empties the column.
  int32_t edge = -1;
  for (int32_t i = 0; i < PathEdit_RowCount; ++i)
    if (std::string(PathEditRows[i].label) == "Edge") edge = i;
  DispatchMessage(LMSG_SBSEL, 0, 0, edge + 4, 0);
  Press(400, RowY(edge - PathEdit_ScrollPos) + 10);
  EXPECT_EQ(NBObjects[0].id, -1);
  EXPECT_EQ(PathEdit_KnobsShown, 0);
}

TEST_F(PathEditorTest, ValuesOfTheRowsItemsAreShown) {
  SYS_DMEReference = 0x01;
  Open();
  const std::string p = kAll;
  Report(p + "Curve", "Spline");
  Report(p + "Curve@Spline@Tens", "1.5");
  Report(p + "Curve@Spline@Bias", "-1.25");
  Report(p + "Hue", "CCW");
  Tick(10);
  EXPECT_EQ(PathEditRows[0].curve_value, 4);
  EXPECT_EQ(PathEditRows[0].hue_value, 3);
  EXPECT_TRUE(TextDrawnAt(390, RowY(0) + 18, " 1.50", 5, 0xFFFFFF, 0x000000, 1));
  EXPECT_TRUE(TextDrawnAt(440, RowY(0) + 18, "-1.25", 5, 0xFFFFFF, 0x000000, 1));
  // Only the row's own items count; an unknown name is not known.
  Report(p + "Curve@Other", "Off");
  Report(p + "Xpt2", "Disable");
  EXPECT_EQ(PathEditRows[0].curve_value, 4);
  EXPECT_EQ(PathEditRows[0].xpt_value, -1);
  Report(p + "Hue", "Sideways");
  EXPECT_EQ(PathEditRows[0].hue_value, -1);
  // Any other curve shows no numbers.
  Report(p + "Curve", "Linear");
  Tick(10);
  EXPECT_EQ(CountColour(390, RowY(0) + 18, 540, RowY(0) + 30, 0xFFFFFF), 0);
}

// A row as drawn: its label box and label colour, its band, and the Xpt and Hue cells that the
// curve darkens ("Off" both, "Step" the Hue only).
TEST_F(PathEditorTest, RowsShowTheirBandLabelBoxAndDarkenedCells) {
  SYS_DMEReference = 0x01;
  Open();
  ASSERT_STREQ(PathEditRows[2].label, "Trans");  // no page and no Xpt or Curve
  Press(400, RowY(2) + 10);
  ASSERT_EQ(PathEdit_SelectedRow, 2);
  const std::string p = kAll;
  Report(p + "Xpt", "Enable");
  Report(p + "Hue", "CW");
  Tick(10);
  // The band: even rows black, odd rows the page colour, the selected row blue.
  EXPECT_EQ(Probe(600, RowY(0) + 5), 0x000000u);
  EXPECT_EQ(Probe(600, RowY(1) + 5), 0x100E18u);
  EXPECT_EQ(Probe(600, RowY(2) + 5), 0x001446u);
  // A row with a page has a raised label box, one without a sunken one.
  EXPECT_EQ(Probe(88, RowY(0) + 8), 0x45425Bu);
  EXPECT_EQ(Probe(88, RowY(2) + 8), 0x323049u);
  // Row 0's label is orange, the others white, the selected one cyan.
  EXPECT_GT(CountColour(10, RowY(0) + 11, 75, RowY(0) + 30, 0xE48B1B), 0);
  EXPECT_GT(CountColour(10, RowY(1) + 11, 75, RowY(1) + 30, 0xFFFFFF), 0);
  EXPECT_GT(CountColour(10, RowY(2) + 11, 75, RowY(2) + 30, 0x00FFFF), 0);
  // A value not known yet: the empty cell colour.
  EXPECT_EQ(Probe(150, RowY(1) + 20), 0x05080Cu);

  struct Case {
    const char* curve;
    bool xpt_plain, hue_plain;
  };
  for (const Case& c : {Case{"Off", false, false}, Case{"Step", true, false}, Case{"Linear", true, true},
                        Case{"Spline", true, true}}) {
    Report(p + "Curve", c.curve);
    Tick(10);
    // Darkened cells no longer show their images as they are.
    EXPECT_EQ(ShowsImage(140, RowY(0) + 4, IMG_PATH_xpt_enable), c.xpt_plain) << c.curve;
    EXPECT_EQ(ShowsImage(230, RowY(0) + 4, IMG_PATH_hue_cw), c.hue_plain) << c.curve;
  }
  // A darkened cell is the image under black at alpha 180: no channel brighter than the image's.
  Report(p + "Curve", "Off");
  Tick(10);
  const RgbColor dark = Probe(140 + 24, RowY(0) + 4 + 18);
  const RgbColor image = ImagePixel(Graphics_Image(IMG_PATH_xpt_enable), 24, 18);
  for (int shift : {0, 8, 16}) EXPECT_LE((dark >> shift) & 0xFF, (image >> shift) & 0xFF) << shift;
}

TEST_F(PathEditorTest, TheTrackCentresTheTouchedPositionAndTheReferenceChangeRebuilds) {
  SYS_DMEReference = 0x01;
  GL_DmeModel[0] = 3;
  Open();
  ASSERT_GE(PathEdit_RowCount, 15);
  DispatchMessage(LMSG_SBSEL, 0, 0, 10, 0);
  EXPECT_EQ(PathEdit_ScrollPos, 6);
  EXPECT_EQ(ScrollBar_Get(0).position, 6);
  DispatchMessage(LMSG_SBSEL, 0, 0, 1000, 0);
  EXPECT_EQ(PathEdit_ScrollPos, PathEdit_RowCount - 9);
  RequestedPageId = 0;
  Report("Info@DME@RefCH", "10");
  EXPECT_EQ(RequestedPageId, 0x61130401u);
}

TEST_F(PathEditorTest, ALabelPressRequestsItsPageAndStaysPressedInSight) {
  SYS_DMEReference = 0x01;
  Open();
  clock_.ClearDelays();
  RequestedPageId = 0;
  Press(50, RowY(1) + 20);
  EXPECT_EQ(RequestedPageId, 0x61130101u);
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>{150});
  EXPECT_EQ(Probe(50, RowY(1) + 20), 0xB4BEC8u);
  // A row without a page requests nothing and does not wait.
  clock_.ClearDelays();
  RequestedPageId = 0;
  Press(50, RowY(2) + 20);
  EXPECT_EQ(RequestedPageId, 0u);
  EXPECT_TRUE(clock_.Delays().empty());
}

TEST_F(PathEditorTest, TheWheelHookMovesAPointOverTheEditorOntoTheArrows) {
  SYS_DMEReference = 0x01;
  int32_t x = 300, y = 200;
  EXPECT_EQ(PathEdit_WheelToArrow(&x, &y, 4), 0);  // no editor yet
  Open();
  const ScrollBarRecord bar = ScrollBar_Get(0);
  EXPECT_EQ(PathEdit_WheelToArrow(&x, &y, 4), 1);
  EXPECT_EQ(x, bar.up_x0);
  EXPECT_EQ(y, bar.up_y0);
  x = 300, y = 200;
  EXPECT_EQ(PathEdit_WheelToArrow(&x, &y, 5), 1);
  EXPECT_EQ(y, bar.down_y1);
  x = 50, y = 200;
  EXPECT_EQ(PathEdit_WheelToArrow(&x, &y, 4), 0);
}

}  // namespace
}  // namespace data_widgets
