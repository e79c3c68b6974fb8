// The Key Trans Link and Link/Program Button pages through the page engine and the scripted
// server, and the Panel page records of both programs with the title path and tab each page shows.
#include <cstring>
#include <string>
#include <vector>

#include "components/frame.h"
#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/maintenance/all_page_display.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_system/eng_setup.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace {

using namespace panel_test;

constexpr uint32_t kKeyTransLink = 0x73210002, kLinkProgram = 0x73210008;
constexpr int32_t kListY = 76, kVisible = 10;
// The last eight rows are the P/P keys in both builds. Before them stand 40 M/E rows at eight keys
// a bank, or 8 rows at four keys a bank.
constexpr int32_t kRows = build::FourMe ? 16 : 48;
// Item 10 (M/E-2 Key2) stands in row 9, or in row 5 of the sixteen.
constexpr int32_t kItem10Row = build::FourMe ? 5 : 9;

// The path of one master key's server item; n counts from 1. Items go eight to a bank whatever the
// page lists, so item 10 is bank (10 - 1) / 8 = 1, key (10 - 1) % 8 = 1, both from 0: M/E-2 Key2.
std::string KeySelect(int32_t n) { return Cfg("Key Trans Link@Key Select@" + std::to_string(n)); }

class KeyTransLink : public PanelPageTest {
 protected:
  // The row counts from 0 over the whole list, not over the ten visible rows: the tests pass up to
  // kRows - 1, which is 47 or 15.
  void SelectRow(int32_t row) { TouchRow(200, kListY, kVisible, row); }
};

TEST_F(KeyTransLink, EntryAddsEveryMasterKeyAndAReportShowsItsLinksAndOwnKey) {
  Show(kKeyTransLink);
  const std::vector<std::string> adds = Starting(Containing(Sent(), Cfg("Key Trans Link@Key Select@")), "add ");
  // All 48 items of the server, whichever rows the page lists.
  ASSERT_EQ(adds.size(), 48u);
  // Item n must be the n-th add, so the order counts as well as the set. The size assertion before
  // this loop keeps adds[n - 1] in range.
  for (int32_t n = 1; n <= 48; ++n) EXPECT_EQ(adds[n - 1], "add " + KeySelect(n));
  ASSERT_NE(KnobWithId(1), nullptr);
  // The knob counts rows from 1, so its maximum is the number of listed rows, not the 48 items
  // subscribed.
  EXPECT_EQ(KnobWithId(1)->minimum, 1);
  EXPECT_EQ(KnobWithId(1)->maximum, kRows);
  EXPECT_EQ(List_GetRowCount(1), kRows);

  // The value is a hexadecimal mask with bit 0 for Key1. 6 is binary 110, so Key2 and Key3 are
  // set. Key columns start at column 2, which puts Key1 in column 2, Key2 in 3 and Key3 in 4.
  Report(KeySelect(10), "6");
  EXPECT_EQ(CellOf(1, 0, kItem10Row), "M/E-2");
  EXPECT_EQ(CellOf(1, 1, kItem10Row), "Key2");
  // Key2 is the master itself: its column reads "--" although its bit is set in the report, since
  // a key is not shown as linked to itself.
  EXPECT_EQ(CellOf(1, 3, kItem10Row), "--");
  EXPECT_EQ(CellOf(1, 4, kItem10Row), "Link");
  EXPECT_EQ(CellOf(1, 2, kItem10Row), "");
  // P/P rows name the DSKs.
  EXPECT_EQ(CellOf(1, 0, kRows - 8), "P/P");
  EXPECT_EQ(CellOf(1, 1, kRows - 8), "DSK1");
  EXPECT_EQ(CellOf(1, 1, kRows - 1), "DSK8");
  // Numbers outside the items and values that are no hexadecimal number.
  Report({{KeySelect(0), "FF"}, {KeySelect(49), "FF"}, {KeySelect(9), "zz"}});
  // Row 0 is M/E-1 Key1, and column 2 is its own key. It would read "--" after a report, so the
  // empty cell shows that items 0 and 49 did not land on this row.
  EXPECT_EQ(CellOf(1, 2, 0), "");
  EXPECT_EQ(CellOf(1, 3, kItem10Row - 1), "");
  // "zz" still counts as a report for item 9, M/E-2 Key1: its own cell turns to "--", while no
  // other key becomes linked, as the empty Key2 cell above shows. It acts like a mask of 0.
  EXPECT_EQ(CellOf(1, 2, kItem10Row - 1), "--");
  // Takes away the lines collected so far, so that the next call holds what leaving the page
  // sends.
  Sent();
  Show(0x73210000);
  const std::vector<std::string> removes =
      Starting(Containing(Sent(), Cfg("Key Trans Link@Key Select@")), "remove ");
  ASSERT_EQ(removes.size(), 48u);
  EXPECT_EQ(removes.back(), "remove " + KeySelect(48));
}

