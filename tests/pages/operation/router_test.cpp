// The router pages in the running program: Router Control's lists, level keys and subscriptions,
// and Change Xpt's cells, tabs, names and the crosspoints it sends.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/list.h"
#include "kit/text.h"
#include "pages/operation/router.h"
#include "tests/pages/operation/home_harness.h"

namespace {

using home_test::Has;
using home_test::LooksLike;
using home_test::Starting;

constexpr uint32_t kControlPage = 0x51110000, kXptPage = 0x51110001;
// These prefixes end in "#", so a test appends the value directly to get a full server line.
constexpr const char kAssign[] = "Engineering Setup@Panel@Aux Assign@RTR Mode Set@Assign#";
constexpr const char kTableAssign[] =
    "Engineering Setup@Panel@Aux Assign@RTR Mode Set@Source Table Assign@Table Assign@Assign#";
constexpr const char kProtect[] = "Router@Router Control@Protect Status#";
constexpr const char kNameMode[] = "Engineering Setup@Panel@Operation@Name Display Mode#";

// Cell i of the Change Xpt grid: 0..15 destinations, 16..39 sources.
struct CellBox {
  int32_t x0, y0, x1, y1;
};
// Destinations fill two rows of eight and sources three, with 75 pixels between columns and 68
// between rows. Cell 20 has j = 4, so it starts at x = 105 + 300 = 405 and y = 340, and the touch
// at (430, 360) in a test below falls inside it.
CellBox CellAt(int32_t i) {
  const bool dest = i < 16;
  const int32_t j = dest ? i : i - 16;
  const int32_t x0 = 105 + 75 * (j % 8);
  const int32_t y0 = dest ? (j < 8 ? 139 : 207) : 340 + 68 * (j / 8);
  return {x0, y0, x0 + 60, y0 + 46};
}

// The face of a cell as the page draws it: the image and the name text in the font.
bool CellShows(int32_t i, int32_t image, const char* text, int32_t font, RgbColor colour) {
  // The image has to be drawn before the text, which lies on top of it. The text box is set in
  // from the cell's edges and must match the page's own, or equal names would not compare as
  // equal.
  const CellBox c = CellAt(i);
  return LooksLike(c.x0, c.y0, c.x1, c.y1, [&] {
    Blit_Surface(c.x0, c.y0, Graphics_Image(image));
    Draw_TextMonoCentered(c.x0 + 1, c.y0 - 1, c.x1 - 2, c.y1 - 1, text, font, colour);
  });
}

// The fixture has the same name as the program's router state, so tests write ::Router to reach
// the state; a plain Router would name this class.
class Router : public home_test::ProgramTest {
 protected:
  void TouchCell(int32_t i) {
    const CellBox c = CellAt(i);
    Touch(c.x0 + 20, c.y0 + 20);
    Pass(2);
  }
};

TEST_F(Router, ControlListsLevelKeysAndSubscriptions) {
  Start();
  Sent();
  Show(kControlPage);
  // The page's own subscriptions, without the knob column's.
  auto own = [](const std::vector<std::string>& lines, const std::string& word) {
    std::vector<std::string> out;
    for (const std::string& l : Starting(lines, word))
      if (l.find("Panel@Common@Knob") == std::string::npos) out.push_back(l);
    return out;
  };
  const std::vector<std::string> added = own(Sent(), "add ");
  // The protect value is a hex mask with destination 1 in the lowest bit, so 3 locks rows 0 and 1.
  // The level value "2,5" gives button 2 the mask 5, binary 101, which the list shows as
  // "1-3-----". Button 3 is assigned output 17 and disabled.
  Push({std::string(kProtect) + "0000000000000003",
        "Engineering Setup@Panel@Aux Assign@RTR Mode Set@Level Button Assign@Level Assign#2,5",
        std::string(kAssign) + "3,17,true", "Router@Router Control@Dest Name@4#Studio"});
  Pass(2);
  EXPECT_STREQ(List_GetCell(1, 1, 0), "_CL_Lock");
  EXPECT_STREQ(List_GetCell(1, 1, 1), "_CL_Lock");
  EXPECT_STREQ(List_GetCell(1, 1, 2), "");
  EXPECT_STREQ(List_GetCell(2, 1, 1), "1-3-----");
  EXPECT_STREQ(List_GetCell(1, 0, 63), "64");
  EXPECT_STREQ(List_GetCell(1, 2, 2), "OUT|0017");  // no name received: the default text
  EXPECT_STREQ(List_GetCell(1, 2, 3), "Studio");
  EXPECT_EQ(List_GetCellAttr(1, 0, 2), 1) << "a disabled button's row is grey";
  EXPECT_EQ(List_GetCellAttr(1, 0, 3), 0);

  Sent();
  Touch(540, 480);  // "Level 3"
  // Levels are counted from 0 in the item but from 1 on the buttons: "Level 3" sends 2, and the
  // answer lights button 53.
  EXPECT_TRUE(Has(Sent(), "put Router@Router Control@Level#2"));
  EXPECT_EQ(BT_IsOn(53), 0);  // lit only by the server's answer
  Push("Router@Router Control@Level#2");
  Pass(2);
  EXPECT_EQ(BT_IsOn(53), 1);
  EXPECT_EQ(BT_IsOn(51), 0);
  // The server may not pose as the page's own level item.
  Push("LOCAL@Router@Router Control@Aux Bus RTR Crtl@Level#3");
  Pass(2);
  EXPECT_EQ(BT_IsOn(54), 0);
  EXPECT_EQ(BT_IsOn(53), 1);
  EXPECT_NE(LogText().find("NetPoll: server line for a local item dropped: [LOCAL@Router@Router Control@Aux Bus RTR Crtl@Level"),
            std::string::npos);

  // The knob and the list move together.
  Touch(150, 76 + 22 * 5 + 11);  // list 1, row 4
  Pass(2);
  // The current button is counted from 1 and list rows from 0, so row 4 gives 5 and the knob value
  // 9 gives row 8.
  EXPECT_EQ(::Router.current, 5);
  EXPECT_EQ(NBObjects[0].value, 5.0);
  DispatchMessage(LMSG_KNOBVAR, 1, 9, 1, 0);
  EXPECT_EQ(::Router.current, 9);
  EXPECT_EQ(List_GetCurrentRow(1), 8);

  Show(0x00110000);
  std::vector<std::string> removed = own(Sent(), "remove ");
  std::vector<std::string> want;
  // Cutting the four characters of "add " turns each subscription into the remove it needs. Both
  // lists are sorted because the order of the removes does not matter.
  for (const std::string& a : added) want.push_back("remove " + a.substr(4));
  std::sort(want.begin(), want.end());
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, want);
  // The count, 4 + 192 + 2 = 198, is checked as well, since two empty lists would also be equal.
  EXPECT_EQ(want.size(), 4u + 3u * 64u + 2u);
}

