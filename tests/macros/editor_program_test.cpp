// The menu-macro editor in the running program: reached from Register Exec, recording touches on
// an M/E key page, storing into a register file, playing it back from Register Exec, and Exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/buttons.h"
#include "core/graphics.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/support/macro_files.h"

namespace {

using Events = std::vector<std::vector<std::string>>;

constexpr uint32_t kKeyTypePage = 0x11110000;
constexpr char kChroma[] = "put M/E-1@Key1@Type@Key Type#Chroma";
constexpr char kLinear[] = "put M/E-1@Key1@Type@Key Type#Linear";
constexpr int32_t kBoxYes = 16, kBoxNo = 32, kKeypadEnter = 32;

class EditorProgram : public home_test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    Show(MENU_MACRO_EXEC_PAGE);
  }
  // Register Exec's "Menu\nMacro\nEdit" key.
  void TouchEditKey() {
    Touch(612, 110);
    Pass(4);
  }
  void TouchKey(int32_t id) {
    const Button* b = home_test::ButtonOf(id);
    ASSERT_NE(b, nullptr) << id;
    Touch(b->x0 + 10, b->y0 + 10);
    Pass(20);  // the flash ends
  }
  // Chroma and Linear of M/E-1 Key1's Type page.
  void TouchKeyTypes() {
    Show(kKeyTypePage);
    Touch(318, 282);
    Pass(20);
    Touch(220, 282);
    Pass(20);
  }
  // Back to the editor through the frame's top macro key.
  void TouchFrameMacroKey() {
    Touch(530, 30);
    Pass(20);
    ASSERT_EQ(CurrentPageId, MENU_MACRO_EDITOR_PAGE);
  }
  void TypeKeypad(const std::string& digits) {
    for (char d : digits) TouchBoxKey(16 + (d - '0'));
    TouchBoxKey(kKeypadEnter);
  }
  // The editor status in the frame: its top macro key and the status box.
  static bool FrameShowsEditor() {
    return home_test::LooksLike(508, 6, 797, 63, [] {
      Fill_Rect(508, 6, 574, 63, 0x45425B);
      Blit_Surface(513, 6, Graphics_Image(IMG_KF_off_short_l));
      Draw_Text(523, 16, "Menu\nMacro\nEdit", 3, 0xFFFFFF);
      MenuMacro_StatusText();
    });
  }
};

