// swmenu4's Copy/Swap row rules through the Copy/Swap lists: keys beyond a split bank's key count,
// key fill rows of keys without fill, the rows a single-M/E switcher lacks and "Ch2 Shade".
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "build4/copy_swap4.h"
#include "core/listeners.h"
#include "pages/video/copy_swap.h"
#include "tests/pages/video/video_page_support.h"

namespace {

constexpr uint32_t kMePage = 0x31110000, kKeyPage = 0x31120000, kWipePage = 0x31130000, kDmeWipePage = 0x31140000,
                   kMattePage = 0x31150000, kColorPage = 0x31160000;
constexpr int32_t kCopy = 49, kSwap = 50;

class CopySwap4 : public VideoPageTest {
 protected:
  void SetUp() override {
    VideoPageTest::SetUp();
    Model(2048, true);
    for (int32_t& n : MeKeyCount) n = 8;
    MeBoardFlags[0] = MeBoardFlags[1] = 0;
    CompactModelFlags[0] = 0;
  }
  void TearDown() override {
    for (int32_t& n : MeKeyCount) n = 8;
    MeBoardFlags[0] = MeBoardFlags[1] = 0;
    CompactModelFlags[0] = 0;
    ThreeDMode = 0;
    VideoPageTest::TearDown();
  }
  // The row of the shown table with that name (-1 none).
  static int32_t RowNamed(const std::string& name) {
    for (int32_t r = 0; r < CopySwapState.count; ++r)
      if (name == CopySwapState.table[r].name) return r;
    return -1;
  }
  static bool GreyInBoth(int32_t row) { return RowAttr(1, row) == 1 && RowAttr(2, row) == 1; }
  static bool Hidden(int32_t row) { return CcrCopySwapPage_IsRowHidden(CopySwapState.table, row) == 1; }
  void Sides(int32_t left, int32_t right) {
    DispatchMessage(LMSG_KNOBVAR, 1, left + 1, 1, 0);
    DispatchMessage(LMSG_KNOBVAR, 2, right + 1, 1, 0);
  }
};

TEST_F(CopySwap4, AKeyBeyondItsSplitBanksKeyCountIsGreyAndStopsCopyAndSwap) {
  MeKeyCount[1] = 3;  // M/E-2 split to three keys
  Show(kColorPage);
  const int32_t beyond = RowNamed("M/E-2 Key4 Fill Color1"), inside = RowNamed("M/E-2 Key2 Fill Color1");
  const int32_t other = RowNamed("M/E-1 Key1 Fill Color1");
  ASSERT_GE(beyond, 0);
  ASSERT_GE(inside, 0);
  EXPECT_TRUE(Hidden(beyond));
  EXPECT_TRUE(GreyInBoth(beyond));
  EXPECT_FALSE(Hidden(inside));
  EXPECT_EQ(RowAttr(1, inside), 0);
  for (const auto& [left, right, off] : {std::tuple{beyond, other, true}, std::tuple{other, beyond, true},
                                         std::tuple{inside, other, false}}) {
    Sides(left, right);
    EXPECT_EQ(Greyed(kCopy), off) << left << " to " << right;
    EXPECT_EQ(Greyed(kSwap), off) << left << " to " << right;
  }
  // The names the tables of the larger bank count carry: the rule reads the key's number.
  MeKeyCount[1] = 4;
  static const CopySwapEntry kRows[] = {{COPY_SWAP_COLOR, 0, 0, 0, "M/E-2 Key5 Fill Color1"},
                                        {COPY_SWAP_COLOR, 1, 0, 0, "M/E-2 Key4 Fill Color1"},
                                        {COPY_SWAP_END, 0, 0, 0, ""}};
  EXPECT_EQ(CcrCopySwapPage_IsRowHidden(kRows, 0), 1);
  EXPECT_EQ(CcrCopySwapPage_IsRowHidden(kRows, 1), 0);
}

TEST_F(CopySwap4, KeysWithoutFillHaveNoEdgeFillRows) {
  Show(kColorPage);
  struct Case {
    const char* name;
    bool hidden;
  };
  for (const Case& c : {Case{"M/E-1 Key3 Edge Fill Color2", true}, Case{"M/E-1 Key2 Edge Fill Color2", false},
                        Case{"M/E-2 Key4 Zabton", true}, Case{"M/E-2 Key1 Zabton", false},
                        Case{"M/E-1 Key3 Fill Color1", false}, Case{"P/P DSK7 Edge Fill Color1", true},
                        Case{"P/P DSK2 Edge Fill Color1", false}}) {
    const int32_t row = RowNamed(c.name);
    ASSERT_GE(row, 0) << c.name;
    EXPECT_EQ(Hidden(row), c.hidden) << c.name;
    EXPECT_EQ(GreyInBoth(row), c.hidden) << c.name;
  }
}

// The greying shows a key's row normal when the key has fill, whatever the availability test (the
// switcher's modes among it) said of the row; Copy and Swap still refuse the row.
TEST_F(CopySwap4, ARowOfAKeyWithFillIsShownNormalWhereTheModesTakeItAway) {
  struct Case {
    const char* name;
    bool three_d;
    int32_t attr;  // in both lists
  };
  const Case cases[] = {
      {"P/P DSK5 Fill Color1", false, 0},       // function 31 takes DSK5-DSK8 away; DSK5 has fill
      {"P/P DSK7 Fill Color1", false, 1},       // DSK7 has none
      {"P/P DSK6 Edge Fill Color2", false, 0},  // DSK6 has fill
      {"DME Ch7 Bkgd", true, 0},                // 3D takes Ch7 away; the row names no key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ThreeDMode = c.three_d ? 1 : 0;
    Show(kColorPage);
    const int32_t row = RowNamed(c.name), other = RowNamed("M/E-1 Key1 Fill Color1");
    ASSERT_GE(row, 0);
    ASSERT_GE(other, 0);
    EXPECT_TRUE(Hidden(row));
    EXPECT_EQ(RowAttr(1, row), c.attr);
    EXPECT_EQ(RowAttr(2, row), c.attr);
    for (const auto& [left, right] : {std::pair{row, other}, std::pair{other, row}}) {
      Sides(left, right);
      EXPECT_TRUE(Greyed(kCopy)) << left << " to " << right;
      EXPECT_TRUE(Greyed(kSwap)) << left << " to " << right;
    }
  }
  ThreeDMode = 0;
}

// A single-M/E compact switcher (QTR-9000) has no M/E-2: its row of the M/E page is not
// available, and the Wipe, DME Wipe, Matte and Color pages grey their M/E-2 rows; the Key page
// keeps them. Other switchers keep every M/E-2 row.
TEST_F(CopySwap4, ASingleMeCompactSwitcherLacksMe2) {
  struct Case {
    int32_t type;
    int32_t single_me;
    uint32_t page;
    const char* name;
    bool hidden;
    int32_t attr;         // in both lists; -1 not looked at
    const char* partner;  // an available row for the other side
  };
  const Case cases[] = {
      {2048, 1, kMePage, "M/E-2", true, -1, "P/P"},
      {2048, 1, kMePage, "M/E-1", false, -1, "P/P"},
      {2048, 0, kMePage, "M/E-2", false, -1, "P/P"},
      {16, 1, kMePage, "M/E-2", false, -1, "P/P"},
      {2048, 1, kWipePage, "M/E-2 Wipe", false, 1, "P/P Wipe"},
      {2048, 1, kDmeWipePage, "M/E-2 DME Wipe", false, 1, "P/P DME Wipe"},
      {2048, 1, kMattePage, "M/E-2 Key1 Fill", false, 1, "P/P DSK1 Fill"},
      {2048, 1, kColorPage, "M/E-2 Key1 Fill Color1", false, 1, "P/P DSK1 Fill Color1"},
      {2048, 1, kColorPage, "M/E-1 Key1 Fill Color1", false, 0, "P/P DSK1 Fill Color1"},
      {2048, 1, kKeyPage, "M/E-2 Key1", false, 0, "P/P DSK1"},
      {2048, 0, kColorPage, "M/E-2 Key1 Fill Color1", false, 0, "P/P DSK1 Fill Color1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(c.page >> 16) + " type " + std::to_string(c.type) +
                 " single " + std::to_string(c.single_me));
    Model(c.type, true);
    CompactModelFlags[0] = c.single_me;
    Show(c.page);
    ASSERT_EQ(CurrentPageId, c.page);
    const int32_t row = RowNamed(c.name), other = RowNamed(c.partner);
    ASSERT_GE(row, 0);
    ASSERT_GE(other, 0);
    EXPECT_EQ(Hidden(row), c.hidden);
    if (c.attr >= 0) {
      EXPECT_EQ(RowAttr(1, row), c.attr);
      EXPECT_EQ(RowAttr(2, row), c.attr);
    }
    for (const auto& [left, right] : {std::pair{row, other}, std::pair{other, row}}) {
      Sides(left, right);
      EXPECT_EQ(Greyed(kCopy), c.hidden) << left << " to " << right;
      EXPECT_EQ(Greyed(kSwap), c.hidden) << left << " to " << right;
    }
  }
  // 3D on a compact switcher takes M/E-3 and M/E-4 away; this program's own tables name neither
  // bank, so rows of another table's names.
  static const CopySwapEntry kRows[] = {{COPY_SWAP_KEY, 4, 18, 0, "M/E-3 Key1"},
                                        {COPY_SWAP_WIPE, 5, 26, 0, "M/E-4 Wipe"},
                                        {COPY_SWAP_KEY, 3, 18, 0, "M/E-2 Key1"},
                                        {COPY_SWAP_END, 0, 0, 0, ""}};
  CompactModelFlags[0] = 0;
  for (const auto& [type, three_d, hidden] :
       {std::tuple{2048, 1, 1}, std::tuple{2048, 0, 0}, std::tuple{16, 1, 0}}) {
    Model(type, true);
    ThreeDMode = three_d;
    for (int32_t row : {0, 1})
      EXPECT_EQ(CcrCopySwapPage_IsRowHidden(kRows, row), hidden) << kRows[row].name << " type " << type << " 3D " << three_d;
    EXPECT_EQ(CcrCopySwapPage_IsRowHidden(kRows, 2), 0) << "type " << type << " 3D " << three_d;
  }
}

TEST_F(CopySwap4, ASingleMeSwitcherLacksDsk5To8AndGreysThemOnTheFillPages) {
  MeBoardFlags[0] = 1;
  MeBoardFlags[1] = 0;
  Show(kColorPage);
  const int32_t dsk7 = RowNamed("P/P DSK7 Fill Color1"), dsk5 = RowNamed("P/P DSK5 Fill Color1");
  ASSERT_GE(dsk5, 0);
  EXPECT_TRUE(Hidden(dsk7));
  EXPECT_TRUE(Hidden(dsk5));
  EXPECT_TRUE(GreyInBoth(dsk5)) << "the Color page sets the page flag";
  CopySwapPageFlag = 0;  // as the Key page leaves it
  CcrCopySwapPage_GreyKeyFillRow(dsk5);
  EXPECT_EQ(RowAttr(1, dsk5), 0);
  EXPECT_EQ(RowAttr(2, dsk5), 0);
  Sides(dsk5, RowNamed("P/P DSK1 Fill Color1"));
  EXPECT_TRUE(Greyed(kCopy)) << "shown normal, still not available";

  Show(kKeyPage);
  EXPECT_EQ(CopySwapPageFlag, 0);
  const int32_t key5 = RowNamed("P/P DSK5");
  ASSERT_GE(key5, 0);
  EXPECT_EQ(RowAttr(1, key5), 0) << "normal after the Key page opened";
  Show(kWipePage);
  EXPECT_EQ(CopySwapPageFlag, 1);
  Show(kMattePage);
  const int32_t fill5 = RowNamed("P/P DSK5 Fill");
  ASSERT_GE(fill5, 0);
  EXPECT_TRUE(GreyInBoth(fill5));

  // With no switcher active, DSK5-DSK8 go by the M/E boards alone.
  Model(2048, false);
  Show(kKeyPage);
  EXPECT_TRUE(Hidden(RowNamed("P/P DSK5")));
  EXPECT_FALSE(Hidden(RowNamed("P/P DSK1")));
  MeBoardFlags[1] = 1;
  EXPECT_FALSE(Hidden(RowNamed("P/P DSK5")));
}

TEST_F(CopySwap4, Ch2ShadeRowsFollowTheSystemTypeAndTheHdFlag) {
  Show(kColorPage);
  const int32_t shade = RowNamed("DME Ch2 Shade");
  ASSERT_GE(shade, 0);
  EXPECT_TRUE(Hidden(shade));
  SwrIsHd = 0;
  CcrCopySwapPage_GreyKeyFillRow(shade);
  EXPECT_EQ(RowAttr(1, shade), 0);
  SwrIsHd = 1;
  CcrCopySwapPage_GreyKeyFillRow(shade);
  EXPECT_TRUE(GreyInBoth(shade));
  SwrIsHd = 0;
  // Another system type knows only the rules of the switcher's modes.
  Model(16, true);
  MeKeyCount[1] = 1;
  Show(kColorPage);
  for (const char* name : {"DME Ch2 Shade", "M/E-1 Key3 Edge Fill Color2", "M/E-2 Key4 Fill Color1"})
    EXPECT_FALSE(Hidden(RowNamed(name))) << name;
  ThreeDMode = 1;
  EXPECT_TRUE(Hidden(RowNamed("DME Ch7 Bkgd")));
  ThreeDMode = 0;
}

}  // namespace
