// The Setup Operation Lock page and its password dialogs in both programs: the lock and its
// record, the marks and their blocks, password changes, failed saves, the master password, and
// that no typed password is logged, posted or sent.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/settings.h"
#include "core/setup_index.h"
#include "core/setup_password.h"
#include "kit/boxes.h"
#include "pages/setup_system/setup_lock.h"
#include "tests/core/page_support.h"
#include "tests/pages/setup_system/setup_harness.h"
#include "tests/support/fixtures.h"
#include "tests/support/log_echo.h"

namespace {

constexpr uint32_t kLockPage = 0x73170001;
constexpr int32_t kBtnSelect = 37, kBtnAllClear = 53, kBtnLock = 38, kBtnChange = 54, kBtnPanelArea = 34, kBtnDcuArea = 49;
constexpr int32_t kPaneYes = 1, kBoxOk = 16;

// A record as the file holds it, with the password field's bytes as given.
std::string Record(const std::string& password, uint32_t lock_on) {
  SetupLockRecord r = {};
  std::memcpy(r.password, password.data(), password.size());
  r.lock_on = lock_on;
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}
uint32_t Word(const std::string& bytes, size_t at) {
  uint32_t w = 0;
  std::memcpy(&w, bytes.data() + at, sizeof w);
  return w;
}

class SetupLockPage : public SetupPageTest {
 protected:
  void SetUp() override {
    SetupPageTest::SetUp();
    path_ = root_.At(SETUP_LOCK_FILE);
    // The lock page of the program and a few setup pages of two areas to lock.
    table_.Add(0x73130000, {"Engineering Setup", "System", "Format"})
        .Add(0x73140000, {"Engineering Setup", "System", "Start Up"})
        .Add(0x73150000, {"Engineering Setup", "System", "Initialize"})
        .Add(0x73160010, {"Engineering Setup", "System", "Install", "Software Install"});
    PageRecord lock = *FindPage_Plain(0, kLockPage);
    table_.Add(lock.id, {lock.title[0], lock.title[1], lock.title[2]},
               std::vector<PageComponent>(lock.comp, lock.comp + PAGE_COMPONENTS));
    table_.Add(0x73210000, {"Engineering Setup", "Panel", "Config"})
        .Add(0x73220000, {"Engineering Setup", "Panel", "Xpt Assign"})
        .Install();
  }
  void TearDown() override {
    Page_InstallTable(nullptr);
    SetupPageTest::TearDown();
  }
  // The record on disk (none: no file), the index built from it and the lock page shown.
  void Start(const std::string& record = "") {
    if (!record.empty()) WriteFile(path_, record);
    ASSERT_EQ(BuildEngineeringPageIndex(), 0);
    Show(kLockPage);
    TouchButton(33);  // the page keeps the area it showed last
    Handled().clear();
  }
  void Answer(const std::string& text) {
    ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
    EXPECT_EQ(BoxCurrent.masked, 1) << BoxCurrent.title;
    EXPECT_EQ(BoxCurrent.max_length, 16);
    AnswerKeyboard(text);
  }
  // Each begins when the flashes of earlier touches are over (they wait while a box is open).
  void Lock(const std::string& password) {
    Settle();
    TouchButton(kBtnLock);
    EXPECT_STREQ(BoxCurrent.title, "Password");
    Answer(password);
  }
  void ChangePassword(const std::string& old_one, const std::string& new_one, const std::string& confirm) {
    Settle();
    TouchButton(kBtnChange);
    ASSERT_NE(GetTopPopup(), 0);
    EXPECT_STREQ(Popup_Text(GetTopPopup()), "Are you sure you want to change\nthe password ?");
    TouchPaneKey(kPaneYes);
    EXPECT_STREQ(BoxCurrent.title, "Old Password");
    Answer(old_one);
    if (Box_GetOpenKind() != BOX_KEYBOARD) return;
    EXPECT_STREQ(BoxCurrent.title, "New Password");
    Answer(new_one);
    EXPECT_STREQ(BoxCurrent.title, "New Password\n(Confirm)");
    Answer(confirm);
  }
  std::string Mark(int32_t row) { return Cell(1, 3, row); }
  std::string ErrorLog() {
    ErrorList_Dump();
    return ReadFile(root_.At("/var/log/md2err.log"));
  }

