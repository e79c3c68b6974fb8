// The File@All page run end to end by the scripted server's file service: All Save with its
// clearing, flush and version files, All Load with its searches, Clear Before Load and delayed
// start, the File Load Lock, the page states and continuous mode, the frame-memory category, and
// the FTP interface entry points.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "components/buttons.h"
#include "components/button_ops.h"
#include "components/panes.h"
#include "components/region.h"
#include "core/build_config.h"
#include "core/dispatch_state.h"
#include "core/log.h"
#include "core/net.h"
#include "core/settings.h"
#include "files/file_all.h"
#include "framememory/fm_model.h"
#include "kit/boxes.h"
#include "macros/menu_macro.h"
#include "tests/pages/files/file_single_harness.h"
#include "tests/support/macro_files.h"
#include "tests/support/pixel_probes.h"

namespace {

using file_test::FileSingleTest;
using file_test::kHdd;
using page_test::LabelOf;

constexpr uint32_t kAllPage = 0x71610000;

class FileAllTest : public FileSingleTest {
 protected:
  void SetUp() override {
    FileSingleTest::SetUp();
    for (FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c) c->selected = 0;
    FileAll_FrameMemSelected = 0;
    FileAll_ClearBeforeLoad = 0;
    FileAll_SrcPatchLink = 0;
    FileAll_StartTimer = 0;
    FileAll_SaveDevice = FILE_DEVICE_HDD;
    SafeStrCopy(FileAll_SaveDir, "SYSTEM", sizeof FileAll_SaveDir);
    GL_ContinuousLoad = 0;
    NewFrameMemoryMode = 0;
    FileProcessingActive = 0;
    Page_InstallTable(nullptr);
    table_.clear();
    for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r) table_.push_back(*r);
    table_.push_back({kAllPage, {"File", "All"}, {{KIND_BUTTONS, FileAllButtons, 0}, {KIND_PAGE_CODE, &FileAllPair, 0}}});
    PageRecord end{};
    end.id = PAGE_TABLE_END;
    table_.push_back(end);
    Page_InstallTable(table_.data());
  }
  void TearDown() override {
    GL_ContinuousLoad = 0;
    FileAll_RepeatLoad = FileAll_RepeatSave = 0;
    FileAll_RepeatLoadTimer = FileAll_RepeatSaveTimer = 0;
    FileAll_FrameMemLoad = 0;
    FileAllFm_FreeFiles();
    while (GetTopPopup()) ClosePopup(GetTopPopup());
    FileSingleTest::TearDown();
  }
  static void Select(std::initializer_list<const char*> names) {
    for (FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c)
      for (const char* n : names)
        if (std::string(c->name) == n) c->selected = 1;
  }
  static std::vector<std::string> Requests() {
    std::vector<std::string> out;
    for (const FileRequest* r = FileSingle_Requests; r; r = r->next) out.push_back(std::string(r->source) + " > " + r->destination);
    return out;
  }
  std::vector<std::string> ServiceCommands() {
    std::vector<std::string> out;
    Files([&](FileService& f) { out = f.Commands(); });
    return out;
  }
  // Writes a unit file for every request whose source lies on a unit.
  void UnitSources() {
    for (const FileRequest* r = FileSingle_Requests; r; r = r->next) {
      const std::string s = r->source;
      const size_t colon = s.find(':');
      if (s.rfind("MYHOST:", 0) == 0 || colon == std::string::npos) continue;
      std::filesystem::create_directories(units_.Path() + "/" + s.substr(0, colon));
      WriteFile(UnitFile(s.substr(0, colon), s.substr(colon + 1)), "unit");
    }
  }
  static std::string Marks(int32_t pane) {
    const PaneRecord* p = Popup_Find(pane);
    return p && p->word[1] ? reinterpret_cast<const char*>(p->word[1]) : "";
  }
  // A register file of the category on the HDD's SYSTEM directory, written there.
  void PutRegisterFile(int32_t category, const RegFileKey& key) {
    FileSingle_Category = category;
    char path[FILE_PATH_SIZE];
    ASSERT_EQ(RegFile_MakePath(key, path, FILE_DEVICE_HDD, "SYSTEM", sizeof path), 0);
    Put(std::string(path + 7), "r");
  }
  static std::string TopText() {
    const char* t = Popup_Text(GetTopPopup());
    return t ? t : "";
  }
  void RunTicks(int32_t ms, int32_t step = 10) {
    for (int32_t t = 0; t < ms; t += step) {
      Pass(step);
      while (Net_TextQueueCount() > 0) send_client_command();
      NetPoll();
    }
  }
};

TEST_F(FileAllTest, AllSaveClearsTheTargetFlushesAndSavesSetUpsWithTheirVersionFiles) {
  Units(2, 1);
  Select({"SETUP"});
  Put("/var/tmp/version2/MENU", "menu");
  Put(std::string(kHdd) + "SYSTEM/SETUP/OLD/OLD.DEV_0000.SST", "old");
  Open(kAllPage);
  EXPECT_EQ(LabelOf(5), "Save");
  EXPECT_EQ(LabelOf(6), "Load");
  Touch(352, 122);
  EXPECT_EQ(TopText(), "This operation will cause the contents of \ntarget directory will be cleared before saving\nfiles.\n\n\nContinue?");
  clock_.ClearDelays();
  Sent();
  TouchPaneKey(1);

  int32_t nines = 0;
  for (uint32_t d : clock_.Delays()) nines += d == 9;
  EXPECT_EQ(nines, 100);
  const std::vector<std::string> requests = Requests();
  int32_t setups = 0, swr = 0, dme = 0, pnl = 0, others = 0;
  for (const std::string& r : requests) {
    if (r.find("VERSION.SWR") != std::string::npos) ++swr;
    else if (r.find("VERSION.DME") != std::string::npos) ++dme;
    else if (r.find("VERSION.PNL") != std::string::npos) ++pnl;
    else if (r.find("VERSION") != std::string::npos) ++others;
    else ++setups;
  }
  EXPECT_EQ(setups, 12);
  EXPECT_EQ(swr, 2);
  EXPECT_EQ(dme, 1);
  EXPECT_EQ(pnl, 1);
  EXPECT_EQ(others, 0);
  UnitSources();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(Exists(std::string(kHdd) + "SYSTEM/SETUP/OLD/OLD.DEV_0000.SST"));
  EXPECT_EQ(ReadFile(root_.At(std::string(kHdd) + "SYSTEM/SETUP/CTRLCPU/VERSION.GUI")), "menu");
  int32_t written = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root_.At(std::string(kHdd) + "SYSTEM/SETUP")))
    written += e.is_regular_file();
  EXPECT_EQ(written, 17);  // 12 set-up files, 4 version files and VERSION.GUI
  EXPECT_EQ(ErrorList_Count(), 0);
}

