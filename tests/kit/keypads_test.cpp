// The numeric keypads through the dispatcher: typing, ranges, refusals in red, time codes and the TC
// key, backspace, the arrows, the sign, the knob keypad with Trim, PC keys, the hexadecimal and
// single-digit keypads.
#include <SDL/SDL_keysym.h>

#include <cstdio>

#include "core/timecode.h"
#include "kit/keypads.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/kit/box_support.h"

namespace {

constexpr int32_t kEnter = 32, kTrim = 48, kClear = 64, kMinus = 80, kTc = 96, kDot = 26;
int32_t Digit(int32_t d) { return 16 + d; }

class Keypad : public BoxTest {
 protected:
  void OpenGain(const char* minimum = "0", const char* maximum = "100") {
    ASSERT_EQ(Box_Open(BOX_NUMPAD, "Gain", BoxArg(minimum), BoxArg(maximum), 0, BoxArg(RecordDouble)), 0);
    Tick();
  }
  // Pixels of the entry field drawn in the refusal red.
  int32_t RedInEntry() const { return CountColour(417, 184, 417 + 157, 184 + 54, 0xFF0000); }
};

TEST_F(Keypad, InitialValueIsAcceptedOrReplacedByTheFirstKey) {
  SafeStrCopy(BoxInitialValue, "25", sizeof BoxInitialValue);
  OpenGain();
  EXPECT_EQ(Entry(), "         25");
  Touch(525 + 2, 420 + 2);  // Enter
  ASSERT_EQ(Results().doubles, std::vector<double>{25.0});
  EXPECT_EQ(Box_GetOpenKind(), 0);

  OpenGain();
  Touch(525 + 2, 361 + 2);  // "3" replaces the shown value
  EXPECT_EQ(Entry(), "          3");
  Touch(525 + 2, 420 + 2);
  EXPECT_EQ(Results().doubles, (std::vector<double>{25.0, 3.0}));
}

// The decimal keypad at (400, 110) shows its range at (30, 55) in font 4, white, as "minimum ...
// maximum"; the time-code mode shows none.
TEST_F(Keypad, TheRangeLineStandsUnderTheTitle) {
  const char* const kLine = "-5 ... 250";
  const int32_t x0 = 430, y0 = 165;
  const int32_t x1 = x0 + Text_Width(kLine, 4) + 10, y1 = y0 + Font_Height(4) - 1;
  Box_Open(BOX_NUMPAD, "Gain", BoxArg("-5"), BoxArg("250"), 0, BoxArg(RecordDouble));
  Tick();
  const std::vector<RgbColor> shown = Snapshot();
  Fill_Rect(x0, y0, x1, y1, BOX_PANEL_COLOUR);
  Draw_Text(x0, y0, kLine, 4, 0xFFFFFF);
  const std::vector<RgbColor> expected = Snapshot();
  int32_t differ = 0;
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x) differ += shown[y * 800 + x] != expected[y * 800 + x];
  EXPECT_EQ(differ, 0);
  Box_Close();
  Box_Open(BOX_NUMPAD, "Time", BoxArg("-5"), BoxArg("250"), 1, BoxArg(RecordDouble));
  Tick();
  EXPECT_EQ(CountOther(x0, y0, x1, y1, BOX_PANEL_COLOUR), 0);
}

TEST_F(Keypad, OutOfRangeIsRefusedInRedAndTheKeypadStaysOpen) {
  OpenGain();
  TouchKeys({Digit(1), Digit(2), Digit(5)});
  EXPECT_EQ(RedInEntry(), 0);
  TouchKey(kEnter);
  EXPECT_GT(RedInEntry(), 0);
  EXPECT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_TRUE(Results().doubles.empty());
  EXPECT_EQ(Entry(), "           ");
  // 12.5 passes, -12.5 (the sign key) is checked against the range too.
  TouchKeys({Digit(1), Digit(2), kDot, Digit(5)});
  EXPECT_EQ(Entry(), "       12.5");
  TouchKey(kMinus);
  TouchKey(kEnter);
  EXPECT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  TouchKeys({Digit(1), Digit(2), kDot, Digit(5), kEnter});
  EXPECT_EQ(Results().doubles, std::vector<double>{12.5});
}

TEST_F(Keypad, AReversedRangeAcceptsBothBounds) {
  for (const char* value : {"0", "100"}) {
    OpenGain("100", "0");
    for (const char* p = value; *p; ++p) TouchKey(Digit(*p - '0'));
    TouchKey(kEnter);
  }
  EXPECT_EQ(Results().doubles, (std::vector<double>{0.0, 100.0}));
}

