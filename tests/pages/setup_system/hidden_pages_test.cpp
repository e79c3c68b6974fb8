// The Flash Editor, screen saver setup and video test pages on records of the test's own: the flash
// byte table with Clear and Execute, the screen saver settings, and the video test picture with the
// pointer hidden. The Engineering Menu's keys to the programs' records are tested with that page.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "components/buttons.h"
#include "components/frame.h"
#include "core/build_config.h"
#include "core/listeners.h"
#include "core/page_tables.h"
#include "core/pages.h"
#include "core/screen_saver.h"
#include "kit/boxes.h"
#include "pages/setup_system/flash_editor.h"
#include "pages/setup_system/hidden_pages.h"
#include "pages/setup_system/screen_saver_setup.h"
#include "pages/setup_system/video_test.h"
#include "tests/pages/operation/operation_page_support.h"

namespace {

// Runs the flash table, the screen saver settings and the video test picture on a page table built
// by the fixture, so each page opens without the program's own records. Tests show a page, act
// through knobs, buttons or pushed values, and read back cells, globals, sent lines or pixels. A
// plain frame page serves as the place to leave to, which makes a page's exit code run. The pages
// keep their state in globals, so the fixtures reset or save them around each test.
constexpr const char* kFlash = "Engineering Setup@System@System Config@Flash Editor@";

// Puts commas between the bytes and none at the ends, the form in which a row is both received and
// sent.
std::string Row(const std::vector<std::string>& bytes) {
  std::string out;
  for (const std::string& b : bytes) out += (out.empty() ? "" : ",") + b;
  return out;
}
// Sixteen consecutive bytes in upper-case hex: RowBytes(0x20) runs from "20" to "2F", so a byte's
// value tells its place. Keep first at 0xF0 or below, or the last entries grow to three digits.
std::vector<std::string> RowBytes(int first) {
  std::vector<std::string> bytes;
  char text[4];
  for (int i = 0; i < 16; ++i) {
    std::snprintf(text, sizeof text, "%02X", first + i);
    bytes.push_back(text);
  }
  return bytes;
}

// Owns the page table, so it must outlive each page opened from it. Setting up ends on the plain
// page with the sent lines dropped; tearing down returns there before the table is withdrawn.
class HiddenPagesTest : public OperationPageTest {
 protected:
  void SetUp() override {
    OperationPageTest::SetUp();
    constexpr PageComponent kFrame = {KIND_FRAME, FRAME_STD, 0};
#if SW_ME_COUNT == 5
    // The Flash Editor record exists in the five-ME build alone, so the later records have no
    // fixed index and n_ counts them.
    table_[n_++] = {FLASH_EDITOR_PAGE, {"Engineering Setup", "System", "System Config", "Flash Editor"},
                    {kFrame, {KIND_LIST, FlashEditorLists, 0}, {KIND_BUTTONS, FlashEditorButtons, 0},
                     {KIND_KNOBS, FlashEditorKnobs, 0}, {KIND_PAGE_CODE, &FlashEditorPair, 0}}};
#endif
    table_[n_++] = {SCREEN_SAVER_SETUP_PAGE, {"Screen Saver Setup"},
                    {kFrame, {KIND_LIST, ScreenSaverSetupLists, 0}, {KIND_BUTTONS, ScreenSaverSetupButtons, 0},
                     {KIND_KNOBS, ScreenSaverSetupKnobs, 0}, {KIND_PAGE_CODE, &ScreenSaverSetupPair, 0}}};
    table_[n_++] = {VIDEO_TEST_PAGE, {"Video Test"}, {{KIND_PAGE_CODE, &VideoTestPair, 0}}};
    table_[n_++] = {0x73110000, {"Engineering Setup", "System", "Network Config"}, {kFrame}};
    // The end mark closes the search through the table. With four records it takes the fifth and
    // last place, so a further page needs a larger array.
    table_[n_].id = PAGE_TABLE_END;
    Page_InstallTable(table_);
    CreatePage(0x73110000);
    Sent();
  }
  void TearDown() override {
    // Leaving comes first, while the record of the open page can still be found and its exit code
    // can run.
    CreatePage(0x73110000);
    Box_Close();
    OperationPageTest::TearDown();
    Page_InstallTable(nullptr);
  }
  void Leave() { Show(0x73110000); }
  // A turn of a knob whose item the page code handles.
  static void Knob(int32_t id, int32_t value) { DispatchMessage(LMSG_KNOBVAR, id, value, 1, 0); }
  // Gives -1 when the page has no such knob, a value outside the ranges these tests use.
  static int32_t KnobValue(int32_t id) {
    const KnobObject* k = KnobWithId(id);
    return k ? static_cast<int32_t>(k->value) : -1;
  }
  PageRecord table_[5] = {};
  int n_ = 0;
};

// ---- Flash Editor -------------------------------------------------------------------------------

class FlashEditorTest : public HiddenPagesTest {
 protected:
  // The skip returns from this method and keeps the test body from running. It follows the base
  // call, so the teardown that still runs finds its table installed.
  void SetUp() override {
    HiddenPagesTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "no Flash Editor in this build";
    // The bytes read and the chosen byte outlive a visit to the page, so both are cleared or a
    // test would start with the values of an earlier one.
    FlashEditorReady = 0;
    FlashEditorCurrent = 0;
  }
};

// Follows one byte through its life: reported, edited with the knobs, confirmed by the switcher's
// answer and put back by Clear.
TEST_F(FlashEditorTest, AByteIsEditedThroughTheSwitchersRowAndClearSendsTheReadValues) {
  Show(FLASH_EDITOR_PAGE);
  std::vector<std::string> adds;
  for (int r = 0; r < 16; ++r) adds.push_back("add " + std::string(kFlash) + std::to_string(r));
  EXPECT_EQ(Starting(Containing(Sent(), kFlash), "add "), adds);
  // Column 0 is the row's address: row 2 starts at byte 2 * 16 = 0x20.
  EXPECT_EQ(CellOf(1, 0, 2), "0020");

  // The address takes column 0, so byte 3 of the row stands in column 4 and shows "23".
  Push(std::string(kFlash) + "2#" + Row(RowBytes(0x20)));
  EXPECT_EQ(CellOf(1, 4, 2), "23");
  EXPECT_EQ(List_GetCellAttr(1, 4, 2), 0);
  // Knob 1 picks the byte: 35 = 2 * 16 + 3 is byte 3 of row 2. Knob 3 gives it the value 90, which
  // is 5A in hex, and the whole row is sent with that one byte changed.
  Knob(1, 35);
  Knob(3, 90);
  std::vector<std::string> edited = RowBytes(0x20);
  edited[3] = "5A";
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + std::string(kFlash) + "2#" + Row(edited)});
  EXPECT_EQ(CellOf(1, 4, 2), "23");  // the table changes with the switcher's answer

  Push(std::string(kFlash) + "2#" + Row(edited));
  EXPECT_EQ(CellOf(1, 4, 2), "5A");
  // The first value reported for a byte is the one later answers are compared with. 5A differs
  // from 23 and gets attribute 3; its neighbour still matches and stays at 0.
  EXPECT_EQ(List_GetCellAttr(1, 4, 2), 3);
  EXPECT_EQ(List_GetCellAttr(1, 3, 2), 0);
  const Button* execute = ButtonOf(54);
  ASSERT_NE(execute, nullptr);
  EXPECT_EQ(execute->undecided, 1);
  // Fifteen parts, or a row beyond 15: ignored.
  std::vector<std::string> short_row = RowBytes(0x40);
  short_row.pop_back();
  Push({std::string(kFlash) + "2#" + Row(short_row), std::string(kFlash) + "16#" + Row(RowBytes(0x40))});
  EXPECT_EQ(CellOf(1, 4, 2), "5A");

  Sent();
  // Clear sends all sixteen rows with the values first read. Row 0 was never reported, so it goes
  // out as sixteen question marks. Here the table changes at once, without waiting for an answer.
  TouchButton(38);
  const std::vector<std::string> puts = Starting(Sent(), "put ");
  ASSERT_EQ(puts.size(), 16u);
  EXPECT_EQ(puts[0], "put " + std::string(kFlash) + "0#" + Row(std::vector<std::string>(16, "?")));
  EXPECT_EQ(puts[2], "put " + std::string(kFlash) + "2#" + Row(RowBytes(0x20)));
  EXPECT_EQ(CellOf(1, 4, 2), "23");
  EXPECT_EQ(List_GetCellAttr(1, 4, 2), 0);
  EXPECT_EQ(execute->undecided, 0);
}

