// The wipe status boxes of the M/E Wipe pages: pattern, position and edge images, and the rows of
// direction, pattern mix, modify, modulation and edge fill.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/devices.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

namespace {

// Wipe tabs ((page AND 0xF0FF0000) of M/E-1), each lighting its boxes.
constexpr uint32_t kWipeTabMask = 0xF0FF0000u;
// The mask clears the second hex digit and the low 16 bits: page 0x10520100 reduces to 0x10520000,
// the pattern mix tab.
constexpr uint32_t kTabPatternMix = 0x10520000u;
constexpr uint32_t kTabEdgeDirection = 0x10540000u;
constexpr uint32_t kTabMainModify = 0x10550000u;
constexpr uint32_t kTabSubModify = 0x10560000u;

// The text of a row that stays in the table but has nothing to show.
constexpr const char* kTwentyBlanks = "                    ";
constexpr size_t kShortSourceName = 9;  // shorter names take one row
constexpr size_t kNameSplitFrom = 4;    // a longer name is split at its first blank from here on

int32_t Highlight(uint32_t tab) { return ST_OnTab(kWipeTabMask, tab); }
int32_t Category() { return PageId_Category(0); }
bool SingleSystem() { return SystemType == ST_SINGLE_SYSTEM_TYPE; }

// The box title by page category: main side, MP2 side, none on other pages.
const char* MainTitle(const char* main, const char* mp2) {
  // The null title is also a signal: the main pattern and position boxes draw no frame when they
  // get it.
  switch (Category()) {
    case 1: return main;
    case 2: return mp2;
    default: return nullptr;
  }
}

constexpr int32_t kPositionRange = 200;  // H and V positions run from -200 to 200

// A position of the cursor; an item not reported yet stands at the centre. False, with a log line,
// for a number outside the positions: its cursor lines would be drawn outside the box, over the
// neighbouring boxes, so the box keeps its last cursor instead.
bool CursorPosition(const char* what, const char* value, int32_t* position) {
  *position = 0;
  // The empty text is accepted before Num_Read is reached, so it causes no log line. The value
  // itself must not be null.
  return value[0] == '\0' || Num_Read(what, value, -kPositionRange, kPositionRange, position);
}

// Cursor of the position boxes: h and v (-200 to 200) inside the 48 x 36 frame.
void DrawPositionCursor(const STBox* box, int32_t h, int32_t v) {
  // Maps -200, 0 and 200 to columns 26, 50 and 74, the left edge, middle and right edge of the
  // outer frame.
  const int32_t px = static_cast<int32_t>((h + 200) / 400.0 * 48 + 26);
  // The vertical axis is turned round because screen rows grow downwards: -200 lands on row 62 at
  // the bottom, 0 on 44 and 200 on 26 at the top.
  const int32_t py = static_cast<int32_t>(62 - (v + 200) / 400.0 * 36);
  const int32_t x = box->x1, y = box->y1;
  Draw_Rect(x + 26, y + 26, x + 74, y + 62, ST_WHITE);
  // The inner rectangle is half the outer one in both directions and shares its centre, so its
  // sides mark positions -100 and 100.
  Draw_Rect(x + 38, y + 35, x + 62, y + 53, ST_WHITE);
  Draw_HLine(x + 26, y + py, 49, ST_WHITE);
  Draw_VLine(x + px, y + 26, 37, ST_WHITE);
  Draw_Rect(x + px - 1, y + py - 1, x + px + 1, y + py + 1, ST_WHITE);
}

// Darkens only the bottom label.
void DrawDimBottom(const STBox* box, int32_t highlight) {
  // Starts at row 70 and keeps three pixels from the border, so the picture and the frame keep
  // their brightness. The mask reduces the alpha to one byte, so a setting of 300 acts as 44.
  Fill_RectAlpha(box->x1 + 3, box->y1 + 70, box->x2 - 3, box->y2 - 3,
                 highlight ? ST_Background() : ST_BLACK, StatusStyle.dimAlpha & 0xFF);
}

// Pattern image boxes: items 0 pattern, 1 (Sub Pattern only) the pattern mix.
int32_t RenderPattern(STObject* box, STCache<2>* cache, const char* title, bool frame, bool sub) {
  // When the cache step declines, nothing is drawn and -1 is returned. After it, the box and its
  // values are read from the cache and not from the STObject; the other renderers here work the
  // same way.
  if (!ST_CacheStep(box, cache)) return -1;
  const STBox* b = &cache->box;
  if (frame) ST_DrawFrame(b, 0, title);
  const char* number = cache->V(0);
  // The same text serves as the pattern number and as the label, so a number without a picture
  // still shows below an empty centre.
  if (SDL_Surface* image = ST_PatternImage(std::atoi(number))) ST_DrawCenterImage(b, image, nullptr);
  char bottom[ST_LABEL_SIZE];
  SafeStrCopy(bottom, number, sizeof bottom);
  ST_DrawBottomLabel(b, bottom, 0);
  // Only the Sub Pattern box reads item 1. The dimming comes last so that it covers picture and
  // label.
  if (sub && ST_Is(cache->V(1), "null")) ST_DrawDim(b, 0);
  return 0;
}

// Position boxes: items 0 position on, 1 H, 2 V, 3 auto centre.
int32_t RenderPosition(STObject* box, STCache<4>* cache, const char* title, bool frame,
                       uint32_t tab) {
  if (!ST_CacheStep(box, cache)) return -1;
  int32_t h = 0, v = 0;
  // Both positions are checked before the frame is drawn, so a rejected number leaves the earlier
  // picture whole instead of half replaced.
  if (!CursorPosition("Wipe H Position", cache->V(1), &h) || !CursorPosition("Wipe V Position", cache->V(2), &v))
    return -1;
  const STBox* b = &cache->box;
  const int32_t highlight = Highlight(tab);
  if (frame) ST_DrawFrame(b, highlight, title);
  // Only the text "false" dims the box; a state not reported yet is shown at full brightness.
  const bool dim = ST_Is(cache->V(0), "false");
  DrawPositionCursor(b, h, v);
  ST_DrawBottomLabel(b, ST_IsTrue(cache->V(3)) ? "Auto Center" : nullptr, 0);
  if (dim) ST_DrawDim(b, highlight);
  return 0;
}

// Modify boxes: items 0 rotation, 1 aspect, 2 multi, 3 pairing.
int32_t RenderModify(STObject* box, STCache<4>* cache, const char* title, int32_t highlight,
                     uint32_t rows) {
  if (!ST_CacheStep(box, cache)) return -1;
  const STBox* b = &cache->box;
  ST_DrawFrame(b, highlight, title);
  StatusRowTable table = {};
  // Three rows leave out the pairing. Label 3 is still filled in below, but it lies outside the
  // row count.
  table.n = rows;
  table.highlight = static_cast<uint32_t>(highlight);
  const char* rotation = cache->V(0);
  if (ST_Is(rotation, "Angle")) {
    table.labels[0] = "Rot Angle";
  } else if (ST_Is(rotation, "Speed")) {
    table.labels[0] = "Rot Speed";
  } else if (ST_Is(rotation, "Magnitude")) {
    table.labels[0] = "Rot Mag";
  } else {
    // An unknown or empty rotation mode falls back to the general word, dimmed, so the row is
    // never without a label.
    table.labels[0] = "Rotation";
    table.dim[0] = 1;
  }
  table.labels[1] = "Aspect";
  table.dim[1] = ST_Is(cache->V(1), "false");
  table.labels[2] = "Multi";
  table.dim[2] = ST_Is(cache->V(2), "false");
  // With three rows item 3 is not looked at, and the empty text leads to the neutral pairing
  // label.
  const char* pairing = rows > 3 ? cache->V(3) : "";
  if (ST_Is(pairing, "H")) {
    table.labels[3] = "Pairing : H";
  } else if (ST_Is(pairing, "V")) {
    table.labels[3] = "Pairing : V";
  } else {
    table.labels[3] = "Pairing :  ";
    table.dim[3] = 1;
  }
  return ST_DrawTextRows(b, &table);
}

// Modulation boxes: items 0-2 H, V and fringe, 3 spring, 4 spiral.
int32_t RenderModulation(STObject* box, STCache<5>* cache, uint32_t tab) {
  if (!ST_CacheStep(box, cache)) return -1;
  const STBox* b = &cache->box;
  const int32_t highlight = Highlight(tab);
  ST_DrawFrame(b, highlight, nullptr);
  StatusRowTable table = {};
  table.n = 4;
  table.highlight = static_cast<uint32_t>(highlight);
  const bool h = ST_IsTrue(cache->V(0)), v = ST_IsTrue(cache->V(1)), f = ST_IsTrue(cache->V(2));
  // The row table stores a pointer to this buffer, so it must stay alive until ST_DrawTextRows
  // returns.
  char modulation[ST_LABEL_SIZE];
  if (h || v || f) {
    // A modulation that is off is replaced by two blanks so that the letters keep their columns: H
    // and F without V give "Mod : H   F".
    ST_FormatLabel(modulation, "Mod :%s%s%s", h ? " H" : "  ", v ? " V" : "  ",
                  f ? " F" : "  ");
    table.labels[0] = modulation;
  } else {
    table.labels[0] = "Modulation";
    table.dim[0] = 1;
  }
  table.labels[1] = "Spring";
  table.dim[1] = ST_Is(cache->V(3), "false");
  table.labels[2] = "Spiral";
  table.dim[2] = ST_Is(cache->V(4), "false");
  table.labels[3] = kTwentyBlanks;
  return ST_DrawTextRows(b, &table);
}

}  // namespace

