// The DME and Global Effect menus' side columns and tab rows, then the rules every page of the two
// menus shares: inhibit lists, the model tests on the reference DME unit, the freeze-timing
// restriction, the switch-off deselect, the rebuild on a reference change, the combine state as
// the Global Effect pages read it and the shared pattern.
#include "pages/effect/dme_frame.h"

#include <cstdio>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"

// ---- Side columns -------------------------------------------------------------------------------------

SideRecord DmeSide[] = {
    {1, "Edge", 0x41110000, "Info@Active Indicator@DME@Edge#true"},
    {2, "Video Modify", 0x41210000, "Info@Active Indicator@DME@Video Modify#true"},
    {3, "Freeze", 0x41310000, "Info@Active Indicator@DME@Freeze#true"},
    {4, "Non-Linear\n/Corner Pin", 0x41410000, "Info@Active Indicator@DME@Non-Linear#true"},
    {5, "Light/Trail", 0x41510000, "Info@Active Indicator@DME@Light/Trail#true"},
    {6, "Input/Output", 0x41610000, "Info@Active Indicator@DME@Input/Output#true"},
    {7, "Enhanced\nVideo Modify", 0x41710000, "Info@Active Indicator@DME@Enhanced Video Modify#true"},
    {0, nullptr, 0, nullptr},
};

// The null last field means these entries have no indicator item. Each page id is also the first
// tab of the matching row, GeCh1Ch4Tabs or GeCh5Ch8Tabs.
SideRecord GlobalEffectSide[] = {
    {1, "Ch1 - Ch4", 0x42110000, nullptr},
    {2, "Ch5 - Ch8", 0x42210000, nullptr},
    {0, nullptr, 0, nullptr},
};

// ---- Tab rows -------------------------------------------------------------------------------------------

namespace {
// Shared terminator with id 0, so no real tab may use that id.
constexpr TabRecord kTabsEnd = {0, nullptr, 0, {}};
}  // namespace

// A tab with several items lights when one of them matches: Border/Crop is lit by the border or by
// the crop. The tab id is also the fourth hex digit of the page id, as in 6 and 0x41160000.
const TabRecord DmeEdgeTabs[] = {
    {1, "Border\n/Crop", 0x41110000, {"DME@Edge@Border/Crop@Border#true", "DME@Edge@Border/Crop@Crop#true"}},
    {2, "Beveled\nEdge", 0x41120000, {"DME@Edge@Beveled Edge@Beveled Edge#true"}},
    {3, "Key Border", 0x41130000, {"DME@Edge@Key Border@Key Border#true"}},
    {4, "Art Edge", 0x41140000, {"DME@Edge@Art Edge@Art Edge#true"}},
    {5, "Flex\nShadow", 0x41150000, {"DME@Edge@Flex Shadow@Flex Shadow#true"}},
    {6, "Wipe Crop", 0x41160000, {"DME@Edge@Wipe Crop@Wipe Crop#true"}},
    {7, "Color Mix", 0x41170000, {}},
    kTabsEnd,
};

// Ids jump from 4 to 7 because Mask keeps the number of its page, 0x41270000.
const TabRecord DmeVideoModifyTabs[] = {
    {1, "Defocus\n/Blur", 0x41210000,
     {"DME@Video Modify@Defocus/Blur@Defocus#true", "DME@Video Modify@Defocus/Blur@Blur#true"}},
    {2, "Multi Move", 0x41220000, {"DME@Video Modify@Multi Move@Multi Move#true"}},
    {3, "Color\nModify", 0x41230000,
     {"DME@Video Modify@Color Modify@Sepia#true", "DME@Video Modify@Color Modify@Mono#true",
      "DME@Video Modify@Color Modify@Poster/Solar#true", "DME@Video Modify@Color Modify@Nega Y#true",
      "DME@Video Modify@Color Modify@Nega C#true", "DME@Video Modify@Color Modify@Contrast#true"}},
    {4, "Mosaic", 0x41240000, {"DME@Video Modify@Mosaic@Mosaic#true"}},
    {7, "Mask", 0x41270000,
     {"DME@Video Modify@Mask@Mask@Effect Gp1#true", "DME@Video Modify@Mask@Mask@Effect Gp2#true"}},
    kTabsEnd,
};