TEST_F(FileAllTest, AllLoadCountsItsSearchesAndStartsAfterTheLastOne) {
  Units(1, 0);
  Select({"SNAPSHOT", "WSNAP"});
  FilePaneState[0] = FilePaneState[1];
  FilePaneState[1] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  PutRegisterFile(13, {2, 0, 0, 0, 0, "S"});
  PutRegisterFile(17, {1, 0, 0, 0, 0, "W"});
  PutRegisterFile(17, {10, 0, 0, 0, 0, "W11"});
  Open(kAllPage);
  EXPECT_EQ(LabelOf(5), "Load");
  FileAll_ClearBeforeLoad = 1;
  Files([](FileService& f) { f.Hold(); });
  Touch(352, 122);  // L to R: Load
  EXPECT_EQ(TopText(), "Are you sure?");
  TouchPaneKey(1);
  EXPECT_EQ(AllLoadCount, 2);
  const int32_t pane = FileAll_ProgressPane;
  EXPECT_EQ(Marks(pane), "##");
  Files([](FileService& f) { f.Release(); });
  ASSERT_TRUE(RunUntil([] { return AllLoadCount == 0; }));
  EXPECT_EQ(FileAll_StartTimer, 5000);
  std::vector<std::string> sent = Sent();
  bool cleared = false;
  for (const std::string& l : sent) cleared = cleared || l == "put Register@All Delete@Snapshot#true";
  EXPECT_TRUE(cleared);
  // The register numbered 11 of a wipe snapshot is no register: two requests.
  EXPECT_EQ(Requests().size(), 2u);
  // A unit reporting file processing holds the start until 3000 ms after it stopped.
  FileProcessingActive = 1;
  RunTicks(100);
  EXPECT_EQ(FileAll_StartWait, 1);
  FileProcessingActive = 0;
  RunTicks(2990);
  EXPECT_NE(FileAll_StartTimer, 0);
  RunTicks(30);
  EXPECT_EQ(FileAll_StartTimer, 0);
}

// Clear Before Load ends each category's search with that category's delete, in its MP2 form
// while MP2 is available; the load takes only the category's register numbers.
class FileAllClearBeforeLoad : public FileAllTest {
 protected:
  void Run(int32_t mp2, const std::vector<std::string>& expected_deletes) {
    Mp2Flag[0] = mp2;
    Units(1, 0);
    Select({"EFFECT", "SNAPSHOT", "WSNAP", "DSNAP", "KSNAP", "SHOTBOX", "MACRO", "MENUMACRO"});
    // The menu macros have no delete command: their registers are emptied here.
    Put(std::string(kHdd) + "SYSTEM/MENUMACRO/");
    SafeStrCopy(kept_name_, MenuMacroRegisters[4].name, sizeof kept_name_);
    SafeStrCopy(MenuMacroRegisters[4].name, "KEPT", sizeof MenuMacroRegisters[4].name);
    FilePaneState[0] = FilePaneState[1];
    FilePaneState[1] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
    for (int32_t category : {13, 17, 18, 20}) PutRegisterFile(category, {0, 0, 0, 0, 0, "R"});
    // Key snapshots 0-3, macros 0-249 and DEV/P-Bus effects 99-249 are registers; the numbers
    // after them are not.
    PutRegisterFile(35, {249, 0, 0, 0, 0, "D249"});
    PutRegisterFile(35, {250, 0, 0, 0, 0, "D250"});
    PutRegisterFile(19, {3, 0, 0, 0, 0, "K3"});
    PutRegisterFile(19, {4, 0, 0, 0, 0, "K4"});
    PutRegisterFile(21, {249, 0, 0, 0, 0, "M249"});
    PutRegisterFile(21, {250, 0, 0, 0, 0, "M250"});
    Open(kAllPage);
    FileAll_ClearBeforeLoad = 1;
    Touch(352, 122);  // L to R: Load
    TouchPaneKey(1);
    ASSERT_TRUE(RunUntil([] { return AllLoadCount == 0; }));
    std::vector<std::string> deletes;
    for (const std::string& l : Sent())
      if (l.rfind("put Register@All Delete@", 0) == 0) deletes.push_back(l);
    std::sort(deletes.begin(), deletes.end());
    std::vector<std::string> expected = expected_deletes;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(deletes, expected);
    EXPECT_STRNE(MenuMacroRegisters[4].name, "KEPT");
    std::vector<std::string> loaded;
    for (const std::string& r : Requests())
      for (const char* n : {"K3.", "K4.", "M249.", "M250.", "D249.", "D250."})
        if (r.find(std::string("/") + n) != std::string::npos) loaded.push_back(n);
    std::sort(loaded.begin(), loaded.end());
    EXPECT_EQ(loaded, (std::vector<std::string>{"D249.", "K3.", "M249."}));
  }
  void TearDown() override {
    Mp2Flag[0] = 0;
    SafeStrCopy(MenuMacroRegisters[4].name, kept_name_, sizeof MenuMacroRegisters[4].name);
    FileAllTest::TearDown();
  }
  char kept_name_[MENU_MACRO_NAME_SIZE] = "";
};

TEST_F(FileAllClearBeforeLoad, WithoutMp2) {
  Run(0, {"put Register@All Delete@Effect#true", "put Register@All Delete@Snapshot#true", "put Register@All Delete@Wipe Snapshot#true",
          "put Register@All Delete@DME Wipe Snapshot#true", "put Register@All Delete@Key Snapshot#true",
          "put Register@All Delete@Shotbox#true", "put Register@All Delete@Macro#true"});
}

TEST_F(FileAllClearBeforeLoad, WithMp2) {
  Run(1, {"put Register@All Delete@Effect@MP2#true", "put Register@All Delete@Snapshot@MP2#true", "put Register@All Delete@Wipe Snapshot@MP2#true",
          "put Register@All Delete@DME Wipe Snapshot@MP2#true", "put Register@All Delete@Key Snapshot#true",
          "put Register@All Delete@Shotbox#true", "put Register@All Delete@Macro#true"});
}

