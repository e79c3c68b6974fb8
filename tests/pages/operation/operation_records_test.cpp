// The page records of the operation areas as the page engine reads them: each record's title, the
// page its frame returns to, the side key and tab it lights and the pages of its tab row; and the
// side keys' first targets, before any page has been shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/frame.h"
#include "components/knobs.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/build_config.h"
#include "core/page_tables.h"
#include "core/pages.h"
#include "pages/operation/me_family.h"

namespace {

const PageComponent* Component(const PageRecord* r, int32_t kind) {
  for (const PageComponent& c : r->comp)
    if (c.kind == kind) return &c;
  return nullptr;
}

std::vector<uint32_t> Targets(const SideRecord* side) {
  std::vector<uint32_t> t;
  for (int32_t i = 0; side && side[i].id >= 1; ++i) t.push_back(side[i].target);
  return t;
}

// A side key goes to the last page shown under it, so its first target is only seen before any
// test shows a page: copied before the first test runs, once every table is built (the page
// records are not all built at compile time).
std::vector<uint32_t> kMiscSideAtStart;
std::vector<std::vector<uint32_t>> kBankSidesAtStart;
class SidesAtStart : public ::testing::Environment {
 public:
  void SetUp() override {
    kMiscSideAtStart = Targets(static_cast<const SideRecord*>(MiscPages[0].comp[1].descriptor));
    for (int32_t row = 0; row < ME_PAGE_BANKS; ++row) kBankSidesAtStart.push_back(Targets(MeBank_SideTable(BankRow(row))));
  }
};
[[maybe_unused]] ::testing::Environment* const kSidesReader = ::testing::AddGlobalTestEnvironment(new SidesAtStart);

TEST(OperationRecords, SideKeysStartOnTheFirstPageOfTheirKind) {
  ASSERT_EQ(MiscPages[0].comp[1].kind, KIND_SIDE);
  EXPECT_EQ(kMiscSideAtStart, (std::vector<uint32_t>{0x32110000, 0x32210000, 0x32310000}));
  // Key1..Key4 (DSK1..DSK4), Wipe, DME Wipe and Misc of each bank, M/E-1 .. M/E-n then PGM/PST.
  std::vector<uint32_t> tops = {0x11, 0x12, 0x13, 0x81};
  if (!build::FourMe) tops.push_back(0x82);
  tops.push_back(0x14);
  ASSERT_EQ(kBankSidesAtStart.size(), tops.size());
  for (size_t b = 0; b < tops.size(); ++b) {
    std::vector<uint32_t> wanted;
    for (uint32_t area : {0x11u, 0x21u, 0x31u, 0x41u, 0x51u, 0x61u, 0x71u}) wanted.push_back(tops[b] << 24 | area << 16);
    EXPECT_EQ(kBankSidesAtStart[b], wanted) << "bank row " << b;
  }
}

TEST(OperationRecords, TitlesFramesSideKeysAndTabs) {
  Page_InstallTable(nullptr);
  struct Case {
    uint32_t id;
    const char* title;
    uint32_t returns_to;  // 0: a page of its own (standard frame)
    uint32_t side_key;    // 0: no side column
    uint32_t tab;         // 0: no tab row
    std::vector<uint32_t> tab_pages;
  } cases[] = {
      {0x00220000, "Home@Favorites@Group Edit", 0, 2, 2, {0x00210000, 0x00220000, 0x00230000}},
      {0x00230001, "Home@Favorites@Button Edit@Menu Macro Set", 0x00230000, 2, 3,
       {0x00210000, 0x00220000, 0x00230000}},
      {0x52110000, "KFX@Fx@Modify", 0, 1, 1, {0x52110000, 0x52120000}},
      {0x52120000, "KFX@Fx@Manipulate", 0, 1, 2, {0x52110000, 0x52120000}},
      {0x52710000, "KFX@Shutdown@Shutdown", 0, 7, 1, {0x52710000}},
      {0x72120001, "User Setup@Source Patch@Patch Table@Patch Table Assign", 0x72120000, 0, 0, {}},
      {0x51110001, "Router@Router Control@Router Control@Change Xpt", 0x51110000, 1, 1, {0x51110000}},
      {0x32130000, "Misc@Enable@Side Flags", 0, 1, 3, {0x32110000, 0x32120000, 0x32130000}},
      {0x11150001, "M/E-1@Key1@Processed Key@Monitor", 0x11150000, 1, 5,
       {0x11110000, 0x11120000, 0x11130000, 0x11140000, 0x11150000, 0x11160000, 0x11170000}},
      {0x11670000, "M/E-1@DME Wipe@DME Wipe SS", 0, 6, 7,
       {0x11610000, 0x11620000, 0x11630000, 0x11640000, 0x11650000, 0x11670000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const PageRecord* r = FindPage_Plain(0, c.id);
    ASSERT_NE(r, nullptr);
    std::string title;
    for (const char* part : r->title) {
      if (!part) break;
      title += (title.empty() ? "" : "@") + std::string(part);
    }
    EXPECT_EQ(title, c.title);
    ASSERT_EQ(r->comp[0].kind, KIND_FRAME);
    EXPECT_EQ(r->comp[0].descriptor, c.returns_to ? FRAME_SUB : FRAME_STD);
    EXPECT_EQ(r->comp[0].argument, c.returns_to);
    const PageComponent* side = Component(r, KIND_SIDE);
    EXPECT_EQ(side ? side->argument : 0u, c.side_key);
    const PageComponent* tabs = Component(r, KIND_TABS);
    EXPECT_EQ(tabs ? tabs->argument : 0u, c.tab);
    std::vector<uint32_t> pages;
    for (const TabRecord* t = tabs ? static_cast<const TabRecord*>(tabs->descriptor) : nullptr; t && t->id >= 1; ++t)
      pages.push_back(t->target);
    EXPECT_EQ(pages, c.tab_pages);
  }
  // HSL to RGB brings its knobs with its one button: the page itself starts with none.
  const PageRecord* hsl = FindPage_Plain(0, 0x27490000);
  ASSERT_NE(hsl, nullptr);
  const PageComponent* knobs = Component(hsl, KIND_KNOBS);
  ASSERT_NE(knobs, nullptr);
  EXPECT_LT(static_cast<const KnobRecord*>(knobs->descriptor)[0].id, 1);
}

}  // namespace
