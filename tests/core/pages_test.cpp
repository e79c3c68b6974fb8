// The page engine: CreatePage's order of teardown and build, its redirections, histories, faces,
// the top-menu table, saved buttons and the program's own page tables; the faces end to end
// through the launcher and the scripted server.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/frame.h"
#include "components/panes.h"
#include "components/side_column.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/control_link.h"
#include "core/net.h"
#include "core/page_rules.h"
#include "core/pages.h"
#include "kit/scrollbar.h"
#include "tests/core/link_support.h"
#include "tests/core/page_support.h"
#include "tests/support/fixtures.h"
#include "tests/support/in_process.h"
#include "tests/support/scripted_peers.h"

namespace {

// Shared base for tests that drive CreatePage with a fixture table and the recording kinds.
// Assertions read KindLog, so a test that wants a part of it notes the log size first and reads
// from there.
class PageEngine : public testing::Test {
 protected:
  // The models are reset first because the lookup reads them; the log is emptied last, so entries
  // from setup can't appear in a test's expected list.
  void SetUp() override {
    ResetPageModel();
    Page_InstallKinds(LoggedKinds());
    KindLog().clear();
  }
  // A null table selects the program's own page table, which the PageTable tests below walk. The
  // installed records belong to table_, which is destroyed with the fixture, so the switch back
  // has to come first.
  void TearDown() override {
    Page_InstallKinds(nullptr);
    Page_InstallTable(nullptr);
    ResetPageModel();
  }
  FixtureTable table_;
};

// Just the address matters: LoggedCreate logs "create" for a non-null descriptor and "teardown"
// for null, and doesn't read what it points at.
const int kDescriptor = 0;
const void* const D = &kDescriptor;

// The component arguments 0 to 5 follow the record's order, so the log shows both which kind was
// built and from which slot, for example "create10 3" for the fourth component, KIND_STATUS.
TEST_F(PageEngine, TearsDownEveryKindInItsOrderThenBuildsTheRecordAndTicksIt) {
  table_.Add(0x11110000, {"M/E-1", "Key1", "Type"},
             {{KIND_FRAME, D, 0}, {KIND_BUTTONS, D, 1}, {KIND_KNOBS, D, 2}, {KIND_STATUS, D, 3},
              {KIND_PAGE_CODE, D, 4}, {KIND_ENG_INFO, D, 5}});
  table_.Install();
  // A scroll bar left over from an earlier page; the check of `used` after the call shows that
  // CreatePage frees it, although no component kind logs that.
  ScrollBar_Create(0, 740, 100, 300);
  std::string echo = LogEcho([] { EXPECT_EQ(CreatePage(0x11110000), 0); });
  EXPECT_NE(echo.find("***** CreatePage(11110000h) Called *****"), std::string::npos) << echo;
  // Order matters here. The teardowns come first and run even for kinds the record lacks; they
  // follow a fixed sequence, not the numeric one (4 before 3, 8 last), and 14 and 15 aren't among
  // them. The creates then follow the record, and the ticks come after the last create, with 0 ms.
  const std::vector<std::string> expected = {
      "teardown1",  "teardown2",  "teardown4", "teardown3",  "teardown5", "teardown6",  "teardown11",
      "teardown12", "teardown16", "teardown7", "teardown9",  "teardown13", "teardown10", "teardown8",
      "create1 0",  "create2 1",  "create5 2", "create10 3", "create8 4", "create14 5",
      "tick1 0",    "tick2 0",    "tick5 0",   "tick10 0",   "tick8 0",   "tick14 0",
  };
  EXPECT_EQ(KindLog(), expected);
  EXPECT_EQ(ScrollBar_Get(0).used, 0);
  EXPECT_EQ(CurrentPageId, 0x11110000u);
  EXPECT_EQ(Page_CurrentRecord()->id, 0x11110000u);
  ASSERT_NE(CurrentTitle, nullptr);
  EXPECT_STREQ(CurrentTitle[2], "Type");
  // A successful build raises this flag. The unknown-id test below clears it by hand and checks
  // that a failed call leaves it at 0.
  EXPECT_EQ(ActiveNotifyPending, 1);
  EXPECT_EQ(Page_HasKind(KIND_STATUS), 1);
  EXPECT_EQ(Page_HasKind(KIND_LIST), 0);
  EXPECT_STREQ(Page_CategoryName(), "M/E-1");
}

// The id is looked up before anything is torn down, so a failed call returns -1 with the old page,
// its components, history and top-menu row as they were.
TEST_F(PageEngine, AnUnknownIdChangesNothingAndSendsNothing) {
  table_.Add(0x32110000, {"Misc"}, {{KIND_FRAME, D, 0}}).Add(0x33110000, {"Status"});
  table_.Install();
  ASSERT_EQ(CreatePage(0x32110000), 0);
  // Taken after the first successful call, so that the count at the end measures just the failed
  // one.
  const int32_t queued = Net_TextQueueCount();
  const std::vector<std::string> before = KindLog();
  uint32_t misc = 0;
  ActiveNotifyPending = 0;
  std::string echo = LogEcho([] { EXPECT_EQ(CreatePage(0x12345678), -1); });
  EXPECT_NE(echo.find("Can't find ID: 12345678h"), std::string::npos) << echo;
  EXPECT_EQ(CurrentPageId, 0x32110000u);
  EXPECT_EQ(KindLog(), before);
  // History_End gives the index of the last entry, not a count: 0 means one page, and an empty
  // history gives -1.
  EXPECT_EQ(History_End(1), 0);
  EXPECT_EQ(ActiveNotifyPending, 0);
  ASSERT_EQ(TopMenu_Lookup("Misc", &misc), 1);
  EXPECT_EQ(misc, 0x32110000u);
  // swmenu4 asks for the FC configuration at every call, found or not.
  EXPECT_EQ(Net_TextQueueCount(), queued + (build::FourMe ? 1 : 0));
}

// The hold applies to leaving the editor page: opening it with the flag already set works, and
// moving on from it is refused until the flag is cleared.
TEST_F(PageEngine, UnsavedOfflineMacroEditsHoldThePageChange) {
  table_.Add(0x71420003, {"File"}, {{KIND_PAGE_CODE, D, 0}}).Add(0x32110000, {"Misc"}).Install();
  TempRoot root;
  // The file has to exist, even empty. Without it the request for 0x71420003 is redirected to
  // 0x71420001, as the OfflineEditorWithoutFile case shows, and this table has no such record.
  WriteFile(root.At(MACRO_EDIT_FILE), "");
  MacroEditUnsaved = 1;
  ASSERT_EQ(CreatePage(0x71420003), 0);
  ASSERT_EQ(CurrentPageId, 0x71420003u);
  const size_t first = KindLog().size();
  // A held change still returns 0, so the return value doesn't tell a caller that the page
  // changed; CurrentPageId does.
  EXPECT_EQ(CreatePage(0x32110000), 0);
  EXPECT_EQ(CurrentPageId, 0x71420003u);
  // The page code kind receives the hold message and nothing else is logged: no teardown, so the
  // editor keeps its state.
  EXPECT_EQ(KindLogFrom(first), std::vector<std::string>{"msg8 " + std::to_string(LMSG_PAGEHOLD)});
  MacroEditUnsaved = 0;
  ASSERT_EQ(CreatePage(0x32110000), 0);
  EXPECT_EQ(CurrentPageId, 0x32110000u);
}

// KIND_KNOBS logs as kind 5. The record lists it both times; the selected button alone decides
// whether it is built.
TEST_F(PageEngine, TheKnobColumnWaitsWhileAButtonIsSelected) {
  table_.Add(0x11110000, {"M/E-1"}, {{KIND_BUTTONS, D, 0}, {KIND_KNOBS, D, 7}});
  table_.Install();
  BT_Select(3);
  ASSERT_EQ(CreatePage(0x11110000), 0);
  EXPECT_TRUE(KindLogFrom(0, "create5").empty());
  BT_Select(-1);
  ASSERT_EQ(CreatePage(0x11110000), 0);
  // The search starts at entry 0 of the log, so a single "create5 7" also confirms that the first
  // build made no knob column.
  EXPECT_EQ(KindLogFrom(0, "create5"), std::vector<std::string>{"create5 7"});
}

TEST_F(PageEngine, TheFrameMemoryModeTakesTheRequestToItsPages) {
  table_.AddIds({0x21110000, 0x25110000});
  table_.Install();
  NewFrameMemoryMode = 1;
  // In the new mode the plain lookup hides the old page although its record is in the table.
  // CreatePage succeeds because it redirects the id before looking it up.
  EXPECT_EQ(FindPage(0x21110000), nullptr);
  ASSERT_EQ(CreatePage(0x21110000), 0);
  EXPECT_EQ(CurrentPageId, 0x25110000u);
}

// Record 0x11510000 holds the Wipe side column with row 5 lit, whose page is Main Modify.
const SideRecord kWipeSide[] = {
    {1, "Main\nPattern", 0x11510000, nullptr}, {5, "Main\nModify", 0x11550000, nullptr}, {0, nullptr, 0, nullptr}};

// One row of the redirection table: `setup` changes the freshly reset model, `request` is the id
// asked for and `expect` the id the rules must return. `builds` is 0 for a rule of both programs,
// otherwise the M/E count of the program it applies to.
struct RedirectCase {
  const char* name;
  void (*setup)();
  uint32_t request;
  uint32_t expect;
  int builds = 0;
};
// googletest finds this by its name and prints the case name in messages; without it the struct
// would be shown as raw bytes.
void PrintTo(const RedirectCase& c, std::ostream* os) { *os << c.name; }
void NoSetup() {}
// Puts panel bank 0 on M/E index 1 and on the sub side. Both assignments must be set here, because
// ResetPageModel leaves them at 255.
void Mp2Sub1() {
  Mp2Flag[0] = 1;
  MeMp2Flag[1] = 1;
  PanelMeAssign[0] = 1;
  PanelMp2Assign[0] = 1;
}
// Two rows show the side column rule. 0x115F0000 leads to record 0x11510000, whose lit row 5 names
// 0x11550000, so that id comes back. 0x116F0000 would need a record 0x11610000, which the fixture
// lacks, so it stays unchanged. A row with the same request but another setup or build pins the
// condition of its rule.
const RedirectCase kRedirects[] = {
    {"SideColumnThirdLevel", NoSetup, 0x115F0000, 0x11550000},
    {"SideColumnThirdLevelWithoutRecord", NoSetup, 0x116F0000, 0x116F0000},
    {"MacroEditWithoutFlag", NoSetup, 0x71420002, 0x71420001},
    {"MacroEditWithFlag", [] { MenuMacroEditFlag = 1; }, 0x71420002, 0x71420002},
    {"OfflineEditorWithoutFile", NoSetup, 0x71420003, 0x71420001},
    {"OnlineEditorOff", NoSetup, 0x71440002, 0x71440001},
    {"OnlineEditorVariant", [] { MenuMacroEditorOn = 1; }, 0x71440102, 0x71440002},
    {"OldFrameMemoryInNewMode", [] { NewFrameMemoryMode = 1; }, 0x21310000, 0x25110000},
    {"NewFrameMemoryInOldMode", NoSetup, 0x25410000, 0x21110000},
    {"HddPagesOnModel4", [] { SwrModelType = 4; }, 0x21610000, 0x21600000},
    {"FieldInvertOnModel0", NoSetup, 0x21170000, 0x21110000},
    {"FieldInvertOnModel64", [] { SwrModelType = 64; }, 0x21170000, 0x21170000},
    {"NewFieldInvertWithCcrConfig", [] { NewFrameMemoryMode = 1; SwrModelType = 64; }, 0x25170000, 0x25110000},
    {"NewAnimationWithFourChannels", [] { NewFrameMemoryMode = 1; OneSwitcher(64); }, 0x25470000, 0x25410000},
    {"KeyAssignWithoutMp2", NoSetup, 0x12750000, 0x12110000},
    {"KeyFrameSubWithoutMp2", NoSetup, 0x61130219, 0x61130000},
    {"Mp2SideWithoutMp2", NoSetup, 0x15510000, 0x11510000},
    {"GlobalEffectPairWithOneDme", [] { GL_DmeModel[0] = 5; }, 0x42210000, 0x42110000},
    {"PgmDsk3OnModel256Option", [] { OneSwitcher(256); }, 0x14310000, 0x14110000},
    {"Pgm2chOnModel256Option", [] { OneSwitcher(256); }, 0x14620005, 0x14610000},
    {"NonKeyTabToTheSubSide", Mp2Sub1, 0x11510000, 0x15510000, 5},
    // swmenu4 leaves a non-key tab on the side it was asked for.
    {"NonKeyTabStaysOnItsSide", Mp2Sub1, 0x11510000, 0x11510000, 4},
    // swmenu4's Key Frame lists have no 0x61130024: it is not moved to the list top.
    {"KeyFrameSub24WithoutMp2", NoSetup, 0x61130024, build::FourMe ? 0x61130024u : 0x61130000u},
    {"Mp2SideOfABankWithoutMp2", [] { Mp2Flag[0] = 1; }, 0x15510000, 0x11510000},
    {"Mp2KeyPageOfFourKeys", [] { Mp2Flag[0] = 1; MeKeyCount[0] = 4; }, 0x15110000, 0x11110000},
    {"Mp2KeyPageOfEightKeys", [] { Mp2Flag[0] = 1; }, 0x15110000, 0x15110000},
    {"KeyFramePathOnOneBoard", [] { SwrModelType = 2048; SetOneMeBoard(); }, 0x61130004, 0x61130b04, 4},
};

// Calls the rules directly instead of through CreatePage, so no kinds are installed and the
// expected target pages need no records.
class Redirect : public testing::TestWithParam<RedirectCase> {
 protected:
  void SetUp() override {
    ResetPageModel();
    // The one record the side column rows need. Its component argument 5 selects the lit row of
    // kWipeSide.
    table_.Add(0x11510000, {"M/E-1", "Wipe", "Main Pattern"}, {{KIND_SIDE, kWipeSide, 5}}).Install();
  }
  void TearDown() override {
    Page_InstallTable(nullptr);
    ResetPageModel();
  }
  FixtureTable table_;
};

TEST_P(Redirect, CreatePageLooksUpTheRedirectedId) {
  const RedirectCase& c = GetParam();
  // A row with builds 5 is skipped in the four-M/E program and the other way round, so one table
  // can give two answers for the same request, as the NonKeyTab rows do.
  if (c.builds != 0 && c.builds != build::MeCount) GTEST_SKIP() << "a rule of the other program";
  c.setup();
  EXPECT_EQ(PageRules_Redirect(c.request), c.expect) << std::hex << PageRules_Redirect(c.request);
}

// The name becomes part of the test name, so googletest needs it unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Steps, Redirect, testing::ValuesIn(kRedirects),
                         [](const testing::TestParamInfo<RedirectCase>& info) { return std::string(info.param.name); });

