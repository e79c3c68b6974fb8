// The key Signal Select pages: the keyer's items from the title path, the choice a touch or Set Xpt
// sends by target and key source, the bank's button table, the status rows and the open page code.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_panel/xpt_harness.h"

namespace {

using namespace xpt_test;

constexpr uint32_t kSignalSelect = 0x11300000, kDsk3 = 0x14300000, kKey5 = 0x15100000, kTypeSignal = 0x11310003,
                   kTableButton = 0x73220001;
constexpr int32_t kListY = 76;

class XptSignalSelect : public XptPageTest {
 protected:
  // The lines about the cross-point items and the keyer.
  std::vector<std::string> XptLines() {
    std::vector<std::string> out;
    for (const std::string& l : Sent())
      if (l.find("Xpt Assign") != std::string::npos || l.find("Key Source") != std::string::npos ||
          l.find("M/E Output Assign") != std::string::npos)
        out.push_back(l);
    return out;
  }
  // The same from the first line of the page's own entry (the bank side column reads too).
  std::vector<std::string> EntryLines() {
    std::vector<std::string> lines = XptLines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == "add " + Xpt("Side Flags Button Assign")) return {lines.begin() + i, lines.end()};
    return lines;
  }
  void TouchPair(int32_t row) { TouchRow(130, kListY, 15, row); }
  void TouchTypeRow(int32_t row) { TouchRow(400, kListY, 10, row); }
};

TEST_F(XptSignalSelect, EntrySubscribesTheSharedListsAndTheKeyersItems) {
  AllPageDisplayOn = 1;
  Show(kSignalSelect);
  EXPECT_EQ(EntryLines(), (std::vector<std::string>{
                            "add " + Xpt("Side Flags Button Assign"), "add " + Xpt("Xpt Shift Mode"),
                            "read " + Xpt("Source@List"), "read " + Xpt("Assign"), "read " + kMeOutputAssign,
                            "add " + Xpt("Inhibit"), "add M/E-1@Key3@Type@Key Source",
                            "add M/E-1@Status@Xpt Assign@K3F", "add M/E-1@Status@Xpt Assign@K3S"}));
  Show(kDsk3);
  const std::vector<std::string> dsk = XptLines();
  EXPECT_TRUE(Has(dsk, "add PGM/PST@Status@Xpt Assign@K3F"));
  EXPECT_TRUE(Has(dsk, "add PGM/PST@DSK3@Type@Key Source"));
  Show(kKey5);
  EXPECT_TRUE(Has(XptLines(), "add M/E-1@Status@Xpt Assign@K5F"));
  EXPECT_EQ(Page_CurrentRecord()->comp[1].argument, 1u);
}

TEST_F(XptSignalSelect, SplitWithTargetSourceSendsTheKeySignalOfTheTouchedPair) {
  AllPageDisplayOn = 1;
  KeySignalSide = 1;
  Show(kSignalSelect);
  Report("M/E-1@Key3@Type@Key Source", "Split");
  EXPECT_FALSE(Greyed(51));
  Sent();
  TouchPair(11);
  EXPECT_EQ(XptLines(), (std::vector<std::string>{"put M/E-1@Status@Xpt Assign@K3S#12,KeySrc",
                                                  "read M/E-1@Status@Xpt Assign@K3S"}));
  // A one-field source status turns video on.
  Report("M/E-1@Status@Xpt Assign@K3S", "20");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@FillSource@Video#true"));
  EXPECT_EQ(List_GetCurrentRow(1), 19);
}

