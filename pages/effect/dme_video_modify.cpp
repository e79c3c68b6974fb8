// The DME Video Modify and Freeze pages: their buttons, the Defocus/Blur knob tables and the Mask
// list, then the page code (the model rules, the separate-modes Defocus/Blur switches with their
// knob tables, the Mask pattern knob, the Freeze timing rules).
#include "pages/effect/dme_video_modify.h"

#include <cstdio>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "pages/effect/dme_frame.h"

// ---- Buttons, knobs and list --------------------------------------------------------------------------------

namespace {
constexpr const char* kMaskJump = "#41270000";
// The Mask Position/Size knob table (with the pattern knob, id 5).
constexpr int32_t kMaskPositionSizeKnobs = 75;
}  // namespace

const ButtonRecord DmeDefocusBlurButtons[] = {
    DmeToggle(17, "Defocus", "~@Defocus#*"),
    DmeToggle(18, "Clean\nDefocus", "~@Clean Defocus#*"),
    DmeChoice(19, "Video/Key", "Mode", "DME@Video Modify@Defocus/Blur@Defocus Mode#Video/Key"),
    DmeChoice(20, "Video", "Mode", "DME@Video Modify@Defocus/Blur@Defocus Mode#Video"),
    DmeToggle(33, "Blur", "~@Blur#*"),
    DmeJump(54, "Mask", kMaskJump),
    DME_BUTTONS_END,
};

// Defocus and Blur are the page's own switches: one touch switches the effect and shows its knobs.
const ButtonRecord DmeDefocusBlurModesButtons[] = {
    DmeButton(17, BT_TOGGLE, "Defocus", nullptr, {{"LOCAL@DME@Video Modify@Defocus/Blur@Defocus#*"}},
              KNOB_SELECT_ONLY),
    DmeToggle(18, "Clean\nDefocus", "~@Clean Defocus#*"),
    DmeChoice(19, "Video/Key", "Defocus Mode", "~@Defocus Mode#Video/Key"),
    DmeChoice(20, "Video", "Defocus Mode", "~@Defocus Mode#Video"),
    DmeChoice(21, "Key", "Defocus Mode", "~@Defocus Mode#Key"),
    DmeButton(33, BT_TOGGLE, "Blur", nullptr, {{"LOCAL@DME@Video Modify@Defocus/Blur@Blur#*"}}, KNOB_SELECT_ONLY),
    DmeChoice(35, "Video/Key", "Blur Mode", "~@Blur Mode#Video/Key"),
    DmeChoice(36, "Video", "Blur Mode", "~@Blur Mode#Video"),
    DmeChoice(37, "Key", "Blur Mode", "~@Blur Mode#Key"),
    DmeJump(54, "Mask", kMaskJump),
    DME_BUTTONS_END,
};

const ButtonRecord DmeColorModifyButtons[] = {
    DmeToggle(17, "Sepia", "~@Sepia#*"),
    DmeAdjust(18, "Sepia\nColor"),
    DmeToggle(19, "Mono", "~@Mono#*"),
    DmeToggle(20, "Poster\n/Solar", "~@Poster/Solar#*"),
    DmeToggle(33, "Nega Y", "~@Nega Y#*"),
    DmeToggle(34, "Nega C", "~@Nega C#*"),
    DmeToggle(35, "Contrast", "~@Contrast#*"),
    DmeJump(54, "Mask", kMaskJump),
    DME_BUTTONS_END,
};

const ButtonRecord DmeMosaicButtons[] = {
    DmeToggle(17, "Mosaic", "~@Mosaic#*"),
    DmeJump(54, "Mask", kMaskJump),
    DME_BUTTONS_END,
};

const ButtonRecord DmeMaskButtons[] = {
    DmeToggle(33, "Effect Gp1", "~@Mask@Effect Gp1#*"),
    DmeToggle(34, "Effect Gp2", "~@Mask@Effect Gp2#*"),
    DmeButton(49, BT_SELECT_ONLY, "Position/\nSize", nullptr, {{"LOCAL@PosSize#*"}}, KnobCode(kMaskPositionSizeKnobs)),
    DmeAdjust(50, "Aspect"),
    DmeAdjust(51, "Angle"),
    DmeAdjust(52, "Speed"),
    DmeToggle(53, "Invert", "~@Invert#*"),
    DME_BUTTONS_END,
};

