// The two older Format forms, reached by page number: references by frame rate and format, the
// signal format lists by model, their Execute, and the second form's FC inputs 1-8 and 9-16.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/pages.h"
#include "pages/setup_system/format_model.h"
#include "tests/pages/setup_system/format_harness.h"

namespace {

using namespace format_test;

constexpr int32_t kLargeModel = build::FourMe ? 2048 : 1024;

class FormatOlderForms : public FormatPageTest {
 protected:
  void ChooseSignalFormat(int32_t key) {
    TouchButton(33);
    ASSERT_NE(TopPane(), nullptr);
    TouchPaneKey(key);
  }
};

// Both forms read every unit's format and reference and the aspects on entry, in that order; the
// first subscribes nothing, the second its FC items (and swmenu5's 4K Up Converter items) while
// it is shown.
TEST_F(FormatOlderForms, EntryReadsTheUnitsAndTheSecondFormSubscribesItsFcItemsWhileShown) {
  std::vector<std::string> reads;
  for (const char* u : {"PNL1", "SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4", "KFX1", "KFX2", "KFX3", "KFX4"})
    reads.push_back(std::string("read Engineering Setup@System@Format@Video Format@") + u);
  for (const char* u : {"SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4"})
    reads.push_back(std::string("read Engineering Setup@System@Format@Reference@") + u);
  reads.push_back("read Engineering Setup@System@Format@Switcher Aspect");
  reads.push_back("read Engineering Setup@System@Format@DME Aspect");
  std::vector<std::string> fc_items = {"Engineering Setup@System@Format@FC Format@SWR1",
                                       "Engineering Setup@System@Format@FC Format@SWR2"};
  if (!build::FourMe) {
    fc_items.push_back("Engineering Setup@System@Format@4K Up Converter@SWR1");
    fc_items.push_back("Engineering Setup@System@Format@4K Up Converter@SWR2");
  }
  const auto with = [](const char* word, const std::vector<std::string>& items) {
    std::vector<std::string> out;
    for (const std::string& i : items) out.push_back(word + (" " + i));
    return out;
  };
  const auto format_lines = [](const std::vector<std::string>& sent) {
    std::vector<std::string> out;
    for (const std::string& l : sent)
      if (l.find("Engineering Setup@System@Format@") != std::string::npos) out.push_back(l);
    return out;
  };

  Sent();
  Show(kFirstForm);
  EXPECT_EQ(format_lines(Sent()), reads);
  Show(kSecondForm);
  std::vector<std::string> second = reads;
  for (const std::string& l : with("add", fc_items)) second.push_back(l);
  EXPECT_EQ(format_lines(Sent()), second) << "leaving the first form sends nothing";
  Show(kFirstForm);
  std::vector<std::string> back = with("remove", fc_items);
  back.insert(back.end(), reads.begin(), reads.end());
  EXPECT_EQ(format_lines(Sent()), back);
}

TEST_F(FormatOlderForms, TheFirstFormsReferencesFollowTheFrameRateAndFormat) {
  Show(kFirstForm);
  ASSERT_EQ(CurrentPageId, kFirstForm);
  VideoFormat("SWR1", "24,1080PsF");
  VideoFormat("SWR2", "25/50,720p");
  VideoFormat("DME3", "30/60,1080i");
  struct Case {
    int32_t row;
    int32_t tri_sync, bb;
  };
  for (const Case& c : std::vector<Case>{{1, 0, 1}, {2, 1, 0}, {0, 1, 1}, {5, 1, 1}, {3, 0, 0}, {4, 0, 1}}) {
    SelectUnit(c.row);
    EXPECT_EQ(Inhibit(49), c.tri_sync) << "row " << c.row;
    EXPECT_EQ(Inhibit(50), c.bb) << "row " << c.row;
  }
  Report(kSwitcherAspect, "SWR1,4:3,4:3,4:3,4:3,4:3");
  EXPECT_EQ(Cell(1, 2, 1), "4:3");
  Report(kSwitcherAspect, "SWR1,4:3,4:3,4:3,4:3,16:9");
  EXPECT_EQ(Cell(1, 2, 1), "Independ") << "the fifth aspect counts";
  Report(kSwitcherAspect, "SWR1,4:3,4:3,4:3,4:3,4:3");
  EXPECT_EQ(Cell(1, 2, 1), "4:3");
  Report(kSwitcherAspect, "SWR1,16:9,16:9,16:9,16:9,16:9,16:9,16:9");
  EXPECT_EQ(Cell(1, 2, 1), "4:3") << "this form reads five aspects only";

  SetupTargetModelType = 4;
  DmeModelType = 2;
  TouchButton(33);
  EXPECT_EQ(PopupKeyIds(), (std::vector<int32_t>{1, 2, 0, 0, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 0, 0})) << "kind 0";
  EXPECT_EQ(ChoosableKeys(), (std::vector<int32_t>{1, 2}));
  TouchPaneKey(PANE_KEY_OK);
  SetupTargetModelType = 512;
  TouchButton(33);
  EXPECT_EQ(PopupKeyState(15), 2u);
  EXPECT_EQ(ChoosableKeys(), (std::vector<int32_t>{3, 4, 5, 6, 8, 9, 13, 14}));
  TouchPaneKey(PANE_KEY_OK);
}

TEST_F(FormatOlderForms, TheFirstFormSendsEachSwitchersFormatInItsOwnLine) {
  Show(kFirstForm);
  SystemAt("29.97/59.94,1080i", "Tri Sync");
  SelectUnit(1);
  ChooseSignalFormat(5);  // 1080i/50
  EXPECT_EQ(Mark(1, 1, 1), 3);
  TouchButton(54);
  EXPECT_EQ(BoxText(), FormatRebootQuestion);
  Sent();
  clock_.ClearDelays();
  TouchBoxKey(kYes);
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(300, 9));
  // A second switcher on this panel: no operation mode line.
  std::vector<std::string> expected = {"put Engineering Setup@System@Format@Video Format@PNL1#25/50,1080i"};
  for (const char* unit : {"SWR1", "SWR2", "DME1", "DME3"}) {
    expected.push_back(std::string("put Engineering Setup@System@Format@Reference@") + unit + "#Tri Sync");
    expected.push_back(std::string("put Engineering Setup@System@Format@Video Format@") + unit + "#25/50,1080i");
  }
  EXPECT_EQ(Puts(), expected);

