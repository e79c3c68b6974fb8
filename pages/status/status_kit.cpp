// The drawing kit of the status boxes: the common box look, the row tables and the style settings.
#include "pages/status/status_kit.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/devices.h"
#include "core/dispatch_state.h"
#include "build4/key_flags.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "core/timecode.h"
#include "kit/text.h"

// Draws the parts of a status box (frame, title, centre symbol, labels, row tables, dim overlays)
// and answers the small lookups renderers need, such as pattern pictures, source names and the
// page on screen. A renderer draws the frame first, because that fills the interior, then the
// content, and dim overlays last so that they cover it. Coordinates are offsets from the box's x1
// and y1. Font, padding, background colour, overlay alpha and image offsets are read from the
// global StatusStyle at each call, so a style change shows only when a box is drawn again. Row
// tables are filled by the caller; the value tables write their column edges back into them.
StatusStyleSettings StatusStyle = ST_DefaultStyle;

namespace {

constexpr int32_t kTitleFont = 3;
constexpr int32_t kLabelFont = 3;
constexpr int32_t kSmallFont = 1;
// Long texts: 13 characters and more take two lines, split at a blank among positions 1 to 8.
constexpr size_t kSplitLength = 13;
constexpr size_t kSplitLastBlank = 8;
constexpr size_t kHeadWithoutBlank = 4;
// One less than the label buffer, which leaves room for the terminating zero that CopyPart writes.
constexpr size_t kLineChars = ST_LABEL_SIZE - 1;
// Upper limit for the number ST_SourceName accepts. The number less one indexes the crosspoint
// maps, so both maps must have at least this many entries.
constexpr int32_t kSourceNumberMax = 300;
// Transition pattern numbers above 7000 name the same pictures 6000 lower.
constexpr int32_t kPatternAlias = 7000;
constexpr int32_t kPatternAliasOffset = 6000;

constexpr int32_t kKeyPriorityFields = 8;
constexpr size_t kKeyPriorityChars = 64;

bool Small() { return StatusStyle.smallFont != 0; }
int32_t DimAlpha() { return StatusStyle.dimAlpha & 0xFF; }
// A dim overlay takes the colour that ST_DrawFrame used for the interior, so dimmed content fades
// into its own background instead of leaving a patch of another colour.
RgbColor DimColour(int32_t highlight) { return highlight ? ST_Background() : ST_BLACK; }
bool Empty(const char* text) { return !text || !*text; }

// Width of the widest line, 0 for an absent or empty text.
int32_t Width(const char* text, int32_t font) {
  // The empty case returns early so that column widths can be taken over rows without text. For
  // other texts only the low 16 bits of the extent are used as the width.
  if (Empty(text)) return 0;
  return Text_Extent(text, font) & 0xFFFF;
}

// The arrays start zeroed, so line2 is a valid empty string when count is 1. A count of 2 does not
// promise two filled lines: a text that starts or ends with a line feed leaves one of them empty.
struct TwoLines {
  int32_t count = 0;  // 0 nothing, 1 or 2 lines
  char line1[ST_LABEL_SIZE] = {};
  char line2[ST_LABEL_SIZE] = {};
};

// Copies by length and adds the terminator itself, so src may point into the middle of a longer
// text. At most 15 characters are taken, and dst must hold 16 bytes.
void CopyPart(char* dst, const char* src, size_t length) {
  length = std::min(length, kLineChars);
  std::memcpy(dst, src, length);
  dst[length] = '\0';
}

// The two-line split shared by the centre, image and wide labels; a line feed splits the centre
// label whatever the length.
TwoLines SplitLines(const char* text, bool at_line_feed) {
  TwoLines lines;
  if (Empty(text)) return lines;
  if (at_line_feed) {
    char head[ST_LABEL_SIZE];
    // The search runs on a copy of label size, so only a line feed within the first 15 characters
    // splits the text. Without one, the text falls through to the length rule below.
    SafeStrCopy(head, text, sizeof head);
    if (char* lf = std::strchr(head, '\n')) {
      *lf = '\0';
      SafeStrCopy(lines.line1, head, sizeof lines.line1);
      SafeStrCopy(lines.line2, lf + 1, sizeof lines.line2);
      lines.count = 2;
      return lines;
    }
  }
  const size_t length = std::strlen(text);
  if (length < kSplitLength) {
    SafeStrCopy(lines.line1, text, sizeof lines.line1);
    lines.count = 1;
    return lines;
  }
  size_t blank = 0;
  for (size_t i = 1; i <= kSplitLastBlank; ++i) {
    if (text[i] == ' ') {
      blank = i;
      break;
    }
  }
  if (blank) {
    CopyPart(lines.line1, text, blank);
    // The blank itself is dropped, hence the + 1 in the start and the - 1 in the length.
    CopyPart(lines.line2, text + blank + 1, length - blank - 1);
  } else {
    // Without a usable blank the cut falls after four characters: "ABCDEFGHIJKLM" becomes "ABCD"
    // and "EFGHIJKLM". A blank at position 9 or later also ends up here.
    CopyPart(lines.line1, text, kHeadWithoutBlank);
    CopyPart(lines.line2, text + kHeadWithoutBlank, length - kHeadWithoutBlank);
  }
  lines.count = 2;
  return lines;
}

int32_t LinesWidth(const TwoLines& lines, int32_t font) {
  return std::max(Width(lines.line1, font), lines.count > 1 ? Width(lines.line2, font) : 0);
}

// Two lines in the symbol square, as the centre label and the centre image draw them.
void DrawSymbolLines(const STBox* box, const TwoLines& lines, RgbColor colour) {
  const int32_t font = ST_Font();
  const int32_t w = LinesWidth(lines, font) + 4;
  const int32_t left = box->x1 + std::max(26, 49 - w / 2);
  const int32_t right = box->x1 + std::min(73, 49 + w / 2);
  const int32_t y = box->y1;
  if (Small()) {
    Draw_TextCentered(left, y + 33, right, y + 43, lines.line1, font, colour);
    Draw_TextCentered(left, y + 43, right, y + 53, lines.line2, font, colour);
  } else {
    Draw_TextCentered(left, y + 33, right, y + 45, lines.line1, font, colour);
    Draw_TextCentered(left, y + 45, right, y + 57, lines.line2, font, colour);
  }
}

// Left and right of a label of width tw laid across the box (relative to x1).
void LabelSpan(const STBox* box, int32_t tw, int32_t* left, int32_t* right) {
  *left = std::max(5, (box->x2 - box->x1 - 1 - tw) / 2);
  *right = std::min(*left + tw, box->x2 - box->x1 - 5);
}

int32_t WidestLabel(const StatusRowTable* t, uint32_t first, uint32_t end, int32_t font) {
  int32_t w = 0;
  for (uint32_t i = first; i < end; ++i) w = std::max(w, Width(t->labels[i], font));
  return w;
}
int32_t WidestValue(const StatusRowTable* t, uint32_t first, uint32_t end, int32_t font) {
  int32_t w = 0;
  for (uint32_t i = first; i < end; ++i) w = std::max(w, Width(t->values[i], font));
  return w;
}

// Limits n to the size of the arrays in StatusRowTable, so a larger n from a caller cannot index
// past them.
uint32_t Rows(const StatusRowTable* t) { return std::min<uint32_t>(t->n, ST_TABLE_ROWS); }
// Row 0 starts 22 below the top and rows follow every 15, so row 3 starts at 67.
int32_t RowY(const STBox* box, uint32_t i) { return box->y1 + 22 + 15 * static_cast<int32_t>(i); }
int32_t TextBottom(int32_t y) { return y + (Small() ? 10 : 12); }
// Bars begin 2 above the text and end 1 above the text bottom. An inverted bar and its dim overlay
// share these edges, so the overlay covers the bar exactly.
int32_t BarBottom(int32_t y) { return y + (Small() ? 9 : 11); }

}  // namespace

