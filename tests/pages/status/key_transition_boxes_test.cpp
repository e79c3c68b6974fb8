// The key's ON and OFF transition boxes and the key priority box, compared with the kit's drawing
// of their expected look (real fonts).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/timecode.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"
#include "tests/pages/status/status_harness.h"

namespace {

using st_test::Slot;
using st_test::StatusHarness;
using st_test::TestPage;

// Slots of the key set once row 97 stands for the processed key.
constexpr int32_t kOnTrans = 9, kOffTrans = 10, kPriority = 11;

// Builds the box from the slot as it stands at the moment of the call, so the expected look is
// drawn exactly where the page put the real box. Call it after Show, once the slots belong to the
// page under test.
STBox BoxOf(int32_t slot) {
  const STObject& o = Slot(slot);
  return STBox{o.id, o.x1, o.y1, o.x2, o.y2};
}

// Adds two pages to those of the harness: one whose own item is the key's Transition, where the
// transition boxes light, and one outside the M/E banks.
class KeyTransitionBoxesTest : public StatusHarness {
 protected:
  KeyTransitionBoxesTest() : StatusHarness(true) {}
  void SetUp() override {
    StatusHarness::SetUp();
    AddPage(transition_tab_);
    AddPage(status_page_);
  }
  void TearDown() override {
    // These globals outlive a test, so a switcher or split system set by one case would otherwise
    // change the dimming and row order seen by the next test. MeKeyCount is not reset here; the
    // test that changes it puts it back itself.
    SwrModelType = 0;
    ActiveSwrCount = 0;
    StatusHarness::TearDown();
  }
  TestPage transition_tab_{0x12360100, "M/E-2@Key3@Transition", KeyStatusSet};
  TestPage status_page_{0x33120000, "Status@Key@Type", KeyStatusSet};
};

// A null centre with picture 0 means that nothing is drawn in the middle, while an empty centre
// string still draws the label's square. A null bottom stands for a box without a rate.
struct TransitionCase {
  const char* name;
  std::vector<std::string> values;  // "ON Transition Type" items of M/E-2 Key3
  const char* centre;               // null: the pattern picture
  int32_t picture;                  // pattern number of the picture, 0 for none
  const char* bottom;
};

TEST_F(KeyTransitionBoxesTest, TheOnTransitionBoxShowsTheTypeAndItsRate) {
  const std::string type = "M/E-2@Key3@Transition@ON Transition Type";
  const std::string display = "Engineering Setup@Panel@Operation@Trans Rate Display";
  // Rates are in frames: at 30 frames a second, 45 is one second and 15 frames, "[01:15]". DME
  // wipe numbers above 7000 lose 6000 to give the picture, so 7012 shows 1012, but the label keeps
  // 7012. 7000 itself is not taken down and finds no picture. Without a rate the brackets stay
  // empty, as in "4500 []".
  const TransitionCase cases[] = {
      {"mix in seconds and frames", {type + "#Mix", type + "@Mix@Transition Rate#45", display + "#Timecode"}, "Mix",
       0, "[01:15]"},
      {"mix in frames", {type + "#Mix", type + "@Mix@Transition Rate#45", display + "#Frame"}, "Mix", 0, "[ 45]"},
      {"wipe", {type + "#Wipe", type + "@Wipe@Pattern#5", type + "@Wipe@Transition Rate#30", display + "#Timecode"},
       nullptr, 5, "5 [01:00]"},
      {"wipe in frames", {type + "#Wipe", type + "@Wipe@Pattern#5", type + "@Wipe@Transition Rate#30"}, nullptr, 5,
       "5 [30]"},
      {"DME wipe 7012 shows picture 1012",
       {type + "#DME Wipe", "M/E-2@Key3@Transition@DME Wipe Adjust@Pattern Select@Pattern#7012",
        type + "@DME Wipe@Transition Rate#10", display + "#Timecode"},
       nullptr, 1012, "7012 [00:10]"},
      {"DME wipe 7001 is the first number taken down",
       {type + "#DME Wipe", "M/E-2@Key3@Transition@DME Wipe Adjust@Pattern Select@Pattern#7001",
        type + "@DME Wipe@Transition Rate#10", display + "#Timecode"},
       nullptr, 1001, "7001 [00:10]"},
      {"DME wipe 7000 keeps its number and has no picture",
       {type + "#DME Wipe", "M/E-2@Key3@Transition@DME Wipe Adjust@Pattern Select@Pattern#7000",
        type + "@DME Wipe@Transition Rate#10", display + "#Timecode"},
       nullptr, 0, "7000 [00:10]"},
      {"a pattern number without a picture", {type + "#Wipe", type + "@Wipe@Pattern#4500"}, nullptr, 0, "4500 []"},
      {"cut", {type + "#Cut"}, "Cut", 0, nullptr},
      {"an unknown type: an empty square", {type + "#Other"}, "", 0, nullptr},
  };
  for (const TransitionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Wipes what the previous case drew, so that leftover pixels can't count as part of this
    // case's box.
    screen_.Clear(0);
    Show(pages_.me2_key3);
    // BoxOf relies on the fixed slot number, so the case stops here if the page has another
    // renderer in that slot.
    ASSERT_EQ(Slot(kOnTrans).renderer, ST_RenderKeyOnTransition);
    PushAll(c.values);
    Tick();
    // The expected look below takes its picture from Graphics_Pattern too, so a picture absent
    // from both sides could still compare equal. Probing one pixel against the named picture shows
    // that it really reached the screen.
    if (c.picture) {
      const std::string picture = "ptn/" + std::to_string(c.picture);
      EXPECT_EQ(AtProbePoint(picture, 420, 185), PictureProbe(picture));
    }
    EXPECT_TRUE(LooksLike(BoxOf(kOnTrans), [&](const STBox* s) {
      ST_DrawFrame(s, 0, "On Trans");
      // Tests for null and not for empty text: the unknown type has "" and must take this branch
      // to get its empty square.
      if (c.centre) {
        ST_DrawCenterLabel(s, c.centre, 0);
      } else if (c.picture) {
        ST_DrawCenterImage(s, Graphics_Pattern(c.picture), nullptr);
      }
      ST_DrawBottomLabel(s, c.bottom, 0);
    }));
  }
}

// The same 45 frames as in the mix case above now read one second and 20 frames, since 45 = 1 * 25
// + 20. A box that kept counting 30 frames to the second would show "[01:15]".
TEST_F(KeyTransitionBoxesTest, RatesFollowTheFrameRateOfTheVideoFormat) {
  Show(pages_.me2_key3);
  PushAll({"Engineering Setup@System@Format@Video Format@PNL1#25/50,1080i",
           "M/E-2@Key3@Transition@ON Transition Type#Mix",
           "M/E-2@Key3@Transition@ON Transition Type@Mix@Transition Rate#45",
           "Engineering Setup@Panel@Operation@Trans Rate Display#Timecode"});
  // The pushed video format must already have changed the frame rate here, before Tick draws the
  // box; otherwise the label check would say nothing about the format.
  ASSERT_EQ(TimecodeFps, 25);
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kOnTrans), [](const STBox* s) {
    ST_DrawFrame(s, 0, "On Trans");
    ST_DrawCenterLabel(s, "Mix", 0);
    ST_DrawBottomLabel(s, "[01:20]", 0);
  }));
}