// No report follows the puts in this test, so each expected mask is worked out from the reported 6
// and not from the put before it. A press only asks the server for a change; the page's own state
// waits for the answer.
TEST_F(KeyTransLink, KeyButtonsToggleTheCurrentMastersMaskAndThePageReopensOnIt) {
  Show(kKeyTransLink);
  Report(KeySelect(10), "6");
  SelectRow(kItem10Row);
  // Buttons 33 to 36 stand for Key1 to Key4 and 49 to 52 for Key5 to Key8. Button 34 is the
  // master's own key, which cannot be toggled. Button 35 is lit by bit 2 of the mask.
  EXPECT_TRUE(Greyed(34));
  EXPECT_TRUE(On(35));
  EXPECT_FALSE(On(36));
  Sent();
  if (build::FourMe) {
    // An M/E master has four keys in this build, so the buttons of Key5 to Key8 have nothing to
    // link.
    for (int32_t id : {49, 50, 51, 52}) EXPECT_TRUE(Greyed(id)) << id;
  } else {
    TouchButton(49);
    // Key5 is bit 4, hexadecimal 10. Added to 6 it gives 16, and the master's own bit 2 is taken
    // out before sending, which leaves 14.
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + KeySelect(10) + "#14"});
  }
  TouchButton(35);
  // Key3 is bit 2, worth 4. Taking it from 6 leaves 2, the master's own bit, and that is dropped
  // too, so 0 goes out. The earlier press of Key5 has left no trace in the mask.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + KeySelect(10) + "#0"});
  // The mask goes out in upper-case hexadecimal: Key3 and Key4.
  TouchButton(36);
  // Key4 is worth 8: 6 with 8 is E, and without the own bit 2 it is C. Key3 is still in the mask
  // although the put before this one cleared it, because that put was never reported back.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + KeySelect(10) + "#C"});
  Show(0x73210000);
  Show(kKeyTransLink);
  // The selected master outlives the page: it was chosen before leaving and is current again on
  // return. The knob shows the same row counted from 1, and the own key is greyed at once without
  // a new touch.
  EXPECT_EQ(List_GetCurrentRow(1), kItem10Row);
  EXPECT_EQ(KnobWithId(1)->value, kItem10Row + 1);
  EXPECT_TRUE(Greyed(34));
  // The Master Key knob moves the list and the key buttons with it.
  Knob(1, 1);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  // Row 0 is M/E-1 Key1, so the greyed own key moves from button 34 to button 33. Both must
  // change, or the old master's key would stay blocked.
  EXPECT_TRUE(Greyed(33));
  EXPECT_FALSE(Greyed(34));
  // A P/P master links DSKs: all eight keys but its own.
  SelectRow(kRows - 1);
  // The last row is DSK8, whose own button is 52. The other seven are free in both builds, so the
  // grey of 49 to 52 seen for an M/E master in the sixteen-row list must be lifted here.
  for (int32_t id : {33, 34, 35, 36, 49, 50, 51}) EXPECT_FALSE(Greyed(id)) << id;
  EXPECT_TRUE(Greyed(52));
}