// With MP2 All Save takes the Sub registers of the effect, snapshot, wipe and DME snapshot
// categories under their MP2 forms, in both programs.
// The all-category operations choose each category's form by one rule in both programs: the DME1
// model 5 forms, MP2, the four DME channels a switcher brings and model 64 in mode 6.
TEST_F(FileAllTest, EachCategoryFormFollowsTheDmeModelMp2AndTheDmeChannelsInBothPrograms) {
  struct Case {
    const char* what;
    int32_t mp2, dme5, switchers, mode6;
    int32_t effect, dme1xx, dme2xx, dme3xx, snapshot;
  };
  const Case cases[] = {
      {"plain", 0, 0, 0, 0, 4, 8, 10, 12, 13},
      {"MP2", 1, 0, 0, 0, 28, 8, 10, 12, 29},
      {"DME model 5", 1, 1, 0, 0, 7, 9, 11, 12, 16},
      {"four DME channels", 0, 1, 1, 0, 7, 36, 37, 38, 16},
      {"model 64 in mode 6", 0, 0, 1, 1, 4, 43, 44, 45, 13},
  };
  struct Category {
    int32_t store;
    int32_t Case::*expected;
  };
  const Category categories[] = {{FILE_STORE_EFFECT, &Case::effect},
                                 {FILE_STORE_DME1XX, &Case::dme1xx},
                                 {FILE_STORE_DME2XX, &Case::dme2xx},
                                 {FILE_STORE_DME3XX, &Case::dme3xx},
                                 {FILE_STORE_SNAPSHOT, &Case::snapshot}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DmeForms(c.switchers, c.mp2, c.dme5, c.mode6);
    for (const Category& k : categories)
      EXPECT_EQ(FileStoreBuilds[k.store].choose(), c.*k.expected) << "store " << k.store;
  }
  Mp2Flag[0] = 0;
  GL_DmeModel[0] = 0;
  DmeRecords[0].model_type = 0;
  DmeMode[0] = 0;
}

TEST_F(FileAllTest, WithMp2AllSaveTakesTheSubRegistersOfTheBankCategories) {
  const std::vector<std::pair<std::string, std::string>> registers = {
      {"Effect@Effect@Attribute@List@M/E-4 Sub#5,,SUBFX,,,", "Effect@Effect@Attribute@List@M/E-4 Sub#5,E,,,,"},
      {"Snapshot@Snapshot@Attribute@P/P Sub@List#1,SNAP,,,,,", "Snapshot@Snapshot@Attribute@P/P Sub@List#1,,E,,,,"},
      {"Snapshot@Wipe Snapshot@P/P Sub@List#3,W,", "Snapshot@Wipe Snapshot@P/P Sub@List#3,,E"},
      {"Snapshot@DME Snapshot@P/P Sub@List#3,D,", "Snapshot@DME Snapshot@P/P Sub@List#3,,E"},
  };
  Mp2Flag[0] = 1;
  Units(1, 0);
  for (const auto& r : registers) Push(r.first);
  Select({"EFFECT", "SNAPSHOT", "WSNAP", "DSNAP"});
  Open(kAllPage);
  Touch(352, 122);  // L to R: Save
  TouchPaneKey(1);
  const std::string to = "MYHOST:" + std::string(kHdd) + "SYSTEM/";
  const std::vector<std::string> requests = Requests();
  for (const std::string& expected : {"SWR000D001:ME4S_005.SKF > " + to + "EFFECT/SWR000D001/ME4S/SUBFX.ME4S_005.SKF",
                                      "SWR000D001:PPS_001.SSS > " + to + "SNAPSHOT/SWR000D001/PPS/SNAP.PPS_001.SSS",
                                      "SWR000D001:PPS_003.SWS > " + to + "WSNAP/SWR000D001/PPS/W.PPS_003.SWS",
                                      "SWR000D001:PPS_003.SDS > " + to + "DSNAP/SWR000D001/PPS/D.PPS_003.SDS"})
    EXPECT_NE(std::find(requests.begin(), requests.end(), expected), requests.end()) << expected;
  UnitSources();
  ASSERT_TRUE(RunUntilIdle());
  for (const auto& r : registers) Push(r.second);
  Mp2Flag[0] = 0;
}

TEST_F(FileAllTest, WithoutClearBeforeLoadTheStartWaitsOneMillisecondAndTheMarksCountDown) {
  Units(1, 0);
  Select({"SNAPSHOT", "WSNAP"});
  FilePaneState[0] = FilePaneState[1];
  FilePaneState[1] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  PutRegisterFile(13, {2, 0, 0, 0, 0, "S"});
  Open(kAllPage);
  Files([](FileService& f) { f.Hold(); });
  Touch(352, 122);
  TouchPaneKey(1);
  EXPECT_EQ(AllLoadCount, 2);
  Files([](FileService& f) { f.Release(); });
  EXPECT_EQ(Marks(FileAll_ProgressPane), "##");
  ASSERT_TRUE(RunUntil([] { return AllLoadCount == 0; }));
  EXPECT_EQ(FileAll_StartTimer, 1);
  WriteFile(UnitFile("SWR000D001", "x"), "");
  Pass(1);
  EXPECT_EQ(FileAll_StartTimer, 0);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ErrorList_Count(), 0);
}

// Both panes on storage: All Copy clears each selected category's folder in the target directory
// and copies the source's folder there; unselected categories stay as they are.
TEST_F(FileAllTest, AllCopyReplacesTheSelectedCategoryFoldersOfTheTargetDirectory) {
  const std::string hdd = std::string(kHdd);
  Put(hdd + "SYSTEM/SNAPSHOT/SWR000D001/PP/S.PP_001.SSS", "s");
  Put(hdd + "OTHER/SNAPSHOT/SWR000D001/PP/OLD.PP_002.SSS", "old");
  Put(hdd + "OTHER/SHOTBOX/CTRLCPU/KEPT.PNL_0001.PSB", "kept");
  FilePaneState[0] = {FMEM_DEVICE_HDD, "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  FilePaneState[1] = {FMEM_DEVICE_HDD, "HDD", "OTHER", {"OTHER", "SYSTEM", "SYSTEM"}};
  Select({"SNAPSHOT"});
  Open(kAllPage);
  EXPECT_EQ(LabelOf(5), "Copy");
  EXPECT_EQ(LabelOf(6), "Copy");
  Touch(352, 122);  // L to R
  EXPECT_EQ(TopText(), "This operation will cause the contents of \ntarget directory will be cleared before copying\nfiles.\n\n\nContinue?");
  TouchPaneKey(1);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ReadFile(root_.At(hdd + "OTHER/SNAPSHOT/SWR000D001/PP/S.PP_001.SSS")), "s");
  EXPECT_FALSE(Exists(hdd + "OTHER/SNAPSHOT/SWR000D001/PP/OLD.PP_002.SSS"));
  EXPECT_TRUE(Exists(hdd + "SYSTEM/SNAPSHOT/SWR000D001/PP/S.PP_001.SSS"));
  EXPECT_TRUE(Exists(hdd + "OTHER/SHOTBOX/CTRLCPU/KEPT.PNL_0001.PSB"));
  EXPECT_EQ(ErrorList_Count(), 0);
}