// The component argument is 9, but kWipeSide has rows 1 and 5, so no page can be taken from it.
// The id stays 0x115F0000, has no record, and CreatePage returns -1.
TEST_F(PageEngine, AThirdLevelWithoutSideRowKeepsItsIdAndIsNotFound) {
  table_.Add(0x11510000, {"M/E-1"}, {{KIND_SIDE, kWipeSide, 9}}).Install();
  std::string echo = LogEcho([] { EXPECT_EQ(CreatePage(0x115F0000), -1); });
  EXPECT_NE(echo.find("Can't find ID: 115F0000h"), std::string::npos) << echo;
}

// ---- Histories ------------------------------------------------------------------------------------

class History : public PageEngine {
 protected:
  void SetUp() override {
    PageEngine::SetUp();
    // Sixty pages, more than the fifty a history holds, so a test can overflow it and still have
    // unused ids.
    for (uint32_t i = 0; i < 60; ++i) table_.Add(Page(i), {"Router"});
    table_.Add(0x99990000, {"Diag"}).Add(0x71420002, {"File"}).Add(0x00110000, {"Home"});
    table_.Install();
    // Replaces the recording kinds the base fixture has just installed; these tests look at page
    // state, and the one that needs the log installs them again.
    Page_InstallKinds(SilentKinds());
  }
  static uint32_t Page(uint32_t i) { return 0x51110000 + i; }
  // Carries out a pending request as the main loop does.
  static void Follow() {
    // An ASSERT in a helper ends the helper and not the calling test, which is why the tests also
    // check CurrentPageId or the history after it.
    ASSERT_NE(RequestedPageId, 0u);
    const uint32_t id = RequestedPageId;
    // Cleared before the build, as a request raised while the page is being built would otherwise
    // be wiped out.
    RequestedPageId = 0;
    ASSERT_EQ(CreatePage(id), 0);
  }
};

