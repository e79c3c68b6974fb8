// The special knob tables: special_knob through button selection (wrong codes, default values,
// formats, cleared columns, quiet builds) and the tables as data over formats, aspects and the
// item values their rules name.
#include "components/special_knobs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "pages/operation/processed_key.h"
#include "tests/components/button_support.h"

namespace {

using Lines = std::vector<std::string>;

constexpr uint32_t kPage = 0x11120000;
constexpr uint32_t kOtherPage = 0x11130000;
const std::vector<const char*> kTitle = {"M/E-1", "Key1", "Edge"};
const std::string kPrefix = "M/E-1@Key1@Edge";

// The knobs the column shows: label and range by id.
struct Shown {
  int32_t id;
  std::string label;
  double minimum, maximum;
};
std::vector<Shown> ShownKnobs() {
  std::vector<Shown> out;
  for (const KnobObject& k : NBObjects) {
    if (k.id == -1) break;
    out.push_back({k.id, k.label ? k.label : "", k.minimum, k.maximum});
  }
  return out;
}

class SpecialKnobTest : public ButtonTest {
 protected:
  // One selectable toggle with the link code, its condition items on "Test@C1" ...
  void UseCode(int32_t code) {
    table_[0] = Row(1, "Knobs", BT_TOGGLE, 100, 100,
                    {"Test@Sel#", "Test@C1#", "Test@C2#", "Test@C3#", "Test@C4#", "Test@C5#"},
                    KnobCode(code));
    table_[1] = kTableEnd;
    UsePages({{kPage, kTitle, table_}, {kOtherPage, kTitle, nullptr}});
    Show(kPage);
    Sent();
  }
  ButtonRecord table_[2];
};

TEST_F(SpecialKnobTest, WrongCodesLogAndLeaveTheColumn) {
  for (int32_t code : {0, 42, 56, 103, 127}) {
    UseCode(code);
    PageCodeLog().clear();
    testing::internal::CaptureStdout();
    GL_DebugMode = 1;
    if (code == 0) {
      // A saved button without a link, restored at page creation.
      BT_Select(1);
      Show(kOtherPage);
      Show(kPage);
    } else {
      Touch(120, 120);
    }
    GL_DebugMode = 0;
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("!!! Wrong special_knob(xxx) !!!"), std::string::npos) << code;
    EXPECT_TRUE(PageCodeOf(LMSG_KNOBCREATE).empty()) << code;
    EXPECT_TRUE(ShownKnobs().empty()) << code;
    for (const std::string& line : Sent()) EXPECT_EQ(line.find(kPrefix), std::string::npos) << line;
  }
}

TEST_F(SpecialKnobTest, NoValuesYetGiveTheDefaultTables) {
  UseCode(10);
  Touch(120, 120);
  EXPECT_EQ(Only(Sent(), "add"), (Lines{"add " + kPrefix + "@Form@Form H"}));

  UseCode(1);
  Touch(120, 120);
  EXPECT_EQ(Only(Sent(), "add"),
            (Lines{"add " + kPrefix + "@Edge@Border@Top", "add " + kPrefix + "@Edge@Border@Left",
                   "add " + kPrefix + "@Edge@Border@Right", "add " + kPrefix + "@Edge@Border@Bottom",
                   "add " + kPrefix + "@Edge@Border@Density"}));
  const auto knobs = ShownKnobs();
  ASSERT_EQ(knobs.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(knobs[i].minimum, 0);
    EXPECT_EQ(knobs[i].maximum, 4) << knobs[i].label;
  }
}

TEST_F(SpecialKnobTest, BorderRangesFollowTheReferenceDme) {
  DmeRefIsHd = 1;
  DmeRefAspect = 1;
  UseCode(5);
  Touch(120, 120);
  ASSERT_FALSE(ShownKnobs().empty());
  EXPECT_EQ(ShownKnobs()[0].label, "H");
  EXPECT_EQ(ShownKnobs()[0].minimum, -32);
  EXPECT_EQ(ShownKnobs()[0].maximum, 32);

  DmeRefIsHd = 0;
  Touch(120, 120);
  EXPECT_EQ(ShownKnobs()[0].minimum, -8);
  EXPECT_EQ(ShownKnobs()[0].maximum, 8);
}

