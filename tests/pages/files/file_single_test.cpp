// The File@Single machinery on the SETUP and simple category pages, run end to end by the scripted
// server's file service: register file names both ways, the SETUP pane, a save with its version
// companions and the removal of the destination's earlier files, failures, devices and
// directories, the selection, the File Load Lock, USERSRC, file and register rename/delete, and
// the file-transfer notice of the menu group tops.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "components/buttons.h"
#include "components/button_ops.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/net.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "files/file_inhibit.h"
#include "kit/boxes.h"
#include "tests/pages/files/file_single_harness.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/support/pixel_probes.h"

namespace {

using file_test::FileSingleTest;
using file_test::kHdd;
using file_test::kPageA;
using file_test::kPageB;
using page_test::LabelOf;

class FileNames : public FileSingleTest {};

struct NameCase {
  int32_t category;
  RegFileKey key;
  int32_t device;
  const char* directory;
  const char* path;  // "" when refused
};

TEST_F(FileNames, RegisterFilesAreNamedAndReadBackByOneRule) {
  Units(2, 1);
  SafeStrCopy(SwrRecords[0].id, "SWRDEF1", sizeof SwrRecords[0].id);
  SafeStrCopy(SwrRecords[1].id, "AB", sizeof SwrRecords[1].id);
  for (int32_t k : {0, 4, 8, 19, 23, 34, 35}) Region_BuildUnitEntries(k);
  NewFrameMemoryMode = 1;
  // With this directory the SETUP reference passes the 127 characters of the buffer by a few.
  const std::string long_dir(70, 'D');
  const NameCase cases[] = {
      {0, {0, 0, 0, 0, 0, "SETUP"}, FILE_DEVICE_HDD, "SYSTEM", "MYHOST:/mnt/data/user/root/SYSTEM/SETUP/SWR0001/SETUP.DEV_0000.SST"},
      {0, {0, 0, 0, 0, 0, "SETUP"}, FILE_DEVICE_REGISTER, "SYSTEM", "SWRDEF1:DEV_0000.SST"},
      {4, {4, 0, 0, 0, 0, "WIPE"}, FILE_DEVICE_NETWORK, "SHOW", "MYHOST:/var/nfs/user/root/SHOW/EFFECT/SWR0001/ME1/WIPE.ME1_005.SKF"},
      {19, {1, 1, 2, 0, 0, "K"}, FILE_DEVICE_HDD, "SYSTEM", "MYHOST:/mnt/data/user/root/SYSTEM/KSNAP/SWR0001/ME2/K.ME2_3_02.SKS"},
      // The DME effects of the 1xx range number from 101; DEV/P-Bus effects sit in their device's
      // directory, numbered from 0 or, on the second form, from 1.
      {8, {6, 0, 0, 0, 0, "D"}, FILE_DEVICE_HDD, "SYSTEM", "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/DME000D001/CHF/D.CHF_0107.DKF"},
      {34, {6, 0, 1, 0, 0, "P"}, FILE_DEVICE_HDD, "SYSTEM", "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/CTRLCPU/DV2/P.DV2_0006.PTL"},
      {35, {6, 1, 0, 0, 0, "P"}, FILE_DEVICE_NETWORK, "SHOW", "MYHOST:/var/nfs/user/root/SHOW/EFFECT/CTRLCPU/PBS/P.PBS_0007.PTL"},
      {10, {98, 0, 0, 0, 0, "E"}, FILE_DEVICE_HDD, "SYSTEM", "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/DME000D001/CHF/E.CHF_0299.DKF"},
      // A frame-memory register's file carries its "M" or "S" letter; on the Register device in New
      // Frame Memory Mode a number past 999 takes four digits and no "_".
      {23, {0, 0, 0, 0, 0, "abc"}, FILE_DEVICE_HDD, "SYSTEM", "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR0001/Mabc.FMEM_001.SFM"},
      {23, {1, 0, 0, 0, 0, "abc (S)"}, FILE_DEVICE_NETWORK, "SHOW", "MYHOST:/var/nfs/user/root/SHOW/FRAMEMEM/SWR0001/Sabc.FMEM_002.SFM"},
      {23, {998, 0, 0, 0, 0, "abc"}, FILE_DEVICE_REGISTER, "SYSTEM", "SWRDEF1:FMEM_999.SFM"},
      {23, {999, 0, 0, 0, 0, "abc"}, FILE_DEVICE_REGISTER, "SYSTEM", "SWRDEF1:FMEM1000.SFM"},
      // The FTP folder exists on the five-bank system only.
      {4, {0, 0, 0, 0, 0, "F"}, FILE_DEVICE_FTP, "SHOW",
       build::FourMe ? "" : "MYHOST:/tmp/FTPIF/SHOW/EFFECT/SWR0001/ME1/F.ME1_001.SKF"},
      {0, {0, 0, 0, 0, 0, ".."}, FILE_DEVICE_HDD, "SYSTEM", ""},
      {0, {0, 0, 0, 0, 0, "a/b"}, FILE_DEVICE_HDD, "SYSTEM", ""},
      {0, {0, 0, 0, 0, 0, "a\tb"}, FILE_DEVICE_HDD, "SYSTEM", ""},
      {0, {0, 0, 3, 1, 0, "SETUP"}, FILE_DEVICE_HDD, "SYSTEM", ""},  // the short id names no coded directory
      {0, {0, 0, 0, 0, 0, "SETUP"}, FILE_DEVICE_HDD, long_dir.c_str(), ""},  // refused, never cut
  };
  for (const NameCase& c : cases) {
    FileSingle_Category = c.category;
    char out[FILE_PATH_SIZE];
    const int32_t made = RegFile_MakePath(c.key, out, c.device, c.directory, sizeof out);
    EXPECT_STREQ(out, c.path) << c.key.name;
    EXPECT_EQ(made, c.path[0] ? 0 : -1) << c.key.name;
    if (!c.path[0] || c.device == FILE_DEVICE_REGISTER) continue;
    RegFileKey back{};
    ASSERT_EQ(RegFile_ParsePath(out, &back), 0) << c.path;
    EXPECT_EQ(back.number, c.key.number);
    EXPECT_EQ(back.main, c.key.main);
    EXPECT_EQ(back.sub, c.key.sub);
    EXPECT_EQ(back.unit, c.key.unit);
    EXPECT_STREQ(back.name, c.key.name);
  }
  FileSingle_Category = 4;
  char zero[] = "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/SWR0001/ME1/W.ME1_000.SKF";
  char no_dot[] = "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/SWR0001/ME1/W";
  RegFileKey key{};
  EXPECT_EQ(RegFile_ParsePath(zero, &key), -8);
  EXPECT_EQ(RegFile_ParsePath(no_dot, &key), -1);
  // A directory named by the whole id carries the named-unit flag.
  FileSingle_Category = 0;
  char named[] = "MYHOST:/x/SETUP/SWRDEF1/SETUP.DEV_0000.SFS";
  ASSERT_EQ(RegFile_ParsePath(named, &key), 0);
  EXPECT_EQ(key.unit, FILE_UNIT_NAMED);
  EXPECT_EQ(key.sub, 1);
  NewFrameMemoryMode = 0;
}

// A per-switcher file takes the position of its switcher: three columns a switcher for the user
// set-up and, on the five-bank system only, for the set-up too; one column a switcher elsewhere.
TEST_F(FileNames, PerSwitcherFilesTakeTheirSwitchersPosition) {
  Units(2, 0);
  const bool four = build::FourMe;
  struct Case {
    int32_t category;
    const char* file;  // under MYHOST:/x/
    int32_t sub;
    uint32_t unit;
  };
  const Case cases[] = {
      {0, "SETUP/SWR000D001/N.DEV_0000.SFS", 1, 0},
      {0, "SETUP/SWR000D002/N.DEV_0000.SST", four ? 1 : 3, 1},
      {0, "SETUP/SWR000D002/N.DEV_0000.SFS", four ? 2 : 4, 1},
      {41, "USRSETUP/SWR000D002/N.DEV_0000.SUS", 3, 1},
      {41, "USRSETUP/SWR000D002/N.DEV_0000.SUN", 4, 1},
      {1, "INITSTAT/SWR000D002/N.DEV_0000.SIS", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Region_BuildUnitEntries(c.category);
    FileSingle_Category = c.category;
    std::string path = std::string("MYHOST:/x/") + c.file;
    RegFileKey key{};
    ASSERT_EQ(RegFile_ParsePath(path.data(), &key), 0);
    EXPECT_EQ(key.sub, c.sub);
    EXPECT_EQ(key.unit, c.unit);
  }
}

// A found DME file takes the column its DME channel slot gives it, or is dropped when the present
// DME configuration cannot hold it.
TEST_F(FileNames, DmeFilesTakeTheColumnsOfTheirChannelSlots) {
  for (int32_t i = 0; i < 4; ++i) {
    DeviceRecord& d = DmeRecords[i];
    std::snprintf(d.name, sizeof d.name, "DME%d", i + 1);
    // DME1's id is no coded one, so its directory may also name it whole.
    if (i == 0) SafeStrCopy(d.id, "DMEX01D001", sizeof d.id);
    else std::snprintf(d.id, sizeof d.id, "DME000D%03d", i + 1);
    d.model_type = 0;
    ActiveDme[i] = &d;
  }
  DmeRecordCount = ActiveDmeCount = 4;
  // As the device structure fills the slots: the switcher's second position is slot 3, so DME2
  // sits in slot 3 and DME3 in slot 2.
  const int32_t slots[4] = {0, 2, 1, 3};
  for (int32_t k = 0; k < 4; ++k) DmeSlotIndex[k] = slots[k];
  Region_BuildUnitEntries(0);
  enum Setup { kTwo, kTwoModel5, kFour, kFourMode6 };
  struct Case {
    Setup setup;
    int32_t category;
    const char* file;  // under MYHOST:/x/
    int32_t result, sub;
    uint32_t unit;
  };
  // D001 is slot 1, D003 slot 2, D002 slot 3, D004 slot 4.
  const Case cases[] = {
      // DME channels 1-8, two a DME: slots 2 and 4 take channels 5-8.
      {kTwo, 4, "EFFECT/DME000D001/CH1/N.CH1_001.DKF", 0, 0, 0},
      {kTwo, 4, "EFFECT/DME000D003/CH1/N.CH1_001.DKF", 0, 4, 2},
      {kTwo, 4, "EFFECT/DME000D004/CH2/N.CH2_001.DKF", 0, 5, 3},
      {kTwo, 4, "EFFECT/DME000D002/CH3/N.CH3_001.DKF", 0, 2, 1},
      // A model-5 first DME holds no channel 3 or 4 of slots 1 and 3, in coded directories only.
      {kTwoModel5, 4, "EFFECT/DME000D001/CH3/N.CH3_001.DKF", -9, 0, 0},
      {kTwoModel5, 4, "EFFECT/DME000D002/CH4/N.CH4_001.DKF", -9, 0, 0},
      {kTwoModel5, 4, "EFFECT/DME000D001/CH2/N.CH2_001.DKF", 0, 1, 0},
      {kTwoModel5, 4, "EFFECT/DME000D003/CH3/N.CH3_001.DKF", 0, 6, 2},
      {kTwoModel5, 4, "EFFECT/DMEX01D001/CH3/N.CH3_001.DKF", 0, 2, FILE_UNIT_NAMED},
      // Four channels a switcher: two a DME, slot 2 from channel 3 on, slot 3 from 5, slot 4 from 7.
      {kFour, 4, "EFFECT/DME000D001/CH1/N.CH1_001.DKF", 0, 0, 0},
      {kFour, 4, "EFFECT/DME000D003/CH2/N.CH2_001.DKF", 0, 3, 2},
      {kFour, 4, "EFFECT/DME000D002/CH1/N.CH1_001.DKF", 0, 4, 1},
      {kFour, 4, "EFFECT/DME000D004/CH2/N.CH2_001.DKF", 0, 7, 3},
      {kFour, 4, "EFFECT/DME000D001/CH3/N.CH3_001.DKF", -10, 0, 0},
      {kFour, 4, "EFFECT/DME000D004/CH4/N.CH4_001.DKF", -10, 0, 0},
      // A model-64 first DME in mode 6 holds all four channels in slot 1 and none in slot 2.
      {kFourMode6, 4, "EFFECT/DME000D001/CH3/N.CH3_001.DKF", 0, 2, 0},
      {kFourMode6, 4, "EFFECT/DME000D003/CH1/N.CH1_001.DKF", -11, 0, 0},
      {kFourMode6, 4, "EFFECT/DME000D002/CH3/N.CH3_001.DKF", -10, 0, 0},
      {kFourMode6, 4, "EFFECT/DME000D002/CH1/N.CH1_001.DKF", 0, 4, 1},
      // DME 1-4ch and 5-8ch: slots 2 and 4 hold the second.
      {kTwo, 8, "EFFECT/DME000D001/CHF/N.CHF_0101.DKF", 0, 0, 0},
      {kTwo, 8, "EFFECT/DME000D003/CHF/N.CHF_0101.DKF", 0, 1, 2},
      {kTwo, 8, "EFFECT/DME000D002/CHF/N.CHF_0101.DKF", 0, 0, 1},
      {kTwo, 8, "EFFECT/DME000D004/CHF/N.CHF_0101.DKF", 0, 1, 3},
      // Channel pairs: one a slot, or in mode 6 slot 1 holds two and slots 3 and 4 follow it.
      {kFour, 36, "EFFECT/DME000D001/CHF/N.CHF_0101.DKF", 0, 0, 0},
      {kFour, 36, "EFFECT/DME000D003/CHF/N.CHF_0101.DKF", 0, 1, 2},
      {kFour, 36, "EFFECT/DME000D002/CHF/N.CHF_0101.DKF", 0, 2, 1},
      {kFour, 36, "EFFECT/DME000D004/CHF/N.CHF_0101.DKF", 0, 3, 3},
      {kFourMode6, 36, "EFFECT/DME000D003/CHF/N.CHF_0101.DKF", 0, 0, 2},
      {kFourMode6, 36, "EFFECT/DME000D002/CHF/N.CHF_0101.DKF", 0, 1, 1},
      {kFourMode6, 36, "EFFECT/DME000D004/CHF/N.CHF_0101.DKF", 0, 2, 3},
      // A per-DME region: the column of the DME's place in the active list, slots aside.
      {kTwo, 0, "SETUP/DME000D002/N.DEV_0000.DST", 0, 1, 1},
      {kFour, 0, "SETUP/DME000D003/N.DEV_0000.DST", 0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ActiveSwrCount = c.setup == kFour || c.setup == kFourMode6 ? 1 : 0;
    GL_DmeModel[0] = c.setup == kTwoModel5 ? 5 : 0;
    DmeRecords[0].model_type = c.setup == kFourMode6 ? 64 : 0;
    DmeMode[0] = c.setup == kFourMode6 ? 6 : 0;
    ASSERT_EQ(Dme_IsModel64Mode6(), c.setup == kFourMode6 ? 1 : 0);
    FileSingle_Category = c.category;
    std::string path = std::string("MYHOST:/x/") + c.file;
    RegFileKey key{};
    ASSERT_EQ(RegFile_ParsePath(path.data(), &key), c.result);
    if (c.result < 0) continue;
    EXPECT_EQ(key.sub, c.sub);
    EXPECT_EQ(key.unit, c.unit);
    EXPECT_EQ(key.number, 0);
  }
}

TEST_F(FileNames, FrameMemoryNamesAndTheirFileFormsConvertBothWays) {
  struct Case {
    const char* shown;
    const char* file;
  };
  const Case cases[] = {
      {"abc", "Mabc"},
      {"abc (S)", "Sabc"},
      {"ABCDEFGHIJKL (S)", "SABCDEFGHIJKL"},  // longer than a register name: still read whole
      {"", "M"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(RegFile_FmNameToFile(c.shown), c.file) << c.shown;
    if (c.shown[0]) {
      EXPECT_STREQ(RegFile_FmNameFromFile(c.file), c.shown) << c.file;
    }
  }
  EXPECT_STREQ(RegFile_FmNameFromFile(""), "");
  // Each text is at most 31 characters.
  const std::string long_name(40, 'x');
  EXPECT_EQ(std::string(RegFile_FmNameToFile(long_name.c_str())), "M" + std::string(30, 'x'));
  EXPECT_EQ(std::string(RegFile_FmNameFromFile(("S" + long_name).c_str())).size(), 31u);
}

class FileSetupPage : public FileSingleTest {
 protected:
  void SetUp() override {
    FileSingleTest::SetUp();
    Install(FileSetupPair, FileSetupBPair);
  }
  const std::string kSetupDir = std::string(kHdd) + "SYSTEM/SETUP/SWR000D001/";
};

TEST_F(FileSetupPage, TheRegisterRowHoldsEveryUnitsCellsAndStorageShowsTenRows) {
  Units(2, 1);
  Offer(0);
  Open(kPageA);
  EXPECT_EQ(FileSinglePanes[FILE_PANE_A].row_count, 1);
  EXPECT_EQ(Cells(FILE_PANE_A, 0), 12);
  EXPECT_EQ(FileSinglePanes[FILE_PANE_B].row_count, 10);
  EXPECT_STREQ(List_GetCell(2, 0, 0), "1");
  const int32_t offered = FileList_CountCells(FileSinglePanes[FILE_PANE_A].rows[0]);
  EXPECT_STREQ(List_GetCell(1, 2, 0), std::to_string(offered).c_str());
  EXPECT_STREQ(List_GetCell(1, 1, 0), "");
  // Only PNL selected: a row holding only the GUI cell takes its name.
  OfferOnly(0, {});
  Offer(0, {}, 0);
  const RegionTable* t = Region_Table(0);
  for (int32_t i = 0; i < t->cols * t->rows; ++i) {
    if (t->entries[i].id == 0x200) t->entries[i].state = 2;
    if (t->entries[i].id == 0x204) t->entries[i].state = 1;
  }
  FileSingle_ClearPane(FILE_PANE_A);
  RegFileKey gui{0, 2, 1, 0, 0, "GUINAME"};
  ASSERT_EQ(FileList_AddCell(FILE_PANE_A, gui, ""), 0);
  EXPECT_STREQ(FileSinglePanes[FILE_PANE_A].rows[0].name, "GUINAME");
}

TEST_F(FileSetupPage, ASaveWritesTheSetUpWithItsVersionFilesAndTheRowEndsUpLikeTheSource) {
  OfferOnly(0, {0x380, 0x204});
  std::filesystem::create_directories(units_.Path() + "/PNL000D001");
  WriteFile(UnitFile("PNL000D001", "GUI_0000.PST"), "gui");
  WriteFile(UnitFile("SWR000D001", "DEV_0000.SST"), "setup");
  WriteFile(UnitFile("SWR000D001", "VERSION.DAT"), "v1");
  Put("/var/tmp/version2/MENU", "menu");
  Put(kSetupDir + "OLD.DEV_0000.SST", "old");
  std::filesystem::create_directories(units_.Path() + "/PNL000D001");
  Open(kPageA);
  EXPECT_EQ(LabelOf(5), "Save");
  EXPECT_EQ(LabelOf(6), "Load");
  Touch(399, 242);
  EXPECT_EQ(File_IsBusy(0), 1);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(File_IsBusy(0), 0);
  EXPECT_EQ(ReadFile(root_.At(kSetupDir + "SETUP.DEV_0000.SST")), "setup");
  EXPECT_EQ(ReadFile(root_.At(kSetupDir + "VERSION.SWR")), "v1");
  EXPECT_EQ(ReadFile(root_.At(std::string(kHdd) + "SYSTEM/SETUP/CTRLCPU/VERSION.GUI")), "menu");
  EXPECT_EQ(ReadFile(root_.At(std::string(kHdd) + "SYSTEM/SETUP/CTRLCPU/SETUP.GUI_0000.PST")), "gui");
  EXPECT_FALSE(Exists(kSetupDir + "OLD.DEV_0000.SST"));
  EXPECT_EQ(ErrorList_Count(), 0);
  EXPECT_EQ(RequestedPageId, kPageA);
  EXPECT_EQ(FileSingle_Requests, nullptr);
  bool transfer = false;
  Files([&](FileService& f) {
    for (const std::string& c : f.Commands()) transfer = transfer || c.rfind("put File@Transfer", 0) == 0;
  });
  EXPECT_TRUE(transfer);
}

// The panel's GUI set-up loaded into the panel tells the server the SRAM map's key codes changed;
// a save of it does not.
TEST_F(FileSetupPage, LoadingTheGuiSetUpIntoThePanelMarksTheSramMapKeyCodes) {
  constexpr const char* kKeyCode = "put Info@Operation Setup Data@SRAM Map KeyCode#true";
  // The lines the server has received, once everything queued has gone out.
  auto received = [this] {
    while (Net_TextQueueCount() > 0) send_client_command();
    EXPECT_TRUE(ServerHasAllSent(server_));
    return server_.Lines();
  };
  OfferOnly(0, {0x204});
  std::filesystem::create_directories(units_.Path() + "/PNL000D001");
  WriteFile(UnitFile("PNL000D001", "GUI_0000.PST"), "gui");
  Open(kPageA);
  server_.ClearLines();
  Touch(399, 242);  // Save
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(ReadFile(root_.At(std::string(kHdd) + "SYSTEM/SETUP/CTRLCPU/SETUP.GUI_0000.PST")), "gui");
  EXPECT_FALSE(page_test::Has(received(), kKeyCode));
  Put(std::string(kHdd) + "SYSTEM/SETUP/CTRLCPU/SETUP.GUI_0000.PST", "loaded");
  Open(kPageA);
  server_.ClearLines();
  TouchButton(6);  // Load
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ReadFile(UnitFile("PNL000D001", "GUI_0000.PST")), "loaded");
  EXPECT_TRUE(page_test::Has(received(), kKeyCode));
  EXPECT_EQ(ErrorList_Count(), 0);
}

TEST_F(FileSetupPage, AFailedRequestIsReportedAndNothingOfTheDestinationIsRemoved) {
  OfferOnly(0, {0x380});
  WriteFile(UnitFile("SWR000D001", "DEV_0000.SST"), "setup");
  Put(kSetupDir + "OLD.DEV_0000.SST", "old");
  Files([](FileService& f) { f.FailNext("DEV_0000.SST", 1, "NG(xyz.)"); });
  Open(kPageA);
  Touch(399, 242);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ErrorList_Count(), 1);
  EXPECT_EQ(RequestedPageId, FILE_ERROR_PAGE);
  EXPECT_EQ(File_IsBusy(0), 0);
  EXPECT_TRUE(Exists(kSetupDir + "OLD.DEV_0000.SST"));
}

TEST_F(FileSetupPage, DevicesOfferedDirectoriesListedAndRefusedCodesAndNames) {
  Put(std::string(kHdd) + "beta/");
  Put(std::string(kHdd) + "Alpha/");
  Put(std::string(kHdd) + "...");
  Files([](FileService& f) { f.AddListingEntry("Access@ListDir", "/mnt/data/user/root/../,x"); });
  Open(kPageA);
  EXPECT_EQ(DirNames(FILE_DEVICE_HDD), (std::vector<std::string>{"SYSTEM", "Alpha", "beta"}));
  FileSingle_OpenDevicePopup(FILE_PANE_A);
  const PaneRecord* p = TopPane();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->x, 110);
  std::vector<int32_t> codes;
  for (const PaneButtonRecord* k = p->keys; k && k->id >= 0; ++k) codes.push_back(k->id);
  // Register first; no Network while the file server is unmounted.
  EXPECT_EQ(codes, (std::vector<int32_t>{FILE_CODE_REGISTER, FILE_CODE_HDD, FILE_CODE_CARD}));
  ClosePopup(GetTopPopup());
  // B on Register: A is offered no Register.
  FilePaneState[1].device = FILE_DEVICE_REGISTER;
  FileSingle_OpenDevicePopup(FILE_PANE_A);
  ASSERT_NE(TopPane(), nullptr);
  ASSERT_NE(TopPane()->keys, nullptr);
  EXPECT_EQ(TopPane()->keys[0].id, FILE_CODE_HDD);
  ClosePopup(GetTopPopup());
  FilePaneState[1].device = FILE_DEVICE_HDD;
  EXPECT_EQ(FileSingle_SetDevice(FILE_PANE_A, 0x500), -1);
  EXPECT_EQ(FilePaneState[0].device, FILE_DEVICE_REGISTER);
  if (build::FourMe) {
    EXPECT_STREQ(FileSingle_DeviceLabel(FILE_DEVICE_MEMORY_CARD), "Removable\nDisk");
  }
}

TEST_F(FileSetupPage, KnobAndAllSelectTogetherAndACopyOntoItselfSendsNothing) {
  FilePaneState[0] = FilePaneState[1];
  Open(kPageA);
  EXPECT_EQ(FileSingle_SelMax, 10);
  FileSingle_OnKnob(3, 4);
  EXPECT_EQ(FileSingle_SelCount, 4);
  EXPECT_EQ(FileSingle_OnKnob(3, 11), -1);
  DispatchMessage(LMSG_LISTFLASH, 1, 0, 0, 0);  // ALL off: one row
  EXPECT_EQ(FileSingle_SelCount, 1);
  List_SetAll(1, 1);
  FileSingle_OnAllKey(1);
  EXPECT_EQ(FileSingle_SelCount, 10);
  EXPECT_EQ(FileSinglePanes[0].first_row, 0);
  EXPECT_EQ(FileSinglePanes[1].first_row, 0);
  FileSingle_CopyLtoR();
  EXPECT_EQ(FileSingle_Requests, nullptr);
  EXPECT_EQ(File_IsBusy(0), 0);
  Tick(10);
  EXPECT_TRUE(ShowsText(120, 130, "1 ... 10", 7, 0xFFFFFF));
}

TEST_F(FileSetupPage, TheFileLoadLockGreysTheKeyThatLoads) {
  FileLoadLockMask[0] = 1;
  Open(kPageA);
  EXPECT_EQ(BT_GetInhibit(6), 1);
  EXPECT_EQ(BT_GetInhibit(5), 0);
  FilePaneState[0].device = FILE_DEVICE_HDD;
  FilePaneState[1].device = FILE_DEVICE_REGISTER;
  Open(kPageA);
  EXPECT_EQ(BT_GetInhibit(5), 1);
}

// The four-M/E program leaves the copy keys of the effect, snapshot and key snapshot pages as the
// page set them: the lock step only greys the loading key. Every other category releases both.
TEST_F(FileSetupPage, TheFourMeProgramNeverReleasesTheEffectAndSnapshotCopyKeys) {
  Open(kPageA);
  for (int32_t lock : {0, 4, 5, 8, 13}) {
    SCOPED_TRACE(lock);
    const bool kept = build::FourMe && (lock == 4 || lock == 5 || lock == 8);
    FileLoadLockMask[lock] = 0;
    BT_SetInhibit(5, 1);
    BT_SetInhibit(6, 1);
    FileSingle_ApplyLoadLock(lock);
    EXPECT_EQ(BT_GetInhibit(5), kept ? 1 : 0);
    EXPECT_EQ(BT_GetInhibit(6), kept ? 1 : 0);
    FileLoadLockMask[lock] = 1;  // pane A on Register: R to L loads
    BT_SetInhibit(5, 1);
    BT_SetInhibit(6, 0);
    FileSingle_ApplyLoadLock(lock);
    EXPECT_EQ(BT_GetInhibit(6), 1);
    EXPECT_EQ(BT_GetInhibit(5), kept ? 1 : 0);
    FileLoadLockMask[lock] = 0;
  }
}

// The four-M/E program names the control unit's disk "Local Disk" and the USB storage "Removable
// Disk", on the Device keys and in the pull-down, also after the file server's unmount puts the
// panes back to their start devices.
TEST_F(FileSetupPage, TheStorageDevicesCarryTheProgramsLabels) {
  const char* disk = build::FourMe ? "Local Disk" : "HDD";
  const char* card = build::FourMe ? "Removable\nDisk" : "Memory\nCard";
  FilePaneState[1].device = FILE_DEVICE_NETWORK;
  FilePaneState[1].label = "Network";
  ASSERT_EQ(Nfs_Unmount(), 0);
  EXPECT_EQ(FilePaneState[1].device, FILE_DEVICE_HDD);
  EXPECT_STREQ(FilePaneState[1].label, disk);
  Open(kPageA);
  EXPECT_EQ(page_test::LabelOf(3), disk);
  FileSingle_OpenDevicePopup(FILE_PANE_A);
  ASSERT_NE(TopPane(), nullptr);
  ASSERT_NE(TopPane()->keys, nullptr);
  EXPECT_EQ(TopPane()->keys[0].id, FILE_CODE_REGISTER);
  EXPECT_STREQ(TopPane()->keys[1].label, disk);
  EXPECT_STREQ(TopPane()->keys[2].label, card);
  ClosePopup(GetTopPopup());
  ASSERT_EQ(FileSingle_SetDevice(FILE_PANE_A, FILE_CODE_CARD), 0);
  FileSingle_RefreshButtons();
  EXPECT_EQ(page_test::LabelOf(1), card);
}

// Each category page works its own category (without MP2) and greys its loading key under its own
// File Load Lock flag and no other.
TEST_F(FileSetupPage, EachCategoryPageReadsItsOwnFileLoadLockFlag) {
  struct Case {
    const char* what;
    const PageProcPair* a;
    const PageProcPair* b;
    int32_t category, flag;
  };
  const Case cases[] = {
      {"SETUP", &FileSetupPair, &FileSetupBPair, 0, 0},
      {"INITSTAT", &FileInitStatPair, &FileInitStatBPair, 1, 1},
      {"KEYMEM", &FileKeyMemPair, &FileKeyMemBPair, 2, 2},
      {"VPROCMEM", &FileVprocMemPair, &FileVprocMemBPair, 3, 3},
      {"EFFECT", &FileEffectPair, &FileEffectBPair, 4, 4},
      {"SNAPSHOT", &FileSnapshotPair, &FileSnapshotBPair, 13, 5},
      {"WSNAP", &FileWipeSnapshotPair, &FileWipeSnapshotBPair, 17, 6},
      {"DSNAP", &FileDmeSnapshotPair, &FileDmeSnapshotBPair, 18, 7},
      {"KSNAP", &FileKeySnapshotPair, &FileKeySnapshotBPair, 19, 8},
      {"SHOTBOX", &FileShotboxPair, &FileShotboxBPair, 20, 9},
      {"MACRO", &FileMacroPair, &FileMacroBPair, 21, 10},
      {"MACROATC", &FileMacroAtcPair, &FileMacroAtcBPair, 22, 11},
      {"MENUMACRO", &FileMenuMacroPair, &FileMenuMacroBPair, 33, 12},
      {"USRSETUP", &FileUsrSetupPair, &FileUsrSetupBPair, 41, 13},
      {"DEV/P-Bus effect", &FileDevPbusEffectPair, &FileDevPbusEffectBPair, 35, 4},  // locked with the effects
  };
  for (const Case& c : cases) {
    Install(*c.a, *c.b);
    for (int32_t& f : FileLoadLockMask) f = 0;
    Open(kPageA);
    EXPECT_EQ(FileSingle_Category, c.category) << c.what;
    ASSERT_EQ(BT_GetInhibit(6), 0) << c.what;
    for (int32_t& f : FileLoadLockMask) f = 1;
    FileLoadLockMask[c.flag] = 0;
    Open(kPageA);
    EXPECT_EQ(BT_GetInhibit(6), 0) << c.what << ": another category's flag";
    for (int32_t& f : FileLoadLockMask) f = 0;
    FileLoadLockMask[c.flag] = 1;
    Open(kPageA);
    EXPECT_EQ(BT_GetInhibit(6), 1) << c.what;
    Show(0x62210000);
  }
  for (int32_t& f : FileLoadLockMask) f = 0;
}

TEST_F(FileSetupPage, FilesOfPaneCAreRenamedAndDeletedThroughTheFileService) {
  Offer(0);
  Put(kSetupDir + "SETUP.DEV_0000.SST", "s");
  FilePaneState[0] = FilePaneState[1];
  Open(kPageA);
  TouchButton(7);  // Detail A
  Open(kPageB);
  FileSingle_RenameFiles();
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  AnswerKeyboard("N 1");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(Exists(kSetupDir + "N_1.DEV_0000.SST"));
  FileSingle_OnRenameText("\t");
  EXPECT_STREQ(Popup_Text(GetTopPopup()), "Empty...");
  ClosePopup(GetTopPopup());
  Pass(0);
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  FileSingle_DeleteFiles();
  EXPECT_STREQ(Popup_Text(GetTopPopup()), "This operation will cause the data to be\ndeleted in the file.\n\nContinue?");
  TouchPaneKey(1);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(Exists(kSetupDir + "N_1.DEV_0000.SST"));
}

TEST_F(FileSetupPage, DetailHandsPaneCItsDeviceDirectoryAndSelectionAndPaneCKeepsItsRememberedDirectories) {
  Put(std::string(kHdd) + "SHOW/");
  FilePaneState[0] = {FMEM_DEVICE_HDD, "HDD", "SHOW", {"SHOW", "CARDA", "NETA"}};
  SafeStrCopy(FilePaneState[2].remembered[FILE_DEVICE_MEMORY_CARD - 1], "CARDC", FILE_DIR_SIZE);
  Open(kPageA);
  FileSingle_OnListTouch(FILE_PANE_A, 3);
  TouchButton(7);  // Detail A
  ASSERT_EQ(RequestedPageId, kPageB);
  Open(kPageB);
  EXPECT_EQ(FilePaneState[2].device, FILE_DEVICE_HDD);
  EXPECT_EQ(LabelOf(1), "HDD");
  EXPECT_EQ(LabelOf(2), "SHOW");
  EXPECT_EQ(FileSinglePanes[2].first_row, 3);
  ASSERT_EQ(FileSingle_SetDevice(FILE_PANE_C, FILE_CODE_CARD), 0);
  EXPECT_STREQ(FilePaneState[2].directory, "CARDC");
  EXPECT_STREQ(FilePaneState[0].remembered[FILE_DEVICE_MEMORY_CARD - 1], "CARDA");
}

// The simple categories' list builders put each unit's file in its region cell, and page B's detail
// area names the units whose files the current register has.
class FileSimpleCategories : public FileSingleTest {};

TEST_F(FileSimpleCategories, EachListsItsUnitsCellsAndPageBNamesThem) {
  Units(2, 1);
  struct Mark {
    int32_t x, y;
    const char* text;
  };
  struct Case {
    const char* what;
    const PageProcPair* a;
    const PageProcPair* b;
    const ButtonRecord* buttons;
    int32_t category;
    std::vector<std::vector<int32_t>> cells;  // main, sub, unit
    std::vector<Mark> marks;
  };
  const std::vector<Mark> switchers = {{330, 103, "SWR1"}, {380, 103, "SWR2"}};
  const std::vector<std::vector<int32_t>> one_each = {{0, 0, 0}, {0, 1, 1}};
  const Case cases[] = {
      {"INITSTAT", &FileInitStatPair, &FileInitStatBPair, FileSingleButtons, 1,
       {{0, 0, 0}, {0, 1, 1}, {1, 0, 0}, {2, 0, 0}},
       {{330, 103, "SWR1"}, {380, 103, "SWR2"}, {330, 118, "DME1"}, {330, 133, "PNL"}}},
      {"KEYMEM", &FileKeyMemPair, &FileKeyMemBPair, FileSingleButtons, 2, one_each, switchers},
      {"VPROCMEM", &FileVprocMemPair, &FileVprocMemBPair, FileSingleButtons, 3, one_each, switchers},
      {"USRSETUP", &FileUsrSetupPair, &FileUsrSetupBPair, FileSingleButtons, 41,
       {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 3, 1}, {0, 4, 1}, {0, 5, 1}},
       {{330, 103, "SWR1"}, {430, 103, "SWR1-UsrSrc"}, {530, 103, "SWR1-Patch"}, {330, 123, "SWR2"},
        {430, 123, "SWR2-UsrSrc"}, {530, 123, "SWR2-Patch"}}},
      {"USERSRC", &FileUserSrcExportPair, &FileUserSrcExportBPair, FileSingleExportButtons, 42, one_each, switchers},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Offer(c.category);
    Install(*c.a, *c.b, c.buttons);
    Open(kPageA);
    std::vector<std::vector<int32_t>> cells;
    for (const FileCell* cell = FileSinglePanes[FILE_PANE_A].rows[0].cells; cell; cell = cell->next) {
      cells.push_back({cell->main, cell->sub, static_cast<int32_t>(cell->unit)});
      EXPECT_STREQ(cell->name, c.what);
    }
    EXPECT_EQ(cells, c.cells);
    TouchButton(7);  // Detail A: pane C on Register
    Open(kPageB);
    Tick(10);
    for (const Mark& m : c.marks) EXPECT_TRUE(ShowsText(m.x, m.y, m.text, 2, 0xFFFFFF)) << m.text;
    Show(0x62210000);
  }
}

