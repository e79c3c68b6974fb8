// The Key Frame > Region Select page through the page engine: the entry commands of each panel
// class, the key records from the server's Set values, the Flexi Pad switch, the detail buttons'
// commands, the drawing of keys and detail panel, and the bounds and the lock of presses.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "core/page_ids.h"
#include "kit/text.h"
#include "pages/effect/key_frame_region_select.h"
#include "pages/effect/key_frame_dme_user_pgm.h"
#include "pages/setup_panel/ten_key.h"
#include "tests/pages/effect/key_frame_harness.h"
#include "tests/support/setup_lock.h"

namespace key_frame_test {
namespace {

constexpr const char kSet[] = "Engineering Setup@Panel@Config@10 Key Region Assign@Set@";
constexpr RgbColor kBackground = 0x100E18, kWhite = 0xFFFFFF, kAmber = 0xE48B1B, kGrey = 0x787878;
constexpr RgbColor kGreen = 0x00FF00, kRed = 0xFF0000, kFrameLine = 0xB4B4B4;
constexpr RgbColor kNoLine = 0xFFFFFFFF;

std::string Set(int32_t n, const std::string& value) { return kSet + std::to_string(n) + "#" + value; }
std::string Wdr(const std::string& value) {
  return "put Engineering Setup@Panel@Config@10 Key Region Assign@Wdr#" + value;
}
const KeyRect& Key12(int32_t k) { return KeyFrameRegionLayout12.rect[k - 1]; }
const KeyRect& Detail(int32_t n) { return KeyFrameRegionLayout12.detail[n]; }
// A point inside a key or detail button.
int32_t MidX(const KeyRect& r) { return (r.left + r.right) / 2; }
int32_t MidY(const KeyRect& r) { return (r.top + r.bottom) / 2; }

// A small key face as the kit draws it: the image, the label centred, and the underline.
void DrawSmallFace(const KeyRect& r, int32_t image, const char* label, RgbColor colour, RgbColor underline) {
  Blit_Surface(r.left, r.top, Graphics_Image(image));
  Draw_TextCentered(r.left + 1, r.top - 1, r.right - 2, r.bottom - 1, label, 3, colour);
  if (underline != kNoLine)
    for (int32_t i = 0; i < 3; ++i) Draw_HLine(r.left + 8, r.bottom - 6 - i, 30, underline);
}
bool ShowsSmallFace(const KeyRect& r, int32_t image, const char* label, RgbColor colour, RgbColor underline) {
  return Shows(r.left, r.top, r.right - 1, r.bottom - 1, [&] { DrawSmallFace(r, image, label, colour, underline); });
}
// The number strip over a key: the number in white and the region count between amber brackets.
bool ShowsStrip(const KeyRect& r, const char* number, const char* count) {
  return Shows(r.left, r.top - 14, r.right, r.top - 1, [&] {
    Fill_Rect(r.left, r.top - 14, r.right, r.top - 1, kBackground);
    Draw_TextCentered(r.left, r.top - 14, r.right - 25, r.top, number, 3, kWhite);
    Draw_TextCentered(r.left, r.top - 14, r.right + 20, r.top, "(   )", 3, kAmber);
    Draw_TextCentered(r.left, r.top - 14, r.right + 20, r.top, count, 3, kAmber);
  });
}

class RegionSelectTest : public KeyFramePageTest {
 protected:
  void ShowPage() {
    ASSERT_EQ(Show(KF_REGION_SELECT_PAGE), KF_REGION_SELECT_PAGE);
    Tick();
  }
  // Another page, which sends nothing of its own without a user program: the Region Select page is left.
  void Leave() { ASSERT_EQ(Show(KF_DME_USER_PGM_PAGE), KF_DME_USER_PGM_PAGE); }
  // The 12-key panel with key 1 holding M/E1 and DME2, DME2 in use, and no reference region.
  void ShowKey1WithDme2InUse(uint8_t reference = kNoUnit) {
    UsePanel(Panel::Keys12);
    ShowPage();
    Push(Set(1, "M/E1,DME2,No Assign,No Assign"));
    SendInUse(reference, {0, 0, kUseDme2});
    Settle();
    Sent();
  }
};

// ---- Tables -----------------------------------------------------------------------------------------

TEST(RegionSelectTables, KeyAndDetailRectanglesAndTheRegionCodeMap) {
  struct Row {
    const KeyFrameRegionLayout* layout;
    std::vector<std::vector<int32_t>> keys;  // left, top of each key
    int32_t size;
  };
  const Row rows[] = {
      {&KeyFrameRegionLayout22,
       {{112, 167}, {170, 167}, {228, 167}, {286, 167}, {344, 167}, {112, 240}, {170, 240}, {228, 240},
        {286, 240}, {344, 240}, {112, 313}, {170, 313}, {228, 313}, {286, 313}, {344, 313}, {112, 386},
        {170, 386}, {228, 386}, {286, 386}, {344, 386}, {286, 94}, {344, 94}},
       46},
      {&KeyFrameRegionLayout12,
       {{141, 167}, {199, 167}, {257, 167}, {315, 167}, {141, 240}, {199, 240}, {257, 240}, {315, 240},
        {141, 313}, {199, 313}, {257, 313}, {315, 313}},
       46},
      {&KeyFrameRegionLayout7, {{170, 94}, {228, 94}, {112, 167}, {170, 167}, {228, 167}, {112, 240}, {170, 240}}, 46},
      {&KeyFrameRegionLayout15,
       {{174, 110}, {238, 110}, {302, 110}, {110, 196}, {174, 196}, {238, 196}, {302, 196}, {110, 282},
        {174, 282}, {238, 282}, {302, 282}, {110, 368}, {174, 368}, {238, 368}, {302, 368}},
       56},
  };
  for (const Row& row : rows) {
    ASSERT_EQ(row.layout->keys, static_cast<int32_t>(row.keys.size()));
    for (size_t k = 0; k < row.keys.size(); ++k) {
      const KeyRect& r = row.layout->rect[k];
      EXPECT_EQ(r.left, row.keys[k][0]) << row.layout->keys << " keys, key " << k + 1;
      EXPECT_EQ(r.top, row.keys[k][1]) << row.layout->keys << " keys, key " << k + 1;
      EXPECT_EQ(r.right, r.left + row.size);
      EXPECT_EQ(r.bottom, r.top + row.size);
    }
    EXPECT_EQ(row.layout->large, row.size == 56);
  }
  // Detail rectangles: left, top, right, bottom.
  const int32_t small[9][4] = {{528, 94, 574, 140},  {439, 203, 485, 250}, {497, 203, 543, 250},
                               {555, 203, 601, 250}, {613, 203, 659, 250}, {439, 313, 485, 359},
                               {497, 313, 543, 359}, {555, 313, 601, 359}, {613, 313, 659, 359}};
  const int32_t large[9][4] = {{521, 94, 577, 150},  {422, 213, 478, 269}, {486, 213, 542, 269},
                               {550, 213, 606, 269}, {614, 213, 672, 269}, {422, 319, 478, 375},
                               {486, 319, 542, 375}, {550, 319, 606, 375}, {614, 319, 672, 375}};
  for (int32_t n = 0; n < KF_DETAIL_RECTS; ++n) {
    for (const auto* layout : {&KeyFrameRegionLayout22, &KeyFrameRegionLayout15}) {
      const KeyRect& r = layout->detail[n];
      const int32_t* want = layout->large ? large[n] : small[n];
      EXPECT_EQ(std::vector<int32_t>({r.left, r.top, r.right, r.bottom}), std::vector<int32_t>(want, want + 4)) << n;
    }
  }
  EXPECT_EQ(KeyFrameRegionLayout12.detail, KeyFrameRegionLayout22.detail);
  EXPECT_EQ(KeyFrameRegionLayout7.detail, KeyFrameRegionLayout22.detail);

  // Panel code of each timeline unit code; the DME channels have two timeline regions each.
  const std::vector<std::pair<uint32_t, int32_t>> map = {
      {0, 0},    {1, 1},   {3, 3},   {8, 4},    {15, 11},  {4, 12},   {5, 13},  {7, 15},
      {80, 16},  {81, 17}, {16, 32}, {23, 39},  {32, 32},  {39, 39},  {64, 64}, {65, 65},
      {66, 67},  {69, 69}, {48, 96}, {59, 107}, {255, 255}, {24, -1}, {128, -1}, {240, -1}};
  for (const auto& m : map) EXPECT_EQ(KeyFrameRegionSelectPage_MapRegionCode(m.first), m.second) << m.first;
  EXPECT_EQ(KeyFrameRegionSelectPage_MapRegionCode(82), build::FourMe ? -1 : 18);
  EXPECT_EQ(KeyFrameRegionSelectPage_MapRegionCode(83), build::FourMe ? -1 : 19);
  EXPECT_EQ(REGION_CODE_MAP_ROWS, build::FourMe ? 51 : 53);
}

// ---- Entry and the key records ------------------------------------------------------------------------

TEST_F(RegionSelectTest, EntryAndLeaveSendTheCommandsOfThePanelClass) {
  struct Case {
    Panel panel;
    const char* wdr;
    int32_t keys;
    bool flexi_buttons;
  };
  const Case cases[] = {{Panel::Keys12, "6000", 12, false}, {Panel::Keys22, "1000", 22, false},
                        {Panel::Flexi, "1000ERegSel", 7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wdr);
    UsePanel(c.panel);
    Handled().clear();
    ShowPage();
    std::vector<std::string> want = {Wdr(c.wdr)};
    for (int32_t k = 1; k <= c.keys; ++k)
      want.push_back("read Engineering Setup@Panel@Config@10 Key Region Assign@Set@" + std::to_string(k));
    EXPECT_EQ(Sent(), want);
    const std::vector<BinaryFrame> frames = Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].command, 5);
    EXPECT_EQ(frames[0].argument, 0x200AAu);
    EXPECT_TRUE(frames[0].data.empty());
    const std::string bytes = server_.BinaryBytes();
    EXPECT_EQ(timeline_frames::Hex(bytes.substr(bytes.size() - 9)), "07 00 05 AA 00 02 00 FF FF");
    for (int32_t id : {49, 50}) {
      ASSERT_NE(ButtonOf(id), nullptr);
      EXPECT_EQ(ButtonOf(id)->inhibit == BT_HIDDEN, !c.flexi_buttons) << id;
    }
    EXPECT_EQ(Has(Handled(), "LOCAL@Key Frame@Region Select@FlexiPadSel#Region Sel"), c.flexi_buttons);
    Leave();
    EXPECT_EQ(Sent().front(), Wdr(c.wdr));
  }
  EXPECT_EQ(LabelOf(54), "");  // the DME User PGM page is on screen
  ShowPage();
  EXPECT_EQ(LabelOf(54), build::FourMe ? "Setup>PNL\nRegion Btn Assign" : "Setup>PNL\n10Key Reg Assign");
}

