// The key status boxes: Type, key parameters, Edge, Main Mask, Sub Mask, Video Process, Fill and
// Source of the key that the page shows.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/devices.h"
#include "core/graphics.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

namespace {

// Tabs of a key page ((page AND 0xF00F0000) of M/E-1 Key1), each lighting its box.
constexpr uint32_t kKeyTabMask = 0xF00F0000u;
// The mask keeps the first and fourth hex digits of the page, so the same tab matches for each
// key: 0x11230000 AND 0xF00F0000 gives 0x10030000, the Main Mask tab.
constexpr uint32_t kTabType = 0x10010000u;
constexpr uint32_t kTabEdge = 0x10020000u;
constexpr uint32_t kTabMainMask = 0x10030000u;
constexpr uint32_t kTabSubMask = 0x10040000u;
constexpr uint32_t kTabVideoProcess = 0x10070000u;

// The Fill and Source boxes read the key's source item: the items of keys 5-8 follow those of
// keys 1-4.
constexpr int32_t kMp2KeyItemOffset = 4;

int32_t Highlight(uint32_t tab) { return ST_OnTab(kKeyTabMask, tab); }

// The page's key 1 to 4, 0 for a page outside the key tabs.
int32_t PageKey1to4() {
  // ST_RenderKeyFill and ST_RenderKeySource turn the result into an item index, so they test for 0
  // first and stop there.
  const int32_t key = ST_PageKey();
  return key >= 1 && key <= 4 ? key : 0;
}

SDL_Surface* Image(GraphicsImageId id) { return Graphics_Image(id); }

// Edge images by 45-degree sector of the position angle: (22.5, 67.5], (67.5, 112.5] ... and the
// sector round 0 last.
GraphicsImageId SectorImage(const char* position, const GraphicsImageId (&by_sector)[8]) {
  // Text without a number reads as 0 and so takes the sector round 0. An angle of 100 fails the
  // first test (100 > 67.5) and meets the second range, 67.5 to 112.5, giving sector 1; exactly
  // 67.5 still belongs to sector 0.
  const double a = std::atof(position);
  // Sector 7 is the default because its range wraps round 0: angles up to 22.5 or above 337.5
  // match none of the seven ranges in the loop.
  int32_t sector = 7;
  for (int32_t s = 0; s < 7; ++s) {
    const double low = 22.5 + 45.0 * s;
    if (a > low && a <= low + 45.0) {
      sector = s;
      break;
    }
  }
  return by_sector[sector];
}

// The three image tables must keep the sector order of SectorImage: entry 0 lies round 45 degrees,
// entry 1 round 90, and so on to entry 6 round 315 and entry 7 round 0.
constexpr GraphicsImageId kDropBorder[8] = {
    IMG_edge_drop_border_05, IMG_edge_drop_border_02, IMG_edge_drop_border_06,
    IMG_edge_drop_border_03, IMG_edge_drop_border_07, IMG_edge_drop_border_04,
    IMG_edge_drop_border_08, IMG_edge_drop_border_01};
// The shadow has images of its own for the diagonal sectors (even entries); the sectors round 90,
// 180, 270 and 0 borrow those of the drop border.
constexpr GraphicsImageId kShadow[8] = {
    IMG_edge_shadow_01, IMG_edge_drop_border_02, IMG_edge_shadow_02, IMG_edge_drop_border_03,
    IMG_edge_shadow_03, IMG_edge_drop_border_04, IMG_edge_shadow_04, IMG_edge_drop_border_01};
constexpr GraphicsImageId kEmboss[8] = {
    IMG_edge_emboss_05, IMG_edge_emboss_02, IMG_edge_emboss_06, IMG_edge_emboss_03,
    IMG_edge_emboss_07, IMG_edge_emboss_04, IMG_edge_emboss_08, IMG_edge_emboss_01};

// The system types whose Edge box tells the 8H key drop and frame delay apart.
bool HasEightHModes() {
  // For the other types ST_RenderKeyEdge ignores the key drop and frame delay items and knows just
  // the plain "8H Drop" label.
  switch (SystemType) {
    case 64: case 128: case 256: case 512: case ST_SPLIT_SYSTEM_TYPE: return true;
    default: return false;
  }
}

// The mask box of the Main Mask symbol: top, left, right and bottom are percentages of the
// square's half size, y upwards.
void DrawMaskBox(const STBox* box, int32_t invert, double top, double left, double right,
                 double bottom) {
  // The centre lies at x1 + 49.5, y1 + 43.5. With top and right 100, bottom and left -100, the
  // corners become x1 + 26, y1 + 26 and x1 + 73, y1 + 61, the full square.
  const double cy = (2.0 * box->y1 + 87) / 2;
  const double cx = (2.0 * box->x1 + 99) / 2;
  const double half_h = 35.0 / 2, half_w = 47.0 / 2;
  // Screen y grows downwards, so the percentage is subtracted. With y1 = 0 a top of 50 gives 43.5
  // - 8.75 = 34.75, cut to 34.
  const int32_t y_top = static_cast<int32_t>(cy - top / 100 * half_h);
  const int32_t y_bottom = static_cast<int32_t>(cy - bottom / 100 * half_h);
  const int32_t x_left = static_cast<int32_t>(cx + left / 100 * half_w);
  const int32_t x_right = static_cast<int32_t>(cx + right / 100 * half_w);
  // Crossed or equal edges draw nothing. An inverted mask paints the box in the background colour,
  // as a hole in the square, so the centre label must be drawn before this call.
  if (bottom < top && left < right && y_bottom >= y_top && x_right >= x_left)
    Fill_Rect(x_left, y_top, x_right, y_bottom, invert ? ST_Background() : ST_WHITE);
}

}  // namespace