TEST_F(Keypad, ABlankEntryClosesWithoutAValue) {
  SafeStrCopy(BoxInitialValue, "25", sizeof BoxInitialValue);
  OpenGain();
  TouchKey(kClear);
  TouchKey(kEnter);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_TRUE(Results().doubles.empty());
}

TEST_F(Keypad, ALongInitialValueKeepsItsLastElevenCharacters) {
  SafeStrCopy(BoxInitialValue, "12345678901234567890", sizeof BoxInitialValue);
  OpenGain("0", "99999999999");
  EXPECT_EQ(Entry(), "01234567890");
  EXPECT_EQ(BoxCurrent.entry[11], '\0');
}

TEST_F(Keypad, TimeCodeEntryShiftsThroughTheFieldsAndPassesATimeCode) {
  ASSERT_EQ(TimecodeFps, 30);
  Box_Open(BOX_NUMPAD, "Time", BoxArg("0"), BoxArg("999999"), 1, BoxArg(RecordText));
  Tick();
  TouchKeys({Digit(1), Digit(2), Digit(3), Digit(4), Digit(5)});
  EXPECT_EQ(Entry(), "    1:23:45");
  TouchKeys({Digit(6), Digit(7)});
  EXPECT_EQ(Entry(), " 1:23:45:67");
  TouchKey(kClear);
  TouchKey(kDot);  // labelled "00" in the time-code modes
  EXPECT_EQ(Entry(), "         00");
  TouchKey(kClear);
  TouchKeys({Digit(1), Digit(2), Digit(0), Digit(5), kEnter});
  EXPECT_EQ(Results().texts, std::vector<std::string>{"00:00:12:05"});
}

// TC switches an open keypad between time codes and plain numbers, clearing the entry and the
// sign; "." types a point or two zeros by the mode now, and the mode at opening decides what the
// caller gets.
TEST_F(Keypad, TheTcKeySwitchesBetweenTimeCodesAndPlainNumbers) {
  ASSERT_EQ(TimecodeFps, 30);
  Box_Open(BOX_NUMPAD, "Time", BoxArg("0"), BoxArg("999999"), 1, BoxArg(RecordText));
  Tick();
  // A time-code keypad opens with TC lit and "." labelled "00": more label than on the "0" key.
  EXPECT_EQ(Box_FindRow(kTc)->latched, 1u);
  const auto label_pixels = [](int32_t id) {
    const BoxButtonDef* row = Box_FindRow(id);
    return CountColour(400 + row->x, 110 + row->y, 400 + row->x2, 110 + row->y2, 0xFFFFFF);
  };
  EXPECT_GT(label_pixels(kDot), label_pixels(Digit(0)));
  TouchKeys({Digit(1), Digit(2), kMinus, kTc});
  EXPECT_LT(label_pixels(kDot), label_pixels(Digit(0)));
  EXPECT_EQ(BoxCurrent.mode, 0);
  EXPECT_EQ(Box_FindRow(kTc)->latched, 0u);
  EXPECT_EQ(Entry(), "           ");
  EXPECT_EQ(BoxCurrent.sign, 0);
  TouchKeys({Digit(4), Digit(5), kDot, Digit(5)});
  EXPECT_EQ(Entry(), "       45.5");
  TouchKey(kTc);
  EXPECT_EQ(BoxCurrent.mode, 1);
  EXPECT_EQ(Box_FindRow(kTc)->latched, 1u);
  EXPECT_EQ(Entry(), "           ");
  TouchKeys({Digit(4), Digit(5), kDot});
  EXPECT_EQ(Entry(), "      45:00");
  TouchKeys({kTc, Digit(4), Digit(5), kEnter});  // 45 frames, passed as a time code
  EXPECT_EQ(Results().texts, std::vector<std::string>{"00:00:01:15"});
}

// Backspace takes back the last character typed and leaves a shown value alone.
TEST_F(Keypad, BackspaceTakesBackTheLastTypedCharacter) {
  SafeStrCopy(BoxInitialValue, "25", sizeof BoxInitialValue);
  OpenGain();
  PcKey(SDLK_BACKSPACE);
  EXPECT_EQ(Entry(), "         25");
  TouchKeys({Digit(1), Digit(2), kDot, Digit(5)});
  const char* const kAfter[] = {"        12.", "         12", "          1", "           "};
  for (const char* after : kAfter) {
    PcKey(SDLK_BACKSPACE);
    EXPECT_EQ(Entry(), after);
  }
  TouchKeys({Digit(7), kEnter});
  EXPECT_EQ(Results().doubles, std::vector<double>{7.0});
}

