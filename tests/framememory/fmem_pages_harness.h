// The frame-memory file page tests' fixture: the frame-memory file fixture with test records for
// page A, page B and the XPort page built from their own tables, and probes of the range texts.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/frame.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/framememory/fmem_file_harness.h"
#include "tests/support/pixel_probes.h"

namespace fmem_test {

constexpr uint32_t kPageA = FMEM_FILE_PAGE_A;
constexpr uint32_t kPageB = FMEM_FILE_PAGE_B;
constexpr uint32_t kXPort = FMEM_XPORT_PAGE;

inline const PageRecord kFilePages[] = {
    {kPageA, {"File", "Single", "Frame Mem"},
     {{KIND_BUTTONS, FmemFileButtons, 0}, {KIND_LIST, FmemFileLists, 0}, {KIND_KNOBS, FmemFileKnobs, 0},
      {KIND_PAGE_CODE, &FmemFilePair, 0}}},
    {kPageB, {"File", "Single", "Frame Mem"},
     {{KIND_BUTTONS, FmemFileBButtons, 0}, {KIND_LIST, FmemFileBLists, 0}, {KIND_KNOBS, FmemFileBKnobs, 0},
      {KIND_PAGE_CODE, &FmemFileBPair, 0}}},
    {kXPort, {"File", "XPort"},
     {{KIND_BUTTONS, FmemXPortButtons, 0}, {KIND_LIST, FmemXPortLists, 0}, {KIND_KNOBS, FmemXPortKnobs, 0},
      {KIND_PAGE_CODE, &FmemXPortPair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

class FmemPagesTest : public FmemTest {
 protected:
  void SetUp() override {
    FmemTest::SetUp();
    Page_InstallTable(kFilePages);
    NewFrameMemoryMode = 1;
    FmemFile_FindPaneId = 0;
    FmemFile_FindReopen = 0;
    FmemFile_FindBusy = 0;
    FmemFile_FindText[0] = '\0';
    FmemFind_StagedJob = 0;
  }
  void TearDown() override {
    RunUntilIdle();
    while (GetTopPopup()) ClosePopup(GetTopPopup());
    FmemTest::TearDown();
  }
  // The page shown with its panes' finds and listings at their ends and one tick drawn.
  void Open(uint32_t id) {
    ASSERT_EQ(Show(id), id);
    ASSERT_TRUE(RunUntilIdle());
    Tick();
  }
  // Page B on pane A's copy, its pane at row 0, with its listings at their ends and one tick drawn.
  void OpenPageB() {
    ASSERT_NO_FATAL_FAILURE(Open(kPageA));
    FmemPanes[0].current_row = 0;
    FmemFile_DetailA();
    Pass();
    ASSERT_EQ(CurrentPageId, kPageB);
    ASSERT_TRUE(RunUntilIdle());
    Tick();
  }
  // Stills named M<name> (and S<name> where asked) from register 1 on.
  static void Stills(const std::vector<std::string>& names, bool with_sub = false) {
    int32_t n = 1;
    for (const std::string& name : names) {
      Register(n++, "M" + name);
      if (with_sub) Register(n++, "S" + name);
    }
  }
  // The pixels of a range text area compare with the text drawn there now.
  static bool RangeShows(int32_t x, const std::string& text) {
    std::vector<RgbColor> shown;
    for (int32_t y = 178; y <= 197; ++y)
      for (int32_t px = x; px <= x + 100; ++px) shown.push_back(Probe(px, y));
    Fill_Rect(x, 178, x + 100, 197, 0x100E18);
    Draw_Text(x, 178, text.c_str(), 7, 0xFFFFFF);
    size_t i = 0;
    for (int32_t y = 178; y <= 197; ++y)
      for (int32_t px = x; px <= x + 100; ++px)
        if (Probe(px, y) != shown[i++]) return false;
    return true;
  }
  static std::vector<int32_t> PaneCodes() {
    std::vector<int32_t> codes;
    const PaneRecord* p = page_test::TopPane();
    for (const PaneButtonRecord* k = p ? p->keys : nullptr; k && k->id >= 0; ++k) codes.push_back(k->id);
    return codes;
  }
  std::vector<std::string> FrameMemLines() { return page_test::Starting(Sent(), "put Frame Mem@"); }
};

}  // namespace fmem_test
