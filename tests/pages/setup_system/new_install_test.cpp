// The New Install page in both programs: the package model (version codes, target classes, model
// masks, the order of the packages), the search of the removable disk through the file service,
// the unit rows from the units' version and status files, the proposed packages, Set, Display All
// Software, Install, Execute and Cancel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "kit/boxes.h"
#include "pages/setup_system/new_install.h"
#include "tests/pages/setup_system/install_harness.h"
#include "tests/support/file_service.h"

namespace {

constexpr int32_t kBtnSet = 49, kBtnDisplayAll = 50, kBtnInstall = 51, kBtnExecute = 54;
const char* const kScanning = "Scanning software packages\non the removable disk.\n";

class NewInstall : public InstallPageTest {
 protected:
  void SetUp() override {
    InstallPageTest::SetUp();
    SafeStrCopy(GL_ImportDataPath, "/mnt/usb/usb1", sizeof GL_ImportDataPath);
  }
  // A package folder of the removable disk.
  void Package(const std::string& folder, const std::string& text) {
    DeviceFile("/mnt/usb/usb1/" + folder + "/install.cfg", text);
  }
  // The units' files: SWR1 of the status model, the panel's DCUs of model 9200.
  void UnitFiles(const std::string& swr_model = "QTR1000X") {
    UnitFile("SWR001D001", "VERSION.DAT", "V1.00#b2 (2014)\n");
    UnitFile("SWR001D001", "STATUS.DAT", "Serial:1\nMainframe:Model:" + swr_model + ":rev 2\n");
    UnitFile("PNL001D001", "VERSION.SCU", "V2.00\n");
    UnitFile("PNL001D001", "SCU_0000.PES", "Mainframe:Model:WDR6000\n");
    for (const char* n : {"1", "2"}) {
      UnitFile("PNL001D001", std::string("VERSION.DC") + n, "DCU V3.01\n");
      UnitFile("PNL001D001", std::string("DC") + n + "_0000.PES", "Mainframe:Model:DCU9200\n");
    }
  }
  // Enters the page and runs the search and the copies to their end.
  void Enter() {
    Show(NEW_INSTALL_PAGE);
    ASSERT_TRUE(RunUntil([] { return File_FirstJob() == nullptr && GetTopPopup() == 0; }));
  }
  int32_t UnitRow(const std::string& device) {
    for (int32_t r = 0; r < NewInstallUnitCount; ++r)
      if (device == NewInstallUnits[r].device) return r;
    return -1;
  }
  void SelectUnit(const std::string& device) {
    const int32_t r = UnitRow(device);
    ASSERT_GE(r, 0) << device;
    DispatchMessage(LMSG_KNOBVAR, 1, r + 1, 1, 0);
  }
  std::vector<std::string> ShownVersions() {
    std::vector<std::string> out;
    for (int32_t r = 0; r < List_GetRowCount(2); ++r) out.push_back(Cell(2, 2, r));
    return out;
  }
  const NewInstallPackage* PackageTitled(const std::string& title) {
    for (int32_t i = 0; i < NewInstallPackageCount; ++i)
      if (title == NewInstallPackages[i].title) return &NewInstallPackages[i];
    return nullptr;
  }
};

TEST_F(NewInstall, VersionCodesTargetsAndTheOrderOfThePackages) {
  const struct Case {
    const char* title;
    const char* version;
    uint32_t code;
    const char* stored;
  } cases[] = {
      {"Plain 1", "V1.23", 0x0117FFFD, "V1.23"},
      {"QTR1000X Full", "V1.23", 0x0117FFFE, "V1.23"},
      {"Upgrade 1", "V1.23", 0x0117FFFF, "V1.23"},
      {"Plain 2", "V1.23.04", 0x011704FD, "V1.23.04"},
      {"Plain 3", "V1.23_B05", 0x0117FE0D, "V1.23_B05"},
      {"Disk Full", "V2.00.01.02", 0x02000105, "V2.00.01.02"},
      {"Short", "1.5", 0x0105FFFD, "V1.5"},
      {"High", "V127", 0x7FFFFFFD, "V127"},
      {"Wraps", "V129", 0x81FFFFFD, "V129"},
  };
  int n = 0;
  for (const Case& c : cases)
    Package("p" + std::to_string(n++), std::string("TITLE ") + c.title + "\nVERSION " + c.version + "\nTARGET SWR\n");
  Package("menu", "target MENU\nTitle BNT1070A\nversion V1\nTARGET ignored after three keys\n");
  Enter();
  ASSERT_EQ(NewInstallPackageCount, 10);
  for (const Case& c : cases) {
    const NewInstallPackage* p = PackageTitled(c.title);
    ASSERT_NE(p, nullptr) << c.title;
    EXPECT_EQ(p->code, c.code) << c.title;
    EXPECT_STREQ(p->version, c.stored) << c.title;
    EXPECT_EQ(p->target_class, INSTALL_TARGET_SWR);
  }
  const NewInstallPackage* menu = PackageTitled("BNT1070A");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->target_class, INSTALL_TARGET_MENU);
  EXPECT_STREQ(menu->target, "MENU");
  EXPECT_EQ(menu->model_mask, 2u);
  // Highest code first in signed order: 0x7F... before 0x02..., 0x81... (negative) last.
  std::vector<std::string> order;
  for (int32_t i = 0; i < NewInstallPackageCount; ++i) order.push_back(NewInstallPackages[NewInstallSortIndex[i]].title);
  EXPECT_EQ(order.front(), "High");
  EXPECT_EQ(order[1], "Disk Full");
  EXPECT_EQ(order.back(), "Wraps");
  for (const char* t : {"MENU", "SWR", "QTR", "DME", "RKH", "PNL", "CTRL", "DCU", "swr", "X"})
    EXPECT_EQ(NewInstall_ClassOfTarget(t), std::string(t) == "MENU" ? 0
                                           : std::string(t) == "SWR" || std::string(t) == "QTR" ? 1
                                           : std::string(t) == "DME" || std::string(t) == "RKH" ? 2
                                           : std::string(t) == "PNL" || std::string(t) == "CTRL" ? 3
                                           : std::string(t) == "DCU" ? 4 : -1)
        << t;
}