TEST_F(SpecialKnobTest, ExternalKeyOnWithADmeModelEmptiesTheColumn) {
  GL_DmeModel[0] = 1;
  UseCode(65);
  Report("Test@C1", "true");
  PageCodeLog().clear();
  Touch(120, 120);
  EXPECT_EQ(BT_GetSelected(), -1);
  const auto created = PageCodeOf(LMSG_KNOBCREATE);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].b, "");
  EXPECT_TRUE(ShownKnobs().empty());

  // Switched off it has its Clip and Gain.
  Report("Test@C1", "false");
  Touch(120, 120);
  EXPECT_EQ(BT_GetSelected(), 1);
  ASSERT_EQ(ShownKnobs().size(), 2u);
  EXPECT_EQ(ShownKnobs()[0].minimum, 109.59);
  EXPECT_EQ(ShownKnobs()[0].maximum, -7.31);
}

TEST_F(SpecialKnobTest, ParallaxAndDisparityAreBuiltQuietly) {
  const std::pair<int32_t, const char*> cases[] = {
      {123, "Parallax"}, {124, "Parallax"}, {125, "Disparity"}, {126, "Disparity"}};
  for (const auto& c : cases) {
    UseCode(c.first);
    PageCodeLog().clear();
    Touch(120, 120);
    const auto created = PageCodeOf(LMSG_KNOBCREATE);
    ASSERT_EQ(created.size(), 1u) << c.first;
    EXPECT_EQ(created[0].b, c.second);
    EXPECT_EQ(ShownKnobs().size(), 2u);
    EXPECT_TRUE(Only(Sent(), "add").empty()) << c.first;
  }
}

// swmenu4 builds the lighting column of DME model bits 8 twice.
TEST_F(SpecialKnobTest, LightingPresetOfModelEight) {
  SYS_DMEReference = 0x01;
  GL_DmeModel[0] = 4;
  ASSERT_EQ(Dme_RefModelBits(), 8);
  UseCode(55);
  PageCodeLog().clear();
  Touch(120, 120);
  EXPECT_EQ(PageCodeOf(LMSG_KNOBCREATE).size(), build::FourMe ? 2u : 1u);
  EXPECT_EQ(ShownKnobs().size(), 2u);
}

// A condition item without a pattern that changes rebuilds the selected button's knobs.
TEST_F(SpecialKnobTest, TheKnobsFollowAConditionValue) {
  UseCode(10);
  Touch(120, 120);
  Sent();
  Report("Test@C1", "H&V");
  EXPECT_EQ(Only(Sent(), "add"),
            (Lines{"add " + kPrefix + "@Form@Form H", "add " + kPrefix + "@Form@Form V"}));
}

// ---- The tables as data ---------------------------------------------------------------------------

// Every value a rule compares an item with, and an empty one.
const char* const kItemValues[] = {
    "", "true", "false", "H&V", "H", "V", "Both", "Radial", "Shape", "Angular", "Bar", "Pattern",
    "Box", "Tint", "External", "Line", "Wipe Pattern", "Key Wipe Pattern", "Page Turn", "Roll",
    "Cylinder", "Sphere", "Wave", "Blind", "Wedge", "Flat Color", "Util2 Bus", "Beveled Light Edge",
    "2801", "2811", "2805", "Chroma", "null"};

KnobContext BaseContext(int32_t code) {
  static const int32_t kCombine[GLOBAL_EFFECT_CHANNELS] = {};
  KnobContext c = {};
  c.code = code;
  for (const char*& item : c.item) item = "";
  c.label = "Title";
  c.combine = kCombine;
  c.preset_fill = "";
  return c;
}

