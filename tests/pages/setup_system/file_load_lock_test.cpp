// The File Load Lock page in both programs: its rows, the edited flags and their marks, and the
// wire form Execute sends after the setup-lock password.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/listeners.h"
#include "core/setup_index.h"
#include "kit/boxes.h"
#include "pages/setup_system/setup_lock.h"
#include "tests/pages/setup_system/setup_harness.h"

namespace {

// Drives the File Load Lock page from its rows to the line it sends. A row is edited with the Lock
// button and marked until the server reports the mask back; Execute asks for a password and sends
// the flags as eight hex digits. FileLoadLockMask holds the server's flags, to which Clear returns
// the rows. The flags belong to categories 1 to 14, not to list rows, which matters where a model
// leaves a row out.
constexpr uint32_t kFileLoadLock = 0x73170002;
constexpr int32_t kBtnLock = 37, kBtnClear = 53, kBtnExecute = 54;
constexpr int32_t kBoxOk = 16;
constexpr const char* kMaskPath = "Info@System Setup Data@File Load Lock";

class FileLoadLock : public SetupPageTest {
 protected:
  // The mask is a global that outlives a test, so each test starts with all flags at 0.
  void SetUp() override {
    SetupPageTest::SetUp();
    for (int32_t& flag : FileLoadLockMask) flag = 0;
  }
  // The row chosen by knob 1 (ten rows show at once) and locked.
  void LockRow(int32_t row) {
    // The knob value counts rows from 1. The Lock button toggles, so LockRow locks only a row that
    // is not locked yet.
    DispatchMessage(LMSG_KNOBVAR, 1, row + 1, 1, 0);
    TouchButton(kBtnLock);
  }
  void Execute(const std::string& password) {
    Settle();
    TouchButton(kBtnExecute);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
    EXPECT_STREQ(BoxCurrent.title, "Password");
    EXPECT_EQ(BoxCurrent.masked, 1);
    AnswerKeyboard(password);
  }
};

// Category n sets bit 32 - n. Categories 1, 5 and 13 give 80000000 + 08000000 + 00080000 =
// 88080000, and category 14, the last, gives 00040000. The low 18 bits stay 0.
TEST_F(FileLoadLock, TheWireFormHoldsOneBitPerCategoryFromTheTop) {
  struct Case {
    std::vector<int32_t> locked;  // category numbers 1..14
    const char* digits;
  };
  const Case cases[] = {{{}, "00000000"},
                        {{1}, "80000000"},
                        {{14}, "00040000"},
                        {{1, 5, 13}, "88080000"},
                        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, "FFFC0000"}};
  for (const Case& c : cases) {
    int32_t flags[FILE_LOAD_LOCK_ROWS] = {};
    for (int32_t n : c.locked) flags[n - 1] = 1;
    // Eight hex digits and the terminating zero.
    char digits[9];
    FileLoadLock_Pack(flags, digits);
    EXPECT_STREQ(digits, c.digits);
  }
}

TEST_F(FileLoadLock, TheRowsNameTheFourteenCategoriesInOrder) {
  // A model other than 2048, with which Video Proc Memory keeps its row.
  SwrModelType = 2;
  Show(kFileLoadLock);
  const std::vector<std::string> names = {"Setup",         "Initial Status", "Key Memory",   "Video Proc Memory",
                                          "Effect",        "Snapshot",       "Wipe Snapshot", "DME Snapshot",
                                          "Key Snapshot",  "Shotbox",        "Macro",        "Macro Attachment",
                                          "Menu Macro",    "User Setup"};
  ASSERT_EQ(List_GetRowCount(1), static_cast<int32_t>(names.size()));
  for (int32_t r = 0; r < static_cast<int32_t>(names.size()); ++r) {
    EXPECT_EQ(Cell(1, 0, r), std::to_string(r + 1));
    EXPECT_EQ(Cell(1, 1, r), names[r]);
  }
}

TEST_F(FileLoadLock, LockedRowsAreSentAfterThePasswordAndTheServersValueClearsTheirMarks) {
  Show(kFileLoadLock);
  ASSERT_EQ(List_GetRowCount(1), 14);
  EXPECT_EQ(Row(1, 0, 3), (std::vector<std::string>{"1", "Setup", ""}));
  EXPECT_EQ(Row(1, 13, 2), (std::vector<std::string>{"14", "User Setup"}));
  // Rows 0, 4 and 12 are categories 1, 5 and 13, hence the 88080000 expected below.
  for (int32_t row : {0, 4, 12}) LockRow(row);
  EXPECT_EQ(Row(1, 4, 3), (std::vector<std::string>{"5", "Effect", "Lock"}));
  // An edited row has its name and lock cells marked yellow (3), while its number stays unmarked.
  EXPECT_EQ(Marks(1, 4, 3), (std::vector<int32_t>{0, 3, 3}));
  EXPECT_EQ(BT_IsOn(kBtnLock), 1);
  Sent();
  Execute("wrong");
  EXPECT_STREQ(BoxCurrent.text, "Password Incorrect.");
  TouchBoxKey(kBoxOk);
  // After a refused password nothing at all may have been sent.
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  Execute("");
  // The mask goes out first and the Define line after it.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Info@System Setup Data@File Load Lock#88080000",
                                              "put Engineering Setup@System@Network Config@Define#true"}));
  // The shown flags change only with the server's value.
  EXPECT_EQ(Marks(1, 0, 3), (std::vector<int32_t>{0, 3, 3}));
  // The server's echo equals the edit, so the marks go while the text "Lock" stays.
  Report(kMaskPath, "88080000");
  EXPECT_EQ(Marks(1, 0, 3), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(Cell(1, 2, 0), "Lock");
}

