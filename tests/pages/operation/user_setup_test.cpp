// The User Setup source-patch pages in the running program: what each page asks the server for,
// the tables it shows, the knob and list rows moving together and the puts it sends.
#include <string>
#include <vector>

#include "components/knobs.h"
#include "components/list.h"
#include "pages/operation/user_setup.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/support/pixel_probes.h"

namespace {

using home_test::Has;
using home_test::Starting;
using home_test::TopPane;

constexpr uint32_t kUserSourcePage = 0x72110000, kPatchPage = 0x72120000, kAssignPage = 0x72120001;
constexpr const char kPairs[] = "Engineering Setup@Panel@Xpt Assign@Assign#";
constexpr const char kSources[] = "Engineering Setup@Panel@Xpt Assign@Source@List#";
constexpr const char kUserNames[] = "User Setup@Source Patch@User Source Name#";
constexpr const char kPatchSet[] = "User Setup@Patch Table Assign@Set#";

// True when the screen shows `text` in white font 3 at (x, y), clipped to `width` as the page draws
// its step lines: compared with the same line drawn on a cleared strip at the bottom of the screen.
bool ShowsClippedLine(int32_t x, int32_t y, int32_t width, const char* text) {
  constexpr int32_t kFont = 3;
  const int32_t h = Font_Height(kFont), scratch_y = 600 - h - 1;
  const auto shown = ExactPixels(x - 4, y, x + width + 4, y + h - 1, 0xFFFFFF);
  Fill_Rect(0, scratch_y - 1, 799, 599, 0x000000);
  Draw_TextClip(x, scratch_y, width, text, kFont, 0xFFFFFF);
  const auto wanted = ExactPixels(x - 4, scratch_y, x + width + 4, scratch_y + h - 1, 0xFFFFFF);
  Fill_Rect(0, scratch_y - 1, 799, 599, 0x000000);
  return !wanted.empty() && shown == wanted;
}

std::vector<std::string> Subscriptions(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if ((l.rfind("read ", 0) == 0 || l.rfind("add ", 0) == 0 || l.rfind("remove ", 0) == 0) &&
        l.find("Panel@Common@Knob") == std::string::npos &&  // the knob column's own
        l != "read Engineering Setup@System@Install@Unit Config@FC Config")  // swmenu4's page builds
      out.push_back(l);
  return out;
}

class UserSetup : public home_test::ProgramTest {
 protected:
  void TouchButtonAt(int32_t x, int32_t y) {
    Touch(x, y);
    Pass(3);
  }
};

TEST_F(UserSetup, UserSourceNamePage) {
  Start();
  Sent();
  ASSERT_TRUE(SendToProgram(launcher_, "TopMenu#User Setup\r\n"));
  for (int i = 0; i < 20 && CurrentPageId != kUserSourcePage; ++i) Pass();
  ASSERT_EQ(CurrentPageId, kUserSourcePage);
  EXPECT_EQ(Subscriptions(Sent()), (std::vector<std::string>{"read Engineering Setup@Panel@Xpt Assign@Assign",
                                                             "read Engineering Setup@Panel@Xpt Assign@Source@List",
                                                             "add User Setup@Source Patch@User Source Name"}));
  EXPECT_STREQ(List_GetCell(1, 0, 299), "300");
  EXPECT_STREQ(List_GetCell(2, 0, 0), "1");
  // The two steps the operator follows, over the lists they concern.
  EXPECT_TRUE(ShowsClippedLine(105, 80, 230, "Step 1 : Set the User Source Name"));
  EXPECT_TRUE(ShowsClippedLine(105, 420, 170, "Step 2 : Export to memory"));
  // The pair knob: whole numbers 1..300 in steps of 10.
  const KnobObject* pair = page_test::KnobWithId(1);
  ASSERT_NE(pair, nullptr);
  EXPECT_STREQ(pair->label, "V/K Pair No");
  EXPECT_EQ(pair->format, 16u);
  EXPECT_EQ(pair->minimum, 1.0);
  EXPECT_EQ(pair->maximum, 300.0);
  EXPECT_EQ(pair->step, 10.0);

  NB_PutVar(1, 5);
  Pass(2);
  EXPECT_EQ(UserSetupPairRow, 4);
  EXPECT_EQ(List_GetCurrentRow(1), 4);
  EXPECT_EQ(List_GetCurrentRow(2), 4);
  TouchButtonAt(640, 300);  // "Usr Src\nName"
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "User Source Name");
  AnswerKeyboard("CAM 5");
  EXPECT_EQ(Sent(), std::vector<std::string>{"put User Setup@Source Patch@User Source Name#5,CAM 5"});

