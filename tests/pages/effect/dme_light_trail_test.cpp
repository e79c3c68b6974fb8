// The DME Lighting, Trail, Motion Decay, KF Strobe and Wind pages: what each hides or greys on the
// reference unit's model and mode, and the Lighting switch-off.
#include <algorithm>
#include <string>
#include <vector>

#include "components/knobs.h"
#include "tests/pages/effect/dme_harness.h"

namespace {

using namespace dme_test;

class DmeLightTrail : public DmePageTest {};

// Greyed ids may stand in any order because the test sorts them, but hidden ids are compared as
// written and must be ascending. The flag defaults to false, so only the row that needs it names
// it.
struct Case {
  const char* what;
  uint32_t page;
  Unit unit;
  std::vector<int32_t> greyed;
  std::vector<int32_t> hidden;
  bool function130 = false;
};

TEST_F(DmeLightTrail, EachPageFitsItselfToTheReferenceUnit) {
  const std::vector<int32_t> sources = {36, 37, 38}, bottom = {51, 52, 53, 54}, timing = {21, 22};
  // Despite its name this holds the model setting, 7, and not the bit. It goes into the same Unit
  // field as the settings 0 to 6 in the rows below.
  const int32_t bit128 = 7;  // swmenu5: model bit 32
  // Rows in pairs isolate one cause. The two Trail rows with unit {1, 1} differ only in the
  // function flag, so the flag alone greys 21 and 22. Bit 32 hides 36 to 38 on Trail, where bits 1
  // and 8 merely grey them.
  std::vector<Case> cases = {
      {"Trail bit 32", 0x41520000, {5, 1}, {}, Join({sources, bottom})},
      {"Trail bit 1", 0x41520000, {0, 1}, sources, bottom},
      {"Trail bit 8", 0x41520000, {4, 1}, sources, bottom},
      {"Trail bit 4 mode 5", 0x41520000, {2, 5}, timing, {}},
      {"Trail bit 2 mode 1", 0x41520000, {1, 1}, {}, {}},
      {"Trail function 130", 0x41520000, {1, 1}, timing, {}, true},
      {"Motion Decay bit 4 mode 5", 0x41530000, {2, 5}, timing, {}},
      {"Motion Decay bit 4 mode 1", 0x41530000, {2, 1}, {}, {}},
      {"Motion Decay bit 64 mode 3", 0x41530000, {6, 3}, timing, {}},
      {"KF Strobe bit 1", 0x41540000, {0, 1}, {}, {49, 50}},
      {"KF Strobe bit 32", 0x41540000, {5, 1}, {}, {49, 50}},
      {"KF Strobe bit 8 mode 6", 0x41540000, {4, 6}, timing, {49, 50}},
      {"KF Strobe bit 64", 0x41540000, {6, 1}, {}, {}},
      {"Wind bit 16", 0x41550000, {3, 1}, Grid(), {}},
      {"Wind bit 4 mode 3", 0x41550000, {2, 3}, timing, {}},
      {"Wind bit 64 mode 1", 0x41550000, {6, 1}, {}, {}},
      {"Lighting bit 1", 0x41510000, {0, 1}, {}, {49, 50, 51, 52}},
      {"Lighting bit 64", 0x41510000, {6, 1}, {}, {}},
  };
  if (build::FourMe) {
    cases.push_back({"Trail bit 128 mode 3", 0x41520000, {bit128, 3}, Join({timing, sources}), bottom});
    cases.push_back({"KF Strobe bit 128", 0x41540000, {bit128, 1}, {}, {49, 50}});
  } else {
    // Outside the FourMe build setting 7 must give the same result as the "Trail bit 32" row, with
    // nothing greyed even in mode 3.
    cases.push_back({"Trail setting 7", 0x41520000, {bit128, 3}, {}, Join({sources, bottom})});
  }
  for (const Case& c : cases) {
    InstallUnits({c.unit}, false, 0x01);
    // Written for every row, also when false, so that the function 130 row cannot leak its flag
    // into the rows after it.
    SYS_ProcessorStatus[3] = c.function130 ? 1 : 0;
    Enter(c.page);
    std::vector<int32_t> greyed = c.greyed;
    std::sort(greyed.begin(), greyed.end());
    EXPECT_EQ(Greyed(), greyed) << c.what;
    EXPECT_EQ(Hidden(), c.hidden) << c.what;
  }
}

TEST_F(DmeLightTrail, WithoutAnActiveUnitOrAReferenceNothingChanges) {
  for (uint32_t page : {0x41520000u, 0x41530000u, 0x41540000u, 0x41550000u}) {
    InstallUnits({}, false, 0x01);
    // The model and mode are filled in by hand after installing no units. Setting 3 greys the
    // whole Wind grid on an active unit, so a page that looked at these values without checking
    // for one would fail here.
    GL_DmeModel[0] = 3;
    DmeMode[0] = 5;
    Enter(page);
    EXPECT_EQ(Greyed(), std::vector<int32_t>{}) << std::hex << page;
    EXPECT_EQ(Hidden(), std::vector<int32_t>{}) << std::hex << page;
    InstallUnits({{3, 5}}, false, 0x00);
    Enter(page);
    EXPECT_EQ(Greyed(), std::vector<int32_t>{}) << std::hex << page;
    EXPECT_EQ(Hidden(), std::vector<int32_t>{}) << std::hex << page;
  }
  // Lighting needs the reference only.
  InstallUnits({}, false, 0x01);
  // Setting 0 hides the same four buttons here as in the "Lighting bit 1" row, although no unit is
  // active.
  GL_DmeModel[0] = 0;
  Enter(0x41510000);
  EXPECT_EQ(Hidden(), (std::vector<int32_t>{49, 50, 51, 52}));
}

TEST_F(DmeLightTrail, LightingSwitchedOffClearsTheKnobColumn) {
  InstallUnits({{1}}, false, 0x01);
  Enter(0x41510000);
  static const KnobRecord kSome[] = {{1, "Some", 2, 0, 100, "LOCAL", 0}, {0, nullptr, 0, 0, 0, nullptr, 0}};
  NB_Create(kSome, "Some");
  Push("DME@Light/Trail@Lighting@Lighting#true");
  EXPECT_EQ(KnobLabels(), std::vector<std::string>{"Some"});
  Push("DME@Light/Trail@Lighting@Lighting#false");
  EXPECT_EQ(KnobLabels(), std::vector<std::string>{});
  EXPECT_EQ(BT_GetSelected(), -1);
  // Any value but "true" switches it off.
  NB_Create(kSome, "Some");
  Push("DME@Light/Trail@Lighting@Lighting#null");
  EXPECT_EQ(KnobLabels(), std::vector<std::string>{});
}

}  // namespace