// On each storage device All Save puts a menu macro into the CTRLCPU folder of the MENUMACRO
// category of its place, and All Load searches that same folder and takes the file back to the
// engine's export file.
TEST_F(FileAllTest, EachStorageDeviceLoadsTheMenuMacrosFromThePlaceItSavedThemTo) {
  const std::string card = "/mnt/usb/usb1/";  // the USB scan's mount point
  std::vector<std::pair<int32_t, std::string>> places = {{FILE_DEVICE_HDD, std::string(kHdd) + "SHOW/"},
                                                         {FILE_DEVICE_MEMORY_CARD, card + "SHOW/"},
                                                         {FILE_DEVICE_NETWORK, "/var/nfs/user/root/SHOW/"}};
  if (!build::FourMe) places.push_back({FILE_DEVICE_FTP, "/tmp/FTPIF/SHOW/"});
  const std::string kept_card = GL_ImportDataPath;
  SafeStrCopy(GL_ImportDataPath, card.c_str(), sizeof GL_ImportDataPath);
  MenuMacro_CopyInfo();  // the engine's registers are empty: one is given a recording
  MenuMacroInfo[4].empty = 0;
  SafeStrCopy(MenuMacroInfo[4].name, "MMX", sizeof MenuMacroInfo[4].name);
  FileAllCategory* row = FileAllCategoryTable;
  while (std::string(row->name) != "MENUMACRO") ++row;
  SafeStrCopy(FileAll_SaveDir, "SHOW", sizeof FileAll_SaveDir);
  const std::string engine = "MYHOST:/var/tmp/MenuMacro/mm_reg05.tmp";
  Put("/tmp/FTPIF/Command/");  // where the FTP load leaves its results
  for (const auto& [device, place] : places) {
    SCOPED_TRACE(place);
    FileAll_SaveDevice = device;
    const std::string file = place + "MENUMACRO/CTRLCPU/MMX.GUI_0005.MMR";
    row->save();
    EXPECT_EQ(Requests(), std::vector<std::string>{engine + " > MYHOST:" + file});
    FileReq_FreeList(&FileSingle_Requests);
    Put(file, macro_test::FileText(5, "MMX", macro_test::OneTextEvents({"put Menu@A#1\n"})));
    AllLoadCount = 0;
    row->load();
    EXPECT_EQ(AllLoadCount, 1);
    EXPECT_TRUE(RunUntil([] { return AllLoadCount == 0 && File_FirstJob() == nullptr; }));
    if (device == FILE_DEVICE_FTP) {  // its transfer starts when the search ends
      EXPECT_EQ(ReadFile(root_.At("/tmp/FTPIF/Command/allload.res")), "MMX.GUI_0005.MMR: OK\n");
      EXPECT_STREQ(MenuMacroRegisters[4].name, "MMX");
      MenuMacro_FreeEvents(&MenuMacroRegisters[4].events);
      MenuMacroRegisters[4] = MenuMacroRegister{};
    } else {
      EXPECT_EQ(Requests(), std::vector<std::string>{"MYHOST:" + file + " > " + engine});
    }
    FileReq_FreeList(&FileSingle_Requests);
  }
  MenuMacro_CopyInfo();
  SafeStrCopy(GL_ImportDataPath, kept_card.c_str(), sizeof GL_ImportDataPath);
}

