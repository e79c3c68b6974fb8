// The register map of the Status pages, its axes, its touches and its keys.
#include "pages/effect/status_map.h"

#include <cstdio>

#include "components/button_ops.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

constexpr RgbColor kEmpty = 0x556571, kLocked = 0xFC5968, kStored = 0xE48B1B, kFrame = 0x00DDD4;
constexpr RgbColor kEmptyText = 0x828282, kText = 0x000000, kWhite = 0xFFFFFF;
constexpr int32_t kNameFont = 5, kAxisFont = 3;
// The pitch is larger than the square, so neighbouring squares are 8 pixels apart across and 6
// down and cannot overlap.
constexpr int32_t kX0 = 120, kY0 = 165, kPitchX = 58, kPitchY = 26, kSquareW = 50, kSquareH = 20;
constexpr size_t kNameText = 10;  // 9 characters
constexpr int32_t kRegisters = 99;
enum : int32_t { kLockKey = 49, kFromKey = 50, kToKey = 51, kDeleteKey = 52, kRenameKey = 53 };

}  // namespace

// Register 37 is column 3, row 7: x = 120 + 174 = 294 and y = 165 + 182 = 347, so the square is
// 294,347 to 344,367. The number is not range-checked here.
StatusMapRect StatusMap_Rect(int32_t number) {
  const int32_t x = kX0 + kPitchX * (number / 10), y = kY0 + kPitchY * (number % 10);
  return {x, y, x + kSquareW, y + kSquareH};
}

// Tests the same rectangles that are drawn, so a touch in the gap between two squares gives 0. The
// top left place, where number 0 would be, also gives 0 because the scan starts at 1.
int32_t StatusMap_NumberAt(intptr_t x, intptr_t y) {
  for (int32_t n = 1; n <= kRegisters; ++n) {
    const StatusMapRect r = StatusMap_Rect(n);
    if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) return n;
  }
  return 0;
}

void StatusMap_DrawSquare(int32_t number, bool empty, bool locked, const char* name, bool current) {
  if (number < 1 || number > kRegisters) return;
  const StatusMapRect r = StatusMap_Rect(number);
  // Empty wins over locked, so an empty register shows the empty colour whatever its lock flag
  // says.
  const RgbColor fill = empty ? kEmpty : locked ? kLocked : kStored;
  char text[kNameText];
  SafeStrCopy(text, name ? name : "", sizeof text);
  if (current) {
    // The frame is a full square with the fill laid over it 2 pixels in, so the frame colour must
    // go down first.
    Fill_Rect(r.x0, r.y0, r.x1, r.y1, kFrame);
    Fill_Rect(r.x0 + 2, r.y0 + 2, r.x1 - 2, r.y1 - 2, fill);
  } else {
    Fill_Rect(r.x0, r.y0, r.x1, r.y1, fill);
  }
  Draw_TextWrap(r.x0 + 5, r.y0 + 5, 45, 18, text, kNameFont, empty ? kEmptyText : kText, 0);
  Screen_UpdateRect(r.x0, r.y0, r.x1, r.y1);
}

void StatusMap_DrawAxes() {
  char text[8];
  // The digits use the pitches of the squares, which keeps digit k beside row k and 10 * k above
  // column k.
  for (int32_t k = 0; k < 10; ++k) {
    std::snprintf(text, sizeof text, "%d", k);
    Draw_Text(105, 171 + kPitchY * k, text, kAxisFont, kWhite);
    std::snprintf(text, sizeof text, "%d", 10 * k);
    Draw_Text(140 + kPitchX * k, 150, text, kAxisFont, kWhite);
  }
  Screen_UpdateAll();
}

void StatusMap_UpdateKeys(StatusMapLabels& labels, int32_t number, bool empty, bool locked, const char* name,
                          int32_t from, const char* from_name) {
  // Without a From register both labels show dashes. With From 12 and current register 30 they
  // read "From 12" and "To 30", the latter with dashes for a name if 30 is empty.
  if (from == 0) {
    std::snprintf(labels.from, sizeof labels.from, "From %s\n%s", "--", "--------");
    std::snprintf(labels.to, sizeof labels.to, "To %s\n%s", "--", "--------");
  } else {
    std::snprintf(labels.from, sizeof labels.from, "From %d\n%s", from, from_name ? from_name : "");
    std::snprintf(labels.to, sizeof labels.to, "To %d\n%s", number, empty || !name ? "--------" : name);
  }
  BT_SetLabel(kFromKey, labels.from);
  BT_SetLabel(kToKey, labels.to);
  // Lock and From depend on empty alone and so stay available on a locked register, unlike Delete
  // and Rename.
  BT_SetInhibit(kLockKey, empty ? 1 : 0);
  BT_SetInhibit(kFromKey, empty ? 1 : 0);
  // Copying a register onto itself or onto a locked one is not offered.
  BT_SetInhibit(kToKey, from == 0 || number == from || locked ? 1 : 0);
  BT_SetInhibit(kDeleteKey, empty || locked ? 1 : 0);
  BT_SetInhibit(kRenameKey, empty || locked ? 1 : 0);
}