// With 51 pages shown, Page(0) falls out and the rest move down by one: entry 0 is Page(1), entry
// 49 is Page(50), and one step back is entry 48, Page(49).
TEST_F(History, KeepsTheNewestFiftyPagesOfAFace) {
  for (uint32_t i = 0; i < 51; ++i) ASSERT_EQ(CreatePage(Page(i)), 0);
  EXPECT_EQ(History_Index(1), PAGE_HISTORY_SIZE - 1);
  EXPECT_EQ(History_End(1), PAGE_HISTORY_SIZE - 1);
  EXPECT_EQ(History_Entry(1, 0), Page(1));
  EXPECT_EQ(History_Entry(1, 49), Page(50));
  EXPECT_EQ(History_PeekBack(1), Page(49));
  // Going back doesn't build a page; it leaves the id in RequestedPageId for the main loop to
  // carry out.
  EXPECT_EQ(History_Back(1), 0);
  EXPECT_EQ(RequestedPageId, Page(49));
  // The other face saw none of it.
  EXPECT_EQ(History_End(0), -1);
}

// Five pages fill entries 0 to 4. Two steps back leave the index at 2 and the end at 4, so the
// forward entries survive until a new page is shown.
TEST_F(History, BackAndNextMoveAndANewPageDropsTheForwardEntries) {
  for (uint32_t i = 0; i < 5; ++i) ASSERT_EQ(CreatePage(Page(i)), 0);
  EXPECT_EQ(History_IsAtEnd(1), 1);
  ASSERT_EQ(History_Back(1), 0);
  Follow();
  ASSERT_EQ(History_Back(1), 0);
  Follow();
  EXPECT_EQ(CurrentPageId, Page(2));
  EXPECT_EQ(History_End(1), 4);
  EXPECT_EQ(History_PeekForward(1), Page(3));
  ASSERT_EQ(History_Forward(1), 0);
  Follow();
  EXPECT_EQ(CurrentPageId, Page(3));
  ASSERT_EQ(History_Back(1), 0);
  Follow();
  // The index is 2 here, so Page(40) goes into entry 3 over Page(3), and the end drops from 4 to
  // 3, which discards Page(4).
  ASSERT_EQ(CreatePage(Page(40)), 0);
  EXPECT_EQ(History_Index(1), 3);
  EXPECT_EQ(History_End(1), 3);
  EXPECT_EQ(History_Entry(1, 3), Page(40));
  EXPECT_EQ(History_IsAtEnd(1), 1);
  EXPECT_EQ(History_Forward(1), -1);
}