TEST_F(KeyTransLink, TheLockedPageKeepsTheKeyButtonsGrey) {
  ScopedSetupLock lock(kKeyTransLink);
  Show(kKeyTransLink);
  // Choosing a master normally frees every key button it may link. On row 3, M/E-1 Key4, that
  // would be 33 to 35 at least, so the touch checks that the new selection does not undo the lock.
  SelectRow(3);
  for (int32_t id : {33, 34, 35, 36, 49, 50, 51, 52, 54}) EXPECT_TRUE(Greyed(id)) << id;
}

// One panel set-up and the ids of the buttons it must hide. A jump button not listed in hidden
// must be shown and must work, so a new button needs a look at each case.
struct LinkProgramCase {
  const char* name;
  int32_t panel_model;
  bool key_module_43;
  std::vector<int32_t> hidden;
};

class LinkProgram : public PanelPageTest, public ::testing::WithParamInterface<LinkProgramCase> {
 protected:
  void SetUp() override {
    // The base runs before the skip, so the fixture is complete when TearDown runs; GoogleTest
    // calls it after a skipped SetUp too. The skip itself keeps the test body from running.
    PanelPageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "no Link/Program Button page in this build";
  }
};

TEST_P(LinkProgram, HidesWhatThePanelLacksAndJumpsToTheLinkPages) {
  const LinkProgramCase& c = GetParam();
  PnlModelType = c.panel_model;
  // Reported before the page opens, because the page subscribes nothing and so has to work from
  // what is already known. With this report on panel model 1, button 22 is shown; without it, the
  // button is hidden.
  if (c.key_module_43) Report(Cfg("Compact Key Module Assign@KY Unit Config@0"), "4300000000000000");
  Sent();
  Show(kLinkProgram);
  // Only the removes of the page before it: this page subscribes nothing.
  for (const std::string& line : Sent()) EXPECT_TRUE(StartsWith(line, "remove ")) << line;
  // Every button that is shown leads to its module or link page.
  const struct {
    int32_t id;
    const char* label;
    uint32_t target;
  } jumps[] = {
      {17, "Transition\nModule1", 0x73210009},      {18, "Transition\nModule2", 0x73210033},
      {19, "Transition\nModule3", 0x73210034},      {20, "Flexi Pad\nModule", 0x73210010},
      {21, "DSK/FTB\nModule", 0x73210014},          {22, "Multi\nFunction\nModule", 0x73210020},
      {33, "Compact\nKey Trans\nModule", 0x73210025}, {34, "Key\nControl\nModule", 0x73210028},
      {35, "Xpt\nModule", 0x73210012},              {36, "Fade To\nBlack\nModule", 0x73210013},
      {37, "Device\nControl\nModule", 0x73210016},  {38, "Joystick /\nTrackball\nModule", 0x73210017},
      {49, "Menu Panel", 0x73210019},               {50, "WDR-6000\nKey Deleg", 0x73210035},
      {53, "External\nBus Link", 0x73210003},       {54, "Key Trans\nLink", 0x73210002},
  };
  for (const auto& j : jumps) {
    SCOPED_TRACE(j.id);
    const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), j.id) != c.hidden.end();
    EXPECT_EQ(Hidden(j.id), hidden);
    // The label is checked before the hidden buttons are passed over, so a hidden button must
    // still carry its text. Only the shown ones are touched.
    EXPECT_EQ(LabelOf(j.id), j.label);
    if (hidden) continue;
    RequestedPageId = 0;
    TouchButton(j.id);
    EXPECT_EQ(RequestedPageId, j.target);
  }
  RequestedPageId = 0;
  // Nothing has read the sent lines since the page opened, so this covers every jump: a button may
  // request a page but must not write to the server.
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