// Checks one table's rows; returns a description of the first fault, empty when none.
std::string TableFault(const KnobRecord* table) {
  if (!table) return "no table";
  std::set<int32_t> ids;
  int32_t n = 0;
  for (const KnobRecord* r = table; r->id >= 1; ++r, ++n) {
    if (n >= 10) return "more than 10 knobs";
    const int32_t position = r->id & 0x0F;
    if (position < 1 || position > 5) return "position " + std::to_string(r->id);
    if (!ids.insert(r->id).second) return "twice at " + std::to_string(r->id);
    if (!r->label || !r->label[0]) return "no label";
    if (!r->path || !r->path[0]) return std::string("no path for ") + r->label;
    if (r->format != 1 && r->format != 2 && r->format != 4 && r->format != 16 && r->format != 32)
      return std::string("format of ") + r->label;
    if (r->minimum == r->maximum) return std::string("empty range of ") + r->label;
  }
  if (n == 0) return "no knobs";
  return "";
}

TEST(SpecialKnobTables, EveryCodeYieldsAWellFormedTable) {
  const int32_t model_bits[] = {-1, 1, 2, 4, 8, 16, 64, 128};
  for (int32_t code = 1; code <= 126; ++code) {
    const bool wrong = code == 42 || code == 56 || code == 103;
    for (int32_t raster = 0; raster < 4; ++raster)
      for (int32_t bits : model_bits)
        for (int32_t swr_model : {0, 256})
          for (int32_t item = 1; item <= 5; ++item)
            for (const char* value : kItemValues) {
              KnobContext c = BaseContext(code);
              c.dme_raster = raster;
              c.swr_raster = 3 - raster;
              c.axis = raster % 3;
              c.rotation_on = raster % 2;
              c.model_bits = bits;
              c.dme_model[0] = bits > 1 ? 1 : 0;
              c.swr_model = swr_model;
              c.mp2 = raster % 2;
              c.preset_fill = raster == 0 ? "Flat Color" : raster == 1 ? "Util2 Bus" : "";
              c.item[item] = value;
              const SpecialKnobChoice choice = SpecialKnob_Choose(c);
              if (wrong) {
                ASSERT_EQ(choice.build, KnobBuild::Wrong) << code;
                continue;
              }
              if (choice.build == KnobBuild::Clear || choice.build == KnobBuild::Nothing) {
                ASSERT_TRUE(code == 55 || code == 65 || code == 66 || code == 75 || code == 112)
                    << "code " << code << " builds no table";
                continue;
              }
              ASSERT_TRUE(choice.build == KnobBuild::Create || choice.build == KnobBuild::Quiet) << code;
              ASSERT_EQ(TableFault(choice.table), "") << "code " << code << " item " << item << " "
                                                      << value << " raster " << raster;
              ASSERT_NE(choice.title, nullptr);
            }
  }
}

struct Expect {
  std::string label;
  double minimum, maximum;
};

// The knobs (label and range, in table order) a context gives.
std::vector<Expect> KnobsOf(const KnobContext& c) {
  std::vector<Expect> out;
  const SpecialKnobChoice choice = SpecialKnob_Choose(c);
  if (!choice.table) return out;
  for (const KnobRecord* r = choice.table; r->id >= 1; ++r) out.push_back({r->label, r->minimum, r->maximum});
  return out;
}

bool operator==(const Expect& a, const Expect& b) {
  return a.label == b.label && a.minimum == b.minimum && a.maximum == b.maximum;
}
std::ostream& operator<<(std::ostream& os, const Expect& e) {
  return os << e.label << " " << e.minimum << ".." << e.maximum;
}