// The four arrows step the edited knob from its value by its format's step (ten steps to the
// sides), write it in its format and put it, within the range; not once ten characters are typed.
TEST_F(Keypad, ArrowKeysStepByTheKnobsFormat) {
  const struct {
    uint32_t format;
    double value;
    int32_t key;
    const char* entry;
    double stepped;
  } kCases[] = {
      {2, 10, SDLK_UP, "      10.10", 10.1},  {2, 10, SDLK_DOWN, "       9.90", 9.9},
      {1, 10, SDLK_RIGHT, "       11.0", 11},  {4, 1.5, SDLK_LEFT, "     1.4900", 1.49},
      {16, 95, SDLK_RIGHT, "        100", 100}, {16, 3, SDLK_LEFT, "          0", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.entry);
    BuildKnobs({{4, "Level", "Engineering Setup@Level", c.format, 0, 100, c.value}});
    EditKnob(4);
    Box_Open(BOX_KNOBPAD, "Level", BoxArg("0"), BoxArg("100"), 0, 0);
    Tick();
    Sent();
    PcKey(c.key);
    EXPECT_EQ(Entry(), c.entry);
    EXPECT_NEAR(Knob(4)->value, c.stepped, 1e-9);
    EXPECT_EQ(Sent().size(), 1u);
    Box_Close();
  }
  BuildKnobs({{4, "Level", "Engineering Setup@Level", 16, 0, 99999999999, 5}});
  EditKnob(4);
  Box_Open(BOX_KNOBPAD, "Level", BoxArg("0"), BoxArg("99999999999"), 0, 0);
  Tick();
  for (int32_t d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) TouchKey(Digit(d));
  Sent();
  PcKey(SDLK_UP);
  EXPECT_EQ(Entry(), " 1234567890");
  EXPECT_TRUE(Sent().empty());
}

// The PC keys of the plain table, Trim among them though its key is disabled; "/" names TC only
// in a time-code mode, and the time-code table takes no PC keys.
TEST_F(Keypad, PcKeysPressTheirKeysEvenDisabledOnes) {
  const struct {
    std::vector<int32_t> symbols;
    double result;
  } kCases[] = {
      {{SDLK_4, SDLK_KP_PERIOD, SDLK_5, SDLK_KP_ENTER}, 4.5},
      {{SDLK_KP7, SDLK_MINUS, SDLK_RETURN}, -7},
      {{SDLK_KP_MINUS, SDLK_2, SDLK_PERIOD, SDLK_KP5, SDLK_RETURN}, -2.5},
      {{SDLK_9, SDLK_DELETE, SDLK_3, SDLK_RETURN}, 3},
      {{SDLK_6, SDLK_KP_DIVIDE, SDLK_RETURN}, 6},
      {{SDLK_8, SDLK_KP_MULTIPLY}, 8},
  };
  for (const auto& c : kCases) {
    Results() = BoxResults{};
    OpenGain("-100", "100");
    for (int32_t symbol : c.symbols) PcKey(symbol);
    EXPECT_EQ(Results().doubles, std::vector<double>{c.result}) << c.result;
    EXPECT_EQ(Box_GetOpenKind(), 0) << c.result;
  }
  Box_Open(BOX_NUMPAD, "Time", BoxArg("0"), BoxArg("999999"), 1, BoxArg(RecordText));
  Tick();
  PcKey(SDLK_1);
  PcKey(SDLK_KP_DIVIDE);
  EXPECT_EQ(BoxCurrent.mode, 1);
  EXPECT_EQ(Entry(), "           ");
}

