// Frame Mem > Folder of the folder/clip edition on a test record: names refused, the lowest free
// folder number, the default folder emptied instead of deleted, and its key rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "components/list.h"
#include "core/pages.h"
#include "framememory/fm2_folder.h"
#include "tests/framememory/fm_harness.h"
#include "tests/support/log_echo.h"

namespace {

using fm_test::TopText;
using page_test::Has;
using page_test::Starting;

constexpr uint32_t kFolderPage = 0x25510100;  // a test record of its own
constexpr uint32_t kOtherPage = 0x25510200;

const PageRecord kPages[] = {
    {kFolderPage, {"Frame Mem", "Folder"},
     {{KIND_BUTTONS, Fm2FolderButtons, 0}, {KIND_LIST, Fm2FolderLists, 0}, {KIND_KNOBS, Fm2FolderKnobs, 0},
      {KIND_PAGE_CODE, &Fm2FolderPair, 0}}},
    {kOtherPage, {"Frame Mem", "Other"}, {}},
    {PAGE_TABLE_END, {}, {}},
};

class Fm2Folder : public fm_test::RecordsTest {
 protected:
  Fm2Folder() : RecordsTest(kPages) {}
  void SetUp() override {
    RecordsTest::SetUp();
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(50);
    FMCtrl_ResetFolders();
    Fm2FolderPage.first = 0;
    Sent();
  }
  void TearDown() override {
    FMCtrl_SetRegMax(0);
    FMCtrl_ResetFolders();
    RecordsTest::TearDown();
  }
  void Button(const char* path) { DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(path), 0, 0, 0); }
  // Register n (1-based) named name.
  static void File(int32_t n, const std::string& name) {
    FMCtrl_FileNameSenseMsg((std::to_string(n) + ",81," + name).c_str());
  }
};

TEST_F(Fm2Folder, NamesAreCheckedAndANewFolderTakesTheLowestFreeNumber) {
  FMCtrl_FolderNameSenseMsg("1,A,3,C");
  Show(kFolderPage);
  ASSERT_EQ(FMCtrl_FolderCount(), 3);
  // The keyboard box itself refuses the device names ("con", "com7", ...) and stays open.
  Button("LOCAL@Frame Mem@Folder@New#true");
  AnswerKeyboard("con");
  EXPECT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  Box_Close();
  Settle();
  for (const char* bad : {"pwon_ld", "Default", "flash2"}) {
    Button("LOCAL@Frame Mem@Folder@New#true");
    AnswerKeyboard(bad);
    EXPECT_EQ(TopText(), std::string("The name \"") + bad + "\" cannot be used.");
    TouchPaneKey(1);
  }
  // An empty name is asked for again.
  for (const char* none : {""}) {
    Button("LOCAL@Frame Mem@Folder@New#true");
    AnswerKeyboard(none);
    EXPECT_EQ(Box_GetOpenKind(), BOX_MESSAGE) << none;
    EXPECT_STREQ(BoxCurrent.text, "Please input a name.") << none;
    Box_Close();
  }
  EXPECT_TRUE(Starting(All(), "put Frame Mem@Folder@Rename").empty());

  Button("LOCAL@Frame Mem@Folder@New#true");
  AnswerKeyboard("news");
  EXPECT_TRUE(Has(All(), "put Frame Mem@Folder@Rename#2,news"));
  // An existing name (case aside) is refused; renaming a folder to its own name sends nothing.
  Button("LOCAL@Frame Mem@Folder@New#true");
  AnswerKeyboard("a");
  EXPECT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  Box_Close();
  DispatchMessage(LMSG_LISTSEL, 1, 1, 0, 0);
  Button("LOCAL@Frame Mem@Folder@Rename#true");
  AnswerKeyboard("a");
  EXPECT_EQ(Box_GetOpenKind(), 0) << "its own name, case aside, is no existing name";
  Button("LOCAL@Frame Mem@Folder@Rename#true");
  AnswerKeyboard("b");
  EXPECT_EQ(Starting(All(), "put Frame Mem@Folder@Rename"),
            (std::vector<std::string>{"put Frame Mem@Folder@Rename#2,news", "put Frame Mem@Folder@Rename#1,b"}));
  // A folder name is made safe before it is sent (the model has not taken "news" yet: 2 is free).
  Button("LOCAL@Frame Mem@Folder@New#true");
  AnswerKeyboard("x,y;z");
  EXPECT_TRUE(Has(All(), "put Frame Mem@Folder@Rename#2,x_y_z"));
  // Dots alone are cleaned like any dot, so they never name a folder's parent.
  Button("LOCAL@Frame Mem@Folder@New#true");
  AnswerKeyboard("..");
  EXPECT_TRUE(Has(All(), "put Frame Mem@Folder@Rename#2,__"));
}