  ResetModel();
  SetUnits(Units{{}, {1, 3}, 1});
  ClosePopup(GetTopPopup());
  Show(kFirstForm);
  SystemAt("29.97/59.94,1080i", "Tri Sync");
  VideoFormat("KFX1", "24,1080PsF");
  SelectUnit(1);
  ChooseSignalFormat(2);  // 480i/59.94
  TouchButton(54);
  TouchBoxKey(kYes);
  const std::vector<std::string> puts = Puts();
  ASSERT_FALSE(puts.empty());
  EXPECT_EQ(puts[0], "put Engineering Setup@System@Format@Video Format@PNL1#29.97/59.94,480i")
      << "without switcher the panel follows the first DME";
  EXPECT_TRUE(Containing(puts, "SWR").empty());
  EXPECT_TRUE(Containing(puts, "KFX").empty());
}

// The first form puts the single operation mode after SWR1's lines for a switcher of the two
// largest models that drives this panel alone (swmenu4 asks the model alone), "Single Proc 3G" at a
// 1080P format.
TEST_F(FormatOlderForms, TheFirstFormPutsTheSingleOperationModeOfALargeSwitcherAlone) {
  struct Case {
    const char* name;
    std::vector<int32_t> switchers;
    int32_t model;
    int32_t key;
    const char* mode;  // null: no operation mode line
  };
  const Case cases[] = {
      {"largest alone at 1080P", {1}, kLargeModel, 14, "Single Proc 3G"},
      {"largest alone at 1080i", {1}, kLargeModel, 6, "Single Proc"},
      {"512 alone", {1}, 512, 6, "Single Proc"},
      {"largest with a second switcher", {1, 2}, kLargeModel, 6, build::FourMe ? "Single Proc" : nullptr},
      {"256 alone", {1}, 256, 6, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetModel();
    SetUnits(Units{c.switchers, {1}, 0, c.model});
    Show(kFirstForm);
    SystemAt("25/50,1080i", "Tri Sync");
    SetupTargetModelType = 512;  // the list that offers the 1080P keys
    SelectUnit(1);
    ChooseSignalFormat(c.key);
    Settle();
    TouchButton(54);
    Sent();
    TouchBoxKey(kYes);
    const std::vector<std::string> puts = Puts();
    const std::vector<std::string> modes = Containing(puts, "System Operation Mode");
    if (!c.mode) {
      EXPECT_TRUE(modes.empty()) << ::testing::PrintToString(puts);
    } else {
      const std::string line = std::string("put Engineering Setup@System@System Config@System Operation Mode@PNL1#") + c.mode;
      const auto at = std::find(puts.begin(), puts.end(), line);
      ASSERT_NE(at, puts.end()) << ::testing::PrintToString(puts);
      EXPECT_EQ(modes.size(), 1u);
      ASSERT_NE(at, puts.begin());
      EXPECT_EQ(*(at - 1), std::string("put Engineering Setup@System@Format@Video Format@SWR1#") +
                               (c.key == 14 ? "29.97/59.94,1080p" : "29.97/59.94,1080i"));
    }
    ClosePopup(GetTopPopup());
  }
}

// 720P/50 takes every switcher and DME to "BB" and leaves the panel's reference and the KFX units'
// format; a reference changed alone is put for every switcher and DME and read back a second later,
// without the start-up pane.
TEST_F(FormatOlderForms, TheFirstFormsReferencesGoAloneAndComeBack) {
  Show(kFirstForm);
  SystemAt("29.97/59.94,1080i", "Tri Sync");
  VideoFormat("KFX1", "24,1080PsF");
  ASSERT_EQ(RowNames(), (std::vector<std::string>{"PNL1", "SWR1", "SWR2", "DME1", "DME3", "KFX1"}));
  SelectUnit(1);
  ChooseSignalFormat(3);  // 720P/50
  for (const char* unit : {"SWR1", "SWR2", "DME1", "DME3"}) {
    EXPECT_STREQ(Edited(unit).reference, "BB") << unit;
    EXPECT_EQ(Mark(1, 3, Format_RowOf(unit)), 3) << unit;
  }
  EXPECT_STREQ(Edited("PNL1").reference, Reported("PNL1").reference);
  EXPECT_STREQ(Edited("KFX1").signal, "1080PsF/24");
  EXPECT_EQ(Mark(1, 1, 5), 0);
  EXPECT_EQ(Inhibit(49), 1) << "720P/50 takes BB only";

  TouchButton(53);  // Clear
  EXPECT_EQ(FormatExecMode, FORMAT_EXEC_NONE);
  EXPECT_EQ(Inhibit(54), 1);
  TouchButton(50);  // SWR1 to BB
  EXPECT_EQ(FormatExecMode, FORMAT_EXEC_REFERENCE);
  TouchButton(54);
  ExpectReferencesSentThenReadBack("BB");
}

TEST_F(FormatOlderForms, AUnitsConverterFormatsStayWithItThroughTheFirstForm) {
  Show(kFormatPage);
  FcFormat("SWR2", "4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,0,1,0");
  // SWR2 alone: its row moves up to SWR1's place.
  SetUnits(Units{{2}, {3}, 1});
  Show(kFirstForm);
  ASSERT_EQ(RowNames(), (std::vector<std::string>{"PNL1", "SWR2", "DME3", "KFX1"}));
  EXPECT_EQ(Edited("SWR2").fc_in[0], std::string("480i/59.94"));
  SetUnits(Units{});
  Show(kFormatPage);
  EXPECT_EQ(Edited("SWR1").fc_in[0], std::string(" "));
  EXPECT_EQ(Edited("SWR2").fc_in[0], std::string("480i/59.94"));
}

TEST_F(FormatOlderForms, TheSecondFormSendsOnlyFcChangesAsSixNumberLines) {
  SetUnits(Units{{1, 2}, {1, 3}, 1, 512});
  BoardFc[0] = BoardFc[1] = 1;
  Show(kSecondForm);
  SystemAt("25/50,1080i", "BB");
  Sent();
  FcFormat("SWR1", "3,2,0,2,2,1");
  EXPECT_TRUE(Has(Sent(), "read Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format"));
  FcFormat("SWR2", "3,2,0,3,2,0");
  FcFormat("SWR2", "4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,0,1,0");  // this build's 21 numbers: not for this form
  EXPECT_EQ(Cell(1, 4, 1), "576i/50");
  EXPECT_EQ(Cell(1, 5, 1), "720P/50");
  EXPECT_EQ(Cell(1, 5, 2), "576i/50");
  EXPECT_EQ(Cell(1, 4, 0), "(null)") << "only switchers have FC cells";
  SelectUnit(1);
  TouchButton(34);
  EXPECT_EQ(ChoosableKeys(), (std::vector<int32_t>{1, 3}));
  TouchPaneKey(3);
  EXPECT_EQ(Cell(1, 4, 1), "720P/50");
  EXPECT_EQ(Mark(1, 4, 1), 3);
  EXPECT_EQ(LabelOf(54), "FC Format\nExecute");
  TouchButton(54);
  EXPECT_EQ(BoxText(), FormatFcRebootQuestion);
  TouchBoxKey(kYes);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Engineering Setup@System@Format@FC Format@SWR1#2,2,1,2,2,1",
                                             "put Engineering Setup@System@Format@FC Format@SWR2#3,2,0,3,2,0"}));
  ClosePopup(GetTopPopup());

  Reference("SWR2", "Tri Sync");
  EXPECT_EQ(Mark(1, 4, 2), 1);
  EXPECT_EQ(Mark(1, 5, 2), 1);
  SelectUnit(2);
  EXPECT_EQ(Inhibit(34), 1);
  EXPECT_EQ(Inhibit(35), 1);
}

