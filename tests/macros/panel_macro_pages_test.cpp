// The panel macro Attachment page, the MACRO Timeline pages and the On Line Edit page: entries in
// sort order, replaced and removed, the operator's questions and commands; the timeline's actions;
// the On Line Edit event store, highlights, button rules, header and protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/screen_saver.h"
#include "macros/macro_edit_file.h"
#include "macros/menu_macro.h"
#include "macros/panel_macro.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/pages/page_harness.h"
#include "tests/support/log_echo.h"
#include "tests/support/panel_macro_pages.h"

namespace {

using page_test::Has;

constexpr int32_t kYes = 1;
bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
std::string Cell(int32_t list, int32_t column, int32_t row) { return CellOf(list, column, row); }

class PanelMacroPages : public page_test::PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    Page_InstallTable(panel_macro_test::Pages());
    PanelMacro = PanelMacroState{1, 1, 1, 1, 0, 0, 0, 1, "", 0, 0};
  }
  void TearDown() override {
    PageTest::TearDown();
    Page_InstallTable(nullptr);
  }
  void Knob(int32_t knob, int32_t value) {
    DispatchMessage(LMSG_KNOBVAR, knob, value, 1, 0);
    Tick();
  }
  void Open(uint32_t id) {
    ASSERT_EQ(Show(id), id) << std::hex << id;
    Tick();
  }
  // The list rows as "cell|cell|..." texts.
  static std::vector<std::string> Rows(int32_t list, int32_t columns) {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < List_GetRowCount(list); ++r) {
      std::string row;
      for (int32_t c = 0; c < columns; ++c) row += (c ? "|" : "") + Cell(list, c, r);
      rows.push_back(row);
    }
    return rows;
  }
};

// ---- Keys ----