TEST_F(Router, ChangeXptSubscribesDrawsAndSwitches) {
  Start();
  Show(kControlPage);
  Sent();
  Touch(150, 480);  // "Change\nXpt"
  Pass(2);
  ASSERT_EQ(CurrentPageId, kXptPage);
  const std::vector<std::string> adds = Starting(Sent(), "add ");
  ASSERT_FALSE(adds.empty());
  EXPECT_EQ(adds.front(), "add Engineering Setup@Panel@Operation@Name Display Mode");
  for (int s = 1; s <= 128; ++s)
    EXPECT_TRUE(Has(adds, "add Router@Router Control@Src Btn Name@TBL 1@" + std::to_string(s))) << s;
  EXPECT_FALSE(Has(adds, "add Router@Router Control@Src Name@1"));

  // Cell 20 is the fifth source cell, 20 - 16 + 1 = 5, and destination 1 is the current one, hence
  // "@1#5".
  Touch(430, 360);  // source cell 20
  EXPECT_TRUE(Has(Sent(), "put Router@Router Control@Xpt Select@1#5"));

  Push(std::string(kAssign) + "17,17,false");
  Touch(450, 100);  // tab "17-32"
  Pass(3);
  EXPECT_EQ(::Router.dest_page, 1);
  EXPECT_TRUE(CellShows(0, IMG_PSELm_off, "OUT\n0017", 3, 0xFFFFFF));
  // The display mode cuts the same name in different ways: "AB" in font 9, "ABCD" in font 3, then
  // two lines of four. A two-letter name gets font 9 even in the 8 Char mode.
  Push({std::string(kNameMode) + "2 Char", "Router@Router Control@Dest Name@17#ABCDEF"});
  Pass(3);
  EXPECT_TRUE(CellShows(0, IMG_PSELm_off, "AB", 9, 0xFFFFFF));
  Push({std::string(kNameMode) + "4 Char"});
  Pass(3);
  EXPECT_TRUE(CellShows(0, IMG_PSELm_off, "ABCD", 3, 0xFFFFFF));
  Push({std::string(kNameMode) + "8 Char", "Router@Router Control@Dest Name@17#ABCDEFGH"});
  Pass(3);
  EXPECT_TRUE(CellShows(0, IMG_PSELm_off, "ABCD\nEFGH", 3, 0xFFFFFF));
  Push("Router@Router Control@Dest Name@17#AB");
  Pass(3);
  EXPECT_TRUE(CellShows(0, IMG_PSELm_off, "AB", 9, 0xFFFFFF));

  // The last source page holds eight sources; the other cells are empty and ignore touches.
  Touch(650, 300);  // tab "121-128"
  Pass(3);
  // A source page holds 24 cells, so page 5 starts after 5 * 24 = 120 sources. Cell 16 is source
  // 121 and cell 23 is source 128.
  EXPECT_EQ(::Router.source_page[0], 5);
  EXPECT_TRUE(ShowsImage(CellAt(16).x0, CellAt(16).y0, IMG_PSELm_off));
  EXPECT_TRUE(ShowsImage(CellAt(23).x0, CellAt(23).y0, IMG_PSELm_off));
  for (int32_t i = 24; i < 40; ++i) {
    const CellBox c = CellAt(i);
    EXPECT_EQ(::Probe(c.x0 + 30, c.y0 + 23), home_test::Shown(0x100E18)) << i;
  }
  Sent();
  TouchCell(30);
  EXPECT_TRUE(Sent().empty());
  TouchCell(23);
  EXPECT_TRUE(Has(Sent(), "put Router@Router Control@Xpt Select@1#128"));
  // Each visit subscribes the current table's source names again.
  Show(kControlPage);
  Sent();
  Show(kXptPage);
  EXPECT_TRUE(Has(Sent(), "add Router@Router Control@Src Btn Name@TBL 1@128"));
}