// "-" toggles the sign; Trim checks its value against the width of the range before the sign, so
// it passes what Enter refuses.
TEST_F(Keypad, TheSignKeyAndTrimAgainstTheWidthOfTheRange) {
  const struct {
    const char* minimum;
    const char* maximum;
    std::vector<int32_t> keys;
    std::vector<double> results;
  } kCases[] = {
      {"0", "100", {Digit(5), kMinus, kMinus, kEnter}, {5}},
      {"0", "100", {Digit(5), kMinus, kTrim}, {-5}},
      {"0", "100", {Digit(1), Digit(5), Digit(0), kTrim}, {}},
      {"-50", "50", {kMinus, Digit(8), Digit(0), kEnter}, {}},
      {"-50", "50", {kMinus, Digit(8), Digit(0), kTrim}, {-80}},
  };
  for (const auto& c : kCases) {
    Results() = BoxResults{};
    Box_Open(BOX_KNOBPAD, "Gain", BoxArg(c.minimum), BoxArg(c.maximum), 0, BoxArg(RecordDouble));
    Tick();
    TouchKeys(c.keys);
    EXPECT_EQ(Results().doubles, c.results) << c.minimum << " " << c.keys.size();
    EXPECT_EQ(Box_GetOpenKind(), c.results.empty() ? BOX_NUMPAD : 0);
    Box_Close();
  }
  // A time-code Trim passes its time code behind a "T".
  Box_Open(BOX_KNOBPAD, "Time", BoxArg("0"), BoxArg("999999"), 1, BoxArg(RecordText));
  Tick();
  TouchKeys({Digit(5), kTrim});
  EXPECT_EQ(Results().texts, std::vector<std::string>{"T00:00:00:05"});
}

