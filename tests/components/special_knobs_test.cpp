// The special knob tables: special_knob through button selection (wrong codes, default values,
// formats, cleared columns, quiet builds) and the tables as data over formats, aspects and the
// item values their rules name.
#include "components/special_knobs.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "pages/operation/me_misc.h"
#include "pages/operation/processed_key.h"
#include "tests/components/button_support.h"

namespace {

using Lines = std::vector<std::string>;

// The fixture registers two pages under the same title. The first carries the button under test.
// The second has no button table and exists so that a test can leave the first page and come back
// to it.
constexpr uint32_t kPage = 0x11120000;
constexpr uint32_t kOtherPage = 0x11130000;
const std::vector<const char*> kTitle = {"M/E-1", "Key1", "Edge"};
// The three titles of kTitle joined with '@'. The knob tables write this part of an item name as
// "~", so the path "~@Edge@Border@Top" is expected on the wire as
// "M/E-1@Key1@Edge@Edge@Border@Top". A change to kTitle has to be repeated here, because the
// expected lines are put together from this string.
const std::string kPrefix = "M/E-1@Key1@Edge";

// The knobs the column shows: label and range by id.
struct Shown {
  int32_t id;
  std::string label;
  double minimum, maximum;
};
// Copies the live column out of NBObjects, so a test can look at it after the touch or report that
// built it. An empty result means that the first slot is already the end mark, which is how the
// tests recognise a column without knobs.
std::vector<Shown> ShownKnobs() {
  std::vector<Shown> out;
  for (const KnobObject& k : NBObjects) {
    // The id -1 marks the end of the used slots. Whatever stands behind it is not part of the
    // column and must not be read as a knob.
    if (k.id == -1) break;
    // A null label becomes an empty string, since a std::string cannot be built from a null
    // pointer.
    out.push_back({k.id, k.label ? k.label : "", k.minimum, k.maximum});
  }
  return out;
}

// Runs a link code through the real button path. UseCode installs a page with one toggle and shows
// it, then the test calls Touch to select the toggle and Report to deliver item values. The result
// is read from three places: NBObjects through ShownKnobs, the page messages in PageCodeLog, and
// the protocol lines from Sent. UseCode has to come first, because touches and reports need a page
// that is shown.
class SpecialKnobTest : public ButtonTest {
 protected:
  // One selectable toggle with the link code, its condition items on "Test@C1" ...
  void UseCode(int32_t code) {
    // The toggle sits at 100, 100, so the touches at 120, 120 land on it. Its items are in the
    // order of the context's item array: index 0 is the selection item, and C1 to C5 are the
    // condition items 1 to 5 that the table rules compare. Tests report them without the trailing
    // '#'.
    table_[0] = Row(1, "Knobs", BT_TOGGLE, 100, 100,
                    {"Test@Sel#", "Test@C1#", "Test@C2#", "Test@C3#", "Test@C4#", "Test@C5#"},
                    KnobCode(code));
    table_[1] = kTableEnd;
    UsePages({{kPage, kTitle, table_}, {kOtherPage, kTitle, nullptr}});
    Show(kPage);
    // The lines sent while the page is shown are fetched and dropped here, so the expectations in
    // a test see just what its own touches and reports send.
    Sent();
  }
  // A member and not a local of UseCode, because the page list is given a pointer to it and the
  // tests go on using the page after UseCode has returned. The second row is for the end mark.
  ButtonRecord table_[2];
};

// A code without a table has to log its message and do nothing else: no create message, no knobs
// and no item lines.
TEST_F(SpecialKnobTest, WrongCodesLogAndLeaveTheColumn) {
  // 42, 56 and 103 are gaps inside the range of codes, while 0 and 127 are the values just outside
  // its two ends, 1 and 126.
  for (int32_t code : {0, 42, 56, 103, 127}) {
    UseCode(code);
    PageCodeLog().clear();
    testing::internal::CaptureStdout();
    // Debug output is switched on only while stdout is captured, and switched off again before the
    // capture is read, so the log text is available to the check below and later steps run with it
    // off.
    GL_DebugMode = 1;
    // Code 0 is taken along another path than the rest. The button is selected directly, then the
    // page is left and shown again, so the knob code is met when the page restores its selected
    // button and not through a touch.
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
    // No sent line may mention an item under the page's title, which shows that the wrong code has
    // not registered a knob with the other side.
    for (const std::string& line : Sent()) EXPECT_EQ(line.find(kPrefix), std::string::npos) << line;
  }
}

// Right after UseCode no condition item has a value, so the tables must fall back to their default
// rows. Code 10 then has Form H alone, and code 1 has the four sides and Density.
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
  // Only the four sides are checked for the range 0 to 4. The fifth knob is Density, which runs to
  // 100.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(knobs[i].minimum, 0);
    EXPECT_EQ(knobs[i].maximum, 4) << knobs[i].label;
  }
}

// Code 5 takes its ranges from the DME reference: H is -32 to 32 in HD 16:9 and -8 to 8 in SD. The
// globals are set before the touch because the range is picked when the column is built.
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
  // Changing the format variable does not touch the column by itself in this test. The second
  // touch on the same button builds it again, and only then can the SD range show. The wide aspect
  // is left on, so this is SD 16:9.
  Touch(120, 120);
  EXPECT_EQ(ShownKnobs()[0].minimum, -8);
  EXPECT_EQ(ShownKnobs()[0].maximum, 8);
}

// Covers the one outcome of code 65 that has no table: item 1 is "true" and some DME model is
// present. The column is emptied and the button loses its selection, then the same button is used
// again with the item at "false".
TEST_F(SpecialKnobTest, ExternalKeyOnWithADmeModelEmptiesTheColumn) {
  GL_DmeModel[0] = 1;
  UseCode(65);
  // The value has to arrive before the touch, since the choice between an empty column and Clip
  // and Gain is made from the item values known at selection.
  Report("Test@C1", "true");
  PageCodeLog().clear();
  Touch(120, 120);
  EXPECT_EQ(BT_GetSelected(), -1);
  // Clearing is not silent. One create message still goes to the page, with an empty title, and
  // that is how it differs from a wrong code, which sends none.
  const auto created = PageCodeOf(LMSG_KNOBCREATE);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created[0].b, "");
  EXPECT_TRUE(ShownKnobs().empty());

  // Switched off it has its Clip and Gain.
  Report("Test@C1", "false");
  Touch(120, 120);
  EXPECT_EQ(BT_GetSelected(), 1);
  ASSERT_EQ(ShownKnobs().size(), 2u);
  // The Clip range is stored with its larger end as the minimum, 109.59 down to -7.31. Reversed
  // ranges are legal in these tables, so code that reads them must not assume that minimum is
  // below maximum.
  EXPECT_EQ(ShownKnobs()[0].minimum, 109.59);
  EXPECT_EQ(ShownKnobs()[0].maximum, -7.31);
}

// A quiet build fills the column and tells the page, but sends no "add" lines for the knobs'
// items. All three effects are checked for each of the four codes.
TEST_F(SpecialKnobTest, ParallaxAndDisparityAreBuiltQuietly) {
  const std::pair<int32_t, const char*> cases[] = {
      {123, "Parallax"}, {124, "Parallax"}, {125, "Disparity"}, {126, "Disparity"}};
  for (const auto& c : cases) {
    UseCode(c.first);
    PageCodeLog().clear();
    Touch(120, 120);
    const auto created = PageCodeOf(LMSG_KNOBCREATE);
    ASSERT_EQ(created.size(), 1u) << c.first;
    // The title comes from the choice and not from the button: the button is labelled "Knobs", yet
    // the message carries "Parallax" or "Disparity".
    EXPECT_EQ(created[0].b, c.second);
    EXPECT_EQ(ShownKnobs().size(), 2u);
    EXPECT_TRUE(Only(Sent(), "add").empty()) << c.first;
  }
}

// swmenu4 builds the lighting column of DME model bits 8 twice.
TEST_F(SpecialKnobTest, LightingPresetOfModelEight) {
  SYS_DMEReference = 0x01;
  GL_DmeModel[0] = 4;
  // Checks the setup before the behaviour. Model 4 in the first unit has to give bits 8, otherwise
  // the count of create messages below would be testing another model's rule.
  ASSERT_EQ(Dme_RefModelBits(), 8);
  UseCode(55);
  PageCodeLog().clear();
  Touch(120, 120);
  // Only the number of messages differs between the two programs. The column ends up with the same
  // two knobs, Light and Ambient, whether it was built once or twice.
  EXPECT_EQ(PageCodeOf(LMSG_KNOBCREATE).size(), build::FourMe ? 2u : 1u);
  EXPECT_EQ(ShownKnobs().size(), 2u);
}

// A condition item without a pattern that changes rebuilds the selected button's knobs.
TEST_F(SpecialKnobTest, TheKnobsFollowAConditionValue) {
  UseCode(10);
  Touch(120, 120);
  // Drops the "add" line for Form H from the first build. The expectation below lists both knobs,
  // so both lines must come from the rebuild that the report causes.
  Sent();
  Report("Test@C1", "H&V");
  EXPECT_EQ(Only(Sent(), "add"),
            (Lines{"add " + kPrefix + "@Form@Form H", "add " + kPrefix + "@Form@Form V"}));
}

// The light-modify, lighting preset and position codes keep their column when a condition value
// changes; the others build it again.
TEST_F(SpecialKnobTest, SomeCodesKeepTheirKnobsWhenAConditionChanges) {
  // 45, 55 and 59 are the codes that keep their column. 58 is the counterpart that must rebuild,
  // which proves that the report reaches the button at all and that the zero counts mean
  // something.
  for (int32_t code : {45, 55, 59, 58}) {
    SCOPED_TRACE(code);
    // A reference unit with a model is set up first, because code 55 builds nothing when the
    // context says that there is no unit (model bits -1), and the test needs a column that could
    // be rebuilt.
    SYS_DMEReference = 0x01;
    GL_DmeModel[0] = 1;
    UseCode(code);
    Touch(120, 120);
    ASSERT_EQ(BT_GetSelected(), 1);
    PageCodeLog().clear();
    // "Wave" in item 2 would matter to code 59: its table then shrinks from five knobs to X, Width
    // and Soft. The column has to stay as it was all the same until the button is touched again.
    Report("Test@C2", "Wave");
    EXPECT_EQ(PageCodeOf(LMSG_KNOBCREATE).size(), code == 58 ? 1u : 0u);
  }
}

// ---- The tables as data ---------------------------------------------------------------------------

