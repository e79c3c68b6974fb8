// The DME Spot Lighting family: the unit check, the Spot Lighting switches and light markers, the
// texture pattern chooser (Exist bytes, names of the asked unit, Set, the two lists), Copy/Swap,
// the Light pages' shape switch and the Light Color Adjust switch-off.
#include <string>
#include <utility>
#include <vector>

#include "components/knobs.h"
#include "components/list.h"
#include "core/graphics.h"
#include "tests/pages/effect/dme_harness.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/screen.h"

namespace {

using namespace dme_test;

constexpr uint32_t kSpot = 0x41560000, kTexture = 0x41560001, kCopySwap = 0x41560002, kLight1 = 0x41560003,
                   kLight2 = 0x41560005;
const std::string kBase = "DME@Light/Trail@Spot Lighting@";
const std::string kPtn = kBase + "Texture Ptn Select@";

class DmeSpotLighting : public DmePageTest {
 protected:
  // One unit of model setting 1 on channels 1-4 (or the given units and reference).
  void Units(const std::vector<Unit>& units = {{1}}, bool switcher = false, int32_t reference = 0x01) {
    InstallUnits(units, switcher, reference);
  }
  // A touch on a row of a list whose header row is at y 76 (rows 22 pixels tall).
  void TouchRow(int32_t x, int32_t row) { Touch(x, 76 + 22 * (row + 1) + 10); }
  std::vector<std::string> Reads() { return Starting(Sent(), "read "); }
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
  static bool Ends(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  }
};

TEST_F(DmeSpotLighting, SpotLightingSubscribesTheLightsAndFollowsSpotAndTestSphere) {
  Units();
  const auto sent = Enter(kSpot);
  for (int n = 1; n <= 3; ++n) {
    const std::string light = kBase + "Light " + std::to_string(n) + "@Light " + std::to_string(n);
    EXPECT_TRUE(Has(sent, "add " + light)) << n;
  }
  // Spot off: Texture, Non Linear, Light 2 and 3 greyed; not on a texture: Texture Ptn Select too.
  EXPECT_EQ(Greyed(), (std::vector<int32_t>{19, 20, 37, 50, 51}));
  Push({kBase + "Test Sphere#true", kBase + "Spot Lighting#true"});
  EXPECT_EQ(Greyed(), (std::vector<int32_t>{19, 20, 37})) << "the test sphere keeps 19 and 20 greyed";
  Push({kBase + "Test Sphere#false", kBase + "Surface Select#Texture"});
  EXPECT_EQ(Greyed(), std::vector<int32_t>{});
  // Built again, the page starts from what it was told last.
  Push(kBase + "Spot Lighting#false");
  Enter(kSpot);
  EXPECT_EQ(Greyed(), (std::vector<int32_t>{19, 20, 50, 51}));
  const auto left = Enter(0x41540000);
  EXPECT_TRUE(Has(left, "remove " + kBase + "Light 1@Light 1"));
  EXPECT_TRUE(Has(left, "remove " + kBase + "Light 3@Light 3"));
}

TEST_F(DmeSpotLighting, AUnitWithoutSpotLightingGreysTheFamilysButtons) {
  struct Case {
    uint32_t page;
    std::vector<int32_t> greyed;
  };
  const Case cases[] = {
      {kSpot, Join({Span(17, 20), {22}, Span(33, 38), Span(49, 51)})},
      {kTexture, {49, 50, 54}},
      {kCopySwap, {49, 50, 54}},
      {kLight2, Grid()},
      {0x41560006, Span(17, 20)},
      {0x41560004, Span(17, 20)},
  };
  for (const Case& c : cases) {
    Units({{4}});
    const auto sent = Enter(c.page);
    EXPECT_EQ(Greyed(), c.greyed) << std::hex << c.page;
    // The page's own subscriptions (the buttons subscribe theirs): only Light 1 Color Adjust
    // subscribes in any case.
    std::vector<std::string> own;
    for (const std::string& line : Starting(sent, "add "))
      if (Ends(line, "@Shape") || Ends(line, "@Shape Ptn") || line.find("Exist@") != std::string::npos ||
          Ends(line, "Select@Set") || (c.page == kSpot && line.find("@Light 1@Light 1") != std::string::npos))
        own.push_back(line);
    EXPECT_EQ(own, c.page == 0x41560004 ? std::vector<std::string>{"add " + kBase + "Light 1@Shape@Angle@Shape Ptn"}
                                        : std::vector<std::string>{})
        << std::hex << c.page;
  }
}

TEST_F(DmeSpotLighting, ALightMarkerIsDrawnWhenTheLightGoesOnAndThePageRebuiltWhenItGoesOff) {
  Units();
  Enter(kSpot);
  Tick(10);
  EXPECT_NE(Probe(150, 503), 0xC86E05u);
  Push(kBase + "Light 1@Light 1#true");
  EXPECT_EQ(Probe(150, 503), 0xC86E05u);
  EXPECT_EQ(Probe(150, 502), 0xE48B1Bu);
  EXPECT_EQ(DmeSpotLightOn[0], 1);
  Push(kBase + "Light 2@Light 2#true");
  EXPECT_EQ(DmeSpotLightOn[1], 1);
  EXPECT_EQ(RequestedPageId, 0u);
  Push(kBase + "Light 2@Light 2#false");
  EXPECT_EQ(RequestedPageId, kSpot);
  EXPECT_EQ(DmeSpotLightOn[1], 0);
  RequestedPageId = 0;
  Push(kBase + "Light 2@Light 2#false");
  EXPECT_EQ(RequestedPageId, 0u);
}

TEST_F(DmeSpotLighting, ExistBytesReadTheNamesOfTheUserPatternsThatExist) {
  Units();
  const auto sent = Enter(kTexture);
  EXPECT_TRUE(Has(sent, "add " + kPtn + "Exist@DME1"));
  EXPECT_TRUE(Has(sent, "add " + kPtn + "Set"));
  // Knob 2 adjusts the amplitude of the start-up pattern; the arrow points from the list to it.
  EXPECT_STREQ(KnobWithId(2)->path, (kPtn + "Init Stat@Amp").c_str());
  SDL_Surface* arrow = Graphics_Image(IMG_hidariya);
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(Probe(364 + arrow->w / 2, 96 + arrow->h / 2), SurfaceColourAt(arrow, arrow->w / 2, arrow->h / 2));
  struct Case {
    const char* value;
    std::vector<std::string> reads;
  };
  const Case cases[] = {
      {"0100000000000000", {"read " + kPtn + "Name@DME1@1"}},
      {"8000000000000000", {"read " + kPtn + "Name@DME1@8"}},
      {"0001000000000000", {"read " + kPtn + "Name@DME1@9"}},
      {"0000000000000080", {"read " + kPtn + "Name@DME1@64"}},
      {"030000000000000", {}},   // 15 characters
      {"0x00000000000000", {}},  // not hexadecimal
      {"0000000000000000", {}},
  };
  for (const Case& c : cases) {
    Push(kPtn + "Exist@DME1#" + c.value);
    EXPECT_EQ(Reads(), c.reads) << c.value;
  }
}

TEST_F(DmeSpotLighting, SetSendsTheNumberOfTheChosenRowOfEitherList) {
  Units();
  Enter(kTexture);
  EXPECT_EQ(List_GetRowCount(2), 30);
  EXPECT_EQ(CellOf(2, 1, 4), "Texture Pattern 5");
  TouchRow(430, 4);
  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPtn + "Set#5"});
  // The knob chooses a row as well.
  TurnKnob(1, 12);
  EXPECT_EQ(List_GetCurrentRow(2), 11);
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPtn + "Set#12"});

  // The user list: numbers 101-164, a row with a name is usable.
  TouchButton(49);
  EXPECT_EQ(List_GetRowCount(2), 64);
  EXPECT_EQ(CellOf(2, 0, 0), "101");
  Push(kPtn + "Name@DME1@5#Stone");
  EXPECT_EQ(CellOf(2, 1, 4), "Stone");
  TouchRow(430, 4);
  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kPtn + "Set#105"});
  TouchRow(430, 5);
  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{}) << "an unnamed user pattern";
  // The user list is shown again at the next visit.
  Enter(kSpot);
  Enter(kTexture);
  EXPECT_EQ(List_GetRowCount(2), 64);
  EXPECT_EQ(CellOf(2, 1, 4), "(null)") << "the names are asked for again";
  TouchButton(50);
  EXPECT_EQ(List_GetRowCount(2), 30);
}

