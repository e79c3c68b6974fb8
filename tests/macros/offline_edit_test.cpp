// The off-line macro editor page: entry from MacroEdit.PMR, the kind list and Set rules, value
// lists and prompts, Store with its refusals, and leaving with and without unsaved edits.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/devices.h"
#include "core/log.h"
#include "core/predicates.h"
#include "files/macro_file.h"
#include "kit/boxes.h"
#include "macros/macro_edit_file.h"
#include "macros/menu_macro.h"
#include "macros/panel_macro.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/pages/page_harness.h"
#include "tests/support/panel_macro_pages.h"

namespace {

using page_test::Has;

constexpr const char kHeader[] = "PNL 0001PNL_0005.PMRMCRO5";
bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
std::string Cell(int32_t list, int32_t column, int32_t row) { return CellOf(list, column, row); }

class OffLineEdit : public page_test::PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    ResetSwitcher();
    std::memset(Mp2Flag, 0, sizeof Mp2Flag);
    Page_InstallTable(panel_macro_test::Pages());
    SafeStrCopy(MacroEditTitle, "5  Name: X", sizeof MacroEditTitle);
    MacroEditIndex = 4;
    MacroFileCommentOffered = 0;
  }
  void TearDown() override {
    MacroEditUnsaved = 0;
    PageTest::TearDown();
    Page_InstallTable(nullptr);
  }
  std::string Path() const { return root_.At(MACRO_EDIT_FILE); }
  // Opens the editor on a file of these lines (from the page `from`).
  void Open(const std::vector<std::string>& lines, uint32_t from = MACRO_REG_LOCK_PAGE) {
    std::string file = std::string(kHeader) + "\n";
    for (const std::string& l : lines) file += l + "\n";
    ASSERT_EQ(Show(from), from);  // leaving an editor shown before removes its file (and the flag)
    MacroFileCommentOffered = comments_ ? 1 : 0;
    WriteFile(Path(), file);
    ASSERT_EQ(Show(MACRO_OFFLINE_EDIT_PAGE), MACRO_OFFLINE_EDIT_PAGE);
    Tick();
    Sent();
  }
  void Knob(int32_t knob, int32_t value) {
    DispatchMessage(LMSG_KNOBVAR, knob, value, 1, 0);
    Tick();
  }
  void Line(int32_t row) {
    DispatchMessage(LMSG_LISTSEL, 1, row, 0, 0);
    Tick();
  }
  // Touches field key f.
  void Field(int32_t f) {
    const int32_t x = 100 + 67 * (f < 9 ? f : f - 5) + 10, y = (f < 9 ? 260 : 312) + 10;
    Touch(x, y);
  }
  // Selects the entry with that text in list 2.
  void Select(const std::string& entry) {
    for (int32_t r = 0; r < List_GetRowCount(2); ++r)
      if (Cell(2, 1, r) == entry) {
        DispatchMessage(LMSG_LISTSEL, 2, r, 0, 0);
        Tick();
        return;
      }
    ADD_FAILURE() << "no entry " << entry;
  }
  // Selects it and touches Set.
  void Choose(const std::string& entry) {
    Select(entry);
    TouchButton(52);
  }
  bool comments_ = false;
  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    for (int32_t r = 0; r < List_GetRowCount(2); ++r) out.push_back(Cell(2, 1, r));
    return out;
  }
};

TEST_F(OffLineEdit, TheEngineNeedsTheFileAndTheEntryShowsItsLines) {
  EXPECT_EQ(Show(MACRO_OFFLINE_EDIT_PAGE), MACRO_FILE_PAGE);
  Open({"#?,first", "Event?,MECut,ME?,ME1", "Event?,KeyCut,ME?,ME2,Key?,Key1,Direction?,ToOn"});
  EXPECT_TRUE(ShowsText(100, 80, "5  Name: X", 3, 0xFFFFFF));
  EXPECT_EQ(Cell(1, 1, 0), "#");
  EXPECT_EQ(Cell(1, 1, 1), "Event 1");
  EXPECT_EQ(Cell(1, 1, 2), "Event 2");
  EXPECT_EQ(Cell(1, 3, 2), "ME2 Key1 ToOn");
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  const KnobObject* k = page_test::KnobWithId(1);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->maximum, 3);
}