TEST_F(History, AtTheStartBackRequestsNothing) {
  ASSERT_EQ(CreatePage(Page(0)), 0);
  EXPECT_EQ(History_IsAtStart(1), 1);
  // Cleared so that the check below can tell a refused step back from a request left by something
  // earlier.
  RequestedPageId = 0;
  EXPECT_EQ(History_Back(1), -1);
  EXPECT_EQ(RequestedPageId, 0u);
  EXPECT_EQ(History_PeekBack(1), 0u);
}

// 0x99990000 isn't recorded, so the index stays at 1. Back from it therefore asks for entry 1, the
// page it was opened from, and not for entry 0.
TEST_F(History, APageOutsideTheHistoryGoesBackToTheEntryItCameFrom) {
  ASSERT_EQ(CreatePage(Page(0)), 0);
  ASSERT_EQ(CreatePage(Page(1)), 0);
  ASSERT_EQ(CreatePage(0x99990000), 0);
  EXPECT_EQ(Page_IsRecordable(0x99990000), 0);
  EXPECT_EQ(History_End(1), 1);
  EXPECT_EQ(LastRecordablePage, Page(1));
  EXPECT_EQ(History_PeekBack(1), Page(1));
  ASSERT_EQ(History_Back(1), 0);
  EXPECT_EQ(RequestedPageId, Page(1));
  EXPECT_EQ(History_Index(1), 1);
  Follow();
  // Showing the entry the index already points at adds no duplicate, so index and end both stay at
  // 1.
  EXPECT_EQ(History_Index(1), 1);
  EXPECT_EQ(History_End(1), 1);
}