// out must hold ST_LABEL_SIZE bytes, because that size is passed whatever the real buffer is. The
// result is that of vsnprintf, the length before cutting, so it can be above 15 although the
// stored text is not.
int32_t ST_FormatLabel(char* out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(out, ST_LABEL_SIZE, format, args);
  va_end(args);
  return n;
}

// Packs the three settings as 0xRRGGBB: red 255, green 128, blue 0 give 0xFF8000. The masks keep
// an out-of-range setting from spilling into a neighbouring colour; 256 counts as 0.
RgbColor ST_Background() {
  return ((static_cast<uint32_t>(StatusStyle.red) & 0xFF) << 16) |
         ((static_cast<uint32_t>(StatusStyle.green) & 0xFF) << 8) |
         (static_cast<uint32_t>(StatusStyle.blue) & 0xFF);
}
int32_t ST_Font() { return Small() ? kSmallFont : kLabelFont; }
int32_t ST_Pad() { return Small() ? 6 : 8; }

// Looks only at the first character of each item, so one non-empty text is enough. ST_CacheStep
// uses the answer to choose between taking over the box and keeping its earlier copy.
int32_t ST_HasValues(const STObject* box) {
  if (!box) return 0;
  for (int32_t i = 0; i < ST_ITEMS; ++i)
    if (box->value[i][0]) return 1;
  return 0;
}