TEST_F(DmeSpotLighting, TheSetValueShowsThePatternInUse) {
  Units();
  Enter(kTexture);
  Push(kPtn + "Set#3");
  EXPECT_EQ(CellOf(1, 0, 0), "3");
  EXPECT_EQ(CellOf(1, 1, 0), "Texture Pattern 3");
  Push(kPtn + "Set#102");
  EXPECT_EQ(CellOf(1, 0, 0), "102");
  EXPECT_EQ(CellOf(1, 1, 0), "");
  Push(kPtn + "Name@DME1@2#Marble");
  EXPECT_EQ(CellOf(1, 1, 0), "Marble");
  // Numbers outside 1-30 and 101-164 change nothing; so do names outside 1-64.
  for (const char* v : {"31", "100", "165", "0", "-3", "x"}) {
    Push(kPtn + "Set#" + v);
    EXPECT_EQ(CellOf(1, 0, 0), "102") << v;
  }
  for (const char* n : {"0", "65", "999999999999", "x"}) Push(kPtn + "Name@DME1@" + n + "#Wrong");
  EXPECT_EQ(CellOf(1, 1, 0), "Marble");
  // A name is cut to 19 characters.
  Push(kPtn + "Name@DME1@2#ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(CellOf(1, 1, 0), "ABCDEFGHIJKLMNOPQRS");
}

TEST_F(DmeSpotLighting, TheUserListDimsThePatternsThatDoNotExistAndTheInitStatusChoosesTheList) {
  Units();
  Enter(kTexture);
  // The unit's start-up setting switches the list as the User and Factory keys do.
  Push("Engineering Setup@System@Start Up@Init Status@DME1#User");
  ASSERT_EQ(List_GetRowCount(2), 64);
  EXPECT_EQ(CellOf(2, 0, 63), "164");
  EXPECT_EQ(BT_IsOn(49), 1);
  EXPECT_EQ(List_GetCellAttr(2, 1, 0), 1) << "no name yet";
  // Patterns 1 and 10 exist, 2 and 9 not: their rows are normal and dimmed while the user list shows.
  Push(kPtn + "Exist@DME1#0102000000000000");
  for (const auto& [row, attr] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}, {8, 1}, {9, 0}})
    EXPECT_EQ(List_GetCellAttr(2, 1, row), attr) << row;
  Push(kPtn + "Exist@DME1#0000000000000000");
  EXPECT_EQ(List_GetCellAttr(2, 1, 9), 1);
  Push("Engineering Setup@System@Start Up@Init Status@DME1#Factory");
  EXPECT_EQ(List_GetRowCount(2), 30);
  EXPECT_EQ(BT_IsOn(50), 1);
  // The factory list takes no marks from the Exist bits.
  Push(kPtn + "Exist@DME1#0000000000000000");
  EXPECT_EQ(List_GetCellAttr(2, 1, 0), 0);
}