// Button 22 depends on the module report, 33 and 35 are hidden on model 16 alone, and 50 is hidden
// on model 1. The last argument names each run after its case; GoogleTest needs these names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Panels, LinkProgram,
                         ::testing::Values(LinkProgramCase{"Wdr6000WithoutModule43", 16, false, {22, 33, 35}},
                                           LinkProgramCase{"Type1WithModule43", 1, true, {50}},
                                           LinkProgramCase{"Type1WithoutModule43", 1, false, {22, 50}}),
                         [](const ::testing::TestParamInfo<LinkProgramCase>& info) { return info.param.name; });

// The Panel tab row: each tab, 86 pixels apart from x 100, opens its own area of the Panel pages.
class PanelTabRow : public PanelPageTest {};

TEST_F(PanelTabRow, EachTabOpensItsArea) {
  ASSERT_EQ(Request(0x73210000), 0x73210000u);
  const uint32_t areas[] = {0x73210000, 0x73220000, 0x73230000, 0x73240000, 0x73250000, 0x73260000, 0x73270000};
  for (int32_t t = 0; t < 7; ++t) {
    RequestedPageId = 0;
    // Touches 40 pixels inside the tab's left edge: x is 140 for the first tab and 100 + 516 + 40
    // = 656 for the seventh.
    Touch(100 + 86 * t + 40, 560);
    EXPECT_EQ(RequestedPageId, areas[t]) << "tab " << t + 1;
  }
  RequestedPageId = 0;
}

// Walks the table up to its end mark and gives null for an id it does not hold, which the tests
// use to check that a build lacks a page. The first match wins, so ids must be unique.
const PageRecord* Record(uint32_t id) {
  for (const PageRecord* r = EngPanelPages; r->id != PAGE_TABLE_END; ++r)
    if (r->id == id) return r;
  return nullptr;
}
// Kind, descriptor and argument must all match in the same component. The descriptor is compared
// by address, so pass the table itself; an equal copy would not be found.
bool HasComponent(const PageRecord& r, int32_t kind, const void* descriptor, uint32_t argument) {
  for (const PageComponent& c : r.comp)
    if (c.kind == kind && c.descriptor == descriptor && c.argument == argument) return true;
  return false;
}
// The deepest title level that is set. Null levels are passed over, and a record without a title
// gives an empty string.
std::string LastTitle(const PageRecord& r) {
  std::string last;
  for (const char* part : r.title)
    if (part) last = part;
  return last;
}

TEST(PanelPageRecords, EveryPageHasThePanelSideKeyAndTheConfigTabAndItsTitle) {
  struct Want {
    uint32_t id;
    const char* title;
    bool four;
  };
  const Want pages[] = {{0x73210000, "Config", true},
                        {0x73210011, "MP2 Main/Sub Assign", false},
                        {0x73210001, "DSK Fader Assign", false},
                        {0x73210030, "Fader Assign", false},
                        {0x73210002, "Key Trans Link", true},
                        {0x73210008, "Link/Program Button", false}};
  for (const Want& w : pages) {
    const PageRecord* r = Record(w.id);
    // A page of the other build only must be absent from the table altogether, so that its id
    // cannot be reached there.
    if (build::FourMe && !w.four) {
      EXPECT_EQ(r, nullptr) << std::hex << w.id;
      continue;
    }
    ASSERT_NE(r, nullptr) << std::hex << w.id;
    EXPECT_EQ(LastTitle(*r), w.title);
    EXPECT_STREQ(r->title[0], "Engineering Setup");
    EXPECT_STREQ(r->title[1], "Panel");
    EXPECT_TRUE(HasComponent(*r, KIND_SIDE, EngSetupSide, ENG_SIDE_PANEL)) << std::hex << w.id;
    EXPECT_TRUE(HasComponent(*r, KIND_TABS, EngPanelTabs, ENG_PANEL_TAB_CONFIG)) << std::hex << w.id;
  }
  std::vector<uint32_t> ids;
  for (const PageRecord* r = EngPanelPages; r->id != PAGE_TABLE_END; ++r) ids.push_back(r->id);
  // Compares each pair of records once. A repeated id would leave the later record out of reach
  // for a lookup such as Record().
  for (size_t i = 0; i < ids.size(); ++i)
    for (size_t j = i + 1; j < ids.size(); ++j) EXPECT_NE(ids[i], ids[j]);
  // Seven tabs, Config to Maintenance.
  EXPECT_STREQ(EngPanelTabs[0].label, "Config");
  EXPECT_EQ(EngPanelTabs[6].target, 0x73270000u);
  // The entry after the seventh tab has id 0 and closes the row, so the table holds one entry more
  // than there are tabs.
  EXPECT_EQ(EngPanelTabs[7].id, 0);
}