TEST_F(FlashEditorTest, ExecuteWaitsTenSecondsUnderItsBoxAndTakesTheEditedValues) {
  Show(FLASH_EDITOR_PAGE);
  std::vector<std::string> edited = RowBytes(0x00);
  // The first push sets the values read and the second counts as an edit, because byte 5 now
  // differs from them.
  Push(std::string(kFlash) + "0#" + Row(edited));
  edited[5] = "FF";
  Push(std::string(kFlash) + "0#" + Row(edited));
  ASSERT_EQ(List_GetCellAttr(1, 6, 0), 3);
  Sent();
  clock_.ClearDelays();
  int32_t boxed = 0;
  // The wait runs inside the touch of the button, so the box can be observed only from a hook on
  // the delay. The hook counts the delays that pass while the right box is open.
  clock_.OnDelay([&](uint32_t) {
    if (Box_GetOpenKind() == BOX_PROGRESS && std::strcmp(BoxCurrent.title, "Execute") == 0 &&
        std::strcmp(BoxCurrent.text, "Wait a moment, please.") == 0)
      ++boxed;
  });
  TouchButton(54);
  // The hook refers to local variables and must be gone before the test ends.
  clock_.OnDelay(nullptr);
  EXPECT_TRUE(Has(Sent(), "put Engineering Setup@System@System Config@Execute#true"));
  std::vector<uint32_t> waits;
  // Other delays may occur during a touch, so the 99 ms steps are picked out: 100 of them make 9.9
  // seconds.
  for (uint32_t ms : clock_.Delays())
    if (ms == 99) waits.push_back(ms);
  EXPECT_EQ(waits.size(), 100u);
  EXPECT_EQ(boxed, 100);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  // After Execute the edited values count as the values read, so the mark is gone without a new
  // report.
  EXPECT_EQ(List_GetCellAttr(1, 6, 0), 0);

  // Leaving removes the rows; the table and the byte stay for the next visit.
  Knob(1, 5);
  Leave();
  std::vector<std::string> removes;
  for (int r = 0; r < 16; ++r) removes.push_back("remove " + std::string(kFlash) + std::to_string(r));
  EXPECT_EQ(Starting(Containing(Sent(), kFlash), "remove "), removes);
  Show(FLASH_EDITOR_PAGE);
  EXPECT_EQ(CellOf(1, 6, 0), "FF");
  // Byte 5 is still chosen on the second visit, and knob 3 starts from its stored value, FF.
  EXPECT_EQ(KnobValue(1), 5);
  EXPECT_EQ(KnobValue(3), 0xFF);
}

