// The DME combiner trail diagrams: which channels a combiner joins and where each channel's light
// effect (Trail, KF Strobe, Wind) sits, before the combiner or after it.
#include <cstdio>
#include <cstring>

#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/pages.h"
#include "core/settings.h"
#include "kit/text.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

namespace {

// Offsets of the diagram inside its box.
constexpr int32_t kX = 40, kY = 29;
constexpr int32_t kRowHeight = 25;
// Rows of height 25 repeat every 28, which leaves a gap of 3 between neighbours.
constexpr int32_t kRowPitch = 28;
constexpr int32_t kMaxRows = 4;

// The Global Effect pages of channels 1-4 and 5-8 that draw their own diagram.
constexpr uint32_t kOwnDiagramPage1to4 = 0x42110700u;
constexpr uint32_t kOwnDiagramPage5to8 = 0x42210700u;

// A DME whose model value is one of these puts a pre-process effect before the combiner.
bool ModelHasPreColumn(int32_t model) { return model == 1 || model == 2 || model == 6; }

// Relative to the top of the box: row 2 starts at 29 + 8 + 56 = 93.
int32_t RowY(int32_t r) { return kY + 8 + kRowPitch * r; }

// A run of joined channels: row is its top row, counted from 0, and length is the number of rows
// it spans.
struct Block {
  int32_t row, length;
  const char* text;
};

// What one diagram shows, row by row (row r = the diagram's channel r + 1).
struct Diagram {
  int32_t rows;
  int32_t base_image;
  int32_t first_channel;
  // Two are enough, since four rows hold at most two runs of two or more; AddBlocks stops when
  // both are taken.
  Block blocks[2];
  int32_t block_count;
  // The kind and pre bits of a row count only while its on bit is set.
  int32_t on, kind, pre;   // masks: bit r; kind bit r KF Strobe, bit r + 4 Wind
  bool pre_column[kMaxRows];  // the row's pre bit puts the effect before the combiner
  // The struct keeps just the pointer, so the text must outlive the drawing call.
  const char* name;
};

// The low four bits hold the length as a single set bit, so 4 means three rows, not four. Other
// patterns give 0, which AddBlocks takes as no block.
int32_t LengthOfCode(int32_t code) {
  switch (code & 0x0F) {
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    case 8: return 4;
    default: return 0;
  }
}

// The blocks of a combiner code placed from row offset first_row; code 0x52 holds two of them.
int32_t AddBlocks(Diagram* d, int32_t code, int32_t first_row) {
  // The high four bits are a mask of start rows. Code 0x24 starts at row 1 with length 3; 0x52
  // starts at rows 0 and 2, each with length 2.
  const int32_t length = LengthOfCode(code);
  if (!length) return 0;
  const bool two = (code & 0xF0) == 0x50;
  for (int32_t r = 0; r < 4 && d->block_count < 2; ++r) {
    if (!(code & (0x10 << r))) continue;
    const char* text = two ? (r == 0 ? "Combiner1" : "Combiner2") : "Combiner";
    // first_row moves the block down: code 0x12 with first_row 2 covers rows 2 and 3.
    d->blocks[d->block_count++] = {first_row + r, length, text};
  }
  return 0;
}

// The blocks must be handled before the effects and labels, because that pass decides which rows
// still have an output of their own.
void DrawDiagram(const STBox* box, const Diagram& d) {
  const int32_t font = ST_Font();
  const int32_t x = box->x1 + kX, y0 = box->y1;
  // Starts true for each row in use; rows that a block merges into the one above are cleared
  // below.
  bool output[kMaxRows];
  for (int32_t r = 0; r < kMaxRows; ++r) output[r] = r < d.rows;
  Blit_Surface(x, y0 + kY, Graphics_Image(d.base_image));
  static const int32_t kBlockImages[4] = {IMG_Combiner_x1, IMG_Combiner_x2, IMG_Combiner_x3, IMG_Combiner_x4};
  for (int32_t i = 0; i < d.block_count; ++i) {
    const Block& b = d.blocks[i];
    // Keeps a block that starts outside the diagram from being drawn and a length of 0 from
    // indexing before the first image.
    if (b.row < 0 || b.row >= d.rows || b.length < 1) continue;
    const int32_t y = y0 + RowY(b.row);
    Blit_Surface(x + 103, y, Graphics_Image(kBlockImages[b.length - 1]));
    // The text is centred over the full block: with length 3 its height is 25 + 2 * 28 = 81.
    Draw_TextCentered(x + 111, y, x + 200, y + kRowHeight + kRowPitch * (b.length - 1), b.text, font, ST_WHITE);
    // A block has its output on its top row. A block at row 1 with length 3 clears rows 2 and 3.
    for (int32_t r = b.row + 1; r < b.row + b.length && r < kMaxRows; ++r) output[r] = false;
  }
  for (int32_t r = 0; r < d.rows; ++r) {
    const int32_t y = y0 + RowY(r);
    if (d.on & (1 << r)) {
      const char* text = (d.kind & (1 << r)) ? "KF Strb" : (d.kind & (1 << (r + 4))) ? "Wind" : "Trail";
      // Both conditions are needed: a row set to pre on a DME without that column is drawn as an
      // effect after the combiner.
      if ((d.pre & (1 << r)) && d.pre_column[r]) {
        Blit_Surface(x + 5, y, Graphics_Image(IMG_Combiner_Trail_Pre));
        Draw_TextCentered(x + 33, y, x + 81, y + kRowHeight, text, font, ST_WHITE);
        // The effect already sits on the input side, so the output gets the image without an
        // effect.
        if (output[r]) Blit_Surface(x + 210, y, Graphics_Image(IMG_Combiner_Trail_Off));
      } else if (output[r]) {
        // A joined row has no output, so its effect after the combiner is not shown at all.
        Blit_Surface(x + 210, y, Graphics_Image(IMG_Combiner_Trail_Post));
        Draw_TextCentered(x + 238, y, x + 286, y + kRowHeight, text, font, ST_WHITE);
      }
    } else if (output[r]) {
      Blit_Surface(x + 210, y, Graphics_Image(IMG_Combiner_Trail_Off));
    }
  }
  for (int32_t r = 0; r < d.rows; ++r) {
    const int32_t y = y0 + RowY(r);
    char label[8];
    std::snprintf(label, sizeof label, "Ch%d", d.first_channel + r);
    Draw_TextCentered(x - 30, y, x - 5, y + kRowHeight, label, font, ST_WHITE);
    // Input labels stand on every row, output labels only where a signal leaves the diagram.
    if (output[r]) Draw_TextCentered(x + 324, y, x + 349, y + kRowHeight, label, font, ST_WHITE);
  }
  Draw_TextCentered(x, y0 + 162, x + 319, y0 + (StatusStyle.smallFont ? 172 : 174), d.name, font, ST_WHITE);
}

// The effect masks of the channels from the items: per channel its effect item and the effect's
// Combine Process item, in blocks of Trail, KF Strobe and Wind of `channels` channels each.
struct Masks {
  int32_t on = 0, kind = 0, pre = 0;
};
// Item layout for four channels: Trail 0-7, KF Strobe 8-15, Wind 16-23, with effect and process
// items alternating. Ch2's Wind is item 16 + 2 = 18 and its process item 19.
template <int32_t N>
Masks MasksOf(const STCache<N>& cache, int32_t first_item, int32_t channels) {
  Masks m;
  for (int32_t c = 0; c < channels; ++c) {
    for (int32_t e = 0; e < 3; ++e) {
      const int32_t item = first_item + e * 2 * channels + 2 * c;
      if (!ST_IsTrue(cache.V(item))) continue;
      m.on |= 1 << c;
      if (e == 1) m.kind |= 1 << c;
      // Wind uses the upper four bits, which limits the masks to four channels.
      if (e == 2) m.kind |= 1 << (c + 4);
      if (ST_Is(cache.V(item + 1), "Pre")) m.pre |= 1 << c;
      // The first effect found wins, in the order Trail, KF Strobe, Wind, so a channel never
      // carries two kinds.
      break;
    }
  }
  return m;
}

// Codes and names of the four-channel model by member pattern (bit 3 = the group's first channel).
struct QuadCode {
  // Packed as AddBlocks reads it: start rows in the high four bits, length in the low four. The
  // names are indexed by side, 0 for Ch1-Ch4 and 1 for Ch5-Ch8.
  int32_t code;
  const char* names[2];
};
QuadCode QuadCodeOf(int32_t members, bool third_combined) {
  switch (members) {
    case 0x8: return {0x11, {"Ch1", "Ch5"}};
    case 0xC: return {0x12, {"Ch1 + Ch2", "Ch5 + Ch6"}};
    case 0xE: return {0x14, {"Ch1 + Ch2 + Ch3", "Ch5 + Ch6 + Ch7"}};
    // The only pattern that needs the flag: all four are members both in one four-way block and in
    // two pairs.
    case 0xF:
      if (third_combined) return {0x18, {"Ch1 + Ch2 + Ch3 + Ch4", "Ch5 + Ch6 + Ch7 + Ch8"}};
      return {0x52, {"Ch1 + Ch2 & Ch3 + Ch4", "Ch5 + Ch6 & Ch7 + Ch8"}};
    case 0x4: return {0x21, {"Ch2", "Ch6"}};
    case 0x6: return {0x22, {"Ch2 + Ch3", "Ch6 + Ch7"}};
    case 0x7: return {0x24, {"Ch2 + Ch3 + Ch4", "Ch6 + Ch7 + Ch8"}};
    case 0x2: return {0x41, {"Ch3", "Ch7"}};
    case 0x3: return {0x42, {"Ch3 + Ch4", "Ch7 + Ch8"}};
    case 0x1: return {0x81, {"Ch4", "Ch8"}};
    // No members, or members with a gap between them such as 0xA, give no block and the name
    // "Off".
    default: return {0, {"Off", "Off"}};
  }
}

QuadCode DualCodeOf(int32_t m1, int32_t m2) {
  if (m1 && m2) return {0x12, {"Ch1 + Ch2", "Ch5 + Ch6"}};
  if (m1) return {0x11, {"Ch1", "Ch5"}};
  if (m2) return {0x21, {"Ch2", "Ch6"}};
  return {0, {"Off", "Off"}};
}

int32_t MembersOf(int32_t side) {
  int32_t m = 0;
  // Channels 2 and 3 of the side give 4 | 2 = 0x6, which QuadCodeOf turns into code 0x22.
  for (int32_t i = 0; i < 4; ++i)
    if (DmeCombinerMember(4 * side + i)) m |= 8 >> i;
  return m;
}

// Turns the combiner state into a code and the cached items into masks, then hands both to the
// drawing function. It returns -1 with nothing drawn when the cache step gives 0 or the page shows
// its own diagram.
template <int32_t N>
int32_t RenderQuad(STObject* box, STCache<N>* cache, int32_t side) {
  if (!ST_CacheStep(box, cache)) return -1;
  if (CurrentPageId == (side ? kOwnDiagramPage5to8 : kOwnDiagramPage1to4)) return -1;
  const STBox* b = &cache->box;
  ST_DrawFrame(b, 0, side ? "Combiner Ch5 - Ch8" : "Combiner Ch1 - Ch4");
  const QuadCode q = QuadCodeOf(MembersOf(side), DmeCombineFlag[4 * side + 2] != 0);
  const Masks m = MasksOf(*cache, 0, 4);
  return ST_DrawTrailQuadDiagram(b, side, q.code, m.on, m.kind, m.pre, q.names[side]);
}

// first_pair is an index into DmePairCombine, 0 for Ch1-Ch4 and 2 for Ch5-Ch8, not a side flag.
template <int32_t N>
int32_t RenderPairs(STObject* box, STCache<N>* cache, int32_t first_pair) {
  if (!ST_CacheStep(box, cache)) return -1;
  const STBox* b = &cache->box;
  const bool upper = first_pair != 0;
  ST_DrawFrame(b, 0, upper ? "Combiner Ch5 - Ch8" : "Combiner Ch1 - Ch4");
  int32_t codes[2], on[2], kind[2], pre[2];
  for (int32_t p = 0; p < 2; ++p) {
    codes[p] = DmePairCombine[first_pair + p][0] ? 0x12 : 0;
    // Each pair owns 12 items (3 effects, 2 channels, 2 items each), so the second pair starts at
    // item 12. Its masks count from bit 0 again and are shifted to their rows when drawn.
    const Masks m = MasksOf(*cache, 12 * p, 2);
    on[p] = m.on, kind[p] = m.kind, pre[p] = m.pre;
  }
  static const char* const kNames[2][4] = {
      {"Off", "Ch3 + Ch4", "Ch1 + Ch2", "Ch1 + Ch2, Ch3 + Ch4"},
      {"Off", "Ch7 + Ch8", "Ch5 + Ch6", "Ch5 + Ch6, Ch7 + Ch8"}};
  // The first pair counts 2 and the second 1: with only the second pair combined the index is 1,
  // "Ch3 + Ch4".
  const char* name = kNames[upper ? 1 : 0][(codes[0] ? 2 : 0) | (codes[1] ? 1 : 0)];
  return ST_DrawTrailPairsDiagram(b, first_pair, codes, on, kind, pre, name);
}

}  // namespace

