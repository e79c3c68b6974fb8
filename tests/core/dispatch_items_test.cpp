// The system items the dispatcher takes in before the listeners: page requests, the DME channel
// items and the state rows of the system-item table, with the commands some of them send.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "components/panes.h"
#include "components/timeline.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/setup_index.h"
#include "core/timecode.h"
#include "kit/boxes.h"
#include "pages/operation/processed_key.h"
#include "tests/core/link_support.h"
#include "tests/support/scripted_peers.h"

namespace {

// Path and value travel as addresses packed into integers, so both strings must live until the
// call returns. The checksum is computed from the same path, so the two cannot disagree. In the
// tests below 1 means the item was taken and -1 that it was refused.
int32_t Item(const char* path, const char* value) {
  return DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>(value),
                         Path_Checksum(path), 0);
}

// Splits at the first '#': "SWR1#BB" gives path "SWR1" and value "BB", and a later '#' would stay
// in the value. Without a '#' the whole line is the path and the value is empty. The two local
// strings hold the text while the dispatcher works on it.
int32_t Item(const std::string& line) {
  size_t hash = line.find('#');
  std::string path = line.substr(0, hash);
  std::string value = hash == std::string::npos ? "" : line.substr(hash + 1);
  return Item(path.c_str(), value.c_str());
}

// The names of the timeline regions enabled, in region order.
std::vector<std::string> EnabledRegionNames() {
  std::vector<std::string> names;
  // Names are collected by rising region index, so the vectors compared with this result must be
  // in region order, not in the order of assignment.
  for (int32_t i = 0; i < TIMELINE_REGIONS; ++i)
    if (Timeline_GetRegionEnable(i)) names.push_back(Timeline_GetRegionName(i));
  return names;
}

// The dispatcher works on global state, and SetUp brings back only part of it: receivers, page
// table, page ids and recorded offers. Unit records, DME models, M/E operation and the like keep
// what earlier code left, so a test that depends on them must set them itself.
class SystemItems : public testing::Test {
 protected:
  void SetUp() override {
    Dispatch_InstallReceivers(&kRecordingReceivers);
    Page_InstallTable(FixturePages());
    TextPools_Create();
    CurrentPageId = 0x00110000;
    // Zero stands for "no page requested"; the tests compare against it to show that an item asked
    // for nothing.
    RequestedPageId = 0;
    // Recorded offers are dropped here, so OffersFrom(0, ...) in a test starts at that test's own
    // first item.
    Offers().clear();
  }
  void TearDown() override {
    Dispatch_InstallReceivers(nullptr);
    Page_InstallTable(nullptr);
    // A box kind left set would make TopMenu and Page items answer -1 in the next test. The same
    // goes for open panes, which is why they are closed until none is on top.
    BoxCurrent.kind = 0;
    while (int32_t pane = GetTopPopup()) ClosePopup(pane);
  }
};

TEST_F(SystemItems, TopMenuRequestsTheCategoryPageOrIsRefused) {
  struct Case {
    const char* name;
    // A flag, not a box kind: anything but 0 puts up BOX_MESSAGE before the item is sent.
    int32_t box;
    uint32_t current;
    int32_t result;
    uint32_t requested;
  } cases[] = {
      {"Misc", 0, 0x00110000, 1, 0x32110000},
      {"Misc", 0, 0x32110000, 1, 0},  // the page on screen: nothing to request
      {"No Such Menu", 0, 0x00110000, 1, 0},
      {"", 0, 0x00110000, 1, 0},
      {"Misc", 1, 0x00110000, -1, 0},
  };
  for (const Case& c : cases) {
    BoxCurrent.kind = c.box ? BOX_MESSAGE : 0;
    CurrentPageId = c.current;
    // Cleared for each case, since a request from the case before would otherwise pass for one
    // made by this item.
    RequestedPageId = 0;
    // An unknown or empty menu name still gives 1: the item counts as taken although it requests
    // no page. Of these cases only the one with an open box gives -1.
    EXPECT_EQ(Item("TopMenu", c.name), c.result) << c.name;
    EXPECT_EQ(RequestedPageId, c.requested) << c.name;
  }
  // The last case leaves its box open; without this the checks below would get -1 from the box and
  // not from the 4K rule.
  BoxCurrent.kind = 0;
  // A switcher in 4K mode has no CCR, status, DME or global-effect menu; swmenu4 knows no 4K mode.
  ActiveSwrCount = 1;
  FourKMode = 1;
  for (const char* name : {"CCR", "Status", "DME", "Global Effect"}) {
    EXPECT_EQ(Item("TopMenu", name), build::FourMe ? 1 : -1) << name;
  }
  CurrentPageId = 0x00110000;
  RequestedPageId = 0;
  // 4K mode refuses the four menus above only by name; "Misc" opens its page under the same
  // settings.
  EXPECT_EQ(Item("TopMenu", "Misc"), 1);
  EXPECT_EQ(RequestedPageId, 0x32110000u);
  ActiveSwrCount = 0;
  EXPECT_EQ(Item("TopMenu", "CCR"), 1);  // no switcher in use: no 4K rule
  FourKMode = 0;
  // A popup pane refuses the menu just as a box does. It stays open to the end of the test, and
  // TearDown closes it.
  OpenMessagePopup("t", 0, "x");
  EXPECT_EQ(Item("TopMenu", "Misc"), -1);
  // Taken items end the dispatch: nobody else sees them.
  EXPECT_TRUE(OffersFrom(0, "listeners item TopMenu").empty());
}

