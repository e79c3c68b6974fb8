// The Key Row Operation page (the key row mode that the page lookup reads) and the Key/AUX Assign
// page (a bus for each delegation button).
#include <string>
#include <vector>

#include "core/build_config.h"
#include "kit/boxes.h"
#include "tests/pages/setup_panel/operation_harness.h"

namespace {

using namespace operation_test;

// Checks how the reported key row mode opens or closes the Key/AUX Assign page, and how that page
// lists, sets and defaults a bus for each delegation button. The mode lives in two global flags
// that the page lookup follows, so the tests look at the flags, at FindPage and at the page-number
// box together. Assign items are numbered from 1 and list rows from 0. A put alone changes no row;
// the reports do.
constexpr uint32_t kKeyRow = 0x73260012, kKeyAuxAssign = 0x73260013;
// Key ids belong to the open box: 16 is Yes in the question box but the digit 0 in the page-number
// box.
constexpr int32_t kEnter = 32, kDot = 26, kBoxYes = 16;

// A skip in SetUp keeps the test bodies from running, so none of them has to ask for the build
// again.
class PanelKeyRow : public OperationPanelTest {
 protected:
  void SetUp() override {
    OperationPanelTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has no Key Row Operation page";
  }
  // Enters a page number in the page-number box; true when the box took it (closed).
  bool EnterPageNumber(const char* number) {
    Box_Open(BOX_PAGE_JUMP, "Page", 0, 0, 0, 0);
    Tick();
    // Digits 0 to 9 are the ids 16 to 25, so "7326.13" begins with 16 + 7 = 23 and its dot is 26.
    for (const char* p = number; *p; ++p) TouchBoxKey(*p == '.' ? kDot : 16 + (*p - '0'));
    TouchBoxKey(kEnter);
    // Has to be read before Box_Close, which also clears away a box that refused the number and
    // stayed open.
    const bool took = Box_GetOpenKind() == 0;
    Box_Close();
    return took;
  }
  std::string Assign(int32_t n) { return Op("Key Row Operation@Key Deleg/AUX Assign@" + std::to_string(n)); }
};

TEST_F(PanelKeyRow, KeyBusModeClosesTheAssignPage) {
  Show(kKeyRow);
  EXPECT_TRUE(Has(Sent(), "add " + Op("Key Row Operation@Key Row Mode")));
  Report(Op("Key Row Operation@Key Row Mode"), "Key Bus");
  EXPECT_TRUE(Greyed(19));
  EXPECT_TRUE(On(17));
  EXPECT_FALSE(On(18));
  EXPECT_EQ(KeyRowMode_IsKeyBus, 1);
  EXPECT_EQ(KeyRowMode_IsKeyDeleg, 0);
  EXPECT_EQ(FindPage(kKeyAuxAssign), nullptr);
  // Cleared so that the zero checked after the refused entry is not left from an earlier request.
  RequestedPageId = 0;
  EXPECT_FALSE(EnterPageNumber("7326.13"));
  EXPECT_EQ(RequestedPageId, 0u);

  Report(Op("Key Row Operation@Key Row Mode"), "Key Deleg/AUX");
  EXPECT_FALSE(Greyed(19));
  EXPECT_TRUE(On(18));
  EXPECT_FALSE(On(17));
  EXPECT_EQ(KeyRowMode_IsKeyBus, 0);
  EXPECT_EQ(KeyRowMode_IsKeyDeleg, 1);
  EXPECT_NE(FindPage(kKeyAuxAssign), nullptr);
  EXPECT_TRUE(EnterPageNumber("7326.13"));
  EXPECT_EQ(RequestedPageId, kKeyAuxAssign);

  // Another value changes nothing; the buttons light only from the server.
  Report(Op("Key Row Operation@Key Row Mode"), "Key");
  EXPECT_EQ(KeyRowMode_IsKeyBus, 0);
  Sent();
  TouchButton(17);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Key Row Operation@Key Row Mode#Key Bus")});
  // The touch asked for Key Bus, yet 18 stays lit until the server reports the change.
  EXPECT_TRUE(On(18));
  TouchButton(18);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Key Row Operation@Key Row Mode#Key Deleg/AUX")});
}

TEST_F(PanelKeyRow, SetupLockedKeyRowSendsNothing) {
  ScopedSetupLock lock(kKeyRow);
  Show(kKeyRow);
  EXPECT_EQ(GreyedOf({17, 18, 19}), (std::vector<int32_t>{17, 18, 19}));
  Sent();
  // Sends the button's message directly, past the greyed button, to show that the handler itself
  // respects the lock.
  DispatchMessage(LMSG_BTNSEL, BoxArg("LOCAL@" PNL_KEY_ROW_MODE "@Key Bus"), BoxArg("*"), 0, 0);
  EXPECT_TRUE(Puts().empty());
}

TEST_F(PanelKeyRow, AssignRowsFollowTheDelegationButtonCount) {
  struct Case {
    const char* count;
    int32_t rows;
  };
  // The count is held within 0 to 32: "-5" gives no rows and "40" gives 32. The case 24 must stay
  // last, because the check of row 23 after the loop reads the list it leaves.
  for (const Case& c : {Case{"0", 0}, Case{"-5", 0}, Case{"40", 32}, Case{"16", 16}, Case{"24", 24}}) {
    Report("Info@Xpt Button Count", c.count);
    Show(kKeyAuxAssign);
    EXPECT_EQ(List_GetRowCount(1), c.rows) << c.count;
    ASSERT_NE(KnobWithId(1), nullptr);
    // The minimum stays 1 even for an empty list, where the maximum is 0.
    EXPECT_EQ(KnobWithId(1)->minimum, 1) << c.count;
    EXPECT_EQ(KnobWithId(1)->maximum, c.rows) << c.count;
  }
  EXPECT_EQ(List_GetRowCount(2), 82);
  EXPECT_EQ(CellOf(2, 1, 10), "EXT DME");
  EXPECT_EQ(CellOf(2, 1, 81), "CCR2");
  EXPECT_EQ(CellOf(1, 1, 23), "AUX10");
}

TEST_F(PanelKeyRow, AssignShowsSetsAndDefaultsTheDelegationBuses) {
  Report("Info@Xpt Button Count", "32");
  Show(kKeyAuxAssign);
  const std::vector<std::string> adds = Starting(Containing(Sent(), "Key Deleg/AUX Assign@"), "add ");
  ASSERT_EQ(adds.size(), 32u);
  EXPECT_EQ(adds.back(), "add " + Assign(32));

  // Items 33 and 0 lie outside 1 to 32 and are ignored. NO ASSIGN shows the button's built-in bus,
  // KEY4 for item 4, and the unknown AUX99 leaves KEY5 in place.
  Report({{Assign(3), "AUX7"}, {Assign(33), "AUX8"}, {Assign(0), "AUX9"}, {Assign(4), "NO ASSIGN"}, {Assign(5), "AUX99"}});
  EXPECT_EQ(CellOf(1, 1, 2), "AUX7");
  EXPECT_EQ(CellOf(1, 1, 3), "KEY4");
  EXPECT_EQ(CellOf(1, 1, 4), "KEY5");

  // Knob values count from 1, so 5 selects row 4 and the put below goes to item 5.
  Knob(1, 5);
  Knob(2, 68);
  EXPECT_EQ(List_GetCurrentRow(1), 4);
  EXPECT_EQ(CellOf(2, 1, List_GetCurrentRow(2)), "DME2K");
  Sent();
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Assign(5) + "#DME2K"});

  TouchButton(54);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Default");
  EXPECT_STREQ(BoxCurrent.text, "Are you sure you want to Default the\nKey Deleg/AUX Assign?");
  TouchBoxKey(kBoxYes);
  // Default is a single put to its own item, not one for each row.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Key Row Operation@Key Deleg/AUX Assign@Default#NO ASSIGN")});
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  EXPECT_EQ(KnobWithId(1)->value, 1);

  // The rows are kept across visits.
  Show(0x73260000);
  Show(kKeyAuxAssign);
  // AUX7 is still there after Default, since no report has answered that put.
  EXPECT_EQ(CellOf(1, 1, 2), "AUX7");
  EXPECT_EQ(CellOf(2, 1, List_GetCurrentRow(2)), "DME2K");
}

}  // namespace