int32_t ST_DrawTrailQuadDiagram(const STBox* box, int32_t side, int32_t code, int32_t on, int32_t kind,
                                int32_t pre, const char* name) {
  Diagram d = {};
  d.rows = 4;
  d.base_image = IMG_Combiner_Base;
  d.first_channel = side ? 5 : 1;
  AddBlocks(&d, code, 0);
  d.on = on, d.kind = kind, d.pre = pre;
  // One model value decides for all four rows of the side.
  const bool column = ModelHasPreColumn(DmeModelValue[side ? 1 : 0]);
  for (bool& c : d.pre_column) c = column;
  d.name = name;
  DrawDiagram(box, d);
  return 0;
}

int32_t ST_DrawTrailPairsDiagram(const STBox* box, int32_t first_pair, const int32_t* codes, const int32_t* on,
                                 const int32_t* kind, const int32_t* pre, const char* name) {
  // Rejected before anything is drawn, as first_pair + p indexes the model values below.
  if (first_pair < 0 || first_pair > 2) return -1;
  Diagram d = {};
  d.rows = 4;
  d.base_image = IMG_Combiner_Base;
  d.first_channel = first_pair ? 5 : 1;
  for (int32_t p = 0; p < 2; ++p) {
    AddBlocks(&d, codes[p], 2 * p);
    const int32_t shift = 2 * p;
    d.on |= (on[p] & 3) << shift;
    // KF Strobe and Wind bits are moved separately to stay in their own halves. For the second
    // pair, Wind on its second channel is 0x20 and becomes 0x80, which is row 3.
    d.kind |= ((kind[p] & 3) << shift) | (((kind[p] >> 4) & 3) << (shift + 4));
    d.pre |= (pre[p] & 3) << shift;
    // The column is chosen per pair here, so the two halves of one diagram can differ.
    const bool column = ModelHasPreColumn(DmeModelValueCopy[first_pair + p]);
    d.pre_column[2 * p] = d.pre_column[2 * p + 1] = column;
  }
  d.name = name;
  DrawDiagram(box, d);
  return 0;
}

