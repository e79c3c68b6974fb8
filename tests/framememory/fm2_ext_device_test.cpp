// Frame Mem > External Device > DDR/VTR of the folder/clip edition on test records: the backup's
// preparing wait and question, both steps' progress to the result, cancelling, the switcher's
// error codes, the kept keys and their rules, and the File Name Data cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/list.h"
#include "components/panes.h"
#include "core/dispatch_state.h"
#include "framememory/fm2_ext_device.h"
#include "framememory/fm_clip.h"
#include "framememory/fm_model.h"
#include "tests/framememory/fm_harness.h"

namespace {

using fm_test::PaneText;
using fm_test::TopText;
using fm_test::TopTitle;
using page_test::ButtonOf;
using page_test::Has;
using page_test::Starting;

constexpr uint32_t kBackupPage = 0x25640000;
constexpr uint32_t kRestorePage = 0x25650000;
constexpr int32_t kYes = 1, kNo = 2, kCancel = 1;
constexpr const char* kBackupItem = "16@Frame Mem@External Device@Backup to DDR/VTR";
constexpr const char* kRestoreItem = "16@Frame Mem@External Device@Restore from DDR/VTR";
constexpr const char* kPostProcess = "16@Frame Mem@Progress Post-Process";
constexpr const char* kBackupQuestion =
    "Are you sure you want to backup?\n\nPlease start recording on DDR/VTR before\npressing 'Yes' button.";

const PageRecord kPages[] = {
    {kBackupPage, {"Frame Mem", "External Device", "Backup to DDR/VTR"},
     {{KIND_BUTTONS, Fm2DevBackupButtons, 0}, {KIND_LIST, Fm2DevBackupLists, 0},
      {KIND_PAGE_CODE, &Fm2DevBackupPair, 0}}},
    {kRestorePage, {"Frame Mem", "External Device", "Restore from DDR/VTR"},
     {{KIND_BUTTONS, Fm2DevRestoreButtons, 0}, {KIND_LIST, Fm2DevRestoreLists, 0},
      {KIND_PAGE_CODE, &Fm2DevRestorePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

class Fm2Dev : public fm_test::RecordsTest {
 protected:
  Fm2Dev() : RecordsTest(kPages) {}
  void SetUp() override {
    RecordsTest::SetUp();
    ::Fm2Dev = kStart;
    SwrModelType = 0;
    SwrIsHd = 0;
    FmClipSelected = 0;
    FMCtrl_ExtendedCapacityMsg("1");
    FmStoreNumber[0] = FmStoreNumber[1] = 10;
    Sent();
  }
  void TearDown() override {
    FMCtrl_ExtendedCapacityMsg("0");
    FmStoreNumber[0] = FmStoreNumber[1] = 0;
    SwrModelType = 0;
    SwrIsHd = 0;
    FmClipSelected = 0;
    RecordsTest::TearDown();
  }
  static bool IsOn(int32_t id) { return ButtonOf(id)->state == BT_STATE_ON; }
  static int32_t Percent(int32_t pane) {
    const PaneRecord* p = Popup_Find(pane);
    return p ? static_cast<int32_t>(p->word[0]) : -1;
  }
  // The icon kind of the top message pane (its first word).
  static intptr_t Icon() {
    const PaneRecord* p = page_test::TopPane();
    return p ? p->word[0] : -1;
  }
  static std::string Cell() {
    const char* t = List_GetCell(1, 0, 0);
    return t ? t : "";
  }
  // Backup Start with Clip/Still on; the preparing pane.
  int32_t StartBackup() {
    Show(kBackupPage);
    TouchButton(17);
    TouchButton(19);
    return GetTopPopup();
  }
  // The preparing wait runs out and the question is answered with Yes: the executing pane.
  int32_t ConfirmBackup() {
    Tick(20001);
    EXPECT_EQ(TopText(), kBackupQuestion);
    TouchPaneKey(kYes);
    return GetTopPopup();
  }

  static constexpr Fm2DevState kStart = {BT_STATE_OFF, BT_STATE_OFF, BT_STATE_OFF, BT_STATE_OFF, BT_STATE_OFF,
                                         BT_STATE_OFF, 0, 100, 0, -1, 0, 0, 0, 0, ""};
};

// ---- Backup --------------------------------------------------------------------------------------

TEST_F(Fm2Dev, BackupPreparesAsksRecordsAndPostProcesses) {
  struct Case {
    int32_t hd;  // the core's flag: the switcher runs a format of code 3 (720p) or more
    int32_t limit;
  };
  for (const Case c : {Case{1, 10000}, Case{0, 20000}}) {
    SCOPED_TRACE(c.hd);
    SwrIsHd = c.hd;
    FmStoreNumber[0] = 2;
    all_.clear();
    Show(kBackupPage);
    EXPECT_TRUE(Has(All(), "add 16@Frame Mem@External Device@Backup to DDR/VTR"));
    EXPECT_TRUE(Has(All(), "add 16@Frame Mem@External Device@File Name Data"));
    EXPECT_TRUE(Inhibited(19));  // neither Clip/Still nor Ext Clip
    TouchButton(17);
    EXPECT_TRUE(IsOn(17));
    EXPECT_FALSE(Inhibited(19));
    TouchButton(19);
    EXPECT_TRUE(Has(All(), "put " + std::string(kBackupItem) + "#0,0,0"));
    const int32_t preparing = GetTopPopup();
    EXPECT_EQ(TopTitle(), "Backup");
    EXPECT_EQ(PaneText(preparing), "Preparing now ...");
    int32_t x = 0, y = 0;
    EXPECT_FALSE(page_test::PaneKeyPoint(1, &x, &y));  // no Cancel

    // The bar shows the elapsed share of the wait; the question comes only beyond it.
    Tick(c.limit / 2 - ::Fm2Dev.waitCounter);
    EXPECT_EQ(Percent(preparing), 50);
    Tick(c.limit - ::Fm2Dev.waitCounter);
    EXPECT_EQ(Percent(preparing), 100);
    EXPECT_EQ(GetTopPopup(), preparing);
    Tick(1);
    EXPECT_FALSE(IsPopupOpen(preparing));
    EXPECT_EQ(TopTitle(), "Backup");
    EXPECT_EQ(TopText(), kBackupQuestion);
    EXPECT_EQ(::Fm2Dev.waitCounter, -1);

    TouchPaneKey(kYes);
    EXPECT_TRUE(Has(All(), "put " + std::string(kBackupItem) + "#0,0,1"));
    const int32_t executing = GetTopPopup();
    EXPECT_EQ(PaneText(executing), "Executing now ...");
    Push({std::string("16@Frame Mem@External Device@Progress Backup to DDR/VTR#0,40,0"),
          std::string(kBackupItem) + "#0,0,0,0"});  // a result of 0 or more changes nothing
    EXPECT_EQ(Percent(executing), 60);
    Push("16@Frame Mem@External Device@Progress Backup to DDR/VTR#0,0,0");
    EXPECT_FALSE(IsPopupOpen(executing));
    const int32_t waiting = GetTopPopup();
    EXPECT_EQ(PaneText(waiting), "Please wait for a while.");
    Push(std::string(kPostProcess) + "#0,25,0");
    EXPECT_EQ(Percent(waiting), 75);
    Push(std::string(kPostProcess) + "#0,0,0");
    EXPECT_FALSE(IsPopupOpen(waiting));
    EXPECT_EQ(TopText(), "Backup was Completed.\n\nPlease save the 'File Name Data'\n(->Step 2)");
    EXPECT_EQ(Icon(), 0) << "notice icon";
    ClosePopup(GetTopPopup());
    // Both keys go off, and so does Backup Start; the states are kept for the next visit.
    EXPECT_FALSE(IsOn(17));
    EXPECT_TRUE(Inhibited(19));
    EXPECT_EQ(::Fm2Dev.backupClipStill, BT_STATE_OFF);
  }
}

TEST_F(Fm2Dev, BackupNeedsTwoFreeFramesInTheChosenBank) {
  Show(kBackupPage);
  FmStoreNumber[0] = 1;
  TouchButton(17);
  TouchButton(19);
  EXPECT_EQ(TopTitle(), "Backup");
  EXPECT_EQ(TopText(), "Cannot be executed.\n\nThis function requires two frames of\nframe memory.");
  EXPECT_TRUE(Starting(All(), "put 16@Frame Mem@External Device").empty());
  TouchPaneKey(1);

  // Ext Clip backs bank 2 up: its own store number counts.
  FmStoreNumber[0] = 10;
  FmStoreNumber[1] = 1;
  TouchButton(18);
  EXPECT_TRUE(IsOn(18));
  EXPECT_FALSE(IsOn(17));
  TouchButton(19);
  EXPECT_EQ(TopText(), "Cannot be executed.\n\nThis function requires two frames of\nframe memory.");
  TouchPaneKey(1);
  FmStoreNumber[1] = 2;
  FmClipSelected = 1;
  TouchButton(19);
  EXPECT_TRUE(Has(All(), "put " + std::string(kBackupItem) + "#1,1,0"));
  Touch(400, 300);  // the preparing pane has no keys: a touch changes nothing
  EXPECT_EQ(PaneText(GetTopPopup()), "Preparing now ...");
  ConfirmBackup();
  EXPECT_TRUE(Has(All(), "put " + std::string(kBackupItem) + "#1,1,1"));
}

TEST_F(Fm2Dev, CancelledBackupWaitsForPostProcessingWithoutACompletion) {
  // No at the question.
  StartBackup();
  Tick(20001);
  TouchPaneKey(kNo);
  EXPECT_TRUE(Has(All(), "put " + std::string(kBackupItem) + " Cancel#"));
  int32_t waiting = GetTopPopup();
  EXPECT_EQ(PaneText(waiting), "Please wait for a while.");
  Push(std::string(kPostProcess) + "#0,0,0");
  EXPECT_FALSE(IsPopupOpen(waiting));
  EXPECT_EQ(GetTopPopup(), 0);

  // Cancel on the executing pane.
  all_.clear();
  TouchButton(19);
  const int32_t executing = ConfirmBackup();
  TouchPaneKey(kCancel);
  EXPECT_FALSE(IsPopupOpen(executing));
  EXPECT_TRUE(Has(All(), "put " + std::string(kBackupItem) + " Cancel#"));
  waiting = GetTopPopup();
  EXPECT_EQ(PaneText(waiting), "Please wait for a while.");
  // A progress of the transfer that was cancelled opens no second wait.
  Push("16@Frame Mem@External Device@Progress Backup to DDR/VTR#0,0,0");
  EXPECT_EQ(GetTopPopup(), waiting);
  // A failed cancel ends the wait with its error.
  Push(std::string(kBackupItem) + " Cancel#-5");
  EXPECT_FALSE(IsPopupOpen(waiting));
  EXPECT_EQ(TopTitle(), "Backup");
  EXPECT_EQ(TopText(), "FM DDR/VTR Backup/Restore is running (-5).");
  ClosePopup(GetTopPopup());

  // Closing the wait only forgets it: the run goes on and its end brings the completion message.
  TouchButton(19);
  ConfirmBackup();
  Push("16@Frame Mem@External Device@Progress Backup to DDR/VTR#0,0,0");
  EXPECT_EQ(PaneText(GetTopPopup()), "Please wait for a while.");
  TouchPaneKey(kCancel);
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_EQ(::Fm2Dev.cancelled, 0);
  Push(std::string(kPostProcess) + "#0,40,0");
  EXPECT_EQ(GetTopPopup(), 0);
  Push(std::string(kPostProcess) + "#0,0,0");
  EXPECT_EQ(TopText(), "Backup was Completed.\n\nPlease save the 'File Name Data'\n(->Step 2)");
  EXPECT_EQ(::Fm2Dev.backupClipStill, BT_STATE_OFF);
  ClosePopup(GetTopPopup());
  // That run is over: a later post-processing brings nothing.
  Push(std::string(kPostProcess) + "#0,0,0");
  EXPECT_EQ(GetTopPopup(), 0);
}

TEST_F(Fm2Dev, ProgressWithoutARunShowsNothing) {
  Show(kBackupPage);
  Push({"16@Frame Mem@External Device@Progress Backup to DDR/VTR#0,0,0", std::string(kPostProcess) + "#0,0,0",
        std::string(kBackupItem) + " Cancel#-5", "16@Frame Mem@External Device@Progress Backup to DDR/VTR#0,500,0"});
  EXPECT_EQ(GetTopPopup(), 0);
}

TEST_F(Fm2Dev, ASwitcherErrorEndsTheRunningStep) {
  // While preparing: the wait stops, no question follows.
  const int32_t preparing = StartBackup();
  Push({std::string(kBackupItem) + "#0,0,-11",  // three fields: ignored
        std::string(kBackupItem) + "#0,0,0,x"});  // no number: ignored
  EXPECT_EQ(GetTopPopup(), preparing);
  Push(std::string(kBackupItem) + "#0,0,0,-11");
  EXPECT_FALSE(IsPopupOpen(preparing));
  EXPECT_EQ(::Fm2Dev.waitCounter, -1);
  EXPECT_EQ(TopTitle(), "Backup");
  EXPECT_EQ(TopText(), "Prepare failed, not any file was found on\nthis board (-11).");
  EXPECT_EQ(Icon(), 2) << "fatal icon";
  ClosePopup(GetTopPopup());
  Tick(30000);
  EXPECT_EQ(GetTopPopup(), 0);

  // While executing.
  TouchButton(19);
  const int32_t executing = ConfirmBackup();
  Push(std::string(kBackupItem) + "#0,0,0,-13");
  EXPECT_FALSE(IsPopupOpen(executing));
  EXPECT_EQ(TopText(), "Backup failed, bad Clip id (-13) .");

  struct Case {
    int32_t code;
    int32_t icon;
    const char* text;
  };
  const Case cases[] = {
      {-1, 2, "ERROR (-1)."},
      {-21, 2, "Cannot find the File Name Data, please\nload the File Name Data first (-21)."},
      {-50, 1,
       "Success!! But the number of folder\nexceeds the max limit(12) and the files\nexpected for the folders were "
       "restored in\nthe default folder (-50)!"},
      {-52, 1, "Success!! But some Clip files had been\nrenamed because the same Clip name\nalready existed (-52)!"},
      {-23, 2, "ERROR (-23)."},
      {-2147483647 - 1, 2, "ERROR (-2147483648)."},
  };
  for (const Case& c : cases) {
    char text[FM2_DEV_ERROR_SIZE];
    EXPECT_EQ(Fm2Dev_ErrorText(c.code, text, sizeof text), c.icon) << c.code;
    EXPECT_STREQ(text, c.text);
  }
  char small[8];
  Fm2Dev_ErrorText(-21, small, sizeof small);
  EXPECT_STREQ(small, "Cannot ");
}

// A post-processing that ended with an error, or a run of an earlier visit, brings no completion.
TEST_F(Fm2Dev, NoCompletionFollowsAnEndedPostProcessing) {
  struct Case {
    const char* end;  // what arrives while the restore post-processes; null: the page is left
    const char* text;
  };
  const Case cases[] = {
      {"16@Frame Mem@External Device@Restore from DDR/VTR#0,0,0,-8",
       "Restore failed, some Clip files cannot be\ndeleted on this board (-8)."},
      {"16@Frame Mem@External Device@Restore from DDR/VTR Cancel#-5", "FM DDR/VTR Backup/Restore is running (-5)."},
      {nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.end ? c.end : "left");
    Show(kRestorePage);
    Push("16@Frame Mem@External Device@File Name Data#1TAPE");
    if (!IsOn(49)) TouchButton(49);
    TouchButton(53);
    TouchPaneKey(kYes);
    Push("16@Frame Mem@External Device@Progress Restore from DDR/VTR#0,0,0");
    const int32_t waiting = GetTopPopup();
    ASSERT_EQ(PaneText(waiting), "Please wait for a while.");
    if (c.end) {
      Push(c.end);
      EXPECT_FALSE(IsPopupOpen(waiting));
      EXPECT_EQ(TopText(), c.text);
      ClosePopup(GetTopPopup());
    } else {
      ClosePopup(waiting);
      Show(kBackupPage);
      Show(kRestorePage);
    }
    Push(std::string(kPostProcess) + "#0,0,0");
    EXPECT_EQ(GetTopPopup(), 0);
    EXPECT_TRUE(IsOn(49));
  }
}

// ---- Keys ----------------------------------------------------------------------------------------

TEST_F(Fm2Dev, ExtClipNeedsTheSecondBankAndASuitableOutput) {
  struct Case {
    int32_t model;
    int32_t fm;
    const char* extended;
    bool allowed;
  };
  const Case cases[] = {
      {8, 0, "1", true},  {4, 0, "1", false}, {16, 1, "1", true},
      {16, 2, "1", false}, {32, 2, "1", true}, {8, 0, "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.model) + " FM" + std::to_string(c.fm + 1) + " ext " + c.extended);
    SwrModelType = c.model;
    FmClipSelected = 0;
    FMCtrl_ExtendedCapacityMsg(c.extended);
    ::Fm2Dev.backupExtClip = ::Fm2Dev.restoreExtClip = BT_STATE_ON;
    ::Fm2Dev.backupClipStill = BT_STATE_OFF;
    Show(kBackupPage);
    // The clip panel's output changes while the page is shown.
    FmClipSelected = c.fm;
    DispatchMessage(LMSG_FMSELCHANGE, c.fm, 0, 0, 0);
    EXPECT_EQ(Inhibited(18), !c.allowed);
    EXPECT_EQ(IsOn(18), c.allowed);
    EXPECT_EQ(Inhibited(19), !c.allowed);  // nothing left on

    ::Fm2Dev.restoreAppend = BT_STATE_OFF;
    ::Fm2Dev.restoreReplace = BT_STATE_ON;
    Show(kRestorePage);
    Push("16@Frame Mem@External Device@File Name Data#_TAPE0001");
    EXPECT_EQ(Inhibited(50), !c.allowed);
    EXPECT_EQ(IsOn(50), c.allowed);
    // Ext clips are only appended.
    EXPECT_EQ(IsOn(51), c.allowed);
    EXPECT_EQ(IsOn(52), !c.allowed);
    EXPECT_EQ(Inhibited(52), c.allowed);
  }
}

TEST_F(Fm2Dev, EnableKeysExcludeEachOtherAndAreKept) {
  Show(kBackupPage);
  TouchButton(17);
  EXPECT_TRUE(IsOn(17));
  TouchButton(18);
  EXPECT_TRUE(IsOn(18));
  EXPECT_FALSE(IsOn(17));
  TouchButton(18);
  EXPECT_FALSE(IsOn(18));
  EXPECT_TRUE(Inhibited(19));
  TouchButton(17);
  Show(kRestorePage);
  Show(kBackupPage);
  EXPECT_TRUE(IsOn(17));
  EXPECT_FALSE(Inhibited(19));
  EXPECT_FALSE(Inhibited(51));  // the File menu key
}

// ---- Restore -------------------------------------------------------------------------------------

TEST_F(Fm2Dev, RestoreNeedsTheFileNameDataAndRunsBothSteps) {
  Show(kRestorePage);
  EXPECT_TRUE(Has(All(), "add 16@Frame Mem@External Device@Restore from DDR/VTR"));
  EXPECT_TRUE(Has(All(), "add 16@Frame Mem@External Device@File Name Data"));
  for (int32_t id : {49, 50, 53}) EXPECT_TRUE(Inhibited(id)) << id;
  EXPECT_FALSE(Inhibited(19));

  // The first character is the switcher's; at most eight follow.
  Push("16@Frame Mem@External Device@File Name Data#1ABCDEFGH");
  EXPECT_EQ(Cell(), "ABCDEFGH");
  Push("16@Frame Mem@External Device@File Name Data#1ABCDEFGHIJK");
  EXPECT_EQ(Cell(), "ABCDEFGH");
  Push("16@Frame Mem@External Device@File Name Data#1");
  EXPECT_EQ(Cell(), "");
  EXPECT_TRUE(Inhibited(49));
  Push("16@Frame Mem@External Device@File Name Data#1TAPE");
  EXPECT_FALSE(Inhibited(49));
  EXPECT_FALSE(Inhibited(50));
  EXPECT_TRUE(Inhibited(53));

  TouchButton(49);
  TouchButton(52);
  EXPECT_TRUE(IsOn(52));
  EXPECT_FALSE(IsOn(51));
  TouchButton(51);
  EXPECT_TRUE(IsOn(51));
  EXPECT_FALSE(IsOn(52));
  TouchButton(52);
  ASSERT_FALSE(Inhibited(53));
  TouchButton(53);
  EXPECT_EQ(TopTitle(), "Restore");
  EXPECT_EQ(TopText(),
            "Are you sure you want to restore?\n\nPlease start playback on DDR/VTR\nbefore pressing 'Yes' button.");
  TouchPaneKey(kNo);
  EXPECT_TRUE(Starting(All(), "put 16@Frame Mem@External Device").empty());

  FmClipSelected = 3;
  TouchButton(53);
  TouchPaneKey(kYes);
  EXPECT_TRUE(Has(All(), "put " + std::string(kRestoreItem) + "#3,0,0"));
  int32_t executing = GetTopPopup();
  EXPECT_EQ(TopTitle(), "Restore");
  EXPECT_EQ(PaneText(executing), "Executing now ...");
  Push("16@Frame Mem@External Device@Progress Restore from DDR/VTR#0,0,0");
  const int32_t waiting = GetTopPopup();
  EXPECT_EQ(PaneText(waiting), "Please wait for a while.");
  Push(std::string(kPostProcess) + "#0,0,0");
  EXPECT_EQ(TopText(), "Restore was Completed.");
  ClosePopup(GetTopPopup());
  EXPECT_FALSE(IsOn(49));
  EXPECT_TRUE(Inhibited(53));

  // Ext Clip appends; a missing File Name Data on the switcher ends the transfer with its error.
  TouchButton(50);
  TouchButton(53);
  TouchPaneKey(kYes);
  EXPECT_TRUE(Has(All(), "put " + std::string(kRestoreItem) + "#3,1,1"));
  executing = GetTopPopup();
  Push(std::string(kRestoreItem) + "#0,0,0,-21");
  EXPECT_FALSE(IsPopupOpen(executing));
  EXPECT_EQ(TopTitle(), "Restore");
  EXPECT_EQ(TopText(), "Cannot find the File Name Data, please\nload the File Name Data first (-21).");
  ClosePopup(GetTopPopup());

  // Cancel on the executing pane; a failure of the post-processing ends the wait.
  TouchButton(53);
  TouchPaneKey(kYes);
  TouchPaneKey(kCancel);
  EXPECT_TRUE(Has(All(), "put " + std::string(kRestoreItem) + " Cancel#"));
  const int32_t wait2 = GetTopPopup();
  EXPECT_EQ(PaneText(wait2), "Please wait for a while.");
  Push(std::string(kRestoreItem) + "#0,0,0,-8");
  EXPECT_FALSE(IsPopupOpen(wait2));
  EXPECT_EQ(TopText(), "Restore failed, some Clip files cannot be\ndeleted on this board (-8).");

  // The entry forgets the File Name Data; leaving removes the items.
  ClosePopup(GetTopPopup());
  Show(kBackupPage);
  EXPECT_TRUE(Has(All(), "remove 16@Frame Mem@External Device@Restore from DDR/VTR"));
  EXPECT_TRUE(Has(All(), "remove 16@Frame Mem@External Device@File Name Data"));
  EXPECT_EQ(Cell(), "");
  Push("16@Frame Mem@External Device@File Name Data#1TAPE");
  EXPECT_EQ(Cell(), "TAPE");
  Show(kRestorePage);
  EXPECT_TRUE(Inhibited(49));
}

// A kept Clip/Still or Ext Clip key does not start a restore once the File Name Data is gone, by
// the switcher's report or by a new entry of the page.
TEST_F(Fm2Dev, RestoreStartWaitsForTheFileNameDataWhateverKeyIsKept) {
  FMCtrl_ExtendedCapacityMsg("1");
  for (int32_t key : {49, 50}) {
    Show(kRestorePage);
    Push("16@Frame Mem@External Device@File Name Data#1TAPE");
    TouchButton(key);
    ASSERT_TRUE(IsOn(key)) << key;
    ASSERT_FALSE(Inhibited(53)) << key;
    Push("16@Frame Mem@External Device@File Name Data#1");
    for (int32_t id : {49, 50, 53}) EXPECT_TRUE(Inhibited(id)) << key << " " << id;
    Show(kBackupPage);
    Show(kRestorePage);
    for (int32_t id : {49, 50, 53}) EXPECT_TRUE(Inhibited(id)) << key << " " << id << " at entry";
    TouchButton(53);
    EXPECT_EQ(GetTopPopup(), 0) << key;
    Push("16@Frame Mem@External Device@File Name Data#1TAPE");
    EXPECT_FALSE(Inhibited(53)) << key;
    TouchButton(key);  // off again for the next case
  }
  FMCtrl_ExtendedCapacityMsg("0");
}

}  // namespace