TEST_F(History, TheTopMenuRowOfAPageOutsideTheHistoryTakesTheLastRecordablePage) {
  uint32_t id = 0;
  ASSERT_EQ(CreatePage(Page(7)), 0);
  ASSERT_EQ(TopMenu_Lookup("Router", &id), 1);
  EXPECT_EQ(id, Page(7));
  // Without the flag the request for 0x71420002 is redirected to 0x71420001, which isn't in this
  // table.
  MenuMacroEditFlag = 1;
  ASSERT_EQ(CreatePage(0x71420002), 0);
  ASSERT_EQ(TopMenu_Lookup("File", &id), 1);
  // The File row takes Page(7), the last recordable page, instead of the unrecorded editor page
  // now on screen.
  EXPECT_EQ(id, Page(7));
  // Rows not named are not in the table.
  EXPECT_EQ(TopMenu_Lookup("Nothing", &id), 0);
  EXPECT_EQ(TopMenu_Lookup("Top", &id), 1);
  EXPECT_EQ(id, 0x00110000u);
}

// A row that took a page of another category (the last recordable one) still owns its own.
TEST_F(History, ATopMenuRowKeepsItsCategoryWhicheverPageItTook) {
  ASSERT_EQ(CreatePage(Page(7)), 0);
  MenuMacroEditFlag = 1;
  ASSERT_EQ(CreatePage(0x71420002), 0);  // the File row takes the Router page
  MenuMacroEditFlag = 0;
  // Add changes just the object's own list; Install copies it, appends the end record and hands it
  // over, so a later Add needs another Install to be seen.
  table_.Add(0x71110000, {"File"}).Install();
  ASSERT_EQ(CreatePage(0x71110000), 0);
  uint32_t id = 0;
  ASSERT_EQ(TopMenu_Lookup("File", &id), 1);
  EXPECT_EQ(id, 0x71110000u);
  ASSERT_EQ(TopMenu_Lookup("Router", &id), 1);
  EXPECT_EQ(id, Page(7));
}

