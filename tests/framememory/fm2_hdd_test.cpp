// Frame Mem > External Device of the folder/clip edition: the disk availability, the External HDD
// Format and Backup/Restore pages on test records, and an operation that ends while its page is away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/panes.h"
#include "components/region.h"
#include "components/side_column.h"
#include "core/page_rules.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "framememory/fm2_hdd.h"
#include "framememory/fm_thumb_pages.h"
#include "tests/framememory/fm_harness.h"
#include "tests/support/screen.h"

namespace {

using fm_test::TopText;
using fm_test::TopTitle;
using page_test::Has;

// The area's own top has nothing but the side column: no buttons and no page code. It is where a
// request for the Format or Backup page is redirected when no switcher can drive a disk.
constexpr uint32_t kAreaTop = 0x25600000;
constexpr uint32_t kFormatPage = 0x25610000;
constexpr uint32_t kBackupPage = FM2_HDD_BACKUP_PAGE;
constexpr uint32_t kFolderPage = 0x25510000;
// A page outside Frame Mem together with its group top. The pair shows whether an operation is
// running: a request for kEffectPage ends on kEffectTop while the backup is busy, and on
// kEffectPage itself once it has ended.
constexpr uint32_t kEffectTop = 0x62200000, kEffectPage = 0x62230000;
// Key 1 of a question pane. The same number is Cancel on the progress pane and OK on a message, so
// what a touch of key 1 means depends on the pane that is on top at that moment.
constexpr int32_t kYes = 1;

// Not const, unlike the page table. The first number of an entry is the one a page record gives to
// mark its own place, while VFObjects counts from 0: External Device is entry 6 here and
// VFObjects[5] in the availability test, Folder is entry 5 and VFObjects[4].
SideRecord kSide[] = {  // the column rewrites its targets
    {1, "Still", 0x25110000, nullptr},  {2, "Clip", 0x25210000, nullptr},   {3, "Reposition\n/Lock", 0x25310000, nullptr},
    {4, "File", 0x25410000, nullptr},   {5, "Folder", 0x25510000, nullptr}, {6, "External\nDevice", kAreaTop, nullptr},
    {0, nullptr, 0, nullptr},
};

// Only the Format and Backup/Restore records carry the buttons, lists, knobs and page code under
// test. The others are bare places to come from, go to or be redirected to. The PAGE_TABLE_END
// record closes the table and must stay last.
const PageRecord kPages[] = {
    {kAreaTop, {"Frame Mem", "External Device"}, {{KIND_SIDE, kSide, 6}}},
    {kFormatPage, {"Frame Mem", "External Device", "Format"},
     {{KIND_SIDE, kSide, 6}, {KIND_BUTTONS, FmHddFormatButtons, 0}, {KIND_PAGE_CODE, &Fm2HddFormatPair, 0}}},
    {kBackupPage, {"Frame Mem", "External Device", "Backup/Restore"},
     {{KIND_SIDE, kSide, 6}, {KIND_BUTTONS, FmHddBackupButtons, 0}, {KIND_LIST, Fm2HddLists, 0},
      {KIND_KNOBS, Fm2HddKnobs, 0}, {KIND_PAGE_CODE, &Fm2HddBackupPair, 0}}},
    {kFolderPage, {"Frame Mem", "Folder"}, {{KIND_SIDE, kSide, 5}}},
    {kEffectTop, {"Effect"}, {}},
    {kEffectPage, {"Effect", "Edit"}, {}},
    {PAGE_TABLE_END, {}, {}},
};

// The fixture has the same name as the global state of the page, so the tests must write ::Fm2Hdd
// to reach that state; the bare name finds this class. The code under test keeps its state in
// globals (busy state, finished and running flags, model types, requested page), so SetUp and
// TearDown both put them back, and a test that changes a further global has to restore it itself.
class Fm2Hdd : public fm_test::FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    FileServiceOn();
    NewFrameMemoryMode = 1;
    Page_InstallTable(kPages);
    ::Fm2Hdd = {};
    FmHdd_SetBusy(0, 0);
    FmHdd_Finished = FmHdd_PanelReleased = FmHdd_Running = 0;
    // Takes away the lines sent during the setup, so that a test sees only its own.
    Sent();
  }
  void TearDown() override {
    // The count of 8 bounds the loop: a pane that does not close, or that opens another, cannot
    // hang the run.
    for (int i = 0; i < 8 && GetTopPopup() != 0; ++i) ClosePopup(GetTopPopup());
    // Must come before the page change below: while an operation is busy, a request for
    // kEffectPage would end on the group top instead.
    FmHdd_SetBusy(0, 0);
    NewFrameMemoryMode = 0;
    Show(kEffectPage);  // the pages' "remove" lines are sent here, not in the next test
    while (Net_TextQueueCount() > 0) send_client_command();
    FreeHddText();
    FmHdd_Finished = FmHdd_PanelReleased = FmHdd_Running = 0;
    // The availability test writes the types of up to two switcher records and the model 256 test
    // sets SwrModelType. Left in place, they would decide which keys and partitions the next test
    // gets.
    for (int32_t i = 0; i < 2; ++i) SwrRecords[i].model_type = 0;
    SwrModelType = 0;
    RequestedPageId = 0;
    // The external-HDD pages send no file work.
    EXPECT_TRUE(Starting(All(), "put File@").empty());
    FmTest::TearDown();
  }

  static std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    return page_test::Starting(lines, prefix);
  }
  // Sent() hands over each line once, so the lines are collected here and a check on All() looks
  // at everything since the start of the test, not just at the last step. A test that needs the
  // lines of one step calls Sent() before and after it; lines taken that way never reach all_, nor
  // the "put File@" check in TearDown.
  const std::vector<std::string>& All() {
    for (const std::string& l : Sent()) all_.push_back(l);
    return all_;
  }
  // The first `n` switchers active; the first selected in the frame's unit keys, the second available.
  void Units(int32_t n) {
    // The entries of the frame are built first and their states written over afterwards; in the
    // other order the build could undo them. Id 896 gets state 2 (selected) and id 897 state 1
    // (available), also when n is 1, while other ids keep the state they were built with.
    Switchers(n);
    const int32_t kind = Swr_HasFourDmeChannels() ? 39 : 32;
    Region_BuildUnitEntries(kind);
    const RegionTable* t = Region_Table(kind);
    for (int32_t i = 0; i < t->cols * t->rows; ++i)
      if (t->entries[i].id >= 896 && t->entries[i].id < 898) t->entries[i].state = t->entries[i].id == 896 ? 2 : 1;
  }
  // Sends the selection message straight away, with no touch on a key. The path travels as a bare
  // pointer, so the string must live until the call returns; a temporary's c_str() in the argument
  // does.
  void Button(const char* path) { DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(path), 0, 0, 0); }
  // Gives -1 when the pane is gone, so a closed pane is not mistaken for a bar at 0. It makes
  // sense for a progress pane only: in a message pane word[0] is the icon.
  static int32_t Percent(int32_t pane) {
    const PaneRecord* p = Popup_Find(pane);
    return p ? static_cast<int32_t>(p->word[0]) : -1;
  }
  // A disk with partition 1 holding directory "DIR1".
  void Disk() {
    // Two partitions are reported but just the first gets a directory name. Partition numbers in
    // the paths count from 1, and the 0 before the comma is the status, without which the name
    // would not be taken.
    Push({"16@Frame Mem@External HDD@Model Name#0,DISK-1", "16@Frame Mem@External HDD@Partition Info#2",
          "16@Frame Mem@External HDD@Directory Name@1@1#0,DIR1"});
  }
  // Needs the Backup page open and a disk already described by Disk(). It leaves the progress pane
  // on top, which the callers then fetch with GetTopPopup().
  void StartBackup() {
    Button("LOCAL@External HDD@Backup Replace");
    TouchPaneKey(kYes);
  }

  std::vector<std::string> all_;
};