// One tab covers three kinds of freeze, each with its own item, so whichever is active lights it.
const TabRecord DmeFreezeTabs[] = {
    {1, "Freeze", 0x41310000,
     {"DME@Freeze@Freeze@Freeze@Hard Freeze#true", "DME@Freeze@Freeze@Freeze@Time Strobe#true",
      "DME@Freeze@Freeze@Freeze@Film#true"}},
    kTabsEnd,
};

// The Non-Linear tab lights for every type but OFF.
const TabRecord DmeNonLinearTabs[] = {
    {1, "Non-Linear", 0x41410000,
     {"DME@Non Linear@Type#Flag",         "DME@Non Linear@Type#Wave",         "DME@Non Linear@Type#Mosaic Glass",
      "DME@Non Linear@Type#Twist",        "DME@Non Linear@Type#Ripple",       "DME@Non Linear@Type#Rings",
      "DME@Non Linear@Type#Broken Glass", "DME@Non Linear@Type#Flying Bars",  "DME@Non Linear@Type#Split",
      "DME@Non Linear@Type#Split Slide",  "DME@Non Linear@Type#Mirror",       "DME@Non Linear@Type#Multi Mirror",
      "DME@Non Linear@Type#Kaleidoscope", "DME@Non Linear@Type#Lens",         "DME@Non Linear@Type#Circle",
      "DME@Non Linear@Type#Panorama",     "DME@Non Linear@Type#Page Turn",    "DME@Non Linear@Type#Roll",
      "DME@Non Linear@Type#Cylinder",     "DME@Non Linear@Type#Sphere",       "DME@Non Linear@Type#Explosion",
      "DME@Non Linear@Type#Swirl",        "DME@Non Linear@Type#Melt",         "DME@Non Linear@Type#Character Trail",
      "DME@Non Linear@Type#Blind"}},
    {2, "Corner\nPinning", 0x41420000, {"DME@Non Linear/Corner Pin@Corner Pinning@Corner Pinning#true"}},
    kTabsEnd,
};

const TabRecord DmeLightTrailTabs[] = {
    {1, "Lighting", 0x41510000, {"DME@Light/Trail@Lighting@Lighting#true"}},
    {2, "Trail", 0x41520000, {"DME@Light/Trail@Trail@Trail#true"}},
    {3, "Motion\nDecay", 0x41530000, {"DME@Light/Trail@Motion Decay@Motion Decay#true"}},
    {4, "KF\nStrobe", 0x41540000, {"DME@Light/Trail@KF Strobe@KF Strobe#true"}},
    {5, "Wind", 0x41550000, {"DME@Light/Trail@Wind@Wind#true"}},
    {6, "Spot\nLighting", 0x41560000, {"DME@Light/Trail@Spot Lighting@Spot Lighting#true"}},
    kTabsEnd,
};

// Video/Key and Process have empty item lists and so never light as active.
const TabRecord DmeInputOutputTabs[] = {
    {1, "Bkgd", 0x41610000, {"DME@Input/Output@Bkgd@Bkgd#true"}},
    {2, "Video/Key", 0x41620000, {}},
    {3, "Process", 0x41630000, {}},
    {4, "Graphic", 0x41640000, {"DME@Input/Output@Graphic@Graphic#true", "DME@Input/Output@Graphic@Monitor Out#true"}},
    kTabsEnd,
};

const TabRecord DmeEnhancedTabs[] = {
    {1, "Sketch", 0x41710000, {"DME@Enhanced Video Modify@Sketch@Sketch#true"}},
    {2, "Metal", 0x41720000, {"DME@Enhanced Video Modify@Metal@Metal#true"}},
    {3, "Dim & Fade", 0x41730000,
     {"DME@Enhanced Video Modify@Dim & Fade@Dim#true", "DME@Enhanced Video Modify@Dim & Fade@Fade#true"}},
    {4, "Glow", 0x41740000, {"DME@Enhanced Video Modify@Glow@Glow#true"}},
    kTabsEnd,
};