TEST_F(History, RequestingThePageOnScreenRebuildsItAndKeepsHistoryAndFaces) {
  Page_InstallKinds(LoggedKinds());
  table_.Add(0x32110000, {"Misc"}, {{KIND_FRAME, D, 0}}).Install();
  ASSERT_EQ(CreatePage(Page(0)), 0);
  ASSERT_EQ(CreatePage(0x32110000), 0);
  // Marks the log here so that the counts below cover the repeated request alone.
  const size_t first = KindLog().size();
  ASSERT_EQ(CreatePage(0x32110000), 0);
  const std::vector<std::string> rebuilt = KindLogFrom(first);
  EXPECT_EQ(std::count(rebuilt.begin(), rebuilt.end(), "teardown1"), 1);
  EXPECT_EQ(std::count(rebuilt.begin(), rebuilt.end(), "create1 0"), 1);
  EXPECT_EQ(History_End(1), 1);
  EXPECT_EQ(History_Index(1), 1);
  EXPECT_EQ(Page_FaceCurrent(1), 0x32110000u);
  // Had the repeat counted as a new visit, the previous page would have become 0x32110000 itself;
  // it stays Page(0).
  EXPECT_EQ(Page_FacePrevious(1), Page(0));
  EXPECT_EQ(PreviousPageId, Page(0));
}

TEST_F(History, EachFaceKeepsItsOwnPagesAndHistory) {
  ASSERT_EQ(CreatePage(Page(0)), 0);
  ASSERT_EQ(CreatePage(Page(1)), 0);
  // Toggling switches the face at once but returns the page to show without building it, so the
  // caller must pass it to CreatePage. A face with no page yet gives Home.
  EXPECT_EQ(Page_ToggleFace(), 0x00110000u);
  EXPECT_EQ(Page_FaceIsOmote(), 0);
  std::string echo = LogEcho([] { ASSERT_EQ(CreatePage(0x00110000), 0); });
  EXPECT_NE(echo.find("Turn to Ura Page: 110000h"), std::string::npos) << echo;
  ASSERT_EQ(CreatePage(Page(5)), 0);
  // Face 0 is the back one and holds Home and Page(5), entries 0 and 1. The front face, index 1,
  // keeps its own two entries meanwhile.
  EXPECT_EQ(History_End(0), 1);
  EXPECT_EQ(History_Entry(0, 1), Page(5));
  EXPECT_EQ(Page_FaceCurrent(0), Page(5));
  EXPECT_EQ(Page_ToggleFace(), Page(1));
  ASSERT_EQ(CreatePage(Page(1)), 0);
  EXPECT_EQ(History_End(1), 1);
  // The previous page is taken from the face now shown: Page(0) of the front face, not Page(5),
  // which was on screen just before.
  EXPECT_EQ(PreviousPageId, Page(0));
}

TEST_F(PageEngine, TheSavedButtonStaysWithItsRecordExceptOnTheListedPages) {
  table_.AddIds({0x11110000, 0x11120000, 0x73310007}).Install();
  Page_InstallKinds(SilentKinds());
  ASSERT_EQ(CreatePage(0x11110000), 0);
  EXPECT_EQ(Page_GetSavedButton(), 0);
  Page_SetSavedButton(17);
  ASSERT_EQ(CreatePage(0x11120000), 0);
  // The 17 was saved under 0x11110000, so another record still reads 0, and coming back finds 17
  // again.
  EXPECT_EQ(Page_GetSavedButton(), 0);
  ASSERT_EQ(CreatePage(0x11110000), 0);
  EXPECT_EQ(Page_GetSavedButton(), 17);
  ASSERT_EQ(CreatePage(0x73310007), 0);
  Page_SetSavedButton(5);
  // On a listed page the saved value is ignored and reads 0.
  EXPECT_EQ(Page_GetSavedButton(), 0);

  // Each listed page keeps no button; the pages next to them do. (The list's 0x73320000 is always
  // shown in its layout 0x73320200, so it is never the current page.)
  const uint32_t listed[] = {0x73310007, 0x73330003, 0x73330004, 0x73350000, 0x73350001, 0x73610001};
  const uint32_t beside[] = {0x73310008, 0x73320001, 0x73330005, 0x73350002, 0x73610002};
  FixtureTable all;
  for (uint32_t id : listed) all.Add(id);
  for (uint32_t id : beside) all.Add(id);
  all.Install();
  for (uint32_t id : listed) {
    ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
    Page_SetSavedButton(5);
    EXPECT_EQ(Page_GetSavedButton(), 0) << std::hex << id;
  }
  for (uint32_t id : beside) {
    ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
    Page_SetSavedButton(5);
    EXPECT_EQ(Page_GetSavedButton(), 5) << std::hex << id;
  }
}