TEST_F(FileLoadLock, ARowToggledTwiceAndClearReturnToTheServersFlags) {
  // Set before the page is shown, so row 13 counts as locked by the server and not as an edit.
  FileLoadLockMask[13] = 1;
  Show(kFileLoadLock);
  EXPECT_EQ(Cell(1, 2, 13), "Lock");
  TouchListRow(150, 76, 2);
  TouchButton(kBtnLock);
  TouchButton(kBtnLock);
  // The second touch brings the row back to the server's flag, so it no longer counts as edited.
  EXPECT_EQ(Marks(1, 2, 3), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(Cell(1, 2, 2), "");
  // The ALL key (under the list's right end) takes every row as one block.
  Touch(400, 330);
  ASSERT_EQ(List_IsAll(1), 1);
  // Knob 3 holds the size of the block, here all fourteen rows.
  EXPECT_EQ(KnobWithId(3)->value, 14);
  // A block is set as one: row 13, locked already, stays locked instead of toggling off.
  TouchButton(kBtnLock);
  for (int32_t row = 0; row < 14; ++row) EXPECT_EQ(Cell(1, 2, row), "Lock") << row;
  Settle();
  TouchButton(kBtnClear);
  // Clear undoes the edit of row 0, but row 13 keeps the lock it had from the server.
  EXPECT_EQ(Cell(1, 2, 0), "");
  EXPECT_EQ(Cell(1, 2, 13), "Lock");
  EXPECT_EQ(Marks(1, 0, 3), (std::vector<int32_t>{0, 0, 0}));
  // Execute without a change still asks and sends.
  Sent();
  Execute("");
  EXPECT_TRUE(Has(Sent(), "put Info@System Setup Data@File Load Lock#00040000"));
}

// Change Password asks first; its Yes opens the setup lock's password boxes.
TEST_F(FileLoadLock, ChangePasswordOpensTheSetupLocksPasswordBoxes) {
  constexpr int32_t kBtnChange = 38, kPaneYes = 1, kPaneNo = 2;
  Show(kFileLoadLock);
  // No comes first and Yes last, so the pane has to open a second time and the password box is
  // left open for the checks below.
  for (int32_t answer : {kPaneNo, kPaneYes}) {
    Settle();
    TouchButton(kBtnChange);
    ASSERT_NE(GetTopPopup(), 0);
    EXPECT_STREQ(Popup_Text(GetTopPopup()), "Are you sure you want to change\nthe password ?");
    TouchPaneKey(answer);
  }
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Old Password");
  EXPECT_EQ(BoxCurrent.masked, 1);
}

TEST_F(FileLoadLock, ALockedPageGreysEveryButton) {
  // The lock and the item's mark are both needed for the page to count as locked.
  SetupLockData.lock_on = 1;
  LockItems[LockItem_Find(kFileLoadLock)].locked = 1;
  Show(kFileLoadLock);
  for (int32_t id : {37, 38, 53, 54}) EXPECT_EQ(BT_GetInhibit(id), 1) << id;
}

TEST_F(FileLoadLock, TheLargestFourBankSwitcherHasNoVideoProcMemoryRow) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu4's model 2048 only";
  Switcher(1, 2048);
  Drive(1);
  ASSERT_EQ(SwrModelType, 2048);
  Show(kFileLoadLock);
  // Category 4 has no row here, so the rows after it move up by one.
  ASSERT_EQ(List_GetRowCount(1), 13);
  EXPECT_EQ(Cell(1, 1, 2), "Key Memory");
  EXPECT_EQ(Cell(1, 1, 3), "Effect");
  EXPECT_EQ(Cell(1, 1, 12), "User Setup");
  // Row 12 is now category 14. The line sent still holds 00040000, since the bit follows the
  // category; counted by row it would be 00080000.
  LockRow(12);
  Sent();
  Execute("");
  EXPECT_TRUE(Has(Sent(), "put Info@System Setup Data@File Load Lock#00040000"));
}

}  // namespace
