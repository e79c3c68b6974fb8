// The frame-memory file tests' fixture: the frame-memory fixture with the file service on, a test
// page (lists 1 and 2, knobs 1-3, page code that hands the panes their find messages) under a File
// page id, the kind-23 region map of the active switchers, the panes, lists and register model at
// their start, and folders and files under the device root.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "components/knobs.h"
#include "components/list.h"
#include "components/region.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/storage.h"
#include "framememory/fmem_file.h"
#include "tests/framememory/fm_harness.h"

namespace fmem_test {

constexpr uint32_t kPanesPage = 0x71310000;  // a File page: the copy sets its busy bit
constexpr uint32_t kFolderPage = 0x71320000;  // the folder page's test record
constexpr const char* kHdd = "/mnt/data/user/root/";

inline int32_t PanesProc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  FmemFile_RouteMessage(0x7, code, a, b, c, d);
  return 0;
}
inline int32_t PanesInit(int32_t) { return 0; }

inline const ListRecord kPaneLists[] = {
    {1, 10, 10, 10, 80, {"No", "Name", "Ext"}, {40, 120, 40, 20, 20, 20, 80, 40, 40, 40}, {LIST_SEPARATOR_NONE}, 0, 0, 1,
     80, 300, 1},
    {2, 3, 10, 410, 80, {"No", "Name", "Ext"}, {40, 120, 40}, {LIST_SEPARATOR_NONE}, 0, 0, 1, 80, 300, 1},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
inline const KnobRecord kPaneKnobs[] = {
    {1, "A", 16, 1, 1, "Panel@Common@Knob0", 1},
    {2, "B", 16, 1, 1, "Panel@Common@Knob1", 1},
    {3, "Block", 16, 1, 1, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
inline const PageProcPair kPanesPair = {PanesProc, PanesInit};
inline const PageRecord kPanesPages[] = {
    {kPanesPage, {"File", "Test"}, {{KIND_LIST, kPaneLists, 0}, {KIND_KNOBS, kPaneKnobs, 0}, {KIND_PAGE_CODE, &kPanesPair, 0}}},
    {kFolderPage, {"File", "Folder"},
     {{KIND_BUTTONS, FmemFolderButtons, 0}, {KIND_LIST, FmemFolderLists, 0}, {KIND_KNOBS, FmemFolderKnobs, 0},
      {KIND_PAGE_CODE, &FmemFolderPair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

class FmemTest : public fm_test::FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    FileServiceOn();
    Page_InstallTable(kPanesPages);
    FilePaneState[0] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
    FilePaneState[1] = {FMEM_DEVICE_HDD, "HDD", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
    FilePaneState[2] = {FMEM_DEVICE_REGISTER, "Register", "SYSTEM", {"SYSTEM", "SYSTEM", "SYSTEM"}};
    for (int32_t p = 0; p < FMEM_PANES; ++p) {
      FmemFile_FreePane(p);
      SafeStrCopy(FmemPanes[p].folder, FMEM_DEFAULT_FOLDER, sizeof FmemPanes[p].folder);
      FmemPanes[p].current_row = 0;
      FmemPanes[p].find_job = 0;
    }
    FmemFile_ResetLists();
    FmemFile_Kind = FMEM_KIND_STILL;
    FmemFile_SelCount = 1;
    FmemFile_SelMax = 1;
    GL_AutoLoad = 0;
    CcrConfigFlag = 0;
    NfsMounted = 0;
    File_SetBusy(0, 0);
    ErrorList_Clear();
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(50);
    Active(1);
    std::filesystem::create_directories(root_.At(std::string(kHdd) + "SYSTEM/FRAMEMEM/SWR000D001"));
  }
  void TearDown() override {
    for (int32_t p = 0; p < FMEM_PANES; ++p) FmemFile_FreePane(p);
    FileReq_FreeList(&FmemFile_Requests);
    FMCtrl_SetRegMax(0);
    RequestedPageId = 0;
    FmTest::TearDown();
  }

  // The first `n` switchers active, the region map built, the first one selected.
  static void Active(int32_t n) {
    Switchers(n);
    Region_BuildUnitEntries(FMEM_REGION_KIND);
    States({2, 1});
  }
  // The region states of codes 896 and 897.
  static void States(std::initializer_list<int32_t> states) {
    const RegionTable* t = Region_Table(FMEM_REGION_KIND);
    int32_t code = 896;
    for (int32_t s : states) {
      for (int32_t i = 0; i < t->cols * t->rows; ++i)
        if (t->entries[i].id == code) t->entries[i].state = static_cast<uint32_t>(s);
      ++code;
    }
  }
  // A register of the model holding a file: number from 1, as the server names it.
  static void Register(int32_t number, const std::string& name) {
    FMCtrl_FileNameSenseMsg((std::to_string(number) + ",81," + name).c_str());
  }
  // A file (or a folder when the name ends in "/") below the device root.
  void Put(const std::string& absolute) {
    if (!absolute.empty() && absolute.back() == '/') std::filesystem::create_directories(root_.At(absolute));
    else WriteFile(root_.At(absolute), "fm");
  }
  // Runs until no file job is left.
  bool RunUntilIdle() { return RunUntil([] { return File_FirstJob() == nullptr; }); }
  // Loads a pane and runs its find and listings to their ends.
  bool Load(int32_t pane) {
    FmemFile_LoadPane(pane);
    return RunUntilIdle();
  }
  static std::vector<std::string> Destinations() {
    std::vector<std::string> out;
    for (const FileRequest* r = FmemFile_Requests; r; r = r->next) out.push_back(r->destination);
    return out;
  }
  static std::vector<std::string> Names(const FmemDirList& l) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < l.count; ++i) out.push_back(l.entries[i].name);
    return out;
  }
  static std::string TopText() {
    const char* t = Popup_Text(GetTopPopup());
    return t ? t : "";
  }
};

}  // namespace fmem_test