class PanelPages : public PanelPageTest {};

// Each Panel page shows its title path, lights its own tab of the Panel tab row and the "Panel" key
// of the side column. A few pages are offered only on the models that carry them.
TEST_F(PanelPages, EachPageShowsItsTitlePathAndLightsItsTab) {
  enum Builds { kBoth, kFive, kFour };
  struct Case {
    uint32_t id;
    const char* title;  // after "Engineering Setup@Panel@"
    int32_t tab;
    Builds builds;
    // Defaults for the cases that do not depend on a model. The values are given by position, so a
    // case that needs only the last must write out the two before it, as "kFive, 2, 2, 4" does for
    // panel model 4.
    int32_t swr_model = 2, target_model = 2, panel_model = 0;
  };
  const std::string area = "Engineering Setup@Panel@";
  // An id may stand here twice when its title differs between builds, as 0x73210002 does: one line
  // is kFive, the other kFour, and one of them runs.
  const Case cases[] = {
      {0x73210000, "Config", 1, kBoth},
      {0x73210007, "Config@10 Key Region Assign", 1, kFive},
      {0x73210007, "Config@Region Button Assign", 1, kFour},
      {0x73210011, "Config@MP2 Main/Sub Assign", 1, kFive},
      {0x73210001, "Config@DSK Fader Assign", 1, kFive},
      {0x73210030, "Config@DSK Fader Assign@Fader Assign", 1, kFive},
      {0x73210008, "Config@Link/Program Button", 1, kFive},
      {0x73210002, "Config@Link/Program Button@Key Trans Link", 1, kFive},
      {0x73210002, "Config@Key Trans Link", 1, kFour},
      {0x73210016, "Config@Link/Program Button@Device Control Module", 1, kFive},
      {0x73210013, "Config@Link/Program Button@Fade To Black Module", 1, kFive},
      {0x73210014, "Config@Link/Program Button@DSK/FTB Module", 1, kFive},
      {0x73210017, "Config@Link/Program Button@Joystick/Trackball Module", 1, kFive},
      {0x73210017, "Config@Trackball Module", 1, kFour},
      {0x73210019, "Config@Link/Program Button@Menu Panel", 1, kFive},
      {0x73210019, "Config@Menu Panel", 1, kFour},
      {0x73210020, "Config@Link/Program Button@Multi Function Module", 1, kFive},
      {0x73210020, "Config@Multi Function Module", 1, kFour},
      {0x73210021, "Config@Link/Program Button@Multi Function@Mode Sel Assign", 1, kFive},
      {0x73210022, "Config@Link/Program Button@Multi Function@Eff Edit Assign", 1, kFive},
      {0x73210023, "Config@Link/Program Button@Multi Function@Macro Edit Assign", 1, kFive},
      {0x73210021, "Config@Multi Function@Mode Sel Assign", 1, kFour},
      {0x73210022, "Config@Multi Function@Eff Edit Assign", 1, kFour},
      {0x73210023, "Config@Multi Function@Macro Edit Assign", 1, kFour},
      {0x73210035, "Config@Link/Program Button@WDR-6000 Key Deleg", 1, kFive},
      {0x73210009, "Config@Link/Program Button@Transition Module1", 1, kFive},
      {0x73210033, "Config@Link/Program Button@Transition Module2", 1, kFive},
      {0x73210034, "Config@Link/Program Button@Transition Module3", 1, kFive},
      {0x73210009, "Config@Transition Module", 1, kFour},
      {0x73210015, "Config@Compact Key Module Assign", 1, kFive},
      {0x73210032, "Config@Compact Key Module Assign@Ext Port", 1, kFive},
      {0x73210025, "Config@Link/Program Button@Compact Key Transition Module", 1, kFive},
      {0x73210028, "Config@Link/Program Button@Key Control Module", 1, kFive},
      {0x73210029, "Config@Link/Program Button@Key Control Module@Button Assign", 1, kFive},
      {0x73210012, "Config@Link/Program Button@Xpt Module", 1, kFive},
      {0x73210010, "Config@Link/Program Button@Flexi Pad Module", 1, kFive},
      {0x73210026, "Config@Operation Inhibit", 1, kFive},
      {0x73210018, "Config@Operation Inhibit@M/E Operation Inhibit", 1, kFive},
      {0x73210027, "Config@Operation Inhibit@JS/TB Module", 1, kFive},
      {0x73210031, "Config@JS/TB User Setting", 1, kFive},
      {0x73210018, "Config@Util Bus/Key Inhibit", 1, kFour},
      {0x73210027, "Config@TB Module DME Ch Inhibit", 1, kFour},
      {0x73210031, "Config@Trackball User Setting", 1, kFour},
      {0x73210003, "Config@Link/Program Button@External Bus Link", 1, kFive},
      {0x73210004, "Config@Link/Program Button@External Bus Link@Link Matrix Adjust", 1, kFive},
      {0x73210005, "Config@Link/Program Button@External Bus Link@Link Matrix Adjust@Link Table Adjust", 1, kFive},
      {0x73210006, "Config@Link/Program Button@External Bus Link@Link Bus Adjust", 1, kFive},
      {0x73210003, "Config@External Bus Link", 1, kFour},
      {0x73210004, "Config@External Bus Link@Link Matrix Adjust", 1, kFour},
      {0x73210005, "Config@External Bus Link@Link Matrix Adjust@Link Table Adjust", 1, kFour},
      {0x73210006, "Config@External Bus Link@Link Bus Adjust", 1, kFour},
      {0x73220000, "Xpt Assign", 2, kBoth},
      {0x73220001, "Xpt Assign@Table Button Assign", 2, kBoth},
      {0x73220005, "Xpt Assign@Main, V/K Pair Assign", 2, kBoth},
      {0x73220006, "Xpt Assign@Src Name/LCD Color", 2, kFive},
      {0x73220006, "Xpt Assign@Src Name/Src Color", 2, kFour},
      {0x73220012, "Xpt Assign@Src Name/Src Color@User Color Select", 2, kFour, 2048},
      {0x73220008, "Xpt Assign@Table Copy", 2, kBoth},
      {0x73220009, "Xpt Assign@Name Export", 2, kBoth},
      {0x73220010, "Xpt Assign@Side Flags Button Assign", 2, kBoth, 2, 16},
      {0x73220011, "Xpt Assign@Mixer Xpt Assign", 2, kBoth},
      {0x73230000, "Aux Assign", 3, kFive},
      {0x73230001, "Aux Assign@RTR Mode Setting", 3, kFive},
      {0x73230002, "Aux Assign@RTR Mode Setting@Source Table Assign", 3, kFive},
      {0x73230003, "Aux Assign@RTR Mode Setting@Source Table Assign@Table Assign", 3, kFive},
      {0x73230004, "Aux Assign@RTR Mode Setting@Level Button Assign", 3, kFive},
      {0x73230000, "Router Remote", 3, kFour},
      {0x73230001, "Router Remote@RTR Mode", 3, kFour},
      {0x73230002, "Router Remote@RTR Mode@Source Table Assign", 3, kFour},
      {0x73230003, "Router Remote@RTR Mode@Source Table Assign@Table Assign", 3, kFour},
      {0x73230004, "Router Remote@RTR Mode@Level Button Assign", 3, kFour},
      {0x73240000, "Prefs/Utility", 4, kBoth},
      {0x73240001, "Prefs/Utility@Utility Module Assign", 4, kFive},
      {0x73240002, "Prefs/Utility@Key2/4 Bus Button Assign", 4, kFive},
      {0x73240002, "Prefs/Utility@Xpt Module Src/Reg Btn Assign", 4, kFour},
      {0x73250000, "Device Interface", 5, kBoth},
      {0x73250001, "Device Interface@GPI Input", 5, kBoth},
      {0x73250002, "Device Interface@GPI Input@H/L Set", 5, kBoth},
      {0x73250102, "Device Interface@GPI Input@H/L Set", 5, kBoth},
      {0x73250202, "Device Interface@GPI Input@H/L Set", 5, kBoth},
      {0x73250003, "Device Interface@GPI Output", 5, kBoth},
      {0x73250004, "Device Interface@DCU Serial Port/KFX Assign", 5, kFive},
      {0x73250004, "Device Interface@Device Assign", 5, kFour},
      {0x73250005, "Device Interface@Serial Port Assign", 5, kFour},
      {0x73250006, "Device Interface@Serial Port Asgn@P-Bus Setting", 5, kFour},
      {0x73250007, "Device Interface@Serial Port Asgn@VTR Setting", 5, kFour},
      {0x73250009, "Device Interface@Serial Port Asgn@DDR VDCP Setting", 5, kFour},
      {0x73250010, "Device Interface@Serial Port Asgn@Extend VTR Setting", 5, kFour},
      {0x73250011, "Device Interface@Serial Port Asgn@Simple VDCP Setting", 5, kFour},
      {0x73250012, "Device Interface@Tally/GPI Output Config", 5, kFour},
      {0x73260000, "Operation", 6, kBoth},
      {0x73260003, "Operation@Flexi Pad Mode", 6, kBoth},
      {0x73260005, "Operation@Sensitivity", 6, kBoth},
      {0x73260010, "Operation@Sensitivity@Search Dial", 6, kFive},
      {0x73260004, "Operation@Custom Button", 6, kBoth},
      {0x73260011, "Operation@Custom Button@Next Trans All", 6, kBoth},
      {0x73260007, "Operation@Custom Button@WDR-3000/1000", 6, kFive},
      {0x73260008, "Operation@Custom Button@WDR-6000 Button", 6, kFive, 2, 2, 4},
      {0x73260002, "Operation@Effect Mode", 6, kBoth},
      {0x73260006, "Operation@Macro", 6, kBoth},
      {0x73260009, "Operation@Button Tally", 6, kBoth},
      {0x73260012, "Operation@Key Row Operation", 6, kFive},
      {0x73260013, "Operation@Key Row Operation@Key/AUX Assign", 6, kFive},
      {0x73260013, "Operation@Key/AUX/Function Assign", 6, kFour},
      {0x73270000, "Maintenance", 7, kBoth},
  };
  for (const Case& c : cases) {
    // Skips the lines meant for the other build; kBoth equals neither value and so is never
    // skipped.
    if (c.builds == (build::FourMe ? kFive : kFour)) continue;
    SCOPED_TRACE(::testing::Message() << std::hex << c.id);
    // All three models are set for every case, so a special one does not carry over: after the
    // case with model 2048 the next is back at 2.
    SwrModelType = c.swr_model;
    SetupTargetModelType = c.target_model;
    PnlModelType = c.panel_model;
    // Neighbouring cases often share a tab. Without the reset, a page that lights no tab would
    // pass on the number left by the page before it.
    HF_SelectedTab = 0;
    ASSERT_EQ(Request(c.id), c.id);
    EXPECT_EQ(TitlePath(), area + c.title);
    EXPECT_EQ(HF_SelectedTab, c.tab);
    EXPECT_TRUE(HasComponent(*Page_CurrentRecord(), KIND_SIDE, EngSetupSide, 2));
  }
}

