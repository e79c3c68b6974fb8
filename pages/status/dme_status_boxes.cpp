// The processed-key DME boxes of the key set, the DME Status tables, and the channel symbols they
// draw with (square, priority stack, bricks).
#include "pages/status/dme_status_boxes.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "kit/text.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

namespace {

// The Processed Key tab of a key page (either side) lights both processed-key boxes.
constexpr uint32_t kKeyTabMask = 0xF00F0000u;
constexpr uint32_t kTabProcessedKey = 0x10050000u;

constexpr int32_t kSymbolFont = 3;
constexpr RgbColor kShadowGrey = 0x808080;
// Characters of the DME status value: eight pairs, a separator, then the flag number.
constexpr size_t kPairChars = 16;
constexpr size_t kFlagsAt = 17;
constexpr size_t kErrorChars = 16;  // "Error(n)" and the four flag digits, cut to 15

// The digit of the page's bank ('0' PGM/PST, '1'.. M/E-1 ..) and key ('0' Key1/DSK1 ..), 0 when
// the title names none.
char PageBankDigit() {
  // The row after the last M/E is the PGM/PST bank and gives '0', while row 0 gives '1' and row 1
  // gives '2'. The failure result is the number 0, not the character '0', so callers can test it
  // directly.
  const int32_t row = ST_TitleBankRow();
  if (row < 0) return 0;
  return row == build::MeCount ? '0' : static_cast<char>('1' + row);
}

// Key3 and DSK3 both give '2'; the bank digit is what tells them apart. The title part must match
// a name exactly.
char PageKeyDigit() {
  const char* key = Page_TitlePart(1);
  if (!key) return 0;
  static const char* const kKeys[] = {"Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8"};
  static const char* const kDsks[] = {"DSK1", "DSK2", "DSK3", "DSK4", "DSK5", "DSK6", "DSK7", "DSK8"};
  for (int32_t k = 0; k < 8; ++k)
    if (std::strcmp(key, kKeys[k]) == 0 || std::strcmp(key, kDsks[k]) == 0) return static_cast<char>('0' + k);
  return 0;
}

// Which DME channels carry the page's key (flag[n] for channel n + 1) and the lowest of them.
struct KeyChannels {
  int32_t flag[ST_DME_CHANNELS] = {};
  int32_t first = 0;  // 1..8, 0 none
};

// A channel belongs to the page's key when both its bank and its user digit match. On M/E-1 Key2
// the digits are '1' and '1', so a status starting "FF1111" flags channels 2 and 3 and sets first
// to 2.
KeyChannels ChannelsOfPageKey(const char* status_value) {
  KeyChannels k;
  const char bank = PageBankDigit(), key = PageKeyDigit();
  // Without a full bank and key no channel is flagged and first stays 0, which the renderers treat
  // as a key without a DME.
  if (!bank || !key) return k;
  const DmeStatusValue v = ST_ParseDmeStatus(status_value);
  for (int32_t n = 0; n < ST_DME_CHANNELS; ++n) {
    // Channels that the status text doesn't reach hold 'F', which can't equal a key digit, so they
    // stay unflagged.
    k.flag[n] = v.bank[n] == bank && v.user[n] == key;
    if (k.flag[n] && !k.first) k.first = n + 1;
  }
  return k;
}

void DrawNumber(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t n, RgbColor colour) {
  // Room for two characters and the terminator; a longer number would be cut by snprintf.
  char text[3];
  std::snprintf(text, sizeof text, "%d", n);
  Draw_TextCentered(x0, y0, x1, y1, text, kSymbolFont, colour);
}

void DrawErrorLabel(const STBox* box, int32_t ch, const int32_t* f) {
  // The wide label splits its two lines at a blank, never at a line feed: with a line feed the
  // label would read "Erro" over the rest, so the blank at position 8 gives "Error(n)" over the
  // four flags.
  char text[kErrorChars];
  std::snprintf(text, sizeof text, "Error(%d) %d%d%d%d", ch, f[0] != 0, f[1] != 0, f[2] != 0, f[3] != 0);
  ST_DrawWideLabel(box, text, 0);
}

// The items of one combiner group in the 48 values of box 97.
struct GroupItems {
  // The plain set (automatic, mix, depth, p1 to p4) serves a key that owns all the combined
  // channels. The sets ending in 1 with q1, q2, and in 2 with r1, r2, serve the first and second
  // pair when all four channels are combined but the key owns just two. The s items choose
  // shadows.
  int32_t brick, automatic, mix, depth, p1, p2, p3, p4;
  int32_t a1, m1, d1, q1, q2;
  int32_t a2, m2, d2, r1, r2;
  int32_t s1, s2, s3, s12;
};
GroupItems ItemsOfGroup(int32_t g) {
  // Each group has a block of twenty items, 1 to 20 and 21 to 40. The fourth priority and s12 lie
  // behind both blocks, at 41 and 43 for the first group and 42 and 45 for the second. The
  // initialiser is positional, so it must follow the field order of the struct.
  const int32_t o = g ? 20 : 0;
  return {1 + o,  2 + o,  3 + o,  4 + o,  5 + o,  6 + o,  7 + o,  41 + g, 8 + o,  9 + o,  10 + o, 11 + o,
          12 + o, 13 + o, 14 + o, 15 + o, 16 + o, 17 + o, 18 + o, 19 + o, 20 + o, 43 + 2 * g};
}
constexpr int32_t kResizerItem = 47;

// Four flags as a pattern written like "1100": bit 3 = the group's first channel.
int32_t Pattern(const int32_t* f) {
  // Any nonzero flag counts as set. Flags for the second and third channels give 4 + 2 = 0x6.
  return (f[0] ? 8 : 0) | (f[1] ? 4 : 0) | (f[2] ? 2 : 0) | (f[3] ? 1 : 0);
}

}  // namespace

