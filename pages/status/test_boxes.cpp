// The status style test page with its sample boxes, and the clip-transition boxes of an M/E's
// background clip transition.
#include "pages/status/test_boxes.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "components/knobs.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "kit/text.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

// Draws the sample boxes of a style test page and three boxes that describe a background clip
// transition. The page's init loads pictures into StatusTestImages and publishes the current
// StatusStyle settings; its proc then turns button and knob messages into changes of StatusStyle
// and marks the boxes dirty, so that they redraw with the new style. The test boxes share one
// wrapper that draws the frame, the sample and the optional dimming in that order. The clip boxes
// work from the texts in the box's value array instead, blank themselves first, and stop early
// where those texts name no clip they can show.
SDL_Surface* StatusTestImages[ST_TEST_IMAGES] = {};

namespace {

constexpr int32_t kTitleFont = 3;
constexpr int32_t kSymbolFont = 1;
constexpr RgbColor kOrange = 0xE48B1B;
constexpr RgbColor kClipTitle = 0x78FFFF;
constexpr RgbColor kRateGreen = 0x49E69E;
constexpr RgbColor kLineGrey = 0x8A8A8A;
constexpr RgbColor kCursorRed = 0xFF0000;
constexpr RgbColor kPairColour = 0x899A57;
constexpr const char* kSymbolsW = "SymbolWS-/#@nX&$%=0123456789A";
constexpr const char* kSymbolsB = "SymbolBS-/#@nX&$%=0123456789A";
constexpr const char* kSymbolsC = "SymbolCS-/#@nX&$%=0123456789A";

// ---- The test page -------------------------------------------------------------------------------

void MarkAllBoxesDirty() {
  // The scan ends at the end marker or at ST_SLOTS, whichever comes first, so a completely filled
  // table without a marker is not overrun.
  for (int32_t i = 0; i < ST_SLOTS && STObjects[i].id != ST_ID_END; ++i) STObjects[i].dirty = 1;
}

void PostSetting(const char* path, int32_t on) {
  char line[96];
  // The posted line is the item path, a '#' and the boolean as text; snprintf cuts it at 95
  // characters plus the terminator.
  std::snprintf(line, sizeof line, "%s#%s", path, BoolString(on));
  Local_Post(line);
}

int32_t Toggle(int32_t* flag, const char* path) {
  *flag = *flag ? 0 : 1;
  // The flag is flipped before this, so the posted value is the new state. Any nonzero flag counts
  // as on and becomes 0.
  PostSetting(path, *flag);
  MarkAllBoxesDirty();
  return 0;
}

void LoadImage(int32_t slot, const char* name) {
  // A picture that does not load leaves the one shown before.
  SDL_Surface* image = Graphics_Load(name);
  if (!image) return;
  // The array owns its surfaces. The old one is freed only once its replacement is loaded, and
  // without this each new run of the page init would leak the previous pictures. A pointer taken
  // from the array earlier is no longer valid afterwards.
  if (StatusTestImages[slot]) SDL_FreeSurface(StatusTestImages[slot]);
  StatusTestImages[slot] = image;
}

// ---- Test boxes ----------------------------------------------------------------------------------

// What every test box does around its sample.
template <typename Sample>
int32_t TestBox(STObject* box, const char* title, Sample sample) {
  // The dimming has to follow the sample to cover it, and the box rectangle is updated last, when
  // all drawing is done. The result is that of the update, or -1 without a box.
  if (!box) return -1;
  ST_DrawFrame(box, StatusStyle.background, title);
  sample(box);
  if (StatusStyle.greyOut) ST_DrawDim(box, StatusStyle.background);
  return ST_UpdateBoxRect(box);
}

int32_t TestImage(STObject* box, int32_t slot) {
  return TestBox(box, "TEST", [slot](const STBox* b) {
    ST_DrawCenterImage(b, StatusTestImages[slot], nullptr);
    ST_DrawBottomLabel(b, "BMP Image", StatusStyle.invert);
  });
}

// ---- Clip boxes ------------------------------------------------------------------------------------

bool IsSet(const char* value) { return value && value[0] == 't'; }
// Looks at the first letter only. A text such as "FM9" passes here and is turned away later by
// PairOfClipType with -1.
bool IsFmClip(const char* value) { return value && value[0] == 'F'; }

// The FM pair (0 FM1&2 .. 3 FM7&8) of a clip type, -1 for another text.
int32_t PairOfClipType(const char* value) {
  // The position in this list is the pair number; kClipTitles uses the same order, and the clip
  // boxes compute value indices from it.
  static const char* const kTypes[4] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
  for (int32_t i = 0; i < 4; ++i)
    if (value && std::strcmp(value, kTypes[i]) == 0) return i;
  return -1;
}
const char* const kClipTitles[4] = {"FM1&2 Clip", "FM3&4 Clip", "FM5&6 Clip", "FM7&8 Clip"};

// The clip that a recall-thumbnail value names (its first byte with bit 7 set), -1 for none. The
// bit is cleared on a copy so that the box's value keeps naming the clip at the next draw.
int32_t ClipOfThumbnailValue(const char* value) {
  // An empty text has a first byte of 0 and so gives -1 too. The cast matters because char may be
  // signed.
  if (!value || !(static_cast<uint8_t>(value[0]) & 0x80)) return -1;
  char name[ST_TEXT_SIZE];
  SafeStrCopy(name, value, sizeof name);
  // Example: a first byte of 0xC1 becomes 0x41, the letter 'A', and the rest of the name stays as
  // it is.
  name[0] = static_cast<char>(static_cast<uint8_t>(name[0]) & 0x7F);
  return FMCtrl_ClipOfFile(name);
}

// Frames of a clip as the switcher plays it: halved (rounded up) where clip lengths are halved.
int32_t ClipLength(int32_t clip) {
  const int32_t frames = FMCtrl_GetClipFrameCount(clip, 0);
  // Example: a clip of 101 frames counts as 51 in the halved case and as 101 otherwise.
  return Format_Is720pOrDual() ? (frames + 1) / 2 : frames;
}

void DrawDirection(int32_t x, int32_t y, bool reverse, bool normal_reverse) {
  const int32_t font = ST_Font();
  Draw_Text(x, y, "Direction", font, ST_WHITE);
  char text[ST_LABEL_SIZE];
  ST_FormatLabel(text, "%s%s", reverse ? "Reverse" : "Normal", normal_reverse ? " [N/R]" : "");
  Draw_Text(x, y + 14, text, font, ST_WHITE);
}

// Frame f of a rate of r frames as an offset on the 190-pixel timeline.
int32_t TimelineOffset(int64_t f, int64_t r) {
  // A rate of zero or less has no scale, and returning here also avoids the division by zero
  // below.
  if (r <= 0) return 0;
  // Example: frame 30 of 60 gives 189 * 30 / 60 = 94, rounded down. The 64-bit product cannot
  // overflow for 32-bit frame numbers; the clamp then pins frames before the start to 0 and frames
  // past the rate to 189.
  const int64_t s = 189 * f / r;
  return static_cast<int32_t>(std::clamp<int64_t>(s, 0, 189));
}

}  // namespace