TEST_F(FileAllTest, TheFileLoadLockDeselectsLockedCategoriesAndSearchesNothing) {
  Select({"EFFECT"});
  FileLoadLockMask[4] = 1;
  FilePaneState[1] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  FilePaneState[0] = {FMEM_DEVICE_HDD, "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  Open(kAllPage);
  Pass(0);
  ASSERT_EQ(BT_IsOn(33), 1);
  Touch(352, 122);
  EXPECT_EQ(Box_GetOpenKind(), 4);
  Pass(0);
  EXPECT_EQ(FileAllCategoryTable[4].selected, 0u);
  EXPECT_EQ(BT_IsOn(33), 0);
  EXPECT_EQ(AllLoadCount, 0);
  EXPECT_EQ(FileSingle_Requests, nullptr);
}

// Each category key pairs with its own File Load Lock flag: only that flag refuses its load.
TEST_F(FileAllTest, EachCategoryKeyIsRefusedByItsOwnFileLoadLockFlag) {
  struct Case {
    const char* category;
    int32_t key, flag;
  };
  const Case cases[] = {{"SETUP", 17, 0},   {"INITSTAT", 18, 1}, {"KEYMEM", 19, 2},    {"VPROCMEM", 20, 3},
                        {"USRSETUP", 21, 13}, {"EFFECT", 33, 4},  {"SNAPSHOT", 34, 5},  {"WSNAP", 35, 6},
                        {"DSNAP", 36, 7},   {"KSNAP", 37, 8},    {"SHOTBOX", 49, 9},   {"MACRO", 50, 10},
                        {"MACROATC", 51, 11}, {"MENUMACRO", 52, 12}};
  FilePaneState[1] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  FilePaneState[0] = {FMEM_DEVICE_HDD, "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  for (const Case& c : cases) {
    if (build::FourMe && c.key == 20) continue;  // swmenu4 hides Video Proc Memory
    for (FileAllCategory* r = FileAllCategoryTable; r->name[0]; ++r) r->selected = 0;
    Select({c.category});
    Open(kAllPage);
    Pass(0);
    ASSERT_EQ(BT_IsOn(c.key), 1) << c.category;
    // Every other flag set: the load goes ahead (its question opens).
    for (int32_t& f : FileLoadLockMask) f = 1;
    FileLoadLockMask[c.flag] = 0;
    EXPECT_EQ(FileAll_CheckLoadLock(), 0) << c.category;
    // Its own flag alone: refused, and the key goes out.
    for (int32_t& f : FileLoadLockMask) f = 0;
    FileLoadLockMask[c.flag] = 1;
    EXPECT_EQ(FileAll_CheckLoadLock(), 1) << c.category;
    Box_Close();
    Pass(0);
    EXPECT_EQ(BT_IsOn(c.key), 0) << c.category;
  }
  for (int32_t& f : FileLoadLockMask) f = 0;
}

TEST_F(FileAllTest, PageStatesSrcPatchLinkSameDirectoryAndContinuousMode) {
  FileAll_SrcPatchLink = 1;
  Open(kAllPage);
  page_test::Handled().clear();
  TouchButton(7);  // All Select
  for (int32_t r = 0; r < FILE_ALL_CATEGORIES; ++r)
    EXPECT_EQ(FileAllCategoryTable[r].selected, r == FILE_ALL_USRSETUP_ROW ? 0u : 1u) << r;
  bool posted = false;
  for (const std::string& p : page_test::Handled()) posted = posted || p == "LOCAL@File@All@All Select#true";
  EXPECT_TRUE(posted);
  // Both panes on one place: All Copy refuses.
  FilePaneState[0] = FilePaneState[1];
  Open(kAllPage);
  Touch(352, 122);
  ASSERT_NE(Popup_Find(GetTopPopup()), nullptr);
  EXPECT_STREQ(Popup_Find(GetTopPopup())->title, "Error");
  ClosePopup(GetTopPopup());
  Pass(0);
  // Continuous mode.
  FilePaneState[0] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  for (FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c) c->selected = 0;
  Select({"KEYMEM"});
  FileAll_SrcPatchLink = 0;  // on, it would grey Save with pane A on Register
  GL_ContinuousLoad = 2000;
  Open(kAllPage);
  if (!build::FourMe) {
    EXPECT_FALSE(ExactPixels(280, 230, 420, 250, 0xFF0000).empty());
  }
  Touch(352, 122);
  TouchPaneKey(1);
  UnitSources();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(FileAll_RepeatSaveTimer, 2000);
  const size_t before = ServiceCommands().size();
  RunTicks(2010);
  EXPECT_EQ(FileAll_RepeatSaveTimer, 0);
  EXPECT_EQ(GetTopPopup(), 0);  // no question
  UnitSources();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_GT(ServiceCommands().size(), before);
  // A failed request ends the repetition.
  Files([](FileService& f) { f.FailNext("Transfer", 10, "NG(xyz.)"); });
  RunTicks(2010);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(FileAll_RepeatSave, 0);
  EXPECT_EQ(FileAll_RepeatSaveTimer, 0);
}

// The two devices name the operation of each direction key: its label and the question it asks.
// Entering takes an HDD pane off "PWON_LD", its remembered HDD folder too.
TEST_F(FileAllTest, TheDirectionKeysFollowThePanesDevices) {
  const FilePane reg = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  const FilePane hdd = {FMEM_DEVICE_HDD, "HDD", "PWON_LD", {"PWON_LD", "SYSTEM", "SYSTEM"}};
  const FilePane card = {FMEM_DEVICE_MEMORY_CARD, "Memory\nCard", "PWON_LD", {"SYSTEM", "PWON_LD", "SYSTEM"}};
  struct Case {
    FilePane a, b;
    const char *left_to_right, *right_to_left, *asked_left, *asked_right;
  };
  const Case cases[] = {
      {reg, hdd, "Save", "Load", "All Save", "All Load"},
      {hdd, reg, "Load", "Save", "All Load", "All Save"},
      {hdd, card, "Copy", "Copy", "All Copy", "All Copy"},
  };
  Select({"KEYMEM"});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left_to_right) + "/" + c.right_to_left);
    FilePaneState[0] = c.a;
    FilePaneState[1] = c.b;
    Open(kAllPage);
    EXPECT_EQ(LabelOf(5), c.left_to_right);
    EXPECT_EQ(LabelOf(6), c.right_to_left);
    for (int32_t p = 0; p < 2; ++p) {
      const FilePane& fp = FilePaneState[p];
      const bool hdd_pane = fp.device == FILE_DEVICE_HDD;
      EXPECT_STREQ(fp.directory, hdd_pane ? "SYSTEM" : fp.device == FILE_DEVICE_MEMORY_CARD ? "PWON_LD" : "SYSTEM");
      if (hdd_pane) {
        EXPECT_STREQ(fp.remembered[FILE_DEVICE_HDD - 1], "SYSTEM");
      }
    }
    EXPECT_EQ(LabelOf(c.a.device == FILE_DEVICE_HDD ? 2 : 4), "SYSTEM");
    for (const auto& [key, asked] : {std::pair<int32_t, const char*>{5, c.asked_left}, {6, c.asked_right}}) {
      TouchButton(key);
      ASSERT_NE(Popup_Find(GetTopPopup()), nullptr);
      EXPECT_STREQ(Popup_Find(GetTopPopup())->title, asked);
      ClosePopup(GetTopPopup());
    }
    Pass(0);
  }
}