// Every value a rule compares an item with, and an empty one.
const char* const kItemValues[] = {
    "", "true", "false", "H&V", "H", "V", "Both", "Radial", "Shape", "Angular", "Bar", "Pattern",
    "Box", "Tint", "External", "Line", "Wipe Pattern", "Key Wipe Pattern", "Page Turn", "Roll",
    "Cylinder", "Sphere", "Wave", "Blind", "Wedge", "Flat Color", "Util2 Bus", "Beveled Light Edge",
    "2801", "2811", "2805", "Chroma", "null"};

// A neutral starting point for the pure table tests, which call SpecialKnob_Choose without pages
// or buttons. Zero stands for HD 16:9 in both rasters, for no rotation axis, and for model bits
// that match no model, which is different from -1, no unit. Tests change just the fields their
// rule depends on.
KnobContext BaseContext(int32_t code) {
  static const int32_t kCombine[GLOBAL_EFFECT_CHANNELS] = {};
  KnobContext c = {};
  c.code = code;
  // The zero fill leaves null pointers behind. Each item is set to an empty string, which is what
  // a condition without a received value looks like to the rules.
  for (const char*& item : c.item) item = "";
  c.label = "Title";
  // The context keeps a pointer and not a copy, so the array of zeros is static and outlives this
  // function. All zeros means that no channel is combined with its neighbour.
  c.combine = kCombine;
  c.preset_fill = "";
  return c;
}

// Checks one table's rows; returns a description of the first fault, empty when none.
std::string TableFault(const KnobRecord* table) {
  // A null table is reported as a fault instead of being walked. Callers therefore have to sort
  // out the choices that rightly have no table before they come here.
  if (!table) return "no table";
  std::set<int32_t> ids;
  int32_t n = 0;
  // A table ends at its first row with an id below 1, so the walk needs no length.
  for (const KnobRecord* r = table; r->id >= 1; ++r, ++n) {
    // The column has two pages of five knobs at most. The limit also ends the walk early if a
    // table has lost its end row.
    if (n >= 10) return "more than 10 knobs";
    // The low four bits of an id are the position on a page and the higher bits tell the page.
    // 0x15 is position 5 of the second page, whereas 0x06 would give 6 and be refused.
    const int32_t position = r->id & 0x0F;
    if (position < 1 || position > 5) return "position " + std::to_string(r->id);
    // The whole id is compared, not just the position, so 0x01 and 0x11 may stand in one table
    // while a second 0x01 may not.
    if (!ids.insert(r->id).second) return "twice at " + std::to_string(r->id);
    if (!r->label || !r->label[0]) return "no label";
    if (!r->path || !r->path[0]) return std::string("no path for ") + r->label;
    if (r->format != 1 && r->format != 2 && r->format != 4 && r->format != 16 && r->format != 32)
      return std::string("format of ") + r->label;
    // Only equal ends are a fault. A range such as 3 to -3 or 359.99 to 0 is stored reversed on
    // purpose and has to pass.
    if (r->minimum == r->maximum) return std::string("empty range of ") + r->label;
  }
  if (n == 0) return "no knobs";
  return "";
}

// A broad sweep for form, not for content. Each code meets 4 rasters, 8 model values, 2 switcher
// models, 5 item positions and 33 item values, which makes 10560 contexts per code. Only one item
// is filled at a time, so rules that need two or more items together are left to the tests with
// written-out knobs below.
TEST(SpecialKnobTables, EveryCodeYieldsAWellFormedTable) {
  // -1 is the case without a DME unit. The others have a single bit set each, as a reference model
  // would give.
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
              // The other unit gets the opposite raster, so the switcher and the DME are never in
              // the same format during the sweep.
              c.swr_raster = 3 - raster;
              c.axis = raster % 3;
              c.rotation_on = raster % 2;
              c.model_bits = bits;
              // Bits above 1 also bring a DME model into the context. Together with "true" in item
              // 1 this reaches the emptied column of codes 65 and 66, and the remaining values
              // leave the model at 0 so that their table is seen too.
              c.dme_model[0] = bits > 1 ? 1 : 0;
              c.swr_model = swr_model;
              c.mp2 = raster % 2;
              // The remembered fill takes turns with the raster: flat colour at 0, utility bus at
              // 1 and empty at 2 and 3. Code 112 thereby meets both of its tables and, with no
              // deciding item, the case without one.
              c.preset_fill = raster == 0 ? "Flat Color" : raster == 1 ? "Util2 Bus" : "";
              c.item[item] = value;
              const SpecialKnobChoice choice = SpecialKnob_Choose(c);
              // The three gaps have to be wrong in every context. No raster, model or item value
              // may turn them into a table.
              if (wrong) {
                ASSERT_EQ(choice.build, KnobBuild::Wrong) << code;
                continue;
              }
              if (choice.build == KnobBuild::Clear || choice.build == KnobBuild::Nothing) {
                // These are the codes allowed to come without a table: 55 and 75 when there is no
                // unit, 65 and 66 when the external key is on with a DME model, and 112 when
                // neither fill applies. A new rule that clears the column for another code has to
                // be added here.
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
  // The choice may come without a table (wrong code, cleared column, no unit). The result is then
  // an empty list, so a test that only counts knobs sees 0.
  const SpecialKnobChoice choice = SpecialKnob_Choose(c);
  if (!choice.table) return out;
  for (const KnobRecord* r = choice.table; r->id >= 1; ++r) out.push_back({r->label, r->minimum, r->maximum});
  return out;
}

// Lets the expectations compare whole vectors of knobs. The numbers are compared exactly, without
// a tolerance, so an expected value has to be written with the same digits as the table has,
// 33.3333 and not 33.33.
bool operator==(const Expect& a, const Expect& b) {
  return a.label == b.label && a.minimum == b.minimum && a.maximum == b.maximum;
}
// Used by the test library to print a knob as label and range when a comparison fails, in place of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Expect& e) {
  return os << e.label << " " << e.minimum << ".." << e.maximum;
}

// Picks single rules and compares the full list of knobs with label, range and order. Unlike the
// sweep above, a case may fill several items at once: "wide width" needs item 3 at "false", item 4
// at "true" and item 5 at "false" before Width goes from 0..4 to 0..8.
TEST(SpecialKnobTables, RuleRows) {
  struct Case {
    const char* what;
    int32_t code;
    // Pairs of item number and value. The number is the index into the context's item array, and
    // items that are not listed stay empty.
    std::vector<std::pair<int32_t, const char*>> items;
    // Both rasters are given separately because a code follows only one of the two units. Where a
    // case writes 0 it means HD 16:9, or that the rule does not look at the raster.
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
    // Both rasters are set even if a case concerns one unit. "switcher crop HD 4:3" has the DME at
    // SD 16:9, so H at -12 to 12 can only have come from the switcher's raster.
    ctx.dme_raster = c.dme_raster;
    ctx.swr_raster = c.swr_raster;
    ctx.swr_model = c.swr_model;
    EXPECT_EQ(KnobsOf(ctx), c.knobs) << c.what;
  }
}

// Rules that hang on the model, the remembered fill, the program and similar state instead of on
// items alone. The context is made new for each code, so nothing set for one rule reaches the
// next, but within a block the fields add up from step to step.
TEST(SpecialKnobTables, ModelAndStateRules) {
  // Lighting presets: none without a unit; Total Ambient by model; Shade for the curved effects.
  KnobContext c = BaseContext(55);
  c.model_bits = -1;
  EXPECT_EQ(SpecialKnob_Choose(c).build, KnobBuild::Nothing);
  c.model_bits = 4;
  c.item[3] = "Sphere";
  // Model bits 4 have Total Ambient and "Sphere" is one of the curved effects that bring Shade, so
  // Light and Ambient are joined by both.
  EXPECT_EQ(KnobsOf(c).size(), 4u);
  c.model_bits = 8;
  c.item[3] = "Wave";
  // Both extras go away together: bits 8 have no Total Ambient, and "Wave" is not among the
  // effects with Shade.
  EXPECT_EQ(KnobsOf(c).size(), 2u);

  // DME wipe position/size: four patterns on model 8, none without a unit.
  c = BaseContext(75);
  c.model_bits = -1;
  EXPECT_EQ(SpecialKnob_Choose(c).build, KnobBuild::Nothing);
  c.model_bits = 8;
  // Pattern is the last row, so back() finds it in either table. The lower end 21 is the same, and
  // only the upper end depends on the model: 24 for bits 8 and 304 otherwise.
  EXPECT_EQ(KnobsOf(c).back(), (Expect{"Pattern", 21, 24}));
  c.model_bits = 2;
  EXPECT_EQ(KnobsOf(c).back(), (Expect{"Pattern", 21, 304}));

  // Preset colour mix: the remembered fill, else nothing and no selection.
  c = BaseContext(112);
  c.preset_fill = "Util2 Bus";
  EXPECT_EQ(KnobsOf(c).size(), 1u);
  c.preset_fill = "Mix";
  // Clear and not Nothing: with a fill that is neither flat colour nor the utility bus, the choice
  // asks for the column to be emptied, whereas a missing unit in the blocks above yields Nothing.
  EXPECT_EQ(SpecialKnob_Choose(c).build, KnobBuild::Clear);

  // Transition rates: the Sub rate only with MP2.
  c = BaseContext(122);
  EXPECT_EQ(KnobsOf(c).size(), 1u);
  c.mp2 = 1;
  EXPECT_EQ(KnobsOf(c).size(), 2u);

  // The resizer by rotation: swmenu5 by the axis, swmenu4 by the enabled flag.
  c = BaseContext(105);
  c.swr_raster = RASTER_SD43;
  // The two programs read different fields of the same context, so each branch sets the one its
  // program goes by. What the other program would read stays at zero.
  if (build::FourMe) {
    c.rotation_on = 1;
    // With rotation enabled this program swaps the whole table: three knobs remain, Size runs from
    // 0 to 1 instead of 0 to 99.9999, and Location Y follows the half height (-3 to 3 in SD 4:3)
    // and no longer the range of Location X.
    EXPECT_EQ(KnobsOf(c), (std::vector<Expect>{{"Location X", -33.3333, 33.3333},
                                               {"Location Y", -3, 3}, {"Size", 0, 1}}));
    c.rotation_on = 0;
    EXPECT_EQ(KnobsOf(c).size(), 6u);
  } else {
    c.axis = 2;
    const auto knobs = KnobsOf(c);
    // Eight knobs are the six of the plain resizer plus a rotation and Perspective. The size is
    // asserted before the indexing below, which would otherwise read past the end of a shorter
    // list.
    ASSERT_EQ(knobs.size(), 8u);
    EXPECT_EQ(knobs[0], (Expect{"Location X", -33.3333, 33.3333}));
    // The axis decides which rotation is offered: 2 gives Rotation Y, and 1 gives Rotation X.
    EXPECT_EQ(knobs[3], (Expect{"Rotation Y", -99, 99}));
    EXPECT_EQ(knobs[4], (Expect{"Perspective", 0, 99.9999}));
    c.axis = 0;
    EXPECT_EQ(KnobsOf(c).size(), 6u);
  }
}