// The box must not be null. The interior is filled after both outlines and starts one step inside
// the inner one, so it leaves them intact, and the title has to follow the fill or it would be
// erased.
int32_t ST_DrawFrame(const STBox* box, int32_t highlight, const char* title) {
  Draw_Rect(box->x1, box->y1, box->x2, box->y2, ST_OUTER_FRAME);
  Draw_Rect(box->x1 + 2, box->y1 + 2, box->x2 - 2, box->y2 - 2,
            highlight ? ST_FRAME_HIGHLIGHT : ST_FRAME_PLAIN);
  Fill_Rect(box->x1 + 3, box->y1 + 3, box->x2 - 3, box->y2 - 3, highlight ? ST_Background() : ST_BLACK);
  if (!Empty(title)) ST_DrawTitle(box, title);
  return 0;
}

int32_t ST_DrawTitle(const STBox* box, const char* title) {
  if (Empty(title)) return 0;
  return Draw_Text(box->x1 + 7, box->y1 + 7, title, kTitleFont, ST_WHITE);
}

int32_t ST_DrawCenterLabel(const STBox* box, const char* text, int32_t invert) {
  const int32_t x = box->x1, y = box->y1;
  // The square is drawn before the text is examined, so an empty label still shows the symbol:
  // filled white when inverted, otherwise just its outline.
  if (invert)
    Fill_Rect(x + 26, y + 26, x + 73, y + 61, ST_WHITE);
  else
    Draw_Rect(x + 26, y + 26, x + 73, y + 61, ST_WHITE);
  const RgbColor colour = invert ? ST_BLACK : ST_WHITE;
  TwoLines lines = SplitLines(text, true);
  if (lines.count == 0) return 0;
  if (lines.count == 1)
    return Draw_TextCentered(x + 26, y + 26, x + 73, y + 61, lines.line1, ST_Font(), colour);
  DrawSymbolLines(box, lines, colour);
  return 0;
}

int32_t ST_DrawCenterImage(const STBox* box, SDL_Surface* image, const char* text) {
  const int32_t x = box->x1, y = box->y1;
  // The image goes down first so that the text stays readable on top of it. The style offsets move
  // only the image; the text keeps its place in the symbol square. A null image leaves the text
  // alone.
  if (image) Blit_Surface(x + 20 + StatusStyle.imageX, y + 20 + StatusStyle.imageY, image);
  TwoLines lines = SplitLines(text, false);
  if (lines.count == 1)
    Draw_TextCentered(x + 26, y + 26, x + 73, y + 61, lines.line1, ST_Font(), ST_WHITE);
  else if (lines.count == 2)
    DrawSymbolLines(box, lines, ST_WHITE);
  return 0;
}