TEST_F(Fm2Folder, TheDefaultFolderIsEmptiedAndKept) {
  FMCtrl_FolderNameSenseMsg("1,A");
  Show(kFolderPage);
  // An empty default folder selected alone cannot be deleted; a named folder can.
  EXPECT_TRUE(Inhibited(35));
  EXPECT_TRUE(Inhibited(34));
  DispatchMessage(LMSG_LISTSEL, 1, 1, 0, 0);
  EXPECT_FALSE(Inhibited(35));
  EXPECT_FALSE(Inhibited(34));

  File(1, "Mclp0001");
  File(2, "Mclp0002");
  File(3, "Mclp0003");
  File(4, "Mabc");
  File(5, "Sabc");
  DispatchMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
  DispatchMessage(LMSG_LISTSEL, 1, 0, 0, 0);
  EXPECT_FALSE(Inhibited(35));
  All();
  Button("LOCAL@Frame Mem@Folder@Delete#true");
  TouchPaneKey(1);
  clock_.ClearDelays();
  EXPECT_EQ(Starting(All(), "put Frame Mem@Clip@Delete"), (std::vector<std::string>{"put Frame Mem@Clip@Delete#0,Mclp"}));
  EXPECT_EQ(Starting(All(), "put Frame Mem@File@Delete Thumbnail"),
            (std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@Single#Mabc",
                                      "put Frame Mem@File@Delete Thumbnail@Single#Sabc",
                                      "put Frame Mem@File@Delete Thumbnail@Single#Mclp0001",
                                      "put Frame Mem@File@Delete Thumbnail@Single#Mclp0002",
                                      "put Frame Mem@File@Delete Thumbnail@Single#Mclp0003"}));
  // The sender waits 101 ms after the clip and 1 ms after each file of the still list, whose clip
  // frames are there too.
  EXPECT_EQ(clock_.Delays(), (std::vector<uint32_t>{101, 1, 1, 1, 1, 1}));
  EXPECT_FALSE(Has(All(), "put Frame Mem@Folder@Delete#0"));
}

TEST_F(Fm2Folder, ALongListingIsCountedAtTheTickOfItsPassAndAgainAsFilesLeaveAndMove) {
  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(2000);
  FMCtrl_FolderNameSenseMsg("1,A,2,B");
  Show(kFolderPage);
  const auto counts = [] {
    std::vector<std::string> out;
    for (int32_t row = 0; row < 3; ++row)
      for (int32_t column : {3, 4}) {
        const char* cell = List_GetCell(1, column, row);
        out.push_back(cell ? cell : "");
      }
    return out;
  };
  const auto from_model = [] {
    std::vector<std::string> out;
    for (int32_t slot = 0; slot < 3; ++slot)
      for (int32_t n : {FMCtrl_FolderStillCount(slot), FMCtrl_FolderClipCount(slot)})
        out.push_back(n ? std::to_string(n) : "");
    return out;
  };
  // 1800 files in one pass, stills and three-frame clips: counted once, at the tick.
  std::vector<std::string> lines;
  for (int32_t n = 1; n <= 1800; ++n) {
    const std::string name = n % 4 == 0 ? "Mk" + std::to_string(n / 12) + "000" + std::to_string(n / 4 % 3 + 1)
                                        : std::string(n % 2 ? "M" : "S") + "s" + std::to_string(n / 2);
    lines.push_back("16@Frame Mem@Status@File Name Sense#" + std::to_string(n) + ",81," + name);
  }
  Push(lines);
  EXPECT_EQ(counts(), std::vector<std::string>(6, ""));
  Tick();
  EXPECT_EQ(counts(), from_model());
  EXPECT_NE(counts()[0], "");
  // A pass at a time: files move into the folders and some leave.
  lines.clear();
  for (int32_t block = 0; block < 8; ++block) {
    std::string folders;
    for (int32_t i = 0; i < 128; ++i) folders += block % 2 ? "01" : "02";  // folder 1 or 2 a register
    lines.push_back("16@Frame Mem@Status@Folder Status@" + std::to_string(block) + "#" + folders);
  }
  for (int32_t n = 5; n <= 1800; n += 9)
    lines.push_back("16@Frame Mem@Status@File Name Sense#" + std::to_string(n) + ",0,");
  for (size_t from = 0; from < lines.size(); from += 129) {
    Push(std::vector<std::string>(lines.begin() + from, lines.begin() + std::min(lines.size(), from + 129)));
    Tick();
    EXPECT_EQ(counts(), from_model()) << "after line " << from;
  }
  EXPECT_NE(counts()[2], "");  // folder A has stills
  EXPECT_NE(counts()[5], "");  // folder B has clips
}