// ---- Availability --------------------------------------------------------------------------------

TEST_F(Fm2Hdd, AreaNeedsASwitcherThatDrivesAnExternalDisk) {
  // The two builds swap the values 1024 and 2048: with FourMe 2048 can drive a disk and 1024
  // cannot, otherwise the other way round. The last row of the table checks the refused one.
  const int32_t largest = build::FourMe ? 2048 : 1024;
  struct Case {
    std::vector<int32_t> types;
    bool available;
  };
  // One suitable switcher is enough, as {1, 16} and {2, 16} show, and type 0 counts as suitable.
  // With no active switcher at all the area is unavailable.
  const Case cases[] = {
      {{}, false},         {{1}, false},         {{1, 2}, false},   {{4, 8}, false},     {{0}, true},
      {{16}, true},        {{32}, true},         {{64}, true},      {{128}, true},       {{256}, true},
      {{512}, true},       {{largest}, true},    {{1, 16}, true},   {{2, 16}, true},
      {{build::FourMe ? 1024 : 2048}, false},
  };
  Show(kFolderPage);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.types));
    // The active count follows the length of the row, so a type left in the second record by an
    // earlier row must not matter. In the last row that record may still hold the 16 of {2, 16},
    // yet the area has to be unavailable.
    Switchers(static_cast<int32_t>(c.types.size()));
    for (size_t i = 0; i < c.types.size(); ++i) SwrRecords[i].model_type = c.types[i];
    EXPECT_EQ(FmHdd_IsAvailable(), c.available ? 1 : 0);
    for (uint32_t id : {kFormatPage, kBackupPage}) {
      EXPECT_EQ(PageRules_Redirect(id), c.available ? id : kAreaTop);
      // The area's top is a placeholder: the request is refused and the page stays.
      EXPECT_EQ(Show(id), c.available ? id : kFolderPage);
    }
    // Back on the Folder page the side column shows the keys for the types of this row. It is also
    // the starting point that "the page stays" refers to in the next row.
    EXPECT_EQ(Show(kFolderPage), kFolderPage);
    EXPECT_EQ(VFObjects[5].enabled, c.available ? 1 : 0);
    EXPECT_EQ(VFObjects[4].enabled, 1);
  }
}