TEST_F(OffLineEdit, AFileWithoutLinesStartsOneAndABadHeaderFails) {
  Open({});
  EXPECT_EQ(List_GetRowCount(1), 1);
  EXPECT_TRUE(Greyed(49));
  EXPECT_TRUE(Greyed(51));
  EXPECT_FALSE(Greyed(52));
  ASSERT_EQ(Show(MACRO_REG_LOCK_PAGE), MACRO_REG_LOCK_PAGE);
  WriteFile(Path(), "PNL 0001PNL_0005XPMR\n");
  RequestedPageId = MACRO_OFFLINE_EDIT_PAGE;
  Pass();
  EXPECT_EQ(RequestedPageId, 0x99000000u);
  for (int32_t id = 49; id <= 54; ++id) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_EQ(ErrorList_Count(), 1);
  RequestedPageId = 0;
}

TEST_F(OffLineEdit, KindListAndSetRules) {
  Open({"Event?,MECut,ME?,ME1", "Event?,MEXpt,ME?,ME1,MEBus?,A,Xpt?,3,VideoKey?,Video",
        "Continue?,MEXpt,ME?,ME2,MEBus?,B,Xpt?,4,VideoKey?,Key"});
  Line(0);
  EXPECT_EQ(List_GetCellAttr(2, 0, 1), 1);  // no Continue on the first line
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Event", "Continue", ""}));  // no comment kind offered
  Line(1);
  EXPECT_EQ(List_GetCellAttr(2, 0, 1), 1);  // after MECut
  // A new type on the event line makes its Continue line an event line.
  Field(1);
  Choose("KeyCut");
  EXPECT_EQ(Cell(1, 1, 2), "Event 3");
  EXPECT_TRUE(Greyed(49));  // KeyCut's values are "-"
  EXPECT_TRUE(Greyed(53));
}

// Continue is refused only on the first line, after a comment and after a type that takes no
// further action; the empty comment row (comments not offered) sets nothing.
TEST_F(OffLineEdit, ContinueAfterAnUnknownTypeAndTheEmptyCommentRow) {
  Open({"Event?,Bogus,X?,1", "Event?,MECut,ME?,ME1"});
  Line(1);
  EXPECT_EQ(List_GetCellAttr(2, 0, 1), 0);
  Select("Continue");
  EXPECT_FALSE(Greyed(52));
  Select("");
  EXPECT_TRUE(Greyed(52));
  TouchButton(52);
  EXPECT_STREQ(MacroEdit.lines[1].kind, "Event");
  Line(0);
  EXPECT_EQ(MacroEdit.lines.size(), 2u);
}

// The comment keyboard is preset with any comment but "-", "Current" included.
TEST_F(OffLineEdit, TheCommentKeyboardKeepsACurrentComment) {
  comments_ = true;
  Open({"Event?,MECut,ME?,ME1", "#?,Current"});
  Line(1);
  Field(1);
  Choose("#");
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.entry, "Current");
  Box_Close();
}