// Every page's keys, each 84 x 65: the grid keys (17-22, 33-38, 49-54 by row) at x 112 + 98 c and
// y 272, 360, 448, the region keys left of the lists; their labels (the region keys' follow the
// region, see the register pages) and group captions.
TEST_F(PanelMacroPages, EveryKeyStandsInItsPlaceWithItsLabelAndCaption) {
  struct Key {
    int32_t id;
    const char* label;
    const char* caption;
    int32_t x, y;  // for a region key; 0 on the grid
  };
  const Key region = {1, nullptr, nullptr, 4, 98};  // its label follows the macro region
  constexpr const char* kBlock = "Block Select";
  struct Case {
    uint32_t page;
    std::vector<Key> keys;
  };
  std::vector<Key> attachment = {region,
                                 {33, "M/E-1", kBlock, 0, 0},
                                 {34, "M/E-2", kBlock, 0, 0},
                                 {35, "M/E-3", kBlock, 0, 0},
                                 {36, "M/E-4", kBlock, 0, 0},
                                 {37, "Button \nMode", "Xpt Attachment Mode", 0, 0},
                                 {38, "Pair Mode", "Xpt Attachment Mode", 0, 0}};
  if (!build::FourMe) attachment.push_back({49, "M/E-5", kBlock, 0, 0});
  attachment.insert(attachment.end(), {{50, "P/P", kBlock, 0, 0},
                                       {51, "Aux", kBlock, 0, 0},
                                       {52, "Others", kBlock, 0, 0},
                                       {53, "Delete", nullptr, 0, 0},
                                       {54, "All Clear", nullptr, 0, 0}});
  const Key on_line = {53, "On Line\nEdit", nullptr, 0, 0}, off_line = {54, "Off Line\nEdit", nullptr, 0, 0};
  const Case cases[] = {
      {MACRO_REG_LOCK_PAGE, {region, {49, "Lock", nullptr, 0, 0}, on_line, off_line}},
      {MACRO_REG_COPY_PAGE,
       {region, {2, nullptr, nullptr, 4, 170}, {49, "Copy", nullptr, 0, 0}, {50, "W/o Name", nullptr, 0, 0}}},
      {MACRO_REG_DELETE_PAGE, {region, {49, "Delete", nullptr, 0, 0}, on_line, off_line}},
      {MACRO_REG_RENAME_PAGE, {region, {49, "Rename", nullptr, 0, 0}, on_line, off_line}},
      {MACRO_ATTACHMENT_PAGE, attachment},
      {MACRO_TIMELINE_ASSIGN_PAGE, {{49, "Set", nullptr, 0, 0}, {51, "Rewind\nAction", nullptr, 0, 0}}},
      {MACRO_TIMELINE_REWIND_PAGE, {{49, "Set", nullptr, 0, 0}}},
      {MACRO_ONLINE_EDIT_PAGE,
       {{49, "Insert\nBefore", nullptr, 0, 0},
        {50, "Insert\nAfter", nullptr, 0, 0},
        {51, "Delete", nullptr, 0, 0},
        {52, "Modify", nullptr, 0, 0},
        {53, "<Prev", nullptr, 0, 0},
        {54, ">Next", nullptr, 0, 0}}},
      {MACRO_OFFLINE_EDIT_PAGE,
       {{49, "Insert\nBefore", "Edit", 0, 0},
        {50, "Append", "Edit", 0, 0},
        {51, "Delete", "Edit", 0, 0},
        {52, "Set", nullptr, 0, 0},
        {53, "Store", nullptr, 0, 0},
        {54, "Exit", nullptr, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.page);
    MenuMacroEditFlag = 1;  // the On Line Edit page needs the register names
    if (c.page == MACRO_OFFLINE_EDIT_PAGE) WriteFile(root_.At(MACRO_EDIT_FILE), "PNL 0001PNL_0005.PMRMCRO5\n");
    Open(c.page);
    ASSERT_EQ(BTObjectCount, static_cast<int32_t>(c.keys.size()));
    for (size_t n = 0; n < c.keys.size(); ++n) {
      const Key& k = c.keys[n];
      const Button& b = BTObjects[n];
      SCOPED_TRACE(k.id);
      const int32_t x = k.x ? k.x : 112 + 98 * ((k.id & 15) - 1), y = k.x ? k.y : 272 + 88 * ((k.id >> 4) - 1);
      EXPECT_EQ(b.id, k.id);
      EXPECT_EQ(std::vector<int32_t>({b.x0, b.y0, b.x1, b.y1}), std::vector<int32_t>({x, y, x + 83, y + 64}));
      if (k.label) {
        EXPECT_STREQ(b.label, k.label);
      }
      EXPECT_STREQ(b.caption, k.caption);
    }
  }
  Show(MACRO_FILE_PAGE);
}

// ---- Attachment ----

class Attachment : public PanelMacroPages {
 protected:
  void SetUp() override {
    PanelMacroPages::SetUp();
    Open(MACRO_ATTACHMENT_PAGE);
    EXPECT_TRUE(Has(Sent(), "add Macro@Attachment@Xpt Attachment Mode"));
    Push("Macro@Attachment@Xpt Attachment Mode#Button Mode");
    EXPECT_TRUE(Has(Sent(), "add Macro@Attachment@List"));
    EXPECT_TRUE(Has(page_test::Handled(), "LOCAL@Macro@Attach@Attach@Xpt Attachment Mode#Button Mode"));
  }
  // A list value in a pass of the main loop: the page fills its list at the pass's tick.
  void List(const std::string& value) {
    Push("Macro@Attachment@List#" + value);
    Tick();
  }
  // Module and button columns of list 1.
  static std::vector<std::string> Entries() { return Rows(1, 2); }
};

TEST_F(Attachment, ALongListKeepsKeyOrderAcrossPassesWithReplacementsAndRemovals) {
  // One key a pair number (button mode compares it too), 400 of them out of order in one pass.
  std::map<int32_t, int32_t> want;  // pair number: macro
  const auto line = [](int32_t pair, int32_t macro) {
    return "Macro@Attachment@List#0,1,0," + std::to_string(macro) + ",Pre," + std::to_string(pair) + ",0,0";
  };
  std::vector<std::string> lines;
  for (int32_t k = 0; k < 400; ++k) {
    const int32_t pair = k * 263 % 400;
    lines.push_back(line(pair, pair % 250 + 1));
    want[pair] = pair % 250 + 1;
  }
  Push(lines);
  Tick();
  const auto expect_rows = [&want] {
    ASSERT_EQ(Entries().size(), want.size());
    int32_t row = 0;
    for (const auto& [pair, macro] : want) ASSERT_EQ(Cell(1, 3, row++), std::to_string(macro)) << "pair " << pair;
  };
  expect_rows();
  // Then a pass at a time: every fourth key given another macro, every fifth removed, new ones.
  lines.clear();
  for (int32_t pair = 0; pair < 400; pair += 4) {
    lines.push_back(line(pair, 250 - pair % 100));
    want[pair] = 250 - pair % 100;
  }
  for (int32_t pair = 0; pair < 400; pair += 5) {
    lines.push_back(line(pair, 0));
    want.erase(pair);
  }
  for (int32_t pair = 400; pair < 450; ++pair) {
    lines.push_back(line(pair, 7));
    want[pair] = 7;
  }
  for (size_t from = 0; from < lines.size(); from += 129) {
    Push(std::vector<std::string>(lines.begin() + from, lines.begin() + std::min(lines.size(), from + 129)));
    Tick();
  }
  expect_rows();
  EXPECT_EQ(page_test::KnobWithId(1)->maximum, static_cast<int32_t>(want.size()));
}

TEST_F(Attachment, EntriesKeepTheirSortOrderAndAreReplacedAndRemoved) {
  List("5,258,4,12,Post,7,0,0");   // M/E-1 XPT
  List("0,1,0,3,Pre,0,0,0");       // P/P XPT
  List("1,1,258,5,Only,0,0,0");    // P/P Trans, sub 0x0102
  List("1,1,513,4,Only,0,0,0");    // P/P Trans, sub 0x0201: its low byte first, so before 0x0102
  List("20,9,0,6,Pre,0,0,0");      // AUX-1
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1|P/P XPT", "2|P/P Trans", "3|P/P Trans", "4|M/E-1 XPT",
                                                 "5|AUX-1"}));
  EXPECT_EQ(Cell(1, 3, 1), "4");
  EXPECT_EQ(Cell(1, 3, 2), "5");
  // Out of range, unknown module, unknown button: dropped.
  for (const char* bad : {"5,258,4,12,Post,4000,0,0", "5,258,4,12,Post,7,65536,0", "5,258,4,251,Post,7,0,0",
                          "200,1,0,3,Pre,0,0,0", "5,4095,4,12,Post,7,0,0", "5,258,4"})
    List(bad);
  EXPECT_EQ(Entries().size(), 5u);
  List("5,258,4,12,Post,7,0,65535");  // the highest third value is taken
  List("5,258,4,40,Pre,7,0,0");  // the same key replaces
  EXPECT_EQ(Entries().size(), 5u);
  EXPECT_EQ(Cell(1, 3, 3), "40");
  List("1,1,513,0,Only,0,0,0");  // macro 0 removes it
  EXPECT_EQ(Entries(), (std::vector<std::string>{"1|P/P XPT", "2|P/P Trans", "3|M/E-1 XPT", "4|AUX-1"}));
  // The header names the current entry.
  DispatchMessage(LMSG_LISTSEL, 1, 2, 0, 0);
  Tick();
  EXPECT_TRUE(ShowsText(105, 80, "Block : M/E-1 XPT", 2, 0xFFFFFF));
  EXPECT_TRUE(Has(page_test::Handled(), "LOCAL@Macro@Attach@Attach@M/E-1#true"));
}