// The digits before the dot become the upper 16 bits and those after it the lower 16, read as
// hexadecimal: "7321.20" gives 0x7321 and 0x20, so 0x73210020. "D3" then names index 3 - 1 = 2.
TEST_F(SystemItems, PageRequestsAPageNumber) {
  EXPECT_EQ(Item("Page", "7311.0"), 1);
  EXPECT_EQ(RequestedPageId, 0x73110000u);
  EXPECT_EQ(Item("Page", "7321.20,D3"), 1);
  EXPECT_EQ(RequestedPageId, 0x73210020u);
  EXPECT_EQ(RequestedDmeIndex, 2);
  RequestedPageId = 0;
  BoxCurrent.kind = BOX_MESSAGE;
  EXPECT_EQ(Item("Page", "7311.0"), -1);
  // The box goes before the progress popup comes, so that the second refusal can only be due to
  // the popup.
  BoxCurrent.kind = 0;
  OpenProgressPopup("p", "x", 0);
  EXPECT_EQ(Item("Page", "7311.0"), -1);
  // A refused item must leave no request behind that could open the page once the box or popup is
  // gone.
  EXPECT_EQ(RequestedPageId, 0u);
}

// The index is the number after the letter minus 1: a second field that gives no index from 0 up
// still opens the page, and leaves no index from an earlier request behind.
TEST_F(SystemItems, PageWithoutAUsableIndexOpensWithNone) {
  // "D0" shows the limit: 0 - 1 = -1, which is no index. The other values have no usable number
  // after the letter, or one that leads to no index from 0 up.
  const char* const kNoIndex[] = {"7311.0,D0", "7311.0,F0", "7311.0,Dx", "7311.0,D",
                                  "7311.0,F-1", "7311.0,D80000000"};
  for (const char* value : kNoIndex) {
    // Index 2 is set afresh in every round, so the -1 checked below shows that this value cleared
    // it; a -1 left by the round before would prove nothing.
    ASSERT_EQ(Item("Page", "7321.20,D3"), 1);
    ASSERT_EQ(RequestedDmeIndex, 2);
    EXPECT_EQ(Item("Page", value), 1) << value;
    EXPECT_EQ(RequestedPageId, 0x73110000u) << value;
    EXPECT_EQ(RequestedDmeIndex, -1) << value;
  }
  // The smallest number that names one, and a second field of another letter, which names none.
  EXPECT_EQ(Item("Page", "7311.0,F1"), 1);
  // 1 - 1 = 0, the lowest index, which must not be confused with the -1 for none.
  EXPECT_EQ(RequestedDmeIndex, 0);
  EXPECT_EQ(Item("Page", "7321.20,X0"), 1);
  EXPECT_EQ(RequestedPageId, 0x73210020u);
  // After "X0" the index reads 0, as it did after "F1", and not -1 as it would after "D0": only
  // the page has changed.
  EXPECT_EQ(RequestedDmeIndex, 0);
}

// The value is read as hexadecimal: "30" is 0x30, which the posted message shows as 48. The
// second, equal item is still taken with 1 but posts nothing, because the message is tied to a
// change. The test therefore needs the reference to differ from 0x30 at its start.
TEST_F(SystemItems, ReferenceChannelPostsItsChangeOnce) {
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Item("Info@DME@RefCH", "30"), 1);
  EXPECT_EQ(SYS_DMEReference, 0x30);
  EXPECT_EQ(DmeRefChMask, 0x30);
  EXPECT_EQ(OffersFrom(0, "listeners"), std::vector<std::string>{"listeners 1000001B 48,0,0"});
  EXPECT_EQ(Item("Info@DME@SelCH", "1f"), 1);
  EXPECT_EQ(SYS_DMEChannel, 0x1F);
}

// Unlike TopMenu, whose items stop at the dispatcher, this item both sets its state and is passed
// on with path and value intact. Listeners thus see it as well.
TEST_F(SystemItems, OtherSystemItemsGoOnToTheListeners) {
  Item("Engineering Setup@Switcher@Config@DME Wipe Sub Enable", "true");
  EXPECT_EQ(DmeWipeSubEnable, 1);
  EXPECT_EQ(OffersFrom(0, "listeners"),
            std::vector<std::string>{"listeners item Engineering Setup@Switcher@Config@DME Wipe Sub Enable#true"});
}

// State rows: the lines, then what must hold (and, where a row clears earlier state, what stands
// before the lines).
struct StateCase {
  const char* name;
  std::vector<const char*> lines;
  std::function<void()> check;
  // May be empty, and is then skipped; such a row starts from whatever the rows before it left.
  std::function<void()> before;
};