TEST_F(OffLineEdit, ValueListsAndPrompts) {
  Mp2Flag[0] = 1;
  Open({"Event?,MEXpt,ME?,ME1,MEBus?,A,Xpt?,3,VideoKey?,Video", "Event?,AuxXpt,AuxBus?,Aux1,Xpt?,1,VideoKey?,Video",
        "Event?,Cue,Device?,FrameMemory1Clip,Timecode?,-", "Event?,KeySnapshot,ME?,ME1,Key?,Key1,Register?,-",
        "#?,-", "Event?,Cue,Device?,3,Timecode?,-"});
  Line(0);
  Field(2);
  const auto me = Entries();
  EXPECT_TRUE(Has(me, "ME1") && Has(me, "PP"));
  EXPECT_EQ(Has(me, "ME1Sub") && Has(me, "ME1Main&Sub"), IsMp2Available() != 0);
  Field(4);
  Select("Input Xpt No");
  const KnobObject* k4 = page_test::KnobWithId(4);
  ASSERT_NE(k4, nullptr);
  EXPECT_EQ(k4->maximum, 300);
  Knob(4, 17);
  TouchButton(52);
  EXPECT_STREQ(MacroEdit.lines[0].params[2], "17");

  Line(3);
  Field(4);
  Select("Input Register No");
  ASSERT_NE(page_test::KnobWithId(4), nullptr);
  EXPECT_EQ(page_test::KnobWithId(4)->maximum, 4);
  // Over a field not yet set the knob keeps its last value, turned or set.
  Knob(4, 2);
  Field(4);
  ASSERT_NE(page_test::KnobWithId(4), nullptr);
  EXPECT_EQ(page_test::KnobWithId(4)->value, 2);

  Line(2);
  Field(3);
  Choose("Input Timecode");
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_DOUBLE_EQ(BoxCurrent.maximum, 107970);  // a frame memory clip
  TypeNumber("2345");
  EXPECT_STREQ(MacroEdit.lines[2].params[1], "0145");
  Line(5);
  Field(3);
  Choose("Input Timecode");
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_DOUBLE_EQ(BoxCurrent.minimum, 0);
  EXPECT_DOUBLE_EQ(BoxCurrent.maximum, 2591999);
  Box_Close();
}

TEST_F(OffLineEdit, StoreWritesTheRegisterAndRefusesLockedOrOutOfRange) {
  PanelMacro.after_upload_page = MACRO_REG_COPY_PAGE;  // left by an upload that never ended
  Open({"Event?,MECut,ME?,ME1"});
  TouchButton(53);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_DOUBLE_EQ(BoxCurrent.minimum, 1);
  EXPECT_DOUBLE_EQ(BoxCurrent.maximum, 250);
  TypeNumber("251");  // refused
  Tick();
  EXPECT_NE(Box_GetOpenKind(), 0);
  Box_Close();
  Push("Macro@Register@List#7,,SEVEN,L,x,y");
  TouchButton(53);
  TypeNumber("7");
  Tick();
  EXPECT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  Box_Close();
  EXPECT_EQ(ReadFile(Path()), std::string(kHeader) + "\nEvent?,MECut,ME?,ME1\n");
  Push("Macro@Register@List#7,,SEVEN,,x,y");
  Tick(1000);  // the Store key's flash is over
  TouchButton(53);
  TypeNumber("7");
  EXPECT_EQ(ReadFile(Path()), "PNL 0001PNL_0007.PMRMCRO7\nEvent?,MECut,ME?,ME1\n");
  EXPECT_EQ(RequestedPageId, MACRO_REG_LOCK_PAGE);
  EXPECT_EQ(PanelMacro.after_upload_page, 0u);  // the upload goes on to no page
  EXPECT_STREQ(PanelMacro.offline_name, "MCRO7");
  Pass();
  EXPECT_TRUE(FileExists(Path()));  // kept after a store
}

// A new Device on a Cue line and a new module on a UtilityButton line unset the value after it.
TEST_F(OffLineEdit, SettingAValueUnsetsTheOneThatDependsOnIt) {
  struct Case {
    const char* line;
    const char* entry;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"Event?,Cue,Device?,3,Timecode?,1234", "5", "5", "-"},
      {"Event?,UtilityButton,UtilityModule?,UtilityBox,Button?,7,UtilityStatus?,On", "UserPrefs", "UserPrefs", "-"},
      {"Event?,Play,Device?,3,Mode?,Loop", "5", "5", "Loop"},
  };
  for (const Case& c : cases) {
    MacroEditUnsaved = 0;  // the page of the case before leaves without a question
    Open({c.line});
    Field(2);
    Choose(c.entry);
    EXPECT_STREQ(MacroEdit.lines[0].params[0], c.first) << c.line;
    EXPECT_STREQ(MacroEdit.lines[0].params[1], c.second) << c.line;
  }
}