// Items: 0 type, 1 Luminance clean, 2 Chroma mix mode, 3 key invert, 4 and 5 the pattern numbers
// of Wipe Pattern and Key Wipe Pattern, 6 Linear clean, 7 Color Vector clean.
int32_t ST_RenderKeyType(STObject* box) {
  // The cache is static so that it lasts from one call to the next, and each renderer owns one
  // sized to its item count. When the cache step fails, the renderer returns -1 before drawing.
  static STCache<8> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  ST_DrawFrame(b, Highlight(kTabType), "Type");
  const int32_t invert = ST_IsTrue(cache.V(3));
  const char* type = cache.V(0);
  const char* centre = nullptr;
  const char* bottom = nullptr;
  char pattern_label[ST_LABEL_SIZE] = {};
  SDL_Surface* image = nullptr;
  bool pattern = false;
  if (ST_Is(type, "Luminance")) {
    centre = "LUM";
    if (ST_IsTrue(cache.V(1))) bottom = "Clean";
  } else if (ST_Is(type, "Linear")) {
    centre = "LIN";
    if (ST_IsTrue(cache.V(6))) bottom = "Clean";
  } else if (ST_Is(type, "Chroma")) {
    centre = "CRK";
    if (ST_Is(cache.V(2), "Additive Mix")) bottom = "Add Mix";
  } else if (ST_Is(type, "Color Vector")) {
    centre = "CVK";
    if (ST_IsTrue(cache.V(7))) bottom = "Clean";
  } else if (ST_Is(type, "Wipe Pattern")) {
    pattern = true;
    SafeStrCopy(pattern_label, cache.V(4), sizeof pattern_label);
    image = ST_PatternImage(std::atoi(cache.V(4)));
  } else if (ST_Is(type, "Key Wipe Pattern")) {
    // The "K " prefix tells a key wipe pattern from an ordinary one: number 12 is labelled "K 12",
    // while the image is looked up from the bare number.
    pattern = true;
    SafeStrCopy(pattern_label, "K ", sizeof pattern_label);
    SafeStrCat(pattern_label, cache.V(5), sizeof pattern_label);
    image = ST_PatternImage(std::atoi(cache.V(5)));
  } else {
    return -1;
  }
  // The inversion shows on the text that names the type: the bottom label for a pattern, the
  // centre label otherwise. A pattern number without an image still gets its label.
  if (pattern) {
    if (image) ST_DrawCenterImage(b, image, nullptr);
    ST_DrawBottomLabel(b, pattern_label, invert);
  } else {
    ST_DrawCenterLabel(b, centre, invert);
    ST_DrawBottomLabel(b, bottom, 0);
  }
  return 0;
}

// Item 0 is the key type; items 1 to 20 hold the parameters of all six types side by side, and
// just the rows of the current type are drawn.
int32_t ST_RenderKeyParams(STObject* box) {
  static STCache<21> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  const int32_t highlight = Highlight(kTabType);
  ST_DrawFrame(b, highlight, nullptr);
  // Rows of each key type: labels and the items of its parameters.
  struct TypeRows {
    const char* type;
    int32_t rows;
    const char* labels[4];
    int32_t items[4];
  };
  // Each entry pairs labels with item indexes, at most four rows. Chroma, for example, shows items
  // 7 to 10 as C, G, D and H. An index beyond 20 would need a larger cache.
  static const TypeRows kTypes[] = {
      {"Luminance", 3, {" C", " G", " D"}, {1, 2, 3}},
      {"Linear", 3, {" C", " G", " D"}, {4, 5, 6}},
      {"Chroma", 4, {" C", " G", " D", " H"}, {7, 8, 9, 10}},
      {"Color Vector", 4, {"YC", "YG", "CC", "CG"}, {11, 12, 13, 14}},
      {"Wipe Pattern", 3, {"Si", "So", " D"}, {15, 16, 17}},
      {"Key Wipe Pattern", 3, {"Si", "So", " D"}, {18, 19, 20}},
  };
  for (const TypeRows& t : kTypes) {
    if (!ST_Is(cache.V(0), t.type)) continue;
    // Clearing the table leaves the row flags that are not set here, such as invert and dim, at 0.
    StatusRowTable table = {};
    table.n = static_cast<uint32_t>(t.rows);
    table.highlight = static_cast<uint32_t>(highlight);
    for (int32_t i = 0; i < t.rows; ++i) {
      table.labels[i] = t.labels[i];
      table.values[i] = cache.V(t.items[i]);
    }
    return ST_DrawValueTable(b, &table);
  }
  return -1;
}