TEST_F(DmeSpotLighting, TheShapePatternFollowsTheShapeButtonWhileItIsSelected) {
  Units();
  const std::string light = kBase + "Light 1@";
  const std::string pattern = light + "Shape@Angle@Shape Ptn";
  Enter(kLight1);
  Push(light + "Shape#true");
  Sent();
  // Not selected: neither a Shape Speed report nor the pattern value reach the knob.
  Push({light + "Shape Speed#true", pattern + "#4"});
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  // A touch on the lit Shape key selects it and asks for the pattern again.
  // (The knob table's own items come and go with it: only the page's pattern lines count here.)
  const auto pattern_lines = [&] {
    std::vector<std::string> out;
    for (const std::string& line : Sent())
      if (Ends(line, "@Shape Ptn")) out.push_back(line);
    return out;
  };
  TouchButton(49);
  ASSERT_EQ(BT_GetSelected(), 49);
  EXPECT_EQ(pattern_lines(), std::vector<std::string>{"add " + pattern});
  Push(light + "Shape Speed#false");
  EXPECT_EQ(pattern_lines(), std::vector<std::string>{"add " + pattern});
  Push(pattern + "#7");
  EXPECT_EQ(KnobWithId(1)->value, 7);
  DispatchMessage(LMSG_KNOBDEFAULT, 1, 0, 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"default " + pattern});
  // Ring: a wide spot needs the shape; the other modes always offer it.
  Push({light + "Shape#false", light + "Spot Mode#Whole"});
  EXPECT_EQ(Greyed(), std::vector<int32_t>{51});
  Push(light + "Spot Mode#Line");
  EXPECT_EQ(Greyed(), std::vector<int32_t>{});
}