// The SETUP detail area names each switcher's three files in one line, each text as wide as it
// needs, the DMEs below it, then the panel and system files; a file whose region the selector does
// not offer is named in grey. (The "FC" text runs under the "CCR" text that follows it: only its
// start is probed. Without a format converter the selector does not offer the FC region.)
TEST_F(FileSetupPage, TheDetailAreaNamesEveryUnitsSetUpFiles) {
  Units(2, 1);
  Offer(0);
  const RegionTable* t = Region_Table(0);
  for (int32_t i = 0; i < t->cols * t->rows; ++i)
    if (t->entries[i].id == 0x203 || (t->entries[i].id >= 0x383 && t->entries[i].id <= 0x385))
      t->entries[i].state = 0;  // XLN and SWR2's three files
  Open(kPageA);
  TouchButton(7);  // Detail A: pane C on Register
  Open(kPageB);
  Tick(10);
  struct Mark {
    int32_t x, y;
    const char* text;
    uint32_t colour;
  };
  const uint32_t white = 0xFFFFFF, grey = 0x464646;
  const Mark marks[] = {
      {330, 103, "SWR1", white}, {380, 103, "SWR1F", grey}, {450, 103, "SWR1CCR", white},
      {540, 103, "SWR2", grey},  {590, 103, "SWR2F", grey},  {660, 103, "SWR2CCR", grey},
      {330, 118, "DME1", white}, {330, 133, "PNL", white},    {370, 133, "GUI", white},
      {410, 133, "TLY", white},  {450, 133, "RTR", white},    {490, 133, "XLN", grey},
  };
  for (const Mark& m : marks) EXPECT_TRUE(ShowsText(m.x, m.y, m.text, 2, m.colour)) << m.text;
}