TEST_F(RegionSelectTest, ASetValueFillsItsKeyOnEveryPanelClass) {
  for (Panel panel : {Panel::Keys22, Panel::Keys12, Panel::Flexi}) {
    SCOPED_TRACE(static_cast<int>(panel));
    UsePanel(panel);
    ShowPage();
    const KeyFrameRegionLayout& layout = KeyFrameRegionSelectPage_Layout();
    EXPECT_TRUE(ShowsStrip(layout.rect[0], "1", "0"));
    Push(Set(1, "M/E1,DME2,No Assign,No Assign"));
    Tick();
    const TenKeyButton& key = TenKeyRecord[0];
    EXPECT_EQ(key.count, 2);
    EXPECT_EQ(key.packed[0], 1);
    EXPECT_EQ(key.packed[1], 33);
    EXPECT_EQ(key.packed[2], TENKEY_NO_REGION);
    EXPECT_STREQ(key.label[0], "M/E\n  1");
    EXPECT_STREQ(key.name[1], "DME2");
    EXPECT_TRUE(ShowsStrip(layout.rect[0], "1", "2"));

    // Three parts and a key beyond the layout change nothing.
    const std::vector<TenKeyButton> before(std::begin(TenKeyRecord), std::end(TenKeyRecord));
    Push({Set(1, "M/E2,M/E3,DEV1"), Set(layout.keys + 1, "M/E2,M/E3,DEV1,GPI"), Set(0, "M/E2,M/E3,DEV1,GPI")});
    Tick();
    EXPECT_EQ(std::memcmp(before.data(), TenKeyRecord, sizeof TenKeyRecord), 0);

    // Names beyond the fourth stay in the fourth part, which names no region.
    Push(Set(1, "M/E2,M/E3,DEV1,GPI,RTR"));
    EXPECT_EQ(key.count, 3);
    EXPECT_EQ(std::vector<int32_t>(key.code, key.code + 4), std::vector<int32_t>({2, 3, 96, TENKEY_NO_REGION}));
    EXPECT_EQ(std::vector<int32_t>(key.packed, key.packed + 3), std::vector<int32_t>({2, 3, 96}));
  }
}