int32_t StatusStyle_ToggleBackground() { return Toggle(&StatusStyle.background, "LOCAL@Background Color"); }
int32_t StatusStyle_ToggleInvert() { return Toggle(&StatusStyle.invert, "LOCAL@Display Invert"); }
int32_t StatusStyle_ToggleGrayout() { return Toggle(&StatusStyle.greyOut, "LOCAL@Display Grayout"); }
int32_t StatusStyle_ToggleSmallFont() { return Toggle(&StatusStyle.smallFont, "LOCAL@Display Small Font"); }

int32_t StatusStylePage_Init(int32_t) {
  // Slot numbers are fixed: the four image boxes read slots 0 to 3 in this order.
  LoadImage(0, "tst_image");
  LoadImage(1, "ptn/1");
  LoadImage(2, "ptn/1005");
  LoadImage(3, "ptn/1101");
  PostSetting("LOCAL@Background Color", StatusStyle.background);
  PostSetting("LOCAL@Display Invert", StatusStyle.invert);
  PostSetting("LOCAL@Display Grayout", StatusStyle.greyOut);
  PostSetting("LOCAL@Display Small Font", StatusStyle.smallFont);
  // These knob numbers (1 to 4, 17 and 18) must match the cases in StatusStylePage_Proc, which
  // writes the turned values back to the same settings.
  NB_SetVar(1, StatusStyle.red);
  NB_SetVar(2, StatusStyle.green);
  NB_SetVar(3, StatusStyle.blue);
  NB_SetVar(4, StatusStyle.dimAlpha);
  NB_SetVar(17, StatusStyle.imageX);
  NB_SetVar(18, StatusStyle.imageY);
  return 0;
}

