// The panel macro register pages: rows and marks from the register-list store, the Lock, Delete,
// Copy and Rename commands, the hand-off to the On Line and Off Line editors, and the upload of an
// edited file through the scripted server's file service.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/list.h"
#include "components/region.h"
#include "core/devices.h"
#include "kit/boxes.h"
#include "macros/menu_macro.h"
#include "macros/panel_macro.h"
#include "tests/framememory/fm_harness.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/support/panel_macro_pages.h"

namespace {

using page_test::Has;
using page_test::LabelOf;

constexpr int32_t kBoxYes = 16;
// The Lock, Delete and Rename commands carry this text before the register numbers; the Copy
// command has no such field.
constexpr const char kMask[] = "0000100000000000";

bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
std::string Cell(int32_t list, int32_t column, int32_t row) { return CellOf(list, column, row); }

// The pages read globals, so SetUp rebuilds them for each test. Knob 1 sets the first register,
// knob 3 the count and, on the Copy page, knob 2 the target. Registers count from 1 and list rows
// from 0, so register 4 is row 3.
class PanelRegisterPages : public fm_test::FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    Page_InstallTable(panel_macro_test::Pages());
    // State 1 makes the macro region available; the first test sets 0 to see the rows without it.
    Region_Table(PANEL_MACRO_REGION_KIND)->entries[0].state = 1;
    // The values go in by position, so a field added to or moved within PanelMacroState shifts
    // their meaning. Tests move first, count and the copy fields, and this puts them back.
    PanelMacro = PanelMacroState{1, 1, 1, 1, 0, 0, 0, 1, "", 0, 0};
    std::memset(&panel_, 0, sizeof panel_);
    SafeStrCopy(panel_.name, "PNL1", sizeof panel_.name);
    SafeStrCopy(panel_.id, "PNL001D001", sizeof panel_.id);
    // ActivePnl[0] points at the fixture's own record, so the pointer is good only while the test
    // runs.
    ActivePnl[0] = &panel_;
    ActivePnlCount = 1;
  }
  // The page table goes last, so it is still installed while the base class tears down.
  void TearDown() override {
    FmTest::TearDown();
    Page_InstallTable(nullptr);
  }
  // The tick after the message lets the page act on the knob before the caller looks at the
  // result.
  void Knob(int32_t knob, int32_t value) {
    DispatchMessage(LMSG_KNOBVAR, knob, value, 1, 0);
    Tick();
  }
  // Dropping what was sent on entry leaves only later lines for the next Sent(). A failed
  // ASSERT_EQ returns from this helper alone; the calling test goes on.
  void Open(uint32_t id) {
    ASSERT_EQ(Show(id), id);
    Sent();
  }
  std::string EditFile() const { return root_.At(MACRO_EDIT_FILE); }
  DeviceRecord panel_;
};