// All rows run in one test on the same globals, with no reset between them, so their order
// matters. The new switcher can be the second record only because the refused one before it left
// the count at 1, and the list kill comes last because it empties the unit records.
TEST_F(SystemItems, StateRows) {
  const StateCase cases[] = {
      {"video format without its second field",
       {"Engineering Setup@System@Format@Video Format@SWR2#25/50"},
       [] { EXPECT_EQ(TimecodeFps, 30); }},
      {"video format of the panel",
       {"Engineering Setup@System@Format@Video Format@PNL1#25/50,1080i"},
       [] {
         // The rate text "25/50" gives 25 for both the time code and the frame rate, and "1080i"
         // is format 4.
         EXPECT_EQ(TimecodeFps, 25);
         EXPECT_DOUBLE_EQ(PnlRecords[0].frame_rate, 25.0);
         EXPECT_EQ(PnlRecords[0].format, 4);
       }},
      {"unknown rate text",
       {"Engineering Setup@System@Format@Video Format@PNL1#50,1080i"},
       [] {
         // A rate text that is not known is not ignored: it sets 60 for the time code and 30.0 for
         // the frame rate. The row before left 25 in both, so the new values must come from this
         // line.
         EXPECT_EQ(TimecodeFps, 60);
         EXPECT_DOUBLE_EQ(PnlRecords[0].frame_rate, 30.0);
       }},
      {"unknown format text",
       {"Engineering Setup@System@Format@Video Format@PNL1#24,4320p"},
       [] {
         // The time-code rate is not simply the frame rate: "24" gives 24.0 frames but a time-code
         // rate of 30. An unknown format does not keep the rate from being taken.
         EXPECT_EQ(TimecodeFps, 30);
         EXPECT_EQ(PnlRecords[0].format, 2);  // not touched
         EXPECT_DOUBLE_EQ(PnlRecords[0].frame_rate, 24.0);
       },
       [] { PnlRecords[0].format = 2; }},
      {"video format of another unit keeps the panel's time-code rate",
       {"Engineering Setup@System@Format@Video Format@PNL1#25/50,1080i",
        "Engineering Setup@System@Format@Video Format@DME1#24,4320p",
        "Engineering Setup@System@Format@Video Format@SWR1#50,1080i"},
       [] {
         // Only the panel's line may set this. On the panel, "24" would have given 30 and "50"
         // would have given 60, as the rows above show, so a 25 here means neither other unit
         // reached it.
         EXPECT_EQ(TimecodeFps, 25);
         EXPECT_EQ(DmeRecords[0].format, 0);
         EXPECT_DOUBLE_EQ(DmeRecords[0].frame_rate, 24.0);
         // The fallback for an unknown rate is the same for a switcher as for the panel: "50"
         // becomes 30.0, while the valid format beside it is still stored.
         EXPECT_DOUBLE_EQ(SwrRecords[0].frame_rate, 30.0);
         EXPECT_EQ(SwrRecords[0].format, 4);
       }},
      {"reference of a switcher", {"Engineering Setup@System@Format@Reference@SWR1#BB"},
       [] { EXPECT_EQ(SwrRecords[0].reference_bb, 1); }},
      {"switcher aspects",  // one word a bank and User: swmenu4 has no M/E-5 word
       {build::FourMe ? "Engineering Setup@System@Format@Switcher Aspect#SWR1,4:3,16:9,4:3,16:9,4:3,16:9"
                      : "Engineering Setup@System@Format@Switcher Aspect#SWR1,4:3,16:9,4:3,16:9,4:3,16:9,4:3"},
       [] {
         // "4:3" is stored as 0 and "16:9" as 1, in the order of the words after the unit name.
         EXPECT_EQ(SwrRecords[0].aspect[0], 0);
         EXPECT_EQ(SwrRecords[0].aspect[1], 1);
         // The last word fills the last element in both builds: six words ending in 16:9 give 1
         // for swmenu4, seven ending in 4:3 give 0 otherwise.
         EXPECT_EQ(SwrRecords[0].aspect[DEVICE_ASPECTS - 1], build::FourMe ? 1 : 0) << "the User word";
       }},
      {"CCR config with every bit", {"16@Engineering Setup@System@Install@Unit Config@CCR Config#28"},
       [] {
         EXPECT_EQ(CcrConfigFlag, 1);
         EXPECT_EQ(CcrConfigFlag2, 1);
         EXPECT_EQ(CcrConfigPairing, 2);
       }},
      {"CCR config with none", {"16@Engineering Setup@System@Install@Unit Config@CCR Config#0"},
       [] {
         EXPECT_EQ(CcrConfigFlag, 0);
         EXPECT_EQ(CcrConfigFlag2, 0);
         EXPECT_EQ(CcrConfigPairing, 21);
       }},
      {"channels 2 and 4 combined",
       {"Global Effect@Ch1-Ch4@Combine@Ch2#true", "Global Effect@Ch1-Ch4@Combine@Ch4#true"},
       [] {
         // Combining a channel also marks the one before it: Ch2 brings in channel 1 and Ch4
         // brings in channel 3, so two items mark all four.
         EXPECT_EQ(std::vector<int32_t>(CombineGroup1, CombineGroup1 + 4),
                   (std::vector<int32_t>{1, 1, 1, 1}));
         EXPECT_EQ(DmeCombinerMember(3), 1);
         EXPECT_EQ(DmeCombineFlag[1], 1);
       }},
      {"only channel 3 combined", {"Global Effect@Ch5-Ch8@Combine@Ch7#true"},
       [] {
         // This group starts at channel 5, so Ch7 is element 2 and its partner, channel 6, element
         // 1. Channels 5 and 8 stay out.
         EXPECT_EQ(std::vector<int32_t>(CombineGroup2, CombineGroup2 + 4),
                   (std::vector<int32_t>{0, 1, 1, 0}));
       }},
      {"pair combine", {"Global Effect@Ch3-Ch4@Combine@Ch2#true"},
       [] { EXPECT_EQ(DmePairCombine[1][0] + DmePairCombine[1][1], 2); }},
      {"key transition", {"Engineering Setup@Switcher@Transition@Key Transition@M/E-3#Same"},
       [] { EXPECT_EQ(KeyTransitionMode[MeBank::Me3], 0); }},
      {"store numbers of both frame-memory banks",
       {"Frame Mem@Status@Store Number Sense#12", "Frame Mem@Status@Store Number2 Sense#34"},
       [] {
         EXPECT_EQ(FmStoreNumber[0], 12);
         EXPECT_EQ(FmStoreNumber[1], 34);
       }},
      {"FC format: each converter's three fields against the last three",
       {"Engineering Setup@System@Format@FC Format#1,2,3,1,2,4,9,2,3,1,2,3,0,0,0,0,0,0,1,2,3"},
       [] {
         // The 21 fields are seven groups of three, and the last group, 1,2,3, is the one compared
         // with. Of the first four groups, 1,2,3 matches, 1,2,4 and 9,2,3 each differ in one
         // field, and 1,2,3 matches again: {1, 0, 0, 1}.
         EXPECT_EQ(std::vector<int32_t>(FcFormatMatch, FcFormatMatch + FC_CONVERTERS),
                   (std::vector<int32_t>{1, 0, 0, 1}));
       },
       [] { BoardFc[0] = BoardFc[1] = 1; }},
      {"DME model", {"Engineering Setup@DME@Model@DME2#4"},
       [] {
         // One item must set three arrays alike; the element is the unit number minus 1, so DME2
         // is element 1.
         EXPECT_EQ(GL_DmeModel[1], 4);
         EXPECT_EQ(DmeModelValueCopy[1], 4);
         EXPECT_EQ(DmeModelValue[1], 4);
       }},
      {"DME3 and DME4 models", {"Engineering Setup@DME@Model@DME3#6", "Engineering Setup@DME@Model@DME4#7"},
       [] {
         // The whole array is compared, so the row zeroes the first two elements beforehand; the
         // row above left 4 in the second.
         EXPECT_EQ(std::vector<int32_t>(GL_DmeModel, GL_DmeModel + 4), (std::vector<int32_t>{0, 0, 6, 7}));
         EXPECT_EQ(DmeModelValueCopy[2], 6);
         EXPECT_EQ(DmeModelValueCopy[3], 7);
       },
       [] { GL_DmeModel[0] = GL_DmeModel[1] = 0; }},
      {"FM data port of SWR2", {"Info@System Setup Data@FM Data Port Disable@SWR2#3,1"},
       [] { EXPECT_EQ(FmDataPortSetting[1], (1 << 7) | 3); }},
      {"panel select", {"Engineering Setup@Panel@Prefs/Utility@Panel Select#1,95"},
       [] {
         // The first field picks the element as it stands, without taking 1 off, and the second is
         // stored as its index.
         EXPECT_EQ(PanelSelectTarget[1].index, 95);
         EXPECT_EQ(RequestedPageId, 0x73240001u);
       }},
      {"10-key regions",
       {"Engineering Setup@Panel@Config@10 Key Region Assign@Set@2#DME3,RTR,M/E1,nothing"},
       [] {
         // Set 2 is row 1, where "DME3" becomes 16 and "M/E1" becomes 0. "RTR" and "nothing" both
         // give -1, and they keep their places, so later names do not move up.
         EXPECT_EQ(std::vector<int32_t>(TenKeyRegion[1], TenKeyRegion[1] + 4),
                   (std::vector<int32_t>{16, -1, 0, -1}));
         EXPECT_EQ(TenKeyRegion[0][0], -1);
         // The timeline enables the assigned regions, DME3 with its group region, and no other.
         EXPECT_EQ(EnabledRegionNames(), (std::vector<std::string>{"M/E-1", "DME3", "DME3 GLB"}));
       },
       [] {
         // Two regions outside the assignment are switched on after the reset. The check then
         // shows that assigning regions also switches off those not named, not just that it adds
         // the new ones.
         Timeline_Init();
         ASSERT_EQ(Timeline_SetRegionEnable(5, 1), 0);
         ASSERT_EQ(Timeline_SetRegionEnable(51, 1), 0);
       }},
      // The names after M/E-5 stand one place further on in the 10-key list than in swmenu4's
      // timeline, which has no M/E-5: each enables the region of its own name there.
      {"10-key regions after M/E-5",
       {"Engineering Setup@Panel@Config@10 Key Region Assign@Set@1#M/E5,P/P,DME8,MACRO",
        "Engineering Setup@Panel@Config@10 Key Region Assign@Set@2#M/E4 SUB,P/P SUB,DME2G,DEV12"},
       [] {
         // These are places in the 10-key list and are the same in both builds; only the timeline
         // regions they lead to are numbered differently.
         EXPECT_EQ(std::vector<int32_t>(TenKeyRegion[0], TenKeyRegion[0] + 4),
                   (std::vector<int32_t>{4, 5, 21, 51}));
         // Both sets count together here, and DME8 brings its group region along. The list is in
         // region order, which is why "MACRO" from the first set stands last.
         std::vector<std::string> names = {"P/P",  "DME8",      "DME2 GLB", "DME8 GLB",
                                           "DEV12", "M/E-4 Sub", "P/P Sub",  "MACRO"};
         // M/E-5 comes before P/P in the timeline, so its name belongs at the front in the build
         // that has it.
         if (!build::FourMe) names.insert(names.begin(), "M/E-5");
         EXPECT_EQ(EnabledRegionNames(), names);
       },
       [] { Timeline_Init(); }},
      {"processed key rotation", {"M/E-2@Key3@Processed Key@Rotation#X"},
       [] {
         // Bank and key are both counted from 1 in the path: M/E-2 and Key3 give [1][2]. The value
         // "X" enables the assignment and sets axis 1.
         EXPECT_EQ(KeyXYAssign.enable[1][2], 1u);
         EXPECT_EQ(KeyXYAssign.axis[1][2], 1u);
       }},
      {"network list: a unit name that is no unit name is refused",
       {"Engineering Setup@System@Network Config@List#SWR001D002,SWR2/../x,10.0.0.2,10.0.1.2,10.0.2.2"},
       [] { EXPECT_EQ(SwrRecordCount, 1); }},
      {"network list: a new switcher",
       {"Engineering Setup@System@Network Config@List#SWR001D002,SWR2,10.0.0.2,10.0.1.2,10.0.2.2"},
       [] {
         // The new unit is added after the first switcher, which keeps its place.
         EXPECT_EQ(SwrRecordCount, 2);
         EXPECT_STREQ(SwrRecords[1].name, "SWR2");
         // The addresses are not stored in the order of the line: the first goes to address2 and
         // the second to address1.
         EXPECT_STREQ(SwrRecords[1].address2, "10.0.0.2");
         EXPECT_STREQ(SwrRecords[1].address1, "10.0.1.2");
       }},
      {"network list: kill", {"Engineering Setup@System@Network Config@List#KILL"},
       [] { EXPECT_EQ(PnlRecordCount + SwrRecordCount + DmeRecordCount + KfxRecordCount, 0); }},
  };
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Must run before the lines are sent. A failing ASSERT inside this function only leaves the
    // function, so the row's lines and check still run.
    if (c.before) c.before();
    for (const char* line : c.lines) Item(line);
    c.check();
  }
}