int32_t StatusStylePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  // For a button message, a is a pointer to the item path, hence the check for null before it is
  // compared. An unknown path is ignored.
  if (code == LMSG_BTNSEL && a) {
    const char* path = reinterpret_cast<const char*>(a);
    if (std::strcmp(path, "LOCAL@Background Color") == 0) StatusStyle_ToggleBackground();
    else if (std::strcmp(path, "LOCAL@Display Invert") == 0) StatusStyle_ToggleInvert();
    else if (std::strcmp(path, "LOCAL@Display Grayout") == 0) StatusStyle_ToggleGrayout();
    else if (std::strcmp(path, "LOCAL@Display Small Font") == 0) StatusStyle_ToggleSmallFont();
    return 0;
  }
  // Page-local knobs give their value itself (c = 1); the other form carries a pointer.
  if (code == LMSG_KNOBVAR && c == 1) {
    const int32_t value = static_cast<int32_t>(b);
    int32_t* setting = nullptr;
    // For a knob message, a is the knob number. An unlisted number returns at once, without a
    // redraw; a listed one stores the value as it came, with no range check here.
    switch (a) {
      case 1: setting = &StatusStyle.red; break;
      case 2: setting = &StatusStyle.green; break;
      case 3: setting = &StatusStyle.blue; break;
      case 4: setting = &StatusStyle.dimAlpha; break;
      case 17: setting = &StatusStyle.imageX; break;
      case 18: setting = &StatusStyle.imageY; break;
      default: return 0;
    }
    *setting = value;
    MarkAllBoxesDirty();
  }
  return 0;
}

const PageProcPair StatusStylePageCode = {StatusStylePage_Proc, StatusStylePage_Init};

int32_t ST_RenderTestFonts(STObject* box) {
  return TestBox(box, "Test_1", [](const STBox* b) {
    const int32_t x = b->x1, y = b->y1;
    Draw_Rect(x + 9, y + 20, x + 90, y + 33, ST_WHITE);
    Draw_Rect(x + 9, y + 36, x + 90, y + 59, ST_WHITE);
    Draw_Rect(x + 9, y + 62, x + 90, y + 84, ST_WHITE);
    // Each text starts one pixel inside its white frame. The same kind of text is drawn clipped to
    // a width, wrapped in an area and centred in a rectangle, so the three text calls can be
    // compared.
    Draw_TextClip(x + 10, y + 22, 79, kSymbolsW, kSymbolFont, 0xFF0000);
    Draw_TextWrap(x + 10, y + 37, 79, 22, kSymbolsB, kSymbolFont, 0x00FF00, 0);
    Draw_TextCentered(x + 9, y + 62, x + 90, y + 84, kSymbolsC, kSymbolFont, 0x0000FF);
  });
}

int32_t ST_RenderTestTextSize(STObject* box) {
  return TestBox(box, "Test_2", [](const STBox* b) {
    const int32_t x = b->x1, y = b->y1;
    const char* text = "Size_or_Line";
    const int32_t extent = Text_Extent(text, 3);
    // The extent packs the height in the upper 16 bits and the width in the lower 16: 0x000E0050
    // is 14 high and 80 wide. The orange rectangle is built from both, so a wrong measurement
    // shows as a bad fit around the text.
    const int32_t h = (extent >> 16) & 0xFFFF, w = extent & 0xFFFF;
    Fill_Rect(x + 8, y + 20, x + 8 + w + 3, y + 20 + h, kOrange);
    Draw_Text(x + 10, y + 21, text, 3, ST_WHITE);
    char line[ST_LABEL_SIZE];
    ST_FormatLabel(line, "Size = %d / %d", h, w);
    Draw_Text(x + 10, y + 42, line, kSymbolFont, ST_WHITE);
    ST_FormatLabel(line, "Line = %d", Text_LineCount(50, text, 3));
    Draw_Text(x + 10, y + 56, line, kSymbolFont, ST_WHITE);
    ST_FormatLabel(line, "width = %d", Text_Width(text, 3));
    Draw_Text(x + 10, y + 70, line, kSymbolFont, ST_WHITE);
  });
}