TEST_F(RegionSelectTest, NoAssignMatchesNothingOnThe22KeyPanelUntilTheNextEntry) {
  ShowPage();
  Push(Set(3, "M/E1,DME2,DEV1,GPI"));
  EXPECT_EQ(TenKeyRecord[2].count, 4);
  Push(Set(3, "M/E1,DME2,No Assign,No Assign"));
  const TenKeyButton& key = TenKeyRecord[2];
  EXPECT_EQ(key.count, 2);
  EXPECT_EQ(std::vector<int32_t>(key.code, key.code + 4), std::vector<int32_t>({1, 33, 96, 65}));
  EXPECT_EQ(std::vector<int32_t>(key.packed, key.packed + 4), std::vector<int32_t>({1, 33, 96, 65}));
  // A name of no region keeps the slot's region too; the entry resets the records.
  Push(Set(3, "M/E1,DME2,Nothing,No Assign"));
  EXPECT_EQ(key.code[2], 96);
  ShowPage();
  EXPECT_EQ(key.count, 0);
  EXPECT_EQ(std::vector<int32_t>(key.code, key.code + 4), std::vector<int32_t>(4, TENKEY_NO_REGION));
  EXPECT_STREQ(key.number, "3");

  // The 12-key panel's table has No Assign.
  UsePanel(Panel::Keys12);
  ShowPage();
  Push({Set(3, "M/E1,DME2,DEV1,GPI"), Set(3, "M/E1,DME2,No Assign,No Assign")});
  EXPECT_EQ(std::vector<int32_t>(key.code, key.code + 4), std::vector<int32_t>({1, 33, 255, 255}));
}