// A change of target or of Video makes the target's status row current and sends its choice at
// once; the column that is not being chosen is greyed.
TEST_F(XptSignalSelect, TargetAndVideoSendTheChoiceOfTheNewTargetsStatusRow) {
  AllPageDisplayOn = 1;
  KeySignalSide = 0;
  Handled().clear();
  Show(kSignalSelect);
  // Video is kept for the whole run: the page shows it at entry.
  const bool video = Has(LocalPosts(), "LOCAL@FillSource@Video#true");
  const std::string pair8 = video ? "8" : "8,KeySrc", other8 = video ? "8,KeySrc" : "8";
  Report("M/E-1@Key3@Type@Key Source", "Split");
  Report({{"M/E-1@Status@Xpt Assign@K3F", "5"}, {"M/E-1@Status@Xpt Assign@K3S", "8,KeySrc"}});
  EXPECT_TRUE(Greyed(51));
  Sent();
  Handled().clear();

  // The choice of a status item, and the page's look for a target: its status row current, the
  // other side's column grey, Video usable only for the source.
  const auto sends = [](const std::string& status, const std::string& value) {
    return std::vector<std::string>{"put M/E-1@Status@Xpt Assign@" + status + "#" + value,
                                    "read M/E-1@Status@Xpt Assign@" + status};
  };
  const auto shows = [this](int32_t target, int32_t row, int32_t grey_column) {
    EXPECT_EQ(KeySignalSide, target);
    EXPECT_EQ(List_GetCurrentRow(1), row);
    EXPECT_EQ(Attr(1, 30, grey_column) & 1, 1);
    EXPECT_EQ(Attr(1, 30, 5 - grey_column) & 1, 0);
    EXPECT_EQ(Greyed(51), target == 0);
  };

  TouchButton(50);
  shows(1, 7, 2);
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@FillSource@Assign#Source"));
  EXPECT_EQ(XptLines(), sends("K3S", pair8));
  // Video over and back: each press sends the source row's choice.
  for (const std::string& sent : {other8, pair8}) {
    TouchButton(51);
    EXPECT_EQ(XptLines(), sends("K3S", sent));
  }

  TouchButton(49);
  shows(0, 4, 3);
  EXPECT_EQ(XptLines(), sends("K3F", "5"));
  // The target in force does nothing.
  TouchButton(49);
  EXPECT_TRUE(XptLines().empty());
}

TEST_F(XptSignalSelect, SelfGreysTheSourceColumnAndSendsOnlyTheFill) {
  AllPageDisplayOn = 1;
  KeySignalSide = 1;
  Show(kSignalSelect);
  Report("M/E-1@Key3@Type@Key Source", "Self");
  // The current row is kept for the whole run: start away from the rows touched below.
  Knob(1, 1);
  EXPECT_EQ(Attr(1, 30, 3) & 1, 1);
  EXPECT_EQ(Attr(1, 30, 2) & 1, 0);
  EXPECT_TRUE(Greyed(49));
  EXPECT_TRUE(Greyed(50));
  EXPECT_TRUE(Greyed(51));
  Sent();
  TouchPair(4);
  EXPECT_EQ(XptLines(), (std::vector<std::string>{"put M/E-1@Status@Xpt Assign@K3F#5",
                                                  "read M/E-1@Status@Xpt Assign@K3F"}));
  // An inhibited pair sends nothing.
  Report(Xpt("Inhibit"), "6,true");
  TouchPair(5);
  EXPECT_TRUE(XptLines().empty());
}

TEST_F(XptSignalSelect, TableModeSetsThePairOfTheChosenButton) {
  Show(kTypeSignal);
  Sent();
  Report(Xpt("Table Assign"), "M/E-2,Sub 4");
  EXPECT_TRUE(XptLines().empty());
  Report(Xpt("Table Assign"), "M/E-1,Sub 2");
  EXPECT_EQ(XptLines(), (std::vector<std::string>{"add " + Xpt("Table2 Button Assign@Assign/Inhibit"),
                                                  "read M/E-1@Status@Xpt Assign@K3F",
                                                  "read M/E-1@Status@Xpt Assign@K3S"}));
  Report(Xpt("Table2 Button Assign@Assign/Inhibit"), "5,40,false");
  EXPECT_EQ(CellOf(1, 1, 4), "40");
  // Once the bank has moved to table 3, the first table's values are not table 3's buttons.
  Report(Xpt("Table Assign"), "M/E-1,Sub 3");
  Report(Xpt("Table2 Button Assign@Assign/Inhibit"), "6,41,true");
  EXPECT_EQ(PnlXpt.buttons[3][6].pair, 0);
  EXPECT_EQ(PnlXpt.buttons[3][6].inhibit, 0);
  Report(Xpt("Table Assign"), "M/E-1,Sub 2");
  // A status of pair 40 makes the button that selects it current.
  TouchTypeRow(4);
  Report({{"M/E-1@Status@Xpt Assign@K3F", "40"}, {"M/E-1@Status@Xpt Assign@K3S", "40"}});
  EXPECT_EQ(List_GetCurrentRow(1), 4);
  Sent();
  TouchButton(51);
  EXPECT_EQ(XptLines(), (std::vector<std::string>{"put M/E-1@Status@Xpt Assign@K3F#40",
                                                  "read M/E-1@Status@Xpt Assign@K3F"}));
  // A button whose pair is not known yet sends nothing.
  TouchTypeRow(7);
  Tick(1000);
  TouchButton(51);
  EXPECT_TRUE(XptLines().empty());
  Show(kTableButton);
  EXPECT_TRUE(Has(Sent(), "remove " + Xpt("Table2 Button Assign@Assign/Inhibit")));
}