  TouchButtonAt(640, 390);  // "Apply\nPatch Tbl"
  PaneRecord* pane = TopPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_STREQ(pane->title, "Apply Patch Table");
  EXPECT_STREQ(reinterpret_cast<const char*>(pane->word[1]),
               "The User Source Name will be changed\naccording to th Patch Table.\n\nContinue?");
  TouchPaneKey(2);  // No
  EXPECT_TRUE(Sent().empty());
  TouchButtonAt(640, 390);
  TouchPaneKey(1);  // Yes
  EXPECT_EQ(Sent(), std::vector<std::string>{"put User Setup@Source Patch@Apply Patch Table#true"});

  // The server's tables, with the values it must not have sent.
  Push({std::string(kPairs) + "301,1,2", std::string(kPairs) + "0,1,2", std::string(kPairs) + "3,1,2,9",
        std::string(kPairs) + "3,1,2", std::string(kPairs) + "4,500,237", std::string(kSources) + "1,x,CAM1,y",
        std::string(kSources) + "2,x,KEY2,y", std::string(kSources) + "237,x,OUT,y",
        std::string(kUserNames) + "1,ABCDEFGHIJKLMNOPQ", std::string(kUserNames) + "2,ABCDEFGHIJKLMNOP",
        std::string("LOCAL@") + kUserNames + "3,Posed"});
  for (int32_t p = 0; p < US_PAIRS; ++p) {
    if (p != 2 && p != 3) {
      EXPECT_EQ(VkPairTable[p].pair, 0) << p;
    }
  }
  EXPECT_STREQ(List_GetCell(1, 1, 2), "CAM1");
  EXPECT_STREQ(List_GetCell(1, 2, 2), "KEY2");
  // Sources outside 1..236 have no name.
  EXPECT_STREQ(List_GetCell(1, 1, 3), "");
  EXPECT_STREQ(List_GetCell(1, 2, 3), "");
  EXPECT_STREQ(UserSourceNames[0], "");
  EXPECT_STREQ(List_GetCell(2, 1, 1), "ABCDEFGHIJKLMNOP");
  EXPECT_STREQ(UserSourceNames[2], "");

  NB_PutVar(1, 300);
  Pass(2);
  EXPECT_EQ(List_GetCurrentRow(1), 299);
  EXPECT_EQ(List_GetCurrentRow(2), 299);
  Touch(400, 100 + 22 * 2 + 11);  // list 2: the second visible row follows in both lists
  Pass(2);
  EXPECT_NE(UserSetupPairRow, 299);
  EXPECT_EQ(List_GetCurrentRow(1), UserSetupPairRow);
  EXPECT_EQ(static_cast<int32_t>(NBObjects[0].value), UserSetupPairRow + 1);

  Show(0x00110000);
  EXPECT_EQ(Subscriptions(Sent()), std::vector<std::string>{"remove User Setup@Source Patch@User Source Name"});
}