// The FC-only line carries FC 1 and then FC 2 of each switcher.
TEST_F(FormatOlderForms, TheSecondFormsFcOnlyLineCarriesBothGroupsInOrder) {
  SetUnits(Units{{1}, {1}, 0, 512});
  BoardFc[0] = BoardFc[1] = 1;
  Show(kSecondForm);
  SystemAt("25/50,1080i", "BB");
  FcFormat("SWR1", "3,2,0,3,2,0");
  SelectUnit(1);
  TouchButton(34);
  TouchPaneKey(3);  // FC 1 720P/50
  TouchButton(54);
  ASSERT_EQ(BoxText(), FormatFcRebootQuestion);
  Sent();
  TouchBoxKey(kYes);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Engineering Setup@System@Format@FC Format@SWR1#2,2,1,3,2,0"});
  ClosePopup(GetTopPopup());
}

// A system format change on the second form: an FC switcher sends its format with both FC input
// groups in one FC Adjust line; the second switcher of a dual system sets the dual operation mode.
TEST_F(FormatOlderForms, TheSecondFormSendsAnFcSwitchersFormatWithItsFcInputs) {
  struct Case {
    int32_t key;
    const char* video_format;
    const char* codes;  // FC 1, FC 2 and the system format
    const char* dual_mode;
  };
  const std::string fc_adjust = "@Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format#";
  const std::string mode = "put Engineering Setup@System@System Config@System Operation Mode@PNL1#";
  for (const Case& c : {Case{5, "25/50,1080i", "3,2,0,3,2,0,0,2,0", "Dual Simul"},
                        Case{13, "25/50,1080p", "3,2,0,3,2,0,0,2,1", "Dual Proc"}}) {
    SCOPED_TRACE(c.key);
    ResetModel();
    SetUnits(Units{{1, 2}, {1, 3}, 1, 512});
    BoardFc[0] = BoardFc[1] = 1;
    Show(kSecondForm);
    SystemAt("29.97/59.94,1080i", "BB");
    FcFormat("SWR1", "4,1,0,2,1,1");  // 480i/59.94, 720P/59.94
    FcFormat("SWR2", "4,1,0,4,1,0");
    SelectUnit(1);
    ChooseSignalFormat(c.key);
    TouchButton(54);
    ASSERT_EQ(BoxText(), FormatRebootQuestion);
    Sent();
    TouchBoxKey(kYes);
    const std::vector<std::string> puts = Puts();
    std::vector<std::string> switchers;
    for (const std::string& line : puts)
      if (line.find("DME") == std::string::npos && line.find("@PNL1#") == std::string::npos) switchers.push_back(line);
      else if (line.find("Operation Mode") != std::string::npos) switchers.push_back(line);
    EXPECT_EQ(switchers, (std::vector<std::string>{"put Engineering Setup@System@Format@Reference@SWR1#BB",
                                                   "put 16" + fc_adjust + c.codes,
                                                   "put Engineering Setup@System@Format@Reference@SWR2#BB",
                                                   "put 32" + fc_adjust + c.codes, mode + c.dual_mode}));
    EXPECT_TRUE(Containing(puts, "Video Format@SWR").empty());
    EXPECT_TRUE(Has(puts, std::string("put Engineering Setup@System@Format@Video Format@DME1#") + c.video_format));
    ClosePopup(GetTopPopup());
  }
}