int32_t ST_RenderWipeMainPattern(STObject* box) {
  // The cache is static and belongs to this renderer alone, so its values outlive the call and do
  // not mix with another box's. Its size must cover the highest item index read, as in the
  // renderers below.
  static STCache<2> cache;
  const char* title = MainTitle("Main Pattern", "Pattern");
  return RenderPattern(box, &cache, title, title != nullptr, false);
}

int32_t ST_RenderWipeMainPosition(STObject* box) {
  static STCache<4> cache;
  const char* title = MainTitle("Main Position", "Position");
  return RenderPosition(box, &cache, title, title != nullptr, kTabMainModify);
}

int32_t ST_RenderWipeDirection(STObject* box) {
  static STCache<4> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  const int32_t highlight = Highlight(kTabEdgeDirection);
  ST_DrawFrame(b, highlight, "Direction");
  StatusRowTable table = {};
  table.n = 3;
  table.highlight = static_cast<uint32_t>(highlight);
  const char* normal = cache.V(0);
  const char* reverse = cache.V(1);
  // The two items must contradict each other to name a direction. If both are true, or one is not
  // reported, row 0 keeps the null label of the zeroed table.
  if (ST_IsTrue(normal) && ST_Is(reverse, "false"))
    table.labels[0] = "Normal";
  else if (ST_Is(normal, "false") && ST_IsTrue(reverse))
    table.labels[0] = "Reverse";
  table.labels[1] = "Norm/Rev";
  table.dim[1] = ST_Is(cache.V(2), "false");
  table.labels[2] = "Pattern Limit";
  table.dim[2] = ST_Is(cache.V(3), "false");
  return ST_DrawTextRows(b, &table);
}