TEST_F(SystemItems, KeyTransitionRefreshesThePagesOfItsBank) {
  struct Case {
    const char* bank;
    uint32_t page;
    // A refresh is seen as a request for the page already on screen. An item that does not concern
    // the page leaves the request at 0.
    bool refreshed;
  } cases[] = {
      {"M/E-1", 0x11110000, true},  {"M/E-1", 0x15120000, true},  {"M/E-1", 0x12110000, false},
      {"M/E-2", 0x12110000, false}, {"M/E-2", 0x16110000, false}, {"M/E-3", 0x13110000, true},
      {"M/E-3", 0x17110000, true},  {"M/E-3", 0x16110000, false}, {"P/P", 0x14110000, true},
      {"P/P", 0x18110000, true},    {"P/P", 0x13110000, false},   {"M/E-4", 0x81110000, true},
      {"M/E-4", 0x85110000, true},  {"M/E-4", 0x82110000, false}, {"M/E-2", 0x33110000, true},
      {"M/E-5", 0x82110000, !build::FourMe}, {"M/E-5", 0x86110000, !build::FourMe},
  };
  for (const Case& c : cases) {
    CurrentPageId = c.page;
    RequestedPageId = 0;
    const std::string path = std::string("Engineering Setup@Switcher@Transition@Key Transition@") + c.bank;
    // The value is "Same" every time, also for two cases of one bank in a row, and the page is
    // still requested. The refresh thus does not depend on the value having changed.
    Item(path.c_str(), "Same");
    EXPECT_EQ(RequestedPageId, c.refreshed ? c.page : 0u) << c.bank << " " << std::hex << c.page;
  }
}

