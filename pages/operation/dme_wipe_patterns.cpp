// The bank DME wipe pattern pages: the DME Wipe tab row, the modifier indexes of the two- and
// three-channel patterns, and the 2ch/3ch page code that subscribes, shows and sends the modifiers.
#include "pages/operation/dme_wipe_patterns.h"

#include <cstdlib>
#include <cstring>

#include "components/knobs.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/operation/dme_wipe_params.h"
#include "pages/operation/me_family.h"

// ---- Descriptors ------------------------------------------------------------------------------------------

const TabRecord MeDmeWipeTabs[] = {
    {ME_DME_WIPE_TAB_1CH, "1ch", 0x11610000, {}},
    {ME_DME_WIPE_TAB_2CH, "2ch", 0x11620000, {}},
    {ME_DME_WIPE_TAB_3CH, "3ch", 0x11630000, {}},
    {ME_DME_WIPE_TAB_EDGE_DIRECTION, "Edge\n/Direction", 0x11640000, {}},
    {ME_DME_WIPE_TAB_MODIFY, "Modify", 0x11650000, {}},
    {ME_DME_WIPE_TAB_SNAPSHOT, "DME Wipe\nSnapshot", 0x11670000, {}},
    {0, nullptr, 0, {}},
};

namespace {

constexpr int32_t kBrick[] = {0, 1, 2, 3, 4, -1};
constexpr int32_t kFrameDelay[] = {4, -1};
constexpr int32_t kFrameRotation[] = {0, 1, 2, 4, -1};
// Index 7 is left out: its place, the third knob of page 1, shows index 2 instead
// (kSharedHeightIndex).
constexpr int32_t kBrick3ch[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, -1};
constexpr int32_t kNone[] = {-1};

constexpr int32_t kModifierIndexes = 10;  // indexes 0..9
constexpr int32_t kKnobsPerPage = 5;
constexpr int32_t kBrick3chPattern = 3601;
constexpr int32_t kSharedHeightIndex = 2;  // page 1's Height is page 0's item
constexpr int32_t kSharedHeightKnob = 0x13;

}  // namespace

const int32_t* DmeWipe_ModifierIndexes(int32_t pattern) {
  // The gaps between the ranges matter: 2812 gives kBrick, while 2805 falls through to kNone. The
  // arrays are static, so the pointer stays valid, and a caller walks it up to the first negative
  // entry.
  if ((pattern >= 2801 && pattern <= 2804) || (pattern >= 2811 && pattern <= 2814)) return kBrick;
  if (pattern >= 2851 && pattern <= 2854) return kFrameDelay;
  if (pattern >= 2861 && pattern <= 2864) return kFrameRotation;
  if (pattern == kBrick3chPattern) return kBrick3ch;
  return kNone;
}

// ---- Page code ------------------------------------------------------------------------------------------

DmeWipe2chStateRecord DmeWipe2chState = {};

