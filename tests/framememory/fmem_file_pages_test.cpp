// The frame-memory file pages A and B on test records: the copy keys' words and the choosers, the
// selected block and its range text, File Edit, the kind buttons, and page B's rename, delete and
// convert on Register (frame-memory commands) and on the HDD (file jobs of the scripted server).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/net.h"
#include "tests/framememory/fmem_pages_harness.h"

namespace {

using fmem_test::FmemPagesTest;
using fmem_test::kHdd;
using fmem_test::kPageA;
using fmem_test::kPageB;

// The directory that OnHdd() fills and that the delete and convert tests look into afterwards. The
// server's commands name the same place as MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/,
// which is why the expected command texts spell that path out.
const std::string kUnitDir = std::string(kHdd) + "SYSTEM/FRAMEMEM/SWR000D001/";

class FmemFilePageA : public FmemPagesTest {};

// The words of keys 5 and 6 come from the pair of devices. Key 5 copies from pane A to pane B and
// key 6 the other way, so Register to a store reads "Save", a store to Register "Load", and a
// store to a store "Copy". A pane on Register has no directory, so its directory key (2 for A, 4
// for B) is greyed with inhibit 1.
TEST_F(FmemFilePageA, CopyKeysAndDirKeysFollowThePanes) {
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  EXPECT_EQ(page_test::LabelOf(5), "Save");
  EXPECT_EQ(page_test::LabelOf(6), "Load");
  EXPECT_EQ(page_test::LabelOf(1), "Register");
  EXPECT_EQ(page_test::LabelOf(3), FilePaneState[1].label);
  EXPECT_EQ(page_test::LabelOf(9), "DEFAULT");
  EXPECT_EQ(BT_GetInhibit(2), 1) << "Dir A greyed on Register";
  EXPECT_EQ(BT_GetInhibit(4), 0);

  // Pane A must take over pane B's store before pane B is set to Register, or the store's state
  // would be lost. Writing the state directly redraws nothing, hence the explicit
  // FmemFile_SetButtonLabels() after each change.
  FilePaneState[0] = FilePaneState[1];
  FilePaneState[1].device = FMEM_DEVICE_REGISTER;
  FilePaneState[1].label = "Register";
  FmemFile_SetButtonLabels();
  EXPECT_EQ(page_test::LabelOf(5), "Load");
  EXPECT_EQ(page_test::LabelOf(6), "Save");
  EXPECT_EQ(BT_GetInhibit(2), 0);
  EXPECT_EQ(BT_GetInhibit(4), 1);
  FilePaneState[1] = FilePaneState[0];
  FmemFile_SetButtonLabels();
  EXPECT_EQ(page_test::LabelOf(5), "Copy");
  EXPECT_EQ(page_test::LabelOf(6), "Copy");
}

// Code 256 is Register and drops out of a pane's list while the other pane is on Register, so the
// two panes cannot both be set to it from here. Code 1024 is the network and is listed while
// NfsMounted is set.
TEST_F(FmemFilePageA, TheDevicePullDownOffersRegisterBesideAStoreAndNetworkWhileMounted) {
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  TouchButton(1);
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_EQ(page_test::TopPane()->x, 110);
  EXPECT_EQ(PaneCodes(), (std::vector<int32_t>{256, 512, 768}));
  ClosePopup(GetTopPopup());
  NfsMounted = 1;
  TouchButton(1);
  EXPECT_EQ(PaneCodes(), (std::vector<int32_t>{256, 512, 768, 1024}));
  ClosePopup(GetTopPopup());
  FilePaneState[1].device = FMEM_DEVICE_REGISTER;
  TouchButton(1);
  EXPECT_EQ(PaneCodes(), (std::vector<int32_t>{512, 768, 1024})) << "pane B on Register: no Register for A";
  ClosePopup(GetTopPopup());
  // Pane B's pull-down in the same way beside pane A.
  FilePaneState[1].device = FMEM_DEVICE_HDD;
  // With pane B back on a store, pane A is the one pane on Register, so a missing 256 in pane B's
  // list can come from pane A alone.
  FilePaneState[0].device = FMEM_DEVICE_REGISTER;
  TouchButton(3);
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_EQ(page_test::TopPane()->x, 460);
  EXPECT_EQ(PaneCodes(), (std::vector<int32_t>{512, 768, 1024})) << "pane A on Register: no Register for B";
  ClosePopup(GetTopPopup());
  FilePaneState[0].device = FMEM_DEVICE_HDD;
  TouchButton(3);
  EXPECT_EQ(PaneCodes(), (std::vector<int32_t>{256, 512, 768, 1024}));
  ClosePopup(GetTopPopup());
  NfsMounted = 0;
}

TEST_F(FmemFilePageA, MemoryCardTakesItsRememberedDirectoryAndACancelledChooserStillReloads) {
  // The two builds put the separating slash in different places: "/mnt/usb/usb1/" with "CARD", or
  // "/mnt/usb/usb1" with "/CARD". Both join to /mnt/usb/usb1/CARD, where the test file is put. A
  // change to one of the two strings needs the matching change to the other.
  const std::string dir = build::FourMe ? "CARD" : "/CARD";
  // Slot 1 of the remembered directories belongs to the memory card. Choosing the card copies it
  // into the pane's directory and onto key 2.
  SafeStrCopy(FilePaneState[0].remembered[1], dir.c_str(), sizeof FilePaneState[0].remembered[1]);
  Put("/mnt/usb/usb1/CARD/FRAMEMEM/SWR000D001/MLOGO.FMEM_001.SFM");
  SafeStrCopy(GL_ImportDataPath, build::FourMe ? "/mnt/usb/usb1/" : "/mnt/usb/usb1", IMPORT_PATH_SIZE);
  Stills({"ONE"});
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  TouchButton(1);
  // Code 768 is the memory card. The choice starts a read through the file service, so the rows
  // are there once RunUntilIdle() has let it finish.
  TouchPaneKey(768);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(FilePaneState[0].device, FMEM_DEVICE_MEMORY_CARD);
  EXPECT_EQ(std::string(FilePaneState[0].directory), dir);
  EXPECT_EQ(page_test::LabelOf(1), build::FourMe ? "Removable\nDisk" : "Memory\nCard");
  EXPECT_EQ(page_test::LabelOf(2), dir);
  EXPECT_EQ(FmemPanes[0].row_count, 1) << "the card's LOGO";
  EXPECT_EQ(BT_GetInhibit(2), 0);

  // Back on Register, a new register comes with the reload of a cancelled chooser.
  FilePaneState[0].device = FMEM_DEVICE_REGISTER;
  // A register pane is filled within the call itself, so its rows can be checked without running
  // the server.
  FmemFile_LoadPane(FMEM_PANE_A);
  ASSERT_EQ(FmemPanes[0].row_count, 1);
  FmemFile_Quiet = 1;  // the model changes without its refresh
  Register(5, "MTWO");
  FmemFile_Quiet = 0;
  TouchButton(1);
  // The quit message carries the id of the pane that closed, so the id has to be read before
  // ClosePopup(). No key was touched, which makes this a cancelled chooser: the device stays as it
  // was, but the rows are read again and go from one to two.
  const int32_t pane = GetTopPopup();
  ASSERT_NE(pane, 0);
  ClosePopup(pane);
  DispatchMessage(LMSG_PANEQUIT, pane, 0, 0, 0);
  EXPECT_EQ(FmemPanes[0].row_count, 2);
  EXPECT_EQ(FilePaneState[0].device, FMEM_DEVICE_REGISTER);
}

// A block of n rows may start no lower than row_count - n. With 12 rows and a count of 5 the last
// start is row 7, so choosing row 10 lands on row 7. Rows count from 0 but the knob and the range
// text from 1, which gives knob value 8 and the text "8 ... 12".
TEST_F(FmemFilePageA, TheBlockIsPulledBackIntoThePanesAndTheRangeTextShowsIt) {
  Stills({"S01", "S02", "S03", "S04", "S05", "S06", "S07", "S08", "S09", "S10", "S11", "S12"});
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  ASSERT_EQ(FmemPanes[0].row_count, 12);
  DispatchMessage(LMSG_KNOBVAR, 3, 5, 0, 0);
  ASSERT_EQ(FmemFile_SelCount, 5);
  DispatchMessage(LMSG_LISTSEL, 1, 10, 0, 0);
  EXPECT_EQ(FmemPanes[0].current_row, 7);
  EXPECT_EQ(page_test::KnobWithId(1)->value, 8);
  // The range text is drawn by the tick and not by the selection message, so it cannot be checked
  // before this.
  Tick();
  EXPECT_TRUE(RangeShows(120, "8 ... 12"));
  // The valid rows here are 0 to 11, and the row knob starts at 1. Row 12 and knob value 0 are the
  // first values outside each range, and both are refused with -1.
  EXPECT_EQ(FmemFile_OnListSelA(12), -1) << "past the rows";
  EXPECT_EQ(FmemFile_OnRowKnobA(0), -1);

  // Knob 3 pulls a short pane back: A 3 rows at row 2, B 10 rows.
  FmemPanes[0].row_count = 3;
  // Four rows do not fit into pane A's three, so its start would come out as 3 - 4 = -1 and has to
  // stop at row 0. The count itself stays at 4, because FmemFile_SelMax allows for the longer pane
  // B.
  FmemPanes[0].current_row = 2;
  FmemPanes[1].row_count = 10;
  FmemFile_SelMax = 10;
  FmemFile_SelCount = 1;
  DispatchMessage(LMSG_KNOBVAR, 3, 4, 0, 0);
  EXPECT_EQ(FmemFile_SelCount, 4);
  EXPECT_EQ(FmemPanes[0].current_row, 0);
  EXPECT_EQ(page_test::KnobWithId(1)->value, 1);

  // The ALL key of list 2: the larger row count, both panes from row 0.
  FmemPanes[1].current_row = 6;
  // Setting the flag alone changes no selection; the LMSG_LISTFLASH message makes the page act on
  // it. The count becomes the larger of 3 and 10 rows, and list 1 gets its ALL flag too although
  // the key belongs to list 2.
  List_SetAll(2, 1);
  DispatchMessage(LMSG_LISTFLASH, 2, 0, 0, 0);
  EXPECT_EQ(FmemFile_SelCount, 10);
  EXPECT_EQ(FmemPanes[0].current_row, 0);
  EXPECT_EQ(FmemPanes[1].current_row, 0);
  EXPECT_EQ(List_IsAll(1), 1);
}

// The second message argument tells the two kinds of change apart. With 1 it is a thumbnail alone,
// and the pane keeps its row 2. With 0 the next tick rebuilds the pane, which shows by the current
// row going back to 0.
TEST_F(FmemFilePageA, FileEditCopiesPaneAIntoPaneCAndAThumbnailAloneChangesNothing) {
  Stills({"A", "B", "C"});
  FMCtrl_FolderNameSenseMsg("1,NEWS");
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  FmemPanes[0].current_row = 2;
  DispatchMessage(LMSG_FMCTRLCHANGE, 0, 1, 0, 0);
  Tick();
  EXPECT_EQ(FmemPanes[0].current_row, 2);
  DispatchMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
  Tick();  // the pass's tick takes the change
  EXPECT_EQ(FmemPanes[0].current_row, 0) << "rebuilt";

  // A row other than 0 shows that File Edit hands over the position as well as the rows. Pane C is
  // filled as soon as the key is touched, while the page change is only requested and takes place
  // in Pass(). Page B must then keep those rows.
  FmemPanes[0].current_row = 1;
  TouchButton(7);
  EXPECT_EQ(RequestedPageId, kPageA | 1u);
  EXPECT_EQ(FilePaneState[2].device, FMEM_DEVICE_REGISTER);
  EXPECT_EQ(FmemPanes[2].current_row, 1);
  EXPECT_EQ(FmemPanes[2].row_count, 3);
  Pass();
  ASSERT_EQ(CurrentPageId, kPageB);
  EXPECT_EQ(FmemPanes[2].row_count, 3);
  EXPECT_STREQ(List_GetColumnTitle(1, build::FourMe ? 3 : 4), "Ancillary");
}

// The choosers and the find pane open beside the key that asks for them (the directory pane has a
// place of its own).
TEST_F(FmemFilePageA, ChoosersAndTheFindPaneOpenAtTheirPlaces) {
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  // Each entry is a key with the x and y of the pane it opens. Keys 1 and 3 have the same x, 110
  // and 460, as in the test of the device pull-downs.
  ExpectPanesOpenAt({{1, 110, 130}, {3, 460, 130}, {9, 310, 130}, {10, 570, 130}, {12, 301, 445}, {11, 410, 445}});
}

TEST_F(FmemFilePageA, AFolderChangeReadsEveryRegisterPaneAgain) {
  Stills({"A", "B", "C"});
  FilePaneState[1].device = FMEM_DEVICE_REGISTER;
  FilePaneState[1].label = FmemFile_DeviceLabel(FMEM_DEVICE_REGISTER);
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  ASSERT_EQ(FmemPanes[1].row_count, 3);
  // Both panes leave row 0 first, since a pane that is read again returns there. Without this step
  // an untouched pane would look just like a reloaded one. Unlike LMSG_FMCTRLCHANGE, the folder
  // message takes effect without a tick.
  FmemPanes[0].current_row = FmemPanes[1].current_row = 1;
  DispatchMessage(LMSG_FMFOLDERCHANGE, 0, 0, 0, 0);
  EXPECT_EQ(FmemPanes[0].current_row, 0);
  EXPECT_EQ(FmemPanes[1].current_row, 0) << "pane B's rows follow the folders too";
}

// The lists show the block that the copy, export and edits act on: after the load, after the
// count knob (which turns ALL off) and on page B.
TEST_F(FmemFilePageA, TheListsMarkTheSelectedBlockAfterTheLoadAndTheCountKnob) {
  Stills({"S01", "S02", "S03", "S04", "S05", "S06", "S07", "S08"});
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  ASSERT_EQ(FmemPanes[0].row_count, 8);
  // Collects the rows a list draws as selected, in rising order, so that a test can compare the
  // whole block and not just its first row.
  const auto marked = [](int32_t list, int32_t rows) {
    std::vector<int32_t> out;
    for (int32_t r = 0; r < rows; ++r)
      if (List_IsRowSelected(list, r)) out.push_back(r);
    return out;
  };
  EXPECT_EQ(marked(1, 8), std::vector<int32_t>{0});
  // The start row is set before the count: row 2 with a count of 3 marks rows 2, 3 and 4, which
  // fit into the eight rows without being pulled back.
  DispatchMessage(LMSG_LISTSEL, 1, 2, 0, 0);
  DispatchMessage(LMSG_KNOBVAR, 3, 3, 0, 0);
  EXPECT_EQ(marked(1, 8), (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(List_IsAll(1), 0);
  TouchButton(7);
  Pass();
  ASSERT_EQ(CurrentPageId, kPageB);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(marked(1, 8).size(), 3u) << "pane C's block of three";
}

// File Edit copies the pane's device, label and current directory, together with the owner of its
// folder list, but not the remembered directories. Pane C therefore keeps "KEEP" in slot 0 and
// "SYSTEM" in the other two, and pane A's "CARD" and "NET" do not appear there.
TEST_F(FmemFilePageA, FileEditHandsOverThePanesPlaceButPaneCKeepsItsOwnRememberedDirectories) {
  FilePaneState[0] = {FMEM_DEVICE_HDD, "HDD", "NEWS", {"NEWS", "CARD", "NET"}};
  SafeStrCopy(FilePaneState[2].remembered[0], "KEEP", sizeof FilePaneState[2].remembered[0]);
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  TouchButton(7);
  EXPECT_EQ(FilePaneState[2].device, FMEM_DEVICE_HDD);
  EXPECT_STREQ(FilePaneState[2].label, FilePaneState[0].label);
  EXPECT_STREQ(FilePaneState[2].directory, "NEWS");
  EXPECT_EQ(FmemPanes[2].folder_owner, FMEM_DEVICE_HDD);
  EXPECT_STREQ(FmemPanes[2].folder_owner_dir, "NEWS");
  for (int32_t d = 0; d < 3; ++d) EXPECT_STREQ(FilePaneState[2].remembered[d], d == 0 ? "KEEP" : "SYSTEM") << d;
}

// ---- Kind buttons --------------------------------------------------------------------------------

class FmemKindButtons : public FmemPagesTest {};

// The buttons stand 69 pixels apart: Still at 334, Clip at 403, and a third would be at 472.
// Column 334 + 62 = 396 lies in the gap before Clip, and 482 lies where no button is drawn, so
// neither touch changes the kind. With extended capacity the row starts one step further left, at
// 334 - 69 = 265.
TEST_F(FmemKindButtons, ExtendedCapacityAddsExtClipAndAllAndGapsSelectNothing) {
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  EXPECT_EQ(FmemFile_KindBase, 334);
  EXPECT_TRUE(ShowsImage(334, 126, IMG_PSELm_on));
  EXPECT_TRUE(ShowsImage(403, 126, IMG_PSELm_off));
  EXPECT_FALSE(ShowsImage(472, 126, IMG_PSELm_off)) << "no Ext Clip without extended capacity";
  Touch(334 + 62, 140);
  EXPECT_EQ(FmemFile_Kind, FMEM_KIND_STILL);
  Touch(472 + 10, 140);
  EXPECT_EQ(FmemFile_Kind, FMEM_KIND_STILL);
  Touch(403, 140);  // a button's first column
  EXPECT_EQ(FmemFile_Kind, FMEM_KIND_CLIP);
  Tick();
  EXPECT_TRUE(ShowsImage(403, 126, IMG_PSELm_on));

  FMCtrl_ExtendedCapacityMsg("1");
  // Going to page B and back makes page A be entered again, and the row's new start is checked
  // after that entry.
  ASSERT_NO_FATAL_FAILURE(Open(kPageB));
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  EXPECT_EQ(FmemFile_KindBase, 265);
  EXPECT_TRUE(ShowsImage(265 + 138, 126, IMG_PSELm_off));
  if (build::FourMe) {
    // In this build the row is Still, Clip and All, so All stands at the third place, 265 + 2 * 69
    // = 403. The other build has Ext Clip there and All one step further, at 265 + 3 * 69 = 472.
    EXPECT_EQ(FmemFile_KindPositions(), 3);
    EXPECT_EQ(FmemFile_KindAt(2), FMEM_KIND_ALL);
    Touch(265 + 138, 140);
    EXPECT_EQ(FmemFile_Kind, FMEM_KIND_ALL);
  } else {
    EXPECT_TRUE(ShowsImage(265 + 207, 126, IMG_PSELm_off));
    Touch(265 + 207, 140);
    EXPECT_EQ(FmemFile_Kind, FMEM_KIND_ALL);
  }
  FMCtrl_ExtendedCapacityMsg("0");
}

// The row starts at 100 here with the same step of 69, so Ext Clip stands at 238 and All would
// stand at 307. Nothing may be drawn at 307 even with extended capacity, where pages A and B would
// show All.
TEST_F(FmemKindButtons, TheXPortRowHasNoAllAndNothingOutsideNewFrameMemoryMode) {
  FMCtrl_ExtendedCapacityMsg("1");
  ASSERT_NO_FATAL_FAILURE(Open(fmem_test::kXPort));
  EXPECT_EQ(FmemFile_KindBase, 100);
  EXPECT_TRUE(ShowsImage(100, 76, IMG_PSELm_on));
  if (!build::FourMe) {
    EXPECT_TRUE(ShowsImage(238, 76, IMG_PSELm_off));
  }
  EXPECT_FALSE(ShowsImage(307, 76, IMG_PSELm_off));
  NewFrameMemoryMode = 0;
  EXPECT_EQ(FmemFile_DrawKindButton(0), -1);
  NewFrameMemoryMode = 1;
  FMCtrl_ExtendedCapacityMsg("0");
}

// ---- Page B --------------------------------------------------------------------------------------

class FmemFilePageB : public FmemPagesTest {
 protected:
  // Page B on pane A's copy, its pane at row 0.
  void OpenB() {
    // Fatal assertions leave just the function they stand in, so callers wrap OpenB() in
    // ASSERT_NO_FATAL_FAILURE as well. The Sent() after it throws away the commands of opening the
    // page, so that the next Sent() returns the test's own.
    ASSERT_NO_FATAL_FAILURE(OpenPageB());
    Sent();
  }
  // Call this before OpenB(), since page B starts from a copy of pane A's state. Once page B is
  // open, pane C has to be given the state and loaded by hand, as the test of mixed banks does.
  void OnHdd(const std::vector<std::string>& files) {
    for (const std::string& f : files) Put(kUnitDir + f);
    FilePaneState[0].device = FMEM_DEVICE_HDD;
    FilePaneState[0].label = FmemFile_DeviceLabel(FMEM_DEVICE_HDD);
    FilePaneState[1].device = FMEM_DEVICE_REGISTER;
  }
  // Takes the text before closing the popup that holds it. Closing it here lets a following check
  // for an open box or a further message start clean.
  std::string Message() {
    const std::string text = TopText();
    ClosePopup(GetTopPopup());
    return text;
  }
};

// Several stills get the typed name plus a four-digit number that counts from 0000 in list order.
// The list is sorted by name, so THREE comes before TWO and gets 0001. The queue holds 8 entries:
// five commands, and a wait for each of the three renames.
TEST_F(FmemFilePageB, ANumberedStillRenameOnRegisterRunsInOneSequence) {
  Stills({"ONE", "TWO", "THREE"});
  ASSERT_NO_FATAL_FAILURE(OpenB());
  ASSERT_EQ(FmemPanes[2].row_count, 3);
  FmemFile_SelCount = 3;
  ASSERT_EQ(FmemFileB_Rename(), 0);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  Box_Close();
  // The keyboard's answer handler is called directly, so the box is closed by hand first.
  FmemFileB_OnRenameName("AB");
  EXPECT_EQ(Net_TextQueueCount(), 8) << "each rename with its queued wait";
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Frame Mem@Clip@Rename Sequence#1",
                                              "put Frame Mem@File@Rename Thumbnail@Single#MONE,MAB0000",
                                              "put Frame Mem@File@Rename Thumbnail@Single#MTHREE,MAB0001",
                                              "put Frame Mem@File@Rename Thumbnail@Single#MTWO,MAB0002",
                                              "put Frame Mem@Clip@Rename Sequence#0"}));
}