// A file that cannot be written keeps the page and says so at the next tick.
TEST_F(OffLineEdit, AStoreThatCannotWriteTheFileSaysSo) {
  Open({"Event?,MECut,ME?,ME1"});
  std::remove(Path().c_str());
  TouchButton(53);
  TypeNumber("5");
  Tick();
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_STREQ(BoxCurrent.title, "Store");
  EXPECT_STREQ(BoxCurrent.text, "It was not possible to make a file.");
  EXPECT_EQ(RequestedPageId, 0u);
  EXPECT_EQ(MacroEditUnsaved, 1);
  Box_Close();
  MacroEditUnsaved = 0;
}

TEST_F(OffLineEdit, LeavingWithUnsavedEditsAsksAndExitRemovesTheFile) {
  Open({"Event?,MECut,ME?,ME1"});
  TouchButton(51);  // a change
  EXPECT_EQ(MacroEditUnsaved, 1);
  RequestedPageId = MACRO_REG_COPY_PAGE;
  Pass();
  EXPECT_EQ(CurrentPageId, MACRO_OFFLINE_EDIT_PAGE);
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_STREQ(page_test::TopPane()->title, "Off Line Edit");
  TouchPaneKey(2);  // No
  EXPECT_EQ(CurrentPageId, MACRO_OFFLINE_EDIT_PAGE);
  TouchButton(54);
  EXPECT_EQ(RequestedPageId, MACRO_REG_LOCK_PAGE);
  EXPECT_FALSE(FileExists(Path()));
  EXPECT_EQ(MacroEditUnsaved, 0);
}

TEST_F(OffLineEdit, CommentsContinueLinesAndTheEventLimit) {
  comments_ = true;
  Open({"Event?,MEXpt,ME?,ME1,MEBus?,A,Xpt?,3,VideoKey?,Video", "Continue?,MEXpt,ME?,ME2,MEBus?,B,Xpt?,4,VideoKey?,Key",
        "#?,note", "Event?,MECut,ME?,ME1"});
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Event", "Continue", "#"}));
  Line(3);
  EXPECT_EQ(List_GetCellAttr(2, 0, 1), 1);  // after a comment
  Line(1);
  EXPECT_EQ(List_GetCellAttr(2, 0, 1), 0);  // after MEXpt
  Line(0);
  TouchButton(51);  // the event line goes, its Continue line becomes an event line
  EXPECT_EQ(MacroEdit.lines.size(), 3u);
  EXPECT_EQ(Cell(1, 1, 0), "Event 1");
  // A comment's text through its keyboard; an empty answer gives "-".
  Line(1);
  Field(1);
  Choose("#");
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  AnswerKeyboard("");
  EXPECT_STREQ(MacroEdit.lines[1].params[0], "-");
  EXPECT_TRUE(Greyed(53));  // a comment "-" is not complete
  EXPECT_FALSE(Greyed(49));  // but lines may still be added after it
  EXPECT_FALSE(Greyed(50));
}

TEST_F(OffLineEdit, NinetyNineEventsGreyEventAndSetRefusesIt) {
  std::vector<std::string> lines(99, "Event?,MEXpt,ME?,ME1,MEBus?,A,Xpt?,3,VideoKey?,Video");
  lines.push_back("Continue?,MEXpt,ME?,ME1,MEBus?,A,Xpt?,3,VideoKey?,Video");
  Open(lines);
  Line(99);
  EXPECT_EQ(List_GetCellAttr(2, 0, 0), 1);
  Select("Event");
  EXPECT_TRUE(Greyed(52));
  TouchButton(52);
  EXPECT_STREQ(MacroEdit.lines[99].kind, "Continue");
  Line(5);  // an event line: Set refuses the kind there too
  Select("Event");
  EXPECT_TRUE(Greyed(52));
}