// The effects of each mask group, two rows.
const ListRecord DmeMaskLists[] = {
    {1, 2, 2, 100, 76, {nullptr, nullptr}, {110, 480}, {1, 1}, 0, 1, 0, 76, 142, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

const ButtonRecord DmeFreezeButtons[] = {
    DmeToggle(17, "Hard\nFreeze", "~@Freeze@Hard Freeze#*", nullptr, "Freeze"),
    DmeToggle(18, "Time\nStrobe", "~@Freeze@Time Strobe#*", nullptr, "Freeze"),
    DmeToggle(19, "Film", "~@Freeze@Film#*", nullptr, "Freeze"),
    DmeChoice(33, "Frame", "Freeze Timing", "~@Freeze Timing#Frame"),
    DmeChoice(34, "Field1", "Freeze Timing", "~@Freeze Timing#Field1"),
    DME_BUTTONS_END,
};

namespace {

constexpr KnobRecord Knob(int32_t id, const char* label, const char* path) {
  return KnobRecord{id, label, 2, 0, 100, path, 0};
}
constexpr KnobRecord kKnobsEnd = {0, nullptr, 0, 0, 0, nullptr, 0};

constexpr KnobRecord kDefocusVideoKey[] = {
    Knob(1, "V/K H", "~@Defocus@V/K H"),         Knob(2, "V/K V", "~@Defocus@V/K V"),
    Knob(3, "V/K All", "~@Defocus@V/K All"),     Knob(4, "Video All", "~@Defocus@Video All"),
    Knob(5, "Key All", "~@Defocus@Key All"),     Knob(0x11, "Video H", "~@Defocus@Video H"),
    Knob(0x12, "Video V", "~@Defocus@Video V"),  Knob(0x13, "Key H", "~@Defocus@Key H"),
    Knob(0x14, "Key V", "~@Defocus@Key V"),      kKnobsEnd};
constexpr KnobRecord kDefocusVideo[] = {Knob(1, "H", "~@Defocus@Video H"), Knob(2, "V", "~@Defocus@Video V"),
                                        Knob(3, "All", "~@Defocus@Video All"), kKnobsEnd};
constexpr KnobRecord kDefocusKey[] = {Knob(1, "H", "~@Defocus@Key H"), Knob(2, "V", "~@Defocus@Key V"),
                                      Knob(3, "All", "~@Defocus@Key All"), kKnobsEnd};
constexpr KnobRecord kBlurVideoKey[] = {
    Knob(1, "V/K H", "~@Blur@V/K H"),         Knob(2, "V/K V", "~@Blur@V/K V"),
    Knob(3, "V/K All", "~@Blur@V/K All"),     Knob(4, "Video All", "~@Blur@Video All"),
    Knob(5, "Key All", "~@Blur@Key All"),     Knob(0x11, "Video H", "~@Blur@Video H"),
    Knob(0x12, "Video V", "~@Blur@Video V"),  Knob(0x13, "Key H", "~@Blur@Key H"),
    Knob(0x14, "Key V", "~@Blur@Key V"),      kKnobsEnd};
constexpr KnobRecord kBlurVideo[] = {Knob(1, "H", "~@Blur@Video H"), Knob(2, "V", "~@Blur@Video V"),
                                     Knob(3, "All", "~@Blur@Video All"), kKnobsEnd};
constexpr KnobRecord kBlurKey[] = {Knob(1, "H", "~@Blur@Key H"), Knob(2, "V", "~@Blur@Key V"),
                                   Knob(3, "All", "~@Blur@Key All"), kKnobsEnd};

}  // namespace

const KnobRecord* const DmeDefocusBlurKnobs[2][DME_DEFOCUS_MODES] = {
    {kDefocusVideoKey, kDefocusVideo, kDefocusKey},
    {kBlurVideoKey, kBlurVideo, kBlurKey},
};

const PageProcPair DmeDefocusBlurPagePair = {DmeDefocusBlurPage_Proc, DmeDefocusBlurPage_Init};
const PageProcPair DmeDefocusBlurModesPagePair = {DmeDefocusBlurModesPage_Proc, DmeDefocusBlurModesPage_Init};
const PageProcPair DmeColorModifyPagePair = {DmeColorModifyPage_Proc, DmeColorModifyPage_Init};
const PageProcPair DmeMosaicEffectPagePair = {DmeMosaicEffectPage_Proc, DmeMosaicEffectPage_Init};
const PageProcPair DmeMaskPagePair = {DmeMaskPage_Proc, DmeMaskPage_Init};
const PageProcPair DmeMaskSubPagePair = {DmeMaskSubPage_Proc, DmeMaskSubPage_Init};
const PageProcPair DmeFreezePagePair = {DmeFreezePage_Proc, DmeFreezePage_Init};

// ---- Page code ----------------------------------------------------------------------------------------------

namespace {

constexpr uint32_t kDefocusBlurPage = 0x41210000;
constexpr uint32_t kColorModifyPage = 0x41230000;
constexpr uint32_t kMosaicPage = 0x41240000;
constexpr uint32_t kMaskPage = 0x41270000;
constexpr uint32_t kMaskSubPage = 0x41270001;
constexpr uint32_t kFreezePage = 0x41310000;

// The Mask button, on the pages of five-M/E builds only, goes on the basic models.
int32_t InhibitMaskOnBasicModels(int32_t on) {
  if (on && !build::FourMe && Dme_RefIsBasic()) BT_SetInhibit(54, 1);
  return 0;
}

// ---- Separate Defocus and Blur modes ----

enum Effect : int32_t { kDefocus = 0, kBlur = 1 };
enum Shown : int32_t { kShownNone = 0, kShownDefocus = 1, kShownBlur = 2 };

struct EffectSwitch {
  const char* item;        // the server's switch
  const char* local;       // the page's own button, lit as the item
  const char* mode_item;
  const char* title;
  int32_t button;
};
constexpr EffectSwitch kSwitches[2] = {
    {"DME@Video Modify@Defocus/Blur@Defocus", "LOCAL@DME@Video Modify@Defocus/Blur@Defocus",
     "DME@Video Modify@Defocus/Blur@Defocus Mode", "Defocus", 17},
    {"DME@Video Modify@Defocus/Blur@Blur", "LOCAL@DME@Video Modify@Defocus/Blur@Blur",
     "DME@Video Modify@Defocus/Blur@Blur Mode", "Blur", 33},
};

// Both modes live for the whole run; the table shown is forgotten at every entry.
int32_t g_mode[2] = {0, 0};
int32_t g_shown = kShownNone;

Shown ShownOf(int32_t effect) { return effect == kDefocus ? kShownDefocus : kShownBlur; }

void ShowTable(int32_t effect) {
  const int32_t mode = g_mode[effect];
  if (mode < 0 || mode >= DME_DEFOCUS_MODES) return;
  NB_Create(DmeDefocusBlurKnobs[effect][mode], kSwitches[effect].title);
  g_shown = ShownOf(effect);
}

void TakeMode(int32_t effect, const char* value) {
  static const char* const kModes[DME_DEFOCUS_MODES] = {"Video/Key", "Video", "Key"};
  for (int32_t m = 0; m < DME_DEFOCUS_MODES; ++m)
    if (std::strcmp(value, kModes[m]) == 0) g_mode[effect] = m;
  if (g_shown == ShownOf(effect)) ShowTable(effect);
}

void TouchSwitch(int32_t effect) {
  const EffectSwitch& s = kSwitches[effect];
  if (!BT_IsOn(s.button)) {
    Net_SendCommandF("put %s#true", s.item);
    ShowTable(effect);
  } else if (g_shown == ShownOf(effect)) {
    // The table stays the one shown: a later mode report of this effect shows its knobs again.
    NB_ClearTable();
    Net_SendCommandF("put %s#false", s.item);
  } else {
    ShowTable(effect);
  }
}

// ---- Mask ----

constexpr int32_t kMaskLowest = 21;
constexpr int32_t kMaskSecond = 24;
constexpr int32_t kMaskFirstHigh = 304;
constexpr const char* kMaskPatternItem = "DME@Video Modify@Mask@Position/Size@Pattern";

}  // namespace

int32_t DmeDefocusBlurPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kDefocusBlurPage);
}
int32_t DmeDefocusBlurPage_Init(int32_t on) { return InhibitMaskOnBasicModels(on); }

int32_t DmeDefocusBlurModesPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      for (int32_t e = kDefocus; e <= kBlur; ++e) {
        const EffectSwitch& s = kSwitches[e];
        if (Dme_TextIs(a, s.item)) {
          char post[NET_LINE_SIZE];
          std::snprintf(post, sizeof post, "%s#%s", s.local, Dme_Text(b));
          Local_Post(post);
        } else if (Dme_TextIs(a, s.mode_item)) {
          TakeMode(e, Dme_Text(b));
        }
      }
      break;
    case LMSG_BTNSEL:
      for (int32_t e = kDefocus; e <= kBlur; ++e)
        if (Dme_TextIs(a, kSwitches[e].local)) TouchSwitch(e);
      break;
    default: Dme_RebuildOnRefChange(code, kDefocusBlurPage); break;
  }
  return 0;
}

int32_t DmeDefocusBlurModesPage_Init(int32_t on) {
  const char* word = on ? "add" : "remove";
  Net_SendCommandF("%s %s", word, kSwitches[kDefocus].mode_item);
  Net_SendCommandF("%s %s", word, kSwitches[kBlur].mode_item);
  if (on) g_shown = kShownNone;
  return 0;
}

int32_t DmeColorModifyPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kColorModifyPage);
}
int32_t DmeColorModifyPage_Init(int32_t on) { return InhibitMaskOnBasicModels(on); }