// ---- Screen saver setup ---------------------------------------------------------------------------

class ScreenSaverSetupTest : public HiddenPagesTest {
 protected:
  // Keeps the settings that the tests overwrite. The order of the four numbers in saved_ has to
  // match the indexes used when they are put back.
  void SetUp() override {
    HiddenPagesTest::SetUp();
    std::memcpy(saved_texts_, ScreenSaverTexts, sizeof saved_texts_);
    std::memcpy(saved_dir_, ScreenSaverPictureDir, sizeof saved_dir_);
    saved_ = {ScreenSaverStyle, ScreenSaverSpeed, ScreenSaverInterval, ScreenSaverStartRequest};
    ScreenSaverSetupRow = 0;
  }
  void TearDown() override {
    std::memcpy(ScreenSaverTexts, saved_texts_, sizeof saved_texts_);
    std::memcpy(ScreenSaverPictureDir, saved_dir_, sizeof saved_dir_);
    ScreenSaverStyle = saved_[0];
    ScreenSaverSpeed = saved_[1];
    ScreenSaverInterval = saved_[2];
    ScreenSaverStartRequest = saved_[3];
    HiddenPagesTest::TearDown();
  }
  char saved_texts_[SCREEN_SAVER_TEXTS][SCREEN_SAVER_TEXT_SIZE];
  char saved_dir_[SCREEN_SAVER_DIR_SIZE];
  std::vector<int32_t> saved_;
};

