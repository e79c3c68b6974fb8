// The Misc area's tab rows through the page engine: where each tab of the Enable and Transition
// pages leads.
#include "core/devices.h"
#include "core/pages.h"
#include "tests/pages/operation/operation_page_support.h"

namespace {

class MiscPages : public OperationPageTest {};

// From each page of a tab row, every other tab of the row asks for its page.
TEST_F(MiscPages, EveryTabLeadsToItsPage) {
  SwrModelType = 64;  // the Side Flags tab is open on this model
  const struct {
    uint32_t page;
    std::vector<std::pair<int32_t, uint32_t>> tabs;  // tab number, page it leads to
  } rows[] = {
      {0x32110000, {{2, 0x32120000}, {3, 0x32130000}}},
      {0x32120000, {{1, 0x32110000}, {3, 0x32130000}}},
      {0x32130000, {{1, 0x32110000}, {2, 0x32120000}}},
      {0x32310000, {{2, 0x32320000}}},
      {0x32320000, {{1, 0x32310000}}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.page >> 16));
    Show(r.page);
    for (const auto& t : r.tabs) {
      RequestedPageId = 0;
      Touch(100 + 86 * (t.first - 1) + 40, 551);
      EXPECT_EQ(RequestedPageId, t.second) << t.first;
    }
  }
  RequestedPageId = 0;
}

}  // namespace