int32_t ST_RenderTestLines(STObject* box) {
  return TestBox(box, "Test_3", [](const STBox* b) {
    const int32_t x = b->x1, y = b->y1;
    Draw_Rect(x + 10, y + 22, x + 40, y + 52, ST_WHITE);
    Draw_HLine(x + 46, y + 26, 44, 0xFF0000);
    Draw_VLine(x + 60, y + 22, 30, 0xFF0000);
    Draw_Line(x + 10, y + 56, x + 89, y + 84, 0x00FF00);
    Draw_Line(x + 89, y + 56, x + 10, y + 84, 0x0000FF);
    Draw_Line(x + 10, y + 70, x + 89, y + 70, ST_WHITE);
    // Drawn after the two diagonals and the white line, so this black line cuts through them; the
    // orange one that follows crosses over it.
    Draw_Line(x + 50, y + 56, x + 50, y + 84, ST_BLACK);
    Draw_Line(x + 10, y + 62, x + 89, y + 78, kOrange);
  });
}

int32_t ST_RenderTestWrap(STObject* box) {
  return TestBox(box, "Test_4", [](const STBox* b) {
    Draw_TextWrap(b->x1 + 10, b->y1 + 20, 79, 65, kSymbolsB, kSymbolFont, ST_WHITE, 0);
  });
}

int32_t ST_RenderTestLabel(STObject* box) {
  return TestBox(box, "TEST", [](const STBox* b) {
    ST_DrawCenterLabel(b, "Nomal", StatusStyle.invert);
    ST_DrawBottomLabel(b, "Nomal", StatusStyle.invert);
  });
}

int32_t ST_RenderTestWide(STObject* box) {
  return TestBox(box, "TEST str_wide",
                 [](const STBox* b) { ST_DrawWideLabel(b, "Status Strings", StatusStyle.invert); });
}

int32_t ST_RenderTestRows(STObject* box) {
  return TestBox(box, "TEST str_st", [](const STBox* b) {
    StatusRowTable table = {};
    table.n = 4;
    static const char* const kRows[4] = {"String-1", "String-2", "String-3", "String-4"};
    for (int32_t i = 0; i < 4; ++i) table.labels[i] = kRows[i];
    // The invert setting acts on rows 0 and 2 only, which puts inverted and plain rows side by
    // side. The background setting drives the highlight.
    table.invert[0] = table.invert[2] = StatusStyle.invert ? 1 : 0;
    table.highlight = StatusStyle.background ? 1 : 0;
    ST_DrawTextRows(b, &table);
  });
}

int32_t ST_RenderTestValues(STObject* box) {
  return TestBox(box, "TEST str_val", [](const STBox* b) {
    StatusRowTable table = {};
    table.n = 4;
    static const char* const kLabels[4] = {" R ", " G ", " B ", "Gry"};
    // The table keeps pointers to these texts, so the buffers must live until ST_DrawValueTable
    // has run.
    char values[4][ST_LABEL_SIZE];
    const int32_t numbers[4] = {StatusStyle.red, StatusStyle.green, StatusStyle.blue, StatusStyle.dimAlpha};
    for (int32_t i = 0; i < 4; ++i) {
      // The settings are whole numbers, and the decimals are fixed text: 120 is shown as "120.00".
      ST_FormatLabel(values[i], "%d.00", numbers[i]);
      table.labels[i] = kLabels[i];
      table.values[i] = values[i];
    }
    table.invert[0] = table.invert[2] = StatusStyle.invert ? 1 : 0;
    table.highlight = StatusStyle.background ? 1 : 0;
    ST_DrawValueTable(b, &table);
  });
}