TEST_F(Fm2Folder, TwelveFoldersInhibitNewAndASelectionMovesBack) {
  FMCtrl_FolderNameSenseMsg("1,A,2,B,3,C,4,D,5,E,6,F,7,G,8,H,9,I,10,J,11,K");
  Show(kFolderPage);
  ASSERT_EQ(FMCtrl_FolderCount(), 12);
  EXPECT_TRUE(Inhibited(33));
  DispatchMessage(LMSG_KNOBVAR, 2, 3, 0, 0);
  DispatchMessage(LMSG_KNOBVAR, 1, 12, 0, 0);
  EXPECT_EQ(Fm2FolderPage.first, 9);
  EXPECT_EQ(List_GetFirstSelectedRow(1), 9);
  EXPECT_TRUE(List_IsRowSelected(1, 11));
  All();
  Button("LOCAL@Frame Mem@Folder@Delete#true");
  TouchPaneKey(1);
  EXPECT_EQ(Starting(All(), "put Frame Mem@Folder@Delete"), (std::vector<std::string>{
      "put Frame Mem@Folder@Delete#9", "put Frame Mem@Folder@Delete#10", "put Frame Mem@Folder@Delete#11"}));
}

TEST_F(Fm2Folder, TheAllKeySelectsEveryFolderAndADisplayFlagKeyPostsItsOwnFlag) {
  FMCtrl_FolderNameSenseMsg("1,A,2,B,3,C");
  // Entry posts the three flags.
  const std::string entry = LogEcho([&] { Show(kFolderPage); });
  for (const char* flag : {"Still", "Clip", "ExtClip"})
    EXPECT_EQ(Occurrences(entry, std::string("LOCAL: LOCAL@Frame Mem@Folder@") + flag + "#true"), 1) << flag;
  DispatchMessage(LMSG_LISTSEL, 1, 2, 0, 0);
  List_SetAll(1, 1);
  DispatchMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
  EXPECT_EQ(Fm2FolderPage.first, 0);
  EXPECT_EQ(Fm2FolderPage.count, 4);
  for (int32_t row = 0; row < 4; ++row) EXPECT_TRUE(List_IsRowSelected(1, row)) << row;
  EXPECT_FALSE(Inhibited(35));  // the default folder with others
  List_SetAll(1, 0);
  DispatchMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
  EXPECT_EQ(Fm2FolderPage.count, 1);
  EXPECT_TRUE(Inhibited(35));  // the empty default folder alone

  // Each key toggles its flag and posts it alone.
  struct Case {
    const char* key;
    const char* posted;
  };
  const Case cases[] = {
      {"LOCAL@Frame Mem@Folder@Clip#true", "Clip#false"},
      {"LOCAL@Frame Mem@Folder@ExtClip#true", "ExtClip#false"},
      {"LOCAL@Frame Mem@Folder@Still#true", "Still#false"},
      {"LOCAL@Frame Mem@Folder@Clip#true", "Clip#true"},
      {"LOCAL@Frame Mem@Folder@ExtClip#true", "ExtClip#true"},
      {"LOCAL@Frame Mem@Folder@Still#true", "Still#true"},
  };
  for (const Case& c : cases) {
    const std::string echo = LogEcho([&] { Button(c.key); });
    EXPECT_EQ(Occurrences(echo, "LOCAL: LOCAL@Frame Mem@Folder@"), 1) << c.key << echo;
    EXPECT_EQ(Occurrences(echo, std::string("LOCAL: LOCAL@Frame Mem@Folder@") + c.posted), 1) << c.key << echo;
  }
  EXPECT_EQ(Fm2FolderPage.still + Fm2FolderPage.clip + Fm2FolderPage.extClip, 3);
}

TEST_F(Fm2Folder, TheExtClipColumnIsTitledOnlyWithTheSecondBank) {
  FMCtrl_FolderNameSenseMsg("1,A");
  struct Case {
    const char* bank2;
    const char* title;
  };
  for (const Case& c : {Case{"1", "Ext Clip"}, Case{"0", ""}, Case{"1", "Ext Clip"}}) {
    FMCtrl_ExtendedCapacityMsg(c.bank2);
    Show(kOtherPage);
    Show(kFolderPage);
    const char* title = List_GetColumnTitle(1, 5);
    EXPECT_STREQ(title ? title : "(none)", c.title) << c.bank2;
    EXPECT_STREQ(List_GetColumnTitle(1, 4), "Clip") << c.bank2;
  }
  FMCtrl_ExtendedCapacityMsg("0");
}

}  // namespace