TEST_F(KeyTransitionBoxesTest, BothTransitionBoxesLightOnTheTransitionTab) {
  Show(transition_tab_);
  PushAll({"M/E-2@Key3@Transition@ON Transition Type#Cut", "M/E-2@Key3@Transition@OFF Transition Type#Cut",
           "Engineering Setup@Switcher@Transition@Key Transition@M/E-2#Independent",
           "M/E-2@Misc@Key Priority#1,2,3,4,1,2,3,4"});
  Tick();
  // The boxes stand 100 pixels apart, so the three probes hit the same point of the frame in each
  // box.
  EXPECT_EQ(Probe(402, 167), ST_FRAME_HIGHLIGHT);
  EXPECT_EQ(Probe(502, 167), ST_FRAME_HIGHLIGHT);
  EXPECT_EQ(Probe(602, 167), ST_FRAME_PLAIN);  // the priority box never lights
}

// Goes through three states of the OFF box: dimmed when M/E-2 uses the same transition for both
// directions, bright when they are independent, and dimmed again on a page outside the banks.
TEST_F(KeyTransitionBoxesTest, TheOffTransitionBoxIsDimmedWithoutSeparateKeyTransitions) {
  Show(pages_.me2_key3);
  PushAll({"Engineering Setup@Switcher@Transition@Key Transition@M/E-2#Same",
           "M/E-2@Key3@Transition@OFF Transition Type#Cut"});
  Tick();
  // ST_DrawDim comes last because it darkens what is already drawn; a label drawn after it would
  // stay bright. The lambda captures nothing and serves both dimmed states.
  auto off_dimmed = [](const STBox* s) {
    ST_DrawFrame(s, 0, "Off Trans");
    ST_DrawCenterLabel(s, "Cut", 0);
    ST_DrawDim(s, 0);
  };
  EXPECT_TRUE(LooksLike(BoxOf(kOffTrans), off_dimmed));
  // The overlay covers 503..596 x 184..251: the square's outline is darkened, the frame is not.
  EXPECT_EQ(Probe(526, 200), Dimmed(ST_WHITE));
  // These three points lie one pixel beyond the overlay, on its left, right and bottom sides, so
  // an overlay that is one pixel too large there fails.
  EXPECT_EQ(Probe(502, 200), ST_FRAME_PLAIN);
  EXPECT_EQ(Probe(597, 200), ST_FRAME_PLAIN);
  EXPECT_EQ(Probe(550, 252), ST_FRAME_PLAIN);

  Push("Engineering Setup@Switcher@Transition@Key Transition@M/E-2#Independent");
  Push("M/E-2@Key3@Transition@OFF Transition Type#Cut");
  Tick();
  EXPECT_EQ(Probe(526, 200), ST_WHITE);
  EXPECT_TRUE(LooksLike(BoxOf(kOffTrans), [](const STBox* s) {
    ST_DrawFrame(s, 0, "Off Trans");
    ST_DrawCenterLabel(s, "Cut", 0);
  }));

  // Outside the banks the box is always dimmed.
  Show(status_page_);
  // The last mode pushed was Independent for M/E-2, so the dimming expected here does not come
  // from a Same setting.
  Push("Status@Key@Transition@OFF Transition Type#Cut");
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kOffTrans), off_dimmed));
}