TEST_F(EditorProgram, RecordStorePlayAndExit) {
  // 1. The edit key builds the editor page from its record.
  TouchEditKey();
  ASSERT_EQ(CurrentPageId, MENU_MACRO_EDITOR_PAGE);
  EXPECT_EQ(MenuMacroEditorOn, 1);
  EXPECT_TRUE(launcher_.WaitForLine("PNL1:0:71440002:active"));
  for (const ButtonRecord* row = MenuMacroRegButtons; row->id >= 1; ++row) {
    const Button* b = home_test::ButtonOf(row->id);
    ASSERT_NE(b, nullptr) << row->id;
    EXPECT_EQ(b->x0, row->x0) << row->id;
    EXPECT_EQ(b->y0, row->y0) << row->id;
    EXPECT_STREQ(b->label, row->label) << row->id;
  }
  EXPECT_TRUE(home_test::LooksLike(100, 81, 700, 97, [] {
    Fill_Rect(100, 81, 700, 97, 0x100E18);
    Draw_Text(100, 83, "1     Name: MMCR1", 3, 0xFFFFFF);
    Draw_Text(310, 83, "Current Event No: 0", 3, 0xFFFFFF);
    Draw_Text(520, 83, "Remaining Memory: 100.00%", 3, 0xFFFFFF);
  }));

  // 2. Two touches on the key page are recorded; Store writes register 12's file.
  TouchKeyTypes();
  EXPECT_TRUE(FrameShowsEditor());
  EXPECT_EQ(macro_test::Texts(MenuMacroState.work_list),
            (Events{{std::string(kChroma) + "\n"}, {std::string(kLinear) + "\n"}}));
  TouchFrameMacroKey();
  TouchKey(53);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  TypeKeypad("12");
  Pass(4);
  EXPECT_EQ(MenuMacroEditorOn, 0);
  EXPECT_EQ(CurrentPageId, MENU_MACRO_EXEC_PAGE);
  const std::string file = ReadFile(root_.At(macro_test::SavedPath(12)));
  EXPECT_EQ(file.substr(0, file.find("DME CH:")),
            "#FName: mm_reg12.tmp.##################\nHeader:MMCR12,0,2\nInterval:500\n");
  EXPECT_NE(file.find("Event:" + std::string(kChroma) + "\nDME CH:"), std::string::npos);
  EXPECT_NE(file.find("Event:" + std::string(kLinear) + "\n"), std::string::npos);

  // 3. Register Exec plays it: the Run put, then the two puts an interval apart.
  Sent();
  const Button* run = home_test::ButtonOf(50);
  ASSERT_NE(run, nullptr);
  ASSERT_EQ(run->inhibit, BT_RELEASED);
  // Each put is stamped with the clock of the pass that sent it, read from the program's log of
  // sent lines (the server's arrival time would depend on how soon its thread ran).
  size_t logged = LogText().size();
  std::vector<std::pair<std::string, uint32_t>> seen;
  auto take = [&] {
    const std::string log = LogText();
    for (size_t end; (end = log.find('\n', logged)) != std::string::npos; logged = end + 1) {
      const std::string line = log.substr(logged, end - logged);
      const size_t put = line.find("put ");
      if (put != std::string::npos && line.find("TopMenu") == std::string::npos)
        seen.emplace_back(line.substr(put), clock_.Now());
    }
  };
  clock_.Advance(kTouchGapMs);
  PushMouse(SDL_MOUSEBUTTONDOWN, run->x0 + 10, run->y0 + 10);
  Pass();
  PushMouse(SDL_MOUSEBUTTONUP, run->x0 + 10, run->y0 + 10);
  for (int i = 0; i < 200 && seen.size() < 3; ++i) {
    Pass();
    take();
  }
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, "put Info@Menu Macro@Run#12");
  EXPECT_EQ(seen[1].first, kChroma);
  EXPECT_EQ(seen[2].first, kLinear);
  EXPECT_GE(seen[2].second - seen[1].second, 500u);
  EXPECT_LT(seen[2].second - seen[1].second, 700u);
  EXPECT_TRUE(server_.WaitForLine(kLinear));

  // 4. Exit after a change asks; No keeps the editor on, Yes ends it.
  for (int i = 0; i < 200 && MenuMacroPlaying; ++i) Pass();
  TouchEditKey();
  ASSERT_EQ(CurrentPageId, MENU_MACRO_EDITOR_PAGE);
  TouchKeyTypes();
  TouchFrameMacroKey();
  TouchKey(54);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Menu Macro");
  TouchBoxKey(kBoxNo);
  EXPECT_EQ(MenuMacroEditorOn, 1);
  TouchKey(54);
  TouchBoxKey(kBoxYes);
  Pass(4);
  EXPECT_EQ(MenuMacroEditorOn, 0);
  EXPECT_EQ(CurrentPageId, MENU_MACRO_EXEC_PAGE);
  EXPECT_FALSE(FrameShowsEditor());
  EXPECT_EQ(macro_test::Texts(MenuMacroRegisters[11].events).size(), 2u);
  // With the editor off its page is built as 0x71440001, which has no record.
  RequestedPageId = MENU_MACRO_EDITOR_PAGE;
  Pass(4);
  EXPECT_EQ(CurrentPageId, MENU_MACRO_EXEC_PAGE);
  EXPECT_NE(LogText().find("Can't find ID: 71440001h"), std::string::npos);
}

}  // namespace
