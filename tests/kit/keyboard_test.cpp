// The software keyboard through the dispatcher: the full text, inserting, Shift and Caps Lock,
// refused file names, the password mask and the PC keys.
#include <SDL/SDL_keysym.h>

#include <cstring>

#include "kit/keyboard.h"
#include "tests/kit/box_support.h"

namespace {

constexpr int32_t kCaps = 512, kShift = 768, kDel = 1024, kLeft = 1280, kBs = 1792, kEnter = 3584;
constexpr int32_t kQ = 272, kA = 288, kZ = 304, k1 = 257, k2 = 258;

class Keyboard : public BoxTest {
 protected:
  void Open(const char* text, int32_t max_length, int32_t masked = 0) {
    ASSERT_EQ(Box_Open(BOX_KEYBOARD, "Name", BoxArg(text), BoxArg(RecordText), max_length, masked), 0);
    Tick();
  }
  std::string Text() const { return BoxCurrent.entry; }
  // Pixels of the text field in a colour.
  int32_t FieldPixels(RgbColor colour) const { return CountColour(230, 120, 569, 159, colour); }
};

TEST_F(Keyboard, AFullTextRefusesTheNextCharacterInCyan) {
  Open("ABCDEFGH", 8);
  EXPECT_EQ(BoxCurrent.cursor, 8);
  EXPECT_EQ(FieldPixels(0x00FFFF), 0);
  TouchKey(kQ);
  EXPECT_EQ(Text(), "ABCDEFGH");
  EXPECT_GT(FieldPixels(0x00FFFF), 0);
  // Inserting in the middle drops the last character.
  TouchKey(kLeft);
  TouchKey(kLeft);
  TouchKey(kZ);
  EXPECT_EQ(Text(), "ABCDEFZG");
  // At 7 of 8 nothing falls off.
  Open("ABCDEFG", 8);
  TouchKey(kLeft);
  TouchKey(kZ);
  EXPECT_EQ(Text(), "ABCDEFZG");
}

// A maximum length of 0 or less keeps 16 characters, one above 31 keeps 31.
TEST_F(Keyboard, TheMaximumLengthOutsideOneTo31) {
  const struct {
    int32_t given, kept;
  } kCases[] = {{0, 16}, {-3, 16}, {1, 1}, {31, 31}, {40, 31}};
  for (const auto& c : kCases) {
    Open("", c.given);
    for (int i = 0; i < c.kept + 1; ++i) TouchKey(k1);
    EXPECT_EQ(Text(), std::string(static_cast<size_t>(c.kept), '1')) << c.given;
  }
}

TEST_F(Keyboard, ShiftLastsOneKeyAndCapsLockSurvivesTheBox) {
  Open("", 16);
  TouchKeys({kA, k1});
  EXPECT_EQ(Text(), "A1");
  TouchKeys({kShift, kA, kA});
  EXPECT_EQ(Text(), "A1aA");
  TouchKeys({kShift, k2});
  EXPECT_EQ(Text(), "A1aA@");
  TouchKey(kCaps);
  TouchKeys({kA, k1});
  EXPECT_EQ(Text(), "A1aA@a1");
  TouchKeys({kShift, kA, kShift, k1});  // Caps Lock and Shift: capital letters, upper symbols
  EXPECT_EQ(Text(), "A1aA@a1A!");
  TouchKey(kEnter);
  EXPECT_EQ(Results().texts, std::vector<std::string>{"A1aA@a1A!"});

  Open("", 16);
  EXPECT_EQ(Box_FindRow(kCaps)->latched, 1u);
  EXPECT_EQ(Box_FindRow(kShift)->latched, 0u);
  TouchKey(kA);
  EXPECT_EQ(Text(), "a");
}

// Every character key at its place (origin (4, 90); the keys of a line 54 pixels apart), plain and
// with Shift, and Space; Caps Lock is off for the run and put back as it was.
TEST_F(Keyboard, EveryCharacterKeyTypesItsPairAtItsPlace) {
  Open("", 31);
  const bool caps = Box_FindRow(kCaps)->latched != 0;
  if (caps) TouchKey(kCaps);
  const struct {
    int32_t x, y;
    const char* plain;
    const char* shifted;
  } kLines[] = {
      {12, 91, "`1234567890-=", "~!@#$%^&*()_+"},
      {78, 151, "QWERTYUIOP[]\\", "qwertyuiop{}|"},
      {90, 211, "ASDFGHJKL;'", "asdfghjkl:\""},
      {102, 271, "ZXCVBNM,./", "zxcvbnm<>?"},
  };
  for (const auto& line : kLines) {
    const int32_t n = static_cast<int32_t>(std::strlen(line.plain));
    for (int32_t i = 0; i < n; ++i) Touch(4 + line.x + 54 * i + 2, 90 + line.y + 2);
    EXPECT_EQ(Text(), line.plain);
    TouchKey(2048);  // Clear
    for (int32_t i = 0; i < n; ++i) {
      TouchKey(kShift);
      Touch(4 + line.x + 54 * i + 2, 90 + line.y + 2);
    }
    EXPECT_EQ(Text(), line.shifted);
    TouchKey(2048);
  }
  Touch(4 + 170 + 2, 90 + 331 + 2);
  EXPECT_EQ(Text(), " ");
  if (caps) TouchKey(kCaps);
}

TEST_F(Keyboard, CursorEditsStayInsideTheText) {
  Open("AB", 8);
  TouchKey(kDel);  // at the end: nothing to remove
  EXPECT_EQ(Text(), "AB");
  TouchKeys({kLeft, kLeft, kBs});  // at 0: nothing before the cursor
  EXPECT_EQ(Text(), "AB");
  TouchKey(kDel);
  EXPECT_EQ(Text(), "B");
  EXPECT_EQ(BoxCurrent.cursor, 0);
}

TEST_F(Keyboard, ReservedNamesAreRefusedOnFilePages) {
  struct Case {
    uint32_t page;
    const char* name;
    bool refused;
  } cases[] = {
      {0x63110000, "COM1", true},   {0x63110000, "com1", true}, {0x73110000, "COM1", false},
      {0x54210000, "CON", false},   {0x54310000, "CON", true},
      // Only the reserved device names: the file pages clean what else cannot name a file.
      {0x21110000, "a/..", false}, {0x21110000, "..", false},
      {0x54120000, "nul", true},
      {0x71110000, "a/b", false},    {0x62110000, "a.b", false}, {0x64110000, "COM10", false},
      {0x73110000, "..", false},
  };
  for (const Case& c : cases) {
    CurrentPageId = c.page;
    Results().texts.clear();
    Open(c.name, 16);
    TouchKey(kEnter);
    if (c.refused) {
      EXPECT_EQ(Box_GetOpenKind(), BOX_KEYBOARD) << c.name << " " << std::hex << c.page;
      EXPECT_GT(FieldPixels(0xFF0000), 0) << c.name;
      EXPECT_TRUE(Results().texts.empty()) << c.name;
    } else {
      EXPECT_EQ(Box_GetOpenKind(), 0) << c.name << " " << std::hex << c.page;
      EXPECT_EQ(Results().texts, std::vector<std::string>{c.name});
    }
  }
}

TEST_F(Keyboard, TheMaskShowsOneStarPerCharacterAndHandsOverTheText) {
  Open("****", 16);
  const std::vector<RgbColor> stars = Snapshot();
  Open("pa5s", 16, 1);
  ScreenRect box{};
  EXPECT_EQ(DiffCount(stars, Snapshot(), &box), 0);
  TouchKey(kEnter);
  EXPECT_EQ(Results().texts, std::vector<std::string>{"pa5s"});
}

TEST_F(Keyboard, PcKeysTypeAndMoveTheCursor) {
  Open("", 16);
  if (BoxCurrent.caps_lock) TouchKey(kCaps);
  PcKey(SDLK_q);
  PcKey(SDLK_1);
  PcKey(SDLK_SPACE);
  PcKey(SDLK_SLASH);
  EXPECT_EQ(Text(), "Q1 /");
  PcKey(SDLK_HOME);
  EXPECT_EQ(BoxCurrent.cursor, 0);
  PcKey(SDLK_END);
  EXPECT_EQ(BoxCurrent.cursor, 4);
  PcKey(SDLK_BACKSPACE);
  EXPECT_EQ(Text(), "Q1 ");
  // A key held with Shift lights the Shift key; the Shift state changes only through the key.
  EXPECT_EQ(Box_FindRow(kShift)->latched, 0u);
  PcKey(SDLK_w, KMOD_LSHIFT);
  EXPECT_EQ(Box_FindRow(kShift)->latched, 1u);
  EXPECT_EQ(BoxCurrent.shift, 0);
  EXPECT_EQ(Text(), "Q1 W");
  PcKey(SDLK_ESCAPE);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_TRUE(Results().texts.empty());
  // End in a text of blanks leaves the cursor where it is.
  Open("  ", 16);
  PcKey(SDLK_END);
  EXPECT_EQ(BoxCurrent.cursor, 2);
}

}  // namespace