// The DME3/DME4 Assign page is offered once DME1 or DME2 is of model 2, or of model 4 on SDI.
TEST_F(SystemItems, DmeModelsOfferTheDme34AssignPage) {
  struct Case {
    const char* dme;
    const char* model;
    const char* sdi;
    uint32_t offered;
  } cases[] = {
      {"DME1", "2", "Dedicated", 1}, {"DME2", "2", "Dedicated", 1}, {"DME1", "4", "SDI", 1},
      {"DME2", "4", "SDI", 1},       {"DME2", "4", "Dedicated", 0}, {"DME1", "3", "SDI", 0},
      {"DME2", "6", "SDI", 0},
  };
  Page_InstallTable(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dme << " " << c.model << " " << c.sdi);
    // Built again for each case, so that the entry starts as not available; otherwise an offer
    // made by an earlier case would carry over into those that expect 0.
    ASSERT_EQ(BuildEngineeringPageIndex(), 0);
    // Either DME can bring about the offer, so both are cleared and only the unit of this case
    // decides.
    GL_DmeModel[0] = GL_DmeModel[1] = 0;
    GL_DmeSdiIF[0] = GL_DmeSdiIF[1] = 0;
    const int32_t entry = LockItem_Find(0x73430001);
    ASSERT_GE(entry, 0);
    ASSERT_EQ(LockItems[entry].available, 0u);
    // The fourth character is the unit number: "DME2" gives '2' - '1' = 1. The interface is
    // written before the model item is sent, because the offer is checked straight after that item
    // and model 4 counts only with SDI.
    GL_DmeSdiIF[c.dme[3] - '1'] = std::strcmp(c.sdi, "SDI") == 0 ? 1 : 0;  // md2.ini's preset in swmenu4
    Item((std::string("Engineering Setup@DME@Model@") + c.dme).c_str(), c.model);
    EXPECT_EQ(LockItems[entry].available, c.offered);
  }
}

