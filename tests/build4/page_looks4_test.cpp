// swmenu4's own pages as the operator sees them: each list's column titles where their columns
// begin and the header row ending where the last column does, the arrow between lists, the
// captions of the key groups, and the panel knob items of the knobs.
#include <string>
#include <vector>

#include "build4/unit_config.h"
#include "components/list.h"
#include "core/graphics.h"
#include "core/pages.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/support/pixel_probes.h"
#include "tests/pages/operation/operation_page_support.h"

namespace {

constexpr RgbColor kTitleColour = 0xB4FFC8, kHeaderFill = 0x003241, kHeaderSeparator = 0x00141E;

struct Column {
  const char* title;
  int32_t width;
};
struct ListShape {
  int32_t x, y;
  std::vector<Column> columns;
};
struct PageLists {
  uint32_t page;
  std::vector<ListShape> lists;
};

class PageLooks4 : public OperationPageTest {
 protected:
  void SetUp() override {
    OperationPageTest::SetUp();
    ResetSwitcher();
    Model(2048, true);
    fc_config_ = FcConfigWord;
    FcConfigWord = 1;
    CreatePage(0);
    Sent();
  }
  void TearDown() override {
    CreatePage(0);
    FcConfigWord = fc_config_;
    OperationPageTest::TearDown();
  }
  // The header cell's pixels: the fill or the separator of a column group.
  static bool Header(int32_t x, int32_t y) {
    const RgbColor c = Probe(x, y + 2);
    return c == kHeaderFill || c == kHeaderSeparator;
  }
  // Whether the text, drawn in that font and colour, shows anywhere inside the area: its pixels of
  // that colour and no others of it over the text's box.
  static bool ShowsTextIn(int32_t ax0, int32_t ay0, int32_t ax1, int32_t ay1, const char* text, int32_t font,
                          RgbColor colour) {
    const int32_t w = Text_Extent(text, font) & 0xFFFF, h = Font_Height(font);
    const int32_t sy = 600 - h - 1;
    Fill_Rect(0, sy - 1, 799, 599, 0x000000);
    Draw_Text(0, sy, text, font, colour);
    std::vector<bool> mask;
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) mask.push_back(Probe(x, sy + y) == colour);
    Fill_Rect(0, sy - 1, 799, 599, 0x000000);
    for (int32_t y0 = ay0; y0 + h <= ay1; ++y0)
      for (int32_t x0 = ax0; x0 + w <= ax1; ++x0) {
        bool same = true;
        for (int32_t i = 0; same && i < w * h; ++i) same = (Probe(x0 + i % w, y0 + i / w) == colour) == mask[i];
        if (same) return true;
      }
    return false;
  }
  int32_t fc_config_ = 1;
};

TEST_F(PageLooks4, EachPageShowsItsListsColumns) {
  const PageLists pages[] = {
      {0x73210009, {{438, 163, {{"No", 40}, {"Region", 170}}}}},
      {0x73260013, {{100, 158, {{"Button#", 60}, {"Bus/Function", 150}}}, {438, 158, {{"No", 60}, {"Bus/Function", 150}}}}},
      {0x73320101,
       {{302, 76, {{"Src", 23}, {"No", 38}, {"Source Name", 90}, {"Video Proc", 70}, {"Prim CCR", 65}, {"RGB Clip", 64}}}}},
      {0x73330011,
       {{100, 76, {{"FC Out", 60}, {"Out#", 60}, {"Assigned Output", 135}}}, {431, 76, {{"Out#", 80}, {"Output", 135}}}}},
      {0x73331009,
       {{100, 76, {{"Win #", 60}, {"Src #", 60}, {"Out #", 60}, {"Src/Output Name", 150}, {"Name Display", 150}}}}},
      {0x73331010,
       {{100, 76, {{"Win #", 48}, {"Src #", 48}, {"Out #", 48}, {"Src/Output Name", 135}}},
        {476, 76, {{"Src #", 40}, {"Src Name", 130}}}}},
      {0x73350003, {{100, 76, {{"No", 40}, {"Bus", 100}, {"Bus CCR", 60}}}}},
      {0x73340000, {{100, 76, {{"Bank", 80}, {"Trans Pvw", 100}, {"Key Trans", 100}, {"Bus Toggle", 200}}}}},
      {0x73350000,
       {{100, 76,
         {{"Bank", 50}, {"Key Mem", 85}, {"Msk/Bdr", 85}, {"Key Prior", 85}, {"Xpt Hold", 95}, {"P-Limit", 150}}}}},
      {0x73250005,
       {{100, 76, {{"Port", 45}, {"Device Type", 95}, {"Name", 200}}}, {534, 76, {{"No", 25}, {"Device Type", 95}}}}},
      {0x73250012,
       {{100, 76, {{"Port No", 70}, {"Tally/GPI Output", 170}}}, {458, 76, {{"No", 50}, {"Output Assign", 140}}}}},
      {0x73160408, {{100, 76, {{"Unit", 100}, {"HZN Type", 120}}}}},
      {0x32320000, {{100, 78, {{"No", 30}, {"Aux Bus", 70}, {"Aux Mix", 70}, {"Trans Rate", 70}}}}},
  };
  for (const PageLists& p : pages) {
    SCOPED_TRACE(std::to_string(p.page >> 16) + "/" + std::to_string(p.page & 0xFFFF));
    ASSERT_EQ(CreatePage(p.page), 0);
    Tick(0);
    ASSERT_EQ(CurrentPageId, p.page);
    for (const ListShape& l : p.lists) {
      int32_t x = l.x;
      for (const Column& c : l.columns) {
        EXPECT_TRUE(ShowsText(x + (c.width < 30 ? 2 : 4), l.y + 5, c.title, 3, kTitleColour, 3)) << c.title;
        x += c.width;
      }
      EXPECT_TRUE(Header(x - 1, l.y)) << "the header reaches " << x - 1;
      EXPECT_FALSE(Header(x, l.y)) << "the header ends at " << x - 1;
    }
    CreatePage(0);
  }
}