// Covers two separate rules: pages that may be shown but don't enter a history, and ids the lookup
// refuses even when the table holds a record for them.
TEST_F(PageEngine, RecordsOutsideAnyHistoryAndNeverFoundPages) {
  for (uint32_t id : {0x86270046u, 0x55550000u, 0x71420002u, 0x71420003u, 0x71440002u, 0x73160010u, 0x77770000u,
                      0x27490000u, 0x99000000u, 0x59370000u, 0x59370001u, 0x59370002u, 0x59370003u, 0x59370004u,
                      0x59370009u, 0x99940000u, 0x46820000u, 0x99960000u, 0x99960001u, 0x99960002u, 0x99960003u,
                      0x99960004u, 0x99960005u, 0x26830000u, 0x26830001u, 0x99980000u, 0x99990000u, 0x99995555u})
    EXPECT_EQ(Page_IsRecordable(id), 0) << std::hex << id;
  // Ids next to the excluded ones, to pin where each exclusion ends: 0x59370005 lies between the
  // excluded 0x59370004 and 0x59370009, and 0x99960006 follows a run that ends at 5.
  for (uint32_t id : {0x59370005u, 0x27490001u, 0x99960006u, 0x86270045u, 0x71420001u, 0x73160011u, 0x26830002u})
    EXPECT_EQ(Page_IsRecordable(id), 1) << std::hex << id;
  // The refused ids are added on purpose, so a null result comes from the lookup's rules and not
  // from an absent record.
  table_.AddIds({0x71720000, 0x71730000, 0x73160005, 0x73160010, 0x73270001, 0x73270002}).Install();
  for (uint32_t id : {0x71720000u, 0x71730000u, 0x73270001u})
    EXPECT_EQ(FindPage_Plain(0, id), nullptr) << std::hex << id;
  ASSERT_NE(FindPage_Plain(0, 0x73270002), nullptr);
  // The Install pages are reached by the Install button and by page number.
  for (uint32_t id : {0x73160005u, 0x73160010u}) EXPECT_NE(FindPage_Plain(0, id), nullptr) << std::hex << id;
  AllPageDisplayOn = 1;
  // All Page Display doesn't lift the refusal of this id.
  EXPECT_EQ(FindPage(0x73270001), nullptr);
  // All Page Display takes every other record as it is.
  NewFrameMemoryMode = 0;
  table_.Add(0x25110000).Install();
  // In the old mode this id would normally lead to 0x21110000; with the display on it is found
  // under its own number.
  ASSERT_NE(FindPage(0x25110000), nullptr);
}

// ---- The program's own page table ----------------------------------------------------------------

TEST(PageTable, TopMenuRowsStartAtTheirCategoriesFirstPage) {
  // These are the rows before any page is shown, since CreatePage moves a row to the page it
  // builds. Two pairs share a page: KFX with SP, and Engineering Setup with Setup.
  const std::pair<const char*, uint32_t> rows[] = {
      {"M/E-1", 0x11110000},        {"M/E-2", 0x12110000},      {"M/E-3", 0x13110000},
      {"M/E-4", 0x81110000},        {"M/E-5", 0x82110000},      {"PGM/PST", 0x14110000},
      {"Frame Memory", 0x21110000}, {"Color Bkgd", 0x22100000}, {"Aux/Mon", 0x23110000},
      {"CCR", 0x24110000},          {"Copy/Swap", 0x31110000},  {"Misc", 0x32110000},
      {"Status", 0x33110000},       {"DME", 0x41110000},        {"Global Effect", 0x42110000},
      {"Router", 0x51110000},       {"KFX", 0x52110000},        {"SP", 0x52110000},
      {"Device", 0x53210000},       {"Macro", 0x54120000},      {"Key Frame", 0x61110000},
      {"Effect", 0x62110000},       {"Snapshot", 0x63110000},   {"Shotbox", 0x64110000},
      {"File", 0x71110000},         {"User Setup", 0x72110000}, {"Engineering Setup", 0x73110000},
      {"Setup", 0x73110000},        {"Diag", 0x74110000},       {"Top", 0x00110000},
  };
  for (const auto& row : rows) {
    // Set to 0 for each row, so a failed lookup can't pass with the id of the row before.
    uint32_t id = 0;
    EXPECT_EQ(TopMenu_Lookup(row.first, &id), 1) << row.first;
    EXPECT_EQ(id, row.second) << row.first;
  }
}

TEST(PageTable, IdsAreUniqueKindsKnownAndTheFrameComesFirst) {
  // Null selects the program's own table in place of a fixture one.
  Page_InstallTable(nullptr);
  std::set<uint32_t> ids;
  size_t n = 0;
  // The table has no length; the record with PAGE_TABLE_END closes it and isn't itself checked.
  for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r, ++n) {
    EXPECT_TRUE(ids.insert(r->id).second) << "duplicate id " << std::hex << r->id;
    bool calibration = false;
    // The touch panel calibration page is the one exception to the frame-first rule, and it is
    // recognised by its title.
    for (const char* part : r->title)
      if (part && std::string(part) == "Touch Panel Calibration") calibration = true;
    if (!calibration) { EXPECT_EQ(r->comp[0].kind, KIND_FRAME) << std::hex << r->id; }
    for (const PageComponent& c : r->comp) {
      // A kind below 1 ends the component list, so the slots after it aren't looked at.
      if (c.kind < 1) break;
      // 16 is the last kind in the table of component kinds; a higher number would index past its
      // end.
      EXPECT_LE(c.kind, 16) << std::hex << r->id;
    }
  }
  EXPECT_GE(n, 2u);
  // Start-up builds these two in both programs.
  EXPECT_NE(FindPage_Plain(0, 0x00110000), nullptr);
  EXPECT_NE(FindPage_Plain(0, 0x73110000), nullptr);
}