  FixtureTable table_;
  std::string path_;
};

TEST_F(SetupLockPage, WithoutAFileTheLockIsOnAndTheEmptyPasswordSwitchesItOff) {
  Start();
  EXPECT_EQ(SetupLock_IsOn(), 1);
  EXPECT_EQ(BT_GetInhibit(kBtnSelect), 1);
  EXPECT_EQ(BT_GetInhibit(kBtnAllClear), 1);
  EXPECT_EQ(Row(1, 0, 3), (std::vector<std::string>{"1", "7313", "Format"}));
  EXPECT_EQ(List_GetRowCount(1), 4);  // the lock page itself is not offered
  Lock("");
  EXPECT_EQ(SetupLock_IsOn(), 0);
  EXPECT_TRUE(Has(Handled(), "LOCAL@SetupOpeLock@Lock#false"));
  EXPECT_EQ(BT_GetInhibit(kBtnSelect), 0);
  const std::string written = ReadFile(path_);
  ASSERT_EQ(written.size(), 796u);
  EXPECT_EQ(Word(written, 20), 0u);
  struct stat st;
  ASSERT_EQ(::stat(path_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SetupLockPage, MarksOfABlockAndOfEveryAreaReachTheRecord) {
  Start(Record("", 0));
  DispatchMessage(LMSG_KNOBVAR, 3, 3, 1, 0);
  TouchButton(kBtnSelect);
  EXPECT_EQ((std::vector<std::string>{Mark(0), Mark(1), Mark(2), Mark(3)}),
            (std::vector<std::string>{"_OP_Lock", "_OP_Lock", "_OP_Lock", ""}));
  EXPECT_TRUE(Has(Handled(), "LOCAL@SetupOpeLock@Lock Item Select#true"));
  TouchButton(kBtnPanelArea);
  EXPECT_EQ(Row(1, 0, 3), (std::vector<std::string>{"1", "7321", "Config"}));
  TouchButton(kBtnSelect);
  const std::string written = ReadFile(path_);
  ASSERT_EQ(written.size(), 796u);
  EXPECT_EQ(Word(written, 24), 4u);
  EXPECT_EQ(Word(written, 28), 0x73130000u);
  EXPECT_EQ(Word(written, 28 + 8), 0x73150000u);
  EXPECT_EQ(Word(written, 28 + 12), 0x73210000u);
  // Locked, the marks show closed and no touch changes them; All Clear still clears them all.
  Lock("");
  EXPECT_EQ(SetupLock_IsOn(), 1);
  EXPECT_EQ(Mark(0), "_CL_Lock");
  EXPECT_EQ(BT_GetInhibit(kBtnSelect), 1);
  DispatchMessage(LMSG_BTNSEL, BoxArg("LOCAL@SetupOpeLock@Lock Item Select"), BoxArg("*"), 0, 0);
  EXPECT_EQ(LockItem_CountLocked(), 4);
  DispatchMessage(LMSG_BTNSEL, BoxArg("LOCAL@SetupOpeLock@Lock Item All Clear"), BoxArg("*"), 0, 0);
  ASSERT_NE(GetTopPopup(), 0);
  EXPECT_STREQ(Popup_Text(GetTopPopup()), "Are you sure you want to clear all the locked\nitems ?");
  TouchPaneKey(kPaneYes);
  EXPECT_EQ(LockItem_CountLocked(), 0);
  EXPECT_EQ(Mark(0), "");
  EXPECT_EQ(Word(ReadFile(path_), 24), 0u);
}

TEST_F(SetupLockPage, KnobsAndTouchesMoveTheBlockWithinTheRows) {
  Start(Record("", 0));
  DispatchMessage(LMSG_KNOBVAR, 3, 2, 1, 0);
  TouchListRow(150, 76, 3);  // lowered: the block of two ends on the last row
  EXPECT_EQ(List_IsRowSelected(1, 2), 1);
  EXPECT_EQ(List_IsRowSelected(1, 3), 1);
  EXPECT_EQ(List_IsRowSelected(1, 1), 0);
  EXPECT_EQ(KnobWithId(1)->value, 3);
  DispatchMessage(LMSG_KNOBVAR, 1, 1, 1, 0);
  EXPECT_EQ(List_IsRowSelected(1, 0), 1);
  EXPECT_EQ(List_IsRowSelected(1, 2), 0);
  DispatchMessage(LMSG_KNOBVAR, 3, 5, 1, 0);  // beyond the rows: ignored
  EXPECT_EQ(List_IsRowSelected(1, 1), 1);
  EXPECT_EQ(List_IsRowSelected(1, 2), 0);

  // An area without lockable pages: both knobs run 1..0, and neither they nor a touch of Lock
  // Item Select mark anything.
  TouchButton(kBtnDcuArea);
  ASSERT_EQ(List_GetRowCount(1), 0);
  for (int32_t knob : {1, 3}) {
    EXPECT_EQ(KnobWithId(knob)->minimum, 1) << knob;
    EXPECT_EQ(KnobWithId(knob)->maximum, 0) << knob;
    for (int32_t v : {0, 1}) DispatchMessage(LMSG_KNOBVAR, knob, v, 1, 0);
  }
  DispatchMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
  Settle();
  TouchButton(kBtnSelect);
  EXPECT_EQ(LockItem_CountLocked(), 0);
}

// Lock Item Select lights by the mark of the row touched, and the next visit shows the row the
// page had.
TEST_F(SetupLockPage, ATouchedRowLightsSelectByItsOwnMark) {
  Start(Record("", 0));
  TouchListRow(150, 76, 1);
  TouchButton(kBtnSelect);
  ASSERT_EQ(Mark(1), "_OP_Lock");
  struct Case {
    int32_t row;
    const char* post;
  };
  for (const Case& c : {Case{2, "LOCAL@SetupOpeLock@Lock Item Select#false"},
                        Case{1, "LOCAL@SetupOpeLock@Lock Item Select#true"}}) {
    Handled().clear();
    TouchListRow(150, 76, c.row);
    EXPECT_EQ(KnobWithId(1)->value, c.row + 1);
    EXPECT_TRUE(Has(Handled(), c.post)) << c.row;
  }
  Show(0x73150000);
  Handled().clear();
  Show(kLockPage);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  EXPECT_EQ(List_IsRowSelected(1, 1), 1);
  EXPECT_EQ(KnobWithId(1)->value, 2);
  EXPECT_TRUE(Has(Handled(), "LOCAL@SetupOpeLock@Lock Item Select#true"));
}

// Each area key shows the lockable pages of its area of Engineering Setup.
TEST_F(SetupLockPage, EachAreaKeyShowsItsAreasPages) {
  table_.Add(0x73310000, {"Engineering Setup", "Switcher", "Config"})
      .Add(0x73410000, {"Engineering Setup", "DME", "Config"})
      .Add(0x73510000, {"Engineering Setup", "DCU", "Config"})
      .Add(0x73610000, {"Engineering Setup", "Router/Tally", "Config"})
      .Add(0x73710000, {"Engineering Setup", "KFX", "Config"})
      .Install();
  Start(Record("", 0));
  struct Area {
    int32_t key;
    const char* number_head;
  };
  for (const Area& a : {Area{34, "732"}, Area{35, "733"}, Area{36, "734"}, Area{49, "735"}, Area{50, "736"},
                        Area{51, "737"}, Area{33, "731"}}) {
    SCOPED_TRACE(a.key);
    TouchButton(a.key);
    Settle();
    ASSERT_GT(List_GetRowCount(1), 0);
    for (int32_t r = 0; r < List_GetRowCount(1); ++r)
      EXPECT_EQ(Cell(1, 1, r).rfind(a.number_head, 0), 0u) << Cell(1, 1, r);
  }
}

// The ALL key takes the whole area as the block from its first row; a second touch ends it.
TEST_F(SetupLockPage, TheAllKeyMakesTheWholeAreaTheBlock) {
  Start(Record("", 0));
  const int32_t rows = List_GetRowCount(1);
  ASSERT_GE(rows, 4);
  NB_SetVar(1, 3);  // the row knob turned: its value and the page's message
  DispatchMessage(LMSG_KNOBVAR, 1, 3, 1, 0);
  Settle();
  Touch(550, 340);  // the ALL key under the list's right edge
  EXPECT_EQ(KnobWithId(1)->value, 1);
  EXPECT_EQ(KnobWithId(3)->value, rows);
  for (int32_t r = 0; r < rows; ++r) EXPECT_EQ(List_IsRowSelected(1, r), 1) << r;
  TouchButton(kBtnSelect);
  EXPECT_EQ(LockItem_CountLocked(), rows);
  Settle();
  Touch(550, 340);
  EXPECT_EQ(KnobWithId(3)->value, 1);
  EXPECT_EQ(List_IsRowSelected(1, 1), 0);
}

TEST_F(SetupLockPage, AnOlderPlainPasswordUnlocksAndIsStoredProtectedAtOnce) {
  Start(Record("abc", 1));
  Lock("xyz");
  EXPECT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_STREQ(BoxCurrent.title, "Password");
  EXPECT_STREQ(BoxCurrent.text, "Password Incorrect.");
  TouchBoxKey(kBoxOk);
  EXPECT_EQ(SetupLock_IsOn(), 1);
  EXPECT_EQ(ReadFile(path_), Record("abc", 1));
  Lock("abc");
  EXPECT_EQ(SetupLock_IsOn(), 0);
  const std::string written = ReadFile(path_);
  EXPECT_EQ(written[0], '\x01');
  EXPECT_EQ(written.find("abc"), std::string::npos);
  Lock("abc");
  EXPECT_EQ(SetupLock_IsOn(), 1);
}

TEST_F(SetupLockPage, ATwentyCharacterAnswerIsComparedOnItsFirstSixteen) {
  Start(Record("", 1));
  SetupPassword_Protect("ABCDEFGHIJKLMNOP", SetupLockData.password);
  SetupLock_OnPassword("ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(SetupLock_IsOn(), 0);
  SetupLock_OnPassword("ABCDEFGHIJKLMNO");
  EXPECT_EQ(SetupLock_IsOn(), 0);
}

TEST_F(SetupLockPage, ANewPasswordIsStoredProtectedAndNoTypedPasswordIsLoggedPostedOrSent) {
  Start(Record("", 0));
  const std::string echo = LogEcho([&] {
    ChangePassword("", "NEWPASS1", "NEWPASS1");
    ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
    EXPECT_STREQ(BoxCurrent.text, "The password has been successfully\nchanged.");
    TouchBoxKey(kBoxOk);
    Lock("NEWPASS1");
    EXPECT_EQ(SetupLock_IsOn(), 1);
  });
  EXPECT_EQ(echo.find("NEWPASS1"), std::string::npos);
  for (const std::string& item : Handled()) EXPECT_EQ(item.find("NEWPASS1"), std::string::npos) << item;
  for (const std::string& line : Sent()) EXPECT_EQ(line.find("NEWPASS1"), std::string::npos) << line;
  EXPECT_EQ(ReadFile(path_).find("NEWPASS1"), std::string::npos);
  EXPECT_EQ(SetupPassword_Matches(SetupLockData.password, "NEWPASS1"), 1);

  ChangePassword("WRONG", "", "");
  EXPECT_STREQ(BoxCurrent.title, "Change Password");
  EXPECT_STREQ(BoxCurrent.text, "Password Incorrect.");
  TouchBoxKey(kBoxOk);
  ChangePassword("NEWPASS1", "OTHER1", "OTHER2");
  EXPECT_STREQ(BoxCurrent.text, "Failed.\nThe password was not changed.");
  EXPECT_EQ(SetupPassword_Matches(SetupLockData.password, "NEWPASS1"), 1);
}

TEST_F(SetupLockPage, ASaveThatFailsGoesToTheErrorListAndNeverReportsSuccess) {
  Start(Record("", 0));
  std::filesystem::remove(path_);
  std::filesystem::create_directories(path_);
  ErrorList_Clear();
  TouchButton(kBtnSelect);
  EXPECT_EQ(RequestedPageId, 0x99000000u);
  EXPECT_NE(ErrorLog().find("ERROR: Setup lock information has not been stored in HDD."), std::string::npos);
  EXPECT_EQ(LockItem_CountLocked(), 1);  // the change is kept in memory
  RequestedPageId = 0;

  ChangePassword("", "NEWPASS1", "NEWPASS1");
  EXPECT_NE(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_EQ(RequestedPageId, 0x99000000u);
  EXPECT_EQ(SetupPassword_Form(SetupLockData.password), SETUP_PASSWORD_EMPTY);
}

TEST_F(SetupLockPage, TheMasterPasswordUnlocksOnlyWhenMd2IniSetsOne) {
  Start(Record("", 1));
  SetupPassword_Protect("OPERATOR", SetupLockData.password);
  Lock("");
  EXPECT_STREQ(BoxCurrent.text, "Password Incorrect.");
  TouchBoxKey(kBoxOk);
  ScopedWorkDir dir;
  WriteFile(dir.Path() + "/md2.ini", "SetupMasterPassword=ABC1234DEFG\n");
  ASSERT_EQ(Ini_Load(), 0);
  Lock("ABC1234DEFG");
  EXPECT_EQ(SetupLock_IsOn(), 0);
}

TEST_F(SetupLockPage, AnAreaShowsAllItsPagesAndTheRecordTakesNoMoreThan192Marks) {
  // Two hundred DCU pages, 191 of them locked: a block of three gets one more mark.
  FixtureTable many;
  PageRecord lock = *FindPage_Plain(0, kLockPage);
  many.Add(lock.id, {lock.title[0], lock.title[1], lock.title[2]},
           std::vector<PageComponent>(lock.comp, lock.comp + PAGE_COMPONENTS));
  for (uint32_t n = 0; n < 200; ++n) many.Add(0x73510000 + n, {"Engineering Setup", "DCU", "Page"});
  many.Install();
  WriteFile(path_, Record("", 0));
  ASSERT_EQ(BuildEngineeringPageIndex(), 0);
  for (int32_t i = 0; i < 191; ++i) LockItems[SYS_LockItemGroups[4].first + i].locked = 1;
  Show(kLockPage);
  TouchButton(kBtnDcuArea);
  EXPECT_EQ(List_GetRowCount(1), 200);
  EXPECT_EQ(Cell(1, 1, 199), "7351.C7");
  DispatchMessage(LMSG_KNOBVAR, 1, 192, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 3, 3, 1, 0);
  const std::string log = LogEcho([&] { TouchButton(kBtnSelect); });
  EXPECT_NE(log.find("Setup lock list is full"), std::string::npos);
  EXPECT_EQ(LockItem_CountLocked(), SETUP_LOCK_IDS);
  EXPECT_EQ((std::vector<std::string>{Mark(191), Mark(192), Mark(193)}),
            (std::vector<std::string>{"_OP_Lock", "", ""}));
  EXPECT_EQ(Word(ReadFile(path_), 24), static_cast<uint32_t>(SETUP_LOCK_IDS));
}

}  // namespace
