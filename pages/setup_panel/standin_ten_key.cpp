// Stand-in for the ten-key pad module of the panel set-up pages (the panel class, the four region
// tables, the key records and the number strips), until the 10 Key Region Assign page is built.
#include <cstdint>

#include "core/build_config.h"
#include "core/predicates.h"
#include "core/standin.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/ten_key.h"

// Supplies the pad's shared globals, chooses the region tables for the build and switcher, and
// paints the number band above each key. Macros build four constant tables whose lengths are
// checked at compile time, and four box arrays hold the key positions. TenKeyPanelClass has to be
// stored first: PnlTenKey_SelectLayout derives the table counts from it and PnlTenKey_DrawRegions
// picks the box array by it. Drawing reads number and count from the key records and leaves the
// key faces alone.
STANDIN TenKeyButton TenKeyRecord[TENKEY_KEYS];
STANDIN int32_t TenKeyPanelClass = TENKEY_CLASS_22;
STANDIN int32_t TenKeyPadArea = 0;
STANDIN const TenKeyRegionRow* TenKeyFirstTable = nullptr;
STANDIN int32_t TenKeyFirstCount = 0;
STANDIN const TenKeyRegionRow* TenKeySecondTable = nullptr;
STANDIN int32_t TenKeySecondCount = 0;

namespace {

// ---- The region tables ----------------------------------------------------------------------------

#define TK_ME(N, CODE) {"M/E" #N, "M/E\n  " #N, CODE}
// M/E codes do not follow N, so each use passes its own: M/E4 is 16 and its SUB row is 17.
#define TK_ME_SUB(N, CODE) {"M/E" #N " SUB", "M/E\n  " #N "\nSUB", CODE}
#define TK_USER(N) {"USER" #N, "USER\n    " #N, 3 + N}
#define TK_DME(N) {"DME" #N, "DME\n   " #N, 31 + N}
// The code is an offset plus N, so DEV1 is 96 and DEV9 is 104. DEV10 to DEV12 are written out
// because their two digits take one space less in the label; their codes run on from 105.
#define TK_DEV(N) {"DEV" #N, "DEV\n  " #N, 95 + N}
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

// MASTER and No Assign must stay the last two rows in this order, because the counts are found by
// subtracting from the row total.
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
// With four M/Es the plain table has 4 M/E rows, P/P, 32 tail rows, MASTER and No Assign, which
// makes 39; the MP2 form adds five SUB rows for 44.
static_assert(kFirstRows == (build::FourMe ? 39 : 40) && kFirstMp2Rows == (build::FourMe ? 44 : 46),
              "the first tables end with MASTER and No Assign");
static_assert(kSecondRows == kFirstRows - 1 && kSecondMp2Rows == kFirstMp2Rows - 1,
              "the second tables have no MASTER");

// ---- The key boxes of the four layouts ------------------------------------------------------------

struct TenKeyBox {
  int32_t top, left, right, bottom;
};
// The arguments start with left but the struct starts with top: Box(112, 167, 46) gives top 167,
// left 112, right 158, bottom 213.
constexpr TenKeyBox Box(int32_t left, int32_t top, int32_t size) { return {top, left, left + size, top + size}; }

#define TK_ROW5(T) Box(112, T, 46), Box(170, T, 46), Box(228, T, 46), Box(286, T, 46), Box(344, T, 46)
#define TK_ROW4(T) Box(141, T, 46), Box(199, T, 46), Box(257, T, 46), Box(315, T, 46)
#define TK_ROW4L(T) Box(110, T, 56), Box(174, T, 56), Box(238, T, 56), Box(302, T, 56)
// The index follows the key number, not the screen: keys 21 and 22 come last but stand at top 94,
// above key 1.
const TenKeyBox k22[] = {TK_ROW5(167), TK_ROW5(240), TK_ROW5(313), TK_ROW5(386), Box(286, 94, 46), Box(344, 94, 46)};
const TenKeyBox k12[] = {TK_ROW4(167), TK_ROW4(240), TK_ROW4(313)};
const TenKeyBox k7[] = {Box(170, 94, 46),  Box(228, 94, 46),  Box(112, 167, 46), Box(170, 167, 46),
                        Box(228, 167, 46), Box(112, 240, 46), Box(170, 240, 46)};
const TenKeyBox k15[] = {Box(174, 110, 56), Box(238, 110, 56), Box(302, 110, 56),
                         TK_ROW4L(196),     TK_ROW4L(282),     TK_ROW4L(368)};
#undef TK_ROW5
#undef TK_ROW4
#undef TK_ROW4L

constexpr RgbColor kBand = 0x100E18, kWhite = 0xFFFFFF, kAmber = 0xE48B1B;
constexpr int32_t kFont = 3, kBandHeight = 14;

void DrawBand(const TenKeyBox& b, const TenKeyButton& key) {
  const int32_t top = b.top - kBandHeight;
  Fill_Rect(b.left, top, b.right, b.top - 1, kBand);
  // For a box from 112 to 158 the number is centred between 112 and 133 and the brackets between
  // 112 and 178, so the two do not overlap.
  Draw_TextCentered(b.left, top, b.right - 25, b.top, key.number, kFont, kWhite);
  Draw_TextCentered(b.left, top, b.right + 20, b.top, "(   )", kFont, kAmber);
  // A count outside 0 to 4 is shown as 0. The digit uses the same rectangle as the brackets and so
  // lands in the gap between them.
  const int32_t count = key.count >= 0 && key.count <= TENKEY_SLOTS ? key.count : 0;
  Draw_TextCentered(b.left, top, b.right + 20, b.top, NumString(count), kFont, kAmber);
}

}  // namespace