// Items: 0 edge type, 1 edge fill, 2 the 8H flag, 3 to 5 the position angles of Drop Border,
// Shadow and Emboss, 6 key drop, 7 frame delay.
int32_t ST_RenderKeyEdge(STObject* box) {
  const int32_t key = ST_PageKey();
  // Both refusals come before the cache step, so a page without an Edge box neither advances the
  // cache nor draws a frame.
  if (SystemType == ST_SINGLE_SYSTEM_TYPE && (key == 3 || key == 4)) return -1;
  if (build::FourMe && SystemType == ST_SPLIT_SYSTEM_TYPE && !ST_KeyHasProcessedKeyPages()) return -1;
  static STCache<8> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  ST_DrawFrame(b, Highlight(kTabEdge), "Edge");
  const char* fill = cache.V(1);
  // A fill other than these two puts no text on the edge image.
  const char* image_text = ST_Is(fill, "Matte") ? "Matte" : ST_Is(fill, "Utility1 Bus") ? "Util 1" : nullptr;
  const char* edge = cache.V(0);
  // An edge type that matches none of the names below keeps the normal image.
  GraphicsImageId image = IMG_edge_normal;
  if (ST_Is(edge, "Border"))
    image = IMG_edge_border;
  else if (ST_Is(edge, "Drop Border"))
    image = SectorImage(cache.V(3), kDropBorder);
  else if (ST_Is(edge, "Shadow"))
    image = SectorImage(cache.V(4), kShadow);
  else if (ST_Is(edge, "Emboss"))
    image = SectorImage(cache.V(5), kEmboss);
  else if (ST_Is(edge, "Outline"))
    image = IMG_edge_outline;
  ST_DrawCenterImage(b, Image(image), image_text);
  const bool eight_h = ST_IsTrue(cache.V(2));
  const bool key_drop = ST_IsTrue(cache.V(6));
  const bool frame_delay = ST_IsTrue(cache.V(7));
  const char* bottom = nullptr;
  // Key drop takes precedence over frame delay: with all three flags true the label is "8H Key
  // Drop". With just frame delay true it is "Frame Delay", and with none true there is no text.
  if (HasEightHModes()) {
    if (eight_h)
      bottom = key_drop ? "8H Key Drop" : frame_delay ? "8H Frame Delay" : "8H Mode";
    else
      bottom = key_drop ? "Key Drop" : frame_delay ? "Frame Delay" : nullptr;
  } else if (eight_h) {
    bottom = "8H Drop";
  }
  ST_DrawBottomLabel(b, bottom, 0);
  return 0;
}

// Items: 0 a state whose text "null" dims the box, 1 mask source, 2 invert, 3 pattern number, 4 to
// 7 the top, left, right and bottom of the mask box.
int32_t ST_RenderKeyMainMask(STObject* box) {
  static STCache<8> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  const int32_t highlight = Highlight(kTabMainMask);
  ST_DrawFrame(b, highlight, "Main Mask");
  // This compares with the word "null" as a value; it is not a test for a null pointer.
  const bool dim = ST_Is(cache.V(0), "null");
  const int32_t invert = ST_IsTrue(cache.V(2));
  const char* source = cache.V(1);
  char bottom[ST_LABEL_SIZE] = {};
  // A Pattern source inverts its bottom label; a Box source inverts the square instead, so its
  // label stays plain.
  int32_t bottom_invert = 0;
  if (ST_Is(source, "Box")) {
    SafeStrCopy(bottom, "Box", sizeof bottom);
    ST_DrawCenterLabel(b, "", invert);
    DrawMaskBox(b, invert, std::atof(cache.V(4)), std::atof(cache.V(5)), std::atof(cache.V(6)),
                std::atof(cache.V(7)));
  } else if (ST_Is(source, "Pattern")) {
    SafeStrCopy(bottom, cache.V(3), sizeof bottom);
    bottom_invert = invert;
    ST_DrawCenterImage(b, ST_PatternImage(std::atoi(cache.V(3))), nullptr);
  } else {
    ST_DrawCenterLabel(b, "", 0);
  }
  ST_DrawBottomLabel(b, bottom, bottom_invert);
  // Dimming comes last so that it lies over the symbol and the label drawn above.
  if (dim) ST_DrawDim(b, highlight);
  return 0;
}

