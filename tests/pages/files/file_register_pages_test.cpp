// The register category File pages: EFFECT with its Src Patch Link key, the cells the register
// store gives, the detail strips with locked registers in red, a save of an effect register through
// the file service, the row counts, DEV/P-Bus, FMNAME and FRAMEMEM, and the MACRO page B's editors.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "components/buttons.h"
#include "components/button_ops.h"
#include "components/list.h"
#include "components/reglist.h"
#include "core/build_config.h"
#include "core/log.h"
#include "core/net.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "framememory/fm_model.h"
#include "files/macro_file.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"
#include "macros/panel_macro.h"
#include "tests/pages/files/file_single_harness.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/support/macro_files.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/panel_macro_pages.h"

namespace {

using file_test::FileSingleTest;
using file_test::kHdd;
using file_test::kPageA;
using file_test::kPageB;

class FileRegisterPages : public FileSingleTest {
 protected:
  void SetUp() override {
    FileSingleTest::SetUp();
    FileAll_SrcPatchLink = 0;
    server_.ClearLines();
  }
  // The put/add/remove lines the server received since the last call.
  std::vector<std::string> Sent() {
    while (Net_TextQueueCount() > 0) send_client_command();
    EXPECT_TRUE(ServerHasAllSent(server_));
    std::vector<std::string> out;
    for (const std::string& l : server_.Lines())
      if (l.rfind("put ", 0) == 0 || l.rfind("add File", 0) == 0 || l.rfind("remove File", 0) == 0 ||
          l.find("File Name Data") != std::string::npos)
        out.push_back(l);
    server_.ClearLines();
    return out;
  }
  std::vector<std::string> NameDataLines() {
    std::vector<std::string> out;
    for (const std::string& l : Sent())
      if (l.find("File Name Data") != std::string::npos) out.push_back(l);
    return out;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  }
};

TEST_F(FileRegisterPages, TheEffectPageCarriesTheSrcPatchLinkKey) {
  Install(FileEffectPair, FileEffectBPair, FileSingleSrcLinkButtons);
  Open(kPageA);
  EXPECT_TRUE(Has(Sent(), "add File@Src Patch Link"));
  Push("File@Src Patch Link#true");
  Pass(0);
  EXPECT_EQ(BT_GetInhibit(5), 1);
  EXPECT_EQ(FileAll_SrcPatchLink, 1);
  EXPECT_EQ(BT_GetInhibit(9), 0);
  Touch(399, 480);
  EXPECT_TRUE(Has(Sent(), "put File@Src Patch Link#Off"));
  // A key the File Load Lock greys stays greyed when the link goes off.
  FileLoadLockMask[4] = 1;
  Push("File@Src Patch Link#false");
  Pass(0);
  EXPECT_EQ(BT_GetInhibit(6), 1);
  EXPECT_EQ(BT_GetInhibit(5), 0);
  // Neither pane on Register: the key is greyed.
  FileSingle_SetDevice(FILE_PANE_A, FILE_CODE_HDD);
  SrcPatchLink_Apply(SrcPatchLink_Text());
  EXPECT_EQ(BT_GetInhibit(9), 1);
  Show(0x62210000);
  EXPECT_TRUE(Has(Sent(), "remove File@Src Patch Link"));
}

TEST_F(FileRegisterPages, EffectCellsFollowTheStoreAndIgnoreRegionsOutsideTheTables) {
  Units(2, 0);
  Offer(IsMp2Available() ? 28 : 4);
  Offer(7);
  Push("Effect@Effect@Attribute@List@M/E-1#5,,WIPE,,,");
  Install(FileEffectPair, FileEffectBPair, FileSingleSrcLinkButtons);
  Open(kPageA);
  EXPECT_EQ(Cells(FILE_PANE_A, 4), 2);
  EXPECT_STREQ(List_GetCell(1, 2, 4), "2");
  // A message for a region outside the page's table, or a register beyond its count.
  DispatchMessage(LMSG_REGISTER, 0, 99, 4, 0);
  DispatchMessage(LMSG_REGISTER, 0, 0, 500, 0);
  EXPECT_EQ(Cells(FILE_PANE_A, 4), 2);
  // A removal that matches no cell still re-evaluates the row.
  FileSinglePanes[FILE_PANE_A].rows[4].name[0] = 'x';
  RegFileKey none{4, 7, 0, 0, 0, ""};
  FileList_RemoveCell(FILE_PANE_A, none);
  EXPECT_EQ(Cells(FILE_PANE_A, 4), 2);
  // The store empties the register: the cells go.
  Push("Effect@Effect@Attribute@List@M/E-1#5,E,,,,");
  EXPECT_EQ(Cells(FILE_PANE_A, 4), 0);
}

TEST_F(FileRegisterPages, AnEffectRegisterIsSavedUnderItsNameAndBadNamesAreSkipped) {
  Offer(IsMp2Available() ? 28 : 4);
  Offer(7);
  Offer(4);
  Push({"Effect@Effect@Attribute@List@M/E-1#5,,WIPE,,,", "Effect@Effect@Attribute@List@M/E-2#5,,../X,,,"});
  WriteFile(UnitFile("SWR000D001", "ME1_005.SKF"), "effect");
  Install(FileEffectPair, FileEffectBPair, FileSingleSrcLinkButtons);
  Open(kPageA);
  FileSingle_OnListTouch(FILE_PANE_A, 4);
  FileSingle_OnListTouch(FILE_PANE_B, 4);
  FileSingle_CopyLtoR();
  ASSERT_NE(FileSingle_Requests, nullptr);
  EXPECT_STREQ(FileSingle_Requests->source, "SWR000D001:ME1_005.SKF");
  EXPECT_EQ(FileSingle_Requests->next, nullptr);  // "../X" named no file
  ASSERT_TRUE(RunUntilIdle());
  const std::string saved = std::string(kHdd) + "SYSTEM/EFFECT/SWR000D001/ME1/WIPE.ME1_005.SKF";
  EXPECT_EQ(ReadFile(root_.At(saved)), "effect");
  Open(kPageA);
  EXPECT_EQ(Cells(FILE_PANE_B, 4), 1);
}

TEST_F(FileRegisterPages, RegisterPanesShowTheirCategoriesRowCounts) {
  struct Case {
    const PageProcPair* pair;
    int32_t register_rows, storage_rows;
  };
  const Case cases[] = {{&FileSnapshotPair, 99, 99}, {&FileShotboxPair, 99, 99}, {&FileWipeSnapshotPair, 10, 99},
                        {&FileDmeSnapshotPair, 10, 99}, {&FileKeySnapshotPair, 4, 99}, {&FileMacroPair, 250, 250},
                        {&FileDevPbusEffectPair, 250, 250}};
  for (const Case& c : cases) {
    Install(*c.pair, FileSnapshotBPair);
    Open(kPageA);
    EXPECT_EQ(FileSinglePanes[FILE_PANE_A].row_count, c.register_rows);
    EXPECT_EQ(FileSinglePanes[FILE_PANE_B].row_count, c.storage_rows);
    Show(0x62210000);
  }
}

TEST_F(FileRegisterPages, StripsShowLockedRegistersInRedOnTheRegisterDevice) {
  Offer(13);
  Offer(29);
  Offer(16);
  Push("Snapshot@Snapshot@Attribute@M/E-1@List#1,SNAP,L,,,,");
  Install(FileSnapshotPair, FileSnapshotBPair, FileSingleSrcLinkButtons);
  Open(kPageA);
  FilePaneState[FILE_PANE_C] = FilePaneState[FILE_PANE_A];
  Open(kPageB);
  Tick(10);
  const int32_t x = 330;
  EXPECT_TRUE(ShowsText(x, 103, "ME1", 2, 0xFF0000));
  // Key snapshot present only for M/E-2 Key 3.
  Offer(19);
  Push("Snapshot@Key Snapshot@Attribute@M/E-2@Key3@List#1,K,X");
  Install(FileKeySnapshotPair, FileKeySnapshotBPair);
  Open(kPageB);
  Tick(10);
  EXPECT_TRUE(ShowsText(515, 103, "ME2 Key", 2, 0xE48B1B));
  EXPECT_TRUE(ShowsText(603, 103, "3", 2, 0xFFFFFF));
}

// The snapshot-like strips name the regions of the current register: SNAPSHOT's RTR and MTR on
// the second and third lines, the wipe and DME snapshot banks without MP2 35 apart (from 334 in
// the four-M/E program), SHOTBOX's one PNL.
TEST_F(FileRegisterPages, TheSnapshotAndShotboxStripsPlaceTheirLabels) {
  const bool four = build::FourMe;
  const std::string master = std::string(four ? 29 : 32, ',');
  const int32_t shot_fields = four ? 46 : 48;  // a shotbox is present while a field from the fifth on is
  struct Mark {
    int32_t x, y;
    const char* text;
  };
  struct Case {
    const char* what;
    const PageProcPair* a;
    const PageProcPair* b;
    int32_t kind;
    std::vector<std::string> items, removals;
    std::vector<Mark> marks;
  } cases[] = {
      {"SNAPSHOT", &FileSnapshotPair, &FileSnapshotBPair, 13,
       {"Snapshot@Snapshot@Attribute@RTR@List#1,R,,,,,", "Snapshot@Master Snapshot@Store/Recall@List#1,M" + master},
       {"Snapshot@Snapshot@Attribute@RTR@List#1,,E,,,,", "Snapshot@Master Snapshot@Store/Recall@List#1,,E" + master},
       {{665, 118, "RTR"}, {665, 133, "MTR"}}},
      {"WSNAP", &FileWipeSnapshotPair, &FileWipeSnapshotBPair, 17, {"Snapshot@Wipe Snapshot@P/P@List#1,W,"},
       {"Snapshot@Wipe Snapshot@P/P@List#1,,E"}, {{four ? 334 + 35 * 4 : 330 + 35 * 5, 103, "P/P"}}},
      {"DSNAP", &FileDmeSnapshotPair, &FileDmeSnapshotBPair, 18, {"Snapshot@DME Snapshot@M/E-2@List#1,D,"},
       {"Snapshot@DME Snapshot@M/E-2@List#1,,E"}, {{four ? 334 + 35 : 330 + 35, 103, "ME2"}}},
      {"SHOTBOX", &FileShotboxPair, &FileShotboxBPair, 20, {"Shotbox@Register@Store/Recall@List#1,S,,,x" + std::string(shot_fields - 5, ',')},
       {"Shotbox@Register@Store/Recall@List#1" + std::string(shot_fields - 1, ',')}, {{330, 103, "PNL"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Offer(c.kind);
    for (const std::string& item : c.items) Push(item);
    Install(*c.a, *c.b);
    Open(kPageA);
    FilePaneState[FILE_PANE_C] = FilePaneState[FILE_PANE_A];
    Open(kPageB);
    FileSingle_OnListTouch(FILE_PANE_C, 0);
    Tick(10);
    for (const Mark& m : c.marks) EXPECT_TRUE(ShowsText(m.x, m.y, m.text, 2, 0xFFFFFF)) << m.text;
    Show(0x62210000);
    for (const std::string& item : c.removals) Push(item);
  }
}

// The key snapshot strip gives each bank its caption and eight numbers; the four-M/E program shows
// ME1, ME2 and P/P only, P/P under ME1.
TEST_F(FileRegisterPages, TheKeySnapshotStripPlacesEachProgramsBanks) {
  const bool four = build::FourMe;
  Offer(19);
  Push({"Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List#1,K,", "Snapshot@Key Snapshot@Attribute@P/P@Key5@List#1,K,"});
  Install(FileKeySnapshotPair, FileKeySnapshotBPair);
  Open(kPageB);
  Tick(10);
  struct Mark {
    int32_t x, y;
    const char* text;
    uint32_t colour;
  };
  const int32_t pp_x = four ? 330 : 515;
  const Mark marks[] = {
      {330, 103, "ME1 Key", 0xE48B1B}, {330 + 60 + 14, 103, "2", 0xFFFFFF},
      {pp_x, 133, "P/P Key", 0xE48B1B}, {pp_x + 60 + 14 * 4, 133, "5", 0xFFFFFF},
  };
  for (const Mark& m : marks) EXPECT_TRUE(ShowsText(m.x, m.y, m.text, 2, m.colour)) << m.text;
}

// With MP2 each bank category page runs on its MP2 form, whose pane and map carry the Sub
// regions: a Sub register is listed on the Register pane, saved to the HDD under its own name and
// folder, found there again, and named on page B's strip and unit columns. The four-M/E program
// keeps its one category a page, whose map has no Sub region: the Sub register gives no cell.
TEST_F(FileRegisterPages, WithMp2TheBankPagesListSaveFindAndShowTheirSubRegisters) {
  const bool four = build::FourMe;
  struct Case {
    const char* what;
    const PageProcPair* a;
    const PageProcPair* b;
    int32_t kind, kind4, row;
    const char* item;   // the register of the Sub region
    const char* empty;  // and its removal
    const char* unit_file;
    const char* saved;  // under the HDD's root
    const char* strip;  // the "%sS" label of a Sub present without its bank
    int32_t strip_x;
    int32_t unit_column;
    const char* unit;
  } cases[] = {
      {"EFFECT", &FileEffectPair, &FileEffectBPair, 28, 4, 4, "Effect@Effect@Attribute@List@M/E-4 Sub#5,,SUBFX,,,",
       "Effect@Effect@Attribute@List@M/E-4 Sub#5,E,,,,", "ME4S_005.SKF",
       "SYSTEM/EFFECT/SWR000D001/ME4S/SUBFX.ME4S_005.SKF", "ME4S", 530, 3, "M/E"},
      {"SNAPSHOT", &FileSnapshotPair, &FileSnapshotBPair, 29, 13, 0, "Snapshot@Snapshot@Attribute@P/P Sub@List#1,SNAP,,,,,",
       "Snapshot@Snapshot@Attribute@P/P Sub@List#1,,E,,,,", "PPS_001.SSS",
       "SYSTEM/SNAPSHOT/SWR000D001/PPS/SNAP.PPS_001.SSS", "P/PS", 650, 3, "M/E"},
      {"WSNAP", &FileWipeSnapshotPair, &FileWipeSnapshotBPair, 30, 17, 2, "Snapshot@Wipe Snapshot@P/P Sub@List#3,W,",
       "Snapshot@Wipe Snapshot@P/P Sub@List#3,,E", "PPS_003.SWS", "SYSTEM/WSNAP/SWR000D001/PPS/W.PPS_003.SWS", "P/PS",
       650, 8, "P/P"},
      {"DSNAP", &FileDmeSnapshotPair, &FileDmeSnapshotBPair, 31, 18, 2, "Snapshot@DME Snapshot@P/P Sub@List#3,D,",
       "Snapshot@DME Snapshot@P/P Sub@List#3,,E", "PPS_003.SDS", "SYSTEM/DSNAP/SWR000D001/PPS/D.PPS_003.SDS", "P/PS",
       650, 8, "P/P"},
  };
  Mp2Flag[0] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Offer(four ? c.kind4 : c.kind);
    Push(c.item);
    Install(*c.a, *c.b);
    Open(kPageA);
    EXPECT_EQ(FileSingle_Category, four ? c.kind4 : c.kind);
    if (four) {
      EXPECT_EQ(Cells(FILE_PANE_A, c.row), 0);
      Push(c.empty);
      Show(0x62210000);
      continue;
    }
    ASSERT_EQ(Cells(FILE_PANE_A, c.row), 1);
    FileSingle_OnListTouch(FILE_PANE_A, c.row);
    FileSingle_OnListTouch(FILE_PANE_B, c.row);
    FileSingle_CopyLtoR();
    ASSERT_NE(FileSingle_Requests, nullptr);
    EXPECT_EQ(std::string(FileSingle_Requests->source), std::string("SWR000D001:") + c.unit_file);
    WriteFile(UnitFile("SWR000D001", c.unit_file), c.what);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(ReadFile(root_.At(std::string(kHdd) + c.saved)), c.what);
    Open(kPageA);
    EXPECT_EQ(Cells(FILE_PANE_B, c.row), 1) << "the saved file is found again";
    FilePaneState[FILE_PANE_C] = FilePaneState[FILE_PANE_A];
    Open(kPageB);
    FileSingle_OnListTouch(FILE_PANE_C, c.row);
    Tick(10);
    EXPECT_TRUE(ShowsText(c.strip_x, 103, c.strip, 2, 0xFFFFFF));
    EXPECT_STREQ(List_GetCell(1, c.unit_column, c.row), c.unit);
    Push(c.empty);
    Show(0x62210000);
  }
  Mp2Flag[0] = 0;
}

// The EFFECT strip's PBUS, GPI and MTR labels: after DEV on the third line with MP2, after the
// banks on the first without it; the four-M/E program has room for PBUS and GPI after its ten MP2
// bank labels and puts MTR on the second line, over MCRO's place (so that case leaves MACRO out).
// MCRO and the DEV numbers keep their places.
TEST_F(FileRegisterPages, TheEffectStripPlacesPbusAndGpiByMp2AndProgram) {
  const bool four = build::FourMe;
  struct Case {
    int32_t mp2;
    int32_t pbus_x, gpi_x, y;
    int32_t mtr_x, mtr_y;
    bool macro;
  } cases[] = {
      {1, four ? 635 : 590, four ? 675 : 630, four ? 103 : 133, 670, four ? 118 : 133, !four},
      {0, four ? 550 : 590, four ? 590 : 630, 103, four ? 630 : 670, 103, true},
  };
  const std::string timeline = "Effect@Master Timeline@Store/Recall@List#5,MT";
  Push({"Effect@Effect@Attribute@List@P-Bus#5,,PB,,,", "Effect@Effect@Attribute@List@GPI#5,,GP,,,",
        "Effect@Effect@Attribute@List@Dev10#5,,DV,,,", timeline + std::string(four ? 43 : 45, ',')});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mp2 ? "MP2" : "no MP2");
    Mp2Flag[0] = c.mp2;
    Offer(c.mp2 ? 28 : 4);
    Push(c.macro ? "Effect@Effect@Attribute@List@MACRO#5,,MC,,," : "Effect@Effect@Attribute@List@MACRO#5,E,,,,");
    Install(FileEffectPair, FileEffectBPair, FileSingleSrcLinkButtons);
    Open(kPageB);
    FileSingle_OnListTouch(FILE_PANE_C, 4);
    Tick(10);
    EXPECT_TRUE(ShowsText(c.pbus_x, c.y, "PBUS", 2, 0xFFFFFF));
    EXPECT_TRUE(ShowsText(c.gpi_x, c.y, "GPI", 2, 0xFFFFFF));
    EXPECT_TRUE(ShowsText(c.mtr_x, c.mtr_y, "MTR", 2, 0xFFFFFF));
    if (c.macro) {
      EXPECT_TRUE(ShowsText(660, 118, "MCRO", 2, 0xFFFFFF));
    }
    EXPECT_TRUE(ShowsText(322 + 19 * 9, 133, "10", 2, 0xFFFFFF));
    EXPECT_TRUE(ShowsText(330, 133, "DEV", 2, 0xE48B1B));
    Show(0x62210000);
  }
  Mp2Flag[0] = 0;
  Push({"Effect@Effect@Attribute@List@P-Bus#5,E,,,,", "Effect@Effect@Attribute@List@GPI#5,E,,,,",
        "Effect@Effect@Attribute@List@MACRO#5,E,,,,", "Effect@Effect@Attribute@List@Dev10#5,E,,,,",
        "Effect@Master Timeline@Store/Recall@List#5,,E" + std::string(four ? 43 : 45, ',')});
}

// The register category pages open the transfer progress pane on entry while their page is busy,
// and nothing otherwise.
TEST_F(FileRegisterPages, EntryShowsTheTransferProgressWhileThePageIsBusy) {
  const std::pair<const char*, const PageProcPair*> pages[] = {
      {"EFFECT", &FileEffectPair},     {"DME effect 101-199", &FileEffect1xxPair}, {"SNAPSHOT", &FileSnapshotPair},
      {"WSNAP", &FileWipeSnapshotPair}, {"KSNAP", &FileKeySnapshotPair},        {"SHOTBOX", &FileShotboxPair},
      {"MACRO", &FileMacroPair},        {"MACROATC", &FileMacroAtcPair}};
  for (const auto& [what, pair] : pages) {
    for (int32_t busy : {0, 1}) {
      SCOPED_TRACE(std::string(what) + (busy ? " busy" : " idle"));
      Install(*pair, FileSnapshotBPair);
      File_SetBusy(kPageA, busy);
      Open(kPageA);
      EXPECT_EQ(GetTopPopup() != 0, busy == 1);
      File_SetBusy(0, 0);
      page_test::CloseAllPanes();
      Show(0x62210000);
    }
  }
}

TEST_F(FileRegisterPages, DevPbusRegistersBeyond99AndTheirStrip) {
  Offer(35);
  Push({"Effect@Effect@Attribute@List@Dev10#150,,D10,,,", "Effect@Effect@Attribute@List@Dev10#5,,D5,,,"});
  Install(FileDevPbusEffectPair, FileDevPbusEffectBPair);
  Open(kPageA);
  EXPECT_EQ(Cells(FILE_PANE_A, 149), 1);
  EXPECT_STREQ(List_GetCell(1, 2, 149), "1");
  Open(kPageB);
  FileSingle_OnListTouch(FILE_PANE_C, 4);
  Tick(10);
  EXPECT_TRUE(ShowsText(493, 133, "10", 2, 0xFFFFFF));
  EXPECT_TRUE(ShowsText(330, 133, "DEV", 2, 0xE48B1B));
  EXPECT_FALSE(ShowsText(510, 103, "PBUS", 2, 0xFFFFFF));
}

// The store's P-Bus register reaches both pages (region 40, swmenu4 38); the region after it does
// not. Its lock draws PBUS in red on the Register device, white for its file on the HDD.
TEST_F(FileRegisterPages, APbusRegisterFollowsTheStoreAndItsLockShowsRedOnRegisterOnly) {
  Offer(35);
  Install(FileDevPbusEffectPair, FileDevPbusEffectBPair);
  Open(kPageA);
  Push({"Effect@Effect@Attribute@List@P-Bus#7,,PB,L,,", "Effect@Effect@Attribute@List@GPI#8,,G,,,"});
  EXPECT_EQ(Cells(FILE_PANE_A, 6), 1);
  EXPECT_EQ(Cells(FILE_PANE_A, 7), 0);
  FilePaneState[FILE_PANE_C] = FilePaneState[FILE_PANE_A];
  Open(kPageB);
  FileSingle_OnListTouch(FILE_PANE_C, 6);
  Tick(10);
  EXPECT_TRUE(ShowsText(510, 103, "PBUS", 2, 0xFF0000));
  Push("Effect@Effect@Attribute@List@P-Bus#9,,PB9,,,");  // on page B too
  EXPECT_EQ(Cells(FILE_PANE_C, 8), 1);
  FileSingle_Category = 35;
  RegFileKey key{6, 1, 0, 0, 0, "PB"};
  char path[FILE_PATH_SIZE];
  ASSERT_EQ(RegFile_MakePath(key, path, FILE_DEVICE_HDD, "SYSTEM", sizeof path), 0);
  Put(std::string(path + 7), "p");
  FilePaneState[FILE_PANE_C] = FilePaneState[FILE_PANE_B];
  Open(kPageB);
  FileSingle_OnListTouch(FILE_PANE_C, 6);
  Tick(10);
  EXPECT_TRUE(ShowsText(510, 103, "PBUS", 2, 0xFFFFFF));
}

TEST_F(FileRegisterPages, FmNameCellsTakeTheSwitchersFileNameData) {
  Offer(40);
  Install(FileFmNamePair, FileFmNameBPair);
  Open(kPageA);
  const std::vector<std::string> sent = NameDataLines();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "add 16@Frame Mem@External Device@File Name Data");
  EXPECT_EQ(sent[1], "add 32@Frame Mem@External Device@File Name Data");
  EXPECT_EQ(FileList_CountCells(FileSinglePanes[FILE_PANE_A].rows[0]), 0);
  Push("16@Frame Mem@External Device@File Name Data#xCLIP0001");
  EXPECT_STREQ(FileSinglePanes[FILE_PANE_A].rows[0].cells->name, "CLIP0001");
  Push("16@Frame Mem@External Device@File Name Data#xCLIP0001abc");
  EXPECT_STREQ(FileSinglePanes[FILE_PANE_A].rows[0].cells->name, "CLIP0001");
  WriteFile(UnitFile("SWR000D001", "DEV_0000.SFR"), "names");
  FileSingle_OnListTouch(FILE_PANE_B, 4);
  FileSingle_CopyLtoR();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ReadFile(root_.At(std::string(kHdd) + "SYSTEM/FMNAME/SWR000D001/CLIP0001.DEV_0004.SFR")), "names");
  Show(0x62210000);
  const std::vector<std::string> left = NameDataLines();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[left.size() - 2], "remove 16@Frame Mem@External Device@File Name Data");
  EXPECT_EQ(left.back(), "remove 32@Frame Mem@External Device@File Name Data");
}