// The keyboard offers the name without its last A, but the command must still give the old name in
// full, or the device would not find the file. The M and S files of one still are renamed
// together, each keeping its first letter. A single still needs no Rename Sequence commands around
// it.
TEST_F(FmemFilePageB, OneStillKeepsItsWholeOldNameAndAClipRenamesEveryFrame) {
  Register(1, "MLOGOA");
  Register(2, "SLOGOA");
  ASSERT_NO_FATAL_FAILURE(OpenB());
  ASSERT_EQ(FmemFileB_Rename(), 0);
  EXPECT_STREQ(BoxCurrent.title, "File Name");
  EXPECT_STREQ(BoxCurrent.entry, "LOGO") << "the A of a function-31 still goes";
  EXPECT_EQ(BoxCurrent.max_length, 7);
  Box_Close();
  FmemFileB_OnRenameName("NEWS");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Frame Mem@File@Rename Thumbnail@Single#MLOGOA,MNEWS",
                                              "put Frame Mem@File@Rename Thumbnail@Single#SLOGOA,SNEWS"}));
  FmemFileB_OnRenameName("NEW:S");  // sanitised: "NEW_S"
  EXPECT_EQ(page_test::Containing(Sent(), "NEW_S").size(), 2u);
  FmemFileB_OnRenameName("LOGO");
  Sent();
  FmemFileB_OnRenameName("");
  EXPECT_EQ(Message(), "Empty...");

  // Taking the register count down to 0 and up again empties the registers, so that the clip's six
  // files are the sole content.
  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(50);
  int32_t n = 1;
  for (const char* f : {"MCL0000", "SCL0000", "MCL0001", "SCL0001", "MCL0002", "SCL0002"}) Register(n++, f);
  FmemFile_Kind = FMEM_KIND_CLIP;
  // The kind was set directly, so pane C has to be read again to show clips. The six files, three
  // frames with M and S each, make one row.
  FmemFile_LoadPane(FMEM_PANE_C);
  ASSERT_EQ(FmemPanes[2].row_count, 1);
  Sent();
  FmemFileB_OnRenameName("CN");
  // The frame number of each file is kept and just the name before it changes, with M ahead of S
  // for every frame. One clip is enough to need the sequence commands, since it covers several
  // files.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Frame Mem@Clip@Rename Sequence#1",
                                              "put Frame Mem@File@Rename Thumbnail@Single#MCL0000,MCN0000",
                                              "put Frame Mem@File@Rename Thumbnail@Single#SCL0000,SCN0000",
                                              "put Frame Mem@File@Rename Thumbnail@Single#MCL0001,MCN0001",
                                              "put Frame Mem@File@Rename Thumbnail@Single#SCL0001,SCN0001",
                                              "put Frame Mem@File@Rename Thumbnail@Single#MCL0002,MCN0002",
                                              "put Frame Mem@File@Rename Thumbnail@Single#SCL0002,SCN0002",
                                              "put Frame Mem@Clip@Rename Sequence#0"}));
}