class FileUserSrc : public FileSingleTest {};

TEST_F(FileUserSrc, ExportHoldsPaneAOnRegisterAndImportWritesPatchFiles) {
  FilePaneState[0].device = FILE_DEVICE_HDD;
  FilePaneState[1].device = FILE_DEVICE_REGISTER;
  FileLoadLockMask[13] = 1;
  Install(FileUserSrcExportPair, FileUserSrcExportBPair, FileSingleExportButtons);
  Open(kPageA);
  EXPECT_EQ(FilePaneState[0].device, FILE_DEVICE_REGISTER);
  EXPECT_EQ(FilePaneState[1].device, FILE_DEVICE_MEMORY_CARD);
  EXPECT_EQ(LabelOf(5), "Export");
  EXPECT_EQ(BT_GetInhibit(5), 0);

  Install(FileUserSrcImportPair, FileUserSrcImportBPair, FileSingleImportButtons);
  FilePaneState[1].device = FILE_DEVICE_HDD;
  Offer(42);
  Put(std::string(kHdd) + "SYSTEM/" + Region_GetName(42) + "/SWR000D001/USERSRC.DEV_0000.SUN", "src");
  Open(kPageA);
  EXPECT_TRUE(ShowsText(358, 225, "To Patch Table\n      Menu", 2, 0xFFFFFF));
  FileSingle_CopyRtoL();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ReadFile(UnitFile("SWR000D001", "DEV_0000.SUP")), "src");
}