// The current entry follows its entry when one before it comes or goes: the header, the knob, the
// list row and what Delete removes stay on it.
TEST_F(Attachment, TheCurrentEntryStaysOnItsEntryWhenOthersComeAndGo) {
  List("0,1,0,3,Pre,0,0,0");      // P/P XPT
  List("5,258,4,12,Post,7,0,0");  // M/E-1 XPT
  List("20,9,0,6,Pre,0,0,0");     // AUX-1
  DispatchMessage(LMSG_LISTSEL, 1, 1, 0, 0);
  Tick();
  struct Case {
    const char* value;
    int32_t row;
  } cases[] = {
      {"0,1,0,0,Pre,0,0,0", 0},   // the entry before it removed
      {"0,1,0,3,Pre,0,0,0", 1},   // and attached again
      {"20,9,0,0,Pre,0,0,0", 1},  // the one after it removed
  };
  for (const Case& c : cases) {
    List(c.value);
    EXPECT_EQ(List_GetCurrentRow(1), c.row) << c.value;
    EXPECT_EQ(page_test::KnobWithId(1)->value, static_cast<double>(c.row + 1)) << c.value;
    EXPECT_TRUE(ShowsText(105, 80, "Block : M/E-1 XPT", 2, 0xFFFFFF)) << c.value;
  }
  Sent();
  TouchButton(53);
  TouchPaneKey(kYes);
  EXPECT_EQ(page_test::Starting(Sent(), "put Macro@Attachment@Delete#"),
            std::vector<std::string>{"put Macro@Attachment@Delete#5,1,2,0,4,12,1,0,7,0,0,0,0"});
}

TEST_F(Attachment, TheOperatorDeletesClearsAndSwitchesTheMode) {
  List("5,258,772,12,Post,7,0,0");
  List("0,1,0,3,Pre,0,0,0");
  Knob(1, 3);  // above the entry count: ignored
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  Knob(1, 2);
  TouchButton(53);
  ASSERT_NE(page_test::TopPane(), nullptr);
  TouchPaneKey(kYes);
  EXPECT_TRUE(Has(Sent(), "put Macro@Attachment@Delete#5,1,2,3,4,12,1,0,7,0,0,0,0"));
  TouchButton(54);
  TouchPaneKey(kYes);
  EXPECT_TRUE(Has(Sent(), "put Macro@Attachment@All Clear#true"));
  Push("Macro@Attachment@All Clear#true");
  EXPECT_EQ(List_GetRowCount(1), 0);

  List("0,1,0,3,Pre,0,0,0");
  TouchButton(51);  // Aux: no entries
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  EXPECT_EQ(page_test::ButtonOf(49) != nullptr, !build::FourMe);

  TouchButton(37);  // the mode already set
  EXPECT_EQ(page_test::TopPane(), nullptr);
  TouchButton(38);
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_STREQ(page_test::TopPane()->title, "Xpt Attachment Mode");
  TouchPaneKey(kYes);
  EXPECT_TRUE(Has(Sent(), "put Macro@Attachment@Xpt Attachment Mode#Pair Mode"));
}