// Items: 0 a state whose text "null" dims the box, 1 mask source, 2 invert, 3 wipe pattern number,
// 4 the source on the Utility 1 bus. For another source the centre and bottom stay undrawn.
int32_t ST_RenderKeySubMask(STObject* box) {
  if (SystemType == ST_SINGLE_SYSTEM_TYPE) return -1;
  static STCache<5> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  const int32_t highlight = Highlight(kTabSubMask);
  ST_DrawFrame(b, highlight, "Sub Mask");
  const bool dim = ST_Is(cache.V(0), "null");
  const int32_t invert = ST_IsTrue(cache.V(2));
  const char* source = cache.V(1);
  if (ST_Is(source, "Wipe")) {
    char bottom[ST_LABEL_SIZE];
    SafeStrCopy(bottom, cache.V(3), sizeof bottom);
    ST_DrawCenterImage(b, ST_PatternImage(std::atoi(cache.V(3))), nullptr);
    ST_DrawBottomLabel(b, bottom, invert);
  } else if (ST_Is(source, "Utility1 Bus")) {
    // The bus value is turned into a source name for display. Without a name the box ends with -1
    // after its frame.
    const char* name = ST_SourceName(cache.V(4));
    if (!name) return -1;
    ST_DrawWideLabel(b, name, invert);
    ST_DrawBottomLabel(b, "Util 1", 0);
  }
  if (dim) ST_DrawDim(b, highlight);
  return 0;
}

int32_t ST_RenderKeyVideoProcess(STObject* box) {
  static STCache<1> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  const int32_t highlight = Highlight(kTabVideoProcess);
  ST_DrawFrame(b, highlight, "Video Proc");
  ST_DrawWideLabel(b, "Key Fill Bus", 0);
  // The box dims on the exact value "false"; other values leave it bright.
  if (ST_Is(cache.V(0), "false")) ST_DrawDim(b, highlight);
  return 0;
}

// Items: 0 fill type, 1 matte kind, 2 to 5 the sources of keys 1 to 4, 6 to 9 those of keys 5 to
// 8.
int32_t ST_RenderKeyFill(STObject* box) {
  static STCache<10> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  ST_DrawFrame(b, Highlight(kTabType), "Fill");
  const char* fill = cache.V(0);
  const char* centre = nullptr;
  const char* bottom = nullptr;
  if (ST_Is(fill, "Key Bus")) {
    const int32_t key = PageKey1to4();
    if (!key) return -1;
    // Key 3 reads item 4 on the main side and item 8 on the MP2 side. The highest index is 4 + 1 +
    // 4 = 9, the last of the ten items, which is why the key must be 1 to 4.
    centre = ST_SourceName(cache.V(key + 1 + (ST_PageIsMp2Side() ? kMp2KeyItemOffset : 0)));
    if (!centre) return -1;
    bottom = "Key Bus";
  } else if (ST_Is(fill, "Matte")) {
    const char* matte = cache.V(1);
    // Another matte kind leaves the centre text null, with "Matte" still shown at the bottom.
    if (ST_Is(matte, "Flat Color") || ST_Is(matte, "Mix Color")) centre = matte;
    bottom = "Matte";
  }
  ST_DrawWideLabel(b, centre, 0);
  ST_DrawBottomLabel(b, bottom, 0);
  return 0;
}

// Item 0 is the source mode; items 1 to 4 and 5 to 8 hold the key sources, one place lower than in
// the Fill box. Key 4 on the MP2 side reads item 8, the last one.
int32_t ST_RenderKeySource(STObject* box) {
  static STCache<9> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  ST_DrawFrame(b, Highlight(kTabType), "Source");
  const int32_t key = PageKey1to4();
  if (!key) return -1;
  const char* centre = ST_SourceName(cache.V(key + (ST_PageIsMp2Side() ? kMp2KeyItemOffset : 0)));
  const char* mode = cache.V(0);
  const char* bottom = nullptr;
  if (ST_Is(mode, "Self") || ST_Is(mode, "Auto Select") || ST_Is(mode, "Split")) bottom = mode;
  // A source without a name leaves the centre blank but keeps the mode label, unlike the Fill box,
  // which gives up.
  ST_DrawWideLabel(b, centre ? centre : "", 0);
  ST_DrawBottomLabel(b, bottom, 0);
  return 0;
}