// The server's Src Patch Link report holds while both panes are on storage (its key greyed there,
// both direction keys free); a pane moved to Register then shows it at once.
TEST_F(FileAllTest, SrcPatchLinkReportedWithBothPanesOnStorageHoldsUntilAPaneIsRegister) {
  FilePaneState[0] = {FMEM_DEVICE_HDD, "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  FilePaneState[1] = {FMEM_DEVICE_HDD, "HDD", "OTHER", {"OTHER", "SYSTEM", "SYSTEM"}};
  Select({"USRSETUP", "EFFECT"});
  Open(kAllPage);
  Push("File@Src Patch Link#true");
  EXPECT_EQ(FileAll_SrcPatchLink, 1);
  EXPECT_EQ(BT_GetInhibit(9), 1);
  EXPECT_EQ(BT_GetInhibit(5), 0);
  EXPECT_EQ(BT_GetInhibit(6), 0);
  EXPECT_EQ(FileAllCategoryTable[FILE_ALL_USRSETUP_ROW].selected, 1u);
  TouchButton(1);
  TouchPaneKey(FILE_CODE_REGISTER);
  ASSERT_EQ(FilePaneState[0].device, FILE_DEVICE_REGISTER);
  EXPECT_EQ(FileAll_SrcPatchLink, 1);
  EXPECT_EQ(BT_GetInhibit(5), 1);
  EXPECT_EQ(BT_GetInhibit(9), 0);
  EXPECT_EQ(BT_GetInhibit(21), 1);
  EXPECT_EQ(FileAllCategoryTable[FILE_ALL_USRSETUP_ROW].selected, 0u);
}

class FileAllFrameMemory : public FileAllTest {
 protected:
  void SetUp() override {
    FileAllTest::SetUp();
    NewFrameMemoryMode = 1;
    CcrConfigFlag = 0;
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(20);
    Region_BuildUnitEntries(23);
  }
  void TearDown() override {
    FMCtrl_SetRegMax(0);
    CcrConfigFlag = 1;
    FileAllFm_FolderCount = 1;
    FileAllTest::TearDown();
  }
  // The frame memory alone loaded from the HDD's SYSTEM folder into the registers.
  void LoadFromHdd() {
  FilePaneState[0] = {FMEM_DEVICE_HDD, "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  FilePaneState[1] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  FileAll_FrameMemSelected = 1;
  Open(kAllPage);
  Touch(352, 122);  // L to R: Load
  TouchPaneKey(1);
  }
};

TEST_F(FileAllFrameMemory, TheCategoryIsExclusiveAndSavesStillsWithFreshNumbers) {
  Select({"SETUP", "EFFECT"});
  Open(kAllPage);
  TouchButton(22);  // Frame Memory
  for (int32_t r = 0; r < FILE_ALL_CATEGORIES; ++r) EXPECT_EQ(FileAllCategoryTable[r].selected, 0u);
  EXPECT_EQ(FileAll_ClearBeforeLoad, 1u);
  EXPECT_EQ(BT_GetInhibit(8), 1);
  FMCtrl_FileNameSenseMsg("5,81,MName");
  FMCtrl_FileNameSenseMsg("6,81,SName");
  FileAllFm_Save();
  std::vector<std::string> pairs = Requests();
  EXPECT_EQ(pairs, (std::vector<std::string>{
                       "SWR000D001:FMEM_005.SFM > MYHOST:" + std::string(kHdd) + "SYSTEM/FRAMEMEM/SWR000D001/MName.FMEM_001.SFM",
                       "SWR000D001:FMEM_006.SFM > MYHOST:" + std::string(kHdd) + "SYSTEM/FRAMEMEM/SWR000D001/SName.FMEM_002.SFM"}));
  FileReq_FreeList(&FileSingle_Requests);
  CcrConfigFlag = 1;  // the SFA switch
  FileAllFm_Save();
  for (const std::string& r : Requests()) EXPECT_EQ(r.find(".SFM"), std::string::npos) << r;
  FileReq_FreeList(&FileSingle_Requests);
  // Any other category clears it again.
  TouchButton(17);
  EXPECT_EQ(FileAll_FrameMemSelected, 0u);
  EXPECT_EQ(BT_GetInhibit(8), 0);
}

// A save numbers the files of each folder from 1 again: the stills of DEFAULT and those of the
// named folder F1 both start at "_001".
TEST_F(FileAllFrameMemory, ASaveNumbersTheFilesOfEachFolderFromOne) {
  FMCtrl_FolderNameSenseMsg("1,F1");
  for (const char* still : {"1,81,MA", "2,81,SA", "3,81,MB", "4,81,SB"}) FMCtrl_FileNameSenseMsg(still);
  FMCtrl_FolderStatusMsg(0, "00000101");  // MB and SB in F1
  FileAllFm_Save();
  const std::string hdd = "MYHOST:" + std::string(kHdd) + "SYSTEM/";
  EXPECT_EQ(Requests(), (std::vector<std::string>{
                            "SWR000D001:FMEM_001.SFM > " + hdd + "FRAMEMEM/SWR000D001/MA.FMEM_001.SFM",
                            "SWR000D001:FMEM_002.SFM > " + hdd + "FRAMEMEM/SWR000D001/SA.FMEM_002.SFM",
                            "SWR000D001:FMEM_003.SFM > " + hdd + "FMEMFOL/F1/SWR000D001/MB.FMEM_001.SFM",
                            "SWR000D001:FMEM_004.SFM > " + hdd + "FMEMFOL/F1/SWR000D001/SB.FMEM_002.SFM"}));
  FileReq_FreeList(&FileSingle_Requests);
}

// All Copy of the frame memory removes the target's FRAMEMEM and FMEMFOL directories and copies
// the source's two into the target directory.
TEST_F(FileAllFrameMemory, ACopyClearsAndTakesBothFrameMemoryDirectories) {
  const std::string src = std::string(kHdd) + "SRC/", dst = std::string(kHdd) + "DST/";
  Put(src + "FRAMEMEM/SWR000D001/MA.FMEM_001.SFM", "a");
  Put(src + "FMEMFOL/F1/SWR000D001/MB.FMEM_001.SFM", "b");
  Put(dst + "FRAMEMEM/SWR000D001/MOLD.FMEM_001.SFM", "old");
  Put(dst + "FMEMFOL/OLD/SWR000D001/MC.FMEM_001.SFM", "old");
  FilePaneState[0] = {FMEM_DEVICE_HDD, "HDD", "SRC", {"SRC", "SYSTEM", "SYSTEM"}};
  FilePaneState[1] = {FMEM_DEVICE_HDD, "HDD", "DST", {"DST", "SYSTEM", "SYSTEM"}};
  FileAll_FrameMemSelected = 1;
  Open(kAllPage);
  Files([](FileService& f) { f.Hold(); });
  Touch(352, 122);  // L to R: Copy
  TouchPaneKey(1);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"MYHOST:" + src + "FRAMEMEM/ > MYHOST:" + dst,
                                                  "MYHOST:" + src + "FMEMFOL/ > MYHOST:" + dst}));
  Files([](FileService& f) { f.Release(); });
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(Exists(dst + "FRAMEMEM/SWR000D001/MOLD.FMEM_001.SFM"));
  EXPECT_FALSE(Exists(dst + "FMEMFOL/OLD"));
}