// Each block key makes its block's first entry current and is the one lit; the header names the
// entry's block and button, and the knob runs over the entries.
TEST_F(Attachment, EachBlockKeyFindsItsFirstEntry) {
  List("0,1,0,3,Pre,0,0,0");   // P/P XPT
  List("5,258,4,12,Post,7,0,0");  // M/E-1 XPT
  List("20,9,0,6,Pre,0,0,0");  // AUX-1
  List("21,9,0,7,Pre,0,0,0");  // AUX-2
  List("22,1,0,8,Pre,0,0,0");  // Keyer1
  EXPECT_EQ(page_test::KnobWithId(1)->minimum, 1.0);
  EXPECT_EQ(page_test::KnobWithId(1)->maximum, 5.0);
  struct Case {
    int32_t key;
    const char* block;
    int32_t row;
    const char* module;
  } cases[] = {
      {51, "Aux", 2, "AUX-1"}, {52, "Others", 4, "Keyer1"}, {33, "M/E-1", 1, "M/E-1 XPT"}, {50, "P/P", 0, "P/P XPT"},
  };
  for (const Case& c : cases) {
    page_test::Handled().clear();
    TouchButton(c.key);
    Tick();
    EXPECT_EQ(List_GetCurrentRow(1), c.row) << c.block;
    EXPECT_EQ(page_test::KnobWithId(1)->value, static_cast<double>(c.row + 1)) << c.block;
    EXPECT_TRUE(Has(page_test::Handled(), std::string("LOCAL@Macro@Attach@Attach@") + c.block + "#true")) << c.block;
    EXPECT_TRUE(ShowsText(105, 80, (std::string("Block : ") + c.module).c_str(), 2, 0xFFFFFF)) << c.block;
    EXPECT_TRUE(ShowsText(275, 80, ("Button : " + Cell(1, 2, c.row)).c_str(), 2, 0xFFFFFF)) << c.block;
  }
}

// Pair mode names a crosspoint by its pair, and its partner below 301; the M/E transition modules
// compare the sub code's low byte first.
TEST_F(Attachment, PairNamesAndTheTransitionOrder) {
  Push("Macro@Attachment@Xpt Attachment Mode#Pair Mode");
  List("0,1,0,3,Pre,12,300,0");
  List("0,1,0,4,Pre,13,301,0");
  const std::string first = Cell(1, 2, 0), second = Cell(1, 2, 1);
  EXPECT_EQ(first.substr(first.size() - std::min(first.size(), size_t{12})), " Pair 12&300");
  EXPECT_EQ(second.substr(second.size() - std::min(second.size(), size_t{8})), " Pair 13");
  Push("Macro@Attachment@All Clear#true");
  for (int32_t module : {6, 7, 8, 75, 76, 77}) {
    List(std::to_string(module) + ",1,258,5,Only,0,0,0");
    List(std::to_string(module) + ",1,513,4,Only,0,0,0");
    ASSERT_EQ(List_GetRowCount(1), 2) << module;
    EXPECT_EQ(Cell(1, 3, 0), "4") << module;  // sub 0x0201 before 0x0102
    EXPECT_EQ(Cell(1, 3, 1), "5") << module;
    Push("Macro@Attachment@All Clear#true");
  }
}

// The four-M/E panel has no M/E-5 bank: its module table lacks the M/E-5 crosspoint and
// transition modules, its crosspoint table ends at row 326 and its transition groups at 15, so an
// attachment naming one of those is dropped there and taken on the five-M/E panel.
TEST_F(Attachment, TheBanksOfTheBuildDecideWhichButtonsCanBeNamed) {
  struct Case {
    const char* value;
    bool five_only;
  } cases[] = {
      {"0,326,0,3,Pre,0,0,0", false},      // the last crosspoint row of both
      {"0,327,0,3,Pre,0,0,0", true},       // crosspoint rows 327 .. 345
      {"0,345,0,3,Pre,0,0,0", true},
      {"6,3585,0,3,Pre,0,0,0", false},     // M/E-1 transition group 15
      {"6,3841,0,3,Pre,0,0,0", true},      // group 16
      {"79,1,0,3,Pre,0,0,0", true},        // M/E-5 XPT
      {"80,1,0,3,Pre,0,0,0", true},        // M/E-5 Trans
      {"81,1,0,3,Pre,0,0,0", true},
      {"74,1,0,3,Pre,0,0,0", false},       // M/E-4 XPT
  };
  for (const Case& c : cases) {
    Push("Macro@Attachment@All Clear#true");
    List(c.value);
    EXPECT_EQ(List_GetRowCount(1), build::FourMe && c.five_only ? 0 : 1) << c.value;
  }
}

// ---- MACRO Timeline ----

