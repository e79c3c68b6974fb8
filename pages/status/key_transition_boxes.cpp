// The key's ON and OFF transition boxes and the M/E key priority box of the key set.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/status/renderers.h"
#include "pages/status/status_kit.h"

namespace {

// The Transition tab of a key page lights both transition boxes.
constexpr uint32_t kKeyTabMask = 0xF00F0000u;
constexpr uint32_t kTabTransition = 0x10060000u;

constexpr int32_t kPriorityKeys = 8;

// Items of a transition box: 0 type, 1 wipe pattern, 2 DME wipe pattern, 3-5 mix, wipe and DME
// wipe rates, 6 the rate display.
int32_t RenderTransition(STObject* box, STCache<7>* cache, const char* title, bool off_box) {
  // The cache comes from the caller, because the On and Off boxes share this code but must keep
  // their values apart.
  if (!ST_CacheStep(box, cache)) return -1;
  const STBox* b = &cache->box;
  const int32_t highlight = ST_OnTab(kKeyTabMask, kTabTransition);
  ST_DrawFrame(b, highlight, title);
  const char* type = cache->V(0);
  const char* display = cache->V(6);
  const char* centre = nullptr;
  char bottom[ST_LABEL_SIZE] = {};
  int32_t pattern = 0;
  bool pattern_type = false;
  // Sets the bottom text, the pattern number and the pattern flag together for both wipe types.
  // Pattern "12" at rate "30" reads "12 [30]" unless the display is Timecode, where ST_RateText
  // formats the rate.
  auto pattern_bottom = [&](const char* number, const char* rate) {
    char rate_text[ST_LABEL_SIZE];
    if (ST_Is(display, "Timecode")) {
      ST_RateText(rate_text, rate, true);
    } else {
      ST_FormatLabel(rate_text, "[%s]", rate);
    }
    ST_FormatLabel(bottom, "%s %s", number, rate_text);
    pattern = std::atoi(number);
    pattern_type = true;
  };
  if (ST_Is(type, "Cut")) {
    centre = "Cut";
  } else if (ST_Is(type, "Mix")) {
    centre = "Mix";
    ST_RateText(bottom, cache->V(3), ST_Is(display, "Timecode"));
  } else if (ST_Is(type, "Wipe")) {
    pattern_bottom(cache->V(1), cache->V(4));
  } else if (ST_Is(type, "DME Wipe")) {
    pattern_bottom(cache->V(2), cache->V(5));
  }
  // A pattern number without an image leaves the centre empty, and the number remains readable in
  // the bottom label.
  if (pattern_type) {
    if (SDL_Surface* image = ST_TransitionPatternImage(pattern))
      ST_DrawCenterImage(b, image, nullptr);
  } else {
    ST_DrawCenterLabel(b, centre, 0);
  }
  ST_DrawBottomLabel(b, bottom, 0);
  // The Off box is dimmed unless the page's bank has a nonzero KeyTransitionMode. The bank lookup
  // must stay first in the condition: it fills in bank, which indexes the array once the lookup
  // has succeeded.
  if (off_box) {
    MeBank bank;
    const bool separate = MeBank_FromTopByte(CurrentPageId >> 24, &bank) && KeyTransitionMode[bank] != 0;
    if (!separate) ST_DrawDim(b, highlight);
  }
  return 0;
}

// The key (1-4) of a key page of the main side, or 5-8 on the MP2 side; 0 for other pages.
int32_t PageOwnKey() {
  // The page splits into area (top byte), key (next hex digit) and the rest. 0x11230000 is area
  // 0x11, key 2; the same key digit in area 0x15 gives 6. With FourMe set, areas 0x82 and 0x86
  // have no keys.
  const uint32_t page = CurrentPageId;
  const uint32_t area = page >> 24;
  bool main_side = false;
  switch (area) {
    case 0x11: case 0x12: case 0x13: case 0x14: case 0x81: main_side = true; break;
    case 0x82: if (build::FourMe) return 0; main_side = true; break;
    case 0x15: case 0x16: case 0x17: case 0x18: case 0x85: break;
    case 0x86: if (build::FourMe) return 0; break;
    default: return 0;
  }
  for (uint32_t k = 1; k <= 4; ++k) {
    // The range ends at 0x99999, so for key 2 of area 0x11 it runs from 0x11200000 to 0x11299999.
    const uint32_t low = (area << 24) | (k << 20);
    if (page >= low && page <= low + 0x99999u) return static_cast<int32_t>(main_side ? k : k + 4);
  }
  return 0;
}

}  // namespace

int32_t ST_RenderKeyOnTransition(STObject* box) {
  static STCache<7> cache;
  return RenderTransition(box, &cache, "On Trans", false);
}

int32_t ST_RenderKeyOffTransition(STObject* box) {
  static STCache<7> cache;
  return RenderTransition(box, &cache, "Off Trans", true);
}

int32_t ST_RenderKeyPriority(STObject* box) {
  static STCache<2> cache;
  if (!ST_CacheStep(box, &cache)) return -1;
  const STBox* b = &cache.box;
  ST_DrawFrame(b, 0, "Priority");
  StatusRowTable table = {};
  int32_t row_of_key[kPriorityKeys];
  // The call also records the row of each key, indexed by key number less one; a negative entry
  // means that the key has no row.
  if (ST_FillKeyPriorityTable(cache.V(0), cache.V(1), &table, row_of_key) != 0) return -1;
  const int32_t own = PageOwnKey();
  // Inverts the row of the key whose page is open. On a page without a key, or for a key without a
  // row, nothing is inverted.
  if (own >= 1 && row_of_key[own - 1] >= 0) table.invert[row_of_key[own - 1]] = 1;
  return ST_DrawTwoColumnTable(b, &table);
}