// ---- Readers --------------------------------------------------------------------------------------

DmeStatusValue ST_ParseDmeStatus(const char* value) {
  DmeStatusValue v;
  // Prefilling with 'F' makes a null or short value read as unassigned channels, because the table
  // skips a channel whose two characters are both 'F'.
  std::memset(v.bank, 'F', sizeof v.bank);
  std::memset(v.user, 'F', sizeof v.user);
  v.flags = 0;
  if (!value) return v;
  const size_t length = std::strlen(value);
  for (int32_t n = 0; n < ST_DME_CHANNELS; ++n) {
    const size_t at = 2 * static_cast<size_t>(n);
    // Both characters of a pair must be present. A value of length 5 fills channels 1 and 2 and
    // leaves channel 3 at 'F'.
    if (at + 1 >= length) break;
    v.bank[n] = value[at];
    v.user[n] = value[at + 1];
  }
  // The number is read only if something follows the separator. Bit 0 belongs to channel 1, so "5"
  // flags channels 1 and 3.
  if (length > kFlagsAt && length > kPairChars)
    v.flags = static_cast<uint32_t>(std::strtol(value + kFlagsAt, nullptr, 10)) & 0xFFu;
  return v;
}

int32_t ST_PriorityChannel(const char* text) {
  // A number that names no channel 1-8 would spill into the shadow and front bits of a channel
  // code, so it leaves its place empty.
  if (!text || std::strlen(text) < 3) return 0;
  // The first two characters are skipped and the number starts at the third, which is why shorter
  // texts were turned away above.
  const long n = std::strtol(text + 2, nullptr, 10);
  return (n >= 1 && n <= ST_DME_CHANNELS) ? static_cast<int32_t>(n) : 0;
}

const char* ST_BrickModeWord(const char* automatic, const char* mix, const char* depth) {
  // The last true item wins here, so Depth beats Mix and Mix beats Auto. ST_DrawModeStep uses the
  // opposite order, so the two can name different modes when several items are true.
  const char* word = "";
  if (ST_IsTrue(automatic)) word = "Auto";
  if (ST_IsTrue(mix)) word = "Mix";
  if (ST_IsTrue(depth)) word = "Depth";
  return word;
}

bool ST_DrawModeStep(const STBox* box, const char* automatic, const char* mix, const char* depth,
                     const char* list) {
  // The first true item wins. A false return means that nothing was drawn and the caller must go
  // on to the priority stack; after true the box is finished.
  const char* word = nullptr;
  if (ST_IsTrue(automatic))
    word = "Auto";
  else if (ST_IsTrue(mix))
    word = "Mix";
  else if (ST_IsTrue(depth))
    word = "Depth";
  if (!word) return false;
  ST_DrawCenterLabel(box, word, 0);
  ST_DrawBottomLabel(box, list, 0);
  return true;
}

// ---- Channel symbols ------------------------------------------------------------------------------

int32_t ST_DrawChannelSquare(const STBox* box, int32_t, int32_t channel) {
  const int32_t x = box->x1, y = box->y1;
  Draw_Rect(x + 26, y + 36, x + 73, y + 71, ST_WHITE);
  DrawNumber(x + 63, y + 58, x + 73, y + 71, channel, ST_WHITE);
  return 0;
}

int32_t ST_DrawChannelSquareDim(const STBox* box, int32_t highlight, int32_t channel) {
  // The square must come first, since the translucent fill is laid over it to dim both outline and
  // number.
  ST_DrawChannelSquare(box, highlight, channel);
  const int32_t x = box->x1, y = box->y1;
  return Fill_RectAlpha(x + 26, y + 36, x + 73, y + 71, highlight ? ST_Background() : ST_BLACK,
                        StatusStyle.dimAlpha & 0xFF);
}