// Every entry empties the names, so the Register cell waits unavailable for a new value; page B takes
// the value too and shows the one active switcher's id at x 330 only.
TEST_F(FileRegisterPages, FmNameEntryEmptiesTheNamesAndPageBShowsTheSwitcher) {
  Offer(40);
  Install(FileFmNamePair, FileFmNameBPair);
  Open(kPageA);
  Push("16@Frame Mem@External Device@File Name Data#xCLIP0001");
  Show(0x62210000);
  Open(kPageA);
  const FileCell* cell = FileSinglePanes[FILE_PANE_A].rows[0].cells;
  ASSERT_NE(cell, nullptr);
  EXPECT_STREQ(cell->name, "");
  EXPECT_NE(cell->unavailable, 0u);
  FilePaneState[FILE_PANE_C] = FilePaneState[FILE_PANE_A];
  Open(kPageB);
  Push("16@Frame Mem@External Device@File Name Data#xCLIP0002");
  cell = FileSinglePanes[FILE_PANE_C].rows[0].cells;
  ASSERT_NE(cell, nullptr);
  EXPECT_STREQ(cell->name, "CLIP0002");
  EXPECT_EQ(cell->unavailable, 0u);
  Tick(10);
  EXPECT_TRUE(ShowsText(330, 103, "SWR000D001", 2, 0xFFFFFF));  // exactly: no second id over its end at 380
}

