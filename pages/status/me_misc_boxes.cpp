// The M/E Misc status row: background transition, video process, the two key priority lists and
// the keys that each PGM bus carries.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/devices.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/text.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

namespace {

// A Misc box lights while its own Misc page is shown, on either side.
constexpr uint32_t kMiscTabMask = 0xF0FF0000u;
// The mask drops the second hex digit, where the areas differ: pages 0x11710000 and 0x15710000
// both reduce to 0x10710000 and light the same box.
constexpr uint32_t kTabTransition = 0x10710000u;
constexpr uint32_t kTabVideoProcess = 0x10720000u;
constexpr uint32_t kTabKeyPriority = 0x10730000u;
constexpr uint32_t kTabNextKeyPriority = 0x10740000u;
constexpr uint32_t kTabKeyAssign = 0x10750000u;

constexpr size_t kPgmListChars = 256;
constexpr int32_t kPgmListFields = 10;
constexpr size_t kPgmNameSize = 16;

// The dimming colour follows the ground it is laid on: the style background in a lit box, black
// otherwise.
RgbColor DimColour(int32_t highlight) { return highlight ? ST_Background() : ST_BLACK; }
int32_t DimAlpha() { return StatusStyle.dimAlpha & 0xFF; }

// The bank (0 P/P, 1.. M/E-1 ..) that the first title part names; 0 for any other title.
int32_t TitleBankIndex() {
  // Title rows count the M/Es from 0 with P/P last, at MeCount, while IsMp2OnMe takes P/P as 0.
  // Row 0 therefore becomes 1, and row MeCount becomes 0.
  const int32_t row = ST_TitleBankRow();
  if (row < 0 || row == build::MeCount) return 0;
  return row + 1;
}

int32_t RenderPriority(STObject* box, STCache<2>* cache, const char* title, uint32_t tab) {
  if (!ST_CacheStep(box, cache)) return -1;
  const STBox* b = &cache->box;
  const int32_t highlight = ST_OnTab(kMiscTabMask, tab);
  ST_DrawFrame(b, highlight, title);
  StatusRowTable table = {};
  table.highlight = static_cast<uint32_t>(highlight);
  // The row-of-key output is not requested, since a Misc page belongs to no single key and inverts
  // no row.
  if (ST_FillKeyPriorityTable(cache->V(0), cache->V(1), &table, nullptr) != 0) return -1;
  return ST_DrawTwoColumnTable(b, &table);
}

// The box has a single item, a comma list for one PGM bus: field 0 names bank and bus, fields 2 to
// 9 tell whether keys 1 to 8 are enabled. The decoded text goes to PgmKeyText, from which both
// rows are drawn.
int32_t RenderKeyAssign(STObject* box, STCache<1>* cache, int32_t first_bus) {
  if (!ST_CacheStep(box, cache)) return -1;
  const STBox* b = &cache->box;
  const int32_t highlight = ST_OnTab(kMiscTabMask, kTabKeyAssign);
  ST_DrawFrame(b, highlight, "Key Assign");
  static const char* const kBankNames[6] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
  static const char* const kBuses[PGM_BUSES] = {"PGM1", "PGM2", "PGM3", "PGM4"};
  static const char* const kLabels[PGM_BUSES] = {"1", "2", "3", "4"};
  const int32_t bank = ST_PgmBankOfPage();
  const char* bank_name = bank == build::MeCount ? kBankNames[5] : kBankNames[bank];

  char copy[kPgmListChars];
  // The split works on a copy, so the cached text stays whole; a longer value is cut to the
  // buffer.
  SafeStrCopy(copy, cache->V(0), sizeof copy);
  char* fields[kPgmListFields];
  // A list with another field count, or for another bank, changes nothing, and the rows show the
  // texts kept from earlier values.
  if (Split_Commas(copy, fields, kPgmListFields) == kPgmListFields && std::strstr(fields[0], bank_name)) {
    // Each box looks for its own two buses and updates the one that field 0 names; the other keeps
    // its text.
    for (int32_t q = first_bus; q < first_bus + 2; ++q) {
      char name[kPgmNameSize];
      std::snprintf(name, sizeof name, "%s %s", bank_name, kBuses[q]);
      if (!std::strstr(fields[0], name)) continue;
      char* entry = PgmKeyText[bank][q];
      bool any = false;
      for (int32_t k = 1; k <= 8; ++k) {
        const bool on = std::strcmp(fields[k + 1], "Enable") == 0;
        // Keys 1 to 4 go to positions 1 to 4 and keys 5 to 8 to positions 7 to 10, the second
        // line; positions 5 and 6 between them are left as they are. With keys 1 and 6 enabled,
        // position 1 holds '1' and position 8 holds '6'. A disabled key leaves a blank, so digits
        // keep their columns.
        entry[k <= 4 ? k : k + 2] = on ? static_cast<char>('0' + k) : ' ';
        any = any || on;
      }
      entry[0] = any ? 'K' : ' ';
      break;
    }
  }

  StatusRowTable table = {};
  table.n = 2;
  table.highlight = static_cast<uint32_t>(highlight);
  // PgmKeyText counts P/P as MeCount, IsMp2OnMe as 0, hence the conversion. Both rows are dimmed
  // unless the answer is 1.
  const int32_t mp2 = IsMp2OnMe(bank == build::MeCount ? 0 : bank + 1) == 1;
  for (int32_t r = 0; r < 2; ++r) {
    table.labels[r] = kLabels[first_bus + r];
    table.values[r] = PgmKeyText[bank][first_bus + r];
    table.dim[r] = mp2 ? 0 : 1;
  }
  if (SystemType == ST_SPLIT_SYSTEM_TYPE) {
    const int32_t row = ST_TitleBankRow();
    const int32_t keys = row >= 0 ? MeKeyCount[row] : 8;
    // Entry i stands for key i + 1: with two keys on the M/E, entries from 2 on are set. A title
    // without a bank row counts as eight keys.
    for (int32_t i = 0; i < ST_TABLE_ROWS; ++i) table.keyBeyond[i] = i >= keys ? 1 : 0;
  }
  return ST_DrawKeyAssignTable(b, &table);
}

}  // namespace