TEST_F(UserSetup, PatchTablePage) {
  Start();
  Sent();
  Show(kPatchPage);
  EXPECT_EQ(Subscriptions(Sent()), (std::vector<std::string>{"read Engineering Setup@Panel@Xpt Assign@Assign",
                                                             "read Engineering Setup@Panel@Xpt Assign@Source@List",
                                                             "add User Setup@Patch Table@User Source Name",
                                                             "add User Setup@Patch Table Assign@Set"}));
  // The replies to those requests.
  Push({std::string(kPairs) + "7,1,2", std::string(kSources) + "1,x,CAM1,y", std::string(kSources) + "2,x,KEY2,y",
        std::string(kPatchSet) + "1,7", std::string(kPatchSet) + "2,0", std::string(kPatchSet) + "301,7",
        "User Setup@Patch Table@User Source Name#1,Imported"});
  EXPECT_STREQ(List_GetCell(1, 1, 0), "Imported");
  EXPECT_STREQ(List_GetCell(2, 0, 0), "7");
  EXPECT_STREQ(List_GetCell(2, 1, 0), "CAM1");
  EXPECT_STREQ(List_GetCell(2, 2, 0), "KEY2");
  // A row whose pair is 0 shows a blank pair number and no names.
  EXPECT_STREQ(List_GetCell(2, 0, 1), " ");
  EXPECT_STREQ(List_GetCell(2, 1, 1), "");
  Push(std::string(kPatchSet) + "3,7");
  EXPECT_STREQ(List_GetCell(2, 0, 2), "7");
  Push(std::string(kPatchSet) + "3,0");  // the server empties the row
  EXPECT_STREQ(List_GetCell(2, 0, 2), " ");
  EXPECT_STREQ(List_GetCell(2, 1, 2), "");
  NB_PutVar(1, 8);
  Pass(2);
  EXPECT_EQ(List_GetCurrentRow(1), 7);
  EXPECT_EQ(List_GetCurrentRow(2), 7);
}

TEST_F(UserSetup, PatchTableAssignPage) {
  Start();
  Sent();
  Show(kAssignPage);
  EXPECT_EQ(Subscriptions(Sent()),
            (std::vector<std::string>{"read Engineering Setup@Panel@Xpt Assign@Assign",
                                      "read Engineering Setup@Panel@Xpt Assign@Source@List",
                                      "add User Setup@Patch Table@User Source Name",
                                      "add User Setup@Patch Table Assign@Set",
                                      "add User Setup@Patch Table Assign@Default",
                                      "add User Setup@Patch Table Assign@Insert",
                                      "add User Setup@Patch Table Assign@Delete"}));
  Push({std::string(kPairs) + "7,1,2", std::string(kSources) + "1,x,CAM1,y", std::string(kSources) + "2,x,KEY2,y"});
  EXPECT_STREQ(List_GetCell(3, 0, 6), "7");
  EXPECT_STREQ(List_GetCell(3, 1, 6), "CAM1");
  NB_PutVar(1, 1);
  NB_PutVar(2, 7);
  Pass(2);
  EXPECT_EQ(UserSetupPatchRow, 0);
  EXPECT_EQ(UserSetupAssignPair, 6);
  EXPECT_EQ(List_GetCurrentRow(3), 6);
  // The V/K pair panel names the current pair's sources, again after the source list changes.
  const auto panel_shows = [](const char* video, const char* key) {
    return home_test::LooksLike(540, 76, 698, 105, [&] {
      Fill_Rect(540, 76, 698, 105, 0x000000);
      Draw_Text(545, 78, "V/K Pair", 3, 0xB4FFC8);
      Draw_Text(600, 78, video, 3, 0xB4FFC8);
      Draw_Text(600, 94, key, 3, 0xB4FFC8);
    });
  };
  EXPECT_TRUE(panel_shows("V: CAM1", "K: KEY2"));
  Push(std::string(kSources) + "1,x,CAM9,y");
  Pass(2);
  EXPECT_TRUE(panel_shows("V: CAM9", "K: KEY2"));
  struct Case {
    int32_t x;
    const char* sent;
  };
  const Case cases[] = {{340, "put User Setup@Patch Table Assign@Set#1,7"},
                        {440, "put User Setup@Patch Table Assign@Insert#1,300,7"},
                        {540, "put User Setup@Patch Table Assign@Delete#1,300"},
                        {640, "put User Setup@Patch Table Assign@Default#1,300"}};
  for (const Case& c : cases) {
    TouchButtonAt(c.x, 480);
    EXPECT_EQ(Sent(), std::vector<std::string>{c.sent}) << c.sent;
  }
  // The echo of a Set fills the row with the pair's sources.
  Push(std::string(kPatchSet) + "1,7");
  EXPECT_STREQ(List_GetCell(2, 0, 0), "7");
  EXPECT_STREQ(List_GetCell(2, 2, 0), "KEY2");
  Show(kPatchPage);
  EXPECT_EQ(Starting(Subscriptions(Sent()), "remove ").size(), 5u);
}

}  // namespace