TEST_F(XptSignalSelect, TheTableItemIsRemovedOnExitAlsoAfterTheBankWentBackToMain) {
  Show(kTypeSignal);
  Report(Xpt("Table Assign"), "M/E-1,Sub 2");
  Report(Xpt("Table Assign"), "M/E-1,Main");
  Sent();
  Show(0x73220000);
  const std::vector<std::string> sent = Sent();
  EXPECT_EQ(Containing(sent, "remove " + Xpt("Table2 Button Assign@Assign/Inhibit")).size(), 1u);
  EXPECT_EQ(Containing(sent, "remove " + Xpt("Inhibit")).size(), 1u);
}

TEST_F(XptSignalSelect, MainModeSendsTheChosenRowWhateverTheStatusMoves) {
  Show(kTypeSignal);
  Sent();
  Report(Xpt("Table Assign"), "M/E-1,Main");
  Report(Xpt("Table Assign"), "M/E-1,Main");
  EXPECT_EQ(Containing(Sent(), "add " + Xpt("Inhibit")).size(), 1u);
  // While a status is unknown both are read again on every tick.
  for (int i = 0; i < 2; ++i) {
    Tick();
    EXPECT_EQ(XptLines(), (std::vector<std::string>{"read M/E-1@Status@Xpt Assign@K3F",
                                                    "read M/E-1@Status@Xpt Assign@K3S"}));
  }
  Report({{"M/E-1@Status@Xpt Assign@K3S", "3"}, {"M/E-1@Status@Xpt Assign@K3F", "1"}});
  Tick();
  Tick();
  EXPECT_TRUE(XptLines().empty());
  EXPECT_EQ(CellOf(2, 2, 1), "3");

  TouchTypeRow(6);
  Report("M/E-1@Status@Xpt Assign@K3F", "9");
  EXPECT_EQ(List_GetCurrentRow(1), 8);
  Sent();
  TouchButton(51);
  EXPECT_EQ(XptLines(), (std::vector<std::string>{"put M/E-1@Status@Xpt Assign@K3F#7",
                                                  "read M/E-1@Status@Xpt Assign@K3F"}));
  EXPECT_EQ(CellOf(2, 1, 0), "9");
  Report(Xpt("Inhibit"), "7,true");
  TouchButton(51);
  EXPECT_TRUE(XptLines().empty());

  Show(kTableButton);
  EXPECT_TRUE(Has(Sent(), "remove " + Xpt("Inhibit")));
}