// The Parent key of each module page leads to the page its frame names: the page that opens it,
// except JS/TB User Setting, whose Parent key leads to DSK Fader Assign (Config in swmenu4, which has
// no such page).
TEST_F(PanelPages, TheModulePagesParentKeysLeadToTheirParentPages) {
  struct Case {
    uint32_t id;
    uint32_t parent5, parent4;  // 0: the build has no such page
  };
  // The parent depends on the build: 0x73210018 goes back to Operation Inhibit, 0x73210026, where
  // that page exists, and straight to Config, 0x73210000, in the build without it.
  const Case cases[] = {
      {0x73210026, 0x73210000, 0},          {0x73210018, 0x73210026, 0x73210000},
      {0x73210027, 0x73210026, 0x73210000}, {0x73210031, 0x73210001, 0x73210000},
      {0x73210010, 0x73210008, 0},          {0x73210020, 0x73210008, 0x73210000},
      {0x73210021, 0x73210020, 0x73210020}, {0x73210022, 0x73210020, 0x73210020},
      {0x73210023, 0x73210020, 0x73210020}, {0x73210025, 0x73210008, 0},
      {0x73210028, 0x73210008, 0},          {0x73210029, 0x73210028, 0},
      {0x73210033, 0x73210008, 0},          {0x73210034, 0x73210008, 0},
      {0x73210032, 0x73210000, 0},          {0x73210035, 0x73210008, 0},
      {0x73210030, 0x73210001, 0},
  };
  PnlModelType = 4;  // the WDR-6000 panel that offers its key delegation page
  for (const Case& c : cases) {
    const uint32_t parent = build::FourMe ? c.parent4 : c.parent5;
    SCOPED_TRACE(::testing::Message() << std::hex << c.id);
    if (parent == 0) {
      EXPECT_EQ(Record(c.id), nullptr);
      continue;
    }
    ASSERT_EQ(Request(c.id), c.id);
    // The parent is read from the frame component's argument in the current record; the Parent key
    // itself is not touched.
    EXPECT_TRUE(HasComponent(*Page_CurrentRecord(), KIND_FRAME, FRAME_SUB, parent));
  }
}