int32_t ST_RenderWipePatternMix(STObject* box) {
  // The box does not apply to the single system; returning before the cache step leaves its cache
  // untouched.
  if (SingleSystem()) return -1;
  static STCache<3> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  const int32_t highlight = Highlight(kTabPatternMix);
  ST_DrawFrame(b, highlight, "Pattern Mix");
  StatusRowTable table = {};
  table.n = 3;
  table.highlight = static_cast<uint32_t>(highlight);
  const char* mix = cache.V(0);
  // A known mode is shown by its own text, with the label pointing straight at the cached value.
  if (ST_Is(mix, "Mix") || ST_Is(mix, "+ Nam") || ST_Is(mix, "- Nam") || ST_Is(mix, "Morphing")) {
    table.labels[0] = mix;
  } else {
    table.labels[0] = "Mix";
    table.dim[0] = 1;
    // Without a known mix mode the link row is dimmed along with the mode row, whatever link is
    // reported.
    table.dim[2] = 1;
  }
  table.labels[1] = "Dust Mix";
  // Stricter than the "false" tests of the other rows: anything but true dims this one, including
  // a value not reported yet.
  table.dim[1] = !ST_IsTrue(cache.V(1));
  const char* link = cache.V(2);
  if (ST_Is(link, "Full"))
    table.labels[2] = "Full Link";
  else if (ST_Is(link, "Semi"))
    table.labels[2] = "Semi Link";
  return ST_DrawTextRows(b, &table);
}

