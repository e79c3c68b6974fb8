// The Directory and Field Invert pages of the File menu, run end to end by the scripted server's
// file service: the device choice, making, refusing, renaming and deleting directories with the
// sync step; the FindSFM search, its records in the rows, the capped table and the field
// inversion of the selected range.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "components/buttons.h"
#include "components/frame.h"
#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/net.h"
#include "core/settings.h"
#include "files/file_all.h"
#include "framememory/fm_model.h"
#include "kit/boxes.h"
#include "tests/pages/files/file_single_harness.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/support/log_echo.h"
#include "tests/support/pixel_probes.h"

namespace {

using file_test::FileSingleTest;
using file_test::kHdd;

constexpr uint32_t kXPortPage = 0x71620000, kDirectoryPage = 0x71710000, kFieldInvertPage = 0x71190000, kUnitIdPage = 0x71740000,
                   kGroupIdPage = 0x71750000;  // 0x71720000 and 0x71730000 are never found by page lookup

class FilePagesTest : public FileSingleTest {
 protected:
  void SetUp() override {
    FileSingleTest::SetUp();
    Page_InstallTable(nullptr);
    table_.clear();
    for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r) table_.push_back(*r);
    table_.push_back({kDirectoryPage, {"File", "Directory"},
                      {{KIND_BUTTONS, DirectoryButtons, 0}, {KIND_LIST, DirectoryLists, 0}, {KIND_KNOBS, DirectoryKnobs, 0},
                       {KIND_PAGE_CODE, &DirectoryPair, 0}}});
    table_.push_back({kFieldInvertPage, {"File", "Field Invert"},
                      {{KIND_FRAME, FRAME_STD, 0}, {KIND_BUTTONS, FieldInvertButtons, 0}, {KIND_LIST, FieldInvertLists, 0},
                       {KIND_KNOBS, FieldInvertKnobs, 0}, {KIND_PAGE_CODE, &FieldInvertPair, 0}}});
    table_.push_back({kXPortPage, {"File", "XPort"},
                      {{KIND_FRAME, FRAME_STD, 0}, {KIND_BUTTONS, XPortButtons, 0}, {KIND_LIST, XPortLists, 0},
                       {KIND_KNOBS, XPortKnobs, 0}, {KIND_PAGE_CODE, &XPortPair, 0}}});
    for (auto [id, pair] : {std::pair{kUnitIdPage, &UnitIdCopyPair}, std::pair{kGroupIdPage, &GroupIdCopyPair}})
      table_.push_back({id, {"File", "ID Copy"},
                        {{KIND_FRAME, FRAME_STD, 0}, {KIND_BUTTONS, IdCopyButtons, 0}, {KIND_LIST, IdCopyLists, 0},
                         {KIND_KNOBS, IdCopyKnobs, 0}, {KIND_PAGE_CODE, pair, 0}}});
    PageRecord end{};
    end.id = PAGE_TABLE_END;
    table_.push_back(end);
    Page_InstallTable(table_.data());
  }
  void TearDown() override {
    while (GetTopPopup()) ClosePopup(GetTopPopup());
    FileSingleTest::TearDown();
  }
  static std::string TopText() {
    const char* t = Popup_Text(GetTopPopup());
    return t ? t : "";
  }
  static std::string CellText(int32_t row, int32_t column) {
    const char* t = List_GetCell(1, column, row);
    return t ? t : "";
  }
  void CloseTop() {
    ClosePopup(GetTopPopup());
    Pass(0);
  }
  // A touch on a Dir key and on the entry of the device's list named so, and what it starts.
  void ChooseDirectory(int32_t dir_key, int32_t device, const std::string& name) {
    const std::vector<std::string> dirs = DirNames(device);
    const auto at = std::find(dirs.begin(), dirs.end(), name);
    ASSERT_NE(at, dirs.end()) << name;
    TouchButton(dir_key);
    TouchPaneKey(static_cast<int32_t>(at - dirs.begin()) + 1);
    ASSERT_TRUE(RunUntilIdle());
    Pass(0);
  }
};