// On Type > Signal Select the target and the assign choose what Set Xpt sends for the chosen row,
// and which column is grey; a changed pair builds the page again.
// One pair's inhibit value re-marks its row and greys again the column that is not being chosen.
TEST_F(XptSignalSelect, AnInhibitValueReMarksItsRowAndGreysTheUnchosenColumnAgain) {
  struct Case {
    bool type_page;
    int32_t target;      // 0 Fill, 1 Source
    int32_t assign_key;  // Type > Signal Select, target Source: 50 Key, 49 Video; 0 none
    const char* key_source;
    bool fill_grey, source_grey;  // columns 2 and 3 of the row
  };
  const Case cases[] = {
      {false, 1, 0, "Split", true, false},        {false, 0, 0, "Split", false, true},
      {false, 0, 0, "Self", false, true},         {false, 0, 0, "Auto Select", false, false},
      {true, 1, 49, "Split", false, true},        {true, 1, 50, "Split", true, false},
      {true, 0, 0, "Split", false, true},         {true, 0, 0, "Auto Select", false, false},
  };
  AllPageDisplayOn = 1;  // Signal Select is reached by its page number only
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type_page ? "Type " : "") + std::to_string(c.target) + " " +
                 std::to_string(c.assign_key) + " " + c.key_source);
    KeySignalSide = c.target;
    Show(c.type_page ? kTypeSignal : kSignalSelect);
    if (c.type_page) Report(Xpt("Table Assign"), "M/E-1,Main");
    if (c.assign_key) {
      Tick(1000);
      TouchButton(c.assign_key);
    }
    Report("M/E-1@Key3@Type@Key Source", c.key_source);
    Report(Xpt("Inhibit"), "30,false");
    EXPECT_EQ((Attr(1, 29, 2) & 1) != 0, c.fill_grey);
    EXPECT_EQ((Attr(1, 29, 3) & 1) != 0, c.source_grey);
  }
  // Back to Fill under Auto Select: the source follows the fill, no column is grey.
  KeySignalSide = 1;
  Show(kTypeSignal);
  Report(Xpt("Table Assign"), "M/E-1,Main");
  Report("M/E-1@Key3@Type@Key Source", "Auto Select");
  Tick(1000);
  TouchButton(33);
  ASSERT_EQ(KeySignalSide, 0);
  EXPECT_EQ(Attr(1, 29, 2) & 1, 0);
  EXPECT_EQ(Attr(1, 29, 3) & 1, 0);
  // In table mode the rows are buttons: a pair's inhibit value is not theirs.
  Show(kTypeSignal);
  Report(Xpt("Table Assign"), "M/E-1,Sub 2");
  Report(Xpt("Inhibit"), "30,true");
  EXPECT_EQ(PnlXpt.pairs[30].inhibit, 0);
}

// List 2 names the status pairs' sources: the Source row the key signal when the status says so.
TEST_F(XptSignalSelect, TheSourceRowNamesTheKeySignalOfAKeySourceStatus) {
  Show(kTypeSignal);
  Report({{Xpt("Source@List"), "3,Camera 3,CAM3,Orange"}, {Xpt("Source@List"), "4,Key 4,KEY4,Orange"}});
  Report(Xpt("Assign"), "8,3,4");
  Show(kTypeSignal);  // the page builds itself anew on a new name or pair
  Report(Xpt("Table Assign"), "M/E-1,Main");
  Report({{"M/E-1@Status@Xpt Assign@K3F", "8"}, {"M/E-1@Status@Xpt Assign@K3S", "8,KeySrc"}});
  Tick();
  EXPECT_EQ(CellOf(2, 3, 0), "CAM3");
  EXPECT_EQ(CellOf(2, 3, 1), "KEY4");
  Report("M/E-1@Status@Xpt Assign@K3S", "8");
  Tick();
  EXPECT_EQ(CellOf(2, 3, 1), "CAM3");
}