// One switcher on the panel: SWR1 sets the single operation mode whatever its model; a switcher
// without FC inputs sends its Video Format line.
TEST_F(FormatOlderForms, TheSecondFormsOnlySwitcherSetsTheSingleOperationMode) {
  struct Case {
    int32_t model;
    std::string format_line;
  };
  const std::string fc_adjust = "put 16@Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format#";
  for (const Case& c : {Case{512, fc_adjust + "3,2,0,3,2,0,0,2,0"},
                        Case{4, "put Engineering Setup@System@Format@Video Format@SWR1#25/50,1080i"}}) {
    SCOPED_TRACE(c.model);
    ResetModel();
    SetUnits(Units{{1}, {1}, 0, c.model});
    BoardFc[0] = BoardFc[1] = 1;
    Show(kSecondForm);
    SystemAt("29.97/59.94,1080i", "BB");
    FcFormat("SWR1", "4,1,0,2,1,1");
    SelectUnit(1);
    ChooseSignalFormat(5);  // 1080i/50
    TouchButton(54);
    Sent();
    TouchBoxKey(kYes);
    const std::vector<std::string> puts = Puts();
    const std::vector<std::string> swr1 = {"put Engineering Setup@System@Format@Reference@SWR1#BB", c.format_line,
                                           "put Engineering Setup@System@System Config@System Operation Mode@PNL1#Single Proc"};
    auto at = std::search(puts.begin(), puts.end(), swr1.begin(), swr1.end());
    EXPECT_NE(at, puts.end()) << ::testing::PrintToString(puts);
    ClosePopup(GetTopPopup());
  }
}