// The System Config warning opens its message pane, one at a time and not over a popup box;
// swmenu4 has no such pane.
TEST_F(SystemItems, TheSystemConfigWarningOpensOnePaneAtATime) {
  Item("WARNING@System Config", "SWR2 not found");
  const int32_t pane = GetTopPopup();
  if (build::FourMe) {
    EXPECT_EQ(pane, 0);
    return;
  }
  ASSERT_NE(pane, 0);
  EXPECT_STREQ(Popup_Find(pane)->title, "Warning (System Config)");
  EXPECT_STREQ(Popup_Text(pane), "SWR2 not found");
  // While the pane is open a second warning neither opens another nor replaces the text of the
  // first.
  Item("WARNING@System Config", "again");
  EXPECT_EQ(GetTopPopup(), pane);
  EXPECT_STREQ(Popup_Text(pane), "SWR2 not found");
  ClosePopup(pane);
  // With the first pane closed, the box alone keeps the next warning from opening one.
  BoxCurrent.kind = BOX_NUMPAD;
  Item("WARNING@System Config", "under a box");
  EXPECT_EQ(GetTopPopup(), 0);
  BoxCurrent.kind = 0;
  Item("WARNING@System Config", "third");
  ASSERT_NE(GetTopPopup(), 0);
  // The warning sent under the box is not kept for later: once the box is gone, the pane shows the
  // new text.
  EXPECT_STREQ(Popup_Text(GetTopPopup()), "third");
}

// Disabled banks add up over the test, and each item looks at the page on screen, not at the one
// already requested. "Disable" is stored as 1 and "Inhibit" as 2.
TEST_F(SystemItems, MeOperationMovesThePageOffDisabledBanks) {
  CurrentPageId = 0x11110000;
  Item("Engineering Setup@Panel@Config@M/E Operation@M/E-1", "Disable");
  EXPECT_EQ(RequestedPageId, 0x12110000u);
  Item("Engineering Setup@Panel@Config@M/E Operation@M/E-2", "Disable");
  // The page on screen is still that of M/E-1, so the search passes over both disabled banks and
  // ends at M/E-3.
  EXPECT_EQ(RequestedPageId, 0x13110000u);
  EXPECT_EQ(MeOperation[MeBank::Me1], 1);
  EXPECT_EQ(CurrentPageId, 0x11110000u);  // the page on screen stays what it is until it changes
  Item("Engineering Setup@Panel@Config@M/E Operation@M/E-3", "Inhibit");
  EXPECT_EQ(MeOperation[MeBank::Me3], 2);
  // An inhibited bank is passed over like a disabled one, so M/E-4 is next after banks 1 to 3.
  EXPECT_EQ(RequestedPageId, 0x81110000u);
  RequestedPageId = 0;
  CurrentPageId = 0x14110000;
  Item("Engineering Setup@Panel@Config@M/E Operation@P/P", "Disable");
  EXPECT_EQ(RequestedPageId, 0x11110000u);
  // Off M/E-4 the page goes to M/E-5, or in swmenu4, which has none, to PGM/PST.
  Item("Engineering Setup@Panel@Config@M/E Operation@P/P", "Enable");
  RequestedPageId = 0;
  CurrentPageId = 0x81110000;
  Item("Engineering Setup@Panel@Config@M/E Operation@M/E-4", "Disable");
  EXPECT_EQ(MeOperation[MeBank::Me4], 1);
  // P/P was enabled again above, so in swmenu4 it can take the page.
  EXPECT_EQ(RequestedPageId, build::FourMe ? 0x14110000u : 0x82110000u);
}