int32_t ST_RenderWipeSubPattern(STObject* box) {
  if (SingleSystem()) return -1;
  static STCache<2> cache;
  return RenderPattern(box, &cache, "Sub Pattern", true, true);
}

int32_t ST_RenderWipeSubPosition(STObject* box) {
  if (SingleSystem()) return -1;
  static STCache<4> cache;
  return RenderPosition(box, &cache, "Sub Position", true, kTabSubModify);
}

int32_t ST_RenderWipeMainModify(STObject* box) {
  static STCache<4> cache;
  // The single system gets three rows, without the pairing.
  return RenderModify(box, &cache, "Main Mod", Highlight(kTabMainModify), SingleSystem() ? 3 : 4);
}

int32_t ST_RenderWipeModifyMp2(STObject* box) {
  // These are complete page ids, compared without the tab mask. A 0 stands for a page the FourMe
  // build leaves out, and the loop skips it so that it cannot match a CurrentPageId of 0.
  static const uint32_t kModifyPages[] = {0x15550000u, 0x16550000u, 0x17550000u, 0x18550000u,
                                          0x85550000u, build::FourMe ? 0u : 0x86550000u};
  int32_t highlight = 0;
  for (uint32_t page : kModifyPages)
    if (page != 0 && CurrentPageId == page) highlight = 1;
  static STCache<4> cache;
  return RenderModify(box, &cache, "Modify", highlight, 3);
}

int32_t ST_RenderWipeMainModulation(STObject* box) {
  if (SingleSystem()) return -1;
  static STCache<5> cache;
  return RenderModulation(box, &cache, kTabMainModify);
}

int32_t ST_RenderWipeEdge(STObject* box) {
  static STCache<2> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  const int32_t highlight = Highlight(kTabEdgeDirection);
  ST_DrawFrame(b, highlight, "Edge");
  const char* edge = cache.V(0);
  // The default for every text that is none of the three edge kinds, an empty one included.
  GraphicsImageId image = IMG_edge_off_02;
  if (ST_Is(edge, "Soft Border"))
    image = IMG_edge_soft_border_02;
  else if (ST_Is(edge, "Soft"))
    image = IMG_edge_soft_02;
  else if (ST_Is(edge, "Border"))
    image = IMG_edge_border_02;
  ST_DrawCenterImage(b, Graphics_Image(image), nullptr);
  if (!SingleSystem()) {
    ST_DrawBottomLabel(b, "Split", 0);
    // Only the label strip is dimmed, because the edge picture above it remains valid while the
    // split is off.
    if (ST_Is(cache.V(1), "false")) DrawDimBottom(b, highlight);
  }
  return 0;
}

