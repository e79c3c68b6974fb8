// The Secret Menu List, the display tests, the Maintenance not-available page and the Device Type
// Setting page (the hidden pages get records of the test's own: the programs have none).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "components/frame.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/page_tables.h"
#include "core/pages.h"
#include "core/settings.h"
#include "pages/maintenance/service/device_type.h"
#include "pages/maintenance/service/secret_menu.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/support/screen.h"
#if SW_ME_COUNT == 4
#include "build4/build4.h"
#endif

namespace {

// The Secret Menu List with a list four rows tall (the layout is the page's choice), so that a
// step that scrolls the list can be seen.
constexpr uint32_t kShortSecretList = SECRET_MENU_LIST_PAGE + 1;
// The list has the id 1, three columns and four rows, with its origin at 100, 100, which is where
// the row touches are aimed. A zero record ends the table.
const ListRecord kShortSecretLists[] = {
    {1, 3, 4, 100, 100, {"No", "Page", "Name"}, {40, 80, 260}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {0},
};

// The two list pages share their buttons, knobs and page code and differ in the list layout alone.
// Records without parts are enough for pages that are merely jump targets or supply a name to the
// list. PAGE_TABLE_END closes the table.
const PageRecord kHiddenPages[] = {
    {kShortSecretList, {"Secret Menu List"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_LIST, kShortSecretLists, 0},
      {KIND_BUTTONS, SecretMenuListButtons, 0},
      {KIND_KNOBS, SecretMenuListKnobs, 0},
      {KIND_PAGE_CODE, &SecretMenuListPagePair, 0}}},
    {SECRET_MENU_LIST_PAGE, {"Secret Menu List"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_LIST, SecretMenuListLists, 0},
      {KIND_BUTTONS, SecretMenuListButtons, 0},
      {KIND_KNOBS, SecretMenuListKnobs, 0},
      {KIND_PAGE_CODE, &SecretMenuListPagePair, 0}}},
    {0x59370000, {"Maintenance", "Main"}, {}},
    {0x99990000, {"Vexa Engineering Menu"}, {}},
    {SECRET_DISPLAY_TEST_PAGE, {"Display Test"}, {{KIND_BUTTONS, DisplayTestSelectButtons, 0}}},
    {0x99960001, {"Display Test", "Red"}, {{KIND_PAGE_CODE, &DisplayTestPagePairs[0], 0}}},
    {0x99960002, {"Display Test", "Green"}, {{KIND_PAGE_CODE, &DisplayTestPagePairs[1], 0}}},
    {0x99960003, {"Display Test", "Blue"}, {{KIND_PAGE_CODE, &DisplayTestPagePairs[2], 0}}},
    {0x99960004, {"Display Test", "White"}, {{KIND_PAGE_CODE, &DisplayTestPagePairs[3], 0}}},
    {0x99960005, {"Display Test", "Black"}, {{KIND_PAGE_CODE, &DisplayTestPagePairs[4], 0}}},
    {SECRET_DEVICE_TYPE_PAGE, {"Device Type Setting"},
     {{KIND_BUTTONS, DeviceTypeSettingButtons, 0}, {KIND_PAGE_CODE, &DeviceTypeSettingPagePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

// A button that is not on the page counts as not inhibited.
bool Inhibited(int32_t id) {
  const Button* b = page_test::ButtonOf(id);
  return b && b->inhibit != 0;
}

}  // namespace

// The tests work on global records and page state. Keys only leave a request in RequestedPageId,
// so a test checks the request first and then opens the page through PassPending.
class ServicePages : public OperationPageTest {
 protected:
  void SetUp() override {
    OperationPageTest::SetUp();
    DeviceRecords_Init();
    // The active units are worked out from the records, so this follows their initialisation. A
    // test that changes records or assignments calls it again.
    DeviceStructure();
    RequestedPageId = 0;
    SecretMenuSelected = 0;
    // The Device Type page unlocks its keys by counting entries, so a count left by an earlier
    // test would unlock them too soon.
    DeviceTypeVisits = 0;
  }
  void TearDown() override {
    // A display test hides the cursor. Showing it here covers a test that ends while such a page
    // is still open.
    SDL_ShowCursor(SDL_ENABLE);
    Page_InstallTable(nullptr);
    OperationPageTest::TearDown();
  }
  void Hidden() { Page_InstallTable(kHiddenPages); }
  void Knob(int32_t value) { DispatchMessage(LMSG_KNOBVAR, 1, value, 0, 0); }
  // Opens the requested page, if there is one. The request is cleared before the page is created,
  // so a request made during the creation would not be wiped.
  void PassPending() {
    if (RequestedPageId == 0) return;
    const uint32_t id = RequestedPageId;
    RequestedPageId = 0;
    CreatePage(id);
  }
};

TEST_F(ServicePages, TheSecretListShowsTheRowsThatHaveRecordsAndJumps) {
  Hidden();
  Show(SECRET_MENU_LIST_PAGE);
  // The cells are addressed by list, column and row from zero, while the number shown counts from
  // one: row 3 shows "4". The page column shows the upper half of the id, 5937 for 0x59370000.
  EXPECT_EQ(CellOf(1, 0, 3), "4");
  EXPECT_EQ(CellOf(1, 1, 3), "5937");
  EXPECT_EQ(CellOf(1, 2, 3), "Main");
  EXPECT_EQ(CellOf(1, 1, 9), "9999");
  EXPECT_EQ(CellOf(1, 2, 9), "Vexa Engineering Menu");
  EXPECT_EQ(CellOf(1, 1, 6), "5938.7");  // a page with a sub-page number
  EXPECT_EQ(CellOf(1, 2, 6), "Display Test");
  EXPECT_EQ(CellOf(1, 1, 8), "9900");
  EXPECT_EQ(CellOf(1, 1, 0), "");

  // The knob runs from 1 to 10 for rows 0 to 9. The values just outside must leave the selection
  // where it was.
  for (int32_t v : {0, 11}) {
    Knob(v);
    EXPECT_EQ(SecretMenuSelected, 0) << v;
  }
  Knob(10);
  EXPECT_EQ(SecretMenuSelected, 9);
  // A list message carries the row counted from zero, so 9 here is the same row as knob value 10.
  DispatchMessage(LMSG_LISTSEL, 1, 9, 0, 0);
  EXPECT_EQ(SecretMenuSelected, 9);
  EXPECT_TRUE(List_IsRowSelected(1, 9));

  TouchButton(54);  // Jump
  EXPECT_EQ(RequestedPageId, 0x99990000u);
  PassPending();
  EXPECT_EQ(CurrentPageId, 0x99990000u);

  Show(SECRET_MENU_LIST_PAGE);
  Knob(1);  // row 1: no record anywhere
  TouchButton(54);
  // Jump still asks for the page of a row that has no record. Creating it then fails to replace
  // the list, which stays the current page.
  EXPECT_EQ(RequestedPageId, SECRET_SERVICE_PAGE_1);
  PassPending();
  EXPECT_EQ(CurrentPageId, SECRET_MENU_LIST_PAGE);
}

// The knob brings its row into view; a touch on a row selects it where it stands.
TEST_F(ServicePages, ARowTouchOnTheSecretListSelectsWithoutScrolling) {
  Hidden();
  Show(kShortSecretList);
  Knob(8);
  ASSERT_EQ(List_GetTopRow(1), 5);  // row 7 third from the top
  struct Case {
    int32_t shown;  // the row's place on screen
    int32_t selected;
  };
  // The selected row is the top row plus the place touched: 5 + 3 gives 8, 5 + 0 gives 5 and 5 + 2
  // gives 7. The knob has to follow, one higher than the row, and the top row must stay at 5.
  for (const Case& c : {Case{3, 8}, Case{0, 5}, Case{2, 7}}) {
    TouchListRow(150, 100, c.shown);
    EXPECT_EQ(SecretMenuSelected, c.selected) << c.shown;
    EXPECT_TRUE(List_IsRowSelected(1, c.selected)) << c.shown;
    EXPECT_EQ(page_test::KnobWithId(1)->value, c.selected + 1) << c.shown;
    EXPECT_EQ(List_GetTopRow(1), 5) << c.shown;
  }
  // A row number past the table selects its last row.
  DispatchMessage(LMSG_LISTSEL, 1, 12, 0, 0);
  EXPECT_EQ(SecretMenuSelected, 9);
  EXPECT_EQ(page_test::KnobWithId(1)->value, 10);
}

TEST_F(ServicePages, ADisplayTestFillsTheScreenUntilAPressReturnsToTheSelection) {
  Hidden();
  Show(0x99960001);
  // Counts the pixels of the whole 800 by 600 screen, so a single one in another colour fails the
  // check.
  EXPECT_EQ(CountColour(0, 0, 799, 599, 0xFF0000), 800 * 600);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  Touch(400, 300);
  EXPECT_EQ(RequestedPageId, SECRET_DISPLAY_TEST_PAGE);
  PassPending();
  EXPECT_EQ(CurrentPageId, SECRET_DISPLAY_TEST_PAGE);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  // The five colour pages and the video test page count as tests. The selection page and the
  // number just past the last colour do not.
  EXPECT_EQ(SecretMenu_IsTestPage(0x99960001), 1);
  EXPECT_EQ(SecretMenu_IsTestPage(0x99960005), 1);
  EXPECT_EQ(SecretMenu_IsTestPage(SECRET_VIDEO_TEST_PAGE), 1);
  EXPECT_EQ(SecretMenu_IsTestPage(SECRET_DISPLAY_TEST_PAGE), 0);
  EXPECT_EQ(SecretMenu_IsTestPage(0x99960006), 0);
}

// Each key of the display test selection opens its colour, which fills the whole screen.
TEST_F(ServicePages, EachDisplayTestKeyFillsTheScreenWithItsColour) {
  Hidden();
  struct Test {
    int32_t key;
    uint32_t page;
    RgbColor colour;
  } tests[] = {{33, 0x99960001, 0xFF0000}, {34, 0x99960002, 0x00FF00}, {35, 0x99960003, 0x0000FF},
               {36, 0x99960004, 0xFFFFFF}, {37, 0x99960005, 0x000000}};
  for (const Test& t : tests) {
    // The previous round ended on a colour page, so the selection has to be opened again before
    // its next key can be touched.
    Show(SECRET_DISPLAY_TEST_PAGE);
    TouchButton(t.key);
    EXPECT_EQ(RequestedPageId, t.page) << t.key;
    PassPending();
    EXPECT_EQ(CountColour(0, 0, 799, 599, t.colour), 800 * 600) << t.key;
  }
}

TEST_F(ServicePages, ASystemWithoutMaintenanceDataShowsTheNotAvailablePage) {
  SwrRecords[0].model_type = 1;
  std::snprintf(SwrRecords[1].name, sizeof SwrRecords[1].name, "SWR2");
  std::snprintf(SwrRecords[1].id, sizeof SwrRecords[1].id, "SWR001D002");
  SwrRecords[1].model_type = 2;
  SwrRecordCount = 2;
  DmeRecords[0].model_type = 1;
  PanelAssign[1].main = 1;
  PanelAssign[1].second = 2;
  SwitcherAssign[1][0] = 1;
  DeviceStructure();
  // The main page, a sub-page and a higher sub-page number must all lead to the same replacement.
  // The creation reports success with 0, so the record's id is what tells that another page was
  // opened.
  for (uint32_t id : {0x59370000u, 0x59370001u, 0x59370009u}) {
    ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
    Tick(0);
    ASSERT_NE(Page_CurrentRecord(), nullptr);
    EXPECT_EQ(Page_CurrentRecord()->id, MAINTENANCE_UNAVAILABLE_PAGE) << std::hex << id;
    EXPECT_TRUE(ShowsText(120, 100, "Sorry. This menu is not available for this system.", 9, 0xFFFFFF));
  }
  // A single switcher of model 64 is enough to end the replacement. The lookup may then find no
  // record at all, since no table of the test's own is installed here.
  SwrRecords[0].model_type = 64;
  DeviceStructure();
  const PageRecord* real = FindPage(0x59370000);
  EXPECT_TRUE(real == nullptr || real->id != MAINTENANCE_UNAVAILABLE_PAGE);
}

TEST_F(ServicePages, DeviceTypeKeysAreUsableFromTheThirdConsecutiveEntry) {
  Hidden();
  Show(SECRET_DEVICE_TYPE_PAGE);
  EXPECT_TRUE(Inhibited(17));
  Show(SECRET_DEVICE_TYPE_PAGE);
  EXPECT_TRUE(Inhibited(65));
  Show(SECRET_DEVICE_TYPE_PAGE);
  EXPECT_FALSE(Inhibited(17));
  EXPECT_FALSE(Inhibited(49));
  // Opening any other page in between starts the count again, so the following entry is a first
  // one and the keys are inhibited once more.
  Show(SECRET_DISPLAY_TEST_PAGE);
  Show(SECRET_DEVICE_TYPE_PAGE);
  EXPECT_TRUE(Inhibited(33));
}

TEST_F(ServicePages, DeviceTypeDmeKeysSetTheDmeModels) {
  std::snprintf(DmeRecords[1].name, sizeof DmeRecords[1].name, "DME2");
  std::snprintf(DmeRecords[1].id, sizeof DmeRecords[1].id, "DME001D002");
  DmeRecordCount = 2;
  PanelAssign[1].main = 1;
  SwitcherAssign[1][0] = 1;
  SwitcherAssign[1][1] = 2;
  DeviceStructure();
  ASSERT_EQ(ActiveDmeCount, 2);
  Hidden();
  for (int i = 0; i < 3; ++i) Show(SECRET_DEVICE_TYPE_PAGE);
  GL_DmeModel[0] = GL_DmeModel[1] = 0;
  // The two DMEs need not get the same model: the key for 32 gives the first DME index 5, and the
  // second index 2, which is model 4.
  TouchButton(37);  // 32
  EXPECT_EQ(GL_DmeModel[0], 5);
  EXPECT_EQ(GL_DmeModel[1], 2);
  EXPECT_EQ(DmeRecords[1].model_type, 4);
  EXPECT_EQ(DmeModelType, 32);
  // Sent as a message with the value 16, which sets the model types but leaves both model indexes
  // at the 5 and 2 of the key before.
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Device Type Setting@DME"),
                  reinterpret_cast<intptr_t>("16"), 0, 0);
  EXPECT_EQ(DmeModelType, 16);
  EXPECT_EQ(DmeRecords[0].model_type, 16);
  EXPECT_EQ(GL_DmeModel[0], 5);
  EXPECT_EQ(GL_DmeModel[1], 2);
  TouchButton(49);  // SWR 1
  EXPECT_EQ(SwrModelType, 1);
  EXPECT_EQ(SwrRecords[0].model_type, 1);
  // The other DME keys: each model's index for both DMEs; model 64 leaves the second's.
  struct Key {
    // The order of the rows matters. The key for model 64 doesn't touch the second DME, so the 4
    // expected there is what the key for model 8 left just before.
    int32_t id, model, first, second;
  } keys[] = {{33, 1, 0, 0}, {34, 2, 1, 1}, {35, 4, 2, 2}, {36, 8, 4, 4}, {38, 64, 6, 4}};
  for (const Key& k : keys) {
    TouchButton(k.id);
    EXPECT_EQ(DmeModelType, k.model) << k.id;
    EXPECT_EQ(GL_DmeModel[0], k.first) << k.id;
    EXPECT_EQ(GL_DmeModel[1], k.second) << k.id;
  }
}

// A panel or switcher key sets the model of every record of its kind; a switcher key also the
// switcher the setup pages address.
TEST_F(ServicePages, DeviceTypeKeysSetEveryRecordOfTheirKind) {
  const int32_t setup_target = SetupTargetModelType;
  // Two records of each kind, so that a key which set the first one only would be noticed.
  PnlRecordCount = SwrRecordCount = 2;
  Hidden();
  for (int i = 0; i < 3; ++i) Show(SECRET_DEVICE_TYPE_PAGE);
  TouchButton(21);  // PNL 16
  TouchButton(53);  // SWR 16
  EXPECT_EQ(PnlModelType, 16);
  EXPECT_EQ(SwrModelType, 16);
  EXPECT_EQ(SetupTargetModelType, 16);
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(PnlRecords[i].model_type, 16) << i;
    EXPECT_EQ(SwrRecords[i].model_type, 16) << i;
  }
  SetupTargetModelType = setup_target;
}

TEST_F(ServicePages, DeviceTypeRefreshAsksForTheModelCodesAndShowsZero) {
  Hidden();
  for (int i = 0; i < 3; ++i) Show(SECRET_DEVICE_TYPE_PAGE);
  // Gives each kind a model other than zero first, so the zeros expected later can only come from
  // the refresh.
  for (int32_t key : {17, 33, 49}) TouchButton(key);  // model 1 each
  ASSERT_EQ(PnlModelType, 1);
  ASSERT_EQ(SwrModelType, 1);
  ASSERT_EQ(DmeModelType, 1);
  // Empties the sent and handled lists, so the checks below see what the Refresh key caused and
  // not the three keys before it.
  Sent();
  Handled().clear();
  TouchButton(66);  // Refresh
  EXPECT_FALSE(Starting(Sent(), "read Engineering Setup@DME@Model@DME1").empty());
  Tick(10);
  for (const char* item : {"LOCAL@Device Type Setting@PNL#0", "LOCAL@Device Type Setting@SWR#0",
                           "LOCAL@Device Type Setting@DME#0"})
    EXPECT_TRUE(Has(Handled(), item)) << item;
}

// A key's value is read as a decimal number: a text without digits gives model type 0, a negative
// number changes nothing.
TEST_F(ServicePages, DeviceTypeValuesAreDecimalAndANegativeOneIsIgnored) {
  PnlRecordCount = 2;
  Hidden();
  for (int i = 0; i < 3; ++i) Show(SECRET_DEVICE_TYPE_PAGE);
  TouchButton(19);  // PNL 4
  ASSERT_EQ(PnlModelType, 4);
  // Sends the key's message directly, because no key on the page carries a negative or a
  // non-numeric value.
  auto key = [](const char* value) {
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Device Type Setting@PNL"),
                    reinterpret_cast<intptr_t>(value), 0, 0);
  };
  key("-8");
  EXPECT_EQ(PnlModelType, 4);
  // Zero is accepted as a model type, so a text without digits overwrites the 4 in both records,
  // where "-8" left it standing.
  key("none");
  EXPECT_EQ(PnlModelType, 0);
  for (int32_t i = 0; i < 2; ++i) EXPECT_EQ(PnlRecords[i].model_type, 0) << i;
}