TEST_F(FileRegisterPages, FrameMemoryRowsFollowTheModel) {
  Units(2, 0);
  Offer(23);
  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(20);
  FMCtrl_FileNameSenseMsg("1,81,Sabc");
  Install(FileFrameMemPair, FileFrameMemBPair);
  Open(kPageA);
  EXPECT_STREQ(FileSinglePanes[FILE_PANE_A].rows[0].name[0] ? FileSinglePanes[FILE_PANE_A].rows[0].name
                                                          : FileSinglePanes[FILE_PANE_A].rows[0].cells->name,
               "abc (S)");
  EXPECT_EQ(Cells(FILE_PANE_A, 0), 2);
  FMCtrl_FileNameSenseMsg("2,81,Mdef");
  DispatchMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
  Tick();  // the pass's tick takes the change
  EXPECT_EQ(Cells(FILE_PANE_A, 1), 2);
  FileLoadLockMask[4] = 1;
  EXPECT_EQ(BT_GetInhibit(6), 0);
  FMCtrl_SetRegMax(0);
}

// A register the model empties loses every switcher's cell on the next change, on page A's and on
// page B's Register pane, and its row goes grey; the other registers keep theirs.
TEST_F(FileRegisterPages, AnEmptiedFrameMemoryRegisterLosesItsCellsOnTheRegisterPanes) {
  Units(2, 0);
  Offer(23);
  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(20);
  for (const char* r : {"1,81,Mabc", "2,81,Mdef", "3,81,Mghi"}) FMCtrl_FileNameSenseMsg(r);
  Install(FileFrameMemPair, FileFrameMemBPair);
  auto change = [this] {
    DispatchMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
    Tick();
  };
  Open(kPageA);
  ASSERT_EQ(Cells(FILE_PANE_A, 0), 2);
  ASSERT_STREQ(List_GetCell(1, 2, 0), "2");
  FMCtrl_FileNameSenseMsg("1,0,x");
  change();
  EXPECT_EQ(Cells(FILE_PANE_A, 0), 0);
  EXPECT_STREQ(List_GetCell(1, 2, 0), "");
  EXPECT_EQ(List_GetCellAttr(1, 0, 0), 1) << "the row is greyed";
  EXPECT_EQ(Cells(FILE_PANE_A, 1), 2);
  EXPECT_EQ(Cells(FILE_PANE_A, 2), 2);

  FilePaneState[FILE_PANE_C] = FilePaneState[FILE_PANE_A];
  Open(kPageB);
  ASSERT_EQ(Cells(FILE_PANE_C, 2), 2);
  FMCtrl_FileNameSenseMsg("3,0,x");
  change();
  EXPECT_EQ(Cells(FILE_PANE_C, 2), 0);
  EXPECT_EQ(List_GetCellAttr(1, 0, 2), 1) << "the row is greyed";
  EXPECT_EQ(Cells(FILE_PANE_C, 1), 2);
  FMCtrl_SetRegMax(0);
}