// Each code holds a channel number in its low bits plus optional front and shadow bits; a channel
// of 0 leaves the place empty. s1 is the nearest square and s4 the farthest.
int32_t ST_DrawPriorityStack(const STBox* box, int32_t, int32_t s1, int32_t s2, int32_t s3, int32_t s4) {
  struct Place {
    int32_t x0, y0, x1, y1;
  };
  // Neighbouring places are shifted by 14 and 8 pixels with four squares, and by 18 and 10 with
  // three larger ones. The edge lengths below depend on these shifts.
  static const Place kFour[4] = {{8, 26, 49, 57}, {22, 34, 63, 65}, {36, 42, 77, 73}, {50, 50, 91, 81}};
  static const Place kThree[3] = {{8, 26, 55, 61}, {26, 36, 73, 71}, {44, 46, 91, 81}};
  const int32_t codes[4] = {s1, s2, s3, s4};
  // The fourth code alone picks the layout, so two channels use the larger three-place one.
  const bool four = (s4 & ST_CH_MASK) != 0;
  const Place* places = four ? kFour : kThree;
  const int32_t count = four ? 4 : 3;
  // These are the visible edge lengths of a square behind its direct neighbour. In the four-place
  // layout top is 63 - 49 = 14 and left is 65 - 57 = 8, while right and bottom span the full side
  // plus one pixel. Change them together with the places.
  const int32_t top = four ? 14 : 18, right = four ? 32 : 36, bottom = four ? 42 : 48, left = four ? 8 : 10;
  const int32_t num_dx = four ? 28 : 37, num_dy = four ? 18 : 22;
  const int32_t bx = box->x1, by = box->y1;
  // Painting runs from back to front, so the nearer square is drawn last over the edge coordinates
  // it shares with the one behind.
  for (int32_t i = count - 1; i >= 0; --i) {
    const int32_t code = codes[i];
    const int32_t n = code & ST_CH_MASK;
    if (!n) continue;
    const int32_t x0 = bx + places[i].x0, y0 = by + places[i].y0;
    const int32_t x1 = bx + places[i].x1, y1 = by + places[i].y1;
    // The nearest present square in front hides all but an L of this one.
    int32_t front = -1;
    for (int32_t j = i - 1; j >= 0; --j)
      if (codes[j] & ST_CH_MASK) {
        front = j;
        break;
      }
    // The front bit wins over the shadow bit: front is white with a black number, shadow is grey
    // with a white one, and a plain code gets an outline only.
    const bool filled = (code & (ST_CH_FRONT | ST_CH_SHADOW)) != 0;
    const RgbColor fill = (code & ST_CH_FRONT) ? ST_WHITE : kShadowGrey;
    const RgbColor ink = (code & ST_CH_FRONT) ? ST_BLACK : ST_WHITE;
    if (front < 0) {
      if (filled)
        Fill_Rect(x0, y0, x1, y1, fill);
      else
        Draw_Rect(x0, y0, x1, y1, ST_WHITE);
    } else {
      const int32_t fx = bx + places[front].x1, fy = by + places[front].y1;
      if (filled) {
        // The visible L consists of a strip to the right of the front square and one below it. For
        // the second of four places behind the first, that is x 49 to 63 over the full height and
        // y 57 to 65 over the full width.
        Fill_Rect(fx, y0, x1, y1, fill);
        Fill_Rect(x0, fy, x1, y1, fill);
      } else {
        Draw_HLine(fx, y0, top, ST_WHITE);
        Draw_VLine(x1, y0, right, ST_WHITE);
        Draw_HLine(x0, y1, bottom, ST_WHITE);
        Draw_VLine(x0, fy, left, ST_WHITE);
      }
    }
    DrawNumber(x0 + num_dx, y0 + num_dy, x1, y1, n, ink);
  }
  return 0;
}

// The brick stands for three channels in a row: n on the top face, n + 1 on the front face and n +
// 2 on the side. Starting at 5 it shows 5, 6 and 7. Only the top face reacts to the front bit.
int32_t ST_DrawBrick3(const STBox* box, int32_t, int32_t code, const char*) {
  const int32_t x = box->x1, y = box->y1;
  const int32_t n = code & ST_CH_MASK;
  if (code & ST_CH_FRONT) {
    Draw_ThickLine(x + 36, y + 26, x + 16, y + 46, 48, ST_WHITE);
    DrawNumber(x + 16, y + 26, x + 83, y + 46, n, ST_BLACK);
  } else {
    Draw_SlantBoxH(x + 36, y + 26, x + 16, y + 46, 48, ST_WHITE);
    DrawNumber(x + 16, y + 26, x + 83, y + 46, n, ST_WHITE);
  }
  Draw_SlantBoxV(x + 83, y + 26, x + 63, y + 46, 36, ST_WHITE);
  DrawNumber(x + 63, y + 26, x + 83, y + 81, n + 2, ST_WHITE);
  Draw_Rect(x + 16, y + 46, x + 63, y + 81, ST_WHITE);
  DrawNumber(x + 16, y + 46, x + 63, y + 81, n + 1, ST_WHITE);
  return 0;
}