// ---- Every code's knobs: position, label, item, format and step ---------------------------------

// The area of each code's knob items.
const std::map<int32_t, std::string>& Areas() {
  // Built once on the first call and shared after that. Codes 60, 61, 101, 102, 104 and 122 are
  // missing because their variants state the full path of each knob. ExpectedPath looks codes up
  // with at(), so a code without an area whose variant has no path would throw.
  static const std::map<int32_t, std::string> areas = [] {
    std::map<int32_t, std::string> a = {
        {1, "~@Edge@Border"},
        {2, "~@Edge@Drop Border"},
        {3, "~@Edge@Shadow"},
        {4, "~@Edge@Outline"},
        {5, "~@Border"},
        {6, "~@Crop"},
        {7, "~@Multi Move"},
        {8, "~@Mode@H&V"},
        {9, "~@Mode@Size"},
        {10, "~@Form"},
        {11, "~@Random"},
        {12, "~@Range"},
        {13, "~@Range Envelope"},
        {14, "~@Mosaic Glass"},
        {15, "~@Range"},
        {16, "~@Flag"},
        {17, "~@Range"},
        {18, "~@Mode@Radial"},
        {19, "~@Mode@Both"},
        {20, "~@Mode@Shape"},
        {21, "~@Form"},
        {22, "~@Random"},
        {23, "~@Position"},
        {24, "~@Range"},
        {25, "~@Range Envelope"},
        {26, "~@Multi Mirror"},
        {27, "~@Kaleidoscope"},
        {29, "~@Position"},
        {31, "~@Character Trail"},
        {34, "~@Side H@Crop"},
        {35, "~@Side H@Compress"},
        {36, "~@Side V@Crop"},
        {37, "~@Side V@Compress"},
        {38, "~@Side H@Crop"},
        {39, "~@Side H@Compress"},
        {40, "~@Side V@Crop"},
        {41, "~@Side V@Compress"},
        {43, "~@Page Turn"},
        {48, "~@Panorama"},
        {50, "~@Border"},
        {51, "~@Twist"},
        {53, "~@Roll"},
        {54, "~@Partition"},
        {55, "~@Light Pattern@Preset"},
        {57, "~@Edge Matte@Mix Color"},
        {58, "~@Beveled Edge"},
        {59, "~@Light Modify"},
        {62, "~@Lum Proc Adj@Dark"},
        {63, "~@Lum Proc Adj@Mid"},
        {64, "~@Lum Proc Adj@Bright"},
        {65, "~@Front Key@Ext Key"},
        {66, "~@Back Key@Ext Key"},
        {67, "~@Brick"},
        {68, "~@Ch1 Shadow"},
        {69, "~@Ch2 Shadow"},
        {70, "~@Ch3 Shadow"},
        {71, "~@Brick"},
        {72, "~@Ch5 Shadow"},
        {73, "~@Ch6 Shadow"},
        {74, "~@Ch7 Shadow"},
        {75, "~@Position/Size"},
        {76, "~@Surface Select@Texture"},
        {77, "~@Art Edge"},
        {78, "~@Edge Position"},
        {79, "~@Art Edge Source@Gradation Matte"},
        {80, "~@Art Edge Source@Rainbow Gradation"},
        {81, "~@Flex Shadow"},
        {82, "~@Axis Loc"},
        {95, "~@Light Pattern@Plane"},
        {96, "~@Light Pattern@Bar"},
        {97, "~@Size"},
        {98, "~@Bar Light Mode"},
        {99, "~@Position/Size"},
        {100, "~@Position/Size"},
        {105, "~3@Resizer"},
        {106, "~@Crop"},
        {107, "~@Border"},
        {108, "~@Border Soft"},
        {109, "~@Drop Shadow"},
        {110, "~@Mosaic"},
        {111, "~3@Mask@Box/Circle"},
        {112, "~@Transition Type@Preset Color Mix"},
        {113, "~@Multi"},
        {114, "~@Drop Shadow"},
        {115, "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow"},
        {116, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow"},
        {117, "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow"},
        {118, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow"},
        {119, "~@Mode@Single"},
        {120, "~@Mode@Double"},
        {121, "~@Split Slide"},
        {123, "~@Parallax"},
        {124, "~@Parallax"},
        {125, "~@Disparity"},
        {126, "~@Disparity"},
    };
    // Codes that share an area are filled in by loops. The spot families repeat every four codes:
    // 83, 87 and 91 are points, 84, 88 and 92 lines, and so on for shapes and rings.
    for (int32_t code : {28, 30, 32, 33, 44, 45, 46, 47, 49, 52}) a[code] = "~@Position";
    for (int32_t code : {83, 87, 91}) a[code] = "~@Spot Mode@Point";
    for (int32_t code : {84, 88, 92}) a[code] = "~@Spot Mode@Line";
    for (int32_t code : {85, 89, 93}) a[code] = "~@Shape@Angle";
    for (int32_t code : {86, 90, 94}) a[code] = "~@Ring";
    return a;
  }();
  return areas;
}

// Integer display for the knobs that show counts, four decimals on the resizer, else two.
uint32_t FormatOf(int32_t code, const std::string& label) {
  static const std::set<std::string> counts = {
      "Form H", "Form V", "Form R", "Form A", "Shape", "Shape Ptn", "Pattern", "Invert Type",
      "Transition Rate", "Transition\nRate", "Sub Trans\nRate", "H Multi", "V Multi"};
  // The code is asked before the label, so everything on the resizer has format 4, whatever its
  // knobs are called.
  if (code == 105) return 4;
  // Labels are compared as they are stored, line breaks included. That is why the set holds both
  // "Transition Rate" of code 112 and the broken form of code 122.
  if (counts.count(label)) return 16;
  // Rotation on the side crop and compress codes, 34 to 41, runs from 0 to 270 and is shown as a
  // whole number.
  if (label == "Rotation" && code >= 34 && code <= 41) return 16;
  return 2;
}

// The knob column's own step rule, except the panel knobs that move patterns and positions.
double StepOf(int32_t code, const std::string& label) {
  // The step follows from code and label together. Pattern has 20 on code 99 and 30 on code 75,
  // but 0 on codes 57, 60, 61 and 100, so the label alone would not be enough.
  if (code == 104 || label == "Shape Ptn") return 10;
  if (label == "Invert Type") return 15;
  if (label == "Pattern" && code == 99) return 20;
  if (label == "Pattern" && code == 75) return 30;
  return 0;
}

// A mark that stands for "not checked here". It is a number that none of the expected ranges use,
// so it cannot be mistaken for a real limit.
constexpr double kUnstated = -12345;  // a range that depends on the format or is not fixed here

// One expected row. The short form {3, "Density"} gives id and label and leaves the range
// unchecked and the path to be derived, so most rows stay short, and full rows are needed only
// where a range is fixed or a path departs from the usual pattern.
struct K {
  int32_t id;
  const char* label;
  double minimum = kUnstated, maximum = kUnstated;
  const char* path = nullptr;  // nullptr: the area, '@' and the label with its line break a blank
};

// One state of the context together with all codes that must give the same knobs in it. Ids,
// labels and ranges are shared by the listed codes, and the paths still differ, since they are
// derived from each code's own area.
struct Variant {
  const char* what;
  std::vector<int32_t> codes;
  // A plain function pointer, so the lambdas in the lists cannot capture anything. Data they hand
  // to the context has to be static or a literal.
  void (*setup)(KnobContext&);  // nullptr: nothing received yet
  std::vector<K> knobs;         // empty: no table
  KnobBuild build = KnobBuild::Create;
  // 0 applies to both programs. A rule marked 4 or 5 is skipped by CheckVariant in the other one.
  int32_t only_in = 0;          // 5 or 4: one program's rule
};

// An explicit path wins. Otherwise the path is area, '@' and label, with line breaks turned into
// blanks: for code 55 the label "Total\nAmbient" gives "~@Light Pattern@Preset@Total Ambient".
std::string ExpectedPath(int32_t code, const K& k) {
  if (k.path) return k.path;
  std::string label = k.label;
  for (char& ch : label)
    if (ch == '\n') ch = ' ';
  return Areas().at(code) + "@" + label;
}

// Stores the pointer and not a copy of the text, so the value must outlive the context. The lists
// pass string literals.
void Item(KnobContext& c, int32_t n, const char* value) { c.item[n] = value; }

const std::vector<Variant>& Variants() {
  // Kept for the whole run after the first call. The order of knobs within a variant counts,
  // because CheckVariant compares row by row, and items a setup does not name are empty. Page two
  // starts at id 0x11, so lists with hexadecimal ids describe two pages.
  static const std::vector<Variant> variants = {
      // Edges.
      {"sides", {1, 4}, nullptr,
       {{1, "Top", 0, 4}, {2, "Left", 0, 4}, {3, "Right", 0, 4}, {4, "Bottom", 0, 4}, {5, "Density", 0, 100}}},
      {"wide sides", {1, 4}, [](KnobContext& c) { Item(c, 4, "true"); Item(c, 5, "false"); },
       {{1, "Top", 0, 8}, {2, "Left", 0, 8}, {3, "Right", 0, 8}, {4, "Bottom", 0, 8}, {5, "Density", 0, 100}}},
      {"wipe pattern", {1, 4}, [](KnobContext& c) { Item(c, 2, "Wipe Pattern"); },
       {{1, "Width", 0, 100}, {3, "Density", 0, 100}}},
      {"key wipe pattern", {1, 4}, [](KnobContext& c) { Item(c, 2, "Key Wipe Pattern"); },
       {{1, "Width", 0, 100}, {3, "Density", 0, 100}}},
      {"width", {1, 4}, [](KnobContext& c) { Item(c, 3, "false"); },
       {{1, "Width", 0, 4}, {3, "Density", 0, 100}}},
      {"wide width", {1, 4},
       [](KnobContext& c) { Item(c, 3, "false"); Item(c, 4, "true"); Item(c, 5, "false"); },
       {{1, "Width", 0, 8}, {3, "Density", 0, 100}}},
      {"position to 0", {2, 3}, nullptr, {{1, "Width", 0, 4}, {2, "Position", 359.99, 0}, {3, "Density"}}},
      {"wide position to 0", {2, 3}, [](KnobContext& c) { Item(c, 3, "true"); Item(c, 4, "false"); },
       {{1, "Width", 0, 8}, {2, "Position", 359.99, 0}, {3, "Density"}}},
      {"position to 180", {2, 3}, [](KnobContext& c) { Item(c, 4, "false"); Item(c, 5, "false"); },
       {{1, "Width", 0, 4}, {2, "Position", 359.99, 180}, {3, "Density"}}},
      {"wide position to 180", {2, 3},
       [](KnobContext& c) { Item(c, 3, "true"); Item(c, 4, "false"); Item(c, 5, "false"); },
       {{1, "Width", 0, 8}, {2, "Position", 359.99, 180}, {3, "Density"}}},
      {"border pages", {5, 77}, nullptr,
       {{0x01, "H"}, {0x02, "V"}, {0x03, "All"}, {0x05, "Density"}, {0x11, "Top"}, {0x12, "Left"},
        {0x13, "Right"}, {0x14, "Bottom"}, {0x15, "Density"}}},
      {"crop pages", {6, 106}, nullptr,
       {{0x01, "H"}, {0x02, "V"}, {0x03, "All"}, {0x11, "Top"}, {0x12, "Left"}, {0x13, "Right"},
        {0x14, "Bottom"}}},
      {"multi move", {7}, nullptr, {{1, "Center X"}, {2, "Center Y"}, {3, "Size"}, {4, "Aspect"}}},
      // Waves and their forms, randoms, ranges and envelopes.
      {"wave pages", {8, 14}, nullptr,
       {{0x01, "Amp H"}, {0x02, "Freq H"}, {0x03, "Offset H"}, {0x04, "Speed H"}, {0x05, "Slant"},
        {0x11, "Amp V"}, {0x12, "Freq V"}, {0x13, "Offset V"}, {0x14, "Speed V"}, {0x15, "Slant"}}},
      {"size wave", {9}, nullptr, {{1, "Amp H"}, {2, "Freq H"}, {3, "Offset H"}, {4, "Speed H"}, {5, "Slant"}}},
      {"form H", {10}, nullptr, {{1, "Form H", 1, 6}}},
      {"form H&V", {10}, [](KnobContext& c) { Item(c, 1, "H&V"); }, {{1, "Form H", 1, 6}, {2, "Form V", 1, 6}}},
      {"random H", {11}, nullptr, {{1, "Random H"}}},
      {"random H&V", {11}, [](KnobContext& c) { Item(c, 1, "H&V"); },
       {{1, "Random H"}, {2, "Random V"}, {3, "Random All"}}},
      {"range H", {12}, nullptr, {{1, "Size H"}, {2, "Offset H"}}},
      {"range H&V", {12}, [](KnobContext& c) { Item(c, 1, "H&V"); },
       {{1, "Size H"}, {2, "Offset H"}, {3, "Size V"}, {4, "Offset V"}}},
      {"envelope H", {13}, nullptr, {{1, "Envelope H"}}},
      {"envelope H&V", {13}, [](KnobContext& c) { Item(c, 1, "H&V"); }, {{1, "Envelope H"}, {2, "Envelope V"}}},
      {"mosaic range", {15}, nullptr, {{1, "Size H"}, {2, "Offset H"}, {3, "Size V"}, {4, "Offset V"}}},
      {"flag and border waves", {16, 50}, nullptr,
       {{1, "Amp"}, {2, "Freq"}, {3, "Offset"}, {4, "Speed"}, {5, "Slant"}}},
      {"range", {17}, nullptr, {{1, "Size"}, {2, "Offset"}}},
      {"radial", {18}, nullptr, {{1, "Amp R"}, {2, "Freq R"}, {3, "Offset R"}, {4, "Speed R"}, {5, "Amp A"}}},
      {"both", {19}, nullptr,
       {{0x01, "Amp R"}, {0x02, "Freq R"}, {0x03, "Offset R"}, {0x04, "Speed R"}, {0x11, "Amp A"},
        {0x12, "Freq A"}, {0x13, "Offset A"}, {0x14, "Speed A"}}},
      {"shape", {20}, nullptr,
       {{0x01, "Amp R"}, {0x02, "Freq R"}, {0x03, "Offset R"}, {0x04, "Speed R"}, {0x05, "Shape"},
        {0x11, "Aspect"}, {0x12, "Angle"}}},
      {"form both", {21}, [](KnobContext& c) { Item(c, 1, "Both"); }, {{1, "Form R"}, {2, "Form A"}}},
      {"form radial", {21}, [](KnobContext& c) { Item(c, 1, "Radial"); }, {{1, "Form R"}}},
      {"form shape", {21}, [](KnobContext& c) { Item(c, 1, "Shape"); }, {{1, "Form R"}}},
      {"form angular", {21}, nullptr, {{1, "Form A"}}},
      {"random shape", {22}, [](KnobContext& c) { Item(c, 1, "Shape"); }, {{1, "Random R"}}},
      {"random R and A", {22}, nullptr, {{1, "Random R"}, {2, "Random A"}, {3, "Random All"}}},
      {"position", {23, 28, 30, 32, 33, 44, 45, 46, 47, 49, 52}, nullptr, {{1, "H"}, {2, "V"}}},
      {"shape position", {23}, [](KnobContext& c) { Item(c, 1, "Shape"); }, {{1, "H"}, {2, "V"}}},
      {"range radial", {24}, [](KnobContext& c) { Item(c, 1, "Radial"); }, {{1, "Size R"}, {2, "Offset R"}}},
      {"range shape", {24}, [](KnobContext& c) { Item(c, 1, "Shape"); }, {{1, "Size R"}, {2, "Offset R"}}},
      {"range angular", {24}, [](KnobContext& c) { Item(c, 1, "Angular"); },
       {{1, "Size A"}, {2, "Offset A", -8, 8}}},
      {"range R and A", {24}, nullptr,
       {{1, "Size R"}, {2, "Offset R"}, {3, "Size A"}, {4, "Offset A", -8, 8}}},
      {"envelope radial", {25}, [](KnobContext& c) { Item(c, 1, "Radial"); }, {{1, "Envelope R"}}},
      {"envelope shape", {25}, [](KnobContext& c) { Item(c, 1, "Shape"); }, {{1, "Envelope R"}}},
      {"envelope angular", {25}, [](KnobContext& c) { Item(c, 1, "Angular"); }, {{1, "Envelope A"}}},
      {"envelope R and A", {25}, nullptr, {{1, "Envelope R"}, {2, "Envelope A"}}},
      {"multi mirror", {26}, nullptr,
       {{1, "Interval H"}, {2, "Offset H"}, {3, "Interval V"}, {4, "Offset V"}, {5, "Angle"}}},
      {"kaleidoscope", {27}, nullptr, {{1, "Number"}, {2, "Phase"}, {3, "Offset H"}, {4, "Offset V"}}},
      {"bar position", {29}, [](KnobContext& c) { Item(c, 1, "Bar"); }, {{1, "H"}}},
      {"position H and V", {29}, nullptr, {{1, "H"}, {2, "V"}}},
      {"character trail", {31}, nullptr,
       {{1, "Transition"}, {2, "Expand"}, {3, "Trans Angle"}, {4, "Trail Angle"}}},
      {"side crops", {34, 36, 38, 40}, nullptr, {{1, "H"}, {2, "V"}, {3, "Rotation", 0, 270}}},
      {"side compresses", {35, 37, 39, 41}, nullptr,
       {{1, "Top"}, {2, "Left"}, {3, "Right"}, {4, "Bottom"}, {5, "Rotation", 0, 270}}},
      {"turn H", {43, 53}, [](KnobContext& c) { Item(c, 1, "H"); },
       {{1, "Radius", 0, 100}, {2, "Offset", -100, 100}, {3, "Angle", -0.25, 0.25}}},
      {"turn V", {43, 53}, [](KnobContext& c) { Item(c, 1, "V"); },
       {{1, "Radius", 0, 100}, {2, "Offset", -100, 100}, {3, "Angle", -0.5, 0}}},
      {"turn H&V", {43, 53}, [](KnobContext& c) { Item(c, 1, "H&V"); },
       {{1, "Radius", 0, 100}, {2, "Offset", -100, 100}, {3, "Angle", -0.25, 0}}},
      {"turn other", {43, 53}, nullptr,
       {{1, "Radius", 0, 100}, {2, "Offset", -100, 100}, {3, "Angle", -8, 8}}},
      {"panorama", {48}, nullptr, {{1, "Curve H"}, {2, "Curve V"}, {3, "Position H"}, {4, "Position V"}}},
      {"twist", {51}, nullptr,
       {{0x01, "Amp V"}, {0x02, "Freq V"}, {0x03, "Offset V"}, {0x04, "Speed V"}, {0x05, "Slant"},
        {0x11, "Amp H"}, {0x13, "Offset H"}, {0x15, "Slant"}}},
      {"partition", {54}, nullptr, {{4, "No", 0, 100}, {5, "Phase", -8, 8}}},
      {"bar partition", {54}, [](KnobContext& c) { Item(c, 1, "Bar"); },
       {{1, "Width", 0, 100}, {2, "Offset"}, {3, "Angle", -8, 8}}},
      // Lighting.
      {"preset", {55}, nullptr, {{1, "Light"}, {2, "Ambient"}}},
      {"preset on a cylinder", {55}, [](KnobContext& c) { Item(c, 3, "Cylinder"); },
       {{1, "Light"}, {2, "Ambient"}, {3, "Shade"}}},
      {"preset on a wave", {55}, [](KnobContext& c) { c.model_bits = 8; Item(c, 3, "Wave"); },
       {{1, "Light"}, {2, "Ambient"}}},
      {"preset with total ambient", {55}, [](KnobContext& c) { c.model_bits = 2; },
       {{1, "Light"}, {2, "Ambient"}, {5, "Total\nAmbient"}}},
      {"preset with total ambient on a page turn", {55},
       [](KnobContext& c) { c.model_bits = 4; Item(c, 3, "Page Turn"); },
       {{1, "Light"}, {2, "Ambient"}, {3, "Shade"}, {5, "Total\nAmbient"}}},
      {"preset with total ambient on a roll", {55},
       [](KnobContext& c) { c.model_bits = 64; Item(c, 3, "Roll"); },
       {{1, "Light"}, {2, "Ambient"}, {3, "Shade"}, {5, "Total\nAmbient"}}},
      {"preset on a sphere", {55}, [](KnobContext& c) { c.model_bits = 16; Item(c, 3, "Sphere"); },
       {{1, "Light"}, {2, "Ambient"}, {3, "Shade"}}},
      {"preset without a unit", {55}, [](KnobContext& c) { c.model_bits = -1; }, {}, KnobBuild::Nothing},
      {"plane", {95}, nullptr, {{1, "Light"}}},
      {"plane with total ambient", {95}, [](KnobContext& c) { c.model_bits = 4; },
       {{1, "Light"}, {5, "Total\nAmbient"}}},
      {"bar", {96}, [](KnobContext& c) { c.model_bits = 8; }, {{1, "Light"}, {2, "Ambient"}}},
      {"bar with total ambient", {96}, [](KnobContext& c) { c.model_bits = 64; },
       {{1, "Light"}, {2, "Ambient"}, {5, "Total\nAmbient"}}},
      {"light modify", {59}, nullptr,
       {{1, "X"}, {2, "Y"}, {3, "Angle", -8, 8}, {4, "Width"}, {5, "Soft", 0, 100}}},
      {"light modify on a blind", {59}, [](KnobContext& c) { Item(c, 2, "Blind"); },
       {{1, "X"}, {2, "Y"}, {3, "Angle", -8, 8}, {4, "Width"}, {5, "Soft", 0, 100}}},
      {"light modify on a wedge blind", {59},
       [](KnobContext& c) { Item(c, 2, "Blind"); Item(c, 3, "Wedge"); },
       {{1, "X"}, {4, "Width"}, {5, "Soft", 0, 100}}},
      {"texture", {76}, nullptr,
       {{1, "X", kUnstated, kUnstated, "~@Surface Select@Texture@Pos X"},
        {2, "Y", kUnstated, kUnstated, "~@Surface Select@Texture@Pos Y"},
        {3, "Size X"}, {4, "Size Y"}, {5, "Amp"}}},
      {"spot point", {83, 87, 91}, nullptr, {{1, "X"}, {2, "Y"}, {3, "Z"}}},
      {"spot line", {84, 88, 92}, nullptr, {{1, "X"}, {2, "Y"}, {3, "Z"}, {4, "Longitude"}}},
      {"spot shape with speed", {85, 89, 93}, nullptr,
       {{1, "Shape Ptn", 1, 2, "Panel@Common@Knob0"}, {2, "Size"}, {3, "Deform"}, {4, "Soft"},
        {5, "Speed", -100, 100, "~@Shape@Speed@Speed"}}},
      {"spot shape with angle", {85, 89, 93}, [](KnobContext& c) { Item(c, 1, "false"); },
       {{1, "Shape Ptn", 1, 2, "Panel@Common@Knob0"}, {2, "Size"}, {3, "Deform"}, {4, "Soft"},
        {5, "Angle", -8, 8}}},
      {"ring with speed", {86, 90, 94}, nullptr, {{1, "Offset"}, {2, "Radius"}, {3, "Speed"}}},
      {"ring with angle", {86, 90, 94}, [](KnobContext& c) { Item(c, 1, "false"); },
       {{1, "Offset"}, {2, "Radius"}, {3, "Angle", -8, 8}}},
      {"line ring with speed", {86, 90, 94}, [](KnobContext& c) { Item(c, 2, "Line"); },
       {{1, "Offset"}, {3, "Speed"}}},
      {"line ring with angle", {86, 90, 94}, [](KnobContext& c) { Item(c, 1, "false"); Item(c, 2, "Line"); },
       {{1, "Offset"}, {3, "Angle", -8, 8}}},
      {"bar light mode", {98}, nullptr, {{1, "Intensity"}, {2, "Offset"}, {3, "Width"}, {4, "Soft"}}},
      // Edge matte, beveled edge, masks, luminance process, external keys.
      {"mix color", {57}, nullptr, {{1, "Size"}, {2, "Soft"}}},
      {"mix color pattern", {57}, [](KnobContext& c) { Item(c, 1, "Pattern"); },
       {{1, "Size"}, {2, "Soft"}, {3, "Pattern"}}},
      {"beveled edge", {58}, nullptr, {{1, "H"}, {2, "V"}, {3, "All"}}},
      {"mask 1 pattern", {60}, nullptr,
       {{1, "Size", 0, 100, "~@Primary Mask@Mask 1@Pattern@Size"},
        {2, "Soft", 0, 100, "~@Primary Mask@Mask 1@Pattern@Soft"},
        {5, "Pattern", 1, 24, "~@Primary Mask@Mask 1@Pattern@Pattern"}}},
      {"mask 1 box", {60}, [](KnobContext& c) { Item(c, 3, "Box"); },
       {{1, "Top", -100, 100, "~@Primary Mask@Mask 1@Box@Top"},
        {2, "Left", -100, 100, "~@Primary Mask@Mask 1@Box@Left"},
        {3, "Right", -100, 100, "~@Primary Mask@Mask 1@Box@Right"},
        {4, "Bottom", -100, 100, "~@Primary Mask@Mask 1@Box@Bottom"},
        {5, "Soft", 0, 100, "~@Primary Mask@Mask 1@Box@Soft"}}},
      {"mask 2 pattern", {61}, nullptr,
       {{1, "Size", 0, 100, "~@Primary Mask@Mask 2@Pattern@Size"},
        {2, "Soft", 0, 100, "~@Primary Mask@Mask 2@Pattern@Soft"},
        {5, "Pattern", 1, 24, "~@Primary Mask@Mask 2@Pattern@Pattern"}}},
      {"mask 2 box", {61}, [](KnobContext& c) { Item(c, 3, "Box"); },
       {{1, "Top", -100, 100, "~@Primary Mask@Mask 2@Box@Top"},
        {2, "Left", -100, 100, "~@Primary Mask@Mask 2@Box@Left"},
        {3, "Right", -100, 100, "~@Primary Mask@Mask 2@Box@Right"},
        {4, "Bottom", -100, 100, "~@Primary Mask@Mask 2@Box@Bottom"},
        {5, "Soft", 0, 100, "~@Primary Mask@Mask 2@Box@Soft"}}},
  };
  return variants;
}

// The variants of the combine and key families, and the luminance and external key codes whose
// items name the code's own area.
const std::vector<Variant>& MoreVariants() {
  // Same form as the first list and checked by the same loop. Several pairs here set two sources
  // against each other to show which one wins: for code 112, item 1 at "Flat Color" gives the four
  // knobs of the flat fill even though the remembered fill says "Util2 Bus", and the other way
  // round.
  static const std::vector<Variant> variants = {
      {"colour gain dark", {62}, nullptr,
       {{1, "Luminance", -100, 100, "~@Lum Proc Adj@Dark@Col Lum"}, {2, "C Gain", 0, 200},
        {3, "Hue Delay", -180, 180}}},
      {"colour gain mid", {63}, nullptr,
       {{1, "Luminance", -100, 100, "~@Lum Proc Adj@Mid@Col Lum"}, {2, "C Gain", 0, 200},
        {3, "Hue Delay", -180, 180}}},
      {"colour gain bright", {64}, nullptr,
       {{1, "Luminance", -100, 100, "~@Lum Proc Adj@Bright@Col Lum"}, {2, "C Gain", 0, 200},
        {3, "Hue Delay", -180, 180}}},
      {"tint dark", {62}, [](KnobContext& c) { Item(c, 4, "Tint"); },
       {{1, "Luminance", -100, 100, "~@Lum Proc Adj@Dark@Tint Lum"},
        {2, "Saturation", 0, 100, "~@Lum Proc Adj@Dark@Sat"}, {3, "Hue", 359.99, 0}}},
      {"tint mid", {63}, [](KnobContext& c) { Item(c, 4, "Tint"); },
       {{1, "Luminance", -100, 100, "~@Lum Proc Adj@Mid@Tint Lum"},
        {2, "Saturation", 0, 100, "~@Lum Proc Adj@Mid@Sat"}, {3, "Hue", 359.99, 0}}},
      {"tint bright", {64}, [](KnobContext& c) { Item(c, 4, "Tint"); },
       {{1, "Luminance", -100, 100, "~@Lum Proc Adj@Bright@Tint Lum"},
        {2, "Saturation", 0, 100, "~@Lum Proc Adj@Bright@Sat"}, {3, "Hue", 359.99, 0}}},
      {"external key without a DME model", {65, 66}, [](KnobContext& c) { Item(c, 1, "true"); },
       {{1, "Clip", 109.59, -7.31}, {2, "Gain", -100, 100}}},
      {"external key off with a DME2 model", {65, 66},
       [](KnobContext& c) { c.dme_model[1] = 2; Item(c, 1, "false"); },
       {{1, "Clip", 109.59, -7.31}, {2, "Gain", -100, 100}}},
      {"external key on with a DME1 model", {65, 66},
       [](KnobContext& c) { c.dme_model[0] = 1; Item(c, 1, "true"); }, {}, KnobBuild::Clear},
      {"external key on with a DME2 model", {65, 66},
       [](KnobContext& c) { c.dme_model[1] = 3; Item(c, 1, "true"); }, {}, KnobBuild::Clear},
      // Art edges, flex shadow, size.
      {"edge position", {78}, nullptr, {{1, "Top"}, {2, "Left"}, {3, "Right"}, {4, "Bottom"}, {5, "All"}}},
      {"gradation matte", {79}, nullptr, {{1, "H"}, {2, "V"}, {3, "Soft"}}},
      {"rainbow gradation", {80}, nullptr, {{1, "H"}, {2, "V"}, {3, "RBW Soft"}, {4, "GRD Soft"}}},
      {"flex shadow", {81}, nullptr,
       {{1, "H"}, {2, "V"}, {3, "Size All", 0, 2}, {4, "Soft"}, {5, "Density", 0, 100}}},
      {"external flex shadow", {81}, [](KnobContext& c) { Item(c, 1, "External"); },
       {{1, "H"}, {2, "V"}, {3, "Size All", 0, 2}, {5, "Density", 0, 100}}},
      {"axis loc", {82}, nullptr, {{1, "Axis Loc H"}, {2, "Axis Loc V"}}},
      {"size", {97}, nullptr, {{1, "Size H"}, {2, "Size V"}, {3, "Size All"}, {4, "Soft"}, {5, "Density"}}},
      {"external size", {97}, [](KnobContext& c) { Item(c, 2, "External"); },
       {{1, "Size H"}, {2, "Size V"}, {3, "Size All"}, {5, "Density"}}},
      {"drop shadow downwards", {114}, nullptr, {{1, "H"}, {2, "V"}, {5, "Density", 0, 100}}},
      // Bricks, channel shadows, position and size.
      {"brick", {67, 71}, nullptr,
       {{1, "Height"}, {2, "Front Over Lap"}, {3, "Side H Over Lap"}, {4, "Side V Over Lap"}}},
      {"channel shadows", {68, 69, 70, 72, 73, 74, 115, 116, 117, 118}, nullptr,
       {{1, "Position H"}, {2, "Position V"}, {3, "Density", 0, 100}}},
      {"second channel on its own", {101}, nullptr,
       {{1, "Position H", kUnstated, kUnstated, "~@Ch2 Shadow@Position H"},
        {2, "Position V", kUnstated, kUnstated, "~@Ch2 Shadow@Position V"},
        {3, "Density", 0, 100, "~@Ch2 Shadow@Density"}}},
      {"second channel combined", {101}, [](KnobContext& c) {
         // Static, because the context holds only the pointer and the table is chosen after this
         // lambda has returned. The 1 at index 1 marks the second channel as combined, which moves
         // its knobs from the Ch2 Shadow items to those of Ch1.
         static const int32_t combine[GLOBAL_EFFECT_CHANNELS] = {0, 1};
         c.combine = combine;
       },
       {{1, "Position H", kUnstated, kUnstated, "~@Ch1 Shadow@Position H"},
        {2, "Position V", kUnstated, kUnstated, "~@Ch1 Shadow@Position V"},
        {3, "Density", 0, 100, "~@Ch1 Shadow@Density"}}},
      {"sixth channel on its own", {102}, nullptr,
       {{1, "Position H", kUnstated, kUnstated, "~@Ch6 Shadow@Position H"},
        {2, "Position V", kUnstated, kUnstated, "~@Ch6 Shadow@Position V"},
        {3, "Density", 0, 100, "~@Ch6 Shadow@Density"}}},
      {"sixth channel combined", {102}, [](KnobContext& c) {
         // Index 5 is the sixth channel. Combined with its neighbour it uses the Ch5 Shadow items,
         // just as the second channel uses those of the first.
         static const int32_t combine[GLOBAL_EFFECT_CHANNELS] = {0, 0, 0, 0, 0, 1};
         c.combine = combine;
       },
       {{1, "Position H", kUnstated, kUnstated, "~@Ch5 Shadow@Position H"},
        {2, "Position V", kUnstated, kUnstated, "~@Ch5 Shadow@Position V"},
        {3, "Density", 0, 100, "~@Ch5 Shadow@Density"}}},
      {"wipe position/size", {75}, nullptr,
       {{1, "H", kUnstated, kUnstated, "~@Position/Size@X"}, {2, "V", kUnstated, kUnstated, "~@Position/Size@Y"},
        {3, "Size"}, {4, "Soft"}, {5, "Pattern", 21, 304, "Panel@Common@Knob4"}}},
      {"wipe position/size of model 8", {75}, [](KnobContext& c) { c.model_bits = 8; },
       {{1, "H", kUnstated, kUnstated, "~@Position/Size@X"}, {2, "V", kUnstated, kUnstated, "~@Position/Size@Y"},
        {3, "Size"}, {4, "Soft"}, {5, "Pattern", 21, 24, "Panel@Common@Knob4"}}},
      {"wipe position/size without a unit", {75}, [](KnobContext& c) { c.model_bits = -1; }, {},
       KnobBuild::Nothing},
      {"position/size on the panel", {99}, nullptr,
       {{1, "H"}, {2, "V"}, {3, "Size"}, {5, "Pattern", kUnstated, kUnstated, "Panel@Common@Knob4"}}},
      {"position/size", {100}, nullptr, {{1, "H"}, {2, "V"}, {3, "Size"}, {4, "Soft"}, {5, "Pattern"}}},
      // Processed keys and transitions.
      {"resizer", {105}, nullptr,
       {{0x01, "Location X"}, {0x02, "Location Y"}, {0x03, "Size", 0, 99.9999},
        {0x11, "Aspect X", 0, 99.9999}, {0x12, "Aspect Y", 0, 99.9999}, {0x13, "Aspect Ratio", 0, 2}}},
      {"resizer rotating on X", {105}, [](KnobContext& c) { c.axis = 1; },
       {{0x01, "Location X"}, {0x02, "Location Y"}, {0x03, "Size", 0, 99.9999},
        {0x04, "Rotation X", -99, 99, "~3@Rotation@Rotation X"},
        {0x05, "Perspective", 0, 99.9999, "~3@Rotation@Perspect"},
        {0x11, "Aspect X", 0, 99.9999}, {0x12, "Aspect Y", 0, 99.9999}, {0x13, "Aspect Ratio", 0, 2}},
       KnobBuild::Create, 5},
      {"resizer rotating on Y", {105}, [](KnobContext& c) { c.axis = 2; c.rotation_on = 0; },
       {{0x01, "Location X"}, {0x02, "Location Y"}, {0x03, "Size", 0, 99.9999},
        {0x04, "Rotation Y", -99, 99, "~3@Rotation@Rotation Y"},
        {0x05, "Perspective", 0, 99.9999, "~3@Rotation@Perspect"},
        {0x11, "Aspect X", 0, 99.9999}, {0x12, "Aspect Y", 0, 99.9999}, {0x13, "Aspect Ratio", 0, 2}},
       KnobBuild::Create, 5},
      {"resizer with rotation enabled but no axis", {105}, [](KnobContext& c) { c.rotation_on = 1; },
       {{0x01, "Location X"}, {0x02, "Location Y"}, {0x03, "Size", 0, 99.9999},
        {0x11, "Aspect X", 0, 99.9999}, {0x12, "Aspect Y", 0, 99.9999}, {0x13, "Aspect Ratio", 0, 2}},
       KnobBuild::Create, 5},
      {"resizer with rotation enabled", {105}, [](KnobContext& c) { c.rotation_on = 1; },
       {{1, "Location X"}, {2, "Location Y"}, {3, "Size", 0, 1}}, KnobBuild::Create, 4},
      {"resizer with an axis but no rotation", {105}, [](KnobContext& c) { c.axis = 2; },
       {{0x01, "Location X"}, {0x02, "Location Y"}, {0x03, "Size", 0, 99.9999},
        {0x11, "Aspect X", 0, 99.9999}, {0x12, "Aspect Y", 0, 99.9999}, {0x13, "Aspect Ratio", 0, 2}},
       KnobBuild::Create, 4},
      {"panel position", {104}, nullptr,
       {{1, "H", -200, 200, "LOCAL@Panel@Common@Knob0"}, {2, "V", -200, 200, "LOCAL@Panel@Common@Knob1"},
        {4, "Relative H", -400, 400, "LOCAL@Panel@Common@Knob3"},
        {5, "Relative V", -400, 400, "LOCAL@Panel@Common@Knob4"}}},
      {"panel position vertical only", {104}, [](KnobContext& c) { Item(c, 1, "2812"); },
       {{2, "V", -200, 200, "LOCAL@Panel@Common@Knob1"}}},
      {"key border", {107}, nullptr, {{1, "H"}, {2, "V"}, {3, "All"}, {4, "Density"}}},
      {"beveled light edge border", {107}, [](KnobContext& c) { Item(c, 2, "Beveled Light Edge"); },
       {{1, "H"}, {2, "V"}, {3, "All"}}},
      {"border soft", {108}, nullptr, {{1, "Inner Soft"}, {2, "Bound Soft"}}},
      {"flat colour border soft", {108}, [](KnobContext& c) { Item(c, 3, "Flat Color"); }, {{1, "Inner Soft"}}},
      {"drop shadow", {109}, nullptr, {{1, "H"}, {2, "V"}, {3, "Size"}, {4, "Soft"}, {5, "Density"}}},
      {"mosaic", {110}, nullptr, {{1, "Size"}, {2, "Aspect"}}},
      {"mosaic on", {110}, [](KnobContext& c) { Item(c, 2, "true"); },
       {{1, "Size"}, {2, "Aspect"}, {3, "Gain"}, {4, "Angle"}}},
      {"mask", {111}, nullptr, {{1, "H"}, {2, "V"}, {3, "Size"}, {4, "Soft"}, {5, "Aspect"}}},
      {"flat colour mix by its item", {112},
       [](KnobContext& c) { Item(c, 1, "Flat Color"); c.preset_fill = "Util2 Bus"; },
       {{1, "Transition Rate", 0, 999}, {2, "Luminance", 0, 100}, {3, "Saturation", 0, 100},
        {4, "Hue", 359.99, 0}}},
      {"flat colour mix by the transition", {112}, [](KnobContext& c) { c.preset_fill = "Flat Color"; },
       {{1, "Transition Rate", 0, 999}, {2, "Luminance", 0, 100}, {3, "Saturation", 0, 100},
        {4, "Hue", 359.99, 0}}},
      {"bus mix by its item", {112},
       [](KnobContext& c) { Item(c, 1, "Util2 Bus"); c.preset_fill = "Flat Color"; },
       {{1, "Transition Rate", 0, 999}}},
      {"bus mix by the transition", {112},
       [](KnobContext& c) { Item(c, 1, "Mix"); c.preset_fill = "Util2 Bus"; },
       {{1, "Transition Rate", 0, 999}}},
      {"colour mix of neither fill", {112}, [](KnobContext& c) { c.preset_fill = "Mix"; }, {},
       KnobBuild::Clear},
      {"multi with shift", {113}, nullptr, {{1, "H Multi", 1, 63}, {2, "V Multi", 1, 63}, {3, "Shift", -100, 100}}},
      {"multi with invert type", {113}, [](KnobContext& c) { c.swr_model = 256; },
       {{1, "H Multi", 1, 63}, {2, "V Multi", 1, 63}, {3, "Invert Type", 1, 4, "Panel@Common@Knob2"}}},
      {"wipe modes", {119, 120}, nullptr,
       {{0x01, "Transition H"}, {0x02, "Transition V"}, {0x11, "Top"}, {0x12, "Left"}, {0x13, "Right"},
        {0x14, "Bottom"}}},
      {"split slide", {121}, nullptr,
       {{0x01, "Transition H"}, {0x02, "Random H"}, {0x03, "Skew H"}, {0x04, "Width H"}, {0x05, "Angle"},
        {0x11, "Transition V"}, {0x12, "Random V"}, {0x13, "Skew V"}, {0x14, "Width V"}, {0x15, "Angle"}}},
      {"transition rate", {122}, nullptr, {{1, "Transition\nRate", 0, 999, "LOCAL"}}},
      {"transition rates with MP2", {122}, [](KnobContext& c) { c.mp2 = 1; },
       {{1, "Transition\nRate", 0, 999, "LOCAL"}, {2, "Sub Trans\nRate", kUnstated, kUnstated, "LOCAL"}}},
      {"parallax 1ch and 2ch", {123}, nullptr, {{1, "1ch Parallax"}, {2, "2ch Parallax"}}, KnobBuild::Quiet},
      {"parallax 5ch and 6ch", {124}, nullptr, {{1, "5ch Parallax"}, {2, "6ch Parallax"}}, KnobBuild::Quiet},
      {"disparity 1ch and 2ch", {125}, nullptr, {{1, "1ch Disparity"}, {2, "2ch Disparity"}}, KnobBuild::Quiet},
      {"disparity 5ch and 6ch", {126}, nullptr, {{1, "5ch Disparity"}, {2, "6ch Disparity"}}, KnobBuild::Quiet},
  };
  return variants;
}

// One knob row against its expected position, label, item, range, format and step.
std::string KnobFault(int32_t code, const KnobRecord& r, const K& k) {
  // Collects every difference of a row instead of stopping at the first one, so a single failure
  // message shows all that is off. An empty string means the row is as expected. Null labels and
  // paths are read as empty text.
  std::ostringstream os;
  if (r.id != k.id) os << " id " << r.id << " for " << k.id;
  if (std::string(r.label ? r.label : "") != k.label) os << " label " << (r.label ? r.label : "");
  if (std::string(r.path ? r.path : "") != ExpectedPath(code, k)) os << " path " << (r.path ? r.path : "");
  // The mark in the minimum alone switches the range check off. A row with a stated minimum
  // therefore needs its maximum as well.
  if (k.minimum != kUnstated && (r.minimum != k.minimum || r.maximum != k.maximum))
    os << " range " << r.minimum << ".." << r.maximum;
  if (r.format != FormatOf(code, k.label)) os << " format " << r.format;
  if (r.step != StepOf(code, k.label)) os << " step " << r.step;
  return os.str();
}

// Makes a fresh context for each code of the variant, applies the setup and compares the chosen
// table with the expected rows from first to last.
void CheckVariant(const Variant& v) {
  if ((v.only_in == 4 && !build::FourMe) || (v.only_in == 5 && build::FourMe)) return;
  for (int32_t code : v.codes) {
    KnobContext c = BaseContext(code);
    if (v.setup) v.setup(c);
    const SpecialKnobChoice choice = SpecialKnob_Choose(c);
    const std::string where = std::string(v.what) + ", code " + std::to_string(code);
    // The kind of build comes first because it tells how to read the rest. A failed assertion here
    // leaves this function only, so the remaining codes of the variant are not tried, but the
    // caller goes on with its next variant.
    ASSERT_EQ(static_cast<int32_t>(choice.build), static_cast<int32_t>(v.build)) << where;
    // Variants without knobs are those that expect Clear or Nothing. The build check above is all
    // there is to compare, and there is no table to walk.
    if (v.knobs.empty()) continue;
    ASSERT_NE(choice.table, nullptr) << where;
    // Quiet builds bring their own title, Parallax up to code 124 and Disparity after it. The
    // others pass on the button's label, which BaseContext sets to "Title".
    const char* title = choice.build == KnobBuild::Quiet ? (code <= 124 ? "Parallax" : "Disparity") : "Title";
    EXPECT_STREQ(choice.title, title) << where;
    size_t n = 0;
    for (const KnobRecord* r = choice.table; r->id >= 1; ++r, ++n) {
      // Stops before the index would leave the expected list. At that point n equals the number of
      // expected knobs, so the count check after the loop does not report the same surplus a
      // second time.
      if (n >= v.knobs.size()) {
        ADD_FAILURE() << where << ": knob " << (r->label ? r->label : "") << " too many";
        break;
      }
      EXPECT_EQ(KnobFault(code, *r, v.knobs[n]), "") << where << ", " << v.knobs[n].label;
    }
    // Catches the opposite case, a table that ends too early. The row checks alone would pass for
    // the knobs that are there.
    EXPECT_EQ(n, v.knobs.size()) << where;
  }
}

// The knobs of every code as the tables describe them, variant by variant (at HD 16:9; the ranges
// that follow the format and aspect are watched below).
TEST(SpecialKnobTables, EveryCodeNamesItsKnobs) {
  // Gathers the codes the two lists mention, so that a code which has been added without any
  // description is noticed below.
  std::set<int32_t> seen;
  for (const auto* list : {&Variants(), &MoreVariants()})
    for (const Variant& v : *list) {
      CheckVariant(v);
      // Codes are noted even if the variant belongs to the other program. Code 105, the only one
      // with such variants, also has one that applies to both.
      seen.insert(v.codes.begin(), v.codes.end());
    }
  for (int32_t code = 1; code <= 126; ++code) {
    // The gaps have no knobs to describe. The sweep over all codes already requires them to be
    // wrong.
    if (code == 42 || code == 56 || code == 103) continue;
    EXPECT_TRUE(seen.count(code)) << "code " << code << " unwatched";
  }

  // The patterns that move vertically only, at the edges of their runs.
  const std::pair<const char*, std::vector<int32_t>> patterns[] = {
      {"2800", {1, 2, 4, 5}}, {"2801", {2}}, {"2804", {2}}, {"2805", {1, 2, 4, 5}},
      {"2810", {1, 2, 4, 5}}, {"2811", {2}}, {"2814", {2}}, {"2815", {1, 2, 4, 5}}};
  for (const auto& p : patterns) {
    KnobContext c = BaseContext(104);
    c.item[1] = p.first;
    std::vector<int32_t> ids;
    // Only the ids are compared. {2} is V on its own, and {1, 2, 4, 5} are H, V and the two
    // relative knobs. Within each run the edges are tried from both sides: 2801 and 2804 are in,
    // 2800 and 2805 are out, and the same ten higher.
    for (const KnobRecord* r = SpecialKnob_Choose(c).table; r && r->id >= 1; ++r) ids.push_back(r->id);
    EXPECT_EQ(ids, p.second) << p.first;
  }

  // The effects that light along X only.
  for (const char* effect : {"Wave", "Mosaic Glass", "Flag", "Twist", "Ripple", "Rings", "Broken Glass",
                             "Flying Bars", "Split Slide", "Lens", "Circle", "Panorama", "Page Turn",
                             "Roll", "Cylinder", "Sphere", "Character Trail"}) {
    KnobContext c = BaseContext(59);
    // For code 59 the effect is in item 2. "Blind" is not in this list because it loses its other
    // knobs only if item 3 is "Wedge" as well, which is covered by the variants.
    c.item[2] = effect;
    std::vector<int32_t> ids;
    for (const KnobRecord* r = SpecialKnob_Choose(c).table; r && r->id >= 1; ++r) ids.push_back(r->id);
    // Ids 1, 4 and 5 are X, Width and Soft. Y and Angle drop out, and the remaining knobs keep
    // their positions instead of moving up.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 4, 5})) << effect;
  }
}

// Positional knobs over the four formats and aspects (HD 16:9, HD 4:3, SD 16:9, SD 4:3).
TEST(SpecialKnobTables, PositionalRangesFollowFormatAndAspect) {
  using Extents = std::array<std::pair<double, double>, 4>;
  // Index in each list is the raster number, 0 to 3. In HD the half width is 32 at 16:9 and 24 at
  // 4:3, while SD has 8 for both aspects.
  const Extents full_x = {{{-32, 32}, {-24, 24}, {-8, 8}, {-8, 8}}};
  // The height is tied to the width by the aspect: 32 * 9 / 16 and 24 * 3 / 4 both give 18, and in
  // SD 8 * 9 / 16 gives 4.5 and 8 * 3 / 4 gives 6. So in SD it is the height that changes with the
  // aspect, and in HD the width.
  const Extents full_y = {{{-18, 18}, {-18, 18}, {-4.5, 4.5}, {-6, 6}}};
  const Extents half_x = {{{-16, 16}, {-12, 12}, {-4, 4}, {-4, 4}}};
  const Extents half_y = {{{-9, 9}, {-9, 9}, {-2.25, 2.25}, {-3, 3}}};
  // The same limits as half_y with the ends exchanged. The V knob of the crops runs from positive
  // to negative, and a swap of the two numbers has to fail the test.
  const Extents crop_v = {{{9, -9}, {9, -9}, {2.25, -2.25}, {3, -3}}};
  // Wave offsets and the ranges in the next list depend on HD or SD only. The aspect makes no
  // difference, which is why the numbers come in equal pairs.
  const Extents wave = {{{-64, 64}, {-64, 64}, {-16, 16}, {-16, 16}}};
  const Extents range = {{{-32, 32}, {-32, 32}, {-8, 8}, {-8, 8}}};
  // In SD the limit shrinks in the proportion of full_y: 18 to 4.5 is a quarter, which takes 100
  // to about 25, and 18 to 6 is a third, which gives 33.3333.
  const Extents location = {{{-99.9999, 99.9999}, {-99.9999, 99.9999}, {-24.9999, 24.9999}, {-33.3333, 33.3333}}};
  struct Case {
    std::vector<int32_t> codes;
    // Only the listed ids are looked up. Other rows of the table may be there and are not judged
    // by this test.
    std::vector<std::pair<int32_t, Extents>> knobs;  // id, extents
    void (*setup)(KnobContext&) = nullptr;
    bool switcher = false;  // the switcher's format and the bank's aspect, not the DME's
    int32_t only_in = 0;
  };
  // Each row joins codes and ids that follow the same rule. In the compress row the sides mirror
  // each other: Top runs from -8.5 to 9 and Bottom from -9 to 8.5, and Left and Right do the same
  // with 16 and 15.5. A code appears in more than one row when an item or flag changes its limits,
  // as code 23 does with "Shape".
  const Case cases[] = {
      {{5, 77}, {{0x01, full_x}, {0x02, full_y}, {0x03, full_x}, {0x11, full_y}, {0x12, full_x},
                 {0x13, full_x}, {0x14, full_y}}},
      {{6}, {{0x01, half_x}, {0x02, crop_v}, {0x03, half_x}, {0x11, half_y}, {0x12, half_x}, {0x13, half_x},
             {0x14, half_y}}},
      {{106}, {{0x01, half_x}, {0x02, crop_v}, {0x03, half_x}, {0x11, half_y}, {0x12, half_x}, {0x13, half_x},
               {0x14, half_y}}, nullptr, true},
      {{7}, {{1, half_x}, {2, half_y}}},
      {{34, 36, 38, 40}, {{1, half_x}, {2, crop_v}}},
      {{35, 37, 39, 41},
       {{1, {{{-8.5, 9}, {-8.5, 9}, {-2.12, 2.25}, {-2.83, 3}}}},
        {2, {{{-16, 15.5}, {-12, 11.5}, {-4, 3.87}, {-4, 3.83}}}},
        {3, {{{-15.5, 16}, {-11.5, 12}, {-3.87, 4}, {-3.83, 4}}}},
        {4, {{{-9, 8.5}, {-9, 8.5}, {-2.25, 2.12}, {-3, 2.83}}}}}},
      {{59}, {{1, full_x}, {2, full_y}}},
      {{59}, {{1, full_x}}, [](KnobContext& c) { c.item[2] = "Roll"; }},
      {{68, 69, 70, 72, 73, 74, 101, 102, 115, 116, 117, 118}, {{1, full_x}, {2, full_x}}},
      {{75, 81, 79, 80, 82, 99, 100}, {{1, full_x}, {2, full_y}}},
      {{78}, {{1, full_y}, {2, full_x}, {3, full_x}, {4, full_y}, {5, full_x}}},
      {{109, 111}, {{1, full_x}, {2, full_y}}, nullptr, true},
      {{107}, {{1, {{{0, 16}, {0, 12}, {0, 4}, {0, 4}}}}, {2, {{{0, 9}, {0, 9}, {0, 2.25}, {0, 3}}}},
               {3, {{{0, 16}, {0, 12}, {0, 4}, {0, 4}}}}}, nullptr, true},
      {{114}, {{1, full_x}, {2, {{{-18, 0}, {-18, 0}, {-4.5, 0}, {-6, 0}}}}}},
      {{105}, {{0x01, location}, {0x02, location}}, nullptr, true},
      {{105}, {{1, location}, {2, half_y}}, [](KnobContext& c) { c.rotation_on = 1; }, true, 4},
      {{23}, {{1, {{{-32, 32}, {-32, 32}, {-8, 8}, {-8, 8}}}}, {2, {{{-18, 18}, {-18, 18}, {-6, 6}, {-6, 6}}}}}},
      {{23}, {{1, {{{-20, 20}, {-20, 20}, {-5, 5}, {-5, 5}}}}, {2, {{{-12, 12}, {-12, 12}, {-3, 3}, {-3, 3}}}}},
       [](KnobContext& c) { c.item[1] = "Shape"; }},
      {{29}, {{1, {{{-20, 20}, {-20, 20}, {-5, 5}, {-5, 5}}}}}, [](KnobContext& c) { c.item[1] = "Bar"; }},
      {{29}, {{2, {{{-16, 16}, {-16, 16}, {-4, 4}, {-4, 4}}}}}},
      {{12}, {{2, range}, {4, range}}, [](KnobContext& c) { c.item[1] = "H&V"; }},
      {{15}, {{2, range}, {4, range}}},
      {{17, 24}, {{2, range}}},
      {{8, 14}, {{0x03, wave}, {0x13, wave}}},
      {{9, 16, 18, 19, 20, 50}, {{3, wave}}},
      {{51}, {{0x03, wave}, {0x13, wave}}},
      {{54}, {{2, {{{-20, 20}, {-20, 20}, {-5, 5}, {-5, 5}}}}}, [](KnobContext& c) { c.item[1] = "Bar"; }},
      {{85, 89, 93}, {{2, {{{0, 24}, {0, 24}, {0, 6}, {0, 6}}}}}},
      {{86, 90, 94}, {{1, {{{-24, 24}, {-24, 24}, {-6, 6}, {-6, 6}}}}, {2, {{{0, 24}, {0, 24}, {0, 6}, {0, 6}}}}}},
  };
  for (const Case& t : cases) {
    if ((t.only_in == 4 && !build::FourMe) || (t.only_in == 5 && build::FourMe)) continue;
    for (int32_t code : t.codes)
      for (int32_t raster = 0; raster < 4; ++raster) {
        KnobContext c = BaseContext(code);
        if (t.setup) t.setup(c);
        // The other unit's raster differs in format and aspect, so reading the wrong one shows.
        c.dme_raster = t.switcher ? 3 - raster : raster;
        // 3 - raster pairs HD 16:9 with SD 4:3 and HD 4:3 with SD 16:9. The pairs lie on different
        // sides of HD and SD, and the expected extents differ between those sides, so a code that
        // follows the wrong unit fails in all four rounds.
        c.swr_raster = t.switcher ? raster : 3 - raster;
        const KnobRecord* table = SpecialKnob_Choose(c).table;
        ASSERT_NE(table, nullptr) << code;
        for (const auto& k : t.knobs) {
          // Looks the knob up by id, as its row number varies between tables. The search also
          // stops at the end row, whose id is below 1.
          const KnobRecord* r = table;
          while (r->id >= 1 && r->id != k.first) ++r;
          // Reaching the end row means that the knob is missing. The test stops here instead of
          // comparing the end row's numbers.
          ASSERT_GE(r->id, 1) << "code " << code << " id " << k.first;
          EXPECT_EQ(std::make_pair(r->minimum, r->maximum), k.second[raster])
              << "code " << code << " " << r->label << " raster " << raster;
        }
      }
  }
}

// The context special_knob reads: bank and key from the title, formats, rotation.
TEST_F(SpecialKnobTest, ContextComesFromTheTitleAndTheSystem) {
  // This test has a table of its own with one item and the resizer code, because the fixture's
  // page always carries the titles of the first bank and first key.
  const ButtonRecord table[] = {Row(1, "Resizer", BT_TOGGLE, 100, 100, {"Test@Sel#"}, KnobCode(105)),
                                kTableEnd};
  UsePage(0x12110000, {"M/E-2", "Key3", "Processed Key"}, table);
  Show(0x12110000);
  // Format and the aspect word of bank 1 together make the raster: 1080i with aspect 0 is HD 4:3.
  // The state is set after the page is shown, as the context reads it at the moment of the call.
  SwrFormat = FORMAT_1080I;
  SwrAspect[1] = 0;
  // Axis and enable are indexed by bank and key, both counted from 0, so "M/E-2" and "Key3" are
  // entry 1, 2. The test fails if the two indexes are exchanged or counted from 1.
  KeyXYAssign.axis[1][2] = 1;
  KeyXYAssign.enable[1][2] = 1;
  // The context is made straight from the page's first button object. No touch is needed, so this
  // looks at the inputs alone and not at the column they lead to.
  const KnobContext c = SpecialKnob_Context(BTObjects[0]);
  EXPECT_EQ(c.bank, 1);
  EXPECT_EQ(c.key, 2);
  EXPECT_EQ(c.swr_raster, RASTER_HD43);
  EXPECT_EQ(c.axis, 1);
  EXPECT_EQ(c.rotation_on, 1);
  EXPECT_EQ(c.code, 105);
  EXPECT_STREQ(c.label, "Resizer");
}

// The context over banks, keys, both units' formats and aspects, and the button's received items:
// each case differs from the others where a swapped or a missed input shows.
TEST_F(SpecialKnobTest, ContextReadsEveryInputOfTheBankAndTheUnits) {
  struct Case {
    uint32_t page;
    const char* bank_title;
    const char* key_title;
    // The inputs of a case come first and the expected values after them. Switcher and DME are
    // given different formats in the first two and differ in aspect in the last two, so neither
    // unit can stand in for the other unnoticed.
    int32_t swr_format;
    int32_t aspect_bank, aspect_other;  // SwrAspect of the page's bank and of every other word
    int32_t dme_hd, dme_wide;
    int32_t bank, key, swr_raster, dme_raster;
    const char* fill;
  };
  // The index of the PGM/PST bank depends on the program and is one lower where build::FourMe is
  // set.
  const int32_t pgm = build::FourMe ? 4 : 5;
  const Case cases[] = {
      // 720p is the first HD format; the bank's own aspect word counts, not the first bank's.
      {0x13110000, "M/E-3", "Key8", FORMAT_720P, 1, 0, 0, 0, 2, 7, RASTER_HD169, RASTER_SD43, "Matte"},
      {0x14110000, "PGM/PST", "DSK2", FORMAT_576I, 0, 1, 1, 1, pgm, 1, RASTER_SD43, RASTER_HD169, ""},
      // A page outside the banks reads as the first bank's first key.
      {0x21110000, "DME", "Global", FORMAT_1080P, 1, 0, 1, 0, 0, 0, RASTER_HD169, RASTER_HD43, "Color"},
      {0x11110000, "M/E-1", "Key2", FORMAT_480I, 0, 1, 0, 1, 0, 1, RASTER_SD43, RASTER_SD169, ""},
  };
  // All six items are present, so the test can see that each condition value lands at its own
  // index. Code 55 is just the code carried along and checked for being passed through.
  const ButtonRecord table[] = {
      Row(1, "Light", BT_TOGGLE, 100, 100,
          {"Test@Sel#", "Test@C1#", "Test@C2#", "Test@C3#", "Test@C4#", "Test@C5#"}, KnobCode(55)),
      kTableEnd};
  for (const Case& t : cases) {
    UsePage(t.page, {t.bank_title, t.key_title, "Test"}, table);
    Show(t.page);
    // Five different texts, so that two exchanged items would show. The selection item gets no
    // report and is expected to stay empty.
    Report({{"Test@C1", "one"}, {"Test@C2", "two"}, {"Test@C3", "three"}, {"Test@C4", "four"},
            {"Test@C5", "five"}});
    SwrFormat = t.swr_format;
    // The order matters: first all words get the other aspect, then the page's own bank gets its
    // value. Exchanged, the loop would wipe out the bank's word, and a context reading any other
    // bank would no longer be found out.
    for (int32_t& a : SwrAspect) a = t.aspect_other;
    SwrAspect[t.bank] = t.aspect_bank;
    DmeRefIsHd = t.dme_hd;
    DmeRefAspect = t.dme_wide;
    std::strcpy(PresetColorMixFill, t.fill);
    // Follows from the key so that both states occur: key 7 and key 1 give 1, and key 0 gives 0.
    // The two entries are set alike, so the test does not depend on which of them is read.
    Mp2Flag[0] = Mp2Flag[1] = t.key % 2;
    const KnobContext c = SpecialKnob_Context(BTObjects[0]);
    const std::string at = std::string(t.bank_title) + " " + t.key_title;
    EXPECT_EQ(c.bank, t.bank) << at;
    EXPECT_EQ(c.key, t.key) << at;
    EXPECT_EQ(c.swr_raster, t.swr_raster) << at;
    EXPECT_EQ(c.dme_raster, t.dme_raster) << at;
    EXPECT_EQ(c.code, 55) << at;
    EXPECT_STREQ(c.label, "Light") << at;
    // Written with index 0 included, to line up with the context's item array, where the
    // conditions start at 1.
    const char* const items[] = {"", "one", "two", "three", "four", "five"};
    for (int32_t i = 0; i < 6; ++i) EXPECT_STREQ(c.item[i], items[i]) << at << " item " << i;
    EXPECT_STREQ(c.preset_fill, t.fill) << at;
    // The context must agree with the system's own answer, and the next line holds it against the
    // value that was set, so the pair cannot pass by both being wrong in the same way.
    EXPECT_EQ(c.mp2, IsMp2Available()) << at;
    EXPECT_EQ(c.mp2, t.key % 2) << at;
  }
}

}  // namespace
