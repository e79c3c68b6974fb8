// The AUX Signal Format page: normal or double rate per group of four outputs, the reported
// formats that keep a pending edit, the source tables and their 3D rule, and Execute after the
// reboot question. swmenu4 has no such page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "kit/boxes.h"
#include "pages/setup_system/aux_signal_format.h"
#include "tests/pages/setup_system/format_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace format_test;

// The page id goes to Show, FindPage and ScopedSetupLock alike, so the page shown, the page looked
// up and the page locked are the same one.
constexpr uint32_t kAuxFormatPage = 0x73130005;
constexpr const char* kSignalFormat = "Engineering Setup@Switcher@Output@Signal Format";
constexpr const char* kSource = "Engineering Setup@Switcher@Output@Source";
constexpr const char* kAssign = "Engineering Setup@Switcher@Output@Assign";
constexpr const char* kRebootText = "This operation will cause the system to\nreboot.\n\nContinue?";

// A Signal Format value: "d," for each of the 48 outputs, 1 for the double-rate ones.
std::string Formats(const std::function<bool(int32_t output)>& doubled) {
  // Output 1 comes first and a comma also follows the last digit, so output 2 alone at double rate
  // gives "0,1,0,0," and so on. The value the page puts on Execute has the same form, so this
  // helper builds both the reports and the expected put.
  std::string v;
  for (int32_t o = 1; o <= 48; ++o) v += doubled(o) ? "1," : "0,";
  return v;
}
std::string AllNormal() {
  return Formats([](int32_t) { return false; });
}

class AuxSignalFormat : public FormatPageTest {
 protected:
  void SetUp() override {
    FormatPageTest::SetUp();
    // A skip here returns from SetUp and also keeps the test body from running, so no test of this
    // fixture touches the page on swmenu4.
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has no AUX Signal Format page";
    // At this format and rate both rate keys are released and read 59.94Hz. A test that needs
    // another combination calls At again before Show.
    At(FORMAT_1080I, 29.97);
  }
  static void At(int32_t format, double rate) {
    SwrFormat = format;
    SwrFrameRate = rate;
  }
  // Outputs count from 1 and list rows from 0, so output 6 is row 5. The helpers below shift in
  // the same way.
  void SelectOutput(int32_t output) { TouchListRow(130, 76, output - 1); }
  static std::string Format(int32_t output) { return Cell(1, 2, output - 1); }
  static std::string Name(int32_t output) { return Cell(1, 1, output - 1); }
  // The mark is 3 while the output has an edit the switcher has not reported, and 0 once edit and
  // report agree.
  static int32_t FormatMark(int32_t output) { return Mark(1, 2, output - 1); }
};

// A plain TEST without the fixture, since the fixture's skip would hide the swmenu4 half of this
// check.
TEST(AuxSignalFormatRecord, OnlySwmenu5HasThePage) {
  EXPECT_EQ(FindPage(kAuxFormatPage) != nullptr, !build::FourMe);
}

TEST_F(AuxSignalFormat, AGroupOfFourTakesTheRateAndExecuteSendsAllFortyEight) {
  Show(kAuxFormatPage);
  const std::vector<std::string> sent = Sent();
  for (const char* item : {kSignalFormat, kSource, kAssign}) EXPECT_TRUE(Has(sent, std::string("add ") + item)) << item;
  Report(kSignalFormat, AllNormal());
  EXPECT_EQ(Format(1), "59.94Hz");
  EXPECT_EQ(Cell(1, 0, 0), "1 ");
  EXPECT_EQ(Inhibit(49), 0);
  EXPECT_EQ(Inhibit(50), 0);
  // With every output as reported there is nothing to clear or execute, so both keys stay grey
  // until the first edit.
  EXPECT_EQ(Inhibit(53), 1);
  EXPECT_EQ(Inhibit(54), 1);

  // Output 6 lies in the second group of four, 5 to 8. The loop runs from 1 to 12 so that the
  // groups on both sides are seen to stay normal.
  SelectOutput(6);
  TouchButton(50);
  for (int32_t o = 1; o <= 12; ++o) {
    const bool group = o >= 5 && o <= 8;
    EXPECT_EQ(Format(o), group ? "59.94Hz(2x)" : "59.94Hz") << o;
    EXPECT_EQ(FormatMark(o), group ? 3 : 0) << o;
  }
  EXPECT_TRUE(BT_IsOn(50));
  EXPECT_EQ(Inhibit(54), 0);

  TouchButton(54);
  EXPECT_STREQ(BoxCurrent.title, "Initialize");
  EXPECT_EQ(BoxText(), kRebootText);
  Sent();
  // Only the waits that follow the Yes key may count below, so earlier ones are dropped.
  clock_.ClearDelays();
  std::vector<std::string> at_first_wait;
  std::string pane_text;
  bool first = true;
  clock_.OnDelay([&](uint32_t) {
    // The callback runs on each wait, but only the state at the first one matters: what has been
    // put by then and which text the pane shows.
    if (!first) return;
    first = false;
    at_first_wait = Puts();
    const char* text = Popup_Text(GetTopPopup());
    pane_text = text ? text : "";
  });
  TouchBoxKey(kYes);
  // The callback holds references to locals of this test, so it is removed before they go out of
  // scope.
  clock_.OnDelay(nullptr);
  EXPECT_EQ(at_first_wait, std::vector<std::string>{}) << "the queue is drained first";
  EXPECT_EQ(pane_text, "Initializing now...");
  // The count comes first: 300 waits of 9 each, 2700 in all, not 9 waits of 300.
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(300, 9));
  // One put carries all 48 digits, with 1 for outputs 5 to 8 and 0 for those never edited.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Engineering Setup@Switcher@Output@Signal Format#" +
                                             Formats([](int32_t o) { return o >= 5 && o <= 8; })});
}