int32_t ST_RenderTestImage1(STObject* box) { return TestImage(box, 0); }
int32_t ST_RenderTestImage2(STObject* box) { return TestImage(box, 1); }
int32_t ST_RenderTestImage3(STObject* box) { return TestImage(box, 2); }
int32_t ST_RenderTestImage4(STObject* box) { return TestImage(box, 3); }

int32_t ST_DrawShadedBar(int32_t x0, int32_t x1, int32_t y) {
  // Both ends are included, so x0 equal to x1 still draws one column. With the ends the wrong way
  // round nothing is drawn and -1 is returned.
  if (x1 < x0) return -1;
  for (int32_t r = 0; r < 13; ++r) {
    // Row 0 has grey 150, row 6 has 90 and row 12 is back at 150. The level is repeated in all
    // three colour bytes, so 90 becomes 0x5A5A5A.
    const uint32_t g = static_cast<uint32_t>(r <= 6 ? 150 - 10 * r : 90 + 10 * (r - 6));
    Draw_HLine(x0, y + r, x1 - x0 + 1, (g << 16) | (g << 8) | g);
  }
  return 0;
}

int32_t ST_RenderClipTransition(STObject* box) {
  if (!box) return -1;
  const int32_t x = box->x1, y = box->y1;
  Fill_Rect(box->x1, box->y1, box->x2, box->y2, ST_BLACK);
  // Value 9 holds the clip type. Without an FM clip the box stays the plain black just filled,
  // with no border or title.
  if (!IsFmClip(box->value[9])) return 0;
  Draw_Rect(box->x1, box->y1, box->x2, box->y2, ST_WHITE);
  Draw_Text(x + 11, y + 8, "BKGD Transition", kTitleFont, kOrange);
  // A copy of the box moved up by three pixels, used only to place the centre label or picture.
  const STBox symbol = {box->id, box->x1, box->y1 - 3, box->x2, box->y2 - 3};
  // Values 0 to 5 are one flag per transition type. The first one set wins, and -1 (none set)
  // leaves the symbol area empty while the rate is still drawn.
  int32_t type = -1;
  for (int32_t i = 0; i < 6 && type < 0; ++i)
    if (IsSet(box->value[i])) type = i;
  static const char* const kCentres[4] = {"Mix", "Nam", "Super\nMix", "Pst Col\nMix"};
  if (type >= 0 && type <= 3) {
    ST_DrawCenterLabel(&symbol, kCentres[type], 0);
  } else if (type >= 4) {
    // Types 4 and 5 share this branch but read separate items: pattern number 7 or 8, reverse 10
    // or 11, normal/reverse 12 or 13.
    const bool wipe = type == 4;
    DrawDirection(x + 90, y + 44, IsSet(box->value[wipe ? 10 : 11]), IsSet(box->value[wipe ? 12 : 13]));
    const char* number = box->value[wipe ? 7 : 8];
    if (SDL_Surface* image = ST_TransitionPatternImage(std::atoi(number)))
      ST_DrawCenterImage(&symbol, image, nullptr);
    // Limits the label to the left 105 pixels, under the picture, so that it stays clear of the
    // direction text starting at x + 90 further up. The number is shown even when no picture is
    // found.
    const STBox narrow = {box->id, box->x1, box->y1 - 6, box->x1 + 105, box->y2 - 6};
    ST_DrawBottomLabel(&narrow, number, 0);
  }
  char rate[ST_LABEL_SIZE * 2];
  // Shows value 14 minus value 6, so 60 and 15 give "Trans Rate [45]". The first operand is
  // widened before the subtraction, which keeps it from overflowing an int.
  std::snprintf(rate, sizeof rate, "Trans Rate [%lld]",
                static_cast<long long>(std::atoi(box->value[14])) - std::atoi(box->value[6]));
  Draw_Text(x + 90, y + 24, rate, ST_Font(), ST_WHITE);
  return 0;
}