// The expected key priority table: the key in each row, the inverted row, the dimmed rows.
void DrawPriority(const STBox* s, const std::vector<const char*>& keys, int32_t inverted, uint32_t dims) {
  static const char* const kLabels[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  ST_DrawFrame(s, 0, "Priority");
  StatusRowTable t = {};
  t.n = 8;
  // Reads eight entries of keys without a check, so each caller must pass eight; a null entry
  // leaves that row without a key. Bit i of dims belongs to row i counted from 0: 0xF0 dims the
  // last four rows and 0xFC all but the first two.
  for (int i = 0; i < 8; ++i) {
    t.labels[i] = kLabels[i];
    t.values[i] = keys[i];
    t.dim[i] = (dims >> i) & 1;
  }
  // A negative index leaves every row uninverted.
  if (inverted >= 0) t.invert[inverted] = 1;
  ST_DrawTwoColumnTable(s, &t);
}

// The field inverted is a row index from 0, not a key number: with K3 in the fourth row it is 3.
// The field dims has one bit for each row, lowest bit first.
struct PriorityCase {
  const char* name;
  bool mp2_page;
  bool switcher;
  int32_t system_type;
  int32_t key_count;  // M/E-1's keys on the split system
  const char* list;
  const char* group;
  std::vector<const char*> rows;
  int32_t inverted;
  uint32_t dims;
};

TEST_F(KeyTransitionBoxesTest, ThePriorityBoxListsTheKeysInPriorityOrder) {
  // The first four list fields order K1 to K4 and the last four K5 to K8, so "2,1,4,3,1,2,3,4"
  // begins K2, K1, K4, K3. Without a switcher the Key5-8 group goes on top; with one, K1 to K4
  // stay there and the rows past the level are dimmed. The level is eight keys cut to four by the
  // switcher, or the bank's key count on the split system: two keys give 0xFC.
  const PriorityCase cases[] = {
      {"Key1-4 group with a switcher: K3 inverted, K5-K8 dimmed", false, true, 0, 8, "1,2,3,4,1,2,3,4", "Key1-4",
       {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8"}, 2, 0xF0},
      {"the MP2 side inverts K7", true, true, 0, 8, "1,2,3,4,1,2,3,4", "Key1-4",
       {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8"}, 6, 0xF0},
      {"no switcher: nothing dimmed", false, false, 0, 8, "2,1,4,3,1,2,3,4", "Key1-4",
       {"K2", "K1", "K4", "K3", "K5", "K6", "K7", "K8"}, 3, 0x00},
      {"no switcher, Key5-8 group: K1-K4 below", false, false, 0, 8, "1,2,3,4,1,2,3,4", "Key5-8",
       {"K5", "K6", "K7", "K8", "K1", "K2", "K3", "K4"}, 6, 0x00},
      {"split system: the level is M/E-1's key count", false, true, ST_SPLIT_SYSTEM_TYPE, 2, "1,2,3,4,1,2,3,4",
       "Key5-8", {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8"}, 2, 0xFC},
      {"the other program's split type keeps the level of eight", false, true, build::FourMe ? 1024 : 2048, 2,
       "1,2,3,4,1,2,3,4", "Key5-8", {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8"}, 2, 0xF0},
      {"a position outside 1 to 4 places no key", false, false, 0, 8, "1,2,3,9,1,2,3,4", "Key1-4",
       {"K1", "K2", "K3", nullptr, "K5", "K6", "K7", "K8"}, 2, 0x00},
  };
  for (const PriorityCase& c : cases) {
    SCOPED_TRACE(c.name);
    ActiveSwrCount = c.switcher ? 1 : 0;
    SwrModelType = c.system_type;
    MeKeyCount[0] = c.key_count;
    screen_.Clear(0);
    // Both pages belong to M/E-1 and get the same list; only the page's own key differs, which
    // moves the inverted row from K3 to K7.
    Show(c.mp2_page ? pages_.me1_key7_mp2 : pages_.me1_key3);
    PushAll({std::string("M/E-1@Misc@Key Priority#") + c.list, std::string("M/E-1@Misc@Key Priority@Key Group#") + c.group});
    Tick();
    EXPECT_TRUE(LooksLike(BoxOf(kPriority), [&](const STBox* s) { DrawPriority(s, c.rows, c.inverted, c.dims); }));
  }
  // TearDown leaves this count alone, so it goes back to eight here for the tests that follow.
  MeKeyCount[0] = 8;
}

// The row of the page's own key is inverted, up to the last key of each side.
TEST_F(KeyTransitionBoxesTest, TheFourthAndEighthKeysPagesInvertTheirKeysRow) {
  // Static storage keeps both pages alive through TearDown, which runs after this body has
  // returned.
  static const st_test::TestPage key4{0x11410000, "M/E-1@Key4@Type", KeyStatusSet};
  static const st_test::TestPage key8{0x15410000, "M/E-1@Key8@Type", KeyStatusSet};
  AddPage(key4);
  AddPage(key8);
  ActiveSwrCount = 0;
  for (const auto& c : {std::make_pair(&key4, 1), std::make_pair(&key8, 5)}) {
    SCOPED_TRACE(c.first->record.id);
    screen_.Clear(0);
    Show(*c.first);
    PushAll({"M/E-1@Misc@Key Priority#4,3,2,1,4,3,2,1", "M/E-1@Misc@Key Priority@Key Group#Key1-4"});
    Tick();
    EXPECT_TRUE(LooksLike(BoxOf(kPriority), [&](const STBox* s) {
      // The list reverses each group of four, so K4 lands in row 0 and K8 in row 4. The second
      // member of the pair only tells the two pages apart.
      DrawPriority(s, {"K4", "K3", "K2", "K1", "K8", "K7", "K6", "K5"}, c.second == 1 ? 0 : 4, 0);
    }));
  }
}

// The list has seven fields, each a valid position, yet no row may appear: a list of the wrong
// length is dropped whole, not drawn in part.
TEST_F(KeyTransitionBoxesTest, APriorityListWithoutEightFieldsLeavesTheFrame) {
  Show(pages_.me1_key3);
  PushAll({"M/E-1@Misc@Key Priority#1,2,3,4,1,2,3", "M/E-1@Misc@Key Priority@Key Group#Key1-4"});
  Tick();
  EXPECT_TRUE(LooksLike(BoxOf(kPriority), [](const STBox* s) { ST_DrawFrame(s, 0, "Priority"); }));
}

}  // namespace