// Leaving a page removes every item its entry added, so that no subscription outlives the page.
TEST_F(PanelPages, LeavingAPageRemovesEveryItemItAdded) {
  struct Case {
    uint32_t id;
    bool five_only;
    int32_t target_model;  // Side Flags Button Assign is not offered on targets 1, 2, 4 and 8
    bool all_pages;        // the plain Signal Select pages are reached by their page number only
  };
  const Case cases[] = {
      {0x73210035, true, 2, false},  {0x73210027, false, 2, false}, {0x73220000, false, 2, false},
      {0x73220011, false, 2, false}, {0x73220010, false, 16, false}, {0x73240000, false, 2, false},
      {0x11310003, false, 2, false}, {0x11300000, false, 2, true},
  };
  for (const Case& c : cases) {
    if (c.five_only && build::FourMe) continue;
    SCOPED_TRACE(::testing::Message() << std::hex << c.id);
    SetupTargetModelType = c.target_model;
    AllPageDisplayOn = c.all_pages ? 1 : 0;
    // An EXPECT and not an ASSERT, so that a failure here still reaches the next line and the
    // all-pages flag does not stay on for later tests.
    EXPECT_EQ(Request(c.id), c.id);
    AllPageDisplayOn = 0;
    const std::vector<std::string> adds = Starting(Sent(), "add ");
    // A page that added nothing would pass the loop below without a single check.
    EXPECT_FALSE(adds.empty());
    Page_Leave();
    const std::vector<std::string> removes = Starting(Sent(), "remove ");
    // substr(4) cuts "add " off the line, so "add X" is looked for as "remove X". Order is not
    // checked, and removes without a matching add are allowed.
    for (const std::string& add : adds) EXPECT_TRUE(Has(removes, "remove " + add.substr(4))) << add;
  }
}

}  // namespace
