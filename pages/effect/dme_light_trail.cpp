// The DME Lighting, Trail, Motion Decay, KF Strobe and Wind pages: their buttons, then the page
// code that hides or greys what the reference unit's model and mode do not offer.
#include "pages/effect/dme_light_trail.h"

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/predicates.h"
#include "pages/effect/dme_frame.h"

// ---- Buttons ----------------------------------------------------------------------------------------------

const ButtonRecord DmeLightingButtons[] = {
    DmeToggle(17, "Lighting", "~@Lighting#*"),
    DmeChoice(49, "Normal", "Bar Light Mode", "~@Bar Light Mode#Normal"),
    DmeChoice(50, "Specular", "Bar Light Mode", "~@Bar Light Mode#Specular"),
    DmeChoice(51, "Mat", "Bar Light Mode", "~@Bar Light Mode#Mat"),
    DmeAdjust(52, "Bar Diffuse\nColor"),
    DME_BUTTONS_END,
};

// Slots 21 and 22 hold Frame and Field here and in the Motion Decay, KF Strobe and Wind tables,
// each with a timing item of its own. The shared greying below depends on these slots staying the
// same.
const ButtonRecord DmeTrailButtons[] = {
    DmeToggle(17, "Trail", "~@Trail#*"),
    DmeChoice(21, "Frame", "Freeze Timing", "~@Trail Freeze Timing#Frame"),
    DmeChoice(22, "Field", "Freeze Timing", "~@Trail Freeze Timing#Field"),
    DmeChoice(36, "Mix Color", "Trail Source", "~@Trail Source#Mix Color"),
    DmeChoice(37, "Ext Video", "Trail Source", "~@Trail Source#Ext Video"),
    DmeChoice(38, "Rainbow", "Trail Source", "~@Trail Source#Rainbow"),
    DmeChoice(51, "Combine\n->Trail", "Combine Process", "~@Combine Process#Post"),
    DmeChoice(52, "Trail\n->Combine", "Combine Process", "~@Combine Process#Pre"),
    DmeToggle(53, "Defocus", "~@Defocus#*"),
    DmeJump(54, "Color Mix", "#41170000"),
    DME_BUTTONS_END,
};

const ButtonRecord DmeMotionDecayButtons[] = {
    DmeToggle(17, "Motion\nDecay", "~@Motion Decay#*"),
    DmeChoice(21, "Frame", "Freeze Timing", "~@Decay Freeze Timing#Frame"),
    DmeChoice(22, "Field", "Freeze Timing", "~@Decay Freeze Timing#Field"),
    DME_BUTTONS_END,
};

// The Combine Process pair sits in 49 and 50 here but in 51 and 52 on the Trail page, so the two
// Init functions hide different ids. Post means the combine comes first, Pre that the effect does.
const ButtonRecord DmeKfStrobeButtons[] = {
    DmeToggle(17, "KF\nStrobe", "~@KF Strobe#*"),
    DmeChoice(21, "Frame", "Freeze Timing", "~@KF Freeze Timing#Frame"),
    DmeChoice(22, "Field", "Freeze Timing", "~@KF Freeze Timing#Field"),
    DmeChoice(49, "Combine\n->KF STRB", "Combine Process", "~@Combine Process#Post"),
    DmeChoice(50, "KF STRB\n->Combine", "Combine Process", "~@Combine Process#Pre"),
    DME_BUTTONS_END,
};

// The other Wind buttons come with the record.
const ButtonRecord DmeWindButtons[] = {
    DmeToggle(17, "Wind", "~@Wind#*"),
    DmeChoice(21, "Frame", "Freeze Timing", "~@Wind Freeze Timing#Frame"),
    DmeChoice(22, "Field", "Freeze Timing", "~@Wind Freeze Timing#Field"),
    DME_BUTTONS_END,
};

const PageProcPair DmeLightingPagePair = {DmeLightingPage_Proc, DmeLightingPage_Init};
const PageProcPair DmeTrailPagePair = {DmeTrailPage_Proc, DmeTrailPage_Init};
const PageProcPair DmeMotionDecayPagePair = {DmeMotionDecayPage_Proc, DmeMotionDecayPage_Init};
const PageProcPair DmeKfStrobePagePair = {DmeKfStrobePage_Proc, DmeKfStrobePage_Init};
const PageProcPair DmeWindPagePair = {DmeWindPage_Proc, DmeWindPage_Init};

// ---- Page code ----------------------------------------------------------------------------------------------