TEST_F(DmeSpotLighting, TheTexturesOfTheThirdAndFourthUnitsAreReadAndShown) {
  // Four DME channels (a switcher): channels 5-6 are the third unit.
  Units({{1}, {1}, {0}, {0}}, true, 0x01);
  Push({"Engineering Setup@DME@Model@DME3#1", "Info@DME@RefCH#10"});
  ASSERT_EQ(Dme_RefChannelIndex(), 2);
  const auto sent = Enter(kTexture);
  EXPECT_TRUE(Has(sent, "add " + kPtn + "Exist@DME3"));
  Push(kPtn + "Exist@DME3#0100000000000000");
  EXPECT_EQ(Reads(), std::vector<std::string>{"read " + kPtn + "Name@DME3@1"});
  TouchButton(49);
  Push(kPtn + "Name@DME3@1#Stone");
  EXPECT_EQ(CellOf(2, 1, 0), "Stone");
  // The names of a unit the page did not ask about are not this unit's.
  Push(kPtn + "Name@DME1@1#Other");
  EXPECT_EQ(CellOf(2, 1, 0), "Stone");
  const auto left = Enter(kSpot);
  EXPECT_TRUE(Has(left, "remove " + kPtn + "Exist@DME3"));
  EXPECT_TRUE(Has(left, "remove " + kPtn + "Set"));
}

TEST_F(DmeSpotLighting, CopySwapSendsTheTwoLightsChosenInTheLists) {
  Units();
  Enter(kCopySwap);
  EXPECT_TRUE(ShowsWholeImage(385, 250, IMG_migiya));
  EXPECT_EQ(CellOf(1, 1, 2), "Light 3");
  EXPECT_EQ(Greyed(), std::vector<int32_t>{54});
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{}) << "from and to are both Light 1";
  TouchRow(110, 1);
  TouchRow(430, 2);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "Copy/Swap@Copy#1,2"});
  EXPECT_EQ(Greyed(), std::vector<int32_t>{});
  TurnKnob(1, 3);
  TurnKnob(2, 1);
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "Copy/Swap@Swap#2,0"});
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "Copy/Swap@Undo#true"});
  TurnKnob(1, 4);  // no fourth light
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBase + "Copy/Swap@Copy#2,0"});
}

TEST_F(DmeSpotLighting, TheFirstShapeTouchSwitchesTheShapeOnTheNextSwitchesItOff) {
  Units();
  const std::string light = kBase + "Light 1@";
  const auto sent = Enter(kLight1);
  EXPECT_TRUE(Has(sent, "add " + light + "Shape"));
  EXPECT_TRUE(Has(sent, "add " + light + "Shape@Angle@Shape Ptn"));
  Push({light + "Shape#false", light + "Spot Mode#Parallel"});
  EXPECT_EQ(Greyed(), std::vector<int32_t>{51}) << "a wide spot without shape has no ring";
  TouchButton(49);
  const auto first = Sent();
  EXPECT_EQ(Starting(first, "put "), std::vector<std::string>{"put " + light + "Shape#true"});
  EXPECT_TRUE(Has(first, "add " + light + "Shape@Angle@Shape Ptn"));
  EXPECT_EQ(BT_GetSelected(), 49);
  Push(light + "Shape#true");
  EXPECT_EQ(BT_IsOn(49), 1);
  EXPECT_EQ(Greyed(), std::vector<int32_t>{});
  // The shape pattern knob.
  Push(light + "Shape@Angle@Shape Ptn#2");
  EXPECT_EQ(KnobWithId(1)->value, 2);
  TurnKnob(1, 1);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + light + "Shape@Angle@Shape Ptn#1"});
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + light + "Shape#false"});
  Push(light + "Light 1#true");
  EXPECT_EQ(DmeSpotLightOn[0], 1);
  const auto left = Enter(kSpot);
  EXPECT_TRUE(Has(left, "remove " + light + "Shape@Angle@Shape Ptn"));
  // On a unit of setting 6 leaving sends no remove.
  Units({{6}});
  Enter(kLight2);
  const auto left6 = Enter(kSpot);
  EXPECT_FALSE(Has(left6, "remove " + kBase + "Light 2@Shape"));
  EXPECT_FALSE(Has(left6, "remove " + kBase + "Light 2@Shape@Angle@Shape Ptn"));
}

TEST_F(DmeSpotLighting, AMultipliedFillClearsTheKnobsOfTheFillSource) {
  Units();
  Enter(0x41560006);
  TouchButton(19);
  ASSERT_EQ(BT_GetSelected(), 19);
  Push(kBase + "Light 2@Light Color Adjust@Fill Blending Mode#Mix");
  EXPECT_EQ(BT_GetSelected(), 19);
  Push(kBase + "Light 2@Light Color Adjust@Fill Blending Mode#Multiply");
  EXPECT_EQ(BT_GetSelected(), -1);
  // Leaving Light 2's page removes the shape pattern it never added.
  const auto left = Enter(kSpot);
  EXPECT_TRUE(Has(left, "remove " + kBase + "Light 2@Shape@Angle@Shape Ptn"));
}

}  // namespace
