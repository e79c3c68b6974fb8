// The folder page on a test record: which store it follows, the refused names, making, renaming and
// deleting FMEMFOL folders through the scripted server's file service, and its buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "tests/framememory/fmem_file_harness.h"
#include "tests/support/log_echo.h"

namespace {

using fmem_test::FmemTest;
using fmem_test::kHdd;

// The folder root the page lists while it stands on the hard disk and directory SYSTEM. It ends in
// a slash so that a test can append a name, and a name given to Put with a slash of its own makes
// a folder, not a file.
const std::string kFolders = std::string(kHdd) + "SYSTEM/FMEMFOL/";

class FmemFolderPage : public FmemTest {
 protected:
  // The page shown with its folder list filled.
  void Open() {
    // A failed ASSERT leaves only the function it stands in, so callers wrap Open and Filled in
    // ASSERT_NO_FATAL_FAILURE; otherwise a test would go on with a half-filled list.
    ASSERT_EQ(Show(fmem_test::kFolderPage), fmem_test::kFolderPage);
    Filled();
  }
  // Needed after a step that starts a listing: it runs the pending work to its end, draws one tick
  // and checks that fill is back at 0, so Rows reads a finished list.
  void Filled() {
    ASSERT_TRUE(RunUntilIdle());
    Tick();
    ASSERT_EQ(FmemFolder.fill, 0);
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    // A cell without text becomes an empty string, since a std::string must not be built from a
    // null pointer.
    for (int32_t r = 0; r < FmemFolder.rows; ++r) out.push_back(List_GetCell(1, 1, r) ? List_GetCell(1, 1, r) : "");
    return out;
  }
  // The message of the top pane, which is then closed.
  std::string Message() {
    const std::string text = TopText();
    ClosePopup(GetTopPopup());
    return text;
  }
  // Sent hands over the lines gathered since its last call, so a test calls it once beforehand to
  // drop earlier traffic; commands[0] is then the first file command of the step under test.
  std::vector<std::string> FileCommands() { return page_test::Starting(Sent(), "put File@Access@"); }
};

TEST_F(FmemFolderPage, EnteringFollowsAFileDevicePaneAndItsRememberedDirectoryAndMakesFoldersThere) {
  const std::string dir = build::FourMe ? "CARD" : "/CARD";
  // Pane B's state is prepared before the page is shown, because the page picks up its store on
  // entry. Slot 1 of remembered belongs to the memory card, slot 0 to the hard disk.
  FilePaneState[1].device = FMEM_DEVICE_MEMORY_CARD;
  FilePaneState[1].label = FmemFile_DeviceLabel(FMEM_DEVICE_MEMORY_CARD);
  SafeStrCopy(FilePaneState[1].remembered[1], dir.c_str(), sizeof FilePaneState[1].remembered[1]);
  Put("/mnt/usb/usb1/CARD/FMEMFOL/TRIP/");
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(FmemFolder.device, FMEM_DEVICE_MEMORY_CARD);
  EXPECT_STREQ(FmemFolder.directory, dir.c_str());
  EXPECT_EQ(page_test::LabelOf(1), build::FourMe ? "Removable\nDisk" : "Memory\nCard");
  EXPECT_EQ(page_test::LabelOf(2), dir);
  // No DEFAULT folder was put on the card: the list supplies that entry itself and keeps it first.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFAULT", "TRIP"}));
  // A new folder goes below the card's mount point and the directory, one slash between them in
  // either build.
  Sent();
  FmemFolder_OnNewName("NEWS");
  ASSERT_NO_FATAL_FAILURE(Filled());
  const std::vector<std::string> commands = FileCommands();
  ASSERT_FALSE(commands.empty());
  EXPECT_NE(commands[0].find(",MYHOST:/mnt/usb/usb1/CARD/FMEMFOL/NEWS"), std::string::npos) << commands[0];
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFAULT", "NEWS", "TRIP"}));
}

TEST_F(FmemFolderPage, NewFoldersAreCheckedSanitisedMadeAndListedAgain) {
  Put(kFolders + "NEWS/");
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_EQ(Rows(), (std::vector<std::string>{"DEFAULT", "NEWS"}));
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Make Folder");
  Box_Close();
  for (const char* name : {"con", "Con", "default"}) {
    // The refusal ignores case, so "con" and "Con" fail alike, and the message repeats the name as
    // it was typed.
    FmemFolder_OnNewName(name);
    EXPECT_EQ(Message(), std::string("The name \"") + name + "\" cannot be used.");
  }
  FmemFolder_OnNewName("");
  EXPECT_EQ(Message(), "Empty...");
  // Existing folders are matched without regard to case too: "news" collides with the listed NEWS.
  FmemFolder_OnNewName("news");
  EXPECT_EQ(Message(), "The folder exists already...");
  Sent();
  EXPECT_TRUE(FileCommands().empty());

  // A slash would name a folder b inside a folder a, so it is replaced and one folder a_b is made.
  FmemFolder_OnNewName("a/b");
  ASSERT_NO_FATAL_FAILURE(Filled());
  const std::vector<std::string> commands = FileCommands();
  ASSERT_FALSE(commands.empty());
  // 25 is the length of the expected prefix; the text after the L is left out of the comparison.
  EXPECT_EQ(commands[0].substr(0, 25), "put File@Access@MakeDir#L");
  EXPECT_NE(commands[0].find(",MYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/a_b"), std::string::npos) << commands[0];
  EXPECT_TRUE(std::filesystem::is_directory(root_.At(kFolders + "a_b")));
  // The order ignores case: by byte values NEWS would come before a_b.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFAULT", "a_b", "NEWS"}));
}

TEST_F(FmemFolderPage, RenameAndDeleteWorkOnTheSelectedFolder) {
  // The file inside makes the later deletion remove a folder that has contents.
  Put(kFolders + "NEWS/SWR000D001/MA.FMEM_001.SFM");
  Put(kFolders + "SPORT/");
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_EQ(FmemFolder_OnListSel(1), 0);  // NEWS
  ASSERT_EQ(FmemFolder_Rename(), 0);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Rename Folder");
  Box_Close();
  Sent();
  // The selected folder's own name in another case counts as no change: no message opens and, as
  // the check below shows, no command goes out.
  FmemFolder_OnRenameName("news");
  EXPECT_EQ(GetTopPopup(), 0);
  FmemFolder_OnRenameName("sport");
  EXPECT_EQ(Message(), "The folder exists already...");
  EXPECT_TRUE(FileCommands().empty());

  // Delete only asks. The work starts when the answer 1 reaches FmemFolder_OnDeleteAnswer, which
  // the test calls itself after closing the pane.
  ASSERT_EQ(FmemFolder_Delete(), 0);
  EXPECT_EQ(TopText(), "This operation will cause the folder and the\ndata to be deleted.\n\nContinue?");
  ClosePopup(GetTopPopup());
  ShellRecorder shell;
  ASSERT_EQ(FmemFolder_OnDeleteAnswer(1), 0);
  // The pane's id is kept now, because the check that it has closed comes after the deletion,
  // whatever the field holds by then.
  const int32_t progress = FmemFolder.progress_pane;
  EXPECT_EQ(TopText(), "Deleting now...");
  const std::string log = LogEcho([this] { ASSERT_NO_FATAL_FAILURE(Filled()); });
  EXPECT_FALSE(std::filesystem::exists(root_.At(kFolders + "NEWS")));
  EXPECT_FALSE(IsPopupOpen(progress));
  EXPECT_NE(log.find("Sync..."), std::string::npos);
  EXPECT_NE(log.find("...done"), std::string::npos);
  EXPECT_EQ(shell.Commands(), (std::vector<std::string>{"/bin/sync", "/bin/sync"}));  // through the device shell
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFAULT", "SPORT"}));

  // With NEWS gone the rows have moved up, so row 1 is now SPORT, and that is the folder renamed
  // to RUGBY.
  ASSERT_EQ(FmemFolder_OnListSel(1), 0);
  FmemFolder_OnRenameName("RUGBY");
  ASSERT_NO_FATAL_FAILURE(Filled());
  EXPECT_TRUE(std::filesystem::is_directory(root_.At(kFolders + "RUGBY")));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFAULT", "RUGBY"}));
}

TEST_F(FmemFolderPage, ButtonsFollowTheListAndNetworkNeedsTheMount) {
  // Gives F11 to F21; with DEFAULT that is 12 rows, the count at which button 49, which makes
  // folders, is greyed.
  for (int i = 1; i <= 11; ++i) Put(kFolders + "F" + std::to_string(10 + i) + "/");
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(FmemFolder.rows, 12);
  EXPECT_EQ(BT_GetInhibit(49), 1);
  EXPECT_EQ(BT_GetInhibit(50), 1);
  FmemFolder_OnListSel(0);  // DEFAULT
  EXPECT_EQ(BT_GetInhibit(50), 1);
  EXPECT_EQ(BT_GetInhibit(51), 1);
  // The knob counts from 1, so 2 is row 1, F11, whose buttons are free, while 13 lies one past the
  // twelve rows and is refused.
  FmemFolder_OnRowKnob(2);
  EXPECT_EQ(BT_GetInhibit(50), 0);
  EXPECT_EQ(BT_GetInhibit(51), 0);
  EXPECT_EQ(FmemFolder_OnRowKnob(13), -1);

  auto network_offered = [] {
    FmemFolder_OpenDevicePopup();
    bool found = false;
    // The keys end at a negative id, and a key may have no label, so the label is tested before it
    // is compared.
    for (const PaneButtonRecord* k = page_test::TopPane()->keys; k && k->id >= 0; ++k)
      found = found || (k->label && std::string(k->label) == "Network");
    ClosePopup(GetTopPopup());
    return found;
  };
  EXPECT_FALSE(network_offered());
  NfsMounted = 1;
  EXPECT_TRUE(network_offered());
  // SetDevice takes a pull-down code, FMEM_CODE_, whereas the device field holds an FMEM_DEVICE_
  // value.
  FmemFolder_SetDevice(FMEM_CODE_NETWORK);
  EXPECT_EQ(FmemFolder.device, FMEM_DEVICE_NETWORK);
  ASSERT_NO_FATAL_FAILURE(Filled());
  EXPECT_EQ(FmemFolder_SetDir(99), -1);
  FmemFolder_SetDevice(FMEM_CODE_HDD);
  ASSERT_NO_FATAL_FAILURE(Filled());
}

// The Directory pane lists the store's directories; an answer becomes the page's directory and the
// one it remembers for the store, and the folders are listed again; an answer out of range lists
// nothing again.
TEST_F(FmemFolderPage, ADirectoryAnswerListsThatDirectorysFoldersAndIsRemembered) {
  Put(kFolders + "NEWS/");
  Put(std::string(kHdd) + "SPORTS/FMEMFOL/RUGBY/");
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_EQ(Rows(), (std::vector<std::string>{"DEFAULT", "NEWS"}));
  ASSERT_EQ(FmemFolder_OpenDirPopup(), 0);
  ASSERT_NE(FmemFolder.dir_pane, 0);
  const FmemDirList* dirs = FmemDirList_Of(FMEM_DEVICE_HDD);
  ASSERT_NE(dirs, nullptr);
  const std::vector<std::string> names = Names(*dirs);
  // The position is looked up, not assumed, because fixed entries may stand ahead of the sorted
  // names.
  const auto at = std::find(names.begin(), names.end(), "SPORTS");
  ASSERT_NE(at, names.end());
  // The pane's answer: it closes and quits with the entry's code.
  const auto answer = [](intptr_t code) {
    const int32_t pane = FmemFolder.dir_pane;
    ClosePopup(pane);
    DispatchMessage(LMSG_PANEQUIT, pane, code, 0, 0);
  };
  Sent();
  // Answer codes count from 1: an entry at index 1 has code 2.
  answer((at - names.begin()) + 1);
  EXPECT_STREQ(FmemFolder.directory, "SPORTS");
  EXPECT_STREQ(FmemFolder.remembered[0], "SPORTS");
  EXPECT_EQ(page_test::LabelOf(2), "SPORTS");
  ASSERT_NO_FATAL_FAILURE(Filled());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFAULT", "RUGBY"}));

  ASSERT_EQ(FmemFolder_OpenDirPopup(), 0);
  Sent();
  // One past the last code: with three names the codes are 1 to 3 and this sends 4. The directory
  // stays, and fill is checked without running anything, so a listing started by mistake would
  // show.
  answer(static_cast<intptr_t>(names.size()) + 1);
  EXPECT_STREQ(FmemFolder.directory, "SPORTS");
  EXPECT_EQ(FmemFolder.fill, 0);
  EXPECT_TRUE(page_test::Starting(Sent(), "put File@").empty());
}

TEST_F(FmemFolderPage, ListedDotNamesNeverBecomeFolders) {
  Put(kFolders + "NEWS/");
  const std::string listed = std::string(kHdd) + "SYSTEM/FMEMFOL/";
  // Such entries cannot be made as real folders, so they are added to the service's listing reply
  // directly.
  Files([&](FileService& f) {
    for (const char* e : {".", "..", "...", "a/b"})
      f.AddListingEntry("Access@ListDir", listed + e + "/,Thu Jan 02 12:34:56 2014");
  });
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFAULT", "NEWS"}));
  char path[256];
  // The path builder refuses ".." on its own account as well, so the rule does not rest on the
  // list filter alone.
  EXPECT_EQ(FmemFolder_MakePath("..", path, sizeof path), -1);
  EXPECT_EQ(FmemFolder_MakePath("NEWS", path, sizeof path), 0);
  EXPECT_STREQ(path, "MYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/NEWS");
}

}  // namespace