TEST_F(PanelMacroPages, ActionAssignAndRewindActionSetTheTimelinesActions) {
  Open(MACRO_TIMELINE_ASSIGN_PAGE);
  std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "put Device@MACRO Timeline@Tally Back#true"));
  EXPECT_TRUE(Has(sent, "add Device@MACRO Timeline@Action Assign"));
  DispatchMessage(LMSG_LISTSEL, 2, 1, 0, 0);
  ASSERT_NE(page_test::KnobWithId(3), nullptr);  // the number knob comes with a numbered row
  EXPECT_STREQ(page_test::KnobWithId(3)->label, "Take No");
  Knob(3, 12);
  EXPECT_EQ(Cell(2, 1, 1), "Take-12");
  TouchButton(49);
  EXPECT_TRUE(Has(Sent(), "put Device@MACRO Timeline@Action Assign#2,12"));
  DispatchMessage(LMSG_LISTSEL, 2, 2, 0, 0);  // Take All: no number knob
  EXPECT_EQ(page_test::KnobWithId(3), nullptr);
  DispatchMessage(LMSG_LISTSEL, 2, 1, 0, 0);
  Push("Device@MACRO Timeline@Action Assign#3,5");
  Tick();
  EXPECT_EQ(Cell(1, 0, 0), "Take All");
  Push({"Device@MACRO Timeline@Action Assign#5,1", "Device@MACRO Timeline@Action Assign#1,251"});
  Tick();
  EXPECT_EQ(Cell(1, 0, 0), "Take All");
  // Each reported value shows its row's text; a negative number, or one outside 1..250 for the
  // numbered actions, changes nothing.
  struct Report {
    const char* value;
    const char* shown;
  } reports[] = {{"1,7", "Recall-7"}, {"2,250", "Take-250"}, {"0,0", "No Action"}, {"2,0", "No Action"},
                 {"3,-1", "No Action"}, {"1,1", "Recall-1"}};
  for (const Report& r : reports) {
    Push(std::string("Device@MACRO Timeline@Action Assign#") + r.value);
    Tick();
    EXPECT_EQ(Cell(1, 0, 0), r.shown) << r.value;
  }

  TouchButton(51);
  Pass();
  ASSERT_EQ(CurrentPageId, MACRO_TIMELINE_REWIND_PAGE);
  sent = Sent();
  EXPECT_TRUE(Has(sent, "put Device@MACRO Timeline@Tally Back#false"));
  EXPECT_TRUE(Has(sent, "remove Device@MACRO Timeline@Action Assign"));
  EXPECT_TRUE(Has(sent, "add Device@MACRO Timeline@Rewind Action"));
  DispatchMessage(LMSG_LISTSEL, 2, 1, 0, 0);
  TouchButton(49);
  EXPECT_TRUE(Has(Sent(), "put Device@MACRO Timeline@Rewind Action#0,0"));
}

// ---- On Line Edit ----

constexpr const char kItem[] = "Macro@Reg@On Line Edit@";
std::string Put(const std::string& item, const std::string& value) { return std::string("put ") + kItem + item + "#" + value; }
std::string Value(const std::string& item, const std::string& value) { return std::string(kItem) + item + "#" + value; }

class OnLineEdit : public PanelMacroPages {
 protected:
  void Enter(int32_t reg = 7) {
    MacroEditRegister = reg;
    MenuMacroEditFlag = 1;
    Open(MACRO_ONLINE_EDIT_PAGE);
  }
  void Data(const std::string& line) { Push(Value("Current Work Register Event Data", line)); }
  // The work event and events 1..3 (event 3 with a Continue line).
  void FillEvents() {
    Data("0,0,Event?,MECut,ME?,ME1");
    Data("1,0,Event?,MECut,ME?,ME2");
    Data("2,0,Event?,KeyCut,ME?,ME1,Key?,Key1");
    Data("3,0,Event?,MEXpt,ME?,ME1,Bus?,A");
    Data("3,1,Continue?,MEXpt,ME?,ME2,Bus?,B");
  }
  // In edit mode with inserts allowed and room left, the events filled and event 2 chosen.
  void EnterEditingEventTwo() {
    Enter();
    Push({Value("Remain Macro Event Cell", "4502"), Value("Macro Insert Mode", "Edit Insert"),
          Value("Insert Enable Flag", "true")});
    Push(Value("Macro Edit Mode", "true"));
    FillEvents();
    Push({Value("Current Macro Register Info", "2/3"), Value("Macro Event Edit Range", "2,2")});
  }
};