// ---- Backup/Restore page -------------------------------------------------------------------------

TEST_F(Fm2Hdd, RefreshStatusPartitionsAndFileCounts) {
  Units(1);
  Show(kBackupPage);
  EXPECT_TRUE(Has(All(), "add 16@Frame Mem@External HDD@Backup Append"));
  // Switchers with function 31 (every active one here) keep every key of the page inhibited.
  for (int32_t id = 49; id <= 54; ++id) EXPECT_TRUE(page_test::ButtonOf(id)->inhibit) << id;
  Button("LOCAL@External HDD@Refresh Status#1");
  EXPECT_TRUE(Has(All(), "read 16@Frame Mem@External HDD@Status"));
  // The refresh goes in steps, and each reply has to be pushed before the next reads are looked
  // for: the key asks for the status, a status of 0 leads to the model name and partition info,
  // and the partition count leads to the reads for each partition.
  Push("16@Frame Mem@External HDD@Status#0");
  EXPECT_TRUE(Has(All(), "read 16@Frame Mem@External HDD@Model Name"));
  EXPECT_TRUE(Has(All(), "read 16@Frame Mem@External HDD@Partition Info"));

  // No partitions: five default rows, the operation keys stay inhibited.
  Push({"16@Frame Mem@External HDD@Model Name#0,DISK-1", "16@Frame Mem@External HDD@Partition Info#0"});
  EXPECT_EQ(::Fm2Hdd.partitionCount, 5);
  // The count alone cannot tell the five default rows from a disk that really has five partitions;
  // partitionsKnown does.
  EXPECT_EQ(::Fm2Hdd.partitionsKnown, 0);
  for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(std::string(List_GetCell(1, 0, k)), "FMHDD" + std::to_string(k + 1));

  // A count beyond the disk's 15 partitions is cut to 15.
  Push("16@Frame Mem@External HDD@Partition Info#20");
  EXPECT_EQ(::Fm2Hdd.partitionCount, 15);
  EXPECT_TRUE(Has(All(), "read 16@Frame Mem@External HDD@File Num@15@1"));
  EXPECT_FALSE(Has(All(), "read 16@Frame Mem@External HDD@Partition Name@16"));
  Push({"16@Frame Mem@External HDD@File Num@1@0#12", "16@Frame Mem@External HDD@File Num@1@1#3",
        "16@Frame Mem@External HDD@File Num@2@0#12", "16@Frame Mem@External HDD@File Num@2@1#-1",
        "16@Frame Mem@External HDD@File Num@3@0#12", "16@Frame Mem@External HDD@File Num@3@1#0",
        // partition numbers outside the table or cut short change nothing
        "16@Frame Mem@External HDD@File Num@16@0#7", "16@Frame Mem@External HDD@File Num@4#7",
        "16@Frame Mem@External HDD@File Num@#7", "16@Frame Mem@External HDD@File Num@4@2#7",
        "48@Frame Mem@External HDD@File Num@4@0#7"});
  // The last path number is the bank and the text joins both counts: 12 and 3 give "12 + 3". A
  // second count of -1 or 0 is left out, so partitions 2 and 3 show a plain "12". Partition 4 was
  // only named in lines with a missing bank, bank 2 or another unit, so its text stays empty.
  EXPECT_STREQ(HddPartitions[0].fileText, "12 + 3");
  EXPECT_STREQ(HddPartitions[1].fileText, "12");
  EXPECT_STREQ(HddPartitions[2].fileText, "12");
  EXPECT_STREQ(HddPartitions[3].fileText, "");
  EXPECT_EQ(std::string(List_GetCell(1, 2, 0)), "12 + 3");
  // Names: the partition number right behind the item, in 1..15; bad numbers, short paths, a
  // negative status and other units change nothing.
  Push({"16@Frame Mem@External HDD@Partition Name@2#0,PART2", "16@Frame Mem@External HDD@Partition Name@16#0,BAD",
        "16@Frame Mem@External HDD@Partition Name@#0,BAD", "16@Frame Mem@External HDD@Partition Name#0,BAD",
        "16@Frame Mem@External HDD@Partition Name@3#-1,BAD", "16@Frame Mem@External HDD@Partition Name@3#BAD",
        "48@Frame Mem@External HDD@Partition Name@3#0,BAD", "16@Frame Mem@External HDD@Directory Name@@1#0,BAD"});
  EXPECT_STREQ(HddPartitions[1].name, "PART2");
  EXPECT_EQ(std::string(List_GetCell(1, 0, 1)), "PART2");
  // The whole table is searched, because a partition number read wrongly could have put the name
  // in a row other than the one its line seems to mean.
  for (int32_t k = 0; k < 15; ++k) {
    EXPECT_STRNE(HddPartitions[k].name, "BAD") << k;
    EXPECT_STRNE(HddPartitions[k].directory, "BAD") << k;
  }

  // Rename to the same name, case aside, sends nothing.
  Push("16@Frame Mem@External HDD@Directory Name@1@1#0,DIR1");
  EXPECT_STREQ(HddPartitions[0].directory, "DIR1");
  All();
  Button("LOCAL@External HDD@Rename");
  AnswerKeyboard("dir1");
  EXPECT_TRUE(Starting(All(), "put 16@Frame Mem@External HDD@Directory Name").empty());
  // Clears the waits noted so far, so that the check below sees those of this rename alone: ten of
  // 98 ms, 980 ms in all.
  clock_.ClearDelays();
  Button("LOCAL@External HDD@Rename");
  AnswerKeyboard("NEW");
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Directory Name@1@1#NEW"));
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(10, 98));
  // The name is made safe before it is sent.
  Button("LOCAL@External HDD@Rename");
  // The comma and the semicolon each become an underscore. In these lines a comma separates the
  // fields, so a raw one would split the name.
  AnswerKeyboard("N,W;1");
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Directory Name@1@1#N_W_1"));

  // A status error names the unit.
  Push("16@Frame Mem@External HDD@Status#-2");
  // The message names the switcher by the unit code of the path: 16 is SWR1. The number after the
  // colon is the status as received.
  EXPECT_EQ(TopTitle(), "Refresh Status");
  EXPECT_EQ(TopText(), "No external HDD was\nfound (SWR1 : -2).");
}