// Knob 1 moves the current output and the list with it: the rate goes to that output's group,
// and the rate keys show the current output's edit, undecided until the switcher reports it.
TEST_F(AuxSignalFormat, TheOutputKnobChoosesTheGroup) {
  Show(kAuxFormatPage);
  Report(kSignalFormat, AllNormal());
  // The knob value is the output number, so 8 means row 7 and the group 5 to 8. Outputs 4 and 9
  // below are the neighbours just outside it.
  DispatchMessage(LMSG_KNOBVAR, 1, 8, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 7);
  TouchButton(50);
  for (int32_t o : {4, 5, 8, 9}) EXPECT_EQ(Format(o), o >= 5 && o <= 8 ? "59.94Hz(2x)" : "59.94Hz") << o;
  EXPECT_TRUE(BT_IsOn(50));
  EXPECT_EQ(page_test::ButtonOf(50)->undecided, 1);
  // A list selection carries the row from 0 and moves the knob to row + 1. Output 3 has no edit,
  // so its normal key is lit without the undecided state.
  DispatchMessage(LMSG_LISTSEL, 1, 2, 0, 0);  // output 3's row
  EXPECT_EQ(page_test::KnobWithId(1)->value, 3);
  EXPECT_TRUE(BT_IsOn(49));
  EXPECT_EQ(page_test::ButtonOf(49)->undecided, 0);
  // Output 6 was never current before, yet shows the double rate: the edit made on output 8
  // belongs to the whole group.
  DispatchMessage(LMSG_KNOBVAR, 1, 6, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 5);
  EXPECT_TRUE(BT_IsOn(50));
  DispatchMessage(LMSG_KNOBVAR, 1, 49, 1, 0);  // beyond the outputs: ignored
  EXPECT_EQ(List_GetCurrentRow(1), 5);
}

TEST_F(AuxSignalFormat, ReportedFormatsKeepAPendingEditAndAShortValueSetsOnlyItsOutputs) {
  Show(kAuxFormatPage);
  Report(kSignalFormat, Formats([](int32_t o) { return o == 10; }));
  EXPECT_EQ(Format(10), "59.94Hz(2x)");
  EXPECT_EQ(Cell(1, 0, 9), "10 (59.94Hz(2x))");
  SelectOutput(2);
  TouchButton(50);  // outputs 1-4 double
  // Outputs 1 to 4 are still reported normal while their edit says double. The report goes into
  // current, and the edit remains what the list shows.
  Report(kSignalFormat, Formats([](int32_t o) { return o == 10 || o == 11; }));
  EXPECT_EQ(Format(1), "59.94Hz(2x)") << "the edit stays";
  EXPECT_STREQ(AuxFormat.outputs[0].current, "59.94Hz");
  EXPECT_EQ(FormatMark(1), 3);
  EXPECT_EQ(Format(11), "59.94Hz(2x)") << "an output not edited follows";
  EXPECT_EQ(FormatMark(11), 0);
  Report(kSignalFormat, Formats([](int32_t o) { return o <= 4 || o == 10 || o == 11; }));
  EXPECT_EQ(FormatMark(1), 0) << "the server reports the choice";
  EXPECT_EQ(Inhibit(53), 1);

  TouchButton(49);  // outputs 1-4 back to normal
  EXPECT_EQ(FormatMark(4), 3);
  Settle();
  // Clear goes back to the last reported rate, which is double for outputs 1 to 4 since the report
  // above, not to the normal rate the page opened with.
  TouchButton(53);  // Clear
  EXPECT_EQ(Format(4), "59.94Hz(2x)");
  EXPECT_EQ(FormatMark(4), 0);

  // Five digits set outputs 1 to 5 one by one, so a report may mix rates within a group, unlike an
  // edit.
  Report(kSignalFormat, "1,0,1,0,1,");
  EXPECT_EQ(Format(1), "59.94Hz(2x)");
  EXPECT_EQ(Format(2), "59.94Hz");
  EXPECT_EQ(Format(5), "59.94Hz(2x)");
  EXPECT_EQ(Format(3), "59.94Hz(2x)");
  EXPECT_EQ(Format(4), "59.94Hz") << "output 4's digit is 0";
  for (int32_t o : {6, 7, 12, 48}) EXPECT_EQ(Format(o), "59.94Hz") << o;
  for (int32_t o : {10, 11}) EXPECT_EQ(Format(o), "59.94Hz(2x)") << "outputs 6-48 as they were: " << o;
}