// The same brick in a smaller size, with a separate square for the fourth channel. Starting at 1
// the fourth is 4, and starting at 5 it is 8.
int32_t ST_DrawBrick4(const STBox* box, int32_t, int32_t code, const char* word) {
  const int32_t x = box->x1, y = box->y1;
  const int32_t n = code & ST_CH_MASK;
  if (code & ST_CH_FRONT) {
    Draw_ThickLine(x + 27, y + 26, x + 12, y + 41, 32, ST_WHITE);
    DrawNumber(x + 12, y + 26, x + 58, y + 41, n, ST_BLACK);
  } else {
    Draw_SlantBoxH(x + 27, y + 26, x + 12, y + 41, 32, ST_WHITE);
    DrawNumber(x + 12, y + 26, x + 58, y + 41, n, ST_WHITE);
  }
  Draw_SlantBoxV(x + 58, y + 26, x + 43, y + 41, 24, ST_WHITE);
  DrawNumber(x + 43, y + 26, x + 58, y + 64, n + 2, ST_WHITE);
  Draw_Rect(x + 12, y + 41, x + 43, y + 64, ST_WHITE);
  DrawNumber(x + 12, y + 41, x + 43, y + 64, n + 1, ST_WHITE);
  // A brick from the second channel of a group has the group's first channel as its fourth.
  const int32_t fourth = (n == 2 || n == 6) ? n - 1 : n + 3;
  Draw_Rect(x + 56, y + 58, x + 87, y + 81, ST_WHITE);
  DrawNumber(x + 56, y + 58, x + 87, y + 81, fourth, ST_WHITE);
  // The word sits under the front face, to the left of the fourth channel's square.
  // ST_BrickModeWord gives an empty text when no mode is true, and nothing is printed then.
  if (word && *word) {
    if (StatusStyle.smallFont)
      Draw_TextCentered(x + 12, y + 72, x + 43, y + 82, word, 1, ST_WHITE);
    else
      Draw_TextCentered(x + 12, y + 72, x + 43, y + 84, word, 3, ST_WHITE);
  }
  return 0;
}

// ---- Box 97: groups of four ----------------------------------------------------------------------