// ---- Register rename and delete --------------------------------------------------------------

class FileRegisters : public FileSingleTest {
 protected:
  void Category(int32_t category, int32_t row) {
    FileSingle_Category = category;
    FileSinglePanes[FILE_PANE_C].first_row = row;
    FileSinglePanes[FILE_PANE_C].row_count = 99;
    server_.ClearLines();
  }
  std::vector<std::string> Sent() {
    while (Net_TextQueueCount() > 0) send_client_command();
    EXPECT_TRUE(ServerHasAllSent(server_));
    std::vector<std::string> out;
    for (const std::string& l : server_.Lines())
      if (l.rfind("put ", 0) == 0) out.push_back(l);
    return out;
  }
};

TEST_F(FileRegisters, RenameAndDeleteCarryTheOfferedRegionsMask) {
  Units(0, 1);
  GL_DmeModel[0] = 0;
  // Only the Master Timeline offered.
  Category(4, 4);
  OfferOnly(4, {0x180});
  OfferOnly(28, {0x180});
  ASSERT_EQ(FileReg_OpenRename(), 1);
  Box_Close();
  FileReg_OnRenameText("NEW");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Effect@Master Timeline@Rename#5,NEW",
                                             "put Effect@Effect@Rename@Rename#0000000000000000,5,NEW"}));
  // DME 1-4ch of the 101-199 group, three rows.
  Category(8, 0);
  OfferOnly(8, {0x400});
  FileSingle_SelCount = 3;
  ASSERT_EQ(FileReg_OpenDelete(), 1);
  Box_Close();
  FileReg_OnDeleteAnswer(1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Effect@Effect@Delete@Delete#0000000000F0F000,101,103"}));
  FileSingle_SelCount = 1;
  // Snapshot with the Master Snapshot offered: its line first, then bit 31 cleared.
  Category(13, 1);
  OfferOnly(13, {0x180, 0x100});
  OfferOnly(29, {0x180, 0x100});
  FileReg_OnRenameText("A B");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Snapshot@Master Snapshot@Rename#2,A_B",
                                             "put Snapshot@Snapshot@Rename#1,2,A_B"}));
  Category(13, 1);
  ASSERT_EQ(FileReg_OpenDelete(), 1);
  Box_Close();
  FileReg_OnDeleteAnswer(1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Snapshot@Master Snapshot@Delete#2,2",
                                             "put Snapshot@Snapshot@Delete#1,2,2"}));
  // A wipe snapshot's banks go as a hex mask; a key snapshot's delete covers the selected rows.
  Category(17, 2);
  OfferOnly(17, {0x101, 0x103});
  OfferOnly(30, {0x101, 0x103});
  FileReg_OnRenameText("W");
  // (The four-bank wipe snapshot pane offers no M/E-3 without MP2.)
  EXPECT_EQ(Sent(), (std::vector<std::string>{build::FourMe ? "put Snapshot@Wipe Snapshot@Rename#2,3,W"
                                                             : "put Snapshot@Wipe Snapshot@Rename#A,3,W"}));
  Category(19, 0);
  OfferOnly(19, {1});
  FileSingle_SelCount = 2;
  FileReg_OnDeleteAnswer(1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Snapshot@Key Snapshot@Delete#0000000000000001,1,2"}));
  FileSingle_SelCount = 1;
  // A key snapshot without a key region opens nothing; an empty name sends nothing.
  Category(19, 0);
  OfferOnly(19, {});
  EXPECT_EQ(FileReg_OpenRename(), 0);
  Category(4, 0);
  FileReg_OnRenameText("\t");
  EXPECT_TRUE(Sent().empty());
}