namespace {

// Request ids that the Procs hand to Dme_RebuildOnRefChange, one for each page.
constexpr uint32_t kLightingPage = 0x41510000;
constexpr uint32_t kTrailPage = 0x41520000;
constexpr uint32_t kMotionDecayPage = 0x41530000;
constexpr uint32_t kKfStrobePage = 0x41540000;
constexpr uint32_t kWindPage = 0x41550000;

// swmenu4's model setting 7 (bit 128) lacks what bits 1 and 8 lack.
bool LacksTrailSources(int32_t m) { return m == 1 || m == 8 || (build::FourMe && m == 128); }

// The Frame and Field freeze timing of Trail, Motion Decay and KF Strobe.
void InhibitTrailTiming() {
  // Either condition alone takes both timings away. The three callers test Dme_RefModeKnown first,
  // so a page without a known mode keeps its timing buttons.
  if (DmeEffectRestriction() || Dme_OkUnitHasFunction130()) Dme_InhibitEach({21, 22});
}

}  // namespace

int32_t DmeLightingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM) {
    // Any value but "true" counts as off, a missing one included, because Dme_TextIs is false for
    // no text.
    if (Dme_TextIs(a, "DME@Light/Trail@Lighting@Lighting") && !Dme_TextIs(b, "true")) Dme_SwitchOffDeselect();
    return 0;
  }
  return Dme_RebuildOnRefChange(code, kLightingPage);
}

int32_t DmeLightingPage_Init(int32_t on) {
  // Hides the bar light buttons instead of greying them, so only the Lighting switch remains of
  // this table. An unknown model hides nothing.
  if (on && Dme_RefLacksFullSet()) Dme_HideEach({49, 50, 51, 52});
  return 0;
}

int32_t DmeTrailPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kTrailPage);
}

// Works in two independent steps: the model decides on the sources and the combine order, then the
// timing rule runs for every model. With model bit 8 and a timing restriction, 36-38 and 21-22 are
// grey, 51-54 are gone, and only the Trail switch stays usable.
int32_t DmeTrailPage_Init(int32_t on) {
  if (!on || !Dme_RefModeKnown()) return 0;
  const int32_t m = Dme_RefModelBits();
  if (m == 32) {
    // Model bit 32 loses the sources from view altogether; the models in the next branch still
    // show them, greyed.
    Dme_HideEach({36, 37, 38, 51, 52, 53, 54});
  } else if (LacksTrailSources(m)) {
    Dme_InhibitEach({36, 37, 38});
    Dme_HideEach({51, 52, 53, 54});
  }
  InhibitTrailTiming();
  return 0;
}

int32_t DmeMotionDecayPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kMotionDecayPage);
}

// No model rule here: the timing pair is all that can be taken away.
int32_t DmeMotionDecayPage_Init(int32_t on) {
  if (on && Dme_RefModeKnown()) InhibitTrailTiming();
  return 0;
}

int32_t DmeKfStrobePage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kKfStrobePage);
}

int32_t DmeKfStrobePage_Init(int32_t on) {
  if (!on || !Dme_RefModeKnown()) return 0;
  const int32_t m = Dme_RefModelBits();
  // Both groups of models that the Trail page treats differently are treated alike here, as only
  // the combine order is at stake.
  if (m == 32 || LacksTrailSources(m)) Dme_HideEach({49, 50});
  InhibitTrailTiming();
  return 0;
}

int32_t DmeWindPage_Proc(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  return Dme_RebuildOnRefChange(code, kWindPage);
}

// Has its own timing rule instead of InhibitTrailTiming, and tests the model first: without the
// full effect set the whole page goes, and the timing no longer matters.
int32_t DmeWindPage_Init(int32_t on) {
  if (!on || !Dme_RefModeKnown()) return 0;
  const int32_t m = Dme_RefModelBits();
  const int32_t d = Dme_RefMode();
  if (!Dme_IsFullSetBits(m)) {
    // Greys the grid as a whole because most of the Wind buttons come from the record and are not
    // listed in DmeWindButtons.
    Dme_InhibitGrid();
  } else if (d == 3 || d == 5 || Dme_OkUnitHasFunction130() || Dme_IsModel64Mode6() || (m == 8 && d == 6)) {
    // Wind itself stays usable; only the Frame/Field choice goes, for instance on a full-set unit
    // in mode 3 or 5.
    Dme_InhibitEach({21, 22});
  }
  return 0;
}