// The arrow that points from a page's choice to what it is set into.
TEST_F(PageLooks4, EachPageDrawsItsArrow) {
  struct Arrow {
    uint32_t page;
    int32_t x, y;
  };
  for (const Arrow& a : {Arrow{0x73330011, 380, 150}, Arrow{0x73331010, 440, 200}, Arrow{0x73250005, 500, 138},
                         Arrow{0x73220012, 305, 191}}) {
    ASSERT_EQ(CreatePage(a.page), 0);
    Tick(0);
    ASSERT_EQ(CurrentPageId, a.page);
    EXPECT_TRUE(ShowsWholeImage(a.x, a.y, IMG_hidariya)) << std::hex << a.page;
    CreatePage(0);
  }
}

// The panel knob items each page subscribes for its knobs (a page that builds its knob column
// again subscribes them again).
TEST_F(PageLooks4, EachPageSubscribesItsKnobItems) {
  struct Knobs {
    uint32_t page;
    std::vector<std::string> items;
  };
  const Knobs pages[] = {
      {0x73210009, {"Knob0"}},          {0x73260013, {"Knob0", "Knob1"}}, {0x73320101, {"Knob0"}},
      {0x73330011, {"Knob0", "Knob1"}}, {0x73331009, {"Knob0"}},          {0x73331010, {"Knob0", "Knob1"}},
      {0x73350003, {"Knob0"}},          {0x73250005, {"Knob0", "Knob1"}}, {0x73250012, {"Knob0", "Knob1", "Knob2"}},
      {0x32320000, {"Knob0", "Knob1"}},
  };
  for (const Knobs& k : pages) {
    Sent();
    ASSERT_EQ(CreatePage(k.page), 0);
    Tick(0);
    ASSERT_EQ(CurrentPageId, k.page);
    std::vector<std::string> adds;
    for (const std::string& l : Sent())
      if (l.rfind("add Panel@Common@Knob", 0) == 0 && !Has(adds, l.substr(17))) adds.push_back(l.substr(17));
    EXPECT_EQ(adds, k.items) << std::hex << k.page;
    CreatePage(0);
  }
}

// The captions over the pages' groups of keys, each looked for above its group.
TEST_F(PageLooks4, EachPageCaptionsItsKeyGroups) {
  struct Caption {
    const char* text;
    int32_t font;
    int32_t x0, y0, x1, y1;  // the area above the group
  };
  struct Captions {
    uint32_t page;
    std::vector<Caption> captions;
  };
  const Captions pages[] = {
      {0x73210009,
       {{"Bank Select", 2, 440, 60, 700, 97},
        {"Next Transition", 3, 100, 60, 440, 96},
        {"Transition Type", 3, 100, 220, 440, 261},
        {"NORM / NORM/REV / REV", 3, 100, 310, 440, 354}}},
      {0x73260013, {{"Bank Select", 2, 110, 60, 400, 97}}},
  };
  for (const Captions& p : pages) {
    ASSERT_EQ(CreatePage(p.page), 0);
    Tick(0);
    ASSERT_EQ(CurrentPageId, p.page);
    for (const Caption& c : p.captions)
      EXPECT_TRUE(ShowsTextIn(c.x0, c.y0, c.x1, c.y1, c.text, c.font, 0xFFFFFF)) << std::hex << p.page << " " << c.text;
    CreatePage(0);
  }
}

}  // namespace
