// swmenu4's Input CCR page through the page lookup and the scripted server: its subscriptions, the
// CCR switch and sections of the selected input, the adjust knobs, the FC marks, the Unity
// confirmation, the setup lock and input numbers outside the 48.
#include "build4/input_ccr4.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

// A request for kCommonPage ends on kCcrPage, so the tests ask for the first and expect the
// second. The setup lock is also taken on kCommonPage.
constexpr uint32_t kCommonPage = 0x73320001, kCcrPage = 0x73320101;
const std::string kCcr = "Engineering Setup@Switcher@Input@CCR@";
const std::string kFcSelect = "Engineering Setup@Switcher@Input@FC Input Select@";
// The order matters: Section() and Enable() use the index, and the page adds each input's four
// items in this order. 0 is the CCR switch itself, 1 Video Process, 2 Primary CCR and 3 RGB Clip,
// so Section(2, 5) ends in "Primary CCR@Primary CCR@5".
const std::vector<std::string> kSections = {"CCR@CCR@", "Video Process@Video Process@", "Primary CCR@Primary CCR@",
                                            "RGB Clip@RGB Clip@"};

std::string Section(int32_t s, int32_t n) { return kCcr + kSections[s] + std::to_string(n); }
std::string FcSelect(int32_t fc) { return kFcSelect + std::to_string(fc) + "@Assign"; }

// Touch points lie 42 pixels right of the x values used in the tests below, which step by 98: 112
// + 42 = 154 and 210 + 42 = 252.
constexpr int32_t kCcrX = 154, kCcrY = 304, kUnityX = 252;
constexpr int32_t kVideoProcessX = 154, kSectionY = 392, kAdjustY = 480;
// 33 to 38 are the section switches with their Unity keys, 49 to 54 the adjust selectors under
// them; 53 and 54 belong to RGB Clip.
const std::vector<int32_t> kSectionKeys = {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54};

class InputCcr4 : public SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    Target(2048, true);
    // The selection is a global that outlives a visit to the page, so each test has to put it back
    // to the first input.
    InputCcrSelected = 0;
  }
  // Opens the page as the Input tab's CCR key does, with the input selected by knob.
  void Open(int32_t input = 1) {
    ASSERT_EQ(Request(kCommonPage), kCcrPage);
    Knob(17, input);
    // Drops the messages of the opening, so that later checks see only what the test itself
    // causes.
    Sent();
  }
  // Input n with its CCR and the given sections on.
  void Enable(int32_t n, std::vector<int32_t> sections = {}) {
    // These play the server's answers. The CCR switch has to be on as well, because an input with
    // CCR off keeps all its section keys grey.
    Report(Section(0, n), "On");
    for (int32_t s : sections) Report(Section(s, n), "On");
  }
  // Walks the knob table to its end mark, id -1, and leaves out knob 17, which selects the input.
  // What remains are the adjust knobs, in table order.
  static std::vector<std::string> KnobPaths() {
    std::vector<std::string> out;
    for (const KnobObject& k : NBObjects) {
      if (k.id == -1) break;
      if (k.id != 17) out.push_back(k.path);
    }
    return out;
  }
};

TEST_F(InputCcr4, OpeningReadsTheListThenAddsTheFcInputsAndFourItemsPerInput) {
  ASSERT_EQ(Request(kCommonPage), kCcrPage);
  std::vector<std::string> expected = {"read Engineering Setup@Switcher@Input@Video Process@List"};
  for (int32_t fc = 1; fc <= 8; ++fc) expected.push_back("add " + FcSelect(fc));
  for (int32_t n = 1; n <= 48; ++n)
    for (int32_t s = 0; s < 4; ++s) expected.push_back("add " + Section(s, n));
  std::vector<std::string> sent = Containing(Sent(), "Engineering Setup@Switcher@Input@");
  // The order is checked too: 1 read, 8 FC items, then 4 x 48 = 192 items input by input. The list
  // is only read, so closing the page has no remove for it.
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(CellOf(1, 0, 47), "48");
  EXPECT_EQ(KnobWithId(17)->value, 1);

  Request(0x73310000);  // the Config page
  std::vector<std::string> removes;
  for (int32_t fc = 1; fc <= 8; ++fc) removes.push_back("remove " + FcSelect(fc));
  for (int32_t n = 1; n <= 48; ++n)
    for (int32_t s = 0; s < 4; ++s) removes.push_back("remove " + Section(s, n));
  EXPECT_EQ(Starting(Sent(), "remove Engineering Setup@Switcher@Input@"), removes);
}