int32_t DmeMosaicEffectPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kMosaicPage);
}
int32_t DmeMosaicEffectPage_Init(int32_t on) { return InhibitMaskOnBasicModels(on); }

int32_t DmeMask_SkipPattern(int32_t v) {
  if (v < kMaskLowest) return kMaskLowest;
  if (v > kMaskLowest && v < kMaskSecond) {
    if (PatternLastValue <= kMaskLowest) return kMaskSecond;
    if (PatternLastValue >= kMaskSecond) return kMaskLowest;
  } else if (v > kMaskSecond && v < kMaskFirstHigh) {
    if (PatternLastValue <= kMaskSecond) return kMaskFirstHigh;
    if (PatternLastValue == kMaskFirstHigh) return kMaskSecond;
  }
  return v;
}

int32_t DmeMaskPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (Dme_TextIs(a, kMaskPatternItem) && b && Dme_TakePatternValue(reinterpret_cast<const char*>(b)))
        NB_SetVar(DME_PATTERN_KNOB, PatternLastValue);
      break;
    case LMSG_KNOBVAR: {
      if (a != DME_PATTERN_KNOB) break;
      const int32_t v = static_cast<int32_t>(b);
      const int32_t r = DmeMask_SkipPattern(v);
      if (r != v) NB_SetVar(DME_PATTERN_KNOB, r);
      Net_SendCommandF("put %s#%d", kMaskPatternItem, r);
      break;
    }
    default: Dme_RebuildOnRefChange(code, kMaskPage); break;
  }
  return 0;
}

int32_t DmeMaskPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommandF("remove %s", kMaskPatternItem);
    return 0;
  }
  List_SetCell(1, 0, 0, "Effect Gp1");
  List_SetCell(1, 1, 0, "Posterization, Solarization, Nega, Sepia, Mono, Contrast, Mosaic, Sketch, Metal");
  List_SetCell(1, 0, 1, "Effect Gp2");
  List_SetCell(1, 1, 1, "Defocus, Blur, Glow");
  if (Dme_RefModelBits() == -1) return 0;
  if (Dme_RefIsBasic()) {
    List_SetRowAttr(1, 0, 1);
    List_SetRowAttr(1, 1, 1);
    Dme_InhibitEach({33, 34});
    Dme_InhibitSpan(49, 53);
  }
  Net_SendCommandF("add %s", kMaskPatternItem);
  return 0;
}

int32_t DmeMaskSubPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kMaskSubPage);
}
int32_t DmeMaskSubPage_Init(int32_t) { return 0; }

namespace {

// Frame and Field1 time a freeze: they are greyed while no freeze mode is on, and always where the
// reference unit cannot time one. A mode counts as off once the server reported it off, as a
// button's condition greys only once its value came.
constexpr const char* kFreezeModes[] = {"DME@Freeze@Freeze@Freeze@Hard Freeze", "DME@Freeze@Freeze@Freeze@Time Strobe",
                                        "DME@Freeze@Freeze@Freeze@Film"};
constexpr int32_t kFreezeModeCount = sizeof kFreezeModes / sizeof kFreezeModes[0];
enum FreezeMode : int32_t { kModeUnknown = -1, kModeOff = 0, kModeOn = 1 };
int32_t g_freeze_mode[kFreezeModeCount] = {kModeUnknown, kModeUnknown, kModeUnknown};
bool g_timing_restricted = false;

void ShowFreezeTiming() {
  bool all_off = true;
  for (int32_t m : g_freeze_mode)
    if (m != kModeOff) all_off = false;
  Dme_InhibitEach({33, 34}, g_timing_restricted || all_off ? 1 : 0);
}

}  // namespace

int32_t DmeFreezePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code != MSG_ITEM) return Dme_RebuildOnRefChange(code, kFreezePage);
  for (int32_t i = 0; i < kFreezeModeCount; ++i) {
    if (!Dme_TextIs(a, kFreezeModes[i])) continue;
    g_freeze_mode[i] = Dme_TextIs(b, "true") ? kModeOn : kModeOff;
    ShowFreezeTiming();
  }
  return 0;
}

int32_t DmeFreezePage_Init(int32_t on) {
  if (!on) return 0;
  for (int32_t& m : g_freeze_mode) m = kModeUnknown;
  g_timing_restricted = false;
  if (!Dme_RefModeKnown()) return 0;
  const int32_t m = Dme_RefModelBits();
  const int32_t d = Dme_RefMode();
  if (d == 3 || Dme_OkUnitHasFunction130() || Dme_IsModel64Mode6() || (m == 8 && d == 6)) BT_SetInhibit(19, 1);
  g_timing_restricted = DmeEffectRestriction() != 0;
  if (g_timing_restricted) Dme_InhibitEach({33, 34});
  return 0;
}