// The pre mask is accepted but ignored, which is why its parameter has no name.
int32_t ST_DrawTrailDualDiagram(const STBox* box, int32_t code, int32_t on, int32_t kind, int32_t,
                                const char* name) {
  Diagram d = {};
  d.rows = 2;
  d.base_image = IMG_Combiner_Base_e;
  d.first_channel = 1;
  AddBlocks(&d, code, 0);
  d.on = on, d.kind = kind;  // no pre-process column: the effect always follows the combiner
  d.name = name;
  DrawDiagram(box, d);
  return 0;
}

int32_t ST_DrawTrailDualPreDiagram(const STBox* box, int32_t side, int32_t code, int32_t on, int32_t kind,
                                   int32_t pre, const char* name) {
  Diagram d = {};
  d.rows = 2;
  d.base_image = IMG_Combiner_Base_e;
  d.first_channel = side ? 5 : 1;
  AddBlocks(&d, code, 0);
  d.on = on, d.kind = kind, d.pre = pre;
  // Set without looking at the model, so the pre bit alone decides where the effect is drawn.
  d.pre_column[0] = d.pre_column[1] = true;
  d.name = name;
  DrawDiagram(box, d);
  return 0;
}

int32_t ST_RenderTrailQuadCh1to4(STObject* box) {
  // 24 slots are 3 effects times 4 channels times 2 items; MasksOf does not check its index
  // against this size.
  static STCache<24> cache;
  return RenderQuad(box, &cache, 0);
}