TEST_F(PanelRegisterPages, RowsShowTheStoreAndLockSendsTheRangeWithTheFirstRegistersState) {
  // Register 5 comes with its empty mark, register 9 with too few fields, and 251 lies past the
  // last register, 250. Register 6 is left out on purpose, to show a row without a value.
  Push({"Macro@Register@List#4,,ABC,L,x,y", "Macro@Register@List#5,E,,,x,y", "Macro@Register@List#3,,R3,,x,y",
        "Macro@Register@List#9,,SHORT", "Macro@Register@List#251,,BIG,,x,y"});
  Region_Table(PANEL_MACRO_REGION_KIND)->entries[0].state = 0;
  ASSERT_EQ(Show(MACRO_REG_LOCK_PAGE), MACRO_REG_LOCK_PAGE);
  EXPECT_EQ(LabelOf(1), "Not\nSelected");
  EXPECT_EQ(Cell(1, 2, 4), "E");  // empty, the region unavailable
  const std::vector<std::string> entry = Sent();
  EXPECT_TRUE(Has(entry, "add Macro@Reg@On Line Edit@Macro Edit Mode"));
  EXPECT_TRUE(Has(entry, "add Macro@Reg@On Line Edit@Recall"));

  // Passing through the Delete page makes the Lock page be entered anew with the region available;
  // register 5 then reads "e" instead of "E".
  Region_Table(PANEL_MACRO_REGION_KIND)->entries[0].state = 1;
  Open(MACRO_REG_DELETE_PAGE);
  Open(MACRO_REG_LOCK_PAGE);
  EXPECT_NE(LabelOf(1), "Not\nSelected");
  EXPECT_EQ(Cell(1, 1, 3), "ABC");
  EXPECT_EQ(Cell(1, 2, 3), "L");
  EXPECT_EQ(Cell(1, 2, 4), "e");
  EXPECT_EQ(Cell(1, 2, 5), "E");           // no value
  EXPECT_EQ(List_GetCellAttr(1, 0, 5), 1);  // greyed
  EXPECT_EQ(Cell(1, 1, 8), "");            // four fields only: left as it was

  // First 3 and count 3 give the range 3 to 5, since 3 + 3 - 1 = 5. The command carries the
  // opposite of register 3's state: it is unlocked, so "true" goes out although register 4 is
  // locked.
  Knob(1, 3);
  Knob(3, 3);
  TouchButton(49);
  EXPECT_TRUE(Has(Sent(), std::string("put Macro@Register@Lock@Lock#") + kMask + ",3,5,true"));
  Push("Macro@Register@List#3,,R3,L,x,y");  // the change message refills row 3
  EXPECT_EQ(Cell(1, 2, 2), "L");
  TouchButton(49);
  EXPECT_TRUE(Has(Sent(), std::string("put Macro@Register@Lock@Lock#") + kMask + ",3,5,false"));

  Open(MACRO_FILE_PAGE);
  RequestedPageId = MACRO_FILE_PAGE;
  // Sent() is not emptied between the two pages, so the lines of entering the Lock page are in the
  // same list as the removes.
  ASSERT_EQ(Show(MACRO_REG_LOCK_PAGE), MACRO_REG_LOCK_PAGE);
  Show(MACRO_FILE_PAGE);
  const std::vector<std::string> leaving = Sent();
  EXPECT_TRUE(Has(leaving, "remove Macro@Reg@On Line Edit@Recall"));
  EXPECT_TRUE(Has(leaving, "remove Macro@Reg@On Line Edit@Macro Edit Mode"));
}

TEST_F(PanelRegisterPages, DeleteCopyAndRenameSendTheirCommands) {
  Push({"Macro@Register@List#4,,OLD,,x,y", "Macro@Register@List#20,,USED,,x,y"});
  Open(MACRO_REG_DELETE_PAGE);
  // 240 with a count of 20 would end at 259. The first register is pulled back to 250 - 20 + 1 =
  // 231, so the count is kept.
  Knob(1, 240);
  Knob(3, 20);
  EXPECT_EQ(PanelMacro.first, 231);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  TouchBoxKey(kBoxYes);
  EXPECT_TRUE(Has(Sent(), std::string("put Macro@Register@Delete@Delete#") + kMask + ",231,250"));

  Open(MACRO_REG_COPY_PAGE);
  Knob(3, 3);
  Knob(1, 1);
  Knob(2, 10);  // register 10 has no value: "E"
  TouchButton(49);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_TRUE(Has(Sent(), "put Macro@Register@Copy@Copy#MACRO,1,3,MACRO,10,false"));
  // The target range from 20 holds register 20, which has a value, so the page asks first and
  // sends nothing until Yes.
  Knob(2, 20);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_TRUE(Sent().empty());
  TouchBoxKey(kBoxYes);
  EXPECT_TRUE(Has(Sent(), "put Macro@Register@Copy@Copy#MACRO,1,3,MACRO,20,false"));

  Open(MACRO_REG_RENAME_PAGE);
  Knob(1, 4);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  // A space or a dot in the name becomes an underscore, and an empty answer sends no command.
  AnswerKeyboard("a b");
  EXPECT_TRUE(Has(Sent(), std::string("put Macro@Register@Rename@Rename#") + kMask + ",4,a_b"));
  TouchButton(49);
  AnswerKeyboard("...");
  EXPECT_TRUE(Has(Sent(), std::string("put Macro@Register@Rename@Rename#") + kMask + ",4,___"));
  TouchButton(49);
  AnswerKeyboard("");
  EXPECT_TRUE(page_test::Starting(Sent(), "put Macro@Register@Rename").empty());
}

