// The DME combiner output boxes "Ch1 Out" to "Ch8 Out": what each output channel carries, for
// DMEs that combine in groups of four, in pairs, or two channels.
#include <cstdio>
#include <cstring>

#include "core/dispatch_state.h"
#include "core/pages.h"
#include "pages/status/dme_status_boxes.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

namespace {

// The Global Effect pages of channels 1-4 and 5-8 that show the group's state in their own way.
constexpr uint32_t kOwnDiagramPage1to4 = 0x42110700u;
constexpr uint32_t kOwnDiagramPage5to8 = 0x42210700u;

// The output boxes draw every symbol with a highlight, so a dim overlay takes bg.
constexpr int32_t kSymbolHighlight = 1;

// Items of a groups-of-four box.
enum QuadItem : int32_t {
  // The kC items are read just when all four channels combine as two pairs; the boxes at positions
  // 1 and 3 then each draw their own pair from them. A shadow flag kS1, kS2 or kS3 turns the
  // channel at position 2, 3 or 4 into a shadow.
  kBrick = 0, kAuto = 1, kMix = 2, kDepth = 3, kP1 = 4, kP2 = 5, kP3 = 6,
  kCAuto = 7, kCMix = 8, kCDepth = 9, kCP1 = 10, kCP2 = 11,
  kS1 = 12, kS2 = 13, kS3 = 14, kP4 = 15, kS12 = 16,
};
constexpr int32_t kQuadItems = 18;

const char* const kTitles[8] = {"Ch1 Out", "Ch2 Out", "Ch3 Out", "Ch4 Out",
                                "Ch5 Out", "Ch6 Out", "Ch7 Out", "Ch8 Out"};
// Lists of the combined channels by their positions in the group.
const char* const kLists[2][6] = {{"1 2", "2 3", "3 4", "1 2 3", "2 3 4", "1 2 3 4"},
                                  {"5 6", "6 7", "7 8", "5 6 7", "6 7 8", "5 6 7 8"}};
// Column numbers of kLists, so the order here must match the order of the strings in each row.
enum { L12, L23, L34, L123, L234, L1234 };

// 0 marks an empty slot and must stay 0; adding the offset would turn it into a symbol code.
int32_t Front(int32_t p) { return p ? p + ST_CH_FRONT : 0; }
int32_t Shade(int32_t p) { return p ? p + ST_CH_SHADOW : 0; }

// The pair stack: with its shadow flag the front channel stands in the middle, its shadow behind.
int32_t PairStack(const STBox* b, int32_t p1, int32_t p2, bool shadow) {
  // With Ch1 over Ch2 and the flag set, the slots are empty, 1 + ST_CH_FRONT, 2 + ST_CH_SHADOW,
  // empty. Without it Ch1 takes the first slot as front and Ch2 follows as a plain channel.
  if (shadow) return ST_DrawPriorityStack(b, kSymbolHighlight, 0, Front(p1), Shade(p2), 0);
  return ST_DrawPriorityStack(b, kSymbolHighlight, Front(p1), p2, 0, 0);
}

// The box of the first channel in a combined run draws the mode, the brick or the priority stack.
// Boxes of the channels joined to it draw a dim square, and channels outside the combiner a plain
// one. The result is -1 when the box is left undrawn, 0 when the mode step ended it, else the
// value of the last drawing call.
template <int32_t N>
int32_t RenderQuadOut(STObject* box, STCache<N>* cache, int32_t n) {
  if (!ST_CacheStep(box, cache)) return -1;
  // For n = 7 this gives g = 1 and k = 3, and first below becomes 5.
  const int32_t g = n <= 4 ? 0 : 1;
  const int32_t k = n - 4 * g;  // position in the group
  // The box of the group's first channel is still drawn on these pages; just positions 2 to 4 are
  // left out.
  if (k > 1 && CurrentPageId == (g ? kOwnDiagramPage5to8 : kOwnDiagramPage1to4)) return -1;
  const STBox* b = &cache->box;
  ST_DrawFrame(b, 0, kTitles[n - 1]);
  const int32_t first = 4 * g + 1;
  bool m[4];
  for (int32_t i = 0; i < 4; ++i) m[i] = DmeCombinerMember(4 * g + i) != 0;
  // Position 1 is the highest bit, so a run reads from left to right: positions 2 and 3 give 0x6,
  // positions 1 to 3 give 0xE.
  const int32_t members = (m[0] ? 8 : 0) | (m[1] ? 4 : 0) | (m[2] ? 2 : 0) | (m[3] ? 1 : 0);
  auto V = [&](int32_t i) { return cache->V(i); };
  auto P = [&](int32_t i) { return ST_PriorityChannel(cache->V(i)); };
  auto T = [&](int32_t i) { return ST_IsTrue(cache->V(i)) != 0; };
  // A nonzero result means the box is finished, and the callers then return 0 without drawing the
  // priority stack.
  auto mode_step = [&](int32_t a, int32_t mix, int32_t d, int32_t list) {
    return ST_DrawModeStep(b, V(a), V(mix), V(d), kLists[g][list]);
  };
  // Every listed priority equal to the group's position-th channel becomes its shadow.
  auto mark = [&](int32_t* p, int32_t position) {
    // The match is by channel, not by slot: in the group 5-8, position 2 marks Ch6 wherever it
    // stands in the priority order. Callers never pass the first priority, which is always drawn
    // as front.
    if (*p && *p == first + position - 1) *p += ST_CH_SHADOW;
  };
  const bool brick = T(kBrick);
  const char* word = ST_BrickModeWord(V(kAuto), V(kMix), V(kDepth));
  // With all four channels as members, the third channel's flag tells one four-way combine from
  // the two pairs 1 + 2 and 3 + 4.
  const bool third_combined = DmeCombineFlag[4 * g + 2] != 0;
  const auto square = [&] { return ST_DrawChannelSquare(b, kSymbolHighlight, n); };
  const auto dim = [&] { return ST_DrawChannelSquareDim(b, kSymbolHighlight, n); };

  switch (k) {
    case 1: {
      if (!m[0]) return square();
      // Bricks exist for runs of three or four. A run of just two goes on to the pair stack below,
      // even with the brick item set.
      if (brick && members == 0xF) return ST_DrawBrick4(b, kSymbolHighlight, n + ST_CH_FRONT, word);
      if (brick && members == 0xE) return ST_DrawBrick3(b, kSymbolHighlight, n + ST_CH_FRONT, word);
      if (members == 0xC) {
        if (mode_step(kAuto, kMix, kDepth, L12)) return 0;
        return PairStack(b, P(kP1), P(kP2), T(kS1));
      }
      if (members == 0xE) {
        if (mode_step(kAuto, kMix, kDepth, L123)) return 0;
        int32_t p1 = P(kP1), p2 = P(kP2), p3 = P(kP3);
        // The first flag set wins, so at most one channel of three becomes a shadow.
        if (T(kS1)) {
          mark(&p2, 2), mark(&p3, 2);
        } else if (T(kS2)) {
          mark(&p2, 3), mark(&p3, 3);
        }
        return ST_DrawPriorityStack(b, kSymbolHighlight, Front(p1), p2, p3, 0);
      }
      if (members == 0xF) {
        // Two separate pairs: this box shows the first pair, and the box at position 3 shows the
        // second one from the same kC items.
        if (!third_combined) {
          if (mode_step(kCAuto, kCMix, kCDepth, L12)) return 0;
          return PairStack(b, P(kCP1), P(kCP2), T(kS1));
        }
        if (mode_step(kAuto, kMix, kDepth, L1234)) return 0;
        int32_t p1 = P(kP1), p2 = P(kP2), p3 = P(kP3), p4 = P(kP4);
        // With two shadows the choice goes by slot, not by channel. For the order 1, 2, 3, 4 a
        // false kS12 shades slots 2 and 4, so each shadow lies behind its own front; a true one
        // shades slots 3 and 4, behind both.
        if (T(kS1) && T(kS3)) {
          if (!T(kS12)) {
            p2 = Shade(p2), p4 = Shade(p4);
          } else {
            p3 = Shade(p3), p4 = Shade(p4);
          }
        } else if (T(kS1)) {
          mark(&p2, 2), mark(&p3, 2), mark(&p4, 2);
        } else if (T(kS2)) {
          mark(&p2, 3), mark(&p3, 3), mark(&p4, 3);
        } else if (T(kS3)) {
          mark(&p2, 4), mark(&p3, 4), mark(&p4, 4);
        }
        return ST_DrawPriorityStack(b, kSymbolHighlight, Front(p1), p2, p3, p4);
      }
      // Reached when the channel is a member but no run of two or more starts at it, as with 0x8
      // or 0xA.
      return dim();
    }
    case 2: {
      if (!m[1]) return square();
      // From position 2 a brick can cover only positions 2 to 4; with the brick item set, other
      // patterns are dimmed before the pair and mode checks.
      if (brick) {
        if (members == 0x7) return ST_DrawBrick3(b, kSymbolHighlight, n + ST_CH_FRONT, word);
        return dim();
      }
      if (members == 0xC) return dim();
      if (members == 0x6) {
        if (mode_step(kAuto, kMix, kDepth, L23)) return 0;
        return PairStack(b, P(kP1), P(kP2), T(kS2));
      }
      if (members == 0x7) {
        if (mode_step(kAuto, kMix, kDepth, L234)) return 0;
        int32_t p1 = P(kP1), p2 = P(kP2), p3 = P(kP3);
        if (T(kS2)) {
          mark(&p2, 3), mark(&p3, 3);
        } else if (T(kS3)) {
          mark(&p2, 4), mark(&p3, 4);
        }
        return ST_DrawPriorityStack(b, kSymbolHighlight, Front(p1), p2, p3, 0);
      }
      return dim();
    }
    case 3: {
      if (!m[2]) return square();
      if (brick) return dim();
      if (members == 0x3) {
        if (mode_step(kAuto, kMix, kDepth, L34)) return 0;
        return PairStack(b, P(kP1), P(kP2), T(kS3));
      }
      if (members == 0xF) {
        // In a four-way combine the first box already shows the result; with two pairs this box
        // leads the second pair.
        if (third_combined) return dim();
        if (mode_step(kCAuto, kCMix, kCDepth, L34)) return 0;
        return PairStack(b, P(kCP1), P(kCP2), T(kS3));
      }
      return dim();
    }
    default:
      // Position 4 has no later channel to join, so its box never draws a stack.
      return m[3] ? dim() : square();
  }
}

// Pairs: items 0-2 Auto, Mix, Depth, 3-4 Priority1-2, 5 the pair's Ch1 Shadow.
template <int32_t N>
int32_t RenderPairOut(STObject* box, STCache<N>* cache, int32_t n) {
  if (!ST_CacheStep(box, cache)) return -1;
  const STBox* b = &cache->box;
  ST_DrawFrame(b, 0, kTitles[n - 1]);
  // For n = 6 the pair is 2, and the remainder of 5 / 2 marks Ch6 as the pair's second channel,
  // which never draws the stack.
  const int32_t pair = (n - 1) / 2;
  const int32_t* words = DmePairCombine[pair];
  if ((n - 1) % 2) {
    if (words[1]) return ST_DrawChannelSquareDim(b, kSymbolHighlight, n);
    return ST_DrawChannelSquare(b, kSymbolHighlight, n);
  }
  if (!words[0]) return ST_DrawChannelSquare(b, kSymbolHighlight, n);
  // The first channel is set but its partner is not, so there is no pair to stack.
  if (!words[1]) return ST_DrawChannelSquareDim(b, kSymbolHighlight, n);
  static const char* const kPairLists[4] = {"1 2", "3 4", "5 6", "7 8"};
  if (ST_DrawModeStep(b, cache->V(0), cache->V(1), cache->V(2), kPairLists[pair])) return 0;
  // The priority texts of the upper pairs count within their DME: Ch5-Ch6 add 4, Ch7-Ch8 add 6.
  static const int32_t kPriorityOffset[4] = {0, 0, 4, 6};
  int32_t p1 = ST_PriorityChannel(cache->V(3)), p2 = ST_PriorityChannel(cache->V(4));
  // An empty priority stays 0. In the pair Ch7-Ch8, a text naming channel 2 becomes 8.
  if (p1) p1 += kPriorityOffset[pair];
  if (p2) p2 += kPriorityOffset[pair];
  return PairStack(b, p1, p2, ST_IsTrue(cache->V(5)) != 0);
}

// Two-channel DME: items 0 Auto, 1 Mix, 2-3 Priority1-2, 4 Ch1 Shadow.
template <int32_t N>
int32_t RenderDualOut(STObject* box, STCache<N>* cache, int32_t n) {
  if (!ST_CacheStep(box, cache)) return -1;
  const STBox* b = &cache->box;
  ST_DrawFrame(b, 0, kTitles[n - 1]);
  const bool m1 = DmeCombinerMember(0) != 0, m2 = DmeCombinerMember(1) != 0;
  if (n == 2) return m2 ? ST_DrawChannelSquareDim(b, kSymbolHighlight, n) : ST_DrawChannelSquare(b, kSymbolHighlight, n);
  if (!m1) return ST_DrawChannelSquare(b, kSymbolHighlight, n);
  if (!m2) return ST_DrawChannelSquareDim(b, kSymbolHighlight, n);
  // This item set has no Depth, hence the null pointer in its place.
  if (ST_DrawModeStep(b, cache->V(0), cache->V(1), nullptr, "1 2")) return 0;
  return PairStack(b, ST_PriorityChannel(cache->V(2)), ST_PriorityChannel(cache->V(3)), ST_IsTrue(cache->V(4)) != 0);
}

}  // namespace