// The first field counts from 1, so 5 names element 4, and the message carries that element. The
// name is the third field. Sending the same item again posts nothing.
TEST_F(SystemItems, XptSourceNamePostsItsChangeOnce) {
  for (int i = 0; i < 2; ++i) Item("Engineering Setup@Panel@Xpt Assign@Source@List", "5,x,Cam5,y");
  EXPECT_STREQ(XptSourceNames[4], "Cam5");
  EXPECT_EQ(OffersFrom(0, "listeners 10000022"), std::vector<std::string>{"listeners 10000022 4,0,0"});
  Item("Engineering Setup@Panel@Xpt Assign@Assign", "3,7,8");
  // All three fields count from 1: "3,7,8" stores 6 and 7 in element 2, and the message again
  // carries the element.
  EXPECT_EQ(XptAssignA[2], 6);
  EXPECT_EQ(XptAssignB[2], 7);
  EXPECT_EQ(OffersFrom(0, "listeners 10000023"), std::vector<std::string>{"listeners 10000023 2,0,0"});
}

// The same items go to both builds. Where a build has no row for an item, the state must keep its
// preset: swmenu4 still has 1 where the item carried 3 for the switcher and 5 for the panel.
TEST_F(SystemItems, TheBuildDecidesWhichRowsExist) {
  Item("Engineering Setup@Panel@Config@M/E Operation@M/E-5", "Disable");
  Item("Engineering Setup@System@System Config@Switcher Assign", "1,3,4");
  Item("Engineering Setup@System@System Config@Panel Assign", "2,5,6,0,0,0");
  Item("Engineering Setup@Switcher@SDI I/F@DME1", "Dedicated");
  if (build::FourMe) {
    Item("Engineering Setup@Switcher@SDI I/F@DME1", "SDI");
    EXPECT_EQ(GL_DmeSdiIF[0], 0);  // md2.ini's preset stands
    EXPECT_EQ(MeOperation[MeBank::Me5], 0);
    EXPECT_EQ(SwitcherAssign[1][0], 1);  // the fixed table of that build
    EXPECT_EQ(PanelAssign[2].main, 1);
  } else {
    // "Dedicated" is checked as 0 first, so that the 1 after "SDI" is clearly a change made by
    // that item.
    EXPECT_EQ(GL_DmeSdiIF[0], 0);
    EXPECT_EQ(MeOperation[MeBank::Me5], 1);
    EXPECT_EQ(SwitcherAssign[1][0], 3);
    EXPECT_EQ(SwitcherAssign[1][1], 4);
    EXPECT_EQ(PanelAssign[2].main, 5);
    Item("Engineering Setup@Switcher@SDI I/F@DME1", "SDI");
    EXPECT_EQ(GL_DmeSdiIF[0], 1);
    EXPECT_EQ(GL_DmeSdiIFCopy[0], 1);
  }
}

// The assignment values are cut into at most their fields, the last keeping the rest of the value,
// as the System Config pages cut them: a further comma keeps the row, a short value is dropped.
TEST_F(SystemItems, AssignValuesAreCutIntoTheirFieldsAsThePagesCutThem) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no rows for the assignment items: its tables are fixed";
  struct PanelCase {
    const char* value;
    // The row equals the first field of the value and is not reduced by 1.
    int32_t row, main, second;  // the row afterwards
  };
  const PanelCase panels[] = {
      {"2,5,6,0,0,0", 2, 5, 6},
      {"3,7,8,false,true,false,spare", 3, 7, 8},
      {"4,1,2,0,0", 4, 0, 0},  // five fields
  };
  for (const PanelCase& c : panels) {
    SCOPED_TRACE(c.value);
    Item("Engineering Setup@System@System Config@Panel Assign", c.value);
    // The value with seven pieces is still taken, its sixth field holding "false,spare". The value
    // with five is dropped whole, so its row keeps its zeros although main and second were given.
    EXPECT_EQ(PanelAssign[c.row].main, c.main);
    EXPECT_EQ(PanelAssign[c.row].second, c.second);
  }
  struct SwitcherCase {
    const char* value;
    int32_t row;
    std::vector<int32_t> dmes;  // the row afterwards
  };
  // Three fields, the switcher and two DMEs, are enough, and so are five; four are dropped. A
  // value is cut into five at most, so "1,1,2,3,4,5" ends in the field "4,5".
  const SwitcherCase switchers[] = {
      {"1,3,4", 1, {3, 4, 0, 0}},
      {"1,1,2,3,4,5", 1, {1, 2, 3, 4}},  // the last field "4,5" reads as 4
      {"2,1,2,3,4", 2, {1, 2, 0, 0}},    // only switcher 1 takes a third and fourth DME
      {"3,1,2,3", 3, {0, 0, 0, 0}},      // four fields
  };
  for (const SwitcherCase& c : switchers) {
    SCOPED_TRACE(c.value);
    ActiveSwrCount = 1;  // a switcher in use takes the third and fourth DME
    Item("Engineering Setup@System@System Config@Switcher Assign", c.value);
    const int32_t* row = SwitcherAssign[c.row];
    EXPECT_EQ((std::vector<int32_t>{row[0], row[1], row[2], row[3]}), c.dmes);
  }
}