TEST_F(OnLineEdit, EntryNeedsTheNamesAndSubscribesInOrder) {
  MenuMacroEditFlag = 0;
  EXPECT_EQ(Show(MACRO_ONLINE_EDIT_PAGE), MACRO_FILE_PAGE);  // the page engine builds the file page
  EXPECT_EQ(MacroOnLineEdit_Create(1), -1);
  EXPECT_EQ(RequestedPageId, MACRO_FILE_PAGE);
  RequestedPageId = 0;
  Sent();
  Enter();
  const std::vector<std::string> sent = page_test::Containing(Sent(), kItem);
  EXPECT_EQ(sent, (std::vector<std::string>{
                      std::string("add ") + kItem + "Macro Edit Mode", std::string("add ") + kItem + "Remain Macro Event Cell",
                      std::string("add ") + kItem + "Current Macro Register Info",
                      std::string("add ") + kItem + "Macro Event Edit Range", std::string("add ") + kItem + "Macro Insert Mode",
                      std::string("add ") + kItem + "Insert Enable Flag",
                      std::string("add ") + kItem + "Current Work Register Event Data",
                      std::string("add ") + kItem + "Current Work Register Modify Flag", Put("Recall", "7")}));
  Show(MACRO_FILE_PAGE);
  const std::vector<std::string> leaving = page_test::Containing(Sent(), kItem);
  ASSERT_EQ(leaving.size(), 10u);
  EXPECT_EQ(leaving[0], Put("Macro Edit Mode", "false"));
  EXPECT_EQ(leaving[1], std::string("remove ") + kItem + "Recall");
  EXPECT_EQ(MacroEditRegister, 0);
  EXPECT_EQ(MenuMacroEditFlag, 0);
}

// The switcher's recalled register and its edit mode: a change starts the page's copy over (the
// store released, the other item asked again), a report of what the page holds changes nothing.
TEST_F(OnLineEdit, ARecallOfAnotherRegisterOrEditModeComingOnStartsTheStoreOver) {
  SafeStrCopy(MacroEditNames[6], "SEVEN", ONLINE_EDIT_NAME_SIZE);
  SafeStrCopy(MacroEditNames[11], "TWELVE", ONLINE_EDIT_NAME_SIZE);
  Enter();
  const std::string ask_mode = std::string("add ") + kItem + "Macro Edit Mode";
  const std::string ask_register = std::string("add ") + kItem + "Recall";
  struct Case {
    std::string value;
    std::vector<std::string> sent;  // empty: the store is kept
    const char* header;
  } cases[] = {
      {Value("Recall", "7"), {}, "7     Name: SEVEN"},
      {Value("Recall", "12"), {ask_mode}, "12    Name: TWELVE"},
      {Value("Recall", "12"), {}, "12    Name: TWELVE"},
      {Value("Recall", "251"), {}, "12    Name: TWELVE"},  // no such register
      {Value("Macro Edit Mode", "true"), {ask_register}, "12    Name: TWELVE"},
      {Value("Macro Edit Mode", "true"), {}, "12    Name: TWELVE"},
      {Value("Recall", "7"), {ask_mode}, "7     Name: SEVEN"},
      {Value("Macro Edit Mode", "false"), {}, "7     Name: SEVEN"},
      {Value("Macro Edit Mode", "true"), {ask_register}, "7     Name: SEVEN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    FillEvents();
    ASSERT_EQ(List_GetRowCount(1), 4);
    Sent();
    Push(c.value);
    EXPECT_EQ(page_test::Containing(Sent(), kItem), c.sent);
    EXPECT_EQ(List_GetRowCount(1), c.sent.empty() ? 4 : 0);
    EXPECT_EQ(List_GetRowCount(2), c.sent.empty() ? 1 : 0);
    EXPECT_TRUE(ShowsText(100, 88, c.header, 3, 0xFFFFFF));
  }
  EXPECT_EQ(MacroEditRegister, 7);
}

TEST_F(OnLineEdit, LinesFillTheListsInEventOrder) {
  Enter();
  Data("2,0,Event?,MECut,ME?,ME3");  // before the work register's event: dropped
  EXPECT_EQ(List_GetRowCount(1), 0);
  Data("0,0,Event?,MECut,ME?,ME1");
  Data("2,0,Event?,MECut,ME?,ME3");  // no event 1 yet: dropped
  Data("1,0,Event?,MECut,ME?,ME2");
  Data("2,0,Event?,PatternLimit,ME?,ME1,Status?,On");
  Data("2,1,Continue?,PatternLimit,ME?,ME2,Status?,Off");
  Data("4,1,Continue?,MECut,ME?,ME2");  // no event 4
  Data("1,-1,Event?,MECut,ME?,ME2");    // negative line
  EXPECT_EQ(Rows(2, 3), std::vector<std::string>{"Event|MECut|ME1"});
  EXPECT_EQ(Rows(1, 4), (std::vector<std::string>{"1|Event 1|MECut|ME2", "2|Event 2|PatternLimit|ME1 ToOff",
                                                  "3|Continue|PatternLimit|ME2 ToOn"}));
  // A new line 0 of event 1 releases the event after event 0 and stays in its place.
  Data("1,0,Event?,KeyCut,ME?,ME4");
  EXPECT_EQ(Rows(1, 3), (std::vector<std::string>{"1|Event 1|KeyCut", "2|Event 2|PatternLimit",
                                                  "3|Continue|PatternLimit"}));
  testing::internal::CaptureStdout();
  Data("3");
  Data("0,0,Event?");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Split words error!\n"), std::string::npos);
  EXPECT_EQ(Rows(2, 3), std::vector<std::string>{"||"});  // after the kind's missing separator
  // A value longer than the data keeps within 255 characters.
  Data("0,0,Event?,MECut,ME?," + std::string(200, 'x') + ",Y?," + std::string(100, 'y'));
  EXPECT_EQ(Cell(2, 2, 0).size(), 255u);
}

// A smaller event count releases the events behind it; knob 1 scrolls list 1 unless ALL is on.
TEST_F(OnLineEdit, AShorterRegisterReleasesTheEventsBehindAndTheKnobScrollsTheList) {
  Enter();
  FillEvents();
  for (const char* l : {"4,0,Event?,MECut,ME?,ME1", "5,0,Event?,MECut,ME?,ME2", "6,0,Event?,MECut,ME?,ME3",
                        "7,0,Event?,MECut,ME?,ME4"})
    Data(l);
  Push(Value("Current Macro Register Info", "2/7"));
  ASSERT_EQ(List_GetRowCount(1), 8);
  const KnobObject* k = page_test::KnobWithId(1);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->maximum, 3);
  DispatchMessage(LMSG_KNOBVAR, 1, 3, 1, 0);
  EXPECT_EQ(List_GetTopRow(1), 2);
  List_SetAll(1, 1);
  DispatchMessage(LMSG_KNOBVAR, 1, 1, 1, 0);
  EXPECT_EQ(List_GetTopRow(1), 2);
  List_SetAll(1, 0);
  Push(Value("Current Macro Register Info", "2/3"));
  EXPECT_EQ(Rows(1, 2), (std::vector<std::string>{"1|Event 1", "2|Event 2", "3|Event 3", "4|Continue"}));
  Push(Value("Remain Macro Event Cell", "100"));  // the info itself leaves the header as it is
  EXPECT_TRUE(ShowsText(310, 88, "Current Event No: 2", 3, 0xFFFFFF));
}