const TabRecord GeCh1Ch4Tabs[] = {
    {1, "Combiner\nPriority", 0x42110000, {}}, {2, "Brick", 0x42120000, {}},
    {3, "Shadow", 0x42130000, {}},            {6, "3D Mode", 0x42160000, {}},
    {7, "Combine\nGp Select", 0x42170000, {}}, kTabsEnd,
};

// Leaves out Brick, 3D Mode and Combine Gp Select. Shadow keeps id 3 instead of closing up to 2,
// so its number still agrees with its page id.
const TabRecord GeCh1Ch4ShortTabs[] = {
    {1, "Combiner\nPriority", 0x42110000, {}},
    {3, "Shadow", 0x42130000, {}},
    kTabsEnd,
};

const TabRecord GeCh5Ch8Tabs[] = {
    {1, "Combiner\nPriority", 0x42210000, {}}, {2, "Brick", 0x42220000, {}},
    {3, "Shadow", 0x42230000, {}},            {6, "3D Mode", 0x42260000, {}},
    {7, "Combine\nGp Select", 0x42270000, {}}, kTabsEnd,
};

// ---- Buttons ----------------------------------------------------------------------------------------------

void Dme_InhibitEach(std::initializer_list<int32_t> ids, int32_t on) {
  // The same on value goes to every id, so a caller can release a list as well as grey it.
  for (int32_t id : ids) BT_SetInhibit(id, on);
}

void Dme_InhibitSpan(int32_t first, int32_t last, int32_t on) {
  // Both ends are included: 17 to 22 touches six buttons. A first id above the last touches none.
  for (int32_t id = first; id <= last; ++id) BT_SetInhibit(id, on);
}

void Dme_HideEach(std::initializer_list<int32_t> ids) {
  // Works one way only: it hides, and has no argument to show the buttons again.
  for (int32_t id : ids) BT_SetHidden(id, 1);
}

void Dme_InhibitGrid() {
  // The grid is three rows of six with a step of 16 between rows. Ids 23-32 and 39-48 lie between
  // the rows and are left alone.
  Dme_InhibitSpan(17, 22);
  Dme_InhibitSpan(33, 38);
  Dme_InhibitSpan(49, 54);
}

// ---- The reference unit --------------------------------------------------------------------------------------

bool Dme_IsFullSetBits(int32_t bits) { return bits == 2 || bits == 4 || bits == 64; }

// The same three models as in Dme_IsFullSetBits, given as settings instead of bits. The bit is 1
// shifted left by the setting, so 1, 2 and 6 correspond to 2, 4 and 64, and a change to one list
// needs the same change in the other.
bool Dme_IsFullSetModel(int32_t setting) { return setting == 1 || setting == 2 || setting == 6; }

bool Dme_RefLacksFullSet() {
  const int32_t bits = Dme_RefModelBits();
  // An unknown model, -1, answers false, so callers grey nothing until the model is known. Bits 8
  // answer true and bits 64 false.
  return bits != -1 && !Dme_IsFullSetBits(bits);
}

bool Dme_RefIsBasic() {
  const int32_t bits = Dme_RefModelBits();
  // Narrower than lacking the full set: 8 and 128 lack it too but are not counted here.
  return bits == 1 || bits == 16;
}

int32_t Dme_NibbleUnitModel() {
  const int32_t unit = Dme_RefUnit();
  // The test keeps a negative unit from being used as an index. Callers get -1 for "no unit",
  // which is no member of the full set, so they must test for it before asking Dme_IsFullSetModel.
  return unit < 0 ? -1 : GL_DmeModel[unit];
}

// Needs at least one active DME, a known model and a mode that is not negative.
bool Dme_RefModeKnown() { return ActiveDmeCount > 0 && Dme_RefModelBits() != -1 && Dme_RefMode() >= 0; }