// Page B's strip names each switcher that holds the current register at 330 + 50 per switcher:
// white while its region is offered, grey when not, nothing for a register not in use.
TEST_F(FileRegisterPages, TheFrameMemoryStripNamesTheSwitchersOfTheCurrentRegister) {
  Units(2, 0);
  Offer(23);
  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(20);
  FMCtrl_FileNameSenseMsg("1,81,Mabc");
  const int32_t second = RegionMap_GetCode(23, 0, 1);
  ASSERT_NE(second, 0);
  Install(FileFrameMemPair, FileFrameMemBPair);
  Open(kPageB);
  constexpr uint32_t kWhite = 0xFFFFFF, kGrey = 0x464646;
  struct Case {
    const char* what;
    int32_t row;
    bool second_offered;
    uint32_t first, second;  // 0: not drawn
  } cases[] = {
      {"both switchers offered", 0, true, kWhite, kWhite},
      {"the second switcher not offered", 0, false, kWhite, kGrey},
      {"a register not in use", 1, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Offer(23, {}, 1);
    if (!c.second_offered) OfferOnly(23, {RegionMap_GetCode(23, 0, 0)});
    DispatchMessage(LMSG_PANEREGION, 0, 0, 0, 0);
    FileSingle_OnListTouch(FILE_PANE_C, c.row);
    Tick(10);
    const struct {
      int32_t x;
      const char* name;
      uint32_t colour;
    } marks[] = {{330, "SWR1", c.first}, {380, "SWR2", c.second}};
    for (const auto& m : marks) {
      for (uint32_t colour : {kWhite, kGrey})
        EXPECT_EQ(ShowsText(m.x, 103, m.name, 2, colour), colour == m.colour) << m.name << " " << std::hex << colour;
    }
  }
  FMCtrl_SetRegMax(0);
}

// An HDD pane left in "PWON_LD" stays there on entry while Auto Load is on, on the register,
// macro, DEV/P-Bus and frame-memory category pages and the menu-macro page B; only the pane
// refresh takes it back to "SYSTEM", while Auto Load is off. The SETUP and FMNAME pages and the
// menu-macro page A take it back whatever the setting.
TEST_F(FileRegisterPages, EntryKeepsAnHddPaneOnPwonLdOnlyWhileAutoLoadIsOn) {
  struct Case {
    const char* what;
    const PageProcPair* a;
    const PageProcPair* b;
    bool kept_a, kept_b;  // with Auto Load on
  };
  const Case cases[] = {
      {"EFFECT", &FileEffectPair, &FileEffectBPair, true, true},
      {"DME effect 101-199", &FileEffect1xxPair, &FileEffect1xxBPair, true, true},
      {"DME effect 201-299", &FileEffect2xxPair, &FileEffect2xxBPair, true, true},
      {"DME effect 301-399", &FileEffect3xxPair, &FileEffect3xxBPair, true, true},
      {"SNAPSHOT", &FileSnapshotPair, &FileSnapshotBPair, true, true},
      {"WSNAP", &FileWipeSnapshotPair, &FileWipeSnapshotBPair, true, true},
      {"DSNAP", &FileDmeSnapshotPair, &FileDmeSnapshotBPair, true, true},
      {"KSNAP", &FileKeySnapshotPair, &FileKeySnapshotBPair, true, true},
      {"SHOTBOX", &FileShotboxPair, &FileShotboxBPair, true, true},
      {"MACRO", &FileMacroPair, &FileMacroBPair, true, true},
      {"MACROATC", &FileMacroAtcPair, &FileMacroAtcBPair, true, true},
      {"FRAMEMEM", &FileFrameMemPair, &FileFrameMemBPair, true, true},
      {"DEV/P-Bus effect", &FileDevPbusEffectPair, &FileDevPbusEffectBPair, true, true},
      {"menu macro", &FileMenuMacroPair, &FileMenuMacroBPair, false, true},
      {"SETUP", &FileSetupPair, &FileSetupBPair, false, false},
      {"FMNAME", &FileFmNamePair, &FileFmNameBPair, false, false},
  };
  auto on_pwon_ld = [](int32_t pane) {
    FilePane& p = FilePaneState[pane];
    p.device = FILE_DEVICE_HDD;
    p.label = FileSingle_DeviceLabel(FILE_DEVICE_HDD);
    SafeStrCopy(p.directory, "PWON_LD", sizeof p.directory);
    SafeStrCopy(p.remembered[FILE_DEVICE_HDD - 1], "PWON_LD", sizeof p.remembered[0]);
  };
  auto finds_since = [&](size_t from) {
    std::vector<std::string> out;
    Files([&](FileService& f) {
      for (size_t i = from; i < f.Commands().size(); ++i)
        if (f.Commands()[i].rfind("put File@Access@Find#", 0) == 0) out.push_back(f.Commands()[i]);
    });
    return out;
  };
  auto commands = [&] {
    size_t n = 0;
    Files([&](FileService& f) { n = f.Commands().size(); });
    return n;
  };
  // The pane's directory, its remembered HDD directory and the Dir key agree, and its search went
  // to that directory's category folder.
  auto expect_pane = [&](int32_t pane, int32_t dir_key, const std::string& dir, size_t from) {
    SCOPED_TRACE("pane " + std::to_string(pane));
    EXPECT_EQ(FilePaneState[pane].directory, dir);
    EXPECT_EQ(FilePaneState[pane].remembered[FILE_DEVICE_HDD - 1], dir);
    EXPECT_EQ(page_test::LabelOf(dir_key), dir);
    const std::string folder = std::string("user/root/") + dir + "/" + Region_GetName(FileSingle_Category) + "/";
    bool searched = false;
    for (const std::string& f : finds_since(from)) searched = searched || f.find(folder) != std::string::npos;
    EXPECT_TRUE(searched) << folder;
  };
  for (const Case& c : cases) {
    for (int32_t auto_load : {1, 0}) {
      SCOPED_TRACE(std::string(c.what) + (auto_load ? ", Auto Load on" : ", Auto Load off"));
      GL_AutoLoad = auto_load;
      const std::string dir_a = auto_load && c.kept_a ? "PWON_LD" : "SYSTEM";
      const std::string dir_b = auto_load && c.kept_b ? "PWON_LD" : "SYSTEM";
      Install(*c.a, *c.b);
      on_pwon_ld(FILE_PANE_A);
      on_pwon_ld(FILE_PANE_B);
      size_t from = commands();
      Open(kPageA);
      expect_pane(FILE_PANE_A, 2, dir_a, from);
      expect_pane(FILE_PANE_B, 4, dir_a, from);
      on_pwon_ld(FILE_PANE_C);
      from = commands();
      Open(kPageB);
      expect_pane(FILE_PANE_C, 2, dir_b, from);
      Show(0x62210000);
    }
  }
  GL_AutoLoad = 0;
}

}  // namespace

namespace {

class FileMenuMacroPages : public FileSingleTest {
 protected:
  static constexpr const char* kLoaded = "SYSTEM/MENUMACRO/CTRLCPU/MMX.GUI_0005.MMR";
  static constexpr const char* kSaved = "SYSTEM/MENUMACRO/CTRLCPU/OUT.GUI_0007.MMR";
  static constexpr int32_t kSave = 5, kLoad = 6;  // L to R, R to L

  void SetUp() override {
    FileSingleTest::SetUp();
    kept_state_ = MenuMacroState;
    Offer(33);
  }
  void TearDown() override {
    FileSingleTest::TearDown();
    for (MenuMacroRegister& r : MenuMacroRegisters) {
      MenuMacro_FreeEvents(&r.events);
      r = MenuMacroRegister{};
    }
    for (int32_t& interval : MenuMacroInterval) interval = MENU_MACRO_DEFAULT_INTERVAL;
    MenuMacroState = kept_state_;
  }
  // Page A with pane A on Register and pane B on the HDD, row `row` chosen on both, then Save or
  // Load; true when every job has ended.
  bool CopyRow(int32_t row, int32_t key) {
    FilePaneState[FILE_PANE_A].device = FILE_DEVICE_REGISTER;
    Install(FileMenuMacroPair, FileMenuMacroBPair);
    Open(kPageA);
    FileSingle_OnListTouch(FILE_PANE_A, row);
    FileSingle_OnListTouch(FILE_PANE_B, row);
    ErrorList_Clear();
    RequestedPageId = 0;
    testing::internal::CaptureStdout();  // R to L traces the panes
    TouchButton(key);
    testing::internal::GetCapturedStdout();
    return RunUntilIdle();
  }
  // The error list as the error page shows it.
  std::string Errors() {
    ErrorList_Dump();
    return ReadFile(root_.At("/var/log/md2err.log"));
  }
  static std::vector<std::vector<std::string>> Events(int32_t reg) {
    return macro_test::Texts(MenuMacroRegisters[reg - 1].events);
  }

  MenuMacroEngineState kept_state_{};
};

TEST_F(FileMenuMacroPages, RegisterFilesAreTheEnginesExportFilesAndCopiesGoAsOneTransfer) {
  RegFileKey key{4, 0, 0, 0, 0, "MMX"};
  char out[FILE_PATH_SIZE];
  ASSERT_EQ(MenuMacroFile_MakePath(key, out, FILE_DEVICE_REGISTER, "SYSTEM", sizeof out), 0);
  EXPECT_STREQ(out, "MYHOST:/var/tmp/MenuMacro/mm_reg05.tmp");
  ASSERT_EQ(MenuMacroFile_MakePath(key, out, FILE_DEVICE_HDD, "SYSTEM", sizeof out), 0);
  EXPECT_STREQ(out, "MYHOST:/mnt/data/user/root/SYSTEM/MENUMACRO/CTRLCPU/MMX.GUI_0005.MMR");
  SafeStrCopy(key.name, "M:X", sizeof key.name);
  ASSERT_EQ(MenuMacroFile_MakePath(key, out, FILE_DEVICE_MEMORY_CARD, "SYSTEM", sizeof out), 0);
  EXPECT_EQ(std::string(out), "MYHOST:" + std::string(GL_ImportDataPath) + "SYSTEM/MENUMACRO/CTRLCPU/M_X.GUI_0005.MMR");
  ASSERT_EQ(MenuMacroFile_MakePath(key, out, FILE_DEVICE_HDD, "SYSTEM", sizeof out), 0);
  EXPECT_STREQ(out, "MYHOST:/mnt/data/user/root/SYSTEM/MENUMACRO/CTRLCPU/M:X.GUI_0005.MMR");
  // The FTP interface folder of the all-category save (swmenu5 only).
  SafeStrCopy(key.name, "MMX", sizeof key.name);
  const int32_t ftp = MenuMacroFile_MakePath(key, out, FILE_DEVICE_FTP, "Export", sizeof out);
  if (build::FourMe) {
    EXPECT_EQ(ftp, -1);
  } else {
    ASSERT_EQ(ftp, 0);
    EXPECT_STREQ(out, "MYHOST:/tmp/FTPIF/Export/MENUMACRO/CTRLCPU/MMX.GUI_0005.MMR");
  }
  SafeStrCopy(key.name, "a/b", sizeof key.name);
  EXPECT_EQ(MenuMacroFile_MakePath(key, out, FILE_DEVICE_HDD, "SYSTEM", sizeof out), -1);
  EXPECT_EQ(MenuMacroFile_MakePath(key, out, FILE_DEVICE_MEMORY_CARD, "SYSTEM", sizeof out), -1);

  Offer(33);
  Put(std::string(kHdd) + "SYSTEM/MENUMACRO/CTRLCPU/MMX.GUI_0005.MMR", "mm");
  FilePaneState[FILE_PANE_A].device = FILE_DEVICE_REGISTER;
  Install(FileMenuMacroPair, FileMenuMacroBPair);
  Open(kPageA);
  EXPECT_EQ(FileSinglePanes[FILE_PANE_B].row_count, 99);
  EXPECT_EQ(Cells(FILE_PANE_B, 4), 1);
  FileSingle_OnListTouch(FILE_PANE_A, 4);
  FileSingle_OnListTouch(FILE_PANE_B, 4);
  testing::internal::CaptureStdout();
  FileSingle_CopyRtoL();
  const std::string trace = testing::internal::GetCapturedStdout();
  EXPECT_NE(trace.find(" ********  DevA : 0 / DevB : 1 "), std::string::npos);
  ASSERT_NE(FileSingle_Requests, nullptr);
  EXPECT_STREQ(FileSingle_Requests->destination, "MYHOST:/var/tmp/MenuMacro/mm_reg05.tmp");
  EXPECT_EQ(File_IsBusy(0), 0);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(FileSingle_Requests, nullptr);
  // A store message of the panel macros changes no menu-macro row.
  const int32_t before = Cells(FILE_PANE_A, 2);
  DispatchMessage(LMSG_REGISTER, REGLIST_KIND_MACRO, 0, 2, 0);
  EXPECT_EQ(Cells(FILE_PANE_A, 2), before);
}

// A reference that does not fit its buffer is refused whole: a cut one would name another file.
TEST_F(FileMenuMacroPages, AReferenceTooLongForItsBufferIsRefusedNotCut) {
  const RegFileKey key{4, 0, 0, 0, 0, "MMX"};
  for (int32_t device : {FILE_DEVICE_REGISTER, FILE_DEVICE_HDD, FILE_DEVICE_MEMORY_CARD, FILE_DEVICE_NETWORK}) {
    SCOPED_TRACE(device);
    char out[FILE_PATH_SIZE];
    ASSERT_EQ(MenuMacroFile_MakePath(key, out, device, "SYSTEM", sizeof out), 0);
    const size_t fits = std::strlen(out) + 1;
    EXPECT_EQ(MenuMacroFile_MakePath(key, out, device, "SYSTEM", fits - 1), -1);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(MenuMacroFile_MakePath(key, out, device, "SYSTEM", fits), 0);
  }
}

TEST_F(FileMenuMacroPages, AnHddFileLoadedToARegisterIsTakenInShownOnTheRegisterPagesAndPlayed) {
  const auto events = macro_test::OneTextEvents({"put Menu@A#1\n", "put Menu@B#2\n"});
  Put(std::string(kHdd) + kLoaded, macro_test::FileText(5, "FAR", events, 700));
  ASSERT_TRUE(CopyRow(4, kLoad));
  EXPECT_EQ(ErrorList_Count(), 0) << Errors();
  EXPECT_EQ(RequestedPageId, 0u);
  // The engine holds it under the file's name, keeps it in its saved file and drops the copy.
  EXPECT_STREQ(MenuMacroRegisters[4].name, "MMX");
  EXPECT_EQ(Events(5), (std::vector<std::vector<std::string>>{{"put Menu@A#1\n"}, {"put Menu@B#2\n"}}));
  EXPECT_EQ(MenuMacroInterval[4], 700);
  EXPECT_NE(ReadFile(root_.At(macro_test::SavedPath(5))).find("Header:MMX,0,2\n"), std::string::npos);
  EXPECT_FALSE(Exists(macro_test::TransferPath(5)));
  EXPECT_TRUE(Exists(std::string(kHdd) + kLoaded));
  EXPECT_EQ(Cells(FILE_PANE_A, 4), 1) << "the Register pane shows the register";

  ASSERT_EQ(Show(MENU_MACRO_EXEC_PAGE), MENU_MACRO_EXEC_PAGE);
  Tick();
  EXPECT_STREQ(List_GetCell(1, 1, 4), "MMX");
  EXPECT_STREQ(List_GetCell(1, 2, 4), " ");
  EXPECT_STREQ(List_GetCell(1, 3, 4), "0.7 ");

  // The server's run report plays it: one event a tick, the interval between them.
  Sent();
  Push("Info@Menu Macro@Run#5");
  std::vector<std::string> played;
  for (int i = 0; i < 200 && played.size() < 2; ++i) {
    Tick(10);
    for (const std::string& line : Sent())
      if (line.rfind("put Menu@", 0) == 0) played.push_back(line);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"put Menu@A#1", "put Menu@B#2"}));
}