TEST(SpecialKnobTables, RuleRows) {
  struct Case {
    const char* what;
    int32_t code;
    std::vector<std::pair<int32_t, const char*>> items;
    int32_t dme_raster, swr_raster, swr_model;
    std::vector<Expect> knobs;
  } cases[] = {
      {"page turn V", 43, {{1, "V"}}, 0, 0, 0,
       {{"Radius", 0, 100}, {"Offset", -100, 100}, {"Angle", -0.5, 0}}},
      {"roll H&V", 53, {{1, "H&V"}}, 0, 0, 0,
       {{"Radius", 0, 100}, {"Offset", -100, 100}, {"Angle", -0.25, 0}}},
      {"page turn other", 43, {{1, "Off"}}, 0, 0, 0,
       {{"Radius", 0, 100}, {"Offset", -100, 100}, {"Angle", -8, 8}}},
      {"vertical-only pattern", 104, {{1, "2801"}}, 0, 0, 0, {{"V", -200, 200}}},
      {"other pattern", 104, {{1, "2805"}}, 0, 0, 0,
       {{"H", -200, 200}, {"V", -200, 200}, {"Relative H", -400, 400}, {"Relative V", -400, 400}}},
      {"multi on system type 256", 113, {}, 0, 0, 256,
       {{"H Multi", 1, 63}, {"V Multi", 1, 63}, {"Invert Type", 1, 4}}},
      {"multi elsewhere", 113, {}, 0, 0, 0,
       {{"H Multi", 1, 63}, {"V Multi", 1, 63}, {"Shift", -100, 100}}},
      {"wipe border", 1, {{2, "Wipe Pattern"}}, 0, 0, 0, {{"Width", 0, 100}, {"Density", 0, 100}}},
      {"wide width", 1, {{3, "false"}, {4, "true"}, {5, "false"}}, 0, 0, 0,
       {{"Width", 0, 8}, {"Density", 0, 100}}},
      {"drop border reversed to 180", 2, {{3, "true"}, {4, "false"}, {5, "false"}}, 0, 0, 0,
       {{"Width", 0, 8}, {"Position", 359.99, 180}, {"Density", 0, 100}}},
      {"shadow to 0", 3, {{4, "true"}}, 0, 0, 0,
       {{"Width", 0, 4}, {"Position", 359.99, 0}, {"Density", 0, 100}}},
      {"crop SD 4:3", 6, {}, RASTER_SD43, 0, 0,
       {{"H", -4, 4}, {"V", 3, -3}, {"All", -4, 4}, {"Top", -3, 3}, {"Left", -4, 4}, {"Right", -4, 4},
        {"Bottom", -3, 3}}},
      {"switcher crop HD 4:3", 106, {}, RASTER_SD169, RASTER_HD43, 0,
       {{"H", -12, 12}, {"V", 9, -9}, {"All", -12, 12}, {"Top", -9, 9}, {"Left", -12, 12},
        {"Right", -12, 12}, {"Bottom", -9, 9}}},
      {"compress SD 16:9", 35, {}, RASTER_SD169, 0, 0,
       {{"Top", -2.12, 2.25}, {"Left", -4, 3.87}, {"Right", -3.87, 4}, {"Bottom", -2.25, 2.12},
        {"Rotation", 0, 270}}},
      {"shape position SD", 23, {{1, "Shape"}}, RASTER_SD43, 0, 0, {{"H", -5, 5}, {"V", -3, 3}}},
      {"position HD", 23, {}, RASTER_HD169, 0, 0, {{"H", -32, 32}, {"V", -18, 18}}},
      {"bar position SD", 29, {{1, "Bar"}}, RASTER_SD169, 0, 0, {{"H", -5, 5}}},
      {"shadow SD", 68, {}, RASTER_SD43, 0, 0,
       {{"Position H", -8, 8}, {"Position V", -8, 8}, {"Density", 0, 100}}},
      {"shadow HD 4:3", 117, {}, RASTER_HD43, 0, 0,
       {{"Position H", -24, 24}, {"Position V", -24, 24}, {"Density", 0, 100}}},
      {"drop shadow downwards SD 16:9", 114, {}, RASTER_SD169, 0, 0,
       {{"H", -8, 8}, {"V", -4.5, 0}, {"Density", 0, 100}}},
      {"light modify along X", 59, {{2, "Blind"}, {3, "Wedge"}}, RASTER_HD43, 0, 0,
       {{"X", -24, 24}, {"Width", 0, 100}, {"Soft", 0, 100}}},
      {"light modify", 59, {{2, "Blind"}}, RASTER_SD43, 0, 0,
       {{"X", -8, 8}, {"Y", -6, 6}, {"Angle", -8, 8}, {"Width", 0, 100}, {"Soft", 0, 100}}},
      {"tint", 62, {{4, "Tint"}}, 0, 0, 0,
       {{"Luminance", -100, 100}, {"Saturation", 0, 100}, {"Hue", 359.99, 0}}},
      {"colour gain", 63, {}, 0, 0, 0, {{"Luminance", -100, 100}, {"C Gain", 0, 200}, {"Hue Delay", -180, 180}}},
      {"beveled light edge border SD 4:3", 107, {{2, "Beveled Light Edge"}}, 0, RASTER_SD43, 0,
       {{"H", 0, 4}, {"V", 0, 3}, {"All", 0, 4}}},
      {"flat colour border soft", 108, {{3, "Flat Color"}}, 0, 0, 0, {{"Inner Soft", 0, 100}}},
      {"flat colour mix", 112, {{1, "Flat Color"}}, 0, 0, 0,
       {{"Transition Rate", 0, 999}, {"Luminance", 0, 100}, {"Saturation", 0, 100}, {"Hue", 359.99, 0}}},
      {"utility bus mix", 112, {{1, "Util2 Bus"}}, 0, 0, 0, {{"Transition Rate", 0, 999}}},
      {"external flex shadow", 81, {{1, "External"}}, RASTER_HD169, 0, 0,
       {{"H", -32, 32}, {"V", -18, 18}, {"Size All", 0, 2}, {"Density", 0, 100}}},
      {"line ring with angle SD", 86, {{1, "false"}, {2, "Line"}}, RASTER_SD169, 0, 0,
       {{"Offset", -6, 6}, {"Angle", -8, 8}}},
      {"angle shape HD", 85, {{1, "false"}}, RASTER_HD169, 0, 0,
       {{"Shape Ptn", 1, 2}, {"Size", 0, 24}, {"Deform", -100, 100}, {"Soft", 0, 100}, {"Angle", -8, 8}}},
  };
  for (const Case& c : cases) {
    KnobContext ctx = BaseContext(c.code);
    for (const auto& it : c.items) ctx.item[it.first] = it.second;
    ctx.dme_raster = c.dme_raster;
    ctx.swr_raster = c.swr_raster;
    ctx.swr_model = c.swr_model;
    EXPECT_EQ(KnobsOf(ctx), c.knobs) << c.what;
  }
}

