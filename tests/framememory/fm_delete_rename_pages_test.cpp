// Frame Mem > File of the thumbnail edition on test records: delete by marks (all or one by one),
// the Delete List's Select buttons, and renaming a pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/boxes.h"
#include "tests/framememory/fm_stills_harness.h"

namespace {

using page_test::ButtonOf;
using page_test::Handled;
using page_test::Has;

// Each test opens one page, presses its buttons by item path and compares the exact put commands
// that leave. SetUp fixes the entry order the tests index into: a name's main slot has an even
// index and its sub slot the next one, so Sold is entry 3 and the empty main slot before it is
// entry 2. Marks made on the page decide what Delete or Rename sends, and Puts empties the command
// queue before it reads the result.
class FilePages : public fm_test::StillsTest {
 protected:
  void SetUp() override {
    StillsTest::SetUp();
    Still(1, "Ma");
    Still(2, "Sa");
    Still(3, "Sold");  // a sub file without its main
    Still(4, "Mz");
  }
  // Entries: Ma Sa (Mold) Sold Mz (Sz).
  std::vector<std::string> Puts() {
    while (Net_TextQueueCount() > 0) send_client_command();
    // Reading also clears the record: the last rename test gets one command per call with no reset
    // in between. The filter drops other traffic such as reads and subscriptions.
    return page_test::Starting(FmSent(), "put ");
  }
  // A failed ASSERT leaves only this helper, so the test itself goes on with the box unanswered.
  void AnswerYes() {
    ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
    EXPECT_STREQ(BoxCurrent.title, "Delete");
    EXPECT_STREQ(BoxCurrent.text, "This operation will cause the data to be\ndeleted in the file.\n\nContinue?");
    TouchBoxKey(16);
  }
};

// With all four stills marked, one All command replaces the single deletes, and the marks are
// dropped with it.
TEST_F(FilePages, DeletingEveryStillSendsOneCommand) {
  Show(FM_DELETE_THUMB_PAGE);
  Handled().clear();
  Button("LOCAL@Frame Mem@File@Delete Thumbnail@Select All");
  EXPECT_TRUE(Has(Handled(), "LOCAL@Frame Mem@File@Delete Thumbnail@Select All#true"));
  Sent();
  Button("LOCAL@Frame Mem@File@Delete Thumbnail@Delete");
  AnswerYes();
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@All#true"}));
  EXPECT_EQ(FMStill_IsEntryMarked(0), 0);
}

TEST_F(FilePages, DeletingSomeSendsOneCommandPerMarkedStill) {
  Show(FM_DELETE_THUMB_PAGE);
  Button("LOCAL@Frame Mem@File@Delete Thumbnail@Select All");
  // Entry 1 loses its mark while Ma, Sold and Mz keep theirs. One unmarked still is enough to rule
  // out the All command, and the single commands follow entry order.
  DispatchMessage(LMSG_FMREGSEL, 1, 2, 0, 0);  // Sa unmarked
  Sent();
  Button("LOCAL@Frame Mem@File@Delete Thumbnail@Delete");
  AnswerYes();
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@Single#Ma",
                                              "put Frame Mem@File@Delete Thumbnail@Single#Sold",
                                              "put Frame Mem@File@Delete Thumbnail@Single#Mz"}));
  Button("LOCAL@Frame Mem@File@Delete Thumbnail@Delete");  // nothing marked: no question
  EXPECT_EQ(Box_GetOpenKind(), 0);
}

TEST_F(FilePages, DeleteListSelectsTheRowsSides) {
  Show(FM_DELETE_LIST_PAGE);
  DispatchMessage(LMSG_LISTSEL, 1, 1, 0, 0);  // the sub-only row
  // 161 is greyed because row 1 has no main at entry 2; 177 is usable because entry 3 holds Sold.
  EXPECT_EQ(ButtonOf(161)->inhibit, BT_GREYED);
  EXPECT_EQ(ButtonOf(177)->inhibit, BT_RELEASED);
  Handled().clear();
  Button("LOCAL@Frame Mem@File@Delete List@Select@Main");  // no file: nothing
  EXPECT_EQ(FMStill_IsEntryMarked(2), 0);
  Button("LOCAL@Frame Mem@File@Delete List@Select@Sub");
  EXPECT_EQ(FMStill_IsEntryMarked(3), 1);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Frame Mem@File@Delete List@Select@Sub#true"));
  EXPECT_EQ(List_GetCellAttr(1, 2, 1), 3);
  EXPECT_EQ(List_GetCellAttr(1, 1, 1), 1);
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 0);
  // Moving to a row that has a main frees 161 but leaves the marks alone: the delete below still
  // sends Sold.
  DispatchMessage(LMSG_KNOBVAR, 1, 1, 1, 0);
  EXPECT_EQ(ButtonOf(161)->inhibit, BT_RELEASED);
  Sent();
  Button("LOCAL@Frame Mem@File@Delete List@Delete");
  AnswerYes();
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@Single#Sold"}));
}

// The keyboard offers the name without its letter, and the letter is put back on both names, so
// old and new leave as Sold,Snew.
TEST_F(FilePages, RenamingASubOnlyPairRenamesTheSub) {
  Show(FM_RENAME_LIST_PAGE);
  DispatchMessage(LMSG_LISTSEL, 1, 1, 0, 0);
  Button("LOCAL@Frame Mem@File@Rename List@Rename");
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "File Name");
  EXPECT_STREQ(BoxCurrent.entry, "old");
  Sent();
  AnswerKeyboard("new");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@File@Rename Thumbnail@Single#Sold,Snew"}));
}

TEST_F(FilePages, RenameThumbnailRenamesTheMarkedPairAndRefusesTakenNames) {
  Show(FM_RENAME_THUMB_PAGE);
  // The page starts with the first pair marked; choosing entry 4 moves the mark to the z pair.
  EXPECT_EQ(FMStill_IsEntryMarked(0), 1);
  EXPECT_EQ(FMStill_IsEntryMarked(1), 1);
  DispatchMessage(LMSG_FMREGSEL, 4, 4, 0, 0);
  EXPECT_EQ(FMStill_IsEntryMarked(0), 0);
  EXPECT_EQ(FMStill_IsEntryMarked(4), 1);
  Button("LOCAL@Frame Mem@File@Rename Thumbnail@Rename");
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  // Ma exists, so Mz cannot become Ma. The mark survives the refusal, which lets Rename be pressed
  // again.
  AnswerKeyboard("a");
  EXPECT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_STREQ(BoxCurrent.text, "The file exists already...");
  Box_Close();
  Button("LOCAL@Frame Mem@File@Rename Thumbnail@Rename");
  Sent();
  AnswerKeyboard("b");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@File@Rename Thumbnail@Single#Mz,Mb"}));
  // The still's name is its register's: dots alone are cleaned and sent behind its letter.
  Button("LOCAL@Frame Mem@File@Rename Thumbnail@Rename");
  // The records still hold Mz, since the test pushes no new name after the rename to b. Each of
  // the three dots becomes an underscore.
  AnswerKeyboard("...");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@File@Rename Thumbnail@Single#Mz,M___"}));
  Button("LOCAL@Frame Mem@File@Rename Thumbnail@Rename");
  AnswerKeyboard("");
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_STREQ(BoxCurrent.title, "Invalid Name");
  EXPECT_STREQ(BoxCurrent.text, "Empty...");
  EXPECT_TRUE(Puts().empty());
  Box_Close();
}

}  // namespace
