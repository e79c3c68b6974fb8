// The File@Single tests' fixture: the frame-memory fixture's screen, clock, scripted server with
// its file service over the device root and the units folder, and test records carrying a
// category pair as page A (0x71210000) and page B (0x71210001) beside the program's own records.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "components/region.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/settings.h"
#include "core/storage.h"
#include "files/file_single.h"
#include "framememory/fmem_file.h"
#include "tests/framememory/fm_harness.h"

namespace file_test {

constexpr uint32_t kPageA = 0x71210000, kPageB = 0x71210001;
constexpr const char* kHdd = "/mnt/data/user/root/";

class FileSingleTest : public fm_test::FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    FileServiceOn();
    FilePaneState[0] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
    FilePaneState[1] = {FMEM_DEVICE_HDD, "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
    FilePaneState[2] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
    for (FileSinglePane& p : FileSinglePanes) {
      p.first_row = 0;
      p.row_count = 1;
    }
    FileSingle_SelCount = 1;
    FmemFile_ResetLists();
    GL_AutoLoad = 0;
    NfsMounted = 0;
    File_SetBusy(0, 0);
    ErrorList_Clear();
    for (int32_t& f : FileLoadLockMask) f = 0;
    Units(1, 0);
  }
  void TearDown() override {
    RunUntil([] { return File_FirstJob() == nullptr; });
    FileReq_FreeList(&FileSingle_Requests);
    for (int32_t p = 0; p < FILE_PANES; ++p) FileSingle_ClearPane(p);
    RequestedPageId = 0;
    FmTest::TearDown();
  }

  // The program's records and, after them, page A and B with the pair under test.
  void Install(const PageProcPair& a, const PageProcPair& b, const ButtonRecord* buttons = FileSingleButtons) {
    Page_InstallTable(nullptr);
    table_.clear();
    for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r) table_.push_back(*r);
    table_.push_back({kPageA, {"File", "Test"},
                      {{KIND_BUTTONS, buttons, 0}, {KIND_LIST, FileSingleLists, 0}, {KIND_KNOBS, FileSingleKnobs, 0},
                       {KIND_PAGE_CODE, &a, 0}}});
    table_.push_back({kPageB, {"File", "Test", "Detail"},
                      {{KIND_BUTTONS, FileSingleBButtons, 0}, {KIND_LIST, FileSingleBLists, 0},
                       {KIND_KNOBS, FileSingleBKnobs, 0}, {KIND_PAGE_CODE, &b, 0}}});
    PageRecord end{};
    end.id = PAGE_TABLE_END;
    table_.push_back(end);
    Page_InstallTable(table_.data());
  }

  // Switchers "SWR000D001", "SWR000D002", DME "DME000D001" and panel "PNL000D001"; the first
  // `switchers` and `dmes` active.
  static void Units(int32_t switchers, int32_t dmes) {
    Switchers(switchers);
    SafeStrCopy(DmeRecords[0].name, "DME1", sizeof DmeRecords[0].name);
    SafeStrCopy(DmeRecords[0].id, "DME000D001", sizeof DmeRecords[0].id);
    ActiveDme[0] = &DmeRecords[0];
    DmeRecordCount = 1;
    ActiveDmeCount = dmes;
    SafeStrCopy(PnlRecords[0].name, "PNL1", sizeof PnlRecords[0].name);
    SafeStrCopy(PnlRecords[0].id, "PNL000D001", sizeof PnlRecords[0].id);
    ActivePnl[0] = &PnlRecords[0];
    PnlRecordCount = 1;
    ActivePnlCount = 1;
  }
  // The units and DME settings that choose a category's form: `switchers` switchers and one DME,
  // MP2 on the first switcher, DME1 model 5, DME mode 6 (with its model type).
  static void DmeForms(int32_t switchers, bool mp2, bool dme5, bool mode6) {
    Units(switchers, 1);
    Mp2Flag[0] = mp2;
    GL_DmeModel[0] = dme5 ? 5 : 0;
    DmeRecords[0].model_type = mode6 ? 64 : 0;
    DmeMode[0] = mode6 ? 6 : 0;
  }
  // Every region of the kind offered (state 1), the given codes selected (state 2).
  static void Offer(int32_t kind, std::initializer_list<int32_t> selected = {}, int32_t state = 1) {
    Region_BuildUnitEntries(kind);
    const RegionTable* t = Region_Table(kind);
    for (int32_t i = 0; i < t->cols * t->rows; ++i) {
      RegionEntry& e = t->entries[i];
      if (e.id <= 0) continue;
      e.state = static_cast<uint32_t>(state);
      for (int32_t c : selected)
        if (e.id == c) e.state = 2;
    }
  }
  // Only the given codes offered.
  static void OfferOnly(int32_t kind, std::initializer_list<int32_t> codes) {
    Offer(kind, {}, 0);
    const RegionTable* t = Region_Table(kind);
    for (int32_t i = 0; i < t->cols * t->rows; ++i)
      for (int32_t c : codes)
        if (t->entries[i].id == c) t->entries[i].state = 1;
  }

  void Put(const std::string& absolute, const std::string& text = "data") {
    if (!absolute.empty() && absolute.back() == '/') std::filesystem::create_directories(root_.At(absolute));
    else WriteFile(root_.At(absolute), text);
  }
  bool Exists(const std::string& absolute) { return std::filesystem::exists(root_.At(absolute)); }
  bool RunUntilIdle() {
    return RunUntil([] { return File_FirstJob() == nullptr; });
  }
  // Shows a page and lets its finds and listings end.
  void Open(uint32_t page) {
    ASSERT_EQ(Show(page), page);
    ASSERT_TRUE(RunUntilIdle());
    Pass(0);
  }
  static std::vector<std::string> DirNames(int32_t device) {
    std::vector<std::string> out;
    const FmemDirList* l = FmemDirList_Of(device);
    for (int32_t i = 0; l && i < l->count; ++i) out.push_back(l->entries[i].name);
    return out;
  }
  static int32_t Cells(int32_t pane, int32_t row) {
    int32_t n = 0;
    for (const FileCell* c = FileSinglePanes[pane].rows[row].cells; c; c = c->next) ++n;
    return n;
  }

  std::vector<PageRecord> table_;
};

}  // namespace file_test