int32_t ST_RenderMeTransition(STObject* box) {
  // Items: 0 to 5 the type flags, 6 to 11 the rate of each type in the same order, 12 and 13 the
  // pattern numbers of the two wipe types, 14 the rate display, 15 the clip name.
  static STCache<16> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  const int32_t highlight = ST_OnTab(kMiscTabMask, kTabTransition);
  ST_DrawFrame(b, highlight, "Transition");
  const char* clip = cache.V(15);
  // A clip name with "FM" in it replaces the whole transition display, so the type flags are not
  // looked at. A name outside the four listed pairs leaves the upper line blank above "Clip".
  if (std::strstr(clip, "FM")) {
    static const char* const kClips[] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
    const char* label = "";
    for (const char* c : kClips)
      if (std::strcmp(clip, c) == 0) label = c;
    const int32_t x = b->x1, y = b->y1, font = ST_Font();
    Draw_Rect(x + 26, y + 26, x + 73, y + 61, ST_WHITE);
    Draw_TextCentered(x + 26, y + 23, x + 73, y + 58, label, font, ST_WHITE);
    Draw_TextCentered(x + 26, y + 34, x + 73, y + 69, "Clip", font, ST_WHITE);
    return 0;
  }
  int32_t type = -1;
  // The first true flag wins, so the order of the items is their precedence; with none true the
  // box ends with -1 after its frame.
  for (int32_t i = 0; i < 6 && type < 0; ++i)
    if (ST_IsTrue(cache.V(i))) type = i;
  if (type < 0) return -1;
  const bool timecode = ST_Is(cache.V(14), "Timecode");
  char bottom[ST_LABEL_SIZE] = {};
  if (type <= 3) {
    static const char* const kCentres[4] = {"Mix", "Nam", "Super\nMix", "Pst Col\nMix"};
    ST_DrawCenterLabel(b, kCentres[type], 0);
    ST_RateText(bottom, cache.V(6 + type), timecode);
  } else {
    // Type 4 pairs pattern item 12 with rate item 10, and type 5 pairs item 13 with item 11.
    const char* number = cache.V(type == 4 ? 12 : 13);
    const char* rate = cache.V(type == 4 ? 10 : 11);
    char rate_text[ST_LABEL_SIZE];
    ST_RateText(rate_text, rate, timecode);
    ST_FormatLabel(bottom, "%s %s", number, rate_text);
    if (SDL_Surface* image = ST_TransitionPatternImage(std::atoi(number)))
      ST_DrawCenterImage(b, image, nullptr);
  }
  ST_DrawBottomLabel(b, bottom, 0);
  return 0;
}