TEST_F(AuxSignalFormat, TheSourceTablesNameTheAssignedSources) {
  SetMp2(0);  // P/P runs a second program
  Show(kAuxFormatPage);
  // A source is code, name and a last field that picks the table: 0 the first, 9 the second. The
  // entry for code 8 lacks that field and is not stored, which leaves 2080, 2336 and 7 as the
  // three of the first table.
  Report({{kSource, "2080,P/P PVW,0"},
          {kSource, "2336,M/E-1 PVW,0"},
          {kSource, "5,Frame Memory 1,9"},
          {kSource, "7,Source With A Very Long Name,0"},
          {kSource, "8,Two Fields"},
          {kAssign, "1,2080,0"},
          {kAssign, "2,2336,0"},
          {kAssign, "3,5,9"},
          {kAssign, "4,5,0"},
          {kAssign, "5,7,0"},
          {kAssign, "49,7,0"},
          {kAssign, "0,7,0"},
          {kAssign, "6,7"}});
  EXPECT_EQ(Name(1), "P/P PVW1") << "P/P's preview under MP2";
  EXPECT_EQ(Name(2), "M/E-1 PVW");
  EXPECT_EQ(Name(3), "Frame Memory 1") << "the second table";
  EXPECT_EQ(Name(4), "") << "code 5 of the first table is unknown";
  EXPECT_EQ(Name(5), "Source With A Very ") << "19 characters kept";
  EXPECT_EQ(Name(6), "");
  // A known code is renamed in place, so the count stays 3, and the output already assigned to it
  // shows the new name.
  Report(kSource, "7,Renamed,0");
  EXPECT_EQ(Name(5), "Renamed");
  EXPECT_EQ(AuxFormat.source_count[0], 3);

  Report(kSource, "KILL");
  EXPECT_EQ(AuxFormat.source_count[0], 0);
  EXPECT_EQ(AuxFormat.source_count[1], 0);
  EXPECT_STREQ(AuxFormat.outputs[0].code, "2080") << "the outputs stay";
  EXPECT_EQ(Name(1), "P/P PVW1");

  std::vector<std::pair<std::string, std::string>> many;
  // One source more than the table holds: codes 1 to 256 fill it in order and 257 is dropped, so
  // the last entry is still 256.
  for (int32_t code = 1; code <= 257; ++code) many.push_back({kSource, std::to_string(code) + ",S,0"});
  Report(many);
  EXPECT_EQ(AuxFormat.source_count[0], AUX_FORMAT_SOURCES);
  EXPECT_EQ(AuxFormat.sources[0][AUX_FORMAT_SOURCES - 1].code, std::string("256"));
}

TEST_F(AuxSignalFormat, TheRatesAreOfferedAt1080iAnd1080PsFOf2997OutsideThreeDMode) {
  At(FORMAT_1080PSF, 29.97);
  Show(kAuxFormatPage);
  EXPECT_EQ(LabelOf(49), "29.97Hz");
  Report(kSignalFormat, AllNormal());
  EXPECT_EQ(Format(1), "29.97Hz");
  TouchButton(50);
  // Double and then normal again ends at the reported rate, so no edit is left and the mark goes.
  Settle();
  TouchButton(49);
  EXPECT_EQ(Format(1), "29.97Hz");
  EXPECT_EQ(FormatMark(1), 0);
  EXPECT_EQ(Inhibit(49), 0);

  struct Case {
    int32_t format;
    double rate;
    int32_t three_d;
  };
  // Each case breaks just one of the conditions: the format, the rate, or being outside 3D mode.
  for (const Case& c : {Case{FORMAT_720P, 29.97, 0}, Case{FORMAT_1080I, 25.0, 0}, Case{FORMAT_1080I, 29.97, 1}}) {
    SCOPED_TRACE(c.format);
    At(c.format, c.rate);
    ThreeDMode = c.three_d;
    Show(kAuxFormatPage);
    EXPECT_EQ(LabelOf(49), "59.94Hz");
    EXPECT_EQ(Inhibit(49), 1);
    EXPECT_EQ(Inhibit(50), 1);
  }
}