// On the Memory Card the FMEMFOL directory that a load lists and a copy clears is named with the
// card's folder and the directory joined by a "/" of their own; the folders are found all the same.
TEST_F(FileAllFrameMemory, TheMemoryCardsFolderDirectoryIsListedAndClearedUnderItsOwnName) {
  const std::string card = GL_ImportDataPath;
  const char* dir = build::FourMe ? "CARD" : "/CARD";  // swmenu5's card directories keep their "/"
  const std::string place = card + dir + "/";
  const std::string folders = "MYHOST:" + card + "/" + dir + "/FMEMFOL/";
  Put(place + "FRAMEMEM/SWR000D001/MA.FMEM_003.SFM", "a");
  Put(place + "FMEMFOL/F1/SWR000D001/MB.FMEM_001.SFM", "b");
  auto commands_with = [this](const std::string& item) {
    std::vector<std::string> out;
    Files([&](FileService& f) {
      for (const std::string& l : f.Commands())
        if (l.find(item) != std::string::npos && l.find("FMEMFOL/") != std::string::npos) out.push_back(l);
    });
    return out;
  };
  FilePaneState[0].device = FMEM_DEVICE_MEMORY_CARD;
  FilePaneState[0].label = "Card";
  SafeStrCopy(FilePaneState[0].directory, dir, sizeof FilePaneState[0].directory);
  FilePaneState[1] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  FileAll_FrameMemSelected = 1;
  Open(kAllPage);
  Touch(352, 122);  // L to R: Load
  TouchPaneKey(1);
  ASSERT_TRUE(RunUntil([] { return AllLoadCount == 0 && FileAll_StartTimer != 0; }));
  EXPECT_EQ(FileAllFm_FolderCount, 2);  // DEFAULT, F1
  const std::vector<std::string> listed = commands_with("Access@ListDir");
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_NE(listed[0].find(folders), std::string::npos) << listed[0];
  FileReq_FreeList(&FileSingle_Requests);
  FileAll_StartTimer = 0;
  while (GetTopPopup()) ClosePopup(GetTopPopup());
  // A copy from the HDD onto the card clears the card's two directories first.
  Put(std::string(kHdd) + "SYSTEM/FRAMEMEM/SWR000D001/MA.FMEM_001.SFM", "h");
  FilePaneState[1] = FilePaneState[0];
  FilePaneState[0] = {FMEM_DEVICE_HDD, "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  Open(kAllPage);
  Touch(352, 122);  // L to R: Copy
  TouchPaneKey(1);
  ASSERT_TRUE(RunUntilIdle());
  const std::vector<std::string> removed = commands_with("Access@RemoveDir");
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_NE(removed[0].find(folders), std::string::npos) << removed[0];
  EXPECT_FALSE(Exists(place + "FMEMFOL/F1"));
}

// A still loaded from a folder is moved into that folder on the switcher it came from; one of
// the default directory stays where it is.
TEST_F(FileAllFrameMemory, ALoadedStillOfAFolderIsMovedIntoItOnItsSwitcher) {
  Units(2, 0);
  Region_BuildUnitEntries(23);
  const std::string hdd = std::string(kHdd) + "SYSTEM/";
  Put(hdd + "FRAMEMEM/SWR000D001/MA.FMEM_003.SFM", "m");
  Put(hdd + "FMEMFOL/F1/SWR000D002/MC.FMEM_001.SFM", "c");
  Put(hdd + "FMEMFOL/F2/SWR000D001/MB.FMEM_001.SFM", "b");
  LoadFromHdd();
  ASSERT_TRUE(RunUntil([] { return AllLoadCount == 0 && FileAll_StartTimer != 0; }));
  ASSERT_EQ(FileAllFm_FolderCount, 3);  // DEFAULT, F1, F2
  Sent();
  RunTicks(5010);
  ASSERT_TRUE(RunUntil([] { return File_FirstJob() == nullptr; }));
  std::vector<std::string> moves;
  for (const std::string& l : Sent())
    if (l.find("Move Still") != std::string::npos) moves.push_back(l);
  std::sort(moves.begin(), moves.end());
  EXPECT_EQ(moves, (std::vector<std::string>{"put 16@Frame Mem@Folder@Move Still#0,MB,2",
                                             "put 32@Frame Mem@Folder@Move Still#0,MC,1"}));
}

// A frame-memory load that finds no still says so and transfers nothing.
TEST_F(FileAllFrameMemory, ALoadThatFindsNoStillSaysNoFile) {
  Put(std::string(kHdd) + "SYSTEM/FRAMEMEM/SWR000D001/");
  LoadFromHdd();
  EXPECT_TRUE(RunUntil([] { return TopText() == "No File"; })) << TopText();
  EXPECT_EQ(FileSingle_Requests, nullptr);
  EXPECT_EQ(FileAll_StartTimer, 0);
}

TEST_F(FileAllFrameMemory, ALoadPairsTheFilesOfAFolderRebuildsTheFoldersAndRefusesDuplicates) {
  const std::string hdd = std::string(kHdd) + "SYSTEM/";
  Put(hdd + "FRAMEMEM/SWR000D001/MA.FMEM_003.SFM", "m");
  Put(hdd + "FRAMEMEM/SWR000D001/SA.FMEM_007.SFM", "s");
  Put(hdd + "FMEMFOL/..x/");
  Put(hdd + "FMEMFOL/F2/SWR000D001/MB.FMEM_001.SFM", "b");
  FMCtrl_FolderNameSenseMsg("1,OLD");  // the switcher's own named folder goes first
  FilePaneState[1] = FilePaneState[0];
  FilePaneState[0] = {FMEM_DEVICE_HDD, "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  FilePaneState[1] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
  FileAll_FrameMemSelected = 1;
  Open(kAllPage);
  Sent();
  Touch(352, 122);  // L to R: Load
  TouchPaneKey(1);
  ASSERT_TRUE(RunUntil([] { return AllLoadCount == 0 && FileAll_StartTimer != 0; }));
  EXPECT_EQ(FileAll_StartTimer, 5000);
  EXPECT_EQ(FileAllFm_FolderCount, 3);  // DEFAULT, ..x, F2
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(page_test::Has(sent, "put Frame Mem@File@Delete Thumbnail@All#true"));
  EXPECT_TRUE(page_test::Has(sent, "put Frame Mem@Folder@Delete#1"));
  EXPECT_TRUE(page_test::Has(sent, "put Frame Mem@Folder@Rename#2,F2"));
  std::vector<std::string> pairs = Requests();
  EXPECT_EQ(pairs, (std::vector<std::string>{
                       "MYHOST:" + hdd + "FRAMEMEM/SWR000D001/MA.FMEM_003.SFM > SWR000D001:FMEM_001.SFM",
                       "MYHOST:" + hdd + "FRAMEMEM/SWR000D001/SA.FMEM_007.SFM > SWR000D001:FMEM_002.SFM",
                       "MYHOST:" + hdd + "FMEMFOL/F2/SWR000D001/MB.FMEM_001.SFM > SWR000D001:FMEM_003.SFM"}));
  FileReq_FreeList(&FileSingle_Requests);
  FileAll_StartTimer = 0;
  ClosePopup(FileAll_ProgressPane);
  FileAll_ProgressPane = 0;
  Pass(0);
  // MA in two folders: the duplicate-name refusal.
  Put(hdd + "FMEMFOL/F2/SWR000D001/MA.FMEM_002.SFM", "a2");
  Touch(352, 122);
  TouchPaneKey(1);
  ASSERT_TRUE(RunUntil([] { return AllLoadCount == 0 && GetTopPopup() != 0 && Popup_Text(GetTopPopup()); }));
  EXPECT_EQ(TopText(), "Some requests are skipped.\n    Loading that will cause duplicate\n    file name.");
  EXPECT_EQ(FileSingle_Requests, nullptr);
}

// The count of running searches goes to the log in swmenu5 only, for the register categories as
// for the frame memory's folders, at the start of a load and at each search end.
TEST_F(FileAllFrameMemory, OnlySwmenu5LogsTheLoadCount) {
  ASSERT_EQ(LogInit("/var/log2/md2.log", 1000000), 0);
  const std::string hdd = std::string(kHdd) + "SYSTEM/";
  Put(hdd + "FRAMEMEM/SWR000D001/MA.FMEM_003.SFM", "m");
  PutRegisterFile(13, {2, 0, 0, 0, 0, "S"});
  for (const bool frame_memory : {false, true}) {
    SCOPED_TRACE(frame_memory ? "frame memory" : "snapshot");
    FileAllFm_FreeFiles();
    FileAll_StartTimer = 0;
    for (FileAllCategory* c = FileAllCategoryTable; c->name[0]; ++c) c->selected = 0;
    if (!frame_memory) Select({"SNAPSHOT"});
    FilePaneState[0] = {FMEM_DEVICE_HDD, "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
    FilePaneState[1] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
    FileAll_FrameMemSelected = frame_memory ? 1 : 0;
    Open(kAllPage);
    Touch(352, 122);  // L to R: Load
    TouchPaneKey(1);
    ASSERT_TRUE(RunUntil([] { return AllLoadCount == 0 && FileAll_StartTimer != 0; }));
    const std::string log = ReadFile(root_.At("/var/log2/md2.log"));
    EXPECT_EQ(log.find("+ AllLoadCount = 1") != std::string::npos, !build::FourMe);
    EXPECT_EQ(log.find("+ AllLoadCount = 0") != std::string::npos, !build::FourMe);
    FileReq_FreeList(&FileSingle_Requests);
    while (GetTopPopup()) ClosePopup(GetTopPopup());
    FileAll_ProgressPane = 0;
    std::filesystem::remove(root_.At("/var/log2/md2.log"));
  }
}

TEST_F(FileAllTest, TheFrameMemoryKeyNeedsNewFrameMemoryModeAndSwmenu4HidesVideoProcMemoryOnly) {
  // Without the frame-memory key swmenu4 also hides Video Proc Memory; with it both keys show.
  NewFrameMemoryMode = 1;
  Open(kAllPage);
  EXPECT_NE(BT_GetInhibit(22), BT_HIDDEN);
  EXPECT_EQ(BT_GetInhibit(20), BT_RELEASED);
  Pass(0);
  NewFrameMemoryMode = 0;
  Select({"VPROCMEM"});
  Open(kAllPage);
  EXPECT_EQ(BT_GetInhibit(22), BT_HIDDEN);
  EXPECT_EQ(BT_GetInhibit(20), build::FourMe ? BT_HIDDEN : BT_RELEASED);
  TouchButton(7);  // All Select: every row, VPROCMEM too
  EXPECT_EQ(FileAllCategoryTable[3].selected, 1u);
  EXPECT_EQ(FileAllCategoryTable[0].selected, 1u);
  TouchButton(7);
  EXPECT_EQ(FileAllCategoryTable[3].selected, 0u);
}

#if SW_ME_COUNT != 4
TEST_F(FileAllTest, TheFtpEntryPointsWorkThroughTheInterfaceFolderAndLeaveResultFiles) {
  // Requests of another operation pending: refused, nothing changed.
  FileReq_Add(&FileSingle_Requests, "MYHOST:/a", "MYHOST:/b");
  Files([](FileService& f) { f.Hold(); });
  File_TransferList(&FileSingle_Requests, static_cast<FileListCallback>(nullptr), 0);
  FileAll_SaveDevice = FILE_DEVICE_HDD;
  EXPECT_EQ(FtpIf_AllSave(), -1);
  EXPECT_EQ(FtpIf_AllLoad(), -1);
  EXPECT_EQ(FileAll_SaveDevice, FILE_DEVICE_HDD);
  Files([](FileService& f) { f.Release(); });
  ASSERT_TRUE(RunUntilIdle());
  FileSingle_DropStaleRequests();
  Units(1, 0);
  Put("/tmp/FTPIF/Command/");
  ASSERT_EQ(FtpIf_AllSave(), 0);
  int32_t requests = 0;
  for (const FileRequest* r = FileSingle_Requests; r; r = r->next) ++requests;
  EXPECT_GT(requests, 0);
  UnitSources();
  ASSERT_TRUE(RunUntilIdle());
  const std::string saved = ReadFile(root_.At("/tmp/FTPIF/Command/allsave.res"));
  EXPECT_EQ(static_cast<int32_t>(std::count(saved.begin(), saved.end(), '\n')), requests);
  EXPECT_NE(saved.find(": OK"), std::string::npos);
  // The load takes the Import folder, leaves allload.res, removes the folder and restores the switch.
  FileSingle_DropStaleRequests();
  Put("/tmp/FTPIF/Import/KEYMEM/SWR0001/KEYMEM.KMM", "k");
  FileAll_ClearBeforeLoad = 1;
  ASSERT_EQ(FtpIf_AllLoad(), 0);
  EXPECT_EQ(FileAll_ClearBeforeLoad, 0u);
  ASSERT_TRUE(RunUntil([] { return AllLoadCount == 0 && File_FirstJob() == nullptr; }));
  EXPECT_TRUE(Exists("/tmp/FTPIF/Command/allload.res"));
  EXPECT_FALSE(Exists("/tmp/FTPIF/Import"));
  EXPECT_EQ(FileAll_ClearBeforeLoad, 1u);
}
#endif

}  // namespace