TEST_F(ScreenSaverSetupTest, KnobsTextsPathAndPreview) {
  ScreenSaverSpeed = 4;
  ScreenSaverStyle = 3;
  ScreenSaverInterval = 60;
  Show(SCREEN_SAVER_SETUP_PAGE);
  // Knob 2 shows the speed plus one: speed 4 reads 5, and turning it to 10 stores 9. The other two
  // knobs show their values unchanged.
  EXPECT_EQ(KnobValue(1), 3);
  EXPECT_EQ(KnobValue(2), 5);
  EXPECT_EQ(KnobValue(3), 60);
  EXPECT_EQ(CellOf(1, 0, 9), "10");
  EXPECT_EQ(CellOf(1, 1, 0), ScreenSaverTexts[0]);
  Knob(2, 10);
  EXPECT_EQ(ScreenSaverSpeed, 9);
  // A value beyond the range is ignored, not cut to the nearest end: the style stays 3 instead of
  // becoming 17.
  Knob(1, 18);
  EXPECT_EQ(ScreenSaverStyle, 3);
  // Each knob's range ends: 0 to 17, 1 to 10, 0 to 999.
  for (const std::pair<int32_t, int32_t>& k : std::vector<std::pair<int32_t, int32_t>>{{1, 17}, {1, 0}, {3, 999}, {3, 0}})
    Knob(k.first, k.second);
  EXPECT_EQ(ScreenSaverStyle, 0);
  EXPECT_EQ(ScreenSaverInterval, 0);
  Knob(3, 999);
  EXPECT_EQ(ScreenSaverInterval, 999);
  Knob(3, 1000);
  EXPECT_EQ(ScreenSaverInterval, 999);
  Knob(2, 1);
  EXPECT_EQ(ScreenSaverSpeed, 0);
  Knob(2, 11);
  EXPECT_EQ(ScreenSaverSpeed, 0);
  Knob(1, 17);
  EXPECT_EQ(ScreenSaverStyle, 17);
  ScreenSaverInterval = 60;

  // Default Name on row 4 only.
  SafeStrCopy(ScreenSaverTexts[2], "Three", SCREEN_SAVER_TEXT_SIZE);
  SafeStrCopy(ScreenSaverTexts[3], "Four", SCREEN_SAVER_TEXT_SIZE);
  // The row is selected first because the name buttons act on the selected row. Row 3 is the
  // fourth text, and its neighbour must stay as it was.
  TouchListRow(100, 76, 3);
  EXPECT_EQ(ScreenSaverSetupRow, 3);
  TouchButton(50);
  EXPECT_STREQ(ScreenSaverTexts[3], "QTR-3000");
  EXPECT_STREQ(ScreenSaverTexts[2], "Three");

  // An empty name is one blank. The keyboard starts from the row's text.
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "ReName");
  EXPECT_STREQ(BoxCurrent.entry, "QTR-3000");
  AnswerKeyboard("");
  EXPECT_STREQ(ScreenSaverTexts[3], " ");

  // The path box follows at the next tick.
  Tick();
  TouchButton(53);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Image File Path");
  // Keys touched with only the box ticking, so that the page sees no tick before the answer.
  TypeOnKeyboard("/MNT/X", [this](int32_t id) {
    int32_t x = 0, y = 0;
    ASSERT_TRUE(BoxKeyPoint(id, &x, &y));
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
    for (int i = 0; i < 20; ++i) {
      clock_.Advance(10);
      Box_Event(MSG_TICK, 10, 0, 0, 0);
    }
  });
  ASSERT_EQ(Box_GetOpenKind(), 0);
  // The path is stored as soon as the keyboard closes, but the page draws it at its own next tick,
  // so the text is missing before that tick and present after it.
  EXPECT_STREQ(ScreenSaverPictureDir, "/MNT/X");
  EXPECT_FALSE(ShowsText(450, 160, "/MNT/X", 7, 0xFFFFFF));
  Tick();
  EXPECT_TRUE(ShowsText(450, 160, "/MNT/X", 7, 0xFFFFFF));
  EXPECT_TRUE(ShowsText(450, 140, "Image File Path :", 7, 0xFFFFFF));

  ScreenSaverStartRequest = 0;
  TouchButton(54);
  EXPECT_EQ(ScreenSaverStartRequest, 1);
  // Cleared first so that the page id found afterwards can come only from the button.
  RequestedPageId = 0;
  TouchButton(38);
  EXPECT_EQ(RequestedPageId, 0x26830000u) << "All Page Display";
  RequestedPageId = 0;
}