TEST_F(RegionSelectTest, TheFlexiPadSwitchesBetweenItsTwoLayouts) {
  UsePanel(Panel::Flexi);
  ShowPage();
  Sent();
  Frames();
  EXPECT_EQ(Probe(450, 160), kFrameLine);  // the small detail panel's outline
  TouchButton(50);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Key Frame@Region Select@FlexiPadSel#Memory Recall"));
  EXPECT_EQ(ButtonOf(50)->state, BT_STATE_ON);
  EXPECT_EQ(Probe(450, 160), kBackground);
  EXPECT_EQ(Probe(400, 300), kFrameLine);  // the large one
  EXPECT_TRUE(ImageAt(174, 110, IMG_PSELs_flexi_on));
  EXPECT_TRUE(ImageAt(238, 110, IMG_PSELs_flexi_off));
  std::vector<std::string> reads;
  for (int32_t n = 8; n <= 22; ++n) reads.push_back("read Engineering Setup@Panel@Config@10 Key Region Assign@Set@" + std::to_string(n));
  EXPECT_EQ(Sent(), reads);  // no Wdr put until the page is left
  ASSERT_EQ(Frames().size(), 1u);

  Push({Set(7, "M/E2,No Assign,No Assign,No Assign"), Set(8, "M/E1,DME2,No Assign,No Assign")});
  Settle();
  EXPECT_EQ(TenKeyRecord[0].count, 2);
  EXPECT_EQ(TenKeyRecord[0].packed[0], 1);
  // MASTER is unavailable on the Flexi Pad: its label is grey.
  Push(Set(9, "MASTER,No Assign,No Assign,No Assign"));
  Settle();
  const KeyRect& key2 = KeyFrameRegionLayout15.rect[1];
  EXPECT_STREQ(TenKeyRecord[1].label[0], "MSTR");
  EXPECT_TRUE(Shows(key2.left, key2.top, key2.right - 1, key2.bottom - 1, [&] {
    Blit_Surface(key2.left, key2.top, Graphics_Image(IMG_PSELs_flexi_off));
    Draw_TextCentered(key2.left + 1, key2.top - 1, key2.right - 2, key2.bottom - 1, "MSTR", 3, kGrey);
  }));

  // Each mode keeps its own selected key.
  Touch(MidX(KeyFrameRegionLayout15.rect[2]), MidY(KeyFrameRegionLayout15.rect[2]));
  EXPECT_EQ(KfRegionSelect.selected, 3);
  TouchButton(49);
  EXPECT_EQ(KfRegionSelect.selected, 1);
  Touch(MidX(KeyFrameRegionLayout7.rect[1]), MidY(KeyFrameRegionLayout7.rect[1]));
  EXPECT_EQ(KfRegionSelect.selected, 2);
  Leave();
  EXPECT_TRUE(Has(Sent(), Wdr("1000ERegSel")));
  ShowPage();
  EXPECT_EQ(KfRegionSelect.selected, 2);
  TouchButton(50);
  EXPECT_EQ(KfRegionSelect.selected, 3);
  EXPECT_TRUE(ImageAt(302, 110, IMG_PSELs_flexi_on));
  Leave();
  EXPECT_TRUE(Has(Sent(), Wdr("1000EMemRcl")));
}