TEST_F(FileMenuMacroPages, ARegisterSavedToTheHddIsTheEnginesExportOfIt) {
  macro_test::LoadRegister(root_, 7, macro_test::OneTextEvents({"put Out@A#1\n", "Event@Pause Set#1.5\n"}), 600,
                           "OUT");
  ASSERT_TRUE(CopyRow(6, kSave));
  EXPECT_EQ(ErrorList_Count(), 0) << Errors();
  const std::string written = ReadFile(root_.At(std::string(kHdd) + kSaved));
  // The export and the saved file are the engine's one writer.
  MenuMacro_Save(6);
  EXPECT_EQ(written, ReadFile(root_.At(macro_test::SavedPath(7))));
  EXPECT_NE(written.find("Header:OUT,0,2\nInterval:600\n"), std::string::npos) << written;
  EXPECT_FALSE(Exists(macro_test::TransferPath(7))) << "the transfer copy is gone";
  EXPECT_STREQ(MenuMacroRegisters[6].name, "OUT");
  EXPECT_EQ(Cells(FILE_PANE_B, 6), 1) << "the HDD pane lists the new file";
}

// Unit storage is another unit's disk: its files are named by that unit's id, and without a storage
// unit there is no file to name.
TEST_F(FileMenuMacroPages, ARegisterSavedToUnitStorageLiesOnThatUnitsDisk) {
  RegFileKey key{6, 0, 0, 0, 0, "OUT"};
  char out[FILE_PATH_SIZE];
  ASSERT_EQ(MenuMacroFile_MakePath(key, out, FILE_DEVICE_UNIT, "SYSTEM", sizeof out, "PNL000D001"), 0);
  EXPECT_STREQ(out, "PNL000D001:/mnt/data/user/root/SYSTEM/MENUMACRO/CTRLCPU/OUT.GUI_0007.MMR");
  EXPECT_EQ(MenuMacroFile_MakePath(key, out, FILE_DEVICE_UNIT, "SYSTEM", sizeof out), -1);
  EXPECT_STREQ(out, "");

  macro_test::LoadRegister(root_, 7, macro_test::OneTextEvents({"put Out@A#1\n"}), 600, "OUT");
  FilePaneState[FILE_PANE_A].device = FILE_DEVICE_REGISTER;
  FilePaneState[FILE_PANE_B].device = FILE_DEVICE_UNIT;
  FileSinglePanes[FILE_PANE_B].unit = 0;  // PNL000D001
  Install(FileMenuMacroPair, FileMenuMacroBPair);
  Open(kPageA);
  FileSingle_OnListTouch(FILE_PANE_A, 6);
  FileSingle_OnListTouch(FILE_PANE_B, 6);
  ErrorList_Clear();
  TouchButton(kSave);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ErrorList_Count(), 0) << Errors();
  MenuMacro_Save(6);
  EXPECT_EQ(ReadFile(UnitFile("PNL000D001", std::string(kHdd) + kSaved)), ReadFile(root_.At(macro_test::SavedPath(7))));
}

// Page B's keys and "GUI" mark follow the current register: a locked one greys Rename and Delete
// and shows red on the Register device; a register whose region is withdrawn has no name, so
// Rename and Delete grey and the mark greys; Menu Macro Edit needs the Register device and, while
// the engine edits, the register in edit.
TEST_F(FileMenuMacroPages, PageBKeysAndMarkFollowTheRegisterItsLockAndTheRegion) {
  macro_test::LoadRegister(root_, 5, macro_test::OneTextEvents({"put Menu@A#1\n"}), 500, "OPEN");
  macro_test::LoadRegister(root_, 6, macro_test::OneTextEvents({"put Menu@A#1\n"}), 500, "SHUT", 1);
  const int32_t gui = RegionMap_GetCode(33, 0, 0);
  ASSERT_NE(gui, 0);
  constexpr uint32_t kWhite = 0xFFFFFF, kGrey = 0x464646, kRed = 0xFF0000;
  struct Case {
    const char* what;
    int32_t row, device, region_state, edit_flag, current;
    int32_t rename_delete, edit;  // inhibit states
    uint32_t mark;
  };
  const Case cases[] = {
      {"an open register", 4, FILE_DEVICE_REGISTER, 2, 0, 0, 0, 0, kWhite},
      {"a locked register", 5, FILE_DEVICE_REGISTER, 2, 0, 0, 1, 0, kRed},
      {"the region withdrawn", 4, FILE_DEVICE_REGISTER, 0, 0, 0, 1, 0, kGrey},
      {"another register in edit", 4, FILE_DEVICE_REGISTER, 2, 1, 6, 0, 1, kWhite},
      {"this register in edit", 4, FILE_DEVICE_REGISTER, 2, 1, 5, 0, 0, kWhite},
      {"a file on the HDD", 4, FILE_DEVICE_HDD, 2, 0, 0, 0, 1, kWhite},
  };
  Put(std::string(kHdd) + "SYSTEM/MENUMACRO/CTRLCPU/OPEN.GUI_0005.MMR", "mm");
  Install(FileMenuMacroPair, FileMenuMacroBPair);
  table_[table_.size() - 2].comp[0] = {KIND_BUTTONS, FileMenuMacroBButtons, 0};
  Page_InstallTable(table_.data());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Offer(33, {gui});
    FilePaneState[FILE_PANE_C].device = c.device;
    Open(kPageB);
    MenuMacroEditFlag = c.edit_flag;
    MenuMacroState.current_register = c.current;
    FileSingle_OnListTouch(FILE_PANE_C, c.row);
    if (c.region_state == 0) Offer(33, {}, 0);
    DispatchMessage(LMSG_PANEREGION, 0, 0, 0, 0);
    Tick(10);
    EXPECT_EQ(BT_GetInhibit(3), c.rename_delete);
    EXPECT_EQ(BT_GetInhibit(4), c.rename_delete);
    EXPECT_EQ(BT_GetInhibit(5), c.edit);
    for (uint32_t colour : {kWhite, kGrey, kRed}) EXPECT_EQ(ShowsText(330, 103, "GUI", 2, colour), colour == c.mark) << std::hex << colour;
  }
  MenuMacroEditFlag = 0;
}

// On a storage device page B renames and deletes the row's MMR files itself: the "File Name"
// keyboard starts at the row's name and takes 8 characters, its own name again sends nothing, an
// empty name is refused, and a delete asks first.
TEST_F(FileMenuMacroPages, PageBRenamesAndDeletesAStorageFileItself) {
  const std::string dir = std::string(kHdd) + "SYSTEM/MENUMACRO/CTRLCPU/";
  Put(dir + "OPEN.GUI_0005.MMR", "mm");
  Offer(33, {RegionMap_GetCode(33, 0, 0)});
  FilePaneState[FILE_PANE_C].device = FILE_DEVICE_HDD;
  Install(FileMenuMacroPair, FileMenuMacroBPair);
  table_[table_.size() - 2].comp[0] = {KIND_BUTTONS, FileMenuMacroBButtons, 0};
  Page_InstallTable(table_.data());
  Open(kPageB);
  FileSingle_OnListTouch(FILE_PANE_C, 4);
  const auto file_commands = [this] {
    size_t n = 0;
    Files([&n](FileService& f) { n = f.Commands().size(); });
    return n;
  };
  const size_t before = file_commands();
  TouchButton(3);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "File Name");
  EXPECT_STREQ(BoxCurrent.entry, "OPEN");
  EXPECT_EQ(BoxCurrent.max_length, 8);
  AnswerKeyboard("OPEN");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(file_commands(), before) << "the same name sends no request";
  FileSingle_OnRenameText("\t");
  EXPECT_STREQ(Popup_Text(GetTopPopup()), "Empty...");
  ClosePopup(GetTopPopup());
  Pass(0);
  TouchButton(3);
  AnswerKeyboard("NEW");
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  EXPECT_TRUE(Exists(dir + "NEW.GUI_0005.MMR"));
  EXPECT_FALSE(Exists(dir + "OPEN.GUI_0005.MMR"));
  ASSERT_TRUE(RunUntilIdle());
  Pass(0);
  FileSingle_OnListTouch(FILE_PANE_C, 4);
  TouchButton(4);
  EXPECT_STREQ(Popup_Text(GetTopPopup()), "This operation will cause the data to be\ndeleted in the file.\n\nContinue?");
  TouchPaneKey(1);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(Exists(dir + "NEW.GUI_0005.MMR"));
  EXPECT_EQ(MenuMacroRegisters[4].events, nullptr) << "the engine is not involved";
}

