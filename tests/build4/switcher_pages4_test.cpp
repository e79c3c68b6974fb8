// swmenu4's pieces of the Engineering Setup > Switcher pages on a compact switcher: the Input
// page's FC button.
#include "build4/unit_config.h"
#include "core/listeners.h"
#include "tests/pages/setup_switcher/input_harness.h"

namespace {

using namespace input_test;

constexpr uint32_t kInputPage = 0x73320000;

class SwitcherPages4 : public InputPageTest {
 protected:
  void SetUp() override {
    InputPageTest::SetUp();
    Target(2048);
  }
  void TearDown() override {
    UnitConfig_FcConfig = 0;
    InputPageTest::TearDown();
  }
  bool FcGreyFor(int32_t input) {
    EXPECT_EQ(NB_PutVar(1, input), 0);
    EXPECT_EQ(List_GetCurrentRow(1), input - 1);
    return Greyed(55);
  }
};

TEST_F(SwitcherPages4, TheFcConfigurationDecidesTheFcButtonOfTheFcInputs) {
  BoardFc[0] = 1;
  struct Case {
    int32_t fc_config, input;
    bool grey;
  };
  for (const Case& c : {Case{1, 53, true}, Case{0, 53, false}, Case{1, 56, true}, Case{0, 56, false},
                        Case{1, 49, false}, Case{0, 52, false}, Case{1, 52, false}, Case{0, 1, true},
                        Case{0, 48, true}}) {
    UnitConfig_FcConfig = c.fc_config;
    Request(kInputPage);
    EXPECT_EQ(FcGreyFor(c.input), c.grey) << c.fc_config << " input " << c.input;
  }
  // Without an FC board the button is grey for every input.
  BoardFc[0] = 0;
  UnitConfig_FcConfig = 0;
  Request(kInputPage);
  EXPECT_TRUE(FcGreyFor(49));
  EXPECT_TRUE(FcGreyFor(53));
}

}  // namespace