TEST_F(FmemFilePageB, ATakenNameAndMixedBanksAreRefusedWithTheirMessages) {
  Stills({"LOGO", "NEWS"});
  ASSERT_NO_FATAL_FAILURE(OpenB());
  FmemFileB_OnRenameName("NEWS");
  EXPECT_EQ(Message(), "This name is already existing in\n\"Default.\" folder.\nPlease enter other name.");
  EXPECT_TRUE(Sent().empty());

  FMCtrl_ExtendedCapacityMsg("1");
  FmemFile_Kind = FMEM_KIND_ALL;
  OnHdd({"MA.FMEM_001.SFM", "MB.FMEX_001.SFM"});
  // FMEM and FMEX files belong to different banks. Kind All is needed to have both in one list,
  // and the count of 2 puts both into the block. The rename is then refused before the keyboard
  // opens.
  FilePaneState[2] = FilePaneState[0];
  ASSERT_TRUE(Load(FMEM_PANE_C));
  ASSERT_EQ(FmemPanes[2].row_count, 2);
  FmemFile_SelCount = 2;
  EXPECT_EQ(FmemFileB_Rename(), -1);
  // The title has to be checked first, because Message() closes the popup it reads.
  EXPECT_EQ(Popup_Find(GetTopPopup())->title, std::string("Rename"));
  EXPECT_EQ(Message(), "This operation is inhibited because of the\nillegal combination in the selected files.");
  EXPECT_EQ(Box_GetOpenKind(), 0);
  FMCtrl_ExtendedCapacityMsg("0");
}

