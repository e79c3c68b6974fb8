// The ten-key pad module of the panel set-up pages: the panel class, the four region tables, the key
// records, the key layouts of the four pads and the number bands drawn over the keys.
#include <cstdint>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/ten_key.h"

// Holds the data shared by the pad pages and turns a panel class into region tables, a key layout
// and painted number bands. A page stores the result of PnlTenKey_PanelClass in TenKeyPanelClass,
// then calls PnlTenKey_SelectLayout, which fills the table pointers, row totals, counts and knob
// maximum from it. TenKey_LayoutOf maps the class and Flexi Pad area to constant key boxes.
// PnlTenKey_DrawRegions joins that layout with TenKeyRecord, painting the bands first and then
// updating the screen.
TenKeyButton TenKeyRecord[TENKEY_RECORDS];
int32_t TenKeyPanelClass = TENKEY_CLASS_22;
int32_t TenKeyPadArea = 0;
const TenKeyRegionRow* TenKeyFirstTable = nullptr;
int32_t TenKeyFirstCount = 0;
const TenKeyRegionRow* TenKeySecondTable = nullptr;
int32_t TenKeySecondCount = 0;
int32_t TenKeyFirstRows = 0, TenKeySecondRows = 0, TenKeyKnobMax = 0;

namespace {

// ---- The region tables ----------------------------------------------------------------------------

#define TK_ME(N, CODE) {"M/E" #N, "M/E\n  " #N, CODE}
// The SUB label takes a third line on the key, while the name stays on one line because it is what
// gets compared with received text.
#define TK_ME_SUB(N, CODE) {"M/E" #N " SUB", "M/E\n  " #N "\nSUB", CODE}
#define TK_USER(N) {"USER" #N, "USER\n    " #N, 3 + N}
#define TK_DME(N) {"DME" #N, "DME\n   " #N, 31 + N}
#define TK_DEV(N) {"DEV" #N, "DEV\n  " #N, 95 + N}
// These 32 rows are common to all four tables; a row added here lengthens each of them and breaks
// the length checks below until they are changed too.
#define TK_TAIL                                                                                   \
  TK_USER(1), TK_USER(2), TK_USER(3), TK_USER(4), TK_USER(5), TK_USER(6), TK_USER(7), TK_USER(8), \
      TK_DME(1), TK_DME(2), TK_DME(3), TK_DME(4), TK_DME(5), TK_DME(6), TK_DME(7), TK_DME(8),     \
      TK_DEV(1), TK_DEV(2), TK_DEV(3), TK_DEV(4), TK_DEV(5), TK_DEV(6), TK_DEV(7), TK_DEV(8),     \
      TK_DEV(9), {"DEV10", "DEV\n 10", 105}, {"DEV11", "DEV\n 11", 106}, {"DEV12", "DEV\n 12", 107}, \
      {"P-BUS", "P-BUS", 64}, {"GPI", "GPI", 65}, {"RTR", "RTR", 67}, {"MACRO", "MCRO", 69}
#define TK_MASTER {"MASTER", "MSTR", 128}
#define TK_NO_ASSIGN {"No Assign", "", TENKEY_NO_REGION}

#if SW_ME_COUNT == 4
#define TK_MES TK_ME(1, 1), TK_ME(2, 2), TK_ME(3, 3), TK_ME(4, 16), {"P/P", "P/P", 0}
#define TK_MES_MP2                                                                                 \
  TK_ME(1, 1), TK_ME_SUB(1, 13), TK_ME(2, 2), TK_ME_SUB(2, 14), TK_ME(3, 3), TK_ME_SUB(3, 15),     \
      TK_ME(4, 16), TK_ME_SUB(4, 17), {"P/P", "P/P", 0}, {"P/P SUB", "P/P\nSUB", 12}
#else
#define TK_MES TK_ME(1, 1), TK_ME(2, 2), TK_ME(3, 3), TK_ME(4, 16), TK_ME(5, 18), {"P/P", "P/P", 0}
#define TK_MES_MP2                                                                                 \
  TK_ME(1, 1), TK_ME_SUB(1, 13), TK_ME(2, 2), TK_ME_SUB(2, 14), TK_ME(3, 3), TK_ME_SUB(3, 15),     \
      TK_ME(4, 16), TK_ME_SUB(4, 17), TK_ME(5, 18), TK_ME_SUB(5, 19), {"P/P", "P/P", 0},           \
      {"P/P SUB", "P/P\nSUB", 12}
#endif

// The row order is also the order of the Region list, and the last two rows must stay in place for
// the count arithmetic.
const TenKeyRegionRow kFirst[] = {TK_MES, TK_TAIL, TK_MASTER, TK_NO_ASSIGN};
const TenKeyRegionRow kSecond[] = {TK_MES, TK_TAIL, TK_NO_ASSIGN};
const TenKeyRegionRow kFirstMp2[] = {TK_MES_MP2, TK_TAIL, TK_MASTER, TK_NO_ASSIGN};
const TenKeyRegionRow kSecondMp2[] = {TK_MES_MP2, TK_TAIL, TK_NO_ASSIGN};

#undef TK_ME
#undef TK_ME_SUB
#undef TK_USER
#undef TK_DME
#undef TK_DEV
#undef TK_TAIL
#undef TK_MASTER
#undef TK_NO_ASSIGN
#undef TK_MES
#undef TK_MES_MP2

constexpr int32_t kFirstRows = sizeof kFirst / sizeof kFirst[0];
constexpr int32_t kSecondRows = sizeof kSecond / sizeof kSecond[0];
constexpr int32_t kFirstMp2Rows = sizeof kFirstMp2 / sizeof kFirstMp2[0];
constexpr int32_t kSecondMp2Rows = sizeof kSecondMp2 / sizeof kSecondMp2[0];
// The five-M/E build gives 6 + 32 + 2 = 40 plain rows, and 12 + 32 + 2 = 46 in the MP2 form.
static_assert(kFirstRows == (build::FourMe ? 39 : 40) && kFirstMp2Rows == (build::FourMe ? 44 : 46),
              "the first tables end with MASTER and No Assign");
static_assert(kSecondRows == kFirstRows - 1 && kSecondMp2Rows == kFirstMp2Rows - 1,
              "the second tables have no MASTER");

// ---- The key boxes of the four layouts ------------------------------------------------------------

constexpr TenKeyBox Box(int32_t left, int32_t top, int32_t size) { return {top, left, left + size, top + size}; }

#define TK_ROW5(T) Box(112, T, 46), Box(170, T, 46), Box(228, T, 46), Box(286, T, 46), Box(344, T, 46)
#define TK_ROW4(T) Box(141, T, 46), Box(199, T, 46), Box(257, T, 46), Box(315, T, 46)
// Large keys are 56 wide at a step of 64, leaving 8 between them; the 46-wide keys step by 58 and
// leave 12.
#define TK_ROW4L(T) Box(110, T, 56), Box(174, T, 56), Box(238, T, 56), Box(302, T, 56)
// Rows are 73 apart, so 27 lines lie between the bottom of one key and the top of the next, enough
// for the 14-line band.
const TenKeyBox k22[] = {TK_ROW5(167), TK_ROW5(240), TK_ROW5(313), TK_ROW5(386), Box(286, 94, 46), Box(344, 94, 46)};
const TenKeyBox k12[] = {TK_ROW4(167), TK_ROW4(240), TK_ROW4(313)};
const TenKeyBox k7[] = {Box(170, 94, 46),  Box(228, 94, 46),  Box(112, 167, 46), Box(170, 167, 46),
                        Box(228, 167, 46), Box(112, 240, 46), Box(170, 240, 46)};
const TenKeyBox k15[] = {Box(174, 110, 56), Box(238, 110, 56), Box(302, 110, 56),
                         TK_ROW4L(196),     TK_ROW4L(282),     TK_ROW4L(368)};
#undef TK_ROW5
#undef TK_ROW4
#undef TK_ROW4L
// The All Select boxes are kept apart from the numbered arrays, so loops over a layout's keys do
// not reach them. On the 22-key pad the box shares the top row with keys 21 and 22.
const TenKeyBox kAllSelect22 = Box(199, 94, 46), kAllSelect12 = Box(228, 94, 46), kAllSelect7 = Box(112, 94, 46);

constexpr RgbColor kBand = 0x100E18, kWhite = 0xFFFFFF, kAmber = 0xE48B1B;
constexpr int32_t kFont = 3;

}  // namespace