TEST_F(FormatOlderForms, TheSecondFormsFcTwoFollowsTheSystemAtOneThousandEightyI) {
  SetUnits(Units{{1, 2}, {1, 3}, 1, kLargeModel});
  BoardFc[0] = BoardFc[1] = 1;
  Show(kSecondForm);
  SystemAt("29.97/59.94,1080i", "BB");
  FcFormat("SWR1", "4,1,0,0,1,0");  // FC 1 480i/59.94, FC 2 at the system format
  SelectUnit(1);
  TouchButton(35);
  EXPECT_EQ(PopupKeyState(15), 0u) << "Frame Delay at 1080i/59.94";
  TouchPaneKey(PANE_KEY_OK);
  ChooseSignalFormat(5);  // 1080i/50
  EXPECT_EQ(Edited("SWR1").fc_in[1], std::string("1080i/50"));
  EXPECT_EQ(Edited("SWR1").fc_in[0], std::string("576i/50"));
  TouchButton(35);
  EXPECT_EQ(ChoosableKeys(), (std::vector<int32_t>{1, 3, 15}));
  EXPECT_EQ(MarkedPosition(), 7) << "FC 2 at the system format: Frame Delay";
  TouchPaneKey(1);
  EXPECT_EQ(Edited("SWR1").fc_in[1], std::string("576i/50"));
  TouchButton(35);
  TouchPaneKey(15);
  EXPECT_EQ(Edited("SWR1").fc_in[1], std::string("1080i/50"));

  // Without FC board 2 only the plain rule applies.
  BoardFc[1] = 0;
  ChooseSignalFormat(6);  // 1080i/59.94
  EXPECT_EQ(Edited("SWR1").fc_in[1], std::string("480i/59.94"));
}