TEST(SpecialKnobTables, ModelAndStateRules) {
  // Lighting presets: none without a unit; Total Ambient by model; Shade for the curved effects.
  KnobContext c = BaseContext(55);
  c.model_bits = -1;
  EXPECT_EQ(SpecialKnob_Choose(c).build, KnobBuild::Nothing);
  c.model_bits = 4;
  c.item[3] = "Sphere";
  EXPECT_EQ(KnobsOf(c).size(), 4u);
  c.model_bits = 8;
  c.item[3] = "Wave";
  EXPECT_EQ(KnobsOf(c).size(), 2u);

  // DME wipe position/size: four patterns on model 8, none without a unit.
  c = BaseContext(75);
  c.model_bits = -1;
  EXPECT_EQ(SpecialKnob_Choose(c).build, KnobBuild::Nothing);
  c.model_bits = 8;
  EXPECT_EQ(KnobsOf(c).back(), (Expect{"Pattern", 21, 24}));
  c.model_bits = 2;
  EXPECT_EQ(KnobsOf(c).back(), (Expect{"Pattern", 21, 304}));

  // Preset colour mix: the remembered fill, else nothing and no selection.
  c = BaseContext(112);
  c.preset_fill = "Util2 Bus";
  EXPECT_EQ(KnobsOf(c).size(), 1u);
  c.preset_fill = "Mix";
  EXPECT_EQ(SpecialKnob_Choose(c).build, KnobBuild::Clear);

  // Transition rates: the Sub rate only with MP2.
  c = BaseContext(122);
  EXPECT_EQ(KnobsOf(c).size(), 1u);
  c.mp2 = 1;
  EXPECT_EQ(KnobsOf(c).size(), 2u);

  // The resizer by rotation: swmenu5 by the axis, swmenu4 by the enabled flag.
  c = BaseContext(105);
  c.swr_raster = RASTER_SD43;
  if (build::FourMe) {
    c.rotation_on = 1;
    EXPECT_EQ(KnobsOf(c), (std::vector<Expect>{{"Location X", -33.3333, 33.3333},
                                               {"Location Y", -3, 3}, {"Size", 0, 1}}));
    c.rotation_on = 0;
    EXPECT_EQ(KnobsOf(c).size(), 6u);
  } else {
    c.axis = 2;
    const auto knobs = KnobsOf(c);
    ASSERT_EQ(knobs.size(), 8u);
    EXPECT_EQ(knobs[0], (Expect{"Location X", -33.3333, 33.3333}));
    EXPECT_EQ(knobs[3], (Expect{"Rotation Y", -99, 99}));
    EXPECT_EQ(knobs[4], (Expect{"Perspective", 0, 99.9999}));
    c.axis = 0;
    EXPECT_EQ(KnobsOf(c).size(), 6u);
  }
}