// A clip is deleted by one command with the clip's name, however many frames it has; here 25
// registers make one row. The two queue entries are the command and its wait. The number before
// the name is 0 for a clip of M files alone and becomes 1 once S files are registered too.
TEST_F(FmemFilePageB, ARegisterClipDeleteWaitsTenTimesItsFrames) {
  int32_t n = 1;
  for (int32_t f = 0; f < 25; ++f) {
    char name[16];
    std::snprintf(name, sizeof name, "MCLIP%04d", f);
    Register(n++, name);
  }
  FmemFile_Kind = FMEM_KIND_CLIP;
  ASSERT_NO_FATAL_FAILURE(OpenB());
  ASSERT_EQ(FmemPanes[2].row_count, 1);
  ASSERT_EQ(FmemFileB_Delete(), 0);
  EXPECT_EQ(TopText(), "This operation will cause the data to be\ndeleted in the file.\n\nContinue?");
  TouchPaneKey(1);
  EXPECT_EQ(Net_TextQueueCount(), 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Frame Mem@Clip@Delete#0,MCLIP"});
  for (const char* f : {"SCLIP0000", "SCLIP0001"}) Register(n++, f);
  FmemFile_LoadPane(FMEM_PANE_C);
  // On Register the answer alone is enough to send the command, with no question opened before it.
  // On a store the question has already built the list of file requests that the answer works on.
  FmemFileB_OnDeleteAnswer(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Frame Mem@Clip@Delete#1,MCLIP"});
}

TEST_F(FmemFilePageB, AnHddDeleteAnsweredYesRemovesTheFilesAndNoFreesTheList) {
  OnHdd({"MLOGO.FMEM_001.SFM", "SLOGO.FMEM_002.SFM"});
  ASSERT_NO_FATAL_FAILURE(OpenB());
  ASSERT_EQ(FmemPanes[2].row_count, 1);
  // Asking the question already builds one request for each file of the row, here M and S, with
  // empty destinations because nothing is copied. Whoever answers No must free that list, or it
  // would outlive the question. The second call therefore has to build it anew.
  ASSERT_EQ(FmemFileB_Delete(), 0);
  EXPECT_EQ(Destinations(), (std::vector<std::string>{"", ""}));
  ASSERT_EQ(FmemFileB_OnDeleteAnswer(0), 0);
  EXPECT_EQ(FmemFile_Requests, nullptr);
  ClosePopup(GetTopPopup());

  ASSERT_EQ(FmemFileB_Delete(), 0);
  TouchPaneKey(1);
  // The removals run as file jobs, and pane C is read again after them, so files and rows are
  // checked once the server is idle.
  ASSERT_TRUE(RunUntilIdle());
  const std::vector<std::string> removes = page_test::Starting(server_.Lines(), "put File@Access@Remove#L");
  ASSERT_EQ(removes.size(), 2u);
  EXPECT_NE(removes[0].find(",MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/MLOGO.FMEM_001.SFM"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(root_.At(kUnitDir + "MLOGO.FMEM_001.SFM")));
  EXPECT_FALSE(std::filesystem::exists(root_.At(kUnitDir + "SLOGO.FMEM_002.SFM")));
  EXPECT_EQ(FmemPanes[2].row_count, 0) << "pane C read again";
}

// The clip changes bank by renaming its files from FMEM to FMEX. The old numbers 005 to 007 are
// not kept: the frames take the lowest free numbers of the other bank, 001 to 003, in frame order.
// The names before the number stay the same.
TEST_F(FmemFilePageB, ConvertMovesAMainOnlyClipIntoTheFirstFreeNumbersOfTheOtherBank) {
  FMCtrl_ExtendedCapacityMsg("1");
  FmemFile_Kind = FMEM_KIND_CLIP;
  OnHdd({"MCL0000.FMEM_005.SFM", "MCL0001.FMEM_006.SFM", "MCL0002.FMEM_007.SFM"});
  ASSERT_NO_FATAL_FAILURE(OpenB());
  ASSERT_EQ(FmemPanes[2].row_count, 1);
  EXPECT_EQ(page_test::ButtonOf(6)->inhibit, 0) << "shown for a clip on a store";
  EXPECT_EQ(page_test::LabelOf(6), "Clip ->\nExt Clip");
  ASSERT_EQ(FmemFileB_Convert(), 0);
  ASSERT_TRUE(RunUntilIdle());
  const std::vector<std::string> renames = page_test::Starting(server_.Lines(), "put File@Access@Rename#L");
  ASSERT_EQ(renames.size(), 3u);
  EXPECT_NE(renames[0].find("MCL0000.FMEM_005.SFM,MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/"
                            "MCL0000.FMEX_001.SFM"),
            std::string::npos)
      << renames[0];
  for (const char* f : {"MCL0000.FMEX_001.SFM", "MCL0001.FMEX_002.SFM", "MCL0002.FMEX_003.SFM"})
    EXPECT_TRUE(std::filesystem::exists(root_.At(kUnitDir + f))) << f;

  // Hidden on Register and for Still and All.
  FmemFileB_SelectKind(0);
  // Inhibit 2 hides a key, while 1 greys it and 0 leaves it usable.
  EXPECT_EQ(page_test::ButtonOf(6)->inhibit, 2);
  FmemFileB_SelectKind(1);
  EXPECT_EQ(page_test::ButtonOf(6)->inhibit, 0);
  FilePaneState[2].device = FMEM_DEVICE_REGISTER;
  FmemFileB_SetButtonLabels();
  EXPECT_EQ(page_test::ButtonOf(6)->inhibit, 2);
  // The function refuses Register by itself and does not rely on the key being hidden.
  EXPECT_EQ(FmemFileB_Convert(), -1);
  FMCtrl_ExtendedCapacityMsg("0");
}

TEST_F(FmemFilePageB, ItsChoosersAndFindPaneOpenAtTheirPlaces) {
  ASSERT_NO_FATAL_FAILURE(OpenB());
  // The entries are key, x and y as on page A.
  ExpectPanesOpenAt({{1, 110, 130}, {5, 310, 130}, {11, 400, 445}});
}

TEST_F(FmemFilePageB, AnExtClipKindWithoutExtendedCapacityHidesConvertOnEntry) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no Ext Clip kind";
  FMCtrl_ExtendedCapacityMsg("1");
  OnHdd({"MCL0000.FMEX_005.SFM", "MCL0001.FMEX_006.SFM"});
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  ASSERT_EQ(FmemFile_SelectKind(FMEM_KIND_EXT_CLIP), 0);
  FmemPanes[0].current_row = 0;
  FmemFile_DetailA();
  // The order matters here. Ext Clip can be selected while extended capacity is on, and it goes
  // off after page B has been asked for but before Pass() enters it. Page B then meets a kind that
  // no longer exists, falls back to Still, and so hides the convert key.
  FMCtrl_ExtendedCapacityMsg("0");
  Pass();
  ASSERT_EQ(CurrentPageId, kPageB);
  EXPECT_EQ(FmemFile_Kind, FMEM_KIND_STILL);
  EXPECT_EQ(page_test::ButtonOf(6)->inhibit, 2);
}

}  // namespace