TEST_F(Fm2Hdd, BackupReplaceRunsAndCancels) {
  Units(1);
  Show(kBackupPage);
  Disk();
  StartBackup();
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Backup#1"));
  EXPECT_EQ(FmHdd_IsBusy(kBackupPage), 1);
  EXPECT_EQ(TopTitle(), "Backup");
  EXPECT_EQ(fm_test::PaneText(GetTopPopup()), "Saving now...");
  // A status of 0 only says that the backup was accepted. The pane stays open and Cancel still
  // works; the end comes with the progress line, as the tests further down show.
  Push("16@Frame Mem@External HDD@Backup#0");
  // The same point of the screen is probed before and after the Cancel: pure red while the
  // operation runs, some other colour once it is over.
  EXPECT_EQ(Probe(60, 18), 0xFF0000u);
  TouchPaneKey(1);  // Cancel
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Backup Cancel#1"));
  EXPECT_EQ(FmHdd_IsBusy(0), 0);
  EXPECT_NE(Probe(60, 18), 0xFF0000u);

  // Appending more than the free registers hold is refused before anything is sent.
  SYS_FmemRegMax = 100;
  // 10 registers are free, and 95 files on the partition are far beyond that. The exact limit,
  // where 10 passes and 11 is refused, is checked in the next test.
  FmStoreNumber[0] = 10;
  Push("16@Frame Mem@External HDD@File Num@1@0#95");
  Button("LOCAL@External HDD@Backup Append");
  EXPECT_EQ(TopText(), "Can not be executed.\nAmount of FM files exceeds the capacity\nof usable frame memory.");
  // The fixture's TearDown does not touch the register counts, so a test that sets them clears
  // them itself.
  SYS_FmemRegMax = 0;
  FmStoreNumber[0] = 0;
}