int32_t ST_RenderProcKeyDme(STObject* box) {
  static STCache<48> cache;
  // From here on everything is read from the cache, not from the box passed in. When the step
  // returns false, the method ends before any drawing.
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  const int32_t highlight = ST_OnTab(kKeyTabMask, kTabProcessedKey);
  ST_DrawFrame(b, highlight, "Proc Key");
  const KeyChannels keys = ChannelsOfPageKey(cache.V(0));
  const int32_t ch = keys.first;
  // Resizer is tested before the channel, so it replaces the symbol even when the key owns
  // channels.
  if (ST_IsTrue(cache.V(kResizerItem))) return ST_DrawWideLabel(b, "Resizer", 0);
  if (ch == 0) return ST_DrawWideLabel(b, "Off", 0);

  // The lowest channel decides the group, and the flags of the other group are then ignored.
  // Channel 6 gives g = 1, first = 5 and j = 2.
  const int32_t g = ch <= 4 ? 0 : 1;
  const int32_t first = 4 * g + 1;  // the group's first channel
  const GroupItems it = ItemsOfGroup(g);
  auto V = [&](int32_t i) { return cache.V(i); };
  auto P = [&](int32_t i) { return ST_PriorityChannel(cache.V(i)); };
  const bool s1 = ST_IsTrue(V(it.s1)), s2 = ST_IsTrue(V(it.s2)), s3 = ST_IsTrue(V(it.s3));
  const int32_t j = ch - first + 1;
  const int32_t* f = &keys.flag[4 * g];
  // Since ch is the lowest flagged channel, the highest set bit of F always belongs to place j.
  // Case 2 can therefore meet only 0x4 to 0x7, and case 4 only 0x1.
  const int32_t F = Pattern(f);
  int32_t m[4];
  // F says which channels the key owns, M which ones the combiner joins. The member index counts
  // channels from 0.
  for (int32_t i = 0; i < 4; ++i) m[i] = DmeCombinerMember(4 * g + i);
  const int32_t M = Pattern(m);
  // In the Ch1-Ch4 group the front channel of a shadowed pair stays outlined.
  auto front_of_pair = [&](int32_t p) { return g ? p + ST_CH_FRONT : p; };
  // Lists of the combined channels by their positions in the group.
  static const char* const kLists[2][6] = {{"1 2", "2 3", "3 4", "1 2 3", "2 3 4", "1 2 3 4"},
                                            {"5 6", "6 7", "7 8", "5 6 7", "6 7 8", "5 6 7 8"}};
  // These names index the columns of kLists and must keep the same order.
  enum { L12, L23, L34, L123, L234, L1234 };
  auto mode_step = [&](int32_t a, int32_t mix, int32_t d, int32_t list) {
    return ST_DrawModeStep(b, V(a), V(mix), V(d), kLists[g][list]);
  };
  auto mark = [&](int32_t* p, int32_t k) {
    // Adds the shadow bit if this priority text names the k-th channel of the group; with first =
    // 5 and k = 2 that is channel 6. The bit is added, not ORed, so a code may be marked only once
    // per draw. The branches below keep to this by being exclusive.
    if ((*p & ST_CH_MASK) == first + k - 1 && (*p & ST_CH_MASK)) *p += ST_CH_SHADOW;
  };
  auto pair_stack = [&](int32_t p1, int32_t p2, bool shadow, bool outlined_front_rule) {
    // A shadowed pair moves back one place and leaves the first empty. An empty p1 may get the
    // front bit without harm, as the stack looks only at the channel bits to decide whether a
    // place is used.
    if (shadow)
      ST_DrawPriorityStack(b, highlight, 0, outlined_front_rule ? front_of_pair(p1) : p1 + ST_CH_FRONT,
                           p2 ? p2 + ST_CH_SHADOW : 0, 0);
    else
      ST_DrawPriorityStack(b, highlight, p1 ? p1 + ST_CH_FRONT : 0, p2, 0, 0);
  };
  const char* word = ST_BrickModeWord(V(it.automatic), V(it.mix), V(it.depth));
  const bool brick = ST_IsTrue(V(it.brick));

  // Each case draws and returns for the channel sets it knows. A break leads to the error label,
  // for example "Error(1) 1010" for a key on channels 1 and 3.
  switch (j) {
    case 1:
      if (F == 0x8) return ST_DrawChannelSquare(b, highlight, ch);
      if (F == 0xC) {
        // If just this pair is combined, the plain item set describes it. If all four are, the
        // plain set belongs to the whole group and the pair has its own items. Another M, such as
        // 0xE, ends in the error label.
        if (M == 0xC) {
          if (mode_step(it.automatic, it.mix, it.depth, L12)) return 0;
          pair_stack(P(it.p1), P(it.p2), s1, true);
          return 0;
        }
        if (M == 0xF) {
          if (mode_step(it.a1, it.m1, it.d1, L12)) return 0;
          pair_stack(P(it.q1), P(it.q2), s1, false);
          return 0;
        }
        break;
      }
      if (F == 0xE) {
        // The brick is chosen before the mode words, so a true mode item can't replace it. The
        // three-channel brick takes the word but doesn't print it.
        if (brick) return ST_DrawBrick3(b, highlight, ch, word);
        if (mode_step(it.automatic, it.mix, it.depth, L123)) return 0;
        int32_t p1 = P(it.p1), p2 = P(it.p2), p3 = P(it.p3);
        // Only one shadow applies, with s1 before s2. The shadowed channel is looked for in the
        // second and third priorities, because the first always gets the front look.
        if (s1) {
          mark(&p2, 2), mark(&p3, 2);
        } else if (s2) {
          mark(&p2, 3), mark(&p3, 3);
        }
        return ST_DrawPriorityStack(b, highlight, p1 ? p1 + ST_CH_FRONT : 0, p2, p3, 0);
      }
      if (F == 0xF) {
        if (brick) return ST_DrawBrick4(b, highlight, ch, word);
        if (mode_step(it.automatic, it.mix, it.depth, L1234)) return 0;
        int32_t p1 = P(it.p1), p2 = P(it.p2), p3 = P(it.p3), p4 = P(it.p4);
        auto shade = [](int32_t* p) {
          if (*p & ST_CH_MASK) *p += ST_CH_SHADOW;
        };
        // With both s1 and s3 true, shadows go by stack place instead of by channel: second and
        // fourth if s12 is false, third and fourth if it is true.
        if (s1 && s3) {
          if (!ST_IsTrue(V(it.s12))) {
            shade(&p2), shade(&p4);
          } else {
            shade(&p3), shade(&p4);
          }
        } else if (s1) {
          mark(&p2, 2), mark(&p3, 2), mark(&p4, 2);
        } else if (s2) {
          mark(&p2, 3), mark(&p3, 3), mark(&p4, 3);
        } else if (s3) {
          mark(&p2, 4), mark(&p3, 4), mark(&p4, 4);
        }
        return ST_DrawPriorityStack(b, highlight, p1 ? p1 + ST_CH_FRONT : 0, p2, p3, p4);
      }
      break;
    case 2:
      if (F == 0x4) return ST_DrawChannelSquare(b, highlight, ch);
      if (F == 0x6) {
        if (mode_step(it.automatic, it.mix, it.depth, L23)) return 0;
        pair_stack(P(it.p1), P(it.p2), s2, true);
        return 0;
      }
      if (F == 0x7) {
        if (brick) return ST_DrawBrick3(b, highlight, ch, word);
        if (mode_step(it.automatic, it.mix, it.depth, L234)) return 0;
        int32_t p1 = P(it.p1), p2 = P(it.p2), p3 = P(it.p3);
        // This set starts at the group's second channel, so s2 shadows channel 3 of the group and
        // s3 channel 4, and s1 isn't consulted.
        if (s2) {
          mark(&p2, 3), mark(&p3, 3);
        } else if (s3) {
          mark(&p2, 4), mark(&p3, 4);
        }
        return ST_DrawPriorityStack(b, highlight, p1 ? p1 + ST_CH_FRONT : 0, p2, p3, 0);
      }
      break;
    case 3:
      if (F == 0x2) return ST_DrawChannelSquare(b, highlight, ch);
      if (F == 0x3) {
        if (M == 0x3) {
          if (mode_step(it.automatic, it.mix, it.depth, L34)) return 0;
          pair_stack(P(it.p1), P(it.p2), s3, true);
          return 0;
        }
        if (M == 0xF) {
          // A nonzero flag for the group's third channel ends the draw with only the frame on
          // screen and still reports success.
          if (DmeCombineFlag[4 * g + 2]) return 0;
          if (mode_step(it.a2, it.m2, it.d2, L34)) return 0;
          pair_stack(P(it.r1), P(it.r2), s3, false);
          return 0;
        }
      }
      break;
    case 4:
      if (F == 0x1) return ST_DrawChannelSquare(b, highlight, ch);
      break;
  }
  DrawErrorLabel(b, ch, f);
  return 0;
}

