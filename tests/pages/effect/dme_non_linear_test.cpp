// The DME Non-Linear pages: the type grid with its pictures (a missing one logged once), presses
// and their pressed look, the server's type value that selects a cell and opens the pressed
// type's sub-page (an empty value only for OFF), the sub-pages' rebuild, and Corner Pinning.
#include <filesystem>
#include <string>
#include <vector>

#include "core/log.h"
#include "tests/pages/effect/dme_harness.h"
#include "tests/support/fixtures.h"
#include "tests/support/log_echo.h"
#include "tests/support/screen.h"

namespace {

using namespace dme_test;
namespace fs = std::filesystem;

constexpr uint32_t kGrid = 0x41410000;
const std::string kType = "DME@Non Linear@Type";
constexpr RgbColor kSelected = 0xC07216, kOutline = 0xE48B1B;
constexpr int32_t kRipple = 4, kOff = 29, kWave = 0, kLens = 15, kBlank = 5;

class DmeNonLinear : public DmePageTest {
 protected:
  // A working folder whose graphics/nonlinear/ holds the generated pictures but wave.bmp.
  void SetUp() override {
    DmePageTest::SetUp();
    const fs::path from = fs::path(AssetDir()) / "graphics" / "nonlinear";
    const fs::path to = fs::path(work_.Path()) / "graphics" / "nonlinear";
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from))
      if (e.path().filename() != "wave.bmp") fs::copy_file(e.path(), to / e.path().filename());
    Log_SetLevel(9);
  }
  void TearDown() override {
    Log_SetLevel(0);
    DmePageTest::TearDown();
  }
  static const NonLinearType& Cell(int32_t n) { return NonLinearTypeTable[n]; }
  static void Press(int32_t x, int32_t y) { DispatchMessage(MSG_PRESS, x, y, 1, 0); }
  // The first pixel of a cell's picture, as the picture has it.
  static RgbColor PictureCorner(int32_t n) { return SurfaceColourAt(Cell(n).image, 0, 0); }
  static std::vector<int32_t> SelectedCells() {
    std::vector<int32_t> out;
    for (int32_t n = 0; n < DME_NON_LINEAR_CELLS; ++n)
      if (Cell(n).selected) out.push_back(n);
    return out;
  }

  ScopedWorkDir work_;
};

TEST_F(DmeNonLinear, TheFirstEntryLoadsThePicturesAndLogsAMissingOneOnce) {
  std::vector<std::string> sent;
  const std::string log = LogEcho([&] {
    sent = Enter(kGrid);
    Tick(10);
    Enter(0x41420000);
    Enter(kGrid);
    Tick(10);
  });
  EXPECT_EQ(Occurrences(log, "Can't load graphics file: [graphics/nonlinear/wave.bmp]"), 1);
  EXPECT_EQ(Occurrences(log, "Can't load graphics file"), 1) << "blank cells and OFF are silent";
  EXPECT_TRUE(Has(sent, "add " + kType));
  EXPECT_TRUE(Has(Enter(0x41420000), "remove " + kType));
  // Wave has a black box; its neighbour its picture.
  Enter(kGrid);
  Tick(10);
  EXPECT_EQ(Probe(149, 111), 0x000000u);
  ASSERT_NE(Cell(1).image, nullptr);
  EXPECT_EQ(Probe(Cell(1).x0 + 11, Cell(1).y0 + 8), PictureCorner(1));
  // The cells' rectangles: 6 columns 90 apart, 5 rows 80 apart.
  EXPECT_EQ(Cell(kLens).x0, 408);
  EXPECT_EQ(Cell(kLens).y0, 263);
  EXPECT_EQ(Cell(kLens).x1, 477);
  EXPECT_EQ(Cell(kLens).y1, 335);
  Sent();
  Press(477, 335);  // the edge belongs to the cell
  Press(478, 336);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kType + "#Lens"});
}

TEST_F(DmeNonLinear, APressShowsThePressedLookAndTheServersTypeOpensItsSubPage) {
  Enter(kGrid);
  Tick(10);
  const NonLinearType& r = Cell(kRipple);
  ASSERT_NE(r.image, nullptr);
  Press(530, 140);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kType + "#Ripple"});
  Tick(10);
  // Two pixels down and right, outlined.
  EXPECT_EQ(Probe(r.x0, r.y0), kOutline);
  EXPECT_EQ(Probe(r.x0 + 13, r.y0 + 10), PictureCorner(kRipple));
  EXPECT_EQ(Probe(r.x0 + 11, r.y0 + 8), 0x000000u);
  for (int i = 0; i < 13; ++i) Tick(10);
  EXPECT_EQ(Probe(r.x0, r.y0), kOutline) << "140 ms in";
  Tick(10);
  EXPECT_EQ(Probe(r.x0, r.y0), 0x000000u) << "150 ms in";
  EXPECT_EQ(Probe(r.x0 + 11, r.y0 + 8), PictureCorner(kRipple));
  // The server confirms: the cell is selected and its sub-page asked for.
  Push(kType + "#Ripple");
  EXPECT_EQ(RequestedPageId, 0x41410005u);
  Tick(10);
  EXPECT_EQ(Probe(499, 104), kSelected);
  EXPECT_EQ(SelectedCells(), std::vector<int32_t>{kRipple});
}