// The restore and append questions by the partition's file counts against the registers (100, 10
// free in bank 1, 5 in bank 2); Yes starts the operation on the chosen partition and a Cancel then
// names its kind. A refused append is no message of the page's own: closing it reads nothing again
// and keeps the partition chosen.
TEST_F(Fm2Hdd, RestoreAndAppendQuestionsFollowTheCountsAndYesStartsOnThePartition) {
  SYS_FmemRegMax = 100;
  FmStoreNumber[0] = 10;
  FmStoreNumber[1] = 5;
  Units(1);
  Show(kBackupPage);
  Disk();
  const std::string kReplace =
      "This operation will cause the contents of the\nframe memory to be cleared before loading\nfiles.\n\nContinue?";
  const std::string kShort =
      "Remaining memory is not sufficient to\nrestore all files into Frame Memory.\nSome files will not be restored.\n\n"
      "Continue?";
  const std::string kAppendShort =
      "Remaining memory is not sufficient to\nrestore all append files into Frame Memory.\nSome files will not be "
      "restored.\n\nContinue?";
  // The start and cancel texts are the ends of the expected lines. The cancel of an append has no
  // word of its own: "Restore Append" is stopped by "Restore Cancel" and "Backup Append" by
  // "Backup Cancel".
  struct Case {
    const char* key;
    int32_t files[2];
    std::string title, question, start, cancel;
  } cases[] = {
      {"Restore Replace", {100, 100}, "Restore", kReplace, "Restore#1", "Restore Cancel#1"},
      {"Restore Replace", {101, 0}, "Restore", kShort, "Restore#1", "Restore Cancel#1"},
      {"Restore Append", {10, 5}, "Restore", "Are you sure you want to restore the FM files\n?", "Restore Append#1",
       "Restore Cancel#1"},
      {"Restore Append", {10, 6}, "Restore", kAppendShort, "Restore Append#1", "Restore Cancel#1"},
      {"Backup Append", {10, 0}, "Backup", "Are you sure you want to backup the FM files\n?", "Backup Append#1",
       "Backup Cancel#1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    // The counts must arrive before the key is pressed, since the question is chosen from what the
    // page knows at that moment.
    for (int32_t bank = 0; bank < 2; ++bank)
      Push("16@Frame Mem@External HDD@File Num@1@" + std::to_string(bank) + "#" + std::to_string(c.files[bank]));
    Button((std::string("LOCAL@External HDD@") + c.key).c_str());
    EXPECT_EQ(TopTitle(), c.title);
    EXPECT_EQ(TopText(), c.question);
    // Empties the queue, so that the comparison after Yes shows that exactly one start line went
    // out. The check after Cancel relies on the same thing.
    Sent();
    TouchPaneKey(kYes);
    EXPECT_EQ(Starting(Sent(), "put 16@Frame Mem@External HDD@"),
              std::vector<std::string>{"put 16@Frame Mem@External HDD@" + c.start});
    EXPECT_EQ(fm_test::PaneText(GetTopPopup()), c.title == "Restore" ? "Loading now..." : "Saving now...");
    EXPECT_EQ(FmHdd_IsBusy(kBackupPage), 1);
    TouchPaneKey(1);  // Cancel
    EXPECT_EQ(Starting(Sent(), "put 16@Frame Mem@External HDD@"),
              std::vector<std::string>{"put 16@Frame Mem@External HDD@" + c.cancel});
    EXPECT_EQ(FmHdd_IsBusy(0), 0);
  }

  // Row 1 of the list is partition 2: currentPartition and the rows count from 0, the paths from
  // 1. Choosing something other than the first row is what lets the checks below notice a
  // selection that falls back to 0.
  DispatchMessage(LMSG_LISTSEL, 1, 1, 0, 0);  // partition 2
  ASSERT_EQ(::Fm2Hdd.currentPartition, 1);
  // One more than the 10 free registers, so the append is refused without a question.
  Push("16@Frame Mem@External HDD@File Num@2@0#11");
  Button("LOCAL@External HDD@Backup Append");
  EXPECT_EQ(TopText(), "Can not be executed.\nAmount of FM files exceeds the capacity\nof usable frame memory.");
  Sent();
  TouchPaneKey(1);  // OK
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_TRUE(Starting(Sent(), "read 16@Frame Mem@External HDD@").empty());
  EXPECT_EQ(::Fm2Hdd.currentPartition, 1);
  // An empty new directory name is refused the same way.
  Button("LOCAL@External HDD@Rename");
  AnswerKeyboard("");
  EXPECT_EQ(TopTitle(), "Invalid Name");
  EXPECT_EQ(TopText(), "Empty...");
  TouchPaneKey(1);
  EXPECT_TRUE(Starting(Sent(), "read 16@Frame Mem@External HDD@").empty());
  EXPECT_EQ(::Fm2Hdd.currentPartition, 1);
  SYS_FmemRegMax = 0;
  FmStoreNumber[0] = FmStoreNumber[1] = 0;
}

TEST_F(Fm2Hdd, TwoUnitsShareOneBarAndOneResult) {
  Units(2);
  Show(kBackupPage);
  Disk();
  StartBackup();
  EXPECT_TRUE(Has(All(), "put 32@Frame Mem@External HDD@Backup#1"));
  const int32_t pane = GetTopPopup();
  Push({"16@Frame Mem@External HDD@Progress Backup#0,40,0", "32@Frame Mem@External HDD@Progress Backup#0,70,0"});
  // The progress figure is what is still left, and the bar follows the unit with the most left: 40
  // and 70 give 100 - 70 = 30. Once the second unit reports 20, the first one's 40 decides and the
  // bar stands at 60.
  EXPECT_EQ(Percent(pane), 30);
  // Only a path of unit code 16 is the first unit: any other speaks for the second.
  Push("48@Frame Mem@External HDD@Progress Backup#0,20,0");
  EXPECT_EQ(Percent(pane), 60);
  Push("32@Frame Mem@External HDD@Progress Backup#0,70,0");
  // The second unit has ended with an error but the first still has 40 left, so the pane must stay
  // open and the error is held back until both have ended.
  Push("32@Frame Mem@External HDD@Backup#-33");
  EXPECT_TRUE(IsPopupOpen(pane));
  // With 0 left the first unit has ended too. Only now does the pane close, and the result lists
  // just the unit that failed.
  Push("16@Frame Mem@External HDD@Progress Backup#0,0,0");
  EXPECT_FALSE(IsPopupOpen(pane));
  EXPECT_EQ(TopTitle(), "Backup");
  EXPECT_EQ(TopText(), "Backup operation failed\n(SWR2 : -33).\n\n");
  EXPECT_EQ(FmHdd_IsBusy(0), 0);
  ClosePopup(GetTopPopup());

  // Both units fail: the pane stays until the second has ended, and one message lists both texts.
  StartBackup();
  const int32_t again = GetTopPopup();
  Push("16@Frame Mem@External HDD@Backup#-34");
  EXPECT_TRUE(IsPopupOpen(again));
  Push("32@Frame Mem@External HDD@Backup#-33");
  EXPECT_FALSE(IsPopupOpen(again));
  EXPECT_EQ(TopTitle(), "Backup");
  EXPECT_EQ(TopText(), "Backup operation failed\n(SWR1 : -34).\n\nBackup operation failed\n(SWR2 : -33).\n\n");
  EXPECT_EQ(page_test::TopPane()->word[0], 2);  // error icon
  EXPECT_EQ(FmHdd_IsBusy(0), 0);
}

// ---- Away and resume -----------------------------------------------------------------------------

TEST_F(Fm2Hdd, BackupCarriesOnWhileTheOperatorIsAway) {
  Units(1);
  Show(kBackupPage);
  Disk();
  StartBackup();
  // While busy the other areas lead to their group tops; the page itself opens.
  Show(kEffectPage);
  EXPECT_EQ(Page_CurrentRecord()->id, kEffectTop);
  // The page must keep its registration while the operator is away, since the replies pushed below
  // still have to reach it. It is given up only when the operation has ended.
  EXPECT_FALSE(Has(All(), "remove 16@Frame Mem@External HDD@Backup"));
  Push({"16@Frame Mem@External HDD@Backup#0", "16@Frame Mem@External HDD@Progress Backup#0,50,0"});
  EXPECT_EQ(FmHdd_Finished, 0);
  Push("16@Frame Mem@External HDD@Progress Backup#0,0,0");
  EXPECT_EQ(FmHdd_Finished, 1);
  EXPECT_EQ(RequestedPageId, kEffectPage);  // the current page again
  EXPECT_TRUE(Has(All(), "remove 16@Frame Mem@External HDD@Backup"));
  Show(kEffectPage);
  EXPECT_EQ(Page_CurrentRecord()->id, kEffectPage);  // the end lets requests pass again

  EXPECT_EQ(Show(kBackupPage), kBackupPage);
  EXPECT_EQ(TopTitle(), "Backup");
  EXPECT_EQ(TopText(), "Completed.");
  EXPECT_EQ(FmHdd_IsBusy(0), 0);
  // Showing the result uses up the finished flag, so the same end is not reported at the next
  // visit.
  EXPECT_EQ(FmHdd_Finished, 0);
}

TEST_F(Fm2Hdd, ReturningWhileItRunsShowsTheProgressAgain) {
  Units(1);
  Show(kBackupPage);
  Disk();
  StartBackup();
  Show(kEffectPage);
  Push("16@Frame Mem@External HDD@Progress Backup#0,60,0");
  EXPECT_EQ(FmHdd_Finished, 0);
  EXPECT_EQ(Show(kBackupPage), kBackupPage);
  // The pane is looked up anew, because the page was left in between and the progress is shown
  // again on entry. 60 is still left, so the operation has not ended.
  const int32_t pane = GetTopPopup();
  EXPECT_EQ(TopTitle(), "Backup");
  EXPECT_EQ(fm_test::PaneText(pane), "Saving now...");
  int32_t x = 0, y = 0;
  EXPECT_TRUE(page_test::PaneKeyPoint(1, &x, &y));  // Cancel again
  EXPECT_EQ(FmHdd_IsBusy(kBackupPage), 1);
  Push("16@Frame Mem@External HDD@Progress Backup#0,0,0");
  EXPECT_FALSE(IsPopupOpen(pane));
  EXPECT_EQ(TopText(), "Completed.");
  EXPECT_EQ(FmHdd_IsBusy(0), 0);
}

TEST_F(Fm2Hdd, AResultQueuedWhileAwayShowsOnReturn) {
  Units(1);
  Show(kBackupPage);
  Disk();
  StartBackup();
  Show(kEffectPage);
  EXPECT_EQ(Page_CurrentRecord()->id, kEffectTop);
  Push("16@Frame Mem@External HDD@Backup#-34");
  EXPECT_EQ(FmHdd_Finished, 1);
  // The error text waits in this list until the page is opened again. The page has to empty the
  // list when it shows the text, which is checked after the return.
  ASSERT_NE(FmHdd_PendingList, nullptr);
  EXPECT_EQ(Show(kBackupPage), kBackupPage);
  EXPECT_EQ(TopTitle(), "Backup");
  EXPECT_EQ(TopText(), "Backup operation failed\n(SWR1 : -34).");
  EXPECT_EQ(FmHdd_PendingList, nullptr);
  EXPECT_EQ(FmHdd_IsBusy(0), 0);
}

TEST_F(Fm2Hdd, ModelTwoFiftySixHasFivePartitionsAndNoAppend) {
  // Set before the page is shown, because the registrations looked at below are made on entry and
  // depend on the model.
  SwrModelType = 256;
  Units(1);
  Show(kBackupPage);
  EXPECT_TRUE(Has(All(), "add 16@Frame Mem@External HDD@Backup"));
  EXPECT_FALSE(Has(All(), "add 16@Frame Mem@External HDD@Backup Append"));
  EXPECT_FALSE(Has(All(), "add 16@Frame Mem@External HDD@Restore Append"));
  EXPECT_EQ(std::string(List_GetColumnTitle(1, 2)), "");
  Button("LOCAL@External HDD@Refresh Status#1");
  // The reported 9 is cut to the 5 partitions of this model, so reads go up to partition 5 and
  // none is made for partition 6.
  Push({"16@Frame Mem@External HDD@Status#0", "16@Frame Mem@External HDD@Model Name#0,DISK-1",
        "16@Frame Mem@External HDD@Partition Info#9"});
  EXPECT_EQ(::Fm2Hdd.partitionCount, 5);
  EXPECT_TRUE(Has(All(), "read 16@Frame Mem@External HDD@Directory Name@5@1"));
  EXPECT_FALSE(Has(All(), "read 16@Frame Mem@External HDD@Partition Name@6"));
  EXPECT_TRUE(Starting(All(), "read 16@Frame Mem@External HDD@File Num").empty());
  Push("16@Frame Mem@External HDD@File Num@1@0#12");
  // The count 12 is ignored on this model, which has no file counts; -1 marks a count that is not
  // known.
  EXPECT_EQ(HddPartitions[0].fileCount[0], -1);
  Show(kFormatPage);
  EXPECT_TRUE(Has(All(), "add 16@Frame Mem@External HDD@Format"));
  EXPECT_FALSE(Has(All(), "add 16@Frame Mem@External HDD@15 Partition Format"));
}

// ---- Format page ---------------------------------------------------------------------------------

TEST_F(Fm2Hdd, FormatRunsWithoutTheBusyState) {
  Units(1);
  Show(kFormatPage);
  EXPECT_TRUE(Has(All(), "add 16@Frame Mem@External HDD@15 Partition Format"));
  Button("LOCAL@External HDD@15 Partition Format");
  EXPECT_EQ(TopTitle(), "Format");
  TouchPaneKey(kYes);
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@15 Partition Format#0"));
  EXPECT_EQ(fm_test::PaneText(GetTopPopup()), "Formatting now...");
  int32_t x = 0, y = 0;
  EXPECT_FALSE(page_test::PaneKeyPoint(1, &x, &y));  // no Cancel
  EXPECT_EQ(FmHdd_IsBusy(0), 0);
  // Nothing left to do ends the format, even though no status line for the format itself came
  // before it.
  Push("16@Frame Mem@External HDD@Progress Format#0,0,0");
  EXPECT_EQ(TopText(), "Success!!");
  ClosePopup(GetTopPopup());

  Button("LOCAL@External HDD@15 Partition Format");
  TouchPaneKey(kYes);
  Push("16@Frame Mem@External HDD@15 Partition Format#-10");
  EXPECT_EQ(TopTitle(), build::FourMe ? "Local Disk Format" : "HDD Format");
  EXPECT_EQ(TopText(), "Format operation failed\n(SWR1 : -10).");
  EXPECT_EQ(page_test::TopPane()->word[0], 2);
  ClosePopup(GetTopPopup());

  // Fewer partitions than asked for: a success with its warning and the warning icon.
  Button("LOCAL@External HDD@15 Partition Format");
  TouchPaneKey(kYes);
  // Unlike -10 above, this negative status is not a failure: the icon is 1 (warning) instead of 2
  // (error), and the text names no switcher.
  Push("16@Frame Mem@External HDD@15 Partition Format#-13");
  EXPECT_EQ(TopTitle(), build::FourMe ? "Local Disk Format" : "HDD Format");
  EXPECT_EQ(TopText(), "Success!!\n\nBut some partitions cannot be created\nbecause the capacity of the HDD is not\nenough.");
  EXPECT_EQ(page_test::TopPane()->word[0], 1);
  ClosePopup(GetTopPopup());

  char text[256];
  // The return value is the icon to show: 1 for the warning and 2 for an error. A code without a
  // text of its own, such as -99, falls back to the general form with the unit and the number.
  EXPECT_EQ(Fm2Hdd_ErrorText(-13, 1, text, sizeof text), 1);
  EXPECT_STREQ(text, "Success!!\n\nBut some partitions cannot be created\nbecause the capacity of the HDD is not\nenough.");
  EXPECT_EQ(Fm2Hdd_ErrorText(-99, 1, text, sizeof text), 2);
  EXPECT_STREQ(text, "ERROR (SWR1 : -99).");
}

}  // namespace