namespace {

DmeWipe2chStateRecord& S = DmeWipe2chState;

// Text without a leading number, the empty pattern included, reads as 0, which matches no range
// and so has no modifiers.
int32_t StoredPattern() { return std::atoi(S.pattern); }

// Sends one command for each index of the stored pattern, with word as its verb. For "3601" that
// is nine commands, 0 to 6, 8 and 9; an empty pattern sends none. It reads S.pattern, so a remove
// has to run before that text is replaced.
void ModifierItems(const char* word) {
  if (S.pattern[0] == '\0') return;
  for (const int32_t* i = DmeWipe_ModifierIndexes(StoredPattern()); *i >= 0; ++i)
    Net_SendCommandF("%s %s@DME Wipe@PatternModifier@1@%s@%d", word, S.prefix, S.pattern, *i);
}

// The modifier index of knob position (1..5) or panel knob (0..4) on the knob page shown, -1 for
// one that names no modifier.
int32_t IndexAt(int32_t slot) {
  // Page 0 maps slots 0..4 to indexes 0..4 and page 1 maps them to 5..9: slot 3 of page 1 is 5 * 1
  // + 3 = 8. Pattern 3601 makes an exception of slot 2 there, which would be 7 and goes back to 2.
  const int32_t page = NB_GetPage();
  if (slot < 0 || slot >= kKnobsPerPage) return -1;
  if (StoredPattern() == kBrick3chPattern && page == 1 && slot == kSharedHeightIndex) return kSharedHeightIndex;
  const int32_t index = kKnobsPerPage * page + slot;
  return index >= 0 && index < kModifierIndexes ? index : -1;
}
// The low four bits of a knob id count from 1 on both pages: 0x13 gives slot 2, and an id ending
// in 0 gives -1, which IndexAt refuses.
int32_t IndexOfKnob(int32_t id) { return IndexAt((id & 15) - 1); }

int32_t OnModifierValue(const char* path, const char* value) {
  constexpr int32_t kParts = 6;
  char copy[ME_PATH_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  // One slot more than a valid path needs, so that a path with too many parts does not pass for
  // one of six.
  char* part[kParts + 1];
  if (Split_Path(copy, part, kParts + 1) != kParts) return -1;
  const char* index_text = part[5];
  // Exactly one digit is accepted, so the index is 0..9 without further checks.
  if (index_text[0] < '0' || index_text[0] > '9' || index_text[1] != '\0') return -2;
  const int32_t index = index_text[0] - '0';
  // A late value of a pattern that is no longer selected would otherwise move the knobs of the new
  // one.
  if (std::strcmp(part[4], S.pattern) != 0) return -3;
  const double v = std::atof(value);
  switch (NB_GetPage()) {
    case 0:
      if (index <= 4) NB_SetVar(index + 1, v);
      break;
    case 1:
      if (StoredPattern() == kBrick3chPattern && index == kSharedHeightIndex) NB_SetVar(kSharedHeightKnob, v);
      else if (index >= 5) NB_SetVar(0x11 + index - 5, v);
      break;
    default: break;
  }
  return 0;
}

void OnValue(const char* path, const char* value) {
  if (std::strstr(path, "Panel@Common@Knob")) {
    const int32_t index = IndexAt(DmeWipe_PanelKnob(path));
    int32_t clicks = 0;
    if (index < 0 || !DmeWipe_PanelClicks(value, &clicks)) return;
    Net_SendCommandF("put %s@DME Wipe@PatternModifier@1@%s@%d#diff%s", S.prefix, S.pattern, index,
                     DmeWipe_Number(DmeWipe_PanelStep(clicks)).text);
    return;
  }
  if (std::strstr(path, "Pattern Select")) {
    // The order matters: the old pattern's items are removed while S.pattern still names them,
    // then the new text is stored and its items are added.
    ModifierItems("remove");
    SafeStrCopy(S.pattern, value, sizeof S.pattern);
    ModifierItems("add");
    return;
  }
  if (std::strstr(path, "PatternModifier")) {
    OnModifierValue(path, value);
    return;
  }
  if (std::strstr(path, "DME Wipe Sub Enable") && PageId_Category(0) == 2 && !MeValue_True(value))
    ModifierItems("remove");
}

}  // namespace

int32_t MeDmeWipe2ch_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(reinterpret_cast<const char*>(a), MeText(b));
      break;
    case LMSG_KNOBFVAR: {
      if (c == 0) break;
      const int32_t index = IndexOfKnob(static_cast<int32_t>(a));
      if (index < 0) break;
      Net_SendCommandF("put %s@DME Wipe@PatternModifier@1@%s@%d#%s", S.prefix, S.pattern, index,
                       DmeWipe_Number(DmeKnob_Value(b)).text);
      break;
    }
    case LMSG_KNOBDEFAULT: {
      const int32_t index = IndexOfKnob(static_cast<int32_t>(a));
      if (index >= 0) Net_SendCommandF("default %s@DME Wipe@PatternModifier@1@%s@%d", S.prefix, S.pattern, index);
      break;
    }
    default: break;
  }
  return 0;
}

int32_t MeDmeWipe2ch_Create(int32_t on) {
  if (!on) {
    Net_SendCommandF("remove %s@DME Wipe@Pattern Select@Pattern", S.prefix);
    ModifierItems("remove");
    // Cleared last, since ModifierItems needs the text; the next visit then starts with nothing to
    // remove.
    S.pattern[0] = '\0';
    return 1;
  }
  DmeWipe_BankName(S.prefix, sizeof S.prefix);
  Net_SendCommandF("add %s@DME Wipe@Pattern Select@Pattern", S.prefix);
  return 0;
}

const PageProcPair MeDmeWipe2chPair = {MeDmeWipe2ch_Proc, MeDmeWipe2ch_Create};