int32_t ST_RenderTrailQuadCh5to8(STObject* box) {
  static STCache<24> cache;
  return RenderQuad(box, &cache, 1);
}

int32_t ST_RenderTrailPairsCh1to4(STObject* box) {
  static STCache<24> cache;
  return RenderPairs(box, &cache, 0);
}

int32_t ST_RenderTrailPairsCh5to8(STObject* box) {
  static STCache<24> cache;
  return RenderPairs(box, &cache, 2);
}

int32_t ST_RenderTrailDualCh1to2(STObject* box) {
  static STCache<12> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  ST_DrawFrame(b, 0, "Combiner Ch1 - Ch2");
  // Members are numbered from 0, so these are Ch1 and Ch2.
  const QuadCode q = DualCodeOf(DmeCombinerMember(0), DmeCombinerMember(1));
  const Masks m = MasksOf(cache, 0, 2);
  return ST_DrawTrailDualDiagram(b, q.code, m.on, m.kind, m.pre, q.names[0]);
}

namespace {
template <int32_t N>
int32_t RenderDualPre(STObject* box, STCache<N>* cache, int32_t side) {
  if (!ST_CacheStep(box, cache)) return -1;
  const STBox* b = &cache->box;
  ST_DrawFrame(b, 0, side ? "Combiner Ch5 - Ch6" : "Combiner Ch1 - Ch2");
  // Side 1 reads members 4 and 5, which are Ch5 and Ch6; the group's other two channels are not
  // looked at.
  const QuadCode q = DualCodeOf(DmeCombinerMember(4 * side), DmeCombinerMember(4 * side + 1));
  const Masks m = MasksOf(*cache, 0, 2);
  return ST_DrawTrailDualPreDiagram(b, side, q.code, m.on, m.kind, m.pre, q.names[side]);
}
}  // namespace

int32_t ST_RenderTrailDualPreCh1to2(STObject* box) {
  static STCache<12> cache;
  return RenderDualPre(box, &cache, 0);
}

int32_t ST_RenderTrailDualPreCh5to6(STObject* box) {
  // Separate from the cache of Ch1-Ch2, so that the two boxes keep their own state.
  static STCache<12> cache;
  return RenderDualPre(box, &cache, 1);
}