// ---- Faces end to end -------------------------------------------------------------------------------

class FacesThroughTheLoop : public InProcessProgramTest {
 protected:
  void SetUp() override {
    // The table goes in before the program starts, because start-up already builds Home and
    // Network Config and both need a record. The frames use FRAME_STD, as no recording kinds
    // replace the real ones here.
    Prepare("LogFileName=/var/log/md2.log\nChatteringTime=130\n");
    table_.Add(0x00110000, {"Home", "Top Menu List"}, {{KIND_FRAME, FRAME_STD, 0}})
        .Add(0x32110000, {"Misc", "Enable", "Port Enable"}, {{KIND_FRAME, FRAME_STD, 0}})
        .Add(0x73110000, {"Engineering Setup", "System", "Network Config"}, {{KIND_FRAME, FRAME_STD, 0}})
        .Install();
    // A fatal failure inside StartProgram would end just that function; this wrapper ends the
    // setup as well.
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    SkipStartupPane();
  }
  // Passes until the page is on screen (or kWaitLimitMs).
  bool PassUntilPage(uint32_t id) {
    // The program runs inside the test process, so its loop moves on just when App_Pass is called;
    // each try makes one pass and then looks at the page.
    return WaitUntil([&] {
      App_Pass();
      return CurrentPageId == id;
    });
  }
  FixtureTable table_;
};

TEST_F(FacesThroughTheLoop, SubMenuSiteTurnsToTheOtherFacesLastPage) {
  ASSERT_EQ(CurrentPageId, 0x73110000u);
  // Writes the request as History_Back does and leaves the building to the loop.
  RequestedPageId = 0x32110000;
  ASSERT_TRUE(PassUntilPage(0x32110000));
  // The next pass tells the launcher, the server hears of the face shown.
  App_Pass();
  EXPECT_TRUE(launcher_.WaitForLine("3:0:32110000:active"));
  // The server hears "false" for the front face and "true" for the back one, as the last part of
  // the test shows.
  EXPECT_TRUE(server_.WaitForLine("put TopMenu@SubMenuSite#false"));
  if (build::FourMe) {
    // The FC configuration is asked for right before the face is told.
    std::vector<std::string> lines = server_.Lines();
    bool adjacent = false;
    // The bound i + 1 < size keeps the look at the next line inside the list and also copes with
    // an empty one.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
      adjacent = adjacent || (lines[i] == "read Engineering Setup@System@Install@Unit Config@FC Config" &&
                              lines[i + 1] == "put TopMenu@SubMenuSite#false");
    EXPECT_TRUE(adjacent);
  }

  // To the back face (Home at first), where Network Config is shown last.
  ASSERT_TRUE(SendToProgram(launcher_, "TopMenu#SubMenuSite\r\n"));
  ASSERT_TRUE(PassUntilPage(0x00110000));
  EXPECT_EQ(Page_FaceIsOmote(), 0);
  // Gives the back face a last page other than Home, so the final turn can show that the face
  // remembers it.
  RequestedPageId = 0x73110000;
  ASSERT_TRUE(PassUntilPage(0x73110000));
  ASSERT_TRUE(SendToProgram(launcher_, "TopMenu#SubMenuSite\r\n"));
  // The front face returns to 0x32110000, the page it showed last, although the back face has
  // shown others since.
  ASSERT_TRUE(PassUntilPage(0x32110000));
  EXPECT_EQ(Page_FaceIsOmote(), 1);

  // The earlier turn to the back face may have sent the same line, so the record is emptied to
  // make the wait below depend on this turn.
  server_.ClearLines();
  ASSERT_TRUE(SendToProgram(launcher_, "TopMenu#SubMenuSite\r\n"));
  ASSERT_TRUE(PassUntilPage(0x73110000));
  // One more pass after the page appears, since the face is reported on the pass that follows the
  // build.
  App_Pass();
  EXPECT_TRUE(server_.WaitForLine("put TopMenu@SubMenuSite#true"));
  EXPECT_EQ(Page_FaceIsOmote(), 0);
}

}  // namespace