int32_t ST_DrawBottomLabel(const STBox* box, const char* text, int32_t invert) {
  if (Empty(text)) return 0;
  const int32_t font = ST_Font(), p = ST_Pad();
  int32_t left, right;
  // With pad 8 and x2 - x1 = 99, a text 36 wide asks for 40 and gets offsets 29 to 69; the
  // inverted bar then runs from 25 to 73. A text too wide for the box is limited to offsets 5 to
  // 94.
  LabelSpan(box, Width(text, font) + p / 2, &left, &right);
  const int32_t x = box->x1, y = box->y1;
  const int32_t bottom = Small() ? 82 : 84;
  if (invert) {
    Fill_Rect(x + left - p / 2, y + 71, x + right + p / 2, y + (Small() ? 81 : 83), ST_WHITE);
    return Draw_TextCentered(x + left, y + 72, x + right, y + bottom, text, font, ST_BLACK);
  }
  return Draw_TextCentered(x + left, y + 72, x + right, y + bottom, text, font, ST_WHITE);
}

int32_t ST_DrawWideLabel(const STBox* box, const char* text, int32_t invert) {
  TwoLines lines = SplitLines(text, false);
  if (lines.count == 0) return 0;
  const int32_t font = ST_Font(), p = ST_Pad();
  int32_t left, right;
  LabelSpan(box, LinesWidth(lines, font) + p / 2, &left, &right);
  const int32_t x = box->x1, y = box->y1;
  const RgbColor colour = invert ? ST_BLACK : ST_WHITE;
  if (lines.count == 1) {
    if (invert) Fill_Rect(x + left - p / 2, y + 31, x + right + p / 2, y + (Small() ? 41 : 43), ST_WHITE);
    return Draw_TextCentered(x + left, y + 32, x + right, y + (Small() ? 42 : 44), lines.line1, font,
                             colour);
  }
  if (invert) Fill_Rect(x + left - p / 2, y + 31, x + right + p / 2, y + (Small() ? 51 : 55), ST_WHITE);
  if (Small()) {
    Draw_TextCentered(x + left, y + 32, x + right - p, y + 42, lines.line1, font, colour);
    Draw_TextCentered(x + left + p, y + 42, x + right, y + 52, lines.line2, font, colour);
  } else {
    Draw_TextCentered(x + left, y + 32, x + right - p, y + 44, lines.line1, font, colour);
    Draw_TextCentered(x + left + p, y + 44, x + right, y + 56, lines.line2, font, colour);
  }
  return 0;
}

int32_t ST_DrawValueTable(const STBox* box, StatusRowTable* table) {
  if (!table) return -1;
  const int32_t font = ST_Font(), p = ST_Pad();
  const uint32_t n = Rows(table);
  // Columns follow the widest texts up to a limit. With pad 8, labels 20 wide end at 34, the gap
  // for "=" puts the values at 50, and values 20 wide end at 74. Long labels stop at 45, so the
  // values never start beyond 45 plus two pads.
  const int32_t lr = std::min(45, 10 + WidestLabel(table, 0, n, font) + p / 2);
  const int32_t vl = lr + 2 * p;
  const int32_t vr = std::min(vl + WidestValue(table, 0, n, font) + p / 2, box->x2 - box->x1 - 15);
  table->valueColumn[0] = vl;
  table->valueColumn[1] = vr;
  const int32_t x = box->x1;
  for (uint32_t i = 0; i < n; ++i) {
    const int32_t y = RowY(box, i);
    if (!Empty(table->labels[i])) {
      Draw_TextCentered(x + 10, y, x + lr, TextBottom(y), table->labels[i], font, ST_WHITE);
      Draw_TextCentered(x + lr, y, x + vl, TextBottom(y), "=", font, ST_WHITE);
    }
    // A row without a value gets no bar and no overlay, even when its invert or dim flag is set;
    // its label and "=" have already been drawn.
    if (Empty(table->values[i])) continue;
    if (table->invert[i]) {
      Fill_Rect(x + vl, y - 2, x + vr, BarBottom(y), ST_WHITE);
      Draw_TextClip(x + vl, y, vr - vl, table->values[i], font, ST_BLACK);
    } else {
      Draw_TextClip(x + vl, y, vr - vl, table->values[i], font, ST_WHITE);
    }
    // The overlay is blended over the finished text and bar, so it must come after both.
    if (table->dim[i])
      Fill_RectAlpha(x + vl, y - 2, x + vr, BarBottom(y), DimColour(table->highlight), DimAlpha());
  }
  return 0;
}