// ---- Box 98: pairs -----------------------------------------------------------------------------

int32_t ST_RenderProcKeyDmePair(STObject* box) {
  // Twenty-six items: the status, the resizer flag, and six for each of the four pairs.
  static STCache<26> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  const int32_t highlight = ST_OnTab(kKeyTabMask, kTabProcessedKey);
  ST_DrawFrame(b, 0, "Proc Key");
  ST_DrawFrame(b, highlight, "Proc Key");
  const int32_t ch = ChannelsOfPageKey(cache.V(0)).first;
  // Here the resizer flag counts only when the key has no channel, unlike in the box with groups
  // of four.
  if (ch == 0) return ST_DrawWideLabel(b, ST_IsTrue(cache.V(1)) ? "Resizer" : "Off", 0);
  // Channel 5 gives g = 2 and base 12, so its pair reads items 14 to 19.
  const int32_t g = (ch - 1) / 2;
  const int32_t base = 6 * g;
  static const char* const kLists[4] = {"1 2", "3 4", "5 6", "7 8"};
  const int32_t* words = DmePairCombine[g];
  // With both words zero the channel stands alone; only with both set is the pair drawn as
  // combined.
  if (!words[0] && !words[1]) return ST_DrawChannelSquare(b, highlight, ch);
  if (words[0] && words[1]) {
    if (ST_DrawModeStep(b, cache.V(2 + base), cache.V(3 + base), cache.V(4 + base), kLists[g])) return 0;
    // The pair's priority texts are used as they stand, whatever the pair.
    const int32_t p1 = ST_PriorityChannel(cache.V(5 + base)), p2 = ST_PriorityChannel(cache.V(6 + base));
    // The shadowed form leaves the first place empty. The front channel is filled for every pair,
    // whereas the other box keeps it outlined in the first group.
    if (ST_IsTrue(cache.V(7 + base)))
      return ST_DrawPriorityStack(b, highlight, 0, p1 ? p1 + ST_CH_FRONT : 0, p2 ? p2 + ST_CH_SHADOW : 0, 0);
    return ST_DrawPriorityStack(b, highlight, p1 ? p1 + ST_CH_FRONT : 0, p2, 0, 0);
  }
  // One word alone (the dispatcher sets both together): the channel dimmed.
  return ST_DrawChannelSquareDim(b, highlight, ch);
}

// ---- DME Status tables -----------------------------------------------------------------------------