TEST_F(InputCcr4, ADisabledInputShowsNoAdjustKnobsAndGreysItsSections) {
  Open(5);
  EXPECT_EQ(GreyedOf(kSectionKeys), kSectionKeys);
  // Key 17 is the CCR switch and must stay usable here, being the way to turn the input on. Button
  // and knob ids are separate: knob 17 is the input selector.
  EXPECT_FALSE(Greyed(17));
  EXPECT_FALSE(Greyed(18));
  EXPECT_TRUE(KnobPaths().empty());
  Touch(kCcrX, kCcrY);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Section(0, 5) + "#On"});

  // Enabled, the sections that are off leave their adjust selectors grey.
  Enable(5);
  EXPECT_EQ(BT_GetState(17), BT_STATE_ON);
  EXPECT_EQ(GreyedOf(kSectionKeys), (std::vector<int32_t>{49, 50, 51, 52, 53, 54}));
  Touch(kCcrX, kCcrY);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Section(0, 5) + "#Off"});
  Enable(5, {2});
  EXPECT_EQ(GreyedOf(kSectionKeys), (std::vector<int32_t>{53, 54}));
  // The rows of disabled inputs show their sections grey.
  EXPECT_EQ(List_GetCellAttr(1, 3, 5), 1);
  // Rows count from 0: row 4 is input 5, just enabled, and row 5 is input 6, which was never
  // reported on.
  EXPECT_EQ(List_GetCellAttr(1, 3, 4), 0);
}

TEST_F(InputCcr4, TheSectionKeysSwitchTheSelectedInputAndTheAdjustKeysBindItsKnobs) {
  Open(5);
  Enable(5, {2, 3});
  Touch(308 + 42, kSectionY);
  Touch(504 + 42, kSectionY);
  EXPECT_EQ(SentAbout("put "), (std::vector<std::string>{"put " + Section(2, 5) + "#Off", "put " + Section(3, 5) + "#Off"}));
  Touch(406 + 42, kSectionY);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kCcr + "Primary CCR@Unity@5#true"});

  // The two Off requests above have had no answer, so Primary CCR still counts as on and Black
  // shows its knobs. A touch only asks; the server's report changes the state.
  Touch(154, kAdjustY);  // Black
  EXPECT_EQ(KnobPaths(), (std::vector<std::string>{kCcr + "Primary CCR Adjust@Black@Red@5",
                                                   kCcr + "Primary CCR Adjust@Black@Green@5",
                                                   kCcr + "Primary CCR Adjust@Black@Blue@5",
                                                   kCcr + "Primary CCR Adjust@Black@All@5"}));
  EXPECT_EQ(KnobWithId(1)->maximum, 100);
  Touch(602 + 42, kAdjustY);  // White of RGB Clip
  EXPECT_EQ(KnobPaths().front(), kCcr + "RGB Clip Adjust@White@Red@5");
  EXPECT_EQ(KnobWithId(1)->minimum, -49.99);
  // RGB Clip off: its knobs go and its selectors grey.
  Report(Section(3, 5), "Off");
  EXPECT_TRUE(KnobPaths().empty());
  EXPECT_EQ(GreyedOf({53, 54}), (std::vector<int32_t>{53, 54}));
  EXPECT_NE(KnobWithId(17), nullptr);
  // CCR off: no adjust knob at all, whichever selector is chosen.
  Touch(154, kAdjustY);
  EXPECT_EQ(KnobPaths().size(), 4u);
  // Primary CCR was never reported off, so its four knobs go only because the CCR switch above it
  // does.
  Report(Section(0, 5), "Off");
  EXPECT_TRUE(KnobPaths().empty());
  EXPECT_EQ(GreyedOf(kSectionKeys), kSectionKeys);
}