int32_t ST_RenderClipThumbnail(STObject* box) {
  if (!box) return -1;
  const int32_t bx = box->x1, by = box->y1;
  Fill_Rect(box->x1, box->y1, box->x2, box->y2, ST_BLACK);
  if (!IsFmClip(box->value[0])) return 0;
  Draw_Rect(box->x1, box->y1, box->x2, box->y2, ST_WHITE);
  const int32_t pair = PairOfClipType(box->value[0]);
  // A type that starts with 'F' but is none of the four pairs gets the border and nothing else.
  if (pair < 0) return 0;
  Draw_Text(bx + 11, by + 6, kClipTitles[pair], kTitleFont, kClipTitle);
  const int32_t font = ST_Font();
  // The pairs keep their thumbnail texts in values 1, 3, 5 and 7; FM5&6 is pair 2 and reads value
  // 5.
  const int32_t clip = ClipOfThumbnailValue(box->value[1 + 2 * pair]);
  if (clip >= 0) {
    const int32_t x = bx + 7, y = by + 19;
    // Goes down before the clip picture, which is blitted over it.
    if (FMCtrl_ClipHasPair(clip)) Fill_Rect(x + 6, y + 4, x + 73, y + 59, kPairColour);
    Blit_Surface(x, y, Graphics_Image(IMG_FMCLIP_up));
    // The main channel 0 is preferred; a clip without it is shown through channel 1.
    const int32_t channel = FMCtrl_ClipHasMain(clip) ? 0 : 1;
    // A negative register means there is no picture to fetch, and the thumbnail area is then
    // filled black below. A thumbnail is centred in 56 x 32: one of 40 x 24 is moved by 8 and 4
    // pixels.
    const int32_t reg = FMCtrl_GetClipFrameReg(clip, channel, FMCtrl_GetClipFrame(clip, channel));
    SDL_Surface* thumbnail = reg >= 0 ? FMCtrl_GetThumbnailAny(reg, 1) : nullptr;
    if (thumbnail)
      Blit_Surface(x + 5 + (56 - thumbnail->w) / 2, y + 3 + (32 - thumbnail->h) / 2, thumbnail);
    else
      Fill_Rect(x + 5, y + 3, x + 60, y + 34, ST_BLACK);
    const int32_t lx = x + 5, ly = y + 40;
    Draw_TextFit(lx, ly, 62, FMCtrl_GetClipName(clip), "..", font, ST_WHITE);
    if (FMCtrl_ClipIsExt(clip)) {
      // The marker letters sit over the right edge of the thumbnail, so they must come after it.
      // The half-transparent black patch keeps them readable on a bright picture.
      Fill_RectAlpha(lx + 49, ly - 36, lx + 58, ly - 25, ST_BLACK, 128);
      Draw_Text(lx + 50, ly - 35, "E", kSymbolFont, 0x00FF00);
    }
    if (FMCtrl_GetClipAncillary(clip) == 1) {
      Fill_RectAlpha(lx + 49, ly - 21, lx + 58, ly - 10, ST_BLACK, 128);
      Draw_Text(lx + 50, ly - 20, "A", kSymbolFont, kOrange);
    }
    const int32_t length = ClipLength(clip);
    const int32_t fps = ST_FrameRate();
    char duration[ST_LABEL_SIZE];
    // Example: 95 frames at 30 per second give "00:03:05 [95]", that is seconds, remaining frames
    // and the total.
    ST_FormatLabel(duration, "00:%02d:%02d [%d]", length / fps, length % fps, length);
    Draw_Text(bx + 90, by + 19, "Duration", font, ST_WHITE);
    Draw_Text(bx + 90, by + 33, duration, font, ST_WHITE);
  }
  // Outside the clip block, so the direction appears even when the value names no clip.
  DrawDirection(bx + 90, by + 51, IsSet(box->value[9]), IsSet(box->value[10]));
  return 0;
}