// Each generated function owns a static cache that lasts between calls. One cache shared by
// several channels would mix the state of different boxes.
#define ST_QUAD_OUT(N)                         \
  int32_t ST_RenderQuadOutCh##N(STObject* box) { \
    static STCache<kQuadItems> cache;          \
    return RenderQuadOut(box, &cache, N);      \
  }
#define ST_PAIR_OUT(N)                         \
  int32_t ST_RenderPairOutCh##N(STObject* box) { \
    static STCache<6> cache;                   \
    return RenderPairOut(box, &cache, N);      \
  }

ST_QUAD_OUT(1)
ST_QUAD_OUT(2)
ST_QUAD_OUT(3)
ST_QUAD_OUT(4)
ST_QUAD_OUT(5)
ST_QUAD_OUT(6)
ST_QUAD_OUT(7)
ST_QUAD_OUT(8)
ST_PAIR_OUT(1)
ST_PAIR_OUT(2)
ST_PAIR_OUT(3)
ST_PAIR_OUT(4)
ST_PAIR_OUT(5)
ST_PAIR_OUT(6)
ST_PAIR_OUT(7)
ST_PAIR_OUT(8)

int32_t ST_RenderDualOutCh1(STObject* box) {
  // Five slots hold items 0 to 4; RenderDualOut reads up to index 4, so a smaller cache would be
  // overrun.
  static STCache<5> cache;
  return RenderDualOut(box, &cache, 1);
}

int32_t ST_RenderDualOutCh2(STObject* box) {
  static STCache<5> cache;
  return RenderDualOut(box, &cache, 2);
}