TEST_F(AuxSignalFormat, InThreeDModeReEntryOutputsAreGreyAndTheOtherEyeShowsNoSource) {
  ThreeDMode = 1;
  CcrConfigPairing = 2;
  Show(kAuxFormatPage);
  std::vector<std::pair<std::string, std::string>> sources;
  // Sources are numbered by their order of arrival, so code 140 is source 40, inside the re-entry
  // range 31 to 46, and code 101 is source 1, outside it.
  for (int32_t n = 1; n <= 40; ++n)
    sources.push_back({kSource, std::to_string(100 + n) + "," + (n == 1 ? "DME Monitor Video" : "Src") + ",0"});
  Report(sources);
  Report({{kAssign, "1,140,0"}, {kAssign, "2,101,0"}, {kAssign, "3,101,0"}});
  EXPECT_EQ(Mark(1, 0, 0), 1) << "output 1 carries Re-Entry source 40";
  EXPECT_EQ(Mark(1, 0, 1), 1);
  EXPECT_EQ(Name(2), "--") << "output 2 is at an odd index";
  EXPECT_STREQ(AuxFormat.outputs[1].code, "0");
  EXPECT_EQ(Name(3), "DME Monitor");
  EXPECT_EQ(Mark(1, 0, 2), 0);
  // Only the first table's DME monitor is shortened.
  Report({{kSource, "201,DME Monitor Video,9"}, {kAssign, "5,201,9"}});
  EXPECT_EQ(Name(5), "DME Monitor Video");
  EXPECT_EQ(AuxFormat_3dState(1), 2);
  EXPECT_EQ(AuxFormat_3dState(2), 0);

  // The argument is the output's index from 0, so 1 means output 2. Under pairing 21 that index is
  // free again, and the reserved ones tested include the even index 24.
  CcrConfigPairing = 21;
  EXPECT_EQ(AuxFormat_3dState(1), 0);
  for (int32_t i : {21, 23, 24, 43, 45, 47}) EXPECT_EQ(AuxFormat_3dState(i), 2) << i;
  // Output 1 still carries source 40, which is beyond 38, so it is no longer a re-entry output.
  SetupTargetModelType = 512;  // its re-entry sources are 23 .. 38
  EXPECT_EQ(AuxFormat_3dState(0), 0);
}

// The 3D re-entry sources by number: 31 to 46, on model 512 23 to 38; an output on one is grey.
TEST_F(AuxSignalFormat, TheThreeDReEntrySourcesEndWhereTheModelSays) {
  struct Case {
    int32_t model, source;
    bool reserved;
  };
  // Both ends of each range are tested with the source just outside, so a shift by one at either
  // end fails.
  const Case cases[] = {{2, 30, false},   {2, 31, true},   {2, 46, true},   {2, 47, false},
                        {512, 22, false}, {512, 23, true}, {512, 38, true}, {512, 39, false}};
  ThreeDMode = 1;
  CcrConfigPairing = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.model) + " source " + std::to_string(c.source));
    SetupTargetModelType = c.model;
    Show(kAuxFormatPage);
    std::vector<std::pair<std::string, std::string>> sources;
    for (int32_t n = 1; n <= 50; ++n) sources.push_back({kSource, std::to_string(100 + n) + ",Src,0"});
    Report(sources);
    Report(kAssign, "1," + std::to_string(100 + c.source) + ",0");
    EXPECT_EQ(Mark(1, 0, 0), c.reserved ? 1 : 0);
  }
}

TEST_F(AuxSignalFormat, ALockedPageGreysExecute) {
  ScopedSetupLock lock(kAuxFormatPage);
  Show(kAuxFormatPage);
  Report(kSignalFormat, AllNormal());
  // An edit is pending now, which would release Execute on an unlocked page, so the grey key below
  // comes from the lock alone.
  TouchButton(50);
  EXPECT_EQ(Inhibit(54), 1);
  EXPECT_EQ(Inhibit(50), 0) << "the page greys only Execute";
}

}  // namespace
