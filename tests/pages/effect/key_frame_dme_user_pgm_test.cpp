// The Key Frame > DME User PGM page through the page engine: the program found from the DME
// regions' key-frame data and in-use flags, the modes it offers, its subscription, the puts of the
// mode buttons and the server's mode, and the rebuild when the timeline's regions change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/timeline.h"
#include "pages/effect/key_frame_dme_user_pgm.h"
#include "pages/effect/key_frame_timeline_assign.h"
#include "tests/pages/effect/key_frame_harness.h"

namespace key_frame_test {
namespace {

// Ascending order matters, because ReleasedButtons() returns ids in this order and the checks
// compare whole vectors.
const std::vector<int32_t> kModeButtons = {17, 18, 19, 20, 33, 34, 35, 36};
// The program number and "#value" are appended to this prefix, so "205#4" is value 4 for program
// 205.
constexpr const char kModeItem[] = "Key Frame@DME User PGM@Transition Mode@";

// Ids the page has no button for are skipped, so an empty result covers both missing and greyed
// buttons.
std::vector<int32_t> ReleasedButtons() {
  std::vector<int32_t> out;
  for (int32_t id : kModeButtons)
    if (ButtonOf(id) && ButtonOf(id)->inhibit == BT_RELEASED) out.push_back(id);
  return out;
}

class DmeUserPgmTest : public KeyFramePageTest {
 protected:
  // ASSERT_EQ needs a void function; when it fails it leaves this helper, not the calling test
  // body.
  void ShowPage() { ASSERT_EQ(Show(KF_DME_USER_PGM_PAGE), KF_DME_USER_PGM_PAGE); }
};

TEST(DmeUserPgmRegions, TheDmeRegionsOfTheTimeline) {
  // A plain TEST has no fixture SetUp, so the regions have to be initialised here.
  Timeline_Init();
  for (int32_t n = 0; n < KF_DME_REGIONS; ++n) {
    EXPECT_EQ(Timeline_GetRegionName(KF_FIRST_DME_REGION + n), "DME" + std::to_string(n + 1));
    EXPECT_EQ(Timeline_GetRegion(KF_FIRST_DME_REGION + n)->unit_code, 16u + static_cast<uint32_t>(n));
  }
}

TEST_F(DmeUserPgmTest, AProgramOf201To299FirstReleasesEveryModeOfBothRanges) {
  SendEffect(kUnitDme2, 205);
  SendEffect(kUnitDme5, 150);
  // The third byte holds the DME channels: 0x02 | 0x10 = 0x12 puts DME2 and DME5 in use, with no
  // reference region.
  SendInUse(kNoUnit, {0, 0, kUseDme2 | kUseDme5});
  ShowPage();
  // The union of both ranges: 19, 20 and 34 from 205, and everything except 19 from 150. The
  // subscription and the put still name 205 alone.
  EXPECT_EQ(ReleasedButtons(), kModeButtons);
  EXPECT_EQ(Sent(), std::vector<std::string>({std::string("add ") + kModeItem + "205"}));
  TouchButton(20);  // P In P
  EXPECT_EQ(Sent(), std::vector<std::string>({std::string("put ") + kModeItem + "205#4"}));
  EXPECT_NE(ButtonOf(20)->state, BT_STATE_ON);  // it lights when the server answers
}

TEST_F(DmeUserPgmTest, AProgramOf101To199HasNoDualAndSendsPInPAs5) {
  SendEffect(kUnitDme1, 120);
  SendEffect(kUnitDme2, 121);  // not in use
  SendInUse(kNoUnit, {0, 0, kUseDme1});
  ShowPage();
  // Button 19, the dual mode, is the one missing in this range.
  EXPECT_EQ(ReleasedButtons(), std::vector<int32_t>({17, 18, 20, 33, 34, 35, 36}));
  EXPECT_EQ(Sent(), std::vector<std::string>({std::string("add ") + kModeItem + "120"}));
  TouchButton(20);
  EXPECT_EQ(Sent(), std::vector<std::string>({std::string("put ") + kModeItem + "120#5"}));
  TouchButton(34);
  EXPECT_EQ(Sent(), std::vector<std::string>({std::string("put ") + kModeItem + "120#2"}));

  // The server's 5 lights P In P; values of another program or out of range change nothing.
  Push(std::string(kModeItem) + "120#5");
  // P In P is 5 on the wire for this range but 4 in the page's local item, so the server's value
  // is translated back before the button lights.
  EXPECT_TRUE(Has(Handled(), "LOCAL@Key Frame@DME User PGM@Transition Mode#4"));
  EXPECT_EQ(ButtonOf(20)->state, BT_STATE_ON);
  // Drops the local message just checked, which would otherwise make the next check fail.
  Handled().clear();
  Push({std::string(kModeItem) + "121#1", std::string(kModeItem) + "120#9", std::string(kModeItem) + "120#x"});
  EXPECT_TRUE(Containing(Handled(), "LOCAL@").empty());
  EXPECT_EQ(ButtonOf(20)->state, BT_STATE_ON);
  Push(std::string(kModeItem) + "120#3");
  EXPECT_EQ(ButtonOf(33)->state, BT_STATE_ON);
}

TEST_F(DmeUserPgmTest, OnlyA201To299ProgramOffersDualPInPAndFrameIO) {
  SendEffect(kUnitDme5, 299);
  SendInUse(kNoUnit, {0, 0, kUseDme5});
  ShowPage();
  EXPECT_EQ(ReleasedButtons(), std::vector<int32_t>({19, 20, 34}));
  TouchButton(20);
  EXPECT_EQ(Sent(), std::vector<std::string>({std::string("add ") + kModeItem + "299",
                                              std::string("put ") + kModeItem + "299#4"}));
}

TEST_F(DmeUserPgmTest, WithoutAUserProgramEveryModeIsGreyAndNothingIsSubscribed) {
  // Each region fails for its own reason: 100 and 300 lie just outside the two ranges, while 205
  // is valid but its region is not in use.
  SendEffect(kUnitDme1, 100);
  SendEffect(kUnitDme2, 205);  // not in use
  SendEffect(kUnitDme5, 300);
  SendInUse(kNoUnit, {0, 0, kUseDme1 | kUseDme5});
  ShowPage();
  EXPECT_TRUE(ReleasedButtons().empty());
  EXPECT_TRUE(Sent().empty());
  // Dispatches the selection directly, since a grey button takes no touch; the handler itself must
  // refuse to put without a program.
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Key Frame@DME User PGM@Transition Mode"),
                  reinterpret_cast<intptr_t>("4"), 0, 0);
  EXPECT_TRUE(Sent().empty());
  // Leaving must not send a remove for an item that was never added.
  ASSERT_EQ(Show(KF_TIMELINE_ASSIGN_PAGE), KF_TIMELINE_ASSIGN_PAGE);
  EXPECT_TRUE(Containing(Sent(), "Transition Mode").empty());
}

TEST_F(DmeUserPgmTest, AChangeOfTheTimelineRegionsRebuildsThePage) {
  SendEffect(kUnitDme1, 120);
  SendEffect(kUnitDme2, 205);
  SendInUse(kNoUnit, {0, 0, kUseDme1});
  ShowPage();
  // Discards the first subscription so that the later comparison holds just the rebuild's
  // commands.
  Sent();
  SendInUse(kNoUnit, {0, 0, kUseDme2});
  // The frame merely requests the page again; the commands are checked after Pass() has run the
  // rebuild.
  EXPECT_EQ(RequestedPageId, KF_DME_USER_PGM_PAGE);
  Pass();
  EXPECT_EQ(Sent(), std::vector<std::string>({std::string("remove ") + kModeItem + "120",
                                              std::string("add ") + kModeItem + "205"}));
  EXPECT_EQ(ReleasedButtons(), std::vector<int32_t>({19, 20, 34}));
  // A region's effect changing does the same.
  SendEffect(kUnitDme2, 150);
  // The in-use bits are unchanged here; the new effect alone moves DME2 from 205 to 150.
  EXPECT_EQ(RequestedPageId, KF_DME_USER_PGM_PAGE);
  Pass();
  EXPECT_EQ(Sent(), std::vector<std::string>({std::string("remove ") + kModeItem + "205",
                                              std::string("add ") + kModeItem + "150"}));
}

}  // namespace
}  // namespace key_frame_test