TEST_F(XptSignalSelect, TypeTargetAndAssignChooseWhatSetXptSends) {
  KeySignalSide = 0;
  Show(kTypeSignal);
  Report(Xpt("Table Assign"), "M/E-1,Main");
  Report({{"M/E-1@Status@Xpt Assign@K3F", "5"}, {"M/E-1@Status@Xpt Assign@K3S", "8"}});
  Report("M/E-1@Key3@Type@Key Source", "Split");
  EXPECT_EQ(GreyedOf({49, 50}), (std::vector<int32_t>{49, 50}));
  // The columns grey by the target and the assign; Set Xpt sends the status row of the target.
  struct Step {
    int32_t button;
    int32_t target, row, grey_column;
    std::string sent;
  };
  const Step steps[] = {
      {34, 1, 7, -1, ""},  // Source: its status row; the assign kept from before decides the column
      {50, 1, 7, 2, "K3S#8,KeySrc"},
      {49, 1, 7, 3, "K3S#8"},
      {33, 0, 4, 3, "K3F#5"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    TouchButton(s.button);
    EXPECT_EQ(KeySignalSide, s.target);
    EXPECT_EQ(List_GetCurrentRow(1), s.row);
    EXPECT_EQ(GreyedOf({49, 50}).empty(), s.target == 1);
    if (s.grey_column < 0) continue;
    EXPECT_EQ(Attr(1, 30, s.grey_column) & 1, 1);
    EXPECT_EQ(Attr(1, 30, 5 - s.grey_column) & 1, 0);
    Sent();
    TouchButton(51);
    const std::string status = "M/E-1@Status@Xpt Assign@" + s.sent.substr(0, 3);
    EXPECT_EQ(XptLines(), (std::vector<std::string>{"put M/E-1@Status@Xpt Assign@" + s.sent, "read " + status}));
    Tick(1000);  // the flash of Set Xpt ends
  }
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@FillSource@Target#Fill"));
  RequestedPageId = 0;
  DispatchMessage(LMSG_XPTASSIGN, 0, 0, 0, 0);
  EXPECT_EQ(RequestedPageId, kTypeSignal);
  RequestedPageId = 0;
}

// The Key Source buttons of both pages put their mode to the keyer's key source item.
TEST_F(XptSignalSelect, KeySourceButtonsPutTheKeysMode) {
  AllPageDisplayOn = 1;
  const std::pair<int32_t, std::string> buttons[] = {{52, "Self"}, {53, "Auto Select"}, {54, "Split"}};
  for (uint32_t page : {kSignalSelect, kTypeSignal}) {
    SCOPED_TRACE(::testing::Message() << std::hex << page);
    Show(page);
    for (const auto& b : buttons) {
      Tick(1000);
      Sent();
      TouchButton(b.first);
      EXPECT_EQ(Puts(), std::vector<std::string>{"put M/E-1@Key3@Type@Key Source#" + b.second});
    }
  }
}

// Signal Select names each pair's fill and source by the source names of the Source list, blank
// for a source the switcher has not got; a Main shift value reads the inhibits again, which mark
// the rows with the band of the new shift state.
TEST_F(XptSignalSelect, SignalSelectTakesTheSourceAssignAndShiftValues) {
  AllPageDisplayOn = 1;
  Target(1024);
  int32_t missing = 0;
  for (int32_t n = 1; n <= XPT_SOURCES && missing == 0; ++n)
    if (Xpt_ToCompact(n) == 0) missing = n;
  ASSERT_GT(missing, 0);
  Show(kSignalSelect);
  Report({{Xpt("Assign"), "5,165,40"}, {Xpt("Assign"), "6," + std::to_string(missing) + ",165"}});
  EXPECT_EQ(CellOf(1, 1, 4), "5");
  EXPECT_STREQ(PnlXpt.pairs[5].video_src, "165");
  Report({{Xpt("Source@List"), "165,Camera 9,CAM9,Orange"},
          {Xpt("Source@List"), "40,Camera 40,CAM40,Green"},
          {Xpt("Source@List"), std::to_string(missing) + ",Gone,GONE,Green"}});
  EXPECT_EQ(CellOf(1, 2, 4), "CAM9");
  EXPECT_EQ(CellOf(1, 3, 4), "CAM40");
  EXPECT_EQ(CellOf(1, 2, 5), " ");
  EXPECT_EQ(CellOf(1, 3, 5), "CAM9");
  EXPECT_STREQ(PnlXpt.sources[165].src, "165");

  Report(Xpt("Side Flags Button Assign"), "0");
  struct Shift {
    const char* value;
    bool read;
    bool pair47_banded;
  } shifts[] = {{"Main,Off", true, true}, {"Main,Hold", true, false}, {"Sub 3,Off", false, false}};
  for (const Shift& s : shifts) {
    SCOPED_TRACE(s.value);
    Sent();
    Report(Xpt("Xpt Shift Mode"), s.value);
    EXPECT_EQ(Has(Sent(), "read " + Xpt("Inhibit")), s.read);
    Report(Xpt("Inhibit"), "47,false");
    EXPECT_EQ((Attr(1, 46) & 4) != 0, s.pair47_banded);
  }
}

TEST_F(XptSignalSelect, ALeftFamilyPageNoLongerReMarksTheKeyPagesList) {
  Show(kTableButton);
  Show(kTypeSignal);
  Report(Xpt("Table Assign"), "M/E-1,Main");
  std::vector<int32_t> before;
  for (int32_t r = 0; r < XPT_PAIRS; ++r) before.push_back(Attr(1, r));
  Report(kMeOutputAssign, "M/E-1,PGM1,XYZ,PGM2,CLEAN,K-PVW1,SUB CLEAN");
  std::vector<int32_t> after;
  for (int32_t r = 0; r < XPT_PAIRS; ++r) after.push_back(Attr(1, r));
  EXPECT_EQ(after, before);
  EXPECT_EQ(PnlXpt.open_page, XPT_PAGE_NONE);
}

}  // namespace