#if SW_ME_COUNT == 4
// swmenu4's 2049 is the single-M/E compact switcher: type 2048 with the compact-model flag, which
// the rest of the program follows (one M/E bank); the key shows 2049 until a model code read clears
// the flag. Its DME key 128 is model index 7.
TEST_F(ServicePages, FourMeSwitcher2049IsTheSingleMeCompactModel) {
  const int32_t setup_target = SetupTargetModelType;
  // The flags are globals that decide the number of banks. They start at zero so that the flag
  // found after the key is the key's own doing.
  CompactModelFlags[0] = CompactModelFlags[1] = 0;
  MeBoardFlags[0] = MeBoardFlags[1] = 0;
  Hidden();
  for (int i = 0; i < 3; ++i) Show(SECRET_DEVICE_TYPE_PAGE);
  Handled().clear();
  TouchButton(65);
  EXPECT_EQ(SwrModelType, 2048);
  EXPECT_EQ(SetupTargetModelType, 2048);
  EXPECT_EQ(SwrRecords[0].model_type, 2048);
  EXPECT_EQ(CompactModelFlags[0], 1);
  EXPECT_EQ(Board_MeCount(), 1);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Device Type Setting@SWR#2049"));
  // The type stored is 2048, so showing it unchanged would be the easy mistake; the flag has to
  // turn it into 2049 for the display.
  EXPECT_FALSE(Has(Handled(), "LOCAL@Device Type Setting@SWR#2048"));
  // Reading a model code clears the compact flag while the type stays 2048, so the next tick has
  // to show 2048 again.
  ModelCode_Apply("SWR1", "00000QTR3800");
  Handled().clear();
  Tick(10);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Device Type Setting@SWR#2048"));
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Device Type Setting@DME"),
                  reinterpret_cast<intptr_t>("128"), 0, 0);
  EXPECT_EQ(GL_DmeModel[0], 7);
  EXPECT_EQ(DmeModelType, 128);
  CompactModelFlags[0] = CompactModelFlags[1] = 0;
  SetupTargetModelType = setup_target;
}
#endif
