// The Key Trans Link and Link/Program Button pages through the page engine and the scripted
// server, and the Panel page records of both programs.
#include <cstring>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_system/eng_setup.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace {

using namespace panel_test;

constexpr uint32_t kKeyTransLink = 0x73210002, kLinkProgram = 0x73210008;
constexpr int32_t kListY = 76, kVisible = 10;
constexpr int32_t kRows = build::FourMe ? 16 : 48;
// Item 10 (M/E-2 Key2) stands in row 9, or in row 5 of the sixteen.
constexpr int32_t kItem10Row = build::FourMe ? 5 : 9;

std::string KeySelect(int32_t n) { return Cfg("Key Trans Link@Key Select@" + std::to_string(n)); }

class KeyTransLink : public PanelPageTest {
 protected:
  void SelectRow(int32_t row) { TouchRow(200, kListY, kVisible, row); }
};

TEST_F(KeyTransLink, EntryAddsEveryMasterKeyAndAReportShowsItsLinksAndOwnKey) {
  Show(kKeyTransLink);
  const std::vector<std::string> adds = Starting(Containing(Sent(), Cfg("Key Trans Link@Key Select@")), "add ");
  ASSERT_EQ(adds.size(), static_cast<size_t>(kRows));
  EXPECT_EQ(adds[0], "add " + KeySelect(1));
  EXPECT_EQ(adds.back(), "add " + KeySelect(build::FourMe ? 40 : 48));
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->minimum, 1);
  EXPECT_EQ(KnobWithId(1)->maximum, kRows);
  EXPECT_EQ(List_GetRowCount(1), kRows);

  Report(KeySelect(10), "6");
  EXPECT_EQ(CellOf(1, 0, kItem10Row), "M/E-2");
  EXPECT_EQ(CellOf(1, 1, kItem10Row), "Key2");
  EXPECT_EQ(CellOf(1, 3, kItem10Row), "--");
  EXPECT_EQ(CellOf(1, 4, kItem10Row), "Link");
  EXPECT_EQ(CellOf(1, 2, kItem10Row), "");
  // P/P rows name the DSKs.
  EXPECT_EQ(CellOf(1, 0, kRows - 8), "P/P");
  EXPECT_EQ(CellOf(1, 1, kRows - 8), "DSK1");
  EXPECT_EQ(CellOf(1, 1, kRows - 1), "DSK8");
  // Numbers outside the items and values that are no hexadecimal number.
  Report({{KeySelect(0), "FF"}, {KeySelect(49), "FF"}, {KeySelect(9), "zz"}});
  EXPECT_EQ(CellOf(1, 2, 0), "");
  EXPECT_EQ(CellOf(1, 3, kItem10Row - 1), "");
  EXPECT_EQ(CellOf(1, 2, kItem10Row - 1), "--");
}

TEST_F(KeyTransLink, KeyButtonsToggleTheCurrentMastersMaskAndThePageReopensOnIt) {
  Show(kKeyTransLink);
  Report(KeySelect(10), "6");
  SelectRow(kItem10Row);
  EXPECT_TRUE(Greyed(34));
  EXPECT_TRUE(On(35));
  EXPECT_FALSE(On(36));
  Sent();
  if (build::FourMe) {
    for (int32_t id : {49, 50, 51, 52}) EXPECT_TRUE(Greyed(id)) << id;
  } else {
    TouchButton(49);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + KeySelect(10) + "#14"});
  }
  TouchButton(35);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + KeySelect(10) + "#0"});
  // The mask goes out in upper-case hexadecimal: Key3 and Key4.
  TouchButton(36);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + KeySelect(10) + "#C"});
  Show(0x73210000);
  Show(kKeyTransLink);
  EXPECT_EQ(List_GetCurrentRow(1), kItem10Row);
  EXPECT_EQ(KnobWithId(1)->value, kItem10Row + 1);
  EXPECT_TRUE(Greyed(34));
  // A P/P master links DSKs: all eight keys but its own.
  SelectRow(kRows - 1);
  for (int32_t id : {33, 34, 35, 36, 49, 50, 51}) EXPECT_FALSE(Greyed(id)) << id;
  EXPECT_TRUE(Greyed(52));
}

TEST_F(KeyTransLink, TheLockedPageKeepsTheKeyButtonsGrey) {
  ScopedSetupLock lock(kKeyTransLink);
  Show(kKeyTransLink);
  SelectRow(3);
  for (int32_t id : {33, 34, 35, 36, 49, 50, 51, 52, 54}) EXPECT_TRUE(Greyed(id)) << id;
}

struct LinkProgramCase {
  const char* name;
  int32_t panel_model;
  bool key_module_43;
  std::vector<int32_t> hidden;
};

class LinkProgram : public PanelPageTest, public ::testing::WithParamInterface<LinkProgramCase> {
 protected:
  void SetUp() override {
    PanelPageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "no Link/Program Button page in this build";
  }
};

TEST_P(LinkProgram, HidesWhatThePanelLacksAndJumpsToTheLinkPages) {
  const LinkProgramCase& c = GetParam();
  PnlModelType = c.panel_model;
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
    EXPECT_EQ(LabelOf(j.id), j.label);
    if (hidden) continue;
    RequestedPageId = 0;
    TouchButton(j.id);
    EXPECT_EQ(RequestedPageId, j.target);
  }
  RequestedPageId = 0;
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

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
    Touch(100 + 86 * t + 40, 560);
    EXPECT_EQ(RequestedPageId, areas[t]) << "tab " << t + 1;
  }
  RequestedPageId = 0;
}

const PageRecord* Record(uint32_t id) {
  for (const PageRecord* r = EngPanelPages; r->id != PAGE_TABLE_END; ++r)
    if (r->id == id) return r;
  return nullptr;
}
bool HasComponent(const PageRecord& r, int32_t kind, const void* descriptor, uint32_t argument) {
  for (const PageComponent& c : r.comp)
    if (c.kind == kind && c.descriptor == descriptor && c.argument == argument) return true;
  return false;
}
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
  for (size_t i = 0; i < ids.size(); ++i)
    for (size_t j = i + 1; j < ids.size(); ++j) EXPECT_NE(ids[i], ids[j]);
  // Seven tabs, Config to Maintenance.
  EXPECT_STREQ(EngPanelTabs[0].label, "Config");
  EXPECT_EQ(EngPanelTabs[6].target, 0x73270000u);
  EXPECT_EQ(EngPanelTabs[7].id, 0);
}

}  // namespace