TEST_F(DmeNonLinear, ATypeChangedElsewhereOnlyMovesTheSelection) {
  Enter(kGrid);
  Press(530, 140);
  Push(kType + "#Wave");
  EXPECT_EQ(RequestedPageId, 0u);
  EXPECT_EQ(SelectedCells(), std::vector<int32_t>{kWave});
  Tick(10);
  EXPECT_EQ(Probe(Cell(kWave).x0 + 1, Cell(kWave).y0 + 1), kSelected);
  // The press is still pending: Ripple's own report opens its page.
  Push(kType + "#Ripple");
  EXPECT_EQ(RequestedPageId, 0x41410005u);
  RequestedPageId = 0;
  // "null" selects nothing; a blank cell sends nothing.
  Push(kType + "#null");
  EXPECT_EQ(SelectedCells(), std::vector<int32_t>{});
  Sent();
  Press(Cell(kBlank).x0 + 10, Cell(kBlank).y0 + 10);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{});
}

TEST_F(DmeNonLinear, AnEmptyTypeIsOffAndOpensItsSubPageOnlyAfterAnOffPress) {
  Enter(kGrid);
  // At entry the empty type selects OFF alone and opens nothing.
  Push(kType + "#");
  EXPECT_EQ(SelectedCells(), std::vector<int32_t>{kOff});
  EXPECT_EQ(RequestedPageId, 0u);
  Press(620, 460);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kType + "#"});
  Push(kType + "#");
  EXPECT_EQ(RequestedPageId, 0x414100eeu);
  EXPECT_EQ(SelectedCells(), std::vector<int32_t>{kOff});
  // The next empty value opens nothing more.
  RequestedPageId = 0;
  Push(kType + "#");
  EXPECT_EQ(RequestedPageId, 0u);
}

TEST_F(DmeNonLinear, AReferenceChangeRequestsTheGridOrTheTypePageOnScreen) {
  for (uint32_t page : {kGrid, 0x41410005u, 0x41410028u}) {
    Enter(page);
    SYS_DMEReference = 0;
    Push("Info@DME@RefCH#01");
    EXPECT_EQ(RequestedPageId, page) << std::hex << page;
    Pass();
    EXPECT_EQ(CurrentPageId, page);
  }
}

TEST_F(DmeNonLinear, FourMeShadesTheGridOnTheSecondChannelOfAModel128SystemInHd) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu4 only";
  Enter(kGrid);
  const int32_t format = SwrFormat;
  DmeModelType = 128;
  SwrFormat = FORMAT_1080I;
  SYS_DMEReference = 0x02;
  Sent();
  Press(530, 140);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{});
  SYS_DMEReference = 0x01;
  Press(530, 140);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kType + "#Ripple"});
  SwrFormat = format;
}

// swmenu4: Page Turn, Roll, Cylinder and Sphere lose their second channel on a model-128 unit at
// 720p or above; other types and other units keep it.
TEST_F(DmeNonLinear, FourMeCurvedTypesLoseTheSecondChannelOnAModel128UnitInHd) {
  static const ButtonRecord kSecondChannel[] = {DmeToggle(36, "2nd Ch", "~@2nd Ch#*"), DME_BUTTONS_END};
  std::vector<FixturePage> pages;
  for (uint32_t id : {0x41410019u, 0x41410022u, 0x41410018u})
    pages.push_back({id, {"DME", "Non Linear", "Type"}, DME_SIDE_NON_LINEAR, DmeNonLinearTabs, 1, kSecondChannel,
                     &DmeNonLinearTypePagePair});
  FixtureTable table(pages);
  Page_InstallTable(table.Table());
  const int32_t format = SwrFormat;
  struct Case {
    uint32_t page;
    int32_t setting;
    int32_t format;
    bool greyed;
  };
  const Case cases[] = {
      {0x41410019, 7, FORMAT_720P, build::FourMe}, {0x41410022, 7, FORMAT_1080I, build::FourMe},
      {0x41410018, 7, FORMAT_1080I, false},        {0x41410019, 6, FORMAT_1080I, false},
      {0x41410019, 7, FORMAT_576I, false},
  };
  for (const Case& c : cases) {
    InstallUnits({{c.setting}}, false, 0x01);
    SwrFormat = c.format;
    Enter(c.page);
    EXPECT_EQ(Greyed(), c.greyed ? std::vector<int32_t>{36} : std::vector<int32_t>{})
        << std::hex << c.page << std::dec << " setting " << c.setting << " format " << c.format;
  }
  SwrFormat = format;
  Page_InstallTable(table_.Table());
}

TEST_F(DmeNonLinear, CornerPinningJumpsToTheGlobalEffectGroupOfTheReferenceHalf) {
  const std::string jump = "LOCAL@DME@Non Linear/Corner Pin@ConerPinning@GLBEFF Combiner Priority";
  GL_DmeModel[0] = GL_DmeModel[1] = 1;
  struct Case {
    int32_t reference;
    uint32_t requested;
  };
  for (const Case& c : {Case{0x01, 0x42110000}, Case{0x08, 0x42110000}, Case{0x20, 0x42210000}, Case{0x00, 0}}) {
    SYS_DMEReference = c.reference;
    Enter(0x41420000);
    EXPECT_EQ(Greyed(), std::vector<int32_t>{});
    RequestedPageId = 0;
    TouchButton(54);
    EXPECT_EQ(RequestedPageId, c.requested) << std::hex << c.reference;
  }
  // The basic models grey every button.
  for (int32_t setting : {0, 3}) {
    SYS_DMEReference = 0x01;
    GL_DmeModel[0] = setting;
    Enter(0x41420000);
    EXPECT_EQ(Greyed(), Join({Span(17, 22), {33, 34, 49, 50, 51, 53, 54}})) << setting;
  }
}

}  // namespace