STANDIN int32_t PnlTenKey_PanelClass() {
  // The model type is tested first, so it wins even when a key module 43 is also present.
  if (PnlModel_Is4or8or16or32()) return TENKEY_CLASS_12;
  return Panel_HasKeyModule43() ? TENKEY_CLASS_FLEXI : TENKEY_CLASS_22;
}

STANDIN int32_t PnlTenKey_SelectLayout() {
  const bool mp2 = IsMp2Available() != 0;
  TenKeyFirstTable = mp2 ? kFirstMp2 : kFirst;
  TenKeySecondTable = mp2 ? kSecondMp2 : kSecond;
  // The first table's search reaches MASTER, and on the Flexi Pad also No Assign.
  const int32_t first_rows = mp2 ? kFirstMp2Rows : kFirstRows;
  // The count is the last index searched, not a number of rows: of 39 rows, 37 is the index of
  // MASTER and 38 that of No Assign.
  TenKeyFirstCount = first_rows - 2 + (TenKeyPanelClass == TENKEY_CLASS_FLEXI ? 1 : 0);
  // With no MASTER row, one less than the total is already the index of No Assign.
  TenKeySecondCount = (mp2 ? kSecondMp2Rows : kSecondRows) - 1;
  return 0;
}

STANDIN int32_t PnlTenKey_DrawRegions() {
  const TenKeyBox* boxes = nullptr;
  int32_t keys = 0;
  if (TenKeyPanelClass == TENKEY_CLASS_22) boxes = k22, keys = 22;
  else if (TenKeyPanelClass == TENKEY_CLASS_12) boxes = k12, keys = 12;
  else if (TenKeyPanelClass == TENKEY_CLASS_FLEXI && TenKeyPadArea == 0) boxes = k7, keys = 7;
  else if (TenKeyPanelClass == TENKEY_CLASS_FLEXI) boxes = k15, keys = 15;
  // An unknown class has no box array, so nothing is painted.
  if (!boxes) return 0;
  for (int32_t k = 0; k < keys; ++k) DrawBand(boxes[k], TenKeyRecord[k]);
  // A row of keys shares its top edge.
  for (int32_t first = 0; first < keys;) {
    int32_t last = first;
    while (last + 1 < keys && boxes[last + 1].top == boxes[first].top) ++last;
    // One update covers a whole row of bands. This needs the keys of a row to be adjacent in the
    // array and in order from left to right; on the 22-key pad it makes five updates, the last for
    // keys 21 and 22.
    Screen_UpdateRect(boxes[first].left, boxes[first].top - kBandHeight, boxes[last].right, boxes[first].top - 1);
    first = last + 1;
  }
  return 0;
}