// A const at namespace scope would be local to this source; the extern declaration in the included
// header is what lets other sources link to these layouts.
const TenKeyLayout TenKeyLayout22 = {22, k22, &kAllSelect22, false};
const TenKeyLayout TenKeyLayout12 = {12, k12, &kAllSelect12, false};
const TenKeyLayout TenKeyLayout7 = {7, k7, &kAllSelect7, false};
const TenKeyLayout TenKeyLayout15 = {15, k15, nullptr, true};

// The area matters just for the Flexi Pad class, where 0 gives the 7 keys and every other value
// the 15 keys. Callers must handle the null of an unknown class.
const TenKeyLayout* TenKey_LayoutOf(int32_t panel_class, int32_t area) {
  if (panel_class == TENKEY_CLASS_22) return &TenKeyLayout22;
  if (panel_class == TENKEY_CLASS_12) return &TenKeyLayout12;
  if (panel_class == TENKEY_CLASS_FLEXI) return area == 0 ? &TenKeyLayout7 : &TenKeyLayout15;
  return nullptr;
}

int32_t PnlTenKey_PanelClass() {
  // The order decides: a 12-key model type wins over a key module 43, and the switcher type is
  // asked last.
  if (PnlModel_Is4or8or16or32()) return TENKEY_CLASS_12;
  if (Panel_HasKeyModule43()) return TENKEY_CLASS_FLEXI;
  // swmenu4's 2048 switcher has the Flexi Pad's pad.
  if (build::FourMe && SwrModelType == 2048) return TENKEY_CLASS_FLEXI;
  return TENKEY_CLASS_22;
}