namespace {

constexpr int32_t kTableBanks = build::MeCount + 1;  // P/P, M/E-1 ..
const char* const kBankTexts[6] = {"P/P", "M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5"};
const char* const kSubBankTexts[6] = {"P/P Sub", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "M/E-4 Sub", "M/E-5 Sub"};
const char* const kKeyTexts[8] = {"Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8"};
const char* const kDskTexts[8] = {"DSK1", "DSK2", "DSK3", "DSK4", "DSK5", "DSK6", "DSK7", "DSK8"};
const char* const kNoKey = "---";
const char* const kProcessedKey = "Processed Key";
const char* const kDmeWipe = "DME Wipe";

// Item places of the two layouts: the first key item of each bank (P/P, M/E-1 ...).
struct TableLayout {
  // Each entry is the item of a bank's first key, and the key number is added to it. The on items
  // are tested first; the off items count only while the bank's key transition mode is 1.
  int32_t on[6], off[6], sub;
  int32_t keys[6];  // keys of each bank that have items of their own
  int32_t items;    // items of the box
  int32_t misc;     // banks that have a Misc transition item (1 + bank)
};
// After the status come one Misc item per bank, then blocks of eight key items. With FourMe, M/E-2
// Key3 reads on item 22 + 2 = 24 and off item 62 + 2 = 64. The sub items start right behind the
// last block, so sub equals items.
constexpr TableLayout kNormal = build::FourMe
    ? TableLayout{{6, 14, 22, 30, 38, 0}, {46, 54, 62, 70, 78, 0}, 86, {8, 8, 8, 8, 8, 0}, 86, kTableBanks}
    : TableLayout{{7, 15, 23, 31, 39, 47}, {55, 63, 71, 79, 87, 95}, 103, {8, 8, 8, 8, 8, 8}, 103, kTableBanks};
// The small table has no items of M/E-5: a channel there is named, its type stays Processed Key.
constexpr TableLayout kSmall = {{6, 8, 12, 16, 20, 0}, {24, 26, 30, 34, 38, 0}, 0, {2, 4, 4, 4, 4, 0}, 42, 5};

template <int32_t N>
int32_t RenderDmeTable(STObject* box, STCache<N>* cache, bool with_sub) {
  if (!ST_CacheStep(box, cache)) return -1;
  // The small layout is never used for the table with Sub banks, as it has no sub items.
  const bool small = !with_sub && SystemType == ST_SINGLE_SYSTEM_TYPE && SwrCount >= 1;
  const TableLayout& layout = small ? kSmall : kNormal;
  if constexpr (build::FourMe) {
    // swmenu4 draws the table only once every item of the box (and the Sub transition item of
    // each bank that runs MP2) has a value.
    for (int32_t i = 0; i < layout.items; ++i)
      if (!cache->V(i)[0]) return -1;
    if (with_sub)
      for (int32_t bank = 0; bank < kTableBanks; ++bank)
        if (IsMp2OnMe(bank) == 1 && !cache->V(layout.sub + bank)[0]) return -1;
  }
  const STBox* b = &cache->box;
  const DmeStatusValue status = ST_ParseDmeStatus(cache->V(0));
  DmeChannelRows rows = {};
  for (int32_t n = 0; n < ST_DME_CHANNELS; ++n) {
    rows.flag[n] = (status.flags >> n) & 1u;
    // The table without Sub banks leaves channels 3 and 4 as free rows for this model value, even
    // if the status assigns them.
    if (!with_sub && DmeModelValue[0] == 5 && (n == 2 || n == 3)) continue;
    const char bank_digit = status.bank[n], user_digit = status.user[n];
    if (bank_digit == 'F' && user_digit == 'F') continue;
    // The digit must name a bank that exists in this build; otherwise the row stays free.
    int32_t bank = -1;
    for (int32_t i = 0; i < kTableBanks; ++i)
      if (bank_digit == "012345"[i]) bank = i;
    if (bank < 0) continue;
    // Setting the bank is what makes the row count as used. The type starts as Processed Key and
    // is changed only if a matching item says DME Wipe.
    rows.type[n] = kProcessedKey;
    rows.bank[n] = kBankTexts[bank];
    // User digits 0 to 7 are keys, 8 is the Misc transition and 9 the Sub transition. Other
    // characters leave a row with bank and type but no key.
    const int32_t k = user_digit - '0';
    if (k >= 0 && k <= 7) {
      // In the small layout the third and fourth P/P keys keep an empty key cell and the type
      // Processed Key.
      if (small && bank == 0 && (k == 2 || k == 3)) continue;
      rows.key[n] = bank == 0 ? kDskTexts[k] : kKeyTexts[k];
      // A key beyond the layout's own keys of that bank has no transition items to read.
      if (k >= layout.keys[bank]) continue;
      if (ST_Is(cache->V(layout.on[bank] + k), kDmeWipe))
        rows.type[n] = kDmeWipe;
      else if (KeyTransitionMode[bank == 0 ? MeBank::PgmPst : static_cast<MeBank>(bank - 1)] == 1 &&
               ST_Is(cache->V(layout.off[bank] + k), kDmeWipe))
        rows.type[n] = kDmeWipe;
    } else if (k == 8) {
      rows.key[n] = kNoKey;
      if (bank < layout.misc && ST_Is(cache->V(bank + 1), kDmeWipe)) rows.type[n] = kDmeWipe;
    } else if (k == 9 && with_sub) {
      // Only the table with Sub banks renames the bank here. In the other one a 9 keeps the plain
      // bank name and an empty key cell.
      rows.bank[n] = kSubBankTexts[bank];
      rows.key[n] = kNoKey;
      if (ST_Is(cache->V(layout.sub + bank), kDmeWipe)) rows.type[n] = kDmeWipe;
    }
  }
  return ST_DrawDmeChannelTable(with_sub ? 1 : 0, b, &rows);
}

}  // namespace