int32_t ST_RenderWipeEdgeFill(STObject* box) {
  static STCache<5> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  const int32_t highlight = Highlight(kTabEdgeDirection);
  ST_DrawFrame(b, highlight, nullptr);
  StatusRowTable table = {};
  table.n = 3;
  table.highlight = static_cast<uint32_t>(highlight);
  table.labels[0] = "";
  table.labels[1] = "";
  table.labels[2] = kTwentyBlanks;
  // Declared at function level because the labels may point at them until ST_DrawTextRows runs,
  // well after the branch that fills them.
  char first[ST_LABEL_SIZE], second[ST_LABEL_SIZE];
  const char* bank = Page_TitlePart(0);
  // The bank-dependent rules below apply only to a split system in split mode 3 or 4; elsewhere
  // the bank name has no effect.
  const bool split = SystemType == ST_SPLIT_SYSTEM_TYPE && (MeSplitMode == 3 || MeSplitMode == 4);
  const char* fill = cache.V(1);
  if (ST_Is(fill, "Utility2 Bus")) {
    const char* label = "Util 2 : ";
    // An index into the cached items: it must change together with the label so that the bus named
    // is the one whose source is shown.
    int32_t item = 3;  // UTIL2
    if (SingleSystem()) {
      label = "Util : ";
      item = 4;  // UTIL1
    }
    // In mode 3 the M/E-1 bank shows utility 1 and PGM/PST utility 2. Another bank gets a blank
    // label but still shows the source of item 3.
    if (split && MeSplitMode == 3) {
      if (ST_Is(bank, "M/E-1")) {
        label = "Util 1: ";
        item = 4;
      } else if (ST_Is(bank, "PGM/PST")) {
        label = "Util 2 : ";
        item = 3;
      } else {
        label = " ";
        item = 3;
      }
    } else if (split && MeSplitMode == 4) {
      // In mode 4 both M/E-1 and PGM/PST show utility 1, where mode 3 tells them apart.
      if (ST_Is(bank, "M/E-1") || ST_Is(bank, "PGM/PST")) {
        label = "Util 1 : ";
        item = 4;
      } else {
        label = " ";
        item = 3;
      }
    }
    const char* name = ST_SourceName(cache.V(item));
    if (!name) return -1;
    table.labels[0] = label;
    const size_t length = std::strlen(name);
    // The length test comes first because the search starts four characters in, which must lie
    // inside the name. A long name with no blank from there on stays on one row.
    const char* blank = length >= kShortSourceName ? std::strchr(name + kNameSplitFrom, ' ') : nullptr;
    if (length < kShortSourceName || !blank) {
      table.labels[1] = name;
    } else {
      const size_t head = static_cast<size_t>(blank - name);
      SafeStrCopy(first, "    ", sizeof first);
      char part[ST_LABEL_SIZE];
      // The size passed includes the terminator, so head + 1 copies exactly the characters before
      // the blank. "Camera 12 Left" splits at index 6 into "Camera" and "12 Left"; the second row
      // is indented by eight blanks, the first by four.
      SafeStrCopy(part, name, std::min(sizeof part, head + 1));
      SafeStrCat(first, part, sizeof first);
      SafeStrCopy(second, "        ", sizeof second);
      SafeStrCat(second, blank + 1, sizeof second);
      table.labels[1] = first;
      table.labels[2] = second;
    }
  } else if (ST_Is(fill, "Matte")) {
    const char* matte = cache.V(2);
    if (ST_Is(matte, "Flat Color") || ST_Is(matte, "Mix Color")) table.labels[0] = matte;
    // These overrides come after the reported matte type and replace it: M/E-2 shows "Flat Color"
    // in both split modes, M/E-3 only in mode 4 and a blank in mode 3.
    if (split && ST_Is(bank, "M/E-2")) table.labels[0] = "Flat Color";
    if (split && ST_Is(bank, "M/E-3")) table.labels[0] = MeSplitMode == 3 ? " " : "Flat Color";
  }
  ST_DrawTextRows(b, &table);
  // Has to follow the rows, so that the dimming lies over the text as well as the frame.
  if (ST_Is(cache.V(0), "null")) ST_DrawDim(b, highlight);
  return 0;
}

int32_t ST_RenderWipeSubModify(STObject* box) {
  if (SingleSystem()) return -1;
  static STCache<4> cache;
  // Four rows without a test, since the single system has already returned above.
  return RenderModify(box, &cache, "Sub Mod", Highlight(kTabSubModify), 4);
}

int32_t ST_RenderWipeSubModulation(STObject* box) {
  if (SingleSystem()) return -1;
  static STCache<5> cache;
  return RenderModulation(box, &cache, kTabSubModify);
}