TEST_F(OnLineEdit, ModifyFlagsAskForTheChangedEventsInOrder) {
  Enter();
  Sent();
  Push(Value("Current Work Register Modify Flag", "1010"));
  EXPECT_EQ(page_test::Containing(Sent(), kItem),
            (std::vector<std::string>{Put("Current Work Register Event Data", "0"),
                                      std::string("add ") + kItem + "Current Macro Register Info",
                                      std::string("add ") + kItem + "Macro Event Edit Range",
                                      Put("Current Work Register Event Data", "0"),
                                      Put("Current Work Register Event Data", "2")}));
  Push(Value("Current Work Register Modify Flag", "0" + std::string(300, '1')));
  const auto asked = page_test::Starting(Sent(), Put("Current Work Register Event Data", ""));
  EXPECT_EQ(asked.size(), 99u);
}

TEST_F(OnLineEdit, EditModeRangesGreyTheKeysAndTheAllKeySendsTheRange) {
  Enter();
  Push({Value("Remain Macro Event Cell", "2500"), Value("Macro Insert Mode", "Edit Insert"),
        Value("Insert Enable Flag", "true")});
  FillEvents();
  Push(Value("Current Macro Register Info", "3/3"));
  Push(Value("Macro Edit Mode", "true"));
  FillEvents();  // the store was released as edit mode came on
  Push({Value("Current Macro Register Info", "3/3"), Value("Macro Event Edit Range", "2,4")});
  EXPECT_TRUE(ShowsText(310, 88, "From:   2   To:   4", 3, 0xFFFFFF));
  EXPECT_TRUE(ShowsText(520, 88, "Remaining Memory: 50.0%", 3, 0xFFFFFF));
  for (int32_t id : {49, 50, 52, 53, 54}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_FALSE(Greyed(51));
  EXPECT_EQ(List_GetCellAttr(1, 0, 1), 3);  // events 2 and 3 with its Continue line
  EXPECT_EQ(List_GetCellAttr(1, 0, 3), 3);
  EXPECT_EQ(List_GetCellAttr(1, 0, 0), 0);
  Sent();
  TouchButton(51);
  EXPECT_TRUE(Has(Sent(), Put("Delete", "2,4")));
  Push(Value("Macro Event Edit Range", "3,3"));
  TouchButton(51);
  EXPECT_TRUE(Has(Sent(), Put("Delete", "3,3")));
  EXPECT_FALSE(Greyed(52));
  TouchButton(52);
  EXPECT_TRUE(Has(Sent(), Put("Modify", "3,3")));
  Push(Value("Macro Event Edit Range", "0,0"));
  for (int32_t id : {49, 50, 51, 52}) EXPECT_TRUE(Greyed(id)) << id;

  List_SetAll(1, 1);
  DispatchMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
  EXPECT_TRUE(Has(Sent(), Put("Macro Event Edit Range", "1,99")));
  List_SetAll(1, 0);  // ALL off again: back to one event
  DispatchMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
  EXPECT_TRUE(Has(Sent(), Put("Macro Event Edit Range", "0,0")));
  Push(Value("Macro Edit Mode", "false"));
  List_SetAll(1, 1);
  DispatchMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
  EXPECT_EQ(List_IsAll(1), 0);  // springs back outside edit mode
  EXPECT_TRUE(page_test::Containing(Sent(), "Edit Range#").empty());
}

// Between the first and the last event <Prev and >Next step the switcher's run and the insert keys
// send their place; the header gives the remaining cells as a share of 5000.
TEST_F(OnLineEdit, PrevAndNextStepTheRunAndTheHeaderShowsTheRemainingShare) {
  EnterEditingEventTwo();
  EXPECT_TRUE(ShowsText(520, 88, "Remaining Memory: 90.0%", 3, 0xFFFFFF));
  EXPECT_FALSE(Greyed(53));
  EXPECT_FALSE(Greyed(54));
  Sent();
  TouchButton(53);
  TouchButton(54);
  EXPECT_EQ(page_test::Starting(Sent(), Put("Run", "")),
            (std::vector<std::string>{Put("Run", "Previous"), Put("Run", "Next")}));
  // One event chosen: both insert keys send their place.
  TouchButton(49);
  TouchButton(50);
  EXPECT_EQ(page_test::Starting(Sent(), Put("Insert", "")),
            (std::vector<std::string>{Put("Insert", "Before"), Put("Insert", "After")}));
}

// With one event chosen in edit mode every key is free; each report that takes away a condition of
// the insert keys (Edit Insert mode, the enable flag, a free cell, room for another event) greys
// them (Modify too, for the mode) at the next button rules, and the report that gives it back frees
// them; other texts of the two flags change nothing.
TEST_F(OnLineEdit, EachInsertConditionTheSwitcherReportsGreysAndFreesTheInsertKeys) {
  EnterEditingEventTwo();
  const auto greyed = [] {
    std::vector<int32_t> ids;
    for (int32_t id = 49; id <= 54; ++id)
      if (Greyed(id)) ids.push_back(id);
    return ids;
  };
  ASSERT_EQ(greyed(), std::vector<int32_t>{});
  // The remaining cells and the register info are followed by a report that runs the rules.
  const std::string rules = Value("Insert Enable Flag", "true");
  struct Case {
    std::vector<std::string> takes, gives;
    std::vector<int32_t> greyed;
  } cases[] = {
      {{Value("Macro Insert Mode", "Auto Insert")}, {Value("Macro Insert Mode", "Edit Insert")}, {49, 50, 52}},
      {{Value("Insert Enable Flag", "false")}, {Value("Insert Enable Flag", "true")}, {49, 50}},
      {{Value("Remain Macro Event Cell", "0"), rules}, {Value("Remain Macro Event Cell", "4502"), rules}, {49, 50}},
      {{Value("Current Macro Register Info", "2/99"), rules}, {Value("Current Macro Register Info", "2/3"), rules},
       {49, 50}},
      {{Value("Macro Insert Mode", "Insert")}, {}, {}},
      {{Value("Insert Enable Flag", "TRUE")}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.takes[0]);
    Push(c.takes);
    EXPECT_EQ(greyed(), c.greyed);
    if (c.gives.empty()) continue;
    Push(c.gives);
    EXPECT_EQ(greyed(), std::vector<int32_t>{});
  }
  Push(Value("Macro Insert Mode", "Auto Insert"));
  Push(Value("Macro Insert Mode", "Insert"));  // still Auto Insert
  EXPECT_EQ(greyed(), (std::vector<int32_t>{49, 50, 52}));
  Push({Value("Macro Insert Mode", "Edit Insert"), Value("Insert Enable Flag", "false")});
  Push(Value("Insert Enable Flag", "TRUE"));  // still off
  EXPECT_EQ(greyed(), (std::vector<int32_t>{49, 50}));
}

TEST_F(OnLineEdit, ValuesWhileTheScreenSaverShowsAreIgnored) {
  Enter();
  MenuMacroEditFlag = 1;  // waking rebuilds the page
  ScreenSaverStartRequest = 1;
  ScreenSaverTick(10);
  ASSERT_EQ(ScreenSaver_IsActive(), 1);
  Data("0,0,Event?,MECut,ME?,ME1");
  EXPECT_EQ(List_GetRowCount(2), 0);
  ScreenSaverWake();
  Tick();
  Data("0,0,Event?,MECut,ME?,ME1");
  EXPECT_EQ(List_GetRowCount(2), 1);
}

}  // namespace