int32_t ST_RenderDmeStatus(STObject* box) {
  // Sized for the normal layout, which is also large enough for the 42 items of the small one.
  static STCache<kNormal.items> cache;
  return RenderDmeTable(box, &cache, false);
}

int32_t ST_RenderDmeStatusSub(STObject* box) {
  // The extra items are the Sub transitions, one per bank, read from layout.sub onwards.
  static STCache<kNormal.items + kTableBanks> cache;
  return RenderDmeTable(box, &cache, true);
}

int32_t ST_DrawDmeChannelTable(int32_t layout, const STBox* box, const DmeChannelRows* rows) {
  if (!box || !rows) return -1;
  // The second layout has a wider Bank column for the longer Sub names and is 420 pixels wide in
  // total instead of 400.
  static const int32_t kWidths[2][4] = {{60, 80, 80, 180}, {60, 120, 80, 160}};
  const int32_t* widths = kWidths[layout ? 1 : 0];
  const int32_t total = widths[0] + widths[1] + widths[2] + widths[3];
  constexpr int32_t kFont = 8;
  constexpr int32_t kRowHeight = 25;
  const int32_t x1 = box->x1, y1 = box->y1;
  int32_t left[4];
  left[0] = x1;
  // Each column starts where the previous one ends; the first layout gives offsets 0, 60, 140 and
  // 220.
  for (int32_t c = 1; c < 4; ++c) left[c] = left[c - 1] + widths[c - 1];

  Fill_Rect(x1, y1, x1 + total, y1 + kRowHeight, 0x003241);
  static const char* const kTitles[4] = {"DME", "Bank", "Key", "Type"};
  for (int32_t c = 0; c < 4; ++c) {
    Draw_Text(left[c] + 4, y1 + 4, kTitles[c], kFont, 0xB4FFC8);
    if (c == 0) continue;
    Draw_VLine(left[c] - 2, y1, 26, 0x00141E);
    Draw_VLine(left[c] - 1, y1, 26, 0x00465A);
  }
  struct Look {
    RgbColor fill, sep_dark, sep_light, line_top, line_bottom, ink;
  };
  static const Look kFree = {0x005A6E, 0x003246, 0x328CA0, 0x146E82, 0x00465A, ST_WHITE};
  static const Look kUsed = {0x00C8F0, 0x006E96, 0x32F0FF, 0x14DCF0, 0x00A0D2, ST_BLACK};
  static const Look kFlagged = {0xFF5A6E, 0xC8323C, 0xFF8CA0, 0xFF6E82, 0xE6465A, ST_BLACK};
  for (int32_t n = 0; n < ST_DME_CHANNELS; ++n) {
    // Each row covers 25 pixels: a line at y, the fill from y + 1 to y + 23, and a line at y + 24.
    // Channel 1 starts 26 below the box top and channel 2 at 51, so rows meet without overlapping.
    const int32_t y = y1 + 26 + kRowHeight * n;
    const int32_t yb = y + 24;
    // A null bank marks a free channel. Its flag is ignored then, so a flagged but unassigned
    // channel keeps the free colours and shows only its number.
    const bool used = rows->bank[n] != nullptr;
    const Look& look = !used ? kFree : rows->flag[n] ? kFlagged : kUsed;
    Fill_Rect(x1, y + 1, x1 + total, y + 23, look.fill);
    for (int32_t c = 1; c < 4; ++c) {
      Draw_VLine(left[c] - 2, y, 25, look.sep_dark);
      Draw_VLine(left[c] - 1, y, 25, look.sep_light);
    }
    Draw_HLine(x1, y, total + 1, look.line_top);
    Draw_HLine(x1, yb, total + 1, look.line_bottom);
    char number[8];
    std::snprintf(number, sizeof number, "  %d  ", n + 1);
    Draw_Text(left[0] + 4, y + 4, number, kFont, look.ink);
    if (!used) continue;
    Draw_Text(left[1] + 4, y + 4, rows->bank[n], kFont, look.ink);
    // Key and type may be null on a used row, in which case the cell stays blank.
    if (rows->key[n]) Draw_Text(left[2] + 4, y + 4, rows->key[n], kFont, look.ink);
    if (rows->type[n]) Draw_Text(left[3] + 4, y + 4, rows->type[n], kFont, look.ink);
  }
  return 0;
}