// ---- Detail buttons and drawing -------------------------------------------------------------------------

TEST_F(RegionSelectTest, TheFlexiPadSwitchLeavesAnotherPanelsKeysAlone) {
  ShowPage();
  Push(Set(1, "M/E1,DME2,DEV1,GPI"));
  Settle();
  Sent();
  Frames();
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Key Frame@Region Select@FlexiPadSel"),
                  reinterpret_cast<intptr_t>("Memory Recall"), 0, 0);
  Settle();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Frames().empty());
  EXPECT_EQ(TenKeyRecord[0].count, 4);
}

TEST_F(RegionSelectTest, DetailButtonsSwitchRegionsAndSetTheReference) {
  ShowKey1WithDme2InUse();
  ASSERT_EQ(TenKeyRecord[0].in_use[1], 1);
  Touch(520, 336);  // Region button 6: DME2, in use
  EXPECT_EQ(Sent(), std::vector<std::string>({"put Key Frame@Region Select@Region Enable@DME2#false"}));
  Touch(MidX(Detail(5)), MidY(Detail(5)));  // M/E1, not in use
  EXPECT_EQ(Sent(), std::vector<std::string>({"put Key Frame@Region Select@Region Enable@M/E1#true"}));
  Touch(520, 226);  // Ref Region button 2
  EXPECT_EQ(Sent(), std::vector<std::string>({"put Key Frame@Region Select@Ref Region Set#DME2"}));
  // A region not in use is no reference; buttons beyond the region count take no press.
  for (int32_t n : {1, 3, 4, 7, 8}) Touch(MidX(Detail(n)), MidY(Detail(n)));
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(KfRegionSelect.selected, 1);
}