int32_t ST_RenderClipTimeline(STObject* box) {
  if (!box) return -1;
  const int32_t x = box->x1, y = box->y1;
  Fill_Rect(box->x1, box->y1, box->x2, box->y2, ST_BLACK);
  if (!IsFmClip(box->value[0])) return 0;
  Draw_Rect(box->x1, box->y1, box->x2, box->y2, ST_WHITE);
  const int32_t pair = PairOfClipType(box->value[0]);
  // Here the thumbnail texts of the pairs are values 5, 7, 9 and 11, unlike in
  // ST_RenderClipThumbnail, where they start at 1.
  const int32_t clip = pair >= 0 ? ClipOfThumbnailValue(box->value[5 + 2 * pair]) : -1;
  if (clip < 0) return 0;
  auto V = [box](int32_t i) { return std::atoi(box->value[i]); };
  // Value 13 selects value 16 as the direction; failing that, value 14 selects value 17. With
  // neither set the transition counts as forward.
  const bool reverse = IsSet(box->value[13]) ? IsSet(box->value[16]) : IsSet(box->value[14]) && IsSet(box->value[17]);
  const bool clip_normal_reverse = IsSet(box->value[21]);
  const bool clip_reverse = IsSet(box->value[15]);
  const int32_t font = ST_Font();
  const int32_t current = V(4), rate = V(18);
  const int32_t clip_start = V(1);
  // The stop is capped at 999: start 950 with a length of 120 would be 1070 and shows 999. The sum
  // is made in 64 bits so that it cannot overflow before the cap.
  const int32_t clip_stop = static_cast<int32_t>(std::min<int64_t>(999, int64_t{clip_start} + ClipLength(clip)));
  auto text = [&](int32_t tx, int32_t ty, const char* format, int32_t n, RgbColor colour) {
    char line[ST_LABEL_SIZE];
    ST_FormatLabel(line, format, n);
    Draw_Text(x + tx, y + ty, line, font, colour);
  };
  text(155, 20, "Current [%d]", current, ST_WHITE);
  Draw_Text(x + 12, y + 67, "BKGD Trans", font, kOrange);
  text(12, 81, "Start [%d]", V(2), ST_WHITE);
  text(306, 81, "Stop [%d]", V(3), ST_WHITE);
  Draw_Text(x + 12, y + 110, kClipTitles[pair], font, kClipTitle);
  text(12, 124, "Start [%d]", clip_start, ST_WHITE);
  text(306, 124, "Stop [%d]", clip_stop, ST_WHITE);
  Draw_Text(x + 281, y + 15, "Trans Rate", font, kRateGreen);
  text(281, 28, "[%d]", rate, kRateGreen);
  Draw_Text(x + 81, y + 28, "[0]", font, ST_WHITE);

  // Frame 0 lies here. The largest offset is 189, so the second column of a cursor ends at x +
  // 283, the right edge of the green bar.
  const int32_t left = x + 93;
  Fill_Rect(left, y + 45, x + 283, y + 49, kRateGreen);
  Draw_HLine(left, y + 50, 191, kLineGrey);
  // Without a positive rate there is no scale, so only the texts, the empty bar and the end lines
  // are drawn.
  if (rate > 0) {
    ST_DrawShadedBar(left + TimelineOffset(V(2), rate), left + TimelineOffset(V(3), rate), y + 75);
    ST_DrawShadedBar(left + TimelineOffset(clip_start, rate), left + TimelineOffset(clip_stop, rate), y + 115);
    // A finished transition shows its cursor at the end it came to.
    auto position = [&](bool reversed) -> int64_t {
      // With a rate of 60, current 15 gives 15 forward and 45 reversed; current 60 gives 0 forward
      // and 60 reversed.
      if (!reversed) return current == rate ? 0 : current;
      return current == rate ? rate : static_cast<int64_t>(rate) - current;
    };
    auto cursor = [&](int32_t offset, int32_t top) {
      Draw_VLine(left + offset, y + top, 53, kCursorRed);
      Draw_VLine(left + offset + 1, y + top, 53, kCursorRed);
    };
    cursor(TimelineOffset(position(reverse), rate), 44);
    // Only a normal/reverse clip uses the jump at the finish. Otherwise, with rate and current
    // both 60, the cursor stays at 60 forward and at 0 reversed.
    int64_t clip_position;
    if (clip_normal_reverse)
      clip_position = position(clip_reverse);
    else
      clip_position = clip_reverse ? static_cast<int64_t>(rate) - current : current;
    cursor(TimelineOffset(clip_position, rate), 97);
  }
  // The end lines lie just outside the bar, two on each side. Their 106 rows span both cursors,
  // which are 53 rows each from y + 44 and y + 97.
  for (int32_t bx : {91, 92, 284, 285}) Draw_VLine(x + bx, y + 44, 106, ST_WHITE);
  return 0;
}