// Each section's Unity key puts its own unity item; each adjust key shows its knobs with their
// items and ranges for the selected input.
TEST_F(InputCcr4, EachUnityKeyAndEachAdjustKeyActsOnItsOwnItems) {
  Open(9);
  // All three sections must be on, or the adjust selectors touched below would be grey.
  Enable(9, {1, 2, 3});
  Sent();
  struct Unity {
    int32_t x;
    const char* item;
  };
  for (const Unity& u : {Unity{210, "Video Process@Unity@9#true"}, Unity{406, "Primary CCR@Unity@9#true"},
                         Unity{602, "RGB Clip@Unity@9#true"}}) {
    Touch(u.x + 42, kSectionY);
    EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kCcr + u.item}) << u.item;
  }
  struct Adjust {
    int32_t x;
    const char* first_item;
    size_t knobs;
    double minimum, maximum;
  };
  const Adjust adjusts[] = {
      {112, "Primary CCR Adjust@Black@Red@9", 4, -100, 100}, {210, "Primary CCR Adjust@White@Red@9", 4, 0, 200},
      {308, "Primary CCR Adjust@Gamma@Red@9", 4, -100, 100}, {406, "Primary CCR Adjust@Knee@Red@9", 4, 20, 75},
      {504, "RGB Clip Adjust@Dark@Red@9", 4, -50, 149.99},   {602, "RGB Clip Adjust@White@Red@9", 4, -49.99, 150},
  };
  // The selectors are touched one after another without a reset, so a count of 4 also shows that
  // each one replaces the knobs of the one before.
  for (const Adjust& a : adjusts) {
    SCOPED_TRACE(a.first_item);
    Touch(a.x + 42, kAdjustY);
    const std::vector<std::string> knobs = KnobPaths();
    ASSERT_EQ(knobs.size(), a.knobs);
    EXPECT_EQ(knobs.front(), kCcr + a.first_item);
    EXPECT_EQ(KnobWithId(1)->minimum, a.minimum);
    EXPECT_EQ(KnobWithId(1)->maximum, a.maximum);
  }
}

// This key both selects and switches. While the section is on but not selected, a touch brings up
// its five knobs and sends nothing; the next touch asks for Off. While it is off, one touch asks
// for On.
TEST_F(InputCcr4, TheFirstTouchOnAnOnVideoProcessOnlySelectsIt) {
  Open(2);
  Enable(2, {1});
  Sent();
  Touch(kVideoProcessX, kSectionY);
  EXPECT_TRUE(SentAbout("put ").empty());
  const std::vector<std::string> knobs = KnobPaths();
  ASSERT_EQ(knobs.size(), 5u);
  EXPECT_EQ(knobs[0], kCcr + "Video Process Knob@V Gain@2");
  EXPECT_EQ(knobs[4], kCcr + "Video Process Knob@Black@2");
  Touch(kVideoProcessX, kSectionY);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Section(1, 2) + "#Off"});
  Report(Section(1, 2), "Off");
  EXPECT_TRUE(KnobPaths().empty());
  Touch(kVideoProcessX, kSectionY);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Section(1, 2) + "#On"});
}

TEST_F(InputCcr4, CcrUnityAsksFirst) {
  // Input 7 is never enabled: CCR Unity works on an input whose CCR is off.
  Open(7);
  Touch(kUnityX, kCcrY);
  EXPECT_EQ(PaneTitle(), "CCR");
  EXPECT_EQ(PaneText(), "This operation will cause CCR data to be\ncleared.\n\nContinue?");
  TouchPaneKey(kNo);
  Settle();  // the Unity key's flash runs on once the pane is gone
  EXPECT_TRUE(SentAbout("put ").empty());
  Touch(kUnityX, kCcrY);
  TouchPaneKey(kYes);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kCcr + "CCR@Unity@7#true"});
}

TEST_F(InputCcr4, TheFirstFcInputAssignedToAnInputMarksIt) {
  Open();
  // FC 6 is reported before FC 3 for the same input, yet row 11 (input 12) shows FC3: the lowest
  // FC number wins, not the first report. Moving FC 3 to input 13 then uncovers FC6, so every FC's
  // assignment has to be remembered.
  Report({{FcSelect(6), "12"}, {FcSelect(3), "12"}, {FcSelect(1), "2"}});
  EXPECT_EQ(CellOf(1, 1, 11), "(FC3)");
  EXPECT_EQ(CellOf(1, 1, 1), "(FC1)");
  Report(FcSelect(3), "13");
  EXPECT_EQ(CellOf(1, 1, 11), "(FC6)");
  EXPECT_EQ(CellOf(1, 1, 12), "(FC3)");
  Report("Engineering Setup@Switcher@Input@Video Process@List", "12,Camera 12 long name,1,2,3,4,5");
  // The name is cut to its first 16 characters.
  EXPECT_EQ(CellOf(1, 2, 11), "Camera 12 long n");
  // Opened again, the page forgets the assignments until the server reports them anew.
  Request(0x73310000);
  ASSERT_EQ(Request(kCommonPage), kCcrPage);
  for (int32_t row : {1, 11, 12}) EXPECT_EQ(CellOf(1, 1, row), "") << row;
  // A fresh report makes the marks be worked out again. Had the old assignments survived, FC3
  // would come back on row 12.
  Report(FcSelect(2), "3");
  EXPECT_EQ(CellOf(1, 1, 2), "(FC2)");
  EXPECT_EQ(CellOf(1, 1, 12), "");
}