int32_t ST_RenderMeVideoProcess(STObject* box) {
  static STCache<5> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  const int32_t highlight = ST_OnTab(kMiscTabMask, kTabVideoProcess);
  ST_DrawFrame(b, highlight, "Video Proc");
  StatusRowTable table = {};
  table.n = 2;
  table.highlight = static_cast<uint32_t>(highlight);
  const int32_t bank = TitleBankIndex();
  // The fifth item, Utility 3, counts just while MP2 is on for this bank; otherwise its value is
  // ignored.
  const int32_t considered = IsMp2OnMe(bank) == 1 ? 5 : 4;
  // Items 0 and 1 set the background bits, items 2 to 4 the utility bits, and the sums index the
  // name tables. Items 2 and 4 true give 1 + 4 = 5, "Utility 1,3".
  static const int32_t kBits[5] = {1, 2, 1, 2, 4};
  int32_t background = 0, utility = 0;
  for (int32_t i = 0; i < considered; ++i)
    if (ST_IsTrue(cache.V(i))) (i < 2 ? background : utility) |= kBits[i];
  static const char* const kBackground[4] = {"Bkgd", "Bkgd A", "Bkgd B", "Bkgd A,B"};
  static const char* const kUtility[8] = {"Utility",     "Utility 1",   "Utility 2",   "Utility 1,2",
                                          "Utility 3",   "Utility 1,3", "Utility 2,3", "Utility 1,2,3"};
  table.labels[0] = kBackground[background];
  table.dim[0] = background == 0;
  if (utility == 0) {
    table.labels[1] = kUtility[0];
    table.dim[1] = 1;
  } else {
    // A single system shows the plain word "Utility", and the undimmed row tells that it is on.
    table.labels[1] = SystemType == ST_SINGLE_SYSTEM_TYPE ? kUtility[0] : kUtility[utility];
  }
  return ST_DrawTextRows(b, &table);
}

int32_t ST_RenderMeKeyPriority(STObject* box) {
  // The current and the next priority lists each need a cache of their own, as their items hold
  // different values.
  static STCache<2> cache;
  return RenderPriority(box, &cache, "Priority", kTabKeyPriority);
}

int32_t ST_RenderMeNextKeyPriority(STObject* box) {
  static STCache<2> cache;
  return RenderPriority(box, &cache, "Next Priority", kTabNextKeyPriority);
}

int32_t ST_RenderPgmKeyAssign12(STObject* box) {
  static STCache<1> cache;
  return RenderKeyAssign(box, &cache, 0);
}

int32_t ST_RenderPgmKeyAssign34(STObject* box) {
  static STCache<1> cache;
  return RenderKeyAssign(box, &cache, 2);
}