int32_t DmeEffectRestriction() {
  // Without a known model and mode no restriction is reported, so the rules below can compare both
  // values without checking them again.
  if (!Dme_RefModeKnown()) return 0;
  const int32_t m = Dme_RefModelBits();
  const int32_t d = Dme_RefMode();
  // Modes 3 and 5 are the ones that restrict each of the models tested below.
  const bool mode_ok = d != 3 && d != 5;
  const bool f130 = Dme_OkUnitHasFunction130() != 0;
  // The strictest model: function 130 or mode 6 restricts it as well. For example, bits 8 in mode
  // 6 give 1 even without function 130.
  if (m == 8 && (!mode_ok || f130 || d == 6)) return 1;
  // Here the mode alone decides: bits 4 in mode 5 give 1, and in mode 6 this rule does not apply.
  if (m == 4 && !mode_ok) return 1;
  if (m == 64 && (!mode_ok || f130)) return 1;
  // swmenu4's model setting 7 takes the timing away in the modes 3 and 5 too.
  if (build::FourMe && m == 128 && !mode_ok) return 1;
  // Reached when no rule above applied. Mode 6 on model 64 is left to this shared test, which is
  // why the rule for 64 does not name that mode.
  return Dme_IsModel64Mode6() != 0 ? 1 : 0;
}

// ---- Rules every page repeats ----------------------------------------------------------------------------------

void Dme_SwitchOffDeselect() {
  // Clearing the selection alone would leave the knob table assigned, so both are reset; -1
  // selects no button.
  NB_ClearTable();
  BT_Select(-1);
}

// Only notes the id and returns, so a proc can ask for its own page while it is still handling a
// message. A later request overwrites an earlier one.
void Dme_RequestPage(uint32_t id) { RequestedPageId = id; }

int32_t Dme_RebuildOnRefChange(uint32_t code, uint32_t request_id) {
  // Other codes change nothing, and the result is 0 in either case, so a page's proc can return
  // this call directly.
  if (code == LMSG_DMEREFCHANGE) Dme_RequestPage(request_id);
  return 0;
}

// ---- Global Effect -------------------------------------------------------------------------------------------

bool Ge_Combined(int32_t channel) {
  // Channels count from 1 and the array from 0: channel 1 reads entry 0. A channel out of range
  // answers false instead of reading outside the array.
  return channel >= 1 && channel <= GLOBAL_EFFECT_CHANNELS && GlobalEffectCombine[channel - 1] != 0;
}

// Pairs count from 0, unlike the channels above, so the argument is the index itself. Only the
// first value of the pair's row is read.
bool Ge_PairCombined(int32_t pair) { return pair >= 0 && pair < GLOBAL_EFFECT_PAIRS && DmePairCombine[pair][0] != 0; }

// Turns the sense around: a true condition clears the inhibit, a false one sets it. Both
// directions are written, so repeated calls follow the condition.
void Ge_ReleaseWhen(int32_t id, bool released) { BT_SetInhibit(id, released ? 0 : 1); }

void Ge_ReleaseEachWhen(std::initializer_list<int32_t> ids, bool released) {
  for (int32_t id : ids) Ge_ReleaseWhen(id, released);
}

void Ge_PostLocal(const char* path, bool on) {
  constexpr size_t kPostSize = 256;
  char post[kPostSize];
  // Joins path and value as "path#value", the form the button tables match against. A text over
  // 255 characters is cut, which would lose the value first.
  std::snprintf(post, sizeof post, "%s#%s", path, BoolString(on ? 1 : 0));
  Local_Post(post);
}

// The last pattern accepted from a server report. Dme_TakePatternValue hands it to the reader as
// its target, and DmeWipeCrop_SkipPattern compares knob steps with it. The starting 0 counts as
// below the Wipe Crop gap.
int32_t PatternLastValue = 0;

bool Dme_TakePatternValue(const char* value) {
  constexpr int64_t kLastPattern = 9999;
  // Accepts 0 to 9999. The result tells the caller whether PatternLastValue may be used, and the
  // Wipe Crop page leaves its knob alone on false. The missing Wipe Crop patterns are not filtered
  // here, since the range is shared.
  return Num_Read("DME pattern", value, 0, kLastPattern, &PatternLastValue);
}