// ---- Video test ------------------------------------------------------------------------------------

class VideoTestTest : public HiddenPagesTest {
 protected:
  void SetUp() override {
    HiddenPagesTest::SetUp();
    SafeStrCopy(saved_import_, GL_ImportDataPath, sizeof saved_import_);
  }
  // Restores the import path and shows the pointer again, even when a test failed while the
  // picture had it hidden.
  void TearDown() override {
    SafeStrCopy(GL_ImportDataPath, saved_import_, sizeof GL_ImportDataPath);
    SDL_ShowCursor(SDL_ENABLE);
    HiddenPagesTest::TearDown();
  }
  // An 800 x 600 picture: red left half, blue right half, a green band at the bottom.
  void WritePicture() {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    ASSERT_NE(s, nullptr);
    // The band covers rows 550 to 599 and is filled last, so it lies over the lower end of both
    // halves.
    SDL_Rect left = {0, 0, 400, 600}, right = {400, 0, 400, 600}, band = {0, 550, 800, 50};
    SDL_FillRect(s, &left, SDL_MapRGB(s->format, 0xFF, 0, 0));
    SDL_FillRect(s, &right, SDL_MapRGB(s->format, 0, 0, 0xFF));
    SDL_FillRect(s, &band, SDL_MapRGB(s->format, 0, 0xFF, 0));
    // SDL_SaveBMP does not create folders, so a file is written to the same place before the
    // picture is saved there.
    WriteFile(root_.At("/mnt/usb/usb1/keep"), "");
    ASSERT_EQ(SDL_SaveBMP(s, root_.At("/mnt/usb/usb1/video_test.bmp").c_str()), 0);
    SDL_FreeSurface(s);
  }
  char saved_import_[IMPORT_PATH_SIZE];
};

TEST_F(VideoTestTest, WithoutAPictureTheScreenIsBlackAndAPressLeavesIt) {
  // The screen starts white, so the black pixels counted below must have been drawn by the page.
  // Both corners are inclusive, which makes 800 * 600 points.
  Fill_Rect(0, 0, 799, 599, 0xFFFFFF);
  Show(VIDEO_TEST_PAGE);
  EXPECT_EQ(CountColour(0, 0, 799, 599, 0x000000), 800 * 600);
  // SDL_QUERY asks for the pointer's state without changing it.
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  RequestedPageId = 0;
  DispatchMessage(MSG_PRESS, 400, 300, 1, 0);
  EXPECT_EQ(RequestedPageId, VIDEO_TEST_RETURN_PAGE);
  RequestedPageId = 0;
  Leave();
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

TEST_F(VideoTestTest, ThePictureFillsTheScreenAlsoFromAPathWithADoubleSlash) {
  WritePicture();
  // The second path ends in a slash, so joining the file name to it gives two in a row; the
  // picture must be found just the same.
  for (const char* import : {"/mnt/usb/usb1", "/mnt/usb/usb1/"}) {
    SafeStrCopy(GL_ImportDataPath, import, sizeof GL_ImportDataPath);
    // Painted black before each visit, so the picture left by the first path cannot satisfy the
    // checks for the second.
    Fill_Rect(0, 0, 799, 599, 0x000000);
    Show(VIDEO_TEST_PAGE);
    // The points lie near the edges of the areas: column 399 is the last red one and row 599 the
    // last green one, so a shifted or scaled picture would show.
    EXPECT_EQ(Probe(10, 10), 0xFF0000u) << import;
    EXPECT_EQ(Probe(790, 10), 0x0000FFu) << import;
    EXPECT_EQ(Probe(400, 599), 0x00FF00u) << import;
    EXPECT_EQ(Probe(399, 300), 0xFF0000u) << import;
    Leave();
  }
}

}  // namespace