// The Lock and Rename pages post the first register's lock state (the Lock key shows it), on entry
// and when a knob moves the selection; the Delete page posts none.
TEST_F(PanelRegisterPages, TheLockAndRenamePagesPostTheFirstRegistersLock) {
  Push({"Macro@Register@List#4,,ABC,L,x,y", "Macro@Register@List#6,,DEF,,x,y"});
  PanelMacro.first = 4;
  struct Case {
    uint32_t page;
    bool posts;
  } cases[] = {{MACRO_REG_LOCK_PAGE, true}, {MACRO_REG_DELETE_PAGE, false}, {MACRO_REG_RENAME_PAGE, true}};
  for (const Case& c : cases) {
    // The knob moved the selection to 6 in the round before, so each page must start again at
    // register 4, the locked one.
    PanelMacro.first = 4;
    page_test::Handled().clear();
    Open(c.page);
    EXPECT_EQ(Has(page_test::Handled(), "LOCAL@Macro@Register@Lock@Lock#true"), c.posts) << std::hex << c.page;
    // Clearing here keeps the post made on entry from being taken for one made by the knob.
    page_test::Handled().clear();
    Knob(1, 6);
    EXPECT_EQ(Has(page_test::Handled(), "LOCAL@Macro@Register@Lock@Lock#false"), c.posts) << std::hex << c.page;
  }
}

// The list's ALL key chooses every register; the count knob chooses a range and leaves the ALL key
// off, also when it reaches 250.
TEST_F(PanelRegisterPages, TheAllKeyTakesEveryRegisterAndTheCountKnobTurnsItOff) {
  Open(MACRO_REG_LOCK_PAGE);
  // Starting away from register 1 shows that the ALL key itself moves the selection back to 1.
  Knob(1, 30);
  // Setting the key's state alone does not tell the page; the LMSG_LISTFLASH message, with the
  // list's number first, does.
  List_SetAll(1, 1);
  DispatchMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
  EXPECT_EQ(PanelMacro.first, 1);
  EXPECT_EQ(PanelMacro.count, 250);
  TouchButton(49);
  EXPECT_TRUE(Has(Sent(), std::string("put Macro@Register@Lock@Lock#") + kMask + ",1,250,true"));
  Knob(3, 10);
  EXPECT_EQ(List_IsAll(1), 0);
  Knob(3, 250);
  EXPECT_EQ(List_IsAll(1), 0);
  List_SetAll(1, 0);  // the ALL key pressed off again: one register
  DispatchMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
  EXPECT_EQ(PanelMacro.count, 1);

  // On the Copy page the ALL key of either list takes both; W/o Name goes with the command.
  Open(MACRO_REG_COPY_PAGE);
  List_SetAll(2, 1);
  DispatchMessage(LMSG_LISTFLASH, 2, 0, 0, 0);
  EXPECT_EQ(List_IsAll(1), 1);
  EXPECT_EQ(PanelMacro.copy_source, 1);
  EXPECT_EQ(PanelMacro.copy_target, 1);
  Knob(3, 250);
  EXPECT_EQ(List_IsAll(1) + List_IsAll(2), 0);
  // The count must come down from 250 before the target can move to 5.
  Knob(3, 2);
  Knob(2, 5);
  TouchButton(50);
  EXPECT_EQ(PanelMacro.without_name, 1);
  TouchButton(49);
  EXPECT_TRUE(Has(Sent(), "put Macro@Register@Copy@Copy#MACRO,1,2,MACRO,5,true"));
}

