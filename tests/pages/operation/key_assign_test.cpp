// The Key Assign page through the program's own page table and the scripted server: output and
// background labels, the cell pictures and their inhibit rules, the toggle commands, the flash,
// the setup lock and the PGM configuration table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/page_ids.h"
#include "core/setup_index.h"
#include "graphics_manifest.h"
#include "kit/text.h"
#include "tests/pages/operation/me_page_harness.h"
#include "tests/pages/status/render_check.h"

namespace {

using namespace me_test;

constexpr const char* kConfig = "Engineering Setup@Switcher@Config@";

RgbColor Body(const std::string& name) {
  for (const GraphicsManifestEntry& e : GraphicsManifest)
    if (name == e.name) return e.probe;
  ADD_FAILURE() << name;
  return 0xFFFFFFFF;
}

// A pixel of the picture of cell (program r, key k) clear of its label.
RgbColor CellPicture(int32_t r, int32_t k) { return Probe(239 + 56 * k + 4, 240 + 73 * r + 4); }
int32_t CellCentreX(int32_t k) { return 239 + 56 * k + 21; }
int32_t CellCentreY(int32_t r) { return 240 + 73 * r + 21; }

std::string AllEnabled(const std::string& name) {
  return std::string(kConfig) + "PGM Config@List#" + name + ",Bkgd,Enable,Enable,Enable,Enable,Enable,Enable,Enable,Enable";
}

class KeyAssignTest : public MePageTest {
 protected:
  void SetUp() override {
    MePageTest::SetUp();
    Mp2Flag[0] = Mp2Flag[1] = 1;  // the Key Assign pages exist with MP2
  }
  void TearDown() override {
    SetupLockData.lock_on = 0;
    SYS_LockItemCount = 0;
    MePageTest::TearDown();
  }
  // M/E-2 in MP2 with PGM1 to PGM3 on outputs 1, 2 and 4 and a row for M/E-2 PGM3.
  void ShowMe2() {
    ASSERT_EQ(Show(0x12750000), 0x12750000u);
    Push({std::string(kConfig) + "M/E Config@M/E-2#Multi Program 2", std::string(kConfig) + "Recall M/E Config#true",
          std::string(kConfig) + "M/E Output Assign@List#M/E-2,PGM1,PGM2,x,PGM3,x,x", AllEnabled("M/E-2 PGM3")});
    Tick();
  }
  void Press(int32_t x, int32_t y) { DispatchMessage(MSG_PRESS, x, y, 1, 0); }
};

TEST_F(KeyAssignTest, EntryReadsTheConfigurationAndLeavingRemovesTheRecallItem) {
  ASSERT_EQ(Show(0x12750000), 0x12750000u);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "add Engineering Setup@Switcher@Config@Recall M/E Config"));
  for (const char* bank : {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "P/P"})
    EXPECT_TRUE(Has(sent, std::string("read Engineering Setup@Switcher@Config@M/E Config@") + bank)) << bank;
  EXPECT_EQ(Has(sent, "read Engineering Setup@Switcher@Config@M/E Config@M/E-5"), !build::FourMe);
  EXPECT_TRUE(Has(sent, "read Engineering Setup@Switcher@Config@M/E Output Assign@List"));
  EXPECT_TRUE(Has(sent, "read Engineering Setup@Switcher@Config@PGM Config@List"));
  Show(0x12710000);
  EXPECT_TRUE(Has(Sent(), "remove Engineering Setup@Switcher@Config@Recall M/E Config"));
}

TEST_F(KeyAssignTest, OutputsLabelTheProgramsAndAProgramWithoutOutputIsGrey) {
  ShowMe2();
  EXPECT_TRUE(st_test::DrawnAs({110, 263 + 146, 164, 296 + 146}, [] {
    Fill_Rect(110, 263 + 146, 164, 296 + 146, 0x100E18);
    Draw_TextCentered(108, 261 + 146, 166, 298 + 146, "(OUT4)", 3, 0xFFFFFF);
  }));
  EXPECT_TRUE(st_test::DrawnAs({110, 263 + 219, 164, 296 + 219}, [] {
    Fill_Rect(110, 263 + 219, 164, 296 + 219, 0x100E18);
    Draw_TextCentered(108, 261 + 219, 166, 298 + 219, "(N/A)", 3, 0xFFFFFF);
  }));
  for (int32_t k = 0; k < 8; ++k) EXPECT_EQ(CellPicture(3, k), Body("PSELs_dis")) << k;
  EXPECT_EQ(CellPicture(2, 0), Body("PSELs_off_an"));  // PGM3's keys are enabled
  EXPECT_EQ(CellPicture(0, 0), Body("PSELs_off"));     // PGM1 has no row yet
}