// The engine's selected register is the one of pane C's first row: on entry, a touch, knob 1 (also
// when the count pulls the row back), a count that moves the row, and the ALL key.
TEST_F(FileMenuMacroPages, TheEnginesRegisterFollowsPaneCsFirstRow) {
  FilePaneState[FILE_PANE_C].device = FILE_DEVICE_REGISTER;
  FileSinglePanes[FILE_PANE_C].first_row = 9;
  Install(FileMenuMacroPair, FileMenuMacroBPair);
  Open(kPageB);
  EXPECT_EQ(MenuMacroState.selected_register, 10) << "entry";
  struct Step {
    const char* what;
    uint32_t code;
    int32_t a, b;
    int32_t reg;
  };
  const Step steps[] = {
      {"touch", LMSG_LISTSEL, 1, 40, 41},
      {"count 5", LMSG_KNOBVAR, 3, 5, 41},
      {"knob 1 at 99, pulled back to 95", LMSG_KNOBVAR, 1, 99, 95},
      {"count 10 moves the first row", LMSG_KNOBVAR, 3, 10, 90},
      {"ALL on", LMSG_LISTFLASH, 1, 0, 1},
      {"ALL off", LMSG_LISTFLASH, 1, 0, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.code == LMSG_LISTFLASH) List_SetAll(1, List_IsAll(1) ? 0 : 1);  // as the list's ALL key does
    DispatchMessage(s.code, s.a, s.b, 0, 0);
    Pass(0);
    EXPECT_EQ(MenuMacroState.selected_register, s.reg);
  }
}

TEST_F(FileMenuMacroPages, AStorageToStorageCopyIsAPlainCopyThatLeavesTheEngineAlone) {
  const std::string file = macro_test::FileText(5, "FAR", macro_test::OneTextEvents({"put Menu@A#1\n"}), 700);
  Put(std::string(kHdd) + kLoaded, file);
  Put(std::string(kHdd) + "OTHER/MENUMACRO/CTRLCPU/OLD.GUI_0005.MMR", "old");
  FilePaneState[FILE_PANE_A].device = FILE_DEVICE_HDD;
  SafeStrCopy(FilePaneState[FILE_PANE_B].directory, "OTHER", sizeof FilePaneState[FILE_PANE_B].directory);
  Install(FileMenuMacroPair, FileMenuMacroBPair);
  Open(kPageA);
  FileSingle_OnListTouch(FILE_PANE_A, 4);
  FileSingle_OnListTouch(FILE_PANE_B, 4);
  ErrorList_Clear();
  TouchButton(kSave);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ErrorList_Count(), 0) << Errors();
  EXPECT_EQ(ReadFile(root_.At(std::string(kHdd) + "OTHER/MENUMACRO/CTRLCPU/MMX.GUI_0005.MMR")), file);
  EXPECT_FALSE(Exists(std::string(kHdd) + "OTHER/MENUMACRO/CTRLCPU/OLD.GUI_0005.MMR")) << "the row's earlier file goes";
  EXPECT_TRUE(Exists(std::string(kHdd) + kLoaded));
  EXPECT_EQ(MenuMacroRegisters[4].events, nullptr) << "no register is loaded";
  EXPECT_FALSE(Exists(macro_test::TransferPath(5)));
}

TEST_F(FileMenuMacroPages, AFailedCopyKeepsTheRegisterAndSaysSo) {
  const auto kept = macro_test::OneTextEvents({"put Kept@A#1\n"});
  struct Case {
    const char* what;
    int32_t key;
    const char* fail;         // the file service's first command holding it fails ("" none)
    const char* answer;       // with this answer, doing nothing
    int header_count;         // of the HDD file, for a load
    uint32_t other_commands;  // in register 1
    bool no_transfer_folder;  // a file stands where the transfer copies go
    const char* error;
  } cases[] = {
      {"load refused by the engine", kLoad, "", "", 11, 9990, false, "MMX.GUI_0005.MMR:NG([Error] Transfer Result)"},
      {"load failed by the server", kLoad, "Transfer@Transfer", "NG(Disk error)", 2, 0, false,
       "MMX.GUI_0005.MMR: NG(Disk error)"},
      // The server reports the fetch done, but no transfer copy is there to take over.
      {"load whose copy never came", kLoad, "Transfer@Transfer", "OK", 2, 0, false,
       "MMX.GUI_0005.MMR:NG([Error] Transfer Result)"},
      {"save failed by the server", kSave, "Transfer@Transfer", "NG(Disk error)", 0, 0, false,
       "mm_reg05.tmp: NG(Disk error)"},
      {"save without its transfer copy", kSave, "", "", 0, 0, true,
       "mm_reg05.tmp: NG(the register could not be exported)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    macro_test::LoadRegister(root_, 5, kept, 500, "KEPT");
    MenuMacroRegisters[0].command_count = c.other_commands;
    std::filesystem::remove_all(root_.At(std::string(kHdd) + "SYSTEM/MENUMACRO"));
    if (c.key == kLoad)
      Put(std::string(kHdd) + kLoaded,
          macro_test::FileText(5, "FAR", macro_test::OneTextEvents({"put New@A#1\n"}), 500, 0, c.header_count));
    if (c.fail[0]) Files([&](FileService& f) { f.FailNext(c.fail, 1, c.answer); });
    if (c.no_transfer_folder) {
      std::filesystem::remove_all(root_.At("/var/tmp/MenuMacro"));
      Put("/var/tmp/MenuMacro", "not a folder");
    }
    ASSERT_TRUE(CopyRow(4, c.key));
    if (c.no_transfer_folder) std::filesystem::remove(root_.At("/var/tmp/MenuMacro"));
    EXPECT_EQ(ErrorList_Count(), 1);
    EXPECT_NE(Errors().find(c.error), std::string::npos) << Errors();
    EXPECT_EQ(RequestedPageId, FILE_ERROR_PAGE);
    EXPECT_STREQ(MenuMacroRegisters[4].name, "KEPT");
    EXPECT_EQ(Events(5), (std::vector<std::vector<std::string>>{{"put Kept@A#1\n"}}));
    EXPECT_NE(ReadFile(root_.At(macro_test::SavedPath(5))).find("Header:KEPT,"), std::string::npos);
    EXPECT_FALSE(Exists(macro_test::TransferPath(5)));
    if (c.key == kSave) { EXPECT_EQ(Cells(FILE_PANE_B, 4), 0) << "nothing was written"; }
    MenuMacroRegisters[0].command_count = 0;
  }
}

}  // namespace