// Besides drawing, this writes the value column's left and right edges, relative to the box, back
// into the table.
int32_t ST_DrawKeyAssignTable(const STBox* box, StatusRowTable* table) {
  if (!box || !table) return -1;
  const bool small = StatusStyle.smallFont != 0;
  const int32_t font = ST_Font();
  const int32_t p = ST_Pad();
  const uint32_t n = table->n < ST_TABLE_ROWS ? table->n : ST_TABLE_ROWS;
  int32_t widest_label = 0, widest_value = 0;
  for (uint32_t i = 0; i < n; ++i) {
    if (table->labels[i] && *table->labels[i])
      widest_label = std::max(widest_label, Text_Extent(table->labels[i], font) & 0xFFFF);
    if (table->values[i] && *table->values[i])
      widest_value = std::max(widest_value, Text_Extent(table->values[i], font) & 0xFFFF);
  }
  // The column positions follow the widest label and value. A label 7 wide with padding 4 ends at
  // 10 + 7 + 2 = 19, and values start at 27. The caps of 45 and box width less 15 keep long texts
  // from pushing the columns out.
  const int32_t lr = std::min(10 + widest_label + p / 2, 45);
  const int32_t vl = lr + 2 * p;
  const int32_t vr = std::min(vl + widest_value + p / 2, box->x2 - box->x1 - 15);
  table->valueColumn[0] = vl;
  table->valueColumn[1] = vr;
  const int32_t x = box->x1;
  const RgbColor dim = DimColour(static_cast<int32_t>(table->highlight));
  const int32_t key_width = Text_Extent("k", 3) & 0xFFFF;
  for (uint32_t i = 0; i < n; ++i) {
    // Rows are 30 pixels apart, because a value takes two lines: keys 1 to 4 above keys 5 to 8.
    const int32_t y = box->y1 + 22 + 30 * static_cast<int32_t>(i);
    const int32_t text_bottom = y + (small ? 10 : 12);
    if (table->labels[i] && *table->labels[i]) {
      Draw_TextCentered(x + 10, y, x + lr, text_bottom, table->labels[i], font, ST_WHITE);
      Draw_TextCentered(x + lr, y, x + vl, text_bottom, ":", font, ST_WHITE);
    }
    const bool has_value = table->values[i] && *table->values[i];
    if (has_value) {
      if (table->invert[i]) {
        Fill_Rect(x + vl, y - 2, x + vr, y + (small ? 9 : 11), ST_WHITE);
        Draw_TextMono(x + vl, y, 7, table->values[i], font, ST_BLACK);
      } else {
        Draw_TextMono(x + vl, y, 7, table->values[i], font, ST_WHITE);
      }
    }
    const int32_t both_lines = y + (small ? 24 : 26);
    // The dimming covers both lines of the value but not its label, and follows the text so that
    // it lies over it.
    if (table->dim[i]) Fill_RectAlpha(x + vl, y - 2, x + vr, both_lines, dim, DimAlpha());
    if (!small && SystemType == ST_SPLIT_SYSTEM_TYPE && !table->dim[i]) {
      // Entry 4 stands for key 5: when it is beyond the count, so are keys 6 to 8, and the whole
      // second line is dimmed.
      if (table->keyBeyond[4]) Fill_RectAlpha(x + vl, y + 11, x + vr, y + 26, dim, DimAlpha());
      // Keys 2 to 4 beyond the count: their digits on the first line (keys 5 to 8 are dimmed with
      // the second line above), so one lower edge serves both rows.
      for (int32_t j = 1; j <= 3; ++j) {
        if (!table->keyBeyond[j]) continue;
        // The strip runs from the first missing key to the column's right edge, so one is enough;
        // a second would darken the overlap again. With two keys, j is 2 and the strip starts
        // three key widths in, past 'K', '1' and '2'.
        Fill_RectAlpha(x + vl + (j + 1) * key_width, y - 2, x + vr, y + 11, dim, DimAlpha());
        break;
      }
    }
    // This dims the second line of a row with a value whatever the font size or system type,
    // unlike the block above.
    if (has_value && Swr_IsPresent()) Fill_RectAlpha(x + vl, y + 11, x + vr, both_lines, dim, DimAlpha());
  }
  return 0;
}
