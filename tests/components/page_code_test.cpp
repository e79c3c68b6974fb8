// Page-code component through the page engine and the dispatcher: init(1) after the page's other
// components, init(0) after their teardown, every message handed to the page's proc, nothing
// consumed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/knobs.h"
#include "components/page_code.h"
#include "core/net.h"
#include "core/paths.h"
#include "tests/components/column_support.h"

namespace {

using Lines = std::vector<std::string>;

const KnobRecord kKnobs[] = {{1, "Gain", 2, 0, 100, "Test@Knob", 0}, {0}};
const int kButtons = 0;
const int kFrame = 0;

// The page whose init fills its knob and looks for its buttons.
int32_t g_set_var_result = -2;
bool g_buttons_existed = false;
int32_t FillingInit(int32_t on) {
  KindLog().push_back(on ? "init1" : "init0");
  if (on) {
    g_set_var_result = NB_SetVar(1, 42);
    for (const std::string& entry : KindLog()) g_buttons_existed = g_buttons_existed || entry == "create2";
    Net_SendCommand("add Test@Page");
  } else {
    Net_SendCommand("remove Test@Page");
    Local_Post("LOCAL@Test@Leaving#true");  // lights nothing now, but the page's handler hears it
  }
  return 0;
}
const PageProcPair kFillingPair = {RecordingProc, FillingInit};
const PageProcPair kNoInitPair = {RecordingProc, nullptr};

const PageRecord kPages[] = {
    {0x11110000, {"M/E-1", "Key1", "Type"},
     {{KIND_FRAME, &kFrame, 0}, {KIND_BUTTONS, &kButtons, 0}, {KIND_KNOBS, kKnobs, 0},
      {KIND_PAGE_CODE, &kFillingPair, 0}}},
    {0x11210000, {"M/E-1", "Key2", "Type"}, {{KIND_PAGE_CODE, &kNoInitPair, 0}}},
    {0x11310000, {"M/E-1", "Key3", "Type"},
     {{KIND_PAGE_CODE, &kRecordingPair, 0}, {KIND_BUTTONS, &kButtons, 0}}},
    {0x11410000, {"M/E-1", "Key4", "Type"}, {{KIND_BUTTONS, &kButtons, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

class PageCodeTest : public ColumnTest {
 protected:
  void SetUp() override {
    ColumnTest::SetUp();
    UsePages(kPages);
  }
};

TEST_F(PageCodeTest, InitRunsAfterThePageIsBuiltAndAfterItIsTornDown) {
  Show(0x11110000);
  EXPECT_EQ(g_set_var_result, 0);  // the knob existed and took the value
  EXPECT_TRUE(g_buttons_existed);
  EXPECT_EQ(NBObjects[0].value, 42.0);
  EXPECT_EQ(SentOnly({"add"}), (Lines{"add Test@Knob", "add Test@Page"}));

  KindLog().clear();
  const size_t from = SeenByPageCode().size();
  Show(0x11210000);
  // The old page's init(0) runs last of its teardown: after the knob column unsubscribed.
  EXPECT_EQ(KindLog(), (Lines{"teardown1", "teardown2", "init0"}));
  EXPECT_EQ(SentOnly({"remove"}), (Lines{"remove Test@Knob", "remove Test@Page"}));
  // What init(0) posts still reaches the handler of the page being left.
  const auto posted = SeenOf(MSG_ITEM, from);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_STREQ(reinterpret_cast<const char*>(posted[0].a), "LOCAL@Test@Leaving");
}

TEST_F(PageCodeTest, PairWithoutInitStillGetsItsMessages) {
  Show(0x11210000);
  const size_t from = SeenByPageCode().size();
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Test@Key"), reinterpret_cast<intptr_t>("true"),
                  0, 0);
  const auto selected = SeenOf(LMSG_BTNSEL, from);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_STREQ(reinterpret_cast<const char*>(selected[0].a), "LOCAL@Test@Key");
  KindLog().clear();
  Show(0x11410000);
  EXPECT_EQ(KindLog(), (Lines{"teardown1", "teardown2", "create2"}));  // no init(0) to call
}

TEST_F(PageCodeTest, PageCodeNeverConsumesAMessage) {
  Show(0x11310000);
  KindLog().clear();
  const size_t from = SeenByPageCode().size();
  Press(300, 300);
  EXPECT_EQ(SeenOf(MSG_PRESS, from).size(), 1u);
  EXPECT_EQ(KindLog(), Lines{"press2"});  // the buttons after the page code still got it
  EXPECT_EQ(Hook_Handle(MSG_PRESS, 1, 2, 1, 0), 0);

  // A page without page code: nothing reaches the pair of the page before.
  Show(0x11410000);
  const size_t after = SeenByPageCode().size();
  Press(300, 300);
  EXPECT_EQ(Hook_Handle(MSG_PRESS, 1, 2, 1, 0), 0);
  EXPECT_EQ(SeenByPageCode().size(), after);
}

TEST_F(PageCodeTest, CreateResults) {
  EXPECT_EQ(Hook_Create(&kNoInitPair, 0), 0);
  EXPECT_EQ(Hook_Create(nullptr, 0), 1);
  EXPECT_EQ(Hook_Create(nullptr, 0), 1);  // nothing stored: nothing called
}

}  // namespace
