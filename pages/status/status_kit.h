// The drawing kit of the status boxes: frames, centre symbols, labels and row tables in the common
// 100 x 90 look, the display-style settings they obey, and the renderers' cache convention.
#pragma once
#include <cstdint>
#include <cstring>

#include "components/status_boxes.h"
#include "core/build_config.h"
#include "kit/draw.h"

struct SDL_Surface;

// Display-style settings; only the status style test page changes them.
struct StatusStyleSettings {
  int32_t smallFont;   // font 1 and pad 6 instead of font 3 and pad 8 (titles stay in font 3)
  int32_t background;  // passed by the test boxes as their highlight flag
  int32_t invert;      // passed by the test boxes as their invert flag
  int32_t greyOut;     // the test boxes are dimmed
  int32_t red, green, blue;  // bg inside highlighted frames and under their dim overlays
  int32_t dimAlpha;    // alpha (low 8 bits) of every dim overlay
  int32_t imageX, imageY;    // added to wipe-pattern image places and to the top of the dim area
};
extern StatusStyleSettings StatusStyle;
constexpr StatusStyleSettings ST_DefaultStyle = {0, 0, 0, 0, 0, 0, 0, 200, 0, 0};

// Colours of the look.
constexpr RgbColor ST_OUTER_FRAME = 0x100E18;
constexpr RgbColor ST_FRAME_HIGHLIGHT = 0xE48B1B;
constexpr RgbColor ST_FRAME_PLAIN = 0x4D4D4D;
constexpr RgbColor ST_WHITE = 0xFFFFFF;
constexpr RgbColor ST_BLACK = 0x000000;

// The system type on which the M/E split rules apply (key counts, split labels).
constexpr int32_t ST_SPLIT_SYSTEM_TYPE = build::FourMe ? 2048 : 1024;
// The system type without MP2 and sub wipe functions.
constexpr int32_t ST_SINGLE_SYSTEM_TYPE = 256;

// Composed label texts (centre, bottom, rows) hold at most 15 characters.
constexpr int32_t ST_LABEL_SIZE = 16;

// Formats a composed label, cut to the 15 characters a label holds.
int32_t ST_FormatLabel(char* out, const char* format, ...) __attribute__((format(printf, 2, 3)));

RgbColor ST_Background();  // bg of the style settings
int32_t ST_Font();         // 3, or 1 with the small-font style
int32_t ST_Pad();          // 8, or 6 with the small-font style

// Parameter block of the row tables.
constexpr int32_t ST_TABLE_ROWS = 8;
struct StatusRowTable {
  uint32_t n;  // rows, at most 8
  const char* labels[ST_TABLE_ROWS];
  const char* values[ST_TABLE_ROWS];
  uint32_t invert[ST_TABLE_ROWS];  // the value is drawn black on a white bar
  uint32_t dim[ST_TABLE_ROWS];     // an alpha overlay darkens the value
  uint32_t keyBeyond[ST_TABLE_ROWS];  // Key Assign tables: key i + 1 lies beyond the bank's count
  uint32_t highlight;              // dim overlays use bg instead of black
  int32_t valueColumn[2];          // written by the value tables: left and right x, relative to x1
};

// Renderer cache: the rectangle and the value texts (items 0 .. N-1) of the box a renderer drew
// last, so a box whose page was just built shows that state until its own values arrive.
template <int32_t N>
struct STCache {
  static_assert(N >= 1 && N <= ST_ITEMS, "a renderer reads at most the box's items");
  int32_t valid;
  STBox box;
  char value[N][ST_TEXT_SIZE];
  const char* V(int32_t i) const { return (i >= 0 && i < N) ? value[i] : ""; }
};

int32_t ST_HasValues(const STObject* box);

// The cache step: with values in the box, the box becomes the copy; without, the copy stays. False
// when there is nothing to draw (no values and no copy yet).
template <int32_t N>
bool ST_CacheStep(const STObject* box, STCache<N>* cache) {
  if (!box || !cache) return false;
  if (!ST_HasValues(box)) return cache->valid != 0;
  cache->box = *box;
  for (int32_t i = 0; i < N; ++i) std::memcpy(cache->value[i], box->value[i], ST_TEXT_SIZE);
  cache->valid = 1;
  return true;
}