// Each signal format key of the second form keeps the FC input groups the new format can take and
// turns the others into its FC format, on every switcher (FC 2 never at the old 1080i format, so the
// frame delay rule stays out). Keys 10 and 11 are greyed in the list; their answers are delivered
// as the list would.
TEST_F(FormatOlderForms, TheSecondFormsSignalFormatKeysTurnTheFcGroupsThatDoNotFit) {
  struct Case {
    int32_t key;
    const char* fc_codes;  // FC 1 and FC 2 as reported
    const char* fc1;
    const char* fc2;
  };
  const Case cases[] = {
      {1, "2,2,1,4,1,0", "720P/50", "1080i/50"},         {2, "0,4,2,3,2,0", "1080PsF/29.97", "1080i/59.94"},
      {3, "0,2,0,2,1,1", "1080i/50", "576i/50"},         {4, "0,1,0,0,2,0", "1080i/59.94", "480i/59.94"},
      {5, "2,2,1,4,1,0", "720P/50", "576i/50"},          {6, "4,1,0,2,2,1", "480i/59.94", "480i/59.94"},
      {8, "2,2,1,4,1,0", "720P/50", "480i/59.94"},       {9, "0,2,0,2,1,1", "1080i/50", "720P/59.94"},
      {10, "2,2,1,0,2,0", "576i/50", "576i/50"},         {11, "2,1,1,4,1,0", "480i/59.94", "480i/59.94"},
      {13, "2,2,1,0,2,0", "720P/50", "576i/50"},         {14, "4,1,0,0,1,0", "480i/59.94", "480i/59.94"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ResetModel();
    SetUnits(Units{{1, 2}, {1, 3}, 1, 512});
    BoardFc[0] = BoardFc[1] = 1;
    Show(kSecondForm);
    SystemAt("29.97/59.94,1080i", "BB");
    FcFormat("SWR1", c.fc_codes);
    FcFormat("SWR2", c.fc_codes);
    SelectUnit(1);
    TouchButton(33);
    ASSERT_NE(TopPane(), nullptr);
    DispatchMessage(LMSG_PANEQUIT, FormatPopupId, c.key, 0, 0);
    ClosePopup(GetTopPopup());
    for (int32_t row : {1, 2}) {
      EXPECT_EQ(Cell(1, 4, row), c.fc1) << "row " << row;
      EXPECT_EQ(Cell(1, 5, row), c.fc2) << "row " << row;
    }
  }
  // 1080PsF/23.98 and 1080PsF/24 take back the reported groups after another choice moved them.
  for (int32_t key : {8, 9}) {
    SCOPED_TRACE(key);
    ChooseSignalFormat(1);  // 576i/50: both groups become 1080i/50
    ASSERT_EQ(Cell(1, 4, 1), "1080i/50");
    TouchButton(33);
    DispatchMessage(LMSG_PANEQUIT, FormatPopupId, key, 0, 0);
    ClosePopup(GetTopPopup());
    EXPECT_EQ(Cell(1, 4, 1), "480i/59.94");
    EXPECT_EQ(Cell(1, 5, 1), "1080i/59.94");
  }
}

TEST_F(FormatOlderForms, TheSecondFormOnModel256HasNoFcInputsNineToSixteen) {
  SetUnits(Units{{1}, {1}, 0, 256});
  BoardFc[0] = BoardFc[1] = 1;
  Show(kSecondForm);
  EXPECT_EQ(Inhibit(35), 2);
  EXPECT_STREQ(List_GetColumnTitle(1, 5), "");
  EXPECT_STREQ(List_GetColumnTitle(1, 4), "FC Input1-8");
  SystemAt("25/50,1080i", "BB");
  FcFormat("SWR1", "3,2,0,2,2,1");
  EXPECT_EQ(Cell(1, 4, 1), "576i/50");
  EXPECT_EQ(Cell(1, 5, 1), "(null)");
  SelectUnit(1);
  TouchButton(34);
  EXPECT_EQ(PopupKeyIds(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 0, 0})) << "kind 1";
  TouchPaneKey(PANE_KEY_OK);
  EXPECT_EQ(Inhibit(35), 2) << "still hidden";
}

}  // namespace