int32_t ST_DrawTwoColumnTable(const STBox* box, StatusRowTable* table) {
  if (!table) return -1;
  const uint32_t n = Rows(table);
  // Up to four rows fit one column, so the plain value table draws them, with "=" as separator
  // instead of the ":" used here.
  if (n <= 4) return ST_DrawValueTable(box, table);
  const int32_t font = ST_Font(), p = ST_Pad();
  // With pad 8, labels 8 wide and values 10 wide, the left column has c1 = 20 and r1 = 42, and the
  // right one c2 = 56 and r2 = 78. The reported valueColumn is then 28 to 78, from the left values
  // to the far edge of the right ones.
  const int32_t c1 = std::min(24, 12 + WidestLabel(table, 0, 4, font));
  const int32_t r1 = std::min(45, c1 + p + WidestValue(table, 0, 4, font) + p / 2);
  const int32_t c2 = std::min(70, 48 + WidestLabel(table, 4, n, font));
  const int32_t r2 = std::min(box->x2 - box->x1 - 10, c2 + p + WidestValue(table, 4, n, font) + p / 2);
  table->valueColumn[0] = c1 + p;
  table->valueColumn[1] = r2;
  const int32_t x = box->x1;
  struct Column {
    int32_t label_left, label_right, value_left, value_right, bar_left, bar_right;
  };
  // Bars here cover label and value together. The right column's bars start at r1, where the left
  // ones end, so two inverted neighbours join without overlapping.
  const Column left = {12, c1, c1 + p, r1, 10, r1};
  const Column right = {48, c2, c2 + p, r2, r1, r2};
  auto draw_label = [&](uint32_t i, const Column& c, int32_t y, RgbColor colour) {
    Draw_TextCentered(x + c.label_left, y, x + c.label_right, TextBottom(y), table->labels[i], font,
                      colour);
    Draw_TextCentered(x + c.label_right, y, x + c.label_right + p, TextBottom(y), ":", font, colour);
  };
  for (uint32_t i = 0; i < n; ++i) {
    if (Empty(table->labels[i])) continue;
    // Rows 4 to 7 reuse the heights of rows 0 to 3 in the right column, so row 5 sits beside row
    // 1.
    draw_label(i, i < 4 ? left : right, RowY(box, i < 4 ? i : i - 4), ST_WHITE);
  }
  for (uint32_t i = 0; i < n; ++i) {
    if (Empty(table->values[i])) continue;
    const Column& c = i < 4 ? left : right;
    const int32_t y = RowY(box, i < 4 ? i : i - 4);
    RgbColor colour = ST_WHITE;
    if (table->invert[i]) {
      Fill_Rect(x + c.bar_left, y - 2, x + c.bar_right, BarBottom(y), ST_WHITE);
      colour = ST_BLACK;
      // The white bar has just covered the white label of the first pass, so the label is drawn
      // once more in black.
      if (!Empty(table->labels[i])) draw_label(i, c, y, colour);
    }
    Draw_TextClip(x + c.value_left, y, c.value_right - c.value_left, table->values[i], font, colour);
    if (table->dim[i])
      Fill_RectAlpha(x + c.bar_left, y - 2, x + c.bar_right, BarBottom(y), DimColour(table->highlight),
                     DimAlpha());
  }
  return 0;
}