// Each offered region sets its own bit of the mask the server reads: the effect mask's two words
// (a DME channel twice, the Master Timeline as bit 31 of the value only), the snapshot bits and the
// key snapshot's eight bits a bank.
TEST_F(FileRegisters, EachOfferedRegionSetsItsBitOfTheMask) {
  enum Mask { kEffect, kSnapshot, kKey };
  struct Case {
    Mask mask;
    int32_t kind, code;
    const char* text;
    uint32_t value;
  };
  const Case cases[] = {
      {kEffect, 28, 0x101, "0000000000000002", 1},          {kEffect, 28, 0x117, "0000000000000800", 1},
      {kEffect, 28, 0x120, "0000000000101000", 1},          {kEffect, 28, 0x123, "0000000000808000", 1},
      {kEffect, 28, 0x133, "0000000080000000", 1},          {kEffect, 28, 0x134, "0000000100000000", 0x1},
      {kEffect, 28, 0x140, "0000010000000000", 0x100},      {kEffect, 28, 0x150, "0000020000000000", 0x200},
      {kEffect, 28, 0x104, "0000200000000000", 0x2000},     {kEffect, 28, 0x170, "0002000000000000", 0x20000},
      {kEffect, 28, 0x108, "0004000000000000", 0x40000},    {kEffect, 28, 0x109, "0008000000000000", 0x80000},
      {kEffect, 28, 0x180, "0000000000000000", 0x80000000}, {kSnapshot, 29, 0x108, "10", 0x10},
      {kSnapshot, 29, 0x109, "8000000", 0x8000000},         {kSnapshot, 29, 0x104, "800000", 0x800000},
      {kSnapshot, 29, 0x117, "2000", 0x2000},               {kSnapshot, 29, 0x160, "400000", 0x400000},
      {kSnapshot, 29, 0x123, "20000", 0x20000},             {kKey, 19, 0x23, "0000000000040000", 0x40000},
      {kKey, 19, 0x11, "0000000000000100", 0x100},          {kKey, 19, 0x02, "0000000000000002", 0x2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    OfferOnly(c.kind, {c.code});
    ASSERT_EQ(Region_GetState(c.kind, c.code), 1) << "the region is in the kind's table";
    char text[40] = "";
    const uint32_t value = c.mask == kEffect     ? FileReg_EffectMask(c.kind, text, sizeof text)
                           : c.mask == kSnapshot ? FileReg_SnapshotMask(c.kind, text, sizeof text)
                                                 : FileReg_KeySnapshotMask(c.kind, text, sizeof text);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(value, c.value);
  }
}

// ---- The file-transfer notice ----------------------------------------------------------------

class FileInhibit : public FileSingleTest {};

// Each of the fourteen inhibited groups lands on its top's notice with its own side-column row lit,
// in both programs.
TEST_F(FileInhibit, EachInhibitedGroupShowsItsTopWithItsSideRow) {
  Install(FileSetupPair, FileSetupBPair);
  File_SetBusy(kPageA, 1);
  const struct {
    uint32_t requested, top, row;
  } cases[] = {
      {0x31110000, 0x31100000, 1}, {0x62110000, 0x62100000, 1}, {0x62210000, 0x62200000, 2},
      {0x62310000, 0x62300000, 3}, {0x62410000, 0x62400000, 4}, {0x62510000, 0x62500000, 5},
      {0x62620000, 0x62600000, 6}, {0x63110000, 0x63100000, 1}, {0x63210000, 0x63200000, 2},
      {0x63320000, 0x63300000, 3}, {0x63420000, 0x63400000, 4}, {0x63510000, 0x63500000, 5},
      {0x64110000, 0x64100000, 1}, {0x73110000, 0x73100000, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.requested);
    Show(c.requested);
    const PageRecord* r = Page_CurrentRecord();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->id, c.top);
    EXPECT_EQ(r->comp[0].kind, KIND_FRAME);
    EXPECT_EQ(r->comp[1].kind, KIND_SIDE);
    EXPECT_EQ(r->comp[1].argument, c.row);
    EXPECT_EQ(r->comp[2].kind, KIND_PAGE_CODE);
    EXPECT_EQ(r->comp[2].descriptor, &FileInhibitPair);
    EXPECT_TRUE(ShowsText(120, 100, "Operation in this menu is inhibited\nduring file transfer.", 9, 0xFFFFFF));
  }
  File_SetBusy(0, 0);
}

TEST_F(FileInhibit, GroupTopsShowTheNoticeWhileACopyRunsAndOpenNormallyAfterIt) {
  Install(FileSetupPair, FileSetupBPair);
  EXPECT_EQ(Show(0x62200000), 0u);  // nothing busy: a group top opens no page
  File_SetBusy(kPageA, 1);
  auto shown = [this](uint32_t id) {
    Show(id);
    return Page_CurrentRecord() ? Page_CurrentRecord()->id : 0u;
  };
  EXPECT_EQ(shown(0x62230000), 0x62200000u);
  EXPECT_TRUE(ShowsText(120, 100, "Operation in this menu is inhibited\nduring file transfer.", 9, 0xFFFFFF));
  EXPECT_EQ(shown(0x31120000), 0x31100000u);
  EXPECT_EQ(shown(0x73110000), 0x73100000u);
  EXPECT_EQ(shown(kPageA), kPageA);
  File_SetBusy(0, 0);
  EXPECT_EQ(shown(0x62230000), 0x62230000u);
}

}  // namespace