namespace {

class FileDmeEffectPages : public FileSingleTest {};

// Each DME effect range's pages number their rows from the range's first register, both panes.
TEST_F(FileDmeEffectPages, EachRangesPagesNumberTheirRowsFromItsFirstRegister) {
  Units(0, 1);
  struct Case {
    uint32_t id;
    const PageProcPair* pair;
    const char* first;
    const char* last;
  };
  const Case cases[] = {{0x71220000, &FileEffect1xxPair, "101", "199"},
                        {0x71230000, &FileEffect2xxPair, "201", "299"},
                        {0x71240000, &FileEffect3xxPair, "301", "399"}};
  for (const Case& c : cases) {
    if (build::FourMe && c.id == 0x71240000) continue;  // the four-bank program has no 301-399 page
    Install(*c.pair, FileSnapshotBPair);
    table_[table_.size() - 3].id = c.id;
    Page_InstallTable(table_.data());
    Open(c.id);
    for (int32_t list : {1, 2}) {
      ASSERT_EQ(List_GetRowCount(list), 99) << c.first;
      EXPECT_STREQ(List_GetCell(list, 0, 0), c.first) << list;
      EXPECT_STREQ(List_GetCell(list, 0, 98), c.last) << list;
    }
    Show(0x62210000);
  }
}

TEST_F(FileDmeEffectPages, TheDmeModelChoosesTheCategoryAndASlotWithoutUnitDropsItsColumn) {
  Units(0, 1);
  GL_DmeModel[0] = 5;
  DmeSlotIndex[0] = 0;
  DmeSlotIndex[1] = -1;
  DmeSlotIndex[2] = -1;
  DmeSlotIndex[3] = -1;
  Install(FileEffectPair, FileEffectBPair, FileSingleSrcLinkButtons);
  Open(kPageA);
  EXPECT_EQ(FileSingle_Category, build::FourMe ? 4 : 7);
  Offer(9);
  Push({"Effect@Effect@Attribute@List@DME1#101,,D1,,,", "Effect@Effect@Attribute@List@DME5#101,,D5,,,"});
  Install(FileEffect1xxPair, FileEffect1xxBPair);
  FilePaneState[FILE_PANE_C] = FilePaneState[FILE_PANE_A];
  Open(kPageB);
  EXPECT_EQ(FileSingle_Category, 9);
  // Only the slot that has a unit gives a cell.
  EXPECT_EQ(Cells(FILE_PANE_C, 0), 1);
  Tick(10);
  EXPECT_TRUE(ShowsText(330, 103, "DME 1-2ch", 2, 0xFFFFFF));
  DmeSlotIndex[2] = 0;
  DispatchMessage(LMSG_REGISTER, REGLIST_KIND_EFFECT_1XX, 1, 0, 0);
  EXPECT_EQ(Cells(FILE_PANE_C, 0), 2);
  FileSingle_Redraw[FILE_REDRAW_DETAIL] = 1;
  Tick(10);
  EXPECT_TRUE(ShowsText(420, 103, "DME 5-8ch", 2, 0xFFFFFF));
  GL_DmeModel[0] = 0;
  for (int32_t& s : DmeSlotIndex) s = -1;
}

// Both pages of a pair take the category at every entry: in the five-M/E program by the DME1 model,
// MP2, the four DME channels a switcher brings and model 64 in mode 6; in the four-M/E program one
// category a page whatever those say.
TEST_F(FileDmeEffectPages, EachPageTakesItsCategoryByTheUnitsAndTheProgram) {
  struct Case {
    const char* what;
    const PageProcPair* a;
    const PageProcPair* b;
    int32_t mp2, dme5, switchers, mode6;
    int32_t five, four;
  };
  const Case cases[] = {
      {"EFFECT", &FileEffectPair, &FileEffectBPair, 0, 0, 0, 0, 4, 4},
      {"EFFECT MP2", &FileEffectPair, &FileEffectBPair, 1, 0, 0, 0, 28, 4},
      {"EFFECT DME model 5", &FileEffectPair, &FileEffectBPair, 1, 1, 0, 0, 7, 4},
      {"101-199", &FileEffect1xxPair, &FileEffect1xxBPair, 0, 0, 0, 0, 8, 9},
      {"101-199 DME model 5", &FileEffect1xxPair, &FileEffect1xxBPair, 0, 1, 0, 0, 9, 9},
      {"101-199 four channels", &FileEffect1xxPair, &FileEffect1xxBPair, 0, 1, 1, 0, 36, 9},
      {"101-199 mode 6", &FileEffect1xxPair, &FileEffect1xxBPair, 0, 0, 1, 1, 43, 9},
      {"201-299", &FileEffect2xxPair, &FileEffect2xxBPair, 0, 0, 0, 0, 10, 11},
      {"201-299 four channels", &FileEffect2xxPair, &FileEffect2xxBPair, 0, 0, 1, 0, 37, 11},
      {"201-299 mode 6", &FileEffect2xxPair, &FileEffect2xxBPair, 0, 1, 0, 1, 44, 11},
      {"301-399", &FileEffect3xxPair, &FileEffect3xxBPair, 0, 1, 0, 0, 12, 12},
      {"301-399 four channels", &FileEffect3xxPair, &FileEffect3xxBPair, 0, 0, 1, 0, 38, 12},
      {"301-399 mode 6", &FileEffect3xxPair, &FileEffect3xxBPair, 0, 0, 0, 1, 45, 12},
      {"SNAPSHOT", &FileSnapshotPair, &FileSnapshotBPair, 0, 0, 0, 0, 13, 13},
      {"SNAPSHOT MP2", &FileSnapshotPair, &FileSnapshotBPair, 1, 0, 1, 0, 29, 13},
      {"SNAPSHOT DME model 5", &FileSnapshotPair, &FileSnapshotBPair, 1, 1, 0, 0, 16, 13},
      {"WSNAP", &FileWipeSnapshotPair, &FileWipeSnapshotBPair, 0, 0, 0, 0, 17, 17},
      {"WSNAP MP2", &FileWipeSnapshotPair, &FileWipeSnapshotBPair, 1, 0, 0, 0, 30, 17},
      {"DSNAP", &FileDmeSnapshotPair, &FileDmeSnapshotBPair, 0, 1, 1, 0, 18, 18},
      {"DSNAP MP2", &FileDmeSnapshotPair, &FileDmeSnapshotBPair, 1, 0, 0, 0, 31, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DmeForms(c.switchers, c.mp2, c.dme5, c.mode6);
    const int32_t expected = build::FourMe ? c.four : c.five;
    Install(*c.a, *c.b);
    Open(kPageA);
    EXPECT_EQ(FileSingle_Category, expected) << "page A";
    FileSingle_Category = -1;
    Open(kPageB);
    EXPECT_EQ(FileSingle_Category, expected) << "page B";
    Show(0x62210000);
  }
  Mp2Flag[0] = 0;
  GL_DmeModel[0] = 0;
  DmeRecords[0].model_type = 0;
  DmeMode[0] = 0;
}

// A store message names one DME region: the mode's own regions update their column, any other the
// mode's last column, read from that column's region. The four-M/E program's two-column category
// has no third column.
TEST_F(FileDmeEffectPages, AStoreMessageOfAnotherRegionUpdatesTheModesLastColumn) {
  struct Case {
    const char* what;
    int32_t switchers, mode6;
    const char* unit;  // the DME unit of the item's channels
    const char* item;
    int32_t slot, other_slot;  // the slot the message finds filled; one left empty
    int32_t message_region, column, cells5, cells4;
  } cases[] = {
      {"model 64 in mode 6", 1, 1, "DME4", "Effect@Effect@Attribute@List@DME7#101,,D7,,,", 3, 3, 1, 2, 1, 0},
      {"two DME groups", 0, 0, "DME1", "Effect@Effect@Attribute@List@DME5#101,,D5,,,", 2, 3, 3, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Units(c.switchers, 1);
    DmeRecords[0].model_type = c.mode6 ? 64 : 0;
    DmeMode[0] = c.mode6 ? 6 : 0;
    SafeStrCopy(DmeRecords[0].name, c.unit, sizeof DmeRecords[0].name);
    for (int32_t& s : DmeSlotIndex) s = 0;
    DmeSlotIndex[c.slot] = DmeSlotIndex[c.other_slot] = -1;
    Push(c.item);
    Install(FileEffect1xxPair, FileEffect1xxBPair);
    Open(kPageA);
    Offer(FileSingle_Category);
    EXPECT_EQ(Cells(FILE_PANE_A, 0), 0);
    DmeSlotIndex[c.slot] = 0;
    DispatchMessage(LMSG_REGISTER, REGLIST_KIND_EFFECT_1XX, c.message_region, 0, 0);
    const int32_t expected = build::FourMe ? c.cells4 : c.cells5;
    EXPECT_EQ(Cells(FILE_PANE_A, 0), expected);
    EXPECT_EQ(FileList_CellState(FileSinglePanes[FILE_PANE_A].rows[0], 0, c.column) != 0, expected > 0);
    Show(0x62210000);
    for (int32_t& s : DmeSlotIndex) s = 0;
    Push(std::string(c.item, std::strchr(c.item, '#') + 1) + "101,E,,,,");
  }
  DmeRecords[0].model_type = 0;
  DmeMode[0] = 0;
  for (int32_t& s : DmeSlotIndex) s = -1;
}

// With a switcher the DME effect pages run in the four-channel mode: a register of DME channels
// 5-6 lies in the third column of the page's category, listed and saved under its DME unit. The
// four-M/E program's page keeps its two-column category, which has no third column.
TEST_F(FileDmeEffectPages, AFourChannelRegisterOfTheThirdColumnIsListedAndSaved) {
  Units(1, 1);
  SafeStrCopy(DmeRecords[0].name, "DME3", sizeof DmeRecords[0].name);  // the unit of channels 5-6
  DmeSlotIndex[0] = DmeSlotIndex[1] = 0;
  Offer(build::FourMe ? 9 : 36);
  Push("Effect@Effect@Attribute@List@DME5#101,,D5,,,");
  Install(FileEffect1xxPair, FileEffect1xxBPair);
  table_[table_.size() - 3].id = 0x71220000;
  Page_InstallTable(table_.data());
  Open(0x71220000);
  EXPECT_EQ(FileSingle_Category, build::FourMe ? 9 : 36);
  if (build::FourMe) {
    EXPECT_EQ(Cells(FILE_PANE_A, 0), 0);
    Push("Effect@Effect@Attribute@List@DME5#101,E,,,,");
    for (int32_t& s : DmeSlotIndex) s = -1;
    return;
  }
  ASSERT_EQ(Cells(FILE_PANE_A, 0), 1);
  FileSingle_OnListTouch(FILE_PANE_A, 0);
  FileSingle_OnListTouch(FILE_PANE_B, 0);
  FileSingle_CopyLtoR();
  ASSERT_NE(FileSingle_Requests, nullptr);
  EXPECT_STREQ(FileSingle_Requests->source, "DME000D001:CHF_0101.DKF");
  WriteFile(UnitFile("DME000D001", "CHF_0101.DKF"), "dme");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ReadFile(root_.At(std::string(kHdd) + "SYSTEM/EFFECT/DME000D001/CHF/D5.CHF_0101.DKF")), "dme");
  Push("Effect@Effect@Attribute@List@DME5#101,E,,,,");
  for (int32_t& s : DmeSlotIndex) s = -1;
}

}  // namespace

namespace {

class FileMacroPageB : public FileSingleTest {
 protected:
  // The MACRO pair with page B's own buttons, and the off-line editor when asked.
  void InstallMacroPages(bool editor = false) {
    Install(FileMacroPair, FileMacroBPair, FileSingleButtons);
    table_[table_.size() - 2].comp[0].descriptor = FileMacroBButtons;
    if (editor) {
      table_.insert(table_.end() - 1,
                    panel_macro_test::Record(MACRO_OFFLINE_EDIT_PAGE, "File", "Macro", "Off Line Edit",
                                             MacroOffLineEditButtons, MacroOffLineEditLists, MacroOffLineEditKnobs,
                                             &MacroOffLineEditPagePair));
      table_.insert(table_.end() - 1,
                    panel_macro_test::Record(MACRO_ONLINE_EDIT_PAGE, "Macro", "Reg", "On Line Edit",
                                             MacroOnLineEditButtons, MacroOnLineEditLists, MacroOnLineEditKnobs,
                                             &MacroOnLineEditPagePair));
    }
    Page_InstallTable(table_.data());
  }
};

TEST_F(FileMacroPageB, OffLineEditWritesTheEditFileAndPageBStoresItBack) {
  Offer(21);
  std::filesystem::create_directories(units_.Path() + "/PNL000D001");
  InstallMacroPages();
  Open(kPageB);
  FileSingle_OnListTouch(FILE_PANE_C, 11);
  TouchButton(6);  // Off Line Edit on empty register 12
  EXPECT_EQ(ReadFile(root_.At("/tmp/MacroEdit/MacroEdit.PMR")), "PNL 0001PNL_0012.PMRMCRO12\n");
  EXPECT_EQ(RequestedPageId, 0x71420003u);
  RequestedPageId = 0;
  // Entering page B with the file there stores it into the register and deletes it.
  Open(kPageB);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ReadFile(UnitFile("PNL000D001", "PNL_0012.PMR")), "PNL 0001PNL_0012.PMRMCRO12\n");
  EXPECT_FALSE(Exists("/tmp/MacroEdit/MacroEdit.PMR"));
  // A failed store keeps the file and says so.
  Put("/tmp/MacroEdit/MacroEdit.PMR", "edit");
  Files([](FileService& f) { f.FailNext("MacroEdit.PMR", 4, "NG(Disk full.)"); });
  Open(kPageB);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_STREQ(Popup_Text(GetTopPopup()), "It was not possible to make a file.");
  EXPECT_TRUE(Exists("/tmp/MacroEdit/MacroEdit.PMR"));
  ClosePopup(GetTopPopup());
}

}  // namespace