// Uses only the labels, as full-width lines; the values are not read and valueColumn is not
// written.
int32_t ST_DrawTextRows(const STBox* box, StatusRowTable* table) {
  if (!table) return -1;
  const int32_t font = ST_Font(), p = ST_Pad();
  const int32_t x = box->x1;
  const int32_t r = box->x2 - box->x1 - 15;
  const uint32_t n = Rows(table);
  for (uint32_t i = 0; i < n; ++i) {
    const int32_t y = RowY(box, i);
    const int32_t bottom = y + (Small() ? 10 : 12);
    if (!Empty(table->labels[i])) {
      if (table->invert[i]) {
        Fill_Rect(x + 10 - p / 2, y - 1, x + r + p / 2, bottom, ST_WHITE);
        Draw_TextClip(x + 10, y, r - 10, table->labels[i], font, ST_BLACK);
      } else {
        Draw_TextClip(x + 10, y, r - 10, table->labels[i], font, ST_WHITE);
      }
    }
    // Unlike in the value tables, the overlay does not depend on text: a dimmed row without a
    // label is still covered.
    if (table->dim[i])
      Fill_RectAlpha(x + 10, y - 1, x + r, bottom, DimColour(table->highlight), DimAlpha());
  }
  return 0;
}

int32_t ST_DrawDim(const STBox* box, int32_t highlight) {
  // Covers the interior up to the inner frame line but starts 19 below the top, which leaves the
  // title undimmed while imageY is 0.
  return Fill_RectAlpha(box->x1 + 3, box->y1 + 19 + StatusStyle.imageY, box->x2 - 3, box->y2 - 3,
                        DimColour(highlight), DimAlpha());
}

int32_t ST_MarkKeyPriorityDim(const char* priority_list, const char* key_group,
                              StatusRowTable* table, int32_t level) {
  if (!table) return -1;
  char copy[kKeyPriorityChars + 1];
  // The split works on a local copy because Split_Commas takes writable text and the caller's list
  // is const. The field pointers are used only while this copy lives.
  SafeStrCopy(copy, priority_list ? priority_list : "", sizeof copy);
  char* fields[kKeyPriorityFields];
  if (Split_Commas(copy, fields, kKeyPriorityFields) != kKeyPriorityFields) return -1;
  // A level above 4 leaves the dim flags as the caller set them. ST_FillKeyPriorityTable relies on
  // this when it passes its default of 8.
  if (level > 4) return 0;
  // Group A holds K5-K8, group B K1-K4; the shifted group takes rows 4-7.
  const bool shift_a = SystemType == ST_SPLIT_SYSTEM_TYPE || ST_Is(key_group, "Key1-4");
  // Turns a key's position into a table row. With the upper group shifted, field 5 holding "2"
  // gives 2 - 1 + 4 = row 5, while field 1 holding "2" gives row 1. A position outside 1 to 4, or
  // text that atoi reads as 0, gives -1 and the key is skipped.
  auto row_of = [&](int32_t field) -> int32_t {
    const int32_t position = std::atoi(fields[field]);
    if (position < 1 || position > 4) return -1;
    const bool group_a = field >= 4;
    return position - 1 + ((group_a == shift_a) ? 4 : 0);
  };
  // The level is at most 4 here, so K5 to K8 all lie beyond it and are dimmed without a test. In
  // the loop after this one, level 2 dims K3 and K4.
  for (int32_t j = 4; j < 8; ++j) {
    const int32_t row = row_of(j);
    if (row >= 0) table->dim[row] = 1;
  }
  for (int32_t j = 0; j < 4; ++j) {
    const int32_t row = row_of(j);
    if (row >= 0 && j >= level) table->dim[row] = 1;
  }
  return 0;
}