TEST_F(RegionSelectTest, In3DModeAKeyHoldingMe3IsGreyAndItsButtonsSendNothing) {
  ThreeDMode = 1;
  UsePanel(Panel::Keys12);
  ShowPage();
  Push(Set(1, "M/E3,DME2,No Assign,No Assign"));
  SendInUse(kNoUnit, {kUseMe3, 0, 0});
  Settle();
  Sent();
  // Partly in use: the underline is grey too.
  EXPECT_TRUE(ShowsSmallFace(Key12(1), IMG_PSELs_on, "M/E\n  3", kGrey, kGrey));
  for (int32_t n : {1, 5}) Touch(MidX(Detail(n)), MidY(Detail(n)));
  EXPECT_TRUE(Sent().empty());
  Touch(MidX(Detail(6)), MidY(Detail(6)));  // DME2 stays available
  EXPECT_EQ(Sent(), std::vector<std::string>({"put Key Frame@Region Select@Region Enable@DME2#true"}));
}

TEST_F(RegionSelectTest, KeysAndTheDetailPanelShowUseAndReference) {
  ShowKey1WithDme2InUse();
  // No reference region: white text even with a region in use; one of two in use: red underline.
  EXPECT_TRUE(ShowsSmallFace(Key12(1), IMG_PSELs_on, "M/E\n  1", kWhite, kRed));
  EXPECT_EQ(Probe(160, 206), kRed);
  EXPECT_EQ(CountColour(149, 205, 178, 207, kRed), 90);
  EXPECT_EQ(Probe(138, 190), kWhite);  // the selection frame
  EXPECT_TRUE(ImageAt(Detail(6).left, Detail(6).top, IMG_PSELs_off_an));
  EXPECT_TRUE(ImageAt(Detail(2).left, Detail(2).top, IMG_PSELs_off));
  const KeyRect& b8 = Detail(8);
  EXPECT_EQ(CountColour(b8.left, b8.top, b8.right, b8.bottom, kBackground), 47 * 47);
  EXPECT_EQ(Probe(636, 336), kBackground);
  EXPECT_TRUE(ShowsStrip(Detail(0), "1", "2"));

  // The reference at DME2: the key turns green and its Ref Region button shows the reference.
  SendInUse(kUnitDme2, {0, 0, kUseDme2});
  Tick();
  Tick();
  EXPECT_TRUE(ShowsSmallFace(Key12(1), IMG_PSELs_on, "M/E\n  1", kGreen, kRed));
  EXPECT_TRUE(ImageAt(Detail(2).left, Detail(2).top, IMG_PSELs_off_gr));
  EXPECT_TRUE(ImageAt(Detail(6).left, Detail(6).top, IMG_PSELs_off_an));

  // Both regions in use: no underline; the text stays green while the reference is one of them.
  SendInUse(kUnitDme2, {kUseMe1, 0, kUseDme2});
  EXPECT_EQ(TenKeyRecord[0].in_use[0], 1);  // taken at the change, drawn at the next tick
  EXPECT_EQ(Probe(160, 206), kRed);
  Tick();
  EXPECT_TRUE(ShowsSmallFace(Key12(1), IMG_PSELs_on, "M/E\n  1", kGreen, kNoLine));
  // Another reference: amber for a key with a region in use.
  SendInUse(kUnitDme5, {kUseMe1, 0, kUseDme2});
  Tick();
  Tick();
  EXPECT_TRUE(ShowsSmallFace(Key12(1), IMG_PSELs_on, "M/E\n  1", kAmber, kNoLine));
  EXPECT_TRUE(ImageAt(Detail(2).left, Detail(2).top, IMG_PSELs_off));
}