// Adds a scripted server to the fixture, for items whose effect is the commands they send.
class SystemItemsSending : public SystemItems {
 protected:
  void SetUp() override {
    SystemItems::SetUp();
    ConnectChannels(server_);
    // What the unit records start with is taken in first (swmenu4's fixed tables make a switcher
    // active, with its follow-up subscriptions), so that each test sees only its own lines.
    DeviceStructure();
    // Called only to empty the server's record; the lines of the start are thrown away.
    Sent();
  }
  // Returns the lines sent since the last call and clears them, so a second call in a row gives
  // nothing. The end mark is queued behind all waiting commands: once the server has it, the lines
  // before it have arrived too.
  std::vector<std::string> Sent() {
    Net_SendCommand("read end-mark");
    // The number of rounds is limited, so a queue that does not empty ends in a failed wait for
    // the mark instead of an endless loop.
    for (int i = 0; i < 20 && Net_TextQueueCount() > 0; ++i) send_client_command();
    EXPECT_TRUE(server_.WaitForLine("read end-mark"));
    std::vector<std::string> lines;
    for (const std::string& line : server_.Lines())
      // The device structure's own reads when it first finds a switcher (swmenu4's fixed tables).
      if (line.rfind("read Engineering Setup@Switcher@SDI I/F@", 0) != 0 && line != "read end-mark")
        lines.push_back(line);
    server_.ClearLines();
    return lines;
  }
  ScriptedMenuServer server_;
};

TEST_F(SystemItemsSending, MenuCpuMovesTheOperationModeSubscription) {
  Item("Info@IP Address@Menu CPU", "10.0.0.3");
  EXPECT_EQ(Sent(), (std::vector<std::string>{
                        "remove Engineering Setup@System@System Config@System Operation Mode@PNL1",
                        "add Engineering Setup@System@System Config@System Operation Mode@PNL3"}));
  EXPECT_EQ(OwnPanelNumber, 3);
  // A last character that is no digit, or '0', reads as panel 0 (named "--").
  for (const char* value : {"10.0.0.x", "10.0.0.0"}) {
    SCOPED_TRACE(value);
    // The case before left 0; back at 3, both cases must remove the same PNL3 subscription.
    OwnPanelNumber = 3;
    Item("Info@IP Address@Menu CPU", value);
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          "remove Engineering Setup@System@System Config@System Operation Mode@PNL3",
                          "add Engineering Setup@System@System Config@System Operation Mode@--"}));
    EXPECT_EQ(OwnPanelNumber, 0);
  }
  // An empty value has no last character: nothing changes.
  Item("Info@IP Address@Menu CPU", "");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(OwnPanelNumber, 0);
}

TEST_F(SystemItemsSending, OperationModeOfTheOwnPanel) {
  CurrentPageId = 0x12110000;
  Item("Engineering Setup@System@System Config@System Operation Mode@PNL2", "Dual Proc");
  EXPECT_TRUE(Sent().empty());  // another panel's
  Item("Engineering Setup@System@System Config@System Operation Mode@PNL1", "Dual Proc");
  // Kept in a variable because Sent clears the record, and several lines are checked.
  std::vector<std::string> sent = Sent();
  // Four subscriptions for the interfaces and models of DME3 and DME4 at 0 to 3, then twelve for
  // the combine items at 4 to 15.
  ASSERT_EQ(sent.size(), 16u);
  EXPECT_EQ(sent[0], "add Engineering Setup@Switcher@SDI I/F@DME3");
  EXPECT_EQ(sent[3], "add Engineering Setup@DME@Model@DME4");
  EXPECT_EQ(sent[4], "add Global Effect@Ch1-Ch2@Combine@Ch2");
  EXPECT_EQ(sent[15], "add Global Effect@Ch5-Ch8@Combine@Ch8");
  EXPECT_EQ(DualProcMode, 1);
  EXPECT_EQ(RequestedPageId, 0u);
  Item("Engineering Setup@System@System Config@System Operation Mode@PNL1", "Single Simul");
  EXPECT_EQ(Sent().size(), 12u);
  EXPECT_EQ(SingleSimulMode, 1);
  // The modes exclude each other: entering one must clear the flag of the other.
  EXPECT_EQ(DualProcMode, 0);
  // Single Simul moves the page from 0x12110000 to 0x13110000, whereas Dual Proc left it alone.
  EXPECT_EQ(RequestedPageId, 0x13110000u);
}

}  // namespace