TEST_F(Keypad, KnobKeypadTrimsAndPutsThroughTheKnob) {
  BuildKnobs({{3, "Gain", "Engineering Setup@Gain", 2, 0, 100, 10}});
  EditKnob(3);
  Sent();
  Box_Open(BOX_KNOBPAD, "Gain", BoxArg("0"), BoxArg("100"), 0, 0);
  Tick();
  TouchKey(Digit(5));
  Touch(579 + 2, 361 + 2);  // Trim: the knob's 10 plus 5
  EXPECT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Engineering Setup@Gain#15.00"});
  TouchKey(kEnter);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(NB_EditedKnob, nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Engineering Setup@Gain#5.00"});
  // The keypad gave the knob up: the column has no edited knob left to put a value through.
  EXPECT_EQ(NB_PutEditValue(7), -1);
  EXPECT_EQ(NB_AddEditValue(1), -1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Keypad, TrimIsDisabledForPgmAndKeyPreviewKnobs) {
  const struct {
    const char* title;
    uint32_t disabled;
  } kTitles[] = {{"No (PGM)", 1}, {"No (K-PVW)", 1}, {"No (K-PGM)", 0}, {"No (PVW)", 0}, {"Gain", 0}};
  for (const auto& t : kTitles) {
    Box_Open(BOX_KNOBPAD, t.title, BoxArg("0"), BoxArg("100"), 0, 0);
    EXPECT_EQ(Box_FindRow(kTrim)->disabled, t.disabled) << t.title;
  }
  Box_Open(BOX_NUMPAD, "Gain", BoxArg("0"), BoxArg("100"), 0, 0);
  EXPECT_EQ(Box_FindRow(kTrim)->disabled, 1u);
}

TEST_F(Keypad, PcKeysTypeOnThePlainTable) {
  OpenGain();
  PcKey(SDLK_1);
  PcKey(SDLK_KP2);
  PcKey(SDLK_RETURN);
  EXPECT_EQ(Results().doubles, std::vector<double>{12.0});
}

TEST_F(Keypad, ArrowKeysStepTheEditedKnobTheWayItsRangeRuns) {
  BuildKnobs({{4, "Level", "Engineering Setup@Level", 16, 100, 0, 50}});
  EditKnob(4);
  SafeStrCopy(BoxInitialValue, "50", sizeof BoxInitialValue);
  Box_Open(BOX_KNOBPAD, "Level", BoxArg("100"), BoxArg("0"), 0, 0);
  Tick();
  Sent();
  PcKey(SDLK_UP);  // a reversed knob: up steps down
  EXPECT_EQ(Entry(), "         49");
  EXPECT_DOUBLE_EQ(Knob(4)->value, 49.0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Engineering Setup@Level#49"});
  PcKey(SDLK_LEFT);  // ten steps the other way
  EXPECT_EQ(Entry(), "         59");
  EXPECT_DOUBLE_EQ(Knob(4)->value, 59.0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Engineering Setup@Level#59"});
}

TEST_F(Keypad, ANewRangeRelabelsTheOpenKeypadAndTakesTheKnobAnew) {
  EXPECT_EQ(Box_SetRange("Gain", "0", "50"), 0);  // no keypad open: nothing happens
  BuildKnobs({{3, "Gain", "Engineering Setup@Gain", 2, 0, 100, 10},
              {5, "Gain", "Engineering Setup@Gain2", 16, 0, 50, 7}});
  EditKnob(3);
  Box_Open(BOX_KNOBPAD, "Gain", BoxArg("0"), BoxArg("100"), 0, 0);
  Tick();
  const std::vector<RgbColor> before = Snapshot();
  EditKnob(5);
  KnobObject* other = Knob(5);
  EXPECT_EQ(Box_SetRange("Gain 2", "0", "50"), 0);
  ScreenRect changed{};
  EXPECT_GT(DiffCount(before, Snapshot(), &changed), 0);
  EXPECT_GE(changed.y0, 113);  // the title area and the slider, nothing of the page
  EXPECT_EQ(BoxCurrent.knob, other);
  EXPECT_STREQ(BoxCurrent.knob_text, "7");
  TouchKeys({Digit(6), Digit(0), kEnter});
  EXPECT_EQ(Box_GetOpenKind(), BOX_NUMPAD);  // 60 is above the new maximum
}

TEST_F(Keypad, HexadecimalKeypadChecksItsRange) {
  Box_Open(BOX_HEXPAD, "Address", 0, 255, BoxArg(RecordWord), 0);
  Tick();
  EXPECT_EQ(BoxCurrent.y, 50);
  TouchKeys({16 + 1, 16 + 0, 16 + 0, 48});
  EXPECT_EQ(Box_GetOpenKind(), BOX_HEXPAD);
  EXPECT_GT(CountColour(417, 124, 647, 124 + 54, 0xFF0000), 0);  // the entry line
  EXPECT_TRUE(Results().words.empty());
  // "-" (579, 303) and "TC" (579, 185) cannot be touched.
  EXPECT_EQ(Box_Event(MSG_PRESS, 581, 305, 1, 0), 0);
  EXPECT_EQ(Box_Event(MSG_PRESS, 581, 187, 1, 0), 0);
  Touch(525 + 2, 185 + 2);  // "F"
  Touch(525 + 2, 185 + 2);
  TouchKey(48);
  EXPECT_EQ(Results().words, std::vector<intptr_t>{255});
  EXPECT_EQ(Box_GetOpenKind(), 0);
}

// The hexadecimal keypad's letters and "00" key, its Clear and Close: a cleared or closed keypad
// passes nothing.
TEST_F(Keypad, HexadecimalLettersDoubleZeroClearAndClose) {
  constexpr int32_t kHexA = 26, kHexF = 31, kHexZeros = 32, kHexEnter = 48, kHexClear = 80, kClose = 240;
  Box_Open(BOX_HEXPAD, "Address", 0, 0xFFFF, BoxArg(RecordWord), 0);
  Tick();
  TouchKeys({kHexA, kHexZeros});
  EXPECT_EQ(Entry(14), "           A00");
  TouchKeys({kHexF, kHexEnter});
  for (const std::vector<int32_t>& keys : {std::vector<int32_t>{17, kHexClear, kHexEnter}, {17, kClose}}) {
    Box_Open(BOX_HEXPAD, "Address", 0, 0xFFFF, BoxArg(RecordWord), 0);
    Tick();
    TouchKeys(keys);
    EXPECT_EQ(Box_GetOpenKind(), 0);
  }
  EXPECT_EQ(Results().words, std::vector<intptr_t>{0xA00F});
  // Closing ends a knob's edit: the value prepared for the next keypad goes.
  std::snprintf(BoxInitialValue, sizeof BoxInitialValue, "%s", "12");
  Box_Open(BOX_HEXPAD, "Address", 0, 0xFFFF, BoxArg(RecordWord), 0);
  TouchKey(kClose);
  EXPECT_STREQ(BoxInitialValue, "");
}

TEST_F(Keypad, SingleDigitKeypadClosesAtTheFirstDigit) {
  Box_Open(BOX_DIGITPAD, "Channel", BoxArg("1"), BoxArg("8"), 0, BoxArg(RecordInt));
  Tick();
  EXPECT_EQ(Box_Event(MSG_PRESS, 527, 422, 1, 0), 0);  // Enter is disabled
  Touch(417 + 2, 243 + 2);  // "7"
  EXPECT_EQ(Results().words, std::vector<intptr_t>{7});
  EXPECT_EQ(Box_GetOpenKind(), 0);
}

}  // namespace