namespace {

// An existing register goes to the off-line editor with its register line and number: a Store
// into the same register keeps the file's own header, and page B puts the file back on the panel.
TEST_F(FileMacroPageB, TheOffLineEditorGetsThePagesRegisterLineAndRegister) {
  Offer(21);
  const std::string file = "PNL 0001PNL_0005.PMRFIVE\nEvent?,MECut,ME?,ME1\n";
  WriteFile(UnitFile("PNL000D001", "PNL_0005.PMR"), file);
  InstallMacroPages(true);
  Open(kPageB);
  Push("Macro@Register@List#5,,FIVE,,x,y");
  FileSingle_OnListTouch(FILE_PANE_C, 4);
  ASSERT_EQ(Cells(FILE_PANE_C, 4), 1);
  TouchButton(6);  // Off Line Edit brings the register's file into the edit file
  ASSERT_TRUE(RunUntil([] { return RequestedPageId != 0 || GetTopPopup() != 0; }));
  EXPECT_EQ(ReadFile(root_.At(MACRO_EDIT_FILE)), file);
  ASSERT_EQ(RequestedPageId, MACRO_OFFLINE_EDIT_PAGE);
  EXPECT_STREQ(MacroEditTitle, "5  Name: FIVE");
  EXPECT_EQ(MacroEditIndex, 4);
  EXPECT_EQ(MacroFileCommentOffered, 0);  // a file for the panel's register: no comment lines
  RequestedPageId = 0;
  ASSERT_EQ(Show(MACRO_OFFLINE_EDIT_PAGE), MACRO_OFFLINE_EDIT_PAGE);
  Tick();
  EXPECT_TRUE(ShowsText(100, 80, "5  Name: FIVE", 3, 0xFFFFFF));
  EXPECT_EQ(CellOf(1, 1, 0), "Event 1");
  TouchButton(53);  // Store into register 5
  TypeNumber("5");
  EXPECT_EQ(ReadFile(root_.At(MACRO_EDIT_FILE)), file);
  EXPECT_EQ(RequestedPageId, MACRO_FILE_PAGE);
  RequestedPageId = 0;
  WriteFile(UnitFile("PNL000D001", "PNL_0005.PMR"), "old");
  Open(kPageB);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ReadFile(UnitFile("PNL000D001", "PNL_0005.PMR")), file);
  EXPECT_FALSE(Exists(MACRO_EDIT_FILE));
  EXPECT_EQ(MacroFileCommentOffered, 0);  // the editor has closed
}

// The MACRO store's error pane that closes on the menu-macro page B leads to the menu-macro
// editor's page and marks an edit of a storage device's file.
TEST_F(FileMacroPageB, TheStoreErrorClosedOnTheMenuMacroPageLeadsToItsEditor) {
  constexpr uint32_t kMenuMacroB = 0x71290001;
  const MenuMacroEngineState kept = MenuMacroState;
  Offer(21);
  Offer(33);
  std::filesystem::create_directories(units_.Path() + "/PNL000D001");
  InstallMacroPages();
  table_.insert(table_.end() - 1,
                PageRecord{kMenuMacroB, {"File", "Test", "Detail"},
                           {{KIND_BUTTONS, FileMenuMacroBButtons, 0}, {KIND_LIST, FileSingleBLists, 0},
                            {KIND_KNOBS, FileSingleBKnobs, 0}, {KIND_PAGE_CODE, &FileMenuMacroBPair, 0}}});
  Page_InstallTable(table_.data());
  Put("/tmp/MacroEdit/MacroEdit.PMR", "edit");
  Files([](FileService& f) { f.FailNext("MacroEdit.PMR", 4, "NG(Disk full.)"); });
  ASSERT_EQ(Show(kPageB), kPageB);  // the store starts
  ASSERT_EQ(Show(kMenuMacroB), kMenuMacroB);
  FileSingle_SetDevice(FILE_PANE_C, FILE_CODE_HDD);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_STREQ(Popup_Text(GetTopPopup()), "It was not possible to make a file.");
  RequestedPageId = 0;
  MacroFileCommentOffered = 0;
  TouchPaneKey(1);  // OK
  Tick();
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_EQ(RequestedPageId, 0x71440001u);
  EXPECT_EQ(MacroFileCommentOffered, 1);
  MacroFileCommentOffered = 0;
  RequestedPageId = 0;
  MenuMacroState = kept;
}

// A store that fails gives up the page the editor left to go to afterwards: closing the error
// opens the editor again, and the next store that succeeds stays on page B.
TEST_F(FileMacroPageB, AFailedStoreGivesUpThePageTheEditorLeft) {
  Offer(21);
  std::filesystem::create_directories(units_.Path() + "/PNL000D001");
  InstallMacroPages();
  Put("/tmp/MacroEdit/MacroEdit.PMR", "edit");
  PanelMacro.after_upload_page = MACRO_REG_COPY_PAGE;
  Files([](FileService& f) { f.FailNext("MacroEdit.PMR", 4, "NG(Disk full.)"); });
  ASSERT_EQ(Show(kPageB), kPageB);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_STREQ(Popup_Text(GetTopPopup()), "It was not possible to make a file.");
  EXPECT_EQ(PanelMacro.after_upload_page, 0u);
  TouchPaneKey(1);  // OK
  Tick();
  EXPECT_EQ(RequestedPageId, MACRO_OFFLINE_EDIT_PAGE);
  RequestedPageId = 0;
  PanelMacro.after_upload_page = 0;
  MacroFileCommentOffered = 0;
}

// An off-line edit started on the macro register pages brings pane C back to Register.
TEST_F(FileMacroPageB, AnEditFromTheRegisterPagesReturnsPaneCToRegister) {
  Offer(21);
  InstallMacroPages();
  Open(kPageB);
  FileSingle_SetDevice(FILE_PANE_C, FILE_CODE_HDD);
  Open(kPageB);
  ASSERT_EQ(FilePaneState[FILE_PANE_C].device, FILE_DEVICE_HDD);
  PanelMacro.offline_flag = 1;
  Open(kPageB);
  EXPECT_EQ(FilePaneState[FILE_PANE_C].device, FILE_DEVICE_REGISTER);
  EXPECT_EQ(PanelMacro.offline_flag, 0);
}

TEST_F(FileMacroPageB, TheOnLineEditRecallMovesTheSelectionToTheEditedRegister) {
  Offer(21);
  InstallMacroPages();
  Open(kPageB);
  EXPECT_EQ(BT_GetInhibit(5), 1);
  Push({"Macro@Reg@On Line Edit@Macro Edit Mode#true", "Macro@Reg@On Line Edit@Recall#7"});
  EXPECT_EQ(FileSinglePanes[FILE_PANE_C].first_row, 6);
  EXPECT_EQ(BT_GetInhibit(5), 0);
  FileSingle_OnListTouch(FILE_PANE_C, 3);
  EXPECT_EQ(BT_GetInhibit(5), 1);
  // On a storage device the key stays greyed.
  FileSingle_SetDevice(FILE_PANE_C, FILE_CODE_HDD);
  FileSingle_OnListTouch(FILE_PANE_C, 6);
  EXPECT_EQ(BT_GetInhibit(5), 1);
  FileSingle_SetDevice(FILE_PANE_C, FILE_CODE_REGISTER);
  // Through the device pull-down: the key follows the device, and back on Register the selection
  // returns to the edited register.
  FileSingle_OnListTouch(FILE_PANE_C, 6);
  ASSERT_EQ(BT_GetInhibit(5), 0);
  TouchButton(1);
  TouchPaneKey(FILE_CODE_HDD);
  EXPECT_EQ(FilePaneState[FILE_PANE_C].device, FILE_DEVICE_HDD);
  EXPECT_EQ(BT_GetInhibit(5), 1);
  FileSingle_OnListTouch(FILE_PANE_C, 2);
  TouchButton(1);
  TouchPaneKey(FILE_CODE_REGISTER);
  EXPECT_EQ(FilePaneState[FILE_PANE_C].device, FILE_DEVICE_REGISTER);
  EXPECT_EQ(FileSinglePanes[FILE_PANE_C].first_row, 6);
  EXPECT_EQ(BT_GetInhibit(5), 0);
  PanelMacro.edit_mode = 0;
}

// On Line Edit readies the editor's names and register and opens it, in the edit mode this page
// last heard: without it the editor recalls the register itself, with it it follows the server's
// recalls. Both editor keys are page-jump keys.
TEST_F(FileMacroPageB, OnLineEditOpensTheEditorInThePagesEditMode) {
  Offer(21);
  InstallMacroPages(true);
  for (bool edit_mode : {false, true}) {
    SCOPED_TRACE(edit_mode ? "edit mode" : "no edit mode");
    Open(kPageB);
    EXPECT_TRUE(ShowsImage(308, 448, IMG_JMP_dis));
    EXPECT_TRUE(ShowsImage(406, 448, IMG_JMP_p0));
    if (edit_mode) Push({"Macro@Reg@On Line Edit@Macro Edit Mode#true", "Macro@Reg@On Line Edit@Recall#5"});
    else FileSingle_OnListTouch(FILE_PANE_C, 4);
    ASSERT_EQ(BT_GetInhibit(5), 0);
    Sent();
    TouchButton(5);
    EXPECT_EQ(MacroEditRegister, 5);
    ASSERT_EQ(RequestedPageId, MACRO_ONLINE_EDIT_PAGE);
    RequestedPageId = 0;
    ASSERT_EQ(Show(MACRO_ONLINE_EDIT_PAGE), MACRO_ONLINE_EDIT_PAGE);
    std::vector<std::string> recall;
    for (const std::string& l : page_test::Containing(Sent(), "Macro@Reg@On Line Edit@Recall"))
      if (l.rfind("remove ", 0) != 0) recall.push_back(l);  // page B's own subscription ends
    EXPECT_EQ(recall, std::vector<std::string>{edit_mode ? "add Macro@Reg@On Line Edit@Recall"
                                                         : "put Macro@Reg@On Line Edit@Recall#5"});
    Show(0x62210000);
  }
  PanelMacro.edit_mode = 0;
}

// Off Line Edit offers comment lines for a file of a storage device, not for the panel's registers.
TEST_F(FileMacroPageB, TheOffLineEditorOffersCommentsOnlyForAStorageDevicesFile) {
  Offer(21);
  InstallMacroPages();
  for (const auto& [code, offered] : {std::pair<int32_t, int32_t>{FILE_CODE_REGISTER, 0}, {FILE_CODE_HDD, 1}}) {
    SCOPED_TRACE(code);
    MacroFileCommentOffered = 1 - offered;
    FileSingle_SetDevice(FILE_PANE_C, code);
    Open(kPageB);
    FileSingle_OnListTouch(FILE_PANE_C, 11);
    TouchButton(6);  // Off Line Edit on empty register 12
    EXPECT_EQ(RequestedPageId, MACRO_OFFLINE_EDIT_PAGE);
    EXPECT_EQ(MacroFileCommentOffered, offered);
    RequestedPageId = 0;
    std::filesystem::remove(root_.At(MACRO_EDIT_FILE));  // no edit left to store on the next entry
  }
  MacroFileCommentOffered = 0;
}

}  // namespace