int32_t ST_FillKeyPriorityTable(const char* priority_list, const char* key_group,
                                StatusRowTable* table, int32_t* row_of_key) {
  if (!table) return -1;
  static const char* const kPositions[kKeyPriorityFields] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  static const char* const kKeys[kKeyPriorityFields] = {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8"};
  // Row count and position labels are set before the list is parsed, so they are in place even
  // when -1 is returned. Values and dim flags of rows no key takes are not cleared, so the caller
  // has to supply a zeroed table.
  table->n = kKeyPriorityFields;
  for (int32_t i = 0; i < kKeyPriorityFields; ++i) table->labels[i] = kPositions[i];

  char copy[kKeyPriorityChars + 1];
  SafeStrCopy(copy, priority_list ? priority_list : "", sizeof copy);
  char* fields[kKeyPriorityFields];
  if (Split_Commas(copy, fields, kKeyPriorityFields) != kKeyPriorityFields) return -1;

  int32_t level = kKeyPriorityFields;
  const bool split_system = SystemType == ST_SPLIT_SYSTEM_TYPE;
  if (split_system) {
    const int32_t bank = ST_TitleBankRow();
    // The key count applies only when the title names a bank; otherwise the level stays 8 and the
    // later marking changes nothing.
    if (bank >= 0) level = MeKeyCount[bank];
  }
  // Which group of four takes the rows 4-7.
  bool shift_upper = true;  // K5-K8 below K1-K4
  // A split system with at most four keys keeps K5 to K8 in the lower rows, the same choice
  // ST_MarkKeyPriorityDim makes. If the two differed, the marks would land on the wrong keys.
  if (!(split_system && level <= 4)) {
    if (ST_Is(key_group, "Key1-4"))
      shift_upper = true;
    else
      shift_upper = Swr_IsPresent() != 0;
  }
  int32_t rows[kKeyPriorityFields];
  for (int32_t j = 0; j < kKeyPriorityFields; ++j) {
    const int32_t position = std::atoi(fields[j]);
    rows[j] = -1;
    if (position < 1 || position > 4) continue;
    const bool upper = j >= 4;
    rows[j] = position - 1 + (upper == shift_upper ? 4 : 0);
    // When two keys of one group claim the same position, the later one replaces the earlier in
    // the table, yet both report that row in row_of_key.
    table->values[rows[j]] = kKeys[j];
  }
  const uint32_t dim_upper = Swr_IsPresent() ? 1 : 0;
  // This assigns the flags, zero included, so it must run before ST_MarkKeyPriorityDim; in the
  // other order it could clear marks just set for K5 to K8.
  for (int32_t j = 4; j < kKeyPriorityFields; ++j)
    if (rows[j] >= 0) table->dim[rows[j]] = dim_upper;
  ST_MarkKeyPriorityDim(priority_list, key_group, table, level);
  // Reached only for a list with eight fields, so on -1 the caller's row_of_key is untouched.
  if (row_of_key) std::copy(rows, rows + kKeyPriorityFields, row_of_key);
  return 0;
}

// Takes a corner instead of a box and assumes the common size. Filling twice, the second time
// inset by 2, leaves the border.
int32_t ST_DrawEmptySquare(int32_t x, int32_t y) {
  Fill_Rect(x, y, x + 99, y + 89, ST_OUTER_FRAME);
  return Fill_Rect(x + 2, y + 2, x + 97, y + 87, ST_BLACK);
}

int32_t ST_UpdateBoxRect(const STBox* box) {
  return Screen_UpdateRect(box->x1, box->y1, box->x2, box->y2);
}

int32_t ST_RenderEmpty(STObject* box) {
  if (!box) return -1;
  // Drawing comes before ST_UpdateBoxRect, so the update covers the finished frame.
  ST_DrawFrame(box, 0, nullptr);
  return ST_UpdateBoxRect(box);
}

SDL_Surface* ST_PatternImage(int32_t number) {
  // The picture table has 4000 slots; only 1 to 3999 are patterns.
  if (number < 1 || number >= GraphicsPatternCount) return nullptr;
  return Graphics_Pattern(number);
}

SDL_Surface* ST_TransitionPatternImage(int32_t number) {
  // 7012 is looked up as 1012. Exactly 7000 is not shifted and, being outside the picture range,
  // gives null, as does 10000, which becomes 4000.
  return ST_PatternImage(number > kPatternAlias ? number - kPatternAliasOffset : number);
}

const char* ST_SourceName(const char* value) {
  if (!value) return nullptr;
  int32_t n = 0;
  if (!Num_Read(nullptr, value, 1, kSourceNumberMax, &n)) return nullptr;
  // The marker may stand anywhere in the value; it only selects the map. Source numbers count from
  // 1 and the maps from 0, hence n - 1.
  const int32_t* map = std::strstr(value, "KeySrc") ? XptAssignB : XptAssignA;
  const int32_t index = map[n - 1];
  // A valid number without a usable name gives "", so callers can tell it from null, which means
  // the value held no number in range.
  if (index < 0 || index >= XPT_SOURCE_NAMES || !XptSourceNames[index]) return "";
  return XptSourceNames[index];
}

int32_t ST_KeyHasProcessedKeyPages() {
  if constexpr (build::FourMe) {
    // The table knows M/E-1, M/E-2 and PGM/PST, keys 1 to 8 (the fourth character of "Key5").
    static const char* const kBanks[MeKeyFlagBanks] = {"M/E-1", "M/E-2", "PGM/PST"};
    const char* bank = Page_TitlePart(0);
    const char* key = Page_TitlePart(1);
    if (!bank || !key || std::strlen(key) < 4) return 0;
    // "Key5" has '5' at index 3, giving k = 4. The length test above guarantees that this
    // character exists, and the range test rejects other characters before the table is indexed.
    const int32_t k = key[3] - '1';
    if (k < 0 || k >= MeKeyFlagKeys) return 0;
    for (int32_t b = 0; b < MeKeyFlagBanks; ++b)
      if (std::strcmp(bank, kBanks[b]) == 0) return MeKeyFlagTable[b][k] != 0;
    return 0;
  }
  return 1;
}

int32_t ST_OnTab(uint32_t mask, uint32_t tab) {
  const uint32_t page = CurrentPageId & mask;
  // The second comparison swaps the tab's top nibble for 8: tab 0x15100000 also matches
  // 0x85100000. The mask must therefore keep the top nibble, or neither form can match.
  return page == tab || page == ((tab & 0x0FFFFFFFu) | 0x80000000u);
}

// Page 0x15300000 gives key nibble 3.
int32_t ST_PageKey() { return static_cast<int32_t>((CurrentPageId >> 20) & 0xF); }

int32_t ST_PageIsMp2Side() {
  switch (CurrentPageId >> 24) {
    case 0x15: case 0x16: case 0x17: case 0x18: case 0x85: return 1;
    case 0x86: return build::FourMe ? 0 : 1;
    default: return 0;
  }
}

int32_t ST_TitleBankRow() {
  static const char* const kBanks[] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5"};
  const char* bank = Page_TitlePart(0);
  if (!bank) return -1;
  // PGM/PST comes right after the last M/E, so arrays indexed by this row, such as MeKeyCount,
  // need MeCount + 1 entries.
  if (std::strcmp(bank, "PGM/PST") == 0) return build::MeCount;
  // Only banks of this build are compared, so a higher M/E name gives -1. MeCount must not exceed
  // the five names listed.
  for (int32_t i = 0; i < build::MeCount; ++i)
    if (std::strcmp(bank, kBanks[i]) == 0) return i;
  return -1;
}

// The fallback of 30 covers a rate of zero or below and keeps the divisions in ST_RateText valid.
int32_t ST_FrameRate() { return TimecodeFps > 0 ? TimecodeFps : 30; }

void ST_RateText(char* out, const char* rate, bool timecode) {
  if (timecode) {
    // At 30 frames per second "75" becomes 2 seconds and 15 frames, "[02:15]". The rate must not
    // be null, since atoi reads it directly.
    const int32_t n = std::atoi(rate);
    const int32_t fps = ST_FrameRate();
    ST_FormatLabel(out, "[%02d:%02d]", n / fps, n % fps);
  } else {
    // Pads on the left to three places, so "5" becomes "[  5]". A longer rate is not shortened by
    // the format, only by the label size.
    ST_FormatLabel(out, "[%3s]", rate);
  }
}