// A protected destination greys its sources but still sends a touched one; a disabled one sends
// nothing.
TEST_F(Router, ProtectedDestinationsStillRouteAndDisabledOnesKeepTheirCrosspoint) {
  Start();
  Show(kXptPage);
  // The lowest bit protects destination 1, whose lock image is drawn 18 pixels above its cell.
  Push(std::string(kProtect) + "0000000000000001");
  Pass(3);
  EXPECT_TRUE(ShowsImage(105, 139 - 18, IMG_lock_on_button_bk));
  for (int32_t i = 16; i < 40; ++i) EXPECT_TRUE(ShowsImage(CellAt(i).x0, CellAt(i).y0, IMG_PSELm_dis)) << i;
  Sent();
  TouchCell(17);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Router@Router Control@Xpt Select@1#2"});

  Push({std::string(kProtect) + "0000000000000000", std::string(kAssign) + "1,1,true"});
  Pass(3);
  TouchCell(17);
  EXPECT_TRUE(Sent().empty());
  // A disabled destination cannot be chosen either.
  Push({std::string(kAssign) + "1,1,false", std::string(kAssign) + "2,2,true"});
  TouchCell(1);
  EXPECT_EQ(::Router.current, 1);
  TouchCell(2);
  EXPECT_EQ(::Router.current, 3);

  // A disabled source is not routed.
  Push({std::string(kTableAssign) + "0,4,4,true"});
  TouchCell(16 + 3);
  EXPECT_TRUE(Sent().empty());
  TouchCell(16 + 4);
  EXPECT_TRUE(Has(Sent(), "put Router@Router Control@Xpt Select@3#5"));
}

TEST_F(Router, OutOfRangeValuesAreIgnored) {
  Start();
  Show(kControlPage);
  // Valid values go in first so that the state is not all defaults when it is copied. The last two
  // checks confirm that they were stored; without that, an unchanged state would prove little.
  Push({std::string(kProtect) + "0000000000000003", "Router@Router Control@Xpt Select@1#12"});
  std::vector<char> before(sizeof(RouterState));
  std::memcpy(before.data(), &::Router, before.size());
  // The values fail in different ways: a number past either end, a protect mask one digit too
  // short or too long, a digit that is not hex, and a missing field. One batch is enough, because
  // any value that got through would change the bytes compared below.
  Push({"Router@Router Control@Xpt Select@1#200", "Router@Router Control@Xpt Select@1#0",
        "Router@Router Control@Xpt Select@65#3", std::string(kProtect) + "000000000000000",
        std::string(kProtect) + "00000000000000001", std::string(kProtect) + "000000000000000G",
        std::string(kAssign) + "129,3,false", std::string(kAssign) + "1,1025,false", std::string(kAssign) + "1,3",
        std::string(kTableAssign) + "5,1,1,false", "Router@Router Control@Level#4",
        "Router@Router Control@Src Btn Name@TBL 6@1#Name", "Router@Router Control@Dest Name@0#Name",
        "Engineering Setup@Panel@Aux Assign@RTR Mode Set@TableSet#1,6"});
  EXPECT_EQ(std::memcmp(before.data(), &::Router, before.size()), 0);
  EXPECT_EQ(::Router.xpt[0], 12);
  EXPECT_EQ(::Router.dest[1].protect, 1);
}

}  // namespace