// The programs shown belong to the page's bank: another bank's outputs and enables from the last
// visit are not shown (nor touched) as this bank's before the reads answer.
TEST_F(KeyAssignTest, AnotherBanksProgramsAreNotShownAfterTheBankChanges) {
  ShowMe2();
  ASSERT_EQ(CellPicture(2, 0), Body("PSELs_off_an"));
  ASSERT_EQ(Show(0x11750000), 0x11750000u);
  Push(std::string(kConfig) + "M/E Config@M/E-1#Multi Program 2");
  Tick();
  EXPECT_TRUE(st_test::DrawnAs({110, 263 + 146, 164, 296 + 146}, [] {
    Fill_Rect(110, 263 + 146, 164, 296 + 146, 0x100E18);
    Draw_TextCentered(108, 261 + 146, 166, 298 + 146, "(N/A)", 3, 0xFFFFFF);
  }));
  for (int32_t k = 0; k < 8; ++k) EXPECT_EQ(CellPicture(2, k), Body("PSELs_dis")) << k;
}

TEST_F(KeyAssignTest, ATouchTogglesTheKeyOnceWithinItsFlash) {
  ShowMe2();
  Sent();
  Press(260, 408);  // PGM3, Key1
  Press(260, 408);
  EXPECT_EQ(Starting(Sent(), "put "),
            (std::vector<std::string>{"put Engineering Setup@Switcher@Config@PGM Config@Key1@M/E-2 PGM3#Disable"}));
  Tick(10);
  EXPECT_EQ(CellPicture(2, 0), Body("PSELs_on"));
  Tick(150);
  Tick(10);
  EXPECT_EQ(CellPicture(2, 0), Body("PSELs_off_an"));
  // The server's answer turns the key off; the next touch enables it again.
  Push(std::string(kConfig) + "PGM Config@List#M/E-2 PGM3,Bkgd,Disable,Enable,Enable,Enable,Enable,Enable,Enable,Enable");
  Tick();
  EXPECT_EQ(CellPicture(2, 0), Body("PSELs_off"));
  Press(260, 408);
  EXPECT_EQ(Starting(Sent(), "put "),
            (std::vector<std::string>{"put Engineering Setup@Switcher@Config@PGM Config@Key1@M/E-2 PGM3#Enable"}));
  // A program without a row of its own has nothing to toggle.
  Press(CellCentreX(0), CellCentreY(0));
  EXPECT_TRUE(Starting(Sent(), "put ").empty());
}

TEST_F(KeyAssignTest, RecallOffTheLockAndASwitcherGreyTheCells) {
  ShowMe2();
  Push(std::string(kConfig) + "Recall M/E Config#false");
  Tick();
  for (int32_t r = 0; r < 4; ++r)
    for (int32_t k = 0; k < 8; ++k) EXPECT_EQ(CellPicture(r, k), Body("PSELs_dis")) << r << k;
  Sent();
  Press(260, 408);
  EXPECT_TRUE(Starting(Sent(), "put ").empty());

  // The lock is asked at the touch: nothing is sent even before the grid is drawn again.
  Push(std::string(kConfig) + "Recall M/E Config#true");
  Tick();
  ASSERT_EQ(CellPicture(2, 0), Body("PSELs_off_an"));
  SYS_LockItemCount = 1;
  LockItems[0] = {0x73310002, "7331.2", "PGM Config", 1, 1};
  SetupLockData.lock_on = 1;
  Press(260, 408);
  EXPECT_TRUE(Starting(Sent(), "put ").empty());
  SetupLockData.lock_on = 0;

  // With a switcher, Key5 to Key8 stay off in every program; a Sub Clean background takes Key1.
  ActiveSwrCount = 1;
  Push(std::string(kConfig) + "PGM Config@List#M/E-2 PGM3,Sub Clean,Enable,Enable,Enable,Enable,Enable,Enable,Enable,Enable");
  Tick();
  EXPECT_EQ(CellPicture(2, 0), Body("PSELs_dis"));
  EXPECT_EQ(CellPicture(2, 1), Body("PSELs_off_an"));
  EXPECT_EQ(CellPicture(2, 4), Body("PSELs_dis"));
  EXPECT_EQ(CellPicture(0, 7), Body("PSELs_dis"));
}