TEST_F(OffLineEdit, ValueListsFollowTheModelAndTheBuild) {
  Model(512);
  Open({"Event?,AuxXpt,AuxBus?,Aux1,Xpt?,1,VideoKey?,Video", "Event?,AuxMix,AuxMixBus?,Aux1,AuxMixStatus?,On",
        "Event?,MECut,ME?,ME1", "Event?,TimelineRecall,Region?,ME1,Register?,-",
        "Event?,UtilityButton,UtilityModule?,UtilityBox,Button?,-,UtilityStatus?,On",
        "Event?,ClipRecall,Device?,FrameMemory1Clip,ClipType?,Pair,Clip?,-"});
  Line(0);
  Field(2);
  EXPECT_FALSE(Has(Entries(), "Monitor1"));
  EXPECT_TRUE(Has(Entries(), "Aux48"));
  Line(1);
  Field(2);
  EXPECT_EQ(Entries().back(), build::FourMe ? "Aux23" : "Aux47");
  Line(2);
  Field(2);
  EXPECT_EQ(Has(Entries(), "ME5"), !build::FourMe);
  Line(3);
  Field(3);
  Select("Input Register No");
  ASSERT_NE(page_test::KnobWithId(4), nullptr);
  EXPECT_EQ(page_test::KnobWithId(4)->maximum, 399);
  Line(4);
  Field(3);
  Select("Input Button No");
  ASSERT_NE(page_test::KnobWithId(4), nullptr);
  EXPECT_EQ(page_test::KnobWithId(4)->maximum, 96);
  Line(5);
  Field(4);
  Choose("Input Clipname");
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  AnswerKeyboard("CLIP");
  EXPECT_STREQ(MacroEdit.lines[5].params[2], "CLIP");
  Model(0);
}

TEST_F(OffLineEdit, YesStoresBeforeThePageChanges) {
  Open({"Event?,MECut,ME?,ME1"});
  Line(0);
  Field(2);
  Choose("ME2");
  ASSERT_EQ(MacroEditUnsaved, 1);
  RequestedPageId = MACRO_REG_COPY_PAGE;
  Pass();
  ASSERT_NE(page_test::TopPane(), nullptr);
  TouchPaneKey(1);  // Yes: the Store keypad
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  TypeNumber("5");
  EXPECT_EQ(ReadFile(Path()), std::string(kHeader) + "\nEvent?,MECut,ME?,ME2\n");
  EXPECT_EQ(RequestedPageId, MACRO_REG_LOCK_PAGE);  // the upload goes first, then the page asked for
  EXPECT_EQ(PanelMacro.after_upload_page, MACRO_REG_COPY_PAGE);
  PanelMacro.after_upload_page = 0;
  RequestedPageId = 0;
}

TEST_F(OffLineEdit, NoCompleteLineGoesStraightToTheRequestedPageAndNoFlipsTheFaceBack) {
  Open({});
  Choose("Event");  // an event line without a type
  ASSERT_EQ(MacroEditUnsaved, 1);
  RequestedPageId = MACRO_REG_COPY_PAGE;
  Pass();
  TouchPaneKey(1);
  TypeNumber("5");
  EXPECT_EQ(RequestedPageId, MACRO_REG_COPY_PAGE);
  EXPECT_EQ(ReadFile(Path()), std::string(kHeader) + "\n");
  RequestedPageId = 0;

  Open({"Event?,MECut,ME?,ME1"});
  TouchButton(50);  // Append: a change
  const int32_t face = Page_FaceIsOmote();
  const uint32_t other = Page_ToggleFace();
  RequestedPageId = other ? other : MACRO_REG_COPY_PAGE;
  Pass();
  ASSERT_NE(page_test::TopPane(), nullptr);
  TouchPaneKey(2);  // No
  EXPECT_EQ(Page_FaceIsOmote(), face);
  EXPECT_EQ(Page_FaceChangePending(), 0);
  EXPECT_EQ(CurrentPageId, MACRO_OFFLINE_EDIT_PAGE);
}

}  // namespace