TEST_F(FilePagesTest, DirectoriesAreMadeRefusedRenamedAndDeleted) {
  ShellRecorder shell;
  // Pane A on Register, pane B on the Memory Card: the page opens on the Memory Card.
  FilePaneState[1] = {FMEM_DEVICE_MEMORY_CARD, "Memory\nCard", "", {"SYSTEM", "", "SYSTEM"}};
  Put(std::string(GL_ImportDataPath) + "/CARDDIR/");
  Open(kDirectoryPage);
  EXPECT_EQ(page_test::LabelOf(1), "Memory\nCard");
  Directory_Proc(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@File@Directory@New"), 0, 0, 0);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Make Directory");
  AnswerKeyboard("pwon_ld");
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_TRUE(Exists(std::string(GL_ImportDataPath) + "/pwon_ld"));
  // On HDD: "new dir" made as new_dir; com1 and pwon_ld refused.
  FilePaneState[1] = {FMEM_DEVICE_HDD, "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  Open(kDirectoryPage);
  Directory_Proc(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@File@Directory@New"), 0, 0, 0);
  AnswerKeyboard("new dir");
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  EXPECT_TRUE(Exists(std::string(kHdd) + "new_dir"));
  EXPECT_TRUE(std::find(shell.Commands().begin(), shell.Commands().end(), "/bin/sync") != shell.Commands().end());
  // PWON_LD on the HDD, and a name the list holds (case ignored). The harness keyboard cannot type
  // the reserved device names, so their table is not run here.
  Open(kDirectoryPage);
  for (const char* name : {"pwon_ld", "system"}) {
    Directory_Proc(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@File@Directory@New"), 0, 0, 0);
    AnswerKeyboard(name);
    EXPECT_EQ(TopText(), name[0] == 'p' ? "The name \"PWON_LD\" cannot be used." : "The directory exists already...");
    CloseTop();
  }
  // Dots alone are cleaned like any dot, so they never name the folder itself or its parent.
  Directory_Proc(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@File@Directory@New"), 0, 0, 0);
  AnswerKeyboard("..");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(Exists(std::string(kHdd) + "__"));
  EXPECT_FALSE(Exists(std::string(kHdd) + "../new_dir"));
  // SYSTEM cannot be renamed on HDD; renaming new_dir to its own name sends nothing.
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  const FmemDirList* dirs = FmemDirList_Of(FILE_DEVICE_HDD);
  int32_t system = -1, made = -1;
  for (int32_t i = 0; i < dirs->count; ++i) {
    if (std::string(dirs->entries[i].name) == "SYSTEM") system = i;
    if (std::string(dirs->entries[i].name) == "new_dir") made = i;
  }
  ASSERT_GE(system, 0);
  ASSERT_GE(made, 0);
  Directory_Proc(LMSG_LISTSEL, 1, system, 0, 0);
  EXPECT_EQ(BT_GetInhibit(50), 1);
  Directory_Proc(LMSG_LISTSEL, 1, made, 0, 0);
  EXPECT_EQ(BT_GetInhibit(50), 0);
  Directory_Proc(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@File@Directory@Rename"), 0, 0, 0);
  // The rename keyboard carries the same title as the one that makes a directory.
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Make Directory");
  Sent();
  AnswerKeyboard("new_dir");
  EXPECT_EQ(GetTopPopup(), 0);
  for (const std::string& l : Sent()) EXPECT_EQ(l.find("RenameDir"), std::string::npos) << l;
  // Delete, Yes: the progress pane closes when the folder is gone.
  Directory_Proc(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@File@Directory@Delete"), 0, 0, 0);
  TouchPaneKey(1);
  ASSERT_NE(GetTopPopup(), 0);
  EXPECT_EQ(TopText(), "Deleting now...");
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_FALSE(Exists(std::string(kHdd) + "new_dir"));
}

// The card's folder is long enough that a folder path on it passes the 255 characters its buffer
// holds, just so far that the cut path would name the card's folder CAR: New, Rename and Delete
// send nothing (and log the refusal) instead of touching another folder.
TEST_F(FilePagesTest, AFolderPathTooLongForItsBufferIsRefusedAndNeverSentCut) {
  const std::string saved = GL_ImportDataPath;
  const size_t cut_length = FILE_PATH_SIZE * 2 - 1;
  const std::string card = "/mnt/usb/usb1/" + std::string(cut_length - 7 - 14 - 3 - 1, 'a') + "/";
  ASSERT_EQ(std::string("MYHOST:" + card + "CAR").size(), cut_length);
  SafeStrCopy(GL_ImportDataPath, card.c_str(), sizeof GL_ImportDataPath);
  FilePaneState[1] = {FMEM_DEVICE_MEMORY_CARD, "Memory\nCard", "", {"SYSTEM", "", "SYSTEM"}};
  Put(card + "CARDDIR/");
  Put(card + "CAR/");
  Open(kDirectoryPage);
  const FmemDirList* dirs = FmemDirList_Of(FILE_DEVICE_MEMORY_CARD);
  int32_t row = -1;
  for (int32_t i = 0; i < dirs->count; ++i)
    if (std::string(dirs->entries[i].name) == "CARDDIR") row = i;
  ASSERT_GE(row, 0);
  struct Case {
    const char* key;
    const char* typed;  // null: the Delete confirmation is answered
    const char* cut_name;  // the folder a cut path would have made or renamed CAR to ("/" + typed)
  } cases[] = {
      {"LOCAL@File@Directory@New", "NEWDIR", "NE"},
      {"LOCAL@File@Directory@Rename", "RENAMED", "RE"},
      {"LOCAL@File@Directory@Delete", nullptr, nullptr},  // the cut path removes CAR
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Directory_Proc(LMSG_LISTSEL, 1, row, 0, 0);
    Sent();
    const std::string log = LogEcho([&] {
      Directory_Proc(LMSG_BTNSEL, reinterpret_cast<intptr_t>(c.key), 0, 0, 0);
      if (c.typed) AnswerKeyboard(c.typed);
      else TouchPaneKey(1);
      ASSERT_TRUE(RunUntilIdle());
      Pass(0);
    });
    EXPECT_EQ(Occurrences(log, "folder path: [MYHOST:/mnt/usb/usb1/aaa"), 1) << log;
    EXPECT_NE(log.find("is longer than 255 characters; not used"), std::string::npos) << log;
    EXPECT_EQ(GetTopPopup(), 0);  // no progress pane for a delete that is not sent
    for (const std::string& l : Sent()) EXPECT_EQ(l.find("put File@Access@"), std::string::npos) << l;
    EXPECT_TRUE(Exists(card + "CAR"));
    EXPECT_TRUE(Exists(card + "CARDDIR"));
    if (c.cut_name) {
      EXPECT_FALSE(Exists(card + c.cut_name));
    }
  }
  SafeStrCopy(GL_ImportDataPath, saved.c_str(), sizeof GL_ImportDataPath);
}

// New and Rename open the keyboard and look like keyboard keys; Delete is a plain key. Without a
// current row Rename and Delete are greyed.
TEST_F(FilePagesTest, TheDirectoryKeysShowWhatTheyOpen) {
  Open(kDirectoryPage);
  EXPECT_TRUE(ShowsImage(112, 448, IMG_JMP_Key_p0));
  EXPECT_TRUE(ShowsImage(210, 448, IMG_JMP_Key_dis));
  EXPECT_TRUE(ShowsImage(308, 448, IMG_EXE_dis));
  TouchButton(49);
  EXPECT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  Box_Close();
}

TEST_F(FilePagesTest, NewIsGreyedAtTheDeviceCapacity) {
  for (int32_t i = 0; i < 198; ++i) Put(std::string(kHdd) + "D" + std::to_string(i) + "/");
  Open(kDirectoryPage);
  EXPECT_EQ(BT_GetInhibit(49), 1);
  NfsMounted = 1;
  for (int32_t i = 0; i < 198; ++i) Put("/var/nfs/user/root/D" + std::to_string(i) + "/");
  Directory_Proc(LMSG_PANEQUIT, 0, FILE_CODE_NETWORK, 0, 0);  // no pane of its own: nothing
  FilePaneState[1] = {FMEM_DEVICE_NETWORK, "Network", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  Open(kDirectoryPage);
  EXPECT_EQ(BT_GetInhibit(49), 0);
}

// "SYSTEM" and "PWON_LD" stay on the HDD and the Network, by those names: a folder named in
// other letters is renamed and deleted like any other, and on the Memory Card none is fixed.
TEST_F(FilePagesTest, OnlySystemAndPwonLdAreFixedAndOnlyOffTheMemoryCard) {
  NfsMounted = 1;
  for (const char* d : {"PWON_LD", "pwon_ld", "System"}) Put(std::string("/var/nfs/user/root/") + d + "/");
  std::string card_root = GL_ImportDataPath;
  if (card_root.empty() || card_root.back() != '/') card_root += '/';
  Put(card_root + "SYSTEM/");
  struct Case {
    FilePane pane;
    const char* name;
    int32_t greyed;
  };
  const FilePane network = {FMEM_DEVICE_NETWORK, "Network", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  const FilePane card = {FMEM_DEVICE_MEMORY_CARD, "Memory\nCard", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  for (const Case& c : {Case{network, "PWON_LD", 1}, Case{network, "pwon_ld", 0}, Case{network, "System", 0},
                        Case{card, "SYSTEM", 0}}) {
    SCOPED_TRACE(c.name);
    FilePaneState[0] = c.pane;
    Open(kDirectoryPage);
    int32_t row = -1;
    for (int32_t r = 0; r < List_GetRowCount(1); ++r) {
      const std::string name = CellText(r, 1);
      if (name == c.name || name == std::string("/") + c.name) row = r;
    }
    ASSERT_GE(row, 0);
    Directory_Proc(LMSG_LISTSEL, 1, row, 0, 0);
    EXPECT_EQ(BT_GetInhibit(50), c.greyed);
    EXPECT_EQ(BT_GetInhibit(51), c.greyed);
    Pass(0);
  }
  FilePaneState[0] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
}

// The current row follows the list and the knob within the rows only; every re-read of the list
// (here the one after a directory is made) drops it, so Rename and Delete never act on a row that
// now names another directory.
TEST_F(FilePagesTest, TheRowFollowsTheListAndTheKnobAndEveryRereadDropsIt) {
  for (const char* d : {"AAA", "BBB"}) Put(std::string(kHdd) + d + "/");
  Open(kDirectoryPage);
  ASSERT_EQ(DirNames(FILE_DEVICE_HDD), (std::vector<std::string>{"SYSTEM", "AAA", "BBB"}));
  struct Step {
    uint32_t code;
    intptr_t value;
    int32_t greyed;    // Rename and Delete: row 0 (SYSTEM) stays
    int32_t list_row;  // the list's current row the knob moves to (-2: not moved by the page)
  } steps[] = {
      {LMSG_LISTSEL, 0, 1, -2}, {LMSG_LISTSEL, 3, 1, -2}, {LMSG_LISTSEL, 1, 0, -2}, {LMSG_LISTSEL, -1, 0, -2},
      {LMSG_KNOBVAR, 1, 1, 0},  {LMSG_KNOBVAR, 4, 1, 0},  {LMSG_KNOBVAR, 3, 0, 2},  {LMSG_KNOBVAR, 0, 0, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.code == LMSG_LISTSEL ? 0 : 1) + ":" + std::to_string(s.value));
    Directory_Proc(s.code, 1, s.value, 0, 0);
    Pass(0);
    if (s.list_row != -2) {
      EXPECT_EQ(List_GetCurrentRow(1), s.list_row);
    }
    EXPECT_EQ(BT_GetInhibit(50), s.greyed);
    EXPECT_EQ(BT_GetInhibit(51), s.greyed);
  }
  Directory_Proc(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@File@Directory@New"), 0, 0, 0);
  AnswerKeyboard("CCC");
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  ASSERT_EQ(List_GetRowCount(1), 4);
  EXPECT_EQ(CellText(3, 1), "CCC");
  EXPECT_EQ(CellText(3, 0), "4");
  EXPECT_EQ(BT_GetInhibit(50), 1);
  EXPECT_EQ(BT_GetInhibit(51), 1);
  Directory_Proc(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@File@Directory@Delete"), 0, 0, 0);
  EXPECT_EQ(GetTopPopup(), 0);  // no row: no confirmation
}

// A listing of the device that still runs when the page opens keeps the list empty; the page
// starts its own on a later tick and fills the list from it.
TEST_F(FilePagesTest, AListingThatCannotStartIsStartedAgainOnATick) {
  Put(std::string(kHdd) + "OLD/");
  Files([](FileService& f) { f.Hold(); });
  ASSERT_EQ(FmemDirList_ReadHdd(), 0);
  Put(std::string(kHdd) + "NEW/");
  ASSERT_EQ(Show(kDirectoryPage), kDirectoryPage);
  Pass(0);
  EXPECT_EQ(List_GetRowCount(1), 0);
  Files([](FileService& f) { f.Release(); });
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  Pass(0);
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  std::vector<std::string> shown;
  for (int32_t r = 0; r < List_GetRowCount(1); ++r) shown.push_back(CellText(r, 1));
  EXPECT_EQ(shown, (std::vector<std::string>{"SYSTEM", "NEW", "OLD"}));
}

// A directory made or renamed on the card lies one "/" below the card's root, whether the root
// ends in "/" or not (the listing's names keep the "/" where it does not). swmenu4's root always
// ends in "/".
TEST_F(FilePagesTest, ACardFolderIsMadeAndRenamedOneSlashBelowTheCardsRoot) {
  const std::string saved = GL_ImportDataPath;
  std::vector<std::string> roots = {"/mnt/usb/usb1/"};
  if (!build::FourMe) roots.push_back("/mnt/usb/usb1");
  for (const std::string& root : roots) {
    SCOPED_TRACE(root);
    SafeStrCopy(GL_ImportDataPath, root.c_str(), sizeof GL_ImportDataPath);
    const std::string base = "MYHOST:/mnt/usb/usb1/";
    FilePaneState[1] = {FMEM_DEVICE_MEMORY_CARD, "Memory\nCard", "", {"SYSTEM", "", "SYSTEM"}};
    Put("/mnt/usb/usb1/OLD/");
    Open(kDirectoryPage);
    ASSERT_EQ(List_GetRowCount(1), 1);
    Sent();
    Directory_Proc(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@File@Directory@New"), 0, 0, 0);
    AnswerKeyboard("NEW");
    ASSERT_TRUE(RunUntilIdle());
    Pass(0);
    Directory_Proc(LMSG_LISTSEL, 1, 0, 0, 0);
    Directory_Proc(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@File@Directory@Rename"), 0, 0, 0);
    AnswerKeyboard("REN");
    ASSERT_TRUE(RunUntilIdle());
    Pass(0);
    std::vector<std::string> made, renamed;
    for (const std::string& l : Sent()) {
      if (l.rfind("put File@Access@MakeDir#", 0) == 0) made.push_back(l.substr(l.find(',') + 1));
      if (l.rfind("put File@Access@RenameDir#", 0) == 0) renamed.push_back(l.substr(l.find(',') + 1));
    }
    EXPECT_EQ(made, (std::vector<std::string>{base + "NEW"}));
    EXPECT_EQ(renamed, (std::vector<std::string>{base + "NEW," + base + "REN"}));
    EXPECT_TRUE(Exists("/mnt/usb/usb1/REN"));
    EXPECT_TRUE(Exists("/mnt/usb/usb1/OLD"));
    std::filesystem::remove(root_.At("/mnt/usb/usb1/REN"));
  }
  SafeStrCopy(GL_ImportDataPath, saved.c_str(), sizeof GL_ImportDataPath);
}

class IdCopyTest : public FilePagesTest {
 protected:
  void SetUp() override {
    FilePagesTest::SetUp();
    FilePaneState[0] = {FMEM_DEVICE_HDD, "HDD", "SRC", {"SRC", "SYSTEM", "SYSTEM"}};
    FilePaneState[1] = {FMEM_DEVICE_HDD, "HDD", "DST", {"DST", "SYSTEM", "SYSTEM"}};
  }
  void Copy(int32_t page_proc_source, int32_t target, bool group) {
    auto proc = group ? GroupIdCopy_Proc : UnitIdCopy_Proc;
    proc(LMSG_LISTSEL, 1, page_proc_source, 0, 0);
    proc(LMSG_LISTSEL, 2, target, 0, 0);
    TouchButton(5);
  }
  static std::vector<std::string> RequestPairs() {
    std::vector<std::string> out;
    for (const FileRequest* r = FileSingle_Requests; r; r = r->next) out.push_back(std::string(r->source) + " > " + r->destination);
    return out;
  }
};

TEST_F(IdCopyTest, UnitIdsCopyTheirUnitDirectoriesCategoryByCategory) {
  const std::string src = std::string(kHdd) + "SRC/", dst = std::string(kHdd) + "DST/";
  Put(src + "EFFECT/SWR000D001/ME1/A.ME1_001.SKF", "a");
  Put(src + "EFFECT/SWR000D003/C.SKF", "c");
  Put(src + "EFFECT/DME000D003/D.DME_001.DKF", "d");
  Put(src + "EFFECT/DME000D007/");
  Put(src + "EFFECT/SWR01/");
  Put(src + "SNAPSHOT/SWR000D001/S.SSS", "s");
  Put(dst + "EFFECT/SWR000D002/OLD.SKF", "old");
  Offer(24, {1284, 1300});
  Open(kUnitIdPage);
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  Copy(0, 1, false);
  EXPECT_EQ(TopText(), "This operation will cause the contents of \ntarget directory will be cleared before copying\nfiles.\n\n\nContinue?");
  TouchPaneKey(1);
  EXPECT_EQ(RequestPairs(), (std::vector<std::string>{"MYHOST:" + src + "EFFECT/SWR000D001/ > MYHOST:" + dst +
                                                      "EFFECT/SWR000D002"}));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ReadFile(root_.At(dst + "EFFECT/SWR000D002/ME1/A.ME1_001.SKF")), "a");
  EXPECT_FALSE(Exists(dst + "EFFECT/SWR000D002/OLD.SKF"));
  Pass(0);
  // Unit ID 3 to 4: only the DME categories, SWR000D003 stays behind; DME000D007 and the short name
  // appear nowhere.
  Copy(2, 3, false);
  TouchPaneKey(1);
  EXPECT_EQ(RequestPairs(), (std::vector<std::string>{"MYHOST:" + src + "EFFECT/DME000D003/ > MYHOST:" + dst +
                                                      "EFFECT/DME000D004"}));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(Exists(dst + "EFFECT/DME000D004/D.DME_001.DKF"));
  EXPECT_FALSE(Exists(dst + "EFFECT/SWR000D004"));
  // One place for both: the error.
  FilePaneState[1] = FilePaneState[0];
  Open(kUnitIdPage);
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  Copy(0, 1, false);
  EXPECT_EQ(TopText(), "The Source and the target are the same\ndirectory.\n\nPlease change the source or the target\ndirectory.");
}

// Entering and every rescan of a side put that side back on its first id; choosing the directory a
// side already shows rescans nothing.
TEST_F(IdCopyTest, EnteringAndEachRescanStartBothSidesOnTheirFirstRow) {
  Put(std::string(kHdd) + "SRC/EFFECT/SWR000D001/A.SKF", "a");
  Put(std::string(kHdd) + "DST/");
  Offer(24, {1284});
  Open(kUnitIdPage);
  // The header of a side names its current id.
  auto shows_id = [this](int32_t side, int32_t id) {
    Tick(10);
    const std::string text = std::to_string(id) + ":  Unit ID " + std::to_string(id);
    return ShowsText(130 + 350 * side, 128, text.c_str(), 3, 0xB4FFC8);
  };
  UnitIdCopy_Proc(LMSG_LISTSEL, 1, 2, 0, 0);
  UnitIdCopy_Proc(LMSG_KNOBVAR, 2, 4, 0, 0);
  EXPECT_TRUE(shows_id(0, 3));
  EXPECT_TRUE(shows_id(1, 4));
  ChooseDirectory(4, FILE_DEVICE_HDD, "DST");  // the same directory: no rescan, the id stays
  EXPECT_TRUE(shows_id(1, 4));
  ChooseDirectory(4, FILE_DEVICE_HDD, "SYSTEM");
  EXPECT_TRUE(shows_id(1, 1));
  EXPECT_EQ(page_test::KnobWithId(2)->value, 1);
  EXPECT_TRUE(shows_id(0, 3));  // side A was not set up again
  Open(kUnitIdPage);
  EXPECT_TRUE(shows_id(0, 1));
  EXPECT_EQ(page_test::KnobWithId(1)->value, 1);
  // The first id's switcher directory is the copy's source again.
  TouchButton(5);
  TouchPaneKey(1);
  EXPECT_EQ(RequestPairs(), (std::vector<std::string>{"MYHOST:" + std::string(kHdd) + "SRC/EFFECT/SWR000D001/ > MYHOST:" +
                                                      std::string(kHdd) + "SYSTEM/EFFECT/SWR000D001"}));
}

// Only the ids with a directory of a selected category are released: Unit ID 3 by its DME EFFECT
// directory; it greys again when EFFECT is deselected.
TEST_F(IdCopyTest, AnIdRowIsReleasedByADirectoryOfASelectedCategory) {
  Put(std::string(kHdd) + "SRC/EFFECT/DME000D003/D.DKF", "d");
  Offer(24, {1300});
  Open(kUnitIdPage);
  for (int32_t row = 0; row < 4; ++row) EXPECT_EQ(List_GetCellAttr(1, 0, row), row == 2 ? 0 : 1) << row;
  Offer(24);
  UnitIdCopy_Proc(LMSG_PANEREGION, 0, 0, 0, 0);
  EXPECT_EQ(List_GetCellAttr(1, 0, 2), 1);
}

// A side's header names the unit kinds its current id holds: white while one of that kind's
// directories is of a selected category, grey otherwise, nothing for a kind it does not hold.
TEST_F(IdCopyTest, TheHeaderMarksTheUnitKindsOfTheCurrentId) {
  Put(std::string(kHdd) + "SRC/EFFECT/DME000D003/D.DKF", "d");
  Put(std::string(kHdd) + "SRC/SNAPSHOT/SWR000D003/S.SSS", "s");
  Put(std::string(kHdd) + "DST/EFFECT/SWR000D001/A.SKF", "a");
  Offer(24, {1300});  // DME EFFECT only
  Open(kUnitIdPage);
  constexpr uint32_t kWhite = 0xFFFFFF, kGrey = 0x464646;
  UnitIdCopy_Proc(LMSG_LISTSEL, 1, 2, 0, 0);  // Unit ID 3
  Tick(10);
  const struct {
    int32_t x;
    const char* kind;
    uint32_t colour;  // 0: not drawn
  } marks[] = {{140, "SWR", kGrey}, {180, "DME", kWhite}, {490, "SWR", kGrey}, {530, "DME", 0}};
  for (const auto& m : marks)
    for (uint32_t colour : {kWhite, kGrey})
      EXPECT_EQ(ShowsText(m.x, 144, m.kind, 2, colour), colour == m.colour) << m.x << " " << std::hex << colour;
}

// With the new frame memory a switcher's FRAMEMEM copy takes its directory in every folder too.
TEST_F(IdCopyTest, AFrameMemoryUnitCopyTakesItsFolderDirectories) {
  const std::string src = std::string(kHdd) + "SRC/", dst = std::string(kHdd) + "DST/";
  Put(src + "FRAMEMEM/SWR000D001/MA.FMEM_001.SFM", "a");
  Put(src + "FMEMFOL/NEWS/SWR000D001/MB.FMEM_001.SFM", "b");
  NewFrameMemoryMode = 1;
  Offer(24, {1289});
  Open(kUnitIdPage);
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  Copy(0, 1, false);
  TouchPaneKey(1);
  EXPECT_EQ(RequestPairs(),
            (std::vector<std::string>{"MYHOST:" + src + "FRAMEMEM/SWR000D001/ > MYHOST:" + dst + "FRAMEMEM/SWR000D002",
                                      "MYHOST:" + src + "FMEMFOL/NEWS/SWR000D001/ > MYHOST:" + dst +
                                          "FMEMFOL/NEWS/SWR000D002"}));
  ASSERT_TRUE(RunUntilIdle());
  NewFrameMemoryMode = 0;
}

// On the Memory Card the frame-memory folders are listed under the card's folder joined to the
// directory by a "/" of its own; the copies name the folders as every card path does.
TEST_F(IdCopyTest, AMemoryCardSourceListsItsFrameMemoryFoldersAndCopiesThem) {
  const std::string card = GL_ImportDataPath;
  const char* dir = build::FourMe ? "SRC" : "/SRC";  // swmenu5's card directories keep their "/"
  const std::string src = card + dir + "/", dst = std::string(kHdd) + "DST/";
  FilePaneState[0].device = FMEM_DEVICE_MEMORY_CARD;
  FilePaneState[0].label = "Card";
  SafeStrCopy(FilePaneState[0].directory, dir, sizeof FilePaneState[0].directory);
  SafeStrCopy(FilePaneState[0].remembered[FILE_DEVICE_MEMORY_CARD - 1], dir, sizeof FilePaneState[0].remembered[0]);
  Put(src + "FRAMEMEM/SWR000D001/MA.FMEM_001.SFM", "a");
  Put(src + "FMEMFOL/NEWS/SWR000D001/MB.FMEM_001.SFM", "b");
  NewFrameMemoryMode = 1;
  Offer(24, {1289});
  Open(kUnitIdPage);
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  std::vector<std::string> listings;
  Files([&listings](FileService& f) {
    for (const std::string& l : f.Commands())
      if (l.find("Access@ListDir") != std::string::npos && l.find("FMEMFOL") != std::string::npos) listings.push_back(l);
  });
  ASSERT_EQ(listings.size(), 1u);
  EXPECT_NE(listings[0].find("MYHOST:" + card + "/" + dir + "/FMEMFOL/"), std::string::npos) << listings[0];
  Copy(0, 1, false);
  TouchPaneKey(1);
  EXPECT_EQ(RequestPairs(),
            (std::vector<std::string>{"MYHOST:" + src + "FRAMEMEM/SWR000D001/ > MYHOST:" + dst + "FRAMEMEM/SWR000D002",
                                      "MYHOST:" + src + "FMEMFOL/NEWS/SWR000D001/ > MYHOST:" + dst +
                                          "FMEMFOL/NEWS/SWR000D002"}));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ReadFile(root_.At(dst + "FMEMFOL/NEWS/SWR000D002/MB.FMEM_001.SFM")), "b");
  NewFrameMemoryMode = 0;
}

TEST_F(IdCopyTest, GroupIdsRenameTheGroupDigits) {
  const std::string src = std::string(kHdd) + "SRC/", dst = std::string(kHdd) + "DST/";
  Put(src + "EFFECT/SWR000D001/A.SKF", "a");
  Offer(25, {1540});
  Open(kGroupIdPage);
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  Copy(0, 5, true);
  TouchPaneKey(1);
  EXPECT_EQ(RequestPairs(), (std::vector<std::string>{"MYHOST:" + src + "EFFECT/SWR000D001/ > MYHOST:" + dst +
                                                      "EFFECT/SWR005D001"}));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(Exists(dst + "EFFECT/SWR005D001/A.SKF"));
  // The last of the seventeen groups, Group ID 16, takes a copy like any other.
  Pass(0);
  Copy(0, 16, true);
  TouchPaneKey(1);
  EXPECT_EQ(RequestPairs(), (std::vector<std::string>{"MYHOST:" + src + "EFFECT/SWR000D001/ > MYHOST:" + dst +
                                                      "EFFECT/SWR016D001"}));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(Exists(dst + "EFFECT/SWR016D001/A.SKF"));
}

class XPortTest : public FilePagesTest {
 protected:
  void SetUp() override {
    FilePagesTest::SetUp();
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(10);
    XPort_FileType = 0;
    XPort_Mode = 0;
    XPort_StillRow = -1;
  }
  void TearDown() override {
    FMCtrl_SetRegMax(0);
    FilePagesTest::TearDown();
  }
  static std::string Card(const std::string& name) {
    std::string path = GL_ImportDataPath;
    if (path.empty() || path.back() != '/') path += '/';
    return path + name;
  }
  static void Export() { XPort_Proc(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@File@XPort@Export"), 0, 0, 0); }
};

TEST_F(XPortTest, StillsAreExportedAsImagesWithTheirKeyChannelsAndNothingWithoutASwitcher) {
  FMCtrl_FileNameSenseMsg("5,81,SClip");
  FMCtrl_FileNameSenseMsg("4,81,MClip");
  WriteFile(UnitFile("SWR000D001", "FMEM_005.SFM"), "key");
  WriteFile(UnitFile("SWR000D001", "FMEM_004.SFM"), "main");
  Offer(23, {}, 1);
  Put(Card(""));
  Open(kXPortPage);
  XPort_FileType = 3;  // PNG
  // Any switcher counts as one with four DME channels here: the key stays greyed, the page's
  // operation is run directly.
  EXPECT_EQ(BT_GetInhibit(3), 1);
  // No switcher chosen in the region area: nothing goes out.
  List_SelectRange(1, 3, 2, 0);
  Sent();
  Export();
  EXPECT_EQ(FileSingle_Requests, nullptr);
  for (const std::string& l : Sent()) EXPECT_EQ(l.find("put File@"), std::string::npos) << l;
  Offer(23, {896});
  Export();
  std::vector<std::string> pairs;
  for (const FileRequest* r = FileSingle_Requests; r; r = r->next) pairs.push_back(std::string(r->source) + " > " + r->destination);
  EXPECT_EQ(pairs, (std::vector<std::string>{"SWR000D001:FMEM_004.SFM > MYHOST:" + Card("Clip.PNG"),
                                             "SWR000D001:FMEM_005.SFM > MYHOST:" + Card("Clip.PNG.SUB")}));
  EXPECT_EQ(File_IsBusy(kXPortPage), 1);
  // A File page busy: the inhibited menus go to their notice page.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(File_IsBusy(0), 0);
  EXPECT_TRUE(Exists(Card("Clip.PNG")));
  EXPECT_TRUE(Exists(Card("Clip.PNG.SUB")));
}

TEST_F(XPortTest, ImportsClearTheWorkFolderAndRefuseDuplicateNames) {
  ShellRecorder shell;
  Offer(23, {896});
  Put(Card("A.TIF"));
  Put(Card("A.TIF.SUB"));
  Put(Card("LONGNAME1.TIF"));
  Put(Card("LONGNAME2.TIF"));
  Open(kXPortPage);
  ASSERT_EQ(List_GetRowCount(2), 4);  // A.TIF, A.TIF.SUB, LONGNAME1.TIF, LONGNAME2.TIF
  List_SelectRange(2, 0, 2, 0);
  TouchButton(4);
  EXPECT_EQ(shell.Commands(), (std::vector<std::string>{"/bin/rm -rf /mnt/data/XPORT", "/bin/sync", "/bin/sync"}));
  TouchPaneKey(1);
  int32_t requests = 0;
  for (const FileRequest* r = FileSingle_Requests; r; r = r->next) {
    ++requests;
    EXPECT_STREQ(r->destination, "SWR000D001");
  }
  EXPECT_EQ(requests, 2);
  EXPECT_EQ(File_IsBusy(kXPortPage), 1);
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  EXPECT_EQ(File_IsBusy(0), 0);
  ASSERT_EQ(List_GetRowCount(2), 4);
  List_SelectRange(2, 2, 2, 0);
  TouchButton(4);
  TouchPaneKey(1);
  EXPECT_EQ(TopText(), "Following operation is not permitted.\n  - Loading to WORK AREA.\n  - Loading that will cause "
                       "duplicate\n    register name.");
  EXPECT_EQ(FileSingle_Requests, nullptr);
}

// A file type chosen in its pull-down labels the key and lists the card's images of that type,
// main and key channel, sorted by name.
TEST_F(XPortTest, AChosenFileTypeListsItsImagesSorted) {
  for (const char* f : {"B.BMP", "A.BMP.SUB", "A.BMP", "X.TIF"}) Put(Card(f));
  Open(kXPortPage);
  ASSERT_EQ(List_GetRowCount(2), 1);  // X.TIF
  TouchButton(1);
  TouchPaneKey(2);  // FrameMem (.BMP)
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  EXPECT_EQ(page_test::LabelOf(1), "Frame Memory (.BMP)");
  std::vector<std::string> rows;
  for (int32_t r = 0; r < List_GetRowCount(2); ++r) rows.push_back(List_GetCell(2, 0, r));
  EXPECT_EQ(rows, (std::vector<std::string>{"A.BMP", "A.BMP.SUB", "B.BMP"}));
}

// An import counts one conflict per selected file whose register name an earlier selected file
// gives or a register already holds; one conflict and more have their own message, and nothing
// is imported either way.
TEST_F(XPortTest, ImportConflictsAreCountedAgainstTheSelectionAndTheRegisters) {
  FMCtrl_FileNameSenseMsg("1,81,MB");
  Offer(23, {896});
  for (const char* f : {"B.TIF", "LONGNAME1.TIF", "LONGNAME2.TIF", "LONGNAME3.TIF"}) Put(Card(f));
  Open(kXPortPage);
  ASSERT_EQ(List_GetRowCount(2), 4);
  const std::string one = "Following operation is not permitted.\n  - Loading to WORK AREA.\n  - Loading that will "
                          "cause duplicate\n    register name.";
  const std::string more = "Some requests are skipped. \n" + one;
  struct Case {
    int32_t first, count;
    std::string text;
  };
  for (const Case& c : {Case{0, 1, one}, Case{1, 3, more}, Case{0, 2, one}}) {
    SCOPED_TRACE(c.first * 10 + c.count);
    List_SetAll(2, 0);
    List_SelectRange(2, c.first, c.count, 0);
    TouchButton(4);
    TouchPaneKey(1);
    EXPECT_EQ(TopText(), c.text);
    EXPECT_EQ(FileSingle_Requests, nullptr);
    EXPECT_EQ(File_IsBusy(0), 0);
    CloseTop();
  }
}

// The mode key shows only with the second register bank in New Frame Memory Mode; each mode
// exports from its own bank's unit files, numbered without "_" from register 1000 on (the ext-clip
// files always, the stills only in New Frame Memory Mode).
TEST_F(XPortTest, TheModeKeyNeedsTheSecondBankAndEachModeExportsItsOwnUnitFiles) {
  struct Visibility {
    const char* extended;
    int32_t nfm;
    bool shown;
  };
  for (const Visibility& v : {Visibility{"0", 1, false}, Visibility{"1", 0, false}, Visibility{"1", 1, true}}) {
    SCOPED_TRACE(std::string(v.extended) + "/" + std::to_string(v.nfm));
    FMCtrl_ExtendedCapacityMsg(v.extended);
    NewFrameMemoryMode = v.nfm;
    XPort_Mode = 1;
    Open(kXPortPage);
    EXPECT_EQ(BT_GetInhibit(5) == BT_HIDDEN, !v.shown);
    EXPECT_EQ(XPort_Mode, v.shown ? 1 : 0);
    if (v.shown) {
      EXPECT_EQ(page_test::LabelOf(5), "Ext Clip");
    }
  }
  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(1000);
  for (const char* sense : {"5,81,MStill", "1000,81,SStill", "16389,81,MClip", "17384,81,SClip"}) FMCtrl_FileNameSenseMsg(sense);
  for (const char* f : {"FMEM_005.SFM", "FMEM1000.SFM", "FMEM_1000.SFM", "FMEX_005.SFM", "FMEX1000.SFM"})
    WriteFile(UnitFile("SWR000D001", f), f);
  Offer(23, {896});
  Put(Card(""));
  struct Case {
    int32_t mode_entry;  // entry of the mode pull-down
    int32_t nfm;
    std::vector<std::string> sources;
  };
  for (const Case& c : {Case{2, 1, {"FMEX_005.SFM", "FMEX1000.SFM"}}, Case{1, 1, {"FMEM_005.SFM", "FMEM1000.SFM"}},
                        Case{0, 0, {"FMEM_005.SFM", "FMEM_1000.SFM"}}}) {
    SCOPED_TRACE(c.mode_entry);
    NewFrameMemoryMode = c.nfm;
    Open(kXPortPage);
    if (c.mode_entry > 0) {
      TouchButton(5);
      TouchPaneKey(c.mode_entry);
      Pass(0);
      EXPECT_EQ(page_test::LabelOf(5), c.mode_entry == 2 ? "Ext Clip" : "Still/Clip");
    }
    List_SetAll(1, 0);
    List_SelectRange(1, 0, 1000, 0);
    Export();
    std::vector<std::string> pairs;
    for (const FileRequest* r = FileSingle_Requests; r; r = r->next) pairs.push_back(std::string(r->source) + " > " + r->destination);
    const char* names[2] = {c.mode_entry == 2 ? "Clip" : "Still", c.mode_entry == 2 ? "Clip" : "Still"};
    EXPECT_EQ(pairs, (std::vector<std::string>{"SWR000D001:" + c.sources[0] + " > MYHOST:" + Card(std::string(names[0]) + ".TIF"),
                                               "SWR000D001:" + c.sources[1] + " > MYHOST:" + Card(std::string(names[1]) + ".TIF.SUB")}));
    ASSERT_TRUE(RunUntilIdle());
    Pass(0);
    EXPECT_EQ(ReadFile(root_.At(Card(std::string(names[1]) + ".TIF.SUB"))), c.sources[1]);
  }
  FMCtrl_ExtendedCapacityMsg("0");
  NewFrameMemoryMode = 0;
}

class FieldInvertTest : public FilePagesTest {
 protected:
  void SetUp() override {
    FilePagesTest::SetUp();
    FMCtrl_SetRegMax(10);
  }
  void TearDown() override {
    FMCtrl_SetRegMax(0);
    FilePagesTest::TearDown();
  }
};

TEST_F(FieldInvertTest, RefreshListsTheServersRecordsAndExecuteInvertsTheRange) {
  Offer(23, {896});
  const std::string dir = std::string(kHdd) + "SYSTEM/FRAMEMEM/SWR000D001/";
  Put(dir + "Mclip.FMEM_001.SFM", "m");
  Files([&](FileService& f) { f.AddListingEntry("Access@FindSFM", dir + "Mclip.FMEM_001.SFM,Wed Mar 26 10:20:30 2014,0,3,0,1,0"); });
  Open(kFieldInvertPage);
  EXPECT_EQ(BT_GetInhibit(4), 1);
  Sent();
  Files([](FileService& f) { f.Hold(); });
  TouchButton(3);
  bool asked = false;
  for (const std::string& l : Sent())
    asked = asked || (l.find("put File@Access@FindSFM#L") == 0 &&
                      l.find(",MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/,*.SFM") != std::string::npos);
  EXPECT_TRUE(asked);
  EXPECT_EQ(TopText(), "Finding now...");
  Files([](FileService& f) { f.Release(); });
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_EQ(CellText(0, 1), "clip");
  EXPECT_EQ(CellText(0, 2), "Mar.26.2014 10:20");
  EXPECT_EQ(BT_GetInhibit(4), 0);
  TouchButton(4);
  EXPECT_EQ(TopText(), "This operation will starts field invert on the files.\n\nContinue?");
  Sent();
  TouchPaneKey(1);
  bool inverted = false;
  for (const std::string& l : Sent())
    inverted = inverted || (l.find("put File@Frame Memory@FieldInvert#L") == 0 && l.find("Mclip.FMEM_001.SFM") != std::string::npos);
  EXPECT_TRUE(inverted);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ErrorList_Count(), 0);
}

// Row touches, the two knobs and the ALL key choose the range, kept inside the rows; Execute asks
// for the files of every row of it, and any answer but Yes drops the requests.
TEST_F(FieldInvertTest, TheRangeFollowsRowKnobsAndAllAndExecuteTakesEachOfItsRows) {
  Offer(23, {896});
  const std::string dir = std::string(kHdd) + "SYSTEM/FRAMEMEM/SWR000D001/";
  Put(dir);
  for (const char* file : {"Ma.FMEM_003.SFM", "Mb.FMEM_004.SFM", "Mc.FMEM_005.SFM", "Md.FMEM_009.SFM"})
    Files([&](FileService& f) { f.AddListingEntry("Access@FindSFM", dir + file + ",Wed Mar 26 10:20:30 2014,0,3,0,0,0"); });
  Open(kFieldInvertPage);
  TouchButton(3);
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  auto shows_range = [this](const char* text) {
    Tick(10);
    return ShowsText(120, 130, text, 7, 0xFFFFFF);
  };
  struct Step {
    uint32_t code;
    intptr_t a, b;
    int32_t all;  // the list's ALL state before the step, -1 as it is
    const char* range;
    double knob1;  // the first register the page shows on knob 1, 0 where it sets none
  } steps[] = {
      {LMSG_LISTSEL, 1, 8, -1, "9", 9},
      {LMSG_KNOBVAR, 3, 5, -1, "6 ... 10", 0},  // five from row 9 would pass the last row
      {LMSG_KNOBVAR, 1, 11, -1, "6 ... 10", 0},  // beyond the rows: ignored
      {LMSG_KNOBVAR, 1, 2, -1, "2 ... 6", 2},
      {LMSG_LISTFLASH, 1, 0, 1, "1 ... 10", 1},
      {LMSG_LISTFLASH, 1, 0, 0, "1", 0},
  };
  for (const Step& st : steps) {
    SCOPED_TRACE(st.range);
    if (st.all >= 0) List_SetAll(1, st.all);
    FieldInvert_Proc(st.code, st.a, st.b, 0, 0);
    EXPECT_TRUE(shows_range(st.range));
    if (st.knob1) {
      EXPECT_EQ(page_test::KnobWithId(1)->value, st.knob1);
    }
  }
  EXPECT_EQ(page_test::KnobWithId(3)->value, 1);  // the ALL key sets the count knob
  // Rows 3 to 7: the files of registers 3, 4 and 5, not the one of register 9.
  FieldInvert_Proc(LMSG_LISTSEL, 1, 2, 0, 0);
  FieldInvert_Proc(LMSG_KNOBVAR, 3, 5, 0, 0);
  TouchButton(4);
  std::vector<std::string> sources;
  for (const FileRequest* r = FileSingle_Requests; r; r = r->next) sources.push_back(r->source);
  EXPECT_EQ(sources, (std::vector<std::string>{"MYHOST:" + dir + "Ma.FMEM_003.SFM", "MYHOST:" + dir + "Mb.FMEM_004.SFM",
                                               "MYHOST:" + dir + "Mc.FMEM_005.SFM"}));
  TouchPaneKey(2);
  EXPECT_EQ(FileSingle_Requests, nullptr);
  // The page keeps its range and files: a choice of device leaves them as the next test finds them.
  TouchButton(1);
  TouchPaneKey(FILE_CODE_HDD);
  ASSERT_TRUE(RunUntilIdle());
}

// Each device goes back to the directory last chosen on it; Network is offered only while the file
// server is mounted.
TEST_F(FieldInvertTest, EachDeviceKeepsItsOwnDirectory) {
  Put(std::string(kHdd) + "H1/");
  Put("/var/nfs/user/root/N1/");
  Open(kFieldInvertPage);
  TouchButton(1);
  int32_t x = 0, y = 0;
  EXPECT_FALSE(page_test::PaneKeyPoint(FILE_CODE_NETWORK, &x, &y));
  TouchPaneKey(FILE_CODE_HDD);
  NfsMounted = 1;
  auto device = [this](int32_t code) {
    TouchButton(1);
    TouchPaneKey(code);
    ASSERT_TRUE(RunUntilIdle());
    Pass(0);
  };
  auto directory = [this](int32_t device_code, const std::string& name) {
    ChooseDirectory(2, device_code == FILE_CODE_HDD ? FILE_DEVICE_HDD : FILE_DEVICE_NETWORK, name);
  };
  device(FILE_CODE_NETWORK);
  EXPECT_EQ(page_test::LabelOf(2), "SYSTEM");
  directory(FILE_CODE_NETWORK, "N1");
  device(FILE_CODE_HDD);
  EXPECT_EQ(page_test::LabelOf(2), "SYSTEM");
  directory(FILE_CODE_HDD, "H1");
  device(FILE_CODE_NETWORK);
  EXPECT_EQ(page_test::LabelOf(1), "Network");
  EXPECT_EQ(page_test::LabelOf(2), "N1");
  device(FILE_CODE_HDD);
  EXPECT_EQ(page_test::LabelOf(2), "H1");
  // Back to the start for the page's next entry.
  directory(FILE_CODE_HDD, "SYSTEM");
  device(FILE_CODE_NETWORK);
  directory(FILE_CODE_NETWORK, "SYSTEM");
  device(FILE_CODE_HDD);
}

// A register's file in the switcher's own directory hides the one in its coded directory that
// came earlier, yet Execute takes both; a switcher offered but not chosen in the region area keeps
// its files usable (the key released, the files requested) without showing their names.
TEST_F(FieldInvertTest, HiddenFilesAreInvertedTooAndAnUnchosenSwitcherShowsNoName) {
  char kept_id[sizeof ActiveSwr[0]->id];
  SafeStrCopy(kept_id, ActiveSwr[0]->id, sizeof kept_id);
  SafeStrCopy(ActiveSwr[0]->id, "SWR003D001", sizeof ActiveSwr[0]->id);
  const std::string place = "/mnt/data/user/root/SYSTEM/FRAMEMEM/";
  struct Case {
    int32_t region_state;
    const char* name;
  };
  for (const Case& c : {Case{2, "coded"}, Case{1, ""}}) {
    SCOPED_TRACE(c.region_state);
    Offer(23, c.region_state == 2 ? std::initializer_list<int32_t>{896} : std::initializer_list<int32_t>{}, 1);
    Files([](FileService& f) { f.Hold(); });
    Open(kFieldInvertPage);
    TouchButton(3);
    int32_t job = 0;
    for (const FileJob* j = File_FirstJob(); j; j = j->next)
      if (j->op == FILE_OP_FIND_SFM) job = j->line;
    ASSERT_GT(job, 0);
    for (const char* file : {"SWR000D001/Mcoded.FMEM_003.SFM", "SWR003D001/Mnamed.FMEM_003.SFM"}) {
      const std::string text = place + file + ",Wed Mar 26 10:20:30 2014,0,3,0,0,0";
      FieldInvert_Proc(LMSG_FILESTATUS, FILE_OP_FIND_SFM, job, reinterpret_cast<intptr_t>(text.c_str()), 0);
    }
    Files([](FileService& f) { f.Release(); });
    ASSERT_TRUE(RunUntilIdle());
    Pass(0);
    EXPECT_EQ(CellText(2, 1), c.name);
    FieldInvert_Proc(LMSG_LISTSEL, 1, 2, 0, 0);
    EXPECT_EQ(BT_GetInhibit(4), 0);
    TouchButton(4);
    std::vector<std::string> sources;
    for (const FileRequest* r = FileSingle_Requests; r; r = r->next) sources.push_back(r->source);
    EXPECT_EQ(sources, (std::vector<std::string>{"MYHOST:" + place + "SWR000D001/Mcoded.FMEM_003.SFM",
                                                 "MYHOST:" + place + "SWR003D001/Mnamed.FMEM_003.SFM"}));
    TouchPaneKey(2);  // No
    Pass(0);
  }
  SafeStrCopy(ActiveSwr[0]->id, kept_id, sizeof ActiveSwr[0]->id);
}

TEST_F(FieldInvertTest, RecordsAreCheckedTimesNeedTheirLengthAndTheTableIsCapped) {
  Offer(23, {896});
  Files([](FileService& f) { f.Hold(); });
  Open(kFieldInvertPage);
  TouchButton(3);
  int32_t job = 0;
  for (const FileJob* j = File_FirstJob(); j; j = j->next)
    if (j->op == FILE_OP_FIND_SFM) job = j->line;
  ASSERT_GT(job, 0);
  const std::string path = "/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/Mclip.FMEM_003.SFM";
  auto record = [&](const std::string& text) {
    FieldInvert_Proc(LMSG_FILESTATUS, FILE_OP_FIND_SFM, job, reinterpret_cast<intptr_t>(text.c_str()), 0);
  };
  record(path + ",Wed Mar 26 10:20:30 2014,0,x,0,1,0");  // a type that is no number: dropped
  EXPECT_EQ(CellText(2, 1), "");
  record(path + ",Wed Mar 26 10:20:30 2014,0,3,v,1,0");  // the value is only kept
  EXPECT_EQ(CellText(2, 1), "clip");
  EXPECT_EQ(CellText(2, 2), "Mar.26.2014 10:20");
  EXPECT_EQ(CellText(2, 4), "_ROUNDCHECK");
  EXPECT_EQ(CellText(2, 3), "");
  record(path + ",Wed Mar 26 10:20,0,3,0,0,1");  // short time
  EXPECT_EQ(CellText(2, 2), "");
  EXPECT_EQ(CellText(2, 3), "_ROUNDCHECK");
  record(path + ",Wed Mar 26 10:20:30 2014,1,3,0,0,0");  // a non-zero result is dropped
  record("/x/SWR000D001/M.FMEM_004.SFM,Wed Mar 26 10:20:30 2014,0,2,0,0,0");  // type 2
  EXPECT_EQ(CellText(3, 1), "");
  Files([](FileService& f) { f.Release(); });
  ASSERT_TRUE(RunUntilIdle());
  // 2000 registers: the table stops at 1024 rows and a record beyond it is dropped.
  FMCtrl_SetRegMax(2000);
  Open(kFieldInvertPage);
  EXPECT_EQ(List_GetRowCount(1), 1024);
}

// Each build names the two disks its own way: on the XPort page's card key and the pane it moves
// off Register, and on the device key and pull-down of the Directory and Field Invert pages.
TEST_F(FilePagesTest, EachPageNamesTheDisksOfItsBuild) {
  const std::string local = build::FourMe ? "Local Disk" : "HDD";
  const std::string removable = build::FourMe ? "Removable\nDisk" : "Memory\nCard";
  FilePaneState[1] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  Open(kXPortPage);
  EXPECT_EQ(page_test::LabelOf(2), removable);
  ASSERT_EQ(FilePaneState[1].device, FILE_DEVICE_HDD);
  EXPECT_EQ(std::string(FilePaneState[1].label), local);
  for (const uint32_t page : {kDirectoryPage, kFieldInvertPage}) {
    SCOPED_TRACE(page);
    Pass(0);
    Open(page);
    TouchButton(1);
    const PaneRecord* pull_down = page_test::TopPane();
    ASSERT_NE(pull_down, nullptr);
    std::vector<std::string> entries;
    for (const PaneButtonRecord* k = pull_down->keys; k && k->id >= 0; ++k) entries.push_back(k->label);
    EXPECT_EQ(entries, (std::vector<std::string>{local, removable}));
    TouchPaneKey(FILE_CODE_CARD);
    ASSERT_TRUE(RunUntilIdle());
    Pass(0);
    EXPECT_EQ(page_test::LabelOf(1), removable);
    TouchButton(1);
    TouchPaneKey(FILE_CODE_HDD);
    ASSERT_TRUE(RunUntilIdle());
    Pass(0);
    EXPECT_EQ(page_test::LabelOf(1), local);
  }
}

}  // namespace