TEST_F(NewInstall, ModelMasks) {
  const struct Case {
    int32_t target_class;
    const char* text;
    uint32_t mask;
  } cases[] = {
      {1, "QTR1000X", 1024},         {1, "QTR-1000X", 1024},      {1, "QTR-1000XSF", 2048},
      {1, "QTR1000ALL1", 63},        {1, "QTR-1000E", 512},        {1, "PLK-6000", 4},
      {1, "JQV 1", 0},               {1, "Other", 1},              {0, "BNT-1070A", 2},
      {0, "JQV", 0},                 {0, "MENU", 1},               {3, "BNT1070A/WDR6000A", 34},
      {3, "WDR6000", 8},             {3, "JQV", 0},                {4, "DCU 9200/4500", 3},
      {4, "DCU-4500", 2},            {4, "DCU", 1},                {2, "RKH-6000", 4},
      {2, "User Texture Package", 38}, {2, "BNT-9", 0},            {2, "Other", 1},
      {1, "--", 0},                  {2, "N/A", 0},                {-1, "QTR1000X", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(NewInstall_MatchModel(c.target_class, c.text), c.mask) << c.text;
  // Every name of every rule, in the order the rules are tried.
  const Case rules[] = {
      {0, "BNT1070A", 2}, {0, "BNT-1070", 1},
      {3, "BNT1070/WDR6000", 9}, {3, "WDR6000A", 32}, {3, "WDR-6000A", 32}, {3, "WDR-6000", 8},
      {3, "WDR1000A", 16}, {3, "WDR-1000A", 16}, {3, "WDR1000", 4}, {3, "WDR-1000", 4},
      {3, "BNT-1070A", 2}, {3, "BNT1070B", 64}, {3, "BNT-1070B", 64}, {3, "BNT1070", 1},
      {4, "DCU9200", 1},
      {1, "QTR1000/PLK6000/SF", 15}, {1, "QTR1000/SF", 3}, {1, "QTR1000ALL2", 127}, {1, "QTR1000SD", 64},
      {1, "QTR-1000SD", 64}, {1, "QTR1000SF", 2}, {1, "QTR-1000SF", 2}, {1, "QTR1000ASF", 32},
      {1, "QTR-1000ASF", 32}, {1, "QTR1000A", 16}, {1, "QTR-1000A", 16}, {1, "QTR1000GSF", 256},
      {1, "QTR-1000GSF", 256}, {1, "QTR1000G", 128}, {1, "QTR-1000G", 128}, {1, "QTR1000XSF", 2048},
      {1, "QTR5000X", 2048}, {1, "QTR-5000X", 2048}, {1, "QTR1000E", 512}, {1, "QTR3000", 512},
      {1, "QTR-3000", 512}, {1, "QTR9000", 512}, {1, "QTR-9000", 512}, {1, "QTR1000", 1}, {1, "QTR-1000", 1},
      {1, "PLK6000SF", 8}, {1, "PLK-6000SF", 8}, {1, "PLK6000", 4},
      {2, "RKH6000", 4}, {2, "TQWR6250", 2}, {2, "TQWR-6250", 2}, {2, "RKH1000A", 8}, {2, "RKH-1000A", 8},
      {2, "BNT1250E", 16}, {2, "BNT-1250E", 16}, {2, "BNT3250", 16}, {2, "BNT-3250", 16}, {2, "RKH1000", 1},
      {2, "RKH-1000", 1}, {2, "BNT5250X", 32}, {2, "BNT-5250X", 32}, {2, "QTR5000X", 32}, {2, "QTR-5000X", 32},
      {5, "QTR1000", 0},
  };
  for (const Case& c : rules)
    EXPECT_EQ(NewInstall_MatchModel(c.target_class, c.text), c.mask) << c.target_class << " " << c.text;
  char model[16];
  NewInstall_ModelText("QTR1000X:rev", model, sizeof model);
  EXPECT_STREQ(model, "QTR-1000X");
  NewInstall_ModelText("QTR-1000XSF", model, sizeof model);
  EXPECT_STREQ(model, "QTR-1000XSF");
  NewInstall_ModelText("ABCDEFGHIJKLMNOPQRST", model, sizeof model);
  EXPECT_EQ(std::string(model).size(), 15u);
}

TEST_F(NewInstall, TheSearchListsTheUnitsAndProposesTheNewestFittingPackage) {
  Units(1024, 0);
  UnitFiles();
  Package("a", "TITLE QTR1000X Full\nVERSION V1.23\nTARGET SWR\n");
  Package("b", "TITLE QTR1000X Upgrade\nVERSION V1.10\nTARGET SWR\n");
  Package("c", "TITLE QTR1000XSF Full\nVERSION V2.00\nTARGET SWR\n");
  Package("d", "TITLE DCU9200\nVERSION V3.10\nTARGET DCU\n");
  Package("e", "TITLE DCU9200 Upgrade\nVERSION V3.05\nTARGET DCU\n");
  if (build::FourMe) {
    Enter();  // this build walks the import folder at once
  } else {
    server_.WithFileService([](FileService& f) { f.Hold(); });
    Show(NEW_INSTALL_PAGE);
    ASSERT_NE(page_test::TopPane(), nullptr);
    EXPECT_EQ(std::string(Popup_Text(GetTopPopup())), kScanning);
    for (int i = 0; i < 150; ++i) DispatchMessage(MSG_PANETICK, 1000, 0, 0, 0);
    EXPECT_EQ(page_test::TopPane()->word[0], 99);  // never above 99 before the search ends
    server_.WithFileService([](FileService& f) { f.Release(); });
    ASSERT_TRUE(RunUntil([] { return File_FirstJob() == nullptr && GetTopPopup() == 0; }));
  }
  EXPECT_EQ(NewInstallPackageCount, 5);

  ASSERT_EQ(UnitRow("SWR1"), 4);
  const int32_t swr = UnitRow("SWR1");
  EXPECT_EQ(Row(1, swr, 6), (std::vector<std::string>{"SWR1", "QTR-1000X", "V1.00", "V1.23", "", "QTR1000X Full"}));
  EXPECT_EQ(Row(1, 0, 3), (std::vector<std::string>{"Menu", "BNT-1070", "V" + std::string(SYS_ProgVersion)}));
  EXPECT_EQ(Cell(1, 1, UnitRow("DCU2")), "DCU-9200");
  EXPECT_EQ(Cell(1, 3, UnitRow("DCU2")), "V3.10");

  SelectUnit("SWR1");
  EXPECT_EQ(ShownVersions(), (std::vector<std::string>{"V1.23", "V1.10"}));
  EXPECT_EQ(Cell(2, 4, 0), "_ROUNDCHECK");
  TouchButton(kBtnDisplayAll);
  EXPECT_EQ(ShownVersions(), (std::vector<std::string>{"V2.00", "V1.23", "V1.10"}));
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@New Install@Display All Software#true"));

  // Set on DCU1 chooses the package for DCU2 too; both are marked.
  SelectUnit("DCU1");
  EXPECT_EQ(ShownVersions(), (std::vector<std::string>{"V3.10", "V3.05"}));
  List_SetCurrentRow(2, 1);
  EXPECT_EQ(BT_GetInhibit(kBtnExecute), BT_GREYED);
  TouchButton(kBtnSet);
  for (const char* dcu : {"DCU1", "DCU2"}) {
    EXPECT_EQ(Cell(1, 3, UnitRow(dcu)), "V3.05") << dcu;
    EXPECT_EQ(Cell(1, 4, UnitRow(dcu)), "On") << dcu;
  }
  EXPECT_EQ(Cell(2, 4, 1), "_ROUNDCHECK");
  EXPECT_EQ(Cell(2, 4, 0), "");
  EXPECT_EQ(BT_GetInhibit(kBtnExecute), BT_RELEASED);
  TouchButton(kBtnInstall);  // unmarks both
  EXPECT_EQ(Cell(1, 4, UnitRow("DCU2")), "");
  TouchButton(kBtnInstall);
  // Execute's Yes installs nothing and sends nothing.
  Sent();
  TouchButton(kBtnExecute);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_EQ(std::string(BoxCurrent.text), "This operation will cause the software to\nbe installed.\n\nContinue?");
  TouchBoxKey(16);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@New Install@Install#false"));
}

// Row 0, the panel's own software, is the row chosen on entry: its packages are listed at once
// with the newest proposed, Set marks it and Install takes the mark off again.
TEST_F(NewInstall, TheMenuRowChosenOnEntryListsItsPackagesAndSetMarksIt) {
  Units(1024, 0);
  UnitFiles();
  Package("a", "TITLE BNT1070 Menu\nVERSION V1.50\nTARGET MENU\n");
  Package("b", "TITLE BNT1070 Menu\nVERSION V2.00\nTARGET MENU\n");
  Package("c", "TITLE QTR1000X Full\nVERSION V1.23\nTARGET SWR\n");
  Enter();
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  EXPECT_EQ(ShownVersions(), (std::vector<std::string>{"V2.00", "V1.50"}));
  EXPECT_EQ(Cell(2, 4, 0), "_ROUNDCHECK");
  EXPECT_EQ(BT_GetInhibit(kBtnSet), BT_RELEASED);
  List_SetCurrentRow(2, 1);
  TouchButton(kBtnSet);
  EXPECT_EQ(Row(1, 0, 5), (std::vector<std::string>{"Menu", "BNT-1070", "V" + std::string(SYS_ProgVersion), "V1.50", "On"}));
  EXPECT_EQ(Cell(2, 4, 1), "_ROUNDCHECK");
  EXPECT_EQ(BT_GetInhibit(kBtnExecute), BT_RELEASED);
  TouchButton(kBtnInstall);
  EXPECT_EQ(Cell(1, 4, 0), "");
  EXPECT_EQ(BT_GetInhibit(kBtnExecute), BT_GREYED);
}

TEST_F(NewInstall, AnUnreadableStatusFileLeavesADcuWithoutPackages) {
  Units(1024, 0);
  UnitFile("PNL001D001", "VERSION.DC1", "V3.01\n");
  Package("d", "TITLE DCU9200\nVERSION V3.10\nTARGET DCU\n");
  Enter();
  const int32_t dcu = UnitRow("DCU1");
  EXPECT_EQ(Cell(1, 1, dcu), "N/A");
  SelectUnit("DCU1");
  EXPECT_EQ(List_GetRowCount(2), 0);
  EXPECT_EQ(BT_GetInhibit(kBtnSet), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(kBtnInstall), BT_GREYED);
  EXPECT_EQ(Cell(1, 2, UnitRow("SWR1")), "N/A");
}

TEST_F(NewInstall, WithoutPackagesNotFoundAndNothingToSet) {
  Units(1024, 0);
  Show(NEW_INSTALL_PAGE);
  ASSERT_TRUE(RunUntil([] { return Box_GetOpenKind() == BOX_MESSAGE; }));
  EXPECT_EQ(std::string(BoxCurrent.text), "Not Found.\n\nThe software package does not exist\non the removable disk.");
  EXPECT_EQ(BT_GetInhibit(kBtnSet), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(kBtnInstall), BT_GREYED);
  EXPECT_EQ(GetTopPopup(), 0);
  // An import path outside the removable disk is not searched (this build's own search of the
  // import folder is tried so in the four-M/E install tests).
  if (build::FourMe) return;
  Box_Close();
  SafeStrCopy(GL_ImportDataPath, "/mnt/data/", sizeof GL_ImportDataPath);
  Package("x", "TITLE QTR1000X\nVERSION V1\nTARGET SWR\n");
  DeviceFile("/mnt/data/install.cfg", "TITLE QTR1000X\nVERSION V1\nTARGET SWR\n");
  Sent();
  Show(NEW_INSTALL_PAGE);
  EXPECT_TRUE(Containing(Sent(), "Access@Find").empty());
  EXPECT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_EQ(NewInstall_ReadPackage("/mnt/data/install.cfg"), -1);
}

// As soon as the search has ended every unit row shows its device, and the Menu row its model and
// version, also under "Not Found.": before any unit's copies are back.
TEST_F(NewInstall, TheUnitRowsAreShownBeforeTheUnitsCopiesEnd) {
  Units(1024, 0);
  UnitFiles();
  for (bool packages : {false, true}) {
    SCOPED_TRACE(packages ? "with a package" : "without packages");
    if (packages) Package("a", "TITLE QTR1000X Full\nVERSION V1.23\nTARGET SWR\n");
    Show(NEW_INSTALL_PAGE);
    // This build searches at once; the other waits for the search's end, which queues the copies.
    if (!build::FourMe) {
      ASSERT_TRUE(RunUntil([] { return GetTopPopup() == 0; }));
    }
    server_.WithFileService([](FileService& f) { f.Hold(); });
    EXPECT_EQ(Box_GetOpenKind() == BOX_MESSAGE, !packages);
    const int32_t swr = UnitRow("SWR1");
    ASSERT_GE(swr, 0);
    ASSERT_EQ(NewInstallUnits[swr].model[0], '\0') << "the copies have ended already";
    ASSERT_EQ(List_GetRowCount(1), NewInstallUnitCount);
    for (int32_t r = 0; r < NewInstallUnitCount; ++r) EXPECT_EQ(Cell(1, 0, r), NewInstallUnits[r].device) << r;
    EXPECT_EQ(Cell(1, 0, swr), "SWR1");
    EXPECT_EQ(Row(1, 0, 3), (std::vector<std::string>{"Menu", "BNT-1070", "V" + std::string(SYS_ProgVersion)}));
    server_.WithFileService([](FileService& f) { f.Release(); });
    ASSERT_TRUE(RunJobs());
    EXPECT_EQ(Cell(1, 1, swr), "QTR-1000X");
    Box_Close();
  }
}

TEST_F(NewInstall, CancelLeavesForTheVersionList) {
  if (build::FourMe) GTEST_SKIP() << "this build's search ends before a Cancel can be touched";
  server_.WithFileService([](FileService& f) { f.Hold(); });
  Show(NEW_INSTALL_PAGE);
  RequestedPageId = 0;
  TouchPaneKey(1);
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_EQ(std::string(BoxCurrent.text), "USB might not be able to be used until \nreactivating.");
  EXPECT_EQ(RequestedPageId, 0x73160000u);
  server_.WithFileService([](FileService& f) { f.Release(); });
}

TEST_F(NewInstall, MorePackagesThanTheTableHoldsAreDropped) {
  for (int i = 0; i < 257; ++i) Package("p" + std::to_string(1000 + i), "TITLE QTR1000X\nVERSION V1\nTARGET SWR\n");
  Enter();
  EXPECT_EQ(NewInstallPackageCount, NEW_INSTALL_PACKAGES);
}

}  // namespace