TEST_F(PanelRegisterPages, EditModeFollowsTheRecalledRegisterAndTheEditorsGetTheirInput) {
  Push({"Macro@Register@List#4,,ABC,,x,y", "Macro@Register@List#5,,FIVE,,x,y", "Macro@Register@List#6,,SIX,L,x,y"});
  Open(MACRO_REG_LOCK_PAGE);
  Push({"Macro@Reg@On Line Edit@Macro Edit Mode#true", "Macro@Reg@On Line Edit@Recall#7"});
  EXPECT_EQ(PanelMacro.first, 7);
  EXPECT_FALSE(Greyed(53));
  // Key 53 leads to the on-line editor and is open only for the recalled register, here 7. Key 54
  // leads to the off-line editor and is greyed for a locked register.
  Knob(1, 5);
  EXPECT_TRUE(Greyed(53));
  EXPECT_FALSE(Greyed(54));
  Knob(1, 6);  // locked
  EXPECT_TRUE(Greyed(54));
  Knob(1, 7);
  TouchButton(53);
  EXPECT_EQ(RequestedPageId, MACRO_ONLINE_EDIT_PAGE);
  EXPECT_EQ(MenuMacroEditFlag, 1);
  EXPECT_EQ(MacroEditRegister, 7);
  // The names are indexed from 0, so entry 3 belongs to register 4.
  EXPECT_STREQ(MacroEditNames[3], "ABC");
  // Both globals are cleared so that the next check sees a new request and not this one.
  RequestedPageId = 0;
  MenuMacroEditFlag = 0;

  Push("Macro@Reg@On Line Edit@Macro Edit Mode#false");
  Knob(1, 5);
  TouchButton(54);
  EXPECT_EQ(RequestedPageId, MACRO_OFFLINE_EDIT_PAGE);
  // The file's first line holds the target file name, with the register padded to four digits, and
  // then the register's name.
  EXPECT_EQ(ReadFile(EditFile()), "PNL 0001PNL_0005.PMRFIVE\n");
  RequestedPageId = 0;
}

TEST_F(PanelRegisterPages, AnEditedFileIsUploadedWhenARegisterPageOpens) {
  FileServiceOn();
  std::filesystem::create_directories(units_.Path() + "/PNL001D001");
  std::filesystem::create_directories(root_.At(MACRO_EDIT_DIR));
  WriteFile(EditFile(), "PNL 0001PNL_0005.PMREDITED\nEvent?,MECut,ME?,ME1\n");
  // These fields stand for a return from the off-line editor with register 5 edited.
  PanelMacro.offline_register = 5;
  SafeStrCopy(PanelMacro.offline_name, "EDITED", sizeof PanelMacro.offline_name);
  Sent();
  ASSERT_EQ(Show(MACRO_REG_DELETE_PAGE), MACRO_REG_DELETE_PAGE);
  // The upload runs over several ticks. The local file is removed once it is done, so its absence
  // is what to wait for.
  ASSERT_TRUE(RunUntil([this] { return !FileExists(EditFile()); }));
  EXPECT_EQ(ReadFile(UnitFile("PNL001D001", "PNL_0005.PMR")), "PNL 0001PNL_0005.PMREDITED\nEvent?,MECut,ME?,ME1\n");
  EXPECT_EQ(Cell(1, 1, 4), "EDITED");
  bool sent = false;
  // Only the start and the end of the command are compared; what stands between them is left open.
  for (const std::string& line : Sent())
    sent = sent || (page_test::StartsWith(line, "put File@Transfer@Transfer#L") &&
                    line.find(",MYHOST:/tmp/MacroEdit/MacroEdit.PMR,PNL001D001:PNL_0005.PMR") != std::string::npos);
  EXPECT_TRUE(sent);

  // An NG: the error pane, and closing it leads to the off-line editor.
  WriteFile(EditFile(), "PNL 0001PNL_0005.PMREDITED\n");
  Files([](FileService& f) { f.FailNext("put File@Transfer@Transfer#", 4, "NG(Disk full.)"); });
  ASSERT_EQ(Show(MACRO_REG_LOCK_PAGE), MACRO_REG_LOCK_PAGE);
  ASSERT_TRUE(RunUntil([] { return page_test::TopPane() != nullptr && page_test::TopPane()->title &&
                                   std::string(page_test::TopPane()->title) == "Error"; }));
  // After a failed transfer the edited file stays, so the off-line editor can take it up again.
  EXPECT_TRUE(FileExists(EditFile()));
  TouchPaneKey(1);
  EXPECT_EQ(RequestedPageId, MACRO_OFFLINE_EDIT_PAGE);
  RequestedPageId = 0;
}

}  // namespace