int32_t ST_DrawFrame(const STBox* box, int32_t highlight, const char* title);
int32_t ST_DrawTitle(const STBox* box, const char* title);
int32_t ST_DrawCenterLabel(const STBox* box, const char* text, int32_t invert);
int32_t ST_DrawCenterImage(const STBox* box, SDL_Surface* image, const char* text);
int32_t ST_DrawBottomLabel(const STBox* box, const char* text, int32_t invert);
int32_t ST_DrawWideLabel(const STBox* box, const char* text, int32_t invert);
int32_t ST_DrawValueTable(const STBox* box, StatusRowTable* table);
int32_t ST_DrawTwoColumnTable(const STBox* box, StatusRowTable* table);
int32_t ST_DrawTextRows(const STBox* box, StatusRowTable* table);
int32_t ST_DrawDim(const STBox* box, int32_t highlight);
// Dims the rows of an 8-row key table from a key priority list (value 0 of a priority box) and its
// key group mode (value 1). 0, or -1 for a list without 8 fields.
int32_t ST_MarkKeyPriorityDim(const char* priority_list, const char* key_group,
                              StatusRowTable* table, int32_t level);
// Fills an 8-row key priority table from the same two values: the positions as labels, each key
// in the row of its position (K5-K8 below K1-K4 unless the group mode or a missing switcher says
// otherwise) and the dimmed rows. row_of_key (8 entries, or null) gets the row of each key, -1 for a
// key without a position. 0, or -1 for a list without 8 fields.
int32_t ST_FillKeyPriorityTable(const char* priority_list, const char* key_group,
                                StatusRowTable* table, int32_t* row_of_key);
int32_t ST_DrawEmptySquare(int32_t x, int32_t y);
int32_t ST_UpdateBoxRect(const STBox* box);
int32_t ST_RenderEmpty(STObject* box);

// Wipe-pattern picture n (1 to 3999), null for any other number or a picture not loaded.
SDL_Surface* ST_PatternImage(int32_t number);
// The picture of a transition's pattern number: numbers above 7000 name the same pictures 6000
// lower; null as ST_PatternImage.
SDL_Surface* ST_TransitionPatternImage(int32_t number);
// The panel's name of the crosspoint source in a value (a number 1 to 300; the key-source map when
// the value contains "KeySrc"), null outside 1 to 300, "" when the panel has no name for it.
const char* ST_SourceName(const char* value);
// The page on screen. ST_OnTab: 1 when (page AND mask) equals the tab, written with top nibble 1,
// or the same tab with top nibble 8. ST_PageKey: the key nibble (bits 20-23). ST_PageIsMp2Side:
// 1 for the MP2 side of a bank (areas 0x15-0x18, 0x85 ...). ST_TitleBankRow: the bank that the
// first title part names ("M/E-1" ... as 0 ..., "PGM/PST" last), -1 for none.
int32_t ST_OnTab(uint32_t mask, uint32_t tab);
int32_t ST_PageKey();
int32_t ST_PageIsMp2Side();
int32_t ST_TitleBankRow();
// The frames per second of time-code rate texts (never 0).
int32_t ST_FrameRate();
// A transition rate as a label: "[ss:ff]" of the frame count with time-code display, else the rate
// text in three places ("[%3s]").
void ST_RateText(char* out, const char* rate, bool timecode);

// swmenu4: 1 when the key of the page on screen (bank and key from its title) has processed-key
// pages in MeKeyFlagTable; always 1 in swmenu5.
int32_t ST_KeyHasProcessedKeyPages();
// 1 when the text is exactly "true".
inline int32_t ST_IsTrue(const char* text) { return text && std::strcmp(text, "true") == 0; }
inline int32_t ST_Is(const char* text, const char* word) { return text && std::strcmp(text, word) == 0; }