TEST_F(KeyAssignTest, AListRowForAnotherBankOnlyFillsTheTable) {
  ASSERT_EQ(Show(0x11750000), 0x11750000u);
  Push({std::string(kConfig) + "M/E Config@M/E-1#Multi Program 2", std::string(kConfig) + "Recall M/E Config#true",
        std::string(kConfig) + "M/E Output Assign@List#M/E-1,PGM1,PGM2,PGM3,x,x,x", AllEnabled("M/E-2 PGM3")});
  Tick();
  EXPECT_EQ(CellPicture(2, 0), Body("PSELs_off"));  // not M/E-1's row
  // On M/E-2's page the row kept in the table is what a touch toggles.
  ASSERT_EQ(Show(0x12750000), 0x12750000u);
  Push({std::string(kConfig) + "M/E Config@M/E-2#Multi Program 2",
        std::string(kConfig) + "M/E Output Assign@List#M/E-2,PGM1,PGM2,PGM3,x,x,x"});
  Tick();
  EXPECT_EQ(CellPicture(2, 0), Body("PSELs_off"));
  Sent();
  Press(260, 408);
  EXPECT_EQ(Starting(Sent(), "put "),
            (std::vector<std::string>{"put Engineering Setup@Switcher@Config@PGM Config@Key1@M/E-2 PGM3#Disable"}));
}

TEST_F(KeyAssignTest, TheTableKeepsItsRowLimitAndRefusesMalformedNames) {
  ShowMe2();
  // Names too short to hold their program digit, of no bank, or with a digit out of range.
  Push({AllEnabled("P/P PGM"), AllEnabled("M/E-2 PG"), AllEnabled("Aux PGM1"), AllEnabled("M/E-1 PGM0"),
        std::string(kConfig) + "PGM Config@List#M/E-2 PGM4,Bkgd,Enable"});
  // Fill the table up to 30 rows with ids below M/E-2 PGM3's own (a new table after KILL).
  Push(std::string(kConfig) + "PGM Config@List#KILL");
  std::vector<std::string> rows;
  for (int32_t n = 1; n <= 9; ++n) rows.push_back(AllEnabled("P/P PGM" + std::to_string(n)));
  for (int32_t n = 1; n <= 9; ++n) rows.push_back(AllEnabled("M/E-1 PGM" + std::to_string(n)));
  for (int32_t n = 1; n <= 9; ++n) rows.push_back(AllEnabled("M/E-3 PGM" + std::to_string(n)));
  for (int32_t n = 1; n <= 3; ++n) rows.push_back(AllEnabled("M/E-4 PGM" + std::to_string(n)));
  for (const std::string& row : rows) Push(row);
  Push(AllEnabled("M/E-2 PGM3"));
  Tick();
  Sent();
  Press(260, 408);
  // swmenu4 keeps 30 rows: M/E-2 PGM3 found no place. swmenu5 keeps 36.
  EXPECT_EQ(Starting(Sent(), "put ").size(), build::FourMe ? 0u : 1u);
}

// A program on a Sub Clean or Utility2/Utility3 background has no Key1 of its own; other
// backgrounds leave Key1 free.
TEST_F(KeyAssignTest, BackgroundsWithoutAKeyOneOfTheirOwnGreyKeyOne) {
  ShowMe2();
  const struct {
    const char* background;
    bool key1_grey;
  } cases[] = {{"Sub Clean", true}, {"Utility2", true}, {"Utility3", true}, {"Utility1", false}, {"Bkgd", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.background);
    Push(std::string(kConfig) + "PGM Config@List#M/E-2 PGM3," + c.background +
         ",Enable,Enable,Enable,Enable,Enable,Enable,Enable,Enable");
    Tick();
    EXPECT_EQ(CellPicture(2, 0), Body(c.key1_grey ? "PSELs_dis" : "PSELs_off_an"));
    EXPECT_EQ(CellPicture(2, 1), Body("PSELs_off_an"));
  }
}

}  // namespace