// The Global Effect pair shadows and the transition rates by their labels and items.
TEST(SpecialKnobTables, PairShadowsAndTransitionRatesNameTheirItems) {
  struct Case {
    int32_t code;
    int32_t mp2;
    std::vector<std::pair<std::string, std::string>> knobs;  // label, item
  };
  auto shadow = [](const std::string& pair) {
    const std::string area = "Global Effect@" + pair + "@Shadow@Ch1 Shadow";
    return std::vector<std::pair<std::string, std::string>>{
        {"Position H", area + "@Position H"}, {"Position V", area + "@Position V"}, {"Density", area + "@Density"}};
  };
  const Case cases[] = {
      {115, 0, shadow("Ch1-Ch2")},
      {116, 0, shadow("Ch3-Ch4")},
      {117, 0, shadow("Ch5-Ch6")},
      {118, 0, shadow("Ch7-Ch8")},
      {122, 0, {{"Transition\nRate", "LOCAL"}}},
      {122, 1, {{"Transition\nRate", "LOCAL"}, {"Sub Trans\nRate", "LOCAL"}}},
  };
  for (const Case& c : cases) {
    KnobContext context = BaseContext(c.code);
    context.mp2 = c.mp2;
    const SpecialKnobChoice choice = SpecialKnob_Choose(context);
    ASSERT_NE(choice.table, nullptr) << c.code;
    std::vector<std::pair<std::string, std::string>> got;
    for (const KnobRecord* r = choice.table; r->id >= 1; ++r) got.emplace_back(r->label, r->path);
    EXPECT_EQ(got, c.knobs) << c.code << " mp2 " << c.mp2;
  }
}

// The context special_knob reads: bank and key from the title, formats, rotation.
TEST_F(SpecialKnobTest, ContextComesFromTheTitleAndTheSystem) {
  const ButtonRecord table[] = {Row(1, "Resizer", BT_TOGGLE, 100, 100, {"Test@Sel#"}, KnobCode(105)),
                                kTableEnd};
  UsePage(0x12110000, {"M/E-2", "Key3", "Processed Key"}, table);
  Show(0x12110000);
  SwrFormat = FORMAT_1080I;
  SwrAspect[1] = 0;
  KeyXYAssign.axis[1][2] = 1;
  KeyXYAssign.enable[1][2] = 1;
  const KnobContext c = SpecialKnob_Context(BTObjects[0]);
  EXPECT_EQ(c.bank, 1);
  EXPECT_EQ(c.key, 2);
  EXPECT_EQ(c.swr_raster, RASTER_HD43);
  EXPECT_EQ(c.axis, 1);
  EXPECT_EQ(c.rotation_on, 1);
  EXPECT_EQ(c.code, 105);
  EXPECT_STREQ(c.label, "Resizer");
}

}  // namespace