TEST_F(RegionSelectTest, AKeyTouchMovesTheSelectionAndTheDetailPanel) {
  ShowKey1WithDme2InUse();
  Push(Set(6, "DEV3,No Assign,No Assign,No Assign"));
  Touch(MidX(Key12(6)), MidY(Key12(6)));
  EXPECT_EQ(KfRegionSelect.selected, 6);
  EXPECT_EQ(Probe(Key12(6).left - 3, Key12(6).top + 10), kWhite);
  EXPECT_EQ(Probe(138, 190), kBackground);
  EXPECT_TRUE(ShowsSmallFace(Key12(6), IMG_PSELs_on, "DEV\n  3", kWhite, kNoLine));
  EXPECT_TRUE(ShowsSmallFace(Key12(1), IMG_PSELs_off, "M/E\n  1", kWhite, kRed));
  EXPECT_TRUE(ShowsStrip(Detail(0), "6", "1"));
  EXPECT_TRUE(ImageAt(Detail(5).left, Detail(5).top, IMG_PSELs_off));
  EXPECT_EQ(CountColour(Detail(6).left, Detail(6).top, Detail(6).right, Detail(6).bottom, kBackground), 47 * 47);
  Touch(MidX(Detail(5)), MidY(Detail(5)));
  EXPECT_EQ(Sent(), std::vector<std::string>({"put Key Frame@Region Select@Region Enable@DEV3#true"}));
}

// ---- Bounds and lock ----------------------------------------------------------------------------------

TEST_F(RegionSelectTest, ASelectedKeyBeyondTheLayoutBecomesKey1) {
  ShowPage();
  const KeyRect& key22 = KeyFrameRegionLayout22.rect[21];
  Touch(MidX(key22), MidY(key22));
  ASSERT_EQ(KfRegionSelect.selected, 22);
  Leave();
  UsePanel(Panel::Keys12);
  ShowPage();
  EXPECT_EQ(KfRegionSelect.selected, 1);
  Push(Set(1, "M/E1,No Assign,No Assign,No Assign"));
  Settle();
  EXPECT_EQ(KfRegionSelect.selected, 1);
  EXPECT_EQ(Probe(138, 190), kWhite);
  EXPECT_EQ(CountOther(key22.left, key22.top, key22.right, key22.bottom, kBackground), 0);
}

// A key reset at entry counts no region, so its detail buttons send nothing (no "No Assign"
// region) until the server's Set value fills it again.
TEST_F(RegionSelectTest, AKeyResetAtEntryHoldsNoRegionUntilItsSetValue) {
  ShowKey1WithDme2InUse();
  Leave();
  ShowPage();
  Sent();
  EXPECT_EQ(TenKeyRecord[0].count, 0);
  EXPECT_TRUE(ShowsStrip(Key12(1), "1", "0"));
  Touch(MidX(Detail(5)), MidY(Detail(5)));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RegionSelectTest, PressesWaitWhileTheLastLockItemTheSetupLockStoppedIsLocked) {
  ShowKey1WithDme2InUse();
  {
    // The item of another page, remembered when the setup lock stopped it.
    ScopedSetupLock lock(0x73310002);
    ASSERT_EQ(SetupLock_IsItemLocked(0x73310002), 1);
    Touch(MidX(Key12(2)), MidY(Key12(2)));
    Touch(520, 336);
    EXPECT_EQ(KfRegionSelect.selected, 1);
    EXPECT_TRUE(Sent().empty());

    // The remembered item unlocked, the presses work.
    lock.SetLocked(false);
    Touch(520, 336);
    EXPECT_EQ(Sent(), std::vector<std::string>({"put Key Frame@Region Select@Region Enable@DME2#false"}));
    Touch(MidX(Key12(2)), MidY(Key12(2)));
    EXPECT_EQ(KfRegionSelect.selected, 2);
  }
}

}  // namespace
}  // namespace key_frame_test