TEST_F(InputCcr4, NumbersOutsideTheTablesChangeNothing) {
  Open();
  // The numbers lie just outside the ranges, 0 and 49 for inputs 1 to 48, 0 and 9 for FC inputs 1
  // to 8, or are no numbers at all. The last list line has a valid input but six fields instead of
  // seven, and is dropped whole.
  Report({{Section(0, 49), "On"}, {Section(0, 0), "On"}, {Section(1, -1), "On"}, {Section(2, 100), "On"},
          {kCcr + "RGB Clip@RGB Clip@x", "On"}, {FcSelect(9), "1"}, {FcSelect(0), "1"}, {FcSelect(1), "x"},
          {kFcSelect + "1@Assign@x", "1"},
          {"Engineering Setup@Switcher@Input@Video Process@List", "49,Name,1,2,3,4,5"},
          {"Engineering Setup@Switcher@Input@Video Process@List", "0,Name,1,2,3,4,5"},
          {"Engineering Setup@Switcher@Input@Video Process@List", "1,Name,1,2,3,4"}});
  for (const InputCcrRow& r : InputCcrRows) {
    EXPECT_EQ(r.ccr, 0u);
    EXPECT_STREQ(r.fc, "");
    EXPECT_STREQ(r.name, "");
    EXPECT_STREQ(r.video_process, "");
    EXPECT_STREQ(r.primary_ccr, "");
    EXPECT_STREQ(r.rgb_clip, "");
  }
  // -1 marks an FC input without an assignment.
  for (int32_t fc : InputCcrFcAssign) EXPECT_EQ(fc, -1);
  // The knob counts from 1 and the selection from 0, so 49 and 0 would give rows 48 and -1, both
  // outside the table.
  Knob(17, 49);
  Knob(17, 0);
  EXPECT_EQ(InputCcrSelected, 0);
}

TEST_F(InputCcr4, TheSetupLockGreysEveryKey) {
  ScopedSetupLock lock(kCommonPage);
  Open(3);
  // With CCR and all sections on, nothing but the lock can grey these keys.
  Enable(3, {1, 2, 3});
  std::vector<int32_t> all = {17, 18};
  all.insert(all.end(), kSectionKeys.begin(), kSectionKeys.end());
  EXPECT_EQ(GreyedOf(all), all);
}

TEST_F(InputCcr4, TheSelectedInputIsKeptBetweenVisits) {
  Open(30);
  Request(0x73310000);
  ASSERT_EQ(Request(kCommonPage), kCcrPage);
  EXPECT_EQ(List_GetCurrentRow(1), 29);
  EXPECT_EQ(KnobWithId(17)->value, 30);
  // A row touched selects its input and the knob follows it.
  TouchRow(400, 76, 11, 33);
  // The touched row 33 is input 34, which is why the knob reads one more than the selection.
  EXPECT_EQ(InputCcrSelected, 33);
  EXPECT_EQ(KnobWithId(17)->value, 34);
  // An adjust selector chosen on leaving is not chosen on the next visit.
  Enable(34, {2});
  Touch(154, kAdjustY);  // Black
  ASSERT_EQ(KnobPaths().size(), 4u);
  Request(0x73310000);
  ASSERT_EQ(Request(kCommonPage), kCcrPage);
  // The sections are turned on again so that the missing knobs can only mean that no selector is
  // chosen, not that the input is off. Button 49 is Black.
  Enable(34, {2});
  EXPECT_NE(BT_GetSelected(), 49);
  EXPECT_TRUE(KnobPaths().empty());
}

}  // namespace