// Needs TenKeyPanelClass to be stored beforehand and must run again when the class or the MP2
// state changes, since the results are plain copies in globals.
int32_t PnlTenKey_SelectLayout() {
  const bool mp2 = IsMp2Available() != 0;
  TenKeyFirstTable = mp2 ? kFirstMp2 : kFirst;
  TenKeySecondTable = mp2 ? kSecondMp2 : kSecond;
  TenKeyFirstRows = mp2 ? kFirstMp2Rows : kFirstRows;
  TenKeySecondRows = mp2 ? kSecondMp2Rows : kSecondRows;
  // The visible rows: the regions, and MASTER on the Flexi Pad.
  TenKeyFirstCount = TenKeyFirstRows - 2 + (TenKeyPanelClass == TENKEY_CLASS_FLEXI ? 1 : 0);
  // Of 38 rows this gives 37, which serves both as the number of regions before No Assign and as
  // the index of No Assign itself.
  TenKeySecondCount = TenKeySecondRows - 1;
  // In the four-M/E build without MP2, the 12-key and 22-key pads start at 37 and the Flexi Pad at
  // 38. A 256 switcher with a Flexi Pad then gets 36, a 2048 with one gets 34.
  TenKeyKnobMax = TenKeyPanelClass == TENKEY_CLASS_12 ? TenKeySecondCount : TenKeyFirstCount;
  // Without DME3 and DME4 on the 256 switcher; swmenu4 leaves out four more rows elsewhere.
  if (SwrModelType == 256) TenKeyKnobMax -= 2;
  else if (build::FourMe && TenKeyPanelClass != TENKEY_CLASS_12) TenKeyKnobMax = TenKeyFirstCount - 4;
  return 0;
}

void PnlTenKey_DrawBand(const TenKeyBox& b, const TenKeyButton& key) {
  const int32_t top = b.top - TENKEY_BAND_HEIGHT;
  // The old band is erased first because the texts are drawn over it and a changed digit would mix
  // with the previous one.
  Fill_Rect(b.left, top, b.right, b.top - 1, kBand);
  Draw_TextCentered(b.left, top, b.right - 25, b.top, key.number, kFont, kWhite);
  Draw_TextCentered(b.left, top, b.right + 20, b.top, "(   )", kFont, kAmber);
  // The record may hold any number, so a count outside 0 to 4 is shown as 0.
  const int32_t count = key.count >= 0 && key.count <= TENKEY_SLOTS ? key.count : 0;
  Draw_TextCentered(b.left, top, b.right + 20, b.top, NumString(count), kFont, kAmber);
}

// Bands must be painted before this call, which just brings them to the screen. On the 7-key pad
// the runs are keys 1-2, 3-5 and 6-7, so three updates.
void PnlTenKey_ShowBands(const TenKeyLayout& layout) {
  // A row of keys shares its top edge.
  for (int32_t first = 0; first < layout.keys;) {
    int32_t last = first;
    while (last + 1 < layout.keys && layout.box[last + 1].top == layout.box[first].top) ++last;
    const TenKeyBox& a = layout.box[first];
    Screen_UpdateRect(a.left, a.top - TENKEY_BAND_HEIGHT, layout.box[last].right, a.top - 1);
    first = last + 1;
  }
}

int32_t PnlTenKey_DrawRegions() {
  const TenKeyLayout* layout = TenKey_LayoutOf(TenKeyPanelClass, TenKeyPadArea);
  // The null of an unknown class ends here, before the layout is used.
  if (!layout) return 0;
  for (int32_t k = 0; k < layout->keys; ++k) PnlTenKey_DrawBand(layout->box[k], TenKeyRecord[k]);
  PnlTenKey_ShowBands(*layout);
  return 0;
}
